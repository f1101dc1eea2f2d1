"""Printing to a real print queue: a CUPS server of the test's own (its
settings, spool and logs in a temporary folder, listening on a socket there
only, so that a CUPS server of the machine is neither needed nor touched)
with a cups-pdf queue as its default printer. A drawing is coloured and
printed from the program's print dialog in three copies; the PDF the queue
writes shows the picture as the print to a PDF file does, once per copy: a
landscape page, the picture at 3200 x 2400 printer pixels at 300 dots per
inch.

cupsd runs its backends as root only when it runs as root itself, and
cups-pdf reads its settings from /etc/cups only: the test needs root (as the
test suite has in CI) and is skipped otherwise, as it is when CUPS or
cups-pdf is not installed.

    python3 impression_test.py PROGRAM_FOLDER
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import images
from bureau import Delai, Programme, arreter, attendre, ecran_xvfb, executer_tests
from seance import Seance
from page import verifier_page

DOSSIER_PROGRAMME = None
SWATCH = 2
FILE = 'ZinnaPDF'
PILOTE = '/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd'
DORSAL = '/usr/lib/cups/backend/cups-pdf'
COPIES = 3
# The print dialog at 1024 x 768: folded, it is no higher than this; unfolded,
# a blank of the copies box is at this place from its top right corner.
HAUTEUR_REPLIEE = 300
CHAMP_COPIES = (-89, 279)


class ServeurCups:
    """cupsd in the foreground on a socket of its own, with one cups-pdf
    queue set as the default printer. cups-pdf takes its settings from
    /etc/cups/cups-pdf-NAME.conf for a queue whose address is
    cups-pdf:/NAME: a file of that name points its output to the temporary
    folder, and goes when the server stops."""

    def __init__(self):
        raison = self.raison_de_sauter()
        if raison:
            raise unittest.SkipTest(raison)
        self.dossier = tempfile.mkdtemp(prefix='zinna-cups-')
        # The filters run as the lp user: they must be able to go through.
        os.chmod(self.dossier, 0o755)
        self.socket = self.chemin('cups.sock')
        self.sortie = self.chemin('pdf')
        self.instance = f'zinna{os.getpid()}'
        self.reglages_pdf = f'/etc/cups/cups-pdf-{self.instance}.conf'
        self.processus = None
        try:
            self.ecrire_reglages()
            with open(self.chemin('cupsd.txt'), 'wb') as journal:
                self.processus = subprocess.Popen(
                    ['cupsd', '-f', '-c', self.chemin('etc', 'cupsd.conf'), '-s', self.chemin('etc', 'cups-files.conf')],
                    stdout=journal, stderr=subprocess.STDOUT)
            try:
                attendre(self.pret, 'cupsd répond', delai=30)
            except Delai:
                raise unittest.SkipTest(f'cupsd ne démarre pas ici : {self.journal()}') from None
            self.lpadmin('-p', FILE, '-E', '-v', f'cups-pdf:/{self.instance}', '-P', PILOTE)
            self.lpadmin('-d', FILE)
        except BaseException:
            self.fermer()
            raise

    @staticmethod
    def raison_de_sauter():
        if os.geteuid() != 0:
            return 'la file d’impression cups-pdf demande root (cupsd, /etc/cups)'
        manquants = [nom for nom in ('cupsd', 'lpadmin', 'lpstat') if not shutil.which(nom)]
        manquants += [chemin for chemin in (DORSAL, PILOTE) if not os.path.exists(chemin)]
        if manquants:
            return f'CUPS ou cups-pdf manque : {", ".join(manquants)}'
        return None

    def chemin(self, *parties):
        return os.path.join(self.dossier, *parties)

    def ecrire_reglages(self):
        for nom in ('etc', 'spool', 'cache', 'etat', 'journaux', 'pdf'):
            os.makedirs(self.chemin(nom), mode=0o755)
        with open(self.chemin('etc', 'cupsd.conf'), 'w') as f:
            f.write(f'Listen {self.socket}\n'
                    'LogLevel info\nBrowsing No\nWebInterface No\nDefaultAuthType None\n'
                    '<Location />\n  Order allow,deny\n  Allow all\n</Location>\n'
                    '<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n')
        with open(self.chemin('etc', 'cups-files.conf'), 'w') as f:
            f.write(f'ServerRoot {self.chemin("etc")}\n'
                    f'RequestRoot {self.chemin("spool")}\n'
                    f'TempDir {self.chemin("spool")}\n'
                    f'CacheDir {self.chemin("cache")}\n'
                    f'StateDir {self.chemin("etat")}\n'
                    f'AccessLog {self.chemin("journaux", "access_log")}\n'
                    f'ErrorLog {self.chemin("journaux", "error_log")}\n'
                    f'PageLog {self.chemin("journaux", "page_log")}\n')
        with open(self.reglages_pdf, 'w') as f:
            f.write(f'Out {self.sortie}\nAnonDirName {self.sortie}\n'
                    f'Spool {self.chemin("spool", "cups-pdf")}\nLog {self.chemin("journaux")}\nGrp root\n')

    def environnement(self):
        return {**os.environ, 'CUPS_SERVER': self.socket}

    def commande(self, *arguments):
        return subprocess.run(arguments, env=self.environnement(), capture_output=True, text=True, timeout=30)

    def lpadmin(self, *arguments):
        resultat = self.commande('lpadmin', *arguments)
        if resultat.returncode != 0:
            raise AssertionError(f'lpadmin {" ".join(arguments)} : {resultat.stderr}')

    def pret(self):
        if self.processus.poll() is not None:
            raise unittest.SkipTest(f'cupsd s’est arrêté ({self.processus.returncode}) : {self.journal()}')
        # lpstat -r succeeds whether or not the scheduler answers: its words
        # tell, in the C locale.
        if not os.path.exists(self.socket):
            return False
        resultat = subprocess.run(['lpstat', '-r'], env={**self.environnement(), 'LC_ALL': 'C'},
                                  capture_output=True, text=True, timeout=30)
        return resultat.stdout.strip() == 'scheduler is running'

    def travaux_finis(self):
        """The queue's jobs that are done, as lpstat lists them."""
        return self.commande('lpstat', '-W', 'completed', '-o', FILE).stdout.split('\n')[:-1]

    def pdf_ecrits(self):
        return [os.path.join(self.sortie, nom) for nom in os.listdir(self.sortie) if nom.endswith('.pdf')]

    def journal(self):
        morceaux = []
        for nom in (self.chemin('cupsd.txt'), self.chemin('journaux', 'error_log'),
                    self.chemin('journaux', f'cups-pdf-{FILE}_log')):
            if os.path.exists(nom):
                with open(nom, errors='replace') as f:
                    morceaux.append(''.join(f.readlines()[-15:]))
        return '\n'.join(morceaux)

    def fermer(self):
        if self.processus:
            arreter(self.processus)
        if os.path.exists(self.reglages_pdf):
            os.remove(self.reglages_pdf)
        shutil.rmtree(self.dossier, ignore_errors=True)


