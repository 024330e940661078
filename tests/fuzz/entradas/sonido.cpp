// Fuzz entry point of the sound bank "SFX.dat": the checked reader, then every lookup and composition of a bank that reads.
#include <cmath>

#include "comun.h"
#include "objetivos.h"

#include "platform/tq4/tq4banco.h"

namespace fuzzklb {

void ProbarSonido(const uint8_t* datos, size_t tamano)
{
    CTQ4Banco banco;
    const bool leido = banco.Cargar(std::vector<uint8_t>(datos, datos + tamano));
    FUZZ_EXIGIR(leido == banco.Cargado());
    if (!leido) {
        // A refused bank is left empty, with a reason.
        FUZZ_EXIGIR(banco.NumEntradas() == 0 && banco.NumClips() == 0 && !banco.Error().empty());
        return;
    }
    TQ4Pcm pcm;
    const int n = banco.NumEntradas() < 64 ? banco.NumEntradas() : 64;
    for (int i = 0; i < n; ++i) {
        const int32_t id = banco.EntradaN(i).nId;
        FUZZ_EXIGIR(banco.Buscar(id) == &banco.EntradaN(i));
        for (int16_t clave : {int16_t(-1), int16_t(0), int16_t(5), int16_t(32767)}) {
            const bool tiene = banco.Tiene(id, clave);
            const bool compuesto = banco.Componer(id, clave, pcm);
            // A sound that does not resolve never composes.
            FUZZ_EXIGIR(tiene || !compuesto);
            FUZZ_EXIGIR(pcm.size() <= kTQ4MuestrasMaximas);
        }
    }
    for (int i = 0; i < banco.NumClips() && i < 64; ++i)
        FUZZ_EXIGIR(banco.DecodificarClip(static_cast<uint32_t>(i), pcm));
}

void SemillasSonido(CSemillas& semillas)
{
    // A small bank with every kind of entry, part and codec.
    TQ4Pcm tono(40);
    for (size_t i = 0; i < tono.size(); ++i)
        tono[i] = static_cast<int16_t>(6000 * std::sin(0.3 * static_cast<double>(i)));
    CTQ4EscritorBanco w;
    const uint32_t a = w.AniadirClip(tono, ETQ4Codec::Pcm16);
    const uint32_t b = w.AniadirClip(tono, ETQ4Codec::Adpcm);
    w.AniadirClipEntrada(95, a, 90, kTQ4Posicional, 0);
    w.AniadirClipEntrada(440, b, 70, kTQ4Bucle | kTQ4Posicional, 1);
    w.AniadirTabla(1002, {{5, a}, {7, b}}, 100, 0, 2);
    w.AniadirReceta(409,
                    {{ETQ4Pieza::Clip, 0, 1000, static_cast<int32_t>(a), 0, 1000},
                     {ETQ4Pieza::Silencio, 0, 1000, 2, 0, 1000},
                     {ETQ4Pieza::Clave, 1, 700, 1002, 1, 1100}},
                    100, 0, 2);
    semillas.push_back(w.Bytes());
}

}  // namespace fuzzklb
