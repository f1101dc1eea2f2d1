/*
 * Names a colour by converting it and each reference of a fixed table to CIELAB and keeping the
 * word of the nearest. One word may own several references, which widens the range of shades it
 * covers, so the list of names has to drop repeats. Swatch names are built on the same lookup,
 * with a second pass that numbers those found more than once.
 */
#include "palette/NomsCouleurs.h"

#include <array>
#include <cmath>
#include <limits>

namespace {
struct Nom {
    const char *texte; // UTF-8
    Couleur reference;
};

// Words without "clair"/"foncé" are those whose light or dark shade a child
// calls by another word (light red is pink, dark orange is brown).
constexpr std::array Noms{
    Nom{"rouge", Couleur::rgb(220, 30, 30)},
    Nom{"rouge foncé", Couleur::rgb(140, 15, 20)},
    Nom{"orange", Couleur::rgb(250, 140, 0)},
    Nom{"orange clair", Couleur::rgb(255, 190, 120)},
    Nom{"jaune", Couleur::rgb(255, 220, 0)},
    Nom{"jaune clair", Couleur::rgb(255, 245, 150)},
    Nom{"jaune foncé", Couleur::rgb(215, 170, 0)},
    Nom{"vert", Couleur::rgb(50, 160, 50)},
    Nom{"vert clair", Couleur::rgb(150, 225, 120)},
    Nom{"vert foncé", Couleur::rgb(20, 90, 30)},
    Nom{"turquoise", Couleur::rgb(0, 190, 190)},
    Nom{"bleu", Couleur::rgb(30, 90, 220)},
    Nom{"bleu clair", Couleur::rgb(110, 185, 245)},
    Nom{"bleu foncé", Couleur::rgb(20, 30, 120)},
    Nom{"violet", Couleur::rgb(140, 40, 170)},
    Nom{"violet clair", Couleur::rgb(195, 150, 225)},
    Nom{"violet foncé", Couleur::rgb(75, 20, 100)},
    Nom{"rose", Couleur::rgb(240, 120, 170)},
    Nom{"rose clair", Couleur::rgb(250, 200, 215)},
    Nom{"rose foncé", Couleur::rgb(200, 40, 110)},
    Nom{"marron", Couleur::rgb(125, 75, 30)},
    Nom{"marron clair", Couleur::rgb(185, 130, 80)},
    Nom{"marron foncé", Couleur::rgb(75, 40, 15)},
    Nom{"beige", Couleur::rgb(240, 215, 180)},
    // Pale, deep and greyish shades a child still calls by their colour:
    Nom{"bleu clair", Couleur::rgb(200, 230, 250)},
    Nom{"bleu clair", Couleur::rgb(135, 160, 235)},
    Nom{"bleu foncé", Couleur::rgb(15, 75, 110)},
    Nom{"bleu foncé", Couleur::rgb(15, 25, 75)},
    Nom{"vert clair", Couleur::rgb(205, 242, 200)},
    Nom{"vert clair", Couleur::rgb(190, 240, 225)},
    Nom{"vert foncé", Couleur::rgb(15, 55, 30)},
    Nom{"vert foncé", Couleur::rgb(20, 85, 70)},
    Nom{"violet clair", Couleur::rgb(225, 210, 245)},
    Nom{"jaune clair", Couleur::rgb(252, 245, 200)},
    Nom{"marron clair", Couleur::rgb(175, 145, 125)},
    Nom{"marron", Couleur::rgb(115, 85, 65)},
    Nom{"beige", Couleur::rgb(210, 185, 165)},
    Nom{"gris", Couleur::rgb(128, 128, 128)},
    Nom{"gris clair", Couleur::rgb(200, 200, 200)},
    Nom{"gris foncé", Couleur::rgb(70, 70, 70)},
    Nom{"noir", Couleur::rgb(0, 0, 0)},
    Nom{"blanc", Couleur::rgb(255, 255, 255)},
};

// l runs from 0 for black to about 100 for white; greys have a and b near 0.
struct Lab {
    double l, a, b;
};

// Undoes the sRGB curve to get linear light from 0 to 1: channel 128 gives v = 0.502 and a result
// of about 0.216.
double lineaire(uint8_t canal)
{
    const double v = canal / 255.0;
    // The curve is straight near black: channel 10 (0.0392) is divided, channel 11 (0.0431) takes
    // the power.
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// A cube root, replaced by a line near zero. f(0) is 4/29, so black gets l = 116 * 4/29 - 16 = 0.
double f(double t)
{
    constexpr double delta = 6.0 / 29.0;
    return t > delta * delta * delta ? std::cbrt(t) : t / (3 * delta * delta) + 4.0 / 29.0;
}

// sRGB to CIELAB under the D65 white.
Lab versLab(Couleur c)
{
    const double r = lineaire(c.rouge()), g = lineaire(c.vert()), b = lineaire(c.bleu());
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// Left squared, since the root would not change which reference is nearest.
double distance2(const Lab &p, const Lab &q)
{
    return (p.l - q.l) * (p.l - q.l) + (p.a - q.a) * (p.a - q.a) + (p.b - q.b) * (p.b - q.b);
}
} // namespace

QString nomDeCouleur(Couleur c)
{
    const Lab lab = versLab(c);
    const Nom *plusProche = nullptr;
    double meilleure = std::numeric_limits<double>::max();
    // The comparison is strict, so on equal distances the earlier entry wins; the table is not
    // empty, so a name is found.
    for (const Nom &nom : Noms) {
        const double d = distance2(lab, versLab(nom.reference));
        if (d < meilleure) {
            meilleure = d;
            plusProche = &nom;
        }
    }
    return QString::fromUtf8(plusProche->texte);
}

QStringList nomsDeCouleurs()
{
    QStringList noms;
    for (const Nom &nom : Noms)
        if (const QString texte = QString::fromUtf8(nom.texte); !noms.contains(texte))
            noms << texte;
    return noms;
}

// All names are gathered first because a swatch can only know it needs a number once the later
// ones are named.
QStringList nomsDesPastilles(const QList<Couleur> &couleurs)
{
    QStringList noms;
    for (const Couleur c : couleurs)
        noms << nomDeCouleur(c);
    QStringList resultat;
    for (qsizetype i = 0; i < noms.size(); ++i) {
        // The rank counts the same name up to and including i: vert, rouge, vert becomes "vert 1",
        // "rouge", "vert 2".
        if (noms.count(noms[i]) == 1)
            resultat << noms[i];
        else
            resultat << QStringLiteral("%1 %2").arg(noms[i]).arg(noms.mid(0, i + 1).count(noms[i]));
    }
    return resultat;
}
