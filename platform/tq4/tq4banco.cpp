// The sound bank "SFX.dat": checked reading, writing, IMA ADPCM and the composition of tables and recipes.
#include "platform/tq4/tq4banco.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/lienzo/escritorbinario.h"
#include "platform/lienzo/lectorbinario.h"
#include "platform/win/ficherodatos.h"
#include "platform/win/rutas.h"

namespace {

// Indexed by the whole nibble. Bit 8 is only the sign, so the second half repeats the first: small
// magnitudes (0..3) lower the step index by one, large ones (4..7) raise it by 2 to 8.
constexpr int kBancoIndicesPaso[16] = {-1, -1, -1, -1, 2, 4, 6, 8, -1, -1, -1, -1, 2, 4, 6, 8};
// BancoPasoAdpcm reads this table before it clamps the index, so an index taken from a file must
// already be 0..88. Both Leer and TQ4DecodificarAdpcm refuse a larger one.
constexpr int kBancoPasos[89] = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,    28,
    31,    34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,   118,
    130,   143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,   494,
    544,   598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,
    2272,  2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,
    9493,  10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};

// Sizes in bytes of the header and of each record on disk. Leer and CTQ4EscritorBanco::Bytes both
// count with them, so a change to a record must be made in both, together with the version.
constexpr uint32_t kBancoCabecera = 32;
constexpr uint32_t kBancoTamClip = 16;
constexpr uint32_t kBancoTamEntrada = 16;
constexpr uint32_t kBancoTamFila = 8;
constexpr uint32_t kBancoTamPieza = 16;
constexpr int kBancoPiezasMaximas = 64;
constexpr int32_t kBancoMsMaximos = 120000;

// One ADPCM step: updates predictor and index from a nibble.
int16_t BancoPasoAdpcm(int nibble, int& predictor, int& indice)
{
    // Worked example: at index 8 the step is 16, and nibble 5 (bits 4 and 1) gives 2 + 4 + 16 =
    // 22. The predictor rises by 22 and the index moves by 4 to 12, where the step is 23.
    const int paso = kBancoPasos[indice];
    int diff = paso >> 3;
    if (nibble & 1)
        diff += paso >> 2;
    if (nibble & 2)
        diff += paso >> 1;
    if (nibble & 4)
        diff += paso;
    predictor += (nibble & 8) ? -diff : diff;
    // Clamping keeps the running value within 16 bits, so the cast on return loses nothing and the
    // next step starts from the value that was really output.
    predictor = std::clamp(predictor, -32768, 32767);
    indice = std::clamp(indice + kBancoIndicesPaso[nibble & 15], 0, 88);
    return static_cast<int16_t>(predictor);
}

// Four bytes of head, then two samples to a byte, rounded up: 5 samples take 4 + 3 = 7 bytes, and
// 0 samples still take the 4 of the head.
uint32_t BancoBytesAdpcm(uint32_t muestras) { return 4 + (muestras + 1) / 2; }

// Low byte first, whatever the machine's own order. Neither writer checks bounds: the vector must
// already reach past the field.
void BancoPonerU16(std::vector<uint8_t>& v, uint32_t pos, uint16_t x)
{
    v[pos] = static_cast<uint8_t>(x);
    v[pos + 1] = static_cast<uint8_t>(x >> 8);
}
void BancoPonerU32(std::vector<uint8_t>& v, uint32_t pos, uint32_t x)
{
    for (int i = 0; i < 4; ++i)
        v[pos + i] = static_cast<uint8_t>(x >> (8 * i));
}

