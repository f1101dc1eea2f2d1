"""A Wayland session: weston in headless mode (drawn by the CPU, so no
graphics card is needed), with XWayland for the programs that speak X.
The program is started as a desktop would start it, with no Qt platform
chosen. With WAYLAND_DISPLAY and DISPLAY both set it runs through XWayland:
its main window and palette window are X windows, the drawing shows, and
Escape typed on the X display quits it. With WAYLAND_DISPLAY alone it runs
on Wayland itself, in a maximised window (a full-screen one would hide the
palette window, which no Wayland client can place above it): the drawing
shows in it, and so does the palette window with its swatches; with no input
device in a headless compositor, it is ended by a signal there. On a
1920 x 1080 screen there, the program takes its scale from the window the
compositor gives it below its panel, and its backdrop shows whole. Weston places the X windows
itself, whatever place they ask for, so the palette window's place is not
checked here.

The test is skipped where weston, XWayland or Qt's Wayland platform is
missing, or where weston cannot start.

    python3 wayland_test.py PROGRAM_FOLDER
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import unittest

import images
from bureau import Delai, Ecran, Programme, arreter, attendre, executer_tests
from fenetres import PAS_PASTILLES, Disposition, montre

DOSSIER_PROGRAMME = None
TAILLE = (1024, 768)
GREFFON_WAYLAND = '/usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqwayland-generic.so'


def pastilles_visibles(capture, couleurs, pas=PAS_PASTILLES):
    """Somewhere on the screen, the palette window's first swatches side by
    side: one pixel of each colour, `pas` pixels apart on one row."""
    premiere = bytes(couleurs[0])
    for y, ligne in enumerate(capture.lignes):
        x = ligne.find(premiere)
        while x >= 0:
            if x % 3 == 0 and all(capture.lignes[y][x + 3 * pas * k:x + 3 * pas * k + 3] == bytes(c)
                                  for k, c in enumerate(couleurs)):
                return True
            x = ligne.find(premiere, x + 1)
    return False


class Weston:
    """weston on a socket of its own in a temporary folder, with XWayland
    started by weston at the first X client. Its screen is read back with
    weston-screenshooter, which weston allows when started with --debug."""

    def __init__(self, largeur, hauteur):
        manquants = [nom for nom in ('weston', 'Xwayland', 'weston-screenshooter') if not shutil.which(nom)]
        manquants += [chemin for chemin in (GREFFON_WAYLAND,) if not os.path.exists(chemin)]
        if manquants:
            raise unittest.SkipTest(f'weston, XWayland ou Qt pour Wayland manque : {", ".join(manquants)}')
        self.largeur, self.hauteur = largeur, hauteur
        self.temporaire = tempfile.TemporaryDirectory(prefix='zinna-weston-')
        self.runtime = self.chemin('runtime')
        os.makedirs(self.runtime, mode=0o700)
        self.socket = os.path.join(self.runtime, 'wayland-zinna')
        self.processus = subprocess.Popen(
            ['weston', '--backend=headless-backend.so', '--use-pixman', '--debug', '--xwayland', '--idle-time=0',
             '--socket=wayland-zinna', f'--width={largeur}', f'--height={hauteur}', f'--log={self.chemin("weston.txt")}'],
            env={**self.environnement(), 'XDG_RUNTIME_DIR': self.runtime},
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            self.display = attendre(self.display_xwayland, 'weston écoute', delai=30)
        except Delai:
            self.fermer()
            raise unittest.SkipTest(f'weston ne démarre pas ici : {self.journal()}') from None
        except BaseException:
            self.fermer()
            raise

    def chemin(self, *parties):
        return os.path.join(self.temporaire.name, *parties)

    @staticmethod
    def environnement():
        return {k: v for k, v in os.environ.items() if not k.startswith(('WAYLAND_', 'XDG_')) and k != 'DISPLAY'}

    def journal(self):
        try:
            with open(self.chemin('weston.txt'), errors='replace') as f:
                return ''.join(f.readlines()[-15:])
        except OSError:
            return ''

    def display_xwayland(self):
        """The X display weston offers, once its socket is there too."""
        if self.processus.poll() is not None:
            raise Delai(f'weston s’est arrêté ({self.processus.returncode})')
        trouve = re.search(r'xserver listening on display (:\d+)', self.journal())
        return trouve.group(1) if trouve and os.path.exists(self.socket) else None

    def ecran(self):
        """Weston's X display, seen through the same eyes and hands as an
        Xvfb screen; weston owns it."""
        return Ecran(self.display, self.largeur, self.hauteur)

    def capture(self):
        """The compositor's screen, as weston-screenshooter saves it; None
        when it saved nothing."""
        dossier = tempfile.mkdtemp(dir=self.temporaire.name)
        subprocess.run(['weston-screenshooter'], cwd=dossier, env={**self.environnement(), 'WAYLAND_DISPLAY': self.socket},
                       capture_output=True, timeout=20)
        noms = os.listdir(dossier)
        octets = subprocess.run(['convert', os.path.join(dossier, noms[0]), '-depth', '8', 'rgb:-'],
                                capture_output=True, check=True, timeout=20).stdout if noms else None
        shutil.rmtree(dossier)
        if octets is None:
            return None
        pas = 3 * self.largeur
        return images.Image(self.largeur, self.hauteur, [octets[y * pas:(y + 1) * pas] for y in range(self.hauteur)])

    def fermer(self):
        arreter(self.processus)
        self.temporaire.cleanup()

    def __enter__(self):
        return self

    def __exit__(self, *erreur):
        self.fermer()


class ProgrammeSousWayland(Programme):
    """The program as a Wayland session starts it: no Qt platform chosen,
    the compositor's socket named, and an X display only when given."""

    def __init__(self, dossier_programme, weston, avec_x):
        super().__init__(dossier_programme)
        self.weston, self.avec_x = weston, avec_x

    def environnement(self, ecran):
        env = super().environnement(ecran)
        del env['QT_QPA_PLATFORM']
        if not self.avec_x:
            del env['DISPLAY']
        env.update(WAYLAND_DISPLAY=self.weston.socket, XDG_SESSION_TYPE='wayland')
        return env


