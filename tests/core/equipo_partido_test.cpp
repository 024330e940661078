// Tests of a team's match day: the stadium requirements and their fines
// before a home match, the board's objective, the line-up warnings, and
// after the match the supporters' confidence, the bonuses, the contract
// extensions and the team's share of a player's contentment.
#include <cstring>
#include <utility>

#include "core/contextopasos.h"
#include "core/dinero.h"
#include "core/estadioequipo.h"
#include "core/formato.h"
#include "core/manager.h"
#include "core/opciones.h"
#include "platform/win/crt.h"
#include "temporada_comun.h"

namespace {

class DiaDePartido : public PruebaTemporada {
protected:
    void SetUp() override
    {
        PruebaTemporada::SetUp();
        Competiciones({Comp(1000, true, 22, {10, 20}, 2, 0xFFFF, true), Comp(5000, false, 0xFFFF, {10, 20}),
                       Comp(3000, false, 22, {10, 20})});
        Equipos({10, 20});
        for (uint32_t id : {10u, 20u}) {
            E(id).m_nCompeticion = 1000;
            E(id).m_bLiga = 1;
            for (int i = 0; i < 16; ++i)
                Jugador(id, i == 0 ? 0 : 1 + i % 3, i == 0 ? 0 : 9, 60);
        }
        Estadio(10, 30000);
        Estadio(20, 30000);
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_MODO_ENTRENADOR, 0);
    }
    CManager& Manager() { return (*CContextoJuego::m_pListaManagers)[0]; }
};

// A stadium that sells its gate at a price of its own.
class CEstadioConPrecio : public CEstadioEquipo {
public:
    uint32_t m_nPrecio = 0;
    uint32_t PrecioEntradaAficion(uint32_t) const override { return m_nPrecio; }
};

}  // namespace

TEST_F(DiaDePartido, RequisitosDelEstadio)
{
    using Regla = void (*)(uint32_t, int&, float&);
    struct Caso {
        Regla regla;
        uint32_t v;
        int nivel;
        float multa;
    };
    const Caso casos[] = {
        {RequisitoEstadio1, 1000, 2, 5e6f},  {RequisitoEstadio1, 1012, 2, 5e6f},  {RequisitoEstadio1, 3007, 1, 3e6f},
        {RequisitoEstadio1, 5000, 2, 10e6f}, {RequisitoEstadio1, 6001, 2, 10e6f}, {RequisitoEstadio1, 1001, 0, 0.0f},
        {RequisitoEstadio2, 1003, 1, 5e6f},  {RequisitoEstadio2, 3000, 0, 0.0f},  {RequisitoEstadio2, 5003, 1, 10e6f},
        {RequisitoEstadio3, 1007, 1, 10e6f}, {RequisitoEstadio3, 5002, 1, 15e6f}, {RequisitoEstadio3, 8000, 0, 0.0f},
        {RequisitoEstadio4, 1010, 1, 10e6f}, {RequisitoEstadio4, 5000, 1, 15e6f}, {RequisitoEstadio4, 3010, 0, 0.0f},
    };
    for (const Caso& c : casos) {
        int nivel = -1;
        float multa = -1.0f;
        c.regla(c.v, nivel, multa);
        EXPECT_EQ(nivel, c.nivel) << c.v;
        EXPECT_FLOAT_EQ(multa, c.multa) << c.v;
    }
}

TEST_F(DiaDePartido, MultaAntesDelPartidoEnCasa)
{
    COficinaPrueba& oficina = Oficina(10);
    E(10).m_pEstadioEquipo->m_anNivelRequisito[0] = 1;
    // A home match in competition 5000: the first facility falls short.
    Actual(5000);
    Partido(10, 20, 0, 0);
    E(10).PrepararPartido();
    ASSERT_EQ(oficina.m_aMultas.size(), 1u);
    EXPECT_FLOAT_EQ(oficina.m_aMultas[0], 10000000.0f);
    EXPECT_EQ(oficina.m_nRequisitos, 1u);
    ASSERT_EQ(oficina.Cuenta(1068), 1);
    // The notice quotes the fine as a sentence does.
    for (const CNXAviso& a : oficina.m_aCompletos) {
        if (a.m_nTipo == 1068) {
            char mostrado[kTamTexto];
            EXPECT_STREQ(TextoAvisoMostrado(mostrado, a.m_pszTexto1), "10 millones");
        }
    }
    // Away from home no requirement is checked.
    Partido(20, 10, 0, 0);
    E(10).PrepararPartido();
    EXPECT_EQ(oficina.m_aMultas.size(), 1u);
    // Every player's freshness: (53,460 - 90 x matches - his minutes) / 540, at most 99.
    CJugador* j = E(10).m_aPlantilla[3];
    j->m_Estadisticas.m_anContador[1] = 2700;
    E(10).m_nPartidos = 30;
    E(10).PrepararPartido();
    EXPECT_EQ(j->m_nForma2, (53460 - 2700 - 2700) / 540);
    EXPECT_EQ(E(10).m_aPlantilla[4]->m_nForma2, (53460 - 2700) / 540);
}

