// The animation set: registration and loading of the catalogue, the shared skeleton, the foot
// contact frames, the start and frame-step callbacks and the switch callbacks.
#include <gtest/gtest.h>

#include <cmath>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../comun/carpeta_temporal.h"
#include "../comun/danos_fichero.h"
#include "../comun/mayor_reserva.h"
#include "core/ficherodanado.h"
#include "entorno_simulador.h"
#include "simulator/animacionessim.h"
#include "tools/simgen/catalogo.h"
#include "tools/simgen/simgen.h"

namespace {

constexpr float kGradAnimTest = 0.017453292f;

// A clip of the 22-bone figure whose legs swing about the x axis: hip A and hip B take the given
// angles (degrees) frame by frame; every other bone stays at rest. With a window, its hooks.
void ClipPiernasAnimTest(CAnimacion& a, const std::vector<float>& caderaA, const std::vector<float>& caderaB,
                 int primero = -1, int ultimo = -1)
{
    const int frames = static_cast<int>(caderaA.size());
    std::vector<C3DPoint> pelvis(static_cast<std::size_t>(frames), C3DPoint(0, 0, 100));
    std::vector<Quat> rot(static_cast<std::size_t>(frames) * CEsqHum::kNumHuesos);
    for (int f = 0; f < frames; ++f) {
        rot[static_cast<std::size_t>(f * CEsqHum::kNumHuesos + 14)] =
            Quat::DesdeEje(C3DPoint(1, 0, 0), caderaA[static_cast<std::size_t>(f)] * kGradAnimTest);
        rot[static_cast<std::size_t>(f * CEsqHum::kNumHuesos + 18)] =
            Quat::DesdeEje(C3DPoint(1, 0, 0), caderaB[static_cast<std::size_t>(f)] * kGradAnimTest);
    }
    std::vector<C3DPoint> hooks;
    if (primero >= 0)
        for (int f = primero; f <= ultimo; ++f)
            hooks.emplace_back(static_cast<float>(f), -30.0f, 12.0f);
    ASSERT_TRUE(a.CreateDesdeDatos(frames, CEsqHum::kNumHuesos, pelvis.data(), rot.data(), primero, ultimo,
                                   primero >= 0 ? hooks.data() : nullptr));
}

void EsqueletoRefAnimTest(CEsqHum& esq)
{
    SHuesoDef h[CEsqHum::kNumHuesos];
    CEsqHum::HuesosReferencia(h);
    ASSERT_TRUE(esq.CreateDesdeHuesos(h, CEsqHum::kNumHuesos, 30, 500, 6));
}

CAnimacionCatalogo RegistroAnimTest(int indice, int siguiente, const char* nombre, int pies, int giro, float grados,
                            uint8_t fundido, uint8_t precargar)
{
    CAnimacionCatalogo r;
    r.nIndice = indice;
    r.nSiguiente = siguiente;
    std::snprintf(r.szFichero, sizeof r.szFichero, "simuldat\\esquelanim\\%s.asq", nombre);
    r.nPies = pies;
    r.bGiro = giro;
    r.fGiroGrados = grados;
    r.bFundido = fundido;
    r.bInterrumpible = 1;
    r.bMezcla = 1;
    r.bPrecargar = precargar;
    return r;
}

// A game folder with the reference skeleton and a few clips, and a simulator to load them (the
// in-memory maker taken away: a record these tests do not write stays missing).
class AnimacionesSim : public CarpetaJuegoTemporal {
protected:
    void SetUp() override
    {
        CarpetaJuegoTemporal::SetUp();
        InstalarAnimacionesSimgen(false);
        CrearCarpeta("simuldat/esquelanim");
        CEsqHum esq;
        EsqueletoRefAnimTest(esq);
        ASSERT_TRUE(esq.GuardaFichero("simuldat\\esqbiped.fsq"));
        m_Previo = CatalogoAnimaciones();
    }
    void TearDown() override
    {
        PonerCatalogoAnimaciones(m_Previo);
        InstalarAnimacionesSimgen(true);
        CarpetaJuegoTemporal::TearDown();
    }
    // Writes a clip under simuldat\esquelanim naming a skeleton file.
    void EscribirClip(const char* nombre, const CAnimacion& a, const char* esqueleto = "esqbiped.fsq")
    {
        const std::string ruta = std::string("simuldat\\esquelanim\\") + nombre + ".asq";
        ASSERT_TRUE(a.GuardaFichero(ruta.c_str(), esqueleto));
    }
    void Cargar(CSimulador& sim, const std::vector<CAnimacionCatalogo>& cat)
    {
        PonerCatalogoAnimaciones({cat.data(), static_cast<int>(cat.size())});
        sim.CargarAnimaciones();
        ASSERT_NE(sim.m_pAnimaciones, nullptr);
    }
    SCatalogoAnimaciones m_Previo;
};

TEST_F(AnimacionesSim, RegistraTodoYCargaSoloLoMarcado)
{
    CAnimacion clip;
    ClipPiernasAnimTest(clip, {0, 20, 40, 20}, {40, 20, 0, 20});
    EscribirClip("0001", clip);
    EscribirClip("0002", clip);
    const std::vector<CAnimacionCatalogo> cat = {
        RegistroAnimTest(0, 0, "0001", 17, 0, 0.0f, 1, 1),     // loops: its own link
        RegistroAnimTest(1, 0, "0002", 16, 0, 0.0f, 1, 0),     // flag 3 clear: registered only
        RegistroAnimTest(2, 0, "0001", 1, 1, 90.0f, 1, 1),     // the same file again, turning
        RegistroAnimTest(3, 0, "falta", 17, 0, 0.0f, 1, 1),    // no such file
        RegistroAnimTest(4, 2, "0002", 1, 0, -90.0f, 0, 1),    // plain link
    };
    auto c = simtest::Control();
    CSimulador sim(c.get());
    Cargar(sim, cat);
    CAnimacionesSim& set = *sim.m_pAnimaciones;
    EXPECT_EQ(CAnimacionesSim::s_pActual, &set);

    struct Esperado {
        uint8_t cargada;
        int objeto;
    };
    const Esperado esperados[] = {{1, 0}, {0, -1}, {1, 1}, {0, -1}, {1, 2}};
    ASSERT_EQ(set.NumEntradas(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(set.Entrada(i).bCargada, esperados[i].cargada) << i;
        EXPECT_EQ(set.Entrada(i).nObjeto, esperados[i].objeto) << i;
    }
    EXPECT_EQ(set.NumAnimaciones(), 3);
    EXPECT_EQ(set.m_nRegistrados, 3);
    EXPECT_EQ(set.NumCargadas(), 3);
    // One file named twice gives two clips of their own.
    EXPECT_NE(set.Animacion(0), set.Animacion(1));
    EXPECT_EQ(set.Animacion(0)->m_nIndice, 0);
    EXPECT_EQ(set.Animacion(1)->m_nIndice, 2);

    // Queue entries: kind 1 for a looping record, 3 turning, 2 otherwise; outside hardware mode
    // with interpolation the records loaded at start carry no cross-fade.
    const ColaInfo bucle{0, 0, 17, 0.0f, 0, 1, 1, 1};
    const ColaInfo giro{2, 0, 1, 90.0f * kGradAnimTest, 1, 1, 1, 3};
    const ColaInfo plano{4, 0, 1, -90.0f * kGradAnimTest, 0, 1, 1, 2};
    EXPECT_EQ(set.Animacion(0)->m_Cola, bucle);
    EXPECT_EQ(set.Animacion(1)->m_Cola, giro);
    EXPECT_EQ(set.Animacion(2)->m_Cola, plano);
    EXPECT_EQ(set.Animacion(0)->m_bBase, 1);
    EXPECT_EQ(set.Animacion(2)->m_bBase, 0);
    EXPECT_EQ(set.Animacion(2)->m_nEnlace, 2);
    EXPECT_EQ(set.Animacion(0)->m_nFrames, 4);

    // On first use the registered record loads, with its own cross-fade flag, and registers nothing.
    CAnimacionSim* diferida = set.ObtenerAnimacion(1);
    ASSERT_NE(diferida, nullptr);
    EXPECT_EQ(set.NumEntradas(), 5);
    EXPECT_EQ(set.Entrada(1).nObjeto, 3);
    EXPECT_EQ(diferida->m_Cola.bFundido, 1);
    EXPECT_EQ(set.ObtenerAnimacion(1), diferida);
    EXPECT_EQ(set.NumAnimaciones(), 4);

    // A missing file stays unloaded and is tried again once it exists.
    EXPECT_EQ(set.ObtenerAnimacion(3), nullptr);
    EXPECT_EQ(set.Entrada(3).bCargada, 0);
    EscribirClip("falta", clip);
    ASSERT_NE(set.ObtenerAnimacion(3), nullptr);
    EXPECT_EQ(set.Entrada(3).nObjeto, 4);

    sim.LiberarAnimaciones();
    EXPECT_EQ(CAnimacionesSim::s_pActual, nullptr);
}

TEST_F(AnimacionesSim, ConInterpolacionEnHardwareGuardaElFundidoDelRegistro)
{
    CAnimacion clip;
    ClipPiernasAnimTest(clip, {0, 10}, {10, 0});
    EscribirClip("0001", clip);
    const std::vector<CAnimacionCatalogo> cat = {RegistroAnimTest(0, 0, "0001", 17, 0, 0.0f, 1, 1),
                                                 RegistroAnimTest(1, 1, "0001", 17, 0, 0.0f, 0, 1)};
    struct Caso {
        int renderizador;
        uint8_t interpolaciones;
        uint8_t fundido0;
        uint8_t opcion;  // set when interpolation on hardware is off
    };
    const Caso casos[] = {{2, 1, 1, 0}, {3, 1, 1, 0}, {2, 0, 0, 1}, {1, 1, 0, 1}, {0, 1, 0, 1}};
    for (const Caso& k : casos) {
        auto c = simtest::Control();
        c->m_Opciones.m_nRenderizador = k.renderizador;
        c->m_Opciones.m_bInterpolaciones = k.interpolaciones;
        CSimulador sim(c.get());
        Cargar(sim, cat);
        EXPECT_EQ(sim.m_pAnimaciones->Animacion(0)->m_Cola.bFundido, k.fundido0) << k.renderizador;
        EXPECT_EQ(sim.m_pAnimaciones->Animacion(1)->m_Cola.bFundido, 0) << k.renderizador;
        EXPECT_EQ(sim.m_pAnimaciones->m_abOpciones[1], k.opcion) << k.renderizador;
    }
}

TEST_F(AnimacionesSim, ElPrimerFicheroFijaElEsqueleto)
{
    // A second skeleton with longer legs, under another name.
    SHuesoDef h[CEsqHum::kNumHuesos];
    CEsqHum::HuesosReferencia(h);
    for (int b : {15, 17, 19, 21})
        h[b].vOffset.z = -60.0f;
    CEsqHum largo;
    ASSERT_TRUE(largo.CreateDesdeHuesos(h, CEsqHum::kNumHuesos, 30, 500, 6));
    ASSERT_TRUE(largo.GuardaFichero("simuldat\\largo.fsq"));

    CAnimacion clip;
    ClipPiernasAnimTest(clip, {0, 30, 60}, {60, 30, 0});
    EscribirClip("0001", clip, "nohay.fsq");    // its skeleton is missing: it fails
    EscribirClip("0002", clip, "largo.fsq");    // the first that loads: its skeleton stays
    EscribirClip("0003", clip, "esqbiped.fsq");
    const std::vector<CAnimacionCatalogo> cat = {RegistroAnimTest(0, 0, "0001", 17, 0, 0.0f, 1, 1),
                                                 RegistroAnimTest(1, 1, "0002", 17, 0, 0.0f, 1, 1),
                                                 RegistroAnimTest(2, 2, "0003", 17, 0, 0.0f, 1, 1)};
    auto c = simtest::Control();
    CSimulador sim(c.get());
    Cargar(sim, cat);
    const CAnimacionesSim& set = *sim.m_pAnimaciones;
    EXPECT_EQ(set.Entrada(0).bCargada, 0);
    EXPECT_EQ(set.Entrada(1).nObjeto, 0);
    EXPECT_EQ(set.Entrada(2).nObjeto, 1);
    ASSERT_NE(set.Esqueleto(), nullptr);
    EXPECT_FLOAT_EQ(set.Esqueleto()->GetDefHueso(CEsqHum::kPieA).vOffset.z, -60.0f);
}

TEST_F(AnimacionesSim, UnClipIlegibleNoDejaNadaAtras)
{
    CrearFichero("simuldat/esquelanim/0001.asq", std::string(12, '\0') + "esqbiped.fsq" + std::string(4, '\0') +
                                                     "basura");
    const std::vector<CAnimacionCatalogo> cat = {RegistroAnimTest(0, 0, "0001", 17, 0, 0.0f, 1, 1)};
    auto c = simtest::Control();
    CSimulador sim(c.get());
    Cargar(sim, cat);
    EXPECT_EQ(sim.m_pAnimaciones->NumAnimaciones(), 0);
    EXPECT_EQ(sim.m_pAnimaciones->Entrada(0).bCargada, 0);
    EXPECT_EQ(sim.m_pAnimaciones->Entrada(0).nObjeto, -1);
}

// The damaged files said, as the program's hook hears them.
std::vector<std::string> g_AnimDanados;
void OirAnimDanado(const char* ruta, const std::string&)
{
    g_AnimDanados.push_back(ruta);
}

// A clip file that is there and damaged (cut short, bytes flipped, emptied, its skeleton naming a
// path out of simuldat) is said once by its name, nothing of it loads, and the file stays as it was;
// the intact clip loads and says nothing.
TEST_F(AnimacionesSim, UnClipDanadoSeNombraYNoSeCarga)
{
    CAnimacion clip;
    ClipPiernasAnimTest(clip, {0, 30, 60}, {60, 30, 0});
    EscribirClip("0001", clip);
    std::ifstream in(Real("simuldat/esquelanim/0001.asq"), std::ios::binary);
    const std::string bueno((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bueno.size(), 40u);
    std::string volteado = bueno;
    for (size_t i = 1; i < volteado.size(); i += 3)
        volteado[i] = static_cast<char>(volteado[i] ^ 0xA5);
    std::string fuera = bueno;
    std::memcpy(&fuera[12], "../../etc/x.fsq\0", 16);
    const struct {
        const char* que;
        std::string bytes;
        bool dicho;
    } kCasos[] = {
        {"intact", bueno, false},
        {"cut in half", bueno.substr(0, bueno.size() / 2), true},
        {"bytes flipped", volteado, true},
        {"emptied", "", true},
        {"skeleton out of simuldat", fuera, true},
    };
    InstalarAvisoFicheroDanado(&OirAnimDanado);
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.que);
        CrearFichero("simuldat/esquelanim/0001.asq", c.bytes);
        OlvidarFicherosDanados();
        g_AnimDanados.clear();
        auto control = simtest::Control();
        CSimulador sim(control.get());
        const std::vector<CAnimacionCatalogo> cat = {RegistroAnimTest(0, 0, "0001", 17, 0, 0.0f, 1, 1)};
        Cargar(sim, cat);
        EXPECT_EQ(sim.m_pAnimaciones->NumAnimaciones(), c.dicho ? 0 : 1);
        // Asked for again by a figure: tried, and not said twice.
        sim.m_pAnimaciones->ObtenerAnimacion(0);
        ASSERT_EQ(g_AnimDanados.size(), c.dicho ? 1u : 0u);
        if (c.dicho) {
            EXPECT_STREQ(g_AnimDanados[0].c_str(), "simuldat\\esquelanim\\0001.asq");
        }
        std::ifstream otra(Real("simuldat/esquelanim/0001.asq"), std::ios::binary);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(otra)), std::istreambuf_iterator<char>()), c.bytes)
            << "the file is left as it was";
    }
    InstalarAvisoFicheroDanado(nullptr);
    OlvidarFicherosDanados();
}

