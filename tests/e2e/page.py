"""The printed page as the tests read it back: a PDF, whoever wrote it (the
program printing to a file, or a print queue), rendered with pdftoppm and
compared with the picture it should show.
"""
import subprocess

import images


def verifier_page(cas, nom, attendu, point, couleur, feuille_en_hauteur=False, pages=1):
    """pages landscape pages (one unless told), the first checked; the picture stretched to 3200 x 2400 printer
    pixels at 300 dots per inch, so 320 x 240 pixels at 30; the pixel of the
    picture at point shows couleur. cas is the unittest case that asserts.
    A print queue puts a landscape page on a sheet in portrait, turned a
    quarter turn anticlockwise, as paper goes through a printer: with
    feuille_en_hauteur the sheet must be so and is turned back first."""
    info = subprocess.run(['pdfinfo', nom], capture_output=True, text=True).stdout
    cas.assertIn(f'Pages: {pages:>11}', info)
    rendu = images.lire_ppm(subprocess.run(['pdftoppm', '-r', '30', '-singlefile', nom],
                                           capture_output=True, check=True).stdout)
    if feuille_en_hauteur:
        cas.assertGreater(rendu.hauteur, rendu.largeur)
        rendu = quart_de_tour_horaire(rendu)
    cas.assertGreater(rendu.largeur, rendu.hauteur)
    x0, y0, x1, y1 = cadre_non_blanc(rendu)
    ax0, ay0, ax1, ay1 = cadre_non_blanc(attendu)
    echelle_x, echelle_y = 320 / attendu.largeur, 240 / attendu.hauteur
    cas.assertAlmostEqual(x1 - x0, (ax1 - ax0) * echelle_x, delta=3)
    cas.assertAlmostEqual(y1 - y0, (ay1 - ay0) * echelle_y, delta=3)
    gauche, haut = x0 - ax0 * echelle_x, y0 - ay0 * echelle_y
    px, py = point
    vu = rendu.pixel(round(gauche + px * echelle_x), round(haut + py * echelle_y))
    cas.assertTrue(all(abs(a - b) <= 12 for a, b in zip(vu, couleur)), vu)


def cadre_non_blanc(image):
    """The smallest rectangle holding every pixel that is not near white."""
    xs, ys = [], []
    for y in range(image.hauteur):
        ligne = image.lignes[y]
        sombres = [x for x in range(image.largeur) if min(ligne[3 * x:3 * x + 3]) < 200]
        if sombres:
            ys.append(y)
            xs += (sombres[0], sombres[-1])
    return min(xs), min(ys), max(xs), max(ys)


def quart_de_tour_horaire(image):
    """The picture turned a quarter turn clockwise."""
    pixels = [image.lignes[y][3 * x:3 * x + 3] for x in range(image.largeur) for y in range(image.hauteur - 1, -1, -1)]
    pas = image.hauteur
    return images.Image(image.hauteur, image.largeur, [b''.join(pixels[r * pas:(r + 1) * pas]) for r in range(image.largeur)])
