// The pre-season friendlies: arranging them from a scripted dialog for every human manager, the
// slots taken by summer tournaments, the five dates through the day loop, the enumeration and
// totals, the season change, the record (with its empty form) and the four-digit update file.
#include <filesystem>
#include <string>
#include <vector>

#include "competitions/fabrica.h"
#include "competitions/pretemporada.h"
#include "competitions/verano/torneoverano.h"
#include "comun/bytes_le.h"
#include "core/contexto.h"
#include "core/flujomemoria.h"
#include "flujos_prueba.h"
#include "platform/lienzo/excepcion.h"
#include "texts/tx_comp_mundo.h"
#include "verano_comun.h"

namespace {

// One call of the dialog as the friendlies made it.
struct CLlamadaDialogo {
    uint16_t equipo;
    // The count of leading dates taken by summer tournaments, as the dialog received it: 2 means
    // dates 0 and 1 are not free.
    int32_t bloqueados;
    // Rivals and date indexes already arranged for earlier managers, copied during the call so the
    // test can compare them after the dialog has gone.
    std::vector<uint16_t> reservados;
    std::vector<int32_t> fechas;
};

// The dialog's script: what each club picks (rival and stadium per date) and its result.
struct CGuionDialogo {
    std::vector<CLlamadaDialogo> llamadas;
    // Each pair is rival then stadium, and its position is the date index. A stadium equal to the
    // asking club means a home match, one equal to the rival means an away match, and {0, 0}
    // arranges nothing.
    std::vector<std::vector<std::pair<uint16_t, uint16_t>>> elecciones;  // per call
    std::vector<int> resultados;                                          // per call, default 915
};

// The dialog hook is a plain function pointer with no room for a context argument, so the script
// sits in one shared object that SetUp resets before each test.
CGuionDialogo& Guion()
{
    static CGuionDialogo guion;
    return guion;
}

// Stands in for the dialog: it records what the friendlies passed in, writes the scripted picks
// into the dialog's arrays and returns the scripted result. A call with no script entry leaves the
// arrays as they came and returns 915.
int DialogoGuionado(CDialogoPretemporada& d)
{
    CGuionDialogo& g = Guion();
    // Taken before the call is recorded, so the first call uses script entry 0. Clearing only
    // `llamadas` therefore replays the script from the start.
    const size_t n = g.llamadas.size();
    CLlamadaDialogo llamada{d.m_nEquipo, d.m_nBloqueados, {}, {}};
    for (uint16_t r : *d.m_pReservados)
        llamada.reservados.push_back(r);
    for (int32_t f : *d.m_pFechasReservadas)
        llamada.fechas.push_back(f);
    g.llamadas.push_back(llamada);
    // A script entry may hold fewer than five dates, and the slots it does not mention keep the
    // value they arrived with. Entries past the fifth are ignored because the dialog has five
    // dates.
    if (n < g.elecciones.size())
        for (size_t k = 0; k < g.elecciones[n].size() && k < 5; ++k) {
            d.m_anRival[k] = g.elecciones[n][k].first;
            d.m_anEstadio[k] = g.elecciones[n][k].second;
        }
    return n < g.resultados.size() ? g.resultados[n] : 915;
}

class Pretemporada : public PruebaVerano {
protected:
    // Saves the installed hook before replacing it so TearDown can put it back. Matches are set as
    // shown because with the flag at 0 the friendlies never open the dialog, and the script would
    // go unused.
    void SetUp() override
    {
        PruebaVerano::SetUp();
        Guion() = CGuionDialogo();
        m_anterior = EnlacePretemporada().m_pMostrarDialogo;
        EnlacePretemporada().m_pMostrarDialogo = &DialogoGuionado;
        CContextoJuego::m_bMostrarPartidos = 1;
    }
    void TearDown() override
    {
        EnlacePretemporada().m_pMostrarDialogo = m_anterior;
        CContextoJuego::m_bMostrarPartidos = 1;
        PruebaVerano::TearDown();
    }
    static void AnadirManager(uint16_t equipo)
    {
        CManager m;
        m.m_nEquipo = equipo;
        CContextoJuego::m_pListaManagers->Anadir(m);
    }
    // The friendlies through the factory into the game's list.
    CPretemporada& EnLista()
    {
        EXPECT_TRUE(Lista().AnadirPorId(8000));
        auto* p = dynamic_cast<CPretemporada*>(Lista().GetCompeticion(8000));
        // The ASSERT macros return from a void function, so this helper, which returns a
        // reference, has to use EXPECT.
        EXPECT_NE(p, nullptr);
        return *p;
    }
    // Every date at home against rival (id and stadium alike), five rivals from `base` up.
    static std::vector<std::pair<uint16_t, uint16_t>> CincoEnCasa(uint16_t club, uint16_t base)
    {
        std::vector<std::pair<uint16_t, uint16_t>> v;
        // CincoEnCasa(10, 50) gives {50, 10}, {51, 10} and so on up to {54, 10}: five different
        // rivals, all in the club's own stadium.
        for (uint16_t k = 0; k < 5; ++k)
            v.emplace_back(static_cast<uint16_t>(base + k), club);
        return v;
    }
    int (*m_anterior)(CDialogoPretemporada&) = nullptr;
};

// The expected dates written out by hand, independent of the competition, and used by the other
// tests as the days to play. Index 4 is the presentation match, the others are preparation
// matches.
const CNXDate kFechasPret[5] = {CNXDate(10, 7, 2000), CNXDate(13, 7, 2000), CNXDate(17, 7, 2000),
                                CNXDate(20, 7, 2000), CNXDate(25, 7, 2000)};

TEST_F(Pretemporada, FabricaFechasYTextos)
{
    CPretemporada& p = EnLista();
    EXPECT_EQ(p.GetId(), 8000);
    EXPECT_EQ(p.GetNumFechas(), 5);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(*p.GetFecha(k), kFechasPret[k]) << k;
    // The valid indexes are 0 to 4, and both sides of that range answer with a null pointer.
    EXPECT_EQ(p.GetFecha(5), nullptr);
    EXPECT_EQ(p.GetFecha(-1), nullptr);
    CNXDate f;
    EXPECT_EQ(p.GetPrimeraFecha(f), kFechasPret[0]);
    EXPECT_EQ(p.GetUltimaFecha(f), kFechasPret[4]);
    const CDescriptorCompeticion& d = p.GetDescriptor();
    EXPECT_EQ(d.m_nArea, 0xFFFF);
    EXPECT_EQ(d.m_nPais, 0xFFFF);
    EXPECT_EQ(d.m_bEliminatoria, 0);
    EXPECT_FALSE(p.TieneTablaJornadas()) << "left out of the season totals";
    EXPECT_STREQ(p.GetTextoNivel(0), tx_comp_mundo::TEXTO_ND);
    EXPECT_EQ(p.GetTextoNivel(1), nullptr);
    char b[64];
    EXPECT_STREQ(p.GetNombre(b, sizeof b), tx_comp_mundo::TEXTO_PRETEMP);
    EXPECT_EQ(p.GetNombre(b, 3), nullptr) << "a buffer too small gets nothing";
    EXPECT_EQ(p.DescribirFecha(0, kFechasPret[4], b, sizeof b), nullptr) << "nothing before the arrays exist";
}

// Each tournament the club takes part in uses up one date from the front, up to five. The script
// always picks all five dates, so it is the friendlies themselves that must drop the picks on
// blocked dates.
TEST_F(Pretemporada, TorneosDeVeranoOcupanLasPrimerasFechas)
{
    // The club plays k of the one-match trophies (as their guest); the dialog offers all five dates.
    const int32_t trofeos[] = {8001, 8002, 8009, 8010, 8011, 8012};
    struct Caso {
        int torneos;
        std::vector<int> arreglados;  // dates 0..4 with a friendly
    } casos[] = {
        {0, {0, 1, 2, 3, 4}}, {1, {1, 2, 3, 4}}, {2, {2, 3, 4}}, {5, {}}, {6, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.torneos);
        // All the cases share one game context, so the competitions, the managers and the script
        // are cleared before each one. Otherwise the tournaments of one case would be counted in
        // the next.
        Lista().BorrarTodas();
        CContextoJuego::m_pListaManagers->RemoveAll();
        Guion() = CGuionDialogo();
        const uint16_t club = 900;
        for (int i = 0; i < c.torneos; ++i) {
            ASSERT_TRUE(Lista().AnadirPorId(trofeos[i]));
            dynamic_cast<CTorneoPartidoUnico*>(Lista().GetCompeticion(trofeos[i]))->m_nInvitado = club;
        }
        // Another club's tournament does not count.
        ASSERT_TRUE(Lista().AnadirPorId(8004));
        AnadirManager(club);
        Guion().elecciones.push_back(CincoEnCasa(club, 50));
        // The friendlies come last, once the tournaments and the manager are in place, since the
        // blocked dates are counted when the friendlies are arranged.
        CPretemporada& p = EnLista();
        // Nothing is played on 1 July, so the answer is false, yet this prepare pass is the one
        // that arranges the friendlies.
        EXPECT_FALSE(p.ProcesarFecha(CNXDate(1, 7, 2000), true));
        ASSERT_EQ(Guion().llamadas.size(), 1u);
        // Six tournaments still block only five dates, the number there are.
        EXPECT_EQ(Guion().llamadas[0].bloqueados, c.torneos < 5 ? c.torneos : 5);
        std::vector<int> arreglados;
        for (int k = 0; k < 5; ++k)
            if (p.Arreglado(0, k))
                arreglados.push_back(k);
        EXPECT_EQ(arreglados, c.arreglados);
        // The club itself plus one rival per arranged date: with two tournaments, dates 2, 3 and 4
        // remain and the total is 4.
        EXPECT_EQ(p.GetNumEquipos(), 1 + static_cast<int>(c.arreglados.size()));
    }
}

// The managers are asked in list order within one prepare pass, and each dialog is told the rivals
// and dates taken by the clubs before it.
TEST_F(Pretemporada, CadaManagerVeLoReservadoAntes)
{
    AnadirManager(10);
    AnadirManager(20);
    AnadirManager(30);
    // Club 10: home to 50 on date 0, away at 51 on date 2. Club 20: nothing. Club 30: home to 52 on
    // date 4.
    Guion().elecciones = {{{50, 10}, {0, 0}, {51, 51}, {0, 0}, {0, 0}}, {}, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {52, 30}}};
    CPretemporada& p = EnLista();
    p.ProcesarFecha(CNXDate(5, 7, 2000), true);
    ASSERT_EQ(Guion().llamadas.size(), 3u);
    EXPECT_EQ(Guion().llamadas[0].equipo, 10);
    EXPECT_TRUE(Guion().llamadas[0].reservados.empty());
    EXPECT_EQ(Guion().llamadas[1].reservados, (std::vector<uint16_t>{50, 51}));
    EXPECT_EQ(Guion().llamadas[1].fechas, (std::vector<int32_t>{0, 2}));
    // Club 20 arranged nothing, so the third dialog sees the same rivals as the second.
    EXPECT_EQ(Guion().llamadas[2].reservados, (std::vector<uint16_t>{50, 51}));
    ASSERT_EQ(p.GetNumClubes(), 3);
    // At home the club is the home side; away (the stadium is the rival's) the rival is.
    const CPartido* casa = p.Amistoso(0, 0);
    EXPECT_EQ(casa->m_nLocal, 10);
    EXPECT_EQ(casa->m_nVisitante, 50);
    EXPECT_EQ(casa->m_nEstadio, 10);
    const CPartido* fuera = p.Amistoso(0, 2);
    EXPECT_EQ(fuera->m_nLocal, 51);
    EXPECT_EQ(fuera->m_nVisitante, 10);
    EXPECT_EQ(fuera->m_nEstadio, 51);
    // The enumeration: club 1, its rivals by date, club 2, club 3, its rival.
    std::vector<uint16_t> equipos;
    for (int i = 0; i < p.GetNumEquipos(); ++i)
        equipos.push_back(p.GetEquipo(i));
    EXPECT_EQ(equipos, (std::vector<uint16_t>{10, 50, 51, 20, 30, 52}));
    // Six teams occupy indexes 0 to 5, and the index just past them gives 0, which stands for no
    // club.
    EXPECT_EQ(p.GetEquipo(6), 0);
    EXPECT_TRUE(p.EsParticipante(52));
    EXPECT_FALSE(p.EsParticipante(53));
    // A friendly counts for both of its sides, so the rival 51 has a match on date 2 just as club
    // 10 does.
    EXPECT_TRUE(p.TienePartido(kFechasPret[2], 51));
    EXPECT_FALSE(p.TienePartido(kFechasPret[1], 10));
    EXPECT_FALSE(p.TienePartido(kFechasPret[4], 20));
    char b[64];
    CPartido* hallado = nullptr;
    // The search is made with the rival's id and still finds the match held under the third club,
    // index 2, on date 4.
    ASSERT_TRUE(p.BuscarPartido(hallado, kFechasPret[4], 52, b, sizeof b));
    EXPECT_EQ(hallado, p.Amistoso(2, 4));
    EXPECT_STREQ(b, tx_comp_mundo::TEXTO_PRESENTACION);
    // The text depends on the date and not on a match being arranged: club 10 has no friendly on
    // date 3. An index other than 0, or a day that is not one of the five, gives null.
    EXPECT_STREQ(p.DescribirFecha(0, kFechasPret[3], b, sizeof b), tx_comp_mundo::TEXTO_PREPARACION);
    EXPECT_EQ(p.DescribirFecha(1, kFechasPret[3], b, sizeof b), nullptr);
    EXPECT_EQ(p.DescribirFecha(0, CNXDate(11, 7, 2000), b, sizeof b), nullptr);
    // Arranged once: later days ask nobody.
    p.ProcesarFecha(CNXDate(6, 7, 2000), true);
    EXPECT_EQ(Guion().llamadas.size(), 3u);
}

