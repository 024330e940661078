// Tests of the multi-column list control (column tests, sort, rows handed to row windows, first-letter
// jump), the column sets of the eighteen kinds, the list-screen base and the tab strip.
#include "app_entorno.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "app/dialogolistas.h"
#include "app/graficosglobales.h"
#include "app/listamulticolumna.h"
#include "core/contexto.h"
#include "core/jugador.h"
#include "core/partido.h"
#include "comun/graficos_pantallas.h"
#include "comun/idioma_restaurado.h"
#include "comun/pintado_comprobado.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "texts/tablas.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klb8dlgordenacion.h"

namespace {

// A list screen that counts its view updates.
class CPantallaListas : public CKlbGFXDialogListas {
public:
    int Init(CRORIridow* padre, CEquipo* equipo, int) override { return CrearDialogo(padre, 927, equipo); }
    void ActualizarVista() override { ++m_nVistas; }
    int m_nVistas = 0;
};

// A list screen built with its help page and title, as the transfer screens are.
class CPantallaListasConTitulo : public CKlbGFXDialogListas {
public:
    int Init(CRORIridow* padre, CEquipo* equipo, int) override
    {
        return CrearDialogoConTitulo(padre, 927, equipo, "ayuda\\prueba.htm", "LISTA");
    }
};

struct CDatosJugador {
    const char* nombre;
    uint8_t dorsal;
    uint8_t velocidad;  // a signed skill byte
    uint8_t demarcacion;
    float sueldo;
    uint8_t energia;
    uint8_t semanasLesion;
};

class Listas : public PruebaApp {
protected:
    void SetUp() override
    {
        PruebaApp::SetUp();
        ASSERT_TRUE(GraficosPantallasPrueba());
        Ventana().Arrancar();
        m_pPantalla = std::make_unique<CPantallaListas>();
        ASSERT_NE(m_pPantalla->Init(&Ventana(), nullptr, 0), 0);
    }
    void TearDown() override
    {
        for (auto& v : m_aVentanas)
            v->Close();
        m_pPantalla.reset();
        m_aVentanas.clear();
        m_aJugadores.clear();
        CContextoJuego::m_pPartidoActual = nullptr;
        Ventana().Finalizar();
        PruebaApp::TearDown();
    }

    CJugador* Jugador(const CDatosJugador& d)
    {
        auto j = std::make_unique<CJugador>();
        j->AsignarNombres(d.nombre, d.nombre);
        j->m_nId = static_cast<uint32_t>(m_aJugadores.size() + 100);
        j->m_nDorsal = d.dorsal;
        j->m_nVelocidad = d.velocidad;
        j->m_nDemarcacion = d.demarcacion;
        j->m_Contrato.m_fSueldo = d.sueldo;
        j->m_nForma2 = d.energia;
        j->m_Lesion.m_nSemanas = d.semanasLesion;
        j->m_Lesion.m_nTotal = d.semanasLesion;
        m_aJugadores.push_back(std::move(j));
        return m_aJugadores.back().get();
    }
    // Row windows of the screen, handed to list i.
    void Ventanas(int n, int lista = 0)
    {
        for (int k = 0; k < n; ++k) {
            auto v = std::make_unique<CVentanaFila>();
            v->Create(m_pPantalla.get(), CRectangulo(20, 100 + 20 * k, 400, 118 + 20 * k), "", 0, 4500 + k);
            m_pPantalla->AnadirColumna(v.get(), lista);
            m_aVentanas.push_back(std::move(v));
        }
    }
    // The names of the rows of list 0 in order.
    std::vector<std::string> Orden(int lista = 0)
    {
        std::vector<std::string> r;
        CListaMultiColumna* l = m_pPantalla->GetLista(lista);
        for (int i = 0; i < l->NumFilas(); ++i)
            r.push_back(static_cast<const CJugador*>(l->GetRegistro(i))->GetNombre());
        return r;
    }
    const CJugador* EnVentana(int k) { return m_aVentanas[static_cast<size_t>(k)]->GetDataPtr<const CJugador>(); }

