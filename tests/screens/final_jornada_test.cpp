// The end-of-matchday results screen (988), headless: only with every country's competitions played,
// a league's last completely played matchday, the cups' matches of the eight days before today newest
// first under their round headings, a match two clubs share listed once, the panel of a country
// without played matches, the scroll bar of a long panel and the place the small countries share.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/fecha.h"
#include "core/listacompeticiones.h"
#include "core/opciones.h"
#include "entorno_pantallas.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/competitions/info/pantallafinaljornada.h"
#include "texts/tx_pantallafinaljornada.h"
#include "tools/makeworld/graficossorteo.h"

namespace {

constexpr uint16_t kItaliaFJ = 36;
constexpr uint16_t kPortugalFJ = 47;
constexpr uint16_t kEscociaFJ = 19;

// A league of one group whose matchdays the test plays.
class CLigaFinal : public CCompeticionFalsa {
public:
    CLigaFinal(int32_t id, uint16_t pais, const char* nombre) : CCompeticionFalsa(id), m_sNombre(nombre)
    {
        m_descriptor = CDescriptorCompeticion(8, 16, pais, 1, 0, 1);
    }
    char* GetNombre(char* b, int tam) override
    {
        std::snprintf(b, static_cast<size_t>(tam), "%s", m_sNombre.c_str());
        return b;
    }
    int GetNumJornadas(int) override { return static_cast<int>(m_aJornadas.size()); }
    bool JornadaJugada(int, int j) override
    {
        for (const CPartido& p : m_aJornadas[static_cast<size_t>(j)])
            if (!p.m_bJugado)
                return false;
        return true;
    }
    void GetPartidosJornada(int, CListaPunterosPartido& l, int j) override
    {
        l.RemoveAll();
        if (j < 0 || j >= GetNumJornadas(0))
            return;
        for (CPartido& p : m_aJornadas[static_cast<size_t>(j)])
            l.Anadir(&p);
    }
    const char* GetTextoIntervalo(int32_t) override { return "Jornada"; }
    std::string m_sNombre;
    std::vector<std::vector<CPartido>> m_aJornadas;
};

// A cup whose matches the test puts on dates.
class CCopaFinal : public CCompeticionFalsa {
public:
    CCopaFinal(int32_t id, uint16_t pais) : CCompeticionFalsa(id) { m_descriptor = CDescriptorCompeticion(8, 16, pais, 0, 1, 0); }
    char* GetNombre(char* b, int tam) override
    {
        std::snprintf(b, static_cast<size_t>(tam), "%s", "Copa");
        return b;
    }
    int GetNumEquiposGrupo(int) override { return static_cast<int>(m_aEquipos.size()); }
    uint16_t GetEquipoGrupo(int, int i) override { return m_aEquipos[static_cast<size_t>(i)]; }
    bool BuscarPartido(CPartido*& p, const CNXDate& fecha, uint32_t equipo, char* texto, int tam) override
    {
        p = nullptr;
        for (auto& [dia, partido] : m_aPartidos)
            if (CNXDate(dia, 9, 2000) == fecha && (partido.m_nLocal == equipo || partido.m_nVisitante == equipo)) {
                p = &partido;
                std::snprintf(texto, static_cast<size_t>(tam), "%s", dia < 5 ? "Ida" : "Vuelta");
                return true;
            }
        return false;
    }
    std::vector<uint16_t> m_aEquipos;
    std::vector<std::pair<int, CPartido>> m_aPartidos;  // day of September 2000, match
};

class FinalJornada : public PruebaPantallas {
protected:
    void SetUp() override
    {
        PruebaPantallas::SetUp();
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_LIGAS_EXTRANJERAS, 1);
        *CContextoJuego::m_pFechaActual = CNXDate(10, 9, 2000);
    }
    void TearDown() override
    {
        delete m_pPantallaFJ;
        CContextoJuego::m_pListaCompeticiones->LiberarListas();
        GFXIniciarPruebas();
        PruebaPantallas::TearDown();
    }
    template <class T>
    T& Anadir(std::unique_ptr<T> c)
    {
        T& r = *c;
        CContextoJuego::m_pListaCompeticiones->m_aCompeticiones.Anadir(c.get());
        m_aComps.push_back(std::move(c));
        return r;
    }
    CPantallaFinalJornada* Abrir()
    {
        delete m_pPantallaFJ;
        m_pPantallaFJ = new CPantallaFinalJornada();
        if (!m_pPantallaFJ->Init(&m_Pantalla, nullptr, 0)) {
            delete m_pPantallaFJ;
            m_pPantallaFJ = nullptr;
        }
        return m_pPantallaFJ;
    }
    // The texts of a panel's entries, headings marked with '#'.
    static std::vector<std::string> Textos(const CPantallaFinalJornada::CPanel& p)
    {
        std::vector<std::string> v;
        for (const auto& e : p.entradas)
            v.push_back(e.m_bCabecera ? "#" + e.m_sTexto
                                      : std::to_string(e.m_pPartido->m_nLocal) + "-" + std::to_string(e.m_pPartido->m_nVisitante));
        return v;
    }

