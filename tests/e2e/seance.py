"""The program at work on a screen: started, waited for until its palette
window and main window are shown, then a child's gestures at the places the
windows module gives, each followed by a wait for what the screen must then
show.
"""
import images
from bureau import attendre
from fenetres import Disposition


class Seance:
    """Starts the program, a Programme or anything else that starts it with
    demarrer(ecran, *arguments) (a child's account), and waits for its two
    windows. On a desktop (bureau) the palette window's frame covers the
    sheet too."""

    def __init__(self, programme, ecran, *arguments, disposition=None, bureau=None):
        self.programme, self.ecran, self.bureau = programme, ecran, bureau
        self.disposition = disposition or Disposition(ecran.largeur, ecran.hauteur)
        programme.demarrer(ecran, *arguments)
        self.palette = ecran.fenetre('^Palette', delai=60)
        ecran.fenetre('^ZINNABEL$')

    def dessus(self):
        """What floats above the sheet: the palette window, with its frame
        on a desktop."""
        if self.bureau:
            return [self.bureau.rectangle_cadre(self.ecran.identifiants('^Palette')[0])]
        return [self.palette]

    def attendre_feuille(self, image, message='la feuille montre le dessin', delai=20.0):
        caches = self.dessus()
        attendre(lambda: self.disposition.montre_feuille(self.ecran.capture(), image, caches), message, delai)

    def cliquer_pastille(self, index):
        self.ecran.cliquer(*self.disposition.pastille(self.palette, index))

    def cliquer_bouton(self, nom):
        self.ecran.cliquer(*self.disposition.bouton(nom))

    def colorier(self, image, point, couleur, vlx=True, delai=20.0):
        """Clicks the sheet at a picture pixel with the swatch of couleur
        chosen, colours image as the program must (a drawing's rule for a
        .vlx drawing, a plain fill for another picture) and waits until the
        sheet shows it."""
        self.ecran.cliquer(*self.disposition.point_feuille(image, point))
        if vlx:
            images.colorier_vlx(image, *point, couleur)
        else:
            images.remplir(image, *point, couleur)
        self.attendre_feuille(image, 'la feuille est coloriée', delai)


class Enfant:
    """A child of the shared account at the computer: starts the program and,
    in the children's window, moves from the first animal to its own with the
    Right key and takes it with Return. Seance then waits for the windows."""

    def __init__(self, programme, rang):
        self.programme, self.rang = programme, rang

    def demarrer(self, ecran, *arguments):
        processus = self.programme.demarrer(ecran, *arguments)
        ecran.clavier('^ZINNABEL$', delai=60)
        ecran.touche(*['Right'] * self.rang, 'Return')
        return processus
