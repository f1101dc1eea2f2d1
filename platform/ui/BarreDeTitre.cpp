/*
 * Writes the window manager hints directly on the X connection Qt already holds. The atom is
 * looked up by name, the five words are built, and the property is replaced on the native window.
 * Builds without ZINNA_XCB get an empty function, so callers need no condition of their own.
 */
#include "platform/ui/BarreDeTitre.h"

#include <QGuiApplication>

#if ZINNA_XCB
#include <QtGui/qguiapplication_platform.h>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

// _MOTIF_WM_HINTS is five 32-bit words: flags telling which of the next
// fields count, the functions, the decorations, an input mode and a status.
constexpr uint32_t IndiceFonctions = 1u << 0;
constexpr uint32_t IndiceDecorations = 1u << 1;
constexpr uint32_t FonctionDeplacer = 1u << 2;
constexpr uint32_t DecorationBord = 1u << 1;
constexpr uint32_t DecorationTitre = 1u << 3;

xcb_atom_t atome(xcb_connection_t *connexion, const char *nom)
{
    // The 0 asks the server to create the atom if no client has named it yet.
    const xcb_intern_atom_cookie_t demande =
        xcb_intern_atom(connexion, 0, static_cast<uint16_t>(std::strlen(nom)), nom);
    xcb_intern_atom_reply_t *reponse = xcb_intern_atom_reply(connexion, demande, nullptr);
    const xcb_atom_t resultat = reponse ? reponse->atom : xcb_atom_t{XCB_ATOM_NONE};
    // xcb allocates the reply with malloc and leaves it to the caller; free accepts the null of a
    // failed request.
    std::free(reponse);
    return resultat;
}

} // namespace

void demanderBarreDeTitreSeule(QWidget &fenetre)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    xcb_connection_t *connexion = x11->connection();
    const xcb_atom_t indices = atome(connexion, "_MOTIF_WM_HINTS");
    // Flags 1 | 2 = 3 make the next two words count: functions 4 (move) and decorations 2 | 8 = 10
    // (border and title).
    const std::array<uint32_t, 5> valeurs{IndiceFonctions | IndiceDecorations, FonctionDeplacer,
                                          DecorationBord | DecorationTitre, 0, 0};
    xcb_change_property(connexion, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(fenetre.winId()), indices, indices,
                        32, static_cast<uint32_t>(valeurs.size()), valeurs.data());
    // xcb queues requests, so without the flush the hints could wait in its buffer.
    xcb_flush(connexion);
}

#else

void demanderBarreDeTitreSeule(QWidget &) {}

#endif
