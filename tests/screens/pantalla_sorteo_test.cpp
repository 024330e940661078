// The draw screen, headless: when a draw is shown at all, the layout each draw size takes, the reels'
// columns and periods, the pairs and teams handed on in order on a virtual clock, the finish, the
// second page of groups, scrolling, pointing at a pair during and after the reveal, the single-leg
// venue line, the copy of the caller's matches and a team id without a record.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "comun/graficos_pantallas.h"
#include "competitions/enlacepantallascomp.h"
#include "entorno_pantallas.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/competitions/info/pantallasorteo.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_pantallasorteo.h"
#include "tools/makeworld/graficospantallas.h"
#include "tools/makeworld/graficossorteo.h"

namespace {

constexpr uint16_t kPrimerClubSorteo = 101;
constexpr int kClubsSorteo = 64;

class CCompSorteo : public CCompeticionFalsa {
public:
    CCompSorteo() : CCompeticionFalsa(3000) {}
    const char* GetImagenSorteo(int) override { return "Graficos\\comps\\sorteo\\copa_rey.jpg"; }
};

class PantallaSorteoPrueba : public PruebaPantallas {
protected:
    void SetUp() override
    {
        PruebaPantallas::SetUp();
        static std::vector<std::string> nombres;
        nombres.clear();
        for (int i = 0; i < kClubsSorteo; ++i)
            nombres.push_back("Club " + std::to_string(kPrimerClubSorteo + i));
        CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
        equipos.m_aEquipos.SetSize(kClubsSorteo);
        for (int i = 0; i < kClubsSorteo; ++i) {
            equipos.m_aEquipos[i].m_nId = static_cast<uint16_t>(kPrimerClubSorteo + i);
            equipos.m_aEquipos[i].SetNombre(nombres[static_cast<size_t>(i)].c_str());
            equipos.m_aEquipos[i].SetNombreCorto(nombres[static_cast<size_t>(i)].c_str());
        }
        HacerHumano(kPrimerClubSorteo);
        CContextoJuego::m_bMostrarPartidos = 1;
        CContextoJuego::m_pCompeticionActual = &m_Comp;
    }
    void TearDown() override
    {
        m_pSorteo.reset();
        CContextoJuego::m_pCompeticionActual = nullptr;
        CContextoJuego::m_bPartidaOnline = 0;
        GFXIniciarPruebas();
        PruebaPantallas::TearDown();
    }
    // Matches between consecutive clubs from `primero` on: (p, p+1), (p+2, p+3) ...
    static std::vector<CPartido> Partidos(int n, uint16_t primero = kPrimerClubSorteo)
    {
        std::vector<CPartido> v;
        for (int i = 0; i < n; ++i)
            v.push_back(PartidoPrueba(static_cast<uint16_t>(primero + 2 * i), static_cast<uint16_t>(primero + 2 * i + 1),
                                      0, 0, false));
        return v;
    }
    static std::vector<uint16_t> Equipos(int n, uint16_t primero = kPrimerClubSorteo)
    {
        std::vector<uint16_t> v;
        for (int i = 0; i < n; ++i)
            v.push_back(static_cast<uint16_t>(primero + i));
        return v;
    }
    int CrearPares(const std::vector<CPartido>& partidos, int equipos, bool soloIda = false)
    {
        m_pSorteo = std::make_unique<CPantallaSorteo>();
        return m_pSorteo->Crear(&m_Pantalla, 3000, equipos, partidos.data(), nullptr, soloIda);
    }
    int CrearGrupos(const std::vector<uint16_t>& equipos)
    {
        m_pSorteo = std::make_unique<CPantallaSorteo>();
        return m_pSorteo->Crear(&m_Pantalla, 5002, static_cast<int>(equipos.size()), nullptr, equipos.data(), false);
    }
    // The home and away ids of the pair panels 0..n-1.
    std::vector<std::pair<int, int>> Paneles(int n)
    {
        std::vector<std::pair<int, int>> v;
        for (int i = 0; i < n; ++i)
            v.push_back({m_pSorteo->Panel(i).GetLocal(), m_pSorteo->Panel(i).GetVisitante()});
        return v;
    }
    // The ids of the group rows, box by box (boxes 0..3, rows 0..3).
    std::vector<int> FilasGrupos()
    {
        std::vector<int> v;
        for (int b = 0; b < 4; ++b)
            for (int r = 0; r < 4; ++r)
                v.push_back(m_pSorteo->FilaDeCaja(b, r).GetEquipo());
        return v;
    }
    std::vector<std::string> TitulosCajas()
    {
        std::vector<std::string> v;
        for (int b = 0; b < 4; ++b)
            v.push_back(m_pSorteo->Caja(b).Titulo().GetText());
        return v;
    }
    static std::string Grupo(const char* letra) { return std::string(tx_pantallasorteo::TEXT_GRUPO) + " " + letra; }

