// The transfer portfolio (959) and its player list window driven by clicks on their own controls:
// the hiring offer without a technical secretary, eight rows and the scroll bar from nine entries,
// ADD at a scroll position, a player already followed, a cancelled pick, REMOVE and the notices'
// buttons and order; the list window's scroll bar from twelve players, its pick and its cancel.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/enlacewidgets.h"
#include "app/selectorpaises.h"
#include "comun/graficos_pantallas.h"
#include "comun/idioma_restaurado.h"
#include "club/humanoequipoclub.h"
#include "core/empleados.h"
#include "core/entradacartera.h"
#include "core/listajugadores.h"
#include "entorno_club.h"
#include "graficos_globales_prueba.h"
#include "screens/club/transfers/klbwincartera.h"
#include "screens/club/transfers/ventanalistado.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwincartera.h"

namespace {

class Cartera : public PruebaClubVentana {
protected:
    void SetUp() override
    {
        PruebaClubVentana::SetUp();
        delete Club().m_pOficina;
        Club().m_pOficina = new CHumanoEquipoClub();
        KLBWinCartera::s_pElegirJugador = &Elegir;
        KLBWinCartera::s_pContratar = &Contratar;
        s_nElegido = 0;
        s_nPeticiones = 0;
        PeticionFichaJugador() = CPeticionFichaJugador();
    }
    void TearDown() override
    {
        KLBWinCartera::s_pElegirJugador = nullptr;
        KLBWinCartera::s_pContratar = nullptr;
        CVentanaListado::s_pElegirEquipo = nullptr;
        PeticionFichaJugador() = CPeticionFichaJugador();
        PruebaClubVentana::TearDown();
    }
    static uint32_t Elegir(KLBWinCartera*, CEquipo*)
    {
        ++s_nPeticiones;
        return s_nElegido;
    }
    static int Contratar(KLBWinCartera*, CEquipo* equipo)
    {
        Secretario(*equipo, 4);
        return 1;
    }
    static void Secretario(CEquipo& equipo, int nivel)
    {
        ContratarEmpleado(equipo, KLBWinCartera::kTipoSecretario, nivel, 5, "Ojeador");
    }
    static CLista<CEntradaCartera>& Entradas() { return OficinaClub(Club())->m_aCartera; }
    static inline uint32_t s_nElegido = 0;
    static inline int s_nPeticiones = 0;
};

TEST_F(Cartera, WithoutASecretaryOnlyTheHiringIsOffered)
{
    Rivales(2);
    KLBWinCartera p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    EXPECT_TRUE(p.BotonContratar().IsCreated());
    EXPECT_FALSE(p.Fila(0).IsCreated());
    EXPECT_FALSE(p.Boton(0).IsCreated());
    EXPECT_EQ(p.Secretario().GetSecretario(), nullptr);
    EXPECT_EQ(SinSaltos(p.Texto().GetText()), tx_klbwincartera::TEXTO_NECESITASSECRETARIO);
    // SIGN hires him (level 4: eight entries) and the portfolio appears.
    ASSERT_TRUE(Pulsar(&p.BotonContratar()));
    EXPECT_FALSE(p.BotonContratar().IsCreated());
    EXPECT_NE(p.Secretario().GetSecretario(), nullptr);
    ASSERT_EQ(Entradas().GetNum(), 8);
    for (int i = 0; i < KLBWinCartera::kFilas; ++i) {
        ASSERT_TRUE(p.Boton(i).IsCreated()) << i;
        EXPECT_STREQ(p.Boton(i).GetText(), tx_klbwincartera::TEXTO_ADD);
        EXPECT_FALSE(p.Fila(i).IsEnabled()) << "an empty entry";
    }
}

// The director of football's level under his caption is drawn in the light stars, as the caption
// and the screen's dark blue ask: the dark ones stood nearly black on it.
TEST_F(Cartera, TheDirectorsLevelReadsOnTheDarkGround)
{
    const CGraficosGlobalesPrueba graficos;
    ASSERT_TRUE(graficos.Cargados());
    Secretario(Club(), 4);
    KLBWinCartera p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    ASSERT_NE(p.Secretario().GetSecretario(), nullptr);
    GFXRepintarTodo();
    // The stars' strip: from x 57 of the window, rows 39 to 52.
    const CRectangulo ventana = p.Secretario().GetAbsRect();
    int claros = 0, oscuros = 0;
    for (int y = ventana.top + 39; y < ventana.top + 52; ++y)
        for (int x = ventana.left + 57; x < std::min(ventana.right, ventana.left + 57 + 100); ++x) {
            const uint32_t c = GFXPixel(x, y);
            const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
            claros += r > 150 && g > 150 && b > 150;
            oscuros += r < 70 && g < 70 && b < 70 && std::abs(r - b) < 20;
        }
    EXPECT_GT(claros, 40) << "the level's stars in light";
    EXPECT_LT(oscuros, 10) << "no dark grey stars on the dark blue";
}

// The portfolio's buttons stand within their pictures, so that their captions are centred on what
// the player sees: ADD sat on the lower edge of a picture ten pixels shorter than its box.
TEST_F(Cartera, TheButtonsStandWithinTheirPictures)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    const auto dentro = [](const CGFXButtonControl& b) {
        const CGFXSurface* imagen = b.GetImage(0);
        ASSERT_TRUE(imagen && !imagen->IsEmpty()) << b.GetText();
        EXPECT_LE(b.Width(), imagen->Width()) << b.GetText();
        EXPECT_LE(b.Height(), imagen->Height()) << b.GetText();
    };
    {
        KLBWinCartera p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
        ASSERT_TRUE(p.BotonContratar().IsCreated());
        dentro(p.BotonContratar());
    }
    Secretario(Club(), 4);
    KLBWinCartera p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    for (int i = 0; i < KLBWinCartera::kFilas; ++i) {
        ASSERT_TRUE(p.Boton(i).IsCreated()) << i;
        dentro(p.Boton(i));
    }
}

