// The start menu's version label and the "update.ini" version line.
#include "app/versioninicio.h"

#include <cstdio>

#include "platform/lienzo/escritorbinario.h"
#include "platform/lienzo/lectorbinario.h"
#include "platform/win/ficheros.h"

// Makes the version text from a packed number, reads the version line of a file and picks between
// the two for the start menu. EtiquetaVersion drives it: it reads the file's line, turns both
// texts into numbers with NumeroVersion and rewrites the file when the program's is greater.
// FicheroVersionLegible is a separate check of the same line and writes nothing.
std::string TextoVersion(uint32_t versionBaja)
{
    char texto[32];
    std::snprintf(texto, sizeof(texto), "V%u.%u", versionBaja >> 16, versionBaja & 0xFFFFu);
    return texto;
}

std::string TextoVersionPrograma()
{
    return TextoVersion(kVersionFicheroBaja);
}

int NumeroVersion(const char* texto)
{
    // Digits only: a sign or a space there (a damaged update file) is no part of the number, and
    // once read as one it gave a negative version.
    auto digito = [](char c) { return c >= '0' && c <= '9'; };
    if (!texto || !texto[0] || !digito(texto[1]))
        return 0;
    int numero = texto[1] - '0';
    // Index 2 is tested for the end of the text before index 3 is read: "V3.5" gives 3 * 10 + 5,
    // and "V3" stays 3.
    if (texto[2] && digito(texto[3]))
        numero = numero * 10 + (texto[3] - '0');
    return numero;
}

std::string LeerLineaVersion(const char* ruta)
{
    CNXReadBinaryFile f;
    if (!f.OpenEx(ruta))
        return "";
    char linea[256] = "";
    if (f.GetSize() > 0)
        f.ReadString(linea, sizeof(linea));
    f.Close();
    std::string r;
    for (const char* p = linea; *p; ++p) {
        // As a signed char a byte of 128 or more is negative, so this one test also stops at
        // those.
        if (static_cast<signed char>(*p) <= 31)
            break;
        r += *p;
    }
    return r;
}

bool FicheroVersionLegible(const char* ruta)
{
    if (!ExisteRuta(ruta))
        return true;
    CNXReadBinaryFile f;
    if (!f.OpenEx(ruta))
        return false;
    if (f.GetSize() == 0)
        return true;
    const std::string linea = LeerLineaVersion(ruta);
    std::size_t i = 1;
    auto digitos = [&] {
        const std::size_t desde = i;
        while (i < linea.size() && linea[i] >= '0' && linea[i] <= '9')
            ++i;
        return i > desde;
    };
    if (linea.empty() || linea[0] != 'V' || !digitos() || i >= linea.size() || linea[i] != '.')
        return false;
    ++i;
    return digitos();
}

std::string EtiquetaVersion(const std::string& programa, const char* ruta)
{
    const std::string linea = LeerLineaVersion(ruta);
    // An empty line counts as 0, so "V1.0" (10) fills a missing file; equal numbers leave the file
    // alone.
    if (NumeroVersion(programa.c_str()) > NumeroVersion(linea.c_str())) {
        CNXWriteBinaryFile f;
        if (f.OpenEx(ruta)) {
            f.WriteString(programa.c_str());
            f.WriteString("\r\n");
            f.Close();
        }
        return programa;
    }
    return linea;
}
