// Saved form and shuffle of a team-id list.
#include "competitions/listaids.h"

#include "competitions/entorno.h"
#include "core/registroflujo.h"
#include "platform/lienzo/flujo.h"

bool CListaIds::Guardar(CNXOutputStream& fichero) const
{
    return IntentarRegistro(fichero, [&] {
        const uint16_t n = static_cast<uint16_t>(GetNum());
        fichero.WriteOrThrow(n, 1);
        for (uint16_t i = 0; i < n; ++i)
            fichero.WriteOrThrow((*this)[i], 1);
    });
}

bool CListaIds::Cargar(CNXInputStream& fichero)
{
    return IntentarRegistro(fichero, [&] {
        // The old ids go before the count is read, so a load that fails later does not bring them
        // back.
        RemoveAll();
        uint16_t n = 0;
        fichero.ReadOrThrow(n, 1);
        // The ids are read into a list sized once, never past what the stream holds.
        if (static_cast<int32_t>(n) * 2 > fichero.GetSize() - fichero.GetPosition())
            throw 1;
        for (uint16_t i = 0; i < n; ++i) {
            uint16_t id = 0;
            fichero.ReadOrThrow(id, 1);
            Anadir(id);
        }
    });
}

// Partial shuffle: n/2 draws move ids to the front, a repeated draw adding nothing, and the
// undrawn ids follow in their old order. With 10, 20, 30, 40, 50 and both draws giving position 3,
// the result is 40, 10, 20, 30, 50.
void CListaIds::Mezclar()
{
    const int n = GetNum();
    if (n < 2)
        return;
    CLista<uint16_t> copia(*this);
    CLista<uint8_t> sacado(n);
    RemoveAll();
    for (int k = 0; k < n / 2; ++k) {
        // Scales a draw in 0..32767 to 0..n-1: for n = 5, 20000 gives 3. The product is 64-bit so
        // a long list cannot overflow it.
        const int i = static_cast<int>(static_cast<int64_t>(n) * Entorno::Rand() / 32768);
        if (!sacado[i]) {
            sacado[i] = 1;
            Anadir(copia[i]);
        }
    }
    for (int i = 0; i < n; ++i)
        if (!sacado[i])
            Anadir(copia[i]);
}
