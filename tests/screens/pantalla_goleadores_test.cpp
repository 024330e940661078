// The top scorers (938) and goalkeepers (996) screens and the scorer detail popup, headless: the chart's
// drawing of a series, the popup's rows, scroll bar and minute column, the matchday arrows, the scroll bar
// at twelve entries, arming and disarming series, a click that pins a player or lists his goals, the
// goalkeepers' order, and the online fetch of the rankings.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/fabricapantallas.h"
#include "app/pantallasonline.h"
#include "comun/botones_en_imagen.h"
#include "comun/graficos_pantallas.h"
#include "comun/sesion_quieta.h"
#include "app/ventanamensaje.h"
#include "core/jugador.h"
#include "core/listacompeticiones.h"
#include "core/listajugadores.h"
#include "comun/idioma_restaurado.h"
#include "entorno_pantallas.h"
#include "entorno_principal.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/competitions/info/pantallagoleadores.h"
#include "screens/competitions/instalarpaginas.h"
#include "screens/competitions/ventanaclasificacion.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp.h"
#include "texts/tx_Online.h"
#include "texts/tx_ventanagoleador.h"
#include "texts/tx_pantallagoleadores.h"

namespace pruebas_goleadores {

using Trazo = CGraficoEvolucion::CTrazo;

Trazo Punto(int x, int y)
{
    return Trazo{false, x, y, x, y};
}
Trazo Linea(int x0, int y0, int x1, int y1)
{
    return Trazo{true, x0, y0, x1, y1};
}

TEST(GraficoEvolucion, TrazosDeUnaSerie)
{
    struct Caso {
        const char* nombre;
        std::vector<int32_t> valores;
        float escala;
        std::vector<Trazo> esperados;
    };
    const Caso casos[] = {
        {"a first goal on matchday 3, pinned on matchday 5", {0, 0, 1, 1, 1}, 1.0f,
         {Punto(33, 198), Linea(33, 198, 38, 198), Linea(38, 198, 43, 198)}},
        {"climbing 5 pixels a goal", {1, 2, 4}, 1.0f, {Linea(23, 198, 28, 193), Linea(28, 193, 33, 183)}},
        {"goalkeepers: half the climb", {1, 3}, 2.0f, {Linea(23, 198, 28, 193)}},
        {"a gap leaves dots at both ends", {2, 0, 2}, 1.0f, {Punto(23, 193), Punto(33, 193)}},
        {"nothing counted", {0, 0, 0}, 1.0f, {}},
        {"a step from above 36 is skipped", {37, 38, 2}, 1.0f, {}},
        {"one counted value: a dot by the general mapping", {3}, 1.0f, {Punto(23, 188)}},
        {"one value of 0", {0}, 1.0f, {}},
        {"no values", {}, 1.0f, {}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CGraficoEvolucion::Trazos(c.valores.data(), static_cast<int>(c.valores.size()), c.escala),
                  c.esperados)
            << c.nombre;
}

// A league of one group whose matchdays the test fills, with its matchday word.
class CLigaGoleadores : public CCompeticionFalsa {
public:
    CLigaGoleadores(int32_t id, int pais) : CCompeticionFalsa(id)
    {
        m_descriptor = CDescriptorCompeticion(8, 16, pais, 1, 0, 1);
    }
    int GetNumJornadas(int) override { return static_cast<int>(m_aJornadas.size()); }
    void GetPartidosJornada(int, CListaPunterosPartido& l, int j) override
    {
        l.RemoveAll();
        if (m_aJornadas.empty())
            return;
        j = std::max(0, std::min(j, GetNumJornadas(0) - 1));
        for (CPartido& p : m_aJornadas[static_cast<size_t>(j)])
            l.Anadir(&p);
    }
    int GetGrupoDeEquipo(uint32_t) override { return 0; }
    const char* GetTextoIntervalo(int32_t) override { return m_pszIntervalo; }
    const char* m_pszIntervalo = "WEEK";
    const char* GetTextoIntervaloArticulo(int32_t) override { return "THE"; }
    char* GetNombre(char* b, int tam) override
    {
        std::snprintf(b, static_cast<size_t>(tam), "League");
        return b;
    }
    char* GetNombreGrupo(int, char* b, int tam) override { return GetNombre(b, tam); }
    std::vector<std::vector<CPartido>> m_aJornadas;
};

CEventoPartido Gol(uint16_t goleador, uint16_t portero, int minuto, bool propia = false)
{
    CEventoPartido e;
    e.m_nGoleador = goleador;
    e.m_nPortero = portero;
    e.m_nTipo = minuto == 0 ? CEventoPartido::kPenalti : CEventoPartido::kPrimeraParte;
    e.m_nMinuto = static_cast<uint8_t>(minuto);
    e.m_bPropia = propia ? 1 : 0;
    return e;
}

CPartido PartidoConGoles(uint16_t local, uint16_t visitante, std::vector<CEventoPartido> goles)
{
    CPartido p = PartidoPrueba(local, visitante, 0, 0, true);
    if (!goles.empty())
        p.SetEventos(goles.data(), static_cast<int>(goles.size()));
    return p;
}

// An online session whose answers come only when the test says so.
class CSesionGoleadores : public CSesionQuieta {
public:
    void PedirGrupoDatos(int, const std::vector<CPeticionDatoOnline>& items) override { pedidos.push_back(items); }
    // The n-th request (from 0) is answered when listed.
    bool DatosListos() const override
    {
        for (size_t r : respondidas)
            if (r + 1 == pedidos.size())
                return true;
        return false;
    }
    std::vector<std::vector<CPeticionDatoOnline>> pedidos;
    std::vector<size_t> respondidas;
};

constexpr int32_t kLigaGol = 1000;
constexpr int kEspanaGol = 22;

class PantallaGoleadores : public PruebaPantallasConPrincipal {
protected:
    void SetUp() override
    {
        PruebaPantallasConPrincipal::SetUp();
        InstalarPaginasCompeticion();
        for (CEquipo& e : CContextoJuego::m_pListaEquipos->m_aEquipos) {
            e.m_nPais = e.m_nPaisLiga = kEspanaGol;
            e.m_nCompeticion = kLigaGol;
        }
        m_pLiga = std::make_unique<CLigaGoleadores>(kLigaGol, kEspanaGol);
        CContextoJuego::m_pListaCompeticiones->m_aCompeticiones.Anadir(m_pLiga.get());
        // Players 101.. of club 10 and 201.. of club 20; 100 and 200 are the goalkeepers.
        for (uint16_t club : {10, 20})
            for (int i = 0; i < 14; ++i)
                Jugador(static_cast<uint16_t>(club * 10 + i), club);
    }
    void TearDown() override
    {
        delete m_pPantallaG;
        m_pPantallaG = nullptr;
        TerminarSesionOnline(m_sesion);
        m_Reloj.reset();
        CContextoJuego::m_pListaCompeticiones->LiberarListas();
        m_pLiga.reset();
        FabricaPantallas::SetCreadorPantalla(CPantallaGoleadores::kIdPantalla, nullptr);
        FabricaPantallas::SetCreadorPantalla(CPantallaPorteros::kIdPantalla, nullptr);
        PruebaPantallasConPrincipal::TearDown();
    }
    void Jugador(uint16_t id, uint16_t club)
    {
        auto* j = new CJugador();
        j->m_nId = id;
        j->m_nEquipo = club;
        const std::string nombre = "P" + std::to_string(id);
        j->AsignarNombres(nombre.c_str(), ("Full " + nombre).c_str());
        ASSERT_NE(CContextoJuego::m_pListaJugadores->Insertar(j), nullptr);
        CContextoJuego::m_pListaEquipos->GetEquipo(club)->m_aPlantilla.Anadir(j);
    }
    // Matchday after matchday, one match each: club 10 at home to club 20, the goals given.
    void Jornadas(const std::vector<std::vector<CEventoPartido>>& goles)
    {
        m_pLiga->m_aJornadas.clear();
        for (const auto& g : goles)
            m_pLiga->m_aJornadas.push_back({PartidoConGoles(10, 20, g)});
    }
    CPantallaGoleadores* Abrir(int id, int valor = 0)
    {
        delete m_pPantallaG;
        m_pPantallaG =
            CrearPantalla(&m_Pantalla, id, CContextoJuego::m_pListaEquipos->GetEquipo(10), valor);
        return dynamic_cast<CPantallaGoleadores*>(m_pPantallaG);
    }
    static std::vector<uint32_t> Jugadores(const CPantallaGoleadores& p)
    {
        std::vector<uint32_t> v;
        for (int r = 0; r < CPantallaGoleadores::kFilas; ++r)
            if (p.Fila(r).m_nJugador)
                v.push_back(p.Fila(r).m_nJugador);
        return v;
    }

    // The chart's own paint on a picture of its size: the drawing calls it made.
    static std::vector<GFXLlamadaDibujo> DibujoDelGrafico(CPantallaGoleadores& p)
    {
        CGFXSurface lienzo;
        EXPECT_TRUE(lienzo.Create(CGraficoEvolucion::kAncho, CGraficoEvolucion::kAlto, 32));
        CGFXDrawContext dc(lienzo);
        GFXBorrarLlamadasDibujo();
        GFXGrabarDibujo(true);
        p.Grafico().PaintWindow(dc);
        GFXGrabarDibujo(false);
        std::vector<GFXLlamadaDibujo> llamadas = GFXLlamadasDibujo();
        GFXBorrarLlamadasDibujo();
        return llamadas;
    }

    std::unique_ptr<CLigaGoleadores> m_pLiga;
    CKlbGFXDialog* m_pPantallaG = nullptr;
    CSesionGoleadores m_sesion;
    std::optional<CRelojOnlineDePrueba> m_Reloj;
};

TEST_F(PantallaGoleadores, LasFlechasSiguenLaJornada)
{
    Jornadas({{Gol(101, 200, 10)}, {Gol(102, 200, 20)}, {Gol(101, 200, 30)}});
    CPantallaGoleadores* p = Abrir(CPantallaGoleadores::kIdPantalla);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetUltimaJornada(), 3);
    EXPECT_EQ(p->GetJornadaActual(), 3) << "opens on the last collected matchday";
    EXPECT_EQ(p->GetData(), static_cast<uintptr_t>(kLigaGol) << 16);
    EXPECT_STREQ(p->GetPaginaAyuda(), "ayuda\\goleadores.htm");
    struct Paso {
        uint32_t boton;
        int jornada;
        bool anterior, siguiente;
        const char* texto;
        std::vector<uint32_t> filas;
    };
    const Paso pasos[] = {
        {0, 3, true, false, "WEEK 3", {101, 102}},
        {CPantallaGoleadores::kIdAnterior, 2, true, true, "WEEK 2", {101, 102}},
        {CPantallaGoleadores::kIdAnterior, 1, false, true, "WEEK 1", {101}},
        {CPantallaGoleadores::kIdSiguiente, 2, true, true, "WEEK 2", {101, 102}},
    };
    // Each step's click is posted in the screen's own run and checked in the next turn.
    CGFXGuion guion;
    for (const Paso& s : pasos) {
        if (s.boton)
            guion.Accion([p, &s] { ASSERT_TRUE(GFXPostClickId(p, s.boton)) << s.texto; });
        guion.Accion([p, &s] {
            EXPECT_EQ(p->GetJornadaActual(), s.jornada) << s.texto;
            EXPECT_EQ(p->Anterior().IsEnabled(), s.anterior) << s.texto;
            EXPECT_EQ(p->Siguiente().IsEnabled(), s.siguiente) << s.texto;
            EXPECT_STREQ(p->TextoJornada().GetText(), s.texto);
            EXPECT_EQ(Jugadores(*p), s.filas) << s.texto;
            EXPECT_EQ(p->Fila(0).m_nValor, s.jornada == 1 ? 1 : s.jornada == 2 ? 1 : 2) << s.texto;
            EXPECT_EQ(p->Fila(0).m_nEquipo, 10u);
            EXPECT_EQ(p->Fila(0).GetJugador(), CContextoJuego::m_pListaJugadores->GetJugador(101));
        });
    }
    guion.Terminar(0);
    EXPECT_EQ(guion.EjecutarModal(*p), 0);
    // Outside the collected run: both arrows off, no caption, the rows of the current matchday.
    p->PonerJornada(7);
    EXPECT_FALSE(p->Anterior().IsEnabled());
    EXPECT_FALSE(p->Siguiente().IsEnabled());
    EXPECT_STREQ(p->TextoJornada().GetText(), "");
    EXPECT_EQ(p->GetJornadaActual(), 2);
    EXPECT_EQ(Jugadores(*p), (std::vector<uint32_t>{101, 102}));
}

// The matchday's caption stands between the two arrows whatever its word, in a narrower face where
// the usual one would run under the next arrow ("Settimana 3" did).
TEST_F(PantallaGoleadores, ElTextoDeLaJornadaCabeEntreLasFlechas)
{
    const std::vector<std::vector<CEventoPartido>> jornadas(12, std::vector<CEventoPartido>{Gol(101, 200, 10)});
    Jornadas(jornadas);
    CPantallaGoleadores* p = Abrir(CPantallaGoleadores::kIdPantalla);
    ASSERT_NE(p, nullptr);
    for (const char* palabra : {"WEEK", "Jornada", "Settimana", "Journ\xE9" "e", "Spieltag"}) {
        m_pLiga->m_pszIntervalo = palabra;
        for (int n : {3, 12}) {
            p->PonerJornada(n == 3 ? 12 : 3);
            p->PonerJornada(n);
            CGFXStaticControl& t = p->TextoJornada();
            SCOPED_TRACE(t.GetText());
            ASSERT_NE(t.GetFont(), nullptr);
            EXPECT_LE(t.GetFont()->TextWidth(t.GetText()), t.Width() - 2 * t.GetMargin());
            EXPECT_GE(t.GetRect().left, p->Anterior().GetRect().right - 2) << "clear of the previous arrow";
            EXPECT_LE(t.GetRect().right, p->Siguiente().GetRect().left + 2) << "clear of the next arrow";
        }
    }
}

// The arrows' pictures give no disabled look: an arrow that leads nowhere shows its normal picture
// darkened, and its normal picture again once it leads somewhere.
// A row's player and club stand on one line whatever letters they hold: a name with a descender was
// lifted above its neighbour by its box, two pixels lower than the font's line.
TEST_F(PantallaGoleadores, ElJugadorYSuClubEnUnaMismaLinea)
{
    // An accent above a small letter may stand higher than the capitals' tops: that case is only
    // looked at for cuts.
    const struct {
        const char* jugador;
        const char* club;
        bool mismaCima;
    } casos[] = {{"Zamales", "Peelejo", true}, {"Karadopoulos", "Villetilla", true}, {"Joaqu\xEDn", "Peodena", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.jugador);
        CContextoJuego::m_pListaJugadores->GetJugador(101)->AsignarNombres(c.jugador, c.jugador);
        CContextoJuego::m_pListaEquipos->GetEquipo(10)->SetNombreCorto(c.club);
        Jornadas({{Gol(101, 200, 10)}});
        CPantallaGoleadores* p = Abrir(CPantallaGoleadores::kIdPantalla);
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->Fila(0).m_nJugador, 101u);
        // The row's own paint on a picture of its size, its texts looked at.
        CGFXSurface lienzo;
        ASSERT_TRUE(lienzo.Create(p->Fila(0).Width(), p->Fila(0).Height(), 32));
        CGFXDrawContext dc(lienzo);
        GFXBorrarFaltasTexto();
        GFXComprobarTextos(true);
        p->Fila(0).PaintWindow(dc);
        GFXComprobarTextos(false);
        // The top of each name's ink: both begin with a capital, so the same top means one line.
        auto arriba = [](const std::string& texto) {
            for (const GFXTextoDibujado& d : GFXTextosDibujados())
                if (d.texto == texto && !d.lineas.empty())
                    return d.lineas[0].top;
            return -1;
        };
        const int jugador = arriba(c.jugador), club = arriba(c.club);
        ASSERT_GE(jugador, 0);
        ASSERT_GE(club, 0);
        if (c.mismaCima)
            EXPECT_EQ(jugador, club);
        for (const GFXFaltaTexto& f : GFXFaltasTexto())
            EXPECT_NE(f.tipo, GFXFaltaTexto::kCortado) << f.texto << " is cut";
        GFXBorrarFaltasTexto();
    }
}

