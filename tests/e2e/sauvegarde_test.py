"""Saving never moves the child's drawing onto another one: in a folder of
drawings, a picture is coloured, saved under a name that sorts before every
other, and the program is quit with Escape. The saved file holds the
coloured picture and every other drawing of the folder is unchanged, byte
for byte.

Opening another picture keeps the child's work: a drawing is coloured, then
another picture is chosen in the open dialog; the drawing's file holds the
colouring once the other picture is shown.

    python3 sauvegarde_test.py PROGRAM_FOLDER
"""
import os
import sys
import unittest

import images
from bureau import Programme, attendre, ecran_xvfb
from seance import Seance

DOSSIER_PROGRAMME = None
SWATCH = 2
TAILLE_ECRAN = (1024, 768)


class Sauvegarde(unittest.TestCase):
    def setUp(self):
        self.programme = Programme(DOSSIER_PROGRAMME)
        self.addCleanup(self.programme.fermer)
        self.dossier = self.programme.chemin('dessins')
        os.makedirs(self.dossier)

    def colorier(self, ecran, nom):
        """Starts on the picture nom of the folder and colours it with one
        press; returns the session and the picture the sheet then shows."""
        chemin = os.path.join(self.dossier, nom)
        seance = Seance(self.programme, ecran, chemin)
        dessin = images.lire_bmp(chemin)
        seance.attendre_feuille(dessin, f'la feuille montre {nom}')
        seance.cliquer_pastille(SWATCH)
        seance.colorier(dessin, (10, 10), self.programme.couleurs()[SWATCH], vlx=False)
        return seance, dessin

    def test_enregistrer_sous_un_nom_qui_passe_devant_puis_quitter(self):
        dossier = self.dossier
        # Three sizes, so that the screen tells which picture the sheet shows.
        for nom, taille in (('b.vlx', (50, 40)), ('c.bmp', (60, 44)), ('d.vlx', (70, 48))):
            images.ecrire_bmp_uni(os.path.join(dossier, nom), *taille, images.BLANC)
        originaux = {nom: lire(os.path.join(dossier, nom)) for nom in os.listdir(dossier)}

        with ecran_xvfb(*TAILLE_ECRAN) as ecran:
            seance, dessin = self.colorier(ecran, 'c.bmp')
            seance.cliquer_bouton('enregistrer')
            ecran.fenetre('^Enregistrer sous')
            ecran.saisir('^Enregistrer sous', os.path.join(dossier, 'a'))
            ecran.touche('Return')
            ecran.disparue('^Enregistrer sous')
            attendre(lambda: os.path.exists(os.path.join(dossier, 'a.BMP')), 'a.BMP écrit')
            ecran.touche('Escape')
            self.assertEqual(self.programme.fin(), 0, self.programme.journal())

        self.assertEqual(sorted(os.listdir(dossier)), ['a.BMP', 'b.vlx', 'c.bmp', 'd.vlx'])
        self.assertEqual(images.lire_bmp(os.path.join(dossier, 'a.BMP')), dessin, 'le dessin enregistré')
        for nom, octets in originaux.items():
            self.assertEqual(lire(os.path.join(dossier, nom)), octets, f'{nom} a changé')

    def test_ouvrir_une_autre_image_garde_le_coloriage(self):
        dossier = self.dossier
        images.ecrire_bmp_uni(os.path.join(dossier, 'a.vlx'), 50, 40, images.BLANC)
        images.ecrire_bmp_uni(os.path.join(dossier, 'b.bmp'), 60, 44, images.BLANC)

        with ecran_xvfb(*TAILLE_ECRAN) as ecran:
            seance, dessin = self.colorier(ecran, 'a.vlx')
            seance.cliquer_bouton('ouvrir')
            ecran.fenetre('^Ouvrir')
            ecran.saisir('^Ouvrir', os.path.join(dossier, 'b.bmp'))
            ecran.touche('Return')
            ecran.disparue('^Ouvrir')
            seance.attendre_feuille(images.lire_bmp(os.path.join(dossier, 'b.bmp')), 'la feuille montre b.bmp')
            self.assertEqual(images.lire_bmp(os.path.join(dossier, 'a.vlx')), dessin,
                             f'le dessin colorié ; dans le dossier : {sorted(os.listdir(dossier))}\n'
                             f'{self.programme.journal()}')
            ecran.touche('Escape')
            self.assertEqual(self.programme.fin(), 0, self.programme.journal())


def lire(chemin):
    with open(chemin, 'rb') as f:
        return f.read()


if __name__ == '__main__':
    DOSSIER_PROGRAMME = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
