// The human-manager list as the season loop keeps it: the daily compaction,
// the managers' season step, and emptying the list with the rest of a game's data at its end.
#pragma once

// The daily compaction of the context's manager list (CListaManagers::Compactar):
// every manager whose club no longer points back to him is dropped and the
// clubs of the managers after him get their new positions. Answers the number
// of entries dropped.
int CompactarManagers();

// The managers' season step (CListaManagers::CambioTemporada), which the
// season loop runs after the career job offers.
void CambioTemporadaManagers();

// Releases every human manager's entry and empties the list.
void VaciarManagers();

// Releases a game's data, as the end of a game and leaving an online game do: the managers, the
// team, player, coach and stadium tables, the news store (through its hook; the caller may have
// destroyed it already), the staff market, the call-up dates and every competition.
void LiberarDatosPartida();
