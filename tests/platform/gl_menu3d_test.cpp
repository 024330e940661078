// The engine's 3D menus: cursor over enabled options, choice by state 16, clicks, edit boxes, bars, the menu list, and drawing read back at 160 x 120.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/lienzo/3d/texturas.h"
#include "platform/lienzo/gl/dispositivo3d.h"
#include "platform/lienzo/gl/menu3d.h"

namespace {
// A menu that counts its choices and remembers the option chosen; option 3 holds a value that
// the side keys change.
class CMenuPruebaM3D : public CGFX3DMenu {
public:
    int AvisaClick() override
    {
        ++nAvisos;
        nElegida = OpcionSeleccionada();
        return 7;
    }
    void EvTeclaIzquierda() override { --nValor; }
    void EvTeclaDerecha() override { ++nValor; }
    bool OpcionConValor(int i) const override { return conValor && i == 3; }
    int nAvisos = 0, nElegida = -1, nValor = 0;
    bool conValor = false;
};

// Counts its deletions, to see who owns it.
class CMenuContadoM3D : public CGFX3DMenu {
public:
    explicit CMenuContadoM3D(int* borrados) : m_pBorrados(borrados) {}
    ~CMenuContadoM3D() override { ++*m_pBorrados; }

private:
    int* m_pBorrados;
};

struct SMenuOpcionesM3D {
    CMenuPruebaM3D menu;
    CGFX3DMenuOption op[5];
    SMenuOpcionesM3D()
    {
        menu.Create("titulo");
        for (int i = 0; i < 5; ++i) {
            op[i].Create(("op" + std::to_string(i)).c_str(), "texto", 0, i * 20, 100, 20);
            menu.AniadeOpcion(&op[i]);
        }
        menu.PonPosicion(10, 10);
        menu.PonTamanio(100, 100);
        menu.PonActivado(true);
        menu.PonVisible(true);
        op[0].PonEstado(OPC3D_SELECCIONADA);
    }
};
}  // namespace

// The cursor skips disabled and plain-text options and wraps at both ends;
// the option it leaves goes back to state 1.
TEST(Menu3DLogica, CursorSkipsWhatCannotBeChosenAndWraps)
{
    struct SCaso {
        const char* nombre;
        bool abajo;
        std::vector<int> recorrido;
    };
    const SCaso casos[] = {
        {"down", true, {1, 4, 0, 1}},
        {"up", false, {4, 1, 0, 4}},
    };
    for (const SCaso& c : casos) {
        SCOPED_TRACE(c.nombre);
        SMenuOpcionesM3D m;
        m.menu.DesactivaOpcion(2);
        m.op[3].PonEstado(OPC3D_TEXTO);
        int antes = 0;
        for (int esperado : c.recorrido) {
            if (c.abajo)
                m.menu.EvTeclaAbajo();
            else
                m.menu.EvTeclaArriba();
            EXPECT_EQ(m.menu.OpcionActual(), esperado);
            EXPECT_EQ(m.op[esperado].Estado(), OPC3D_SELECCIONADA);
            EXPECT_EQ(m.menu.OpcionSeleccionada(), esperado) << "one option only in state 16";
            if (antes != esperado) {
                EXPECT_EQ(m.op[antes].Estado(), OPC3D_NORMAL);
            }
            antes = esperado;
        }
        EXPECT_EQ(m.op[3].Estado(), OPC3D_TEXTO) << "plain text keeps its state";
    }
}

TEST(Menu3DLogica, AMenuWithNothingSelectableKeepsItsCursor)
{
    SMenuOpcionesM3D m;
    for (int i = 0; i < 5; ++i)
        m.menu.DesactivaOpcion(i);
    m.menu.EvTeclaAbajo();
    m.menu.EvPulsa();
    EXPECT_EQ(m.menu.nAvisos, 0);
    EXPECT_EQ(m.menu.OpcionSeleccionada(), -1);
}

// Disabling the option under the cursor moves the cursor on.
TEST(Menu3DLogica, DisablingTheCurrentOptionMovesTheCursor)
{
    SMenuOpcionesM3D m;
    m.menu.DesactivaOpcion(0);
    EXPECT_EQ(m.menu.OpcionActual(), 1);
    EXPECT_EQ(m.op[0].Estado(), OPC3D_NORMAL);
    EXPECT_EQ(m.op[1].Estado(), OPC3D_SELECCIONADA);
    m.menu.ActivaOpcion(0);
    EXPECT_TRUE(m.op[0].Seleccionable());
}

