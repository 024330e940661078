// The results (920) and standings (921) screens, headless: opening on the team's division, a page that
// cannot be built, the competition handed on, the cups menu's order and columns, a competition that
// has not started and the online wait that runs out on a fake clock.
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/pantallasonline.h"
#include "comun/idioma_restaurado.h"
#include "comun/sesion_quieta.h"
#include "app/ventanamensaje.h"
#include "core/listacompeticiones.h"
#include "core/opciones.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/superficie.h"
#include "entorno_pantallas.h"
#include "entorno_principal.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/competitions/info/pantallaclasificacion.h"
#include "screens/competitions/info/pantallaresultados.h"
#include "texts/tx_Online.h"
#include "texts/tx_pantallaresultados.h"
#include "comun/graficos_pantallas.h"

namespace {

// What the fake pages were asked.
struct CRegistroPaginasInfo {
    std::vector<std::pair<int32_t, int>> hechas;  // competition and entry of each page opened
    int vivas = 0;                                // pages not yet released
    bool fallar = false;                          // the next pages do not open
};
CRegistroPaginasInfo g_registroInfo;

// A page of either kind that notes what it was asked and fails when the test says so.
template <class BASE>
class CPaginaInfoPrueba : public BASE {
public:
    explicit CPaginaInfoPrueba(int g) : m_nGrupo(g) { ++g_registroInfo.vivas; }
    ~CPaginaInfoPrueba() override { --g_registroInfo.vivas; }
    bool Abrir(CGFXDialog*, CCompeticion* c, uint16_t, uint16_t) { return Hacer(c); }
    bool Crear(CGFXDialog*, CCompeticion* c, uint16_t, uint16_t) { return Hacer(c); }
    CCompeticion* GetCompeticion() override { return m_pCompeticion; }

private:
    bool Hacer(CCompeticion* c)
    {
        m_pCompeticion = c;
        if (g_registroInfo.fallar)
            return false;
        g_registroInfo.hechas.push_back({c->GetId(), m_nGrupo});
        return true;
    }
    int m_nGrupo;
    CCompeticion* m_pCompeticion = nullptr;
};
using CClasifInfoPrueba = CPaginaInfoPrueba<CPaginaBase>;
using CResInfoPrueba = CPaginaInfoPrueba<CPaginaCompeticion>;

// A competition of the tests with its descriptor, entries, pages, name and first date.
class CCompInfo : public CCompeticionFalsa {
public:
    CCompInfo(int32_t id, CDescriptorCompeticion d, int grupos, const char* nombre) : CCompeticionFalsa(id), m_sNombre(nombre)
    {
        m_descriptor = d;
        m_nGrupos = grupos;
    }
    CPaginaBase* CrearPaginaClasificacion(int g) override { return m_descriptor.m_bLiga ? new CClasifInfoPrueba(g) : nullptr; }
    CPaginaCompeticion* CrearPaginaPrincipal(int g) override { return new CResInfoPrueba(g); }
    int GetGrupoDeEquipo(uint32_t equipo) override { return equipo == 10 ? m_nGrupos - 1 : -1; }
    char* GetNombre(char* b, int tam) override
    {
        std::snprintf(b, static_cast<size_t>(tam), "%s", m_sNombre.c_str());
        return b;
    }
    char* GetNombreGrupo(int g, char* b, int tam) override
    {
        std::snprintf(b, static_cast<size_t>(tam), "%s %d", m_sNombre.c_str(), g + 1);
        return b;
    }
    CNXDate& GetPrimeraFecha(CNXDate& f) override
    {
        f = m_primera;
        return f;
    }
    std::string m_sNombre;
    CNXDate m_primera = CNXDate(1, 8, 2000);
};

// An online session whose data never come.
class CSesionInfoPrueba : public CSesionQuieta {
public:
    void Procesar() override { ++pasos; }
    void PedirGrupoDatos(int, const std::vector<CPeticionDatoOnline>& items) override { pedidos.push_back(items); }
    bool DatosListos() const override { return listos; }
    int pasos = 0;
    bool listos = false;
    std::vector<std::vector<CPeticionDatoOnline>> pedidos;
};

constexpr uint16_t kEspanaInfo = 22;

class PantallasResultados : public PruebaPantallasConPrincipal {
protected:
    void SetUp() override
    {
        PruebaPantallasConPrincipal::SetUp();
        g_registroInfo = {};
        for (CEquipo& e : CContextoJuego::m_pListaEquipos->m_aEquipos)
            e.m_nPais = e.m_nPaisLiga = kEspanaInfo;
        CContextoJuego::m_pListaEquipos->GetEquipo(10)->m_nCompeticion = 1000;
        *CContextoJuego::m_pFechaActual = CNXDate(1, 9, 2000);
        // Spain's first division in two parts (the club in the second) and its second division.
        Anadir(1000, CDescriptorCompeticion(8, 16, kEspanaInfo, 1, 0, 1), 2, "Primera");
        Anadir(1001, CDescriptorCompeticion(8, 16, kEspanaInfo, 1, 0, 2), 1, "Segunda");
    }
    void TearDown() override
    {
        delete m_pPantalla;
        m_pPantalla = nullptr;
        TerminarSesionOnline(m_sesion);
        CContextoJuego::m_pListaCompeticiones->LiberarListas();
        m_aComps.clear();
        PruebaPantallasConPrincipal::TearDown();
    }
    CCompInfo& Anadir(int32_t id, CDescriptorCompeticion d, int grupos, const char* nombre)
    {
        m_aComps.push_back(std::make_unique<CCompInfo>(id, d, grupos, nombre));
        CContextoJuego::m_pListaCompeticiones->m_aCompeticiones.Anadir(m_aComps.back().get());
        return *m_aComps.back();
    }
    template <class T>
    T& Pantalla()
    {
        auto* p = new T();
        m_pPantalla = p;
        EXPECT_NE(p->Init(&m_Pantalla, CContextoJuego::m_pListaEquipos->GetEquipo(10), 0), 0);
        return *p;
    }

