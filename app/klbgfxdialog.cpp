// The base classes of popups and screens: showing, the base command map with its confirmations,
// the popup run protocol, timers, the painting of the standard frame and deletion.
#include "app/klbgfxdialog.h"

#include <cstdio>
#include <cstdlib>

#include "app/flujos.h"
#include "app/graficosnavegacion.h"
#include "app/menuinicio.h"
#include "app/ventanamensaje.h"
#include "app/ventanaprincipal.h"
#include "club/partidaguardada.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/humanoequipo.h"
#include "core/listaentrenadores.h"
#include "core/listamanagers.h"
#include "core/opciones.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/mapamensajes.h"
#include "platform/lienzo/gfx/pantalla.h"
#include "platform/lienzo/gfx/sistema.h"
#include "simulator/simulador.h"
#include "simulator/sound/gestorsonido.h"
#include "texts/sin_contexto.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbgfx_dialog.h"
#include "texts/tx_partidas.h"

bool CKlbGFXDialog::s_bPartidoEnJuego = false;
bool CKlbGFXDialog::s_bPantallaCompeticion = false;
CKlbGFXPopup* (*CKlbGFXDialog::s_pCrearOpciones)(CRORIridow* padre) = nullptr;
bool (*CKlbGFXDialog::s_pTienePagina)(CCompeticion* competicion, int grupo, int idPantalla) = nullptr;
void (*CKlbGFXDialog::s_pMostrarAyuda)(const char* pagina, const char* titulo) = nullptr;

namespace {

constexpr int kRespuestaSiDialogo = 2;
constexpr uint32_t kEstiloSalirDialogo = 4102;
constexpr uint32_t kEstiloAbandonarDialogo = 6;

const GFXW_MSGMAP_ENTRY kMapaBaseDialogo[] = {
    GFXW_CLICK(900, CKlbGFXDialog::TerminarConId),
    GFXW_CLICK(915, CKlbGFXDialog::TerminarConId),
    GFXW_CLICKS(920, 1010, CKlbGFXDialog::IrAPantalla),
    GFXW_CLICK(911, CKlbGFXDialog::IrAPantalla),
    GFXW_CLICKS(10004, 10008, CKlbGFXDialog::CambiarSeccion),
    GFXW_CLICK(10000, CKlbGFXDialog::AbrirOpciones),
    GFXW_CLICK(10001, CKlbGFXDialog::MostrarAyuda),
    GFXW_CLICK(10002, CKlbGFXDialog::OpcionesPartido),
    GFXW_CLICK(20030, CKlbGFXDialog::ConfirmarSalirMenu),
    GFXW_CLICK(99, CKlbGFXDialog::AbandonarCompeticion),
    GFXW_CLICK(20027, CKlbGFXDialog::ConfirmarSalirWindows),
    {0, 0, 0, nullptr},
};

bool EsCodigoQueSalePopup(int r)
{
    return r == kResultadoContinuar || (r >= kFlujoOnlineRepetir && r <= kFlujoOnlineDesconexion);
}

}  // namespace

const GFXW_MSGMAP CKlbGFXDialog::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kMapaBaseDialogo};

// ---- popups -------------------------------------------------------------------------

CKlbGFXPopup::~CKlbGFXPopup()
{
    if (!m_sNombrePaseo.empty())
        AnotarVentanaPaseo('-', m_sNombrePaseo);
}

void CKlbGFXPopup::Show()
{
    if (CContextoJuego::m_bPartidaOnline)
        SetTimer(kTimerOnline, kPeriodoOnline_ms);
    AnotarMostrada();
}

void CKlbGFXPopup::AnotarMostrada()
{
    if (m_sNombrePaseo.empty()) {
        m_sNombrePaseo = NombrePaseo();
        AnotarVentanaPaseo('+', m_sNombrePaseo);
    }
}

void CKlbGFXPopup::AnotarVentanaPaseo(char signo, const std::string& nombre)
{
    const char* ruta = std::getenv("KLB_PASEO_PANTALLAS");
    if (!ruta || !*ruta || nombre.empty())
        return;
    if (FILE* f = std::fopen(ruta, "a")) {
        std::fprintf(f, "%c%s\n", signo, nombre.c_str());
        std::fclose(f);
    }
}

