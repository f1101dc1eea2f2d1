#pragma once
// The floating palette window, the child's paint box: sixteen swatches of the
// 256-colour palette between two scroll buttons. It stays on top of the other
// windows, has no window buttons and is never closed; a click on a swatch sets
// the fill colour, and holding a scroll button slides the swatches along the
// palette one entry every 30 ms.
#include "palette/Defilement.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>

class BoutonDefilement;
class QButtonGroup;
class QToolButton;

class TForm5 : public QWidget {
    Q_OBJECT
public:
    TForm5();
    // Reads the colour file, builds the swatches and places the window, which
    // shows even when an error ends these steps early.
    void FormCreate();
    // Keeps the window above `fenetre`: a window manager stacks it with that
    // window (also above it when it covers the whole screen), and it rises
    // again whenever that window is shown. Set by the program block before
    // the creation handler.
    void suivre(QWidget *fenetre);
    // Copies PaletteEdition into TablePalette, draws the 256 swatch pictures
    // again (the scroll position stays) and takes CouleurActive again from
    // the pressed-in swatch, under the busy cursor.
    void ConstruirePastilles();
    // Says the active colour's name: a swatch chosen, the editor's OK.
    void direCouleurActive();
    // Shows the window at the end of the creation handler; while the window
    // it follows is still hidden, it shows with it.
    void montrer();
    // The place the settings keep at the end, in screen pixels.
    QPoint placeAGarder() const;

    QWidget *ToolBar1;
    QWidget *ToolBar2;
    BoutonDefilement *ToolButton1;
    // ToolButton2 to ToolButton17, left to right, in one exclusive group.
    std::array<QToolButton *, PastillesVisibles> pastilles;
    BoutonDefilement *ToolButton18;
    QTimer Timer1;
    QTimer Timer2;
    // The four arrow pictures, and the 256 swatch pictures (empty until the
    // palette is first built).
    std::array<QImage, 4> ImageList1;
    QList<QImage> ImageList2;
    // Which entries the swatches show, and the arrows' pictures.
    Defilement defilement;

    // Gives the buttons the pictures the scroll state names.
    void afficherPastilles();

    void Timer1Timer();
    void Timer2Timer();
    void ToolButton1MouseDown();
    void ToolButton1MouseUp();
    void ToolButton18MouseDown();
    void ToolButton18MouseUp();
    // Click of the swatch button at position k (0 for ToolButton2).
    void ToolButtonClick(int k);
    // CouleurActive := the colour under the pressed-in swatch.
    void prendreCouleurEnfoncee();

    // The aim of the main window's keyboard or scan in this window: a ring
    // on the swatch at position k, on every swatch, or on none.
    static constexpr int AucunePastille = -1;
    static constexpr int ToutesLesPastilles = -2;
    void viserPastilles(int k);
    // The scan's aim on a scroll arrow (0 back, 1 forward), or on neither (-1).
    void viserFleche(int fleche);
    // The row slid by a whole row of swatches, back (-1) or forward (1), and
    // the colour under the pressed-in swatch taken, as holding an arrow and
    // releasing it does.
    void defilerRangee(int sens);
    // A key typed in this window goes first to the main window's aim, which
    // says whether it took it; set by the program block.
    std::function<bool(QKeyEvent *)> clavierPartage;

Q_SIGNALS:
    // Left and Right pressed in the window: the drawings are browsed as from
    // the main window.
    void imagePrecedente();
    void imageSuivante();

protected:
    bool event(QEvent *evenement) override;
    void keyPressEvent(QKeyEvent *evenement) override; // FormKeyDown
    // A close request from the window manager is refused: the child would
    // have no colours left for the rest of the session.
    void closeEvent(QCloseEvent *evenement) override;
    void changeEvent(QEvent *evenement) override;
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    void creerBoutons();
    QPointer<QWidget> suivie_;
    bool avecLaFenetreSuivie_ = false;
};
