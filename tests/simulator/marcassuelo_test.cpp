// The tackles' ground marks: loading the three models, the ring of ten, the model cycle, and a
// load that fails.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simulator/cargador.h"
#include "simulator/presentation/marcassuelo.h"

namespace {

// Files for the marks: each texture and model present unless named among the missing.
class CArchivosMarcas : public CArchivosSim {
public:
    // Name fragments, not whole names; they must be in place before Cargar runs, since they are
    // looked up on each load.
    std::vector<std::string> faltan;
    // One entry per release call, in call order, repeats kept, so its size counts the releases.
    std::vector<std::string> liberadas;

    bool TexturaAlfa(const char* nombre, const char*, const char*) override { return !Falta(nombre); }
    void LiberarTextura(const char* nombre) override { liberadas.emplace_back(nombre); }
    // A single triangle stands in for the file's contents, and a model that can't be built from it
    // counts as a failed load too.
    bool Modelo(CGFX3DModelo& m, const char* ruta) override
    {
        if (Falta(ruta))
            return false;
        const C3DPoint p[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        const uint32_t i[3] = {0, 1, 2};
        return m.CreateDesdeDatos(1, 3, p, i, 1);
    }

private:
    // Matches by substring: "marcas_suelo.o3d" hits a path ending in that name but not one ending
    // in "marcas_suelo_3.o3d". An empty fragment would match everything.
    bool Falta(const std::string& s) const
    {
        for (const std::string& f : faltan)
            if (s.find(f) != std::string::npos)
                return true;
        return false;
    }
};

TEST(MarcasSuelo, OnceMarcasDejanDiezConElCicloDeModelos)
{
    CArchivosMarcas f;
    CMarcasSuelo m;
    std::vector<std::string> tomadas;
    ASSERT_TRUE(m.Cargar(f, tomadas));
    EXPECT_EQ(tomadas, (std::vector<std::string>{"marcas_suelo_alpha.gif", "marcas_suelo_2_alpha.gif",
                                                 "marcas_suelo_3_alpha.gif"}));
    // Aniadir returns the count after adding, which stops at 10: the tenth and eleventh calls both
    // give 10.
    for (int k = 1; k <= 11; ++k)
        EXPECT_EQ(m.Aniadir(C3DPoint(static_cast<float>(k), 2.0f, 0.0f), 0.0f), k <= 10 ? k : 10) << k;
    EXPECT_EQ(m.Numero(), 10);
    EXPECT_EQ(m.Siguiente(), 1);
    // The eleventh took the first entry; entries keep their model by index (1, 4, 7, 10 the first).
    EXPECT_FLOAT_EQ(m.Marca(0).vPos.x, 11.0f);
    // The model follows the slot, not the number of marks added: the eleventh mark lands in slot 0
    // and has model 0, where a running count would give 10 % 3 = 1.
    const int modelos[10] = {0, 1, 2, 0, 1, 2, 0, 1, 2, 0};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(m.Marca(i).nModelo, modelos[i]) << i;
        EXPECT_FLOAT_EQ(m.Marca(i).fEscalaX, 1.0f);
        EXPECT_FLOAT_EQ(m.Marca(i).fEscalaY, 1.0f);
    }
    EXPECT_FLOAT_EQ(m.Marca(1).vPos.x, 2.0f);
}

TEST(MarcasSuelo, ElRumboEnUnidadesDelMotor)
{
    // A full turn is 65536 units, so a quarter is 16384. Negative angles keep their sign: minus a
    // quarter gives -16384, not 49152.
    struct Caso {
        float radianes;
        int unidades;
    } casos[] = {{0.0f, 0}, {3.14159265f, 32768}, {1.5707963f, 16384}, {-1.5707963f, -16384}};
    for (const Caso& c : casos)
        EXPECT_EQ(CMarcasSuelo::AnguloMotor(c.radianes), c.unidades) << c.radianes;
    // The same conversion must also reach the stored mark: Aniadir takes radians, nRumbo holds
    // units.
    CArchivosMarcas f;
    CMarcasSuelo m;
    std::vector<std::string> tomadas;
    ASSERT_TRUE(m.Cargar(f, tomadas));
    m.Aniadir(C3DPoint(), 1.5707963f);
    EXPECT_EQ(m.Marca(0).nRumbo, 16384);
}

TEST(MarcasSuelo, SinAlgunFicheroNoHayMarcas)
{
    // One texture and two models, so the load breaks off at different stages, each with the same
    // result expected.
    for (const char* falta : {"marcas_suelo_2_alpha", "marcas_suelo_3.o3d", "marcas_suelo.o3d"}) {
        CArchivosMarcas f;
        f.faltan = {falta};
        CMarcasSuelo m;
        std::vector<std::string> tomadas;
        EXPECT_FALSE(m.Cargar(f, tomadas)) << falta;
        EXPECT_TRUE(tomadas.empty()) << falta;
        // Three even when the second texture is the one that failed.
        EXPECT_EQ(f.liberadas.size(), 3u) << falta;  // the textures it asked for go back
        // After a failed load, adding is harmless: it returns a count of 0 and stores nothing.
        EXPECT_EQ(m.Aniadir(C3DPoint(1.0f, 1.0f, 0.0f), 0.0f), 0) << falta;
        EXPECT_EQ(m.Numero(), 0) << falta;
    }
}

}  // namespace
