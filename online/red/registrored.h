// The online links' log of refused input and dropped peers; replaceable (a test or the server keeps the lines).
#pragma once
#include <cstddef>

struct CRelojRed;

// Writes one line (printf form). Never given passwords.
void RegistrarRed(const char* formato, ...);
// Replaces where the lines go; null puts back the default (standard error).
using FnRegistroRed = void (*)(const char* linea);
void PonerRegistroRed(FnRegistroRed fn);
// The default writes at most this many lines a second: peers that open link after link (each
// refused, each said) cannot fill the disk the server's output goes to. The lines held back are
// counted, and said in one line before the next line written.
inline constexpr size_t kMaxLineasRegistroRedSegundo = 50;
// The clock the default's count goes by (tests); null puts back the system's.
void PonerRelojRegistroRed(const CRelojRed* reloj);
