// Screens and popups in an online game: the session registry, the online pump of every popup and
// screen, the screen timer's captions, the refresh of a screen in place and the online steps of
// building a screen.
#include "app/pantallasonline.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "app/flujos.h"
#include "app/klbgfxdialog.h"
#include "app/tirachat.h"
#include "app/ventanamensaje.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "platform/lienzo/excepcion.h"
#include "platform/win/reloj.h"
#include "texts/sin_contexto.h"
#include "texts/tx_Online.h"

namespace {

// The list is a function-local static built at the first call, so a session can be registered even
// while other global objects are still being constructed. It holds plain pointers and deletes
// nothing: whoever registers a session must take it out with QuitarSesionOnline before destroying
// it.
std::vector<CSesionPantallasOnline*>& RegistroSesionesOnline()
{
    static std::vector<CSesionPantallasOnline*> registro;
    return registro;
}

CSesionPantallasOnline* g_pSesionOnlineActual = nullptr;

// GetTickCount wraps to zero after about 49.7 days. The callers subtract in uint32_t, so an
// interval that spans the wrap still comes out right.
uint32_t RelojOnlineSistema()
{
    return GetTickCount();
}

// An exempt event puts no time limit on the user. It is a ready-date event whose first two dates
// differ; with equal dates, or with another type, the limit applies.
bool EventoExentoOnline(const CEventoPantallaOnline& e)
{
    return e.m_nTipo == CEventoPantallaOnline::kFechaLista && e.m_anFechas[0] != e.m_anFechas[1];
}

// Sets a caption's text and colour only when they change.
void PonerCaptionOnline(CGFXStaticControl& c, const char* texto, CColor color)
{
    if (!c.IsCreated())
        return;
    if (c.GetColorFG() != color)
        c.SetColorFG(color);
    if (std::strcmp(c.GetText(), texto) != 0)
        c.SetText(texto);
}

// The timer may ask for the same caption to be emptied tick after tick, so a text that is already
// empty is left alone.
void VaciarCaptionOnline(CGFXStaticControl& c)
{
    if (c.IsCreated() && c.GetText()[0])
        c.SetText("");
}

}  // namespace

// The waits and countdowns below read the time through this pointer. A replacement must count
// milliseconds and keep advancing, because EsperarDatosOnline relies on it to reach its timeout.
uint32_t (*g_pfnRelojOnline)() = &RelojOnlineSistema;

void RegistrarSesionOnline(CSesionPantallasOnline* sesion)
{
    auto& r = RegistroSesionesOnline();
    // Null and a session already listed are ignored; a second entry would make the pump step the
    // same session twice per tick.
    if (sesion && std::find(r.begin(), r.end(), sesion) == r.end())
        r.push_back(sesion);
}

void QuitarSesionOnline(CSesionPantallasOnline* sesion)
{
    auto& r = RegistroSesionesOnline();
    r.erase(std::remove(r.begin(), r.end(), sesion), r.end());
    // The current session is dropped together with its registration, otherwise SesionOnlineActual
    // would go on handing out a pointer whose object may be about to be destroyed.
    if (g_pSesionOnlineActual == sesion)
        g_pSesionOnlineActual = nullptr;
}

// This does not register the session. The pump and EsperarDatosOnline step only registered
// sessions, so the current one has to be in the registry too for them to move it forward.
void PonerSesionOnlineActual(CSesionPantallasOnline* sesion)
{
    g_pSesionOnlineActual = sesion;
}

CSesionPantallasOnline* SesionOnlineActual()
{
    return g_pSesionOnlineActual;
}

int GetNumSesionesOnline()
{
    return static_cast<int>(RegistroSesionesOnline().size());
}

CSesionPantallasOnline* GetSesionOnline(int i)
{
    auto& r = RegistroSesionesOnline();
    // An index out of range gives null. The loops that step the sessions stay below
    // GetNumSesionesOnline, read again on each pass, and so use the result unchecked.
    return i >= 0 && i < static_cast<int>(r.size()) ? r[static_cast<size_t>(i)] : nullptr;
}