    std::unique_ptr<CPantallaListas> m_pPantalla;
    std::vector<std::unique_ptr<CVentanaFila>> m_aVentanas;
    std::vector<std::unique_ptr<CJugador>> m_aJugadores;
};

const CDatosJugador kPlantilla[] = {
    {"Diaz", 9, 70, 3, 5e6f, 99, 0},
    {"Alba", 1, 50, 0, 9e6f, 80, 0},
    {"Cano", 5, static_cast<uint8_t>(-5), 2, 1e6f, 70, 2},  // injured
    {"Bravo", 3, 90, 1, 3e6f, 60, 0},
};

using Nombres = std::vector<std::string>;

TEST_F(Listas, OrdenaPorCadaTipoDeColumnaYSentido)
{
    m_pPantalla->AnadirLista(20, 80, 0, 3, 1);
    for (const CDatosJugador& d : kPlantilla)
        m_pPantalla->AnadirFila(Jugador(d), 0);
    CListaMultiColumna* l = m_pPantalla->GetLista(0);
    const struct {
        int columna;
        uint8_t invertido;
        Nombres esperado;
    } casos[] = {
        // shirt number: ascending, then from the highest
        {0, 0, {"Alba", "Bravo", "Cano", "Diaz"}},
        {0, 1, {"Diaz", "Cano", "Bravo", "Alba"}},
        // name: a greater-than, so the flag 1 gives A to Z
        {1, 1, {"Alba", "Bravo", "Cano", "Diaz"}},
        {1, 0, {"Diaz", "Cano", "Bravo", "Alba"}},
        // speed compares as a signed byte: -5 is the lowest
        {2, 0, {"Cano", "Alba", "Diaz", "Bravo"}},
        {2, 1, {"Bravo", "Diaz", "Alba", "Cano"}},
        // demarcation: goalkeeper forward with the flag 1
        {8, 1, {"Alba", "Bravo", "Cano", "Diaz"}},
        // yearly wage (float)
        {10, 1, {"Alba", "Diaz", "Bravo", "Cano"}},
        // energy: players with a state (the injured) first, then by energy
        {14, 0, {"Cano", "Bravo", "Alba", "Diaz"}},
        {14, 1, {"Diaz", "Alba", "Bravo", "Cano"}},
    };
    for (const auto& c : casos) {
        l->PonerColumnaOrden(c.columna);
        l->PonerInvertido(c.invertido);
        l->Refrescar(true);
        EXPECT_EQ(Orden(), c.esperado) << "column " << c.columna << " inverted " << int(c.invertido);
    }
}

TEST_F(Listas, FilasIgualesSiguenLosPasosDeLaBusqueda)
{
    // Shirt numbers 2, 1, 1 inserted in that order, ascending: the second 1
    // meets the first in the halving search and goes in front of it.
    m_pPantalla->AnadirLista(20, 80, 0, 3, 1);
    for (const CDatosJugador& d : {CDatosJugador{"X", 2, 0, 0, 0, 0, 0}, CDatosJugador{"Y", 1, 0, 0, 0, 0, 0},
                                   CDatosJugador{"Z", 1, 0, 0, 0, 0, 0}})
        m_pPantalla->AnadirFila(Jugador(d), 0);
    m_pPantalla->RefrescarLista(0);
    EXPECT_EQ(Orden(), (Nombres{"Z", "Y", "X"}));
}

TEST_F(Listas, EstadisticasDelPartidoYProporciones)
{
    m_pPantalla->AnadirLista(20, 80, 4, 0, 1);
    CListaMultiColumna* l = m_pPantalla->GetLista(0);
    EXPECT_EQ(l->GetColumnaOrden(), 22);
    EXPECT_EQ(l->GetInvertido(), 1);
    CJugador* sin = Jugador({"SinEntrada", 1, 0, 0, 0, 0, 0});
    CJugador* a = Jugador({"TresDeCuatro", 2, 0, 0, 0, 0, 0});
    CJugador* b = Jugador({"SeisDeOcho", 3, 0, 0, 0, 0, 0});
    CJugador* c = Jugador({"SinMinutos", 4, 0, 0, 0, 0, 0});
    CPartido partido;
    auto entrada = [&](CJugador* j, uint32_t minutos, uint32_t posesion, uint32_t pasesBien, uint32_t pasesMal) {
        CEstadisticasPartidoJugador e;
        e.m_nIdJugador = static_cast<uint16_t>(j->m_nId);
        e.m_Estadisticas.m_anContador[0] = 1;
        e.m_Estadisticas.m_anContador[1] = minutos;
        e.m_Estadisticas.m_anContador[2] = posesion;
        e.m_Estadisticas.m_anContador[7] = pasesBien;
        e.m_Estadisticas.m_anContador[8] = pasesMal;
        partido.m_aEstadisticasLocal.Anadir(e);
    };
    entrada(a, 90, 5, 3, 1);
    entrada(b, 45, 9, 6, 2);
    entrada(c, 0, 30, 0, 0);
    CContextoJuego::m_pPartidoActual = &partido;
    for (CJugador* j : {a, sin, b, c})
        m_pPantalla->AnadirFila(j, 0);
    const struct {
        int columna;
        uint8_t invertido;
        Nombres esperado;
    } casos[] = {
        // minutes ascending: the player without an entry is the smallest
        {22, 0, {"SinEntrada", "SinMinutos", "SeisDeOcho", "TresDeCuatro"}},
        // passes 3 of 4 and 6 of 8: equal ratios, the larger total is larger
        {27, 0, {"SinEntrada", "SinMinutos", "TresDeCuatro", "SeisDeOcho"}},
        // possession: no minutes comes before any minutes, whatever the counter
        {23, 0, {"SinEntrada", "SinMinutos", "TresDeCuatro", "SeisDeOcho"}},
    };
    for (const auto& cs : casos) {
        l->PonerColumnaOrden(cs.columna);
        l->PonerInvertido(cs.invertido);
        l->Refrescar(true);
        EXPECT_EQ(Orden(), cs.esperado) << cs.columna;
    }
}

TEST_F(Listas, LesionadosEmpiezanPorNombreDeAaZ)
{
    m_pPantalla->AnadirLista(20, 80, 5, 0, 1);
    for (const CDatosJugador& d : kPlantilla)
        m_pPantalla->AnadirFila(Jugador(d), 0);
    m_pPantalla->RefrescarLista(0);
    EXPECT_EQ(Orden(), (Nombres{"Alba", "Bravo", "Cano", "Diaz"}));
    // Weeks left: only Cano is injured; with the flag 1 the injured come first.
    CListaMultiColumna* l = m_pPantalla->GetLista(0);
    l->PonerColumnaOrden(41);
    l->PonerInvertido(1);
    l->Refrescar(true);
    EXPECT_EQ(Orden().front(), "Cano");
}

TEST_F(Listas, ContratoDeLasVentanasDeFila)
{
    m_pPantalla->AnadirLista(20, 80, 0, 3, 1);
    Ventanas(3);
    CRORIridow asociada[3];
    for (CRORIridow& a : asociada) {
        a.Create(m_pPantalla.get(), CRectangulo(0, 0, 5, 5), "", 0, 0);
        m_pPantalla->AnadirVentanaColumna(&a, 0);
    }
    for (const CDatosJugador& d : kPlantilla)
        m_pPantalla->AnadirFila(Jugador(d), 0);
    m_pPantalla->AnadirFila(nullptr, 0);  // ignored
    EXPECT_EQ(m_pPantalla->NumFilas(0), 4);
    const int vistas = m_pPantalla->m_nVistas;
    m_pPantalla->RefrescarLista(0);  // by shirt number: Alba, Bravo, Cano, Diaz
    EXPECT_EQ(m_pPantalla->m_nVistas, vistas + 1);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(m_aVentanas[static_cast<size_t>(k)]->m_nTipoLista, 0);
    EXPECT_STREQ(EnVentana(0)->GetNombre(), "Alba");
    EXPECT_STREQ(EnVentana(2)->GetNombre(), "Cano");
    EXPECT_TRUE(m_aVentanas[2]->IsEnabled());
    char estado[256];
    EXPECT_STREQ(m_aVentanas[2]->GetToolTipText(), EnVentana(2)->TextoEstado(estado)) << "an injured player's state";
    EXPECT_STREQ(m_aVentanas[0]->GetToolTipText(), "");
    EXPECT_EQ(asociada[1].GetDataPtr<const CJugador>(), EnVentana(1));

    // Select Bravo, then re-sort from the highest number: the check follows him.
    m_aVentanas[1]->SetCheck(1);
    const CJugador* bravo = EnVentana(1);
    CListaMultiColumna* l = m_pPantalla->GetLista(0);
    l->PonerInvertido(1);
    m_pPantalla->RefrescarLista(0);  // Diaz, Cano, Bravo, Alba
    EXPECT_EQ(EnVentana(2), bravo);
    EXPECT_TRUE(m_aVentanas[2]->GetCheck());
    EXPECT_FALSE(m_aVentanas[1]->GetCheck());

    // Scrolled to the last row: the first window shows it, the others are empty and disabled.
    m_pPantalla->SeleccionarFila(3, 0, false);
    EXPECT_STREQ(EnVentana(0)->GetNombre(), "Alba");
    for (int k : {1, 2}) {
        EXPECT_EQ(EnVentana(k), nullptr);
        EXPECT_FALSE(m_aVentanas[static_cast<size_t>(k)]->IsEnabled());
        EXPECT_FALSE(m_aVentanas[static_cast<size_t>(k)]->GetCheck()) << "the selected player scrolled out of view";
    }
    EXPECT_FALSE(asociada[1].IsEnabled());

    // Rows beyond the count are refused; the count itself empties every window.
    const int antes = m_pPantalla->m_nVistas;
    m_pPantalla->SeleccionarFila(-1, 0, false);
    m_pPantalla->SeleccionarFila(5, 0, false);
    EXPECT_EQ(m_pPantalla->m_nVistas, antes);
    EXPECT_EQ(l->GetPrimeraFila(), 3);
    m_pPantalla->SeleccionarFila(4, 0, false);
    EXPECT_EQ(EnVentana(0), nullptr);

    // Removing a record and emptying the list.
    m_pPantalla->QuitarFila(0, bravo);
    EXPECT_EQ(m_pPantalla->NumFilas(0), 3);
    m_pPantalla->VaciarLista(0);
    EXPECT_EQ(m_pPantalla->NumFilas(0), 0);
    m_pPantalla->SeleccionarFila(0, 0, true);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(EnVentana(k), nullptr);
        EXPECT_FALSE(m_aVentanas[static_cast<size_t>(k)]->IsEnabled());
    }
    EXPECT_EQ(m_pPantalla->BuscarInicial('A', 0), 0);
}

