// CPartido: the stream form of a match record, full and in the online forms.
//
// Full record (little-endian; a flag is a byte 0 or 1; n events, k incidents,
// h and a statistics entries):
//    0 u8 tie rules: 1 neutral venue, 2 away goals only after extra time (records written
//         before the second rule existed hold 0 or 1 there and read as they were)
//                                1 u8 watched             2 u32 day-change bits
//    6 u8 first-leg home         7 u8 first-leg away      8 u8, 9 u8 second first-leg pair
//   10 u16 home id              12 u16 away id           14 u8, 15 u8 goals home, away
//   16 u8 played                17 u16, 19 u16 the two carried numbers
//   21 u16 venue                23 u8 extra time allowed 24 u8 golden goal
//   25 u8 extra time played     26 u8, 27 u8 extra-time goals
//   28 u8 winner required       29 u8 reserved rule      30 u8 reserved value
//   31 u8 shoot-out played      32 u8, 33 u8 shoot-out goals
//   34 u16 n                    36 n x 8 bytes of events
//   B = 36 + 8n: i32 capacity, attendance, price, home share, away share,
//   receipts, snow, rain, temperature; B+36 u8 pitch; B+37 u8 night;
//   B+38 u8 forced night; B+39 u16, B+41 u16 match counters; B+43 4 x i32
//   attendance arguments; B+59 3 x u16 best players; B+65 i32 substitutes;
//   B+69 4 x i32 rules; B+85 i32 k; B+89 k x 6 bytes of incidents;
//   G = B+89+6k: u16 number; G+2 i32 h; G+6 h x 70 bytes; then i32 a and a x 70 bytes.
//
// Online forms keep that order with groups left out (see EFormaPartido).
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>

#include "core/contexto.h"
#include "core/partido.h"
#include "core/registroflujo.h"
#include "core/tramofijo.h"
#include "platform/lienzo/flujo.h"
#include "platform/lienzo/ordenbytes.h"

