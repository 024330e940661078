// Tests of a team's tactics: the in-match changes of a computer team by goal
// difference and minute, the type scaling of the saved copy, the predefined
// formations read from their files, the attacking and defensive choice, the
// zone of a player and the set-piece tables.
#include <array>
#include <cstring>
#include <filesystem>
#include <vector>

#include "core/opciones.h"
#include "temporada_comun.h"
#include "tools/makeworld/tacticasmundo.h"

namespace {

constexpr uint8_t kSinTipo = 9;  // marks a copy that no change has touched

class Tacticas : public PruebaTemporada {
protected:
    void SetUp() override
    {
        PruebaTemporada::SetUp();
        Equipos({10, 20});
        CEquipo& e = E(10);
        FormacionMundo(e.m_aTacticas[0], 4, 4, 2, "4-4-2");
        Jugador(10, 0, 0, 70)->m_nHueco = 1;
        for (int s = 2; s <= 11; ++s)
            Jugador(10, s <= 5 ? 1 : (s <= 9 ? 2 : 3), s <= 5 ? 4 : (s <= 9 ? 9 : 8), 60 + s)->m_nHueco =
                static_cast<uint8_t>(s);
        for (int s = 12; s <= 16; ++s)
            Jugador(10, 1 + s % 3, 9, 50)->m_nHueco = static_cast<uint8_t>(s);
        e.GuardarTacticas();
    }
    // The type the saved copy has after one report at a score and minute.
    int TipoTras(int golesPropios, int golesRival, int minuto)
    {
        Partido(10, 20, golesPropios, golesRival);
        E(10).m_aCopiasTacticas[0]->m_nTipo = kSinTipo;
        E(10).m_nSustituciones = 3;
        E(10).CambioTacticoPartido(0, 0, minuto);
        return E(10).m_aCopiasTacticas[0]->m_nTipo;
    }
};

}  // namespace

TEST_F(Tacticas, CambiosPorMarcadorYMinuto)
{
    struct Caso {
        int propios, rival, minuto, tipo;
    };
    const Caso casos[] = {
        // Nothing up to minute 30, whatever the score.
        {0, 2, 30, kSinTipo}, {0, 4, 30, kSinTipo}, {1, 0, 30, kSinTipo},
        // Minute 31: only the differences -2, -3 and -4 act.
        {0, 0, 31, kSinTipo}, {1, 0, 31, kSinTipo}, {0, 1, 31, kSinTipo}, {0, 2, 31, 3}, {0, 3, 31, 1},
        {0, 4, 31, 1},
        // Leading by three or four: substitutions only, then type 1 from minute 81.
        {3, 0, 46, kSinTipo}, {4, 0, 80, kSinTipo}, {3, 0, 81, 1},
        // Leading by one or two: type 1 from minute 46, then 0 from minute 81.
        {1, 0, 46, 1}, {2, 0, 75, 1}, {1, 0, 80, 1}, {1, 0, 81, 0}, {1, 0, 90, 0},
        // Level: type 1 until minute 74, type 3 from minute 75.
        {0, 0, 46, 1}, {0, 0, 74, 1}, {0, 0, 75, 3}, {2, 2, 90, 3},
        // One down: type 3 until 74, nothing at 75, type 4 from 76.
        {0, 1, 45, kSinTipo}, {0, 1, 46, 3}, {0, 1, 75, kSinTipo}, {0, 1, 76, 4}, {1, 2, 88, 4},
        // Two down: type 3 until 74, type 4 from 75.
        {0, 2, 74, 3}, {0, 2, 75, 4},
        // Three or four down: type 1 at any minute after 30.
        {0, 3, 89, 1}, {1, 5, 60, 1},
        // Beyond four either way: nothing.
        {5, 0, 85, kSinTipo}, {0, 5, 85, kSinTipo},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TipoTras(c.propios, c.rival, c.minuto), c.tipo)
            << c.propios << "-" << c.rival << " minute " << c.minuto;
    // A human-managed team is not changed by the reports.
    Oficina(10);
    EXPECT_EQ(TipoTras(0, 0, 80), kSinTipo);
}

