// CHumanoEquipo: release of the club office and its neutral answers.
#include "core/humanoequipo.h"

#include "core/entrenamiento.h"

CHumanoEquipo::~CHumanoEquipo()
{
    delete m_pEntrenamiento;
}

const CNXDate& CHumanoEquipo::GetFechaSemana(int /*i*/) const
{
    static const CNXDate kNunca;
    return kNunca;
}
