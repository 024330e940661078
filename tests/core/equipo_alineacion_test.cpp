// Tests of the automatic and the stored line-up: slot codes by the tactic,
// the goalkeeper's fallback, the foreign limit, the bench by the match's
// size, the bench goalkeeper's slot, a human manager's own line-up and the
// substitutes of an injured player.
#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "core/contextopasos.h"
#include "core/opciones.h"
#include "temporada_comun.h"

namespace {

// Seeded draws below n, the same on every run.
class CAzarPrueba {
public:
    explicit CAzarPrueba(uint32_t semilla) : m_nSemilla(semilla) {}
    int operator()(int n)
    {
        m_nSemilla = m_nSemilla * 1103515245u + 12345u;
        return static_cast<int>((m_nSemilla >> 16) % static_cast<uint32_t>(n));
    }

private:
    uint32_t m_nSemilla;
};

// Defending points of slots 2..11, each on a position's reference point, and
// the position code each one gives.
struct Punto {
    int16_t x, y;
    int codigo;
};
constexpr Punto kFormacion[10] = {
    {100, 213, 2}, {100, 30, 3},  {100, 91, 5},  {100, 152, 6}, {176, 244, 7},
    {176, 152, 8}, {176, 91, 18}, {176, 30, 11}, {201, 122, 13}, {252, 122, 9},
};

class Alineacion : public PruebaTemporada {
protected:
    void SetUp() override
    {
        PruebaTemporada::SetUp();
        Competiciones({Comp(1000, true, 22, {10}, 1, 0xFFFF, true), Comp(1001, true, 22, {}, 2, 0, true)});
        Equipos({10});
        CEquipo& e = E(10);
        e.m_nCompeticion = 1000;
        CTactica& t = e.m_aTacticas[0];
        for (int s = 2; s <= 11; ++s) {
            t.m_aEntradas[s - 1].m_nDefensaX = kFormacion[s - 2].x;
            t.m_aEntradas[s - 1].m_nDefensaY = kFormacion[s - 2].y;
            e.m_aRolPuesto[s - 1] = static_cast<uint8_t>(kFormacion[s - 2].codigo);
        }
        e.m_aRolPuesto[0] = 1;
        Actual(1000);
    }
    // A full squad: a player for every slot's position code, two goalkeepers
    // first, then `extra` reserves of the given demarcations.
    void Plantilla(std::initializer_list<int> extra = {})
    {
        m_pPortero = Jugador(10, 0, 0, 70);
        m_pPortero2 = Jugador(10, 0, 0, 60);
        for (const Punto& p : kFormacion)
            Jugador(10, DemarcacionDePosicion(p.codigo - 1), p.codigo - 1, 65);
        for (int d : extra)
            Jugador(10, d, d == 1 ? 1 : (d == 2 ? 9 : 8), 55);
    }
    CJugador* EnHueco(int s) { return E(10).BuscarJugadorPorDorsal(s); }
    // Every slot 1..n is held by exactly one player.
    void ComprobarNumeracion()
    {
        const int n = E(10).GetNumJugadores();
        for (int s = 1; s <= n; ++s)
            EXPECT_NE(EnHueco(s), nullptr) << "slot " << s;
    }

    CJugador* m_pPortero = nullptr;
    CJugador* m_pPortero2 = nullptr;
};

}  // namespace

TEST_F(Alineacion, CodigoDelPuesto)
{
    for (int s = 2; s <= 11; ++s)
        EXPECT_EQ(E(10).GetCodigoPuesto(s), kFormacion[s - 2].codigo) << "slot " << s;
    // A point a little off still takes the nearest; one far from all gives 0.
    CEntradaTactica& e = E(10).m_aTacticas[0].m_aEntradas[3];
    e.m_nDefensaX = 104;
    e.m_nDefensaY = 95;
    EXPECT_EQ(E(10).GetCodigoPuesto(4), 5);
    e.m_nDefensaX = 30000;
    e.m_nDefensaY = 30000;
    EXPECT_EQ(E(10).GetCodigoPuesto(4), 0);
}

TEST_F(Alineacion, AutomaticaCompleta)
{
    Plantilla({1, 2, 3, 1, 2});
    E(10).AlineacionAutomatica();
    ComprobarNumeracion();
    // The stronger goalkeeper plays, every slot of the eleven by its code.
    EXPECT_EQ(EnHueco(1), m_pPortero);
    for (int s = 2; s <= 11; ++s)
        EXPECT_EQ(EnHueco(s)->m_nPosicion + 1, kFormacion[s - 2].codigo) << "slot " << s;
    // The bench of five: goalkeeper in 12, then by demarcation.
    EXPECT_EQ(EnHueco(12), m_pPortero2);
    EXPECT_EQ(EnHueco(14)->m_nDemarcacion, 2);
    EXPECT_EQ(EnHueco(15)->m_nDemarcacion, 3);
    // Not a main league: the line-up is stored.
    Datos(1000).principal = false;
    E(10).AlineacionAutomatica();
    for (CJugador* j : E(10).m_aPlantilla)
        EXPECT_EQ(j->m_nHuecoGuardado, j->m_nHueco);
}

TEST_F(Alineacion, SinPortero)
{
    // No goalkeeper: ten players for the outfield slots and six reserves, two
    // of whom share the best goalkeeping skill. The weaker of the two (the
    // lower four-skill sum) goes in goal.
    for (const Punto& p : kFormacion)
        Jugador(10, DemarcacionDePosicion(p.codigo - 1), p.codigo - 1, 65);
    for (int i = 0; i < 6; ++i)
        Jugador(10, 2, 9, 55);
    CJugador* fuerte = E(10).m_aPlantilla[11];
    CJugador* debil = E(10).m_aPlantilla[13];
    fuerte->m_nPortero = 40;
    debil->m_nPortero = 40;
    debil->m_nVelocidad = 10;
    E(10).m_aPlantilla[12]->m_nPortero = 39;
    E(10).AlineacionAutomatica();
    EXPECT_EQ(EnHueco(1), debil);
    ComprobarNumeracion();
}