// With the screens off, the prepare pass still creates the club entries but leaves their dates
// empty. That entry count then marks the season as arranged, so turning the screens on the next
// day opens no dialog.
TEST_F(Pretemporada, SinPantallasNadieArreglaNiSeVuelveAPreguntar)
{
    AnadirManager(10);
    AnadirManager(20);
    Guion().elecciones = {CincoEnCasa(10, 50), CincoEnCasa(20, 60)};
    CContextoJuego::m_bMostrarPartidos = 0;
    CPretemporada& p = EnLista();
    p.ProcesarFecha(CNXDate(5, 7, 2000), true);
    EXPECT_TRUE(Guion().llamadas.empty());
    EXPECT_EQ(p.GetNumClubes(), 2);
    // Just the two clubs: a rival would have raised the number.
    EXPECT_EQ(p.GetNumEquipos(), 2);
    CContextoJuego::m_bMostrarPartidos = 1;
    p.ProcesarFecha(CNXDate(6, 7, 2000), true);
    EXPECT_TRUE(Guion().llamadas.empty()) << "the count is set: not asked again this season";
    EXPECT_FALSE(p.ProcesarFecha(kFechasPret[0], true));
}

// A dialog result of 20030 or 20027 is not an ordinary answer: it leaves ProcesarFecha as a
// CGFXException carrying that code and an empty text, which cuts short the round of managers.
TEST_F(Pretemporada, CodigoDeFlujoDelDialogoSeLanza)
{
    AnadirManager(10);
    AnadirManager(20);
    AnadirManager(30);
    Guion().elecciones = {CincoEnCasa(10, 50), CincoEnCasa(20, 60), CincoEnCasa(30, 70)};
    for (int codigo : {20030, 20027}) {
        SCOPED_TRACE(codigo);
        Lista().BorrarTodas();
        // The picks stay while the record of calls is emptied, so the first manager again gets
        // entry 0 of the script in the second round.
        Guion().llamadas.clear();
        // The first dialog ends normally with 915 and the second one returns the code under test.
        Guion().resultados = {915, codigo};
        CPretemporada& p = EnLista();
        try {
            p.ProcesarFecha(CNXDate(5, 7, 2000), true);
            ADD_FAILURE() << "no exception";
        } catch (const CGFXException& e) {
            EXPECT_EQ(e.GetCode(), codigo);
            EXPECT_STREQ(e.GetText(), "");
        }
        EXPECT_EQ(Guion().llamadas.size(), 2u) << "the third manager is not asked";
        EXPECT_TRUE(p.Arreglado(0, 4)) << "what the first manager arranged stays";
        EXPECT_TRUE(p.Arreglado(1, 0)) << "the slots of the dialog that ended stand";
        EXPECT_FALSE(p.Arreglado(2, 0));
        // All three clubs are already counted when the exception leaves, even though the third was
        // never asked.
        EXPECT_EQ(p.GetNumClubes(), 3);
    }
}

