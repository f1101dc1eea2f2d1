"""A child's colouring outlives whatever ends the program. The program is
asked to end by a signal (as at a shutdown): a .vlx drawing is written back
and the program ends with status 0; another picture is left as it was and
the next start shows it coloured, asking at Escape whether to keep it. The
program is killed, or its X server goes, once the recovery copy is written:
the next start, with or without the drawing named, shows the colouring and
Escape writes the drawing back. A child colouring without a pause loses no
more than the last two seconds. An open that fails leaves the drawing
current, and two users on one shared drawing each keep their colouring. A
clean end leaves no copy behind.

    python3 reprise_test.py PROGRAM_FOLDER
"""
import os
import signal
import sys
import time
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

    def cases(self, nom, nombre):
        """A drawing of nombre boxes side by side, black lines between them;
        returns its path and the middle of each box."""
        largeur, hauteur, pas = 20 * nombre + 3, 40, 20
        image = images.Image(largeur, hauteur, [bytes(images.BLANC) * largeur] * hauteur)
        for x in range(0, largeur, pas):
            for y in range(hauteur):
                for dx in range(3):
                    image.fixer(x + dx, y, images.NOIR)
        chemin = os.path.join(self.dossier, nom)
        images.ecrire_bmp(chemin, image)
        return chemin, [(pas * i + pas // 2 + 1, hauteur // 2) for i in range(nombre)]

    def coloriees(self, ecran, seance, image, points):
        """How many of the boxes at points, from the first, the screen shows
        coloured."""
        capture = ecran.capture()
        n = 0
        for point in points:
            x, y = seance.disposition.point_feuille(image, point)
            if tuple(capture.lignes[y][3 * x:3 * x + 3]) != tuple(self.couleur):
                break
            n += 1
        return n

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

        for nom, interrompre, nomme in (('kill -9', lambda ecran: self.programme.tuer(), False),
                                        ('kill -9, puis le dessin nommé', lambda ecran: self.programme.tuer(), True),
                                        ('serveur X arrêté', serveur_arrete, False)):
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
                    # A double-click on the drawing names it, as the start without a name finds it.
                    self.demarrer(ecran, colorie, *([chemin] if nomme else []))
                    ecran.touche('Escape')
                    self.assertEqual(self.programme.fin(), 0, self.programme.journal())
                self.assertEqual(images.lire_bmp(chemin), colorie)
                self.assertEqual(self.programme.copies_reprise(), [])

    def test_un_enfant_qui_colorie_sans_pause_ne_perd_que_deux_secondes(self):
        chemin, points = self.cases('cases.vlx', 10)
        image = images.lire_bmp(chemin)
        with ecran_xvfb(*TAILLE_ECRAN) as ecran:
            seance = self.demarrer(ecran, image, chemin)
            seance.cliquer_pastille(SWATCH)
            debut = time.monotonic()
            vues = []
            for i, point in enumerate(points):
                # The child's pace: a box a second.
                time.sleep(max(0.0, debut + i - time.monotonic()))
                seance.colorier(image, point, self.couleur)
                vues.append(time.monotonic())
            coupure = time.monotonic()
            self.programme.tuer()
        # Every box the screen showed coloured two seconds before the cut (and
        # a moment for the disk) is in the copy.
        gardees = sum(1 for vue in vues if vue <= coupure - 2.5)
        self.assertGreaterEqual(gardees, 5, f'{vues} {coupure}')
        self.assertEqual(images.lire_bmp(chemin).pixel(*points[0]), images.BLANC)
        with ecran_xvfb(*TAILLE_ECRAN) as ecran:
            seance = Seance(self.programme, ecran)
            attendre(lambda: self.coloriees(ecran, seance, image, points) >= gardees,
                     f'la feuille montre les {gardees} premières cases coloriées')
            ecran.touche('Escape')
            self.assertEqual(self.programme.fin(), 0, self.programme.journal())
        ecrite = images.lire_bmp(chemin)
        for point in points[:gardees]:
            self.assertNotEqual(ecrite.pixel(*point), images.BLANC)

    def test_une_ouverture_ratee_garde_le_dessin_courant(self):
        chemin = self.dessin('canard.vlx', 120, 90)
        with ecran_xvfb(*TAILLE_ECRAN) as ecran:
            image = images.lire_bmp(chemin)
            seance = self.demarrer(ecran, image, chemin)
            seance.cliquer_bouton('ouvrir')
            ecran.fenetre('^Ouvrir')
            ecran.saisir('^Ouvrir', os.path.join(self.dossier, 'absent.vlx'))
            ecran.touche('Return')
            ecran.disparue('^Ouvrir')
            attendre(lambda: len(ecran.fenetres('^ZINNABEL$')) == 2, 'la boîte d’erreur')
            ecran.touche('Return')
            attendre(lambda: len(ecran.fenetres('^ZINNABEL$')) == 1, 'la boîte d’erreur fermée')
            seance.cliquer_pastille(SWATCH)
            seance.colorier(image, (10, 10), self.couleur)
            self.terminer(signal.SIGTERM)
        self.assertEqual(images.lire_bmp(chemin), image)
        self.assertEqual(self.programme.copies_reprise(), [])

    def test_deux_utilisateurs_sur_un_dessin_partage(self):
        chemin = self.dessin('chat.vlx', 120, 90)
        autre = Programme(DOSSIER_PROGRAMME)
        self.addCleanup(autre.fermer)
        blanc = images.lire_bmp(chemin)
        with ecran_xvfb(*TAILLE_ECRAN) as ecran, ecran_xvfb(*TAILLE_ECRAN) as ecran_autre:
            seance = self.demarrer(ecran, blanc, chemin)
            seance_autre = Seance(autre, ecran_autre, chemin)
            seance_autre.attendre_feuille(blanc, delai=60)
            premier, second = blanc.copie(), blanc.copie()
            seance.cliquer_pastille(SWATCH)
            seance.colorier(premier, (10, 10), self.couleur)
            seance_autre.cliquer_pastille(SWATCH + 1)
            seance_autre.colorier(second, (60, 45), autre.couleurs()[SWATCH + 1])
            ecran.touche('Escape')
            self.assertEqual(self.programme.fin(), 0, self.programme.journal())
            ecran_autre.touche('Escape')
            self.assertEqual(autre.fin(), 0, autre.journal())
        self.assertEqual(images.lire_bmp(chemin), premier)
        self.assertEqual(images.lire_bmp(os.path.join(self.dossier, 'chat (2).vlx')), second,
                         'le second coloriage est à côté, le premier n’est pas écrasé')


if __name__ == '__main__':
    DOSSIER_PROGRAMME = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
