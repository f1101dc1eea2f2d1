#include "platform/Aide.h"

namespace {
QString &aideApplication()
{
    static QString nom;
    return nom;
}
} // namespace

QString fichierAideApplication() { return aideApplication(); }

void fixerFichierAideApplication(const QString &nom) { aideApplication() = nom; }
