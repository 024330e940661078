// The squad screen: the sixteen views over one small club as a table, the scroll bar by the rows of
// a view, the view kept within a run of the navigation loop, and a row's click to the player card.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/enlacewidgets.h"
#include "club/humanoequipoclub.h"
#include "core/cesion.h"
#include "core/listatransferibles.h"
#include "core/ofertajugador.h"
#include "core/opciones.h"
#include "entorno_club.h"
#include "nombre_fila.h"
#include "screens/club/pantallasclub.h"
#include "screens/club/squad/klbwinplantilla.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gfx/contexto.h"
#include "texts/tx_MIXED.h"
#include "comun/graficos_pantallas.h"
#include "comun/idioma_restaurado.h"
#include "comun/pintado_comprobado.h"

namespace {

// A league of 20 clubs where the club stands where the test puts it.
class CLigaPuesto : public CLigaClubPrueba {
public:
    int GetPosicion(uint32_t) override { return m_nPuesto; }
    int GetNumEquipos() override { return 20; }
    int m_nPuesto = 0;
};

class Plantilla : public PruebaClub {
protected:
    void SetUp() override
    {
        PruebaClub::SetUp();
        *CContextoJuego::m_pFechaActual = CNXDate(1, 10, 2001);
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_ENVEJECER, 0);
        KLBWinPlantilla::s_nVista = 0;
    }
    void TearDown() override
    {
        CContextoJuego::m_pListaTransferibles->Vaciar();
        CContextoJuego::m_pListaCedibles->Vaciar();
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_ENVEJECER, 0);
        KLBWinPlantilla::s_nVista = 0;
        PruebaClub::TearDown();
    }
    // A club player with three years left, born in 1980.
    CJugador& Jugador(const char* nombre, uint32_t equipo = kClub)
    {
        CJugador& j = NuevoJugador(equipo, static_cast<int>(Equipo(equipo).m_aPlantilla.GetNum()) + 1, nombre);
        j.m_Contrato.m_nAnos = 3;
        j.m_Contrato.m_nAnosRestantes = 3;
        j.m_Contrato.m_fSueldo = 12000000.0f;
        j.m_FechaNacimiento = CNXDate(1, 1, 1980);
        return j;
    }
    static void Oferta(CJugador& j, uint32_t equipo)
    {
        COfertaJugador o;
        o.m_nEquipo = static_cast<uint16_t>(equipo);
        j.AnadirOfertaJugador(o);
    }
    static void Cesion(CJugador& j, uint32_t equipo)
    {
        j.m_pCesion = new CCesion();
        j.m_pCesion->m_nEquipo = static_cast<uint16_t>(equipo);
        j.m_pCesion->m_nAnos = 2;
    }
    // One player for each view; the players then live in the game's player table.
    void Club11()
    {
        Jugador("Normal");
        CJugador& fuera = Jugador("Fuera", kRival);  // ours, playing for the rival on loan
        fuera.m_Contrato.m_nEquipo = kClub;
        Club().m_aCedidos.Anadir(fuera.m_nId);
        Jugador("Prestado").m_Contrato.m_nEquipo = static_cast<uint16_t>(kRival);
        CContextoJuego::m_pListaTransferibles->Anadir(&Jugador("Vendible"));
        CContextoJuego::m_pListaCedibles->Anadir(&Jugador("Cedible"));
        Oferta(Jugador("Pretendido"), kRival);
        CJugador& renovar = Jugador("Renovable");
        Oferta(renovar, kClub);
        renovar.m_Contrato.m_nAnosRestantes = 1;
        Cesion(Jugador("Marcha"), kRival);
        Jugador("Descenso").m_Contrato.m_nFlags = CContrato::kLibreDescenso;
        CJugador& viejo = Jugador("Viejo");
        viejo.m_FechaNacimiento = CNXDate(1, 1, 1960);
        viejo.m_Contrato.m_nAnosRestantes = 1;
        Jugador("Partidos").m_Contrato.m_nPartidosRenovacion = 20;
        Cesion(Jugador("Renovado"), kClub);
        CJugador& fichado = Jugador("Fichado", kOtro);
        Club().m_aFichados.Anadir(fichado.m_nId);
        for (auto& j : m_aJugadores)
            ASSERT_NE(CContextoJuego::m_pListaJugadores->Insertar(j.release()), nullptr);
    }
    static std::set<std::string> Nombres(const std::vector<CJugador*>& v)
    {
        std::set<std::string> s;
        for (const CJugador* j : v)
            s.insert(j->m_pszNombre);
        return s;
    }
};