TEST_F(Listas, SaltoPorInicial)
{
    m_pPantalla->AnadirLista(20, 80, 0, 3, 1);
    Ventanas(12);
    // 25 names before M and 5 from M on.
    static char nombres[30][8];
    for (int i = 0; i < 30; ++i) {
        std::snprintf(nombres[i], sizeof nombres[i], "%c%02d", i < 25 ? 'A' + i % 12 : 'M' + i % 3, i);
        m_pPantalla->AnadirFila(Jugador({nombres[i], static_cast<uint8_t>(i), 0, 0, 0, 0, 0}), 0);
    }
    CListaMultiColumna* l = m_pPantalla->GetLista(0);
    EXPECT_EQ(m_pPantalla->BuscarInicial('M', 0), 0) << "sorted by shirt number: no jump";
    l->PonerColumnaOrden(1);
    l->PonerInvertido(1);
    m_pPantalla->RefrescarLista(0);
    ASSERT_EQ(Orden()[25].front(), 'M');
    // Row 25 would leave 5 rows under 12 windows: lowered to 30 - 12.
    EXPECT_EQ(m_pPantalla->BuscarInicial('M', 0), 18);
    // A00, A12, A24, B01, B13, then C02.
    EXPECT_EQ(m_pPantalla->BuscarInicial('C', 0), 5);
    EXPECT_EQ(m_pPantalla->BuscarInicial('Z', 0), 0) << "no name at or after Z";
}

