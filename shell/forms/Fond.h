#pragma once
// The main window: a borderless, maximised, black window with the 800 x 600
// backdrop centred on the screen, the viewing area holding the sheet, the
// picture buttons, the maker's logo and the two-label title.
#include "platform/ListeFichiers.h"

#include <QWidget>
#include <array>
#include <memory>

class BoutonImage;
class Dialogues;
class ImageFeuille;
class QLabel;
class QScrollArea;
class ImageFixe;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    TForm1();
    ~TForm1() override;

    // The creation handler, run by the program block once the window exists.
    void creation();
    // The screen was refused: the program ends at once.
    bool finDemandee() const { return finDemandee_; }

    void AfficherTitre(const QString &nom);
    void CentrerFeuille();
    // The full name of the current picture (empty when no entry is selected).
    QString FichierCourant() const { return FileListBox1.fichierCourant(); }

    ImageFixe *fond;
    // The toolbar, left to right: Menu1, menu2 ... menu10, Menu11.
    BoutonImage *Menu1, *menu2, *menu3, *menu4, *menu5, *menu6, *menu7, *menu8, *menu9, *menu10, *Menu11;
    BoutonImage *Vorelund;
    QScrollArea *ScrollBox1;
    QWidget *contenuScrollBox;
    ImageFeuille *copie;
    ImageFeuille *feuille;
    QLabel *Label2;
    QLabel *Label1;
    ListeFichiers FileListBox1;
    QString NomImage;

    // Colouring and undo (sheet/forms/Fond_Coloriage.cpp).
    void debut(Qt::MouseButton bouton, QPoint position);
    void annuler();

    // The commands of the toolbar and keys, each in the file of its subsystem.
    void ImagePrecedente();        // sheet/forms/Fond_Navigation.cpp
    void ImageSuivante();          // sheet/forms/Fond_Navigation.cpp
    void ouvrirImage();            // menu6, sheet/forms/Fond_Navigation.cpp
    // The leaving rule: keeps the child's work before the picture is left by
    // previous or next (Navigation) or by quitting (Quitter). An error (a
    // write that fails) escapes and stops the command that called it.
    enum class FormeDepart { Navigation, Quitter };
    void QuitterImage(FormeDepart forme); // sheet/forms/Fond_Navigation.cpp
    // Saving (sheet/forms/Fond_Enregistrement.cpp): the save dialog with the
    // filter's extension forced, and the silent write of a .vlx drawing.
    void EnregistrerSous();
    void ecritureSilencieuse();

    // The dialogs the commands ask through; tests replace them.
    std::unique_ptr<Dialogues> dialogues;
    // The filter entries the open and save dialogs open on: the first until
    // a dialog is confirmed, then the one last confirmed.
    int filtreOuverture = 0;
    int filtreEnregistrement = 0;
    void enregistrerImage();       // menu7, sheet/forms/Fond_Enregistrement.cpp
    void imprimerImage();          // menu8, sheet/forms/Fond_Enregistrement.cpp
    void restaurerImage();         // menu5, replace/forms/Fond_Restauration.cpp
    void ouvrirEditeurCouleurs();  // menu4, palette/forms/Fond_Couleurs.cpp
    void pleinEcran();             // menu2, shell/forms/Fond_Commandes.cpp
    void aideSurZinnabel();        // menu9, shell/forms/Fond_Commandes.cpp
    void quitter();                // menu10 and Escape, shell/forms/Fond_Commandes.cpp
    void aPropos();                // Vorelund, shell/forms/Fond_Commandes.cpp

protected:
    void resizeEvent(QResizeEvent *evenement) override;
    void keyPressEvent(QKeyEvent *evenement) override; // FormKeyDown, shell/forms/Fond_Commandes.cpp

private:
    void FormResize();
    // The current picture onto the sheet, then title and centring.
    void chargerImageAffichee();
    void ajusterContenu();
    void creerBoutons();
    std::array<BoutonImage *, 11> boutons() const;
    // Press and release of the toolbar button at index i (0 for Menu1), and
    // of the maker's logo.
    void boutonMouseDown(int i);
    void boutonMouseUp(int i, QPoint position);
    void VorelundMouseDown();
    void VorelundMouseUp(QPoint position);
    void executerCommande(int i);

    bool finDemandee_ = false;
};
