"""A high-density screen: with a scale factor of 2 the whole main window
scales (the 800 x 600 backdrop covers a 1600 x 1200 screen), the backdrop,
the toolbar buttons and the logo are drawn with the screen's own pixels
rather than blown up, and a click fills
the area under the pointer.

    python3 densite_test.py PROGRAM_FOLDER
"""
import os
import sys
import unittest

import images
from bureau import Programme, attendre, ecran_xvfb
from fenetres import BOUTONS, HAUT_BOUTONS, LOGO, TAILLE_BOUTON, ZONE, Disposition, montre
from seance import Seance

DOSSIER_PROGRAMME = None
ECHELLE = 2


def bloc_detaille(capture, x, y):
    """The 2 x 2 screen pixels at x, y are not all of one colour."""
    coin = capture.pixel(x, y)
    return any(capture.pixel(x + dx, y + dy) != coin for dx, dy in ((1, 0), (0, 1), (1, 1)))


class EcranDense(unittest.TestCase):
    def test_facteur_deux(self):
        programme = Programme(DOSSIER_PROGRAMME)
        self.addCleanup(programme.fermer)
        programme.variables['QT_SCALE_FACTOR'] = str(ECHELLE)
        with ecran_xvfb(800 * ECHELLE, 600 * ECHELLE) as ecran:
            palette = Seance(programme, ecran).palette
            attendre(lambda: ecran.fenetres('^ZINNABEL$') == [(0, 0, ecran.largeur, ecran.hauteur)],
                     'la fenêtre principale couvre l’écran')
            image = programme.premier_dessin()
            disposition = Disposition(800, 600)
            origine = disposition.origine_feuille(image.largeur, image.hauteur)
            # Each picture pixel shows as 2 x 2 screen pixels.
            attendre(lambda: self.feuille_montre(ecran.capture(), image, origine, palette),
                     'la feuille montre le dessin à l’échelle')
            capture = ecran.capture()
            self.assertGreater(self.detail_du_fond(capture, palette), 500)
            for numero, x in BOUTONS.items():
                self.assertGreater(self.detail_de(capture, (x, HAUT_BOUTONS, *TAILLE_BOUTON)), 20, numero)
            self.assertGreater(self.detail_de(capture, LOGO), 100, 'logo')

            couleur = programme.couleurs()[0]
            _, point = images.zones(image, 400)[0]
            x, y = disposition.point_feuille(image, point)
            ecran.cliquer(ECHELLE * x + 1, ECHELLE * y + 1)
            images.colorier_vlx(image, *point, couleur)
            attendre(lambda: self.feuille_montre(ecran.capture(), image, origine, palette),
                     'la zone sous le pointeur est coloriée')
            ecran.touche('Escape')
            self.assertEqual(programme.fin(), 0, programme.journal())

    @staticmethod
    def feuille_montre(capture, image, origine, palette):
        """Every other screen pixel of the sheet shows the picture."""
        ox, oy = origine
        reduite = images.Image(capture.largeur // ECHELLE, capture.hauteur // ECHELLE,
                               [bytes(b for x in range(0, capture.largeur, ECHELLE)
                                      for b in capture.lignes[y][3 * x:3 * x + 3])
                                for y in range(0, capture.hauteur, ECHELLE)])
        x, y, largeur, hauteur = palette
        return montre(reduite, image, (ox, oy), [(x // ECHELLE, y // ECHELLE, largeur // ECHELLE + 1,
                                                  hauteur // ECHELLE + 1)])

    @staticmethod
    def detail_de(capture, zone):
        """The 2 x 2 blocks of a control (in window pixels) that are not of one
        colour: a picture blown up from window pixels has none."""
        x0, y0, largeur, hauteur = zone
        return sum(bloc_detaille(capture, ECHELLE * x, ECHELLE * y)
                   for y in range(y0, y0 + hauteur) for x in range(x0, x0 + largeur))

    @staticmethod
    def detail_du_fond(capture, palette):
        """The 2 x 2 blocks of the backdrop that are not of one colour, away
        from the buttons, the logo, the title, the viewing area and the
        palette window, which are drawn by other means."""
        caches = [(b, HAUT_BOUTONS, *TAILLE_BOUTON) for b in BOUTONS.values()] + [LOGO, (0, 45, 800, 30), ZONE]
        px, py, pl, ph = palette
        total = 0
        for y in range(0, 600):
            for x in range(0, 800):
                if any(cx <= x < cx + cl and cy <= y < cy + ch for cx, cy, cl, ch in caches):
                    continue
                if px <= ECHELLE * x < px + pl + ECHELLE and py <= ECHELLE * y < py + ph + ECHELLE:
                    continue
                total += bloc_detaille(capture, ECHELLE * x, ECHELLE * y)
        return total


if __name__ == '__main__':
    DOSSIER_PROGRAMME = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
