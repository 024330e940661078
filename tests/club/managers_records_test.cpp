// A manager's records after matches, from the squad and from transfers, and
// the season entries of his history.
#include <cfloat>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "club/humanoequipoclub.h"
#include "club/listamanagers.h"
#include "core/cesion.h"
#include "core/entrenador.h"
#include "core/jugador.h"
#include "core/listamanagers.h"
#include "core/partido.h"
#include "managers_comun.h"

namespace {

using C = CContextoJuego;

class CPruebaRecords : public CPruebaManagers {
protected:
    void SetUp() override
    {
        CPruebaManagers::SetUp();
        NuevoManager("A", 0);
    }
    void TearDown() override
    {
        C::m_pPartidoActual = nullptr;
        C::m_pCompeticionActual = nullptr;
        CPruebaManagers::TearDown();
    }
    CEstadisticasManager& Records() { return *Managers()[0].GetRecordsTemporada(); }

    // Plays a match of club 0 against the club `rival` (1 or 2) into the
    // season records: at home at club 0's stadium, else at the rival's.
    void Jugar(bool enCasa, int rival, uint8_t golesLocal, uint8_t golesVisitante, int asistencia)
    {
        m_Partido = CPartido();
        m_Partido.m_nLocal = static_cast<uint16_t>(enCasa ? kIds[0] : kIds[rival]);
        m_Partido.m_nVisitante = static_cast<uint16_t>(enCasa ? kIds[rival] : kIds[0]);
        m_Partido.m_nEstadio = static_cast<uint16_t>(enCasa ? kIds[0] : kIds[rival]);
        m_Partido.m_nGolesLocal = golesLocal;
        m_Partido.m_nGolesVisitante = golesVisitante;
        m_Partido.m_nAforo = 30000;
        m_Partido.m_nAsistencia = asistencia;
        C::m_pPartidoActual = &m_Partido;
        Records().ActualizarPartido(Equipo(0));
    }

