// Fuzz entry points of the saved game: the slot file's checks on raw bytes,
// behind the CRC the team and player records of its body read into records
// of their own, and the whole body loaded into a fresh game.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>

#include "comun.h"
#include "objetivos.h"

#include "club/partidaguardada.h"
#include "core/contexto.h"
#include "core/equiposecciones.h"
#include "core/jugadorsecciones.h"
#include "core/ajustespaises.h"
#include "core/listaequipos.h"
#include "core/listamanagers.h"
#include "core/manager.h"
#include "core/opciones.h"
#include "core/registroflujo.h"
#include "online/juegolocal.h"
#include "platform/win/crt.h"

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

// ---- The whole body ----

namespace fuzzklb {

namespace {

// The options, the country settings and the random generator: what outlives a game.
std::vector<uint8_t> EstadoDuradero()
{
    const COpciones& o = *CContextoJuego::m_pOpciones;
    std::vector<uint8_t> b(reinterpret_cast<const uint8_t*>(o.m_aGlobales),
                           reinterpret_cast<const uint8_t*>(o.m_aGlobales) + sizeof o.m_aGlobales);
    b.insert(b.end(), o.m_aManagers, o.m_aManagers + sizeof o.m_aManagers);
    const uint8_t* a = CContextoJuego::m_pAjustesPaises->m_aAjustes;
    b.insert(b.end(), a, a + CAjustesPaises::kNumBytes);
    const uint32_t azar = klb_rand_estado();
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<uint8_t>(azar >> (8 * i)));
    return b;
}

// The target's game: the sample world's database loaded as the load window prepares a game, on a
// thread of its own with a game context of its own (the process's game stays as it was), made once
// with the game context; `m_aBase` is that game saved with only the four competitions whose records
// are smallest, whose header every input's file takes and whose body is the seed: some 600 kB
// instead of every league's 2.5 MB of fixtures, which made every input that grew from it as slow
// to load and save (a body's list replaces the game's whole). After each load the game is made
// anew from the database, the random generator where it stood, so that every input meets a new
// game as a load from the slot list does (making one costs far less than loading the sample
// world's body over the old one and saving it again to compare).
struct SJuegoCuerpoFuzz {
    std::vector<uint8_t> m_aBase;
    uint32_t m_nAzar = 0;

    bool Preparar()
    {
        m_aBase.clear();
        m_nAzar = klb_rand_estado();
        return PrepararJuegoLocalOnline(false) && DejarCompeticionesMenores(4) && ComponerPartidaGuardada(m_aBase);
    }
    void Restablecer()
    {
        LiberarJuegoLocalOnline(false);
        klb_srand(m_nAzar);
        FUZZ_EXIGIR(PrepararJuegoLocalOnline(false));
    }
};

SJuegoCuerpoFuzz g_JuegoCuerpoFuzz;

CHiloJuegoFuzz& HiloCuerpoFuzz()
{
    static CHiloJuegoFuzz hilo([] { return g_JuegoCuerpoFuzz.Preparar(); }, [] { LiberarJuegoLocalOnline(false); });
    return hilo;
}

// A file of this program's format around the body, with its length and CRC right and the header
// of the base game.
std::vector<uint8_t> FicheroDeCuerpo(const uint8_t* cuerpo, size_t tamano)
{
    const std::vector<uint8_t>& base = g_JuegoCuerpoFuzz.m_aBase;
    std::vector<uint8_t> f(base.begin(), base.begin() + kTamCabeceraPartida);
    f.insert(f.end(), cuerpo, cuerpo + tamano);
    const uint32_t largo = static_cast<uint32_t>(tamano);
    for (int i = 0; i < 4; ++i)
        f[10 + static_cast<size_t>(i)] = static_cast<uint8_t>(largo >> (8 * i));
    const uint32_t crc = CrcPartidaGuardada(f.data(), f.size(), kVersionFicheroPartida);
    for (int i = 0; i < 4; ++i)
        f[14 + static_cast<size_t>(i)] = static_cast<uint8_t>(crc >> (8 * i));
    return f;
}

}  // namespace

// The whole body of a saved game, behind a header whose CRC is right: a body that does not load is
// refused as damaged with the options, the country settings and the random generator as they
// were; one that loads is saved again, loads on a new game and is saved the same.
void ProbarCuerpoPartidaGuardada(const uint8_t* datos, size_t tamano)
{
    PrepararEntorno();
    // The round is what this target is for: a game that could not be prepared is a failure.
    FUZZ_EXIGIR(HiloCuerpoFuzz().Ejecutar([&] {
        SJuegoCuerpoFuzz& juego = g_JuegoCuerpoFuzz;
        const std::vector<uint8_t> fichero = FicheroDeCuerpo(datos, tamano);
        const std::vector<uint8_t> antes = EstadoDuradero();
        const EResultadoPartida r = CargarPartidaGuardada(fichero.data(), fichero.size());
        if (r != kPartidaBien) {
            // Only the body's version word or its reading can refuse it: the header is right.
            FUZZ_EXIGIR(r == kPartidaDanada || r == kPartidaVersion);
            FUZZ_EXIGIR(EstadoDuradero() == antes);
            juego.Restablecer();
            return;
        }
        std::vector<uint8_t> guardado;
        FUZZ_EXIGIR(ComponerPartidaGuardada(guardado));
        juego.Restablecer();
        FUZZ_EXIGIR(CargarPartidaGuardada(guardado.data(), guardado.size()) == kPartidaBien);
        std::vector<uint8_t> otra;
        FUZZ_EXIGIR(ComponerPartidaGuardada(otra));
        FUZZ_EXIGIR(otra.size() == guardado.size());
        FUZZ_EXIGIR(std::equal(otra.begin() + kTamCabeceraPartida, otra.end(), guardado.begin() + kTamCabeceraPartida));
        juego.Restablecer();
    }));
}

void SemillasCuerpoPartidaGuardada(CSemillas& semillas)
{
    PrepararEntorno();
    HiloCuerpoFuzz().Ejecutar([&] {
        // The base game's body, and one with a manager running a club.
        const std::vector<uint8_t>& base = g_JuegoCuerpoFuzz.m_aBase;
        semillas.emplace_back(base.begin() + kTamCabeceraPartida, base.end());
        FUZZ_EXIGIR(DejarCompeticionesMenores(4));
        CManager* m = CContextoJuego::m_pListaManagers->Add();
        std::snprintf(m->m_szNombre, sizeof m->m_szNombre, "Manager");
        m->m_nEquipo = CContextoJuego::m_pListaEquipos->m_aEquipos[0].m_nId;
        std::vector<uint8_t> f;
        FUZZ_EXIGIR(ComponerPartidaGuardada(f));
        semillas.emplace_back(f.begin() + kTamCabeceraPartida, f.end());
        g_JuegoCuerpoFuzz.Restablecer();
    });
}

}  // namespace fuzzklb