def case_des_copies(ecran, champ):
    """The pixels of the copies box, left of champ, where its number shows."""
    capture = ecran.capture()
    return [capture.lignes[y][3 * (champ[0] - 80):3 * champ[0]] for y in range(champ[1] - 7, champ[1] + 8)]


def case_des_copies_prete(ecran):
    """The middle of the copies box once the dialog has grown to show its
    options, stands still and shows the box's white there; else None."""
    def ouverte():
        return next((g for g in ecran.fenetres('^Imprimer') if g[3] > HAUTEUR_REPLIEE), None)

    avant = ouverte()
    if avant is None:
        return None
    x, y, largeur, _ = avant
    champ = (x + largeur + CHAMP_COPIES[0], y + CHAMP_COPIES[1])
    blanche = ecran.capture().pixel(*champ) == images.BLANC
    return champ if blanche and ouverte() == avant else None


class Impression(unittest.TestCase):
    def test_imprimer_sur_une_file_cups_pdf(self):
        cups = ServeurCups()
        self.addCleanup(cups.fermer)
        programme = Programme(DOSSIER_PROGRAMME)
        self.addCleanup(programme.fermer)
        programme.variables['CUPS_SERVER'] = cups.socket

        dessin = programme.premier_dessin()
        _, point = images.zones(dessin, 400)[0]
        couleur = programme.couleurs()[SWATCH]

        with ecran_xvfb(1024, 768) as ecran:
            seance = Seance(programme, ecran)
            seance.attendre_feuille(dessin)
            seance.cliquer_pastille(SWATCH)
            seance.colorier(dessin, point, couleur)

            # The queue is the default printer: the dialog opens on it. Its
            # options open with Alt+O; three copies are typed in their box.
            seance.cliquer_bouton('imprimer')
            ecran.fenetre('^Imprimer')
            ecran.clavier('^Imprimer')
            ecran.touche('alt+o')
            # The window grows, is placed again, then draws its options: the
            # box is there once its white shows where the window stays.
            champ = attendre(lambda: case_des_copies_prete(ecran), 'la case des copies')
            ecran.cliquer(*champ)
            un = case_des_copies(ecran, champ)
            ecran.touche('ctrl+a', str(COPIES))
            attendre(lambda: case_des_copies(ecran, champ) != un, 'la case montre les copies tapées')
            ecran.touche('Return')
            ecran.disparue('^Imprimer')
            try:
                attendre(cups.travaux_finis, 'la file a imprimé la page', delai=120)
            except Delai as erreur:
                raise Delai(f'{erreur}\n{cups.journal()}\n{programme.journal()}') from None
            ecran.touche('Escape')
            self.assertEqual(programme.fin(), 0, programme.journal())

        pdf, = cups.pdf_ecrits()
        verifier_page(self, pdf, dessin, point, couleur, feuille_en_hauteur=True, pages=COPIES)


if __name__ == '__main__':
    DOSSIER_PROGRAMME = os.path.abspath(sys.argv.pop(1))
    executer_tests()
