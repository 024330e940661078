// CTactica: entry copies, the block, averages and editor-board stream forms, the rescaling to the
// pitch and the shift of 20 positions within the board.
#include <bit>
#include <cstddef>
#include <cstring>

#include "core/tactica.h"
#include "platform/lienzo/flujo.h"

namespace {

// Values of one array run: 20 little-endian i16, 40 bytes.
constexpr int kBytesArrayTactica = CTactica::kNumZonas * 2;

// Reads one run of 40 bytes into an array; the values that arrived are kept.
void LeerArrayTactica(int16_t* v, CNXInputStream& f)
{
    // A short read is no failure here: the elements of v beyond the values that arrived keep what
    // they held, and the callers learn of the error from the stream.
    uint8_t bytes[kBytesArrayTactica];
    const int leidos = f.Read(bytes, kBytesArrayTactica);
    // Halving and doubling the count drops an odd last byte, so that no value is built from half
    // its bytes: 7 bytes read give 3 values, 6 bytes copied.
    if constexpr (std::endian::native == std::endian::little) {
        // The values lie in memory as on file.
        std::memcpy(v, bytes, static_cast<std::size_t>(leidos / 2) * 2);
        return;
    }
    // On other machines each value is put together from its low byte and its high byte; the cast
    // through uint16_t brings back the sign, so FF FF gives -1.
    for (int i = 0; i < leidos / 2; ++i)
        v[i] = static_cast<int16_t>(static_cast<uint16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8));
}

// Always offers the full run of 40 bytes and returns nothing; EscribirBloqueArrays checks the
// stream after its four runs.
void EscribirArrayTactica(const int16_t* v, CNXOutputStream& f)
{
    if constexpr (std::endian::native == std::endian::little) {
        f.Write(v, kBytesArrayTactica);
        return;
    }
    uint8_t bytes[kBytesArrayTactica];
    for (int i = 0; i < CTactica::kNumZonas; ++i) {
        const uint16_t u = static_cast<uint16_t>(v[i]);
        bytes[2 * i] = static_cast<uint8_t>(u & 0xFF);
        bytes[2 * i + 1] = static_cast<uint8_t>(u >> 8);
    }
    f.Write(bytes, kBytesArrayTactica);
}

// One coordinate of the editor's board on the tactic board: the offset taken
// off the unsigned value (below it gives 0), the range kept, then the two
// single-precision factors multiplied in double precision and truncated.
int16_t ConvertirCoordenadaEditor(uint16_t crudo, int desplazamiento, int maximo, float escala, float inversa)
{
    // Widened to int, the subtraction can't wrap. For an attack x of 213 with offset 14, v is 199,
    // and 199 * 396.115 / 398 = 198.06 gives 198.
    int v = crudo < desplazamiento ? 0 : crudo - desplazamiento;
    if (v > maximo)
        v = maximo;
    const double r = static_cast<double>(v) * static_cast<double>(escala) * static_cast<double>(inversa);
    return static_cast<int16_t>(static_cast<int>(r));
}

// Shifts n values by d within 0..limite (the three steps of the shift).
void DesplazarSerieTactica(int16_t* v, int d, int limite)
{
    // lleno marks the values held at an edge and resto adds up the distance they could not move,
    // which the values still free then take over. With limit 100 and d = 30, five values at 90
    // stop at 100 and leave 5 * 20 = 100 for the other fifteen.
    constexpr int n = CTactica::kNumZonas;
    bool lleno[n] = {};
    int resto = 0;
    for (int i = 0; i < n; ++i) {
        const int nuevo = v[i] + d;
        if (nuevo > limite) {
            resto += nuevo - limite;
            v[i] = static_cast<int16_t>(limite);
            lleno[i] = true;
        } else if (nuevo < 0) {
            resto += -nuevo;
            v[i] = 0;
            lleno[i] = true;
        } else {
            v[i] = static_cast<int16_t>(nuevo);
        }
    }
    int libres = 0;
    for (bool l : lleno)
        libres += l ? 0 : 1;
    const int signo = d < 0 ? -1 : 1;
    // Each pass gives every free value an equal whole share. In the example 100 / 15 = 6, which
    // places 90 and leaves 10; the next share would be 0, so the loop ends. Without that break it
    // would never finish.
    while (resto > 0 && libres > 0) {
        const int parte = resto / libres;
        if (parte < 1)
            break;
        for (int i = 0; i < n && resto > 0; ++i) {
            if (lleno[i])
                continue;
            const int nuevo = v[i] + signo * parte;
            if (nuevo > limite) {
                // Only the room up to the edge is taken off resto; the rest of this share stays in
                // it for the next pass, which divides it among fewer free values.
                resto -= limite - v[i];
                v[i] = static_cast<int16_t>(limite);
                lleno[i] = true;
                --libres;
            } else if (nuevo < 0) {
                resto -= v[i];
                v[i] = 0;
                lleno[i] = true;
                --libres;
            } else {
                v[i] = static_cast<int16_t>(nuevo);
                resto -= parte;
            }
        }
    }
    // Here resto is smaller than the number of free values. Each of them moves one unit more,
    // unless that would take it out of the range: in the example the free values end up 30 + 6 + 1
    // = 37 further on.
    if (resto > 0 && libres > 0)
        for (int i = 0; i < n; ++i) {
            if (lleno[i])
                continue;
            const int nuevo = v[i] + signo;
            if (nuevo >= 0 && nuevo <= limite)
                v[i] = static_cast<int16_t>(nuevo);
        }
}

}  // namespace