// ---- column sets -----------------------------------------------------------------------------------

TEST_F(Listas, CadaTipoConstruyeSusCabeceras)
{
    const struct {
        int tipo, variante;
        int cabeceras;      // headers created
        int ancho;          // strip width
        uint32_t primerId;  // 0 for fixed headers
        int primerTipo;     // column type of the first header (-1 fixed)
        int columnaOrden;   // after PonerTipo
        uint8_t invertido;
    } casos[] = {
        {0, 0, 16, 593, 4001, 0, 0, 0},  {0, 1, 14, 474, 4001, 0, 0, 0}, {0, 2, 11, 387, 4002, 1, 1, 0},
        {0, 3, 12, 378, 4001, 0, 0, 0},  {1, 0, 16, 593, 4001, 0, 0, 0}, {1, 2, 11, 387, 4002, 1, 1, 0},
        {2, 0, 15, 593, 4001, 0, 0, 0},  {2, 1, 13, 474, 4001, 0, 0, 0}, {2, 2, 10, 387, 4002, 1, 1, 0},
        {2, 3, 11, 378, 4001, 0, 0, 0},  {3, 0, 15, 603, 4001, 0, 0, 0}, {4, 0, 15, 603, 4001, 0, 22, 1},
        {5, 0, 10, 581, 4038, 39, 1, 1}, {6, 0, 5, 229, 4001, 0, 0, 0},  {7, 0, 9, 403, 4001, 0, 0, 0},
        {8, 0, 4, 210, 4001, 0, 0, 0},   {9, 0, 9, 579, 4002, 0, 3, 0},  {10, 0, 5, 376, 4002, 1, 1, 1},
        {11, 0, 3, 158, 4002, 1, 1, 1},  {12, 0, 8, 460, 4001, 0, 1, 1}, {13, 0, 5, 282, 4002, 1, 1, 1},
        {14, 0, 4, 210, 4001, 0, 1, 1},  {15, 0, 12, 378, 0, -1, 0, 0},  {16, 0, 12, 378, 0, -1, 0, 0},
        {17, 0, 11, 378, 0, -1, 0, 0},
    };
    for (const auto& c : casos) {
        CListaMultiColumna l;
        ASSERT_NE(l.Crear(m_pPantalla.get(), 30, 60, c.tipo, c.variante, 1), 0);
        const std::string caso = "kind " + std::to_string(c.tipo) + " variant " + std::to_string(c.variante);
        EXPECT_EQ(l.NumCabecerasAbiertas(), c.cabeceras) << caso;
        EXPECT_EQ(l.GetRect(), CRectangulo(30, 60, 30 + c.ancho, 77)) << caso;
        EXPECT_EQ(l.GetColumnaOrden(), c.columnaOrden) << caso;
        EXPECT_EQ(l.GetInvertido(), c.invertido) << caso;
        if (c.primerTipo >= 0) {
            EXPECT_EQ(l.Cabecera(0).GetId(), c.primerId) << caso;
            EXPECT_EQ(static_cast<int>(l.Cabecera(0).GetData()), c.primerTipo) << caso;
            EXPECT_EQ(l.Cabecera(0).GetRect().left, 0) << caso;
            EXPECT_STREQ(l.Cabecera(0).GetFont()->GetName(), "helneb9") << caso;
            EXPECT_NE(l.Cabecera(0).GetImage(2), nullptr) << caso;
            // Every header id lies in the range the screen routes to its sort handler.
            for (int k = 0; k < c.cabeceras; ++k) {
                EXPECT_GE(l.Cabecera(k).GetId(), 4001u) << caso;
                EXPECT_LE(l.Cabecera(k).GetId(), 4049u) << caso;
            }
            const bool anchosDeImagen = c.tipo == 7 || c.tipo == 8 || c.tipo == 12 || c.tipo == 14;
            if (!anchosDeImagen) {
                EXPECT_EQ(l.Cabecera(c.cabeceras - 1).GetRect().right, c.ancho) << caso << ": the last column ends the strip";
            }
        } else {
            EXPECT_FALSE(l.Cabecera(0).IsCreated()) << caso;
            EXPECT_TRUE(l.CabeceraFija(0).IsCreated()) << caso;
            EXPECT_EQ(l.CabeceraFija(0).GetId(), 0u) << caso;
            EXPECT_NE(l.GetImage(0), nullptr) << caso << ": the strip's background";
        }
    }
}

