/*
 * Shows thumbnails in Qt's file dialog without holding up the window. A proxy model sits between
 * the dialog's file model and its view; asked for an icon, it turns to the factory, which answers
 * from memory or starts a worker and returns at once. The finished image comes back as a queued
 * call in the factory's own thread, where it is stored and turned into a pixmap, and a signal
 * makes the view ask again. Workers touch none of the stored entries, so there is no lock.
 */
#include "vignettes/forms/VueVignettes.h"

#include "sheet/Conversion_Fichiers.h"
#include "vignettes/Vignettes.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QListView>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <algorithm>

namespace {

// A file is the same picture as long as its path, time and size are.
QString cleDe(const QFileInfo &info)
{
    return info.absoluteFilePath() + u'\n' + QString::number(info.lastModified().toMSecsSinceEpoch()) + u'\n'
           + QString::number(info.size());
}

// Small pictures kept for the session: about 64 KB each at most.
constexpr int VignettesGardees = 3000;

} // namespace

SourceVignettes vignettesDuProgramme()
{
    return {[](const QString &nom) { return typeAccepte(nom); }, vignetteEnCache};
}

FabriqueVignettes &FabriqueVignettes::instance()
{
    // The factory is a child of the application object and deleted with it; the QPointer then
    // turns null, so a later call makes a new one instead of using a dangling pointer.
    static QPointer<FabriqueVignettes> fabrique;
    if (!fabrique)
        fabrique = new FabriqueVignettes(QCoreApplication::instance(), vignettesDuProgramme());
    return *fabrique;
}

// Leaves a core to the window where there are several, with two workers at most: 1 or 2 cores give
// 1, 4 give 2.
int nombreTravailleurs(int coeurs) { return std::clamp(coeurs - 1, 1, 2); }

FabriqueVignettes::FabriqueVignettes(QObject *parent, SourceVignettes source)
    : QObject(parent), vignettes_(VignettesGardees), source_(std::move(source)), pixelsParPouce_(pixelsParPouceEcran())
{
    travailleurs_.setMaxThreadCount(nombreTravailleurs(QThread::idealThreadCount()));
}

FabriqueVignettes::~FabriqueVignettes()
{
    // Jobs not yet begun are dropped first, so only the running ones are waited for; they still
    // use `this` when they finish.
    travailleurs_.clear();
    travailleurs_.waitForDone();
}

EtatVignette FabriqueVignettes::etat(const QFileInfo &info)
{
    if (!info.isFile() || !source_.accepte(info.fileName()))
        return EtatVignette::Aucun;
    const QString cle = cleDe(info);
    if (const Entree *entree = vignettes_.object(cle))
        return entree->etat;
    // The placeholder goes in before the work starts: a view asks for the same file many times,
    // and the next call finds this entry and starts nothing.
    vignettes_.insert(cle, new Entree);
    enAttente_.insert(cle);
    const QString chemin = info.absoluteFilePath();
    const double pixelsParPouce = pixelsParPouce_;
    travailleurs_.start([this, cle, chemin, pixelsParPouce, faire = source_.faire] {
        const QImage image = faire(chemin, CoteVignette, pixelsParPouce);
        QMetaObject::invokeMethod(
            this, [this, cle, chemin, image] { recevoir(cle, chemin, image); }, Qt::QueuedConnection);
    });
    return EtatVignette::EnCours;
}

QIcon FabriqueVignettes::icone(const QFileInfo &info) const
{
    const Entree *entree = vignettes_.object(cleDe(info));
    return entree ? entree->icone : QIcon();
}

// The entries must go along with the jobs: etat starts work only for a key it does not hold, so a
// dropped file would otherwise stay in progress.
void FabriqueVignettes::abandonnerEnAttente()
{
    travailleurs_.clear();
    // Those already begun still arrive; the others are forgotten, so that a
    // view asks for them again.
    for (const QString &cle : std::as_const(enAttente_))
        vignettes_.remove(cle);
    enAttente_.clear();
}

void FabriqueVignettes::recevoir(const QString &cle, const QString &chemin, const QImage &image)
{
    enAttente_.remove(cle);
    auto *entree = new Entree;
    // A failure is kept too, so etat does not start the same work again while the entry lasts.
    if (image.isNull()) {
        entree->etat = EtatVignette::Simple;
    } else {
        entree->etat = EtatVignette::Image;
        entree->icone = QIcon(QPixmap::fromImage(image));
    }
    vignettes_.insert(cle, entree);
    Q_EMIT vignettePrete(chemin);
}

ModeleVignettes::ModeleVignettes(QObject *parent, FabriqueVignettes &fabrique)
    : QIdentityProxyModel(parent), fabrique_(fabrique)
{
    connect(&fabrique_, &FabriqueVignettes::vignettePrete, this, &ModeleVignettes::signaler);
}

QFileInfo ModeleVignettes::infoDe(const QModelIndex &index) const
{
    const auto *fichiers = qobject_cast<const QFileSystemModel *>(sourceModel());
    return fichiers ? fichiers->fileInfo(mapToSource(index)) : QFileInfo();
}

QVariant ModeleVignettes::data(const QModelIndex &index, int role) const
{
    if (index.column() != 0 || (role != Qt::DecorationRole && role != RoleEtat))
        return QIdentityProxyModel::data(index, role);
    const QFileInfo info = infoDe(index);
    // Asking for the state is what starts the work; until there is a picture, the file model's own
    // icon is returned below.
    const EtatVignette etat = fabrique_.etat(info);
    if (role == RoleEtat)
        return int(etat);
    if (etat == EtatVignette::Image)
        return fabrique_.icone(info);
    return QIdentityProxyModel::data(index, role);
}

void ModeleVignettes::signaler(const QString &chemin)
{
    auto *fichiers = qobject_cast<QFileSystemModel *>(sourceModel());
    if (!fichiers)
        return;
    const QModelIndex source = fichiers->index(chemin);
    if (!source.isValid())
        return;
    const QModelIndex index = mapFromSource(source);
    Q_EMIT dataChanged(index, index, {Qt::DecorationRole});
}

void montrerVignettes(QFileDialog &dialogue, FabriqueVignettes &fabrique)
{
    dialogue.setProxyModel(new ModeleVignettes(&dialogue, fabrique));
    QObject::connect(&dialogue, &QDialog::finished, &fabrique, &FabriqueVignettes::abandonnerEnAttente);
    dialogue.setViewMode(QFileDialog::List);
    if (const QScreen *ecran = dialogue.screen()) {
        // The cap wins over the wished size: on an available area of 800 x 600, 860 x 620 is cut
        // to 720 x 540.
        const QSize place = ecran->availableGeometry().size() * 9 / 10;
        dialogue.resize(dialogue.size().expandedTo(QSize(860, 620)).boundedTo(place));
    }
    auto *liste = dialogue.findChild<QListView *>(QStringLiteral("listView"));
    if (!liste)
        return;
    liste->setViewMode(QListView::IconMode);
    liste->setIconSize(QSize(CoteVignette, CoteVignette));
    liste->setGridSize(QSize(CoteVignette + 32, CoteVignette + 40));
    liste->setMovement(QListView::Static);
    liste->setResizeMode(QListView::Adjust);
    liste->setWordWrap(true);
    liste->setUniformItemSizes(true);
}