    std::vector<std::unique_ptr<CCompInfo>> m_aComps;
    CKlbGFXDialog* m_pPantalla = nullptr;
    CSesionInfoPrueba m_sesion;
};

using Par = std::pair<int32_t, int>;

TEST_F(PantallasResultados, LaClasificacionAbreEnLaDivisionDelEquipoYGuardaLaAnteriorSiFalla)
{
    CPantallaClasificacion& p = Pantalla<CPantallaClasificacion>();
    ASSERT_EQ(g_registroInfo.hechas, std::vector<Par>({{1000, 1}})) << "the club's own part of its division";
    EXPECT_EQ(p.GetData(), (1000u << 16) | 1u);
    EXPECT_STREQ(p.GetPaginaAyuda(), "ayuda\\clasificacion.htm");
    // Another division through the selector's own command.
    p.Selector().PonerDivision(1001, 0, "Segunda");
    p.Notify(GFX_EV_CLICK, &p.Selector());
    EXPECT_EQ(p.GetData(), (1001u << 16));
    EXPECT_EQ(g_registroInfo.vivas, 1) << "the old page was released";
    // A page that cannot be built keeps the one shown and the result value.
    g_registroInfo.fallar = true;
    EXPECT_FALSE(p.AbrirPagina(1000, 0));
    EXPECT_EQ(p.GetData(), (1001u << 16));
    ASSERT_NE(p.Pagina().Pagina(), nullptr);
    EXPECT_EQ(p.Pagina().Pagina()->GetCompeticion()->GetId(), 1001);
    // An entry out of range or a competition not listed changes nothing.
    g_registroInfo.fallar = false;
    EXPECT_FALSE(p.AbrirPagina(1000, 2));
    EXPECT_FALSE(p.AbrirPagina(1777, 0));
    EXPECT_EQ(p.GetData(), (1001u << 16));
}

TEST_F(PantallasResultados, LaClasificacionPasaLaCompeticionYVuelveConContinuar)
{
    struct Caso {
        uint32_t comando;
        int resultado;
        uintptr_t valor;
    };
    const Caso casos[] = {{938, 938, 1000}, {968, 968, 1000}, {915, 900, 0}, {900, 900, 0}};
    for (const Caso& c : casos) {
        CPantallaClasificacion& p = Pantalla<CPantallaClasificacion>();
        CGFXButtonControl boton;
        ASSERT_TRUE(boton.Create(&p, CRectangulo(0, 0, 10, 10), "", 0, c.comando));
        CGFXGuion guion;
        guion.Accion([&] { p.Notify(GFX_EV_CLICK, &boton); });
        EXPECT_EQ(guion.EjecutarModal(p), c.resultado) << c.comando;
        EXPECT_EQ(p.GetData(), c.valor) << c.comando;
        boton.Close();
        delete m_pPantalla;
        m_pPantalla = nullptr;
    }
}

TEST_F(PantallasResultados, ConLaLigaVirtualNoHaySelector)
{
    Anadir(CPantallaClasificacion::kLigaVirtual, CDescriptorCompeticion(0xFFFF, 0xFFFF, 0xFFFF, 1, 0, 1), 1, "Virtual");
    CPantallaClasificacion& p = Pantalla<CPantallaClasificacion>();
    EXPECT_FALSE(p.Selector().IsCreated());
    EXPECT_EQ(g_registroInfo.hechas, std::vector<Par>({{CPantallaClasificacion::kLigaVirtual, 0}}));
    EXPECT_STREQ(p.GetPaginaAyuda(), "ayuda\\clasificacion.competicion.virtual.htm");
}

TEST_F(PantallasResultados, LosResultadosAbrenEnLaDivisionYSinPaginaSiFalla)
{
    CPantallaResultados& p = Pantalla<CPantallaResultados>();
    EXPECT_EQ(g_registroInfo.hechas, std::vector<Par>({{1000, 1}}));
    EXPECT_TRUE(p.BotonCopas().IsCreated());
    g_registroInfo.fallar = true;
    EXPECT_FALSE(p.AbrirPagina(1001, 0));
    EXPECT_EQ(p.Pagina().Pagina(), nullptr) << "the old page went before the new one was tried";
    EXPECT_EQ(g_registroInfo.vivas, 0);
    // The competition shown goes on to the top scorers.
    g_registroInfo.fallar = false;
    ASSERT_TRUE(p.AbrirPagina(1001, 0));
    CGFXButtonControl boton;
    ASSERT_TRUE(boton.Create(&p, CRectangulo(0, 0, 10, 10), "", 0, 938));
    CGFXGuion guion;
    guion.Accion([&] { p.Notify(GFX_EV_CLICK, &boton); });
    EXPECT_EQ(guion.EjecutarModal(p), 938);
    EXPECT_EQ(p.GetData(), 1001u);
    boton.Close();
}

// Both screens draw their pages on a background of their own: a league page of 920 loads none.
TEST_F(PantallasResultados, LasDosPantallasTienenFondo)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    EXPECT_FALSE(Pantalla<CPantallaResultados>().Fondo().IsEmpty());
    delete m_pPantalla;
    m_pPantalla = nullptr;
    EXPECT_FALSE(Pantalla<CPantallaClasificacion>().Fondo().IsEmpty());
}

