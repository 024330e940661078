// The goalkeeper moves as his figure: near his point he shuffles sideways or backs off facing the
// ball, farther he turns and runs; his dives are his figure's records, and the ball is caught,
// pushed away or missed where the record's hook is at its contact frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "entorno_juego_abierto.h"
#include "entorno_simulador.h"
#include "platform/win/crt.h"
#include "platform/win/crtestado.h"
#include "simulator/animacionessim.h"
#include "simulator/behaviour/equiposim.h"
#include "simulator/behaviour/figurajugador.h"
#include "simulator/behaviour/jugadorsim.h"
#include "simulator/presentation/catalogoanimaciones.h"
#include "simulator/simulador.h"

namespace {

using simtest::CPartidoPrueba;

constexpr float kPiPorteroFig = 3.14159265f;
// The keeper's own run speed towards his guard point (metres a tick).
constexpr float kCarreraPorteroFig = 0.203588f;

// Open play at the default length (where his goalkeeping value is his own); the home goalkeeper
// 4 m out from the centre of his goal facing the pitch, everybody else far off and the ball still,
// 20 m in front of him.
struct PorteroConFigura {
    CPartidoPrueba p{COpcionesPartido::kModoVer3D, 1};
    CSimulador& s = *p.sim;
    CJugadorSim& k = s.m_aEquipos[0].m_aJugadores[0];
    float sentido = 1.0f;  // from his goal towards the pitch, along x
    C3DPoint inicio;
    PorteroConFigura()
    {
        simtest::JuegoConTodosLejos(s, -15.0f);
        const C3DPoint g = k.PropiaPorteria();
        sentido = g.x < 0.0f ? 1.0f : -1.0f;
        inicio = C3DPoint(g.x + 4.0f * sentido, 0.0f, 0.0f);
        s.m_Balon.SoltarPoseedor();
        s.m_Balon.ColocarEn(C3DPoint(inicio.x + 20.0f * sentido, 0.0f, 0.0f));
        k.PonerPosicion(inicio);
        k.m_fRumbo = sentido > 0.0f ? 0.0f : kPiPorteroFig;
        k.m_fEnergia = k.m_fEnergiaMax;
        k.m_nMarcha = 0;
        k.m_nBloqueoMarcha = 0;
        k.m_bPorteroPorFigura = 1;
        k.MoverFigura();
    }
    // One tick of his: the run to his point facing the ball, then his figure's step.
    void Paso(const C3DPoint& t)
    {
        k.m_bMovido = 0;
        k.m_bSinDesplazamiento = 0;
        k.IrAPunto(t, 1, kCarreraPorteroFig, kCarreraPorteroFig, 6.0f);
        k.MoverFigura();
    }
};

// The angle between his heading and the way to the ball, in degrees.
float DesvioBalon(const CJugadorSim& k, const C3DPoint& b)
{
    const float a = std::atan2(b.y - k.m_fY, b.x - k.m_fX);
    float d = std::fabs(a - k.m_fRumbo);
    while (d > kPiPorteroFig)
        d = std::fabs(d - 2.0f * kPiPorteroFig);
    return d * 180.0f / kPiPorteroFig;
}

}  // namespace

// Across his goal (2.5 m either side) and back towards his line (2 m) he steps facing the ball,
// playing the side-step or backward cycles, and is there in the time the table gives; 12 m across
// he turns and runs, and still gets there in time.
TEST(PorteroFigura, SeColocaDeLadoYHaciaAtrasFrenteAlBalon)
{
    struct Caso {
        const char* nombre;
        float dx, dy;      // the point from where he stands (dx towards the pitch)
        int tipo;          // the cycle he steps with (0: he runs)
        int ticksMaximos;  // he is there within
    };
    const Caso casos[] = {
        {"2.5 m to his left", 0.0f, 2.5f, 2, 45},
        {"2.5 m to his right", 0.0f, -2.5f, 3, 45},
        {"2 m back", -2.0f, 0.0f, 4, 45},
        {"12 m across", 0.0f, 12.0f, 0, 120},
    };
    for (const Caso& c : casos) {
        PorteroConFigura t;
        ASSERT_NE(t.k.Figura(), nullptr);
        ASSERT_TRUE(t.k.MarchaPorFigura()) << "the goalkeeper moves through his figure";
        // Left and right as he faces the pitch.
        const C3DPoint meta(t.inicio.x + c.dx * t.sentido, t.inicio.y + c.dy * t.sentido, 0.0f);
        const C3DPoint balon = t.s.m_Balon.m_vPos;
        int llegada = -1;
        bool conCiclo = false;
        float peorDesvio = 0.0f;
        for (int i = 0; i < 200 && llegada < 0; ++i) {
            t.Paso(meta);
            const int tipo = t.k.Figura()->TipoActual();
            conCiclo = conCiclo || (tipo == c.tipo && (tipo != 0 || t.k.Figura()->RitmoActual() >= 2));
            if (c.tipo > 0 && i >= 6)
                peorDesvio = std::max(peorDesvio, DesvioBalon(t.k, balon));
            if (DistanciaSuelo(t.k.Posicion(), meta) < 0.3f)
                llegada = i + 1;
        }
        RecordProperty(std::string("ticks ") + c.nombre, llegada);
        EXPECT_GT(llegada, 0) << c.nombre;
        EXPECT_LE(llegada, c.ticksMaximos) << c.nombre;
        EXPECT_TRUE(conCiclo) << c.nombre << ": moves with kind " << c.tipo;
        if (c.tipo > 0) {
            EXPECT_LT(peorDesvio, 30.0f) << c.nombre << ": facing the ball";
        }
    }
}


// What the hands do at a window frame with a ball that far from them: nothing beyond the touch,
// a push within it (always for a parry record), a catch within the catch distance when the draw
// falls under the catch chance.
TEST(PorteroFigura, ManosAlBalonAtrapaDesviaONada)
{
    struct Caso {
        float distancia;
        bool parada;
        int sorteo, probabilidad;
        int resultado;
    };
    const Caso casos[] = {
        {0.10f, false, 10, 60, CJugadorSim::kEstiradaAtrapa},
        {0.39f, false, 59, 60, CJugadorSim::kEstiradaAtrapa},
        {0.39f, false, 60, 60, CJugadorSim::kEstiradaDesvia},
        {0.45f, false, 0, 95, CJugadorSim::kEstiradaDesvia},
        {0.55f, false, 0, 95, CJugadorSim::kEstiradaDesvia},
        {0.10f, true, 0, 95, CJugadorSim::kEstiradaDesvia},
        {0.56f, false, 0, 95, CJugadorSim::kEstiradaNada},
        {0.56f, true, 0, 95, CJugadorSim::kEstiradaNada},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CJugadorSim::ResultadoEstirada(c.distancia, c.parada, c.sorteo, c.probabilidad), c.resultado)
            << c.distancia << (c.parada ? " parry" : " dive") << " draw " << c.sorteo;
}

// Where a dive or parry pushes a ball it does not hold: the way its hands go, turned out from his
// goal line when they go towards it, their rise halved, 7 m on; hands going only up or down push
// it straight out from the goal centre past the ball. Both ends of the pitch.
TEST(PorteroFigura, ElDesvioVaComoLasManosYFueraDeSuPorteria)
{
    struct Caso {
        const char* nombre;
        float mx, my, mz;  // the hands' motion at the end of the window (mx out from his goal line)
        float bx, by;      // the ball from his goal's centre (bx out from the line)
        float ex, ey, ez;  // the push's unit way (ex out from the line), before the 7 m
    };
    const float r2 = std::sqrt(0.5f);
    const Caso casos[] = {
        {"across to his left", 0.0f, 0.2f, 0.0f, 1.5f, 1.0f, 0.0f, 1.0f, 0.0f},
        {"across to his right", 0.0f, -0.2f, 0.0f, 1.5f, -1.0f, 0.0f, -1.0f, 0.0f},
        {"across and out", 0.1f, 0.1f, 0.0f, 1.5f, 1.0f, r2, r2, 0.0f},
        {"across and back towards his line", -0.1f, -0.1f, 0.0f, 1.5f, -1.0f, r2, -r2, 0.0f},
        {"straight back towards his line", -0.3f, 0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 0.0f},
        {"across and up", 0.0f, 0.15f, 0.15f, 1.5f, 1.0f, 0.0f, r2, 0.5f * r2},
        {"across and down", 0.0f, -0.15f, -0.15f, 1.5f, -1.0f, 0.0f, -r2, -0.5f * r2},
        {"straight up", 0.0f, 0.0f, 0.3f, 3.0f, 4.0f, 0.6f, 0.8f, 0.0f},
        {"still", 0.0f, 0.0f, 0.0f, 3.0f, -4.0f, 0.6f, -0.8f, 0.0f},
    };
    for (float lado : {1.0f, -1.0f}) {
        // lado 1: his goal at -x (out is +x); -1: at +x, everything mirrored.
        const C3DPoint porteria(-52.5f * lado, 0.0f, 0.0f);
        for (const Caso& c : casos) {
            const C3DPoint balon(porteria.x + c.bx * lado, c.by * lado, 0.6f);
            const C3DPoint antes(balon.x - 0.2f * lado, balon.y, 0.6f);
            const C3DPoint mano(antes.x + c.mx * lado, antes.y + c.my * lado, antes.z + c.mz);
            const C3DPoint d = CJugadorSim::DesvioEstirada(antes, mano, balon, porteria);
            const std::string caso = std::string(c.nombre) + (lado > 0.0f ? " (goal at -x)" : " (goal at +x)");
            EXPECT_NEAR(d.x, CJugadorSim::kDesvioEstirada * c.ex * lado, 1e-3f) << caso;
            EXPECT_NEAR(d.y, CJugadorSim::kDesvioEstirada * c.ey * lado, 1e-3f) << caso;
            EXPECT_NEAR(d.z, CJugadorSim::kDesvioEstirada * c.ez, 1e-3f) << caso;
        }
    }
}

