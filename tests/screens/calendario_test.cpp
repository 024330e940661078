// The calendar screen (922), headless: the two grids' dates (a month overflowing five weeks), the first
// and last month rules, the marking of match days (two competitions on one day, a pairing awaiting its
// draw, today), the legend's order and places, today's and the next matches' panels, the chosen day's
// window and the flow codes that end it, and the stand-in pictures the screen loads.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/flujos.h"
#include "app/ventanaprincipal.h"
#include "core/listacompeticiones.h"
#include "comun/idioma_restaurado.h"
#include "entorno_calendario.h"
#include "entorno_pantalla_ligas.h"
#include "ventana_juego.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/fichero.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/competitions/info/pantallacalendario.h"
#include "screens/competitions/info/pantallaprogresoliga.h"
#include "screens/competitions/info/pantallaprogresotemporadas.h"
#include "simulator/sound/gestorsonido.h"
#include "texts/tablas.h"
#include "texts/tx_pantallacalendario.h"
#include "tinta_imagen.h"
#include "tinta_plena.h"
#include "tools/makeworld/graficoscalendario.h"

namespace {

using PCal = CPantallaCalendario;

// A competition of the tests: the club's matches by date, its names, first and last dates and a colour
// scheme whose words tell the competition apart.
class CCompCalendario : public CCompeticionFalsa {
public:
    struct CDia {
        bool conPartido = true;  // false: the pairing awaits its draw
        CPartido partido;
        std::string ronda;
        int respuestas = 0;  // times it was reported
    };
    CCompCalendario(int32_t id, CDescriptorCompeticion d, const char* nombre, CNXDate primera, CNXDate ultima)
        : CCompeticionFalsa(id), m_sNombre(nombre), m_Primera(primera), m_Ultima(ultima)
    {
        m_descriptor = d;
        // Each colour told apart by its low byte; the grounds (even words) dark, the texts (odd) light,
        // so that every pair reads and the screen keeps the competition's own colours.
        for (int i = 0; i < CEsquemaColores::kNumColores; ++i)
            m_Esquema.m_anColor[i] = (i % 2 ? 0xFFFF00u : 0u) + static_cast<uint32_t>(id - 1000) * 0x10 + static_cast<uint32_t>(i);
    }
    void Jugar(const CNXDate& f, uint16_t local, uint16_t visitante, int gl, int gv, bool jugado, const char* ronda)
    {
        m_Dias[f.Palabra()] = {true, PartidoPrueba(local, visitante, gl, gv, jugado), ronda, 0};
    }
    void Sorteo(const CNXDate& f, const char* ronda) { m_Dias[f.Palabra()] = {false, CPartido(), ronda, 0}; }
    bool BuscarPartido(CPartido*& p, const CNXDate& fecha, uint32_t equipo, char* texto, int tam) override
    {
        ++m_nPreguntas;
        auto it = m_Dias.find(fecha.Palabra());
        if (it == m_Dias.end())
            return false;
        CDia& d = it->second;
        if (d.conPartido && d.partido.m_nLocal != equipo && d.partido.m_nVisitante != equipo)
            return false;
        if (m_nRespuestas >= 0 && d.respuestas++ >= m_nRespuestas)
            return false;
        p = d.conPartido ? &d.partido : nullptr;
        std::snprintf(texto, static_cast<size_t>(tam), "%s", d.ronda.c_str());
        return true;
    }
    CNXDate& GetPrimeraFecha(CNXDate& f) override { return f = m_Primera; }
    CNXDate& GetUltimaFecha(CNXDate& f) override { return f = m_Ultima; }
    const char* GetTextoNombre() override { return m_sNombre.c_str(); }
    const char* GetTextoNombreCorto() override { return "Corto"; }
    char* GetNombre(char* b, int tam) override { return CopiarNombre(m_sNombre.c_str(), b, tam); }
    CEsquemaColores& GetEsquemaColores(CEsquemaColores& e) override { return e = m_Esquema; }

