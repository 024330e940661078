// The in-match menus with the match standing still: resources, text box sizes, the pause menu's
// options by match, its repeat-goals toggle, its way out, and Escape opening and closing it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "entorno_menus.h"
#include "entorno_simulador.h"
#include "platform/lienzo/3d/texturas.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/ventana.h"
#include "comun/carpeta_temporal.h"
#include "simulator/presentation/marcador3d.h"
#include "simulator/presentation/menuspartido.h"
#include "texts/tablas.h"
#include "texts/tx_menuspartido.h"

namespace {

using simtest::CPartidoPrueba;
using simtest::PulsarTecla;
using enum simtest::TeclaMenu;

// The match's menus made on a headless simulator, and every menu gone at the end.
class MenusPartido : public simtest::PruebaMenus {
protected:
    CMenuPausa* Pausa() { return dynamic_cast<CMenuPausa*>(ListaMenus.ObtenerMenu("d")); }
};

TEST(RecursosMenus, CargarYLiberarDosVecesNoHaceNadaLaSegunda)
{
    ASSERT_EQ(ActivoMenus, 0);
    CargarRecursosMenus();
    const int refs = gfxTextureList.GetRefs("Simuldat\\menus\\menus.gif");
    const int num = gfxTextureList.GetNum();
    CargarRecursosMenus();
    EXPECT_EQ(ActivoMenus, 1);
    EXPECT_EQ(gfxTextureList.GetRefs("Simuldat\\menus\\menus.gif"), refs);
    EXPECT_EQ(gfxTextureList.GetNum(), num);
    EXPECT_EQ(DEF_MEDIO.nAlto, 28);
    EXPECT_FLOAT_EQ(DEF_ABAJO.v1, 83.0f / 256);
    EXPECT_STREQ(FuenteHelneb11.Nombre(), "helneb11");
    LiberarRecursosMenus();
    EXPECT_EQ(ActivoMenus, 0);
    EXPECT_EQ(DEF_MEDIO.nAlto, 0);
    EXPECT_EQ(DEF_FLARR.nAncho, 11) << "the arrows keep their looks";
    EXPECT_FALSE(FuenteHelneb11.Creada());
    LiberarRecursosMenus();
    EXPECT_EQ(ActivoMenus, 0);
    // Without 3D hardware the small font.
    CargarRecursosMenus(false);
    EXPECT_STREQ(FuenteHelneb11.Nombre(), "sim_pro8");
    EXPECT_STREQ(FNT3D_DEFECTO.Nombre(), "sim_pro8");
    LiberarRecursosMenus();
}

TEST(CajasTexto, AnchosPorTexto)
{
    struct Caso {
        int texto, titulo, izquierdo, indicador;
    };
    // Rounded down to 8, plus 18; the top-right title at least 58.
    const Caso casos[] = {{0, 58, 18, 18}, {45, 58, 58, 58}, {47, 58, 58, 58}, {48, 66, 66, 66}, {7, 58, 18, 18}};
    for (const Caso& c : casos) {
        EXPECT_EQ(AnchoCuerpoTitulo(c.texto, true), c.titulo) << c.texto;
        EXPECT_EQ(AnchoCuerpoTitulo(c.texto, false), c.izquierdo) << c.texto;
        EXPECT_EQ(AnchoCajaIndicador(c.texto), c.indicador) << c.texto;
    }
}

TEST_F(MenusPartido, CajaDeTextoYIndicador)
{
    CMenuTexto t("x");
    EXPECT_EQ(t.Texto().Estado(), OPC3D_INICIAL);
    EXPECT_STREQ(t.Texto().Texto(), "x");
    PonerTextoMenu3D(&t, "uno");
    PonerTextoMenu3D(&t, "dos");
    EXPECT_STREQ(t.Texto().Texto(), "dos");
    EXPECT_EQ(t.Texto().Estado(), OPC3D_TEXTO);
    t.AjustarTamanio();
    EXPECT_EQ(t.Ancho(), t.Texto().AnchoTexto() + 8);
    EXPECT_EQ(t.Alto(), t.Texto().AltoTexto() + 8);
    CMenuIndicador f("f");
    EXPECT_STREQ(f.Texto().Texto(), "C");
    f.Distribuir(640);
    const int w = AnchoCajaIndicador(f.Texto().AnchoTexto());
    EXPECT_EQ(f.Ancho(), w);
    EXPECT_EQ(f.X(), 640 - w - 6);
    EXPECT_EQ(f.Y(), f.Texto().AltoTexto() + 20);
    CMenuTitulo a("a", nullptr), b("b", nullptr, true);
    PonerTextoMenu3D(&a, "");
    PonerTextoMenu3D(&b, "");
    a.Distribuir(640, true);
    b.Distribuir(640, false);
    EXPECT_EQ(a.Ancho(), 58);
    EXPECT_EQ(a.X(), 640 - a.AltoCaja() - 58 - 6);
    EXPECT_EQ(a.Y(), 5);
    EXPECT_EQ(b.Ancho(), 18);
    EXPECT_EQ(b.X(), 1 + b.AltoCaja());
    EXPECT_EQ(b.Y(), 1);
}

TEST_F(MenusPartido, PausaPorPartido)
{
    struct Caso {
        int rolRed;
        bool humano;
        const char* salir;
        bool repeticiones, cambios;
        bool plano;  // a stoppage's shot sequence is running
    };
    const Caso casos[] = {
        {0, true, "CONTROL DEL PARTIDO", true, true, false},
        {1, true, "FINALIZAR PARTIDO", false, true, false},
        {0, false, "CONTROL DEL PARTIDO", true, false, false},
        {0, true, "CONTROL DEL PARTIDO", true, true, true},
    };
    for (const Caso& c : casos) {
        CPartidoPrueba p;
        p.sim->m_nRolRed = c.rolRed;
        p.control->m_aEquipos[0].m_bHumano = c.humano ? 1 : 0;
        p.sim->m_Camara.m_nPlanoActivo = c.plano ? 1 : 0;
        CrearMenusPartido(*p.sim);
        CMenuPausa* d = Pausa();
        ASSERT_NE(d, nullptr);
        ASSERT_NE(ListaMenus.ObtenerMenu("f"), nullptr);
        EXPECT_FALSE(d->Visible());
        EXPECT_EQ(d->NumOpciones(), CMenuPausa::kNumOpciones);
        EXPECT_STREQ(d->OpcionPausa(CMenuPausa::kSalir).Texto(), c.salir);
        EXPECT_STREQ(d->OpcionPausa(CMenuPausa::kSalir).NombreOpcion(), "OPCION SALIR.");
        EXPECT_EQ(d->Abrir(), 1);
        EXPECT_TRUE(d->Visible() && d->Activado());
        EXPECT_EQ(ListaMenus.m_pMenuActivo, d);
        EXPECT_EQ(ListaMenus.m_bMenuAbierto, 1);
        EXPECT_EQ(d->OpcionPausa(CMenuPausa::kRepeticiones).Activa(), c.repeticiones) << c.rolRed;
        // Substitutions need a human team.
        EXPECT_EQ(d->OpcionPausa(CMenuPausa::kCambios).Activa(), c.cambios);
        EXPECT_TRUE(d->OpcionPausa(CMenuPausa::kContinuar).Activa());
        // The camera type stays to be chosen during the director's shots too.
        EXPECT_TRUE(d->OpcionPausa(CMenuPausa::kCamara).Activa()) << c.plano;
        EXPECT_EQ(d->OpcionPausa(d->OpcionActual()).Estado(), OPC3D_SELECCIONADA);
        EXPECT_TRUE(d->QuieroPararJuego());
        ListaMenus.DestruyeTodosMenus();
    }
    // Presentation mode 2 makes none.
    CPartidoPrueba rapido(COpcionesPartido::kModoRapido);
    CrearMenusPartido(*rapido.sim);
    EXPECT_EQ(ListaMenus.NumMenus(), 0);
}

// The texts follow the language the game started in (the text tables' choice).
TEST_F(MenusPartido, RepetirGolesDosVecesVuelveAlPrincipio)
{
    struct SCaso {
        int idioma;  // the text tables' language code
        const char *nombre, *on, *off;
    };
    const SCaso casos[] = {
        {1, "REPETIR GOLES", "REPETIR GOLES: ON", "REPETIR GOLES: OFF"},
        {3, "AUTO REPLAY", "AUTO REPLAY: ON", "AUTO REPLAY: OFF"},
        {5, "RALENTI DES BUTS", "RALENTI DES BUTS : OUI", "RALENTI DES BUTS : NON"},
        {6, "REPETIR ELS GOLS", "REPETIR ELS GOLS: SÍ", "REPETIR ELS GOLS: NO"},
        {7, "TORWIEDERHOLUNG", "TORWIEDERHOLUNG: AN", "TORWIEDERHOLUNG: AUS"},
    };
    for (const SCaso& c : casos) {
        SCOPED_TRACE(c.idioma);
        textos::principal::AplicarIdioma(c.idioma);
        CPartidoPrueba p;
        p.control->m_Opciones.m_bRepeticiones = 1;
        CrearMenusPartido(*p.sim);
        CMenuPausa* d = Pausa();
        ASSERT_NE(d, nullptr);
        EXPECT_STREQ(d->OpcionPausa(CMenuPausa::kRepetirGoles).Texto(), c.nombre);
        d->Abrir();
        EXPECT_STREQ(d->OpcionPausa(CMenuPausa::kRepetirGoles).Texto(), c.on);
        for (int vez = 1; vez <= 2; ++vez) {
            d->OpcionPausa(CMenuPausa::kRepetirGoles).AccionesRatonClickIzquierdo(CPunto(0, 0));
            EXPECT_EQ(p.control->m_Opciones.m_bRepeticiones, vez == 1 ? 0 : 1);
            EXPECT_STREQ(d->OpcionPausa(CMenuPausa::kRepetirGoles).Texto(), vez == 1 ? c.off : c.on);
            EXPECT_TRUE(d->Visible()) << "the menu stays open";
            EXPECT_EQ(ListaMenus.m_pMenuActivo, d);
        }
        ListaMenus.DestruyeTodosMenus();
    }
    textos::principal::AplicarIdioma(textos::kIdiomaEspanol);
}

TEST_F(MenusPartido, EscapeAbreCierraYElCursorQueda)
{
    CPartidoPrueba p;
    CrearMenusPartido(*p.sim);
    CMenuPausa* d = Pausa();
    ASSERT_NE(d, nullptr);
    PulsarTecla(*p.sim, kTeclaEsc);
    EXPECT_TRUE(d->Visible());
    EXPECT_EQ(p.sim->m_bMenuAbierto, 1);
    // Down once per press: a second key-down without a release moves nothing.
    p.sim->GFXEvKeyDown(kTeclaAbajo, 1, 0);
    p.sim->GFXEvKeyDown(kTeclaAbajo, 1, 0);
    p.sim->GFXEvKeyUp(kTeclaAbajo, 0);
    EXPECT_EQ(d->OpcionActual(), CMenuPausa::kRepeticiones);
    PulsarTecla(*p.sim, kTeclaEsc);
    EXPECT_FALSE(d->Visible());
    EXPECT_EQ(ListaMenus.m_pMenuActivo, nullptr);
    EXPECT_EQ(ListaMenus.m_bMenuAbierto, 0);
    PulsarTecla(*p.sim, kTeclaEsc);
    EXPECT_TRUE(d->Visible());
    EXPECT_EQ(d->OpcionActual(), CMenuPausa::kRepeticiones) << "the cursor where it was";
    // Up from the replays passes the continue option; then Enter resumes the match.
    PulsarTecla(*p.sim, kTeclaArriba);
    EXPECT_EQ(d->OpcionActual(), CMenuPausa::kContinuar);
    PulsarTecla(*p.sim, kTeclaEnter);
    EXPECT_FALSE(d->Visible());
    EXPECT_EQ(ListaMenus.m_bMenuAbierto, 0);
    EXPECT_EQ(p.sim->m_bInterrumpido, 0);
}

TEST_F(MenusPartido, LaSalidaDejaElPartidoDondeEsta)
{
    CPartidoPrueba p;
    CrearMenusPartido(*p.sim);
    PulsarTecla(*p.sim, kTeclaEsc);
    // Up from the first option wraps to the last: the way out.
    PulsarTecla(*p.sim, kTeclaArriba);
    CMenuPausa* d = Pausa();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->OpcionActual(), CMenuPausa::kSalir);
    PulsarTecla(*p.sim, kTeclaEnter);
    EXPECT_TRUE(d->QuiereSalir());
    EXPECT_EQ(p.sim->m_bInterrumpido, 1);
    EXPECT_FALSE(d->Visible());
    EXPECT_EQ(ListaMenus.m_pMenuActivo, nullptr);
    EXPECT_FALSE(p.sim->m_bPartidoTerminado);
}

