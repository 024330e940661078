// The team data classes of an online game on the sample world: their bodies byte by byte, the
// relation answers the replicated database asks, what a received team does to the receiver's
// offices and managers, bodies that do not read whole, and the two team actions on the host.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "club/humanoequipoclub.h"
#include "club/instalarclub.h"
#include "comun/temporadas_mundo.h"
#include "entorno_clases.h"
#include "core/cargabasedatos.h"
#include "core/equiposecciones.h"
#include "core/estadio.h"
#include "core/estadioequipo.h"
#include "core/fechasconvocatoria.h"
#include "core/flujomemoria.h"
#include "core/humanoequipo.h"
#include "core/jugador.h"
#include "core/listajugadores.h"
#include "core/listamanagers.h"
#include "core/manager.h"
#include "online/bd/vtdadb.h"
#include "online/canal.h"
#include "online/data/clasesdatos.h"
#include "platform/lienzo/lectorbinario.h"
#include "red_memoria.h"

namespace {

constexpr uint32_t kHost = 1;     // the memory network's server peer
constexpr uint32_t kUsuarioA = 2;
constexpr uint32_t kUsuarioB = 3;

class ClasesEquipo : public PruebaClasesEnRed {
protected:
    template <class T>
    std::vector<uint8_t> Cuerpo(uint32_t clave, uint32_t peer = kUsuarioA, bool host = true)
    {
        T t;
        t.SetClave(clave);
        Enlazar(t, host, peer);
        bool ok = false;
        std::vector<uint8_t> b = Escribir(t, &ok);
        EXPECT_TRUE(ok) << T::kNombreClase;
        return b;
    }
    // The team as a saved game holds it: every part a body could touch.
    static std::vector<uint8_t> Estado(const CEquipo& e)
    {
        CFlujoMemoria f;
        EscribirEquipoPartida(e, f);
        return f.Bytes();
    }
    static std::vector<uint8_t> Clave(uint32_t clave, std::vector<uint8_t> resto = {})
    {
        std::vector<uint8_t> b = {static_cast<uint8_t>(clave), static_cast<uint8_t>(clave >> 8),
                                  static_cast<uint8_t>(clave >> 16), static_cast<uint8_t>(clave >> 24)};
        b.insert(b.end(), resto.begin(), resto.end());
        return b;
    }
    template <class F>
    static std::vector<uint8_t> Seccion(F escribir)
    {
        CFlujoMemoria f;
        escribir(f);
        return f.Bytes();
    }
};

// Golden bodies of the team section classes for a team set by hand: the key, then the sections
// in their wire form. The whole team is the sections in its own order.
TEST_F(ClasesEquipo, LasSeccionesDelEquipoByteAByte)
{
    CEquipo& e = *Club(3);
    const uint32_t id = e.m_nId;
    CJugador* a = e.m_aPlantilla[0];
    CJugador* b = e.m_aPlantilla[1];
    e.m_aPlantilla.SetSize(2);
    e.m_aJuveniles.RemoveAll();
    e.m_aJuveniles.Anadir(b);
    e.m_aFichados.RemoveAll();
    e.m_aFichados.Anadir(0x00050000u | a->m_nId);
    e.m_nPosicionAnterior = 4;
    e.m_nCompeticion = 1000;
    e.m_bLiga = 1;
    e.m_aInscripciones.RemoveAll();
    e.m_aInscripciones.Anadir({1000, 3});
    e.m_aInscripciones.Anadir({1200, 1});
    e.m_nNivel = 2;
    e.m_nPartidos = 17;
    e.m_nCompeticionAnterior = 1001;
    for (int i = 0; i < 15; ++i) {
        e.m_Evaluacion.m_aValor[i] = static_cast<uint8_t>(i + 1);
        e.m_Evaluacion.m_aCuenta[i] = static_cast<uint8_t>(100 + i);
    }
    e.m_pEstadio->m_nAforo = 20000;
    e.m_pEstadio->m_nAforoExtra = 500;
    delete e.m_pEstadioEquipo;
    e.m_pEstadioEquipo = nullptr;
    e.m_pEstadio->m_pEstadioEquipo = nullptr;
    e.LiberarNegociaciones();
    e.m_fPresupuesto = 2.0f;
    e.m_dPresupuesto = 3.0;
    const uint8_t ja = static_cast<uint8_t>(a->m_nId), jah = static_cast<uint8_t>(a->m_nId >> 8);
    const uint8_t jb = static_cast<uint8_t>(b->m_nId), jbh = static_cast<uint8_t>(b->m_nId >> 8);
    const std::vector<uint8_t> competicion = {4, 0xE8, 0x03, 1, 2, 0xE8, 0x03, 3, 0xB0, 0x04, 1, 2, 17, 0xE9, 0x03};
    std::vector<uint8_t> evaluacion;
    for (int i = 0; i < 15; ++i)
        evaluacion.push_back(static_cast<uint8_t>(i + 1));
    for (int i = 0; i < 15; ++i)
        evaluacion.push_back(static_cast<uint8_t>(100 + i));
    std::vector<uint8_t> estadio = competicion;
    for (uint8_t v : {0x20, 0x4E, 0, 0, 0xF4, 0x01, 0, 0, 0})
        estadio.push_back(v);
    // A computer team: no office travels, only the budget (f32 2.0, f64 3.0).
    const std::vector<uint8_t> sinOficina = {0, 0, 0, 0, 0x40, 0, 0, 0, 0, 0, 0, 0x08, 0x40};

    const struct {
        const char* clase;
        std::vector<uint8_t> obtenido;
        std::vector<uint8_t> esperado;
    } kCasos[] = {
        {"CVTDACompeticionEquipo", Cuerpo<CVTDACompeticionEquipo>(id), Clave(id, competicion)},
        {"CVTDAHumanoEquipo", Cuerpo<CVTDAHumanoEquipo>(id), Clave(id, sinOficina)},
        {"CVTDAEmpleadosHumanoEquipo", Cuerpo<CVTDAEmpleadosHumanoEquipo>(id), Clave(id, {0})},
        {"CVTDAJugadoresEquipo", Cuerpo<CVTDAJugadoresEquipo>(id), Clave(id, {2, 0, ja, jah, jb, jbh})},
        {"CVTDAJugadoresJuvenilesEquipo", Cuerpo<CVTDAJugadoresJuvenilesEquipo>(id), Clave(id, {1, jb, jbh})},
        {"CVTDAOfertasJugadoresEquipo", Cuerpo<CVTDAOfertasJugadoresEquipo>(id), Clave(id, {0})},
        {"CVTDAEstadioEquipo", Cuerpo<CVTDAEstadioEquipo>(id), Clave(id, estadio)},
        {"CVTDAEvaluacionManagerEquipo", Cuerpo<CVTDAEvaluacionManagerEquipo>(id), Clave(id, evaluacion)},
        {"CVTDAFichajesProximaTemporadaEquipo", Cuerpo<CVTDAFichajesProximaTemporadaEquipo>(id),
         Clave(id, {1, ja, jah, 5, 0})},
        {"CVTDAFilialesEquipo", Cuerpo<CVTDAFilialesEquipo>(id), Clave(id)},
        {"CVTDAHandleEquipo", Cuerpo<CVTDAHandleEquipo>(id), Clave(id)},
        {"CVTDATacticasEquipo", Cuerpo<CVTDATacticasEquipo>(id),
         Clave(id, Seccion([&](CFlujoMemoria& f) { EscribirTacticasOnline(e, f); }))},
        {"CVTDATacticasAttackDefendEquipo", Cuerpo<CVTDATacticasAttackDefendEquipo>(id),
         Clave(id, Seccion([&](CFlujoMemoria& f) { EscribirMediasTacticasOnline(e, f); }))},
    };
    for (const auto& c : kCasos)
        EXPECT_EQ(c.obtenido, c.esperado) << c.clase;

    // Tactics: current block, block count, eleven 168-byte entries, the name's length and name
    // per block, then 7 + 11 style and marking bytes, two lines and 25 takers.
    const std::vector<uint8_t> tacticas = Cuerpo<CVTDATacticasEquipo>(id);
    size_t esperado = 4 + 2 + 7 + 11 + 4 + 50;
    for (const CTactica& t : e.m_aTacticas)
        esperado += 11 * 168 + 1 + std::strlen(t.m_szNombre);
    EXPECT_EQ(tacticas.size(), esperado);
    EXPECT_EQ(tacticas[5], e.m_aTacticas.GetNum());
    EXPECT_EQ(Cuerpo<CVTDATacticasAttackDefendEquipo>(id).size(), 4 + 2 + 88u * e.m_aTacticas.GetNum());

    // The whole team: loaned out, competition, evaluation, tactics, stadium, office, squad, youth,
    // negotiations, next-season signings.
    e.m_aCedidos.RemoveAll();
    std::vector<uint8_t> entero = Clave(id, {0});
    auto anadir = [&](const std::vector<uint8_t>& cuerpo, size_t desde) {
        entero.insert(entero.end(), cuerpo.begin() + static_cast<long>(desde), cuerpo.end());
    };
    anadir(Cuerpo<CVTDACompeticionEquipo>(id), 4);
    anadir(Cuerpo<CVTDAEvaluacionManagerEquipo>(id), 4);
    anadir(Cuerpo<CVTDATacticasEquipo>(id), 4);
    anadir(Cuerpo<CVTDAEstadioEquipo>(id), 4 + competicion.size());
    anadir(Cuerpo<CVTDAHumanoEquipo>(id), 4);
    anadir(Cuerpo<CVTDAJugadoresEquipo>(id), 4);
    anadir(Cuerpo<CVTDAJugadoresJuvenilesEquipo>(id), 4);
    anadir(Cuerpo<CVTDAOfertasJugadoresEquipo>(id), 4);
    anadir(Cuerpo<CVTDAFichajesProximaTemporadaEquipo>(id), 4);
    EXPECT_EQ(Cuerpo<CVTDAEquipo>(id), entero);

    // A team the table lacks: the key alone and false, on both sides.
    CVTDAEquipo nadie;
    nadie.SetClave(0xFFF0);
    bool ok = true;
    EXPECT_EQ(Escribir(nadie, &ok), Clave(0xFFF0));
    EXPECT_FALSE(ok);
    CVTDAJugadoresEquipo lector;
    int32_t pos = 0;
    EXPECT_FALSE(Leer(lector, Clave(0xFFF0, {2, 0, 1, 0, 2, 0}), &pos));
    EXPECT_EQ(pos, 4) << "nothing after the key is read";
    // The team list carries nothing.
    CVTDAListaEquipos lista;
    EXPECT_TRUE(Escribir(lista).empty());
}

// Every class of the team and competition data answers the relation questions as one table.
TEST_F(ClasesEquipo, RespuestasDeRelacion)
{
    CEquipo& e = Manager(0, kUsuarioA);
    const uint32_t id = e.m_nId;
    const uint32_t jugador = e.m_aPlantilla[0]->m_nId;
    const FabricaVTDA equipo = FabricaDe<CVTDAEquipo>();
    const FabricaVTDA secciones[] = {
        FabricaDe<CVTDACompeticionEquipo>(),       FabricaDe<CVTDAHumanoEquipo>(),
        FabricaDe<CVTDAEmpleadosHumanoEquipo>(),   FabricaDe<CVTDAJugadoresEquipo>(),
        FabricaDe<CVTDAJugadoresJuvenilesEquipo>(), FabricaDe<CVTDAOfertasJugadoresEquipo>(),
        FabricaDe<CVTDATacticasEquipo>(),          FabricaDe<CVTDATacticasAttackDefendEquipo>(),
        FabricaDe<CVTDAEstadioEquipo>(),           FabricaDe<CVTDAEvaluacionManagerEquipo>(),
        FabricaDe<CVTDAFichajesProximaTemporadaEquipo>(), FabricaDe<CVTDAFilialesEquipo>(),
        FabricaDe<CVTDAHandleEquipo>(),
    };
    const FabricaVTDA vistas[] = {
        FabricaDe<CVTDACompeticionResultados>(),        FabricaDe<CVTDACompeticionClasificacion>(),
        FabricaDe<CVTDACompeticionProgresoLiga>(),      FabricaDe<CVTDACompeticionProgresoTemporadas>(),
        FabricaDe<CVTDACompeticionGoleadores>(),        FabricaDe<CVTDACompeticionPorteros>(),
    };
    struct Caso {
        FabricaVTDA objeto;
        FabricaVTDA preguntada;
        uint32_t clave;
        bool inversa;
        bool respuesta;
        uint32_t relacionada;
    };
    std::vector<Caso> casos;
    for (FabricaVTDA s : secciones) {
        casos.push_back({s, equipo, id, false, true, id});
        casos.push_back({s, equipo, id, true, true, id});
        casos.push_back({s, FabricaDe<CVTDAListaPlayer>(), id, true, true, 0});
        casos.push_back({s, FabricaDe<CVTDABasicListaPlayer>(), id, true, true, 0});
        casos.push_back({s, FabricaDe<CVTDAListaPlayer>(), id, false, false, 0});
        casos.push_back({s, FabricaDe<CVTDAJugador>(), id, false, false, 0});
        casos.push_back({s, FabricaDe<CVTDAJugador>(), id, true, false, 0});
        casos.push_back({equipo, s, id, false, true, id});
        casos.push_back({equipo, s, id, true, true, id});
    }
    const Caso fijos[] = {
        {equipo, FabricaDe<CVTDAVerRival>(), id, false, true, id},
        {equipo, FabricaDe<CVTDAVerRival>(), 0xFFF0, false, true, 0},
        {equipo, FabricaDe<CVTDAListaPlayer>(), id, true, true, 0},
        {equipo, FabricaDe<CVTDAListaPlayer>(), id, false, false, 0},
        {equipo, FabricaDe<CVTDAJugador>(), id, false, false, 0},
        {equipo, FabricaDe<CVTDAJugador>(), id, true, false, 0},
        {FabricaDe<CVTDADespedirJugadorEquipo>(), equipo, jugador, false, true, id},
        {FabricaDe<CVTDADespedirJugadorEquipo>(), equipo, 0xFFFE, false, false, 0},
        {FabricaDe<CVTDADespedirJugadorEquipo>(), FabricaDe<CVTDAJugador>(), jugador, false, true, jugador},
        {FabricaDe<CVTDADespedirJugadorEquipo>(), FabricaDe<CVTDAHumanoEquipo>(), jugador, false, false, 0},
        {FabricaDe<CVTDADespedirJugadorEquipo>(), equipo, jugador, true, true, 0},
        {FabricaDe<CVTDAMeterEnCarteraEquipo>(), FabricaDe<CVTDAHumanoEquipo>(), 19660812, false, true, 12},
        {FabricaDe<CVTDAMeterEnCarteraEquipo>(), FabricaDe<CVTDAHumanoEquipo>(), 300u << 16, false, false, 0},
        {FabricaDe<CVTDAMeterEnCarteraEquipo>(), equipo, 19660812, false, false, 0},
        {FabricaDe<CVTDAMeterEnCarteraEquipo>(), FabricaDe<CVTDAHumanoEquipo>(), 19660812, true, true, 0},
        {FabricaDe<CVTDAEmpleados>(), equipo, 7, false, true, 0},
        {FabricaDe<CVTDAListaEquipos>(), equipo, 0, true, true, 0},
        {FabricaDe<CVTDACompeticion>(), FabricaDe<CVTDAListaCompeticiones>(), 1000, false, true, 0},
        {FabricaDe<CVTDACompeticion>(), FabricaDe<CVTDAListaCompeticiones>(), 1000, true, true, 0},
        {FabricaDe<CVTDAListaCompeticiones>(), FabricaDe<CVTDACompeticion>(), 0, false, true, 0},
        {FabricaDe<CVTDACompeticionEquiposSolo>(), FabricaDe<CVTDACompeticion>(), 0, true, true, 0},
        {FabricaDe<CVTDACompeticionDialogos>(), FabricaDe<CVTDACompeticion>(), 0, true, true, 0},
        {FabricaDe<CVTDACalendarioEquipo>(), FabricaDe<CVTDACompeticion>(), id, true, true, 0},
        {FabricaDe<CVTDACalendarioEquipo>(), FabricaDe<CVTDACompeticion>(), id, false, true, 0},
    };
    casos.insert(casos.end(), std::begin(fijos), std::end(fijos));
    for (FabricaVTDA v : vistas) {
        casos.push_back({v, FabricaDe<CVTDACompeticion>(), 1000, true, true, 1000});
        casos.push_back({v, FabricaDe<CVTDACompeticion>(), 0, true, false, 0});
        casos.push_back({v, FabricaDe<CVTDAListaCompeticiones>(), 1000, true, false, 0});
        casos.push_back({v, FabricaDe<CVTDACompeticion>(), 1000, false, true, 0});
    }
    for (const Caso& c : casos) {
        CVTDABase* o = c.objeto(false);
        o->SetClave(c.clave);
        uint32_t salida = 0xDEAD;
        const bool r = c.inversa ? o->ClaveRelacionadaInversa(c.preguntada, c.clave, salida)
                                 : o->ClaveRelacionada(c.preguntada, c.clave, salida);
        CVTDABase* p = c.preguntada(false);
        EXPECT_EQ(r, c.respuesta) << o->GetNombre() << (c.inversa ? " inversa " : " ") << p->GetNombre() << " "
                                  << c.clave;
        EXPECT_EQ(salida, c.relacionada) << o->GetNombre() << (c.inversa ? " inversa " : " ") << p->GetNombre();
        p->Destruir();
        o->Destruir();
    }
    EXPECT_EQ(ClaveEquipoJugador(300, 12), 19660812u);
}

// A received office: a computer team (office flag 0) loses the receiver's office, its ticket
// price goes back to 1,500 and the object is not valid; a team received with its office gains a
// manager entry when the receiver did not know it as human; the manager of a known human team
// gets the office's index.
TEST_F(ClasesEquipo, LaOficinaRecibidaYLosManagers)
{
    CEquipo& a = Manager(0, kUsuarioA);
    CEquipo& b = Manager(1, kUsuarioB);
    b.m_nPrecioEntrada = 2700;
    CListaManagers& managers = *CContextoJuego::m_pListaManagers;

    // Who gets the office on the server: the team's own manager only; a client always sends it.
    const struct {
        bool cliente;
        uint32_t peer;
        uint8_t bandera;
    } kEnvio[] = {{false, kUsuarioA, 1}, {false, kUsuarioB, 0}, {false, 9, 0}, {true, kUsuarioB, 1}};
    for (const auto& c : kEnvio) {
        CContextoJuego::m_bClienteOnline = c.cliente ? 1 : 0;
        for (const std::vector<uint8_t>& cuerpo : {Cuerpo<CVTDAHumanoEquipo>(a.m_nId, c.peer, !c.cliente),
                                                   Cuerpo<CVTDAEmpleadosHumanoEquipo>(a.m_nId, c.peer, !c.cliente)})
            EXPECT_EQ(cuerpo.at(4), c.bandera) << c.cliente << " " << c.peer;
        const std::vector<uint8_t> entero = Cuerpo<CVTDAEquipo>(a.m_nId, c.peer, !c.cliente);
        const std::vector<uint8_t> sinOficina = [&] {
            CFlujoMemoria f;
            EscribirEquipoOnline(a, f, false);
            return f.Bytes();
        }();
        EXPECT_EQ(entero.size() == sinOficina.size() + 4, c.bandera == 0) << c.cliente << " " << c.peer;
    }
    // Team B's office as the server sends it to user A's client: flag 0.
    CContextoJuego::m_bClienteOnline = 0;
    const std::vector<uint8_t> ajena = Cuerpo<CVTDAHumanoEquipo>(b.m_nId, kUsuarioA, true);
    const std::vector<uint8_t> propia = Cuerpo<CVTDAEquipo>(a.m_nId, kUsuarioA, true);
    CContextoJuego::m_bClienteOnline = 1;
    CVTDAHumanoEquipo h;
    ASSERT_TRUE(Leer(h, ajena));
    EXPECT_EQ(b.m_pOficina, nullptr);
    EXPECT_EQ(b.m_nPrecioEntrada, 1500u);
    EXPECT_EQ(b.m_nPrimaPartido, 0u);
    EXPECT_FALSE(h.m_bValido);

    // Team A, sent with its office, over a receiver that had neither office nor manager.
    a.AsignarManager(CEquipo::kSinManager);
    managers.RemoveAll();
    CVTDAEquipo ea;
    ASSERT_TRUE(Leer(ea, propia));
    EXPECT_TRUE(ea.m_bValido);
    ASSERT_NE(a.m_pOficina, nullptr);
    ASSERT_EQ(managers.GetNum(), 1);
    EXPECT_EQ(managers[0].m_nEquipo, a.m_nId);
    EXPECT_EQ(a.m_pOficina->m_nIndiceManager, 0u);
    // Once more: the manager is found, no second entry.
    managers.SetSize(2);
    managers[1] = managers[0];
    managers[0].m_nEquipo = b.m_nId;
    CVTDAEquipo otra;
    ASSERT_TRUE(Leer(otra, propia));
    EXPECT_EQ(managers.GetNum(), 2);
    EXPECT_EQ(a.m_pOficina->m_nIndiceManager, 1u);
    // An absent team: false and not valid.
    CVTDAEmpleadosHumanoEquipo nadie;
    EXPECT_FALSE(Leer(nadie, Clave(0xFFF0, {1})));
    EXPECT_FALSE(nadie.m_bValido);
}

// A team body that does not read whole leaves the team as it was, whatever the cut.
TEST_F(ClasesEquipo, UnCuerpoAMediasDejaElEquipoComoEstaba)
{
    CEquipo& a = Manager(0, kUsuarioA);
    CEquipo& b = *Club(5);
    CContextoJuego::m_bClienteOnline = 1;
    const std::vector<uint8_t> cuerpo = Cuerpo<CVTDAEquipo>(a.m_nId, kUsuarioA, false);
    // Re-keyed to B: the same sections over another team.
    std::vector<uint8_t> otro = cuerpo;
    std::memcpy(otro.data(), &b.m_nId, 4);
    const std::vector<uint8_t> antes = Estado(b);
    const int managers = CContextoJuego::m_pListaManagers->GetNum();
    for (size_t n = 5; n < otro.size(); n += n < 200 ? 1 : 97) {
        std::vector<uint8_t> corto(otro.begin(), otro.begin() + static_cast<long>(n));
        CVTDAEquipo e;
        EXPECT_FALSE(Leer(e, corto)) << n;
        ASSERT_EQ(Estado(b), antes) << "cut at " << n;
        ASSERT_EQ(CContextoJuego::m_pListaManagers->GetNum(), managers) << n;
    }
    // Read whole, B becomes A's shape (office and all) and sends the same sections.
    CVTDAEquipo e;
    ASSERT_TRUE(Leer(e, otro));
    EXPECT_NE(b.m_pOficina, nullptr);
    // The office's first word is the manager's index on the receiver, the one entry that is local.
    size_t oficina = 4 + 1;
    for (const std::vector<uint8_t>& antesOficina :
         {Seccion([&](CFlujoMemoria& f) { EscribirCedidosOnline(b, f); }),
          Seccion([&](CFlujoMemoria& f) { EscribirCompeticionOnline(b, f); }),
          Seccion([&](CFlujoMemoria& f) { EscribirEvaluacionOnline(b, f); }),
          Seccion([&](CFlujoMemoria& f) { EscribirTacticasOnline(b, f); }),
          Seccion([&](CFlujoMemoria& f) { EscribirEstadioOnline(b, f); })})
        oficina += antesOficina.size();
    EXPECT_EQ(b.m_pOficina->m_nIndiceManager, static_cast<uint32_t>(managers));
    EXPECT_EQ(CContextoJuego::m_pListaManagers->GetNum(), managers + 1) << "B gained a manager entry";
    std::memcpy(otro.data() + oficina, &b.m_pOficina->m_nIndiceManager, 4);
    EXPECT_EQ(Cuerpo<CVTDAEquipo>(b.m_nId, kUsuarioA, false), otro);
    // A lying squad count is refused without sizing the squad.
    const int jugadores = b.GetNumJugadores();
    std::vector<uint8_t> mentira = Clave(b.m_nId, {0xFF, 0xFF, 1, 0});
    CVTDAJugadoresEquipo j;
    EXPECT_FALSE(Leer(j, mentira));
    EXPECT_EQ(b.GetNumJugadores(), jugadores);
}

// The host's team actions as one table: releasing needs more than 16 players and the team's own
// manager; the portfolio takes a player once, into the first free entry, for the sender's own team.
TEST_F(ClasesEquipo, AccionesDelHost)
{
    CEquipo& a = Manager(0, kUsuarioA);
    Manager(1, kUsuarioB);
    struct Despido {
        int plantilla;
        bool host;
        uint32_t peer;
        bool despedido;
    };
    const Despido kDespidos[] = {
        {17, true, kUsuarioA, true},   {16, true, kUsuarioA, false}, {17, true, kUsuarioB, false},
        {20, true, 9, false},          {17, false, kHost, true},     {16, false, kHost, false},
    };
    for (const Despido& c : kDespidos) {
        while (a.GetNumJugadores() < c.plantilla) {
            CJugador* libre = nullptr;
            CLista<CJugador*> todos;
            CContextoJuego::m_pListaJugadores->GetTodos(todos);
            for (CJugador* j : todos)
                if (!libre && j->m_nEquipo != a.m_nId && a.BuscarJugador(j->m_nId) == nullptr)
                    libre = j;
            ASSERT_NE(libre, nullptr);
            libre->m_nEquipo = static_cast<uint16_t>(a.m_nId);
            a.m_aPlantilla.Anadir(libre);
        }
        a.m_aPlantilla.SetSize(c.plantilla);
        CJugador* j = a.m_aPlantilla[0];
        CVTDADespedirJugadorEquipo d;
        d.SetClave(j->m_nId);
        Enlazar(d, c.host, c.peer);
        bool ok = true;
        EXPECT_TRUE(Escribir(d, &ok).empty());
        EXPECT_FALSE(ok);
        EXPECT_EQ(a.GetNumJugadores(), c.despedido ? c.plantilla - 1 : c.plantilla)
            << c.plantilla << " host " << c.host << " peer " << c.peer;
        EXPECT_EQ(a.BuscarJugador(j->m_nId) == nullptr, c.despedido);
        // The receiver reads nothing.
        CVTDADespedirJugadorEquipo r;
        int32_t pos = -1;
        EXPECT_TRUE(Leer(r, {1, 2, 3}, &pos));
        EXPECT_EQ(pos, 0);
    }
    m_Bd.BorrarLog();

    auto* oficina = dynamic_cast<CHumanoEquipoClub*>(a.m_pOficina);
    ASSERT_NE(oficina, nullptr);
    oficina->SetTamanoCartera(3);
    for (CEntradaCartera& entrada : oficina->m_aCartera)
        entrada.Limpiar();
    const uint32_t p1 = a.m_aPlantilla[1]->m_nId;
    std::vector<uint32_t> ajenos;
    CLista<CJugador*> todos;
    CContextoJuego::m_pListaJugadores->GetTodos(todos);
    for (CJugador* j : todos)
        if (j->m_nEquipo != a.m_nId && a.BuscarJugador(j->m_nId) == nullptr && ajenos.size() < 4)
            ajenos.push_back(j->m_nId);
    ASSERT_EQ(ajenos.size(), 4u);
    struct Cartera {
        uint32_t jugador;
        uint32_t peer;
        std::vector<uint32_t> despues;
    };
    const Cartera kCartera[] = {
        {ajenos[0], kUsuarioA, {ajenos[0], 0, 0}},
        {ajenos[0], kUsuarioA, {ajenos[0], 0, 0}},                       // already followed
        {ajenos[1], kUsuarioB, {ajenos[0], 0, 0}},                       // another user's team
        {p1, kUsuarioA, {ajenos[0], p1, 0}},
        {ajenos[2], kUsuarioA, {ajenos[0], p1, ajenos[2]}},
        {ajenos[3], kUsuarioA, {ajenos[0], p1, ajenos[2]}},              // full
        {0xFFF0, kUsuarioA, {ajenos[0], p1, ajenos[2]}},                 // unknown player
    };
    for (const Cartera& c : kCartera) {
        const uint32_t clave = ClaveEquipoJugador(c.jugador, a.m_nId);
        // The client writes the key and reads nothing; the host the reverse.
        CVTDAMeterEnCarteraEquipo cliente;
        cliente.SetClave(clave);
        Enlazar(cliente, false, kHost);
        const std::vector<uint8_t> enviado = Escribir(cliente);
        EXPECT_EQ(enviado, Clave(clave));
        int32_t pos = -1;
        EXPECT_TRUE(Leer(cliente, enviado, &pos));
        EXPECT_EQ(pos, 0);
        CVTDAMeterEnCarteraEquipo host;
        Enlazar(host, true, c.peer);
        EXPECT_TRUE(Escribir(host).empty());
        EXPECT_TRUE(Leer(host, enviado, &pos));
        EXPECT_EQ(pos, 4);
        EXPECT_EQ(host.GetClave(), clave);
        std::vector<uint32_t> cartera;
        for (const CEntradaCartera& entrada : oficina->m_aCartera)
            cartera.push_back(entrada.m_nJugador);
        EXPECT_EQ(cartera, c.despues) << c.jugador << " from " << c.peer;
    }
    ASSERT_EQ(m_Bd.GetLog().size(), 1u);
    EXPECT_NE(m_Bd.GetLog()[0].find("NO ES DEL USUARIO 3"), std::string::npos) << m_Bd.GetLog()[0];
}

}  // namespace
