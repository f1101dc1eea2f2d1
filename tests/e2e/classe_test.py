"""A class's computer, set by an adult in the system settings file (in a
temporary folder named by XDG_CONFIG_DIRS): the drawings come from the
adult's folder; where only an adult may quit, Escape and the quit button end
nothing while Ctrl+Shift+Escape ends the program and writes the drawing
back; where printing is off, the print button shows a message and no print
dialog.

    python3 classe_test.py PROGRAM_FOLDER
"""
import os
import sys
import unittest

import images
from bureau import Programme, ecran_xvfb, executer_tests
from seance import Seance

DOSSIER_PROGRAMME = None
SWATCHES = (2, 5)
TAILLE_ECRAN = (1024, 768)


class Classe(unittest.TestCase):
    def setUp(self):
        self.programme = Programme(DOSSIER_PROGRAMME)
        self.addCleanup(self.programme.fermer)
        self.dessins = self.programme.chemin('classe', 'dessins')
        os.makedirs(self.dessins)
        self.dessin = os.path.join(self.dessins, 'canard.vlx')
        images.ecrire_bmp_uni(self.dessin, 730, 460, images.BLANC)

    def regler(self, *lignes):
        """The adult's settings file, with the class's drawings folder."""
        self.programme.regler(f'Dessins={self.dessins}', *lignes, avant=['# la classe'])

    def demarrer(self, ecran):
        image = images.lire_bmp(self.dessin)
        seance = Seance(self.programme, ecran)
        seance.attendre_feuille(image, delai=60)
        return seance, image

    def colorier(self, seance, image, swatch, point):
        seance.cliquer_pastille(swatch)
        seance.colorier(image, point, self.programme.couleurs()[swatch])

    def test_seul_un_adulte_quitte(self):
        self.regler('Quitter=adulte', 'Verrouiller=Quitter')
        vierge = images.lire_bmp(self.dessin)
        with ecran_xvfb(*TAILLE_ECRAN) as ecran:
            seance, image = self.demarrer(ecran)
            self.colorier(seance, image, SWATCHES[0], (10, 10))
            ecran.touche('Escape')
            seance.cliquer_bouton('quitter')
            # The program still colours after both: they ended nothing.
            self.colorier(seance, image, SWATCHES[1], (700, 400))
            self.assertEqual(images.lire_bmp(self.dessin), vierge, 'no leaving rule ran')
            ecran.touche('ctrl+shift+Escape')
            self.assertEqual(self.programme.fin(), 0, self.programme.journal())
        self.assertEqual(images.lire_bmp(self.dessin), image)

    def test_impression_interdite(self):
        self.regler('Impression=non')
        with ecran_xvfb(*TAILLE_ECRAN) as ecran:
            seance, _ = self.demarrer(ecran)
            seance.cliquer_bouton('imprimer')
            ecran.fenetre('^Information$')
            self.assertEqual(ecran.fenetres('^Imprimer'), [])
            ecran.touche('Return')
            ecran.disparue('^Information$')
            self.assertEqual(ecran.fenetres('^Imprimer'), [])
            ecran.touche('Escape')
            self.assertEqual(self.programme.fin(), 0, self.programme.journal())


if __name__ == '__main__':
    DOSSIER_PROGRAMME = os.path.abspath(sys.argv.pop(1))
    executer_tests()
