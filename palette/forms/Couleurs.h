#pragma once
// The colour editor "Couleurs": a modal dialog, created at start-up and
// hidden between uses.
#include <QDialog>

class TForm6 : public QDialog {
    Q_OBJECT
public:
    TForm6();
    void FormCreate();
};
