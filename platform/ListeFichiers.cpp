/*
 * Keeps the sorted names of a folder's files that match the patterns, with at most one selected.
 * Reading the folder again clears the selection and also changes the current directory of the
 * whole process. New patterns take effect only at the next reading.
 */
#include "platform/ListeFichiers.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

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
    // Names equal but for case are ordered by exact comparison, so "Chat" comes before "chat" each
    // time.
    std::sort(entrees_.begin(), entrees_.end(), [](const QString &a, const QString &b) {
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
}

// An index out of range becomes -1, so fichierCourant need only test the sign.
void ListeFichiers::selectionner(int i) { selection_ = (i >= 0 && i < entrees_.size()) ? i : -1; }

QString ListeFichiers::fichierCourant() const
{
    if (selection_ < 0)
        return {};
    return dossier_.endsWith(u'/') ? dossier_ + entrees_[selection_] : dossier_ + u'/' + entrees_[selection_];
}