TEST_F(Tacticas, TipoSobreLaCopia)
{
    // The copy is rewritten from the current block and scaled: type 0 moves
    // every outfield x back by 15 %, within 1..430; the goalkeeper and the
    // averages stay.
    CTactica& actual = E(10).m_aTacticas[0];
    actual.m_aEntradas[3].m_aValores[0] = 200;
    actual.m_aEntradas[3].m_aValores[40] = 7;
    actual.m_aEntradas[0].m_aValores[0] = 200;
    actual.m_aEntradas[5].m_aValores[5] = 450;
    E(10).AplicarTipoTactica(0);
    const CTactica& copia = *E(10).m_aCopiasTacticas[0];
    EXPECT_EQ(copia.m_nTipo, 0);
    EXPECT_EQ(copia.m_aEntradas[3].m_aValores[0], 170);
    EXPECT_EQ(copia.m_aEntradas[3].m_aValores[40], 6);
    EXPECT_EQ(copia.m_aEntradas[0].m_aValores[0], 200);
    EXPECT_EQ(copia.m_aEntradas[3].m_nDefensaX, actual.m_aEntradas[3].m_nDefensaX);
    // Types do not add up: type 4 starts again from the current block.
    E(10).AplicarTipoTactica(4);
    EXPECT_EQ(E(10).m_aCopiasTacticas[0]->m_aEntradas[3].m_aValores[0], 230);
    EXPECT_EQ(E(10).m_aCopiasTacticas[0]->m_aEntradas[5].m_aValores[5], 430);
    // Without copies (no 3D match) nothing is changed and nothing breaks.
    E(10).LiberarCopiasTacticas();
    E(10).AplicarTipoTactica(1);
    EXPECT_TRUE(E(10).m_aCopiasTacticas.IsEmpty());
}

TEST_F(Tacticas, LesionYExpulsion)
{
    Partido(10, 20, 0, 0);
    // An injured player's slot is taken from the bench, one substitution used.
    CJugador* sale = E(10).BuscarJugadorPorDorsal(7);
    E(10).m_nSustituciones = 2;
    E(10).CambioTacticoPartido(2, 6, 60);
    EXPECT_GT(sale->m_nHueco, 11);
    EXPECT_NE(E(10).BuscarJugadorPorDorsal(7), nullptr);
    EXPECT_EQ(E(10).m_nSustituciones, 1);
    // None left: the slot keeps its player.
    CJugador* sigue = E(10).BuscarJugadorPorDorsal(8);
    E(10).m_nSustituciones = 0;
    EXPECT_FALSE(E(10).SustituirPuesto(7));
    EXPECT_EQ(sigue->m_nHueco, 8);
    // A sending-off marks the slot and reorganises every saved copy.
    const CTactica antes = *E(10).m_aCopiasTacticas[0];
    E(10).CambioTacticoPartido(3, 10, 70);
    EXPECT_EQ(g_aExpulsados[10], 1u);
    EXPECT_NE(std::memcmp(&antes, E(10).m_aCopiasTacticas[0], sizeof(CTactica)), 0);
    EXPECT_EQ(g_aExpulsados[9], 0u);
}

