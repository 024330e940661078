// CArrayInt and CArrayPartidos: the engine arrays that competitions size once and fill, of signed
// 32-bit values and of match records.
#pragma once
#include <cstdint>

#include "core/partido.h"
#include "platform/lienzo/lista.h"

// n signed 32-bit entries (none for n <= 0), zero, for the caller to fill.
class CArrayInt : public CLista<int32_t> {
public:
    CArrayInt() = default;
    explicit CArrayInt(int n) : CLista<int32_t>(n) {}
};

// n match records, each as newly constructed (none for n <= 0).
class CArrayPartidos : public CLista<CPartido> {
public:
    CArrayPartidos() = default;
    explicit CArrayPartidos(int n) : CLista<CPartido>(n) {}
};