// A rival's shot on target pushed by a dive or parry whose hands go towards his line keeps the
// hands' way when that takes it round the post: met within 4 m of the line, crossing it more than
// 4.7 m and at most 7.32 m from the goal's middle (out for a corner). Any other push towards his line
// is turned out, as is every such push of a ball that is no shot on target. Both ends of the pitch.
TEST(PorteroFigura, ElTiroDesviadoHaciaSuLineaRodeaElPosteSoloPorFuera)
{
    struct Caso {
        const char* nombre;
        float mx, my;  // the hands' way at the end of the window (mx out from his goal line)
        float bx, by;  // the ball from his goal's centre (bx out from the line)
        bool rodea;    // the hands' way kept (round the post), else turned out
    };
    const float r2 = std::sqrt(0.5f);
    const Caso casos[] = {
        {"near post, across and back: crosses at 5.0 m", -r2, r2, 1.5f, 3.5f, true},
        {"3 m out, across and back: crosses at 6.5 m", -r2, r2, 3.0f, 3.5f, true},
        {"other post: crosses at -5.0 m", -r2, -r2, 1.5f, -3.5f, true},
        {"wide of the post, straight back: crosses at 5.5 m", -1.0f, 0.0f, 2.0f, 5.5f, true},
        {"met at 3.9 m, crosses at 7.3 m", -r2, r2, 3.9f, 3.4f, true},
        {"central, across and back: crosses at 2.5 m, inside the post", -r2, r2, 1.5f, 1.0f, false},
        {"just inside the post: crosses at 4.6 m", -r2, r2, 1.5f, 3.1f, false},
        {"towards the middle: crosses at 2.0 m", -r2, -r2, 1.5f, 3.5f, false},
        {"met at 4.1 m, beyond the depth", -r2, r2, 4.1f, 3.0f, false},
        {"crosses at 7.5 m, beyond the width", -r2, r2, 2.0f, 5.5f, false},
        {"sharply across: crosses at 12 m", -0.2425f, 0.9701f, 2.0f, 4.0f, false},
    };
    for (float lado : {1.0f, -1.0f}) {
        const C3DPoint porteria(-52.5f * lado, 0.0f, 0.0f);
        for (const Caso& c : casos) {
            const C3DPoint balon(porteria.x + c.bx * lado, c.by * lado, 0.6f);
            const C3DPoint antes(balon.x - 0.2f * lado, balon.y, 0.6f);
            const C3DPoint mano(antes.x + 0.2f * c.mx * lado, antes.y + 0.2f * c.my * lado, antes.z);
            const std::string caso = std::string(c.nombre) + (lado > 0.0f ? " (goal at -x)" : " (goal at +x)");
            const float ex = c.rodea ? c.mx : -c.mx;
            const C3DPoint tiro = CJugadorSim::DesvioEstirada(antes, mano, balon, porteria, true);
            EXPECT_NEAR(tiro.x, CJugadorSim::kDesvioEstirada * ex * lado, 1e-3f) << caso;
            EXPECT_NEAR(tiro.y, CJugadorSim::kDesvioEstirada * c.my * lado, 1e-3f) << caso;
            EXPECT_NEAR(tiro.z, 0.0f, 1e-3f) << caso;
            // No shot on target: the push is turned out whatever way it goes.
            const C3DPoint otro = CJugadorSim::DesvioEstirada(antes, mano, balon, porteria, false);
            EXPECT_NEAR(otro.x, -CJugadorSim::kDesvioEstirada * c.mx * lado, 1e-3f) << caso << ", no shot";
            EXPECT_NEAR(otro.y, CJugadorSim::kDesvioEstirada * c.my * lado, 1e-3f) << caso << ", no shot";
        }
    }
}

namespace {

// One tick of the keeper in open play: the ball moves, he decides, his figure steps.
void TickPorteroFig(PorteroConFigura& t)
{
    t.s.m_Balon.Move();
    t.k.m_bMovido = 0;
    t.k.DecisionEnJuegoPortero();
    t.k.MoverFigura();
}

// A rival's shot from 14 m out in front of him at a point of his goal line.
void TirarAPorteroFig(PorteroConFigura& t, float lateral, float alto, float rapidez, float distancia = 18.0f)
{
    CJugadorSim& tirador = t.s.m_aEquipos[1].m_aJugadores[9];
    CBalon& b = t.s.m_Balon;
    const C3DPoint g = t.k.PropiaPorteria();
    const C3DPoint desde(g.x + distancia * t.sentido, 0.0f, 0.0f);
    b.ColocarEn(desde);
    b.PonerUltimoJugador(&tirador);
    b.PonerUltimoToque(&tirador);
    b.m_pTirador = &tirador;
    const C3DPoint destino(g.x, lateral * t.sentido, alto);
    const float d = DistanciaSuelo(destino, desde);
    const int ticks = std::max(1, static_cast<int>(d / rapidez));
    // Rising just enough to come in at that height (the ball falls 9.81 m/s2, 30 ticks a second).
    const float caida = 0.5f * 9.81f / 900.0f * static_cast<float>(ticks * ticks);
    const C3DPoint v((destino.x - desde.x) / static_cast<float>(ticks), (destino.y - desde.y) / static_cast<float>(ticks),
                     (alto + caida) / static_cast<float>(ticks));
    b.Lanzar(v, 0.0f);
}

// A rival's ball dropping at him from 2.3 m up, 2 m out, `lateral` to a side, coming at `rapidez`
// metres a tick.
void DejarCaerAPorteroFig(PorteroConFigura& t, float lateral, float rapidez)
{
    CJugadorSim& tirador = t.s.m_aEquipos[1].m_aJugadores[9];
    CBalon& b = t.s.m_Balon;
    b.ColocarEn(C3DPoint(t.inicio.x + 2.0f * t.sentido, lateral, 2.3f));
    b.PonerUltimoJugador(&tirador);
    b.PonerUltimoToque(&tirador);
    b.m_pTirador = &tirador;
    b.Lanzar(C3DPoint(-rapidez * t.sentido, 0.0f, 0.0f), 0.0f);
}

}  // namespace

// Shots at him: the dive search picks a dive (or parry) record, his figure plays it, and the ball is
// met at one of its window frames where the record's hands are (caught or pushed away, the save
// counted); a shot far wide of his reach finds no record and goes on. After a held dive record 79
// follows and the ball is in his hands.
TEST(PorteroFigura, SuEstiradaEncuentraElBalonEnSuVentana)
{
    struct Caso {
        const char* nombre;
        float lateral, alto;  // where the shot crosses his goal line (lateral to his left)
        bool alcanza;         // a dive meets it
    };
    const Caso casos[] = {
        {"low, a metre to his left", 1.0f, 0.2f, true},
        {"waist-high, 2 m to his right", -2.0f, 0.9f, true},
        {"high, 2.5 m to his left", 2.5f, 1.7f, true},
        {"7 m wide", 7.0f, 0.3f, false},
    };
    for (const Caso& c : casos) {
        PorteroConFigura t;
        t.k.PonerPosicion(C3DPoint(t.k.PropiaPorteria().x + 1.5f * t.sentido, 0.0f, 0.0f));
        t.k.MoverFigura();
        const int paradasAntes = t.k.m_pEquipo->m_nParadas;
        TirarAPorteroFig(t, c.lateral, c.alto, 0.6f);
        CBalon& b = t.s.m_Balon;
        int registro = -1, tipo = -1, frameToque = -1;
        bool tocado = false, tipo79 = false;
        for (int i = 0; i < 90; ++i) {
            const bool antes = t.k.m_bToqueEstirada != 0;
            TickPorteroFig(t);
            if (t.k.EstiradaEnCurso() && registro < 0) {
                registro = t.k.m_nRegistroEstirada;
                tipo = t.k.Figura()->TipoActual();
            }
            if (!antes && t.k.m_bToqueEstirada && !tocado) {
                tocado = true;
                // DecisionEnJuegoPortero met it before the figure stepped: the frame it was at.
                frameToque = t.k.Figura()->m_Esq.GetFrameCnt() - 1;
            }
            tipo79 = tipo79 || t.k.Figura()->RegistroActual() == 79;
            if (b.m_pPoseedor == &t.k && tipo79)
                break;
        }
        if (!c.alcanza) {
            EXPECT_FALSE(tocado) << c.nombre;
            EXPECT_NE(b.m_pPoseedor, &t.k) << c.nombre;
            continue;
        }
        ASSERT_GE(registro, 0) << c.nombre << ": a dive was chosen";
        EXPECT_TRUE(tipo == 16 || tipo == 19) << c.nombre << " kind " << tipo;
        EXPECT_TRUE(tocado) << c.nombre << ": its hands met the ball";
        CAnimacionSim* a = t.s.m_pAnimaciones->ObtenerAnimacion(registro);
        ASSERT_NE(a, nullptr);
        EXPECT_GE(frameToque, a->GetPrimerContacto()) << c.nombre;
        EXPECT_LE(frameToque, a->GetUltimoContacto()) << c.nombre;
        EXPECT_EQ(t.k.m_pEquipo->m_nParadas, paradasAntes + 1) << c.nombre << ": the save counted";
        if (b.m_pPoseedor == &t.k) {
            EXPECT_TRUE(tipo79) << c.nombre << ": a held dive goes on with record 79";
            EXPECT_TRUE(b.m_bEnManos) << c.nombre;
        }
    }
}

// A goalkeeper without a figure (or not set to save as it) keeps the reach of the point: a shot
// 1.5 m to his side meets his reach test (caught, pushed or beaten by the draw), no record played.
TEST(PorteroFigura, SinFiguraSalvaComoAntes)
{
    for (int sinFigura = 0; sinFigura < 2; ++sinFigura) {
        PorteroConFigura t;
        if (sinFigura)
            t.k.m_Figura.m_p.reset();
        else
            t.k.m_bPorteroPorFigura = 0;
        ASSERT_FALSE(t.k.SalvaPorFigura());
        ASSERT_FALSE(t.k.MarchaPorFigura());
        t.k.PonerPosicion(C3DPoint(t.k.PropiaPorteria().x + 1.5f * t.sentido, 0.0f, 0.0f));
        const int paradasAntes = t.k.m_pEquipo->m_nParadas;
        TirarAPorteroFig(t, 1.5f, 0.5f, 0.6f);
        bool alcance = false;
        for (int i = 0; i < 40 && !alcance; ++i) {
            TickPorteroFig(t);
            EXPECT_FALSE(t.k.EstiradaEnCurso());
            alcance = t.k.m_pEquipo->m_nParadas > paradasAntes || t.s.m_Balon.m_pPoseedor == &t.k || t.k.m_nEspera > 0;
        }
        EXPECT_TRUE(alcance) << (sinFigura ? "no figure" : "not set") << ": his reach met the shot";
        EXPECT_EQ(t.k.m_pEquipo->m_nEstiradas, 0);
        if (!sinFigura) {
            const int tipo = t.k.Figura()->TipoActual();
            EXPECT_TRUE(tipo != 16 && tipo != 19) << "no dive record played";
        }
    }
}

namespace {

// What became of a shot at him: the record his figure chose, whether and at which frame its hands
// met the ball.
struct SalidaTiroFig {
    int registro = -1, tipo = -1, frameToque = -1;
    bool tocado = false;
};

SalidaTiroFig JugarTiroFig(PorteroConFigura& t, int ticks)
{
    SalidaTiroFig r;
    for (int i = 0; i < ticks && !r.tocado; ++i) {
        const bool antes = t.k.m_bToqueEstirada != 0;
        TickPorteroFig(t);
        if (t.k.EstiradaEnCurso() && r.registro < 0) {
            r.registro = t.k.m_nRegistroEstirada;
            r.tipo = t.k.Figura()->TipoActual();
        }
        if (!antes && t.k.m_bToqueEstirada) {
            r.tocado = true;
            r.frameToque = t.k.Figura()->m_Esq.GetFrameCnt() - 1;
        }
    }
    return r;
}

}  // namespace