    std::string m_sNombre;
    CNXDate m_Primera, m_Ultima;
    CEsquemaColores m_Esquema;
    std::map<uint32_t, CDia> m_Dias;
    int m_nPreguntas = 0;
    int m_nRespuestas = -1;  // how many times a match is reported (-1: always)
};

CDescriptorCompeticion DescLiga(int nivel)
{
    return CDescriptorCompeticion(8, 16, 22, 1, 0, static_cast<uint8_t>(nivel));
}
CDescriptorCompeticion DescCopa(uint16_t pais)
{
    return CDescriptorCompeticion(8, 16, pais, 0, 1, 0);
}
CDescriptorCompeticion DescTorneo()
{
    return CDescriptorCompeticion(8, 16, 22, 0, 0, 0);
}

class Calendario : public PruebaPantallaLigas<PCal, CCompCalendario> {
protected:
    void SetUp() override
    {
        PruebaPantallaLigas::SetUp();
        *CContextoJuego::m_pFechaActual = CNXDate(10, 9, 2000);
    }
    CCompCalendario& Anadir(int32_t id, CDescriptorCompeticion d, const char* nombre,
                            CNXDate primera = CNXDate(1, 8, 2000), CNXDate ultima = CNXDate(31, 5, 2001))
    {
        return Nueva(id, d, nombre, primera, ultima);
    }
    PCal& Pantalla() { return AbrirCalendario(m_pPantalla, m_Pantalla); }
};

// ---- the grids' dates ------------------------------------------------------------------------------------

TEST(CalendarioFechas, CadaMesEmpiezaEnSuColumnaYElQueNoCabeSigueEnLaOtraRejilla)
{
    struct Celda {
        int m, s, d;
        CNXDate fecha;  // {0,0,0}: empty
    };
    struct Caso {
        CNXDate mes;
        std::vector<Celda> celdas;
    };
    const Caso casos[] = {
        // January 2000 starts on a Saturday and needs a sixth week: the 31st opens the right grid, before
        // February's day 1 (a Tuesday), and stands in January's own first week, on its Monday.
        {CNXDate(1, 1, 2000),
         {{0, 0, 0, CNXDate(31, 1, 2000)}, {0, 0, 1, CNXDate()}, {0, 0, 5, CNXDate(1, 1, 2000)},
          {0, 0, 6, CNXDate(2, 1, 2000)}, {0, 1, 0, CNXDate(3, 1, 2000)}, {0, 4, 6, CNXDate(30, 1, 2000)},
          {1, 0, 0, CNXDate(31, 1, 2000)}, {1, 0, 1, CNXDate(1, 2, 2000)}, {1, 4, 1, CNXDate(29, 2, 2000)},
          {1, 4, 2, CNXDate()}}},
        // September 2000 fits; October starts on a Sunday: its 30th and 31st fold back into its first week.
        {CNXDate(17, 9, 2000),
         {{0, 0, 3, CNXDate()}, {0, 0, 4, CNXDate(1, 9, 2000)}, {0, 4, 5, CNXDate(30, 9, 2000)},
          {0, 4, 6, CNXDate()}, {1, 0, 0, CNXDate(30, 10, 2000)}, {1, 0, 1, CNXDate(31, 10, 2000)},
          {1, 0, 2, CNXDate()}, {1, 0, 5, CNXDate()}, {1, 0, 6, CNXDate(1, 10, 2000)},
          {1, 4, 6, CNXDate(29, 10, 2000)}}},
        // July 2000 (31 days from a Saturday) runs over into August's grid the same way.
        {CNXDate(1, 7, 2000),
         {{0, 0, 0, CNXDate(31, 7, 2000)}, {0, 0, 5, CNXDate(1, 7, 2000)}, {1, 0, 0, CNXDate(31, 7, 2000)},
          {1, 0, 1, CNXDate(1, 8, 2000)}}},
    };
    for (const Caso& c : casos) {
        CNXDate celdas[PCal::kMeses][PCal::kSemanas][PCal::kDias];
        PCal::DistribuirFechas(c.mes, celdas);
        for (const Celda& e : c.celdas)
            EXPECT_EQ(celdas[e.m][e.s][e.d], e.fecha)
                << c.mes.GetMonth() << "/" << c.mes.GetYear() << " cell " << e.m << "," << e.s << "," << e.d;
        // Each grid shows every day of its own month once.
        CNXDate mes(1, c.mes.GetMonth(), c.mes.GetYear());
        for (int m = 0; m < PCal::kMeses; ++m, mes.SumarIntervalo(CNXDate(0, 1, 0))) {
            std::map<int, int> veces;
            for (auto& s : celdas[m])
                for (CNXDate& d : s)
                    if (d.GetMonth() == mes.GetMonth() && d.GetYear() == mes.GetYear())
                        ++veces[d.GetDay()];
            EXPECT_EQ(static_cast<int>(veces.size()), mes.DiasMes()) << "grid " << m << " of " << c.mes.GetMonth();
            for (const auto& [dia, n] : veces)
                EXPECT_EQ(n, 1) << "day " << dia << " of grid " << m;
        }
    }
}

TEST(CalendarioFechas, LaLeyendaPoneLigasCopasYResto)
{
    struct Caso {
        CDescriptorCompeticion a, b;
        bool precede, iguales;
    };
    const Caso casos[] = {
        {DescLiga(1), DescCopa(22), true, false},   {DescCopa(22), DescLiga(1), false, false}, {DescCopa(22), DescTorneo(), true, false},
        {DescTorneo(), DescCopa(22), false, false}, {DescLiga(1), DescLiga(2), true, false},   {DescLiga(2), DescLiga(1), false, false},
        {DescLiga(1), DescLiga(1), false, true},    {DescCopa(22), DescCopa(30), false, true},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(PCal::Precede(c.a, c.b), c.precede) << int(c.a.m_bLiga) << int(c.a.m_nNivel) << int(c.b.m_bLiga);
        EXPECT_EQ(PCal::Iguales(c.a, c.b), c.iguales);
    }
}

// ---- month range -------------------------------------------------------------------------------------------

TEST_F(Calendario, ElPrimerYUltimoMesLimitanLasFlechas)
{
    struct Caso {
        CNXDate primera, ultima, hoy;
        CNXDate mostrado;
        bool izquierda, derecha;
    };
    const Caso casos[] = {
        // Before the season: its first month, left arrow off.
        {CNXDate(15, 8, 2000), CNXDate(20, 5, 2001), CNXDate(1, 7, 2000), CNXDate(1, 8, 2000), false, true},
        // After it: the month before the last, right arrow off.
        {CNXDate(15, 8, 2000), CNXDate(20, 5, 2001), CNXDate(1, 6, 2001), CNXDate(1, 4, 2001), true, false},
        // Inside it: the current month.
        {CNXDate(15, 8, 2000), CNXDate(20, 5, 2001), CNXDate(9, 11, 2000), CNXDate(1, 11, 2000), true, true},
        // A season within one month: the month before it on the left, the season's on the right.
        {CNXDate(3, 3, 2001), CNXDate(25, 3, 2001), CNXDate(10, 3, 2001), CNXDate(1, 2, 2001), true, false},
    };
    for (const Caso& c : casos) {
        Anadir(1000, DescLiga(1), "Liga", c.primera, c.ultima);
        *CContextoJuego::m_pFechaActual = c.hoy;
        PCal& p = Pantalla();
        EXPECT_EQ(p.MesMostrado(), c.mostrado) << c.hoy.GetMonth();
        EXPECT_EQ(p.Flecha(0).IsEnabled(), c.izquierda) << c.hoy.GetMonth();
        EXPECT_EQ(p.Flecha(1).IsEnabled(), c.derecha) << c.hoy.GetMonth();
        // The right caption names the month after the shown one.
        CNXDate siguiente = c.mostrado;
        siguiente.SumarIntervalo(CNXDate(0, 1, 0));
        char rotulo[64];
        std::snprintf(rotulo, sizeof rotulo, "%s %d", tx_pantallacalendario::meses[siguiente.GetMonth() - 1],
                      siguiente.GetYear());
        EXPECT_STREQ(p.RotuloMes(1).GetText(), rotulo);
        m_pPantalla.reset();
        CContextoJuego::m_pListaCompeticiones->LiberarListas();
        m_aComps.clear();
    }
}

TEST_F(Calendario, LasFlechasNoPasanDeLosLimites)
{
    Anadir(1000, DescLiga(1), "Liga", CNXDate(15, 8, 2000), CNXDate(20, 11, 2000));
    *CContextoJuego::m_pFechaActual = CNXDate(1, 9, 2000);
    PCal& p = Pantalla();
    CGFXButtonControl& izq = p.Flecha(0);
    CGFXButtonControl& der = p.Flecha(1);
    const struct {
        CGFXButtonControl* flecha;
        CNXDate mes;
    } pasos[] = {{&der, CNXDate(1, 10, 2000)}, {&der, CNXDate(1, 10, 2000)}, {&izq, CNXDate(1, 9, 2000)},
                 {&izq, CNXDate(1, 8, 2000)},  {&izq, CNXDate(1, 8, 2000)}};
    for (const auto& paso : pasos) {
        p.Notify(GFX_EV_CLICK, paso.flecha);
        EXPECT_EQ(p.MesMostrado(), paso.mes);
    }
    EXPECT_FALSE(izq.IsEnabled());
    EXPECT_TRUE(der.IsEnabled());
}

TEST_F(Calendario, SinCompeticionesMuestraElMesActualSinMarcas)
{
    PCal& p = Pantalla();
    EXPECT_EQ(p.MesMostrado(), CNXDate(1, 9, 2000));
    EXPECT_EQ(p.Leyenda().GetNum(), 0);
    EXPECT_EQ(p.NumProximos(), 0);
}

TEST_F(Calendario, LosRotulosLateralesLeenHaciaArribaJuntoALosPaneles)
{
    PCal& p = Pantalla();
    const struct {
        CEtiquetaTextoBlanco& rotulo;
        const char* texto;
        CRectangulo rc;
    } casos[] = {{p.RotuloHoy(), tx_pantallacalendario::TEXT_HOY, CRectangulo(25, 287, 50, 362)},
                 {p.RotuloProximos(), tx_pantallacalendario::TEXT_PROXIMOS, CRectangulo(25, 402, 50, 563)}};
    for (const auto& c : casos) {
        EXPECT_TRUE(c.rotulo.EsGirada()) << c.texto;
        EXPECT_STREQ(c.rotulo.GetText(), c.texto);
        EXPECT_EQ(c.rotulo.GetRect(), c.rc) << c.texto;
    }
}

// ---- marking -------------------------------------------------------------------------------------------------

TEST_F(Calendario, MarcaLosDiasConLosColoresYLaAyudaDeLaPrimeraCompeticion)
{
    CCompCalendario& liga = Anadir(1000, DescLiga(1), "Liga");
    CCompCalendario& copa = Anadir(1001, DescCopa(22), "Copa");
    liga.Jugar(CNXDate(3, 9, 2000), 10, 20, 2, 1, true, "Jornada 1");
    liga.Jugar(CNXDate(17, 9, 2000), 30, 10, 0, 0, false, "Jornada 2");
    copa.Jugar(CNXDate(17, 9, 2000), 10, 30, 0, 0, false, "Octavos");  // the same day: the league's
    copa.Sorteo(CNXDate(4, 10, 2000), "Cuartos");
    liga.Jugar(CNXDate(10, 9, 2000), 20, 10, 1, 1, false, "Jornada 4");  // today
    CPartido penaltis = PartidoPrueba(10, 20, 1, 1, true);
    copa.m_Dias[CNXDate(6, 9, 2000).Palabra()] = {true, penaltis, "Dieciseisavos", 0};
    copa.m_Dias[CNXDate(6, 9, 2000).Palabra()].partido.m_bPenaltisJugados = 1;
    copa.m_Dias[CNXDate(6, 9, 2000).Palabra()].partido.m_bPenaltis = 1;
    copa.m_Dias[CNXDate(6, 9, 2000).Palabra()].partido.m_nPenaltisLocal = 4;
    copa.m_Dias[CNXDate(6, 9, 2000).Palabra()].partido.m_nPenaltisVisitante = 2;
    PCal& p = Pantalla();

    const CEsquemaColores& el = liga.m_Esquema;
    const CEsquemaColores& ec = copa.m_Esquema;
    char pen[128];
    std::snprintf(pen, sizeof pen, tx_pantallacalendario::TEXT_VICTORIAPENALTIES, "Norte");
    struct Caso {
        CNXDate fecha;
        uint32_t relleno, texto, marco;
        std::string tip;
        uint16_t equipo;
    };
    const Caso casos[] = {
        {CNXDate(3, 9, 2000), ColorEsquema(el, 2).Valor(), ColorEsquema(el, 3).Valor(), 0xFFFFFFFFu,
         "Norte 2, Sur 1 - Liga, Jornada 1", 10},
        {CNXDate(17, 9, 2000), ColorEsquema(el, 0).Valor(), ColorEsquema(el, 1).Valor(), 0xFFFFFFFFu,
         std::string(tx_pantallacalendario::TEXT_PARTIDODISPUTAR) + " - Liga, Jornada 2", 10},
        {CNXDate(4, 10, 2000), ColorEsquema(ec, 0).Valor(), ColorEsquema(ec, 1).Valor(), 0xFFFFFFFFu,
         std::string(tx_pantallacalendario::TEXT_PARTIDOSORTEAR) + " - Copa, Cuartos", 10},
        {CNXDate(6, 9, 2000), ColorEsquema(ec, 2).Valor(), ColorEsquema(ec, 3).Valor(), 0xFFFFFFFFu,
         std::string("Norte 1, Sur 1 ") + pen + " - Copa, Dieciseisavos", 10},
        // Today keeps its red frame over the competition's fill.
        {CNXDate(10, 9, 2000), ColorEsquema(el, 0).Valor(), ColorEsquema(el, 1).Valor(), PCal::kMarcoHoy,
         std::string(tx_pantallacalendario::TEXT_PARTIDODISPUTAR) + " - Liga, Jornada 4", 10},
        // A day without a match.
        {CNXDate(5, 9, 2000), CBotonDiaCalendario::kSinRelleno, 0, 0xFFFFFFFFu, "", 0},
    };
    for (const Caso& c : casos) {
        CBotonDiaCalendario* celda = CeldaDeFecha(p, c.fecha);
        ASSERT_NE(celda, nullptr) << c.fecha.GetDay();
        EXPECT_EQ(celda->m_nRelleno, c.relleno) << c.fecha.GetDay();
        EXPECT_EQ(celda->GetColorFG().Valor(), c.texto) << c.fecha.GetDay();
        EXPECT_EQ(celda->m_nMarco, c.marco) << c.fecha.GetDay();
        EXPECT_EQ(celda->GetToolTipText(), c.tip) << c.fecha.GetDay();
        EXPECT_EQ(celda->m_nEquipo, c.equipo) << c.fecha.GetDay();
        EXPECT_EQ(celda->m_pCalendario, c.equipo ? &p : nullptr);
    }
    // Today without a match: a black cell with a white number.
    *CContextoJuego::m_pFechaActual = CNXDate(11, 9, 2000);
    p.ConstruirMeses(p.MesMostrado());
    CBotonDiaCalendario* hoy = CeldaDeFecha(p, CNXDate(11, 9, 2000));
    ASSERT_NE(hoy, nullptr);
    EXPECT_EQ(hoy->m_nRelleno, 0u);
    EXPECT_EQ(hoy->GetColorFG().Valor(), 0xFFFFFFu);
    EXPECT_EQ(hoy->m_nMarco, PCal::kMarcoHoy);
    EXPECT_EQ(hoy->m_nEquipo, 0);
}

// A shoot-out's winner in a day's tooltip takes the form of "del" his name asks: the tooltip read
// "du Este" in French and "del Este" in Catalan and Italian before a name that begins with a vowel.
TEST_F(Calendario, ElGanadorDeLosPenaltisLlevaElArticuloDeSuNombre)
{
    CIdiomaRestaurado idioma(true);
    CCompCalendario& copa = Anadir(1001, DescCopa(22), "Copa");
    CPartido penaltis = PartidoPrueba(30, 10, 1, 1, true);
    penaltis.m_bPenaltisJugados = 1;
    penaltis.m_bPenaltis = 1;
    penaltis.m_nPenaltisLocal = 4;
    penaltis.m_nPenaltisVisitante = 2;
    copa.m_Dias[CNXDate(6, 9, 2000).Palabra()] = {true, penaltis, "Final", 0};
    const struct {
        int32_t idioma;
        const char* texto;
    } casos[] = {{textos::kIdiomaFrances, "(vict. t.a.b. de l'Este)"},
                 {textos::kIdiomaCatalan, "(vict. pen. de l'Este)"},
                 {textos::kIdiomaItaliano, "(vitt. rig. dell'Este)"},
                 {textos::kIdiomaEspanol, "(vict. pp. del Este)"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.idioma);
        textos::principal::AplicarIdiomaJuego(c.idioma);
        textos::principal::g_nIdioma = c.idioma;
        PCal& p = Pantalla();
        CBotonDiaCalendario* celda = CeldaDeFecha(p, CNXDate(6, 9, 2000));
        ASSERT_NE(celda, nullptr);
        EXPECT_NE(std::string(celda->GetToolTipText()).find(c.texto), std::string::npos) << celda->GetToolTipText();
    }
}

// The days a grid shows of the month before or after its own (January 2000 needs a sixth week: its
// 31st opens February's grid, and February's left grid after it; October 2000 runs over into
// November's grid by its 30th and 31st, which its own grid folds back into its first week) are drawn
// apart from the month's own: a plain one fainter than a plain day of the month, a match day on a
// paler ground than the same competition's day in its own month, its number still reading there;
// both keep their match.
TEST_F(Calendario, LosDiasDeOtroMesSeVenApartePeroSeLeen)
{
    CCompCalendario& liga = Anadir(1000, DescLiga(1), "Liga", CNXDate(1, 12, 1999), CNXDate(31, 12, 2000));
    liga.Jugar(CNXDate(31, 1, 2000), 10, 20, 2, 1, true, "Jornada 20");
    liga.Jugar(CNXDate(2, 2, 2000), 30, 10, 0, 0, true, "Jornada 21");
    liga.Jugar(CNXDate(29, 2, 2000), 30, 10, 0, 0, false, "Jornada 24");
    liga.Jugar(CNXDate(31, 10, 2000), 10, 20, 0, 0, false, "Jornada 9");
    constexpr uint32_t kSuelo = 0xB4C8DC;  // a light ground, as under the grids
    const uint32_t jugado = ColorEsquema(liga.m_Esquema, 2).Valor();
    struct Caso {
        CNXDate hoy;  // the left grid shows its month
        int m, s, d;  // the cell
        CNXDate fecha;
        bool otroMes;
    };
    const Caso casos[] = {
        // January on the left: its 31st in front of February's 1st on the right, a match day, and in
        // January's own first week.
        {CNXDate(15, 1, 2000), 1, 0, 0, CNXDate(31, 1, 2000), true},
        {CNXDate(15, 1, 2000), 0, 0, 0, CNXDate(31, 1, 2000), false},
        {CNXDate(15, 1, 2000), 1, 0, 1, CNXDate(1, 2, 2000), false},
        {CNXDate(15, 1, 2000), 1, 0, 3, CNXDate(3, 2, 2000), false},
        {CNXDate(15, 1, 2000), 0, 0, 5, CNXDate(1, 1, 2000), false},
        // February on the left: it opens with January's 31st; February's own match days and plain days.
        {CNXDate(15, 2, 2000), 0, 0, 0, CNXDate(31, 1, 2000), true},
        {CNXDate(15, 2, 2000), 0, 0, 2, CNXDate(2, 2, 2000), false},
        {CNXDate(15, 2, 2000), 0, 0, 3, CNXDate(3, 2, 2000), false},
        {CNXDate(15, 2, 2000), 0, 4, 1, CNXDate(29, 2, 2000), false},
        // October on the left: its 30th (plain) and 31st (a match) open November's grid.
        {CNXDate(15, 10, 2000), 1, 0, 0, CNXDate(30, 10, 2000), true},
        {CNXDate(15, 10, 2000), 1, 0, 1, CNXDate(31, 10, 2000), true},
        {CNXDate(15, 10, 2000), 1, 0, 2, CNXDate(1, 11, 2000), false},
        {CNXDate(15, 10, 2000), 0, 4, 0, CNXDate(23, 10, 2000), false},
        {CNXDate(15, 10, 2000), 0, 0, 0, CNXDate(30, 10, 2000), false},
        {CNXDate(15, 10, 2000), 0, 0, 1, CNXDate(31, 10, 2000), false},
        // October on the right: its 30th and 31st in its own first week.
        {CNXDate(15, 9, 2000), 1, 0, 1, CNXDate(31, 10, 2000), false},
    };
    // The strongest contrast a plain day's number reaches against the ground, by whose day it is.
    double propioMasDebil = 21, ajenoMasFuerte = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.fecha.GetDay() << "/" << c.fecha.GetMonth() << " seen in month "
                                        << c.hoy.GetMonth());
        *CContextoJuego::m_pFechaActual = c.hoy;
        PCal& p = Pantalla();
        ASSERT_EQ(p.FechaCelda(c.m, c.s, c.d), c.fecha);
        CBotonDiaCalendario& celda = p.Celda(c.m, c.s, c.d);
        EXPECT_EQ(celda.m_bOtroMes, c.otroMes);
        // A neighbour's match day is still a match day: its tooltip and its window.
        const bool partido = liga.m_Dias.count(c.fecha.Palabra()) > 0;
        EXPECT_EQ(celda.m_nEquipo, partido ? 10 : 0);
        EXPECT_EQ(std::string(celda.GetToolTipText()).empty(), !partido);