    std::unique_ptr<CPantallaSorteo> m_pSorteo;
    CCompSorteo m_Comp;
};

TEST_F(PantallaSorteoPrueba, SoloSeMuestraConUnClubHumanoConLaMarcaYConEquipos)
{
    struct Caso {
        const char* que;
        bool humano;
        uint8_t mostrar;
        uint8_t online;
        int equipos;
        bool grupos;
        int esperado;
    };
    const Caso casos[] = {
        {"pairs with the human club", true, 1, 0, 8, false, 1},
        {"pairs without a human club", false, 1, 0, 8, false, 0},
        {"groups without a human club", false, 1, 0, 16, true, 0},
        {"show flag off", true, 0, 0, 8, false, 0},
        {"no teams (pairs)", true, 1, 0, 0, false, 0},
        {"one team: no match", true, 1, 0, 1, false, 0},
        {"no teams (groups)", true, 1, 0, 0, true, 0},
        {"online without a human club (pairs)", false, 1, 1, 8, false, 1},
        {"online without a human club (groups)", false, 1, 1, 16, true, 1},
    };
    for (const Caso& c : casos) {
        CContextoJuego::m_bMostrarPartidos = c.mostrar;
        CContextoJuego::m_bPartidaOnline = c.online;
        // Without the human club the draw takes clubs from 121 on, which no manager runs.
        const uint16_t primero = c.humano ? kPrimerClubSorteo : static_cast<uint16_t>(kPrimerClubSorteo + 20);
        const int r = c.grupos ? CrearGrupos(Equipos(c.equipos, primero))
                               : CrearPares(Partidos(std::max(c.equipos / 2, 1), primero), c.equipos);
        EXPECT_EQ(r, c.esperado) << c.que;
        EXPECT_EQ(m_pSorteo->IsCreated(), c.esperado == 1) << c.que;
        m_pSorteo.reset();
    }
}

TEST_F(PantallaSorteoPrueba, ElDisenoVaPorElTipoYElTamanoDelSorteo)
{
    struct Caso {
        int equipos;
        bool grupos;
        int diseno;
        int panelesPagina;
        const char* fondo;
        bool scroll;
        bool masGrupos;
    };
    const Caso casos[] = {
        {8, false, CPantallaSorteo::kCuatroParejas, 4, "Graficos\\comps\\sorteo\\sorteo4_fondo.jpg", false, false},
        {4, false, CPantallaSorteo::kDosParejas, 2, "Graficos\\comps\\sorteo\\sorteo2_fondo.jpg", false, false},
        {6, false, CPantallaSorteo::kParejas, 8, "Graficos\\comps\\sorteo\\sorteo16_fondo.jpg", false, false},
        {10, false, CPantallaSorteo::kParejas, 8, "Graficos\\comps\\sorteo\\sorteo16_fondo.jpg", false, false},
        {64, false, CPantallaSorteo::kParejas, 8, "Graficos\\comps\\sorteo\\sorteo16_fondo.jpg", true, false},
        {16, true, CPantallaSorteo::kCuatroGrupos, 8, "Graficos\\comps\\sorteo\\sorteogrupos_fondo.jpg", false, false},
        {32, true, CPantallaSorteo::kOchoGrupos, 8, "Graficos\\comps\\sorteo\\sorteogrupos_fondo.jpg", false, true},
    };
    for (const Caso& c : casos) {
        ASSERT_EQ(c.grupos ? CrearGrupos(Equipos(c.equipos)) : CrearPares(Partidos(c.equipos / 2), c.equipos), 1)
            << c.equipos;
        EXPECT_EQ(m_pSorteo->GetDiseno(), c.diseno) << c.equipos;
        EXPECT_EQ(m_pSorteo->GetPanelesPagina(), c.panelesPagina) << c.equipos;
        EXPECT_STREQ(m_pSorteo->GetRutaFondo(), c.fondo) << c.equipos;
        EXPECT_EQ(m_pSorteo->Scroll().IsCreated(), c.scroll) << c.equipos;
        EXPECT_EQ(m_pSorteo->BotonMasGrupos().IsCreated(), c.masGrupos) << c.equipos;
        if (c.masGrupos) {
            EXPECT_FALSE(m_pSorteo->BotonMasGrupos().IsEnabled()) << "until the last team is placed";
        }
        EXPECT_TRUE(m_pSorteo->BotonTerminar().IsEnabled()) << c.equipos;
        EXPECT_EQ(m_pSorteo->Rodillo().IsCreated(), !c.grupos) << c.equipos;
        EXPECT_EQ(m_pSorteo->RodilloGrupos().IsCreated(), c.grupos) << c.equipos;
        m_pSorteo.reset();
    }
}

TEST_F(PantallaSorteoPrueba, LasColumnasDelRodilloSeLlenanDesdeElFinalDeLaLista)
{
    struct Caso {
        int partidos;
        std::vector<int> izquierda;  // match of each left row, top to bottom
        std::vector<int> derecha;
    };
    const Caso casos[] = {
        {2, {0, 1, 0, 1, 0, 1, 0}, {1, 0, 1, 0, 1, 0, 1}},
        {4, {0, 1, 0, 1, 2, 3, 0}, {3, 2, 1, 0, 1, 0, 1}},
        {8, {2, 3, 4, 5, 6, 7, 0}, {7, 6, 5, 4, 3, 2, 1}},
    };
    for (const Caso& c : casos) {
        ASSERT_EQ(CrearPares(Partidos(c.partidos), 2 * c.partidos), 1);
        const CRodilloSorteo& r = m_pSorteo->Rodillo();
        for (int i = 0; i < CRodilloSorteo::kFilas; ++i) {
            EXPECT_EQ(r.FilaIzquierda(i).GetEntrada().m_nEquipo, kPrimerClubSorteo + 2 * c.izquierda[static_cast<size_t>(i)])
                << c.partidos << " matches, left row " << i;
            EXPECT_EQ(r.FilaDerecha(i).GetEntrada().m_nEquipo, kPrimerClubSorteo + 2 * c.derecha[static_cast<size_t>(i)] + 1)
                << c.partidos << " matches, right row " << i;
        }
        m_pSorteo.reset();
    }
}

TEST_F(PantallaSorteoPrueba, ElRodilloFrenaCentraYEntregaCadaParejaEnOrden)
{
    ASSERT_EQ(CrearPares(Partidos(8), 16), 1);
    CRodilloSorteo& r = m_pSorteo->Rodillo();
    // Eight matches: the left column's target (home of match 0) stands in its bottom row, so its next
    // three moves bring it to the centre after waits of 200, 400 and 20 ms.
    ASSERT_EQ(r.FilaIzquierda(6).GetEntrada().m_nEquipo, kPrimerClubSorteo);
    std::vector<uint32_t> izquierda;
    for (int i = 0; i < 3; ++i) {
        r.GFXEvTimer(CRodilloSorteo::kTimerIzquierda, 1);
        izquierda.push_back(r.GetPeriodoIzquierda());
    }
    EXPECT_EQ(izquierda, (std::vector<uint32_t>{200, 400, 20}));
    EXPECT_EQ(r.FilaIzquierda(CRodilloSorteo::kCentro).GetEntrada().m_nEquipo, kPrimerClubSorteo);
    EXPECT_FALSE(r.Listo()) << "the right column is still rolling";
    // A centred column does not move any more.
    r.GFXEvTimer(CRodilloSorteo::kTimerIzquierda, 1);
    EXPECT_EQ(r.FilaIzquierda(CRodilloSorteo::kCentro).GetEntrada().m_nEquipo, kPrimerClubSorteo);
    // The right column brings the away team of match 0 in from the top after seven moves, then slows
    // down; once both are centred the pause starts.
    std::vector<uint32_t> derecha;
    for (int i = 0; i < 20 && !r.Listo(); ++i) {
        r.GFXEvTimer(CRodilloSorteo::kTimerDerecha, 1);
        derecha.push_back(r.GetPeriodoDerecha());
    }
    EXPECT_EQ(derecha, (std::vector<uint32_t>{30, 30, 30, 30, 30, 30, 30, 200, 400, 2600}));
    EXPECT_TRUE(r.Listo());
    EXPECT_EQ(r.GetPeriodoIzquierda(), CRodilloSorteo::kPausaPareja_ms);
    EXPECT_EQ(m_pSorteo->PanelPareja().GetLocal(), kPrimerClubSorteo);
    EXPECT_EQ(m_pSorteo->PanelPareja().GetVisitante(), kPrimerClubSorteo + 1);
    EXPECT_EQ(m_pSorteo->GetMostrados(), 0) << "nothing is handed on before the pause";
    // The next event ends the pause: the pair goes to the first panel and the reel rolls on.
    r.GFXEvTimer(CRodilloSorteo::kTimerIzquierda, 1);
    EXPECT_EQ(m_pSorteo->GetMostrados(), 1);
    EXPECT_EQ(Paneles(1), (std::vector<std::pair<int, int>>{{kPrimerClubSorteo, kPrimerClubSorteo + 1}}));
    EXPECT_EQ(r.GetActual(), 1);
    EXPECT_FALSE(r.Listo());
    // On the virtual clock the others follow in order and the reel stops (the clock moves in steps
    // shorter than the shortest period, so that every timer event is delivered).
    for (int i = 0; i < 100000 && !r.Completo(); ++i)
        GFXAvanzarReloj(10);
    std::vector<std::pair<int, int>> esperados;
    for (const CPartido& p : Partidos(8))
        esperados.push_back({p.m_nLocal, p.m_nVisitante});
    EXPECT_EQ(Paneles(8), esperados);
    EXPECT_TRUE(r.Completo());
    EXPECT_FALSE(r.HasTimer(CRodilloSorteo::kTimerIzquierda));
    EXPECT_FALSE(r.HasTimer(CRodilloSorteo::kTimerDerecha));
    EXPECT_FALSE(m_pSorteo->BotonTerminar().IsEnabled());
    EXPECT_EQ(m_pSorteo->PanelPareja().GetLocal(), esperados.back().first) << "the last pair stays in the detail panel";
    // Every revealed team keeps its drawn style.
    for (int i = 0; i < CRodilloSorteo::kFilas; ++i) {
        EXPECT_EQ(r.FilaIzquierda(i).GetEntrada().m_bSorteado, 1) << i;
        EXPECT_EQ(r.FilaDerecha(i).GetEntrada().m_bSorteado, 1) << i;
    }
}

// The reel's rows that do not show one of the draw's matches, or whose drawn style differs from its
// partner's or from whether that match has been handed on (`entregados` of them, in order).
std::vector<std::string> FilasQueNoSonParejas(const CRodilloSorteo& r, const std::vector<CPartido>& partidos,
                                              int entregados)
{
    std::vector<std::string> malas;
    for (int k = 0; k < CRodilloSorteo::kFilas; ++k) {
        const CEntradaRodillo& a = r.FilaIzquierda(k).GetEntrada();
        const CEntradaRodillo& b = r.FilaDerecha(k).GetEntrada();
        int partido = -1;
        for (size_t i = 0; i < partidos.size(); ++i)
            if (partidos[i].m_nLocal == a.m_nEquipo && partidos[i].m_nVisitante == b.m_nEquipo)
                partido = static_cast<int>(i);
        const bool sorteado = partido >= 0 && partido < entregados;
        if (partido < 0 || a.m_bSorteado != sorteado || b.m_bSorteado != sorteado ||
            r.FilaIzquierda(k).SeVeSorteado() != sorteado || r.FilaDerecha(k).SeVeSorteado() != sorteado)
            malas.push_back("row " + std::to_string(k) + ": " + std::to_string(a.m_nEquipo) + (a.m_bSorteado ? "*" : "") +
                            " - " + std::to_string(b.m_nEquipo) + (b.m_bSorteado ? "*" : ""));
    }
    return malas;
}

TEST_F(PantallaSorteoPrueba, ElRodilloParadoEnsenaEnCadaFilaUnaParejaDelSorteo)
{
    for (int n : {2, 3, 4, 5, 8, 11}) {
        const std::vector<CPartido> partidos = Partidos(n);
        ASSERT_EQ(CrearPares(partidos, 2 * n), 1);
        CRodilloSorteo& r = m_pSorteo->Rodillo();
        // From the first frame the detail panel shows the reel's centre.
        EXPECT_EQ(m_pSorteo->PanelPareja().GetLocal(), r.FilaIzquierda(CRodilloSorteo::kCentro).GetEntrada().m_nEquipo)
            << n;
        EXPECT_EQ(m_pSorteo->PanelPareja().GetVisitante(),
                  r.FilaDerecha(CRodilloSorteo::kCentro).GetEntrada().m_nEquipo)
            << n;
        // At each pause, with the pair in the centre, and once the reel has stopped for good.
        int pausas = 0;
        bool antes = false;
        for (int i = 0; i < 200000 && !r.Completo(); ++i) {
            GFXAvanzarReloj(10);
            if (r.Listo() && !antes) {
                ++pausas;
                EXPECT_EQ(r.FilaIzquierda(CRodilloSorteo::kCentro).GetEntrada().m_nEquipo,
                          partidos[static_cast<size_t>(r.GetActual())].m_nLocal)
                    << n;
                EXPECT_EQ(FilasQueNoSonParejas(r, partidos, r.GetActual()), std::vector<std::string>())
                    << n << " matches, pause " << pausas;
            }
            antes = r.Listo();
            // While the columns roll, a team shows the drawn style only beside its drawn rival.
            for (int k = 0; k < CRodilloSorteo::kFilas; ++k) {
                const CCasillaRodillo& a = r.FilaIzquierda(k);
                const CCasillaRodillo& b = r.FilaDerecha(k);
                if (a.SeVeSorteado() || b.SeVeSorteado()) {
                    const CPartido& p = partidos[static_cast<size_t>(a.GetEntrada().m_nIndice)];
                    ASSERT_TRUE(a.SeVeSorteado() && b.SeVeSorteado() && p.m_nLocal == a.GetEntrada().m_nEquipo &&
                                p.m_nVisitante == b.GetEntrada().m_nEquipo)
                        << n << " matches, row " << k << ": " << a.GetEntrada().m_nEquipo << " - "
                        << b.GetEntrada().m_nEquipo;
                }
            }
        }
        ASSERT_TRUE(r.Completo()) << n;
        EXPECT_EQ(pausas, n);
        EXPECT_EQ(FilasQueNoSonParejas(r, partidos, n), std::vector<std::string>()) << n << " matches, at the end";
        m_pSorteo.reset();

        // Finished by the button halfway: every row a pair, all drawn.
        ASSERT_EQ(CrearPares(partidos, 2 * n), 1);
        for (int i = 0; i < 700; ++i)
            GFXAvanzarReloj(10);
        m_pSorteo->Terminar();
        EXPECT_EQ(FilasQueNoSonParejas(m_pSorteo->Rodillo(), partidos, n), std::vector<std::string>())
            << n << " matches, finished by the button";
        m_pSorteo.reset();
    }
}

TEST_F(PantallaSorteoPrueba, LaVistaAvanzaConOchoPanelesLlenosYTerminarLlenaTodo)
{
    // 40 teams: 20 matches, a scroll bar; after 10 pairs the view shows pairs 2 to 9.
    ASSERT_EQ(CrearPares(Partidos(20), 40), 1);
    const std::vector<CPartido> p = Partidos(20);
    for (int i = 0; i < 10; ++i)
        m_pSorteo->AnadirEmparejamiento(p[static_cast<size_t>(i)].m_nLocal, p[static_cast<size_t>(i)].m_nVisitante);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(m_pSorteo->Panel(i).GetLocal(), p[static_cast<size_t>(i + 2)].m_nLocal) << i;
    EXPECT_EQ(m_pSorteo->Scroll().GetRange(), 10);
    EXPECT_TRUE(m_pSorteo->BotonTerminar().IsEnabled());
    m_pSorteo->Terminar();
    EXPECT_EQ(m_pSorteo->Scroll().GetRange(), 20) << "every pair can be scrolled to";
    EXPECT_FALSE(m_pSorteo->BotonTerminar().IsEnabled());
    EXPECT_TRUE(m_pSorteo->Terminado());
    m_pSorteo->Desplazar(12);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(m_pSorteo->Panel(i).GetLocal(), p[static_cast<size_t>(12 + i)].m_nLocal) << i;
    EXPECT_EQ(m_pSorteo->Scroll().GetPos(), 12);
    m_pSorteo.reset();

    // Finishing before anything was revealed fills the panels at once: 4 of 4, 2 of 2, 8 of 20.
    struct Caso {
        int partidos;
        int llenos;
    };
    for (const Caso& c : {Caso{4, 4}, Caso{2, 2}, Caso{20, 8}, Caso{3, 3}}) {
        ASSERT_EQ(CrearPares(Partidos(c.partidos), 2 * c.partidos), 1);
        m_pSorteo->Terminar();
        const std::vector<CPartido> q = Partidos(c.partidos);
        for (int i = 0; i < c.llenos; ++i) {
            const uint16_t local = c.partidos == 2 ? m_pSorteo->PanelGrande(i).GetLocal() : m_pSorteo->Panel(i).GetLocal();
            EXPECT_EQ(local, q[static_cast<size_t>(i)].m_nLocal) << c.partidos << " matches, panel " << i;
        }
        EXPECT_FALSE(m_pSorteo->Rodillo().HasTimer(CRodilloSorteo::kTimerIzquierda)) << c.partidos;
        m_pSorteo.reset();
    }
}

// FINISH shows the human-managed club its own tie: the panels turn to the page that holds it and the
// detail panel gives it, wherever the draw put it (the UEFA cup's third round places the champions'
// cup's third-placed clubs in ties 8 to 15, which the panels, left on ties 0 to 7, never showed).
TEST_F(PantallaSorteoPrueba, TerminarMuestraLaEliminatoriaDelClubHumano)
{
    struct Caso {
        int partidos;
        int propia;    // the human club's tie, away
        int primera;   // the first tie the panels show after FINISH
    };
    for (const Caso& c : {Caso{16, 11, 8}, Caso{16, 3, 0}, Caso{20, 9, 9}, Caso{20, 19, 12}, Caso{4, 2, 0}}) {
        SCOPED_TRACE(testing::Message() << c.partidos << " ties, own tie " << c.propia);
        std::vector<CPartido> p = Partidos(c.partidos, kPrimerClubSorteo + 2);
        p[static_cast<size_t>(c.propia)].m_nVisitante = kPrimerClubSorteo;
        ASSERT_EQ(CrearPares(p, 2 * c.partidos), 1);
        m_pSorteo->Terminar();
        const int paneles = std::min(c.partidos, 8);
        for (int i = 0; i < paneles; ++i)
            EXPECT_EQ(m_pSorteo->Panel(i).GetLocal(), p[static_cast<size_t>(c.primera + i)].m_nLocal) << i;
        EXPECT_EQ(m_pSorteo->PanelPareja().GetLocal(), p[static_cast<size_t>(c.propia)].m_nLocal);
        EXPECT_EQ(m_pSorteo->PanelPareja().GetVisitante(), kPrimerClubSorteo);
        if (m_pSorteo->Scroll().IsCreated())
            EXPECT_EQ(m_pSorteo->Scroll().GetPos(), c.primera);
        m_pSorteo.reset();
    }
}

// FINISH pressed while the reels roll leaves the detail panel on a whole tie of the draw, not on the
// rolling rows (a side of one tie beside a side of another, or one club beside an empty row): with no
// club of its own to show (an online game) it gives the tie the reel stopped on, the last one with
// two clubs when the round's empty places close the list.
TEST_F(PantallaSorteoPrueba, TerminarDejaEnElPanelUnaEliminatoriaEntera)
{
    CContextoJuego::m_bPartidaOnline = 1;
    struct Caso {
        int partidos;
        int vacios;  // ties at the list's end with no rival
    };
    for (const Caso& c : {Caso{2, 0}, Caso{4, 0}, Caso{5, 0}, Caso{6, 2}, Caso{12, 3}}) {
        std::vector<CPartido> p = Partidos(c.partidos);
        for (int k = c.partidos - c.vacios; k < c.partidos; ++k)
            p[static_cast<size_t>(k)].m_nVisitante = 0;
        const CPartido& ultima = p[static_cast<size_t>(c.partidos - c.vacios - 1)];
        // FINISH at several moments of the first ties' reveal.
        for (int pasos : {3, 17, 40, 90, 160, 260}) {
            SCOPED_TRACE(testing::Message() << c.partidos << " ties, " << c.vacios << " empty, FINISH after "
                                            << pasos * 10 << " ms");
            ASSERT_EQ(CrearPares(p, 2 * c.partidos), 1);
            for (int i = 0; i < pasos; ++i)
                GFXAvanzarReloj(10);
            m_pSorteo->Terminar();
            EXPECT_EQ(m_pSorteo->PanelPareja().GetLocal(), ultima.m_nLocal);
            EXPECT_EQ(m_pSorteo->PanelPareja().GetVisitante(), ultima.m_nVisitante);
            EXPECT_EQ(m_pSorteo->Rodillo().FilaIzquierda(CRodilloSorteo::kCentro).GetEntrada().m_nEquipo,
                      ultima.m_nLocal);
            m_pSorteo.reset();
        }
    }
}

TEST_F(PantallaSorteoPrueba, ElEquipoDiecisieteLlevaLasCajasALosGruposEaH)
{
    const std::vector<uint16_t> e = Equipos(32);
    ASSERT_EQ(CrearGrupos(e), 1);
    EXPECT_EQ(TitulosCajas(), (std::vector<std::string>{Grupo("A"), Grupo("B"), Grupo("C"), Grupo("D")}));
    for (int k = 0; k < 16; ++k)
        m_pSorteo->AnadirEquipoGrupo(e[static_cast<size_t>(k)]);
    EXPECT_EQ(m_pSorteo->FilaDeCaja(3, 3).GetEquipo(), e[15]);
    m_pSorteo->AnadirEquipoGrupo(e[16]);
    EXPECT_EQ(TitulosCajas(), (std::vector<std::string>{Grupo("E"), Grupo("F"), Grupo("G"), Grupo("H")}));
    EXPECT_EQ(m_pSorteo->FilaDeCaja(0, 0).GetEquipo(), e[16]);
    EXPECT_EQ(m_pSorteo->FilaDeCaja(3, 3).GetEquipo(), 0) << "groups A to D are gone";
    EXPECT_FALSE(m_pSorteo->BotonMasGrupos().IsEnabled());
    for (int k = 17; k < 32; ++k)
        m_pSorteo->AnadirEquipoGrupo(e[static_cast<size_t>(k)]);
    EXPECT_TRUE(m_pSorteo->Terminado());
    EXPECT_TRUE(m_pSorteo->BotonMasGrupos().IsEnabled());
    EXPECT_FALSE(m_pSorteo->BotonTerminar().IsEnabled());
    EXPECT_EQ(FilasGrupos(), std::vector<int>(e.begin() + 16, e.end()));
}

TEST_F(PantallaSorteoPrueba, TerminarLosGruposMuestraLaUltimaPaginaYMasGruposVuelveALaPrimera)
{
    struct Caso {
        int equipos;
        int antes;  // teams placed before the finish
        std::vector<std::string> titulos;
        int desde;  // first team on view
    };
    const Caso casos[] = {
        {32, 5, {Grupo("E"), Grupo("F"), Grupo("G"), Grupo("H")}, 16},
        {32, 20, {Grupo("E"), Grupo("F"), Grupo("G"), Grupo("H")}, 16},
        {16, 3, {Grupo("A"), Grupo("B"), Grupo("C"), Grupo("D")}, 0},
    };
    for (const Caso& c : casos) {
        const std::vector<uint16_t> e = Equipos(c.equipos);
        ASSERT_EQ(CrearGrupos(e), 1);
        for (int k = 0; k < c.antes; ++k)
            m_pSorteo->AnadirEquipoGrupo(e[static_cast<size_t>(k)]);
        m_pSorteo->Terminar();
        EXPECT_EQ(TitulosCajas(), c.titulos) << c.equipos << "/" << c.antes;
        EXPECT_EQ(FilasGrupos(), std::vector<int>(e.begin() + c.desde, e.begin() + c.desde + 16))
            << c.equipos << "/" << c.antes;
        EXPECT_FALSE(m_pSorteo->RodilloGrupos().HasTimer(CRodilloSorteo::kTimerDerecha));
        if (c.equipos == 32) {
            ASSERT_TRUE(m_pSorteo->BotonMasGrupos().IsEnabled());
            ASSERT_TRUE(GFXPostClickControl(&m_pSorteo->BotonMasGrupos()));
            GFXProcesarMensajes();
            EXPECT_EQ(TitulosCajas(), (std::vector<std::string>{Grupo("A"), Grupo("B"), Grupo("C"), Grupo("D")}));
            EXPECT_EQ(FilasGrupos(), std::vector<int>(e.begin(), e.begin() + 16));
            m_pSorteo->CambiarPaginaGrupos();
            EXPECT_EQ(FilasGrupos(), std::vector<int>(e.begin() + 16, e.end()));
        }
        m_pSorteo.reset();
    }
}

TEST_F(PantallaSorteoPrueba, ElRodilloDeGruposColocaCadaEquipoEnOrdenConSuPausa)
{
    const std::vector<uint16_t> e = Equipos(16);
    ASSERT_EQ(CrearGrupos(e), 1);
    CRodilloGrupos& r = m_pSorteo->RodilloGrupos();
    // Roll until the first team is centred: the pause is 1000 ms, then the team is placed.
    int eventos = 0;
    while (!r.Listo() && eventos < 100) {
        r.GFXEvTimer(CRodilloSorteo::kTimerDerecha, 1);
        ++eventos;
    }
    ASSERT_TRUE(r.Listo());
    EXPECT_EQ(r.GetPeriodoDerecha(), CRodilloSorteo::kPausaEquipo_ms);
    EXPECT_EQ(m_pSorteo->PanelEquipo().GetEquipo(), e[0]);
    EXPECT_EQ(m_pSorteo->GetMostrados(), 0);
    for (int i = 0; i < 100000 && !r.Completo(); ++i)
        GFXAvanzarReloj(10);
    EXPECT_TRUE(r.Completo());
    EXPECT_EQ(FilasGrupos(), std::vector<int>(e.begin(), e.end()));
    EXPECT_TRUE(m_pSorteo->Terminado());
    EXPECT_FALSE(r.HasTimer(CRodilloSorteo::kTimerDerecha));
}

TEST_F(PantallaSorteoPrueba, SenalarUnaParejaSoloCuentaTrasElDesvelado)
{
    ASSERT_EQ(CrearPares(Partidos(4), 8), 1);
    const std::vector<CPartido> p = Partidos(4);
    m_pSorteo->AnadirEmparejamiento(p[0].m_nLocal, p[0].m_nVisitante);
    m_pSorteo->AnadirEmparejamiento(p[1].m_nLocal, p[1].m_nVisitante);
    m_pSorteo->PanelPareja().Mostrar(p[2].m_nLocal, p[2].m_nVisitante, false);
    // During the reveal the detail panel keeps following the reel.
    m_pSorteo->Notify(GFX_EV_RATON_DENTRO, &m_pSorteo->Panel(0));
    EXPECT_EQ(m_pSorteo->PanelPareja().GetLocal(), p[2].m_nLocal);
    m_pSorteo->Terminar();
    m_pSorteo->Notify(GFX_EV_RATON_DENTRO, &m_pSorteo->Panel(1));
    EXPECT_EQ(m_pSorteo->PanelPareja().GetLocal(), p[1].m_nLocal);
    EXPECT_EQ(m_pSorteo->PanelPareja().GetVisitante(), p[1].m_nVisitante);
}

TEST_F(PantallaSorteoPrueba, UnaEliminatoriaAPartidoUnicoMuestraUnaSolaSede)
{
    struct Caso {
        bool soloIda;
        bool leyendas;
        bool sedeVuelta;
    };
    for (const Caso& c : {Caso{true, false, false}, Caso{false, true, true}}) {
        ASSERT_EQ(CrearPares(Partidos(2), 4, c.soloIda), 1);
        CPanelTextosSorteo& panel = m_pSorteo->PanelPareja();
        panel.Mostrar(kPrimerClubSorteo, kPrimerClubSorteo + 1, c.soloIda);
        EXPECT_TRUE(panel.Estatico(CPanelTextosSorteo::kSedeIda).IsCreated()) << c.soloIda;
        EXPECT_EQ(panel.Estatico(CPanelTextosSorteo::kIda).IsCreated(), c.leyendas) << c.soloIda;
        EXPECT_EQ(panel.Estatico(CPanelTextosSorteo::kVuelta).IsCreated(), c.leyendas) << c.soloIda;
        EXPECT_EQ(panel.Estatico(CPanelTextosSorteo::kSedeVuelta).IsCreated(), c.sedeVuelta) << c.soloIda;
        if (c.leyendas) {
            EXPECT_STREQ(panel.Estatico(CPanelTextosSorteo::kIda).GetText(), tx_MIXED::TX_IDA);
            // Each leg's caption ends clear of its venue ("1ST LEG" ran into the stadium's name).
            for (auto [leyenda, sede] : {std::pair{CPanelTextosSorteo::kIda, CPanelTextosSorteo::kSedeIda},
                                         std::pair{CPanelTextosSorteo::kVuelta, CPanelTextosSorteo::kSedeVuelta}}) {
                const CRectangulo a = panel.Estatico(leyenda).GetRect(), b = panel.Estatico(sede).GetRect();
                EXPECT_EQ(a.top, b.top);
                EXPECT_GE(b.left - a.right, 4) << leyenda;
                EXPECT_LE(b.right, panel.Width()) << sede;
            }
        }
        EXPECT_STREQ(panel.Estatico(CPanelTextosSorteo::kNombreLocal).GetText(), "Club 101");
        m_pSorteo.reset();
    }
}

// A club's name fits its place in the draw's panels (the pairs' list, the big pairs, the pair under
// the reels): its full name in a face where it fits, else the short name, else the full one shortened
// with dots; a long full name was cut through a word ("Real Solodena Club de Fút").
TEST_F(PantallaSorteoPrueba, LosNombresLargosCabenEnLosPaneles)
{
    CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    struct Caso {
        const char* nombre;
        const char* corto;
        const char* empieza;  // what the list's panel shows begins so
    };
    const Caso casos[] = {
        {"Club 101", "Club 101", "Club 101"},
        {"Real Solodena Club de F\xFAtbol", "Solodena", nullptr},
        {"Real Sociedad Deportiva Solodena de los Campos del Norte", "Real Sociedad Deportiva Solodena del Norte",
         "Real Sociedad"},
    };
    auto cabe = [](CGFXStaticControl& s) {
        const CGFXFontInfo* f = s.GetFont();
        return f && f->TextWidth(s.GetText()) <= s.GetRect().Width() - 2;
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        equipos.m_aEquipos[0].SetNombre(c.nombre);
        equipos.m_aEquipos[0].SetNombreCorto(c.corto);
        for (const int parejas : {8, 2}) {
            ASSERT_EQ(CrearPares(Partidos(parejas), 2 * parejas), 1) << parejas;
            CPanelEmparejamiento& lista =
                parejas == 2 ? static_cast<CPanelEmparejamiento&>(m_pSorteo->PanelGrande(0)) : m_pSorteo->Panel(0);
            lista.Mostrar(kPrimerClubSorteo, kPrimerClubSorteo + 1);
            CGFXStaticControl& nombre = lista.Estatico(2);
            ASSERT_TRUE(nombre.IsCreated());
            EXPECT_TRUE(cabe(nombre)) << nombre.GetText() << " in " << nombre.GetRect().Width();
            const std::string visto = nombre.GetText();
            EXPECT_TRUE(visto == c.nombre || visto == c.corto || visto.rfind(c.empieza ? c.empieza : "~", 0) == 0)
                << visto;
            CPanelTextosSorteo& panel = m_pSorteo->PanelPareja();
            panel.Mostrar(kPrimerClubSorteo, kPrimerClubSorteo + 1, false);
            EXPECT_TRUE(cabe(panel.Estatico(CPanelTextosSorteo::kNombreLocal)))
                << panel.Estatico(CPanelTextosSorteo::kNombreLocal).GetText();
            m_pSorteo.reset();
        }
    }
    // A name that fits stays whole in the panel's own face.
    equipos.m_aEquipos[0].SetNombre("Club 101");
    ASSERT_EQ(CrearPares(Partidos(8), 16), 1);
    m_pSorteo->Panel(0).Mostrar(kPrimerClubSorteo, kPrimerClubSorteo + 1);
    EXPECT_STREQ(m_pSorteo->Panel(0).Estatico(2).GetText(), "Club 101");
    EXPECT_EQ(m_pSorteo->Panel(0).Estatico(2).GetFont(), GFXGetFontInfo("helcb11"));
}

// A group row's name fits the part of the row its box shows, on either side: the full names of a
// continental draw were cut at both ends ("ciet\xE0 Sportiva Maceve") or at the box's edge.
TEST_F(PantallaSorteoPrueba, LosNombresDeLasFilasDeGruposCabenEnSuCaja)
{
    CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    const char* const largos[] = {"Societ\xE0 Sportiva Macevento", "Football Club Litelengo Borough",
                                  "Club Atl\xE9tico Villorrada"};
    for (int i = 0; i < 16; ++i)
        equipos.m_aEquipos[i].SetNombre(largos[i % 3]);
    const std::vector<uint16_t> e = Equipos(16);
    ASSERT_EQ(CrearGrupos(e), 1);
    for (int k = 0; k < 16; ++k)
        m_pSorteo->AnadirEquipoGrupo(e[static_cast<size_t>(k)]);
    for (int b = 0; b < 4; ++b)
        for (int r = 0; r < 4; ++r) {
            CFilaGrupoSorteo& fila = m_pSorteo->FilaDeCaja(b, r);
            CGFXStaticControl& nombre = fila.Nombre();
            ASSERT_TRUE(nombre.IsCreated()) << b << "/" << r;
            const CGFXFontInfo* f = nombre.GetFont();
            ASSERT_NE(f, nullptr);
            EXPECT_LE(f->TextWidth(nombre.GetText()), nombre.GetRect().Width() - 2)
                << nombre.GetText() << ", box " << b << " row " << r;
            EXPECT_LE(fila.GetRect().left + nombre.GetRect().right, m_pSorteo->Caja(b).Width())
                << "the name's place ends inside its box, box " << b;
            EXPECT_NE(std::string(nombre.GetText()), "") << b << "/" << r;
        }
}

TEST_F(PantallaSorteoPrueba, LaPantallaCopiaLosPartidosYNoMuestraUnEquipoSinFicha)
{
    std::vector<CPartido> p = Partidos(3);
    p[2].m_nVisitante = 999;  // no such club
    ASSERT_EQ(CrearPares(p, 6), 1);
    // The caller's list may go away or change: the screen reveals what it was given.
    p[0].m_nLocal = 555;
    p.clear();
    p.shrink_to_fit();
    m_pSorteo->Terminar();
    EXPECT_EQ(m_pSorteo->Panel(0).GetLocal(), kPrimerClubSorteo);
    // The unknown club is kept as an id but nothing of it is shown.
    EXPECT_EQ(m_pSorteo->Panel(2).GetVisitante(), 999);
    EXPECT_TRUE(m_pSorteo->Panel(2).Estatico(2).IsCreated()) << "the home name";
    EXPECT_FALSE(m_pSorteo->Panel(2).Estatico(3).IsCreated()) << "no away name";
    m_pSorteo->PanelPareja().Mostrar(kPrimerClubSorteo + 4, 999, false);
    EXPECT_FALSE(m_pSorteo->PanelPareja().Estatico(CPanelTextosSorteo::kNombreVisitante).IsCreated());
    EXPECT_FALSE(m_pSorteo->PanelPareja().Estatico(CPanelTextosSorteo::kSedeVuelta).IsCreated());
    // The reel row of the unknown club paints no text.
    const CRodilloSorteo& r = m_pSorteo->Rodillo();
    for (int i = 0; i < CRodilloSorteo::kFilas; ++i) {
        auto& fila = const_cast<CCasillaRodillo&>(r.FilaDerecha(i));
        const std::vector<SDibujoTexto> textos = TextosDe(fila);
        if (fila.GetEntrada().m_nEquipo == 999)
            EXPECT_TRUE(textos.empty()) << i;
        else
            EXPECT_EQ(textos.size(), 1u) << i;
    }
}

TEST_F(PantallaSorteoPrueba, LaPresentacionInstaladaCorreYDevuelveElResultado)
{
    PantallaSorteo::Instalar();
    const std::vector<CPartido> p = Partidos(2);
    CDatosSorteo d;
    d.m_nCompeticion = 3000;
    d.m_nEquipos = 4;
    d.m_pIda = p.data();
    d.m_szTitulo = "COPA";
    d.m_szSubtitulo = "FINAL";
    // Shown: continue ends it with 915.
    CGFXGuion guion;
    guion.Accion([] {
        auto* s = dynamic_cast<CPantallaSorteo*>(CRORIridow::modalWindow);
        ASSERT_NE(s, nullptr);
        EXPECT_STREQ(s->TituloSorteo().GetText(), "COPA");
        EXPECT_STREQ(s->SubtituloSorteo().GetText(), "FINAL");
        s->Continuar();
    });
    guion.Encolar();
    EXPECT_EQ(PantallasComp::MostrarSorteo(d), 915);
    // Not shown (no human club): 915 without a screen.
    const std::vector<CPartido> q = Partidos(2, kPrimerClubSorteo + 30);
    d.m_pIda = q.data();
    int resultado = 0;
    EXPECT_FALSE(PantallaSorteo::Mostrar(d, resultado));
    EXPECT_EQ(PantallasComp::MostrarSorteo(d), 915);
    EnlacePantallasComp().m_pMostrarSorteo = nullptr;
}

// The head's second line names the round the day plays; on a day that plays none of the drawn
// competition's matches (a UEFA round paired days before its first leg) the round drawn takes it.
TEST_F(PantallaSorteoPrueba, LaCabeceraNombraLaRondaSorteadaSiElDiaNoTieneRonda)
{
    class CCompConRonda : public CCompSorteo {
    public:
        char* DescribirFecha(int32_t, const CNXDate&, char* buffer, int tam) override
        {
            return std::snprintf(buffer, static_cast<size_t>(tam), "%s", "Ronda 1 - I.") < tam ? buffer : nullptr;
        }
    };
    CCompConRonda conRonda;
    struct Caso {
        CCompeticion* competicion;
        const char* segunda;
    };
    for (const Caso& c : {Caso{&m_Comp, "RONDA 3"}, Caso{&conRonda, "RONDA 1 - I."}}) {
        SCOPED_TRACE(c.segunda);
        CContextoJuego::m_pCompeticionActual = c.competicion;
        ASSERT_EQ(CrearPares(Partidos(16), 32), 1);
        ASSERT_TRUE(m_pSorteo->CabeceraCompeticion().IsCreated());
        EXPECT_STREQ(m_pSorteo->CabeceraCompeticion().GetTexto2(), c.competicion == &m_Comp ? "" : c.segunda);
        m_pSorteo->PonerTitulos("COPA DE LA UEFA", "RONDA 3");
        EXPECT_STREQ(m_pSorteo->CabeceraCompeticion().GetTexto2(), c.segunda);
        EXPECT_STREQ(m_pSorteo->SubtituloSorteo().GetText(), "RONDA 3");
        m_pSorteo.reset();
    }
    CContextoJuego::m_pCompeticionActual = &m_Comp;
}

// The reel's names read over its gradient, the human club's (marked in its own colour) as well as
// the others', before the draw and once every pair is revealed (FINISH: the reel stays with its
// names drawn in the revealed style).
TEST_F(PantallaSorteoPrueba, LosNombresDelRodilloSeLeenSobreSuDegradado)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    for (const bool revelados : {false, true}) {
        SCOPED_TRACE(revelados ? "every pair revealed" : "before the draw");
        ASSERT_EQ(CrearPares(Partidos(8), 16), 1);
        CRodilloSorteo& r = m_pSorteo->Rodillo();
        bool humano = false;
        for (int i = 0; i < CRodilloSorteo::kFilas; ++i)
            humano = humano || r.FilaIzquierda(i).GetEntrada().m_nEquipo == kPrimerClubSorteo;
        ASSERT_TRUE(humano) << "the human club stands on the reel";
        if (revelados) {
            r.Terminar();
            ASSERT_EQ(r.FilaIzquierda(0).GetEntrada().m_bSorteado, 1);
        }
        GFXRepintarComprobandoTextos();
        int nombres = 0;
        for (const GFXTextoDibujado& t : GFXTextosDibujados())
            nombres += t.control.find("CCasillaRodillo") != std::string::npos;
        EXPECT_GE(nombres, 2 * CRodilloSorteo::kFilas - 2) << "the reel's names are drawn";
        for (const GFXFaltaTexto& f : GFXFaltasTexto())
            if (f.tipo == GFXFaltaTexto::kContraste && f.control.find("CCasillaRodillo") != std::string::npos)
                ADD_FAILURE() << f.texto << " at contrast " << f.contraste;
        GFXBorrarFaltasTexto();
    }
}

