// Money as a manager reads it on his screens: one way of writing an amount (its unit and the
// language's separators, in millions only where the whole amount does not fit), and the screens
// of his contract, of the job search and of the cash office writing it that way.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "app/textodinero.h"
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
#include "screens/club/management/klbwincaja.h"
#include "screens/club/transfers/dlgcontratoentrenador.h"
#include "screens/club/transfers/klbwinficharentrenador.h"
#include "texts/tablas.h"

namespace {

constexpr int32_t kEspanol = 1, kIngles = 3, kFrances = 5;

// An amount and how it reads in Spanish, English and French: whole, and in millions.
struct SImporte {
    double pesetas;
    const char* entero[3];
    const char* millones[3];
};

const SImporte kImportes[] = {
    {0.0, {"0 pts.", "0 pta.", "0 pts."}, {"0 pesetas", "0 pesetas", "0 pesetas"}},
    {999.0, {"999 pts.", "999 pta.", "999 pts."}, {"999 pesetas", "999 pesetas", "999 pesetas"}},
    {1000.0, {"1.000 pts.", "1,000 pta.", "1 000 pts."}, {"1.000 pesetas", "1,000 pesetas", "1 000 pesetas"}},
    {1000000.0, {"1.000.000 pts.", "1,000,000 pta.", "1 000 000 pts."}, {"1 millón", "1 million", "1 million"}},
    {-1234567.0, {"-1.234.567 pts.", "-1,234,567 pta.", "-1 234 567 pts."}, {"-1 millón", "-1 million", "-1 million"}},
};

constexpr int32_t kIdiomas[3] = {kEspanol, kIngles, kFrances};

// The amount as a screen should show it in a box `ancho` wide in that face: whole when it fits.
std::string Esperado(const SImporte& i, int idioma, const CGFXFontInfo& fuente, int ancho)
{
    const char* entero = i.entero[idioma];
    return fuente.TextWidth(entero) <= ancho ? entero : i.millones[idioma];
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
            EXPECT_STREQ(TextoDinero(texto, i.pesetas, fuente, 10), i.millones[l]) << "too narrow";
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
    // A coach with a club keeps his own terms.
    entrenador.m_nEquipo = static_cast<int16_t>(kOtro);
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
                EXPECT_TRUE(t.texto == i.entero[l] || t.texto == i.millones[l]) << t.texto << ", row " << fila;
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

}  // namespace