// The manager's first match since he took the club marks the day he first runs it, from which his
// players' weeks of grace count; later matches leave it, and a computer club has no such day.
TEST_F(DiaDePartido, ElPrimerPartidoDelManagerMarcaElDiaEnQueLlevaElClub)
{
    COficinaPrueba& oficina = Oficina(10);
    ASSERT_EQ(oficina.m_nDiaAlMando, CHumanoEquipo::kAlMandoPendiente);
    Actual(1000);
    Partido(10, 20, 0, 0);
    const int32_t primero = FechaHoy().NumeroDia();
    E(10).PrepararPartido();
    EXPECT_EQ(oficina.m_nDiaAlMando, primero);
    CContextoJuego::m_pFechaActual->SumarDias(7);
    E(10).PrepararPartido();
    EXPECT_EQ(oficina.m_nDiaAlMando, primero) << "a later match leaves the day";
    E(20).PrepararPartido();
    EXPECT_EQ(E(20).m_pOficina, nullptr);
    // An office read from a saved game does not know the day: a match does not make one up.
    oficina.m_nDiaAlMando = CHumanoEquipo::kAlMandoDesconocido;
    E(10).PrepararPartido();
    EXPECT_EQ(oficina.m_nDiaAlMando, CHumanoEquipo::kAlMandoDesconocido);
}

TEST_F(DiaDePartido, ObjetivoDeLaDirectiva)
{
    Oficina(10);
    Actual(1000);
    struct Caso {
        uint32_t nivel;
        int posicion, jornada;
        bool fallado;
    };
    const Caso casos[] = {
        {1, 6, 9, true},   {1, 6, 8, false},  {1, 5, 20, false}, {2, 14, 10, true}, {2, 13, 10, false},
        {3, 16, 30, true}, {3, 15, 30, false}, {4, 4, 12, true},  {4, 3, 12, false}, {1, 9, 0, false},
        {1, 9, 42, false},
    };
    for (const Caso& c : casos) {
        E(10).m_nNivel = c.nivel;
        Datos(1000).posiciones[10] = c.posicion;
        EXPECT_EQ(E(10).ComprobarObjetivo(c.jornada), c.fallado)
            << "level " << c.nivel << " position " << c.posicion << " matchday " << c.jornada;
    }
    // Level 0: missed when the leader is seven points or more ahead.
    E(10).m_nNivel = 0;
    Datos(1000).posiciones = {{20, 0}, {10, 1}};
    Datos(1000).puntos = {{20, 30}, {10, 23}};
    EXPECT_TRUE(E(10).ComprobarObjetivo(12));
    Datos(1000).puntos[10] = 24;
    EXPECT_FALSE(E(10).ComprobarObjetivo(12));
    // The table notices from matchday 3: the leader, and the last three places.
    COficinaPrueba& oficina = *static_cast<COficinaPrueba*>(E(10).m_pOficina);
    oficina.m_aAvisos.clear();
    Datos(1000).equipos = {10, 20, 30, 40, 50};
    const int notas[][2] = {{0, 1135}, {4, 1146}, {3, 1147}, {2, 1148}};
    for (const auto& n : notas) {
        Datos(1000).posiciones[10] = n[0];
        E(10).ComprobarObjetivo(5);
        EXPECT_EQ(oficina.m_aAvisos.back(), static_cast<uint32_t>(n[1])) << n[0];
    }
    const std::size_t antes = oficina.m_aAvisos.size();
    Datos(1000).posiciones[10] = 1;
    E(10).ComprobarObjetivo(5);
    E(10).ComprobarObjetivo(2);
    EXPECT_EQ(oficina.m_aAvisos.size(), antes);
}

