// The world simulator's league: set-up from the set-up screen's accept step, the calendar on the
// Wednesday table, the importance of each matchday, the standings with the tie numbers last, the
// champion, the record and the update file.
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "competitions/mundial/simumundi.h"
#include "comun/registro_bytes.h"
#include "core/contexto.h"
#include "core/flujomemoria.h"
#include "flujos_prueba.h"
#include "platform/win/crt.h"
#include "texts/tx_comp.h"
#include "verano_comun.h"

namespace {

// Drives the world simulator's league through the competition list, the way a game does, and
// checks what it answers after each step. Preparar accepts a set-up and loads the list, which
// gives the league its calendar and tie numbers; Dia then prepares a date, writes the scores and
// plays it. The order matters, since scores can only go into prepared matches and standings only
// move once the date is played. The season, tie number and record tests build on these two
// helpers, while refused set-ups and re-read records use leagues of their own, outside the list.
// Kind 61 is one round and kind 62 home and away.
class SimuLiga : public PruebaVerano {
protected:
    void SetUp() override
    {
        // The base fixture is set up first; the teams and the seed are added on top of it.
        PruebaVerano::SetUp();
        for (uint16_t id = 1; id <= 40; ++id)
            m_equipos.Anadir(id);
        // A fixed seed makes each run draw the same random numbers, so a failure can be repeated.
        klb_srand(5);
    }
    // The set-up screen's accept step and the new game's reading of the update files.
    CSimuMundiLiga& Preparar(const std::vector<uint16_t>& ids, int tipo)
    {
        EXPECT_TRUE(SimuMundi::AceptarConfiguracion(tipo, static_cast<int>(ids.size()), ids.data()));
        // The list owns the league under id 6004; the tests hold only a reference to it, which
        // Preparar looks up afresh on each call.
        auto* liga = dynamic_cast<CSimuMundiLiga*>(Lista().GetCompeticion(6004));
        EXPECT_NE(liga, nullptr);
        // Loading comes after the set-up is accepted: a league without one gets no calendar, as
        // ConfiguracionesRechazadas checks.
        Lista().CargarTodas();
        return *liga;
    }
    // A day through the list: prepare, scores written into the prepared matches, play.
    void Dia(const CNXDate& fecha, CSimuMundiLiga& liga, int golesLocal, int golesVisitante)
    {
        Lista().PrepararFecha(fecha);
        // Dates lie in one flat list, matchday after matchday: with 2 matches a matchday, match 1
        // of matchday 3 has index 3 * 2 + 1 = 7. Comparing each date keeps the scores out of the
        // other matchdays.
        for (int j = 0; j < liga.GetNumJornadasLiga(); ++j)
            for (int i = 0; i < liga.GetPartidosPorJornada(); ++i)
                if (*liga.GetFecha(j * liga.GetPartidosPorJornada() + i) == fecha)
                    Marcador(*liga.Partido(j, i), golesLocal, golesVisitante);
        Lista().JugarFecha(fecha);
    }
    // Consecutive ids from the given first one: Ids(3, 5) gives 5, 6, 7.
    static std::vector<uint16_t> Ids(int n, uint16_t desde = 1)
    {
        std::vector<uint16_t> v;
        for (int i = 0; i < n; ++i)
            v.push_back(static_cast<uint16_t>(desde + i));
        return v;
    }
    CFuenteEquiposPrueba m_equipos;
};

TEST_F(SimuLiga, CalendarioDeMiercoles)
{
    // One round takes n - 1 matchdays and home and away twice that, so 20 teams give 19 or 38. The
    // calendar leaves out some Wednesdays: the 10 matchdays of 6 teams spread over 12 weeks, from
    // 30 August to 15 November.
    struct Caso {
        int equipos, tipo, jornadas;
        CNXDate primera, ultima;
    } casos[] = {
        {2, 62, 2, CNXDate(30, 8, 2000), CNXDate(13, 9, 2000)},
        {2, 61, 1, CNXDate(30, 8, 2000), CNXDate(30, 8, 2000)},
        {20, 62, 38, CNXDate(30, 8, 2000), CNXDate(20, 6, 2001)},
        {20, 61, 19, CNXDate(30, 8, 2000), CNXDate(24, 1, 2001)},
        {6, 62, 10, CNXDate(30, 8, 2000), CNXDate(15, 11, 2000)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.equipos) + " teams, kind " + std::to_string(c.tipo));
        CSimuMundiLiga& liga = Preparar(Ids(c.equipos), c.tipo);
        EXPECT_EQ(liga.UnaVuelta(), c.tipo == 61);
        ASSERT_EQ(liga.GetNumJornadasLiga(), c.jornadas);
        // Each matchday has n / 2 matches, and each match has its own date entry: 38 * 20 / 2 =
        // 380.
        EXPECT_EQ(liga.GetNumFechas(), c.jornadas * c.equipos / 2);
        CNXDate f;
        EXPECT_EQ(liga.GetPrimeraFecha(f), c.primera);
        EXPECT_EQ(liga.GetUltimaFecha(f), c.ultima);
        // One past the last match is answered with null, not with a date.
        EXPECT_EQ(liga.GetFecha(liga.GetNumFechas()), nullptr);
        // Every team once a matchday, on a Wednesday; every pair once per round.
        std::set<std::pair<int, int>> parejas;
        for (int j = 0; j < c.jornadas; ++j) {
            std::set<int> vistos;
            for (int i = 0; i < c.equipos / 2; ++i) {
                const CPartido* p = liga.Partido(j, i);
                // Weekdays count from Monday as 0, so 2 is Wednesday.
                EXPECT_EQ(liga.GetFecha(j * c.equipos / 2 + i)->DiaSemana(), 2);
                vistos.insert(p->m_nLocal);
                vistos.insert(p->m_nVisitante);
                EXPECT_EQ(p->m_nEstadio, p->m_nLocal);
                // The pair is ordered, home side first, so the return match counts as another
                // fixture. Six teams home and away give 10 * 6 / 2 = 30 pairs, which is each of
                // the 6 * 5 possible ones.
                parejas.insert({p->m_nLocal, p->m_nVisitante});
            }
            EXPECT_EQ(static_cast<int>(vistos.size()), c.equipos);
        }
        EXPECT_EQ(static_cast<int>(parejas.size()), c.jornadas * c.equipos / 2) << "no fixture twice";
        // The tie numbers differ from team to team and lie in 0..10000.
        std::set<uint16_t> desempates(liga.Desempates().begin(), liga.Desempates().end());
        EXPECT_EQ(static_cast<int>(desempates.size()), c.equipos);
        // The set is sorted, so its last element is the highest number and one comparison covers
        // them all.
        EXPECT_LE(*desempates.rbegin(), 10000);
    }
}

