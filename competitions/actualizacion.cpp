// Reading and writing of the competition update files.
#include "competitions/actualizacion.h"

#include <cstdio>

#include "competitions/competicion.h"
#include "competitions/entorno.h"
#include "platform/lienzo/escritorbinario.h"
#include "platform/lienzo/lectorbinario.h"

bool RutaActualizacion(const char* prefijo, uint16_t numero, char* ruta, int tam)
{
    if (!ruta || tam <= 0)
        return false;
    ruta[0] = '\0';
    if (!prefijo)
        return false;
    // The number is at most 65535; three digits are the usual width.
    const int n = std::snprintf(ruta, static_cast<std::size_t>(tam), "%c:actliga\\%s%03u.CPT", Entorno::UnidadActual(),
                                prefijo, static_cast<unsigned>(numero));
    if (n < 0 || n >= tam) {
        ruta[0] = '\0';
        return false;
    }
    return true;
}

bool LeerActualizacion(CCompeticion& competicion, const char* prefijo, uint16_t numero,
                       void (*prepararTemporada)(CCompeticion&))
{
    char ruta[260];
    if (!RutaActualizacion(prefijo, numero, ruta, sizeof ruta))
        return true;
    CNXReadBinaryFile fichero;
    if (!fichero.OpenEx(ruta))
        return true;
    if (prepararTemporada)
        prepararTemporada(competicion);
    const bool leido = competicion.Cargar(fichero);
    fichero.Close();
    if (!leido)
        return false;
    Entorno::BorrarFichero(ruta);
    return true;
}

bool EscribirActualizacion(CCompeticion& competicion, const char* prefijo, uint16_t numero)
{
    char ruta[260];
    if (!RutaActualizacion(prefijo, numero, ruta, sizeof ruta))
        return false;
    CNXWriteBinaryFile fichero;
    if (!fichero.Open(ruta))
        return false;
    if (!competicion.Guardar(fichero)) {
        // An update file holds exactly a complete record: a record that gave up leaves no file.
        fichero.Close();
        Entorno::BorrarFichero(ruta);
        return false;
    }
    return fichero.Close();
}