TEST_F(Plantilla, EachViewFiltersTheClubsPlayers)
{
    Club11();
    using S = std::set<std::string>;
    const S todos = {"Normal",  "Fuera", "Prestado", "Vendible", "Cedible", "Pretendido", "Renovable",
                     "Marcha",  "Descenso", "Viejo", "Partidos", "Renovado"};
    struct Caso {
        int vista;
        S nombres;
    };
    CLigaPuesto liga;
    liga.m_nPuesto = 5;  // 6th of 20: the relegation clause does not bite
    const Caso casos[] = {
        {0, todos},
        {1, {"Fuera"}},
        {2, {"Prestado"}},
        {3, {"Vendible"}},
        {4, {"Cedible"}},
        {5, {"Pretendido"}},
        {6, {"Renovable"}},
        {7, {"Pretendido", "Renovable"}},
        {8, {"Marcha"}},
        {9, {"Renovable", "Viejo"}},
        {10, {"Fichado"}},
        {11, {"Descenso"}},
        {12, {"Renovado"}},
        {13, {"Viejo"}},
        {14, {"Partidos"}},
        {15, {"Normal", "Fuera", "Vendible", "Cedible", "Pretendido", "Descenso", "Partidos", "Renovado", "Fichado"}},
        {16, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.vista);
        EXPECT_EQ(Nombres(KLBWinPlantilla::JugadoresVista(c.vista, Club(), &liga)), c.nombres);
    }
    // Near the bottom the relegation clause takes him out of next season's squad.
    liga.m_nPuesto = 18;
    EXPECT_EQ(Nombres(KLBWinPlantilla::JugadoresVista(15, Club(), &liga)).count("Descenso"), 0u);
    liga.m_nPuesto = 17;
    EXPECT_EQ(Nombres(KLBWinPlantilla::JugadoresVista(15, Club(), &liga)).count("Descenso"), 1u);
    // Without a competition next season's squad lists nobody.
    EXPECT_TRUE(KLBWinPlantilla::JugadoresVista(15, Club(), nullptr).empty());
    // With players ageing by the option nobody is listed as retiring, nor dropped for it.
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_ENVEJECER, 1);
    EXPECT_TRUE(KLBWinPlantilla::JugadoresVista(13, Club(), &liga).empty());
    EXPECT_EQ(Nombres(KLBWinPlantilla::JugadoresVista(15, Club(), &liga)).count("Viejo"), 0u)
        << "his last year still ends his contract";
}