TEST_F(SimuLiga, ConfiguracionesRechazadas)
{
    // The list really holds 65 ids, so the refusal of 65 teams below comes from the count and not
    // from a list that is too short.
    const std::vector<uint16_t> ids = Ids(65);
    CSimuMundiLiga liga;
    EXPECT_FALSE(liga.Configurar(4, nullptr, false));
    EXPECT_FALSE(liga.Configurar(1, ids.data(), false));
    EXPECT_FALSE(liga.Configurar(0, ids.data(), false));
    EXPECT_FALSE(liga.Configurar(65, ids.data(), false));
    EXPECT_EQ(liga.GetNumEquipos(), 0);
    EXPECT_FALSE(liga.LeerActualizacion()) << "not set up: no calendar";
    EXPECT_FALSE(SimuMundi::AceptarConfiguracion(60, 4, ids.data()));
    // An odd count is set up but gets no calendar, and nothing is played.
    ASSERT_TRUE(liga.Configurar(5, ids.data(), false));
    EXPECT_FALSE(liga.LeerActualizacion());
    EXPECT_FALSE(liga.ProcesarFecha(CNXDate(30, 8, 2000), true));
    // A zero date is tried as well, because it would match calendar entries that were never filled
    // in.
    EXPECT_FALSE(liga.ProcesarFecha(CNXDate(0, 0, 0), true));
}