// The closed window's question "q": it opens over what is shown (the pause menu hidden under it,
// a replay playing), starts on NO and holds the match; NO and Escape give back what was open
// before, YES ends the run with the quit answer. Its keys are its own during a replay too.
TEST_F(MenusPartido, LaPreguntaDelCierreSeContestaConTeclas)
{
    struct Caso {
        const char* nombre;
        bool pausaAntes, repeticion;
        std::vector<int> teclas;
        bool sale;
    };
    const Caso casos[] = {
        {"no", false, false, {kTeclaEnter}, false},
        {"escape", false, false, {kTeclaEsc}, false},
        {"no over the pause menu", true, false, {kTeclaEnter}, false},
        {"escape over the pause menu", true, false, {kTeclaEsc}, false},
        {"no during a replay", false, true, {kTeclaEnter}, false},
        {"down and up come back to no", false, false, {kTeclaAbajo, kTeclaArriba, kTeclaEnter}, false},
        {"yes", false, false, {kTeclaAbajo, kTeclaEnter}, true},
        {"yes during a replay", false, true, {kTeclaAbajo, kTeclaEnter}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CPartidoPrueba p;
        CrearMenusPartido(*p.sim);
        if (c.pausaAntes)
            PulsarTecla(*p.sim, kTeclaEsc);
        CMenuPausa* d = Pausa();
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(d->Visible(), c.pausaAntes);
        p.sim->m_bRepeticion = c.repeticion ? 1 : 0;
        CMenuCierre* q = AbrirPreguntaCierre(*p.sim);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(ListaMenus.ObtenerMenu("q"), q);
        EXPECT_STREQ(q->Titulo(), tx_menuspartido::TX_TITULO_CIERRE);
        EXPECT_TRUE(q->Visible());
        EXPECT_EQ(ListaMenus.m_pMenuActivo, q);
        EXPECT_EQ(q->OpcionActual(), CMenuCierre::kNo) << "the cursor starts on no";
        EXPECT_FALSE(d->Visible()) << "nothing else shows over the match";
        EXPECT_TRUE(ListaMenus.QuieroPararJuego()) << "the match is held";
        // Asked again (a second close) it stays as it is.
        EXPECT_EQ(AbrirPreguntaCierre(*p.sim), q);
        for (int tecla : c.teclas)
            PulsarTecla(*p.sim, tecla);
        EXPECT_FALSE(q->Visible());
        EXPECT_EQ(p.sim->EjecucionSinVentanaTerminada(), c.sale);
        if (c.sale) {
            EXPECT_EQ(ListaMenus.m_pMenuActivo, nullptr);
        } else {
            EXPECT_EQ(d->Visible(), c.pausaAntes) << "what was open before is open again";
            EXPECT_EQ(ListaMenus.m_pMenuActivo, c.pausaAntes ? static_cast<CGFX3DMenu*>(d) : nullptr);
            EXPECT_EQ(ListaMenus.QuieroPararJuego(), c.pausaAntes);
            EXPECT_EQ(p.sim->m_bInterrumpido, 0) << "the match goes on where it stood";
        }
        ListaMenus.DestruyeTodosMenus();
    }
}

// An option that cannot be chosen (the sound menu's EAX and hardware mixing, the graphics menu's
// fog and antialias where the machine has none, the other side's substitutions) reads on the
// menus' bar blue (the sample art's 0x335599) at 3:1 at least, and dimmer than one that can; the
// engine's mid grey read 1.7:1.
TEST_F(MenusPartido, LasOpcionesDesactivadasSeLeenSobreSuBarra)
{
    auto color = [](uint32_t rgb) { return CColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); };
    const CColor barra = color(0x335599);
    CPartidoPrueba p;
    CrearMenusPartido(*p.sim);
    CMenuPausa* d = Pausa();
    ASSERT_NE(d, nullptr);
    CMenuCierre* q = AbrirPreguntaCierre(*p.sim);
    ASSERT_NE(q, nullptr);
    std::vector<const CGFX3DMenuOption*> opciones;
    for (int i = 0; i < CMenuPausa::kNumOpciones; ++i)
        opciones.push_back(&d->OpcionPausa(i));
    for (int i = 0; i < CMenuCierre::kNumOpciones; ++i)
        opciones.push_back(&q->OpcionCierre(i));
    for (const CGFX3DMenuOption* o : opciones) {
        SCOPED_TRACE(o->Texto());
        EXPECT_GE(GFXContraste(color(o->ColorDesactivado()), barra), kContrasteMinimo);
        EXPECT_LT(GFXLuminancia(color(o->ColorDesactivado())), GFXLuminancia(color(o->ColorTexto())));
    }
}

