// The league progress chart (968): the table position of up to four clubs after each played matchday of
// a league part, one line per club over the chart picture of the part's size.
#pragma once
#include <cstdint>
#include <vector>

#include "app/botones.h"
#include "screens/competitions/info/pantallaselector.h"
#include "screens/mapamensajes.h"

class CPantallaProgresoLiga : public CPantallaCompSelector {
public:
    static constexpr int kIdPantalla = 968;
    static constexpr int kSeries = 4;

    // The chart picture and its place by the part's number of teams.
    struct CGeometria {
        const char* imagen;
        int x, y;    // where the picture stands on the screen
        int alto, ancho, y0, x0;
    };
    static const CGeometria& GeometriaPorEquipos(int equipos);
    // A team's position in a matchday's order: its index, or the order's length when it is missing.
    static int Posicion(const std::vector<uint16_t>& orden, uint16_t equipo);

    ~CPantallaProgresoLiga() override;
    // Builds the screen for the team and the handed-on value (competition << 16 | part, or 0). Non-zero
    // on success; 0 when no league holds the team.
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;
    // Fills a series with a team (0: none) and rebuilds its badge, drop-down and caption.
    void PonerSerie(int serie, uint16_t equipo);
    void OnEquipo(CRORIridow* control);
    void PaintWindow(CGFXDrawContext& dc) override;

    // The points of a series' line in screen pixels, in matchday order.
    std::vector<CPunto> PuntosSerie(int serie) const;
    uint16_t EquipoSerie(int serie) const { return m_aSeries[serie].equipo; }
    const std::vector<int>& Posiciones(int serie) const { return m_aSeries[serie].posiciones; }
    CBotonKlb& Desplegable(int serie) { return m_aDesplegables[serie]; }
    CGFXStaticControl& Rotulo(int serie) { return m_aRotulos[serie]; }
    const CGeometria& Geometria() const { return *m_pGeometria; }
    int32_t GetCompeticion() const { return m_nCompeticion; }
    int GetGrupo() const { return m_nGrupo; }

    GFXW_MAPA_MENSAJES();

private:
    struct CSerie {
        uint16_t equipo = 0;
        std::vector<int> posiciones;
    };
    CCompeticion* Competicion() const;

    int32_t m_nCompeticion = 0;
    int m_nGrupo = 0;
    int m_nJornadas = 0;  // m
    int m_nEquipos = 0;   // n
    const CGeometria* m_pGeometria = nullptr;
    CGFXSurface m_Grafico;
    std::vector<std::vector<uint16_t>> m_aOrdenes;  // the table order after each played matchday
    CSerie m_aSeries[kSeries];
    CRORIridow m_aEscudos[kSeries];
    CBotonKlb m_aDesplegables[kSeries];
    CGFXStaticControl m_aRotulos[kSeries];
    CGFXSurface m_BarraOff, m_BarraOn, m_BarraAlfa;
};

// The factory's constructor of screen 968.
CKlbGFXDialog* CrearPantallaProgresoLiga();
