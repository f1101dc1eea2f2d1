#pragma once
// The main window: a borderless, maximised, black window with the 800 x 600
// backdrop centred on the screen, the viewing area holding the sheet, the
// picture buttons, the maker's logo and the two-label title. Its code is split
// by concern: Fond.cpp (layout and title), Fond_Boutons.cpp (toolbar),
// Fond_Commandes.cpp (the shell's commands and keys), Fond_Coloriage.cpp,
// Fond_Navigation.cpp, Fond_Enregistrement.cpp, Fond_Restauration.cpp and
// Fond_Reprise.cpp (the work-keeping and the ends the system asks for),
// Fond_Enfant.cpp (which child of a shared account colours) and
// Fond_Clavier.cpp (colouring without a mouse).
#include "clavier/Balayage.h"
#include "clavier/Visee.h"
#include "enfants/Enfants.h"
#include "platform/systeme/ListeFichiers.h"
#include "sheet/Annulations.h"
#include "sheet/GardeTravail.h"

#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

class Anneau;
class BoutonImage;
struct Chargement;
class Dialogues;
class ImageFixe;
class QLabel;
class QScrollArea;
class TForm3;
class TForm5;
class TForm6;
class TForm7;
class VueImage;

// The other windows the main window's commands use; all of them live as long
// as the main window (the program block creates them after it and links them).
struct FenetresLiees {
    TForm6 *couleurs = nullptr;     // the colour editor, opened by menu4
    TForm7 *images = nullptr;       // the button pictures, pressed and released
    TForm5 *palette = nullptr;      // the palette window, whose place is kept on quitting
    TForm3 *restauration = nullptr; // the "Restauration" dialog, opened by menu5
};

class TForm1 : public QWidget {
    Q_OBJECT
public:
    TForm1();
    ~TForm1() override;

    // The creation handler, run by the program block once the window exists.
    void creation();
    void lierFenetres(const FenetresLiees &fenetres) { fenetres_ = fenetres; }
    // The children of a shared account, given by the program block before
    // the creation: when there are some, the creation asks after the splash
    // which of them colours, and opens that child's own folders.
    QList<Enfant> enfantsDuCompte;
    // The child colouring, whose animal stands beside the title; none on an
    // account without children listed.
    const std::optional<Enfant> &enfant() const { return enfant_; }
    // The screen was refused, or the children's window closed with no child
    // chosen: the program ends at once.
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
    VueImage *copie;
    VueImage *feuille;
    QLabel *Label2;
    QLabel *Label1;
    QLabel *animalTitre; // the child's animal, left of the title
    ListeFichiers FileListBox1;
    QString NomImage;

    // Colouring and undo. The steps an adult gives (Annulations) take the
    // sheet further back, and the steps undone can be done again (refaire)
    // until the next change; with one step, the undo of the undo copy.
    void debut(Qt::MouseButton bouton, QPoint position);
    void annuler();
    void refaire();
    Annulations annulations;
    // A press on an outline of a .vlx drawing fills the area nearest to it
    // (ClicProche); the pointer's last place off the outline tells which area
    // it came from.
    bool clicProche = true;
    void pointeurDeplace(QPoint position);

    // Colouring without a mouse (Fond_Clavier.cpp). Tab gives the keyboard
    // to the drawing, the palette or the toolbar, where the arrows move the
    // aim and Space or Return fills, takes or presses (clavier/Visee.h).
    // With Balayage=oui the aim steps by itself, one stop each delay, and
    // Space chooses (clavier/Balayage.h). toucheClavier takes a key of the
    // main window or of the palette window before its usual meaning: true
    // when the key was the aim's.
    bool toucheClavier(QKeyEvent *evenement);
    Place placeClavier() const { return placeClavier_; }
    QPoint visee() const { return visee_; }
    int pastilleVisee() const { return pastilleVisee_; }
    int boutonVise() const { return boutonVise_; }
    // The scan, on from the start when the settings ask for it; its timer
    // runs pasDeBalayage, which tests may run themselves.
    std::optional<Balayage> balayage;
    QTimer minuterieBalayage;
    void demarrerBalayage(int delai);
    void pasDeBalayage();
    // The stops of the drawing's areas the scan steps over.
    const std::vector<QPoint> &arretsZones() const { return arretsZones_; }

    // Moving between pictures and the open command.
    void ImagePrecedente();
    void ImageSuivante();
    // The open command (menu6): the picture shown is left as next leaves it,
    // then the chosen file is opened (ouvrirFichier) as any picture is loaded.
    void ouvrirImage();
    // Points the list at `nom` and loads it; when that fails the list goes
    // back to the picture still on the sheet, which stays current.
    void ouvrirFichier(const QString &nom);
    // The leaving rule: keeps the child's work before the picture is left by
    // previous, next or the open command (Navigation) or by quitting
    // (Quitter). Returns false when the child cancelled a save it asked for:
    // the picture is then not left. An error (a write that fails) escapes
    // and stops the command that called it.
    enum class FormeDepart { Navigation, Quitter };
    bool QuitterImage(FormeDepart forme);