// The pause menu's title and options and the titles of its submenus, in the menus' own face, fit
// their bars in every language: centred on a bar of the looks' width, a wider text would run off
// the bar's picture.
TEST_F(MenusPartido, LosTextosDeLaPausaCabenEnSusBarrasEnCadaIdioma)
{
    const int nCodigos[] = {1, 2, 3, 4, 5, 6, 7};
    for (int nCodigo : nCodigos) {
        textos::principal::AplicarIdiomaJuego(nCodigo);
        std::vector<std::pair<const char*, int>> textos = {{tx_menuspartido::TX_TITULO_PAUSA, DEF_ARRIBA.nAncho},
                                                           {tx_menuspartido::TX_SALIR_LOCAL, DEF_MEDIO.nAncho},
                                                           {tx_menuspartido::TX_SALIR_RED, DEF_ABAJO.nAncho},
                                                           {tx_menuspartido::TX_TITULO_CAMARAS, DEF_ARRIBA.nAncho},
                                                           {tx_menuspartido::TX_TITULO_CAMBIOS, DEF_ARRIBA.nAncho},
                                                           {tx_menuspartido::TX_TITULO_CONTROLES, DEF_ARRIBA.nAncho},
                                                           {tx_menuspartido::TX_TITULO_GRAFICOS, DEF_ARRIBA.nAncho},
                                                           {tx_menuspartido::TX_TITULO_RESOLUCION, DEF_ARRIBA.nAncho},
                                                           {tx_menuspartido::TX_TITULO_SONIDO, DEF_ARRIBA.nAncho},
                                                           {tx_menuspartido::TX_TITULO_CIERRE, DEF_ARRIBA.nAncho}};
        for (const char* t : tx_menuspartido::TX_CIERRE)
            textos.push_back({t, DEF_MEDIO.nAncho});
        for (const char* t : tx_menuspartido::TX_PAUSA)
            textos.push_back({t, DEF_MEDIO.nAncho});
        for (const char* t : tx_menuspartido::TX_REPETIR_GOLES)
            textos.push_back({t, DEF_MEDIO.nAncho});
        for (const auto& [texto, barra] : textos) {
            ASSERT_GT(barra, 0);
            EXPECT_STRNE(texto, "") << "code " << nCodigo;
            // Four pixels of the bar's rounded ends on each side stay clear.
            EXPECT_LE(FNT3D_DEFECTO.Medida(texto).cx, barra - 8) << "code " << nCodigo << ": " << texto;
        }
    }
    textos::principal::AplicarIdiomaJuego(textos::principal::g_nIdioma);
}

