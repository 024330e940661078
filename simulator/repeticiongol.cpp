// The goal file: its header filled from the live match, the thumbnail block, the numbered file
// written whole or not at all, and its header read back.
#include "simulator/repeticiongol.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

#include "competitions/controlpartido.h"
#include "core/contextopasos.h"
#include "core/equipo.h"
#include "core/ficherodanado.h"
#include "core/jugador.h"
#include "core/opcionespartido.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/win/ficherodatos.h"
#include "platform/win/ficheros.h"
#include "platform/win/rutas.h"
#include "simulator/behaviour/equiposim.h"

namespace {

struct SCampoTextoGol {
    int offset, tam;
};
constexpr SCampoTextoGol kCamposTextoGol[CRepeticionGol::kNumTextos] = {{4, 24}, {28, 40}, {68, 32}, {100, 20}, {120, 12}};

// A path of the program that names something on disk (a file or a folder).
bool OcupadoGol(const std::string& ruta)
{
    std::string real;
    if (!ResolverRuta(ruta.c_str(), real))
        return true;  // a name that cannot be used is as good as taken
    std::error_code ec;
    return std::filesystem::exists(real, ec) || ec;
}

bool EscribirGol(std::FILE* f, const void* datos, std::size_t n)
{
    return n == 0 || std::fwrite(datos, 1, n, f) == n;
}

bool EscribirEnteroGol(std::FILE* f, int32_t v)
{
    uint8_t b[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                    static_cast<uint8_t>(v >> 24)};
    return EscribirGol(f, b, 4);
}

// A track: count, first and write indices, then the whole ring (zeros for a track with no data).
bool EscribirPistaGol(std::FILE* f, const SPistaRepeticion& p)
{
    if (p.bSoloCuenta)
        return EscribirEnteroGol(f, p.cuenta);
    const std::size_t bytes = static_cast<std::size_t>(std::max(0, p.capacidad)) * static_cast<std::size_t>(std::max(0, p.tamRegistro));
    if (!EscribirEnteroGol(f, p.datos ? p.cuenta : 0) || !EscribirEnteroGol(f, p.datos ? p.primero : 0) ||
        !EscribirEnteroGol(f, p.datos ? p.escritura : 0))
        return false;
    if (p.datos)
        return EscribirGol(f, p.datos, bytes);
    static const uint8_t ceros[4096] = {};
    for (std::size_t hecho = 0; hecho < bytes;) {
        const std::size_t n = std::min(bytes - hecho, sizeof ceros);
        if (!EscribirGol(f, ceros, n))
            return false;
        hecho += n;
    }
    return true;
}

// A goal file open for reading, as every data file is opened (no pipe, device or folder in its
// place): its bytes are read from a position within the size it had when it opened, never past its
// end, and a read that fails leaves the reason.
class CLectorGol {
public:
    // Opens a goal file that holds at least the length word and a header.
    bool Abrir(const char* ruta)
    {
        std::string real;
        if (!ruta || !ResolverRuta(ruta, real))
            return Fallo(EMotivoIlegible::kFalta);
        if (!m_Fichero.Abrir(real, 4 + CRepeticionGol::kTamCabecera))
            return Fallo(m_Fichero.Motivo());
        return true;
    }
    bool Leer(void* destino, uint64_t n)
    {
        if (n > Resto())
            return Fallo(EMotivoIlegible::kCorto);
        uint8_t* d = static_cast<uint8_t*>(destino);
        for (uint64_t hecho = 0; hecho < n;) {
            const ssize_t r = ::pread(m_Fichero.Descriptor(), d + hecho, static_cast<std::size_t>(n - hecho),
                                      static_cast<off_t>(m_nPosicion + hecho));
            if (r < 0 && errno == EINTR)
                continue;
            if (r <= 0)  // cut short while it was read, or a failed read
                return Fallo(r == 0 ? EMotivoIlegible::kCorto : EMotivoIlegible::kDanado);
            hecho += static_cast<uint64_t>(r);
        }
        m_nPosicion += n;
        return true;
    }
    bool LeerEntero(int32_t& v)
    {
        uint8_t b[4] = {};
        if (!Leer(b, 4))
            return false;
        v = static_cast<int32_t>(b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24));
        return true;
    }
    // Passes over n bytes that the file holds.
    bool Saltar(uint64_t n)
    {
        if (n > Resto())
            return Fallo(EMotivoIlegible::kCorto);
        m_nPosicion += n;
        return true;
    }
    // The thumbnail block's length, checked against the limit and against what the file holds
    // after it (the header).
    bool LeerLargoImagen(int32_t& largo)
    {
        if (!LeerEntero(largo))
            return false;
        if (largo < 0 || largo > CRepeticionGol::kMaxImagen)
            return Fallo(EMotivoIlegible::kDanado);
        if (static_cast<uint64_t>(largo) + CRepeticionGol::kTamCabecera > Resto())
            return Fallo(EMotivoIlegible::kCorto);
        return true;
    }
    // A block of texts that ends at `fin`: its bytes (at least `minimo`, at most `maximo`, the last
    // a terminator), then their length word. False, nothing set, when the bytes there are no such
    // block (a length out of its range or reaching before the position, no terminator last); `inicio`
    // is where the block starts. The position stays.
    bool LeerBloqueFinal(uint64_t fin, int32_t minimo, int32_t maximo, std::string& t, uint64_t& inicio)
    {
        const uint64_t antes = m_nPosicion;
        if (fin < antes + 4 || fin > Tamano())
            return false;
        m_nPosicion = fin - 4;
        int32_t n = 0;
        bool ok = LeerEntero(n) && n >= minimo && n <= maximo && fin - 4 - static_cast<uint64_t>(n) >= antes;
        std::string leido;
        if (ok) {
            leido.assign(static_cast<std::size_t>(n), '\0');
            m_nPosicion = fin - 4 - static_cast<uint64_t>(n);
            ok = Leer(leido.data(), static_cast<uint64_t>(n)) && leido.back() == '\0';
        }
        m_nPosicion = antes;
        m_eMotivo = EMotivoIlegible::kNinguno;
        if (!ok)
            return false;
        t = std::move(leido);
        inicio = fin - 4 - static_cast<uint64_t>(n);
        return true;
    }
    // The stadium's whole name that a file of the format that has it ends with: the text and its
    // terminator, then their length (1 to the limit). False, nothing set, when the file does not
    // end so (cut short); `inicio` is where the file's bytes end before it. The position stays.
    bool LeerNombreEstadio(std::string& nombre, uint64_t& inicio)
    {
        std::string t;
        if (!LeerBloqueFinal(Tamano(), 1, CRepeticionGol::kMaxNombreEstadio, t, inicio))
            return false;
        nombre.assign(t.c_str());
        return true;
    }
    // The whole names' block of format 4 that ends at `fin` (where the stadium's name begins): its
    // texts and their length word; false, nothing set, when the bytes there are no such block (a
    // length out of its range or past the tracks' start, a text without its terminator, another
    // count of texts). `inicio` is where the block starts. The position stays.
    bool LeerNombresEnteros(uint64_t fin, std::string (&nombres)[2][CRepeticionGol::kNombresPorLado], uint64_t& inicio)
    {
        std::string t;
        uint64_t desdeBloque = 0;
        if (!LeerBloqueFinal(fin, 2 * CRepeticionGol::kNombresPorLado, CRepeticionGol::kMaxNombresEnteros, t, desdeBloque))
            return false;
        std::string leidos[2][CRepeticionGol::kNombresPorLado];
        std::size_t desde = 0;
        bool ok = true;
        for (int k = 0; ok && k < 2 * CRepeticionGol::kNombresPorLado; ++k) {
            const std::size_t cero = t.find('\0', desde);
            ok = cero != std::string::npos && cero - desde <= CRepeticionGol::kMaxNombreEntero;
            if (ok)
                leidos[k / CRepeticionGol::kNombresPorLado][k % CRepeticionGol::kNombresPorLado] = t.substr(desde, cero - desde);
            desde = cero + 1;
        }
        if (!ok || desde != t.size())
            return false;
        for (int l = 0; l < 2; ++l)
            for (int k = 0; k < CRepeticionGol::kNombresPorLado; ++k)
                nombres[l][k] = std::move(leidos[l][k]);
        inicio = desdeBloque;
        return true;
    }
    bool Fallo(EMotivoIlegible motivo)
    {
        m_eMotivo = motivo;
        return false;
    }
    uint64_t Posicion() const { return m_nPosicion; }
    uint64_t Tamano() const { return m_Fichero.Tamano(); }
    uint64_t Resto() const { return Tamano() - m_nPosicion; }
    EMotivoIlegible Motivo() const { return m_eMotivo; }

private:
    CFicheroDatosAbierto m_Fichero;
    uint64_t m_nPosicion = 0;
    EMotivoIlegible m_eMotivo = EMotivoIlegible::kNinguno;
};