        GFXBorrarFaltasTexto();
        GFXComprobarTextos(true);
        CGFXSurface lienzo;
        PintarSobreFondo(celda, lienzo, kSuelo);
        GFXComprobarTextos(false);
        EXPECT_TRUE(GFXFaltasTexto().empty()) << "the number reads on its cell";
        if (!partido) {
            double fuerte = 0;
            for (int y = 2; y < celda.Height() - 2; ++y)
                for (int x = 2; x < celda.Width() - 2; ++x)
                    fuerte = std::max(fuerte, GFXContraste(CColor(lienzo.GetPixel(x, y) & 0xFFFFFF), CColor(kSuelo)));
            (c.otroMes ? ajenoMasFuerte : propioMasDebil) =
                c.otroMes ? std::max(ajenoMasFuerte, fuerte) : std::min(propioMasDebil, fuerte);
        } else if (celda.m_nRelleno == jugado) {
            // A played day's ground: the competition's colour itself in its own month only.
            EXPECT_EQ(AlcanzaColor(lienzo, CRectangulo(2, 2, 4, 4), jugado), !c.otroMes);
        }
        m_pPantalla.reset();
    }
    GFXBorrarFaltasTexto();
    EXPECT_GT(ajenoMasFuerte, 0.0);
    EXPECT_LT(ajenoMasFuerte * 1.5, propioMasDebil) << "a neighbour's day as strong as the month's own";
}

