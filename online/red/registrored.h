// The online links' log of refused input and dropped peers; replaceable (a test or the server keeps the lines).
#pragma once

// Writes one line (printf form). Never given passwords.
void RegistrarRed(const char* formato, ...);
// Replaces where the lines go; null puts back the default (standard error).
using FnRegistroRed = void (*)(const char* linea);
void PonerRegistroRed(FnRegistroRed fn);
