"""Where things are on the main window, for a screen of a given size: the
800 x 600 backdrop centred on the screen, the toolbar buttons along its top,
the viewing area with the sheet centred in it."""

BOUTONS = {
    'precedent': 343, 'plein_ecran': 383, 'annuler': 423, 'couleurs': 463, 'restaurer': 503,
    'ouvrir': 543, 'enregistrer': 583, 'imprimer': 623, 'aide': 663, 'quitter': 703, 'suivant': 743,
}
ZONE_DESSIN = (730, 460)


class Disposition:
    def __init__(self, largeur_ecran, hauteur_ecran):
        self.fond = ((largeur_ecran - 800) // 2, (hauteur_ecran - 600) // 2)

    def bouton(self, nom):
        """The middle of a 29 x 34 toolbar button."""
        return self.fond[0] + BOUTONS[nom] + 14, self.fond[1] + 8 + 17

    def origine_feuille(self, largeur, hauteur):
        gauche = 0 if largeur > ZONE_DESSIN[0] else (ZONE_DESSIN[0] - largeur) // 2
        haut = 0 if hauteur > ZONE_DESSIN[1] else (ZONE_DESSIN[1] - hauteur) // 2
        return self.fond[0] + 34 + gauche, self.fond[1] + 72 + haut

    def point_feuille(self, image, point):
        x, y = self.origine_feuille(image.largeur, image.hauteur)
        return x + point[0], y + point[1]


def montre(capture, image, origine, caches=()):
    """The screen shows the picture at origine, except under the windows of
    caches (x, y, width, height) that may float above it."""
    ox, oy = origine
    largeur = min(image.largeur, capture.largeur - ox)
    hauteur = min(image.hauteur, capture.hauteur - oy)
    for y in range(hauteur):
        colonnes = [(0, largeur)]
        for cx, cy, cl, ch in caches:
            if cy <= oy + y < cy + ch:
                colonnes = [morceau for debut, fin in colonnes
                            for morceau in ((debut, min(fin, cx - ox)), (max(debut, cx + cl - ox), fin))
                            if morceau[0] < morceau[1]]
        ligne_ecran = capture.lignes[oy + y]
        ligne_image = image.lignes[y]
        for debut, fin in colonnes:
            if ligne_ecran[3 * (ox + debut):3 * (ox + fin)] != ligne_image[3 * debut:3 * fin]:
                return False
    return True
