"""The children of a shared account: the adult's settings file, found
through XDG_CONFIG_DIRS, lists two of them. Each start shows the children's
window; a child goes to its animal with the arrow keys and takes it with
Return, and colours in a folder of its own. Two children colour the same
page: each finds its own colouring at its next start, while the other's
page and the shipped one stay as they were. A page put in the class's
drawings folder reaches each child.

    python3 enfants_test.py PROGRAM_FOLDER
"""
import os
import sys
import unittest

import images
from bureau import Programme, ecran_xvfb, executer_tests, noms_dessins
from seance import Enfant, Seance

DOSSIER_PROGRAMME = None
TAILLE_ECRAN = (800, 600)
ENFANTS = ('Léa', 'Tom')


class Enfants(unittest.TestCase):
    def setUp(self):
        self.programme = Programme(DOSSIER_PROGRAMME)
        self.addCleanup(self.programme.fermer)
        self.programme.regler('Enfants=' + ';'.join(ENFANTS))
        self.images = os.path.join(self.programme.dossier, 'Images')
        self.page = noms_dessins(self.programme.dossier)[0]

    def seance(self, ecran, nom):
        seance = Seance(Enfant(self.programme, ENFANTS.index(nom)), ecran)
        self.addCleanup(self.programme.tuer)
        return seance

    def quitter(self, ecran):
        ecran.clavier('^ZINNABEL$')
        ecran.touche('Escape')
        self.assertEqual(self.programme.fin(), 0, self.programme.journal())

    def test_chaque_enfant_retrouve_son_coloriage(self):
        vierge = images.lire_bmp(os.path.join(self.images, self.page))
        points = [point for _, point in images.zones(vierge, 400)][:2]
        couleurs = self.programme.couleurs()
        coloriages = {}
        with ecran_xvfb(*TAILLE_ECRAN) as ecran:
            for nom, pastille, point in zip(ENFANTS, (2, 5), points):
                seance = self.seance(ecran, nom)
                image = images.lire_bmp(os.path.join(self.images, self.page))
                seance.attendre_feuille(image, f'{nom} commence sur la page vierge')
                seance.cliquer_pastille(pastille)
                seance.colorier(image, point, couleurs[pastille])
                self.quitter(ecran)
                coloriages[nom] = image
            self.assertNotEqual(coloriages['Léa'], coloriages['Tom'])
            for nom in reversed(ENFANTS):
                seance = self.seance(ecran, nom)
                seance.attendre_feuille(coloriages[nom], f'{nom} retrouve son coloriage')
                self.quitter(ecran)
        for nom in ENFANTS:
            self.assertEqual(images.lire_bmp(os.path.join(self.images, nom, self.page)), coloriages[nom], nom)
        self.assertEqual(images.lire_bmp(os.path.join(self.images, self.page)), vierge)

    def test_les_dessins_de_la_classe_arrivent_chez_chacun(self):
        """A page the teacher puts in the class's drawings folder itself is
        on the first screen of each child, alone: no shipped page comes
        beside it."""
        dessins = self.programme.chemin('classe', 'dessins')
        os.makedirs(dessins)
        page = os.path.join(dessins, 'ecole.vlx')
        images.ecrire_bmp_uni(page, 730, 460, images.BLANC)
        conf = os.path.join(self.programme.variables['XDG_CONFIG_DIRS'], 'zinnabel', 'zinnabel.conf')
        with open(conf, 'a', encoding='utf-8') as f:
            f.write(f'Dessins={dessins}\n')
        with ecran_xvfb(*TAILLE_ECRAN) as ecran:
            for nom in ENFANTS:
                seance = self.seance(ecran, nom)
                seance.attendre_feuille(images.lire_bmp(page), f'{nom} commence sur la page de la classe', delai=60)
                self.quitter(ecran)
        for nom in ENFANTS:
            self.assertEqual(os.listdir(os.path.join(dessins, nom)), ['ecole.vlx'], nom)


if __name__ == '__main__':
    DOSSIER_PROGRAMME = os.path.abspath(sys.argv.pop(1))
    executer_tests()
