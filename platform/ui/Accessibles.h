#pragma once
// What a screen reader or a switch tool (through AT-SPI on Linux) learns of
// the controls the program draws itself. Qt knows its own buttons, lists and
// fields; our picture buttons and the pictures a child colours or picks a
// colour on would be blank panels to it, and our plain windows panels. Here
// the picture buttons become buttons with a press action, which presses and
// releases them as a hand does, the pictures canvases and the windows
// windows; a window with controls of its own (the palette's) adds its own
// interfaces in front of these. Their names and descriptions are the ones
// the windows give (setAccessibleName, the hint).
//
// Qt speaks to the accessibility bus only when the desktop asks for it (a
// screen reader or a switch tool turned on in its accessibility settings):
// the program does not force it on, so a computer without them is not slowed.
#include <QAccessible>
#include <QAccessibleWidget>
#include <initializer_list>

// How long an accessible press holds a button down before releasing it, as
// Qt's own buttons do: the press is seen, and the palette's scroll buttons
// slide the swatches by a few entries, as after a short click.
inline constexpr int DureePressionAccessible = 100; // ms

// Makes Qt use these interfaces, the factories of `particulieres` asked
// first; once, before the windows are made.
void installerInterfacesAccessibles(std::initializer_list<QAccessible::InterfaceFactory> particulieres = {});

// A button that runs on a press and a release rather than on Qt's clicked
// signal: the accessible press gives both, the release a moment later and in
// the middle of the button, so it counts as a release inside.
class AccesBouton : public QAccessibleWidget {
public:
    explicit AccesBouton(QWidget *bouton) : QAccessibleWidget(bouton, QAccessible::Button) {}

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString &action) override;

protected:
    virtual void appuyer() = 0;
    virtual void relacher() = 0;
};
