// The season's information screens that gather the competitions, headless: the cup finals (947) by
// country with their winners and legs, locally and from the server's list; the start of the leagues
// (945) with its rows, line pictures and the server's rows; the clubs in the competitions (949) with
// the boxes moving up, their sizes and the server's lists; and the awards' steps building them.
#include <algorithm>
#include <cstring>
#include <climits>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "comun/lista_cargada.h"
#include "comun/idioma_restaurado.h"
#include "comun/pintado_comprobado.h"
#include "app/botones.h"
#include "comun/temporadas_mundo.h"
#include "competitions/argentina/ligaargentina.h"
#include "competitions/espana/coparey.h"
#include "competitions/enlacepremios.h"
#include "core/cargabasedatos.h"
#include "core/entrenador.h"
#include "core/fechasconvocatoria.h"
#include "core/listacompeticiones.h"
#include "core/listamanagers.h"
#include "core/opciones.h"
#include "core/partido.h"
#include "entorno_pantallas.h"
#include "entorno_principal.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/win/crt.h"
#include "screens/competitions/premios/instalarpremios.h"
#include "screens/competitions/info/pantallasinfo.h"
#include "screens/competitions/info/pasosinfo.h"
#include "texts/tablas.h"
#include "tools/makeworld/graficoscompeticiones.h"
#include "tools/makeworld/graficospremios.h"
#include "texts/tx_pantallascompinfo.h"
#include "texts/tx_comp_mundo.h"
#include "texts/tx_comp_eu.h"

namespace {

// A competition of the tests: a country, a kind, the clubs of its parts, a champion and the champion's
// matches date by date.
class CCompInfoPrueba : public CCompeticionFalsa {
public:
    CCompInfoPrueba(int32_t id, uint16_t pais, bool liga) : CCompeticionFalsa(id)
    {
        m_descriptor = CDescriptorCompeticion(8, 16, pais, liga ? 1 : 0, 0, 1);
    }
    bool EsParticipante(uint32_t equipo) override
    {
        for (const auto& p : m_aPartes)
            for (uint16_t e : p)
                if (e == equipo)
                    return true;
        return false;
    }
    int GetNumGrupos() override { return static_cast<int>(m_aPartes.size()); }
    bool EsEquipoDeGrupo(int g, uint32_t equipo) override
    {
        for (int i = 0; i < GetNumEquiposGrupo(g); ++i)
            if (GetEquipoGrupo(g, i) == equipo)
                return true;
        return false;
    }
    const char* GetImagenTrofeoMini(int) override { return m_sTrofeo.c_str(); }
    int GetNumEquiposGrupo(int g) override { return g >= 0 && g < GetNumGrupos() ? static_cast<int>(m_aPartes[g].size()) : 0; }
    uint16_t GetEquipoGrupo(int g, int i) override
    {
        return i >= 0 && i < GetNumEquiposGrupo(g) ? m_aPartes[static_cast<size_t>(g)][static_cast<size_t>(i)] : 0;
    }
    char* GetNombreGrupo(int g, char* b, int tam) override
    {
        std::snprintf(b, static_cast<size_t>(tam), "division %d-%d", GetId(), g);
        return b;
    }
    const char* GetTextoNombre() override { return m_sNombre.c_str(); }
    char* GetNombre(char* b, int tam) override
    {
        std::snprintf(b, static_cast<size_t>(tam), "%s", m_sNombre.c_str());
        return b;
    }
    // The level a club's place reaches: the same for every club, as in a league that answers none.
    int GetNivelObjetivo(uint32_t) override { return 0; }
    const char* GetTextoNivelObjetivo(int nivel) override
    {
        static const char* const textos[] = {"Title", "Europe", "Mid table", "Stay up"};
        return nivel >= 0 && nivel < 4 ? textos[nivel] : "?";
    }
    uint16_t GetCampeon() override { return m_nCampeon; }
    int GetNumFechas() override { return static_cast<int>(m_aFechas.size()); }
    const CNXDate* GetFecha(int i) override
    {
        return i >= 0 && i < GetNumFechas() ? &m_aFechas[static_cast<size_t>(i)] : nullptr;
    }
    bool BuscarPartido(CPartido*& p, const CNXDate& fecha, uint32_t equipo, char*, int) override
    {
        for (size_t i = 0; i < m_aFechas.size(); ++i)
            if (m_aFechas[i] == fecha && m_aPartidos.count(i) &&
                (m_aPartidos[i].m_nLocal == equipo || m_aPartidos[i].m_nVisitante == equipo)) {
                p = &m_aPartidos[i];
                return true;
            }
        return false;
    }

    // The table after the last of three matchdays (an empty order: no matchdays); the points fall by
    // three a place from 100.
    bool TieneJornadas(int) override { return !m_aOrden.empty(); }
    int GetNumJornadas(int) override { return 3; }
    int GetNumEquipos() override { return static_cast<int>(m_aOrden.size()); }
    void GetOrdenEnJornada(int, CListaIdsEquipo& lista, int jornada) override
    {
        lista.RemoveAll();
        if (jornada == 2)
            for (uint16_t e : m_aOrden)
                lista.Anadir(e);
    }
    int GetPuntosEnJornada(int, uint32_t equipo, int jornada) override
    {
        for (size_t i = 0; i < m_aOrden.size() && jornada == 2; ++i)
            if (m_aOrden[i] == equipo)
                return 100 - 3 * static_cast<int>(i);
        return -1;
    }

    std::vector<std::vector<uint16_t>> m_aPartes;
    std::vector<uint16_t> m_aOrden;
    std::string m_sNombre = "Cup";
    std::string m_sTrofeo;
    uint16_t m_nCampeon = 0;
    std::vector<CNXDate> m_aFechas;
    std::map<size_t, CPartido> m_aPartidos;  // by date index
};

constexpr int kEspanaInfo = 22, kInglaterraInfo = 30, kArgentinaInfo = 3, kItaliaInfo = 36;

class InfoTemporada : public PruebaPantallasConPrincipal {
protected:
    void SetUp() override
    {
        PruebaPantallasConPrincipal::SetUp();
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_LIGAS_EXTRANJERAS, 1);
        CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
        // Clubs 10 and 20 Spanish, 30 English, 40 Argentine and human-managed.
        const uint8_t paises[4] = {kEspanaInfo, kEspanaInfo, kInglaterraInfo, kArgentinaInfo};
        for (int i = 0; i < 4; ++i)
            equipos.m_aEquipos[i].m_nPais = equipos.m_aEquipos[i].m_nPaisLiga = paises[i];
        HacerHumano(40);
        // A trophy for the Champions League only.
        EscribirBmp("Graficos\\copas\\mini\\prueba mini.bmp", 30, 40, 0xC0C000);
        Anadir(1000, kEspanaInfo, true).m_aPartes = {{10, 20}};
        Anadir(1001, kEspanaInfo, true).m_aPartes = {{}};
        Anadir(1003, kInglaterraInfo, true).m_aPartes = {{30}};
        Anadir(1014, kArgentinaInfo, true).m_aPartes = {{40}};
    }
    void TearDown() override
    {
        m_p947.reset();
        m_p945.reset();
        m_p949.reset();
        CContextoJuego::m_pListaCompeticiones->LiberarListas();
        m_aComps.clear();
        PruebaPantallasConPrincipal::TearDown();
    }
    CCompInfoPrueba& Anadir(int32_t id, uint16_t pais, bool liga)
    {
        return AnadirPropia(m_aComps, id, pais, liga);
    }
    // A cup whose final (or both legs) the champion played on its last dates.
    CCompInfoPrueba& Copa(int32_t id, uint16_t pais, uint16_t campeon, std::vector<CPartido> finales)
    {
        CCompInfoPrueba& c = Anadir(id, pais, false);
        c.m_nCampeon = campeon;
        c.m_aFechas = {CNXDate(1, 3, 2001)};
        for (size_t i = 0; i < finales.size(); ++i) {
            c.m_aFechas.push_back(CNXDate(static_cast<int>(10 + i), 5, 2001));
            c.m_aPartidos[c.m_aFechas.size() - 1] = finales[i];
        }
        return c;
    }
    // The panels of 947 on show: competition and place, in the panels' order.
    std::vector<std::pair<int32_t, CPunto>> PanelesMostrados() const
    {
        std::vector<std::pair<int32_t, CPunto>> r;
        for (const CVentanaPremio& c : m_p947->m_aCajas)
            if (c.IsCreated())
                r.push_back({c.m_nCompeticion, CPunto(c.GetRect().left, c.GetRect().top)});
        std::sort(r.begin(), r.end(), [](const auto& a, const auto& b) {
            return a.second.y != b.second.y ? a.second.y < b.second.y : a.second.x < b.second.x;
        });
        return r;
    }

    std::vector<std::unique_ptr<CCompInfoPrueba>> m_aComps;
    std::unique_ptr<CPantallaCompeticiones> m_p947;
    std::unique_ptr<CPantallaComienzoLiga> m_p945;
    std::unique_ptr<CPantallaEquiposEnCompeticiones> m_p949;
};

using PanelesInfo = std::vector<std::pair<int32_t, CPunto>>;

// ---- 947 ----

