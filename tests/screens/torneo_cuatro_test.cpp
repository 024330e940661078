// The four-club summer tournaments' page, headless: refused while a semi-final lacks a club; the semi-
// finals with no scores until both are played; the final the page opens on once they are, the third
// place behind it; the arrows of each round; "ERROR" outside the three rounds; the banner's moves;
// a shoot-out's score under each drawn match; the third place's and the final's headings.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "competitions/idscompeticion.h"
#include "competitions/verano/torneoverano.h"
#include "core/contexto.h"
#include "core/partido.h"
#include "comun/idioma_restaurado.h"
#include "comun/partido_prueba.h"
#include "comun/pintado_comprobado.h"
#include "entorno_pagina_copa.h"
#include "fichero_juego.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/win/rutas.h"
#include "screens/competitions/torneocuatro.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_es_t.h"
#include "texts/tx_pantallascompinfo.h"
#include "screens/competitions/cups/cabecerarondas.h"
#include "tools/makeworld/graficoscompeticiones.h"

namespace {

class CTorneoCuatroPrueba : public CTorneoCuatro {
public:
    explicit CTorneoCuatroPrueba(int32_t id) : CTorneoCuatro(*MiembrosVerano::Buscar(id)) {}
    using CTorneoCuatro::m_bPartidos;
    using CTorneoCuatro::m_nCampeon;
    void Poner(int i, uint16_t local, uint16_t visitante, int gl = -1, int gv = -1)
    {
        CPartido& p = Partido(i);
        p = CPartido();
        PonerPartidoEntre(p, local, visitante, gl, gv);
    }
    // Semi-finals 10 - 20 and 30 - 40, played or not; once played the final 10 - 40, third place 20 - 30.
    void Semifinales(bool jugadas)
    {
        Poner(0, 10, 20, jugadas ? 2 : -1, 0);
        Poner(1, 30, 40, jugadas ? 0 : -1, 1);
        Poner(2, jugadas ? 20 : 0, jugadas ? 30 : 0);
        Poner(3, jugadas ? 10 : 0, jugadas ? 40 : 0);
    }
};

class TorneoCuatro : public PruebaPaginaResultados<CVentanaTorneoCuatro> {
protected:
    void Comando(CVentanaTorneoCuatro& p, uint32_t id)
    {
        m_pPrincipal->SetOpenMode(0);
        GFXPostClick(id == CCabeceraRondas::kIdAnterior ? &p.Cabecera().Anterior() : &p.Cabecera().Siguiente());
        GFXProcesarMensajes();
    }
};

TEST_F(TorneoCuatro, SinLosEquiposDeLasSemifinalesNoSeAbre)
{
    CTorneoCuatroPrueba t(IdComp::kTrofeoMorvela);
    t.Poner(0, 10, 20);
    t.Poner(1, 30, 0);
    auto* p = dynamic_cast<CVentanaTorneoCuatro*>(t.CrearPaginaPrincipal(0));
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->PuedeAbrir(&m_Pantalla, &t));
    // Opened all the same: the header alone, with no round named.
    ASSERT_TRUE(p->Abrir(&m_Pantalla, &t, 1, 10));
    EXPECT_STREQ(p->Cabecera().NombreRonda().GetText(), "");
    EXPECT_FALSE(p->Caja(0).IsCreated());
    p->Liberar();
}

// The semi-finals before they are played: clubs without scores, empty finalist cards, both arrows off.
TEST_F(TorneoCuatro, LasSemifinalesSinJugar)
{
    CTorneoCuatroPrueba t(IdComp::kTrofeoValderno);
    t.Semifinales(false);
    t.Poner(0, 10, 20, 1, 0);  // only the first semi-final played: still no scores
    CVentanaTorneoCuatro& p = Abrir(t);
    EXPECT_EQ(p.GetRonda(), 0);
    EXPECT_STREQ(p.Cabecera().Titulo().GetText(), tx_comp_es_t::TEXTO_TVALDERNO);
    EXPECT_STREQ(p.Cabecera().NombreRonda().GetText(), tx_comp::TX_1_2);
    EXPECT_FALSE(Activa(p.Cabecera().Anterior()));
    EXPECT_FALSE(Activa(p.Cabecera().Siguiente()));
    EXPECT_STREQ(p.Caja(0).Titulo().GetText(), tx_comp::TX_SEMIFINAL1);
    EXPECT_STREQ(p.Caja(1).Nombre(1).GetText(), "Oeste");
    EXPECT_STREQ(p.Caja(0).Goles(0).GetText(), "");
    EXPECT_EQ(p.Caja(1).GetRect().left, 252);
    EXPECT_STREQ(p.Ficha(0).Nombre().GetText(), "");
    EXPECT_STREQ(p.Ficha(1).Titulo().GetText(), tx_comp::TX_FINALISTA2);
    EXPECT_EQ(p.Cabecera().GetRect().left, 55) << "every round moves the header";
    // The Valderno's banner stays where the header was made.
    EXPECT_FALSE(p.Cabecera().Config().moverEmblema);
}

