// Money as a manager reads it on his screens: one way of writing an amount (its unit and the
// language's separators, in millions only where the whole amount does not fit), and the screens
// of his contract, of the job search and of the cash office writing it that way.
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/textodinero.h"
#include "club/humanoequipoclub.h"
#include "comun/idioma_restaurado.h"
#include "comun/textos_pintados.h"
#include "core/entrenador.h"
#include "core/listamanagers.h"
#include "core/manager.h"
#include "core/formato.h"
#include "core/opciones.h"
#include "entorno_club.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "club/contratosponsor.h"
#include "screens/club/management/klbwincaja.h"
#include "screens/club/squad/panelesjugador.h"
#include "screens/club/transfers/klbwinfichar.h"
#include "app/listamulticolumna.h"
#include "screens/club/transfers/dlgcontratoentrenador.h"
#include "screens/club/transfers/klbwinficharentrenador.h"
#include "texts/tablas.h"

namespace {

constexpr int32_t kEspanol = 1, kIngles = 3, kFrances = 5;

// An amount and how it reads in Spanish, English and French: whole, its figure without the unit,
// in millions in words, in millions abbreviated, and in the shortest way of writing millions.
struct SImporte {
    double pesetas;
    const char* entero[3];
    const char* cifras[3];
    const char* millones[3];
    const char* mill[3];
    const char* corto[3];
};

const SImporte kImportes[] = {
    {0.0,
     {"0 pts.", "0 pta.", "0 pts."},
     {"0", "0", "0"},
     {"0 pesetas", "0 pesetas", "0 pesetas"},
     {"0 mill.", "0 m", "0 M"},
     {"0 mill.", "0 m", "0 M"}},
    {999.0,
     {"999 pts.", "999 pta.", "999 pts."},
     {"999", "999", "999"},
     {"999 pesetas", "999 pesetas", "999 pesetas"},
     {"1 mill.", "1 m", "1 M"},
     {"1 mill.", "1 m", "1 M"}},
    {1000.0,
     {"1.000 pts.", "1,000 pta.", "1 000 pts."},
     {"1.000", "1,000", "1 000"},
     {"1.000 pesetas", "1,000 pesetas", "1 000 pesetas"},
     {"1 mill.", "1 m", "1 M"},
     {"1 mill.", "1 m", "1 M"}},
    {1000000.0,
     {"1.000.000 pts.", "1,000,000 pta.", "1 000 000 pts."},
     {"1.000.000", "1,000,000", "1 000 000"},
     {"1 millón", "1 million", "1 million"},
     {"1 mill.", "1 m", "1 M"},
     {"1 mill.", "1 m", "1 M"}},
    {-3000000.0,
     {"-3.000.000 pts.", "-3,000,000 pta.", "-3 000 000 pts."},
     {"-3.000.000", "-3,000,000", "-3 000 000"},
     {"-3 millones", "-3 million", "-3 millions"},
     {"-3 mill.", "-3 m", "-3 M"},
     {"-3 mill.", "-3 m", "-3 M"}},
    // The widest a box must hold: a release clause of thousands of millions.
    {2500000000.0,
     {"2.500.000.000 pts.", "2,500,000,000 pta.", "2 500 000 000 pts."},
     {"2.500.000.000", "2,500,000,000", "2 500 000 000"},
     {"2.500 millones", "2,500 million", "2 500 millions"},
     {"2.500 mill.", "2,500 m", "2 500 M"},
     {"2.500 mill.", "2,500 m", "2 500 M"}},
};

constexpr int32_t kIdiomas[3] = {kEspanol, kIngles, kFrances};

// Whether a text is one of the amount's ways in the language.
bool EsForma(const SImporte& i, int idioma, const std::string& texto)
{
    return texto == i.entero[idioma] || texto == i.cifras[idioma] || texto == i.millones[idioma] ||
           texto == i.mill[idioma] || texto == i.corto[idioma];
}

// The texts cut by their boxes while `pintar` runs.
template <class F>
std::vector<std::string> Cortados(F pintar)
{
    GFXBorrarFaltasTexto();
    GFXComprobarTextos(true);
    pintar();
    GFXComprobarTextos(false);
    std::vector<std::string> cortados;
    for (const GFXFaltaTexto& f : GFXFaltasTexto())
        if (f.tipo == GFXFaltaTexto::kCortado)
            cortados.push_back(f.texto);
    GFXBorrarFaltasTexto();
    return cortados;
}

// The amount as a screen should show it in a box `ancho` wide in that face: the longest of its
// ways that fits, from the whole amount down; the shortest when none does.
std::string Esperado(const SImporte& i, int idioma, const CGFXFontInfo& fuente, int ancho)
{
    for (const char* forma : {i.entero[idioma], i.cifras[idioma], i.millones[idioma], i.mill[idioma]})
        if (fuente.TextWidth(forma) <= ancho)
            return forma;
    return i.corto[idioma];
}

class DineroPantallas : public PruebaClubVentana {
protected:
    void TearDown() override
    {
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_EUROS, 0);
        PruebaClubVentana::TearDown();
    }
};

