/*
 * Puts picture previews into a file dialog without blocking it. When the view asks the proxy model
 * for an icon, the model asks the one shared factory for the file's state, and the first request
 * queues a job on a worker thread. The finished image comes back to the factory's own thread, is
 * cached and announced by path; the model then reports a change, so the view asks again and gets
 * the icon. Workers touch neither the cache nor the pending set, which therefore need no lock.
 */
#include "shell/forms/Apercus.h"

#include "sheet/Conversion_Fichiers.h"
#include "sheet/Vignettes.h"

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
    return info.absoluteFilePath() + u'\n' + QString::number(info.lastModified().toMSecsSinceEpoch()) + u'\n' +
           QString::number(info.size());
}

// Small pictures kept for the session: about 64 KB each at most.
constexpr int ApercusGardes = 3000;

} // namespace

FabriqueApercus &FabriqueApercus::instance()
{
    // Owned by the application, so the workers stop before Qt does.
    static QPointer<FabriqueApercus> fabrique;
    // The QPointer turns null when the application deletes the factory, so a later call builds a
    // new one instead of using a dangling pointer.
    if (!fabrique)
        fabrique = new FabriqueApercus(QCoreApplication::instance());
    return *fabrique;
}

// Leaves a core to the interface where it can: 1 or 2 cores give one worker, 8 give two.
int nombreTravailleurs(int coeurs) { return std::clamp(coeurs - 1, 1, 2); }

// Entries go in at QCache's default cost of 1, so the limit counts pictures, and the least
// recently used go first.
FabriqueApercus::FabriqueApercus(QObject *parent)
    : QObject(parent), apercus_(ApercusGardes), pixelsParPouce_(pixelsParPouceEcran())
{
    travailleurs_.setMaxThreadCount(nombreTravailleurs(QThread::idealThreadCount()));
}

FabriqueApercus::~FabriqueApercus()
{
    // Jobs not yet begun are dropped, then the running ones are waited for, since they still use
    // this object.
    travailleurs_.clear();
    travailleurs_.waitForDone();
}

EtatApercu FabriqueApercus::etat(const QFileInfo &info)
{
    if (!info.isFile() || !typeAccepte(info.fileName()))
        return EtatApercu::Aucun;
    const QString cle = cleDe(info);
    if (const Apercu *apercu = apercus_.object(cle))
        return apercu->etat;
    // The placeholder goes in before the job starts, so repeated repaints find it and don't queue
    // the same file again.
    apercus_.insert(cle, new Apercu);
    enAttente_.insert(cle);
    const QString chemin = info.absoluteFilePath();
    const double pixelsParPouce = pixelsParPouce_;
    travailleurs_.start([this, cle, chemin, pixelsParPouce] {
        const QImage image = vignetteEnCache(chemin, CoteApercu, pixelsParPouce);
        // A worker may only handle a QImage; the queued call moves the rest to the factory's
        // thread, where a QPixmap can be made.
        QMetaObject::invokeMethod(this, [this, cle, chemin, image] { recevoir(cle, chemin, image); },
                                  Qt::QueuedConnection);
    });
    return EtatApercu::EnCours;
}

QIcon FabriqueApercus::icone(const QFileInfo &info) const
{
    // The entry may have been evicted since its state was read; the icon is then empty.
    const Apercu *apercu = apercus_.object(cleDe(info));
    return apercu ? apercu->icone : QIcon();
}

void FabriqueApercus::abandonnerEnAttente()
{
    travailleurs_.clear();
    // Those already begun still arrive; the others are forgotten, so that a
    // view asks for them again.
    for (const QString &cle : std::as_const(enAttente_))
        apercus_.remove(cle);
    enAttente_.clear();
}

void FabriqueApercus::recevoir(const QString &cle, const QString &chemin, const QImage &image)
{
    enAttente_.remove(cle);
    auto *apercu = new Apercu;
    if (image.isNull()) {
        // A failure is cached too, so an unreadable file isn't tried again at each repaint.
        apercu->etat = EtatApercu::Simple;
    } else {
        apercu->etat = EtatApercu::Image;
        apercu->icone = QIcon(QPixmap::fromImage(image));
    }
    // Replaces and deletes the placeholder, or adds the entry afresh if it was abandoned
    // meanwhile.
    apercus_.insert(cle, apercu);
    Q_EMIT apercuPret(chemin);
}

ModeleApercus::ModeleApercus(QObject *parent) : QIdentityProxyModel(parent)
{
    connect(&FabriqueApercus::instance(), &FabriqueApercus::apercuPret, this, &ModeleApercus::signaler);
}

QFileInfo ModeleApercus::infoDe(const QModelIndex &index) const
{
    const auto *fichiers = qobject_cast<const QFileSystemModel *>(sourceModel());
    // With another kind of source model the empty info counts as no file, and the usual icon is
    // shown.
    return fichiers ? fichiers->fileInfo(mapToSource(index)) : QFileInfo();
}

QVariant ModeleApercus::data(const QModelIndex &index, int role) const
{
    if (index.column() != 0 || (role != Qt::DecorationRole && role != RoleEtat))
        return QIdentityProxyModel::data(index, role);
    const QFileInfo info = infoDe(index);
    FabriqueApercus &fabrique = FabriqueApercus::instance();
    // Asking for the state is what starts the work, so pictures are made only for the files a view
    // asks about.
    const EtatApercu etat = fabrique.etat(info);
    if (role == RoleEtat)
        return int(etat);
    if (etat == EtatApercu::Image)
        return fabrique.icone(info);
    return QIdentityProxyModel::data(index, role);
}

void ModeleApercus::signaler(const QString &chemin)
{
    auto *fichiers = qobject_cast<QFileSystemModel *>(sourceModel());
    if (!fichiers)
        return;
    // The signal reaches every model, and the file may have gone since; an invalid index is
    // ignored.
    const QModelIndex source = fichiers->index(chemin);
    if (!source.isValid())
        return;
    const QModelIndex index = mapFromSource(source);
    Q_EMIT dataChanged(index, index, {Qt::DecorationRole});
}

void montrerApercus(QFileDialog &dialogue)
{
    dialogue.setProxyModel(new ModeleApercus(&dialogue));
    QObject::connect(&dialogue, &QDialog::finished, &FabriqueApercus::instance(),
                     &FabriqueApercus::abandonnerEnAttente);
    dialogue.setViewMode(QFileDialog::List);
    if (const QScreen *ecran = dialogue.screen()) {
        // The wanted size yields to nine tenths of the screen: an available area of 800 x 600 caps
        // the dialog at 720 x 540.
        const QSize place = ecran->availableGeometry().size() * 9 / 10;
        dialogue.resize(dialogue.size().expandedTo(QSize(860, 620)).boundedTo(place));
    }
    // This is the name Qt's own dialog gives its list; if it isn't found, the dialog keeps its
    // plain list.
    auto *liste = dialogue.findChild<QListView *>(QStringLiteral("listView"));
    if (!liste)
        return;
    liste->setViewMode(QListView::IconMode);
    liste->setIconSize(QSize(CoteApercu, CoteApercu));
    liste->setGridSize(QSize(CoteApercu + 32, CoteApercu + 40));
    // Icon mode would otherwise let the pictures be dragged about.
    liste->setMovement(QListView::Static);
    liste->setResizeMode(QListView::Adjust);
    liste->setWordWrap(true);
    liste->setUniformItemSizes(true);
}
