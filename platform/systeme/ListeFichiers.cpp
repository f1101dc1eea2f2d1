/*
 * Reads the matching file names of one folder into a sorted list and keeps an index into it.
 * relire rebuilds the list and drops the index, since a position in the old list means nothing in
 * the new. The constructor and fixerMotifs only store their values, which take effect at the next
 * relire.
 */
#include "platform/systeme/ListeFichiers.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

ListeFichiers::ListeFichiers(QString motifs) : dossier_(QDir::currentPath()), motifs_(std::move(motifs)) {}

void ListeFichiers::pointerVersDossier(const QString &dossier)
{
    // Made absolute before relire changes the current folder, which would give a relative path
    // another meaning.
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
    // French order for a French reader ("éléphant" among the e's, not after
    // "zèbre"), whatever locale the system has installed: Qt collates through
    // its own ICU data. Names equal under it keep a fixed order.
    QCollator collation{QLocale(QLocale::French, QLocale::France)};
    collation.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(entrees_.begin(), entrees_.end(), [&collation](const QString &a, const QString &b) {
        const int c = collation.compare(a, b);
        return c != 0 ? c < 0 : a < b;
    });
}

bool ListeFichiers::selectionnerFichier(const QString &nom)
{
    // A bare name is resolved against the process's current folder, which relire sets to dossier_.
    const QFileInfo info(nom);
    if (nom.isEmpty() || info.absoluteDir() != QDir(dossier_))
        return false;
    const qsizetype i = entrees_.indexOf(info.fileName());
    if (i >= 0)
        selection_ = int(i);
    return i >= 0;
}

void ListeFichiers::selectionner(int i) { selection_ = (i >= 0 && i < entrees_.size()) ? i : -1; }

QString ListeFichiers::fichierCourant() const
{
    if (selection_ < 0)
        return {};
    // The root "/" already ends with the separator.
    return dossier_.endsWith(u'/') ? dossier_ + entrees_[selection_] : dossier_ + u'/' + entrees_[selection_];
}