TEST_F(PantallaGoleadores, UnaFlechaSinDestinoSeVeOscurecida)
{
    EscribirBmp("Graficos\\botones\\Flechas\\fle_izq_off.bmp", 23, 21, 0xC08040);
    EscribirBmp("Graficos\\botones\\Flechas\\fle_der_off.bmp", 23, 21, 0x40A0E0);
    Jornadas({{Gol(101, 200, 10)}, {Gol(102, 200, 20)}});
    CPantallaGoleadores* p = Abrir(CPantallaGoleadores::kIdPantalla);
    ASSERT_NE(p, nullptr);
    // The arrow painted alone; the colour at a point of its picture.
    auto pixel = [](CGFXButtonControl& flecha) {
        CGFXSurface lienzo;
        EXPECT_TRUE(lienzo.Create(flecha.Width(), flecha.Height(), 32));
        lienzo.FillRect(lienzo.Rect(), CColor(0, 0, 0));
        CGFXDrawContext dc(lienzo, CPunto(), lienzo.Rect());
        flecha.PaintWindow(dc);
        return lienzo.GetPixel(10, 10) & 0xFFFFFFu;
    };
    struct Paso {
        int jornada;
        uint32_t anterior, siguiente;
    };
    for (const Paso& s : {Paso{2, 0xC08040, 0x183C54}, Paso{1, 0x483018, 0x40A0E0}, Paso{7, 0x483018, 0x183C54}}) {
        p->PonerJornada(s.jornada);
        EXPECT_EQ(pixel(p->Anterior()), s.anterior) << s.jornada;
        EXPECT_EQ(pixel(p->Siguiente()), s.siguiente) << s.jornada;
    }
}