int CKlbGFXPopup::EjecutarPopup(CKlbGFXPopup* popup, CKlbGFXPopup* dueno)
{
    if (!popup)
        return 0;
    if (!popup->IsCreated()) {
        delete popup;
        return 0;
    }
    int resultado = 0;
    for (;;) {
        resultado = EjecutarUnaVez(*popup);
        if (resultado != kFlujoOnlineRepetir)
            break;
        if (!dueno || !dueno->PuedeRefrescar() || !popup->PuedeRefrescar())
            break;
        // The owner takes the new data in place; the popup then runs again.
        if (!dueno->ActualizarOnline(true, true))
            break;
    }
    if (EsCodigoQueSalePopup(resultado)) {
        popup->DespuesDeEjecutar(resultado, resultado);
        popup->EndModal(resultado);
        delete popup;
        popup = nullptr;
        if (CRORIridow* modal = CRORIridow::modalWindow)
            modal->EndModal(resultado);
    }
    delete popup;
    return resultado;
}

int CKlbGFXPopup::EjecutarUnaVez(CKlbGFXPopup& popup)
{
    int resultado = 0;
    try {
        popup.AntesDeEjecutar();
        popup.Show();
        resultado = popup.RunModal();
        popup.DespuesDeEjecutar(resultado, resultado);
    } catch (const CGFXException& e) {
        resultado = CodigoCapturado(e.GetCode());
    }
    return resultado;
}

// ---- screens: life ----------------------------------------------------------------------

CKlbGFXDialog::~CKlbGFXDialog()
{
    BorrarOpcionesPanel();
    delete m_pTiraChat;
    m_pTiraChat = nullptr;
    CRORIridow::ChangeCursor("Wait");
    CRORIridow::SetFixedToolTipWindow(nullptr);
}

void CKlbGFXDialog::Show()
{
    CKlbGFXPopup::Show();
    if (CGestorSonido* sonido = CGFXKlbMainWnd::ObtenerSonidoJuego())
        sonido->MusicaPantalla(GetIdPantalla());
    if (!CRORIridow::GetKeyboardFocus() && CGFXMainWindow::pMainWnd)
        CGFXMainWindow::pMainWnd->SetKeyboardFocus();
}

int CKlbGFXDialog::Init(CRORIridow*, CEquipo*, int)
{
    return 0;
}

// ---- the base command map --------------------------------------------------------------

void CKlbGFXDialog::TerminarConId(CRORIridow* control)
{
    EndModal(static_cast<int>(control->GetId()));
}

void CKlbGFXDialog::IrAPantalla(CRORIridow* control)
{
    const int id = static_cast<int>(control->GetId());
    if (id != GetIdPantalla())
        EndModal(id);
}

void CKlbGFXDialog::CambiarSeccion(CRORIridow* control)
{
    EstadoPanel().seccion = static_cast<int>(control->GetId()) - 10004;
    ConstruirSeccion(EstadoPanel().seccion);
    Invalidate();
}

void CKlbGFXDialog::AbrirOpciones(CRORIridow*)
{
    if (!s_pCrearOpciones)
        return;
    EjecutarPopup(s_pCrearOpciones(this), this);
}

void CKlbGFXDialog::MostrarAyuda(CRORIridow*)
{
    if (s_pMostrarAyuda)
        s_pMostrarAyuda(m_pszAyuda, m_pszTituloAyuda);
}

void CKlbGFXDialog::OpcionesPartido(CRORIridow*)
{
    EndModal(kResultadoOpcionesPartido);
}

void CKlbGFXDialog::ConfirmarSalirMenu(CRORIridow*)
{
    // Online the game does not end when the player leaves it: the question says that the server
    // keeps the club for her return instead of asking whether to end the game.
    const char* pregunta =
        CContextoJuego::m_bPartidaOnline ? tx_klbgfx_dialog::txt_salir_liga_online : tx_klbgfx_dialog::txt_salir_liga;
    if (MensajePersonaje(TEXTO_NOMBREPRODUCTO, pregunta, kEstiloSalirDialogo, 0, 0) != kRespuestaSiDialogo)
        return;
    // A save asked for today: the rest of the day played unwatched and the save written before
    // leaving, or leaving without it.
    const int pendiente = CContextoJuego::m_bPartidaOnline ? -1 : GrabacionPendiente();
    if (pendiente >= 0) {
        char texto[512];
        std::snprintf(texto, sizeof texto, tx_partidas::TX_SALIRCONGRABACION, static_cast<unsigned>(pendiente));
        CGFXKlbMainWnd* principal = CGFXKlbMainWnd::Principal();
        if (principal && MensajePersonaje(TEXTO_NOMBREPRODUCTO, texto, kEstiloSalirDialogo, 0, 0) == kRespuestaSiDialogo) {
            principal->AcabarDiaYSalir();
            EndModal(kResultadoContinuar);
            return;
        }
        PedirGrabacion(-1);
    }
    EndModal(kFlujoMenuInicio);
}

