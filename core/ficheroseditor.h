// Names of the files that sit beside the database: the team editor's override
// files of teams and players, badges and mini photos.
#pragma once
#include <cstdint>

#include "platform/win/busqueda.h"

class CNXReadBinaryFile;
class CNXWriteBinaryFile;

// "dbdat\editor\eq%04u.dbc" (or the backup "beq%04u.dbc") of a team.
char* RutaEditorEquipo(char* buffer, int tam, uint32_t id, bool copia);
// "dbdat\editor\j%05u.dbc" (or the backup "bj%05u.dbc") of a player.
char* RutaEditorJugador(char* buffer, int tam, uint32_t id, bool copia);
// "eq98%04u": the badge name of a team id.
char* NombreEscudo(uint32_t id, char* buffer, int tam);
// "dbdat\minifoto\j98%05u.bmp": the mini photo of a player.
char* RutaMiniFoto(char* buffer, int tam, uint32_t id);

// The names part that opens both kinds of override file: u16 total size of the two texts (with
// their terminators), then each text encoded.
// Opens the file for writing and writes the names; false when it cannot be opened.
bool EmpezarFicheroEditor(CNXWriteBinaryFile& f, const char* ruta, int tam, const char* nombre1,
                          const char* nombre2);
// Opens the file and reads the names into one new[] buffer of the size announced, the second text
// at `largo1` (the length of the first with its terminator). Null, with nothing kept, for a missing
// or short file, a size of 0 or names larger than it announces.
char* LeerNombresEditor(CNXReadBinaryFile& f, const char* ruta, int& largo1);

// The id in an override file name: the prefix (any case), one to `digitos`
// digits, ".dbc" (any case) and nothing more. False for any other name.
bool IdDeFicheroEditor(const char* nombre, const char* prefijo, int digitos, uint32_t& id);

// Calls aplicar(id) for every override file of the editor folder that matches
// the pattern ("dbdat\editor\eq*.dbc") and has a valid name and more than one
// byte; folders and other names are passed over.
template <class F>
void RecorrerFicherosEditor(const char* patron, const char* prefijo, int digitos, F aplicar)
{
    CBusquedaFicheros busqueda;
    for (bool hay = busqueda.Primero(patron); hay; hay = busqueda.Siguiente()) {
        if (busqueda.EsCarpeta() || busqueda.Tamano() <= 1)
            continue;
        uint32_t id = 0;
        if (IdDeFicheroEditor(busqueda.Nombre(), prefijo, digitos, id))
            aplicar(id);
    }
}
