// CEstadio: reading and writing a stadium record, usable capacity.
#include "core/estadio.h"

#include <cstring>

#include "core/estadioequipo.h"
#include "platform/lienzo/aleatorio.h"
#include "platform/lienzo/flujo.h"

// Reads and writes stadium records and a club's facility levels. Leer gathers the fields in locals
// and stores them only once the stream has shown no error, so a failed read leaves the stadium
// untouched.
bool CEstadio::Leer(CNXInputStream& f)
{
    char nombre[kTamNombre];
    if (f.Decode(nombre, kTamNombre) == 0)
        return false;
    f.Skip(2);
    int8_t latitud = 0;
    uint8_t pais = 0;
    uint32_t aforo1 = 0;
    uint32_t aforo2 = 0;
    f.Read(latitud);
    f.Read(pais);
    f.Skip(2);
    f.Read(aforo1);
    f.Read(aforo2);
    if (f.HasError())
        return false;
    std::memcpy(m_szNombre, nombre, kTamNombre);
    m_nAncho = 70;
    m_nLargo = 105;
    m_nLatitud = (latitud > 90 || latitud < -90) ? kLatitudDefecto : latitud;
    m_nPais = pais;
    m_nAforoExtra = 0;
    // The two parts are added as the file gives them; a sum that wraps is
    // taken as the larger part rather than as a tiny ground.
    const uint32_t suma = aforo1 + aforo2;
    // An unsigned sum below one of its parts has wrapped: 4,000,000,000 + 1,000,000,000 gives
    // 705,032,704, so 4,000,000,000 is kept.
    m_nAforo = suma < aforo1 ? (aforo1 > aforo2 ? aforo1 : aforo2) : suma;
    if (m_nAforo == 0)
        m_nAforo = 1000 + 100 * static_cast<uint32_t>(Random() % 150);
    return true;
}

bool CEstadio::Escribir(CNXOutputStream& f) const
{
    f.Encode(m_szNombre);
    f.Write(uint16_t{0});
    f.Write(m_nLatitud);
    f.Write(m_nPais);
    f.Write(uint16_t{0});
    f.Write(m_nAforo);
    // The second part is 0, so reading back adds up to the same capacity.
    f.Write(uint32_t{0});
    return !f.HasError();
}

uint32_t CEstadio::GetAforoUtil() const
{
    if (m_pEstadioEquipo && m_pEstadioEquipo->ObrasEnCurso())
        return m_nAforo - (m_nAforo / 10000) * 500;
    return m_nAforo;
}

bool CEstadioEquipo::Leer(CNXInputStream& f)
{
    uint8_t obras = 0;
    uint8_t niveles[kNumRequisitos];
    // Both reads must be complete before a member changes.
    if (f.Read(obras) != 1 || f.Read(niveles, kNumRequisitos) != kNumRequisitos)
        return false;
    m_bObrasGradas = obras;
    for (int i = 0; i < kNumRequisitos; ++i)
        m_anNivelRequisito[i] = niveles[i];
    return true;
}

void CEstadioEquipo::Escribir(CNXOutputStream& f) const
{
    f.WriteOrThrow(m_bObrasGradas);
    f.WriteOrThrow(m_anNivelRequisito, kNumRequisitos);
}