void CKlbGFXDialog::ConfirmarSalirWindows(CRORIridow*)
{
    if (MensajePersonaje(TEXTO_NOMBREPRODUCTO, tx_klbgfx_dialog::txt_salir_windows, kEstiloSalirDialogo, 0, 0) ==
        kRespuestaSiDialogo)
        EndModal(kFlujoSalir);
}

namespace {

bool g_bPreguntaCierre = false;  // the closed window's question is up
bool g_bSaliendo = false;        // its yes ends the runs, innermost first

// Ends the innermost run with kFlujoSalir and comes again in the run that follows it, until none
// is left: the code between two runs goes on as it does after the quit button's flow code.
void TerminarRunsParaSalir()
{
    CRORIridow* modal = CRORIridow::modalWindow;
    if (!modal) {
        g_bSaliendo = false;
        return;
    }
    modal->EndModal(kFlujoSalir);
    GFXMensaje m;
    m.tipo = GFXMensaje::Accion;
    m.accion = &TerminarRunsParaSalir;
    CGFXSistema::Encolar(std::move(m));
}

void PreguntarCierreVentana()
{
    if (g_bPreguntaCierre || g_bSaliendo)
        return;
    g_bPreguntaCierre = true;
    const int respuesta =
        MensajePersonaje(TEXTO_NOMBREPRODUCTO, tx_klbgfx_dialog::txt_salir_windows, kEstiloSalirDialogo, 0, 0);
    g_bPreguntaCierre = false;
    if (respuesta != kRespuestaSiDialogo)
        return;
    CGFXSistema::AvisarFinSinEntrada(true);
    g_bSaliendo = true;
    TerminarRunsParaSalir();
}

// The question over a match's 3D window; a run that is no longer the match's asks as any screen
// does, and a match window that cannot ask quits as before.
void PreguntarCierreEn3D()
{
    CRORIridow* modal = CRORIridow::modalWindow;
    auto* sim = dynamic_cast<CSimulador*>(modal);
    if (sim && sim->PreguntarCierreVentana())
        return;
    if (sim) {
        CGFXSistema::AvisarFinSinEntrada(true);
        sim->EndModal(kFlujoSalir);
        return;
    }
    if (modal)
        PreguntarCierreVentana();
}

}  // namespace

bool CierreVentanaEnCurso() { return g_bPreguntaCierre || g_bSaliendo; }

void AlCerrarVentana(CRORIridow* modal)
{
    ResponderCierreVentana(modal, CGFXPantalla::Abierta(), CGFXPantalla::EnModo3D(), CGFXPantalla::CierrePorSenal());
}

void ResponderCierreVentana(CRORIridow* modal, bool hayPantalla, bool en3D, bool porSenal)
{
    if (!modal)
        return;
    // No display: nothing can be asked (the pump says why the program ends).
    if (!hayPantalla) {
        modal->EndModal(kFlujoSalir);
        return;
    }
    // A signal (a shutdown, Ctrl-C in the terminal, a script's kill) ends the program as the
    // question's yes does, on every screen and in a 3D match, without asking: nobody need be at the
    // window to answer, and whoever sent it would wait for ever.
    if (porSenal) {
        if (g_bSaliendo)
            return;
        std::fputs("klb: the program was told to end by a signal: it ends\n", stderr);
        g_bSaliendo = true;
        TerminarRunsParaSalir();
        return;
    }
    // A match shown in 3D asks over its own picture, in its menus' style, the match held meanwhile
    // (the message window cannot show over the 3D picture); in the run's own turn, as below.
    if (en3D && dynamic_cast<CSimulador*>(modal)) {
        GFXMensaje m;
        m.tipo = GFXMensaje::Accion;
        m.accion = &PreguntarCierreEn3D;
        CGFXSistema::Encolar(std::move(m));
        return;
    }
    // The start menu has no game to lose: its window closed quits as before; so does a 3D picture
    // that is not a match's window (nothing there can ask).
    if (dynamic_cast<CMenuInicio*>(modal) || en3D) {
        CGFXSistema::AvisarFinSinEntrada(true);
        modal->EndModal(kFlujoSalir);
        return;
    }
    // Anywhere else the question comes on top of what shows, in the run's own turn (a box up
    // stays, and is answered when the question is).
    GFXMensaje m;
    m.tipo = GFXMensaje::Accion;
    m.accion = &PreguntarCierreVentana;
    CGFXSistema::Encolar(std::move(m));
}

