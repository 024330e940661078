// The names of the keys in the key definition windows, in the player's language.
#include "app/nombresteclas.h"

#include "core/fecha.h"
#include "texts/tx_MIXED.h"

namespace {

// The scan codes of the keys that are no character, in the order of the names' list.
constexpr uint32_t kTeclasConNombre[] = {1,  14, 15, 28, 29, 42, 54, 55, 56, 57, 58, 69,
                                         70, 71, 72, 73, 75, 77, 79, 80, 81, 82, 83};
static_assert(sizeof kTeclasConNombre / sizeof kTeclasConNombre[0] ==
              sizeof tx_MIXED::TX_NOMBRE_TECLA / sizeof tx_MIXED::TX_NOMBRE_TECLA[0]);

}  // namespace

const char* NombreTeclaIdioma(uint32_t codigo)
{
    const uint32_t base = codigo & 0x7F;
    for (size_t i = 0; i < sizeof kTeclasConNombre / sizeof kTeclasConNombre[0]; ++i)
        if (kTeclasConNombre[i] == base && tx_MIXED::TX_NOMBRE_TECLA[i] && *tx_MIXED::TX_NOMBRE_TECLA[i])
            return tx_MIXED::TX_NOMBRE_TECLA[i];
    return NombreTecla(codigo);
}