namespace {

EFormaPartido (*g_pClasificador)(const void* clase) = nullptr;

constexpr int kFallo = CNXStream::kErrorCorto;

uint8_t ByteBandera(uint8_t valor)
{
    return valor ? 1 : 0;
}

// What remains to be read; a count that needs more bytes than that cannot be right.
int32_t Restante(const CNXInputStream& f)
{
    const int32_t r = f.GetSize() - f.GetPosition();
    return r > 0 ? r : 0;
}

void ComprobarCuenta(const CNXInputStream& f, int64_t cuenta, int64_t maximo, int64_t bytesPorEntrada)
{
    if (cuenta < 0 || cuenta > maximo || cuenta * bytesPorEntrada > Restante(f))
        throw kFallo;
}

// The fields of a list's entries taken apart from bytes already read (little-endian).
class CTramoLeido {
public:
    explicit CTramoLeido(const unsigned char* bytes) : m_pBytes(bytes) {}
    template <class T>
    void Campo(T& valor)
    {
        valor = DesdeLittleEndian<T>(m_pBytes);
        m_pBytes += sizeof(T);
    }
    const unsigned char* Posicion() const { return m_pBytes; }

private:
    const unsigned char* m_pBytes;
};

// Reads a count of type TCuenta and that many entries; the new list replaces `lista` only once it
// is whole, and a count that cannot be right throws before anything is made. The count being
// checked against the bytes left, the entries are read a buffer of whole entries at a time and
// taken apart there: a match's events and statistics are most of a league's record, and a read a
// field cost more than the fields.
template <class TCuenta, class TLista, class FnLeer>
void LeerLista(CNXInputStream& f, TLista& lista, int64_t maximo, int64_t bytesPorEntrada, FnLeer leerUna)
{
    TCuenta n = 0;
    f.ReadOrThrow(n);
    ComprobarCuenta(f, n, maximo, bytesPorEntrada);
    TLista nueva(n);
    constexpr int64_t kTamBloque = 1024;
    unsigned char bloque[kTamBloque];
    const int64_t porBloque = kTamBloque / bytesPorEntrada;
    auto entrada = nueva.begin();
    for (int64_t hechas = 0; hechas < n;) {
        const int64_t k = std::min<int64_t>(porBloque, n - hechas);
        f.ReadOrThrow(bloque, static_cast<int>(k * bytesPorEntrada));
        CTramoLeido tramo(bloque);
        for (int64_t i = 0; i < k; ++i, ++entrada)
            leerUna(*entrada, tramo);
        // An entry's fields always fill its bytes; this guards the two against drifting apart.
        if (tramo.Posicion() != bloque + k * bytesPorEntrada)
            throw kFallo;
        hechas += k;
    }
    lista = std::move(nueva);
}

uint8_t ByteTerreno(int32_t terreno)
{
    return terreno == 0 || terreno == 2 || terreno == 3 || terreno == 4 ? static_cast<uint8_t>(terreno) : 1;
}

// An event's 8 bytes as one little-endian word (scorer, club, goalkeeper, kind with the own-goal
// bit, minute): each entry is one write into the stream's window rather than one a field, the
// window's ends read and its start stored again after each.
uint64_t PalabraEvento(const CEventoPartido& e)
{
    const uint8_t tipo = e.m_nTipo >= 0 && e.m_nTipo <= CEventoPartido::kPenalti ? static_cast<uint8_t>(e.m_nTipo) : 0;
    const uint8_t tipoPropia = static_cast<uint8_t>(tipo | (e.m_bPropia ? 0x80 : 0));
    return static_cast<uint64_t>(e.m_nGoleador) | static_cast<uint64_t>(e.m_nEquipo) << 16 |
           static_cast<uint64_t>(e.m_nPortero) << 32 | static_cast<uint64_t>(tipoPropia) << 48 |
           static_cast<uint64_t>(e.m_nMinuto) << 56;
}
static_assert(CPartido::kBytesEvento == sizeof(uint64_t));

void EscribirEventos(CNXOutputStream& f, const CListaEventosPartido& eventos)
{
    const int n = eventos.GetNum() > CPartido::kMaxEventos ? CPartido::kMaxEventos : eventos.GetNum();
    f.WriteOrThrow(static_cast<uint16_t>(n));
    for (int i = 0; i < n; ++i)
        f.WriteOrThrow(PalabraEvento(eventos[i]));
}

void LeerEventos(CNXInputStream& f, CListaEventosPartido& eventos)
{
    LeerLista<uint16_t>(f, eventos, CPartido::kMaxEventos, CPartido::kBytesEvento, [](CEventoPartido& e, CTramoLeido& t) {
        uint8_t tipo = 0;
        t.Campo(e.m_nGoleador);
        t.Campo(e.m_nEquipo);
        t.Campo(e.m_nPortero);
        t.Campo(tipo);
        t.Campo(e.m_nMinuto);
        e.m_nTipo = (tipo & 0x0F) <= CEventoPartido::kPenalti ? (tipo & 0x0F) : 0;
        e.m_bPropia = (tipo & 0x80) ? 1 : 0;
    });
}

void EscribirEstadisticas(CNXOutputStream& f, const CListaEstadisticasJugador& lista)
{
    f.WriteOrThrow(static_cast<int32_t>(lista.GetNum()));
    // An entry lies in memory as its stream form on a little-endian machine, the counters and then
    // the id with nothing between: a played match holds some thirty entries.
    constexpr bool kComoEnMemoria = std::endian::native == std::endian::little &&
                                    offsetof(CEstadisticasPartidoJugador, m_nIdJugador) ==
                                        sizeof(uint32_t) * CEstadisticasJugador::kNumContadores &&
                                    offsetof(CEstadisticasPartidoJugador, m_Estadisticas) == 0 &&
                                    std::is_same_v<decltype(CEstadisticasPartidoJugador::m_nIdJugador), uint16_t> &&
                                    CPartido::kBytesEstadisticas ==
                                        sizeof(uint32_t) * CEstadisticasJugador::kNumContadores + sizeof(uint16_t);
    for (const CEstadisticasPartidoJugador& e : lista) {
        if constexpr (kComoEnMemoria) {
            f.WriteOrThrow(&e, CPartido::kBytesEstadisticas);
        } else {
            for (uint32_t c : e.m_Estadisticas.m_anContador)
                f.WriteOrThrow(c);
            f.WriteOrThrow(e.m_nIdJugador);
        }
    }
}

void LeerEstadisticas(CNXInputStream& f, CListaEstadisticasJugador& lista)
{
    LeerLista<int32_t>(f, lista, CPartido::kMaxEstadisticas, CPartido::kBytesEstadisticas,
                       [](CEstadisticasPartidoJugador& e, CTramoLeido& t) {
                           for (uint32_t& c : e.m_Estadisticas.m_anContador)
                               t.Campo(c);
                           t.Campo(e.m_nIdJugador);
                       });
}

void EscribirIncidencias(CNXOutputStream& f, const CListaIncidenciasPartido& lista)
{
    f.WriteOrThrow(static_cast<int32_t>(lista.GetNum()));
    // An incident's 6 bytes (kind, minute, club, player) gathered first and written at once, as
    // an event's are.
    for (const CIncidenciaPartido& i : lista) {
        const uint8_t tipo = i.m_nTipo >= 0 && i.m_nTipo <= 2 ? static_cast<uint8_t>(i.m_nTipo) : 3;
        const uint64_t palabra = static_cast<uint64_t>(tipo) | static_cast<uint64_t>(i.m_nMinuto) << 8 |
                                 static_cast<uint64_t>(i.m_nEquipo) << 16 | static_cast<uint64_t>(i.m_nJugador) << 32;
        unsigned char bytes[sizeof palabra];
        ALittleEndian(palabra, bytes);
        f.WriteOrThrow(bytes, CPartido::kBytesIncidencia);
    }
}

void LeerIncidencias(CNXInputStream& f, CListaIncidenciasPartido& lista)
{
    LeerLista<int32_t>(f, lista, CPartido::kMaxIncidencias, CPartido::kBytesIncidencia, [](CIncidenciaPartido& i, CTramoLeido& t) {
        uint8_t tipo = 0;
        t.Campo(tipo);
        t.Campo(i.m_nMinuto);
        t.Campo(i.m_nEquipo);
        t.Campo(i.m_nJugador);
        i.m_nTipo = tipo <= 2 ? tipo : 0;
    });
}

// The writing side of the walk over a record's fields. The fixed fields gather in a run of their
// own and reach the stream in one write before each list and at the end (Terminar), as the same
// bytes in the same order: a match is some sixty fields, and the game writes every match of every
// competition into each save.
struct CEscritura {
    static constexpr std::size_t kTamTramo = 256;

