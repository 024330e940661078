// A temporary game folder for the engine tests.
#pragma once
#include "comun/carpeta_temporal.h"

using CarpetaMotorTemporal = CarpetaJuegoTemporal;