// The amounts of the table in each language, whole and when they must be given in millions.
TEST_F(DineroPantallas, AnAmountInEachLanguage)
{
    CIdiomaRestaurado idioma(true);
    const CGFXFontInfo* fuente = GFXGetFontInfo("helcb11");
    ASSERT_NE(fuente, nullptr);
    for (int l = 0; l < 3; ++l) {
        textos::principal::AplicarIdiomaJuego(kIdiomas[l]);
        for (const SImporte& i : kImportes) {
            SCOPED_TRACE(testing::Message() << "language " << kIdiomas[l] << ", " << i.pesetas);
            char texto[kTamTexto];
            EXPECT_STREQ(TextoDinero(texto, i.pesetas), i.entero[l]);
            EXPECT_STREQ(TextoDinero(texto, i.pesetas, fuente, 1000), i.entero[l]) << "room enough";
            EXPECT_STREQ(TextoDinero(texto, i.pesetas, fuente, 1), i.corto[l]) << "too narrow for any";
            const int cifras = fuente->TextWidth(i.cifras[l]);
            EXPECT_EQ(TextoDinero(texto, i.pesetas, fuente, cifras), Esperado(i, l, *fuente, cifras));
            const int palabras = fuente->TextWidth(i.millones[l]);
            EXPECT_EQ(TextoDinero(texto, i.pesetas, fuente, palabras), Esperado(i, l, *fuente, palabras));
            const int abreviado = fuente->TextWidth(i.mill[l]);
            EXPECT_EQ(TextoDinero(texto, i.pesetas, fuente, abreviado), Esperado(i, l, *fuente, abreviado));
            // A sentence quotes the amount in millions in words, or whole with the unit in full.
            EXPECT_STREQ(TextoDineroFrase(texto, i.pesetas), i.millones[l]);
        }
    }
    // The euro option: the sign in front, two decimals only below a thousand, the language's marks.
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_EUROS, 1);
    struct Caso {
        int32_t idioma;
        double pesetas;
        const char* texto;
    } euros[] = {
        {kEspanol, 999.0, "\x80" "6,00"},         {kIngles, 999.0, "\x80" "6.00"},
        {kEspanol, 1000000.0, "\x80" "6.010"},    {kIngles, 1000000.0, "\x80" "6,010"},
        {kFrances, 100000000.0, "\x80" "601 012"},
    };
    for (const Caso& c : euros) {
        SCOPED_TRACE(testing::Message() << "language " << c.idioma << ", " << c.pesetas);
        textos::principal::AplicarIdiomaJuego(c.idioma);
        char texto[kTamTexto];
        EXPECT_STREQ(TextoDinero(texto, c.pesetas), c.texto);
    }
}