// Fast shots cover 0.6 to 1 m a tick, so the tick nearest him seldom falls exactly one after a
// record's first contact frame: the search tries every window frame around it, and a dive or
// parry meets low, waist-high and high shots on either side at each speed, inside its window.
TEST(PorteroFigura, LosTirosRapidosEncuentranSuEstirada)
{
    const float rapideces[] = {0.6f, 0.8f, 1.0f};
    struct Altura {
        const char* nombre;
        float alto;
    };
    const Altura alturas[] = {{"low", 0.2f}, {"waist-high", 0.9f}, {"high", 1.7f}};
    const float lados[] = {1.0f, -1.0f};  // to his left, to his right
    for (float rapidez : rapideces)
        for (const Altura& h : alturas)
            for (float lado : lados) {
                PorteroConFigura t;
                t.k.PonerPosicion(C3DPoint(t.k.PropiaPorteria().x + 1.5f * t.sentido, 0.0f, 0.0f));
                t.k.MoverFigura();
                const int paradasAntes = t.k.m_pEquipo->m_nParadas;
                TirarAPorteroFig(t, 1.8f * lado, h.alto, rapidez, 20.0f);
                const SalidaTiroFig r = JugarTiroFig(t, 60);
                const std::string caso = std::string(h.nombre) + (lado > 0.0f ? " left" : " right") + " at " +
                                         std::to_string(rapidez) + " m a tick";
                ASSERT_GE(r.registro, 0) << caso << ": a dive was chosen";
                EXPECT_TRUE(r.tipo == 16 || r.tipo == 19) << caso << " kind " << r.tipo;
                EXPECT_TRUE(r.tocado) << caso << ": its hands met the ball (record " << r.registro << ")";
                CAnimacionSim* a = t.s.m_pAnimaciones->ObtenerAnimacion(r.registro);
                ASSERT_NE(a, nullptr);
                EXPECT_GE(r.frameToque, a->GetPrimerContacto()) << caso;
                EXPECT_LE(r.frameToque, a->GetUltimoContacto()) << caso;
                // The save is his record's to count, at its own frame: the record plays on.
                for (int i = 0; i < 60 && t.k.EstiradaEnCurso(); ++i)
                    TickPorteroFig(t);
                EXPECT_EQ(t.k.m_pEquipo->m_nParadas, paradasAntes + 1) << caso << ": the save counted";
            }
}

// Shots at him at several speeds, heights and sides.
struct STiroAlPortero {
    const char* nombre;
    float rapidez;        // metres a tick
    float lateral, alto;  // where the shot crosses his goal line (lateral to his left)
};
const STiroAlPortero kTirosAlPortero[] = {
        {"slow, low, a metre to his left", 0.45f, 1.0f, 0.3f},
        {"slow, waist-high, 1.5 m to his right", 0.45f, -1.5f, 0.9f},
        {"fast, low, 1.8 m to his left", 0.9f, 1.8f, 0.2f},
        {"fast, high, 1.8 m to his right", 0.9f, -1.8f, 1.7f},
        {"very fast, waist-high, 2.5 m to his left", 1.1f, 2.5f, 1.0f},
        {"very fast, high, 2.5 m to his right", 1.1f, -2.5f, 1.8f},
};

// His hands' touch is told to the commentary, and counted as his save, at his record's own frame,
// not as the hands meet the ball: a dive's at the first frame after its first contact frame that
// follows the touch (kind 3, or 4 beyond frame 20), a parry's at its last frame (kind 1).
TEST(PorteroFigura, LaParadaSeCuentaEnElFotogramaDeSuRegistro)
{
    using Caso = STiroAlPortero;
    std::vector<Caso> casos(std::begin(kTirosAlPortero), std::end(kTirosAlPortero));
    // Dropping at him from 2.3 m up 2 m out, 1.5 m to a side: parried.
    casos.push_back({"dropping, 1.5 m to his left", 0.3f, 1.5f, -1.0f});
    casos.push_back({"dropping, 1.5 m to his right", 0.3f, -1.5f, -1.0f});
    const uint32_t estado = klb_rand_estado();
    int estiradas = 0, paradas = 0;
    for (const Caso& c : casos)
        for (uint32_t semilla = 1; semilla <= 3; ++semilla) {
            klb_srand(semilla);
            PorteroConFigura t;
            if (c.alto < 0.0f) {
                DejarCaerAPorteroFig(t, c.lateral, c.rapidez);
                t.k.IntentarEstiradaFigura();
                ASSERT_EQ(t.k.Figura()->TipoActual(), 19) << c.nombre << ": parried";
            } else {
                t.k.PonerPosicion(C3DPoint(t.k.PropiaPorteria().x + 1.5f * t.sentido, 0.0f, 0.0f));
                t.k.MoverFigura();
                TirarAPorteroFig(t, c.lateral, c.alto, c.rapidez, 20.0f);
            }
            const std::string caso = std::string(c.nombre) + ", draw " + std::to_string(semilla);
            const int paradasAntes = t.k.m_pEquipo->m_nParadas;
            t.s.m_Sonido.m_nToqueTipo = 0;
            int registro = -1, tipo = -1, frameToque = -1, frameCuenta = -1;
            for (int i = 0; i < 90; ++i) {
                const bool tocadoAntes = t.k.m_bToqueEstirada != 0;
                TickPorteroFig(t);
                if (registro < 0 && t.k.EstiradaEnCurso()) {
                    registro = t.k.m_nRegistroEstirada;
                    tipo = t.k.Figura()->TipoActual();
                }
                const int frame = t.k.Figura()->m_Esq.GetFrameCnt();
                if (!tocadoAntes && t.k.m_bToqueEstirada)
                    frameToque = frame - 1;
                if (frameCuenta < 0 && t.k.m_pEquipo->m_nParadas > paradasAntes) {
                    frameCuenta = frame;
                    EXPECT_EQ(t.k.Figura()->RegistroActual(), registro) << caso << ": counted by his record";
                }
                if (frameToque < 0 && frameCuenta < 0) {
                    EXPECT_EQ(t.s.m_Sonido.m_nToqueTipo, 0u) << caso << ": nothing told before the touch";
                }
                if (registro >= 0 && !t.k.EstiradaEnCurso())
                    break;
            }
            ASSERT_GE(registro, 0) << caso << ": a dive or parry was chosen";
            ASSERT_GE(frameToque, 0) << caso << ": its hands met the ball";
            EXPECT_EQ(t.k.m_pEquipo->m_nParadas, paradasAntes + 1) << caso << ": one save";
            CAnimacionSim* a = t.s.m_pAnimaciones->ObtenerAnimacion(registro);
            ASSERT_NE(a, nullptr);
            unsigned aviso = 0;
            if (tipo == 16) {
                ++estiradas;
                EXPECT_EQ(frameCuenta, std::max(frameToque + 1, a->GetPrimerContacto() + 1)) << caso;
                aviso = frameCuenta > 20 ? 4u : 3u;
            } else {
                ASSERT_EQ(tipo, 19) << caso;
                ++paradas;
                EXPECT_EQ(frameCuenta, a->GetNumFrames() - 1) << caso << ": a parry's at its last frame";
                aviso = 1u;
            }
            EXPECT_EQ(t.s.m_Sonido.m_nToqueTipo, aviso) << caso;
            EXPECT_EQ(t.s.m_Sonido.m_nToqueEquipo, t.k.m_nEquipo + 1) << caso;
            EXPECT_EQ(t.s.m_Sonido.m_nToqueJugador, static_cast<uint32_t>(t.k.m_Entrada.m_nId)) << caso;
        }
    klb_srand(estado);
    EXPECT_GT(estiradas, 0) << "some dives";
    EXPECT_GT(paradas, 0) << "some parries";
}

// A dive or parry whose record is cut short (play stopped before its frame) still tells its touch
// and counts its save, once.
TEST(PorteroFigura, LaParadaDeUnRegistroCortadoSeCuentaAlTerminar)
{
    PorteroConFigura t;
    t.k.PonerPosicion(C3DPoint(t.k.PropiaPorteria().x + 1.5f * t.sentido, 0.0f, 0.0f));
    t.k.MoverFigura();
    TirarAPorteroFig(t, -1.8f, 1.7f, 0.9f, 20.0f);
    const int paradasAntes = t.k.m_pEquipo->m_nParadas;
    bool tocado = false;
    for (int i = 0; i < 60 && !tocado; ++i) {
        t.s.m_Balon.Move();
        t.k.m_bMovido = 0;
        t.k.DecisionEnJuegoPortero();
        // The touch made, play stops before his figure steps on.
        tocado = t.k.m_bToqueEstirada != 0;
        if (!tocado)
            t.k.MoverFigura();
    }
    ASSERT_TRUE(tocado);
    EXPECT_EQ(t.k.m_pEquipo->m_nParadas, paradasAntes) << "not yet: his record's frame has not come";
    t.k.TerminarEstiradaFigura();
    EXPECT_EQ(t.k.m_pEquipo->m_nParadas, paradasAntes + 1);
    EXPECT_NE(t.s.m_Sonido.m_nToqueTipo, 0u);
    t.k.TerminarEstiradaFigura();
    EXPECT_EQ(t.k.m_pEquipo->m_nParadas, paradasAntes + 1) << "once";
}

// The hooks of his figure's other records: the ball he holds in a kind-55 record's window is in
// his hands (the goalkeeper's alone); a figure that starts a kind-27 or -28 record makes its man the
// simulator's player on the ground, with his entry's mark (once: not again as the record loops).
TEST(PorteroFigura, LosGanchosDeSusRegistros)
{
    {
        PorteroConFigura t;
        CBalon& b = t.s.m_Balon;
        for (int jugador : {0, 5}) {
            CJugadorSim& j = t.s.m_aEquipos[0].m_aJugadores[jugador];
            CFiguraJugador* f = j.Figura();
            ASSERT_NE(f, nullptr);
            b.PonerPoseedor(&j);
            ASSERT_TRUE(f->JugarHastaActual(79, 55));
            CAnimacionSim* a = t.s.m_pAnimaciones->ObtenerAnimacion(79);
            ASSERT_NE(a, nullptr);
            ASSERT_TRUE(a->TieneVentana()) << "record 79 holds the ball";
            while (f->m_Esq.GetFrameCnt() < a->GetPrimerContacto())
                f->AvanzarAnimacion(true, false);
            b.PonerPoseedor(&j);
            b.m_bEnManos = 0;
            ASSERT_TRUE(f->EnVentanaContacto());
            f->PasoPorTipo();
            EXPECT_EQ(b.m_bEnManos != 0, jugador == 0) << "player " << jugador;
            b.SoltarPoseedor();
        }
    }
    for (int registro : {370, 374}) {
        PorteroConFigura t;
        CJugadorSim& j = t.s.m_aEquipos[1].m_aJugadores[6];
        CFiguraJugador* f = j.Figura();
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(f->JugarHastaActual(registro, g_aCatalogoAnimaciones[registro].nTipo));
        f->PasoPorTipo();
        EXPECT_EQ(t.s.m_pJugadorEnSuelo, &j) << registro;
        EXPECT_TRUE(t.s.m_bJugadorEnSuelo) << registro;
        EXPECT_TRUE(j.m_bMarcaEnSuelo) << registro;
        // Up again, the record still playing on (it loops): he is not noted again.
        j.Levantarse();
        j.m_bMarcaEnSuelo = 0;
        for (int i = 0; i < 3; ++i)
            f->AvanzarAnimacion(true, false);
        f->PasoPorTipo();
        EXPECT_EQ(t.s.m_pJugadorEnSuelo, nullptr) << registro;
        EXPECT_FALSE(j.m_bMarcaEnSuelo) << registro;
    }
}

