// The legibility check of drawn texts: cut texts, contrast against what lies beneath, the shadow rule, the key.
#include "gfx_entorno.h"
#include "platform/lienzo/gfx/legibilidad.h"

namespace {

class Legibilidad : public PruebaGfx {
protected:
    void SetUp() override
    {
        PruebaGfx::SetUp();
        GFXBorrarFaltasTexto();
        GFXComprobarTextos(true);
    }
    void TearDown() override
    {
        GFXComprobarTextos(false);
        GFXBorrarFaltasTexto();
        GFXPonerClaveTexto(nullptr);
        PruebaGfx::TearDown();
    }
};

TEST(LuminanciaTexto, RelacionesDeContraste)
{
    // Worked from the relative-luminance formula: black on white 21, a colour on itself 1,
    // mid grey (118) on white just over 4.5, (150, 150, 150) on black about 7.1.
    const struct {
        CColor a, b;
        double desde, hasta;
    } casos[] = {
        {CColor(0, 0, 0), CColor(255, 255, 255), 20.99, 21.01},
        {CColor(255, 255, 255), CColor(0, 0, 0), 20.99, 21.01},
        {CColor(30, 60, 120), CColor(30, 60, 120), 1.0, 1.0},
        {CColor(118, 118, 118), CColor(255, 255, 255), 4.5, 4.6},
        {CColor(150, 150, 150), CColor(0, 0, 0), 6.9, 7.1},
        {CColor(0, 0, 255), CColor(0, 0, 0), 2.4, 2.5},  // pure blue is dark
    };
    for (const auto& c : casos)
        EXPECT_TRUE(GFXContraste(c.a, c.b) >= c.desde && GFXContraste(c.a, c.b) <= c.hasta)
            << c.a.Valor() << " on " << c.b.Valor() << ": " << GFXContraste(c.a, c.b);
}

TEST(LuminanciaTexto, ColorLegibleSobreUnFondo)
{
    // Black on dark grey 0x505050 is 2.6:1, so white (8.1:1) takes its place; on light grey
    // 0xC0C0C0 white is 1.9:1 and black (11.5:1) does; a pair that already reads stays.
    const struct {
        CColor texto, fondo, esperado;
    } casos[] = {
        {CColor(0, 0, 0), CColor(0x50, 0x50, 0x50), CColor(255, 255, 255)},
        {CColor(255, 255, 255), CColor(0xC0, 0xC0, 0xC0), CColor(0, 0, 0)},
        {CColor(0x50, 0x50, 0x50), CColor(0xC0, 0xC0, 0xC0), CColor(0x50, 0x50, 0x50)},
        {CColor(255, 223, 0), CColor(10, 20, 60), CColor(255, 223, 0)},
        {CColor(0x80, 0x80, 0x80), CColor(0x90, 0x90, 0x90), CColor(0, 0, 0)},
    };
    for (const auto& c : casos)
        EXPECT_EQ(GFXColorLegible(c.texto, c.fondo).Valor(), c.esperado.Valor())
            << c.texto.Valor() << " on " << c.fondo.Valor();
}

TEST(LuminanciaTexto, UnTextoApagadoSeAtenuaMientrasSeLea)
{
    // White on black fades halfway: 0 + 255 * 128 / 256 = 127, 5.2:1. On the light #899CB7
    // (luminance 0.325) white reads at 2.8:1 only, so black is faded instead: halfway, #454E5C, is
    // 3.0:1 and showed 2.97:1 once the display rounded it, so it fades less, to 140/256 (#3F4753,
    // 3.35:1). On the stadium page's #566986 (luminance 0.138) white halfway gives #AAB4C2 at 2.7:1:
    // less faded then, yet under white and at 3.3:1 or a little more.
    EXPECT_EQ(GFXColorApagado(CColor(255, 255, 255), CColor(0, 0, 0)).Valor(), CColor(127, 127, 127).Valor());
    EXPECT_EQ(GFXColorApagado(CColor(255, 255, 255), CColor(0x89, 0x9C, 0xB7)).Valor(),
              CColor(0x3F, 0x47, 0x53).Valor());
    const CColor fondo(0x56, 0x69, 0x86);
    const CColor c = GFXColorApagado(CColor(255, 255, 255), fondo);
    EXPECT_GE(GFXContraste(c, fondo), 3.3);
    EXPECT_LT(GFXContraste(c, fondo), 3.6);
    EXPECT_GT(c.R(), 0xAA);
    EXPECT_LT(c.R(), 255);
    // Over a picture: against the median beneath the box; off the picture the colour stays.
    CGFXSurface s;
    ASSERT_TRUE(s.Create(100, 20, 32));
    s.FillRect(s.Rect(), CColor(0, 0, 0));
    const CColor blanco(255, 255, 255);
    EXPECT_EQ(GFXColorApagadoEn(s, CRectangulo(10, 2, 90, 18), blanco).Valor(), CColor(127, 127, 127).Valor());
    EXPECT_EQ(GFXColorApagadoEn(s, CRectangulo(200, 2, 290, 18), blanco).Valor(), blanco.Valor());
}

// A disabled caption on a shaded face (a button's gradient, a face laid half over a light panel)
// reads 3:1 on each of its bands, the face's median one and the band nearest the caption in light,
// wherever its letters fall; on a face of one colour it is faded as on that colour alone.
TEST(LuminanciaTexto, UnTextoApagadoSeLeeEnTodaLaCara)
{
    const struct {
        const char* nombre;
        CColor arriba, medio, abajo;  // the face's three bands, top to bottom, of 6, 8 and 6 rows
        CColor texto;
    } casos[] = {
        {"light face, darker lower rows", CColor(0xB0, 0xC0, 0xD8), CColor(0x89, 0x9C, 0xB7), CColor(0x5A, 0x6A, 0x84),
         CColor(255, 255, 255)},
        {"dark face, lighter upper rows", CColor(0x70, 0x84, 0xA0), CColor(0x30, 0x40, 0x60), CColor(0x20, 0x28, 0x40),
         CColor(255, 255, 255)},
        {"grey face of one colour", CColor(0x60, 0x60, 0x60), CColor(0x60, 0x60, 0x60), CColor(0x60, 0x60, 0x60),
         CColor(255, 255, 255)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        CGFXSurface s;
        ASSERT_TRUE(s.Create(100, 20, 32));
        s.FillRect(CRectangulo(0, 0, 100, 6), c.arriba);
        s.FillRect(CRectangulo(0, 6, 100, 14), c.medio);
        s.FillRect(CRectangulo(0, 14, 100, 20), c.abajo);
        const CColor apagado = GFXColorApagadoEn(s, CRectangulo(0, 0, 100, 20), c.texto);
        for (const CColor banda : {c.arriba, c.medio, c.abajo})
            EXPECT_GE(GFXContraste(apagado, banda), kContrasteMinimo) << std::hex << banda.Valor();
        EXPECT_GE(GFXContraste(apagado, c.medio), kContrasteMinimo + 0.3);
        // Still faded: not the full legible colour where a fade reads.
        const CColor legible = GFXColorLegible(c.texto, c.medio);
        EXPECT_NE(apagado.Valor(), legible.Valor());
        if (c.arriba.Valor() == c.abajo.Valor())
            EXPECT_EQ(apagado.Valor(), GFXColorApagado(c.texto, c.medio).Valor());
    }
}

TEST(LuminanciaTexto, ColorLegibleSobreUnaImagen)
{
    // A dark picture with a light plate at (100, 10)-(180, 40): black stays on the plate, turns
    // white on the dark; a box mostly on the plate goes by the plate; a box off the picture keeps it.
    CGFXSurface s;
    ASSERT_TRUE(s.Create(200, 60, 32));
    s.FillRect(s.Rect(), CColor(12, 28, 50));
    s.FillRect(CRectangulo(100, 10, 180, 40), CColor(215, 222, 232));
    const CColor negro(0, 0, 0), blanco(255, 255, 255);
    EXPECT_EQ(GFXColorLegibleEn(s, CRectangulo(110, 15, 170, 30), negro).Valor(), negro.Valor());
    EXPECT_EQ(GFXColorLegibleEn(s, CRectangulo(10, 15, 70, 30), negro).Valor(), blanco.Valor());
    EXPECT_EQ(GFXColorLegibleEn(s, CRectangulo(90, 15, 170, 30), negro).Valor(), negro.Valor());
    EXPECT_EQ(GFXColorLegibleEn(s, CRectangulo(300, 15, 370, 30), negro).Valor(), negro.Valor());
}

// One text into a picture of one colour; the faults recorded.
std::vector<GFXFaltaTexto> Dibujar(CColor fondo, CColor tinta, const CRectangulo& rc, const char* texto, int flags = 0)
{
    GFXBorrarFaltasTexto();
    CGFXSurface s;
    s.Create(200, 60, 32);
    s.FillRect(s.Rect(), fondo);
    s.Text("helncb12", rc, texto, tinta, flags);
    return GFXFaltasTexto();
}

int Cuenta(const std::vector<GFXFaltaTexto>& a, GFXFaltaTexto::ETipo tipo)
{
    int n = 0;
    for (const auto& f : a)
        n += f.tipo == tipo;
    return n;
}

TEST_F(Legibilidad, CortesYContrastes)
{
    const CColor negro(0, 0, 0), blanco(255, 255, 255), azul(20, 40, 90);
    const struct {
        const char* nombre;
        CColor fondo, tinta;
        CRectangulo rc;
        const char* texto;
        int flags;
        int cortes, contrastes;
    } casos[] = {
        {"fits, white on dark blue", azul, blanco, CRectangulo(10, 10, 190, 30), "OFERTAS", 0, 0, 0},
        {"too narrow a box", azul, blanco, CRectangulo(10, 10, 40, 30), "DIRECTOR DE FUTBOL", 0, 1, 0},
        {"left-aligned, runs out on the right", azul, blanco, CRectangulo(10, 10, 60, 30), "INGRESOS Y GASTOS",
         GFX_TXT_IZQUIERDA, 1, 0},
        {"too low a box cuts the descenders", azul, blanco, CRectangulo(10, 10, 190, 17), "pgjqy", 0, 1, 0},
        {"two lines in a one-line box", azul, blanco, CRectangulo(10, 10, 190, 26), "MATCH\nDAY", 0, 1, 0},
        {"black on dark blue", azul, negro, CRectangulo(10, 10, 190, 30), "DOMINGO", 0, 0, 1},
        {"black on black", negro, negro, CRectangulo(10, 10, 190, 30), "DOMINGO", 0, 0, 1},
        {"half intensity white on black stays legible", negro, blanco, CRectangulo(10, 10, 190, 30), "MEDIO",
         GFX_TXT_MEDIO, 0, 0},
        {"half intensity dark grey on black is not", negro, CColor(90, 90, 90), CRectangulo(10, 10, 190, 30), "MEDIO",
         GFX_TXT_MEDIO, 0, 1},
        {"cut and dark at once", azul, negro, CRectangulo(10, 10, 30, 30), "DOMINGO", 0, 1, 1},
        {"an empty text is nothing", azul, negro, CRectangulo(10, 10, 30, 30), "", 0, 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto faltas = Dibujar(c.fondo, c.tinta, c.rc, c.texto, c.flags);
        EXPECT_EQ(Cuenta(faltas, GFXFaltaTexto::kCortado), c.cortes);
        EXPECT_EQ(Cuenta(faltas, GFXFaltaTexto::kContraste), c.contrastes);
        for (const auto& f : faltas) {
            EXPECT_EQ(f.texto, c.texto);
            EXPECT_EQ(f.rc, c.rc);
            if (f.tipo == GFXFaltaTexto::kCortado)
                EXPECT_GT(f.pixelesFuera, 0);
            else
                EXPECT_LT(f.contraste, kContrasteMinimo);
        }
    }
}

TEST_F(Legibilidad, SinComprobarNoSeGuardaNada)
{
    GFXComprobarTextos(false);
    EXPECT_TRUE(Dibujar(CColor(0, 0, 0), CColor(0, 0, 0), CRectangulo(10, 10, 30, 30), "DOMINGO").empty());
}

TEST_F(Legibilidad, ElFondoEsElDeDebajoDeLaTinta)
{
    // A dark text on a light band inside a dark picture: what counts is the band under the ink.
    CGFXSurface s;
    s.Create(200, 60, 32);
    s.FillRect(s.Rect(), CColor(0, 0, 0));
    s.FillRect(CRectangulo(0, 10, 200, 30), CColor(230, 230, 230));
    s.Text("helncb12", CRectangulo(10, 10, 190, 30), "LUNES", CColor(0, 0, 0), 0);
    EXPECT_TRUE(GFXFaltasTexto().empty());
    // Below the band, the same text is dark on dark.
    s.Text("helncb12", CRectangulo(10, 32, 190, 52), "LUNES", CColor(0, 0, 0), 0);
    EXPECT_EQ(GFXFaltasTexto().size(), 1u);
}

TEST_F(Legibilidad, UnaSombraSeJuzgaPorElTextoDeEncima)
{
    // A black shadow one pixel down and right, then the white text: only the text on top counts.
    CGFXSurface s;
    s.Create(200, 60, 32);
    s.FillRect(s.Rect(), CColor(20, 40, 90));
    s.Text("helncb14", CRectangulo(11, 11, 191, 31), "CAJA", CColor(0, 0, 0), 0);
    ASSERT_EQ(GFXFaltasTexto().size(), 1u) << "the shadow alone is dark on dark";
    s.Text("helncb14", CRectangulo(10, 10, 190, 30), "CAJA", CColor(255, 255, 255), 0);
    EXPECT_TRUE(GFXFaltasTexto().empty());
    // Another text after a dark one is no shadow: both stay judged.
    s.Text("helncb14", CRectangulo(10, 30, 190, 50), "BANCO", CColor(0, 0, 0), 0);
    s.Text("helncb14", CRectangulo(10, 30, 190, 50), "OTRO", CColor(255, 255, 255), 0);
    EXPECT_EQ(GFXFaltasTexto().size(), 1u);
}

TEST_F(Legibilidad, UnaSombraLegibleNoQuitaNingunaFalta)
{
    // A legible grey shadow on black leaves no fault, and the white text on top of it reads on both:
    // nothing is taken back, with the list empty or holding another text's fault.
    CGFXSurface s;
    s.Create(200, 80, 32);
    s.FillRect(s.Rect(), CColor(0, 0, 0));
    const CColor gris(130, 130, 130), blanco(255, 255, 255);
    s.Text("helncb14", CRectangulo(11, 11, 191, 31), "CAJA", gris, 0);
    s.Text("helncb14", CRectangulo(10, 10, 190, 30), "CAJA", blanco, 0);
    EXPECT_TRUE(GFXFaltasTexto().empty());
    s.Text("helncb14", CRectangulo(10, 30, 190, 50), "BANCO", CColor(0, 0, 0), 0);
    ASSERT_EQ(GFXFaltasTexto().size(), 1u);
    s.Text("helncb14", CRectangulo(11, 51, 191, 71), "CAJA", gris, 0);
    s.Text("helncb14", CRectangulo(10, 50, 190, 70), "CAJA", blanco, 0);
    ASSERT_EQ(GFXFaltasTexto().size(), 1u) << "the dark BANCO stays";
    EXPECT_EQ(GFXFaltasTexto()[0].texto, "BANCO");
}

TEST_F(Legibilidad, UnRepintadoParcialSeJuzgaDondeDibuja)
{
    // A label whose box reaches into a neighbour's: repainting the neighbour alone passes through the
    // label's box but not its ink, which stays on screen as drawn before; a text wider than its own
    // box is cut all the same when the repaint holds its ink.
    CRORIridow fondo, vecino;
    CGFXStaticControl numero, ancho;
    fondo.Create(nullptr, CRectangulo(0, 0, 300, 100), "", 0, 0, CColor::Ninguno(), CColor(0, 0, 80));
    numero.Create(&fondo, CRectangulo(3, 10, 33, 26), "7", 0x800, 1, CColor(255, 255, 255));
    numero.SetFont("helncb12");
    vecino.Create(&fondo, CRectangulo(30, 10, 150, 26), "", 0, 2, CColor::Ninguno(), CColor(0, 0, 80));
    ancho.Create(&fondo, CRectangulo(3, 50, 33, 66), "DIRECTOR DE FUTBOL", 0x800, 3, CColor(255, 255, 255));
    ancho.SetFont("helncb12");
    GFXRepintarTodo();
    ASSERT_EQ(GFXFaltasTexto().size(), 1u) << "only the wide text, at the full repaint";
    EXPECT_EQ(GFXFaltasTexto()[0].texto, "DIRECTOR DE FUTBOL");

    GFXBorrarFaltasTexto();
    CGFXSistema::RepintarYa(CRectangulo(30, 0, 150, 40));
    EXPECT_TRUE(GFXFaltasTexto().empty()) << "the 7 is drawn before x 30 and so not now";

    GFXBorrarFaltasTexto();
    CGFXSistema::RepintarYa(CRectangulo(0, 40, 300, 100));
    ASSERT_EQ(GFXFaltasTexto().size(), 1u);
    EXPECT_EQ(GFXFaltasTexto()[0].tipo, GFXFaltaTexto::kCortado);
    EXPECT_EQ(GFXFaltasTexto()[0].texto, "DIRECTOR DE FUTBOL");

    // Drawing outside a repaint (a picture of its own) is judged whole as before.
    GFXBorrarFaltasTexto();
    CGFXSistema::RepintarYa(CRectangulo(30, 0, 150, 40));
    const auto fuera = Dibujar(CColor(0, 0, 80), CColor(255, 255, 255), CRectangulo(10, 10, 40, 30), "DIRECTOR DE FUTBOL");
    EXPECT_EQ(fuera.size(), 1u);
    ancho.Close();
    vecino.Close();
    numero.Close();
    fondo.Close();
}

const char* ClavePrueba(const char* texto)
{
    static const char kClave[] = "tx_prueba::TX_CLAVE";
    return std::string(texto) == "CLAVE" ? kClave : nullptr;
}

TEST_F(Legibilidad, LaFaltaLlevaPantallaControlYClave)
{
    GFXPonerClaveTexto(&ClavePrueba);
    CRORIridow pantalla;
    ASSERT_NE(pantalla.Create(nullptr, CRectangulo(0, 0, 200, 100), "", 0, 7), 0);
    CRORIridow control;
    ASSERT_NE(control.Create(&pantalla, CRectangulo(10, 10, 40, 30), "", 0, 12), 0);
    EXPECT_EQ(GFXPantallaDe(&control), &pantalla);
    EXPECT_EQ(GFXNombreVentana(&control), "CRORIridow#12");
    EXPECT_EQ(GFXNombreVentana(nullptr), "");

    CGFXSurface s;
    s.Create(200, 100, 32);
    s.FillRect(s.Rect(), CColor(0, 0, 0));
    CGFXDrawContext dc(s, CPunto(10, 10), CRectangulo(10, 10, 40, 30));
    dc.SetWindow(&control);
    dc.SetFont("helncb12");
    dc.SetColorFG(CColor(255, 255, 255));
    dc.Text(CRectangulo(0, 0, 30, 20), "CLAVE");  // wider than the control
    dc.Text(CRectangulo(0, 0, 30, 20), "SIN CLAVE");
    ASSERT_EQ(GFXFaltasTexto().size(), 2u);
    const GFXFaltaTexto& f = GFXFaltasTexto()[0];
    EXPECT_EQ(f.tipo, GFXFaltaTexto::kCortado);
    EXPECT_EQ(f.pantalla, "CRORIridow#7");
    EXPECT_EQ(f.control, "CRORIridow#12");
    EXPECT_EQ(f.clave, "tx_prueba::TX_CLAVE");
    EXPECT_EQ(f.texto, "CLAVE");
    EXPECT_EQ(f.rc, CRectangulo(10, 10, 40, 30)) << "picture coordinates";
    EXPECT_EQ(GFXFaltasTexto()[1].clave, "");
    control.Close();
    pantalla.Close();
}

// Texts that run into each other: each case draws two texts, each centred in its box, on one picture
// (the second on another picture when `otra`) and says whether the check pairs them. "JORNADA" in its
// box of 80 by 20 inks about x 21-77, y 16-27.
TEST_F(Legibilidad, TextosQueSeMontan)
{
    const struct {
        const char* nombre;
        CRectangulo a;
        const char* textoA;
        CRectangulo b;
        const char* textoB;
        bool otra;
        bool solapan;
    } casos[] = {
        {"side by side", CRectangulo(10, 10, 90, 30), "JORNADA", CRectangulo(100, 10, 190, 30), "DOMINGO", false, false},
        {"one over the other", CRectangulo(10, 10, 90, 30), "JORNADA", CRectangulo(40, 14, 120, 34), "DOMINGO", false,
         true},
        {"the lines below each other", CRectangulo(10, 10, 90, 24), "JORNADA", CRectangulo(10, 26, 90, 40), "DOMINGO",
         false, false},
        {"the same text redrawn where it is", CRectangulo(10, 10, 90, 30), "JORNADA", CRectangulo(10, 10, 90, 30),
         "JORNADA", false, false},
        {"the same text 1 pixel away (a shadow)", CRectangulo(10, 10, 90, 30), "JORNADA", CRectangulo(11, 11, 91, 31),
         "JORNADA", false, false},
        {"the same text 6 pixels away (doubled)", CRectangulo(10, 10, 90, 30), "OFERTAS", CRectangulo(16, 12, 96, 32),
         "OFERTAS", false, true},
        {"on two pictures", CRectangulo(10, 10, 90, 30), "JORNADA", CRectangulo(40, 14, 120, 34), "DOMINGO", true,
         false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        GFXBorrarFaltasTexto();
        CGFXSurface s, t;
        s.Create(200, 60, 32);
        t.Create(200, 60, 32);
        s.FillRect(s.Rect(), CColor(0, 0, 0));
        t.FillRect(t.Rect(), CColor(0, 0, 0));
        s.Text("helncb12", c.a, c.textoA, CColor(255, 255, 255), 0);
        (c.otra ? t : s).Text("helncb12", c.b, c.textoB, CColor(255, 255, 255), 0);
        const auto& dibujados = GFXTextosDibujados();
        ASSERT_EQ(dibujados.size(), 2u);
        EXPECT_EQ(dibujados[0].texto, c.textoA);
        ASSERT_EQ(dibujados[0].lineas.size(), 1u);
        EXPECT_TRUE(c.a.Contiene(dibujados[0].lineas[0]));
        const auto pares = GFXTextosSolapados(dibujados, s);
        EXPECT_EQ(pares.size(), c.solapan ? 1u : 0u);
        if (!pares.empty()) {
            EXPECT_EQ(pares[0], (std::pair<size_t, size_t>(0, 1)));
        }
        // Counted from a later place, the first text is left out.
        EXPECT_TRUE(GFXTextosSolapados(dibujados, s, 1).empty());
    }
}

// A text a picture was painted over since no longer shows: it runs into nothing.
TEST_F(Legibilidad, UnTextoTapadoNoSeMonta)
{
    CGFXSurface s;
    s.Create(200, 60, 32);
    s.FillRect(s.Rect(), CColor(0, 0, 0));
    s.Text("helncb12", CRectangulo(10, 10, 90, 30), "JORNADA", CColor(255, 255, 255), 0);
    ASSERT_EQ(GFXTextosDibujados().size(), 1u);
    EXPECT_TRUE(GFXTextoVisible(GFXTextosDibujados()[0], s));
    s.FillRect(CRectangulo(0, 0, 200, 60), CColor(255, 255, 255));  // a plate of the ink's colour over it
    EXPECT_FALSE(GFXTextoVisible(GFXTextosDibujados()[0], s));
    s.FillRect(CRectangulo(0, 0, 200, 60), CColor(0, 0, 0));  // a picture of the ground's colour
    EXPECT_FALSE(GFXTextoVisible(GFXTextosDibujados()[0], s));
    s.Text("helncb12", CRectangulo(40, 14, 120, 34), "DOMINGO", CColor(255, 255, 255), 0);
    EXPECT_TRUE(GFXTextosSolapados(GFXTextosDibujados(), s).empty());
    // Seen on another picture, no text of this one shows.
    CGFXSurface t;
    t.Create(200, 60, 32);
    EXPECT_FALSE(GFXTextoVisible(GFXTextosDibujados()[1], t));
}

}  // namespace