// The parts are written through whichever pointers are not null and the text only when there is a
// buffer, so ColorTiempo can ask for the parts alone. 3725 seconds give 1, 2 and 5 and the text
// 01:02:05. Hours may take more than two digits (360000 gives 100:00:00), and a buffer too small
// receives a cut text. The result is the buffer passed in, null included.
const char* FormatearTiempo(uint32_t segundos, char* buffer, int tam, uint32_t* horas, uint32_t* minutos,
                            uint32_t* segs)
{
    const uint32_t h = segundos / 3600;
    const uint32_t m = (segundos / 60) % 60;
    const uint32_t s = segundos % 60;
    if (horas)
        *horas = h;
    if (minutos)
        *minutos = m;
    if (segs)
        *segs = s;
    if (buffer && tam > 0)
        std::snprintf(buffer, static_cast<size_t>(tam), "%02u:%02u:%02u", h, m, s);
    return buffer;
}

CColor ColorTiempo(uint32_t segundos)
{
    uint32_t h = 0, m = 0, s = 0;
    FormatearTiempo(segundos, nullptr, 0, &h, &m, &s);
    // Hours and minutes must both be zero: 29 seconds take the warning colour, 30 are white, and
    // so are 3610, although their seconds part is only 10.
    return (h == 0 && m == 0 && s < 30) ? CColor(0xFF2020u) : CColor(255, 255, 255);
}

// The allowance is looked up by the local user's name, and the time since his start is taken off
// in whole seconds: an allowance of 120, a start at 10000 ms and a clock at 55500 ms leave 120 -
// 45 = 75. The result goes negative once the time has run out. Callers must test the return value
// first and then existe, since restante means nothing for a user who does not exist.
bool TiempoRestanteOnline(const CSesionPantallasOnline& sesion, int& restante, bool& existe)
{
    existe = false;
    const CEventoPantallaOnline e = sesion.CopiarPrimerEvento();
    if (EventoExentoOnline(e))
        return false;
    const std::string nombre = sesion.NombreUsuario(sesion.IdJugadorLocal());
    const int permitido = sesion.IdPorNombre(nombre);
    if (permitido == CSesionPantallasOnline::kUsuarioNulo)
        return false;
    uint32_t inicio = 0;
    existe = sesion.ExisteNombre(nombre, inicio);
    const uint32_t transcurrido = g_pfnRelojOnline() - inicio;
    restante = permitido - static_cast<int>(transcurrido / 1000u);
    return true;
}

// ---- a screen's wait for a competition's data ------------------------------------------------

bool EsperarDatosCompeticionOnline(const char* clase, uint32_t clave)
{
    CPeticionDatoOnline peticion;
    peticion.m_sClase = clase ? clase : "";
    peticion.m_nClave = clave;
    return EsperarDatosOnline({peticion});
}

bool EsperarDatosOnline(const std::vector<CPeticionDatoOnline>& items)
{
    CSesionPantallasOnline* sesion = SesionOnlineActual();
    if (!CContextoJuego::m_bPartidaOnline || !sesion)
        return true;
    // The request goes out before the clock is read, so the limit covers only the wait for the
    // answer.
    sesion->PedirGrupoDatos(CSesionPantallasOnline::kGrupoDatos, items);
    const uint32_t inicio = g_pfnRelojOnline();
    for (;;) {
        // The screen's own timer does not run while this loop holds the thread, so the sessions
        // are stepped here. Each mutex is held for one step only and is free again before the next
        // session's turn.
        for (int i = 0; i < GetNumSesionesOnline(); ++i) {
            CSesionPantallasOnline* s = GetSesionOnline(i);
            CLockStub cerrojo(s->Mutex());
            s->Procesar();
        }
        // Readiness is tested before the limit, so data that arrive in the last step still count
        // as a success.
        if (sesion->DatosListos())
            return true;
        if (g_pfnRelojOnline() - inicio > kEsperaDatosCompeticion_ms)
            break;
    }
    MensajePersonaje(TEXTO_NOMBREPRODUCTO, tx_Online::TX_NO_CONECTA_SERVER, 1, 4000, 0);
    return false;
}

// ---- the online pump ------------------------------------------------------------------------

