// CJugador: creation, the archive entry's reader and writer, names and skills.
#include "core/jugador.h"

#include <cstdio>
#include <cstring>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/arenajugadores.h"
#include "core/cambioscualidades.h"
#include "core/formato.h"
#include "core/lectorregistro.h"
#include "core/sinsaltos.h"
#include "core/textoenlace.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/flujo.h"

namespace {

// The archive lists the skills in another order than the record keeps them.
constexpr int kOrdenArchivo[NUM_CUALIDADES] = {
    CUALIDAD_VELOCIDAD, CUALIDAD_RESISTENCIA, CUALIDAD_AGRESIVIDAD, CUALIDAD_CALIDAD, CUALIDAD_REMATE,
    CUALIDAD_REGATE,    CUALIDAD_PASE,        CUALIDAD_TIRO,        CUALIDAD_ENTRADA, CUALIDAD_PORTERO,
};

constexpr uint8_t kMaxCualidad = 99;

uint8_t Acotar99(uint8_t v)
{
    return v > kMaxCualidad ? kMaxCualidad : v;
}

// A cursor over bytes already read: little-endian values taken one by one.
struct CBloqueBytes {
    const uint8_t* datos;
    int pos;
    uint8_t U8() { return datos[pos++]; }
    uint16_t U16()
    {
        const uint16_t v = static_cast<uint16_t>(datos[pos] | datos[pos + 1] << 8);
        pos += 2;
        return v;
    }
};

// Acotar99 of n bytes (at most 16) into `destino`: sixteen at once where the vector unit has them.
void AcotarBytes99(const uint8_t* origen, int n, uint8_t* destino)
{
#if defined(__SSE2__)
    if (n == 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(origen));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(destino), _mm_min_epu8(v, _mm_set1_epi8(kMaxCualidad)));
        return;
    }
#endif
    for (int i = 0; i < n; ++i)
        destino[i] = Acotar99(origen[i]);
}

// Copies a name of n bytes (n >= 1). Most names take 8 to 32 bytes: each is copied inline by two
// pairs of 8-byte moves that may overlap, reading and writing nothing outside its n bytes; the
// rest goes to memcpy.
inline void CopiarNombre(char* destino, const char* origen, int n)
{
    const auto tam = static_cast<std::size_t>(n);
    if (n < 8 || n > 32) {
        std::memcpy(destino, origen, tam);
        return;
    }
    // The first and last 8 bytes, then (past 16) the 8 after the first and the 8 before the last.
    uint64_t a, b;
    std::memcpy(&a, origen, 8);
    std::memcpy(&b, origen + tam - 8, 8);
    if (n > 16) {
        uint64_t c, d;
        std::memcpy(&c, origen + 8, 8);
        std::memcpy(&d, origen + tam - 16, 8);
        std::memcpy(destino + 8, &c, 8);
        std::memcpy(destino + tam - 16, &d, 8);
    }
    std::memcpy(destino, &a, 8);
    std::memcpy(destino + tam - 8, &b, 8);
}

}  // namespace

uint8_t DemarcacionDePosicion(int posicion)
{
    switch (posicion) {
    case 0:
        return 0;
    case 1: case 2: case 3: case 4: case 5:
        return 1;
    case 8: case 11: case 12: case 13: case 15: case 16:
        return 3;
    default:
        return 2;
    }
}

CJugador::CJugador()
{
    std::memset(m_aPosiciones, 0, sizeof(m_aPosiciones));
    std::memset(m_aOriginales, 0, sizeof(m_aOriginales));
    m_Estadisticas.Limpiar();
}

static_assert(alignof(CJugador) <= alignof(CArenaJugadores::CCabecera));
// A record starts on a 16-byte boundary: the renewal clause shares the team's cache line only while
// both lie within bytes 128 to 143 of it (see the record's order).
static_assert(alignof(CArenaJugadores::CCabecera) == 16 && offsetof(CJugador, m_nEquipo) >= 128 &&
                  offsetof(CJugador, m_Contrato) + offsetof(CContrato, m_nContadorRenovacion) < 144,
              "the renewal clause and the team on one line");

void* CJugador::operator new(std::size_t tam)
{
    void* p = CArenaJugadores::TomarDelMonton(tam);
    if (!p)
        throw std::bad_alloc();
    return p;
}

