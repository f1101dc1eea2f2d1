#pragma once
// The open dialog's icon view: each picture file shown by a small picture of
// itself. The small pictures are made on at most two worker threads, only for
// the files the view asks about (the visible ones), taken from and kept in
// the desktop's thumbnail cache, and kept for the session too, so a folder of
// hundreds of photos opens at once and fills in as they come, and at once
// the next time. Closing the dialog drops the ones not yet begun: the child
// goes on colouring on a machine that is not busy.
#include <QCache>
#include <QFileInfo>
#include <QIcon>
#include <QIdentityProxyModel>
#include <QPointer>
#include <QSet>
#include <QThreadPool>
#include <functional>

class QFileDialog;

// Side of the square a small picture fits in, in the dialog's pixels.
inline constexpr int CoteVignette = 128;

// What the view shows for a file.
enum class EtatVignette {
    Aucun,   // not a picture the program opens (folders, other files)
    EnCours, // being made: the plain icon meanwhile
    Image,   // the small picture
    Simple,  // the file cannot be read: the plain icon
};

// How many workers make the small pictures on a machine of `coeurs` cores:
// one core is left to the program itself, and two are enough for the view.
int nombreTravailleurs(int coeurs);

// Which files get a small picture and how it is made (on a worker thread,
// so touching no window): the program's kinds by vignetteEnCache unless a
// tool that opens more kinds says otherwise.
struct SourceVignettes {
    std::function<bool(const QString &nom)> accepte;
    std::function<QImage(const QString &nom, int cote, double pixelsParPouce)> faire;
};
SourceVignettes vignettesDuProgramme();

// The session's small pictures, made in the background. One per program,
// owned by the application so that the workers stop before Qt does.
class FabriqueVignettes : public QObject {
    Q_OBJECT
public:
    // The children's program's.
    static FabriqueVignettes &instance();
    FabriqueVignettes(QObject *parent, SourceVignettes source);
    ~FabriqueVignettes() override;

    // The state of `info`'s small picture, asking for it to be made when it
    // has never been asked for. A file changed since (a drawing just saved)
    // is made again.
    EtatVignette etat(const QFileInfo &info);
    // The small picture, once `etat` says Image.
    QIcon icone(const QFileInfo &info) const;
    // Drops the small pictures asked for and not yet begun (the dialog was
    // closed); they are asked for again when a view shows them.
    void abandonnerEnAttente();
    // Whether no worker is making a small picture.
    bool auRepos() const { return travailleurs_.activeThreadCount() == 0; }

Q_SIGNALS:
    void vignettePrete(const QString &chemin);

private:
    void recevoir(const QString &cle, const QString &chemin, const QImage &image);

    struct Entree {
        EtatVignette etat = EtatVignette::EnCours;
        QIcon icone;
    };
    QCache<QString, Entree> vignettes_;
    QSet<QString> enAttente_;
    QThreadPool travailleurs_;
    SourceVignettes source_;
    double pixelsParPouce_;
};

// The file dialog's model with the small pictures as the files' icons.
class ModeleVignettes : public QIdentityProxyModel {
    Q_OBJECT
public:
    // The EtatVignette of a file, as an int.
    static constexpr int RoleEtat = Qt::UserRole + 100;

    ModeleVignettes(QObject *parent, FabriqueVignettes &fabrique);
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QFileInfo infoDe(const QModelIndex &index) const;
    void signaler(const QString &chemin);

    FabriqueVignettes &fabrique_;
};

// Puts `dialogue` (a non-native file dialog) in the icon view with the small
// pictures, large enough to show a few rows of them; its detail view stays
// one click away. The pictures not yet begun are dropped when it closes.
void montrerVignettes(QFileDialog &dialogue, FabriqueVignettes &fabrique = FabriqueVignettes::instance());
