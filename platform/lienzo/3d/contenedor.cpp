// The "L3D" container of every 3D asset: the one reader and writer, shared by the game and the tools.
#include "platform/lienzo/3d/contenedor.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <filesystem>
#include <system_error>

#include "platform/lienzo/3d/geometria.h"
#include "platform/lienzo/camposle.h"
#include "platform/lienzo/escritorbinario.h"
#include "platform/lienzo/lectorbinario.h"
#include "platform/win/rutas.h"

namespace {
constexpr char kMagiaContenedorL3D[4] = {'L', '3', 'D', '1'};
}  // namespace

bool PuntoValidoL3D(const C3DPoint& p)
{
    // The limit holds for each axis separately, not for the distance from the origin, and the
    // limit itself is accepted.
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z) && std::fabs(p.x) <= kL3DCoordenadaMaxima &&
           std::fabs(p.y) <= kL3DCoordenadaMaxima && std::fabs(p.z) <= kL3DCoordenadaMaxima;
}

// ---- writer ----------------------------------------------------------------------

CEscritorL3D::CEscritorL3D(uint16_t tipo, uint16_t flags)
{
    // Header layout: magic at byte 0, type at 4, flags at 6 and length at 8. CLectorL3D::Abre
    // reads these same offsets.
    for (char c : kMagiaContenedorL3D)
        m_aDatos.push_back(static_cast<uint8_t>(c));
    U16(tipo);
    U16(flags);
    // A placeholder for the length, which Datos fills in once the size is known.
    U32(0);
}

// Abre expects this field straight after the header, and only for kL3DAnimacion, so call it before
// the first AbreBloque and for that type alone.
void CEscritorL3D::NombreEsqueleto(const char* nombre) { Texto(nombre, kL3DNombreEsqueleto); }

void CEscritorL3D::AbreBloque(const char* etiqueta)
{
    // Blocks do not nest: opening one ends the one before it.
    CierraBloque();
    // Short tags are padded with spaces, and the reader hands them back padded: "AB" comes back as
    // "AB" and two spaces.
    char tag[4] = {' ', ' ', ' ', ' '};
    for (int i = 0; i < 4 && etiqueta[i]; ++i)
        tag[i] = etiqueta[i];
    m_aDatos.insert(m_aDatos.end(), tag, tag + 4);
    // This marks the length field, not the data after it. Position 0 can stand for "no block open"
    // because the header always comes first.
    m_nInicioBloque = m_aDatos.size();
    U32(0);
}

void CEscritorL3D::CierraBloque()
{
    if (m_nInicioBloque == 0)
        return;
    // The length leaves out its own 4 bytes: with the field at 16 and 30 bytes written, the block
    // holds 10.
    const uint32_t n = static_cast<uint32_t>(m_aDatos.size() - m_nInicioBloque - 4);
    for (int i = 0; i < 4; ++i)
        m_aDatos[m_nInicioBloque + i] = static_cast<uint8_t>(n >> (8 * i));
    m_nInicioBloque = 0;
}

