// login.dat: the account identifier and the remembered login key, and the birth-date reader.
#include "online/screens/datoslogin.h"

#include <sodium.h>

#include <cstdio>

#include "core/ficherodanado.h"
#include "online/red/clavelogin.h"
#include "platform/win/ficherodatos.h"
#include "platform/win/ficheros.h"

std::vector<uint8_t> BytesFicheroLogin(const SDatosLogin& datos, int aleatorio)
{
    std::vector<uint8_t> b(datos.m_sCuenta.begin(), datos.m_sCuenta.end());
    b.push_back('\n');
    const size_t n = datos.m_bRecordar ? datos.m_sClave.size() : 0;
    b.push_back(static_cast<uint8_t>(n));
    b.push_back(static_cast<uint8_t>(n >> 8));
    if (!datos.m_bRecordar)
        return b;
    const uint8_t mascara = static_cast<uint8_t>(static_cast<unsigned>(aleatorio) % 255u + 1u);
    b.push_back(mascara);
    b.push_back(0);
    for (char c : datos.m_sClave)
        b.push_back(static_cast<uint8_t>(static_cast<uint8_t>(c) ^ mascara));
    return b;
}

bool LeerBytesFicheroLogin(const uint8_t* bytes, size_t tam, SDatosLogin& datos)
{
    datos = SDatosLogin{};
    size_t fin = 0;
    while (fin < tam && bytes[fin] != '\n' && fin <= kMaxCuentaLogin)
        ++fin;
    if (fin > kMaxCuentaLogin || fin >= tam || bytes[fin] != '\n')
        return false;
    SDatosLogin leidos;
    leidos.m_sCuenta.assign(reinterpret_cast<const char*>(bytes), fin);
    for (char c : leidos.m_sCuenta)
        if (static_cast<unsigned char>(c) < 0x20)
            return false;
    size_t pos = fin + 1;
    if (tam - pos < 2)
        return false;
    const size_t n = bytes[pos] | (bytes[pos + 1] << 8);
    pos += 2;
    if (n == 0 && pos == tam) {
        datos = leidos;
        return true;
    }
    // With the box marked: the mask, then n key bytes (an empty key keeps the box alone).
    if (tam - pos < 2 || n > kLongClaveLogin)
        return false;
    const uint8_t mascara = bytes[pos];
    pos += 2;
    if (mascara == 0 || tam - pos != n)
        return false;
    leidos.m_bRecordar = true;
    for (size_t i = 0; i < n; ++i)
        leidos.m_sClave.push_back(static_cast<char>(bytes[pos + i] ^ mascara));
    if (n != 0 && !EsClaveLogin(leidos.m_sClave.c_str()))
        return false;
    datos = leidos;
    return true;
}

bool GuardarFicheroLogin(const char* ruta, const SDatosLogin& datos, int aleatorio)
{
    // One the game may not read (left in place when the window opened) is kept aside first, never
    // written over; when it cannot be moved, nothing is written.
    if (FicheroSinPermisoDeLectura(ruta) && !ApartarSinPermisoAntesDeGrabar(ruta))
        return false;
    std::vector<uint8_t> b = BytesFicheroLogin(datos, aleatorio);
    const bool ok = EscribirFicheroPrivado(ruta, b.data(), b.size(), true);
    sodium_memzero(b.data(), b.size());
    return ok;
}

bool CargarFicheroLogin(const char* ruta, SDatosLogin& datos)
{
    datos = SDatosLogin{};
    if (!ruta)
        return false;
    // Opened as the data files are: a pipe in its place is refused at once instead of waiting for a
    // writer, and anything longer than the longest file the program writes is not one of its files.
    constexpr size_t kMaxFichero = kMaxCuentaLogin + 1 + 4 + kLongClaveLogin;
    std::vector<uint8_t> b;
    EMotivoIlegible motivo = EMotivoIlegible::kFalta;
    if (!LeerFicheroDatosEn(ruta, b, &motivo, 0, kMaxFichero)) {
        switch (motivo) {
        case EMotivoIlegible::kFalta:
            return false;  // no account remembered yet
        case EMotivoIlegible::kSinPermiso:
            AvisarFicheroSinPermiso(ruta);  // left where it is; the next login keeps it aside first
            return false;
        case EMotivoIlegible::kCarpeta:
        case EMotivoIlegible::kNoRegular:
            AvisarFicheroIlegible(ruta, motivo);  // nothing of the user's to move
            return false;
        default:
            break;  // longer than any login file: damaged, as a malformed one
        }
    }
    const bool ok = !b.empty() && LeerBytesFicheroLogin(b.data(), b.size(), datos);
    sodium_memzero(b.data(), b.size());
    if (!ok) {
        // Not one of the window's files: kept beside its place (the next login writes the file
        // anew) and said.
        ApartarYAvisarFicheroDanado(ruta);
    }
    return ok;
}

bool LeerFecha(const char* texto, int& dia, int& mes, int& anio)
{
    int numeros[3] = {-1, -1, -1};
    int digitos[3] = {0, 0, 0};
    int actual = 0;
    bool valida = texto != nullptr;
    for (const char* p = texto; valida && *p; ++p) {
        if (*p == '-') {
            if (++actual == 3)
                break;
        } else if (*p >= '0' && *p <= '9') {
            if (++digitos[actual] > 4) {
                valida = false;
                break;
            }
            numeros[actual] = (numeros[actual] < 0 ? 0 : numeros[actual]) * 10 + (*p - '0');
        } else {
            valida = false;
        }
    }
    if (numeros[0] < 1 || numeros[0] > 31)
        numeros[0] = -1;
    if (numeros[1] < 1 || numeros[1] > 12)
        numeros[1] = -1;
    if (numeros[2] < 1900 || numeros[2] > 2100)
        numeros[2] = -1;
    dia = numeros[0];
    mes = numeros[1];
    anio = numeros[2];
    return valida && dia != -1 && mes != -1 && anio != -1;
}