// A clip file cut at every tenth of its length and after its head, or with a huge value over its
// head (the skeleton's name, the counts of frames and bones) and places spread over its frames:
// it loads, or is said once by its name with nothing of it loaded; never an allocation sized by the
// value, and the file stays as it was.
TEST_F(AnimacionesSim, UnClipCortadoOConValoresEnormesSeCargaOSeNombra)
{
    CAnimacion clip;
    ClipPiernasAnimTest(clip, {0, 30, 60}, {60, 30, 0});
    EscribirClip("0001", clip);
    std::ifstream in(Real("simuldat/esquelanim/0001.asq"), std::ios::binary);
    const std::string bueno((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<SValorEnorme> casos = ValoresEnormes(bueno, 64, 24);
    for (size_t n : {size_t{4}, size_t{12}, size_t{28}, size_t{32}})
        casos.push_back({"cut to " + std::to_string(n) + " bytes", bueno.substr(0, n)});
    for (int decimo = 1; decimo < 10; ++decimo)
        casos.push_back({"cut to " + std::to_string(decimo) + " tenths", bueno.substr(0, bueno.size() * decimo / 10)});
    casos.push_back({kCortesFichero[1].nombre, kCortesFichero[1].Aplicar(bueno)});
    InstalarAvisoFicheroDanado(&OirAnimDanado);
    const std::vector<CAnimacionCatalogo> cat = {RegistroAnimTest(0, 0, "0001", 17, 0, 0.0f, 1, 1)};
    for (const SValorEnorme& c : casos) {
        SCOPED_TRACE(c.nombre);
        CrearFichero("simuldat/esquelanim/0001.asq", c.bytes);
        OlvidarFicherosDanados();
        g_AnimDanados.clear();
        auto control = simtest::Control();
        CSimulador sim(control.get());
        CMayorReserva reserva;
        Cargar(sim, cat);
        sim.m_pAnimaciones->ObtenerAnimacion(0);
        EXPECT_LT(reserva.Bytes(), size_t{256} << 20) << "an allocation sized by the value";
        const bool cargada = sim.m_pAnimaciones->NumAnimaciones() == 1;
        EXPECT_FALSE(cargada && c.bytes.size() != bueno.size()) << "a clip cut short is no clip";
        EXPECT_EQ(g_AnimDanados, cargada ? std::vector<std::string>() : std::vector<std::string>{"simuldat\\esquelanim\\0001.asq"});
        std::ifstream otra(Real("simuldat/esquelanim/0001.asq"), std::ios::binary);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(otra)), std::istreambuf_iterator<char>()), c.bytes)
            << "the file is left as it was";
    }
    InstalarAvisoFicheroDanado(nullptr);
    OlvidarFicherosDanados();
}

