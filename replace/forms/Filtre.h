#pragma once
// The colour replacement dialog "Restauration": created at start-up, shown
// modally by the restore command. The child picks the colour to replace on a
// copy of the picture and chooses the replacement colour; both samples keep
// their colours from one opening to the next.
#include "platform/valeurs/Bitmap.h"

#include <QDialog>
#include <optional>

class Echantillon;
class VueImage;
class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;

// What the dialog gives back when it is closed with "Ok".
struct CouleursRemplacement {
    Couleur aRemplacer;   // the colour picked on the picture
    Couleur remplacement; // the colour chosen with "&Changer..."
};

class TForm3 : public QDialog {
    Q_OBJECT
public:
    TForm3();
    void FormCreate();
    // Places the picture in the scroll area; run whenever the dialog becomes
    // the active window.
    void FormActivate();
    // Shows a copy of the picture and waits for the dialog to close; the two
    // samples' colours when it was closed with "Ok", nothing otherwise.
    std::optional<CouleursRemplacement> choisirCouleurs(const Bitmap &image);

    QScrollArea *ScrollBox1;
    QWidget *contenuScrollBox;
    VueImage *Image1;
    QLabel *Label1;
    Echantillon *Shape1; // the colour to replace
    QLabel *Label2;
    Echantillon *Shape2; // the replacement colour
    QPushButton *Button4;
    QWidget *Panel1;
    // The flat picture button of the bottom panel, named after that kind of
    // button: it shows a child's face and opens the maker's web site.
    QToolButton *OutlookBtn1;
    QPushButton *Button5;
    QPushButton *Button6;
    QPushButton *Button7;

    // Picking the colour to replace: press, move while held, release.
    void Image1MouseDown(Qt::MouseButton bouton, QPoint position);
    void Image1MouseMove(QPoint position);
    void Image1MouseUp();
    void Button4Click(); // "&Changer...": the colour dialog
    void Button7Click(); // "Aide"
    void OutlookBtn1Click();

protected:
    void changeEvent(QEvent *evenement) override;
    void keyPressEvent(QKeyEvent *evenement) override;

private:
    void creerCommandes();
    void prendreCouleur(QPoint position);

    bool choixEnCours_ = false;
    // The colour dialog opens on the last colour confirmed in it.
    Couleur derniereCouleurChoisie_ = Noir;
};
