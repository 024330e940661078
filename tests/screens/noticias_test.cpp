// The newspaper: a division's headlines (today's results, injuries, suspensions and heavy defeats
// held back until the next day), disabled rows for the rest, the article of a clicked headline with
// its links, cleared by a second click, and the picture each kind of news takes (a match's two
// badges left of the body's plate).
#include <string>
#include <vector>

#include "app/textoenlaces.h"
#include "club/noticias.h"
#include "entorno_club.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "screens/club/management/klbwinnoticias.h"
#include "comun/graficos_pantallas.h"
#include "core/ficheroseditor.h"
#include "tools/makeworld/escudosmundo.h"
#include "tools/makeworld/graficosbase.h"
#include "escudo_prueba.h"

namespace {

CDatosEquipoNoticia EquipoNoticiasPrueba(uint32_t id)
{
    CDatosEquipoNoticia d;
    d.m_bExiste = id == 10 || id == 20 || id == 30;
    d.m_bCompeticionActiva = d.m_bExiste;
    d.m_nCompeticion = 1000;
    d.m_nPosicion = 0;
    d.m_nNivel = 0;
    return d;
}
const char* NombreEquipoNoticiasPrueba(uint32_t id, bool enlace)
{
    if (id == 10)
        return enlace ? "<E>Norte|10</>" : "Norte";
    return id == 20 ? (enlace ? "<E>Sur|20</>" : "Sur") : "";
}
const char* NombreEntrenadorNoticiasPrueba(uint32_t) { return "Ramiro"; }
const char* NombreCompeticionNoticiasPrueba(uint32_t) { return "Liga Norte"; }

class Noticias : public PruebaPantallaClub<KLBWinNoticias> {
protected:
    void SetUp() override
    {
        PruebaClub::SetUp();
        CConsultasNoticias c;
        c.m_pEquipo = &EquipoNoticiasPrueba;
        c.m_pNombreEquipo = &NombreEquipoNoticiasPrueba;
        c.m_pNombreEntrenador = &NombreEntrenadorNoticiasPrueba;
        c.m_pNombreCompeticion = &NombreCompeticionNoticiasPrueba;
        m_Noticias.SetConsultas(c);
        m_Noticias.AnadirGrupo(1000, 0);
        m_Noticias.AnadirGrupo(2000, 0);
        CContextoJuego::m_pNoticias = &m_Noticias;
        *CContextoJuego::m_pFechaActual = CNXDate(10, 9, 2000);
        // In the store's order: a draw of two leaders (today), a coach change, a press conference.
        ASSERT_TRUE(m_Noticias.Anadir(1000, 2, 10, 20, 0, 0, 1, 1));
        ASSERT_TRUE(m_Noticias.Anadir(1000, 5, 10, 0, 7, 0, 0, 0));
        ASSERT_TRUE(m_Noticias.Anadir(1000, 14, 10, 0, 0, 0, 0, 0));
        ASSERT_TRUE(GraficosPantallasPrueba());
    }
    void TearDown() override
    {
        m_pPantalla.reset();
        CContextoJuego::m_pNoticias = nullptr;
        PruebaPantallaClub::TearDown();
    }
    // The screen listing the first group's events.
    KLBWinNoticias& Abrir()
    {
        KLBWinNoticias& p = PruebaPantallaClub::Abrir();
        p.Listar(1000, 0);
        return p;
    }
    // The kinds of the events the rows show, then how many rows are disabled.
    std::vector<uint32_t> Tipos(int& desactivadas)
    {
        std::vector<uint32_t> t;
        desactivadas = 0;
        for (int i = 0; i < KLBWinNoticias::kNumFilas; ++i) {
            CBotonNoticia& f = m_pPantalla->Fila(i);
            EXPECT_TRUE(f.IsCreated()) << i;
            EXPECT_EQ(f.GetRect().TopLeft(), CPunto(22, 199 + 19 * i)) << i;
            if (f.Evento())
                t.push_back(f.Evento()->m_nTipo);
            else if (!f.IsEnabled())
                ++desactivadas;
        }
        return t;
    }