TEST_F(DiaDePartido, AvisosDeLaAlineacion)
{
    COficinaPrueba& oficina = Oficina(10);
    Actual(1000);
    for (int s = 0; s < 16; ++s)
        E(10).m_aPlantilla[s]->m_nHueco = static_cast<uint8_t>(s + 1);
    CJugador* lesionado = E(10).m_aPlantilla[2];
    CJugador* convocado = E(10).m_aPlantilla[3];
    lesionado->m_Lesion.m_nSemanas = lesionado->m_Lesion.m_nTotal = 2;
    auto* incidencia = new CIncidencia();
    incidencia->m_Fecha = FechaHoy();
    convocado->SetIncidencia(incidencia);
    // An injured and a called-up player in the eleven: notice 1026 only.
    E(10).ComprobarAlineacion(static_cast<int>(E(10).m_nNivel));
    EXPECT_EQ(oficina.m_aAvisos, (std::vector<uint32_t>{1026}));
    // The injured one alone: his injury is named.
    convocado->SetIncidencia(nullptr);
    E(10).ComprobarAlineacion(static_cast<int>(E(10).m_nNivel));
    EXPECT_EQ(oficina.m_aAvisos, (std::vector<uint32_t>{1094}));
    // A booked player is still available; a red card's suspension is an absence.
    lesionado->m_Lesion.Limpiar();
    lesionado->m_nEstado = 6;
    E(10).ComprobarAlineacion(static_cast<int>(E(10).m_nNivel));
    EXPECT_TRUE(oficina.m_aAvisos.empty());
    lesionado->m_nEstado = 2;
    lesionado->m_nValorEstado = 3;
    E(10).ComprobarAlineacion(static_cast<int>(E(10).m_nNivel));
    ASSERT_EQ(oficina.m_aAvisos, (std::vector<uint32_t>{1149}));
    EXPECT_EQ(oficina.m_aCompletos[0].m_nValor, 3u);

    // The formation against the opponent's level.
    lesionado->m_nEstado = 0;
    E(10).m_nNivel = 5;
    CTactica& t = E(10).m_aTacticas[0];
    for (int i = 1; i < 11; ++i) {
        t.m_aEntradas[i].m_nDefensaX = static_cast<int16_t>(i <= 3 ? 100 : 200);
        t.m_aEntradas[i].m_nAtaqueX = static_cast<int16_t>(i <= 9 ? 250 : 300);
    }
    E(10).ComprobarAlineacion(2);  // three levels stronger, three defenders
    EXPECT_EQ(oficina.m_aAvisos, (std::vector<uint32_t>{1165}));
    E(10).ComprobarAlineacion(8);  // three levels weaker, one forward
    EXPECT_EQ(oficina.m_aAvisos, (std::vector<uint32_t>{1180}));
    E(10).ComprobarAlineacion(6);
    EXPECT_TRUE(oficina.m_aAvisos.empty());
}

