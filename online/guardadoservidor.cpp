// The hosted game's file: magic, format, the length and CRC-32 of what follows, then the game's
// identifier, the season's state, the users' clubs and the whole game as a saved game's file.
#include "online/guardadoservidor.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>

#include "core/crc32.h"
#include "platform/win/ficherodatos.h"
#include "platform/win/ficheros.h"

namespace {

constexpr size_t kCabecera = sizeof kMagiaPartidaServidor + 2 + 4 + 4;

class CEscritura {
public:
    std::vector<uint8_t> m_aBytes;
    void U8(uint8_t v) { m_aBytes.push_back(v); }
    void U16(uint16_t v)
    {
        U8(static_cast<uint8_t>(v));
        U8(static_cast<uint8_t>(v >> 8));
    }
    void U32(uint32_t v)
    {
        U16(static_cast<uint16_t>(v));
        U16(static_cast<uint16_t>(v >> 16));
    }
    void Bytes(const void* d, size_t n)
    {
        if (n == 0)
            return;
        const auto* b = static_cast<const uint8_t*>(d);
        m_aBytes.insert(m_aBytes.end(), b, b + n);
    }
    // A text field of a fixed size: its length (without the terminator) and its characters.
    void Texto(const char* t, size_t tam)
    {
        const size_t n = strnlen(t, tam - 1);
        U16(static_cast<uint16_t>(n));
        Bytes(t, n);
    }
};

class CLectura {
public:
    CLectura(const uint8_t* d, size_t n) : m_pDatos(d), m_nTam(n) {}
    bool Bien() const { return m_bBien; }
    size_t Quedan() const { return m_bBien ? m_nTam - m_nPos : 0; }
    uint8_t U8()
    {
        if (!Hay(1))
            return 0;
        return m_pDatos[m_nPos++];
    }
    uint16_t U16()
    {
        const uint16_t a = U8();
        return static_cast<uint16_t>(a | (U8() << 8));
    }
    uint32_t U32()
    {
        const uint32_t a = U16();
        return a | (static_cast<uint32_t>(U16()) << 16);
    }
    bool Bytes(void* d, size_t n)
    {
        if (!Hay(n))
            return false;
        if (n == 0)
            return true;  // `d` may be an empty vector's null data
        std::memcpy(d, m_pDatos + m_nPos, n);
        m_nPos += n;
        return true;
    }
    // Into a fixed field of `tam` bytes: a length that does not fit it refuses the file.
    void Texto(char* t, size_t tam)
    {
        const uint16_t n = U16();
        if (n >= tam) {
            m_bBien = false;
            return;
        }
        std::memset(t, 0, tam);
        Bytes(t, n);
    }

private:
    bool Hay(size_t n)
    {
        if (!m_bBien || m_nTam - m_nPos < n)
            m_bBien = false;
        return m_bBien;
    }
    const uint8_t* m_pDatos;
    size_t m_nTam;
    size_t m_nPos = 0;
    bool m_bBien = true;
};

}  // namespace

std::vector<uint8_t> ComponerPartidaServidor(const SPartidaServidorGuardada& p)
{
    CEscritura c;
    c.Bytes(p.m_aGuid, sizeof p.m_aGuid);
    const SEstadoTemporadaServidor& t = p.m_Temporada;
    c.U8(t.m_nEstado);
    c.U32(t.m_nDias);
    c.U32(t.m_nTemporadas);
    c.U8(t.m_bEntreTemporadas ? 1 : 0);
    c.U8(t.m_bFin ? 1 : 0);
    c.U8(static_cast<uint8_t>(t.m_Primera.GetDay()));
    c.U8(static_cast<uint8_t>(t.m_Primera.GetMonth()));
    c.U16(static_cast<uint16_t>(t.m_Primera.GetYear()));
    c.U32(static_cast<uint32_t>(p.m_aUsuarios.size()));
    for (const CUsuarioPartida& u : p.m_aUsuarios) {
        c.U32(u.m_nEquipo);
        c.Texto(u.m_szUsuario, sizeof u.m_szUsuario);
        c.Texto(u.m_szManager, sizeof u.m_szManager);
        c.Texto(u.m_szTextoDirectorio, sizeof u.m_szTextoDirectorio);
        c.U8(u.m_bEnTemporada ? 1 : 0);
    }
    c.U32(static_cast<uint32_t>(p.m_aPartida.size()));
    c.Bytes(p.m_aPartida.data(), p.m_aPartida.size());
    CEscritura f;
    f.Bytes(kMagiaPartidaServidor, sizeof kMagiaPartidaServidor);
    f.U16(kVersionPartidaServidor);
    f.U32(static_cast<uint32_t>(c.m_aBytes.size()));
    f.U32(Crc32(c.m_aBytes.data(), c.m_aBytes.size()));
    f.Bytes(c.m_aBytes.data(), c.m_aBytes.size());
    return std::move(f.m_aBytes);
}

