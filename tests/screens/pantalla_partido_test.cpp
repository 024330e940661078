// The match information screen (942), headless: when it is made, each side's goals (own goals under
// the side they count for, shoot-out kicks left out), the cards of a second booking and of a straight
// sending-off, the scroll bar of a long column, the buttons by state and club, the match facts, the
// shoot-out winner, the clubs' long names kept apart, and the commands that end it or run the
// end-of-matchday results nested.
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/fabricapantallas.h"
#include "core/equipo.h"
#include "core/formato.h"
#include "core/jugador.h"
#include "core/listajugadores.h"
#include "core/opciones.h"
#include "comun/graficos_pantallas.h"
#include "comun/idioma_restaurado.h"
#include "entorno_pantalla_en_juego.h"
#include "entorno_pantallas.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/lienzo/gfx/sistema.h"
#include "screens/competitions/info/pantallafinaljornada.h"
#include "screens/competitions/info/pantallapartido.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_pantallafinaljornada.h"
#include "texts/tx_pantallapartido.h"

namespace {

CEventoPartido Gol(uint16_t jugador, uint16_t equipo, uint8_t minuto, bool propia = false,
                   int32_t tipo = CEventoPartido::kPrimeraParte)
{
    CEventoPartido e;
    e.m_nGoleador = jugador;
    e.m_nEquipo = equipo;
    e.m_nTipo = tipo;
    e.m_nMinuto = minuto;
    e.m_bPropia = propia ? 1 : 0;
    return e;
}

CIncidenciaPartido Tarjeta(uint16_t jugador, uint16_t equipo, uint8_t minuto)
{
    CIncidenciaPartido i;
    i.m_nTipo = CIncidenciaPartido::kTarjeta;
    i.m_nJugador = jugador;
    i.m_nEquipo = equipo;
    i.m_nMinuto = minuto;
    return i;
}

class PantallaPartido : public PruebaPantallaEnJuego<CPantallaPartido> {
protected:
    void SetUp() override
    {
        PruebaPantallaEnJuego::SetUp();
        NombresCortos();
        for (uint16_t id = 1; id <= 30; ++id) {
            auto* j = new CJugador();
            j->m_nId = id;
            j->m_nEquipo = id <= 15 ? 10 : 20;
            const std::string n = "Jugador" + std::to_string(id);
            j->AsignarNombres(n.c_str(), n.c_str());
            ASSERT_NE(CContextoJuego::m_pListaJugadores->Insertar(j), nullptr);
        }
        m_Partido = PartidoPrueba(10, 20, 0, 0, true);
        CContextoJuego::m_pPartidoActual = &m_Partido;
    }
    void TearDown() override
    {
        FabricaPantallas::SetCreadorPantalla(CPantallaFinalJornada::kIdPantalla, nullptr);
        PruebaPantallaEnJuego::TearDown();
    }
    void Eventos(const std::vector<CEventoPartido>& v)
    {
        ASSERT_TRUE(m_Partido.SetEventos(v.data(), static_cast<int>(v.size())));
    }
    // A 1-1 draw decided by a shoot-out of `local` to `visitante`, player 3 the man of the match.
    void TandaJugada(uint8_t local, uint8_t visitante)
    {
        m_Partido.m_nMejorJugador = 3;
        m_Partido.m_nGolesLocal = m_Partido.m_nGolesVisitante = 1;
        m_Partido.m_bPenaltis = 1;
        m_Partido.m_bPenaltisJugados = 1;
        m_Partido.m_nPenaltisLocal = local;
        m_Partido.m_nPenaltisVisitante = visitante;
    }
    // Nine goals and four cards for each side: every column longer than its windows, with a bar.
    void ColumnasLargas()
    {
        std::vector<CEventoPartido> goles;
        for (uint8_t i = 0; i < 9; ++i) {
            goles.push_back(Gol(static_cast<uint16_t>(1 + i), 10, static_cast<uint8_t>(10 + i)));
            goles.push_back(Gol(static_cast<uint16_t>(16 + i), 20, static_cast<uint8_t>(40 + i)));
        }
        Eventos(goles);
        for (uint16_t k = 0; k < 4; ++k) {
            *m_Partido.m_aIncidencias.Add() = Tarjeta(static_cast<uint16_t>(1 + k), 10, static_cast<uint8_t>(20 + k));
            *m_Partido.m_aIncidencias.Add() = Tarjeta(static_cast<uint16_t>(16 + k), 20, static_cast<uint8_t>(50 + k));
        }
    }
    // The ink of a button's caption as its glyphs laid it, the button painted alone in its face and
    // text flags as the screen's painting gives them; a failure for a caption drawn cut.
    static CRectangulo TintaDelRotulo(CBotonImagen& b)
    {
        CGFXSurface lienzo;
        EXPECT_TRUE(lienzo.Create(b.Width(), b.Height(), 32));
        CGFXDrawContext dc(lienzo);
        dc.SetFont(b.GetFont());
        int flags = 0;
        if (b.GetStyle() & GFX_WS_TEXTO_IZQUIERDA)
            flags |= GFX_TXT_IZQUIERDA;
        else if (b.GetStyle() & GFX_WS_TEXTO_DERECHA)
            flags |= GFX_TXT_DERECHA;
        if (b.GetStyle() & GFX_WS_TEXTO_ARRIBA)
            flags |= GFX_TXT_ARRIBA;
        else if (b.GetStyle() & GFX_WS_TEXTO_ABAJO)
            flags |= GFX_TXT_ABAJO;
        dc.SetTextFlags(flags);
        GFXBorrarFaltasTexto();
        GFXComprobarTextos(true);
        b.PaintWindow(dc);
        GFXComprobarTextos(false);
        const std::vector<GFXTextoDibujado> dibujados = GFXTextosDibujados();
        for (const GFXFaltaTexto& f : GFXFaltasTexto())
            if (f.tipo == GFXFaltaTexto::kCortado)
                ADD_FAILURE() << "cut: " << f.pixelesFuera << " pixels outside its rectangle";
        GFXBorrarFaltasTexto();
        if (dibujados.size() != 1u || dibujados[0].lineas.empty()) {
            ADD_FAILURE() << dibujados.size() << " texts drawn on the button";
            return {};
        }
        CRectangulo tinta = dibujados[0].lineas.front();
        for (const CRectangulo& l : dibujados[0].lineas)
            tinta = CRectangulo(std::min(tinta.left, l.left), std::min(tinta.top, l.top),
                                std::max(tinta.right, l.right), std::max(tinta.bottom, l.bottom));
        return tinta;
    }
    // What a column's windows hold: "player/minute/kind" per window, "-" for an empty one.
    static std::vector<std::string> Columna(CPantallaPartido& p, int columna, int filas)
    {
        std::vector<std::string> v;
        for (int r = 0; r < filas; ++r) {
            const CLineaSuceso& l = p.Linea(columna, r);
            v.push_back(l.GetTipo() == CLineaSuceso::kVacia
                            ? "-"
                            : std::to_string(l.GetJugador()) + "/" + std::to_string(l.GetMinuto()) + "/" +
                                  std::to_string(l.GetTipo()) + (l.GetPropia() ? "pp" : ""));
        }
        return v;
    }
};

TEST_F(PantallaPartido, SoloConUnPartidoDeDosClubes)
{
    EXPECT_NE(Abrir(6), nullptr);
    m_Partido.m_nVisitante = 0;
    EXPECT_EQ(Abrir(6), nullptr);
    m_Partido.m_nVisitante = 20;
    m_Partido.m_nLocal = 0;
    EXPECT_EQ(Abrir(6), nullptr);
    CContextoJuego::m_pPartidoActual = nullptr;
    EXPECT_EQ(Abrir(6), nullptr);
}

TEST_F(PantallaPartido, LosGolesVanAlLadoQueLosCuentaYSinLosPenaltis)
{
    // Home player 3 at 50', away player 18 scoring into his own net at 12', a shoot-out kick, home
    // player 4 into his own net at 80', away player 16 at 5'.
    Eventos({Gol(3, 10, 50), Gol(18, 20, 12, true), Gol(5, 10, 0, false, CEventoPartido::kPenalti),
             Gol(4, 10, 80, true), Gol(16, 20, 5, false, CEventoPartido::kSegundaParte)});
    CPantallaPartido* p = Abrir(6);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Columna(*p, CPantallaPartido::kGolesLocal, 3), (std::vector<std::string>{"18/12/1pp", "3/50/1", "-"}));
    EXPECT_EQ(Columna(*p, CPantallaPartido::kGolesVisitante, 3),
              (std::vector<std::string>{"16/5/1", "4/80/1pp", "-"}));
    EXPECT_FALSE(p->TieneBarra(CPantallaPartido::kGolesLocal));
    // The own goal's line carries the mark after the name.
    const auto textos = TextosDe(p->Linea(CPantallaPartido::kGolesLocal, 0));
    ComprobarTextoEn(textos, CRectangulo(60, 4, 225 - 24, 18), std::string("Jugador18") + tx_pantallapartido::TEXT_PROPIAPUERTA);
    ASSERT_NE(TextoEn(textos, CRectangulo(25, 4, 60, 18)), nullptr);
    EXPECT_EQ(TextoEn(textos, CRectangulo(25, 4, 60, 18))->texto, "12'");
}