TEST_F(PantallaGoleadores, SinJornadasJugadasFilasVaciasYDesactivadas)
{
    m_pLiga->m_aJornadas = {{PartidoPrueba(10, 20, 0, 0, false)}};
    CPantallaGoleadores* p = Abrir(CPantallaGoleadores::kIdPantalla);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetUltimaJornada(), 0);
    EXPECT_FALSE(p->Anterior().IsEnabled());
    EXPECT_FALSE(p->Siguiente().IsEnabled());
    EXPECT_STREQ(p->TextoJornada().GetText(), "");
    for (int r = 0; r < CPantallaGoleadores::kFilas; ++r) {
        EXPECT_FALSE(p->Fila(r).IsEnabled()) << r;
        EXPECT_EQ(p->Fila(r).m_nJugador, 0u) << r;
    }
    p->JugadorPulsado(101);
    EXPECT_EQ(CRORIridow::modalWindow, nullptr) << "a click does nothing";
}

TEST_F(PantallaGoleadores, BarraConDoceEntradasYSeCierraConOnce)
{
    // Matchday 1: eleven scorers; matchday 2: one more.
    std::vector<CEventoPartido> once;
    for (int i = 0; i < 11; ++i)
        once.push_back(Gol(static_cast<uint16_t>(i < 7 ? 101 + i : 201 + i - 7), 200, 10 + i));
    Jornadas({once, {Gol(108, 200, 50)}});
    CPantallaGoleadores* p = Abrir(CPantallaGoleadores::kIdPantalla);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->Rankings().back().size(), 12u);
    EXPECT_TRUE(p->Barra().IsCreated()) << "twelve entries";
    EXPECT_EQ(p->Barra().GetRange(), 12);
    EXPECT_EQ(p->Barra().GetMaxPos(), 1);
    // Scrolling one down shows entries 1 to 11.
    const uint32_t segundo = p->Rankings().back()[1].m_nJugador;
    p->RellenarFilas(5);
    EXPECT_EQ(p->Fila(0).m_nJugador, segundo) << "clamped to the last page";
    EXPECT_EQ(p->Fila(10).m_nJugador, p->Rankings().back()[11].m_nJugador);
    p->PonerJornada(1);
    EXPECT_FALSE(p->Barra().IsCreated()) << "eleven entries";
    EXPECT_EQ(Jugadores(*p).size(), 11u);
}

