// The generator writes one animation file for each file the game's catalogue names.
#pragma once
#include "simulator/presentation/catalogoanimaciones.h"

constexpr int kNumRegistrosCatalogo = kNumAnimacionesCatalogo;