TEST_F(Plantilla, ScrollBarOnlyAboveTwentyFourRowsAndTheViewIsKeptWithinTheLoop)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    ASSERT_TRUE(GraficosClubPrueba());
    for (int i = 0; i < 26; ++i)
        Jugador(("J" + std::to_string(i)).c_str()).m_Contrato.m_nAnosRestantes = i < 3 ? 1 : 3;
    {
        KLBWinPlantilla p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
        EXPECT_EQ(p.GetVista(), 0);
        EXPECT_TRUE(p.Scroll().IsCreated()) << "26 rows";
        EXPECT_STREQ(p.NombreVistaActual().GetText(), KLBWinPlantilla::NombreVista(0));
        // The headers end where the rows end: their last two columns are the wage and the years that
        // the rows paint from x 373 to 427 and from 427 to 467 (row coordinates).
        CListaMultiColumna& lista = *p.GetLista(0);
        const int n = lista.NumCabecerasAbiertas();
        ASSERT_GE(n, 2);
        const CRectangulo anos = lista.Cabecera(n - 1).GetAbsRect();
        const CRectangulo fila = p.Fila(0).GetAbsRect();
        EXPECT_EQ(anos.right, fila.right) << "the headers end past the rows";
        EXPECT_NEAR(lista.Cabecera(n - 2).GetAbsRect().left, fila.left + 373, 2) << "the wage's header";
        EXPECT_NEAR(anos.left, fila.left + 427, 2) << "the years' header";
        p.Selector().AbrirLista();
        GFXProcesarMensajes();
        ASSERT_TRUE(PulsarId(&p, KLBWinPlantilla::kIdPrimeraVista + 9));  // last contract year: 3 players
        EXPECT_EQ(p.GetVista(), 9);
        // The view's name fits its box, line by line.
        ASSERT_NE(p.NombreVistaActual().GetFont(), nullptr);
        const std::string nombre = p.NombreVistaActual().GetText();
        size_t desde = 0;
        for (;;) {
            const size_t fin = nombre.find('\n', desde);
            const std::string linea = nombre.substr(desde, fin == std::string::npos ? std::string::npos : fin - desde);
            EXPECT_LE(p.NombreVistaActual().GetFont()->TextWidth(linea.c_str()), p.NombreVistaActual().Width()) << linea;
            if (fin == std::string::npos)
                break;
            desde = fin + 1;
        }
        EXPECT_FALSE(p.Scroll().IsCreated());
        EXPECT_EQ(p.NumFilas(0), 3);
        // A row's click: the card of its player, with the first two flags.
        PeticionFichaJugador() = CPeticionFichaJugador();
        p.EndModal(0);
        ASSERT_TRUE(Pulsar(&p.Fila(0)));
        EXPECT_EQ(p.GetModalResult(), 955);
        ASSERT_NE(PeticionFichaJugador().m_pJugador, nullptr);
        EXPECT_LT(PeticionFichaJugador().m_pJugador->GetAnosContrato(), 2);
        EXPECT_EQ(PeticionFichaJugador().m_bOtroClub, 1);
        EXPECT_EQ(PeticionFichaJugador().m_bTraspaso, 1);
        EXPECT_EQ(PeticionFichaJugador().m_bTercero, 0);
        // An empty row asks for nothing.
        p.EndModal(0);
        Pulsar(&p.Fila(5));
        EXPECT_EQ(p.GetModalResult(), 0);
    }
    // Back within the same run: the last view again; a new run starts at the whole squad.
    {
        KLBWinPlantilla p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
        EXPECT_EQ(p.GetVista(), 9);
    }
    ReiniciarMemoriasPantallasClub();
    KLBWinPlantilla p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    EXPECT_EQ(p.GetVista(), 0);
    EXPECT_TRUE(p.Scroll().IsCreated());
}

// A player's name beside the money icon (a club has made him an offer) ends before the icon, in a
// narrower face where it needs one; without the icon it keeps the whole cell, and a long one takes a
// narrower face there too rather than be cut through a letter.
TEST_F(Plantilla, ANameBesideTheMoneyIconEndsBeforeIt)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    ASSERT_TRUE(GraficosClubPrueba());
    for (bool ofertas : {true, false}) {
        SCOPED_TRACE(ofertas ? "with offers" : "without");
        CJugador& j = Jugador("M. Holmheimsson");
        if (ofertas)
            Oferta(j, kRival);
        KLBWinPlantilla p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
        ASSERT_EQ(p.Fila(0).GetJugador(), &j);
        const SNombreFila nombre = NombreDibujadoEnFila(p.Fila(0), CFilaPlantilla::kXNombre);
        ASSERT_FALSE(nombre.texto.empty());
        EXPECT_EQ(nombre.derecha, ofertas ? CFilaPlantilla::kXIconoOfertas - 1 : CFilaPlantilla::kFinNombre);
        EXPECT_FALSE(nombre.cortado) << "'" << nombre.texto << "' cut";
        Club().m_aPlantilla.RemoveAll();
    }
}

