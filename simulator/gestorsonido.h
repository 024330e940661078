// The sound device manager lives with the match sound in simulator/sound/.
#pragma once
#include "simulator/sound/gestorsonido.h"
