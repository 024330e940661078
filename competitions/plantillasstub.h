// The fixed initial rosters of the league stubs and the Argentine averages table.
#pragma once
#include <cstdint>

// One roster: the clubs of a division, or of one group of a division played in groups.
struct CPlantillaStub {
    int32_t m_nCompeticion;   // league id 1000..1026
    int m_nGrupo;             // group 0.. (0 for a division of one roster)
    const uint16_t* m_pIds;   // team ids in the division's order
    int m_nNum;
};

// The roster of a league's group; null when the league has no such roster.
const CPlantillaStub* PlantillaStub(int32_t competicion, int grupo);

// Two seasons of an Argentine first-division club, for the relegation averages.
struct CPromedioArgentina {
    uint16_t m_nEquipo;
    uint16_t m_nPartidos1, m_nPuntos1;  // the season before last
    uint16_t m_nPartidos2, m_nPuntos2;  // last season
};

// The club's entry of the table (54 clubs), null when it is not there.
const CPromedioArgentina* PromedioArgentina(uint16_t equipo);