// The submenus' options fit their bars in every language as well, the figures written at their
// widest (a volume or the brightness at 100 %).
TEST_F(MenusPartido, LasOpcionesDeLosSubmenusCabenEnSusBarrasEnCadaIdioma)
{
    const int nCodigos[] = {1, 2, 3, 4, 5, 6, 7};
    for (int nCodigo : nCodigos) {
        textos::principal::AplicarIdiomaJuego(nCodigo);
        std::vector<std::string> textos = {tx_menuspartido::TX_VOLVER, tx_menuspartido::TX_PEDIR_CAMBIO};
        const auto anyadir = [&](const auto& lista) {
            for (const char* t : lista)
                textos.push_back(t);
        };
        anyadir(tx_menuspartido::TX_SONIDO_ON);
        anyadir(tx_menuspartido::TX_SONIDO_OFF);
        anyadir(tx_menuspartido::TX_CALIDAD_SONIDO);
        anyadir(tx_menuspartido::TX_CAMARAS);
        anyadir(tx_menuspartido::TX_FILTROS);
        anyadir(tx_menuspartido::TX_NIEBLA);
        anyadir(tx_menuspartido::TX_ANTIALIAS);
        anyadir(tx_menuspartido::TX_SINCRO);
        anyadir(tx_menuspartido::TX_MANDOS_1);
        anyadir(tx_menuspartido::TX_MANDOS_2);
        char cifra[128];
        for (const char* t : tx_menuspartido::TX_VOLUMEN) {
            std::snprintf(cifra, sizeof cifra, t, 100);
            textos.push_back(cifra);
        }
        std::snprintf(cifra, sizeof cifra, tx_menuspartido::TX_BRILLO, 100);
        textos.push_back(cifra);
        for (const std::string& t : textos) {
            EXPECT_NE(t, "") << "code " << nCodigo;
            EXPECT_LE(FNT3D_DEFECTO.Medida(t.c_str()).cx, DEF_MEDIO.nAncho - 8) << "code " << nCodigo << ": " << t;
        }
    }
    textos::principal::AplicarIdiomaJuego(textos::principal::g_nIdioma);
}