TEST_F(PantallaPartido, TarjetasSegundaAmonestacionYExpulsionDirecta)
{
    // Home: player 2 booked at 10' and again at 70' (his booking's row, then one row of the second
    // yellow that sends him off: no red row beside it at the same minute), player 7 sent off straight
    // at 30' (one red row: two cards in one minute), player 9 booked at 40'. A card of another club is
    // ignored.
    CIncidenciaPartido lesion = Tarjeta(20, 20, 15);
    lesion.m_nTipo = CIncidenciaPartido::kLesion;
    for (const CIncidenciaPartido& i : {Tarjeta(2, 10, 10), Tarjeta(7, 10, 30), Tarjeta(7, 10, 30), Tarjeta(2, 10, 70),
                                        Tarjeta(9, 10, 40), Tarjeta(25, 30, 20), lesion})
        *m_Partido.m_aIncidencias.Add() = i;
    CPantallaPartido* p = Abrir(2);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->NumTarjetas(true), 4u);
    EXPECT_EQ(p->NumTarjetas(false), 0u) << "an injury is no card";
    ASSERT_TRUE(p->TieneBarra(CPantallaPartido::kTarjetasLocal));
    EXPECT_EQ(p->Barra(CPantallaPartido::kTarjetasLocal).GetRange(), 4);
    EXPECT_EQ(Columna(*p, CPantallaPartido::kTarjetasLocal, 3),
              (std::vector<std::string>{"2/10/2", "7/30/4", "9/40/2"}));
    CScrollBarKlb& barra = p->Barra(CPantallaPartido::kTarjetasLocal);
    barra.SetPos(1);
    p->Notify(GFX_EV_SCROLL_POSICION, &barra);
    EXPECT_EQ(Columna(*p, CPantallaPartido::kTarjetasLocal, 3),
              (std::vector<std::string>{"7/30/4", "9/40/2", "2/70/3"}));
    EXPECT_EQ(Columna(*p, CPantallaPartido::kTarjetasVisitante, 3), (std::vector<std::string>{"-", "-", "-"}));
}

