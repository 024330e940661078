// Fuzz entry point of the simulator's reading of an animation record: the clip file a catalogue
// record names, read into the match's animation set with its preparation and foot contacts.
#include <cmath>

#include "comun.h"
#include "objetivos.h"

#include "platform/lienzo/3d/esqueleto.h"
#include "simulator/animacionessim.h"
#include "tests/comun/activos3d_muestra.h"

namespace fuzzklb {

namespace {

constexpr const char* kRutaRegistroAnimFuzz = "simuldat\\esquelanim\\fuzz.asq";

// The skeleton the sample clips name (simuldat\esq.fsq), written once per process.
void EsqueletoRegistroAnimFuzz()
{
    static const bool escrito = [] {
        CEsqHum e;
        FUZZ_EXIGIR(muestras3d::Esqueleto(e));
        const std::vector<uint8_t> bytes = muestras3d::EsqueletoL3D(e);
        EscribirFicheroJuego("simuldat\\esq.fsq", bytes.data(), bytes.size());
        return true;
    }();
    (void)escrito;
}

}  // namespace

// A record whose file reads stands behind its entry with frames, a skeleton's bone count and foot
// contacts inside the clip; one that does not read leaves no clip and an entry still to be loaded.
void ProbarRegistrosAnimacion(const uint8_t* datos, size_t tamano)
{
    EsqueletoRegistroAnimFuzz();
    EscribirFicheroJuego(kRutaRegistroAnimFuzz, datos, tamano);
    CAnimacionesSim set;
    const bool cargada = set.CargarAnimacion(kRutaRegistroAnimFuzz, 0, 0, 17, 0, 0.0f, 0, 1, 1, 1);
    FUZZ_EXIGIR(set.NumEntradas() == 1);
    if (cargada) {
        FUZZ_EXIGIR(set.NumAnimaciones() == 1 && set.Entrada(0).bCargada == 1 && set.Entrada(0).nObjeto == 0);
        const CAnimacionSim* a = set.ObtenerAnimacion(0);
        FUZZ_EXIGIR(a != nullptr && a->GetNumFrames() >= 1);
        FUZZ_EXIGIR(set.Esqueleto() != nullptr && a->GetNumHuesos() == set.Esqueleto()->GetNumHuesos());
        FUZZ_EXIGIR(a->m_nApoyoPieA >= 0 && a->m_nApoyoPieA < a->GetNumFrames());
        FUZZ_EXIGIR(a->m_nApoyoPieB >= 0 && a->m_nApoyoPieB < a->GetNumFrames());
        FUZZ_EXIGIR(std::isfinite(a->GetVelocidad()) && std::isfinite(a->GetCalibracion()));
    } else {
        FUZZ_EXIGIR(set.NumAnimaciones() == 0 && set.Entrada(0).bCargada == 0 && set.Entrada(0).nObjeto == -1);
    }
    set.Liberar();
}

void SemillasRegistrosAnimacion(CSemillas& semillas)
{
    CEsqHum e;
    FUZZ_EXIGIR(muestras3d::Esqueleto(e));
    const std::vector<uint8_t> clip = muestras3d::AnimacionL3D(e);
    FUZZ_EXIGIR(!clip.empty());
    // The sample clip itself loads, so that the target reaches past the reader into the set.
    EsqueletoRegistroAnimFuzz();
    EscribirFicheroJuego(kRutaRegistroAnimFuzz, clip.data(), clip.size());
    CAnimacionesSim set;
    FUZZ_EXIGIR(set.CargarAnimacion(kRutaRegistroAnimFuzz, 0, 0, 17, 0, 0.0f, 0, 1, 1, 1));
    set.Liberar();
    semillas.push_back(clip);
    semillas.push_back(std::vector<uint8_t>(clip.begin(), clip.begin() + static_cast<std::ptrdiff_t>(clip.size() / 2)));
}

}  // namespace fuzzklb
