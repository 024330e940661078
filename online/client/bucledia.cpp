// The online client's day loop: the server's events taken from the head of the queue, the game
// context set for each, its screens run, the event acknowledged or removed.
#include <cstdio>
#include <cstring>
#include <string>

#include "app/flujos.h"
#include "competitions/competicion.h"
#include "competitions/controlpartido.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/fecha.h"
#include "core/idcompeticion.h"
#include "core/jugador.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "core/opciones.h"
#include "core/partido.h"
#include "online/bd/vtdadb.h"
#include "online/client/entrada.h"
#include "online/data/eventoonline.h"
#include "online/data/eventos.h"
#include "online/partida.h"
#include "online/temporadaservidor.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "texts/tx_klbgfx_dialog.h"
#include "texts/tx_ventanasonline.h"

namespace {

constexpr int kSorteoOtraVezDia = 936;

CNXDate FechaDe(const SFechaVTDA& f)
{
    return CNXDate(f.m_nDia, f.m_nMes, f.m_nAno);
}

// What the screen opened for a received event or draw answers: the operation's answer when it
// built a screen, kResultadoContinuar when it built none or is not installed, and the code of a
// screen error thrown while it ran.
template <class Recibido>
int ResultadoPantallaRecibida(int (*operacion)(const Recibido&, bool&), const Recibido& recibido)
{
    try {
        bool construida = false;
        const int r = operacion ? operacion(recibido, construida) : kResultadoContinuar;
        return construida ? r : kResultadoContinuar;
    } catch (const CGFXException& x) {
        return CodigoCapturado(x.GetCode());
    }
}

void PonerFecha(const CNXDate& f)
{
    if (CContextoJuego::m_pFechaActual)
        *CContextoJuego::m_pFechaActual = f;
}

// The current competition by its id: the position into the reference, the competition pointer.
void PonerCompeticion(uint32_t id, bool porPosicion)
{
    CListaCompeticiones* l = CContextoJuego::m_pListaCompeticiones;
    const int32_t valor = static_cast<int32_t>(id);
    const int posicion = l ? l->BuscarId(valor) : -1;
    if (CContextoJuego::m_pIdCompeticionActual)
        CContextoJuego::m_pIdCompeticionActual->m_nValor = posicion;
    CContextoJuego::m_pCompeticionActual =
        !l ? nullptr : (porPosicion ? (posicion >= 0 ? l->GetCompeticion(posicion) : nullptr) : l->Buscar(valor));
}

void QuitarCompeticion(bool conReferencia)
{
    if (conReferencia && CContextoJuego::m_pIdCompeticionActual)
        CContextoJuego::m_pIdCompeticionActual->m_nValor = 0;
    CContextoJuego::m_pCompeticionActual = nullptr;
}

void PonerManagerDe(uint32_t equipo)
{
    CListaEquipos* l = CContextoJuego::m_pListaEquipos;
    CEquipo* e = l ? l->GetEquipo(equipo) : nullptr;
    if (e && CContextoJuego::m_pOpciones)
        CContextoJuego::m_pOpciones->m_nManagerActual = e->GetIndiceManager();
}

bool EstadoRecibido(CPartidaOnline& p)
{
    return p.BD() && p.BD()->m_bEstadoRecibido;
}

// The same-head test: newly received events filed, and the head still this event.
bool MismaCabeza(CPartidaOnline& p, const CEventoOnline& e)
{
    const bool cambiada = p.ActualizarColaEventos();
    return !cambiada && p.GetNumEventos() > 0 && p.Eventos()[0].MismoEvento(e);
}

bool Vivo(CPartidaOnline& p)
{
    return p.ConexionViva();
}

// This client runs the team (its own entry in the user table).
bool EquipoPropio(const CPartidaOnline& p, uint32_t equipo)
{
    const uint32_t propio = static_cast<uint32_t>(p.IdJugadorLocal());
    for (const CUsuarioPartida& u : p.Usuarios())
        if (u.m_nEquipo == equipo && u.m_nPropietario == propio)
            return true;
    return false;
}

void Reconocer(CPartidaOnline& p, CVTDABase& miembro)
{
    CCanalMensajes* canal = p.Canal();
    if (!canal)
        return;
    p.MarcarUsuario(p.NombreUsuario(static_cast<int>(canal->GetIdPropio())).c_str(), -1);
    const uint32_t servidor = canal->GetIdServidor();
    canal->Enviar(&miembro, &servidor);
}

// Each man of the club as the date's competition has him (banned there or not), as the day's steps
// work it out before a match: the hub checks its line-up by it, and his record came while another
// competition, or none, was the current one. (A record that comes with the hub's data works it out
// again as it is read.)
void PonerEstadosDeLaFecha(uint32_t equipo)
{
    CListaEquipos* l = CContextoJuego::m_pListaEquipos;
    CEquipo* club = l ? l->GetEquipo(equipo) : nullptr;
    if (!club)
        return;
    for (int i = 0; i < club->GetNumJugadores(); ++i)
        if (CJugador* j = club->GetJugador(i))
            j->ActualizarEstadoCompeticion();
}

void PasarSalida(int resultado)
{
    if (resultado == kFlujoMenuInicio || resultado == kFlujoSalir)
        throw CGFXException(resultado, "");
}

void FechaLista(CPartidaOnline& p, CEventoOnline& e)
{
    CVTDADateReady& d = e.m_FechaLista;
    if (d.m_nEquipo == 0 || !EstadoRecibido(p))
        return;
    PonerManagerDe(d.m_nEquipo);
    CContextoJuego::m_pPartidoActual =
        d.m_Partido.m_nLocal != 0 && d.m_Partido.m_nVisitante != 0 ? &d.m_Partido : nullptr;
    CContextoJuego::m_nSemana = d.m_nSemana;
    PonerFecha(FechaDe(d.m_Fecha));
    PonerCompeticion(d.m_nCompeticion, true);
    bool hecho = false;
    if (!EquipoPropio(p, d.m_nEquipo)) {
        hecho = true;
    } else if (MismaCabeza(p, e)) {
        PonerEstadosDeLaFecha(d.m_nEquipo);
        int r = 0;
        try {
            CListaEquipos* l = CContextoJuego::m_pListaEquipos;
            const SOperacionesClienteOnline& o = OperacionesClienteOnline();
            if (o.m_pNavegarPantallas)
                r = o.m_pNavegarPantallas(l ? l->GetEquipo(d.m_nEquipo) : nullptr, static_cast<int>(e.m_nPantalla));
        } catch (const CGFXException& x) {
            if (x.GetCode() != kFlujoOnlineEvento)
                throw;
            r = kFlujoOnlineEvento;
        }
        hecho = r != kFlujoOnlineEvento;
    }
    QuitarCompeticion(true);
    CContextoJuego::m_pPartidoActual = nullptr;
    if (hecho && Vivo(p) && p.GetNumEventos() > 0 && p.Eventos()[0].m_nTipo == CEventoOnline::kFechaLista) {
        Reconocer(p, d);
        p.QuitarPrimerEvento();
        ProgresoClienteOnline(TextosClienteOnline::kEsperandoRival);
    } else if (Vivo(p)) {
        ProgresoClienteOnline(TextosClienteOnline::kRecibiendoDesarrollo);
        p.ActualizarColaEventos();
        if (p.GetNumEventos() > 0 && p.Eventos()[0].m_nTipo == CEventoOnline::kFechaLista)
            ProgresoClienteOnline(p.Eventos()[0].m_FechaLista.m_nEquipo == d.m_nEquipo ? TextosClienteOnline::kTurnoActual
                                                                           : TextosClienteOnline::kTurnoOtro);
    }
}

void PartePartido(CPartidaOnline& p, CEventoOnline& e)
{
    CVTDAJugarPartePartido& m = e.m_PartePartido;
    PonerFecha(FechaDe(m.m_Fecha));
    CContextoJuego::m_pPartidoActual = &m.m_Partido;
    // The crowd and the weather, the goals and the cards, which the part's record does not carry.
    CVTDAFichaPartido::Completar(m.m_Partido);
    CVTDASucesosPartido::Completar(m.m_Partido);
    PonerCompeticion(m.m_nCompeticion, false);
    int codigo = 0;
    if (m.m_nParte == 1)
        codigo = 1;
    else if (m.m_nParte == 0 || (m.m_nParte >= 2 && m.m_nParte <= 5))
        codigo = 6;
    bool hecho = true;
    if (codigo) {
        CControlPartido control;
        const uint8_t mostrar = CContextoJuego::m_bMostrarPartidos;
        CContextoJuego::m_bMostrarPartidos = 1;
        try {
            hecho = false;
            if (MismaCabeza(p, e)) {
                int r = 0;
                const SOperacionesClienteOnline& o = OperacionesClienteOnline();
                try {
                    r = o.m_pPantallasPartido ? o.m_pPantallasPartido(control, codigo) : control.EjecutarPantallas(codigo);
                } catch (const CGFXException& x) {
                    if (x.GetCode() != kFlujoOnlineEvento)
                        throw;
                    r = kFlujoOnlineEvento;
                }
                hecho = r != kFlujoOnlineEvento;
            }
        } catch (...) {
            CContextoJuego::m_bMostrarPartidos = mostrar;
            CContextoJuego::m_pPartidoActual = nullptr;
            throw;
        }
        CContextoJuego::m_bMostrarPartidos = mostrar;
    }
    if (codigo == 6)
        m.m_nParte = 0;
    CContextoJuego::m_pPartidoActual = nullptr;
    QuitarCompeticion(false);
    if (hecho && Vivo(p)) {
        if (p.GetNumEventos() > 0)
            p.QuitarPrimerEvento();
        Reconocer(p, m);
        ProgresoClienteOnline(codigo == 1 ? TextosClienteOnline::kEsperandoResto : TextosClienteOnline::kDatosProximo);
    }
}

// Kinds 3 to 11: the context, the screen, its result and the kind's removal rule.
void PantallaEvento(CPartidaOnline& p, CEventoOnline& e)
{
    if (!EstadoRecibido(p))
        return;
    const uint32_t tipo = e.m_nTipo;
    auto fechaEvento = [&](const SFechaVTDA& f, bool diaAntes) {
        CNXDate d = FechaDe(f);
        if (diaAntes && d.GetMonth() != 0)
            d.DiaAnterior();
        PonerFecha(d);
    };
    switch (tipo) {
    case CEventoOnline::kPremiosManager:
        fechaEvento(e.m_PremiosManager.m_Fecha, true);
        break;
    case CEventoOnline::kPremiosPorteros:
        fechaEvento(e.m_PremiosPorteros.m_Fecha, false);
        break;
    case CEventoOnline::kPremiosJugador:
        fechaEvento(e.m_PremiosJugador.m_Fecha, true);
        break;
    case CEventoOnline::kFinalComp:
        fechaEvento(e.m_FinalComp.m_Fecha, false);
        break;
    default:
        break;
    }
    if (!MismaCabeza(p, e))
        return;
    const int resultado = ResultadoPantallaRecibida(OperacionesClienteOnline().m_pPantallaEvento, e);
    PasarSalida(resultado);
    const bool inicio = tipo == CEventoOnline::kInicioComp || tipo == CEventoOnline::kInicioLiga;
    if (inicio) {
        if (resultado != kFlujoOnlineRepetir && resultado != kFlujoOnlineEvento && p.GetNumEventos() > 0)
            p.QuitarPrimerEvento();
    } else if (Vivo(p) && p.GetNumEventos() > 0) {
        p.QuitarPrimerEvento();
    }
}

// Champions of a burst (several champion events in a row, as a client that enters a game under way
// receives them) still to be shown one by one after the user chose to see them all.
int g_nCampeonesPorVer = 0;
// The yes-and-no message.
constexpr uint32_t kEstiloSiNoDia = 0x1000u | GFXBitTipoMensaje(GFX_MB_SI) | GFXBitTipoMensaje(GFX_MB_NO);
// Champions named one per line in the burst's message (what the message window holds whole with
// the count and the question); more are shown as "...".
constexpr int kMaxCampeonesListados = 8;

// The champion events at the head of the queue, in a row.
int CampeonesEnCabeza(CPartidaOnline& p)
{
    int n = 0;
    while (n < p.GetNumEventos() && p.Eventos()[static_cast<size_t>(n)].m_nTipo == CEventoOnline::kCampeon)
        ++n;
    return n;
}

// The burst's message: how many competitions have their champion, each club and competition on a
// line, and whether to see each champion's screen.
std::string TextoCampeones(CPartidaOnline& p, int n)
{
    char linea[320];
    std::snprintf(linea, sizeof linea, tx_ventanasonline::TF_CAMPEONES_u, static_cast<unsigned>(n));
    std::string texto = linea;
    texto += "\n";
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    CListaCompeticiones* lista = CContextoJuego::m_pListaCompeticiones;
    for (int i = 0; i < n && i < kMaxCampeonesListados; ++i) {
        const CVTDACampeonCompeticion& c = p.Eventos()[static_cast<size_t>(i)].m_Campeon;
        const CEquipo* equipo = equipos ? equipos->GetEquipo(c.m_nEquipo) : nullptr;
        char nombre[128] = "";
        const int32_t id = CIdCompeticion::Normalizar(CIdCompeticion(static_cast<int32_t>(c.m_nCompeticion))).m_nValor;
        if (CCompeticion* comp = lista ? lista->Buscar(id) : nullptr) {
            comp->GetNombre(nombre, sizeof nombre - 1);
            nombre[sizeof nombre - 1] = '\0';
        }
        std::snprintf(linea, sizeof linea, "\n%s - %s", equipo ? equipo->GetNombre() : "?", nombre);
        texto += linea;
    }
    if (n > kMaxCampeonesListados)
        texto += "\n...";
    texto += "\n\n";
    texto += tx_ventanasonline::TX_VER_CAMPEONES;
    return texto;
}

void Campeon(CPartidaOnline& p, CEventoOnline& e)
{
    if (!EstadoRecibido(p))
        return;
    const CVTDACampeonCompeticion& c = e.m_Campeon;
    CContextoJuego::m_pPartidoActual = nullptr;
    PonerFecha(FechaDe(c.m_Fecha));
    PonerCompeticion(c.m_nCompeticion, false);
    struct SLimpiar {
        ~SLimpiar()
        {
            QuitarCompeticion(true);
            CContextoJuego::m_pPartidoActual = nullptr;
        }
    } limpiar;
    if (!MismaCabeza(p, e))
        return;
    // A burst of champions is named in one message first: the user sees each champion's screen, or
    // goes past them all with one answer. A burst the user chose to see holds, at each of its
    // champions, as many as are left to see; anything else starts afresh.
    const int enCabeza = CampeonesEnCabeza(p);
    if (g_nCampeonesPorVer > 0 && enCabeza == g_nCampeonesPorVer) {
        --g_nCampeonesPorVer;
    } else {
        g_nCampeonesPorVer = 0;
        if (const int n = enCabeza; n >= 2) {
            const int respuesta = MensajeClienteOnline(TextoCampeones(p, n).c_str(), kEstiloSiNoDia, 0);
            if (respuesta == kFlujoOnlineEvento || !Vivo(p))
                return;
            if (respuesta != GFX_MB_SI) {
                for (int i = 0; i < n && CampeonesEnCabeza(p) > 0; ++i)
                    p.QuitarPrimerEvento();
                return;
            }
            g_nCampeonesPorVer = n - 1;
        }
    }
    const SOperacionesClienteOnline& o = OperacionesClienteOnline();
    const int32_t id = CIdCompeticion::Normalizar(CIdCompeticion(static_cast<int32_t>(c.m_nCompeticion))).m_nValor;
    const int r = o.m_pPantallaCampeon ? o.m_pPantallaCampeon(id, c.m_nEquipo) : kResultadoContinuar;
    if (r != kFlujoOnlineEvento && Vivo(p) && p.GetNumEventos() > 0)
        p.QuitarPrimerEvento();
}

void Sorteo(CPartidaOnline& p, CEventoOnline& e)
{
    if (!EstadoRecibido(p))
        return;
    const CVTDASorteoCompeticion& s = e.m_Sorteo;
    CContextoJuego::m_pPartidoActual = nullptr;
    PonerFecha(FechaDe(s.m_Fecha));
    PonerCompeticion(s.m_nCompeticion, false);
    bool hecho = false;
    try {
        for (;;) {
            p.BD()->EsperarDatos();
            const bool misma = MismaCabeza(p, e);
            int resultado =
                misma ? ResultadoPantallaRecibida(OperacionesClienteOnline().m_pPantallaSorteo, s) : kResultadoContinuar;
            PasarSalida(resultado);
            hecho = misma && resultado != kFlujoOnlineEvento;
            if (resultado == kFlujoOnlineRepetir)
                resultado = kSorteoOtraVezDia;
            if (Vivo(p)) {
                try {
                    p.BD()->LiberarGruposDatos();
                    p.BD()->EsperarDatos();
                } catch (const CGFXException& x) {
                    resultado = CodigoCapturado(x.GetCode());
                }
            }
            if (resultado == kResultadoContinuar || resultado == kFlujoOnlineEvento || resultado == kFlujoOnlineDesconexion)
                break;
        }
    } catch (...) {
        QuitarCompeticion(true);
        CContextoJuego::m_pPartidoActual = nullptr;
        throw;
    }
    if (hecho && p.GetNumEventos() > 0)
        p.QuitarPrimerEvento();
    QuitarCompeticion(true);
    CContextoJuego::m_pPartidoActual = nullptr;
}

void Despedida(CPartidaOnline& p, CEventoOnline& e)
{
    const CVTDADespedirJugador& d = e.m_Despedida;
    if (!EstadoRecibido(p) || d.m_nEquipo == 0)
        return;
    PonerManagerDe(d.m_nEquipo);
    CListaEquipos* l = CContextoJuego::m_pListaEquipos;
    const CEquipo* equipo = l ? l->GetEquipo(d.m_nEquipo) : nullptr;
    std::string texto = equipo ? equipo->GetNombre() : "";
    texto += ":\n\n";
    // The server's own words in this game's language; any other text as it came.
    texto += CTemporadaServidor::TextoDespedidaLocal(std::string(d.m_szTexto, strnlen(d.m_szTexto, sizeof d.m_szTexto)).c_str());
    const int r = MensajeClienteOnline(texto.c_str(), 1, 8000);
    if (r != kFlujoOnlineEvento && Vivo(p) && p.GetNumEventos() > 0)
        p.QuitarPrimerEvento();
}

// The wait given up: the hub's question on leaving the online game. YES leaves it; NO, an event
// that came meanwhile (its screen is next) or a link lost (the cycle's test says it) goes on.
void DejarPartidaSiSeConfirma()
{
    const int r = MensajeClienteOnline(tx_klbgfx_dialog::txt_salir_liga_online, kEstiloSiNoDia, 0);
    PasarSalida(r);
    if (r == GFX_MB_SI)
        throw CGFXException(kFlujoMenuInicio, "");
}

}  // namespace

