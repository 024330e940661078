// Fuzz entry point of the game server's file of the game it hosts (online/guardadoservidor.h).
#include <cstring>
#include <vector>

#include "comun.h"
#include "objetivos.h"
#include "online/guardadoservidor.h"

namespace fuzzklb {

namespace {

// Runs the saved-game reader over arbitrary bytes and holds it to its contract: a refusal leaves
// the caller's record as it was, an accepted file keeps within the limits, and its contents
// survive being written and read again. The seeds are stamped with this same array that the reader
// is given, so both sides must go on sharing it.
constexpr uint8_t kGuidSemillas[16] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                                       0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};

}  // namespace

void ProbarPartidaServidor(const uint8_t* datos, size_t tamano)
{
    const std::vector<uint8_t> bytes(datos, datos + tamano);
    SPartidaServidorGuardada p;
    // A mark set before the read: if a refused read had touched the season, 77 would be gone. The
    // two lists need no mark, since they start empty.
    p.m_Temporada.m_nDias = 77;
    if (LeerPartidaServidor(bytes, kGuidSemillas, p) != kGuardadoServidorBien) {
        // Refused: nothing was taken.
        FUZZ_EXIGIR(p.m_Temporada.m_nDias == 77 && p.m_aUsuarios.empty() && p.m_aPartida.empty());
        return;
    }
    FUZZ_EXIGIR(std::memcmp(p.m_aGuid, kGuidSemillas, 16) == 0);
    FUZZ_EXIGIR(p.m_aUsuarios.size() <= kMaxUsuariosPartidaServidor);
    FUZZ_EXIGIR(p.m_aPartida.size() <= kMaxBytesPartidaServidor);
    FUZZ_EXIGIR(p.m_Temporada.m_nEstado <= kMaxEstadoTemporadaServidor);
    for (const CUsuarioPartida& u : p.m_aUsuarios) {
        FUZZ_EXIGIR(u.m_nPropietario == 0);
        // strnlen gives the full array size when it finds no terminator, so the strict comparison
        // demands a zero byte inside each text.
        FUZZ_EXIGIR(strnlen(u.m_szUsuario, sizeof u.m_szUsuario) < sizeof u.m_szUsuario);
        FUZZ_EXIGIR(strnlen(u.m_szManager, sizeof u.m_szManager) < sizeof u.m_szManager);
        FUZZ_EXIGIR(strnlen(u.m_szTextoDirectorio, sizeof u.m_szTextoDirectorio) < sizeof u.m_szTextoDirectorio);
    }
    // What was read is written to a file that reads the same and is written again byte for byte.
    const std::vector<uint8_t> otra = ComponerPartidaServidor(p);
    SPartidaServidorGuardada q;
    FUZZ_EXIGIR(LeerPartidaServidor(otra, kGuidSemillas, q) == kGuardadoServidorBien);
    // The comparison is with the rewritten bytes, not with the input, so an accepted input may
    // differ from the form the writer gives it.
    FUZZ_EXIGIR(ComponerPartidaServidor(q) == otra);
    FUZZ_EXIGIR(q.m_aUsuarios.size() == p.m_aUsuarios.size() && q.m_aPartida == p.m_aPartida);
}

void SemillasPartidaServidor(CSemillas& semillas)
{
    SPartidaServidorGuardada p;
    std::memcpy(p.m_aGuid, kGuidSemillas, 16);
    // The smallest seed: a default record with nothing set but its identifier.
    semillas.push_back(ComponerPartidaServidor(p));
    p.m_Temporada.m_nEstado = 2;
    p.m_Temporada.m_nDias = 50;
    p.m_Temporada.m_nTemporadas = 1;
    p.m_Temporada.m_bEntreTemporadas = true;
    p.m_Temporada.m_Primera = CNXDate(27, 8, 2000);
    CUsuarioPartida u;
    u.m_nEquipo = 20;
    std::strcpy(u.m_szUsuario, "ana");
    std::strcpy(u.m_szManager, "Ana");
    std::strcpy(u.m_szTextoDirectorio, "ana");
    u.m_bEnTemporada = 1;
    p.m_aUsuarios.push_back(u);
    // The same variable is reused, so the second user keeps the user name and directory text "ana"
    // and differs in team, manager and season flag.
    u.m_nEquipo = 21;
    std::strcpy(u.m_szManager, "Ana B");
    u.m_bEnTemporada = 0;
    p.m_aUsuarios.push_back(u);
    p.m_aPartida.assign(300, 0x5A);
    semillas.push_back(ComponerPartidaServidor(p));
}

}  // namespace fuzzklb