// The league keeps two orders: GetEquipo walks the teams by name, while positions and the first
// matchday follow the order of entry.
TEST_F(SimuLiga, AlfabeticoYOrdenDeInscripcion)
{
    // SetUp has already added these ids; the expected order depends on the names given here.
    m_equipos.Anadir(31, 20000, "zamora");
    m_equipos.Anadir(32, 20000, "Avila");
    m_equipos.Anadir(33, 20000, "mallorca");
    m_equipos.Anadir(34, 20000, "Burgos");
    CSimuMundiLiga& liga = Preparar({31, 32, 33, 34}, 62);
    std::vector<uint16_t> alfabetico;
    for (int i = 0; i < liga.GetNumEquipos(); ++i)
        alfabetico.push_back(liga.GetEquipo(i));
    EXPECT_EQ(alfabetico, (std::vector<uint16_t>{32, 34, 33, 31})) << "names compared in capitals";
    // An index outside the list gives 0, which stands for no team.
    EXPECT_EQ(liga.GetEquipo(4), 0);
    EXPECT_EQ(liga.GetEquipo(-1), 0);
    // Before any match the standings are the set-up order.
    EXPECT_EQ(liga.GetPosicion(31), 0);
    EXPECT_EQ(liga.GetPosicion(34), 3);
    // Positions count from 0, so a team that is not entered needs -1 to tell it from the leader.
    EXPECT_EQ(liga.GetPosicion(35), -1);
    EXPECT_EQ(liga.GetPosicionEnJornada(31, 0), 0);
    // Four teams home and away play 6 matchdays, numbered 0 to 5, so 6 is the first one out of
    // range.
    EXPECT_EQ(liga.GetPosicionEnJornada(31, 6), -1);
    EXPECT_EQ(liga.GetPosicionEnJornada(31, -1), -1);
    // 0 would mean that the first matchday has been played, so a fresh league answers -1.
    EXPECT_EQ(liga.UltimaJornadaJugada(), -1);
    // The first matchday pairs the set-up order.
    EXPECT_EQ(liga.Partido(0, 0)->m_nLocal, 31);
    EXPECT_EQ(liga.Partido(0, 0)->m_nVisitante, 32);
    EXPECT_EQ(liga.Partido(0, 1)->m_nLocal, 33);
    EXPECT_EQ(liga.Partido(0, 1)->m_nVisitante, 34);
}

TEST_F(SimuLiga, InteresDeCadaJornada)
{
    // 20 teams home and away: 38 matchdays; 2n/3 = 25.
    CSimuMundiLiga& liga = Preparar(Ids(20), 62);
    ASSERT_EQ(liga.GetNumJornadasLiga(), 38);
    for (int j = 0; j < 38; ++j) {
        SCOPED_TRACE(j + 1);
        const CNXDate fecha = *liga.GetFecha(j * 10);
        EXPECT_EQ(liga.JornadaDeFecha(fecha), j);
        // The day's change bits add up in a shared variable; clearing them shows what this date
        // alone sets.
        CContextoJuego::m_nCambiosDia = 0;
        ASSERT_TRUE(liga.ProcesarFecha(fecha, true));
        // Both bits of the mask must be set; the comparison with the whole mask fails if just one
        // is.
        EXPECT_EQ(CContextoJuego::m_nCambiosDia & 0x50u, 0x50u);
        // Matchdays 1 to 25 get 75, 26 to 37 get 85 and the last one 95. The loop writes no
        // scores, so the value follows from the matchday number.
        const int esperado = j + 1 <= 25 ? 75 : (j + 1 <= 37 ? 85 : 95);
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(liga.Partido(j, i)->m_anTaquilla[0], esperado);
    }
    EXPECT_FALSE(liga.ProcesarFecha(CNXDate(31, 8, 2000), true)) << "a Thursday without matches";
}

