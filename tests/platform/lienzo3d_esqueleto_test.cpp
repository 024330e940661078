// Skeletons and animation clips: forward kinematics and the lowest-foot frames of a hand-made chain,
// the queue and the state ring wrapping, the cross-fade, a synthetic clip's preparation, and the
// asset round trips with the short and damaged files refused.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "comun/bytes_le.h"
#include "lienzo_carpetatemporal.h"
#include "platform/lienzo/3d/animacion.h"
#include "platform/lienzo/3d/contenedor.h"
#include "platform/lienzo/3d/esqueleto.h"
#include "platform/lienzo/lectorbinario.h"
#include "tests/comun/activos3d_usos.h"

namespace {
constexpr float kTolEsq = 1e-3f;

void EsperaPuntoEsq(const C3DPoint& p, const C3DPoint& q)
{
    EXPECT_NEAR(p.x, q.x, kTolEsq);
    EXPECT_NEAR(p.y, q.y, kTolEsq);
    EXPECT_NEAR(p.z, q.z, kTolEsq);
}

// A leg of three bones: pelvis, thigh 50 cm below it, foot 50 cm below that.
std::vector<SHuesoDef> PiernaDePrueba()
{
    std::vector<SHuesoDef> h(3);
    h[0].nPadre = -1;
    h[1].nPadre = 0;
    h[1].vOffset = C3DPoint(0, 0, -50);
    h[2].nPadre = 1;
    h[2].vOffset = C3DPoint(0, 0, -50);
    return h;
}

Quat RotXEsq(float a) { return Quat::DesdeEje(C3DPoint(1, 0, 0), a); }
Quat RotZEsq(float a) { return Quat::DesdeEje(C3DPoint(0, 0, 1), a); }

// A walk of five frames along -y: 20 cm a frame, a sideways sway of 2 cm, the
// pelvis turning 10 degrees a frame, the thigh swinging; the ball hook of
// frames 2 and 3 sits 11 cm above the posed foot.
struct ClipDePruebaEsq {
    std::vector<C3DPoint> pelvis;
    std::vector<Quat> rot;
    std::vector<C3DPoint> hooks;
};

ClipDePruebaEsq ClipAndando(const CEsqueleto& esq)
{
    ClipDePruebaEsq c;
    const float swing[5] = {0.4f, 0.2f, 0.0f, -0.2f, -0.4f};
    for (int k = 0; k < 5; ++k) {
        c.pelvis.emplace_back(30.0f + ((k % 2) ? 2.0f : -2.0f), 7.0f - 20.0f * k, 95.0f);
        c.rot.push_back(RotZEsq(0.17453292f * k));
        c.rot.push_back(RotXEsq(swing[k]));
        c.rot.push_back(Quat());
    }
    CAnimacion cruda;
    cruda.CreateDesdeDatos(5, 3, c.pelvis.data(), c.rot.data(), -1, -1, nullptr);
    for (int k = 2; k <= 3; ++k)
        c.hooks.push_back(c.pelvis[static_cast<std::size_t>(k)] + esq.PuntoRelativoPelvis(cruda, k, 2) +
                          C3DPoint(0, 0, 11));
    return c;
}
}  // namespace

