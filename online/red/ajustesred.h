// The online links' two identity settings kept in manager.ini: the provider's check string and the authentication value.
#pragma once
#include <cstdint>
#include <string>

#include "online/red/nettcp.h"

struct SAjustesRed {
    std::string m_sCadenaControl = kCadenaControlTCP;  // first 32 characters compared
    uint32_t m_nValorAuth;                              // the authentication message's program value

    SAjustesRed();
};

// Reads the lines "NETCHECK: <text>" and "NETAUTH: <number>" of a settings
// file; a missing file or line keeps the built-in value, as does a check text
// shorter than 32 characters or a number that does not read whole. True when
// the file was read. The file is opened as the data files are (no folder, pipe or device in its
// place, at most kMaxBytesAjustesRed); one that is there and is not read gives, in `error` when
// asked, the file and why ("" for a missing file).
constexpr uint64_t kMaxBytesAjustesRed = 1u << 20;
bool LeerAjustesRed(SAjustesRed& ajustes, const char* ruta = "manager.ini", std::string* error = nullptr);
// Puts the authentication value in force for this process.
void AplicarAjustesRed(const SAjustesRed& ajustes);

// "host:port" into its parts (the last colon splits them): a host of 1 to 255 characters and a port
// written in digits alone, from 1 to 65,535. False, leaving both as they were, otherwise.
bool PartirDireccionRed(const std::string& texto, std::string& host, uint32_t& puerto);