// A 20-character name field (a club's or a player's), terminated.
std::string NombreCampoGol(const uint8_t* campo)
{
    const char* c = reinterpret_cast<const char*>(campo);
    return std::string(c, strnlen(c, CRepeticionGol::kMaxNombreEquipo));
}

}  // namespace

std::string CRepeticionGol::NombreEquipo(const uint8_t* cabecera, int lado)
{
    const uint8_t* bloque = cabecera + kOffEquipos + (lado ? kTamEquipo : 0);
    const std::string nombre = NombreCampoGol(bloque + kEqNombre);
    uint32_t id = 0;
    for (int i = 0; i < 4; ++i)
        id |= static_cast<uint32_t>(bloque[kEqId + i]) << (8 * i);
    const CEquipo* club = nombre.size() == kMaxNombreEquipo ? EquipoPorId(static_cast<uint16_t>(id)) : nullptr;
    if (club && std::strlen(club->GetNombre()) > kMaxNombreEquipo &&
        std::strncmp(club->GetNombre(), nombre.c_str(), kMaxNombreEquipo) == 0)
        return club->GetNombre();
    return nombre;
}

std::string CRepeticionGol::NombreJugador(const uint8_t* cabecera, int lado, int entrada)
{
    const int off = kOffEquipos + (lado ? kTamEquipo : 0) + kEqJugadores + entrada * kTamJugador;
    const std::string nombre = NombreCampoGol(cabecera + off + kJugNombre);
    uint32_t id = 0;
    for (int i = 0; i < 4; ++i)
        id |= static_cast<uint32_t>(cabecera[off + kJugId + i]) << (8 * i);
    const CJugador* jugador = nombre.size() == kMaxNombreJugador && id ? JugadorPorId(id) : nullptr;
    if (jugador && std::strlen(jugador->GetNombre()) > kMaxNombreJugador &&
        std::strncmp(jugador->GetNombre(), nombre.c_str(), kMaxNombreJugador) == 0)
        return jugador->GetNombre();
    return nombre;
}

