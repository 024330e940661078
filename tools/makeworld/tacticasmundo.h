// Tactic blocks of the sample world: the formation of every club's archive
// entry and the ten predefined tactic files.
#pragma once
#include <cstdint>

#include "core/tactica.h"

// The positions (0..17) of line-up slots 1..11 in the clubs' formation, a
// 4-4-2 whose every slot's point lies in its position's zone.
extern const uint8_t kPosicionesAlineacionMundo[CTactica::kNumEntradas];

// Fills a block with a formation "d-m-f" (defenders, midfielders, forwards;
// the goalkeeper apart): points spread across the pitch, line by line.
void FormacionMundo(CTactica& tactica, int defensas, int medios, int delanteros, const char* nombre);
// The clubs' formation (4-4-2).
void TacticaClubMundo(CTactica& tactica);
// Writes the ten files "tactics\predef.001" .. "010"; false when one fails.
bool EscribirTacticasPredefinidas();
