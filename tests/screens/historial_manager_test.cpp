// The manager history screen: the season rows from the manager's recorded entries and the current
// season built live, the competitions of a season or of all of them (which ones, their order, their
// summed figures and places), the season list's scrolling keeping the chosen season, the
// competition list's scroll bar, and a club without a manager.
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "comun/lista_cargada.h"
#include "core/dinero.h"
#include "core/formato.h"
#include "core/listamanagers.h"
#include "core/manager.h"
#include "entorno_oficina.h"
#include "fichero_juego.h"
#include "screens/club/management/klbwinhistorialmanager.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "texts/tx_MIXED.h"
#include "comun/graficos_pantallas.h"
#include "comun/pintado_comprobado.h"

namespace {

// A competition whose kind, country, level, first match year and entrants the test sets; each
// entrant's figures are the same fixed ones.
class CCompeticionHistorialPrueba : public CCompeticionStub {
public:
    CCompeticionHistorialPrueba(int32_t id, uint16_t pais, bool liga, uint8_t nivel, int ano)
        : CCompeticionStub(id), m_nAno(ano)
    {
        m_descriptor.m_nPais = pais;
        m_descriptor.m_bLiga = liga ? 1 : 0;
        m_descriptor.m_nNivel = nivel;
        m_sNombre = "C" + std::to_string(id);
    }
    const CDescriptorCompeticion& GetDescriptor() const override { return m_descriptor; }
    const char* GetTextoNombre() override { return m_sNombre.c_str(); }
    const char* GetTextoNombreCorto() override { return m_sNombre.c_str(); }
    bool EsParticipante(uint32_t equipo) override { return m_aEntrantes.count(equipo) != 0; }
    CNXDate& GetPrimeraFecha(CNXDate& fecha) override { return fecha = CNXDate(1, 9, m_nAno); }
    const char* GetTextoNivelObjetivo(int nivel) override
    {
        m_sNivel = "Nivel " + std::to_string(nivel);
        return m_sNivel.c_str();
    }
    int GetNivelObjetivo(uint32_t) override { return 2; }
    int GetPosicion(uint32_t) override { return 6; }
    uint16_t GetCampeon() override { return 0; }
    int GetPartidosJugados(uint32_t) override { return 5; }
    int GetPartidosGanados(uint32_t) override { return 3; }
    int GetPartidosEmpatados(uint32_t) override { return 1; }
    int GetGolesFavor(uint32_t) override { return 9; }
    int GetGolesContra(uint32_t) override { return 4; }