TEST_F(SimuLiga, TemporadaCompletaYCampeon)
{
    // Four teams, home and away, six matchdays: every home side wins 1-0, except 2-2 draws on the
    // last matchday.
    CSimuMundiLiga& liga = Preparar({11, 12, 13, 14}, 62);
    ASSERT_EQ(liga.GetNumJornadasLiga(), 6);
    char b[64];
    std::vector<CNXDate> fechas;
    for (int j = 0; j < 6; ++j)
        fechas.push_back(*liga.GetFecha(j * 2));
    EXPECT_EQ(liga.DescribirFecha(0, CNXDate(31, 8, 2000), b, sizeof b), nullptr);
    ASSERT_NE(liga.DescribirFecha(0, fechas[1], b, sizeof b), nullptr);
    char esperado[64];
    // Matchday index 1 is shown as 2: the text counts from 1.
    std::snprintf(esperado, sizeof esperado, tx_comp::TX_JORN, 2u);
    EXPECT_STREQ(b, esperado);
    CPartido* encontrado = nullptr;
    // Team 12 is the away side of the opening match 11-12, so the search has to look at both
    // sides.
    EXPECT_TRUE(liga.BuscarPartido(encontrado, fechas[0], 12, b, sizeof b));
    EXPECT_EQ(encontrado, liga.Partido(0, 0));
    EXPECT_FALSE(liga.TienePartido(fechas[0], 15));

    for (int j = 0; j < 6; ++j) {
        SCOPED_TRACE(j);
        if (j < 5)
            Dia(fechas[static_cast<size_t>(j)], liga, 1, 0);
        else
            Dia(fechas[5], liga, 2, 2);
        EXPECT_EQ(liga.UltimaJornadaJugada(), j);
        // After the last matchday the current one is 6, equal to the number of matchdays and so
        // one past the last index.
        EXPECT_EQ(liga.GetJornadaActual(), j + 1);
        if (j < 5) {
            // No champion is named while a matchday is still to come, even if the leader could no
            // longer be caught.
            EXPECT_EQ(liga.GetCampeon(), 0);
        }
    }
    // Points by hand from the calendar's home sides.
    std::map<uint16_t, int> puntos;
    for (int j = 0; j < 6; ++j)
        for (int i = 0; i < 2; ++i) {
            const CPartido* p = liga.Partido(j, i);
            EXPECT_TRUE(p->m_bJugado);
            if (j < 5) {
                puntos[p->m_nLocal] += 3;
            } else {
                puntos[p->m_nLocal] += 1;
                puntos[p->m_nVisitante] += 1;
            }
        }
    for (uint16_t t : {11, 12, 13, 14}) {
        EXPECT_EQ(liga.PuntosEnJornada(t, 5), puntos[t]) << t;
        EXPECT_EQ(liga.GetPuntosEnJornada(0, t, 99), puntos[t]) << "clamped to the last matchday";
        EXPECT_EQ(liga.GetPartidosJugados(t), 6);
        EXPECT_EQ(liga.GetPartidosEmpatados(t), 1);
        // One match was drawn, so the points are three per win plus 1.
        EXPECT_EQ(liga.GetPartidosGanados(t) * 3 + 1, puntos[t]);
        EXPECT_EQ(liga.GetPartidosGanados(t) + liga.GetPartidosPerdidos(t), 5);
    }
    // After the first matchday: the two home winners 3 points, the others none.
    EXPECT_EQ(liga.PuntosEnJornada(liga.Partido(0, 0)->m_nLocal, 0), 3);
    EXPECT_EQ(liga.PuntosEnJornada(liga.Partido(0, 0)->m_nVisitante, 0), 0);
    EXPECT_EQ(liga.PuntosEnJornada(99, 0), 0);
    // The order is by points; the champion and the runner-up head it.
    const CLista<uint16_t>& orden = liga.Orden();
    // Neighbours may be level. Each team is at home three times; the two at home on the last
    // matchday have two wins and a draw, 7 points, and the other two have three wins and a draw,
    // 10 points.
    for (int i = 1; i < 4; ++i)
        EXPECT_GE(puntos[orden[i - 1]], puntos[orden[i]]);
    EXPECT_EQ(liga.GetCampeon(), orden[0]);
    EXPECT_EQ(liga.GetSubcampeon(), orden[1]);
    EXPECT_EQ(liga.GetPosicion(orden[0]), 0);
    ASSERT_EQ(PantallasVerano().size(), 1u);
    EXPECT_EQ(PantallasVerano()[0], (std::pair<int32_t, uint32_t>{6004, orden[0]}));
    EXPECT_TRUE(liga.TerminadaEn(CNXDate(1, 11, 2000).SumarDias(30)));
    // The text starts as "X" to show that the state is appended and not written over it.
    char estado[256] = "X";
    liga.AnadirEstado(estado, 0, 0);
    EXPECT_STREQ(estado, "X JORFIN = 6");
}