    CEscritura(CNXOutputStream& flujo, unsigned char (&bytes)[kTamTramo]) : f(flujo), tramo(bytes) {}

    CNXOutputStream& f;
    CTramoFijo<kTamTramo> tramo;

    // Inlined into the walk: out of line, each of a match's sixty fields is a call and the run's
    // count goes back to memory around it.
    template <class T>
    [[gnu::always_inline]] void Campo(const T& valor)
    {
        static_assert(std::is_arithmetic_v<T>, "a field is a number");
        if (!tramo.Cabe(sizeof(T)))
            Terminar();
        tramo.Poner(valor);
    }
    template <class T, int N>
    [[gnu::always_inline]] void Campo(const T (&valores)[N])
    {
        for (const T& v : valores)
            Campo(v);
    }
    [[gnu::always_inline]] void Bandera(uint8_t valor) { Campo(ByteBandera(valor)); }
    [[gnu::always_inline]] void BanderaAmplia(uint8_t valor) { Bandera(valor); }
    [[gnu::always_inline]] void ReglasEliminatoria(uint8_t neutral, uint8_t fueraTrasProrroga)
    {
        Campo(static_cast<uint8_t>(ByteBandera(neutral) | ByteBandera(fueraTrasProrroga) << 1));
    }
    [[gnu::always_inline]] void Terreno(int32_t terreno) { Campo(ByteTerreno(terreno)); }
    // A list without entries is its count alone, which joins the run (a match not yet played has
    // none in any of its four lists); a list with entries goes out after the run so far.
    void Eventos(const CListaEventosPartido& eventos)
    {
        if (eventos.IsEmpty()) {
            Campo(static_cast<uint16_t>(0));
            return;
        }
        Terminar();
        EscribirEventos(f, eventos);
    }
    void Incidencias(const CListaIncidenciasPartido& lista)
    {
        if (lista.IsEmpty()) {
            Campo(static_cast<int32_t>(0));
            return;
        }
        Terminar();
        EscribirIncidencias(f, lista);
    }
    void Estadisticas(const CListaEstadisticasJugador& lista)
    {
        if (lista.IsEmpty()) {
            Campo(static_cast<int32_t>(0));
            return;
        }
        Terminar();
        EscribirEstadisticas(f, lista);
    }
    // The fields gathered so far, into the stream. Inlined: out of line (as the compiler leaves
    // it once the run's length is hidden from the copy), the walk's count goes back to memory
    // around each of its calls.
    [[gnu::always_inline]] void Terminar() { tramo.Escribir(f); }
};

// The bytes of each run of fixed fields of a form, the runs ending at each list and at the end:
// the walk over a record measured without reading anything.
struct CMedida {
    static constexpr int kMaxTramos = 6;
    std::size_t tramos[kMaxTramos] = {};
    int n = 0;

