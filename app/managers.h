// The human-manager list as the season loop keeps it: dropping the managers whose club no longer
// has them, and emptying the list at the end of a game.
#pragma once

// Drops every human manager whose club no longer points back to him (the club
// record is missing, has no club office, or its office names another
// manager); a manager without a club (career mode) stays. The clubs of the
// managers after a dropped one are renumbered with their new positions.
// Answers the number of entries dropped.
int CompactarManagers();

// Releases every human manager's entry and empties the list.
void VaciarManagers();