TEST_F(DiaDePartido, ConfianzaTrasElResultado)
{
    Oficina(10);
    Actual(1000);
    struct Caso {
        bool enCasa;
        int propios, rival, nivelRival, cambio;
    };
    const Caso casos[] = {
        {true, 3, 0, 0, 8},    // win over a team two levels stronger (the team is level 2)
        {false, 3, 0, 0, 5},   // the same away
        {true, 0, 2, 5, -10},  // home defeat by a team three levels weaker
        {true, 1, 1, 2, -2},
        {false, 1, 1, 2, 1},
        {false, 0, 1, 2, -3},
        {false, 0, 4, 2, -5},  // away defeat by four: -3 - 4 / 2
        {false, 0, 5, 3, -6},  // by five to a team one level weaker: -3 - 5 / 2 - 1
    };
    for (const Caso& c : casos) {
        E(10).m_nNivel = 2;
        E(20).m_nNivel = static_cast<uint32_t>(c.nivelRival);
        Manager().m_nConfianzaPublico = 50;
        if (c.enCasa)
            Partido(10, 20, c.propios, c.rival);
        else
            Partido(20, 10, c.rival, c.propios);
        E(10).ProcesarResultado();
        EXPECT_EQ(Manager().m_nConfianzaPublico, 50 + c.cambio)
            << c.propios << "-" << c.rival << (c.enCasa ? " at home" : " away");
    }
    // Flag bit 5 leaves the confidence alone.
    Manager().m_nConfianzaPublico = 50;
    Partido(10, 20, 5, 0).m_nCambiosDia = 1u << 5;
    E(10).ProcesarResultado();
    EXPECT_EQ(Manager().m_nConfianzaPublico, 50);
    // A ticket price of 5,000 - 160 x level or more costs the public's confidence.
    const int precios[][3] = {{4680, -1, 1}, {4679, 0, 0}, {1349, 1, -1}, {1350, 0, 0}};
    for (const auto& p : precios) {
        Manager().m_nConfianzaPublico = 50;
        Manager().m_nConfianzaDirectiva = 50;
        E(10).m_nPrecioEntrada = static_cast<uint32_t>(p[0]);
        Partido(10, 20, 0, 0).m_nCambiosDia = 1u << 14;
        E(10).ProcesarResultado();
        EXPECT_EQ(Manager().m_nConfianzaPublico, 50 + p[1]) << p[0];
        EXPECT_EQ(Manager().m_nConfianzaDirectiva, 50 + p[2]) << p[0];
    }
    // A stadium that sells its gate at prices of its own is weighed by them, whatever the single
    // price says.
    CEstadioConPrecio gradas;
    CEstadioEquipo* propio = std::exchange(E(10).m_pEstadioEquipo, &gradas);
    E(10).m_nPrecioEntrada = 1500;
    for (const auto& p : precios) {
        Manager().m_nConfianzaPublico = 50;
        Manager().m_nConfianzaDirectiva = 50;
        gradas.m_nPrecio = static_cast<uint32_t>(p[0]);
        Partido(10, 20, 0, 0).m_nCambiosDia = 1u << 14;
        E(10).ProcesarResultado();
        EXPECT_EQ(Manager().m_nConfianzaPublico, 50 + p[1]) << "the stands at " << p[0];
        EXPECT_EQ(Manager().m_nConfianzaDirectiva, 50 + p[2]) << "the stands at " << p[0];
    }
    E(10).m_pEstadioEquipo = propio;
}

TEST_F(DiaDePartido, PrimasYProrrogas)
{
    COficinaPrueba& oficina = Oficina(10);
    Actual(1000);
    // A promised win bonus is dropped after a draw without any booking.
    E(10).m_nPrimaPartido = 20000000;
    Partido(10, 20, 1, 1);
    E(10).ProcesarResultado();
    EXPECT_TRUE(oficina.m_aPrimasPartido.empty());
    EXPECT_EQ(E(10).m_nPrimaPartido, 0u);
    E(10).m_nPrimaPartido = 10000000;
    Partido(10, 20, 2, 1);
    E(10).ProcesarResultado();
    EXPECT_EQ(oficina.m_aPrimasPartido, (std::vector<float>{10000000.0f}));

    // A scorer with a goal bonus, and a contract that extends itself after its league matches.
    CJugador* goleador = E(10).m_aPlantilla[5];
    goleador->m_Contrato.m_fPrimaGol = 1000000.0f;
    goleador->m_Contrato.m_nPartidosRenovacion = 20;
    goleador->m_Contrato.m_nContadorRenovacion = 19;
    goleador->m_Contrato.m_nAnosRestantes = 1;
    goleador->m_Contrato.m_nAnos = 2;
    goleador->m_Contrato.m_fSueldo = 30000000.0f;
    goleador->m_Contrato.m_fClausula = 900000000.0f;
    CPartido& p = Partido(10, 20, 2, 0);
    CEstadisticasJugador e;
    e.m_anContador[0] = 1;
    e.m_anContador[1] = 90;
    e.m_anContador[4] = 2;
    p.SetEstadisticasLocal(e, static_cast<uint16_t>(goleador->m_nId));
    const uint32_t partidos = E(10).m_nPartidos;
    E(10).ProcesarResultado();
    EXPECT_EQ(oficina.m_aPrimasJugador, (std::vector<float>{2000000.0f}));
    EXPECT_EQ(goleador->m_Contrato.m_nGolesTemporada, 2);
    EXPECT_EQ(oficina.Cuenta(1034), 1);
    ASSERT_NE(goleador->m_pCesion, nullptr);
    EXPECT_EQ(goleador->GetAnosContrato(), 3);
    // The extension carries the contract's terms, not a blank wage and clause.
    EXPECT_EQ(goleador->m_pCesion->m_nEquipo, goleador->m_Contrato.m_nEquipo);
    EXPECT_EQ(goleador->m_pCesion->m_fSueldo, 30000000.0f);
    EXPECT_EQ(goleador->m_pCesion->m_fClausula, 900000000.0f);
    EXPECT_EQ(E(10).m_nPartidos, partidos + 1);
}

