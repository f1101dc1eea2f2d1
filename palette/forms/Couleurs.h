#pragma once
// The colour editor "Couleurs": a modal dialog, created at start-up and only
// hidden between uses, so colours, grid, selected square, track bars and lists
// stay as they were left. It edits the working palette PaletteEdition: a grid
// of 16 x 16 squares, one of them selected, whose colour the three track bars
// and number boxes set; nine transformations of the whole palette; palette
// files loaded and saved. OK hands the palette to the palette window.
#include "platform/systeme/ListeFichiers.h"

#include <QDialog>
#include <QImage>
#include <array>

class BoutonImage;
class CadreCurseur;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSlider;
struct Couleur;

class TForm6 : public QDialog {
    Q_OBJECT
public:
    TForm6();
    void FormCreate();

    QComboBox *ComboBox2; // "&Modifier :", the nine transformations
    BoutonImage *Image1;  // the grid
    CadreCurseur *Curseur;
    QComboBox *ComboBox1; // "&Palette :", the names of the hidden file list
    QPushButton *Button1; // "O&uvrir..."
    QPushButton *Button5; // "&Enregister..."
    QSlider *TrackBar1, *TrackBar2, *TrackBar3;
    QLineEdit *Edit1, *Edit2, *Edit3;
    QPushButton *Button2; // "&OK"
    QPushButton *Button3; // "Annuler"
    QPushButton *Button4; // "&Aide"
    ListeFichiers FileListBox1;

    QImage grille; // the picture Image1 shows
    int CaseChoisie = 0;
    int CaseGauche = 1;
    int CaseHaut = 1;
    // Set while the program itself moves the track bars: the boxes then store
    // no colour.
    bool ReglageAuto = false;

    void ChargerPalette(const QString &nom);
    void DessinerGrille();
    void PeindreCase(int rouge, int vert, int bleu);
    void EnregistrerPalette();

    void Image1MouseDown(QPoint position);
    void Image1MouseUp();
    // TrackBar1Change to TrackBar3Change, and Edit1Change to Edit3Change:
    // canal 0 for red, 1 for green, 2 for blue.
    void TrackBarChange(int canal);
    void EditChange(int canal);
    void ComboBox1Change();
    void ComboBox2Change(int entree);
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();

Q_SIGNALS:
    // "&OK": the palette window takes the working palette over
    // (TForm5::ConstruirePastilles), before the dialog closes.
    void paletteValidee();

protected:
    void showEvent(QShowEvent *evenement) override;
    void keyPressEvent(QKeyEvent *evenement) override; // FormKeyDown

private:
    void creerControles();
    void connecterControles();
    std::array<QSlider *, 3> reglettes() const { return {TrackBar1, TrackBar2, TrackBar3}; }
    std::array<QLineEdit *, 3> boites() const { return {Edit1, Edit2, Edit3}; }
    // Puts the channels + 1 of a colour on the track bars, red first.
    void reglerReglettes(Couleur couleur);
    // Gives the palette list the names of the hidden file list, entry
    // `selection` selected (none for -1).
    void remplirListePalettes(int selection);
    // The folder of the hidden file list and the name chosen in the palette list.
    QString paletteChoisie() const;
};