// Every view's name stands whole on its choice when the chooser opens, in every language: the
// Catalan "CANVIA D'EQUIP LA TEMPORADA VINENT" and "CLÀUSULA DE RENOVACIÓ PER PARTITS" lost both
// ends in the choices' face; a name too wide for it takes the condensed face of the same size.
TEST_F(Plantilla, EveryViewsChoiceShowsItsWholeNameInEveryLanguage)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    ASSERT_TRUE(GraficosClubPrueba());
    CIdiomaRestaurado idioma(true);
    for (int32_t lengua = 1; lengua <= 7; ++lengua) {
        textos::principal::AplicarIdiomaJuego(lengua);
        SCOPED_TRACE(testing::Message() << "language " << lengua);
        KLBWinPlantilla p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
        p.Selector().AbrirLista();
        GFXProcesarMensajes();
        ASSERT_EQ(p.Selector().GetNumOpciones(), KLBWinPlantilla::kNumVistas);
        for (int v = 0; v < KLBWinPlantilla::kNumVistas; ++v) {
            COpcionBoton& o = *p.Selector().GetOpcion(v);
            ASSERT_TRUE(o.IsCreated());
            CGFXSurface lienzo;
            lienzo.Create(o.Width(), o.Height(), 32);
            CGFXDrawContext dc(lienzo);
            dc.SetWindow(&o);
            dc.SetFont(o.GetFont());
            GFXBorrarFaltasTexto();
            GFXComprobarTextos(true);
            o.PaintWindow(dc);
            GFXComprobarTextos(false);
            for (const GFXFaltaTexto& f : GFXFaltasTexto())
                if (f.tipo == GFXFaltaTexto::kCortado) {
                    ADD_FAILURE() << f.texto << " cut on its choice";
                }
            GFXBorrarFaltasTexto();
        }
    }
}