TEST_F(Listas, DetallesDeLasColumnas)
{
    CListaMultiColumna l;
    ASSERT_NE(l.Crear(m_pPantalla.get(), 0, 0, 0, 2, 1), 0);
    // Variant 2: no number or energy column; the name starts at 0, 115 wide.
    EXPECT_EQ(l.Cabecera(0).GetRect(), CRectangulo(0, 0, 115, 17));
    EXPECT_EQ(l.Cabecera(1).GetRect().left, 115) << "the middle block starts after the name";
    EXPECT_EQ(l.Cabecera(7).GetRect().left, 235) << "and is 120 pixels wide";

    // Kind 3: the minutes header sorts by column type 22; the card headers have no caption.
    l.PonerTipo(3, false);
    EXPECT_EQ(static_cast<int>(l.Cabecera(3).GetData()), 22);
    EXPECT_EQ(l.Cabecera(3).GetId(), 4026u);
    EXPECT_STREQ(l.Cabecera(11).GetText(), "");
    EXPECT_EQ(l.Cabecera(14).GetStyle(), 0x60800u);
    EXPECT_EQ(l.Cabecera(0).GetStyle(), 0x70800u);

    // Kind 15: fixed headers over the clickable ones' columns, the name's caption kept on the strip's
    // 120-pixel block.
    l.PonerTipo(15, false);
    EXPECT_EQ(l.CabeceraFija(1).GetRect(), CRectangulo(50, 0, 120, 17));
    EXPECT_EQ(l.CabeceraFija(2).GetRect(), CRectangulo(145, 0, 166, 17));
    EXPECT_EQ(l.CabeceraFija(11).GetRect(), CRectangulo(343, 0, 376, 17));
    EXPECT_FALSE(l.CabeceraFija(12).IsCreated());

    // Kind 7: widths from the pictures, laid side by side.
    l.PonerTipo(7, false);
    EXPECT_EQ(l.Cabecera(1).GetRect().left, g_aBarraOn[29].Width());
    EXPECT_EQ(l.Cabecera(0).GetRect().Height(), g_aBarraOn[29].Height());

    // Kind 9: the player header hands the column type 0 to the list.
    l.PonerTipo(9, false);
    EXPECT_EQ(static_cast<int>(l.Cabecera(0).GetData()), 0);

    // A variant 1 list from kind 0 (14 columns) to kind 2 (13) closes header 13.
    CListaMultiColumna v1;
    ASSERT_NE(v1.Crear(m_pPantalla.get(), 0, 0, 0, 1, 1), 0);
    EXPECT_TRUE(v1.Cabecera(13).IsCreated());
    v1.PonerTipo(2, false);
    EXPECT_FALSE(v1.Cabecera(13).IsCreated());
    EXPECT_FALSE(v1.Cabecera(14).IsCreated());
    EXPECT_EQ(v1.Cabecera(12).GetRect().right, 474);

    // A kind outside 0..17: no columns, kind 18.
    v1.PonerTipo(40, false);
    EXPECT_EQ(v1.GetTipo(), 18);
    EXPECT_EQ(v1.NumCabecerasAbiertas(), 0);
}

// The fixed headers' strip is drawn over a block of its picture under the first columns: in every
// language and on every tab, a caption over the block ends at the block's edge and fits its box in the
// face it was given (the name's caption, centred on its whole column, ran past the block's edge:
// GIOCATORE, JUGADOR half on it, half off).
TEST_F(Listas, LasCabecerasFijasQuedanSobreElBloqueDeLaTira)
{
    CIdiomaRestaurado idioma(true);
    for (int32_t lengua = 1; lengua <= 7; ++lengua) {
        textos::principal::AplicarIdiomaJuego(lengua);
        for (int tipo : {15, 16, 17}) {
            SCOPED_TRACE(testing::Message() << "language " << lengua << ", kind " << tipo);
            CListaMultiColumna l;
            ASSERT_NE(l.Crear(m_pPantalla.get(), 30, 60, tipo, 0, 1), 0);
            const CGFXSurface* fondo = l.GetImage(0);
            ASSERT_NE(fondo, nullptr);
            const int bloque = fondo->Width();
            ASSERT_GT(bloque, 50) << "the block lies under the number and part of the name";
            int sobreElBloque = 0;
            for (int k = 0; k < CListaMultiColumna::kNumCabeceras && l.CabeceraFija(k).IsCreated(); ++k) {
                const CGFXStaticControl& c = l.CabeceraFija(k);
                const CRectangulo rc = c.GetRect();
                const CGFXFontInfo* f = c.GetFont();
                ASSERT_NE(f, nullptr);
                EXPECT_LE(f->TextWidth(c.GetText()), rc.Width()) << c.GetText() << " in " << f->GetName();
                if (rc.left < bloque) {
                    ++sobreElBloque;
                    EXPECT_LE(rc.right, bloque) << c.GetText() << " runs past the block";
                }
            }
            EXPECT_EQ(sobreElBloque, 2) << "the number and the name stand on the block";
        }
    }
}