    CNoticias m_Noticias;
};

TEST_F(Noticias, TodaysResultWaitsForTheNextDay)
{
    Abrir();
    int desactivadas = 0;
    EXPECT_EQ(Tipos(desactivadas), (std::vector<uint32_t>{5, 14}));
    EXPECT_EQ(desactivadas, 17);
    char titular[CNoticias::kTamTextoNoticia];
    m_Noticias.TextoTitular(titular, sizeof titular, *m_pPantalla->Fila(0).Evento());
    EXPECT_STREQ(m_pPantalla->Fila(0).GetText(), titular);

    *CContextoJuego::m_pFechaActual = CNXDate(11, 9, 2000);
    Abrir();
    EXPECT_EQ(Tipos(desactivadas), (std::vector<uint32_t>{2, 5, 14}));
    EXPECT_EQ(desactivadas, 16);
}

TEST_F(Noticias, AnEmptyDivisionHasNineteenDisabledRows)
{
    KLBWinNoticias& p = Abrir();
    p.Listar(2000, 0);
    int desactivadas = 0;
    EXPECT_TRUE(Tipos(desactivadas).empty());
    EXPECT_EQ(desactivadas, KLBWinNoticias::kNumFilas);
    EXPECT_EQ(p.Articulo().Evento(), nullptr);
    EXPECT_EQ(p.Articulo().GetTextoPlano(), "");
}

TEST_F(Noticias, AClickShowsTheArticleAndASecondClearsIt)
{
    KLBWinNoticias& p = Abrir();
    ASSERT_TRUE(PulsarId(&p, KLBWinNoticias::kIdPrimeraFila));  // the coach change
    ASSERT_NE(p.Articulo().Evento(), nullptr);
    EXPECT_EQ(p.Articulo().Evento()->m_nTipo, 5u);
    EXPECT_TRUE(p.Fila(0).GetCheck());
    // The body's team name is a link: shown without its markup.
    const std::string texto = p.Articulo().GetTextoPlano();
    EXPECT_NE(texto.find("Norte"), std::string::npos) << texto;
    EXPECT_EQ(texto.find("<E>"), std::string::npos) << texto;
    ASSERT_GT(p.Articulo().NumEnlaces(), 0);
    EXPECT_EQ(p.Articulo().GetEnlace(0).id, 10u);
    // Another row takes over; the chosen one clicked again clears the view.
    ASSERT_TRUE(PulsarId(&p, KLBWinNoticias::kIdPrimeraFila + 1));
    EXPECT_EQ(p.Articulo().Evento()->m_nTipo, 14u);
    EXPECT_FALSE(p.Fila(0).GetCheck());
    ASSERT_TRUE(PulsarId(&p, KLBWinNoticias::kIdPrimeraFila + 1));
    EXPECT_EQ(p.Articulo().Evento(), nullptr);
    EXPECT_EQ(p.Articulo().GetTextoPlano(), "");
    EXPECT_FALSE(PulsarId(&p, KLBWinNoticias::kIdPrimeraFila + 2)) << "an empty row is disabled";
}

// Another division chosen in the selector lists its own headlines with none chosen, as the article
// beside them is empty (the row of the same place stayed lit over an empty article).
TEST_F(Noticias, AnotherDivisionsHeadlinesStartWithNoneChosen)
{
    KLBWinNoticias& p = Abrir();
    ASSERT_TRUE(PulsarId(&p, KLBWinNoticias::kIdPrimeraFila + 1));
    ASSERT_TRUE(p.Fila(1).GetCheck());
    for (const int competicion : {2000, 1000}) {
        p.Listar(competicion, 0);
        EXPECT_EQ(p.Articulo().Evento(), nullptr) << competicion;
        for (int i = 0; i < KLBWinNoticias::kNumFilas; ++i)
            EXPECT_FALSE(p.Fila(i).GetCheck()) << "row " << i << " of " << competicion;
    }
    // A click chooses again as on a fresh list.
    ASSERT_TRUE(PulsarId(&p, KLBWinNoticias::kIdPrimeraFila + 1));
    ASSERT_NE(p.Articulo().Evento(), nullptr);
    EXPECT_EQ(p.Articulo().Evento()->m_nTipo, 14u);
}

// An article's body is written in black, its names in dark red: on the screen's own background the
// whole text area lies on a light plate (it was the dark blue ground, the text unreadable).
TEST_F(Noticias, TheArticlesBodyLiesOnALightPlate)
{
    KLBWinNoticias& p = Abrir();
    ASSERT_FALSE(p.Fondo().IsEmpty());
    const CRectangulo articulo = p.Articulo().GetRect();
    // The body's area inside the article, on the background (which starts below the 52-row top bar).
    const CRectangulo area(articulo.left + 60, articulo.top + 60 - 52, articulo.left + 290, articulo.top + 190 - 52);
    int pocas = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            const CColor c(p.Fondo().GetPixel(x, y) & 0xFFFFFF);
            pocas += GFXContraste(c, CColor(0, 0, 0)) < 7.0 || GFXContraste(c, CColor(CTextoEnlaces::kColorEnlace)) < 4.5;
        }
    EXPECT_EQ(pocas, 0) << "pixels of the body's area where its text would not read";
}