TEST_F(Calendario, LaAyudaLargaSeCorta)
{
    CCompCalendario& liga = Anadir(1000, DescLiga(1), "Liga");
    liga.Jugar(CNXDate(3, 9, 2000), 10, 20, 2, 1, true, std::string(99, 'r').c_str());
    liga.m_sNombre = std::string(300, 'n');
    PCal& p = Pantalla();
    CBotonDiaCalendario* celda = CeldaDeFecha(p, CNXDate(3, 9, 2000));
    ASSERT_NE(celda, nullptr);
    const std::string tip = celda->GetToolTipText();
    EXPECT_EQ(tip.size(), static_cast<size_t>(PCal::kTamTooltip - 1));
    EXPECT_EQ(tip.rfind("Norte 2, Sur 1 - nnn", 0), 0u);
}

TEST_F(Calendario, SieteEntradasDeLeyendaEnCuatroColumnasOrdenadas)
{
    // Added in a mixed order: tournaments, cups and leagues of several levels.
    const struct {
        int32_t id;
        CDescriptorCompeticion d;
    } comps[] = {{1000, DescTorneo()}, {1001, DescCopa(22)}, {1002, DescLiga(2)}, {1003, DescTorneo()},
                 {1004, DescLiga(1)},  {1005, DescCopa(30)}, {1006, DescLiga(3)}};
    int dia = 1;
    for (const auto& c : comps) {
        char nombre[16];
        std::snprintf(nombre, sizeof nombre, "C%d", c.id);
        CCompCalendario& comp = Anadir(c.id, c.d, "");
        comp.m_sNombre = nombre;
        comp.Jugar(CNXDate(dia, 9, 2000), 10, 20, 0, 0, false, "R");
        dia += 3;
    }
    // The long name does not fit 102 pixels: the short one stands.
    m_aComps[6]->m_sNombre = std::string(60, 'W');
    PCal& p = Pantalla();
    ASSERT_EQ(p.Leyenda().GetNum(), 7);
    // Leagues by level, then the cups, then the rest; a cup moved by bisection stops at the first alike
    // one it meets.
    const std::vector<uint32_t> orden = {1004, 1002, 1006, 1005, 1001, 1000, 1003};
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(p.Leyenda()[k], orden[static_cast<size_t>(k)]) << k;
        const CRectangulo r = p.MuestraLeyenda(k)->GetRect();
        // The swatch's window is grown by two pixels on every side of its 8 x 8 cell.
        EXPECT_EQ(r.left + 2, 107 + 120 * (k / 2)) << k;
        EXPECT_EQ(r.top + 2, 237 + 15 * (k % 2)) << k;
        EXPECT_FALSE(p.MuestraLeyenda(k)->IsEnabled());
        EXPECT_EQ(p.NombreLeyenda(k)->GetRect().left, 114 + 120 * (k / 2)) << k;
    }
    EXPECT_STREQ(p.NombreLeyenda(2)->GetText(), "Corto");
    EXPECT_STREQ(p.NombreLeyenda(0)->GetText(), "C1004");
    // Moving on rebuilds the legend from the new months only.
    p.Notify(GFX_EV_CLICK, &p.Flecha(1));
    p.Notify(GFX_EV_CLICK, &p.Flecha(1));
    EXPECT_EQ(p.Leyenda().GetNum(), 0);
}