TEST_F(Alineacion, LimiteDeExtranjerosCero)
{
    Actual(1001);  // a competition that admits no foreigner
    Jugador(10, 0, 0, 60);
    for (int i = 0; i < 9; ++i)
        Jugador(10, DemarcacionDePosicion(kFormacion[i].codigo - 1), kFormacion[i].codigo - 1, 60);
    std::vector<CJugador*> extranjeros;
    for (int i = 0; i < 6; ++i) {
        CJugador* j = Jugador(10, 3, 8, 90);
        j->m_nNacionalidad = 30;
        extranjeros.push_back(j);
    }
    E(10).AlineacionAutomatica();
    ComprobarNumeracion();
    // No step chooses a foreigner for the eleven; the numbering gives the one
    // slot left free to the first of them in squad order.
    int enOnce = 0;
    for (CJugador* j : extranjeros)
        if (j->m_nHueco <= 11)
            ++enOnce;
    EXPECT_EQ(enOnce, 1);
    EXPECT_EQ(EnHueco(11), extranjeros.front());
}

TEST_F(Alineacion, BanquilloDelPartido)
{
    // Squad order after the eleven: defenders first, forwards last.
    Plantilla({1, 1, 1, 2, 3, 3});
    CJugador* primeraReserva = E(10).m_aPlantilla[12];
    // Three substitutes: slots 12 to 14 by demarcation, 15 on by squad order.
    CPartido& p = Partido(10, 10, 0, 0);
    p.m_nSuplentes = 3;
    E(10).AlineacionAutomatica();
    ComprobarNumeracion();
    EXPECT_EQ(EnHueco(12)->m_nDemarcacion, 0);
    EXPECT_EQ(EnHueco(14)->m_nDemarcacion, 2);
    EXPECT_NE(EnHueco(15)->m_nDemarcacion, 3);
    EXPECT_EQ(EnHueco(15), primeraReserva);
    // Without a match the bench holds five: slot 15 wants a forward.
    CContextoJuego::m_pPartidoActual = nullptr;
    E(10).AlineacionAutomatica();
    EXPECT_EQ(EnHueco(15)->m_nDemarcacion, 3);
    EXPECT_EQ(EnHueco(16)->m_nDemarcacion, 3);
}

// A bench slot whose line has nobody left to give (the forwards' 15 and 16 here: the only reserve
// forward is suspended) goes to a reserve who can play, never to the suspended or injured ones the
// filling passed over: they stay off the bench while fit players are left.
TEST_F(Alineacion, ElBanquilloNoSeQuedaConLosQueNoPuedenJugar)
{
    // Two goalkeepers and the ten of the formation, then the reserves: three defenders (the first
    // injured), two midfielders, a forward (suspended), a defender and a midfielder.
    Plantilla({1, 1, 1, 2, 2, 3, 1, 2});
    CJugador* lesionado = E(10).m_aPlantilla[12];
    CJugador* delantero = E(10).m_aPlantilla[17];
    ASSERT_EQ(lesionado->m_nDemarcacion, 1);
    ASSERT_EQ(delantero->m_nDemarcacion, 3);
    for (int suplentes : {5, 7}) {
        SCOPED_TRACE(suplentes);
        CPartido& p = Partido(10, 10, 0, 0);
        p.m_nSuplentes = static_cast<uint8_t>(suplentes);
        delantero->m_nEstado = 2;  // sent off
        lesionado->m_Lesion.m_nSemanas = lesionado->m_Lesion.m_nTotal = 2;
        E(10).AlineacionAutomatica();
        ComprobarNumeracion();
        for (int s = 12; s <= 11 + suplentes; ++s)
            EXPECT_TRUE(CJugador::EstadoPermiteJugar(EnHueco(s)->GetEstado())) << "slot " << s;
        EXPECT_GT(delantero->m_nHueco, 11 + suplentes);
        EXPECT_GT(lesionado->m_nHueco, 11 + suplentes);
        lesionado->m_Lesion.Limpiar();
    }
}

TEST_F(Alineacion, GuardadaPorteroEn17)
{
    Plantilla({1, 2, 3, 1, 2, 3});
    for (CJugador* j : E(10).m_aPlantilla)
        j->m_nHuecoGuardado = 255;
    E(10).AlineacionGuardada();
    ComprobarNumeracion();
    EXPECT_EQ(EnHueco(1), m_pPortero);
    EXPECT_EQ(EnHueco(17), m_pPortero2);
    EXPECT_EQ(EnHueco(12)->m_nDemarcacion, 1);
    // Stored slots are kept where the player is available.
    CJugador* elegido = E(10).m_aPlantilla[13];
    for (CJugador* j : E(10).m_aPlantilla)
        j->m_nHuecoGuardado = j->m_nHueco == 7 ? 255 : j->m_nHueco;
    elegido->m_nHuecoGuardado = 7;
    E(10).AlineacionGuardada();
    EXPECT_EQ(EnHueco(7), elegido);
}

// The stored line-up takes each player's state and foreign status as they are at that line-up:
// one squad's line-up made again after each change (a starter injured, healed, sent off, free
// again, made a foreigner against a limit of one with another foreigner stored before him, given a
// second nationality of the competition's country or of a third one, the limit lifted, the other
// foreigner sold) keeps or drops him as the change says.
TEST_F(Alineacion, GuardadaConElEstadoDeCadaPartido)
{
    Plantilla({1, 2, 3, 1, 2, 3});
    CEquipo& e = E(10);
    e.AlineacionAutomatica();
    e.GuardarPosiciones();
    CJugador* titular = EnHueco(5);
    CJugador* otro = EnHueco(3);
    ASSERT_NE(titular, nullptr);
    ASSERT_NE(otro, nullptr);
    const struct {
        const char* que;
        std::function<void()> cambio;
        bool juega;
    } casos[] = {
        {"as stored", [] {}, true},
        {"injured", [&] { titular->m_Lesion.m_nSemanas = titular->m_Lesion.m_nTotal = 2; }, false},
        {"healed", [&] { titular->m_Lesion.Limpiar(); }, true},
        {"sent off", [&] { titular->m_nEstado = 2; }, false},
        {"free again", [&] { titular->m_nEstado = 0; }, true},
        {"foreign past a limit of one",
         [&] {
             titular->m_nNacionalidad = 30;
             otro->m_nNacionalidad = 30;
         },
         false},
        {"his second nationality the competition's", [&] { titular->m_nNacionalidad2 = 22; }, true},
        {"his second nationality a third country's", [&] { titular->m_nNacionalidad2 = 31; }, false},
        {"the limit lifted", [&] { Datos(1000).limite = 0xFFFF; }, true},
        {"the limit again, the other foreigner sold",
         [&] {
             Datos(1000).limite = 1;
             for (int i = 0; i < e.GetNumJugadores(); ++i)
                 if (e.m_aPlantilla[i] == otro)
                     e.m_aPlantilla.RemoveAt(i);
         },
         true},
    };
    Datos(1000).limite = 1;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        c.cambio();
        e.AlineacionGuardada();
        ComprobarNumeracion();
        EXPECT_EQ(titular->m_nHueco == 5, c.juega);
        EXPECT_EQ(titular->m_nHueco <= 11, c.juega);
    }
}

