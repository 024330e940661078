// The optional match of a saved record.
#include "competitions/registrolistas.h"

#include <memory>

void RegistroListas::LeerPartidoOpcional(CNXInputStream& f, CPartido*& p)
{
    uint8_t hay = 0;
    f.ReadOrThrow(hay);
    delete p;
    p = nullptr;
    if (hay == 1) {
        auto nuevo = std::make_unique<CPartido>();
        nuevo->Cargar(f);
        p = nuevo.release();
    } else if (hay != 0) {
        throw 1;
    }
}