// A load read from files is copied for the next match while every file it read is as it was; a clip
// written again (another length, or the same bytes at another time), taken away or put where none
// was, the skeleton's time changed, or a file written in the last moments (its time no finer than
// the clock's tick) makes the clips again from what the folder holds then.
TEST_F(AnimacionesSim, UnaCargaDeFicherosSeCopiaMientrasNoCambian)
{
    namespace fs = std::filesystem;
    using namespace std::chrono_literals;
    // Each file's time put an hour (and a step more each time) back: not written just now.
    int paso = 0;
    auto envejecer = [&](const char* relativa) {
        fs::last_write_time(Real(relativa), fs::file_time_type::clock::now() - 1h - paso++ * 1s);
    };
    CAnimacion corto, largo;
    ClipPiernasAnimTest(corto, {0, 30, 60}, {60, 30, 0});
    ClipPiernasAnimTest(largo, {0, 15, 30, 45, 60}, {60, 45, 30, 15, 0});
    EscribirClip("0001", corto);
    EscribirClip("0002", corto);
    for (const char* f : {"simuldat/esquelanim/0001.asq", "simuldat/esquelanim/0002.asq", "simuldat/esqbiped.fsq"})
        envejecer(f);
    const std::vector<CAnimacionCatalogo> cat = {RegistroAnimTest(0, 0, "0001", 17, 0, 0.0f, 1, 1),
                                                 RegistroAnimTest(1, 1, "0002", 17, 0, 0.0f, 1, 1),
                                                 RegistroAnimTest(2, 2, "0003", 17, 0, 0.0f, 1, 1)};
    // One match's load: whether it was a copy, and the frames of each record's clip (0: none).
    auto cargar = [&](std::vector<int>& frames) {
        const int antes = NumAnimacionesCopiadas();
        auto c = simtest::Control();
        CSimulador sim(c.get());
        Cargar(sim, cat);
        frames.clear();
        for (int i = 0; i < 3; ++i) {
            const CAnimacionSim* a = sim.m_pAnimaciones->Entrada(i).bCargada
                                         ? sim.m_pAnimaciones->Animacion(sim.m_pAnimaciones->Entrada(i).nObjeto)
                                         : nullptr;
            frames.push_back(a ? a->GetNumFrames() : 0);
        }
        return NumAnimacionesCopiadas() - antes;
    };
    std::vector<int> frames;
    OlvidarAnimacionesHechas();
    ASSERT_EQ(cargar(frames), 0) << "the first load reads its files";
    EXPECT_EQ(frames, (std::vector<int>{3, 3, 0}));
    ASSERT_EQ(cargar(frames), 1) << "nothing changed: a copy";
    EXPECT_EQ(frames, (std::vector<int>{3, 3, 0}));

    const struct {
        const char* que;
        std::function<void()> cambio;
        std::vector<int> frames;
    } kCasos[] = {
        {"a clip written longer", [&] { EscribirClip("0002", largo); envejecer("simuldat/esquelanim/0002.asq"); },
         {3, 5, 0}},
        {"the same bytes at another time", [&] { envejecer("simuldat/esquelanim/0001.asq"); }, {3, 5, 0}},
        {"a clip where none was", [&] { EscribirClip("0003", largo); envejecer("simuldat/esquelanim/0003.asq"); },
         {3, 5, 5}},
        {"a clip taken away", [&] { fs::remove(Real("simuldat/esquelanim/0001.asq")); }, {0, 5, 5}},
        {"the skeleton's time changed", [&] { envejecer("simuldat/esqbiped.fsq"); }, {0, 5, 5}},
    };
    for (const auto& k : kCasos) {
        SCOPED_TRACE(k.que);
        k.cambio();
        EXPECT_EQ(cargar(frames), 0) << "made again";
        EXPECT_EQ(frames, k.frames);
        EXPECT_EQ(cargar(frames), 1) << "then copied";
        EXPECT_EQ(frames, k.frames);
    }
    // Written a moment ago: never kept, every load reads it.
    EscribirClip("0002", corto);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(cargar(frames), 0) << i;
        EXPECT_EQ(frames, (std::vector<int>{0, 3, 5})) << i;
    }
}