EGuardadoServidor LeerPartidaServidor(const std::vector<uint8_t>& bytes, const uint8_t guid[16],
                                      SPartidaServidorGuardada& p)
{
    if (bytes.size() < kCabecera || std::memcmp(bytes.data(), kMagiaPartidaServidor, sizeof kMagiaPartidaServidor) != 0)
        return kGuardadoServidorNoEs;
    CLectura cabecera(bytes.data() + sizeof kMagiaPartidaServidor, kCabecera - sizeof kMagiaPartidaServidor);
    const uint16_t version = cabecera.U16();
    const uint32_t largo = cabecera.U32();
    const uint32_t crc = cabecera.U32();
    if (version != kVersionPartidaServidor)
        return kGuardadoServidorNoEs;
    if (largo != bytes.size() - kCabecera || Crc32(bytes.data() + kCabecera, largo) != crc)
        return kGuardadoServidorDanado;
    CLectura l(bytes.data() + kCabecera, largo);
    SPartidaServidorGuardada leida;
    l.Bytes(leida.m_aGuid, sizeof leida.m_aGuid);
    SEstadoTemporadaServidor& t = leida.m_Temporada;
    t.m_nEstado = l.U8();
    t.m_nDias = l.U32();
    t.m_nTemporadas = l.U32();
    t.m_bEntreTemporadas = l.U8() != 0;
    t.m_bFin = l.U8() != 0;
    const int dia = l.U8();
    const int mes = l.U8();
    const int ano = l.U16();
    t.m_Primera = CNXDate(dia, mes, ano);
    if (t.m_nEstado > kMaxEstadoTemporadaServidor || (t.m_Primera != CNXDate() && !t.m_Primera.EsValida()))
        return kGuardadoServidorDanado;
    const uint32_t usuarios = l.U32();
    // Each user takes at least 11 bytes: a count the rest cannot hold is no count.
    if (!l.Bien() || usuarios > kMaxUsuariosPartidaServidor || usuarios > l.Quedan() / 11)
        return kGuardadoServidorDanado;
    leida.m_aUsuarios.resize(usuarios);
    for (CUsuarioPartida& u : leida.m_aUsuarios) {
        u.m_nEquipo = l.U32();
        l.Texto(u.m_szUsuario, sizeof u.m_szUsuario);
        l.Texto(u.m_szManager, sizeof u.m_szManager);
        l.Texto(u.m_szTextoDirectorio, sizeof u.m_szTextoDirectorio);
        u.m_bEnTemporada = l.U8() != 0 ? 1 : 0;
    }
    // What the server never writes: a club of two users (both would run it, each able to write its
    // records) or one of no account (nobody could ever take it back).
    std::set<uint32_t> clubes;
    for (const CUsuarioPartida& u : leida.m_aUsuarios)
        if (u.m_szUsuario[0] == '\0' || !clubes.insert(u.m_nEquipo).second)
            return kGuardadoServidorDanado;
    const uint32_t partida = l.U32();
    if (!l.Bien() || partida > kMaxBytesPartidaServidor || partida != l.Quedan())
        return kGuardadoServidorDanado;
    leida.m_aPartida.resize(partida);
    l.Bytes(leida.m_aPartida.data(), partida);
    if (!l.Bien())
        return kGuardadoServidorDanado;
    if (std::memcmp(leida.m_aGuid, guid, sizeof leida.m_aGuid) != 0)
        return kGuardadoServidorOtraPartida;
    p = std::move(leida);
    return kGuardadoServidorBien;
}

EGuardadoServidor LeerFicheroPartidaServidor(const std::string& ruta, const uint8_t guid[16],
                                             SPartidaServidorGuardada& p)
{
    // Opened as the data files are: a folder, a pipe or a device in its place is refused at once,
    // and a file longer than any game the server writes is not read at all.
    std::vector<uint8_t> bytes;
    EMotivoIlegible motivo = EMotivoIlegible::kFalta;
    if (!LeerFicheroDatosEn(ruta, bytes, &motivo, 0, kMaxBytesPartidaServidor + 65536u * 4)) {
        switch (motivo) {
        case EMotivoIlegible::kFalta: return kGuardadoServidorNoExiste;
        case EMotivoIlegible::kGrande:
        case EMotivoIlegible::kCorto: return kGuardadoServidorDanado;
        default: return kGuardadoServidorIlegible;
        }
    }
    return LeerPartidaServidor(bytes, guid, p);
}

bool EscribirFicheroPartidaServidor(const std::string& ruta, const std::vector<uint8_t>& bytes, std::string& error)
{
    return EscribirFicheroPrivado(ruta, bytes.data(), bytes.size(), true, &error);
}

const char* TextoGuardadoServidor(EGuardadoServidor r)
{
    switch (r) {
    case kGuardadoServidorBien:
        return "leida";
    case kGuardadoServidorNoExiste:
        return "no existe";
    case kGuardadoServidorIlegible:
        return "no se puede leer (una carpeta o algo que no es un archivo en su lugar, o sin permiso)";
    case kGuardadoServidorNoEs:
        return "no es una partida de servidor de este programa (otro formato)";
    case kGuardadoServidorDanado:
        return "esta danada (corta, su CRC no cuadra o sus clubes de usuarios se contradicen)";
    case kGuardadoServidorOtraPartida:
        return "es de otra partida (su guid no es el de los ajustes)";
    }
    return "?";
}