bool ClienteOnline::CicloBucleDia(CPartidaOnline& p)
{
    const uint32_t inicio = p.Reloj().Ahora();
    BombearPartidas();
    p.TomarLineasLog();
    p.ActualizarColaEventos();
    if (p.GetNumEventos() > 0) {
        CEventoOnline e = p.Eventos()[0];
        switch (e.m_nTipo) {
        case CEventoOnline::kFechaLista:
            FechaLista(p, e);
            break;
        case CEventoOnline::kPartePartido:
            PartePartido(p, e);
            break;
        case CEventoOnline::kCampeon:
            Campeon(p, e);
            break;
        case CEventoOnline::kSorteo:
            Sorteo(p, e);
            break;
        case CEventoOnline::kDespedida:
            Despedida(p, e);
            break;
        default:
            if (e.m_nTipo >= CEventoOnline::kPremiosManager && e.m_nTipo <= CEventoOnline::kInicioLiga)
                PantallaEvento(p, e);
            break;
        }
    } else {
        if (OperacionesClienteOnline().m_pCicloVacio)
            OperacionesClienteOnline().m_pCicloVacio();
        // With no screen up the user watches the wait's box: its CANCEL asks what the hub's leaving
        // asks (her club stays on the server, held for her return), and only YES leaves the game.
        if (CAbandonoEsperaRed::Pedido())
            DejarPartidaSiSeConfirma();
    }
    const uint32_t pasado = p.Reloj().Ahora() - inicio;
    if (pasado < kCicloBucleDia_ms)
        p.Reloj().Dormir(kCicloBucleDia_ms - pasado);
    if (!p.ConexionViva())
        throw CGFXException(kFlujoOnlineDesconexion, "");
    return !(p.Usuarios().empty() && p.GetNumEventos() == 0);
}