// Plays `origen` at `velocidad`/1000 of its speed (linear interpolation) and
// adds it, times `ganancia`/1000, into `destino` from sample `inicio`.
bool BancoMezclar(const TQ4Pcm& origen, uint16_t velocidad, uint16_t ganancia, uint64_t inicio,
                  std::vector<int32_t>& destino, uint64_t& fin)
{
    // An empty part succeeds without touching `fin`, which is why Componer sets its end to the
    // start before the call.
    if (origen.empty())
        return true;
    // The speed divides the length: 1000 samples at 2000 become 500, at 500 they become 2000. It
    // must not be zero, which Leer guarantees by accepting only 250..4000.
    const uint64_t largo = static_cast<uint64_t>(origen.size()) * 1000 / velocidad;
    // Checked before the buffer grows, so a recipe can never make it larger than the longest sound
    // allowed.
    if (inicio + largo > kTQ4MuestrasMaximas)
        return false;
    if (destino.size() < inicio + largo)
        destino.resize(inicio + largo, 0);
    for (uint64_t i = 0; i < largo; ++i) {
        // At speed 1500, output sample 3 falls at 4500, that is source sample 4 with fraction 500:
        // halfway between samples 4 and 5.
        const uint64_t pos1000 = i * velocidad;  // position in the source, in 1/1000 samples
        const size_t a = static_cast<size_t>(pos1000 / 1000);
        const int frac = static_cast<int>(pos1000 % 1000);
        const int va = origen[std::min(a, origen.size() - 1)];
        // The last source sample has no successor, so it is interpolated with itself instead of
        // reading past the end.
        const int vb = origen[std::min(a + 1, origen.size() - 1)];
        const int64_t v = (static_cast<int64_t>(va) * (1000 - frac) + static_cast<int64_t>(vb) * frac) / 1000;
        // The sum stays in 32 bits and is not clipped here, so overlapping parts may exceed 16
        // bits for a while and still cancel out. Even 64 parts at the highest gain of 4000 reach
        // only about 8.4 million.
        destino[inicio + i] += static_cast<int32_t>(v * ganancia / 1000);
    }
    fin = std::max(fin, inicio + largo);
    return true;
}

}  // namespace

std::vector<uint8_t> TQ4CodificarAdpcm(const int16_t* muestras, uint32_t num)
{
    std::vector<uint8_t> datos(BancoBytesAdpcm(num), 0);
    // Starting from the first sample itself makes the first difference zero. The decoder finds
    // this value in the head, so both sides begin in the same state.
    int predictor = num ? muestras[0] : 0;
    int indice = 0;
    BancoPonerU16(datos, 0, static_cast<uint16_t>(static_cast<int16_t>(predictor)));
    datos[2] = 0;
    for (uint32_t i = 0; i < num; ++i) {
        // Pick the nibble whose decoded value comes closest.
        const int paso = kBancoPasos[indice];
        int diff = muestras[i] - predictor;
        int nibble = 0;
        if (diff < 0) {
            nibble = 8;
            diff = -diff;
        }
        // Tries the step, its half and its quarter in turn. With step 16 and a difference of 21:
        // 16 fits (nibble 4, 5 left), 8 does not, 4 does, giving nibble 5, which decodes to 22.
        int prueba = paso;
        if (diff >= prueba) {
            nibble |= 4;
            diff -= prueba;
        }
        prueba >>= 1;
        if (diff >= prueba) {
            nibble |= 2;
            diff -= prueba;
        }
        prueba >>= 1;
        if (diff >= prueba)
            nibble |= 1;
        // Advances with the decoder's own step, so the next difference is taken from what the
        // decoder will have, not from the true sample. Otherwise the rounding errors would add up
        // along the clip.
        BancoPasoAdpcm(nibble, predictor, indice);
        uint8_t& b = datos[4 + i / 2];
        // Even samples take the low half of the byte and odd ones the high half. The OR relies on
        // the buffer having been filled with zeros.
        b |= static_cast<uint8_t>((i & 1) ? (nibble << 4) : nibble);
    }
    return datos;
}

bool TQ4DecodificarAdpcm(const uint8_t* datos, uint32_t bytes, uint32_t num, TQ4Pcm& salida)
{
    // The size must match exactly. It is compared first, so the index byte is read only when the
    // four bytes of the head are there, and the loop below needs no bounds check.
    if (bytes != BancoBytesAdpcm(num) || datos[2] > 88)
        return false;
    // The pass through 16 bits restores the sign: bytes FF FF give -1, not 65535.
    int predictor = static_cast<int16_t>(static_cast<uint16_t>(datos[0] | (datos[1] << 8)));
    int indice = datos[2];
    salida.resize(num);
    for (uint32_t i = 0; i < num; ++i) {
        const uint8_t b = datos[4 + i / 2];
        const int nibble = (i & 1) ? (b >> 4) : (b & 15);
        salida[i] = BancoPasoAdpcm(nibble, predictor, indice);
    }
    return true;
}

// ---- reading ----------------------------------------------------------------

