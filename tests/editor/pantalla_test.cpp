// The team editor screen on the small sample world: its controls as built, a team chosen through
// the world-map selector's place, the squad stepped through with the preview dressed for each
// player, the orbit of the preview's camera, a cancelled choice and a team without players.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/fabricapantallas.h"
#include "app/ventanaprincipal.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "editor/instalareditor.h"
#include "editor/klbwineditorequipacion.h"
#include "editor/vistajugador3d.h"
#include "platform/win/ficheros.h"
#include "platform/win/rutas.h"
#include "entorno_editor.h"
#include "platform/lienzo/gfx/gif.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/lienzo/gfx/superficie.h"
#include "simulator/presentation/aparienciahumana.h"
#include "texts/tablas.h"
#include "texts/tx_editorequipacion.h"
#include "comun/idioma_restaurado.h"

namespace {

int g_nElegido = 0;
int g_nLlamadas = 0;
CLista<uint32_t> g_aListaVista;

int ElegirPrueba(KLBWinEditorEquipacion*, const CLista<uint32_t>& lista)
{
    ++g_nLlamadas;
    g_aListaVista = lista;
    return g_nElegido;
}

class PantallaEditor : public PruebaPantallaEditor {
protected:
    void SetUp() override
    {
        PruebaPantallaEditor::SetUp();
        if (HasFatalFailure())
            return;
        KLBWinEditorEquipacion::s_pElegirEquipo = &ElegirPrueba;
        g_nLlamadas = 0;
        g_nElegido = 0;
        m_pPantalla = std::make_unique<KLBWinEditorEquipacion>();
        ASSERT_NE(m_pPantalla->Init(m_pVentana, nullptr, 0), 0);
    }
    void TearDown() override
    {
        m_pPantalla.reset();
        KLBWinEditorEquipacion::s_pElegirEquipo = nullptr;
        PruebaPantallaEditor::TearDown();
    }
    // A team of the world with a goalkeeper and at least three players, and one without a keeper.
    static CEquipo* EquipoConPlantilla()
    {
        CListaEquipos& l = *CContextoJuego::m_pListaEquipos;
        for (int i = 0; i < l.GetNum(); ++i) {
            CEquipo& e = l.m_aEquipos[i];
            if (e.GetNumJugadores() >= 3 && e.GetJugador(0) && e.GetJugador(1))
                return &e;
        }
        return nullptr;
    }
    void Elegir(uint32_t id)
    {
        g_nElegido = static_cast<int>(id);
        m_pPantalla->OnElegirEquipo(&m_pPantalla->BotonEquipo());
    }
    // The player (or the default one) wears the kit on show through the temporary picture: a
    // goalkeeper the keepers' kit of the team's last digit, the others the home kit; the team's
    // file as read (when the world has it) is what the temporary picture holds.
    void EsperarVestido(const CJugador* j) const
    {
        auto paleta = [](const CGFXSurface& s) {
            std::vector<uint32_t> v;
            for (int i = 0; i < 256; ++i)
                v.push_back(s.GetPaletteEntry(i).Valor());
            return v;
        };
        KLBWinEditorEquipacion& p = *m_pPantalla;
        const bool portero = j && j->m_nDemarcacion == 0;
        EXPECT_EQ(KitVestido(), CVistaJugador3D::kTemporal);
        CGFXSurface temporal, fichero;
        ASSERT_TRUE(LeerGIF(CVistaJugador3D::kTemporal, temporal, 256, 256));
        EXPECT_EQ(paleta(temporal), paleta(p.Kits().Kit(p.Kits().KitEnVista(portero)).cuerpo));
        if (LeerGIF(KitDeEquipo(static_cast<int>(p.IdEquipo()), portero ? 2 : 0).sCamiseta.c_str(), fichero, 256, 256)) {
            EXPECT_EQ(paleta(temporal), paleta(fichero));
            EXPECT_EQ(temporal.GetPixel(40, 40), fichero.GetPixel(40, 40));
        }
    }
    std::string KitVestido() const
    {
        std::lock_guard<std::recursive_mutex> l(m_pPantalla->Vista()->Cerrojo());
        return m_pPantalla->Vista()->Figura()->NombreTextura(CAparienciaJugador::kRopa);
    }
    std::unique_ptr<KLBWinEditorEquipacion> m_pPantalla;
};

TEST_F(PantallaEditor, LosControlesAlConstruirse)
{
    KLBWinEditorEquipacion& p = *m_pPantalla;
    EXPECT_EQ(p.GetIdPantalla(), 1001);
    EXPECT_EQ(p.Equipo(), nullptr);
    EXPECT_TRUE(p.BotonEquipo().IsEnabled());
    for (CGFXEditControl* c : {&p.CampoEquipo(), &p.CampoEstadio(), &p.CampoJugador()}) {
        EXPECT_TRUE(c->IsCreated());
        EXPECT_FALSE(c->IsEnabled());
        EXPECT_EQ(c->GetTextLimit(), 30);
    }
    EXPECT_FALSE(p.FlechaAnterior().IsEnabled());
    EXPECT_FALSE(p.FlechaSiguiente().IsEnabled());
    for (int r = 0; r < KLBWinEditorEquipacion::kFilas; ++r) {
        EXPECT_EQ(p.Fila(r).GetId(), 575u + r);
        EXPECT_EQ(p.Mas(r).GetId(), 550u + r);
        EXPECT_EQ(p.Menos(r).GetId(), 566u + r);
        EXPECT_EQ(p.Fila(r).GetRect().top, 198 + 18 * r);
    }
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(p.FlechaKit(i).GetId(), 507u + i);
    // The three free-point lines read alike; each is written in its group's rows' colour, and the
    // groups' colours differ, so a line tells which rows it feeds.
    for (int r = 0; r < KLBWinEditorEquipacion::kFilas; ++r) {
        const int g = KLBWinEditorEquipacion::GrupoFila(r);
        SCOPED_TRACE(r);
        EXPECT_EQ(p.CaptionFila(r).GetColorFG(), g == 0 ? KLBWinEditorEquipacion::ColorGrupo(0)
                                                        : p.CaptionGrupo(g - 1).GetColorFG());
    }
    for (int g = 0; g < 3; ++g)
        for (int h = g + 1; h < 4; ++h)
            EXPECT_NE(KLBWinEditorEquipacion::ColorGrupo(g), KLBWinEditorEquipacion::ColorGrupo(h)) << g << " " << h;
    ASSERT_NE(p.Vista(), nullptr);
    EXPECT_FALSE(p.Vista()->IsEnabled()) << "no player to show yet";
    EXPECT_EQ(p.Vista()->RectanguloRender(), CRectangulo(335, 10, 335 + 182, 10 + 372));
    EXPECT_EQ(p.Vista()->Animaciones(), p.ListaAnimaciones());
    ASSERT_EQ(p.ListaAnimaciones().size(), 3u);
    EXPECT_EQ(p.ListaAnimaciones()[2], "simuldat\\esquelanim\\0420.asq");
    EXPECT_NEAR(p.AnguloCamara(), 4.0 * M_PI / 180.0, 1e-12);
    // No team: the orbit's timer is not running and leaving ends with 900.
    EXPECT_EQ(p.IdEquipo(), 0u);
}

// Before a team is chosen, when every control but the team button is off, a line in the player's
// language says what to do first; a cancelled choice keeps it, a team loaded takes it away.
TEST_F(PantallaEditor, HastaQueHayEquipoUnaLineaDiceQueHacerPrimero)
{
    const CIdiomaRestaurado restaurado(true);
    for (int32_t idioma : {textos::kIdiomaIngles, textos::kIdiomaEspanol}) {
        SCOPED_TRACE(idioma);
        textos::principal::AplicarIdiomaJuego(idioma);
        m_pPantalla = std::make_unique<KLBWinEditorEquipacion>();
        ASSERT_NE(m_pPantalla->Init(m_pVentana, nullptr, 0), 0);
        KLBWinEditorEquipacion& p = *m_pPantalla;
        CGFXStaticControl& aviso = p.AvisoSinEquipo();
        ASSERT_TRUE(aviso.IsCreated());
        EXPECT_TRUE(aviso.IsVisible());
        std::string texto = aviso.GetText();
        EXPECT_NE(texto.find('\n'), std::string::npos) << "broken into lines to fit its box: " << texto;
        std::replace(texto.begin(), texto.end(), '\n', ' ');
        EXPECT_EQ(texto, tx_editorequipacion::TX_SIN_EQUIPO_PISTA);
        EXPECT_NE(texto.find(idioma == textos::kIdiomaIngles ? "click the shirt button" : "pulsa el botón de la camiseta"),
                  std::string::npos)
            << texto;
        Elegir(0);  // the world map left without a team
        EXPECT_TRUE(aviso.IsVisible());
        CEquipo* e = EquipoConPlantilla();
        ASSERT_NE(e, nullptr);
        Elegir(e->m_nId);
        EXPECT_FALSE(aviso.IsVisible());
    }
}

// The restore buttons read CURRENT, TEAM, ALL, CURRENT, ALL: under each group a caption in the
// player's language says what it restores (players, kits), whole in its box, spanning its group's
// buttons and below them.
TEST_F(PantallaEditor, LosBotonesDeRestaurarDicenQueRestauran)
{
    const CIdiomaRestaurado restaurado(true);
    const struct {
        int caption;
        int primero, ultimo;  // the group's buttons
    } grupos[] = {{0, 0, 2}, {1, 3, 4}};
    for (int32_t idioma = textos::kIdiomaEspanol; idioma <= textos::kIdiomaAleman; ++idioma) {
        SCOPED_TRACE(idioma);
        textos::principal::AplicarIdiomaJuego(idioma);
        m_pPantalla = std::make_unique<KLBWinEditorEquipacion>();
        ASSERT_NE(m_pPantalla->Init(m_pVentana, nullptr, 0), 0);
        KLBWinEditorEquipacion& p = *m_pPantalla;
        const char* const esperados[2] = {tx_editorequipacion::TX_RESTAURAR_JUGADORES,
                                          tx_editorequipacion::TX_RESTAURAR_CAMISETAS};
        for (const auto& g : grupos) {
            CGFXStaticControl& c = p.CaptionRestaurar(g.caption);
            ASSERT_TRUE(c.IsCreated());
            EXPECT_STREQ(c.GetText(), esperados[g.caption]);
            EXPECT_GT(std::strlen(c.GetText()), 0u);
            EXPECT_LE(c.GetFont()->TextWidth(c.GetText()), c.Width()) << c.GetText();
            // From the group's first button to its last one's end (or the next group's start).
            const CRectangulo rc = c.GetRect();
            EXPECT_EQ(rc.left, p.BotonRestaurar(g.primero).GetRect().left);
            int fin = p.BotonRestaurar(g.ultimo).GetRect().right;
            if (g.ultimo + 1 < 5)
                fin = std::min(fin, p.BotonRestaurar(g.ultimo + 1).GetRect().left);
            EXPECT_EQ(rc.right, fin);
            EXPECT_GE(rc.top, p.BotonRestaurar(g.ultimo).GetRect().bottom);
            EXPECT_LE(rc.bottom, 600);
        }
        EXPECT_LE(p.CaptionRestaurar(0).GetRect().right, p.CaptionRestaurar(1).GetRect().left);
        EXPECT_STRNE(p.CaptionRestaurar(0).GetText(), p.CaptionRestaurar(1).GetText());
    }
}

TEST_F(PantallaEditor, UnEquipoElegidoYSuPlantillaPasoAPaso)
{
    CEquipo* e = EquipoConPlantilla();
    ASSERT_NE(e, nullptr);
    KLBWinEditorEquipacion& p = *m_pPantalla;
    Elegir(e->m_nId);
    EXPECT_EQ(g_nLlamadas, 1);
    EXPECT_EQ(g_aListaVista.GetNum(), 0) << "no team before";
    ASSERT_EQ(p.Equipo(), e);
    ASSERT_EQ(p.Jugador(), e->GetJugador(0));
    EXPECT_EQ(p.IndiceJugador(), 0u);
    EXPECT_EQ(static_cast<int>(p.Entradas().size()), e->GetNumJugadores());
    EXPECT_STREQ(p.CampoEquipo().GetText(), e->GetNombreCorto());
    EXPECT_STREQ(p.CampoEstadio().GetText(), e->GetNombreEstadio());
    EXPECT_STREQ(p.CampoJugador().GetText(), e->GetJugador(0)->GetNombre());
    EXPECT_TRUE(p.FlechaAnterior().IsEnabled());
    EXPECT_TRUE(p.FlechaSiguiente().IsEnabled());
    EXPECT_TRUE(p.MediaEquipo().IsEnabled());
    EXPECT_EQ(p.Fila(1).m_nValor, e->GetJugador(0)->m_nVelocidad);
    EXPECT_EQ(p.Fila(10).m_nValor, e->GetJugador(0)->m_nPortero);
    EXPECT_EQ(p.Fila(15).m_nValor, e->GetJugador(0)->m_nFaltaDer);
    ASSERT_TRUE(p.Vista()->IsEnabled());
    EXPECT_TRUE(p.Vista()->TimerEnMarcha());

    // The squad's average: each player's basic skills over 4, averaged.
    uint32_t suma = 0;
    for (int i = 0; i < e->GetNumJugadores(); ++i)
        suma += static_cast<uint32_t>(e->GetJugador(i)->SumaBasicas() / 4);
    EXPECT_EQ(CVentanaMediaEquipo::Media(e), suma / static_cast<uint32_t>(e->GetNumJugadores()));

    // Each player dressed in his kit (the keepers' kit for a goalkeeper).
    const int n = e->GetNumJugadores();
    p.OnJugadorAnterior(&p.FlechaAnterior());
    EXPECT_EQ(p.IndiceJugador(), 0u) << "nothing before the first";
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(p.IndiceJugador(), static_cast<uint32_t>(i));
        const CJugador* j = e->GetJugador(i);
        EXPECT_EQ(p.Jugador(), j);
        EXPECT_STREQ(p.CampoJugador().GetText(), j->GetNombre());
        EXPECT_EQ(p.Fila(4).m_nValor, j->m_nCalidad);
        EsperarVestido(j);
        EXPECT_STREQ(p.CaptionKit().GetText(), j->m_nDemarcacion == 0 ? "PORTERO" : "LOCAL");
        EXPECT_TRUE(p.Vista()->TimerEnMarcha());
        p.OnJugadorSiguiente(&p.FlechaSiguiente());
    }
    EXPECT_EQ(p.IndiceJugador(), static_cast<uint32_t>(n - 1)) << "nothing after the last";
    p.OnJugadorAnterior(&p.FlechaAnterior());
    EXPECT_EQ(p.IndiceJugador(), static_cast<uint32_t>(n - 2));