void* CJugador::operator new(std::size_t tam, const std::nothrow_t&) noexcept
{
    return CArenaJugadores::TomarDelMonton(tam);
}

void* CJugador::operator new(std::size_t tam, CArenaJugadores& arena)
{
    if (void* p = arena.Tomar(tam))
        return p;
    return operator new(tam);
}

void CJugador::operator delete(void* p) noexcept
{
    CArenaJugadores::Devolver(p);
}

void CJugador::operator delete(void* p, const std::nothrow_t&) noexcept
{
    CArenaJugadores::Devolver(p);
}

void CJugador::operator delete(void* p, CArenaJugadores&) noexcept
{
    CArenaJugadores::Devolver(p);
}

void (*CJugador::s_pAlDestruir)(const CJugador*) = nullptr;

CJugador::~CJugador()
{
    if (s_pAlDestruir)
        s_pAlDestruir(this);
    LiberarNombres();
    delete[] m_pszEnlace;
    delete m_pCesion;
    delete m_pIncidencia;
}

void CJugador::LiberarNombres()
{
    if (m_bNombresEnBloque)
        CArenaJugadores::Devolver(m_pNombres);
    else
        delete[] m_pNombres;
    m_pNombres = nullptr;
    m_bNombresEnBloque = 0;
}

void CJugador::ComponerEnlacePendiente() const
{
    // The block stays with him once made: a link read before a later change still points at his.
    if (!m_pszEnlace) {
        m_pszEnlace = new (std::nothrow) char[kTamEnlace];
        if (!m_pszEnlace)
            CGFXException::SinMemoria();
    }
    ComponerEnlace(m_pszEnlace, kTamEnlace, 'J', GetNombre(), static_cast<int>(m_nId));
    m_bEnlacePendiente = 0;
}

uint8_t CJugador::GetCualidad(int cualidad) const
{
    switch (cualidad) {
    case CUALIDAD_VELOCIDAD: return m_nVelocidad;
    case CUALIDAD_RESISTENCIA: return m_nResistencia;
    case CUALIDAD_AGRESIVIDAD: return m_nAgresividad;
    case CUALIDAD_CALIDAD: return m_nCalidad;
    case CUALIDAD_PORTERO: return m_nPortero;
    case CUALIDAD_ENTRADA: return m_nEntrada;
    case CUALIDAD_PASE: return m_nPase;
    case CUALIDAD_REGATE: return m_nRegate;
    case CUALIDAD_REMATE: return m_nRemate;
    case CUALIDAD_TIRO: return m_nTiro;
    default: return 0;
    }
}

// Every skill change is counted (CambiosCualidades): what is kept from the skills is made again
// when the count moves.
void CJugador::SetCualidad(int cualidad, uint8_t valor)
{
    AnotarCambioCualidades();
    switch (cualidad) {
    case CUALIDAD_VELOCIDAD: m_nVelocidad = valor; break;
    case CUALIDAD_RESISTENCIA: m_nResistencia = valor; break;
    case CUALIDAD_AGRESIVIDAD: m_nAgresividad = valor; break;
    case CUALIDAD_CALIDAD: m_nCalidad = valor; break;
    case CUALIDAD_PORTERO: m_nPortero = valor; break;
    case CUALIDAD_ENTRADA: m_nEntrada = valor; break;
    case CUALIDAD_PASE: m_nPase = valor; break;
    case CUALIDAD_REGATE: m_nRegate = valor; break;
    case CUALIDAD_REMATE: m_nRemate = valor; break;
    case CUALIDAD_TIRO: m_nTiro = valor; break;
    default: break;
    }
}

bool CJugador::Leer(CNXInputStream& f)
{
    return LeerEntrada(f, nullptr);
}

bool CJugador::Leer(CLectorRegistro& f, CArenaJugadores* nombres)
{
    return LeerEntrada(f, nombres);
}