// An amount held in single precision reads as it was set: the digits below the precision it holds
// are rounded off, and those it holds are kept.
// Millions and a part, given in millions where the whole figure does not fit: with their first
// decimal, never rounded up into another figure (1.916.667 read "2 millones" in the insurance
// screen's column); the nearest whole millions only where no form with the decimal fits.
TEST_F(DineroPantallas, MillionsAndAPartKeepTheirFirstDecimal)
{
    CIdiomaRestaurado idioma(true);
    const CGFXFontInfo* fuente = GFXGetFontInfo("helcb11");
    ASSERT_NE(fuente, nullptr);
    struct Caso {
        int32_t idioma;
        double pesetas;
        std::vector<const char*> formas;  // from the longest down; the last when none fits
    };
    const Caso casos[] = {
        {kEspanol, 1916667.0, {"1.916.667 pts.", "1.916.667", "1,9 millones", "1,9 mill.", "2 mill."}},
        {kIngles, 1916667.0, {"1,916,667 pta.", "1,916,667", "1.9 million", "1.9 m", "2 m"}},
        {kFrances, 1916667.0, {"1 916 667 pts.", "1 916 667", "1,9 millions", "1,9 M", "2 M"}},
        {kEspanol, 1100000.0, {"1.100.000 pts.", "1.100.000", "1,1 millones", "1,1 mill.", "1 mill."}},
        // A tenth that rounds to whole millions reads as them, in the singular for one.
        {kEspanol, 1040000.0, {"1.040.000 pts.", "1.040.000", "1 millón", "1 mill."}},
        // A part of a million keeps its tenths, rounded up, in the short ways: a million rounded up
        // would read as another figure.
        {kEspanol, 400000.0, {"400.000 pts.", "400.000", "400.000 pesetas", "0,4 mill.", "1 mill."}},
        {kIngles, 999.0, {"999 pta.", "999", "999 pesetas", "0.1 m", "1 m"}},
        {kEspanol, -350000.0, {"-350.000 pts.", "-350.000", "-350.000 pesetas", "-0,4 mill.", "0 mill."}},
        {kEspanol, -2350000.0, {"-2.350.000 pts.", "-2.350.000", "-2,4 millones", "-2,4 mill.", "-2 mill."}},
        {kEspanol, 1252450000.0,
         {"1.252.450.000 pts.", "1.252.450.000", "1.252,5 millones", "1.252,5 mill.", "1.252 mill."}},
    };
    for (const Caso& c : casos) {
        textos::principal::AplicarIdiomaJuego(c.idioma);
        SCOPED_TRACE(testing::Message() << "language " << c.idioma << ", " << c.pesetas);
        char texto[kTamTexto];
        EXPECT_STREQ(TextoDinero(texto, c.pesetas, fuente, 1), c.formas.back()) << "too narrow for any";
        for (const char* forma : c.formas) {
            // The box as wide as this form: the longest form that fits it.
            const int ancho = fuente->TextWidth(forma);
            const char* esperado = c.formas.back();
            for (const char* f : c.formas)
                if (fuente->TextWidth(f) <= ancho) {
                    esperado = f;
                    break;
                }
            EXPECT_STREQ(TextoDinero(texto, c.pesetas, fuente, ancho), esperado) << "a box of " << ancho;
        }
    }
}

// A price standing alone in its box (the stadium works' cost: 500.000.000 read with no unit) keeps
// its unit: where the whole amount does not fit it goes to millions, never to the bare figure.
TEST_F(DineroPantallas, AnAmountStandingAloneKeepsItsUnit)
{
    CIdiomaRestaurado idioma(true);
    const CGFXFontInfo* fuente = GFXGetFontInfo("helncb12");
    ASSERT_NE(fuente, nullptr);
    struct Caso {
        int32_t idioma;
        double pesetas;
        const char* caja;      // the box is as wide as this text
        const char* esperado;
    };
    const Caso casos[] = {
        {kEspanol, 500000000.0, "500.000.000", "500 millones"},
        {kIngles, 500000000.0, "500,000,000", "500 million"},
        {kEspanol, 500000000.0, "500.000.000 pts.", "500.000.000 pts."},
        {kEspanol, 1916667.0, "1.916.667", "1,9 mill."},
        {kEspanol, 1916667.0, "1,9 millones", "1,9 millones"},
        {kEspanol, 1916667.0, "1,9 mill.", "1,9 mill."},
        {kIngles, 999.0, "999 pesetas", "999 pta."},
        {kEspanol, 500000000.0, "5", "500 mill."},
    };
    for (const Caso& c : casos) {
        textos::principal::AplicarIdiomaJuego(c.idioma);
        SCOPED_TRACE(testing::Message() << "language " << c.idioma << ", " << c.pesetas << " in " << c.caja);
        char texto[kTamTexto], solo[kTamTexto];
        const int ancho = fuente->TextWidth(c.caja);
        EXPECT_STREQ(TextoDineroConUnidad(texto, c.pesetas, fuente, ancho), c.esperado);
        // Where the bare figure would have stood, the plain form still gives it.
        if (std::strcmp(c.caja, TextoDineroEnForma(solo, c.pesetas, 1)) == 0) {
            EXPECT_STREQ(TextoDinero(solo, c.pesetas, fuente, ancho), c.caja);
        }
    }
}