// The pointer over an option takes the cursor there as the keys would, without choosing it; a
// click on an option with a value changes the value by the half it lands on.
TEST(Menu3DLogica, ThePointerMovesTheCursorAndClicksChangeValues)
{
    struct SCaso {
        const char* nombre;
        CPunto punto;
        bool mueve;
        int actual;
    };
    // Menu at (10, 10), rows 20 high and 100 wide; option 2 disabled.
    const SCaso casos[] = {
        {"over option 4", CPunto(50, 10 + 4 * 20 + 5), true, 4},
        {"over the current option", CPunto(50, 15), false, 0},
        {"over a disabled option", CPunto(50, 10 + 2 * 20 + 5), false, 0},
        {"outside every option", CPunto(300, 300), false, 0},
    };
    for (const SCaso& c : casos) {
        SCOPED_TRACE(c.nombre);
        SMenuOpcionesM3D m;
        m.menu.DesactivaOpcion(2);
        EXPECT_EQ(m.menu.EvRatonEncima(c.punto), c.mueve);
        EXPECT_EQ(m.menu.OpcionActual(), c.actual);
        EXPECT_EQ(m.menu.OpcionSeleccionada(), c.actual) << "one option only in state 16";
        EXPECT_EQ(m.menu.nAvisos, 0) << "hovering chooses nothing";
    }

    SMenuOpcionesM3D m;
    m.menu.conValor = true;
    const int y3 = 10 + 3 * 20 + 5;
    EXPECT_EQ(m.menu.EvClickIzquierdo(CPunto(20, y3)), 1);
    EXPECT_EQ(m.menu.nValor, -1) << "the left half lowers";
    EXPECT_EQ(m.menu.OpcionActual(), 3);
    EXPECT_EQ(m.menu.EvClickIzquierdo(CPunto(100, y3)), 1);
    EXPECT_EQ(m.menu.EvClickIzquierdo(CPunto(90, y3)), 1);
    EXPECT_EQ(m.menu.nValor, 1) << "the right half raises";
    EXPECT_EQ(m.menu.nAvisos, 0) << "a value is changed, not chosen";
    EXPECT_EQ(m.menu.EvClickIzquierdo(CPunto(20, 10 + 4 * 20 + 5)), 7) << "other options are chosen";

    // The list sends the pointer to the shown active menu under it only.
    CGFX3DMenuList lista;
    auto* a = new CMenuPruebaM3D();
    CGFX3DMenuOption op[2];
    op[0].Create("x", "x", 0, 0, 50, 10);
    op[1].Create("y", "y", 0, 10, 50, 10);
    a->AniadeOpcion(&op[0]);
    a->AniadeOpcion(&op[1]);
    a->PonPosicion(0, 0);
    a->PonTamanio(50, 20);
    a->PonVisible(true);
    lista.AniadeMenu(a);
    EXPECT_FALSE(lista.EvRatonEncima(CPunto(5, 15))) << "an inactive menu is not reached";
    a->PonActivado(true);
    EXPECT_TRUE(lista.EvRatonEncima(CPunto(5, 15)));
    EXPECT_EQ(a->OpcionActual(), 1);
    EXPECT_FALSE(lista.EvRatonEncima(CPunto(60, 5)));
    EXPECT_EQ(a->OpcionActual(), 1);
    lista.DestruyeTodosMenus();
}

TEST(Menu3DLogica, EnterAndClickChooseTheOptionInState16)
{
    SMenuOpcionesM3D m;
    m.menu.EvTeclaAbajo();
    m.menu.EvTeclaAbajo();
    m.menu.EvPulsa();
    EXPECT_EQ(m.menu.nAvisos, 1);
    EXPECT_EQ(m.menu.nElegida, 2);

    // A click on option 4 (menu at 10, 10; rows 20 high) chooses it and answers the menu's answer.
    EXPECT_EQ(m.menu.EvClickIzquierdo(CPunto(50, 10 + 4 * 20 + 5)), 7);
    EXPECT_EQ(m.menu.nElegida, 4);
    EXPECT_EQ(m.menu.OpcionActual(), 4);
    EXPECT_EQ(m.op[2].Estado(), OPC3D_NORMAL);
    // Clicks on a disabled option or outside every option do nothing.
    m.menu.DesactivaOpcion(1);
    EXPECT_EQ(m.menu.EvClickIzquierdo(CPunto(50, 10 + 20 + 5)), 0);
    EXPECT_EQ(m.menu.EvClickIzquierdo(CPunto(200, 200)), 0);
    EXPECT_EQ(m.menu.nAvisos, 2);

    // An option that belongs to no menu answers the state's setting.
    CGFX3DMenuOption suelta;
    suelta.Create("s", "s");
    EXPECT_EQ(suelta.AccionesRatonClickIzquierdo(CPunto()), 1);
    EXPECT_EQ(suelta.Estado(), OPC3D_SELECCIONADA);
}

