#pragma once
// The colour replacement dialog "Restauration": created at start-up, shown
// modally by the restore command.
#include <QDialog>

class TForm3 : public QDialog {
    Q_OBJECT
public:
    TForm3();
    void FormCreate();
};
