// File names of the editor overrides, badges and mini photos.
#include "core/ficheroseditor.h"

#include <cstdio>
#include <cstring>

#include "platform/lienzo/escritorbinario.h"
#include "platform/lienzo/lectorbinario.h"
#include "platform/win/cadenas.h"

// Builds the editor's file names in the caller's buffer, and takes an id back out of an override
// file name. Each builder cuts its text to `tam` and returns the same buffer, so a call can stand
// as an argument. The writer and the reader of the names part mirror each other: after success the
// stream stays open just past the two texts, for the caller to go on from there.
char* RutaEditorEquipo(char* buffer, int tam, uint32_t id, bool copia)
{
    std::snprintf(buffer, static_cast<std::size_t>(tam), "dbdat\\editor\\%s%04u.dbc", copia ? "beq" : "eq",
                  static_cast<unsigned>(id));
    return buffer;
}

char* RutaEditorJugador(char* buffer, int tam, uint32_t id, bool copia)
{
    std::snprintf(buffer, static_cast<std::size_t>(tam), "dbdat\\editor\\%s%05u.dbc", copia ? "bj" : "j",
                  static_cast<unsigned>(id));
    return buffer;
}

bool EmpezarFicheroEditor(CNXWriteBinaryFile& f, const char* ruta, int tam, const char* nombre1,
                          const char* nombre2)
{
    if (!f.Open(ruta))
        return false;
    f.Write(static_cast<uint16_t>(tam));
    f.Encode(nombre1);
    f.Encode(nombre2);
    return true;
}

char* LeerNombresEditor(CNXReadBinaryFile& f, const char* ruta, int& largo1)
{
    if (!f.OpenEx(ruta))
        return nullptr;
    uint16_t tam = 0;
    if (f.Read(tam) != 2 || tam == 0)
        return nullptr;
    char* nombres = new char[tam];
    largo1 = f.Decode(nombres, tam);
    // The second text may use only what the first left: with a size of 12 and a first text of 4,
    // it gets 8 bytes from nombres + 4.
    const int largo2 = largo1 > 0 ? f.Decode(nombres + largo1, tam - largo1) : 0;
    if (largo1 == 0 || largo2 == 0) {
        delete[] nombres;
        return nullptr;
    }
    // The caller owns the buffer and frees it with delete[].
    return nombres;
}

char* NombreEscudo(uint32_t id, char* buffer, int tam)
{
    std::snprintf(buffer, static_cast<std::size_t>(tam), "eq98%04u", static_cast<unsigned>(id));
    return buffer;
}

char* RutaMiniFoto(char* buffer, int tam, uint32_t id)
{
    std::snprintf(buffer, static_cast<std::size_t>(tam), "dbdat\\minifoto\\j98%05u.bmp", static_cast<unsigned>(id));
    return buffer;
}

bool IdDeFicheroEditor(const char* nombre, const char* prefijo, int digitos, uint32_t& id)
{
    if (!nombre || !prefijo)
        return false;
    const std::size_t largoPrefijo = std::strlen(prefijo);
    // A name shorter than the prefix differs at its terminator, which ends the loop before it
    // reads further.
    for (std::size_t i = 0; i < largoPrefijo; ++i)
        if (MayusculaAnsi(static_cast<unsigned char>(nombre[i])) != MayusculaAnsi(static_cast<unsigned char>(prefijo[i])))
            return false;
    const char* p = nombre + largoPrefijo;
    uint32_t valor = 0;
    int n = 0;
    // With `digitos` 4, "eq12345.dbc" stops at "5.dbc" and is refused below.
    while (*p >= '0' && *p <= '9' && n < digitos) {
        valor = valor * 10 + static_cast<uint32_t>(*p - '0');
        ++p;
        ++n;
    }
    if (n == 0 || lstrcmpiA(p, ".dbc") != 0)
        return false;
    id = valor;
    return true;
}
