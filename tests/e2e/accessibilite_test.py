"""What a screen reader or a switch tool finds in the program, read with
the accessibility bus's own client (AT-SPI, as Orca reads it): the main
window's buttons and the palette window's swatches with their French names,
and a press on "Image suivante" given through the button's accessibility
action moves to the next drawing, as a switch user's press would.

The suite starts a session bus of its own and turns accessibility on there as
a desktop's accessibility settings do (org.a11y.Status IsEnabled); the program
itself is started as on any desktop, with nothing set for it.

    python3 accessibilite_test.py PROGRAM_FOLDER
"""
import os
import re
import subprocess
import sys
import tempfile
import unittest

try:
    import pyatspi
except ImportError:
    # The accessibility client is Debian's package, built for Debian's own
    # Python: another Python first on the PATH runs the suite with that one.
    if sys.executable != '/usr/bin/python3' and os.path.exists('/usr/bin/python3'):
        os.execv('/usr/bin/python3', ['/usr/bin/python3', *sys.argv])
    raise

import images
from bureau import Programme, arreter, attendre, ecran_xvfb, executer_tests, noms_dessins
from seance import Seance

DOSSIER_PROGRAMME = None
# The toolbar's buttons, left to right, and the maker's logo.
BOUTONS = ('Image précédente', 'Plein écran', 'Annuler', 'Couleurs', 'Restaurer', 'Ouvrir', 'Enregistrer',
           'Imprimer', 'Aide', 'Quitter', 'Image suivante', 'À propos de ZINNABEL')
DEFILEMENT = ('Couleurs précédentes', 'Couleurs suivantes')
ROLES_BOUTONS = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
                 pyatspi.ROLE_RADIO_BUTTON}


class BusDeSession:
    """A D-Bus session bus of its own, in its own process group with the
    accessibility bus it starts on demand; both end with it."""

    def __init__(self, ecran):
        self.temporaire = tempfile.TemporaryDirectory(prefix='zinna-bus-')
        env = {**os.environ, 'DISPLAY': ecran.display, 'XDG_RUNTIME_DIR': self.temporaire.name}
        env.pop('DBUS_SESSION_BUS_ADDRESS', None)
        env.pop('AT_SPI_BUS_ADDRESS', None)
        self.processus = subprocess.Popen(['dbus-daemon', '--session', '--nofork', '--print-address=1'], env=env,
                                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                                          start_new_session=True)
        self.adresse = self.processus.stdout.readline().strip()
        if not self.adresse:
            self.fermer()
            raise RuntimeError('dbus-daemon ne donne pas son adresse')
        self.env = {**env, 'DBUS_SESSION_BUS_ADDRESS': self.adresse}

    def activer_accessibilite(self):
        """What a desktop's accessibility switch does: the bus launcher,
        started by this call, then tells toolkits to speak to it."""
        subprocess.run(['dbus-send', '--session', '--print-reply', '--dest=org.a11y.Bus', '/org/a11y/bus',
                        'org.freedesktop.DBus.Properties.Set', 'string:org.a11y.Status', 'string:IsEnabled',
                        'variant:boolean:true'], env=self.env, check=True, capture_output=True, timeout=30)

    def fermer(self):
        # The launcher and the accessibility bus are in the group too.
        if self.processus.poll() is None:
            try:
                os.killpg(self.processus.pid, 15)
            except ProcessLookupError:
                pass
        arreter(self.processus, 10)
        self.processus.stdout.close()
        self.temporaire.cleanup()


def descendants(accessible, role=None):
    return pyatspi.findAllDescendants(accessible, lambda a: a is not None and (role is None or a.getRole() in role))


class Accessibilite(unittest.TestCase):

    def setUp(self):
        self.programme = Programme(DOSSIER_PROGRAMME)
        self.addCleanup(self.programme.fermer)
        self.ecran = ecran_xvfb(1024, 768)
        self.addCleanup(self.ecran.fermer)
        self.bus = BusDeSession(self.ecran)
        self.addCleanup(self.bus.fermer)
        self.bus.activer_accessibilite()
        # The client in this process finds the accessibility bus through the
        # session bus, as the program does.
        os.environ.update(DBUS_SESSION_BUS_ADDRESS=self.bus.adresse, DISPLAY=self.ecran.display)
        self.programme.variables['DBUS_SESSION_BUS_ADDRESS'] = self.bus.adresse
        self.seance = Seance(self.programme, self.ecran)

    def fenetre(self, nom):
        """The program's window of that accessible name, once the program
        shows it on the accessibility bus."""
        pid = self.programme.processus.pid

        def chercher():
            for application in pyatspi.Registry.getDesktop(0):
                if application is None or application.get_process_id() != pid:
                    continue
                application.clear_cache()
                for fenetre in application:
                    if fenetre is not None and fenetre.name == nom:
                        return fenetre
            return None
        return attendre(chercher, f'la fenêtre « {nom} » sur le bus d’accessibilité', 60)

    def titre(self, fenetre):
        """The names of the main window's labels, read again from the program."""
        fenetre.clear_cache()
        return {a.name for a in descendants(fenetre, {pyatspi.ROLE_LABEL})}

    def test_les_boutons_et_les_pastilles_ont_leurs_noms_et_le_bouton_suivant_se_presse(self):
        principale = self.fenetre('ZINNABEL')
        boutons = {b.name: b for b in descendants(principale, ROLES_BOUTONS)}
        self.assertEqual(set(BOUTONS) - set(boutons), set(), sorted(boutons))
        self.assertEqual(boutons['Image suivante'].description, 'IMAGE SUIVANTE')
        self.assertIn('Dessin à colorier', {a.name for a in descendants(principale, {pyatspi.ROLE_CANVAS})})

        # Sixteen swatches, each named by a colour word the voice says (its
        # spoken file is in the program's voice folder), a number after a
        # name that two share; no two alike.
        palette = self.fenetre('Palette')
        noms = [b.name for b in descendants(palette, ROLES_BOUTONS) if b.name not in DEFILEMENT]
        self.assertEqual(len(noms), 16, noms)
        self.assertEqual(len(set(noms)), 16, noms)
        voix = os.path.join(self.programme.dossier, 'Voix')
        for nom in noms:
            mot = re.sub(r' \d+$', '', nom)
            self.assertTrue(os.path.isfile(os.path.join(voix, mot + '.wav')), nom)
        self.assertEqual(set(DEFILEMENT) - {b.name for b in descendants(palette, ROLES_BOUTONS)}, set())

        dessins = noms_dessins(self.programme.dossier)
        attendre(lambda: dessins[0] in self.titre(principale), 'le titre nomme le premier dessin')
        action = boutons['Image suivante'].queryAction()
        appui = [action.getName(i) for i in range(action.nActions)].index('Press')
        self.assertTrue(action.doAction(appui))
        attendre(lambda: dessins[1] in self.titre(principale), 'le titre nomme le dessin suivant')
        self.seance.attendre_feuille(images.lire_bmp(os.path.join(self.programme.dossier, 'Images', dessins[1])),
                                     'la feuille montre le dessin suivant')


if __name__ == '__main__':
    DOSSIER_PROGRAMME = os.path.abspath(sys.argv.pop(1))
    executer_tests()
