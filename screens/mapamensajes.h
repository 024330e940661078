// The screens' message maps use the engine's short forms.
#pragma once
#include "platform/lienzo/gfx/mapamensajes.h"
