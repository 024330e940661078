// Fuzz entry point of the goal files users exchange: the gallery's reader and the simulator's
// header reader, from bytes and through the file.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "comun.h"
#include "objetivos.h"

#include "app/galeriagoles.h"
#include "platform/lienzo/gfx/superficie.h"
#include "simulator/repeticiongol.h"

namespace fuzzklb {

namespace {

constexpr const char* kRutaGolFuzz = "goles\\fuzz.rpl";

}  // namespace

void ProbarGoles(const uint8_t* datos, size_t tamano)
{
    CEntradaGaleria e;
    const bool leida = e.LeerDatos(datos, tamano, kRutaGolFuzz);
    if (leida) {
        // A header follows the picture inside the bytes, and every text stays within its field.
        FUZZ_EXIGIR(tamano >= 4 + CEntradaGaleria::kTamCabecera);
        for (int t = 0; t < CEntradaGaleria::kNumTextosGaleria; ++t)
            FUZZ_EXIGIR(std::strlen(e.Texto(static_cast<CEntradaGaleria::ETextoGaleria>(t))) <
                        static_cast<size_t>(CEntradaGaleria::kTamTexto));
        if (!e.Imagen().IsEmpty())
            FUZZ_EXIGIR(e.Imagen().Width() <= 16384 && e.Imagen().Height() <= 16384);
    }
    EscribirFicheroJuego(kRutaGolFuzz, datos, tamano);
    // The file is listed when its bytes read and it goes on to a whole end after its header.
    CEntradaGaleria f;
    bool entero = false;
    if (leida) {
        const size_t largo = static_cast<size_t>(datos[0] | datos[1] << 8 | datos[2] << 16 | static_cast<uint32_t>(datos[3]) << 24);
        const size_t cola = std::min(tamano, kColaGolEntero);
        entero = FinalDeGolEntero(e.Cabecera(), 4 + largo + CEntradaGaleria::kTamCabecera, tamano, datos + tamano - cola, cola);
    }
    FUZZ_EXIGIR(f.LeerCabecera(kRutaGolFuzz) == entero);
    CRepeticionGol r;
    if (r.LeerCabecera(kRutaGolFuzz)) {
        CGFXSurface s;
        CRepeticionGol::LeerMiniatura(r.Imagen().data(), r.Imagen().size(), s);
    }
}

void SemillasGoles(CSemillas& semillas)
{
    CRepeticionGol r;
    std::memset(r.Cabecera(), 0, CRepeticionGol::kTamCabecera);
    r.PonerTexto(CRepeticionGol::kTitulo, "Chilena");
    r.PonerTexto(CRepeticionGol::kSubtitulo, "de espaldas");
    CGFXSurface s;
    s.Create(6, 3, 32);
    s.SetPixel(1, 1, CColor(200, 40, 10));
    r.PonerMiniatura(s);
    std::vector<uint8_t> v(4);
    const uint32_t l = static_cast<uint32_t>(r.Imagen().size());
    for (int i = 0; i < 4; ++i)
        v[i] = static_cast<uint8_t>(l >> (8 * i));
    v.insert(v.end(), r.Imagen().begin(), r.Imagen().end());
    v.insert(v.end(), r.Cabecera(), r.Cabecera() + CRepeticionGol::kTamCabecera);
    semillas.push_back(v);
}

}  // namespace fuzzklb