// ---- panels -------------------------------------------------------------------------------------------------

TEST_F(Calendario, ProximosLosCuatroPrimerosConSuCuadroDeFecha)
{
    ASSERT_TRUE(EscribirGraficosCalendarioMundo());
    CCompCalendario& liga = Anadir(1000, DescLiga(1), "Liga");
    CCompCalendario& copa = Anadir(1001, DescCopa(22), "Copa");
    CCompCalendario& europa = Anadir(1002, DescCopa(0xFFFF), "Europa");
    liga.Jugar(CNXDate(9, 9, 2000), 10, 20, 1, 0, true, "J0");  // yesterday: not listed
    liga.Jugar(CNXDate(24, 9, 2000), 10, 20, 0, 0, false, "J2");
    liga.Jugar(CNXDate(17, 9, 2000), 30, 10, 0, 0, false, "J1");
    liga.Jugar(CNXDate(1, 10, 2000), 10, 40, 0, 0, false, "J3");
    copa.Sorteo(CNXDate(17, 9, 2000), "Octavos");  // the same date as J1: after it
    europa.Jugar(CNXDate(13, 9, 2000), 20, 10, 0, 0, false, "Grupo");
    europa.Jugar(CNXDate(27, 9, 2000), 10, 30, 0, 0, false, "Grupo");
    PCal& p = Pantalla();
    ASSERT_EQ(p.NumProximos(), 4);
    const struct {
        CNXDate fecha;
        const char* local;
        const char* visitante;
        const char* ronda;
        int tipo;
        bool sorteo;  // the draw picture in the away frame
    } filas[] = {{CNXDate(13, 9, 2000), "Sur", "Norte", "Grupo", 2, false},
                 {CNXDate(17, 9, 2000), "Este", "Norte", "J1", 0, false},
                 {CNXDate(17, 9, 2000), "Norte", "???", "Octavos", 1, true},
                 {CNXDate(24, 9, 2000), "Norte", "Sur", "J2", 0, false}};
    for (int k = 0; k < 4; ++k) {
        ComprobarProximo(p, k, filas[k].fecha, filas[k].local, filas[k].visitante, filas[k].ronda);
        CFilaProximoPartido& f = p.FilaProximo(k);
        EXPECT_EQ(f.m_Cuadro.m_nTipo, filas[k].tipo) << k;
        EXPECT_EQ(f.m_Cuadro.m_Fecha, filas[k].fecha) << k;
        EXPECT_EQ(f.m_Tira.GetRect().top, 4 + (123 * k) / 3) << k;
        EXPECT_EQ(f.m_EscudoVisitante.IsCreated() && f.m_EscudoVisitante.GetImage(0) != nullptr, filas[k].sorteo)
            << k;
    }
    EXPECT_STREQ(CCuadroFecha::RutaTipo(0), "graficos\\calendario\\cuadro_fecha3.bmp");
    EXPECT_STREQ(CCuadroFecha::RutaTipo(1), "graficos\\calendario\\cuadro_fecha2.bmp");
    EXPECT_STREQ(CCuadroFecha::RutaTipo(2), "graficos\\calendario\\cuadro_fecha1.bmp");
}