TEST(Menu3DLogica, EditBoxTakesCharactersUpToItsLength)
{
    struct SCaso {
        const char* inicio;
        int maximo;
        std::vector<unsigned char> teclas;
        const char* resultado;
    };
    const SCaso casos[] = {
        {"", 4, {'a', 'b', 'c', 'd', 'e'}, "abcd"},
        {"abc", 16, {8, 8, 'x'}, "ax"},
        {"", 3, {8, 'q'}, "q"},
        {"ab", 5, {'\n', 27, 1, 'c'}, "abc"},
        {"DESCRIPCION DEL GOL", 16, {'!', 8}, "DESCRIPCION DEL GO"},
    };
    for (const SCaso& c : casos) {
        SCOPED_TRACE(c.inicio);
        CGFX3DMOEditBox caja;
        caja.Create("caja", c.inicio);
        caja.PonLongitudMaxima(c.maximo);
        for (unsigned char t : c.teclas)
            caja.EvChar(t);
        EXPECT_STREQ(caja.Texto(), c.resultado);
    }
    // Typing reaches the option under the menu's cursor.
    CMenuPruebaM3D menu;
    CGFX3DMOEditBox a, b;
    a.Create("a", "");
    b.Create("b", "");
    menu.AniadeOpcion(&a);
    menu.AniadeOpcion(&b);
    menu.PonOpcionActual(1);
    menu.EvChar('z');
    EXPECT_STREQ(a.Texto(), "");
    EXPECT_STREQ(b.Texto(), "z");
}

TEST(Menu3DLogica, ProgressBarKeepsItsValueInTheRange)
{
    struct SCaso {
        float minimo, maximo, valor, fraccion;
    };
    const SCaso casos[] = {
        {0, 1, -0.5f, 0.0f}, {0, 1, 2.0f, 1.0f}, {0, 1, 0.25f, 0.25f}, {0, 100, 40, 0.4f}, {5, 5, 5, 0.0f},
    };
    for (const SCaso& c : casos) {
        CGFX3DBarraProgreso b;
        b.Create("barra", 0, 20, 180, 10, c.minimo, c.maximo, 0);
        EXPECT_FALSE(b.Cambiada());
        b.PonValor(c.valor);
        EXPECT_TRUE(b.Cambiada());
        EXPECT_NEAR(b.Fraccion(), c.fraccion, 1e-6f) << c.valor;
    }
    CGFX3DBarraProgreso b;
    b.Create("barra", 0, 0, 10, 10, 0, 1, 0);
    b.PonValor(std::nanf(""));
    EXPECT_EQ(b.Valor(), 0.0f) << "not a number counts as the minimum";
}

// Sixteen rows, ten shown: the first row shown follows the cursor; rows not
// shown take no clicks.
TEST(Menu3DLogica, TexturedBarMenuScrollsWithTheCursor)
{
    InfoOpcionMenuAlfa barra{256, 28, 0, 1, 0, 0.1f, nullptr}, flecha{11, 10, 0, 0.05f, 0.3f, 0.35f, nullptr};
    CGFX3DMenuAlfa menu;
    menu.Create("OPCIONES", barra, barra, barra, flecha, flecha);
    EXPECT_EQ(menu.m_bElegido, 0);
    std::vector<CGFX3DMenuOption> op(16);
    for (auto& o : op) {
        o.Create("o", "CAMARA");
        menu.Aniade(&o);
    }
    menu.PonFilasVisibles(10);
    EXPECT_EQ(menu.Ancho(), 256);
    EXPECT_EQ(menu.Alto(), 28 * 11);
    op[0].PonEstado(OPC3D_SELECCIONADA);
    for (int i = 0; i < 12; ++i)
        menu.EvTeclaAbajo();
    EXPECT_EQ(menu.OpcionActual(), 12);
    EXPECT_EQ(menu.PrimeraVisible(), 3);
    EXPECT_EQ(op[12].Y(), 28 * (1 + 9)) << "the cursor's row is the last shown";
    EXPECT_EQ(op[0].Alto(), 0) << "a row scrolled away has no size";
    menu.EvTeclaAbajo();
    menu.EvTeclaAbajo();
    menu.EvTeclaAbajo();
    menu.EvTeclaAbajo();  // wraps to 0
    EXPECT_EQ(menu.OpcionActual(), 0);
    EXPECT_EQ(menu.PrimeraVisible(), 0);

    // It holds the match while shown and active, not otherwise.
    EXPECT_FALSE(menu.QuieroPararJuego());
    menu.PonVisible(true);
    EXPECT_FALSE(menu.QuieroPararJuego());
    menu.PonActivado(true);
    EXPECT_TRUE(menu.QuieroPararJuego());
}

