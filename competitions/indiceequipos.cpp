// The participants index: 375 buckets of (team, value) entries.
#include "competitions/indiceequipos.h"

#include "platform/lienzo/flujo.h"

// Keeps one byte per team in a fixed array of bucket lists, so a lookup walks one short list.
// Writing derives the bucket from the team id, while the two-argument lookup takes it from the
// caller, so a bucket that is not that same remainder misses the team. The record holds the
// buckets in array order without their numbers, which ties saved data to the bucket count.
void CIndiceEquipos::SetValor(uint32_t equipo, uint8_t valor)
{
    // Team 380 lands in bucket 5 (380 mod 375) beside team 5; the full id kept in each entry tells
    // them apart.
    CLista<CEntrada>& cubeta = m_aCubetas[equipo % kNumCubetas];
    for (CEntrada& e : cubeta)
        if (e.m_nEquipo == equipo) {
            e.m_nValor = valor;
            return;
        }
    CEntrada* nueva = cubeta.Add();
    nueva->m_nEquipo = equipo;
    nueva->m_nValor = valor;
}

bool CIndiceEquipos::TieneValor(int cubeta, uint32_t equipo) const
{
    if (cubeta < 0 || cubeta >= kNumCubetas)
        return false;
    for (const CEntrada& e : m_aCubetas[cubeta])
        if (e.m_nEquipo == equipo)
            return e.m_nValor != 0;
    return false;
}

void CIndiceEquipos::Vaciar()
{
    for (CLista<CEntrada>& c : m_aCubetas)
        c.RemoveAll();
}

int CIndiceEquipos::GetNumEntradas(int cubeta) const
{
    if (cubeta < 0 || cubeta >= kNumCubetas)
        return 0;
    return m_aCubetas[cubeta].GetNum();
}

bool CIndiceEquipos::Guardar(CNXOutputStream& fichero) const
{
    for (const CLista<CEntrada>& cubeta : m_aCubetas) {
        if (fichero.Write(static_cast<int32_t>(cubeta.GetNum())) != 4)
            return false;
        for (const CEntrada& e : cubeta) {
            fichero.Write(e.m_nEquipo);
            fichero.Write(e.m_nValor);
        }
    }
    return true;
}

bool CIndiceEquipos::Cargar(CNXInputStream& fichero)
{
    constexpr int32_t kBytesEntrada = 5;
    for (CLista<CEntrada>& cubeta : m_aCubetas) {
        int32_t n = 0;
        if (fichero.Read(n) != 4)
            return false;
        // A count that the rest of the stream cannot hold is a corrupt record.
        if (n < 0 || n > (fichero.GetSize() - fichero.GetPosition()) / kBytesEntrada)
            return false;
        // Emptied only once the count has passed, so a refused count leaves this and the later
        // buckets as they were, with the earlier ones already replaced.
        cubeta.RemoveAll();
        for (int32_t i = 0; i < n; ++i) {
            CEntrada e;
            fichero.Read(e.m_nEquipo);
            fichero.Read(e.m_nValor);
            cubeta.Anadir(e);
        }
    }
    return true;
}
