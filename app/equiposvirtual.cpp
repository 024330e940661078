// The virtual-competition set-up's list of teams.
#include "app/equiposvirtual.h"

uint16_t* EquiposCompeticionVirtual()
{
    static uint16_t equipos[kMaxEquiposCompeticionVirtual] = {};
    return equipos;
}
