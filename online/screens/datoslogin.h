// What the LOGIN window keeps between runs (login.dat) and the birth-date reader of the REGISTRO window.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Most characters of an account identifier (the login message's field).
inline constexpr size_t kMaxCuentaLogin = 39;
// Most characters of a typed password (registration's limit).
inline constexpr size_t kMaxContrasenaLogin = 20;

// The contents of login.dat: the account identifier and, with "Recordar contraseña", the login key
// (never the password itself).
struct SDatosLogin {
    std::string m_sCuenta;
    bool m_bRecordar = false;
    std::string m_sClave;  // a login key, or empty
};

// The bytes of login.dat: the identifier and a line feed; then the key's length n (u16), and with the
// box marked the mask (u16, low byte `aleatorio` mod 255 + 1) and the n key bytes XOR-ed with it.
std::vector<uint8_t> BytesFicheroLogin(const SDatosLogin& datos, int aleatorio);
// Reads those bytes. A short file, a missing line end, an identifier or key longer than its field
// or a key that is not one reads as absent (false, `datos` emptied).
bool LeerBytesFicheroLogin(const uint8_t* bytes, size_t tam, SDatosLogin& datos);

// Writes login.dat at `ruta` through a temporary file renamed over it, readable by the user only. One
// there that the game may not read is kept aside as "login.dat.ilegible" first (false, nothing
// written, when it cannot be moved).
bool GuardarFicheroLogin(const char* ruta, const SDatosLogin& datos, int aleatorio);
// Reads login.dat (false when missing or malformed: nothing is taken from it). A malformed file is
// moved aside as "login.dat.danado" and said through the damaged-files point; one the game may not
// read, a folder or a pipe in its place is said there and left as it is.
bool CargarFicheroLogin(const char* ruta, SDatosLogin& datos);

// A birth date typed as day-month-year ("31-2-1990"; reading stops at a third '-'). True when the
// form is valid and day 1..31, month 1..12 and year 1900..2100 are all read; a number of more than
// four digits is refused.
bool LeerFecha(const char* texto, int& dia, int& mes, int& anio);