TEST_F(PantallaPartido, NueveGolesDanBarraYSeDesplazan)
{
    std::vector<CEventoPartido> goles;
    for (uint8_t i = 0; i < 9; ++i)
        goles.push_back(Gol(static_cast<uint16_t>(1 + i), 10, static_cast<uint8_t>(90 - 10 * i)));
    Eventos(goles);
    CPantallaPartido* p = Abrir(6);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->TieneBarra(CPantallaPartido::kGolesLocal));
    EXPECT_FALSE(p->TieneBarra(CPantallaPartido::kGolesVisitante));
    CScrollBarKlb& barra = p->Barra(CPantallaPartido::kGolesLocal);
    EXPECT_EQ(barra.GetRange(), 9);
    EXPECT_EQ(Columna(*p, CPantallaPartido::kGolesLocal, 8).front(), "9/10/1") << "earliest first";
    barra.SetPos(1);
    p->Notify(GFX_EV_SCROLL_LINEA_ABAJO, &barra);
    const auto v = Columna(*p, CPantallaPartido::kGolesLocal, 8);
    EXPECT_EQ(v.front(), "8/20/1");
    EXPECT_EQ(v.back(), "1/90/1");
}

// A long column's bar stands just right of that column's lines, so that each side's bar reads as its
// own: none stands in the gap between the home and the away columns.
TEST_F(PantallaPartido, CadaBarraALaDerechaDeSuColumna)
{
    ColumnasLargas();
    CPantallaPartido* p = Abrir(6);
    ASSERT_NE(p, nullptr);
    const int centro = (p->Linea(CPantallaPartido::kGolesLocal, 0).GetAbsRect().right +
                        p->Linea(CPantallaPartido::kGolesVisitante, 0).GetAbsRect().left) / 2;
    for (int c = 0; c < CPantallaPartido::kColumnas; ++c) {
        SCOPED_TRACE(c);
        ASSERT_TRUE(p->TieneBarra(c));
        const CRectangulo barra = p->Barra(c).GetAbsRect();
        const CRectangulo linea = p->Linea(c, 0).GetAbsRect();
        EXPECT_GE(barra.left, linea.right) << "the bar over its lines";
        EXPECT_LE(barra.left - linea.right, 20) << "the bar away from its lines";
        const bool local = c == CPantallaPartido::kGolesLocal || c == CPantallaPartido::kTarjetasLocal;
        EXPECT_EQ(barra.left < centro, local) << "the bar on the other side's half";
    }
}

// With the sample world's pictures each bar is as wide as its arrows' pictures, its right edge where
// the layout puts it: a bar a pixel wider showed its dark ground beside the arrows and the thumb.
TEST_F(PantallaPartido, CadaBarraTanAnchaComoSusFlechas)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    ColumnasLargas();
    CPantallaPartido* p = Abrir(6);
    ASSERT_NE(p, nullptr);
    const int derechas[CPantallaPartido::kColumnas] = {303, 295, 600, 610};
    for (int c = 0; c < CPantallaPartido::kColumnas; ++c) {
        SCOPED_TRACE(c);
        ASSERT_TRUE(p->TieneBarra(c));
        CGFXScrollBarControl& barra = p->Barra(c);
        const CGFXSurface* flecha = barra.GetArrowUp()->GetImage(0);
        ASSERT_TRUE(flecha && !flecha->IsEmpty());
        EXPECT_EQ(barra.Width(), flecha->Width());
        EXPECT_EQ(barra.GetArrowDown()->Width(), flecha->Width());
        EXPECT_EQ(barra.GetThumbRect().Width(), flecha->Width());
        EXPECT_EQ(barra.GetRect().right, derechas[c]);
    }
}

TEST_F(PantallaPartido, BotonesPorEstadoYClub)
{
    struct Caso {
        int estado;
        bool localHumano, visitanteHumano;
        std::vector<uint32_t> botones;
    };
    const Caso casos[] = {
        {1, true, false, {1, 2, 3, 6}},       {4, false, true, {3, 4, 5, 6}},
        {7, true, true, {1, 2, 3, 4, 5, 6}},  {5, true, true, {3, 6}},
        {6, true, true, {3, 6}},              {8, true, false, {3, 6}},
        {2, false, false, {3, 6}},
    };
    for (const Caso& c : casos) {
        for (CEquipo& e : CContextoJuego::m_pListaEquipos->m_aEquipos) {
            delete e.m_pOficina;
            e.m_pOficina = nullptr;
        }
        if (c.localHumano)
            HacerHumano(10);
        if (c.visitanteHumano)
            HacerHumano(20);
        CPantallaPartido* p = Abrir(c.estado);
        ASSERT_NE(p, nullptr);
        std::vector<uint32_t> hay;
        for (uint32_t id = 1; id <= 6; ++id)
            if (GFXBuscarControl(p, id))
                hay.push_back(id);
        EXPECT_EQ(hay, c.botones) << "state " << c.estado;
    }
}

