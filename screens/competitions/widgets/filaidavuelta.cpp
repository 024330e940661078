// The row window over a tie's two legs.
#include "screens/competitions/widgets/filaidavuelta.h"

bool CFilaIdaVuelta::Crear(CRORIridow* padre, const CRectangulo& rc, bool repetir, bool soloIda)
{
    if (!Create(padre, rc, "", 0x800, 0))
        return false;
    m_bRepetir = repetir;
    m_bSoloIda = soloIda;
    return true;
}
