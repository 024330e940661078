// A whole season of the small world played online: the stand-in directory in this process, a game
// server process ("klb --server") on 127.0.0.1 and three client processes, each running one club of
// the same league with its screens scripted to accept. Along the way the clients make real changes
// through data groups: a's line-up and tactic (b reads them back while a holds its date), a's
// transfer offer for a player of b's club, b's acceptance of it, and c's player moved to its second
// list and promoted back to the squad. Twice the clients stop at a date and take copies of every competition, every human
// club (whole and by sections) and each of its players, which must equal, byte for byte, the
// records the server writes for each of them at that moment (SIGUSR1 and the "volcado" setting):
// on the league's last match date, and at the first date of the next season. The champions each
// client received are the server's, the players of the year it received name a player for every
// club of its league, and no client was dropped. The second case kills c in the
// middle of the season; started again it re-attaches through the directory check and ends in step.
//
//     test_servidor_temporada_completa <klb program> <makeworld program>
//     test_servidor_temporada_completa --cliente <role a|b|c> <generation 1|2> <folder> <world>
//          <directory port> <server port> <account> <club a> <club b> <club c> <stop 1> <stop 2>
//          <kill date>
//
// The clients are this program started again with --cliente; they and the test speak through marker
// files in the folder. Every wait is bounded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <utility>

#include "club/cajaequipo.h"
#include "club/instalarclub.h"
#include "competitions/competicion.h"
#include "competitions/enlacecompeticionesequipojuego.h"
#include "competitions/enlacecompeticionesjuego.h"
#include "competitions/enlacepartidoequipo.h"
#include "core/cargabasedatos.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "core/listamanagers.h"
#include "core/manager.h"
#include "core/ofertaclub.h"
#include "core/ofertajugador.h"
#include "core/opciones.h"
#include "core/paises.h"
#include "core/plantillasavisos.h"
#include "online/bd/grupos.h"
#include "online/bd/vtdadb.h"
#include "online/client/entrada.h"
#include "online/client/registro.h"
#include "online/data/clasesdatos.h"
#include "online/data/clasesmercado.h"
#include "online/data/eventoonline.h"
#include "online/partida.h"
#include "online/red/directorio.h"
#include "online/red/registrored.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "platform/win/reloj.h"
#include "cliente_proceso.h"
#include "proceso_comun.h"

namespace {

using namespace proceso;

std::string g_sPrograma;
std::string g_sMakeworld;
std::string g_sEsteTest;

const char* const kGuidTemporada = "00112233-4455-6677-8899-AABBCCDDEEFF";
const char* const kClaveTemporada = "clave-larga-de-prueba";
// How long a client waits for the test at each of its steps (the test's own waits are longer).
constexpr uint32_t kEsperaCliente_ms = 180000;
// The server's preparation and playing times: beyond every bounded wait of the test and its clients.
constexpr uint32_t kSinLimite_s = 3600;

// ---- The client processes

struct SClienteTemporada : SClienteProceso {
    char m_cRol = 'a';
    int m_nGeneracion = 1;             // 2: started again after it was killed
    uint32_t m_aClubes[3] = {};        // a's, b's and c's
    CNXDate m_aParadas[2];             // the copies are taken at the first date on or after these
    CNXDate m_Matar;                   // c tells the test once it is past this date
    bool m_aCopiado[2] = {};
    bool m_bEscrito = false;           // a: line-up written, offer made
    bool m_bVisto = false;             // b: a's line-up read
    bool m_bAceptado = false;          // b: the offer accepted
    bool m_bPromocionado = false;      // c: a youth player promoted
    bool m_bMitad = false;
    std::vector<std::pair<int32_t, uint32_t>> m_aCampeones;
    std::string m_sJugadoresAnio;      // "club player" lines of the players of the year shown
    std::string m_sPremiosMes;         // "month year" lines of the month's managers' awards shown

