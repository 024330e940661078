// The whole-game and manager-list bodies of an online game.
#include "online/data/clasespartida.h"

#include "app/pantallasonline.h"
#include "club/partidaguardada.h"
#include "core/contexto.h"
#include "core/listaequipos.h"
#include "core/listajugadores.h"
#include "core/listamanagers.h"
#include "core/opciones.h"
#include "online/juegolocal.h"
#include "online/partida.h"

namespace {

// The class being streamed, for the record writers that stream differently inside a message; none
// again at the end of the scope.
class CClaseEnCurso {
public:
    explicit CClaseEnCurso(FabricaVTDA clase) { SetClaseOnlineActual(clase); }
    // Ending a scope clears the class and does not bring back an earlier one, so after a nested
    // scope no class is current. CVTDAPartida::LeerDatos nests this way, and its inner scope
    // closes only when the body has been read.
    ~CClaseEnCurso() { SetClaseOnlineActual(nullptr); }
    CClaseEnCurso(const CClaseEnCurso&) = delete;
    CClaseEnCurso& operator=(const CClaseEnCurso&) = delete;
};

// Shared by the full and the reduced list. The body replaces the program's own manager list, so
// the shown manager is remembered by club and looked up again, since the same index may now hold
// someone else. The index repair and the forced settings run even when the body did not read
// whole.
bool LeerListaManagersOnline(CVTDABase& objeto, CNXInputStream& f, bool basica)
{
    CClaseEnCurso clase(objeto.GetFabrica());
    COpciones* opciones = CContextoJuego::m_pOpciones;
    CListaManagers* managers = CContextoJuego::m_pListaManagers;
    if (!opciones || !managers)
        return false;
    // The club of the manager this program shows, found again by its club after the list changes.
    uint32_t equipoActual = 0xFFFF;
    // An index past the end of the list leaves 0xFFFF, which skips the search below: with two
    // managers, index 2 names nobody.
    if (opciones->m_nManagerActual < static_cast<uint32_t>(managers->GetNum()))
        equipoActual = (*managers)[static_cast<int>(opciones->m_nManagerActual)].m_nEquipo;
    const bool bien = LeerCuerpoListaManagers(f, basica, true);
    if (equipoActual != 0xFFFF)
        for (int k = 0; k < managers->GetNum(); ++k)
            if ((*managers)[k].m_nEquipo == equipoActual) {
                // When no manager runs the remembered club, the loop ends without touching the
                // index.
                opciones->m_nManagerActual = static_cast<uint32_t>(k);
                break;
            }
    // Needs the new list in place, because the settings are applied to each manager now in it.
    ForzarOpcionesManagersOnline();
    // A user whose club no manager runs any more: the list the server sent is not his game.
    if (auto* partida = dynamic_cast<CPartidaOnline*>(SesionOnlineActual()))
        for (const CUsuarioPartida& u : partida->Usuarios()) {
            // With any other kind of session, or none, the cast gives null and this check is
            // skipped. A missing club marks the object invalid but does not alter the returned
            // value, which tells only whether the body read.
            bool tenido = false;
            for (const CManager& m : *managers)
                tenido = tenido || m.m_nEquipo == u.m_nEquipo;
            if (!tenido)
                objeto.m_bValido = false;
        }
    return bien;
}

bool EscribirListaManagersOnline(CVTDABase& objeto, CNXOutputStream& f, bool basica)
{
    CClaseEnCurso clase(objeto.GetFabrica());
    EscribirCuerpoListaManagers(f, basica);
    return true;
}

}  // namespace

void ForzarOpcionesManagersOnline()
{
    COpciones* o = CContextoJuego::m_pOpciones;
    CListaManagers* managers = CContextoJuego::m_pListaManagers;
    if (!o || !managers)
        return;
    const uint32_t actual = o->m_nManagerActual;
    for (int k = 0; k < managers->GetNum(); ++k) {
        // The settings go to whichever manager is current, so the index itself walks the list.
        o->m_nManagerActual = static_cast<uint32_t>(k);
        o->SetOpcion(OPCION_MODO_ENTRENADOR, 0);
        o->m_nNivelAvisos = 4;
        for (int n : {10, 18, 0})
            o->SetOpcion(n, 0);
        for (int n : {12, 13, 16})
            o->SetOpcion(n, 1);
        for (int n : {11, 5, 17, 20})
            o->SetOpcion(n, 0);
    }
    // Without this the last manager in the list would stay as the one shown.
    o->m_nManagerActual = actual;
}

bool CVTDAPartida::EscribirDatos(CNXOutputStream& f)
{
    CClaseEnCurso clase(GetFabrica());
    return EscribirCuerpoPartida(f);
}

bool CVTDAPartida::LeerDatos(CNXInputStream& f)
{
    // The class is set before the reset, so it is also current while the new game is being
    // prepared.
    CClaseEnCurso clase(GetFabrica());
    // A fresh game under whatever the body holds.
    LiberarJuegoLocalOnline(true);
    // A failed preparation returns before a byte of the body is taken from the stream.
    if (!PrepararJuegoLocalOnline(true))
        return false;
    return LeerSobreJuegoNuevo(f);
}

bool CVTDAPartida::LeerSobreJuegoNuevo(CNXInputStream& f)
{
    CClaseEnCurso clase(GetFabrica());
    const bool bien = LeerCuerpoPartida(f, true);
    // Runs whether or not the body read whole; the result of the read is kept aside and returned
    // unchanged.
    if (CContextoJuego::m_pListaJugadores)
        CContextoJuego::m_pListaJugadores->EliminarSinEquipo();
    return bien;
}

bool CVTDAListaPlayer::LeerDatos(CNXInputStream& f)
{
    return LeerListaManagersOnline(*this, f, false);
}

bool CVTDAListaPlayer::EscribirDatos(CNXOutputStream& f)
{
    return EscribirListaManagersOnline(*this, f, false);
}

bool CVTDABasicListaPlayer::LeerDatos(CNXInputStream& f)
{
    // The flag must match the one in EscribirDatos below, since it selects the reduced record on
    // both sides.
    return LeerListaManagersOnline(*this, f, true);
}

bool CVTDABasicListaPlayer::EscribirDatos(CNXOutputStream& f)
{
    return EscribirListaManagersOnline(*this, f, true);
}