    CDescriptorCompeticion m_descriptor;
    std::set<uint32_t> m_aEntrantes;
    int m_nAno;
    std::string m_sNombre, m_sNivel;
};

constexpr uint16_t kInternacional = 0xFFFF;
constexpr int kAnoActual = 2001;

class HistorialManager : public PruebaPantallaOficina<KLBWinHistorialManager> {
protected:
    void SetUp() override
    {
        PruebaPantallaOficina::SetUp();
        ASSERT_TRUE(GraficosPantallasPrueba());
        *CContextoJuego::m_pFechaActual = CNXDate(10, 10, kAnoActual);
        Club().m_nPaisLiga = 22;
        Club().m_nCompeticion = 1500;
        CListaManagers& managers = *CContextoJuego::m_pListaManagers;
        managers.SetSize(1);
        managers[0].m_nEquipo = kClub;
        managers[0].m_nConfianzaDirectiva = 64;
        managers[0].m_nConfianzaPublico = 47;
        m_pOficina->m_nIndiceManager = 0;
        // This season: the club's league, a national cup it has not entered, a cup and a league
        // it has nothing to do with, international cups, and the ids never listed.
        Nueva(1500, 22, true, 1, kAnoActual).m_aEntrantes.insert(kClub);
        Nueva(1600, 22, false, 0, kAnoActual);
        Nueva(1700, 30, false, 0, kAnoActual);
        Nueva(1800, 22, true, 2, kAnoActual);
        Nueva(3000, kInternacional, false, 2, kAnoActual);
        Nueva(8003, kInternacional, false, 1, kAnoActual);
        for (int32_t excluida : {7000, 8000, 8001, 8002})
            Nueva(excluida, kInternacional, false, 3, kAnoActual).m_aEntrantes.insert(kClub);
    }
    void TearDown() override
    {
        m_pPantalla.reset();
        CContextoJuego::m_pListaCompeticiones->m_aCompeticiones.SetSize(1);  // the fixture's own league
        m_aCompeticiones.clear();
        PruebaPantallaOficina::TearDown();
    }
    CCompeticionHistorialPrueba& Nueva(int32_t id, uint16_t pais, bool liga, uint8_t nivel, int ano)
    {
        return AnadirPropia(m_aCompeticiones, id, pais, liga, nivel, ano);
    }
    static CManager& Manager() { return (*CContextoJuego::m_pListaManagers)[0]; }
    // A recorded entry of the manager's history.
    static CTemporadaManager& Anotada(uint16_t equipo, uint16_t ano, uint16_t competicion)
    {
        auto* t = new CTemporadaManager;
        t->m_nEquipo = equipo;
        t->m_nAno = ano;
        t->m_nCompeticion = competicion;
        Manager().m_aTemporadas.Anadir(t);
        return *t;
    }
    static void Registro(CTemporadaManager& t, uint16_t competicion, int jugados, int ganados, int empatados,
                         int favor, int contra, int nivel)
    {
        CCompeticionTemporada* r = t.InsertarCompeticion(t.PosicionCompeticion(competicion));
        r->m_nCompeticion = competicion;
        r->m_nParticipacion = 1;
        r->m_nJugados = static_cast<uint8_t>(jugados);
        r->m_nGanados = static_cast<uint8_t>(ganados);
        r->m_nEmpatados = static_cast<uint8_t>(empatados);
        r->m_nGolesFavor = static_cast<uint16_t>(favor);
        r->m_nGolesContra = static_cast<uint16_t>(contra);
        r->m_nNivelObjetivo = static_cast<uint8_t>(nivel);
    }
    // Two past seasons: at Sur in 1999 (its league and the international cup 3000) and at Este in
    // 2000 (the national cup 1600).
    static void DosTemporadas()
    {
        CTemporadaManager& sur = Anotada(kRival, 1999, 1500);
        Registro(sur, 1500, 38, 20, 10, 60, 30, 0);
        Registro(sur, 3000, 6, 2, 2, 7, 8, 3);
        sur.m_nPosicionLiga = 13;  // 14th, in its league's top band (0): the place is the 14th
        sur.m_bObjetivo = 1;
        sur.m_nConfianzaDirectiva = 70;
        sur.m_nConfianzaPublico = 55;
        sur.m_fVentas = 2500000.0f;
        sur.m_fCompras = -400000.0f;
        CTemporadaManager& este = Anotada(kOtro, 2000, 1600);
        Registro(este, 1600, 4, 3, 0, 8, 3, 1);
    }
    static std::vector<int32_t> Ids(const KLBWinHistorialManager& p)
    {
        std::vector<int32_t> ids;
        for (const CCompeticionHistorial& c : p.Competiciones())
            ids.push_back(c.m_nId);
        return ids;
    }
    // The texts a competition row draws, its name first.
    std::vector<std::string> FilaCompeticion(KLBWinHistorialManager& p, int h)
    {
        return Textos(Dibujar(), &p.FilaCompeticion(h));
    }
    static std::vector<int> Marcadas(KLBWinHistorialManager& p)
    {
        std::vector<int> m;
        for (int i = 0; i < KLBWinHistorialManager::kFilasTemporada; ++i)
            if (p.FilaTemporada(i).GetCheck())
                m.push_back(i);
        return m;
    }