    CPartido m_Partido;
};

std::string Marcador(const CRecordManager<CMarcador>& r)
{
    return std::to_string(r.m_Valor.m_nLocal) + "-" + std::to_string(r.m_Valor.m_nVisitante);
}

// Matches one after the other, with the records expected after each.
TEST_F(CPruebaRecords, AsistenciasYResultadosPartidoAPartido)
{
    struct Caso {
        const char* nombre;
        bool enCasa;
        int rival;
        uint8_t gl, gv;
        int asistencia;  // percent of 30,000
        uint32_t partidosCasa, maxima, minima, media;
        int rivalMaxima, rivalMinima;  // club index of the opponent of each record
        const char* victoriaLocal;
        const char* derrotaLocal;
        const char* victoriaVisitante;
        const char* derrotaVisitante;
    };
    const Caso casos[] = {
        {"first home match sets the three attendances", true, 1, 5, 1, 80, 1, 24000, 24000, 24000, 1, 1,
         "5-1", "0-0", "0-0", "0-0"},
        {"a 4-0 does not replace a 5-1", true, 2, 4, 0, 50, 2, 24000, 15000, 19500, 1, 2, "5-1", "0-0", "0-0",
         "0-0"},
        {"a draw changes no result record", true, 1, 2, 2, 100, 3, 30000, 15000, 23000, 1, 2, "5-1", "0-0",
         "0-0", "0-0"},
        {"an away match counts no attendance", false, 1, 1, 3, 90, 3, 30000, 15000, 23000, 1, 2, "5-1", "0-0",
         "1-3", "0-0"},
        {"away: 0-2 has the same difference and fewer away goals", false, 2, 0, 2, 90, 3, 30000, 15000, 23000,
         1, 2, "5-1", "0-0", "1-3", "0-0"},
        {"away defeat", false, 2, 4, 1, 10, 3, 30000, 15000, 23000, 1, 2, "5-1", "0-0", "1-3", "4-1"},
        {"home defeat", true, 2, 0, 2, 10, 4, 30000, 3000, 18000, 1, 2, "5-1", "0-2", "1-3", "4-1"},
        {"a 6-2 replaces the 5-1 (more goals, same difference)", true, 1, 6, 2, 10, 5, 30000, 3000, 15000, 1, 2,
         "6-2", "0-2", "1-3", "4-1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Jugar(c.enCasa, c.rival, c.gl, c.gv, c.asistencia);
        const CEstadisticasManager& r = Records();
        EXPECT_EQ(r.m_nPartidosCasa, c.partidosCasa);
        EXPECT_EQ(r.m_AsistenciaMaxima.m_Valor, c.maxima);
        EXPECT_EQ(r.m_AsistenciaMinima.m_Valor, c.minima);
        EXPECT_EQ(r.m_AsistenciaMedia.m_Valor, c.media);
        EXPECT_EQ(r.m_AsistenciaMaxima.m_Marca.m_pOtro, &Equipo(c.rivalMaxima));
        EXPECT_EQ(r.m_AsistenciaMinima.m_Marca.m_pOtro, &Equipo(c.rivalMinima));
        EXPECT_EQ(r.m_AsistenciaMaxima.m_Marca.m_pEquipo, &Equipo(0));
        EXPECT_EQ(Marcador(r.m_VictoriaLocal), c.victoriaLocal);
        EXPECT_EQ(Marcador(r.m_DerrotaLocal), c.derrotaLocal);
        EXPECT_EQ(Marcador(r.m_VictoriaVisitante), c.victoriaVisitante);
        EXPECT_EQ(Marcador(r.m_DerrotaVisitante), c.derrotaVisitante);
    }
    // Each result record names the opponent of the match that set it.
    EXPECT_EQ(Records().m_VictoriaLocal.m_Marca.m_pOtro, &Equipo(1));
    EXPECT_EQ(Records().m_DerrotaVisitante.m_Marca.m_pOtro, &Equipo(2));
    EXPECT_EQ(Records().m_VictoriaVisitante.m_Marca.m_pOtro, &Equipo(1));
}

TEST_F(CPruebaRecords, SinPartidoActualNoCambiaNada)
{
    C::m_pPartidoActual = nullptr;
    Records().ActualizarPartido(Equipo(0));
    EXPECT_EQ(Records().m_nPartidosCasa, 0u);
    EXPECT_EQ(Records().m_AsistenciaMinima.m_Valor, 100000000u);
}

// A final at a neutral ground lost as the home side of the fixture is an
// away defeat, not an away win; a derby won as the away side at the ground
// both clubs share is a home win.
TEST_F(CPruebaRecords, ElResultadoSeJuzgaPorLosGolesDelEquipo)
{
    struct Caso {
        const char* nombre;
        bool local;       // club 0 is the home side of the fixture
        uint32_t estadio; // the ground of the match
        uint8_t gl, gv;
        const char* victoriaLocal;
        const char* derrotaLocal;
        const char* victoriaVisitante;
        const char* derrotaVisitante;
        uint32_t partidosCasa;
    };
    const Caso casos[] = {
        {"final lost 0-3 at a neutral ground", true, 999, 0, 3, "0-0", "0-0", "0-0", "0-3", 0},
        {"final won 2-0 at a neutral ground", true, 999, 2, 0, "0-0", "0-0", "2-0", "0-0", 0},
        {"derby won 1-3 as visitor at the shared ground", false, kIds[0], 1, 3, "1-3", "0-0", "0-0", "0-0", 1},
        {"derby lost 4-0 as visitor at the shared ground", false, kIds[0], 4, 0, "0-0", "4-0", "0-0", "0-0", 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Records().Iniciar();
        m_Partido = CPartido();
        m_Partido.m_nLocal = static_cast<uint16_t>(c.local ? kIds[0] : kIds[1]);
        m_Partido.m_nVisitante = static_cast<uint16_t>(c.local ? kIds[1] : kIds[0]);
        m_Partido.m_nEstadio = static_cast<uint16_t>(c.estadio);
        m_Partido.m_nGolesLocal = c.gl;
        m_Partido.m_nGolesVisitante = c.gv;
        m_Partido.m_nAforo = 30000;
        m_Partido.m_nAsistencia = 50;
        C::m_pPartidoActual = &m_Partido;
        Records().ActualizarPartido(Equipo(0));
        const CEstadisticasManager& r = Records();
        EXPECT_EQ(Marcador(r.m_VictoriaLocal), c.victoriaLocal);
        EXPECT_EQ(Marcador(r.m_DerrotaLocal), c.derrotaLocal);
        EXPECT_EQ(Marcador(r.m_VictoriaVisitante), c.victoriaVisitante);
        EXPECT_EQ(Marcador(r.m_DerrotaVisitante), c.derrotaVisitante);
        EXPECT_EQ(r.m_nPartidosCasa, c.partidosCasa);
    }
}

TEST_F(CPruebaRecords, GolesYResultadosDeLaLiga)
{
    CCompeticionManagers liga(1001, true);
    CCompeticionManagers copa(3000, false);
    liga.m_aEquipos[kIds[0]] = {10, 6, 3, 1, 20, 9, 0};
    copa.m_aEquipos[kIds[0]] = {2, 2, 0, 0, 5, 0, 0};
    liga.Anadir();
    copa.Anadir();
    Equipo(0).m_nCompeticion = 1001;
    struct Caso {
        CCompeticion* actual;
        bool enCasa;
        uint8_t gl, gv;
        uint32_t favor, contra;
    };
    const Caso casos[] = {
        {&liga, true, 3, 1, 3, 1},   // league, at home
        {&liga, false, 2, 0, 3, 3},  // league, away: 0 for, 2 against
        {&copa, true, 4, 0, 3, 3},   // a cup match is not counted
        {nullptr, true, 1, 0, 3, 3}, // nor a match outside the day passes
    };
    for (const Caso& c : casos) {
        C::m_pCompeticionActual = c.actual;
        Jugar(c.enCasa, 1, c.gl, c.gv, 50);
        EXPECT_EQ(Records().m_GolesFavorLiga.m_Valor, c.favor);
        EXPECT_EQ(Records().m_GolesContraLiga.m_Valor, c.contra);
    }
    // Wins, defeats and draws are the league's own counts for the club.
    EXPECT_EQ(Records().m_VictoriasLiga.m_Valor, 6u);
    EXPECT_EQ(Records().m_EmpatesLiga.m_Valor, 3u);
    EXPECT_EQ(Records().m_DerrotasLiga.m_Valor, 1u);
    EXPECT_EQ(Records().m_VictoriasLiga.m_Marca.m_pEquipo, &Equipo(0));
    EXPECT_EQ(Records().m_VictoriasLiga.m_Marca.m_nAno, 2000u);
}

TEST_F(CPruebaRecords, IngresosYGastosDeLasSemanasPasadas)
{
    ASSERT_TRUE(PrepararOficinaClub(Equipo(0), 0));
    CHumanoEquipoClub& oficina = *OficinaClub(Equipo(0));
    for (CBalanceSemanal& b : oficina.m_aBalances)
        b.Limpiar();
    oficina.m_aBalances[0].m_fVentas = 100.0f;
    oficina.m_aBalances[0].m_fMultas = 30.0f;
    oficina.m_aBalances[1].m_fVentas = 50.0f;
    oficina.m_aBalances[1].m_fMultas = 200.0f;
    oficina.m_aBalances[2].m_fVentas = 1000.0f;  // the current week: not yet counted
    EXPECT_EQ(Records().m_Saldo.m_Valor, -FLT_MAX) << "no match yet this season";
    struct Caso {
        uint32_t semana;
        float ingresos, gastos;
    };
    const Caso casos[] = {{0, 0.0f, 0.0f}, {1, 100.0f, 30.0f}, {2, 150.0f, 230.0f}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.semana);
        C::m_nSemana = c.semana;
        Jugar(false, 1, 0, 0, 0);
        EXPECT_FLOAT_EQ(Records().m_Ingresos.m_Valor, c.ingresos);
        EXPECT_FLOAT_EQ(Records().m_Gastos.m_Valor, c.gastos);
        EXPECT_FLOAT_EQ(Records().m_Saldo.m_Valor, c.ingresos - c.gastos);
        EXPECT_EQ(Records().m_Saldo.m_Marca.m_pEquipo, &Equipo(0));
    }
    C::m_nSemana = 0;
}

// The best eleven from a squad of players given by their six position codes.
TEST_F(CPruebaRecords, OnceIdeal)
{
    struct Jugador {
        const char* nombre;
        int media;
        std::vector<uint8_t> posiciones;
    };
    struct Caso {
        const char* nombre;
        std::vector<Jugador> plantilla;
        std::vector<std::string> once;  // the 11 names expected ("" empty)
    };
    const Caso casos[] = {
        {"one player per position code",
         {{"P", 60, {0}}, {"D1", 60, {1}}, {"D2", 60, {2}}, {"D3", 60, {3}}, {"D4", 60, {4}}, {"M9", 60, {9}},
          {"M10", 60, {10}}, {"M6", 60, {6}}, {"M8", 60, {8}}, {"F12", 60, {12}}, {"F11", 60, {11}}},
         {"P", "D1", "D2", "D3", "D4", "M9", "M10", "M6", "M8", "F12", "F11"}},
        // The zeros of the candidate rows are code 0 as well: goalkeepers left
        // over fill the first empty entries whose rows hold a 0, best first.
        {"the better rated keeps the entry, the others fill empty rows",
         {{"Malo", 50, {0}}, {"Bueno", 80, {0}}, {"Medio", 65, {0}}},
         {"Bueno", "Medio", "Malo", "", "", "", "", "", "", "", ""}},
        {"a code 6 player beaten at entry 7 takes entry 5",
         {{"Siete", 80, {7}}, {"Seis", 70, {6}}},
         {"", "", "", "", "", "Seis", "", "Siete", "", "", ""}},
        {"a player is stored once, by his first fitting code",
         {{"Doble", 70, {3, 4}}},
         {"", "", "", "Doble", "", "", "", "", "", "", ""}},
        {"a later position byte counts too", {{"Lat", 60, {98, 16}}, {"Int", 75, {98, 17}}},
         {"", "", "", "", "", "", "Int", "", "", "Lat", ""}},
        {"an empty entry takes the best player left whose codes fit its row",
         {{"Top", 90, {11}}, {"Sub", 70, {11}}, {"Sub2", 75, {11}}},
         {"", "", "Sub2", "", "", "", "", "", "Sub", "", "Top"}},
        {"codes 18 and above are no position", {{"Nadie", 90, {18, 40, 98}}},
         {"", "", "", "", "", "", "", "", "", "", ""}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Records().Iniciar();
        Equipo(0).m_aPlantilla.RemoveAll();
        std::vector<std::unique_ptr<CJugador>> jugadores;
        std::vector<std::string> nombres;
        for (const Jugador& j : c.plantilla) {
            auto p = std::make_unique<CJugador>();
            nombres.emplace_back(j.nombre);
            std::memset(p->m_aPosiciones, CJugador::kPosicionVacia, sizeof p->m_aPosiciones);
            for (std::size_t k = 0; k < j.posiciones.size(); ++k)
                p->m_aPosiciones[k] = j.posiciones[k];
            p->m_nVelocidad = p->m_nResistencia = p->m_nAgresividad = p->m_nCalidad = static_cast<uint8_t>(j.media);
            p->m_nDemarcacion = 2;
            p->m_nNacionalidad = 22;
            p->m_nPie = static_cast<uint8_t>(j.media % 3);  // 70 left-footed, 50, 65 and 80 both, 60 right
            Equipo(0).m_aPlantilla.Anadir(p.get());
            jugadores.push_back(std::move(p));
        }
        // Short names point at texts that outlive the players' records.
        for (std::size_t i = 0; i < jugadores.size(); ++i)
            jugadores[i]->m_pszNombre = nombres[i].data();
        Records().IniciarRegistro(Equipo(0));
        for (int e = 0; e < CEstadisticasManager::kNumOnce; ++e) {
            const COnceManager& o = Records().m_aOnce[e];
            EXPECT_EQ(std::string(o.m_szNombre), c.once[static_cast<std::size_t>(e)]) << "entry " << e;
            // What an entry keeps of the player stored there.
            for (const Jugador& j : c.plantilla)
                if (std::string(o.m_szNombre) == j.nombre) {
                    EXPECT_EQ(o.m_nValoracion, static_cast<uint32_t>(j.media));
                    EXPECT_EQ(o.m_nDemarcacion, 2u);
                    EXPECT_EQ(o.m_nNacionalidad, 22u);
                    EXPECT_EQ(o.m_nExtendido, j.media % 3 == 1 ? 1u : 0u);  // left-footed only
                }
        }
        for (auto& p : jugadores)
            p->m_pszNombre = nullptr;
        Equipo(0).m_aPlantilla.RemoveAll();
    }
}

TEST_F(CPruebaRecords, FichajeYVentaMasCaros)
{
    CJugador j;
    j.m_nEquipo = static_cast<uint16_t>(kIds[1]);  // he plays for club 1 ...
    auto* acordado = new CContratoFirmado;
    acordado->m_nEquipo = static_cast<uint16_t>(kIds[0]);  // ... and has agreed to join club 0
    j.m_pCesion = acordado;
    struct Caso {
        float traspaso;
        float fichaje;
    };
    const Caso casos[] = {{5.0e8f, 5.0e8f}, {3.0e8f, 5.0e8f}, {5.0e8f, 5.0e8f}, {7.0e8f, 7.0e8f}};
    for (const Caso& c : casos) {
        acordado->m_fTraspaso = c.traspaso;
        Records().RegistrarFichaje(j);
        Records().RegistrarVenta(j);
        EXPECT_EQ(Records().m_FichajeMasCaro.m_Valor, c.fichaje);
        EXPECT_EQ(Records().m_VentaMasCara.m_Valor, c.fichaje);
    }
    EXPECT_EQ(Records().m_FichajeMasCaro.m_Marca.m_pEquipo, &Equipo(0)) << "the buyer";
    EXPECT_EQ(Records().m_FichajeMasCaro.m_Marca.m_pOtro, &Equipo(1)) << "the seller";
    EXPECT_EQ(Records().m_VentaMasCara.m_Marca.m_pEquipo, &Equipo(1)) << "the seller";
    EXPECT_EQ(Records().m_VentaMasCara.m_Marca.m_pOtro, &Equipo(0)) << "the buyer";
    EXPECT_EQ(Records().m_VentaMasCara.m_Marca.m_nAno, 2000u);

    // A player without an agreed contract has no fee: nothing changes.
    CJugador libre;
    Records().RegistrarFichaje(libre);
    EXPECT_EQ(Records().m_FichajeMasCaro.m_Valor, 7.0e8f);
}

// The season entry written when a job ends: the club, its standing and its
// results in every competition it entered.
TEST_F(CPruebaRecords, TemporadaDelHistorial)
{
    CCompeticionManagers liga(1001, true);
    CCompeticionManagers europa(5000, false);
    CCompeticionManagers copa(3000, false);
    CCompeticionManagers ajena(2000, true);
    liga.m_aEquipos[kIds[0]] = {30, 18, 6, 6, 55, 30, 2};
    liga.m_Primera = CNXDate(27, 8, 2000);
    europa.m_aEquipos[kIds[0]] = {7, 4, 1, 2, 12, 8, 3};
    europa.m_Primera = CNXDate(12, 7, 1999);  // a qualifying round of the summer before
    copa.m_aEquipos[kIds[0]] = {6, 6, 0, 0, 14, 2, 0};
    copa.m_nCampeon = static_cast<uint16_t>(kIds[0]);
    ajena.m_aEquipos[kIds[1]] = {};
    for (CCompeticionManagers* c : {&liga, &europa, &copa, &ajena})
        c->Anadir();
    liga.m_posiciones[kIds[0]] = 3;
    Equipo(0).m_nCompeticion = 1001;
    Equipo(0).m_bLiga = 1;
    Equipo(0).m_nNivel = 4;
    CManager& m = Managers()[0];
    m.m_nConfianzaDirectiva = 64;
    m.m_nConfianzaPublico = 33;
    m.m_aBytes[1] = 7;

    struct Caso {
        const char* nombre;
        bool despido;
        bool objetivoCumplido;
        uint8_t objetivo;
    };
    const Caso casos[] = {
        {"objective met", false, true, 1},
        {"objective missed", false, false, 0},
        {"a dismissal never counts the objective", true, true, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        liga.m_bObjetivoCumplido = c.objetivoCumplido;
        m.m_fCompras = 4.0e8f;
        m.m_fVentas = 1.5e8f;
        const int antes = m.GetNumTemporadas();
        if (c.despido)
            m.AnotarDespido();
        else
            m.AnotarTemporada();
        ASSERT_EQ(m.GetNumTemporadas(), antes + 1);
        CTemporadaManager t;
        ASSERT_TRUE(m.GetTemporada(antes, t));
        EXPECT_EQ(t.m_nAno, 1999) << "the earliest first match date of his competitions";
        EXPECT_EQ(t.m_nEquipo, kIds[0]);
        EXPECT_EQ(t.m_nCompeticion, 1001);
        EXPECT_EQ(t.m_nNivel, 4);
        EXPECT_EQ(t.m_nPosicionLiga, 3);
        EXPECT_EQ(t.m_bObjetivo, c.objetivo);
        EXPECT_EQ(t.m_nConfianzaDirectiva, 64);
        EXPECT_EQ(t.m_nConfianzaPublico, 33);
        EXPECT_EQ(t.m_aBytes[1], 7);
        EXPECT_EQ(t.m_fCompras, 4.0e8f);
        EXPECT_EQ(t.m_fVentas, 1.5e8f);
        // The money went with the job's entry: the next job's counts from nothing (its row said
        // the career's whole money as that season's).
        EXPECT_EQ(m.m_fCompras, 0.0f);
        EXPECT_EQ(m.m_fVentas, 0.0f);
        ASSERT_EQ(t.m_aCompeticiones.GetNum(), 3) << "the competitions he entered, by id";
        EXPECT_EQ(t.m_aCompeticiones[0].m_nCompeticion, 1001);
        EXPECT_EQ(t.m_aCompeticiones[1].m_nCompeticion, 3000);
        EXPECT_EQ(t.m_aCompeticiones[2].m_nCompeticion, 5000);
        const CCompeticionTemporada& l = *t.BuscarCompeticion(1001);
        EXPECT_EQ(l.m_nParticipacion, 1);
        EXPECT_EQ(l.m_nJugados, 30);
        EXPECT_EQ(l.m_nGanados, 18);
        EXPECT_EQ(l.m_nEmpatados, 6);
        EXPECT_EQ(l.m_nGolesFavor, 55);
        EXPECT_EQ(l.m_nGolesContra, 30);
        EXPECT_EQ(l.m_nNivelObjetivo, 2);
        EXPECT_EQ(t.BuscarCompeticion(3000)->m_nParticipacion, 2) << "champion";
        EXPECT_EQ(t.BuscarCompeticion(2000), nullptr) << "not an entrant";
    }

    // A computer-run club never counts its objective; a manager without a
    // club records nothing.
    delete Equipo(0).m_pOficina;
    Equipo(0).m_pOficina = nullptr;
    m.AnotarTemporada();
    EXPECT_EQ(m.m_aTemporadas[m.GetNumTemporadas() - 1]->m_bObjetivo, 0);
    const int n = m.GetNumTemporadas();
    m.m_nEquipo = CManager::kSinEquipo;
    m.AnotarTemporada();
    EXPECT_EQ(m.GetNumTemporadas(), n);
}

// A manager who leaves his club at a season's change (a job offer taken, a renewal turned down)
// leaves it with the season just played: its year, its final place, its results and its objective,
// kept on the season's last day before the competitions emptied their tables. The entry said the new season's
// year, with no place and no match. A club whose season was not kept, and any club once the
// change is over, records the season under way.
TEST_F(CPruebaRecords, LeavingAtTheSeasonsChangeRecordsTheSeasonJustPlayed)
{
    CCompeticionManagers liga(1001, true);
    liga.m_aEquipos[kIds[0]] = {34, 15, 9, 10, 48, 41, 1};
    liga.m_aEquipos[kIds[1]] = {34, 8, 8, 18, 30, 52, 4};
    liga.m_Primera = CNXDate(27, 8, 2000);
    liga.Anadir();
    liga.m_posiciones[kIds[0]] = 4;
    for (int i : {0, 1}) {
        Equipo(i).m_nCompeticion = 1001;
        Equipo(i).m_bLiga = 1;
    }
    CManager& m = Managers()[0];
    m.m_fVentas = 5.7e7f;
    *CContextoJuego::m_pFechaActual = CNXDate(24, 6, 2001);  // the season's last day
    liga.m_bObjetivoCumplido = true;
    AnotarTemporadasAcabadas();
    ASSERT_NE(TemporadaAcabada(kIds[0]), nullptr);
    EXPECT_EQ(TemporadaAcabada(kIds[1]), nullptr) << "club 1 has no manager";

    // The change: the league starts its next season, its table and figures empty.
    *CContextoJuego::m_pFechaActual = CNXDate(1, 8, 2001);
    liga.m_aEquipos[kIds[0]] = {};
    liga.m_Primera = CNXDate(26, 8, 2001);
    liga.m_posiciones[kIds[0]] = 0;
    liga.m_bObjetivoCumplido = false;  // the new season's empty table, judged as it stands
    m.AnotarDespido();
    ASSERT_EQ(m.GetNumTemporadas(), 1);
    CTemporadaManager t;
    ASSERT_TRUE(m.GetTemporada(0, t));
    EXPECT_EQ(t.m_nAno, 2000) << "the season he coached";
    EXPECT_EQ(t.m_nEquipo, kIds[0]);
    EXPECT_EQ(t.m_nPosicionLiga, 4);
    ASSERT_NE(t.BuscarCompeticion(1001), nullptr);
    EXPECT_EQ(t.BuscarCompeticion(1001)->m_nJugados, 34);
    EXPECT_EQ(t.BuscarCompeticion(1001)->m_nGolesFavor, 48);
    EXPECT_EQ(t.m_bObjetivo, 1) << "the season was played out and its objective met on its last day";
    EXPECT_EQ(t.m_fVentas, 5.7e7f) << "the season's sales";

    // Another manager's club, whose season was not kept: the season under way.
    CManager& otro = NuevoManager("B", 1);
    otro.AnotarTemporada();
    ASSERT_TRUE(otro.GetTemporada(0, t));
    EXPECT_EQ(t.m_nAno, 2001);
    EXPECT_EQ(t.BuscarCompeticion(1001)->m_nJugados, 34);

    // Once the change is over the kept seasons are gone, and the new season's money counts from
    // nothing: a later job's end is its own season's.
    OlvidarTemporadasAcabadas();
    Managers()[1].m_fCompras = 2.0e7f;
    EmpezarTemporadaManagers();
    EXPECT_EQ(Managers()[1].m_fCompras, 0.0f);
    EXPECT_EQ(TemporadaAcabada(kIds[0]), nullptr);
    Managers()[0].AnotarTemporada();
    ASSERT_TRUE(Managers()[0].GetTemporada(1, t));
    EXPECT_EQ(t.m_nAno, 2001);
    EXPECT_EQ(t.m_nPosicionLiga, 0);
    EXPECT_EQ(t.BuscarCompeticion(1001)->m_nJugados, 0);
}

// A manager who stays at his club through the season's change gets the season just played in his
// history once the change's offers are settled, as a manager who leaves gets it: his history held
// only the clubs he had left, and a season played out at the club he still runs (a second place, a
// cup) was gone from it and from its totals. A kept season is only his own: another manager now at
// that club does not take it.
TEST_F(CPruebaRecords, QuienSigueEnSuClubGuardaLaTemporadaJugada)
{
    CCompeticionManagers liga(1001, true);
    liga.m_aEquipos[kIds[0]] = {34, 15, 9, 10, 48, 41, 1};
    liga.m_aEquipos[kIds[1]] = {34, 8, 8, 18, 30, 52, 4};
    liga.m_Primera = CNXDate(27, 8, 2000);
    liga.Anadir();
    liga.m_posiciones[kIds[0]] = 2;
    liga.m_posiciones[kIds[1]] = 15;
    for (int i : {0, 1}) {
        Equipo(i).m_nCompeticion = 1001;
        Equipo(i).m_bLiga = 1;
    }
    NuevoManager("B", 1);
    *CContextoJuego::m_pFechaActual = CNXDate(24, 6, 2001);
    AnotarTemporadasAcabadas();

    // The change: the league's next season, its table empty; club 1's manager is another man now.
    *CContextoJuego::m_pFechaActual = CNXDate(1, 8, 2001);
    liga.m_aEquipos[kIds[0]] = {};
    liga.m_Primera = CNXDate(26, 8, 2001);
    liga.m_posiciones[kIds[0]] = 0;
    std::strcpy(Managers()[1].m_szNombre, "C");
    AnotarTemporadasSeguidas();
    OlvidarTemporadasAcabadas();

    CManager& m = Managers()[0];
    ASSERT_EQ(m.GetNumTemporadas(), 1);
    CTemporadaManager t;
    ASSERT_TRUE(m.GetTemporada(0, t));
    EXPECT_EQ(t.m_nAno, 2000);
    EXPECT_EQ(t.m_nEquipo, kIds[0]);
    EXPECT_EQ(t.m_nPosicionLiga, 2);
    ASSERT_NE(t.BuscarCompeticion(1001), nullptr);
    EXPECT_EQ(t.BuscarCompeticion(1001)->m_nJugados, 34);
    EXPECT_EQ(Managers()[1].GetNumTemporadas(), 0) << "B's season is not C's";

    // The next change without a kept season (a game loaded inside it) adds nothing.
    AnotarTemporadasSeguidas();
    EXPECT_EQ(m.GetNumTemporadas(), 1);
}

// The objective of a job's last season: as the season's last day judged it when the job ends at the
// change, never met when it ends inside a season. A job that ran out after a season met read "NO".
TEST_F(CPruebaRecords, ObjetivoDelUltimoAnoDelPuesto)
{
    CCompeticionManagers liga(1001, true);
    liga.m_aEquipos[kIds[0]] = {34, 12, 12, 10, 40, 38, 2};
    liga.Anadir();
    Equipo(0).m_nCompeticion = 1001;
    Equipo(0).m_bLiga = 1;
    struct Caso {
        const char* nombre;
        bool guardada;      // the season kept on its last day (the job ends at the change)
        bool cumplido;      // the objective as that day judged it
        uint8_t objetivo;   // the entry's
    };
    const Caso casos[] = {
        {"met, job ended at the change", true, true, 1},
        {"missed, job ended at the change", true, false, 0},
        {"met so far, dismissed inside the season", false, true, 0},
    };
    CManager& m = Managers()[0];
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        liga.m_bObjetivoCumplido = c.cumplido;
        if (c.guardada)
            AnotarTemporadasAcabadas();
        // Whatever the competition answers afterwards (the change's new table) does not count.
        liga.m_bObjetivoCumplido = !c.cumplido;
        const int antes = m.GetNumTemporadas();
        m.AnotarDespido();
        OlvidarTemporadasAcabadas();
        ASSERT_EQ(m.GetNumTemporadas(), antes + 1);
        EXPECT_EQ(m.m_aTemporadas[antes]->m_bObjetivo, c.objetivo);
    }
}

// The club dismisses the coach record of its human manager: the job goes into
// his history before the office goes.
TEST_F(CPruebaRecords, ElDespidoDelEntrenadorQuedaEnElHistorial)
{
    CEntrenador e;
    e.m_nEquipo = static_cast<int16_t>(kIds[0]);
    Equipo(0).m_pEntrenador = &e;
    Managers()[0].m_pEntrenador = &e;
    e.DespedirManager(&Equipo(0));
    const CManager& m = Managers()[0];
    ASSERT_EQ(m.GetNumTemporadas(), 1);
    EXPECT_EQ(m.m_aTemporadas[0]->m_nEquipo, kIds[0]);
    EXPECT_EQ(m.m_aTemporadas[0]->m_bObjetivo, 0);
    EXPECT_EQ(m.m_nEquipo, CManager::kSinEquipo);
    EXPECT_EQ(Equipo(0).m_pOficina, nullptr);
    Equipo(0).m_pEntrenador = nullptr;
    Managers()[0].m_pEntrenador = nullptr;
}

}  // namespace

namespace {

// The club office passes the team's season steps and matches to its
// manager's records.
TEST_F(CPruebaRecords, LaOficinaLlevaLosRecordsDelManager)
{
    ASSERT_TRUE(PrepararOficinaClub(Equipo(0), 0));
    CHumanoEquipo& oficina = *Equipo(0).m_pOficina;
    CManager& m = Managers()[0];
    CJugador portero;
    char nombre[] = "Zamora";
    portero.m_pszNombre = nombre;
    std::memset(portero.m_aPosiciones, CJugador::kPosicionVacia, sizeof portero.m_aPosiciones);
    portero.m_aPosiciones[0] = 0;
    portero.m_nCalidad = 40;
    Equipo(0).m_aPlantilla.Anadir(&portero);

    m.GetRecordsTemporada()->m_nPartidosCasa = 5;
    m.GetRecordsTotales()->m_nPartidosCasa = 6;
    oficina.IniciarRecordsManager(Equipo(0), false);
    EXPECT_EQ(m.GetRecordsTemporada()->m_nPartidosCasa, 5u) << "the overall block only";
    EXPECT_EQ(m.GetRecordsTotales()->m_nPartidosCasa, 0u);
    oficina.IniciarRecordsManager(Equipo(0), true);
    EXPECT_EQ(m.GetRecordsTemporada()->m_nPartidosCasa, 0u);
    EXPECT_STREQ(m.GetRecordsTemporada()->m_aOnce[0].m_szNombre, "Zamora");

    struct Caso {
        bool amistoso;
        uint32_t partidosCasa;
    };
    for (const Caso& c : {Caso{true, 0}, Caso{false, 1}}) {
        Opcion(OPCION_AMISTOSO, c.amistoso);
        m_Partido = CPartido();
        m_Partido.m_nLocal = static_cast<uint16_t>(kIds[0]);
        m_Partido.m_nVisitante = static_cast<uint16_t>(kIds[1]);
        m_Partido.m_nEstadio = static_cast<uint16_t>(kIds[0]);
        m_Partido.m_nGolesLocal = 3;
        m_Partido.m_nAforo = 20000;
        m_Partido.m_nAsistencia = 50;
        C::m_pPartidoActual = &m_Partido;
        oficina.RegistrarPartido(Equipo(0), true);
        EXPECT_EQ(m.GetRecordsTemporada()->m_nPartidosCasa, c.partidosCasa) << "friendly " << c.amistoso;
    }
    EXPECT_EQ(Marcador(m.GetRecordsTemporada()->m_VictoriaLocal), "3-0");
    EXPECT_EQ(m.GetRecordsTemporada()->m_AsistenciaMaxima.m_Valor, 10000u);
    Opcion(OPCION_AMISTOSO, false);
    portero.m_pszNombre = nullptr;
    Equipo(0).m_aPlantilla.RemoveAll();
}

// The global block keeps the best of every season played: each season change puts the season's
// records in it where they beat its own (the biggest win, the highest and the lowest attendance,
// the most goals, the dearest signing, a better-rated man of the eleven not named in it), and the
// season's block starts again. It was never written after the game's start, and its view stayed
// empty season after season.
TEST_F(CPruebaRecords, ElBloqueGlobalGuardaLoMejorDeCadaTemporada)
{
    ASSERT_TRUE(PrepararOficinaClub(Equipo(0), 0));
    CHumanoEquipo& oficina = *Equipo(0).m_pOficina;
    CManager& m = Managers()[0];
    oficina.IniciarRecordsManager(Equipo(0), false);
    oficina.IniciarRecordsManager(Equipo(0), true);
    const CEstadisticasManager& global = *m.GetRecordsTotales();
    EXPECT_EQ(global.m_AsistenciaMaxima.m_Valor, 0u) << "a new season change with nothing played adds nothing";
    EXPECT_EQ(global.m_AsistenciaMinima.m_Valor, CEstadisticasManager::kAsistenciaMinimaInicial);

    // Season 1: a 3-0 at home before 15,000, a 0-2 away; 2 league goals for the club.
    Jugar(true, 1, 3, 0, 50);
    Jugar(false, 1, 2, 0, 40);
    Records().m_GolesFavorLiga.m_Valor = 2;
    Records().m_FichajeMasCaro.m_Valor = 9.0e8f;
    std::strcpy(Records().m_aOnce[0].m_szNombre, "Zamora");
    Records().m_aOnce[0].m_nValoracion = 60;
    oficina.IniciarRecordsManager(Equipo(0), true);
    EXPECT_EQ(Marcador(global.m_VictoriaLocal), "3-0");
    EXPECT_EQ(Marcador(global.m_DerrotaVisitante), "2-0");
    EXPECT_EQ(global.m_AsistenciaMaxima.m_Valor, 15000u);
    EXPECT_EQ(global.m_AsistenciaMinima.m_Valor, 15000u);
    EXPECT_EQ(global.m_GolesFavorLiga.m_Valor, 2u);
    EXPECT_FLOAT_EQ(global.m_FichajeMasCaro.m_Valor, 9.0e8f);
    EXPECT_STREQ(global.m_aOnce[0].m_szNombre, "Zamora");
    EXPECT_EQ(Records().m_AsistenciaMaxima.m_Valor, 0u) << "the season's block starts again";

    // Season 2: a smaller win before more and fewer people, fewer goals, a cheaper signing, a
    // worse keeper, the eleven's keeper offered for another place and a new man for a third.
    Jugar(true, 2, 2, 1, 80);
    Jugar(true, 2, 1, 0, 10);
    Records().m_GolesFavorLiga.m_Valor = 1;
    Records().m_FichajeMasCaro.m_Valor = 1.0e8f;
    std::strcpy(Records().m_aOnce[0].m_szNombre, "Arconada");
    Records().m_aOnce[0].m_nValoracion = 55;
    std::strcpy(Records().m_aOnce[1].m_szNombre, "Zamora");
    Records().m_aOnce[1].m_nValoracion = 65;
    std::strcpy(Records().m_aOnce[2].m_szNombre, "Iribar");
    Records().m_aOnce[2].m_nValoracion = 70;
    oficina.IniciarRecordsManager(Equipo(0), true);
    EXPECT_EQ(Marcador(global.m_VictoriaLocal), "3-0") << "a 2-1 does not beat a 3-0";
    EXPECT_EQ(global.m_AsistenciaMaxima.m_Valor, 24000u);
    EXPECT_EQ(global.m_AsistenciaMinima.m_Valor, 3000u);
    EXPECT_EQ(global.m_GolesFavorLiga.m_Valor, 2u);
    EXPECT_FLOAT_EQ(global.m_FichajeMasCaro.m_Valor, 9.0e8f);
    EXPECT_STREQ(global.m_aOnce[0].m_szNombre, "Zamora") << "a worse keeper does not take his place";
    EXPECT_STREQ(global.m_aOnce[1].m_szNombre, "") << "Zamora is in the eleven already";
    EXPECT_STREQ(global.m_aOnce[2].m_szNombre, "Iribar");
}

// The season's league points (three a win, one a draw) and the league matchdays at the head of the
// table, kept in the season's block after each match and carried into the global block at the
// season's change: the most points and the most matchdays as leader of any season, the fewest
// points of any. They were never written, and the records' rows stayed "--" whatever was played.
TEST_F(CPruebaRecords, PuntosYJornadasComoLiderDeCadaTemporada)
{
    ASSERT_TRUE(PrepararOficinaClub(Equipo(0), 0));
    CHumanoEquipo& oficina = *Equipo(0).m_pOficina;
    oficina.IniciarRecordsManager(Equipo(0), false);
    oficina.IniciarRecordsManager(Equipo(0), true);
    const CEstadisticasManager& global = *Managers()[0].GetRecordsTotales();
    CCompeticionManagers liga(1001, true);
    CCompeticionManagers copa(3000, false);
    liga.Anadir();
    copa.Anadir();
    Equipo(0).m_nCompeticion = 1001;
    struct Caso {
        CCompeticion* actual;
        int ganados, empatados, puesto;
        uint32_t puntos, lider;
    };
    // Season 1: the league's counts after each match, the club first after two of its matchdays;
    // a cup match at the head of its own table counts no matchday as leader.
    const Caso primera[] = {
        {&liga, 1, 0, 0, 3, 1},
        {&liga, 1, 1, 2, 4, 1},
        {&copa, 1, 1, 0, 4, 1},
        {&liga, 2, 1, 0, 7, 2},
    };
    for (const Caso& c : primera) {
        liga.m_aEquipos[kIds[0]] = {c.ganados + c.empatados, c.ganados, c.empatados, 0, 0, 0, 0};
        liga.m_posiciones[kIds[0]] = c.puesto;
        copa.m_aEquipos[kIds[0]] = {1, 1, 0, 0, 0, 0, 0};
        copa.m_posiciones[kIds[0]] = 0;
        C::m_pCompeticionActual = c.actual;
        Jugar(true, 1, 1, 0, 50);
        EXPECT_EQ(Records().m_Valor1.m_Valor, c.puntos);
        EXPECT_EQ(Records().m_Valor2.m_Valor, c.puntos);
        EXPECT_EQ(Records().m_Valor3.m_Valor, c.lider);
    }
    EXPECT_EQ(Records().m_Valor1.m_Marca.m_pEquipo, &Equipo(0));
    oficina.IniciarRecordsManager(Equipo(0), true);
    EXPECT_EQ(global.m_Valor1.m_Valor, 7u);
    EXPECT_EQ(global.m_Valor2.m_Valor, 7u);
    EXPECT_EQ(global.m_Valor3.m_Valor, 2u);
    EXPECT_EQ(global.m_Valor2.m_Marca.m_pEquipo, &Equipo(0)) << "the fewest points are a record set";

    // Season 2: more points, never first; season 3: fewer points.
    for (const auto& [ganados, empatados] : {std::pair{5, 0}, std::pair{0, 2}}) {
        liga.m_aEquipos[kIds[0]] = {ganados + empatados, ganados, empatados, 0, 0, 0, 0};
        liga.m_posiciones[kIds[0]] = 3;
        C::m_pCompeticionActual = &liga;
        Jugar(true, 1, 1, 0, 50);
        oficina.IniciarRecordsManager(Equipo(0), true);
    }
    EXPECT_EQ(global.m_Valor1.m_Valor, 15u);
    EXPECT_EQ(global.m_Valor2.m_Valor, 2u);
    EXPECT_EQ(global.m_Valor3.m_Valor, 2u);
}

// A manager who takes a club through his coach record loses his pending job
// offers.
TEST_F(CPruebaRecords, AlTomarUnClubSeVanSusOfertas)
{
    Managers().RemoveAll();
    NuevoManager("B");
    CManager& m = Managers()[0];
    ASSERT_TRUE(m.AnadirOfertaTrabajo(kIds[1]));
    ASSERT_TRUE(m.AnadirOfertaTrabajo(kIds[2]));
    CEntrenador e;
    e.IncorporarManager(&Equipo(1), 0);
    EXPECT_EQ(m.m_nEquipo, kIds[1]);
    EXPECT_EQ(m.GetNumOfertas(), 0);
    EXPECT_TRUE(Managers().Vinculado(0));
    Equipo(1).m_pEntrenador = nullptr;
    e.Limpiar();
}

}  // namespace