// A volume's row names the volume, not the sound its switch turns on and off: the two rows stand
// one above the other in the sound options, and "ATMOSPHÄRE 0 %" under "ATMOSPHÄRE: AUS" read as
// the same setting twice.
TEST_F(MenusPartido, CadaVolumenSeLeeDistintoDeSuInterruptor)
{
    // The words before the setting's value: before ':' on a switch, before the figure on a volume.
    const auto rotulo = [](std::string t, const char* fin) {
        t = t.substr(0, t.find(fin));
        while (!t.empty() && (t.back() == ' ' || t.back() == ':'))
            t.pop_back();
        return t;
    };
    const int nCodigos[] = {1, 2, 3, 4, 5, 6, 7};
    for (int nCodigo : nCodigos) {
        textos::principal::AplicarIdiomaJuego(nCodigo);
        for (int i = 0; i < 4; ++i) {
            const std::string interruptor = rotulo(tx_menuspartido::TX_SONIDO_ON[i], ":");
            const std::string volumen = rotulo(tx_menuspartido::TX_VOLUMEN[i], "%d");
            ASSERT_NE(volumen, "") << "code " << nCodigo << ", row " << i;
            EXPECT_NE(volumen, interruptor) << "code " << nCodigo << ", row " << i;
        }
    }
    textos::principal::AplicarIdiomaJuego(textos::principal::g_nIdioma);
}

