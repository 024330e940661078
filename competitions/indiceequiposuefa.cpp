// The UEFA cup's match index: entries, buckets by calendar day and the saved records.
#include "competitions/indiceequiposuefa.h"

#include <cstring>

#include "core/fecha.h"
#include "platform/lienzo/flujo.h"

// ---- Entry ----

CEntradaIndiceUEFA::CEntradaIndiceUEFA(uint16_t equipo, int32_t clave, const char* texto, const CPartido& partido)
    : m_nEquipo(equipo), m_nClave(clave), m_Partido(partido)
{
    PonerTexto(texto);
}

void CEntradaIndiceUEFA::PonerTexto(const char* texto)
{
    const size_t largo = texto ? strnlen(texto, kTamTexto - 1) : 0;
    if (largo > 0)
        std::memcpy(m_szTexto, texto, largo);
    m_szTexto[largo] = '\0';
}

bool CEntradaIndiceUEFA::Guardar(CNXOutputStream& fichero) const
{
    const int32_t largo = static_cast<int32_t>(strnlen(m_szTexto, kTamTexto - 1));
    bool completa = fichero.Write(m_nEquipo) == 2;
    completa = fichero.Write(m_nClave) == 4 && completa;
    completa = fichero.Write(largo) == 4 && completa;
    completa = fichero.Write(m_szTexto, largo) == largo && completa;
    // The match record throws its stream failure; a match that is not written whole fails the
    // entry (a reader could not find the next one).
    try {
        m_Partido.Guardar(fichero);
    } catch (int) {
        completa = false;
    }
    return completa;
}

bool CEntradaIndiceUEFA::Cargar(CNXInputStream& fichero)
{
    if (fichero.Read(m_nEquipo) != 2 || fichero.Read(m_nClave) != 4)
        return false;
    int32_t largo = 0;
    if (fichero.Read(largo) != 4)
        return false;
    // The length comes from the file: it must fit the 256-byte text and the rest of the stream.
    if (largo < 0 || largo > kTamTexto - 1 || largo > fichero.GetSize() - fichero.GetPosition())
        return false;
    if (fichero.Read(m_szTexto, largo) != largo)
        return false;
    m_szTexto[largo] = '\0';
    try {
        m_Partido.Cargar(fichero);
    } catch (int) {
        return false;
    }
    return true;
}

// ---- Index ----

int32_t CIndiceEquiposUEFA::Clave(const CNXDate& fecha)
{
    const int8_t mes = static_cast<int8_t>(fecha.GetMonth());
    const int8_t dia = static_cast<int8_t>(fecha.GetDay());
    return mes * 31 + dia;
}

int CIndiceEquiposUEFA::Cubeta(int32_t clave)
{
    // A damaged date could give a negative key; it still lands in a bucket.
    const int c = clave % kNumCubetas;
    return c < 0 ? c + kNumCubetas : c;
}

void CIndiceEquiposUEFA::Anadir(const CNXDate& fecha, uint16_t equipo, const char* texto, const CPartido& partido)
{
    const int32_t clave = Clave(fecha);
    m_aCubetas[Cubeta(clave)].Anadir(equipo, clave, texto, partido);
}

CPartido CIndiceEquiposUEFA::Buscar(int cubeta, uint16_t equipo, char* texto, int tam, bool& encontrado) const
{
    encontrado = false;
    if (cubeta < 0 || cubeta >= kNumCubetas)
        return CPartido();
    for (const CEntradaIndiceUEFA& e : m_aCubetas[cubeta]) {
        if (e.GetEquipo() != equipo)
            continue;
        if (texto && tam > 0) {
            const size_t largo = strnlen(e.GetTexto(), static_cast<size_t>(tam) - 1);
            std::memcpy(texto, e.GetTexto(), largo);
            texto[largo] = '\0';
        }
        encontrado = true;
        return e.GetPartido();
    }
    return CPartido();
}

void CIndiceEquiposUEFA::Vaciar()
{
    for (CListaEntradasUEFA& c : m_aCubetas)
        c.RemoveAll();
}

int CIndiceEquiposUEFA::GetNumEntradas(int cubeta) const
{
    return cubeta >= 0 && cubeta < kNumCubetas ? m_aCubetas[cubeta].GetNum() : 0;
}

const CEntradaIndiceUEFA* CIndiceEquiposUEFA::GetEntrada(int cubeta, int i) const
{
    if (i < 0 || i >= GetNumEntradas(cubeta))
        return nullptr;
    return &m_aCubetas[cubeta][i];
}

bool CIndiceEquiposUEFA::Guardar(CNXOutputStream& fichero) const
{
    bool completo = true;
    for (const CListaEntradasUEFA& cubeta : m_aCubetas) {
        if (fichero.Write(static_cast<int32_t>(cubeta.GetNum())) != 4)
            return false;
        for (const CEntradaIndiceUEFA& e : cubeta)
            if (!e.Guardar(fichero))
                completo = false;
    }
    return completo;
}

bool CIndiceEquiposUEFA::Cargar(CNXInputStream& fichero)
{
    // An entry takes at least its team, key and length.
    constexpr int32_t kBytesMinimos = 10;
    for (CListaEntradasUEFA& cubeta : m_aCubetas) {
        int32_t n = 0;
        if (fichero.Read(n) != 4)
            return false;
        if (n < 0 || n > (fichero.GetSize() - fichero.GetPosition()) / kBytesMinimos)
            return false;
        cubeta.RemoveAll();
        for (int32_t i = 0; i < n; ++i)
            if (!cubeta.Anadir()->Cargar(fichero))
                return false;
    }
    return true;
}
