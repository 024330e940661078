// Competition update files: "%c:actliga\" + the class's prefix + its file number in three digits +
// ".CPT", holding exactly the class's saved record. A new game reads each once and deletes it.
#pragma once
#include <cstdint>

#include "platform/lienzo/lectorbinario.h"

class CCompeticion;

// The continental cups (the champions', UEFA, Intertoto and South American cups) share one update
// prefix; the tag at the head of a record tells whose it is.
inline constexpr char kPrefijoCopasContinentales[] = "CEURO";

// Writes the update-file name of a prefix and number into the buffer (the number in `cifras`
// digits at the least); false (buffer emptied) when it does not fit or the prefix is missing.
bool RutaActualizacion(const char* prefijo, uint16_t numero, char* ruta, int tam, int cifras = 3);

// What a read of the update file at `ruta` ends with: a record that loaded deletes the file (true);
// one that did not keeps it for a later look and is said (false).
bool TrasLeerActualizacion(const char* ruta, bool leido);

// The update file at `ruta` read by `cargar` (a step over the open file answering whether the
// record loaded), ended as TrasLeerActualizacion says; without a file, the answer of `sinFichero`.
template <class Cargar, class SinFichero>
bool LeerFicheroActualizacion(const char* ruta, Cargar&& cargar, SinFichero&& sinFichero)
{
    CNXReadBinaryFile fichero;
    if (!fichero.OpenEx(ruta))
        return sinFichero();
    const bool leido = cargar(fichero);
    fichero.Close();
    return TrasLeerActualizacion(ruta, leido);
}

// Reads a competition's update file: true when there is no file; otherwise prepares the season
// data (the hook, when given), reads the record with the competition's Cargar and, when that
// succeeds, deletes the file and answers true. A failed read keeps the file and answers false,
// with the competition as it was before (its saved record unchanged). The record is read first
// into a new competition of the same class (the factory's for its id, or the lender's below),
// prepared by the hook too: a record refused there never reaches the competition, whose hook then
// does not run.
bool LeerActualizacion(CCompeticion& competicion, const char* prefijo, uint16_t numero,
                       void (*prepararTemporada)(CCompeticion&) = nullptr);

// The same for a record that opens with a tag (its letters, then the byte 0x1A), which is checked
// before anything is prepared: a file that holds another competition's record (another tag) stays
// on disk and the answer is true with nothing changed; one whose head is no tag at all (capital
// letters, digits or underscores, then 0x1A or 0) is damaged: kept, said, and false. With a
// `prueba` competition of the same kind the record is read into it first, so that a damaged record
// keeps the file and leaves the competition as it was (false); without one, the factory's is, as
// above.
bool LeerActualizacionEtiquetada(CCompeticion& competicion, const char* etiqueta, const char* prefijo,
                                 uint16_t numero, void (*prepararTemporada)(CCompeticion&),
                                 CCompeticion* prueba = nullptr);

// Whether the update file of a prefix and number is there.
bool ExisteActualizacion(const char* prefijo, uint16_t numero);

// A league's tagged update file read as above, into the competition `nuevaPrueba()` makes first
// (made only when there is a file); true once the league's record has been read and its file
// deleted. Otherwise (no file, another competition's record, a damaged one kept on disk) the answer
// of `sinRegistro()` (the league's own season), false too when a record was refused.
template <class NuevaPrueba, class SinRegistro>
bool LeerActualizacionOPropia(CCompeticion& liga, const char* etiqueta, const char* prefijo, uint16_t numero,
                              void (*prepararTemporada)(CCompeticion&), NuevaPrueba&& nuevaPrueba,
                              SinRegistro&& sinRegistro)
{
    bool leido = true;
    if (ExisteActualizacion(prefijo, numero)) {
        auto prueba = nuevaPrueba();
        leido = LeerActualizacionEtiquetada(liga, etiqueta, prefijo, numero, prepararTemporada, prueba.get());
        if (leido && !ExisteActualizacion(prefijo, numero))
            return true;
    }
    return sinRegistro() && leido;
}

// How a tagged record is read, for the competitions whose update file differs from the above.
struct CLecturaEtiquetada {
    uint8_t fin = 0x1A;                         // the byte after the tag's letters
    bool sinRegistro = true;                    // the answer with no file, or another's record in it
    void (*preparar)(CCompeticion&) = nullptr;  // prepares the season data before a record is read
    CCompeticion* prueba = nullptr;             // read first (prepared too), as above
    // Or a fresh competition of the same kind, made once the tag is known to be ours and read first
    // as its constructor leaves it.
    CCompeticion* (*nuevaPrueba)() = nullptr;
};
bool LeerActualizacionEtiquetada(CCompeticion& competicion, const char* etiqueta, const char* prefijo,
                                 uint16_t numero, const CLecturaEtiquetada& lectura);

// The competition a record is tried in first by the reads above: a new one of the class (the
// factory's for the id), made for the read and deleted after it, unless a lender is installed and
// lends one. A program that reads many files of a few classes (the fuzz targets) lends one it keeps
// per class, so that a lower division's calendars are not built for every read; what it lends is
// taken only when it is of the class of the competition being read and is not that competition,
// and a record must read into it as into a new one (every class's reader replaces what it reads).
// Null (the default) makes a new one for every read.
using FnPrestarPruebaActualizacion = CCompeticion* (*)(const CCompeticion& competicion);
void InstalarPrestamoPruebaActualizacion(FnPrestarPruebaActualizacion prestar);

// Writes the competition's record (its Guardar) as its update file; false when the file cannot be
// written.
bool EscribirActualizacion(CCompeticion& competicion, const char* prefijo, uint16_t numero);
// The same at a path of its own.
bool EscribirFicheroActualizacion(CCompeticion& competicion, const char* ruta);

// The update file of a competition that makes its matches afresh before the record is read and
// releases them once it is written (its `PrepararPartidos(bool liberar)`), as the super cups do.
template <class T>
bool LeerActualizacionPartidos(T& competicion, const char* prefijo, uint16_t numero)
{
    return LeerActualizacion(competicion, prefijo, numero,
                             [](CCompeticion& c) { static_cast<T&>(c).PrepararPartidos(false); });
}

template <class T>
bool EscribirActualizacionPartidos(T& competicion, const char* prefijo, uint16_t numero)
{
    if (!EscribirActualizacion(competicion, prefijo, numero))
        return false;
    competicion.PrepararPartidos(true);
    return true;
}
