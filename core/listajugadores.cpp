// CListaJugadores: loading the player archive, lookups, new ids and the best players of a country.
#include "core/listajugadores.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

#include "core/archivofdi.h"
#include "core/arenajugadores.h"
#include "core/busquedaordenada.h"
#include "core/contexto.h"
#include "core/estadisticas.h"
#include "core/ficheroseditor.h"
#include "core/lectorregistro.h"
#include "platform/lienzo/excepcion.h"

namespace {

constexpr int kCubos = CListaJugadores::kNumCubos;

// Calls f(bucket, place) once for every pair of the buckets: first by id, 0 up to the last 16-bit
// id (a bucket holds its ids ascending, so one cursor per bucket meets them in turn), then what a
// bucket holds past its cursor (ids above 16 bits, or pairs out of order), bucket by bucket.
// The load makes its players one after the other by id, so this walks their room forward, where
// bucket after bucket jumps 256 ids (a few hundred kilobytes) at every player.
// f must not add pairs to a bucket or take any out (the walk keeps each bucket's pairs and count).
template <class F>
void RecorrerPorId(CLista<CParJugador>* cubos, F&& f)
{
    int cursor[kCubos] = {};
    int num[kCubos];
    const CParJugador* pares[kCubos];
    int restantes = 0;
    for (int b = 0; b < kCubos; ++b) {
        num[b] = cubos[b].GetNum();
        pares[b] = cubos[b].begin();
        restantes += num[b];
    }
    // Up to the highest id taken, not every possible one.
    for (uint32_t id = 0; id < CListaJugadores::kNumIds && restantes > 0; ++id) {
        const int b = static_cast<int>(id % kCubos);
        while (cursor[b] < num[b] && pares[b][cursor[b]].m_nId == id) {
            f(b, cursor[b]++);
            --restantes;
        }
    }
    for (int b = 0; b < kCubos; ++b)
        for (int i = cursor[b]; i < num[b]; ++i)
            f(b, i);
}

void BorrarJugadores(CLista<CParJugador>* cubos)
{
    bool vacios = true;
    for (int b = 0; b < kCubos && vacios; ++b)
        vacios = cubos[b].IsEmpty();
    if (vacios)
        return;
    // The rooms of a load's players and names go back to their blocks in one step each.
    CArenaJugadores::CDevolucionEnLote lote;
    RecorrerPorId(cubos, [cubos](int b, int i) {
        CParJugador& par = cubos[b][i];
        delete par.m_pJugador;
        par.m_pJugador = nullptr;
    });
    for (int b = 0; b < kCubos; ++b)
        cubos[b].RemoveAll();
}

// A player of the load, in its block while it has room.
CJugador* NuevoJugador(CArenaJugadores& arena)
{
    try {
        return new (arena) CJugador();
    } catch (const std::bad_alloc&) {
        CGFXException::SinMemoria();
    }
    return nullptr;
}

}  // namespace

CListaJugadores::~CListaJugadores()
{
    BorrarJugadores(m_aCubos);
}

void CListaJugadores::Liberar()
{
    BorrarJugadores(m_aCubos);
    m_nSiguienteId = kIdInicial;
    if (CContextoJuego::m_pEstadisticas)
        CContextoJuego::m_pEstadisticas->Vaciar();
}

