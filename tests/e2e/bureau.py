"""A desk for the end-to-end tests: an X server of a chosen size started on a
free display, the program run from a copy of its folder with its own
settings and runtime folders, and a person's hands on it (xdotool pointer and
keys) and eyes (screen captures). Every wait polls for a window, a pixel, a
file or a process, with a deadline; none sleeps blindly. Text goes into a
field in one piece, through the clipboard, and is read back before going on.
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

from images import Image, lire_bmp, lire_couleurs


class Delai(AssertionError):
    pass


def attendre(condition, message, delai=20.0, pas=0.05):
    """Polls condition until it gives a true value, which is returned."""
    fin = time.monotonic() + delai
    while True:
        resultat = condition()
        if resultat:
            return resultat
        if time.monotonic() > fin:
            raise Delai(f'délai dépassé : {message}')
        time.sleep(pas)


def arreter(processus, delai=20.0):
    """Asks a process to end (SIGTERM) and waits for it; kills it if it is
    still there after delai seconds."""
    if processus.poll() is not None:
        return
    processus.terminate()
    try:
        processus.wait(delai)
    except subprocess.TimeoutExpired:
        processus.kill()
        processus.wait(10)


class Xvfb:
    """An Xvfb server of the given size and depth, on the display it picks."""

    def __init__(self, largeur, hauteur, profondeur=24):
        lecture, ecriture = os.pipe()
        self.serveur = subprocess.Popen(
            ['Xvfb', '-displayfd', str(ecriture), '-screen', '0', f'{largeur}x{hauteur}x{profondeur}',
             '-nolisten', 'tcp', '-noreset'],
            pass_fds=(ecriture,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(ecriture)
        with os.fdopen(lecture) as f:
            numero = f.readline().strip()
        if not numero:
            self.serveur.wait(5)
            raise RuntimeError(f'Xvfb refuse l’écran {largeur}x{hauteur}x{profondeur}')
        self.display = ':' + numero

    def fermer(self):
        arreter(self.serveur, 10)


class Ecran:
    """A person's eyes and hands on an X display of the given size, whoever
    serves it. The server given as serveur belongs to the screen and stops
    when it is closed."""

    def __init__(self, display, largeur, hauteur, serveur=None):
        self.display, self.largeur, self.hauteur, self.serveur = display, largeur, hauteur, serveur

    def fermer(self):
        if self.serveur:
            self.serveur.fermer()
            self.serveur = None

    def __enter__(self):
        return self

    def __exit__(self, *erreur):
        self.fermer()

    def xdotool(self, *arguments):
        return subprocess.run(['xdotool', *map(str, arguments)], env={**os.environ, 'DISPLAY': self.display},
                              capture_output=True, text=True, timeout=20).stdout

    def identifiants(self, titre):
        """The ids of the visible windows whose title matches."""
        return self.xdotool('search', '--onlyvisible', '--name', titre).split()

    def geometrie(self, identifiant):
        """Where a window's own area is on the screen, as (x, y, width,
        height), or None once it is gone. xwininfo, since xdotool counts a
        window manager's frame offset twice."""
        sortie = subprocess.run(['xwininfo', '-display', self.display, '-id', str(identifiant)],
                                capture_output=True, text=True, timeout=20).stdout
        valeurs = dict(ligne.strip().split(':', 1) for ligne in sortie.splitlines() if ':' in ligne)
        cles = ('Absolute upper-left X', 'Absolute upper-left Y', 'Width', 'Height')
        return tuple(int(valeurs[k]) for k in cles) if all(k in valeurs for k in cles) else None

    def fenetres(self, titre):
        """The visible windows whose title matches, as (x, y, width, height)."""
        return [g for g in map(self.geometrie, self.identifiants(titre)) if g]

    def fenetre(self, titre, delai=20.0):
        return attendre(lambda: (self.fenetres(titre) or [None])[0], f'fenêtre « {titre} »', delai)

    def couverte(self, titre):
        """The first visible window whose title matches covers the screen from
        its top left corner: exactly, or by one screen pixel more where the
        program's scale rounds the window's size up."""
        fenetres = self.fenetres(titre)
        if not fenetres:
            return False
        x, y, largeur, hauteur = fenetres[0]
        return (x, y) == (0, 0) and largeur - self.largeur in (0, 1) and hauteur - self.hauteur in (0, 1)

    def disparue(self, titre, delai=20.0):
        attendre(lambda: not self.fenetres(titre), f'fermeture de « {titre} »', delai)

    def cliquer(self, x, y, bouton=1):
        self.xdotool('mousemove', x, y, 'click', bouton)

    def touche(self, *touches):
        self.xdotool('key', '--delay', 20, *touches)

    def a_le_clavier(self, titre):
        """The X input focus is on a visible window whose title matches."""
        focus = self.xdotool('getwindowfocus').strip()
        return bool(focus) and focus in self.identifiants(titre)

    def clavier(self, titre, delai=20.0):
        """Waits until the window titled titre has the keyboard, so that the
        keys pressed next go to it."""
        attendre(lambda: self.a_le_clavier(titre), f'« {titre} » reçoit le clavier', delai)

    def xclip(self, *arguments, texte=None):
        """Runs xclip on the clipboard of this screen; its output, or None if
        it failed or got no answer in time (a busy owner)."""
        # The xclip that holds the clipboard stays in the background: it must
        # keep no pipe of ours open.
        sortie = subprocess.PIPE if texte is None else subprocess.DEVNULL
        try:
            resultat = subprocess.run(['xclip', '-selection', 'clipboard', *arguments], input=texte, text=True,
                                      env={**os.environ, 'DISPLAY': self.display}, stdout=sortie,
                                      stderr=subprocess.DEVNULL, timeout=5)
        except subprocess.TimeoutExpired:
            return None
        return (resultat.stdout or '') if resultat.returncode == 0 else None

    def copier(self, texte):
        """Puts texte on the clipboard, held by an xclip in the background
        until someone else takes the clipboard."""
        attendre(lambda: self.xclip('-i', texte=texte) is not None and self.xclip('-o') == texte,
                 'le presse-papiers prend le texte')

    def texte_du_champ(self, delai=10.0):
        """The whole text of the field that has the keyboard, copied by the
        program itself (ctrl+a ctrl+c): xclip gives the clipboard only the
        text target, the program gives the standard ones, so the copy is
        known to be the program's. None if nothing was copied in time (an
        empty field, or the keys went elsewhere)."""
        self.touche('ctrl+a', 'ctrl+c')
        try:
            attendre(lambda: 'TIMESTAMP' in (self.xclip('-o', '-t', 'TARGETS') or '').split(), 'copie du champ', delai)
        except Delai:
            return None
        return self.xclip('-o')

    def saisir(self, titre, texte, viser=None, delai=60.0):
        """Enters texte in one piece into the field that has the keyboard in
        the window titled titre, once that window has the X input focus:
        pastes it over the field's whole content and reads the field back.
        viser, if given, first puts the keyboard in the field (a click, a
        shortcut). While the field shows something else, does it again,
        until the deadline."""
        self.clavier(titre)
        vu = None

        def essai():
            nonlocal vu
            if viser:
                viser()
            self.copier(texte)
            self.touche('ctrl+a', 'ctrl+v')
            vu = self.texte_du_champ()
            return vu == texte

        try:
            attendre(essai, '', delai)
        except Delai:
            raise Delai(f'délai dépassé : le champ de « {titre} » montre {vu!r} au lieu de {texte!r}') from None

    def capture(self):
        octets = subprocess.run(['import', '-display', self.display, '-window', 'root', '-depth', '8', 'rgb:-'],
                                capture_output=True, timeout=20).stdout
        pas = 3 * self.largeur
        return Image(self.largeur, self.hauteur, [octets[y * pas:(y + 1) * pas] for y in range(self.hauteur)])

    def capture_png(self, chemin, zone=None):
        commande = ['import', '-display', self.display, '-window', 'root']
        if zone:
            x, y, largeur, hauteur = zone
            commande += ['-crop', f'{largeur}x{hauteur}+{x}+{y}', '+repage']
        subprocess.run(commande + [chemin], check=True, timeout=20)