std::string CRepeticionGol::Equipo(int lado) const
{
    const std::string corto = NombreEquipo(m_aCabecera, lado);
    const std::string& entero = m_asNombres[lado ? 1 : 0][0];
    return entero.size() > corto.size() && entero.compare(0, corto.size(), corto) == 0 ? entero : corto;
}

std::string CRepeticionGol::Jugador(int lado, int entrada) const
{
    if (entrada < 0 || entrada >= kNombresPorLado - 1)
        return std::string();
    const std::string corto = NombreJugador(m_aCabecera, lado, entrada);
    const std::string& entero = m_asNombres[lado ? 1 : 0][entrada + 1];
    return entero.size() > corto.size() && entero.compare(0, corto.size(), corto) == 0 ? entero : corto;
}

CRepeticionGol::CRepeticionGol()
{
    PonerEntero(kOffVersion, kFormato);
}

int CRepeticionGol::OffsetTexto(ETexto t)
{
    return kCamposTextoGol[t].offset;
}

int CRepeticionGol::TamTexto(ETexto t)
{
    return kCamposTextoGol[t].tam;
}

void CRepeticionGol::PonerEntero(int offset, int32_t v)
{
    const uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        m_aCabecera[offset + i] = static_cast<uint8_t>(u >> (8 * i));
}

int32_t CRepeticionGol::Entero(int offset) const
{
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= static_cast<uint32_t>(m_aCabecera[offset + i]) << (8 * i);
    return static_cast<int32_t>(u);
}

void CRepeticionGol::PonerReal(int offset, float v)
{
    uint32_t u = 0;
    std::memcpy(&u, &v, 4);
    PonerEntero(offset, static_cast<int32_t>(u));
}

float CRepeticionGol::Real(int offset) const
{
    const uint32_t u = static_cast<uint32_t>(Entero(offset));
    float v = 0.0f;
    std::memcpy(&v, &u, 4);
    return v;
}

