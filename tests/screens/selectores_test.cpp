// The selector strips: which arrows are enabled for a value and a maximum, limiting the bars, the
// half-season display, the date texts, and one click making exactly one nested call each way.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "comun/graficos_pantallas.h"
#include "comun/idioma_restaurado.h"
#include "entorno_pantallas.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/competitions/widgets/paginasliga.h"
#include "screens/competitions/widgets/selectores.h"

namespace {

// What the page was told: each value, how deep inside another call, and the main window's open mode
// at that moment.
struct CAvisoPagina {
    uint32_t valor;
    int profundidad;
    int modoApertura;
};

// A matchday page that shows what its strip tells it and calls the strip back only for a new value.
class CPaginaJornadaTira : public CPaginaJornada {
public:
    explicit CPaginaJornadaTira(CCompeticion* c = nullptr) { m_pCompeticion = c; }
    bool Abrir(CGFXDialog*, CCompeticion*, uint16_t, uint16_t) override { return true; }
    void PonerJornada(uint32_t n) override
    {
        m_aAvisos.push_back({n, m_nProfundidad, CGFXMainWindow::pMainWnd ? CGFXMainWindow::pMainWnd->GetOpenMode() : -1});
        if (n == m_nJornada)
            return;
        m_nJornada = n;
        ++m_nProfundidad;
        if (m_pTira)
            m_pTira->PonerJornada(n);
        if (m_pFecha)
            m_pFecha->PonerIndice(n);
        --m_nProfundidad;
    }
    CNXDate FechaJornada(uint32_t n) override { return n == 0 ? CNXDate() : CNXDate(static_cast<int>(n), 8, 2000); }

