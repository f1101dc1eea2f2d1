"""What a child hears, recorded: a sound server of the test's own (PulseAudio
with a null output, run as whoever runs the test, root included, with no
system session) takes the program's sound, and the output's monitor is
recorded while a child chooses a colour. The colour is heard within a
second; with Voix=non and Sons=non in the adult's settings nothing is heard,
while a file played into the same output is. In the children's window, the
name of the child whose animal takes the keyboard is heard.

    python3 voix_test.py PROGRAM_FOLDER
"""
import array
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest

import images
from bureau import Programme, arreter, attendre, ecran_xvfb, executer_tests
from seance import Seance

DOSSIER_PROGRAMME = None
SORTIE = 'zinna'
FREQUENCE = 16000  # samples a second of the recording, mono, 16 bits
SEUIL = 300  # a sample louder than this is heard; the null output gives 0
SWATCH = 3


class ServeurSon:
    """A PulseAudio server in a temporary folder, with one null output and a
    socket that takes any client of this machine. Its own runtime and state
    folders and no configuration script (-n): nothing of a user's session or
    of the system's is used, so it runs the same as root (where it only warns)
    and as any user."""

    def __init__(self):
        self.dossier = tempfile.mkdtemp(prefix='zinna-son-')
        os.chmod(self.dossier, 0o700)
        self.socket = os.path.join(self.dossier, 'native')
        # No D-Bus either: without a bus to reach (none there, none to start
        # for want of a display) the server only warns and goes on.
        self.env = {k: v for k, v in os.environ.items() if k not in ('DISPLAY', 'WAYLAND_DISPLAY')}
        self.env.update(HOME=self.dossier, PULSE_RUNTIME_PATH=self.dossier, PULSE_STATE_PATH=self.dossier,
                        XDG_RUNTIME_DIR=self.dossier, PULSE_SERVER='unix:' + self.socket,
                        DBUS_SESSION_BUS_ADDRESS='unix:path=' + os.path.join(self.dossier, 'pas-de-bus'))
        with open(os.path.join(self.dossier, 'journal.txt'), 'wb') as journal:
            self.processus = subprocess.Popen(
                ['pulseaudio', '--daemonize=no', '--exit-idle-time=-1', '-n', '--use-pid-file=no',
                 '--disable-shm=yes', '--realtime=no', '--high-priority=no', '--log-target=stderr',
                 '-L', f'module-null-sink sink_name={SORTIE}',
                 '-L', f'module-native-protocol-unix socket={self.socket} auth-anonymous=1'],
                env=self.env, stdout=subprocess.DEVNULL, stderr=journal)
        try:
            attendre(lambda: self.processus.poll() is not None or subprocess.run(
                ['pactl', 'info'], env=self.env, capture_output=True, timeout=10).returncode == 0,
                'le serveur de son répond')
            if self.processus.poll() is not None:
                raise RuntimeError('pulseaudio : ' + self.journal())
        except BaseException:
            self.fermer()
            raise

    def variables(self):
        """What a client needs to play into the null output."""
        return {'PULSE_SERVER': self.env['PULSE_SERVER'], 'PULSE_RUNTIME_PATH': self.dossier}

    def journal(self):
        with open(os.path.join(self.dossier, 'journal.txt'), errors='replace') as f:
            return f.read()

    def fermer(self):
        arreter(self.processus, 10)
        shutil.rmtree(self.dossier, ignore_errors=True)


