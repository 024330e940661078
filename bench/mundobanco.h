// The full sample world of the benchmarks, written into a game folder or copied from a kept one.
#pragma once
#include <string>

// Puts the full sample world into the game's folder `carpeta`. With KLB_BENCH_MUNDO naming a
// folder, the world is copied from it when it holds one, and kept in it once written otherwise: a
// run under callgrind then goes without the world's making (its photos take most of a run).
bool PonerMundo(const std::string& carpeta);