TEST_F(InfoTemporada, FinalesPorPais)
{
    m_p947 = std::make_unique<CPantallaCompeticiones>();
    ASSERT_TRUE(m_p947->Construir(m_pPrincipal.get(), nullptr));
    // The user's club is none: Spain first; its cup and two-legged super cup, then the four
    // international panels, each at the next place.
    const PanelesInfo espana = {{3000, {40, 142}}, {4000, {283, 142}}, {6001, {40, 250}},
                            {5002, {283, 250}}, {5000, {40, 357}}, {5003, {283, 357}}};
    EXPECT_EQ(PanelesMostrados(), espana);
    struct {
        int pais;
        PanelesInfo esperados;
    } casos[] = {
        // England's three national panels push the international ones to places 4 to 7.
        {kInglaterraInfo,
         {{3001, {40, 142}}, {3002, {283, 142}}, {4001, {40, 250}}, {6001, {283, 250}}, {5002, {40, 357}},
          {5000, {283, 357}}, {5003, {40, 465}}}},
        // Argentina: one two-legged panel.
        {kArgentinaInfo, {{5004, {40, 142}}, {6001, {283, 142}}, {5002, {40, 250}}, {5000, {283, 250}}, {5003, {40, 357}}}},
        // A country outside the table: the international panels alone.
        {99, {{6001, {40, 142}}, {5002, {283, 142}}, {5000, {40, 250}}, {5003, {283, 250}}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pais);
        m_p947->MostrarPais(c.pais);
        EXPECT_EQ(PanelesMostrados(), c.esperados);
    }
    m_p947->MostrarPais(kArgentinaInfo);
    const CVentanaPremio& libertadores = m_p947->m_aCajas[CPantallaCompeticiones::CajaDe(5004)];
    EXPECT_EQ(libertadores.GetRect().Width(), 235) << "two-legged";
    EXPECT_EQ(m_p947->m_aCajas[CPantallaCompeticiones::CajaDe(5002)].GetRect().Width(), 205);
    EXPECT_EQ(libertadores.GetRect().Height(), 60);
}

TEST_F(InfoTemporada, FinalConSuCampeonYSusPartidos)
{
    // The Spanish cup: club 20 won 1-1 on penalties away at club 10 (an earlier match of other clubs
    // does not count). Italy's cup over two legs: 10 lost 2-1 at 20, then won 3-0 at home.
    Copa(3000, kEspanaInfo, 20, {PartidoPrueba(10, 20, 1, 1, true)}).m_aPartidos[0] = PartidoPrueba(30, 10, 0, 0, true);
    CCompInfoPrueba& champions = Copa(5002, 0, 10, {PartidoPrueba(10, 30, 2, 0, false)});
    champions.m_sNombre = "champions";
    champions.m_sTrofeo = "Graficos\\copas\\mini\\prueba mini.bmp";
    champions.m_aFechas.push_back(CNXDate(1, 6, 2001));  // the last date without a match of the champion
    Copa(3003, kItaliaInfo, 10, {PartidoPrueba(20, 10, 2, 1, true), PartidoPrueba(10, 20, 3, 0, true)});

    m_p947 = std::make_unique<CPantallaCompeticiones>();
    ASSERT_TRUE(m_p947->Construir(m_pPrincipal.get(), nullptr));
    CVentanaPremio& copa = m_p947->m_aCajas[CPantallaCompeticiones::CajaDe(3000)];
    ASSERT_TRUE(copa.IsCreated());
    auto textos = TextosDe(copa);
    ComprobarTextoEn(textos, CRectangulo(10, 3, 202, 17), "CUP");
    struct {
        CRectangulo rc;
        const char* texto;
        uint32_t color;
    } esperados[] = {
        {CRectangulo(45, 20, 169, 35), "Norte", 0x494530}, {CRectangulo(45, 35, 169, 50), "SUR", 0x1F5795},
        {CRectangulo(167, 20, 198, 35), "1", 0x494530},    {CRectangulo(167, 35, 198, 50), "1", 0x494530},
    };
    for (const auto& e : esperados) {
        const auto* t = TextoEn(textos, e.rc);
        ASSERT_NE(t, nullptr) << e.texto;
        EXPECT_EQ(t->texto, e.texto);
        EXPECT_EQ(t->color & 0xFFFFFF, e.color) << e.texto;
    }
    // A final not yet played: title only, no names or scores.
    CVentanaPremio& champ = m_p947->m_aCajas[CPantallaCompeticiones::CajaDe(5002)];
    EXPECT_EQ(TextosDe(champ).size(), 1u);
    // The trophy beside the panel (at 283, 250; the picture 30 x 40): its centre on x + 10, its bottom
    // at y + 56; the cup without a picture has none.
    ASSERT_TRUE(champ.m_Interior.IsCreated());
    EXPECT_EQ(champ.m_Interior.GetRect(), CRectangulo(278, 266, 308, 306));
    EXPECT_FALSE(copa.m_Interior.IsCreated());

    // Italy: the first leg's score, then the second leg's in the third column with the grounds swapped.
    m_p947->MostrarPais(kItaliaInfo);
    CVentanaPremio& italia = m_p947->m_aCajas[CPantallaCompeticiones::CajaDe(3003)];
    ASSERT_TRUE(italia.IsCreated());
    textos = TextosDe(italia);
    struct {
        CRectangulo rc;
        const char* texto;
    } legs[] = {
        {CRectangulo(45, 20, 169, 35), "Sur"},  {CRectangulo(45, 35, 169, 50), "NORTE"},
        {CRectangulo(167, 20, 198, 35), "2"},   {CRectangulo(167, 35, 198, 50), "1"},
        {CRectangulo(196, 20, 235, 35), "0"},   {CRectangulo(196, 35, 235, 50), "3"},
    };
    for (const auto& e : legs) {
        const auto* t = TextoEn(textos, e.rc);
        ASSERT_NE(t, nullptr) << e.texto;
        EXPECT_EQ(t->texto, e.texto);
    }
}

// The world's small trophies fit the cup finals' boxes: each stands under its box's title (its top
// 16 pixels below the box's, the first 44-pixel trophies reached into the title) and every text of
// the box shows whole over the picture.
TEST_F(InfoTemporada, FinalesConLosTrofeosDelMundo)
{
    ASSERT_TRUE(EscribirGraficosCompeticionesMundo());
    CCompInfoPrueba& rey = Copa(3000, kEspanaInfo, 20, {PartidoPrueba(10, 20, 1, 1, true)});
    rey.m_sNombre = "ucup";
    rey.m_sTrofeo = "Graficos\\copas\\mini\\coparey mini.bmp";
    CCompInfoPrueba& uefa = Copa(5000, 0, 10, {PartidoPrueba(10, 30, 2, 0, true)});
    uefa.m_sNombre = "uefa";
    uefa.m_sTrofeo = "Graficos\\copas\\mini\\uefa mini.bmp";
    m_p947 = std::make_unique<CPantallaCompeticiones>();
    ASSERT_TRUE(m_p947->Construir(m_pPrincipal.get(), nullptr));
    std::vector<std::string> titulos;
    for (int32_t id : {3000, 5000}) {
        CVentanaPremio& caja = m_p947->m_aCajas[CPantallaCompeticiones::CajaDe(id)];
        ASSERT_TRUE(caja.IsCreated()) << id;
        ASSERT_TRUE(caja.m_Interior.IsCreated()) << id << ": the world's trophy is shown";
        EXPECT_GE(caja.m_Interior.GetRect().top, caja.GetRect().top + 16) << id;
        EXPECT_EQ(caja.m_Interior.GetRect().bottom, caja.GetRect().top + 56) << id;
        for (const auto& t : TextosDe(caja))
            titulos.push_back(t.texto);
    }
    ASSERT_FALSE(titulos.empty());
    GFXRepintarComprobandoTextos();
    int vistos = 0;
    for (const GFXTextoDibujado& t : GFXTextosDibujados())
        if (std::find(titulos.begin(), titulos.end(), t.texto) != titulos.end()) {
            ++vistos;
            EXPECT_TRUE(GFXTextoVisible(t, GFXPantallaPruebas())) << t.texto << " is hidden by its trophy";
        }
    EXPECT_GE(vistos, static_cast<int>(titulos.size()));
}

// A level final says how it was settled beside its winner's name: the shoot-out's score (the winner's
// goals first) or the mark of extra time; a final won in normal time carries no mark.
TEST_F(InfoTemporada, FinalIgualadaDiceComoSeDecidio)
{
    auto penaltis = [](int ganador, int perdedor) {
        char texto[64];
        std::snprintf(texto, sizeof texto, tx_pantallascompinfo::TEXT_FINALPENALTIS, ganador, perdedor);
        return std::string(texto);
    };
    auto final = [](int gl, int gv, bool prorroga, int pl, int pv) {
        CPartido p = PartidoPrueba(10, 20, gl, gv, true);
        p.m_bProrrogaJugada = prorroga ? 1 : 0;
        p.m_bPenaltisJugados = pl + pv > 0 ? 1 : 0;
        p.m_nPenaltisLocal = static_cast<uint8_t>(pl);
        p.m_nPenaltisVisitante = static_cast<uint8_t>(pv);
        return p;
    };
    struct {
        const char* caso;
        int32_t copa;  // 3000 one match (Norte at home), 3003 two legs (Sur at home first, then Norte)
        std::vector<CPartido> partidos;
        uint16_t campeon;
        std::string norte, sur;
    } casos[] = {
        {"home side wins the shoot-out", 3000, {final(2, 2, true, 4, 3)}, 10, "NORTE" + penaltis(4, 3), "Sur"},
        {"away side wins the shoot-out", 3000, {final(2, 2, true, 3, 5)}, 20, "Norte", "SUR" + penaltis(5, 3)},
        {"won in extra time", 3000, {final(2, 1, true, 0, 0)}, 10,
         std::string("NORTE") + tx_pantallascompinfo::TEXT_FINALPRORROGA, "Sur"},
        {"won in normal time", 3000, {final(2, 1, false, 0, 0)}, 10, "NORTE", "Sur"},
        {"second leg settled on penalties", 3003,
         {PartidoPrueba(20, 10, 1, 0, true), final(1, 0, true, 4, 2)}, 10, "NORTE" + penaltis(4, 2), "Sur"},
    };
    CCompInfoPrueba& rey = Copa(3000, kEspanaInfo, 0, {CPartido()});
    CCompInfoPrueba& italia = Copa(3003, kItaliaInfo, 0, {CPartido(), CPartido()});
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const int pais = c.copa == 3000 ? kEspanaInfo : kItaliaInfo;
        CCompInfoPrueba& copa = c.copa == 3000 ? rey : italia;
        copa.m_nCampeon = c.campeon;
        for (size_t i = 0; i < c.partidos.size(); ++i)
            copa.m_aPartidos[i + 1] = c.partidos[i];
        m_p947 = std::make_unique<CPantallaCompeticiones>();
        ASSERT_TRUE(m_p947->Construir(m_pPrincipal.get(), nullptr));
        m_p947->MostrarPais(pais);
        CVentanaPremio& caja = m_p947->m_aCajas[CPantallaCompeticiones::CajaDe(c.copa)];
        ASSERT_TRUE(caja.IsCreated());
        const auto textos = TextosDe(caja);
        // The home club of the first match stands on the first row.
        const bool norteArriba = c.copa == 3000;
        ComprobarTextoEn(textos, CRectangulo(45, norteArriba ? 20 : 35, 169, norteArriba ? 35 : 50), c.norte);
        ComprobarTextoEn(textos, CRectangulo(45, norteArriba ? 35 : 20, 169, norteArriba ? 50 : 35), c.sur);

        // The winner's line with its mark fits its place.
        CGFXSurface lienzo;
        ASSERT_TRUE(lienzo.Create(caja.Width(), caja.Height(), 32));
        lienzo.FillRect(CRectangulo(0, 0, caja.Width(), caja.Height()), CColor(0xC8, 0xD7, 0xEB));
        CGFXDrawContext dc(lienzo);
        GFXBorrarFaltasTexto();
        GFXComprobarTextos(true);
        caja.PaintWindow(dc);
        GFXComprobarTextos(false);
        for (const GFXFaltaTexto& f : GFXFaltasTexto())
            EXPECT_TRUE(f.tipo != GFXFaltaTexto::kCortado || (f.texto != c.norte && f.texto != c.sur)) << f.texto;
        GFXBorrarFaltasTexto();
    }
}

