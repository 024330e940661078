// The reference of a manager record and its stream form.
#include "core/marcamanager.h"

#include "core/contexto.h"
#include "core/equipo.h"
#include "platform/lienzo/flujo.h"

namespace {

// Saves a reference to two clubs as ids and turns them back into team table entries on reading.
// Presence bytes tell the reader which ids follow, and an id above 0xFFFF gives null without
// asking the table.
CEquipo* EquipoDeMarca(uint32_t id)
{
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    return equipos && id <= 0xFFFF ? equipos->GetEquipo(id) : nullptr;
}

}  // namespace

void CMarcaManager::Escribir(CNXOutputStream& f) const
{
    if (!m_pEquipo) {
        f.WriteOrThrow(static_cast<uint8_t>(0));
        return;
    }
    f.WriteOrThrow(static_cast<uint8_t>(1));
    f.WriteOrThrow(m_pEquipo->m_nId);
    f.WriteOrThrow(m_nAno);
    if (m_pOtro) {
        f.WriteOrThrow(static_cast<uint8_t>(1));
        f.WriteOrThrow(m_pOtro->m_nId);
    } else {
        f.WriteOrThrow(static_cast<uint8_t>(0));
    }
}

void CMarcaManager::Leer(CNXInputStream& f)
{
    uint8_t presente = 0;
    f.ReadOrThrow(presente);
    if (presente != 1) {
        Limpiar();
        return;
    }
    uint32_t equipo = 0;
    uint32_t ano = 0;
    uint8_t otroPresente = 0;
    uint32_t otro = 0;
    f.ReadOrThrow(equipo);
    f.ReadOrThrow(ano);
    f.ReadOrThrow(otroPresente);
    if (otroPresente == 1)
        f.ReadOrThrow(otro);
    // Assigned only once the last read is through, so a short transfer throws with the old
    // reference whole. An id the table does not hold still lets the year be read.
    m_pEquipo = EquipoDeMarca(equipo);
    m_nAno = ano;
    m_pOtro = otroPresente == 1 ? EquipoDeMarca(otro) : nullptr;
}