    std::string Nombre() const override { return std::string(1, m_cRol) + (m_nGeneracion > 1 ? "2" : ""); }
    // A failure is also written into the folder for the test.
    void Fallo(const std::string& texto) override
    {
        SClienteProceso::Fallo(texto);
        AnadirLinea(Ruta("fallos_" + Nombre()), texto);
    }
};
SClienteTemporada* g_pCliente = nullptr;

std::string Sufijo()
{
    return g_pCliente->Nombre();
}

fs::path Ruta(const std::string& nombre)
{
    return g_pCliente->Ruta(nombre);
}

void Fallo(const std::string& texto)
{
    g_pCliente->Fallo(texto);
}

CEquipo* Club(uint32_t id)
{
    CListaEquipos* l = CContextoJuego::m_pListaEquipos;
    return l && l->ExisteEquipo(id) ? l->GetEquipo(id) : nullptr;
}

bool EsperarMarcaCliente(const std::string& nombre, uint32_t ms)
{
    return g_pCliente->EsperarMarca(nombre, ms);
}

bool Pedir(CPartidaOnline& p, const std::vector<CClaveGrupo>& items)
{
    return g_pCliente->Pedir(p, items);
}

bool Guardar(CPartidaOnline& p, FabricaVTDA clase, uint32_t clave, const fs::path& ruta)
{
    return g_pCliente->Guardar(p, clase, clave, ruta);
}

// a, at its first date: the line-up (the first and the last of the squad change places) and the
// tactic through a write group, held until b has read them; then a transfer offer for a player of
// b's club, the terms and fee well within what the server accepts.
void EscribirYOfertar(CPartidaOnline& p)
{
    SClienteTemporada& c = *g_pCliente;
    c.m_bEscrito = true;
    const FabricaVTDA jugadores = FabricaDe<CVTDAJugadoresEquipo>();
    const FabricaVTDA tacticas = FabricaDe<CVTDATacticasEquipo>();
    if (!Pedir(p, {{jugadores, c.m_nEquipo, 1}, {tacticas, c.m_nEquipo, 1}}))
        return;
    CEquipo* e = Club(c.m_nEquipo);
    if (!e || !CambiarAlineacion(*e)) {
        Fallo("el club no tiene plantilla");
        return;
    }
    Guardar(p, jugadores, c.m_nEquipo, Ruta("a_jugadores"));
    Guardar(p, tacticas, c.m_nEquipo, Ruta("a_tacticas"));
    if (!p.BD()->LiberarGruposDatos())
        Fallo("la escritura no se devolvio");
    Marcar(Ruta("escrito"));
    // The date stays unanswered (the server's day waits) while b reads.
    if (!EsperarMarcaCliente("visto_b", kEsperaCliente_ms))
        Fallo("b no leyo la alineacion");

    // The offer: b's club read first, then the cheapest of its own players of a's country (no
    // foreigner: a may be at its limit).
    const uint32_t otro = c.m_aClubes[1];
    if (!Pedir(p, {{FabricaDe<CVTDAEquipo>(), c.m_nEquipo, 0}, {jugadores, otro, 0}}))
        return;
    p.BD()->LiberarGruposDatos();
    CEquipo* b = Club(otro);
    CJugador* elegido = nullptr;
    for (int i = 0; b && i < b->m_aPlantilla.GetNum(); ++i) {
        CJugador* j = b->m_aPlantilla[i];
        if (j->m_Contrato.m_nEquipo != otro || j->m_pCesion || j->GetEdad() > 29 || j->m_nNacionalidad != e->m_nPais ||
            j->m_nNacionalidad2 != 0)
            continue;
        if (!elegido || j->MediaBasicas() < elegido->MediaBasicas())
            elegido = j;
    }
    if (!elegido) {
        Fallo("el otro club no tiene a quien ofertar");
        return;
    }
    const int semana = static_cast<int>(CContextoJuego::m_nSemana);
    CCajaEquipo caja(*e);
    const double tope = std::min(TopeOfertaTraspaso(*e, *elegido, semana), caja.GetSaldoSemana(semana));
    COfertaJugador& terminos = *CContextoJuego::m_pOfertaContratoOnline;
    terminos = COfertaJugador();
    terminos.m_nEquipo = static_cast<uint16_t>(c.m_nEquipo);
    terminos.m_fSueldo = std::max(4.0f * elegido->m_Contrato.m_fSueldo, 2000000.0f);
    terminos.m_nAnos = 4;
    COfertaClub& fee = *CContextoJuego::m_pOfertaJugadorOnline;
    fee = COfertaClub();
    fee.m_nEquipo = c.m_nEquipo;
    fee.m_fImporte = static_cast<float>(std::floor(tope / 2.0 / 1000000.0) * 1000000.0);
    const uint32_t clave = ClaveEquipoJugador(elegido->m_nId, c.m_nEquipo);
    if (!Pedir(p, {{FabricaDe<CVTDAOfertaJugadorEquipo>(), clave, 1},
                   {FabricaDe<CVTDAOfertaJugadorEquipoContrato>(), clave, 1}}))
        return;
    if (!p.BD()->LiberarGruposDatos())
        Fallo("la oferta no se devolvio");
    // a's own acceptance of it: the server refuses it (b's club owns the player), and the write
    // still ends (a's date goes on).
    if (!Pedir(p, {{FabricaDe<CVTDAAceptarOfertaEquipo>(), clave, 1}}))
        return;
    if (!p.BD()->LiberarGruposDatos())
        Fallo("la aceptacion rechazada no se devolvio");
    Marcar(Ruta("ofertado"), std::to_string(elegido->m_nId) + " " + std::to_string(static_cast<int64_t>(fee.m_fImporte)));
}

// b: the offer for its player accepted through a write group.
void AceptarOferta(CPartidaOnline& p)
{
    SClienteTemporada& c = *g_pCliente;
    c.m_bAceptado = true;
    const std::string oferta = Texto(Ruta("ofertado"));
    const uint32_t jugador = static_cast<uint32_t>(std::stoul(oferta));
    if (!Pedir(p, {{FabricaDe<CVTDAAceptarOfertaEquipo>(), ClaveEquipoJugador(jugador, c.m_aClubes[0]), 1}}))
        return;
    if (!p.BD()->LiberarGruposDatos())
        Fallo("la aceptacion no se devolvio");
    Marcar(Ruta("aceptado"));
}

// The squads as this client holds them: "<club>:<squad ids> / <second list ids>" a line each.
std::string Plantillas()
{
    std::string r;
    for (uint32_t id : g_pCliente->m_aClubes) {
        const CEquipo* e = Club(id);
        r += std::to_string(id) + ":";
        for (int i = 0; e && i < e->m_aPlantilla.GetNum(); ++i)
            r += " " + std::to_string(e->m_aPlantilla[i]->m_nId);
        r += " /";
        for (int i = 0; e && i < e->m_aJuveniles.GetNum(); ++i)
            r += " " + std::to_string(e->m_aJuveniles[i]->m_nId);
        r += "\n";
    }
    return r;
}

// c, at its first date: the last player of its squad goes to its second list through a write
// group; at its next date the second list is read back and that player promoted to the squad.
void Promocionar(CPartidaOnline& p)
{
    SClienteTemporada& c = *g_pCliente;
    const FabricaVTDA jugadores = FabricaDe<CVTDAJugadoresEquipo>();
    const FabricaVTDA juveniles = FabricaDe<CVTDAJugadoresJuvenilesEquipo>();
    if (!fs::exists(Ruta("degradado"))) {
        if (!Pedir(p, {{jugadores, c.m_nEquipo, 1}, {juveniles, c.m_nEquipo, 1}}))
            return;
        CEquipo* e = Club(c.m_nEquipo);
        if (!e || e->m_aPlantilla.GetNum() < 20) {
            Fallo("el club no tiene plantilla");
            return;
        }
        const int ultimo = e->m_aPlantilla.GetNum() - 1;
        CJugador* j = e->m_aPlantilla[ultimo];
        e->m_aPlantilla.RemoveAt(ultimo);
        e->m_aJuveniles.Anadir(j);
        if (!p.BD()->LiberarGruposDatos())
            Fallo("la segunda lista no se devolvio");
        Marcar(Ruta("degradado"), std::to_string(j->m_nId));
        return;
    }
    c.m_bPromocionado = true;
    const uint32_t joven = static_cast<uint32_t>(std::stoul(Texto(Ruta("degradado"))));
    if (!Pedir(p, {{juveniles, c.m_nEquipo, 0}}))
        return;
    p.BD()->LiberarGruposDatos();
    Marcar(Ruta("segunda_c"), Plantillas());
    if (!Pedir(p, {{FabricaDe<CVTDAPromocionarJuvenilEquipo>(), ClaveEquipoJugador(joven, c.m_nEquipo), 1}}))
        return;
    if (!p.BD()->LiberarGruposDatos())
        Fallo("la promocion no se devolvio");
    Marcar(Ruta("promocionado"), std::to_string(joven));
}

// The copies of stop `n`: the manager list, the own club whole, every human club by sections and
// every competition in one read group; then each player of the human clubs (and the one offered
// for) in another. Each record is written into the client's folder by its own writer.
void Copiar(CPartidaOnline& p, int n)
{
    SClienteTemporada& c = *g_pCliente;
    c.m_aCopiado[n] = true;
    const std::string carpeta = "copias" + std::to_string(n + 1) + "_" + Sufijo();
    fs::create_directories(Ruta(carpeta));
    const std::vector<CClaveGrupo> items =
        ItemsCopias(c.m_nEquipo, std::vector<uint32_t>(std::begin(c.m_aClubes), std::end(c.m_aClubes)));
    if (!Pedir(p, items))
        return;
    std::set<uint32_t> jugadores;
    for (uint32_t id : c.m_aClubes)
        if (const CEquipo* e = Club(id)) {
            for (const CJugador* j : e->m_aPlantilla)
                jugadores.insert(j->m_nId);
            for (const CJugador* j : e->m_aJuveniles)
                jugadores.insert(j->m_nId);
        }
    for (const CClaveGrupo& it : items)
        Guardar(p, it.m_pClase, it.m_nClave, Ruta(carpeta) / (NombreClase(it.m_pClase) + "." + std::to_string(it.m_nClave)));
    p.BD()->LiberarGruposDatos();
    if (fs::exists(Ruta("ofertado")))
        jugadores.insert(static_cast<uint32_t>(std::stoul(Texto(Ruta("ofertado")))));
    std::vector<CClaveGrupo> fichas;
    for (uint32_t j : jugadores)
        fichas.push_back({FabricaDe<CVTDAJugador>(), j, 0});
    if (!Pedir(p, fichas))
        return;
    for (const CClaveGrupo& it : fichas)
        Guardar(p, it.m_pClase, it.m_nClave, Ruta(carpeta) / ("CVTDAJugador." + std::to_string(it.m_nClave)));
    p.BD()->LiberarGruposDatos();
    Marcar(Ruta("plantillas" + std::to_string(n + 1) + "_" + Sufijo()), Plantillas());
}

// The champions received: those shown, then those still waiting in the queues.
void GuardarCampeones(CPartidaOnline& p)
{
    SClienteTemporada& c = *g_pCliente;
    std::string r;
    for (const auto& [competicion, equipo] : c.m_aCampeones)
        r += std::to_string(competicion) + " " + std::to_string(equipo) + "\n";
    for (size_t i = 0; i < p.Eventos().GetNum(); ++i)
        if (p.Eventos()[i].m_nTipo == CEventoOnline::kCampeon)
            r += std::to_string(p.Eventos()[i].m_Campeon.m_nCompeticion) + " " +
                 std::to_string(p.Eventos()[i].m_Campeon.m_nEquipo) + "\n";
    for (const CVTDACampeonCompeticion& x : p.ColasEventos().m_aCampeones)
        r += std::to_string(x.m_nCompeticion) + " " + std::to_string(x.m_nEquipo) + "\n";
    Marcar(Ruta("campeones_" + Sufijo()), r);
}

// The month's managers' awards of an award event: a line "month year"; nothing for the year's.
std::string PremiosMes(const CEventoOnline& e)
{
    if (e.m_nTipo != CEventoOnline::kPremiosManager || e.m_PremiosManager.m_Fecha.m_nMes == 0)
        return "";
    return std::to_string(e.m_PremiosManager.m_Fecha.m_nMes) + " " + std::to_string(e.m_PremiosManager.m_Fecha.m_nAno) +
           "\n";
}

// The players of the year of an award event, a line "club player" for every club of the league part
// that holds the client's club; nothing for a month's players.
std::string JugadoresAnio(const CEventoOnline& e)
{
    if (e.m_nTipo != CEventoOnline::kPremiosJugador || e.m_PremiosJugador.m_Fecha.m_nMes != 0)
        return "";
    std::string r;
    for (const SListaPremiosVTDA::SEntrada& pais : e.m_PremiosJugador.m_Premios.m_aEntradas)
        for (const SListaPremiosVTDA::SSub& liga : pais.m_aSubs)
            for (const SListaPremiosVTDA::SHoja& parte : liga.m_aHojas) {
                const bool propia = std::any_of(parte.m_aItems.begin(), parte.m_aItems.end(), [](const auto& x) {
                    return x.m_nPrimera == g_pCliente->m_nEquipo;
                });
                for (const SListaPremiosVTDA::SItem& x : parte.m_aItems)
                    if (propia)
                        r += std::to_string(x.m_nPrimera) + " " + std::to_string(x.m_nSegunda) + "\n";
            }
    return r.empty() ? "none\n" : r;
}

// The players of the year received: those shown, then those still waiting in the queue.
void GuardarJugadoresAnio(CPartidaOnline& p)
{
    std::string r = g_pCliente->m_sJugadoresAnio;
    for (size_t i = 0; i < p.Eventos().GetNum(); ++i)
        r += JugadoresAnio(p.Eventos()[i]);
    Marcar(Ruta("jugadoresanio_" + Sufijo()), r);
    std::string m = g_pCliente->m_sPremiosMes;
    for (size_t i = 0; i < p.Eventos().GetNum(); ++i)
        m += PremiosMes(p.Eventos()[i]);
    Marcar(Ruta("premiosmes_" + Sufijo()), m);
}

// The steps any cycle may take: b's read once a has written; the copies once the test asks (after the
// second, the user leaves when the test says so). A cycle without a date may fall while the server
// runs a day: its only requests are made while some client holds a date.
void Pasos()
{
    SClienteTemporada& c = *g_pCliente;
    CPartidaOnline* p = GetPartidaOnlineActual();
    if (!p)
        return;
    // A read while a holds its date: the server's day does not run meanwhile.
    if (c.m_cRol == 'b' && c.m_nGeneracion == 1 && !c.m_bVisto && fs::exists(Ruta("escrito"))) {
        c.m_bVisto = true;
        c.LeerAlineacion(*p, c.m_aClubes[0]);
    }
    for (int n = 0; n < 2; ++n)
        if (!c.m_aCopiado[n] && fs::exists(Ruta("copiar" + std::to_string(n + 1)))) {
            Copiar(*p, n);
            Marcar(Ruta("copiado" + std::to_string(n + 1) + "_" + Sufijo()));
        }
    if (c.m_aCopiado[1]) {
        GuardarCampeones(*p);
        GuardarJugadoresAnio(*p);
        if (!EsperarMarcaCliente("fin", kEsperaCliente_ms))
            Fallo("la prueba no dio el fin");
        throw CGFXException(20030, "");  // the user leaves to the start menu
    }
}

void InstalarCliente(SClienteTemporada& c)
{
    g_pCliente = &c;
    SOperacionesClienteOnline& o = OperacionesClienteOnline();
    o = SOperacionesClienteOnline();
    // A question (the burst of champions a client entering the season meets) is answered yes, so
    // that each champion is shown and counted.
    o.m_pMensaje = [](const char* texto, uint32_t botones, int) {
        std::fprintf(stderr, "cliente %s: %s\n", Sufijo().c_str(), texto);
        return (botones & GFXBitTipoMensaje(GFX_MB_SI)) ? static_cast<int>(GFX_MB_SI) : 0;
    };
    o.m_pEjecutarPantalla = [](int) {
        return ManagerDelCliente(g_pCliente->m_nEquipo, ("Manager " + std::string(1, g_pCliente->m_cRol)).c_str());
    };
    o.m_pNavegarPantallas = [](CEquipo* equipo, int) {
        SClienteTemporada& c = *g_pCliente;
        CPartidaOnline* p = GetPartidaOnlineActual();
        const CNXDate hoy = *CContextoJuego::m_pFechaActual;
        if (!equipo || equipo->m_nId != c.m_nEquipo)
            Fallo("una fecha para otro club");
        AnadirLinea(Ruta("fechas_" + Sufijo()), TextoFecha(hoy));
        if (p && c.m_nGeneracion == 1 && c.m_cRol == 'a' && !c.m_bEscrito)
            EscribirYOfertar(*p);
        if (p && c.m_nGeneracion == 1 && c.m_cRol == 'c' && !c.m_bPromocionado)
            Promocionar(*p);
        // b answers the offer at a date of its own, as its manager would from the hub.
        if (p && c.m_nGeneracion == 1 && c.m_cRol == 'b' && !c.m_bAceptado && fs::exists(Ruta("ofertado")))
            AceptarOferta(*p);
        if (c.m_cRol == 'c' && c.m_nGeneracion == 1 && !c.m_bMitad && !(hoy < c.m_Matar)) {
            c.m_bMitad = true;
            Marcar(Ruta("mitad_c"), TextoFecha(hoy));
        }
        Pasos();
        for (int n = 0; n < 2; ++n)
            if (!c.m_aCopiado[n] && !(hoy < c.m_aParadas[n])) {
                // The date stays unanswered (the server's season waits) while the copies are taken.
                Marcar(Ruta("parado" + std::to_string(n + 1) + "_" + Sufijo()), TextoFecha(hoy));
                if (!EsperarMarcaCliente("copiar" + std::to_string(n + 1), kEsperaCliente_ms)) {
                    Fallo("la prueba no pidio las copias");
                    throw CGFXException(20030, "");
                }
                Pasos();
                if (!EsperarMarcaCliente("sigue" + std::to_string(n + 1), kEsperaCliente_ms))
                    Fallo("la prueba no dio el paso tras las copias");
            }
        return 915;
    };
    OperacionesQueSiguen(o);
    o.m_pPantallaCampeon = [](int32_t competicion, uint32_t equipo) {
        g_pCliente->m_aCampeones.emplace_back(competicion, equipo);
        return 915;
    };
    o.m_pPantallaEvento = [](const CEventoOnline& e, bool& construida) {
        g_pCliente->m_sJugadoresAnio += JugadoresAnio(e);
        g_pCliente->m_sPremiosMes += PremiosMes(e);
        construida = false;
        return 915;
    };
    o.m_pCicloVacio = [] {
        SClienteTemporada& c = *g_pCliente;
        PrimerCicloCliente(c.m_nCiclos, Ruta("id_" + Sufijo()));
        Pasos();
        // Bounded: about ten minutes of empty cycles end the run.
        c.LimitarCiclos(60000);
    };
}


int MainCliente(int argc, char** argv)
{
    if (argc != 15)
        return 2;
    SClienteTemporada c;
    c.m_cRol = argv[2][0];
    c.m_nGeneracion = std::stoi(argv[3]);
    c.m_Carpeta = argv[4];
    for (int i = 0; i < 3; ++i)
        c.m_aClubes[i] = static_cast<uint32_t>(std::stoul(argv[9 + i]));
    c.m_nEquipo = c.m_aClubes[c.m_cRol - 'a'];
    c.m_aParadas[0] = FechaTexto(argv[12]);
    c.m_aParadas[1] = FechaTexto(argv[13]);
    c.m_Matar = FechaTexto(argv[14]);
    g_pCliente = &c;
    PonerRegistroRed([](const char* linea) { std::fprintf(stderr, "red: %s\n", linea); });
    fs::current_path(argv[5]);
    const int r = JugarClienteOnline(true, static_cast<uint16_t>(std::stoul(argv[6])), argv[8], kClaveTemporada,
                                     kGuidTemporada, std::stoi(argv[7]), [&] { InstalarCliente(c); });
    const int acabado = c.Acabar(r, c.m_aCopiado[1]);
    g_pCliente = nullptr;
    return acabado;
}

// ---- The test: server, directory and the three client processes

// Lines of the server's output that hold `clave`.
std::vector<std::string> LineasCon(const std::string& salida, const std::string& clave)
{
    std::vector<std::string> r;
    std::istringstream f(salida);
    std::string l;
    while (std::getline(f, l))
        if (l.find(clave) != std::string::npos)
            r.push_back(l);
    return r;
}

// The ids of one club's squad ("<club>: ids / ids") in a client's squads file.
std::vector<uint32_t> Plantilla(const std::string& plantillas, uint32_t club, bool segunda)
{
    std::istringstream f(plantillas);
    std::string l;
    const std::string cabeza = std::to_string(club) + ":";
    while (std::getline(f, l)) {
        if (l.rfind(cabeza, 0) != 0)
            continue;
        const size_t barra = l.find('/');
        std::istringstream ids(segunda ? l.substr(barra + 1) : l.substr(cabeza.size(), barra - cabeza.size()));
        std::vector<uint32_t> r;
        uint32_t id = 0;
        while (ids >> id)
            r.push_back(id);
        return r;
    }
    return {};
}

bool Contiene(const std::vector<uint32_t>& v, uint32_t x)
{
    return std::find(v.begin(), v.end(), x) != v.end();
}

class TemporadaCompleta : public ::testing::Test {
protected:
    fs::path m_Raiz;
    fs::path m_Inicial;
    CServidorDePrueba m_Servidor;
    std::unique_ptr<CPartidaOnline> m_pJuego;
    std::map<std::string, pid_t> m_aClientes;  // by suffix
    uint32_t m_aClubes[3] = {};
    CNXDate m_aParadas[2];
    CNXDate m_Matar;

