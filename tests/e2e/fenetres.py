"""Where things are in the program's windows, for a screen of a given size:
the 800 x 600 backdrop centred on the screen and drawn at the program's
scale, the toolbar buttons along its top, the viewing area with the sheet
centred in it, the logo; the palette window's swatches; the colour editor's
squares, fields and buttons; the restore dialog's picture. Places are worked
out in window pixels (the program's 800 x 600 layout) and given in screen
pixels. Every end-to-end test takes its places from here."""

# The toolbar buttons' left edges on the backdrop; each is 29 x 34, 8 pixels
# below the backdrop's top.
BOUTONS = {
    'precedent': 343, 'plein_ecran': 383, 'annuler': 423, 'couleurs': 463, 'restaurer': 503,
    'ouvrir': 543, 'enregistrer': 583, 'imprimer': 623, 'aide': 663, 'quitter': 703, 'suivant': 743,
}
TAILLE_BOUTON = (29, 34)
HAUT_BOUTONS = 8
# The viewing area (x, y, width, height) and the logo on the backdrop.
ZONE = (34, 72, 730, 460)
LOGO = (4, 540, 259, 53)
PALETTE_PAR_DEFAUT = (282, 459)
# The palette window: 450 x 24, its 16 swatches from x = 25, one every
# PAS_PASTILLES pixels, each 24 pixels across.
TAILLE_PALETTE = (450, 24)
PAS_PASTILLES = 25
# The colour editor: the grid of squares (12 pixels apart from a corner at
# 10, 40, one pixel of border), the red, green and blue fields (25 x 21 at
# x = 557, at these heights) and its OK button (75 x 25).
GRILLE_COULEURS = (10, 40)
PAS_GRILLE = 12
HAUTS_CHAMPS_COULEUR = (95, 146, 198)
BOUTON_OK_COULEURS = (169, 252)
# The restore dialog: its picture, in a frame 8 pixels from the corner.
CADRE_RESTAURATION = (8, 8)


def echelle_ecran(largeur, hauteur):
    """The program's scale on a screen of that size: the largest multiple of
    0.25, at least 1, at which the 800 x 600 backdrop fits."""
    return max(4, min(largeur // 200, hauteur // 150)) / 4


def arrondi(valeur):
    """Rounded as Qt rounds a place or a size: halves away from zero."""
    return int(valeur + 0.5) if valeur >= 0 else -int(-valeur + 0.5)


class Disposition:
    def __init__(self, largeur_ecran, hauteur_ecran, echelle=None):
        """echelle: the program's scale, by default the one it chooses for
        the screen (None); 1 when enlarging is turned off."""
        self.echelle = echelle_ecran(largeur_ecran, hauteur_ecran) if echelle is None else echelle
        largeur, hauteur = arrondi(largeur_ecran / self.echelle), arrondi(hauteur_ecran / self.echelle)
        self.fond_fenetre = ((largeur - 800) // 2, (hauteur - 600) // 2)
        self.fond = self.ecran(self.fond_fenetre)

    def ecran(self, point):
        """The screen pixel where a window pixel begins."""
        return tuple(arrondi(v * self.echelle) for v in point)

    def milieu(self, point):
        """The screen pixel in the middle of a window pixel."""
        return tuple(int((v + 0.5) * self.echelle) for v in point)

    def taille(self, largeur, hauteur):
        return arrondi(largeur * self.echelle), arrondi(hauteur * self.echelle)

    def taille_palette(self):
        """The palette window's size on the screen."""
        return self.taille(*TAILLE_PALETTE)

    def dans(self, fenetre, x, y):
        """The screen pixel at window pixel (x, y) of a window (x, y, ...)
        placed on the screen."""
        dx, dy = self.milieu((x, y))
        return fenetre[0] + dx, fenetre[1] + dy

    def bouton(self, nom):
        """The middle of a toolbar button."""
        largeur, hauteur = TAILLE_BOUTON
        return self.milieu((self.fond_fenetre[0] + BOUTONS[nom] + largeur // 2,
                            self.fond_fenetre[1] + HAUT_BOUTONS + hauteur // 2))

    def pastille(self, palette, index):
        """The middle of the palette window's swatch `index` (0 to 15)."""
        return self.dans(palette, PAS_PASTILLES * (index + 1) + 12, 12)

    def carre_couleur(self, editeur, index):
        """The middle of the colour editor's square `index` (0 to 255), the
        editor's window at editeur (x, y, ...)."""
        x, y = GRILLE_COULEURS
        return self.dans(editeur, x + 1 + PAS_GRILLE * (index % 16) + 5, y + 1 + PAS_GRILLE * (index // 16) + 5)

    def champ_couleur(self, editeur, composante):
        """Inside the colour editor's field of red (0), green (1) or blue (2)."""
        return self.dans(editeur, 557 + 12, HAUTS_CHAMPS_COULEUR[composante] + 10)

    def ok_couleurs(self, editeur):
        """The middle of the colour editor's OK button."""
        return self.dans(editeur, BOUTON_OK_COULEURS[0] + 37, BOUTON_OK_COULEURS[1] + 12)

    def image_restauration(self, dialogue, x, y):
        """Pixel (x, y) of the picture in the restore dialog."""
        return self.dans(dialogue, CADRE_RESTAURATION[0] + x, CADRE_RESTAURATION[1] + y)

    def palette_par_defaut(self):
        """The palette window's place on a first start, on the backdrop."""
        return self.ecran((self.fond_fenetre[0] + PALETTE_PAR_DEFAUT[0], self.fond_fenetre[1] + PALETTE_PAR_DEFAUT[1]))

    def origine_feuille(self, largeur, hauteur):
        """The sheet's top left corner, in window pixels."""
        x, y, largeur_zone, hauteur_zone = ZONE
        gauche = 0 if largeur > largeur_zone else (largeur_zone - largeur) // 2
        haut = 0 if hauteur > hauteur_zone else (hauteur_zone - hauteur) // 2
        return self.fond_fenetre[0] + x + gauche, self.fond_fenetre[1] + y + haut

    def point_feuille(self, image, point):
        """The screen pixel in the middle of a picture pixel of the sheet."""
        x, y = self.origine_feuille(image.largeur, image.hauteur)
        return self.milieu((x + point[0], y + point[1]))

    def montre_feuille(self, capture, image, caches=()):
        """The screen shows the picture on the sheet, except under the windows
        of caches that may float above it. At scale 1 every pixel is
        compared; on a scaled screen, where the picture is smoothed, the
        picture pixels whose neighbours are all of their colour, every other
        one, each at the screen pixel in its middle."""
        origine = self.origine_feuille(image.largeur, image.hauteur)
        if self.echelle == 1:
            return montre(capture, image, origine, caches)
        for y in range(1, image.hauteur - 1, 2):
            dessus, ligne, dessous = image.lignes[y - 1:y + 2]
            for x in range(1, image.largeur - 1, 2):
                couleur = ligne[3 * x:3 * x + 3]
                bloc = couleur * 3
                if not (ligne[3 * x - 3:3 * x + 6] == dessus[3 * x - 3:3 * x + 6] == dessous[3 * x - 3:3 * x + 6]
                        == bloc):
                    continue
                ex, ey = self.milieu((origine[0] + x, origine[1] + y))
                if ex >= capture.largeur or ey >= capture.hauteur:
                    continue
                if any(cx <= ex < cx + cl and cy <= ey < cy + ch for cx, cy, cl, ch in caches):
                    continue
                if capture.lignes[ey][3 * ex:3 * ex + 3] != couleur:
                    return False
        return True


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