void CKlbGFXDialog::AbandonarCompeticion(CRORIridow*)
{
    const int respuesta = MensajePersonaje(TEXTO_NOMBREPRODUCTO, tx_MIXED::TX_ABANDONAR_LIGA, kEstiloAbandonarDialogo, 0, 0);
    if (respuesta != kRespuestaSiDialogo || !m_pEquipo)
        return;
    CListaManagers* managers = CContextoJuego::m_pListaManagers;
    const int indice = static_cast<int>(m_pEquipo->GetIndiceManager());
    const COpciones* opciones = CContextoJuego::m_pOpciones;
    if (opciones && opciones->GetOpcion(OPCION_CARRERA)) {
        if (managers && indice >= 0 && indice < managers->GetNum())
            managers->DespedirManager(indice);
        if (CContextoJuego::m_pListaEntrenadores)
            CContextoJuego::m_pListaEntrenadores->ContratarAleatorio(m_pEquipo);
        if (m_pEquipo->m_pOficina) {
            delete m_pEquipo->m_pOficina;
            m_pEquipo->m_pOficina = nullptr;
        }
    }
    if (managers && indice >= 0 && indice < managers->GetNum())
        managers->Eliminar(indice);
    EndModal(kResultadoContinuar);
}

// ---- timers and painting ------------------------------------------------------------------

void CKlbGFXDialog::GFXEvTimer(uint32_t id, uint32_t cuenta)
{
    if (id == kTimerOnline) {
        CKlbGFXPopup::GFXEvTimer(id, cuenta);
        TemporizadorOnline();
        return;
    }
    if (id == kTimerPanel) {
        if (m_nEnrollado < 100) {
            m_nEnrollado += 8;
            if (m_nEnrollado > 100)
                m_nEnrollado = 100;
            Invalidate(CRectangulo(680, 250, 795, 570));
        } else {
            KillTimer(kTimerPanel);
        }
        return;
    }
    CGFXDialog::GFXEvTimer(id, cuenta);
}

void CKlbGFXDialog::PaintWindow(CGFXDrawContext& dc)
{
    if (!m_bMarco) {
        dc.DrawBitmap(m_Fondo, 0, 0);
        return;
    }
    dc.DrawBitmap(m_Fondo, 0, kAltoBarraArriba);
    CGraficosNavegacion& g = GraficosNavegacion();
    const CRectangulo contenido(0, g.arriba.Height(), kAncho - g.barraDer.Width(), kAlto - g.abajo.Height());
    if (contenido.Contiene(dc.GetPaintRect()) && !dc.GetPaintRect().IsEmpty())
        return;

    // The frame where the background does not reach.
    const int altoFondo = m_Fondo.Height();
    const int anchoFondo = m_Fondo.Width();
    const int yAbajo = kAlto - g.abajo.Height();
    const int xDerecha = kAncho - g.barraDer.Width();
    if (kAltoBarraArriba + altoFondo < kAlto) {
        const CRectangulo debajo(0, kAltoBarraArriba + altoFondo, kAncho, kAlto);
        dc.DrawBitmap(g.abajo, debajo, CPunto(0, debajo.top - yAbajo));
    }
    if (anchoFondo < kAncho) {
        const CRectangulo derecha(anchoFondo, kAltoBarraArriba, kAncho, kAlto);
        dc.DrawBitmap(g.barraDer, derecha, CPunto(derecha.left - xDerecha, derecha.top));
    }
    dc.DrawBitmap(g.arriba, CRectangulo(0, 0, kAncho, kAltoBarraArriba), CPunto(0, 0));

    // The bars blended over the background.
    dc.DrawMix(g.abajo, g.abajoAlfa, 0, yAbajo);
    dc.DrawMix(g.barraDer, g.barraDerAlfa, xDerecha, 0);
    if (g.arriba.Height() > kAltoBarraArriba)
        dc.DrawMix(g.arriba, g.arribaAlfa, CRectangulo(0, kAltoBarraArriba, kAncho, g.arriba.Height()),
                   CPunto(0, kAltoBarraArriba));
    if (m_nNumOpciones > 0)
        PintarPanel(dc);
    else
        EstadoPanel().actual = -1;
}