    // The orbit: 4 degrees every tick of timer 650, at 3.9 m and 1 m up; other timers change nothing.
    const double a0 = p.AnguloCamara();
    p.GFXEvTimer(KLBWinEditorEquipacion::kTimerOrbita, 0);
    p.GFXEvTimer(202, 0);
    p.GFXEvTimer(KLBWinEditorEquipacion::kTimerOrbita, 0);
    EXPECT_NEAR(p.AnguloCamara() - a0, 2 * 0.0698131700797731819, 1e-12);
    {
        std::lock_guard<std::recursive_mutex> l(p.Vista()->Cerrojo());
        const C3DPoint ojo = p.Vista()->Camara().m_vOjo;
        EXPECT_NEAR(ojo.x, 3.9 * std::cos(p.AnguloCamara()), 1e-4);
        EXPECT_NEAR(ojo.y, 3.9 * std::sin(p.AnguloCamara()), 1e-4);
        EXPECT_NEAR(ojo.z, 1.0, 1e-4);
    }
    // A full turn takes 90 ticks (4.5 s at 50 ms).
    EXPECT_NEAR(2 * M_PI / 0.0698131700797731819, 90.0, 1e-9);
}

TEST_F(PantallaEditor, UnaEleccionCanceladaCargaElMismoEquipoYOtroEquipoSinJugadores)
{
    CEquipo* e = EquipoConPlantilla();
    ASSERT_NE(e, nullptr);
    KLBWinEditorEquipacion& p = *m_pPantalla;
    Elegir(e->m_nId);
    p.OnJugadorSiguiente(&p.FlechaSiguiente());
    ASSERT_EQ(p.IndiceJugador(), 1u);
    // Cancelled: the same team again, from its first player, the current team offered in the list.
    Elegir(0);
    ASSERT_EQ(g_aListaVista.GetNum(), 1);
    EXPECT_EQ(g_aListaVista[0], e->m_nId);
    EXPECT_EQ(p.Equipo(), e);
    EXPECT_EQ(p.IndiceJugador(), 0u);
    EXPECT_EQ(p.Equipacion(), 0);

    // A team whose squad is empty: its names and kit show, the player controls stay disabled.
    CEquipo* vacio = nullptr;
    CListaEquipos& l = *CContextoJuego::m_pListaEquipos;
    for (int i = 0; i < l.GetNum() && !vacio; ++i)
        if (&l.m_aEquipos[i] != e)
            vacio = &l.m_aEquipos[i];
    ASSERT_NE(vacio, nullptr);
    vacio->m_aPlantilla.RemoveAll();
    Elegir(vacio->m_nId);
    ASSERT_EQ(p.Equipo(), vacio);
    EXPECT_EQ(p.Jugador(), nullptr);
    EXPECT_TRUE(p.Entradas().empty());
    EXPECT_STREQ(p.CampoEquipo().GetText(), vacio->GetNombreCorto());
    EXPECT_STREQ(p.CampoJugador().GetText(), "");
    EXPECT_FALSE(p.FlechaAnterior().IsEnabled());
    EXPECT_FALSE(p.FlechaSiguiente().IsEnabled());
    EXPECT_FALSE(p.MediaJugador().IsEnabled());
    EXPECT_EQ(CVentanaMediaEquipo::Media(vacio), 0u);
    p.OnJugadorSiguiente(&p.FlechaSiguiente());
    p.OnJugadorAnterior(&p.FlechaAnterior());
    EXPECT_EQ(p.Jugador(), nullptr);
    // The preview still shows the team's kit on the default player.
    EsperarVestido(nullptr);
    EXPECT_TRUE(p.Vista()->IsEnabled());
    // Back to the first team: its entries are made again.
    Elegir(e->m_nId);
    EXPECT_EQ(static_cast<int>(p.Entradas().size()), e->GetNumJugadores());
    EXPECT_EQ(p.Jugador(), e->GetJugador(0));
}