TEST_F(SimuLiga, NumerosDeDesempateAlFinal)
{
    // Two teams, 1-1 twice: level on every count; the higher tie number goes first.
    for (unsigned semilla : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(semilla);
        // The seed is set before the league is set up, because that is when the tie numbers are
        // drawn; each pass then gets numbers of its own.
        klb_srand(semilla);
        CSimuMundiLiga& liga = Preparar({21, 22}, 62);
        Dia(*liga.GetFecha(0), liga, 1, 1);
        Dia(*liga.GetFecha(1), liga, 1, 1);
        // Tie numbers stand in the order of entry, so index 0 belongs to team 21 and index 1 to
        // team 22.
        const uint16_t d21 = liga.Desempates()[0], d22 = liga.Desempates()[1];
        ASSERT_NE(d21, d22);
        EXPECT_EQ(liga.GetCampeon(), d21 > d22 ? 21 : 22);
        EXPECT_EQ(liga.GetSubcampeon(), d21 > d22 ? 22 : 21);
    }
}

TEST_F(SimuLiga, RegistroIdaYVuelta)
{
    CSimuMundiLiga& liga = Preparar({11, 12, 13, 14}, 61);
    Dia(*liga.GetFecha(0), liga, 3, 1);
    CFlujoMemoria f;
    ASSERT_TRUE(liga.Guardar(f));
    const std::vector<uint8_t> bytes = f.Bytes();
    ASSERT_GT(bytes.size(), 40u);
    EXPECT_TRUE(EtiquetaDeRegistro(bytes, "SIMUMUNDILIGA"));
    EXPECT_EQ(bytes[14], 1) << "ready";
    EXPECT_EQ(bytes[15], 1) << "one round";
    // Counts are stored as two bytes, low byte first. Five lists of four two-byte ids take 40
    // bytes from 18 on, which puts the number of matchdays at 58.
    EXPECT_EQ(bytes[16] | bytes[17] << 8, 4);
    EXPECT_EQ(bytes[18] | bytes[19] << 8, 11) << "the set-up list first";
    // after the five lists of four ids: 3 matchdays of 2 matches
    EXPECT_EQ(bytes[58] | bytes[59] << 8, 3);
    EXPECT_EQ(bytes[60] | bytes[61] << 8, 2);

    CSimuMundiLiga copia;
    {
        ASSERT_NO_FATAL_FAILURE(ReleerIgual(copia, bytes, "the stored tie numbers and orders win over the set-up's"));
        EXPECT_EQ(copia.Desempates()[2], liga.Desempates()[2]);
        EXPECT_EQ(copia.PuntosEnJornada(liga.Partido(0, 0)->m_nLocal, 0), 3);
    }
    // Each record has one defect. A 1 in byte 17, the high byte of the team count, turns 4 teams
    // into 260.
    ComprobarRegistrosRechazados(copia, {
        {"short", PrimerosBytes(bytes, bytes.size() - 1)},
        {"wrong tag", ConByte(bytes, 0, 'X')},
        {"tag without its end byte", ConByte(bytes, 13, 0)},
        {"one team", ConByte(bytes, 16, 1)},
        {"too many teams", ConByte(bytes, 17, 1)},
        {"stored matchdays differ from the set-up", ConByte(bytes, 58, 6)},
        {"stored matches per matchday differ", ConByte(bytes, 60, 3)},
    }, [&] {
        EXPECT_EQ(copia.GetNumEquipos(), 4) << "a refused record changes nothing";
        EXPECT_EQ(copia.GetNumJornadasLiga(), 3);
    });
    // Home and away flag: any byte but 1 reads as home and away.
    {
        std::vector<uint8_t> b = bytes;
        // With two rounds the league sizes itself for 6 matchdays. The stored count is raised to 6
        // to agree, but the matches that follow are still those of 3 matchdays.
        b[15] = 2;
        b[58] = 6;
        CSimuMundiLiga otra;
        CLectorBytes lector(b);
        EXPECT_FALSE(otra.Cargar(lector)) << "home and away sizes differ from the stored ones";
    }
    // The stream runs out 5 bytes before the end. Position 0 afterwards means that the failed save
    // leaves no partial record behind.
    CFlujoLimitado corto(static_cast<int32_t>(bytes.size()) - 5);
    EXPECT_FALSE(liga.Guardar(corto));
    EXPECT_EQ(corto.GetPosition(), 0);
}

