// Player searches: the technical secretary's criteria at the edges of their
// bands, its result cap, the youth scout's test and run, the weekly countdown,
// stale results, the streams, the captions and the position compatibility.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "comun/lista_cargada.h"
#include "club/busqueda.h"
#include "club/busquedajugadores.h"
#include "club/busquedajuveniles.h"
#include "club/busquedaregiones.h"
#include "comun.h"
#include "competicion_prueba.h"
#include "core/cesion.h"
#include "core/empleados.h"
#include "core/flujomemoria.h"
#include "core/jugador.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "core/listajugadores.h"
#include "platform/win/crt.h"

namespace {

using C = CContextoJuego;

constexpr uint32_t kRival = 200;      // a club of the league 1002
constexpr uint32_t kSinLiga = 300;    // a club with no league
constexpr uint32_t kLiga = 1002;

// A league whose limit of foreigners in the squad a test sets.
class CLigaLimite : public CCompeticionClub {
public:
    // The league takes id 1002, the same value SetUp writes into the searching club and the rival,
    // so looking either club's league up by id leads to this object and its limit.
    CLigaLimite() : CCompeticionClub(static_cast<int32_t>(kLiga), true) {}
    // The override hands this member back on each call, so a test can change the limit after the
    // league is already in the list. PruebaDelOjeador does so, dropping it to 0 halfway; elsewhere
    // it keeps the high default, far above the size of the squads built here.
    int m_nLimite = 0xFFFF;
    int GetLimiteExtranjerosPlantilla() override { return m_nLimite; }
};

// Builds the small world the searches run in: the searching club and a rival share league 1002,
// one club has no league, and two special teams hold the free players and the youth pool. A test
// adds players with Jugador, takes a search from Secretario that would accept a rival's player,
// and then changes one thing at a time, so a different answer can be put down to that one change.
class CPruebaBusquedas : public CPruebaClub {
protected:
    // The base class goes first because Equipo() and the team list used below come from it. The
    // league is added last, once the clubs that refer to it carry its id.
    void SetUp() override
    {
        CPruebaClub::SetUp();
        Equipo().m_nCompeticion = kLiga;
        Equipo().m_bLiga = 1;
        // Teams in id order: the table is searched by halving.
        for (uint32_t id : {kRival, kSinLiga, uint32_t{CEquipo::kIdLibres}, uint32_t{CEquipo::kIdSegundaBolsa}}) {
            // The pointer is used only within this pass. The next Add may move the array and leave
            // it dangling, which is also why m_pEquipo is looked up again after the loop.
            CEquipo* e = C::m_pListaEquipos->m_aEquipos.Add();
            e->m_nId = id;
            // Country 22 is also the nationality Jugador gives its players, so they count as
            // nationals of these clubs until a test changes one of the two.
            e->m_nPais = 22;
            e->m_nCompeticion = id == kRival ? kLiga : CEquipo::kSinCompeticion;
            e->m_bLiga = id == kRival ? 1 : 0;
        }
        m_pEquipo = C::m_pListaEquipos->GetEquipo(kIdEquipo);  // the array may have moved
        AnadirCargada(m_Liga);
    }
    void TearDown() override
    {
        // m_Liga is a member of the fixture and was not allocated with new. The list has to let go
        // of it here, while it is still alive and before the base class tears the rest down.
        C::m_pListaCompeticiones->LiberarListas();  // the league belongs to the test
        CPruebaClub::TearDown();
    }

    // A 25-year-old Spanish defender of the rival club (right back), rating
    // 70, release clause 20 million, three years left, right-footed.
    CJugador* Jugador(uint32_t id, uint32_t equipo = kRival)
    {
        // The player goes into the global table and is not deleted here. The playing club and the
        // contract club start out equal; tests about loans and signings then change one of them.
        // The id is filled in before Insertar because the table is walked in id order, which
        // PocosCandidatosEnOrdenDeTabla depends on.
        auto* j = new CJugador;
        j->m_nId = id;
        j->m_nEquipo = static_cast<uint16_t>(equipo);
        j->m_Contrato.m_nEquipo = static_cast<uint16_t>(equipo);
        j->m_Contrato.m_fClausula = 20000000.0f;
        j->m_Contrato.m_nAnosRestantes = 3;
        j->m_nNacionalidad = 22;
        j->m_nDemarcacion = 1;
        // Each slot is marked empty before two are filled, so the position criterion can match 1
        // or 4 and nothing left over from construction.
        std::fill(std::begin(j->m_aPosiciones), std::end(j->m_aPosiciones), CJugador::kPosicionVacia);
        j->m_aPosiciones[0] = 1;
        j->m_aPosiciones[1] = 4;
        Media(*j, 70);
        Edad(*j, 25);
        j->m_nPie = 0;
        j->AsignarNombres("Perez", "Juan Perez");
        C::m_pListaJugadores->Insertar(j);
        // The squad list is filled as well as the table because the youth scout looks through the
        // pool's squad, while the secretary's results come out in table order.
        if (CEquipo* e = C::m_pListaEquipos->GetEquipo(equipo))
            e->m_aPlantilla.Anadir(j);
        return j;
    }
    // Giving the four skills the same value makes their mean exactly that value, with no rounding
    // to think about at a band edge: four times 65 is 65, and four times 66 is 66.
    static void Media(CJugador& j, int media)
    {
        j.m_nVelocidad = j.m_nResistencia = j.m_nAgresividad = j.m_nCalidad = static_cast<uint8_t>(media);
    }
    // Born on the fixture's date (3 July 2000) `edad` years before.
    static void Edad(CJugador& j, int edad) { j.m_FechaNacimiento = CNXDate(3, 7, 2000 - edad); }
    // The club office with a staff member of a kind and level.
    void Personal(int tipo, uint8_t nivel)
    {
        // The office is created on first use, so a test may call this several times. A second call
        // with the same kind puts a new employee in that post, and the level loops use this to go
        // from one level to the next.
        if (!Equipo().m_pOficina)
            DarOficina();
        auto* e = new CEmpleado;
        e->m_nTipo = static_cast<uint8_t>(tipo);
        e->m_nNivel = nivel;
        Oficina().SetEmpleado(tipo, e);
    }
    // A secretary's search that accepts the rival's league.
    CBusquedaJugadores Secretario()
    {
        // The league has to be marked: with none selected, a player whose club has a league is
        // turned down before the other criteria can matter. The search is returned by value, so
        // each case can alter its own.
        CBusquedaJugadores b(kIdEquipo);
        b.MarcarCompeticion(kLiga, true);
        return b;
    }

