// The group widgets: the table's layout and title (its letter after a change), the rows 14 pixels apart
// and the hovered one in front, the leader's crest at (-4, -8) made once, the human club's colour, a
// table without rows, the rows from a computed table, and the match box with an unplayed match.
#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "competitions/clasificacion.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "core/partido.h"
#include "comun/idioma_restaurado.h"
#include "entorno_pantallas.h"
#include "tinta_plena.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "screens/competitions/widgets/tablagrupos.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp_eu.h"

namespace {

class TablaGrupos : public PruebaPantallas {
protected:
    // The texts a window paints and their colours.
    static std::vector<std::pair<std::string, CColor>> Textos(CRORIridow& w)
    {
        std::vector<std::pair<std::string, CColor>> t;
        for (const GFXLlamadaDibujo& l : PintarLlamadasTexto(w))
            t.emplace_back(l.texto, l.color);
        return t;
    }
    static CDatosFilaGrupo Datos(uint16_t equipo, int16_t puntos, uint16_t pj = 0, uint16_t pg = 0, uint16_t pe = 0,
                                 uint16_t pp = 0, uint16_t gf = 0, uint16_t gc = 0)
    {
        CDatosFilaGrupo d;
        d.equipo = equipo;
        d.puntos = puntos;
        d.jugados = pj;
        d.ganados = pg;
        d.empatados = pe;
        d.perdidos = pp;
        d.golesFavor = gf;
        d.golesContra = gc;
        return d;
    }
    static std::string Grupo(char letra) { return std::string(tx_comp_eu::TEXTO_GRUPO_SIM) + " " + letra; }
};

TEST_F(TablaGrupos, LaTablaSuTituloYSusFilas)
{
    CTablaGrupos t;
    ASSERT_TRUE(t.Crear(&m_Pantalla, 63, 140, 7, 4));
    EXPECT_EQ(t.GetRect(), CRectangulo(63, 140, 303, 223));
    EXPECT_EQ(t.Titulo().GetRect(), CRectangulo(0, 0, 240, 23));
    // Four rows 14 pixels apart, overlapping by 4.
    ASSERT_EQ(t.NumFilas(), 4);
    const int arriba[] = {20, 34, 48, 62};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(t.Fila(i).GetRect(), CRectangulo(1, arriba[i], 239, arriba[i] + 18)) << i;
    // The heads, and the group's letter in the bar; a new number shows at the next painting.
    EXPECT_STREQ(t.Titulo().Cabecera(1).GetText(), tx_MIXED::TX_PJ);
    EXPECT_EQ(t.Titulo().Cabecera(6).GetRect(), CRectangulo(221, 3, 241, 20));
    auto titulo = Textos(t.Titulo());
    ASSERT_EQ(titulo.size(), 1u);
    EXPECT_EQ(titulo[0].first, Grupo('H'));
    t.Titulo().m_nGrupo = 2;
    EXPECT_EQ(Textos(t.Titulo())[0].first, Grupo('C'));
    // Without its table the bar draws no name.
    CTituloGrupo suelto;
    ASSERT_TRUE(suelto.Crear(&m_Pantalla, CRectangulo(0, 0, 240, 23), 1));
    EXPECT_TRUE(Textos(suelto).empty());

    // The hovered row comes in front of its neighbours.
    t.Fila(1).GFXEvMouseIn(CPunto(5, 5), 0);
    EXPECT_EQ(t.GetChild(t.GetChildCount() - 1), &t.Fila(1));

    // Closed, the table can be made again, here without rows.
    t.Close();
    EXPECT_EQ(m_Pantalla.GetChildCount(), 1) << "only the loose bar";
    ASSERT_TRUE(t.Crear(&m_Pantalla, 63, 140, 0, 0));
    EXPECT_EQ(t.NumFilas(), 0);
    t.PonerFila(0, Datos(10, 0));  // no such row: nothing
    t.Close();
}

TEST_F(TablaGrupos, LasFilasYElEscudoDelLider)
{
    EscribirBmp("dbdat\\nanoesc\\eq980010.bmp", 12, 14, 0x3050A0);
    EscribirBmp("dbdat\\nanoesc\\eq980040.bmp", 9, 11, 0xA05030);
    HacerHumano(40);
    CTablaGrupos t;
    ASSERT_TRUE(t.Crear(&m_Pantalla, 63, 140, 0, 4));
    t.PonerFila(0, Datos(10, 7, 3, 2, 1, 0, 5, 2));
    t.PonerFila(1, Datos(40, 4, 3, 1, 1, 1, 3, 3));
    EXPECT_EQ(t.Fila(1).Posicion(), 2);
    // Place, name, points and the six counts; a human-managed club's name in its own colour.
    auto fila = Textos(t.Fila(0));
    std::vector<std::string> textos;
    for (const auto& [texto, color] : fila)
        textos.push_back(texto);
    EXPECT_EQ(textos, (std::vector<std::string>{"1", "Norte", "7", "3", "2", "1", "0", "5", "2"}));
    EXPECT_EQ(fila[1].second, CColor(CFilaGrupo::kColorOtro));
    EXPECT_EQ(Textos(t.Fila(1))[1].second, CColor(CFilaGrupo::kColorHumano));
    // The leader's crest: beside the table, over its corner, the crest's size; set twice, one window.
    ASSERT_TRUE(t.Escudo().IsCreated());
    EXPECT_EQ(t.Escudo().GetParent(), &m_Pantalla);
    EXPECT_EQ(t.Escudo().GetRect(), CRectangulo(59, 132, 71, 146));
    const int hijos = m_Pantalla.GetChildCount();
    t.PonerFila(0, Datos(40, 7));
    EXPECT_EQ(m_Pantalla.GetChildCount(), hijos);
    EXPECT_EQ(t.Escudo().GetRect(), CRectangulo(59, 132, 68, 143));
    // A club without a crest leaves the corner empty.
    t.PonerFila(0, Datos(20, 7));
    EXPECT_FALSE(t.Escudo().IsCreated());
    t.Close();
    EXPECT_EQ(m_Pantalla.GetChildCount(), 0);
}

// Two-figure counts side by side (a run of ten and more matches, goals) keep a gap between their
// figures, so that 5 and 10 goals never read as 510, and none is cut by its column.
TEST_F(TablaGrupos, LasCifrasDeDosDigitosNoSeJuntan)
{
    CTablaGrupos t;
    ASSERT_TRUE(t.Crear(&m_Pantalla, 63, 140, 0, 4));
    t.PonerFila(0, Datos(10, 30, 12, 10, 0, 2, 5, 10));
    t.PonerFila(1, Datos(20, 33, 14, 11, 0, 13, 10, 12));
    GFXBorrarFaltasTexto();
    GFXComprobarTextos(true);
    for (int f = 0; f < 2; ++f)
        t.Fila(f).Invalidate(true);
    GFXProcesarMensajes();
    GFXComprobarTextos(false);
    for (const GFXFaltaTexto& falta : GFXFaltasTexto())
        EXPECT_NE(falta.tipo, GFXFaltaTexto::kCortado) << falta.texto << " is cut";
    // The inks of each row's figures, left to right: at least 5 pixels apart.
    // (A figure drawn again where it stands, by a second paint, counts once.)
    std::map<int, std::vector<std::pair<CRectangulo, std::string>>> filas;
    for (const GFXTextoDibujado& d : GFXTextosDibujados()) {
        if (d.lineas.empty() || d.texto.empty() || !std::isdigit(static_cast<unsigned char>(d.texto[0])))
            continue;
        auto& fila = filas[d.lineas[0].top];
        if (std::none_of(fila.begin(), fila.end(), [&](const auto& c) { return c.first == d.lineas[0]; }))
            fila.push_back({d.lineas[0], d.texto});
    }
    ASSERT_GE(filas.size(), 2u);
    for (auto& [y, cifras] : filas) {
        std::sort(cifras.begin(), cifras.end(),
                  [](const auto& a, const auto& b) { return a.first.left < b.first.left; });
        for (size_t i = 1; i < cifras.size(); ++i)
            EXPECT_GE(cifras[i].first.left - cifras[i - 1].first.right, 5)
                << cifras[i - 1].second << " and " << cifras[i].second << " at y " << y;
    }
    GFXBorrarFaltasTexto();
    t.Close();
}

// A club's name fits its column: whole in a narrower face where the table's face is too wide for it,
// shortened with dots where even the smallest is; never cut through a letter ("Weinerhauser").
TEST_F(TablaGrupos, LosNombresLargosCabenEnSuColumna)
{
    const struct {
        const char* nombre;
        bool entero;
    } casos[] = {{"Weinerhausen", true}, {"Peningborough", true}, {"Norte", true},
                 {"Sociedad Deportiva Weinerhausen del Norte", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        CContextoJuego::m_pListaEquipos->GetEquipo(10)->SetNombreCorto(c.nombre);
        CTablaGrupos t;
        ASSERT_TRUE(t.Crear(&m_Pantalla, 63, 140, 0, 4));
        t.PonerFila(0, Datos(10, 18, 6, 6, 0, 0, 17, 7));
        GFXBorrarFaltasTexto();
        GFXComprobarTextos(true);
        t.Fila(0).Invalidate(true);
        GFXProcesarMensajes();
        GFXComprobarTextos(false);
        for (const GFXFaltaTexto& falta : GFXFaltasTexto())
            EXPECT_NE(falta.tipo, GFXFaltaTexto::kCortado) << falta.texto << " is cut";
        std::string dibujado;
        for (const GFXTextoDibujado& d : GFXTextosDibujados())
            if (!d.texto.empty() && std::isalpha(static_cast<unsigned char>(d.texto[0])))
                dibujado = d.texto;
        if (c.entero) {
            EXPECT_EQ(dibujado, c.nombre);
        } else {
            EXPECT_EQ(dibujado.rfind("Sociedad", 0), 0u) << dibujado;
            EXPECT_EQ(dibujado.substr(dibujado.size() - 3), "...") << dibujado;
        }
        GFXBorrarFaltasTexto();
        t.Close();
    }
}

TEST_F(TablaGrupos, UnaFilaDeUnaTablaCalculada)
{
    // 10 beat 20 2-1 and drew 0-0 with 30; 20 lost to 30 0-3; 10 v 30 again not played (it counts not).
    CPartido p[4] = {PartidoPrueba(10, 20, 2, 1, true), PartidoPrueba(10, 30, 0, 0, true),
                     PartidoPrueba(20, 30, 0, 3, true), PartidoPrueba(30, 10, 5, 0, false)};
    CPartido* registros[4] = {&p[0], &p[1], &p[2], &p[3]};
    const uint16_t equipos[3] = {10, 20, 30}, valores[3] = {};
    CClasificacion tabla(3, 4);
    tabla.SetDatos(equipos, valores, registros);
    const CDatosFilaGrupo d = DatosFilaGrupo(tabla, 10);
    EXPECT_EQ(d.equipo, 10);
    EXPECT_EQ(d.puntos, 4);
    EXPECT_EQ(d.jugados, 2);
    EXPECT_EQ(d.ganados, 1);
    EXPECT_EQ(d.empatados, 1);
    EXPECT_EQ(d.perdidos, 0);
    EXPECT_EQ(d.golesFavor, 2);
    EXPECT_EQ(d.golesContra, 1);
}

// The heads of the seven number columns read on their dark buttons (they were black on dark blue) and
// keep their letters apart in every language ("PE" ran into "PP" in Spanish).
TEST_F(TablaGrupos, LasCabecerasSeLeenYNoSeJuntanEnNingunIdioma)
{
    // The buttons as the sample world draws them: dark blue.
    for (const char* b : {"bot_barr01_off", "bot_barr02_off", "bot_barr03_off"})
        EscribirBmp((std::string("Graficos\\comps\\resultados copa de europa\\liguilla1\\") + b + ".bmp").c_str(), 30, 17,
                    0x1E2850);
    // A head painted as the window system paints it: its face, its colour (black when it has none) and
    // its side.
    auto pintar = [](CGFXStaticControl& c, CGFXSurface& lienzo) {
        lienzo.Create(c.Width(), c.Height(), GFXGetDepth());
        CGFXDrawContext dc(lienzo);
        dc.SetWindow(&c);
        dc.FillRect(c.CliRect(), CColor(0x1E2850));
        dc.SetFont(c.GetFont());
        dc.SetColorFG(c.GetColorFG().EsNinguno() ? CColor(0, 0, 0) : c.GetColorFG());
        dc.SetTextFlags(c.GetStyle() & GFX_WS_TEXTO_IZQUIERDA ? GFX_TXT_IZQUIERDA : 0);
        c.PaintWindow(dc);
    };
    CIdiomaRestaurado idioma(true);
    for (int32_t codigo : {1, 2, 3, 4, 5, 6, 7}) {
        textos::principal::AplicarIdiomaJuego(codigo);
        CTituloGrupo barra;
        ASSERT_TRUE(barra.Crear(&m_Pantalla, CRectangulo(0, 0, 240, 23), 0));
        std::vector<CRectangulo> tintas;
        for (int i = 0; i < CTituloGrupo::kCabeceras; ++i) {
            CGFXStaticControl& c = barra.Cabecera(i);
            const std::string texto = c.GetText();
            GFXBorrarFaltasTexto();
            GFXComprobarTextos(true);
            CGFXSurface con, sin;
            pintar(c, con);
            GFXComprobarTextos(false);
            for (const GFXFaltaTexto& f : GFXFaltasTexto())
                ADD_FAILURE() << "language " << codigo << ", head " << texto << ": "
                              << (f.tipo == GFXFaltaTexto::kCortado ? "cut" : "contrast ") << f.contraste;
            // The columns where the head's letters laid ink: those that differ from the button alone.
            c.SetText("", false);
            pintar(c, sin);
            c.SetText(texto.c_str(), false);
            CRectangulo tinta;
            for (int x = 0; x < con.Width(); ++x)
                for (int y = 0; y < con.Height(); ++y)
                    if (con.GetPixel(x, y) != sin.GetPixel(x, y)) {
                        const int xa = x + c.GetRect().left;
                        tinta = tinta.IsEmpty() ? CRectangulo(xa, 0, xa + 1, 1)
                                                : CRectangulo(std::min(tinta.left, xa), 0, std::max(tinta.right, xa + 1), 1);
                    }
            ASSERT_FALSE(tinta.IsEmpty()) << "language " << codigo << ", head " << texto;
            tintas.push_back(tinta);
        }
        for (size_t i = 1; i < tintas.size(); ++i)
            EXPECT_GE(tintas[i].left - tintas[i - 1].right, 2)
                << "language " << codigo << ": " << barra.Cabecera(static_cast<int>(i) - 1).GetText() << " and "
                << barra.Cabecera(static_cast<int>(i)).GetText();
        barra.Close();
    }
    GFXBorrarFaltasTexto();
}

TEST_F(TablaGrupos, LaCajaDeUnPartido)
{
    EscribirBmp("dbdat\\ridiesc\\eq980010.bmp", 20, 23, 0x3050A0);
    CCajaPartidoGrupo caja;
    CRORIridow nunca;
    EXPECT_FALSE(caja.Crear(&nunca, CPunto(0, 0)));
    ASSERT_TRUE(caja.Crear(&m_Pantalla, CPunto(100, 200)));
    EXPECT_EQ(caja.GetRect(), CRectangulo(100, 200, 243, 246));
    // Each name stands right of its badge (it began under the badge, which hid its first letters) and
    // ends where the goals begin.
    for (int lado = 0; lado < 2; ++lado) {
        EXPECT_GE(caja.Nombre(lado).GetRect().left, caja.Escudo(lado).GetRect().right) << lado;
        EXPECT_LE(caja.Nombre(lado).GetRect().right, caja.Goles(lado).GetRect().left) << lado;
    }
    EXPECT_EQ(caja.Nombre(1).GetRect().top, 24);
    EXPECT_EQ(caja.Goles(0).GetRect(), CRectangulo(109, 4, 136, 23));
    EXPECT_STREQ(caja.Goles(0).GetText(), "") << "nothing before the first match";
    // Unplayed: both names, 0 and 0.
    caja.PonerPartido(PartidoPrueba(10, 20, 0, 0, false));
    EXPECT_STREQ(caja.Nombre(0).GetText(), "Norte");
    EXPECT_STREQ(caja.Nombre(1).GetText(), "Sur");
    EXPECT_STREQ(caja.Goles(0).GetText(), "0");
    EXPECT_STREQ(caja.Goles(1).GetText(), "0");
    EXPECT_NE(caja.Escudo(0).GetImage(0), nullptr);
    EXPECT_EQ(caja.Escudo(1).GetImage(0), nullptr) << "no badge for Sur";
    caja.PonerPartido(PartidoPrueba(20, 30, 4, 1, true));
    EXPECT_STREQ(caja.Nombre(0).GetText(), "Sur");
    EXPECT_STREQ(caja.Goles(0).GetText(), "4");
    EXPECT_STREQ(caja.Goles(1).GetText(), "1");
    EXPECT_EQ(caja.Escudo(0).GetImage(0), nullptr);
    caja.Close();
    EXPECT_FALSE(caja.Escudo(0).IsCreated());
    EXPECT_EQ(m_Pantalla.GetChildCount(), 0);
}

}  // namespace