// The Spanish cup, once decided, answers no match on its dates: the panel shows the final it keeps.
TEST_F(InfoTemporada, LaCopaDelReyDecididaMuestraSuFinal)
{
    CCopaRey rey;
    ASSERT_TRUE(rey.HayDatos());
    rey.m_nFase = CCopaRey::kFaseDecidida;
    rey.m_nCampeon = 20;
    rey.m_anFinalistas[0] = 10;
    rey.m_anFinalistas[1] = 20;
    rey.Final() = PartidoPrueba(10, 20, 0, 2, true);
    char texto[64] = {};
    CPartido* p = nullptr;
    const CNXDate* final = rey.GetFecha(rey.GetNumFechas() - 1);
    ASSERT_NE(final, nullptr);
    ASSERT_FALSE(rey.BuscarPartido(p, *final, 20, texto, sizeof texto)) << "the cup answers its final after all";
    AnadirCargada(rey);

    m_p947 = std::make_unique<CPantallaCompeticiones>();
    ASSERT_TRUE(m_p947->Construir(m_pPrincipal.get(), nullptr));
    CVentanaPremio& copa = m_p947->m_aCajas[CPantallaCompeticiones::CajaDe(3000)];
    ASSERT_TRUE(copa.IsCreated());
    const auto textos = TextosDe(copa);
    struct {
        CRectangulo rc;
        const char* texto;
    } esperados[] = {{CRectangulo(45, 20, 169, 35), "Norte"}, {CRectangulo(45, 35, 169, 50), "SUR"},
                     {CRectangulo(167, 20, 198, 35), "0"},    {CRectangulo(167, 35, 198, 50), "2"}};
    for (const auto& e : esperados) {
        const auto* t = TextoEn(textos, e.rc);
        ASSERT_NE(t, nullptr) << e.texto;
        EXPECT_EQ(t->texto, e.texto);
    }
    // Not yet decided (the final ahead): no final shown.
    rey.m_nFase = CCopaRey::kFaseFinal;
    rey.Final().m_bJugado = 0;
    m_p947->MostrarPais(kEspanaInfo);
    EXPECT_EQ(TextosDe(m_p947->m_aCajas[CPantallaCompeticiones::CajaDe(3000)]).size(), 1u) << "the title alone";
    m_p947.reset();
    CContextoJuego::m_pListaCompeticiones->LiberarListas();
}

TEST_F(InfoTemporada, FinalesDesdeLaListaRecibida)
{
    CListaFinalesCopas lista(4);
    lista[0] = {kInglaterraInfo, 3002, 30, 1, PartidoPrueba(30, 10, 4, 2, true), CPartido()};
    lista[1] = {0, 5002, 10, 1, PartidoPrueba(10, 20, 1, 0, true), CPartido()};
    lista[2] = {kInglaterraInfo, 3999, 30, 1, PartidoPrueba(30, 10, 1, 0, true), CPartido()};  // unknown: skipped
    lista[3] = {kEspanaInfo, 3001, 30, 1, PartidoPrueba(30, 10, 1, 0, true), CPartido()};       // another country's
    m_p947 = std::make_unique<CPantallaCompeticiones>();
    ASSERT_TRUE(m_p947->Construir(m_pPrincipal.get(), &lista));
    lista.clear();  // the screen keeps its own copy
    m_p947->MostrarPais(kInglaterraInfo);
    EXPECT_EQ(PanelesMostrados(), (PanelesInfo{{3002, {40, 142}}, {5002, {283, 142}}}));
    CVentanaPremio& fa = m_p947->m_aCajas[CPantallaCompeticiones::CajaDe(3002)];
    const auto textos = TextosDe(fa);
    ComprobarTextoEn(textos, CRectangulo(45, 20, 169, 35), "ESTE");
    ComprobarTextoEn(textos, CRectangulo(167, 20, 198, 35), "4");
}

// ---- 945 ----

TEST(InfoTemporadaFuentes, UnNombreLargoTomaLaPrimeraCaraEnQueCabe)
{
    GFXIniciarPruebas();
    const char* const nombre = "Villaescusa de Haro, Maximiliano";
    const int ancho11 = GFXGetFontInfo("helcb11")->TextWidth(nombre);
    const int ancho10 = GFXGetFontInfo("helncb10")->TextWidth(nombre);
    ASSERT_LT(ancho10, ancho11);
    const struct {
        int ancho;
        const char* fuente;
    } casos[] = {{ancho11, "helcb11"}, {ancho11 - 1, "helncb10"}, {ancho10, "helncb10"}, {1, "Micro8"}};
    for (const auto& c : casos)
        EXPECT_STREQ(FuenteQueCabeInfo(nombre, c.ancho), c.fuente) << c.ancho;
    // Whatever face is chosen above the smallest, the name fits in it.
    for (int ancho = 40; ancho <= ancho11; ancho += 7) {
        const char* f = FuenteQueCabeInfo(nombre, ancho);
        if (std::string(f) != "Micro8") {
            EXPECT_LE(GFXGetFontInfo(f)->TextWidth(nombre), ancho) << f;
        }
    }
    EXPECT_STREQ(FuenteQueCabeInfo("", 0), "helcb11");
}

TEST_F(InfoTemporada, ComienzoDeLigaFilas)
{
    m_aComps[0]->m_aPartes = {{10, 40, 20}};
    // Each club's objective is the one its board set (its level), whatever its place.
    CContextoJuego::m_pListaEquipos->GetEquipo(10)->m_nNivel = 3;
    CContextoJuego::m_pListaEquipos->GetEquipo(40)->m_nNivel = 2;
    CContextoJuego::m_pListaEquipos->GetEquipo(20)->m_nNivel = 0;
    // The line pictures told apart by their widths.
    const struct {
        const char* ruta;
        int ancho;
    } lineas[] = {{"up_off", 101}, {"up_on", 102}, {"center_off", 103}, {"center_on", 104}, {"down_off", 105}, {"down_on", 106}};
    for (const auto& l : lineas)
        EscribirBmp((std::string("Graficos\\lineas\\linea06_") + l.ruta + ".bmp").c_str(), l.ancho, 16, 0x808080);
    m_p945 = std::make_unique<CPantallaComienzoLiga>();
    // Opened with no club: Spain's first division.
    ASSERT_TRUE(m_p945->Construir(m_pPrincipal.get(), 0, nullptr));
    EXPECT_EQ(m_p945->m_anElegido[0], 1000);
    ASSERT_EQ(m_p945->m_aFilas.size(), 3u);
    EXPECT_EQ(m_p945->m_Ventana.GetRect(), CRectangulo(42, 117, 442, 117 + 51));
    EXPECT_STREQ(m_p945->m_aTextos[0].GetText(), "DIVISION 1000-0");
    struct {
        int fila;
        const char* objetivo;
        const char* numero;
        int y;
        const char* nombre;
    } casos[] = {{0, "Stay up", "1", 0, "Norte"}, {1, "Mid table", "2", 17, "Oeste"}, {2, "Title", "3", 34, "Sur"}};
    for (const auto& c : casos) {
        const CFilaObjetivo& f = *m_p945->m_aFilas[static_cast<size_t>(c.fila)];
        SCOPED_TRACE(c.fila);
        EXPECT_STREQ(f.m_szObjetivo, c.objetivo);
        EXPECT_STREQ(f.m_aTextos[0].GetText(), c.nombre);
        EXPECT_STREQ(f.m_aTextos[3].GetText(), c.numero);
        EXPECT_EQ(f.GetRect().top, c.y) << "within the container";
        EXPECT_EQ(f.GetRect().Width(), 399);
    }
    // Line pictures: the first up, the last down, the human-managed club's lit.
    EXPECT_EQ(m_p945->m_aFilas[0]->m_nEquipo, 10u);
    EXPECT_EQ(m_p945->m_aFilas[0]->m_Fondo.Width(), 101);
    EXPECT_EQ(m_p945->m_aFilas[1]->m_nEquipo, 40u);
    EXPECT_EQ(m_p945->m_aFilas[1]->m_Fondo.Width(), 104);
    EXPECT_EQ(m_p945->m_aFilas[2]->m_nEquipo, 20u);
    EXPECT_EQ(m_p945->m_aFilas[2]->m_Fondo.Width(), 105);

    // A part with no clubs: an empty container, no rows.
    EXPECT_TRUE(m_p945->MostrarLiga(1001, 0));
    EXPECT_TRUE(m_p945->m_aFilas.empty());
    EXPECT_EQ(m_p945->m_Ventana.GetRect().Height(), 0);
    // A competition that does not exist leaves the rows shown.
    EXPECT_TRUE(m_p945->MostrarLiga(1000, 0));
    EXPECT_FALSE(m_p945->MostrarLiga(1099, 0));
    EXPECT_EQ(m_p945->m_aFilas.size(), 3u);
}

// A division's managers share one face, whatever the length of each name: the largest in which
// every name fits its cell, never one below the narrow helncr10 (a long name took the whole table
// down to a tiny face), a name too long for it shortened with dots; none is cut.
TEST_F(InfoTemporada, ComienzoDeLigaUnaCaraParaLosManagers)
{
    m_aComps[0]->m_aPartes = {{10, 20}};
    CEntrenador entrenadores[2];
    CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    for (int i = 0; i < 2; ++i)
        equipos.m_aEquipos[i].m_pEntrenador = &entrenadores[i];
    const std::string corto = "Ana Gil";
    auto repetido = [&](int veces) {
        std::string r = corto;
        for (int k = 1; k < veces; ++k)
            r += " " + corto;
        return r;
    };
    const struct {
        int veces;
        bool acortado;
    } casos[] = {{1, false}, {2, false}, {3, false}, {4, false}, {6, true}, {12, true}};
    for (const auto& caso : casos) {
        const std::string largo = repetido(caso.veces);
        SCOPED_TRACE(largo);
        const std::string nombres[2] = {corto, largo};
        for (int i = 0; i < 2; ++i) {
            entrenadores[i].Limpiar();
            entrenadores[i].m_pszNombre = new char[nombres[i].size() + 1];
            std::snprintf(entrenadores[i].m_pszNombre, nombres[i].size() + 1, "%s", nombres[i].c_str());
        }
        m_p945 = std::make_unique<CPantallaComienzoLiga>();
        ASSERT_TRUE(m_p945->Construir(m_pPrincipal.get(), 0, nullptr));
        ASSERT_EQ(m_p945->m_aFilas.size(), 2u);
        const CGFXStaticControl& primero = m_p945->m_aFilas[0]->m_aTextos[1];
        const CGFXStaticControl& segundo = m_p945->m_aFilas[1]->m_aTextos[1];
        EXPECT_EQ(primero.GetFont(), segundo.GetFont()) << "the managers' names in two faces";
        const std::string cara = primero.GetFont()->GetName();
        EXPECT_TRUE(cara == "helcb11" || cara == "helncb10" || cara == "helncr10") << cara << " is too small";
        EXPECT_EQ(std::string(primero.GetText()), corto);
        const std::string dibujado = segundo.GetText();
        if (caso.acortado) {
            ASSERT_GT(dibujado.size(), corto.size() + 3);
            EXPECT_EQ(dibujado.substr(dibujado.size() - 3), "...");
            EXPECT_EQ(largo.compare(0, dibujado.size() - 3, dibujado, 0, dibujado.size() - 3), 0) << dibujado;
        } else {
            EXPECT_EQ(dibujado, largo);
        }
        EXPECT_LE(segundo.GetFont()->TextWidth(dibujado.c_str()), CFilaObjetivo::kAnchoManager);
        // The club's own data is left whole.
        EXPECT_EQ(std::string(m_p945->m_aFilas[1]->m_szManager), largo);
        GFXBorrarFaltasTexto();
        GFXComprobarTextos(true);
        m_p945->m_Ventana.Invalidate(true);
        GFXComprobarTextos(false);
        for (const GFXFaltaTexto& f : GFXFaltasTexto())
            EXPECT_NE(f.tipo, GFXFaltaTexto::kCortado) << f.texto << " is cut";
        GFXBorrarFaltasTexto();
        m_p945.reset();
    }
    for (int i = 0; i < 2; ++i) {
        entrenadores[i].Limpiar();
        equipos.m_aEquipos[i].m_pEntrenador = nullptr;
    }
}

