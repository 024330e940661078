// The team pool: additions with and without the admission test, and its saved form.
#include "competitions/bombo.h"

#include <bitset>

#include "competitions/entorno.h"
#include "competitions/equipospais.h"
#include "core/registroflujo.h"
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
    if (!Admite(id))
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

void CBombo::ListaPaisesEuropeos()
{
    const int n = EquiposPais::NumPaises();
    // Country 0 is no country.
    for (int pais = 1; pais < n; ++pais)
        if (EquiposPais::EsEuropeo(pais))
            AnadirSinFiltro(static_cast<uint16_t>(pais));
}

void CBombo::AnadirEquiposDePaises(const CBombo& paises, const CBombo& excluidos)
{
    // The ids already in the pool or excluded, marked once: a continent's clubs are a thousand or
    // more, and asking the growing pool's list for each of them walked it every time.
    std::bitset<65536> fuera;
    for (uint16_t id : m_aIds)
        fuera.set(id);
    for (uint16_t id : excluidos.m_aIds)
        fuera.set(id);
    for (uint16_t pais : paises.m_aIds) {
        const int n = EquiposPais::NumEquipos(pais);
        for (int j = 0; j < n; ++j) {
            const uint16_t equipo = EquiposPais::Equipo(pais, j);
            if (fuera.test(equipo) || !Admite(equipo))
                continue;
            m_aIds.Anadir(equipo);
            fuera.set(equipo);
        }
    }
}

namespace {
// An index below n from the generator's next value.
int IndiceAzar(int n)
{
    return static_cast<int>(static_cast<int64_t>(n) * Entorno::Rand() / 32768);
}
}  // namespace

void CBombo::Sortear(const CBombo& paises, int n, const CBombo& excluidos)
{
    if (n <= 0)
        return;
    auto sorteable = [&](uint16_t equipo) { return !Contiene(equipo) && Admite(equipo) && !excluidos.Contiene(equipo); };
    int conEquipos = 0;
    for (int k = 0; k < paises.m_aIds.GetNum(); ++k) {
        const uint16_t pais = paises.m_aIds[k];
        // A country listed twice (a caller filled the list directly) counts once: the draw takes
        // one club per country, and counting it twice would let the draw wait for ever.
        if (paises.m_aIds.Buscar(pais) != k)
            continue;
        const int m = EquiposPais::NumEquipos(pais);
        for (int j = 0; j < m; ++j)
            if (sorteable(EquiposPais::Equipo(pais, j))) {
                ++conEquipos;
                break;
            }
    }
    if (conEquipos < n)
        return;
    // Every country counted above still has a club to draw until it is used, so the attempts end.
    CBombo usados;
    while (n > 0) {
        const uint16_t pais = paises.m_aIds[IndiceAzar(paises.GetNum())];
        if (usados.Contiene(pais))
            continue;
        const int m = EquiposPais::NumEquipos(pais);
        if (m <= 0)
            continue;
        const uint16_t equipo = EquiposPais::Equipo(pais, IndiceAzar(m));
        if (!sorteable(equipo))
            continue;
        Anadir(equipo);
        --n;
        usados.AnadirSinFiltro(pais);
    }
}

bool CBombo::Guardar(CNXOutputStream& fichero) const
{
    return IntentarRegistro(fichero, [&] {
        const uint16_t n = static_cast<uint16_t>(m_aIds.GetNum());
        fichero.WriteOrThrow(n, 1);
        for (uint16_t i = 0; i < n; ++i)
            fichero.WriteOrThrow(m_aIds[i], 1);
    });
}

bool CBombo::Cargar(CNXInputStream& fichero)
{
    return IntentarRegistro(fichero, [&] {
        m_aIds.RemoveAll();
        uint16_t n = 0;
        fichero.ReadOrThrow(n, 1);
        // As Anadir, an id at a time, with the ids taken so far marked rather than searched for: a
        // pool of every club of a draw is hundreds of ids.
        std::bitset<65536> tomados;
        for (uint16_t i = 0; i < n; ++i) {
            uint16_t id = 0;
            fichero.ReadOrThrow(id, 1);
            if (tomados[id] || !Admite(id))
                continue;
            tomados[id] = true;
            m_aIds.Anadir(id);
        }
        if (m_aIds.GetNum() != n)
            throw 1;
    });
}
