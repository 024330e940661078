// Fuzz entry point of the manager's own tactics files (tactics\usuarioNN.tac).
#include <cstring>

#include "comun.h"
#include "objetivos.h"

#include "core/tactica.h"
#include "screens/club/squad/klbwintacticas.h"

namespace fuzzklb {

namespace {

constexpr const char* kRutaTacticaFuzz = "tactics\\usuario00.tac";
constexpr const char* kRutaApartadaFuzz = "tactics\\usuario00.tac.danado";
constexpr uint8_t kCentinelaTacticaFuzz = 0x5C;

bool EntradaTacticaFuzzEnTablero(const CEntradaTactica& e)
{
    auto enX = [](int v) { return v >= 0 && v <= CTactica::kAnchoTablero; };
    auto enY = [](int v) { return v >= 0 && v <= CTactica::kAltoTablero; };
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < CTactica::kNumZonas; ++i)
            if (!(k % 2 == 0 ? enX(CTactica::ArrayEntrada(e, k)[i]) : enY(CTactica::ArrayEntrada(e, k)[i])))
                return false;
    return enX(e.m_nAtaqueX) && enY(e.m_nAtaqueY) && enX(e.m_nDefensaX) && enY(e.m_nDefensaY);
}

}  // namespace

// A slot read whole gives a name ended inside its field and eleven entries on the board; a slot
// refused leaves the caller's name and entries exactly as they were.
void ProbarTacticas(const uint8_t* datos, size_t tamano)
{
    EscribirFicheroJuego(kRutaTacticaFuzz, datos, tamano);
    char nombre[kTamNombreTacticaUsuario + 8];
    CEntradaTactica entradas[CTactica::kNumEntradas];
    std::memset(nombre, kCentinelaTacticaFuzz, sizeof nombre);
    std::memset(static_cast<void*>(entradas), kCentinelaTacticaFuzz, sizeof entradas);
    if (LeerTacticaUsuario(0, nombre, &entradas)) {
        FUZZ_EXIGIR(std::memchr(nombre, 0, kTamNombreTacticaUsuario) != nullptr);
        for (const CEntradaTactica& e : entradas)
            FUZZ_EXIGIR(EntradaTacticaFuzzEnTablero(e));
    } else {
        for (uint8_t c : nombre)
            FUZZ_EXIGIR(c == kCentinelaTacticaFuzz);
        const uint8_t* b = reinterpret_cast<const uint8_t*>(entradas);
        for (size_t i = 0; i < sizeof entradas; ++i)
            FUZZ_EXIGIR(b[i] == kCentinelaTacticaFuzz);
        // The refused file is kept whole beside the slot, which is left free.
        FUZZ_EXIGIR(LeerFicheroJuego(kRutaApartadaFuzz) == std::vector<uint8_t>(datos, datos + tamano));
        BorrarFicheroJuego(kRutaApartadaFuzz);
    }
    BorrarFicheroJuego(kRutaTacticaFuzz);
}

void SemillasTacticas(CSemillas& semillas)
{
    const size_t bloques = static_cast<size_t>(CTactica::kNumEntradas) * CEntradaTactica::kTamStream;
    std::vector<uint8_t> ceros(kTamNombreTacticaUsuario + bloques, 0);
    std::memcpy(ceros.data(), "Mi tactica", 10);
    // The seed reads whole, so that the target reaches past the size check into the entries.
    EscribirFicheroJuego(kRutaTacticaFuzz, ceros.data(), ceros.size());
    char nombre[kTamNombreTacticaUsuario];
    FUZZ_EXIGIR(LeerTacticaUsuario(0, nombre, nullptr));
    BorrarFicheroJuego(kRutaTacticaFuzz);
    semillas.push_back(ceros);
    // Every 16-bit value 100, inside the board.
    std::vector<uint8_t> medio = ceros;
    for (size_t i = kTamNombreTacticaUsuario; i + 1 < medio.size(); i += 2)
        medio[i] = 100;
    semillas.push_back(medio);
    semillas.push_back(std::vector<uint8_t>(ceros.begin(), ceros.begin() + static_cast<std::ptrdiff_t>(ceros.size() / 2)));
}

}  // namespace fuzzklb