    void SetUp() override
    {
        ASSERT_FALSE(g_sPrograma.empty());
        ASSERT_NO_FATAL_FAILURE(proceso::EntrarEnMundoNuevo("klb_temporada_completa", g_sMakeworld, m_Raiz, m_Inicial));
        // The world as the server loads it, with its competitions.
        InstalarEnlaceCompeticiones();
        InstalarEnlaceCompeticionesEquipo();
        InstalarPasosEquipoPartido();
        InstalarClub();
        CrearContextoJuego();
        CContextoJuego::m_pListaPaises->Cargar();
        CContextoJuego::m_pPlantillasAvisos->Cargar();
        m_pJuego = std::make_unique<CPartidaOnline>();
        ASSERT_TRUE(m_pJuego->PrepararBaseDatos());
        m_pJuego->CrearNoticias();
        fs::create_directories(m_Raiz / "volcados");
        ASSERT_NO_FATAL_FAILURE(ElegirClubes());
        // The server never plays on by its clock: a date or a match part waits for its clients (or
        // for the server to see one go), however long a loaded machine makes them. A stop holds a
        // date while three clients copy and the server writes its records, and a client started
        // again loads its world meanwhile; a time that ran out there would play the day under the
        // copies. Every wait of the test's own is bounded instead, and no time may run out.
        std::string error;
        ASSERT_TRUE(m_Servidor.Iniciar(m_Raiz, g_sPrograma, m_Raiz / "juego", kGuidTemporada,
                                       "volcado=" + (m_Raiz / "volcados").string() + "\ntiempopreparacion=" +
                                           std::to_string(kSinLimite_s) + "\ntiempojuego=" +
                                           std::to_string(kSinLimite_s) + "\ncampeones=1\npremios=1\n",
                                       error))
            << error;
    }