    template <class T>
    void Campo(const T&)
    {
        tramos[n] += sizeof(T);
    }
    void Bandera(const uint8_t&) { tramos[n] += 1; }
    void BanderaAmplia(const uint8_t&) { tramos[n] += 1; }
    void ReglasEliminatoria(const uint8_t&, const uint8_t&) { tramos[n] += 1; }
    void Terreno(const int32_t&) { tramos[n] += 1; }
    void Eventos(const CListaEventosPartido&) { ++n; }
    void Incidencias(const CListaIncidenciasPartido&) { ++n; }
    void Estadisticas(const CListaEstadisticasJugador&) { ++n; }
};

const CMedida& MedidaForma(EFormaPartido forma);

// The reading side: what the writer never gives reads as a safe value. A run of fixed fields that
// the stream holds whole is read at once and its fields taken apart from there; one the stream may
// not hold whole is read a field at a time, as far as it goes.
struct CLectura {
    CLectura(CNXInputStream& flujo, EFormaPartido forma) : f(flujo), medida(MedidaForma(forma)) { EmpezarTramo(); }

    CNXInputStream& f;
    const CMedida& medida;
    int tramo = 0;
    unsigned char bytes[256];
    const unsigned char* p = nullptr;  // the next field in `bytes`; null reading from the stream

    void EmpezarTramo()
    {
        const std::size_t n = tramo < CMedida::kMaxTramos ? medida.tramos[tramo] : 0;
        ++tramo;
        p = nullptr;
        if (n > 0 && n <= sizeof bytes && static_cast<std::size_t>(Restante(f)) >= n) {
            f.ReadOrThrow(bytes, static_cast<int>(n));
            p = bytes;
        }
    }
    template <class T>
    void Campo(T& valor)
    {
        if (p) {
            valor = DesdeLittleEndian<T>(p);
            p += sizeof(T);
        } else {
            f.ReadOrThrow(valor);
        }
    }
    template <class T, int N>
    void Campo(T (&valores)[N])
    {
        for (T& v : valores)
            Campo(v);
    }
    // A flag is set by the byte 1; the golden goal and the night by any non-zero byte.
    void Bandera(uint8_t& campo) { campo = Byte() == 1 ? 1 : 0; }
    void BanderaAmplia(uint8_t& campo) { campo = Byte() != 0 ? 1 : 0; }
    // The tie rules' byte: the writer gives 0 to 3; any other value sets neither rule.
    void ReglasEliminatoria(uint8_t& neutral, uint8_t& fueraTrasProrroga)
    {
        const uint8_t b = Byte();
        neutral = b <= 3 ? (b & 1) : 0;
        fueraTrasProrroga = b <= 3 ? (b >> 1) & 1 : 0;
    }
    // The writer never gives another value; a damaged byte reads as a normal pitch.
    void Terreno(int32_t& terreno)
    {
        const uint8_t b = Byte();
        terreno = b <= 4 ? b : 1;
    }
    void Eventos(CListaEventosPartido& eventos)
    {
        LeerEventos(f, eventos);
        EmpezarTramo();
    }
    void Incidencias(CListaIncidenciasPartido& lista)
    {
        LeerIncidencias(f, lista);
        EmpezarTramo();
    }
    void Estadisticas(CListaEstadisticasJugador& lista)
    {
        LeerEstadisticas(f, lista);
        EmpezarTramo();
    }