// The destination needs 25 bytes: up to 24 characters and the terminator. Everything after the
// name is zeroed, so no bytes of a longer earlier name remain, and a null origin gives an empty
// name.
void CopiarNombre24(char* destino, const char* origen)
{
    if (!destino)
        return;
    int i = 0;
    if (origen)
        for (; i < 24 && origen[i]; ++i)
            destino[i] = origen[i];
    for (; i <= 24; ++i)
        destino[i] = '\0';
}

void CTactica::CopiarPosiciones(CEntradaTactica& destino, const CEntradaTactica& origen)
{
    std::memcpy(destino.m_aValores, origen.m_aValores, sizeof(destino.m_aValores));
    destino.m_nAtaqueX = origen.m_nAtaqueX;
    destino.m_nAtaqueY = origen.m_nAtaqueY;
    destino.m_nDefensaX = origen.m_nDefensaX;
    destino.m_nDefensaY = origen.m_nDefensaY;
}

// The arrays come in the order attack x, attack y, defence x, defence y, the same indices that
// LeerBloqueBaseDatos and Escalar use.
bool CTactica::LeerBloqueArrays(CEntradaTactica& e, CNXInputStream& f)
{
    for (int k = 0; k < 4; ++k)
        LeerArrayTactica(ArrayEntrada(e, k), f);
    return !f.HasError();
}

bool CTactica::EscribirBloqueArrays(const CEntradaTactica& e, CNXOutputStream& f)
{
    for (int k = 0; k < 4; ++k)
        EscribirArrayTactica(ArrayEntrada(e, k), f);
    return !f.HasError();
}

bool CTactica::LeerBloqueMedias(CEntradaTactica& e, CNXInputStream& f)
{
    f.Read(e.m_nAtaqueX);
    f.Read(e.m_nAtaqueY);
    f.Read(e.m_nDefensaX);
    f.Read(e.m_nDefensaY);
    return !f.HasError();
}

bool CTactica::EscribirBloqueMedias(const CEntradaTactica& e, CNXOutputStream& f)
{
    f.Write(e.m_nAtaqueX);
    f.Write(e.m_nAtaqueY);
    f.Write(e.m_nDefensaX);
    f.Write(e.m_nDefensaY);
    return !f.HasError();
}

// The averages follow the arrays directly in the stream, so they are not read once the arrays have
// failed.
bool CTactica::LeerBloque(CEntradaTactica& e, CNXInputStream& f)
{
    return LeerBloqueArrays(e, f) && LeerBloqueMedias(e, f);
}

bool CTactica::EscribirBloque(const CEntradaTactica& e, CNXOutputStream& f)
{
    return EscribirBloqueArrays(e, f) && EscribirBloqueMedias(e, f);
}

// The result of each block is passed over and the stream's state decides at the end; LeerMedias,
// by contrast, stops at the first entry that fails.
bool CTactica::LeerTodas(CNXInputStream& f)
{
    for (CEntradaTactica& e : m_aEntradas)
        LeerBloque(e, f);
    return !f.HasError();
}

bool CTactica::EscribirTodas(CNXOutputStream& f) const
{
    // On a little-endian machine the entries lie in memory as their blocks, one after the other
    // (the four arrays, then the four averages): every club's tactics go into each save.
    constexpr bool kComoEnMemoria = std::endian::native == std::endian::little &&
                                    sizeof(CEntradaTactica) == CEntradaTactica::kTamStream &&
                                    offsetof(CEntradaTactica, m_nAtaqueX) == sizeof(int16_t) * CEntradaTactica::kNumValores &&
                                    offsetof(CEntradaTactica, m_nAtaqueY) == offsetof(CEntradaTactica, m_nAtaqueX) + 2 &&
                                    offsetof(CEntradaTactica, m_nDefensaX) == offsetof(CEntradaTactica, m_nAtaqueX) + 4 &&
                                    offsetof(CEntradaTactica, m_nDefensaY) == offsetof(CEntradaTactica, m_nAtaqueX) + 6 &&
                                    CEntradaTactica::kNumValores == 4 * kNumZonas;
    // Both branches must give the same bytes, since LeerTodas reads them block by block. A change
    // to the entry's size or field order that breaks the condition selects the loop at compile
    // time.
    if constexpr (kComoEnMemoria) {
        f.Write(m_aEntradas, static_cast<int>(sizeof m_aEntradas));
    } else {
        for (const CEntradaTactica& e : m_aEntradas)
            EscribirBloque(e, f);
    }
    return !f.HasError();
}

bool CTactica::LeerMedias(CNXInputStream& f)
{
    for (CEntradaTactica& e : m_aEntradas)
        if (!LeerBloqueMedias(e, f))
            return false;
    return true;
}