// A column of amounts is written the one way, the longest in which every amount fits its width: a
// small amount that would fit whole stands in millions beside a large one that does not, instead of
// "5.000.000" over "250 millones". A column without amounts, or without a face, is written whole.
TEST(ColumnaDinero, EveryAmountOfAColumnTakesTheWayTheWidestFits)
{
    CIdiomaRestaurado idioma(true);
    const CGFXFontInfo* fuente = GFXGetFontInfo("helcb11");
    ASSERT_NE(fuente, nullptr);
    struct Caso {
        int32_t idioma;
        const char* medida;            // the column's width is this text's
        std::vector<double> importes;  // the column's amounts, each in that width
        std::vector<const char*> textos;
    };
    const Caso casos[] = {
        {kEspanol, "250 millones", {5000000.0, 10000000.0, 250000000.0}, {"5 millones", "10 millones", "250 millones"}},
        {kIngles, "250 million", {5000000.0, 250000000.0, 1000000.0}, {"5 million", "250 million", "1 million"}},
        {kEspanol, "2.500 mill.", {2500000000.0, 1000000.0, -3000000.0}, {"2.500 mill.", "1 mill.", "-3 mill."}},
        // In the shortest unit each amount keeps its decimal where that fits, and is whole
        // millions where it does not.
        {kEspanol, "1.252 mill.", {1916667.0, 1252450000.0}, {"1,9 mill.", "1.252 mill."}},
        // Millions and a part keep their decimal in the column's millions.
        {kEspanol, "250 mill.", {1916667.0, 250000000.0}, {"1,9 mill.", "250 mill."}},
        // A part of a million beside them keeps its tenths.
        {kEspanol, "250 mill.", {400000.0, 250000000.0}, {"0,4 mill.", "250 mill."}},
        // Where every amount fits whole, the column is whole.
        {kEspanol, "30.000.000 pts.", {1916667.0, 30000000.0}, {"1.916.667 pts.", "30.000.000 pts."}},
    };
    for (const Caso& c : casos) {
        textos::principal::AplicarIdiomaJuego(c.idioma);
        SCOPED_TRACE(testing::Message() << "language " << c.idioma << ", a column as wide as " << c.medida);
        const int ancho = fuente->TextWidth(c.medida);
        CColumnaDinero columna(fuente);
        for (double i : c.importes)
            columna.Anadir(i, ancho);
        char texto[kTamTexto];
        for (size_t k = 0; k < c.importes.size(); ++k)
            EXPECT_STREQ(columna.Texto(texto, c.importes[k]), c.textos[k]) << c.importes[k];
    }
    // The fault the column mends: one amount alone fits whole where its column's widest does not.
    textos::principal::AplicarIdiomaJuego(kEspanol);
    char solo[kTamTexto];
    EXPECT_STRNE(TextoDinero(solo, 5000000.0, fuente, fuente->TextWidth("250 millones")), "5 millones");

    // Lines of a box, each amount with the room its label leaves: the narrowest room rules.
    CColumnaDinero caja(fuente);
    caja.Anadir(12000000.0, fuente->TextWidth("12.000.000 pts."));
    caja.Anadir(7000000.0, fuente->TextWidth("7 mill."));
    char texto[kTamTexto];
    EXPECT_STREQ(caja.Texto(texto, 12000000.0), "12 mill.");
    EXPECT_STREQ(caja.Texto(texto, 7000000.0), "7 mill.");
    // Single-precision amounts lose the digits below their precision, as TextoDinero writes them.
    CColumnaDinero clausulas(fuente);
    clausulas.Anadir(2207000000.0f, 1000);
    EXPECT_STREQ(clausulas.Texto(texto, 2207000000.0f), "2.207.000.000 pts.");
    // Nothing to fit: whole.
    EXPECT_STREQ(CColumnaDinero(fuente).Texto(texto, 5000000.0), "5.000.000 pts.");
    CColumnaDinero sinCara(nullptr);
    sinCara.Anadir(250000000.0, 1);
    EXPECT_STREQ(sinCara.Texto(texto, 250000000.0), "250.000.000 pts.");
}

TEST(TextoDinero, ASinglePrecisionAmountReadsAsItWasSet)
{
    CIdiomaRestaurado idioma(true);
    textos::principal::AplicarIdiomaJuego(kEspanol);
    const struct {
        float pesetas;
        const char* texto;
    } casos[] = {
        {2207000000.0f, "2.207.000.000 pts."},   // held as 2.207.000.064
        {-2207000000.0f, "-2.207.000.000 pts."},
        {1451800000.0f, "1.451.800.000 pts."},   // held as 1.451.800.064
        {99000000.0f, "99.000.000 pts."},
        {33554436.0f, "33.554.440 pts."},        // held to 4 pesetas: to the ten
        {12345678.0f, "12.345.678 pts."},        // every peseta held
        {-999.0f, "-999 pts."},
        {0.0f, "0 pts."},
    };
    for (const auto& c : casos) {
        char texto[kTamTexto];
        EXPECT_STREQ(TextoDinero(texto, c.pesetas), c.texto) << c.pesetas;
    }
}

