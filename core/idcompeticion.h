// CIdCompeticion: a competition reference in one signed 32-bit value: an id
// (1000 or more), a list position (below 1000) or a special value.
#pragma once
#include <cstdint>

class CIdCompeticion {
public:
    static constexpr int32_t kPrimerId = 1000;       // values below are list positions
    static constexpr int32_t kNinguna = 0xFFFF;      // no competition
    static constexpr int32_t kTrasElFinal = 0xFFFD;  // a position past the end of the list
    static constexpr int32_t kAntesDelInicio = 0xFFFE;  // a negative position

    int32_t m_nValor = kNinguna;

    CIdCompeticion() = default;

    // ---- Operations defined by the competition code (competitions/idcompeticion.cpp); they
    // read this thread's competition list. ----

    // A value of 1000 or more is stored as it is (an id; the list is not asked). A smaller value
    // is a list position: the id of the competition there, kTrasElFinal at or past the end (also
    // without a list), kAntesDelInicio when negative.
    explicit CIdCompeticion(int32_t valor);

    // A copy that always holds an id or kNinguna: an id is copied as it is; a position gives the
    // id of the competition there, or kNinguna when there is none.
    static CIdCompeticion Normalizar(const CIdCompeticion& otra);

    // Compare list positions. The value v is a position when below 1000, else an id turned into
    // its position (-1 when no competition has it). This reference's position is -1 for
    // kAntesDelInicio, the list's count for kTrasElFinal, otherwise the position of the
    // competition whose id it holds (-1 when none, which includes kNinguna).
    bool operator>=(int32_t v) const;
    bool operator<=(int32_t v) const;

    // This reference's position as the comparisons take it.
    int Posicion() const;
};