TEST_F(DiaDePartido, AportacionDeLaPrima)
{
    // 22 players, a win bonus at level 1: 44,000,000 gives 2 x (2,000,000 /
    // 4,000,000) = 0, 88,000,000 gives 2.
    for (int i = 0; i < 6; ++i)
        Jugador(10, 2, 9, 60);
    ASSERT_EQ(E(10).GetNumJugadores(), 22);
    E(10).m_nNivel = 1;
    const CJugador* j = E(10).m_aPlantilla[0];
    E(10).m_nPrimaPartido = 44000000;
    EXPECT_EQ(E(10).AportacionAnimo(j), 0);
    E(10).m_nPrimaPartido = 88000000;
    EXPECT_EQ(E(10).AportacionAnimo(j), 2);
    // The second bonus of 22,000,000 shares 1,000,000 a player: a salary up to
    // four times that adds 8, up to eight times adds 4, above it nothing.
    E(10).m_nPrimaPartido = 0;
    E(10).m_nSegundaPrima = 22000000;
    CJugador* cobra = E(10).m_aPlantilla[1];
    const struct {
        float sueldo;
        int aporta;
    } sueldos[] = {{4000000.0f, 8}, {4000001.0f, 4}, {5000000.0f, 4}, {8000000.0f, 4}, {8000001.0f, 0}};
    for (const auto& c : sueldos) {
        cobra->m_Contrato.m_fSueldo = c.sueldo;
        EXPECT_EQ(E(10).AportacionAnimo(cobra), c.aporta) << c.sueldo;
    }
    E(10).m_nSegundaPrima = 0;
    E(10).m_nPrimaPartido = 88000000;
    // The psychologist adds his effect.
    COficinaPrueba& oficina = Oficina(10);
    oficina.m_apEmpleados[EMPLEADO_PSICOLOGO] = new CEmpleado();
    oficina.m_apEmpleados[EMPLEADO_PSICOLOGO]->m_nTipo = EMPLEADO_PSICOLOGO;
    oficina.m_apEmpleados[EMPLEADO_PSICOLOGO]->m_nNivel = 5;
    EXPECT_EQ(E(10).AportacionAnimo(j), 2 + static_cast<int>(oficina.m_apEmpleados[EMPLEADO_PSICOLOGO]->GetEfecto()));
}

