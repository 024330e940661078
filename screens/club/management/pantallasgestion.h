// The installation of the club office's screens (cash, board, sponsors, TV and shop information,
// insurance, news, history) in the screen factory.
#pragma once

// Puts the club office's screens built so far into the screen factory.
void InstalarPantallasGestion();