TEST_F(Tacticas, LaFormaParaDiezSobreviveALaRevisionDelMarcador)
{
    // A computer club reworks its saved copy for the men sent off; the reviews by score and minute
    // that follow give their type to that shape, not to the stored eleven-man block. The model: the
    // stored block reworked alongside at each sending-off (at the same score, with the same men in
    // their slots), then given the review's type.
    struct Paso {
        bool expulsion;  // a sending-off of `hueco`, else a review at `minuto` giving type `tipo`
        int hueco, propios, rival, minuto, tipo;
    };
    auto E3 = [](int hueco, int propios, int rival) { return Paso{true, hueco, propios, rival, 20, 0}; };
    auto R = [](int propios, int rival, int minuto, int tipo) { return Paso{false, 0, propios, rival, minuto, tipo}; };
    const std::vector<std::vector<Paso>> casos = {
        // A forward, a midfielder, a defender and the goalkeeper, level, behind or ahead.
        {E3(9, 0, 0), R(0, 0, 50, 1)},
        {E3(6, 0, 1), R(0, 1, 50, 3), R(0, 1, 80, 4)},
        {E3(2, 1, 0), R(1, 0, 85, 0)},
        {E3(0, 0, 1), R(0, 2, 31, 3)},
        {E3(3, 0, 3), R(0, 3, 40, 1)},
        // Two men sent off, the second after a review had already typed the copy.
        {E3(9, 0, 0), R(0, 0, 50, 1), E3(6, 0, 0), R(0, 0, 75, 3)},
    };
    for (std::size_t n = 0; n < casos.size(); ++n) {
        CEquipo& e = E(10);
        e.GuardarTacticas();
        const CTactica guardada = e.m_aTacticas[0];
        CTactica modelo = guardada;
        for (const Paso& p : casos[n]) {
            Partido(10, 20, p.propios, p.rival);
            e.m_nSustituciones = 3;
            if (p.expulsion) {
                e.CambioTacticoPartido(3, p.hueco, p.minuto);
                modelo.AjustarCPU(p.hueco, 10);
                ASSERT_NE(std::memcmp(&modelo, &guardada, sizeof(CTactica)), 0)
                    << "case " << n << ": the sending-off of slot " << p.hueco << " reworks the shape";
                continue;
            }
            e.CambioTacticoPartido(0, 0, p.minuto);
            CTactica esperada = modelo;
            esperada.PonerTipo(p.tipo);
            const CTactica& copia = *e.m_aCopiasTacticas[0];
            EXPECT_EQ(copia.m_nTipo, p.tipo) << "case " << n << " minute " << p.minuto;
            for (int h = 0; h < CTactica::kNumEntradas; ++h)
                EXPECT_EQ(std::memcmp(&copia.m_aEntradas[h], &esperada.m_aEntradas[h], sizeof(CEntradaTactica)), 0)
                    << "case " << n << " minute " << p.minuto << ": slot " << h;
        }
        // The stored block itself is never touched.
        EXPECT_EQ(std::memcmp(&e.m_aTacticas[0], &guardada, sizeof(CTactica)), 0) << "case " << n;
    }
    // After the match the reworked blocks go with the copies; the next match starts from eleven.
    E(10).LiberarCopiasTacticas();
    EXPECT_TRUE(E(10).m_aTacticasExpulsion.IsEmpty());
    E(10).GuardarTacticas();
    E(10).AplicarTipoTactica(1);
    CTactica once = E(10).m_aTacticas[0];
    once.PonerTipo(1);
    EXPECT_EQ(std::memcmp(E(10).m_aCopiasTacticas[0], &once, sizeof(CTactica)), 0);
    for (uint32_t& x : g_aExpulsados)
        x = 0;
}

TEST_F(Tacticas, CambioNoRepiteJugador)
{
    CPartido& p = Partido(10, 20, 0, 2);
    // Every bench player of demarcation 1 already took part: the change
    // finds nobody and changes nothing.
    for (int s = 12; s <= 16; ++s) {
        CJugador* j = E(10).BuscarJugadorPorDorsal(s);
        j->m_nDemarcacion = 1;
        CEstadisticasJugador jugo;
        jugo.m_anContador[0] = 1;
        p.SetEstadisticasLocal(jugo, static_cast<uint16_t>(j->m_nId));
    }
    E(10).m_nSustituciones = 3;
    std::vector<CJugador*> antes;
    for (int s = 1; s <= 16; ++s)
        antes.push_back(E(10).BuscarJugadorPorDorsal(s));
    for (int i = 0; i < 20; ++i)
        E(10).CambioPorDemarcacion(1, 1, 100);
    for (int s = 1; s <= 16; ++s)
        EXPECT_EQ(E(10).BuscarJugadorPorDorsal(s), antes[static_cast<std::size_t>(s - 1)]) << "slot " << s;
    EXPECT_EQ(E(10).m_nSustituciones, 3);
}

class TacticasPredefinidas : public PruebaTemporada {};

