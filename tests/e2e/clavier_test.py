"""Colouring without a mouse: with the keyboard alone a child takes a
swatch (Tab to the palette, the arrows, Return), goes back to the drawing
and colours an area with the arrows and Space; with Balayage=oui in the
system settings file, Space alone fills the area the aim stands on.

    python3 clavier_test.py PROGRAM_FOLDER
"""
import os
import sys
import unittest

import images
from bureau import Programme, attendre, ecran_xvfb, executer_tests
from seance import Seance

DOSSIER_PROGRAMME = None
LARGEUR, HAUTEUR = 730, 460
TRAIT = range(364, 367)  # the black line between the left and the right area


def page():
    ligne = bytearray(bytes(images.BLANC) * LARGEUR)
    for x in TRAIT:
        ligne[3 * x:3 * x + 3] = bytes(images.NOIR)
    return images.Image(LARGEUR, HAUTEUR, [ligne] * HAUTEUR)


def programme_avec(test, reglages=''):
    """The program on a class folder holding the two-area page, with the
    system settings given; the page as it is on disk."""
    programme = Programme(DOSSIER_PROGRAMME)
    test.addCleanup(programme.fermer)
    dessins = programme.chemin('classe', 'dessins')
    os.makedirs(dessins)
    dessin = os.path.join(dessins, 'page.vlx')
    images.ecrire_bmp(dessin, page())
    programme.regler(f'Dessins={dessins}', *reglages.splitlines())
    return programme, images.lire_bmp(dessin)


class Clavier(unittest.TestCase):
    def test_fleches_et_espace(self):
        programme, vierge = programme_avec(self)
        with ecran_xvfb(1024, 768) as ecran:
            seance = Seance(programme, ecran)
            seance.attendre_feuille(vierge, delai=60)
            ecran.clavier('^ZINNABEL$')
            # The palette (two Tabs), the sixth swatch, then the toolbar and
            # back to the drawing, two steps right of its middle line, Space;
            # Escape takes the aim away.
            ecran.touche('Tab', 'Tab', *['Right'] * 5, 'Return', 'Tab', 'Tab', 'Right', 'Right', 'space', 'Escape')
            image = vierge.copie()
            images.colorier_vlx(image, 600, 100, programme.couleurs()[5])
            seance.attendre_feuille(image, 'la zone de droite est coloriée au clavier')

    def test_balayage_un_seul_contacteur(self):
        # A long delay keeps the aim on its first stop, the left area, for
        # as long as the test needs.
        programme, vierge = programme_avec(self, 'Balayage=oui\nBalayageDelai=600000\n')
        with ecran_xvfb(1024, 768) as ecran:
            seance = Seance(programme, ecran)
            ecran.clavier('^ZINNABEL$')
            ecran.touche('space')
            couleur = bytes(programme.couleurs()[0])
            # The aim's ring stands in the middle of the left area and the
            # palette window over the bottom of the sheet: points away from
            # both tell what was filled.
            coins = [(5, 5), (355, 5), (5, 300), (355, 300)]
            blancs = [(380, 5), (720, 300)]

            def montre():
                capture = ecran.capture()
                def en(point):
                    x, y = seance.disposition.point_feuille(vierge, point)
                    return bytes(capture.lignes[y][3 * x:3 * x + 3])
                return (all(en(p) == couleur for p in coins) and
                        all(en(p) == bytes(images.BLANC) for p in blancs))

            attendre(montre, 'la zone de gauche est coloriée par le contacteur seul')


if __name__ == '__main__':
    DOSSIER_PROGRAMME = os.path.abspath(sys.argv.pop(1))
    executer_tests()