TEST_F(Calendario, ElCuadroDeFechaEscribeElDiaDeLaSemanaEnSuColorPleno)
{
    // The weekday name is a plain caption: its glyphs reach the weekday colour, not its blend with the box.
    CCuadroFecha cuadro;
    ASSERT_NE(cuadro.Crear(&m_Pantalla, CRectangulo(0, 0, 90, 48), CNXDate(13, 9, 2000), CColor(0x01FE03),
                           CColor(0xFEFEFE), CColor(0xFEFEFE), 2),
              0);
    CGFXSurface lienzo;
    PintarSobreFondo(cuadro, lienzo, 0x000000);
    EXPECT_TRUE(AlcanzaColor(lienzo, CRectangulo(0, 0, 90, 24), 0x01FE03));
}

// The box's day stands before the month's short name as the language writes it: German "13." (it read
// "13 SEP" in every language).
TEST_F(Calendario, ElCuadroDeFechaEscribeElDiaComoSuIdioma)
{
    const struct {
        int32_t idioma;
        const char* dia;
    } casos[] = {{textos::kIdiomaEspanol, "13 "}, {textos::kIdiomaIngles, "13 "}, {textos::kIdiomaAleman, "13. "}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.idioma);
        textos::principal::AplicarIdioma(c.idioma);
        CCuadroFecha cuadro;
        ASSERT_NE(cuadro.Crear(&m_Pantalla, CRectangulo(0, 0, 90, 48), CNXDate(13, 9, 2000), CColor(0x01FE03),
                               CColor(0xFEFEFE), CColor(0xFEFEFE), 2),
                  0);
        CGFXSurface lienzo;
        ASSERT_TRUE(lienzo.Create(90, 48, 32));
        CGFXDrawContext dc(lienzo);
        GFXBorrarLlamadasDibujo();
        GFXGrabarDibujo(true);
        cuadro.PaintWindow(dc);
        GFXGrabarDibujo(false);
        int dias = 0;
        for (const GFXLlamadaDibujo& l : GFXLlamadasDibujo())
            if (l.operacion == "Text" && l.texto == c.dia)
                ++dias;
        EXPECT_EQ(dias, 1);
        GFXBorrarLlamadasDibujo();
    }
    textos::principal::AplicarIdioma(textos::kIdiomaEspanol);
}

// The room between the dash of a match's line and the two names' boxes beside it (all three in one
// parent): the dash's ink centred in its box.
std::pair<int, int> HuecosRaya(CGFXStaticControl& raya, const CRectangulo& local, const CRectangulo& visitante)
{
    const CGFXFontInfo* f = raya.GetFont();
    const int w = f ? f->TextWidth("-") : 0;
    const CRectangulo r = raya.GetRect();
    const int x0 = r.left + (r.Width() - w) / 2;
    return {x0 - local.right, visitante.left - (x0 + w)};
}

TEST_F(Calendario, HoyMuestraElPartidoDelDiaSoloConSuRegistro)
{
    // Without the match's record the strip says there is no match today.
    struct Caso {
        bool sorteo;
        const char* local;
        const char* raya;
    };
    const Caso casos[] = {{false, "SUR", "-"}, {true, "", tx_pantallacalendario::TEXT_SINPARTIDOHOY}};
    for (const Caso& c : casos) {
        CCompCalendario& liga = Anadir(1000, DescLiga(1), "Liga");
        if (c.sorteo)
            liga.Sorteo(CNXDate(10, 9, 2000), "Final");
        else
            liga.Jugar(CNXDate(10, 9, 2000), 20, 10, 0, 0, false, "J5");
        PCal& p = Pantalla();
        EXPECT_STREQ(p.HoyLocal().GetText(), c.local);
        EXPECT_EQ(p.HoyLocal().IsCreated(), !c.sorteo);
        EXPECT_STREQ(p.HoyRaya().GetText(), c.raya);
        if (!c.sorteo) {
            // The names keep clear of the dash (the home one ran into it).
            const auto [antes, despues] = HuecosRaya(p.HoyRaya(), p.HoyLocal().GetRect(), p.HoyVisitante().GetRect());
            EXPECT_GE(antes, 4);
            EXPECT_GE(despues, 4);
            EXPECT_STREQ(p.HoyVisitante().GetText(), "NORTE");
            EXPECT_STREQ(p.HoyRonda().GetText(), "J5");
            EXPECT_STREQ(p.HoyCompeticion().GetText(), "Liga");
        }
        m_pPantalla.reset();
        CContextoJuego::m_pListaCompeticiones->LiberarListas();
        m_aComps.clear();
    }
}

TEST_F(Calendario, UnProximoQueYaNoSeEncuentraFallaLaCreacion)
{
    // The next match is found while the rows are collected, but the competition no longer reports it
    // when its row asks again: the panels, and so the screen, fail.
    CCompCalendario& liga = Anadir(1000, DescLiga(1), "Liga", CNXDate(1, 8, 2000), CNXDate(30, 9, 2000));
    liga.Jugar(CNXDate(24, 9, 2000), 10, 20, 0, 0, false, "J2");
    liga.m_nRespuestas = 2;  // the grid's cell and the collection of the next matches
    m_pPantalla = std::make_unique<PCal>();
    EXPECT_EQ(m_pPantalla->Init(&m_Pantalla, CContextoJuego::m_pListaEquipos->GetEquipo(10), 0), 0);
    EXPECT_EQ(m_pPantalla->NumProximos(), 1);
    // A competition that keeps answering builds the row.
    liga.m_nRespuestas = -1;
    EXPECT_TRUE(m_pPantalla->ConstruirPaneles());
    EXPECT_STREQ(m_pPantalla->FilaProximo(0).m_Ronda.GetText(), "J2");
}

// ---- the chosen day's window ---------------------------------------------------------------------------------

