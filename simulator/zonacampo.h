// CZonaCampo: the twenty pitch zones the players reason with, laid out for a side attacking +x and
// following the match's pitch size, and which one holds a point.
#pragma once
#include <cstdint>

#include "platform/lienzo/3d/geometria.h"

class CZonaCampo {
public:
    static constexpr int kNumZonas = 20;
    static constexpr int kNinguna = 20;
    // Zones overlap by this much beyond their half sizes.
    static constexpr float kMargen = 2.0f;

    int32_t m_nZona = kNinguna;

    // Rebuilds the tables for a pitch of half length `L` and half width `W` (every kick-off set-up).
    static void Inicializar(float L, float W);
    // Builds the tables unless built.
    static void Construir(float L, float W);
    // The zone holding the point (clamped to the pitch) becomes the current one.
    CZonaCampo& Buscar(float x, float y);
    // The zones, widened by the margin, that hold the point (not clamped): bit z for zone z.
    static uint32_t ZonasQueContienen(float x, float y);
    // Both at once, as a team's zones ask them of each player: ZonasQueContienen(x, y) into
    // `zonas`, and the zone Buscar(x, y) would make current (worked out once for a point on the
    // pitch, which the clamp leaves as it is).
    static int ZonaYZonas(float x, float y, uint32_t& zonas);
    // The gap between two cuts of the zones' spans along an axis where the last search found a
    // point, and the zones that hold every value strictly inside it: a point that moves a little
    // stays in its gap most ticks, and the gap is tested before the cuts are searched. Kept with
    // the tables' build it came from (a gap of another build is searched again).
    struct STramo {
        float fDesde = 0.0f, fHasta = 0.0f;
        uint32_t nZonas = 0;
        uint32_t nConstruccion = 0;
    };
    struct STramos {
        STramo x, y;
    };
    // ZonaYZonas of a point asked again and again (a player's, each tick), with its kept gaps.
    static int ZonaYZonas(float x, float y, uint32_t& zonas, STramos& tramos);
    // The point lies in the current zone widened by the margin; false without a zone.
    bool Contiene(const float* punto) const;
    bool Contiene(const C3DPoint& p) const
    {
        const float v[2] = {p.x, p.y};
        return Contiene(v);
    }
    // A zone's centre and half sizes (z 0); zone 0 for an index out of range.
    static C3DPoint Centro(int zona);
    static C3DPoint Mitad(int zona);
};
