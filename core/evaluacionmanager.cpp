// CEvaluacionManager: marks, weighted total and stream.
#include "core/evaluacionmanager.h"

#include "platform/lienzo/flujo.h"

// Each criterion keeps a running mean and the number of marks behind it; Acumular folds a new mark
// into the mean, and Valor and Total turn the means into weighted points. The value and count
// arrays are the only state, so Leer and Escribir carry them whole in the same order.
void CEvaluacionManager::Reiniciar()
{
    for (int i = 0; i < kNumCriterios; ++i)
        m_aValor[i] = m_aCuenta[i] = 0;
    m_aValor[10] = 1;
    m_aCuenta[10] = 1;
}

int CEvaluacionManager::Acumular(int criterio, uint8_t nota)
{
    if (criterio < 0 || criterio >= kNumCriterios)
        return 0;
    // After the restart n is 1, so the old mean is multiplied by 0 and the new mark replaces it.
    if (m_aCuenta[criterio] == 255)
        m_aCuenta[criterio] = 0;
    const uint32_t n = m_aCuenta[criterio] + 1u;
    m_aCuenta[criterio] = static_cast<uint8_t>(n);
    // With value 100, count 2 and mark 50, this gives (100 x 2 + 50) / 3 = 83.
    m_aValor[criterio] = static_cast<uint8_t>((m_aValor[criterio] * (n - 1) + nota) / n);
    return 0;
}

uint8_t CEvaluacionManager::Valor(int criterio) const
{
    if (criterio < 0 || criterio >= kNumCriterios)
        return 0;
    return static_cast<uint8_t>(m_aValor[criterio] * kPesos[criterio] / 255);
}

uint8_t CEvaluacionManager::Total() const
{
    uint32_t total = 0;
    for (int i = 0; i < kNumCriterios; ++i)
        total += Valor(i);
    return static_cast<uint8_t>(total > 99 ? 100 : total);
}

uint32_t CEvaluacionManager::GetMedia(int criterio) const
{
    if (criterio < 0 || criterio >= kNumCriterios)
        return 0;
    return m_aValor[criterio];
}

bool CEvaluacionManager::Leer(CNXInputStream& f)
{
    for (uint8_t& v : m_aValor)
        if (f.Read(v) != 1)
            return false;
    for (uint8_t& c : m_aCuenta)
        if (f.Read(c) != 1)
            return false;
    return true;
}

void CEvaluacionManager::Escribir(CNXOutputStream& f) const
{
    for (uint8_t v : m_aValor)
        f.WriteOrThrow(v);
    for (uint8_t c : m_aCuenta)
        f.WriteOrThrow(c);
}
