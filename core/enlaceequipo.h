// Operations of the club model that the team's and the player's season, week
// and match steps call and that belong to no club office: the news store, the
// contracts' season change and the weekly pass over the offers. The club model
// installs them when it starts; one that is not installed does the neutral
// thing (no news, a contract that simply ages, no offer decided), which is
// what the database on its own needs.
#pragma once
#include <cstdint>

class CEquipo;
class CJugador;

struct CEnlaceEquipo {
    // A news event: competition id, type, team a, team b, a player or value,
    // an amount (a fee in pesetas, which can exceed any 32-bit integer) and
    // two values (types 0 won tie, 6 illness or injury, 7 suspension grade,
    // 10 offer made).
    void (*m_pNoticia)(uint32_t competicion, int tipo, uint32_t equipoA, uint32_t equipoB, uint32_t valor,
                       float importe, int32_t v2, int32_t v3) = nullptr;
    // Removes the news events of a type from the news group of a competition
    // and group.
    void (*m_pBorrarNoticiasGrupo)(uint32_t competicion, int grupo, int tipo) = nullptr;
    // The season change of a player's contract: contract-end notices,
    // retirement, renewals. False lowers the count of own players K for the
    // next player. Not installed: the contract loses a year.
    bool (*m_pCambioTemporadaContrato)(CJugador* jugador, bool humano, int propios, int media, bool descenso,
                                       bool ascenso, bool continental) = nullptr;
    // The weekly pass over the offers that a team's players received (true at
    // the season change): answers, agreed contracts carried out, loans.
    void (*m_pProcesarOfertas)(CEquipo* equipo, bool finTemporada) = nullptr;
};

// The installed operations of this program.
CEnlaceEquipo& EnlaceEquipo();

// Shorthands that do nothing while the operation is not installed.
void AnadirNoticia(uint32_t competicion, int tipo, uint32_t equipoA, uint32_t equipoB, uint32_t valor, float importe,
                   int32_t v2, int32_t v3);