TEST_F(PantallaGoleadores, SeriesArmadasYDesarmadas)
{
    // Matchdays 2 and 5 played without goals.
    Jornadas({{Gol(102, 200, 5)}, {}, {Gol(101, 200, 10)}, {Gol(101, 200, 20), Gol(103, 200, 30)}, {}});
    CPantallaGoleadores* p = Abrir(CPantallaGoleadores::kIdPantalla);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->GetJornadaActual(), 5);
    EXPECT_EQ(p->GetSerieArmada(), -1);

    // Series 1 (button 7) armed: three clicks leave the last player only.
    CGFXGuion botones;
    botones.Accion([p] { ASSERT_TRUE(GFXPostClickId(p, CPantallaGoleadores::kIdsSerie[1])); })
        .Accion([p] {
            EXPECT_EQ(p->GetSerieArmada(), 1);
            EXPECT_TRUE(p->BotonSerie(1).GetCheck());
            for (uint32_t j : {102u, 103u, 101u})
                p->JugadorPulsado(j);
            EXPECT_EQ(p->Grafico().NumValores(1), 5);
            const std::vector<int32_t> serie(p->Grafico().Valores(1), p->Grafico().Valores(1) + 5);
            EXPECT_EQ(serie, (std::vector<int32_t>{0, 0, 1, 2, 2}));
            EXPECT_EQ(p->Leyenda(1).m_nJugador, 101u);
            EXPECT_EQ(p->Grafico().GetEscala(), 1.0f);
            EXPECT_EQ(CRORIridow::modalWindow, p) << "no goal list while a series is armed";
        })
        // Series 0 pressed while 1 is armed: 0 is cleared and armed instead; series 1 stays drawn.
        .Accion([p] { ASSERT_TRUE(GFXPostClickId(p, CPantallaGoleadores::kIdsSerie[0])); })
        .Accion([p] {
            EXPECT_EQ(p->GetSerieArmada(), 0);
            EXPECT_FALSE(p->BotonSerie(1).GetCheck());
            EXPECT_EQ(p->Grafico().NumValores(0), 0);
            EXPECT_EQ(p->Grafico().NumValores(1), 5);
        })
        // Pressed again: disarmed.
        .Accion([p] { ASSERT_TRUE(GFXPostClickId(p, CPantallaGoleadores::kIdsSerie[0])); })
        .Accion([p] { EXPECT_EQ(p->GetSerieArmada(), -1); })
        .Terminar(0);
    EXPECT_EQ(botones.EjecutarModal(*p), 0);
    // Disarmed, a click opens the goal list.
    int filas = -1;
    std::string minuto;
    CGFXGuion guion;
    guion.Accion([&] {
             auto* v = dynamic_cast<CVentanaGoleador*>(CRORIridow::modalWindow);
             ASSERT_NE(v, nullptr);
             filas = v->NumGoles();
             minuto = v->Fila(1).TextoMinuto();
             EXPECT_STREQ(v->GetText(), "Full P101");
         })
        .Terminar(0);
    guion.Encolar();
    p->JugadorPulsado(101);
    EXPECT_EQ(filas, 2);
    EXPECT_EQ(minuto, "\xB4" "20");
}