TEST_F(InfoTemporada, ComienzoDeLigaEnLaDivisionDelClubYDesdeLaLista)
{
    // Club 30 plays in England's 1003: the screen opens there.
    CContextoJuego::m_pListaEquipos->GetEquipo(30)->m_nCompeticion = 1003;
    m_p945 = std::make_unique<CPantallaComienzoLiga>();
    ASSERT_TRUE(m_p945->Construir(m_pPrincipal.get(), 30, nullptr));
    EXPECT_EQ(m_p945->m_anElegido[0], 1003);
    ASSERT_EQ(m_p945->m_aFilas.size(), 1u);
    EXPECT_EQ(m_p945->m_aFilas[0]->m_nEquipo, 30u);

    // Online: the rows of the entries of that division, a club the game does not know without data.
    const CListaComienzoLiga lista = {{kEspanaInfo, 1000, 0, {20, 0x10000 | 10, 999}}, {kEspanaInfo, 1000, 1, {30}}};
    auto online = std::make_unique<CPantallaComienzoLiga>();
    ASSERT_TRUE(online->Construir(m_pPrincipal.get(), 0, &lista));
    ASSERT_EQ(online->m_aFilas.size(), 3u);
    EXPECT_EQ(online->m_aFilas[0]->m_nEquipo, 20u);
    EXPECT_EQ(online->m_aFilas[1]->m_nEquipo, 10u) << "the low 16 bits";
    EXPECT_EQ(online->m_aFilas[2]->m_nIndice, -1) << "no such club";
    EXPECT_EQ(online->m_Ventana.GetRect().Height(), 51);
    m_p945 = std::move(online);
}

// ---- 949 ----

TEST_F(InfoTemporada, EquiposEnCompeticionesCajas)
{
    Anadir(5002, 0, false).m_aPartes = {{10, 30}};
    Anadir(5000, 0, false).m_aPartes = {{20}};
    Anadir(4000, kEspanaInfo, false).m_aPartes = {{10, 20}};  // Spain's super cup
    Anadir(5004, 0, false).m_aPartes = {{40}};
    Anadir(6001, 0, false).m_aPartes = {{40}};
    Anadir(5001, 0, false).m_aPartes = {{40}};
    m_aComps.back()->m_sNombre = "intertoto";
    m_p949 = std::make_unique<CPantallaEquiposEnCompeticiones>();
    ASSERT_TRUE(m_p949->Construir(m_pPrincipal.get(), nullptr));
    auto cajas = [&] {
        std::vector<std::pair<int, CRectangulo>> r;
        for (int k = 0; k < CPantallaEquiposEnCompeticiones::kNumCompeticiones; ++k)
            if (m_p949->m_aListas[k].IsCreated())
                r.push_back({k, m_p949->m_aListas[k].GetRect()});
        return r;
    };
    using Cajas = std::vector<std::pair<int, CRectangulo>>;
    // Spain: the Champions League (one club: 40 high, 17 above the anchor), the UEFA cup, and the super
    // cup moved up into the empty European super cup's place.
    EXPECT_EQ(cajas(), (Cajas{{1, CRectangulo(33, 123, 256, 163)},
                              {3, CRectangulo(323, 123, 546, 163)},
                              {4, CRectangulo(33, 290 - 25, 256, 290 - 25 + 56)}}));
    EXPECT_EQ(m_p949->m_aListas[4].m_Equipos.GetNum(), 2);
    // Argentina: the South American cup in box 1; the Intertoto cup moved up into the empty
    // Intercontinental place... here the Intercontinental has the club, so it stays below it.
    m_p949->MostrarPais(kArgentinaInfo);
    EXPECT_EQ(cajas(), (Cajas{{0, CRectangulo(33, 123, 256, 163)},
                              {5, CRectangulo(323, 273, 546, 313)},
                              {6, CRectangulo(323, 423, 546, 463)}}));
    m_aComps[m_aComps.size() - 2]->m_aPartes = {{}};  // no club in the Intercontinental cup
    m_p949->MostrarPais(kArgentinaInfo);
    EXPECT_EQ(cajas(), (Cajas{{0, CRectangulo(33, 123, 256, 163)}, {6, CRectangulo(323, 273, 546, 313)}}));
    EXPECT_STREQ(m_p949->m_aListas[6].GetText(), "intertoto");

    // The rows: the human-managed club in black from x 27 on the first row, its manager
    // right-aligned past it.
    auto clubEn = [](const std::vector<SDibujoTexto>& textos, const std::string& nombre) -> const SDibujoTexto* {
        for (const auto& t : textos)
            if (t.texto == nombre && t.rc.left == 27 && t.rc.top == 17 && t.rc.bottom == 30)
                return &t;
        return nullptr;
    };
    const auto textos = TextosDe(m_p949->m_aListas[6]);
    const auto* club = clubEn(textos, "Oeste");
    ASSERT_NE(club, nullptr);
    EXPECT_GE(club->rc.Width(), GFXGetFontInfo("helcb11")->TextWidth("Oeste"));
    EXPECT_EQ(club->color & 0xFFFFFF, 0u);
    ComprobarTextoEn(textos, CRectangulo(10, 0, 223, 16), "INTERTOTO");
    m_p949->MostrarPais(kEspanaInfo);
    const auto textosEsp = TextosDe(m_p949->m_aListas[1]);
    const auto* otro = clubEn(textosEsp, "Norte");
    ASSERT_NE(otro, nullptr);
    EXPECT_EQ(otro->color & 0xFFFFFF, 0x1F5795u);
}

// The trophies stand beside their boxes' titles, in both columns: the right column's stood on its
// titles' first letters (centred 4 pixels into the box, whose title starts 10 pixels in).
TEST_F(InfoTemporada, EquiposEnCompeticionesElTrofeoNoTapaElTitulo)
{
    ASSERT_TRUE(EscribirGraficosCompeticionesMundo());  // the world's small trophies
    for (int32_t id : {5002, 5000}) {
        Anadir(id, 0, false).m_aPartes = {{20}};
        m_aComps.back()->m_sNombre = id == 5000 ? "ue" : "ce";
        m_aComps.back()->m_sTrofeo =
            id == 5000 ? "Graficos\\copas\\mini\\uefa mini.bmp" : "Graficos\\copas\\mini\\ligacampeones mini.bmp";
    }
    m_p949 = std::make_unique<CPantallaEquiposEnCompeticiones>();
    ASSERT_TRUE(m_p949->Construir(m_pPrincipal.get(), nullptr));
    ASSERT_TRUE(m_p949->m_aVentanas[1].IsCreated());
    ASSERT_TRUE(m_p949->m_aVentanas[3].IsCreated());
    for (int k : {1, 3}) {
        const CRectangulo trofeo = m_p949->m_aVentanas[k].GetRect(), caja = m_p949->m_aListas[k].GetRect();
        EXPECT_LE(trofeo.right, caja.left + 10) << k << ": the trophy reaches into the title";
        EXPECT_EQ((trofeo.top + trofeo.bottom) / 2, 120) << k;
    }
    GFXRepintarComprobandoTextos();
    int vistos = 0;
    for (const GFXTextoDibujado& t : GFXTextosDibujados())
        if (t.texto == "UE" || t.texto == "CE") {
            ++vistos;
            EXPECT_TRUE(GFXTextoVisible(t, GFXPantallaPruebas())) << t.texto << " is hidden by its trophy";
        }
    EXPECT_GE(vistos, 2);
}

