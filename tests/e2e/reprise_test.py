"""A child's colouring outlives whatever ends the program. The program is
asked to end by a signal (as at a shutdown): a .vlx drawing is written back
and the program ends with status 0; another picture is left as it was and
the next start shows it coloured, asking at Escape whether to keep it. The
program is killed, or its X server goes, once the recovery copy is written:
the next start shows the colouring and Escape writes the drawing back. A
clean end leaves no copy behind.

    python3 reprise_test.py PROGRAM_FOLDER
"""
import os
import signal
import sys
import unittest

import images
from bureau import Programme, attendre, ecran_xvfb
from seance import Seance

DOSSIER_PROGRAMME = None
SWATCH = 2
TAILLE_ECRAN = (1024, 768)


class Reprise(unittest.TestCase):
    def setUp(self):
        self.programme = Programme(DOSSIER_PROGRAMME)
        self.addCleanup(self.programme.fermer)
        self.dossier = self.programme.chemin('dessins')
        os.makedirs(self.dossier)
        self.couleur = self.programme.couleurs()[SWATCH]

    def dessin(self, nom, largeur, hauteur):
        chemin = os.path.join(self.dossier, nom)
        images.ecrire_bmp_uni(chemin, largeur, hauteur, images.BLANC)
        return chemin

    def demarrer(self, ecran, image, *arguments):
        """Starts the program and waits until its sheet shows image."""
        seance = Seance(self.programme, ecran, *arguments)
        seance.attendre_feuille(image, delai=60)
        return seance

    def colorier(self, ecran, chemin):
        """Starts on chemin, colours it with one press and returns the
        picture the sheet then shows."""
        image = images.lire_bmp(chemin)
        seance = self.demarrer(ecran, image, chemin)
        seance.cliquer_pastille(SWATCH)
        seance.colorier(image, (10, 10), self.couleur, vlx=chemin.endswith('.vlx'))
        return image

    def terminer(self, signal_fin):
        self.programme.processus.send_signal(signal_fin)
        self.assertEqual(self.programme.fin(), 0, self.programme.journal())

    def test_signal_ecrit_un_dessin_vlx(self):
        for signal_fin in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
            with self.subTest(signal=signal_fin.name), ecran_xvfb(*TAILLE_ECRAN) as ecran:
                chemin = self.dessin('canard.vlx', 730, 460)
                colorie = self.colorier(ecran, chemin)
                self.terminer(signal_fin)
                self.assertEqual(images.lire_bmp(chemin), colorie)
                self.assertEqual(self.programme.copies_reprise(), [])

    def test_signal_garde_une_autre_image_pour_le_prochain_demarrage(self):
        chemin = self.dessin('photo.bmp', 60, 44)
        with open(chemin, 'rb') as f:
            original = f.read()
        with ecran_xvfb(*TAILLE_ECRAN) as ecran:
            colorie = self.colorier(ecran, chemin)
            self.terminer(signal.SIGTERM)
            with open(chemin, 'rb') as f:
                self.assertEqual(f.read(), original, 'une image qui n’est pas un .vlx n’est pas écrite sans un oui')
            self.assertEqual(len(self.programme.copies_reprise()), 1)

            self.demarrer(ecran, colorie)
            ecran.touche('Escape')
            ecran.fenetre('^Avertissement$')
            ecran.touche('Escape')  # "Non": the colouring is dropped
            self.assertEqual(self.programme.fin(), 0, self.programme.journal())
        with open(chemin, 'rb') as f:
            self.assertEqual(f.read(), original)
        self.assertEqual(self.programme.copies_reprise(), [])

    def test_arret_brutal_apres_la_copie(self):
        def serveur_arrete(ecran):
            ecran.fermer()
            self.programme.fin()

        for nom, interrompre in (('kill -9', lambda ecran: self.programme.tuer()),
                                 ('serveur X arrêté', serveur_arrete)):
            with self.subTest(nom):
                chemin = self.dessin(f'{nom}.vlx', 120, 90)
                ecran = ecran_xvfb(*TAILLE_ECRAN)
                try:
                    colorie = self.colorier(ecran, chemin)
                    attendre(lambda: any(n.endswith('.zrp') for n in self.programme.copies_reprise()),
                             'la copie de reprise')
                    interrompre(ecran)
                finally:
                    ecran.fermer()
                self.assertEqual(images.lire_bmp(chemin).pixel(10, 10), images.BLANC)
                with ecran_xvfb(*TAILLE_ECRAN) as ecran:
                    self.demarrer(ecran, colorie)
                    ecran.touche('Escape')
                    self.assertEqual(self.programme.fin(), 0, self.programme.journal())
                self.assertEqual(images.lire_bmp(chemin), colorie)
                self.assertEqual(self.programme.copies_reprise(), [])


if __name__ == '__main__':
    DOSSIER_PROGRAMME = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