// A computer club's stored line-up made match after match while one thing it reads changes at a
// time: a starter's state (injured, healed, sent off, free again, called up, called up for a later
// day and that day come, back), the freshness of the player who took his slot, the stored slots, a
// substitute's injury and the freshness of the player who took his bench slot, the goalkeeper's
// demarcation, the foreign limit brought within reach and lifted, a player sold and one bought, the
// match's bench, the league that stores the slots. Each change shows in the next match's line-up, and that line-up and the one of the match
// after it (nothing changed) are what a club that made none before makes from the same squad: the
// same slots, stored slots and forms.
TEST_F(Alineacion, GuardadaDeNuevoCuandoCambiaLoQueLee)
{
    Plantilla({1, 2, 3, 1, 2, 3, 1});
    CEquipo& e = E(10);
    Datos(1000).principal = true;  // the stored slots stay as the test sets them
    e.AlineacionAutomatica();
    e.GuardarPosiciones();
    CJugador* titular = EnHueco(5);
    CJugador* otro = EnHueco(3);
    CJugador* suplente = EnHueco(13);
    ASSERT_NE(titular, nullptr);
    ASSERT_NE(otro, nullptr);
    ASSERT_NE(suplente, nullptr);
    // Two reserves beyond the bench list the starter's position first: one of them takes his slot
    // when he cannot play, the fresher (the later of two as fresh).
    for (int s = 17; s <= 18; ++s) {
        ASSERT_NE(EnHueco(s), nullptr);
        EnHueco(s)->m_aPosiciones[0] = titular->m_aPosiciones[0];
    }
    CJugador* fichado = nullptr;
    CJugador* cansado = nullptr;
    auto intercambiarGuardados = [](CJugador* a, CJugador* b) { std::swap(a->m_nHuecoGuardado, b->m_nHuecoGuardado); };
    auto lesionar = [](CJugador* j) { j->m_Lesion.m_nSemanas = j->m_Lesion.m_nTotal = 2; };
    const struct {
        const char* que;
        std::function<void()> cambio;
        std::function<bool()> visto;  // the change as the line-up shows it
    } casos[] = {
        {"as stored", [] {}, [&] { return titular->m_nHueco == 5; }},
        {"injured", [&] { lesionar(titular); }, [&] { return titular->m_nHueco > 11; }},
        {"his replacement tired",
         [&] {
             cansado = EnHueco(5);
             cansado->m_nForma2 = 1;
         },
         [&] { return EnHueco(5) != nullptr && EnHueco(5) != cansado && EnHueco(5)->m_nHuecoGuardado >= 17; }},
        {"healed", [&] { titular->m_Lesion.Limpiar(); }, [&] { return titular->m_nHueco == 5; }},
        {"sent off", [&] { titular->m_nEstado = 2; }, [&] { return titular->m_nHueco > 11; }},
        {"free again", [&] { titular->m_nEstado = 0; }, [&] { return titular->m_nHueco == 5; }},
        {"called up",
         [&] {
             auto* incidencia = new CIncidencia();
             incidencia->m_Fecha = FechaHoy();
             titular->SetIncidencia(incidencia);
         },
         [&] { return titular->m_nHueco > 11; }},
        {"called up for a month ahead",
         [&] {
             auto* incidencia = new CIncidencia();
             incidencia->m_Fecha = FechaHoy();
             incidencia->m_Fecha.SumarDias(30);
             titular->SetIncidencia(incidencia);
         },
         [&] { return titular->m_nHueco == 5; }},
        {"the call-up's week come", [&] { titular->m_pIncidencia->m_Fecha = FechaHoy(); },
         [&] { return titular->m_nHueco > 11; }},
        {"back from the call-up", [&] { titular->SetIncidencia(nullptr); }, [&] { return titular->m_nHueco == 5; }},
        {"stored in a substitute's slot", [&] { intercambiarGuardados(titular, suplente); },
         [&] { return titular->m_nHueco == 13 && suplente->m_nHueco == 5; }},
        {"stored back", [&] { intercambiarGuardados(titular, suplente); },
         [&] { return titular->m_nHueco == 5 && suplente->m_nHueco == 13; }},
        {"the substitute injured", [&] { lesionar(suplente); },
         [&] { return suplente->m_nHueco > 16 && EnHueco(13) != nullptr; }},
        {"his replacement on the bench tired",
         [&] {
             cansado = EnHueco(13);
             cansado->m_nForma2 = 1;
         },
         [&] { return EnHueco(13) != nullptr && EnHueco(13) != cansado; }},
        {"the substitute healed", [&] { suplente->m_Lesion.Limpiar(); }, [&] { return suplente->m_nHueco == 13; }},
        {"the goalkeeper a defender", [&] { m_pPortero->m_nDemarcacion = 1; },
         [&] { return EnHueco(1) == m_pPortero2; }},
        {"a goalkeeper again", [&] { m_pPortero->m_nDemarcacion = 0; }, [&] { return EnHueco(1) == m_pPortero; }},
        {"foreign past a limit of one",
         [&] {
             titular->m_nNacionalidad = 30;
             otro->m_nNacionalidad = 30;
             Datos(1000).limite = 1;
         },
         [&] { return titular->m_nHueco > 11 && otro->m_nHueco == 3; }},
        {"the limit lifted", [&] { Datos(1000).limite = 0xFFFF; }, [&] { return titular->m_nHueco == 5; }},
        {"a starter sold",
         [&] {
             for (int i = 0; i < e.GetNumJugadores(); ++i)
                 if (e.m_aPlantilla[i] == otro)
                     e.m_aPlantilla.RemoveAt(i);
         },
         [&] { return EnHueco(3) != nullptr && EnHueco(3)->m_nHuecoGuardado != 3; }},
        {"a player bought for the stored slot 3",
         [&] {
             fichado = Jugador(10, 1, 2, 50);
             fichado->m_nHuecoGuardado = 3;
         },
         [&] { return EnHueco(3) == fichado; }},
        {"three substitutes", [&] { Partido(10, 10, 0, 0).m_nSuplentes = 3; },
         [&] {
             // Slots 15 and 16 are numbered in squad order, as no bench slot.
             const CJugador* const* primero = std::find(e.m_aPlantilla.begin(), e.m_aPlantilla.end(), EnHueco(15));
             return primero < std::find(e.m_aPlantilla.begin(), e.m_aPlantilla.end(), EnHueco(16));
         }},
        {"the one stored in 14 injured",
         [&] {
             for (CJugador* j : e.m_aPlantilla)
                 if (j->m_nHuecoGuardado == 14)
                     lesionar(j);
         },
         [&] { return EnHueco(14) != nullptr && EnHueco(14)->m_nHuecoGuardado != 14; }},
        {"no longer a main league", [&] { Datos(1000).principal = false; },
         [&] {
             return std::all_of(e.m_aPlantilla.begin(), e.m_aPlantilla.end(),
                                [](const CJugador* j) { return j->m_nHuecoGuardado == j->m_nHueco; });
         }},
    };
    // Each player's slot, stored slot and form.
    auto estado = [&] {
        std::vector<std::array<uint8_t, 3>> v;
        for (const CJugador* j : e.m_aPlantilla)
            v.push_back({j->m_nHueco, j->m_nHuecoGuardado, j->m_nForma});
        return v;
    };
    auto poner = [&](const std::vector<std::array<uint8_t, 3>>& v) {
        for (int i = 0; i < e.GetNumJugadores(); ++i) {
            e.m_aPlantilla[i]->m_nHueco = v[static_cast<size_t>(i)][0];
            e.m_aPlantilla[i]->m_nHuecoGuardado = v[static_cast<size_t>(i)][1];
            e.m_aPlantilla[i]->m_nForma = v[static_cast<size_t>(i)][2];
        }
    };
    // The line-up of a club that made none before, of the same squad and competition.
    auto deUnClubNuevo = [&] {
        CEquipo nuevo;
        nuevo.m_nCompeticion = e.m_nCompeticion;
        std::copy(std::begin(e.m_aRolPuesto), std::end(e.m_aRolPuesto), nuevo.m_aRolPuesto);
        for (CJugador* j : e.m_aPlantilla)
            nuevo.m_aPlantilla.Anadir(j);
        nuevo.AlineacionGuardada(true);
        nuevo.m_aPlantilla.RemoveAll();
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        c.cambio();
        for (int partido = 0; partido < 2; ++partido) {
            SCOPED_TRACE(partido);
            const auto antes = estado();
            e.AlineacionGuardada(true);
            const auto hecho = estado();
            poner(antes);
            deUnClubNuevo();
            EXPECT_EQ(hecho, estado());
            ComprobarNumeracion();
            EXPECT_TRUE(c.visto());
        }
    }
}