// Every club and manager of a list is drawn in the rows' face, whatever the length of each name: a
// manager's name went down to a small thin face beside the other boxes' names. A row the box cannot
// grow to hold shortens the manager's name with dots after whole letters, down to half the row, and
// past that the club's; no name is cut by its box or runs into the other one.
TEST_F(InfoTemporada, EquiposEnCompeticionesUnaCaraParaLosManagers)
{
    Anadir(5002, 0, false).m_aPartes = {{10, 20}};
    CEntrenador entrenadores[2];
    CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    for (int i = 0; i < 2; ++i)
        equipos.m_aEquipos[i].m_pEntrenador = &entrenadores[i];
    const CGFXFontInfo& cara = *GFXGetFontInfo("helcb11");
    // The same letters over and over: in one face every line of them lays ink as high.
    const std::string manager = "Ana Gil", club = "Rio Sol";
    auto repetido = [](const std::string& s, int veces) {
        std::string r = s;
        for (int k = 1; k < veces; ++k)
            r += " " + s;
        return r;
    };
    const struct {
        int clubVeces, managerVeces;
        bool managerAcortado, clubAcortado;
    } casos[] = {
        // Alike; a second manager whose row the box grows for; then rows longer than the box can
        // grow to: the manager shortened.
        {1, 1, false, false}, {1, 4, false, false}, {1, 5, true, false}, {1, 12, true, false},
        // A long club's name beside short managers takes the room they leave; beside a long one
        // both are shortened, the manager keeping half the row.
        {2, 1, false, false}, {3, 1, false, false}, {6, 12, true, true},
    };
    for (const auto& caso : casos) {
        const std::string clubLargo = repetido(club, caso.clubVeces), managerLargo = repetido(manager, caso.managerVeces);
        SCOPED_TRACE(clubLargo + " / " + managerLargo);
        const std::string managers[2] = {manager, managerLargo};
        for (int i = 0; i < 2; ++i) {
            entrenadores[i].Limpiar();
            entrenadores[i].m_pszNombre = new char[managers[i].size() + 1];
            std::snprintf(entrenadores[i].m_pszNombre, managers[i].size() + 1, "%s", managers[i].c_str());
        }
        equipos.m_aEquipos[0].SetNombreCorto(club.c_str());
        equipos.m_aEquipos[1].SetNombreCorto(clubLargo.c_str());
        m_p949 = std::make_unique<CPantallaEquiposEnCompeticiones>();
        ASSERT_TRUE(m_p949->Construir(m_pPrincipal.get(), nullptr));
        CVentanaListaEquipos& lista = m_p949->m_aListas[1];
        ASSERT_TRUE(lista.IsCreated());
        GFXBorrarFaltasTexto();
        GFXComprobarTextos(true);
        lista.Invalidate(true);
        GFXComprobarTextos(false);
        // Each name drawn whole (1) or as its start and dots (2).
        auto comoSeDibujo = [](const std::string& dibujado, const std::string& nombre) {
            if (dibujado == nombre)
                return 1;
            const size_t n = dibujado.size();
            return n > 3 && dibujado.compare(n - 3, 3, "...") == 0 && nombre.compare(0, n - 3, dibujado, 0, n - 3) == 0
                       ? 2
                       : 0;
        };
        std::vector<int> altosManagers, altosClubes;
        bool managerAcortado = false, clubAcortado = false;
        int clubesVistos = 0, managersVistos = 0;
        for (const GFXTextoDibujado& t : GFXTextosDibujados()) {
            if (t.lineas.size() != 1)
                continue;
            const int comoManager = std::max(comoSeDibujo(t.texto, manager), comoSeDibujo(t.texto, managerLargo));
            const int comoClub = std::max(comoSeDibujo(t.texto, club), comoSeDibujo(t.texto, clubLargo));
            if (!comoManager && !comoClub)
                continue;
            // In the rows' face: its ink as wide as that face lays the text, not a smaller face's.
            EXPECT_GE(t.lineas[0].Width(), cara.TextWidth(t.texto.c_str()) - 3) << t.texto << " in a smaller face";
            if (comoManager) {
                altosManagers.push_back(t.lineas[0].Height());
                managerAcortado = managerAcortado || comoManager == 2;
                ++managersVistos;
                if (comoManager == 2) {
                    EXPECT_GE(t.texto.size(), manager.size() + 3) << "shortened past its first name";
                }
            } else {
                altosClubes.push_back(t.lineas[0].Height());
                clubAcortado = clubAcortado || comoClub == 2;
                ++clubesVistos;
            }
        }
        EXPECT_EQ(managersVistos, 2);
        EXPECT_EQ(clubesVistos, 2);
        for (int alto : altosManagers)
            EXPECT_EQ(alto, altosManagers[0]) << "the managers' names in two faces";
        for (int alto : altosClubes)
            EXPECT_EQ(alto, altosClubes[0]) << "the clubs' names in two faces";
        EXPECT_EQ(managerAcortado, caso.managerAcortado);
        EXPECT_EQ(clubAcortado, caso.clubAcortado);
        for (const GFXFaltaTexto& f : GFXFaltasTexto())
            EXPECT_NE(f.tipo, GFXFaltaTexto::kCortado) << f.texto << " is cut";
        // The manager's name, however long, stops short of the club's.
        const auto& dibujados = GFXTextosDibujados();
        if (!dibujados.empty() && dibujados[0].superficie)
            for (const auto& [a, b] : GFXTextosSolapados(dibujados, *dibujados[0].superficie))
                ADD_FAILURE() << dibujados[a].texto << " runs into " << dibujados[b].texto;
        GFXBorrarFaltasTexto();
        m_p949.reset();
    }
    static const char* const kNombresAntes[2] = {"Norte", "Sur"};
    for (int i = 0; i < 2; ++i) {
        entrenadores[i].Limpiar();
        equipos.m_aEquipos[i].m_pEntrenador = nullptr;
        equipos.m_aEquipos[i].SetNombreCorto(kNombresAntes[i]);
    }
}

// A row shares its line between its club and its manager in the rows' face: both whole where they
// fit, else the manager shortened down to half the line and only then the club; each part fits the
// width it is given and the two never take more than the line.
TEST(InfoTemporadaFuentes, UnaFilaRepartePrimeroElNombreDelManager)
{
    GFXIniciarPruebas();
    const CGFXFontInfo& cara = *GFXGetFontInfo("helcb11");
    const int ancho = CVentanaListaEquipos::kAncho;
    const int linea = ancho - 12 - 27 - 8;  // from the club's start to the manager's end, less the gap
    const struct {
        const char *club, *manager;
        bool clubEntero, managerEntero;
    } casos[] = {
        {"Peodena", "Luis Lorino", true, true},
        {"Peodena", "\xC1lvaro Escales Mendena Mendena", true, false},
        {"Villaescusa de los Altos del Monte", "Ana Gil", false, true},
        {"Villaescusa de los Altos del Monte", "\xC1lvaro Escales Mendena Mendena", false, false},
        {"", "", true, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.club) + " / " + c.manager);
        const SFilaListaEquipos f = CVentanaListaEquipos::RepartirFila(c.club, c.manager, ancho);
        EXPECT_EQ(f.club == c.club, c.clubEntero);
        EXPECT_EQ(f.manager == c.manager, c.managerEntero);
        EXPECT_LE(f.anchoClub + f.anchoManager, linea);
        EXPECT_LE(cara.TextWidth(f.club.c_str()), f.anchoClub);
        EXPECT_LE(cara.TextWidth(f.manager.c_str()), f.anchoManager);
        if (!c.managerEntero) {
            EXPECT_GE(f.anchoManager, linea / 2) << "the manager shortened to less than half the line";
        }
    }
}

// A box whose clubs and managers do not fit side by side in the rows' face grows to the right to hold
// them, as far as the screen leaves room, and its names stay in the face the other boxes' names take
// (shortened with dots where the room ends): the South American cup's box showed its managers in the
// smallest face. Its bars are drawn to its new edge, a box on the left stays a gap short of the right
// column's trophies, one on the right beside the country selector ends a gap short of the selector,
// the right column's boxes stand at one x (the Intercontinental cup's had been moved out of line to
// clear the selector), and no box shrinks below its usual width.
TEST_F(InfoTemporada, UnaCajaCreceParaSusNombresHastaDondeHaySitio)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    CEntrenador entrenadores[4];
    CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    const char* const managers[4] = {"Sergio Mendillo Barido", "Diego Robano Riv\xF3n", "Ramiro",
                                     "Sergio Velales Garrano"};
    const char* const clubes[4] = {"Benaermora", "Linardares", "Valonosa", "Cordrid"};
    const char* antes[4];
    // The clubs' coaches and names put back however the case ends.
    struct SDevolver {
        CEntrenador* entrenadores;
        const char** antes;
        ~SDevolver()
        {
            for (int i = 0; i < 4; ++i) {
                entrenadores[i].Limpiar();
                CContextoJuego::m_pListaEquipos->m_aEquipos[i].m_pEntrenador = nullptr;
                CContextoJuego::m_pListaEquipos->m_aEquipos[i].SetNombreCorto(antes[i]);
            }
        }
    } devolver{entrenadores, antes};
    for (int i = 0; i < 4; ++i) {
        antes[i] = equipos.m_aEquipos[i].GetNombreCorto();
        entrenadores[i].m_pszNombre = new char[std::strlen(managers[i]) + 1];
        std::snprintf(entrenadores[i].m_pszNombre, std::strlen(managers[i]) + 1, "%s", managers[i]);
        equipos.m_aEquipos[i].m_pEntrenador = &entrenadores[i];
        equipos.m_aEquipos[i].SetNombreCorto(clubes[i]);
    }
    // Club 40 is human-managed: its manager's name is the human's, not the coach's.
    const std::string humano = equipos.m_aEquipos[3].GetNombreManager();
    Anadir(5002, 0, false).m_aPartes = {{10, 20}};
    Anadir(6001, 0, false).m_aPartes = {{10, 20}};
    Anadir(5003, 0, false).m_aPartes = {{10}};
    Anadir(5004, 0, false).m_aPartes = {{40}};
    // Spain's super cup with a club whose row needs no more than the usual width.
    Anadir(4000, kEspanaInfo, false).m_aPartes = {{20}};
    m_p949 = std::make_unique<CPantallaEquiposEnCompeticiones>();
    ASSERT_TRUE(m_p949->Construir(m_pPrincipal.get(), nullptr));
    const CGFXFontInfo& cara = *GFXGetFontInfo("helcb11");
    const CRectangulo selector = m_p949->m_Selector.GetRect();
    ASSERT_GT(selector.Width(), 0);
    struct Caso {
        int pais, caja;
        std::vector<std::string> managers;
        bool creceHastaSusNombres;
    };
    const Caso casos[] = {
        {kEspanaInfo, 1, {managers[0], managers[1]}, true},
        {kEspanaInfo, 5, {managers[0], managers[1]}, true},
        {kArgentinaInfo, 0, humano.empty() ? std::vector<std::string>{} : std::vector<std::string>{humano}, false},
    };
    // The boxes of the left column: the South American cup, the Champions League, the European super
    // cup and the country's super cup.
    auto enLaIzquierda = [](int k) { return k == 0 || k == 1 || k == 2 || k == 4; };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "country " << c.pais << ", box " << c.caja);
        m_p949->MostrarPais(c.pais);
        CVentanaListaEquipos& lista = m_p949->m_aListas[c.caja];
        ASSERT_TRUE(lista.IsCreated());
        const CRectangulo caja = lista.GetRect();
        if (c.creceHastaSusNombres) {
            EXPECT_GT(caja.Width(), CVentanaListaEquipos::kAncho);
        }
        // The right column's trophies stand 20 pixels wide just left of its boxes; the boxes of a
        // column end at one x, the widest one's.
        std::map<bool, int> bordes;
        for (int k = 0; k < CPantallaEquiposEnCompeticiones::kNumCompeticiones; ++k)
            if (const CVentanaListaEquipos& otra = m_p949->m_aListas[k]; otra.IsCreated()) {
                if (!bordes.count(enLaIzquierda(k)))
                    bordes[enLaIzquierda(k)] = otra.GetRect().right;
                EXPECT_EQ(otra.GetRect().right, bordes[enLaIzquierda(k)]) << k << ": out of line with its column";
                if (enLaIzquierda(k)) {
                    EXPECT_LE(otra.GetRect().right, 323 - 20 - 8) << k << ": against the right column's trophies";
                } else {
                    EXPECT_EQ(otra.GetRect().left, 323) << k << ": out of line with the right column";
                }
            }
        if (caja.bottom > selector.top && caja.top < selector.bottom) {
            EXPECT_LE(caja.right, selector.left - 8) << "under the country selector";
        }
        EXPECT_GE(caja.Width(), CVentanaListaEquipos::kAncho);
        GFXBorrarFaltasTexto();
        GFXComprobarTextos(true);
        lista.Invalidate(true);
        GFXComprobarTextos(false);
        for (const GFXFaltaTexto& f : GFXFaltasTexto())
            EXPECT_NE(f.tipo, GFXFaltaTexto::kCortado) << f.texto << " is cut";
        ASSERT_FALSE(GFXTextosDibujados().empty());
        const CGFXSurface* lienzo = GFXTextosDibujados().front().superficie;
        for (const std::string& m : c.managers) {
            // Whole, or its start and dots.
            const GFXTextoDibujado* t = nullptr;
            for (const GFXTextoDibujado& d : GFXTextosDibujados()) {
                const size_t n = d.texto.size();
                const bool acortado =
                    n > 3 && d.texto.compare(n - 3, 3, "...") == 0 && m.compare(0, n - 3, d.texto, 0, n - 3) == 0;
                if (d.lineas.size() == 1 && (d.texto == m || acortado))
                    t = &d;
            }
            ASSERT_NE(t, nullptr) << m << " not drawn";
            if (caja.Width() >= lista.AnchoParaLosNombres()) {
                EXPECT_EQ(t->texto, m) << "shortened in a box wide enough for it";
            }
            // In the rows' face: its ink as wide as the face lays the text, not a smaller face's.
            EXPECT_GE(t->lineas[0].Width(), cara.TextWidth(t->texto.c_str()) - 3) << t->texto;
            EXPECT_LE(t->lineas[0].right, caja.right) << m;
        }
        // The rows' bar reaches the box's right end: the pixel just inside it is the bar's, not the
        // ground seen just outside.
        ASSERT_NE(lienzo, nullptr);
        const int y = caja.top + 17 + 8;
        EXPECT_NE(lienzo->GetPixel(caja.right - 3, y), lienzo->GetPixel(caja.right + 3, y));
        GFXBorrarFaltasTexto();
    }
}