TEST(Esqueleto3D, CinematicaDirectaDeUnaCadena)
{
    const std::vector<SHuesoDef> h = PiernaDePrueba();
    CEsqueleto e;
    ASSERT_TRUE(e.CreateDesdeHuesos(h.data(), 3, 30, 500, 6));
    e.SetPosPelvis(C3DPoint(0, 0, 100));
    e.SetQuaternion(1, RotXEsq(kPi3D / 2));  // the thigh swings forward 90 degrees
    e.CalcVPosQuatAbs();
    EsperaPuntoEsq(e.GetHueso(1), C3DPoint(0, 0, 50));
    EsperaPuntoEsq(e.GetHueso(2), C3DPoint(0, 50, 50));
    // A yaw of 90 degrees on the pelvis turns the whole chain about z.
    e.SetQuaternion(0, RotZEsq(kPi3D / 2));
    e.CalcVPosQuatAbs();
    EsperaPuntoEsq(e.GetHueso(2), C3DPoint(-50, 0, 50));
    EXPECT_NEAR(e.GetAngXY(), kPi3D / 2, kTolEsq);
    const C3DBox caja = e.GetBoundingBox();
    EsperaPuntoEsq(caja.vMin, C3DPoint(-50, 0, 50));
    EsperaPuntoEsq(caja.vMax, C3DPoint(0, 0, 100));

    // A child may come before its parent in the numbering (the toe before the foot).
    SHuesoDef pie[3];
    pie[1].nPadre = 2;
    pie[1].vOffset = C3DPoint(0, -10, 0);
    pie[2].nPadre = 0;
    pie[2].vOffset = C3DPoint(0, 0, -50);
    CEsqueleto conPunta;
    ASSERT_TRUE(conPunta.CreateDesdeHuesos(pie, 3, 30, 500, 6));
    conPunta.SetPosPelvis(C3DPoint(0, 0, 100));
    conPunta.SetQuaternion(2, RotZEsq(kPi3D / 2));  // the foot turns the toe to +x
    conPunta.CalcVPosQuatAbs();
    EsperaPuntoEsq(conPunta.GetHueso(1), C3DPoint(10, 0, 50));

    // The frame at which the foot is lowest relative to the pelvis: the thigh
    // hangs straight at frames 1 and 3 (z = -100); the earlier one wins.
    std::vector<C3DPoint> pelvis(4, C3DPoint(0, 0, 100));
    const float swing[4] = {0.5f, 0.0f, -0.3f, 0.0f};
    std::vector<Quat> rot;
    for (float s : swing) {
        rot.push_back(Quat());
        rot.push_back(RotXEsq(s));
        rot.push_back(RotXEsq(0.2f));
    }
    // Bone 2's own rotation turns only what hangs below it, never bone 2 itself.
    CAnimacion a;
    ASSERT_TRUE(a.CreateDesdeDatos(4, 3, pelvis.data(), rot.data(), -1, -1, nullptr));
    CEsqHum hum;
    ASSERT_TRUE(hum.CreateDesdeHuesos(h.data(), 3, 30, 500, 6));
    EXPECT_NEAR(hum.PuntoRelativoPelvis(a, 1, 2).z, -100.0f, kTolEsq);
    EXPECT_NEAR(hum.PuntoRelativoPelvis(a, 2, 2).z, -50.0f - 50.0f * std::cos(0.3f), kTolEsq);
    EXPECT_NEAR(hum.PuntoRelativoPelvis(a, 0, 2).y, 50.0f * std::sin(0.5f), kTolEsq);
    EXPECT_EQ(hum.FrameMasBajo(a, 2), 1);  // frames 1 and 3 tie at -100: the earlier wins
    EXPECT_EQ(hum.FrameMasBajo(a, 1), 0);  // the thigh stays at -50 on every frame
    // A clip without frames gives the first frame, as the simulator's contact frames expect.
    const CAnimacion vacia;
    EXPECT_EQ(hum.FrameMasBajo(vacia, 2), 0);
}

TEST(Esqueleto3D, FiguraDeReferencia)
{
    SHuesoDef h[CEsqHum::kNumHuesos];
    CEsqHum::HuesosReferencia(h);
    CEsqHum e;
    ASSERT_TRUE(e.CreateDesdeHuesos(h, CEsqHum::kNumHuesos, 30, 500, 6));
    e.SetPosPelvis(C3DPoint(0, 0, CEsqHum::kAlturaPelvis));
    e.CalcVPosQuatAbs();
    // Toes on the ground ahead of the ankles, the head 64 cm above the pelvis.
    EsperaPuntoEsq(e.GetHueso(CEsqHum::kPuntaA), C3DPoint(-10, -14, 0));
    EsperaPuntoEsq(e.GetHueso(CEsqHum::kPuntaB), C3DPoint(10, -14, 0));
    EsperaPuntoEsq(e.GetHueso(CEsqHum::kCabeza), C3DPoint(0, 0, 164));
    EXPECT_EQ(e.GetDefHueso(CEsqHum::kPuntaA).nPadre, CEsqHum::kPieA);
    EXPECT_EQ(e.GetDefHueso(CEsqHum::kMano).nPadre, CEsqHum::kAntebrazo);
    EXPECT_EQ(e.GetDefHueso(21).nPadre, 19);
}