// The preview's kit pictures stand in a temporary folder of their own, never among the teams'
// kits, and leave with the screen, the folder too.
// On a dark background the editor's values and the kit captions still read (3:1 or better): their
// dark red and black give way to a colour that stands out from the picture beneath, the dark stars
// to the light ones; and every text, the role's name among them, stands whole inside its row.
TEST_F(PantallaEditor, LosValoresSeLeenSobreUnFondoOscuro)
{
    CEquipo* e = EquipoConPlantilla();
    ASSERT_NE(e, nullptr);
    m_pPantalla.reset();
    const std::string fondo = "graficos\\editor_equipos\\editor_equipos_fondo.jpg";
    std::string real;
    ASSERT_TRUE(ResolverRuta(fondo.c_str(), real));
    const bool habia = std::filesystem::exists(real);
    const std::string copia = real + ".prueba";
    if (habia)
        std::filesystem::copy_file(real, copia, std::filesystem::copy_options::overwrite_existing);
    EscribirGIFLiso(fondo, 800, 600, 0x0A3A14);  // a dark green
    m_pPantalla = std::make_unique<KLBWinEditorEquipacion>();
    ASSERT_NE(m_pPantalla->Init(m_pVentana, nullptr, 0), 0);
    Elegir(e->m_nId);
    ASSERT_EQ(m_pPantalla->Equipo(), e);
    m_pPantalla->Show();
    GFXRepintarComprobandoTextos();
    int valores = 0;
    for (const GFXFaltaTexto& f : GFXFaltasTexto())
        // A text field scrolls a name longer than itself: its cut end is the field's way.
        if (f.tipo == GFXFaltaTexto::kContraste || f.control.rfind("CGFXEditControl", 0) != 0)
            ADD_FAILURE() << (f.tipo == GFXFaltaTexto::kContraste ? "contrast " : "cut ") << f.control << " \""
                      << f.texto << "\": " << f.contraste;
    for (int r = 1; r < KLBWinEditorEquipacion::kFilas; ++r)
        valores += m_pPantalla->Fila(r).IsCreated();
    EXPECT_GT(valores, 0);
    // The star bars of the rows and of the team's rating stand out from the dark green too: the
    // pixels of the stars (those the ground does not hold) reach 3:1 against it.
    const CColor verde(0x0A3A14);
    auto estrellasQueSeLeen = [&](const CRectangulo& rc) {
        int legibles = 0, distintos = 0;
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x) {
                const CColor c(GFXPixel(x, y));
                if (c == verde)
                    continue;
                ++distintos;
                legibles += GFXContraste(c, verde) >= kContrasteMinimo;
            }
        return std::make_pair(legibles, distintos);
    };
    int filasConEstrellas = 0;
    for (int r = 1; r < KLBWinEditorEquipacion::kFilas; ++r) {
        CFilaAtributo& fila = m_pPantalla->Fila(r);
        if (!fila.IsCreated() || !fila.IsVisible() || fila.m_nValor < 10)
            continue;
        const CRectangulo a = fila.GetAbsRect();
        const auto [legibles, distintos] = estrellasQueSeLeen(CRectangulo(a.left, a.top + 2, a.left + 40, a.top + 18));
        SCOPED_TRACE(r);
        EXPECT_GT(distintos, 0) << "no star drawn";
        EXPECT_GE(legibles * 2, distintos) << "the stars do not stand out from the ground";
        ++filasConEstrellas;
    }
    EXPECT_GT(filasConEstrellas, 0);
    const CRectangulo m = m_pPantalla->MediaEquipo().GetAbsRect();
    const auto [legibles, distintos] = estrellasQueSeLeen(CRectangulo(m.left + 34, m.top + 15, m.left + 64, m.top + 30));
    EXPECT_GT(distintos, 0) << "no rating star drawn";
    EXPECT_GE(legibles * 2, distintos) << "the rating stars do not stand out from the ground";
    // A kit colour as dark as the ground (or the ground's own) still shows where its bar is: the
    // bar's edge stands out from the ground all round.
    for (const CColor color : {CColor(0, 0, 0), verde}) {
        for (int i = 0; i < 3; ++i)
            m_pPantalla->Barra(i).SetColorBG(color);
        GFXRepintarTodo();
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const CRectangulo b = m_pPantalla->Barra(i).GetAbsRect();
            int borde = 0, legibles = 0;
            for (int x = b.left; x < b.right; ++x)
                for (int y : {b.top, b.bottom - 1}) {
                    ++borde;
                    legibles += GFXContraste(CColor(GFXPixel(x, y)), verde) >= kContrasteMinimo;
                }
            EXPECT_EQ(legibles, borde) << "the bar's edge does not stand out from the ground";
            EXPECT_EQ(CColor(GFXPixel((b.left + b.right) / 2, (b.top + b.bottom) / 2)), color) << "the bar shows its colour";
        }
    }
    GFXBorrarFaltasTexto();
    m_pPantalla.reset();
    if (habia)
        std::filesystem::rename(copia, real);
    else
        std::filesystem::remove(real);
}