TEST_F(Calendario, LaVentanaDelDiaSoloEnDiasMarcadosYLosCodigosTerminanAmbas)
{
    CCompCalendario& copa = Anadir(1001, DescCopa(22), "Copa");
    copa.Sorteo(CNXDate(20, 9, 2000), "Cuartos");
    copa.Jugar(CNXDate(21, 9, 2000), 10, 20, 0, 0, false, "Semifinal");
    PCal& p = Pantalla();

    // A day without a match opens nothing: the calendar runs on to the script's end.
    CBotonDiaCalendario* libre = CeldaDeFecha(p, CNXDate(19, 9, 2000));
    ASSERT_NE(libre, nullptr);
    {
        CGFXGuion guion;
        bool abierta = false;
        guion.Accion([&] { p.Notify(GFX_EV_CLICK, libre); })
            .Accion([&] { abierta = dynamic_cast<CVentanaDiaCalendario*>(CRORIridow::modalWindow) != nullptr; })
            .Terminar(kResultadoAtras);
        EXPECT_EQ(guion.EjecutarModal(p), kResultadoAtras);
        EXPECT_FALSE(abierta);
    }

    // A pairing awaiting its draw: the club at home, "???" away, the draw picture on the right and the
    // dash 31 pixels wider; OK closes it and the calendar stays.
    struct Caso {
        CNXDate fecha;
        int fin;         // how the window's run ends
        int resultado;   // the calendar's result
    };
    const Caso casos[] = {{CNXDate(20, 9, 2000), 0, 900},
                          {CNXDate(21, 9, 2000), kFlujoOnlineEvento, kFlujoOnlineEvento},
                          {CNXDate(21, 9, 2000), kResultadoContinuar, kResultadoContinuar}};
    for (const Caso& c : casos) {
        CBotonDiaCalendario* celda = CeldaDeFecha(p, c.fecha);
        ASSERT_NE(celda, nullptr);
        std::string local, visitante, titulo;
        int anchoRaya = 0;
        std::pair<int, int> huecos;
        bool sinBandera = false;
        // The window's own steps run in its modal run, ahead of the calendar's.
        CGFXGuion dentro;
        dentro.Accion([&] {
            auto* v = dynamic_cast<CVentanaDiaCalendario*>(CRORIridow::modalWindow);
            if (!v)
                return;
            local = v->NombreLocal().GetText();
            visitante = v->NombreVisitante().GetText();
            titulo = v->Titulo().GetText();
            anchoRaya = v->Raya().Width();
            huecos = HuecosRaya(v->Raya(), v->NombreLocal().GetRect(), v->NombreVisitante().GetRect());
            sinBandera = !v->BanderaVisitante().IsCreated();
        });
        dentro.Terminar(c.fin);
        CGFXGuion todo;
        todo.Accion([&] {
            dentro.Encolar();
            p.Notify(GFX_EV_CLICK, celda);
        });
        // A window closed with OK leaves the calendar running: it ends with 900 then.
        if (c.fin == 0)
            todo.Terminar(kResultadoAtras);
        EXPECT_EQ(todo.EjecutarModal(p), c.resultado) << c.fecha.GetDay();
        char esperado[64];
        std::snprintf(esperado, sizeof esperado, "%s%d/9/2000", tx_pantallacalendario::TEXT_PARTDIA, c.fecha.GetDay());
        EXPECT_EQ(titulo, esperado);
        EXPECT_GE(huecos.first, 4) << "the home name stands clear of the dash";
        EXPECT_GE(huecos.second, 4) << "the away name stands clear of the dash";
        if (c.fecha.GetDay() == 20) {
            EXPECT_EQ(local, "NORTE");
            EXPECT_EQ(visitante, "???");
            EXPECT_EQ(anchoRaya, 276 + 31);
            EXPECT_TRUE(sinBandera);
        } else {
            EXPECT_EQ(visitante, "SUR");
            EXPECT_EQ(anchoRaya, 276);
        }
    }
}

TEST_F(Calendario, LasOrdenesUnoADosTresLlevanAResultadosClasificacionYVisionado)
{
    Anadir(1001, DescCopa(22), "Copa").Jugar(CNXDate(21, 9, 2000), 10, 20, 0, 0, false, "Semifinal");
    PCal& p = Pantalla();
    // No control of the screen carries them: the framework sends them, as a command from an id.
    const std::pair<uint32_t, int> ordenes[] = {{1, 920}, {2, 921}, {3, 961}, {7, kResultadoAtras}};
    for (const auto& [id, destino] : ordenes) {
        CRORIridow emisor;
        emisor.SetId(id);
        CGFXGuion guion;
        guion.Accion([&] { p.Notify(GFX_EV_CLICK, &emisor); }).Terminar(kResultadoAtras);
        EXPECT_EQ(guion.EjecutarModal(p), destino) << "command " << id;
    }
}

TEST_F(Calendario, SonidosDeFlechasDiasMarcadosYVentanaDelDia)
{
    // The game's main window carries the sound manager the screen queues on.
    CSonidoAnotado* sonido = VentanaDelJuego(m_pPrincipal);

    CCompCalendario& copa = Anadir(1001, DescCopa(22), "Copa", CNXDate(15, 8, 2000), CNXDate(20, 11, 2000));
    copa.Jugar(CNXDate(21, 9, 2000), 10, 20, 0, 0, false, "Semifinal");
    PCal& p = Pantalla();
    CBotonDiaCalendario* marcado = CeldaDeFecha(p, CNXDate(21, 9, 2000));
    CBotonDiaCalendario* libre = CeldaDeFecha(p, CNXDate(19, 9, 2000));
    ASSERT_NE(marcado, nullptr);
    ASSERT_NE(libre, nullptr);
    using Codigos = std::vector<int>;
    const int mes = CPantallaCalendario::kSonidoMes;
    // The pointer over a day: a sound only over a marked one.
    sonido->m_aCodigos.clear();
    libre->GFXEvMouseIn(CPunto(3, 3), 0);
    EXPECT_EQ(sonido->m_aCodigos, Codigos{});
    marcado->GFXEvMouseIn(CPunto(3, 3), 0);
    EXPECT_EQ(sonido->m_aCodigos, Codigos{CPantallaCalendario::kSonidoDiaMarcado});
    // A free day opens nothing and is silent; a marked day sounds and opens its window.
    sonido->m_aCodigos.clear();
    p.Notify(GFX_EV_CLICK, libre);
    EXPECT_EQ(sonido->m_aCodigos, Codigos{});
    CGFXGuion dentro;
    dentro.Terminar(0);
    CGFXGuion todo;
    todo.Accion([&] {
        dentro.Encolar();
        p.Notify(GFX_EV_CLICK, marcado);
    });
    todo.Terminar(kResultadoAtras);
    EXPECT_EQ(todo.EjecutarModal(p), kResultadoAtras);
    ASSERT_FALSE(sonido->m_aCodigos.empty());
    EXPECT_EQ(sonido->m_aCodigos.front(), CPantallaCalendario::kSonidoDia);
    // Each month arrow sounds, also when the month cannot move (the first month is August).
    sonido->m_aCodigos.clear();
    p.Notify(GFX_EV_CLICK, &p.Flecha(0));
    p.Notify(GFX_EV_CLICK, &p.Flecha(0));
    EXPECT_EQ(p.MesMostrado(), CNXDate(1, 8, 2000));
    p.Notify(GFX_EV_CLICK, &p.Flecha(1));
    EXPECT_EQ(sonido->m_aCodigos, (Codigos{mes, mes, mes}));
    m_pPantalla.reset();
}

// ---- pictures ----------------------------------------------------------------------------------------------