// Only the marks between two digits are the number's: the rest of a text stays as it was.
TEST(SeparadoresIdioma, OnlyTheMarksBetweenDigitsChange)
{
    CIdiomaRestaurado idioma(true);
    textos::principal::AplicarIdiomaJuego(kIngles);
    struct Caso {
        const char* antes;
        const char* despues;
    } casos[] = {
        {"1.234.567,50", "1,234,567.50"}, {"12 mill.", "12 mill."}, {"Pts. 1.000.", "Pts. 1,000."},
        {"2,5 M", "2.5 M"},               {"", ""},                 {"1.000 y 2,5", "1,000 y 2.5"},
    };
    for (const Caso& c : casos) {
        char texto[kTamTexto];
        std::snprintf(texto, sizeof texto, "%s", c.antes);
        EXPECT_STREQ(SeparadoresIdioma(texto), c.despues) << c.antes;
    }
    // A separator longer than the game's own grows the text no further than its buffer.
    char largo[kTamTexto];
    std::string cifras;
    while (cifras.size() + 2 < sizeof largo)
        cifras += "1.";
    cifras += "1";
    std::snprintf(largo, sizeof largo, "%s", cifras.c_str());
    EXPECT_LT(std::string(SeparadoresIdioma(largo)).size(), sizeof largo);
}

// The coach contract dialog writes salary and bonuses the one way, in each language.
TEST_F(DineroPantallas, TheCoachContractDialog)
{
    CIdiomaRestaurado idioma(true);
    CEntrenador entrenador;
    // His own club shows his own terms.
    entrenador.m_nEquipo = static_cast<int16_t>(kRival);
    entrenador.m_fValoracion = 50.0f;
    entrenador.m_Contrato.m_nAnos = 2;
    for (int l = 0; l < 3; ++l) {
        textos::principal::AplicarIdiomaJuego(kIdiomas[l]);
        for (const SImporte& i : kImportes) {
            SCOPED_TRACE(testing::Message() << "language " << kIdiomas[l] << ", " << i.pesetas);
            entrenador.m_Contrato.m_fSalario = 5000000.0f;
            entrenador.m_Contrato.m_fPrimaObjetivo = static_cast<float>(i.pesetas);
            CDlgContratoEntrenador d;
            ASSERT_EQ(d.Crear(&m_Pantalla, &Equipo(kRival), &entrenador, 0), 1);
            ASSERT_TRUE(d.TieneFila(2));
            const CGFXStaticControl& prima = d.Valor(2);
            const CGFXFontInfo* fuente = prima.GetFont() ? prima.GetFont() : GFXGetFontInfo(nullptr);
            EXPECT_EQ(d.ValorFila(2), Esperado(i, l, *fuente, prima.Width()));
        }
    }
}

// The cash office's amounts: the whole amount, a negative one as its absolute value (in red).
TEST_F(DineroPantallas, TheCashOffice)
{
    CIdiomaRestaurado idioma(true);
    for (int l = 0; l < 3; ++l) {
        textos::principal::AplicarIdiomaJuego(kIdiomas[l]);
        for (const SImporte& i : kImportes) {
            SCOPED_TRACE(testing::Message() << "language " << kIdiomas[l] << ", " << i.pesetas);
            CEtiquetaCaja etiqueta(CEtiquetaCaja::kImporte, i.pesetas);
            ASSERT_TRUE(etiqueta.Create(&m_Pantalla, CRectangulo(0, 0, 300, 16), "Taquilla", 0x800, 0));
            std::string importe;
            for (const GFXLlamadaDibujo& t : PintarLlamadasTexto(etiqueta))
                if (t.texto != "Taquilla")
                    importe = t.texto;
            const std::string entero = i.entero[l];
            EXPECT_EQ(importe, i.pesetas < 0 ? entero.substr(1) : entero);
        }
    }
}