    uint8_t Byte()
    {
        uint8_t b = 0;
        Campo(b);
        return b;
    }
};

// The one walk over a match record's fields that both Guardar and Cargar take, so that the two
// cannot drift apart: `p` is const CPartido when writing, CPartido when reading. The online forms
// leave groups out (see EFormaPartido).
template <class Recorrido, class Partido>
void RecorrerCampos(Recorrido& r, Partido& p, EFormaPartido forma)
{
    if (forma == EFormaPartido::Ninguna)
        return;
    const bool completa = forma == EFormaPartido::Completa;
    const bool clasificacion = forma == EFormaPartido::Clasificacion;

    r.ReglasEliminatoria(p.m_bCampoNeutral, p.m_bGolesFueraTrasProrroga);
    if (completa) {
        r.Bandera(p.m_bVer);
        r.Campo(p.m_nCambiosDia);
    }
    if (!clasificacion) {
        r.Campo(p.m_nIdaLocal);
        r.Campo(p.m_nIdaVisitante);
        r.Campo(p.m_nIdaLocal2);
        r.Campo(p.m_nIdaVisitante2);
    }
    r.Campo(p.m_nLocal);
    r.Campo(p.m_nVisitante);
    r.Campo(p.m_nGolesLocal);
    r.Campo(p.m_nGolesVisitante);
    r.Bandera(p.m_bJugado);
    if (clasificacion)
        return;
    if (completa) {
        r.Campo(p.m_nDato1);
        r.Campo(p.m_nDato2);
    }
    r.Campo(p.m_nEstadio);
    r.Bandera(p.m_bProrroga);
    r.BanderaAmplia(p.m_bGolDeOro);
    r.Bandera(p.m_bProrrogaJugada);
    r.Campo(p.m_nGolesProrrogaLocal);
    r.Campo(p.m_nGolesProrrogaVisitante);
    r.Bandera(p.m_bPenaltis);
    r.Bandera(p.m_bReglaReservada);
    r.Campo(p.m_nReservado);
    r.Bandera(p.m_bPenaltisJugados);
    r.Campo(p.m_nPenaltisLocal);
    r.Campo(p.m_nPenaltisVisitante);
    if (forma == EFormaPartido::Resumen)
        return;
    r.Eventos(p.m_aEventos);
    if (!completa)
        return;

    r.Campo(p.m_nAforo);
    r.Campo(p.m_nAsistencia);
    r.Campo(p.m_nPrecio);
    r.Campo(p.m_nAficionLocal);
    r.Campo(p.m_nAficionVisitante);
    r.Campo(p.m_nTaquilla);
    r.Campo(p.m_nNieve);
    r.Campo(p.m_nLluvia);
    r.Campo(p.m_nTemperatura);
    r.Terreno(p.m_nTerreno);
    r.BanderaAmplia(p.m_bNoche);
    r.Campo(p.m_nNocheForzada);
    r.Campo(p.m_nContadorLocal);
    r.Campo(p.m_nContadorVisitante);
    r.Campo(p.m_anTaquilla);
    r.Campo(p.m_nMejorJugador);
    r.Campo(p.m_nMejorLocal);
    r.Campo(p.m_nMejorVisitante);
    r.Campo(p.m_nSuplentes);
    r.Campo(p.m_anReglas);
    r.Incidencias(p.m_aIncidencias);
    r.Campo(p.m_nNumero);
    r.Estadisticas(p.m_aEstadisticasLocal);
    r.Estadisticas(p.m_aEstadisticasVisitante);
}

const CMedida& MedidaForma(EFormaPartido forma)
{
    static const auto medidas = [] {
        constexpr int kFormas = static_cast<int>(EFormaPartido::Resumen) + 1;
        std::array<CMedida, kFormas> m{};
        const CPartido partido;
        for (int i = 0; i < kFormas; ++i)
            RecorrerCampos(m[static_cast<std::size_t>(i)], partido, static_cast<EFormaPartido>(i));
        return m;
    }();
    const auto i = static_cast<std::size_t>(forma);
    static const CMedida kNinguna{};
    return i < medidas.size() ? medidas[i] : kNinguna;
}

}  // namespace

EFormaPartido FormaPartidoActual()
{
    if (!CContextoJuego::m_bPartidaOnline)
        return EFormaPartido::Completa;
    const void* clase = CContextoJuego::m_pClaseOnlineActual;
    if (!clase)
        return EFormaPartido::Completa;
    return g_pClasificador ? g_pClasificador(clase) : EFormaPartido::Resumen;
}

void InstalarClasificadorFormaPartido(EFormaPartido (*clasificador)(const void* clase))
{
    g_pClasificador = clasificador;
}

void CPartido::Guardar(CNXOutputStream& f) const
{
    Guardar(f, FormaPartidoActual());
}

void CPartido::Cargar(CNXInputStream& f)
{
    Cargar(f, FormaPartidoActual());
}

void CPartido::Guardar(CNXOutputStream& f, EFormaPartido forma) const
{
    if (!f.IsOpen())
        throw kFallo;
    unsigned char bytes[CEscritura::kTamTramo];
    CEscritura escritura(f, bytes);
    RecorrerCampos(escritura, *this, forma);
    escritura.Terminar();
}

void CPartido::Cargar(CNXInputStream& f, EFormaPartido forma)
{
    if (!f.IsOpen())
        throw kFallo;
    // The possession the match showed is not in the stream: the players' counters read here are
    // all that is known of it from now on.
    if (forma == EFormaPartido::Completa)
        m_nPosesionLocal = -1;
    CLectura lectura(f, forma);
    RecorrerCampos(lectura, *this, forma);
}

bool CPartido::GuardarRegistro(CNXOutputStream& f) const
{
    return IntentarRegistro(f, [&] {
        Guardar(f, EFormaPartido::Completa);
    });
}

bool CPartido::CargarRegistro(CNXInputStream& f)
{
    return IntentarRegistro(f, [&] {
        Cargar(f, EFormaPartido::Completa);
    });
}
