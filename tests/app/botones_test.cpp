// Tests of the shared buttons and small widgets: drop-down areas, opening and closing, the choices'
// commands, auto-repeat timing, image rules, shaped buttons, the number field and stepper, the
// global pictures, the thick line and the star bar.
#include "dialogo_clics.h"

#include <cstdlib>
#include <filesystem>

#include "app/botones.h"
#include "app/controlnumero.h"
#include "app/graficosglobales.h"
#include "core/dinero.h"
#include "platform/lienzo/gfx/teclas.h"
#include "comun/graficos_pantallas.h"
#include "platform/lienzo/gfx/legibilidad.h"

namespace {

class Botones : public PruebaDialogoClics {
protected:
    void Procesar() { GFXProcesarMensajes(); }
};

// A solid picture of one colour.
void Solida(CGFXSurface& s, int w, int h, CColor c)
{
    s.Create(w, h, 32);
    s.FillRect(s.Rect(), c);
}

// ---- drop-down ----------------------------------------------------------------------------

TEST_F(Botones, DesplegableSinAreaAbreHaciaArribaEnRanurasSolapadas)
{
    // Arrow form: 14-pixel slots at a 13-pixel pitch; plain form: 13 at 12.
    CBotonKlb flecha;
    CBotonRango plano;
    const CRectangulo rc(100, 200, 180, 215);
    ASSERT_NE(flecha.CrearConArea(&m_Dialogo, rc, "A", CRectangulo()), 0);
    ASSERT_NE(plano.CrearConArea(&m_Dialogo, rc, "B", CRectangulo(5, 5, 5, 5)), 0);
    const struct {
        CBotonKlb* boton;
        int i;
        CRectangulo esperado;
    } casos[] = {
        {&flecha, 0, {100, 187, 180, 201}}, {&flecha, 1, {100, 174, 180, 188}}, {&flecha, 2, {100, 161, 180, 175}},
        {&plano, 0, {100, 188, 180, 201}},  {&plano, 1, {100, 176, 180, 189}},
    };
    for (const auto& c : casos) {
        const CRectangulo r = c.boton->RectOpcion(c.i);
        EXPECT_EQ(r, c.esperado) << c.i;
    }
    EXPECT_EQ(flecha.GetArea(), CRectangulo(100, 187, 180, 201)) << "the first choice overlaps the button's top row";
}

TEST_F(Botones, DesplegableHaciaAbajoCubreLaListaAbierta)
{
    CBotonKlb b;
    ASSERT_NE(b.CrearConArea(&m_Dialogo, CRectangulo(50, 50, 150, 66), "", CRectangulo(50, 66, 150, 80)), 0);
    for (int i = 0; i < 3; ++i)
        b.AnadirOpcion(300 + i, "x", static_cast<uintptr_t>(i), 0);
    EXPECT_EQ(b.RectOpcion(0), CRectangulo(50, 66, 150, 80));
    EXPECT_EQ(b.RectOpcion(2), CRectangulo(50, 94, 150, 108));  // step = 80 - 66
    // popup bottom + (n - 1) * (14 + 0) = 80 + 28, the bottom of the third choice
    EXPECT_EQ(b.ZonaAbierta(), CRectangulo(50, 50, 150, 108));
}

// A long list opening downward is laid in columns of as many rows, read from the left, its last
// column in the list's place under the button; the open zone spans them all. A list that fits its
// column, or one opening upward, keeps one column.
TEST_F(Botones, DesplegableLargoEnColumnasHaciaLaIzquierda)
{
    CBotonKlb b;
    ASSERT_NE(b.CrearConArea(&m_Dialogo, CRectangulo(250, 50, 350, 66), "", CRectangulo(250, 66, 350, 80)), 0);
    for (int i = 0; i < 3; ++i)
        b.AnadirOpcion(300 + i, "x", static_cast<uintptr_t>(i), 0);
    b.PonerColumnas(3, 100);
    EXPECT_EQ(b.RectOpcion(0), CRectangulo(250, 66, 350, 80)) << "three fit one column";
    for (int i = 3; i < 7; ++i)
        b.AnadirOpcion(300 + i, "x", static_cast<uintptr_t>(i), 0);
    const struct {
        int i;
        CRectangulo esperado;
    } casos[] = {
        {0, {50, 66, 150, 80}}, {2, {50, 94, 150, 108}}, {3, {150, 66, 250, 80}},
        {5, {150, 94, 250, 108}}, {6, {250, 66, 350, 80}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(b.RectOpcion(c.i), c.esperado) << c.i;
    EXPECT_EQ(b.ZonaAbierta(), CRectangulo(50, 50, 350, 108));
    b.PonerColumnas(0, 100);
    EXPECT_EQ(b.RectOpcion(6), CRectangulo(250, 150, 350, 164)) << "one column again";

    CBotonKlb arriba;
    ASSERT_NE(arriba.CrearConArea(&m_Dialogo, CRectangulo(100, 200, 180, 215), "", CRectangulo()), 0);
    for (int i = 0; i < 4; ++i)
        arriba.AnadirOpcion(400 + i, "y", static_cast<uintptr_t>(i), 0);
    arriba.PonerColumnas(2, 80);
    EXPECT_EQ(arriba.RectOpcion(3), CRectangulo(100, 148, 180, 162)) << "upward: one column";
}

TEST_F(Botones, DesplegableAbreCierraYLaOpcionLlegaAlDialogo)
{
    CBotonKlb b;
    ASSERT_NE(b.CrearConArea(&m_Dialogo, CRectangulo(300, 300, 400, 316), "Elige", CRectangulo()), 0);
    b.AnadirOpcion(4501, "Uno", 11, 0);
    b.AnadirOpcion(4502, "Dos", 22, 1);
    EXPECT_FALSE(b.EstaAbierta());

    // A click opens the list: the choices become windows of the parent.
    GFXPostClick(&b);
    Procesar();
    ASSERT_TRUE(b.EstaAbierta());
    ASSERT_TRUE(b.GetOpcion(0)->IsCreated());
    EXPECT_EQ(b.GetOpcion(0)->GetParent(), &m_Dialogo);
    EXPECT_EQ(b.GetOpcion(1)->GetData(), 22u);
    EXPECT_TRUE(b.HasTimer(CBotonKlb::kTimerLista));

    // While the pointer stays on the button the ticks leave it open.
    GFXAvanzarReloj(200);
    EXPECT_TRUE(b.EstaAbierta());

    // A second click closes it.
    GFXPostClick(&b);
    Procesar();
    EXPECT_FALSE(b.EstaAbierta());
    EXPECT_FALSE(b.GetOpcion(0)->IsCreated());
    EXPECT_FALSE(b.HasTimer(CBotonKlb::kTimerLista));

    // Open again and click a choice: its command reaches the dialog, and the
    // list closes at the next tick.
    GFXPostClick(&b);
    Procesar();
    ASSERT_TRUE(b.GetOpcion(1)->IsCreated());
    GFXPostClick(b.GetOpcion(1));
    Procesar();
    ASSERT_EQ(m_Dialogo.m_aIds.size(), 1u);
    EXPECT_EQ(m_Dialogo.m_aIds[0], 4502);
    EXPECT_TRUE(b.EstaAbierta());
    GFXAvanzarReloj(CBotonKlb::kPeriodoLista_ms);
    EXPECT_FALSE(b.EstaAbierta());
    EXPECT_EQ(b.GetNumOpciones(), 2) << "closing keeps the choices";

    // Open once more and move the pointer away: the next tick closes it.
    GFXPostClick(&b);
    Procesar();
    ASSERT_TRUE(b.EstaAbierta());
    GFXPostMouseMove(&m_Dialogo, CPunto(700, 550));
    Procesar();
    GFXAvanzarReloj(CBotonKlb::kPeriodoLista_ms);
    EXPECT_FALSE(b.EstaAbierta());
}

TEST_F(Botones, OpcionesSeQuitanYCambianPorId)
{
    CBotonKlb b;
    ASSERT_NE(b.CrearConArea(&m_Dialogo, CRectangulo(10, 100, 60, 116), "", CRectangulo()), 0);
    b.AnadirOpcion(1, "a", 1, 0);
    b.AnadirOpcion(2, "b", 2, 0);
    b.AnadirOpcion(1, "c", 3, 0);
    EXPECT_EQ(b.PonerValorOpcion(1, 99, 7), 3);
    EXPECT_EQ(b.GetOpcion(0)->GetData(), 99u);
    EXPECT_EQ(b.GetOpcion(2)->GetExtra(), 7);
    EXPECT_EQ(b.GetOpcion(1)->GetData(), 2u);
    b.QuitarOpcion(1);
    ASSERT_EQ(b.GetNumOpciones(), 1);
    EXPECT_STREQ(b.GetOpcion(0)->GetTexto(), "b");
    b.BorrarOpciones();
    EXPECT_EQ(b.GetNumOpciones(), 0);

    // A text longer than a choice holds is cut, never overrun.
    const std::string largo(600, 'x');
    b.AnadirOpcion(5, largo.c_str(), 0, 0);
    EXPECT_EQ(std::strlen(b.GetOpcion(0)->GetTexto()), 255u);
}

// ---- auto-repeat ------------------------------------------------------------------------------

TEST_F(Botones, RepeticionAutomaticaSigueSuCalendario)
{
    CBotonImagenRepeticion b;
    ASSERT_NE(b.Crear(&m_Dialogo, CRectangulo(10, 10, 39, 33), "", 2048, 77), 0);
    for (int e = 0; e < CBotonSonido::kNumEventos; ++e)
        EXPECT_EQ(b.GetSonido(e), -1) << "the auto-repeat image button is silent";
    GFXPostMouseDown(&b);
    Procesar();
    // Milliseconds after the press -> repeated clicks so far: the first at 325,
    // nine more 50 ms apart (to 775), then one every 25 ms.
    const struct {
        uint32_t ms;
        size_t clics;
    } calendario[] = {{324, 0}, {325, 1}, {374, 1}, {375, 2}, {775, 10}, {799, 10}, {800, 11}, {850, 13}};
    uint32_t ahora = 0;
    for (const auto& c : calendario) {
        GFXAvanzarReloj(c.ms - ahora);
        ahora = c.ms;
        EXPECT_EQ(m_Dialogo.m_aIds.size(), c.clics) << c.ms << " ms";
    }
    GFXPostMouseUp(&b);
    Procesar();
    const size_t alSoltar = m_Dialogo.m_aIds.size();
    EXPECT_EQ(alSoltar, 14u) << "releasing gives the ordinary click";
    GFXAvanzarReloj(500);
    EXPECT_EQ(m_Dialogo.m_aIds.size(), alSoltar) << "released: no more repeats";
}

// ---- image rules and looks ------------------------------------------------------------------------

TEST(BotonesImagen, ReglaDelBotonOpcion)
{
    const struct {
        uint32_t estado;
        int imagen;
    } casos[] = {
        {0, 0},
        {GFX_BOTON_ENCIMA, 2},
        {GFX_BOTON_PULSADO, 2},
        {GFX_BOTON_MARCADO, 2},
        {GFX_BOTON_PULSADO | GFX_BOTON_MARCADO, 0},
        {GFX_BOTON_PULSADO | GFX_BOTON_MARCADO | GFX_BOTON_ENCIMA, 2},
    };
    for (const auto& c : casos) {
        CBotonOpcion b;
        b.SetState(c.estado);
        EXPECT_EQ(b.ImagenEstado(), c.imagen) << c.estado;
    }
}

TEST(BotonesImagen, AspectoEstandarEligeLaImagenPorEstado)
{
    // Images of distinct colours; the pixel at the image's place tells which one
    // the standard look drew.
    CGFXSurface img[5];
    const CColor colores[5] = {CColor(0xFF0000), CColor(0x00FF00), CColor(0x0000FF), CColor(0xFFFF00),
                               CColor(0x00FFFF)};
    for (int i = 0; i < 5; ++i)
        Solida(img[i], 10, 10, colores[i]);
    const struct {
        uint32_t estado;
        bool activo;
        bool conImagen4;
        uint32_t color;
    } casos[] = {
        {0, true, true, 0xFF0000},
        {GFX_BOTON_ENCIMA, true, true, 0x00FF00},
        {GFX_BOTON_MARCADO, true, true, 0x0000FF},
        {GFX_BOTON_ENCIMA, false, true, 0x00FFFF},  // disabled: image 4, never the pointer-over one
        {GFX_BOTON_ENCIMA, false, false, 0xFF0000},  // no image 4: image 0
    };
    for (const auto& c : casos) {
        GFXIniciarPruebas();
        CGFXDialog padre;
        ASSERT_NE(padre.Create(nullptr, CRectangulo(0, 0, 100, 100), "", 0, 1), 0);
        CBotonMarco b;
        ASSERT_NE(b.Crear(&padre, CRectangulo(0, 0, 40, 30), "", 0, 5), 0);
        for (int i = 0; i < (c.conImagen4 ? 5 : 4); ++i)
            b.SetImage(&img[i], i);
        b.SetState(c.estado);
        b.Enable(c.activo, false);
        CGFXSurface lienzo;
        lienzo.Create(40, 30, 32);
        CGFXDrawContext dc(lienzo);
        b.PaintWindow(dc);
        const int x = c.estado & GFX_BOTON_MARCADO ? 22 : 20;  // pressed looks move 2 pixels
        const uint32_t p = lienzo.GetPixel(x, 15);
        if (c.activo)
            EXPECT_EQ(p, c.color) << std::hex << c.estado;
        else
            EXPECT_NE(p & 0xFFFFFF, 0x00FF00u) << "a disabled button never shows the pointer-over image";
        if (!c.activo && c.conImagen4) {
            EXPECT_GT(p & 0xFF, 0x40u) << "image 4 (cyan) shows through at half strength";
        }
        if (!c.activo && !c.conImagen4) {
            EXPECT_GT((p >> 16) & 0xFF, 0x40u) << "image 0 (red) shows through at half strength";
        }
    }
}

TEST(BotonesImagen, SiluetaSoloReaccionaDondeLaMascaraVale255)
{
    GFXIniciarPruebas();
    CGFXDialog padre;
    ASSERT_NE(padre.Create(nullptr, CRectangulo(0, 0, 100, 100), "", 0, 1), 0);
    CGFXSurface imagen, mascara;
    Solida(imagen, 20, 20, CColor(0x808080));
    mascara.Create(20, 20, 8);
    mascara.FillRect(CRectangulo(0, 0, 10, 20), CColor(0xFFFFFF));  // left half 255
    mascara.FillRect(CRectangulo(10, 0, 20, 20), CColor(0x7F7F7F));  // right half 127
    CBotonSilueta b;
    ASSERT_NE(b.Create(&padre, CRectangulo(10, 10, 30, 30), "", 0, 9), 0);
    b.SetImage(&imagen, &mascara, 0);
    const struct {
        CPunto pt;
        bool dentro;
    } casos[] = {{{2, 5}, true}, {{9, 19}, true}, {{10, 5}, false}, {{19, 0}, false}, {{25, 5}, false}};
    for (const auto& c : casos)
        EXPECT_EQ(b.Dentro(c.pt), c.dentro) << c.pt.x << "," << c.pt.y;
    CBotonSilueta vacio;
    EXPECT_FALSE(vacio.Dentro(CPunto(1, 1))) << "neither mask nor image";

    // A press on the right half does not press the button.
    b.GFXEvMouseLDown(CPunto(15, 5), GFX_MK_IZQUIERDO);
    EXPECT_FALSE(b.IsPressed());
    b.GFXEvMouseLDown(CPunto(5, 5), GFX_MK_IZQUIERDO);
    EXPECT_TRUE(b.IsPressed());
}

// ---- number field and stepper ------------------------------------------------------------------

class CampoNumero : public Botones {
protected:
    CControlTexto& Campo(int formato, uint32_t minimo, uint32_t maximo, double valor)
    {
        EXPECT_NE(m_Campo.Create(&m_Dialogo, CRectangulo(100, 100, 220, 116), "", 2048, 40), 0);
        m_Campo.PonerModo(formato);
        m_Campo.PonerLimites(minimo, maximo);
        m_Campo.LimitarLongitud(13);
        m_Campo.PonerValor(valor);
        return m_Campo;
    }
    // Replaces what the field shows while editing: End, Backspace over it all, then the digits.
    void Teclear(const char* texto)
    {
        GFXPostKey(GFX_TECLA_FIN);
        for (size_t i = std::strlen(m_Campo.GetText()); i > 0; --i)
            GFXPostChar(8);
        GFXPostText(texto);
        Procesar();
    }
    CControlTexto m_Campo;
};

TEST_F(CampoNumero, AlSalirLeeEscalaYLimita)
{
    const struct {
        int formato;
        uint32_t minimo, maximo;
        double inicial;
        const char* editando;  // what focusing shows
        const char* tecleado;
        double valor;          // stored when the edit ends
    } casos[] = {
        {CControlTexto::kMillonesCorto, 0, 1000, 2.5, "2500000", "3000000", 3.0},
        {CControlTexto::kMillonesLargo, 0, 50, 1.0, "1000000", "7500000", 7.5},
        {CControlTexto::kMillonesLargo, 0, 50, 1.0, "1000000", "99000000", 50.0},
        {0, 1, 10000, 5.0, "5", "", 1.0},
        {0, 0, 500, 5.0, "5", "750", 500.0},
        {CControlTexto::kDinero, 100, 1000, 300.0, "300", "12", 100.0},
        {CControlTexto::kPts, 0, 100000, 0.0, "0", "4321", 4321.0},
    };
    for (const auto& c : casos) {
        CControlTexto& campo = Campo(c.formato, c.minimo, c.maximo, c.inicial);
        campo.SetKeyboardFocus();
        EXPECT_TRUE(campo.Editando());
        EXPECT_STREQ(campo.GetText(), c.editando);
        Teclear(c.tecleado);
        m_Dialogo.SetKeyboardFocus();
        EXPECT_FALSE(campo.Editando());
        EXPECT_DOUBLE_EQ(campo.GetValor(), c.valor) << c.tecleado;
        m_Campo.Close();
    }
}

TEST_F(CampoNumero, MuestraElDineroSinEditarYEnterTerminaLaEdicion)
{
    CControlTexto& campo = Campo(CControlTexto::kMillonesCorto, 0, 1000, 2.5);
    campo.SetKeyboardFocus();
    Teclear("3000000");
    GFXPostChar(13);
    Procesar();
    EXPECT_FALSE(campo.Editando()) << "Enter hands the focus to the parent";
    EXPECT_DOUBLE_EQ(campo.GetValor(), 3.0);
    EXPECT_DOUBLE_EQ(campo.ValorReal(), 3000000.0);
    // The amount as every screen writes it, whole where the box holds it.
    EXPECT_STREQ(campo.GetText(), "3.000.000 pts.");
}

TEST_F(CampoNumero, TeclasDeEdicionEnLosBordes)
{
    CControlTexto& campo = Campo(0, 0, 1000000, 123.0);
    campo.SetKeyboardFocus();
    EXPECT_STREQ(campo.GetText(), "123");
    GFXPostKey(GFX_TECLA_FIN);
    GFXPostKey(GFX_TECLA_SUPRIMIR);  // Delete at the end: nothing
    Procesar();
    EXPECT_STREQ(campo.GetText(), "123");
    EXPECT_EQ(campo.GetCursor(), 3);
    GFXPostKey(GFX_TECLA_INICIO);
    GFXPostChar(8);  // Backspace at 0: nothing
    Procesar();
    EXPECT_STREQ(campo.GetText(), "123");
    EXPECT_EQ(campo.GetCursor(), 0);
    GFXPostKey(GFX_TECLA_SUPRIMIR);  // Delete at 0 removes the first digit
    GFXPostKey(GFX_TECLA_DERECHA);
    GFXPostText("9x");  // a letter cannot be typed
    Procesar();
    EXPECT_STREQ(campo.GetText(), "293");
    EXPECT_DOUBLE_EQ(campo.GetValor(), 293.0);

    // A preset text with other characters: only its digits count at the end.
    campo.LimitarLongitud(20);
    campo.SetText("1a2.3");
    m_Dialogo.SetKeyboardFocus();
    EXPECT_DOUBLE_EQ(campo.GetValor(), 123.0);
}

TEST_F(CampoNumero, LongitudMaximaCortaElTexto)
{
    CControlTexto& campo = Campo(0, 0, 0xFFFFFFFFu, 0.0);
    campo.LimitarLongitud(4);
    campo.SetText("1234567");
    EXPECT_STREQ(campo.GetText(), "1234");
    campo.SetKeyboardFocus();
    Teclear("98765");
    EXPECT_STREQ(campo.GetText(), "9876") << "digits beyond the maximum length are refused";
}

TEST_F(CampoNumero, PasosDelControlNumero)
{
    CControlNumero n;
    ASSERT_NE(n.Crear(&m_Dialogo, 200, 300, 0, "", 0, 50, CColor(255, 255, 255)), 0);
    EXPECT_EQ(n.Width(), 122);
    EXPECT_EQ(n.FlechaDerecha().GetRect(), CRectangulo(93, 0, 122, 23));
    EXPECT_EQ(n.FlechaIzquierda().GetRect(), CRectangulo(0, 0, 29, 23));
    EXPECT_EQ(n.Texto().GetRect().TopLeft(), CPunto(29, 7));
    EXPECT_EQ(n.Texto().Width(), 64) << "the field takes the bar's size";
    n.SetData(9990);
    n.PonerValor(10000, 9980, 1.0f);
    EXPECT_DOUBLE_EQ(n.Texto().GetValor(), 9990.0);

    // Holding the right arrow: the ordinary click on release, and repeats up to the maximum.
    GFXPostMouseDown(&n.FlechaDerecha());
    Procesar();
    GFXAvanzarReloj(324);
    EXPECT_DOUBLE_EQ(n.Texto().GetValor(), 9990.0);
    GFXAvanzarReloj(1);
    EXPECT_DOUBLE_EQ(n.Texto().GetValor(), 9991.0);
    GFXAvanzarReloj(450);  // 775 ms: ten repeats
    EXPECT_DOUBLE_EQ(n.Texto().GetValor(), 10000.0);
    GFXAvanzarReloj(200);
    EXPECT_DOUBLE_EQ(n.Texto().GetValor(), 10000.0) << "stops at the maximum";
    GFXPostMouseUp(&n.FlechaDerecha());
    Procesar();
    EXPECT_DOUBLE_EQ(n.Texto().GetValor(), 10000.0);

    // A step that would leave the limits is refused.
    n.Texto().PonerValor(9999.5);
    GFXPostClick(&n.FlechaDerecha());
    Procesar();
    EXPECT_DOUBLE_EQ(n.Texto().GetValor(), 9999.5);
    n.Texto().PonerValor(9980.5);
    GFXPostClick(&n.FlechaIzquierda());
    Procesar();
    EXPECT_DOUBLE_EQ(n.Texto().GetValor(), 9980.5);
    GFXPostClick(&n.FlechaDerecha());
    Procesar();
    EXPECT_DOUBLE_EQ(n.Texto().GetValor(), 9981.5);
}

// ---- global pictures and painters ---------------------------------------------------------------

TEST_F(Botones, GraficosGlobalesSeCarganYLiberan)
{
    // Start-up loaded the store through the installed picture loader.
    EXPECT_FALSE(g_EstrellaMiniNegra[0].IsEmpty());
    EXPECT_FALSE(g_EstrellaGrandeClaraAlpha[1].IsEmpty());
    EXPECT_FALSE(g_aRolCampo[17].IsEmpty());
    EXPECT_FALSE(g_aIncidencia[10].IsEmpty());
    EXPECT_FALSE(g_aPieAlpha[2].IsEmpty());
    EXPECT_EQ(g_aPieAlpha[2].Depth(), 8);
    // The foot pictures are discs: their masks clear in the corners, opaque in the middle.
    for (const CGFXSurface& m : g_aPieAlpha) {
        ASSERT_EQ(m.Width(), 12);
        EXPECT_EQ(m.GetPixel(0, 0), 0u);
        EXPECT_EQ(m.GetPixel(11, 11), 0u);
        EXPECT_NE(m.GetPixel(6, 6), 0u);
    }
    // They show the foot: a dark print on the disc's left half for the left foot (picture 0), on its
    // right half for the right foot (1), on both halves for both (2); they were one grey disc with a
    // white mark that hardly showed.
    auto huella = [](const CGFXSurface& s, bool derecha) {
        int n = 0;
        for (int y = 0; y < 12; ++y)
            for (int x = derecha ? 6 : 0; x < (derecha ? 12 : 6); ++x)
                if ((x - 5.5) * (x - 5.5) + (y - 5.5) * (y - 5.5) < 4.5 * 4.5)
                    n += GFXLuminancia(CColor(s.GetPixel(x, y) & 0xFFFFFF)) < 0.1;
        return n;
    };
    const bool lados[3][2] = {{true, false}, {false, true}, {true, true}};
    for (int i = 0; i < 3; ++i)
        for (int d = 0; d < 2; ++d) {
            if (lados[i][d])
                EXPECT_GE(huella(g_aPie[i], d == 1), 6) << "foot picture " << i << (d ? " right" : " left");
            else
                EXPECT_EQ(huella(g_aPie[i], d == 1), 0) << "foot picture " << i << (d ? " right" : " left");
        }
    // The headers of the columns without a caption show their thing inside the column's width: a
    // yellow card, a red card (21 wide), a red cross for the weeks injured (39) and the physio (22).
    const struct {
        const CGFXSurface* barra;
        int ancho;
        CColor color;
    } cabeceras[] = {{&g_BarraTamOff, 21, CColor(245, 205, 30)}, {&g_BarraTroOff, 21, CColor(210, 30, 30)},
                     {&g_BarraHOff, 39, CColor(200, 30, 40)},    {&g_BarraH2Off, 22, CColor(200, 30, 40)},
                     {&g_BarraH2On, 22, CColor(200, 30, 40)}};
    for (const auto& c : cabeceras) {
        ASSERT_FALSE(c.barra->IsEmpty());
        int dentro = 0, fuera = 0;
        for (int y = 0; y < c.barra->Height(); ++y)
            for (int x = 0; x < c.barra->Width(); ++x) {
                const CColor p(c.barra->GetPixel(x, y) & 0xFFFFFF);
                const bool igual = std::abs(p.R() - c.color.R()) < 12 && std::abs(p.G() - c.color.G()) < 12 &&
                                   std::abs(p.B() - c.color.B()) < 12;
                (x < c.ancho ? dentro : fuera) += igual;
            }
        EXPECT_GE(dentro, 20) << c.ancho;
        EXPECT_EQ(fuera, 0) << c.ancho;
    }
    EXPECT_TRUE(g_aMarcoBoton[0].IsEmpty()) << "the frame masks are never loaded";
    // Header bars: design NN in slot NN-1; designs without a pair stay empty,
    // masks only for the designs that have one.
    const struct {
        int slot;
        bool par, mascara;
    } barras[] = {{0, true, true}, {1, true, false}, {5, true, true}, {6, true, false}, {30, false, false},
                  {34, true, true}, {41, false, false}, {44, true, false}, {59, true, true}};
    for (const auto& b : barras) {
        EXPECT_EQ(!g_aBarraOn[b.slot].IsEmpty(), b.par) << b.slot;
        EXPECT_EQ(!g_aBarraOff[b.slot].IsEmpty(), b.par) << b.slot;
        EXPECT_EQ(!g_aBarraAlpha[b.slot].IsEmpty(), b.mascara) << b.slot;
    }
    EXPECT_FALSE(g_BarraHAlpha.IsEmpty());
    EXPECT_EQ(CargarGraficosGlobales(), 1);

    // A missing dark star makes the load answer 0; the rest still loads.
    std::string estrella;
    ASSERT_TRUE(ResolverRuta("Graficos\\Estrellas\\estrella_big2_alpha.bmp", estrella));
    ASSERT_TRUE(std::filesystem::remove(estrella));
    EXPECT_EQ(CargarGraficosGlobales(), 0);
    EXPECT_TRUE(g_EstrellaGrandeNegraAlpha[1].IsEmpty());
    EXPECT_FALSE(g_aRolCampo[0].IsEmpty());

    LiberarGraficosGlobales();
    EXPECT_TRUE(g_EstrellaMiniNegra[0].IsEmpty());
    EXPECT_TRUE(g_aBarraOn[0].IsEmpty());
    EXPECT_TRUE(g_BarraH2Off.IsEmpty());
}

// The pixels set to `indice` in a picture, as "x,y" pairs.
std::vector<std::pair<int, int>> Marcados(const CGFXSurface& s, uint32_t indice)
{
    std::vector<std::pair<int, int>> r;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            if (s.GetPixel(x, y) == indice)
                r.emplace_back(x, y);
    return r;
}

TEST(PintoresGlobales, LineaGruesaEnOchoBits)
{
    using P = std::vector<std::pair<int, int>>;
    const struct {
        float x0, y0, x1, y1;
        int lado;
        P esperado;
    } casos[] = {
        {10, 10, 10, 10, 2, {}},
        // (0,0) to (3,1), side 2: squares at x = 0, 1, 2 (y 0, 0.33, 0.67 truncated to 0).
        {0, 0, 3, 1, 2, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}}},
        // Backwards, side 1: the start is filled, the end is not.
        {3, 0, 0, 0, 1, {{1, 0}, {2, 0}, {3, 0}}},
        // Steep: y steps by 1, x by 1/3.
        {0, 0, 1, 3, 1, {{0, 0}, {0, 1}, {0, 2}}},
        // Beyond the width: drawn up to the width.
        {7, 5, 50, 5, 1, {{7, 5}, {8, 5}, {9, 5}}},
    };
    for (const auto& c : casos) {
        CGFXSurface s;
        ASSERT_TRUE(s.Create(10, 8, 8));
        DibujarLineaIdx(s, c.x0, c.y0, c.x1, c.y1, 7, c.lado);
        EXPECT_EQ(Marcados(s, 7), c.esperado) << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1;
    }
}

TEST(PintoresGlobales, BarraDeEstrellas)
{
    CGFXSurface llena, media, lienzo;
    Solida(llena, 10, 10, CColor(0xFF0000));
    Solida(media, 10, 10, CColor(0x00FF00));
    const struct {
        int valor;
        int figuras;
        int medias;  // 1 when the last one is a half star
    } casos[] = {{99, 5, 0}, {49, 3, 1}, {75, 4, 1}, {8, 0, 0}, {9, 1, 1}, {19, 1, 0}, {0, 0, 0}};
    for (const auto& c : casos) {
        lienzo.Create(100, 12, 32);
        CGFXDrawContext dc(lienzo);
        EXPECT_EQ(DibujarBarraSegmentos(dc, CRectangulo(0, 0, 10, 10), CPunto(14, 0), &llena, nullptr, &media, nullptr,
                                        CRectangulo(), c.valor),
                  c.figuras)
            << c.valor;
        // Full stars at x = 0, 14, 28 ...; the half star after them.
        const int llenas = c.figuras - c.medias;
        for (int i = 0; i < llenas; ++i)
            EXPECT_EQ(lienzo.GetPixel(i * 14 + 5, 5), 0xFF0000u) << c.valor << " star " << i;
        if (c.medias) {
            EXPECT_EQ(lienzo.GetPixel(llenas * 14 + 5, 5), 0x00FF00u) << c.valor;
        }
        EXPECT_EQ(lienzo.GetPixel(c.figuras * 14 + 5, 5), 0u) << c.valor << ": nothing after the last star";
    }
}

TEST_F(Botones, VentanasDeEquipoRechazanLoQueNoExiste)
{
    CCabeceraJugador escudo;
    EXPECT_EQ(escudo.Crear(&m_Dialogo, 0), 0);
    EXPECT_FALSE(escudo.IsCreated());
    EXPECT_NE(escudo.Crear(&m_Dialogo, 12), 0);
    EXPECT_EQ(escudo.GetRect(), CRectangulo(256, 21, 420, 55));
    EXPECT_EQ(escudo.GetData(), 12u);
    CCabeceraPlantilla cabecera;
    CContextoJuego::m_pPartidoActual = nullptr;
    EXPECT_EQ(cabecera.Crear(&m_Dialogo, nullptr), 0);
    EXPECT_FALSE(cabecera.IsCreated());
    CVentanaTexto texto;
    EXPECT_STREQ(texto.GetTexto1(), "");
    EXPECT_STREQ(texto.GetTexto2(), "");
}

}  // namespace