// The cash office's week box writes a balance and a budget with their sign in every language, a
// debt in red as well: a negative balance drawn as its absolute value would read as money the
// club has.
TEST_F(DineroPantallas, TheCashWeekBoxWritesADebtWithItsSign)
{
    CIdiomaRestaurado idioma(true);
    ClubDelManager();
    CBalanceSemanal& balance = OficinaClub(Club())->m_aBalances[3];
    const CGFXFontInfo* fuente = GFXGetFontInfo("helncb12");
    ASSERT_NE(fuente, nullptr);
    // The rows' tops in the box: balance last, the budget above it.
    constexpr int kFilaPresupuesto = 19 + 15 * 2, kFilaSaldo = 19 + 15 * 3;
    for (int l = 0; l < 3; ++l) {
        textos::principal::AplicarIdiomaJuego(kIdiomas[l]);
        for (const SImporte& i : kImportes) {
            SCOPED_TRACE(testing::Message() << "language " << kIdiomas[l] << ", " << i.pesetas);
            balance.m_dSaldo = i.pesetas;
            balance.m_fDisponible = static_cast<float>(i.pesetas);
            CRecuadroSemana recuadro;
            recuadro.Rellenar(Club(), 3);
            ASSERT_EQ(recuadro.GetSaldo(), i.pesetas);
            std::map<int, GFXLlamadaDibujo> importes;
            for (const GFXLlamadaDibujo& t : PintarLlamadasTexto(recuadro, 240, 81))
                if (t.rc.right == 230)
                    importes[t.rc.top] = t;
            for (int fila : {kFilaPresupuesto, kFilaSaldo}) {
                ASSERT_EQ(importes.count(fila), 1u) << "row " << fila;
                const GFXLlamadaDibujo& t = importes[fila];
                EXPECT_TRUE(EsForma(i, l, t.texto)) << t.texto << ", row " << fila;
                EXPECT_EQ(t.texto[0] == '-', i.pesetas < 0) << t.texto << ", row " << fila;
                const bool rojo = t.color == CColor(255, 120, 100);
                EXPECT_EQ(rojo, i.pesetas < 0) << "row " << fila;
            }
        }
    }
}

// The job search's contract column (salary and objective bonus) writes them the one way.
TEST_F(DineroPantallas, TheJobSearchContract)
{
    CIdiomaRestaurado idioma(true);
    CContextoJuego::m_pListaManagers->SetSize(1);
    CContextoJuego::m_pOpciones->m_nManagerActual = 0;
    CManager& manager = (*CContextoJuego::m_pListaManagers)[0];
    manager.m_nEquipo = kClub;
    CEntrenador propio;
    propio.m_nEquipo = static_cast<int16_t>(kClub);
    propio.m_fValoracion = 60.0f;
    propio.m_Contrato.m_nAnos = 2;
    propio.m_Contrato.m_nAnosRestantes = 2;  // a contract just signed: no row of years left
    manager.m_pEntrenador = &propio;
    Club().m_pEntrenador = &propio;
    // The column's narrowest face: the whole amount wherever it fits in it.
    const CGFXFontInfo* fuente = GFXGetFontInfo("helncb10");
    ASSERT_NE(fuente, nullptr);
    for (int l = 0; l < 3; ++l) {
        textos::principal::AplicarIdiomaJuego(kIdiomas[l]);
        for (const SImporte& i : kImportes) {
            SCOPED_TRACE(testing::Message() << "language " << kIdiomas[l] << ", " << i.pesetas);
            propio.m_Contrato.m_fSalario = static_cast<float>(i.pesetas);
            propio.m_Contrato.m_fPrimaObjetivo = static_cast<float>(i.pesetas);
            KLBWinFicharEntrenador p;
            ASSERT_NE(p.Init(&m_Pantalla, &Club(), KLBWinFicharEntrenador::kIdPantalla), 0);
            // The column's values from the top: salary, length, objective bonus.
            std::vector<GFXLlamadaDibujo> valores;
            for (const GFXLlamadaDibujo& t : PintarLlamadasTexto(p))
                if (t.rc.left == 258)
                    valores.push_back(t);
            ASSERT_GE(valores.size(), 3u);
            for (int fila : {0, 2})
                EXPECT_EQ(valores[fila].texto, Esperado(i, l, *fuente, valores[fila].rc.Width())) << "row " << fila;
        }
    }
    Club().m_pEntrenador = nullptr;
    manager.m_pEntrenador = nullptr;
    CContextoJuego::m_pListaManagers->SetSize(0);
}

