// The login key made on the client from the account identifier and the typed password.
#include "online/red/clavelogin.h"

#include <sodium.h>

#include <cstring>

namespace {

bool g_bClaveRapida = false;

bool IniciarSodio()
{
    static const bool iniciado = sodium_init() >= 0;
    return iniciado;
}

bool EsBase64(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

void ClaveLoginRapida(bool rapida)
{
    g_bClaveRapida = rapida;
}

bool ClaveLogin(const char* cuenta, const char* contrasena, char (&clave)[kLongClaveLogin + 1])
{
    std::memset(clave, 0, sizeof clave);
    if (!IniciarSodio() || !cuenta || !contrasena)
        return false;
    // The salt: a hash of the identifier, so that two accounts with one password differ.
    unsigned char sal[crypto_pwhash_SALTBYTES];
    static const unsigned char kContexto[] = "klb-login-cuenta";
    crypto_generichash(sal, sizeof sal, reinterpret_cast<const unsigned char*>(cuenta), std::strlen(cuenta), kContexto,
                       sizeof kContexto - 1);
    unsigned char hash[32];
    const unsigned long long ops = g_bClaveRapida ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const size_t mem = g_bClaveRapida ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    if (crypto_pwhash(hash, sizeof hash, contrasena, std::strlen(contrasena), sal, ops, mem,
                      crypto_pwhash_ALG_ARGON2ID13) != 0)
        return false;
    sodium_bin2base64(clave, sizeof clave, hash, sizeof hash, sodium_base64_VARIANT_ORIGINAL_NO_PADDING);
    sodium_memzero(hash, sizeof hash);
    return std::strlen(clave) == kLongClaveLogin;
}

bool EsClaveLogin(const char* texto)
{
    if (!texto)
        return false;
    size_t n = 0;
    for (; texto[n]; ++n)
        if (n >= kLongClaveLogin || !EsBase64(texto[n]))
            return false;
    return n == kLongClaveLogin;
}