TEST_F(Plantilla, LongTextsAreBrokenIntoLinesAtTheirSpaces)
{
    CGFXFontInfo f("helncb11");
    const int dos = f.TextWidth("LAST YEAR");
    const struct {
        const char* texto;
        int ancho;
        const char* esperado;
    } casos[] = {
        {"LAST YEAR OF CONTRACT", f.TextWidth("LAST YEAR OF CONTRACT"), "LAST YEAR OF CONTRACT"},
        {"LAST YEAR OF CONTRACT", dos, "LAST YEAR\nOF\nCONTRACT"},
        {"LAST YEAR OF CONTRACT", f.TextWidth("LAST YEAR OF"), "LAST YEAR OF\nCONTRACT"},
        {"LAST YEAR OF CONTRACT", dos - 1, "LAST\nYEAR OF\nCONTRACT"},
        {"TRANSFERABLE", 10, "TRANSFERABLE"},
        {"", 50, ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(KLBWinPlantilla::TextoEnLineas(c.texto, f, c.ancho), c.esperado) << c.texto << " in " << c.ancho;
}

// The legend says which of the rows' footedness icons each word names: left of each word its icon,
// the left foot's print alone, the right foot's alone, then both (a legend of three words on a plain
// strip explained nothing). Each word is drawn whole and right of its icon in every language.
TEST_F(Plantilla, TheFootLegendShowsTheIconEachWordNames)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    CIdiomaRestaurado idioma(true);
    for (int32_t lengua : {1, 3, 4, 5, 6, 7}) {
        textos::principal::AplicarIdiomaJuego(lengua);
        SCOPED_TRACE(testing::Message() << "language " << lengua);
        CLeyenda leyenda;
        ASSERT_NE(leyenda.Crear(&m_Pantalla, CPunto(0, 0)), 0);
        CGFXSurface lienzo;
        ASSERT_TRUE(lienzo.Create(leyenda.Width(), leyenda.Height(), 32));
        const std::vector<GFXTextoDibujado> dibujados = PintarComprobandoTextos(leyenda, lienzo);
        leyenda.Close();
        // A footprint's ink (dark blue) in the icon's left and right halves, the icon's 12 pixels
        // ending 2 before the word's place.
        auto tinta = [&](int x0, int x1) {
            int n = 0;
            for (int y = 0; y < lienzo.Height(); ++y)
                for (int x = x0; x < x1; ++x) {
                    const uint32_t p = lienzo.GetPixel(x, y);
                    const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
                    n += b > r + 35 && b > g + 30 && b < 140;
                }
            return n;
        };
        for (int i = 0; i < 3; ++i) {
            const int icono = CLeyenda::Lugar(i).left - 14;
            const int izquierda = tinta(icono, icono + 6), derecha = tinta(icono + 6, icono + 12);
            EXPECT_EQ(izquierda > 0, i != 1) << "word " << i << ": the left foot's print";
            EXPECT_EQ(derecha > 0, i != 0) << "word " << i << ": the right foot's print";
        }
        int palabras = 0;
        for (const GFXTextoDibujado& t : dibujados) {
            if (t.superficie != &lienzo || t.lineas.empty())
                continue;
            ++palabras;
            bool tras = false;
            for (int i = 0; i < 3; ++i)
                tras = tras || t.lineas.front().left >= CLeyenda::Lugar(i).left - 1;
            EXPECT_TRUE(tras) << t.texto;
        }
        EXPECT_EQ(palabras, 3);
    }
}

// Every language's three words stand in the legend's own face, each in a place as wide as it needs
// right of its icon, in order along the strip and inside it: the fixed places gave "Ambidiestro" too
// little room and the Spanish, Italian and Catalan words took a smaller face than the others.
TEST_F(Plantilla, TheFootLegendKeepsItsFaceInEveryLanguage)
{
    CIdiomaRestaurado idioma(true);
    const CGFXFontInfo* propia = GFXGetFontInfo("helncb12");
    for (int32_t lengua : {1, 3, 4, 5, 6, 7}) {
        textos::principal::AplicarIdiomaJuego(lengua);
        SCOPED_TRACE(testing::Message() << "language " << lengua);
        EXPECT_STREQ(CLeyenda::FuenteQueCabe("helncb12"), "helncb12");
        int antes = 0;
        for (int i = 0; i < 3; ++i) {
            const CRectangulo lugar = CLeyenda::Lugar(i);
            EXPECT_GE(lugar.Width(), propia->TextWidth(tx_MIXED::TX_LEYENDA[i])) << i;
            EXPECT_GE(lugar.left - 14, antes) << "word " << i << "'s icon after the word before";
            EXPECT_LE(lugar.right, CLeyenda::Ancho());
            EXPECT_LE(CLeyenda::Ancho(), 270);
            antes = lugar.left + propia->TextWidth(tx_MIXED::TX_LEYENDA[i]);
        }
    }
}

TEST_F(Plantilla, TheFootLegendsWordsFitTheirPlaces)
{
    for (const char* fuente : {"helncb12", "helncb40", "helneb24"}) {
        SCOPED_TRACE(fuente);
        const CGFXFontInfo* propia = GFXGetFontInfo(fuente);
        bool cabe = true;
        for (int i = 0; i < 3; ++i)
            cabe = cabe && propia->TextWidth(tx_MIXED::TX_LEYENDA[i]) <= CLeyenda::Lugar(i).Width();
        const char* elegida = CLeyenda::FuenteQueCabe(fuente);
        if (cabe) {
            EXPECT_STREQ(elegida, fuente) << "a font in which the words fit is kept";
        }
        const CGFXFontInfo* f = GFXGetFontInfo(elegida);
        for (int i = 0; i < 3; ++i)
            EXPECT_LE(f->TextWidth(tx_MIXED::TX_LEYENDA[i]), CLeyenda::Lugar(i).Width()) << elegida << " " << i;
    }
}

}  // namespace