    void TearDown() override
    {
        for (const auto& [sufijo, pid] : m_aClientes) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        m_Servidor.Parar();
        if (m_pJuego)
            m_pJuego->DescargarBaseDatos();
        m_pJuego.reset();
        DestruirContextoJuego();
        fs::current_path(m_Inicial);
        if (!HasFailure())
            fs::remove_all(m_Raiz);
        PonerRegistroRed(nullptr);
    }

    // Three clubs of the first division; the stops: the league's last match
    // date and the day after the season's last date; c is killed once past the league's middle date.
    void ElegirClubes()
    {
        CListaCompeticiones* l = CContextoJuego::m_pListaCompeticiones;
        CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
        // The first division's league.
        CCompeticion* liga = l->Buscar(1000);
        ASSERT_NE(liga, nullptr);
        std::vector<uint32_t> clubes;
        for (int i = 0; i < liga->GetNumEquipos() && clubes.size() < 3; ++i)
            if (equipos->GetEquipo(liga->GetEquipo(i)))
                clubes.push_back(liga->GetEquipo(i));
        ASSERT_EQ(clubes.size(), 3u);
        for (int i = 0; i < 3; ++i)
            m_aClubes[i] = clubes[static_cast<size_t>(i)];
        const int fechas = liga->GetNumFechas();
        ASSERT_GT(fechas, 4);
        m_aParadas[0] = *liga->GetFecha(fechas - 1);
        m_Matar = *liga->GetFecha(fechas / 2);
        l->UltimaFecha(m_aParadas[1]);
        m_aParadas[1].SumarDias(1);
    }

