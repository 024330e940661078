// The settings menus with the match standing still: volumes and their bounds, the sound record
// applied by every setter, the quality cycle and its stored order, camera browsing, filter modes
// skipped by the device, display modes (depth before size), and the input devices' cycle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entorno_menus.h"
#include "entorno_simulador.h"
#include "platform/lienzo/gfx/ventana.h"
#include "simulator/presentation/menusajustes.h"
#include "simulator/presentation/menuspartido.h"

namespace {

using simtest::CPartidoPrueba;
using simtest::PulsarTecla;
using enum simtest::TeclaMenu;

// A display whose abilities the test chooses, recording what is set on it.
class PantallaPrueba : public CPantallaAjustes {
public:
    bool filtros[4] = {true, true, true, true};
    int filtro = 0;
    int brillo = 50;
    int dispositivos = 1;
    std::vector<CGFX3DDevice::SModo> modos = {{640, 480, 32}, {800, 600, 32}, {800, 600, 16}};
    CControlPartido* control = nullptr;
    std::vector<std::string> registro;

    int FiltroActual() const override { return filtro; }
    bool SoportaFiltro(int m) const override { return m >= 0 && m <= 3 && filtros[m]; }
    void PonerFiltro(int m) override { filtro = m; }
    int BrilloActual() const override { return brillo; }
    void PonerBrillo(int b) override { brillo = b; }
    int NumModos() const override { return static_cast<int>(modos.size()); }
    CGFX3DDevice::SModo Modo(int i) const override { return modos[static_cast<std::size_t>(i)]; }
    // The size the configuration has when the depth is set: the size comes after.
    void PonerProfundidad(int bits) override
    {
        registro.push_back("profundidad " + std::to_string(bits) + " con ancho " +
                           std::to_string(control ? control->m_Opciones.m_nAncho : 0));
    }
    int NumDispositivosEntrada() const override { return dispositivos; }
};

class MenusAjustes : public ::testing::Test {
protected:
    void SetUp() override
    {
        CRORIridow::language = 0;
        CargarRecursosMenus();
        PonerPantallaAjustes(&m_Pantalla);
    }
    void TearDown() override
    {
        ListaMenus.DestruyeTodosMenus();
        LiberarRecursosMenus();
        PonerPantallaAjustes(nullptr);
        CRORIridow::language = 0;
    }
    // Escape, the pause menu's option and Enter: the submenu of that name.
    template <class T>
    T* Abrir(CPartidoPrueba& p, int opcion, const char* nombre)
    {
        m_Pantalla.control = p.control.get();
        CrearMenusPartido(*p.sim);
        PulsarTecla(*p.sim, kTeclaEsc);
        auto* d = dynamic_cast<CMenuPausa*>(ListaMenus.ObtenerMenu("d"));
        if (!d)
            return nullptr;
        for (int i = 0; i < CMenuPausa::kNumOpciones && d->OpcionActual() != opcion; ++i)
            PulsarTecla(*p.sim, kTeclaAbajo);
        PulsarTecla(*p.sim, kTeclaEnter);
        return dynamic_cast<T*>(ListaMenus.ObtenerMenu(nombre));
    }
    static void IrA(CPartidoPrueba& p, CGFX3DMenu& m, int i)
    {
        for (int k = 0; k < 20 && m.OpcionActual() != i; ++k)
            PulsarTecla(*p.sim, kTeclaAbajo);
    }
    PantallaPrueba m_Pantalla;
};

int g_nAplicacionesSonido = 0;
AjustesSonidoPartido g_UltimosAjustes;

TEST_F(MenusAjustes, SonidoVolumenesYRegistro)
{
    CPartidoPrueba p;
    COpcionesPartido& o = p.control->m_Opciones;
    o.m_nVolumen = 5;
    o.m_anSonido[0] = 95;
    o.m_anSonido[1] = 0;
    o.m_abSonido[3] = 1;
    o.m_nCalidadSonido = 7;  // not a quality: opens as low
    // The first opening builds the menu; reopen with the counter in place.
    auto* m = Abrir<CMenuSonido>(p, CMenuPausa::kSonido, "MENU DE SONIDO");
    ASSERT_NE(m, nullptr);
    m->m_pAplicar = [](CSimulador*, const AjustesSonidoPartido& a) {
        ++g_nAplicacionesSonido;
        g_UltimosAjustes = a;
    };
    g_nAplicacionesSonido = 0;
    m->Abrir();
    EXPECT_EQ(g_nAplicacionesSonido, 11) << "every setter applies the record once";
    EXPECT_STREQ(m->Titulo(), "OPCIONES DE SONIDO");
    EXPECT_STREQ(m->OpcionSonido(CMenuSonido::kSonido).Texto(), "SONIDO: ON");
    EXPECT_STREQ(m->OpcionSonido(CMenuSonido::kCalidad3D).Texto(), "CALIDAD SONIDO 3D: BAJA");
    EXPECT_EQ(o.m_nCalidadSonido, 2);
    // No sound library runs here: EAX, hardware mixing and the 3D quality stay disabled.
    EXPECT_FALSE(m->OpcionSonido(CMenuSonido::kEAX).Activa());
    EXPECT_FALSE(m->OpcionSonido(CMenuSonido::kMezclaHardware).Activa());
    struct Caso {
        int opcion, tecla, esperado;
        const char* texto;
    };
    const Caso casos[] = {
        {CMenuSonido::kVolumen, kTeclaIzquierda, 0, "VOLUMEN GLOBAL: 0 %"},
        {CMenuSonido::kVolumen, kTeclaIzquierda, 0, "VOLUMEN GLOBAL: 0 %"},
        {CMenuSonido::kVolumenEfectos, kTeclaDerecha, 100, "VOLUMEN EFECTOS 100 %"},
        {CMenuSonido::kVolumenAmbiente, kTeclaDerecha, 10, "VOLUMEN AMBIENTE 10 %"},
    };
    for (const Caso& c : casos) {
        IrA(p, *m, c.opcion);
        PulsarTecla(*p.sim, c.tecla);
        EXPECT_STREQ(m->OpcionSonido(c.opcion).Texto(), c.texto);
    }
    EXPECT_EQ(o.m_nVolumen, 0);
    EXPECT_EQ(o.m_anSonido[0], 100);
    EXPECT_EQ(o.m_anSonido[1], 10);
    EXPECT_EQ(g_UltimosAjustes.nVolumenAmbiente, 10) << "the match sound has the last change";
    // A switch chosen: off, in the record, the configuration and the text.
    IrA(p, *m, CMenuSonido::kSonido);
    PulsarTecla(*p.sim, kTeclaEnter);
    EXPECT_EQ(o.m_abSonido[3], 0);
    EXPECT_EQ(g_UltimosAjustes.bSonido, 0);
    EXPECT_STREQ(m->OpcionSonido(CMenuSonido::kSonido).Texto(), "SONIDO: OFF");
    // The quality cycle low, medium, high, low, stored in the opposite order.
    const int guardada[] = {1, 0, 2};
    const char* const texto[] = {"CALIDAD SONIDO 3D: MEDIA", "CALIDAD SONIDO 3D: ALTA", "CALIDAD SONIDO 3D: BAJA"};
    // The option is disabled here (no sound library): chosen straight, the cursor's option let go.
    m->Opcion(m->OpcionActual())->PonEstado(OPC3D_NORMAL);
    for (int k = 0; k < 3; ++k) {
        m->OpcionSonido(CMenuSonido::kCalidad3D).PonEstado(OPC3D_SELECCIONADA);
        m->AvisaClick();
        m->OpcionSonido(CMenuSonido::kCalidad3D).PonEstado(OPC3D_NORMAL);
        EXPECT_EQ(o.m_nCalidadSonido, guardada[k]);
        EXPECT_STREQ(m->OpcionSonido(CMenuSonido::kCalidad3D).Texto(), texto[k]);
    }
}

TEST_F(MenusAjustes, CamarasAlNavegar)
{
    struct Caso {
        int guardada, cursor;
        const char* texto;
    };
    const Caso casos[] = {{13, 13, "AÉREA HORIZONTAL"}, {14, 12, "AÉREA VERTICAL"}, {8, 0, "CÁMARA LATERAL 1"},
                          {99, 0, "CÁMARA LATERAL 1"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.guardada);
        CPartidoPrueba p;
        p.control->m_Opciones.m_nCamara = c.guardada;
        auto* m = Abrir<CMenuCamaras>(p, CMenuPausa::kCamara, "o");
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->OpcionActual(), c.cursor);
        EXPECT_STREQ(m->OpcionCamara(c.cursor).Texto(), c.texto);
        EXPECT_EQ(m->OpcionCamara(c.cursor).Estado(), OPC3D_SELECCIONADA);
        ListaMenus.DestruyeTodosMenus();
    }
    // Every step of the cursor changes the camera; Escape keeps the last one browsed.
    CPartidoPrueba p;
    p.control->m_Opciones.m_nCamara = 0;
    auto* m = Abrir<CMenuCamaras>(p, CMenuPausa::kCamara, "o");
    ASSERT_NE(m, nullptr);
    PulsarTecla(*p.sim, kTeclaAbajo);
    EXPECT_EQ(p.control->m_Opciones.m_nCamara, 1);
    PulsarTecla(*p.sim, kTeclaArriba);
    PulsarTecla(*p.sim, kTeclaArriba);
    PulsarTecla(*p.sim, kTeclaArriba);
    EXPECT_EQ(p.control->m_Opciones.m_nCamara, 8) << "side camera 1";
    PulsarTecla(*p.sim, kTeclaArriba);
    EXPECT_EQ(m->OpcionActual(), CMenuCamaras::kVolver);
    EXPECT_EQ(p.control->m_Opciones.m_nCamara, 8) << "the way back is no camera";
    PulsarTecla(*p.sim, kTeclaArriba);
    PulsarTecla(*p.sim, kTeclaEsc);
    EXPECT_FALSE(m->Visible());
    EXPECT_EQ(p.control->m_Opciones.m_nCamara, 12) << "third person, the last browsed";
}

