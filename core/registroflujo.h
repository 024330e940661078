// One record of a binary stream read or written whole: a record that comes short undoes its move.
#pragma once
#include <cstdint>

#include "platform/lienzo/flujo.h"

// Runs `campos`, the reads or writes of one record through the OrThrow forms. A closed stream
// answers false at once. When a field comes short (the int the OrThrow forms throw, or one that
// `campos` throws itself on a value it refuses) the stream moves back to where the record began
// and the answer is false, so that a caller never finds the stream in the middle of a record.
template <class FnCampos>
bool IntentarRegistro(CNXStream& fichero, FnCampos campos)
{
    if (!fichero.IsOpen())
        return false;
    const int32_t inicio = fichero.GetPosition();
    try {
        campos();
    } catch (int) {
        fichero.Seek(inicio);
        return false;
    }
    return true;
}