// A headline longer than its row and than the article (a German final's names the competition in
// full) stands whole: on its row in a smaller face, shortened with its dots only where even that does
// not hold it, and over the article on lines in its band (both were cut off at their right edges).
TEST_F(Noticias, ALongHeadlineStandsOnItsRowAndWholeOverTheArticle)
{
    CConsultasNoticias c;
    c.m_pEquipo = &EquipoNoticiasPrueba;
    c.m_pNombreEquipo = [](uint32_t id, bool) -> const char* {
        return id == 10 ? "Real Club Deportivo Norte de la Sierra Alta y de la Costa" : "Sur";
    };
    c.m_pNombreEntrenador = &NombreEntrenadorNoticiasPrueba;
    c.m_pNombreCompeticion = &NombreCompeticionNoticiasPrueba;
    m_Noticias.SetConsultas(c);
    KLBWinNoticias& p = Abrir();
    ASSERT_NE(p.Fila(0).Evento(), nullptr);
    char titular[CNoticias::kTamTextoNoticia];
    ASSERT_NE(m_Noticias.TextoTitular(titular, sizeof titular, *p.Fila(0).Evento()), nullptr);
    const CGFXFontInfo* fila = GFXGetFontInfo("helncb10");
    ASSERT_GT(GFXGetFontInfo("helncb12")->TextWidth(titular), CArticuloNoticia::kAnchoTitular) << titular;
    ASSERT_GT(fila->TextWidth(titular), CBotonNoticia::kAnchoTexto) << titular;
    // The row: a prefix of the headline, its dots after it where it is shortened.
    const std::string enFila = p.Fila(0).GetText();
    const bool entero = enFila == titular;
    EXPECT_TRUE(entero || (enFila.size() > 3 && enFila.compare(enFila.size() - 3, 3, "...") == 0 &&
                           std::string(titular).compare(0, enFila.size() - 3, enFila, 0, enFila.size() - 3) == 0))
        << enFila;
    ASSERT_TRUE(PulsarId(&p, KLBWinNoticias::kIdPrimeraFila));
    GFXBorrarFaltasTexto();
    GFXRepintarComprobandoTextos();
    bool visto = false;
    for (const GFXTextoDibujado& t : GFXTextosDibujados())
        visto = visto || (SinSaltos(t.texto) == titular && t.lineas.size() > 1);
    for (const GFXFaltaTexto& f : GFXFaltasTexto())
        ADD_FAILURE() << f.texto << (f.tipo == GFXFaltaTexto::kContraste ? " at contrast " : " cut by ")
                      << (f.tipo == GFXFaltaTexto::kContraste ? f.contraste : f.pixelesFuera);
    GFXBorrarFaltasTexto();
    EXPECT_TRUE(visto) << "the article's headline on lines: " << titular;
}

TEST_F(Noticias, EachKindOfNewsHasItsPicture)
{
    const struct {
        uint32_t tipo;
        int imagen;  // 0 none, 1 a badge, 2 two badges, 3 a photo
    } casos[] = {{0, 1},  {1, 2}, {2, 2},  {3, 3},  {4, 1},  {5, 1},  {6, 3}, {7, 3},
                 {8, 2},  {9, 1}, {10, 3}, {11, 1}, {12, 3}, {13, 2}, {14, 0}};
    for (const auto& c : casos)
        EXPECT_EQ(CArticuloNoticia::TipoImagen(c.tipo), c.imagen) << c.tipo;
    // A press conference: its headline in white and no picture at all.
    KLBWinNoticias& p = Abrir();
    ASSERT_TRUE(PulsarId(&p, KLBWinNoticias::kIdPrimeraFila + 1));
    bool titular = false;
    for (const GFXLlamadaDibujo& l : Dibujar()) {
        if (l.ventana != &p.Articulo())
            continue;
        EXPECT_NE(l.operacion, "DrawBitmap");
        if (l.operacion == "Text" && l.color == CColor(255, 255, 255))
            titular = true;
    }
    EXPECT_TRUE(titular);
}

