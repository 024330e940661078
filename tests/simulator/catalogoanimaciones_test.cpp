// The game's animation catalogue: its content, the per-kind index over it and over the gestures,
// and its records loaded into the animation set from clips the generator makes in memory.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "../comun/carpeta_temporal.h"
#include "entorno_simulador.h"
#include "esqueleto_prueba.h"
#include "simulator/animacionessim.h"
#include "simulator/presentation/catalogoanimaciones.h"
#include "tools/simgen/simgen.h"

namespace {

// A game folder with the generator's skeleton; the program's catalogue in use.
class CatalogoJuego : public CarpetaConEsqueleto {
protected:
    void SetUp() override
    {
        CarpetaConEsqueleto::SetUp();
        m_Previo = PonerCatalogoAnimaciones({});
    }
    void TearDown() override
    {
        PonerCatalogoAnimaciones(m_Previo);
        CarpetaConEsqueleto::TearDown();
    }
    SCatalogoAnimaciones m_Previo;
};

TEST(CatalogoAnimacionesContenido, CifrasDeLaTablaYDeLosGestos)
{
    const SCatalogoAnimaciones c = CatalogoAnimaciones();
    ASSERT_EQ(c.pRegistros, g_aCatalogoAnimaciones);
    ASSERT_EQ(c.nNum, 459);
    int precargados = 0, golpeosSinMarca5 = 0;
    const std::string prefijo = "simuldat\\esquelanim\\";
    for (int i = 0; i < c.nNum; ++i) {
        const CAnimacionCatalogo& r = c.pRegistros[i];
        EXPECT_EQ(r.nIndice, i);
        EXPECT_GE(r.nTipo, 0) << i;
        EXPECT_LT(r.nTipo, kNumTiposAnimacion) << i;
        EXPECT_GE(r.nSiguiente, 0) << i;
        EXPECT_LT(r.nSiguiente, c.nNum) << i;
        const std::string f = r.szFichero;
        EXPECT_EQ(f.rfind(prefijo, 0), 0u) << i;
        EXPECT_EQ(f.substr(f.size() - 4), ".asq") << i;
        precargados += r.bPrecargar;
        golpeosSinMarca5 += r.nTipo == 11 && !r.bMarcaGolpeo5;
    }
    EXPECT_EQ(precargados, 284);
    EXPECT_EQ(golpeosSinMarca5, 18);
    // Records sampled from the written table.
    EXPECT_STREQ(c.pRegistros[3].szFichero, "simuldat\\esquelanim\\carrerabalon.asq");
    EXPECT_EQ(c.pRegistros[6].nRitmo, 5);
    EXPECT_EQ(c.pRegistros[6].nSiguiente, 1);
    EXPECT_FLOAT_EQ(c.pRegistros[28].fGiroGrados, 180.0f);
    EXPECT_EQ(c.pRegistros[28].nPies, 1);
    EXPECT_EQ(c.pRegistros[345].bFundido, 0);  // the only stumble that is not preloaded
    EXPECT_EQ(c.pRegistros[345].bPrecargar, 0);

    const char* const ficheros[5] = {"enfado", "dolor", "alegria", "cara neutra", "grito"};
    for (int g = 0; g < kNumGestosCatalogo; ++g) {
        EXPECT_EQ(g_aCatalogoGestos[g].nIndice, g);
        EXPECT_EQ(g_aCatalogoGestos[g].nTipo, g);
        EXPECT_EQ(g_aCatalogoGestos[g].nSiguiente, 3) << "every gesture returns to the neutral face";
        EXPECT_EQ(std::string(g_aCatalogoGestos[g].szFichero), std::string("simuldat\\gestos\\") + ficheros[g] + ".pma");
    }
}

// The index a match load builds: a kind in two runs keeps its last run, kinds without records
// point at record 0, every gesture is its own kind.
TEST_F(CatalogoJuego, IndicePorTipoAlCargarElPartido)
{
    auto ctl = simtest::Control();
    CSimulador sim(ctl.get());
    sim.CargarAnimaciones();
    struct Caso {
        int tipo, primero, ultimo;
    };
    const Caso casos[] = {
        {0, 5, 6},       {5, 4, 4},       {1, 17, 19},    {6, 16, 16},    {7, 25, 46},    {11, 97, 130},
        {20, 298, 325},  {43, 329, 334},  {48, 442, 442}, {64, 20, 24},   {63, 450, 458}, {71, 416, 420},
        {25, 0, 0},      {26, 0, 0},      {29, 0, 0},     {30, 0, 0},     {31, 0, 0},     {46, 0, 0},
        {51, 0, 0},
    };
    for (const Caso& k : casos) {
        EXPECT_EQ(g_RangosAnimacion[k.tipo].primero, k.primero) << "kind " << k.tipo;
        EXPECT_EQ(g_RangosAnimacion[k.tipo].ultimo, k.ultimo) << "kind " << k.tipo;
    }
    // Every record of a kind's range is of that kind.
    for (int t = 0; t < kNumTiposAnimacion; ++t) {
        const RangoTipo r = g_RangosAnimacion[t];
        if (r.primero == 0 && r.ultimo == 0)
            continue;
        for (int i = r.primero; i <= r.ultimo; ++i)
            EXPECT_EQ(g_aCatalogoAnimaciones[i].nTipo, t) << i;
    }
    for (int g = 0; g < kNumGestosCatalogo; ++g) {
        EXPECT_EQ(g_RangosGesto[g].primero, g);
        EXPECT_EQ(g_RangosGesto[g].ultimo, g);
    }

    // A smaller catalogue loaded later leaves nothing of the game's index behind.
    std::vector<CAnimacionCatalogo> pequeno(3);
    const int tipos[3] = {7, 7, 2};
    for (int i = 0; i < 3; ++i) {
        pequeno[static_cast<std::size_t>(i)].nIndice = i;
        pequeno[static_cast<std::size_t>(i)].nTipo = tipos[i];
    }
    PonerCatalogoAnimaciones({pequeno.data(), 3});
    sim.CargarAnimaciones();
    EXPECT_EQ(g_RangosAnimacion[7].primero, 0);
    EXPECT_EQ(g_RangosAnimacion[7].ultimo, 1);
    EXPECT_EQ(g_RangosAnimacion[2].primero, 2);
    EXPECT_EQ(g_RangosAnimacion[2].ultimo, 2);
    for (int t : {0, 5, 11, 63}) {
        EXPECT_EQ(g_RangosAnimacion[t].primero, 0) << t;
        EXPECT_EQ(g_RangosAnimacion[t].ultimo, 0) << t;
    }
}

// Only some files present: those of records 0 and 4 (one file) and of 1 and 17 (another). Each
// record gets an object of its own; the records whose files are missing stay unloaded.
TEST_F(CatalogoJuego, RegistrosDeUnMismoFicheroEnObjetosPropios)
{
    for (int r : {0, 1})
        EscribirClipGenerado(r);
    ASSERT_STREQ(g_aCatalogoAnimaciones[0].szFichero, g_aCatalogoAnimaciones[4].szFichero);
    ASSERT_STREQ(g_aCatalogoAnimaciones[1].szFichero, g_aCatalogoAnimaciones[17].szFichero);
    auto ctl = simtest::Control();
    CSimulador sim(ctl.get());
    sim.CargarAnimaciones();
    CAnimacionesSim& set = *sim.m_pAnimaciones;
    ASSERT_EQ(set.NumEntradas(), 459);
    EXPECT_EQ(set.NumAnimaciones(), 4);
    const int registros[4] = {0, 1, 4, 17};
    std::vector<const CAnimacionSim*> vistos;
    for (int r : registros) {
        EXPECT_EQ(set.Entrada(r).bCargada, 1) << r;
        const CAnimacionSim* a = set.ObtenerAnimacion(r);
        ASSERT_NE(a, nullptr) << r;
        EXPECT_EQ(a->m_nIndice, r);
        EXPECT_EQ(a->m_Cola.nAnimacion, r);
        for (const CAnimacionSim* o : vistos)
            EXPECT_NE(a, o) << r;
        vistos.push_back(a);
    }
    EXPECT_EQ(set.ObtenerAnimacion(0)->m_nFrames, set.ObtenerAnimacion(4)->m_nFrames);
    for (int r : {2, 5, 25, 300}) {
        EXPECT_EQ(set.ObtenerAnimacion(r), nullptr) << r;
        EXPECT_EQ(set.Entrada(r).bCargada, 0) << r;
        EXPECT_EQ(set.Entrada(r).nObjeto, -1) << r;
    }
    EXPECT_EQ(set.NumAnimaciones(), 4);
}

// Record 334 turns by 180 degrees without its turn flag: its own queue entry links like a plain
// record (2) and still carries the half turn. It is read on first use, and a request made while
// its file is missing is tried again once the file is there.
TEST_F(CatalogoJuego, Registro334GiroSinMarcaYFicheroQueLlegaDespues)
{
    EscribirClipGenerado(0);
    auto ctl = simtest::Control();
    CSimulador sim(ctl.get());
    sim.CargarAnimaciones();
    CAnimacionesSim& set = *sim.m_pAnimaciones;
    ASSERT_EQ(set.Entrada(334).bCargada, 0);
    EXPECT_EQ(set.ObtenerAnimacion(334), nullptr);
    EXPECT_EQ(set.ObtenerAnimacion(334), nullptr);
    EXPECT_EQ(set.Entrada(334).nObjeto, -1);
    const int antes = set.NumAnimaciones();

    EscribirClipGenerado(334);
    CAnimacionSim* a = set.ObtenerAnimacion(334);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(set.Entrada(334).nObjeto, antes);
    EXPECT_EQ(set.NumAnimaciones(), antes + 1);
    EXPECT_EQ(a->m_nEnlace, 0);
    EXPECT_EQ(a->m_bBase, 0);
    EXPECT_EQ(a->m_Cola.nAnimacion, 334);
    EXPECT_EQ(a->m_Cola.bGiro, 0);
    EXPECT_EQ(a->m_Cola.nTipoEnlace, 2);
    EXPECT_NEAR(a->m_Cola.fGiro, 3.14159265f, 1e-5f);
    EXPECT_EQ(a->m_Cola.nPies, 16);
    EXPECT_EQ(a->m_Cola.bFundido, 1) << "read on first use: the record's own cross-fade flag";
    EXPECT_EQ(a->m_Cola.bInterrumpible, 0);
    EXPECT_EQ(a->m_Cola.bMezcla, 1);
    // Its neighbour 333 turns with the flag set: link type 3.
    EscribirClipGenerado(333);
    const CAnimacionSim* b = set.ObtenerAnimacion(333);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->m_Cola.nTipoEnlace, 3);
    EXPECT_NEAR(b->m_Cola.fGiro, -3.14159265f, 1e-5f);
}

}  // namespace