template <class Flujo>
bool CJugador::LeerEntrada(Flujo& f, CArenaJugadores* arenaNombres)
{
    // The fixed parts are taken as blocks (where they lie, from a record in memory) and taken apart
    // field by field.
    uint8_t copiaCabecera[8];
    const uint8_t* cabecera = LeerBloque(f, copiaCabecera, 8);
    if (!cabecera)
        return false;
    CBloqueBytes c{cabecera, 0};
    const uint16_t tamNombres = c.U16();
    const uint16_t version = c.U16();
    const uint8_t corta = c.U8();
    const uint16_t id = c.U16();
    const uint8_t dorsal = c.U8();
    if (tamNombres == 0)
        return false;

    // Both names are bounded by the declared size together, each by the room left, so a name
    // longer than announced is refused before it is stored anywhere. From a record in memory they
    // are checked where they lie and copied once the whole entry has been read; from a stream they
    // are decoded into a buffer of the declared size.
    std::unique_ptr<char[]> buffer;
    if constexpr (!kLeeEnSitio<Flujo>)
        buffer.reset(new char[tamNombres]);
    const char* nombre = nullptr;
    const char* completo = nullptr;
    const int n1 = LeerTexto(f, buffer.get(), tamNombres, nombre);
    const int n2 = n1 > 0 ? LeerTexto(f, buffer ? buffer.get() + n1 : nullptr, tamNombres - n1, completo) : 0;
    if (n1 == 0 || n2 == 0)
        return false;

    const int largo = 18 + (version >= kVersionAspecto ? 3 : 0) + (corta == 0 ? 41 : 0) + NUM_CUALIDADES +
                      (version >= kVersionPie ? 6 : 0);
    uint8_t copiaResto[80];
    const uint8_t* resto = LeerBloque(f, copiaResto, largo);
    if (!resto)
        return false;

    // The entry is whole: its fields go from the block straight into the record. The names take
    // what they need (in the load's text block when there is one): a stream's buffer of the
    // declared size is kept when they fill it.
    const int usados = n1 + n2;
    uint8_t enBloque = 0;
    char* texto = nullptr;
    if (arenaNombres) {
        texto = arenaNombres->TomarTexto(static_cast<std::size_t>(usados));
        enBloque = texto ? 1 : 0;
    } else if (buffer && usados == tamNombres) {
        texto = buffer.release();
    }
    if (!texto || enBloque) {
        if (!texto)
            texto = new char[usados];
        CopiarNombre(texto, nombre, n1);
        CopiarNombre(texto + n1, completo, n2);
    }
    LiberarNombres();
    m_pNombres = texto;
    m_bNombresEnBloque = enBloque;
    m_pszNombre = texto;
    m_pszNombreCompleto = texto + n1;

    m_nId = id;
    m_nIdTabla = id;
    m_nDorsal = dorsal;
    // The block: slot, a byte passed over, the positions, nationality, skin, hair colour, line;
    // hair style, beard and a second nationality's flag from the looks' version; birth date, height
    // and weight; the long form's second nationality and ten dropped words; the skills in the
    // archive's order; the foot and the set pieces from the foot's version.
    const uint8_t* b = resto;
    m_nHueco = b[0];
    m_nHuecoGuardado = b[0];
    for (int i = 0; i < kNumPosiciones; ++i) {
        const uint8_t p = b[2 + i];
        m_aPosiciones[i] = (p >= 1 && p <= 18) ? static_cast<uint8_t>(p - 1) : kPosicionVacia;
    }
    m_nPosicion = m_aPosiciones[0];
    m_nNacionalidad = b[8];
    m_nPiel = b[9];
    m_nColorPelo = b[10];
    // The line indexes four-entry tables; a value beyond them is taken from
    // the first listed position.
    uint8_t demarcacion = b[11];
    if (demarcacion > 3)
        demarcacion = m_nPosicion == kPosicionVacia ? 2 : DemarcacionDePosicion(m_nPosicion);
    m_nDemarcacion = demarcacion;
    b += 12;
    uint8_t tieneSegunda = 0;
    if (version >= kVersionAspecto) {
        m_nTipoPelo = b[0] == 255 ? static_cast<uint8_t>(1 + Azar(5)) : b[0];
        m_nTipoBarba = b[1] == 255 ? static_cast<uint8_t>(1 + Azar(4)) : b[1];
        tieneSegunda = b[2];
        b += 3;
    } else {
        m_nTipoPelo = 3;
        m_nTipoBarba = 1;
    }
    // Day and month index the calendar's tables: 0 becomes 1 and values past
    // the calendar are brought back into it.
    uint8_t dia = b[0];
    uint8_t mes = b[1];
    uint16_t ano = static_cast<uint16_t>(b[2] | b[3] << 8);
    if (mes == 0)
        mes = 1;
    if (mes > 12)
        mes = 12;
    if (dia == 0)
        dia = 1;
    if (ano < 1901 || ano > 1987)
        ano = static_cast<uint16_t>(1975 - Azar(5));
    m_FechaNacimiento = CNXDate(dia, mes, ano);
    // Every month has 28 days at least: the month's length is asked only past them.
    if (dia > 28 && dia > m_FechaNacimiento.DiasMes())
        m_FechaNacimiento.m_nDia = static_cast<int8_t>(m_FechaNacimiento.DiasMes());
    m_nAltura = b[4] < 150 ? static_cast<uint8_t>(170 + Azar(10)) : b[4];
    m_nPeso = b[5] < 50 ? static_cast<uint8_t>(70 + Azar(10)) : b[5];
    b += 6;
    m_nNacionalidad2 = 0;
    if (corta == 0) {
        if (tieneSegunda)
            m_nNacionalidad2 = b[0];
        b += 1 + 10 * Flujo::kAnchoLecturaDescartada;
    }
    // Skills are 0..99 everywhere they are shown or weighed. Each of the archive's order goes
    // straight to its field (the one SetCualidad of its skill writes).
    static constexpr uint8_t CJugador::* kCampoArchivo[NUM_CUALIDADES] = {
        &CJugador::m_nVelocidad, &CJugador::m_nResistencia, &CJugador::m_nAgresividad, &CJugador::m_nCalidad,
        &CJugador::m_nRemate,    &CJugador::m_nRegate,      &CJugador::m_nPase,        &CJugador::m_nTiro,
        &CJugador::m_nEntrada,   &CJugador::m_nPortero,
    };
    // The skills and, from the foot's version, the foot and the five set pieces: the block's last
    // bytes, bounded together (the foot's byte is taken as it is).
    constexpr int kBytesPie = 6;
    alignas(16) uint8_t acotados[NUM_CUALIDADES + kBytesPie];
    AcotarBytes99(b, NUM_CUALIDADES + (version >= kVersionPie ? kBytesPie : 0), acotados);
    for (int i = 0; i < NUM_CUALIDADES; ++i) {
        const uint8_t v = acotados[i];
        this->*kCampoArchivo[i] = v;
        m_aOriginales[kOrdenArchivo[i]] = v;
    }
    AnotarCambioCualidades();
    b += NUM_CUALIDADES;
    if (version >= kVersionPie) {
        m_nPie = b[0] > 2 ? 0 : b[0];
        const uint8_t* piezas = acotados + NUM_CUALIDADES;
        m_nPenaltis = piezas[1];
        m_nCornerIzq = piezas[2];
        m_nCornerDer = piezas[3];
        m_nFaltaIzq = piezas[4];
        m_nFaltaDer = piezas[5];
    } else {
        m_nPie = 0;
        m_nPenaltis = m_nCornerIzq = m_nCornerDer = m_nFaltaIzq = m_nFaltaDer = 0;
    }
    ConstruirEnlace();
    return true;
}

