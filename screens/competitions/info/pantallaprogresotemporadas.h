// The seasons progress chart (969): the final place of up to four clubs in each past season, every
// division of the country stacked on one scale (top division first), ten seasons at a time with arrows
// to older ones.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/botones.h"
#include "screens/competitions/info/pantallaprogreso.h"
#include "screens/mapamensajes.h"

class CPantallaProgresoTemporadas : public CPantallaProgreso {
public:
    static constexpr int kIdPantalla = 969;
    static constexpr int kVisibles = 10;  // seasons shown at once
    static constexpr int kXGrafico = 75;
    static constexpr int kAnchoGrafico = 331;
    static constexpr uint32_t kIdAnterior = 50;
    static constexpr uint32_t kIdSiguiente = 51;

    // The pyramid picture of a country and where its scale stands.
    struct CGeometria {
        const char* imagen;
        int y;        // the picture stands at (30, y) of the background (below the top bar)
        int alto;     // H
        int y0;       // the scale's top
        int yRotulo;  // the league captions' top, in the background
    };
    static const CGeometria& GeometriaPorPais(int pais);

    // A text laid in a box of the chart.
    struct CRotulo {
        CRectangulo rc;
        std::string texto;
        int flags = 0;
    };
    // A line of a series, from one season's place to the next (a point when both ends are one).
    struct CTrazo {
        CPunto desde, hasta;
    };

    ~CPantallaProgresoTemporadas() override;
    // Builds the screen for the team and the handed-on value (competition << 16 | part, or 0). Non-zero
    // on success; 0 when no league holds the team.
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;
    // Fills a series with a team's past seasons (0: none) and rebuilds its badge, drop-down and caption.
    void PonerSerie(int serie, uint16_t equipo) override;
    // The chart's click sound, then the series' change.
    void OnEquipo(CRORIridow* control);
    void OnAnterior(CRORIridow* control);
    void OnSiguiente(CRORIridow* control);
    void PaintWindow(CGFXDrawContext& dc) override;

    // What the paint draws, in screen pixels.
    std::vector<CTrazo> Trazos(int serie) const;
    std::vector<CRotulo> RotulosPuestos(int serie) const;  // the places within their division
    std::vector<CRotulo> RotulosTemporadas() const;        // "yy-yy" under the columns and the centuries
    // The one face of the season captions: the largest of the information rows' faces in which
    // each caption fits its column, so that a column a pixel wider does not take a larger one.
    static const char* FuenteTemporadas(const std::vector<CRotulo>& rotulos);
    std::vector<CRotulo> RotulosLigas() const;             // the divisions beside the scale (upright)

    uint16_t EquipoSerie(int serie) const override { return m_aSeries[serie].equipo; }
    // Per season of the series: its place on the whole scale (-1 outside the country's leagues) and the
    // index of its league (the number of leagues when outside).
    const std::vector<int>& Valores(int serie) const { return m_aSeries[serie].valores; }
    const std::vector<int>& Ligas(int serie) const { return m_aSeries[serie].ligas; }
    const std::vector<int32_t>& LigasPais() const { return m_aLigas; }
    const std::vector<int>& TamanosNivel() const { return m_aTamanos; }
    int Total() const { return m_nTotal; }
    int Niveles() const { return m_nNiveles; }
    int Primera() const { return m_nPrimera; }
    const CGeometria& Geometria() const { return *m_pGeometria; }
    CGFXButtonControl& FlechaAnterior() { return m_Anterior; }
    CGFXButtonControl& FlechaSiguiente() { return m_Siguiente; }

    GFXW_MAPA_MENSAJES();

private:
    struct CSerie {
        uint16_t equipo = 0;
        std::vector<int> valores;
        std::vector<int> ligas;
    };
    // Online, a club's past seasons come from the server first; unanswered, nothing changes.
    bool PuedeCambiarSerie(uint16_t equipo) override;
    int NumTemporadas() const { return static_cast<int>(m_aSeries[0].valores.size()); }
    void ActualizarFlechas(bool izquierda, bool derecha);
    // The y of a place on the scale, and the place within its division of a season of a series.
    int YValor(int valor) const;
    int PuestoEnNivel(const CSerie& s, size_t temporada) const;

    std::vector<int32_t> m_aLigas;   // the country's leagues, top division first
    std::vector<int> m_aTamanos;     // per league: its division's size, 0 when it shares the one above
    std::vector<int> m_aInicioNivel; // per league: the league that starts its division
    std::vector<int> m_aNivel;       // per league: its division's index (0 top)
    int m_nTotal = 0;
    int m_nNiveles = 0;
    int m_nPrimera = -1;
    const CGeometria* m_pGeometria = nullptr;
    CSerie m_aSeries[kSeries];
    CBotonImagen m_Anterior, m_Siguiente;
    CGFXSurface m_BotonOff, m_BotonOn, m_BotonAlfa;
    CGFXSurface m_IzqOn, m_IzqOff, m_IzqOnAlfa, m_IzqOffAlfa, m_DerOn, m_DerOff, m_DerOnAlfa, m_DerOffAlfa;
};

