// The stand-in directory: links, requests and answers, the game list and the presence checks.
#include "tools/directorio/directorio.h"

#include <sodium.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "online/red/registrored.h"

namespace {

// A text from a fixed request field, cut at its terminator or the field's end.
std::string CampoPeticionLocal(const uint8_t* campo, size_t tam)
{
    size_t n = 0;
    while (n < tam && campo[n])
        ++n;
    return std::string(reinterpret_cast<const char*>(campo), n);
}

void PonerCampoLocal(uint8_t* campo, size_t tam, const std::string& texto)
{
    std::memset(campo, 0, tam);
    std::memcpy(campo, texto.data(), texto.size() < tam ? texto.size() : tam);
}

}  // namespace

bool LeerAjustesDirectorio(const char* fichero, SAjustesDirectorio& ajustes)
{
    std::ifstream f(fichero);
    if (!f)
        return false;
    std::string linea;
    while (std::getline(f, linea)) {
        if (!linea.empty() && linea.back() == '\r')
            linea.pop_back();
        if (linea.empty() || linea[0] == '#' || linea[0] == ';')
            continue;
        const size_t igual = linea.find('=');
        if (igual == std::string::npos)
            return false;
        const std::string clave = linea.substr(0, igual);
        const std::string valor = linea.substr(igual + 1);
        if (clave == "puerto") {
            const unsigned long p = std::strtoul(valor.c_str(), nullptr, 10);
            if (p > 0xFFFF)
                return false;
            ajustes.m_nPuerto = static_cast<uint16_t>(p);
        } else if (clave == "cuentas") {
            ajustes.m_sCuentas = valor;
        } else if (clave == "partida") {
            SPartidaDirectorio p;
            size_t a = valor.find(','), b = valor.find(',', a + 1), c = valor.find(',', b + 1);
            if (a == std::string::npos || b == std::string::npos || c == std::string::npos)
                return false;
            p.m_sHost = valor.substr(0, a);
            // A listed game needs a host and a port of digits (1 to 65535): a line without them
            // would list a game no one can reach.
            const std::string numero = valor.substr(a + 1, b - a - 1);
            if (numero.empty() || numero.size() > 5 || numero.find_first_not_of("0123456789") != std::string::npos)
                return false;
            const unsigned long puerto = std::strtoul(numero.c_str(), nullptr, 10);
            if (puerto == 0 || puerto > 0xFFFF || p.m_sHost.empty() || p.m_sHost.size() > 17)
                return false;
            p.m_nPuerto = static_cast<uint16_t>(puerto);
            p.m_sGuid = valor.substr(b + 1, c - b - 1);
            p.m_sNombre = valor.substr(c + 1);
            ajustes.m_aPartidas.push_back(p);
        } else {
            return false;
        }
    }
    return true;
}

CDirectorioLocal::CDirectorioLocal(SAjustesDirectorio ajustes)
    : m_Ajustes(std::move(ajustes)), m_Cuentas(m_Ajustes.m_sCuentas, m_Ajustes.m_bHashRapido)
{
}

CDirectorioLocal::~CDirectorioLocal()
{
    for (auto& e : m_aEnlaces)
        e->m_Socket.Cerrar();
    m_Escucha.Cerrar();
}

bool CDirectorioLocal::Iniciar()
{
    m_Cuentas.Cargar();
    uint32_t bucle = 0;
    ResolverHost("127.0.0.1", bucle);
    const SOCKETW s = SocketCrearTCP();
    if (s == kSocketInvalido)
        return false;
    m_Escucha.SetSocket(s);
    SocketReutilizarDireccion(s);
    if (!SocketEnlazar(s, bucle, m_Ajustes.m_nPuerto) || !SocketNoBloqueante(s) || !SocketEscuchar(s)) {
        m_Escucha.Cerrar();
        return false;
    }
    m_nPuerto = SocketPuertoLocal(s);
    m_nUltimaPresencia = m_Reloj.Ahora();
    return true;
}

void CDirectorioLocal::Responder(SEnlace& e, const uint8_t* datos, int bytes)
{
    e.m_Socket.Enviar(datos, bytes);
}

