// COfertaTrabajo: a job offer between a club and a human manager (the
// manager applied to the club, or the club whose coach is under threat offers
// its post), with its state, the days the club takes to answer and its date.
#pragma once
#include <cstdint>

#include "core/fecha.h"

class CEquipo;
class CManager;
class CNXInputStream;
class CNXOutputStream;

class COfertaTrabajo {
public:
    // States; the coach-market screens move an offer through them.
    static constexpr uint32_t kDeliberando = 0;     // the club is deliberating
    static constexpr uint32_t kInteresado = 1;      // the club wants to hire the manager
    static constexpr uint32_t kMantieneInteres = 2; // the club keeps its interest
    static constexpr uint32_t kRechazada = 3;
    static constexpr uint32_t kRechazadaClausula = 4;  // its coach's contract is too long
    static constexpr uint32_t kNegociandoOtro = 5;     // negotiating with another human manager
    static constexpr uint32_t kOtroEntrenador = 6;     // the club hired another coach

    // Why a club said no, noted as its answer is decided.
    static constexpr uint8_t kSinMotivo = 0;          // not known (an answer read back from a saved game)
    static constexpr uint8_t kNivelClub = 1;          // the club wants a coach of a higher rating
    static constexpr uint8_t kOtroCandidato = 2;      // the club's draw went to another candidate
    static constexpr uint8_t kEntrenadorReciente = 3; // the club's coach is new in the post
    static constexpr uint8_t kNivelConClub = 4;       // a manager with a club: his level is not high enough
    static constexpr uint8_t kDivisionLejana = 5;     // a manager with a club: the clubs' divisions are too far apart

    CEquipo* m_pEquipo = nullptr;  // offering club, in the team table; u32 id on disk
    uint32_t m_nEstado = kDeliberando;  // u8 on disk
    uint32_t m_nDias = 0;          // days the club takes to answer, 7..20; u8 on disk
    CNXDate m_Fecha;               // made (or last reset) on this date
    // The reason of a refusal and the figures it is told with, as they stood when the club
    // answered; not on disk.
    uint8_t m_nMotivo = kSinMotivo;
    int32_t m_nNivelClub = 0;      // the club's level
    int32_t m_nPuntuacion = 0;     // the club's score of the manager

    // Every field zero.
    void Limpiar() { *this = COfertaTrabajo(); }

    // A new offer of `equipo` in state `estado`, dated today (when the game has a date), the club
    // taking 7 to 20 days to answer (one draw of the game's generator).
    static COfertaTrabajo Nueva(CEquipo* equipo, uint32_t estado);

    // The club's score of the manager as a candidate for its post; a spread s
    // above 0 moves it by -s..s-1 at random (club model).
    int32_t Valorar(const CManager& manager, uint8_t dispersion) const;

    // Stream: team id u32, state u8, days u8, date. Writing throws an int on a
    // short transfer; reading throws one too, and also when the team id is not
    // in the team table (the offer would point nowhere); the offer is
    // unchanged then.
    void Escribir(CNXOutputStream& f) const;
    void Leer(CNXInputStream& f);
};
