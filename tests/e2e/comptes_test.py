"""Two accounts of one class at the same computer, one after the other, set
up as a teacher following the README does it: a class drawings folder of
the class's group, mode 3770, holding the shipped pages writable by the
group, and the adult's settings file naming that folder and three children.
Each account starts the program with the umask a desktop session gives
(022) and picks Léa. The first makes Léa's folder, colours an area and
leaves with Escape; the second finds that colouring in the same folder,
colours another area and leaves too. Neither meets an error box, and Léa's
page on disk holds both colourings. Acting as two accounts needs root;
elsewhere the suite is reported skipped.

    python3 comptes_test.py PROGRAM_FOLDER
"""
import os
import shutil
import sys
import tempfile
import unittest

import images
from bureau import Compte, Delai, Programme, ecran_xvfb, executer_tests, noms_dessins
from seance import Enfant, Seance

DOSSIER_PROGRAMME = None
TAILLE_ECRAN = (800, 600)
CLASSE = 2100            # the class's group
COMPTES = (1101, 1102)   # two pupils' accounts of that group, as its only group
ENFANTS = ('Léa', 'Tom', 'Inès')
SWATCHES = (2, 5)


class DeuxComptes(unittest.TestCase):
    def setUp(self):
        if os.geteuid() != 0:
            self.skipTest('needs root to act as two accounts of a class')
        base = tempfile.TemporaryDirectory(prefix='zinna-classe-')
        self.addCleanup(base.cleanup)
        os.chmod(base.name, 0o755)
        self.dessins = os.path.join(base.name, 'dessins')
        self.installer_classe()
        systeme = os.path.join(base.name, 'systeme')
        os.makedirs(os.path.join(systeme, 'zinnabel'))
        with open(os.path.join(systeme, 'zinnabel', 'zinnabel.conf'), 'w', encoding='utf-8') as f:
            f.write(f'[ZINNABEL]\nDessins={self.dessins}\nEnfants=' + ';'.join(ENFANTS) + '\n')
        self.programmes = []
        for uid in COMPTES:
            programme = Programme(DOSSIER_PROGRAMME, compte=Compte(uid, CLASSE))
            self.addCleanup(programme.fermer)
            programme.variables['XDG_CONFIG_DIRS'] = systeme
            self.programmes.append(programme)

    def installer_classe(self):
        """The class's drawings folder as the README's commands make it, run
        by root: mkdir, chgrp, chmod 3770, the shipped pages copied in with
        chgrp and chmod 660."""
        os.mkdir(self.dessins)
        os.chown(self.dessins, -1, CLASSE)
        os.chmod(self.dessins, 0o3770)
        for nom in noms_dessins(DOSSIER_PROGRAMME):
            page = os.path.join(self.dessins, nom)
            shutil.copyfile(os.path.join(DOSSIER_PROGRAMME, 'Images', nom), page)
            os.chown(page, -1, CLASSE)
            os.chmod(page, 0o660)

    def quitter(self, ecran, programme):
        """Escape, and the program ends by itself: no error box holds it."""
        ecran.clavier('^ZINNABEL$')
        ecran.touche('Escape')
        try:
            statut = programme.fin(60)
        except Delai:
            self.fail(f'account {programme.compte.uid} cannot leave (an error box?); {programme.journal()}')
        self.assertEqual(statut, 0, programme.journal())

    def test_deux_comptes_colorient_lea_l_un_apres_l_autre(self):
        page = noms_dessins(DOSSIER_PROGRAMME)[0]
        image = images.lire_bmp(os.path.join(self.dessins, page))
        points = [point for _, point in images.zones(image, 400)][:2]
        lea = os.path.join(self.dessins, 'Léa')
        with ecran_xvfb(*TAILLE_ECRAN) as ecran:
            for programme, pastille, point in zip(self.programmes, SWATCHES, points):
                compte = programme.compte.uid
                seance = Seance(Enfant(programme, ENFANTS.index('Léa')), ecran)
                self.addCleanup(programme.tuer)
                seance.attendre_feuille(image, f'account {compte} opens Léa’s page as it was left', delai=60)
                seance.cliquer_pastille(pastille)
                seance.colorier(image, point, programme.couleurs()[pastille])
                self.quitter(ecran, programme)
                self.assertEqual(images.lire_bmp(os.path.join(lea, page)), image, f'account {compte} wrote its colouring')


if __name__ == '__main__':
    DOSSIER_PROGRAMME = os.path.abspath(sys.argv.pop(1))
    executer_tests()