// The drawn board's name windows hold a club's whole name where it fits, and its short name where
// the whole one would run over the score's boxes.
TEST_F(MenusPartido, ElMarcadorDibujadoDaElNombreCortoAlQueNoCabe)
{
    CListaEquipos* antes = CContextoJuego::m_pListaEquipos;
    CListaEquipos mundo;
    CContextoJuego::m_pListaEquipos = &mundo;
    CPartidoPrueba p;
    const char* const nombres[2] = {"Real Arollano Club de Futbol Deportivo", "Aramora CF"};
    const char* const cortos[2] = {"Arollano", "Aramora"};
    for (int lado = 0; lado < 2; ++lado) {
        p.control->m_aEquipos[lado].SetNombre(nombres[lado]);
        CEquipo* e = mundo.m_aEquipos.Add();
        e->m_nId = p.control->m_aEquipos[lado].m_nId;
        e->SetNombre(nombres[lado]);
        e->SetNombreCorto(cortos[lado]);
    }
    ASSERT_GT(FuenteHelneb11.Medida(nombres[0]).cx, kAnchoNombreMarcador3D) << "the long name must not fit";
    {
        CMarcador3D g(p.sim.get());
        EXPECT_STREQ(g.m_aTextos[0].Texto(), "Arollano");
        EXPECT_STREQ(g.m_aTextos[1].Texto(), "Aramora CF");
        for (int lado = 0; lado < 2; ++lado) {
            EXPECT_LE(FuenteHelneb11.Medida(g.m_aTextos[lado].Texto()).cx, kAnchoNombreMarcador3D) << lado;
        }
    }
    mundo.m_aEquipos.SetSize(0);
    CContextoJuego::m_pListaEquipos = antes;
}