// The longest rows of the sample world (a club's short name and its manager's, as wide as they come
// in the rows' face) stand whole in every box of the screen, in Spanish, English and German, with no
// box over another, over a trophy or under the country selector: the Intercontinental cup's box,
// held beside the selector, cut "Álvaro Escales Mendena" short.
TEST_F(InfoTemporada, LasFilasMasLargasDelMundoCabenEnCadaCaja)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    CIdiomaRestaurado idioma(true);
    CEntrenador entrenadores[2];
    CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    const char* antes[2] = {equipos.m_aEquipos[0].GetNombreCorto(), equipos.m_aEquipos[1].GetNombreCorto()};
    struct SDevolver {
        CEntrenador* entrenadores;
        const char** antes;
        ~SDevolver()
        {
            for (int i = 0; i < 2; ++i) {
                entrenadores[i].Limpiar();
                CContextoJuego::m_pListaEquipos->m_aEquipos[i].m_pEntrenador = nullptr;
                CContextoJuego::m_pListaEquipos->m_aEquipos[i].SetNombreCorto(antes[i]);
            }
        }
    } devolver{entrenadores, antes};
    // The sample world's widest rows, two Spanish clubs a case.
    const std::pair<const char*, const char*> filas[][2] = {
        {{"Riadeira", "Fernando Queiranha Teixinho"}, {"Portoedeira", "Duarte Pimenares Bragito"}},
        {{"Benaolcedo", "Santiago Lorarte Zamales"}, {"Peodena", "\xC1lvaro Escales Mendena"}},
        {{"Solarllano", "Fernando Salales Mendena"}, {"Caarguera", "Juli\xE1n Quiruela Quiruela"}},
    };
    // Spain's boxes: the Champions League, the European super cup, the country's super cup, the UEFA,
    // Intercontinental and Intertoto cups (the South American cup's box stands in the first one's place).
    struct SCopa {
        int32_t id;
        uint16_t pais;
        const char* const* nombre;  // the competition's own name, null for one of the test's
    };
    const SCopa copas[] = {{5002, 0, &tx_comp_eu::CEUROPA_NAME}, {5003, 0, nullptr},
                           {4000, kEspanaInfo, nullptr},         {5000, 0, &tx_comp_eu::CUEFA_NAME},
                           {6001, 0, &tx_comp_mundo::CINTERCONT_NAME}, {5001, 0, &tx_comp_eu::CINTERTOTO_NAME}};
    std::vector<CCompInfoPrueba*> comps;
    for (const SCopa& c : copas) {
        comps.push_back(&Anadir(c.id, c.pais, false));
        comps.back()->m_aPartes = {{10, 20}};
    }
    for (int32_t lengua : {textos::kIdiomaEspanol, textos::kIdiomaIngles, textos::kIdiomaAleman}) {
        textos::principal::AplicarIdiomaJuego(lengua);
        for (size_t k = 0; k < comps.size(); ++k)
            comps[k]->m_sNombre = copas[k].nombre ? *copas[k].nombre : "European super cup";
        for (const auto& caso : filas) {
            SCOPED_TRACE(testing::Message() << "language " << lengua << ", " << caso[0].second);
            for (int i = 0; i < 2; ++i) {
                entrenadores[i].Limpiar();
                const size_t n = std::strlen(caso[i].second) + 1;
                entrenadores[i].m_pszNombre = new char[n];
                std::snprintf(entrenadores[i].m_pszNombre, n, "%s", caso[i].second);
                equipos.m_aEquipos[i].m_pEntrenador = &entrenadores[i];
                equipos.m_aEquipos[i].SetNombreCorto(caso[i].first);
            }
            m_p949 = std::make_unique<CPantallaEquiposEnCompeticiones>();
            ASSERT_TRUE(m_p949->Construir(m_pPrincipal.get(), nullptr));
            const CRectangulo selector = m_p949->m_Selector.GetRect();
            ASSERT_GT(selector.Width(), 0);
            std::vector<CRectangulo> ocupados;  // the boxes and trophies seen so far
            int cajas = 0;
            for (int k = 0; k < CPantallaEquiposEnCompeticiones::kNumCompeticiones; ++k) {
                CVentanaListaEquipos& lista = m_p949->m_aListas[k];
                if (!lista.IsCreated())
                    continue;
                ++cajas;
                SCOPED_TRACE(testing::Message() << "box " << k << " " << lista.GetText());
                const CRectangulo caja = lista.GetRect();
                EXPECT_LE(caja.right, selector.left - 8) << "under the country selector";
                EXPECT_LE(caja.right, 800);
                for (const CRectangulo& otro : ocupados)
                    EXPECT_FALSE(caja.left < otro.right && otro.left < caja.right && caja.top < otro.bottom &&
                                 otro.top < caja.bottom)
                        << "over another box or a trophy at x " << otro.left << ", y " << otro.top;
                ocupados.push_back(caja);
                if (m_p949->m_aVentanas[k].IsCreated())
                    ocupados.push_back(m_p949->m_aVentanas[k].GetRect());
                CGFXSurface lienzo;
                ASSERT_TRUE(lienzo.Create(lista.Width(), lista.Height(), 32));
                const std::vector<GFXTextoDibujado> dibujados = PintarComprobandoTextos(lista, lienzo);
                for (int i = 0; i < 2; ++i)
                    for (const char* nombre : {caso[i].first, caso[i].second}) {
                        const bool entero = std::any_of(dibujados.begin(), dibujados.end(),
                                                        [&](const GFXTextoDibujado& t) { return t.texto == nombre; });
                        EXPECT_TRUE(entero) << nombre << " not drawn whole";
                    }
            }
            EXPECT_EQ(cajas, 6);
            m_p949.reset();
        }
    }
}

// A name a little too long for the rows' condensed bold face takes the condensed regular one, at the
// rows' height, before the small face: a manager's name in a box of the clubs in the international
// competitions went down to euro8, hard to read beside the other boxes' names.
TEST_F(InfoTemporada, UnNombreAlgoLargoTomaLaCaraEstrechaAntesQueLaPequena)
{
    const CGFXFontInfo& negrita = *GFXGetFontInfo("helncb10");
    const CGFXFontInfo& regular = *GFXGetFontInfo("helncr10");
    for (const char* nombre : {"Julián Quiruela Quiruela", "Juan Zamales Alcillo", "Andrés Lorarte Salales"}) {
        SCOPED_TRACE(nombre);
        const int ancho = regular.TextWidth(nombre);
        ASSERT_GT(negrita.TextWidth(nombre), ancho) << "the regular face is the narrower";
        EXPECT_STREQ(FuenteQueCabeInfo(nombre, ancho), "helncr10");
        const STextosEnUnaFuente t = TextosQueCabenInfo({"Ana Gil", nombre}, ancho);
        EXPECT_STREQ(t.fuente, "helncr10");
        ASSERT_EQ(t.textos.size(), 2u);
        EXPECT_EQ(t.textos[1], nombre) << "whole";
        // A name too long for it still goes down to the small face rather than losing letters.
        EXPECT_STREQ(FuenteQueCabeInfo(nombre, ancho - 2), "euro8");
    }
}

TEST_F(InfoTemporada, EquiposEnCompeticionesDesdeLaLista)
{
    Anadir(5002, 0, false);
    Anadir(5000, 0, false);
    const CListaEquiposEnCompeticiones lista = {
        {kEspanaInfo, 5002, {10, 20, 777}},  // a club the game does not know is left out
        {kEspanaInfo, 5000, {20}},
        {kEspanaInfo, 5000, {10}},           // a second entry of one competition adds to it
        {kInglaterraInfo, 5002, {30}},
    };
    m_p949 = std::make_unique<CPantallaEquiposEnCompeticiones>();
    ASSERT_TRUE(m_p949->Construir(m_pPrincipal.get(), &lista));
    std::vector<uint32_t> equipos;
    m_p949->EquiposDePais(equipos, 5002, kEspanaInfo);
    EXPECT_EQ(equipos, (std::vector<uint32_t>{10, 20}));
    equipos.clear();
    m_p949->EquiposDePais(equipos, 5000, kEspanaInfo);
    EXPECT_EQ(equipos, (std::vector<uint32_t>{20, 10}));
    EXPECT_TRUE(m_p949->m_aListas[1].IsCreated());
    EXPECT_EQ(m_p949->m_aListas[1].m_Equipos.GetNum(), 2);
    EXPECT_TRUE(m_p949->m_aListas[3].IsCreated());
    EXPECT_FALSE(m_p949->m_aListas[4].IsCreated()) << "no super cup in the list";
}

// ---- 977 ----