TEST_F(MenusAjustes, FiltrosQueFaltanSeSaltan)
{
    CPartidoPrueba p;
    auto* g = Abrir<CMenuGraficos>(p, CMenuPausa::kGraficas, "p");
    ASSERT_NE(g, nullptr);
    // Only mode 0 and 3: choosing from 0 gives 3 (1 and 2 skipped), from 3 back to 0.
    m_Pantalla.filtros[1] = m_Pantalla.filtros[2] = false;
    m_Pantalla.filtro = 0;
    const int esperados[] = {3, 0, 3};
    for (const int e : esperados) {
        IrA(p, *g, CMenuGraficos::kFiltro);
        PulsarTecla(*p.sim, kTeclaEnter);
        EXPECT_EQ(m_Pantalla.filtro, e);
        EXPECT_EQ(p.control->m_Opciones.m_nFiltroTexturas, 3 - e);
    }
    EXPECT_STREQ(g->OpcionGraficos(CMenuGraficos::kFiltro).Texto(), "FILTRO TRILINEAL");
    // All modes: 1, 2, 3, 0 in turn.
    m_Pantalla.filtros[1] = m_Pantalla.filtros[2] = true;
    m_Pantalla.filtro = 0;
    for (const int e : {1, 2, 3, 0}) {
        PulsarTecla(*p.sim, kTeclaEnter);
        EXPECT_EQ(m_Pantalla.filtro, e);
    }
    // Fog only with rain or snow; antialias is not offered by this display.
    EXPECT_FALSE(g->OpcionGraficos(CMenuGraficos::kNiebla).Activa());
    EXPECT_FALSE(g->OpcionGraficos(CMenuGraficos::kAntialias).Activa());
    EXPECT_STREQ(g->OpcionGraficos(CMenuGraficos::kNiebla).Texto(), "NIEBLA:OFF") << "disabled, with its value";
    // Brightness by one with the arrows, within 0..100, and above 100 taken as 100.
    m_Pantalla.brillo = 100;
    IrA(p, *g, CMenuGraficos::kBrillo);
    PulsarTecla(*p.sim, kTeclaDerecha);
    EXPECT_EQ(m_Pantalla.brillo, 100);
    PulsarTecla(*p.sim, kTeclaIzquierda);
    EXPECT_EQ(m_Pantalla.brillo, 99);
    EXPECT_STREQ(g->OpcionGraficos(CMenuGraficos::kBrillo).Texto(), "BRILLO: 99 %");
    g->PonerBrillo(-5);
    EXPECT_EQ(m_Pantalla.brillo, 100) << "a negative value, read unsigned, is above 100";
}