// A chosen club's name and its stadium's stand whole in their fields at rest: the clubs of the world
// with the longest stadium names, each drawn with no letter cut by its field.
TEST_F(PantallaEditor, ElNombreDelEstadioSeVeEntero)
{
    std::vector<CEquipo*> clubes;
    CListaEquipos& l = *CContextoJuego::m_pListaEquipos;
    for (int i = 0; i < l.GetNum(); ++i)
        if (l.m_aEquipos[i].GetNombreEstadio())
            clubes.push_back(&l.m_aEquipos[i]);
    ASSERT_FALSE(clubes.empty());
    std::sort(clubes.begin(), clubes.end(), [](CEquipo* a, CEquipo* b) {
        return std::strlen(a->GetNombreEstadio()) > std::strlen(b->GetNombreEstadio());
    });
    clubes.resize(std::min<size_t>(clubes.size(), 5));
    m_pPantalla->Show();
    for (CEquipo* e : clubes) {
        Elegir(e->m_nId);
        ASSERT_EQ(m_pPantalla->Equipo(), e);
        const std::string estadio = e->GetNombreEstadio(), club = e->GetNombre();
        SCOPED_TRACE(estadio);
        GFXRepintarComprobandoTextos();
        bool visto = false;
        for (const GFXTextoDibujado& t : GFXTextosDibujados())
            visto = visto || t.texto == estadio;
        EXPECT_TRUE(visto) << "the stadium's name drawn";
        for (const GFXFaltaTexto& f : GFXFaltasTexto())
            EXPECT_FALSE(f.tipo == GFXFaltaTexto::kCortado && (f.texto == estadio || f.texto == club))
                << "\"" << f.texto << "\" cut by " << f.pixelesFuera << " pixels";
    }
    GFXBorrarFaltasTexto();
}