    CSelectorJornada* m_pTira = nullptr;
    CSelectorFecha* m_pFecha = nullptr;
    std::vector<CAvisoPagina> m_aAvisos;
    int m_nProfundidad = 0;
};

class CPaginaTablaTira : public CPaginaClasificacion {
public:
    explicit CPaginaTablaTira(CCompeticion* c) { m_pCompeticion = c; }
    bool Crear(CGFXDialog*, CCompeticion*, uint16_t, uint16_t) override { return true; }
    void PonerJornada(uint32_t n) override
    {
        m_aValores.push_back(n);
        m_nJornada = n;
    }
    CNXDate FechaJornada(uint32_t n) override { return CNXDate(static_cast<int>(n), 1, 2001); }
    std::vector<uint32_t> m_aValores;
};

class Selectores : public PruebaPantallas {
protected:
    void SetUp() override
    {
        PruebaPantallas::SetUp();
        m_pPrincipal = std::make_unique<CGFXMainWindow>();
    }
    void TearDown() override
    {
        m_pPrincipal.reset();
        PruebaPantallas::TearDown();
    }
    void Pulsar(CRORIridow& flecha)
    {
        GFXPostClick(&flecha);
        GFXProcesarMensajes();
    }
    // The standings' bar and the date bar of a league page with that caption, in every language of
    // the game, each handed to `mirar` with the language's code.
    template <class F>
    void CadaBarra(const char* titulo, F mirar)
    {
        CCompeticionFalsa liga(1000);
        CPaginaTablaTira pagina(&liga);
        CIdiomaRestaurado idioma(true);
        for (int32_t codigo = 1; codigo <= 7; ++codigo) {
            textos::principal::AplicarIdiomaJuego(codigo);
            CBarraJornada barra;
            ASSERT_TRUE(barra.Crear(&m_Pantalla, 98, 118, titulo, &pagina, 1, 40));
            CSelectorDia dia;
            ASSERT_TRUE(dia.Crear(&m_Pantalla, 98, 150, titulo, &pagina, 1, 40));
            for (CSelectorBase* b : {static_cast<CSelectorBase*>(&barra), static_cast<CSelectorBase*>(&dia)})
                mirar(*b, codigo);
        }
    }
    // The columns a label's letters cover, painted as the window system paints it: the first and
    // the last, in the label's own coordinates ({width, -1} when nothing is painted).
    static std::pair<int, int> Tinta(CGFXStaticControl& v)
    {
        CGFXSurface lienzo;
        lienzo.Create(v.Width(), v.Height(), GFXGetDepth());
        {
            CGFXDrawContext dc(lienzo);
            dc.SetWindow(&v);
            dc.FillRect(v.CliRect(), CColor(0, 0, 0));
            dc.SetFont(v.GetFont());
            dc.SetColorFG(CColor(255, 255, 255));
            dc.SetTextFlags(v.GetStyle() & GFX_WS_TEXTO_IZQUIERDA   ? GFX_TXT_IZQUIERDA
                            : v.GetStyle() & GFX_WS_TEXTO_DERECHA ? GFX_TXT_DERECHA
                                                                  : 0);
            v.PaintWindow(dc);
        }
        int izquierda = v.Width(), derecha = -1;
        for (int x = 0; x < lienzo.Width(); ++x)
            for (int y = 0; y < lienzo.Height(); ++y)
                if ((lienzo.GetPixel(x, y) & 0xFFFFFF) != 0) {
                    izquierda = std::min(izquierda, x);
                    derecha = std::max(derecha, x);
                }
        return {izquierda, derecha};
    }
    std::unique_ptr<CGFXMainWindow> m_pPrincipal;
};

TEST_F(Selectores, TheArrowsFollowTheValueAndTheMaximum)
{
    const struct {
        uint32_t valor;
        uint32_t maximo;
        bool anterior;
        bool siguiente;
        uint32_t trasAnterior;   // the value after a click on the previous arrow
        uint32_t trasSiguiente;  // after a click on the next arrow (from the starting value)
    } casos[] = {
        {1, 10, false, true, 1, 2},
        {10, 10, true, false, 9, 10},
        {1, 1, false, false, 1, 1},
        // Out of range: only an arrow whose click moves the value is on (1 of 0 is a table before
        // any matchday, where the next arrow was on and did nothing).
        {0, 10, false, true, 0, 1},
        {12, 10, true, false, 11, 12},
        {1, 0, false, false, 1, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.valor << " of " << c.maximo);
        for (bool siguiente : {false, true}) {
            CPaginaJornadaTira pagina;
            CSelectorJornada tira;
            ASSERT_TRUE(tira.Crear(&m_Pantalla, 14, 125, &pagina, 1, c.maximo, "LIGA"));
            pagina.m_pTira = &tira;
            tira.PonerJornada(c.valor);
            EXPECT_EQ(tira.FlechaAnterior().IsEnabled(), c.anterior);
            EXPECT_EQ(tira.FlechaSiguiente().IsEnabled(), c.siguiente);
            if (siguiente) {
                tira.Siguiente(nullptr);
                EXPECT_EQ(tira.GetActual(), c.trasSiguiente);
            } else {
                tira.Anterior(nullptr);
                EXPECT_EQ(tira.GetActual(), c.trasAnterior);
            }
            pagina.m_pTira = nullptr;
        }
    }
}

// An arrow that is off is drawn fainter than one that is on: both drawn alike, an arrow that could
// not move the value looked as clickable as the other.
TEST_F(Selectores, AnArrowThatIsOffIsDrawnFaint)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    CPaginaJornadaTira pagina;
    CSelectorJornada tira;
    ASSERT_TRUE(tira.Crear(&m_Pantalla, 14, 125, &pagina, 1, 10, "LIGA"));
    pagina.m_pTira = &tira;
    tira.PonerJornada(1);
    ASSERT_FALSE(tira.FlechaAnterior().IsEnabled());
    ASSERT_TRUE(tira.FlechaSiguiente().IsEnabled());
    // The brightness an arrow leaves on black.
    const auto tinta = [](CGFXButtonControl& flecha) {
        CGFXSurface lienzo;
        lienzo.Create(flecha.Width(), flecha.Height(), GFXGetDepth());
        {
            CGFXDrawContext dc(lienzo);
            dc.SetWindow(&flecha);
            dc.FillRect(flecha.CliRect(), CColor(0, 0, 0));
            flecha.PaintWindow(dc);
        }
        long suma = 0;
        for (int y = 0; y < lienzo.Height(); ++y)
            for (int x = 0; x < lienzo.Width(); ++x) {
                const CColor c(lienzo.GetPixel(x, y) & 0xFFFFFFu);
                suma += c.R() + c.G() + c.B();
            }
        return suma;
    };
    const long apagada = tinta(tira.FlechaAnterior()), encendida = tinta(tira.FlechaSiguiente());
    EXPECT_GT(encendida, 0);
    EXPECT_GT(apagada, 0) << "an arrow that is off still shows";
    EXPECT_LT(apagada * 2, encendida) << "an arrow that is off is drawn faint";
    // At the last matchday the other way round.
    tira.PonerJornada(10);
    EXPECT_LT(tinta(tira.FlechaSiguiente()) * 2, tinta(tira.FlechaAnterior()));
    pagina.m_pTira = nullptr;
}