bool CTQ4Banco::Fallo(const char* texto)
{
    // Vaciar also erases the error text, so the message has to be set after it. The constant false
    // lets a caller fail with a single return.
    Vaciar();
    m_sError = texto;
    return false;
}

CTQ4Banco::~CTQ4Banco()
{
    SoltarMapa();
}

void CTQ4Banco::SoltarMapa()
{
    if (m_pMapa)
        ::munmap(m_pMapa, m_nMapa);
    // Clearing the pointer makes a second call harmless; both Vaciar and the destructor come
    // through here.
    m_pMapa = nullptr;
    m_nMapa = 0;
}

void CTQ4Banco::Vaciar()
{
    m_Bytes.clear();
    SoltarMapa();
    // The data pointer looks into either m_Bytes or the mapping, both just released, so it must
    // not outlive them.
    m_pDatos = nullptr;
    m_Clips.clear();
    m_Entradas.clear();
    m_Filas.clear();
    m_Piezas.clear();
    m_bCargado = false;
    m_sError.clear();
}

bool CTQ4Banco::CargarFichero(const char* ruta)
{
    Vaciar();
    std::string real;
    if (!ruta || !ResolverRuta(ruta, real))
        return Fallo("the sound bank cannot be opened");
    // Through the data files' opener: only a regular file, never waited on (a pipe in the bank's
    // place would hold the start of the game).
    CFicheroDatosAbierto f;
    // The bounds are those Leer checks again: at least a whole header, and no more than an int32_t
    // position can reach.
    if (!f.Abrir(real, kBancoCabecera, 0x7fffffffu)) {
        switch (f.Motivo()) {
        case EMotivoIlegible::kVacio:
        case EMotivoIlegible::kCorto: return Fallo("the sound bank is too short");
        case EMotivoIlegible::kFalta:
        case EMotivoIlegible::kSinPermiso: return Fallo("the sound bank cannot be opened");
        case EMotivoIlegible::kCarpeta:
        case EMotivoIlegible::kNoRegular: return Fallo("the sound bank is no regular file");
        default: return Fallo("the sound bank cannot be read");
        }
    }
    const uint64_t tam = f.Tamano();
    void* mapa = ::mmap(nullptr, static_cast<size_t>(tam), PROT_READ, MAP_PRIVATE, f.Descriptor(), 0);
    // The mapping keeps its own hold on the file, so the descriptor is not needed any longer,
    // whether or not the mapping succeeded.
    f.Cerrar();
    if (mapa == MAP_FAILED)
        return Fallo("the sound bank cannot be read");
    // The check reads a few bytes of every clip: only those pages come in, not their neighbours,
    // and once it has passed they are let go until a clip is played.
    ::madvise(mapa, static_cast<size_t>(tam), MADV_RANDOM);
    // The mapping is still a local here, so a failed check must unmap it by hand. The error text
    // set inside Leer stays for the caller.
    if (!Leer(static_cast<const uint8_t*>(mapa), tam)) {
        ::munmap(mapa, static_cast<size_t>(tam));
        return false;
    }
    ::madvise(mapa, static_cast<size_t>(tam), MADV_DONTNEED);
    ::madvise(mapa, static_cast<size_t>(tam), MADV_NORMAL);
    // Stored only after Leer, which begins with Vaciar: had the members been set earlier, that
    // call would have unmapped the very bytes about to be read.
    m_pMapa = mapa;
    m_nMapa = static_cast<size_t>(tam);
    m_pDatos = static_cast<const uint8_t*>(mapa);
    return true;
}

bool CTQ4Banco::Cargar(std::vector<uint8_t> bytes)
{
    Vaciar();
    // Reads from the parameter and moves it into m_Bytes only afterwards, because Leer empties
    // m_Bytes at its start.
    if (!Leer(bytes.data(), bytes.size()))
        return false;
    m_Bytes = std::move(bytes);
    m_pDatos = m_Bytes.data();
    return true;
}