// Every clip deferred: nothing loads at start, and on-demand loads add no registry entries.
TEST_F(AnimacionesSim, SinCargasAlInicioLaCargaDiferidaNoRegistraMas)
{
    CAnimacion clip;
    ClipPiernasAnimTest(clip, {0, 10}, {10, 0});
    EscribirClip("0001", clip);
    const std::vector<CAnimacionCatalogo> cat = {RegistroAnimTest(0, 0, "0001", 17, 0, 0.0f, 1, 0),
                                                 RegistroAnimTest(1, 1, "0001", 17, 0, 0.0f, 1, 0)};
    auto c = simtest::Control();
    CSimulador sim(c.get());
    Cargar(sim, cat);
    CAnimacionesSim& set = *sim.m_pAnimaciones;
    EXPECT_EQ(set.m_nRegistrados, 0);
    ASSERT_NE(set.ObtenerAnimacion(1), nullptr);
    ASSERT_NE(set.ObtenerAnimacion(0), nullptr);
    EXPECT_EQ(set.NumEntradas(), 2);
    EXPECT_EQ(set.Entrada(1).nObjeto, 0);
    EXPECT_EQ(set.Entrada(0).nObjeto, 1);
}

// The generated clips of the first twenty records (standing, runs, movement cycles) as the
// program's catalogue names them: each loads into a clip of its own, and a running cycle's two
// contact frames lie about half a cycle apart, so that a switch on a foot's contact can happen.
TEST_F(AnimacionesSim, LosClipsGeneradosSeCarganYSusApoyosAlternan)
{
    CEsqHum esq;
    EsqueletoSimgen(esq);
    std::string ruta = std::string("simuldat\\") + kEsqueletoSimgen;
    ASSERT_TRUE(esq.GuardaFichero(ruta.c_str()));
    std::vector<CAnimacionCatalogo> cat;
    for (int i = 0; i < 20; ++i) {
        CAnimacionCatalogo c = g_aCatalogoAnimaciones[i];
        CAnimacion a;
        ASSERT_TRUE(AnimacionSimgen(i, COpcionesSimgen().m_nSemilla, a));
        ASSERT_TRUE(a.GuardaFichero(c.szFichero, kEsqueletoSimgen));
        cat.push_back(c);
    }
    auto c = simtest::Control();
    CSimulador sim(c.get());
    Cargar(sim, cat);
    CAnimacionesSim& set = *sim.m_pAnimaciones;
    ASSERT_EQ(set.NumAnimaciones(), 20);
    EXPECT_NE(set.ObtenerAnimacion(1), set.ObtenerAnimacion(17));  // the same file, two clips
    for (int i = 0; i < 20; ++i) {
        const CAnimacionSim* a = set.ObtenerAnimacion(i);
        ASSERT_NE(a, nullptr) << i;
        const bool ciclo = cat[i].nSiguiente == i && cat[i].nTipo <= 4 && a->m_nFrames >= 8;
        if (!ciclo)
            continue;
        const int d = std::abs(a->m_nApoyoPieA - a->m_nApoyoPieB);
        EXPECT_GE(d, a->m_nFrames / 4) << i;
        EXPECT_LE(d, 3 * a->m_nFrames / 4) << i;
    }
    // From the slow run (1) into the faster one (2): just after the chain B foot's contact.
    CEsqHum figura;
    ASSERT_TRUE(figura.Create(*set.Esqueleto()));
    CAnimacionSim* lenta = set.ObtenerAnimacion(1);
    figura.SetAnimation(lenta);
    figura.SetFrameCnt(lenta->m_nApoyoPieB + 1);
    EXPECT_TRUE(set.Llamar(2, 0, figura, set.ObtenerAnimacion(2)));
    EXPECT_EQ(figura.m_nPieGuia, CAnimacionesSim::kPieB);
}