    std::vector<std::unique_ptr<CCompeticion>> m_aComps;
    CPantallaFinalJornada* m_pPantallaFJ = nullptr;
};

TEST_F(FinalJornada, SoloConLasCompeticionesDeTodosLosPaises)
{
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_LIGAS_EXTRANJERAS, 0);
    EXPECT_EQ(Abrir(), nullptr);
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_LIGAS_EXTRANJERAS, 1);
    EXPECT_NE(Abrir(), nullptr);
}

TEST_F(FinalJornada, LaLigaMuestraSuUltimaJornadaCompleta)
{
    struct Caso {
        int jugadas;        // matchdays completely played
        bool medias;        // the next matchday under way
        std::vector<std::string> esperado;
    };
    const Caso casos[] = {
        {5, true, {"#SERIE A - JORNADA 5", "10-20", "30-40"}},
        {5, false, {"#SERIE A - JORNADA 5", "10-20", "30-40"}},
        {0, true, {}},
        {0, false, {}},
    };
    CLigaFinal& liga = Anadir(std::make_unique<CLigaFinal>(1100, kItaliaFJ, "Serie A"));
    for (const Caso& c : casos) {
        liga.m_aJornadas.clear();
        for (int j = 0; j < 8; ++j) {
            const bool jugada = j < c.jugadas;
            liga.m_aJornadas.push_back({PartidoPrueba(10, 20, 1, 0, jugada), PartidoPrueba(30, 40, 2, 2, jugada)});
        }
        if (c.medias)
            liga.m_aJornadas[static_cast<size_t>(c.jugadas)][0].m_bJugado = 1;
        CPantallaFinalJornada* p = Abrir();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(Textos(p->Panel(0)), c.esperado) << c.jugadas << " " << c.medias;
        if (c.esperado.empty()) {
            // A country whose competitions have nothing played shows the single "no matches" row.
            ASSERT_FALSE(p->Panel(0).ventanas.empty());
            EXPECT_EQ(p->Panel(0).ventanas[0]->Entrada().m_sTexto, tx_pantallafinaljornada::TEXT_NOHAYPARTIDOS);
        }
    }
}

// The heading is in capitals, but an ordinal in a league's name keeps its mark as the language
// writes it ("3e", never "3E").
TEST_F(FinalJornada, LaCabeceraDejaLosOrdinalesComoSeEscriben)
{
    const struct {
        const char* nombre;
        const char* cabecera;
    } casos[] = {
        {"Championnat - 3e Division", "#CHAMPIONNAT - 3e DIVISION - JORNADA 1"},
        {"League - 2nd Division B", "#LEAGUE - 2nd DIVISION B - JORNADA 1"},
        {"1re Liga", "#1re LIGA - JORNADA 1"},
        {"Lliga - 3a Divisi\xF3", "#LLIGA - 3a DIVISI\xD3 - JORNADA 1"},
    };
    CLigaFinal& liga = Anadir(std::make_unique<CLigaFinal>(1100, kItaliaFJ, ""));
    liga.m_aJornadas.push_back({PartidoPrueba(10, 20, 1, 0, true)});
    for (const auto& c : casos) {
        liga.m_sNombre = c.nombre;
        CPantallaFinalJornada* p = Abrir();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(Textos(p->Panel(0)), (std::vector<std::string>{c.cabecera, "10-20"})) << c.nombre;
    }
}

TEST_F(FinalJornada, LaCopaListaLosOchoDiasAnterioresDelMasReciente)
{
    CCopaFinal& copa = Anadir(std::make_unique<CCopaFinal>(3100, kItaliaFJ));
    copa.m_aEquipos = {10, 20, 30, 40};
    // Two first legs on the 3rd and their second legs on the 8th; a match today (the 10th) and one
    // on the 1st (nine days before) fall outside the window; an unplayed one is left out.
    copa.m_aPartidos = {
        {3, PartidoPrueba(10, 20, 1, 0, true)}, {3, PartidoPrueba(30, 40, 0, 0, true)},
        {8, PartidoPrueba(20, 10, 2, 1, true)}, {8, PartidoPrueba(40, 30, 1, 1, false)},
        {10, PartidoPrueba(10, 30, 0, 0, true)}, {1, PartidoPrueba(20, 40, 3, 3, true)},
    };
    CPantallaFinalJornada* p = Abrir();
    ASSERT_NE(p, nullptr);
    // Each match is listed once, though both its clubs are in the cup.
    EXPECT_EQ(Textos(p->Panel(0)),
              (std::vector<std::string>{"#COPA - VUELTA", "20-10", "#COPA - IDA", "10-20", "30-40"}));
    EXPECT_EQ(p->Panel(0).entradas[1].m_sTexto, "Copa - Vuelta") << "a match keeps the text as it was written";
}