// A won tie reaches the news with the aggregate score; the text names the
// first team as winner when its score is higher and the second otherwise, so a
// tie won level on aggregate must be filed with the winner second.
TEST_F(DiaDePartido, EliminatoriaGanadaEnLasNoticias)
{
    struct Evento {
        int tipo;
        uint32_t a, b;
        int32_t e, f;
    };
    static std::vector<Evento>* s_pEventos = nullptr;
    std::vector<Evento> eventos;
    s_pEventos = &eventos;
    EnlaceEquipo().m_pNoticia = [](uint32_t, int tipo, uint32_t a, uint32_t b, uint32_t, float, int32_t e,
                                   int32_t f) { s_pEventos->push_back({tipo, a, b, e, f}); };
    struct Caso {
        const char* nombre;
        uint32_t equipo;      // whose step runs
        int gl, gv;           // today's goals
        int idaL, idaV;       // first-leg goals of today's home and away sides (255 none)
        int penL, penV;       // shoot-out, -1 none
        bool noticia;
        uint32_t a, b;        // teams of the event
        int e, f;             // aggregate of home and away
        uint32_t marcas = 1u << 13;  // the day's marks: a match that decides a tie
    };
    const Caso casos[] = {
        {"home wins the match", 10, 2, 1, 255, 255, -1, -1, true, 10, 20, 2, 1},
        {"away wins the match", 20, 0, 3, 255, 255, -1, -1, true, 10, 20, 0, 3},
        {"the loser files nothing", 10, 0, 3, 255, 255, -1, -1, false, 0, 0, 0, 0},
        {"home wins on penalties", 10, 1, 1, 255, 255, 5, 4, true, 20, 10, 1, 1},
        {"away wins on penalties", 20, 1, 1, 255, 255, 3, 4, true, 10, 20, 1, 1},
        {"home wins on aggregate", 10, 2, 0, 1, 2, -1, -1, true, 10, 20, 3, 2},
        {"home wins on away goals", 10, 0, 1, 2, 1, -1, -1, true, 20, 10, 2, 2},
        // A two-legged final's first leg carries the deciding mark too: it settles nothing.
        {"a final's first leg won at home", 10, 2, 0, 255, 255, -1, -1, false, 0, 0, 0, 0, (1u << 13) | 0x1},
        {"a final's first leg won away", 20, 0, 1, 255, 255, -1, -1, false, 0, 0, 0, 0, (1u << 13) | 0x1},
        {"the final's second leg", 10, 1, 0, 1, 1, -1, -1, true, 10, 20, 2, 1, (1u << 13) | 0x2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        eventos.clear();
        CPartido& p = Partido(10, 20, c.gl, c.gv);
        p.m_nCambiosDia = c.marcas;
        p.m_nIdaLocal = static_cast<uint8_t>(c.idaL);
        p.m_nIdaVisitante = static_cast<uint8_t>(c.idaV);
        if (c.penL >= 0 || c.idaL != 255) {
            p.m_bPenaltis = 1;
            p.m_bPenaltisJugados = c.penL >= 0;
            p.m_nPenaltisLocal = static_cast<uint8_t>(c.penL < 0 ? 0 : c.penL);
            p.m_nPenaltisVisitante = static_cast<uint8_t>(c.penV < 0 ? 0 : c.penV);
        }
        // The board counts a won tie in its first criterion, as the news tell it.
        const uint8_t cuentaAntes = E(c.equipo).m_Evaluacion.m_aCuenta[1];
        E(c.equipo).ProcesarResultado();
        EXPECT_EQ(E(c.equipo).m_Evaluacion.m_aCuenta[1] != cuentaAntes, c.noticia);
        std::vector<Evento> ganadas;
        for (const Evento& ev : eventos)
            if (ev.tipo == 0)
                ganadas.push_back(ev);
        if (!c.noticia) {
            EXPECT_TRUE(ganadas.empty());
            continue;
        }
        ASSERT_EQ(ganadas.size(), 1u);
        EXPECT_EQ(ganadas[0].a, c.a);
        EXPECT_EQ(ganadas[0].b, c.b);
        EXPECT_EQ(ganadas[0].e, c.e);
        EXPECT_EQ(ganadas[0].f, c.f);
    }
    EnlaceEquipo().m_pNoticia = nullptr;
}

// Illness before a match needs fewer injured players than half the squad and
// a squad larger than the injured plus sixteen, so that a full match-day
// squad of sixteen stays fit after one more falls ill. Each squad is run
// through the pre-match step on many seeds: where the rule allows it, about
// one step in six makes a player ill; where it forbids it, none ever does.
TEST_F(DiaDePartido, EnfermedadAntesDelPartido)
{
    struct Caso {
        int plantilla, lesionados;
        bool posible;
    };
    const Caso casos[] = {
        {16, 0, false}, {17, 0, true},   // 0 + 16 below 16 fails, below 17 holds
        {18, 2, false}, {19, 2, true},   // two injured: 18 below 18 fails
        {20, 3, true},  {20, 4, false},  // 19 below 20 holds, 20 below 20 fails
        {34, 16, true}, {34, 17, false}, // 2 x 17 = 34 is not below 34
    };
    Actual(1000);
    Partido(10, 20, 0, 0);
    CEquipo& e = E(20);
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.plantilla << " players, " << c.lesionados << " injured");
        while (e.GetNumJugadores() < c.plantilla)
            Jugador(20, 2, 9, 60);
        while (e.GetNumJugadores() > c.plantilla)
            e.m_aPlantilla.RemoveAt(e.GetNumJugadores() - 1);
        int enfermos = 0;
        for (uint32_t semilla = 1; semilla <= 120; ++semilla) {
            // The injured are the last players of the squad.
            for (int i = 0; i < c.plantilla; ++i) {
                CJugador* j = e.m_aPlantilla[i];
                j->m_nHueco = j->m_nHuecoGuardado = static_cast<uint8_t>(i + 1);
                j->m_Lesion.Limpiar();
                if (i >= c.plantilla - c.lesionados)
                    j->m_Lesion.m_nSemanas = j->m_Lesion.m_nTotal = 3;
            }
            klb_srand(semilla);
            e.PrepararPartido();
            for (int i = 0; i < c.plantilla - c.lesionados; ++i)
                if (e.m_aPlantilla[i]->EstaLesionado())
                    ++enfermos;
        }
        if (c.posible)
            EXPECT_GT(enfermos, 5);
        else
            EXPECT_EQ(enfermos, 0);
    }
}