bool CTQ4Banco::Leer(const uint8_t* datos, uint64_t tam)
{
    Vaciar();
    if (tam < kBancoCabecera || tam > 0x7fffffffu)
        return Fallo("the sound bank is too short");
    CNXReadBinaryFile f;
    if (!f.OpenMemory(datos, static_cast<int32_t>(tam)))
        return Fallo("the sound bank cannot be read");
    char firma[4];
    uint16_t version = 0, cero16 = 0;
    uint32_t frecuencia = 0, nClips = 0, nEntradas = 0, nFilas = 0, nPiezas = 0, cero32 = 0;
    // Single reads are not checked; the size test above covers the header, and the error flag is
    // looked at once, after all the records.
    f.Read(firma, 4);
    f.Read(version);
    f.Read(cero16);
    f.Read(frecuencia);
    f.Read(nClips);
    f.Read(nEntradas);
    f.Read(nFilas);
    f.Read(nPiezas);
    f.Read(cero32);
    if (std::memcmp(firma, "TQ4D", 4) != 0)
        return Fallo("not a sound bank");
    if (version != kTQ4VersionBanco)
        return Fallo("unknown sound bank version");
    if (frecuencia != kTQ4FrecuenciaBanco)
        return Fallo("unknown sample rate");
    // Summed in 64 bits because the counts come from the file: 268435456 clips of 16 bytes would
    // wrap to 0 in 32 bits. The comparison comes before the vectors are sized, so the file's size
    // bounds what is allocated.
    const uint64_t directorio = kBancoCabecera + uint64_t{nClips} * kBancoTamClip +
                                uint64_t{nEntradas} * kBancoTamEntrada + uint64_t{nFilas} * kBancoTamFila +
                                uint64_t{nPiezas} * kBancoTamPieza;
    if (directorio > tam)
        return Fallo("the sound bank's counts exceed its size");

    std::vector<STQ4Clip> clips(nClips);
    for (auto& c : clips) {
        uint8_t codec = 0, relleno[3];
        f.Read(c.nOffset);
        f.Read(c.nBytes);
        f.Read(codec);
        f.Read(relleno, 3);
        f.Read(c.nMuestras);
        if (codec > 1)
            return Fallo("unknown clip codec");
        c.eCodec = static_cast<ETQ4Codec>(codec);
        // A clip may not reach back into the directory nor past the end; the sum is widened so
        // that a large offset cannot wrap round.
        if (c.nOffset < directorio || uint64_t{c.nOffset} + c.nBytes > tam)
            return Fallo("a clip lies outside the file");
        if (c.nMuestras > kTQ4MuestrasMaximas)
            return Fallo("a clip is too long");
        // This exact match is what lets DecodificarClip read the clip without any check of its
        // own.
        const uint64_t esperado =
            c.eCodec == ETQ4Codec::Pcm16 ? uint64_t{c.nMuestras} * 2 : BancoBytesAdpcm(c.nMuestras);
        if (c.nBytes != esperado)
            return Fallo("a clip's size does not match its samples");
        // The offset is already within the file and an ADPCM clip has at least 4 bytes, so this
        // byte exists.
        if (c.eCodec == ETQ4Codec::Adpcm && datos[c.nOffset + 2] > 88)
            return Fallo("a clip's ADPCM head is bad");
    }
    std::vector<STQ4Entrada> entradas(nEntradas);
    for (size_t i = 0; i < entradas.size(); ++i) {
        auto& e = entradas[i];
        uint8_t tipo = 0;
        f.Read(e.nId);
        f.Read(tipo);
        f.Read(e.nVolumen);
        f.Read(e.nBanderas);
        f.Read(e.nControl);
        f.Read(e.nPrimero);
        f.Read(e.nCuenta);
        // Strictly rising ids also rule out duplicates. Buscar's binary search depends on this
        // order.
        if (i > 0 && e.nId <= entradas[i - 1].nId)
            return Fallo("the entries are not sorted by id");
        if (tipo > 2 || e.nVolumen > 100 || e.nBanderas > 3 || e.nControl > 5)
            return Fallo("an entry has a bad field");
        e.eTipo = static_cast<ETQ4Tipo>(tipo);
    }
    std::vector<STQ4Fila> filas(nFilas);
    for (auto& r : filas) {
        uint16_t relleno = 0;
        f.Read(r.nClave);
        f.Read(relleno);
        f.Read(r.nClip);
        if (r.nClip >= nClips)
            return Fallo("a table row names a missing clip");
    }
    std::vector<STQ4PiezaReceta> piezas(nPiezas);
    for (auto& p : piezas) {
        uint8_t tipo = 0;
        uint16_t relleno = 0;
        f.Read(tipo);
        f.Read(p.bMezcla);
        f.Read(p.nGanancia);
        f.Read(p.nRef);
        f.Read(p.nDesfaseMs);
        f.Read(p.nVelocidad);
        f.Read(relleno);
        // The kind is checked while still a plain number, before it becomes an enum. The lowest
        // speed of 250 bounds the stretching of a clip to four times its length.
        if (tipo > 2 || p.bMezcla > 1 || p.nGanancia > 4000 || p.nVelocidad < 250 || p.nVelocidad > 4000 ||
            p.nDesfaseMs < 0 || p.nDesfaseMs > kBancoMsMaximos)
            return Fallo("a recipe part has a bad field");
        p.eTipo = static_cast<ETQ4Pieza>(tipo);
        // What nRef means depends on the kind: a clip's index, a length in milliseconds for a
        // silence, or the id of a table for a keyed part. That last one is checked further down,
        // once all entries are known.
        if (p.eTipo == ETQ4Pieza::Clip && (p.nRef < 0 || static_cast<uint32_t>(p.nRef) >= nClips))
            return Fallo("a recipe part names a missing clip");
        if (p.eTipo == ETQ4Pieza::Silencio && (p.nRef < 0 || p.nRef > kBancoMsMaximos))
            return Fallo("a recipe silence is out of range");
    }
    // Besides read errors, this confirms that the fields read add up to the record sizes used for
    // the directory's length.
    if (f.HasError() || f.GetPosition() != static_cast<int32_t>(directorio))
        return Fallo("the sound bank is short");

    // Entries point inside their tables; tables are sorted; keyed parts name tables.
    for (const auto& e : entradas) {
        // A second pass is needed because entries come before the rows and parts they point to.
        // After it, Tiene and Componer can index m_Filas and m_Piezas unchecked.
        switch (e.eTipo) {
        case ETQ4Tipo::Clip:
            if (e.nCuenta != 1 || e.nPrimero >= nClips)
                return Fallo("a clip entry names a missing clip");
            break;
        case ETQ4Tipo::Tabla:
            if (e.nCuenta == 0 || uint64_t{e.nPrimero} + e.nCuenta > nFilas)
                return Fallo("a table lies outside the rows");
            // Only rows of the same table are compared; the next table may start again from a
            // lower key.
            for (uint32_t k = 1; k < e.nCuenta; ++k)
                if (filas[e.nPrimero + k].nClave <= filas[e.nPrimero + k - 1].nClave)
                    return Fallo("a table is not sorted by key");
            break;
        case ETQ4Tipo::Receta:
            if (e.nCuenta == 0 || e.nCuenta > kBancoPiezasMaximas || uint64_t{e.nPrimero} + e.nCuenta > nPiezas)
                return Fallo("a recipe lies outside the parts");
            for (uint32_t k = 0; k < e.nCuenta; ++k) {
                const auto& p = piezas[e.nPrimero + k];
                if (p.eTipo != ETQ4Pieza::Clave)
                    continue;
                // Searches the local vector, since Buscar would look in m_Entradas, which is still
                // empty at this point.
                auto it = std::lower_bound(entradas.begin(), entradas.end(), p.nRef,
                                           [](const STQ4Entrada& a, int32_t id) { return a.nId < id; });
                if (it == entradas.end() || it->nId != p.nRef || it->eTipo != ETQ4Tipo::Tabla)
                    return Fallo("a recipe's keyed part names no table");
            }
            break;
        }
    }
    // The members are filled only once everything has passed, so a refused bank leaves the object
    // empty and never half loaded.
    m_Clips = std::move(clips);
    m_Entradas = std::move(entradas);
    m_Filas = std::move(filas);
    m_Piezas = std::move(piezas);
    m_bCargado = true;
    return true;
}

