#!/usr/bin/env python3
"""Makes the colour file Zinnabel.col and the palettes of Palettes/.

Every file holds 256 colours in the program's palette layout: three header
lines, then one "R G B" line per colour, every line ending with CR LF.
Run it from this folder; the files it writes are committed beside it.
"""
import colorsys
import os

CRLF = "\r\n"


def rgb_hls(h, l, s):
    r, g, b = colorsys.hls_to_rgb(h % 1.0, min(max(l, 0.0), 1.0), min(max(s, 0.0), 1.0))
    return (round(r * 255), round(g * 255), round(b * 255))


def hexa(code):
    return (int(code[0:2], 16), int(code[2:4], 16), int(code[4:6], 16))


def nuances(teinte, saturation, clair=0.90, fonce=0.18, n=16):
    """n shades of one hue, from light to dark."""
    return [rgb_hls(teinte, clair - (clair - fonce) * k / (n - 1), saturation) for k in range(n)]


def entre(a, b, n=16):
    """n colours from a to b."""
    return [tuple(round(a[c] + (b[c] - a[c]) * k / (n - 1)) for c in range(3)) for k in range(n)]


def distinctes(couleurs):
    """Nudges repeated colours so that every entry is a colour of its own."""
    vues = set()
    resultat = []
    for couleur in couleurs:
        r, g, b = couleur
        while (r, g, b) in vues:
            r, g, b = max(r - 1, 0) if r > 0 else r + 1, g, b
        vues.add((r, g, b))
        resultat.append((r, g, b))
    return resultat


def ecrire(nom, couleurs):
    assert len(couleurs) == 256, (nom, len(couleurs))
    lignes = ["ZINNABEL Palette File", "0100", "256"]
    lignes += ["%d %d %d" % c for c in couleurs]
    with open(nom, "w", newline="") as fichier:
        fichier.write(CRLF.join(lignes) + CRLF)


# The colour file: the sixteen shown at start are the everyday colours of a
# child's crayon box; then fifteen families of sixteen shades, light to dark,
# so that scrolling walks from one family to the next.
ESSENTIELLES = [hexa(c) for c in (
    "E53935", "FB8C00", "FDD835", "43A047", "29B6F6", "1E3A9E", "8E24AA",  # rainbow
    "000000", "FFFFFF", "7B4A21", "F48FB1",                                 # black, white, brown, pink
    "FFDCC2", "E0A878", "8D5524",                                           # skin tones
    "BDBDBD", "616161")]                                                    # greys
FAMILLES = (
    nuances(0.00, 0.80) + nuances(0.07, 0.90) + nuances(0.13, 0.95) + nuances(0.22, 0.65)
    + nuances(0.33, 0.60) + nuances(0.40, 0.55, 0.80, 0.12) + nuances(0.47, 0.65)
    + nuances(0.55, 0.80) + nuances(0.63, 0.70) + nuances(0.76, 0.55) + nuances(0.89, 0.70)
    + entre(hexa("E8C9A0"), hexa("3B2314")) + entre(hexa("FFE9DC"), hexa("4A2A18"))
    + entre(hexa("F5F5F5"), hexa("202020"))
    + [rgb_hls(k / 16.0, 0.85, 0.75) for k in range(16)])

PALETTES = {
    "Arc-en-ciel.Pal": [rgb_hls(c / 16.0, 0.85 - 0.6 * r / 15, 1.0) for r in range(16) for c in range(16)],
    "Pastels.Pal": [rgb_hls(c / 16.0, 0.93 - 0.2 * r / 15, 0.55 + 0.3 * (r % 2)) for r in range(16) for c in range(16)],
    "Nature.Pal": (nuances(0.25, 0.55) + nuances(0.30, 0.60) + nuances(0.36, 0.50) + nuances(0.20, 0.60)
                   + entre(hexa("D9B98C"), hexa("3E2A14")) + entre(hexa("C8A27A"), hexa("4D3B2A"))
                   + nuances(0.08, 0.70) + nuances(0.14, 0.85) + nuances(0.56, 0.70) + nuances(0.60, 0.35)
                   + nuances(0.95, 0.75) + nuances(0.80, 0.55) + nuances(0.02, 0.75) + nuances(0.11, 0.45)
                   + entre(hexa("EAEAE0"), hexa("4A4A40")) + entre(hexa("F0E6B4"), hexa("6B5A2A"))),
    "Mer.Pal": (nuances(0.50, 0.70) + nuances(0.53, 0.75) + nuances(0.57, 0.80) + nuances(0.60, 0.85)
                + nuances(0.63, 0.70) + nuances(0.46, 0.60) + nuances(0.43, 0.55) + nuances(0.66, 0.45)
                + entre(hexa("FFF4D6"), hexa("8A6A3A")) + entre(hexa("FFE0D0"), hexa("A0402A"))
                + nuances(0.02, 0.85) + nuances(0.10, 0.90) + nuances(0.14, 0.90) + nuances(0.90, 0.60)
                + entre(hexa("FFFFFF"), hexa("3A4A5A")) + nuances(0.35, 0.45)),
    "Peaux et cheveux.Pal": (entre(hexa("FFEDE0"), hexa("E8B896")) + entre(hexa("F0C8A0"), hexa("C08A5C"))
                             + entre(hexa("D9A066"), hexa("8D5524")) + entre(hexa("A86B3C"), hexa("3D2314"))
                             + entre(hexa("FFF2B0"), hexa("C8A040")) + entre(hexa("F0A060"), hexa("8A3010"))
                             + entre(hexa("C08850"), hexa("4A2810")) + entre(hexa("6A4A30"), hexa("0A0806"))
                             + entre(hexa("FFFFFF"), hexa("808080")) + entre(hexa("FFC8C8"), hexa("A02838"))
                             + nuances(0.58, 0.60) + nuances(0.30, 0.45) + nuances(0.08, 0.55)
                             + nuances(0.95, 0.55) + nuances(0.75, 0.40) + entre(hexa("FFE8F0"), hexa("D06080"))),
    "Gris.Pal": [(g, g, g) for g in range(256)],
}


def main():
    ecrire("Zinnabel.col", distinctes(ESSENTIELLES + FAMILLES))
    os.makedirs("Palettes", exist_ok=True)
    for nom, couleurs in PALETTES.items():
        ecrire(os.path.join("Palettes", nom), distinctes(couleurs))


if __name__ == "__main__":
    main()