TEST(Menu3DLogica, TheListFindsByNameOwnsItsMenusAndSendsKeysToTheActiveOne)
{
    CGFX3DMenuList lista;
    int borrados = 0;
    auto* a = new CMenuContadoM3D(&borrados);
    auto* d = new CMenuPruebaM3D;
    auto* s = new CMenuContadoM3D(&borrados);
    a->PonNombre("a");
    d->PonNombre("d");
    s->PonNombre("MENU DE SONIDO");
    lista.AniadeMenu(a);
    lista.AniadeMenu(d);
    lista.AniadeMenu(s);
    lista.AniadeMenu(d);  // twice: held once
    EXPECT_EQ(lista.NumMenus(), 3);
    EXPECT_EQ(lista.ObtenerMenu("d"), d);
    EXPECT_EQ(lista.ObtenerMenu("MENU DE SONIDO"), s);
    EXPECT_FALSE(lista.ExisteMenu("D"));
    EXPECT_FALSE(lista.ExisteMenu("c"));
    EXPECT_FALSE(lista.ExisteMenu(nullptr));

    CGFX3DMenuOption op[2];
    op[0].Create("x", "x", 0, 0, 10, 10);
    op[1].Create("y", "y", 0, 10, 10, 10);
    d->AniadeOpcion(&op[0]);
    d->AniadeOpcion(&op[1]);
    op[0].PonEstado(OPC3D_SELECCIONADA);
    EXPECT_FALSE(lista.HayMenuActivo());
    lista.EvPulsa();  // nobody active: nothing
    EXPECT_EQ(d->nAvisos, 0);
    d->PonActivado(true);
    EXPECT_TRUE(lista.HayMenuActivo());
    lista.EvTeclaAbajo();
    lista.EvPulsa();
    EXPECT_EQ(d->nAvisos, 1);
    EXPECT_EQ(d->nElegida, 1);

    // The active menu pointer goes first; a click goes to the shown active menu under it.
    lista.m_pMenuActivo = d;
    lista.m_bMenuAbierto = 1;
    d->PonVisible(true);
    d->PonPosicion(100, 100);
    d->PonTamanio(10, 20);
    EXPECT_EQ(lista.EvClickIzquierdo(CPunto(105, 103)), 7);
    EXPECT_EQ(d->nElegida, 0);
    EXPECT_EQ(lista.EvClickIzquierdo(CPunto(5, 5)), 0);

    lista.EliminarMenu(d);
    EXPECT_EQ(lista.m_pMenuActivo, nullptr) << "a removed menu is no longer the active one";
    EXPECT_EQ(lista.NumMenus(), 2);
    lista.DestruyeTodosMenus();
    EXPECT_EQ(borrados, 2);
    EXPECT_EQ(lista.NumMenus(), 0);
    EXPECT_EQ(lista.m_bMenuAbierto, 0);
}

// ---- drawing --------------------------------------------------------------------------------

namespace {
class PruebaMenuDibujoM3D : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Disp.Create(160, 120)) << "no OpenGL context: " << m_Disp.Error();
        m_Disp.Clear(0xFF000000u);
    }
    uint32_t Pixel(int x, int y)
    {
        if (m_aPixeles.empty())
            m_Disp.LeePixeles(m_aPixeles);
        return m_aPixeles[static_cast<std::size_t>(y) * 160 + x] & 0xFFFFFF;
    }
    CGFX3DDevice m_Disp;
    std::vector<uint32_t> m_aPixeles;
};

