// A temporary game folder for the tests of the Windows services.
#pragma once
#include "comun/carpeta_temporal.h"
