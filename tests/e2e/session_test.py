"""A child's whole session on a real X server, at three screen sizes: pick a
swatch, colour areas, undo, go to the next drawing and back, change a colour
in the colour editor, restore a drawing, save it under a new name, print it
to a PDF file and quit with Escape. Then the files alone are checked: the
drawing left coloured holds exactly the pixels the clicks give, the one saved
under a new name and left unchanged keeps its file, the saved file and the PDF
are right, the settings hold the palette window's place, and no
other file of the program folder changed. A second instance started during
the run ends at once.

The session runs on a bare X server and again on a desktop (openbox with a
tint2 panel): there the main window covers the panel, the palette window
stays above it, out of the taskbar, through a close request, and comes back
at the place its settings hold after a restart.

    python3 session_test.py PROGRAM_FOLDER
"""
import contextlib
import filecmp
import os
import subprocess
import sys
import unittest

import images
from bureau import Bureau, Programme, attendre, couleurs_du_programme, ecran_xvfb, noms_dessins
from fenetres import Disposition
from page import verifier_page
from seance import Seance

DOSSIER_PROGRAMME = None
SWATCH = 2                   # the third swatch of the palette window
NOUVELLE_COULEUR = (200, 100, 50)


class Dessins:
    """The first two drawings of the program folder and their areas, worked
    out once for every screen size."""

    def __init__(self, dossier):
        self.noms = noms_dessins(dossier)[:2]
        self.originaux = [images.lire_bmp(os.path.join(dossier, 'Images', n)) for n in self.noms]
        self.zones = [[point for _, point in images.zones(image, 400)] for image in self.originaux]
        self.palette = couleurs_du_programme(dossier)


