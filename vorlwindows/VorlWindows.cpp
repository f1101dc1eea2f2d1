/*
 * Exposes two C entry points that each run a modal window and return 0 once it closes, or -1 with
 * nothing shown when a pointer is null or no Qt application exists.
 */
#include "vorlwindows/VorlWindows.h"

#include "vorlwindows/BoiteApropos.h"
#include "vorlwindows/VueEcran.h"

#include <QApplication>

VORLWINDOWS_API int32_t Fenetre_Ecran(const Bitmap *image, int32_t)
{
    if (!image || !qApp)
        return -1;
    // The view refers to the caller's bitmap without copying it, so the bitmap must live until
    // exec returns.
    VueEcran vue(*image);
    vue.exec();
    return 0;
}

VORLWINDOWS_API int32_t Fenetre_Apropos(const char *produit, const char *version, const char *annees,
                                        const char *fichierAide, const char *programme)
{
    if (!produit || !version || !annees || !fichierAide || !programme || !qApp)
        return -1;
    BoiteApropos boite({QString::fromUtf8(produit), QString::fromUtf8(version), QString::fromUtf8(annees),
                        QString::fromUtf8(fichierAide), QString::fromUtf8(programme)},
                       QApplication::activeWindow());
    boite.exec();
    return 0;
}