// The cups button shows what it opens (it was a plain blue box): a cup and the list's arrow, light
// on the resting button, dark on the lit one, each standing out from the button's ground.
TEST_F(PantallasResultados, ElBotonDeCopasLlevaUnaCopaYSuFlecha)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    for (const char* ruta : {"Graficos\\comps\\bot_off.bmp", "Graficos\\comps\\bot_on.bmp"}) {
        CGFXSurface s;
        ASSERT_TRUE(s.Create(ruta, 0, -1, 32)) << ruta;
        ASSERT_EQ(s.Width(), 42);
        const CColor fondo(s.GetPixel(3, 3) & 0xFFFFFF);
        int copa = 0, flecha = 0;
        for (int y = 0; y < s.Height(); ++y)
            for (int x = 0; x < s.Width(); ++x)
                if (GFXContraste(CColor(s.GetPixel(x, y) & 0xFFFFFF), fondo) >= 3.0)
                    ++(x < 25 ? copa : flecha);
        EXPECT_GT(copa, 40) << ruta << ": no cup";
        EXPECT_GT(flecha, 6) << ruta << ": no arrow";
    }
}

TEST_F(PantallasResultados, ElMenuDeCopasEnSuOrdenYColumnas)
{
    const uint16_t n = 0xFFFF;
    Anadir(5002, CDescriptorCompeticion(8, n, n, 0, 1, 1), 1, "Europa");
    Anadir(3000, CDescriptorCompeticion(8, 16, kEspanaInfo, 0, 1, 0), 1, "Copa");
    Anadir(6001, CDescriptorCompeticion(n, n, n, 0, 0, 0), 1, "Mundo");
    Anadir(4000, CDescriptorCompeticion(8, 16, kEspanaInfo, 0, 0, 0), 2, "Supercopa");
    Anadir(3001, CDescriptorCompeticion(8, 16, 36, 0, 1, 0), 1, "Italia");
    Anadir(5003, CDescriptorCompeticion(n, n, n, 0, 1, 1), 1, "Inter");
    const std::vector<uint32_t> esperadas = {3000u << 16, 4000u << 16, (4000u << 16) | 1u, 5002u << 16, 5003u << 16,
                                             6001u << 16};
    EXPECT_EQ(CPantallaResultados::OpcionesMenuCopas(kEspanaInfo), esperadas)
        << "the country's cups, its other competitions, the continent's, then the world's";
    // Another continent's cup is only its own countries': Argentina's league is South American.
    Anadir(5004, CDescriptorCompeticion(2, n, n, 0, 1, 1), 1, "Sudamerica");
    Anadir(1014, CDescriptorCompeticion(2, 4, 3, 1, 0, 1), 1, "Argentina");
    Anadir(5010, CDescriptorCompeticion(10, n, n, 0, 1, 1), 1, "Dos continentes");
    const std::vector<uint32_t> espana = {3000u << 16, 4000u << 16, (4000u << 16) | 1u, 5002u << 16,
                                          5010u << 16, 5003u << 16, 6001u << 16};
    EXPECT_EQ(CPantallaResultados::OpcionesMenuCopas(kEspanaInfo), espana) << "no South American cup for Spain";
    const std::vector<uint32_t> argentina = {5004u << 16, 5010u << 16, 5003u << 16, 6001u << 16};
    EXPECT_EQ(CPantallaResultados::OpcionesMenuCopas(3), argentina) << "nor a European one for Argentina";
    for (int i = 0; i < 3; ++i) {
        CContextoJuego::m_pListaCompeticiones->m_aCompeticiones.RemoveAt(CContextoJuego::m_pListaCompeticiones->GetNum() - 1);
        m_aComps.pop_back();
    }

    CPantallaResultados& p = Pantalla<CPantallaResultados>();
    p.Notify(GFX_EV_CLICK, &p.BotonCopas());
    ASSERT_TRUE(p.Menu().IsCreated());
    ASSERT_EQ(p.GetNumOpcionesMenu(), 6);
    EXPECT_EQ(p.Menu().GetRect(), CRectangulo(336, 357, 336 + CPantallaResultados::kAnchoMenu, 357 + 3 * 12 + 22));
    EXPECT_EQ(p.OpcionMenu(0).GetRect(), CRectangulo(4, 3, 154, 15));
    EXPECT_EQ(p.OpcionMenu(3).GetRect(), CRectangulo(158, 3, 308, 15));
    EXPECT_STREQ(p.OpcionMenu(2).GetText(), "Supercopa 2");
    // The menu is seen over whatever page lies under it: a frame all round and a filled panel. (The
    // screen is drawn as a top window once no main window stands over it.)
    m_pPrincipal.reset();
    GFXRepintarTodo();
    const CRectangulo rc = p.Menu().GetAbsRect();
    const uint32_t marco = CMenuCopas::kColorMarco.Valor();
    ASSERT_NE(marco, CMenuCopas::kColorFondo.Valor());
    for (int x : {rc.left, rc.left + 2, rc.right - 1})
        EXPECT_EQ(GFXPixel(x, rc.bottom - 1), marco) << "bottom edge at " << x;
    for (int y : {rc.top, rc.top + 40, rc.bottom - 1}) {
        EXPECT_EQ(GFXPixel(rc.left, y), marco) << "left edge at " << y;
        EXPECT_EQ(GFXPixel(rc.right - 1, y), marco) << "right edge at " << y;
    }
    EXPECT_EQ(GFXPixel(rc.left + 2, rc.bottom - 3), CMenuCopas::kColorFondo.Valor()) << "the panel is filled";

    // Columns: the second holds one more when the count is odd; one item stands alone there.
    struct Caso {
        int i, n;
        CRectangulo rc;
    };
    const Caso casos[] = {{0, 1, CRectangulo(158, 3, 308, 15)}, {0, 5, CRectangulo(4, 3, 154, 15)},
                          {1, 5, CRectangulo(4, 15, 154, 27)},  {2, 5, CRectangulo(158, 3, 308, 15)},
                          {4, 5, CRectangulo(158, 27, 308, 39)}};
    for (const Caso& c : casos)
        EXPECT_EQ(CPantallaResultados::RectOpcionMenu(c.i, c.n), c.rc) << c.i << " of " << c.n;
    // Whatever the count, no two items overlap (a long first-column name once ran under the second
    // column's buttons) and every item lies inside the menu's panel.
    for (int n = 1; n <= 12; ++n) {
        const int alto = (n / 2) * 12 + 22;
        for (int i = 0; i < n; ++i) {
            const CRectangulo a = CPantallaResultados::RectOpcionMenu(i, n);
            EXPECT_GE(a.left, 0);
            EXPECT_LE(a.right, CPantallaResultados::kAnchoMenu);
            EXPECT_LE(a.bottom, alto) << i << " of " << n;
            for (int j = i + 1; j < n; ++j)
                EXPECT_TRUE(a.Interseccion(CPantallaResultados::RectOpcionMenu(j, n)).IsEmpty())
                    << i << " and " << j << " of " << n;
        }
    }
}