TEST_F(TacticasPredefinidas, FicherosYEleccion)
{
    ASSERT_TRUE(EscribirTacticasPredefinidas());
    Equipos({10});
    CEquipo& e = E(10);
    // Each file loads with its formation's name.
    const char* nombres[] = {"3-4-3", "3-5-2", "4-3-3", "4-4-2", "5-3-2", "5-4-1", "4-2-4", "5-2-3", "4-5-1", "3-3-3-1"};
    for (int n = 0; n < 10; ++n) {
        ASSERT_TRUE(e.CargarTacticaPredefinida(n, 0)) << n;
        EXPECT_STREQ(e.m_aTacticas[0].m_szNombre, nombres[n]);
    }
    // Out of range, or a block a computer team does not have: nothing changes.
    e.m_aTacticas[0].SetNombre("propia");
    EXPECT_FALSE(e.CargarTacticaPredefinida(10, 0));
    EXPECT_FALSE(e.CargarTacticaPredefinida(0, 1));
    // A missing or short file leaves the block as it was.
    std::filesystem::resize_file(Real("tactics/predef.003"), 100);
    std::filesystem::remove(Real("tactics/predef.004"));
    const CTactica antes = e.m_aTacticas[0];
    EXPECT_FALSE(e.CargarTacticaPredefinida(2, 0));
    EXPECT_FALSE(e.CargarTacticaPredefinida(3, 0));
    EXPECT_EQ(std::memcmp(&antes, &e.m_aTacticas[0], sizeof(CTactica)), 0);

    // The attacking choice: a human team whose current block already scores
    // best takes "3-4-3" into it; the defensive choice moves to the first
    // block that scores strictly higher.
    Oficina(10);
    e.m_aTacticas.SetSize(4);
    for (int b = 1; b < 4; ++b)
        ASSERT_TRUE(e.CargarTacticaPredefinida(5, b));  // 5-4-1
    ASSERT_TRUE(e.CargarTacticaPredefinida(0, 0));      // 3-4-3
    e.m_aTacticas[0].SetNombre("propia");
    e.m_nTactica = 0;
    e.ElegirTacticaOfensiva();
    EXPECT_EQ(e.m_nTactica, 0u);
    EXPECT_STREQ(e.m_aTacticas[0].m_szNombre, "3-4-3");
    e.ElegirTacticaDefensiva();
    EXPECT_EQ(e.m_nTactica, 1u);
    EXPECT_GT(e.PuntuarTactica(1, false), e.PuntuarTactica(0, false));
}

TEST_F(TacticasPredefinidas, PuntuacionZonaYLanzadores)
{
    Equipos({10});
    CEquipo& e = E(10);
    CTactica& t = e.m_aTacticas[0];
    // Slots 2..11: four defending below 128, four midfield, two attacking at 290 or more.
    for (int s = 1; s < 11; ++s) {
        t.m_aEntradas[s].m_nDefensaX = static_cast<int16_t>(s <= 4 ? 100 : 150);
        t.m_aEntradas[s].m_nAtaqueX = static_cast<int16_t>(s <= 8 ? 250 : 290);
    }
    EXPECT_EQ(e.PuntuarTactica(0, true), 4 + 2 * 2);
    EXPECT_EQ(e.PuntuarTactica(0, false), 4 + 2 * 4);
    // Zones: defence below 128, attack above 289, else midfield; 0 outside the eleven.
    CJugador* j = Jugador(10, 1, 1, 60);
    const int zonas[][2] = {{2, 1}, {6, 2}, {10, 3}, {12, 0}};
    for (const auto& z : zonas) {
        j->m_nHueco = static_cast<uint8_t>(z[0]);
        EXPECT_EQ(e.GetZonaJugador(j), z[1]) << z[0];
    }
    // Two players of equal penalty skill: the later one heads the list.
    CJugador* a = Jugador(10, 2, 9, 60);
    CJugador* b = Jugador(10, 2, 9, 60);
    j->m_nPenaltis = 10;
    a->m_nPenaltis = b->m_nPenaltis = 80;
    b->m_nCornerIzq = 90;
    e.CalcularMejores(true);
    EXPECT_EQ(e.m_aMejores[0][0], b);
    EXPECT_EQ(e.m_aMejores[0][1], a);
    EXPECT_EQ(e.m_aMejores[0][2], j);
    EXPECT_EQ(e.m_aMejores[3][0], b);
    // A human manager's own tables are only closed up unless forced.
    Oficina(10);
    e.m_aMejores[0][0] = nullptr;
    e.CalcularMejores(false);
    EXPECT_EQ(e.m_aMejores[0][0], a);
    EXPECT_EQ(e.m_aMejores[0][1], j);
    EXPECT_EQ(e.m_aMejores[0][2], nullptr);
    // A player who leaves the squad leaves every list, the others closing up: kept, he named a
    // taker the team no longer has (who may be freed later).
    e.m_aMejores[3][1] = a;
    for (int i = 0; i < e.m_aPlantilla.GetNum(); ++i)
        if (e.m_aPlantilla[i] == a)
            e.m_aPlantilla.RemoveAt(i);
    e.CalcularMejores(false);
    EXPECT_EQ(e.m_aMejores[0][0], j);
    EXPECT_EQ(e.m_aMejores[0][1], nullptr);
    EXPECT_EQ(e.m_aMejores[3][0], b);
    for (const auto& lista : e.m_aMejores)
        for (const CJugador* x : lista)
            EXPECT_NE(x, a);
}