void CListaJugadores::Cargar()
{
    Liberar();
    for (uint8_t& p : m_aPresencia)
        p = 0;
    CArchivoFDI* archivo = AbrirArchivoFDI(kArchivo);
    if (archivo) {
        const int num = archivo->GetNumEntradas();
        // Each bucket is sized once for every entry that may fall in it and
        // cut to what it holds at the end.
        int llenos[kNumCubos] = {};
        int validas = 0;
        std::size_t bytesNombres = 0;
        for (int i = 0; i < num; ++i) {
            const CEntradaFDI& entrada = archivo->GetEntrada(i);
            const uint32_t id = entrada.m_nId;
            if (id != 0 && id < kNumIds) {
                ++llenos[id % kNumCubos];
                ++validas;
                // A record's names take at most its bytes.
                bytesNombres += CArenaJugadores::Paso(entrada.m_nTamano);
            }
        }
        // Every pair is written as an empty one here: the room is not cleared first.
        for (int b = 0; b < kNumCubos; ++b) {
            m_aCubos[b].SetSizeSinIniciar(llenos[b]);
            for (CParJugador& par : m_aCubos[b])
                par = CParJugador{CParJugador::kVacio, nullptr};
            llenos[b] = 0;
        }
        // One block for the players of every entry that may be filed, and the one made ahead.
        CArenaJugadores arena(validas + 1, sizeof(CJugador));
        CArenaJugadores nombres(bytesNombres);
        CJugador* jugador = NuevoJugador(arena);
        for (int i = 0; i < num; ++i) {
            const CEntradaFDI& entrada = archivo->GetEntrada(i);
            // Ids are 16-bit: an entry beyond them cannot be filed.
            if (entrada.m_nId == 0 || entrada.m_nId >= kNumIds)
                continue;
            CLectorRegistro lector(entrada.m_pDatos, entrada.m_nTamano);
            if (!jugador->Leer(lector, &nombres))
                continue;
            // The record's own id is the entry's.
            if (jugador->m_nId != entrada.m_nId) {
                jugador->m_nId = entrada.m_nId;
                jugador->m_nIdTabla = static_cast<uint16_t>(entrada.m_nId);
                jugador->ConstruirEnlace();
            }
            jugador->m_nIdArchivo = static_cast<uint16_t>(entrada.m_nId);
            const int b = static_cast<int>(entrada.m_nId % kNumCubos);
            CLista<CParJugador>& cubo = m_aCubos[b];
            cubo[llenos[b]].m_nId = entrada.m_nId;
            cubo[llenos[b]].m_pJugador = jugador;
            // The teams look their squads up next: each id's place is known.
            m_aPosicionVista[entrada.m_nId] = static_cast<uint16_t>(llenos[b]);
            ++llenos[b];
            m_aPresencia[entrada.m_nId] = 1;
            jugador = NuevoJugador(arena);
        }
        delete jugador;
        for (int b = 0; b < kNumCubos; ++b)
            m_aCubos[b].SetSize(llenos[b]);
    }
    AplicarEditor();
}

void CListaJugadores::AplicarEditor()
{
    RecorrerFicherosEditor("dbdat\\editor\\j*.dbc", "j", 5, [this](uint32_t id) {
        if (CJugador* jugador = GetJugador(id))
            jugador->LeerEditor(false);
    });
}

int CListaJugadores::BuscarEnCubo(uint32_t id) const
{
    const CLista<CParJugador>& cubo = m_aCubos[id % kNumCubos];
    // The place where the id was last found, when it still holds it; the bucket's search otherwise.
    if (id < kNumIds) {
        const int visto = m_aPosicionVista[id];
        if (visto < cubo.GetNum() && cubo[visto].m_nId == id)
            return visto;
    }
    const int i = BuscarOrdenado(cubo.GetNum(), id, [&cubo](int k) { return cubo[k].m_nId; });
    if (i >= 0 && id < kNumIds && i <= UINT16_MAX)
        m_aPosicionVista[id] = static_cast<uint16_t>(i);
    return i;
}

CJugador* CListaJugadores::GetJugadorBuscado(uint32_t id) const
{
    if (id == 0 || id >= kNumIds)
        return nullptr;
    const int i = BuscarEnCubo(id);
    return i >= 0 ? m_aCubos[id % kNumCubos][i].m_pJugador : nullptr;
}

uint32_t CListaJugadores::GetIdEquipo(uint32_t id) const
{
    const CJugador* jugador = GetJugador(id);
    return jugador ? jugador->m_nEquipo : 0;
}

int CListaJugadores::GetNumJugadores() const
{
    int n = 0;
    for (const CLista<CParJugador>& cubo : m_aCubos)
        n += cubo.GetNum();
    return n;
}

int CListaJugadores::GetTodos(CLista<CJugador*>& lista) const
{
    lista.SetSize(GetNumJugadores());
    int n = 0;
    for (const CLista<CParJugador>& cubo : m_aCubos)
        for (const CParJugador& par : cubo)
            lista[n++] = par.m_pJugador;
    return n;
}

uint32_t CListaJugadores::NuevoId()
{
    for (uint32_t id = 1; id < kNumIds; ++id)
        if (!m_aPresencia[id]) {
            m_aPresencia[id] = 1;
            return id;
        }
    return kNumIds;
}

void CListaJugadores::SetPresencia(uint32_t id, uint8_t valor)
{
    if (id < kNumIds)
        m_aPresencia[id] = valor;
}

