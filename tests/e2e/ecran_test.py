"""The screen check on a real X server: a screen one pixel too narrow or too
low, or of 8 bits per pixel, is refused with the information box, and the
program ends with status 0 once it is closed, having written no setting and
shown no other window.

    python3 ecran_test.py PROGRAM_FOLDER
"""
import os
import sys
import unittest

from bureau import Programme, ecran_xvfb

DOSSIER_PROGRAMME = None


class EcranRefuse(unittest.TestCase):
    def test_ecrans_refuses(self):
        for largeur, hauteur, profondeur in ((799, 600, 24), (800, 599, 24), (800, 600, 8)):
            with self.subTest(ecran=f'{largeur}x{hauteur}x{profondeur}'):
                try:
                    ecran = ecran_xvfb(largeur, hauteur, profondeur)
                except RuntimeError:
                    self.skipTest(f'Xvfb n’offre pas {profondeur} bits par pixel')
                with ecran:
                    self.refuse(ecran)

    def refuse(self, ecran):
        programme = Programme(DOSSIER_PROGRAMME)
        self.addCleanup(programme.fermer)
        programme.demarrer(ecran)
        x, y, largeur, hauteur = ecran.fenetre('^Information', delai=60)
        self.assertFalse(ecran.fenetres('^Palette'))
        ecran.cliquer(x + largeur // 2, y + hauteur // 2)
        ecran.clavier('^Information')
        ecran.touche('Return')
        self.assertEqual(programme.fin(), 0, programme.journal())
        self.assertFalse(os.path.exists(programme.chemin('config', 'zinnabel')))


if __name__ == '__main__':
    DOSSIER_PROGRAMME = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