class Enregistrement:
    """The null output's monitor recorded as it plays: each block read, with
    the moment it arrived."""

    def __init__(self, serveur):
        self.processus = subprocess.Popen(
            ['parec', '-d', f'{SORTIE}.monitor', '--raw', '--format=s16le', f'--rate={FREQUENCE}',
             '--channels=1', '--latency-msec=20'],
            env=serveur.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.blocs = []  # (moment, samples)
        self.verrou = threading.Lock()
        self.lecteur = threading.Thread(target=self.lire, daemon=True)
        self.lecteur.start()
        attendre(lambda: self.echantillons_depuis(0) > 0, 'l’enregistrement commence')

    def lire(self):
        reste = b''
        while True:
            octets = self.processus.stdout.read1(4096)
            if not octets:
                return
            octets, reste = reste + octets, b''
            if len(octets) % 2:
                octets, reste = octets[:-1], octets[-1:]
            echantillons = array.array('h', octets)
            with self.verrou:
                self.blocs.append((time.monotonic(), echantillons))

    def depuis(self, moment):
        with self.verrou:
            return [e for m, e in self.blocs if m >= moment]

    def echantillons_depuis(self, moment):
        return sum(len(e) for e in self.depuis(moment))

    def entendu_depuis(self, moment):
        return any(abs(v) > SEUIL for e in self.depuis(moment) for v in e)

    def attendre_son(self, moment, delai, message):
        attendre(lambda: self.entendu_depuis(moment), message, delai, pas=0.01)

    def silence(self, moment, secondes):
        """Waits until the recording holds secondes of sound since moment and
        tells whether it was all silent."""
        attendre(lambda: self.echantillons_depuis(moment) >= secondes * FREQUENCE,
                 f'{secondes} s enregistrées', 20 + secondes)
        return not self.entendu_depuis(moment)

    def attendre_calme(self, secondes, message):
        """Waits until what was recorded over the last secondes is silent."""
        def calme():
            recents = self.depuis(time.monotonic() - secondes)
            return sum(map(len, recents)) >= secondes * FREQUENCE / 2 and not any(
                abs(v) > SEUIL for e in recents for v in e)
        attendre(calme, message, 30)

    def fermer(self):
        arreter(self.processus, 10)
        self.lecteur.join(10)
        self.processus.stdout.close()


class Voix(unittest.TestCase):
    def setUp(self):
        if not shutil.which('pulseaudio') or not shutil.which('parec'):
            self.skipTest('pulseaudio et parec manquent')
        self.serveur = ServeurSon()
        self.addCleanup(self.serveur.fermer)
        self.enregistrement = Enregistrement(self.serveur)
        self.addCleanup(self.enregistrement.fermer)
        self.programme = Programme(DOSSIER_PROGRAMME)
        self.addCleanup(self.programme.fermer)
        self.programme.variables.update(self.serveur.variables())
        self.dessin = self.programme.chemin('classe', 'page.vlx')
        os.makedirs(os.path.dirname(self.dessin))
        images.ecrire_bmp_uni(self.dessin, 730, 460, images.BLANC)

    def regler(self, *lignes):
        """The adult's settings file, with the class's drawing."""
        self.programme.regler(f'Dessins={os.path.dirname(self.dessin)}', *lignes)

    def demarrer(self, ecran):
        image = images.lire_bmp(self.dessin)
        seance = Seance(self.programme, ecran)
        seance.attendre_feuille(image, delai=60)
        return seance, image

    def test_la_couleur_choisie_s_entend(self):
        self.regler()
        with ecran_xvfb(1024, 768) as ecran:
            seance, _ = self.demarrer(ecran)
            self.assertTrue(self.enregistrement.silence(time.monotonic(), 0.2), 'silence before the choice')
            seance.cliquer_pastille(SWATCH)
            self.enregistrement.attendre_son(time.monotonic(), 1.0, 'la couleur choisie s’entend')

    def test_sans_voix_ni_sons_rien_ne_s_entend(self):
        self.regler('Voix=non', 'Sons=non')
        with ecran_xvfb(1024, 768) as ecran:
            debut = time.monotonic()
            seance, image = self.demarrer(ecran)
            seance.cliquer_pastille(SWATCH)
            seance.colorier(image, (100, 100), self.programme.couleurs()[SWATCH])
            self.assertTrue(self.enregistrement.silence(debut, time.monotonic() - debut + 1.5),
                            'nothing heard from the start to a second and a half after the fill')
            # The recording hears what plays into the output.
            apres = time.monotonic()
            subprocess.run(['paplay', '-d', SORTIE, os.path.join(self.programme.dossier, 'Voix', 'rouge.wav')],
                           env=self.serveur.env, check=True, timeout=30)
            self.enregistrement.attendre_son(apres, 5.0, 'un fichier joué s’entend')

    def test_le_prenom_de_l_enfant_s_entend(self):
        """The children's window says the name of the child whose animal
        takes the keyboard; the computer says it, once, into the user's
        cache."""
        self.regler('Enfants=Léa;Tom')
        cache = self.programme.chemin('maison', '.cache', 'zinnabel', 'Voix', 'Enfants')
        with ecran_xvfb(800, 600) as ecran:
            self.programme.demarrer(ecran)
            ecran.clavier('^ZINNABEL$', delai=60)
            attendre(lambda: os.path.isfile(os.path.join(cache, 'Léa.wav')), 'le prénom du premier enfant gardé')
            self.enregistrement.attendre_calme(0.3, 'le premier prénom dit')
            moment = time.monotonic()
            ecran.touche('Right')
            self.enregistrement.attendre_son(moment, 5.0, 'le prénom du second enfant s’entend')
            self.assertTrue(os.path.isfile(os.path.join(cache, 'Tom.wav')))


if __name__ == '__main__':
    DOSSIER_PROGRAMME = os.path.abspath(sys.argv.pop(1))
    executer_tests()
