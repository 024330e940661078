// A score pair of the manager records and the rules by which a new result
// replaces a standing biggest win or defeat.
#pragma once
#include <cstdint>
#include <cstdlib>

struct CMarcador {
    uint8_t m_nLocal = 0;      // home goals, u8 on disk
    uint8_t m_nVisitante = 0;  // away goals, u8 on disk

    int Diferencia() const { return std::abs(static_cast<int>(m_nLocal) - static_cast<int>(m_nVisitante)); }
};

// Which of the four result records a match is a candidate for, seen from the
// team: at home or away, won or lost. A draw is none.
enum class ERegistroResultado { Ninguno, VictoriaLocal, DerrotaLocal, VictoriaVisitante, DerrotaVisitante };

ERegistroResultado ClasificarResultado(const CMarcador& partido, bool enCasa);

// True when the match replaces the standing record of its kind: a larger goal
// difference, or the same difference with more goals for the side that
// decides it (home goals for a home win and an away defeat, away goals for an
// away win and a home defeat). So a 4-0 does not replace a 5-1, and a 5-1
// replaces a 4-0.
bool SuperaRecord(ERegistroResultado tipo, const CMarcador& partido, const CMarcador& record);