TEST_F(Selectores, OneClickCallsThePageTwiceNestedAndSetsTheOpenModeOnceAfter)
{
    CPaginaJornadaTira pagina;
    CSelectorJornada tira;
    ASSERT_TRUE(tira.Crear(&m_Pantalla, 14, 125, &pagina, 1, 38, "LIGA"));
    pagina.m_pTira = &tira;
    EXPECT_EQ(tira.GetRect(), CRectangulo(4, 111, 596, 130));
    EXPECT_STREQ(tira.EtiquetaValor().GetText(), "1");
    ASSERT_EQ(pagina.m_aAvisos.size(), 1u) << "Crear shows the first value and tells the page";
    EXPECT_EQ(m_pPrincipal->GetOpenMode(), 0) << "only a click sets the open mode";

    pagina.m_aAvisos.clear();
    Pulsar(tira.FlechaSiguiente());
    ASSERT_EQ(pagina.m_aAvisos.size(), 2u);
    EXPECT_EQ(pagina.m_aAvisos[0].valor, 2u);
    EXPECT_EQ(pagina.m_aAvisos[0].profundidad, 0);
    EXPECT_EQ(pagina.m_aAvisos[1].valor, 2u);
    EXPECT_EQ(pagina.m_aAvisos[1].profundidad, 1) << "the second call comes from inside the first";
    EXPECT_EQ(pagina.m_aAvisos[0].modoApertura, 0);
    EXPECT_EQ(pagina.m_aAvisos[1].modoApertura, 0);
    EXPECT_EQ(m_pPrincipal->GetOpenMode(), 4);
    EXPECT_STREQ(tira.EtiquetaValor().GetText(), "2");
    EXPECT_EQ(pagina.GetJornada(), 2u);
    pagina.m_pTira = nullptr;
}

// The strips' texts are drawn centred in their fields: the caption, the word "matchday", the number or
// the date and the two arrows each keep a field of their own (the date ran under both arrows), and the
// longest date fits between the arrows.
TEST_F(Selectores, TheStripsTextsAndArrowsDoNotOverlap)
{
    for (const bool jornada : {true, false}) {
        SCOPED_TRACE(jornada ? "matchday strip" : "date strip");
        CPaginaJornadaTira pagina;
        CSelectorJornada tiraJornada;
        CSelectorFecha tiraFecha;
        CSelectorResultadosBase& tira = jornada ? static_cast<CSelectorResultadosBase&>(tiraJornada) : tiraFecha;
        ASSERT_TRUE(jornada ? tiraJornada.Crear(&m_Pantalla, 14, 125, &pagina, 1, 38, "LIGA")
                            : tiraFecha.Crear(&m_Pantalla, 14, 125, &pagina, 1, 38, "PREMIER"));
        pagina.m_pTira = jornada ? &tiraJornada : nullptr;
        std::vector<std::pair<const char*, CRectangulo>> campos = {
            {"caption", tira.EtiquetaTitulo().GetRect()},
            {"value", tira.EtiquetaValor().GetRect()},
            {"back arrow", tira.FlechaAnterior().GetRect()},
            {"forward arrow", tira.FlechaSiguiente().GetRect()},
        };
        if (jornada)
            campos.emplace_back("matchday", tira.EtiquetaSegunda().GetRect());
        for (const auto& a : campos)
            for (const auto& b : campos)
                if (&a < &b) {
                    EXPECT_TRUE(a.second.Interseccion(b.second).IsEmpty()) << a.first << " and " << b.first;
                }
        // The value stands between the arrows, and the widest date fits there.
        const CRectangulo valor = tira.EtiquetaValor().GetRect();
        EXPECT_GE(valor.left, tira.FlechaAnterior().GetRect().right);
        EXPECT_LE(valor.right, tira.FlechaSiguiente().GetRect().left);
        // The value's letters keep clear of both arrows (the matchday's number stood against the back
        // one): painted as the window system paints it, its ink lies 3 pixels or more inside its field.
        if (jornada)
            tiraJornada.PonerJornada(7);
        else
            tiraFecha.PonerIndice(7);
        CGFXStaticControl& v = tira.EtiquetaValor();
        CGFXSurface lienzo;
        lienzo.Create(v.Width(), v.Height(), GFXGetDepth());
        {
            CGFXDrawContext dc(lienzo);
            dc.SetWindow(&v);
            dc.FillRect(v.CliRect(), CColor(0, 0, 0));
            dc.SetFont(v.GetFont());
            dc.SetColorFG(CColor(255, 255, 255));
            dc.SetTextFlags(v.GetStyle() & GFX_WS_TEXTO_IZQUIERDA ? GFX_TXT_IZQUIERDA : 0);
            v.PaintWindow(dc);
        }
        int izquierda = v.Width(), derecha = -1;
        for (int x = 0; x < lienzo.Width(); ++x)
            for (int y = 0; y < lienzo.Height(); ++y)
                if ((lienzo.GetPixel(x, y) & 0xFFFFFF) != 0) {
                    izquierda = std::min(izquierda, x);
                    derecha = std::max(derecha, x);
                }
        ASSERT_GE(derecha, 0) << v.GetText();
        EXPECT_GE(izquierda, 3) << v.GetText();
        EXPECT_LE(derecha, v.Width() - 4) << v.GetText();
        if (!jornada) {
            ASSERT_NE(tira.EtiquetaValor().GetFont(), nullptr);
            EXPECT_LE(tira.EtiquetaValor().GetFont()->TextWidth("30/12/2000"),
                      valor.Width() - 2 * tira.EtiquetaValor().GetMargin());
        }
        pagina.m_pTira = nullptr;
        pagina.m_pFecha = nullptr;
    }
}

