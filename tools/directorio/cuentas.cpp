// The stand-in directory's account store: one "identifier:hash" line per account, hashes from libsodium.
#include "tools/directorio/cuentas.h"

#include <sodium.h>

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>

#include "online/red/directorio.h"
#include "platform/win/ficheros.h"

CCuentasDirectorio::CCuentasDirectorio(std::string fichero, bool rapido) : m_sFichero(std::move(fichero)), m_bRapido(rapido)
{
    if (sodium_init() < 0)
        std::fprintf(stderr, "directorio: no se pudo iniciar la libreria de cifrado\n");
    // A random key nobody knows, hashed as an account's would be.
    unsigned char azar[32];
    char clave[2 * sizeof azar + 1];
    randombytes_buf(azar, sizeof azar);
    sodium_bin2hex(clave, sizeof clave, azar, sizeof azar);
    if (Hash(clave, m_sHashFicticio))
        --m_nHashes;  // made at start, not for a request
    sodium_memzero(clave, sizeof clave);
    sodium_memzero(azar, sizeof azar);
}

bool CCuentasDirectorio::CuentaValida(const std::string& cuenta)
{
    if (cuenta.empty() || cuenta.size() > 128)
        return false;
    for (unsigned char c : cuenta)
        if (c < 0x20 || c == 0x7F || c == ':')
            return false;
    return true;
}

bool CCuentasDirectorio::CuentaRegistrable(const std::string& cuenta)
{
    return CuentaValida(cuenta) && cuenta.size() <= kMaxCuentaDirectorio && CuentaLegibleDirectorio(cuenta);
}

bool CCuentasDirectorio::Cargar()
{
    m_aHashes.clear();
    m_aIlegibles.clear();
    m_aReservadas.clear();
    m_aAvisos.clear();
    std::string texto;
    m_eMotivo = EMotivoIlegible::kNinguno;
    if (!LeerTextoDatosEn(m_sFichero, texto, &m_eMotivo, kMaxBytesCuentas)) {
        if (m_eMotivo != EMotivoIlegible::kFalta)
            return false;
        m_eMotivo = EMotivoIlegible::kNinguno;
        return true;
    }
    std::istringstream f(texto);
    std::string linea;
    size_t numero = 0;
    size_t ilegibles = 0;
    while (std::getline(f, linea)) {
        ++numero;
        if (linea.empty())
            continue;
        const size_t dos = linea.find(':');
        const std::string cuenta = dos == std::string::npos ? std::string() : linea.substr(0, dos);
        const std::string hash = dos == std::string::npos ? std::string() : linea.substr(dos + 1);
        const char* fallo = nullptr;
        const char* queda = "esa cuenta no puede entrar";
        if (dos == std::string::npos)
            fallo = "sin ':' entre la cuenta y su clave";
        else if (!CuentaValida(cuenta))
            fallo = "la cuenta no es valida (vacia, de mas de 128 caracteres o con caracteres de control)";
        else if (Existe(cuenta)) {
            fallo = "la cuenta ya esta en una linea anterior";
            queda = "vale la anterior";
        }
        else if (hash.size() >= crypto_pwhash_STRBYTES)
            fallo = "la clave guardada es demasiado larga";
        else if (hash.rfind("$argon2", 0) != 0)
            fallo = "la clave guardada no es un hash de los que se guardan";
        if (!fallo) {
            m_aHashes[cuenta] = hash;
            continue;
        }
        // Kept as it was: the next save writes it back, and its account cannot be registered again.
        m_aIlegibles.push_back(linea);
        if (dos != std::string::npos && CuentaValida(cuenta) && !m_aHashes.count(cuenta))
            m_aReservadas.insert(cuenta);
        if (++ilegibles <= kMaxAvisosCuentas)
            m_aAvisos.push_back(m_sFichero + ", linea " + std::to_string(numero) + ": " + fallo +
                                "; se conserva tal cual y " + queda);
    }
    if (ilegibles > kMaxAvisosCuentas)
        m_aAvisos.push_back(m_sFichero + ": " + std::to_string(ilegibles - kMaxAvisosCuentas) +
                            " linea(s) mas que no se leen, conservadas tal cual");
    return true;
}

bool CCuentasDirectorio::Guardar() const
{
    std::string texto;
    for (const auto& [cuenta, hash] : m_aHashes)
        texto += cuenta + ':' + hash + '\n';
    for (const std::string& linea : m_aIlegibles)
        texto += linea + '\n';
    // A file the next start would not read (past kMaxBytesCuentas) is not written: the directory
    // could not start again.
    if (texto.size() > kMaxBytesCuentas)
        return false;
    // Readable by the directory's owner only, whatever the file had before.
    return EscribirFicheroPrivado(m_sFichero, texto.data(), texto.size(), true);
}

bool CCuentasDirectorio::Hash(const char* contrasena, std::string& hash) const
{
    char salida[crypto_pwhash_STRBYTES];
    const unsigned long long ops = m_bRapido ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const size_t mem = m_bRapido ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    ++m_nHashes;
    if (crypto_pwhash_str(salida, contrasena, std::strlen(contrasena), ops, mem) != 0)
        return false;
    hash = salida;
    return true;
}

bool CCuentasDirectorio::Crear(const std::string& cuenta, const char* contrasena)
{
    if (!CuentaRegistrable(cuenta) || Existe(cuenta) || !contrasena)
        return false;
    std::string hash;
    if (!Hash(contrasena, hash))
        return false;
    m_aHashes[cuenta] = hash;
    if (Guardar())
        return true;
    // Not on the disk: refused, and not left here either, where it would log in until a restart.
    m_aHashes.erase(cuenta);
    return false;
}

bool CCuentasDirectorio::Comprobar(const std::string& cuenta, const char* contrasena) const
{
    if (!contrasena)
        return false;
    const auto it = m_aHashes.find(cuenta);
    const bool existe = it != m_aHashes.end();
    const std::string& hash = existe ? it->second : m_sHashFicticio;
    if (hash.empty())
        return false;
    ++m_nHashes;
    const bool bueno = crypto_pwhash_str_verify(hash.c_str(), contrasena, std::strlen(contrasena)) == 0;
    return existe && bueno;
}

bool CCuentasDirectorio::CambiarContrasena(const std::string& cuenta, const char* nueva)
{
    const auto it = m_aHashes.find(cuenta);
    if (it == m_aHashes.end() || !nueva)
        return false;
    std::string hash;
    if (!Hash(nueva, hash))
        return false;
    // Answered as not changed when the file keeps the old one: the old password stays the good one.
    std::swap(it->second, hash);
    if (Guardar())
        return true;
    std::swap(it->second, hash);
    return false;
}