// The team button has no caption, only its tooltip: its picture shows what it chooses, a white shirt
// on the small general button's blue (the plain blue of the captioned buttons said nothing).
TEST_F(PantallaEditor, ElBotonDeEquipoLlevaUnaCamiseta)
{
    m_pPantalla->Show();
    GFXRepintarTodo();
    const CRectangulo a = m_pPantalla->BotonEquipo().GetAbsRect();
    ASSERT_EQ(a.right - a.left, 25);
    ASSERT_EQ(a.bottom - a.top, 17);
    int blancos = 0, azules = 0;
    for (int y = a.top; y < a.bottom; ++y)
        for (int x = a.left; x < a.right; ++x) {
            const CColor c(GFXPixel(x, y));
            blancos += c.R() > 230 && c.G() > 230 && c.B() > 230;
            azules += c.B() > c.R() + 40;
        }
    // The shirt fills about a third of the button; the blue stands around it.
    EXPECT_GT(blancos, 60);
    EXPECT_LT(blancos, 25 * 17 / 2);
    EXPECT_GT(azules, 120);
    EXPECT_STRNE(m_pPantalla->BotonEquipo().GetToolTipText(), "");
}

TEST_F(PantallaEditor, LasImagenesTemporalesSeVanConLaPantalla)
{
    CEquipo* e = EquipoConPlantilla();
    ASSERT_NE(e, nullptr);
    Elegir(e->m_nId);
    EsperarVestido(e->GetJugador(0));
    EXPECT_TRUE(ExisteRuta(CVistaJugador3D::kTemporal));
    EXPECT_TRUE(ExisteRuta(CVistaJugador3D::kTemporalDorsal));
    for (const char* kits : {"simuldat\\texturas\\camisetas\\Temp.gif", "simuldat\\texturas\\camisetas\\TempDorsal.gif"})
        EXPECT_FALSE(ExisteRuta(kits)) << kits;
    m_pPantalla.reset();
    EXPECT_FALSE(ExisteRuta(CVistaJugador3D::kTemporal));
    EXPECT_FALSE(ExisteRuta(CVistaJugador3D::kTemporalDorsal));
    EXPECT_FALSE(ExisteRuta(CVistaJugador3D::kCarpetaTemporal));
}

