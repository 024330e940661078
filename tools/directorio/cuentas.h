// The stand-in directory's accounts: identifiers with salted hashes of their login keys, kept in a
// file that only its owner may read.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/win/ficherodatos.h"

class CCuentasDirectorio {
public:
    // `rapido`: the cheapest hash settings (tests); otherwise the interactive ones.
    explicit CCuentasDirectorio(std::string fichero, bool rapido = false);

    // Reads the file (a missing file is an empty store); false when it is there and is not read (a
    // folder, a pipe or a device in its place, no permission, longer than kMaxBytesCuentas), with the
    // reason in Motivo(): the store is then empty and must not be saved over the file.
    static constexpr uint64_t kMaxBytesCuentas = 256u << 20;
    // A line that does not read (no colon, an identifier the store does not keep, a hash too long or
    // of no form it writes,
    // an identifier met before) is kept as it is, written back with the others at every save, and
    // said in Avisos(); an identifier it names stays taken, with no login, so that nobody registers
    // it anew and takes over what the account held.
    bool Cargar();
    EMotivoIlegible Motivo() const { return m_eMotivo; }
    // The last Cargar's unreadable lines, each said naming the file and its line (the first
    // kMaxAvisosCuentas of them, then one line with how many more).
    static constexpr size_t kMaxAvisosCuentas = 5;
    const std::vector<std::string>& Avisos() const { return m_aAvisos; }
    const std::string& Fichero() const { return m_sFichero; }
    // A new account; false when the identifier is taken or not acceptable, or the file could not be
    // written (full, or past kMaxBytesCuentas): the account is then not made.
    bool Crear(const std::string& cuenta, const char* contrasena);
    // An account unknown costs the same as a wrong password (a hash of the same settings is
    // checked), so that the time of the answer does not tell which accounts exist.
    bool Comprobar(const std::string& cuenta, const char* contrasena) const;
    // False, the old password kept, when the file could not be written.
    bool CambiarContrasena(const std::string& cuenta, const char* nueva);
    bool Existe(const std::string& cuenta) const
    {
        return m_aHashes.count(cuenta) != 0 || m_aReservadas.count(cuenta) != 0;
    }
    // Password hashes made or checked so far (each costs the hash's time and memory).
    size_t NumHashes() const { return m_nHashes; }

    // An identifier the store keeps: 1 to 128 printable characters, no ':'.
    static bool CuentaValida(const std::string& cuenta);
    // The hash an unknown account's login is checked against (made at start, of no password).
    const std::string& HashFicticio() const { return m_sHashFicticio; }
    // An identifier a new account may take: one the store keeps that a login and a game's ticket
    // can carry whole (kMaxCuentaDirectorio), so that the account can be used once registered, and
    // that reads on a screen as it was written (CuentaLegibleDirectorio).
    static bool CuentaRegistrable(const std::string& cuenta);

private:
    bool Guardar() const;
    bool Hash(const char* contrasena, std::string& hash) const;

    std::string m_sFichero;
    bool m_bRapido;
    std::map<std::string, std::string> m_aHashes;
    std::vector<std::string> m_aIlegibles;  // the lines that did not read, as they were
    std::set<std::string> m_aReservadas;    // identifiers of such lines, with no usable hash
    std::vector<std::string> m_aAvisos;
    std::string m_sHashFicticio;
    EMotivoIlegible m_eMotivo = EMotivoIlegible::kNinguno;
    mutable size_t m_nHashes = 0;
};