// A long name stands whole in its item: the summer trophies' names ran past their buttons and were
// cut at the right edge. The menu writes every entry in one face, narrowed for them all where one
// would not fit (a short name beside them took a wider, bolder face, a long one a thin one), and the
// names written in capitals as the others are.
TEST_F(PantallasResultados, LosNombresLargosDelMenuDeCopasCabenEnterosEnSuBoton)
{
    struct Caso {
        std::vector<const char*> nombres;
        const char* fuente;  // the face all the entries share
    };
    const Caso casos[] = {
        {{"Copa", "European Cup"}, "Helcb11"},
        {{"Copa", "CIUDAD DE BARCELONA TROPHY", "Intercontinental Cup of Champions"}, nullptr},
    };
    for (const Caso& caso : casos) {
        int32_t id = 3000;
        for (const char* nombre : caso.nombres)
            Anadir(id++, CDescriptorCompeticion(8, 16, kEspanaInfo, 0, 1, 0), 1, nombre);
        CPantallaResultados& p = Pantalla<CPantallaResultados>();
        p.AbrirMenuCopas();
        ASSERT_EQ(p.GetNumOpcionesMenu(), static_cast<int>(caso.nombres.size()));
        const CGFXFontInfo* fuente = p.OpcionMenu(0).GetFont();
        ASSERT_NE(fuente, nullptr);
        if (caso.fuente)
            EXPECT_EQ(fuente, GFXGetFontInfo(caso.fuente));
        else
            EXPECT_NE(fuente, GFXGetFontInfo("Helcb11")) << "a long name narrows the whole menu's face";
        bool algunoLargo = false;
        for (int i = 0; i < p.GetNumOpcionesMenu(); ++i) {
            CGFXButtonControl& o = p.OpcionMenu(i);
            EXPECT_EQ(o.GetFont(), fuente) << o.GetText() << ": one face for every entry";
            const int ancho = o.GetRect().right - o.GetRect().left;
            EXPECT_LE(o.GetFont()->TextWidth(o.GetText()), ancho) << o.GetText();
            algunoLargo = algunoLargo || GFXGetFontInfo("Helcb11")->TextWidth(o.GetText()) > ancho;
        }
        EXPECT_EQ(algunoLargo, caso.fuente == nullptr) << "the narrower face only for a name too long";
        delete m_pPantalla;
        m_pPantalla = nullptr;
        for (size_t k = 0; k < caso.nombres.size(); ++k) {
            CContextoJuego::m_pListaCompeticiones->m_aCompeticiones.RemoveAt(
                CContextoJuego::m_pListaCompeticiones->GetNum() - 1);
            m_aComps.pop_back();
        }
    }
}