TEST_F(PantallaGoleadores, SerieDibujadaEnElGrafico)
{
    // Five played matchdays, the only goal on the third.
    Jornadas({{}, {}, {Gol(101, 200, 10)}, {}, {}});
    CPantallaGoleadores* p = Abrir(CPantallaGoleadores::kIdPantalla);
    ASSERT_NE(p, nullptr);
    p->AlternarSerie(2);
    p->JugadorPulsado(101);
    std::vector<std::tuple<std::string, CRectangulo, uint32_t>> hechos;
    for (const GFXLlamadaDibujo& l : DibujoDelGrafico(*p))
        if (l.operacion == "Line" || l.operacion == "FillRect")
            hechos.push_back({l.operacion, l.rc, l.color.Valor()});
    // Series 2 in white: a dot at matchday 3 and two lines along the bottom line.
    const uint32_t blanco = CColor(255, 255, 255).Valor();
    EXPECT_EQ(hechos, (std::vector<std::tuple<std::string, CRectangulo, uint32_t>>{
                          {"FillRect", CRectangulo(33, 198, 34, 199), blanco},
                          {"Line", CRectangulo(33, 198, 38, 198), blanco},
                          {"Line", CRectangulo(38, 198, 43, 198), blanco}}));
}

// Until a line is asked for, the chart says how to ask for one (an arrow, then a scorer, or a
// goalkeeper, of the list), each page in its own words; once a line is drawn it says nothing.
TEST_F(PantallaGoleadores, SinLineaElGraficoDiceComoPedirla)
{
    ASSERT_STRNE(tx_pantallagoleadores::TEXT_GRAFICAVACIA, "");
    ASSERT_STRNE(tx_pantallagoleadores::TEXT_GRAFICAVACIAPORTEROS, "");
    ASSERT_STRNE(tx_pantallagoleadores::TEXT_GRAFICAVACIAPORTEROS, tx_pantallagoleadores::TEXT_GRAFICAVACIA);
    const struct {
        uint32_t pantalla;
        bool conLinea, aviso;
    } casos[] = {
        {CPantallaGoleadores::kIdPantalla, false, true},
        {CPantallaGoleadores::kIdPantalla, true, false},
        {CPantallaPorteros::kIdPantalla, false, true},
        {CPantallaPorteros::kIdPantalla, true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.pantalla) + (c.conLinea ? " with a line" : ""));
        Jornadas({{}, {}, {Gol(101, 200, 10)}, {}, {}});
        CPantallaGoleadores* p = Abrir(c.pantalla);
        ASSERT_NE(p, nullptr);
        if (c.conLinea) {
            p->AlternarSerie(2);
            // The scorer, or the goalkeeper he beat.
            p->JugadorPulsado(c.pantalla == CPantallaPorteros::kIdPantalla ? 200 : 101);
            ASSERT_GT(p->Grafico().NumValores(2), 0);
        }
        int avisos = 0;
        for (const GFXLlamadaDibujo& l : DibujoDelGrafico(*p))
            if (l.operacion == "Text" &&
                l.texto == (c.pantalla == CPantallaPorteros::kIdPantalla ? tx_pantallagoleadores::TEXT_GRAFICAVACIAPORTEROS
                                                                         : tx_pantallagoleadores::TEXT_GRAFICAVACIA)) {
                ++avisos;
                EXPECT_TRUE(l.rc.left >= 0 && l.rc.top >= 0 && l.rc.right <= CGraficoEvolucion::kAncho &&
                            l.rc.bottom <= CGraficoEvolucion::kAlto);
            }
        EXPECT_EQ(avisos, c.aviso ? 1 : 0);
    }
}

