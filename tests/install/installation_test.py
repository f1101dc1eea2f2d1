"""The Debian package as a family installs it, on this machine, as root:
install it with apt, make two children's accounts, and run the installed
program as each of them on an X server of its own. The first child colours
an area of the first drawing and quits; the coloured drawing is in that
child's pictures folder and the package's files are unchanged; the second
child still gets the blank drawing, and sees it in the full-screen view of
the maker's library, loaded from its private folder. The thumbnailer of the
package's entry, run as a file manager runs it, makes the small pictures of
a drawing and of a metafile. A reinstall keeps the first child's drawing; a purge removes every file of the package and leaves
the children's drawings alone. The face the colour editor's labels are set in
is the one a child's font configuration finds, from a package the program
depends on. The settings file an administrator edits survives a reinstall
and is honoured for a child.

    python3 installation_test.py PACKAGE.deb
"""
import os
import pwd
import shutil
import struct
import subprocess
import sys
import time
import unittest

RACINE = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')
sys.path.insert(0, os.path.join(RACINE, 'tests', 'e2e'))
import images  # noqa: E402
from bureau import attendre, couleurs_du_programme, ecran_xvfb  # noqa: E402
from seance import Seance  # noqa: E402

PAQUET = None
PARTAGE = '/usr/share/zinnabel'
ENFANTS = ('zinna-essai-a', 'zinna-essai-b')
SWATCH = 2
POLICE = 'Liberation Sans'  # the colour editor's labels
TAILLE = (1024, 768)


def lancer(commande, **options):
    return subprocess.run(commande, capture_output=True, text=True, timeout=600, **options)


def apt(*arguments):
    resultat = lancer(['apt-get', '-y', '-q', *arguments], env={**os.environ, 'DEBIAN_FRONTEND': 'noninteractive'})
    if resultat.returncode:
        raise AssertionError(f'apt-get {" ".join(arguments)} :\n{resultat.stdout}\n{resultat.stderr}')


def installe():
    return lancer(['dpkg-query', '-W', '-f=${Status}', 'zinnabel']).stdout.endswith(' installed')


class Enfant:
    """An account of its own, with the program run as that user."""

    def __init__(self, nom, images_en_francais):
        lancer(['userdel', '-r', nom])
        resultat = lancer(['useradd', '--create-home', '--shell', '/bin/sh', nom])
        if resultat.returncode:
            raise AssertionError(resultat.stderr)
        compte = pwd.getpwnam(nom)
        self.nom, self.uid, self.gid, self.maison = nom, compte.pw_uid, compte.pw_gid, compte.pw_dir
        self.runtime = f'/tmp/zinna-essai-runtime-{self.uid}'
        shutil.rmtree(self.runtime, ignore_errors=True)
        os.mkdir(self.runtime, 0o700)
        os.chown(self.runtime, self.uid, self.gid)
        # A French desktop names the pictures folder "Images" in user-dirs.dirs;
        # without that file the program takes ~/Pictures.
        dossier_images = 'Images' if images_en_francais else 'Pictures'
        if images_en_francais:
            self.ecrire('.config/user-dirs.dirs', 'XDG_PICTURES_DIR="$HOME/Images"\n')
        self.dessins = os.path.join(self.maison, dossier_images, 'ZINNABEL')

    def ecrire(self, relatif, texte):
        chemin = os.path.join(self.maison, relatif)
        os.makedirs(os.path.dirname(chemin), exist_ok=True)
        with open(chemin, 'w') as f:
            f.write(texte)
        for dossier, _, fichiers in os.walk(os.path.join(self.maison, relatif.split('/')[0])):
            for nom in ['.', *fichiers]:
                os.chown(os.path.join(dossier, nom), self.uid, self.gid)

    def demarrer(self, ecran):
        env = {'HOME': self.maison, 'USER': self.nom, 'LOGNAME': self.nom, 'PATH': '/usr/bin:/bin',
               'LANG': 'C.UTF-8', 'DISPLAY': ecran.display, 'QT_QPA_PLATFORM': 'xcb',
               'XDG_RUNTIME_DIR': self.runtime}
        self.journal = open(os.path.join(self.runtime, 'journal.txt'), 'w+')
        self.processus = subprocess.Popen(['zinna'], env=env, cwd=self.maison, user=self.uid, group=self.gid,
                                          extra_groups=[], stdout=subprocess.DEVNULL, stderr=self.journal)

    def bibliotheque(self):
        """The path the maker's library is mapped from in the running
        program, or None while it is not loaded."""
        with open(f'/proc/{self.processus.pid}/maps') as f:
            for ligne in f:
                if ligne.rstrip().endswith('libVorlWindows.so'):
                    return ligne.split(None, 5)[5].strip()
        return None

    def fin(self):
        try:
            code = self.processus.wait(60)
        except subprocess.TimeoutExpired:
            self.processus.kill()
            raise
        self.journal.seek(0)
        return code, self.journal.read()

    def fermer(self):
        if getattr(self, 'processus', None):
            if self.processus.poll() is None:
                self.processus.kill()
                self.processus.wait(10)
            self.journal.close()
        shutil.rmtree(self.runtime, ignore_errors=True)
        lancer(['userdel', '-r', self.nom])