// On the sample world's backgrounds every panel of the draw stands inside a box of the picture (the
// boxes were drawn the top bar's height too low: the group titles lay on their lower edges, the
// first pairs and the rows ran across them).
TEST_F(PantallaSorteoPrueba, LosPanelesEstanDentroDeLasCajasDelFondo)
{
    ASSERT_TRUE(EscribirGraficosSorteoMundo());
    // Whether the background shows a box's colour at the screen point (x, y).
    auto enCaja = [this](int x, int y) {
        const CGFXSurface& f = m_pSorteo->Fondo();
        const CColor c(f.GetPixel(x, y - CKlbGFXDialog::kAltoBarraArriba) & 0xFFFFFF);
        auto cerca = [](int a, int b) { return a - b <= 14 && b - a <= 14; };
        return cerca(c.R(), 34) && cerca(c.G(), 60) && cerca(c.B(), 118);
    };
    auto dentro = [&](const CRORIridow& w, const char* que) {
        const CRectangulo rc = w.GetRect();
        EXPECT_TRUE(enCaja(rc.left + 3, rc.top + 3)) << que << " at " << rc.left << "," << rc.top;
        EXPECT_TRUE(enCaja(rc.right - 4, rc.bottom - 4)) << que << " to " << rc.right << "," << rc.bottom;
    };
    ASSERT_EQ(CrearPares(Partidos(8), 16), 1);
    ASSERT_FALSE(m_pSorteo->Fondo().IsEmpty());
    dentro(m_pSorteo->Rodillo(), "the reel");
    dentro(m_pSorteo->PanelPareja(), "the pair's panel");
    for (int i = 0; i < 8; ++i)
        dentro(m_pSorteo->Panel(i), ("pair " + std::to_string(i)).c_str());
    ASSERT_EQ(CrearGrupos(Equipos(16)), 1);
    dentro(m_pSorteo->RodilloGrupos(), "the groups' reel");
    for (int b = 0; b < 4; ++b) {
        // The group box, its title row among it, within the picture's box.
        const CRectangulo rc = m_pSorteo->Caja(b).GetRect();
        EXPECT_TRUE(enCaja(rc.left + 8, rc.top + 3)) << "box " << b;
        EXPECT_TRUE(enCaja(rc.left + 8, rc.bottom - 6)) << "box " << b;
    }
}

TEST_F(PantallaSorteoPrueba, ElMundoDeEjemploTraeLasImagenesDelSorteo)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    for (int i = 0; i < NumRutasSorteoMundo(); ++i) {
        CGFXSurface s;
        EXPECT_TRUE(s.Create(RutaSorteoMundo(i), 0, -1, 32)) << RutaSorteoMundo(i);
    }
    CGFXSurface s;
    EXPECT_TRUE(s.Create(m_Comp.GetImagenSorteo(0), 0, -1, 32));
    // The count is of the pictures this program wrote: the pictures above may come from the run's
    // prepared copy, so the writer is run here (into the test's folder) whatever ran before.
    ASSERT_TRUE(EscribirGraficosSorteoMundo());
    EXPECT_GT(NumGraficosSorteoMundo(), NumRutasSorteoMundo());
}

}  // namespace