def ecran_xvfb(largeur, hauteur, profondeur=24):
    """A screen of its own: an Xvfb server of that size, stopped with the
    screen."""
    serveur = Xvfb(largeur, hauteur, profondeur)
    return Ecran(serveur.display, largeur, hauteur, serveur)


class Bureau:
    """A desktop on an Ecran: the openbox window manager and a tint2 panel
    along the bottom, as a family's computer has them, with their own
    default settings. Both are stopped on leaving."""

    def __init__(self, ecran):
        self.ecran = ecran
        self.temporaire = tempfile.TemporaryDirectory(prefix='zinna-bureau-')
        env = {k: v for k, v in os.environ.items() if not k.startswith('XDG_')}
        env.update(DISPLAY=ecran.display, HOME=self.temporaire.name,
                   XDG_CONFIG_HOME=os.path.join(self.temporaire.name, 'config'))
        self.processus = []
        try:
            self.processus.append(subprocess.Popen(['openbox', '--sm-disable'], env=env,
                                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
            attendre(lambda: self.propriete(None, '_NET_SUPPORTING_WM_CHECK'),
                     'openbox gère l’écran')
            self.processus.append(subprocess.Popen(['tint2'], env=env, stdout=subprocess.DEVNULL,
                                                   stderr=subprocess.DEVNULL))
            self.panneau = attendre(lambda: ecran.xdotool('search', '--onlyvisible', '--class', 'tint2').split(),
                                    'le panneau tint2')[0]
        except BaseException:
            self.fermer()
            raise

    def xprop(self, *arguments):
        return subprocess.run(['xprop', '-display', self.ecran.display, *arguments], capture_output=True,
                              text=True, timeout=20).stdout

    def propriete(self, identifiant, nom):
        """The values of a window's property (of the root window for None),
        as the words xprop prints after the = sign; an empty list when the
        window has none."""
        sortie = self.xprop(*(('-root',) if identifiant is None else ('-id', str(identifiant))), nom)
        entete = f'{nom}('
        if not sortie.startswith(entete) or ')' not in sortie:
            return []
        valeurs = sortie.split(')', 1)[1].lstrip(' =:').replace('window id #', '')
        return valeurs.replace(',', ' ').split()

    def rectangle_cadre(self, identifiant):
        """The window with its frame, as (x, y, width, height)."""
        x, y, largeur, hauteur = self.ecran.geometrie(identifiant)
        gauche, droite, haut, bas = (int(v) for v in self.propriete(identifiant, '_NET_FRAME_EXTENTS') or (0, 0, 0, 0))
        return x - gauche, y - haut, largeur + gauche + droite, hauteur + haut + bas

    def empilement(self):
        """The managed windows from the lowest to the highest, as decimal ids."""
        return [str(int(v, 16)) for v in self.propriete(None, '_NET_CLIENT_LIST_STACKING') if v.startswith('0x')]

    def wmctrl(self, *arguments):
        subprocess.run(['wmctrl', *arguments], env={**os.environ, 'DISPLAY': self.ecran.display},
                       capture_output=True, timeout=20)

    def fermer(self):
        for p in reversed(self.processus):
            arreter(p, 10)
        self.processus = []
        self.temporaire.cleanup()

    def __enter__(self):
        return self

    def __exit__(self, *erreur):
        self.fermer()


def noms_dessins(dossier_programme):
    """The names of the drawings (.vlx) of a program folder, in order."""
    dossier = os.path.join(dossier_programme, 'Images')
    return sorted(n for n in os.listdir(dossier) if n.lower().endswith('.vlx'))


def couleurs_du_programme(dossier_programme):
    """The colours of the palette window's swatches as a program folder
    ships them, as (red, green, blue)."""
    return lire_couleurs(os.path.join(dossier_programme, 'Zinnabel.col'))


def lisible(dossier):
    """Lets every account read a folder's tree and run what its owner may
    run, whatever umask made it."""
    for chemin, dossiers, fichiers in os.walk(dossier):
        os.chmod(chemin, os.stat(chemin).st_mode | 0o755)
        for nom in fichiers:
            fichier = os.path.join(chemin, nom)
            if not os.path.islink(fichier):
                mode = os.stat(fichier).st_mode
                os.chmod(fichier, mode | 0o444 | (0o111 if mode & 0o100 else 0))


class Compte:
    """Another account of the machine to run the program as: its uid, its
    primary group, its other groups, and the umask its desktop session gives
    it. Only root starts a program as another account; the account needs no
    entry in the user database."""

    def __init__(self, uid, gid, groupes=(), masque=0o022):
        self.uid, self.gid, self.groupes, self.masque = uid, gid, list(groupes), masque

    def lancement(self):
        """What subprocess.Popen needs to start a process as the account."""
        return dict(user=self.uid, group=self.gid, extra_groups=self.groupes, umask=self.masque)


class Programme:
    """The program started from a copy of its folder, with its settings,
    data and runtime folders in a temporary folder of its own; as the
    current account, or as compte, which then owns those folders (the copy
    stays root's, readable by all, as an installed program is). The X
    server takes any local client, so the display needs no key."""

    def __init__(self, dossier_programme, racine=None, compte=None):
        self.temporaire = tempfile.TemporaryDirectory(prefix='zinna-e2e-') if racine is None else None
        self.racine = racine or self.temporaire.name
        self.compte = compte
        self.dossier = os.path.join(self.racine, 'programme')
        shutil.copytree(dossier_programme, self.dossier, symlinks=True)
        for nom in ('config', 'donnees', 'runtime', 'maison'):
            os.makedirs(os.path.join(self.racine, nom), mode=0o700, exist_ok=True)
            if compte:
                os.chown(os.path.join(self.racine, nom), compte.uid, compte.gid)
        if compte:
            os.chmod(self.racine, 0o755)
            lisible(self.dossier)
        self.processus = None
        # More of the program's environment, such as a screen's scale factor.
        self.variables = {}

    def chemin(self, *parties):
        return os.path.join(self.racine, *parties)

    def regler(self, *lignes, avant=()):
        """The adult's settings file of this copy, its lines under [ZINNABEL]
        (those of `avant` above it), in a folder of its own that
        XDG_CONFIG_DIRS names; returns that folder."""
        systeme = self.chemin('systeme')
        os.makedirs(os.path.join(systeme, 'zinnabel'), exist_ok=True)
        with open(os.path.join(systeme, 'zinnabel', 'zinnabel.conf'), 'w', encoding='utf-8') as f:
            f.write('\n'.join([*avant, '[ZINNABEL]', *lignes, '']))
        self.variables['XDG_CONFIG_DIRS'] = systeme
        return systeme

    def couleurs(self):
        return couleurs_du_programme(self.dossier)

    def premier_dessin(self):
        """The first drawing of the program's copy, as it is on disk."""
        return lire_bmp(os.path.join(self.dossier, 'Images', noms_dessins(self.dossier)[0]))

    def environnement(self, ecran):
        env = {k: v for k, v in os.environ.items() if not k.startswith(('QT_', 'XDG_'))}
        env.update(DISPLAY=ecran.display, QT_QPA_PLATFORM='xcb', HOME=self.chemin('maison'),
                   XDG_CONFIG_HOME=self.chemin('config'), XDG_DATA_HOME=self.chemin('donnees'),
                   XDG_RUNTIME_DIR=self.chemin('runtime'), ZINNA_DOSSIER_VERROUS=self.chemin('runtime'),
                   ASAN_OPTIONS='detect_leaks=0')
        env.update(self.variables)
        return env

    def lancer(self, ecran, *arguments):
        with open(self.chemin('journal.txt'), 'ab') as journal:
            return subprocess.Popen([os.path.join(self.dossier, 'zinna'), *arguments], env=self.environnement(ecran),
                                    cwd=self.racine, stdout=subprocess.DEVNULL, stderr=journal,
                                    **(self.compte.lancement() if self.compte else {}))

    def journal(self):
        with open(self.chemin('journal.txt'), errors='replace') as f:
            return f.read()

    def demarrer(self, ecran, *arguments):
        self.processus = self.lancer(ecran, *arguments)
        return self.processus

    def fin(self, delai=30.0):
        try:
            return self.processus.wait(delai)
        except subprocess.TimeoutExpired:
            raise Delai('le programme ne se termine pas') from None

    def tuer(self):
        if self.processus and self.processus.poll() is None:
            self.processus.send_signal(signal.SIGKILL)
            self.processus.wait(10)

    def fermer(self):
        self.tuer()
        if self.temporaire:
            self.temporaire.cleanup()

    def dossier_etat(self):
        """The program's state folder, where the recovery copies are kept."""
        return self.chemin('maison', '.local', 'state', 'zinnabel')

    def copies_reprise(self):
        """The names of the files in the state folder."""
        dossier = self.dossier_etat()
        return sorted(os.listdir(dossier)) if os.path.isdir(dossier) else []

    def ecrire_reglages(self, x=None, y=None, agrandir=None):
        """The settings as a previous run or an adult would have left them:
        the palette window's place, enlarging on or off; only the values
        given."""
        dossier = self.chemin('config', 'zinnabel')
        os.makedirs(dossier, exist_ok=True)
        valeurs = {'PaletteXpos': x, 'PaletteYpos': y, 'Agrandir': agrandir}
        with open(os.path.join(dossier, 'HKEY_CURRENT_USER.ini'), 'w') as f:
            f.write('[SOFTWARE]\n')
            for nom, valeur in valeurs.items():
                if valeur is not None:
                    f.write(f'VORELUND\\ZINNABEL\\4.0\\{nom}=dword:{int(valeur) & 0xffffffff:08x}\n')

    def lire_reglages(self):
        valeurs = {}
        with open(self.chemin('config', 'zinnabel', 'HKEY_CURRENT_USER.ini')) as f:
            for ligne in f:
                if '=dword:' in ligne:
                    cle, valeur = ligne.strip().split('=dword:')
                    valeurs[cle.rsplit('\\', 1)[-1]] = int(valeur, 16)
        return valeurs


# The exit status that tells ctest a test was skipped (SKIP_RETURN_CODE).
SAUTE = 77


def executer_tests():
    """Runs the test module's cases as unittest.main does; a run where every
    case was skipped, for want of something this machine lacks, ends with
    SAUTE so that ctest reports it skipped rather than passed."""
    resultat = unittest.main(verbosity=2, exit=False).result
    if not resultat.wasSuccessful():
        sys.exit(1)
    sys.exit(SAUTE if resultat.skipped and len(resultat.skipped) >= resultat.testsRun else 0)