void CRepeticionGol::PonerTexto(ETexto t, const char* texto)
{
    const SCampoTextoGol c = kCamposTextoGol[t];
    std::memset(m_aCabecera + c.offset, 0, static_cast<std::size_t>(c.tam));
    if (texto)
        std::memcpy(m_aCabecera + c.offset, texto, std::min(std::strlen(texto), static_cast<std::size_t>(c.tam - 1)));
    if (t == kTextoPartido2)
        m_sNombreEstadio.assign(texto ? texto : "", texto ? std::min<std::size_t>(std::strlen(texto), kMaxNombreEstadio - 1) : 0);
}

const char* CRepeticionGol::Texto(ETexto t) const
{
    if (t == kTextoPartido2 && !m_sNombreEstadio.empty())
        return m_sNombreEstadio.c_str();
    return reinterpret_cast<const char*>(m_aCabecera + kCamposTextoGol[t].offset);
}

void CRepeticionGol::RellenarCabecera(const CControlPartido& control, const CEquipoSim* equipos, int digitoCesped)
{
    const CDatosPartido& d = control.m_Datos;
    PonerEntero(kOffVersion, kFormato);
    m_aCabecera[kOffBandera] = d.m_bEstadioExtranjero ? 1 : 0;
    PonerReal(kOffLargo, static_cast<float>(d.m_nLargo));
    PonerReal(kOffAncho, static_cast<float>(d.m_nAncho));
    PonerEntero(kOffAforo, d.m_nAforo);
    m_aCabecera[kOffPublico] = static_cast<uint8_t>(d.m_nAsistencia);
    m_aCabecera[kOffTerreno] = static_cast<uint8_t>(d.m_nTerreno);
    m_aCabecera[kOffCesped] = static_cast<uint8_t>(digitoCesped);
    PonerEntero(kOffEstadio, d.m_nEstadio);
    m_aCabecera[kOffNieve] = control.m_nNieve ? 1 : 0;
    m_aCabecera[kOffLluvia] = control.m_nLluvia ? 1 : 0;
    m_aCabecera[kOffBarro] = d.m_nBarro;
    m_aCabecera[kOffModelo] = d.m_bModelo;
    // The stand layout: the five slots' kinds, then the three tiers' styles of each slot.
    uint8_t* g = m_aCabecera + kOffGradas;
    std::memset(g, 0, 36);
    for (int i = 0; i < 5; ++i)
        std::memcpy(g + 4 * i, &d.m_anTipoGrada[i], 4);
    std::memcpy(g + 20, d.m_aEstilos, sizeof d.m_aEstilos);
    PonerEntero(kOffNoche, control.m_Opciones.m_bNocturno ? 1 : 0);

    for (int lado = 0; lado < 2; ++lado) {
        const CEquipoControl& b = control.m_aEquipos[lado];
        const CEquipoSim& eq = equipos[lado];
        uint8_t* e = m_aCabecera + kOffEquipos + lado * kTamEquipo;
        std::memset(e, 0, kTamEquipo);
        for (std::string& n : m_asNombres[lado])
            n.clear();
        m_asNombres[lado][0].assign(b.m_pszNombre ? b.m_pszNombre : "",
                                    b.m_pszNombre ? strnlen(b.m_pszNombre, kMaxNombreEntero) : 0);
        PonerEntero(kOffEquipos + lado * kTamEquipo + kEqId, b.m_nId);
        if (b.m_pszNombre)
            std::memcpy(e + kEqNombre, b.m_pszNombre, std::min(std::strlen(b.m_pszNombre), kMaxNombreEquipo));
        PonerEntero(kOffEquipos + lado * kTamEquipo + kEqGoles, eq.m_nGoles);
        const int n = std::min(eq.m_nNumJugadores, CEquipoControl::kNumJugadores);
        for (int k = 0; k < n; ++k) {
            const int slot = eq.m_aJugadores[k].m_nIndice;
            if (slot < 0 || slot >= CEquipoControl::kNumJugadores)
                continue;
            const CJugadorControl& j = b.m_aJugadores[slot];
            const int off = kOffEquipos + lado * kTamEquipo + kEqJugadores + k * kTamJugador;
            PonerEntero(off + kJugId, j.m_nId);
            if (j.m_pszNombre) {
                std::memcpy(m_aCabecera + off + kJugNombre, j.m_pszNombre,
                            std::min(std::strlen(j.m_pszNombre), kMaxNombreJugador));
                m_asNombres[lado][k + 1].assign(j.m_pszNombre, strnlen(j.m_pszNombre, kMaxNombreEntero));
            }
            m_aCabecera[off + kJugValores] = static_cast<uint8_t>(j.m_nTipoPelo);
            m_aCabecera[off + kJugValores + 1] = static_cast<uint8_t>(j.m_nTipoBarba);
            const uint8_t figura[5] = {static_cast<uint8_t>(j.m_nPiel), static_cast<uint8_t>(j.m_nColorPelo),
                                       j.m_nAltura, j.m_nPeso, j.m_nNacionalidad};
            std::memcpy(m_aCabecera + off + kJugFigura, figura, 5);
        }
    }
    std::memset(m_aCabecera + kOffFinal, 0, kTamCabecera - kOffFinal);
}