// Drives each date through the list's two passes, PrepararFecha and then JugarFecha, with the
// score written in between, and then checks the totals for both home and away matches.
TEST_F(Pretemporada, CincoFechasPorElBucleDelDia)
{
    AnadirManager(10);
    // Home to 50..53 on the preparation dates, away at 54 for the presentation.
    Guion().elecciones = {{{50, 10}, {51, 10}, {52, 10}, {53, 10}, {54, 54}}};
    CPretemporada& p = EnLista();
    // Scores written between the two passes (no club records: the match day keeps them).
    const int goles[5][2] = {{2, 0}, {1, 1}, {0, 3}, {4, 4}, {1, 2}};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        // The day before: nothing.
        CNXDate antes = kFechasPret[k];
        antes.DiaAnterior();
        // Cleared for each date so that bits left by the previous friendly cannot satisfy the
        // checks below.
        CContextoJuego::m_nCambiosDia = 0;
        Lista().PrepararFecha(antes);
        EXPECT_EQ(CContextoJuego::m_nCambiosDia & 0x1C000u, 0u);
        Lista().JugarFecha(antes);

        Lista().PrepararFecha(kFechasPret[k]);
        // The mask 0x1C000 covers three bits. Both kinds of date set 0x4000; a preparation match
        // adds 0x8000, giving 0xC000, and the presentation adds 0x10000, giving 0x14000.
        const uint32_t bits = k < 4 ? 0xC000u : 0x14000u;
        EXPECT_EQ(CContextoJuego::m_nCambiosDia & 0x1C000u, bits);
        CPartido* m = p.Amistoso(0, k);
        EXPECT_EQ(m->m_anTaquilla[0], k < 4 ? 75 : 90);
        EXPECT_FALSE(m->m_bJugado);
        // Must come after the prepare pass and before the play pass, which marks the match as
        // played and keeps this score.
        Marcador(*m, goles[k][0], goles[k][1]);
        Lista().JugarFecha(kFechasPret[k]);
        EXPECT_TRUE(m->m_bJugado);
        EXPECT_FALSE(p.ProcesarFecha(kFechasPret[k], true)) << "a played friendly is done";
    }
    // Club 10: won 2-0, drew 1-1, lost 0-3, drew 4-4, lost 1-2 away (home side 54 scored 1).
    EXPECT_EQ(p.GetPartidosJugados(10), 5);
    EXPECT_EQ(p.GetPartidosGanados(10), 2) << "won 2-0 and 2-1 at 54";
    EXPECT_EQ(p.GetPartidosEmpatados(10), 2);
    EXPECT_EQ(p.GetPartidosPerdidos(10), 1);
    // In the fifth match club 10 is the visitor, so from {1, 2} it takes 2 for and 1 against. The
    // totals are 9 for and 9 against.
    EXPECT_EQ(p.GetGolesFavor(10), 2 + 1 + 0 + 4 + 2);
    EXPECT_EQ(p.GetGolesContra(10), 0 + 1 + 3 + 4 + 1);
    EXPECT_EQ(p.GetPartidosGanados(54), 0);
    EXPECT_EQ(p.GetPartidosPerdidos(54), 1);
    EXPECT_EQ(p.GetGolesFavor(54), 1);
    EXPECT_EQ(p.GetPartidosJugados(99), 0);
    EXPECT_TRUE(p.TerminadaEn(CNXDate(26, 7, 2000)));
    // The competition is not over on its last date, even with all five matches played; it is from
    // the following day.
    EXPECT_FALSE(p.TerminadaEn(kFechasPret[4]));
}

