/*
 * Lists the files of one folder that match wildcard patterns and keeps at most one selected.
 * relire rebuilds the entries and clears the selection, so selectionner must come after it, and
 * patterns given to fixerMotifs count only from the next relire. Each relire also moves the
 * process's current directory to the list's folder.
 */
#include "sheet/ListeFichiers.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

// A "*" first takes nothing; on a mismatch the latest one takes one more character and matching
// resumes after it. With "*.bmp" and "a.b.bmp", the star takes "a", ".b" matches, "." fails
// against "m", and the star grows to "a.b".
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
    // Trailing stars may match nothing; anything else left over means the name was too short.
    while (m < motif.size() && motif[m] == u'*')
        ++m;
    return m == motif.size();
}

} // namespace

bool correspondAuxMotifs(const QString &nom, const QString &motifs)
{
    const auto liste = QStringView(motifs).split(u';', Qt::SkipEmptyParts);
    return std::any_of(liste.begin(), liste.end(), [&](QStringView motif) { return correspondMotif(nom, motif); });
}

QString partieNom(const QString &nom)
{
#ifdef Q_OS_WIN
    const qsizetype i = std::max({nom.lastIndexOf(u'\\'), nom.lastIndexOf(u'/'), nom.lastIndexOf(u':')});
#else
    const qsizetype i = nom.lastIndexOf(u'/');
#endif
    return nom.mid(i + 1);
}

bool estImageVlx(const QString &fichierCourant)
{
    const qsizetype point = fichierCourant.lastIndexOf(u'.');
    return point >= 0 && fichierCourant.mid(point).toUpper() == QLatin1String(".VLX");
}

ListeFichiers::ListeFichiers(QString motifs) : dossier_(QDir::currentPath()), motifs_(std::move(motifs)) {}

void ListeFichiers::pointerVersDossier(const QString &dossier)
{
    dossier_ = QDir(dossier).absolutePath();
    relire();
}

void ListeFichiers::fixerMotifs(const QString &motifs) { motifs_ = motifs; }

void ListeFichiers::relire()
{
    QDir::setCurrent(dossier_);
    entrees_.clear();
    selection_ = -1;
    const QFileInfoList fichiers = QDir(dossier_).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &f : fichiers)
        if (correspondAuxMotifs(f.fileName(), motifs_))
            entrees_ << f.fileName();
    std::sort(entrees_.begin(), entrees_.end(), [](const QString &a, const QString &b) {
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        // Names differing only in case get a fixed order: "A.bmp" before "a.bmp".
        return c != 0 ? c < 0 : a < b;
    });
}

// An index out of range, such as the -1 of a failed search, clears the selection.
void ListeFichiers::selectionner(int i) { selection_ = (i >= 0 && i < entrees_.size()) ? i : -1; }

QString ListeFichiers::fichierCourant() const
{
    if (selection_ < 0)
        return {};
    return dossier_.endsWith(u'/') ? dossier_ + entrees_[selection_] : dossier_ + u'/' + entrees_[selection_];
}