TEST(AnimacionesSimApoyos, FramesDelPieMasBajoDeCadaCadena)
{
    CEsqHum esq;
    EsqueletoRefAnimTest(esq);
    // A hip angle a puts its foot at -6 - 88 cos(a) cm below the pelvis: lowest at 0 degrees.
    // Chain A: 60, 30, 0, 30 gives frame 2. Chain B: 45, 0, 45, 0 ties frames 1 and 3: frame 1.
    CAnimacionSim a;
    ClipPiernasAnimTest(a, {60, 30, 0, 30}, {45, 0, 45, 0});
    CAnimacionesSim set;
    // Without a skeleton the set gives 0 for both.
    a.m_nApoyoPieA = a.m_nApoyoPieB = 7;
    set.CalcularApoyos(a);
    EXPECT_EQ(a.m_nApoyoPieA, 0);
    EXPECT_EQ(a.m_nApoyoPieB, 0);
    EXPECT_EQ(esq.FrameMasBajo(a, CEsqHum::kPieA), 2);
    EXPECT_EQ(esq.FrameMasBajo(a, CEsqHum::kPieB), 1);
    CAnimacionSim vacia;
    EXPECT_EQ(esq.FrameMasBajo(vacia, CEsqHum::kPieB), 0);
}

TEST_F(AnimacionesSim, LosApoyosDeUnClipCargado)
{
    CAnimacion clip;
    ClipPiernasAnimTest(clip, {60, 30, 0, 30, 60}, {0, 30, 60, 30, 10});
    EscribirClip("0001", clip);
    auto c = simtest::Control();
    CSimulador sim(c.get());
    Cargar(sim, {RegistroAnimTest(0, 0, "0001", 17, 0, 0.0f, 1, 1)});
    const CAnimacionSim* a = sim.m_pAnimaciones->Animacion(0);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->m_nApoyoPieA, 2);
    EXPECT_EQ(a->m_nApoyoPieB, 0);
}