TEST_F(Cartera, EightRowsAndTheScrollBarFromNine)
{
    struct Caso {
        int entradas, filas;
        bool barra;
    };
    for (const Caso c : {Caso{3, 3, false}, Caso{8, 8, false}, Caso{9, 8, true}, Caso{15, 8, true}}) {
        SCOPED_TRACE(c.entradas);
        Secretario(Club(), 9);
        OficinaClub(Club())->SetTamanoCartera(c.entradas);
        KLBWinCartera p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
        for (int i = 0; i < KLBWinCartera::kFilas; ++i)
            EXPECT_EQ(p.Boton(i).IsCreated(), i < c.filas) << i;
        EXPECT_EQ(p.Scroll().IsCreated(), c.barra);
        if (c.barra) {
            EXPECT_EQ(p.Scroll().GetRange(), c.entradas);
            EXPECT_EQ(p.Scroll().GetPage(), 8);
        }
    }
}

TEST_F(Cartera, AddAtScrollThreeRowTwoFillsEntryFiveAndRemoveEmptiesIt)
{
    const std::vector<CJugador*> r = Rivales(3);
    Secretario(Club(), 6);  // twelve entries: the bar goes down to 4
    KLBWinCartera p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    ASSERT_TRUE(p.Scroll().IsCreated());
    for (int k = 0; k < 3; ++k)
        ASSERT_TRUE(Pulsar(p.Scroll().GetArrowDown()));
    ASSERT_EQ(p.Scroll().GetPos(), 3);
    s_nElegido = r[1]->m_nId;
    ASSERT_TRUE(Pulsar(&p.Boton(2)));
    EXPECT_EQ(s_nPeticiones, 1);
    for (int i = 0; i < Entradas().GetNum(); ++i)
        EXPECT_EQ(Entradas()[i].m_nJugador, i == 5 ? r[1]->m_nId : 0u) << "entry " << i;
    EXPECT_EQ(p.Fila(2).GetJugador(), r[1]);
    EXPECT_TRUE(p.Fila(2).IsEnabled());
    EXPECT_STREQ(p.Boton(2).GetText(), tx_klbwincartera::TEXTO_ELIMINAR);
    EXPECT_EQ(p.Boton(2).GetData(), r[1]->m_nId);
    // The same player again from another row: nothing changes.
    ASSERT_TRUE(Pulsar(&p.Boton(4)));
    int seguidos = 0;
    for (const CEntradaCartera& e : Entradas())
        seguidos += e.m_nJugador != 0;
    EXPECT_EQ(seguidos, 1);
    EXPECT_STREQ(p.Boton(4).GetText(), tx_klbwincartera::TEXTO_ADD);
    // A cancelled pick leaves the row empty.
    s_nElegido = 0;
    ASSERT_TRUE(Pulsar(&p.Boton(3)));
    EXPECT_EQ(Entradas()[6].m_nJugador, 0u);
    EXPECT_STREQ(p.Boton(3).GetText(), tx_klbwincartera::TEXTO_ADD);
    // REMOVE asks for nobody and empties the entry.
    s_nPeticiones = 0;
    ASSERT_TRUE(Pulsar(&p.Boton(2)));
    EXPECT_EQ(s_nPeticiones, 0);
    EXPECT_EQ(Entradas()[5].m_nJugador, 0u);
    EXPECT_EQ(p.Fila(2).GetJugador(), nullptr);
    EXPECT_FALSE(p.Fila(2).IsEnabled());
    EXPECT_STREQ(p.Boton(2).GetText(), tx_klbwincartera::TEXTO_ADD);
}