TEST_F(Calendario, LosDibujosDeRelevoEstanTodos)
{
    ASSERT_TRUE(EscribirGraficosCalendarioMundo());
    std::vector<std::string> rutas = {"graficos\\calendario\\selec_fecha\\sel_fecha.jpg",
                                      CCuadroFecha::RutaTipo(0), CCuadroFecha::RutaTipo(1), CCuadroFecha::RutaTipo(2)};
    for (const char* f : {"fle_cal01", "fle_cal02"})
        for (const char* e : {"_on", "_mouse", "_off", "_alpha"})
            rutas.push_back(std::string("graficos\\calendario\\") + f + e + ".bmp");
    for (int i = 0; i < NumImagenesCalendarioMini(); ++i)
        rutas.push_back(ImagenCalendarioMini(i));
    rutas.push_back("Graficos\\copas\\calendario\\mini\\sorteo calendario.bmp");
    // The league progress charts of every table size.
    for (int n : {18, 20, 22, 24})
        rutas.push_back(CPantallaProgresoLiga::GeometriaPorEquipos(n).imagen);
    // The seasons progress charts of every pyramid.
    for (int pais : {22, 2, 36, 3, 12})
        rutas.push_back(CPantallaProgresoTemporadas::GeometriaPorPais(pais).imagen);
    // The virtual competition set-up's backgrounds by kind and count, its rows' buttons, and the
    // pre-season screen's background.
    for (int n = 2; n <= 20; n += 2)
        rutas.push_back("Graficos\\Comp_Virtual\\fondo_liga" + std::to_string(n) + ".jpg");
    for (int n : {2, 4, 8, 16})
        rutas.push_back("Graficos\\Comp_Virtual\\fondo_copa" + std::to_string(n) + ".jpg");
    for (const char* b : {"bot18_off", "bot18_on", "bot19_off", "bot19_on", "bot18_alpha", "bot17_off", "bot17_on",
                          "bot15_off", "bot15_on", "bot15_alpha"})
        rutas.push_back(std::string("Graficos\\botones\\General\\") + b + ".bmp");
    rutas.push_back("Graficos\\comps\\pretemporada\\fondo_pretemporada.jpg");
    for (const std::string& r : rutas)
        EXPECT_TRUE(CNXFile::ExisteFichero(r.c_str())) << r;
    EXPECT_EQ(NumGraficosCalendarioMundo(), static_cast<int>(rutas.size()) - 1);
}

// A competition's calendar leaf, on the next matches' rows and the day's window, carries the
// competition's own trophy on its page: the leaves were blank pages told apart by their top band's
// colour alone. The draw's leaf keeps its question mark and the pre-season, which has no trophy, its
// plain page; no two competitions' leaves are alike.
TEST_F(Calendario, CadaHojaDelCalendarioLlevaElTrofeoDeSuCompeticion)
{
    ASSERT_TRUE(EscribirGraficosCalendarioMundo());
    std::set<std::vector<uint32_t>> distintas;
    int conTrofeo = 0;
    for (int i = 0; i < NumImagenesCalendarioMini(); ++i) {
        const std::string ruta = ImagenCalendarioMini(i);
        SCOPED_TRACE(ruta);
        CGFXSurface hoja;
        ASSERT_TRUE(hoja.Create(ruta.c_str(), 0, -1, 32));
        ASSERT_EQ(hoja.Width(), 29);
        ASSERT_EQ(hoja.Height(), 33);
        // The page's body below its band: the pixels that are not the page's own light ground, and
        // those among them that read 3:1 on it.
        const uint32_t pagina = hoja.GetPixel(2, 12) & 0xFFFFFFu;
        int marcas = 0, legibles = 0;
        std::vector<uint32_t> pixeles;
        for (int y = 0; y < hoja.Height(); ++y)
            for (int x = 0; x < hoja.Width(); ++x) {
                const uint32_t c = hoja.GetPixel(x, y) & 0xFFFFFFu;
                pixeles.push_back(c);
                if (y >= 10 && y < 32 && x >= 1 && x < 28 && c != pagina) {
                    ++marcas;
                    legibles += GFXContraste(CColor(c), CColor(pagina)) >= 3.0;
                }
            }
        EXPECT_TRUE(distintas.insert(pixeles).second) << "a leaf like another";
        const bool sorteo = ruta.find("sorteo") != std::string::npos;
        const bool trofeo = !sorteo && ruta.find("pretemporada") == std::string::npos;
        if (trofeo) {
            ++conTrofeo;
            EXPECT_GT(marcas, 40) << "no trophy on the page";
            EXPECT_GT(legibles * 4, marcas) << "a trophy lost on the page";
        } else if (!sorteo) {
            EXPECT_EQ(marcas, 0);
        }
    }
    EXPECT_GT(conTrofeo, 40);
}

// The virtual set-up's remove and own-club buttons say what they do by their pictures alone (they
// carry no caption): remove a cross along both diagonals and nothing on the upright arms of a plus,
// own club a shield, broad at its top and narrowing to its point; on both pictures, off and lit.
TEST_F(Calendario, LosBotonesDeQuitarYDeClubPropioLlevanSuPictograma)
{
    ASSERT_TRUE(EscribirGraficosCalendarioMundo());
    for (const char* estado : {"_off", "_on"}) {
        SCOPED_TRACE(estado);
        const std::string quitar = std::string("Graficos\\botones\\General\\bot17") + estado + ".bmp";
        CGFXSurface aspa;
        ASSERT_TRUE(aspa.Create(quitar.c_str(), 0, -1, 32)) << quitar;
        const CTintaImagen tintaAspa(aspa);
        const int cx = aspa.Width() / 2, cy = aspa.Height() / 2;
        const struct {
            int dx, dy;
            bool tinta;
        } puntos[] = {
            {0, 0, true},    {-3, -3, true},  {3, -3, true}, {-3, 3, true}, {3, 3, true},  // the diagonals
            {0, -5, false},  {0, 5, false},   {-5, 0, false}, {5, 0, false},              // a plus's arms
        };
        for (const auto& p : puntos)
            EXPECT_EQ(tintaAspa.En(cx + p.dx, cy + p.dy), p.tinta) << quitar << " at " << p.dx << "," << p.dy;

        const std::string propio = std::string("Graficos\\botones\\General\\bot15") + estado + ".bmp";
        CGFXSurface escudo;
        ASSERT_TRUE(escudo.Create(propio.c_str(), 0, -1, 32)) << propio;
        const CTintaImagen tintaEscudo(escudo);
        // The shield's rows from its top down to its point: ink in the middle rows, the upper ones
        // wider than the lower ones, and the button's ends clear inside its border.
        const int arriba = tintaEscudo.EnFila(escudo.Height() / 2 - 3);
        const int abajo = tintaEscudo.EnFila(escudo.Height() / 2 + 4);
        EXPECT_GE(arriba, 7) << propio << ": no shield";
        EXPECT_GT(abajo, 0) << propio << ": the shield has no point";
        EXPECT_GT(arriba, abajo + 2) << propio << ": not narrowing to a point";
        for (int y = 1; y < escudo.Height() - 1; ++y) {
            EXPECT_FALSE(tintaEscudo.En(3, y)) << propio << " at row " << y;
            EXPECT_FALSE(tintaEscudo.En(escudo.Width() - 4, y)) << propio << " at row " << y;
        }
    }
}

}  // namespace
