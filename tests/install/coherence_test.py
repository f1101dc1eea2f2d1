"""The facts the Debian package repeats from the build, checked against their
source: the changelog's version is the project's (CMake's project(VERSION)),
and debian/control names the packages scripts/setup installs.

    python3 coherence_test.py SOURCE_DIR PROJECT_VERSION
"""
import os
import re
import subprocess
import sys
import unittest

SOURCES = None
VERSION = None
# A virtual package of debian/control, and the package that provides it.
FOURNIS_PAR = {'debhelper-compat': 'debhelper'}
RELATIONS = ('Build-Depends', 'Build-Depends-Indep', 'Pre-Depends', 'Depends', 'Recommends')


def paragraphes(texte):
    """The paragraphs of a deb822 file as dicts, continuation lines joined."""
    for bloc in re.split(r'\n\s*\n', texte.strip()):
        champs, nom = {}, None
        for ligne in bloc.split('\n'):
            if ligne.startswith('#'):
                continue
            if ligne[:1].isspace() and nom:
                champs[nom] += ' ' + ligne.strip()
            else:
                nom, _, valeur = ligne.partition(':')
                champs[nom] = valeur.strip()
        yield champs


def paquets_nommes(control):
    """The packages debian/control names in its relations, without the
    substitution variables and the packages this source builds."""
    paras = list(paragraphes(control))
    propres = {p['Package'] for p in paras if 'Package' in p}
    noms = set()
    for p in paras:
        for champ in RELATIONS:
            for alternative in re.split(r'[,|]', p.get(champ, '')):
                nom = alternative.split()[0].split(':')[0] if alternative.strip() else ''
                if nom and not nom.startswith('${') and nom not in propres:
                    noms.add(FOURNIS_PAR.get(nom, nom))
    return noms


def listes_setup(sortie):
    listes = {}
    for ligne in sortie.splitlines():
        liste, nom = ligne.split()
        listes.setdefault(liste, set()).add(nom)
    return listes


class Coherence(unittest.TestCase):

    def lire(self, relatif):
        with open(os.path.join(SOURCES, relatif), encoding='utf-8') as f:
            return f.read()

    def test_changelog_version_is_the_project_version(self):
        premiere = self.lire('debian/changelog').split('\n', 1)[0]
        trouve = re.match(r'^zinnabel \(([^)]+)\)', premiere)
        self.assertIsNotNone(trouve, premiere)
        amont = trouve.group(1).rsplit('-', 1)[0]
        self.assertEqual(amont, VERSION, 'debian/changelog et project(VERSION) de CMakeLists.txt')

    def test_setup_and_control_name_the_same_packages(self):
        sortie = subprocess.run(['bash', os.path.join(SOURCES, 'scripts/setup'), '--liste'],
                                capture_output=True, text=True, check=True).stdout
        listes = listes_setup(sortie)
        control = paquets_nommes(self.lire('debian/control'))
        installes = listes['paquet'] | listes.get('test', set())
        self.assertEqual(control - installes, set(), 'nommés par debian/control, absents de scripts/setup')
        self.assertEqual(listes['paquet'] - listes.get('hors-paquet', set()) - control, set(),
                         'installés par scripts/setup, absents de debian/control')

    def test_control_relations_are_read_whole(self):
        control = ('Source: s\nBuild-Depends: debhelper-compat (= 13),\n a (>= 1),\n'
                   ' b <!nocheck>, c:native\n\nPackage: s\nDepends: ${misc:Depends}, d | e,\n f\n'
                   'Recommends: s-outil\n\nPackage: s-outil\nDepends: s (= ${binary:Version}), g\n')
        self.assertEqual(paquets_nommes(control), {'debhelper', 'a', 'b', 'c', 'd', 'e', 'f', 'g'})


if __name__ == '__main__':
    SOURCES, VERSION = sys.argv.pop(1), sys.argv.pop(1)
    unittest.main(verbosity=2)