TEST_F(Cartera, NoticesButtonsOrderAndTheirRemoval)
{
    const std::vector<CJugador*> r = Rivales(3);
    Secretario(Club(), 2);  // four entries
    for (int i = 0; i < 3; ++i) {
        Entradas()[i].Iniciar(r[static_cast<size_t>(i)]);
        Entradas()[i].m_Aviso.m_nTipo = 1103;
    }
    KLBWinCartera p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    ASSERT_EQ(p.Avisos().size(), 3u);
    // Equal priorities: the later entry first.
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(p.Avisos()[static_cast<size_t>(k)].m_pAviso, &Entradas()[2 - k].m_Aviso) << k;
    EXPECT_TRUE(p.Mensaje(2).IsCreated());
    EXPECT_FALSE(p.Mensaje(3).IsCreated());
    EXPECT_EQ(p.MensajeElegido(), 0);
    EXPECT_FALSE(p.Mensaje(0).IsEnabled()) << "the notice shown";
    ASSERT_TRUE(Pulsar(&p.Mensaje(2)));
    EXPECT_EQ(p.MensajeElegido(), 2);
    EXPECT_TRUE(p.Mensaje(0).IsEnabled());
    EXPECT_FALSE(p.Mensaje(2).IsEnabled());
    // Removing every followed player takes every notice button away.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Pulsar(&p.Boton(i)));
    EXPECT_TRUE(p.Avisos().empty());
    EXPECT_FALSE(p.Mensaje(0).IsCreated());
    EXPECT_EQ(SinSaltos(p.Texto().GetText()), tx_klbwincartera::TEXTO_PULSEPARAADD);
}

TEST_F(Cartera, OnlyTheFirstFifteenEntriesGetNoticeButtons)
{
    const std::vector<CJugador*> r = Rivales(1);
    Secretario(Club(), 9);
    Entradas().SetSize(20);
    for (CEntradaCartera& e : Entradas()) {
        e.m_nJugador = r[0]->m_nId;
        e.m_nEtapa = 1;
        e.m_Aviso.m_nTipo = 1103;
    }
    KLBWinCartera p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    EXPECT_EQ(p.Avisos().size(), 15u);
    EXPECT_TRUE(p.Mensaje(14).IsCreated());
}