TEST_F(PantallaGoleadores, PorterosDeMenosAMasGolesEncajados)
{
    // Keepers 100 (club 10) and 200 (club 20); an own goal counts against the keeper; a shoot-out kick
    // never counts.
    Jornadas({{Gol(101, 200, 10), Gol(102, 200, 20), Gol(201, 100, 30, true), Gol(203, 100, 0)}});
    CPantallaGoleadores* p = Abrir(CPantallaPorteros::kIdPantalla);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetTipo(), RankingGoles::ETipo::kPorteros);
    EXPECT_STREQ(p->GetPaginaAyuda(), "ayuda\\porteros.htm");
    EXPECT_EQ(Jugadores(*p), (std::vector<uint32_t>{100, 200}));
    EXPECT_EQ(p->Fila(0).m_nValor, 1);
    EXPECT_EQ(p->Fila(1).m_nValor, 2);
    // Keeper 100's list: the own goal and the shoot-out kick he faced, the kick as a penalty.
    const auto goles = p->GolesDe(100);
    ASSERT_EQ(goles.size(), 2u);
    EXPECT_EQ(goles[0].m_nMinuto, 30);
    EXPECT_EQ(goles[1].m_nMinuto, 0);
    p->AlternarSerie(0);
    p->JugadorPulsado(200);
    EXPECT_EQ(p->Grafico().GetEscala(), 2.0f);
}