class Installation(unittest.TestCase):

    def setUp(self):
        if os.geteuid() != 0:
            self.skipTest('le test d’installation installe un paquet : il se lance en root')
        self.debut = time.monotonic()
        if installe():
            apt('purge', 'zinnabel')
        self.addCleanup(lambda: installe() and apt('purge', 'zinnabel'))

    def etape(self, texte):
        print(f'  {time.monotonic() - self.debut:6.1f} s  {texte}', flush=True)

    def test_deux_enfants_puis_purge(self):
        apt('install', os.path.abspath(PAQUET))
        self.etape('paquet installé')
        fichiers = [f for f in lancer(['dpkg', '-L', 'zinnabel']).stdout.split('\n') if os.path.isfile(f)]
        for chemin in ('/usr/bin/zinna', f'{PARTAGE}/Zinnabel.col', '/usr/share/applications/zinnabel.desktop',
                       '/usr/share/icons/hicolor/scalable/apps/zinnabel.svg',
                       '/usr/share/icons/hicolor/48x48/apps/zinnabel.png',
                       '/usr/share/mime/packages/zinnabel.xml',
                       '/usr/share/metainfo/fr.vorelund.zinnabel.metainfo.xml', '/usr/share/man/man1/zinna.1.gz',
                       '/usr/bin/zinna-vignette', '/usr/share/thumbnailers/zinnabel.thumbnailer'):
            self.assertIn(chemin, fichiers)
        self.assertTrue(any(f.endswith('/zinnabel/libVorlWindows.so') and f.startswith('/usr/lib/') for f in fichiers))
        noms = sorted(n for n in os.listdir(f'{PARTAGE}/Images') if n.lower().endswith('.vlx'))
        original = images.lire_bmp(os.path.join(PARTAGE, 'Images', noms[0]))
        palette = couleurs_du_programme(PARTAGE)
        point = images.zones(original, 400)[0][1]

        a, b = (Enfant(nom, francais) for nom, francais in zip(ENFANTS, (True, False)))
        self.addCleanup(a.fermer)
        self.addCleanup(b.fermer)
        self.vignette_du_gestionnaire(b, os.path.join(PARTAGE, 'Images', noms[0]), original)
        self.etape(f'la vignette de {noms[0]} est faite comme par un gestionnaire de fichiers')

        self.verifier_police(a)

        colorie = original.copie()
        with ecran_xvfb(*TAILLE) as ecran:
            seance = self.demarrer(a, ecran, original)
            seance.cliquer_pastille(SWATCH)
            seance.colorier(colorie, point, palette[SWATCH], delai=60)
            ecran.touche('Escape')
            self.assertEqual(a.fin()[0], 0, a.fin()[1])
        self.etape(f'{a.nom} a colorié {noms[0]}')
        self.assertEqual(sorted(os.listdir(a.dessins)), sorted(os.listdir(f'{PARTAGE}/Images')))
        self.assertEqual(images.lire_bmp(os.path.join(a.dessins, noms[0])).lignes, colorie.lignes)
        self.assertEqual(os.stat(os.path.join(a.dessins, noms[0])).st_uid, a.uid)
        with open(os.path.join(a.maison, '.config/zinnabel/HKEY_CLASSES_ROOT.ini')) as f:
            self.assertIn('/usr/bin/zinna', f.read())
        self.assertFalse(os.path.exists(os.path.join(a.maison, '.local/share/applications/zinnabel.desktop')))
        verification = lancer(['dpkg', '--verify', 'zinnabel'])
        self.assertEqual((verification.returncode, verification.stdout), (0, ''))

        # The full-screen view comes from the maker's library, loaded from its
        # private folder and from nowhere else.
        with ecran_xvfb(*TAILLE) as ecran:
            seance = self.demarrer(b, ecran, original)
            seance.cliquer_bouton('plein_ecran')
            bibliotheque = attendre(lambda: b.bibliotheque(), 'la bibliothèque VorlWindows est chargée', 60)
            self.assertRegex(bibliotheque, r'^/usr/lib/[^/]+/zinnabel/libVorlWindows\.so$')
            ecran.touche('space')
            seance.attendre_feuille(original, delai=60)
            ecran.touche('Escape')
            self.assertEqual(b.fin()[0], 0, b.fin()[1])
        self.etape(f'{b.nom} a vu le dessin vierge, en plein écran aussi')
        self.assertEqual(images.lire_bmp(os.path.join(b.dessins, noms[0])).lignes, original.lignes)

        apt('install', '--reinstall', os.path.abspath(PAQUET))
        self.assertEqual(images.lire_bmp(os.path.join(a.dessins, noms[0])).lignes, colorie.lignes)
        self.etape('paquet réinstallé')

        apt('purge', 'zinnabel')
        self.etape('paquet purgé')
        self.assertEqual([f for f in fichiers if os.path.lexists(f)], [])
        self.assertFalse(os.path.exists(PARTAGE))
        self.assertEqual(images.lire_bmp(os.path.join(a.dessins, noms[0])).lignes, colorie.lignes)

    def test_reglages_de_l_administrateur(self):
        """The settings file an administrator edited is a conffile: an
        upgrade keeps it without asking, and the program run by a child
        honours it."""
        reglages = '/etc/xdg/zinnabel/zinnabel.conf'
        apt('install', os.path.abspath(PAQUET))
        self.assertIn(f' {reglages} ', lancer(['dpkg-query', '-W', '-f=${Conffiles}', 'zinnabel']).stdout)
        self.assertTrue(os.path.isfile('/usr/share/man/man5/zinnabel.conf.5.gz'))
        modifie = '# la classe\n[ZINNABEL]\nDessins=~/Classe\nImpression=non\nVerrouiller=Dessins;Impression\n'
        with open(reglages, 'w', encoding='utf-8') as f:
            f.write(modifie)
        apt('-o', 'Dpkg::Options::=--force-confdef', '-o', 'Dpkg::Options::=--force-confold',
            'install', '--reinstall', os.path.abspath(PAQUET))
        with open(reglages, encoding='utf-8') as f:
            self.assertEqual(f.read(), modifie)
        self.etape('paquet réinstallé, réglages de l’administrateur gardés')

        enfant = Enfant(ENFANTS[0], True)
        self.addCleanup(enfant.fermer)
        noms = sorted(n for n in os.listdir(f'{PARTAGE}/Images') if n.lower().endswith('.vlx'))
        with ecran_xvfb(*TAILLE) as ecran:
            seance = self.demarrer(enfant, ecran, images.lire_bmp(os.path.join(PARTAGE, 'Images', noms[0])))
            seance.cliquer_bouton('imprimer')
            ecran.fenetre('^Information$')
            self.assertEqual(ecran.fenetres('^Imprimer'), [])
            ecran.touche('Return')
            ecran.disparue('^Information$')
            ecran.touche('Escape')
            code, journal = enfant.fin()
            self.assertEqual(code, 0, journal)
            self.assertNotIn(reglages, journal, 'the file is read without a fault')
        self.etape(f'{enfant.nom} colorie dans ~/Classe et ne peut pas imprimer')
        classe = os.path.join(enfant.maison, 'Classe')
        self.assertEqual(sorted(os.listdir(classe)), sorted(os.listdir(f'{PARTAGE}/Images')))
        self.assertEqual(os.stat(classe).st_uid, enfant.uid)
        self.assertFalse(os.path.exists(enfant.dessins))

    def verifier_police(self, enfant):
        """The face fontconfig resolves for the child is the one asked for,
        from a package zinnabel depends on: a test machine that has the font
        for other reasons would otherwise hide a missing dependency."""
        trouvee = lancer(['fc-match', '-f', '%{family[0]}\n%{file}', POLICE], user=enfant.uid, group=enfant.gid,
                         extra_groups=[], env={'HOME': enfant.maison, 'PATH': '/usr/bin:/bin'})
        famille, fichier = trouvee.stdout.split('\n')
        self.assertEqual(famille, POLICE)
        fournisseur = lancer(['dpkg-query', '-S', fichier]).stdout.split(':')[0]
        dependances = lancer(['dpkg-query', '-W', '-f=${Depends}', 'zinnabel']).stdout
        self.assertIn(fournisseur, [d.split()[0] for d in dependances.replace('|', ',').split(',') if d.strip()],
                      f'{fichier} vient de {fournisseur}, dont zinnabel ne dépend pas')
        self.etape(f'police {famille} : {fichier}')

    def test_parent_cree_un_coloriage(self):
        createur = os.path.join(os.path.dirname(os.path.abspath(PAQUET)),
                                os.path.basename(PAQUET).replace('zinnabel_', 'zinnabel-createur_', 1))
        apt('install', os.path.abspath(PAQUET), createur)
        self.addCleanup(lambda: apt('purge', 'zinnabel-createur'))
        self.etape('paquets installés')
        for bibliotheque in ('opencv', 'potrace', 'poppler'):
            self.assertNotIn(bibliotheque, lancer(['ldd', '/usr/bin/zinna']).stdout)
        self.assertIn('/usr/bin/zinna-creer', lancer(['dpkg', '-L', 'zinnabel-createur']).stdout)
        self.assertIn('/usr/share/man/man1/zinna-creer.1.gz', lancer(['dpkg', '-L', 'zinnabel-createur']).stdout)

        parent = Enfant('zinna-essai-parent', True)
        self.addCleanup(parent.fermer)
        # A drawing photographed: soft, on grey paper, saved as a JPEG.
        dessin = sorted(n for n in os.listdir(f'{PARTAGE}/Images') if n.lower().endswith('.vlx'))[0]
        photo = os.path.join(parent.maison, 'photo.jpg')
        resultat = lancer(['convert', f'bmp:{PARTAGE}/Images/{dessin}', '-resize', '200%', '-blur', '0x2',
                           '-fill', 'gray75', '-colorize', '15', '-quality', '60', photo])
        self.assertEqual(resultat.returncode, 0, resultat.stderr)
        os.chown(photo, parent.uid, parent.gid)
        page = os.path.join(parent.maison, 'photo.vlx')
        resultat = lancer(['runuser', '-u', parent.nom, '--', 'zinna-creer', photo],
                          env={'PATH': '/usr/sbin:/usr/bin:/sbin:/bin', 'HOME': parent.maison, 'XDG_RUNTIME_DIR': parent.runtime})
        self.assertEqual(resultat.returncode, 0, resultat.stderr)
        self.assertIn('zones', resultat.stdout)
        self.assertEqual(os.stat(page).st_uid, parent.uid)
        image = images.lire_bmp(page)
        self.assertEqual((image.largeur, image.hauteur), (730, 460))
        self.assertLessEqual({image.pixel(x, y) for y in range(image.hauteur) for x in range(image.largeur)},
                             {(0, 0, 0), (255, 255, 255)})
        self.etape('un coloriage créé par un parent')

    def vignette_du_gestionnaire(self, enfant, dessin, original):
        """Runs the command of the package's thumbnailer entry as a file
        manager does: %s, %i and %o filled in, as the user, with no display.
        The PNG holds the drawing fitted into the size asked for."""
        with open('/usr/share/thumbnailers/zinnabel.thumbnailer') as f:
            entree = dict(ligne.strip().split('=', 1) for ligne in f if '=' in ligne)
        self.assertIn('image/x-zinnabel-vlx', entree['MimeType'].split(';'))
        self.assertIn('image/wmf', entree['MimeType'].split(';'))

        def vignette(fichier):
            sortie = os.path.join(enfant.runtime, 'vignette.png')
            valeurs = {'%s': '256', '%i': fichier, '%o': sortie}
            commande = [valeurs.get(mot, mot) for mot in entree['Exec'].split()]
            env = {'HOME': enfant.maison, 'PATH': '/usr/bin:/bin', 'LANG': 'C.UTF-8',
                   'XDG_RUNTIME_DIR': enfant.runtime}
            resultat = lancer(commande, env=env, user=enfant.uid, group=enfant.gid, extra_groups=[])
            self.assertEqual(resultat.returncode, 0, resultat.stderr)
            with open(sortie, 'rb') as f:
                png = f.read()
            self.assertEqual(png[:8], b'\x89PNG\r\n\x1a\n')
            return struct.unpack('>II', png[16:24])

        l, h = original.largeur, original.hauteur
        if max(l, h) > 256:
            l, h = (256, h * 256 // l) if l >= h else (l * 256 // h, 256)
        self.assertEqual(vignette(dessin), (l, h))
        # A metafile goes to the helper that draws with Qt, among the
        # program's private files.
        metafichier = os.path.join(enfant.runtime, 'carte.wmf')
        shutil.copy(os.path.join(RACINE, 'tests', 'data', 'metafile', 'dessin.wmf'), metafichier)
        os.chown(metafichier, enfant.uid, enfant.gid)
        self.assertTrue(0 < max(vignette(metafichier)) <= 256)

    @staticmethod
    def demarrer(enfant, ecran, premier):
        """Starts the program as the child; waits for the palette window and
        for the main window showing the first drawing."""
        seance = Seance(enfant, ecran)
        seance.attendre_feuille(premier, delai=60)
        return seance


if __name__ == '__main__':
    PAQUET = sys.argv.pop(1)
    unittest.main(verbosity=2)