TEST_F(Cartera, ARowOpensTheCardWithTheContractFlag)
{
    const std::vector<CJugador*> r = Rivales(2);
    Secretario(Club(), 1);  // two entries
    Entradas()[0].Iniciar(r[0]);
    Entradas()[0].m_nEtapa = CEntradaCartera::kObservando;
    Entradas()[1].Iniciar(r[1]);
    Entradas()[1].m_nEtapa = CEntradaCartera::kNegociando;
    struct Caso {
        int fila;
        uint8_t bandera;
    };
    for (const Caso c : {Caso{0, 0}, Caso{1, 1}}) {
        SCOPED_TRACE(c.fila);
        PeticionFichaJugador() = CPeticionFichaJugador();
        KLBWinCartera p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
        EXPECT_EQ(p.Fila(c.fila).Contrato(), c.bandera);
        CGFXGuion g;
        g.Click(&p.Fila(c.fila).Boton());
        EXPECT_EQ(g.EjecutarModal(p), 955);
        EXPECT_EQ(PeticionFichaJugador().m_pJugador, r[static_cast<size_t>(c.fila)]);
        EXPECT_EQ(PeticionFichaJugador().m_bOtroClub, c.bandera);
        EXPECT_EQ(PeticionFichaJugador().m_bTraspaso, c.bandera);
        EXPECT_EQ(PeticionFichaJugador().m_bTercero, 0);
    }
}

// The portfolio's clauses and wages are written one way down the list: a clause that fits whole beside
// one that must be in millions read "688 000 000" over "1 250 M" in French, and each row's wage
// took a way of its own too; and a long caption ("RELEASE CLAUSE 1,250 m", "INGAGGIO 21 mln") ran past
// its box even in millions.
TEST_F(Cartera, TheClausesAndWagesTakeOneWayDownTheList)
{
    CIdiomaRestaurado idioma(true);
    const std::vector<CJugador*> r = Rivales(2);
    Secretario(Club(), 1);  // two entries
    const struct {
        float clausula, sueldo;
    } contratos[] = {{688e6f, 21e6f}, {1250e6f, 80e6f}};
    for (size_t i = 0; i < 2; ++i) {
        Entradas()[i].Iniciar(r[i]);
        Entradas()[i].m_nEtapa = CEntradaCartera::kNegociando;
        r[i]->m_Contrato.m_nFlags |= CContrato::kClausulaFijada;
        r[i]->m_Contrato.m_fClausula = contratos[i].clausula;
        r[i]->m_Contrato.m_fSueldo = contratos[i].sueldo;
    }
    // What follows an amount's last digit: its unit, empty where it is written whole.
    auto unidad = [](const std::string& t) {
        const size_t d = t.find_last_of("0123456789");
        return d == std::string::npos ? std::string("?") : t.substr(d + 1);
    };
    for (int32_t lengua = 1; lengua <= 7; ++lengua) {
        SCOPED_TRACE(testing::Message() << "language " << lengua);
        textos::principal::AplicarIdiomaJuego(lengua);
        KLBWinCartera p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
        const auto dibujo = Dibujar();
        for (const char* titulo : {tx_MIXED::TX_CLAUSULA, tx_MIXED::TX_FICHA}) {
            const std::string cabeza = std::string(titulo) + " ";
            std::vector<std::string> importes;
            for (int fila = 0; fila < 2; ++fila)
                for (const GFXLlamadaDibujo& d : dibujo)
                    if (d.operacion == "Text" && d.ventana == &p.Fila(fila) && d.texto.rfind(cabeza, 0) == 0)
                        importes.push_back(d.texto);
            ASSERT_EQ(importes.size(), 2u) << titulo;
            EXPECT_EQ(unidad(importes[0]), unidad(importes[1])) << importes[0] << " | " << importes[1];
        }
        GFXRepintarComprobandoTextos();
        for (const GFXFaltaTexto& f : GFXFaltasTexto())
            EXPECT_NE(f.tipo, GFXFaltaTexto::kCortado) << f.texto << " is cut";
        GFXBorrarFaltasTexto();
    }
}

// ---- the list window ------------------------------------------------------------------------------

uint32_t g_nEquipoListado = 0;
int g_nBusquedas = 0;
int EquipoListado(CVentanaListado*, const CLista<uint32_t>&)
{
    ++g_nBusquedas;
    return static_cast<int>(g_nEquipoListado);
}

