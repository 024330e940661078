// Texts the French competitions share.
#include "competitions/francia/textosfrancia.h"

#include "competitions/competicion.h"

namespace TextosFrancia {

const char* Posicion(int posicion, int maximo)
{
    // The French tables name the first 20 places.
    return CCompeticion::TextoPuestoAcotado(posicion, maximo > 19 ? 19 : maximo);
}

}  // namespace TextosFrancia