// Every button's caption stands whole inside its picture, centred on it with a margin above and
// below, in every language: ESTADÍSTIQUES (Catalan) sat on its button's lower edge. Each button is
// painted and its caption's ink, as its glyphs laid it, measured against the button.
TEST_F(PantallaPartido, CadaBotonLlevaSuTextoCentradoConMargen)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_LIGAS_EXTRANJERAS, 1);
    HacerHumano(10);
    HacerHumano(20);
    CIdiomaRestaurado idioma(true);
    for (int32_t lengua : {1, 3, 4, 5, 6, 7}) {
        textos::principal::AplicarIdiomaJuego(lengua);
        SCOPED_TRACE(testing::Message() << "language " << lengua);
        CPantallaPartido* p = Abrir(7);
        ASSERT_NE(p, nullptr);
        std::vector<CBotonImagen*> botones;
        for (int i = 0; i < 6; ++i)
            if (p->Boton(i).IsCreated())
                botones.push_back(&p->Boton(i));
        ASSERT_EQ(botones.size(), 6u);
        if (p->BotonResultados().IsCreated())
            botones.push_back(&p->BotonResultados());
        for (CBotonImagen* b : botones) {
            SCOPED_TRACE(b->GetText());
            const CGFXSurface* imagen = b->GetImage(0);
            ASSERT_TRUE(imagen && !imagen->IsEmpty());
            const CRectangulo tinta = TintaDelRotulo(*b);
            ASSERT_FALSE(tinta.IsEmpty());
            const int alto = std::min(b->Height(), imagen->Height());
            const int ancho = std::min(b->Width(), imagen->Width());
            // A margin at both ends of the plate (the club buttons': six pixels less the ink's own
            // side bearing).
            const int margen = b == &p->BotonResultados() ? 3 : 5;
            EXPECT_GE(tinta.left, margen);
            EXPECT_LE(tinta.right, ancho - margen);
            EXPECT_GE(tinta.top, 3) << "room above";
            EXPECT_LE(tinta.bottom, alto - 3) << "room below";
            // Centred: the room above and below differ by no more than an accent's height.
            EXPECT_LE(std::abs(tinta.top - (alto - tinta.bottom)), 4) << tinta.top << " above, "
                                                                       << alto - tinta.bottom << " below";
        }
    }
}

// The two statistics buttons read apart: each names its club over the caption, whole where it fits
// the plate (in a narrower face where it must), else its start with dots, and the two lines' ink
// keeps the plate's margins in every language (an accent above, a Q's tail below), with the clubs'
// names short or long. Every language draws them in the face the Spanish ones take: the French and
// Catalan captions, whose Q has a tail, fell to the smallest face on a plate shorter than the button.
TEST_F(PantallaPartido, CadaBotonDeEstadisticasNombraSuClub)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    CEquipo* local = ClubPorId(10);
    CEquipo* visitante = ClubPorId(20);
    ASSERT_NE(local, nullptr);
    ASSERT_NE(visitante, nullptr);
    struct Caso {
        const char* local;
        const char* visitante;
        bool enteros;  // both names whole on their buttons
    };
    const Caso casos[] = {
        {"Sur", "Norte", true},
        {"R. Laarmarca", "Dep. Oramarca", true},
        {"Real Sociedad Deportiva Laarmarca", "Club Atletico Oramarca de Abajo", false},
    };
    CIdiomaRestaurado idioma(true);
    std::map<std::string, std::string> carasEspanol;  // by club name, in Spanish
    for (int32_t lengua : {1, 3, 4, 5, 6, 7}) {
        textos::principal::AplicarIdiomaJuego(lengua);
        for (const Caso& c : casos) {
            SCOPED_TRACE(testing::Message() << "language " << lengua << ", " << c.local << " - " << c.visitante);
            local->AsignarNombres(c.local, c.local);
            visitante->AsignarNombres(c.visitante, c.visitante);
            CPantallaPartido* p = Abrir(6);
            ASSERT_NE(p, nullptr);
            const std::string rotulos[2] = {p->Boton(2).GetText(), p->Boton(5).GetText()};
            EXPECT_NE(rotulos[0], rotulos[1]);
            for (int lado = 0; lado < 2; ++lado) {
                CBotonImagen& b = p->Boton(lado == 0 ? 2 : 5);
                const std::string nombre = CopiaMayusculasConOrdinales(lado == 0 ? c.local : c.visitante);
                const std::string& rotulo = rotulos[lado];
                const size_t salto = rotulo.find('\n');
                ASSERT_NE(salto, std::string::npos) << rotulo;
                EXPECT_EQ(rotulo.substr(salto + 1), tx_MIXED::TX_ESTADISTICAS);
                const std::string linea = rotulo.substr(0, salto);
                if (c.enteros) {
                    EXPECT_EQ(linea, nombre);
                } else {
                    ASSERT_GT(linea.size(), 6u) << linea;
                    EXPECT_EQ(linea.substr(linea.size() - 3), "...");
                    EXPECT_EQ(nombre.rfind(linea.substr(0, linea.size() - 3), 0), 0u) << linea;
                }
                const CRectangulo tinta = TintaDelRotulo(b);
                ASSERT_FALSE(tinta.IsEmpty());
                EXPECT_GE(tinta.left, 5) << rotulo;
                EXPECT_LE(tinta.right, b.Width() - 5) << rotulo;
                EXPECT_GE(tinta.top, 3) << rotulo;
                EXPECT_LE(tinta.bottom, b.Height() - 3) << rotulo;
                ASSERT_NE(b.GetFont(), nullptr);
                const std::string club = lado == 0 ? c.local : c.visitante;
                if (lengua == 1)
                    carasEspanol[club] = b.GetFont()->GetName();
                else
                    EXPECT_EQ(b.GetFont()->GetName(), carasEspanol[club]) << rotulo;
            }
        }
    }
}