bool CercaM3D(uint32_t a, uint32_t b, int tol = 3)
{
    for (int d : {16, 8, 0})
        if (std::abs(static_cast<int>((a >> d) & 0xFF) - static_cast<int>((b >> d) & 0xFF)) > tol)
            return false;
    return true;
}
}  // namespace

TEST_F(PruebaMenuDibujoM3D, HiddenMenusDrawNothingAndShownOnesDrawTheirBackground)
{
    CGFX3DMenuList lista;
    auto* oculto = new CGFX3DMenu;
    auto* visto = new CGFX3DMenu;
    oculto->PonPosicion(0, 0);
    oculto->PonTamanio(160, 60);
    oculto->PonColorFondo(0xFF0000);
    visto->PonPosicion(20, 70);
    visto->PonTamanio(40, 20);
    visto->PonColorFondo(0x0000FF);
    visto->PonVisible(true);
    lista.AniadeMenu(oculto);
    lista.AniadeMenu(visto);
    lista.Dibuja(m_Disp);
    EXPECT_EQ(Pixel(80, 30), 0u) << "hidden";
    // Alpha 192 over black: 255 * 192 / 255.
    EXPECT_TRUE(CercaM3D(Pixel(40, 80), 0x0000C0)) << std::hex << Pixel(40, 80);
    EXPECT_EQ(Pixel(19, 80), 0u);
    EXPECT_EQ(Pixel(60, 80), 0u);
}

