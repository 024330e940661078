// The process-wide list of online game sessions and its current index.
#include "online/client/registro.h"

#include <new>
#include <vector>

#include "app/pantallasonline.h"
#include "online/partida.h"
#include "platform/lienzo/excepcion.h"

namespace {

// Keeps the sessions as plain pointers in one vector and names the current one by its position
// there. Creating or destroying a session changes the vector while the other sessions' mutexes are
// held, and every change of list or index ends by telling the screens' registry which session is
// now current. The list owns its sessions: DestruirPartidaOnline deletes the one it removes.
std::vector<CPartidaOnline*>& Partidas()
{
    static std::vector<CPartidaOnline*> partidas;
    return partidas;
}

CRelojRed g_RelojNuevas;

// At program start the index is 0, which names no session while the list is empty.
int g_nActual = 0;

bool IndiceValido(int i)
{
    return i >= 0 && i < static_cast<int>(Partidas().size());
}

// The screens' registry follows this list and its current session.
void SincronizarSesionesPantallas()
{
    PonerSesionOnlineActual(GetPartidaOnlineActual());
}

}  // namespace

int GetNumPartidasOnline()
{
    return static_cast<int>(Partidas().size());
}

CPartidaOnline* GetPartidaOnline(int i)
{
    return Partidas()[static_cast<size_t>(i)];
}

CPartidaOnline* GetPartidaOnlineActual()
{
    return IndiceValido(g_nActual) ? Partidas()[static_cast<size_t>(g_nActual)] : nullptr;
}

bool SetPartidaOnlineActual(int i)
{
    if (!IndiceValido(i))
        return false;
    g_nActual = i;
    SincronizarSesionesPantallas();
    return true;
}

void PonerRelojPartidasOnline(const CRelojRed& reloj)
{
    g_RelojNuevas = reloj;
}

int IndicePartidaOnlineActual()
{
    return g_nActual;
}

int IndicePartidaOnline(const CPartidaOnline* partida)
{
    const std::vector<CPartidaOnline*>& p = Partidas();
    for (size_t i = 0; i < p.size(); ++i)
        if (p[i] == partida)
            return static_cast<int>(i);
    return -1;
}

bool CrearPartidaOnline()
{
    std::vector<CPartidaOnline*>& p = Partidas();
    // The copy fixes which mutexes are released at the end: the new session joins p but was never
    // locked here.
    const std::vector<CPartidaOnline*> antes = p;
    for (CPartidaOnline* s : antes)
        s->Mutex().Lock();
    struct SSoltar {
        const std::vector<CPartidaOnline*>& s;
        ~SSoltar()
        {
            for (CPartidaOnline* x : s)
                x->Mutex().Unlock();
        }
    } soltar{antes};
    CPartidaOnline* nueva = nullptr;
    try {
        // Room is made before the session exists, so push_back cannot throw and leave the new
        // object without an owner.
        p.reserve(p.size() + 1);
        nueva = new CPartidaOnline();
    } catch (const std::bad_alloc&) {
        throw CGFXException(-65534, "");
    }
    nueva->PonerReloj(g_RelojNuevas);
    p.push_back(nueva);
    RegistrarSesionOnline(nueva);
    // With the index still at 0 and the list empty before, the first session becomes current here.
    SincronizarSesionesPantallas();
    return true;
}

bool DestruirPartidaOnline(int i)
{
    std::vector<CPartidaOnline*>& p = Partidas();
    if (i == g_nActual)
        g_nActual = -1;
    CPartidaOnline* quitada = p[static_cast<size_t>(i)];
    std::vector<CPartidaOnline*> otras;
    for (CPartidaOnline* s : p)
        if (s != quitada)
            otras.push_back(s);
    for (CPartidaOnline* s : otras)
        s->Mutex().Lock();
    if (quitada) {
        // The screens' registry drops the pointer before the object is freed.
        QuitarSesionOnline(quitada);
        delete quitada;
    }
    p.erase(p.begin() + i);
    p.shrink_to_fit();
    for (CPartidaOnline* s : otras)
        s->Mutex().Unlock();
    // The same index may now name another session: with A, B, C and index 1, removing A leaves 1
    // naming C.
    SincronizarSesionesPantallas();
    return true;
}