// The world league's record is checked to hold its lists and calendar before the league is sized
// for the count it read: a new league's record (no match played, every match at its smallest)
// holds exactly what the check asks and loads, and a byte less is refused.
TEST_F(SimuLiga, UnRegistroJustoSeLeeYUnByteMenosNo)
{
    // Five teams are included because an odd count is set up without a calendar, and that record
    // must load as well.
    const struct {
        int equipos, tipo;
    } kCasos[] = {{2, 62}, {2, 61}, {5, 62}, {40, 61}, {40, 62}};
    for (const auto& c : kCasos) {
        SCOPED_TRACE(std::to_string(c.equipos) + " teams, kind " + std::to_string(c.tipo));
        CSimuMundiLiga& liga = Preparar(Ids(c.equipos), c.tipo);
        CFlujoMemoria f;
        ASSERT_TRUE(liga.Guardar(f));
        const std::vector<uint8_t> bytes = f.Bytes();
        CSimuMundiLiga copia;
        ASSERT_NO_FATAL_FAILURE(ReleerIgual(copia, bytes));
        EXPECT_EQ(copia.GetNumEquipos(), c.equipos);
        CLectorBytes corto(bytes, bytes.size() - 1);
        EXPECT_FALSE(copia.Cargar(corto));
        EXPECT_EQ(copia.GetNumEquipos(), c.equipos) << "a refused record changes nothing";
    }
}

TEST_F(SimuLiga, FicheroDeActualizacion)
{
    CSimuMundiLiga& liga = Preparar({11, 12, 13, 14}, 62);
    // The number picks the file, here SIM_L003.CPT, so the reader below needs the same one.
    liga.SetNumeroFichero(3);
    Dia(*liga.GetFecha(0), liga, 2, 0);
    ASSERT_TRUE(liga.EscribirActualizacion());
    const std::filesystem::path fichero = m_carpeta / "actliga" / "SIM_L003.CPT";
    ASSERT_TRUE(std::filesystem::exists(fichero));
    EXPECT_EQ(liga.GetNumFechas(), 0) << "written out, the lists are released";

    // This league is never set up: teams, calendar and results all come from the file.
    CSimuMundiLiga lector;
    lector.SetNumeroFichero(3);
    ASSERT_TRUE(lector.LeerActualizacion());
    EXPECT_FALSE(std::filesystem::exists(fichero)) << "read once, then deleted";
    EXPECT_EQ(lector.GetNumJornadasLiga(), 6);
    EXPECT_EQ(lector.UltimaJornadaJugada(), 0) << "the file's played matchday stands";

    ASSERT_NO_FATAL_FAILURE(ComprobarActualizacionDanada(lector, fichero, "SIMUMUNDILIGA\x1A\x01"));
    // The damaged file has not touched the matchday read from the good one.
    EXPECT_EQ(lector.UltimaJornadaJugada(), 0);
}

}  // namespace