// The sample world's formations carry a position for every zone of the ball: each slot's point moved
// towards the ball (along the pitch by half the zone's offset from the middle, across by a fifth;
// the goalkeeper by a tenth), outfield players kept 35 units off their own goal line and 34 off the
// other, and the stored attacking and defending points still the means of their twenty positions
// where nothing is cut.
TEST(TacticasMundo, CadaPuestoTienePosicionesPorZonaDelBalon)
{
    for (const auto& f : {std::array<int, 3>{4, 4, 2}, std::array<int, 3>{3, 4, 3}, std::array<int, 3>{5, 4, 1}}) {
        CTactica t;
        FormacionMundo(t, f[0], f[1], f[2], "prueba");
        for (int s = 0; s < CTactica::kNumEntradas; ++s) {
            const CEntradaTactica& e = t.m_aEntradas[s];
            const int16_t* ax = CTactica::ArrayEntrada(e, 0);
            const int16_t* ay = CTactica::ArrayEntrada(e, 1);
            const int16_t* dx = CTactica::ArrayEntrada(e, 2);
            const int16_t* dy = CTactica::ArrayEntrada(e, 3);
            const int minX = s == 0 ? 0 : 35, maxX = s == 0 ? CTactica::kAnchoTablero : 420;
            double mediaAX = 0, mediaAY = 0;
            bool cortado = false;
            for (int z = 0; z < CTactica::kNumZonas; ++z) {
                for (const int16_t* v : {ax, dx}) {
                    EXPECT_GE(v[z], minX) << "slot " << s << " zone " << z;
                    EXPECT_LE(v[z], maxX) << "slot " << s << " zone " << z;
                    cortado |= v[z] == minX || v[z] == maxX;
                }
                for (const int16_t* v : {ay, dy}) {
                    EXPECT_GE(v[z], 0);
                    EXPECT_LE(v[z], CTactica::kAltoTablero);
                }
                mediaAX += ax[z] / 20.0;
                mediaAY += ay[z] / 20.0;
            }
            // Zones along the +y band run from the own goal (0) to the opponents' (3); the inner
            // strips 4..9 likewise; the bands on the other side mirror them across.
            const int mueveX = s == 0 ? 1 : 5;  // at least this many units between neighbouring zones
            for (int z = 0; z < 3; ++z) {
                if (ax[z + 1] != maxX) {
                    EXPECT_GE(ax[z + 1] - ax[z], mueveX) << "slot " << s << " zone " << z;
                }
            }
            for (int z = 4; z < 9; ++z) {
                if (dx[z] != minX) {
                    EXPECT_GE(dx[z + 1] - dx[z], mueveX) << "slot " << s << " zone " << z;
                }
            }
            // The ball on the +y side (zones 0..3) draws the slot up the grid (smaller y) against
            // the same column on the other side (16..19).
            for (int z = 0; z < 4; ++z) {
                EXPECT_LT(ay[z], ay[16 + z]) << "slot " << s << " zone " << z;
                EXPECT_EQ(ax[z], ax[16 + z]) << "slot " << s << " zone " << z;
            }
            // The goalkeeper follows the ball far less than anyone else, who follows it a fifth of
            // the way along the pitch (the sample world's tactics).
            const int recorrido = ax[3] - ax[0];
            if (s == 0) {
                EXPECT_LT(recorrido, 40);
            } else if (!cortado) {
                EXPECT_GT(recorrido, 55);
            }
            if (!cortado) {
                EXPECT_NEAR(mediaAX, e.m_nAtaqueX, 1.0) << "slot " << s;
                EXPECT_NEAR(mediaAY, e.m_nAtaqueY, 1.0) << "slot " << s;
            }
        }
    }
}