// The transfer market's row writes clause and wage in its cells' face, the longest way that fits,
// and neither is cut by its cell.
TEST_F(DineroPantallas, TheTransferListRowsClauseAndWage)
{
    CIdiomaRestaurado idioma(true);
    CJugador& j = NuevoJugador(kRival, 0, "Perez");
    const CGFXFontInfo* fuente = GFXGetFontInfo("helneb10");
    ASSERT_NE(fuente, nullptr);
    // The cells' left edges and the room an amount has in each (the clause's cell 52 wide, 3 pixels
    // clear at each side, the wage's as much room): clause, wage.
    const struct {
        int x, ancho;
    } celdas[] = {{251, 46}, {303, 46}};
    for (int l = 0; l < 3; ++l) {
        textos::principal::AplicarIdiomaJuego(kIdiomas[l]);
        for (const SImporte& i : kImportes) {
            SCOPED_TRACE(testing::Message() << "language " << kIdiomas[l] << ", " << i.pesetas);
            j.m_Contrato.m_fClausula = static_cast<float>(i.pesetas);
            j.m_Contrato.m_fSueldo = static_cast<float>(i.pesetas);
            CBotonJugadorVenta fila;
            fila.Crear(&m_Pantalla, CRectangulo(0, 0, CBotonJugadorVenta::kAncho, CBotonJugadorVenta::kAlto), "",
                       0x200000, 100);
            ASSERT_TRUE(fila.IsCreated());
            fila.SetJugador(&j);
            std::map<int, std::string> textos;
            const std::vector<std::string> cortados = Cortados([&] {
                for (const GFXLlamadaDibujo& t : PintarLlamadasTexto(fila))
                    textos[t.rc.left] = t.texto;
            });
            for (const auto& c : celdas) {
                EXPECT_EQ(textos[c.x], Esperado(i, l, *fuente, c.ancho)) << "cell at " << c.x;
                for (const std::string& t : cortados)
                    EXPECT_NE(t, textos[c.x]) << "cut";
            }
        }
    }
}

// The transfer market's rows write each money column the one way over the whole list, the rows
// scrolled out of view too: a wage that fits whole in its cell stands in millions beside one that
// does not, and scrolling the list does not change the column's way.
TEST_F(DineroPantallas, TheTransferListWritesEachColumnTheOneWay)
{
    CIdiomaRestaurado idioma(true);
    textos::principal::AplicarIdiomaJuego(kEspanol);
    const CGFXFontInfo* fuente = GFXGetFontInfo("helneb10");
    ASSERT_NE(fuente, nullptr);
    constexpr int kAnchoCelda = 46, kXSueldo = 303, kXClausula = 251;
    const double sueldos[] = {5000.0, 5000000.0, 250000000.0};
    const double clausulas[] = {90000.0, 900000.0, 9000000.0};
    char texto[kTamTexto];
    // The fault: alone, the small wage is written whole ("5.000") and the large one in millions.
    const std::string solo = TextoDinero(texto, sueldos[0], fuente, kAnchoCelda);
    char entero[kTamTexto], cifras[kTamTexto];
    ASSERT_TRUE(solo == TextoDineroEnForma(entero, sueldos[0], 0) || solo == TextoDineroEnForma(cifras, sueldos[0], 1))
        << solo;
    std::vector<CJugador*> jugadores;
    for (int k = 0; k < 3; ++k) {
        CJugador& j = NuevoJugador(kRival, k, ("J" + std::to_string(k)).c_str());
        j.m_Contrato.m_fSueldo = static_cast<float>(sueldos[k]);
        j.m_Contrato.m_fClausula = static_cast<float>(clausulas[k]);
        jugadores.push_back(&j);
    }
    CListaMultiColumna lista;
    ASSERT_EQ(lista.Crear(&m_Pantalla, 0, 0, 10, 0, 0), 1);
    // Two row windows over three players: the largest wage is out of view at first.
    CBotonJugadorVenta filas[2];
    for (int k = 0; k < 2; ++k) {
        filas[k].Crear(&m_Pantalla, CRectangulo(0, 20 * k, CBotonJugadorVenta::kAncho, 20 * k + CBotonJugadorVenta::kAlto),
                       "", 0x200000, 100 + static_cast<uint32_t>(k));
        ASSERT_TRUE(filas[k].IsCreated());
        lista.AnadirVentanaFila(&filas[k]);
    }
    for (CJugador* j : jugadores)
        lista.AnadirFila(j);
    // The texts of a column (by its cell's left edge) on both rows, keyed by the player.
    auto columna = [&](int x) {
        std::map<const CJugador*, std::string> textos;
        for (CBotonJugadorVenta& f : filas)
            for (const GFXLlamadaDibujo& t : PintarLlamadasTexto(f))
                if (t.rc.left == x)
                    textos[f.GetJugador()] = t.texto;
        return textos;
    };
    // The way of the column: the one in which every player's amount fits the cell, the longest such;
    // the shortest unit where none does, with or without the decimal as each amount fits.
    const int kUnidadCorta = kFormasDinero - 2;
    auto forma = [&](const double (&importes)[3]) {
        for (int f = 0; f < kUnidadCorta; ++f) {
            bool caben = true;
            for (double i : importes)
                caben = caben && fuente->TextWidth(TextoDineroEnForma(texto, i, f)) <= kAnchoCelda;
            if (caben)
                return f;
        }
        return kUnidadCorta;
    };
    auto enForma = [&](double importe, int f) {
        std::string t = TextoDineroEnForma(texto, importe, f);
        if (f == kUnidadCorta && fuente->TextWidth(t.c_str()) > kAnchoCelda)
            t = TextoDineroEnForma(texto, importe, f + 1);
        return t;
    };
    const int formaSueldos = forma(sueldos), formaClausulas = forma(clausulas);
    EXPECT_GE(formaSueldos, 2) << "the largest wage is in millions";
    for (int primera : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "the list from row " << primera);
        lista.PonerPrimeraFila(primera);
        lista.Refrescar(false);
        const auto textosSueldo = columna(kXSueldo);
        const auto textosClausula = columna(kXClausula);
        ASSERT_EQ(textosSueldo.size(), 2u);
        ASSERT_EQ(textosClausula.size(), 2u);
        for (int k = primera; k < primera + 2; ++k) {
            const CJugador* j = jugadores[static_cast<size_t>(k)];
            EXPECT_EQ(textosSueldo.at(j), enForma(sueldos[k], formaSueldos)) << j->GetNombre();
            EXPECT_EQ(textosClausula.at(j), enForma(clausulas[k], formaClausulas)) << j->GetNombre();
        }
    }
}