TEST(Esqueleto3D, ColaDeAnimacionesYAnilloDeEstados)
{
    const std::vector<SHuesoDef> h = PiernaDePrueba();
    CEsqueleto e;
    ASSERT_TRUE(e.CreateDesdeHuesos(h.data(), 3, 30, 500, 6));
    EXPECT_TRUE(e.IsEmpty());
    EXPECT_EQ(e.Edit(), nullptr);
    EXPECT_FALSE(e.Pop());
    // Wrap the queue's head around its 30 slots several times.
    int siguiente = 0, esperado = 0;
    for (int ronda = 0; ronda < 4; ++ronda) {
        for (int i = 0; i < 20; ++i) {
            ColaInfo c;
            c.nAnimacion = siguiente++;
            ASSERT_TRUE(e.Push(c));
        }
        EXPECT_EQ(e.EditLast()->nAnimacion, siguiente - 1);
        for (int i = 0; i < 20; ++i) {
            ASSERT_EQ(e.Edit()->nAnimacion, esperado++);
            ASSERT_TRUE(e.Pop());
        }
    }
    for (int i = 0; i < 30; ++i)
        ASSERT_TRUE(e.Push(ColaInfo()));
    EXPECT_FALSE(e.Push(ColaInfo()));  // full
    EXPECT_EQ(e.GetNumCola(), 30);

    // The state ring keeps the newest 500 entries.
    ASSERT_EQ(e.m_Estados.Capacidad(), 500);
    for (int i = 0; i <= 500; ++i) {
        SEstadoEsqueleto s;
        s.nFrame = i;
        e.m_Estados.Aniadir(s);
    }
    EXPECT_EQ(e.m_Estados.GetNum(), 500);
    EXPECT_EQ(e.m_Estados.En(0)->nFrame, 1);  // entry 0 was overwritten
    EXPECT_EQ(e.m_Estados.Ultima()->nFrame, 500);
    EXPECT_EQ(e.m_Estados.GetPrimero(), 1);
    EXPECT_EQ(e.m_Estados.GetEscritura(), 1);
    EXPECT_EQ(e.m_Estados.GetLectura(), 1);
    EXPECT_EQ(e.m_Estados.Slot(0).nFrame, 500);
    e.m_Estados.QuitarUltimo();
    EXPECT_EQ(e.m_Estados.Ultima()->nFrame, 499);
    EXPECT_EQ(e.m_Estados.GetNum(), 499);
    EXPECT_FALSE(e.m_Estados.PonIndices(500, 3, 4));
    EXPECT_TRUE(e.m_Estados.PonIndices(500, 3, 3));
    // An empty entry holds the empty state.
    const SEstadoEsqueleto vacio;
    EXPECT_EQ(vacio.nAnimacion, -1);
    EXPECT_EQ(vacio.nContadorFundido, -1);
    EXPECT_EQ(vacio.vPos[0], 0.0f);

    // A figure's copy shares the bones but has its own queue and ring.
    CEsqueleto copia;
    ASSERT_TRUE(copia.Create(e));
    EXPECT_EQ(copia.GetNumHuesos(), 3);
    EXPECT_TRUE(copia.IsEmpty());
    EXPECT_EQ(copia.m_Estados.GetNum(), 0);
    EXPECT_EQ(copia.GetTamAnillo(), 500);
    EXPECT_EQ(copia.GetLongFundido(), 6);
}

// A ring laid out again at another size counts, wraps and clears at that size: each size in turn,
// a new entry given in the empty state over a slot written before, none at size 0.
TEST(Esqueleto3D, AnilloRedimensionadoEnvuelveASuNuevaCapacidad)
{
    CAnillo<SEstadoEsqueleto> anillo;
    EXPECT_EQ(anillo.Nueva(), nullptr);
    for (const int capacidad : {3, 7, 1, 0, 5}) {
        SCOPED_TRACE(capacidad);
        anillo.Redimensionar(capacidad);
        ASSERT_EQ(anillo.Capacidad(), capacidad);
        EXPECT_EQ(anillo.GetNum(), 0);
        const int escritas = 2 * capacidad + 1;
        for (int i = 0; i < escritas; ++i) {
            SEstadoEsqueleto* e = anillo.Nueva();
            if (capacidad == 0) {
                EXPECT_EQ(e, nullptr);
                continue;
            }
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->nFrame, -1);  // the empty state, whatever the slot held
            EXPECT_EQ(e->vPos[0], 0.0f);
            e->nFrame = i;
            e->vPos[0] = 1.0f;
        }
        EXPECT_EQ(anillo.GetNum(), capacidad);
        EXPECT_EQ(anillo.GetEscritura(), capacidad ? escritas % capacidad : 0);
        EXPECT_EQ(anillo.GetPrimero(), capacidad ? escritas % capacidad : 0);
        for (int k = 0; k < capacidad; ++k) {
            ASSERT_NE(anillo.En(k), nullptr);
            EXPECT_EQ(anillo.En(k)->nFrame, escritas - capacidad + k);
        }
        EXPECT_EQ(anillo.En(capacidad), nullptr);
        if (capacidad) {
            EXPECT_EQ(anillo.Ultima()->nFrame, escritas - 1);
        }
        EXPECT_FALSE(anillo.PonIndices(capacidad + 1, 0, 0));
    }
}

