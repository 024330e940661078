// CListaEstadios: loading the stadium archive and the stadium lookups.
#include "core/listaestadios.h"

#include <cstdint>

#include "core/archivofdi.h"
#include "core/busquedaordenada.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "platform/lienzo/lectorbinario.h"

// Fills the stadium table from the archive and answers lookups by id. Cargar ends with every
// record or none. The lookups all go through BuscarId, which tries the place remembered in
// m_Vistos before halving; Buscar alone adds the team and default fallbacks. Returned pointers
// lead into the table itself, so they must not be kept across a load.
bool CListaEstadios::Cargar()
{
    RemoveAll();
    CArchivoFDI* archivo = AbrirArchivoFDI(kArchivo);
    if (!archivo)
        return false;
    const int num = archivo->GetNumEntradas();
    SetSize(num);
    bool ok = true;
    CNXReadBinaryFile lector;
    for (int i = 0; i < num; ++i) {
        const CEntradaFDI& entrada = archivo->GetEntrada(i);
        CEstadio& estadio = (*this)[i];
        // Nothing sorts the table afterwards: the halving in BuscarId relies on the archive's
        // entries coming in ascending id.
        estadio.m_nId = entrada.m_nId;
        lector.OpenMemory(entrada.m_pDatos, static_cast<int32_t>(entrada.m_nTamano));
        if (!estadio.Leer(lector)) {
            ok = false;
            break;
        }
    }
    lector.Close();
    // A failed record leaves the slots after it unread, so the whole table is dropped.
    if (!ok)
        RemoveAll();
    CerrarArchivoFDI(kArchivo);
    return ok;
}

CEstadio* CListaEstadios::BuscarId(uint32_t id)
{
    if (const int visto = m_Vistos.Visto(id, m_pDatos, GetNum()); visto >= 0)
        return &m_pDatos[visto];
    const int i = BuscarOrdenado(GetNum(), id, [&](int k) { return m_pDatos[k].m_nId; });
    if (i < 0)
        return nullptr;
    // Only hits are noted; an absent id is searched again each time.
    m_Vistos.Anotar(id, i);
    return &m_pDatos[i];
}

const CEstadio* CListaEstadios::BuscarId(uint32_t id) const
{
    // The shared search writes m_Vistos, so even a const lookup changes the object.
    return const_cast<CListaEstadios*>(this)->BuscarId(id);
}

CEstadio* CListaEstadios::Buscar(uint32_t id)
{
    // An id that is both a stadium's and a team's gives the stadium.
    if (CEstadio* estadio = BuscarId(id))
        return estadio;
    // A team id stands for that team's ground (summer tournaments store the
    // host's id as the venue).
    if (CContextoJuego::m_pListaEquipos)
        if (const CEquipo* equipo = CContextoJuego::m_pListaEquipos->GetEquipo(id))
            if (equipo->m_pEstadio)
                if (CEstadio* estadio = BuscarId(equipo->m_pEstadio->m_nId))
                    return estadio;
    return BuscarId(CEstadio::kIdDefecto);
}

const char* CListaEstadios::GetNombre(uint32_t id) const
{
    const CEstadio* estadio = BuscarId(id);
    return estadio ? estadio->m_szNombre : "X";
}

uint32_t CListaEstadios::GetAforo(uint32_t id) const
{
    const CEstadio* estadio = BuscarId(id);
    return estadio ? estadio->m_nAforo : 0;
}

int CListaEstadios::GetLatitud(uint32_t id) const
{
    const CEstadio* estadio = BuscarId(id);
    return estadio ? estadio->m_nLatitud : 0;
}