bool CJugador::Escribir(CNXOutputStream& f, uint16_t version, bool formaCorta) const
{
    f.Write(static_cast<uint16_t>(GetTamanoNombres()));
    f.Write(version);
    f.Write(static_cast<uint8_t>(formaCorta ? 1 : 0));
    f.Write(static_cast<uint16_t>(m_nId));
    f.Write(m_nDorsal);
    f.Encode(GetNombre());
    f.Encode(GetNombreCompleto());
    f.Write(m_nHuecoGuardado);
    f.Write(uint8_t{0});
    for (uint8_t posicion : m_aPosiciones)
        f.Write(static_cast<uint8_t>(posicion < 18 ? posicion + 1 : 0));
    f.Write(m_nNacionalidad);
    f.Write(m_nPiel);
    f.Write(m_nColorPelo);
    f.Write(m_nDemarcacion);
    if (version >= kVersionAspecto) {
        f.Write(m_nTipoPelo);
        f.Write(m_nTipoBarba);
        f.Write(static_cast<uint8_t>(m_nNacionalidad2 != 0 ? 1 : 0));
    }
    f.Write(static_cast<uint8_t>(m_FechaNacimiento.m_nDia));
    f.Write(static_cast<uint8_t>(m_FechaNacimiento.m_nMes));
    f.Write(static_cast<uint16_t>(m_FechaNacimiento.m_nAno));
    f.Write(m_nAltura);
    f.Write(m_nPeso);
    if (!formaCorta) {
        f.Write(m_nNacionalidad2);
        for (int i = 0; i < 10; ++i)
            f.Write(uint32_t{0});
    }
    for (int cualidad : kOrdenArchivo)
        f.Write(GetCualidad(cualidad));
    if (version >= kVersionPie) {
        f.Write(m_nPie);
        f.Write(m_nPenaltis);
        f.Write(m_nCornerIzq);
        f.Write(m_nCornerDer);
        f.Write(m_nFaltaIzq);
        f.Write(m_nFaltaDer);
    }
    return !f.HasError();
}