// The season change takes two passes joined by a token. The first pass sets the token and leaves
// the friendlies alone; the second needs that token, clears the friendlies and sets it back to
// null. Without it the second pass returns false, whether the pointer itself is null or points to
// a null token.
TEST_F(Pretemporada, CambioDeTemporadaLosOlvida)
{
    AnadirManager(10);
    Guion().elecciones = {CincoEnCasa(10, 50), CincoEnCasa(10, 60)};
    CPretemporada& p = EnLista();
    p.ProcesarFecha(CNXDate(1, 7, 2000), true);
    ASSERT_EQ(p.GetNumEquipos(), 6);
    EXPECT_FALSE(p.CambioTemporada(0, false, nullptr));
    void* token = nullptr;
    ASSERT_TRUE(p.CambioTemporada(0, true, &token));
    ASSERT_NE(token, nullptr);
    EXPECT_EQ(p.GetNumEquipos(), 6) << "the first pass changes nothing";
    void* vacio = nullptr;
    EXPECT_FALSE(p.CambioTemporada(0, false, &vacio)) << "a second pass without the token";
    ASSERT_TRUE(p.CambioTemporada(0, false, &token));
    EXPECT_EQ(token, nullptr);
    EXPECT_EQ(p.GetNumClubes(), 0);
    EXPECT_FALSE(p.TieneDatos());
    // The next prepare pass asks the manager again.
    p.ProcesarFecha(CNXDate(1, 7, 2000), true);
    EXPECT_EQ(Guion().llamadas.size(), 2u);
    // The visitor is 60, from the second script entry, which proves the dialog was asked again and
    // the old picks were not reused.
    EXPECT_EQ(p.Amistoso(0, 0)->m_nVisitante, 60);
}