void CEscritorL3D::U8(uint8_t v) { m_aDatos.push_back(v); }
void CEscritorL3D::U16(uint16_t v)
{
    // Bytes are placed low first by shifting, so the file does not depend on the machine's byte
    // order.
    m_aDatos.push_back(static_cast<uint8_t>(v));
    m_aDatos.push_back(static_cast<uint8_t>(v >> 8));
}
void CEscritorL3D::U32(uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        m_aDatos.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void CEscritorL3D::I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
void CEscritorL3D::F32(float v)
{
    uint32_t u;
    // The bits are copied as they are, so F32 in the reader restores the same value.
    std::memcpy(&u, &v, 4);
    U32(u);
}
void CEscritorL3D::Punto(const C3DPoint& p)
{
    F32(p.x);
    F32(p.y);
    F32(p.z);
}
void CEscritorL3D::Cuaternion(const Quat& q)
{
    // The order is w first, and CBloqueL3D::Cuaternion must match it.
    F32(q.w);
    F32(q.x);
    F32(q.y);
    F32(q.z);
}

// Writes a field of fixed width, filled with zeros; a null text leaves it all zeros. At most ancho
// - 1 characters are kept so that the field always ends in a zero: width 8 keeps 7. The width must
// be at least 1.
void CEscritorL3D::Texto(const char* texto, int ancho)
{
    const std::size_t inicio = m_aDatos.size();
    m_aDatos.resize(inicio + static_cast<std::size_t>(ancho), 0);
    if (texto) {
        const std::size_t n = std::min<std::size_t>(std::strlen(texto), static_cast<std::size_t>(ancho - 1));
        std::memcpy(m_aDatos.data() + inicio, texto, n);
    }
}

const std::vector<uint8_t>& CEscritorL3D::Datos()
{
    // The last block must be closed first or its length would stay 0. Values added after this call
    // need a new AbreBloque; calling Datos again then recomputes the total. The returned reference
    // is to the writer's own buffer, which later writes change.
    CierraBloque();
    const uint32_t n = static_cast<uint32_t>(m_aDatos.size() - kL3DCabecera);
    for (int i = 0; i < 4; ++i)
        m_aDatos[8 + i] = static_cast<uint8_t>(n >> (8 * i));
    return m_aDatos;
}

bool CEscritorL3D::Guarda(const char* ruta)
{
    const std::vector<uint8_t>& datos = Datos();
    if (datos.size() > kL3DTamanoMaximo)
        return false;  // no reader would take it
    CNXWriteBinaryFile f;
    if (!f.Open(ruta))
        return false;
    f.Write(datos.data(), static_cast<int>(datos.size()));
    return f.Close();
}

// ---- chunk data -------------------------------------------------------------------

bool CBloqueL3D::Bytes(void* destino, std::size_t n)
{
    // The check comes before the copy, so a failed read leaves both the destination and the
    // position alone.
    if (Quedan() < n)
        return false;
    std::memcpy(destino, m_pDatos + m_nPos, n);
    m_nPos += n;
    return true;
}

bool CBloqueL3D::U8(uint8_t& v) { return Bytes(&v, 1); }
bool CBloqueL3D::U16(uint16_t& v)
{
    CCamposLE campos(m_pDatos, m_nTamano);
    v = campos.U16(m_nPos);
    // The position moves only on success, though v has already been overwritten by then.
    if (campos.Fallo())
        return false;
    m_nPos += 2;
    return true;
}
bool CBloqueL3D::U32(uint32_t& v)
{
    CCamposLE campos(m_pDatos, m_nTamano);
    v = campos.U32(m_nPos);
    if (campos.Fallo())
        return false;
    m_nPos += 4;
    return true;
}
bool CBloqueL3D::I32(int32_t& v)
{
    uint32_t u;
    if (!U32(u))
        return false;
    v = static_cast<int32_t>(u);
    return true;
}
bool CBloqueL3D::F32(float& v)
{
    uint32_t u;
    if (!U32(u))
        return false;
    std::memcpy(&v, &u, 4);
    return true;
}
// Reading stops at the first part that fails, and the parts before it stay consumed; the position
// is not put back.
bool CBloqueL3D::Punto(C3DPoint& p) { return F32(p.x) && F32(p.y) && F32(p.z); }
bool CBloqueL3D::Cuaternion(Quat& q) { return F32(q.w) && F32(q.x) && F32(q.y) && F32(q.z); }

bool CBloqueL3D::Texto(char* destino, int capacidad, int ancho)
{
    if (ancho < 0 || Quedan() < static_cast<std::size_t>(ancho) || capacidad < 1)
        return false;
    // The copy is cut to the destination's capacity, with one byte kept for the zero: a 32 byte
    // field read into 16 bytes gives at most 15 characters.
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(ancho), static_cast<std::size_t>(capacidad - 1));
    std::memcpy(destino, m_pDatos + m_nPos, n);
    destino[n] = '\0';
    destino[strnlen(destino, n)] = '\0';
    // The whole field is passed even when the copy was cut, so the next read starts at the right
    // place.
    m_nPos += static_cast<std::size_t>(ancho);
    return true;
}

bool CBloqueL3D::Salta(std::size_t bytes)
{
    if (Quedan() < bytes)
        return false;
    m_nPos += bytes;
    return true;
}

bool CBloqueL3D::Caben(uint64_t n, std::size_t tamElemento) const
{
    // Dividing avoids the overflow that n x tamElemento could cause. With 100 bytes left and
    // elements of 12, 8 fit and 9 do not. A size of 0 sets no limit here.
    return tamElemento == 0 || n <= Quedan() / tamElemento;
}

bool CBloqueL3D::Cuenta(uint32_t& n, std::size_t tamElemento, uint32_t maximo)
{
    uint32_t v;
    const std::size_t antes = m_nPos;
    if (!U32(v))
        return false;
    // Checking the count against the bytes left lets a caller size its arrays from it without a
    // huge allocation for a short block. On refusal the position goes back to before the count and
    // n is not touched.
    if (v > maximo || !Caben(v, tamElemento)) {
        m_nPos = antes;
        return false;
    }
    n = v;
    return true;
}

// ---- reader ------------------------------------------------------------------------