TEST_F(Cartera, TheListWindowScrollsFromTwelvePlayersAndPicksARow)
{
    CVentanaListado::s_pElegirEquipo = &EquipoListado;
    struct Caso {
        int jugadores;
        bool barra;
    };
    for (const Caso c : {Caso{11, false}, Caso{12, true}}) {
        SCOPED_TRACE(c.jugadores);
        Equipo(kRival).m_aPlantilla.RemoveAll();
        Plantilla(kRival, c.jugadores);
        g_nEquipoListado = kRival;
        g_nBusquedas = 0;
        auto v = std::make_unique<CVentanaListado>();
        ASSERT_NE(v->Crear(&m_Pantalla, &Club()), 0);
        EXPECT_EQ(g_nBusquedas, 1) << "the map opens at once";
        EXPECT_EQ(v->GetEquipoMostrado(), &Equipo(kRival));
        EXPECT_EQ(v->Scroll().IsCreated(), c.barra);
        if (c.barra) {
            EXPECT_EQ(v->Scroll().GetRange(), c.jugadores);
        }
        // The same club again changes nothing; a row picks its player.
        ASSERT_TRUE(Pulsar(&v->BotonBuscar()));
        EXPECT_EQ(g_nBusquedas, 2);
        CGFXGuion g;
        g.Click(&v->Fila(1));
        EXPECT_EQ(g.EjecutarModal(*v), CVentanaListado::kResultadoJugador);
        EXPECT_EQ(v->GetJugadorElegido(), EnHueco(2, kRival)->m_nId);
    }
    // No club chosen: no window.
    g_nEquipoListado = 0;
    CVentanaListado v;
    EXPECT_EQ(v.Crear(&m_Pantalla, &Club()), 0);
}

// The world map the list window opens stands whole over the portfolio screen: made inside the window,
// smaller than it, it showed cut to the window's lower part, a corner of Spain without its clubs.
TEST_F(Cartera, TheListWindowsMapStandsWholeOverTheScreen)
{
    CVentanaListado::s_pElegirEquipo = &EquipoListado;
    Plantilla(kRival, 4);
    g_nEquipoListado = kRival;
    Secretario(Club(), 4);
    KLBWinCartera p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    CVentanaListado v;
    ASSERT_NE(v.Crear(&p, &Club()), 0);
    CKlbGFXPopup* dueno = v.DuenoDelMapa();
    EXPECT_EQ(dueno, static_cast<CKlbGFXPopup*>(&p)) << "the screen under the window";
    CSelectorPaises mapa;
    const CLista<uint32_t> excluidos = v.Excluidos();
    ASSERT_NE(mapa.Crear(dueno, &excluidos), 0);
    const CRectangulo m = mapa.GetAbsRect(), d = dueno->GetAbsRect();
    EXPECT_GE(m.Width(), 600) << "the map is wider than the list window";
    EXPECT_TRUE(m.left >= d.left && m.top >= d.top && m.right <= d.right && m.bottom <= d.bottom)
        << "the map " << m.left << "," << m.top << " - " << m.right << "," << m.bottom << " within its owner "
        << d.left << "," << d.top << " - " << d.right << "," << d.bottom;
    // Alone, the window makes the map in itself.
    CVentanaListado sola;
    ASSERT_NE(sola.Crear(&m_Pantalla, &Club()), 0);
    EXPECT_EQ(sola.DuenoDelMapa(), static_cast<CKlbGFXPopup*>(&sola));
}

TEST_F(Cartera, TheListWindowsCancelPicksNobody)
{
    CVentanaListado::s_pElegirEquipo = &EquipoListado;
    Plantilla(kRival, 4);
    g_nEquipoListado = kRival;
    CVentanaListado v;
    ASSERT_NE(v.Crear(&m_Pantalla, &Club()), 0);
    CGFXGuion g;
    g.Click(&v.BotonCancelar());
    EXPECT_EQ(g.EjecutarModal(v), 0);
    EXPECT_EQ(v.GetJugadorElegido(), 0u);
}

}  // namespace