void CJugador::SetNombres(char* texto)
{
    LiberarNombres();
    m_pszNombre = texto;
    m_pszNombreCompleto = texto;
    ConstruirEnlace();
}

void CJugador::AsignarNombres(const char* nombre, const char* completo)
{
    const std::size_t n1 = std::strlen(nombre ? nombre : "") + 1;
    const std::size_t n2 = std::strlen(completo ? completo : "") + 1;
    char* buffer = new char[n1 + n2];
    std::memcpy(buffer, nombre ? nombre : "", n1);
    std::memcpy(buffer + n1, completo ? completo : "", n2);
    LiberarNombres();
    m_pNombres = buffer;
    m_pszNombre = buffer;
    m_pszNombreCompleto = buffer + n1;
    ConstruirEnlace();
}

int CJugador::GetTamanoNombres() const
{
    int n = 0;
    if (m_pszNombre)
        n += static_cast<int>(std::strlen(m_pszNombre)) + 1;
    if (m_pszNombreCompleto)
        n += static_cast<int>(std::strlen(m_pszNombreCompleto)) + 1;
    return n;
}

void CJugador::MoverNombres(char* buffer)
{
    const std::size_t n1 = m_pszNombre ? std::strlen(m_pszNombre) + 1 : 0;
    const std::size_t n2 = m_pszNombreCompleto ? std::strlen(m_pszNombreCompleto) + 1 : 0;
    if (n1)
        std::memcpy(buffer, m_pszNombre, n1);
    if (n2)
        std::memcpy(buffer + n1, m_pszNombreCompleto, n2);
    m_pszNombre = n1 ? buffer : nullptr;
    m_pszNombreCompleto = n2 ? buffer + n1 : nullptr;
    LiberarNombres();
    m_pNombres = buffer;
}

void CJugador::SumarPartidoCompleto()
{
    m_Estadisticas.m_anContador[0] += 1;
    m_Estadisticas.m_anContador[1] += 90;
    ++m_nPartidos;
}

void CJugador::SumarPartidosCompletos(uint32_t n)
{
    m_Estadisticas.m_anContador[0] += n;
    m_Estadisticas.m_anContador[1] += 90 * n;
    m_nPartidos = static_cast<uint16_t>(m_nPartidos + n);
}

void CJugador::SumarEstadisticas(const CEstadisticasJugador& partido)
{
    for (int i = 0; i < CEstadisticasJugador::kNumContadores; ++i)
        m_Estadisticas.m_anContador[i] += partido.m_anContador[i];
    m_nPartidos = static_cast<uint16_t>(m_nPartidos + (partido.m_anContador[0] & 0xFFFF));
}

namespace {
uint8_t AcotarJugador(int v, int minimo, int maximo)
{
    return static_cast<uint8_t>(AcotarSinSalto(v, minimo, maximo));
}
}  // namespace

void CJugador::SumarAnimo(int delta)
{
    m_nAnimo1 = AcotarJugador(m_nAnimo1 + delta, 0, 99);
}

void CJugador::SumarEstado(int delta)
{
    m_nAnimo4 = AcotarJugador(m_nAnimo4 + delta, 0, 99);
}

void CJugador::SetEstado(int n)
{
    m_nAnimo3 = AcotarJugador(n, 0, 99);
}