TEST(TextosMenus, LosHuecosMuestranElEspanol)
{
    const char* const fila[7] = {"SONIDO", "SOUND", "SUONO", "(catalán)", "SONIDO", "(francés)", "TON"};
    EXPECT_STREQ(TextoFilaMenu(fila, 1), "SOUND");
    EXPECT_STREQ(TextoFilaMenu(fila, 3), "SONIDO");
    EXPECT_STREQ(TextoFilaMenu(fila, 5), "SONIDO");
    EXPECT_STREQ(TextoFilaMenu(fila, 6), "TON");
    EXPECT_STREQ(TextoFilaMenu(fila, 9), "SONIDO");
}

}  // namespace

namespace {

class EscudosMarcador : public CarpetaJuegoTemporal {};

TEST_F(EscudosMarcador, FicheroDeEscudo)
{
    CrearFichero("dbdat/miniesc/eq982345.bmp", "x");
    CrearFichero("dbdat/miniesc/eq980007.bmp", "x");
    struct Caso {
        uint16_t id;
        const char* fichero;
    };
    const Caso casos[] = {
        {12345, "DBDat\\MiniEsc\\EQ982345.BMP"},
        {7, "DBDat\\MiniEsc\\EQ980007.BMP"},
        {8, "DBDat\\MiniEsc\\EQ980000.bmp"},  // no file: the generic crest
        {2345, "DBDat\\MiniEsc\\EQ982345.BMP"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(FicheroEscudoMarcador(c.id), c.fichero) << c.id;
}

TEST_F(MenusPartido, LineasDeGoleadores)
{
    CPartidoPrueba p;
    CMarcador3D* g = ObtenerMarcador3D(*p.sim);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(ObtenerMarcador3D(*p.sim), g) << "one board";
    EXPECT_FALSE(g->Activado());
    EXPECT_STREQ(g->m_aTextos[0].Texto(), p.control->m_aEquipos[0].m_pszNombre ? p.control->m_aEquipos[0].m_pszNombre : "");
    g->AniadirGoleadorLocal("Uno 12'");
    EXPECT_EQ(g->m_sLineaLocal, "Uno 12'");
    EXPECT_EQ(g->m_bGoleadoresLocal, 1);
    EXPECT_EQ(g->m_bGoleadoresVisitante, 0);
    g->m_bMarcaPenalti = 1;
    g->AniadirGoleadorLocal("Dos 30'");
    g->AniadirGoleadorLocal("Tres 41'");
    EXPECT_EQ(g->m_sLineaLocal, "Uno 12'\nDos 30' p\nTres 41'");
    EXPECT_STREQ(g->m_CajaLocal.Texto().Texto(), "Uno 12'\nDos 30' p\nTres 41'");
    EXPECT_GT(g->m_CajaLocal.Alto(), 2 * 8) << "three lines tall";
    g->AniadirGoleadorVisitante("Cuatro 50'");
    EXPECT_EQ(g->m_sLineaVisitante, "Cuatro 50'");
    EXPECT_EQ(LineaGoleadores({"a", "b"}), "a\nb");
    EXPECT_EQ(LineaGoleadores({}), "");
    g->Preparar();
    EXPECT_EQ(g->m_bGoleadoresLocal, 0);
    EXPECT_STREQ(g->m_CajaLocal.Texto().Texto(), " ");
}

// A process that ends with exit() during a match (a library giving up, say)
// runs the static destructors while the match's menus are still in the list:
// the scoreboard then gives its crests back to the texture list, which must
// still be there whatever order the destructors run in.
TEST_F(MenusPartido, SalirConElMarcadorEnLaListaTerminaLimpio)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            CPartidoPrueba p;
            if (!ObtenerMarcador3D(*p.sim))
                std::_Exit(2);
            // The first crest, as a match with the clubs' crests registers it.
            CGFXSurface escudo;
            if (!escudo.Create(64, 64, 32) || !gfxTextureList.Anyade("escudo 1", escudo))
                std::_Exit(3);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
