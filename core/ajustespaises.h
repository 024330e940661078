// CAjustesPaises: the per-country settings of a game: a selection flag and
// one flag per league country (22, 36, 24, 2, 30, 3, 47, 19, 27, 12).
#pragma once
#include <cstdint>

class CAjustesPaises {
public:
    static constexpr int kNumBytes = 11;

    uint8_t m_aAjustes[kNumBytes] = {};  // byte 0 selection flag, 1..10 the countries
};
