// CEntrenamiento: the daily step of the training plans.
#include "core/entrenamiento.h"

void CEntrenamiento::PasoDiario(int /*dia*/, CEquipo* /*equipo*/)
{
    // A plan without sessions changes nothing; the club model's plans
    // override this step.
}