TEST_F(FinalJornada, SieteEntradasEnSeisFilasDesplazan)
{
    CLigaFinal& liga = Anadir(std::make_unique<CLigaFinal>(1100, kItaliaFJ, "Serie A"));
    std::vector<CPartido> jornada;
    for (int i = 0; i < 6; ++i)
        jornada.push_back(PartidoPrueba(static_cast<uint16_t>(100 + i), static_cast<uint16_t>(200 + i), 1, 1, true));
    liga.m_aJornadas = {jornada};
    CPantallaFinalJornada* p = Abrir();
    ASSERT_NE(p, nullptr);
    CPantallaFinalJornada::CPanel& panel = p->Panel(0);
    ASSERT_EQ(panel.entradas.size(), 7u);
    ASSERT_TRUE(panel.scroll.IsCreated());
    EXPECT_EQ(panel.scroll.GetRange(), 7);
    EXPECT_TRUE(panel.ventanas[0]->Entrada().m_bCabecera);
    panel.scroll.SetPos(1);
    p->Notify(GFX_EV_SCROLL_LINEA_ABAJO, &panel.scroll);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(panel.ventanas[static_cast<size_t>(i)]->Entrada().m_pPartido, panel.entradas[static_cast<size_t>(i + 1)].m_pPartido)
            << i;
    // Six entries fit: no scroll bar.
    liga.m_aJornadas[0].pop_back();
    p = Abrir();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->Panel(0).scroll.IsCreated());
}

TEST_F(FinalJornada, LosPaisesPequenosCompartenUnSitioYSinCompeticionesNoHayNada)
{
    CLigaFinal& escocia = Anadir(std::make_unique<CLigaFinal>(1200, kEscociaFJ, "Premier"));
    escocia.m_aJornadas = {{PartidoPrueba(10, 20, 1, 0, true)}};
    CLigaFinal& portugal = Anadir(std::make_unique<CLigaFinal>(1201, kPortugalFJ, "Liga"));
    portugal.m_aJornadas = {{PartidoPrueba(30, 40, 0, 1, true)}};
    CPantallaFinalJornada* p = Abrir();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetPanelCompartido(), 6) << "Portugal comes first in the table";
    EXPECT_EQ(Textos(p->Panel(6)), (std::vector<std::string>{"#LIGA - JORNADA 1", "30-40"}));
    EXPECT_TRUE(p->Panel(7).ventanas.empty()) << "Scotland has no place of its own";
    // Countries without competitions: no rows, no title.
    for (int i : {0, 1, 2, 3, 4, 5})
        EXPECT_TRUE(p->Panel(i).ventanas.empty()) << i;
}

// The background has a frame round each country panel: the title above the first row, the six rows
// from the panel's left edge (the screen's edge for the left column) and the scroll bar all lie on the
// frame's ground, and the frames of a column do not run into each other (the rows stood left of their
// frames and the frames overlapped).
TEST_F(FinalJornada, CadaPanelEstaDentroDeSuMarcoDelFondo)
{
    ASSERT_TRUE(EscribirGraficosSorteoMundo());
    CPantallaFinalJornada* p = Abrir();
    ASSERT_NE(p, nullptr);
    const CGFXSurface& fondo = p->Fondo();
    ASSERT_FALSE(fondo.IsEmpty());
    // A screen point of the background, which starts below the top bar.
    auto color = [&](int x, int y) { return CColor(fondo.GetPixel(x, y - CKlbGFXDialog::kAltoBarraArriba) & 0xFFFFFF); };
    auto parecido = [](CColor a, CColor b) {
        return std::abs(a.R() - b.R()) <= 6 && std::abs(a.G() - b.G()) <= 6 && std::abs(a.B() - b.B()) <= 6;
    };
    for (int i = 0; i < 6; ++i) {  // the six places; the small countries share the sixth
        const CPunto pos = p->Panel(i).pos;
        const CColor caja = color(pos.x + 150, pos.y - 22);
        const int izquierda = pos.x > 0 ? pos.x - 1 : 1;
        const CPunto esquinas[] = {{izquierda, pos.y - 21}, {izquierda, pos.y + 90}, {pos.x + 312, pos.y - 21},
                                   {pos.x + 312, pos.y + 90}};
        for (const CPunto& e : esquinas)
            EXPECT_TRUE(parecido(color(e.x, e.y), caja)) << "panel " << i << " at (" << pos.x << ", " << pos.y
                                                         << "): (" << e.x << ", " << e.y << ") is not its frame's ground";
    }
    // Between the first and the second row of panels (rows end at y 220, the next title starts at 238).
    for (const int x : {150, 470})
        EXPECT_FALSE(parecido(color(x, 229), color(x, 200))) << x;
}

}  // namespace