class SessionWayland(unittest.TestCase):
    def setUp(self):
        self.weston = Weston(*TAILLE)
        self.addCleanup(self.weston.fermer)
        self.ecran = self.weston.ecran()

    def demarrer(self, avec_x):
        programme = ProgrammeSousWayland(DOSSIER_PROGRAMME, self.weston, avec_x)
        self.addCleanup(programme.fermer)
        programme.demarrer(self.ecran)
        return programme

    def le_dessin_se_montre(self, programme, palette):
        """The drawing shows, but where weston's frame and shadow around the
        palette window cover it."""
        dessin = programme.premier_dessin()
        disposition = Disposition(*TAILLE)
        x, y, largeur, hauteur = palette
        autour = (x - 40, y - 40, largeur + 80, hauteur + 80)
        try:
            attendre(lambda: (capture := self.weston.capture()) is not None
                     and disposition.montre_feuille(capture, dessin, [autour]),
                     'l’écran de weston montre le dessin', 60)
        except Delai as erreur:
            raise Delai(f'{erreur}\n{programme.journal()}') from None

    def test_par_xwayland_quand_il_est_la(self):
        programme = self.demarrer(avec_x=True)
        ecran = self.ecran
        palette = ecran.fenetre('^Palette', delai=60)
        self.assertEqual(palette[2:], Disposition(*TAILLE).taille_palette())
        attendre(lambda: ecran.fenetres('^ZINNABEL$') == [(0, 0, *TAILLE)], 'la fenêtre principale, fenêtre X')
        self.le_dessin_se_montre(programme, palette)
        # Without input devices weston gives no window the X input focus, and
        # XWayland does not take pointer moves from xdotool: the key is sent
        # to the main window itself.
        principale, = ecran.identifiants('^ZINNABEL$')
        ecran.xdotool('key', '--window', principale, 'Escape')
        self.assertEqual(programme.fin(), 0, programme.journal())

    def test_sur_wayland_seul(self):
        programme = self.demarrer(avec_x=False)
        dessin = programme.premier_dessin()
        # The compositor places the maximised window below its panel: the
        # drawing's top rows (above where the palette window may stand) are
        # looked for a little lower than in a full-screen window. The
        # program is scaled by the window's own height, which the panel
        # leaves too small for 1.25 on this screen.
        haut = images.Image(dessin.largeur, 40, dessin.lignes[:40])
        ox, oy = Disposition(*TAILLE, echelle=1).origine_feuille(dessin.largeur, dessin.hauteur)
        couleurs = programme.couleurs()

        def montre_tout(capture):
            return (any(montre(capture, haut, (ox, oy + decalage)) for decalage in range(0, 120))
                    and pastilles_visibles(capture, couleurs[:8]))
        try:
            attendre(lambda: (capture := self.weston.capture()) is not None and montre_tout(capture),
                     'l’écran de weston montre le dessin et la palette', 60)
        except Delai as erreur:
            raise Delai(f'{erreur}\n{programme.journal()}') from None
        # Asked to end by a signal, the program keeps the work and ends well.
        programme.processus.send_signal(signal.SIGTERM)
        self.assertEqual(programme.fin(), 0, programme.journal())


class GrandEcranWayland(unittest.TestCase):
    """On Wayland alone at 1920 x 1080 the compositor's panel leaves the
    maximised window too low for the scale the screen alone would give
    (1.75): the program takes its scale and place from the window, and the
    backdrop shows whole, the window's black below it."""

    def test_echelle_de_la_fenetre(self):
        weston = Weston(1920, 1080)
        self.addCleanup(weston.fermer)
        programme = ProgrammeSousWayland(DOSSIER_PROGRAMME, weston, avec_x=False)
        self.addCleanup(programme.fermer)
        programme.demarrer(weston.ecran())

        def fond_entier(capture):
            """Down a column near the backdrop's left edge at 1.5: the panel,
            the window's black, at least 890 rows of backdrop (600 at 1.5
            less rounding), then black again above the screen's bottom."""
            colonne = [capture.pixel(370, y) != (0, 0, 0) for y in range(capture.hauteur)]
            if False not in colonne:
                return False
            sous_le_panneau = colonne.index(False)
            if True not in colonne[sous_le_panneau:]:
                return False
            haut = colonne.index(True, sous_le_panneau)
            bas = max(y for y, vu in enumerate(colonne) if vu)
            return bas < capture.hauteur - 10 and bas - haut + 1 >= 890 and all(colonne[haut:bas + 1])
        try:
            attendre(lambda: (capture := weston.capture()) is not None and fond_entier(capture),
                     'le fond entier sur l’écran de weston', 60)
        except Delai as erreur:
            raise Delai(f'{erreur}\n{programme.journal()}') from None
        programme.processus.send_signal(signal.SIGTERM)
        self.assertEqual(programme.fin(), 0, programme.journal())


if __name__ == '__main__':
    DOSSIER_PROGRAMME = os.path.abspath(sys.argv.pop(1))
    executer_tests()