// The competition's emblem (60 pixels, centred on the strip's x) overlaps the strip's left end: the
// caption starts right of it, and a long name takes a face narrow enough for its field.
TEST_F(Selectores, TheMatchdayStripsCaptionClearsTheEmblemAndFitsItsField)
{
    for (const char* titulo : {"LIGA", "COMPETICIÓN VIRTUAL", "VIRTUELLER WETTBEWERB", "CHAMPIONNAT - 2e DIVISION B",
                               "CAMPIONATO - 2\xAA DIVISIONE B"}) {
        SCOPED_TRACE(titulo);
        CPaginaJornadaTira pagina;
        CSelectorJornada tira;
        ASSERT_TRUE(tira.Crear(&m_Pantalla, 14, 125, &pagina, 1, 38, titulo));
        const CRectangulo rc = tira.EtiquetaTitulo().GetRect();
        EXPECT_GE(tira.GetRect().left + rc.left, 14 + 60 / 2);
        ASSERT_NE(tira.EtiquetaTitulo().GetFont(), nullptr);
        EXPECT_LE(tira.EtiquetaTitulo().GetFont()->TextWidth(titulo), rc.Width());
    }
}

// The emblem is centred on the strip's x: a strip as near the screen's left edge as the league pages
// ask (x 14) moves right until a 60-pixel emblem stands whole on the screen, and the caption still
// clears it; a small emblem or a strip further right stays where it is asked.
TEST_F(Selectores, TheEmblemStandsWholeOnTheScreenAndTheCaptionClearsIt)
{
    struct CLigaConEmblema : CCompeticionFalsa {
        CLigaConEmblema() : CCompeticionFalsa(1000) {}
        const char* GetImagenResultados(int) override { return "Graficos\\copas\\resultado_competiciones\\r_prueba.bmp"; }
    } liga;
    const char* ruta = liga.GetImagenResultados(0);
    const struct {
        int x, ancho;  // the strip's x asked, the emblem's width
        int centro;    // where the emblem is centred
    } casos[] = {{14, 60, 34}, {14, 20, 14}, {98, 60, 98}, {40, 60, 40}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.x) + " with an emblem " + std::to_string(c.ancho) + " wide");
        EscribirBmp(ruta, c.ancho, c.ancho, 0xC0A040);
        CPaginaJornadaTira pagina(&liga);
        for (bool jornada : {true, false}) {
            CSelectorJornada tiraJornada;
            CSelectorFecha tiraFecha;
            CSelectorResultadosBase& tira = jornada ? static_cast<CSelectorResultadosBase&>(tiraJornada) : tiraFecha;
            ASSERT_TRUE(jornada ? tiraJornada.Crear(&m_Pantalla, c.x, 125, &pagina, 1, 38, "COMPETICI\xD3N VIRTUAL")
                                : tiraFecha.Crear(&m_Pantalla, c.x, 125, &pagina, 1, 38, "COMPETICI\xD3N VIRTUAL"));
            const CRectangulo emblema = tira.Emblema().GetRect();
            EXPECT_EQ(emblema.left, c.centro - c.ancho / 2);
            EXPECT_GE(emblema.left, 0) << "the emblem is cut at the screen's left edge";
            EXPECT_EQ(tira.GetRect().left, c.centro - 10) << "the strip moves with its emblem";
            EXPECT_GE(tira.GetRect().left + tira.EtiquetaTitulo().GetRect().left, emblema.left + c.ancho)
                << "the caption clears the emblem";
        }
    }
}

