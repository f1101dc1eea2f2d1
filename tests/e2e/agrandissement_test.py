"""Today's screens: at 1920 x 1080 and 1366 x 768, on a bare X server and on
a desktop (openbox with a tint2 panel), the program is drawn at the scale it
chooses for the screen. The backdrop fills most of the screen's height with
its whole artwork in sight, the palette window stands on the backdrop, and a
child's clicks at the scaled places work: a swatch, two areas of the
drawing, undo, a third area, next. The drawing written on leaving it keeps
its own size and holds exactly the areas clicked. With "Agrandir" turned off
in the settings, the program keeps its 800 x 600 look in the middle of the
screen, the sheet shown pixel for pixel.

    python3 agrandissement_test.py PROGRAM_FOLDER
"""
import contextlib
import os
import sys
import unittest

import images
from bureau import Bureau, Programme, attendre, ecran_xvfb, noms_dessins
from fenetres import Disposition, montre
from seance import Seance

DOSSIER_PROGRAMME = None
SWATCH = 3
NOIR = (0, 0, 0)


class Agrandissement(unittest.TestCase):
    def test_ecrans_d_aujourd_hui(self):
        for taille, sur_un_bureau in (((1920, 1080), False), ((1920, 1080), True),
                                      ((1366, 768), False), ((1366, 768), True)):
            with self.subTest(ecran=taille, bureau=sur_un_bureau):
                self.seance(taille, sur_un_bureau)

    def test_agrandir_coupe(self):
        programme = self.programme()
        programme.ecrire_reglages(agrandir=0)
        with ecran_xvfb(1920, 1080) as ecran:
            disposition = Disposition(1920, 1080, echelle=1)
            palette = Seance(programme, ecran, disposition=disposition).palette
            self.assertEqual(palette, (*disposition.palette_par_defaut(), *disposition.taille_palette()))
            self.assertEqual(disposition.palette_par_defaut(), (560 + 282, 240 + 459))
            image = programme.premier_dessin()
            origine = disposition.origine_feuille(image.largeur, image.hauteur)
            attendre(lambda: montre(ecran.capture(), image, origine, [palette]), 'la feuille à sa taille')
            haut, bas = self.lignes_du_fond(ecran.capture(), disposition)
            self.assertEqual((haut, bas), (240, 839))
            ecran.touche('Escape')
            self.assertEqual(programme.fin(), 0, programme.journal())

    def programme(self):
        programme = Programme(DOSSIER_PROGRAMME)
        self.addCleanup(programme.fermer)
        return programme

    def seance(self, taille, sur_un_bureau):
        programme = self.programme()
        with ecran_xvfb(*taille) as ecran, (Bureau(ecran) if sur_un_bureau else contextlib.nullcontext()) as bureau:
            seance = Seance(programme, ecran, bureau=bureau)
            disposition, palette = seance.disposition, seance.palette
            attendre(lambda: ecran.couverte('^ZINNABEL$'), 'la fenêtre principale')
            self.assertEqual(palette, (*disposition.palette_par_defaut(), *disposition.taille_palette()))
            dessins = [images.lire_bmp(os.path.join(DOSSIER_PROGRAMME, 'Images', n))
                       for n in noms_dessins(DOSSIER_PROGRAMME)[:2]]
            seance.attendre_feuille(dessins[0], 'le premier dessin')

            haut, bas = self.lignes_du_fond(ecran.capture(), disposition)
            fond_haut, fond_bas = disposition.fond[1], disposition.fond[1] + disposition.taille(800, 600)[1] - 1
            self.assertLessEqual(abs(haut - fond_haut), 1, 'le haut du fond se voit')
            self.assertLessEqual(abs(bas - fond_bas), 1, 'le bas du fond se voit, au-dessus de tout panneau')
            if taille == (1920, 1080):
                self.assertGreaterEqual(bas - haut + 1, 0.8 * taille[1])

            attendu = dessins[0].copie()
            zones = [point for _, point in images.zones(attendu, 400)]
            couleur = programme.couleurs()[SWATCH]
            seance.cliquer_pastille(SWATCH)
            seance.colorier(attendu, zones[0], couleur)
            avant = attendu.copie()
            seance.colorier(attendu, zones[1], couleur)
            seance.cliquer_bouton('annuler')
            attendu = avant
            seance.attendre_feuille(attendu, 'annulé')
            seance.colorier(attendu, zones[2], couleur)
            seance.cliquer_bouton('suivant')
            seance.attendre_feuille(dessins[1], 'le dessin suivant')
            ecran.touche('Escape')
            self.assertEqual(programme.fin(), 0, programme.journal())
        ecrit = programme.premier_dessin()
        self.assertEqual((ecrit.largeur, ecrit.hauteur), (dessins[0].largeur, dessins[0].hauteur))
        self.assertEqual(ecrit, attendu)

    @staticmethod
    def lignes_du_fond(capture, disposition):
        """The first and last screen rows, in the backdrop's columns, that
        show something other than the main window's black."""
        gauche = disposition.fond[0]
        droite = gauche + disposition.taille(800, 600)[0]
        lignes = [y for y in range(capture.hauteur)
                  if any(capture.lignes[y][3 * x:3 * x + 3] != bytes(NOIR) for x in range(gauche, droite, 7))]
        return lignes[0], lignes[-1]


if __name__ == '__main__':
    DOSSIER_PROGRAMME = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