// ---- list screen and tabs --------------------------------------------------------------------------

TEST_F(Listas, ClicEnCabeceraOrdenaEInvierte)
{
    m_pPantalla->AnadirLista(20, 80, 0, 3, 1);
    for (const CDatosJugador& d : kPlantilla)
        m_pPantalla->AnadirFila(Jugador(d), 0);
    m_pPantalla->RefrescarLista(0);
    CListaMultiColumna* l = m_pPantalla->GetLista(0);
    const int vistas = m_pPantalla->m_nVistas;
    GFXPostClick(&l->Cabecera(1));  // the name header
    GFXProcesarMensajes();
    EXPECT_EQ(m_pPantalla->OrdenLista(0), 1);
    EXPECT_EQ(l->GetInvertido(), 1);
    EXPECT_EQ(Orden(), (Nombres{"Alba", "Bravo", "Cano", "Diaz"}));
    EXPECT_EQ(m_pPantalla->m_nVistas, vistas + 1);
    GFXPostClick(&l->Cabecera(1));
    GFXProcesarMensajes();
    EXPECT_EQ(l->GetInvertido(), 0);
    EXPECT_EQ(Orden(), (Nombres{"Diaz", "Cano", "Bravo", "Alba"}));
    // A numeric column shows the highest first at its first click.
    GFXPostClick(&l->Cabecera(3));  // speed
    GFXProcesarMensajes();
    EXPECT_EQ(m_pPantalla->OrdenLista(0), 2);
    EXPECT_EQ(Orden().front(), "Bravo");
}

TEST_F(Listas, PestanasCambianLasListas)
{
    m_pPantalla->AnadirPestanas(400, 60);
    m_pPantalla->AnadirLista(20, 80, 0, 3, 1);
    m_pPantalla->AnadirLista(20, 300, 15, 3, 1);
    m_pPantalla->AnadirLista(420, 300, 6, 0, 1);
    CPestanas* p = m_pPantalla->GetPestanas(0);
    ASSERT_EQ(p->Width(), 168);
    for (int i = 0; i < 3; ++i)
        m_pPantalla->AnadirListaAPestanas(i, 0);
    EXPECT_EQ(m_pPantalla->GetLista(2)->GetTipo(), 0) << "a kind 6 list attached on tab 0 becomes kind 0";
    Ventanas(2, 1);
    const struct {
        int x;
        int pestana;
        int tipoClicable, tipoFijo;
    } casos[] = {{60, 1, 1, 16}, {112, 2, 2, 17}, {55, 0, 0, 15}, {111, 1, 1, 16}, {167, 2, 2, 17}};
    for (const auto& c : casos) {
        const int vistas = m_pPantalla->m_nVistas;
        GFXPostClick(p, CPunto(c.x, 5));
        GFXProcesarMensajes();
        EXPECT_EQ(p->GetPestana(), c.pestana) << c.x;
        EXPECT_EQ(m_pPantalla->GetLista(0)->GetTipo(), c.tipoClicable) << c.x;
        EXPECT_EQ(m_pPantalla->GetLista(1)->GetTipo(), c.tipoFijo) << c.x;
        EXPECT_EQ(m_aVentanas[0]->m_nTipoLista, c.tipoFijo - 15) << c.x;
        // The two clickable lists are refreshed with notice; the fixed one is not.
        EXPECT_EQ(m_pPantalla->m_nVistas, vistas + 2) << c.x;
    }
}

