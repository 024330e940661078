// The league progress chart (968): the table position of up to four clubs after each played matchday of
// a league part, one line per club over the chart picture of the part's size.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "screens/competitions/info/pantallaprogreso.h"
#include "screens/mapamensajes.h"

class CGFXFontInfo;

class CPantallaProgresoLiga : public CPantallaProgreso {
public:
    static constexpr int kIdPantalla = 968;

    // The chart picture and its place by the part's number of teams.
    struct CGeometria {
        const char* imagen;
        int x, y;    // where the picture stands on the screen
        int alto, ancho, y0, x0;
    };
    static const CGeometria& GeometriaPorEquipos(int equipos);
    // A team's position in a matchday's order: its index, or the order's length when it is missing.
    static int Posicion(const std::vector<uint16_t>& orden, uint16_t equipo);

    // Builds the screen for the team and the handed-on value (competition << 16 | part, or 0). Non-zero
    // on success; 0 when no league holds the team.
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;
    void PonerSerie(int serie, uint16_t equipo) override;
    void PaintWindow(CGFXDrawContext& dc) override;

    // The points of a series' line in screen pixels, in matchday order.
    std::vector<CPunto> PuntosSerie(int serie) const;
    // A figure of the chart's scales: a place beside its row or a matchday above its column.
    struct CRotuloEscala {
        CRectangulo rc;
        std::string texto;
        uint32_t alineacion;
    };
    static constexpr const char* kFuenteEscala = "helncb10";
    // The scales' figures in `fuente`: the places 1 to n down the left margin, the matchdays along
    // the top one (as many as their columns leave room for).
    std::vector<CRotuloEscala> RotulosEscala(const CGFXFontInfo& fuente) const;
    // Every how many matchdays a figure `ancho` wide stands when each has `sitio` pixels: 1, 2, 5 or 10.
    static int PasoRotulos(int sitio, int ancho);
    uint16_t EquipoSerie(int serie) const override { return m_aSeries[serie].equipo; }
    const std::vector<int>& Posiciones(int serie) const { return m_aSeries[serie].posiciones; }
    const CGeometria& Geometria() const { return *m_pGeometria; }

    GFXW_MAPA_MENSAJES();

private:
    struct CSerie {
        uint16_t equipo = 0;
        std::vector<int> posiciones;
    };
    int m_nJornadas = 0;  // m
    int m_nEquipos = 0;   // n
    const CGeometria* m_pGeometria = nullptr;
    std::vector<std::vector<uint16_t>> m_aOrdenes;  // the table order after each played matchday
    CSerie m_aSeries[kSeries];
};

