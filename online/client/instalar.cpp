// The client flow installed into the main window: the online game after the selection window, the
// navigation loop's waits, and the main window's screens behind the flow's operations.
#include "app/enlacejuego.h"
#include "app/enlacewidgets.h"
#include "app/pantallasonline.h"
#include "app/ventanamensaje.h"
#include "app/ventanaprincipal.h"
#include "competitions/controlpartido.h"
#include "competitions/enlacepantallascomp.h"
#include "online/client/entrada.h"
#include "online/data/eventoonline.h"
#include "online/infotemporadarecibida.h"
#include "online/screens/pantallaseleccion.h"
#include "online/screens/ventanaespera.h"
#include "online/screens/ventanaweb.h"
#include "online/sorteorecibido.h"
#include "platform/lienzo/gfx/sistema.h"
#include "texts/sin_contexto.h"

namespace {

constexpr int kAceptarPantalla = 915;
constexpr const char* kImagenConexionPerdida = "graficos\\Demo\\trivanto_demo.jpg";

int MensajeVentana(const char* texto, uint32_t botones, int espera_ms)
{
    return MensajePersonaje(TEXTO_NOMBREPRODUCTO, texto, botones, espera_ms, 0);
}

int EjecutarPantallaVentana(int id)
{
    CGFXKlbMainWnd* v = CGFXKlbMainWnd::Principal();
    return v ? v->EjecutarPantalla(id) : 0;
}

int NavegarVentana(CEquipo* equipo, int primera)
{
    CGFXKlbMainWnd* v = CGFXKlbMainWnd::Principal();
    return v ? v->NavegarPantallas(equipo, primera, 0) : kAceptarPantalla;
}

void ImagenConexionPerdida(bool poner)
{
    CGFXKlbMainWnd* v = CGFXKlbMainWnd::Principal();
    if (!v)
        return;
    if (poner)
        v->SetImage(kImagenConexionPerdida, 0, 0, 50, 0);
    else
        v->FreeImage(-1);
}

// The wait's picture over the main window (kept for the program's life: it is closed whenever a game
// ends, never left to a destructor that runs after the main window's).
CVentanaEsperaOnline& VentanaEspera()
{
    static CVentanaEsperaOnline* ventana = new CVentanaEsperaOnline();
    return *ventana;
}

void ImagenEspera(const char* texto)
{
    CGFXKlbMainWnd* v = CGFXKlbMainWnd::Principal();
    if (texto && v)
        VentanaEspera().Mostrar(v, texto);
    else
        VentanaEspera().Quitar();
}

// A pass of a wait for the server: the window answers its input (CANCEL, Escape, repaints), and
// the user gave the wait up when the wait's box says so.
bool AbandonoEspera()
{
    CGFXSistema::ProcesarPendientes();
    return VentanaEspera().IsCreated() && VentanaEspera().TomarAbandono();
}

// The season information screens of the day loop (start of the competitions and of the leagues, the
// cup finals, the end of the leagues, the overall standings) and the award pages (managers, top
// scorers, goalkeepers, players) are built from the event's list.
int PantallaEvento(const CEventoOnline& e, bool& construida)
{
    int r = kAceptarPantalla;
    switch (e.m_nTipo) {
    case CEventoOnline::kPremiosManager:
        r = InfoTemporadaRecibida::Mostrar(e.m_PremiosManager);
        break;
    case CEventoOnline::kPremiosGoleadores:
        r = InfoTemporadaRecibida::Mostrar(e.m_PremiosGoleadores);
        break;
    case CEventoOnline::kPremiosPorteros:
        r = InfoTemporadaRecibida::Mostrar(e.m_PremiosPorteros);
        break;
    case CEventoOnline::kPremiosJugador:
        r = InfoTemporadaRecibida::Mostrar(e.m_PremiosJugador);
        break;
    case CEventoOnline::kInicioComp:
        r = InfoTemporadaRecibida::Mostrar(e.m_InicioComp);
        break;
    case CEventoOnline::kInicioLiga:
        r = InfoTemporadaRecibida::Mostrar(e.m_InicioLiga);
        break;
    case CEventoOnline::kFinalComp:
        r = InfoTemporadaRecibida::Mostrar(e.m_FinalComp);
        break;
    case CEventoOnline::kFinalLiga:
        r = InfoTemporadaRecibida::Mostrar(e.m_FinalLiga);
        break;
    case CEventoOnline::kClasifGlobal:
        r = InfoTemporadaRecibida::Mostrar(e.m_ClasifGlobal);
        break;
    default:
        construida = false;
        return kAceptarPantalla;
    }
    // 915 is what an information step answers when it showed nothing.
    construida = r != kAceptarPantalla;
    return r;
}

int PantallaCampeon(int32_t competicion, uint32_t equipo)
{
    PantallasComp::MostrarPantallaCompeticion(competicion, equipo);
    return kAceptarPantalla;
}

int PantallaSorteo(const CVTDASorteoCompeticion& sorteo, bool& construida)
{
    const int r = MostrarSorteoRecibido(sorteo);
    construida = r > 1;
    return r;
}

void PartidaOnlineVentana(CGFXKlbMainWnd* ventana, const char* servidor, const uint8_t* idPartida, int valor)
{
    IniciarPartidaOnline(ventana, servidor, idPartida, valor);
}

CSesionPantallasOnline* Sesion()
{
    return SesionOnlineActual();
}

bool ConexionViva()
{
    CSesionPantallasOnline* s = Sesion();
    return s && s->ConexionViva();
}

void EsperarEstadoBD()
{
    if (CSesionPantallasOnline* s = Sesion())
        s->EsperarEstadoBD();
}

void EsperarDatos()
{
    if (CSesionPantallasOnline* s = Sesion())
        s->EsperarDatos();
}

void LiberarGruposDatos()
{
    if (CSesionPantallasOnline* s = Sesion())
        s->LiberarGruposDatos();
}

// A queued date event returns to the screen on top of the history when it is handled again.
bool EventoVuelveAPantalla(int pantalla)
{
    CSesionPantallasOnline* s = Sesion();
    if (!s || s->GetNumEventos() == 0)
        return false;
    const CEventoPantallaOnline e = s->CopiarPrimerEvento();
    if (e.m_nTipo != CEventoPantallaOnline::kFechaLista)
        return false;
    s->PonerPantallaPrimerEvento(pantalla, e.m_nValor);
    return true;
}

}  // namespace

