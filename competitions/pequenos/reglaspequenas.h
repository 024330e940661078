// What the small countries' leagues and cups describe alike in their fixed data: the foreign-player
// rule and a first division's European places.
#pragma once

// The foreign-player rule: the limits in the squad and in the line-up (kSinLimiteExtranjeros: none)
// and the texts that say them.
struct CLimitesExtranjeros {
    int m_nPlantilla;
    const char* const* m_ppTextoPlantilla;
    int m_nAlineacion;
    const char* const* m_ppTextoAlineacion;
};
inline constexpr int kSinLimiteExtranjeros = 0xFFFF;

// A first division's places in the European allocation; a second division has none.
struct CPlazasEuropaPequena {
    int m_nCampeones;
    int m_nCampeonesGrupos;  // of them, those that enter the group stage directly
    int m_nUEFATabla;
    int m_nIntertoto;
    int m_nUEFA;             // UEFA entries held (table places plus the cup's)
};
inline constexpr CPlazasEuropaPequena kSinPlazasEuropa = {0, 0, 0, 0, 0};