TEST_F(Pretemporada, RegistroIdaYVuelta)
{
    AnadirManager(10);
    AnadirManager(20);
    // The second club's entry stops after two dates; its other three slots are left untouched and
    // count as not arranged.
    Guion().elecciones = {{{50, 10}, {0, 0}, {51, 51}, {0, 0}, {0, 0}}, {{0, 0}, {60, 20}}};
    CPretemporada& p = EnLista();
    p.ProcesarFecha(CNXDate(1, 7, 2000), true);
    Marcador(*p.Amistoso(0, 0), 3, 1);
    p.Amistoso(0, 0)->m_bJugado = 1;
    CFlujoMemoria f;
    ASSERT_TRUE(p.Guardar(f));
    const std::vector<uint8_t> bytes = f.Bytes();
    // The fixed part takes 33 bytes for two clubs: 5 of tag, 4 of count, 2 per club id and 4 for
    // each of the five dates. Stopping here on a shorter record keeps the indexing below in range.
    ASSERT_GT(bytes.size(), 33u);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 5), (std::vector<uint8_t>{'P', 'R', 'E', 'T', 0x1A}));
    // Numbers are stored low byte first: the count at offset 5, then the club ids from offset 9.
    EXPECT_EQ(LeerU32(&bytes[5]), 2u);
    EXPECT_EQ(bytes[9] | bytes[10] << 8, 10);
    EXPECT_EQ(bytes[11] | bytes[12] << 8, 20);
    // first date: 10 July 2000 as day, month, year
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 13, bytes.begin() + 17), (std::vector<uint8_t>{10, 7, 0xD0, 0x07}));
    // the ten arranged flags close the record
    EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 10, bytes.end()), (std::vector<uint8_t>{1, 0, 1, 0, 0, 0, 1, 0, 0, 0}));

    CPretemporada copia;
    ASSERT_NO_FATAL_FAILURE(ReleerIgual(copia, bytes));
    EXPECT_EQ(copia.GetPartidosGanados(10), 1);
    // The order is club 10, its rivals 50 and 51, club 20 and its rival 60, so index 4 is 60 only
    // if both clubs' flags were read back in place.
    EXPECT_EQ(copia.GetEquipo(4), 60);

    // A flag byte other than 0 reads as 1.
    {
        std::vector<uint8_t> otra = bytes;
        // The last ten bytes are the flags, five per club, so the tenth from the end belongs to
        // the first club on date 0.
        otra[otra.size() - 10] = 7;
        CPretemporada c;
        CLectorBytes l(otra);
        ASSERT_TRUE(c.Cargar(l));
        EXPECT_TRUE(c.Arreglado(0, 0));
    }
    // Makes a copy of the good record in which only the count at offset 5 differs, so a refusal
    // can come from nothing but the count.
    auto conCuenta = [&](int32_t n) {
        std::vector<uint8_t> b = bytes;
        PonerU32(b, 5, static_cast<uint32_t>(n));
        return b;
    };
    ComprobarRegistrosRechazados(copia, {
        {"short", PrimerosBytes(bytes, bytes.size() - 1)},
        {"wrong tag", ConByte(bytes, 3, 'X')},
        {"tag without its end byte", ConByte(bytes, 4, 0)},
        {"negative count", conCuenta(-1)},
        {"count beyond the managers", conCuenta(101)},
        {"count larger than what follows", conCuenta(3)},
    }, [&] { EXPECT_EQ(copia.GetNumEquipos(), 5) << "a refused record changes nothing"; });
    // The stream has room for three bytes less than the record needs. The save must report failure
    // and leave the position at 0, with no partial record behind it.
    CFlujoLimitado corto(static_cast<int32_t>(bytes.size()) - 3);
    EXPECT_FALSE(p.Guardar(corto));
    EXPECT_EQ(corto.GetPosition(), 0);
}