CParJugador* CListaJugadores::Insertar(CJugador* jugador)
{
    if (!jugador)
        return nullptr;
    uint32_t a = jugador->m_nId;
    if (a == 0 || a >= kNumIds) {
        a = NuevoId();
    } else if (a >= m_nSiguienteId) {
        m_nSiguienteId = a + 1;
    }
    if (a < kNumIds && BuscarEnCubo(a) >= 0 && m_aCubos[a % kNumCubos][BuscarEnCubo(a)].m_pJugador != jugador)
        a = NuevoId();
    // Every id is taken: the player cannot be filed.
    if (a >= kNumIds)
        return nullptr;
    if (a == jugador->m_nId && jugador->m_nIdTabla != a)
        Eliminar(jugador->m_nIdTabla);
    jugador->m_nId = a;
    jugador->m_nIdTabla = static_cast<uint16_t>(a);
    jugador->ConstruirEnlace();
    CLista<CParJugador>& cubo = m_aCubos[a % kNumCubos];
    int i = BuscarEnCubo(a);
    if (i < 0) {
        i = -i - 1;
        CParJugador par;
        par.m_nId = a;
        par.m_pJugador = jugador;
        cubo.Insert(i, par);
    } else {
        cubo[i].m_pJugador = jugador;
    }
    m_aPresencia[a] = 1;
    return &cubo[i];
}

void CListaJugadores::Eliminar(uint32_t id)
{
    if (id == 0 || id >= kNumIds)
        return;
    const int i = BuscarEnCubo(id);
    if (i >= 0)
        m_aCubos[id % kNumCubos].RemoveAt(i);
}

void CListaJugadores::EliminarSinEquipo()
{
    // The players are asked for their team in the order they lie in memory (see RecorrerPorId);
    // a pair whose player goes is marked, and each bucket is then closed up in its own order.
    int inicio[kNumCubos + 1] = {};
    for (int b = 0; b < kNumCubos; ++b)
        inicio[b + 1] = inicio[b] + m_aCubos[b].GetNum();
    std::vector<uint8_t> quitar(static_cast<std::size_t>(inicio[kNumCubos]), 0);
    // Each bucket's first pair that goes (its count when none does): the pairs before it stay
    // where they are, and a bucket that keeps all of its pairs is not walked again.
    int primero[kNumCubos];
    for (int b = 0; b < kNumCubos; ++b)
        primero[b] = m_aCubos[b].GetNum();
    bool alguno = false;
    RecorrerPorId(m_aCubos, [&](int b, int i) {
        CParJugador& par = m_aCubos[b][i];
        if (par.m_pJugador && par.m_pJugador->m_nEquipo == 0) {
            delete par.m_pJugador;
            quitar[static_cast<std::size_t>(inicio[b] + i)] = 1;
            primero[b] = i < primero[b] ? i : primero[b];
            alguno = true;
        }
    });
    if (!alguno)
        return;
    for (int b = 0; b < kNumCubos; ++b) {
        CLista<CParJugador>& cubo = m_aCubos[b];
        if (primero[b] >= cubo.GetNum())
            continue;
        int n = primero[b];
        for (int i = primero[b]; i < cubo.GetNum(); ++i)
            if (!quitar[static_cast<std::size_t>(inicio[b] + i)])
                cubo[n++] = cubo[i];
        cubo.SetSize(n);
    }
}

int CListaJugadores::MejoresDePais(uint8_t nacionalidad, CLista<CJugador*>& lista, int maximo) const
{
    MejoresDePaises(&nacionalidad, 1, &lista, maximo);
    return lista.GetNum();
}

void CListaJugadores::MejoresDePaises(const uint8_t* naciones, int n, CLista<CJugador*>* listas, int maximo) const
{
    for (int i = 0; i < n; ++i)
        listas[i].RemoveAll();
    if (maximo <= 0 || n <= 0 || !naciones)
        return;
    // The list each nationality fills, that of its first asking (-1 for the others): one walk
    // reads each player once, however many nationalities are asked.
    int listaDe[256];
    std::fill(std::begin(listaDe), std::end(listaDe), -1);
    for (int i = n - 1; i >= 0; --i)
        listaDe[naciones[i]] = i;
    for (const CLista<CParJugador>& cubo : m_aCubos) {
        for (const CParJugador& par : cubo) {
            CJugador* jugador = par.m_pJugador;
            if (!jugador)
                continue;
            const int l = listaDe[jugador->m_nNacionalidad];
            if (l < 0 || jugador->EstaLesionado())
                continue;
            CLista<CJugador*>& lista = listas[l];
            const int suma = jugador->SumaBasicas();
            // The list is kept strongest first; a newcomer goes before the
            // first weaker player, and the weakest falls off when it is full.
            int sitio = lista.GetNum();
            while (sitio > 0 && lista[sitio - 1]->SumaBasicas() < suma)
                --sitio;
            if (sitio >= maximo)
                continue;
            lista.Insert(sitio, jugador);
            if (lista.GetNum() > maximo)
                lista.SetSize(maximo);
        }
    }
    for (int i = 0; i < n; ++i)
        if (listaDe[naciones[i]] != i)
            listas[i].Copiar(listas[listaDe[naciones[i]]]);
}
