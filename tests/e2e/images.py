"""Pictures as the end-to-end tests see them: bitmap files read and
written byte by byte, the colour file, the four-connected fill with the .vlx
rules, and the areas of a drawing a child can press on.

A picture is an `Image`: width, height and one bytes object per row, top row
first, three bytes per pixel in the order red, green, blue (the order of the
screen captures, so rows compare directly with the screen).
"""
import collections
import struct

NOIR = (0, 0, 0)
PRESQUE_NOIR = (1, 1, 1)
BLANC = (255, 255, 255)


class Image:
    def __init__(self, largeur, hauteur, lignes):
        self.largeur = largeur
        self.hauteur = hauteur
        self.lignes = [bytearray(ligne) for ligne in lignes]

    def copie(self):
        return Image(self.largeur, self.hauteur, self.lignes)

    def pixel(self, x, y):
        i = 3 * x
        return tuple(self.lignes[y][i:i + 3])

    def fixer(self, x, y, couleur):
        self.lignes[y][3 * x:3 * x + 3] = bytes(couleur)

    def __eq__(self, autre):
        return (self.largeur, self.hauteur, self.lignes) == (autre.largeur, autre.hauteur, autre.lignes)


def lire_bmp(chemin):
    """Reads an uncompressed Windows bitmap of 24 bits, or of 1, 4 or 8 bits
    with its colour table (bottom row first, rows padded to four bytes,
    pixels as blue, green, red)."""
    with open(chemin, 'rb') as f:
        octets = f.read()
    if octets[:2] != b'BM' or len(octets) < 54:
        raise ValueError(f'{chemin}: pas un fichier bitmap')
    taille, = struct.unpack_from('<I', octets, 2)
    debut, = struct.unpack_from('<I', octets, 10)
    entete, largeur, hauteur, plans, bits, compression = struct.unpack_from('<IiiHHI', octets, 14)
    if taille != len(octets) or bits not in (1, 4, 8, 24) or compression != 0 or largeur <= 0 or hauteur == 0:
        raise ValueError(f'{chemin}: en-tête inattendu ({taille} octets annoncés, {bits} bits, compression {compression})')
    pas = (bits * largeur + 31) // 32 * 4
    if debut + pas * abs(hauteur) > len(octets):
        raise ValueError(f'{chemin}: fichier tronqué')
    if bits < 24:
        utilisees, = struct.unpack_from('<I', octets, 46)
        table = octets[14 + entete:debut]
        couleurs = [bytes((table[i + 2], table[i + 1], table[i]))
                    for i in range(0, 4 * (utilisees or 1 << bits), 4)]
        masque = (1 << bits) - 1
        # Each byte of a row as the pixels it packs, the leftmost first.
        developpe = [b''.join(couleurs[(o >> d) & masque] if (o >> d) & masque < len(couleurs) else bytes(3)
                              for d in range(8 - bits, -1, -bits)) for o in range(256)]
    lignes = []
    for r in range(abs(hauteur)):
        ligne = octets[debut + r * pas:debut + (r + 1) * pas]
        if bits == 24:
            bgr = ligne[:3 * largeur]
            rgb = bytearray(len(bgr))
            rgb[0::3], rgb[1::3], rgb[2::3] = bgr[2::3], bgr[1::3], bgr[0::3]
        else:
            rgb = bytearray(b''.join(developpe[o] for o in ligne)[:3 * largeur])
        lignes.append(rgb)
    if hauteur > 0:
        lignes.reverse()
    return Image(largeur, abs(hauteur), lignes)


def entete_bmp(largeur, hauteur):
    pas = (3 * largeur + 3) // 4 * 4
    taille = 54 + pas * hauteur
    return struct.pack('<2sIIIIiiHHIIiiII', b'BM', taille, 0, 54, 40, largeur, hauteur, 1, 24, 0,
                       pas * hauteur, 0, 0, 0, 0)


def ecrire_bmp(chemin, image):
    """Writes image as a bitmap of 24 bits."""
    pas = (3 * image.largeur + 3) // 4 * 4
    with open(chemin, 'wb') as f:
        f.write(entete_bmp(image.largeur, image.hauteur))
        for ligne in reversed(image.lignes):
            bgr = bytearray(len(ligne))
            bgr[0::3], bgr[1::3], bgr[2::3] = ligne[2::3], ligne[1::3], ligne[0::3]
            f.write(bytes(bgr) + bytes(pas - 3 * image.largeur))


