// The team pool: additions with and without the admission test, and its saved form.
#include "competitions/bombo.h"

#include "platform/lienzo/flujo.h"

void CBombo::AnadirSinFiltro(uint16_t id)
{
    if (!Contiene(id))
        m_aIds.Anadir(id);
}

bool CBombo::Anadir(uint16_t id)
{
    if (Contiene(id))
        return true;
    if (m_pfnAdmision && !m_pfnAdmision(id))
        return false;
    m_aIds.Anadir(id);
    return true;
}

void CBombo::Quitar(uint16_t id)
{
    for (int i = m_aIds.GetNum() - 1; i >= 0; --i)
        if (m_aIds[i] == id)
            m_aIds.RemoveAt(i);
}

bool CBombo::Guardar(CNXOutputStream& fichero) const
{
    if (!fichero.IsOpen())
        return false;
    const int32_t inicio = fichero.GetPosition();
    try {
        const uint16_t n = static_cast<uint16_t>(m_aIds.GetNum());
        fichero.WriteOrThrow(n, 1);
        for (uint16_t i = 0; i < n; ++i)
            fichero.WriteOrThrow(m_aIds[i], 1);
    } catch (int) {
        fichero.Seek(inicio);
        return false;
    }
    return true;
}

bool CBombo::Cargar(CNXInputStream& fichero)
{
    if (!fichero.IsOpen())
        return false;
    const int32_t inicio = fichero.GetPosition();
    m_aIds.RemoveAll();
    try {
        uint16_t n = 0;
        fichero.ReadOrThrow(n, 1);
        for (uint16_t i = 0; i < n; ++i) {
            uint16_t id = 0;
            fichero.ReadOrThrow(id, 1);
            Anadir(id);
        }
        if (m_aIds.GetNum() != n)
            throw 1;
    } catch (int) {
        fichero.Seek(inicio);
        return false;
    }
    return true;
}