// Each tab's caption stands inside its own third of the strip, whole, and as tall as a face of 10
// pixels draws it, in every language: in the strip's own 8-pixel face the accent of the Catalan
// "Específics" did not show.
TEST_F(Listas, CadaPestanaRotulaEnUnaCaraDeDiezPixeles)
{
    m_pPantalla->AnadirPestanas(400, 60);
    CPestanas* p = m_pPantalla->GetPestanas(0);
    ASSERT_NE(p, nullptr);
    const int tercio = p->Width() / 3;
    const CGFXFontInfo* diez = GFXGetFontInfo("helncr10");
    ASSERT_NE(diez, nullptr);
    CIdiomaRestaurado idioma(true);
    for (int32_t lengua = 1; lengua <= 7; ++lengua) {
        SCOPED_TRACE(testing::Message() << "language " << lengua);
        textos::principal::AplicarIdiomaJuego(lengua);
        CGFXSurface lienzo;
        ASSERT_TRUE(lienzo.Create(p->Width(), p->Height(), 32));
        const std::vector<GFXTextoDibujado> dibujados = PintarComprobandoTextos(*p, lienzo);
        const char* const rotulos[3] = {tx_klb8dlgordenacion::TX_GENERALES, tx_klb8dlgordenacion::TX_ESPECIFICOS,
                                        tx_klb8dlgordenacion::TX_TIRO};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(rotulos[i]);
            const auto t = std::find_if(dibujados.begin(), dibujados.end(),
                                        [&](const GFXTextoDibujado& d) { return d.texto == rotulos[i]; });
            ASSERT_NE(t, dibujados.end());
            ASSERT_EQ(t->lineas.size(), 1u);
            const CRectangulo& tinta = t->lineas[0];
            EXPECT_GE(tinta.left, i * tercio);
            EXPECT_LE(tinta.right, (i + 1) * tercio);
            const auto [arriba, abajo] = diez->FilasDeTinta(rotulos[i]);
            EXPECT_GE(tinta.Height(), abajo - arriba) << "ink " << tinta.top << " to " << tinta.bottom;
            // Whole words: a caption cut short to a stop ("Spécif.") said less than its word.
            EXPECT_NE(std::string(rotulos[i]).back(), '.');
        }
    }
}

// A list screen built again, by either road to its layout, starts with no list: the lists of the
// former building (closed with its window, their rows still in them) are gone, and the screen's
// first list is the one it adds anew.
TEST_F(Listas, ConstruirOtraVezEmpiezaSinLasListasDeAntes)
{
    CPantallaListasConTitulo conTitulo;
    CKlbGFXDialogListas* const pantallas[] = {m_pPantalla.get(), &conTitulo};
    for (CKlbGFXDialogListas* p : pantallas) {
        SCOPED_TRACE(p == &conTitulo ? "with its title" : "plain");
        ASSERT_NE(p->Init(&Ventana(), nullptr, 0), 0);
        p->AnadirPestanas(400, 60);
        p->AnadirLista(20, 80, 0, 3, 1);
        p->AnadirListaAPestanas(0, 0);
        p->AnadirFila(Jugador(kPlantilla[0]), 0);
        ASSERT_EQ(p->NumListas(), 1);
        ASSERT_NE(p->Init(&Ventana(), nullptr, 0), 0);
        EXPECT_EQ(p->NumListas(), 0);
        EXPECT_EQ(p->NumPestanas(), 0);
        p->AnadirLista(20, 80, 0, 3, 1);
        ASSERT_EQ(p->NumListas(), 1);
        EXPECT_TRUE(p->GetLista(0)->IsCreated());
        EXPECT_EQ(p->GetLista(0)->NumFilas(), 0) << "the former building's row";
        int listas = 0;
        for (int i = 0; i < p->GetChildCount(); ++i)
            listas += dynamic_cast<CListaMultiColumna*>(p->GetChild(i)) != nullptr;
        EXPECT_EQ(listas, 1) << "lists among the screen's windows";
    }
    conTitulo.Close();
}

}  // namespace

// The narrow heads of the statistics' and the injuries' lists (MOM, S.OFF, ROLE, ASSURANCE) stand whole
// in a bold face in every language, with a pixel clear of each side; the thin face was left for them
// where their columns were too narrow.
TEST_F(Listas, LasCabecerasEstrechasQuedanEnterasEnNegrita)
{
    CIdiomaRestaurado idioma(true);
    for (int32_t lengua = 1; lengua <= 7; ++lengua) {
        textos::principal::AplicarIdiomaJuego(lengua);
        for (int tipo : {3, 4, 5}) {
            SCOPED_TRACE(testing::Message() << "language " << lengua << ", kind " << tipo);
            CListaMultiColumna l;
            ASSERT_NE(l.Crear(m_pPantalla.get(), 30, 60, tipo, 0, 1), 0);
            int conTexto = 0;
            for (int k = 0; k < CListaMultiColumna::kNumCabeceras && l.Cabecera(k).IsCreated(); ++k) {
                const CBotonCabecera& c = l.Cabecera(k);
                if (!*c.GetText())
                    continue;
                ++conTexto;
                const CGFXFontInfo* f = c.GetFont();
                ASSERT_NE(f, nullptr);
                EXPECT_STRNE(f->GetName(), "helncr9") << c.GetText();
                EXPECT_LE(f->TextWidth(c.GetText()) + 2, c.GetRect().Width()) << c.GetText() << " in " << f->GetName();
            }
            EXPECT_GE(conTexto, 8) << "the heads with a caption were looked at";
            if (tipo == 5) {
                // The weeks' head writes the whole word as the columns are laid out, its room taken
                // from the injury's head, so that the rows' cells find it there from the start.
                const CBotonCabecera& lesion = l.Cabecera(4);
                const CBotonCabecera& semanas = l.Cabecera(5);
                EXPECT_STREQ(semanas.GetText(), tx_MIXED::TX_SEMANAS);
                EXPECT_EQ(lesion.GetRect().right, semanas.GetRect().left);
                EXPECT_EQ(semanas.GetRect().right, l.Cabecera(6).GetRect().left);
                EXPECT_EQ(semanas.GetRect().Width(),
                          CListaMultiColumna::kAnchoSemanasLesion + CListaMultiColumna::SemanasLesionDeMas());
            }
        }
    }
}

