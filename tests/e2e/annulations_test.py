"""Undo steps given by an adult: with Annulations=3 in the system settings
file, three fills and three presses of the undo button give the blank page
again, and Ctrl+Y does the first fill again.

    python3 annulations_test.py PROGRAM_FOLDER
"""
import os
import sys
import unittest

import images
from bureau import Programme, ecran_xvfb, executer_tests
from seance import Seance

DOSSIER_PROGRAMME = None
SWATCHES = (2, 5, 9)


class Annulations(unittest.TestCase):
    def test_trois_pas_en_arriere_puis_un_en_avant(self):
        programme = Programme(DOSSIER_PROGRAMME)
        self.addCleanup(programme.fermer)
        dessins = programme.chemin('classe', 'dessins')
        os.makedirs(dessins)
        dessin = os.path.join(dessins, 'page.vlx')
        images.ecrire_bmp_uni(dessin, 730, 460, images.BLANC)
        programme.regler(f'Dessins={dessins}', 'Annulations=3')

        vierge = images.lire_bmp(dessin)
        with ecran_xvfb(1024, 768) as ecran:
            seance = Seance(programme, ecran)
            seance.attendre_feuille(vierge, delai=60)
            image = vierge.copie()
            etats = []
            for swatch in SWATCHES:
                seance.cliquer_pastille(swatch)
                seance.colorier(image, (100, 100), programme.couleurs()[swatch])
                etats.append(image.copie())
            for etat in reversed([vierge] + etats[:-1]):
                seance.cliquer_bouton('annuler')
                seance.attendre_feuille(etat, 'un pas en arrière')
            ecran.touche('ctrl+y')
            seance.attendre_feuille(etats[0], 'le premier coloriage refait')


if __name__ == '__main__':
    DOSSIER_PROGRAMME = os.path.abspath(sys.argv.pop(1))
    executer_tests()