// Once the semi-finals are played the page opens on the final; back to the third place and the semi-
// finals, where next stays on; "next" from the third place reaches the final again.
TEST_F(TorneoCuatro, LaFinalYLasFlechasPorRonda)
{
    CTorneoCuatroPrueba t(IdComp::kTrofeoSalineros);
    t.Semifinales(true);
    CVentanaTorneoCuatro& p = Abrir(t);
    ComprobarFinalPorJugar(p, 2);

    Comando(p, CCabeceraRondas::kIdAnterior);
    EXPECT_EQ(p.GetRonda(), 1);
    EXPECT_STREQ(p.Cabecera().NombreRonda().GetText(), tx_comp_es_t::TEXTO_3_4_C);
    EXPECT_FALSE(p.Ganador().IsCreated());
    ASSERT_TRUE(p.TercerPuesto().IsCreated());
    EXPECT_STREQ(p.TercerPuesto().Titulo().GetText(), tx_comp_es_t::TEXTO_3_4);
    EXPECT_STREQ(p.TercerPuesto().Nombre(0).GetText(), "Sur");
    EXPECT_STREQ(p.TercerPuesto().Goles(0).GetText(), "") << "the third place is not played";
    EXPECT_TRUE(Activa(p.Cabecera().Anterior()));
    EXPECT_TRUE(Activa(p.Cabecera().Siguiente())) << "the final stays reachable";

    Comando(p, CCabeceraRondas::kIdAnterior);
    EXPECT_EQ(p.GetRonda(), 0);
    EXPECT_FALSE(p.TercerPuesto().IsCreated());
    EXPECT_STREQ(p.Caja(0).Goles(0).GetText(), "2");
    EXPECT_STREQ(p.Ficha(0).Nombre().GetText(), "Norte");
    EXPECT_STREQ(p.Ficha(1).Nombre().GetText(), "Oeste");
    EXPECT_FALSE(Activa(p.Cabecera().Anterior()));
    EXPECT_TRUE(Activa(p.Cabecera().Siguiente()));
    // The Salineros' banner follows the header: its corner at (45, 91).
    EXPECT_EQ(p.Cabecera().Emblema().GetRect().left, 45);
    EXPECT_EQ(p.Cabecera().Emblema().GetRect().top, 91);

    Comando(p, CCabeceraRondas::kIdSiguiente);
    Comando(p, CCabeceraRondas::kIdSiguiente);
    EXPECT_EQ(p.GetRonda(), 2);
    // Outside the three rounds: "ERROR", both arrows on, the view left as it was.
    p.Cabecera().SetRonda(3);
    EXPECT_STREQ(p.Cabecera().NombreRonda().GetText(), "ERROR");
    EXPECT_TRUE(Activa(p.Cabecera().Anterior()));
    EXPECT_TRUE(Activa(p.Cabecera().Siguiente()));
    EXPECT_TRUE(p.Ganador().IsCreated());
}

// The final played on penalties: the champion named with the penalties suffix; the played third place
// shows its scores, readable on their panel.
TEST_F(TorneoCuatro, LaFinalJugadaYElTercerPuesto)
{
    CTorneoCuatroPrueba t(IdComp::kTrofeoPalma);
    t.Semifinales(true);
    t.Poner(2, 20, 30, 3, 1);
    t.Poner(3, 10, 40, 1, 1);
    t.Partido(3).m_bPenaltis = 1;
    t.Partido(3).m_bPenaltisJugados = 1;
    t.m_nCampeon = 40;
    CVentanaTorneoCuatro& p = Abrir(t);
    EXPECT_STREQ(p.Ganador().Nombre().GetText(), "Oeste");
    const std::string titulo = p.Ganador().Titulo().GetText();
    EXPECT_EQ(titulo.rfind(tx_comp::TX_GANADOR, 0), 0u) << titulo;
    EXPECT_NE(titulo.find(tx_comp::TX_PORPENALTIES), std::string::npos) << titulo;
    Comando(p, CCabeceraRondas::kIdAnterior);
    EXPECT_STREQ(p.TercerPuesto().Goles(0).GetText(), "3");
    EXPECT_STREQ(p.TercerPuesto().Goles(1).GetText(), "1");
    // The panel's names are black and its goals white, each on a background that shows them.
    for (int lado = 0; lado < 2; ++lado) {
        EXPECT_EQ(p.TercerPuesto().Nombre(lado).GetColorFG(), CColor(0, 0, 0));
        EXPECT_NE(p.TercerPuesto().Nombre(lado).GetColorBG(), CColor(0, 0, 0));
        EXPECT_EQ(p.TercerPuesto().Goles(lado).GetColorFG(), CColor(255, 255, 255));
        EXPECT_NE(p.TercerPuesto().Goles(lado).GetColorBG(), CColor(255, 255, 255));
    }
}