class Session(unittest.TestCase):
    dessins = None

    @classmethod
    def setUpClass(cls):
        cls.dessins = Dessins(DOSSIER_PROGRAMME)

    def test_session_complete(self):
        for taille, palette_gardee, palette_attendue in (
                ((1024, 768), None, None),
                ((800, 600), (300, 700), (300, 570)),
                ((1280, 1024), (600, 900), (600, 900))):
            with self.subTest(ecran=taille):
                self.session(taille, palette_gardee, palette_attendue)

    def test_session_sur_un_bureau(self):
        for taille, palette_gardee, palette_attendue in (
                ((800, 600), (300, 700), (300, 570)),
                ((1024, 768), None, None)):
            with self.subTest(ecran=taille):
                self.session(taille, palette_gardee, palette_attendue, sur_un_bureau=True)

    def session(self, taille, palette_gardee, palette_attendue, sur_un_bureau=False):
        """palette_attendue: the palette window's place, None for its place
        on the backdrop on a first start."""
        palette_attendue = palette_attendue or Disposition(*taille).palette_par_defaut()
        programme = Programme(DOSSIER_PROGRAMME)
        self.addCleanup(programme.fermer)
        if palette_gardee:
            programme.ecrire_reglages(*palette_gardee)
        with ecran_xvfb(*taille) as ecran, (Bureau(ecran) if sur_un_bureau else contextlib.nullcontext()) as bureau:
            self.ecran, self.programme, self.bureau = ecran, programme, bureau
            self.seance = Seance(programme, ecran, bureau=bureau)
            self.disposition = self.seance.disposition
            self.demarrage(palette_attendue)
            if bureau:
                self.palette_resiste_a_la_fermeture()
            self.seconde_instance()
            attendus = self.colorier_et_naviguer()
            enregistre, sauve = self.restaurer_enregistrer_imprimer(attendus[1].copie())
            ecran.touche('Escape')
            self.assertEqual(programme.fin(), 0, programme.journal())
            if bureau:
                self.redemarrage(palette_attendue)
        self.verifier_fichiers(attendus, enregistre, sauve, palette_attendue)

    # The steps of the session.

    def demarrage(self, palette_attendue):
        """The splash goes, the main window fills the screen, the palette
        window stands at its place and the first drawing is shown. On a
        desktop the main window covers the panel and only the palette window
        stands above it, out of the taskbar."""
        ecran = self.ecran
        self.assertEqual(self.place_palette(), palette_attendue)
        attendre(lambda: ecran.couverte('^ZINNABEL$'), 'fenêtre principale')
        if self.bureau:
            principale, = ecran.identifiants('^ZINNABEL$')
            palette, = ecran.identifiants('^Palette')
            attendre(lambda: self.bureau.empilement()[-2:] == [principale, palette],
                     'la fenêtre principale couvre le panneau, la palette au-dessus')
            # Taskbars leave out a window that belongs to one they show.
            transitoire = self.bureau.propriete(palette, 'WM_TRANSIENT_FOR')
            self.assertEqual([str(int(v, 16)) for v in transitoire if v.startswith('0x')], [principale])
            # The Motif hints ask for a title bar alone: functions and
            # decorations given, moving as the only function, a border and
            # a title. (openbox draws its buttons all the same.)
            self.assertEqual([int(v, 16) for v in self.bureau.propriete(palette, '_MOTIF_WM_HINTS')][:3],
                             [0b11, 0b100, 0b1010])
        self.attendre_feuille(self.dessins.originaux[0])

    def place_palette(self):
        """The palette window's place as its settings keep it: the place of
        its own area, without the frame. On a desktop it is read again once
        the window manager has placed the window."""
        if self.bureau:
            self.seance.palette = self.ecran.fenetre('^Palette')
        return self.seance.palette[:2]

    def palette_resiste_a_la_fermeture(self):
        """The window manager's close request leaves the palette window where
        it is; the swatch clicked next still answers."""
        avant = self.seance.palette
        self.bureau.wmctrl('-c', 'Palette')
        self.seconde_instance()
        self.assertEqual(self.place_palette(), avant[:2])

    def redemarrage(self, palette_attendue):
        """Started again on the same desktop, the palette window stands where
        the settings say, and quitting at once keeps that place."""
        self.seance = Seance(self.programme, self.ecran, bureau=self.bureau)
        self.assertEqual(self.place_palette(), palette_attendue)
        gauche, haut = self.disposition.fond
        self.ecran.cliquer(gauche + 10, haut + 300)
        self.ecran.clavier('^ZINNABEL$')
        self.ecran.touche('Escape')
        self.assertEqual(self.programme.fin(), 0, self.programme.journal())

    def seconde_instance(self):
        seconde = self.programme.lancer(self.ecran)
        self.assertEqual(seconde.wait(20), 0)
        self.assertEqual(len(self.ecran.fenetres('^ZINNABEL$')), 1)

    def colorier_et_naviguer(self):
        """Colour three areas of the first drawing (one of them undone),
        go right and left, change the swatch's colour in the colour editor,
        colour a fourth area and go right again."""
        d, ecran = self.dessins, self.ecran
        chat = d.originaux[0].copie()
        zones = d.zones[0]
        self.seance.cliquer_pastille(SWATCH)
        couleur = d.palette[SWATCH]
        self.colorier(chat, zones[0], couleur)
        avant = chat.copie()
        self.colorier(chat, zones[1], couleur)
        self.seance.cliquer_bouton('annuler')
        chat = avant
        self.attendre_feuille(chat)
        self.colorier(chat, zones[2], couleur)
        ecran.touche('Right')
        self.attendre_feuille(d.originaux[1])
        self.assertEqual(images.lire_bmp(self.fichier_dessin(0)), chat, 'dessin réécrit en passant au suivant')
        ecran.touche('Left')
        self.attendre_feuille(chat)
        self.changer_couleur(SWATCH, NOUVELLE_COULEUR)
        self.colorier(chat, zones[3], NOUVELLE_COULEUR)
        self.seance.cliquer_bouton('suivant')
        self.attendre_feuille(d.originaux[1])
        return [chat, d.originaux[1].copie()]

    def restaurer_enregistrer_imprimer(self, chateau):
        """Colour the second drawing, restore it, colour it again, save it
        under a new name and print it to a PDF file."""
        zones = self.dessins.zones[1]
        self.colorier(chateau, zones[0], NOUVELLE_COULEUR)
        self.seance.cliquer_bouton('restaurer')
        images.restaurer_vlx(chateau)
        self.attendre_feuille(chateau)
        self.colorier(chateau, zones[1], NOUVELLE_COULEUR)
        sauve = self.programme.chemin('sortie', 'mon dessin')
        os.makedirs(os.path.dirname(sauve))
        self.enregistrer_sous(sauve)
        self.imprimer(self.programme.chemin('sortie', 'page.pdf'))
        return chateau, sauve + '.BMP'

    # A person's gestures.

    def colorier(self, image, point, couleur):
        self.seance.colorier(image, point, couleur)

    def changer_couleur(self, index, couleur):
        """In the colour editor: pick the swatch's square, enter its red,
        green and blue (track bar positions start at 1) and confirm."""
        ecran, d = self.ecran, self.disposition
        self.seance.cliquer_bouton('couleurs')
        editeur = ecran.fenetre('^Couleurs')
        ecran.cliquer(*d.carre_couleur(editeur, index))
        for composante, valeur in enumerate(couleur):
            ecran.saisir('^Couleurs', str(valeur + 1),
                         viser=lambda c=composante: ecran.cliquer(*d.champ_couleur(editeur, c)))
        ecran.cliquer(*d.ok_couleurs(editeur))
        ecran.disparue('^Couleurs')
        attendre(lambda: ecran.capture().pixel(*d.pastille(self.seance.palette, index)) == couleur,
                 'la pastille montre la nouvelle couleur')

    def enregistrer_sous(self, nom):
        ecran = self.ecran
        self.seance.cliquer_bouton('enregistrer')
        ecran.fenetre('^Enregistrer sous')
        ecran.saisir('^Enregistrer sous', nom)
        ecran.touche('Return')
        ecran.disparue('^Enregistrer sous')

    def imprimer(self, nom):
        ecran = self.ecran
        self.seance.cliquer_bouton('imprimer')
        ecran.fenetre('^Imprimer')
        ecran.saisir('^Imprimer', nom, viser=lambda: ecran.touche('alt+f'))
        ecran.touche('Return')
        ecran.disparue('^Imprimer')
        attendre(lambda: subprocess.run(['pdfinfo', nom], capture_output=True).returncode == 0, 'fichier PDF')

    def attendre_feuille(self, image):
        self.seance.attendre_feuille(image)

    def fichier_dessin(self, i):
        return os.path.join(self.programme.dossier, 'Images', self.dessins.noms[i])

    # The files after the run.

    def verifier_fichiers(self, attendus, enregistre, sauve, palette_attendue):
        for i, attendu in enumerate(attendus):
            self.assertEqual(images.lire_bmp(self.fichier_dessin(i)), attendu, self.dessins.noms[i])
        self.assertEqual(images.lire_bmp(sauve), enregistre, 'dessin enregistré')
        verifier_page(self, self.programme.chemin('sortie', 'page.pdf'), enregistre, self.dessins.zones[1][1],
                      NOUVELLE_COULEUR)
        reglages = self.programme.lire_reglages()
        self.assertEqual((reglages['PaletteXpos'], reglages['PaletteYpos']), palette_attendue)
        self.verifier_dossier_intact(set(self.dessins.noms))

    def verifier_dossier_intact(self, changes):
        comparaison = filecmp.dircmp(DOSSIER_PROGRAMME, self.programme.dossier)
        pile = [comparaison]
        while pile:
            c = pile.pop()
            self.assertFalse(c.left_only or c.right_only, f'fichiers en plus ou en moins : {c.left_only + c.right_only}')
            self.assertFalse(set(c.diff_files) - changes, f'fichiers changés : {c.diff_files}')
            pile.extend(c.subdirs.values())


if __name__ == '__main__':
    DOSSIER_PROGRAMME = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