    // Saving and printing: the save dialog with the filter's extension
    // forced, and the silent write of a .vlx drawing.
    enum class Sauvegarde { Ecrite, Refusee, Annulee }; // refused: a replacement was declined
    Sauvegarde EnregistrerSous();
    // The file a save writes for the dialog's answer `choisi` once its
    // extension is forced into `nom` (fichierAEcrire, asking through the
    // dialogs); nothing when a replacement was refused.
    std::optional<QString> nomAEcrire(const QString &choisi, const QString &nom);
    void ecritureSilencieuse();
    // Writes the sheet under `nom`; a sheet written as a .vlx drawing takes
    // the form of one first (formeVlx), and its undo copy with it.
    void ecrireFeuille(const QString &nom);
    void enregistrerImage(); // menu7
    void imprimerImage();    // menu8
    // The dialogs the commands ask through; tests replace them.
    std::unique_ptr<Dialogues> dialogues;
    // The filter entries the open and save dialogs open on: the first until
    // a dialog is confirmed, then the one last confirmed.
    int filtreOuverture = 0;
    int filtreEnregistrement = 0;

    // The other commands of the toolbar, the logo and the keys.
    void restaurerImage();        // menu5
    void ouvrirEditeurCouleurs(); // menu4
    void pleinEcran();            // menu2
    void aideSurZinnabel();       // menu9
    void quitterSiPermis();       // menu10 and Escape: a quit unless only an adult may
    // The quit: the leaving rule, the settings, the window closed. Run by the
    // window manager's close, by an adult's Ctrl+Shift+Escape, and by
    // menu10 and Escape unless only an adult may quit.
    void quitter();
    void aPropos(); // Vorelund

    // The work-keeping (Fond_Reprise.cpp): the picture's file as loaded, the
    // recovery copies of its changes and the end of the program.
    GardeTravail travail;
    // The sheet changed (ImageModifiee set, a copy due); its changes were
    // dealt with (ImageModifiee cleared, the copy gone).
    void changement();
    void changementsTraites();
    // The leaving rule that never asks: a changed .vlx drawing is written
    // back, any other changed picture is kept as a recovery copy only.
    void garderSansQuestion();
    // A signal asked the program to end: the work is kept, the program ends
    // with status 0.
    void terminerSession();
    // The current picture onto the sheet (its recovery copy resumed if it
    // has one), then title and centring.
    void chargerImageAffichee();

protected:
    bool event(QEvent *evenement) override;
    bool focusNextPrevChild(bool suivant) override;
    void resizeEvent(QResizeEvent *evenement) override;
    void keyPressEvent(QKeyEvent *evenement) override; // FormKeyDown
    void closeEvent(QCloseEvent *evenement) override;

private:
    // Which child colours: false when the window was closed without a choice.
    bool choisirEnfant();
    // The program's folders, the child's own inside them where one was chosen.
    void ouvrirDossiers();
    void placerAnimalTitre();
    void FormResize();
    // What a load gave, told to the work-keeping.
    void prendreChargement(const Chargement &chargement);
    // The quit goes on after a write that failed, its work kept as a copy.
    void finirMalgreErreur();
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

    // The save dialogs of the leaving rule, shown again after a declined
    // replacement; false when the child cancelled one.
    bool enregistrerEnPartant(FormeDepart forme);
    // The save dialog, then the sheet written under the name that `nommer`
    // makes of the chosen name and filter entry; the list is re-read and the
    // picture's entry found again by name.
    Sauvegarde enregistrerFeuille(QString (*nommer)(const QString &choisi, int filtre));

    // The aim: where the keyboard or the scan stands, shown by a ring.
    void bougerVisee(QPoint pas);
    void validerVisee();
    QSize tailleFeuille() const;
    void choixDeBalayage();
    void trouverZones(bool recommencer);
    void imageChangee();
    void viser();
    void appuyerBouton(int i);
    Place placeClavier_ = Place::Aucune;
    QPoint visee_;
    int pastilleVisee_ = 0;
    int boutonVise_ = 0;
    std::vector<QPoint> arretsZones_;
    Anneau *anneauFeuille_ = nullptr;
    Anneau *anneauBoutons_ = nullptr;

    FenetresLiees fenetres_;
    bool finDemandee_ = false;
    std::optional<Enfant> enfant_;
    bool fermetureAcceptee_ = false; // set by quitter() while it closes the window
    QPoint pointVenant_;             // the pointer's last place on the sheet off an outline
};