    std::string Registro() const
    {
        std::string r = "server:\n" + m_Servidor.Salida() + "\nerrors:\n" + Texto(m_Raiz / "errores");
        for (const auto& [sufijo, pid] : m_aClientes)
            r += "\nclient " + sufijo + ":\n" + Texto(m_Raiz / ("cliente_" + sufijo + ".err"));
        return r;
    }
    bool Marca(const std::string& nombre) const { return fs::exists(m_Raiz / nombre); }
    // A client or the server that has ended before its time: its name, with its exit status.
    std::string Terminado()
    {
        for (auto it = m_aClientes.begin(); it != m_aClientes.end(); ++it) {
            int estado = 0;
            if (waitpid(it->second, &estado, WNOHANG) == it->second) {
                const std::string r = "client " + it->first + " ended with " + std::to_string(estado);
                m_aClientes.erase(it);
                return r;
            }
        }
        return kill(m_Servidor.Pid(), 0) == 0 ? std::string() : "the server ended";
    }
    // Waits for `hecho` while every process runs; false when one ends or `ms` pass.
    template <class F>
    bool EsperarVivos(F hecho, uint32_t ms)
    {
        std::string fin;
        const bool ok = Esperar([&] { return hecho() || !(fin = Terminado()).empty(); }, ms) && fin.empty();
        if (!fin.empty())
            ADD_FAILURE() << fin;
        return ok && hecho();
    }
    bool EsperarMarca(const std::string& nombre, uint32_t ms)
    {
        return EsperarVivos([&] { return Marca(nombre); }, ms);
    }
    // The server's records at this moment: the folder of the n-th, once the server says it wrote it
    // (it writes them aside and gives the folder its name last).
    fs::path Volcar(uint32_t n)
    {
        const fs::path carpeta = m_Raiz / "volcados" / ("volcado" + std::to_string(n));
        const std::string dicho = "klb --server: registros " + std::to_string(n) + " ";
        EXPECT_EQ(kill(m_Servidor.Pid(), SIGUSR1), 0);
        EXPECT_TRUE(EsperarVivos([&] { return !LineasCon(m_Servidor.Salida(), dicho).empty(); }, 180000)) << Registro();
        EXPECT_EQ(LineasCon(m_Servidor.Salida(), dicho + "escritos").size(), 1u) << Registro();
        EXPECT_TRUE(fs::is_directory(carpeta)) << carpeta;
        return carpeta;
    }
    pid_t Cliente(char rol, int generacion)
    {
        const std::string sufijo = std::string(1, rol) + (generacion > 1 ? "2" : "");
        const char* cuentas[] = {"ana", "bea", "ceci"};
        const pid_t pid = Lanzar({g_sEsteTest, "--cliente", std::string(1, rol), std::to_string(generacion),
                                  m_Raiz.string(), (m_Raiz / "juego").string(),
                                  std::to_string(m_Servidor.PuertoDirectorio()), std::to_string(m_Servidor.Puerto()),
                                  cuentas[rol - 'a'], std::to_string(m_aClubes[0]), std::to_string(m_aClubes[1]),
                                  std::to_string(m_aClubes[2]), TextoFecha(m_aParadas[0]), TextoFecha(m_aParadas[1]),
                                  TextoFecha(m_Matar)},
                                 m_Raiz / ("cliente_" + sufijo + ".out"), m_Raiz / ("cliente_" + sufijo + ".err"));
        if (pid != 0)
            m_aClientes[sufijo] = pid;
        return pid;
    }
    void Empezar()
    {
        for (char rol : {'a', 'b', 'c'}) {
            ASSERT_NE(Cliente(rol, 1), 0) << rol;
        }
    }

