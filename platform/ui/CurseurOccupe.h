#pragma once
// The application-wide busy cursor for the life of a scope: shown by the
// constructor, taken back by the destructor, so an error cannot leave it.
#include <QApplication>

class CurseurOccupe {
public:
    CurseurOccupe() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CurseurOccupe() { QApplication::restoreOverrideCursor(); }
    CurseurOccupe(const CurseurOccupe &) = delete;
    CurseurOccupe &operator=(const CurseurOccupe &) = delete;
};