TEST_F(MenusAjustes, ResolucionProfundidadYLuegoTamano)
{
    CPartidoPrueba p;
    p.control->m_Opciones.m_nAncho = 800;
    p.control->m_Opciones.m_nAlto = 600;
    p.control->m_Opciones.m_nProfundidad = 16;
    auto* r = Abrir<CMenuResolucion>(p, CMenuPausa::kResolucion, "r");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->NumModos(), 3);
    EXPECT_EQ(r->OpcionActual(), 2) << "on the configuration's mode";
    EXPECT_STREQ(r->Opcion(2)->Texto(), "800 x 600 x 16");
    EXPECT_STREQ(r->Opcion(3)->Texto(), "VOLVER");
    PulsarTecla(*p.sim, kTeclaArriba);
    PulsarTecla(*p.sim, kTeclaArriba);
    PulsarTecla(*p.sim, kTeclaEnter);
    ASSERT_EQ(m_Pantalla.registro.size(), 1u);
    EXPECT_EQ(m_Pantalla.registro[0], "profundidad 32 con ancho 800");
    EXPECT_EQ(p.control->m_Opciones.m_nAncho, 640);
    EXPECT_EQ(p.control->m_Opciones.m_nAlto, 480);
    EXPECT_EQ(p.control->m_Opciones.m_nProfundidad, 32);
    EXPECT_TRUE(r->Visible()) << "the menu stays open";
    ListaMenus.DestruyeTodosMenus();
    // A mode the device lacks opens on the first.
    p.control->m_Opciones.m_nAncho = 1234;
    r = Abrir<CMenuResolucion>(p, CMenuPausa::kResolucion, "r");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->OpcionActual(), 0);
}