TEST_F(Alineacion, ManagerSinAutomatica)
{
    Plantilla({1, 2, 3});
    Oficina(10);
    // The manager's stored eleven stays, even with an injured player in it.
    int s = 1;
    for (CJugador* j : E(10).m_aPlantilla)
        j->m_nHuecoGuardado = static_cast<uint8_t>(s++);
    CJugador* lesionado = E(10).m_aPlantilla[4];
    lesionado->m_Lesion.m_nSemanas = lesionado->m_Lesion.m_nTotal = 3;
    E(10).AlineacionGuardada();
    for (CJugador* j : E(10).m_aPlantilla)
        EXPECT_EQ(j->m_nHueco, j->m_nHuecoGuardado);
    EXPECT_EQ(lesionado->m_nHueco, 5);
    // With automatic line-ups the injured player leaves the eleven.
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_ALINEACION_AUTOMATICA, 1);
    E(10).AlineacionGuardada();
    EXPECT_GT(lesionado->m_nHueco, 11);
}

TEST_F(Alineacion, SustitucionSinRepetir)
{
    Plantilla();
    E(10).AlineacionAutomatica();
    CPartido& p = Partido(10, 10, 0, 0);
    CJugador* lesionado = EnHueco(4);
    lesionado->m_Lesion.m_nSemanas = lesionado->m_Lesion.m_nTotal = 2;
    // On the bench: the reserve keeper (strong), one who already played (the
    // strongest), and a weaker midfielder.
    CJugador* yaJugo = Jugador(10, 3, 8, 99);
    CJugador* medio = Jugador(10, 2, 9, 50);
    m_pPortero2->m_nVelocidad = m_pPortero2->m_nResistencia = m_pPortero2->m_nAgresividad =
        m_pPortero2->m_nCalidad = 90;
    m_pPortero2->m_nHueco = 12;
    yaJugo->m_nHueco = 13;
    medio->m_nHueco = 14;
    CEstadisticasJugador jugo;
    jugo.m_anContador[0] = 1;
    p.SetEstadisticasLocal(jugo, static_cast<uint16_t>(yaJugo->m_nId));
    E(10).m_nSustituciones = 3;
    E(10).SustitucionesAutomaticas();
    // The keeper scores half (180 < 200): the midfielder comes on; the one who
    // took part never comes back.
    EXPECT_EQ(medio->m_nHueco, 4);
    EXPECT_EQ(lesionado->m_nHueco, 14);
    EXPECT_EQ(yaJugo->m_nHueco, 13);
    EXPECT_EQ(E(10).m_nSustituciones, 2);
    // With no substitution left an injured player stays on.
    CJugador* otro = EnHueco(6);
    otro->m_Lesion.m_nSemanas = otro->m_Lesion.m_nTotal = 1;
    E(10).m_nSustituciones = 0;
    E(10).SustitucionesAutomaticas();
    EXPECT_EQ(otro->m_nHueco, 6);
}

