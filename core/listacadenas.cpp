// CListaCadenas: reading a text-list file into one block of texts.
#include "core/listacadenas.h"

#include <cstring>

#include "core/ficherodanado.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/fichero.h"
#include "platform/lienzo/lectorbinario.h"
#include "platform/lienzo/memoria.h"

namespace {
// Smallest encoded entry: a u16 length and a lone terminator.
constexpr uint32_t kMinEntrada = 3;
}  // namespace

void CListaCadenas::Liberar()
{
    MemFreeFun(m_ppCadenas);
    MemFreeFun(m_pBloque);
    m_ppCadenas = nullptr;
    m_pBloque = nullptr;
    m_nNum = 0;
}

const char* CListaCadenas::GetCadena(int i) const
{
    return i >= 0 && i < m_nNum ? m_ppCadenas[i] : "";
}

int CListaCadenas::Cargar(const char* ruta)
{
    Liberar();
    CNXReadBinaryFile f;
    if (!f.OpenEx(ruta)) {
        FicheroIlegible(ruta);
        return kNoAbre;
    }
    // A file that is there and does not read is said, and the game goes on without its texts.
    const int r = Leer(f);
    if (r == kMalFormada)
        AvisarFicheroDanado(ruta, kDanadoSinContenido);
    return r;
}

int CListaCadenas::Leer(CNXReadBinaryFile& f)
{
    Liberar();
    char magia[4];
    uint32_t tamano = 0;
    uint32_t num = 0;
    if (f.Read(magia, 4) != 4 || std::memcmp(magia, "NXLT", 4) != 0 || f.Read(tamano) != 4 || f.Read(num) != 4)
        return kMalFormada;
    // The header must fit what follows in the file before anything is
    // allocated: the texts' bytes and at least a minimal entry per count.
    const uint32_t resto = static_cast<uint32_t>(f.GetSize() - f.GetPosition());
    if (tamano > resto || num > resto / kMinEntrada)
        return kMalFormada;

    m_pBloque = static_cast<char*>(MemAllocFun(static_cast<std::size_t>(tamano) + 1));
    m_ppCadenas = static_cast<char**>(MemAllocFun(sizeof(char*) * (num ? num : 1)));
    if (!m_pBloque || !m_ppCadenas) {
        Liberar();
        CGFXException::SinMemoria();
    }

    uint32_t usado = 0;
    int guardadas = 0;
    for (uint32_t i = 0; i < num; ++i) {
        char* destino = m_pBloque + usado;
        const int n = f.Decode(destino, static_cast<int>(tamano - usado));
        if (n <= 0) {
            Liberar();
            return kMalFormada;
        }
        // An entry in brackets is dropped: the next one takes its place.
        if (destino[0] == '(')
            continue;
        m_ppCadenas[guardadas++] = destino;
        usado += static_cast<uint32_t>(n);
    }
    m_pBloque[usado] = '\0';
    m_nNum = guardadas;
    return kCargada;
}