// Each of the two last matches is named over its own box, in the caption bar's colours: the third
// place's panel by its caption, the final's box by a heading of its own (the final's view named its
// match only in the header). In every language the heading stands whole between the header and the
// box, and it goes with its view.
TEST_F(TorneoCuatro, ElTercerPuestoYLaFinalLlevanSuTitulo)
{
    CTorneoCuatroPrueba t(IdComp::kTrofeoMorvela);
    t.Semifinales(true);
    CIdiomaRestaurado idioma(true);
    for (int32_t lengua : {1, 3, 4, 5, 6, 7}) {
        textos::principal::AplicarIdiomaJuego(lengua);
        SCOPED_TRACE(testing::Message() << "language " << lengua);
        CVentanaTorneoCuatro& p = Abrir(t);
        ASSERT_EQ(p.GetRonda(), 2);
        CGFXStaticControl& titulo = p.TituloFinal();
        ASSERT_TRUE(titulo.IsCreated());
        EXPECT_STREQ(titulo.GetText(), tx_comp::TX_FINAL);
        EXPECT_EQ(titulo.GetColorBG(), CColor(42, 63, 170));
        EXPECT_EQ(titulo.GetColorFG(), CColor(255, 255, 255));
        const CRectangulo rc = titulo.GetAbsRect(), caja = p.InfoFinal().GetAbsRect();
        EXPECT_GE(rc.top, p.Cabecera().GetAbsRect().bottom) << "under the header";
        EXPECT_LE(rc.bottom, caja.top) << "over the final's box";
        EXPECT_EQ(rc.left, caja.left);
        EXPECT_EQ(rc.Width(), caja.Width());
        CGFXSurface lienzo;
        ASSERT_TRUE(lienzo.Create(titulo.Width(), titulo.Height(), 32));
        const std::vector<GFXTextoDibujado> dibujados = PintarComprobandoTextos(titulo, lienzo);
        ASSERT_EQ(dibujados.size(), 1u);
        ASSERT_FALSE(dibujados[0].lineas.empty());
        EXPECT_GE(dibujados[0].lineas.front().top, 1) << "room above";
        EXPECT_LE(dibujados[0].lineas.front().bottom, titulo.Height() - 1) << "room below";

        Comando(p, CCabeceraRondas::kIdAnterior);
        ASSERT_EQ(p.GetRonda(), 1);
        EXPECT_FALSE(p.TituloFinal().IsCreated()) << "the final's heading goes with its view";
        ASSERT_TRUE(p.TercerPuesto().IsCreated());
        EXPECT_STREQ(p.TercerPuesto().Titulo().GetText(), tx_comp_es_t::TEXTO_3_4);
        EXPECT_EQ(p.TercerPuesto().Titulo().GetColorBG(), CColor(42, 63, 170));
        Comando(p, CCabeceraRondas::kIdSiguiente);
        EXPECT_TRUE(p.TituloFinal().IsCreated());
    }
}

// The last day's caption says the third place for its match, whether the match in play is the
// tournament's own record or a copy of it (an online client's), and the final for the final or no match.
TEST_F(TorneoCuatro, ElUltimoDiaSeDescribePorSuPartido)
{
    CTorneoCuatroPrueba t(IdComp::kTrofeoPalma);
    t.Semifinales(true);
    t.m_bPartidos = true;
    const CPartido copiaTercero = t.Partido(2);
    const CPartido copiaFinal = t.Partido(3);
    const struct {
        const CPartido* actual;
        const char* texto;
        const char* caso;
    } casos[] = {
        {nullptr, tx_comp::TX_FINAL, "no match in play"},
        {&t.Partido(2), tx_comp_es_t::TEXTO_3_4, "the third place's own record"},
        {&copiaTercero, tx_comp_es_t::TEXTO_3_4, "a copy of the third place"},
        {&t.Partido(3), tx_comp::TX_FINAL, "the final's own record"},
        {&copiaFinal, tx_comp::TX_FINAL, "a copy of the final"},
    };
    CPartido* anterior = CContextoJuego::m_pPartidoActual;
    for (const auto& c : casos) {
        CContextoJuego::m_pPartidoActual = const_cast<CPartido*>(c.actual);
        char texto[64] = {};
        ASSERT_NE(t.DescribirFecha(0, t.FechaIndice(2), texto, sizeof texto), nullptr) << c.caso;
        EXPECT_STREQ(texto, c.texto) << c.caso;
    }
    CContextoJuego::m_pPartidoActual = anterior;
}