void CDirectorioLocal::EnviarLista(SEnlace& e)
{
    const size_t n = m_Ajustes.m_aPartidas.size();
    const uint32_t total = static_cast<uint32_t>((n + kMaxPartidasEntrada - 1) / kMaxPartidasEntrada);
    for (uint32_t numero = 0; numero < (total ? total : 1) && numero < kMaxEntradasLista; ++numero) {
        uint8_t m[1 + kTamEntradaLista] = {kDirEntradaLista};
        uint8_t* ent = m + 1;
        for (int i = 0; i < 4; ++i) {
            ent[i] = static_cast<uint8_t>(numero >> (8 * i));
            ent[4 + i] = static_cast<uint8_t>(total >> (8 * i));
        }
        uint8_t cuenta = 0;
        for (size_t j = numero * kMaxPartidasEntrada; j < n && cuenta < kMaxPartidasEntrada; ++j, ++cuenta) {
            const SPartidaDirectorio& p = m_Ajustes.m_aPartidas[j];
            uint8_t* r = ent + 10 + cuenta * kTamPartidaLista;
            PonerCampoLocal(r, 17, p.m_sHost);
            r[18] = static_cast<uint8_t>(p.m_nPuerto);
            r[19] = static_cast<uint8_t>(p.m_nPuerto >> 8);
            PonerCampoLocal(r + 20, 39, p.m_sGuid);
            PonerCampoLocal(r + 60, 65, p.m_sNombre);
        }
        ent[8] = cuenta;
        Responder(e, m, sizeof m);
    }
}

namespace {

// Drops the times older than the window; how many remain.
size_t FallosRecientes(std::vector<uint32_t>& fallos, uint32_t ahora, uint32_t ventana)
{
    std::erase_if(fallos, [&](uint32_t t) { return ahora - t >= ventana; });
    return fallos.size();
}

// Length of a fixed request field's text (the field's size when it has no terminator).
size_t LargoCampo(const uint8_t* campo, size_t tam)
{
    size_t n = 0;
    while (n < tam && campo[n])
        ++n;
    return n;
}

// The personal fields of a registration within what the registration window lets be typed, and a
// date of birth that can be one.
bool RegistroAceptable(const uint8_t* m)
{
    const uint16_t dia = m[337] | (m[338] << 8), mes = m[339] | (m[340] << 8), anio = m[341] | (m[342] << 8);
    return LargoCampo(m + 130, 65) <= 25 && LargoCampo(m + 195, 129) <= 40 && LargoCampo(m + 324, 13) <= 9 &&
           LargoCampo(m + 343, 129) <= 64 && dia >= 1 && dia <= 31 && mes >= 1 && mes <= 12 && anio >= 1900 &&
           anio <= 2100;
}

}  // namespace

bool CDirectorioLocal::LoginBloqueado(const std::string& cuenta, uint32_t direccion)
{
    const uint32_t ahora = m_Reloj.Ahora();
    const auto c = m_aFallosCuenta.find(cuenta);
    const auto d = m_aFallosDireccion.find(direccion);
    return (c != m_aFallosCuenta.end() && FallosRecientes(c->second, ahora, kVentanaFallos) >= kMaxFallosLogin) ||
           (d != m_aFallosDireccion.end() && FallosRecientes(d->second, ahora, kVentanaFallos) >= kMaxFallosLogin);
}

void CDirectorioLocal::AnotarFallo(const std::string& cuenta, uint32_t direccion)
{
    const uint32_t ahora = m_Reloj.Ahora();
    // Keep the maps small: forget accounts and addresses whose failures are all old.
    auto olvidar = [&](auto& mapa) {
        for (auto it = mapa.begin(); it != mapa.end();)
            it = FallosRecientes(it->second, ahora, kVentanaFallos) == 0 ? mapa.erase(it) : std::next(it);
    };
    olvidar(m_aFallosCuenta);
    olvidar(m_aFallosDireccion);
    m_aFallosCuenta[cuenta].push_back(ahora);
    m_aFallosDireccion[direccion].push_back(ahora);
}