TEST(Esqueleto3D, FundidoLlegaAlObjetivoEnSusFotogramas)
{
    const std::vector<SHuesoDef> h = PiernaDePrueba();
    CEsqueleto e;
    ASSERT_TRUE(e.CreateDesdeHuesos(h.data(), 3, 30, 500, 6));
    const Quat objetivo = RotZEsq(kPi3D / 2);
    e.SetQuaternionObjetivo(1, objetivo);
    e.SetPosPelvisObjetivo(C3DPoint(60, 0, 0));
    e.SetContadorFundido(0);
    for (int paso = 1; paso <= 6; ++paso) {
        e.Interpola();
        // Each step covers 1 / (frames left) of what is left: 10 cm and 15 degrees a step.
        EXPECT_NEAR(e.GetPosPelvis().x, 10.0f * paso, kTolEsq) << paso;
        EXPECT_NEAR(e.GetQuaternion(1).Rumbo(), 0.26179939f * paso, kTolEsq) << paso;
        EXPECT_EQ(e.GetContadorFundido(), paso);
        if (paso < 6) {
            EXPECT_NE(e.GetQuaternion(1), objetivo);
        }
    }
    EXPECT_EQ(e.GetQuaternion(1), objetivo);  // exactly the target at the sixth frame
    EXPECT_EQ(e.GetPosPelvis(), C3DPoint(60, 0, 0));
}

TEST(Esqueleto3D, PreparacionDeUnClipSintetico)
{
    const std::vector<SHuesoDef> h = PiernaDePrueba();
    CEsqueleto e;
    ASSERT_TRUE(e.CreateDesdeHuesos(h.data(), 3, 30, 500, 6));
    const ClipDePruebaEsq c = ClipAndando(e);
    CAnimacion a;
    ASSERT_TRUE(a.CreateDesdeDatos(5, 3, c.pelvis.data(), c.rot.data(), 2, 3, c.hooks.data()));
    muestras3d::PrepararClip(a);

    // The displacements of frames 1 to 4 add up to the travel, 80 cm along -y.
    C3DPoint suma;
    for (int k = 1; k < 5; ++k)
        suma += C3DPoint(a.GetDesp(k).x, a.GetDesp(k).y, 0);
    EsperaPuntoEsq(suma, C3DPoint(0, -80, 0));
    // Frame 0 carries the mean step; the turn grows 10 degrees a frame.
    EXPECT_NEAR(a.GetDesp(0).y, -20.0f, kTolEsq);
    EXPECT_NEAR(a.GetDesp(3).giro, 0.52359878f, kTolEsq);
    // Speeds in metres per tick: 80 cm over 4 steps; frame 1 steps (4, -20) cm.
    EXPECT_NEAR(a.GetVelocidad(), 0.2f, 1e-5f);
    EXPECT_NEAR(a.GetVelocidadFrame(1), std::sqrt(16.0f + 400.0f) / 100.0f, 1e-5f);
    // Travel straight along the facing direction: no calibration.
    EXPECT_NEAR(a.GetCalibracion(), 0.0f, kTolEsq);
    // The pelvis keeps only its sway, starting over the origin.
    EsperaPuntoEsq(a.GetPosPelvis(0), C3DPoint(0, 0, 95));
    EsperaPuntoEsq(a.GetPosPelvis(1), C3DPoint(4, 0, 95));
    // The hooks still sit 11 cm above the foot that the prepared pose puts down.
    for (int k = 2; k <= 3; ++k) {
        C3DPoint hook;
        ASSERT_TRUE(a.GetHookFrame(k, hook));
        EsperaPuntoEsq(hook, a.GetPosPelvis(k) + e.PuntoRelativoPelvis(a, k, 2) + C3DPoint(0, 0, 11));
    }
    C3DPoint fuera;
    EXPECT_FALSE(a.GetHookFrame(4, fuera));

    // The same hooks made from the skeleton by the clip itself.
    CAnimacion conVentana;
    ASSERT_TRUE(conVentana.CreateDesdeDatos(5, 3, c.pelvis.data(), c.rot.data(), -1, -1, nullptr));
    ASSERT_TRUE(conVentana.PonVentana(2, 3, e, 2, C3DPoint(0, 0, 11)));
    EXPECT_FALSE(conVentana.PonVentana(3, 5, e, 2, C3DPoint()));  // beyond the last frame
    EXPECT_FALSE(conVentana.PonVentana(2, 3, e, 3, C3DPoint()));  // no bone 3
    muestras3d::PrepararClip(conVentana);
    for (int k = 2; k <= 3; ++k) {
        C3DPoint x, y;
        ASSERT_TRUE(conVentana.GetHookFrame(k, x));
        ASSERT_TRUE(a.GetHookFrame(k, y));
        EsperaPuntoEsq(x, y);
    }
    EsperaPuntoEsq(a.GetHook(-1), a.GetHook(1));  // entries wrap by the hook count

    // A clip that travels along +x is calibrated by -90 degrees; one that
    // backs away (towards +y) has a negative speed.
    const std::vector<C3DPoint> lateral = {C3DPoint(0, 0, 90), C3DPoint(30, 0, 90)};
    CAnimacion b;
    ASSERT_TRUE(b.CreateDesdeDatos(2, 3, lateral.data(), nullptr, -1, -1, nullptr));
    muestras3d::PrepararClip(b);
    EXPECT_NEAR(b.GetCalibracion(), -kPi3D / 2, kTolEsq);
    EXPECT_NEAR(b.GetVelocidad(), 0.3f, 1e-5f);
    const std::vector<C3DPoint> atras = {C3DPoint(0, 0, 90), C3DPoint(0, 10, 90), C3DPoint(0, 20, 90)};
    ASSERT_TRUE(b.CreateDesdeDatos(3, 3, atras.data(), nullptr, -1, -1, nullptr));
    muestras3d::PrepararClip(b);
    EXPECT_NEAR(b.GetVelocidad(), -0.1f, 1e-5f);
}

