// CGraficaHistorial, the chart view of the player card's history page: stacked columns of matches
// played, on the bench, suspended and injured (running totals), and four line series chosen from
// seventeen statistics, for the current season match by match or for the career season by season.
// The history table's span and competition filter choose what it draws.
#pragma once
#include <cstdint>
#include <vector>

#include "app/botones.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/dialogo.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/mapamensajes.h"

class CJugador;
class CTablaHistorial;
struct CPartidoJugador;
struct CTotalesEstadistica;

class CGraficaHistorial : public CGFXDialog {
public:
    static constexpr int kAncho = 536, kAlto = 200;
    static constexpr int kNumSeries = 17;
    static constexpr int kNumHuecos = 4;
    static constexpr uint32_t kIdPrimeraSerie = 251;  // the choice of series n is 251 + n
    static constexpr int kSerieLiga = 4;               // league position: fixed, inverted scale
    static constexpr int kSerieMoral = 2;              // rating: fixed scale of 100

    ~CGraficaHistorial() override;
    // Creates the chart at (x, y) for the player; the table gives the span and the filter.
    int Crear(CRORIridow* padre, int x, int y, const CJugador* jugador, const CTablaHistorial* tabla);
    void Close() override;
    // Draws the chart again from a fresh copy of the grid.
    void Actualizar();
    void OnElegirSerie(CRORIridow* control);
    void PaintWindow(CGFXDrawContext& dc) override;

    int Serie(int hueco) const { return m_aSeries[hueco]; }
    CBotonKlb& Selector(int hueco) { return m_aSelectores[hueco]; }
    CGFXStaticControl& Leyenda(int hueco) { return m_aLeyenda[hueco]; }
    const char* NombreSerie(int hueco) const { return m_aNombres[hueco].GetText(); }
    const CGFXSurface& Superficie() const { return m_Superficie; }
    // The last drawing: the step between blocks, the columns drawn and each slot's values.
    int PasoDibujado() const { return m_nPaso; }
    int ColumnasDibujadas() const { return m_nColumnas; }
    const std::vector<int>& ValoresHueco(int hueco) const { return m_aValores[hueco]; }

    // The pixels between blocks for a count of matches (or the last season's count): 5 up to 25,
    // 2 up to 50, 1 beyond.
    static int PasoBloques(int cuenta);
    // A series' values, one per match of the season, or one per season of the career; its scale
    // (the largest value, or the fixed one) and whether the scale is upside down.
    static void SerieTemporada(int serie, const std::vector<const CPartidoJugador*>& partidos,
                               std::vector<int>& valores, int& maximo, bool& invertida);
    static void SerieCarrera(int serie, const std::vector<const CTotalesEstadistica*>& temporadas,
                             std::vector<int>& valores, int& maximo, bool& invertida);
    // The y of a value of slot k on the grid.
    static int YPunto(int valor, int maximo, bool invertida, int hueco);
    // The colour of a slot's line.
    static CColor ColorHueco(int hueco);

    GFXW_MAPA_MENSAJES();

private:
    void CalcularTemporada();
    void CalcularCarrera();
    void DibujarBarras(int columna, int jugados, int suplente, int sancionado, int lesionado, int paso);
    void DibujarSerie(int hueco, const std::vector<int>& valores, int maximo, bool invertida);
    void PonerNombres();

    const CJugador* m_pJugador = nullptr;
    const CTablaHistorial* m_pTabla = nullptr;
    int m_aSeries[kNumHuecos] = {0, 1, 8, 9};
    int m_nPaso = 0;
    int m_nColumnas = 0;
    std::vector<int> m_aValores[kNumHuecos];
    CGFXSurface m_Cuadricula, m_Leyenda, m_Superficie;
    CGFXSurface m_Bot14Off, m_Bot14On, m_Bot14Alfa;
    CBotonKlb m_aSelectores[kNumHuecos];
    CGFXStaticControl m_aLeyenda[kNumHuecos], m_aNombres[kNumHuecos];
};