void CDirectorioLocal::ConsumirPeticiones(SEnlace& e)
{
    size_t pos = 0;
    bool hash = false;
    while (!e.m_bSoltar && !hash && pos < e.m_aEntrada.size()) {
        uint8_t* m = e.m_aEntrada.data() + pos;
        const uint8_t tipo = m[0];
        const int tam = TamanoPeticionDirectorio(tipo);
        if (tam == 0) {
            RegistrarRed("directorio: peticion desconocida (tipo %u): enlace cerrado", tipo);
            e.m_bSoltar = true;
            break;
        }
        if (e.m_aEntrada.size() - pos < static_cast<size_t>(tam))
            break;
        pos += static_cast<size_t>(tam);
        e.m_nUltimaPeticion = m_Reloj.Ahora();
        if (m_pfnEscucha)
            m_pfnEscucha(m_pEscucha, m, tam);
        switch (tipo) {
        case kDirBaja: {
            const uint8_t r[2] = {kDirBajaHecha, 1};
            Responder(e, r, 2);
            break;
        }
        case kDirMejorServidor: {
            uint8_t r[7] = {kDirMejorServidor};
            uint32_t bucle = 0;
            ResolverHost("127.0.0.1", bucle);
            std::memcpy(r + 1, &bucle, 4);
            r[5] = static_cast<uint8_t>(m_nPuerto);
            r[6] = static_cast<uint8_t>(m_nPuerto >> 8);
            Responder(e, r, 7);
            break;
        }
        case kDirLogin: {
            const std::string cuenta = CampoPeticionLocal(m + 1, 40);
            bool ok = false;
            if (LoginBloqueado(cuenta, e.m_nDireccion)) {
                RegistrarRed("directorio: demasiados logins fallidos; rechazado sin comprobar");
            } else {
                char clave[62] = {};
                std::memcpy(clave, m + 41, 61);
                ok = m_Cuentas.Comprobar(cuenta, clave);
                sodium_memzero(clave, sizeof clave);
                hash = true;
                if (!ok)
                    AnotarFallo(cuenta, e.m_nDireccion);
            }
            if (ok && e.m_sCuenta != cuenta) {
                CerrarEnlace(e);
                e.m_sCuenta = cuenta;
                SLogin& l = m_aDesde[cuenta];
                l.m_nDireccion = e.m_nDireccion;
                ++l.m_nAbiertos;
            }
            const uint8_t r[2] = {kDirLoginRespuesta, static_cast<uint8_t>(ok ? 1 : 0)};
            Responder(e, r, 2);
            break;
        }
        case kDirPresencia: break;  // the echo of a presence check
        case kDirPedirLista: EnviarLista(e); break;
        case kDirRegistro: {
            const std::string cuenta = CampoPeticionLocal(m + 1, 129);
            char clave[130] = {};
            std::memcpy(clave, m + 472, 129);
            bool ok = false;
            if (RegistroAceptable(m) && CCuentasDirectorio::CuentaValida(cuenta) && !m_Cuentas.Existe(cuenta)) {
                ok = m_Cuentas.Crear(cuenta, clave);
                hash = true;
            }
            sodium_memzero(clave, sizeof clave);
            const uint8_t r[2] = {kDirRegistroRespuesta, static_cast<uint8_t>(ok ? 0 : 3)};
            Responder(e, r, 2);
            break;
        }
        case kDirRegistroRespuesta: break;  // the client's confirmation
        case kDirContrasena: {
            char clave[130] = {};
            std::memcpy(clave, m + 1, 129);
            const bool ok = !e.m_sCuenta.empty() && m_Cuentas.CambiarContrasena(e.m_sCuenta, clave);
            hash = !e.m_sCuenta.empty();
            sodium_memzero(clave, sizeof clave);
            const uint8_t r[2] = {kDirContrasenaRespuesta, static_cast<uint8_t>(ok ? 1 : 0)};
            Responder(e, r, 2);
            break;
        }
        case kDirTexto17: {
            // Is this account logged in (or was it a short while ago)? Asked only by a listed
            // game's host; the answer names the account and the address it came from.
            const std::string cuenta = CampoPeticionLocal(m + 1, 129);
            uint8_t r[131] = {kDirTexto17Respuesta};
            const auto it = m_aDesde.find(cuenta);
            const bool vigente = it != m_aDesde.end() &&
                                 (it->second.m_nAbiertos > 0 || m_Reloj.Ahora() - it->second.m_nCerrado < kVigenciaLogin);
            if (vigente && EsHostListado(e.m_nDireccion) && cuenta.size() <= 110) {
                char dir[16];
                TextoDireccion(it->second.m_nDireccion, dir, sizeof dir);
                r[1] = 1;
                PonerCampoLocal(r + 2, 128, cuenta + " " + dir);
            }
            Responder(e, r, sizeof r);
            break;
        }
        case kDirTexto18: {
            const uint8_t r[2] = {kDirTexto18Respuesta, 1};
            Responder(e, r, 2);
            break;
        }
        default: break;
        }
        sodium_memzero(m, static_cast<size_t>(tam));  // requests may hold passwords
    }
    if (e.m_bSoltar) {
        sodium_memzero(e.m_aEntrada.data(), e.m_aEntrada.size());
        e.m_aEntrada.clear();
    } else {
        e.m_aEntrada.erase(e.m_aEntrada.begin(), e.m_aEntrada.begin() + static_cast<std::ptrdiff_t>(pos));
    }
}