void CKlbGFXPopup::GFXEvTimer(uint32_t id, uint32_t cuenta)
{
    CGFXDialog::GFXEvTimer(id, cuenta);
    if (!CContextoJuego::m_bPartidaOnline || id != kTimerOnline)
        return;
    for (int i = 0; i < GetNumSesionesOnline(); ++i) {
        CSesionPantallasOnline* s = GetSesionOnline(i);
        CLockStub cerrojo(s->Mutex());
        s->Procesar();
    }
    CSesionPantallasOnline* sesion = SesionOnlineActual();
    if (!sesion)
        return;
    const bool modal = CRORIridow::modalWindow == this;
    if (modal) {
        // The order sets the priority: a new first event ends the screen before changed data are
        // looked at, and a lost connection is reported only when no changed data are waiting.
        if (sesion->ActualizarColaEventos())
            throw CGFXException(kFlujoOnlineEvento, "");
        if (sesion->DatosCambiados()) {
            if (!ActualizarOnline(true, true))
                throw CGFXException(kFlujoOnlineRepetir, "");
        } else if (!sesion->ConexionViva()) {
            throw CGFXException(kFlujoOnlineDesconexion, "");
        }
    }
    // With an event waiting, the screen ends as if the user had continued once less than one
    // second is left. An allowance of 60 therefore ends it when 60 whole seconds have passed.
    // Exempt events and users without an allowance or a start time never end it here.
    if (modal && sesion->GetNumEventos() > 0) {
        int restante = 0;
        bool existe = false;
        if (TiempoRestanteOnline(*sesion, restante, existe) && existe && restante < 1)
            throw CGFXException(kResultadoContinuar, "");
    }
}

// Refreshes the three captions and the chat strip, and does nothing unless this screen is created
// and is the modal one, so a screen lying under another keeps its old texts.
void CKlbGFXDialog::TemporizadorOnline()
{
    CSesionPantallasOnline* sesion = SesionOnlineActual();
    if (!m_nCreacion || !IsCreated() || !sesion)
        return;
    if (CRORIridow::modalWindow != this)
        return;
    char texto[64];
    // Caption 1: the user's time left for the waiting event.
    m_bHayRestante = false;
    if (sesion->GetNumEventos() > 0) {
        int restante = 0;
        bool existe = false;
        if (TiempoRestanteOnline(*sesion, restante, existe)) {
            if (existe) {
                // OnlineAlFinal disables the continue button on most screens. It is enabled here
                // once the session knows the local user, whatever time he has left.
                CBotonNavegacion& seguir = m_aBotones[kBotonSeguir];
                if (seguir.IsCreated() && !seguir.IsEnabled())
                    seguir.Enable(true);
                // A negative remainder leaves the last text in place and m_bHayRestante false, so
                // the match countdown below is not compared with it.
                if (restante >= 0) {
                    const uint32_t r = static_cast<uint32_t>(restante);
                    PonerCaptionOnline(m_aCaptionesOnline[0], FormatearTiempo(r, texto, sizeof texto), ColorTiempo(r));
                    m_nRestanteOnline = restante;
                    m_bHayRestante = true;
                }
            } else {
                if (m_aCaptionesOnline[0].IsCreated())
                    m_aCaptionesOnline[0].SetColorFG(CColor(255, 255, 255), false);
                VaciarCaptionOnline(m_aCaptionesOnline[0]);
            }
        }
    }
    // The chat strip: the rows and the lines when the session's changed.
    if (auto* tira = static_cast<CTiraChat*>(m_pTiraChat)) {
        // Reading the flag also clears it, so the rows must be copied in the same tick or the
        // change is lost to the strip. The chat lines follow the same rule.
        if (sesion->TomarCambioUsuariosChat()) {
            std::vector<CFilaTiraChat> filas;
            sesion->CopiarUsuariosChat(filas);
            tira->SetUsuarios(filas);
        }
        if (sesion->TomarCambioMensajesChat()) {
            std::vector<CMensajeChat> lineas;
            sesion->CopiarMensajesChat(lineas);
            tira->SetLineas(lineas);
        }
    }
    // Captions 2 and 3: the countdown to the next match and its teams.
    const CProximoPartidoOnline p = sesion->ProximoPartido();
    // Without a countdown or without teams the two captions keep what they show. One team alone is
    // enough to go on.
    if (p.m_nSegundos == -1 || (p.m_nLocal == 0 && p.m_nVisitante == 0))
        return;
    const int cuenta = p.m_nSegundos - static_cast<int>((g_pfnRelojOnline() - p.m_nInicio) / 1000u);
    const bool propio = m_pEquipo && (m_pEquipo->m_nId == p.m_nLocal || m_pEquipo->m_nId == p.m_nVisitante);
    // The countdown is hidden when it has run out, when it would repeat the figure caption 1
    // already shows, or when the screen's own team plays that match. With 90 seconds allowed and
    // 12 passed, cuenta is 78, and a user with 78 seconds left sees it once.
    if (cuenta < 0 || (m_bHayRestante && m_nRestanteOnline == cuenta) || propio) {
        VaciarCaptionOnline(m_aCaptionesOnline[1]);
        VaciarCaptionOnline(m_aCaptionesOnline[2]);
        return;
    }
    const uint32_t c = static_cast<uint32_t>(cuenta);
    PonerCaptionOnline(m_aCaptionesOnline[1], FormatearTiempo(c, texto, sizeof texto), ColorTiempo(c));
    const CListaEquipos* lista = CContextoJuego::m_pListaEquipos;
    const CEquipo* local = lista && p.m_nLocal ? lista->GetEquipo(p.m_nLocal) : nullptr;
    const CEquipo* visitante = lista && p.m_nVisitante ? lista->GetEquipo(p.m_nVisitante) : nullptr;
    std::string equipos;
    // A side with id 0 is left out together with the dash, so only the other name shows. A nonzero
    // id that the list does not know gives an empty name but keeps the dash.
    if (p.m_nLocal == 0)
        equipos = visitante ? visitante->GetNombreCorto() : "";
    else if (p.m_nVisitante == 0)
        equipos = local ? local->GetNombreCorto() : "";
    else
        equipos = std::string(local ? local->GetNombreCorto() : "") + " - " +
                  (visitante ? visitante->GetNombreCorto() : "");
    PonerCaptionOnline(m_aCaptionesOnline[2], equipos.c_str(), m_aCaptionesOnline[2].GetColorFG());
}