TEST_F(InfoTemporada, ClasificacionGlobalPanelesYBarras)
{
    using P = CPantallaClasificacionGlobal;
    m_aComps[0]->m_aOrden = {20, 10, 30, 40, 50, 60};   // Spain (panel 2): exactly six
    Anadir(1007, kItaliaInfo, true).m_aOrden = {10, 20, 30, 40, 50, 60, 70};  // panel 0
    Anadir(1030, 12, true).m_aOrden = {40, 30, 20, 10, 50, 60, 70, 80};        // Belgium, panel 9
    Anadir(1012, 2, true).m_aOrden = {10, 20, 30};                             // Germany: too few to show
    P p;
    ASSERT_TRUE(p.Construir(m_pPrincipal.get()));
    const int equipos[P::kNumLigas] = {7, 3, 6, 0, 0, 0, 0, 0, 0, 8};
    for (int k = 0; k < P::kNumLigas; ++k)
        EXPECT_EQ(p.m_anEquipos[k], equipos[k]) << k;
    EXPECT_EQ(p.m_aPuntos[0][1], 97);
    // Panel bars: country k's team count, six rows a page; Spain's six leave no room to scroll.
    EXPECT_EQ(p.m_aScrolls[0].GetRange(), 7);
    EXPECT_EQ(p.m_aScrolls[0].GetData(), 0u);
    EXPECT_EQ(p.m_aScrolls[2].GetMaxPos(), 0);
    EXPECT_EQ(p.m_Scroll.GetMaxPos(), 2);

    auto filaEn = [&](const std::vector<SDibujoTexto>& t, int panel, int fila, int columna) {
        const CPunto& o = P::kTextos[panel];
        const int y = o.y + 16 * fila;
        const CRectangulo rc[3] = {CRectangulo(o.x - 5, y, o.x + 13, y + 15), CRectangulo(o.x + 15, y, o.x + 161, y + 15),
                                   CRectangulo(o.x + 158, y, o.x + 188, y + 15)};
        return TextoEn(t, rc[columna]);
    };
    auto textos = TextosDe(p);
    // Italy's leader: its place in white, its name in capitals and its points in the leader's colour.
    struct {
        int panel, fila, columna;
        const char* texto;
        uint32_t color;
    } casos[] = {{0, 0, 0, "1", 0xFEFEFE}, {0, 0, 1, "NORTE", 0x1F5795}, {0, 0, 2, "100", 0x1F5795},
                 {0, 1, 1, "Sur", 0x494530}, {0, 1, 2, "97", 0x494530},  {2, 0, 1, "SUR", 0x1F5795}};
    for (const auto& c : casos) {
        const auto* t = filaEn(textos, c.panel, c.fila, c.columna);
        ASSERT_NE(t, nullptr) << c.texto;
        EXPECT_EQ(t->texto, c.texto);
        EXPECT_EQ(t->color & 0xFFFFFF, c.color) << c.texto;
    }
    EXPECT_EQ(filaEn(textos, 1, 0, 0), nullptr) << "Germany's three clubs: an empty panel";

    // Italy's table scrolled by one: its first row is the second club, without the leader's colours.
    p.m_aScrolls[0].SetPos(1);
    p.OnScroll(&p.m_aScrolls[0]);
    EXPECT_EQ(p.m_anDesplazamiento[0], 1);
    textos = TextosDe(p);
    const auto* segundo = filaEn(textos, 0, 0, 0);
    ASSERT_NE(segundo, nullptr);
    EXPECT_EQ(segundo->texto, "2");
    EXPECT_EQ(segundo->color & 0xFFFFFF, 0x494530u);

    // The main bar's three places show the countries from 0, 2 and 4; the panel bars follow them and
    // keep each country's scroll.
    for (int pos : {2, 1, 0}) {
        p.m_Scroll.SetPos(pos);
        p.OnScroll(&p.m_Scroll);
        EXPECT_EQ(p.m_nPrimero, 2 * pos);
        for (int k = 0; k < P::kNumPaneles; ++k) {
            EXPECT_EQ(p.m_aScrolls[k].GetData(), static_cast<uintptr_t>(2 * pos + k));
            EXPECT_EQ(p.m_aScrolls[k].GetRange(), equipos[2 * pos + k]);
        }
    }
    EXPECT_EQ(p.m_aScrolls[0].GetPos(), 1);
    p.m_Scroll.SetPos(2);
    p.OnScroll(&p.m_Scroll);
    textos = TextosDe(p);
    const auto* belga = filaEn(textos, 5, 0, 1);
    ASSERT_NE(belga, nullptr) << "Belgium in the last place";
    EXPECT_EQ(belga->texto, "OESTE");

    // Without option 8 the screen ends itself with 915 and draws no table.
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_LIGAS_EXTRANJERAS, 0);
    textos = TextosDe(p);
    EXPECT_EQ(filaEn(textos, 5, 0, 1), nullptr);
    EXPECT_EQ(p.GetModalResult(), 915);
}

// Each panel's small flag is its country's own, as the sample world draws it: its stripes across or
// down, its cross or its saltire, read at points of the picture the screen loads (a two-colour
// gradient from top to bottom stood for every country).
TEST_F(InfoTemporada, ClasificacionGlobalCadaBanderaEsLaDeSuPais)
{
    using P = CPantallaClasificacionGlobal;
    ASSERT_TRUE(EscribirGraficosPremiosMundo());
    P p;
    ASSERT_TRUE(p.Construir(m_pPrincipal.get()));
    constexpr uint32_t kRojo = 0xCE1126, kBlanco = 0xFFFFFF, kAzul = 0x003893, kVerde = 0x007A3D,
                       kAmarillo = 0xFCD116, kNegro = 0x141414, kCeleste = 0x75AADB, kAzulClaro = 0x006EC8;
    const struct {
        int pais;
        struct {
            int x, y;
            uint32_t color;
        } puntos[4];
    } kCasos[] = {
        {36, {{5, 12, kVerde}, {17, 12, kBlanco}, {28, 12, kRojo}, {17, 3, kBlanco}}},         // down
        {24, {{5, 12, kAzul}, {17, 12, kBlanco}, {28, 12, kRojo}, {28, 3, kRojo}}},
        {12, {{5, 12, kNegro}, {17, 12, kAmarillo}, {28, 12, kRojo}, {5, 21, kNegro}}},
        {2, {{17, 4, kNegro}, {17, 12, kRojo}, {17, 20, kAmarillo}, {4, 20, kAmarillo}}},       // across
        {27, {{17, 4, kRojo}, {17, 12, kBlanco}, {17, 20, kAzul}, {30, 4, kRojo}}},
        {22, {{17, 3, kRojo}, {8, 12, kAmarillo}, {26, 12, kAmarillo}, {17, 21, kRojo}}},
        {3, {{17, 3, kCeleste}, {5, 12, kBlanco}, {28, 12, kBlanco}, {17, 21, kCeleste}}},
        {30, {{4, 4, kBlanco}, {17, 12, kRojo}, {17, 3, kRojo}, {30, 20, kBlanco}}},           // a cross
        {19, {{17, 3, kAzulClaro}, {17, 12, kBlanco}, {3, 12, kAzulClaro}, {4, 3, kBlanco}}},  // a saltire
        {47, {{5, 12, kVerde}, {28, 12, kRojo}, {28, 3, kRojo}, {5, 21, kVerde}}},             // green and red
    };
    auto cerca = [](uint32_t a, uint32_t b) {
        for (int s = 0; s < 24; s += 8)
            if (std::abs(static_cast<int>((a >> s) & 0xFF) - static_cast<int>((b >> s) & 0xFF)) > 40)
                return false;
        return true;
    };
    for (const auto& c : kCasos) {
        const int k = static_cast<int>(std::find(P::kPaises, P::kPaises + P::kNumLigas, c.pais) - P::kPaises);
        ASSERT_LT(k, P::kNumLigas) << c.pais;
        const CGFXSurface& bandera = p.m_aBanderas[k];
        ASSERT_EQ(bandera.Width(), 34) << c.pais;
        ASSERT_EQ(bandera.Height(), 25) << c.pais;
        for (const auto& punto : c.puntos) {
            const uint32_t visto = bandera.GetPixel(punto.x, punto.y) & 0xFFFFFFu;
            EXPECT_TRUE(cerca(visto, punto.color)) << "country " << c.pais << " at " << punto.x << "," << punto.y
                                                   << ": " << std::hex << visto << " for " << punto.color;
        }
    }
}

// Over a light leader's bar (the sample world's is a pale gold) the leader's place is not drawn white,
// which does not read there, but in an ink that does.
TEST_F(InfoTemporada, ClasificacionGlobalElPuestoDelLiderSeLeeSobreSuBarra)
{
    using P = CPantallaClasificacionGlobal;
    EscribirBmp("Graficos\\comps\\clasificacion global\\barra1.bmp", 289, 15, 0xFAE196);
    EscribirBmp("Graficos\\comps\\clasificacion global\\barra2.bmp", 289, 15, 0xDCE4EE);
    m_aComps[0]->m_aOrden = {20, 10, 30, 40, 50, 60};
    Anadir(1007, kItaliaInfo, true).m_aOrden = {10, 20, 30, 40, 50, 60, 70};
    P p;
    ASSERT_TRUE(p.Construir(m_pPrincipal.get()));
    ASSERT_FALSE(p.m_aArte[1].IsEmpty());
    GFXBorrarFaltasTexto();
    GFXComprobarTextos(true);
    p.Invalidate(true);
    GFXProcesarMensajes();
    GFXComprobarTextos(false);
    std::vector<std::string> ilegibles;
    for (const GFXFaltaTexto& f : GFXFaltasTexto())
        if (f.tipo == GFXFaltaTexto::kContraste && f.rc.Width() <= 18)
            ilegibles.push_back(f.texto);
    GFXBorrarFaltasTexto();
    EXPECT_EQ(ilegibles, std::vector<std::string>()) << "the places of the tables' rows";
}

// Every panel's title shows whole right of its country's flag, in every language: a long league's
// name centred in its band ("CHAMPIONNAT ARGENTIN", "NIEDERLÄNDISCHE LIGA") ran under the flag, its
// first letters hidden.
TEST_F(InfoTemporada, ClasificacionGlobalLosTitulosQuedanALaDerechaDeLaBandera)
{
    using P = CPantallaClasificacionGlobal;
    const std::vector<uint16_t> seis = {10, 20, 30, 40, 50, 60};
    for (size_t k : {0u, 2u, 3u})  // Spain, England, Argentina
        m_aComps[k]->m_aOrden = seis;
    const std::pair<int32_t, uint16_t> otras[] = {{1007, kItaliaInfo}, {1012, 2},  {1020, 24}, {1027, 47},
                                                  {1028, 19},          {1029, 27}, {1030, 12}};
    for (const auto& [id, pais] : otras)
        Anadir(id, pais, true).m_aOrden = seis;
    const int32_t antes = textos::principal::g_nIdioma;
    for (int32_t idioma = 1; idioma <= 7; ++idioma) {
        SCOPED_TRACE(idioma);
        textos::principal::AplicarIdiomaJuego(idioma);
        P p;
        ASSERT_TRUE(p.Construir(m_pPrincipal.get()));
        const CRectangulo abs = p.GetAbsRect();
        for (int pos : {0, 1, 2}) {
            p.m_Scroll.SetPos(pos);
            p.OnScroll(&p.m_Scroll);
            GFXBorrarFaltasTexto();
            GFXComprobarTextos(true);
            p.Invalidate(true);
            GFXProcesarMensajes();
            GFXComprobarTextos(false);
            for (int k = 0; k < P::kNumPaneles; ++k) {
                const int pais = p.m_nPrimero + k;
                if (pais >= P::kNumLigas)
                    continue;
                SCOPED_TRACE(pais);
                const CPunto& m = P::kMarcos[k];
                const CPunto& t = P::kTextos[k];
                // The flag's picture ends at the frame's x + 128; the band at the text's x + 173.
                const int finBandera = abs.left + m.x + 128, finBanda = abs.left + t.x + 173;
                const GFXTextoDibujado* titulo = nullptr;
                for (const GFXTextoDibujado& d : GFXTextosDibujados())
                    for (const CRectangulo& l : d.lineas)
                        if (l.top >= abs.top + t.y - 22 && l.bottom <= abs.top + t.y + 2 && l.right > finBandera - 40 &&
                            l.left < finBanda)
                            titulo = &d;
                ASSERT_NE(titulo, nullptr) << "no title drawn";
                ASSERT_FALSE(titulo->lineas.empty());
                EXPECT_EQ(titulo->texto.find("..."), std::string::npos) << titulo->texto << " shortened";
                for (const CRectangulo& l : titulo->lineas) {
                    EXPECT_GT(l.left, finBandera) << titulo->texto << " runs under the flag";
                    EXPECT_LE(l.right, finBanda) << titulo->texto;
                }
                for (const GFXFaltaTexto& f : GFXFaltasTexto())
                    EXPECT_FALSE(f.tipo == GFXFaltaTexto::kCortado && f.texto == titulo->texto) << f.texto << " cut";
            }
        }
        GFXBorrarFaltasTexto();
    }
    textos::principal::AplicarIdiomaJuego(antes);
}