class Activos3D : public CarpetaMotorTemporal {};

TEST_F(Activos3D, EsqueletoYAnimacionIdaYVuelta)
{
    std::vector<SHuesoDef> h = PiernaDePrueba();
    std::strcpy(h[2].szNombre, "pie");
    CEsqueleto e;
    ASSERT_TRUE(e.CreateDesdeHuesos(h.data(), 3, 30, 500, 6));
    ASSERT_TRUE(e.GuardaFichero("esqbiped.fsq"));
    CEsqHum leido;
    ASSERT_TRUE(leido.Create("ESQBIPED.FSQ", 30, 500, 6));
    ASSERT_EQ(leido.GetNumHuesos(), 3);
    EXPECT_EQ(leido.GetDefHueso(2).nPadre, 1);
    EXPECT_EQ(leido.GetDefHueso(2).vOffset, C3DPoint(0, 0, -50));
    EXPECT_STREQ(leido.GetDefHueso(2).szNombre, "pie");
    EXPECT_EQ(leido.GetCapacidadCola(), 30);
    EXPECT_FALSE(leido.Create("falta.fsq", 30, 500, 6));
    EXPECT_FALSE(leido.Creado());

    const ClipDePruebaEsq c = ClipAndando(e);
    CAnimacion a;
    ASSERT_TRUE(a.CreateDesdeDatos(5, 3, c.pelvis.data(), c.rot.data(), 2, 3, c.hooks.data()));
    a.PonVectorBalon(C3DPoint(0.3f, 0, 0.1f));
    ASSERT_TRUE(a.GuardaFichero("andar.asq", "esqbiped.fsq"));
    // The program reads the 12-byte header and the skeleton name, then the data.
    CNXReadBinaryFile f;
    ASSERT_TRUE(f.OpenEx("andar.asq"));
    ASSERT_EQ(f.Skip(12), 12);
    char nombre[16];
    ASSERT_EQ(f.Read(nombre, 16), 16);
    EXPECT_STREQ(nombre, "esqbiped.fsq");
    CAnimacion b;
    b.SetNumHuesos(leido.GetNumHuesos());
    ASSERT_TRUE(b.LoadBinary(f));
    ASSERT_EQ(b.GetNumFrames(), 5);
    EXPECT_EQ(b.GetPrimerContacto(), 2);
    EXPECT_EQ(b.GetUltimoContacto(), 3);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(b.GetPosPelvis(k), c.pelvis[static_cast<std::size_t>(k)]);
        EXPECT_NEAR(b.GetQuaternion(k, 1).Dot(c.rot[static_cast<std::size_t>(k) * 3 + 1]), 1.0f, 1e-6f);
    }
    EXPECT_EQ(b.GetHook(1), c.hooks[1]);
    EXPECT_EQ(b.GetVectorBalon(), C3DPoint(0.3f, 0, 0.1f));
    // The same data with another skeleton's bone count is refused.
    CAnimacion otra;
    otra.SetNumHuesos(22);
    ASSERT_TRUE(f.Seek(28));
    EXPECT_FALSE(otra.LoadBinary(f));
    EXPECT_FALSE(otra.Cargada());
}

