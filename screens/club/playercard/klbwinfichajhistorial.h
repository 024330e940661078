// KLBWinFichajHistorial, the player card's history page: an own player's match statistics as a
// table of seven rows with a scroll bar and a totals row, the current season match by match or his
// career season by season, in three kinds (general, matches, goals) and filtered by competition
// (all, cups, league); the GRAPH button swaps the table for the statistics chart. The card handles
// the page's commands (1835 table or graph, 1841 to 1843 the kind, 1844 to 1846 the filter, 1847 and
// 1848 career or season). The page reads the statistics store and changes nothing.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/botones.h"
#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/dialogo.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gfx/ventana.h"
#include "screens/club/playercard/graficahistorial.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"

class CJugador;
struct CPartidoJugador;
struct CTotalesEstadistica;

namespace historial {
// Table kinds, competition filters and the two spans.
enum : int { kGeneral = 0, kPartidos = 1, kGoles = 2 };
enum : int { kTodas = 0, kCopas = 1, kLiga = 2 };
enum : int { kTemporada = 0, kCarrera = 1 };
// The band (0..6) of a goal scored in minute m: 1-15, 16-30, ... 76-90, and beyond 90.
int BandaGol(int minuto);
// The left edge of each column of a mode (career x 3 + kind) and their count.
const int* Columnas(int modo, int& num);
// The texts of a match row (season modes 0..2), numbered `numero`.
std::vector<std::string> TextosPartido(const CPartidoJugador& p, int modo, int numero);
// The texts of a season row (career modes 3..5).
std::vector<std::string> TextosTemporada(const CTotalesEstadistica& t, int modo);
// The texts of the totals row of a mode (an empty text where nothing is drawn).
std::vector<std::string> TextosTotal(const CTotalesEstadistica& t, int modo);
// The totals row's morale: the mean of the match rows' morale, or of the season rows' weighted by
// their matches played (a season of none counts once); 0 without rows.
uint8_t MoralMedia(const std::vector<const CPartidoJugador*>& partidos,
                   const std::vector<const CTotalesEstadistica*>& temporadas);
// The face a text of the page takes to fit a width: the rows' own face when it fits, else a smaller
// one (a long competition name in the 40-pixel DIV column, a long legend label of the chart).
const char* FuenteAjustada(const char* texto, int ancho);
}  // namespace historial

// One row of the table: its bar picture and the values of its entry by the mode.
class CFilaHistorial : public CGFXControl {
public:
    static constexpr int kAncho = 401, kAlto = 18;
    void PonerImagen(const CGFXSurface* img, const CGFXSurface* alfa)
    {
        m_pImg = img;
        m_pAlfa = alfa;
    }
    // A match record or a season's totals (never both), its number in the table and the mode.
    void PonerEntrada(const CPartidoJugador* partido, const CTotalesEstadistica* totales, int numero, int modo);
    void Vaciar() { PonerEntrada(nullptr, nullptr, 0, m_nModo); }
    bool TieneEntrada() const { return m_pPartido || m_pTotales; }
    const CPartidoJugador* Partido() const { return m_pPartido; }
    const CTotalesEstadistica* Totales() const { return m_pTotales; }
    // The texts the row draws now (none without an entry).
    std::vector<std::string> Textos() const;
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    const CGFXSurface* m_pImg = nullptr;
    const CGFXSurface* m_pAlfa = nullptr;
    const CPartidoJugador* m_pPartido = nullptr;
    const CTotalesEstadistica* m_pTotales = nullptr;
    int m_nNumero = 0;
    int m_nModo = 0;
};

// The column headings of a mode over the table, each with its tool tip.
class CCabeceraHistorial : public CGFXControl {
public:
    static constexpr int kAncho = 401, kAlto = 17;
    static constexpr int kMaxColumnas = 13;
    ~CCabeceraHistorial() override;
    int Crear(CRORIridow* padre, const CPunto& pt, int modo, const CGFXSurface* img, const CGFXSurface* alfa);
    void Close() override;
    void PaintWindow(CGFXDrawContext& dc) override;
    int NumColumnas() const { return m_nColumnas; }
    CGFXStaticControl& Columna(int i) { return m_aColumnas[i]; }

private:
    const CGFXSurface* m_pImg = nullptr;
    const CGFXSurface* m_pAlfa = nullptr;
    int m_nColumnas = 0;
    CGFXStaticControl m_aColumnas[kMaxColumnas];
};

// The totals row under the table: the sums of every listed entry.
class CFilaTotalHistorial : public CGFXControl {
public:
    static constexpr int kAncho = 401, kAlto = 18;
    ~CFilaTotalHistorial() override;
    int Crear(CRORIridow* padre, const CPunto& pt, int modo, const CGFXSurface* img, const CGFXSurface* alfa);
    CTotalesEstadistica& Acumulado() { return *m_pAcumulado; }
    const CTotalesEstadistica& Acumulado() const { return *m_pAcumulado; }
    // Nothing drawn but the picture while no entry was added.
    void PonerVacio(bool vacio) { m_bVacio = vacio; }
    std::vector<std::string> Textos() const;
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    const CGFXSurface* m_pImg = nullptr;
    const CGFXSurface* m_pAlfa = nullptr;
    CTotalesEstadistica* m_pAcumulado = nullptr;
    int m_nModo = 0;
    bool m_bVacio = true;
};

// The table: header, seven rows, the scroll bar and the totals row over the lists of the mode.
class CTablaHistorial : public CGFXDialog {
public:
    static constexpr int kNumFilas = 7;
    static constexpr uint32_t kIdScroll = 1550;
    static constexpr int kAncho = 444, kAlto = 186;