// The Argentine league answers a team's points before a matchday, while its table at that matchday
// counts it. Its panel shows the table of the last matchday with the points of that table: the
// points before it plus the last matchday's results, so that they fall down the table.
TEST_F(InfoTemporada, ClasificacionGlobalArgentinaConLosPuntosDeSuTabla)
{
    // The Clausura's table after its last matchday (index 2 here) and each club's points before it.
    class CLigaArgPrueba : public CCompInfoPrueba {
    public:
        using CCompInfoPrueba::CCompInfoPrueba;
        int GetPuntosEnJornada(int, uint32_t equipo, int jornada) override
        {
            const auto i = m_aAntes.find(static_cast<uint16_t>(equipo));
            return jornada == 2 && i != m_aAntes.end() ? i->second : 0;
        }
        CNXDate& GetFechaJornada(int, CNXDate& fecha, int jornada) override
        {
            return fecha = CNXDate(static_cast<int>(10 + jornada), 6, 2001);
        }
        bool BuscarPartido(CPartido*& p, const CNXDate& fecha, uint32_t equipo, char*, int) override
        {
            if (fecha == CNXDate(12, 6, 2001))
                for (CPartido& q : m_aUltima)
                    if (q.m_nLocal == equipo || q.m_nVisitante == equipo) {
                        p = &q;
                        return true;
                    }
            return false;
        }
        std::map<uint16_t, int> m_aAntes;
        std::vector<CPartido> m_aUltima;
    };
    auto partido = [](uint16_t local, uint16_t visitante, int gl, int gv) {
        return PartidoPrueba(local, visitante, gl, gv, true);
    };
    m_aComps.push_back(std::make_unique<CLigaArgPrueba>(1014, kArgentinaInfo, true));
    auto* liga = static_cast<CLigaArgPrueba*>(m_aComps.back().get());
    liga->m_aOrden = {40, 50, 60, 70, 80, 90, 95};
    liga->m_aAntes = {{40, 33}, {50, 35}, {60, 32}, {70, 30}, {80, 30}, {90, 28}, {95, 27}};
    // 40 wins, 50 loses to 60, 70 and 80 draw, 90 and 95 play no match that day (95's is unplayed).
    liga->m_aUltima = {partido(40, 90, 2, 0), partido(50, 60, 0, 1), partido(80, 70, 1, 1), partido(95, 96, 3, 0)};
    liga->m_aUltima.back().m_bJugado = 0;
    for (CCompeticion*& c : CContextoJuego::m_pListaCompeticiones->m_aCompeticiones)
        if (c->GetId() == 1014)
            c = liga;
    // Another country's league keeps the points it answers.
    Anadir(1007, kItaliaInfo, true).m_aOrden = {10, 20, 30, 40, 50, 60};

    CPantallaClasificacionGlobal p;
    ASSERT_TRUE(p.Construir(m_pPrincipal.get()));
    constexpr int kPanelArgentina = 4;
    ASSERT_EQ(CPantallaClasificacionGlobal::kPaises[kPanelArgentina], kArgentinaInfo);
    EXPECT_EQ(p.m_aPuntos[kPanelArgentina], (std::vector<int>{36, 35, 35, 31, 31, 28, 27}));
    EXPECT_EQ(p.m_aPuntos[0], (std::vector<int>{100, 97, 94, 91, 88, 85}));
    // Shown: the leader first with its points, down the table in order.
    p.m_Scroll.SetPos(2);
    p.OnScroll(&p.m_Scroll);
    const auto textos = TextosDe(p);
    const CPunto& o = CPantallaClasificacionGlobal::kTextos[kPanelArgentina - 4];
    int anterior = 1000;
    for (int fila = 0; fila < CPantallaClasificacionGlobal::kFilas; ++fila) {
        const int y = o.y + 16 * fila;
        const auto* puntos = TextoEn(textos, CRectangulo(o.x + 158, y, o.x + 188, y + 15));
        ASSERT_NE(puntos, nullptr) << "row " << fila;
        const int n = std::stoi(puntos->texto);
        EXPECT_LE(n, anterior) << "row " << fila;
        anterior = n;
    }
}

// ---- The awards' steps build the installed screens ----

TEST_F(InfoTemporada, LosPasosConstruyenLasPantallasInstaladas)
{
    const CPantallasCompInfo::CEnlace antes = CPantallasCompInfo::Enlace();
    const CEnlacePremios premiosAntes = EnlacePremios();
    InstalarPantallasPremios();
    CPantallaCompeticiones p947;
    EXPECT_TRUE(CPantallasCompInfo::CrearCompeticiones(p947, m_pPrincipal.get(), 0, 0, nullptr));
    EXPECT_EQ(p947.GetIdPantalla(), 947);
    EXPECT_TRUE(p947.m_aCajas[CPantallaCompeticiones::CajaDe(3000)].IsCreated());
    CPantallaComienzoLiga p945;
    EXPECT_TRUE(CPantallasCompInfo::CrearComienzoLiga(p945, m_pPrincipal.get(), 0, 5, nullptr));
    EXPECT_EQ(p945.GetIdPantalla(), 945);
    EXPECT_EQ(p945.m_nValor, 5u);
    EXPECT_EQ(p945.m_aFilas.size(), 2u);
    CPantallaEquiposEnCompeticiones p949;
    EXPECT_TRUE(CPantallasCompInfo::CrearEquiposEnCompeticiones(p949, m_pPrincipal.get(), 0, 0, nullptr));
    EXPECT_EQ(p949.GetIdPantalla(), 949);
    CPantallaClasificacionGlobal p977;
    EXPECT_EQ(p977.Init(m_pPrincipal.get(), nullptr, 0), 1);
    EXPECT_EQ(p977.GetIdPantalla(), 977);
    CPantallasCompInfo::Enlace() = antes;
    EnlacePremios() = premiosAntes;
}

}  // namespace

// ---- 977 after a headless season of Argentina's first division ----
// The Argentine panel lists the Clausura's final table with each club's Clausura points as the
// records give them, falling down the table.

namespace {

class GlobalArgentina : public PruebaTemporadasMundo {
protected:
    void ElegirMundo(COpcionesMundo& opciones) override { opciones.m_bArgentina = true; }
    void TearDown() override
    {
        m_pPrincipal.reset();
        GFXIniciarPruebas();
        PruebaTemporadasMundo::TearDown();
    }
    std::unique_ptr<CGFXMainWindow> m_pPrincipal;
};

// A club's points from the played records of matchdays desde..hasta, found by their dates.
int PuntosDeLosRecords(CCompeticion& c, uint16_t equipo, int desde, int hasta)
{
    int puntos = 0;
    for (int i = desde; i <= hasta; ++i) {
        CNXDate fecha;
        c.GetFechaJornada(0, fecha, i);
        CPartido* p = nullptr;
        char texto[256];
        if (!c.BuscarPartido(p, fecha, equipo, texto, sizeof texto) || !p || !p->m_bJugado)
            continue;
        const int propios = p->m_nLocal == equipo ? p->m_nGolesLocal : p->m_nGolesVisitante;
        const int ajenos = p->m_nLocal == equipo ? p->m_nGolesVisitante : p->m_nGolesLocal;
        puntos += propios > ajenos ? 3 : (propios == ajenos ? 1 : 0);
    }
    return puntos;
}

}  // namespace

TEST_F(GlobalArgentina, ElPanelArgentinoLlevaLosPuntosDelClausura)
{
    klb_srand(31);
    ASSERT_TRUE(CargarBaseDatos());
    ASSERT_TRUE(CContextoJuego::m_pFechasConvocatoria->Cargar());
    SetOpcion(8, true);
    for (int32_t id : {3006, 1014, 1015})
        ASSERT_TRUE(Lista().AnadirPorId(id));
    Lista().Inicializar();
    Lista().CargarTodas();
    auto* primera = dynamic_cast<CLigaArgentina*>(Lista().Buscar(1014));
    ASSERT_NE(primera, nullptr);
    CContextoJuego::m_pListaEquipos->IniciarTemporada();
    CNXDate& fecha = *CContextoJuego::m_pFechaActual;
    Lista().PrimeraFecha(fecha);
    JugarTemporada(fecha);
    const int jornadas = primera->GetNumJornadas(0);
    ASSERT_EQ(primera->UltimaJornadaJugada(), jornadas - 1) << "the season is played";

    GFXIniciarPruebas();
    m_pPrincipal = std::make_unique<CGFXMainWindow>();
    m_pPrincipal->Initialize();
    CPantallaClasificacionGlobal p;
    ASSERT_TRUE(p.Construir(m_pPrincipal.get()));
    constexpr int kPanel = 4;
    ASSERT_EQ(CPantallaClasificacionGlobal::kPaises[kPanel], 3);
    const int n = primera->GetNumEquipos();
    ASSERT_EQ(p.m_anEquipos[kPanel], n);
    ASSERT_EQ(p.m_aOrdenes[kPanel].GetNum(), n);
    int anterior = INT_MAX;
    for (int j = 0; j < n; ++j) {
        const uint16_t club = p.m_aOrdenes[kPanel][j];
        SCOPED_TRACE(::testing::Message() << "place " << j + 1 << ", club " << club);
        EXPECT_EQ(p.m_aPuntos[kPanel][static_cast<size_t>(j)],
                  PuntosDeLosRecords(*primera, club, jornadas / 2, jornadas - 1));
        EXPECT_LE(p.m_aPuntos[kPanel][static_cast<size_t>(j)], anterior);
        anterior = p.m_aPuntos[kPanel][static_cast<size_t>(j)];
    }
}