def ecrire_bmp_uni(chemin, largeur, hauteur, couleur):
    """Writes a bitmap of one colour, row by row, without holding it whole."""
    r, g, b = couleur
    pas = (3 * largeur + 3) // 4 * 4
    ligne = bytes([b, g, r]) * largeur + bytes(pas - 3 * largeur)
    with open(chemin, 'wb') as f:
        f.write(entete_bmp(largeur, hauteur))
        for _ in range(hauteur):
            f.write(ligne)


def lire_ppm(octets):
    """A binary portable pixmap (P6, 255 levels), as pdftoppm writes it."""
    champs = []
    i = 0
    while len(champs) < 4:
        while octets[i:i + 1].isspace():
            i += 1
        j = i
        while not octets[j:j + 1].isspace():
            j += 1
        champs.append(octets[i:j])
        i = j
    i += 1
    if champs[0] != b'P6' or champs[3] != b'255':
        raise ValueError('pas une image PPM binaire')
    largeur, hauteur = int(champs[1]), int(champs[2])
    return Image(largeur, hauteur, [octets[i + 3 * largeur * y:i + 3 * largeur * (y + 1)] for y in range(hauteur)])


def lire_couleurs(chemin):
    """The 256 colours of a palette or colour file: three header lines, then
    one line of red, green and blue per colour."""
    with open(chemin, 'rb') as f:
        lignes = f.read().decode('ascii').split('\r\n')
    return [tuple(int(v) for v in ligne.split()) for ligne in lignes[3:259]]


def remplir(image, x, y, couleur):
    """Four-connected fill of the area of the pressed colour, in place."""
    cible = image.pixel(x, y)
    if cible == couleur:
        return
    a_voir = collections.deque([(x, y)])
    image.fixer(x, y, couleur)
    while a_voir:
        x, y = a_voir.popleft()
        for vx, vy in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)):
            if 0 <= vx < image.largeur and 0 <= vy < image.hauteur and image.pixel(vx, vy) == cible:
                image.fixer(vx, vy, couleur)
                a_voir.append((vx, vy))


def colorier_vlx(image, x, y, couleur_active):
    """A press on a .vlx drawing: black outlines stay, black paint becomes
    almost black."""
    if image.pixel(x, y) == NOIR:
        return
    remplir(image, x, y, couleur_active if couleur_active != NOIR else PRESQUE_NOIR)


def restaurer_vlx(image):
    """The reset of a .vlx drawing: everything but pure black turns white."""
    for y in range(image.hauteur):
        ligne = image.lignes[y]
        for i in range(0, 3 * image.largeur, 3):
            if ligne[i:i + 3] != b'\0\0\0':
                ligne[i:i + 3] = b'\xff\xff\xff'


def zones(image, taille_min):
    """The white areas of a drawing of at least taille_min pixels, largest
    first, each as (size, a pixel well inside it)."""
    vu = [bytearray(image.largeur) for _ in range(image.hauteur)]
    trouvees = []
    for y0 in range(image.hauteur):
        for x0 in range(image.largeur):
            if vu[y0][x0] or image.pixel(x0, y0) != BLANC:
                continue
            pixels = []
            a_voir = [(x0, y0)]
            vu[y0][x0] = 1
            while a_voir:
                x, y = a_voir.pop()
                pixels.append((x, y))
                for vx, vy in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)):
                    if 0 <= vx < image.largeur and 0 <= vy < image.hauteur and not vu[vy][vx] \
                            and image.pixel(vx, vy) == BLANC:
                        vu[vy][vx] = 1
                        a_voir.append((vx, vy))
            if len(pixels) >= taille_min:
                trouvees.append((len(pixels), point_interieur(pixels)))
    trouvees.sort(reverse=True)
    return trouvees


def point_interieur(pixels):
    """The pixel of the area farthest from its edge along the row and the
    column, so that a press there falls well inside."""
    dedans = set(pixels)

    def marge(p):
        x, y = p
        m = 0
        while m < 6 and {(x - m, y), (x + m, y), (x, y - m), (x, y + m)} <= dedans:
            m += 1
        return m

    return max(pixels[::7] or pixels, key=marge)
