// CTactica: entries' stream form, block names and the predefined tactic files.
#include "core/tactica.h"

#include <bit>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <type_traits>

#include "core/ficherodanado.h"
#include "core/lectorregistro.h"
#include "platform/lienzo/fichero.h"
#include "platform/lienzo/flujo.h"
#include "platform/lienzo/lectorbinario.h"
#include "platform/win/cadenas.h"

bool CEntradaTactica::Leer(CNXInputStream& f)
{
    return LeerEntrada(f);
}

bool CEntradaTactica::Leer(CLectorRegistro& f)
{
    return LeerEntrada(f);
}

// LeerEntrada copies the stream's bytes straight over the object, so a field added or moved in the
// entry would break the files. 80 values of 2 bytes put the attacking x at byte 160 and the
// defending y, three values later, at 166.
static_assert(std::is_trivially_copyable_v<CEntradaTactica> && offsetof(CEntradaTactica, m_nAtaqueX) == 160 &&
                  offsetof(CEntradaTactica, m_nDefensaY) == 166,
              "an entry lies as its stream form: 80 values, attacking x, y, defending x, y");

template <class Flujo>
bool CEntradaTactica::LeerEntrada(Flujo& f)
{
    // The 84 values come as one block of little-endian 16-bit words (taken where it lies from a
    // record in memory).
    uint8_t copia[kTamStream];
    // A null answer comes before the entry is touched, which is how a failed read leaves it whole.
    const uint8_t* bytes = LeerBloque(f, copia, kTamStream);
    if (!bytes)
        return false;
    // On a little-endian machine the block is the entry's own layout: 80 values, then the
    // attacking and defending points.
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(this, bytes, kTamStream);
    } else {
        // Low byte first: 0x2C then 0x01 give 0x012C, 300. Passing through uint16_t to int16_t
        // makes 0xFF 0xFF come out as -1.
        auto valor = [bytes](int i) {
            return static_cast<int16_t>(static_cast<uint16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8));
        };
        for (int i = 0; i < kNumValores; ++i)
            m_aValores[i] = valor(i);
        m_nAtaqueX = valor(kNumValores);
        m_nAtaqueY = valor(kNumValores + 1);
        m_nDefensaX = valor(kNumValores + 2);
        m_nDefensaY = valor(kNumValores + 3);
    }
    return true;
}

// The order must match LeerEntrada's. Errors are looked at once, at the end, so after a false part
// of the entry may already be written.
bool CEntradaTactica::Escribir(CNXOutputStream& f) const
{
    for (int16_t v : m_aValores)
        f.Write(v);
    f.Write(m_nAtaqueX);
    f.Write(m_nAtaqueY);
    f.Write(m_nDefensaX);
    f.Write(m_nDefensaY);
    return !f.HasError();
}

void CTactica::SetNombre(const char* nombre)
{
    lstrcpyA(m_szNombre, nombre);
}

void CListaTacticas::SetSize(int n)
{
    // The old count is taken before resizing so that just the added blocks get the type: growing
    // from 2 to 4 sets blocks 2 and 3, and shrinking sets none.
    const int antes = GetNum();
    CLista<CTactica>::SetSize(n);
    for (int i = antes; i < GetNum(); ++i)
        (*this)[i].m_nTipo = CTactica::kTipoNormal;
}

const char* NombreTacticaPredefinida(int n)
{
    static const char* const kNombres[kNumTacticasPredefinidas] = {
        "3-4-3", "3-5-2", "4-3-3", "4-4-2", "5-3-2", "5-4-1", "4-2-4", "5-2-3", "4-5-1", "3-3-3-1",
    };
    return n >= 0 && n < kNumTacticasPredefinidas ? kNombres[n] : "";
}

char* RutaTacticaPredefinida(char* buffer, int tam, int n)
{
    std::snprintf(buffer, static_cast<std::size_t>(tam), "tactics\\predef.%.3u", static_cast<unsigned>(n + 1));
    return buffer;
}

bool EntradaEnTablero(const CEntradaTactica& e)
{
    auto enX = [](int v) { return v >= 0 && v <= CTactica::kAnchoTablero; };
    auto enY = [](int v) { return v >= 0 && v <= CTactica::kAltoTablero; };
    for (int k = 0; k < 4; ++k) {
        // Even k are x arrays and odd k y arrays, so 300 passes in array 0 and fails in array 1.
        // The limits themselves, 454 and 275, pass.
        const int16_t* a = CTactica::ArrayEntrada(e, k);
        for (int i = 0; i < CTactica::kNumZonas; ++i)
            if (!(k % 2 == 0 ? enX(a[i]) : enY(a[i])))
                return false;
    }
    return enX(e.m_nAtaqueX) && enY(e.m_nAtaqueY) && enX(e.m_nDefensaX) && enY(e.m_nDefensaY);
}

bool LeerEntradasTacticaPredefinida(int n, CEntradaTactica (&entradas)[CTactica::kNumEntradas])
{
    if (n < 0 || n >= kNumTacticasPredefinidas)
        return false;
    char ruta[64];
    CNXReadBinaryFile f;
    if (!f.OpenEx(RutaTacticaPredefinida(ruta, sizeof(ruta), n)))
        return FicheroIlegible(ruta);
    // Eleven entries exactly, each on the board: a file cut short, longer or with a point off the
    // board is damaged, and the tactic stays as it was.
    CEntradaTactica leidas[CTactica::kNumEntradas];
    // 11 entries of 168 bytes make 1,848. Once bien is false the && stops further reads, so a
    // wrong size reads nothing.
    bool bien = f.GetSize() == CTactica::kNumEntradas * CEntradaTactica::kTamStream;
    for (CEntradaTactica& e : leidas)
        bien = bien && e.Leer(f) && EntradaEnTablero(e);
    if (!bien) {
        AvisarFicheroDanado(ruta, kDanadoSinContenido);
        return false;
    }
    std::memcpy(entradas, leidas, sizeof(leidas));
    return true;
}

bool CargarTacticaPredefinida(int n, CTactica& tactica)
{
    // The name changes after the entries are in, so a failure leaves both as they were. The type
    // is not set here.
    if (!LeerEntradasTacticaPredefinida(n, tactica.m_aEntradas))
        return false;
    tactica.SetNombre(NombreTacticaPredefinida(n));
    return true;
}