// The automatic line-up fields the stronger goalkeeper when his state lets
// him play (available or only booked) and the other one when he is injured,
// away with his national team or suspended.
TEST_F(Alineacion, EstadosQuePermitenJugar)
{
    Plantilla({1, 2, 3, 1, 2});
    struct Caso {
        const char* nombre;
        int estado;       // his state code in the current competition
        bool lesionado;   // weeks of injury left
        bool convocado;   // a call-up active today
        bool juega;
    };
    const Caso casos[] = {
        {"available", 0, false, false, true},  {"booked", 6, false, false, true},
        {"red card", 2, false, false, false},  {"accumulated cards", 4, false, false, false},
        {"injured", 0, true, false, false},    {"called up", 0, false, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        m_pPortero->m_nEstado = static_cast<uint8_t>(c.estado);
        m_pPortero->m_Lesion.Limpiar();
        if (c.lesionado)
            m_pPortero->m_Lesion.m_nSemanas = m_pPortero->m_Lesion.m_nTotal = 2;
        CIncidencia* incidencia = nullptr;
        if (c.convocado) {
            incidencia = new CIncidencia();
            incidencia->m_Fecha = FechaHoy();
        }
        m_pPortero->SetIncidencia(incidencia);
        E(10).AlineacionAutomatica();
        EXPECT_EQ(EnHueco(1), c.juega ? m_pPortero : m_pPortero2);
    }
}

// The best player for a position code: the code's list (2, then 3, 6, 7, 5, 4, 8) is tried code
// by code, and for each code the six listed positions in order; among the players who fit the
// first (code, position) pair that anyone fits, the highest value wins, the later in squad order
// on equal values. The search for the transfers looks at the first listed position only and at
// every player, in a line-up slot or not.
TEST_F(Alineacion, MejorJugadorParaUnPuesto)
{
    auto conPosiciones = [](CJugador* j, std::initializer_list<uint8_t> posiciones) {
        int e = 0;
        for (uint8_t p : posiciones)
            j->m_aPosiciones[e++] = p;
        return j;
    };
    CEquipo& e = E(10);
    conPosiciones(Jugador(10, 1, 5, 70), {5});              // code 6 first: fits the third code
    conPosiciones(Jugador(10, 1, 9, 90), {9, 9, 9, 2});     // code 3 in his fourth position
    Jugador(10, 1, 2, 50);                                  // code 3 first
    Jugador(10, 1, 2, 60);
    CJugador* ultimo = Jugador(10, 1, 2, 60);               // as good as the one before, later
    EXPECT_EQ(e.MejorAlineablePorPuesto(2, 0xFFFF, 0), ultimo);
    EXPECT_EQ(e.MejorLibrePorPuesto(2), ultimo);
    EXPECT_EQ(e.MejorPorPuesto(2), ultimo);

    // The code itself in his last listed position goes before the next code in anyone's first.
    CJugador* propio = conPosiciones(Jugador(10, 1, 9, 40), {9, 9, 9, 9, 9, 1});
    EXPECT_EQ(e.MejorAlineablePorPuesto(2, 0xFFFF, 0), propio);
    EXPECT_EQ(e.MejorLibrePorPuesto(2), propio);
    EXPECT_EQ(e.MejorPorPuesto(2), ultimo);

    // A player already in a slot is passed over by the line-up, not by the transfers' search.
    propio->m_nHueco = 3;
    CJugador* colocado = Jugador(10, 1, 1, 30);
    colocado->m_nHueco = 7;
    EXPECT_EQ(e.MejorAlineablePorPuesto(2, 0xFFFF, 0), ultimo);
    EXPECT_EQ(e.MejorLibrePorPuesto(2), ultimo);
    EXPECT_EQ(e.MejorPorPuesto(2), colocado);
    EXPECT_EQ(e.MejorPorPuesto(19), nullptr);
}

// The position codes for which the transfer search's MejorPorPuesto finds a player, as one pass
// over the squad gives them: seeded squads of 0 to 8 players whose first listed positions are any
// of the 18, none, or a value past the table.
TEST_F(Alineacion, PuestosConJugadorSonLosQueMejorPorPuestoEncuentra)
{
    CAzarPrueba azar(4242);
    const uint8_t otras[] = {CJugador::kPosicionVacia, 18, 31, 40};
    for (int ronda = 0; ronda < 300; ++ronda) {
        CEquipo& e = E(10);
        e.m_aPlantilla.RemoveAll();
        const int n = azar(9);
        for (int i = 0; i < n; ++i) {
            const int p = azar(22);
            Jugador(10, 1, p < 18 ? p : otras[p - 18], 50 + azar(40));
        }
        const uint32_t puestos = e.PuestosConJugador();
        for (int codigo = 1; codigo <= 18; ++codigo)
            EXPECT_EQ((puestos >> codigo & 1u) != 0, e.MejorPorPuesto(codigo) != nullptr)
                << "round " << ronda << ", code " << codigo;
        EXPECT_EQ(puestos & ~0x7FFFEu, 0u) << "round " << ronda;
    }
}

TEST_F(Alineacion, UnSoloPorteroMientrasJuegueOtro)
{
    // Starters of the formation sent off (squad places 2.. hold the slots 2..11 in order) and
    // reserves outside the codes of their slots: an outfield slot that finds nobody of its codes
    // takes an outfield reserve, never the second goalkeeper while one can play; the goalkeeper
    // fills a slot only when no one else is left, so that eleven still play.
    struct Caso {
        const char* nombre;
        std::vector<int> expulsados;  // squad places, 2 holds the player of slot 2
        std::initializer_list<int> reservas;
        int porteros;  // goalkeepers in the eleven
    };
    const Caso casos[] = {
        {"a defender out, two forwards in reserve", {2}, {2, 2}, 1},
        {"two defenders out, one forward in reserve", {2, 3}, {2}, 2},
        {"a defender out, no reserve", {2}, {}, 2},
        {"nobody out", {}, {2}, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        E(10).m_aPlantilla.RemoveAll();  // a new squad (the player table keeps the old one)
        Plantilla(c.reservas);
        for (int i : c.expulsados)
            E(10).m_aPlantilla[i]->m_nEstado = 2;
        E(10).AlineacionAutomatica();
        ComprobarNumeracion();
        EXPECT_EQ(EnHueco(1), m_pPortero);
        int porteros = 0, enOnce = 0;
        for (int s = 1; s <= 11; ++s) {
            const CJugador* j = EnHueco(s);
            ASSERT_NE(j, nullptr) << "slot " << s;
            porteros += j->m_nDemarcacion == 0 ? 1 : 0;
            enOnce += j->PuedeAlinearse(0xFFFF, 0) ? 1 : 0;
        }
        EXPECT_EQ(porteros, c.porteros);
        EXPECT_EQ(enOnce, 11) << "every one of the eleven can play";
    }
}

namespace {

// The eleven of a stored line-up, slot by slot as the line-up fills it, asked of the whole squad at
// every step (no search or player's state remembered from an earlier step): the goalkeeper who can
// play with the lowest stored slot in slot 1, the players who can still be fielded in their stored
// slots 1..11 in squad order, then for each slot left its code and the lower ones down to the first
// outfield code, the best outfield player, the goalkeeper's code. Slot s's player is eleven[s]; null
// where nobody fits.
std::vector<CJugador*> OnceDeReferencia(CEquipo& e, uint32_t limite)
{
    std::vector<CJugador*> once(12, nullptr);
    for (CJugador* j : e.m_aPlantilla)
        j->m_nHueco = CJugador::kSinHueco;
    uint32_t colocados = 0;
    auto poner = [&](CJugador* j, int s) {
        j->m_nHueco = static_cast<uint8_t>(s);
        once[static_cast<size_t>(s)] = j;
        colocados += j->EsExtranjeroActual() ? 1 : 0;
    };
    CJugador* portero = nullptr;
    for (CJugador* j : e.m_aPlantilla)
        if (j->m_nDemarcacion == 0 && CJugador::EstadoPermiteJugar(j->GetEstado()) &&
            (!portero || j->m_nHuecoGuardado < portero->m_nHuecoGuardado))
            portero = j;
    if (portero)
        poner(portero, 1);
    for (CJugador* j : e.m_aPlantilla) {
        const int s = j->m_nHuecoGuardado;
        if (j != portero && s >= 1 && s <= 11 && !once[static_cast<size_t>(s)] && j->PuedeAlinearse(limite, colocados))
            poner(j, s);
    }
    for (int s = 1; s <= 11; ++s) {
        if (once[static_cast<size_t>(s)])
            continue;
        CJugador* j = nullptr;
        for (int k = e.m_aRolPuesto[s - 1]; k >= (s == 1 ? 1 : 2) && !j; --k)
            j = e.MejorAlineablePorPuesto(k, limite, colocados);
        if (!j && s > 1)
            for (CJugador* c : e.m_aPlantilla)
                if (c->m_nDemarcacion != 0 && c->m_nHueco == CJugador::kSinHueco && c->PuedeAlinearse(limite, colocados) &&
                    (!j || c->SumaBasicas() * c->m_nForma2 >= j->SumaBasicas() * j->m_nForma2))
                    j = c;
        if (!j && s > 1)
            j = e.MejorAlineablePorPuesto(1, limite, colocados);
        if (j)
            poner(j, s);
    }
    return once;
}

}  // namespace

TEST_F(Alineacion, CadaHuecoComoSiSeBuscaraDeNuevo)
{
    // Squads short of players who can play (banned, injured), foreigners against a limit, players
    // listing several positions, slots whose codes nobody holds, stored slots (the same slot stored
    // by several, goalkeepers' stored slots, stored players who cannot play or are foreign past the
    // limit): the stored line-up's eleven is the one found by asking the whole squad again at every
    // slot. Seeded draws, so every run is the same.
    struct Caso {
        int jugadores;
        int bajas;       // in 100: cannot play
        int extranjeros; // in 100
        int limite;
        int guardados;   // in 100: a stored slot 1..14
    };
    const Caso casos[] = {
        {22, 10, 0, 0xFFFF, 0}, {22, 50, 0, 0xFFFF, 0}, {16, 70, 0, 0xFFFF, 0}, {25, 30, 40, 2, 0},
        {25, 60, 50, 1, 0},     {14, 20, 60, 3, 0},     {30, 40, 30, 0, 0},     {12, 0, 0, 0xFFFF, 0},
        {22, 10, 0, 0xFFFF, 60}, {25, 30, 40, 2, 50},   {25, 60, 50, 1, 80},    {30, 40, 30, 0, 40},
        {14, 20, 60, 3, 100},   {18, 50, 70, 2, 70},
    };
    CAzarPrueba azar(12345);
    int vacios = 0, guardadosPuestos = 0, guardadosNo = 0;
    for (const Caso& c : casos)
        for (int ronda = 0; ronda < 25; ++ronda) {
            SCOPED_TRACE(::testing::Message() << c.jugadores << " players, " << c.bajas << "% out, limit " << c.limite
                                              << ", round " << ronda);
            CEquipo& e = E(10);
            e.m_aPlantilla.RemoveAll();
            Datos(1000).limite = c.limite;
            for (int s = 2; s <= 11; ++s)
                e.m_aRolPuesto[s - 1] = static_cast<uint8_t>(2 + azar(17));
            for (int i = 0; i < c.jugadores; ++i) {
                const int posicion = i == 0 ? 0 : azar(18);
                CJugador* j = Jugador(10, i == 0 ? 0 : DemarcacionDePosicion(posicion), posicion, 40 + azar(50));
                for (int p = 1; p < CJugador::kNumPosiciones; ++p)
                    if (azar(3) == 0)
                        j->m_aPosiciones[p] = static_cast<uint8_t>(azar(18));
                j->m_nForma2 = static_cast<uint8_t>(50 + azar(50));
                j->m_nHuecoGuardado =
                    c.guardados > 0 && azar(100) < c.guardados ? static_cast<uint8_t>(1 + azar(14)) : CJugador::kSinHueco;
                if (i > 0 && azar(100) < c.bajas)
                    j->m_nEstado = 2;
                if (i > 0 && azar(100) < c.extranjeros)
                    j->m_nNacionalidad = 30;
            }
            const std::vector<CJugador*> esperado = OnceDeReferencia(e, static_cast<uint32_t>(c.limite));
            e.AlineacionGuardada();
            for (int s = 1; s <= 11; ++s) {
                const CJugador* j = EnHueco(s);
                if (esperado[static_cast<size_t>(s)]) {
                    EXPECT_EQ(j, esperado[static_cast<size_t>(s)]) << "slot " << s;
                    continue;
                }
                // A slot the line-up left empty is numbered later with a player it did not choose.
                ++vacios;
                EXPECT_EQ(std::count(esperado.begin(), esperado.end(), j), 0) << "slot " << s;
            }
            for (const CJugador* j : e.m_aPlantilla)
                if (j->m_nHuecoGuardado >= 1 && j->m_nHuecoGuardado <= 11)
                    ++(j->m_nHueco == j->m_nHuecoGuardado ? guardadosPuestos : guardadosNo);
        }
    EXPECT_GT(vacios, 0) << "some cases leave slots nobody can fill";
    EXPECT_GT(guardadosPuestos, 100) << "stored slots kept";
    EXPECT_GT(guardadosNo, 100) << "stored slots refused or taken by another";
}

namespace {

// The bench and the numbering of a line-up whose eleven is already in place, as first written: each
// bench slot asks the whole squad (MejorSuplentePorDemarcacion) at every choice; a stored line-up
// first keeps the stored bench slots of available players; the automatic line-up gives a bench slot
// still free to the next player in squad order without a slot who can play. Returns each squad
// player's slot.
std::vector<int> BanquilloDeReferencia(CEquipo& e, bool guardada, int suplentes, int& deOtraLinea)
{
    const int n = e.GetNumJugadores();
    auto tomado = [&e](int s) {
        for (const CJugador* j : e.m_aPlantilla)
            if (j->m_nHueco == s)
                return true;
        return false;
    };
    const int ultimo = 11 + suplentes;
    if (guardada)
        for (CJugador* j : e.m_aPlantilla) {
            const int s = j->m_nHuecoGuardado;
            if ((j->m_nHueco >= 1 && j->m_nHueco <= 11) || s < 12 || s > ultimo || tomado(s) ||
                !CJugador::EstadoPermiteJugar(j->GetEstado()))
                continue;
            j->m_nHueco = static_cast<uint8_t>(s);
        }
    for (int s = 12; s <= ultimo && s <= n; ++s) {
        if (tomado(s))
            continue;
        const int demarcacion = s == (guardada ? 17 : 12) ? 0 : (s == 14 || s == 18) ? 2 : (s == 15 || s == 16) ? 3 : 1;
        while (CJugador* j = e.MejorSuplentePorDemarcacion(demarcacion)) {
            if (!CJugador::EstadoPermiteJugar(j->GetEstado())) {
                j->m_nHueco = 254;
                continue;
            }
            j->m_nHueco = static_cast<uint8_t>(s);
            deOtraLinea += j->m_nDemarcacion != demarcacion ? 1 : 0;
            break;
        }
    }
    if (!guardada)
        for (int s = 12; s <= ultimo && s <= n; ++s) {
            if (tomado(s))
                continue;
            for (CJugador* j : e.m_aPlantilla)
                if (j->m_nHueco == 255 && CJugador::EstadoPermiteJugar(j->GetEstado())) {
                    j->m_nHueco = static_cast<uint8_t>(s);
                    break;
                }
        }
    const int tope = n < 253 ? n : 253;
    int siguiente = 0;
    for (int s = 1; s <= tope; ++s) {
        if (tomado(s))
            continue;
        while (siguiente < n && e.m_aPlantilla[siguiente]->m_nHueco <= tope)
            ++siguiente;
        if (siguiente >= n)
            break;
        e.m_aPlantilla[siguiente++]->m_nHueco = static_cast<uint8_t>(s);
    }
    std::vector<int> huecos;
    for (const CJugador* j : e.m_aPlantilla)
        huecos.push_back(j->m_nHueco);
    return huecos;
}

}  // namespace

TEST_F(Alineacion, BanquilloComoSiSePreguntaraALaPlantilla)
{
    // Squads of 11..34 with many equal values (so the last of the best and the first of the lowest
    // matter; a player of another line is taken only below 9999, so some are in poor condition), all four demarcations in any number (some none), players who cannot play, stored
    // bench slots, benches of 0..9 and none from a match: the automatic and the stored line-up's
    // bench and numbering are those of asking the whole squad at every choice, for the eleven the
    // line-up chose. Seeded draws.
    CAzarPrueba azar(5353);
    int descartados = 0, deOtraLinea = 0;
    for (int caso = 0; caso < 600; ++caso) {
        SCOPED_TRACE(::testing::Message() << "case " << caso);
        CEquipo& e = E(10);
        e.m_aPlantilla.RemoveAll();
        const int numero = 11 + azar(24);
        const int pesos[4] = {azar(3), 1 + azar(6), 1 + azar(6), azar(5)};
        for (int i = 0; i < numero; ++i) {
            int r = azar(pesos[0] + pesos[1] + pesos[2] + pesos[3]);
            int d = 0;
            while (r >= pesos[d])
                r -= pesos[d++];
            CJugador* j = Jugador(10, d, d == 0 ? 0 : (d == 1 ? 1 : (d == 2 ? 9 : 8)), 50 + 5 * azar(3));
            static constexpr uint8_t kCondiciones[4] = {25, 30, 80, 80};
            j->m_nForma2 = kCondiciones[azar(4)];
            j->m_nHuecoGuardado = azar(3) == 0 ? static_cast<uint8_t>(12 + azar(8)) : CJugador::kSinHueco;
            if (azar(100) < 20)
                j->m_nEstado = 2;
        }
        const bool guardada = azar(2) == 0;
        const bool conPartido = azar(4) != 0;
        // Outside its main league a computer club keeps its line-up as its stored one.
        const bool principal = azar(2) == 0;
        Datos(1000).principal = principal;
        int suplentes = 5;
        if (conPartido) {
            CPartido& p = Partido(10, 10, 0, 0);
            p.m_nSuplentes = static_cast<uint8_t>(azar(10));
            suplentes = p.m_nSuplentes;
        } else {
            CContextoJuego::m_pPartidoActual = nullptr;
        }
        ASSERT_EQ(SuplentesPartidoActual(), suplentes);
        std::vector<uint8_t> guardados;
        for (const CJugador* j : e.m_aPlantilla)
            guardados.push_back(j->m_nHuecoGuardado);
        if (guardada)
            e.AlineacionGuardada();
        else
            e.AlineacionAutomatica();
        std::vector<int> obtenidos;
        for (const CJugador* j : e.m_aPlantilla)
            obtenidos.push_back(j->m_nHueco);
        for (int i = 0; i < e.GetNumJugadores(); ++i)
            EXPECT_EQ(e.m_aPlantilla[i]->m_nHuecoGuardado,
                      principal ? guardados[static_cast<size_t>(i)] : obtenidos[static_cast<size_t>(i)])
                << "player " << i << (principal ? ": the stored slot stays" : ": the line-up is stored");
        // The line-up's eleven stays; the rest is filled again by the reference.
        for (int i = 0; i < e.GetNumJugadores(); ++i) {
            CJugador* j = e.m_aPlantilla[i];
            j->m_nHuecoGuardado = guardados[static_cast<size_t>(i)];
            if (j->m_nHueco < 1 || j->m_nHueco > 11)
                j->m_nHueco = CJugador::kSinHueco;
        }
        EXPECT_EQ(obtenidos, BanquilloDeReferencia(e, guardada, suplentes, deOtraLinea));
        for (int i = 0; i < e.GetNumJugadores(); ++i)
            descartados += e.m_aPlantilla[i]->m_nEstado == 2 && obtenidos[static_cast<size_t>(i)] > 11 + suplentes ? 1 : 0;
    }
    // The table went through players passed over and benches filled from other lines.
    EXPECT_GT(descartados, 100);
    EXPECT_GT(deOtraLinea, 100);
}

namespace {

// The manager's own line-up as first written, slot by slot: each player in squad order takes his
// stored slot while it is one of 1..n (at most 253) and nobody holds it yet; then every slot of
// 1..n (at most 253) that nobody holds goes to the next player in squad order who holds none of
// them. Returns each squad player's slot.
std::vector<int> HuecosDelManagerDeReferencia(const CEquipo& e)
{
    const int n = e.GetNumJugadores();
    const int tope = n < 253 ? n : 253;
    std::vector<int> huecos(static_cast<size_t>(n), CJugador::kSinHueco);
    auto tomado = [&huecos](int s) { return std::find(huecos.begin(), huecos.end(), s) != huecos.end(); };
    for (int i = 0; i < n; ++i) {
        const int s = e.m_aPlantilla[i]->m_nHuecoGuardado;
        if (s >= 1 && s <= tope && !tomado(s))
            huecos[static_cast<size_t>(i)] = s;
    }
    size_t siguiente = 0;
    for (int s = 1; s <= tope; ++s) {
        if (tomado(s))
            continue;
        while (siguiente < huecos.size() && huecos[siguiente] <= tope)
            ++siguiente;
        if (siguiente >= huecos.size())
            break;
        huecos[siguiente++] = s;
    }
    return huecos;
}

}  // namespace

TEST_F(Alineacion, NumeracionComoHuecoAHueco)
{
    // The manager's stored slots at random (none, the same slot twice, the squad's last slot, just
    // beyond the squad, the marks 253..255), squads of 1 to 256 players (beyond 253 some keep no
    // number): the line-up's numbering is that of asking for each free slot in turn. Every other
    // round most players keep their own distinct slot, so that the few free slots lie after long
    // runs of held ones, on either side of each eighth slot and of the squad's last. Seeded draws.
    CAzarPrueba azar(777);
    const int tamanos[] = {1, 2, 5, 7, 8, 9, 11, 16, 17, 23, 40, 64, 65, 252, 253, 254, 256};
    Oficina(10);
    int ultimoGuardadoConHueco = 0;
    for (int numero : tamanos)
        for (int ronda = 0; ronda < (numero > 100 ? 3 : 40); ++ronda) {
            SCOPED_TRACE(::testing::Message() << numero << " players, round " << ronda);
            CEquipo& e = E(10);
            e.m_aPlantilla.RemoveAll();
            const bool denso = ronda % 2 == 1;
            for (int i = 0; i < numero; ++i) {
                CJugador* j = Jugador(10, i == 0 ? 0 : 1 + azar(3), 1, 60);
                const int r = azar(10);
                const int s = denso ? (r < 8 ? numero - i : r == 8 ? 0 : CJugador::kSinHueco)
                              : r < 5 ? 1 + azar(numero) : r == 5 ? numero : r == 6 ? numero + 1 + azar(3)
                              : r == 7 ? 253 + azar(3) : r == 8 ? 0 : CJugador::kSinHueco;
                j->m_nHuecoGuardado = static_cast<uint8_t>(s > 255 ? 255 : s);
                j->m_nHueco = static_cast<uint8_t>(azar(256));
            }
            const std::vector<int> esperado = HuecosDelManagerDeReferencia(e);
            const int tope = numero < 253 ? numero : 253;
            // A player kept in the squad's last slot and a later one numbered below it.
            bool ultimoGuardado = false;
            for (int i = 0; i < numero; ++i) {
                const int s = esperado[static_cast<size_t>(i)];
                const bool guardado = s == e.m_aPlantilla[i]->m_nHuecoGuardado;
                if (ultimoGuardado && !guardado && s < tope) {
                    ++ultimoGuardadoConHueco;
                    break;
                }
                ultimoGuardado = ultimoGuardado || (guardado && s == tope);
            }
            e.AlineacionGuardada();
            std::vector<int> obtenidos;
            for (const CJugador* j : e.m_aPlantilla) {
                obtenidos.push_back(j->m_nHueco);
                EXPECT_EQ(j->m_nHuecoGuardado, j->m_nHueco) << "the line-up is stored as it is";
            }
            EXPECT_EQ(obtenidos, esperado);
        }
    EXPECT_GT(ultimoGuardadoConHueco, 20);
}