// A scorer's list marks only a shoot-out kick as a penalty: a goal stored at minute 0 (a
// first-minute goal in a record saved before such goals were booked at minute 1) is the first
// minute's goal, in the list and on the window's row.
TEST_F(PantallaGoleadores, UnGolDelPrimerMinutoNoEsUnPenalti)
{
    CEventoPartido primerMinuto = Gol(101, 200, 1);
    primerMinuto.m_nMinuto = 0;
    CEventoPartido segundaParte = Gol(101, 200, 45);
    segundaParte.m_nTipo = CEventoPartido::kSegundaParte;
    Jornadas({{primerMinuto, Gol(101, 200, 0), segundaParte, Gol(101, 200, 30)}});
    CPantallaGoleadores* p = Abrir(CPantallaGoleadores::kIdPantalla);
    ASSERT_NE(p, nullptr);
    const auto goles = p->GolesDe(101);
    std::vector<int32_t> minutos;
    for (const auto& g : goles)
        minutos.push_back(g.m_nMinuto);
    EXPECT_EQ(minutos, (std::vector<int32_t>{1, 0, 45, 30}));

    std::vector<const CPartido*> partidos;
    std::vector<int32_t> jornadas;
    for (const auto& g : goles) {
        partidos.push_back(g.m_pPartido);
        jornadas.push_back(g.m_nJornada);
    }
    CVentanaGoleador v;
    const int32_t comp = kLigaGol;
    ASSERT_TRUE(v.Crear(&m_Pantalla, 10, "Full P101", 1, &comp, 0));
    v.PonerGoles(partidos.data(), jornadas.data(), minutos.data(), static_cast<int32_t>(minutos.size()));
    EXPECT_EQ(v.Fila(0).TextoMinuto(), "\xB4" "1");
    EXPECT_EQ(v.Fila(1).TextoMinuto(), tx_ventanagoleador::TX_PENALTI);
    EXPECT_EQ(v.Fila(2).TextoMinuto(), "\xB4" "45");
}

// The scorer's popup and the screen's matchday arrows take their clicks on their pictures alone:
// BACK's box was eight pixels wider than its picture, the arrows' four wider and two taller.
TEST_F(PantallaGoleadores, ElPopupYLasFlechasSoloSobreSuImagen)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    Jornadas({{Gol(101, 200, 10)}});
    CPantallaGoleadores* p = Abrir(CPantallaGoleadores::kIdPantalla);
    ASSERT_NE(p, nullptr);
    for (const SBotonFueraDeImagen& f : BotonesFueraDeImagen(*p))
        ADD_FAILURE() << "screen: " << DescribirBotonFueraDeImagen(f);
    CVentanaGoleador v;
    const int32_t comp = kLigaGol;
    ASSERT_TRUE(v.Crear(&m_Pantalla, 10, "Full P101", 1, &comp, 0));
    const CGFXSurface* imagen = v.BotonVolver().GetImage(0);
    ASSERT_TRUE(imagen && !imagen->IsEmpty());
    for (const SBotonFueraDeImagen& f : BotonesFueraDeImagen(v))
        ADD_FAILURE() << "popup: " << DescribirBotonFueraDeImagen(f);
}

TEST_F(PantallaGoleadores, ElValorEntregadoYElBotonAtras)
{
    Jornadas({{Gol(101, 200, 10)}});
    CPantallaGoleadores* p = Abrir(CPantallaGoleadores::kIdPantalla, (kLigaGol << 16) | 0);
    ASSERT_NE(p, nullptr);
    CGFXGuion guion;
    guion.Accion([&] { p->OnVolver(nullptr); });
    EXPECT_EQ(guion.EjecutarModal(*p), 900);
    EXPECT_EQ(p->GetData(), static_cast<uintptr_t>(kLigaGol) << 16);
}

TEST_F(PantallaGoleadores, DatosDelServidorEnUnaPartidaOnline)
{
    Jornadas({{Gol(101, 200, 10), Gol(102, 200, 20)}, {Gol(101, 200, 10)}});
    CContextoJuego::m_bPartidaOnline = 1;
    RegistrarSesionOnline(&m_sesion);
    PonerSesionOnlineActual(&m_sesion);
    m_Reloj.emplace();
    m_sesion.respondidas = {0, 1, 2, 3, 4, 5, 6, 7};
    CPantallaGoleadores* p = Abrir(CPantallaGoleadores::kIdPantalla);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetUltimaJornada(), 2);
    // A new choice asks again: the competition, then the players.
    m_sesion.pedidos.clear();
    m_sesion.respondidas = {0, 1};
    p->ElegirCompeticion(kLigaGol, 0);
    ASSERT_EQ(m_sesion.pedidos.size(), 2u);
    EXPECT_EQ(m_sesion.pedidos[0], (std::vector<CPeticionDatoOnline>{{"CVTDACompeticionGoleadores", kLigaGol, false}}));
    // Every player of every ranking, once per ranking he is in.
    EXPECT_EQ(m_sesion.pedidos[1], (std::vector<CPeticionDatoOnline>{{"CVTDAJugadorGoleadores", 101, false},
                                                                     {"CVTDAJugadorGoleadores", 102, false},
                                                                     {"CVTDAJugadorGoleadores", 101, false},
                                                                     {"CVTDAJugadorGoleadores", 102, false}}));
    EXPECT_EQ(p->GetUltimaJornada(), 2);

    // No answer to the first request: the message, and the rankings shown stay.
    m_sesion.pedidos.clear();
    m_sesion.respondidas = {};
    EXPECT_EQ(TextoDelMensaje([&] { p->ElegirCompeticion(kLigaGol, 0); }), tx_Online::TX_NO_CONECTA_SERVER);
    EXPECT_EQ(m_sesion.pedidos.size(), 1u) << "no second request";
    EXPECT_EQ(p->GetUltimaJornada(), 2);
    EXPECT_EQ(Jugadores(*p), (std::vector<uint32_t>{101, 102}));
}

