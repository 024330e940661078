// The new-game screens' shared pieces: name field, club-badge button, club-button layout, list
// name of a club and the installed operations of the parts above.
#include "app/widgetsseleccion.h"

#include "app/ventanamensaje.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "platform/lienzo/gfx/contexto.h"
#include "texts/sin_contexto.h"
#include "texts/tx_MIXED.h"

// Draws and places the club-badge buttons of the new-game screens, looks up club names and reaches
// the online session through one shared link object. EnlaceSeleccion holds that object,
// SesionSeleccionOnline hands out its session while the game is online, and EsperarInfoSeleccion
// polls that session. A missing team table, club or badge gives an empty name or an undrawn badge.
const char* NombreEquipo(uint32_t equipo)
{
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    const CEquipo* e = equipos ? equipos->GetEquipo(equipo) : nullptr;
    return e ? e->GetNombreCorto() : "";
}

bool CCampoNombreManager::GFXEvLooseKeyboardFocus()
{
    CGFXEditControl::GFXEvLooseKeyboardFocus();
    return m_bExtra != 0;
}

void CBotonEscudoEquipo::PaintWindow(CGFXDrawContext& dc)
{
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    CEquipo* equipo = equipos ? equipos->GetEquipo(GetEquipo()) : nullptr;
    CGFXSurface* escudo = equipo ? equipo->GetEscudoNano() : nullptr;
    if (!IsEnabled()) {
        if (escudo)
            dc.DrawBitmapEx(*escudo, 1, 2, 16, 0, 0, 128);
        return;
    }
    if (IsPointerOver())
        if (CGFXSurface* encima = GetImage(0))
            dc.DrawBitmap(*encima, 0, 0);
    // The pressed look: exactly one of the pressed and check states.
    const bool pulsado = IsPressed() != (GetCheck() != 0);
    if (!escudo)
        return;
    // A checked button that is held down is drawn as released, since the two states cancel out.
    if (pulsado)
        dc.DrawBitmapEx(*escudo, 2, 4, 16, 80, 255, 256);
    else
        dc.DrawBitmapEx(*escudo, 1, 2, 16, 64, 255, 256);
}

CRectangulo RectBotonEquipo(int i, int n, int maxUnaFila, int x0, int ancho, int y1, int y2)
{
    if (n <= 0)
        return CRectangulo();
    const int porFila = n <= maxUnaFila ? n : (n + 1) / 2;
    const int libre = 26 * porFila < ancho ? ancho - 26 * porFila : 0;
    const bool segunda = i >= porFila;
    const int c = segunda ? i - porFila : i;
    // Half a gap stands before the first button and a whole one between neighbours. With n 5,
    // maxUnaFila 4 and ancho 120 a row holds 3 and 42 pixels are spare: x is x0 + 7, + 47 and +
    // 87, with 7 left at the end. Multiplying by c before dividing keeps rounding from adding up.
    const int x = x0 + libre / (2 * porFila) + c * libre / porFila + 26 * c;
    const int y = segunda ? y2 : y1;
    return CRectangulo(x, y, x + 26, y + 36);
}

CEnlaceSeleccion& EnlaceSeleccion()
{
    static CEnlaceSeleccion enlace;
    return enlace;
}

CSesionSeleccion* SesionSeleccionOnline()
{
    return CContextoJuego::m_bPartidaOnline ? EnlaceSeleccion().m_pSesion : nullptr;
}

void EsperarInfoSeleccion()
{
    for (;;) {
        // The session is fetched anew on every pass, so if Procesar ends the online game the next
        // look gives null and the loop stops.
        CSesionSeleccion* sesion = SesionSeleccionOnline();
        if (!sesion || sesion->TieneInfoSeleccionEquipo())
            return;
        sesion->Procesar();
    }
}

const char* TextoRechazoEleccion(ERechazoEleccion motivo)
{
    // With no default label, kSinMotivo and a value outside the list both reach the general text
    // below.
    switch (motivo) {
    case ERechazoEleccion::kOcupado: return tx_MIXED::TEXT_SELECERROR_OCUPADO_ONLINE;
    case ERechazoEleccion::kNombreUsado: return tx_MIXED::TEXT_SELECERROR_NOMBRE_ONLINE;
    case ERechazoEleccion::kFueraDePartida: return tx_MIXED::TEXT_SELECERROR_FUERA_ONLINE;
    case ERechazoEleccion::kNombreNoValido: return tx_MIXED::TEXT_SELECERROR_NOMBRE_NO_VALIDO_ONLINE;
    case ERechazoEleccion::kSinMotivo: break;
    }
    return tx_MIXED::TEXT_SELECERROR_ONLINE;
}

void MensajeErrorSeleccionOnline(ERechazoEleccion motivo)
{
    // It waits for its button: a window with none and no time to close would hold the choice for good.
    MensajePersonaje(TEXTO_NOMBREPRODUCTO, TextoRechazoEleccion(motivo), GFXBitTipoMensaje(GFX_MB_ACEPTAR), 0, 0);
}
