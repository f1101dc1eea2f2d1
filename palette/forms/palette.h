#pragma once
// The floating palette window: sixteen swatches of the 256-colour palette.
#include <QWidget>

class TForm5 : public QWidget {
    Q_OBJECT
public:
    TForm5();
    void FormCreate();
};