// The answer is true on both paths. Either the screen stays open and is refreshed in place, or its
// modal loop ends with kFlujoOnlineRepetir, which EjecutarPantallasPartido turns into opening the
// same screen again while the connection lives.
bool CKlbGFXDialog::ActualizarOnline(bool refrescar, bool permitido)
{
    if (CSesionPantallasOnline* sesion = SesionOnlineActual()) {
        // Pending answers are awaited before their groups are released, and the database must be
        // ready before anything new is requested. Both waits may throw, and then the screen is not
        // refreshed.
        sesion->EsperarDatos();
        sesion->LiberarGruposDatos();
        sesion->EsperarEstadoBD();
    }
    if (permitido && PuedeRefrescar())
        PrepararOnline(GetIdPantalla(), m_pEquipo);
    if (refrescar && permitido && PuedeRefrescar()) {
        Refrescar();
        return true;
    }
    EndModal(kFlujoOnlineRepetir);
    return true;
}

// ---- building a screen online ------------------------------------------------------------------

void OnlineAntesDelDiseno(CKlbGFXDialog& pantalla, int idPantalla, int valor)
{
    CSesionPantallasOnline* sesion = SesionOnlineActual();
    // The event records which screen is being built for it; with an empty queue there is nothing
    // to write to.
    if (sesion && sesion->GetNumEventos() > 0)
        sesion->PonerPantallaPrimerEvento(idPantalla, valor);
    pantalla.PrepararOnline(idPantalla, pantalla.GetEquipo());
}

void OnlineDespuesDelDiseno(CKlbGFXDialog& pantalla)
{
    pantalla.Fondo().Create("graficos\\fondos\\fondo01.jpg");
    CSesionPantallasOnline* sesion = SesionOnlineActual();
    if (sesion && sesion->Completa()) {
        sesion->EsperarDatos();
        sesion->EsperarEstadoBD();
    }
}