    ~CTablaHistorial() override;
    // Creates the table at pt for the player in the given span and filter, the general kind.
    int Crear(CRORIridow* padre, const CPunto& pt, const CJugador* jugador, int carrera, int filtro);
    void Close() override;
    // Reads the lists of the current span and filter again and shows them from the first entry.
    void Reconstruir();
    // Shows the entries from `primera` in the seven rows.
    void MostrarDesde(int primera);
    void OnScroll(CRORIridow*);
    void PaintWindow(CGFXDrawContext&) override {}

    int Carrera() const { return m_nCarrera; }
    int Filtro() const { return m_nFiltro; }
    int Tipo() const { return m_nTipo; }
    int Modo() const { return m_nCarrera * 3 + m_nTipo; }
    void PonerCarrera(int v) { m_nCarrera = static_cast<uint8_t>(v); }
    void PonerFiltro(int v) { m_nFiltro = static_cast<uint8_t>(v); }
    void PonerTipo(int v);
    int Primera() const { return m_nPrimera; }
    int NumEntradas() const;
    CFilaHistorial& Fila(int i) { return m_aFilas[i]; }
    CCabeceraHistorial& Cabecera() { return m_Cabecera; }
    CFilaTotalHistorial& Total() { return m_Total; }
    CScrollBarKlb& Scroll() { return m_Scroll; }

    // The player's entries of a span and filter, in the store's order (empty without statistics).
    static std::vector<const CPartidoJugador*> PartidosFiltrados(const CJugador& j, int filtro);
    static std::vector<const CTotalesEstadistica*> TemporadasFiltradas(const CJugador& j, int filtro);

    GFXW_MAPA_MENSAJES();

private:
    void CargarImagenes();
    void PonerImagenesFilas();

    const CJugador* m_pJugador = nullptr;
    uint8_t m_nCarrera = 0, m_nFiltro = 0, m_nTipo = 0;
    int m_nPrimera = 0;
    CFilaHistorial m_aFilas[kNumFilas];
    CCabeceraHistorial m_Cabecera;
    CFilaTotalHistorial m_Total;
    CScrollBarKlb m_Scroll;
    std::vector<const CPartidoJugador*> m_aPartidos;
    std::vector<const CTotalesEstadistica*> m_aTemporadas;
    CGFXSurface m_aArriba[3], m_aMedio[3], m_aAbajo[3], m_aTotal[3], m_aCampos[3];
    CGFXSurface m_ArribaAlfa, m_AbajoAlfa, m_TotalAlfa, m_CamposAlfa;
};

class KLBWinFichajHistorial : public CRORIridow {
public:
    static constexpr uint32_t kIdTablaGrafica = 1835;
    static constexpr uint32_t kIdTablaGlobal = 1841;   // 1842 matches, 1843 goals
    static constexpr uint32_t kIdSoloLiga = 1844;      // 1845 cups, 1846 all
    static constexpr uint32_t kIdSoloCopas = 1845;
    static constexpr uint32_t kIdTodas = 1846;
    static constexpr uint32_t kIdCarrera = 1847;
    static constexpr uint32_t kIdTemporada = 1848;

    ~KLBWinFichajHistorial() override;
    // Creates the page for the player (season, all competitions, the general table); the title goes
    // into the card's title label.
    int Crear(CRORIridow* ficha, const CRectangulo& rc, CGFXStaticControl* titulo, const CJugador* jugador);
    void Close() override;
    void PaintWindow(CGFXDrawContext&) override {}

    // The selections: each does nothing when the value is already chosen.
    void ElegirCarrera(int carrera);
    void ElegirFiltro(int filtro);
    void ElegirTipo(int tipo);
    // Swaps the table and the chart.
    void AlternarGrafica();

    bool GraficaVisible() const { return m_bGrafica; }
    CTablaHistorial& Tabla() { return m_Tabla; }
    CGraficaHistorial& Grafica() { return m_Grafica; }
    CBotonKlb& SelectorCarrera() { return m_SelCarrera; }
    CBotonKlb& SelectorFiltro() { return m_SelFiltro; }
    CBotonKlb& SelectorTipo() { return m_SelTipo; }
    CGFXButtonControl& BotonGrafica() { return m_BotonGrafica; }
    const char* TextoCarrera() const { return m_EtCarrera.GetText(); }
    const char* TextoFiltro() const { return m_EtFiltro.GetText(); }
    const char* TextoTipo() const { return m_EtTipo.IsCreated() ? m_EtTipo.GetText() : ""; }

private:
    void CargarImagenes();
    // A label on the selection strip with its drop-down beside it.
    void CrearSelector(CGFXStaticControl& etiqueta, CBotonKlb& boton, int y, const char* texto, const char* fuente);
    void CrearSelectorTipo();
    void CerrarSelectorTipo();
    void Refrescar();

    const CJugador* m_pJugador = nullptr;
    bool m_bGrafica = false;
    CTablaHistorial m_Tabla;
    CGraficaHistorial m_Grafica;
    CGFXStaticControl m_EtCarrera, m_EtFiltro, m_EtTipo;
    CBotonKlb m_SelCarrera, m_SelFiltro, m_SelTipo;
    CGFXButtonControl m_BotonGrafica;
    CGFXSurface m_Selec, m_SelecAlfa, m_Bot20Off, m_Bot20On, m_Bot20Alfa;
    CImagenesBoton m_Bot02;
};