// ---- the scorer detail popup ----------------------------------------------------------------------------

class VentanaGoleador : public PantallaGoleadores {};

// The bottom line names the week as each language says it, once: the standings' lead, which names the
// matchday in some languages, came before the competition's article ("Data up to matchday the Week 5").
TEST_F(VentanaGoleador, ElPieNombraLaSemanaComoLaDiceCadaIdioma)
{
    const struct {
        int32_t lengua;
        const char* pie;
    } casos[] = {
        {1, "Datos hasta la Semana 5"},          {3, "Data up to Week 5"},
        {4, "Dati fino alla Settimana 5"},        {5, "Donn\xE9" "es jusqu'\xE0 la Semaine 5"},
        {6, "Dades fins a la Setmana 5"},         {7, "Daten bis zur Woche 5"},
    };
    CIdiomaRestaurado idioma(true);
    for (const auto& c : casos) {
        textos::principal::AplicarIdiomaJuego(c.lengua);
        m_pLiga->m_pszIntervalo = tx_comp::TX_INTERVALO;
        CVentanaGoleador v;
        const int32_t comp = kLigaGol;
        ASSERT_TRUE(v.Crear(&m_Pantalla, 10, "Full P101", 5, &comp, 0)) << c.lengua;
        EXPECT_EQ(v.TextoPie(), c.pie) << c.lengua;
    }
    m_pLiga->m_pszIntervalo = "WEEK";
}

TEST_F(VentanaGoleador, FilasBarraYMinutos)
{
    std::vector<CPartido> partidos(12, PartidoPrueba(10, 20, 1, 0, true));
    struct Caso {
        int n;
        bool barra;
        int llenas;
    };
    const Caso casos[] = {{0, false, 0}, {11, false, 11}, {12, true, 11}};
    for (const Caso& c : casos) {
        std::vector<const CPartido*> lista;
        std::vector<int32_t> jornadas, minutos;
        for (int i = 0; i < c.n; ++i) {
            lista.push_back(&partidos[static_cast<size_t>(i)]);
            jornadas.push_back(i + 1);
            minutos.push_back(i == 0 ? 0 : 10 + i);
        }
        CVentanaGoleador v;
        const int32_t comp = kLigaGol;
        ASSERT_TRUE(v.Crear(&m_Pantalla, 10, "Full P101", 5, &comp, 0)) << c.n;
        v.PonerGoles(lista.data(), jornadas.data(), minutos.data(), c.n);
        EXPECT_EQ(v.HayScroll(), c.barra) << c.n;
        int llenas = 0;
        for (int r = 0; r < CVentanaGoleador::kFilas; ++r)
            llenas += v.Fila(r).m_pPartido != nullptr;
        EXPECT_EQ(llenas, c.llenas) << c.n;
        if (c.n > 0) {
            EXPECT_EQ(v.Fila(0).TextoMinuto(), tx_ventanagoleador::TX_PENALTI) << "minute 0";
            EXPECT_EQ(v.Fila(1).TextoMinuto(), "\xB4" "11");
        }
        if (c.barra) {
            EXPECT_EQ(v.Scroll().GetRange(), 12);
            v.Scroll().SetPos(1);
            v.Desplazar(&v.Scroll());
            EXPECT_EQ(v.Fila(0).m_nNumJornada, 2);
            EXPECT_EQ(v.Fila(10).m_nNumJornada, 12);
        }
        EXPECT_EQ(v.TextoPie(), std::string(tx_MIXED::TX_DATJOR_SEMANA) + " WEEK 5");
    }
    CVentanaGoleador sin;
    const int32_t comp = kLigaGol;
    EXPECT_FALSE(sin.Crear(&m_Pantalla, 0, "x", 1, &comp, 0)) << "club 0";
}

}  // namespace pruebas_goleadores