TEST_F(MenusAjustes, MandosPorJugador)
{
    struct Caso {
        int dispositivos;
        int mando1;     // configuration's device of player 1
        bool humano2;
        std::vector<int> jugador2;  // player 2's choice after each choice of his option
    };
    const Caso casos[] = {
        // Player 1 on joystick 1, three devices: keyboard, joystick 2, keyboard.
        {3, 1, true, {3, 1, 3}},
        // The keyboard alone: it stays.
        {1, 0, true, {1, 1}},
        // A team of the computer: nothing happens.
        {3, 0, false, {0, 0}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.dispositivos);
        CPartidoPrueba p;
        m_Pantalla.dispositivos = c.dispositivos;
        p.control->m_aEquipos[0].m_bHumano = 1;
        p.control->m_aEquipos[1].m_bHumano = c.humano2 ? 1 : 0;
        p.control->m_Opciones.m_anTipoMando[0] = c.mando1;
        p.control->m_Opciones.m_anTipoMando[1] = 0;
        auto* m = Abrir<CMenuControles>(p, CMenuPausa::kControles, "n");
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->Mando(0), c.mando1 == 1 ? 2 : 1);
        EXPECT_EQ(m->Mando(1), c.humano2 ? 1 : 0);
        for (const int e : c.jugador2) {
            IrA(p, *m, 1);
            PulsarTecla(*p.sim, kTeclaEnter);
            EXPECT_EQ(m->Mando(1), e);
            if (c.humano2) {
                EXPECT_EQ(p.control->m_Opciones.m_anTipoMando[1], e - 1);
            }
        }
        EXPECT_STREQ(m->OpcionControles(1).Texto(), c.humano2 ? (c.jugador2.back() == 3 ? "JUGADOR 2: JOYSTICK 2"
                                                                                        : "JUGADOR 2: TECLADO")
                                                              : "JUGADOR 2: ORDENADOR");
        ListaMenus.DestruyeTodosMenus();
    }
}

}  // namespace
