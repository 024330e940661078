// CHumanoEquipo: release of the club office.
#include "core/humanoequipo.h"

#include "core/entrenamiento.h"

CHumanoEquipo::~CHumanoEquipo()
{
    delete m_pEntrenamiento;
}