bool CTactica::EscribirMedias(CNXOutputStream& f) const
{
    for (const CEntradaTactica& e : m_aEntradas)
        if (!EscribirBloqueMedias(e, f))
            return false;
    return true;
}

// Unlike LeerBloque, this form keeps the four coordinates of a position together, 8 bytes for
// each, and holds no averages. When a read fails, the positions already converted stay in the
// entry and its averages remain as they were.
bool CTactica::LeerBloqueBaseDatos(CEntradaTactica& e, CNXInputStream& f)
{
    constexpr float kEscalaX = 396.115f;
    constexpr float kInversaX = 0.0025125628f;  // 1/398
    constexpr float kEscalaY = 239.9375f;
    constexpr float kInversaY = 0.004385965f;   // 1/228
    int16_t* ax = ArrayEntrada(e, 0);
    int16_t* ay = ArrayEntrada(e, 1);
    int16_t* dx = ArrayEntrada(e, 2);
    int16_t* dy = ArrayEntrada(e, 3);
    for (int i = 0; i < kNumZonas; ++i) {
        uint16_t p[4];
        if (f.Read(p[0]) + f.Read(p[1]) + f.Read(p[2]) + f.Read(p[3]) != 8)
            return false;
        // Attack and defence have their own offsets but share range and scale. The largest x, 398
        // after the offset, becomes 396, and the largest y, 228, becomes 239 (239.9375 truncated).
        ax[i] = ConvertirCoordenadaEditor(p[0], 14, 398, kEscalaX, kInversaX);
        ay[i] = ConvertirCoordenadaEditor(p[1], 12, 228, kEscalaY, kInversaY);
        dx[i] = ConvertirCoordenadaEditor(p[2], 8, 398, kEscalaX, kInversaX);
        dy[i] = ConvertirCoordenadaEditor(p[3], 9, 228, kEscalaY, kInversaY);
    }
    int suma[4] = {};
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < kNumZonas; ++i)
            suma[k] += ArrayEntrada(e, k)[i];
    // The averages are worked out from the converted coordinates, not the raw ones, and the
    // integer division drops the fraction: a sum of 3970 gives 198.
    e.m_nAtaqueX = static_cast<int16_t>(suma[0] / kNumZonas);
    e.m_nAtaqueY = static_cast<int16_t>(suma[1] / kNumZonas);
    e.m_nDefensaX = static_cast<int16_t>(suma[2] / kNumZonas);
    e.m_nDefensaY = static_cast<int16_t>(suma[3] / kNumZonas);
    return !f.HasError();
}

bool CTactica::LeerPosiciones(CNXInputStream& f)
{
    for (CEntradaTactica& e : m_aEntradas)
        LeerBloqueBaseDatos(e, f);
    return !f.HasError();
}

// Turns board coordinates, counted from a corner of an a by b board, into pitch coordinates about
// the centre of a c by d pitch, with y reversed. It works in place and its results can be
// negative, while the unsigned division needs values of 0 or more, so an entry must go through it
// only once.
void CTactica::Escalar(CEntradaTactica& e, int a, int b, int c, int d)
{
    // a and b are divisors; with either at 0 or below the entry is left as it is.
    if (a <= 0 || b <= 0)
        return;
    const uint32_t ua = static_cast<uint32_t>(a), ub = static_cast<uint32_t>(b);
    const uint32_t uc = static_cast<uint32_t>(c), ud = static_cast<uint32_t>(d);
    // The unsigned difference may wrap, and narrowing to 16 bits gives the negative value back.
    // With a = 396 and c = 1000, v = 99 gives 250 - 500 = -250.
    auto x = [&](int16_t& v) {
        v = static_cast<int16_t>(uc * static_cast<uint32_t>(v) / ua - uc / 2);
    };
    // The subtraction runs the other way round, which reverses the axis: with b = 240 and d = 600,
    // v = 60 gives 300 - 150 = 150 and v = 180 gives -150.
    auto y = [&](int16_t& v) {
        v = static_cast<int16_t>(ud / 2 - ud * static_cast<uint32_t>(v) / ub);
    };
    for (int i = 0; i < kNumZonas; ++i) {
        x(ArrayEntrada(e, 0)[i]);
        y(ArrayEntrada(e, 1)[i]);
        x(ArrayEntrada(e, 2)[i]);
        y(ArrayEntrada(e, 3)[i]);
    }
    // The averages go through the same conversion instead of being recomputed, so they must be in
    // board coordinates too when Escalar is called.
    x(e.m_nAtaqueX);
    y(e.m_nAtaqueY);
    x(e.m_nDefensaX);
    y(e.m_nDefensaY);
}

// Each axis is shifted on its own: distance lost at an edge in x is shared out among the x values
// only. Both arrays must hold kNumZonas values.
void CTactica::DesplazarPuntos(int dx, int dy, int16_t* xs, int16_t* ys, int maxX, int maxY)
{
    DesplazarSerieTactica(xs, dx, maxX);
    DesplazarSerieTactica(ys, dy, maxY);
}