// Each button shows its whole plate: the general plate is wider than the buttons, and its right border
// was cut at the button's edge; it is shorter than them, and is made as tall. Its pictures at rest
// and pressed are as big as the button, and the button painted at rest shows the plate's own
// borders in its first and last columns.
TEST_F(PantallaPartido, CadaBotonMuestraSuPlacaEntera)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_LIGAS_EXTRANJERAS, 1);
    HacerHumano(10);
    HacerHumano(20);
    CGFXSurface placa;
    ASSERT_TRUE(placa.Create("Graficos\\botones\\General\\bot_off.bmp", 0, -1, GFXGetDepth()));
    CPantallaPartido* p = Abrir(7);
    ASSERT_NE(p, nullptr);
    std::vector<CBotonImagen*> botones;
    for (int i = 0; i < 6; ++i)
        botones.push_back(&p->Boton(i));
    botones.push_back(&p->BotonResultados());
    for (CBotonImagen* b : botones) {
        ASSERT_TRUE(b->IsCreated());
        SCOPED_TRACE(b->GetText());
        for (int estado : {0, 2}) {
            const CGFXSurface* imagen = b->GetImage(estado);
            ASSERT_TRUE(imagen && !imagen->IsEmpty()) << estado;
            EXPECT_EQ(imagen->Size(), CTamano(b->Width(), b->Height()))
                << "the picture of state " << estado << " as big as its button";
        }
        CGFXSurface lienzo;
        ASSERT_TRUE(lienzo.Create(b->Width(), b->Height(), 32));
        CGFXDrawContext dc(lienzo);
        b->PaintWindow(dc);
        // The plate is as tall as the button: its upper half at the top, its lower half at the bottom
        // (top and bottom borders and all), its middle row between them.
        EXPECT_GE(b->Height(), placa.Height());
        const int ultima = b->Width() - 1, mitad = placa.Height() / 2;
        for (int y = 0; y < b->Height(); ++y) {
            const int fila = y < mitad ? y : y >= b->Height() - (placa.Height() - mitad) ? y - (b->Height() - placa.Height()) : mitad;
            EXPECT_EQ(lienzo.GetPixel(ultima, y), placa.GetPixel(placa.Width() - 1, fila)) << "right border, row " << y;
            EXPECT_EQ(lienzo.GetPixel(0, y), placa.GetPixel(0, fila)) << "left border, row " << y;
        }
    }
}

// "Player 1"/"Player 2" name the managers only in a match between two people's clubs: in a game
// of one player, or against the computer, there is no second player to tell apart.
TEST_F(PantallaPartido, EtiquetasDeJugadorSoloEntreDosHumanos)
{
    struct Caso {
        bool localHumano, visitanteHumano, etiquetas;
    };
    const Caso casos[] = {{true, false, false}, {false, true, false}, {false, false, false}, {true, true, true}};
    for (const Caso& c : casos) {
        for (CEquipo& e : CContextoJuego::m_pListaEquipos->m_aEquipos) {
            delete e.m_pOficina;
            e.m_pOficina = nullptr;
        }
        if (c.localHumano)
            HacerHumano(10);
        if (c.visitanteHumano)
            HacerHumano(20);
        CPantallaPartido* p = Abrir(6);
        ASSERT_NE(p, nullptr);
        SCOPED_TRACE(std::to_string(c.localHumano) + "/" + std::to_string(c.visitanteHumano));
        EXPECT_EQ(p->EtiquetaJugador(true).IsCreated(), c.etiquetas);
        EXPECT_EQ(p->EtiquetaJugador(false).IsCreated(), c.etiquetas);
        if (c.etiquetas) {
            EXPECT_STREQ(p->EtiquetaJugador(true).GetText(), tx_pantallapartido::TEXT_JUG1);
            EXPECT_STREQ(p->EtiquetaJugador(false).GetText(), tx_pantallapartido::TEXT_JUG2);
        }
    }
}

// The crowd is written with the thousands separator of the game's language.
TEST_F(PantallaPartido, EspectadoresConElSeparadorDelIdioma)
{
    m_Partido.m_nAforo = 40163;
    m_Partido.m_nAsistencia = 80;  // 32.130 people
    CIdiomaRestaurado idioma(true);
    constexpr int32_t kEspanol = 1, kIngles = 3;
    struct Caso {
        int32_t idioma;
        const char* cifra;
    };
    for (const Caso& c : {Caso{kIngles, "32,130 "}, Caso{kEspanol, "32.130 "}}) {
        textos::principal::AplicarIdiomaJuego(c.idioma);
        CPantallaPartido* p = Abrir(6);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(std::string(p->Dato(1).GetText()), c.cifra + std::string(tx_pantallapartido::TEXT_ESPECTADORES))
            << c.idioma;
    }
}