// Shots at him at several speeds, heights and sides, each over a few draws: only a dive (kind 16)
// holds the ball; a parry (kind 19), or a dive whose hands cannot hold it, pushes it the way the
// hands go (to the shot's side), hard: out from his goal line, staying in play, or, when the hands
// go back towards the line and that takes it round the post, over the line wide of the goal for a
// corner. None goes in.
TEST(PorteroFigura, AtrapaConLaEstiradaYDesviaHaciaFueraAlLado)
{
    using Caso = STiroAlPortero;
    const auto& casos = kTirosAlPortero;
    const uint32_t estado = klb_rand_estado();
    int atrapados = 0, desviados = 0, rodeados = 0;
    for (const Caso& c : casos)
        for (uint32_t semilla = 1; semilla <= 4; ++semilla) {
            klb_srand(semilla);
            PorteroConFigura t;
            t.k.PonerPosicion(C3DPoint(t.k.PropiaPorteria().x + 1.5f * t.sentido, 0.0f, 0.0f));
            t.k.MoverFigura();
            TirarAPorteroFig(t, c.lateral, c.alto, c.rapidez, 20.0f);
            CBalon& b = t.s.m_Balon;
            const std::string caso = std::string(c.nombre) + ", draw " + std::to_string(semilla);
            const int desviadosAntes = t.k.m_pEquipo->m_nEstiradasDesviadas;
            const SalidaTiroFig r = JugarTiroFig(t, 60);
            ASSERT_TRUE(r.tocado) << caso << ": his hands met the ball";
            if (b.m_pPoseedor == &t.k) {
                ++atrapados;
                EXPECT_EQ(r.tipo, 16) << caso << ": held only by a dive";
                continue;
            }
            ASSERT_EQ(t.k.m_pEquipo->m_nEstiradasDesviadas, desviadosAntes + 1) << caso << ": pushed away";
            ++desviados;
            const C3DPoint v = b.m_vVel;
            const bool rodea = v.x * t.sentido < 0.0f;
            rodeados += rodea ? 1 : 0;
            EXPECT_GT(v.y * c.lateral * t.sentido, 0.0f) << caso << ": to the shot's side";
            EXPECT_GT(v.ModuloXY(), 0.3f) << caso << ": pushed hard";
            const float linea = t.k.PropiaPorteria().x;
            bool cruza = false;
            for (int i = 0; i < 60 && !cruza; ++i) {
                b.Move();
                cruza = (b.m_vPos.x - linea) * t.sentido <= 0.0f;
                if (!rodea) {
                    ASSERT_FALSE(cruza) << caso << " tick " << i << ": not over his line";
                } else if (cruza) {
                    EXPECT_GT(std::fabs(b.m_vPos.y), 3.66f + kRadioBalon) << caso << ": over his line wide of the post";
                }
            }
            if (rodea) {
                EXPECT_TRUE(cruza) << caso << ": round the post and over his line";
            }
        }
    klb_srand(estado);
    EXPECT_GT(atrapados, 0) << "some shots are held";
    EXPECT_GT(desviados, 0) << "some are pushed away";
    EXPECT_GT(rodeados, 0) << "some are tipped round the post";
}

// A ball a rival sent towards his goal sets him for it (facing it, no run) only while it is still
// to come to him, within 30 m, along a line passing within his dive's reach; gone past him, far
// off, wide of him, slow or his own side's, he goes on running to his point.
TEST(PorteroFigura, SeAfirmaSoloParaElBalonQueLeLlega)
{
    struct Caso {
        const char* nombre;
        float bx, by;    // the ball from him (bx towards the pitch)
        float vx, vy;    // its velocity (vx towards the pitch)
        bool propio;     // his team-mate played it
        bool seAfirma;
    };
    const Caso casos[] = {
        {"coming at him from 15 m", 15.0f, 2.0f, -0.8f, -0.1f, false, true},
        {"its line 3.5 m to his side", 15.0f, 3.5f, -0.8f, 0.0f, false, true},
        {"its line 5 m to his side", 15.0f, 5.0f, -0.8f, 0.0f, false, false},
        {"35 m away", 35.0f, 0.0f, -0.8f, 0.0f, false, false},
        {"gone past him towards the goal", -2.0f, 0.5f, -0.6f, 0.0f, false, false},
        {"slow", 10.0f, 0.0f, -0.2f, 0.0f, false, false},
        {"going away", 10.0f, 0.0f, 0.8f, 0.0f, false, false},
        {"a team-mate's back pass", 10.0f, 0.0f, -0.8f, 0.0f, true, false},
    };
    for (const Caso& c : casos) {
        PorteroConFigura t;
        t.k.PonerPosicion(C3DPoint(t.k.PropiaPorteria().x + 8.0f * t.sentido, 0.0f, 0.0f));
        CBalon& b = t.s.m_Balon;
        b.ColocarEn(C3DPoint(t.k.m_fX + c.bx * t.sentido, c.by, 0.0f));
        CJugadorSim& otro = t.s.m_aEquipos[c.propio ? 0 : 1].m_aJugadores[5];
        b.PonerUltimoJugador(&otro);
        b.PonerUltimoToque(&otro);
        b.Lanzar(C3DPoint(c.vx * t.sentido, c.vy, 0.0f), 0.0f);
        EXPECT_EQ(t.k.BalonHaciaPorteria(), c.seAfirma) << c.nombre;
    }
}

// Coming out for a loose ball in his area: he aims at the point of the ball's way that his figure
// would reach at its sprint (held to the running threshold near his goal, he gets there later),
// so a ball played from far off brings him out only once that point lies in his area; his figure
// gets to the ball, and meets it in his area.
TEST(PorteroFigura, SaleAlBalonYLlegaATiempo)
{
    struct Caso {
        const char* nombre;
        float bx, by;  // where the ball starts (bx out from his goal line, by to his left)
        float tx, ty;  // where it rolls to and stops
        bool sale;     // his aim lies in his area as it is played
    };
    const Caso casos[] = {
        {"a through ball down the middle", 32.0f, 2.0f, 9.0f, -1.0f, true},
        {"slow across from his left", 20.0f, 12.0f, 10.0f, -8.0f, true},
        {"slow across from his right", 20.0f, -12.0f, 10.0f, 8.0f, true},
        {"a long ball to the edge of the area", 40.0f, -6.0f, 14.0f, 5.0f, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        PorteroConFigura t;
        CBalon& b = t.s.m_Balon;
        const C3DPoint g = t.k.PropiaPorteria();
        b.ColocarEn(C3DPoint(g.x + c.bx * t.sentido, c.by * t.sentido, 0.0f));
        CJugadorSim& rival = t.s.m_aEquipos[1].m_aJugadores[7];
        b.PonerUltimoJugador(&rival);
        b.PonerUltimoToque(&rival);
        b.Lanzar(b.CalcularVelocidadPase(C3DPoint(g.x + c.tx * t.sentido, c.ty * t.sentido, 0.0f), 1.4835299f), 0.0f);
        EXPECT_EQ(t.k.EnAreaPropia(t.k.PuntoDeEncuentroPortero()), c.sale) << "he comes out for it";
        int llega = -1;
        bool enArea = false;
        for (int i = 0; i < 200 && llega < 0; ++i) {
            b.Move();
            t.k.m_bMovido = 0;
            // Until his aim lies in his area he guards his goal.
            if (t.k.EnAreaPropia(t.k.PuntoDeEncuentroPortero()))
                t.k.PonerAccion(5, 15);
            else
                t.k.PonerAccion(3, 15);
            t.k.EjecutarAccion();
            t.k.MoverFigura();
            if (DistanciaSuelo(b.m_vPos, t.k.Posicion()) <= 0.9f) {
                llega = i + 1;
                enArea = t.k.EnAreaPropia(b.m_vPos);
            }
        }
        RecordProperty(std::string("ticks ") + c.nombre, llega);
        EXPECT_GT(llega, 0) << "he gets to it";
        EXPECT_TRUE(enArea) << "in his area";
    }
}

// Going down for a ball from a stand, a jog or a run, his figure's hands get to where his
// search met the ball: the dive record's first step moves him by one frame of its displacement, as
// its search counted it, however many frames the run's last step played (six at 9 m/s), so
// the hands' place at the meeting frame stays put as the record plays towards it.
TEST(PorteroFigura, LaEstiradaDesdeLaCarreraLlevaLasManosAlPuntoBuscado)
{
    struct Caso {
        const char* nombre;
        int marcha;     // his gait before going down (0: standing)
        float rapidez;  // his speed then (metres a tick)
    };
    const Caso casos[] = {{"standing", 0, 0.0f}, {"jogging", 3, 0.14f}, {"running at 9 m/s", 5, 0.3f}};
    // Where the ball lies from him as he goes down (ahead, to his left), rolling slowly his way.
    const float delante[] = {0.4f, 0.8f, 1.2f, 1.6f, 2.0f, 2.4f};
    const float lado[] = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 1.5f, -1.5f, 2.0f, -2.0f};
    for (const Caso& c : casos) {
        PorteroConFigura t;
        CFiguraJugador& f = *t.k.Figura();
        CBalon& b = t.s.m_Balon;
        // He runs across his goal towards his left.
        const C3DPoint meta(t.inicio.x, 15.0f * t.sentido, 0.0f);
        t.k.m_nMarcha = c.marcha;
        for (int i = 0; i < 25 && c.marcha > 0; ++i) {
            t.k.m_bMovido = 0;
            t.k.PedirMarchaFigura(meta, false);
            t.k.m_fVelocidad = c.rapidez;
            t.k.MoverFigura();
        }
        if (c.marcha > 0) {
            ASSERT_GT(f.FramesPorPaso(), 1) << c.nombre << ": the run steps several frames";
        }
        const float a = t.k.m_fRumbo;
        const C3DPoint yo = t.k.Posicion();
        CJugadorSim& rival = t.s.m_aEquipos[1].m_aJugadores[7];
        bool elegida = false;
        for (float dl : delante) {
            for (float dy : lado) {
                const C3DPoint p(yo.x + dl * std::cos(a) - dy * std::sin(a), yo.y + dl * std::sin(a) + dy * std::cos(a), 0.0f);
                b.ColocarEn(p);
                b.PonerUltimoJugador(&rival);
                b.PonerUltimoToque(&rival);
                b.Lanzar(C3DPoint((yo.x - p.x) * 0.03f, (yo.y - p.y) * 0.03f, 0.0f), 0.0f);
                elegida = f.ElegirAtrape(CJugadorSim::kFramesReclamo);
                if (elegida)
                    break;
            }
            if (elegida)
                break;
        }
        EXPECT_TRUE(elegida) << c.nombre << ": a dive meets the ball";
        if (!elegida)
            continue;
        ASSERT_EQ(f.TipoActual(), 16) << c.nombre;
        const int frameMeta = f.m_nFrameParada;
        const C3DPoint manos = f.PuntoDeGolpeoActual(frameMeta);
        // The dive plays out moving him by its displacement (as his step lets it).
        f.m_bSinDesplazamiento = 0;
        for (int i = 0; i < 12 && f.m_Esq.GetFrameCnt() < frameMeta; ++i) {
            f.AvanzarAnimacion(true, false);
            ASSERT_LT(f.PuntoDeGolpeoActual(frameMeta).Distancia(manos), 0.02f)
                << c.nombre << ": the hands at frame " << frameMeta << ", stepped to frame " << f.m_Esq.GetFrameCnt();
        }
        EXPECT_EQ(f.m_Esq.GetFrameCnt(), frameMeta) << c.nombre;
    }
}