// The switch callbacks of groups 2 to 4 on a current clip of 20 frames whose chain B foot is
// lowest at frame 4 and chain A foot at frame 14.
TEST(AnimacionesSimCambios, TablaDeLosCambios)
{
    struct Caso {
        int grupo, slot;
        int frame;
        uint8_t libre;
        float giroActual;
        float giroEsqueleto;
        int piesSig;
        float giroSig;
        bool mismoRegistro;
        bool si;
        int desfase;
        int pie;
    };
    const Caso casos[] = {
        // contact switch: just after the contact of a foot the next clip may start on
        {2, 0, 5, 0, 0, 0, 1, 0, false, true, 0, 1},
        {2, 0, 5, 0, 0, 0, 16, 0, false, false, 0, 0},
        {2, 0, 15, 0, 0, 0, 16, 0, false, true, 0, 16},
        {2, 0, 25, 0, 0, 0, 17, 0, false, true, 0, 1},   // second cycle, phase 5
        {2, 0, 5, 0, 0, 0, 17, 0, true, false, 0, 0},    // the same record never switches here
        {2, 0, 4, 0, 0, 0, 17, 0, false, false, 0, 0},
        // cycle end or free
        {2, 1, 20, 0, 0, 0, 0, 0, false, true, 0, 0},
        {2, 1, 7, 0, 0, 0, 0, 0, false, false, 0, 0},
        {2, 1, 7, 1, 0, 0, 0, 0, false, true, 0, 0},
        {2, 1, 0, 0, 0, 0, 0, 0, false, false, 0, 0},    // counter 0 is no cycle end
        // near contact: within 4 frames of B (next turns positive) or A
        {2, 2, 8, 1, 0, 0, 0, 1.0f, false, true, 0, 0},
        {2, 2, 9, 1, 0, 0, 0, 1.0f, false, false, 0, 0},
        {2, 2, 10, 1, 0, 0, 0, -1.0f, false, true, 0, 0},
        {2, 2, 4, 0, 0, 0, 0, 1.0f, false, false, 0, 0},
        // nearest foot at cycle end: phase 0, r = -5, l = -15
        {3, 0, 40, 0, 0, 0, 17, 0, false, true, -5, 1},
        {3, 0, 40, 0, 0, 0, 0, 0, false, true, 0, 0},
        {3, 0, 39, 1, 0, 0, 17, 0, false, false, 0, 0},
        {3, 1, 60, 0, 0, 0, 0, 0, false, true, 0, 0},
        {3, 2, 61, 1, 0, 0, 0, 0, false, false, 0, 0},
        // nearest foot, turning: free and turning no more than the skeleton, or a cycle end
        {4, 0, 13, 1, 0.5f, 1.0f, 0, 0, false, true, -2, 16},   // r = 8, l = -2
        {4, 0, 13, 1, 1.0f, 0.5f, 0, 0, false, false, 0, 0},
        {4, 0, 20, 0, 1.0f, 0.5f, 0, 0, false, true, -5, 1},
        {4, 1, 3, 1, -0.5f, 1.0f, 0, 0, false, true, 0, 0},
        {4, 1, 3, 0, 0.0f, 1.0f, 0, 0, false, false, 0, 0},
        // contact or cycle end: after A when the clip turns positive, after B otherwise
        {4, 2, 15, 1, 0.5f, 0, 0, 0, false, true, 0, 0},
        {4, 2, 5, 1, -0.5f, 0, 0, 0, false, true, 0, 0},
        {4, 2, 15, 1, -0.5f, 0, 0, 0, false, false, 0, 0},
        {4, 2, 15, 0, 0.5f, 0, 0, 0, false, false, 0, 0},
        {4, 2, 60, 0, 0.5f, 0, 0, 0, false, true, 0, 0},
    };
    CAnimacionesSim set;
    CEsqHum esq;
    EsqueletoRefAnimTest(esq);
    std::vector<float> quietas(20, 0.0f);
    for (const Caso& k : casos) {
        CAnimacionSim actual, sig;
        ClipPiernasAnimTest(actual, quietas, quietas);
        actual.m_nIndice = 7;
        actual.m_nFrames = 20;
        actual.m_nApoyoPieB = 4;
        actual.m_nApoyoPieA = 14;
        actual.m_Cola.bInterrumpible = k.libre;
        actual.m_Cola.fGiro = k.giroActual;
        actual.m_nContador = 9;
        esq.m_nPieGuia = 99;
        sig.m_nIndice = k.mismoRegistro ? 7 : 8;
        sig.m_Cola.nPies = k.piesSig;
        sig.m_Cola.fGiro = k.giroSig;
        esq.SetAnimation(&actual);
        esq.SetFrameCnt(k.frame);
        esq.m_fGiro = k.giroEsqueleto;
        esq.m_nDesfase = 77;
        const bool si = set.Llamar(k.grupo, k.slot, esq, &sig);
        const std::string donde = std::to_string(k.grupo) + "/" + std::to_string(k.slot) + " frame " +
                                  std::to_string(k.frame);
        EXPECT_EQ(si, k.si) << donde;
        EXPECT_EQ(esq.m_nDesfase, si ? k.desfase : 77) << donde;
        EXPECT_EQ(esq.m_nPieGuia, si ? k.pie : 99) << donde;
        EXPECT_EQ(actual.m_nContador, si ? 0 : 9) << donde;
    }
}