TEST_F(PantallaPartido, TituloYGanadorDeLaTanda)
{
    struct Caso {
        int estado;
        bool tanda;
        std::string titulo;
        bool ganador;
    };
    const Caso casos[] = {
        {1, false, tx_pantallapartido::TEXT_FINALPARTE1, false},
        {5, true, tx_pantallapartido::TEXT_FINALPENALTIES, false},
        {6, false, tx_pantallapartido::TEXT_FINALPARTIDO, false},
        {6, true, tx_pantallapartido::TEXT_FINALPARTIDO, true},
        {7, true, "", false},
    };
    m_Partido.m_nGolesLocal = m_Partido.m_nGolesVisitante = 1;
    m_Partido.m_bPenaltis = 1;
    for (const Caso& c : casos) {
        m_Partido.m_bPenaltisJugados = c.tanda ? 1 : 0;
        m_Partido.m_nPenaltisLocal = c.tanda ? 3 : 0;
        m_Partido.m_nPenaltisVisitante = c.tanda ? 4 : 0;
        CPantallaPartido* p = Abrir(c.estado);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(std::string(p->TituloEstado().GetText()), c.titulo) << c.estado;
        EXPECT_EQ(p->Ganador().IsCreated(), c.ganador) << c.estado;
        if (c.ganador) {
            EXPECT_EQ(std::string(p->Ganador().GetText()), std::string("SUR\n") + tx_pantallapartido::TEXT_GANAPENGAN +
                                                                "\n" + tx_pantallapartido::TEXT_GANAPEN + " 4-3");
        }
    }
}

TEST_F(PantallaPartido, DatosDelPartido)
{
    struct Caso {
        int32_t nieve, lluvia, terreno;
        const char* clima;
        const char* pista;
    };
    const Caso casos[] = {
        {100, 100, 4, tx_pantallapartido::TEXT_CLIMANIEVE, tx_pantallapartido::TEXT_NEVADO},
        {0, 100, 2, tx_pantallapartido::TEXT_CLIMALLUVIA, tx_pantallapartido::TEXT_ENCHARCADO},
        {-1, -1, 0, tx_pantallapartido::TEXT_CLIMANORMAL, tx_pantallapartido::TEXT_SECO},
        {0, 0, 9, tx_pantallapartido::TEXT_CLIMANORMAL, tx_pantallapartido::TEXT_NORMAL},
    };
    m_Partido.m_nAforo = 45210;
    m_Partido.m_nAsistencia = 80;
    m_Partido.m_nTemperatura = 12;
    m_Partido.m_nMejorJugador = 17;
    for (const Caso& c : casos) {
        m_Partido.m_nNieve = c.nieve;
        m_Partido.m_nLluvia = c.lluvia;
        m_Partido.m_nTerreno = c.terreno;
        CPantallaPartido* p = Abrir(6);
        ASSERT_NE(p, nullptr);
        const std::string espectadores = p->Dato(1).GetText();
        EXPECT_EQ(espectadores.substr(espectadores.size() - std::string(tx_pantallapartido::TEXT_ESPECTADORES).size()),
                  tx_pantallapartido::TEXT_ESPECTADORES);
        EXPECT_EQ(espectadores.rfind("36", 0), 0u) << espectadores;  // 36,168 in the number's format
        EXPECT_NE(espectadores.find("168"), std::string::npos) << espectadores;
        EXPECT_EQ(std::string(p->Dato(2).GetText()), std::string("80% ") + tx_pantallapartido::TEXT_ASISTENCIA);
        EXPECT_EQ(std::string(p->Dato(3).GetText()), std::string("12\xB0") + "C " + c.clima);
        EXPECT_EQ(std::string(p->Dato(4).GetText()),
                  std::string(tx_pantallapartido::TEXT_TERRENOJUEGO) + " " + c.pista);
        EXPECT_EQ(std::string(p->MejorNombre().GetText()), "Jugador17");
        EXPECT_EQ(std::string(p->MejorClub().GetText()), "Sur");
    }
}

TEST_F(PantallaPartido, LosBotonesTerminanConSuPantallaYSuLado)
{
    HacerHumano(10);
    struct Caso {
        uint32_t id;
        int resultado;
        uintptr_t lado;
    };
    const Caso casos[] = {{1, 923, 1}, {2, 924, 1}, {3, 943, 1}, {6, 943, 2}, {915, 915, 0}};
    for (const Caso& c : casos) {
        CPantallaPartido* p = Abrir(1);
        ASSERT_NE(p, nullptr);
        // The frame's continue button takes its size from its picture, which the test has not.
        CRORIridow* seguir = GFXBuscarControl(p, 915);
        ASSERT_NE(seguir, nullptr);
        seguir->Move(CRectangulo(735, 536, 790, 570));
        CGFXGuion g;
        g.Accion([c, p] { ASSERT_TRUE(GFXPostClickId(p, c.id)) << c.id; });
        EXPECT_EQ(g.EjecutarModal(*p), c.resultado) << c.id;
        EXPECT_EQ(p->GetData(), c.lado) << c.id;
    }
}