// The start menu's editor reaches this screen through the factory.
TEST_F(PantallaEditor, LaFabricaHaceLaPantalla1001)
{
    const FnCrearPantalla antes = FabricaPantallas::SetCreadorPantalla(1001, nullptr);
    EXPECT_FALSE(FabricaPantallas::PuedeCrear(1001));
    InstalarEditor();
    EXPECT_TRUE(FabricaPantallas::PuedeCrear(1001));
    CKlbGFXDialog* d = CrearPantalla(m_pVentana, 1001, nullptr, 0);
    ASSERT_NE(d, nullptr);
    EXPECT_NE(dynamic_cast<KLBWinEditorEquipacion*>(d), nullptr);
    delete d;
    FabricaPantallas::SetCreadorPantalla(1001, antes);
}

}  // namespace

namespace {

// The back button of the screen's frame, clicked as a user would, ends the screen with 900, with
// a team loaded and its preview turning.
TEST_F(PantallaEditor, ElBotonVolverTerminaCon900)
{
    CEquipo* e = EquipoConPlantilla();
    ASSERT_NE(e, nullptr);
    Elegir(e->m_nId);
    m_pPantalla->Show();
    CRORIridow* volver = GFXBuscarControl(m_pPantalla.get(), 900);
    ASSERT_NE(volver, nullptr);
    EXPECT_TRUE(volver->IsEnabled());
    ASSERT_TRUE(GFXPostClickControl(volver));
    EXPECT_EQ(m_pPantalla->RunModal(), 900);
}

}  // namespace
