#include "platform/systeme/Journal.h"

#ifndef _WIN32
#include <syslog.h>
#endif

void journaliser(const QString &ligne)
{
#ifndef _WIN32
    // syslog(3) reaches journald through /dev/log; the identity names the
    // program whatever its file is called.
    openlog("zinna", LOG_PID, LOG_USER);
    syslog(LOG_WARNING, "%s", ligne.toUtf8().constData());
    closelog();
#else
    Q_UNUSED(ligne);
#endif
}