const STQ4Entrada* CTQ4Banco::Buscar(int32_t id) const
{
    // Gives null for an unknown id. The pointer leads into m_Entradas and is good only until the
    // bank is emptied or loaded again.
    auto it = std::lower_bound(m_Entradas.begin(), m_Entradas.end(), id,
                               [](const STQ4Entrada& a, int32_t b) { return a.nId < b; });
    return (it != m_Entradas.end() && it->nId == id) ? &*it : nullptr;
}

int CTQ4Banco::FilaTabla(const STQ4Entrada& tabla, int16_t clave) const
{
    if (tabla.eTipo != ETQ4Tipo::Tabla)
        return -1;
    const auto ini = m_Filas.begin() + tabla.nPrimero;
    const auto fin = ini + tabla.nCuenta;
    // Keys are compared unsigned, as they are stored: a clave of -1 looks for the row with key
    // 65535.
    const uint16_t k = static_cast<uint16_t>(clave);
    auto it = std::lower_bound(ini, fin, k, [](const STQ4Fila& a, uint16_t b) { return a.nClave < b; });
    return (it != fin && it->nClave == k) ? static_cast<int>(it->nClip) : -1;
}

bool CTQ4Banco::Tiene(int32_t id, int16_t clave) const
{
    const STQ4Entrada* e = Buscar(id);
    if (!e)
        return false;
    switch (e->eTipo) {
    case ETQ4Tipo::Clip:
        return true;
    case ETQ4Tipo::Tabla:
        return FilaTabla(*e, clave) >= 0;
    case ETQ4Tipo::Receta:
        // A recipe counts as present only if every keyed part finds a row for this same key; its
        // clip parts were checked on loading. Componer would fail on one missing row, so this
        // answers without decoding anything.
        for (uint32_t k = 0; k < e->nCuenta; ++k) {
            const auto& p = m_Piezas[e->nPrimero + k];
            if (p.eTipo == ETQ4Pieza::Clave) {
                const STQ4Entrada* t = Buscar(p.nRef);
                if (!t || FilaTabla(*t, clave) < 0)
                    return false;
            }
        }
        return true;
    }
    return false;
}