bool CLectorL3D::Abre(const uint8_t* datos, std::size_t tamano, uint16_t tipoEsperado)
{
    // State is cleared first, so after a refused open Siguiente returns false instead of walking
    // the previous data.
    m_pDatos = nullptr;
    m_nTamano = m_nPos = 0;
    m_bError = false;
    m_szEsqueleto[0] = '\0';
    if (!datos || tamano < static_cast<std::size_t>(kL3DCabecera) || tamano > kL3DTamanoMaximo)
        return false;
    if (std::memcmp(datos, kMagiaContenedorL3D, 4) != 0)
        return false;
    CCamposLE campos(datos, tamano);
    m_nTipo = campos.U16(4);
    m_nFlags = campos.U16(6);
    const uint32_t largo = campos.U32(8);
    // The match must be exact: a cut file and one with extra bytes at the end are both refused.
    if (largo != tamano - kL3DCabecera)
        return false;
    // An expected type of 0 accepts any type.
    if (tipoEsperado != 0 && m_nTipo != tipoEsperado)
        return false;
    std::size_t pos = kL3DCabecera;
    if (m_nTipo == kL3DAnimacion) {
        if (tamano - pos < static_cast<std::size_t>(kL3DNombreEsqueleto))
            return false;
        std::memcpy(m_szEsqueleto, datos + pos, kL3DNombreEsqueleto);
        m_szEsqueleto[kL3DNombreEsqueleto] = '\0';
        // The name must end inside its own field; the zero added just above lies beyond the range
        // searched and does not count.
        if (!std::memchr(m_szEsqueleto, 0, kL3DNombreEsqueleto))
            return false;
        pos += kL3DNombreEsqueleto;
    }
    // Set only after every check has passed. The bytes are not copied, so the caller's buffer must
    // outlive the reader and the blocks it hands out.
    m_pDatos = datos;
    m_nTamano = tamano;
    m_nPos = pos;
    return true;
}

bool CLectorL3D::AbreBloques(const uint8_t* datos, std::size_t tamano)
{
    m_bError = false;
    m_nTipo = 0;
    m_nFlags = 0;
    m_szEsqueleto[0] = '\0';
    // This opens a bare run of blocks with no header. Null data with size 0 is accepted as an
    // empty run.
    if ((!datos && tamano) || tamano > kL3DTamanoMaximo) {
        m_pDatos = nullptr;
        m_nTamano = m_nPos = 0;
        return false;
    }
    m_pDatos = datos;
    m_nTamano = tamano;
    m_nPos = 0;
    return true;
}

bool CLectorL3D::Siguiente(char etiqueta[5], CBloqueL3D& bloque)
{
    // False means either the end or damaged data; m_bError is set only in the second case.
    if (!m_pDatos || m_bError || m_nPos >= m_nTamano)
        return false;
    CCamposLE campos(m_pDatos, m_nTamano);
    const uint32_t largo = campos.U32(m_nPos + 4);
    // The length sits 4 bytes into the block's header, so this read fails when fewer than 8 bytes
    // remain, which also covers the tag copied below.
    if (campos.Fallo()) {
        m_bError = true;
        return false;
    }
    std::memcpy(etiqueta, m_pDatos + m_nPos, 4);
    etiqueta[4] = '\0';
    m_nPos += 8;
    // The 8 header bytes are known to be there, so the subtraction cannot wrap.
    if (largo > m_nTamano - m_nPos) {
        m_bError = true;
        return false;
    }
    bloque = CBloqueL3D(m_pDatos + m_nPos, largo);
    // The reader moves past the block however much of it the caller reads, so a block with an
    // unknown tag can simply be ignored.
    m_nPos += largo;
    return true;
}

bool LeeFicheroL3D(const char* ruta, std::vector<uint8_t>& datos)
{
    datos.clear();
    // An oversized file is refused before anything of it is read.
    std::string real;
    std::error_code ec;
    if (!ResolverRuta(ruta, real))
        return false;
    // The error code form reports a missing file through ec instead of throwing.
    const std::uintmax_t tamano = std::filesystem::file_size(real, ec);
    if (ec || tamano > kL3DTamanoMaximo)
        return false;
    CNXReadBinaryFile f;
    if (!f.OpenEx(ruta))
        return false;
    const int32_t n = f.GetSize();
    // The size is checked again on the opened file, since that is the one used to allocate.
    if (n < 0 || static_cast<std::size_t>(n) > kL3DTamanoMaximo)
        return false;
    datos.resize(static_cast<std::size_t>(n));
    // A short read discards everything, so a caller never gets partial data. An empty file
    // succeeds with no bytes, and Abre then refuses it as too small.
    if (n > 0 && f.Read(datos.data(), n) != n) {
        datos.clear();
        return false;
    }
    return true;
}
