// Random names: joining a name to fit a buffer, the draws of a name table and its fall-back lists.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "core/formato.h"
#include "core/nombres.h"
#include "paises_carpeta.h"
#include "platform/win/crt.h"
#include "tools/worldtext/escritorlistas.h"

namespace {

struct CasoNombre {
    int tam;
    const char* completo;  // FormatoNombre
    const char* inicial;   // FormatoInicial
};

TEST(FormatoNombre, FitsTheBufferByDroppingTheFirstNameStepByStep)
{
    // A first name of 4 letters and a surname of 8.
    const CasoNombre casos[] = {
        {20, "Luis Martinez", "L. Martinez"},
        {14, "Luis Martinez", "L. Martinez"},  // 13 characters and the terminator
        {13, "L. Martinez", "L. Martinez"},
        {12, "L. Martinez", "L. Martinez"},
        {11, "Martinez", "Martinez"},
        {8, "Martine", "Martine"},
        {1, "", ""},
    };
    for (const CasoNombre& c : casos) {
        char buffer[32];
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_STREQ(FormatoNombre("Luis", "Martinez", buffer, c.tam), c.completo) << c.tam;
        EXPECT_EQ(buffer[c.tam], 'x') << "wrote past the size " << c.tam;
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_STREQ(FormatoInicial("Luis", "Martinez", buffer, c.tam), c.inicial) << c.tam;
        EXPECT_EQ(buffer[c.tam], 'x') << "wrote past the size " << c.tam;
    }
    char nada[2] = {'x', 'x'};
    FormatoNombre("Luis", "Martinez", nada, 0);
    EXPECT_EQ(nada[0], 'x');
    char buffer[32];
    // Without a first name there is no initial: the surname alone.
    EXPECT_STREQ(FormatoInicial("", "Martinez", buffer, 32), "Martinez");
}

class TablaNombres : public CarpetaPaises {
protected:
    void SetUp() override
    {
        CarpetaPaises::SetUp();
        klb_srand(1234);
    }
};

TEST_F(TablaNombres, TwoFirstNamesAlternate)
{
    ASSERT_TRUE(EscribirListaTextos("dbdat\\textos\\nombres.5", {"Ana", "Eva"}));
    ASSERT_TRUE(EscribirListaTextos("dbdat\\textos\\apellido.5", {"Ruiz", "Gil", "Sanz"}));
    CTablaNombres tabla;
    ASSERT_EQ(tabla.Cargar(5), CListaCadenas::kCargada);
    char a[64], b[64], c[64];
    tabla.NombreAleatorio(a, sizeof a);
    tabla.NombreAleatorio(b, sizeof b);
    tabla.NombreAleatorio(c, sizeof c);
    EXPECT_NE(a[0], b[0]);
    EXPECT_EQ(a[0], c[0]);
    EXPECT_TRUE(a[0] == 'A' || a[0] == 'E');
}

TEST_F(TablaNombres, DrawsNeverRepeatTheLastOneAndReportIt)
{
    ASSERT_TRUE(EscribirListaTextos("dbdat\\textos\\nombres.5", {"Ana", "Eva", "Luz"}));
    ASSERT_TRUE(EscribirListaTextos("dbdat\\textos\\apellido.5", {"Ruiz", "Gil", "Sanz", "Vidal"}));
    CTablaNombres tabla;
    ASSERT_EQ(tabla.Cargar(5), CListaCadenas::kCargada);
    EXPECT_STREQ(tabla.GetNombreActual(), "");
    std::set<std::string> nombres, apellidos;
    std::string ultimoNombre, ultimoApellido;
    for (int i = 0; i < 300; ++i) {
        char buffer[64];
        tabla.NombreCompleto(buffer, sizeof buffer);
        const std::string nombre = tabla.GetNombreActual(), apellido = tabla.GetApellidoActual();
        EXPECT_EQ(std::string(buffer), nombre + " " + apellido);
        EXPECT_NE(nombre, ultimoNombre);
        EXPECT_NE(apellido, ultimoApellido);
        ultimoNombre = nombre;
        ultimoApellido = apellido;
        nombres.insert(nombre);
        apellidos.insert(apellido);
        char actual[64];
        EXPECT_STREQ(tabla.NombreActual(actual, sizeof actual), (nombre.substr(0, 1) + ". " + apellido).c_str());
    }
    EXPECT_EQ(nombres.size(), 3u);
    EXPECT_EQ(apellidos.size(), 4u);

    char corto[64];
    tabla.NombreAbreviado(corto, sizeof corto);
    EXPECT_EQ(std::string(corto), std::string(1, tabla.GetNombreActual()[0]) + ". " + tabla.GetApellidoActual());

    tabla.Vaciar();
    EXPECT_EQ(tabla.GetNombres().GetNum(), 0);
    EXPECT_STREQ(tabla.GetApellidoActual(), "");
}

TEST_F(TablaNombres, OneNameIsDrawnEveryTime)
{
    ASSERT_TRUE(EscribirListaTextos("dbdat\\textos\\nombres.5", {"Ana"}));
    ASSERT_TRUE(EscribirListaTextos("dbdat\\textos\\apellido.5", {"Ruiz"}));
    CTablaNombres tabla;
    ASSERT_EQ(tabla.Cargar(5), CListaCadenas::kCargada);
    for (int i = 0; i < 3; ++i)
        EXPECT_STREQ(tabla.NombrePropioAleatorio(), "Ana");
}

TEST_F(TablaNombres, EmptyTableTakesCountry22AndNoListsGiveEmptyTexts)
{
    CTablaNombres tabla;
    EXPECT_EQ(tabla.Cargar(5), CListaCadenas::kNoAbre);
    // Nothing on disk at all: empty texts, no crash.
    char buffer[64] = "x";
    EXPECT_STREQ(tabla.NombrePropioAleatorio(), "");
    EXPECT_STREQ(tabla.ApellidoAleatorio(), "");
    EXPECT_STREQ(tabla.NombreAleatorio(buffer, sizeof buffer), "");
    EXPECT_STREQ(tabla.NombreCompleto(buffer, sizeof buffer), " ");

    ASSERT_TRUE(EscribirListaTextos("dbdat\\textos\\nombres.22", {"Juan"}));
    ASSERT_TRUE(EscribirListaTextos("dbdat\\textos\\apellido.22", {"García"}));
    EXPECT_STREQ(tabla.NombrePropioAleatorio(), "Juan");
    EXPECT_STREQ(tabla.ApellidoAleatorio(), "García");
}

TEST_F(TablaNombres, CargarReportsTheFirstFailure)
{
    ASSERT_TRUE(EscribirListaTextos("dbdat\\textos\\nombres.5", {"Ana"}));
    CrearFichero("dbdat/textos/apellido.5", "roto");
    CTablaNombres tabla;
    EXPECT_EQ(tabla.Cargar(5), CListaCadenas::kMalFormada);
    CrearFichero("dbdat/textos/nombres.6", "roto");
    EXPECT_EQ(tabla.Cargar(6), CListaCadenas::kMalFormada);
    EXPECT_EQ(tabla.Cargar(7), CListaCadenas::kNoAbre);
}

// A name that must differ from those taken: looked for pair by pair after a draw that is taken, so
// that a crowded list still gives the one name left, with no draw more; every pair taken leaves the
// draw; a free draw is the plain form's.
TEST_F(TablaNombres, NombreLibreFindsTheNamesLeft)
{
    ASSERT_TRUE(EscribirListaTextos("dbdat\\textos\\nombres.5", {"Ana", "Eva", "Luz"}));
    ASSERT_TRUE(EscribirListaTextos("dbdat\\textos\\apellido.5", {"Ruiz", "Gil", "Sanz", "Mora"}));
    const struct {
        CTablaNombres::EFormaNombre forma;
        const char* libre;  // the one name left free, and its pair
        const char* nombre;
        const char* apellido;
    } casos[] = {{CTablaNombres::kCompleto, "Luz Gil", "Luz", "Gil"}, {CTablaNombres::kAbreviado, "E. Mora", "Eva", "Mora"},
                 {CTablaNombres::kAleatorio, "A. Ruiz", "Ana", "Ruiz"}};
    const char* const nombres[] = {"Ana", "Eva", "Luz"};
    const char* const apellidos[] = {"Ruiz", "Gil", "Sanz", "Mora"};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.libre);
        std::set<std::string> todos;
        for (const char* n : nombres)
            for (const char* a : apellidos) {
                char texto[64];
                if (c.forma == CTablaNombres::kCompleto)
                    FormatoNombre(n, a, texto, sizeof texto);
                else
                    FormatoInicial(n, a, texto, sizeof texto);
                todos.insert(texto);
            }
        ASSERT_EQ(todos.size(), 12u);
        CTablaNombres tabla;
        ASSERT_EQ(tabla.Cargar(5), CListaCadenas::kCargada);
        auto ocupado = [&](const char* nombre) {
            return std::string(nombre) != c.libre;
        };
        for (uint32_t semilla = 1; semilla <= 20; ++semilla) {
            klb_srand(semilla);
            char texto[64];
            EXPECT_STREQ(tabla.NombreLibre(texto, sizeof texto, c.forma, ocupado), c.libre) << semilla;
            // The pair taken is the one the table reports as drawn last.
            EXPECT_STREQ(tabla.GetNombreActual(), c.nombre);
            EXPECT_STREQ(tabla.GetApellidoActual(), c.apellido);
        }
        // Every pair taken: the name drawn last stays, one of the lists' pairs.
        char texto[64];
        tabla.NombreLibre(texto, sizeof texto, c.forma, [](const char*) { return true; });
        EXPECT_TRUE(todos.count(texto)) << texto;
    }
    // The plain form's draws and no more, taken or not (the game's later draws stay where they
    // were); nothing taken, its name.
    for (const bool libre : {true, false}) {
        SCOPED_TRACE(libre);
        for (uint32_t semilla = 1; semilla <= 5; ++semilla) {
            // Fresh tables: a draw avoids the pair drawn last, which the two would not share.
            CTablaNombres a, b;
            ASSERT_EQ(a.Cargar(5), CListaCadenas::kCargada);
            ASSERT_EQ(b.Cargar(5), CListaCadenas::kCargada);
            char x[64], y[64];
            klb_srand(semilla);
            a.NombreCompleto(x, sizeof x);
            const uint32_t despues = Azar(1000);
            klb_srand(semilla);
            b.NombreLibre(y, sizeof y, CTablaNombres::kCompleto,
                          [libre](const char* n) { return !libre && std::string(n) != "Eva Sanz"; });
            EXPECT_STREQ(y, libre ? x : "Eva Sanz");
            EXPECT_EQ(Azar(1000), despues) << "no draw more than the plain form's";
        }
    }
}

}  // namespace
