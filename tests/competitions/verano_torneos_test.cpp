// The four-team and three-team summer tournaments: the drawn semi-finals, the day both
// semi-finals share, the final and third place paired from the semi-finals, the objective levels,
// the mini-table's tie-breaks, the first leg carried into the last match, the season change and
// the records.
#include <vector>

#include "competitions/competicionstub.h"
#include "competitions/verano/torneoverano.h"
#include "comun/registro_bytes.h"
#include "core/contexto.h"
#include "core/flujomemoria.h"
#include "flujos_prueba.h"
#include "platform/win/crt.h"
#include "verano_comun.h"

namespace {

class CuatroVerano : public PruebaVerano {};
class TresVerano : public PruebaVerano {};

// Another competition of the game in which one club plays on the given days.
class COcupacionVerano : public CCompeticionStub {
public:
    COcupacionVerano(uint16_t club, std::vector<CNXDate> dias) : CCompeticionStub(1026), m_nClub(club), m_aDias(dias) {}
    bool TienePartido(const CNXDate& fecha, uint32_t equipo) override
    {
        for (const CNXDate& d : m_aDias)
            if (d == fecha && equipo == m_nClub)
                return true;
        return false;
    }

private:
    uint16_t m_nClub;
    std::vector<CNXDate> m_aDias;
};

// A club that plays another competition on a tournament's day sends that day, and the later ones
// with their gaps, to the first day on which the day's clubs are all free; nothing is played on
// the day left.
TEST_F(CuatroVerano, UnDiaOcupadoSeAplazaHastaQueSusClubesEstanLibres)
{
    // The one-match trophy of Tuesday 22 August 2000 (host 1, guest 804): the guest plays on the
    // 22nd and the 23rd, so the match goes to Thursday the 24th.
    CTrofeoTorvel unico;
    unico.EstaLista();
    *Lista().m_aCompeticiones.Add() = new COcupacionVerano(804, {CNXDate(22, 8, 2000), CNXDate(23, 8, 2000)});
    EXPECT_FALSE(unico.ProcesarFecha(CNXDate(22, 8, 2000), true));
    EXPECT_FALSE(unico.ProcesarFecha(CNXDate(22, 8, 2000), false));
    EXPECT_FALSE(unico.Partido().m_bJugado);
    EXPECT_EQ(unico.Fecha(), CNXDate(24, 8, 2000));
    EXPECT_TRUE(unico.ProcesarFecha(CNXDate(24, 8, 2000), true));

    // The four-team tournament of 25 and 26 August 2000 (host 72, guests 19, 36 and 25): guest 25
    // plays on the 25th, so both semi-finals go to the 26th and the final and third place to the
    // 27th.
    CTrofeoValderno cuatro;
    cuatro.EstaLista();
    *Lista().m_aCompeticiones.Add() = new COcupacionVerano(25, {CNXDate(25, 8, 2000)});
    klb_srand(7);
    EXPECT_FALSE(cuatro.ProcesarFecha(CNXDate(25, 8, 2000), true));
    EXPECT_FALSE(cuatro.Partido(0).m_bJugado);
    EXPECT_EQ(cuatro.FechaIndice(0), CNXDate(26, 8, 2000));
    EXPECT_EQ(cuatro.FechaIndice(1), CNXDate(26, 8, 2000));
    EXPECT_EQ(cuatro.FechaIndice(2), CNXDate(27, 8, 2000));
    EXPECT_TRUE(cuatro.ProcesarFecha(CNXDate(26, 8, 2000), true));
}

TEST_F(CuatroVerano, SemifinalesPorLosDosBits)
{
    // Host 2, invited clubs 204, 5, 401; home club first.
    struct Caso {
        int primero, segundo;
        uint16_t semi1[2], semi2[2];
    } casos[] = {
        {1, 1, {204, 5}, {401, 2}},
        {1, 0, {2, 401}, {5, 204}},
        {0, 1, {5, 2}, {401, 204}},
        {0, 0, {401, 204}, {2, 5}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.primero * 10 + c.segundo);
        CTrofeoMorvela t;
        t.EstaLista();
        t.Emparejar(c.primero, c.segundo);
        EXPECT_EQ(t.Partido(0).m_nLocal, c.semi1[0]);
        EXPECT_EQ(t.Partido(0).m_nVisitante, c.semi1[1]);
        EXPECT_EQ(t.Partido(1).m_nLocal, c.semi2[0]);
        EXPECT_EQ(t.Partido(1).m_nVisitante, c.semi2[1]);
        EXPECT_EQ(t.Partido(0).m_nEstadio, 2);
        EXPECT_EQ(t.Partido(1).m_nEstadio, 2);
    }
}

TEST_F(CuatroVerano, DosSemifinalesElMismoDia)
{
    CTrofeoValderno t;
    t.EstaLista();
    EXPECT_EQ(t.GetNumEquipos(), 4);
    EXPECT_EQ(*t.GetFecha(5), CNXDate(26, 8, 2000));
    klb_srand(7);
    EXPECT_FALSE(t.ProcesarFecha(CNXDate(24, 8, 2000), true)) << "the draw runs, nothing is due";
    ASSERT_NE(t.Partido(0).m_nLocal, 0);
    const CNXDate semis(25, 8, 2000), finales(26, 8, 2000);
    ASSERT_TRUE(t.ProcesarFecha(semis, true));
    EXPECT_EQ(CContextoJuego::m_nCambiosDia & 0x5000u, 0x5000u);
    EXPECT_EQ(t.Partido(0).m_bPenaltis, 1);
    EXPECT_EQ(t.Partido(0).m_bProrroga, 0);
    // First semi-final: home side wins 2-0; second: 1-1, the away side wins the shoot-out.
    Marcador(t.Partido(0), 2, 0);
    Marcador(t.Partido(1), 1, 1, 3, 5);
    ASSERT_TRUE(t.ProcesarFecha(semis, false));
    const uint16_t g1 = t.Partido(0).m_nLocal, p1 = t.Partido(0).m_nVisitante;
    const uint16_t g2 = t.Partido(1).m_nVisitante, p2 = t.Partido(1).m_nLocal;
    EXPECT_EQ(t.Partido(3).m_nLocal, g1);
    EXPECT_EQ(t.Partido(3).m_nVisitante, g2);
    EXPECT_EQ(t.Partido(2).m_nLocal, p1);
    EXPECT_EQ(t.Partido(2).m_nVisitante, p2);
    EXPECT_EQ(t.Partido(3).m_nEstadio, 72);
    EXPECT_EQ(t.GetPartidosGanados(g2), 1) << "a semi-final won on penalties is won";
    EXPECT_EQ(t.GetPartidosPerdidos(p2), 1);
    EXPECT_EQ(t.GetPartidosEmpatados(p2), 0);
    EXPECT_EQ(t.GetGolesFavor(g2), 1);

    CContextoJuego::m_nCambiosDia = 0;
    ASSERT_TRUE(t.ProcesarFecha(finales, true));
    EXPECT_EQ(CContextoJuego::m_nCambiosDia & 0x6000u, 0x6000u);
    EXPECT_EQ(t.Partido(3).m_nNocheForzada, 1);
    Marcador(t.Partido(2), 0, 1);
    Marcador(t.Partido(3), 0, 3);
    ASSERT_TRUE(t.ProcesarFecha(finales, false));
    EXPECT_EQ(t.Campeon(), g2);
    EXPECT_EQ(t.Subcampeon(), g1);
    EXPECT_EQ(t.GetCampeon(), 0) << "the champion is not reported as such";
    ASSERT_EQ(PantallasVerano().size(), 1u);
    EXPECT_EQ(PantallasVerano()[0], (std::pair<int32_t, uint32_t>{8005, g2}));
    EXPECT_EQ(t.GetNivelObjetivo(g2), 0);
    EXPECT_EQ(t.GetNivelObjetivo(g1), 1);
    EXPECT_EQ(t.GetNivelObjetivo(p1), 2);
    EXPECT_EQ(t.GetNivelObjetivo(p2), 2);
    EXPECT_FALSE(t.ProcesarFecha(finales, false));
    EXPECT_TRUE(t.TerminadaEn(CNXDate(27, 8, 2000)));

    void* token = nullptr;
    ASSERT_TRUE(t.CambioTemporada(0, true, &token));
    Lista().SetTemporada(1);
    ASSERT_TRUE(t.CambioTemporada(0, false, &token));
    EXPECT_EQ(t.Partido(0).m_nLocal, 0) << "drawn again at the next preparing call";
    EXPECT_EQ(t.Campeon(), 0);
    EXPECT_EQ(t.GetNivelObjetivo(g2), 2);
    EXPECT_EQ(t.GetEquipo(3), 25) << "the invited clubs stay";
    EXPECT_EQ(t.FechaIndice(0).GetYear(), 2001);
}

TEST_F(CuatroVerano, Registro)
{
    CTrofeoSalineros t;
    t.EstaLista();
    t.Emparejar(1, 0);
    Marcador(t.Partido(0), 3, 2);
    t.Partido(0).m_bJugado = 1;
    CFlujoMemoria f;
    ASSERT_TRUE(t.Guardar(f));
    const std::vector<uint8_t> b = f.Bytes();
    ASSERT_GT(b.size(), 17u);
    EXPECT_TRUE(EtiquetaDeRegistro(b, "TSALINEROS"));
    EXPECT_EQ(b[11] | b[12] << 8, 43);
    EXPECT_EQ(b[15] | b[16] << 8, 19);
    CTrofeoSalineros copia;
    ASSERT_NO_FATAL_FAILURE(ReleerIgual(copia, b));
    CTrofeoSalineros otra;
    CLectorBytes corto(b, b.size() - 3);
    EXPECT_FALSE(otra.Cargar(corto));
    EXPECT_EQ(corto.GetPosition(), 0);
    EXPECT_EQ(otra.m_anInvitados[0], 0);
    CTrofeoPalma otroMiembro;
    CLectorBytes ajeno(b);
    EXPECT_FALSE(otroMiembro.Cargar(ajeno));
    EXPECT_EQ(ajeno.GetPosition(), 0);
}

// A played match with a score (and a shoot-out when given).
CPartido Jugado(uint16_t l, uint16_t v, int gl, int gv, int pl = -1, int pv = -1)
{
    CPartido p;
    p.m_nLocal = l;
    p.m_nVisitante = v;
    p.m_bPenaltis = 1;
    Marcador(p, gl, gv, pl, pv);
    p.m_bJugado = 1;
    return p;
}

TEST(TablaTresVerano, Desempates)
{
    const uint16_t entrantes[3] = {1, 2, 3};  // host, invited 1, invited 2
    struct Caso {
        const char* que;
        CPartido partidos[3];
        uint16_t campeon;
    } casos[] = {
        // One win each. Differences: 1: +1-3 = -2, 2: -1+1 = 0, 3: +3-1 = +2.
        {"goal difference", {Jugado(1, 2, 1, 0), Jugado(2, 3, 1, 0), Jugado(1, 3, 0, 3)}, 3},
        // One win each, every difference 0; goals for 1: 3+1 = 4, 2: 2+3 = 5, 3: 2+2 = 4.
        {"goals for", {Jugado(1, 2, 3, 2), Jugado(2, 3, 3, 2), Jugado(1, 3, 1, 2)}, 2},
        // Every match 1-1 and won on penalties, one each; shoot-out goals 1: 3+5 = 8, 2: 5+3 = 8,
        // 3: 5+4 = 9.
        {"shoot-out goals", {Jugado(1, 2, 1, 1, 3, 5), Jugado(2, 3, 1, 1, 3, 5), Jugado(1, 3, 1, 1, 5, 4)}, 3},
        // Every figure equal: the host keeps the lead.
        {"all equal", {Jugado(1, 2, 1, 0), Jugado(2, 3, 1, 0), Jugado(1, 3, 0, 1)}, 1},
        // One win each; differences 1: -3+1 = -2, 2: +3-1 = +2, 3: -1+1 = 0. Club 3 is better than
        // the host but not than club 2, which took the lead before it.
        {"the new leader's own figures", {Jugado(1, 2, 0, 3), Jugado(2, 3, 0, 1), Jugado(1, 3, 1, 0)}, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        EXPECT_EQ(CTorneoTres::Lider(c.partidos, 3, entrantes, 3), c.campeon);
    }
}

TEST_F(TresVerano, TresDiasYElCampeon)
{
    CTrofeoNaranja t;
    t.EstaLista();
    EXPECT_EQ(t.GetNumEquipos(), 3);
    const CNXDate d1(28, 8, 2000), d2(29, 8, 2000), d3(30, 8, 2000);
    EXPECT_FALSE(t.ProcesarFecha(CNXDate(27, 8, 2000), true));
    struct Fixture {
        uint16_t l, v;
    } esperado[3] = {{7, 205}, {205, 2800}, {7, 2800}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(t.Partido(i).m_nLocal, esperado[i].l) << i;
        EXPECT_EQ(t.Partido(i).m_nVisitante, esperado[i].v) << i;
        EXPECT_EQ(t.Partido(i).m_nEstadio, 7) << i;
    }
    ASSERT_TRUE(t.ProcesarFecha(d1, true));
    EXPECT_FALSE(t.Partido(1).m_bJugado);
    Marcador(t.Partido(0), 1, 1, 4, 3);  // host level with invited club 1, wins the shoot-out
    ASSERT_TRUE(t.ProcesarFecha(d1, false));
    ASSERT_TRUE(t.ProcesarFecha(d2, true));
    Marcador(t.Partido(1), 0, 2);  // invited club 2 wins away
    ASSERT_TRUE(t.ProcesarFecha(d2, false));
    EXPECT_EQ(t.GetCampeon(), 0);
    ASSERT_TRUE(t.ProcesarFecha(d3, true));
    // First leg of the last match: host 1 + 4 shoot-out goals; invited club 2's 2 goals.
    EXPECT_EQ(t.Partido(2).m_nIdaLocal, 5);
    EXPECT_EQ(t.Partido(2).m_nIdaVisitante, 2);
    // Level on the day; on the totals (5+1 against 2+1) the host takes the match.
    Marcador(t.Partido(2), 1, 1);
    ASSERT_TRUE(t.ProcesarFecha(d3, false));
    EXPECT_EQ(t.Partido(2).Ganador(), 1);
    // Host: 2 wins; invited 2: 1 win; invited 1: none.
    EXPECT_EQ(t.GetCampeon(), 7);
    ASSERT_EQ(PantallasVerano().size(), 1u);
    EXPECT_EQ(PantallasVerano()[0], (std::pair<int32_t, uint32_t>{8003, 7}));
    EXPECT_EQ(t.GetSubcampeon(), 0);
    EXPECT_EQ(t.GetNivelObjetivo(7), 0);
    EXPECT_EQ(t.GetNivelObjetivo(205), 0);
    EXPECT_STREQ(t.GetTextoNivel(3), t.GetTextoNivel(0));
    EXPECT_EQ(t.GetPartidosGanados(7), 2);
    EXPECT_EQ(t.GetPartidosPerdidos(205), 2) << "the shoot-out defeat counts as lost";

    CFlujoMemoria f;
    ASSERT_TRUE(t.Guardar(f));
    const std::vector<uint8_t> b = f.Bytes();
    EXPECT_EQ(std::string(b.begin(), b.begin() + 8), "TNARANJA");
    EXPECT_EQ(b[b.size() - 2] | b[b.size() - 1] << 8, 7) << "the champion closes the record";
    CTrofeoNaranja copia;
    {
        CLectorBytes lector(b);
        ASSERT_TRUE(copia.Cargar(lector));
        EXPECT_EQ(copia.GetCampeon(), 7);
    }
    CTrofeoLinea otro;
    CLectorBytes ajeno(b);
    EXPECT_FALSE(otro.Cargar(ajeno)) << "the other three-team member's tag";
    EXPECT_EQ(ajeno.GetPosition(), 0);

    void* token = nullptr;
    ASSERT_TRUE(t.CambioTemporada(0, true, &token));
    ASSERT_TRUE(t.CambioTemporada(0, false, &token));
    EXPECT_EQ(t.GetCampeon(), 0);
    EXPECT_EQ(t.Partido(0).m_nLocal, 0) << "fixtures filled in again at the next preparing call";
}

}  // namespace