bool CDirectorioLocal::EsHostListado(uint32_t direccion) const
{
    for (const SPartidaDirectorio& p : m_Ajustes.m_aPartidas) {
        uint32_t d = 0;
        if (ResolverHost(p.m_sHost.c_str(), d) && d == direccion)
            return true;
    }
    return false;
}

// The link's login stops counting as open; the account is vouched for a while longer.
void CDirectorioLocal::CerrarEnlace(SEnlace& e)
{
    if (e.m_sCuenta.empty())
        return;
    const auto it = m_aDesde.find(e.m_sCuenta);
    if (it != m_aDesde.end() && it->second.m_nAbiertos > 0) {
        --it->second.m_nAbiertos;
        it->second.m_nCerrado = m_Reloj.Ahora();
    }
    e.m_sCuenta.clear();
}

void CDirectorioLocal::Procesar()
{
    const uint32_t ahora = m_Reloj.Ahora();
    for (int i = 0; i < 16 && m_Escucha.HayDatos(); ++i) {
        uint32_t dir = 0;
        uint16_t puerto = 0;
        const SOCKETW s = SocketAceptar(m_Escucha.GetSocket(), dir, puerto);
        if (s == kSocketInvalido)
            break;
        if (m_aEnlaces.size() >= kMaxEnlaces) {
            SocketCerrarAbortivo(s);
            continue;
        }
        auto e = std::make_unique<SEnlace>();
        e->m_Socket.SetSocket(s);
        e->m_nDireccion = dir;
        e->m_nUltimaPeticion = ahora;
        m_aEnlaces.push_back(std::move(e));
    }
    const bool presencia = ahora - m_nUltimaPresencia >= kIntervaloPresencia;
    if (presencia) {
        m_nUltimaPresencia = ahora;
        ++m_nContadorPresencia;
    }
    for (size_t i = 0; i < m_aEnlaces.size();) {
        SEnlace& e = *m_aEnlaces[i];
        e.m_Socket.Vaciar();
        uint8_t bloque[2048];
        bool eof = false;
        while (e.m_aEntrada.size() < 4096) {
            const int n = SocketRecibir(e.m_Socket.GetSocket(), bloque, sizeof bloque);
            if (n == 0) {
                eof = true;
                break;
            }
            if (n < 0)
                break;
            e.m_aEntrada.insert(e.m_aEntrada.end(), bloque, bloque + n);
        }
        ConsumirPeticiones(e);
        if (presencia && !e.m_bSoltar) {
            uint8_t p[133] = {kDirPresencia};
            std::memcpy(p + 1, &m_nContadorPresencia, 4);
            Responder(e, p, sizeof p);
        }
        if (!e.m_bSoltar && m_Reloj.Ahora() - e.m_nUltimaPeticion >= kPlazoSilencio) {
            RegistrarRed("directorio: enlace sin peticiones durante %u s: cerrado", kPlazoSilencio / 1000);
            e.m_bSoltar = true;
        }
        if (eof || e.m_bSoltar || !e.m_Socket.Escribible()) {
            CerrarEnlace(e);
            e.m_Socket.Apagar();
            e.m_Socket.Cerrar();
            m_aEnlaces.erase(m_aEnlaces.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
}
