#pragma once
// The window "Créer un coloriage": open a picture, see it beside the page
// made of it, set the details and the width of the lines, save the page into
// the user's drawings or print blank copies of it. The page is made on a
// worker thread with its progress shown; a setting changed meanwhile makes
// it again once the running work ends.
#include "createur/Coloriage.h"

#include <QImage>
#include <QStringList>
#include <QThreadPool>
#include <QWidget>

class ImageAjustee;
class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;

class FenetreCreateur : public QWidget {
    Q_OBJECT
public:
    // `dessins`: the drawings folder, ending in '/'; `enfants`: the children
    // whose pages it holds when it is a class shelf, else empty.
    explicit FenetreCreateur(QString dessins, QStringList enfants = {}, QWidget *parent = nullptr);
    ~FenetreCreateur() override;

    // Reads a picture and starts making its page.
    void ouvrirFichier(const QString &nom);
    const Coloriage &coloriage() const { return coloriage_; }
    bool calculEnCours() const { return enCours_; }

Q_SIGNALS:
    // The page shown is the one of the current picture and settings.
    void coloriagePret();

private:
    // Createur.cpp: the controls.
    void creerControles();
    ParametresPage parametres() const;
    // Createur_Travail.cpp: the page made on the worker thread.
    void parametresChanges();
    void lancerCalcul();
    void recevoir(const Coloriage &c, const QString &erreur);
    // Createur_Commandes.cpp: the buttons.
    void ouvrirClick();
    void enregistrerClick();
    void imprimerClick();

    QString dessins_;
    QStringList enfants_;
    QString nomOriginal_;
    QImage original_;
    Coloriage coloriage_;
    bool enCours_ = false;
    bool aRefaire_ = false;
    QThreadPool travailleur_;

    ImageAjustee *vueOriginal = nullptr;
    ImageAjustee *vuePage = nullptr;
    QSlider *details = nullptr;
    QSlider *epaisseur = nullptr;
    QLabel *zones = nullptr;
    QLabel *etat = nullptr;
    QProgressBar *progres = nullptr;
    QPushButton *ouvrir = nullptr;
    QPushButton *enregistrer = nullptr;
    QPushButton *imprimer = nullptr;
};
