// CEvaluacionManager: the board's running evaluation of a team's manager:
// fifteen criteria, each the running average of the values fed to it.
#pragma once
#include <cstdint>

class CEvaluacionManager {
public:
    static constexpr int kNumCriterios = 15;

    uint32_t m_aSuma[kNumCriterios];    // sum of the values fed
    uint32_t m_aCuenta[kNumCriterios];  // how many were fed

    CEvaluacionManager() { Reiniciar(); }

    // Every criterion empty, except criterion 10, which starts at 1 with one value.
    void Reiniciar()
    {
        for (int i = 0; i < kNumCriterios; ++i)
            m_aSuma[i] = m_aCuenta[i] = 0;
        m_aSuma[10] = 1;
        m_aCuenta[10] = 1;
    }
    // Adds a value 0..255 to a criterion; other criteria numbers are ignored.
    void Acumular(int criterio, uint8_t valor)
    {
        if (criterio < 0 || criterio >= kNumCriterios)
            return;
        m_aSuma[criterio] += valor;
        ++m_aCuenta[criterio];
    }
    // The running average of a criterion, 0 when nothing was fed.
    uint32_t GetMedia(int criterio) const
    {
        if (criterio < 0 || criterio >= kNumCriterios || m_aCuenta[criterio] == 0)
            return 0;
        return m_aSuma[criterio] / m_aCuenta[criterio];
    }
};