namespace {

// Every captioned head of the player lists (the three tabs in each variant, the shirt numbers', the
// transfer list's, the training's, the latest transfers', the market's, the found youths' and the fixed strips) stands whole in the heads' own face in every language, a pixel
// clear of each side, the heads side by side; the narrow ones ("ROLE", "RÔLE", "AVG", "MOY", "ENT",
// "END", "CFG") took the thin face. The rows draw under the columns that ColumnasJugador names, so the
// tabs' heads stand there.
TEST_F(Listas, LasCabecerasDeLasListasDeJugadoresQuedanEnLaCaraDeLasCabeceras)
{
    CIdiomaRestaurado idioma(true);
    struct Caso {
        int tipo, variante;
    };
    std::vector<Caso> casos;
    for (int tipo = 0; tipo <= 2; ++tipo)
        for (int variante = 0; variante <= 4; ++variante)
            casos.push_back({tipo, variante});
    for (int tipo : {6, 7, 8, 9, 10, 11, 13, 15, 16, 17})
        casos.push_back({tipo, 0});
    for (int32_t lengua = 1; lengua <= 7; ++lengua) {
        textos::principal::AplicarIdiomaJuego(lengua);
        for (const Caso& c : casos) {
            SCOPED_TRACE(testing::Message() << "language " << lengua << ", kind " << c.tipo << ", variant " << c.variante);
            CListaMultiColumna l;
            ASSERT_NE(l.Crear(m_pPantalla.get(), 30, 60, c.tipo, c.variante, 1), 0);
            const bool fijas = c.tipo >= 15;
            int derecha = 0, conTexto = 0;
            for (int k = 0; k < CListaMultiColumna::kNumCabeceras; ++k) {
                const CGFXControl& h = fijas ? static_cast<const CGFXControl&>(l.CabeceraFija(k))
                                             : static_cast<const CGFXControl&>(l.Cabecera(k));
                if (!h.IsCreated())
                    break;
                const CRectangulo rc = h.GetRect();
                EXPECT_GE(rc.left, derecha) << h.GetText() << " runs into the head before it";
                derecha = rc.right;
                if (!*h.GetText())
                    continue;
                ++conTexto;
                const CGFXFontInfo* f = h.GetFont();
                ASSERT_NE(f, nullptr);
                EXPECT_STREQ(f->GetName(), "helneb9") << h.GetText();
                EXPECT_LE(f->TextWidth(h.GetText()) + 3, rc.Width()) << h.GetText() << " in " << f->GetName();
            }
            EXPECT_GE(conTexto, 3) << "the heads were looked at";
        }
    }
    // Where the rows draw: the middle block, the average, the role and the position of each tab.
    namespace J = ColumnasJugador;
    for (int tipo = 0; tipo <= 2; ++tipo) {
        for (int variante : {0, 1, 3}) {
            SCOPED_TRACE(testing::Message() << "kind " << tipo << ", variant " << variante);
            CListaMultiColumna l;
            ASSERT_NE(l.Crear(m_pPantalla.get(), 0, 0, tipo, variante, 1), 0);
            const int n = J::kNumMedio[tipo];
            for (int k = 0; k < n; ++k) {
                EXPECT_EQ(l.Cabecera(3 + k).GetRect().left, J::XMedio(tipo, k)) << k;
                EXPECT_EQ(l.Cabecera(3 + k).GetRect().right, J::XMedio(tipo, k + 1)) << k;
            }
            EXPECT_EQ(J::XMedio(tipo, n), J::kXMedia);
            EXPECT_EQ(l.Cabecera(3 + n).GetRect().left, J::kXMedia);
            EXPECT_EQ(l.Cabecera(4 + n).GetRect().left, J::kXRol);
            EXPECT_EQ(l.Cabecera(5 + n).GetRect().left, J::kXDem);
            EXPECT_EQ(l.Cabecera(5 + n).GetRect().right, variante == 3 ? 378 : J::kFinDem);
            // The fixed strip of the same tab over the same columns.
            l.PonerTipo(15 + tipo, false);
            EXPECT_EQ(l.CabeceraFija(3 + n).GetRect().left, J::kXMedia);
            EXPECT_EQ(l.CabeceraFija(4 + n).GetRect().left, J::kXRol);
            EXPECT_EQ(l.CabeceraFija(5 + n).GetRect().left, J::kXDem);
        }
    }
}

}  // namespace