    // Stop `n`: once a client holds its date, every client copies, the server writes its records,
    // and every copy equals the server's record for that client; the squads the clients hold agree.
    void Parada(int n, const std::vector<std::string>& sufijos)
    {
        const std::string k = std::to_string(n);
        ASSERT_TRUE(EsperarVivos(
            [&] { return std::any_of(sufijos.begin(), sufijos.end(), [&](const std::string& s) { return Marca("parado" + k + "_" + s); }); },
            400000))
            << "no client reached stop " << n << "\n" << Registro();
        ASSERT_TRUE(Marcar(m_Raiz / ("copiar" + k)));
        for (const std::string& s : sufijos) {
            ASSERT_TRUE(EsperarMarca("copiado" + k + "_" + s, 180000)) << s << "\n" << Registro();
        }
        const fs::path volcado = Volcar(static_cast<uint32_t>(n));
        if (n == 1) {
            ASSERT_TRUE(Marcar(m_Raiz / "sigue1"));
        }
        for (const std::string& s : sufijos) {
            const std::string id = Texto(m_Raiz / ("id_" + s));
            ASSERT_FALSE(id.empty()) << s;
            const fs::path copias = m_Raiz / ("copias" + k + "_" + s);
            std::set<std::string> delServidor, delCliente;
            for (const fs::directory_entry& f : fs::directory_iterator(volcado)) {
                const std::string nombre = f.path().filename().string();
                if (nombre.rfind(id + ".", 0) == 0 && nombre.find(".CVTDAPartida.") == std::string::npos)
                    delServidor.insert(nombre.substr(id.size() + 1));
            }
            int competiciones = 0, jugadores = 0;
            for (const fs::directory_entry& f : fs::directory_iterator(copias)) {
                const std::string registro = f.path().filename().string();
                delCliente.insert(registro);
                competiciones += registro.rfind("CVTDACompeticion.", 0) == 0;
                jugadores += registro.rfind("CVTDAJugador.", 0) == 0;
                const fs::path servidor = volcado / (id + "." + registro);
                if (!fs::exists(servidor)) {
                    // The player offered for: a record of the clubs' players only while he is one.
                    EXPECT_EQ(registro.rfind("CVTDAJugador.", 0), 0u) << s << ": the server has no " << registro;
                    continue;
                }
                const std::string diferencia = Diferencia(LeerFichero(servidor), LeerFichero(f.path()));
                EXPECT_TRUE(diferencia.empty()) << s << "'s copy of " << registro << " at stop " << n << " "
                                                << diferencia;
            }
            // Every record the server has for this client was copied: the human clubs other than
            // the client's own are compared by sections.
            for (const std::string& r : delServidor) {
                if (r.rfind("CVTDAEquipo.", 0) != 0 || r == "CVTDAEquipo." + std::to_string(m_aClubes[s[0] - 'a'])) {
                    EXPECT_TRUE(delCliente.count(r)) << s << " did not copy " << r << " at stop " << n;
                }
            }
            EXPECT_GT(competiciones, 3) << s;
            EXPECT_GT(jugadores, 40) << s;
        }
        // The squads as each client holds them agree.
        const std::string primero = Texto(m_Raiz / ("plantillas" + k + "_" + sufijos[0]));
        EXPECT_FALSE(primero.empty());
        for (const std::string& s : sufijos)
            EXPECT_EQ(Texto(m_Raiz / ("plantillas" + k + "_" + s)), primero) << s << " at stop " << n;
    }