// The contact switch of a looping clip after a step of several frames (a run's): it comes when the
// step went through the frame just after a foot's contact, not only when it stopped on it. The
// same clip of 20 frames, chain B lowest at 4 and chain A at 14 (so frames 5 and 15), or chain A
// at the last frame (so frame 0 of the next cycle).
TEST(AnimacionesSimCambios, ElCambioTrasElApoyoEnUnPasoDeVariosFrames)
{
    struct Caso {
        int frame, avanzados;
        int apoyoA;
        int piesSig;
        bool si;
        int pie;
    };
    const Caso casos[] = {
        {7, 3, 14, 17, true, 1},    // through 5, 6, 7
        {7, 2, 14, 17, false, 0},   // 6 and 7 only
        {6, 2, 14, 17, true, 1},
        {5, 6, 14, 17, true, 1},    // stopped on it
        {4, 6, 14, 17, false, 0},   // a cycle's 19 to 4: before B's frame
        {18, 4, 14, 17, true, 16},  // 15 to 18
        {18, 3, 14, 17, false, 0},
        {18, 4, 14, 1, false, 0},   // the next clip starts on B only
        {27, 3, 14, 17, true, 1},   // second cycle, 25 to 27
        {21, 2, 19, 16, true, 16},  // A's next frame is the cycle's first: 20 and 21
        {19, 2, 19, 16, false, 0},
        {26, 0, 14, 17, false, 0},  // no frames advanced reads as the one it is on
        {25, 0, 14, 17, true, 1},
    };
    CAnimacionesSim set;
    CEsqHum esq;
    EsqueletoRefAnimTest(esq);
    std::vector<float> quietas(20, 0.0f);
    for (const Caso& k : casos) {
        CAnimacionSim actual, sig;
        ClipPiernasAnimTest(actual, quietas, quietas);
        actual.m_nIndice = 7;
        actual.m_nFrames = 20;
        actual.m_nApoyoPieB = 4;
        actual.m_nApoyoPieA = k.apoyoA;
        actual.m_nContador = 9;
        esq.m_nPieGuia = 99;
        esq.m_nDesfase = 77;
        sig.m_nIndice = 8;
        sig.m_Cola.nPies = k.piesSig;
        esq.SetAnimation(&actual);
        esq.SetFrameCnt(k.frame);
        esq.SetFramesAvanzados(k.avanzados);
        const bool si = set.Llamar(2, 0, esq, &sig);
        const std::string donde = "frame " + std::to_string(k.frame) + " after " + std::to_string(k.avanzados);
        EXPECT_EQ(si, k.si) << donde;
        EXPECT_EQ(esq.m_nDesfase, si ? 0 : 77) << donde;
        EXPECT_EQ(esq.m_nPieGuia, si ? k.pie : 99) << donde;
        EXPECT_EQ(actual.m_nContador, si ? 0 : 9) << donde;
    }
}