bool CRepeticionGol::PonerMiniatura(const CGFXSurface& miniatura)
{
    if (miniatura.IsEmpty())
        return false;
    m_aImagen = miniatura.SavePGF();
    return true;
}

bool CRepeticionGol::LeerMiniatura(const uint8_t* datos, std::size_t tam, CGFXSurface& destino)
{
    return destino.LoadPGF(datos, tam);
}

std::string CRepeticionGol::NombreFichero(int n)
{
    char nombre[32];
    std::snprintf(nombre, sizeof nombre, "goles\\klb%.5u.rpl", static_cast<unsigned>(n));
    return nombre;
}

int CRepeticionGol::SiguienteNumero()
{
    for (int n = 0; n <= kMaxNumero; ++n)
        if (!OcupadoGol(NombreFichero(n)))
            return n;
    return -1;
}

std::string CRepeticionGol::Grabar(const std::vector<SPistaRepeticion>& pistas) const
{
    std::string realBase;
    if (!ResolverRuta("goles\\klbgrabando", realBase))
        return "";
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(realBase).parent_path(), ec);
    // A temporary of this recording's own: another game saving a goal into the same folder at the
    // same time writes into one of its own. Those of a game killed while it recorded go first.
    BorrarTemporalesHuerfanosDe(realBase);
    std::string realTemporal;
    const int fd = CrearTemporalJunto(realBase, realTemporal);
    if (fd < 0)
        return "";
    std::FILE* f = ::fdopen(fd, "wb");
    if (!f) {
        ::close(fd);
        ::unlink(realTemporal.c_str());
        return "";
    }
    bool ok = EscribirEnteroGol(f, static_cast<int32_t>(m_aImagen.size())) &&
              EscribirGol(f, m_aImagen.data(), m_aImagen.size()) && EscribirGol(f, m_aCabecera, kTamCabecera);
    for (std::size_t i = 0; ok && i < pistas.size(); ++i)
        ok = EscribirPistaGol(f, pistas[i]);
    if (ok && Formato() >= kFormatoNombresEnteros) {
        std::string bloque;
        for (const auto& lado : m_asNombres)
            for (const std::string& n : lado) {
                bloque.append(n.c_str(), strnlen(n.c_str(), kMaxNombreEntero));
                bloque.push_back('\0');
            }
        ok = EscribirGol(f, bloque.data(), bloque.size()) && EscribirEnteroGol(f, static_cast<int32_t>(bloque.size()));
    }
    if (ok && Formato() >= kFormatoNombreEstadio) {
        const SCampoTextoGol c = kCamposTextoGol[kTextoPartido2];
        const char* campo = reinterpret_cast<const char*>(m_aCabecera + c.offset);
        const std::string e =
            m_sNombreEstadio.empty() ? std::string(campo, strnlen(campo, static_cast<std::size_t>(c.tam))) : m_sNombreEstadio;
        ok = EscribirGol(f, e.c_str(), e.size() + 1) && EscribirEnteroGol(f, static_cast<int32_t>(e.size() + 1));
    }
    // On the disk before it takes a number: a crash never leaves a goal cut short under one.
    ok = ok && std::fflush(f) == 0 && ::fsync(::fileno(f)) == 0;
    ok = std::fclose(f) == 0 && ok;
    std::string nombre;
    // The complete file takes the first free number; a hard link never replaces a file that is
    // there, so a number taken meanwhile only sends it to the next.
    for (int intento = 0; ok && nombre.empty() && intento < 8; ++intento) {
        const int n = SiguienteNumero();
        std::string real;
        if (n < 0 || !ResolverRuta(NombreFichero(n).c_str(), real))
            break;
        std::filesystem::create_hard_link(realTemporal, real, ec);
        if (!ec)
            nombre = NombreFichero(n);
    }
    std::filesystem::remove(realTemporal, ec);
    return nombre;
}

