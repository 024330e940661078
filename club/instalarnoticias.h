// Installs the news store's operations for the team, player and weekly steps.
#pragma once

// The news events offered by the team and player steps and the coach
// market's coach changes go to the game's news store, its old press
// conferences are removed before a new one, and the weekly pass ages it.
// Each operation does nothing while the game has no store.
void InstalarNoticias();