// A match's two badges stand left of the body's plate, each its own club's, the dash between them
// light on the dark ground: side by side, the second stood over the plate's edge and the dash was
// black on the dark blue.
TEST_F(Noticias, AMatchsTwoBadgesStandLeftOfTheBodysPlate)
{
    const struct {
        uint32_t id;
        SColorMundo primero;
    } clubes[] = {{10, {200, 30, 40}}, {20, {30, 150, 70}}};
    for (const auto& c : clubes) {
        SDisenoEscudo d;
        d.primario = c.primero;
        d.secundario = {250, 250, 250};
        ASSERT_TRUE(GrabarEscudoPrueba("nanoesc", c.id, d, kAnchoEscudoNano, kAltoEscudoNano));
        Equipo(c.id).LiberarEscudos();
    }
    *CContextoJuego::m_pFechaActual = CNXDate(11, 9, 2000);
    KLBWinNoticias& p = Abrir();
    ASSERT_TRUE(PulsarId(&p, KLBWinNoticias::kIdPrimeraFila));
    ASSERT_NE(p.Articulo().Evento(), nullptr);
    ASSERT_EQ(p.Articulo().Evento()->m_nTipo, 2u);
    // The plate's left edge: the first light pixel of the body's middle row (the background starts
    // below the 52-row top bar).
    const CRectangulo articulo = p.Articulo().GetAbsRect();
    int placa = articulo.right;
    for (int x = articulo.left; x < articulo.right && placa == articulo.right; ++x)
        if (GFXContraste(CColor(p.Fondo().GetPixel(x, articulo.top + 100 - 52) & 0xFFFFFF), CColor(0, 0, 0)) >= 7.0)
            placa = x;
    ASSERT_LT(placa, articulo.right);
    std::vector<CRectangulo> escudos, raya;
    for (const GFXLlamadaDibujo& l : Dibujar()) {
        if (l.ventana != &p.Articulo())
            continue;
        if (l.operacion == "DrawBitmap")
            escudos.push_back(l.rc);
        else if (l.operacion == "FillRect")
            raya.push_back(l.rc);
    }
    ASSERT_EQ(escudos.size(), 2u);
    const CGFXSurface& pantalla = GFXPantallaPruebas();
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(clubes[i].id);
        EXPECT_GE(escudos[i].left, articulo.left);
        EXPECT_LE(escudos[i].right, placa) << "left of the plate";
        // Its own club's: the field's first colour at the badge's middle.
        const CColor medio(pantalla.GetPixel((escudos[i].left + escudos[i].right) / 2, (escudos[i].top + escudos[i].bottom) / 2));
        EXPECT_EQ(medio, CColor(clubes[i].primero.r, clubes[i].primero.g, clubes[i].primero.b));
    }
    EXPECT_TRUE(escudos[0].Interseccion(escudos[1]).IsEmpty());
    ASSERT_FALSE(raya.empty());
    EXPECT_GE(GFXContraste(CColor(pantalla.GetPixel(raya.back().left, raya.back().top) & 0xFFFFFF),
                           CColor(p.Fondo().GetPixel(raya.back().left, raya.back().top - 52) & 0xFFFFFF)),
              3.0)
        << "the dash reads on its ground";
}

// A signing's photo stands in the margin left of the body's plate too (it overlapped the plate's
// edge from x 22).
TEST_F(Noticias, ASigningsPhotoStandsLeftOfTheBodysPlate)
{
    char ruta[64];
    RutaMiniFoto(ruta, sizeof ruta, 55);
    EscribirBmp(ruta, 40, 46, 230, 120, 30);
    *CContextoJuego::m_pFechaActual = CNXDate(11, 9, 2000);
    ASSERT_TRUE(m_Noticias.Anadir(1000, 3, 10, 20, 55, 5000000.0f, 0, 0));
    KLBWinNoticias& p = Abrir();
    int fila = -1;
    for (int i = 0; i < KLBWinNoticias::kNumFilas && fila < 0; ++i)
        if (p.Fila(i).Evento() && p.Fila(i).Evento()->m_nTipo == 3)
            fila = i;
    ASSERT_GE(fila, 0) << "the signing is listed";
    ASSERT_TRUE(PulsarId(&p, KLBWinNoticias::kIdPrimeraFila + static_cast<uint32_t>(fila)));
    const CRectangulo articulo = p.Articulo().GetAbsRect();
    int placa = articulo.right;
    for (int x = articulo.left; x < articulo.right && placa == articulo.right; ++x)
        if (GFXContraste(CColor(p.Fondo().GetPixel(x, articulo.top + 100 - 52) & 0xFFFFFF), CColor(0, 0, 0)) >= 7.0)
            placa = x;
    EXPECT_EQ(placa - articulo.left, CArticuloNoticia::kIzquierdaPlaca);
    std::vector<CRectangulo> fotos;
    for (const GFXLlamadaDibujo& l : Dibujar())
        if (l.ventana == &p.Articulo() && l.operacion == "DrawBitmap")
            fotos.push_back(l.rc);
    ASSERT_EQ(fotos.size(), 1u);
    EXPECT_GE(fotos[0].left, articulo.left);
    EXPECT_LE(fotos[0].right, placa);
    EXPECT_EQ(fotos[0].Width(), 40);
}

}  // namespace
