// Fuzz target: the 3D assets in their container: skeletons, animations, meshes, models, scene maps and head gestures.
#include "tests/fuzz/entradas/principal.h"

KLB_OBJETIVO_FUZZ(Activos3D)
