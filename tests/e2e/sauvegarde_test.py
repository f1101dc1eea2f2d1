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
from bureau import Ecran, Programme, attendre
from fenetre_principale import Disposition

DOSSIER_PROGRAMME = None
SWATCH = 2


class Sauvegarde(unittest.TestCase):
    def test_enregistrer_sous_un_nom_qui_passe_devant_puis_quitter(self):
        programme = Programme(DOSSIER_PROGRAMME)
        self.addCleanup(programme.fermer)
        dossier = programme.chemin('dessins')
        os.makedirs(dossier)
        # Three sizes, so that the screen tells which picture the sheet shows.
        for nom, taille in (('b.vlx', (50, 40)), ('c.bmp', (60, 44)), ('d.vlx', (70, 48))):
            images.ecrire_bmp_uni(os.path.join(dossier, nom), *taille, images.BLANC)
        originaux = {nom: lire(os.path.join(dossier, nom)) for nom in os.listdir(dossier)}
        couleur = tuple(images.lire_couleurs(os.path.join(DOSSIER_PROGRAMME, 'Zinnabel.col'))[SWATCH])

        taille = (1024, 768)
        disposition = Disposition(*taille)
        with Ecran(*taille) as ecran:
            programme.demarrer(ecran, os.path.join(dossier, 'c.bmp'))
            palette = ecran.fenetre('^Palette', delai=60)
            ecran.fenetre('^ZINNABEL$')
            dessin = images.lire_bmp(os.path.join(dossier, 'c.bmp'))
            attendre(lambda: disposition.montre_feuille(ecran.capture(), dessin, [palette]), 'la feuille montre c.bmp')

            ecran.cliquer(*disposition.pastille(palette, SWATCH))
            ecran.cliquer(*disposition.point_feuille(dessin, (10, 10)))
            images.remplir(dessin, 10, 10, couleur)
            attendre(lambda: disposition.montre_feuille(ecran.capture(), dessin, [palette]), 'la feuille est coloriée')

            ecran.cliquer(*disposition.bouton('enregistrer'))
            ecran.fenetre('^Enregistrer sous')
            ecran.saisir('^Enregistrer sous', os.path.join(dossier, 'a'))
            ecran.touche('Return')
            ecran.disparue('^Enregistrer sous')
            attendre(lambda: os.path.exists(os.path.join(dossier, 'a.BMP')), 'a.BMP écrit')
            ecran.touche('Escape')
            self.assertEqual(programme.fin(), 0, programme.journal())

        self.assertEqual(sorted(os.listdir(dossier)), ['a.BMP', 'b.vlx', 'c.bmp', 'd.vlx'])
        self.assertEqual(images.lire_bmp(os.path.join(dossier, 'a.BMP')), dessin, 'le dessin enregistré')
        for nom, octets in originaux.items():
            self.assertEqual(lire(os.path.join(dossier, nom)), octets, f'{nom} a changé')

    def test_ouvrir_une_autre_image_garde_le_coloriage(self):
        programme = Programme(DOSSIER_PROGRAMME)
        self.addCleanup(programme.fermer)
        dossier = programme.chemin('dessins')
        os.makedirs(dossier)
        images.ecrire_bmp_uni(os.path.join(dossier, 'a.vlx'), 50, 40, images.BLANC)
        images.ecrire_bmp_uni(os.path.join(dossier, 'b.bmp'), 60, 44, images.BLANC)
        couleur = tuple(images.lire_couleurs(os.path.join(DOSSIER_PROGRAMME, 'Zinnabel.col'))[SWATCH])

        taille = (1024, 768)
        disposition = Disposition(*taille)
        with Ecran(*taille) as ecran:
            programme.demarrer(ecran, os.path.join(dossier, 'a.vlx'))
            palette = ecran.fenetre('^Palette', delai=60)
            ecran.fenetre('^ZINNABEL$')
            dessin = images.lire_bmp(os.path.join(dossier, 'a.vlx'))
            attendre(lambda: disposition.montre_feuille(ecran.capture(), dessin, [palette]), 'la feuille montre a.vlx')

            ecran.cliquer(*disposition.pastille(palette, SWATCH))
            ecran.cliquer(*disposition.point_feuille(dessin, (10, 10)))
            images.remplir(dessin, 10, 10, couleur)
            attendre(lambda: disposition.montre_feuille(ecran.capture(), dessin, [palette]), 'la feuille est coloriée')

            ecran.cliquer(*disposition.bouton('ouvrir'))
            ecran.fenetre('^Ouvrir')
            ecran.saisir('^Ouvrir', os.path.join(dossier, 'b.bmp'))
            ecran.touche('Return')
            ecran.disparue('^Ouvrir')
            autre = images.lire_bmp(os.path.join(dossier, 'b.bmp'))
            attendre(lambda: disposition.montre_feuille(ecran.capture(), autre, [palette]), 'la feuille montre b.bmp')
            self.assertEqual(images.lire_bmp(os.path.join(dossier, 'a.vlx')), dessin, 'le dessin colorié')
            ecran.touche('Escape')
            self.assertEqual(programme.fin(), 0, programme.journal())


def lire(chemin):
    with open(chemin, 'rb') as f:
        return f.read()


if __name__ == '__main__':
    DOSSIER_PROGRAMME = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