bool CTQ4Banco::DecodificarClip(uint32_t indice, TQ4Pcm& salida) const
{
    if (indice >= m_Clips.size())
        return false;
    const STQ4Clip& c = m_Clips[indice];
    const uint8_t* datos = m_pDatos + c.nOffset;
    if (c.eCodec == ETQ4Codec::Adpcm)
        return TQ4DecodificarAdpcm(datos, c.nBytes, c.nMuestras, salida);
    salida.resize(c.nMuestras);
    // Assembled byte by byte, so the result depends neither on the machine's byte order nor on the
    // clip's alignment in the file.
    for (uint32_t i = 0; i < c.nMuestras; ++i)
        salida[i] = static_cast<int16_t>(static_cast<uint16_t>(datos[2 * i] | (datos[2 * i + 1] << 8)));
    return true;
}

bool CTQ4Banco::Componer(int32_t id, int16_t clave, TQ4Pcm& salida) const
{
    salida.clear();
    const STQ4Entrada* e = Buscar(id);
    if (!e)
        return false;
    if (e->eTipo == ETQ4Tipo::Clip)
        return DecodificarClip(e->nPrimero, salida);
    if (e->eTipo == ETQ4Tipo::Tabla) {
        const int clip = FilaTabla(*e, clave);
        return clip >= 0 && DecodificarClip(static_cast<uint32_t>(clip), salida);
    }
    std::vector<int32_t> suma;
    // Parts that are not mixed follow one another at `cursor`, while mixed ones start at their own
    // delay from the beginning and leave it alone. After a 500 ms clip and a 1000 ms part mixed in
    // at 200 ms, the next plain clip starts at 500 ms and `fin` stands at 1200 ms.
    uint64_t cursor = 0, fin = 0;
    TQ4Pcm parte;
    for (uint32_t k = 0; k < e->nCuenta; ++k) {
        const auto& p = m_Piezas[e->nPrimero + k];
        const uint64_t inicio = p.bMezcla ? uint64_t(p.nDesfaseMs) * kTQ4FrecuenciaBanco / 1000 : cursor;
        if (p.eTipo == ETQ4Pieza::Silencio) {
            const uint64_t hasta = inicio + uint64_t(p.nRef) * kTQ4FrecuenciaBanco / 1000;
            if (hasta > kTQ4MuestrasMaximas)
                return false;
            // A silence adds no samples to the sum and only moves the end, so it never mutes what
            // other parts play at that time.
            fin = std::max(fin, hasta);
            if (!p.bMezcla)
                cursor = hasta;
            continue;
        }
        int clip = p.nRef;
        if (p.eTipo == ETQ4Pieza::Clave) {
            const STQ4Entrada* t = Buscar(p.nRef);
            // All keyed parts share the caller's key, each looking it up in its own table. A
            // missing row fails the whole sound, and `salida` stays empty.
            clip = t ? FilaTabla(*t, clave) : -1;
        }
        if (clip < 0 || !DecodificarClip(static_cast<uint32_t>(clip), parte))
            return false;
        uint64_t hasta = inicio;
        if (!BancoMezclar(parte, p.nVelocidad, p.nGanancia, inicio, suma, hasta))
            return false;
        fin = std::max(fin, hasta);
        if (!p.bMezcla)
            cursor = hasta;
    }
    // Makes room for an end made of silence, which no mixing call has added to the buffer.
    suma.resize(fin, 0);
    salida.resize(fin);
    // The one place where the finished sum is clipped to 16 bits.
    for (size_t i = 0; i < fin; ++i)
        salida[i] = static_cast<int16_t>(std::clamp(suma[i], -32768, 32767));
    return true;
}

