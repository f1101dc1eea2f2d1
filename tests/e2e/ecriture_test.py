"""Crash safety of the silent write: a large .vlx drawing, opened from the
command line, is coloured with one click and written back by the Right key;
the program is killed with SIGKILL at a random moment of that write, again
and again. The drawing file must always be the old file or the new one,
whole: never a mix, never cut short. The first write starts once the
recovery copy of the coloured drawing is written beside it, and removes that
copy.

    python3 ecriture_test.py PROGRAM_FOLDER
"""
import hashlib
import os
import random
import shutil
import sys
import time
import unittest

import images
from bureau import Programme, attendre, ecran_xvfb
from seance import Seance

DOSSIER_PROGRAMME = None
TAILLE = (8000, 6000)
ESSAIS = 20
ESSAIS_MIN = 5
DUREE_MAX = 75.0  # seconds for the kills past the first ESSAIS_MIN


def empreinte(chemin):
    h = hashlib.sha256()
    with open(chemin, 'rb') as f:
        while bloc := f.read(1 << 22):
            h.update(bloc)
    return h.hexdigest()


def descripteur_dans(pid, dossier):
    """The descriptor the process holds on a file of the folder (the new
    file being written, named or not yet), if any."""
    try:
        for fd in os.listdir(f'/proc/{pid}/fd'):
            try:
                if os.readlink(f'/proc/{pid}/fd/{fd}').startswith(dossier + os.sep):
                    return fd
            except OSError:
                pass
    except OSError:
        pass
    return None


def position(pid, fd):
    try:
        with open(f'/proc/{pid}/fdinfo/{fd}') as f:
            return int(f.readline().split()[1])
    except (OSError, IndexError, ValueError):
        return None


class EcritureInterrompue(unittest.TestCase):
    def setUp(self):
        self.programme = Programme(DOSSIER_PROGRAMME)
        self.addCleanup(self.programme.fermer)
        self.dossier = self.programme.chemin('grand')
        os.makedirs(self.dossier)
        self.dessin = os.path.join(self.dossier, 'grand.vlx')
        self.original = self.programme.chemin('grand-original.vlx')
        images.ecrire_bmp_uni(self.original, *TAILLE, images.BLANC)
        self.ecran = ecran_xvfb(1024, 768)
        self.addCleanup(self.ecran.fermer)

    def ecriture(self, apres_la_copie=False):
        """Starts the program on a fresh copy of the drawing, colours it and
        presses Right (once its recovery copy is written, if asked); returns
        the descriptor of the write once it began."""
        for nom in os.listdir(self.dossier):
            os.remove(os.path.join(self.dossier, nom))
        shutil.copyfile(self.original, self.dessin)
        ecran = self.ecran
        disposition = Seance(self.programme, ecran, self.dessin).disposition
        pid = self.programme.processus.pid
        x, y = disposition.milieu(tuple(v + 100 for v in disposition.origine_feuille(*TAILLE)))
        ecran.cliquer(x, y)
        attendre(lambda: ecran.capture().pixel(x, y) != images.BLANC, 'remplissage', delai=60)
        if apres_la_copie:
            attendre(lambda: any(n.endswith('.zrp') for n in self.programme.copies_reprise()), 'la copie de reprise',
                     delai=120)
        ecran.touche('Right')
        return attendre(lambda: descripteur_dans(pid, self.dossier), 'début de l’écriture', delai=60, pas=0.0005)

    def test_tuer_pendant_ecriture(self):
        ancien = empreinte(self.original)
        taille = os.path.getsize(self.original)
        self.ecriture(apres_la_copie=True)
        pid = self.programme.processus.pid
        attendre(lambda: descripteur_dans(pid, self.dossier) is None, 'fin de l’écriture', delai=120)
        attendre(lambda: not self.programme.copies_reprise(), 'la copie de reprise retirée')
        nouveau = empreinte(self.dessin)
        self.programme.tuer()
        self.assertNotEqual(nouveau, ancien)
        self.assertEqual(images.lire_bmp(self.dessin).pixel(0, 0), self.programme.couleurs()[0])

        fin = time.monotonic() + DUREE_MAX
        pendant = []
        # A loaded machine makes each start slower: the first kills are made
        # whatever they take, the rest while time is left.
        while len(pendant) < ESSAIS and (len(pendant) < ESSAIS_MIN or time.monotonic() < fin):
            fd = self.ecriture()
            pid = self.programme.processus.pid
            cible = random.uniform(0, taille)
            limite = time.monotonic() + 30
            while (p := position(pid, fd)) is not None and p < cible and time.monotonic() < limite:
                pass
            self.programme.tuer()
            pendant.append(p is not None and 0 < p < taille)
            vu = empreinte(self.dessin)
            self.assertIn(vu, (ancien, nouveau), f'arrêt {len(pendant)} : fichier ni ancien ni nouveau')
            self.assertEqual(os.listdir(self.dossier), ['grand.vlx'])
        print(f'{len(pendant)} arrêts, dont {sum(pendant)} au milieu de l’écriture', file=sys.stderr)
        self.assertGreaterEqual(len(pendant), ESSAIS_MIN)
        self.assertGreaterEqual(sum(pendant), len(pendant) // 2, 'trop peu d’arrêts au milieu de l’écriture')


if __name__ == '__main__':
    DOSSIER_PROGRAMME = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
