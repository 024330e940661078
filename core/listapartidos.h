// CListaPartidos: a list of match records, each new one in its default state
// (the day's results of an online client, the fixtures of a competition).
#pragma once
#include "core/partido.h"
#include "platform/lienzo/lista.h"

using CListaPartidos = CLista<CPartido>;