TEST_F(PantallaPartido, ResultadosGlobalesAnidadosConLaOpcion)
{
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_LIGAS_EXTRANJERAS, 0);
    CPantallaPartido* p = Abrir(6);
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->BotonResultados().IsCreated());

    CContextoJuego::m_pOpciones->SetOpcion(OPCION_LIGAS_EXTRANJERAS, 1);
    p = Abrir(6);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->BotonResultados().IsCreated());
    // Back from the results stays on this screen; continue there goes on past this one too.
    int anidadas = 0;
    CGFXGuion g;
    g.Accion([&] { ASSERT_TRUE(GFXPostClickId(p, CPantallaPartido::kIdResultadosGlobales)); })
        .Accion([&] {
            auto* r = dynamic_cast<CPantallaFinalJornada*>(CGFXSistema::VentanaModal());
            ASSERT_NE(r, nullptr);
            ++anidadas;
            r->EndModal(900);
        })
        .Accion([&] { ASSERT_TRUE(GFXPostClickId(p, CPantallaPartido::kIdResultadosGlobales)); })
        .Accion([&] {
            auto* r = dynamic_cast<CPantallaFinalJornada*>(CGFXSistema::VentanaModal());
            ASSERT_NE(r, nullptr);
            ++anidadas;
            r->EndModal(915);
        });
    EXPECT_EQ(g.EjecutarModal(*p), 915);
    EXPECT_EQ(anidadas, 2);
}

// The other results' button reads in the face of the buttons beside it in every language, its words
// whole and on two lines where one is too narrow: the French caption stood on one line in the
// smallest face.
TEST_F(PantallaPartido, ResultadosGlobalesEnLaCaraDeLosBotones)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_LIGAS_EXTRANJERAS, 1);
    CIdiomaRestaurado idioma(true);
    for (int32_t lengua : {1, 3, 4, 5, 6, 7}) {
        textos::principal::AplicarIdiomaJuego(lengua);
        SCOPED_TRACE(testing::Message() << "language " << lengua);
        CPantallaPartido* p = Abrir(6);
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(p->BotonResultados().IsCreated());
        const CGFXFontInfo* cara = p->BotonResultados().GetFont();
        ASSERT_NE(cara, nullptr);
        // A caption of one word too long for it ("GESAMTERGEBNISSE") has no place to break.
        if (std::string(tx_pantallafinaljornada::TEXT_RESULTADOS2).find(' ') != std::string::npos)
            EXPECT_STREQ(cara->GetName(), "helneb9");
        std::string rotulo = p->BotonResultados().GetText();
        std::replace(rotulo.begin(), rotulo.end(), '\n', ' ');
        EXPECT_EQ(rotulo, tx_pantallafinaljornada::TEXT_RESULTADOS2);
    }
    // Two lines of that face as long as its longer word fits; a pixel less and a narrower face.
    const CGFXFontInfo* propia = GFXGetFontInfo("helneb9");
    const int ancho = propia->TextWidth("RESULTADOS") + 1;
    const SRotuloEnBoton dos = RotuloQueCabe("RESULTADOS GLOBALES", ancho, 40);
    EXPECT_EQ(dos.sTexto, "RESULTADOS\nGLOBALES");
    EXPECT_STREQ(dos.szFuente, "helneb9");
    EXPECT_STRNE(RotuloQueCabe("RESULTADOS GLOBALES", ancho - 1, 40).szFuente, "helneb9");
}

}  // namespace

// Two long club names over the score stay apart: each fits its half (in a narrower face where it
// must), and the halves keep a gap between them, so that the names do not read as one line.
TEST_F(PantallaPartido, LosNombresLargosDeLosClubesNoSeJuntan)
{
    CEquipo* local = ClubPorId(10);
    CEquipo* visitante = ClubPorId(20);
    ASSERT_NE(local, nullptr);
    ASSERT_NE(visitante, nullptr);
    local->SetNombre("Racing Club Laarmarca");
    visitante->SetNombre("Club Deportivo Oramarca");
    CPantallaPartido* p = Abrir();
    ASSERT_NE(p, nullptr);
    CGFXSurface lienzo;
    ASSERT_TRUE(lienzo.Create(800, 600, 32));
    CGFXDrawContext dc(lienzo);
    GFXBorrarFaltasTexto();
    GFXComprobarTextos(true);
    p->PaintWindow(dc);
    GFXComprobarTextos(false);
    CRectangulo tintaLocal, tintaVisitante;
    for (const GFXTextoDibujado& t : GFXTextosDibujados()) {
        if (t.superficie != &lienzo || t.lineas.empty())
            continue;
        if (t.texto.rfind("RACING CLUB", 0) == 0)
            tintaLocal = t.lineas.front();
        else if (t.texto.rfind("CLUB DEPORTIVO", 0) == 0)
            tintaVisitante = t.lineas.front();
    }
    for (const GFXFaltaTexto& f : GFXFaltasTexto())
        if (f.texto.find("DEPORTIVO") != std::string::npos)
            ADD_FAILURE() << "cut or illegible: " << f.texto;
    GFXBorrarFaltasTexto();
    ASSERT_FALSE(tintaLocal.IsEmpty());
    ASSERT_FALSE(tintaVisitante.IsEmpty());
    EXPECT_GE(tintaVisitante.left - tintaLocal.right, 24)
        << "the names apart over the score: " << tintaLocal.right << " and " << tintaVisitante.left;
}