TEST_F(Selectores, TheDateStripWritesTheDayMonthAndYearOfThePagesDate)
{
    CPaginaJornadaTira pagina;
    CSelectorFecha tira;
    ASSERT_TRUE(tira.Crear(&m_Pantalla, 14, 125, &pagina, 5, 38, "PREMIER"));
    pagina.m_pFecha = &tira;
    EXPECT_STREQ(tira.EtiquetaValor().GetText(), "5/8/2000");
    tira.PonerIndice(0);
    EXPECT_STREQ(tira.EtiquetaValor().GetText(), "0/0/0");
    pagina.m_pFecha = nullptr;
    // In the language's short form, as every screen writes a date.
    {
        CIdiomaRestaurado idioma(true);
        textos::principal::AplicarIdiomaJuego(textos::kIdiomaAleman);
        CSelectorFecha aleman;
        ASSERT_TRUE(aleman.Crear(&m_Pantalla, 14, 125, &pagina, 5, 38, "PREMIER"));
        EXPECT_STREQ(aleman.EtiquetaValor().GetText(), "5.8.2000");
    }
}

// The standings' bar and the date bar: a long caption takes a face narrow enough for its field
// ("CHAMPIONNAT - 3e DIVISION" was cut at the word "Journée" beside it).
TEST_F(Selectores, TheBarsCaptionFitsItsField)
{
    CCompeticionFalsa liga(1000);
    CPaginaTablaTira pagina(&liga);
    for (const char* titulo : {"LIGA", "CHAMPIONNAT - 3e DIVISION", "CHAMPIONNAT - 2e DIVISION B",
                               "CAMPIONATO - 2\xAA DIVISIONE B"}) {
        SCOPED_TRACE(titulo);
        CBarraJornada barra;
        ASSERT_TRUE(barra.Crear(&m_Pantalla, 98, 118, titulo, &pagina, 1, 40));
        CSelectorDia dia;
        ASSERT_TRUE(dia.Crear(&m_Pantalla, 98, 150, titulo, &pagina, 1, 40));
        for (CSelectorBase* b : {static_cast<CSelectorBase*>(&barra), static_cast<CSelectorBase*>(&dia)}) {
            CGFXStaticControl& t = b->EtiquetaTitulo();
            ASSERT_NE(t.GetFont(), nullptr);
            EXPECT_LE(t.GetFont()->TextWidth(titulo), t.GetRect().Width() - 2 * t.GetMargin());
        }
    }
}

// The standings' bar and the date bar keep their word ("Giornata", "Journ\xE9e", "TAG") clear of the
// back arrow in every language: drawn against the right edge of its field, the matchday's word
// stood a pixel from the arrow.
TEST_F(Selectores, TheBarsWordKeepsClearOfTheBackArrowInEveryLanguage)
{
    CadaBarra("LIGA", [](CSelectorBase& b, int32_t codigo) {
        CGFXStaticControl& palabra = b.EtiquetaSegunda();
        SCOPED_TRACE(testing::Message() << "code " << codigo << ": " << palabra.GetText());
        ASSERT_NE(palabra.GetFont(), nullptr);
        EXPECT_LE(palabra.GetFont()->TextWidth(palabra.GetText()), palabra.GetRect().Width() - 2 * palabra.GetMargin())
            << "the word fits its field";
        const auto [izquierda, derecha] = Tinta(palabra);
        ASSERT_GE(derecha, 0) << "the word is painted";
        EXPECT_GE(izquierda, 0);
        EXPECT_LE(palabra.GetRect().left + derecha + 3, b.FlechaAnterior().GetRect().left)
            << "three pixels or more between the word and the back arrow";
    });
}

