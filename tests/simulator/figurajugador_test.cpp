// Every player moves as his own figure: the figure is bound to the match's animation set (the
// generator's clips made in memory), his ground motion is its records' displacement, he turns by
// the steering's turn records, and his speeds at a jog and flat out are a footballer's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../comun/carpeta_temporal.h"
#include "entorno_juego_abierto.h"
#include "entorno_simulador.h"
#include "pies_apoyados.h"
#include "platform/win/crt.h"
#include "platform/win/crtestado.h"
#include "simulator/animacionessim.h"
#include "simulator/behaviour/equiposim.h"
#include "simulator/behaviour/figurajugador.h"
#include "simulator/behaviour/jugadorsim.h"
#include "simulator/presentation/catalogoanimaciones.h"
#include "simulator/simulador.h"
#include "tools/simgen/simgen.h"

namespace {

using simtest::CPartidoPrueba;

constexpr float kPiFiguraJug = 3.14159265f;
constexpr float kTicksSegundoFiguraJug = 30.0f;

C3DPoint ApuntarBalon(CBalon& b, C3DPoint inicio, const C3DPoint& v, const C3DPoint& meta, int n, int vueltas,
                      bool soloSuelo);

// Open play; player 6 of the home side stands at (0, 0) facing +x with full energy, everybody else
// far off and the ball loose far away.
struct JugadorConFigura {
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    CJugadorSim& j = s.m_aEquipos[0].m_aJugadores[6];
    JugadorConFigura()
    {
        simtest::JuegoConTodosLejos(s);
        s.m_Balon.SoltarPoseedor();
        s.m_Balon.ColocarEn(C3DPoint(40.0f, -30.0f, 0.0f));
        j.PonerPosicion(C3DPoint(0.0f, 0.0f, 0.0f));
        j.m_fRumbo = 0.0f;
        j.m_fEnergia = j.m_fEnergiaMax;
        j.m_nMarcha = 0;
        j.m_nBloqueoMarcha = 0;
        j.m_fVelocidadMax = 0.4f;
        j.MoverFigura();
    }
    // The first side's man `m` steered by the user in a 3D match, the side's only device on him.
    void MandoDelUsuario(CJugadorSim& m)
    {
        CEquipoSim& e = s.m_aEquipos[0];
        p.control->m_Opciones.m_nModo = COpcionesPartido::kModo3D;
        s.m_abEquipoMando[0] = 0;
        e.m_bHumano = 1;
        e.m_nControladores = 1;
        e.m_apControlado[0] = &m;
        e.m_nTicksInactivo = 0;
    }
    // His team-mates sent up the far touchline, out of every ball's way.
    void ApartarCompaneros()
    {
        CEquipoSim& e = s.m_aEquipos[0];
        for (int i = 0; i < e.m_nNumJugadores; ++i)
            if (&e.m_aJugadores[i] != &j)
                e.m_aJugadores[i].PonerPosicion(C3DPoint(-45.0f + 3.0f * i, 40.0f, 0.0f));
    }
    // A ball coming at him from where he faces, falling, to reach `z` m above the point 0.3 m in front
    // of him (at `sitio`) in `n` ticks; that point.
    C3DPoint BalonAlFrente(const C3DPoint& sitio, int n, float z)
    {
        const C3DPoint frente(std::cos(j.m_fRumbo), std::sin(j.m_fRumbo), 0.0f);
        const C3DPoint meta = sitio + frente * 0.3f + C3DPoint(0.0f, 0.0f, z);
        const C3DPoint v = frente * -0.7f + C3DPoint(0.0f, 0.0f, -0.3f);
        ApuntarBalon(s.m_Balon, meta - v * static_cast<float>(n), v, meta, n, 4, false);
        return meta;
    }
    // The carrier his tackle of a kind goes at: the other side's man (no figure) facing him from
    // where that kind meets him (a standing tackle nearer than a slide), the ball at his foot.
    CJugadorSim& RivalParaEntrada(int tipo, float velocidad)
    {
        CJugadorSim& rival = s.m_aEquipos[1].m_aJugadores[6];
        rival.m_Figura.m_p.reset();
        rival.m_fRumbo = kPiFiguraJug;
        rival.m_fVelocidad = velocidad;
        rival.PonerPosicion(C3DPoint(tipo == 20 ? 2.3f : 1.4f, 0.0f, 0.0f));
        CBalon& b = s.m_Balon;
        b.SoltarPoseedor();
        b.ColocarEn(rival.PuntoContacto());
        b.PonerPoseedor(&rival);
        b.PonerUltimoJugador(&rival);
        return rival;
    }
    // One tick of his: a run towards the point at the wanted speed, then his figure's step.
    void Paso(const C3DPoint& t, float rapidez)
    {
        j.m_bMovido = 0;
        j.IrAPunto(t, 0, rapidez, rapidez, 6.0f);
        j.MoverFigura();
    }
    // Ground speed in metres per second over `ticks` ticks towards a far point.
    float Rapidez(const C3DPoint& t, float rapidez, int ticks)
    {
        const C3DPoint a = j.Posicion();
        for (int i = 0; i < ticks; ++i)
            Paso(t, rapidez);
        return DistanciaSuelo(j.Posicion(), a) * kTicksSegundoFiguraJug / static_cast<float>(ticks);
    }
};

// The ball thrown at `v` from `inicio`, nobody's.
void LanzarDesde(CBalon& b, const C3DPoint& inicio, const C3DPoint& v)
{
    b.SoltarPoseedor();
    b.ColocarEn(inicio);
    b.Lanzar(v, 0.0f);
}

// Aims a throw at `v` to be at `meta` n ticks on: thrown from `inicio`, the start is moved by how
// far off its flight would be there, `vueltas` times (over the ground only with `soloSuelo`, its
// height left as given). Returns the last start found; the ball stays thrown from the one before.
C3DPoint ApuntarBalon(CBalon& b, C3DPoint inicio, const C3DPoint& v, const C3DPoint& meta, int n, int vueltas,
                      bool soloSuelo)
{
    for (int i = 0; i < vueltas; ++i) {
        LanzarDesde(b, inicio, v);
        const C3DPoint llega = b.PosicionPrevista(n);
        inicio = inicio + C3DPoint(meta.x - llega.x, meta.y - llega.y, soloSuelo ? 0.0f : meta.z - llega.z);
    }
    return inicio;
}

// How high a ball must start to be `z` up n ticks on: a bouncing one (z above 0) dropped from as
// far above as it falls in that time, a rolling one on the ground.
float AlturaDeSalida(float z, int n)
{
    const float g = 9.81f / 900.0f;  // metres a tick squared
    const float caida = z > 0.0f ? 0.5f * g * static_cast<float>(n * n) : 0.0f;
    return z + caida;
}

// Whether he may play the ball put at `punto`; the ball is then put back where it was, on its way.
bool PuedeJugarloEn(JugadorConFigura& t, const C3DPoint& punto)
{
    CBalon& b = t.s.m_Balon;
    const C3DPoint bp = b.m_vPos, bv = b.GetVelocity();
    b.ColocarEn(punto);
    const bool puede = t.j.PuedeJugarBalon();
    b.ColocarEn(bp);
    b.Lanzar(bv, 0.0f);
    return puede;
}

// The ticks of the reception record his figure has just started against a ball nobody has touched
// (the ball's step, then his figure's), until the ball comes into his hold or the record stops
// playing: the frame at which the record took the ball and the one at which it had the ball in his
// hold and played it (he is its last toucher; -1 none), the ball's distance from the record's hook
// there, and whether the ball ran on its own way from the take to the hold.
struct Recepcion {
    int toma = -1, sujeta = -1;
    float alGancho = 0.0f;
    bool libreHastaSujetar = true;
};

Recepcion SeguirRecepcion(JugadorConFigura& t, int registro)
{
    CBalon& b = t.s.m_Balon;
    CFiguraJugador* f = t.j.Figura();
    Recepcion r;
    for (int tick = 0; tick < 40 && r.sujeta < 0 && f->RegistroActual() == registro; ++tick) {
        b.Move();
        const C3DPoint antes = b.m_vPos;
        const int previo = f->m_Esq.GetFrameCnt();
        t.j.MoverFigura();
        // (The play of the ball may put him in another record.)
        const int frame = f->RegistroActual() == registro ? f->m_Esq.GetFrameCnt() : previo + 1;
        const bool suyo = b.m_pPoseedor == &t.j, tocado = b.m_pUltimoToque == &t.j;
        if (r.toma < 0 && (suyo || tocado))
            r.toma = frame;
        if (tocado) {
            r.sujeta = frame;
            r.alGancho = antes.Distancia(f->PuntoBalonActual());
        } else if (suyo && b.AlPie()) {
            r.libreHastaSujetar = false;
        }
    }
    return r;
}

// A game folder without the figures' files: the animation set makes the skeleton and each record's
// clip in memory, as the generator makes it and prepared as if read from its file (window and all);
// without the maker nothing loads and no figure can start.
class ClipsEnMemoria : public CarpetaJuegoTemporal {};

// A match with its animation set loaded (null when there is none).
struct SimConClips {
    explicit SimConClips(CControlPartido& control) : sim(&control)
    {
        sim.CargarAnimaciones();
        set = sim.m_pAnimaciones.get();
    }
    CSimulador sim;
    CAnimacionesSim* set = nullptr;
};

// The catalogue's first record of a kind (-1 for none).
int PrimerRegistroDeTipo(const SCatalogoAnimaciones& c, int tipo)
{
    for (int i = 0; i < c.nNum; ++i)
        if (c.pRegistros[i].nTipo == tipo)
            return i;
    return -1;
}

// A record's clip as the generator makes it, prepared as if read from its file.
bool ClipHecho(int registro, CAnimacion& clip)
{
    if (!AnimacionSimgen(registro, COpcionesSimgen().m_nSemilla, clip))
        return false;
    clip.PrepararPistas();
    return true;
}

TEST_F(ClipsEnMemoria, SinFicherosElConjuntoLosHaceEnMemoria)
{
    auto control = simtest::Control();
    {
        SimConClips t(*control);
        ASSERT_NE(t.set, nullptr);
        CAnimacionesSim& set = *t.set;
        ASSERT_NE(set.Esqueleto(), nullptr);
        const SCatalogoAnimaciones c = CatalogoAnimaciones();
        const int ventana = PrimerRegistroDeTipo(c, 11);
        ASSERT_GE(ventana, 0);
        for (int r : {3, 28, ventana}) {
            CAnimacionSim* a = set.ObtenerAnimacion(r);
            ASSERT_NE(a, nullptr) << r;
            CAnimacion ref;
            ASSERT_TRUE(ClipHecho(r, ref)) << r;
            EXPECT_EQ(a->m_nIndice, r);
            EXPECT_EQ(a->m_nEnlace, c.pRegistros[r].nSiguiente) << r;
            EXPECT_EQ(a->GetNumFrames(), ref.GetNumFrames()) << r;
            EXPECT_FLOAT_EQ(a->GetVelocidad(), ref.GetVelocidad()) << r;
            EXPECT_EQ(a->TieneVentana(), ref.TieneVentana()) << r;
            EXPECT_EQ(a->GetPrimerContacto(), ref.GetPrimerContacto()) << r;
            EXPECT_EQ(a->GetUltimoContacto(), ref.GetUltimoContacto()) << r;
        }
        EXPECT_TRUE(set.ObtenerAnimacion(ventana)->TieneVentana()) << "a kick keeps its contact window";
    }
    InstalarAnimacionesSimgen(false);
    {
        CSimulador sim(control.get());
        sim.CargarAnimaciones();
        ASSERT_NE(sim.m_pAnimaciones, nullptr);
        EXPECT_EQ(sim.m_pAnimaciones->Esqueleto(), nullptr);
        EXPECT_EQ(sim.m_pAnimaciones->ObtenerAnimacion(3), nullptr);
        CJugadorSim j;
        EXPECT_FALSE(j.CrearFigura(sim.m_pAnimaciones.get(), 70));
        EXPECT_EQ(j.Figura(), nullptr) << "he moves as a point";
    }
    InstalarAnimacionesSimgen(true);
}

// A record's contact frames asked by its number: both ends inside, the frames next to them
// outside; a record without them and numbers outside the catalogue never inside.
TEST_F(ClipsEnMemoria, LaVentanaDeUnRegistroSePreguntaPorSuNumero)
{
    auto control = simtest::Control();
    SimConClips t(*control);
    ASSERT_NE(t.set, nullptr);
    CAnimacionesSim& set = *t.set;
    const SCatalogoAnimaciones c = CatalogoAnimaciones();
    const int golpeo = PrimerRegistroDeTipo(c, 11);
    ASSERT_GE(golpeo, 0);
    CAnimacion ref;
    ASSERT_TRUE(ClipHecho(golpeo, ref));
    ASSERT_TRUE(ref.TieneVentana());
    const int a = ref.GetPrimerContacto(), b = ref.GetUltimoContacto();
    ASSERT_GT(a, 0);
    EXPECT_TRUE(set.TieneVentanaContacto(golpeo));
    const std::pair<int, bool> fotogramas[] = {{a - 1, false}, {a, true}, {b, true}, {b + 1, false}};
    for (const auto& [k, dentro] : fotogramas)
        EXPECT_EQ(set.FotogramaEnVentana(golpeo, k), dentro) << k << " of " << a << ".." << b;
    // The first record made without contact frames is never in them.
    CAnimacion sin;
    int libre = -1;
    for (int i = 0; i < c.nNum && libre < 0; ++i) {
        sin = CAnimacion();
        libre = ClipHecho(i, sin) && !sin.TieneVentana() ? i : -1;
    }
    ASSERT_GE(libre, 0);
    EXPECT_FALSE(set.TieneVentanaContacto(libre));
    for (int k = 0; k < sin.GetNumFrames(); ++k)
        EXPECT_FALSE(set.FotogramaEnVentana(libre, k)) << libre << " frame " << k;
    for (int r : {-1, set.NumEntradas()}) {
        EXPECT_FALSE(set.TieneVentanaContacto(r)) << r;
        EXPECT_FALSE(set.FotogramaEnVentana(r, a)) << r;
    }
}

TEST(FiguraJugador, CadaJugadorEnElCampoMueveSuFigura)
{
    CPartidoPrueba p;
    CSimulador& s = *p.sim;
    ASSERT_NE(s.m_pAnimaciones, nullptr);
    ASSERT_NE(s.m_pAnimaciones->Esqueleto(), nullptr) << "the skeleton made in memory";
    for (int rehecho = 0; rehecho < 2; ++rehecho) {
        for (CEquipoSim& e : s.m_aEquipos)
            for (int i = 0; i < e.m_nNumJugadores; ++i) {
                const CJugadorSim& j = e.m_aJugadores[i];
                if (j.m_bFueraPartido)
                    continue;
                ASSERT_NE(j.Figura(), nullptr) << "side " << e.m_nLado << " player " << i;
                EXPECT_EQ(j.Figura()->m_pJugador, &j);
                EXPECT_EQ(j.Figura()->m_nBando, e.m_nLado);
                EXPECT_EQ(j.Figura()->m_nPuesto, i);
                EXPECT_GE(j.Figura()->RegistroActual(), 0);
                EXPECT_FLOAT_EQ(j.Figura()->EscalaDesplazamiento(), 204.0f / 190.0f) << "a 190 cm figure";
            }
        // A side re-made (a substitution) gives its players figures of their own again.
        s.m_aEquipos[0].CrearJugadores();
    }
    // A few ticks of play: each player stands where his figure left him, give or take the crowding
    // of a player who moved after him in the tick (his figure follows on his next tick).
    s.PonerEstado(CSimulador::kJuego);
    for (int t = 0; t < 30; ++t)
        s.PasoLocal();
    int exactos = 0;
    for (CEquipoSim& e : s.m_aEquipos)
        for (int i = 0; i < e.m_nNumJugadores; ++i) {
            const CJugadorSim& j = e.m_aJugadores[i];
            if (j.m_bFueraPartido || !j.Figura())
                continue;
            const C3DPoint f = j.Figura()->m_Malla.Posicion();
            EXPECT_NEAR(f.x, j.m_fXFigura, 1e-4f) << "side " << e.m_nLado << " player " << i;
            EXPECT_NEAR(f.y, j.m_fYFigura, 1e-4f) << "side " << e.m_nLado << " player " << i;
            const float d = DistanciaSuelo(f, j.Posicion());
            EXPECT_LT(d, 0.65f) << "side " << e.m_nLado << " player " << i;
            exactos += d < 1e-4f ? 1 : 0;
        }
    EXPECT_GT(exactos, 0);
}

// The wanted speed of a steady run (gait 3): past the running threshold, under five step lengths.
constexpr float kCarreraFiguraJug = 0.21f;

// Running straight at four step lengths a tick he covers what the running record's frames carry
// (four frames a tick of its mean step, at the figure's scale and running factor), not the gait's
// own speed; placed directly, his figure goes with him and adds nothing.
TEST(FiguraJugador, SuMovimientoEsElDesplazamientoDeSusRegistros)
{
    JugadorConFigura t;
    CFiguraJugador& f = *t.j.Figura();
    CAnimacionSim* carrera = t.s.m_pAnimaciones->ObtenerAnimacion(3);
    ASSERT_NE(carrera, nullptr);
    const float paso = std::fabs(carrera->GetVelocidad());
    ASSERT_GT(paso, 0.0f);
    EXPECT_FLOAT_EQ(t.j.m_fPasoCarrera, f.m_fPasoCarrera) << "his gait's step length is the figure's";
    const C3DPoint lejos(60.0f, 0.0f, 0.0f);
    // Into a steady run (gait 3: the holds of the jog and the run, then four step lengths).
    t.Rapidez(lejos, kCarreraFiguraJug, 40);
    ASSERT_EQ(f.RegistroActual(), 3);
    ASSERT_EQ(t.j.m_nMarcha, 3);
    constexpr int kTicks = 30;
    const C3DPoint a = t.j.Posicion();
    float suma = 0.0f;
    for (int i = 0; i < kTicks; ++i) {
        const C3DPoint antes = t.j.Posicion();
        t.Paso(lejos, kCarreraFiguraJug);
        ASSERT_FLOAT_EQ(t.j.m_fVelocidad, 4.0f * paso) << "tick " << i;
        ASSERT_EQ(f.FramesPorPaso(), 4) << "tick " << i;
        suma += DistanciaSuelo(t.j.Posicion(), antes);
    }
    const float esperado = 4.0f * paso * f.EscalaDesplazamiento() * f.FactorCarrera() * static_cast<float>(kTicks);
    EXPECT_NEAR(suma, esperado, 0.03f * esperado);
    EXPECT_NEAR(DistanciaSuelo(t.j.Posicion(), a), esperado, 0.03f * esperado) << "straight on";
    EXPECT_NEAR(t.j.m_fY, 0.0f, 0.3f);
    EXPECT_GT(std::fabs(suma - t.j.m_fVelocidad * kTicks), 0.01f) << "not the point's own kinematics";

    // Put somewhere else (a restart): the figure follows, and with no run it stays.
    t.j.PonerPosicion(C3DPoint(-10.0f, 5.0f, 0.0f));
    t.j.m_fRumbo = 1.0f;
    t.j.MoverFigura();
    EXPECT_FLOAT_EQ(t.j.m_fX, -10.0f);
    EXPECT_FLOAT_EQ(t.j.m_fY, 5.0f);
    EXPECT_NEAR(f.m_Malla.Posicion().x, -10.0f, 1e-5f);
    EXPECT_NEAR(f.AnguloOrientacion(), 1.0f, 1e-4f);
}

// Flat out (gait 5 at six step lengths, full energy) 7 to 9.5 m/s; a jog (gait 2) 2.5 to 4 m/s; and
// while he runs a planted foot moves under 2 cm a tick.
TEST(FiguraJugador, PuntaDeVelocidadTroteYPieApoyado)
{
    {
        JugadorConFigura t;
        const C3DPoint lejos(80.0f, 0.0f, 0.0f);
        t.Rapidez(lejos, 6.0f * t.j.m_fPasoCarrera, 40);
        ASSERT_EQ(t.j.m_nMarcha, 5);
        const float punta = t.Rapidez(lejos, 6.0f * t.j.m_fPasoCarrera, 30);
        RecordProperty("sprint", std::to_string(punta));
        EXPECT_GE(punta, 7.0f);
        EXPECT_LE(punta, 9.5f);
    }
    {
        JugadorConFigura t;
        const C3DPoint lejos(80.0f, 0.0f, 0.0f);
        t.Rapidez(lejos, 0.15f, 20);
        ASSERT_EQ(t.j.m_nMarcha, 2);
        ASSERT_EQ(t.j.Figura()->RegistroActual(), 2);
        const float trote = t.Rapidez(lejos, 0.15f, 60);
        RecordProperty("jog", std::to_string(trote));
        EXPECT_GE(trote, 2.5f);
        EXPECT_LE(trote, 4.0f);
    }
    for (float rapidez : {0.15f, 0.3f}) {
        JugadorConFigura t;
        CFiguraJugador& f = *t.j.Figura();
        f.m_bSinPose = 0;  // posed, as the drawn figure shows it
        const C3DPoint lejos(80.0f, 0.0f, 0.0f);
        t.Rapidez(lejos, rapidez, 40);
        constexpr int kTicks = 90;
        CPiesAnotados pies;
        for (int i = 0; i <= kTicks; ++i) {
            if (i > 0)
                t.Paso(lejos, rapidez);
            pies.Anotar(f);
        }
        for (int pie = 0; pie < 2; ++pie) {
            const SResbalon r = ResbalonPorTick(pies.pies[pie]);
            EXPECT_GT(r.apoyos, 0) << rapidez << " foot " << pie;
            EXPECT_LT(r.peor, 0.02f) << rapidez << " foot " << pie;
        }
    }
}

// A man running flat out (the running record at five and six frames a tick) asked for less on the
// same line takes the gait of the speed asked at once and, at his running record's next contact
// frame, its record: below the walk's threshold the walk, up to the running threshold the jog, from
// it he runs on. Whatever frame his run had reached (the ticks run before), the switch comes within
// the running record's cycle, and from then on he covers that gait record's ground a tick.
TEST(FiguraJugador, AlPedirleMenosCambiaALaMarchaDeSuRapidezYCubreSuTerreno)
{
    struct Caso {
        float rapidez;  // asked after the run
        int marcha;     // the gait it ends in
        int registro;   // his figure's record then
    };
    const Caso casos[] = {
        {0.139f, 1, 1},
        {0.14f, 2, 2},
        {0.2035f, 2, 2},
        {0.203588f, 3, 3},
    };
    for (const Caso& c : casos) {
        for (int previos = 0; previos < 6; ++previos) {
            SCOPED_TRACE(::testing::Message() << "asked " << c.rapidez << " after " << previos << " more ticks of running");
            JugadorConFigura t;
            CFiguraJugador& f = *t.j.Figura();
            const C3DPoint lejos(200.0f, 0.0f, 0.0f);
            t.Rapidez(lejos, 6.0f * t.j.m_fPasoCarrera, 40 + previos);
            ASSERT_EQ(t.j.m_nMarcha, 5);
            ASSERT_EQ(f.RegistroActual(), 3);
            const CAnimacionSim* carrera = t.s.m_pAnimaciones->ObtenerAnimacion(3);
            ASSERT_NE(carrera, nullptr);
            // The gait's own holds (a step down a tick from the fast run) and a whole running cycle
            // at the slowest its frames go (two a tick at a walk's ground speed).
            const int limite = 10 + (carrera->GetNumFrames() + 1) / 2;
            int ticks = 0;
            while (ticks < limite && (t.j.m_nMarcha != c.marcha || f.RegistroActual() != c.registro)) {
                t.Paso(lejos, c.rapidez);
                ++ticks;
            }
            ASSERT_EQ(t.j.m_nMarcha, c.marcha) << "after " << ticks << " ticks";
            ASSERT_EQ(f.RegistroActual(), c.registro) << "after " << ticks << " ticks";
            // Steady in it, straight on: a tick is that record's frames of its step.
            const CAnimacionSim* a = t.s.m_pAnimaciones->ObtenerAnimacion(c.registro);
            ASSERT_NE(a, nullptr);
            const int frames = c.registro == 3 ? f.FramesPorPaso() : 1;
            const float porTick = static_cast<float>(frames) * std::fabs(a->GetVelocidad()) * f.EscalaDesplazamiento() *
                                  f.FactorCarrera();
            constexpr int kTicks = 30;
            const C3DPoint antes = t.j.Posicion();
            for (int i = 0; i < kTicks; ++i) {
                t.Paso(lejos, c.rapidez);
                ASSERT_EQ(f.RegistroActual(), c.registro) << "tick " << i;
            }
            const float recorrido = DistanciaSuelo(t.j.Posicion(), antes) / static_cast<float>(kTicks);
            EXPECT_NEAR(recorrido, porTick, 0.03f * porTick);
            if (c.marcha == 1) {
                EXPECT_LT(recorrido * kTicksSegundoFiguraJug, 2.0f) << "a walk";
            } else if (c.marcha == 2) {
                EXPECT_LT(recorrido, 0.203588f) << "under the running threshold";
            }
        }
    }
}

// His pass or shot from the feet is played by his figure: the strike record of the kind, turned so
// that its foot goes towards the target, plays from the start; he moves tick by tick by exactly the
// record's displacement; the ball stays at his feet until the frame the kick step strikes at (the
// record's last contact frame less 4) and leaves from the record's hook point there. Without a
// figure the frame counters play it as before (the shot at frame 9, the pass at his speed's frame).
TEST(FiguraJugador, SuGolpeoLoJuegaSuFiguraYElBalonSaleDelGanchoEnSuFotograma)
{
    struct Caso {
        int tipo;
        int marcha;
    };
    const Caso casos[] = {{CJugadorSim::kTipoPase, 0}, {CJugadorSim::kTipoPase, 2}, {CJugadorSim::kTipoPase, 5},
                          {CJugadorSim::kTipoTiro, 0}, {CJugadorSim::kTipoTiro, 3}, {CJugadorSim::kTipoTiro, 5}};
    for (bool figura : {true, false}) {
        for (const Caso c : casos) {
            const bool tiro = c.tipo == CJugadorSim::kTipoTiro;
            SCOPED_TRACE(::testing::Message() << "figure " << figura << " kind " << c.tipo << " gait " << c.marcha);
            JugadorConFigura t;
            if (!figura)
                t.j.m_Figura.m_p.reset();
            CBalon& b = t.s.m_Balon;
            t.j.PonerPosicion(C3DPoint(tiro ? 30.0f * (t.j.AtacaHaciaMasX() ? 1.0f : -1.0f) : 0.0f, 0.0f, 0.0f));
            t.j.MoverFigura();
            t.j.m_fVelocidad = 0.0f;
            t.j.m_nMarcha = c.marcha;
            b.ColocarEn(t.j.PuntoContacto());
            b.PonerPoseedor(&t.j);
            b.PonerUltimoJugador(&t.j);
            C3DPoint objetivo = t.j.PorteriaRival();
            if (tiro) {
                t.j.PasoTiro();
            } else {
                ASSERT_TRUE(t.j.JugarBalonAPunto(C3DPoint(-12.0f, 9.0f, 0.0f)));
                objetivo = t.j.m_PaseEnCurso.objetivo;
            }
            CFiguraJugador* f = t.j.Figura();
            int registro = -1;
            CAnimacionSim* a = nullptr;
            if (figura) {
                registro = f->RegistroActual();
                const CAnimacionCatalogo* r = CatalogoAnimaciones().pRegistros + registro;
                ASSERT_EQ(r->nTipo, c.tipo);
                a = t.s.m_pAnimaciones->ObtenerAnimacion(registro);
                ASSERT_TRUE(a && a->TieneVentana());
                // The foot's swing at the last contact frame points at the target.
                const int u = a->GetUltimoContacto();
                const C3DPoint pie = f->PuntoDeGolpeoActual(u) - f->PuntoDeGolpeoActual(u - 1);
                const C3DPoint hacia = objetivo - t.j.Posicion();
                if (pie.ModuloXY() > 1e-3f) {
                    EXPECT_LT(std::fabs(std::remainder(std::atan2(pie.y, pie.x) - std::atan2(hacia.y, hacia.x),
                                                       2.0f * kPiFiguraJug)),
                              3.0f * kPiFiguraJug / 180.0f);
                }
            }
            int ticks = 0;
            bool salio = false;
            while (ticks < 60 && !salio) {
                // The point the record's displacement takes him to this tick.
                const C3DPoint esperado = figura ? f->DesplazamientoEnFotograma(registro, f->m_Esq.GetFrameCnt())
                                                 : C3DPoint();
                t.j.m_bMovido = 0;
                if (ticks > 0) {
                    if (tiro)
                        t.j.PasoTiro();
                    else
                        t.j.PasoPase();
                }
                t.j.MoverFigura();
                ++ticks;
                salio = b.m_pPoseedor != &t.j;
                if (!figura)
                    continue;
                ASSERT_EQ(f->RegistroActual(), registro) << ticks;
                EXPECT_NEAR(t.j.m_fX, esperado.x, 1e-3f) << ticks;
                EXPECT_NEAR(t.j.m_fY, esperado.y, 1e-3f) << ticks;
                if (salio) {
                    EXPECT_EQ(f->m_Esq.GetFrameCnt(), a->GetUltimoContacto() - 4);
                    const C3DPoint gancho = f->PuntoBalonActual();
                    EXPECT_NEAR(b.m_vPos.x, gancho.x, 1e-3f);
                    EXPECT_NEAR(b.m_vPos.y, gancho.y, 1e-3f);
                    EXPECT_NEAR(b.m_vPos.z, gancho.z, 1e-3f);
                } else {
                    EXPECT_LT(f->m_Esq.GetFrameCnt(), a->GetUltimoContacto() - 4) << ticks;
                }
            }
            ASSERT_TRUE(salio);
            if (tiro)
                EXPECT_EQ(b.m_pTirador, &t.j);
            else
                EXPECT_EQ(b.m_pPasador, &t.j);
            if (!figura) {
                EXPECT_EQ(ticks, tiro ? CJugadorSim::kFrameContactoTiro : CJugadorSim::FrameContactoPase(0.0f));
            }
        }
    }
}

// A ball in flight met by his figure: a ball coming at him (from behind, from either side, from
// ahead; he faces their goal), aimed to pass at a given height and side a few ticks on, is looked
// at by the strike searches; where a record's contact frame meets it his figure plays that record
// (a header, a volley), his reach as a point does not take the ball meanwhile, and the ball is met
// inside the record's window where it lies within reach of the record's hook point (placed there
// and played as any ball he meets), counted as a header when head high, else a volley. Over the
// table some are met. A player without a figure never starts one.
TEST(FiguraJugador, UnBalonEnElAireLoEncuentraUnRegistroDeSuFiguraEnSuVentana)
{
    int cabezazos = 0, voleas = 0, sujetos = 0;
    for (bool figura : {true, false}) {
        JugadorConFigura t;
        CBalon& b = t.s.m_Balon;
        const CEquipoSim& e = t.s.m_aEquipos[0];
        const float ataque = t.j.AtacaHaciaMasX() ? 1.0f : -1.0f;
        // Near their goal, facing it: his strike is aimed at it.
        const C3DPoint sitio(ataque * 40.0f, 0.0f, 0.0f);
        for (const C3DPoint dir : {C3DPoint(ataque, 0, 0), C3DPoint(0, 1, 0), C3DPoint(0, -1, 0), C3DPoint(-ataque, 0, 0)}) {
            for (int caso = 0; caso < 20; ++caso) {
                const int n = 3 + caso % 10;
                const float rapidez = caso < 10 ? 0.5f : 0.3f;
                for (float z : {0.7f, 1.1f, 1.5f, 1.9f}) {
                    for (float lado : {-0.4f, 0.0f, 0.4f}) {
                        SCOPED_TRACE(::testing::Message() << "figure " << figura << " from " << dir.x << "," << dir.y
                                                          << " n " << n << " speed " << rapidez << " z " << z << " aside " << lado);
                        t.j.m_nGolpeFigura = 0;
                        t.j.m_nRegistroGolpeFigura = -1;
                        t.j.m_nEspera = 0;
                        t.j.PonerPosicion(sitio);
                        t.j.m_fRumbo = ataque > 0.0f ? 0.0f : kPiFiguraJug;
                        if (figura)
                            ASSERT_TRUE(t.j.CrearFigura(t.s.m_pAnimaciones.get(), 70));
                        else
                            t.j.m_Figura.m_p.reset();
                        // At 0.5 or 0.3 m a tick along `dir`, passing 0.4 m in front of him and `lado` aside.
                        const C3DPoint frente(std::cos(t.j.m_fRumbo), std::sin(t.j.m_fRumbo), 0.0f);
                        const C3DPoint meta = sitio + frente * 0.4f + C3DPoint(-frente.y, frente.x, 0.0f) * lado +
                                              C3DPoint(0.0f, 0.0f, z);
                        const C3DPoint v = dir * rapidez;
                        ApuntarBalon(b, meta - v * static_cast<float>(n), v, meta, n, 3, false);
                        ASSERT_LT(b.PosicionPrevista(n).Distancia(meta), 0.05f);
                        const bool puesto = t.j.IntentarRemateFigura();
                        if (!figura) {
                            EXPECT_FALSE(puesto);
                            continue;
                        }
                        if (!puesto)
                            continue;
                        CFiguraJugador* f = t.j.Figura();
                        const int registro = f->RegistroActual();
                        const int tipo = f->TipoActual();
                        ASSERT_TRUE(tipo == 11 || tipo == 13 || tipo == 15 || tipo == 20) << tipo;
                        CAnimacionSim* a = t.s.m_pAnimaciones->ObtenerAnimacion(registro);
                        ASSERT_TRUE(a && a->TieneVentana());
                        EXPECT_EQ(t.j.m_nGolpeFigura, CJugadorSim::kGolpeRemate);
                        // A ball within his reach as a point is his only through the record meanwhile.
                        EXPECT_FALSE(PuedeJugarloEn(t, t.j.Posicion() + C3DPoint(0.3f, 0.0f, 1.0f)));
                        const int cabAntes = e.m_nCabezazos, volAntes = e.m_nVoleas;
                        // The frame his kind kicks at (the strikes this search chooses have one pending).
                        const int golpe = CJugadorSim::FotogramaDeGolpe(*f, *a);
                        int encuentro = -1;
                        for (int tick = 0; tick < 30 && t.j.m_nGolpeFigura != 0; ++tick) {
                            b.Move();
                            const C3DPoint antesBalon = b.m_vPos, ganchoAntes = f->PuntoBalonActual();
                            t.j.MoverFigura();
                            const bool tocado = e.m_nCabezazos != cabAntes || e.m_nVoleas != volAntes;
                            if (!tocado)
                                continue;
                            ASSERT_EQ(f->RegistroActual(), registro);
                            const int frame = f->m_Esq.GetFrameCnt();
                            const C3DPoint gancho = f->PuntoBalonActual();
                            if (encuentro < 0) {
                                encuentro = frame;
                                EXPECT_GE(frame, a->GetPrimerContacto());
                                EXPECT_LE(frame, a->GetUltimoContacto());
                                EXPECT_LT(antesBalon.Distancia(gancho), CJugadorSim::kAlcanceRemate);
                                EXPECT_EQ(b.m_pUltimoJugador, &t.j);
                                const bool cabeza = antesBalon.z >= CJugadorSim::kAlturaCabezazo;
                                EXPECT_EQ(e.m_nCabezazos - cabAntes, cabeza ? 1 : 0);
                                EXPECT_EQ(e.m_nVoleas - volAntes, cabeza ? 0 : 1);
                                (cabeza ? cabezazos : voleas) += 1;
                            } else {
                                // Held on: counted once, carried at the hook (of the frame to come; a
                                // kind-20 record's of the frame it stands at).
                                EXPECT_EQ(e.m_nCabezazos + e.m_nVoleas, cabAntes + volAntes + 1);
                                EXPECT_LT(antesBalon.Distancia(tipo == 20 ? ganchoAntes : gancho), 1e-3f) << frame;
                            }
                            if (b.m_pPoseedor == &t.j) {
                                // Met before its kick frame: his, at the hook, no holder's play yet.
                                EXPECT_LT(frame, golpe);
                                EXPECT_EQ(t.j.m_nGolpeFigura, CJugadorSim::kGolpeRemate);
                                EXPECT_LT(b.m_vPos.Distancia(gancho), 1e-3f);
                                EXPECT_TRUE(b.AlPie());
                                sujetos += frame == encuentro ? 1 : 0;
                                continue;
                            }
                            // Played at his kind's kick frame (at once when met there or later), from the hook.
                            EXPECT_EQ(frame, std::max(encuentro, golpe));
                            EXPECT_EQ(t.j.m_nGolpeFigura, 0);
                            EXPECT_GT(b.m_vVel.Modulo(), 0.0f);
                            break;
                        }
                        // Met, or its window went by: either way the strike is over.
                        EXPECT_EQ(t.j.m_nGolpeFigura, 0);
                    }
                }
            }
        }
    }
    // The records meet some of these balls (the clips' contact points cover few heights and
    // arrivals as yet; a match's simpartidos counts the headers and volleys).
    EXPECT_GE(cabezazos + voleas, 1);
    // And some are met before their kick frame, so held.
    EXPECT_GE(sujetos, 1);
}

// Player 6 at (0, 0) and the away side's player 8, both moved by their figures.
struct JuntoAlRival : JugadorConFigura {
    CBalon& b = s.m_Balon;
    CJugadorSim& rival = s.m_aEquipos[1].m_aJugadores[8];
    CFiguraJugador* suya = rival.Figura();
    CFiguraJugador* f = j.Figura();
    // The rival's header: the kind-15 record with a contact window that `vale` (its animation, its
    // number) first takes, -1 none.
    template <class Vale>
    int Cabeceo(Vale&& vale)
    {
        for (int r = g_RangosAnimacion[15].primero; r < g_RangosAnimacion[15].ultimo; ++r)
            if (g_aCatalogoAnimaciones[r].nTipo == 15)
                if (const CAnimacionSim* a = s.m_pAnimaciones->ObtenerAnimacion(r); a && a->TieneVentana() && vale(*a, r))
                    return r;
        return -1;
    }
};

// The first record of kind `tipo` with a contact window at least three frames long (-1 none).
int RegistroConVentanaLarga(CAnimacionesSim& set, int tipo)
{
    for (int r = g_RangosAnimacion[tipo].primero; r < g_RangosAnimacion[tipo].ultimo; ++r)
        if (g_aCatalogoAnimaciones[r].nTipo == tipo)
            if (const CAnimacionSim* a = set.ObtenerAnimacion(r);
                a && a->TieneVentana() && a->GetPrimerContacto() >= 1 && a->GetUltimoContacto() - a->GetPrimerContacto() >= 2)
                return r;
    return -1;
}

// The figure of `j` plays a strike chosen for a ball in flight (a clearance) and stands the frame
// before `fotograma`; the ball comes loose (last played by `ultimo`) to where the record's hook
// will be at that frame.
void RemateAlGancho(CJugadorSim& j, CBalon& b, CJugadorSim& ultimo, int registro, int tipo, int fotograma)
{
    CFiguraJugador* f = j.Figura();
    j.FiguraAlJugador(*f);
    ASSERT_TRUE(f->JugarHastaActual(registro, tipo));
    f->m_Esq.SetFrameCnt(fotograma - 1);
    f->m_bGolpePendiente = 1;
    j.m_nGolpeFigura = CJugadorSim::kGolpeRemate;
    j.m_nRegistroGolpeFigura = registro;
    j.m_nPrimera = CJugadorSim::kPrimeraDespeje;
    j.m_bFiguraEnPrimerFotograma = 0;
    b.SoltarPoseedor();
    b.m_nTicksBloqueo = 0;
    b.ColocarEn(f->PuntoDeGolpeoActual(fotograma));
    b.Lanzar(C3DPoint(-0.01f, 0.0f, 0.0f), 0.0f);
    b.PonerUltimoJugador(&ultimo);
}

// A ball in flight his strike record meets before its kick frame is held through the record's
// contact frames: his from the frame it is met, carried at the record's hook, no holder's play of
// his meanwhile, and it leaves at the frame his kind kicks at (the last contact frame but one for
// a strike chosen against a ball in flight), blocked 15 ticks after a header (kind 15). Met at that
// frame it leaves at once; play stopped in the hold ends it with no kick.
TEST(FiguraJugador, ElBalonQueRemataLoSujetaHastaElFotogramaDeSuGolpe)
{
    struct Caso {
        const char* nombre;
        int tipo;
        int desdeGolpe;  // the frame met, counted back from the kick frame (0: met there)
        bool parar;      // play stops the tick after it is met
    };
    const Caso casos[] = {
        {"a header met two frames early", 15, 2, false},   {"a header met a frame early", 15, 1, false},
        {"a header met at its kick frame", 15, 0, false},  {"a volley (pass record) met early", 11, 2, false},
        {"a volley (shot record) met early", 13, 2, false}, {"a block (kind 20) met early", 20, 2, false},
        {"a header held as play stops", 15, 2, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        JugadorConFigura t;
        CBalon& b = t.s.m_Balon;
        CFiguraJugador* f = t.j.Figura();
        const int registro = RegistroConVentanaLarga(*t.s.m_pAnimaciones, c.tipo);
        ASSERT_GE(registro, 0);
        const CAnimacionSim* a = t.s.m_pAnimaciones->ObtenerAnimacion(registro);
        const int golpe = a->GetUltimoContacto() - 1;
        const int encuentro = std::max(golpe - c.desdeGolpe, a->GetPrimerContacto());
        RemateAlGancho(t.j, b, t.s.m_aEquipos[1].m_aJugadores[8], registro, c.tipo, encuentro);
        ASSERT_EQ(CJugadorSim::FotogramaDeGolpe(*f, *a), golpe);
        const int accion = t.j.m_nAccion;
        bool salio = false;
        for (int tick = 0; tick < 12 && !salio; ++tick) {
            if (tick > 0)
                b.Move();
            const C3DPoint antes = b.m_vPos;
            t.j.MoverFigura();
            const int frame = f->m_Esq.GetFrameCnt();
            ASSERT_EQ(f->RegistroActual(), registro);
            ASSERT_LE(frame, golpe) << "left by its kick frame";
            if (tick > 0 && c.tipo != 20) {
                EXPECT_LT(antes.Distancia(f->PuntoBalonActual()), 1e-3f) << "carried at the hook, frame " << frame;
            }
            if (frame < golpe) {
                EXPECT_EQ(b.m_pPoseedor, &t.j) << frame;
                EXPECT_TRUE(b.AlPie()) << frame;
                EXPECT_EQ(t.j.m_nGolpeFigura, CJugadorSim::kGolpeRemate) << frame;
                EXPECT_TRUE(t.j.GolpeandoBalon()) << "a rival sees him striking it";
                EXPECT_EQ(t.j.m_nAccion, accion) << "no holder's play";
                if (c.parar) {
                    // (The state alone, without the restart's placing.)
                    t.s.m_nEstado = CSimulador::kSaqueBanda;
                    t.j.MoverFigura();
                    EXPECT_EQ(t.j.m_bRemateSujeto, 0);
                    EXPECT_EQ(t.j.m_nGolpeFigura, 0);
                    EXPECT_EQ(b.m_pPoseedor, &t.j) << "not kicked";
                    salio = true;
                }
                continue;
            }
            salio = true;
            EXPECT_EQ(frame, golpe);
            EXPECT_NE(b.m_pPoseedor, &t.j);
            EXPECT_EQ(b.m_pUltimoJugador, &t.j);
            EXPECT_EQ(t.j.m_bRemateSujeto, 0);
            EXPECT_EQ(t.j.m_nGolpeFigura, 0);
            EXPECT_GT(b.m_vVel.ModuloXY(), 0.2f) << "cleared";
            if (c.tipo == 15) {
                EXPECT_GE(b.m_nTicksBloqueo, 15);
            }
        }
        EXPECT_TRUE(salio);
    }
}

// A rival's header record meets a high ball and holds it (the rival's own contact step, frame by
// frame); beside him within 1 m the player times his own header to the rival's kick (some of the
// frames the rival may have met it at give him a record so timed). It waits while the rival holds
// the ball and, the rival's kick blocking it, does not take it. 1 m off and a little he does not
// head it.
TEST(FiguraJugador, AlRivalQueSujetaElBalonDeCabezaSeLoCabeceaJuntoAEl)
{
    int cabeceos = 0;
    for (float distancia : {0.99f, 1.01f}) {
        for (int adelanto : {0, 1, 2}) {
            SCOPED_TRACE(::testing::Message() << "at " << distancia << " m, the rival met it " << adelanto
                                              << " frames after his first contact frame");
            JuntoAlRival t;
            ASSERT_TRUE(t.rival.MarchaPorFigura());
            // Its window three frames long or more, its hook over the high-ball height there.
            const int registro = t.Cabeceo([&](const CAnimacionSim& a, int r) {
                return a.GetUltimoContacto() - a.GetPrimerContacto() >= 2 + adelanto &&
                       t.suya->PuntoDeGolpeo(r, a.GetPrimerContacto() + adelanto).z > CJugadorSim::kAlturaBalonAlto;
            });
            if (registro < 0)
                continue;
            const CAnimacionSim* ar = t.s.m_pAnimaciones->ObtenerAnimacion(registro);
            const int encuentro = ar->GetPrimerContacto() + adelanto;
            t.rival.PonerPosicion(C3DPoint(distancia, 0.0f, 0.0f));
            t.rival.m_fRumbo = kPiFiguraJug;
            RemateAlGancho(t.rival, t.b, t.j, registro, 15, encuentro);
            // A high ball: as it comes to his head.
            t.b.ColocarEn(t.suya->PuntoDeGolpeoActual(encuentro));
            t.b.Lanzar(C3DPoint(0.0f, 0.0f, -0.05f), 0.0f);
            ASSERT_GT(t.b.m_vPos.z, 1.0f);
            t.rival.MoverFigura();
            ASSERT_EQ(t.b.m_pPoseedor, &t.rival) << "the rival holds it";
            ASSERT_TRUE(CJugadorSim::BalonEnVuelo(t.b));
            t.j.FiguraAlJugador(*t.f);
            t.j.m_bMovido = 0;
            t.j.BuscarBalon();
            const bool cabecea = t.j.m_nGolpeFigura == CJugadorSim::kGolpeRemate &&
                                 t.j.m_nPrimera == CJugadorSim::kPrimeraCabeceo;
            if (distancia >= 1.0f) {
                EXPECT_FALSE(cabecea);
                continue;
            }
            if (!cabecea)
                continue;
            ++cabeceos;
            EXPECT_EQ(t.f->TipoActual(), 15);
            // He waits in his record while the rival holds it; the rival's kick blocks the ball (15
            // ticks after a header), so his own goes by without it.
            bool solto = false;
            for (int tick = 0; tick < 30 && t.j.m_nGolpeFigura != 0; ++tick) {
                t.b.Move();
                t.rival.MoverFigura();
                solto = solto || t.b.m_pPoseedor != &t.rival;
                t.j.MoverFigura();
                EXPECT_NE(t.b.m_pUltimoJugador, &t.j) << tick;
            }
            EXPECT_TRUE(solto) << "the rival kicked it";
            EXPECT_EQ(t.j.m_nGolpeFigura, 0) << "his header over";
        }
    }
    EXPECT_GE(cabeceos, 1) << "the header beside a rival's held ball fires";
}

// Two records reaching for one ball: his header timed to a rival's strike reaches for it frame by
// frame through its contact window, and another man's ball (the rival holding it through his own
// record) or one the rival's kick has blocked is not met there; free at the window's last frame
// (unblocked, let go), it is met and headed clear; free a frame later, his record plays out
// without it.
TEST(FiguraJugador, ElCabeceoQueDisputaElBalonLoEncuentraSiQuedaLibreEnSuVentana)
{
    struct Caso {
        const char* nombre;
        bool sujeto;   // held by the rival until then, else loose and blocked
        int despues;   // frames past the window's last the ball comes free (0: at that frame)
    };
    const Caso casos[] = {
        {"unblocked at his last contact frame", false, 0},
        {"unblocked a frame after it", false, 1},
        {"let go by the rival at his last contact frame", true, 0},
        {"let go a frame after it", true, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        JuntoAlRival t;
        const int registro = RegistroConVentanaLarga(*t.s.m_pAnimaciones, 15);
        ASSERT_GE(registro, 0);
        const CAnimacionSim* a = t.s.m_pAnimaciones->ObtenerAnimacion(registro);
        const int primer = a->GetPrimerContacto(), ultimo = a->GetUltimoContacto();
        RemateAlGancho(t.j, t.b, t.rival, registro, 15, primer);
        t.j.m_nPrimera = CJugadorSim::kPrimeraCabeceo;
        // Where his record's hook is at the window's last frame (and so within his reach there).
        const C3DPoint punto = t.f->PuntoDeGolpeoActual(ultimo);
        const int libre = ultimo + c.despues;
        int encontrado = -1;
        for (int tick = 0; tick < 20 && t.j.m_nGolpeFigura != 0; ++tick) {
            const int siguiente = t.f->m_Esq.GetFrameCnt() + 1;
            const bool ocupado = siguiente < libre;
            t.b.SoltarPoseedor();
            if (ocupado && c.sujeto)
                t.b.PonerPoseedor(&t.rival);
            t.b.m_nTicksBloqueo = ocupado && !c.sujeto ? 1 : 0;
            t.b.CopiarPosicion(punto);
            t.j.MoverFigura();
            ASSERT_EQ(t.f->m_Esq.GetFrameCnt(), siguiente) << "one frame a tick";
            if (t.b.m_pUltimoJugador == &t.j && encontrado < 0)
                encontrado = siguiente;
            if (ocupado) {
                EXPECT_NE(t.b.m_pUltimoJugador, &t.j) << "not met while not free, frame " << siguiente;
            }
        }
        EXPECT_EQ(t.j.m_nGolpeFigura, 0) << "his header over";
        if (c.despues == 0) {
            EXPECT_EQ(encontrado, ultimo) << "met as it comes free";
            EXPECT_NE(t.b.m_pPoseedor, &t.j);
            EXPECT_GT(t.b.m_vVel.ModuloXY(), 0.2f) << "headed clear";
        } else {
            EXPECT_EQ(encontrado, -1) << "his record went by without it";
        }
    }
}

// A ball met first time is a shot, a clearance or the pass his chase chose, nothing else: with P
// where he will be a second on and d how far the ball's way passes from P, a shot under 15 m from
// their goal to P with d < 6 (or the ball played to him), a clearance within 25 m of his own goal
// with d < 6 and the ball not played to him, the pass when his chase chose a man; a shot on makes
// the chosen pass three times in ten.
TEST(FiguraJugador, LaEleccionDePrimeraPorSusUmbrales)
{
    constexpr int T = CJugadorSim::kPrimeraTiro, K = CJugadorSim::kPrimeraDespeje, F = CJugadorSim::kPrimeraPase;
    struct Caso {
        const char* nombre;
        float aRival, aPropia, apartado;
        bool receptor, marca;
        int eleccion;
    };
    const Caso casos[] = {
        {"shot: just inside 15 m, way 5.99 m off", 14.99f, 90.0f, 5.99f, false, false, T},
        {"no shot at 15 m", 15.0f, 90.0f, 1.0f, false, false, 0},
        {"no shot with the way 6 m off", 14.0f, 90.0f, 6.0f, false, false, 0},
        {"shot with the way 6 m off when played to him", 14.0f, 90.0f, 6.0f, true, false, T},
        {"clearance at 25 m, way 5.99 m off", 90.0f, 25.0f, 5.99f, false, false, K},
        {"no clearance beyond 25 m", 90.0f, 25.01f, 1.0f, false, false, 0},
        {"no clearance with the way 6 m off", 90.0f, 20.0f, 6.0f, false, false, 0},
        {"no clearance of a ball played to him", 90.0f, 20.0f, 1.0f, true, false, 0},
        {"the chosen pass, far from both goals", 90.0f, 90.0f, 30.0f, false, true, F},
        {"the chosen pass with a shot on", 10.0f, 90.0f, 1.0f, false, true, T | F},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CJugadorSim::EleccionPrimera(c.aRival, c.aPropia, c.apartado, c.receptor, c.marca), c.eleccion)
            << c.nombre;
    EXPECT_EQ(CJugadorSim::kPasePrimeraConTiro, 300);
}

// A long ball dropping onto him (0.7 m a tick across the ground, 0.35 m down, passing 0.3 m in
// front of him head or chest high a few ticks on). In midfield facing his own goal (as a forward
// meets his own keeper's kick) with nobody chosen for a first-time ball, no record is started:
// the ball is his to bring down. With a team-mate his chase chose (action 28), the record is aimed
// at the pass point for that man (deeper, where he faces), who is named the ball's receiver with
// him as its passer. Within 25 m of his own goal it is a clearance, and the receiver of his side
// the ball was played to is no longer named. Near their goal it is his shot, and a ball his record meets leaves
// as his shot.
TEST(FiguraJugador, DePrimeraTiraDespejaOPasaAlElegidoYNadaMas)
{
    struct Caso {
        const char* nombre;
        float x;            // where he stands, metres towards their goal
        bool miraPropia;    // he faces his own goal (else theirs); the ball comes at him from ahead
        bool elegido;       // his chase chose a team-mate for a first-time ball
        int eleccion;
    };
    const Caso casos[] = {
        {"midfield, nobody chosen", 5.0f, true, false, 0},
        {"midfield, a team-mate chosen", 5.0f, true, true, CJugadorSim::kPrimeraPase},
        {"12.5 m from his own goal", -40.0f, false, false, CJugadorSim::kPrimeraDespeje},
        {"12.5 m from their goal", 40.0f, false, false, CJugadorSim::kPrimeraTiro},
    };
    int tiros = 0;
    for (const Caso& c : casos) {
        JugadorConFigura t;
        CBalon& b = t.s.m_Balon;
        const float ataque = t.j.AtacaHaciaMasX() ? 1.0f : -1.0f;
        const C3DPoint sitio(ataque * c.x, 0.0f, 0.0f);
        CEquipoSim& e = t.s.m_aEquipos[0];
        t.ApartarCompaneros();
        CJugadorSim& companero = e.m_aJugadores[9];
        // Where he faces: deeper than him in midfield.
        companero.PonerPosicion(sitio + C3DPoint((c.miraPropia ? -ataque : ataque) * 12.0f, 8.0f, 0.0f));
        int puestos = 0;
        for (int n = 4; n <= 12; ++n) {
            for (float z : {1.2f, 1.75f}) {
                SCOPED_TRACE(::testing::Message() << c.nombre << " n " << n << " z " << z);
                t.j.m_nGolpeFigura = 0;
                t.j.m_nRegistroGolpeFigura = -1;
                t.j.m_nEspera = 0;
                t.j.m_nAccion = c.elegido ? 28 : 0;
                t.j.m_bMarcaHecha = c.elegido ? 1 : 0;
                t.j.m_pDestinatario = c.elegido ? &companero : nullptr;
                t.j.PonerPosicion(sitio);
                t.j.m_fRumbo = (ataque > 0.0f) == c.miraPropia ? kPiFiguraJug : 0.0f;
                ASSERT_TRUE(t.j.CrearFigura(t.s.m_pAnimaciones.get(), 70));
                const C3DPoint meta = t.BalonAlFrente(sitio, n, z);
                ASSERT_LT(b.PosicionPrevista(n).Distancia(meta), 0.05f);
                // Played to a team-mate of his, who is not where it drops.
                b.m_pReceptorDesignado = c.elegido ? nullptr : &e.m_aJugadores[8];
                b.m_pPasador = nullptr;
                b.m_pTirador = nullptr;
                const bool puesto = t.j.GolpeoDePrimera();
                if (c.eleccion == 0) {
                    EXPECT_FALSE(puesto);
                    EXPECT_EQ(t.j.m_nGolpeFigura, 0);
                    EXPECT_EQ(b.m_pReceptorDesignado, &e.m_aJugadores[8]);
                    continue;
                }
                if (!puesto)
                    continue;
                ++puestos;
                EXPECT_EQ(t.j.m_nGolpeFigura, CJugadorSim::kGolpeRemate);
                EXPECT_EQ(t.j.m_nPrimera, c.eleccion);
                const C3DPoint objetivo = t.j.Figura()->m_vGolpeo;
                if (c.eleccion == CJugadorSim::kPrimeraPase) {
                    EXPECT_LT(DistanciaSuelo(objetivo, t.j.PuntoDePase(companero, 4.0f)), 0.01f);
                    EXPECT_EQ(b.m_pReceptorDesignado, &companero);
                    EXPECT_EQ(b.m_pPasador, &t.j);
                    continue;
                }
                EXPECT_EQ(b.m_pReceptorDesignado, nullptr);
                // A clearance's record is aimed by the record itself.
                if (c.eleccion == CJugadorSim::kPrimeraDespeje)
                    continue;
                // His shot: aimed at their goal end, and met it leaves as his shot.
                EXPECT_GT(objetivo.x * ataque, 0.0f);
                for (int tick = 0; tick < 30 && t.j.m_nGolpeFigura != 0; ++tick) {
                    b.Move();
                    t.j.MoverFigura();
                }
                if (b.m_pUltimoJugador == &t.j) {
                    EXPECT_EQ(b.m_pTirador, &t.j);
                    ++tiros;
                }
            }
        }
        if (c.eleccion != 0) {
            EXPECT_GE(puestos, 1) << c.nombre;
        }
    }
    EXPECT_GE(tiros, 1) << "no shot was met";
}

// The first-time strike holds back only a man not free to act: one still waiting to play the ball
// again (after a stumble or his last touch) meets a ball in flight near their goal as often as one
// free to play it, one down in a fall meets none.
TEST(FiguraJugador, DePrimeraNoLeRetieneSuEsperaSinoNoPoderActuar)
{
    struct Caso {
        const char* nombre;
        int espera;   // ticks still to wait before he plays the ball again
        bool caido;   // down in a fall
    };
    const Caso casos[] = {
        {"free to play it", 0, false},
        {"waiting to play it again", 25, false},
        {"down in a fall", 0, true},
    };
    std::vector<int> puestos;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        JugadorConFigura t;
        CBalon& b = t.s.m_Balon;
        const float ataque = t.j.AtacaHaciaMasX() ? 1.0f : -1.0f;
        const C3DPoint sitio(ataque * 40.0f, 0.0f, 0.0f);
        t.ApartarCompaneros();
        int cuenta = 0;
        for (int n = 4; n <= 12; ++n) {
            for (float z : {1.2f, 1.75f}) {
                t.j.m_nGolpeFigura = 0;
                t.j.m_nRegistroGolpeFigura = -1;
                t.j.m_nAccion = 0;
                t.j.m_bMarcaHecha = 0;
                t.j.m_pDestinatario = nullptr;
                t.j.PonerPosicion(sitio);
                t.j.m_fRumbo = ataque > 0.0f ? 0.0f : kPiFiguraJug;
                ASSERT_TRUE(t.j.CrearFigura(t.s.m_pAnimaciones.get(), 70));
                t.j.m_nEspera = c.espera;
                t.j.m_nTipoAnimacion = c.caido ? CJugadorSim::kTipoCaida : 0;
                t.BalonAlFrente(sitio, n, z);
                b.m_pReceptorDesignado = nullptr;
                if (t.j.GolpeoDePrimera()) {
                    ++cuenta;
                    EXPECT_EQ(t.j.m_nPrimera, CJugadorSim::kPrimeraTiro);
                }
            }
        }
        puestos.push_back(cuenta);
    }
    EXPECT_GE(puestos[0], 1) << "no record met the ball";
    EXPECT_EQ(puestos[1], puestos[0]) << "his wait held him back";
    EXPECT_EQ(puestos[2], 0) << "struck from the ground";
}

// The user's player the ball is played to strikes it first time from his control while he holds
// the shot button: near their goal his figure's record meets it as his shot. Without the button
// his control starts no first-time strike (nor does his contact step, which leaves him out).
TEST(FiguraJugador, ElUsuarioDePrimeraConElBotonDeTiro)
{
    for (bool boton : {true, false}) {
        SCOPED_TRACE(boton ? "shot button down" : "no button");
        JugadorConFigura t;
        CBalon& b = t.s.m_Balon;
        t.MandoDelUsuario(t.j);
        const float ataque = t.j.AtacaHaciaMasX() ? 1.0f : -1.0f;
        const C3DPoint sitio(ataque * 40.0f, 0.0f, 0.0f);
        t.ApartarCompaneros();
        t.s.m_abTeclas[0][5] = boton ? 1 : 0;
        int tiros = 0;
        for (int n = 4; n <= 12; ++n) {
            for (float z : {1.2f, 1.75f}) {
                t.j.m_nGolpeFigura = 0;
                t.j.m_nRegistroGolpeFigura = -1;
                t.j.m_nEspera = 0;
                t.j.PonerPosicion(sitio);
                t.j.m_fRumbo = ataque > 0.0f ? 0.0f : kPiFiguraJug;
                ASSERT_TRUE(t.j.CrearFigura(t.s.m_pAnimaciones.get(), 70));
                ASSERT_TRUE(t.j.BajoControlUsuario());
                t.BalonAlFrente(sitio, n, z);
                b.m_pReceptorDesignado = &t.j;
                t.j.m_bMovido = 0;
                t.j.ControlHumano();
                EXPECT_FALSE(t.j.ContactoBalon()) << "his contact step plays no ball of his";
                if (t.j.m_nGolpeFigura == CJugadorSim::kGolpeRemate && t.j.m_nPrimera == CJugadorSim::kPrimeraTiro)
                    ++tiros;
            }
        }
        if (boton)
            EXPECT_GE(tiros, 1) << "no record met the ball as his shot";
        else
            EXPECT_EQ(tiros, 0);
    }
}

// A low ball he chases by a goal line (more than 50 m from the halfway line) is first met by a
// record of his that plays it towards the centre spot: facing the halfway line, the ball rolling
// along the line across him, passing nearest him where his standing records' foot meets a ball
// crossing (0.5 m and 0.1 m a tick ahead), some arrivals start such a record (the ball met the
// frame before its window closes, the foot going its way, and played on ahead of him), and one met
// leaves aimed at the centre spot. The same ball 2 m nearer the halfway line (inside 50 m), or
// one that rose above 1 m, starts none.
TEST(FiguraJugador, UnBalonRasoJuntoALaLineaDeFondoLoJuegaHaciaElCentro)
{
    struct Caso {
        const char* nombre;
        float x, vz;
        bool alCentro;
    };
    const Caso casos[] = {
        {"beyond 50 m, rolling", 51.8f, 0.0f, true},
        {"inside 50 m, rolling", 49.8f, 0.0f, false},
        {"beyond 50 m, risen above 1 m", 51.8f, 0.2f, false},
    };
    int metidos = 0;
    for (const Caso& c : casos) {
        int puestos = 0;
        for (int n = 3; n <= 12; ++n) {
            for (float sentido : {-1.0f, 1.0f}) {
                SCOPED_TRACE(::testing::Message() << c.nombre << " n " << n << " way " << sentido);
                JugadorConFigura t;
                CBalon& b = t.s.m_Balon;
                t.j.PonerPosicion(C3DPoint(c.x, 0.0f, 0.0f));
                t.j.m_fRumbo = kPiFiguraJug;
                ASSERT_TRUE(t.j.CrearFigura(t.s.m_pAnimaciones.get(), 70));
                t.j.PonerAccion(28, 150);
                const C3DPoint meta(c.x - (0.5f + 0.1f * static_cast<float>(n - 1)), 0.0f, kRadioBalon);
                const C3DPoint v(0.0f, 0.5f * sentido, c.vz);
                ApuntarBalon(b, meta - C3DPoint(v.x, v.y, 0.0f) * static_cast<float>(n), v, meta, n, 3, true);
                if (c.vz == 0.0f) {
                    ASSERT_LE(b.AlturaMaxima(), 1.0f);
                } else {
                    ASSERT_GT(b.AlturaMaxima(), 1.0f);
                }
                t.j.BuscarBalon();
                const bool puesto = t.j.m_nPrimera == CJugadorSim::kPrimeraAlCentro;
                if (!c.alCentro) {
                    EXPECT_FALSE(puesto);
                    continue;
                }
                if (!puesto)
                    continue;
                ++puestos;
                EXPECT_EQ(t.j.m_nGolpeFigura, CJugadorSim::kGolpeRemate);
                EXPECT_EQ(t.j.Figura()->TipoActual(), 20);
                for (int tick = 0; tick < 30 && t.j.m_nGolpeFigura != 0; ++tick) {
                    b.Move();
                    t.j.MoverFigura();
                }
                // Played to the centre spot (the pass's own lead moves its point a metre or so).
                if (b.m_pUltimoJugador == &t.j && !b.m_pPoseedor) {
                    EXPECT_LT(DistanciaSuelo(b.m_vObjetivoGolpe, C3DPoint()), 1.5f);
                    EXPECT_LT(b.m_vVel.x, 0.0f);
                    ++metidos;
                }
            }
        }
        if (c.alCentro) {
            EXPECT_GE(puestos, 1) << c.nombre;
        }
    }
    EXPECT_GE(metidos, 1) << "no ball was met and played towards the centre spot";
}

// The goalkeeper's long kick out of his hands, to the team-mate nearest where it drops, in
// midfield with nobody chosen for a first-time ball: he plays it first time with no record of his
// (not a shot, a clearance or a pass), he goes to 0.1 of its place and 0.9 of where it was played,
// which moves on with it to where it lands, and is by it as it comes down to his
// records' reach, from short of the drop (the ball coming over his head), beyond it, to one side;
// and it is his: a reception record meets it as it comes down, or it is taken at his feet.
TEST(FiguraJugador, ElBalonLargoQueLeVaDirigidoLoEsperaDondeBajaASusPies)
{
    struct Caso {
        const char* nombre;
        float adelante, lado;  // his start from the kick's target, metres (ahead: towards their goal)
    };
    const Caso casos[] = {{"short of it", -7.0f, 0.0f}, {"beyond it", 6.0f, 1.0f}, {"aside", 0.0f, 8.0f},
                          {"short and aside", -4.0f, -9.0f}, {"beyond and aside", 8.0f, 5.0f}};
    int metidos = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        JugadorConFigura t;
        CBalon& b = t.s.m_Balon;
        CJugadorSim& portero = t.s.m_aEquipos[0].m_aJugadores[0];
        const float ataque = t.j.AtacaHaciaMasX() ? 1.0f : -1.0f;
        const C3DPoint meta = t.j.PuntoPatadaPortero();
        t.j.PonerPosicion(meta + C3DPoint(ataque * c.adelante, c.lado, 0.0f));
        t.j.m_fRumbo = ataque > 0.0f ? kPiFiguraJug : 0.0f;
        ASSERT_TRUE(t.j.CrearFigura(t.s.m_pAnimaciones.get(), 70));
        portero.PonerPosicion(portero.PropiaPorteria() + C3DPoint(ataque * 12.0f, 0.0f, 0.0f));
        b.SoltarPoseedor();
        b.ColocarEn(portero.Posicion() + C3DPoint(ataque * 0.5f, 0.0f, 1.0f));
        portero.PatadaPortero();
        ASSERT_EQ(b.m_pReceptorDesignado, &t.j);
        bool visto = false;
        for (int tick = 0; tick < 150 && b.m_pUltimoToque != &t.j; ++tick) {
            const float antes = b.m_vPos.z;
            b.Move();
            // The first tick it comes down into his records' reach: he is by it, where T has come
            // to with it (unless his figure already plays a record to meet it).
            const bool llega = !visto && antes > 0.45f && b.m_vPos.z <= 0.45f && !b.HaBotado();
            visto = visto || llega;
            if (llega && t.j.m_nGolpeFigura == 0) {
                EXPECT_LT(DistanciaSuelo(b.m_vPos, t.j.Posicion()), 1.5f);
            }
            t.j.m_bMovido = 0;
            // His contact step (first time, else the control attempt, else the ball at his feet).
            if (t.j.m_nGolpeFigura == 0 && !t.j.ContactoBalon())
                t.j.BuscarBalon();
            EXPECT_NE(t.j.m_nGolpeFigura, CJugadorSim::kGolpeRemate) << "tick " << tick;
            t.j.MoverFigura();
        }
        const bool metido = b.m_pUltimoToque == &t.j;
        EXPECT_TRUE(visto || metido);
        metidos += metido ? 1 : 0;
    }
    // Met by his figure at most of the starts.
    EXPECT_GE(metidos, 4);
}

// A ball coming along the ground or a little above it (rolling, or bouncing low) towards a
// player standing or jogging: his figure's reception record (kind 12) is chosen when its first
// contact frame meets the ball, plays, his reach as a point waits, and the ball is taken inside
// the record's window at its hook point; a player without a figure never starts one.
TEST(FiguraJugador, UnBalonRasoLoRecibeUnRegistroDeSuFiguraEnSuVentana)
{
    struct Caso {
        const char* balon;
        float z, vz, rapidez;
    };
    const Caso casos[] = {
        {"rolling", kRadioBalon, 0.0f, 0.4f},
        {"rolling fast", kRadioBalon, 0.0f, 0.7f},
        {"dropping", 0.35f, 0.0f, 0.5f},
    };
    std::map<std::string, int> recibidos;
    for (bool figura : {true, false}) {
        for (const Caso& c : casos) {
            for (float ritmo : {0.0f, 0.15f}) {
                for (int n = 3; n <= 12; ++n) {
                    for (float lado : {-0.3f, 0.0f, 0.3f}) {
                        SCOPED_TRACE(::testing::Message() << "figure " << figura << " ball " << c.balon << " gait "
                                                          << ritmo << " n " << n << " aside " << lado);
                        JugadorConFigura t;
                        CBalon& b = t.s.m_Balon;
                        if (!figura)
                            t.j.m_Figura.m_p.reset();
                        // Standing, or walking a few ticks along x first.
                        for (int i = 0; i < 8 && ritmo > 0.0f && figura; ++i)
                            t.Paso(C3DPoint(30.0f, 0.0f, 0.0f), ritmo);
                        const C3DPoint yo = t.j.Posicion();
                        const C3DPoint frente(std::cos(t.j.m_fRumbo), std::sin(t.j.m_fRumbo), 0.0f);
                        const C3DPoint lateral(-frente.y, frente.x, 0.0f);
                        // From ahead of him, passing 0.4 m in front and `lado` aside at tick n.
                        const C3DPoint meta = yo + frente * 0.4f + lateral * lado;
                        const C3DPoint v = frente * -c.rapidez + C3DPoint(0.0f, 0.0f, c.vz);
                        const C3DPoint inicio =
                            meta - C3DPoint(v.x, v.y, 0.0f) * static_cast<float>(n) + C3DPoint(0, 0, c.z);
                        ApuntarBalon(b, inicio, v, meta, n, 3, true);
                        ASSERT_LT(b.PosicionPrevista(n).DistanciaXY(meta), 0.05f);
                        ASSERT_LE(b.PosicionPrevista(n).z, CJugadorSim::kAlturaContacto);
                        C3DPoint cerca;
                        const int nCerca = b.TickMasCercano(yo, cerca);
                        const bool puesto = t.j.IntentarRemateFigura();
                        if (!figura) {
                            EXPECT_FALSE(puesto);
                            continue;
                        }
                        if (!puesto)
                            continue;
                        CFiguraJugador* f = t.j.Figura();
                        const int registro = f->RegistroActual();
                        ASSERT_EQ(f->TipoActual(), 12);
                        CAnimacionSim* a = t.s.m_pAnimaciones->ObtenerAnimacion(registro);
                        ASSERT_TRUE(a && a->TieneVentana());
                        EXPECT_EQ(a->GetPrimerContacto(), nCerca - 1);
                        EXPECT_EQ(t.j.m_nGolpeFigura, CJugadorSim::kGolpeRecepcion);
                        // A ball at his feet is his only through the record meanwhile.
                        EXPECT_FALSE(PuedeJugarloEn(t, yo + frente * 0.3f + C3DPoint(0.0f, 0.0f, kRadioBalon)));
                        // Taken by the record up to its first contact frame + 1, the ball comes on
                        // its own way and is kept at his feet within his hold radius of the hook.
                        const Recepcion r = SeguirRecepcion(t, registro);
                        EXPECT_EQ(t.j.m_nGolpeFigura, 0) << "the reception is over";
                        ASSERT_GE(r.toma, 0) << "the record takes the ball it was chosen for";
                        EXPECT_LE(r.toma, a->GetPrimerContacto() + 1);
                        EXPECT_TRUE(r.libreHastaSujetar);
                        EXPECT_EQ(t.s.m_aEquipos[0].m_nRecepcionesFigura, 1);
                        if (r.sujeta < 0)
                            continue;
                        EXPECT_GE(r.sujeta, a->GetPrimerContacto());
                        EXPECT_LE(r.sujeta, a->GetUltimoContacto() - 1);
                        EXPECT_LT(r.alGancho, t.j.RadioSujecionTipo(12));
                        EXPECT_EQ(t.s.m_aEquipos[0].m_nCabezazos + t.s.m_aEquipos[0].m_nVoleas, 0);
                        ++recibidos[std::string(c.balon) + (ritmo > 0.0f ? " moving" : " standing")];
                    }
                }
            }
        }
    }
    for (const auto& [caso, veces] : recibidos)
        RecordProperty(caso, veces);
    // Each kind of ball is taken by a record, standing and moving.
    for (const Caso& c : casos)
        for (const char* como : {" standing", " moving"})
            EXPECT_GE(recibidos[std::string(c.balon) + como], 1) << c.balon << como;
}

// A reception chosen while his figure cross-fades into the standing record queued at the end of a
// slide: the fade's end takes the front of the queue off, which is by then the reception record
// the search queued, so that record never plays and the standing record loops on. That is no
// reception: he is not held as if his strike were under way, and a run asked of him carries him
// off. (Held, he stood there for the rest of the match.)
TEST(FiguraJugador, UnaRecepcionQueNoLlegaASuRegistroNoLoDejaQuieto)
{
    int perdidas = 0;
    for (int espera = 14; espera <= 30; ++espera) {
        for (int n = 3; n <= 12; ++n) {
            SCOPED_TRACE(::testing::Message() << "ticks after the slide " << espera << ", ball in " << n);
            JugadorConFigura t;
            // The rendering that cross-fades the records that ask for it (as a match in 3D plays them).
            t.p.control->m_Opciones.m_nRenderizador = 2;
            t.p.control->m_Opciones.m_bInterpolaciones = 1;
            ASSERT_TRUE(t.s.ModoHardwareYOpcion());
            CFiguraJugador* f = t.j.Figura();
            ASSERT_TRUE(f);
            // A slide, the standing record queued after it.
            ASSERT_TRUE(f->PonerAnimacion(317, true, false));
            f->AvanzarAnimacion(false, true);
            ASSERT_EQ(f->RegistroActual(), 317);
            ASSERT_TRUE(f->PonerReposo(false, false));
            for (int i = 0; i < espera; ++i)
                f->AvanzarAnimacion(true, false);
            t.j.m_fXFigura = t.j.m_fX = f->m_Malla.Posicion().x;
            t.j.m_fYFigura = t.j.m_fY = f->m_Malla.Posicion().y;
            t.j.m_fRumboFigura = t.j.m_fRumbo = f->m_fRumbo;
            const int antes = f->RegistroActual();
            // A ball rolling at him, to pass 0.4 m in front of him n ticks on.
            CBalon& b = t.s.m_Balon;
            const C3DPoint yo = t.j.Posicion();
            const C3DPoint frente(std::cos(t.j.m_fRumbo), std::sin(t.j.m_fRumbo), 0.0f);
            const C3DPoint v = frente * -0.4f;
            LanzarDesde(b, yo + frente * 0.4f - v * static_cast<float>(n) + C3DPoint(0.0f, 0.0f, kRadioBalon), v);
            const bool puesto = t.j.IntentarRemateFigura();
            const bool suRegistro = f->TipoActual() == 12;
            if (puesto) {
                // Started: its record is playing.
                ASSERT_TRUE(suRegistro) << "held as a reception in record " << f->RegistroActual();
            }
            if (suRegistro || antes != 0 || f->RegistroActual() != 0)
                continue;
            ++perdidas;
            // The ball taken away; sent 30 m off, he runs.
            LanzarDesde(b, C3DPoint(40.0f, -30.0f, 0.0f), C3DPoint());
            const C3DPoint lejos = yo + C3DPoint(0.0f, 30.0f, 0.0f);
            for (int i = 0; i < 40; ++i)
                t.Paso(lejos, 0.25f);
            const C3DPoint desde = t.j.Posicion();
            for (int i = 0; i < 60; ++i)
                t.Paso(lejos, 0.25f);
            EXPECT_GT(DistanciaSuelo(t.j.Posicion(), desde), 6.0f);
        }
    }
    EXPECT_GE(perdidas, 1) << "no reception was lost to the fade: the case is not met";
    RecordProperty("receptions lost to the fade", perdidas);
}

// Balls coming at a standing or walking player from the front and from either side, rolling or
// bouncing low (0.25 and 0.45 m up where they pass him), looked at tick by tick as they come in:
// for each height and way his figure's reception records take the ball, both feet, inside the
// record's window at its hook; the record is of the kind-12 search's timing and heights.
TEST(FiguraJugador, BalonesRasosYBotandoDeFrenteYDeLadoLosRecibeUnRegistro)
{
    struct Altura {
        const char* nombre;
        float z;  // where the ball passes nearest him (its lowest point)
    };
    const Altura alturas[] = {{"rolling", 0.0f}, {"bouncing 0.25 m", 0.25f}, {"bouncing 0.45 m", 0.45f}};
    std::map<std::string, int> recibidos;
    std::map<std::string, int> pies;  // records of foot A (16) and B (1) that took a ball
    for (const Altura& al : alturas) {
        for (float desde : {0.0f, 60.0f, -60.0f, 90.0f, -90.0f}) {
            for (bool andando : {false, true}) {
                for (float lado : {-0.5f, -0.25f, 0.0f, 0.25f, 0.5f}) {
                    SCOPED_TRACE(::testing::Message() << al.nombre << " from " << desde << " walking " << andando
                                                      << " aside " << lado);
                    JugadorConFigura t;
                    CBalon& b = t.s.m_Balon;
                    for (int i = 0; i < 8 && andando; ++i)
                        t.Paso(C3DPoint(30.0f, 0.0f, 0.0f), 0.15f);
                    const C3DPoint yo = t.j.Posicion();
                    const float rumbo = t.j.m_fRumbo;
                    // The way the ball comes from, `desde` degrees off his facing (positive: his left).
                    const float a = rumbo + desde * 3.14159265f / 180.0f;
                    const C3DPoint viene(std::cos(a), std::sin(a), 0.0f);
                    const C3DPoint cruce(-viene.y, viene.x, 0.0f);
                    // Passing nearest him `lado` across its way, 12 ticks on, at 0.4 m a tick; a bouncing
                    // ball is dropped from above so that it is at its height there.
                    const int n = 12;
                    const float rapidez = 0.4f;
                    const C3DPoint meta = yo + cruce * lado;
                    const C3DPoint inicio = meta + viene * (rapidez * static_cast<float>(n)) +
                                            C3DPoint(0, 0, AlturaDeSalida(al.z, n));
                    const C3DPoint v = viene * -rapidez;
                    LanzarDesde(b, ApuntarBalon(b, inicio, v, C3DPoint(meta.x, meta.y, al.z), n, 4, false), v);
                    ASSERT_LT(b.PosicionPrevista(n).Distancia(meta + C3DPoint(0.0f, 0.0f, al.z)), 0.05f);
                    CFiguraJugador* f = t.j.Figura();
                    int registro = -1;
                    for (int tick = 0; tick < n + 12 && registro < 0; ++tick) {
                        if (t.j.IntentarRemateFigura()) {
                            registro = f->RegistroActual();
                            ASSERT_EQ(f->TipoActual(), 12);
                            C3DPoint cerca;
                            const int nCerca = b.TickMasCercano(yo, cerca);
                            CAnimacionSim* an = t.s.m_pAnimaciones->ObtenerAnimacion(registro);
                            ASSERT_TRUE(an && an->TieneVentana());
                            EXPECT_EQ(an->GetPrimerContacto(), nCerca - 1);
                            break;
                        }
                        b.Move();
                        t.j.MoverFigura();
                        ASSERT_NE(b.m_pPoseedor, &t.j) << "taken only through a record";
                    }
                    if (registro < 0)
                        continue;
                    const Recepcion r = SeguirRecepcion(t, registro);
                    CAnimacionSim* an = t.s.m_pAnimaciones->ObtenerAnimacion(registro);
                    ASSERT_GE(r.toma, 0);
                    EXPECT_LE(r.toma, an->GetPrimerContacto() + 1);
                    EXPECT_TRUE(r.libreHastaSujetar);
                    if (r.sujeta < 0)
                        continue;
                    EXPECT_GE(r.sujeta, an->GetPrimerContacto());
                    EXPECT_LE(r.sujeta, an->GetUltimoContacto() - 1);
                    EXPECT_LT(r.alGancho, t.j.RadioSujecionTipo(12));
                    EXPECT_EQ(t.s.m_aEquipos[0].m_nRecepcionesFigura, 1);
                    std::string clave = std::string(al.nombre) + (desde == 0.0f ? " front" : desde > 0.0f ? " left" : " right");
                    ++recibidos[clave];
                    ++pies[std::to_string(g_aCatalogoAnimaciones[registro].nPies)];
                }
            }
        }
    }
    for (const auto& [caso, veces] : recibidos)
        RecordProperty(caso, veces);
    for (const Altura& al : alturas)
        for (const char* como : {" front", " left", " right"})
            EXPECT_GE(recibidos[std::string(al.nombre) + como], 3) << al.nombre << como;
    EXPECT_GE(pies["16"], 5);
    EXPECT_GE(pies["1"], 5);
}

// The player who chases a loose ball does not take it by his reach as a point (the contact step's
// radius) while his figure's reception record is to meet it; without such a record his reach takes
// it.
TEST(FiguraJugador, ElPerseguidorEsperaASuRegistroDeRecepcion)
{
    for (bool registro : {true, false}) {
        SCOPED_TRACE(registro ? "reception record playing" : "no record");
        JugadorConFigura t;
        CBalon& b = t.s.m_Balon;
        t.j.PonerAccion(28, 150);
        // A ball rolling at him from ahead, passing nearest him in 6 ticks.
        const C3DPoint yo = t.j.Posicion();
        const C3DPoint frente(std::cos(t.j.m_fRumbo), std::sin(t.j.m_fRumbo), 0.0f);
        LanzarDesde(b, yo + frente * 2.4f, frente * -0.4f);
        bool puesto = false;
        for (int i = 0; i < 6 && !puesto && registro; ++i) {
            puesto = t.j.IntentarRemateFigura();
            if (!puesto) {
                b.Move();
                t.j.MoverFigura();
            }
        }
        ASSERT_EQ(puesto, registro);
        if (registro) {
            ASSERT_EQ(t.j.m_nGolpeFigura, CJugadorSim::kGolpeRecepcion);
        }
        // The ball put still behind him within his reach, away from the record's hook.
        b.SoltarPoseedor();
        b.ColocarEn(t.j.Posicion() - frente * (CJugadorSim::kRadioContacto - 0.2f));
        b.PonerBloqueo(0);  // at rest
        t.j.ContactoBalon();
        if (registro)
            EXPECT_NE(b.m_pPoseedor, &t.j);
        else
            EXPECT_EQ(b.m_pPoseedor, &t.j);
    }
}

// Going in on a carrier who comes at him, his figure stays on its feet when the ball is at them (a
// standing tackle record meets it) and slides in when only a slide record reaches it: the tackle
// of the first kind tries the standing records first, the second kind the slides first, each
// falling back on the other (a ball at his toes coming on fast is met by no slide). Out of reach
// of both nothing starts.
TEST(FiguraJugador, ConElBalonASusPiesEntraDePieYMasLejosSeDesliza)
{
    struct Caso {
        float lejos;           // the ball ahead of his foot
        float rapidez;         // the carrier's pace, metres a tick, coming at him
        int directa, lateral;  // the kind each tackle starts, 0 none
    };
    const Caso casos[] = {{0.2f, 0.0f, 12, 20}, {0.2f, 0.22f, 12, 12}, {1.2f, 0.0f, 12, 20},
                          {1.7f, 0.0f, 20, 20}, {2.3f, 0.0f, 0, 20},    {2.8f, 0.0f, 0, 0},
                          {4.0f, 0.0f, 0, 0}};
    for (const Caso& c : casos) {
        for (bool lateral : {false, true}) {
            SCOPED_TRACE(::testing::Message() << c.lejos << " m at " << c.rapidez << ", "
                                              << (lateral ? "second kind" : "first kind"));
            JugadorConFigura t;
            CBalon& b = t.s.m_Balon;
            CJugadorSim& rival = t.s.m_aEquipos[1].m_aJugadores[6];
            rival.m_Figura.m_p.reset();
            rival.m_fRumbo = kPiFiguraJug;
            rival.m_fVelocidad = c.rapidez;
            const C3DPoint pie = t.j.PuntoContacto();
            rival.PonerPosicion(C3DPoint(pie.x + c.lejos + 0.5f, pie.y, 0.0f));
            b.SoltarPoseedor();
            b.ColocarEn(rival.PuntoContacto());
            b.PonerPoseedor(&rival);
            b.PonerUltimoJugador(&rival);
            ASSERT_NEAR(b.m_vPos.DistanciaXY(pie), c.lejos, 0.01f);
            const bool empezada = lateral ? (t.j.EntradaLateral(), t.j.m_nTipoEntrada != 0) : t.j.EntradaDirecta();
            const int tipo = lateral ? c.lateral : c.directa;
            EXPECT_EQ(empezada, tipo != 0);
            EXPECT_EQ(t.j.m_nTipoEntrada, tipo);
            if (tipo != 0) {
                EXPECT_EQ(t.j.m_nRegistroEntradaFigura, t.j.Figura()->RegistroActual()) << "played by a record";
                EXPECT_EQ(t.j.Figura()->TipoActual(), tipo);
                EXPECT_EQ(t.j.m_pRivalActual, &rival);
            }
        }
    }
}

// A tackle by his figure: an opponent carries the ball at a steady pace (coming at him, crossing
// his path from either side, running away from him) and he goes in with a record chosen by the
// search of the kind (a slide or tackle of kind 20; a standing tackle of kind 12); his figure
// plays it and carries him by exactly its displacement, and at the frame after its first contact
// frame (inside its window) the record's hook is by the ball (within the search's 0.5 m of its
// predicted place, the carried ball following its holder a tick late), where the tackle is judged:
// a tackler who out-tackles the carrier wins every one that reaches; the ball leaves the carrier
// (a standing tackler comes away with it at the hook, and never fouls: he does not touch the man);
// where it was won is kept; a foul only with contact, the tackler then the offender. Over the
// table every approach and every pace has slides that reach the ball, and standing tackles reach
// carriers coming at him and standing. A tackler without a figure goes in as before (the kind's
// frame counters); a ball 9 m off is met by no record.
TEST(FiguraJugador, SuEntradaLaJuegaUnRegistroCuyoGanchoLlegaAlBalonEnSuVentana)
{
    struct Enfoque {
        const char* nombre;
        float rumbo;  // the carrier's heading; the tackler faces +x
    };
    const Enfoque enfoques[] = {{"coming at him", kPiFiguraJug},
                                {"crossing from his left", -0.5f * kPiFiguraJug},
                                {"crossing from his right", 0.5f * kPiFiguraJug},
                                {"running away", 0.0f}};
    std::map<std::string, int> llegadas;
    int sinFigura = 0, faltas = 0, ninguna = 0;
    for (int tipo : {20, 12}) {
    for (bool figura : {true, false}) {
        for (const Enfoque& e : enfoques) {
            for (float rapidez : {0.0f, 0.12f, 0.22f}) {
                for (float lejos : {1.2f, 1.8f, 2.4f, 3.0f, 9.0f}) {
                    for (float lado : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) {
                        SCOPED_TRACE(::testing::Message() << "kind " << tipo << " figure " << figura << " " << e.nombre
                                                          << " speed " << rapidez << " ahead " << lejos << " aside " << lado);
                        JugadorConFigura t;
                        CBalon& b = t.s.m_Balon;
                        CJugadorSim& rival = t.s.m_aEquipos[1].m_aJugadores[6];
                        rival.m_Figura.m_p.reset();
                        if (!figura)
                            t.j.m_Figura.m_p.reset();
                        t.j.m_nCualidad9 = 90;  // out-tackles the carrier: a tackle that reaches wins
                        rival.m_nCualidad11 = 10;
                        // His ball `lejos` ahead of the tackler and `lado` aside.
                        rival.m_fRumbo = e.rumbo;
                        rival.m_fVelocidad = rapidez;
                        const C3DPoint frente(std::cos(e.rumbo), std::sin(e.rumbo), 0.0f);
                        rival.PonerPosicion(C3DPoint(lejos, lado, 0.0f) - frente * 0.5f);
                        b.SoltarPoseedor();
                        b.ColocarEn(rival.PuntoContacto());
                        b.PonerPoseedor(&rival);
                        b.PonerUltimoJugador(&rival);
                        if (!t.j.IniciarEntrada(tipo)) {
                            EXPECT_EQ(t.j.m_nTipoEntrada, 0);
                            EXPECT_EQ(t.j.m_nRegistroEntradaFigura, -1);
                            ninguna += lejos > 5.0f ? 1 : 0;
                            continue;
                        }
                        if (!figura) {
                            ++sinFigura;
                            EXPECT_EQ(t.j.m_nRegistroEntradaFigura, -1) << "the frame counters, as before";
                            EXPECT_EQ(t.j.m_nTipoEntrada, tipo);
                            continue;
                        }
                        EXPECT_LT(lejos, 5.0f) << "no record reaches a ball 9 m off";
                        CFiguraJugador* f = t.j.Figura();
                        const int registro = f->RegistroActual();
                        ASSERT_EQ(t.j.m_nRegistroEntradaFigura, registro);
                        ASSERT_EQ(f->TipoActual(), tipo);
                        ASSERT_EQ(t.j.m_nTipoEntrada, tipo);
                        EXPECT_EQ(f->m_bAvisoContacto, 0) << "no contact mark left for a later reception";
                        CAnimacionSim* a = t.s.m_pAnimaciones->ObtenerAnimacion(registro);
                        ASSERT_TRUE(a && a->TieneVentana());
                        const int contacto = a->GetPrimerContacto() + 1;
                        ASSERT_LE(contacto, a->GetUltimoContacto());
                        // Where the ball was to be at that frame when he went in.
                        const C3DPoint previsto = b.PosicionPrevista(contacto);
                        // The drawn figure shows his figure's own record.
                        int tipoVisible = -1, frameVisible = 0;
                        t.j.JugadaVisible(tipoVisible, frameVisible);
                        EXPECT_EQ(tipoVisible, 0);
                        // The tick he went in his figure steps on (as a match's tick does).
                        t.j.m_bMovido = 0;
                        t.j.MoverFigura();
                        int frameGanada = -1;
                        float gancho = -1.0f, ganchoPrevisto = -1.0f;
                        for (int tick = 0; tick < 40 && t.j.m_nTipoEntrada != 0; ++tick) {
                            b.Move();
                            if (b.m_pPoseedor == &rival)
                                rival.PonerPosicion(rival.Posicion() + frente * rapidez);
                            const int frame = f->m_Esq.GetFrameCnt();
                            C3DPoint puntoGancho;
                            if (frame == contacto) {
                                puntoGancho = f->PuntoBalonActual();
                                gancho = puntoGancho.Distancia(b.m_vPos);
                                ganchoPrevisto = puntoGancho.Distancia(previsto);
                            }
                            const bool antes = t.j.m_bEntradaGanada != 0;
                            t.s.m_aPuntosJugada[0].bPuesto = 0;
                            t.j.PasoEntrada();
                            if (!antes && t.j.m_bEntradaGanada) {
                                frameGanada = frame;
                                EXPECT_NE(b.m_pPoseedor, &rival) << "the ball knocked from him";
                                EXPECT_EQ(t.s.m_aPuntosJugada[0].bPuesto, 1) << "where it was won is kept";
                                EXPECT_EQ(t.j.m_bFalta != 0, t.s.m_pImplicado == &t.j);
                                if (!t.j.m_bContacto) {
                                    EXPECT_FALSE(t.j.m_bFalta) << "never a foul without contact";
                                }
                                if (tipo == 12) {
                                    // On his feet he takes the ball at the hook and touches nobody.
                                    EXPECT_EQ(b.m_pPoseedor, &t.j);
                                    EXPECT_TRUE(t.j.m_bBalonRobado);
                                    EXPECT_NEAR(DistanciaSuelo(b.m_vPos, puntoGancho), 0.0f, 1e-3f);
                                    EXPECT_FALSE(t.j.m_bContacto);
                                }
                                if (t.j.m_bFalta && !t.s.m_bFaltaPenalti) {
                                    // The free kick where the record's hook met the ball.
                                    EXPECT_NEAR(b.m_vPuntoSaque.x, puntoGancho.x, 1e-3f);
                                    EXPECT_NEAR(b.m_vPuntoSaque.y, puntoGancho.y, 1e-3f);
                                }
                                faltas += t.j.m_bFalta;
                            }
                            if (t.j.m_nTipoEntrada == 0)
                                break;
                            // Each tick he stands where the record's displacement takes him.
                            const C3DPoint esperado = f->DesplazamientoEnFotograma(registro, f->m_Esq.GetFrameCnt());
                            t.j.m_bMovido = 0;
                            t.j.MoverFigura();
                            ASSERT_EQ(f->RegistroActual(), registro) << tick;
                            EXPECT_NEAR(t.j.m_fX, esperado.x, 1e-3f) << tick;
                            EXPECT_NEAR(t.j.m_fY, esperado.y, 1e-3f) << tick;
                        }
                        EXPECT_EQ(t.j.m_nTipoEntrada, 0) << "the record played out";
                        EXPECT_EQ(t.j.m_nRegistroEntradaFigura, -1);
                        ASSERT_GE(gancho, 0.0f) << "the contact frame was played";
                        EXPECT_LT(gancho, 0.5f + rapidez + 0.01f);
                        // The search met the ball's place the frame after the first contact frame.
                        EXPECT_LT(ganchoPrevisto, 0.5f + 1e-3f);
                        EXPECT_EQ(frameGanada, gancho < 1.3f ? contacto : -1);
                        if (frameGanada > 0) {
                            const std::string k = std::to_string(tipo) + " ";
                            ++llegadas[k + e.nombre];
                            ++llegadas[k + "speed " + std::to_string(rapidez)];
                        }
                    }
                }
            }
        }
    }
    }
    for (const auto& [caso, veces] : llegadas)
        RecordProperty("kind " + caso + " reached", veces);
    for (const Enfoque& e : enfoques)
        EXPECT_GE(llegadas[std::string("20 ") + e.nombre], 3) << e.nombre;
    for (float rapidez : {0.0f, 0.12f, 0.22f})
        EXPECT_GE(llegadas["20 speed " + std::to_string(rapidez)], 3) << rapidez;
    // Standing, he meets a carrier coming at him and one standing still.
    EXPECT_GE(llegadas["12 coming at him"], 3);
    EXPECT_GE(llegadas["12 speed " + std::to_string(0.0f)], 3);
    EXPECT_GT(faltas, 0) << "some of those are fouls";
    EXPECT_GT(sinFigura, 0);
    EXPECT_GT(ninguna, 0);
}

// A standing tackle's search at its first heading says whether another heading could find a
// record: when it says none could, no heading round him finds one (every 10 degrees), the carrier
// ahead of him or aside, near or far, standing or running; where the ball is loose the search
// never says so. Over the table both answers come.
TEST(FiguraJugador, SuEntradaDePieNoBuscaOtrosRumbosDondeNingunoLlega)
{
    const float rumbos[] = {kPiFiguraJug, -0.5f * kPiFiguraJug, 0.5f * kPiFiguraJug, 0.0f};
    int cerradas = 0, abiertas = 0;
    for (bool suelto : {false, true}) {
        for (const float rumbo : rumbos) {
            for (float rapidez : {0.0f, 0.12f, 0.22f}) {
                for (float lejos : {0.6f, 0.9f, 1.2f, 1.8f, 3.0f}) {
                    for (float lado : {-1.0f, 0.0f, 0.5f}) {
                        SCOPED_TRACE(::testing::Message() << "loose " << suelto << " heading " << rumbo << " speed "
                                                          << rapidez << " ahead " << lejos << " aside " << lado);
                        JugadorConFigura t;
                        CBalon& b = t.s.m_Balon;
                        CJugadorSim& rival = t.s.m_aEquipos[1].m_aJugadores[6];
                        rival.m_Figura.m_p.reset();
                        rival.m_fRumbo = rumbo;
                        rival.m_fVelocidad = rapidez;
                        const C3DPoint frente(std::cos(rumbo), std::sin(rumbo), 0.0f);
                        rival.PonerPosicion(C3DPoint(lejos, lado, 0.0f) - frente * 0.5f);
                        b.SoltarPoseedor();
                        b.ColocarEn(rival.PuntoContacto());
                        if (!suelto) {
                            b.PonerPoseedor(&rival);
                            b.PonerUltimoJugador(&rival);
                        }
                        CFiguraJugador* f = t.j.Figura();
                        ASSERT_NE(f, nullptr);
                        f->m_pJugador = &t.j;
                        f->m_bSinDesplazamiento = 1;
                        const float hacia = std::atan2(b.m_vPos.y - t.j.m_fY, b.m_vPos.x - t.j.m_fX);
                        f->PonerOrientacion(hacia);
                        bool otroRumbo = false;
                        if (f->ElegirRecepcion(true, &otroRumbo))
                            continue;
                        if (otroRumbo || suelto) {
                            EXPECT_TRUE(otroRumbo) << "a loose ball's way may change with the search";
                            ++abiertas;
                            continue;
                        }
                        ++cerradas;
                        for (int g = 1; g < 36; ++g) {
                            f->PonerOrientacion(hacia + static_cast<float>(g) * kPiFiguraJug / 18.0f);
                            EXPECT_FALSE(f->ElegirRecepcion(true)) << "turned " << g * 10 << " degrees";
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(cerradas, 0);
    EXPECT_GT(abiertas, 0);
}

// A tackle's reach (a slide's, a standing tackle's) is measured from the record's hook at its
// contact frame, not from the point a step ahead of the tackler: with the ball 1.2 m from the hook on the far side from that point the
// tackle wins it; 1.2 m from that point on the far side from the hook it does not.
TEST(FiguraJugador, SuEntradaSeMideDesdeElGanchoDeSuRegistro)
{
    for (int tipo : {20, 12}) {
        for (bool junto : {true, false}) {
            SCOPED_TRACE(::testing::Message() << "kind " << tipo << (junto ? " by the hook" : " by the point"));
            JugadorConFigura t;
            CBalon& b = t.s.m_Balon;
            CJugadorSim& rival = t.RivalParaEntrada(tipo, 0.1f);
            t.j.m_nCualidad9 = 90;
            rival.m_nCualidad11 = 10;
            ASSERT_TRUE(t.j.IniciarEntrada(tipo));
            CFiguraJugador* f = t.j.Figura();
            ASSERT_EQ(t.j.m_nRegistroEntradaFigura, f->RegistroActual());
            CAnimacionSim* a = t.s.m_pAnimaciones->ObtenerAnimacion(f->RegistroActual());
            ASSERT_NE(a, nullptr);
            const int contacto = a->GetPrimerContacto() + 1;
            t.j.m_bMovido = 0;
            t.j.MoverFigura();
            bool jugado = false;
            for (int tick = 0; tick < 40 && t.j.m_nTipoEntrada != 0 && !jugado; ++tick) {
                b.Move();
                if (f->m_Esq.GetFrameCnt() == contacto) {
                    const C3DPoint gancho = f->PuntoBalonActual(), punto = t.j.PuntoContacto();
                    C3DPoint lejos(gancho.x - punto.x, gancho.y - punto.y, 0.0f);
                    const float l = lejos.ModuloXY();
                    ASSERT_GT(l, 0.15f) << "the hook and the point apart";
                    lejos = lejos * (1.2f / l);
                    b.ColocarEn(junto ? gancho + lejos : C3DPoint(punto.x - lejos.x, punto.y - lejos.y, 0.0f));
                    ASSERT_EQ(b.m_pPoseedor, &rival);
                    t.j.PasoEntrada();
                    EXPECT_EQ(t.j.m_bEntradaGanada != 0, junto);
                    EXPECT_EQ(b.m_pPoseedor != &rival, junto);
                    jugado = true;
                    break;
                }
                t.j.PasoEntrada();
                t.j.m_bMovido = 0;
                t.j.MoverFigura();
            }
            EXPECT_TRUE(jugado) << "the contact frame was played";
        }
    }
}

// A tackle his figure plays is its record's stoppage step: the figure's own step (called as any
// figure's is, through the figure) judges the tackle at the contact frame, and a whole tick of his
// judges it at the frame the record stood at when the tick began (his decisions, ball contact and
// separation first, then the figure's step, then the figure steps on a frame), so that the search's
// aim (the ball's place first contact frame + 1 ticks from the decision) is where it is judged.
TEST(FiguraJugador, SuEntradaEsElPasoDeParadaDeLaFiguraEnElFotogramaDelTick)
{
    for (int tipo : {20, 12}) {
        for (bool porFigura : {true, false}) {
            SCOPED_TRACE(::testing::Message() << "kind " << tipo << (porFigura ? ", the figure's step" : ", his tick"));
            JugadorConFigura t;
            CBalon& b = t.s.m_Balon;
            CJugadorSim& rival = t.RivalParaEntrada(tipo, 0.0f);
            t.j.m_nCualidad9 = 90;  // out-tackles the carrier: a tackle that reaches wins
            rival.m_nCualidad11 = 10;
            ASSERT_TRUE(t.j.IniciarEntrada(tipo));
            CFiguraJugador* f = t.j.Figura();
            const int registro = f->RegistroActual();
            ASSERT_EQ(t.j.m_nRegistroEntradaFigura, registro);
            CAnimacionSim* a = t.s.m_pAnimaciones->ObtenerAnimacion(registro);
            ASSERT_NE(a, nullptr);
            const int contacto = a->GetPrimerContacto() + 1;
            t.j.m_bMovido = 0;
            t.j.MoverFigura();
            int frameJuzgada = -1;
            for (int tick = 0; tick < 40 && t.j.m_nTipoEntrada != 0 && frameJuzgada < 0; ++tick) {
                b.Move();
                const int frame = f->m_Esq.GetFrameCnt();
                if (porFigura && frame == contacto) {
                    CHumanoSim& humano = *f;
                    humano.PasoParada();
                    EXPECT_TRUE(t.j.m_bEntradaGanada) << "the figure's stoppage step judged it";
                    EXPECT_NE(b.m_pPoseedor, &rival);
                    EXPECT_EQ(t.j.m_nFrameEntrada, contacto);
                    frameJuzgada = frame;
                    break;
                }
                t.j.m_bMovido = 0;
                t.j.Mover();
                if (t.j.m_bEntradaGanada) {
                    frameJuzgada = frame;
                    EXPECT_EQ(f->m_Esq.GetFrameCnt(), frame + 1) << "the figure stepped on after the step";
                }
            }
            EXPECT_EQ(frameJuzgada, contacto);
        }
    }
}

// While his figure plays his tackle he may act (decide again, play the ball) only where the record
// may be broken off: a standing tackle inside its contact window from its first contact frame + 2
// while its ball point is on the ground, a slide only after its last contact frame and only when
// its record may be interrupted at all (the game's slide records may not). A tackle on the frame
// counters holds him to its end.
TEST(FiguraJugador, SuEntradaLeDejaActuarDondeSuRegistroSePuedeCortar)
{
    struct Caso {
        int tipo;
        int interrumpible;  // the slide record's flag as loaded (-1: as the catalogue gives it)
        bool porFigura;
    };
    for (const Caso k : {Caso{12, -1, true}, Caso{20, -1, true}, Caso{20, 1, true}, Caso{20, 1, false}}) {
        SCOPED_TRACE(::testing::Message() << "kind " << k.tipo << " flag " << k.interrumpible
                                          << (k.porFigura ? "" : ", on the frame counters"));
        JugadorConFigura t;
        CBalon& b = t.s.m_Balon;
        t.RivalParaEntrada(k.tipo, 0.0f);
        // His slide's record as loaded: the game's are not interruptible; one that is.
        CAnimacionSim* deslizar = t.s.m_pAnimaciones->ObtenerAnimacion(CJugadorSim::kPrimerDeslizamiento);
        ASSERT_NE(deslizar, nullptr);
        EXPECT_EQ(deslizar->m_Cola.bInterrumpible, 0);
        if (!k.porFigura)
            t.j.m_Figura.m_p.reset();
        ASSERT_TRUE(t.j.IniciarEntrada(k.tipo));
        if (!k.porFigura) {
            for (int tick = 0; tick < 60 && t.j.m_nTipoEntrada != 0; ++tick) {
                EXPECT_FALSE(t.j.PuedeActuar()) << "frame " << t.j.m_nFrameEntrada;
                b.Move();
                t.j.m_bMovido = 0;
                t.j.Mover();
            }
            EXPECT_EQ(t.j.m_nTipoEntrada, 0) << "the tackle played out";
            continue;
        }
        CFiguraJugador* f = t.j.Figura();
        const int registro = f->RegistroActual();
        CAnimacionSim* a = t.s.m_pAnimaciones->ObtenerAnimacion(registro);
        ASSERT_NE(a, nullptr);
        if (k.interrumpible >= 0)
            a->m_Cola.bInterrumpible = static_cast<uint8_t>(k.interrumpible);
        const int primero = a->GetPrimerContacto(), ultimo = a->GetUltimoContacto();
        ASSERT_LT(primero + 2, ultimo);
        ASSERT_LT(ultimo + 1, a->GetNumFrames());
        // Frame by frame (his figure's steps alone, the tackle judged at its contact frame).
        std::map<int, bool> libre;
        t.j.m_bMovido = 0;
        t.j.MoverFigura();
        for (int tick = 0; tick < 60 && f->RegistroActual() == registro && t.j.m_nTipoEntrada != 0; ++tick) {
            const int frame = f->m_Esq.GetFrameCnt();
            bool esperado = false;
            if (k.tipo == 12) {
                // The standing tackle's foot is on the ground through its window.
                if (frame >= primero && frame <= ultimo) {
                    EXPECT_LE(f->PuntoBalonActual().z, 0.12f) << "frame " << frame;
                }
                esperado = frame >= primero + 2 && frame <= ultimo;
            } else {
                esperado = k.interrumpible == 1 && frame > ultimo;
            }
            libre[frame] = t.j.PuedeActuar();
            EXPECT_EQ(libre[frame], esperado) << "frame " << frame;
            b.Move();
            t.j.m_bMovido = 0;
            t.j.MoverFigura();
        }
        // Either side of each bound was seen.
        for (const int frame : {primero + 1, primero + 2, ultimo, ultimo + 1})
            EXPECT_EQ(libre.count(frame), 1u) << "frame " << frame;
    }
}

// Whatever record his figure plays, it may be broken off only at the frames its kind gives: a
// kind-12 record inside its contact window from its first contact frame + 2 (its ball point on the
// ground), kinds 19 and 20 after their last contact frame, kinds 11, 41 and 42 from their last
// contact frame + 4, a dive (16) outside its window past its first contact frame + 13 (the top of
// his figure 0.7 m up), a kind-14 record never, any other at every frame; and never where the
// record, or the last one queued behind it, may not be interrupted. Without a figure nothing holds
// him.
TEST(FiguraJugador, SuRegistroSePuedeCortarDondeSuTipoLoDeja)
{
    enum Desde { kSiempre, kNunca, kTrasUltimo, kUltimoMas4, kVentanaPrimeroMas2, kFueraPrimeroMas14 };
    struct Caso {
        int tipo;
        Desde desde;
    };
    const Caso casos[] = {
        {0, kSiempre},     {5, kSiempre},     {14, kNunca},      {19, kTrasUltimo},         {20, kTrasUltimo},
        {12, kVentanaPrimeroMas2}, {16, kFueraPrimeroMas14}, {11, kUltimoMas4}, {41, kUltimoMas4}, {42, kUltimoMas4},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.tipo);
        JugadorConFigura t;
        CFiguraJugador* f = t.j.Figura();
        ASSERT_NE(f, nullptr);
        // The kind's first record with its contact window inside its frames, made one that may be
        // interrupted (the game's saves and slides may never be): its kind alone holds him.
        int registro = -1;
        CAnimacionSim* a = nullptr;
        const SCatalogoAnimaciones catalogo = CatalogoAnimaciones();
        for (int r = 0; r < catalogo.nNum && registro < 0; ++r) {
            a = catalogo.pRegistros[r].nTipo == c.tipo ? t.s.m_pAnimaciones->ObtenerAnimacion(r) : nullptr;
            if (!a)
                continue;
            // A frame after its window, for the kinds whose bounds lie there (the game's dives and
            // its records of kinds 11, 41 and 42 end before their bounds: they hold him to their
            // end).
            const bool tras = c.desde == kUltimoMas4 || c.desde == kFueraPrimeroMas14 ||
                              a->GetUltimoContacto() + 1 < a->GetNumFrames();
            if (c.desde <= kNunca || (a->TieneVentana() && a->GetPrimerContacto() >= 1 && tras))
                registro = r;
        }
        ASSERT_GE(registro, 0);
        a->m_Cola.bInterrumpible = 1;
        ASSERT_TRUE(f->PonerAnimacion(registro, true, false));
        f->AvanzarAnimacion(false, true);
        ASSERT_EQ(f->RegistroActual(), registro);
        ASSERT_EQ(f->TipoActual(), c.tipo);
        const int primero = a->GetPrimerContacto(), ultimo = a->GetUltimoContacto();
        // The frames either side of the kind's bounds, and whether each frees him.
        std::vector<std::pair<int, bool>> bordes;
        switch (c.desde) {
        case kSiempre: bordes = {{0, true}}; break;
        case kNunca: break;
        case kTrasUltimo: bordes = {{ultimo, false}, {ultimo + 1, true}}; break;
        case kUltimoMas4: bordes = {{ultimo + 3, false}, {ultimo + 4, true}}; break;
        case kVentanaPrimeroMas2:
            bordes = {{primero + 1, false}, {primero + 2, true}, {ultimo, true}, {ultimo + 1, false}};
            break;
        case kFueraPrimeroMas14:
            bordes = {{std::max(primero + 13, ultimo), false}, {std::max(primero + 14, ultimo + 1), true}};
            break;
        }
        for (int k = 0; k < a->GetNumFrames(); ++k) {
            f->m_Esq.SetFrameCnt(k);
            const bool enVentana = a->TieneVentana() && k >= primero && k <= ultimo;
            bool esperado = c.desde == kSiempre;
            if (c.desde == kTrasUltimo)
                esperado = k >= ultimo + 1;
            else if (c.desde == kUltimoMas4)
                esperado = k >= ultimo + 4;
            else if (c.desde == kVentanaPrimeroMas2)
                esperado = enVentana && k >= primero + 2 && f->PuntoBalonActual().z <= 0.12f;
            else if (c.desde == kFueraPrimeroMas14)
                esperado = !enVentana && k >= primero + 14 && f->AlturaMaxima() >= 0.7f;
            EXPECT_EQ(t.j.RegistroInterrumpible(), esperado) << "frame " << k << " of " << primero << ".." << ultimo;
        }
        // At the bounds the frame alone decides: where it frees him his record's ball point is on
        // the ground (kind 12) or his figure upright (kind 16). (The counter is set past the end of
        // a record too short to reach its bound.)
        for (const auto& [k, libre] : bordes) {
            f->m_Esq.SetFrameCnt(k);
            if (libre && c.desde == kVentanaPrimeroMas2) {
                ASSERT_LE(f->PuntoBalonActual().z, 0.12f) << "frame " << k;
            }
            if (libre && c.desde == kFueraPrimeroMas14) {
                ASSERT_GE(f->AlturaMaxima(), 0.7f) << "frame " << k;
            }
            EXPECT_EQ(t.j.RegistroInterrumpible(), libre) << "frame " << k;
        }
        if (c.desde == kNunca)
            continue;
        // A frame that frees him does not when the last record queued behind it may not be cut,
        // or when the record itself may not.
        f->m_Esq.SetFrameCnt(bordes[bordes.size() > 1 ? 1 : 0].first);
        ASSERT_TRUE(t.j.RegistroInterrumpible());
        const int cola = g_RangosAnimacion[c.tipo == 20 ? 19 : 20].primero;
        ASSERT_TRUE(f->EncolarAnimacion(cola, 0.0f, 0, 0, false));
        ColaInfo* ultima = f->m_Esq.EditLast();
        ASSERT_NE(ultima, nullptr);
        ultima->bInterrumpible = 0;
        EXPECT_FALSE(t.j.RegistroInterrumpible()) << "the last record queued may not be cut";
        ultima->bInterrumpible = 1;
        ASSERT_EQ(f->RegistroActual(), registro);
        ASSERT_TRUE(t.j.RegistroInterrumpible());
        a->m_Cola.bInterrumpible = 0;
        EXPECT_FALSE(t.j.RegistroInterrumpible()) << "the record may not be cut";
        a->m_Cola.bInterrumpible = 1;
        // Without a figure nothing of it holds him.
        t.j.m_Figura.m_p.reset();
        EXPECT_TRUE(t.j.RegistroInterrumpible());
    }
}

// The goalkeeper's saves (a dive, a parry, a ball met low or controlled: kinds 16, 19 and 20) hold
// him by their frames as they hold anybody: the catalogue never lets them be broken off, so he is
// held at every frame of every such record, and made so that they may be, he is freed at the very
// frame his kind gives (19 and 20 after their last contact frame) and no sooner. Played as his
// tackle the record holds him as any tackle's does, and his own test holds him on top.
TEST(FiguraJugador, ElPorteroEnSuParadaEsperaComoCualquiera)
{
    for (const int tipo : {16, 19, 20}) {
        SCOPED_TRACE(::testing::Message() << "kind " << tipo);
        JugadorConFigura t;
        CJugadorSim& portero = t.s.m_aEquipos[0].m_aJugadores[0];
        ASSERT_TRUE(portero.EsPortero());
        CFiguraJugador* f = portero.Figura();
        ASSERT_NE(f, nullptr);
        int vistos = 0;
        for (int registro = g_RangosAnimacion[tipo].primero; registro <= g_RangosAnimacion[tipo].ultimo; ++registro) {
            CAnimacionSim* a = t.s.m_pAnimaciones->ObtenerAnimacion(registro);
            if (!a)
                continue;
            ASSERT_TRUE(f->PonerAnimacion(registro, true, false));
            f->AvanzarAnimacion(false, true);
            ASSERT_EQ(f->RegistroActual(), registro);
            for (int k = 0; k < a->GetNumFrames(); ++k) {
                f->m_Esq.SetFrameCnt(k);
                EXPECT_FALSE(portero.PuedeActuar()) << "record " << registro << ", frame " << k;
            }
            ++vistos;
        }
        EXPECT_GT(vistos, 0);
        const int registro = g_RangosAnimacion[tipo].primero + 1;
        CAnimacionSim* a = t.s.m_pAnimaciones->ObtenerAnimacion(registro);
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->TieneVentana());
        ASSERT_TRUE(f->PonerAnimacion(registro, true, false));
        f->AvanzarAnimacion(false, true);
        a->m_Cola.bInterrumpible = 1;
        const int ultimo = a->GetUltimoContacto();
        if (tipo != 16) {
            ASSERT_LT(ultimo + 1, a->GetNumFrames());
            f->m_Esq.SetFrameCnt(ultimo);
            EXPECT_FALSE(portero.PuedeActuar()) << "at his last contact frame";
            f->m_Esq.SetFrameCnt(ultimo + 1);
            EXPECT_TRUE(portero.PuedeActuar()) << "past his last contact frame";
        } else {
            // A dive's bound (past its first contact frame + 13, upright) lies beyond its frames.
            for (int k = 0; k < a->GetNumFrames(); ++k) {
                f->m_Esq.SetFrameCnt(k);
                EXPECT_FALSE(portero.PuedeActuar()) << "frame " << k;
            }
            f->m_Esq.SetFrameCnt(ultimo + 1);
        }
        const bool libre = portero.PuedeActuar();
        portero.m_nTipoEntrada = tipo == 20 ? 20 : 16;
        portero.m_nRegistroEntradaFigura = registro;
        EXPECT_EQ(portero.PuedeActuar(), libre) << "his tackle's record judged as the same record";
        a->m_Cola.bInterrumpible = 0;
        EXPECT_FALSE(portero.PuedeActuar()) << "his tackle's record holds him";
        a->m_Cola.bInterrumpible = 1;
        portero.m_nTipoEntrada = 0;
        portero.m_nRegistroEntradaFigura = -1;
        portero.m_nFramePase = 1;
        EXPECT_FALSE(portero.PuedeActuar()) << "his own test still holds him";
        a->m_Cola.bInterrumpible = 0;
    }
}

// A standing tackle that won the ball lets him decide again where he may act: at the first frame
// of his record's window that frees him his play with the ball sends him on with it; at the frames
// before it and after the window his decisions wait (only the tackle's own step runs).
TEST(FiguraJugador, SuEntradaDePieGanadaDecideDondeSuRegistroLeDeja)
{
    JugadorConFigura t;
    CBalon& b = t.s.m_Balon;
    CJugadorSim& rival = t.RivalParaEntrada(12, 0.0f);
    t.j.m_nCualidad9 = 90;  // out-tackles the carrier: a tackle that reaches wins
    rival.m_nCualidad11 = 10;
    ASSERT_TRUE(t.j.IniciarEntrada(12));
    CFiguraJugador* f = t.j.Figura();
    const int registro = f->RegistroActual();
    const CAnimacionSim* a = t.s.m_pAnimaciones->ObtenerAnimacion(registro);
    ASSERT_NE(a, nullptr);
    const int primero = a->GetPrimerContacto(), ultimo = a->GetUltimoContacto();
    t.j.m_bMovido = 0;
    t.j.MoverFigura();
    // A destination nobody would give him: what a tick of his leaves there tells whether he decided.
    const C3DPoint marca(-50.0f, -50.0f, 0.0f);
    int decidido = -1;
    for (int tick = 0; tick < 40 && t.j.m_nTipoEntrada != 0; ++tick) {
        const int frame = f->m_Esq.GetFrameCnt();
        const bool libre = t.j.PuedeActuar();
        t.j.m_vDestino = marca;
        b.Move();
        t.j.m_bMovido = 0;
        t.j.Mover();
        if (!libre) {
            EXPECT_EQ(t.j.m_vDestino, marca) << "frame " << frame;
        } else if (frame == primero + 2) {
            EXPECT_EQ(b.m_pPoseedor, &t.j);
            EXPECT_NE(t.j.m_vDestino, marca) << "his play with the ball";
            decidido = frame;
        }
        if (frame == ultimo + 1) {
            EXPECT_FALSE(libre);
        }
    }
    EXPECT_EQ(decidido, primero + 2);
}

// The goalkeeper who moves as his figure goes down at a carrier's feet with a dive record chosen
// by the dive search: his figure plays it from its first frame and carries him by its
// displacement, and at the frame after its first contact frame the record's hook is by the ball
// (within the search's 0.5 m of its predicted place), where the tackle is judged: reaching it, he
// takes the ball and always brings the carrier down; at the record's last frame he holds it in his
// hands (record 79), and without it he gets up (record 4). A goalkeeper who does not move as his
// figure dives on the frame counters as before; out of his area no dive record is his.
TEST(FiguraJugador, ElPorteroSeLanzaALosPiesDelRivalConUnRegistro)
{
    struct Enfoque {
        const char* nombre;
        float dx, dy;  // the carrier's way, dx towards the keeper's goal
    };
    const Enfoque enfoques[] = {{"standing", 0.0f, 0.0f},
                                {"coming at him", -1.0f, 0.0f},
                                {"crossing", 0.0f, 1.0f},
                                {"crossing the other way", 0.0f, -1.0f}};
    int llegadas = 0, registros = 0, contadores = 0, fuera = 0;
    std::map<std::string, int> porEnfoque;
    for (int modo = 0; modo < 3; ++modo) {
        // 0: as his figure in his area; 1: on the frame counters; 2: as his figure, 25 m out.
        for (const Enfoque& e : enfoques) {
            for (float rapidez : {0.0f, 0.1f, 0.2f}) {
                if ((rapidez == 0.0f) != (e.dx == 0.0f && e.dy == 0.0f))
                    continue;
                for (float lejos : {1.0f, 1.5f, 2.0f, 3.0f}) {
                    for (float lado : {-1.0f, 0.0f, 1.0f}) {
                        SCOPED_TRACE(::testing::Message() << "mode " << modo << " " << e.nombre << " speed " << rapidez
                                                          << " ahead " << lejos << " aside " << lado);
                        CPartidoPrueba p;
                        CSimulador& s = *p.sim;
                        s.m_nPeriodo = 0;
                        s.m_nEstado = CSimulador::kJuego;
                        for (int l = 0; l < 2; ++l) {
                            CEquipoSim& eq = s.m_aEquipos[l];
                            for (int i = 0; i < eq.m_nNumJugadores; ++i)
                                eq.m_aJugadores[i].PonerPosicion(C3DPoint(-15.0f + 3.0f * i, 30.0f - 4.0f * l, 0.0f));
                        }
                        CJugadorSim& k = s.m_aEquipos[0].m_aJugadores[0];
                        CJugadorSim& rival = s.m_aEquipos[1].m_aJugadores[9];
                        rival.m_Figura.m_p.reset();
                        CBalon& b = s.m_Balon;
                        const C3DPoint g = k.PropiaPorteria();
                        const float sentido = g.x < 0.0f ? 1.0f : -1.0f;
                        const C3DPoint yo(g.x + (modo == 2 ? 25.0f : 7.0f) * sentido, 0.0f, 0.0f);
                        k.PonerPosicion(yo);
                        k.m_fRumbo = sentido > 0.0f ? 0.0f : kPiFiguraJug;
                        k.m_bPorteroPorFigura = modo == 1 ? 0 : 1;
                        k.m_nCualidad9 = 90;  // out-tackles the carrier: a dive that reaches wins
                        rival.m_nCualidad11 = 10;
                        k.MoverFigura();
                        // The carrier's ball `lejos` in front of the keeper and `lado` aside.
                        const C3DPoint via(e.dx * sentido, e.dy, 0.0f);
                        rival.m_fRumbo = rapidez > 0.0f ? std::atan2(via.y, via.x) : (sentido > 0.0f ? kPiFiguraJug : 0.0f);
                        rival.m_fVelocidad = rapidez;
                        const C3DPoint frente(std::cos(rival.m_fRumbo), std::sin(rival.m_fRumbo), 0.0f);
                        rival.PonerPosicion(yo + C3DPoint(lejos * sentido, lado, 0.0f) - frente * 0.5f);
                        b.SoltarPoseedor();
                        b.ColocarEn(rival.PuntoContacto());
                        b.PonerPoseedor(&rival);
                        b.PonerUltimoJugador(&rival);
                        if (!k.EntradaDirecta()) {
                            EXPECT_EQ(k.m_nTipoEntrada, 0);
                            fuera += modo == 2 ? 1 : 0;
                            continue;
                        }
                        ASSERT_EQ(k.m_nTipoEntrada, 16);
                        if (modo == 1) {
                            ++contadores;
                            EXPECT_EQ(k.m_nRegistroEntradaFigura, -1) << "the frame counters, as before";
                            continue;
                        }
                        EXPECT_NE(modo, 2) << "no dive record out of his area";
                        ++registros;
                        CFiguraJugador* f = k.Figura();
                        const int registro = f->RegistroActual();
                        ASSERT_EQ(k.m_nRegistroEntradaFigura, registro);
                        ASSERT_EQ(f->TipoActual(), 16);
                        CAnimacionSim* a = s.m_pAnimaciones->ObtenerAnimacion(registro);
                        ASSERT_TRUE(a && a->TieneVentana());
                        const int contacto = a->GetPrimerContacto() + 1;
                        const C3DPoint previsto = b.PosicionPrevista(contacto);
                        k.m_bMovido = 0;
                        k.MoverFigura();
                        float gancho = -1.0f, ganchoPrevisto = -1.0f;
                        int frameGanada = -1;
                        for (int tick = 0; tick < 60 && k.m_nTipoEntrada != 0; ++tick) {
                            b.Move();
                            if (b.m_pPoseedor == &rival)
                                rival.PonerPosicion(rival.Posicion() + frente * rapidez);
                            const int frame = f->m_Esq.GetFrameCnt();
                            if (frame == contacto) {
                                gancho = f->PuntoBalonActual().Distancia(b.m_vPos);
                                ganchoPrevisto = f->PuntoBalonActual().Distancia(previsto);
                            }
                            const bool antes = k.m_bEntradaGanada != 0;
                            k.PasoEntrada();
                            if (!antes && k.m_bEntradaGanada) {
                                frameGanada = frame;
                                EXPECT_EQ(b.m_pPoseedor, &k) << "he takes the ball";
                                EXPECT_TRUE(k.m_bContacto) << "a goalkeeper's dive always meets the man";
                                EXPECT_EQ(rival.m_nTipoAnimacion, CJugadorSim::kTipoCaida) << "and brings him down";
                            }
                            if (k.m_nTipoEntrada == 0)
                                break;
                            const C3DPoint esperado = f->DesplazamientoEnFotograma(registro, f->m_Esq.GetFrameCnt());
                            k.m_bMovido = 0;
                            k.MoverFigura();
                            ASSERT_EQ(f->RegistroActual(), registro) << tick;
                            EXPECT_NEAR(k.m_fX, esperado.x, 1e-3f) << tick;
                            EXPECT_NEAR(k.m_fY, esperado.y, 1e-3f) << tick;
                        }
                        EXPECT_EQ(k.m_nTipoEntrada, 0) << "the record played out";
                        ASSERT_GE(gancho, 0.0f) << "the contact frame was played";
                        EXPECT_LT(ganchoPrevisto, 0.5f + 1e-3f);
                        EXPECT_EQ(frameGanada, gancho < 1.3f ? contacto : -1);
                        // The record that follows plays from his figure's next step.
                        k.m_bMovido = 0;
                        k.MoverFigura();
                        if (b.m_pPoseedor == &k) {
                            ++llegadas;
                            ++porEnfoque[e.nombre];
                            EXPECT_TRUE(b.m_bEnManos) << "in his hands at the dive's end";
                            EXPECT_EQ(f->RegistroActual(), 79);
                        } else {
                            EXPECT_EQ(f->RegistroActual(), 4) << "he gets up";
                        }
                    }
                }
            }
        }
    }
    for (const auto& [caso, veces] : porEnfoque)
        RecordProperty(caso, veces);
    EXPECT_GE(llegadas, 5);
    EXPECT_GE(porEnfoque["coming at him"], 1);
    EXPECT_GT(registros, 0);
    EXPECT_GT(contadores, 0);
    EXPECT_GT(fuera, 0);
}

// A carrier who moves as his figure: where the ball is predicted to be ten ticks on is where his
// figure takes it (its records' pace, not the speed he asks for: a jog's record carries him
// 0.12 m a tick when he wants 0.17).
// The ball he holds through his figure's contact frames: it stays with him (held to the last of
// those frames, his the last touch) while it lies less than his hold radius (1.3 m, 2 m for the
// user's player) from where his record has it and less than 0.4 m above that place; else it escapes
// him, loose on its own way and credited to the one he had it from. A pass record holds it from its
// first contact frame (one before the frame its contact starts from), not in its run-up; a looping
// dribble in every frame, its frame counted round its length. Off open play (a penalty apart) and
// for the restart taker it stays wherever it is.
TEST(FiguraJugador, ElBalonQueLlevaSeLeQuedaDentroDeSuRadioYSinoSeLeEscapa)
{
    constexpr int kRegRegate = 17;  // dribble at a jog (kind 1), looping, contact in every frame
    constexpr int kRegPase = 103;   // pass at a stand (kind 11), contact from frame first to last
    constexpr int kVuelta = -1;     // the dribble's frame counter a lap and three frames on
    constexpr int kAntesVentana = -2, kPrimerContacto = -3;
    struct Caso {
        const char* nombre;
        int registro, fotograma;
        C3DPoint desvio;
        bool usuario;
        bool queda;
    };
    const Caso casos[] = {
        {"at the foot", kRegRegate, 3, C3DPoint(0.0f, 0.0f, 0.0f), false, true},
        {"1.29 m off", kRegRegate, 3, C3DPoint(1.29f, 0.0f, 0.0f), false, true},
        {"1.31 m off", kRegRegate, 3, C3DPoint(0.0f, 1.31f, 0.0f), false, false},
        {"0.39 m above", kRegRegate, 3, C3DPoint(0.0f, 0.0f, 0.39f), false, true},
        {"0.41 m above", kRegRegate, 3, C3DPoint(0.0f, 0.0f, 0.41f), false, false},
        {"1.2 m off and 0.39 up (1.26 m)", kRegRegate, 3, C3DPoint(-1.2f, 0.0f, 0.39f), false, true},
        {"1.25 m off and 0.39 up (1.31 m)", kRegRegate, 3, C3DPoint(0.0f, -1.25f, 0.39f), false, false},
        {"user's player 1.99 m off", kRegRegate, 3, C3DPoint(1.99f, 0.0f, 0.0f), true, true},
        {"user's player 2.01 m off", kRegRegate, 3, C3DPoint(2.01f, 0.0f, 0.0f), true, false},
        {"a lap on, 1.31 m off", kRegRegate, kVuelta, C3DPoint(1.31f, 0.0f, 0.0f), false, false},
        {"a lap on, at the foot", kRegRegate, kVuelta, C3DPoint(), false, true},
        {"pass run-up, 3 m off", kRegPase, kAntesVentana, C3DPoint(3.0f, 0.0f, 0.0f), false, true},
        {"pass first contact frame, 1.29 m off", kRegPase, kPrimerContacto, C3DPoint(1.29f, 0.0f, 0.0f), false, true},
        {"pass first contact frame, 1.31 m off", kRegPase, kPrimerContacto, C3DPoint(1.31f, 0.0f, 0.0f), false, false},
    };
    const C3DPoint v(0.2f, 0.1f, 0.0f);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        JugadorConFigura t;
        CBalon& b = t.s.m_Balon;
        CEquipoSim& e = t.s.m_aEquipos[0];
        e.m_bHumano = c.usuario ? 1 : 0;
        e.m_nControladores = c.usuario ? 1 : 0;
        e.m_apControlado[0] = c.usuario ? &t.j : nullptr;
        CJugadorSim& antes = t.s.m_aEquipos[1].m_aJugadores[9];
        CFiguraJugador* f = t.j.Figura();
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(f->JugarHastaActual(c.registro, g_aCatalogoAnimaciones[c.registro].nTipo));
        const CAnimacionSim* a = t.s.m_pAnimaciones->ObtenerAnimacion(c.registro);
        ASSERT_TRUE(a && a->TieneVentana());
        const int frames = a->GetNumFrames(), primero = a->GetPrimerContacto(), ultimo = a->GetUltimoContacto();
        int k = c.fotograma;
        if (k == kVuelta)
            k = frames + 3;
        else if (k == kAntesVentana)
            k = primero - 1;
        else if (k == kPrimerContacto)
            k = primero;
        ASSERT_GE(k, 0);
        f->m_Esq.SetFrameCnt(k);
        f->m_bGolpePendiente = 0;
        // Held, last touched by the one he had it from.
        b.SoltarPoseedor();
        b.ColocarEn(f->PuntoBalonActual() + c.desvio);
        b.SetVelocity(v);
        b.PonerUltimoJugador(&antes);
        b.PonerPoseedor(&t.j);
        t.j.m_pPoseedorPrevio = &antes;
        const C3DPoint donde = b.m_vPos;
        t.j.PasoBalonSujetoFigura(*f);
        if (c.queda) {
            EXPECT_EQ(b.m_pPoseedor, &t.j);
            EXPECT_EQ(b.m_pUltimoJugador, &t.j);
            if (c.registro == kRegPase && k < primero) {
                EXPECT_EQ(b.m_pUltimoToque, &antes) << "no hold in the run-up";
            } else {
                EXPECT_EQ(b.m_pUltimoToque, &t.j);
                // Held to the last frame of its contact (the pass's last but one).
                const int hasta = c.registro == kRegPase ? ultimo - 1 : ultimo;
                EXPECT_EQ(b.m_nSujeto, hasta - k % frames);
            }
        } else {
            EXPECT_EQ(b.m_pPoseedor, nullptr);
            EXPECT_EQ(b.m_pUltimoJugador, &antes);
            EXPECT_LT(DistanciaSuelo(b.m_vPos, donde), 1e-4f) << "it escapes from where it is";
            EXPECT_LT((b.m_vVel - v).Modulo(), 1e-4f) << "on its own way";
        }
    }
    // Off open play (a free kick), or for the restart taker, the ball 3 m off stays; in a penalty the
    // radius holds.
    struct Otro {
        const char* nombre;
        uint32_t estado;
        bool ejecutor;
        bool queda;
    };
    for (const Otro& o : {Otro{"free kick", CSimulador::kTiroLibre, false, true},
                          Otro{"restart taker in open play", CSimulador::kJuego, true, true},
                          Otro{"penalty", CSimulador::kPenalti, false, false},
                          Otro{"open play", CSimulador::kJuego, false, false}}) {
        SCOPED_TRACE(o.nombre);
        JugadorConFigura t;
        CBalon& b = t.s.m_Balon;
        CFiguraJugador* f = t.j.Figura();
        ASSERT_TRUE(f->JugarHastaActual(kRegRegate, 1));
        const CAnimacionSim* a = t.s.m_pAnimaciones->ObtenerAnimacion(kRegRegate);
        b.SoltarPoseedor();
        b.ColocarEn(f->PuntoBalonActual() + C3DPoint(3.0f, 0.0f, 0.0f));
        b.PonerPoseedor(&t.j);
        t.s.m_nEstado = o.estado;
        t.s.m_pEjecutor = o.ejecutor ? &t.j : nullptr;
        t.j.ContactoEnFotogramas(*f, a->GetPrimerContacto(), a->GetUltimoContacto());
        EXPECT_EQ(b.m_pPoseedor == &t.j, o.queda);
    }
}

// Readying a strike: a target 4 m or more short of their goal centre (along the pitch) is told to
// the match sound when a strike is already pending, as a goalkeeper's block (2) or any other (1), but
// not for a restart kick's record; a nearer one is moved out from him along its line by 2.5, 3.5, 3.0
// or 3.5 by his figure's speed (each band's top included), except for a goalkeeper, a block record,
// a penalty and the user's man within his contact window.
TEST(FiguraJugador, PrepararSuGolpeoLoAvisaLejosDeSuPorteriaYCercaLoEstira)
{
    constexpr int kRegRegate = 17;  // dribble at a jog (kind 1), contact in every frame
    constexpr int kRegBloqueo = 164;
    const int regSaque = g_RangosAnimacion[10].primero;  // a restart kick's record (kind 10)
    enum Quien { kCampo, kPortero, kUsuario, kUsuarioSinBalon };
    struct Caso {
        const char* nombre;
        float corto;  // metres short of their goal centre, along the pitch
        float velocidad;
        int registro;  // -1: the one he plays
        bool pendiente;
        uint32_t estado;
        Quien quien;
        float estirado;  // 0: the target is left as it is
        int sonido;      // 0: nothing told
    };
    const uint32_t J = CSimulador::kJuego;
    const Caso casos[] = {
        {"4 m short, pending", 4.0f, 0.1f, -1, true, J, kCampo, 0.0f, 1},
        {"4 m short, nothing pending", 4.0f, 0.1f, -1, false, J, kCampo, 0.0f, 0},
        {"4 m short, a block record", 4.0f, 0.1f, kRegBloqueo, true, J, kCampo, 0.0f, 2},
        {"4 m short, a restart kick", 4.0f, 0.1f, regSaque, true, J, kCampo, 0.0f, 0},
        {"3.99 m short, standing", 3.99f, 0.0f, -1, true, J, kCampo, 2.5f, 0},
        {"walking, 0.06", 3.0f, 0.06f, -1, false, J, kCampo, 2.5f, 0},
        {"just over a walk", 3.0f, 0.0601f, -1, false, J, kCampo, 3.5f, 0},
        {"jogging, 0.14", 3.0f, 0.14f, -1, false, J, kCampo, 3.5f, 0},
        {"just over a jog", 3.0f, 0.1401f, -1, false, J, kCampo, 3.0f, 0},
        {"running, 0.203588", 3.0f, 0.203588f, -1, false, J, kCampo, 3.0f, 0},
        {"sprinting", 0.0f, 0.21f, -1, false, J, kCampo, 3.5f, 0},
        {"beyond the goal line", -1.0f, 0.21f, -1, false, J, kCampo, 3.5f, 0},
        {"a block record", 3.0f, 0.1f, kRegBloqueo, false, J, kCampo, 0.0f, 0},
        {"at a penalty", 3.0f, 0.1f, -1, false, CSimulador::kPenalti, kCampo, 0.0f, 0},
        {"a goalkeeper", 3.0f, 0.1f, -1, false, J, kPortero, 0.0f, 0},
        {"the user's man in his window", 3.0f, 0.1f, kRegRegate, false, J, kUsuario, 0.0f, 0},
        {"the user's man out of it", 3.0f, 0.1f, kRegRegate, false, J, kUsuarioSinBalon, 3.5f, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        JugadorConFigura t;
        CSimulador& s = t.s;
        CJugadorSim& j = c.quien == kPortero ? s.m_aEquipos[0].m_aJugadores[0] : t.j;
        CFiguraJugador* f = j.Figura();
        ASSERT_NE(f, nullptr);
        if (c.quien == kUsuario || c.quien == kUsuarioSinBalon) {
            t.MandoDelUsuario(j);
            ASSERT_TRUE(j.BajoControlUsuario());
        }
        if (c.registro >= 0) {
            ASSERT_TRUE(f->JugarHastaActual(c.registro, g_aCatalogoAnimaciones[c.registro].nTipo));
            f->m_Esq.SetFrameCnt(std::max(0, s.m_pAnimaciones->ObtenerAnimacion(c.registro)->GetPrimerContacto()));
        }
        if (c.quien == kUsuario) {
            s.m_Balon.ColocarEn(f->PuntoBalonActual());
            s.m_Balon.PonerPoseedor(&j);
            ASSERT_TRUE(f->EnVentanaContacto());
        }
        s.m_nEstado = c.estado;
        f->m_bGolpePendiente = c.pendiente ? 1 : 0;
        f->m_fVelocidad = c.velocidad;
        const C3DPoint yo = j.Posicion();
        const float meta = j.PorteriaRival().x;
        const float hacia = meta > 0.0f ? 1.0f : -1.0f;
        const C3DPoint objetivo(meta - hacia * c.corto, 2.0f, 0.7f);
        s.m_Sonido.m_nPuntoEquipo = 0;
        s.m_Sonido.m_nPuntoValor = 0;
        C3DPoint v = objetivo;
        f->PrepararGolpeo(v);
        const float k = c.estirado > 0.0f ? c.estirado : 1.0f;
        EXPECT_NEAR(v.x, yo.x + k * (objetivo.x - yo.x), 1e-3f);
        EXPECT_NEAR(v.y, yo.y + k * (objetivo.y - yo.y), 1e-3f);
        EXPECT_FLOAT_EQ(v.z, objetivo.z) << "its height is kept";
        EXPECT_EQ(s.m_Sonido.m_nPuntoEquipo, c.sonido ? j.m_nEquipo + 1 : 0);
        EXPECT_EQ(s.m_Sonido.m_nPuntoValor, static_cast<uint32_t>(c.sonido));
    }
}

// The contact frames are read on the frame as posed: a looping dribble's counter runs on past its
// length and the ball held in it is in its window lap after lap; a pass record's run-up is not.
TEST(FiguraJugador, SuVentanaDeContactoSeLeeEnElFotogramaPuesto)
{
    JugadorConFigura t;
    CBalon& b = t.s.m_Balon;
    CFiguraJugador* f = t.j.Figura();
    b.ColocarEn(t.j.PuntoContacto());
    b.PonerPoseedor(&t.j);
    ASSERT_TRUE(f->JugarHastaActual(17, 1));
    const CAnimacionSim* a = t.s.m_pAnimaciones->ObtenerAnimacion(17);
    ASSERT_TRUE(a && a->GetPrimerContacto() == 0 && a->GetUltimoContacto() == a->GetNumFrames() - 1);
    for (int k : {3, a->GetNumFrames(), a->GetNumFrames() + 3, 5 * a->GetNumFrames() + 1}) {
        f->m_Esq.SetFrameCnt(k);
        EXPECT_TRUE(f->EnVentanaContacto()) << "frame counter " << k;
    }
    ASSERT_TRUE(f->JugarHastaActual(103, 11));
    const CAnimacionSim* pase = t.s.m_pAnimaciones->ObtenerAnimacion(103);
    f->m_Esq.SetFrameCnt(pase->GetPrimerContacto() - 1);
    EXPECT_FALSE(f->EnVentanaContacto());
    f->m_Esq.SetFrameCnt(pase->GetPrimerContacto());
    EXPECT_TRUE(f->EnVentanaContacto());
}

// A record without contact frames (a turn of a man without the ball) cannot hold it: it goes on its
// own way from where it is, and a strike still to be kicked is off.
TEST(FiguraJugador, UnRegistroSinVentanaSueltaElBalonQueLleva)
{
    constexpr int kRegGiro = 25;  // quarter turn at a stand (kind 7), no contact frames
    JugadorConFigura t;
    CBalon& b = t.s.m_Balon;
    CFiguraJugador* f = t.j.Figura();
    ASSERT_TRUE(f->JugarHastaActual(kRegGiro, 7));
    const CAnimacionSim* a = t.s.m_pAnimaciones->ObtenerAnimacion(kRegGiro);
    ASSERT_TRUE(a && !a->TieneVentana());
    b.ColocarEn(t.j.PuntoContacto());
    const C3DPoint v(0.15f, -0.05f, 0.0f);
    b.SetVelocity(v);
    b.PonerPoseedor(&t.j);
    b.PonerUltimoJugador(&t.j);
    f->m_bGolpePendiente = 1;
    // Until it goes, the ball he holds on a record with no contact frames is foreseen at his feet,
    // moved on by his figure's step (not at the centre spot).
    t.j.m_vPasoFigura = C3DPoint(0.02f, -0.05f, 0.0f);
    for (int n : {1, 5, 10}) {
        C3DPoint p;
        EXPECT_FALSE(t.j.BalonPrevistoSegunRegistro(n, p)) << n;
        EXPECT_LT(b.PosicionPrevista(n).Distancia(t.j.PuntoContacto() + t.j.m_vPasoFigura * static_cast<float>(n)), 1e-4f) << n;
    }
    const C3DPoint donde = b.m_vPos;
    t.j.PasoBalonSujetoFigura(*f);
    EXPECT_EQ(b.m_pPoseedor, nullptr);
    EXPECT_EQ(b.m_pUltimoJugador, &t.j);
    EXPECT_EQ(f->m_bGolpePendiente, 0);
    EXPECT_LT(b.m_vPos.Distancia(donde), 1e-4f);
    EXPECT_LT((b.m_vVel - v).Modulo(), 1e-4f);
}

// With play stopped (a free kick) the holding step only keeps the ball: within his record's frames
// max(a - 1, 0) to b (a pass at a stand: its first contact frame + 1 to its last but one) the ball
// stays his however far from his foot it lies, held to b and touched last by him; before them
// nothing changes; a record without contact frames keeps it too, a strike still to be kicked with
// it. In open play the same ball 2 m off his foot escapes him.
TEST(FiguraJugador, ConElJuegoParadoSoloSeQuedaConElBalon)
{
    constexpr int kRegPase = 103;  // pass at a stand (kind 11)
    constexpr int kRegGiro = 25;   // quarter turn at a stand (kind 7), no contact frames
    struct Caso {
        const char* nombre;
        int registro;
        int fotograma;  // from the first contact frame
        uint32_t estado;
        bool suyo, mantenido;
    };
    const Caso casos[] = {
        {"free kick, first contact frame + 1", kRegPase, 1, CSimulador::kTiroLibre, true, true},
        {"free kick, first contact frame", kRegPase, 0, CSimulador::kTiroLibre, true, true},
        {"free kick, the frame before", kRegPase, -1, CSimulador::kTiroLibre, true, false},
        {"free kick, no contact frames", kRegGiro, 0, CSimulador::kTiroLibre, true, false},
        {"open play, first contact frame + 1", kRegPase, 1, CSimulador::kJuego, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        JugadorConFigura t;
        CBalon& b = t.s.m_Balon;
        CFiguraJugador* f = t.j.Figura();
        CJugadorSim& otro = t.s.m_aEquipos[1].m_aJugadores[3];
        ASSERT_TRUE(f->JugarHastaActual(c.registro, g_aCatalogoAnimaciones[c.registro].nTipo));
        const CAnimacionSim* a = t.s.m_pAnimaciones->ObtenerAnimacion(c.registro);
        ASSERT_TRUE(a);
        const int primero = a->TieneVentana() ? a->GetPrimerContacto() : 0;
        ASSERT_GE(primero + c.fotograma, 0);
        f->m_Esq.SetFrameCnt(primero + c.fotograma);
        f->m_bGolpePendiente = c.registro == kRegGiro ? 1 : 0;
        t.s.m_nEstado = c.estado;
        t.s.m_pEjecutor = nullptr;
        b.SoltarPoseedor();
        b.ColocarEn(f->PuntoBalonActual() + C3DPoint(2.0f, 0.0f, 0.0f));
        b.PonerPoseedor(&t.j);
        b.PonerUltimoToque(&otro);
        t.j.PasoBalonSujetoFigura(*f);
        EXPECT_EQ(b.m_pPoseedor == &t.j, c.suyo);
        if (c.estado != CSimulador::kJuego) {
            EXPECT_EQ(b.m_pUltimoToque == &t.j, c.mantenido);
        }
        // Held to the last contact frame but one: from the first + 1, that many frames less 2.
        if (c.mantenido) {
            EXPECT_EQ(b.m_nSujeto, a->GetUltimoContacto() - 1 - (primero + c.fotograma));
        }
        if (c.registro == kRegGiro) {
            EXPECT_EQ(f->m_bGolpePendiente, 1);
        }
    }
}

// Past the last contact frame of a reception record the ball runs on its own way, still his: it
// goes where its forecast said (not to his foot), a rival cannot take it, and the record he plays
// next keeps it within his hold radius of its contact place or lets it escape to the man he had it
// from. At the last contact frame, with play stopped, for the restart taker and in a looping record
// the ball stays with him, carried where his record has it.
TEST(FiguraJugador, TrasLaVentanaDeSuRecepcionElBalonSigueSuCaminoYSuyo)
{
    constexpr int kRegRecepcion = 146;  // reception at a stand (kind 12), followed by the standing record
    constexpr int kRegRegate = 17;      // dribble at a jog (kind 1), looping, contact in every frame
    constexpr int kTrasVentana = -1, kUltimoContacto = -2;
    struct Caso {
        const char* nombre;
        int registro, fotograma;
        uint32_t estado;
        bool ejecutor;
        bool suelto;
    };
    const Caso casos[] = {
        {"reception, last contact frame", kRegRecepcion, kUltimoContacto, CSimulador::kJuego, false, false},
        {"reception, the frame after it", kRegRecepcion, kTrasVentana, CSimulador::kJuego, false, true},
        {"reception, last frame", kRegRecepcion, 1000, CSimulador::kJuego, false, true},
        {"free kick, the frame after it", kRegRecepcion, kTrasVentana, CSimulador::kTiroLibre, false, false},
        {"restart taker, the frame after it", kRegRecepcion, kTrasVentana, CSimulador::kJuego, true, false},
        {"looping dribble, a lap on", kRegRegate, 1003, CSimulador::kJuego, false, false},
    };
    ASSERT_EQ(g_aCatalogoAnimaciones[kRegRecepcion].nTipo, 12);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        JugadorConFigura t;
        CBalon& b = t.s.m_Balon;
        CFiguraJugador* f = t.j.Figura();
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(f->JugarHastaActual(c.registro, g_aCatalogoAnimaciones[c.registro].nTipo));
        const CAnimacionSim* a = t.s.m_pAnimaciones->ObtenerAnimacion(c.registro);
        ASSERT_TRUE(a && a->TieneVentana());
        const int frames = a->GetNumFrames(), ultimo = a->GetUltimoContacto();
        int k = c.fotograma == kUltimoContacto ? ultimo : c.fotograma == kTrasVentana ? ultimo + 1 : c.fotograma;
        if (k >= 1000)
            k = c.registro == kRegRegate ? frames + 3 : frames - 1;
        if (c.registro == kRegRecepcion) {
            ASSERT_LT(ultimo + 1, frames) << "the reception plays on past its window";
        }
        f->m_Esq.SetFrameCnt(k);
        f->m_bGolpePendiente = 0;
        t.s.m_nEstado = c.estado;
        t.s.m_pEjecutor = c.ejecutor ? &t.j : nullptr;
        b.SoltarPoseedor();
        b.ColocarEn(t.j.PuntoContacto() + C3DPoint(0.3f, 0.2f, 0.0f));
        b.SetVelocity(C3DPoint(0.15f, 0.05f, 0.0f));
        b.Recalcular();
        b.PonerPoseedor(&t.j);
        b.PonerUltimoToque(&t.j);
        EXPECT_EQ(t.j.BalonSueltoTrasVentana(), c.suelto);
        // Its own way as foreseen before the tick, once it is free.
        b.m_bSueltoSuyo = 1;
        const C3DPoint previsto = b.EstadoPrevisto(1).pos;
        b.m_bSueltoSuyo = 0;
        // Kept, it goes where his record has it (at his feet off open play and past the window).
        const C3DPoint llevado = t.j.PuntoBalonLlevado(b.m_vPos);
        b.Move();
        EXPECT_EQ(b.m_pPoseedor, &t.j);
        EXPECT_EQ(b.AlPie(), !c.suelto);
        if (c.suelto) {
            EXPECT_LT(b.m_vPos.Distancia(previsto), 1e-4f);
            EXPECT_GT(DistanciaSuelo(b.m_vPos, t.j.PuntoContacto()), 0.2f);
            // Foreseen as a free ball: on along its way (0.15 m a tick along x), not back at his foot.
            EXPECT_GT(b.PosicionPrevista(5).x - b.m_vPos.x, 0.5f);
        } else {
            EXPECT_LT(b.m_vPos.Distancia(llevado), 1e-4f);
        }
    }

    // The ball free but his: a rival reaching for it does not get it; his next record (the dribble
    // from its first frame) keeps it 1.29 m from its contact place, not 1.31 m.
    for (float lejos : {1.29f, 1.31f}) {
        SCOPED_TRACE(::testing::Message() << "off his next record's contact place " << lejos);
        JugadorConFigura t;
        CBalon& b = t.s.m_Balon;
        CFiguraJugador* f = t.j.Figura();
        CJugadorSim& antes = t.s.m_aEquipos[0].m_aJugadores[9];
        CJugadorSim& rival = t.s.m_aEquipos[1].m_aJugadores[9];
        ASSERT_TRUE(f->JugarHastaActual(kRegRecepcion, 12));
        const CAnimacionSim* a = t.s.m_pAnimaciones->ObtenerAnimacion(kRegRecepcion);
        f->m_Esq.SetFrameCnt(a->GetUltimoContacto() + 1);
        b.SoltarPoseedor();
        b.ColocarEn(t.j.PuntoContacto());
        b.SetVelocity(C3DPoint(0.2f, 0.0f, 0.0f));
        b.Recalcular();
        b.PonerUltimoJugador(&antes);
        b.PonerPoseedor(&t.j);
        b.PonerUltimoToque(&t.j);
        t.j.m_pPoseedorPrevio = &antes;
        t.j.m_nTicksBalon = 17;
        const int cambios = b.m_nCambiosPosesion;
        b.Move();
        ASSERT_FALSE(b.AlPie());
        CFiguraJugador* fr = rival.Figura();
        ASSERT_NE(fr, nullptr);
        ASSERT_TRUE(fr->JugarHastaActual(kRegRegate, 1));
        rival.PonerPosicion(b.m_vPos);
        EXPECT_FALSE(rival.TomarBalon());
        EXPECT_EQ(b.m_pPoseedor, &t.j);
        // His next record.
        ASSERT_TRUE(f->JugarHastaActual(kRegRegate, 1));
        f->m_Esq.SetFrameCnt(0);
        const C3DPoint pie = f->PuntoBalonActual();
        b.ColocarEn(pie + C3DPoint(0.0f, lejos, 0.0f));
        b.SetVelocity(C3DPoint(0.2f, 0.0f, 0.0f));
        t.j.PasoBalonSujetoFigura(*f);
        if (lejos < 1.3f) {
            EXPECT_EQ(b.m_pPoseedor, &t.j);
            EXPECT_TRUE(b.AlPie());
            EXPECT_GT(b.m_nSujeto, 0);
            EXPECT_EQ(t.j.m_nTicksBalon, 17) << "no new possession";
            EXPECT_EQ(b.m_nCambiosPosesion, cambios);
        } else {
            EXPECT_EQ(b.m_pPoseedor, nullptr);
            EXPECT_EQ(b.m_pUltimoJugador, &antes) << "it escapes to the one he had it from";
        }
    }
}

// The reception record (kind 12) whose window opens latest, so that frames stand before it, and
// its first contact frame (-1 and -1 when none has a window).
int RecepcionDeVentanaMasTardia(int& primero)
{
    JugadorConFigura t;
    int registro = -1;
    primero = -1;
    for (int r = 0; r < kNumAnimacionesCatalogo; ++r) {
        const CAnimacionSim* a = g_aCatalogoAnimaciones[r].nTipo == 12 ? t.s.m_pAnimaciones->ObtenerAnimacion(r) : nullptr;
        if (a && a->TieneVentana() && a->GetPrimerContacto() > primero) {
            registro = r;
            primero = a->GetPrimerContacto();
        }
    }
    return registro;
}

// A reception record (kind 12) takes a ball he does not hold up to its first contact frame + 1.
// Before that frame the ball is his at once but comes on its own way as it was foreseen (a rival
// cannot take it); from it the keep test reads the ball: within his hold radius (1.3 m) of the
// record's hook and under 0.4 m above it, it is kept at his feet to the last contact frame but one,
// else it escapes to the team-mate who played it. Past first + 1 the record takes nothing, nor
// does it take a ball just struck (blocked); the goalkeeper's control keeps its own contact. The
// take completes the pass under way; he is told he has the ball only when he plays it.
TEST(FiguraJugador, SuRecepcionTomaElBalonAntesDeSuVentanaYLoSujetaAlLlegar)
{
    constexpr int kInicio = -100;  // the record's frame 0
    struct Caso {
        const char* nombre;
        int fotograma;    // from the first contact frame (kInicio: frame 0)
        C3DPoint desvio;  // the ball from the record's hook at that frame
        int bloqueo;
        bool portero;
        bool toma, sujeta;
    };
    const Caso casos[] = {
        {"frame 0, 6 m off", kInicio, C3DPoint(6.0f, 0.0f, 0.0f), 0, false, true, false},
        {"the frame before the first contact, 3 m off", -1, C3DPoint(0.0f, 3.0f, 0.0f), 0, false, true, false},
        {"first contact frame, 1.29 m off", 0, C3DPoint(0.0f, 1.29f, 0.0f), 0, false, true, true},
        {"first contact frame, 1.31 m off", 0, C3DPoint(0.0f, 1.31f, 0.0f), 0, false, false, false},
        {"first contact frame + 1, 1.29 m off", 1, C3DPoint(1.29f, 0.0f, 0.0f), 0, false, true, true},
        {"first contact frame + 1, 0.39 m above", 1, C3DPoint(0.0f, 0.0f, 0.39f), 0, false, true, true},
        {"first contact frame + 1, 0.41 m above", 1, C3DPoint(0.0f, 0.0f, 0.41f), 0, false, false, false},
        {"first contact frame + 2, at the hook", 2, C3DPoint(), 0, false, false, false},
        {"frame 0, a ball just struck", kInicio, C3DPoint(3.0f, 0.0f, 0.0f), 3, false, false, false},
        {"the goalkeeper, frame 0", kInicio, C3DPoint(3.0f, 0.0f, 0.0f), 0, true, false, false},
    };
    int primeroMayor = -1;
    const int kRegRecepcion = RecepcionDeVentanaMasTardia(primeroMayor);
    ASSERT_GE(primeroMayor, 3) << "no reception record has frames before its window";
    RecordProperty("reception record", kRegRecepcion);
    const C3DPoint v(-0.2f, 0.05f, 0.0f);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        JugadorConFigura t;
        CBalon& b = t.s.m_Balon;
        CEquipoSim& e = t.s.m_aEquipos[0];
        CJugadorSim& j = c.portero ? e.m_aJugadores[0] : t.j;
        CJugadorSim& pasador = e.m_aJugadores[9];
        CJugadorSim& rival = t.s.m_aEquipos[1].m_aJugadores[9];
        CFiguraJugador* f = j.Figura();
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(f->JugarHastaActual(kRegRecepcion, 12));
        const CAnimacionSim* a = t.s.m_pAnimaciones->ObtenerAnimacion(kRegRecepcion);
        ASSERT_TRUE(a && a->TieneVentana());
        const int primero = a->GetPrimerContacto(), ultimo = a->GetUltimoContacto();
        const int k = c.fotograma == kInicio ? 0 : primero + c.fotograma;
        f->m_Esq.SetFrameCnt(k);
        // Played by a team-mate, on its way.
        LanzarDesde(b, f->PuntoBalonActual() + c.desvio, v);
        b.PonerUltimoJugador(&pasador);
        b.m_nTicksBloqueo = c.bloqueo;
        e.m_bPaseEnCurso = 1;
        const int completos = e.m_nPasesCompletos;
        j.PonerAccion(28, 150);
        const C3DPoint previsto[3] = {b.PosicionPrevista(1), b.PosicionPrevista(2), b.PosicionPrevista(3)};
        f->PasoPorTipo();
        const bool tiene = b.m_pPoseedor == &j;
        // Told he has it only when he plays it: his chase goes on meanwhile.
        if (tiene) {
            EXPECT_EQ(j.m_nAccion, 28);
        }
        const bool escapa = !c.toma && c.fotograma >= 0 && c.fotograma <= 1;
        EXPECT_EQ(tiene, c.toma);
        EXPECT_EQ(e.m_nPasesCompletos - completos, c.toma ? 1 : 0);
        if (escapa) {
            EXPECT_EQ(b.m_pPoseedor, nullptr);
            EXPECT_EQ(b.m_pUltimoJugador, &pasador) << "it escapes to the one who played it";
        }
        if (!c.toma)
            continue;
        EXPECT_EQ(e.m_bPaseEnCurso, 0);
        if (c.sujeta) {
            EXPECT_TRUE(b.AlPie());
            EXPECT_EQ(b.m_pUltimoToque, &j);
            EXPECT_EQ(b.m_nSujeto, (ultimo - 1) - k) << "kept to the last contact frame but one";
            continue;
        }
        // Before the window: his, but on its own way as it was foreseen, out of a rival's reach.
        EXPECT_FALSE(b.AlPie());
        EXPECT_TRUE(j.BalonSueltoTrasVentana());
        EXPECT_EQ(b.m_pUltimoToque, &pasador);
        CFiguraJugador* fr = rival.Figura();
        ASSERT_NE(fr, nullptr);
        ASSERT_TRUE(fr->JugarHastaActual(17, 1));
        for (const C3DPoint& p : previsto) {
            b.Move();
            EXPECT_LT(b.m_vPos.Distancia(p), 1e-4f);
            EXPECT_EQ(b.m_pPoseedor, &j);
            rival.PonerPosicion(b.m_vPos);
            EXPECT_FALSE(rival.TomarBalon());
        }
        // At the first contact frame his record keeps it where it has come within his reach.
        f->m_Esq.SetFrameCnt(primero);
        b.ColocarEn(f->PuntoBalonActual() + C3DPoint(0.5f, 0.0f, 0.0f));
        b.Lanzar(v, 0.0f);
        j.PasoBalonSujetoFigura(*f);
        EXPECT_EQ(b.m_pPoseedor, &j);
        EXPECT_TRUE(b.AlPie());
        EXPECT_EQ(b.m_pUltimoToque, &j);
        EXPECT_EQ(e.m_nPasesCompletos - completos, 1) << "one pass, completed once";
    }
}

// Before his reception record's window a ball his record took comes on its own way, and it is bent
// onto the place the record meets it at the take's frame a (the first contact frame + 1): over the
// n = a - frame ticks to come it runs its foreseen way plus (i / n)^2 of the gap, so that n ticks
// on it lies there, when the gap is under the strike's reach for n ticks; a gap just over the reach
// leaves it on its way. A ball carried at his feet in the run-up of a pass is not bent.
TEST(FiguraJugador, AntesDeSuVentanaElBalonQueTomoSeDoblaHaciaSuRegistro)
{
    struct Caso {
        const char* nombre;
        int fotograma;   // of the record
        float veces;     // the gap as a share of the reach
        bool doblado;
    };
    const Caso casos[] = {
        {"frame 0, the gap 0.98 of the reach", 0, 0.98f, true},
        {"frame 0, the gap 1.02 of the reach", 0, 1.02f, false},
        {"frame 1, the gap 0.98 of the reach", 1, 0.98f, true},
        {"frame 1, the gap 1.02 of the reach", 1, 1.02f, false},
    };
    int primeroMayor = -1;
    const int registro = RecepcionDeVentanaMasTardia(primeroMayor);
    ASSERT_GE(primeroMayor, 3) << "no reception record has frames before its window";
    const C3DPoint v(-0.2f, 0.05f, 0.0f);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        JugadorConFigura t;
        CBalon& b = t.s.m_Balon;
        CJugadorSim& pasador = t.s.m_aEquipos[0].m_aJugadores[9];
        CFiguraJugador* f = t.j.Figura();
        ASSERT_TRUE(f->JugarHastaActual(registro, 12));
        const CAnimacionSim* a = t.s.m_pAnimaciones->ObtenerAnimacion(registro);
        const int toma = a->GetPrimerContacto() + 1;
        f->m_Esq.SetFrameCnt(c.fotograma);
        const int n = toma - c.fotograma;
        const C3DPoint gancho = f->PuntoDeGolpeoActual(toma);
        const float alcance = f->AlcanceGolpeo(n, false);
        // Where a ball thrown from the origin would be n ticks on, then the throw moved so that it
        // would be that share of the reach off the hook (beside it, the height as it is).
        LanzarDesde(b, C3DPoint(), v);
        const C3DPoint llega = b.PosicionPrevista(n);
        const float dz = gancho.z - llega.z;
        const float lado = std::sqrt(c.veces * c.veces * alcance * alcance - dz * dz);
        const C3DPoint desde = C3DPoint(gancho.x - llega.x, gancho.y - llega.y - lado, 0.0f);
        b.ColocarEn(desde);
        b.Lanzar(v, 0.0f);
        b.PonerUltimoJugador(&pasador);
        const C3DPoint previsto = b.PosicionPrevista(n);
        ASSERT_NEAR(previsto.Distancia(gancho), c.veces * alcance, 1e-3f);
        f->PasoPorTipo();
        ASSERT_EQ(b.m_pPoseedor, &t.j) << "taken";
        ASSERT_FALSE(b.AlPie()) << "on its own way";
        EXPECT_EQ(b.CorreccionEnCurso(), c.doblado);
        for (int i = 0; i < n; ++i)
            b.Move();
        EXPECT_LT(b.m_vPos.Distancia(c.doblado ? gancho : previsto), 1e-3f)
            << "at " << b.m_vPos.x << " " << b.m_vPos.y << " " << b.m_vPos.z;
    }
    // The run-up of a pass at a stand, the ball carried at his feet.
    JugadorConFigura t;
    CBalon& b = t.s.m_Balon;
    CFiguraJugador* f = t.j.Figura();
    ASSERT_TRUE(f->JugarHastaActual(103, 11));
    const CAnimacionSim* pase = t.s.m_pAnimaciones->ObtenerAnimacion(103);
    ASSERT_GE(pase->GetPrimerContacto(), 2);
    f->m_Esq.SetFrameCnt(pase->GetPrimerContacto() - 2);
    f->m_bGolpePendiente = 0;
    b.ColocarEn(t.j.PuntoContacto());
    b.PonerPoseedor(&t.j);
    b.PonerUltimoJugador(&t.j);
    ASSERT_TRUE(b.AlPie());
    t.j.PasoBalonSujetoFigura(*f);
    EXPECT_FALSE(b.CorreccionEnCurso());
}

// His figure made to play a record with contact frames, and a case's frame of it: -1 the frame
// before the first contact frame, -2 the first contact frame, else the frame given. The record `a`
// is none when his figure cannot play it or it has no contact frames, and the frame `k` then -1.
struct RegistroDelCaso : JugadorConFigura {
    CBalon& b = s.m_Balon;
    CFiguraJugador* f = j.Figura();
    const CAnimacionSim* a = nullptr;
    int k = -1;
    RegistroDelCaso(int registro, int fotograma)
    {
        if (!f->JugarHastaActual(registro, g_aCatalogoAnimaciones[registro].nTipo))
            return;
        a = s.m_pAnimaciones->ObtenerAnimacion(registro);
        if (!a || !a->TieneVentana()) {
            a = nullptr;
            return;
        }
        k = fotograma == -1 ? a->GetPrimerContacto() - 1 : fotograma == -2 ? a->GetPrimerContacto() : fotograma;
    }
};

// The ball he holds in open play goes, each tick, where his record will have it: inside his
// record's contact frames it moves to the place on his body of the frame he is about to step to, so
// that once his figure has stepped it lies at his foot. A dribble's place is moved to the right of
// his heading by 1.2 x s x w x r (r his reach, 1 m): at 2.5 m a tick, s = 1.3 + sin(0.98175) =
// 2.13147 and w = e^-2 = 0.135335, 0.34616 m; at 0.3 m a tick (a sprint) w = e^-16.7, under a
// micrometre. A pass at a stand (kind 11) takes it halfway from where it lies; the restart taker
// keeps it at the place of the frame posed now. In the pass's run-up (before its contact frames) it
// is not carried: it runs on its own way, here lying still where it was. Off open play it lies at
// his feet half a metre ahead.
TEST(FiguraJugador, ElBalonQueLlevaVaAlGanchoDeSuSiguienteFotograma)
{
    constexpr int kRegRegate = 17;  // dribble at a jog (kind 1), looping, contact in every frame
    constexpr int kRegPase = 103;   // pass at a stand (kind 11)
    enum Donde { kGanchoSiguiente, kMitad, kGanchoAhora, kAlPie, kDondeEstaba };
    struct Caso {
        const char* nombre;
        int registro;
        int fotograma;  // -1: the frame before the first contact frame, -2: the first contact frame
        float rapidez;
        float apartado;  // to the right of his heading
        bool ejecutor;
        uint32_t estado;
        Donde donde;
    };
    const Caso casos[] = {
        {"dribble, standing", kRegRegate, 3, 0.0f, 0.0f, false, CSimulador::kJuego, kGanchoSiguiente},
        {"dribble, a lap on", kRegRegate, 60, 0.0f, 0.0f, false, CSimulador::kJuego, kGanchoSiguiente},
        {"dribble, 0.3 m a tick", kRegRegate, 3, 0.3f, 0.0f, false, CSimulador::kJuego, kGanchoSiguiente},
        {"dribble, 2.5 m a tick", kRegRegate, 3, 2.5f, 0.34616f, false, CSimulador::kJuego, kGanchoSiguiente},
        {"pass, first contact frame", kRegPase, -2, 0.0f, 0.0f, false, CSimulador::kJuego, kMitad},
        {"dribble, restart taker", kRegRegate, 3, 0.0f, 0.0f, true, CSimulador::kJuego, kGanchoAhora},
        {"pass run-up", kRegPase, -1, 0.0f, 0.0f, false, CSimulador::kJuego, kDondeEstaba},
        {"dribble, free kick", kRegRegate, 3, 0.0f, 0.0f, false, CSimulador::kTiroLibre, kAlPie},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        RegistroDelCaso t(c.registro, c.fotograma);
        ASSERT_TRUE(t.a);
        ASSERT_GE(t.k, 0);
        if (c.fotograma == 60) {
            ASSERT_GT(t.k, t.a->GetNumFrames()) << "a lap on";
        }
        // Posed at that frame (stepped on the spot, a looping record lap after lap).
        t.f->m_bSinDesplazamiento = 1;
        for (int i = 0; i < 2000 && t.f->m_Esq.GetFrameCnt() < t.k; ++i)
            t.f->AvanzarAnimacion(true, false);
        t.f->m_bSinDesplazamiento = 0;
        ASSERT_EQ(t.f->m_Esq.GetFrameCnt(), t.k);
        ASSERT_EQ(t.f->RegistroActual(), c.registro);
        t.f->m_bGolpePendiente = 0;
        t.f->PonerOrientacion(0.6f);
        t.j.m_fRumbo = 0.6f;
        t.j.m_fVelocidad = c.rapidez;
        t.s.m_nEstado = c.estado;
        t.s.m_pEjecutor = c.ejecutor ? &t.j : nullptr;
        const C3DPoint ahora = t.f->PuntoBalonActual();
        const C3DPoint antes = ahora + C3DPoint(0.3f, -0.2f, 0.0f);
        t.b.SoltarPoseedor();
        t.b.ColocarEn(antes);
        t.b.PonerPoseedor(&t.j);
        t.b.PonerUltimoJugador(&t.j);
        const C3DPoint pie = t.j.PuntoContacto();
        t.b.Move();
        // His figure steps its frame, unsteered: the place of the frame he stepped to.
        t.f->AvanzarAnimacion(true, false);
        const C3DPoint luego = t.f->PuntoBalonActual();
        const float h = 0.6f - 1.5707964f;
        C3DPoint esperado;
        switch (c.donde) {
        case kGanchoSiguiente:
            esperado = luego + C3DPoint(c.apartado * std::cos(h), c.apartado * std::sin(h), 0.0f);
            break;
        case kMitad:
            esperado = (antes + luego) * 0.5f;
            break;
        case kGanchoAhora:
            esperado = ahora;
            break;
        case kAlPie:
            esperado = pie;
            break;
        case kDondeEstaba:
            esperado = antes;
            EXPECT_EQ(t.b.m_pPoseedor, &t.j) << "still his";
            EXPECT_GT(antes.Distancia(pie), 0.05f);
            break;
        }
        EXPECT_LT(t.b.m_vPos.Distancia(esperado), 1e-3f)
            << "at " << t.b.m_vPos.x << " " << t.b.m_vPos.y << " " << t.b.m_vPos.z << ", expected " << esperado.x << " "
            << esperado.y << " " << esperado.z;
        if (c.donde == kGanchoSiguiente || c.donde == kMitad) {
            EXPECT_GT(t.b.m_vPos.Distancia(pie), 0.05f) << "not the place at his feet";
        }
    }
}

// The ball he holds in open play is foreseen n ticks on where his record will have it: inside his
// record's contact frames, while n frames of the record are left, at its ball point n frames on
// (where his figure, stepping on, then has the ball), at the ball's height now. One tick further
// (the record over), not his last touch, before the contact frames or with play stopped it is
// foreseen at his feet, moved by his figure's last step (not by his wanted speed).
TEST(FiguraJugador, ElBalonQueLlevaSePreveDesdeElGanchoDeSuRegistro)
{
    constexpr int kRegRegate = 17;  // dribble at a jog (kind 1), looping, contact in every frame
    constexpr int kRegPase = 103;   // pass at a stand (kind 11)
    struct Caso {
        const char* nombre;
        int registro;
        int fotograma;    // -1: the frame before the first contact frame, -2: the first contact frame
        int antesDelFin;  // n = the frames left in the record (its frame count - the frame - 1) + this
        bool suyo;        // he touched it last (else a team-mate did)
        uint32_t estado;
        bool segunRegistro;
    };
    const Caso casos[] = {
        {"pass, n = the frames left", kRegPase, -2, 0, true, CSimulador::kJuego, true},
        {"pass, one more than the frames left", kRegPase, -2, 1, true, CSimulador::kJuego, false},
        {"pass, a team-mate's touch", kRegPase, -2, 0, false, CSimulador::kJuego, false},
        {"pass run-up", kRegPase, -1, 0, true, CSimulador::kJuego, false},
        {"dribble, free kick", kRegRegate, 3, 0, true, CSimulador::kTiroLibre, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        RegistroDelCaso t(c.registro, c.fotograma);
        ASSERT_TRUE(t.a);
        ASSERT_GE(t.k, 0);
        t.f->m_Esq.SetFrameCnt(t.k);
        t.f->m_bGolpePendiente = 0;
        t.f->PonerOrientacion(0.6f + 1.5707964f);
        t.j.m_fRumbo = 0.6f;
        // His wanted speed and his figure's last step apart: only the step is his record's pace.
        t.j.m_fVelocidad = 0.3f;
        t.j.m_vPasoFigura = C3DPoint(0.02f, -0.05f, 0.0f);
        t.s.m_nEstado = c.estado;
        const C3DPoint balon = t.j.PuntoContacto() + C3DPoint(0.0f, 0.0f, 0.15f);
        t.b.ColocarEn(balon);
        t.b.PonerPoseedor(&t.j);
        t.b.PonerUltimoJugador(c.suyo ? &t.j : &t.s.m_aEquipos[0].m_aJugadores[5]);
        ASSERT_TRUE(t.b.AlPie());
        const int n = t.a->GetNumFrames() - t.k - 1 + c.antesDelFin;
        ASSERT_GT(n, 0);
        C3DPoint p(-99.0f, -99.0f, -99.0f);
        EXPECT_EQ(t.j.BalonPrevistoSegunRegistro(n, p), c.segunRegistro);
        const C3DPoint previsto = t.b.PosicionPrevista(n);
        if (c.segunRegistro) {
            EXPECT_LT(previsto.Distancia(p), 1e-5f) << "the ball's own forecast is his";
            EXPECT_FLOAT_EQ(p.z, balon.z) << "at the ball's height now";
            // His figure steps on n frames, unsteered: the ball's place on his body there.
            for (int i = 0; i < n; ++i)
                t.f->AvanzarAnimacion(true, false);
            ASSERT_EQ(t.f->RegistroActual(), c.registro);
            EXPECT_LT(DistanciaSuelo(previsto, t.f->PuntoBalonActual()), 1e-3f);
        } else {
            EXPECT_LT(previsto.Distancia(t.j.PuntoContacto() + t.j.m_vPasoFigura * static_cast<float>(n)), 1e-4f);
            EXPECT_FLOAT_EQ(p.x, -99.0f) << "left untouched";
        }
    }
}

TEST(FiguraJugador, ElBalonQueLlevaSePreveAlPasoDeSuFigura)
{
    for (float rapidez : {0.17f, kCarreraFiguraJug}) {
        SCOPED_TRACE(::testing::Message() << "speed " << rapidez);
        JugadorConFigura t;
        CBalon& b = t.s.m_Balon;
        b.ColocarEn(t.j.PuntoContacto());
        b.PonerPoseedor(&t.j);
        b.PonerUltimoJugador(&t.j);
        const C3DPoint lejos(60.0f, 0.0f, 0.0f);
        for (int i = 0; i < 40; ++i) {
            b.Move();
            t.Paso(lejos, rapidez);
        }
        ASSERT_EQ(b.m_pPoseedor, &t.j);
        const C3DPoint previsto = b.PosicionPrevista(10);
        for (int i = 0; i < 10; ++i) {
            b.Move();
            t.Paso(lejos, rapidez);
        }
        EXPECT_LT(DistanciaSuelo(previsto, t.j.PuntoContacto()), 0.1f);
    }
}

// Running at pace 3 and asked for a point behind him he comes round by the running half-turn
// record: his figure's heading within 10 degrees of the way back in 0.4 to 1 s, both ways.
// The header of the search, worked out here from the records: among the kind-15 records but the
// kind's last, those whose first contact frame lies within two frames of `frames` - 1, the one whose
// contact point (one frame before its last contact frame) lies nearest `x`; none found after the
// record following the rival's was taken replaces it. -1 when none.
int CabeceoEsperado(CFiguraJugador& f, CAnimacionesSim& set, const C3DPoint& x, int frames, int rival)
{
    const RangoTipo& rango = g_RangosAnimacion[15];
    int elegido = -1;
    float mejor = 1000.0f;
    for (int r = rango.primero; r < rango.ultimo && !(elegido >= 0 && elegido == rival + 1); ++r) {
        const CAnimacionSim* a = g_aCatalogoAnimaciones[r].nTipo == 15 ? set.ObtenerAnimacion(r) : nullptr;
        if (!a || !a->TieneVentana() || a->GetUltimoContacto() < 1 || std::abs(a->GetPrimerContacto() - frames + 1) > 2)
            continue;
        const float d = f.PuntoDeGolpeo(r, a->GetUltimoContacto() - 1).Distancia(x);
        if (d < mejor) {
            mejor = d;
            elegido = r;
        }
    }
    return elegido;
}

// Beside a rival heading the ball (his record a kind-15 one, the ball at his head), within 1 m
// (0.99 against 1.01), his figure heads it as it leaves the rival: the header timed to the rival's
// kick (the records whose first contact frame comes with the rival's, within two frames), its
// contact point nearest where the rival's record has the ball the frame after its first contact
// frame. Where no record is so timed (the rival past his contact) he stands facing the rival; 1 m
// off or more he shadows him. While the rival still has the ball the header waits in its window,
// and a ball come free at its hook there it heads away.
TEST(FiguraJugador, JuntoAlRivalQueCabeceaLoCabeceaASuGolpe)
{
    struct Caso {
        const char* nombre;
        float distancia;
        int fotograma;  // the rival's frame: >= 0 as given, -1 his first contact frame + 3
    };
    const Caso casos[] = {
        {"within 1 m, the rival at his first frame", 0.99f, 0},
        {"within 1 m, the rival a frame on", 0.99f, 1},
        {"within 1 m, the rival two frames on", 0.99f, 2},
        {"within 1 m, the rival past his contact", 0.99f, -1},
        {"1 m off and a little: no header", 1.01f, 0},
    };
    int cabeceos = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        JuntoAlRival t;
        CBalon& b = t.b;
        CJugadorSim& rival = t.rival;
        ASSERT_TRUE(rival.MarchaPorFigura());
        CFiguraJugador* suya = t.suya;
        CFiguraJugador* f = t.f;
        // The rival's header: the kind's first record with a contact window.
        const int registro = t.Cabeceo([](const CAnimacionSim&, int) { return true; });
        ASSERT_GE(registro, 0);
        rival.PonerPosicion(C3DPoint(c.distancia, 0.0f, 0.0f));
        rival.m_fRumbo = kPiFiguraJug;
        rival.FiguraAlJugador(*suya);
        ASSERT_TRUE(suya->JugarHastaActual(registro, 15));
        const CAnimacionSim* ar = t.s.m_pAnimaciones->ObtenerAnimacion(registro);
        const int k = c.fotograma >= 0 ? c.fotograma : ar->GetPrimerContacto() + 3;
        ASSERT_LT(k, ar->GetNumFrames());
        suya->m_Esq.SetFrameCnt(k);
        rival.m_nTipoAnimacion = 15;
        // A high ball come to the rival's head.
        b.Lanzar(C3DPoint(0.0f, 0.0f, 0.3f), 0.0f);
        b.PonerPoseedor(&rival);
        b.PonerPosicion(c.distancia, 0.0f, 1.8f);
        b.PonerUltimoJugador(&rival);
        t.j.FiguraAlJugador(*f);
        const C3DPoint x = suya->PuntoDeGolpeoActual(ar->GetPrimerContacto() + 1);
        const int esperado = c.distancia < 1.0f ? CabeceoEsperado(*f, *t.s.m_pAnimaciones, x, ar->GetPrimerContacto() - k + 1, registro) : -1;
        const int antes = f->RegistroActual();
        t.j.m_bMovido = 0;
        t.j.m_vObjetivo = C3DPoint(-7.0f, -7.0f, 0.0f);
        t.j.m_fVelocidadDeseada = 0.5f;
        t.j.BuscarBalon();
        if (esperado < 0) {
            EXPECT_NE(t.j.m_nGolpeFigura, CJugadorSim::kGolpeRemate);
            EXPECT_EQ(f->RegistroActual(), antes);
            if (c.distancia < 1.0f) {
                EXPECT_EQ(t.j.m_fVelocidadDeseada, 0.0f) << "he stands";
                EXPECT_NEAR(t.j.m_fRumbo, 0.0f, 1e-4f) << "facing the rival";
            } else {
                EXPECT_GT(t.j.m_fVelocidadDeseada, 0.0f) << "he shadows the rival";
            }
            continue;
        }
        ++cabeceos;
        ASSERT_EQ(f->RegistroActual(), esperado);
        EXPECT_EQ(f->TipoActual(), 15);
        EXPECT_LT(esperado, g_RangosAnimacion[15].ultimo) << "never the kind's last record";
        EXPECT_EQ(t.j.m_nGolpeFigura, CJugadorSim::kGolpeRemate);
        EXPECT_EQ(t.j.m_nPrimera, CJugadorSim::kPrimeraCabeceo);
        // Asked again while it plays, the header goes on.
        const int frame = f->m_Esq.GetFrameCnt();
        t.j.BuscarBalon();
        EXPECT_EQ(f->RegistroActual(), esperado);
        EXPECT_EQ(f->m_Esq.GetFrameCnt(), frame);
        // The rival keeps the ball: into its window the header waits for it.
        const CAnimacionSim* a = t.s.m_pAnimaciones->ObtenerAnimacion(esperado);
        for (int i = 0; i < 40 && f->RegistroActual() == esperado && f->m_Esq.GetFrameCnt() < a->GetPrimerContacto(); ++i)
            t.j.MoverFigura();
        ASSERT_EQ(f->RegistroActual(), esperado);
        ASSERT_LT(f->m_Esq.GetFrameCnt(), a->GetUltimoContacto());
        EXPECT_EQ(t.j.m_nGolpeFigura, CJugadorSim::kGolpeRemate) << "waiting while the rival has it";
        // Come free at his head: headed away.
        const CEquipoSim& e = t.s.m_aEquipos[0];
        const int tocados = e.m_nCabezazos + e.m_nVoleas;
        LanzarDesde(b, f->PuntoBalonActual(), C3DPoint(-0.01f, 0.0f, 0.0f));
        t.j.MoverFigura();
        EXPECT_EQ(t.j.m_nGolpeFigura, 0);
        EXPECT_EQ(b.m_pUltimoJugador, &t.j);
        EXPECT_EQ(e.m_nCabezazos + e.m_nVoleas, tocados + 1);
        EXPECT_GT(b.m_vVel.ModuloXY(), 0.2f) << "cleared";
    }
    EXPECT_GE(cabeceos, 1);
}

TEST(FiguraJugador, MediaVueltaCorriendoEntreCuatroDecimasYUnSegundo)
{
    for (float lado : {1.0f, -1.0f}) {
        JugadorConFigura t;
        const float v = kCarreraFiguraJug;
        t.Rapidez(C3DPoint(80.0f, 0.0f, 0.0f), v, 40);
        ASSERT_EQ(t.j.m_nMarcha, 3);
        const C3DPoint atras(t.j.m_fX - 40.0f, t.j.m_fY + lado * 0.5f, 0.0f);
        int ticks = 0;
        bool turnRecord = false;
        auto hecho = [&] {
            const float d = NormalizarAnguloJugador(t.j.Figura()->AnguloOrientacion() - kPiFiguraJug);
            return std::fabs(d) < 10.0f * kPiFiguraJug / 180.0f;
        };
        while (ticks < 60 && !hecho()) {
            t.Paso(atras, v);
            turnRecord = turnRecord || t.j.Figura()->GiroEnCurso();
            ++ticks;
        }
        const float segundos = static_cast<float>(ticks) / kTicksSegundoFiguraJug;
        RecordProperty(lado > 0 ? "half_turn_left" : "half_turn_right", std::to_string(segundos));
        EXPECT_TRUE(turnRecord) << "a turn record played";
        EXPECT_GE(segundos, 0.4f) << "side " << lado;
        EXPECT_LE(segundos, 1.0f) << "side " << lado;
    }
}

// A strike record put on a figure running flat out (six frames a tick): his reception of a ball
// along the ground, his first-time volley or header of a ball in flight (played on to the team-mate
// his chase chose), and his own pass or shot from the feet. A record a search chooses for a ball coming in plays from its first frame: the
// tick it is chosen he stands where he is (its frame 0), k ticks on he plays its frame k, each
// tick moving him by one frame of its displacement; so the frame the search timed (a reception's
// first contact frame + 1, a volley's last but one) comes the tick the ball arrives, its hook
// within the search's reach of where the search saw the ball then (give or take the difference
// between the record's first frame of displacement and that frame's). His own kick from the feet
// plays from its first frame too, one frame of displacement a tick from the first. (Made current
// straight from the run, a record counted the run's six frames into its first step: the figure
// jumped on, and met the ball two frames early.)
TEST(FiguraJugador, UnRegistroDeGolpeoCorriendoEmpiezaEnSuPrimerFotogramaYLlegaAlBalonAlTickPrevisto)
{
    // The searches draw from the thread's generator here: left as they found it.
    struct Azar {
        uint32_t estado = klb_rand_estado();
        ~Azar() { klb_srand(estado); }
    } azar;
    struct Balon {
        const char* nombre;
        float z;       // height where it passes him
        float desde;   // the way it comes from, degrees off his running line (0 ahead)
    };
    const Balon balones[] = {{"rolling, ahead", 0.0f, 0.0f},      {"rolling, left", 0.0f, 70.0f},
                             {"rolling, right", 0.0f, -70.0f},    {"rolling, behind", 0.0f, 180.0f},
                             {"knee high, ahead", 0.7f, 0.0f},    {"chest high, left", 1.2f, 80.0f},
                             {"head high, ahead", 1.7f, 0.0f},    {"head high, right", 1.7f, -80.0f}};
    std::map<int, int> puestos;  // records started by kind
    for (const Balon& bal : balones) {
        for (int n = 3; n <= 12; ++n) {
            for (float lado : {-0.4f, 0.0f, 0.4f}) {
                SCOPED_TRACE(::testing::Message() << bal.nombre << " n " << n << " aside " << lado);
                JugadorConFigura t;
                CBalon& b = t.s.m_Balon;
                CFiguraJugador* f = t.j.Figura();
                const C3DPoint lejos(80.0f, 0.0f, 0.0f);
                t.Rapidez(lejos, 6.0f * t.j.m_fPasoCarrera, 40);
                // His chase chose a team-mate for a first-time ball, 20 m on along his way: a ball
                // in flight is his to play on to him.
                CJugadorSim& companero = t.s.m_aEquipos[0].m_aJugadores[9];
                companero.PonerPosicion(t.j.Posicion() + C3DPoint(20.0f, 5.0f, 0.0f));
                t.j.m_nAccion = 28;
                t.j.m_bMarcaHecha = 1;
                t.j.m_pDestinatario = &companero;
                ASSERT_EQ(t.j.m_nMarcha, 5);
                ASSERT_GE(f->FramesPorPaso(), 5);
                // Where his feet will be n ticks on, running on; the ball passes there `lado` aside.
                const C3DPoint paso = t.j.m_vPasoFigura;
                const C3DPoint frente(std::cos(t.j.m_fRumbo), std::sin(t.j.m_fRumbo), 0.0f);
                const C3DPoint lateral(-frente.y, frente.x, 0.0f);
                const C3DPoint meta = t.j.Posicion() + paso * static_cast<float>(n) + frente * 0.5f + lateral * lado;
                const float a = t.j.m_fRumbo + bal.desde * kPiFiguraJug / 180.0f;
                const C3DPoint viene(std::cos(a), std::sin(a), 0.0f);
                // 0.4 m a tick over the ground towards him (overtaking him at 0.45 m a tick more).
                const C3DPoint v = viene * (bal.desde == 180.0f ? -(paso.ModuloXY() + 0.45f) : -0.4f);
                const C3DPoint inicio =
                    meta - v * static_cast<float>(n) + C3DPoint(0.0f, 0.0f, AlturaDeSalida(bal.z, n));
                LanzarDesde(b, ApuntarBalon(b, inicio, v, C3DPoint(meta.x, meta.y, bal.z), n, 4, false), v);
                // Tick by tick as a match runs him: the ball moves, he runs on (or his search starts
                // a record for it), his figure steps.
                int registro = -1, contacto = -1, desde = -1;
                C3DPoint previsto, quieto;
                float alcance = 0.0f;
                bool tocado = false;
                for (int tick = 0; tick < n + 6 && !tocado; ++tick) {
                    b.Move();
                    t.j.m_bMovido = 0;
                    if (registro < 0) {
                        t.j.IrAPunto(lejos, 0, 6.0f * t.j.m_fPasoCarrera, 6.0f * t.j.m_fPasoCarrera, 6.0f);
                        if (t.j.IntentarRemateFigura()) {
                            registro = f->RegistroActual();
                            const int tipo = f->TipoActual();
                            ASSERT_TRUE(tipo == 11 || tipo == 12 || tipo == 13 || tipo == 15 || tipo == 20) << tipo;
                            CAnimacionSim* an = t.s.m_pAnimaciones->ObtenerAnimacion(registro);
                            ASSERT_TRUE(an && an->TieneVentana());
                            C3DPoint cerca;
                            const int llega = b.TickMasCercano(f->m_Malla.Posicion(), cerca);
                            contacto = tipo == 12 ? an->GetPrimerContacto() + 1 : an->GetUltimoContacto() - 1;
                            ASSERT_EQ(contacto, llega) << "the search times that frame to the ball's arrival";
                            previsto = b.PosicionPrevista(llega);
                            // The search's reach: its height of the flight up to the arrival.
                            float h = b.AlturaMaxima();
                            for (int i = 0; i <= llega; ++i)
                                h = std::max(h, b.PosicionPrevista(i).z);
                            const bool bajo = b.Fase() == kFaseRodando || llega < (tipo == 12 ? 5 : 4) ||
                                              h < (tipo == 12 ? 0.8f : 0.35f);
                            alcance = bajo ? (tipo == 12 ? 0.5f : 0.35f) : f->AlcanceGolpeo(llega, false);
                            desde = tick;
                            quieto = t.j.Posicion();
                            ++puestos[tipo];
                        }
                    }
                    const C3DPoint esperado = registro >= 0 && tick > desde
                                                  ? f->DesplazamientoEnFotograma(registro, f->m_Esq.GetFrameCnt())
                                                  : C3DPoint();
                    t.j.MoverFigura();
                    if (registro < 0)
                        continue;
                    tocado = b.m_pUltimoJugador == &t.j;
                    ASSERT_EQ(f->RegistroActual(), registro);
                    const int k = tick - desde;
                    EXPECT_EQ(f->m_Esq.GetFrameCnt(), k) << "frame k, k ticks on";
                    if (k == 0) {
                        EXPECT_LT(DistanciaSuelo(t.j.Posicion(), quieto), 1e-4f) << "the tick it is chosen: frame 0";
                    } else if (!tocado) {
                        EXPECT_NEAR(t.j.m_fX, esperado.x, 1e-3f) << k;
                        EXPECT_NEAR(t.j.m_fY, esperado.y, 1e-3f) << k;
                    }
                    if (k == contacto) {
                        // The search adds up the record's displacement of frames 1 .. k, the figure
                        // moves by those of 0 .. k - 1 (a frame's displacement applies as it leaves it).
                        const float desfase = DistanciaSuelo(f->DesplazamientoFotograma(registro, 0),
                                                             f->DesplazamientoFotograma(registro, contacto));
                        EXPECT_LT(f->PuntoBalonActual().Distancia(previsto), alcance + desfase + 0.05f)
                            << "the timed frame's hook where the ball arrives";
                    }
                    if (k >= contacto)
                        break;
                }
            }
        }
    }
    for (const auto& [tipo, veces] : puestos)
        RecordProperty("kind " + std::to_string(tipo), veces);
    EXPECT_GE(puestos[12], 3) << "receptions";
    EXPECT_GE(puestos[11] + puestos[13] + puestos[15], 3) << "volleys and headers";

    // His own pass and shot from the feet, running flat out with the ball.
    for (int tipo : {CJugadorSim::kTipoPase, CJugadorSim::kTipoTiro}) {
        SCOPED_TRACE(::testing::Message() << "kind " << tipo);
        JugadorConFigura t;
        CBalon& b = t.s.m_Balon;
        CFiguraJugador* f = t.j.Figura();
        const float ataque = t.j.AtacaHaciaMasX() ? 1.0f : -1.0f;
        t.j.PonerPosicion(C3DPoint(ataque * 5.0f, 0.0f, 0.0f));
        t.j.m_fRumbo = ataque > 0.0f ? 0.0f : kPiFiguraJug;
        t.j.MoverFigura();
        b.ColocarEn(t.j.PuntoContacto());
        b.PonerPoseedor(&t.j);
        b.PonerUltimoJugador(&t.j);
        const C3DPoint lejos(ataque * 80.0f, 0.0f, 0.0f);
        for (int i = 0; i < 40; ++i) {
            b.Move();
            t.Paso(lejos, 6.0f * t.j.m_fPasoCarrera);
        }
        ASSERT_EQ(b.m_pPoseedor, &t.j);
        ASSERT_EQ(t.j.m_nMarcha, 5);
        ASSERT_GE(f->FramesPorPaso(), 5);
        b.Move();
        t.j.m_bMovido = 0;
        if (tipo == CJugadorSim::kTipoTiro)
            t.j.PasoTiro();
        else
            ASSERT_TRUE(t.j.JugarBalonAPunto(t.j.Posicion() + C3DPoint(ataque * 20.0f, 8.0f, 0.0f)));
        const int registro = f->RegistroActual();
        ASSERT_EQ(f->TipoActual(), tipo);
        // Chosen in his decision, his figure steps on in the same tick: frame 1, one frame's way.
        for (int k = 1; k <= 3 && b.m_pPoseedor == &t.j; ++k) {
            ASSERT_EQ(f->m_Esq.GetFrameCnt(), k - 1);
            const C3DPoint esperado = f->DesplazamientoEnFotograma(registro, k - 1);
            t.j.MoverFigura();
            ASSERT_EQ(f->RegistroActual(), registro);
            EXPECT_EQ(f->m_Esq.GetFrameCnt(), k);
            EXPECT_NEAR(t.j.m_fX, esperado.x, 1e-3f) << k;
            EXPECT_NEAR(t.j.m_fY, esperado.y, 1e-3f) << k;
            b.Move();
            t.j.m_bMovido = 0;
            if (tipo == CJugadorSim::kTipoTiro)
                t.j.PasoTiro();
            else
                t.j.PasoPase();
        }
    }
}

// Neither a run to a point nor a turn towards a heading is taken while his figure plays what may not
// be broken off: a kind-14 record, a queue whose last record may not be cut, or while he may not act
// (a pass under way); a standing tackle's record (kind 12) frees him inside its contact window from
// its first contact frame + 2, where it lets him run and turns him only with the ball in its hold
// at most 0.12 m up. Held, the step is still his move of the tick.
TEST(FiguraJugador, SuMarchaYSuGiroEsperanAQueSuRegistroLosDejen)
{
    int entrada = -1;
    {
        JugadorConFigura t;
        for (int r = g_RangosAnimacion[12].primero; r <= g_RangosAnimacion[12].ultimo && entrada < 0; ++r) {
            const CAnimacionSim* a = t.s.m_pAnimaciones->ObtenerAnimacion(r);
            if (a && a->TieneVentana() && a->GetPrimerContacto() >= 1 &&
                a->GetPrimerContacto() + 2 <= a->GetUltimoContacto() && a->GetUltimoContacto() + 1 < a->GetNumFrames())
                entrada = r;
        }
    }
    ASSERT_GE(entrada, 0) << "a kind-12 record with a contact window inside it";
    enum Frame { kNinguno, kAntesVentana, kPrimero, kPrimeroMas1, kPrimeroMas2, kUltimo, kTrasVentana };
    struct Caso {
        const char* que;
        int registro;   // the record his figure plays (-1: as he stands)
        Frame frame;
        bool conBalon;  // the ball his, at his feet
        float altura;   // the ball's height
        bool colaFija;  // a record queued that may not be cut
        bool pase;      // a pass under way
        bool gira, corre;
    };
    const int tipo14 = g_RangosAnimacion[14].primero;
    const Caso casos[] = {
        {"standing", -1, kNinguno, false, 0.0f, false, false, true, true},
        {"kind 14", tipo14, kNinguno, false, 0.0f, false, false, false, false},
        {"queue ends in a record not to be cut", -1, kNinguno, false, 0.0f, true, false, false, false},
        {"a pass under way", -1, kNinguno, false, 0.0f, false, true, false, false},
        {"kind 12, first contact frame + 2, ball at 0.12 m", entrada, kPrimeroMas2, true, 0.12f, false, false, true, true},
        {"kind 12, last contact frame, ball on the ground", entrada, kUltimo, true, 0.0f, false, false, true, true},
        {"kind 12, first contact frame + 2, ball at 0.13 m", entrada, kPrimeroMas2, true, 0.13f, false, false, false, true},
        {"kind 12, first contact frame + 1", entrada, kPrimeroMas1, true, 0.0f, false, false, false, false},
        {"kind 12, first contact frame", entrada, kPrimero, true, 0.0f, false, false, false, false},
        {"kind 12, the frame before the window", entrada, kAntesVentana, true, 0.0f, false, false, false, false},
        {"kind 12, the frame after the window", entrada, kTrasVentana, true, 0.0f, false, false, false, false},
        {"kind 12 in the window, the ball not his", entrada, kPrimeroMas2, false, 0.0f, false, false, false, true},
    };
    for (const Caso& c : casos) {
        for (const bool giro : {true, false}) {
            SCOPED_TRACE(::testing::Message() << c.que << (giro ? ", a turn" : ", a run"));
            JugadorConFigura t;
            CFiguraJugador* f = t.j.Figura();
            ASSERT_TRUE(f);
            CBalon& b = t.s.m_Balon;
            if (c.registro >= 0) {
                ASSERT_TRUE(f->PonerAnimacion(c.registro, true, false));
                f->AvanzarAnimacion(false, true);
                ASSERT_EQ(f->RegistroActual(), c.registro);
            }
            if (c.frame != kNinguno) {
                const CAnimacionSim* a = t.s.m_pAnimaciones->ObtenerAnimacion(c.registro);
                ASSERT_NE(a, nullptr);
                const int primero = a->GetPrimerContacto(), ultimo = a->GetUltimoContacto();
                const int k = c.frame == kAntesVentana  ? primero - 1
                              : c.frame == kPrimero      ? primero
                              : c.frame == kPrimeroMas1  ? primero + 1
                              : c.frame == kPrimeroMas2  ? primero + 2
                              : c.frame == kUltimo       ? ultimo
                                                         : ultimo + 1;
                f->m_Esq.SetFrameCnt(k);
                // The record's foot is on the ground there: its frame alone frees him or not.
                if (k >= primero && k <= ultimo) {
                    ASSERT_LE(f->PuntoBalonActual().z, 0.12f) << "frame " << k;
                }
            }
            if (c.colaFija) {
                ASSERT_TRUE(f->EncolarAnimacion(entrada, 0.0f, 0, 0, false));
                ColaInfo* ultima = f->m_Esq.EditLast();
                ASSERT_NE(ultima, nullptr);
                ultima->bInterrumpible = 0;
            }
            if (c.pase)
                t.j.m_nFramePase = 1;
            b.SoltarPoseedor();
            b.ColocarEn(C3DPoint(t.j.m_fX + 0.5f, t.j.m_fY, c.altura));
            if (c.conBalon)
                b.PonerPoseedor(&t.j);
            ASSERT_EQ(b.m_vPos.z, c.altura);
            const C3DPoint antes(-7.0f, 5.0f, 0.0f);
            t.j.m_vObjetivo = antes;
            t.j.m_bEnergiaHecha = 0;
            t.j.m_bMovido = 0;
            const C3DPoint delante(t.j.m_fX + 2.0f * std::cos(1.0f), t.j.m_fY + 2.0f * std::sin(1.0f), 0.0f);
            const C3DPoint meta = giro ? delante : C3DPoint(20.0f, 20.0f, 0.0f);
            if (giro)
                t.j.GirarHaciaAngulo(1.0f);
            else
                t.j.IrAPunto(meta, 0, 0.3f, 0.3f, 6.0f);
            EXPECT_EQ(t.j.m_bMovido, 1);
            if (giro ? c.gira : c.corre) {
                EXPECT_NEAR(t.j.m_vObjetivo.x, meta.x, 1e-4f);
                EXPECT_NEAR(t.j.m_vObjetivo.y, meta.y, 1e-4f);
                EXPECT_EQ(t.j.m_bEnergiaHecha, 1) << "his gait and energy step ran";
            } else {
                EXPECT_EQ(t.j.m_vObjetivo.x, antes.x) << "no new steering point";
                EXPECT_EQ(t.j.m_vObjetivo.y, antes.y);
                EXPECT_EQ(t.j.m_bEnergiaHecha, 0) << "no gait asked";
            }
            // Either way no later step in the tick moves him.
            const C3DPoint tras = t.j.m_vObjetivo;
            if (giro)
                t.j.IrAPunto(C3DPoint(20.0f, 20.0f, 0.0f), 0, 0.3f, 0.3f, 6.0f);
            else
                t.j.GirarHaciaAngulo(-2.0f);
            EXPECT_EQ(t.j.m_vObjetivo.x, tras.x);
            EXPECT_EQ(t.j.m_vObjetivo.y, tras.y);
        }
    }
}

// A turn towards a heading keeps the run his figure has while its steering point, 2 m ahead along
// the heading, lies within a quarter turn of the way to his last steering point (the short way
// round, across pi too); beyond it the run is dropped, unless the ball is in his figure's contact
// frames and the computer plays him.
TEST(FiguraJugador, SuGiroMantieneLaCarreraHastaUnCuartoDeVuelta)
{
    int conduccion = -1;  // a dribbling record (kind 1) with a contact window
    {
        JugadorConFigura t;
        for (int r = g_RangosAnimacion[1].primero; r <= g_RangosAnimacion[1].ultimo && conduccion < 0; ++r) {
            const CAnimacionSim* a = t.s.m_pAnimaciones->ObtenerAnimacion(r);
            if (a && a->TieneVentana())
                conduccion = r;
        }
    }
    ASSERT_GE(conduccion, 0) << "a dribbling record with a contact window";
    const float g = kPiFiguraJug / 180.0f;
    struct Caso {
        const char* que;
        float antes, hacia;  // the ways to his last steering point and to the new one
        bool conBalon;       // the ball his, in his record's contact frames
        bool usuario;
        bool mantiene;
    };
    const Caso casos[] = {
        {"the same way", 0.0f, 0.0f, false, false, true},
        {"89.5 degrees off", 0.0f, 89.5f * g, false, false, true},
        {"90.5 degrees off", 0.0f, 90.5f * g, false, false, false},
        {"89.5 degrees off across pi", 170.0f * g, -100.5f * g, false, false, true},
        {"90.5 degrees off across pi", 170.0f * g, -99.5f * g, false, false, false},
        {"a half turn", 0.0f, 180.0f * g, false, false, false},
        {"a half turn with the ball in his window", 0.0f, 180.0f * g, true, false, true},
        {"a half turn with the ball in his window, the user's man", 0.0f, 180.0f * g, true, true, false},
        {"89.5 degrees off, the user's man", 0.0f, -89.5f * g, false, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        JugadorConFigura t;
        CFiguraJugador* f = t.j.Figura();
        ASSERT_TRUE(f);
        CBalon& b = t.s.m_Balon;
        if (c.conBalon) {
            ASSERT_TRUE(f->PonerAnimacion(conduccion, true, false));
            f->AvanzarAnimacion(false, true);
            f->m_Esq.SetFrameCnt(t.s.m_pAnimaciones->ObtenerAnimacion(conduccion)->GetPrimerContacto());
            b.SoltarPoseedor();
            b.ColocarEn(C3DPoint(t.j.m_fX + 0.5f, t.j.m_fY, 0.0f));
            b.PonerPoseedor(&t.j);
            ASSERT_TRUE(f->EnVentanaContacto());
        }
        if (c.usuario)
            t.MandoDelUsuario(t.j);
        ASSERT_EQ(t.j.BajoControlUsuario(), c.usuario);
        t.j.m_vObjetivo = C3DPoint(t.j.m_fX + 10.0f * std::cos(c.antes), t.j.m_fY + 10.0f * std::sin(c.antes), 0.0f);
        const C3DPoint meta(t.j.m_fX + 2.0f * std::cos(c.hacia), t.j.m_fY + 2.0f * std::sin(c.hacia), 0.0f);
        EXPECT_EQ(t.j.MantieneCarreraAlGirar(meta), c.mantiene);
    }
}

// His figure's body turns towards the heading asked from its own heading, at the end of his tick:
// standing, straight onto it within 15 degrees, a sixth of the way within a quarter turn, and beyond
// that by the turn record of its size (+90 / -90 to 135 degrees, +180 beyond); jogging and asked to
// run, the run's record is queued keeping the jog's blend only while the run is kept (the new
// steering point within a quarter turn of the last).
TEST(FiguraJugador, SuGiroVuelveSuCuerpoDesdeSuPropioRumbo)
{
    const float g = kPiFiguraJug / 180.0f;
    struct Caso {
        const char* que;
        float hacia;   // the heading asked; his body faces 0
        bool trotando; // jogging (his record of pace 2) and asked to run, else standing
        float antes;   // the way to his last steering point
        float rumbo;   // his body's heading after the tick (-99: a turn record)
        int registro;  // the turn record, or the run's
        int mezcla;    // the run record's blend flag
    };
    const Caso casos[] = {
        {"standing, 14 degrees", 14.0f * g, false, 0.0f, 14.0f * g, -1, -1},
        {"standing, 16 degrees", 16.0f * g, false, 0.0f, 16.0f / 6.0f * g, -1, -1},
        {"standing, -89 degrees", -89.0f * g, false, 0.0f, -89.0f / 6.0f * g, -1, -1},
        {"standing, 91 degrees", 91.0f * g, false, 0.0f, -99.0f, 26, -1},
        {"standing, -134 degrees", -134.0f * g, false, 0.0f, -99.0f, 25, -1},
        {"standing, 136 degrees", 136.0f * g, false, 0.0f, -99.0f, 28, -1},
        {"jogging, 30 degrees, the last point ahead", 30.0f * g, true, 0.0f, 5.0f * g, 3, 1},
        {"jogging, 30 degrees, the last point 89 degrees off", 30.0f * g, true, -59.0f * g, 5.0f * g, 3, 1},
        {"jogging, 30 degrees, the last point 91 degrees off", 30.0f * g, true, -61.0f * g, 5.0f * g, 3, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        JugadorConFigura t;
        CFiguraJugador* f = t.j.Figura();
        ASSERT_TRUE(f);
        ASSERT_NEAR(f->AnguloOrientacion(), 0.0f, 1e-5f);
        if (c.trotando) {
            ASSERT_TRUE(f->PonerAnimacion(2, true, false));
            f->AvanzarAnimacion(false, true);
            ASSERT_EQ(f->RegistroActual(), 2);
            t.j.m_nMarcha = 2;
            t.j.m_fVelocidad = t.j.m_fVelocidadDeseada = kCarreraFiguraJug;
        } else {
            t.j.m_fVelocidad = t.j.m_fVelocidadDeseada = 0.0f;
        }
        t.j.m_vObjetivo = C3DPoint(t.j.m_fX + 10.0f * std::cos(c.antes), t.j.m_fY + 10.0f * std::sin(c.antes), 0.0f);
        t.j.m_bMovido = 0;
        t.j.GirarHaciaAngulo(c.hacia);
        t.j.MoverFigura();
        const ColaInfo* cola = f->m_Esq.Edit();
        const ColaInfo* ultima = f->m_Esq.EditLast();
        if (c.rumbo < -9.0f) {
            EXPECT_TRUE(f->RegistroActual() == c.registro || (cola && cola->nAnimacion == c.registro))
                << "the turn record " << c.registro << ", not " << f->RegistroActual();
        } else {
            EXPECT_NEAR(NormalizarAnguloJugador(f->AnguloOrientacion() - c.rumbo), 0.0f, 1e-4f);
            EXPECT_FALSE(f->GiroEnCurso());
        }
        if (c.mezcla >= 0) {
            const ColaInfo* e = f->RegistroActual() == c.registro ? &f->m_Esq.GetInfo() : ultima;
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->nAnimacion, c.registro);
            EXPECT_EQ(e->bMezcla, c.mezcla);
        }
    }
}

// A goalkeeper running in his area in open play moves facing the ball only at the running threshold
// or slower, not holding it: his body turns to the ball while his point lies ahead of him on his
// right; faster, outside his area, or not in open play, it turns towards the point. Within 15 m of
// his goal line's centre he runs no faster than that threshold, for the ball as well, facing it;
// farther out he sprints for it. A ball struck at his goal sets him facing it in his area at any
// speed.
TEST(FiguraJugador, ElPorteroMiraAlBalonSoloHastaElUmbralDeCarrera)
{
    const float g = kPiFiguraJug / 180.0f;
    struct Caso {
        const char* que;
        float x;          // his place, 10 m off the middle; his goal line at x = -52.5
        float rapidez;
        int accion;       // 5: for the ball
        bool disparo;     // a rival's ball struck at his goal, else a loose ball on his left
        bool juego;       // open play
        float tope;       // the speed he runs at
        int rumbo;        // his body's turn: +1 to the ball, -1 to his point, 0 square to the shot
    };
    const Caso casos[] = {
        {"18.4 m out in his area at the threshold", -37.0f, kUmbralCarrera, 3, false, true, kUmbralCarrera, 1},
        {"18.4 m out in his area just over it", -37.0f, 0.21f, 3, false, true, 0.21f, -1},
        {"18.4 m out in his area over it, a shot at his goal", -37.0f, 0.21f, 3, true, true, 0.21f, 0},
        {"outside his area at the threshold", -33.0f, kUmbralCarrera, 3, false, true, kUmbralCarrera, -1},
        {"in his area at the threshold, play stopped", -37.0f, kUmbralCarrera, 3, false, false, kUmbralCarrera, -1},
        {"14.9 m out, asked to sprint", -41.45f, 0.3f, 3, false, true, kUmbralCarrera, 1},
        {"14.9 m out, asked to sprint for the ball", -41.45f, 0.3f, 5, false, true, kUmbralCarrera, 1},
        {"15.1 m out, sprinting for the ball", -41.19f, 0.3f, 5, false, true, 0.3f, -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        JugadorConFigura t;
        CJugadorSim& k = t.s.m_aEquipos[0].m_aJugadores[0];
        ASSERT_TRUE(k.EsPortero());
        ASSERT_TRUE(k.MarchaPorFigura());
        k.PonerPosicion(C3DPoint(c.x, 10.0f, 0.0f));
        k.m_fRumbo = 0.0f;
        k.m_fEnergia = k.m_fEnergiaMax;
        k.m_nMarcha = 0;
        k.m_nBloqueoMarcha = 0;
        k.m_fVelocidadMax = 0.4f;
        k.m_nAccion = c.accion;
        k.MoverFigura();
        ASSERT_NEAR(k.Figura()->AnguloOrientacion(), 0.0f, 1e-5f);
        CBalon& b = t.s.m_Balon;
        b.SoltarPoseedor();
        if (c.disparo) {
            CJugadorSim& rival = t.s.m_aEquipos[1].m_aJugadores[9];
            b.ColocarEn(C3DPoint(k.m_fX + 10.0f, k.m_fY, 0.3f));
            b.PonerUltimoJugador(&rival);
            b.Lanzar(C3DPoint(-0.8f, 0.0f, 0.0f), 0.0f);
            ASSERT_TRUE(k.BalonHaciaPorteria());
        } else {
            b.ColocarEn(C3DPoint(k.m_fX, k.m_fY + 20.0f, 0.0f));
        }
        if (!c.juego)
            t.s.m_nEstado = CSimulador::kSaqueBanda;
        // His point 5 m off, 80 degrees to his right.
        const C3DPoint meta(k.m_fX + 5.0f * std::cos(-80.0f * g), k.m_fY + 5.0f * std::sin(-80.0f * g), 0.0f);
        k.m_bMovido = 0;
        k.IrAPunto(meta, 1, c.rapidez, c.rapidez, 6.0f);
        EXPECT_NEAR(k.m_fVelocidadDeseada, c.tope, 1e-6f);
        k.MoverFigura();
        const float rumbo = k.Figura()->AnguloOrientacion();
        if (c.rumbo > 0)
            EXPECT_GT(rumbo, 10.0f * g) << "turned to the ball";
        else if (c.rumbo < 0)
            EXPECT_LT(rumbo, -10.0f * g) << "turned to his point";
        else
            EXPECT_NEAR(rumbo, 0.0f, 1e-3f) << "square to the shot";
    }
}

// He looks at the ball in open play; with it in his contact frames at the man it is meant for, 2 m
// over him, and with it meant for nobody at nothing new. Being asked to look turns no part of his
// figure.
TEST(FiguraJugador, MiraAlBalonOAlQueVaDestinadoConElBalonEnSuVentana)
{
    enum Quien { kNadie, kCompanero, kRival };
    struct Caso {
        const char* nombre;
        bool suyo;      // he holds it in his pass record's contact frames
        Quien receptor;
        bool mira;
    };
    const Caso casos[] = {
        {"a loose ball far off", false, kNadie, true},
        {"a loose ball meant for a team-mate", false, kCompanero, true},
        {"his, meant for a team-mate", true, kCompanero, true},
        {"his, meant for a rival's man", true, kRival, true},
        {"his, meant for nobody", true, kNadie, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        JugadorConFigura t;
        CBalon& b = t.s.m_Balon;
        CFiguraJugador* f = t.j.Figura();
        ASSERT_NE(f, nullptr);
        CJugadorSim& companero = t.s.m_aEquipos[0].m_aJugadores[7];
        CJugadorSim& rival = t.s.m_aEquipos[1].m_aJugadores[7];
        companero.PonerPosicion(C3DPoint(12.0f, 5.0f, 0.0f));
        rival.PonerPosicion(C3DPoint(-8.0f, -3.0f, 0.0f));
        if (c.suyo) {
            ASSERT_TRUE(f->JugarHastaActual(103, 11));
            f->m_Esq.SetFrameCnt(t.s.m_pAnimaciones->ObtenerAnimacion(103)->GetPrimerContacto());
            b.ColocarEn(f->PuntoBalonActual());
            b.PonerPoseedor(&t.j);
            ASSERT_TRUE(f->EnVentanaContacto());
        }
        CJugadorSim* r = c.receptor == kCompanero ? &companero : c.receptor == kRival ? &rival : nullptr;
        b.m_pReceptorDesignado = r;
        const C3DPoint esperado = !c.suyo ? b.m_vPos : r ? C3DPoint(r->m_fX, r->m_fY, 2.0f) : C3DPoint();
        C3DPoint mirada(-99.0f, -99.0f, -99.0f);
        EXPECT_EQ(t.j.PuntoMirada(mirada), c.mira);
        if (c.mira) {
            EXPECT_FLOAT_EQ(mirada.x, esperado.x);
            EXPECT_FLOAT_EQ(mirada.y, esperado.y);
            EXPECT_FLOAT_EQ(mirada.z, esperado.z);
        }
        const int registro = f->RegistroActual(), frame = f->m_Esq.GetFrameCnt();
        const float orientacion = f->AnguloOrientacion(), rumbo = f->m_fRumbo;
        const C3DPoint antes = f->m_Malla.Posicion();
        f->MirarA(C3DPoint(-30.0f, 20.0f, 5.0f));
        EXPECT_EQ(f->RegistroActual(), registro);
        EXPECT_EQ(f->m_Esq.GetFrameCnt(), frame);
        EXPECT_FLOAT_EQ(f->AnguloOrientacion(), orientacion);
        EXPECT_FLOAT_EQ(f->m_fRumbo, rumbo);
        EXPECT_FLOAT_EQ(f->m_Malla.Posicion().x, antes.x);
        EXPECT_FLOAT_EQ(f->m_Malla.Posicion().y, antes.y);
    }
}

// The user's goalkeeper follows his buttons only while the ball is in his contact frames at his
// feet; holding it in a record without them (a turn) he takes his goalkeeper's step, which hands
// the user's device on to an outfield player.
TEST(FiguraJugador, ElPorteroDelUsuarioSigueSusBotonesConElBalonEnSuVentana)
{
    struct Caso {
        const char* nombre;
        int registro, tipo;
        bool suyo;     // he holds the ball
        bool botones;  // his buttons' step runs (he keeps the device)
    };
    const Caso casos[] = {
        {"at his feet in his dribble's frames", 17, 1, true, true},
        {"his, in a turn without contact frames", 25, 7, true, false},
        {"not his", 17, 1, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        JugadorConFigura t;
        CSimulador& s = t.s;
        CEquipoSim& e = s.m_aEquipos[0];
        CJugadorSim& portero = e.m_aJugadores[0];
        CFiguraJugador* f = portero.Figura();
        ASSERT_NE(f, nullptr);
        portero.PonerPosicion(C3DPoint(-45.0f, 0.0f, 0.0f));
        portero.MoverFigura();
        t.MandoDelUsuario(portero);
        ASSERT_TRUE(portero.BajoControlUsuario());
        ASSERT_TRUE(f->JugarHastaActual(c.registro, c.tipo));
        f->m_Esq.SetFrameCnt(3);
        CBalon& b = s.m_Balon;
        if (c.suyo) {
            b.ColocarEn(f->PuntoBalonActual());
            b.PonerPoseedor(&portero);
        }
        ASSERT_EQ(f->EnVentanaContacto(), c.botones);
        portero.DecisionEnJuego();
        EXPECT_EQ(portero.IndiceControlHumano(), c.botones ? 0 : -1);
    }
}

// A tick in which his decision moves him in no way (here the ball his reception has taken but not
// yet kept): his gait is chosen by the pace class of the record his figure plays, taken as a speed
// in metres a tick, and his energy and his ground speed go by that gait; what he wants to run at
// stays as it was (a sprint's step count is read from it). So any record with a pace (a walk's
// pace 1 included) is past the running threshold: from a stand it is a jog held 5 ticks, from a
// jog a run held 20, from a run the step length gives a sprint. The ground speed is the gait's,
// not the one his last step left (0.123 here): 0.14 at a jog, 4, 5 and 4 + 0.6 x 2 steps of
// 0.05 m at a run, a fast run and a sprint at 0.8 of his energy.
TEST(FiguraJugador, SinMoverseSuMarchaEsElRitmoDeSuRegistro)
{
    enum Energia { kDescansa, kGasta };
    struct Caso {
        const char* nombre;
        int registro, tipo;     // the record his figure plays, its kind
        int antes, bloqueo;     // his gait and its hold before
        int marcha, retenida;   // his gait and its hold after
        Energia energia;
        float velocidad;        // his ground speed after, metres a tick
    };
    const Caso casos[] = {
        {"standing (pace 0), from a run", 0, 5, 3, 0, 0, 0, kDescansa, 0.0f},
        {"a walk (pace 1), from a stand", 1, 0, 0, 0, 2, 5, kDescansa, 0.14f},
        {"a jog (pace 2), from a walk", 2, 0, 1, 0, 2, 5, kDescansa, 0.14f},
        {"a run (pace 3), from a jog", 3, 0, 2, 0, 3, 20, kGasta, 0.2f},
        {"a run (pace 3), from a run", 3, 0, 3, 0, 5, 0, kGasta, 0.26f},
        {"a sprint (pace 5), his gait held", 6, 0, 4, 2, 4, 1, kGasta, 0.25f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        JugadorConFigura t;
        CSimulador& s = t.s;
        s.m_nPeriodo = 0;
        s.m_nTicksPeriodo = 0;
        CFiguraJugador* f = t.j.Figura();
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(f->JugarHastaActual(c.registro, c.tipo));
        ASSERT_EQ(f->RitmoActual(), g_aCatalogoAnimaciones[c.registro].nRitmo);
        CBalon& b = s.m_Balon;
        b.ColocarEn(t.j.PuntoContacto());
        b.PonerPoseedor(&t.j);
        t.j.m_bRecepcionSinSujetar = 1;
        t.j.m_nMarcha = c.antes;
        t.j.m_nBloqueoMarcha = c.bloqueo;
        t.j.m_fVelocidadDeseada = 0.3f;
        t.j.m_fVelocidad = 0.123f;
        t.j.m_fPasoCarrera = 0.05f;
        const float energia = 0.8f * t.j.m_fEnergiaMax;
        t.j.m_fEnergia = energia;
        t.j.m_bEnergiaHecha = 0;
        t.j.m_bMovido = 0;
        t.j.DecisionEnJuego();
        EXPECT_EQ(t.j.m_bMovido, 0) << "his decision did not move him";
        EXPECT_EQ(t.j.m_bEnergiaHecha, 1);
        EXPECT_EQ(t.j.m_nMarcha, c.marcha);
        EXPECT_EQ(t.j.m_nBloqueoMarcha, c.retenida);
        EXPECT_FLOAT_EQ(t.j.m_fVelocidadDeseada, 0.3f) << "what he wants to run at is kept";
        EXPECT_NEAR(t.j.m_fVelocidad, c.velocidad, 1e-5f) << "his ground speed is his gait's";
        if (c.energia == kDescansa)
            EXPECT_GT(t.j.m_fEnergia, energia);
        else
            EXPECT_LT(t.j.m_fEnergia, energia);
    }
}

}  // namespace

// The first-time strike's reach is his records' own search, whatever the ball's distance: a fast
// ball from 16 m off, chest high in front of him 12 ticks on, is met by a record near their goal
// (the way a stride or two from him was once looked at only within 15 m). A ball lying still at
// his feet no record meets (nor one passing nearest him now): nothing is started, and the ball's
// receiver of his side stays named.
TEST(FiguraJugador, DePrimeraLoAlcanzaLaBusquedaDeSusRegistros)
{
    struct Caso {
        const char* nombre;
        int n;          // ticks until it is in front of him
        float rapidez;  // metres a tick, coming at him from ahead
        float z;        // its height there
        bool puesto;
    };
    const Caso casos[] = {
        {"a fast ball from 16 m, chest high", 12, 1.3f, 1.2f, true},
        {"a fast ball from 16 m, head high", 12, 1.3f, 1.8f, true},
        {"a ball lying still at his feet", 0, 0.0f, 0.0f, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        JugadorConFigura t;
        CBalon& b = t.s.m_Balon;
        CEquipoSim& e = t.s.m_aEquipos[0];
        const float ataque = t.j.AtacaHaciaMasX() ? 1.0f : -1.0f;
        const C3DPoint sitio(ataque * 40.0f, 0.0f, 0.0f);
        t.j.PonerPosicion(sitio);
        t.j.m_fRumbo = ataque > 0.0f ? 0.0f : kPiFiguraJug;
        ASSERT_TRUE(t.j.CrearFigura(t.s.m_pAnimaciones.get(), 70));
        const C3DPoint frente(std::cos(t.j.m_fRumbo), std::sin(t.j.m_fRumbo), 0.0f);
        const C3DPoint meta = sitio + frente * (c.n > 0 ? 0.4f : 0.15f) + C3DPoint(0.0f, 0.0f, c.z);
        if (c.n > 0) {
            const C3DPoint v = frente * -c.rapidez;
            ApuntarBalon(b, C3DPoint(meta.x, meta.y, AlturaDeSalida(c.z, c.n)) - v * static_cast<float>(c.n), v, meta,
                         c.n, 3, false);
            ASSERT_LT(b.PosicionPrevista(c.n).Distancia(meta), 0.05f);
            ASSERT_GT(DistanciaSuelo(b.m_vPos, sitio), 15.0f);
        } else {
            b.SoltarPoseedor();
            b.ColocarEn(meta);
            ASSERT_TRUE(b.Parado());
        }
        b.m_pReceptorDesignado = &e.m_aJugadores[8];
        const bool puesto = t.j.GolpeoDePrimera();
        EXPECT_EQ(puesto, c.puesto);
        if (!c.puesto) {
            EXPECT_EQ(t.j.m_nGolpeFigura, 0);
            EXPECT_EQ(b.m_pReceptorDesignado, &e.m_aJugadores[8]);
            continue;
        }
        EXPECT_EQ(t.j.m_nGolpeFigura, CJugadorSim::kGolpeRemate);
        EXPECT_EQ(t.j.m_nPrimera, CJugadorSim::kPrimeraTiro);
        EXPECT_EQ(b.m_pReceptorDesignado, nullptr);
    }
}

// Which balls the first-time strike looks at (its records' search then says whether one meets it):
// a loose ball, or one another man holds that he did not play last (a first-time striker's, held
// in his record as it met it); never his own, one its holder played last, one in a keeper's hands
// or one blocked by the kick that sent it.
TEST(FiguraJugador, DePrimeraMiraElBalonSueltoOElQueOtroSujetaSinHaberloJugado)
{
    enum Poseedor { kNadie, kEl, kRival };
    struct Caso {
        const char* nombre;
        Poseedor poseedor;
        bool jugadoPorElPoseedor;  // the holder played it last (else another man did, the holder only touched it)
        bool enManos;
        int bloqueo;
        bool mira;
    };
    const Caso casos[] = {
        {"a loose ball", kNadie, false, false, 0, true},
        {"held by a rival who did not play it last", kRival, false, false, 0, true},
        {"held by a rival who played it last", kRival, true, false, 0, false},
        {"his own ball", kEl, false, false, 0, false},
        {"in a keeper's hands", kRival, false, true, 0, false},
        {"blocked by the kick that sent it", kNadie, false, false, 3, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        JugadorConFigura t;
        CBalon& b = t.s.m_Balon;
        ASSERT_TRUE(t.j.CrearFigura(t.s.m_pAnimaciones.get(), 70));
        CJugadorSim& rival = t.s.m_aEquipos[1].m_aJugadores[6];
        CJugadorSim& otro = t.s.m_aEquipos[0].m_aJugadores[8];
        b.SoltarPoseedor();
        b.ColocarEn(t.j.Posicion() + C3DPoint(3.0f, 0.0f, 0.0f));
        b.PonerUltimoJugador(&otro);
        CJugadorSim* poseedor = c.poseedor == kEl ? &t.j : c.poseedor == kRival ? &rival : nullptr;
        if (poseedor) {
            b.PonerPoseedor(poseedor);
            // Taken, the ball's last play is the holder's.
            if (c.jugadoPorElPoseedor) {
                b.PonerUltimoJugador(poseedor);
            } else {
                b.PonerUltimoJugador(&otro);
                b.PonerUltimoToque(poseedor);
            }
        }
        b.m_bEnManos = c.enManos ? 1 : 0;
        if (c.bloqueo > 0)
            b.PonerBloqueo(c.bloqueo);
        CFiguraJugador* f = nullptr;
        EXPECT_EQ(t.j.LibreParaRemate(f), c.mira);
        if (c.mira) {
            EXPECT_EQ(f, t.j.Figura());
        }
    }
}