// The shoot-out's winner stands clear of the man of the match's title beside it in every language,
// even after a long shoot-out: its box reached down into the title's, and a German winner's last
// line ("ELFMETERSCHIESSEN 10-9") ran into the title's letters.
TEST_F(PantallaPartido, ElGanadorDeLaTandaNoPisaAlJugadorDelPartido)
{
    if (GFXGetFontInfo("helneb10")->GetFace().empty())
        GTEST_SKIP() << "no font faces: texts draw no ink";
    TandaJugada(10, 9);
    const auto separados = [](const CRectangulo& a, const CRectangulo& b) {
        return a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
    };
    CIdiomaRestaurado idioma(true);
    for (int32_t lengua = textos::kIdiomaEspanol; lengua <= textos::kIdiomaAleman; ++lengua) {
        textos::principal::AplicarIdiomaJuego(lengua);
        CPantallaPartido* p = Abrir(6);
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(p->Ganador().IsCreated()) << lengua;
        ASSERT_TRUE(p->MejorTitulo().IsCreated()) << lengua;
        EXPECT_TRUE(separados(p->Ganador().GetRect(), p->MejorTitulo().GetRect())) << lengua;
        GFXRepintarComprobandoTextos();
        std::vector<CRectangulo> ganador, titulo;
        for (const GFXTextoDibujado& t : GFXTextosDibujados()) {
            if (t.texto == p->Ganador().GetText())
                ganador.insert(ganador.end(), t.lineas.begin(), t.lineas.end());
            if (t.texto == tx_pantallapartido::TEXT_JUG_PARTIDO)
                titulo.insert(titulo.end(), t.lineas.begin(), t.lineas.end());
        }
        ASSERT_FALSE(ganador.empty()) << lengua;
        ASSERT_FALSE(titulo.empty()) << lengua;
        for (const CRectangulo& a : ganador)
            for (const CRectangulo& b : titulo)
                EXPECT_TRUE(separados(a, b)) << lengua << ": " << p->Ganador().GetText();
        for (const GFXFaltaTexto& f : GFXFaltasTexto())
            if (f.texto == p->Ganador().GetText())
                ADD_FAILURE() << lengua << ": cut " << f.texto;
        GFXBorrarFaltasTexto();
    }
}

// The shoot-out's winner under the score: a long club name, upper-cased, with the two lines under
// it (the last with the kicks scored, the winner's first), reads whole in English and in Spanish (no line cut at the box's edges); so does a long name
// of the man of the match beside it, which lost its last letters.
TEST_F(PantallaPartido, ElGanadorDeLaTandaSeLeeEntero)
{
    if (GFXGetFontInfo("helneb10")->GetFace().empty())
        GTEST_SKIP() << "no font faces: texts draw no ink";
    CEquipo* local = ClubPorId(10);
    ASSERT_NE(local, nullptr);
    local->SetNombre("Real Eselejo Club de F\xFAtbol");
    CJugador* mejor = CContextoJuego::m_pListaJugadores->GetJugador(3);
    ASSERT_NE(mejor, nullptr);
    mejor->AsignarNombres("Abdelkader-Moussaoui", "Abdelkader-Moussaoui");
    TandaJugada(5, 4);
    CIdiomaRestaurado idioma(true);
    constexpr int32_t kEspanol = 1, kIngles = 3;
    for (int32_t lengua : {kIngles, kEspanol}) {
        textos::principal::AplicarIdiomaJuego(lengua);
        CPantallaPartido* p = Abrir(6);
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(p->Ganador().IsCreated()) << lengua;
        const std::string texto = p->Ganador().GetText();
        ASSERT_EQ(texto.rfind("REAL ESELEJO", 0), 0u) << texto;
        // The shoot-out's kicks, the winner's first, close its last line.
        EXPECT_NE(texto.find(std::string(tx_pantallapartido::TEXT_GANAPEN) + " 5-4"), std::string::npos) << texto;
        ASSERT_TRUE(p->MejorNombre().IsCreated());
        ASSERT_NE(std::string(p->MejorNombre().GetText()).find("Moussaoui"), std::string::npos);
        GFXRepintarComprobandoTextos();
        for (const GFXFaltaTexto& f : GFXFaltasTexto())
            if (f.texto.find("ESELEJO") != std::string::npos || f.texto.find(tx_pantallapartido::TEXT_GANAPEN) != std::string::npos ||
                f.texto.find("Moussaoui") != std::string::npos)
                ADD_FAILURE() << lengua << (f.tipo == GFXFaltaTexto::kCortado ? ": cut " : ": faint ") << f.texto;
        // Each of its three lines is drawn.
        size_t lineas = 0;
        for (const GFXTextoDibujado& t : GFXTextosDibujados())
            if (t.texto == texto)
                lineas = std::max(lineas, t.lineas.size());
        EXPECT_EQ(lineas, 3u) << lengua << ": " << texto;
        GFXBorrarFaltasTexto();
    }
    // The away club winning: its kicks first as well.
    m_Partido.m_nPenaltisLocal = 3;
    m_Partido.m_nPenaltisVisitante = 4;
    CPantallaPartido* p = Abrir(6);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->Ganador().IsCreated());
    const std::string texto = p->Ganador().GetText();
    EXPECT_EQ(texto.find("ESELEJO"), std::string::npos) << texto;
    EXPECT_NE(texto.find(std::string(tx_pantallapartido::TEXT_GANAPEN) + " 4-3"), std::string::npos) << texto;
}