void InstalarClienteOnline()
{
    SOperacionesClienteOnline& o = OperacionesClienteOnline();
    o.m_pMensaje = &MensajeVentana;
    o.m_pEjecutarPantalla = &EjecutarPantallaVentana;
    o.m_pNavegarPantallas = &NavegarVentana;
    o.m_pPantallasPartido = nullptr;  // the live match's own screens
    o.m_pImagenConexionPerdida = &ImagenConexionPerdida;
    o.m_pImagenEspera = &ImagenEspera;
    o.m_pPantallaEvento = &PantallaEvento;
    o.m_pPantallaCampeon = &PantallaCampeon;
    o.m_pPantallaSorteo = &PantallaSorteo;
    // While no event comes the window keeps answering (its repaints, timers and input).
    o.m_pCicloVacio = &CGFXSistema::ProcesarPendientes;
    CAbandonoEsperaRed::s_pPedido = &AbandonoEspera;
    CEnlaceJuego& e = EnlaceJuego();
    e.m_pPartidaOnline = &PartidaOnlineVentana;
    e.m_pConexionViva = &ConexionViva;
    e.m_pEsperarEstadoBD = &EsperarEstadoBD;
    e.m_pEsperarDatos = &EsperarDatos;
    e.m_pLiberarGruposDatos = &LiberarGruposDatos;
    e.m_pEventoVuelveAPantalla = &EventoVuelveAPantalla;
    EnlaceWidgets().m_pAccionOnline = &EnviarAccionOnline;
    // The development road (KLB_ONLINE_SERVIDOR) first; otherwise the selection screen.
    InstalarEntradaOnlineDirecta();
    InstalarSeleccionOnline();
    // The chat button's page.
    InstalarVentanaWeb();
}
