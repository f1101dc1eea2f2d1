#include "platform/systeme/Chemins.h"

#include <QList>
#include <QStringView>
#include <QtGlobal>
#include <algorithm>

namespace {

// The one difference between the platforms in file names; both branches are
// compiled everywhere so that neither can rot unseen.
#ifdef Q_OS_WIN
constexpr bool Windows = true;
#else
constexpr bool Windows = false;
#endif

qsizetype dernierSeparateur(const QString &nom)
{
    if (Windows)
        return std::max({nom.lastIndexOf(u'\\'), nom.lastIndexOf(u'/'), nom.lastIndexOf(u':')});
    return nom.lastIndexOf(u'/');
}

// The longest file name the usual file systems take, in bytes.
constexpr qsizetype OctetsMaxNom = 255;

bool interditDansUnNom(QChar c) { return c == u'/' || c == u'\\' || c.category() == QChar::Other_Control; }

bool correspondMotif(QStringView nom, QStringView motif)
{
    // Iterative wildcard match with one back-tracking point for the last "*".
    qsizetype n = 0, m = 0, etoile = -1, reprise = 0;
    while (n < nom.size()) {
        if (m < motif.size() && (motif[m] == u'?' || motif[m].toCaseFolded() == nom[n].toCaseFolded())) {
            ++n;
            ++m;
        } else if (m < motif.size() && motif[m] == u'*') {
            etoile = m++;
            reprise = n;
        } else if (etoile >= 0) {
            m = etoile + 1;
            n = ++reprise;
        } else {
            return false;
        }
    }
    while (m < motif.size() && motif[m] == u'*')
        ++m;
    return m == motif.size();
}

} // namespace

const QString NomFichierProgramme = Windows ? QStringLiteral("zinna.exe") : QStringLiteral("zinna");

QString partieNom(const QString &nom) { return nom.mid(dernierSeparateur(nom) + 1); }

QString nomAvecExtension(const QString &nom, const QString &extension)
{
    const qsizetype point = nom.lastIndexOf(u'.');
    if (point <= dernierSeparateur(nom))
        return nom + extension;
    // "dessin.bmp" already has the extension ".BMP" to the user: a second
    // file "dessin.BMP" beside it would split the drawing in two.
    if (QStringView(nom).mid(point).compare(extension, Qt::CaseInsensitive) == 0)
        return nom;
    return nom.left(point) + extension;
}

QString nomDeFichier(const QString &nom)
{
    QString fichier = nom.normalized(QString::NormalizationForm_C).simplified();
    for (QChar &c : fichier)
        if (interditDansUnNom(c))
            c = u'-';
    // Each step may give the other work (". .." loses its dot, then its
    // space, then shows two dots), so they run until the name stays the same.
    for (QString avant; avant != fichier;) {
        avant = fichier;
        while (fichier.startsWith(u'.'))
            fichier.remove(0, 1);
        while (fichier.toUtf8().size() > OctetsMaxNom)
            fichier.chop(fichier.back().isLowSurrogate() ? 2 : 1);
        fichier = fichier.trimmed();
    }
    return fichier;
}

bool estImageVlx(const QString &fichierCourant)
{
    const qsizetype point = fichierCourant.lastIndexOf(u'.');
    return point >= 0 && fichierCourant.mid(point).toUpper() == QLatin1String(".VLX");
}

bool correspondAuxMotifs(const QString &nom, const QString &motifs)
{
    const auto liste = QStringView(motifs).split(u';', Qt::SkipEmptyParts);
    return std::any_of(liste.begin(), liste.end(), [&](QStringView motif) { return correspondMotif(nom, motif); });
}