    // The changes made through data groups, as the server took them and as the clients hold them.
    void Cambios(const std::string& sufijo)
    {
        const std::string salida = m_Servidor.Salida();
        // b read a's line-up and tactic as a wrote them.
        for (const char* seccion : {"jugadores", "tacticas"}) {
            const std::vector<uint8_t> escrito = LeerFichero(m_Raiz / (std::string("a_") + seccion));
            EXPECT_FALSE(escrito.empty()) << seccion;
            EXPECT_EQ(LeerFichero(m_Raiz / (std::string("b_visto_") + seccion)), escrito) << seccion;
        }
        // The offer and its acceptance reached the server.
        ASSERT_TRUE(Marca("ofertado") && Marca("aceptado")) << Registro();
        const uint32_t jugador = static_cast<uint32_t>(std::stoul(Texto(m_Raiz / "ofertado")));
        const std::string nombreA = CContextoJuego::m_pListaEquipos->GetEquipo(m_aClubes[0])->GetNombre();
        const std::string nombreB = CContextoJuego::m_pListaEquipos->GetEquipo(m_aClubes[1])->GetNombre();
        EXPECT_EQ(LineasCon(salida, "===> EL EQUIPO " + nombreA + " HA HECHO UNA OFERTA DE CONTRATO AL ***EQUIPO*** " + nombreB).size(), 1u)
            << Registro();
        EXPECT_EQ(LineasCon(salida, "===> EL EQUIPO " + nombreB + " ***ACEPTA*** LA OFERTA DE TRASPASO DEL " + nombreA).size(), 1u)
            << Registro();
        // a's own acceptance was refused: b's club owns the player.
        EXPECT_EQ(LineasCon(salida, "RESPUESTA RECHAZADA: EL EQUIPO " + std::to_string(m_aClubes[1]) +
                                        " NO ES DEL USUARIO " + Texto(m_Raiz / "id_a"))
                      .size(),
                  1u)
            << Registro();
        // c's player went to the second list (as c read it back) and, promoted, is in c's squad at
        // the first stop.
        ASSERT_TRUE(Marca("promocionado"));
        const uint32_t joven = static_cast<uint32_t>(std::stoul(Texto(m_Raiz / "promocionado")));
        const std::string segunda = Texto(m_Raiz / "segunda_c");
        EXPECT_TRUE(Contiene(Plantilla(segunda, m_aClubes[2], true), joven)) << segunda;
        EXPECT_FALSE(Contiene(Plantilla(segunda, m_aClubes[2], false), joven)) << segunda;
        const std::string uno = Texto(m_Raiz / ("plantillas1_" + sufijo));
        EXPECT_TRUE(Contiene(Plantilla(uno, m_aClubes[2], false), joven)) << uno;
        EXPECT_FALSE(Contiene(Plantilla(uno, m_aClubes[2], true), joven)) << uno;
        // The transferred player is in a's squad in the new season, out of b's.
        const std::string dos = Texto(m_Raiz / ("plantillas2_" + sufijo));
        EXPECT_TRUE(Contiene(Plantilla(dos, m_aClubes[0], false), jugador)) << dos << Registro();
        EXPECT_FALSE(Contiene(Plantilla(dos, m_aClubes[1], false), jugador)) << dos;
    }

    // The champions a client received are the server's (as its log names them), in any order.
    void Campeones(const std::string& sufijo, const std::string& salida, bool todos)
    {
        std::vector<std::string> servidor;
        for (const std::string& l : LineasCon(salida, " CAMPEON DE "))
            servidor.push_back(l.substr(l.find("****** ")));
        std::vector<std::string> cliente;
        std::istringstream f(Texto(m_Raiz / ("campeones_" + sufijo)));
        int32_t competicion = 0;
        uint32_t equipo = 0;
        while (f >> competicion >> equipo) {
            // The server names in its log the champions of its world's clubs only (a friendly
            // trophy may go to a club the small world lacks).
            if (!CContextoJuego::m_pListaEquipos->ExisteEquipo(equipo))
                continue;
            CCompeticion* c = CContextoJuego::m_pListaCompeticiones->GetCompeticion(competicion);
            char nombre[256] = {};
            if (c)
                c->GetNombre(nombre, sizeof nombre);
            cliente.push_back(std::string("****** ") + CContextoJuego::m_pListaEquipos->GetEquipo(equipo)->GetNombre() +
                              " CAMPEON DE " + nombre + " ******");
        }
        std::sort(servidor.begin(), servidor.end());
        std::sort(cliente.begin(), cliente.end());
        EXPECT_FALSE(servidor.empty()) << "the server named no champion";
        if (todos) {
            EXPECT_EQ(cliente, servidor) << sufijo;
        } else {
            EXPECT_TRUE(std::includes(servidor.begin(), servidor.end(), cliente.begin(), cliente.end())) << sufijo;
        }
    }

    // The players of the year a client received give every club of its league part a player (the
    // year's list is not a month's in which nobody played), its own club among them.
    void JugadoresDelAnio(const std::string& sufijo)
    {
        const std::string texto = Texto(m_Raiz / ("jugadoresanio_" + sufijo));
        std::istringstream f(texto);
        uint32_t equipo = 0, jugador = 0;
        std::set<uint32_t> clubes;
        while (f >> equipo >> jugador) {
            clubes.insert(equipo);
            EXPECT_NE(jugador, 0u) << sufijo << ": club " << equipo << " without a player of the year\n" << texto;
        }
        EXPECT_GT(clubes.size(), 1u) << sufijo << ": no players of the year received\n" << texto;
        EXPECT_EQ(clubes.count(m_aClubes[sufijo[0] - 'a']), 1u) << sufijo << "\n" << texto;
        // The server's settings ask for the month's awards: the managers' of several months came,
        // each month once (the server's season sent none of a month before).
        const std::string meses = Texto(m_Raiz / ("premiosmes_" + sufijo));
        std::istringstream g(meses);
        int mes = 0, ano = 0;
        std::set<std::pair<int, int>> vistos;
        size_t lineas = 0;
        while (g >> mes >> ano) {
            ++lineas;
            vistos.insert({ano, mes});
            EXPECT_TRUE(mes >= 1 && mes <= 12) << sufijo << "\n" << meses;
        }
        EXPECT_GE(vistos.size(), 3u) << sufijo << ": the month's awards did not come\n" << meses;
        EXPECT_EQ(vistos.size(), lineas) << sufijo << ": a month's awards came twice\n" << meses;
    }