// Within 1.5 m of his guard point in open play he is locked on it: each tick he stands straight on
// the point the ball's move gives it, facing the line from his goal to the ball, his figure in the
// keeper's shuffle (the slow side step with the ball far off, the fast one near), which does not
// carry him off it; unlocked he gets there by his figure's own steps.
TEST(PorteroFigura, FijadoEnSuPuntoEstaEnElBailando)
{
    struct Caso {
        const char* nombre;
        float bx, by;   // the ball from his goal's centre (bx towards the pitch)
        float vy;       // its way across a tick
        int registro;   // the shuffle his figure plays
    };
    const Caso casos[] = {
        {"ball 35 m off going across", 35.0f, -10.0f, 0.5f, CJugadorSim::kRegistroShuffleLento},
        {"ball 16 m off going across", 16.0f, 12.0f, -0.4f, CJugadorSim::kRegistroShuffleRapido},
    };
    for (const Caso& c : casos) {
        PorteroConFigura t;
        CBalon& b = t.s.m_Balon;
        const C3DPoint g = t.k.PropiaPorteria();
        b.ColocarEn(C3DPoint(g.x + c.bx * t.sentido, c.by, 0.0f));
        // He starts 1 m from his point, locked.
        const C3DPoint p0 = t.k.PuntoGuardiaPortero(false);
        t.k.PonerPosicion(C3DPoint(p0.x, p0.y + 1.0f, 0.0f));
        t.k.MoverFigura();
        for (int i = 0; i < 20; ++i) {
            b.ColocarEn(C3DPoint(b.m_vPos.x, b.m_vPos.y + c.vy, 0.0f));
            const C3DPoint punto = t.k.PuntoGuardiaPortero(false);
            t.k.m_bMovido = 0;
            t.k.m_bSinDesplazamiento = 1;
            t.k.IrAPunto(punto, 1, kCarreraPorteroFig, kCarreraPorteroFig, 6.0f);
            t.k.MoverFigura();
            ASSERT_LT(DistanciaSuelo(t.k.Posicion(), punto), 1e-3f) << c.nombre << " tick " << i << ": on his point";
            ASSERT_LT(DistanciaSuelo(t.k.Figura()->m_Malla.Posicion(), punto), 1e-3f) << c.nombre << ": his figure too";
            const float linea = std::atan2(b.m_vPos.y - g.y, b.m_vPos.x - g.x);
            float desvio = std::fabs(linea - t.k.m_fRumbo);
            while (desvio > kPiPorteroFig)
                desvio = std::fabs(desvio - 2.0f * kPiPorteroFig);
            EXPECT_LT(desvio, 0.01f) << c.nombre << " tick " << i << ": facing along his goal's line to the ball";
            // (The shuffle blends in over its first ticks.)
            if (i >= 6) {
                EXPECT_EQ(t.k.Figura()->RegistroActual(), c.registro) << c.nombre << " tick " << i;
            }
        }
        // Unlocked (more than 1.5 m off his point) he steps there as his figure: not there at once.
        const C3DPoint lejos(t.k.m_fX, t.k.m_fY + 3.0f, 0.0f);
        t.Paso(lejos);
        EXPECT_GT(DistanciaSuelo(t.k.Posicion(), lejos), 2.0f) << c.nombre;
    }
}

// Crosses, passes and loose balls: a ball a rival sent across that comes down or rolls, at any
// pace, in his area near him is claimed by his figure's catch search: a dive record whose hands
// meet it at one of its window frames, caught or pushed away. One coming down outside his area, or
// one his own side played, he leaves.
TEST(PorteroFigura, ReclamaElCentroQueCaeEnSuArea)
{
    struct Caso {
        const char* nombre;
        float desdeX, desdeY;  // where it is struck from (out from his goal line, to his left)
        float x, y;            // where it comes down
        float elevacion;       // radians
        bool propio;           // his own side played it
        int reclama;           // 2: claimed (going away from his goal, no save is for it), 1: met by a
                               // save or a claim, 0: left
    };
    const Caso casos[] = {
        {"from his left, down 6 m out", 4.0f, 24.0f, 6.0f, 1.0f, 0.6f, false, 2},
        {"from his right, down 6 m out", 4.0f, -24.0f, 6.0f, -1.0f, 0.6f, false, 2},
        {"pulled back from the byline, down 7 m out", 1.0f, 12.0f, 7.0f, -1.0f, 0.9f, false, 2},
        {"from the left, down 7 m out and 2 m across", 10.0f, 26.0f, 7.0f, -2.0f, 0.7f, false, 1},
        {"lofted from the front, down 6 m out", 30.0f, 3.0f, 6.0f, 0.5f, 0.8f, false, 1},
        {"a fast pass along the ground across him, 5 m out", 3.0f, 20.0f, 7.0f, -20.0f, 1.4835299f, false, 2},
        {"from his left, down 20 m out", 16.0f, 26.0f, 20.0f, 1.0f, 0.6f, false, 0},
        {"his own side's, down 6 m out", 4.0f, 24.0f, 6.0f, 1.0f, 0.6f, true, 0},
    };
    for (const Caso& c : casos) {
        const uint32_t estado = klb_rand_estado();
        klb_srand(7);
        PorteroConFigura t;
        CBalon& b = t.s.m_Balon;
        const C3DPoint g = t.k.PropiaPorteria();
        CJugadorSim& otro = t.s.m_aEquipos[c.propio ? 0 : 1].m_aJugadores[7];
        b.ColocarEn(C3DPoint(g.x + c.desdeX * t.sentido, c.desdeY * t.sentido, 0.0f));
        b.PonerUltimoJugador(&otro);
        b.PonerUltimoToque(&otro);
        b.Lanzar(b.CalcularVelocidadPase(C3DPoint(g.x + c.x * t.sentido, c.y * t.sentido, 0.0f), c.elevacion), 0.0f);
        const int reclamosAntes = t.k.m_pEquipo->m_nReclamos;
        int registro = -1, frameToque = -1;
        bool tocado = false;
        for (int i = 0; i < 150 && !tocado; ++i) {
            const bool antes = t.k.m_bToqueEstirada != 0;
            TickPorteroFig(t);
            if (t.k.EstiradaEnCurso() && registro < 0)
                registro = t.k.m_nRegistroEstirada;
            if (!antes && t.k.m_bToqueEstirada) {
                tocado = true;
                frameToque = t.k.Figura()->m_Esq.GetFrameCnt() - 1;
            }
        }
        klb_srand(estado);
        if (c.reclama == 0) {
            EXPECT_EQ(t.k.m_pEquipo->m_nReclamos, reclamosAntes) << c.nombre;
            EXPECT_FALSE(tocado) << c.nombre;
            EXPECT_NE(b.m_pPoseedor, &t.k) << c.nombre;
            continue;
        }
        if (c.reclama == 2) {
            EXPECT_EQ(t.k.m_pEquipo->m_nReclamos, reclamosAntes + 1) << c.nombre << ": he claims it";
        }
        ASSERT_GE(registro, 0) << c.nombre << ": a record was chosen";
        const int tipo = g_aCatalogoAnimaciones[registro].nTipo;
        EXPECT_TRUE(tipo == 16 || (c.reclama == 1 && tipo == 19)) << c.nombre << ": kind " << tipo;
        EXPECT_TRUE(tocado) << c.nombre << ": his hands met the ball";
        CAnimacionSim* a = t.s.m_pAnimaciones->ObtenerAnimacion(registro);
        ASSERT_NE(a, nullptr);
        EXPECT_GE(frameToque, a->GetPrimerContacto()) << c.nombre;
        EXPECT_LE(frameToque, a->GetUltimoContacto()) << c.nombre;
        EXPECT_TRUE(t.k.EnAreaPropia(b.m_vPos)) << c.nombre << ": met in his area";
    }
}

namespace {

// A ball of the rivals from a point (from him: towards the pitch, to his left) at a velocity
// (metres a tick; towards the pitch, to his left), rolling or in the air.
CBalon& BalonDelRivalFig(PorteroConFigura& t, float bx, float by, float bz, float vx, float vy, float vz)
{
    CBalon& b = t.s.m_Balon;
    CJugadorSim& otro = t.s.m_aEquipos[1].m_aJugadores[7];
    b.ColocarEn(C3DPoint(t.k.m_fX + bx * t.sentido, t.k.m_fY + by * t.sentido, bz));
    b.PonerUltimoJugador(&otro);
    b.PonerUltimoToque(&otro);
    b.Lanzar(C3DPoint(vx * t.sentido, vy * t.sentido, vz), 0.0f);
    return b;
}

}  // namespace

