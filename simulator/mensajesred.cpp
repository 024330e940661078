// The networked match's wire layouts and their checked readers.
#include "simulator/mensajesred.h"

#include <cmath>
#include <cstring>

#include "simulator/cargador.h"

namespace red {

namespace {

constexpr float kPi = 3.14159265358979f;

bool Finito(float v)
{
    return std::isfinite(v);
}

bool EnElSuelo(float x, float y)
{
    return Finito(x) && Finito(y) && std::fabs(x) <= kMaxCoordenada && std::fabs(y) <= kMaxCoordenada;
}

// A field of a sound message: which value, where, and how wide (1 byte, 4 int, 2 int16 of a
// ground coordinate taken from the point).
struct SCampoSonido {
    int8_t nValor;   // index in the values, or -1 / -2 for the point's x / y
    uint8_t nDesde;
    uint8_t nAncho;
};
// Offsets count from the start of the message, so the four-byte kind word is part of nBytes and
// fields begin at 4. Only the first nCampos entries of a are meaningful; the rest are zero-filled
// by the initializer.
struct SFormaSonido {
    int nTipo;
    uint8_t nBytes;
    uint8_t nCampos;
    SCampoSonido a[7];
};

// One table drives both packing and reading, so a changed row changes both directions at once.
// Value order need not follow wire order: in kind 29 value 2 sits at offset 8, ahead of value 1 at
// offset 12. Bytes no field covers, such as 5 to 7 there, go out as zero. Each kind must stay
// below 128 to fit the seven bits TipoMensaje keeps.
constexpr SFormaSonido kFormasSonido[] = {
    {26, 8, 1, {{0, 4, 4}}},
    {27, 12, 2, {{0, 4, 4}, {1, 8, 4}}},
    {28, 20, 4, {{0, 4, 4}, {1, 8, 4}, {2, 12, 4}, {3, 16, 4}}},
    {29, 24, 7, {{0, 4, 1}, {2, 8, 4}, {1, 12, 1}, {3, 13, 1}, {4, 14, 1}, {5, 16, 4}, {6, 20, 4}}},
    {30, 16, 3, {{0, 4, 4}, {1, 8, 4}, {2, 12, 4}}},
    {31, 16, 3, {{0, 4, 4}, {1, 8, 4}, {2, 12, 4}}},
    {32, 12, 2, {{0, 4, 4}, {1, 8, 4}}},
    {33, 24, 7, {{0, 4, 1}, {1, 5, 1}, {2, 8, 4}, {3, 12, 4}, {4, 16, 1}, {5, 17, 1}, {6, 20, 4}}},
    {34, 16, 3, {{0, 4, 4}, {1, 8, 4}, {2, 12, 4}}},
    {35, 12, 4, {{0, 4, 4}, {1, 8, 1}, {3, 9, 1}, {2, 10, 1}}},
    {36, 12, 3, {{0, 4, 4}, {1, 8, 1}, {2, 9, 1}}},
    {37, 8, 1, {{0, 4, 4}}},
    {38, 16, 3, {{0, 4, 4}, {1, 8, 4}, {2, 12, 4}}},
    {39, 12, 2, {{0, 4, 4}, {1, 8, 4}}},
    {40, 12, 2, {{0, 4, 4}, {1, 8, 4}}},
    {41, 12, 3, {{0, 4, 4}, {-1, 8, 2}, {-2, 10, 2}}},
    {42, 16, 3, {{0, 4, 4}, {1, 8, 1}, {2, 12, 4}}},
    {43, 20, 5, {{0, 4, 4}, {1, 8, 4}, {2, 12, 4}, {3, 16, 1}, {4, 17, 1}}},
    {44, 16, 3, {{0, 4, 4}, {1, 8, 4}, {2, 12, 4}}},
    {45, 20, 4, {{0, 4, 4}, {1, 8, 4}, {2, 12, 4}, {3, 16, 4}}},
    {46, 16, 3, {{0, 4, 4}, {1, 8, 4}, {2, 12, 4}}},
};

// A linear search that returns null for a kind outside the table, which callers use as the test
// for "not a sound message". The pointer refers to static data and needs no release.
const SFormaSonido* FormaSonido(int tipo)
{
    for (const SFormaSonido& f : kFormasSonido)
        if (f.nTipo == tipo)
            return &f;
    return nullptr;
}

}  // namespace

// Shifting the value out byte by byte fixes the wire order as low byte first, whatever the host's
// own byte order is: 0x01020304 is stored as 04 03 02 01.
void EscribirU32(uint8_t* p, uint32_t v)
{
    for (int b = 0; b < 4; ++b)
        p[b] = static_cast<uint8_t>(v >> (8 * b));
}

void EscribirI16(uint8_t* p, int16_t v)
{
    const uint16_t u = static_cast<uint16_t>(v);
    p[0] = static_cast<uint8_t>(u);
    p[1] = static_cast<uint8_t>(u >> 8);
}

void EscribirF32(uint8_t* p, float v)
{
    // The float's bits are copied into an integer with memcpy because reading them through a cast
    // pointer would break the aliasing rules. NaN and infinity pass through unchanged, so the
    // readers have to test for them.
    uint32_t u;
    std::memcpy(&u, &v, 4);
    EscribirU32(p, u);
}

uint32_t LeerU32(const uint8_t* p)
{
    // Each byte is widened before the shift; otherwise it would promote to a signed int, and a top
    // byte of 0x80 or more shifted by 24 would reach the sign bit.
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

int16_t LeerI16(const uint8_t* p)
{
    // Going through uint16_t first restores the sign: bytes FF FF join to 65535, which becomes -1.
    return static_cast<int16_t>(static_cast<uint16_t>(p[0] | p[1] << 8));
}

float LeerF32(const uint8_t* p)
{
    const uint32_t u = LeerU32(p);
    float v;
    std::memcpy(&v, &u, 4);
    return v;
}

// The kind is only the low seven bits of the first word, because some messages pack other fields
// above it. Null or fewer than four bytes gives -1, so readers can call this before any other
// check on the buffer.
int TipoMensaje(const uint8_t* p, size_t n)
{
    if (!p || n < 4)
        return -1;
    return static_cast<int>(LeerU32(p) & 127u);
}

// Gives the exact size of a fixed-length message and 0 for a kind without one. kLoteBalon is not
// listed since its length depends on how many samples it carries; LongitudValida handles it
// separately.
size_t BytesMensaje(int tipo)
{
    switch (tipo) {
    case kEstadoJugador:
    case kEstadoJugadorYa: return 10;
    case kEstadoLinier:
    case kEstadoArbitro: return 12;
    case kListo: return 8;
    case kMenuAbierto:
    case kMenuPausa:
    case kControl:
    case kPareja:
    case kReceptor:
    case kSalto: return 4;
    case kTeclas: return 12;
    case kEstadoPartido: return 8;
    case kCamaraLibre: return 40;
    case kReloj: return 10;
    case kMarcador: return 6;
    case kPoseedor: return 8;
    case kLatido: return 12;
    case kPlano: return 60;
    case kRepeticion: return 20;
    case kChute: return 48;
    case kMarcaSuelo: return 12;
    case kPuntoComentario: return 20;
    case kEnergia: return 52;
    case kTanda: return 20;
    case kSucesoPartido: return 20;
    default: break;
    }
    if (const SFormaSonido* f = FormaSonido(tipo))
        return f->nBytes;
    return 0;
}

bool LongitudValida(int tipo, size_t n)
{
    // A batch is an eight-byte head plus whole samples. The cap of 104 also bounds the sample
    // count that LeerLoteBalon derives from the length and then uses to index its array, so it
    // must grow together with kMaxMuestrasLote.
    if (tipo == kLoteBalon)
        return n >= 32 && n <= 104 && (n - 8) % kBytesMuestra == 0;
    const size_t b = BytesMensaje(tipo);
    return b != 0 && n == b;
}

// Turns metres into 1/256 m steps: 10.5 becomes 2688. The cast cuts toward zero, so -0.003 becomes
// 0. A non-finite input is sent as 0. The clamp keeps the product inside int16_t, which holds only
// while kMaxCoordenada is below 128.
int16_t CoordenadaRed(float metros)
{
    const float v = std::fmax(-kMaxCoordenada, std::fmin(kMaxCoordenada, Finito(metros) ? metros : 0.0f));
    return static_cast<int16_t>(v * 256.0f);
}

int16_t AnguloRed(float radianes)
{
    // remainder folds the angle into -pi to pi, so the scaled value stays within about 3217 either
    // way and fits the int16_t. For example 4.712 folds to -1.571 and is sent as -1608.
    float a = Finito(radianes) ? std::remainder(radianes, 2.0f * kPi) : 0.0f;
    return static_cast<int16_t>(a * 1024.0f);
}

float AnguloDeRed(int16_t v)
{
    // The wire value can hold up to about 32 radians, so it is folded again on arrival: 10240 is
    // 10 radians and comes back as about -2.566.
    return std::remainder(static_cast<float>(v) / 1024.0f, 2.0f * kPi);
}

std::vector<uint8_t> EmpaquetarLoteBalon(const SLoteBalon& l)
{
    // The count is forced into 1 to kMaxMuestrasLote, so even a batch with nMuestras at 0 sends
    // its first slot; the reader refuses a message with no samples.
    const int n = l.nMuestras < 1 ? 1 : (l.nMuestras > kMaxMuestrasLote ? kMaxMuestrasLote : l.nMuestras);
    std::vector<uint8_t> d(8 + static_cast<size_t>(kBytesMuestra * n), 0);
    EscribirU32(d.data(), kLoteBalon);
    EscribirU32(d.data() + 4, static_cast<uint32_t>(l.nTick));
    for (int i = 0; i < n; ++i) {
        uint8_t* p = d.data() + 8 + kBytesMuestra * i;
        const SMuestraBalon& m = l.a[i];
        p[0] = m.bOculto;
        EscribirF32(p + 4, m.x);
        EscribirF32(p + 8, m.y);
        EscribirF32(p + 12, m.z);
        EscribirF32(p + 16, m.fGiro);
        EscribirU32(p + 20, static_cast<uint32_t>(m.nTick));
    }
    return d;
}

bool LeerLoteBalon(const uint8_t* p, size_t n, SLoteBalon& l)
{
    // The last test compares the whole first word, so the bits above the kind must be zero.
    // TipoMensaje has to run first, since it is what guards LeerU32 against a null or short
    // buffer.
    if (TipoMensaje(p, n) != kLoteBalon || !LongitudValida(kLoteBalon, n) || LeerU32(p) != kLoteBalon)
        return false;
    // Everything is decoded into a local and copied out only after the last check, so a refused
    // message leaves the caller's struct untouched. The other readers that fill a struct keep the
    // same rule.
    SLoteBalon r;
    r.nTick = static_cast<int32_t>(LeerU32(p + 4));
    r.nMuestras = static_cast<int>((n - 8) / kBytesMuestra);
    if (r.nTick < 0 || r.nTick > kMaxTick)
        return false;
    // Starting at -1 lets the first sample carry tick 0. With a batch tick of 7, samples at 5, 6,
    // 7 pass, while 5, 5 or a sample at 8 is refused.
    int32_t previo = -1;
    for (int i = 0; i < r.nMuestras; ++i) {
        const uint8_t* q = p + 8 + kBytesMuestra * i;
        SMuestraBalon& m = r.a[i];
        m.bOculto = q[0] != 0 ? 1 : 0;
        m.x = LeerF32(q + 4);
        m.y = LeerF32(q + 8);
        m.z = LeerF32(q + 12);
        m.fGiro = LeerF32(q + 16);
        m.nTick = static_cast<int32_t>(LeerU32(q + 20));
        if (!EnElSuelo(m.x, m.y) || !Finito(m.z) || m.z < -5.0f || m.z > 100.0f || !Finito(m.fGiro))
            return false;
        // Samples go forward in time and none lies after the batch's own tick.
        if (m.nTick < 0 || m.nTick <= previo || m.nTick > r.nTick)
            return false;
        previo = m.nTick;
    }
    l = r;
    return true;
}

// Packs the kind in bits 0-6, frame in 7-16, record in 17-25 and, for kEstadoLinier only, the
// number in 26-27. Masks keep a large value out of its neighbours but wrap it: frame 1024 goes out
// as 0. LeerEstadoHumano accepts only 1 or 2 as the number.
std::vector<uint8_t> EmpaquetarOficial(int tipo, int numero, int registro, int frame, float rumbo, float x, float y,
                                       bool ya)
{
    std::vector<uint8_t> d(12, 0);
    uint32_t w = static_cast<uint32_t>(tipo) & 127u;
    w |= (static_cast<uint32_t>(frame) & 1023u) << 7;
    w |= (static_cast<uint32_t>(registro) & 511u) << 17;
    if (tipo == kEstadoLinier)
        w |= (static_cast<uint32_t>(numero) & 3u) << 26;
    EscribirU32(d.data(), w);
    EscribirI16(d.data() + 4, AnguloRed(rumbo));
    EscribirI16(d.data() + 6, CoordenadaRed(x));
    EscribirI16(d.data() + 8, CoordenadaRed(y));
    d[10] = ya ? 1 : 0;
    return d;
}

bool LeerEstadoHumano(const uint8_t* p, size_t n, int jugadores, SEstadoHumanoRed& e)
{
    const int tipo = TipoMensaje(p, n);
    // This range test, and the split at kEstadoJugadorYa below, depend on the four state kinds
    // keeping their numeric order, with the two player kinds first.
    if (tipo < kEstadoJugador || tipo > kEstadoArbitro || !LongitudValida(tipo, n))
        return false;
    const uint32_t w = LeerU32(p);
    SEstadoHumanoRed r;
    r.fRumbo = AnguloDeRed(LeerI16(p + 4));
    r.x = static_cast<float>(LeerI16(p + 6)) / 256.0f;
    r.y = static_cast<float>(LeerI16(p + 8)) / 256.0f;
    if (tipo <= kEstadoJugadorYa) {
        // The player's word as the players' step packs it: record in bits 7-16, frame 17-25.
        r.nTipo = 2;
        r.nRegistro = static_cast<int>(w >> 7 & 1023u);
        r.nFrame = static_cast<int>(w >> 17 & 511u);
        r.nEquipo = static_cast<int>(w >> 26 & 3u);
        r.nJugador = static_cast<int>(w >> 28 & 15u);
        // A player message is ten bytes long and has no flag byte, so the flag is carried by the
        // choice of kind. The twelve-byte messages hold it in byte 10.
        r.bYa = tipo == kEstadoJugadorYa ? 1 : 0;
        // The fields are wider than their legal ranges: two bits can hold team 3 and four bits
        // player 15. Both are checked here, with the squad size supplied by the caller.
        if (r.nEquipo > 1 || r.nJugador >= jugadores)
            return false;
    } else {
        // Frame and record swap places compared with the player's word: here the ten-bit field is
        // the frame and the nine-bit field the record.
        r.nTipo = tipo == kEstadoArbitro ? 3 : 4;
        r.nFrame = static_cast<int>(w >> 7 & 1023u);
        r.nRegistro = static_cast<int>(w >> 17 & 511u);
        r.nEquipo = tipo == kEstadoLinier ? static_cast<int>(w >> 26 & 3u) : 0;
        if (tipo == kEstadoLinier && (r.nEquipo < 1 || r.nEquipo > 2))
            return false;
        if (p[10] > 1)
            return false;
        r.bYa = p[10];
    }
    e = r;
    return true;
}

namespace {

void EscribirTres(uint8_t* p, const float* v)
{
    for (int i = 0; i < 3; ++i)
        EscribirF32(p + 4 * i, v[i]);
}

// All three floats are written to v even when one is not finite, so the caller must discard v on
// false.
bool LeerTres(const uint8_t* p, float* v)
{
    bool bien = true;
    for (int i = 0; i < 3; ++i) {
        v[i] = LeerF32(p + 4 * i);
        bien = bien && Finito(v[i]);
    }
    return bien;
}

// Common entry check for fixed-length messages whose first word is nothing but the kind. Its order
// matters: TipoMensaje rejects null and short buffers before LeerU32 touches them. It cannot serve
// kLoteBalon, for which BytesMensaje has no size.
bool Cabecera(const uint8_t* p, size_t n, int tipo)
{
    return TipoMensaje(p, n) == tipo && n == BytesMensaje(tipo) && LeerU32(p) == static_cast<uint32_t>(tipo);
}

}  // namespace

std::vector<uint8_t> EmpaquetarCamara(const SCamaraRed& c)
{
    std::vector<uint8_t> d(BytesMensaje(kCamaraLibre), 0);
    EscribirU32(d.data(), kCamaraLibre);
    EscribirTres(d.data() + 4, c.afOjo);
    EscribirTres(d.data() + 16, c.afObjetivo);
    EscribirF32(d.data() + 28, c.fAngular);
    EscribirF32(d.data() + 32, c.fZoom);
    EscribirU32(d.data() + 36, static_cast<uint32_t>(c.nValor));
    return d;
}

bool LeerCamara(const uint8_t* p, size_t n, SCamaraRed& c)
{
    if (!Cabecera(p, n, kCamaraLibre))
        return false;
    SCamaraRed r;
    if (!LeerTres(p + 4, r.afOjo) || !LeerTres(p + 16, r.afObjetivo))
        return false;
    r.fAngular = LeerF32(p + 28);
    r.fZoom = LeerF32(p + 32);
    r.nValor = static_cast<int32_t>(LeerU32(p + 36));
    // LeerTres has already refused NaN here, which matters because a comparison such as NaN > 1000
    // is false and would let the value through.
    for (int i = 0; i < 3; ++i)
        if (std::fabs(r.afOjo[i]) > 1000.0f || std::fabs(r.afObjetivo[i]) > 1000.0f)
            return false;
    if (!Finito(r.fAngular) || !Finito(r.fZoom) || r.fAngular < 0.0f || r.fZoom < 0.0f || r.fZoom > 1000.0f)
        return false;
    c = r;
    return true;
}

std::vector<uint8_t> EmpaquetarRepeticion(const SRepeticionRed& r)
{
    std::vector<uint8_t> d(BytesMensaje(kRepeticion), 0);
    EscribirU32(d.data(), kRepeticion);
    d[4] = static_cast<uint8_t>(r.nModo);
    d[5] = static_cast<uint8_t>(r.nValor);
    d[6] = static_cast<uint8_t>(r.nPorteria);
    // The view is sent plus one so that 0 can mean none; anything outside 0 to 8 is sent as none
    // and read back as -1. View 3 with nPorteriaVista 1 gives 4 | 16, byte 0x14.
    const int vista = r.nVista >= 0 && r.nVista <= 8 ? r.nVista + 1 : 0;
    d[7] = static_cast<uint8_t>(vista | (r.nPorteriaVista & 1) << 4);
    EscribirTres(d.data() + 8, r.afBalon);
    return d;
}

bool LeerRepeticion(const uint8_t* p, size_t n, SRepeticionRed& r)
{
    if (!Cabecera(p, n, kRepeticion))
        return false;
    SRepeticionRed v;
    v.nModo = p[4], v.nValor = p[5], v.nPorteria = p[6];
    const int vista = p[7] & 0x0F;
    v.nVista = vista - 1;
    v.nPorteriaVista = p[7] >> 4 & 1;
    // The low nibble could hold up to 15, so values above 9 are refused, as are the three unused
    // top bits. LeerTres must come before the tests on afBalon, because it fills that array within
    // this same condition.
    if (v.nModo > 2 || v.nValor > 5 || v.nPorteria > 1 || vista > 9 || (p[7] & 0xE0) != 0 ||
        !LeerTres(p + 8, v.afBalon) || !EnElSuelo(v.afBalon[0], v.afBalon[1]) || std::fabs(v.afBalon[2]) > 100.0f)
        return false;
    r = v;
    return true;
}

std::vector<uint8_t> EmpaquetarChute(const SChuteRed& c)
{
    std::vector<uint8_t> d(BytesMensaje(kChute), 0);
    EscribirU32(d.data(), kChute);
    EscribirU32(d.data() + 4, static_cast<uint32_t>(c.nTick));
    EscribirTres(d.data() + 8, c.afObjetivo);
    EscribirF32(d.data() + 20, c.fCurva);
    EscribirF32(d.data() + 24, c.fElevacion);
    EscribirU32(d.data() + 28, static_cast<uint32_t>(c.nPotencia));
    EscribirTres(d.data() + 32, c.afPaso);
    d[44] = c.bChute;
    return d;
}

bool LeerChute(const uint8_t* p, size_t n, SChuteRed& c)
{
    if (!Cabecera(p, n, kChute))
        return false;
    SChuteRed r;
    r.nTick = static_cast<int32_t>(LeerU32(p + 4));
    r.fCurva = LeerF32(p + 20);
    r.fElevacion = LeerF32(p + 24);
    r.nPotencia = static_cast<int32_t>(LeerU32(p + 28));
    r.bChute = p[44];
    // The two LeerTres calls fill afObjetivo and afPaso, so this condition has to stay ahead of
    // the length and range checks below. The three bytes after the flag must be zero.
    if (r.nTick < 0 || r.nTick > kMaxTick || !LeerTres(p + 8, r.afObjetivo) || !LeerTres(p + 32, r.afPaso) ||
        !Finito(r.fCurva) || !Finito(r.fElevacion) || r.bChute > 1 || p[45] || p[46] || p[47])
        return false;
    // Finite but huge components can overflow to infinity when squared; the result then fails the
    // limit of 2.0 like any other long step.
    const float paso = std::sqrt(r.afPaso[0] * r.afPaso[0] + r.afPaso[1] * r.afPaso[1] + r.afPaso[2] * r.afPaso[2]);
    if (!EnElSuelo(r.afObjetivo[0], r.afObjetivo[1]) || std::fabs(r.afObjetivo[2]) > 100.0f ||
        std::fabs(r.fCurva) > 100.0f || r.fElevacion < 0.0f || r.fElevacion > kPi || r.nPotencia < 0 ||
        r.nPotencia > 1000 || paso > 2.0f)
        return false;
    c = r;
    return true;
}

// Packs the pair into one word: kind in bits 0-6, nTipo in 7-8, then eight bits per player, team
// below number, and bit 25 set when a pair exists. The first player takes bits 9-16 and the second
// 17-24, so team 1, number 9 as the second adds 1 << 17 and 9 << 21. Without a pair the word is
// just kPareja.
uint32_t PalabraPareja(const SParejaRed& p)
{
    uint32_t w = kPareja;
    if (!p.bHay)
        return w;
    w |= 1u << 25;
    w |= (static_cast<uint32_t>(p.nTipo) & 3u) << 7;
    for (int k = 0; k < 2; ++k) {
        w |= (static_cast<uint32_t>(p.anEquipo[k]) & 15u) << (9 + 8 * k);
        w |= (static_cast<uint32_t>(p.anJugador[k]) & 15u) << (13 + 8 * k);
    }
    return w;
}

bool LeerPareja(uint32_t w, int jugadores, SParejaRed& p)
{
    // Bits 26 and up have no meaning in this word and must be zero.
    if ((w & 127u) != kPareja || (w >> 26) != 0)
        return false;
    SParejaRed r;
    r.bHay = (w >> 25 & 1u) != 0;
    if (!r.bHay) {
        // Both players none and kind 0: nothing else may be set.
        if ((w >> 7) != 0)
            return false;
        p = r;
        return true;
    }
    r.nTipo = static_cast<int>(w >> 7 & 3u);
    for (int k = 0; k < 2; ++k) {
        r.anEquipo[k] = static_cast<int>(w >> (9 + 8 * k) & 15u);
        r.anJugador[k] = static_cast<int>(w >> (13 + 8 * k) & 15u);
        if (r.anEquipo[k] > 1 || r.anJugador[k] >= jugadores)
            return false;
    }
    p = r;
    return true;
}

std::vector<uint8_t> EmpaquetarTanda(const STandaRed& t)
{
    std::vector<uint8_t> d(BytesMensaje(kTanda), 0);
    EscribirU32(d.data(), kTanda);
    // The array is copied as raw bytes and must fit the twelve bytes between offsets 4 and 16,
    // where the index is written next.
    std::memcpy(d.data() + 4, t.a, sizeof t.a);
    EscribirU32(d.data() + 16, static_cast<uint32_t>(t.nIndice));
    return d;
}

bool LeerTanda(const uint8_t* p, size_t n, STandaRed& t)
{
    if (!Cabecera(p, n, kTanda))
        return false;
    STandaRed r;
    std::memcpy(r.a, p + 4, sizeof r.a);
    r.nIndice = static_cast<int32_t>(LeerU32(p + 16));
    // The index may be 10, one past the last of the ten entries checked below, so it is not always
    // a valid subscript.
    if (r.nIndice < 0 || r.nIndice > 10)
        return false;
    for (int i = 0; i < 10; ++i)
        if (r.a[i] > 1)
            return false;
    t = r;
    return true;
}

std::vector<uint8_t> EmpaquetarSuceso(const SSucesoRed& s)
{
    std::vector<uint8_t> d(BytesMensaje(kSucesoPartido), 0);
    EscribirU32(d.data(), kSucesoPartido);
    d[4] = s.nTipo;
    d[5] = s.nLado;
    // The sixteen-bit player id is split low byte first, matching the order used by EscribirU32;
    // LeerSuceso joins it the same way.
    d[6] = static_cast<uint8_t>(s.nJugador);
    d[7] = static_cast<uint8_t>(s.nJugador >> 8);
    EscribirU32(d.data() + 8, static_cast<uint32_t>(s.nRanura));
    EscribirU32(d.data() + 12, static_cast<uint32_t>(s.nMinuto));
    EscribirU32(d.data() + 16, static_cast<uint32_t>(s.nCodigo));
    return d;
}

bool LeerSuceso(const uint8_t* p, size_t n, SSucesoRed& s)
{
    if (!Cabecera(p, n, kSucesoPartido))
        return false;
    SSucesoRed r;
    r.nTipo = p[4];
    r.nLado = p[5];
    r.nJugador = static_cast<uint16_t>(p[6] | p[7] << 8);
    r.nRanura = static_cast<int32_t>(LeerU32(p + 8));
    r.nMinuto = static_cast<int32_t>(LeerU32(p + 12));
    r.nCodigo = static_cast<int32_t>(LeerU32(p + 16));
    // The kind test relies on kTarjeta being the lowest and kGolTanda the highest event number. A
    // player id of 0 is refused for every event kind.
    if (r.nTipo < SSucesoRed::kTarjeta || r.nTipo > SSucesoRed::kGolTanda || r.nLado > 1 || r.nJugador == 0 ||
        r.nMinuto < 0 || r.nMinuto > 1000)
        return false;
    // nCodigo and nRanura are limited only for the kinds named here and below; for other events
    // they are handed on as received.
    if (r.nTipo == SSucesoRed::kTarjeta && (r.nCodigo < 3 || r.nCodigo > 5))
        return false;
    if (r.nTipo == SSucesoRed::kLesion && (r.nRanura < 0 || r.nRanura >= kMaxRanurasSuceso))
        return false;
    s = r;
    return true;
}

std::vector<uint8_t> EmpaquetarSonido(const SMensajeSonidoRed& m)
{
    const SFormaSonido* f = FormaSonido(m.nTipo);
    // An unknown kind yields an empty vector, so callers should check for that before sending.
    if (!f)
        return {};
    std::vector<uint8_t> d(f->nBytes, 0);
    EscribirU32(d.data(), static_cast<uint32_t>(m.nTipo));
    for (int i = 0; i < f->nCampos; ++i) {
        const SCampoSonido& c = f->a[i];
        uint8_t* q = d.data() + c.nDesde;
        // A negative index selects a point coordinate: -1 is x and -2 is y, each sent as a
        // two-byte value through CoordenadaRed.
        if (c.nValor < 0) {
            EscribirI16(q, CoordenadaRed(m.afPunto[c.nValor == -1 ? 0 : 1]));
            continue;
        }
        int32_t v = m.anValores[c.nValor];
        // Team 0 travels as 1 and any other value as 2; LeerSonido subtracts one again, so 0 and 1
        // survive the round trip.
        if (m.nTipo == 37)
            v = v == 0 ? 1 : 2;  // a team travels as its code
        // A one-byte field keeps only the low eight bits and is read back unsigned, so it suits
        // values from 0 to 255; a -1 would return as 255.
        if (c.nAncho == 1)
            q[0] = static_cast<uint8_t>(v);
        else
            EscribirU32(q, static_cast<uint32_t>(v));
    }
    return d;
}

bool LeerSonido(const uint8_t* p, size_t n, SMensajeSonidoRed& m)
{
    const int tipo = TipoMensaje(p, n);
    const SFormaSonido* f = FormaSonido(tipo);
    // The null test on f comes first because a null or short buffer has kind -1, which no row
    // matches, so LeerU32 is never reached for it.
    if (!f || n != f->nBytes || LeerU32(p) != static_cast<uint32_t>(tipo))
        return false;
    SMensajeSonidoRed r;
    r.nTipo = tipo;
    for (int i = 0; i < f->nCampos; ++i) {
        const SCampoSonido& c = f->a[i];
        const uint8_t* q = p + c.nDesde;
        if (c.nValor < 0)
            r.afPunto[c.nValor == -1 ? 0 : 1] = static_cast<float>(LeerI16(q)) / 256.0f;
        else
            r.anValores[c.nValor] = c.nAncho == 1 ? static_cast<int32_t>(q[0]) : static_cast<int32_t>(LeerU32(q));
    }
    // The checks below work on the decoded values through this pointer into r, so the change made
    // for kind 37 lands in the result. Kinds without a case are accepted once their length and
    // header match.
    int32_t* v = r.anValores;
    switch (tipo) {
    case 26:
        if (v[0] < 0 || v[0] > 6)
            return false;
        break;
    case 27:
        if (v[0] != 7 && v[0] != 8)
            return false;
        break;
    case 28:
        // The commentary's three slots.
        if (v[3] < 9 || v[3] > 11)
            return false;
        break;
    case 33:
        // The seventh value is a player id or -1.
        if (v[6] < -1)
            return false;
        break;
    case 37:
        if (v[0] != 1 && v[0] != 2)
            return false;
        v[0] -= 1;
        break;
    default: break;
    }
    m = r;
    return true;
}

}  // namespace red