namespace {

// Each figure of a squad row, and its position's word, stands inside the head it belongs to on each
// of the three tabs and in every language, with the figures' view on: the average, the role's and the
// position's heads were widened for their captions in the heads' face ("MOY", "ROLE", "RÔLE"), and
// the rows' cells moved under them.
TEST_F(Plantilla, EachFigureOfARowStandsUnderItsOwnHead)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    ASSERT_TRUE(GraficosClubPrueba());
    CIdiomaRestaurado idioma(true);
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_VISTA, 1);
    CJugador& j = Jugador("Oyarzabal");
    const uint8_t basicas[4] = {61, 72, 83, 94};
    j.m_nVelocidad = basicas[0], j.m_nResistencia = basicas[1], j.m_nAgresividad = basicas[2], j.m_nCalidad = basicas[3];
    j.m_nForma = 15;
    j.m_nPortero = 16, j.m_nEntrada = 17, j.m_nPase = 18, j.m_nRegate = 19, j.m_nRemate = 21, j.m_nTiro = 23;
    j.m_nPenaltis = 24, j.m_nFaltaIzq = 25, j.m_nFaltaDer = 26, j.m_nCornerIzq = 28, j.m_nCornerDer = 29;
    j.m_nDemarcacion = 3;
    for (int32_t lengua = 1; lengua <= 7; ++lengua) {
        textos::principal::AplicarIdiomaJuego(lengua);
        KLBWinPlantilla p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
        CListaMultiColumna* lista = p.GetLista(0);
        ASSERT_NE(lista, nullptr);
        CFilaPlantilla& fila = p.Fila(0);
        ASSERT_EQ(fila.GetJugador(), &j);
        for (int tipo = 0; tipo <= 2; ++tipo) {
            SCOPED_TRACE(testing::Message() << "language " << lengua << ", tab " << tipo);
            lista->PonerTipo(tipo, true);
            // The figures of the tab's middle block, from the head after the energy's, then the average
            // and, past the role's head, the position.
            std::vector<int> medio;
            if (tipo == 0)
                medio = {j.m_nVelocidad, j.m_nResistencia, j.m_nAgresividad, j.m_nCalidad, j.m_nForma, j.GetMedia()};
            else if (tipo == 1)
                medio = {j.m_nPortero, j.m_nEntrada, j.m_nPase, j.m_nRegate, j.m_nRemate, j.m_nTiro};
            else
                medio = {j.m_nPenaltis, j.m_nFaltaIzq, j.m_nFaltaDer, j.m_nCornerIzq, j.m_nCornerDer};
            std::vector<std::pair<std::string, int>> esperados;  // text, head
            for (size_t k = 0; k < medio.size(); ++k)
                esperados.push_back({std::to_string(medio[k]), 3 + static_cast<int>(k)});
            const int media = 3 + static_cast<int>(medio.size());
            esperados.push_back({std::to_string(j.SumaBasicas() / 4), media});
            esperados.push_back({tx_MIXED::TX_DEMARC1[3], media + 2});
            CGFXSurface lienzo;
            ASSERT_TRUE(lienzo.Create(fila.Width(), fila.Height(), 32));
            const std::vector<GFXTextoDibujado> dibujados = PintarSinSolapes(fila, lienzo);
            const int dx = fila.GetRect().left - lista->GetRect().left;
            for (const auto& [texto, cabecera] : esperados) {
                SCOPED_TRACE(texto);
                const CRectangulo columna = lista->Cabecera(cabecera).GetRect();
                int vistos = 0;
                for (const GFXTextoDibujado& d : dibujados) {
                    if (d.texto != texto || d.lineas.empty())
                        continue;
                    ++vistos;
                    EXPECT_GE(dx + d.lineas.front().left, columna.left) << "under " << lista->Cabecera(cabecera).GetText();
                    EXPECT_LE(dx + d.lineas.front().right, columna.right) << "under " << lista->Cabecera(cabecera).GetText();
                }
                EXPECT_EQ(vistos, 1) << "drawn once";
            }
        }
    }
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_VISTA, 0);
}

}  // namespace