TEST_F(Pretemporada, RegistroVacioAntesDeArreglar)
{
    CPretemporada p;
    CFlujoMemoria f;
    ASSERT_TRUE(p.Guardar(f)) << "a saved game before the friendlies does not fail";
    const std::vector<uint8_t> bytes = f.Bytes();
    // tag, count 0, the five dates
    ASSERT_EQ(bytes.size(), 5u + 4u + 5u * 4u);
    EXPECT_EQ(bytes[5] | bytes[6] | bytes[7] | bytes[8], 0);
    EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 4, bytes.end()), (std::vector<uint8_t>{25, 7, 0xD0, 0x07}));
    // Read back over an arranged competition: not arranged any more, arranged again next day.
    AnadirManager(10);
    Guion().elecciones = {CincoEnCasa(10, 50), CincoEnCasa(10, 60)};
    CPretemporada& q = EnLista();
    q.ProcesarFecha(CNXDate(1, 7, 2000), true);
    ASSERT_EQ(q.GetNumEquipos(), 6);
    CLectorBytes l(bytes);
    // Loading replaces the whole state: the six teams arranged above are dropped, and a count of 0
    // means the managers have still to be asked.
    ASSERT_TRUE(q.Cargar(l));
    EXPECT_EQ(q.GetNumClubes(), 0);
    EXPECT_EQ(q.GetNumEquipos(), 0);
    CFlujoMemoria g;
    ASSERT_TRUE(q.Guardar(g));
    // Saving again gives the same bytes, so nothing of the earlier arrangement remains in the
    // record.
    EXPECT_EQ(g.Bytes(), bytes);
    q.ProcesarFecha(CNXDate(2, 7, 2000), true);
    EXPECT_EQ(Guion().llamadas.size(), 2u);
    EXPECT_EQ(q.GetNumEquipos(), 6);
}