// Over the sample world's semi-final background (dark, with no cards drawn in it) the finalists'
// cards and the boxes' stadium line read: they were black on the dark purple.
// The texts the semi-finals' and the third place's views write straight onto the sample world's
// backgrounds read there: the finalists' cards, the semi-finals' stadium lines, and the third place's
// stadium heading and name (the heading stood in black on the dark background of the third place).
TEST_F(TorneoCuatro, LasFichasYElEstadioSeLeenSobreElFondo)
{
    ASSERT_TRUE(EscribirGraficosCompeticionesMundo());
    CTorneoCuatroPrueba t(IdComp::kTrofeoMorvela);
    t.Semifinales(true);
    CVentanaTorneoCuatro& p = Abrir(t);
    struct Vista {
        int ronda;
        std::vector<CGFXStaticControl*> textos;
    };
    const Vista vistas[] = {
        {1, {&p.TercerPuesto().CabeceraEstadio(), &p.TercerPuesto().Estadio()}},
        {0,
         {&p.Ficha(0).Titulo(), &p.Ficha(0).Nombre(), &p.Ficha(1).Titulo(), &p.Ficha(1).Nombre(),
          &p.Caja(0).Subtitulo(), &p.Caja(1).Subtitulo()}},
    };
    for (const Vista& v : vistas) {
        SCOPED_TRACE(testing::Message() << "round " << v.ronda);
        Comando(p, CCabeceraRondas::kIdAnterior);
        ASSERT_EQ(p.GetRonda(), v.ronda);
        GFXBorrarFaltasTexto();
        GFXComprobarTextos(true);
        m_Pantalla.Invalidate(true);
        GFXProcesarMensajes();
        GFXComprobarTextos(false);
        int vistos = 0;
        for (CGFXStaticControl* c : v.textos) {
            if (!*c->GetText())
                continue;  // a club of the tests without a stadium
            bool visto = false;
            for (const GFXTextoDibujado& d : GFXTextosDibujados())
                visto = visto || d.texto == c->GetText();
            EXPECT_TRUE(visto) << c->GetText();
            vistos += visto;
            for (const GFXFaltaTexto& f : GFXFaltasTexto())
                EXPECT_NE(f.texto, c->GetText()) << (f.tipo == GFXFaltaTexto::kCortado ? "cut" : "contrast ") << f.contraste;
        }
        EXPECT_GE(vistos, 1);
        GFXBorrarFaltasTexto();
    }
    EXPECT_STREQ(p.Ficha(1).Nombre().GetText(), "Oeste");
    EXPECT_STREQ(p.TercerPuesto().CabeceraEstadio().GetText(), tx_MIXED::TX_ESTADIO);
}