// The menu writes a name in capitals as the other names are written, each word with its first
// letter in capitals and the joining words small: the summer trophies stood in capitals among
// "European Cup" and "Copa del Rey".
TEST_F(PantallasResultados, ElMenuDeCopasEscribeLosNombresEnMayusculasComoLosDemas)
{
    struct Caso {
        const char* nombre;
        const char* escrito;
    };
    const Caso casos[] = {
        {"CIUDAD DE LA LINEA TROPHY", "Ciudad de la Linea Trophy"},
        {"VILLA DE GIJ\xD3N TROPHY", "Villa de Gij\xF3n Trophy"},
        {"TROPH\xC9\x45 MORVELA", "Troph\xE9\x65 Morvela"},
        {"DE VALDERNO POKAL", "De Valderno Pokal"},
        {"TROFEU CIUTAT DE PALMA", "Trofeu Ciutat de Palma"},
        {"UEFA-CUP 2", "Uefa-Cup 2"},
        {"Copa del Rey", "Copa del Rey"},
        {"European Cup", "European Cup"},
        {"UEFA Cup", "UEFA Cup"},
        {"2000", "2000"},
        {"", ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CPantallaResultados::NombreOpcionMenu(c.nombre), c.escrito) << c.nombre;
    EXPECT_EQ(CPantallaResultados::NombreOpcionMenu(nullptr), "");

    // The menu's entry carries the name so written; the page it opens is the competition's own.
    Anadir(3000, CDescriptorCompeticion(8, 16, kEspanaInfo, 0, 1, 0), 1, "MORVELA TROPHY");
    CPantallaResultados& p = Pantalla<CPantallaResultados>();
    p.AbrirMenuCopas();
    ASSERT_EQ(p.GetNumOpcionesMenu(), 1);
    EXPECT_STREQ(p.OpcionMenu(0).GetText(), "Morvela Trophy");
}

TEST_F(PantallasResultados, UnaCopaSinEmpezarDaSuFechaYUnaLigaAbreIgual)
{
    CCompInfo& copa = Anadir(3000, CDescriptorCompeticion(8, 16, kEspanaInfo, 0, 1, 0), 1, "Copa");
    copa.m_primera = CNXDate(3, 10, 2000);
    Anadir(3002, CDescriptorCompeticion(8, 16, kEspanaInfo, 0, 1, 0), 1, "Empezada");
    CPantallaResultados& p = Pantalla<CPantallaResultados>();
    g_registroInfo.hechas.clear();
    p.AbrirMenuCopas();
    ASSERT_EQ(p.GetNumOpcionesMenu(), 2);
    EXPECT_EQ(p.OpcionMenu(0).GetColorFG(), CColor(128, 128, 128)) << "not started: grey";
    EXPECT_EQ(p.OpcionMenu(1).GetColorFG(), CColor(255, 255, 255));
    const std::string texto = TextoDelMensaje([&] { p.Notify(GFX_EV_CLICK, &p.OpcionMenu(0)); });
    EXPECT_NE(texto.find(tx_pantallaresultados::TEXTO_NOSTART), std::string::npos) << texto;
    char fecha[80];
    copa.m_primera.Formatear(fecha, sizeof fecha);
    EXPECT_NE(texto.find(fecha), std::string::npos) << texto;
    EXPECT_TRUE(g_registroInfo.hechas.empty());
    EXPECT_FALSE(p.Menu().IsCreated());
    // A national league that has not started opens all the same.
    m_aComps[0]->m_primera = CNXDate(1, 12, 2000);
    p.MostrarCompeticion(1000, 0);
    EXPECT_EQ(g_registroInfo.hechas, std::vector<Par>({{1000, 0}}));
    EXPECT_STREQ(p.NombreArriba().GetText(), "Primera 1");
    EXPECT_STREQ(p.NombreAbajo().GetText(), "");
}

// The message of a cup not yet started gives its first date in each language's way: the colon
// straight after the caption where the language writes it so, the month's name as it writes it
// inside a date.
TEST_F(PantallasResultados, LaFechaDeUnaCopaSinEmpezarSeEscribeComoEnCadaIdioma)
{
    CIdiomaRestaurado idioma(true);
    CCompInfo& copa = Anadir(3000, CDescriptorCompeticion(8, 16, kEspanaInfo, 0, 1, 0), 1, "Copa");
    copa.m_primera = CNXDate(5, 9, 2000);
    const struct {
        int32_t idioma;
        const char* texto;
    } casos[] = {
        {1, "Esta competici\xf3n no ha comenzado \nFECHA : 5 de Septiembre, 2000."},
        {3, "This competition has not started yet\nDATE: 5 September 2000."},
        {4, "Questa competizione non \xe8 ancora iniziata\nDATA: 5 settembre 2000."},
        {5, "Cette comp\xe9tition n'a pas commenc\xe9\nDATE : 5 septembre 2000."},
        {6, "Aquesta competici\xf3 no ha comen\xe7" "at\nDATA: 5 de setembre de 2000."},
        {7, "Dieser Wettbewerb hat noch nicht begonnen\nDATUM: 5. September 2000."},
    };
    CPantallaResultados& p = Pantalla<CPantallaResultados>();
    for (const auto& c : casos) {
        textos::principal::AplicarIdiomaJuego(c.idioma);
        p.AbrirMenuCopas();
        ASSERT_EQ(p.GetNumOpcionesMenu(), 1);
        EXPECT_EQ(TextoDelMensaje([&] { p.Notify(GFX_EV_CLICK, &p.OpcionMenu(0)); }), c.texto)
            << "language " << c.idioma;
    }
}

// A cup's long name over or under its trophy stays on the trophies' panel: written as the cups menu
// writes it (a summer trophy's name stood there in capitals, cut to "CIUDAD DE VIGO TR...", beside
// the other cups' small letters), shortened with dots from its end where it is too long, a short one
// whole.
TEST_F(PantallasResultados, ElNombreLargoDeUnaCopaNoSeSaleDelPanelDeTrofeos)
{
    Anadir(3004, CDescriptorCompeticion(8, 16, kEspanaInfo, 0, 1, 0), 1, "CIUTAT DE BARCELONA TROPHY OF SUMMER");
    Anadir(3005, CDescriptorCompeticion(8, 16, kEspanaInfo, 0, 1, 0), 1, "COPA");
    Anadir(3006, CDescriptorCompeticion(8, 16, kEspanaInfo, 0, 1, 0), 1, "CIUDAD DE VIGO TROPHY");
    Anadir(3007, CDescriptorCompeticion(8, 16, kEspanaInfo, 0, 1, 0), 1, "Spanish Super Cup");
    CPantallaResultados& p = Pantalla<CPantallaResultados>();
    const CGFXFontInfo* fuente = GFXGetFontInfo("Euro8");
    ASSERT_NE(fuente, nullptr);
    p.MostrarCompeticion(3004, 0);
    const std::string largo = p.NombreArriba().GetText();
    EXPECT_LE(fuente->TextWidth(largo.c_str()), CPantallaResultados::kAnchoNombreSobreTrofeo) << largo;
    // Over the trophy the name stands right of the cups button (it ran under it) and ends with the
    // trophies' art, its text inside its box.
    const CRectangulo caja = p.NombreArriba().GetRect();
    EXPECT_GE(caja.left, p.BotonCopas().GetRect().right);
    EXPECT_LE(caja.right, p.ArteTrofeos().GetRect().right);
    EXPECT_LE(fuente->TextWidth(largo.c_str()), caja.Width());
    EXPECT_EQ(largo.rfind("Ciutat de", 0), 0u) << largo;
    EXPECT_NE(largo.find("..."), std::string::npos) << largo;
    const struct {
        int32_t id;
        const char* escrito;
    } casos[] = {{3005, "Copa"}, {3006, "Ciudad de Vigo Trop..."}, {3007, "Spanish Super Cup"}};
    for (const auto& c : casos) {
        p.MostrarCompeticion(static_cast<uint16_t>(c.id), 0);
        EXPECT_STREQ(p.NombreArriba().GetText(), c.escrito);
    }
}

TEST_F(PantallasResultados, LaEsperaOnlineSeAcabaEnTreintaSegundos)
{
    CPantallaClasificacion& p = Pantalla<CPantallaClasificacion>();
    RegistrarSesionOnline(&m_sesion);
    PonerSesionOnlineActual(&m_sesion);
    CContextoJuego::m_bPartidaOnline = 1;
    bool abierta = true;
    std::string texto;
    {
        CRelojOnlineDePrueba reloj;
        texto = TextoDelMensaje([&] { abierta = p.AbrirPagina(1001, 0); });
    }
    EXPECT_FALSE(abierta);
    EXPECT_EQ(texto, tx_Online::TX_NO_CONECTA_SERVER);
    // One clock reading at the request, then one per round of steps: the 31st second ends it.
    EXPECT_EQ(m_sesion.pasos, 31);
    ASSERT_EQ(m_sesion.pedidos.size(), 1u);
    EXPECT_EQ(m_sesion.pedidos[0][0].m_sClase, "CVTDACompeticionClasificacion");
    EXPECT_EQ(m_sesion.pedidos[0][0].m_nClave, 1001u);
    EXPECT_EQ(p.GetData(), 1000u << 16 | 1u) << "the page shown stays";
    // Data that come: the page opens.
    m_sesion.listos = true;
    EXPECT_TRUE(p.AbrirPagina(1001, 0));
}

}  // namespace
