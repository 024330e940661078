// The TV offers screen: a row per offer at its place, the chosen offer checked when the screen opens,
// and clicks on the rows choosing one offer or none; the checked row's text is drawn yellow.
#include <algorithm>
#include <string>
#include <vector>

#include "club/contratotv.h"
#include "club/humanoequipoclub.h"
#include "entorno_oficina.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/club/management/klbwinofertastv.h"
#include "texts/tablas.h"
#include "comun/graficos_pantallas.h"

namespace {

class OfertasTV : public PruebaPantallaOficina<KLBWinOfertasTV> {
protected:
    void SetUp() override
    {
        PruebaPantallaOficina::SetUp();
        ASSERT_TRUE(GraficosPantallasPrueba());
    }
    // n offers, offer i with a fee of 10 (i + 1) million on channel (i + 4) mod 6.
    void Ofertas(int n)
    {
        m_pOficina->VaciarOfertasTV();
        for (int i = 0; i < n; ++i) {
            auto* c = new CContratoTV();
            c->m_nTodos = 10 * static_cast<uint32_t>(i + 1);
            c->m_nAnos = 1;
            c->m_nSorteo = static_cast<uint8_t>((i + 4) % 6);
            m_pOficina->m_aOfertasTV.Anadir(c);
        }
    }
    std::vector<int> Marcadas()
    {
        std::vector<int> v;
        for (int i = 0; i < KLBWinOfertasTV::kNumFilas; ++i)
            if (m_pPantalla->Fila(i).IsCreated() && m_pPantalla->Fila(i).GetCheck())
                v.push_back(i);
        return v;
    }
};

TEST_F(OfertasTV, ARowPerOfferEightyFivePixelsApart)
{
    for (int n : {0, 3, 6}) {
        SCOPED_TRACE(n);
        Ofertas(n);
        KLBWinOfertasTV& p = Abrir();
        for (int i = 0; i < KLBWinOfertasTV::kNumFilas; ++i) {
            ASSERT_EQ(p.Fila(i).IsCreated(), i < n) << i;
            if (i >= n)
                continue;
            EXPECT_EQ(p.Fila(i).GetRect(), CRectangulo(4, 65 + 85 * i, KLBWinOfertasTV::kDerechaFilas, 144 + 85 * i))
                << i;
            char texto[1024];
            m_pOficina->m_aOfertasTV[i]->Texto(texto, sizeof texto, Club().m_nPaisLiga);
            // The terms, wrapped: every line within the part of the row that is drawn.
            EXPECT_EQ(SinSaltos(p.Fila(i).GetText()), SinSaltos(texto));
            CGFXFontInfo* fuente = p.Fila(i).GetFont();
            ASSERT_NE(fuente, nullptr);
            int lineas = 1, ancho = 0;
            for (const char* c = p.Fila(i).GetText(); *c; ++c) {
                if (*c == '\n') {
                    ++lineas;
                    ancho = 0;
                    continue;
                }
                ancho += fuente->CharWidth(static_cast<unsigned char>(*c));
                EXPECT_LE(ancho, CBotonInfo::kAnchoRecorte - CBotonInfo::kAnchoIcono) << texto;
            }
            EXPECT_GT(lineas, 1) << "the terms take more than one line";
            // The channel's icon: the offer's channel number plus one.
            ASSERT_NE(p.Fila(i).GetImage(1), nullptr);
            EXPECT_FALSE(p.Fila(i).GetImage(1)->IsEmpty());
        }
        EXPECT_TRUE(Marcadas().empty());
    }
}

// The rows end short of the sections' panel at x 670 (the last one covered the panel's round menu
// button), and each still shows its picture's right border at its own right edge.
TEST_F(OfertasTV, TheRowsEndShortOfTheSectionsPanelWithTheirBorder)
{
    Ofertas(KLBWinOfertasTV::kNumFilas);
    KLBWinOfertasTV& p = Abrir();
    CGFXSurface fondo;
    ASSERT_TRUE(fondo.Create("Graficos\\OfertasTV\\1_off.bmp", 0, -1, GFXGetDepth()));
    ASSERT_GT(fondo.Width(), p.Fila(0).GetRect().Width()) << "the picture is wider than the row";
    GFXRepintarTodo();
    for (int i = 0; i < KLBWinOfertasTV::kNumFilas; ++i) {
        SCOPED_TRACE(i);
        const CRectangulo rc = p.Fila(i).GetAbsRect();
        EXPECT_LT(rc.right, 670);
        if (i != 0)
            continue;
        // The row's last columns are the picture's last columns.
        for (int y : {1, rc.Height() / 2, rc.Height() - 2})
            for (int dx : {1, 3})
                EXPECT_EQ(GFXPixel(rc.right - dx, rc.top + y) & 0xFFFFFF, fondo.GetPixel(fondo.Width() - dx, y) & 0xFFFFFF)
                    << "x " << dx << " from the right, y " << y;
    }
}

// An offer with every clause (the rights, the play-off, the cup's first match and increment, the
// matches against the top five with a place limit, the European matches, the years and the years
// left) in every language: its lines run on with a space after each full stop, and they stand
// within the row's height (the longest French and German terms took a sixth line over its edge).
TEST_F(OfertasTV, TheLongestTermsStandWithinTheirRowInEveryLanguage)
{
    const int32_t idiomas[] = {textos::kIdiomaEspanol, textos::kIdiomaIngles, textos::kIdiomaItaliano,
                               textos::kIdiomaFrances, textos::kIdiomaCatalan, textos::kIdiomaAleman};
    for (int32_t idioma : idiomas) {
        SCOPED_TRACE(idioma);
        textos::principal::AplicarIdiomaJuego(idioma);
        m_pOficina->VaciarOfertasTV();
        auto* c = new CContratoTV();
        c->m_nTodos = 430;
        c->m_nPromocion = 15;
        c->m_nPrimerCopa = 35;
        c->m_nIncrementoCopa = 10;
        c->m_nLiga = 20;
        c->m_nLimitePosicion = 10;
        c->m_nEuropa = 40;
        c->m_nAnos = 3;
        c->m_nAnosRestantes = 2;
        m_pOficina->m_aOfertasTV.Anadir(c);
        KLBWinOfertasTV& p = Abrir();
        ASSERT_TRUE(p.Fila(0).IsCreated());
        const std::string texto = p.Fila(0).GetText();
        EXPECT_EQ(texto.find(".+"), std::string::npos) << texto;
        CGFXFontInfo* fuente = p.Fila(0).GetFont();
        ASSERT_NE(fuente, nullptr);
        const int lineas = 1 + static_cast<int>(std::count(texto.begin(), texto.end(), '\n'));
        EXPECT_LE(lineas * fuente->GetHeight(), p.Fila(0).GetRect().Height() - 2) << texto;
    }
    textos::principal::AplicarIdiomaJuego(textos::kIdiomaEspanol);
}

TEST_F(OfertasTV, ClicksChooseOneOfferOrNone)
{
    Ofertas(4);
    m_pOficina->m_nOfertaTV = 2;
    KLBWinOfertasTV& p = Abrir();
    EXPECT_EQ(Marcadas(), std::vector<int>{2});
    ASSERT_TRUE(PulsarId(&p, 100));
    EXPECT_EQ(Marcadas(), std::vector<int>{0});
    EXPECT_EQ(m_pOficina->m_nOfertaTV, 0);
    ASSERT_TRUE(PulsarId(&p, 103));
    EXPECT_EQ(Marcadas(), std::vector<int>{3});
    EXPECT_EQ(m_pOficina->m_nOfertaTV, 3);
    // The checked row unchecked: no offer chosen.
    ASSERT_TRUE(PulsarId(&p, 103));
    EXPECT_TRUE(Marcadas().empty());
    EXPECT_EQ(m_pOficina->m_nOfertaTV, -1);
    EXPECT_FALSE(PulsarId(&p, 104)) << "no fifth row";
}

TEST_F(OfertasTV, TheCheckedRowsTextIsYellow)
{
    Ofertas(2);
    m_pOficina->m_nOfertaTV = 1;
    KLBWinOfertasTV& p = Abrir();
    const auto llamadas = Dibujar();
    for (int i = 0; i < 2; ++i) {
        bool visto = false;
        for (const GFXLlamadaDibujo& l : llamadas)
            if (l.operacion == "Text" && l.ventana == &p.Fila(i)) {
                EXPECT_EQ(l.color, i == 1 ? CColor(255, 255, 0) : CColor(255, 255, 255)) << i;
                // The text starts right of the icon's 200 pixels.
                EXPECT_GE(l.rc.left, p.Fila(i).GetAbsRect().left + 200);
                visto = true;
            }
        EXPECT_TRUE(visto) << i;
    }
}

}  // namespace