bool CRepeticionGol::Rechazar(const char* ruta, EMotivoIlegible motivo, bool avisar) const
{
    m_eMotivo = motivo;
    // A file that is there and does not read is named with the reason; a missing one is no damage.
    if (avisar && motivo != EMotivoIlegible::kFalta)
        AvisarFicheroIlegible(ruta, motivo);
    return false;
}

bool CRepeticionGol::LeerCabecera(const char* ruta, int* capacidad, bool avisar)
{
    CLectorGol f;
    int32_t largo = 0;
    if (!f.Abrir(ruta) || !f.LeerLargoImagen(largo))
        return Rechazar(ruta, f.Motivo(), avisar);
    std::vector<uint8_t> imagen(static_cast<std::size_t>(largo));
    uint8_t cabecera[kTamCabecera];
    if (!f.Leer(imagen.data(), imagen.size()) || !f.Leer(cabecera, kTamCabecera))
        return Rechazar(ruta, f.Motivo(), avisar);
    const int32_t formato = static_cast<int32_t>(cabecera[0] | cabecera[1] << 8 | cabecera[2] << 16 |
                                                 static_cast<uint32_t>(cabecera[3]) << 24);
    std::string estadio;
    uint64_t finPistas = 0;
    // A file cut short has lost its name (the header's field gives the stadium's first characters).
    const bool conNombre = formato >= kFormatoNombreEstadio && f.LeerNombreEstadio(estadio, finPistas);
    std::string nombres[2][kNombresPorLado];
    if (conNombre && formato >= kFormatoNombresEnteros)
        f.LeerNombresEnteros(finPistas, nombres, finPistas);
    m_aImagen = std::move(imagen);
    std::memcpy(m_aCabecera, cabecera, kTamCabecera);
    m_sNombreEstadio = std::move(estadio);
    for (int l = 0; l < 2; ++l)
        for (int k = 0; k < kNombresPorLado; ++k)
            m_asNombres[l][k] = std::move(nombres[l][k]);
    m_bConPistas = (conNombre ? finPistas : f.Tamano()) > f.Posicion();
    m_eMotivo = EMotivoIlegible::kNinguno;
    if (capacidad)
        *capacidad = Entero(kOffVersion) < 2 ? kCapacidadFormato1 : kCapacidadFormato2;
    return true;
}

bool CRepeticionGol::CargarPistas(const char* ruta, const std::vector<SPistaRepeticion>& forma,
                                  std::vector<SPistaLeida>& pistas) const
{
    // Refused with the reason kept and nothing said: the replay's caller says that the file holds no
    // replay it can play (a team count that is not the loaded match's is no damage of the file).
    auto Sin = [this](EMotivoIlegible motivo) {
        m_eMotivo = motivo;
        return false;
    };
    CLectorGol f;
    int32_t largo = 0;
    if (!f.Abrir(ruta) || !f.LeerLargoImagen(largo) || !f.Saltar(static_cast<uint64_t>(largo) + kTamCabecera))
        return Sin(f.Motivo());
    std::string estadio;
    uint64_t finPistas = 0;
    const bool conNombre = Formato() >= kFormatoNombreEstadio && f.LeerNombreEstadio(estadio, finPistas);
    std::string nombres[2][kNombresPorLado];
    if (conNombre && Formato() >= kFormatoNombresEnteros)
        f.LeerNombresEnteros(finPistas, nombres, finPistas);
    const uint64_t fin = conNombre ? finPistas : f.Tamano();
    std::vector<SPistaLeida> leidas;
    leidas.reserve(forma.size());
    for (const SPistaRepeticion& p : forma) {
        SPistaLeida l;
        if (p.bSoloCuenta) {
            // The players on the pitch must be those of the loaded team.
            if (!f.LeerEntero(l.cuenta))
                return Sin(f.Motivo());
            if (l.cuenta != p.cuenta)
                return Sin(EMotivoIlegible::kDanado);
            leidas.push_back(std::move(l));
            continue;
        }
        const int c = p.capacidad;
        if (c < 0 || p.tamRegistro <= 0)
            return Sin(EMotivoIlegible::kDanado);
        if (!f.LeerEntero(l.cuenta) || !f.LeerEntero(l.primero) || !f.LeerEntero(l.escritura))
            return Sin(f.Motivo());
        if (l.cuenta < 0 || l.cuenta > c || l.primero < 0 || l.escritura < 0 ||
            (c > 0 && (l.primero >= c || l.escritura >= c || (l.primero + l.cuenta) % c != l.escritura)) ||
            (c == 0 && (l.cuenta || l.primero || l.escritura)))
            return Sin(EMotivoIlegible::kDanado);
        // The ring's bytes are reserved only once the file is known to hold them.
        const uint64_t bytes = static_cast<uint64_t>(c) * static_cast<uint64_t>(p.tamRegistro);
        if (bytes > f.Resto())
            return Sin(EMotivoIlegible::kCorto);
        l.datos.resize(static_cast<std::size_t>(bytes));
        if (!f.Leer(l.datos.data(), bytes))
            return Sin(f.Motivo());
        leidas.push_back(std::move(l));
    }
    // The file ends with the last track (and the stadium's name after it).
    if (f.Posicion() != fin)
        return Sin(EMotivoIlegible::kDanado);
    m_eMotivo = EMotivoIlegible::kNinguno;
    pistas = std::move(leidas);
    return true;
}