// A sprite covers its fraction of the screen with its area of the texture.
TEST_F(PruebaMenuDibujoM3D, SpriteShowsItsTextureAreaOverItsScreenArea)
{
    CGFX3DTexture t;
    t.Create(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            t.SetPixel(x, y, x < 2 ? 0xFFFF0000u : 0xFF00FF00u);
    m_Disp.SetFiltro(kFiltroPunto);
    CGFX3DSprite rojo, verde;
    rojo.Create(0xFFFFFFFFu, {0.0f, 0.5f, 0.0f, 0.5f}, &t, {0.0f, 0.5f, 0.0f, 1.0f}, 3, 2, 0.0f);
    verde.Create(0xFFFFFFFFu, {0.5f, 1.0f, 0.5f, 1.0f}, &t, {0.5f, 1.0f, 0.0f, 1.0f}, 3, 2, 0.0f);
    rojo.Dibuja(m_Disp);
    verde.Dibuja(m_Disp);
    EXPECT_EQ(Pixel(40, 30), 0xFF0000u);
    EXPECT_EQ(Pixel(120, 90), 0x00FF00u);
    EXPECT_EQ(Pixel(120, 30), 0u);
    EXPECT_EQ(Pixel(40, 90), 0u);
}

TEST_F(PruebaMenuDibujoM3D, ProgressBarFillsItsShareOfTheInnerBar)
{
    CGFX3DBarraProgreso b;
    b.Create("barra", 0, 20, 100, 10, 0, 1, 0);
    b.PonBarra(0, 0, 100, 10);
    b.PonColores(0xFF0000FFu, 0xFFFFFFFFu);
    b.PonValor(0.3f);
    b.Dibujar(m_Disp, 10, 10);
    EXPECT_EQ(Pixel(10 + 15, 35), 0xFFFFFFu) << "inside the filled 30";
    EXPECT_EQ(Pixel(10 + 60, 35), 0x0000FFu) << "beyond it, the background";
    EXPECT_EQ(Pixel(10 + 120, 35), 0u) << "outside the bar";
}

// The textured-bar menu: centred, its title bar and rows from the looks, the
// cursor's row lit, the other rows as the texture is.
TEST_F(PruebaMenuDibujoM3D, TexturedBarMenuDrawsCentredRowsWithTheCursorLit)
{
    CGFX3DTexture t;
    t.Create(2, 2);
    t.SetPixel(0, 0, 0xFF808080u);
    t.SetPixel(1, 0, 0xFF808080u);
    t.SetPixel(0, 1, 0xFF0000FFu);
    t.SetPixel(1, 1, 0xFF0000FFu);
    m_Disp.SetFiltro(kFiltroPunto);
    // Title from the grey row, options from the blue row.
    InfoOpcionMenuAlfa titulo{100, 20, 0.0f, 1.0f, 0.0f, 0.5f, &t}, fila{100, 20, 0.0f, 1.0f, 0.5f, 1.0f, &t};
    InfoOpcionMenuAlfa flecha{};
    CGFX3DMenuAlfa menu;
    menu.Create("", titulo, fila, fila, flecha, flecha);
    CGFX3DMenuOption op[2];
    op[0].Create("a", "");
    op[1].Create("b", "");
    menu.Aniade(&op[0]);
    menu.Aniade(&op[1]);
    op[1].PonEstado(OPC3D_SELECCIONADA);
    menu.PonVisible(true);
    menu.Dibuja(m_Disp);
    // 100 x 60 centred in 160 x 120: (30, 30) to (130, 90).
    EXPECT_EQ(menu.X(), 30);
    EXPECT_EQ(menu.Y(), 30);
    EXPECT_TRUE(CercaM3D(Pixel(80, 40), 0x808080)) << std::hex << Pixel(80, 40);
    EXPECT_TRUE(CercaM3D(Pixel(80, 60), 0x0000FF)) << std::hex << Pixel(80, 60);
    // The lit row: blue times the cursor tint (0xFF, 0xE0, 0x80) keeps blue at 0x80.
    EXPECT_TRUE(CercaM3D(Pixel(80, 80), 0x000080)) << std::hex << Pixel(80, 80);
    EXPECT_EQ(Pixel(20, 60), 0u);
}

// Given a band of rows, the textured-bar menu shows the rows the band holds (the rest scroll),
// centred on the screen where that stays inside the band, else moved the least into it; a band
// too low for its title and three rows leaves it centred on the screen.
TEST_F(PruebaMenuDibujoM3D, TexturedBarMenuKeepsToItsBand)
{
    InfoOpcionMenuAlfa fila{100, 10, 0.0f, 1.0f, 0.0f, 1.0f, nullptr}, flecha{};
    CGFX3DMenuAlfa menu;
    menu.Create("", fila, fila, fila, flecha, flecha);
    CGFX3DMenuOption op[8];
    for (CGFX3DMenuOption& o : op) {
        o.Create("o", "");
        menu.Aniade(&o);
    }
    menu.PonVisible(true);
    struct SCaso {
        int arriba, abajo;
        int y, alto, filas;
    };
    const SCaso casos[] = {
        {0, 0, 15, 90, 11},      // no band: the screen holds 11 rows, 8 shown in 90 of its 120
        {30, 100, 30, 70, 6},    // the title and six rows fill the band
        {25, 80, 30, 50, 4},     // 55 rows hold the title and four, at the band's foot
        {10, 110, 15, 90, 9},    // centred on the screen, the menu stays inside the band
        {50, 85, 15, 90, 11},    // 35 rows hold the title and two only: the whole screen
        {40, 200, 40, 80, 7},    // a band past the bottom ends at the screen's
    };
    for (const SCaso& c : casos) {
        SCOPED_TRACE(std::to_string(c.arriba) + ".." + std::to_string(c.abajo));
        menu.PonFranja(c.arriba, c.abajo);
        menu.Dibuja(m_Disp);
        EXPECT_EQ(menu.Y(), c.y);
        EXPECT_EQ(menu.Alto(), c.alto);
        EXPECT_EQ(menu.FilasVisibles(), c.filas);
        EXPECT_EQ(menu.X(), 30);
    }
}

TEST_F(PruebaMenuDibujoM3D, OptionTextIsDrawnInTheColourOfItsState)
{
    CGFX3DMenu menu;
    menu.PonVisible(true);
    menu.PonPosicion(0, 0);
    menu.PonTamanio(160, 120);
    CGFX3DMenuOption normal, desactivada, elegida;
    normal.Create("n", "MMMM", 5, 5);
    desactivada.Create("d", "MMMM", 5, 40);
    elegida.Create("e", "MMMM", 5, 80);
    menu.AniadeOpcion(&normal);
    menu.AniadeOpcion(&desactivada);
    menu.AniadeOpcion(&elegida);
    menu.DesactivaOpcion(1);
    elegida.PonEstado(OPC3D_SELECCIONADA);
    menu.Dibuja(m_Disp);
    // The brightest pixel of each text shows its colour.
    const auto tinta = [&](int y0) {
        uint32_t mejor = 0;
        int suma = -1;
        for (int y = y0; y < y0 + 20; ++y)
            for (int x = 0; x < 80; ++x) {
                const uint32_t p = Pixel(x, y);
                const int s = ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF);
                if (s > suma) {
                    suma = s;
                    mejor = p;
                }
            }
        return mejor;
    };
    EXPECT_EQ(tinta(5), 0xFFFFFFu);
    EXPECT_EQ(tinta(40), 0x808080u);
    EXPECT_EQ(tinta(80), 0xFFFF40u);
}