TEST(Esqueleto3D, ActivosCortosODanadosRechazados)
{
    const std::vector<SHuesoDef> h = PiernaDePrueba();
    CEsqueleto e;
    ASSERT_TRUE(e.CreateDesdeHuesos(h.data(), 3, 30, 500, 6));
    CEscritorL3D we(kL3DEsqueleto);
    e.Guardar(we);
    const std::vector<uint8_t> esq = we.Datos();
    const ClipDePruebaEsq c = ClipAndando(e);
    CAnimacion a;
    ASSERT_TRUE(a.CreateDesdeDatos(5, 3, c.pelvis.data(), c.rot.data(), 2, 3, c.hooks.data()));
    CEscritorL3D wa(kL3DAnimacion);
    wa.NombreEsqueleto("esq.fsq");
    a.Guardar(wa);
    const std::vector<uint8_t> anim = wa.Datos();

    // Every cut short of the whole file is refused, and leaves nothing loaded.
    for (std::size_t n = 0; n < esq.size(); ++n) {
        CEsqueleto x;
        EXPECT_FALSE(x.CreateMemoria(esq.data(), n, 30, 500, 6)) << n;
        EXPECT_FALSE(x.Creado());
    }
    for (std::size_t n = 0; n < anim.size(); ++n) {
        CAnimacion x;
        EXPECT_FALSE(x.LoadMemoria(anim.data(), n)) << n;
        EXPECT_FALSE(x.Cargada());
    }
    // Offsets: animation header 12 + name 16; "ANIM" chunk at 28 (data at 36:
    // frames, bones, flags); "PELV" at 48 (count at 56).
    struct {
        const char* caso;
        std::size_t offset;
        uint32_t valor;
    } danos[] = {
        {"no frames", 36, 0},
        {"too many frames", 36, 1000000},
        {"more bones than the rotations hold", 40, 4},
        {"pelvis count other than the frames", 56, 4},
        {"pelvis count past the data", 56, 0x40000000},
    };
    for (const auto& d : danos) {
        std::vector<uint8_t> x = anim;
        PonerU32(x, d.offset, d.valor);
        CAnimacion b;
        EXPECT_FALSE(b.LoadMemoria(x.data(), x.size())) << d.caso;
        EXPECT_FALSE(b.Cargada()) << d.caso;
    }
    // The contact window's last frame beyond the clip: find "VENT" and damage it.
    std::vector<uint8_t> x = anim;
    std::size_t vent = 0;
    for (std::size_t i = 0; i + 4 <= x.size(); ++i)
        if (std::memcmp(&x[i], "VENT", 4) == 0)
            vent = i;
    ASSERT_GT(vent, 0u);
    PonerU32(x, vent + 12, 5);
    CAnimacion b;
    EXPECT_FALSE(b.LoadMemoria(x.data(), x.size()));

    // Skeleton: a loop of parents, a parent beyond the bones, and a count beyond the data.
    std::vector<uint8_t> y = esq;  // "HUES" at 12, count at 20, bone 0 at 24
    PonerU32(y, 24 + 32, 2);         // bone 1's parent: bone 2, whose parent is bone 1
    CEsqueleto z;
    EXPECT_FALSE(z.CreateMemoria(y.data(), y.size(), 30, 500, 6));
    y = esq;
    PonerU32(y, 24 + 64, 3);  // bone 2's parent: no such bone
    EXPECT_FALSE(z.CreateMemoria(y.data(), y.size(), 30, 500, 6));
    y = esq;
    PonerU32(y, 20, 64);
    EXPECT_FALSE(z.CreateMemoria(y.data(), y.size(), 30, 500, 6));
    EXPECT_TRUE(z.CreateMemoria(esq.data(), esq.size(), 30, 500, 6));
    // Sizes out of range are refused too.
    EXPECT_FALSE(z.CreateMemoria(esq.data(), esq.size(), 0, 500, 6));
    EXPECT_FALSE(z.CreateMemoria(esq.data(), esq.size(), 30, 500, 0));
}