// A long caption ends short of the word beside it in every language, on the standings' bar and on
// the date bar: "LEAGUE - 2nd DIVISION B" fitted its field and ran into "Matchday", its field
// reaching under the word's.
TEST_F(Selectores, TheBarsCaptionEndsShortOfTheWordBesideIt)
{
    for (const char* titulo : {"LEAGUE - 2nd DIVISION B", "LIGA - 2\xAA DIVISI\xD3N B", "CHAMPIONNAT - 2e DIVISION B"})
        CadaBarra(titulo, [titulo](CSelectorBase& b, int32_t codigo) {
            CGFXStaticControl& t = b.EtiquetaTitulo();
            CGFXStaticControl& palabra = b.EtiquetaSegunda();
            SCOPED_TRACE(testing::Message() << "code " << codigo << ": " << titulo << " / " << palabra.GetText());
            const auto [tituloIzquierda, tituloDerecha] = Tinta(t);
            const auto [palabraIzquierda, palabraDerecha] = Tinta(palabra);
            ASSERT_GE(tituloDerecha, 0) << "the caption is painted";
            ASSERT_GE(palabraDerecha, 0) << "the word is painted";
            EXPECT_LE(t.GetRect().left + tituloDerecha + 4, palabra.GetRect().left + palabraIzquierda)
                << "the caption runs into the word";
            ASSERT_NE(t.GetFont(), nullptr);
            EXPECT_LE(t.GetFont()->TextWidth(t.GetText()), t.GetRect().Width() - 2 * t.GetMargin())
                << "the caption is cut";
        });
}

TEST_F(Selectores, TheBarShowsTheSecondHalfOfTheSeasonFromOneOnRequest)
{
    CCompeticionFalsa liga(1000);
    CPaginaTablaTira pagina(&liga);
    CBarraJornada barra;
    ASSERT_TRUE(barra.Crear(&m_Pantalla, 98, 118, "LIGA", &pagina, 1, 40));
    const struct {
        uint32_t valor;
        bool mitad;
        const char* texto;
    } casos[] = {{19, true, "19"}, {20, true, "1"}, {38, true, "19"}, {39, true, "20"}, {20, false, "20"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        pagina.m_aValores.clear();
        barra.PonerJornada(c.valor, c.mitad);
        EXPECT_STREQ(barra.EtiquetaValor().GetText(), c.texto);
        ASSERT_EQ(pagina.m_aValores.size(), 1u);
        EXPECT_EQ(pagina.m_aValores[0], c.valor) << "the page gets the full matchday";
    }
}

TEST_F(Selectores, AMaximumBelowTheValueMovesTheBarToIt)
{
    CCompeticionFalsa liga(1000);
    CPaginaTablaTira pagina(&liga);
    CBarraJornada barra;
    ASSERT_TRUE(barra.Crear(&m_Pantalla, 98, 118, "LIGA", &pagina, 1, 38));
    barra.PonerJornada(30);
    pagina.m_aValores.clear();
    barra.PonerMaximo(25);
    EXPECT_EQ(barra.GetActual(), 25u);
    EXPECT_EQ(pagina.m_aValores, std::vector<uint32_t>{25});
    EXPECT_FALSE(barra.FlechaSiguiente().IsEnabled());
    pagina.m_aValores.clear();
    barra.PonerMaximo(30);
    EXPECT_EQ(barra.GetActual(), 25u);
    EXPECT_TRUE(pagina.m_aValores.empty()) << "a maximum at or above the value only changes the arrows";
    EXPECT_TRUE(barra.FlechaSiguiente().IsEnabled());
}

TEST_F(Selectores, TheBarsOfCountry36StandEightPixelsFurtherRight)
{
    CCompeticionFalsa liga(1000);
    for (uint16_t pais : {uint16_t{34}, uint16_t{36}}) {
        SCOPED_TRACE(pais);
        liga.m_descriptor.m_nPais = pais;
        CPaginaTablaTira pagina(&liga);
        CBarraJornada barra;
        ASSERT_TRUE(barra.Crear(&m_Pantalla, 98, 118, "LIGA", &pagina, 1, 38));
        const int x = pais == 36 ? 106 : 98;
        EXPECT_EQ(barra.GetRect(), CRectangulo(x, 118, x + 333, 137));
        CSelectorDia dia;
        ASSERT_TRUE(dia.Crear(&m_Pantalla, 98, 118, "PREMIER", &pagina, 3, 38));
        EXPECT_EQ(dia.GetRect().left, x);
        EXPECT_STREQ(dia.EtiquetaValor().GetText(), "3/1/2001");
    }
}

}  // namespace
