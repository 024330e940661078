// Fuzz entry points of the saved game: the slot file's checks on raw bytes,
// and behind the CRC the team and player records of its body read into
// records of their own.
#include <algorithm>
#include <memory>

#include "comun.h"
#include "objetivos.h"

#include "club/partidaguardada.h"
#include "core/contexto.h"
#include "core/equiposecciones.h"
#include "core/jugadorsecciones.h"
#include "core/registroflujo.h"

namespace fuzzklb {

namespace {

enum ESeleccionPartidaGuardada { kPgFichero, kPgJugador, kPgEquipo, kNumPartidaGuardada };

bool LeerJugadorFuzz(CJugador& j, CNXInputStream& f)
{
    return IntentarRegistro(f, [&] { LeerJugadorPartida(j, f); });
}

bool LeerEquipoFuzz(CEquipo& e, CNXInputStream& f)
{
    return IntentarRegistro(f, [&] { LeerEquipoPartida(e, f); });
}

std::vector<uint8_t> ConSelectorPartida(int selector, const std::vector<uint8_t>& bytes)
{
    std::vector<uint8_t> r(1, static_cast<uint8_t>(selector));
    r.insert(r.end(), bytes.begin(), bytes.end());
    return r;
}

}  // namespace

void ProbarPartidaGuardada(const uint8_t* datos, size_t tamano)
{
    PrepararEntorno();
    switch (Elegir(datos, tamano, kNumPartidaGuardada)) {
    case kPgFichero: {
        // The checks look at the bytes only: a file that passes them has a
        // body whose CRC is right.
        CCabeceraPartida c;
        const EResultadoPartida r = ComprobarPartidaGuardada(datos, tamano, c);
        FUZZ_EXIGIR(c.m_szManager[kTamNombreManagerPartida - 1] == 0 && c.m_szClub[kTamNombreClubPartida - 1] == 0);
        if (r == kPartidaBien)
            FUZZ_EXIGIR(c.m_nLargo + static_cast<size_t>(kTamCabeceraPartida) == tamano);
        break;
    }
    case kPgJugador:
        ProbarRegistro<CJugador>(
            datos, tamano, [] { return std::make_unique<CJugador>(); }, LeerJugadorFuzz,
            [](const CJugador& j, CNXOutputStream& f) { IntentarRegistro(f, [&] { EscribirJugadorPartida(j, f); }); },
            kFlujoAlInicio);
        break;
    case kPgEquipo:
        ProbarRegistro<CEquipo>(
            datos, tamano, [] { return std::make_unique<CEquipo>(); }, LeerEquipoFuzz,
            [](const CEquipo& e, CNXOutputStream& f) { IntentarRegistro(f, [&] { EscribirEquipoPartida(e, f); }); },
            kFlujoAlInicio);
        break;
    default: break;
    }
}

void SemillasPartidaGuardada(CSemillas& semillas)
{
    PrepararEntorno();
    CLista<CJugador*> jugadores;
    CContextoJuego::m_pListaJugadores->GetTodos(jugadores);
    if (jugadores.GetNum() > 0) {
        const CJugador& j = *jugadores[0];
        semillas.push_back(ConSelectorPartida(kPgJugador, Bytes([&](CFlujoMemoria& f) { EscribirJugadorPartida(j, f); })));
    }
    const CEquipo& e = CContextoJuego::m_pListaEquipos->m_aEquipos[0];
    semillas.push_back(ConSelectorPartida(kPgEquipo, Bytes([&](CFlujoMemoria& f) { EscribirEquipoPartida(e, f); })));
    std::vector<uint8_t> fichero(static_cast<size_t>(kTamCabeceraPartida), 0);
    const char magia[8] = {'K', 'L', 'B', 'P', 'A', 'R', 'T', 0x1A};
    std::copy(magia, magia + 8, fichero.begin());
    fichero[8] = static_cast<uint8_t>(kVersionFicheroPartida);
    semillas.push_back(ConSelectorPartida(kPgFichero, fichero));
}

}  // namespace fuzzklb
