#include "platform/textes/Textes.h"

// The version of CMake's project(), which the AppStream description, the
// manual page and the Debian changelog carry too.
const QString Textes::Version = QStringLiteral(ZINNA_VERSION);