    std::vector<std::unique_ptr<CCompeticionHistorialPrueba>> m_aCompeticiones;
};

TEST_F(HistorialManager, AManagerWhoNeverLeftAClubSeesHisCurrentSeasonWithItsCompetitions)
{
    Club().m_bLiga = 1;
    KLBWinHistorialManager& p = Abrir();
    ASSERT_EQ(p.GetNumEntradas(), 1);
    EXPECT_EQ(p.Entrada(0).m_nEquipo, kClub);
    EXPECT_EQ(p.Entrada(0).m_nAno, kAnoActual);
    EXPECT_EQ(Marcadas(p), std::vector<int>{0});
    EXPECT_TRUE(p.FilaTemporada(0).IsEnabled());
    for (int i = 1; i < KLBWinHistorialManager::kFilasTemporada; ++i)
        EXPECT_FALSE(p.FilaTemporada(i).IsEnabled()) << i;
    EXPECT_FALSE(p.ScrollTemporadas().IsCreated());
    EXPECT_TRUE(p.TieneTotales());
    EXPECT_FALSE(p.ScrollCompeticiones().IsCreated());

    // International cups first (the higher level first), then the club's country, its league
    // (level 1) before its cup (level 0); the foreign cup, the league it does not play and the
    // ids 7000 and 8000 to 8002 are left out though played.
    EXPECT_EQ(Ids(p), (std::vector<int32_t>{3000, 8003, 1500, 1600}));

    const std::vector<std::string> liga = FilaCompeticion(p, 2);
    EXPECT_EQ(liga, (std::vector<std::string>{"5", "3", "1", "1", "9", "4", "Nivel 2", "C1500"}));
    // A cup of the year not entered: every figure 0 and no place.
    EXPECT_EQ(FilaCompeticion(p, 3), (std::vector<std::string>{"0", "0", "0", "0", "0", "0", "", "C1600"}));
    EXPECT_TRUE(FilaCompeticion(p, 4).empty());
    EXPECT_TRUE(p.FilaCompeticion(4).EstaVacia());

    // The season row: the club, the year, its competition, its place, the objective, both
    // confidences (the manager's now) and the money.
    const std::vector<GFXLlamadaDibujo> dibujo = Dibujar();
    const std::vector<std::string> fila = Textos(dibujo, &p.FilaTemporada(0));
    ASSERT_GE(fila.size(), 7u);
    EXPECT_EQ(fila[0], "Norte");
    EXPECT_EQ(fila[1], "2001");
    EXPECT_EQ(fila[2], "C1500");
    char ordinal[16];
    EXPECT_EQ(fila[3], FormatoOrdinal(ordinal, 7)) << "its league place, not its band (2) plus one";
    EXPECT_EQ(fila[5], "64");
    EXPECT_EQ(fila[6], "47");
}

TEST_F(HistorialManager, ASeasonRowListsItsRecordsAndTotalsSumEverySeason)
{
    DosTemporadas();
    KLBWinHistorialManager& p = Abrir();
    ASSERT_EQ(p.GetNumEntradas(), 3);
    EXPECT_EQ(Marcadas(p), std::vector<int>{2});

    // Sur's row: the figures of its season, the money whole, the loss in red.
    const std::vector<GFXLlamadaDibujo> dibujo = Dibujar();
    std::vector<std::string> sur;
    std::map<std::string, CColor> colores;
    for (const GFXLlamadaDibujo& d : dibujo)
        if (d.operacion == "Text" && d.ventana == &p.FilaTemporada(0)) {
            sur.push_back(d.texto);
            colores[d.texto] = d.color;
        }
    char ordinal[16];
    FormatoOrdinal(ordinal, 14);
    const std::string millones = "2.500.000 pts.", pts = "400.000 pts.";
    EXPECT_EQ(sur, (std::vector<std::string>{"Sur", "1999", "C1500", ordinal, tx_MIXED::TX_SI, "70", "55", millones, pts}));
    EXPECT_TRUE(colores[tx_MIXED::TX_SI] == CColor(0, 90, 0)) << "the met objective in green, legible on its row";
    EXPECT_TRUE(colores[pts] == CColor(200, 0, 0));
    EXPECT_TRUE(colores[millones] == CColor(0, 0, 0));
    EXPECT_EQ(Textos(dibujo, &p.FilaTemporada(1))[4], tx_MIXED::TX_NO);

    // A past season lists what it recorded, with its places.
    ASSERT_TRUE(Pulsar(&p.FilaTemporada(0)));
    EXPECT_EQ(Marcadas(p), std::vector<int>{0});
    EXPECT_EQ(Ids(p), (std::vector<int32_t>{3000, 1500}));
    EXPECT_EQ(FilaCompeticion(p, 0), (std::vector<std::string>{"6", "2", "2", "2", "7", "8", "Nivel 3", "C3000"}));
    EXPECT_EQ(FilaCompeticion(p, 1), (std::vector<std::string>{"38", "20", "10", "8", "60", "30", "Nivel 0", "C1500"}));

    // TOTALES: every competition recorded in any season once, summed, no places; no season row
    // stays checked.
    ASSERT_TRUE(Pulsar(&p.Totales()));
    EXPECT_EQ(p.Totales().GetCheck(), 1);
    EXPECT_TRUE(Marcadas(p).empty());
    EXPECT_EQ(Ids(p), (std::vector<int32_t>{3000, 1500, 1600}));
    // The league: Sur's 38 and this season's 5 matches.
    EXPECT_EQ(FilaCompeticion(p, 1), (std::vector<std::string>{"43", "23", "11", "9", "69", "34", "", "C1500"}));
    EXPECT_EQ(FilaCompeticion(p, 2), (std::vector<std::string>{"4", "3", "0", "1", "8", "3", "", "C1600"}));

    // A season row afterwards clears TOTALES; TOTALES off again empties the list.
    ASSERT_TRUE(Pulsar(&p.FilaTemporada(1)));
    EXPECT_EQ(p.Totales().GetCheck(), 0);
    EXPECT_EQ(Ids(p), (std::vector<int32_t>{1600}));
    ASSERT_TRUE(Pulsar(&p.Totales()));
    ASSERT_TRUE(Pulsar(&p.Totales()));
    EXPECT_EQ(p.Totales().GetCheck(), 0);
    EXPECT_TRUE(p.Competiciones().empty());
    EXPECT_TRUE(p.FilaCompeticion(0).EstaVacia());
}

// A season whose own league has no match played yet (the season's first days, or a job left before
// its first match) shows no place and no objective, whatever its entry holds: not a first place
// with the objective met. With one match played both show again.
TEST_F(HistorialManager, ASeasonWithNoLeagueMatchPlayedShowsNoPlaceNorObjective)
{
    CTemporadaManager& sur = Anotada(kRival, 1999, 1500);
    Registro(sur, 1500, 0, 0, 0, 0, 0, 0);
    sur.m_bObjetivo = 1;
    for (int jugados : {0, 1}) {
        SCOPED_TRACE(jugados);
        sur.BuscarCompeticion(1500)->m_nJugados = static_cast<uint8_t>(jugados);
        KLBWinHistorialManager& p = Abrir();
        const std::vector<std::string> fila = Textos(Dibujar(), &p.FilaTemporada(0));
        ASSERT_GE(fila.size(), 5u);
        EXPECT_EQ(fila[0], "Sur");
        char ordinal[16];
        EXPECT_EQ(fila[3], jugados ? std::string(FormatoOrdinal(ordinal, 1)) : std::string("-"));
        EXPECT_EQ(fila[4], jugados ? std::string(tx_MIXED::TX_SI) : std::string("-"));
    }
}

// A division's short name wider than its column stands whole in a narrower face, clear of the place
// beside it: "Bundes. 1" ran on into the 14th ("Bundes. 114e").
TEST_F(HistorialManager, ALongDivisionNameStandsClearOfThePlace)
{
    CTemporadaManager& sur = Anotada(kRival, 1999, 1500);
    Registro(sur, 1500, 30, 10, 10, 40, 40, 0);
    sur.m_nPosicionLiga = 13;
    char ordinal[16];
    FormatoOrdinal(ordinal, 14);
    for (const char* nombre : {"C1500", "Bundes. 1", "Reg. North", "Reg. South"}) {
        SCOPED_TRACE(nombre);
        m_aCompeticiones[0]->m_sNombre = nombre;
        KLBWinHistorialManager& p = Abrir();
        CRORIridow& fila = p.FilaTemporada(0);
        CGFXSurface lienzo;
        ASSERT_TRUE(lienzo.Create(fila.Width(), fila.Height(), 32));
        CRectangulo division, puesto;
        for (const GFXTextoDibujado& t : PintarComprobandoTextos(fila, lienzo)) {
            if (t.lineas.size() != 1)
                continue;
            if (t.texto == nombre)
                division = t.lineas[0];
            else if (t.texto == ordinal)
                puesto = t.lineas[0];
        }
        ASSERT_FALSE(division.IsEmpty()) << "the division is drawn";
        ASSERT_FALSE(puesto.IsEmpty()) << "the place is drawn";
        EXPECT_LT(division.right, puesto.left) << "the division runs into the place";
    }
}

TEST_F(HistorialManager, ScrollingTheSeasonsKeepsTheChosenSeasonWhileItStaysInView)
{
    // Twenty recorded seasons, 1980 to 1999, each with a record of the league.
    for (int i = 0; i < 20; ++i)
        Registro(Anotada(kRival, static_cast<uint16_t>(1980 + i), 1500), 1500, i + 1, 0, 0, 0, 0, 0);
    KLBWinHistorialManager& p = Abrir();
    ASSERT_EQ(p.GetNumEntradas(), 21);
    ASSERT_TRUE(p.ScrollTemporadas().IsCreated());
    EXPECT_EQ(p.GetPosicionTemporadas(), 8);
    EXPECT_EQ(Marcadas(p), std::vector<int>{12});
    EXPECT_EQ(p.FilaTemporada(12).GetEntrada(), &p.Entrada(20));

    // Up by one: the current season leaves the rows, the selection and the list go.
    ASSERT_TRUE(Pulsar(p.ScrollTemporadas().GetArrowUp()));
    EXPECT_EQ(p.GetPosicionTemporadas(), 7);
    EXPECT_TRUE(Marcadas(p).empty());
    EXPECT_TRUE(p.Competiciones().empty());
    EXPECT_EQ(p.FilaTemporada(0).GetEntrada(), &p.Entrada(7));

    // The seventh row (1993's season, entry 13) chosen, then up by one: the eighth row shows it,
    // checked, its list rebuilt for it.
    ASSERT_TRUE(Pulsar(&p.FilaTemporada(6)));
    ASSERT_EQ(p.FilaTemporada(6).GetEntrada(), &p.Entrada(13));
    ASSERT_TRUE(Pulsar(p.ScrollTemporadas().GetArrowUp()));
    EXPECT_EQ(Marcadas(p), std::vector<int>{7});
    EXPECT_EQ(p.FilaTemporada(7).GetEntrada(), &p.Entrada(13));
    EXPECT_EQ(Ids(p), (std::vector<int32_t>{1500}));
    EXPECT_EQ(FilaCompeticion(p, 0)[0], "14");
}

TEST_F(HistorialManager, TheCompetitionScrollBarComesWithAnEleventhCompetition)
{
    for (int extra : {10, 11}) {
        SCOPED_TRACE(extra);
        Manager().Liberar();
        Manager().Iniciar();
        Manager().m_nEquipo = kClub;
        CTemporadaManager& t = Anotada(kRival, 1990, 1500);
        for (int i = 0; i < extra; ++i) {
            const int32_t id = 2000 + 10 * extra + i;
            Nueva(id, 40, false, static_cast<uint8_t>(i), kAnoActual);
            Registro(t, static_cast<uint16_t>(id), i + 1, 0, 0, 0, 0, 0);
        }
        KLBWinHistorialManager& p = Abrir();
        ASSERT_TRUE(Pulsar(&p.FilaTemporada(0)));
        ASSERT_EQ(static_cast<int>(p.Competiciones().size()), extra);
        EXPECT_EQ(p.ScrollCompeticiones().IsCreated(), extra > 10);
        // Within one country the higher level first: the row 0 shows the last one added.
        EXPECT_EQ(FilaCompeticion(p, 0)[0], std::to_string(extra));
        if (extra > 10) {
            ASSERT_TRUE(Pulsar(p.ScrollCompeticiones().GetArrowDown()));
            EXPECT_EQ(FilaCompeticion(p, 0)[0], std::to_string(extra - 1));
            EXPECT_EQ(FilaCompeticion(p, 9)[0], "1");
        }
    }
}

TEST_F(HistorialManager, AClubWithoutAClubOfficeShowsNothing)
{
    delete Club().m_pOficina;
    Club().m_pOficina = nullptr;
    m_pOficina = nullptr;
    KLBWinHistorialManager& p = Abrir();
    EXPECT_EQ(p.GetNumEntradas(), 0);
    EXPECT_FALSE(p.TieneTotales());
    for (int i = 0; i < KLBWinHistorialManager::kFilasTemporada; ++i)
        EXPECT_FALSE(p.FilaTemporada(i).IsEnabled());
    EXPECT_TRUE(p.Competiciones().empty());
    EXPECT_FALSE(Pulsar(&p.FilaTemporada(0)));
}

// A competition row's name: the whole name where it fits the column in the row's faces, else the
// short name (a long summer cup's name was drawn in the narrowest face, squeezed), else the name.
TEST(FilaCompeticionHistorial, ALongNameGivesWayToItsShortName)
{
    const std::string largo = "TROFEO INTERNACIONAL DE VERANO DE LA CIUDAD DE PRUEBAS";
    struct Caso {
        const char* nombre;
        const char* corto;
        const char* visto;
    } casos[] = {
        {"LIGA", "L.", "LIGA"},
        {largo.c_str(), "T. Pruebas", "T. Pruebas"},
        {largo.c_str(), nullptr, largo.c_str()},
        {largo.c_str(), "", largo.c_str()},
        {nullptr, "X", ""},
    };
    for (const Caso& c : casos) {
        CFilaCompeticionHistorial fila;
        fila.Poner(c.nombre, nullptr, 1, 1, 0, 0, 2, 0, false, c.corto);
        EXPECT_STREQ(fila.Nombre(), c.visto) << (c.nombre ? c.nombre : "(null)");
    }
    const CGFXFontInfo* f = GFXGetFontInfo("helncb11");
    ASSERT_NE(f, nullptr);
    EXPECT_GT(f->TextWidth(largo.c_str()), CFilaCompeticionHistorial::kAnchoNombre) << "the long name must not fit";
}

TEST_F(HistorialManager, TheSampleWorldHasEveryPictureTheScreenLoads)
{
    std::vector<std::string> rutas = {"graficos\\fondos\\fondo26.jpg", "Graficos\\botones\\General\\bot02_on.bmp",
                                      "Graficos\\botones\\General\\bot02_off.bmp",
                                      "Graficos\\botones\\General\\bot02_on_alpha.bmp",
                                      "Graficos\\botones\\General\\bot02_off_alpha.bmp"};
    for (const char* nombre :
         {"linea_a_up", "linea_a_up_on", "linea_a_up_alpha", "linea_a_center", "linea_a_center_on", "linea_a_down",
          "linea_a_down_on", "linea_a_down_alpha", "linea_b_up", "linea_b_up_alpha", "linea_b_center1", "linea_b_down",
          "linea_b_down_alpha"})
        rutas.push_back(std::string("graficos\\historial_manager\\") + nombre + ".bmp");
    for (const std::string& r : rutas) {
        EXPECT_TRUE(HayFicheroJuego(r)) << r;
    }
}

}  // namespace