    CLigaLimite m_Liga;
};

// ---- Secretary's match test --------------------------------------------------------------

TEST_F(CPruebaBusquedas, BandasEnSusBordes)
{
    CJugador* j = Jugador(1);
    struct Caso {
        const char* nombre;
        int edad, media;
        float clausula;
        uint8_t banda_edad, banda_media, banda_precio;
        bool cumple;
    };
    const uint8_t X = CBusqueda::kCualquiera;
    // The price is the clause in whole millions, rounded down: 1,999,999 gives 1, below range 0,
    // which starts at 2; 15,999,999 gives 15 and is still inside, and 16,000,000 opens range 1.
    // Both of the odd amounts are under 2^24, so a float holds them exactly and the edge is really
    // tested. A negative clause counts as 0, which is also below range 0. An index past the last
    // band rejects everybody and does not mean "no criterion"; that is what X stands for.
    const Caso casos[] = {
        {"no criterion", 25, 70, 20e6f, X, X, X, true},
        {"33 is age band 3", 33, 70, 20e6f, 3, X, X, true},
        {"34 is not age band 3", 34, 70, 20e6f, 3, X, X, false},
        {"34 is age band 4", 34, 70, 20e6f, 4, X, X, true},
        {"33 is not age band 4", 33, 70, 20e6f, 4, X, X, false},
        {"17 is age band 0", 17, 70, 20e6f, 0, X, X, true},
        {"22 is age band 0", 22, 70, 20e6f, 0, X, X, true},
        {"23 is age band 1", 23, 70, 20e6f, 1, X, X, true},
        {"16 is not age band 0", 16, 70, 20e6f, 0, X, X, false},
        {"an age band out of range rejects", 25, 70, 20e6f, 5, X, X, false},
        {"rating 49 is not band 0", 25, 49, 20e6f, X, 0, X, false},
        {"rating 50 is band 0", 25, 50, 20e6f, X, 0, X, true},
        {"rating 65 is band 0", 25, 65, 20e6f, X, 0, X, true},
        {"rating 65 is not band 1", 25, 65, 20e6f, X, 1, X, false},
        {"rating 66 is band 1", 25, 66, 20e6f, X, 1, X, true},
        {"rating 90 is band 5", 25, 90, 20e6f, X, 5, X, true},
        {"rating 90 is not band 6", 25, 90, 20e6f, X, 6, X, false},
        {"rating 91 is band 6", 25, 91, 20e6f, X, 6, X, true},
        {"a rating band out of range rejects", 25, 70, 20e6f, X, 7, X, false},
        {"clause 1,999,999 (price 1) is not range 0", 25, 70, 1999999.0f, X, X, 0, false},
        {"clause 2,000,000 is range 0", 25, 70, 2000000.0f, X, X, 0, true},
        {"clause 15,999,999 is range 0", 25, 70, 15999999.0f, X, X, 0, true},
        {"clause 16,000,000 is range 1", 25, 70, 16000000.0f, X, X, 1, true},
        {"clause 16,000,000 is not range 0", 25, 70, 16000000.0f, X, X, 0, false},
        {"price 2,000 is range 8", 25, 70, 2000000000.0f, X, X, 8, true},
        {"price 2,000 is not range 9", 25, 70, 2000000000.0f, X, X, 9, false},
        {"price 2,100 is range 9", 25, 70, 2100000000.0f, X, X, 9, true},
        {"a negative clause is price 0", 25, 70, -5e6f, X, X, 0, false},
        {"a price range out of range rejects", 25, 70, 20e6f, X, X, 10, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // One player serves all the cases, so the three values are written again on each pass;
        // otherwise a clause or an age from the previous case would carry over. The search is
        // built anew for the same reason.
        Edad(*j, c.edad);
        Media(*j, c.media);
        j->m_Contrato.m_fClausula = c.clausula;
        CBusquedaJugadores b = Secretario();
        b.m_nRangoEdad = c.banda_edad;
        b.m_nRangoMedia = c.banda_media;
        b.m_nRangoPrecio = c.banda_precio;
        EXPECT_EQ(b.CumpleCriterios(j), c.cumple);
    }
}

TEST_F(CPruebaBusquedas, OtrosCriterios)
{
    CJugador* j = Jugador(1);
    struct Caso {
        const char* nombre;
        // A plain function pointer is enough because the lambdas in the table capture nothing. One
        // that captured a variable would not convert to it.
        void (*criterio)(CBusquedaJugadores&);
        bool cumple;
    };
    const Caso casos[] = {
        {"defender", [](CBusquedaJugadores& b) { b.m_nDemarcacion = 1; }, true},
        {"midfielder", [](CBusquedaJugadores& b) { b.m_nDemarcacion = 2; }, false},
        {"second of his positions", [](CBusquedaJugadores& b) { b.m_nPosicion = 4; }, true},
        {"a position he does not play", [](CBusquedaJugadores& b) { b.m_nPosicion = 8; }, false},
        {"his region", [](CBusquedaJugadores& b) { b.m_nRegion = 0; }, true},
        {"another region", [](CBusquedaJugadores& b) { b.m_nRegion = 3; }, false},
        {"his country in the region (index 6 of region 0)",
         [](CBusquedaJugadores& b) { b.m_nRegion = 0; b.m_nIndiceRegion = 6; }, true},
        {"another country of the region",
         [](CBusquedaJugadores& b) { b.m_nRegion = 0; b.m_nIndiceRegion = 5; }, false},
        {"last year of contract with three left", [](CBusquedaJugadores& b) { b.m_bUltimoAno = true; }, false},
        {"right-footed", [](CBusquedaJugadores& b) { b.m_nAtributo = 0; }, true},
        {"left-footed", [](CBusquedaJugadores& b) { b.m_nAtributo = 1; }, false},
        {"name in both names, any case",
         [](CBusquedaJugadores& b) { b.m_bFiltroNombre = true; b.SetNombre("pErE"); }, true},
        {"name only in the full name",
         [](CBusquedaJugadores& b) { b.m_bFiltroNombre = true; b.SetNombre("juan"); }, false},
        {"a name without the flag is ignored", [](CBusquedaJugadores& b) { b.SetNombre("juan"); }, true},
        {"the flag with an empty name is ignored", [](CBusquedaJugadores& b) { b.m_bFiltroNombre = true; }, true},
        {"his league not selected", [](CBusquedaJugadores& b) { b.MarcarCompeticion(kLiga, false); }, false},
        {"free players only, he has a club", [](CBusquedaJugadores& b) { b.m_bSinClub = true; }, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CBusquedaJugadores b = Secretario();
        c.criterio(b);
        EXPECT_EQ(b.CumpleCriterios(j), c.cumple);
    }
    // A country index past the region's list names nobody, not even a
    // player without a nationality.
    j->m_nNacionalidad = 0;
    // The player now has nationality 0, the same value that ends a region's list. Region 6 holds
    // one country, number 4, so index 1 reads that closing 0; a bare comparison of 0 with 0 would
    // accept him. Region 9 then shows that an unknown region fails even at index 0.
    CBusquedaJugadores fuera = Secretario();
    fuera.m_nRegion = 6;
    fuera.m_nIndiceRegion = 1;
    EXPECT_FALSE(fuera.CumpleCriterios(j));
    fuera.m_nRegion = 9;
    fuera.m_nIndiceRegion = 0;
    EXPECT_FALSE(fuera.CumpleCriterios(j));
    j->m_nNacionalidad = 22;

    // The same player passes or fails on the years left alone: three were rejected in the table
    // above, and one is accepted here.
    j->m_Contrato.m_nAnosRestantes = 1;
    CBusquedaJugadores ultimo = Secretario();
    ultimo.m_bUltimoAno = true;
    EXPECT_TRUE(ultimo.CumpleCriterios(j));
}

TEST_F(CPruebaBusquedas, QuienNuncaCumple)
{
    // The search below has no criterion beyond the marked league, so each refusal comes from the
    // player's own situation: in our squad, under contract to us while playing elsewhere, or in
    // the youth pool. The last one plays for an accepted rival, but his contract names team 4444,
    // which is not in the table.
    CJugador* propio = Jugador(1, kIdEquipo);
    CJugador* contratado = Jugador(2);
    contratado->m_Contrato.m_nEquipo = kIdEquipo;  // plays for the rival on loan from us
    CJugador* cantera = Jugador(3, CEquipo::kIdSegundaBolsa);
    CJugador* sinDuenio = Jugador(4);
    sinDuenio->m_Contrato.m_nEquipo = 4444;
    CBusquedaJugadores b = Secretario();
    EXPECT_FALSE(b.CumpleCriterios(nullptr));
    EXPECT_FALSE(b.CumpleCriterios(propio));
    EXPECT_FALSE(b.CumpleCriterios(contratado));
    EXPECT_FALSE(b.CumpleCriterios(cantera));
    EXPECT_FALSE(b.CumpleCriterios(sinDuenio));
}

TEST_F(CPruebaBusquedas, LibresYClubesSinLiga)
{
    // The free player and the two from the club without a league are there to show which route
    // lets each one in, since no league is marked in either search of this test.
    CJugador* libre = Jugador(1, CEquipo::kIdLibres);
    CJugador* sinLiga = Jugador(2, kSinLiga);
    CJugador* extranjero = Jugador(3, kSinLiga);
    extranjero->m_nNacionalidad = 30;

    // Free players only: a free player matches although no league is selected.
    CBusquedaJugadores libres(kIdEquipo);
    libres.m_bSinClub = true;
    EXPECT_TRUE(libres.CumpleCriterios(libre));
    EXPECT_FALSE(libres.CumpleCriterios(sinLiga));

    // A club without a league: only with a region and a country index.
    CBusquedaJugadores b(kIdEquipo);
    // The conditions are added one by one to show that the region alone is not enough: no region
    // fails, region 0 fails, and region 0 with index 6, which is country 22, passes.
    EXPECT_FALSE(b.CumpleCriterios(sinLiga));
    b.m_nRegion = 0;
    EXPECT_FALSE(b.CumpleCriterios(sinLiga));
    b.m_nIndiceRegion = 6;  // country 22
    EXPECT_TRUE(b.CumpleCriterios(sinLiga));
    EXPECT_FALSE(b.CumpleCriterios(extranjero));  // not the country of the index
    // Outside the European Union (no country is a member in this game),
    // nationals are the club's own country.
    b.m_nIndiceRegion = 9;  // country 30
    b.m_bNacionales = true;
    EXPECT_FALSE(b.CumpleCriterios(extranjero));
    b.m_bNacionales = false;
    b.m_bExtranjeros = true;
    EXPECT_TRUE(b.CumpleCriterios(extranjero));
}

// ---- Secretary's run and the countdown ---------------------------------------------------

TEST_F(CPruebaBusquedas, TopeDeResultadosPorNivel)
{
    // Forty candidates, ids 300 to 339, are as many as the largest result expected, so a run of 40
    // has to return each of them once.
    for (uint32_t id = 300; id < 340; ++id)
        Jugador(id);
    struct Caso {
        int nivel;  // -1: no secretary
        size_t resultados;
    };
    // The expected sizes follow 10 + 5 x level up to 40: level 0 gives 10, level 3 gives 25 and
    // level 6 gives 40. The case without a secretary must come first, because Personal leaves its
    // employee in the office for the passes after it.
    for (const Caso& c : {Caso{-1, 10}, Caso{0, 10}, Caso{3, 25}, Caso{6, 40}, Caso{10, 40}}) {
        SCOPED_TRACE(c.nivel);
        if (c.nivel >= 0)
            Personal(CBusquedaJugadores::kTipoEmpleado, static_cast<uint8_t>(c.nivel));
        CBusquedaJugadores b = Secretario();
        b.m_nSemanas = 1;
        ASSERT_TRUE(b.Avanzar());
        EXPECT_EQ(b.m_nSemanas, CBusqueda::kTerminada);
        EXPECT_EQ(b.m_nNivel, c.nivel < 0 ? 0 : c.nivel);
        ASSERT_EQ(b.m_aResultados.size(), c.resultados);
        // A set drops repeats, so equal sizes prove that no player was picked twice.
        const std::set<uint16_t> distintos(b.m_aResultados.begin(), b.m_aResultados.end());
        EXPECT_EQ(distintos.size(), c.resultados);
        for (uint16_t id : b.m_aResultados)
            EXPECT_TRUE(id >= 300 && id < 340) << id;
    }
}

TEST_F(CPruebaBusquedas, PocosCandidatosEnOrdenDeTabla)
{
    // The players are inserted out of order on purpose. With fewer candidates than the cap, they
    // are all returned, in id order and not in order of insertion.
    for (uint32_t id : {305u, 301u, 303u})
        Jugador(id);
    Jugador(302, kIdEquipo);  // ours: never a result
    CBusquedaJugadores b = Secretario();
    b.m_nSemanas = 0;
    // Old results that the run must replace. If it appended, the comparison below would find six
    // entries and not three.
    b.m_aResultados = {9, 9, 9};
    b.Ejecutar();
    EXPECT_EQ(b.m_aResultados, (std::vector<uint16_t>{301, 303, 305}));
    // A run before the countdown ends does nothing.
    b.m_nSemanas = 2;
    b.m_aResultados.clear();
    b.Ejecutar();
    EXPECT_TRUE(b.m_aResultados.empty());
}

TEST_F(CPruebaBusquedas, CuentaAtras)
{
    Jugador(301);
    struct Caso {
        uint8_t antes, despues;
        bool ejecuta;
    };
    // 255 means idle and 0 means finished, and both stay put: taking one from 0 would wrap the
    // byte round to 255. From 3 the countdown just moves to 2; the step from 1 to 0 is the one
    // that runs the search and returns true.
    for (const Caso& c : {Caso{255, 255, false}, Caso{0, 0, false}, Caso{3, 2, false}, Caso{1, 0, true}}) {
        SCOPED_TRACE(static_cast<int>(c.antes));
        CBusquedaJugadores b = Secretario();
        b.m_nSemanas = c.antes;
        EXPECT_EQ(b.Avanzar(), c.ejecuta);
        EXPECT_EQ(b.m_nSemanas, c.despues);
        EXPECT_EQ(b.GetNumResultados(), c.ejecuta ? 1 : 0);
    }
}

TEST_F(CPruebaBusquedas, ResultadosCaducados)
{
    CJugador* sigue = Jugador(301);
    CJugador* fichado = Jugador(302);
    fichado->m_nEquipo = kIdEquipo;
    CJugador* contrato = Jugador(303);
    contrato->m_Contrato.m_nEquipo = kIdEquipo;
    CJugador* acordado = Jugador(304);
    acordado->m_nEquipoProximo = kIdEquipo;
    // Agreed contracts: one with the searching club (he goes), one with
    // another club (he stays in the list).
    CJugador* firmado = Jugador(305);
    firmado->m_pCesion = new CContratoFirmado();
    firmado->m_pCesion->m_nEquipo = kIdEquipo;
    CJugador* firmadoOtro = Jugador(306);
    firmadoOtro->m_pCesion = new CContratoFirmado();
    firmadoOtro->m_pCesion->m_nEquipo = kIdEquipo + 1;
    CBusquedaJugadores b = Secretario();
    // Of the seven ids, 302 already plays for us, 303 is under contract to us, 304 joins us next,
    // 305 has signed with us and 999 is not in the table. That leaves 301 and 306, in their old
    // order.
    b.m_aResultados = {301, 302, 303, 304, 305, 306, 999};
    b.m_nSemanas = 3;  // not finished: nothing is touched
    b.RefrescarResultados();
    EXPECT_EQ(b.GetNumResultados(), 7);
    b.m_nSemanas = 0;
    b.RefrescarResultados();
    ASSERT_EQ(b.GetNumResultados(), 2);
    EXPECT_EQ(b.GetResultado(0), sigue);
    EXPECT_EQ(b.GetResultado(1), firmadoOtro);
    // With two results left, index 2 is just past the end. It and -1 give null, so a caller can
    // ask without checking the count first.
    EXPECT_EQ(b.GetResultado(2), nullptr);
    EXPECT_EQ(b.GetResultado(-1), nullptr);
}

// ---- Youth scout -------------------------------------------------------------------------

class CPruebaOjeador : public CPruebaBusquedas {
protected:
    // A 17-year-old of the youth pool whose six strengths are given.
    CJugador* Juvenil(uint32_t id, std::vector<uint8_t> fuerzas, uint32_t equipo = CEquipo::kIdSegundaBolsa)
    {
        // The six values go in the order of m_abFuerzas, so entry 0 is goalkeeping, 1 dribbling
        // and 4 finishing. They are read without a size check, so a caller must pass at least six.
        // Jugador sets the age to 25, hence the change to 17 afterwards.
        CJugador* j = Jugador(id, equipo);
        Edad(*j, 17);
        j->m_nPortero = fuerzas[0];
        j->m_nRegate = fuerzas[1];
        j->m_nEntrada = fuerzas[2];
        j->m_nPase = fuerzas[3];
        j->m_nRemate = fuerzas[4];
        j->m_nTiro = fuerzas[5];
        return j;
    }
};

TEST_F(CPruebaOjeador, PruebaDelOjeador)
{
    // A strength counts when it is selected and no other is higher, so a tie is enough. This
    // player's 40 in goalkeeping equals his 40 in dribbling and he passes with either one
    // selected. The forward's best is 50 in finishing, so he fails until that is selected too.
    CJugador* portero = Juvenil(1, {40, 40, 20, 20, 20, 20});  // goalkeeping ties his best other
    CJugador* delantero = Juvenil(2, {10, 20, 20, 20, 50, 30});
    CJugador* mayor = Juvenil(3, {60, 10, 10, 10, 10, 10});
    Edad(*mayor, 19);
    CJugador* joven = Juvenil(4, {60, 10, 10, 10, 10, 10});
    Edad(*joven, 18);
    CJugador* fuera = Juvenil(5, {60, 10, 10, 10, 10, 10});
    fuera->m_nNacionalidad = 30;
    CJugador* nuestro = Juvenil(6, {60, 10, 10, 10, 10, 10}, kIdEquipo);

    CBusquedaJuveniles b(kIdEquipo);
    EXPECT_FALSE(b.CumpleCriterios(portero));  // no strength selected: nobody
    b.m_abFuerzas[0] = true;
    EXPECT_TRUE(b.CumpleCriterios(portero));
    EXPECT_FALSE(b.CumpleCriterios(delantero));
    EXPECT_FALSE(b.CumpleCriterios(mayor));
    EXPECT_TRUE(b.CumpleCriterios(joven));
    EXPECT_FALSE(b.CumpleCriterios(fuera));
    EXPECT_FALSE(b.CumpleCriterios(nuestro));
    EXPECT_FALSE(b.CumpleCriterios(nullptr));
    b.m_abFuerzas[4] = true;  // finishing as well
    EXPECT_TRUE(b.CumpleCriterios(delantero));
    b.m_abFuerzas[1] = true;  // dribbling: the goalkeeper's 40 ties his goalkeeping
    b.m_abFuerzas[0] = b.m_abFuerzas[4] = false;
    EXPECT_TRUE(b.CumpleCriterios(portero));

    // Without a searching club (id 0) the country is not asked.
    CBusquedaJuveniles cualquiera(0);
    cualquiera.m_abFuerzas[0] = true;
    EXPECT_TRUE(cualquiera.CumpleCriterios(fuera));

    // A league that allows no foreigners rejects whom its rule counts foreign,
    // even of the club's own country.
    Equipo().m_nPais = 45;
    fuera->m_nNacionalidad = 45;
    // Goalkeeping was switched off a few lines above and is this player's best strength, so it has
    // to be selected again. He passes first with the high limit; then the limit alone drops to 0,
    // which ties the refusal to the league's rule and not to his country.
    b.m_abFuerzas[0] = true;
    EXPECT_TRUE(b.CumpleCriterios(fuera));
    m_Liga.m_nLimite = 0;
    EXPECT_FALSE(b.CumpleCriterios(fuera));
}

TEST_F(CPruebaOjeador, EjecucionDelOjeador)
{
    // The low skills cover both sides of the limit of 15. His 50 in goalkeeping stays on top even
    // after the raises, so he goes on matching in each run.
    CJugador* a = Juvenil(301, {50, 3, 14, 15, 0, 20});
    CJugador* b2 = Juvenil(302, {50, 20, 20, 20, 20, 20});
    Juvenil(303, {50, 20, 20, 20, 20, 20});
    CJugador* noCumple = Juvenil(304, {5, 3, 20, 20, 20, 20});
    C::m_pListaEquipos->GetEquipo(CEquipo::kIdSegundaBolsa)->m_aCedidos.Anadir(b2->m_nId);  // out on loan: still his
    for (int nivel : {10, 4}) {
        SCOPED_TRACE(nivel);
        Personal(CBusquedaJuveniles::kTipoEmpleado, static_cast<uint8_t>(nivel));
        std::set<size_t> cuantos;
        // The outcome of a run is random, so forty runs collect the different result counts in a
        // set. Level 10 must have shown both 1 and 2; for level 4 the last element, the largest
        // count, must be 1, and runs that found nobody are allowed.
        for (int vez = 0; vez < 40; ++vez) {
            CBusquedaJuveniles s(kIdEquipo);
            s.m_abFuerzas[0] = true;
            s.m_nSemanas = 0;
            s.Ejecutar();
            EXPECT_EQ(s.m_nNivel, nivel);
            cuantos.insert(s.m_aResultados.size());
            for (uint16_t id : s.m_aResultados)
                EXPECT_TRUE(id >= 301 && id <= 303) << id;
        }
        // Level 10 keeps every match and then one or two of them; level 4
        // keeps 40 percent and one at most.
        if (nivel == 10)
            EXPECT_EQ(cuantos, (std::set<size_t>{1, 2}));
        else
            EXPECT_EQ(*cuantos.rbegin(), 1u);
    }
    // A kept youngster's skills below 15 are raised to 2 x (skill + 1); the
    // others stay, and a player who does not match is never touched.
    EXPECT_GE(a->m_nRegate, 8);
    EXPECT_EQ(a->m_nEntrada, 30);
    EXPECT_EQ(a->m_nPase, 15);
    EXPECT_GE(a->m_nRemate, 2);
    EXPECT_EQ(noCumple->m_nRegate, 3);
    EXPECT_EQ(noCumple->m_nPortero, 5);
}

TEST_F(CPruebaOjeador, SinNivelSinClubYBolsaVacia)
{
    CJugador* j = Juvenil(301, {50, 20, 20, 20, 20, 20}, kSinLiga);  // not in the youth pool
    CBusquedaJuveniles s(kIdEquipo);
    s.m_abFuerzas[0] = true;
    s.m_nSemanas = 0;
    // The youth pool owns nobody: the whole table is searched.
    Personal(CBusquedaJuveniles::kTipoEmpleado, 10);
    s.Ejecutar();
    EXPECT_EQ(s.m_aResultados, std::vector<uint16_t>{static_cast<uint16_t>(j->m_nId)});
    // No scout: level 0 keeps nobody.
    Oficina().SetEmpleado(CBusquedaJuveniles::kTipoEmpleado, nullptr);
    // The same search runs again with its earlier result still stored, so this also shows that a
    // run which finds nobody empties the list.
    s.Ejecutar();
    EXPECT_TRUE(s.m_aResultados.empty());
    // A search for a club that does not exist does not run.
    CBusquedaJuveniles huerfana(4444);
    huerfana.m_abFuerzas[0] = true;
    huerfana.m_nSemanas = 0;
    // The stored 7 is a marker: a run would have cleared or replaced it, so finding it intact
    // proves that Ejecutar left before touching the results.
    huerfana.m_aResultados = {7};
    huerfana.Ejecutar();
    EXPECT_EQ(huerfana.m_aResultados, std::vector<uint16_t>{7});
}

// ---- Streams -----------------------------------------------------------------------------

TEST_F(CPruebaBusquedas, FlujoSecretarioIdaYVuelta)
{
    // Neighbouring fields get different values where they can, so two of them swapped between
    // writing and reading would show up. The leagues are marked as 1005 and then 1002, and must
    // come back in ascending order.
    CBusquedaJugadores b(kIdEquipo);
    b.m_nNivel = 6;
    b.m_nSemanas = 4;
    b.m_aResultados = {11, 22, 33};
    b.m_nRangoEdad = 1;
    b.m_nRangoMedia = 2;
    b.m_nDemarcacion = 3;
    b.m_nPosicion = 8;
    b.m_nRangoPrecio = 9;
    b.m_bUltimoAno = true;
    b.MarcarCompeticion(1005, true);
    b.MarcarCompeticion(1002, true);
    b.m_bExtranjeros = true;
    b.m_nAtributo = 2;
    b.m_nIndiceRegion = 4;
    b.m_nRegion = 7;
    b.m_bFiltroNombre = true;
    b.SetNombre("Martinez");
    CFlujoMemoria f;
    ASSERT_TRUE(b.Escribir(f));
    // team 2, countdown 1, 4 + 3 x 2, six bytes, 4 + 2 x 5, seven bytes, 1 + 8
    EXPECT_EQ(f.Bytes().size(), 2u + 1 + 10 + 6 + 14 + 7 + 9);

    CBusquedaJugadores l;
    // Level and nationals are set beforehand to values the stream does not contain. If reading
    // left old data in place, the checks for 0 and false below would fail.
    l.m_nNivel = 9;
    l.m_bNacionales = true;  // every criterion is reset before reading
    CLectorPrueba lector(f.Bytes());
    ASSERT_TRUE(l.Leer(lector));
    EXPECT_EQ(l.m_nEquipo, kIdEquipo);
    EXPECT_EQ(l.m_nNivel, 0);
    EXPECT_EQ(l.m_nSemanas, 4);
    EXPECT_EQ(l.m_aResultados, b.m_aResultados);
    EXPECT_EQ(l.m_nRangoEdad, 1);
    EXPECT_EQ(l.m_nRangoMedia, 2);
    EXPECT_EQ(l.m_nDemarcacion, 3);
    EXPECT_EQ(l.m_nPosicion, 8);
    EXPECT_EQ(l.m_nRangoPrecio, 9);
    EXPECT_TRUE(l.m_bUltimoAno);
    ASSERT_EQ(l.m_aLigas.size(), 2u);
    EXPECT_EQ(l.m_aLigas[0].m_nCompeticion, 1002u);
    EXPECT_TRUE(l.CompeticionMarcada(1005));
    EXPECT_FALSE(l.CompeticionMarcada(1003));
    EXPECT_FALSE(l.m_bNacionales);
    EXPECT_TRUE(l.m_bExtranjeros);
    EXPECT_FALSE(l.m_bSinClub);
    EXPECT_EQ(l.m_nAtributo, 2);
    EXPECT_EQ(l.m_nIndiceRegion, 4);
    EXPECT_EQ(l.m_nRegion, 7);
    EXPECT_TRUE(l.m_bFiltroNombre);
    EXPECT_STREQ(l.m_szNombre, "Martinez");
    // Writing the loaded search again and comparing bytes also covers whatever the individual
    // checks above leave out.
    CFlujoMemoria otra;
    ASSERT_TRUE(l.Escribir(otra));
    EXPECT_EQ(otra.Bytes(), f.Bytes());

    // Every cut of the stream fails cleanly.
    CadaCorteFalla<CBusquedaJugadores>(f.Bytes());
}

TEST_F(CPruebaBusquedas, FlujoSecretarioCorrupto)
{
    // An impossible result count fails at once (no attempt to hold it).
    std::vector<uint8_t> enorme = {100, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    CLectorPrueba l1(enorme);
    CBusquedaJugadores b;
    EXPECT_FALSE(b.Leer(l1));

    // Leagues out of order are kept sorted; an unselected one is dropped; a
    // name of 20 bytes is cut to 16.
    std::vector<uint8_t> bytes = {100, 0, 255, 0, 0, 0, 0,   // team, idle, no results
                                  255, 255, 255, 255, 255, 0,  // bands, position, price, last year
                                  3, 0, 0, 0};                 // three leagues
    for (uint32_t id : {1009u, 1001u, 1004u}) {
        // Lowest byte first, the order the stream uses: 1009 is 0x3F1 and goes in as F1 03 00 00.
        // The flag that follows is 0 for 1004, so two of the three leagues remain.
        for (int k = 0; k < 4; ++k)
            bytes.push_back(static_cast<uint8_t>(id >> (8 * k)));
        bytes.push_back(id == 1004 ? 0 : 1);
    }
    // Three flags off, three criteria set to "any", the name filter on and a name length of 20.
    // The search that receives all this is the one whose previous read failed, so a failed read
    // must not spoil the next.
    for (uint8_t v : {0, 0, 0, 255, 255, 255, 1, 20})
        bytes.push_back(v);
    for (char c : std::string("ABCDEFGHIJKLMNOPQRST"))
        bytes.push_back(static_cast<uint8_t>(c));
    CLectorPrueba l2(bytes);
    ASSERT_TRUE(b.Leer(l2));
    ASSERT_EQ(b.m_aLigas.size(), 2u);
    EXPECT_EQ(b.m_aLigas[0].m_nCompeticion, 1001u);
    EXPECT_EQ(b.m_aLigas[1].m_nCompeticion, 1009u);
    EXPECT_STREQ(b.m_szNombre, "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(b.m_nSemanas, CBusqueda::kInactiva);
}

TEST_F(CPruebaBusquedas, FlujoOjeador)
{
    CBusquedaJuveniles b(kIdEquipo);
    b.m_nSemanas = 0;
    b.m_aResultados = {5};
    b.m_abFuerzas[1] = b.m_abFuerzas[5] = true;
    CFlujoMemoria f;
    ASSERT_TRUE(b.Escribir(f));
    // Fifteen bytes: the team, the countdown, a count of 1, its two-byte id and six flags of one
    // byte. The last byte is therefore strength 5, the one changed to 7 below.
    ASSERT_EQ(f.Bytes().size(), 2u + 1 + 4 + 2 + 6);
    std::vector<uint8_t> bytes = f.Bytes();
    bytes[bytes.size() - 1] = 7;  // any non-zero flag reads as set
    CLectorPrueba l(bytes);
    CBusquedaJuveniles r;
    ASSERT_TRUE(r.Leer(l));
    EXPECT_EQ(r.m_nEquipo, kIdEquipo);
    EXPECT_EQ(r.m_aResultados, std::vector<uint16_t>{5});
    for (int k = 0; k < CBusquedaJuveniles::kNumFuerzas; ++k)
        EXPECT_EQ(r.m_abFuerzas[k], k == 1 || k == 5) << k;
    CadaCorteFalla<CBusquedaJuveniles>(f.Bytes());
}

// ---- Captions, bands, regions and positions ------------------------------------------------

TEST(BusquedaTextos, RotulosDeLosCriterios)
{
    const char* edades[] = {"17-22", "23-26", "27-30", "31-33", "+33", "", ""};
    // Index 5 is one past the last band and the seventh pass asks for -1; both give an empty text
    // and not a null pointer.
    for (int i = 0; i < 7; ++i)
        EXPECT_STREQ(TextoRangoEdad(i == 6 ? -1 : i), edades[i]) << i;

    CBusquedaJugadores b;
    const char* medias[] = {"50-65", "66-70", "71-75", "76-80", "81-85", "86-90", "+90"};
    char texto[16];
    for (int banda = 0; banda < 7; ++banda) {
        b.m_nRangoMedia = static_cast<uint8_t>(banda);
        EXPECT_STREQ(b.TextoRangoMedia(texto, sizeof texto), medias[banda]) << banda;
    }
    b.m_nRangoMedia = CBusqueda::kCualquiera;
    EXPECT_STREQ(b.TextoRangoMedia(texto, sizeof texto), "");
    b.m_nRangoMedia = 3;
    // Three bytes leave room for two characters and the closing zero, so "76-80" is cut to "76"
    // and stays terminated.
    char corto[3];
    EXPECT_STREQ(b.TextoRangoMedia(corto, sizeof corto), "76");

    EXPECT_STREQ(TextoRangoPrecio(0), "2 - 15 m.");
    EXPECT_STREQ(TextoRangoPrecio(9), "Más de 2.000 m.");
    EXPECT_STREQ(TextoRangoPrecio(10), "");
    EXPECT_STREQ(TextoDemarcacion(0), "PORTERO");
    EXPECT_STREQ(TextoDemarcacion(4), "");
    EXPECT_STREQ(TextoRol(8), "ARIETE");
    EXPECT_STREQ(TextoRol(18), "");
}

TEST(BusquedaTextos, RangoDeMediaPorValor)
{
    struct Caso {
        int media;
        uint8_t banda;
    };
    CBusquedaJugadores b;
    // Turning a rating into a band clamps at both ends, unlike the match test: 40 gives band 0,
    // although a player rated 49 does not meet band 0. The 300 checks that clamping comes before
    // narrowing to a byte, where it would become 44 and land in band 0.
    for (const Caso& c : {Caso{40, 0}, Caso{65, 0}, Caso{66, 1}, Caso{70, 1}, Caso{71, 2}, Caso{90, 5},
                          Caso{91, 6}, Caso{103, 6}, Caso{300, 6}}) {
        b.SetRangoMedia(c.media);
        EXPECT_EQ(b.m_nRangoMedia, c.banda) << c.media;
    }
}

TEST(BusquedaTextos, MarcarLigas)
{
    CBusquedaJugadores b;
    // 1002 is marked twice and must be stored once, so five calls leave four leagues. Unmarking
    // 1005 then leaves three, and unmarking an absent id changes nothing.
    for (uint32_t id : {1010u, 1002u, 1020u, 1002u, 1005u})
        b.MarcarCompeticion(id, true);
    ASSERT_EQ(b.m_aLigas.size(), 4u);
    EXPECT_TRUE(std::is_sorted(b.m_aLigas.begin(), b.m_aLigas.end(),
                               [](const auto& x, const auto& y) { return x.m_nCompeticion < y.m_nCompeticion; }));
    b.MarcarCompeticion(1005, false);
    b.MarcarCompeticion(1999, false);  // not there: nothing
    EXPECT_EQ(b.m_aLigas.size(), 3u);
    EXPECT_FALSE(b.CompeticionMarcada(1005));
    EXPECT_TRUE(b.CompeticionMarcada(1020));
}

TEST(BusquedaTextos, Regiones)
{
    // The arguments are the index and then the region. A result of 0 means the list has ended,
    // which is how the loop at the end of this test knows when to stop.
    EXPECT_EQ(PaisDeRegion(0, 6), 4u);
    EXPECT_EQ(PaisDeRegion(1, 6), 0u);
    EXPECT_EQ(PaisDeRegion(256, 6), 4u);  // the low byte of the index
    EXPECT_EQ(PaisDeRegion(6, 0), 22u);
    EXPECT_EQ(PaisDeRegion(23, 1), 58u);
    EXPECT_EQ(PaisDeRegion(24, 1), 0u);
    EXPECT_EQ(PaisDeRegion(0, 8), 0u);
    EXPECT_TRUE(PaisEnRegion(22, 0));
    // The country too is taken by its low byte: 278 is 256 + 22 and counts as 22.
    EXPECT_TRUE(PaisEnRegion(22 + 256, 0));
    EXPECT_FALSE(PaisEnRegion(22, 1));
    EXPECT_FALSE(PaisEnRegion(0, 0));  // 0 ends every list, it is no country
    EXPECT_FALSE(PaisEnRegion(4, 8));
    // Every listed country belongs to its region and to no other.
    for (uint32_t r = 0; r < kNumRegiones; ++r)
        for (uint32_t n = 0; PaisDeRegion(n, r) != 0; ++n)
            for (uint32_t otra = 0; otra < kNumRegiones; ++otra)
                EXPECT_EQ(PaisEnRegion(PaisDeRegion(n, r), otra), otra == r) << r << " " << n;
}

TEST(BusquedaTextos, PosicionesCompatibles)
{
    struct Caso {
        int a, b;
        bool compatible;
    };
    // Compatibility works both ways, as 9 with 12 and 12 with 9 show. Equal values are compatible
    // even when they are outside the known roles, such as 19 with 19 or 0 with 0, while different
    // values with one outside are refused, negative ones included.
    for (const Caso& c : {Caso{9, 12, true}, Caso{12, 9, true}, Caso{1, 2, false}, Caso{1, 1, true},
                          Caso{1, 19, false}, Caso{19, 19, true}, Caso{0, 0, true}, Caso{0, 3, false},
                          Caso{2, 8, true}, Caso{2, 9, false}, Caso{18, 13, true}, Caso{18, 1, false},
                          Caso{-5, 2, false}})
        EXPECT_EQ(PosicionCompatible(c.a, c.b), c.compatible) << c.a << " " << c.b;
}

// ---- The club office's searches ---------------------------------------------------------

TEST_F(CPruebaBusquedas, LaOficinaAvanzaSusBusquedas)
{
    DarOficina();
    Jugador(301);
    // The argument picks the search: 0 for the secretary's, 1 for the youth scout's, and 2 matches
    // neither. The answer -1 means that nothing ran, whereas 0 or more is the number of players
    // found by a run that has just finished, so the two must not be confused.
    EXPECT_EQ(Oficina().AvanzarBusqueda(0), -1);  // no search yet
    EXPECT_EQ(Oficina().AvanzarBusqueda(1), -1);
    EXPECT_EQ(Oficina().AvanzarBusqueda(2), -1);
    // The search is copied to the heap because the office takes ownership and frees it when
    // another, or null, is set. Passing the address of a local would end in freeing memory that
    // was never allocated.
    auto* secretario = new CBusquedaJugadores(Secretario());
    secretario->m_nSemanas = 2;
    Oficina().SetBusquedaSecretario(secretario);
    auto* ojeador = new CBusquedaJuveniles(kIdEquipo);  // no strength: finds nobody
    ojeador->m_nSemanas = 1;
    Oficina().SetBusquedaJuveniles(ojeador);
    // The secretary's countdown goes from 2 to 1 here and from 1 to 0 on its second call, which
    // runs it and returns 1; the third finds it finished. The scout's call in between must leave
    // that countdown alone.
    EXPECT_EQ(Oficina().AvanzarBusqueda(0), -1);  // one week left
    EXPECT_EQ(Oficina().AvanzarBusqueda(1), 0);   // ran, nobody found
    EXPECT_EQ(Oficina().AvanzarBusqueda(0), 1);   // ran and found the rival's player
    EXPECT_EQ(Oficina().AvanzarBusqueda(0), -1);  // done: runs no more
    EXPECT_EQ(Oficina().m_pBusqueda->GetNumResultados(), 1);
    Oficina().SetBusquedaSecretario(nullptr);  // the old search is freed (the sanitizer checks)
    EXPECT_EQ(Oficina().m_pBusqueda, nullptr);
}

TEST_F(CPruebaBusquedas, LaOficinaGuardaSusBusquedas)
{
    DarOficina();
    // The two searches are left in different states, one still counting down and one finished with
    // a result, so that mixing them up in the stream would be noticed.
    auto* secretario = new CBusquedaJugadores(Secretario());
    secretario->m_nSemanas = 3;
    secretario->SetNombre("Ruiz");
    secretario->m_bFiltroNombre = true;
    Oficina().SetBusquedaSecretario(secretario);
    auto* ojeador = new CBusquedaJuveniles(kIdEquipo);
    ojeador->m_abFuerzas[2] = true;
    ojeador->m_aResultados = {44};
    ojeador->m_nSemanas = 0;
    Oficina().SetBusquedaJuveniles(ojeador);
    CFlujoMemoria f;
    ASSERT_TRUE(Oficina().Escribir(f));

    CHumanoEquipoClub leida;
    CLectorPrueba lector(f.Bytes());
    ASSERT_TRUE(leida.Leer(kIdEquipo, lector));
    ASSERT_NE(leida.m_pBusqueda, nullptr);
    ASSERT_NE(leida.m_pJuveniles, nullptr);
    EXPECT_EQ(leida.m_pBusqueda->m_nSemanas, 3);
    EXPECT_STREQ(leida.m_pBusqueda->m_szNombre, "Ruiz");
    EXPECT_TRUE(leida.m_pBusqueda->CompeticionMarcada(kLiga));
    EXPECT_TRUE(leida.m_pJuveniles->m_abFuerzas[2]);
    EXPECT_EQ(leida.m_pJuveniles->m_aResultados, std::vector<uint16_t>{44});
    CFlujoMemoria otra;
    ASSERT_TRUE(leida.Escribir(otra));
    EXPECT_EQ(otra.Bytes(), f.Bytes());

    // An office without searches reads none, even over one that had them.
    CHumanoEquipoClub vacia;
    CFlujoMemoria sin;
    ASSERT_TRUE(vacia.Escribir(sin));
    CLectorPrueba lector2(sin.Bytes());
    // The same office is read a second time while it still holds both searches, so reading has to
    // release them and set the pointers to null, not just skip what the stream lacks.
    ASSERT_TRUE(leida.Leer(kIdEquipo, lector2));
    EXPECT_EQ(leida.m_pBusqueda, nullptr);
    EXPECT_EQ(leida.m_pJuveniles, nullptr);
}

}  // namespace
