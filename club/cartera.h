// The transfer portfolio's entries of the club office: the entry itself
// (its stages, costs, notices and stream) is the team module's
// CEntradaCartera, in core/entradacartera.h.
#pragma once
#include "core/entradacartera.h"
