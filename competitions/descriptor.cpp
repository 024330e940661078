// Matching of competition descriptors against a query pattern.
#include "competitions/descriptor.h"

namespace {
// Area and region: 0xFFFF accepts any non-zero value; other values need every one of their bits.
bool CoincideBits(uint16_t patron, uint16_t valor)
{
    if (patron == 0xFFFF)
        return valor != 0;
    return (valor & patron) == patron;
}
}  // namespace

bool CFiltroCompeticion::Coincide(const CDescriptorCompeticion& d) const
{
    if (!CoincideBits(m_nArea, d.m_nArea) || !CoincideBits(m_nRegion, d.m_nRegion))
        return false;
    if (m_nPais == 0xFFFF ? d.m_nPais == 0 : d.m_nPais != m_nPais)
        return false;
    return d.m_bLiga == m_bLiga && d.m_bEliminatoria == m_bEliminatoria;
}