// The catch reaction's test: the ball's way enters his goal mouth (between the posts, under the
// bar), or passes within his dives' reach at the tick it comes nearest him; otherwise it is no
// threat, whichever way it goes. He stands 6 m out; the shots come from 18 m out in front of the
// goal's centre at 0.6 m a tick, aimed at a point of the goal line.
TEST(PorteroFigura, AmenazaPorLaBocaDeSuPorteriaOSuAlcance)
{
    struct Caso {
        const char* nombre;
        float y;                   // his place across (to his left)
        bool tiro;                 // a shot at (lateral, 0.5 m up) on the goal line; else a ball from him
        float lateral;
        float bx, by, vx, vy;      // the ball from him and its velocity (rolling), when no shot
        bool amenaza;
    };
    const Caso casos[] = {
        {"a shot inside the post, 2 m from him", 0.0f, true, 3.0f, 0, 0, 0, 0, true},
        {"a shot inside the post, 6 m from him: the goal mouth", -4.0f, true, 3.0f, 0, 0, 0, 0, true},
        {"a shot wide of the post, 3.7 m from him", 0.0f, true, 5.5f, 0, 0, 0, 0, false},
        {"rolling across 1 m in front of him", 0.0f, false, 0.0f, 1.0f, -3.0f, 0.0f, 0.4f, false},
        {"rolling across at his feet", 0.0f, false, 0.0f, 0.3f, -3.0f, 0.0f, 0.4f, true},
        {"going away from his goal", 0.0f, false, 0.0f, 3.0f, 0.0f, 0.6f, 0.0f, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        PorteroConFigura t;
        t.k.PonerPosicion(C3DPoint(t.k.PropiaPorteria().x + 6.0f * t.sentido, c.y * t.sentido, 0.0f));
        t.k.MoverFigura();
        if (c.tiro)
            TirarAPorteroFig(t, c.lateral, 0.5f, 0.6f);
        else
            BalonDelRivalFig(t, c.bx, c.by, 0.0f, c.vx, c.vy, 0.0f);
        EXPECT_EQ(t.k.BalonAmenazaPorteria(*t.k.Figura()), c.amenaza);
    }
}

// Mode 16 with a ball of the rivals that does not threaten his goal: his figure's control of it, a
// kind-12 reception (or the kind-20 record) meeting it as it passes, or his claim (a dive record's
// hands meeting it, at any pace); in his area the ball is then in his hands. Rolling across in
// front of him (0.7 to 1 m off, beyond his dives' reach where it passes nearest), not coming at his
// goal: no save is for it. Most are met by the control or the claim, and every one ends in his
// hands.
TEST(PorteroFigura, ElBalonQueNoAmenazaLoControla)
{
    struct Azar {
        uint32_t estado = klb_rand_estado();
        ~Azar() { klb_srand(estado); }
    } azar;
    klb_srand(11);
    int controlados = 0, probados = 0;
    for (const float aparte : {0.7f, 0.8f, 0.9f, 1.0f}) {
        for (const float rapidez : {0.45f, 0.55f}) {
            SCOPED_TRACE(testing::Message() << aparte << " m in front, " << rapidez << " m a tick");
            PorteroConFigura t;
            t.k.PonerPosicion(C3DPoint(t.k.PropiaPorteria().x + 6.0f * t.sentido, 0.0f, 0.0f));
            t.k.MoverFigura();
            t.k.PonerAccion(5, 150);  // for the ball: mode 16
            CBalon& b = BalonDelRivalFig(t, aparte, -5.0f, 0.0f, 0.0f, rapidez, 0.0f);
            const int reclamos = t.k.m_pEquipo->m_nReclamos;
            bool recepcion = false;
            for (int i = 0; i < 60 && !b.m_pPoseedor; ++i) {
                TickPorteroFig(t);
                ASSERT_EQ(t.k.m_nModoMovimiento, 16);
                const int tipo = t.k.Figura()->TipoActual();
                recepcion = recepcion || tipo == 12 || tipo == 20;
            }
            ++probados;
            controlados += recepcion || t.k.m_pEquipo->m_nReclamos > reclamos ? 1 : 0;
            EXPECT_EQ(t.k.m_pEquipo->m_nControlesPortero > 0, recepcion);
            EXPECT_EQ(b.m_pPoseedor, &t.k);
            EXPECT_TRUE(b.m_bEnManos);
        }
    }
    RecordProperty("controlled", controlados);
    EXPECT_GE(controlados, probados - 2) << controlados << " of " << probados;
}

// A rival's ball dropping at him from 2.3 m, 2 m out and 1.5 m to a side, coming along the pitch:
// no dive of his meets it, so he parries it (a kind-19 record) only when it comes faster than
// 0.2777778 m a tick across the ground (25 km/h); never while a dive, a parry or a tackle of his
// plays.
TEST(PorteroFigura, LaParadaSinEstiradaSoloAUnBalonRapido)
{
    struct Caso {
        float lateral, rapidez;
        int tipoAntes;  // 0: standing
        bool para;
    };
    const Caso casos[] = {
        {1.5f, 0.2777f, 0, false}, {1.5f, 0.2779f, 0, true},   {-1.5f, 0.2777f, 0, false},
        {-1.5f, 0.2779f, 0, true}, {1.5f, 0.30f, 16, false},  {1.5f, 0.30f, 19, false},
        {1.5f, 0.30f, 20, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.lateral << " m aside at " << c.rapidez << ", kind " << c.tipoAntes);
        PorteroConFigura t;
        CFiguraJugador* f = t.k.Figura();
        ASSERT_NE(f, nullptr);
        if (c.tipoAntes != 0) {
            ASSERT_TRUE(f->JugarHastaActual(f->ElegirDeTipo(c.tipoAntes), c.tipoAntes));
        }
        DejarCaerAPorteroFig(t, c.lateral, c.rapidez);
        EXPECT_EQ(f->IntentarParada(), c.para);
        if (c.tipoAntes == 0) {
            EXPECT_EQ(f->TipoActual(), c.para ? 19 : 5);
        }
    }
}

namespace {

// A rival's low ball (0.2 m up) sent from `distancia` away along `rumbo` (radians, the pitch's
// frame) to pass `delante` metres in front of him (the keeper 6 m out, facing the pitch) at
// `rapidez` m a tick, rising as much as it falls on the way; `raso` rolls it along the ground.
CBalon& BalonCruzadoFig(PorteroConFigura& t, float rumbo, float delante, float distancia, float rapidez, bool raso)
{
    t.k.PonerPosicion(C3DPoint(t.k.PropiaPorteria().x + 6.0f * t.sentido, 0.0f, 0.0f));
    t.k.m_fRumbo = t.sentido > 0.0f ? 0.0f : kPiPorteroFig;
    t.k.MoverFigura();
    CJugadorSim& tirador = t.s.m_aEquipos[1].m_aJugadores[9];
    CBalon& b = t.s.m_Balon;
    const C3DPoint dir(std::cos(rumbo) * t.sentido, std::sin(rumbo) * t.sentido, 0.0f);
    const C3DPoint paso = C3DPoint(t.k.m_fX, t.k.m_fY, 0.0f) + C3DPoint(delante * t.sentido, 0.0f, 0.0f);
    const C3DPoint desde = paso - dir * distancia;
    b.ColocarEn(C3DPoint(desde.x, desde.y, raso ? 0.0f : 0.2f));
    b.PonerUltimoJugador(&tirador);
    b.PonerUltimoToque(&tirador);
    b.m_pTirador = &tirador;
    const int ticks = std::max(1, static_cast<int>(distancia / rapidez));
    const float subida = raso ? 0.0f : 0.5f * 9.81f / 900.0f * static_cast<float>(ticks);
    b.Lanzar(C3DPoint(dir.x * rapidez, dir.y * rapidez, subida), 0.0f);
    return b;
}

float AnguloSueloFig(const C3DPoint& v)
{
    return std::atan2(v.y, v.x);
}

}  // namespace

// A rival's low ball across the front of him (1 m out, from his right, slightly towards his goal):
// no dive's or parry's hands meet it, so a ball faster than 0.2777778 m a tick is met by a kind-20
// record with its strike pending, aimed as a clearance: 28 m on from the record's contact point,
// within 30 degrees of its foot's way, out towards the pitch. Slower, nothing starts; rolling, no
// kind-20 record is tried.
TEST(PorteroFigura, SinManosParaElBalonLoDespejaElPie)
{
    struct Caso {
        float rumbo;  // its way: 103 or 113 degrees, across him to his left, a little towards his goal
        float distancia, rapidez;
        bool raso, despeja;
    };
    const Caso casos[] = {
        {1.8f, 3.5f, 0.2777f, false, false}, {1.8f, 3.5f, 0.2779f, false, true},
        {1.97f, 7.4f, 0.6f, false, true},    {1.97f, 7.4f, 0.6f, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.distancia << " m off at " << c.rapidez << (c.raso ? ", rolling" : ""));
        PorteroConFigura t;
        CFiguraJugador* f = t.k.Figura();
        ASSERT_NE(f, nullptr);
        BalonCruzadoFig(t, c.rumbo, 1.0f, c.distancia, c.rapidez, c.raso);
        const C3DPoint donde = f->m_Malla.Posicion();
        const bool puesto = f->IntentarParada();
        if (!c.despeja) {
            EXPECT_NE(f->TipoActual(), 20);
            EXPECT_FALSE(f->m_bGolpePendiente);
            continue;
        }
        ASSERT_TRUE(puesto);
        ASSERT_EQ(f->TipoActual(), 20);
        EXPECT_TRUE(f->m_bGolpePendiente);
        // The record from its first frame where he stood, as the search looked at it.
        f->PonerPosicion(donde);
        f->EmpezarEnPrimerFotograma();
        CAnimacionSim* a = t.s.m_pAnimaciones->ObtenerAnimacion(f->RegistroActual());
        ASSERT_NE(a, nullptr);
        const int u = a->GetUltimoContacto();
        const C3DPoint k = f->PuntoDeGolpeo(f->RegistroActual(), u - 1);
        const C3DPoint pie = f->PuntoDeGolpeo(f->RegistroActual(), u) - k;
        const C3DPoint hacia = f->m_vGolpeo - k;
        EXPECT_NEAR(hacia.ModuloXY(), 28.0f, 0.01f);
        EXPECT_NEAR(f->m_vGolpeo.z, k.z, 0.001f);
        EXPECT_LE(std::fabs(std::remainder(AnguloSueloFig(hacia) - AnguloSueloFig(pie), 2.0f * kPiPorteroFig)),
                  30.0f * kPiPorteroFig / 180.0f + 1e-4f);
        EXPECT_GT(hacia.x * t.sentido, 0.0f) << "out towards the pitch";
    }
}

// Played on, his foot meets that ball in the record's window (within the 1.3 m his save records
// keep a ball at, for a computer side): it leaves for the record's target (the strike's block on
// it), nobody's to receive, he its last player and waiting as after a push; a ball not going in
// counts no save.
TEST(PorteroFigura, ElPieDespejaElBalonHaciaSuObjetivo)
{
    PorteroConFigura t;
    CBalon& b = BalonCruzadoFig(t, 1.97f, 1.0f, 8.0f, 0.6f, false);
    const int paradas = t.k.m_pEquipo->m_nParadas;
    C3DPoint objetivo;
    bool empezado = false;
    int tick = 0;
    for (; tick < 40 && t.k.m_pEquipo->m_nDespejesParada == 0; ++tick) {
        TickPorteroFig(t);
        if (!empezado && t.k.m_nGolpeFigura == CJugadorSim::kGolpeRemate) {
            empezado = true;
            ASSERT_EQ(t.k.Figura()->TipoActual(), 20);
            objetivo = t.k.Figura()->m_vGolpeo;
        }
    }
    ASSERT_TRUE(empezado) << "the kind-20 record started as his clearance";
    ASSERT_EQ(t.k.m_pEquipo->m_nDespejesParada, 1) << "his foot met it";
    EXPECT_EQ(b.m_pUltimoJugador, &t.k);
    EXPECT_EQ(b.m_pPoseedor, nullptr);
    EXPECT_FALSE(b.m_bEnManos);
    EXPECT_EQ(b.m_pReceptorDesignado, nullptr);
    EXPECT_GE(b.m_nTicksBloqueo, 14);
    EXPECT_GT(t.k.m_nEspera, 0);
    EXPECT_EQ(b.m_vObjetivoGolpe.Distancia(objetivo), 0.0f);
    const C3DPoint hacia = objetivo - b.m_vPos;
    EXPECT_LE(std::fabs(std::remainder(AnguloSueloFig(b.m_vVel) - AnguloSueloFig(hacia), 2.0f * kPiPorteroFig)), 0.05f);
    EXPECT_GT(b.m_vVel.ModuloXY(), 0.3f);
    EXPECT_EQ(t.k.m_pEquipo->m_nParadas, paradas) << "wide of his goal: no save";
}

// In a save record (a dive, a parry, a ball met low: kinds 16, 19 and 20, none of which the
// catalogue lets be broken off) his open-play step waits for its end: his action (here the run back
// to his goal, which sets his steering point) does not run while the record plays, and runs in the
// first tick after it; the record plays to its last frame.
TEST(PorteroFigura, SuParadaLeRetieneHastaSuFin)
{
    for (const int tipo : {16, 19, 20}) {
        SCOPED_TRACE(testing::Message() << "kind " << tipo);
        PorteroConFigura t;
        CFiguraJugador* f = t.k.Figura();
        ASSERT_NE(f, nullptr);
        const int registro = g_RangosAnimacion[tipo].primero + 1;
        const CAnimacionSim* a = t.s.m_pAnimaciones->ObtenerAnimacion(registro);
        ASSERT_NE(a, nullptr);
        ASSERT_FALSE(a->m_Cola.bInterrumpible);
        // 8 m out from his goal, the ball far up the pitch and nobody's.
        t.k.PonerPosicion(C3DPoint(t.k.PropiaPorteria().x + 8.0f * t.sentido, 3.0f, 0.0f));
        t.k.MoverFigura();
        ASSERT_TRUE(f->PonerAnimacion(registro, true, false));
        f->AvanzarAnimacion(false, true);
        ASSERT_EQ(f->RegistroActual(), registro);
        t.k.PonerAccion(20, 200);
        const C3DPoint marca(0.0f, -30.0f, 0.0f);
        int ultimoFrame = -1, ticksEnRegistro = 0;
        bool actuo = false;
        for (int tick = 0; tick < 80 && !actuo; ++tick) {
            const bool enRegistro = f->RegistroActual() == registro;
            if (enRegistro)
                ultimoFrame = f->m_Esq.GetFrameCnt();
            t.k.m_vObjetivo = marca;
            t.k.m_bMovido = 0;
            t.k.DecisionEnJuegoPortero();
            actuo = t.k.m_vObjetivo.Distancia(marca) > 0.0f;
            if (enRegistro) {
                ++ticksEnRegistro;
                EXPECT_FALSE(actuo) << "his action ran at frame " << ultimoFrame;
            }
            t.k.MoverFigura();
        }
        EXPECT_TRUE(actuo) << "his action after the record";
        EXPECT_EQ(ultimoFrame, a->GetNumFrames() - 1) << "the record played to its last frame";
        EXPECT_GT(ticksEnRegistro, 1);
        EXPECT_LT(DistanciaSuelo(t.k.m_vObjetivo, t.k.PropiaPorteria()), 0.5f) << "run back to his goal";
    }
}

// The value his glide is taken from is his own at the default length (7,200 ticks a half). In a
// longer match it moves towards 75: a third of the way at 12 minutes, all of it at 20, a value of
// 75 or more staying as it is. In a shorter one it moves towards 55, whatever his value: seven
// tenths of the way at 4 minutes (3,600 ticks), as far and no further in a half shorter still, half
// of that at 5,400 ticks; a value of 55 or less stays as it is.
TEST(PorteroFigura, SuDeslizSeMueveConLaDuracionDelPartido)
{
    struct Caso {
        int porteria, ticks, esperado;
    };
    const Caso casos[] = {{55, 3600, 55},  {55, 7200, 55},  {55, 7201, 55},  {55, 10800, 61}, {55, 18000, 75},
                          {55, 30000, 75}, {30, 18000, 75}, {74, 18000, 75}, {74, 10800, 74}, {65, 14400, 71},
                          {80, 18000, 80}, {75, 10800, 75}, {90, 7200, 90},  {90, 3600, 66},  {90, 5400, 78},
                          {90, 1000, 66},  {75, 3600, 61},  {65, 3600, 58},  {56, 3600, 56},  {40, 3600, 40},
                          {90, 7199, 90},  {30, 7200, 30}};
    for (const Caso& c : casos)
        EXPECT_EQ(CJugadorSim::PorteriaDeslizPorDuracion(c.porteria, c.ticks), c.esperado)
            << c.porteria << " at " << c.ticks << " ticks a half";
}

// His glide towards the ball as he dives follows his goalkeeping value: the figures' full 0.1 m a
// tick from 75 on, 0.0035 less a point below it, no less than 0.03 (from 55 down). Only the
// goalkeeper's figure takes it; one without a goalkeeping value glides in full.
TEST(PorteroFigura, SuDeslizSigueASuValorDePorteria)
{
    struct Caso {
        int porteria;
        float desliz;
    };
    const Caso casos[] = {{99, 0.1f}, {75, 0.1f}, {74, 0.0965f}, {65, 0.065f}, {56, 0.0335f}, {55, 0.03f}, {30, 0.03f}};
    for (const Caso& c : casos)
        EXPECT_NEAR(CJugadorSim::DeslizPortero(c.porteria), c.desliz, 1e-6f) << c.porteria;

    PorteroConFigura t;
    t.k.m_nCualidad8 = 65;
    ASSERT_TRUE(t.k.CrearFigura(t.s.m_pAnimaciones.get(), 70));
    EXPECT_NEAR(t.k.Figura()->m_fDeslizParada, 0.065f, 1e-6f);
    t.k.m_nCualidad8 = 0;
    ASSERT_TRUE(t.k.CrearFigura(t.s.m_pAnimaciones.get(), 70));
    EXPECT_FLOAT_EQ(t.k.Figura()->m_fDeslizParada, CHumanoSim::kDeslizParada);
    CJugadorSim& defensa = t.s.m_aEquipos[0].m_aJugadores[2];
    defensa.m_nCualidad8 = 10;
    ASSERT_TRUE(defensa.CrearFigura(t.s.m_pAnimaciones.get(), 70));
    EXPECT_FLOAT_EQ(defensa.Figura()->m_fDeslizParada, CHumanoSim::kDeslizParada);
}

// Shots at him from 20 m, on his line and wide of it: a goalkeeper of 75 gets his hands to as many
// as one of 90 (both glide in full), one of 55, whose body glides half as far towards the ball, to
// fewer.
TEST(PorteroFigura, ElPorteroFlojoLlegaAMenosTiros)
{
    const float laterales[] = {0.4f, 0.8f, 1.2f, 1.6f, 2.0f, 2.4f, 2.8f};
    const float alturas[] = {0.3f, 1.0f, 1.8f};
    const float lados[] = {1.0f, -1.0f};
    const int porterias[3] = {90, 75, 55};
    int tocados[3] = {0, 0, 0};
    for (int p = 0; p < 3; ++p)
        for (float lateral : laterales)
            for (float alto : alturas)
                for (float lado : lados) {
                    PorteroConFigura t;
                    t.k.m_nCualidad8 = porterias[p];
                    ASSERT_TRUE(t.k.CrearFigura(t.s.m_pAnimaciones.get(), 70));
                    t.k.PonerPosicion(C3DPoint(t.k.PropiaPorteria().x + 1.5f * t.sentido, 0.0f, 0.0f));
                    t.k.MoverFigura();
                    TirarAPorteroFig(t, lateral * lado, alto, 0.8f, 20.0f);
                    if (JugarTiroFig(t, 60).tocado)
                        ++tocados[p];
                }
    EXPECT_GT(tocados[0], 21) << "90 reaches most";
    EXPECT_EQ(tocados[1], tocados[0]);
    EXPECT_LT(tocados[2], tocados[0]) << "55: " << tocados[2] << " of " << tocados[0];
}

// A keeper below 75 looks for his dive only some ticks after the ball was struck: four tenths of a
// tick a point below 75 (8 ticks at 55), counted from the shot even when he had watched the ball
// lie still for a while before it; from 75 on he goes for it when the full keeper does, at once
// for a fast shot high to his side, which a weak one's dive still meets once he has read it.
TEST(PorteroFigura, ElPorteroFlojoTardaEnBuscarSuEstirada)
{
    struct Caso {
        int porteria, espera;
    };
    const Caso casos[] = {{90, 0}, {75, 0}, {74, 0}, {72, 1}, {65, 4}, {60, 6}, {55, 8}};
    int pleno = -1;
    for (const Caso& c : casos) {
        PorteroConFigura t;
        t.k.m_nCualidad8 = c.porteria;
        ASSERT_TRUE(t.k.CrearFigura(t.s.m_pAnimaciones.get(), 70));
        t.k.PonerPosicion(C3DPoint(t.k.PropiaPorteria().x + 1.5f * t.sentido, 0.0f, 0.0f));
        t.k.MoverFigura();
        EXPECT_EQ(CJugadorSim::ReaccionEstirada(c.porteria), c.espera) << c.porteria;
        for (int i = 0; i < 12; ++i)
            TickPorteroFig(t);
        ASSERT_FALSE(t.k.EstiradaEnCurso()) << c.porteria << ": nothing to dive for yet";
        TirarAPorteroFig(t, 2.5f, 1.0f, 0.9f, 20.0f);
        int inicio = -1;
        for (int i = 0; i < 60 && inicio < 0; ++i) {
            TickPorteroFig(t);
            if (t.k.EstiradaEnCurso())
                inicio = i;
        }
        ASSERT_GE(inicio, 0) << c.porteria << ": a dive was chosen";
        if (pleno < 0)
            pleno = inicio;
        EXPECT_GE(inicio, std::max(pleno, c.espera)) << c.porteria;
        if (c.espera == 0) {
            EXPECT_EQ(inicio, pleno) << c.porteria << " goes when the full keeper does";
        } else {
            EXPECT_GT(inicio, pleno) << c.porteria << " goes later than the full keeper";
            EXPECT_LE(inicio, c.espera + 2) << c.porteria << " goes once he has read it";
        }
    }
}

// The kick of the goalkeeper's kind-11 record of his movement mode 15 at its contact frame: towards
// its target (where the ball's way passed nearest him), so that the ball comes down there; at 80
// degrees with 0.8 of the speed when the ball was played to him, else at 65 to 70 degrees; kept
// from everybody for 15 ticks, he its last player, free to play it again at once.
TEST(PorteroFigura, ElGolpeDeSuGuardaLlevaElBalonASuObjetivo)
{
    for (const bool receptor : {false, true}) {
        SCOPED_TRACE(receptor ? "played to him" : "nobody's");
        PorteroConFigura t;
        CFiguraJugador* f = t.k.Figura();
        ASSERT_NE(f, nullptr);
        CBalon& b = t.s.m_Balon;
        const C3DPoint desde(t.k.m_fX + 0.5f * t.sentido, 0.3f, 0.0f);
        const C3DPoint meta(t.k.m_fX + 1.2f * t.sentido, 0.1f, 0.0f);
        b.ColocarEn(desde);
        b.Lanzar(C3DPoint(0.1f * t.sentido, 0.0f, 0.0f), 0.0f);
        b.m_pReceptorDesignado = receptor ? &t.k : nullptr;
        f->m_vGolpeo = meta;
        t.k.m_nEspera = 5;
        const C3DPoint pedida = b.CalcularVelocidadPase(meta, 80.0f * kPiPorteroFig / 180.0f);
        t.k.GolpearGuardaPortero(*f);
        EXPECT_EQ(b.m_pUltimoJugador, &t.k);
        EXPECT_EQ(b.m_pPoseedor, nullptr);
        EXPECT_GE(b.m_nTicksBloqueo, 15);
        EXPECT_EQ(t.k.m_nEspera, 0);
        EXPECT_EQ(b.m_vObjetivoGolpe.Distancia(meta), 0.0f);
        EXPECT_EQ(t.s.m_nEstado, static_cast<uint32_t>(CSimulador::kJuego));
        // The kick's elevation (from the upright, as the kicks take it) as the ball leaves: the
        // launch spends the planned kick.
        const C3DPoint v = b.m_vVel;
        const float grados = std::atan2(std::hypot(v.x, v.y), v.z) * 180.0f / kPiPorteroFig;
        if (receptor) {
            EXPECT_NEAR(grados, 80.0f, 1e-3f);
            EXPECT_NEAR(b.m_vVel.Modulo(), 0.8f * pedida.Modulo(), 1e-4f);
        } else {
            EXPECT_GE(grados, 65.0f - 1e-3f);
            EXPECT_LE(grados, 70.0f + 1e-3f);
        }
        // Its first bounce on the target (at full speed; short of it with 0.8 of it).
        const C3DPoint bote = b.PuntoDeBote(0);
        if (!receptor) {
            EXPECT_LT(DistanciaSuelo(bote, meta), 0.1f);
        }
        EXPECT_LT(DistanciaSuelo(bote, desde), DistanciaSuelo(meta, desde) + 0.1f);
    }
}

// Balls a team-mate sent across him beyond his area (not his to handle: his movement mode 15), from
// every way round him, low in the air, passing him a little to one side. Where one of his kind-11
// records has its foot at the ball's point as the ball passes nearest him, going the ball's way,
// his step starts that record (the search for a ball in flight) and its kick at its contact frame
// sends the ball to the point the search aimed at; no record of another kind plays as his strike.
TEST(PorteroFigura, SuGuardaDe11EncuentraElBalonQuePasa)
{
    int encontrados = 0, elegidos = 0, probados = 0;
    for (int i = 0; i < 24; ++i)
        for (const float aparte : {0.25f, 0.45f})
            for (const float lado : {1.0f, -1.0f}) {
                SCOPED_TRACE(testing::Message() << "way " << i << ", " << aparte * lado << " m aside");
                PorteroConFigura t;
                const C3DPoint g = t.k.PropiaPorteria();
                t.k.PonerPosicion(C3DPoint(g.x + 20.0f * t.sentido, 0.0f, 0.0f));
                t.k.MoverFigura();
                t.k.PonerAccion(2, 150);
                CJugadorSim& companero = t.s.m_aEquipos[0].m_aJugadores[4];
                CBalon& b = t.s.m_Balon;
                b.PonerUltimoJugador(&companero);
                b.PonerUltimoToque(&companero);
                b.m_pReceptorDesignado = nullptr;
                // 24 ticks away at 0.4 m a tick, rising so as to pass him about 0.3 m up.
                const float rumbo = static_cast<float>(i) * 2.0f * kPiPorteroFig / 24.0f;
                const C3DPoint dir(std::cos(rumbo), std::sin(rumbo), 0.0f);
                const C3DPoint lateral(-dir.y * lado * aparte, dir.x * lado * aparte, 0.0f);
                const C3DPoint yo(t.k.m_fX, t.k.m_fY, 0.0f);
                const float rapidez = 0.4f;
                const int ticks = 24;
                const float subida = 0.5f * 9.81f / 900.0f * static_cast<float>(ticks);
                b.ColocarEn(yo + lateral - dir * (rapidez * static_cast<float>(ticks)) + C3DPoint(0.0f, 0.0f, 0.3f));
                b.Lanzar(C3DPoint(dir.x * rapidez, dir.y * rapidez, subida), 0.0f);
                ++probados;
                bool guarda = false, golpeado = false;
                C3DPoint meta;
                for (int k = 0; k < 40 && !golpeado; ++k) {
                    b.Move();
                    t.k.m_bMovido = 0;
                    t.k.DecisionEnJuegoPortero();
                    t.k.ContactoBalon();
                    CFiguraJugador* f = t.k.Figura();
                    ASSERT_NE(f, nullptr);
                    if (!guarda && t.k.m_nRegistroGolpeFigura >= 0) {
                        guarda = true;
                        EXPECT_EQ(t.k.m_nPrimera, CJugadorSim::kPrimeraGuarda);
                        EXPECT_EQ(f->TipoActual(), CJugadorSim::kTipoGolpeoGuarda);
                        meta = f->m_vGolpeo;
                    }
                    const int lanzamientos = b.m_nLanzamientos;
                    t.k.MoverFigura();
                    golpeado = guarda && b.m_nLanzamientos != lanzamientos;
                }
                if (!guarda)
                    continue;
                ++elegidos;
                if (!golpeado)
                    continue;
                ++encontrados;
                EXPECT_EQ(b.m_pUltimoJugador, &t.k);
                EXPECT_EQ(b.m_vObjetivoGolpe.Distancia(meta), 0.0f) << "to the search's aim";
                EXPECT_GE(b.m_nTicksBloqueo, CJugadorSim::kBloqueoGolpeoGuarda - 1);
            }
    RecordProperty("met", encontrados);
    RecordProperty("chosen", elegidos);
    RecordProperty("tried", probados);
    EXPECT_GT(encontrados, 0) << "of " << probados;
    EXPECT_GE(encontrados, elegidos - elegidos / 10) << "a record chosen meets the ball";
}

// Action 21: the goalkeeper picks up the ball at his feet with his kind-58 record. The ball stays
// at his feet, not in his hands, until the record's hands hold it; they bring it up with them, and
// it is in his hands (his restart from the hands to follow) once the record after it plays. A ball
// taken from him while he bends is not his: he gets up at the record's end, no hold of a ball. The
// user's keeper's buttons do not break it off either (his pass is not played from his hands' hook).
TEST(PorteroFigura, RecogeElBalonASusPiesConSuRegistro)
{
    struct Caso {
        const char* nombre;
        bool quitado;  // the ball taken from him as he bends
        bool usuario;  // the user's keeper, his pass button held down as he bends
    };
    for (const Caso c : {Caso{"picked up", false, false}, Caso{"taken from him as he bends", true, false},
                         Caso{"the user's, pressing to pass", false, true}}) {
        SCOPED_TRACE(c.nombre);
        const bool quitado = c.quitado;
        PorteroConFigura t;
        if (c.usuario) {
            t.p.control->m_Opciones.m_nModo = COpcionesPartido::kModo3D;
            CEquipoSim& e = *t.k.m_pEquipo;
            e.m_bHumano = 1;
            t.s.m_abEquipoMando[0] = static_cast<uint8_t>(t.k.m_nEquipo);
            for (int i = 1; i < 4; ++i)
                t.s.m_abEquipoMando[i] = 255;
            e.m_nControladores = 1;
            e.m_apControlado[0] = &t.k;
            e.m_nTicksInactivo = 0;
        }
        t.k.PonerPosicion(C3DPoint(t.k.PropiaPorteria().x + 6.0f * t.sentido, 0.0f, 0.0f));
        t.k.MoverFigura();
        CFiguraJugador* f = t.k.Figura();
        ASSERT_NE(f, nullptr);
        CBalon& b = t.s.m_Balon;
        // Before his feet.
        b.ColocarEn(C3DPoint(t.k.m_fX + 0.35f * t.sentido, 0.0f, 0.0f));
        b.PonerPoseedor(&t.k);
        b.PonerUltimoJugador(&t.k);
        t.k.PonerAccion(21, 15);
        // The user's keeper starts it from his buttons' action (his own step would hand his slot on).
        if (c.usuario) {
            t.k.RecogerBalonPortero();
            ASSERT_TRUE(t.k.BajoControlUsuario());
        }
        C3DPoint suelo;
        int registro = -1, frameEnManos = -1, ticks = 0, despues = -1;
        bool enManosAntes = false, soltadoEnVentana = false;
        float alto = 0.0f;
        for (; ticks < 60; ++ticks) {
            if (c.usuario) {
                if (registro >= 0)
                    t.s.m_abTeclas[0][4] = 1;
                t.s.m_Balon.Move();
                t.k.m_bMovido = 0;
                t.k.DecisionEnJuego();
                t.k.MoverFigura();
            } else {
                TickPorteroFig(t);
            }
            if (f->TipoActual() == CJugadorSim::kTipoRecogerBalon) {
                if (registro < 0)
                    suelo = b.m_vPos;
                registro = f->RegistroActual();
                const int frame = f->m_Esq.GetFrameCnt();
                CAnimacionSim* a = t.s.m_pAnimaciones->ObtenerAnimacion(registro);
                ASSERT_NE(a, nullptr);
                enManosAntes = enManosAntes || b.m_bEnManos;
                if (quitado && frame == 2) {
                    b.SoltarPoseedor();
                    b.ColocarEn(C3DPoint(t.k.m_fX + 40.0f * t.sentido, 20.0f, 0.0f));
                }
                if (!quitado && frame < a->GetPrimerContacto()) {
                    EXPECT_EQ(b.m_pPoseedor, &t.k) << "frame " << frame;
                    EXPECT_LT(b.m_vPos.Distancia(suelo), 0.05f) << "at his feet, frame " << frame;
                }
                if (!quitado && frame > a->GetPrimerContacto())
                    soltadoEnVentana = soltadoEnVentana || b.m_pPoseedor != &t.k;
                alto = std::max(alto, b.m_vPos.z);
            } else if (registro >= 0) {
                if (despues < 0)
                    despues = f->RegistroActual();
                if (b.m_bEnManos && frameEnManos < 0)
                    frameEnManos = ticks;
                if (ticks > frameEnManos + 2)
                    break;
            }
        }
        ASSERT_GE(registro, 0) << "his pick-up record played";
        EXPECT_FALSE(enManosAntes) << "not in his hands as he bends";
        if (quitado) {
            EXPECT_NE(b.m_pPoseedor, &t.k);
            EXPECT_FALSE(b.m_bEnManos);
            ASSERT_GE(despues, 0);
            EXPECT_NE(g_aCatalogoAnimaciones[despues].nTipo, 55) << "he gets up, not holding a ball (record " << despues << ")";
            EXPECT_NE(t.k.m_nTipoAnimacion, CJugadorSim::kTipoRecogerBalon);
            continue;
        }
        EXPECT_FALSE(soltadoEnVentana) << "his hands keep it";
        EXPECT_GT(alto, 1.0f) << "brought up to his chest";
        EXPECT_EQ(despues, 79);
        EXPECT_EQ(b.m_pPoseedor, &t.k);
        EXPECT_TRUE(b.m_bEnManos) << "in his hands at the record after it";
        EXPECT_EQ(t.k.m_nTipoAnimacion, 55) << "his restart from the hands follows";
    }
}
