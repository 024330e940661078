// Fuzz entry points of an online game's two game bodies: the whole game a client loads over a
// freshly reset game, and the human managers' list (full or reduced records). The inputs run on a
// thread of the target's own with a game context of its own, the sample world's game made once; a
// manager list read is followed by the list the game held before, so that every input meets the
// same game (the whole-game body makes its game anew itself, as a client's does).
#include <cstdio>
#include <thread>

#include "comun.h"
#include "objetivos.h"

#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "core/listamanagers.h"
#include "core/manager.h"
#include "online/data/clasespartida.h"
#include "online/juegolocal.h"

namespace fuzzklb {

namespace {

enum ESeleccionPartidaOnline { kPoPartida, kPoLista, kPoListaBasica, kNumPartidaOnline };

// The body over exact copies of the bytes: true when the reader took it.
template <class T>
bool LeerCuerpoOnline(const uint8_t* datos, size_t tamano)
{
    T objeto;
    CLectorExacto lector(datos, tamano);
    const bool ok = objeto.LeerDatos(lector.Flujo());
    const int32_t posicion = lector.Flujo().GetPosition();
    FUZZ_EXIGIR(posicion >= 0 && posicion <= lector.Tamano());
    return ok;
}

template <class T>
std::vector<uint8_t> EscribirCuerpoOnline()
{
    T objeto;
    return Bytes([&](CFlujoMemoria& f) { objeto.EscribirDatos(f); });
}

// Every manager whose club is in the game runs its office, and no office points past the list.
void ComprobarManagersOnline()
{
    const CListaManagers& managers = *CContextoJuego::m_pListaManagers;
    CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    for (int k = 0; k < managers.GetNum(); ++k)
        if (CEquipo* e = managers[k].TieneEquipo() ? equipos.GetEquipo(managers[k].m_nEquipo) : nullptr)
            FUZZ_EXIGIR(e->GetIndiceManager() == static_cast<uint32_t>(k));
    for (const CEquipo& e : equipos.m_aEquipos) {
        const uint32_t i = e.GetIndiceManager();
        FUZZ_EXIGIR(i == CEquipo::kSinManager || i < static_cast<uint32_t>(managers.GetNum()));
    }
}

// A body the reader took is written again and read back whole, and from then on its written form
// is stable.
template <class T>
void ComprobarReescritura()
{
    const std::vector<uint8_t> una = EscribirCuerpoOnline<T>();
    FUZZ_EXIGIR(LeerCuerpoOnline<T>(una.data(), una.size()));
    const std::vector<uint8_t> otra = EscribirCuerpoOnline<T>();
    FUZZ_EXIGIR(otra == una);
}

// A whole-game body refused part-way leaves part of a game: the next manager list meets a whole one,
// made then (the next whole-game body makes its game anew itself).
bool g_bJuegoOnlineIncompleto = false;

void PartidaOnlineFuzz(int seleccion, const uint8_t* datos, size_t tamano)
{
    if (seleccion != kPoPartida && g_bJuegoOnlineIncompleto) {
        LiberarJuegoLocalOnline(true);
        FUZZ_EXIGIR(PrepararJuegoLocalOnline(true));
        g_bJuegoOnlineIncompleto = false;
    }
    switch (seleccion) {
    case kPoPartida: {
        // A manager before the body: the reset leaves none, whatever the body holds.
        CContextoJuego::m_pListaManagers->Add()->m_nEquipo = 1;
        const bool ok = LeerCuerpoOnline<CVTDAPartida>(datos, tamano);
        FUZZ_EXIGIR(CContextoJuego::m_pListaManagers->GetNum() == 0);
        if (ok)
            ComprobarReescritura<CVTDAPartida>();
        g_bJuegoOnlineIncompleto = !ok;
        break;
    }
    case kPoLista:
    case kPoListaBasica: {
        const bool basica = seleccion == kPoListaBasica;
        const std::vector<uint8_t> anterior = EscribirCuerpoOnline<CVTDAListaPlayer>();
        const bool ok = basica ? LeerCuerpoOnline<CVTDABasicListaPlayer>(datos, tamano)
                               : LeerCuerpoOnline<CVTDAListaPlayer>(datos, tamano);
        ComprobarManagersOnline();
        if (ok) {
            if (basica)
                ComprobarReescritura<CVTDABasicListaPlayer>();
            else
                ComprobarReescritura<CVTDAListaPlayer>();
            ComprobarManagersOnline();
        }
        FUZZ_EXIGIR(LeerCuerpoOnline<CVTDAListaPlayer>(anterior.data(), anterior.size()));
        break;
    }
    default: break;
    }
}

// The target's game, made once on a thread of its own, so that the process's game stays as it was.
void EnHiloPartidaOnline(int seleccion, const uint8_t* datos, size_t tamano)
{
    static CHiloJuegoFuzz hilo([] { return PrepararJuegoLocalOnline(true); }, [] { LiberarJuegoLocalOnline(true); });
    hilo.Ejecutar([&] { PartidaOnlineFuzz(seleccion, datos, tamano); });
}

std::vector<uint8_t> ConSelectorOnline(int selector, const std::vector<uint8_t>& bytes)
{
    std::vector<uint8_t> r(1, static_cast<uint8_t>(selector));
    r.insert(r.end(), bytes.begin(), bytes.end());
    return r;
}

}  // namespace

// The whole-game body (the first byte chooses it or a manager list): a refused body leaves no
// manager; a taken one is written and read back the same; a manager list leaves every manager's
// club run by that manager and no office past the list.
void ProbarPartidaOnline(const uint8_t* datos, size_t tamano)
{
    PrepararEntorno();
    const int seleccion = Elegir(datos, tamano, kNumPartidaOnline);
    EnHiloPartidaOnline(seleccion, datos, tamano);
}

void SemillasPartidaOnline(CSemillas& semillas)
{
    PrepararEntorno();
    std::thread hilo([&] {
        CrearContextoJuego();
        // The whole-game seed over the four competitions whose records are smallest: the sample
        // world's every league would make it megabytes, and every input that grows from it as slow.
        if (PrepararJuegoLocalOnline(true) && DejarCompeticionesMenores(4)) {
            // Two managers with clubs, one without.
            const CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
            for (int i = 0; i < 3; ++i) {
                CManager* m = CContextoJuego::m_pListaManagers->Add();
                std::snprintf(m->m_szNombre, sizeof m->m_szNombre, "Manager %u", static_cast<unsigned>(i) % 10u);
                m->m_nEquipo = i < 2 ? equipos.m_aEquipos[i].m_nId : CManager::kSinEquipo;
            }
            semillas.push_back(ConSelectorOnline(kPoLista, EscribirCuerpoOnline<CVTDAListaPlayer>()));
            semillas.push_back(ConSelectorOnline(kPoListaBasica, EscribirCuerpoOnline<CVTDABasicListaPlayer>()));
            semillas.push_back(ConSelectorOnline(kPoPartida, EscribirCuerpoOnline<CVTDAPartida>()));
            LiberarJuegoLocalOnline(true);
        }
        DestruirContextoJuego();
    });
    hilo.join();
}

}  // namespace fuzzklb