// A sprite hides what lies under it when its colour has full alpha and every texel its area takes
// in (by their middles, the texture repeating) is opaque; a change of the texels is seen.
TEST_F(PruebaMenuDibujoM3D, ASpriteIsOpaqueByTheTexelsOfItsAreaAndItsColour)
{
    CGFX3DTexture t;
    t.Create(8, 4);  // opaque but for the texel at (7, 3)
    t.SetPixel(7, 3, 0x00FFFFFFu);
    struct SCaso {
        uint32_t color;
        SArea3D area;
        bool opaco;
    };
    const SCaso casos[] = {
        {0xFFFFFFFFu, {0.0f, 0.875f, 0.0f, 1.0f}, true},    // columns 0..6
        {0xFFFFFFFFu, {0.0f, 0.9f, 0.0f, 1.0f}, true},      // 7.2 texels: column 7's middle left out
        {0xFFFFFFFFu, {0.0f, 1.0f, 0.0f, 1.0f}, false},
        {0xFFFFFFFFu, {0.0f, 1.0f, 0.0f, 0.75f}, true},     // rows 0..2
        {0xFFFFFFFFu, {1.9f, 2.0f, 1.8f, 2.0f}, false},     // (7, 3) again, the texture repeated
        {0xFFFFFFFFu, {1.0f, 0.0f, 1.0f, 0.0f}, false},     // turned round
        {0xFEFFFFFFu, {0.0f, 0.5f, 0.0f, 0.5f}, false},
    };
    for (const SCaso& c : casos) {
        CGFX3DSprite s;
        s.Create(c.color, {0.0f, 1.0f, 0.0f, 1.0f}, &t, c.area);
        EXPECT_EQ(s.Opaco(), c.opaco) << c.area.x0 << " " << c.area.x1 << " " << c.area.y0 << " " << c.area.y1;
    }
    CGFX3DSprite s, sinTextura;
    EXPECT_FALSE(s.Opaco()) << "not made";
    s.Create(0xFFFFFFFFu, {0.0f, 1.0f, 0.0f, 1.0f}, &t, {0.0f, 0.5f, 0.0f, 0.5f});
    EXPECT_TRUE(s.Opaco());
    t.SetPixel(1, 1, 0x80FFFFFFu);
    EXPECT_FALSE(s.Opaco()) << "a texel changed";
    t.SetPixel(1, 1, 0xFFFFFFFFu);
    EXPECT_TRUE(s.Opaco());
    s.PonAreaTextura({0.5f, 1.0f, 0.5f, 1.0f});
    EXPECT_FALSE(s.Opaco()) << "another area";
    sinTextura.Create(0xFFFFFFFFu, {0.0f, 1.0f, 0.0f, 1.0f}, nullptr, {0.0f, 1.0f, 0.0f, 1.0f});
    EXPECT_FALSE(sinTextura.Opaco());
    // Drawn without blending: at its right edge the filtering takes in half of the clear texel
    // beside its area, and what lies under it (red) does not show there; blended, it would.
    CGFX3DTexture azul;
    azul.Create(2, 1);
    azul.SetPixel(0, 0, 0xFF0000FFu);
    azul.SetPixel(1, 0, 0x00000000u);
    m_Disp.SetFiltro(kFiltroBilineal);
    for (bool opaco : {true, false}) {
        m_Disp.DrawRect(0, 0, 160, 120, 0xFFFF0000u);
        CGFX3DSprite borde;
        borde.Create(opaco ? 0xFFFFFFFFu : 0xFEFFFFFFu, {0.0f, 1.0f, 0.0f, 1.0f}, &azul, {0.0f, 0.5f, 0.0f, 1.0f});
        ASSERT_EQ(borde.Opaco(), opaco);
        borde.Dibuja(m_Disp);
        m_aPixeles.clear();
        EXPECT_TRUE(CercaM3D(Pixel(80, 60), 0x0000FFu)) << std::hex << Pixel(80, 60);
        if (opaco)
            EXPECT_TRUE(CercaM3D(Pixel(159, 60), 0x0000FFu)) << std::hex << Pixel(159, 60);
        else
            EXPECT_GT(Pixel(159, 60) >> 16, 0x40u) << std::hex << Pixel(159, 60);
    }
}