TEST_F(Pretemporada, FicheroDeActualizacionConCuatroCifras)
{
    AnadirManager(10);
    Guion().elecciones = {CincoEnCasa(10, 50)};
    CPretemporada& p = EnLista();
    p.ProcesarFecha(CNXDate(1, 7, 2000), true);
    EXPECT_EQ(p.SetNumeroFichero(7), 0);
    char ruta[64];
    ASSERT_TRUE(p.RutaFichero(ruta, sizeof ruta));
    // The comparison skips the first character, the drive letter, so the test does not depend on
    // the drive. The number 7 is padded to four digits.
    EXPECT_STREQ(ruta + 1, ":actliga\\PRET0007.CPT");
    // The full path has 22 characters and needs 23 bytes with its terminator, so 20 is too small.
    EXPECT_FALSE(p.RutaFichero(ruta, 20)) << "a name that does not fit";
    ASSERT_TRUE(p.EscribirActualizacion());
    const std::filesystem::path fichero = m_carpeta / "actliga" / "PRET0007.CPT";
    ASSERT_TRUE(std::filesystem::exists(fichero));
    EXPECT_FALSE(p.TieneDatos()) << "written out, the arrays are released";

    CPretemporada lector;
    EXPECT_EQ(lector.SetNumeroFichero(7), 0);
    ASSERT_TRUE(lector.LeerActualizacion());
    EXPECT_FALSE(std::filesystem::exists(fichero)) << "read once, then deleted";
    EXPECT_EQ(lector.GetNumEquipos(), 6);
    // The first read deleted the file. A missing file counts as success and keeps the friendlies
    // already loaded.
    EXPECT_TRUE(lector.LeerActualizacion()) << "no file: nothing to do";
    EXPECT_EQ(lector.GetNumEquipos(), 6);

    // A damaged file is refused and kept.
    ASSERT_NO_FATAL_FAILURE(ComprobarActualizacionDanada(lector, fichero, "PRET\x1A\x02"));
    EXPECT_EQ(lector.GetNumEquipos(), 6);
}

}  // namespace