// Drawn matches settled by a shoot-out say so under the score, with the shoot-out's score the winner's
// first: the semi-final's box, the third place's panel and the final's box, each readable over the
// sample world's backgrounds; a semi-final won in its ninety minutes says nothing more.
TEST_F(TorneoCuatro, ElDesempateAPenaltisSeVeBajoElMarcador)
{
    ASSERT_TRUE(EscribirGraficosCompeticionesMundo());
    CTorneoCuatroPrueba t(IdComp::kTrofeoMorvela);
    t.Semifinales(true);
    t.Poner(0, 10, 20, 1, 1);
    Marcador(t.Partido(0), 1, 1, 5, 4);
    t.Poner(2, 20, 30, 2, 2);
    Marcador(t.Partido(2), 2, 2, 3, 4);
    t.Poner(3, 10, 40, 0, 0);
    Marcador(t.Partido(3), 0, 0, 2, 4);
    t.m_nCampeon = 40;
    auto penaltis = [](const char* ganador, int a, int b) {
        char marca[64];
        std::snprintf(marca, sizeof marca, tx_pantallascompinfo::TEXT_FINALPENALTIS, a, b);
        return std::string(ganador) + marca;
    };
    CVentanaTorneoCuatro& p = Abrir(t);
    ASSERT_EQ(p.GetRonda(), 2);
    // The final's box paints its line itself.
    auto dibujado = [&](const std::string& texto) {
        GFXBorrarFaltasTexto();
        GFXComprobarTextos(true);
        m_Pantalla.Invalidate(true);
        GFXProcesarMensajes();
        GFXComprobarTextos(false);
        bool visto = false;
        for (const GFXTextoDibujado& d : GFXTextosDibujados())
            visto = visto || d.texto == texto;
        EXPECT_TRUE(visto) << texto;
        for (const GFXFaltaTexto& f : GFXFaltasTexto())
            EXPECT_NE(f.texto, texto) << (f.tipo == GFXFaltaTexto::kCortado ? "cut" : "contrast ") << f.contraste;
        GFXBorrarFaltasTexto();
    };
    dibujado(penaltis("Oeste", 4, 2));

    Comando(p, CCabeceraRondas::kIdAnterior);
    ASSERT_EQ(p.GetRonda(), 1);
    EXPECT_EQ(std::string(p.TercerPuesto().Desenlace().GetText()), penaltis("Este", 4, 3));
    dibujado(p.TercerPuesto().Desenlace().GetText());

    Comando(p, CCabeceraRondas::kIdAnterior);
    ASSERT_EQ(p.GetRonda(), 0);
    EXPECT_EQ(std::string(p.Caja(0).Desenlace().GetText()), penaltis("Norte", 5, 4));
    EXPECT_STREQ(p.Caja(1).Desenlace().GetText(), "");
    EXPECT_STREQ(p.Ficha(0).Nombre().GetText(), "Norte");
    dibujado(p.Caja(0).Desenlace().GetText());
}

TEST_F(TorneoCuatro, ElMundoGeneradoTieneSusFondos)
{
    ASSERT_TRUE(EscribirGraficosCompeticionesMundo());
    for (const char* r : {"Graficos\\comps\\resultados morvela\\semifinal\\fondo_semifinal2.jpg",
                          "Graficos\\comps\\resultados morvela\\3 y 4\\fondo_3y4.jpg"}) {
        EXPECT_TRUE(HayFicheroJuego(r)) << r;
    }
}

}  // namespace

namespace {

// A long name takes a smaller face that fits its box (the round's name in the header, the stadium of
// the third-place panel); a short one keeps the box's own face, also after a long one.
TEST_F(TorneoCuatro, LosNombresLargosTomanUnaLetraQueCabe)
{
    static const char* s_szTitulo = "COPA";
    static std::string s_sRonda;
    CConfigCabeceraRondas config = {&s_szTitulo, CRectangulo(259, -1, 278, 18), 0, 2, 99, 0, CPunto(65, 116),
                                    CPunto(0, 0), [](int) { return s_sRonda.c_str(); }};
    config.conEmblema = false;
    CCabeceraRondas cabecera(config);
    ASSERT_TRUE(cabecera.Crear(&m_Pantalla, 65, 116, nullptr));
    CPanelTercerPuesto panel;
    ASSERT_TRUE(panel.Crear(&m_Pantalla, 20, 300));
    struct Caso {
        CGFXStaticControl* control;
        const char* cara;
        std::string corto, largo;
    };
    const Caso casos[] = {{&cabecera.NombreRonda(), "helcb11", "FINAL", "QUARTER FINALS 2ND"},
                          {&panel.Estadio(), "helneb11", "NORTE", "MUNICIPAL SPORTS STADIUM"}};
    for (const Caso& c : casos) {
        // The long name is wider than its box in the box's face and fits in the smallest one.
        const int ancho = c.control->Width() - 2 * c.control->GetMargin();
        ASSERT_NE(GFXGetFontInfo(c.cara), nullptr);
        ASSERT_GT(GFXGetFontInfo(c.cara)->TextWidth(c.largo.c_str()), ancho) << c.largo;
        ASSERT_LE(GFXGetFontInfo("helncb8")->TextWidth(c.largo.c_str()), ancho) << c.largo;
        for (const std::string* t : {&c.largo, &c.corto}) {
            if (c.control == &cabecera.NombreRonda()) {
                s_sRonda = *t;
                cabecera.SetRonda(1);
            } else {
                panel.PonerPartido(nullptr, "3RD", t->c_str(), false);
            }
            ASSERT_NE(c.control->GetFont(), nullptr);
            EXPECT_EQ(std::string(c.control->GetText()), *t);
            EXPECT_LE(c.control->GetFont()->TextWidth(t->c_str()), ancho) << *t;
            EXPECT_EQ(c.control->GetFont() == GFXGetFontInfo(c.cara), t == &c.corto) << *t;
        }
    }
    panel.Close();
    cabecera.Close();
}

}  // namespace