// ---- writing ----------------------------------------------------------------

uint32_t CTQ4EscritorBanco::AniadirClip(const TQ4Pcm& muestras, ETQ4Codec codec)
{
    SClipEscrito c{codec, static_cast<uint32_t>(muestras.size()), {}};
    if (codec == ETQ4Codec::Adpcm) {
        c.datos = TQ4CodificarAdpcm(muestras.data(), c.nMuestras);
    } else {
        c.datos.resize(muestras.size() * 2);
        for (size_t i = 0; i < muestras.size(); ++i) {
            c.datos[2 * i] = static_cast<uint8_t>(muestras[i]);
            c.datos[2 * i + 1] = static_cast<uint8_t>(static_cast<uint16_t>(muestras[i]) >> 8);
        }
    }
    m_Clips.push_back(std::move(c));
    // The index returned is what entries, table rows and recipe parts use to name this clip.
    return static_cast<uint32_t>(m_Clips.size() - 1);
}

void CTQ4EscritorBanco::AniadirClipEntrada(int32_t id, uint32_t clip, uint8_t volumen, uint8_t banderas,
                                           uint8_t control)
{
    SEntradaEscrita& w = m_Entradas[id];
    // Adding an id again replaces the earlier entry whole, including any rows or parts it had.
    w = {};
    w.e = {id, ETQ4Tipo::Clip, volumen, banderas, control, clip, 1};
}

void CTQ4EscritorBanco::AniadirTabla(int32_t id, std::vector<STQ4Fila> filas, uint8_t volumen, uint8_t banderas,
                                     uint8_t control)
{
    // Leer demands strictly rising keys, hence the sorting and the removal of repeats. Since
    // std::sort does not keep equal rows in order, which of two rows with one key survives is not
    // defined.
    std::sort(filas.begin(), filas.end(), [](const STQ4Fila& a, const STQ4Fila& b) { return a.nClave < b.nClave; });
    filas.erase(std::unique(filas.begin(), filas.end(),
                            [](const STQ4Fila& a, const STQ4Fila& b) { return a.nClave == b.nClave; }),
                filas.end());
    SEntradaEscrita& w = m_Entradas[id];
    w = {};
    // The first row is left at 0 because its place depends on the other tables; Bytes works it
    // out. Leer refuses a table without rows.
    w.e = {id, ETQ4Tipo::Tabla, volumen, banderas, control, 0, static_cast<uint32_t>(filas.size())};
    w.filas = std::move(filas);
}

void CTQ4EscritorBanco::AniadirReceta(int32_t id, const std::vector<STQ4PiezaReceta>& piezas, uint8_t volumen,
                                      uint8_t banderas, uint8_t control)
{
    SEntradaEscrita& w = m_Entradas[id];
    w = {};
    // For Leer to accept the recipe it needs 1 to 64 parts, and each keyed part must name a table
    // present in the same bank.
    w.e = {id, ETQ4Tipo::Receta, volumen, banderas, control, 0, static_cast<uint32_t>(piezas.size())};
    w.piezas = piezas;
}