// A computer club's pre-match step gives each player the match day's form change for his state
// and his final slot, as the change asked of every player after his line-up: squads of 12 to 40
// with injured, suspended, booked and called-up players, stored slots anywhere (the eleven, the
// bench, beyond it, none, taken twice) and forms outside 30..99. Seeded draws.
TEST_F(DiaDePartido, FormaDelDiaComoTrasLaAlineacion)
{
    // The pre-match step draws from the thread's generator: it is left as it was found.
    struct AzarIntacto {
        uint32_t estado = klb_rand_estado();
        ~AzarIntacto() { klb_srand(estado); }
    } const azarIntacto;
    Actual(1000);
    Partido(10, 20, 0, 0);
    CEquipo& e = E(20);
    uint32_t semilla = 4242;
    auto azar = [&semilla](int n) {
        semilla = semilla * 1103515245u + 12345u;
        return static_cast<int>((semilla >> 16) % static_cast<uint32_t>(n));
    };
    int enOnce = 0, enBanquillo = 0, fuera = 0, convocados = 0, sinJugar = 0, acotados = 0;
    for (int ronda = 0; ronda < 60; ++ronda) {
        const int n = 12 + ronda % 29;
        SCOPED_TRACE(testing::Message() << "round " << ronda << ", " << n << " players");
        while (e.GetNumJugadores() < n)
            Jugador(20, 1 + e.GetNumJugadores() % 3, 9, 60);
        while (e.GetNumJugadores() > n)
            e.m_aPlantilla.RemoveAt(e.GetNumJugadores() - 1);
        std::vector<int> antes;
        for (int i = 0; i < n; ++i) {
            CJugador* j = e.m_aPlantilla[i];
            j->m_nDemarcacion = static_cast<uint8_t>(i < 2 ? 0 : azar(4));
            j->m_nHuecoGuardado = static_cast<uint8_t>(azar(4) == 0 ? (azar(2) ? 0 : 255) : 1 + azar(n + 3));
            j->m_Lesion.Limpiar();
            if (azar(10) < 3)
                j->m_Lesion.m_nSemanas = j->m_Lesion.m_nTotal = static_cast<uint8_t>(1 + azar(4));
            j->m_aEstados.RemoveAll();
            if (const int r = azar(8); r < 2)
                j->m_aEstados.Anadir(CEstadoCompeticion{1000, static_cast<uint8_t>(r == 0 ? 2 : 6), 1});
            CIncidencia* incidencia = nullptr;
            if (azar(10) == 0) {
                incidencia = new CIncidencia();
                incidencia->m_Fecha = FechaHoy();
            }
            j->SetIncidencia(incidencia);
            const int forma = azar(10) == 0 ? azar(130) : 30 + azar(70);
            j->m_nForma = static_cast<uint8_t>(forma);
            antes.push_back(forma);
        }
        e.PrepararPartido();
        for (int i = 0; i < n; ++i) {
            CJugador* j = e.m_aPlantilla[i];
            const int despues = j->m_nForma;
            j->m_nForma = static_cast<uint8_t>(antes[static_cast<size_t>(i)]);
            j->ActualizarForma();
            EXPECT_EQ(despues, j->m_nForma) << "player " << i << ", slot " << int{j->m_nHueco} << ", state "
                                            << j->GetEstado();
            const int estado = j->GetEstado();
            convocados += estado == 11;
            sinJugar += estado != 11 && !CJugador::EstadoPermiteJugar(estado);
            acotados += antes[static_cast<size_t>(i)] < 30 || antes[static_cast<size_t>(i)] > 99;
            enOnce += j->m_nHueco >= 1 && j->m_nHueco <= 11;
            enBanquillo += j->m_nHueco >= 12 && j->m_nHueco <= 16;
            fuera += j->m_nHueco > 16;
        }
        for (CJugador* j : e.m_aPlantilla)
            j->SetIncidencia(nullptr);
    }
    EXPECT_GT(convocados, 50);
    EXPECT_GT(sinJugar, 300);
    EXPECT_GT(acotados, 50);
    EXPECT_GT(enOnce, 500);
    EXPECT_GT(enBanquillo, 200);
    EXPECT_GT(fuera, 200);
}