// The contract panel's bonuses: the amount in the bonus column's width, whole where it fits, and a
// bonus beyond a 32-bit count of pesetas still written as the amount it is.
TEST_F(DineroPantallas, TheContractPanelsBonus)
{
    CIdiomaRestaurado idioma(true);
    CJugador& j = NuevoJugador(kClub, 0, "Perez");
    const CGFXFontInfo* fuente = GFXGetFontInfo("helcb11");
    ASSERT_NE(fuente, nullptr);
    constexpr int kObjetivo = 5, kAnchoBonus = 116;
    for (int l = 0; l < 3; ++l) {
        textos::principal::AplicarIdiomaJuego(kIdiomas[l]);
        for (const SImporte& i : kImportes) {
            SCOPED_TRACE(testing::Message() << "language " << kIdiomas[l] << ", " << i.pesetas);
            j.m_Contrato.m_fPrimaObjetivo = static_cast<float>(i.pesetas);
            char texto[kTamTexto];
            const std::string bonus = CPanelContratoJugador::TextoBonus(j, kObjetivo, texto, sizeof texto);
            EXPECT_EQ(bonus, i.pesetas == 0 ? std::string() : Esperado(i, l, *fuente, kAnchoBonus));
        }
    }
}

// The card's height is written with the language's decimal mark, as its amounts are: "1,69 m" read
// in English beside "688,000,000 pta." looks like a hundred and sixty-nine metres.
TEST_F(DineroPantallas, TheCardsHeightTakesTheLanguagesDecimalMark)
{
    CIdiomaRestaurado idioma(true);
    CJugador& j = NuevoJugador(kClub, 1, "Alto");
    j.m_nAltura = 169;
    const struct {
        int32_t idioma;
        const char* altura;
    } casos[] = {{kEspanol, "1,69 m"}, {kIngles, "1.69 m"}, {kFrances, "1,69 m"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "language " << c.idioma);
        textos::principal::AplicarIdiomaJuego(c.idioma);
        CPanelJugadores datos;
        ASSERT_NE(datos.Crear(&m_Pantalla, CRectangulo(16, 96, 208, 334), &j), 0);
        int vistas = 0;
        for (const GFXLlamadaDibujo& l : Dibujar())
            if (l.ventana == &datos && l.operacion == "Text" && l.texto.find(" m") != std::string::npos &&
                l.texto.find_first_of("0123456789") == 0) {
                EXPECT_EQ(l.texto, c.altura);
                ++vistas;
            }
        EXPECT_EQ(vistas, 1);
        datos.Close();
    }
}

// A sponsor's terms quote their amounts as a sentence does, in the language's words and marks.
TEST_F(DineroPantallas, TheSponsorsTermsQuoteTheirAmounts)
{
    CIdiomaRestaurado idioma(true);
    for (int l = 0; l < 3; ++l) {
        textos::principal::AplicarIdiomaJuego(kIdiomas[l]);
        for (const SImporte& i : kImportes) {
            if (i.pesetas == 0)
                continue;  // a term of nothing is not written
            SCOPED_TRACE(testing::Message() << "language " << kIdiomas[l] << ", " << i.pesetas);
            CContratoSponsor contrato;
            contrato.m_fLiga = static_cast<float>(i.pesetas);
            char texto[1024];
            const std::string terminos = contrato.Texto(texto, sizeof texto, 1);
            EXPECT_NE(terminos.find(i.millones[l]), std::string::npos) << terminos;
        }
    }
}

}  // namespace