std::vector<uint8_t> CTQ4EscritorBanco::Bytes() const
{
    uint32_t nFilas = 0, nPiezas = 0;
    // Everything is counted first, because the clips' data begin where the directory ends and the
    // clip records, written first, hold those offsets.
    for (const auto& [id, w] : m_Entradas) {
        nFilas += static_cast<uint32_t>(w.filas.size());
        nPiezas += static_cast<uint32_t>(w.piezas.size());
    }
    const uint32_t nClips = static_cast<uint32_t>(m_Clips.size());
    const uint32_t nEntradas = static_cast<uint32_t>(m_Entradas.size());
    uint32_t pos = kBancoCabecera + nClips * kBancoTamClip + nEntradas * kBancoTamEntrada + nFilas * kBancoTamFila +
                   nPiezas * kBancoTamPieza;
    uint64_t total = pos;
    for (const auto& c : m_Clips)
        total += c.datos.size();
    // The zero fill also supplies the reserved and padding bytes, which are skipped below and
    // never written.
    std::vector<uint8_t> v(total, 0);
    std::memcpy(v.data(), "TQ4D", 4);
    BancoPonerU16(v, 4, kTQ4VersionBanco);
    BancoPonerU32(v, 8, kTQ4FrecuenciaBanco);
    BancoPonerU32(v, 12, nClips);
    BancoPonerU32(v, 16, nEntradas);
    BancoPonerU32(v, 20, nFilas);
    BancoPonerU32(v, 24, nPiezas);
    uint32_t d = kBancoCabecera;
    for (const auto& c : m_Clips) {
        BancoPonerU32(v, d, pos);
        BancoPonerU32(v, d + 4, static_cast<uint32_t>(c.datos.size()));
        v[d + 8] = static_cast<uint8_t>(c.eCodec);
        BancoPonerU32(v, d + 12, c.nMuestras);
        if (!c.datos.empty())
            std::memcpy(v.data() + pos, c.datos.data(), c.datos.size());
        pos += static_cast<uint32_t>(c.datos.size());
        d += kBancoTamClip;
    }
    // Running totals that give each entry its first row or part: tables of 3 and 2 rows start at 0
    // and 3.
    uint32_t fila = 0, pieza = 0;
    for (const auto& [id, w] : m_Entradas) {
        uint32_t primero = w.e.nPrimero;
        if (w.e.eTipo == ETQ4Tipo::Tabla)
            primero = fila;
        else if (w.e.eTipo == ETQ4Tipo::Receta)
            primero = pieza;
        BancoPonerU32(v, d, static_cast<uint32_t>(id));
        v[d + 4] = static_cast<uint8_t>(w.e.eTipo);
        v[d + 5] = w.e.nVolumen;
        v[d + 6] = w.e.nBanderas;
        v[d + 7] = w.e.nControl;
        BancoPonerU32(v, d + 8, primero);
        BancoPonerU32(v, d + 12, w.e.nCuenta);
        d += kBancoTamEntrada;
        fila += static_cast<uint32_t>(w.filas.size());
        pieza += static_cast<uint32_t>(w.piezas.size());
    }
    // Rows and parts must be written in the same order of entries as the loop above, or the first
    // indices stored there would point at another entry's records.
    for (const auto& [id, w] : m_Entradas)
        for (const auto& r : w.filas) {
            BancoPonerU16(v, d, r.nClave);
            BancoPonerU32(v, d + 4, r.nClip);
            d += kBancoTamFila;
        }
    for (const auto& [id, w] : m_Entradas)
        for (const auto& p : w.piezas) {
            v[d] = static_cast<uint8_t>(p.eTipo);
            v[d + 1] = p.bMezcla;
            BancoPonerU16(v, d + 2, p.nGanancia);
            BancoPonerU32(v, d + 4, static_cast<uint32_t>(p.nRef));
            BancoPonerU32(v, d + 8, static_cast<uint32_t>(p.nDesfaseMs));
            BancoPonerU16(v, d + 12, p.nVelocidad);
            d += kBancoTamPieza;
        }
    return v;
}

bool CTQ4EscritorBanco::Escribir(const char* ruta) const
{
    const std::vector<uint8_t> v = Bytes();
    CNXWriteBinaryFile f;
    if (!f.Open(ruta))
        return false;
    // The writer holds the bytes until Close, which puts them in place whole.
    const bool escrito = f.Write(v.data(), static_cast<int>(v.size())) == static_cast<int>(v.size());
    // Close stands first so that it runs even after a short write; with the operands swapped it
    // would be skipped.
    return f.Close() && escrito;
}
