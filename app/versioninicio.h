// The version label of the start menu: the program's version text, the version number of a text
// and the version line kept in "update.ini".
#pragma once
#include <cstdint>
#include <string>

// The program's file version (major, minor, build, revision); its two lower
// parts give the version text.
constexpr uint32_t kVersionFicheroAlta = (1u << 16) | 0u;
constexpr uint32_t kVersionFicheroBaja = (1u << 16) | 0u;

// "V%u.%u" of the lower 32 bits of a file version (upper 16 bits, then lower
// 16): 9.0.3.5 gives "V3.5".
std::string TextoVersion(uint32_t versionBaja);
// The program's own version text.
std::string TextoVersionPrograma();
// The digits after "V" and after the point read together as a decimal number
// ("V3.5" 35, "V3.10" 31); 0 for an empty text. Characters beyond the text are
// not read.
int NumeroVersion(const char* texto);
// The first line of the update file, cut at its first byte below 32 or above
// 127 (at most 255 bytes); empty when the file is missing or empty.
std::string LeerLineaVersion(const char* ruta = "update.ini");
// Whether the update file can be taken as it is: missing, empty, or a first
// line that begins with a version ("V", digits, ".", digits). Any other is
// damaged, and EtiquetaVersion would write over it.
bool FicheroVersionLegible(const char* ruta = "update.ini");
// The label the start menu shows. When the program's number is greater than
// the file line's, the file is replaced by the program's text and CR LF (a
// failed write is ignored) and the label is the program's text; otherwise the
// label is the line read.
std::string EtiquetaVersion(const std::string& programa, const char* ruta = "update.ini");