int CRepeticionGol::ClaseAforo(int aforo)
{
    return aforo < 8000 ? 0 : (aforo < 35000 ? 1 : 2);
}

void CRepeticionGol::RestaurarPartido(CControlPartido& control, bool hay3D) const
{
    control.m_Opciones.m_nModo = hay3D ? COpcionesPartido::kModoRepeticion : COpcionesPartido::kModoSinSimulador;
    CDatosPartido& d = control.m_Datos;
    d.m_bEstadioExtranjero = m_aCabecera[kOffBandera] ? 1 : 0;
    d.m_nLargo = static_cast<int32_t>(Real(kOffLargo));
    d.m_nAncho = static_cast<int32_t>(Real(kOffAncho));
    d.m_nAforo = Entero(kOffAforo);
    d.m_nTamano = ClaseAforo(d.m_nAforo);
    d.m_nAsistencia = m_aCabecera[kOffPublico];
    d.m_nTerreno = m_aCabecera[kOffTerreno];
    d.m_nEstadio = static_cast<uint16_t>(Entero(kOffEstadio));
    d.m_nBarro = m_aCabecera[kOffBarro];
    d.m_bModelo = m_aCabecera[kOffModelo];
    const uint8_t* g = m_aCabecera + kOffGradas;
    for (int i = 0; i < 5; ++i)
        std::memcpy(&d.m_anTipoGrada[i], g + 4 * i, 4);
    std::memcpy(d.m_aEstilos, g + 20, sizeof d.m_aEstilos);
    control.m_Opciones.m_bNocturno = Entero(kOffNoche) != 0 ? 1 : 0;
    control.m_nNieve = m_aCabecera[kOffNieve] ? 100 : 0;
    control.m_nLluvia = m_aCabecera[kOffLluvia] ? 100 : 0;
    for (int lado = 0; lado < 2; ++lado) {
        const int base = kOffEquipos + lado * kTamEquipo;
        CEquipoControl& b = control.m_aEquipos[lado];
        b.m_nId = static_cast<uint16_t>(Entero(base + kEqId));
        b.SetNombre(Equipo(lado).c_str());
        for (int k = 0; k < CEquipoControl::kNumJugadores; ++k) {
            const int off = base + kEqJugadores + k * kTamJugador;
            CJugadorControl& j = b.m_aJugadores[k];
            j.m_nId = static_cast<uint16_t>(Entero(off + kJugId));
            j.SetNombre(Jugador(lado, k).c_str());
            j.m_nTipoPelo = m_aCabecera[off + kJugValores];
            j.m_nTipoBarba = m_aCabecera[off + kJugValores + 1];
            const uint8_t* fig = m_aCabecera + off + kJugFigura;
            j.m_nPiel = fig[0];
            j.m_nColorPelo = fig[1];
            j.m_nAltura = fig[2];
            j.m_nPeso = fig[3];
            j.m_nNacionalidad = fig[4];
        }
    }
}