void OnlineAlFinal(CKlbGFXDialog& pantalla, int idPantalla)
{
    // These screens keep their continue button as the design left it. On the others it is disabled
    // until TemporizadorOnline finds the local user in the session.
    switch (idPantalla) {
    case 936:
    case 949:
    case 966:
    case 971:
    case 975:
        break;
    default: {
        CBotonNavegacion& seguir = pantalla.BotonNavegacion(CKlbGFXDialog::kBotonSeguir);
        if (seguir.IsCreated() && seguir.IsEnabled())
            seguir.Enable(false);
        break;
    }
    }
    // The chat strip and, beside it, the chat button of a club's screen: the button's command
    // 1000 opens the web page window through the base map.
    CEquipo* equipo = pantalla.GetEquipo();
    if (equipo && idPantalla != 971 && idPantalla != 975 && idPantalla != kPantallaMenuInicio) {
        std::vector<CFilaTiraChat> filas;
        CSesionPantallasOnline* sesion = SesionOnlineActual();
        if (sesion)
            sesion->CopiarUsuariosChat(filas);
        if (filas.empty()) {
            // Only the screen's own team, without a countdown, until the server sends the users.
            CFilaTiraChat f;
            std::snprintf(f.m_szNombre, sizeof f.m_szNombre, "%s", equipo->GetNombreManager());
            f.m_nEquipo = static_cast<uint16_t>(equipo->m_nId);
            f.m_bActivo = equipo->EsHumano() ? 1 : 0;
            f.m_nSegundos = CTiraChat::kSinCuenta;
            filas.push_back(f);
        }
        // The strip belongs to this function until Create succeeds and it is handed to the screen;
        // after a failure it is deleted here. TemporizadorOnline later casts the screen's pointer
        // back to CTiraChat, so nothing else may be stored there.
        auto* tira = NuevoObjeto<CTiraChat>();
        tira->SetEquipo(static_cast<uint16_t>(equipo->m_nId));
        tira->SetUsuarios(filas);
        if (tira->Create(&pantalla, CRectangulo(CPunto(0, 560), CTamano(450, 20)), "", 0, 0)) {
            std::vector<CMensajeChat> lineas;
            if (sesion)
                sesion->CopiarMensajesChat(lineas);
            tira->SetLineas(lineas);
            pantalla.PonerTiraChat(tira);
        } else {
            delete tira;
        }
        CGFXButtonControl& chat = pantalla.BotonChat();
        if (chat.Create(&pantalla, CRectangulo(CPunto(455, 560), CTamano(22, 22)), "", 0, 1000, CColor(32, 32, 255)))
            chat.SetImage("e.bmp", 0, 0, 50, 0);
    }
}

// Runs both when a screen is built and when ActualizarOnline refreshes it, so it must bear
// repeating. An incomplete or disconnected session returns before the waits and before the
// captions are made.
void CKlbGFXDialog::PrepararOnline(int idPantalla, CEquipo* equipo)
{
    CSesionPantallasOnline* sesion = SesionOnlineActual();
    if (!CContextoJuego::m_bPartidaOnline || !sesion || !sesion->Completa() || !sesion->ConexionViva())
        return;
    const std::vector<CPeticionDatoOnline> primera = PrimeraPeticionOnline(idPantalla, equipo);
    if (!primera.empty()) {
        // The first request must be answered, and its group released, before the second is built,
        // because SegundaPeticionOnline walks the team's players to name their records. A screen
        // with an empty first request sends no second one either.
        sesion->PedirGrupoDatos(CSesionPantallasOnline::kPeticionLectura, primera);
        sesion->EsperarDatos();
        sesion->LiberarGruposDatos();
        sesion->EsperarEstadoBD();
        const std::vector<CPeticionDatoOnline> segunda =
            SegundaPeticionOnline(idPantalla, equipo, static_cast<int>(GetData()));
        if (!segunda.empty()) {
            sesion->PedirGrupoDatos(CSesionPantallasOnline::kGrupoDatos, segunda);
            sesion->EsperarDatos();
        }
    }
    struct Caption {
        int x, y, w, h;
        uint32_t estilo;
        const char* fuente;
    };
    // The three stand at the top right, their texts flush with a right edge 5 pixels inside the
    // screen: the clock's hours, minutes and seconds in the large face are wider than the room
    // left of the edge from further right, and were cut by it.
    const Caption captions[3] = {
        {645, 30, 150, 35, 0x800 | GFX_WS_TEXTO_DERECHA, "Futura28"},
        {645, 60, 150, 13, 0x800 | GFX_WS_TEXTO_DERECHA, "Futura12"},
        {645, 73, 150, 13, 0x800 | GFX_WS_TEXTO_DERECHA, "Futura12"},
    };
    // The clock stands under the title's row: a title of two lines ("EQUIPOS EN\nCOMPETICIONES")
    // takes one here.
    Titulo().PonerEnUnaLinea();
    for (int i = 0; i < 3; ++i) {
        const Caption& c = captions[i];
        CGFXStaticControl& s = m_aCaptionesOnline[i];
        // A refresh finds the captions already made and keeps them with their texts.
        if (!s.IsCreated()) {
            s.Create(this, CRectangulo(CPunto(c.x, c.y), CTamano(c.w, c.h)), "", c.estilo, 0, CColor(255, 255, 255));
            s.SetFont(c.fuente);
        }
    }
    sesion->EsperarDatos();
}
