// The language choice from the digit keys 0 to 7 of the main keyboard.
#include "texts/idioma.h"

#include "texts/tablas.h"

int32_t textos::CodigoIdiomaTeclas(int16_t (*pfnEstadoTecla)(int nTeclaVirtual))
{
    constexpr int kTecla0 = '0';  // virtual keys '0'..'7' are 48..55
    for (int32_t nDigito = 0; nDigito <= 7; ++nDigito)
        if (static_cast<uint16_t>(pfnEstadoTecla(kTecla0 + nDigito)) & 0x8000u)
            return nDigito;
    return kIdiomaEspanol;
}

int textos::IdiomaMotor(int32_t nCodigo)
{
    switch (nCodigo) {
    case kIdiomaIngles: return 1;
    case kIdiomaItaliano: return 2;
    case kIdiomaCatalan: return 3;
    case kIdiomaArgentino: return 4;
    case kIdiomaFrances: return 5;
    case kIdiomaAleman: return 6;
    default: return 0;
    }
}