TEST(AnimacionesSimPasos, ArranqueYPasosDelFundido)
{
    CAnimacionesSim set;
    CEsqHum esq;
    EsqueletoRefAnimTest(esq);
    CAnimacionSim a;
    ClipPiernasAnimTest(a, {0, 10, 20, 30, 40, 50, 60, 70}, {0, 0, 0, 0, 0, 0, 0, 0}, 0, 2);
    a.m_nIndice = 3;
    a.m_nFrames = 8;
    a.m_Cola = ColaInfo{3, 1, 17, 0.0f, 0, 1, 1, 1};

    ColaInfo otra{5, 1, 17, 0.0f, 0, 1, 1, 2};
    ASSERT_TRUE(esq.Push(a.m_Cola));
    ASSERT_TRUE(esq.Push(otra));
    esq.SetFrameCnt(6);
    ASSERT_TRUE(set.Llamar(1, 0, esq, &a));
    EXPECT_EQ(esq.GetAnimation(), &a);
    EXPECT_EQ(esq.GetFrameCnt(), 0);
    EXPECT_EQ(esq.GetInfo(), a.m_Cola);
    EXPECT_EQ(esq.GetNumCola(), 1);  // the started entry left the queue
    EXPECT_EQ(esq.GetContadorFundido(), 0);
    EXPECT_TRUE(esq.m_bHook);
    EXPECT_FLOAT_EQ(esq.m_vHook.y, -30.0f);

    // The frame step fades over the skeleton's 6 steps, noting every step after the first.
    static std::vector<int> anotados;
    anotados.clear();
    set.m_pAnotarPaso = [](CEsqHum&, int paso) { anotados.push_back(paso); };
    for (int k = 0; k < 6; ++k) {
        esq.SetFrameCnt(k);
        ASSERT_TRUE(set.Llamar(5, 0, esq, &a));
        EXPECT_EQ(esq.GetInfo().nTipoEnlace, 4) << k;
    }
    EXPECT_EQ(anotados, (std::vector<int>{1, 2, 3, 4, 5}));
    // The fade is over: the clip's own kind again, the pose of its frame, no hook past the window.
    esq.SetFrameCnt(13);  // phase 5
    ASSERT_TRUE(set.Llamar(5, 1, esq, &a));
    EXPECT_EQ(esq.GetInfo().nTipoEnlace, 1);
    EXPECT_EQ(anotados.size(), 5u);
    const Quat esperada = a.GetQuaternion(5, 14);
    EXPECT_FLOAT_EQ(esq.GetQuaternion(14).x, esperada.x);
    EXPECT_FALSE(esq.m_bHook);
}

}  // namespace
