// The stand-in directory: links, requests and answers, the game list and the presence checks.
#include "tools/directorio/directorio.h"

#include <sodium.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "online/red/registrored.h"
#include "platform/win/ficherodatos.h"
#include "platform/win/ficheros.h"

namespace {

// The peer of a link, "a.b.c.d:port", for the log's lines about it.
struct SPar {
    char t[32];
    explicit SPar(const CDirectorioLocal::SEnlace& e) { TextoDireccionPuerto(e.m_nDireccion, e.m_nPuerto, t, sizeof t); }
    SPar(uint32_t direccion, uint16_t puerto) { TextoDireccionPuerto(direccion, puerto, t, sizeof t); }
};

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

bool LeerAjustesDirectorio(const char* fichero, SAjustesDirectorio& ajustes, std::string* error)
{
    std::string texto;
    EMotivoIlegible motivo = EMotivoIlegible::kFalta;
    if (!LeerTextoDatosEn(fichero ? fichero : "", texto, &motivo, kMaxBytesAjustesDirectorio)) {
        if (error)
            *error = TextoMotivoIlegible(motivo);
        return false;
    }
    std::istringstream f(texto);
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
        } else if (clave == "tls") {
            ajustes.m_sCarpetaTLS = valor;
        } else if (clave == "anfitrion") {
            // A game's server known by the certificate its operator gives: "guid,sha256".
            const size_t coma = valor.find(',');
            if (coma == std::string::npos)
                return false;
            const std::string guid = valor.substr(0, coma);
            std::string huella = valor.substr(coma + 1);
            uint8_t bytes[16];
            if (!LeerGuidTexto(guid.c_str(), guid.size(), bytes) || huella.size() != 64 ||
                huella.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
                return false;
            std::transform(huella.begin(), huella.end(), huella.begin(), [](unsigned char c) { return std::tolower(c); });
            ajustes.m_aAnfitriones.emplace_back(TextoHex16(bytes), std::move(huella));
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
            if (puerto == 0 || puerto > 0xFFFF || p.m_sHost.size() > 17 || !DireccionPartidaValida(p.m_sHost.c_str()))
                return false;  // the clients would leave such a game out of the list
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
    // Accounts that are there and are not read would be lost by the first registration saved.
    if (!CargarCuentas()) {
        m_sError = "las cuentas de " + m_Cuentas.Fichero() + " no se pueden leer (" +
                   TextoMotivoIlegible(m_Cuentas.Motivo()) + "): no se empieza, para no escribir encima";
        return false;
    }
    for (const std::string& aviso : m_Cuentas.Avisos())
        RegistrarRed("directorio: cuentas: %s", aviso.c_str());
    std::string carpeta = m_Ajustes.m_sCarpetaTLS;
    if (carpeta.empty()) {
        carpeta = std::filesystem::path(m_Ajustes.m_sCuentas).parent_path().string();
        if (carpeta.empty())
            carpeta.push_back('.');
    }
    m_pTLS = CContextoTLS::Servidor(carpeta, m_sError);
    if (!m_pTLS)
        return false;
    // A listed game's server proves its key in the handshake; the users' clients show none.
    m_pTLS->PedirCertificadoCliente();
    m_sFicheroAnfitriones = (std::filesystem::path(carpeta) / kFicheroAnfitrionesDirectorio).string();
    uint32_t bucle = 0;
    ResolverHost("127.0.0.1", bucle);
    const SOCKETW s = SocketCrearTCP();
    if (s == kSocketInvalido)
        return false;
    m_Escucha.SetSocket(s);
    SocketReutilizarDireccion(s);
    if (!SocketEnlazar(s, bucle, m_Ajustes.m_nPuerto) || !SocketNoBloqueante(s) || !SocketEscuchar(s)) {
        m_Escucha.Cerrar();
        m_sError = "no se pudo escuchar en el puerto " + std::to_string(m_Ajustes.m_nPuerto);
        return false;
    }
    m_nPuerto = SocketPuertoLocal(s);
    m_nUltimaPresencia = m_Reloj.Ahora();
    return true;
}

void CDirectorioLocal::Responder(SEnlace& e, const uint8_t* datos, int bytes)
{
    if (m_pfnRespuestas)
        m_pfnRespuestas(m_pRespuestas, datos, bytes);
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
size_t Recientes(std::vector<uint32_t>& veces, uint32_t ahora, uint32_t ventana)
{
    std::erase_if(veces, [&](uint32_t t) { return ahora - t >= ventana; });
    return veces.size();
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

namespace {

// The wait a record of failures imposes on the next try at `ahora` (0 when none).
uint32_t EsperaFallos(int fallos, uint32_t ultimo, uint32_t ahora)
{
    if (fallos < CDirectorioLocal::kFallosLibres)
        return 0;
    const int pasos = fallos - CDirectorioLocal::kFallosLibres;
    const uint32_t espera = pasos >= 4 ? CDirectorioLocal::kMaxEsperaFallo
                                       : std::min(CDirectorioLocal::kMaxEsperaFallo, CDirectorioLocal::kEsperaFallo << pasos);
    const uint32_t pasado = ahora - ultimo;
    return pasado >= espera ? 0 : espera - pasado;
}

}  // namespace

uint32_t CDirectorioLocal::EsperaFallida(STablaFallos& t, const std::string& cuenta, uint32_t direccion)
{
    const uint32_t ahora = m_Reloj.Ahora();
    const auto it = t.m_aFallos.find({cuenta, direccion});
    if (it == t.m_aFallos.end()) {
        const auto d = t.m_aDesbordadas.find(direccion);
        if (d == t.m_aDesbordadas.end())
            return 0;
        if (ahora - d->second.m_nUltimo >= kVentanaFallos) {
            t.m_aDesbordadas.erase(d);
            return 0;
        }
        return EsperaFallos(kFallosLibres, d->second.m_nUltimo, ahora);
    }
    if (ahora - it->second.m_nUltimo >= kVentanaFallos) {
        t.m_aFallos.erase(it);
        return 0;
    }
    return EsperaFallos(it->second.m_nFallos, it->second.m_nUltimo, ahora);
}

void CDirectorioLocal::AnotarFallo(STablaFallos& t, const std::string& cuenta, uint32_t direccion)
{
    const uint32_t ahora = m_Reloj.Ahora();
    const auto viejo = [&](const auto& f) { return ahora - f.second.m_nUltimo >= kVentanaFallos; };
    std::erase_if(t.m_aDesbordadas, viejo);
    const auto d = t.m_aDesbordadas.find(direccion);
    const bool desbordada = d != t.m_aDesbordadas.end();
    if (desbordada)
        d->second.m_nUltimo = ahora;
    const auto par = t.m_aFallos.find({cuenta, direccion});
    if (par == t.m_aFallos.end() && t.m_aFallos.size() >= kMaxParesFallos)
        std::erase_if(t.m_aFallos, viejo);
    if (par == t.m_aFallos.end() && t.m_aFallos.size() >= kMaxParesFallos) {
        // Room from the address with the most pairs (the one failing the logins of so many
        // accounts), a pair of its that holds no wait first, its oldest; the address is marked.
        std::map<uint32_t, size_t> porDireccion;
        for (const auto& f : t.m_aFallos)
            ++porDireccion[f.first.second];
        const uint32_t mayor = std::max_element(porDireccion.begin(), porDireccion.end(), [](const auto& x, const auto& y) {
                                   return x.second < y.second;
                               })->first;
        auto fuera = t.m_aFallos.end();
        for (auto it = t.m_aFallos.begin(); it != t.m_aFallos.end(); ++it) {
            if (it->first.second != mayor)
                continue;
            const bool espera = it->second.m_nFallos >= kFallosLibres;
            const bool esperaFuera = fuera != t.m_aFallos.end() && fuera->second.m_nFallos >= kFallosLibres;
            if (fuera == t.m_aFallos.end() || (esperaFuera && !espera) ||
                (espera == esperaFuera && ahora - it->second.m_nUltimo > ahora - fuera->second.m_nUltimo))
                fuera = it;
        }
        t.m_aFallos.erase(fuera);
        if (t.m_aDesbordadas.size() >= kMaxParesFallos && !t.m_aDesbordadas.count(mayor))
            t.m_aDesbordadas.erase(std::min_element(t.m_aDesbordadas.begin(), t.m_aDesbordadas.end(), [&](const auto& x, const auto& y) {
                return ahora - x.second.m_nUltimo > ahora - y.second.m_nUltimo;
            }));
        SFallos& marca = t.m_aDesbordadas[mayor];
        marca.m_nFallos = kFallosLibres;
        marca.m_nUltimo = ahora;
        RegistrarRed("directorio: logins fallidos de demasiadas cuentas desde %s: las cuentas nuevas desde ella esperan",
                     SPar(mayor, 0).t);
    }
    const bool nuevo = par == t.m_aFallos.end();
    SFallos& f = t.m_aFallos[{cuenta, direccion}];
    if (nuevo && (desbordada || t.m_aDesbordadas.count(direccion)))
        f.m_nFallos = kFallosLibres - 1;  // tried as one that had failed kFallosLibres times
    ++f.m_nFallos;
    f.m_nUltimo = ahora;
}

bool CDirectorioLocal::RegistroPermitido(uint32_t direccion)
{
    const uint32_t ahora = m_Reloj.Ahora();
    if (m_aRegistros.size() >= 4096)
        for (auto it = m_aRegistros.begin(); it != m_aRegistros.end();)
            it = Recientes(it->second, ahora, kVentanaRegistros) == 0 ? m_aRegistros.erase(it) : std::next(it);
    std::vector<uint32_t>& propios = m_aRegistros[direccion];
    if (Recientes(propios, ahora, kVentanaRegistros) >= kMaxRegistrosPorDireccion ||
        Recientes(m_aHashesRegistro, ahora, 1000) >= kMaxHashesRegistroPorSegundo)
        return false;
    propios.push_back(ahora);
    m_aHashesRegistro.push_back(ahora);
    return true;
}

void CDirectorioLocal::DarBillete(SEnlace& e, const std::string& guid)
{
    const uint32_t ahora = m_Reloj.Ahora();
    std::erase_if(m_aBilletes, [&](const SBillete& b) { return ahora - b.m_nDado >= kVigenciaBillete; });
    const auto propio = [&](const SBillete& b) { return b.m_sCuenta == e.m_sCuenta; };
    if (static_cast<size_t>(std::count_if(m_aBilletes.begin(), m_aBilletes.end(), propio)) >= kMaxBilletesCuenta)
        m_aBilletes.erase(std::find_if(m_aBilletes.begin(), m_aBilletes.end(), propio));  // the oldest comes first
    if (m_aBilletes.size() >= kMaxBilletes)
        m_aBilletes.erase(m_aBilletes.begin());
    SBillete b;
    randombytes_buf(b.m_aBytes, sizeof b.m_aBytes);
    b.m_sCuenta = e.m_sCuenta;
    b.m_nDado = ahora;
    b.m_sPartida = guid;
    b.m_nEnlace = e.m_nSerie;
    uint8_t r[1 + kBytesBillete] = {kDirBillete};
    std::memcpy(r + 1, b.m_aBytes, kBytesBillete);
    m_aBilletes.push_back(std::move(b));
    Responder(e, r, sizeof r);
    sodium_memzero(r, sizeof r);
}

// A ticket of the account still good: used up (a second use, another account's ticket, an old one
// or one whose login has ended is refused).
uint8_t CDirectorioLocal::TomarBillete(const SEnlace& e, const std::string& cuenta, const uint8_t* billete)
{
    const uint32_t ahora = m_Reloj.Ahora();
    for (auto it = m_aBilletes.begin(); it != m_aBilletes.end(); ++it) {
        if (sodium_memcmp(it->m_aBytes, billete, kBytesBillete) != 0)
            continue;
        const bool suyo = it->m_sCuenta == cuenta;
        const bool vigente = ahora - it->m_nDado < kVigenciaBillete;
        const bool bueno = suyo && vigente && !it->m_bAnulado && (it->m_sPartida.empty() || it->m_sPartida == e.m_sPartida);
        uint8_t codigo = bueno ? kBilleteAceptadoDirectorio : kBilleteRechazadoDirectorio;
        if (suyo && vigente && it->m_bAnulado) {
            codigo = kBilleteAnuladoDirectorio;
            RegistrarRed("directorio: enlace %s: billete de %s anulado, su sesion en el directorio se cerro: rechazado",
                         SPar(e).t, cuenta.c_str());
        } else if (suyo && !it->m_sPartida.empty() && it->m_sPartida != e.m_sPartida) {
            RegistrarRed("directorio: enlace %s: billete de %s para otra partida (%s) que la de este servidor (%s): "
                         "rechazado",
                         SPar(e).t, cuenta.c_str(), it->m_sPartida.c_str(), e.m_sPartida.c_str());
        }
        sodium_memzero(it->m_aBytes, sizeof it->m_aBytes);
        m_aBilletes.erase(it);  // a ticket shown is spent, good or not
        return codigo;
    }
    return kBilleteRechazadoDirectorio;
}

void CDirectorioLocal::AnularBilletes(const SEnlace& e, const char* por)
{
    if (e.m_nSerie == 0)
        return;
    const uint32_t ahora = m_Reloj.Ahora();
    size_t anulados = 0;
    std::string cuenta;  // every ticket of a link's login is its account's
    for (SBillete& b : m_aBilletes)
        if (b.m_nEnlace == e.m_nSerie && !b.m_bAnulado && ahora - b.m_nDado < kVigenciaBillete) {
            b.m_bAnulado = true;
            cuenta = b.m_sCuenta;
            ++anulados;
        }
    if (anulados > 0)
        RegistrarRed("directorio: enlace %s: la sesion de %s termina (%s): %zu billete(s) suyo(s) sin usar anulado(s)",
                     SPar(e).t, cuenta.c_str(), por, anulados);
}

namespace {

// Whether a request of this type on this link costs a password hash.
bool PideHash(uint8_t tipo, const CDirectorioLocal::SEnlace& e)
{
    return tipo == kDirLogin || tipo == kDirRegistro || (tipo == kDirCambioContrasena && !e.m_sCuenta.empty());
}

}  // namespace

bool CDirectorioLocal::ConsumirPeticiones(SEnlace& e, bool hashPermitido)
{
    size_t pos = 0;
    bool hash = false;
    while (!e.m_bSoltar && !hash && pos < e.m_aEntrada.size() &&
           static_cast<size_t>(e.m_Socket.Pendientes()) <= kMaxPorEnviarEnlace) {
        uint8_t* m = e.m_aEntrada.data() + pos;
        const uint8_t tipo = m[0];
        const int tam = TamanoPeticionDirectorio(tipo);
        if (tam == 0) {
            RegistrarRed("directorio: enlace %s: peticion desconocida (tipo %u): enlace cerrado", SPar(e).t, tipo);
            e.m_bSoltar = true;
            break;
        }
        if (e.m_aEntrada.size() - pos < static_cast<size_t>(tam))
            break;
        e.m_nUltimaPeticion = m_Reloj.Ahora();
        // Its address has had its hash in this poll: its turn comes in a later one.
        if (!hashPermitido && PideHash(tipo, e))
            break;
        // A login of an account that failed from this address waits here (the link's later
        // requests behind it), whatever else the directory does meanwhile.
        if (tipo == kDirLogin && EsperaFallida(m_FallosLogin, CampoPeticionLocal(m + 1, 40), e.m_nDireccion) > 0)
            break;
        // So does a password change of an account whose current password was given wrong from here.
        if (tipo == kDirCambioContrasena && !e.m_sCuenta.empty() &&
            EsperaFallida(m_FallosCambio, e.m_sCuenta, e.m_nDireccion) > 0)
            break;
        pos += static_cast<size_t>(tam);
        if (m_pfnEscucha)
            m_pfnEscucha(m_pEscucha, m, tam);
        switch (tipo) {
        case kDirBaja: {
            // A game's end, said by its server only: its link stops serving it.
            if (!e.m_bAnfitrion)
                RegistrarRed("directorio: enlace %s: baja de una partida desde un enlace que no es de su servidor: "
                             "rechazada",
                             SPar(e).t);
            const uint8_t r[2] = {kDirBajaHecha, static_cast<uint8_t>(e.m_bAnfitrion ? 1 : 0)};
            e.m_bAnfitrion = false;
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
            char clave[62] = {};
            std::memcpy(clave, m + 41, 61);
            bool ok = m_Cuentas.Comprobar(cuenta, clave);
            sodium_memzero(clave, sizeof clave);
            hash = true;
            if (ok) {
                m_FallosLogin.m_aFallos.erase({cuenta, e.m_nDireccion});
                if (e.m_sCuenta != cuenta)
                    AnularBilletes(e, "el enlace entra con otra cuenta");
                e.m_sCuenta = cuenta;
                HacerSitioLogin(e);
                if (e.m_bSoltar) {
                    e.m_sCuenta.clear();  // no room: refused, and not counted as a wrong login
                    ok = false;
                } else {
                    DarBillete(e);
                }
            } else {
                AnotarFallo(m_FallosLogin, cuenta, e.m_nDireccion);
                if (EsperaFallida(m_FallosLogin, cuenta, e.m_nDireccion) > 0)
                    RegistrarRed("directorio: enlace %s: logins fallidos repetidos de una cuenta desde su direccion: el "
                                 "siguiente espera",
                                 SPar(e).t);
            }
            const uint8_t r[2] = {kDirLoginRespuesta, static_cast<uint8_t>(ok ? 1 : 0)};
            Responder(e, r, 2);
            break;
        }
        case kDirPedirBillete:
            if (!e.m_sCuenta.empty())
                DarBillete(e);
            else
                RegistrarRed("directorio: enlace %s: pide un billete sin login: no se le da", SPar(e).t);
            break;
        case kDirPedirBilletePartida: {
            char texto[41] = {};
            std::memcpy(texto, m + 1, 40);
            uint8_t guid[16];
            if (e.m_sCuenta.empty())
                RegistrarRed("directorio: enlace %s: pide un billete sin login: no se le da", SPar(e).t);
            else if (!LeerGuidTexto(texto, sizeof texto, guid))
                RegistrarRed("directorio: enlace %s: pide un billete para una partida sin GUID: no se le da", SPar(e).t);
            else
                DarBillete(e, TextoHex16(guid));
            break;
        }
        case kDirComprobarBillete: {
            const std::string cuenta = CampoPeticionLocal(m + 1, 40);
            const uint8_t codigo = e.m_bAnfitrion ? TomarBillete(e, cuenta, m + 41) : kBilleteRechazadoDirectorio;
            if (!e.m_bAnfitrion)
                RegistrarRed("directorio: enlace %s: comprobacion de billete desde un enlace que no es de una partida: "
                             "rechazada",
                             SPar(e).t);
            uint8_t r[42] = {kDirBilleteComprobado, codigo};
            PonerCampoLocal(r + 2, 39, cuenta);
            Responder(e, r, sizeof r);
            break;
        }
        case kDirAnfitrion: {
            std::string linea;
            const uint8_t codigo = AdmitirAnfitrion(e, m + 1, linea);
            e.m_bAnfitrion = codigo == kAnfitrionAdmitidoDirectorio;
            e.m_sPartida.clear();
            if (e.m_bAnfitrion) {
                char texto[41] = {};
                std::memcpy(texto, m + 1, 40);
                uint8_t guid[16];
                if (LeerGuidTexto(texto, sizeof texto, guid))
                    e.m_sPartida = TextoHex16(guid);
            }
            // A refused server announces itself again every few seconds: its link's refusal is said
            // once, until its outcome changes.
            if (!linea.empty() && codigo != e.m_nAnuncio)
                RegistrarRed("%s", linea.c_str());
            e.m_nAnuncio = codigo;
            // A server of the older form shows no certificate and knows no such answer.
            if (!e.m_sHuella.empty()) {
                const uint8_t r[2] = {kDirAnfitrionRespuesta, codigo};
                Responder(e, r, 2);
            }
            break;
        }
        case kDirPresencia: {
            uint8_t esperado[133] = {kDirPresencia};
            std::memcpy(esperado + 1, &e.m_nPresencia, 4);
            if (e.m_bPresenciaPendiente && std::memcmp(m, esperado, sizeof esperado) == 0) {
                e.m_bPresenciaPendiente = false;
            } else {
                RegistrarRed("directorio: enlace %s: eco de presencia %s: enlace cerrado", SPar(e).t,
                             e.m_bPresenciaPendiente ? "que no es el de su comprobacion" : "sin comprobacion que responder");
                e.m_bSoltar = true;
            }
            break;
        }
        case kDirPedirLista: EnviarLista(e); break;
        case kDirRegistro: {
            const std::string cuenta = CampoPeticionLocal(m + 1, 129);
            char clave[130] = {};
            std::memcpy(clave, m + 472, 129);
            uint8_t codigo = kRegistroRechazadoDirectorio;
            if (!RegistroAceptable(m))
                RegistrarRed("directorio: enlace %s: registro mal formado (un campo demasiado largo o una fecha fuera "
                             "de rango): rechazado",
                             SPar(e).t);
            if (RegistroAceptable(m) && CCuentasDirectorio::CuentaRegistrable(cuenta) && !m_Cuentas.Existe(cuenta)) {
                if (RegistroPermitido(e.m_nDireccion)) {
                    codigo = m_Cuentas.Crear(cuenta, clave) ? kRegistroAceptadoDirectorio : kRegistroRechazadoDirectorio;
                    hash = true;
                } else {
                    codigo = kRegistroOcupadoDirectorio;
                    RegistrarRed("directorio: enlace %s: demasiados registros; rechazado sin hash", SPar(e).t);
                }
            }
            sodium_memzero(clave, sizeof clave);
            const uint8_t r[2] = {kDirRegistroRespuesta, codigo};
            Responder(e, r, 2);
            break;
        }
        case kDirRegistroRespuesta: break;  // the client's confirmation
        case kDirContrasena: {
            // The old form carries no current password: whoever sits at a logged-in game could take
            // the account with it. Refused before anything is hashed.
            RegistrarRed("directorio: enlace %s: cambio de contrasena sin la actual (forma antigua): rechazado", SPar(e).t);
            const uint8_t r[2] = {kDirContrasenaRespuesta, 0};
            Responder(e, r, 2);
            break;
        }
        case kDirCambioContrasena: {
            // The current password is checked as a login's is, with failures of its own.
            char actual[130] = {}, nueva[130] = {};
            std::memcpy(actual, m + 1, 129);
            std::memcpy(nueva, m + 130, 129);
            bool ok = false;
            if (e.m_sCuenta.empty())
                RegistrarRed("directorio: enlace %s: cambio de contrasena sin login: rechazado", SPar(e).t);
            if (!e.m_sCuenta.empty()) {
                hash = true;
                if (m_Cuentas.Comprobar(e.m_sCuenta, actual)) {
                    m_FallosCambio.m_aFallos.erase({e.m_sCuenta, e.m_nDireccion});
                    ok = m_Cuentas.CambiarContrasena(e.m_sCuenta, nueva);
                } else {
                    AnotarFallo(m_FallosCambio, e.m_sCuenta, e.m_nDireccion);
                    RegistrarRed("directorio: enlace %s: cambio de contrasena con la actual equivocada: rechazado", SPar(e).t);
                }
            }
            sodium_memzero(actual, sizeof actual);
            sodium_memzero(nueva, sizeof nueva);
            const uint8_t r[2] = {kDirContrasenaRespuesta, static_cast<uint8_t>(ok ? 1 : 0)};
            Responder(e, r, 2);
            break;
        }
        case kDirTexto17: {
            // Is this account logged in on a link now? Asked only by a listed game's server; the
            // answer names the account (admission goes by tickets, never by this).
            const std::string cuenta = CampoPeticionLocal(m + 1, 129);
            uint8_t r[131] = {kDirTexto17Respuesta};
            const bool conectado = std::any_of(m_aEnlaces.begin(), m_aEnlaces.end(),
                                               [&](const auto& x) { return !x->m_bSoltar && x->m_sCuenta == cuenta; });
            if (!e.m_bAnfitrion)
                RegistrarRed("directorio: enlace %s: consulta de una cuenta desde un enlace que no es de una partida: "
                             "sin respuesta de la cuenta",
                             SPar(e).t);
            if (conectado && e.m_bAnfitrion && cuenta.size() <= 128) {
                r[1] = 1;
                PonerCampoLocal(r + 2, 128, cuenta);
            }
            Responder(e, r, sizeof r);
            break;
        }
        case kDirTexto18: {
            // A game server's notice about one of its users: taken from a listed game's server only.
            if (!e.m_bAnfitrion)
                RegistrarRed("directorio: enlace %s: aviso de una cuenta desde un enlace que no es de una partida: "
                             "rechazado",
                             SPar(e).t);
            const uint8_t r[2] = {kDirTexto18Respuesta, static_cast<uint8_t>(e.m_bAnfitrion ? 1 : 0)};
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
    return hash;
}

void CDirectorioLocal::HacerSitioLogin(SEnlace& e)
{
    const uint32_t ahora = m_Reloj.Ahora();
    const auto vivo = [&](const SEnlace& x) { return &x != &e && !x.m_bSoltar; };
    const auto conLogin = [&](const SEnlace& x) { return vivo(x) && !x.m_sCuenta.empty(); };
    // The oldest logged-in link (other than e) of those `mismo` picks, and how many there are.
    const auto masViejo = [&](auto mismo) {
        SEnlace* viejo = nullptr;
        size_t n = 0;
        for (const auto& x : m_aEnlaces) {
            if (!conLogin(*x) || !mismo(*x))
                continue;
            ++n;
            if (!viejo || ahora - x->m_nAceptado > ahora - viejo->m_nAceptado)
                viejo = x.get();
        }
        return std::make_pair(n, viejo);
    };
    const auto [deCuenta, viejoCuenta] = masViejo([&](const SEnlace& x) { return x.m_sCuenta == e.m_sCuenta; });
    if (deCuenta >= kMaxEnlacesCuenta) {
        RegistrarRed("directorio: enlace %s: la cuenta ya tiene %zu enlaces con login: se cierra el mas viejo (%s)",
                     SPar(e).t, deCuenta, SPar(*viejoCuenta).t);
        viejoCuenta->m_bSoltar = true;
    }
    // All held: the address that holds the most gives up its oldest.
    const size_t tope = m_Ajustes.m_nMaxConLogin ? m_Ajustes.m_nMaxConLogin : kMaxConLogin;
    std::map<uint32_t, size_t> porDireccion;
    size_t retenidos = 0;
    for (const auto& x : m_aEnlaces)
        if (vivo(*x) && (!x->m_sCuenta.empty() || x->m_bAnfitrion)) {
            ++retenidos;
            if (!x->m_sCuenta.empty())
                ++porDireccion[x->m_nDireccion];
        }
    if (retenidos < tope)
        return;
    ++porDireccion[e.m_nDireccion];
    uint32_t cede = e.m_nDireccion;
    for (const auto& [direccion, n] : porDireccion)
        if (n > porDireccion[cede])
            cede = direccion;
    const auto [deCede, viejo] = masViejo([&](const SEnlace& x) { return x.m_nDireccion == cede; });
    if (!viejo) {
        // Every address holds one link, as this one now would: nobody has one to spare for it.
        RegistrarRed("directorio: enlace %s: todos los enlaces con login estan ocupados, uno por direccion: login "
                     "cerrado",
                     SPar(e).t);
        e.m_bSoltar = true;
        return;
    }
    RegistrarRed("directorio: enlace %s: todos los enlaces con login estan ocupados: cede el mas viejo de la "
                 "direccion que tiene mas (%zu): %s",
                 SPar(e).t, deCede, SPar(*viejo).t);
    viejo->m_bSoltar = true;
}

bool CDirectorioLocal::EsAnfitrionListado(uint32_t direccion, const uint8_t* campoGuid, std::string& texto16) const
{
    char texto[41] = {};
    std::memcpy(texto, campoGuid, 40);
    uint8_t guid[16];
    if (!LeerGuidTexto(texto, sizeof texto, guid))
        return false;
    texto16 = TextoHex16(guid);
    for (const SPartidaDirectorio& p : m_Ajustes.m_aPartidas) {
        uint32_t d = 0;
        uint8_t listado[16];
        if (ResolverHost(p.m_sHost.c_str(), d) && d == direccion &&
            LeerGuidTexto(p.m_sGuid.c_str(), p.m_sGuid.size(), listado) && std::memcmp(listado, guid, 16) == 0)
            return true;
    }
    return false;
}

size_t CDirectorioLocal::NumAnfitriones() const
{
    return static_cast<size_t>(std::count_if(m_aEnlaces.begin(), m_aEnlaces.end(),
                                             [](const auto& e) { return !e->m_bSoltar && e->m_bAnfitrion; }));
}

namespace {

// The SHA-256 a line "GUID SHA256" of the file gives for `guid` (empty when none does). A line of
// that game that is not of that form (cut short, its digest not 64 hexadecimal digits) is no line
// deleted: with none of the game's lines whole, its number goes in `danada` (0 when there is none).
std::string HuellaEnFichero(const std::string& fichero, const std::string& guid, size_t& danada)
{
    danada = 0;
    // Opened as the data files are: a pipe in its place does not hold the directory waiting.
    std::string texto;
    LeerTextoDatosEn(fichero, texto, nullptr, kMaxBytesAnfitrionesDirectorio);
    std::istringstream f(texto);
    std::string l;
    size_t numero = 0;
    const auto hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    while (std::getline(f, l)) {
        ++numero;
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
        const size_t fin = l.find_first_of(" \t");
        const std::string primero = l.substr(0, fin);
        if (primero.size() != guid.size() ||
            !std::equal(primero.begin(), primero.end(), guid.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            }))
            continue;
        const std::string huella = fin == std::string::npos ? std::string() : l.substr(fin + 1);
        if (fin != std::string::npos && l[fin] == ' ' && huella.size() == 64 && std::all_of(huella.begin(), huella.end(), hex)) {
            std::string baja = huella;
            for (char& c : baja)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return baja;
        }
        if (danada == 0)
            danada = numero;
    }
    return {};
}

}  // namespace

std::string CDirectorioLocal::HuellaAnfitrion(const std::string& guid, bool& dada, size_t& danada) const
{
    danada = 0;
    for (const auto& [g, huella] : m_Ajustes.m_aAnfitriones)
        if (g == guid) {
            dada = true;
            return huella;
        }
    dada = false;
    // Read at every announcement: a line the operator deleted (a key made again on purpose) is
    // forgotten without a restart.
    return m_sFicheroAnfitriones.empty() ? std::string() : HuellaEnFichero(m_sFicheroAnfitriones, guid, danada);
}

bool CDirectorioLocal::GuardarHuellaAnfitrion(const std::string& guid, const std::string& huella)
{
    if (m_sFicheroAnfitriones.empty())
        return false;
    // The file with one more line, written whole under a temporary name and renamed over it, so that
    // the games' servers already known stay known whatever happens meanwhile.
    std::string texto;
    {
        std::string antes;
        EMotivoIlegible motivo = EMotivoIlegible::kFalta;
        if (!LeerTextoDatosEn(m_sFicheroAnfitriones, antes, &motivo, kMaxBytesAnfitrionesDirectorio) &&
            motivo != EMotivoIlegible::kFalta)
            return false;  // there and unreadable: never written over
        std::istringstream f(antes);
        for (std::string l; std::getline(f, l);)
            texto += l + "\n";
    }
    texto += guid + " " + huella + "\n";
    return EscribirFicheroPrivado(m_sFicheroAnfitriones, texto.data(), texto.size(), true);
}

uint8_t CDirectorioLocal::AdmitirAnfitrion(const SEnlace& e, const uint8_t* campoGuid, std::string& linea)
{
    std::string guid;
    if (!EsAnfitrionListado(e.m_nDireccion, campoGuid, guid)) {
        linea = LineaFormato("directorio: enlace %s: anuncio de una partida que no se lista desde esa direccion", SPar(e).t);
        return kAnfitrionNoListadoDirectorio;
    }
    // Its address alone vouches for nothing: anyone on that machine, or behind that address, has it.
    if (e.m_sHuella.empty()) {
        linea = LineaFormato("directorio: enlace %s: anuncio de la partida %s sin certificado (un servidor de la forma antigua, "
                     "o alguien que no tiene su clave): no se le toma por su servidor",
                     SPar(e).t, guid.c_str());
        return kAnfitrionNoListadoDirectorio;
    }
    bool dada = false;
    size_t danada = 0;
    const std::string conocida = HuellaAnfitrion(guid, dada, danada);
    if (conocida.empty() && danada != 0) {
        // Damaged, not deleted: taking the first certificate shown now would let whoever announces
        // first from that address be the game's server.
        linea = LineaFormato("directorio: enlace %s: la linea %zu de %s, de la partida %s, no se lee (ha de ser "
                             "\"GUID SHA256\", 64 cifras hexadecimales): no se le toma por su servidor; corrijala, "
                             "o borrela y el servidor queda conocido por su certificado en su proximo anuncio",
                             SPar(e).t, danada, m_sFicheroAnfitriones.c_str(), guid.c_str());
        return kAnfitrionSinGuardarDirectorio;
    }
    if (conocida.empty()) {
        if (!GuardarHuellaAnfitrion(guid, e.m_sHuella)) {
            linea = LineaFormato("directorio: enlace %s: el certificado del servidor de la partida %s no se pudo guardar en %s: "
                         "no se le toma por su servidor",
                         SPar(e).t, guid.c_str(), m_sFicheroAnfitriones.c_str());
            return kAnfitrionSinGuardarDirectorio;
        }
        linea = LineaFormato("directorio: enlace %s: el servidor de la partida %s queda conocido por su certificado %s "
                     "(guardado en %s)",
                     SPar(e).t, guid.c_str(), e.m_sHuella.c_str(), m_sFicheroAnfitriones.c_str());
        return kAnfitrionAdmitidoDirectorio;
    }
    if (conocida != e.m_sHuella) {
        if (dada)
            linea = LineaFormato("directorio: enlace %s: anuncio de la partida %s con otro certificado (%s) que el de sus ajustes "
                         "(%s): rechazado; si la clave de su servidor se hizo de nuevo a proposito, ponga la huella "
                         "nueva en su linea anfitrion= y arranque el directorio otra vez",
                         SPar(e).t, guid.c_str(), e.m_sHuella.c_str(), conocida.c_str());
        else
            linea = LineaFormato("directorio: enlace %s: anuncio de la partida %s con otro certificado (%s) que el conocido (%s): "
                         "rechazado; si la clave de su servidor se hizo de nuevo a proposito, borre la linea de la "
                         "partida en %s y el servidor queda conocido por la nueva en su proximo anuncio",
                         SPar(e).t, guid.c_str(), e.m_sHuella.c_str(), conocida.c_str(), m_sFicheroAnfitriones.c_str());
        return kAnfitrionOtraClaveDirectorio;
    }
    return kAnfitrionAdmitidoDirectorio;
}

// Room for one more link from an address, by dropping that address's oldest link not logged in
// when it has its share; false when the link cannot be taken.
bool CDirectorioLocal::AceptarEnlace(uint32_t direccion, uint16_t puerto)
{
    if (m_aEnlaces.size() >= kMaxEnlaces) {
        AnotarSinSitio(direccion, puerto, "no caben mas enlaces");
        return false;
    }
    // The address's link that gives way: one with no request under way (nothing of it waiting, such
    // as a login waiting its turn for a hash) before one with, and of those the one idle longest.
    const uint32_t ahora = m_Reloj.Ahora();
    const auto antes = [&](const SEnlace& a, const SEnlace& b) {
        if (a.m_aEntrada.empty() != b.m_aEntrada.empty())
            return a.m_aEntrada.empty();
        return ahora - a.m_nUltimaPeticion > ahora - b.m_nUltimaPeticion;
    };
    size_t sinLogin = 0, propios = 0;
    SEnlace* cede = nullptr;
    for (const auto& e : m_aEnlaces) {
        if (e->m_bSoltar || !e->m_sCuenta.empty() || e->m_bAnfitrion)
            continue;
        ++sinLogin;
        if (e->m_nDireccion == direccion) {
            ++propios;
            if (!cede || antes(*e, *cede))
                cede = e.get();
        }
    }
    const size_t tope = propios > 0 ? kMaxSinLogin - kReservaNuevas : kMaxSinLogin;
    if (propios >= kMaxSinLoginPorDireccion || (sinLogin >= tope && propios > 0)) {
        cede->m_bSoltar = true;  // one of the address's own makes room
        AnotarSinSitio(direccion, puerto, "su direccion tiene todos los enlaces sin login que le tocan: cede uno suyo",
                       cede);
        return true;
    }
    if (sinLogin >= tope) {
        AnotarSinSitio(direccion, puerto, "no caben mas enlaces sin login");
        return false;
    }
    return true;
}

void CDirectorioLocal::AnotarSinSitio(uint32_t direccion, uint16_t puerto, const char* motivo, const SEnlace* cede)
{
    // One line a second at most, however fast a host opens links: the first one's, then how many
    // more were met.
    const uint32_t ahora = m_Reloj.Ahora();
    if (m_nSinSitioCallados > 0 && ahora - m_nUltimoSinSitio < 1000) {
        ++m_nSinSitioCallados;
        return;
    }
    const size_t callados = m_nSinSitioCallados > 0 ? m_nSinSitioCallados - 1 : 0;
    m_nSinSitioCallados = 1;
    m_nUltimoSinSitio = ahora;
    char antes[64] = "";
    if (callados)
        std::snprintf(antes, sizeof antes, " (y %zu enlaces antes sin anotar)", callados);
    if (cede)
        RegistrarRed("directorio: enlace %s: %s, %s%s", SPar(direccion, puerto).t, motivo, SPar(*cede).t, antes);
    else
        RegistrarRed("directorio: enlace %s rechazado: %s%s", SPar(direccion, puerto).t, motivo, antes);
}

void CDirectorioLocal::Procesar()
{
    const uint32_t ahora = m_Reloj.Ahora();
    for (int i = 0; i < 64 && m_Escucha.HayDatos(); ++i) {
        uint32_t dir = 0;
        uint16_t puerto = 0;
        const SOCKETW s = SocketAceptar(m_Escucha.GetSocket(), dir, puerto);
        if (s == kSocketInvalido)
            break;
        if (!AceptarEnlace(dir, puerto)) {
            SocketCerrarAbortivo(s);
            continue;
        }
        auto e = std::make_unique<SEnlace>();
        e->m_Socket.SetSocket(s);
        if (!e->m_Socket.EmpezarTLS(m_pTLS)) {
            e->m_Socket.Cerrar();
            continue;
        }
        e->m_nDireccion = dir;
        e->m_nPuerto = puerto;
        e->m_nSerie = ++m_nSerieEnlaces;
        e->m_nUltimaPeticion = ahora;
        e->m_nAceptado = ahora;
        m_aEnlaces.push_back(std::move(e));
    }
    const bool presencia = ahora - m_nUltimaPresencia >= kIntervaloPresencia;
    if (presencia)
        m_nUltimaPresencia = ahora;
    // The links that spent a hash longest ago first; one hash an address in this poll.
    ++m_nSondeo;
    std::vector<SEnlace*> orden;
    orden.reserve(m_aEnlaces.size());
    for (const auto& e : m_aEnlaces)
        orden.push_back(e.get());
    std::stable_sort(orden.begin(), orden.end(),
                     [](const SEnlace* a, const SEnlace* b) { return a->m_nSondeoHash < b->m_nSondeoHash; });
    std::set<uint32_t> conHash;
    std::set<const SEnlace*> cerrados;
    // Every link's bytes first: a user who left is gone before any ticket of his is checked in this
    // poll, whichever link comes first.
    std::set<const SEnlace*> acabados;
    for (SEnlace* pe : orden) {
        SEnlace& e = *pe;
        e.m_Socket.Vaciar();
        uint8_t bloque[2048];
        while (!e.m_bSoltar && e.m_aEntrada.size() < kMaxEntradaEnlace) {
            const size_t cabe = std::min(sizeof bloque, kMaxEntradaEnlace - e.m_aEntrada.size());
            const int n = e.m_Socket.RecibirDatos(bloque, static_cast<int>(cabe));
            // Closed, failed or a handshake that failed: gone. Only "nothing waiting" leaves it.
            if (n == 0 || (n < 0 && !e.m_Socket.NadaEsperando())) {
                acabados.insert(pe);
                AnularBilletes(e, "cerro su enlace");
                break;
            }
            if (n < 0)
                break;
            e.m_aEntrada.insert(e.m_aEntrada.end(), bloque, bloque + n);
        }
    }
    for (SEnlace* pe : orden) {
        SEnlace& e = *pe;
        const bool eof = acabados.count(pe) > 0;
        // What its handshake proved, before any of its requests is read.
        if (e.m_sHuella.empty() && e.m_Socket.TLSListo())
            e.m_sHuella = e.m_Socket.HuellaCertificadoPar();
        if (ConsumirPeticiones(e, conHash.count(e.m_nDireccion) == 0)) {
            conHash.insert(e.m_nDireccion);
            e.m_nSondeoHash = m_nSondeo;
        }
        if (!e.m_bSoltar && e.m_bPresenciaPendiente && e.m_bAnfitrion &&
            m_Reloj.Ahora() - e.m_nPresenciaEnviada >= kPlazoEcoPresencia) {
            RegistrarRed("directorio: enlace %s (servidor de una partida): no respondio a la comprobacion de presencia "
                         "en %u s: cerrado",
                         SPar(e).t, kPlazoEcoPresencia / 1000);
            e.m_bSoltar = true;
        }
        if (presencia && !e.m_bSoltar && !e.m_bPresenciaPendiente) {
            randombytes_buf(&e.m_nPresencia, sizeof e.m_nPresencia);
            uint8_t p[133] = {kDirPresencia};
            std::memcpy(p + 1, &e.m_nPresencia, 4);
            Responder(e, p, sizeof p);
            e.m_bPresenciaPendiente = true;
            e.m_nPresenciaEnviada = ahora;
        }
        const uint32_t silencio = m_Reloj.Ahora() - e.m_nUltimaPeticion;
        const bool sinLogin = e.m_sCuenta.empty() && !e.m_bAnfitrion;
        if (!e.m_bSoltar && (silencio >= kPlazoSilencio || (sinLogin && silencio >= kPlazoSinLogin))) {
            RegistrarRed("directorio: enlace %s sin peticiones durante %u s: cerrado", SPar(e).t, silencio / 1000);
            e.m_bSoltar = true;
        }
        if (eof && !e.m_bSoltar) {
            if (!e.m_Socket.TLSListo())
                RegistrarRed("directorio: enlace %s: el saludo TLS fallo o quedo a medias: cerrado", SPar(e).t);
            else if (!e.m_aEntrada.empty())
                RegistrarRed("directorio: enlace %s cerrado con una peticion a medias (%zu bytes): descartada", SPar(e).t,
                             e.m_aEntrada.size());
        }
        // A full socket is a peer slow to read: its answers wait for it (within their bound).
        if (eof || e.m_bSoltar || !e.m_Socket.Utilizable()) {
            // The user's session ends with its link: what it was handed and did not use yet is void.
            AnularBilletes(e, "su enlace se cierra");
            sodium_memzero(e.m_aEntrada.data(), e.m_aEntrada.size());  // a request cut short may hold a key
            e.m_Socket.Apagar();
            e.m_Socket.Cerrar();
            e.m_bSoltar = true;  // gone for the rest of this poll's counts too
            cerrados.insert(pe);
        }
    }
    m_aEnlaces.erase(std::remove_if(m_aEnlaces.begin(), m_aEnlaces.end(),
                                    [&](const std::unique_ptr<SEnlace>& e) { return cerrados.count(e.get()) > 0; }),
                     m_aEnlaces.end());
}