    // Each client's dates moved on, and in step with the dates the server sent its club.
    void Fechas(const std::string& sufijo, const std::string& salida, bool todas)
    {
        std::istringstream f(Texto(m_Raiz / ("fechas_" + sufijo)));
        std::string l;
        std::vector<CNXDate> fechas;
        while (std::getline(f, l))
            fechas.push_back(FechaTexto(l));
        ASSERT_GT(fechas.size(), 10u) << sufijo;
        for (size_t i = 1; i < fechas.size(); ++i)
            EXPECT_TRUE(fechas[i - 1] < fechas[i]) << sufijo << ": date " << i << " did not move on";
        if (todas) {
            const std::string nombre = CContextoJuego::m_pListaEquipos->GetEquipo(m_aClubes[sufijo[0] - 'a'])->GetNombre();
            // Match dates and the one between the seasons.
            EXPECT_EQ(LineasCon(salida, "LISTA PARA " + nombre + " (").size() +
                          LineasCon(salida, "ENTRE TEMPORADAS LISTA PARA " + nombre + " ***").size(),
                      fechas.size())
                << sufijo;
        }
    }

    // The clients leave when told, each having done its part.
    void Fin(const std::vector<std::string>& sufijos)
    {
        ASSERT_TRUE(Marcar(m_Raiz / "fin"));
        for (const std::string& s : sufijos) {
            const auto it = m_aClientes.find(s);
            ASSERT_NE(it, m_aClientes.end()) << s << " ended before its time";
            EXPECT_EQ(EsperarFin(it->second, 180000), 0) << s << "\n" << Registro();
            m_aClientes.erase(it);
            EXPECT_EQ(Texto(m_Raiz / ("fallos_" + s)), "") << s;
        }
    }
};

TEST_F(TemporadaCompleta, TresClientesJueganLaTemporadaEnteraYTerminanComoElServidor)
{
    ASSERT_NO_FATAL_FAILURE(Empezar());
    const std::vector<std::string> sufijos = {"a", "b", "c"};
    ASSERT_NO_FATAL_FAILURE(Parada(1, sufijos));
    ASSERT_NO_FATAL_FAILURE(Parada(2, sufijos));
    const std::string salida = m_Servidor.Salida();
    Fin(sufijos);
    Cambios("a");
    for (const std::string& s : sufijos) {
        Campeones(s, salida, true);
        Fechas(s, salida, true);
        JugadoresDelAnio(s);
    }
    // Nobody was dropped and nothing ran out of time.
    EXPECT_TRUE(LineasCon(salida, "ELIMINADO JUGADOR").empty()) << salida;
    EXPECT_TRUE(LineasCon(salida, "SIN DUENO").empty()) << salida;
    EXPECT_TRUE(LineasCon(salida, "AGOTADO").empty()) << salida;
    EXPECT_EQ(LineasCon(salida, "=== NUEVA TEMPORADA ===").size(), 1u);
}

TEST_F(TemporadaCompleta, UnClienteMuertoALaMitadVuelveYTerminaComoElServidor)
{
    ASSERT_NO_FATAL_FAILURE(Empezar());
    // c is killed once past the league's middle date, and started again once the server has seen it
    // go: a returning account, it re-attaches through the directory's check.
    ASSERT_TRUE(EsperarMarca("mitad_c", 400000)) << Registro();
    kill(m_aClientes["c"], SIGKILL);
    waitpid(m_aClientes["c"], nullptr, 0);
    m_aClientes.erase("c");
    const std::string nombreC = CContextoJuego::m_pListaEquipos->GetEquipo(m_aClubes[2])->GetNombre();
    // A link closed without a word is seen by the next ping at the latest (two passes).
    const auto muerto = std::chrono::steady_clock::now();
    ASSERT_TRUE(Esperar([&] { return !LineasCon(m_Servidor.Salida(), "POR DESCONEXION DE JUEGO (" + nombreC + ")").empty(); },
                        200000))
        << Registro();
    std::fprintf(stderr, "the server saw c go after %lld ms\n",
                 static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - muerto).count()));
    ASSERT_NE(Cliente('c', 2), 0);
    const std::vector<std::string> sufijos = {"a", "b", "c2"};
    ASSERT_NO_FATAL_FAILURE(Parada(1, sufijos));
    ASSERT_NO_FATAL_FAILURE(Parada(2, sufijos));
    const std::string salida = m_Servidor.Salida();
    Fin(sufijos);
    Cambios("c2");
    Campeones("a", salida, true);
    Campeones("b", salida, true);
    Campeones("c2", salida, false);
    Fechas("a", salida, true);
    Fechas("b", salida, true);
    Fechas("c2", salida, false);
    JugadoresDelAnio("a");
    JugadoresDelAnio("b");
    // Only c was dropped, once, and nothing ran out of time: the server waited for the clients it
    // had and let go of c as it saw it go.
    const std::vector<std::string> eliminados = LineasCon(salida, "ELIMINADO JUGADOR");
    ASSERT_EQ(eliminados.size(), 1u) << salida;
    EXPECT_NE(eliminados[0].find("(" + nombreC + ")"), std::string::npos);
    EXPECT_TRUE(LineasCon(salida, "AGOTADO").empty()) << salida;
}

}  // namespace

int main(int argc, char** argv)
{
    return proceso::MainPruebaServidor(argc, argv, MainCliente, g_sPrograma, g_sMakeworld, &g_sEsteTest);
}
