// Reading and writing of the competition update files.
#include "competitions/actualizacion.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <typeinfo>

#include "competitions/competicion.h"
#include "competitions/entorno.h"
#include "competitions/fabrica.h"
#include "core/flujomemoria.h"
#include "core/ficherodanado.h"
#include "platform/lienzo/escritorbinario.h"
#include "platform/lienzo/lectorbinario.h"

bool RutaActualizacion(const char* prefijo, uint16_t numero, char* ruta, int tam, int cifras)
{
    if (!ruta || tam <= 0)
        return false;
    ruta[0] = '\0';
    if (!prefijo)
        return false;
    // The number is at most 65535; three digits are the usual width.
    const int n = std::snprintf(ruta, static_cast<std::size_t>(tam), "%c:actliga\\%s%0*u.CPT", Entorno::UnidadActual(),
                                prefijo, cifras, static_cast<unsigned>(numero));
    if (n < 0 || n >= tam) {
        ruta[0] = '\0';
        return false;
    }
    return true;
}

namespace {

FnPrestarPruebaActualizacion g_pfnPrestarPrueba = nullptr;

// A competition of the same class to read a record into before the competition itself: the
// lender's, else a new one as its constructor leaves it (held in `nueva`); null where the factory
// makes another class for the id (or none).
CCompeticion* CompeticionDePrueba(const CCompeticion& competicion, std::unique_ptr<CCompeticion>& nueva)
{
    if (g_pfnPrestarPrueba)
        if (CCompeticion* prestada = g_pfnPrestarPrueba(competicion))
            if (prestada != &competicion && typeid(*prestada) == typeid(competicion))
                return prestada;
    const int32_t id = competicion.GetId();
    nueva.reset(CrearCompeticion(&id));
    if (const CCompeticion* hecha = nueva.get(); hecha && typeid(*hecha) != typeid(competicion))
        nueva.reset();
    return nueva.get();
}

// Prepares the season data (the hook, when given) and reads the record into the competition. The
// record is read first into another competition of the same class (a new one, or the lender's),
// prepared by the same hook (unless the caller read it into one already, `probada`): a record
// refused there leaves the competition untouched. A record the competition itself still refuses part-way leaves it as it was before the
// preparation: its saved record, taken first, is read back (every competition's reader replaces
// what it reads).
bool CargarOVolver(CCompeticion& competicion, CNXReadBinaryFile& fichero, void (*preparar)(CCompeticion&),
                   bool probada)
{
    if (!probada) {
        std::unique_ptr<CCompeticion> nueva;
        if (CCompeticion* prueba = CompeticionDePrueba(competicion, nueva)) {
            const int32_t inicio = fichero.GetPosition();
            if (preparar)
                preparar(*prueba);
            const bool leida = prueba->Cargar(fichero);
            fichero.Seek(inicio);
            if (!leida)
                return false;
        }
    }
    CFlujoMemoria antes;
    const bool guardada = competicion.Guardar(antes) && !antes.HasError();
    if (preparar)
        preparar(competicion);
    if (competicion.Cargar(fichero))
        return true;
    if (guardada) {
        CNXReadBinaryFile previa;
        previa.OpenMemory(antes.Datos(), antes.GetSize());
        competicion.Cargar(previa);
    }
    return false;
}

}  // namespace

void InstalarPrestamoPruebaActualizacion(FnPrestarPruebaActualizacion prestar)
{
    g_pfnPrestarPrueba = prestar;
}

bool LeerActualizacion(CCompeticion& competicion, const char* prefijo, uint16_t numero,
                       void (*prepararTemporada)(CCompeticion&))
{
    char ruta[260];
    if (!RutaActualizacion(prefijo, numero, ruta, sizeof ruta))
        return true;
    return LeerFicheroActualizacion(
        ruta, [&](CNXReadBinaryFile& f) { return CargarOVolver(competicion, f, prepararTemporada, false); },
        [] { return true; });
}

bool ExisteActualizacion(const char* prefijo, uint16_t numero)
{
    char ruta[260];
    if (!RutaActualizacion(prefijo, numero, ruta, sizeof ruta))
        return false;
    CNXReadBinaryFile fichero;
    if (!fichero.OpenEx(ruta))
        return false;
    fichero.Close();
    return true;
}

bool TrasLeerActualizacion(const char* ruta, bool leido)
{
    if (!leido) {
        // Kept for a later look, and said.
        AvisarFicheroDanado(ruta, kDanadoSinContenido);
        return false;
    }
    Entorno::BorrarFichero(ruta);
    return true;
}

namespace {

// Whether the stream opens as every tagged record does: one to 63 capital letters, digits or
// underscores ("CUEFA", "BUNDES3A", "LIGAARG_1B"), then the byte 0x1A or 0.
bool EmpiezaConEtiqueta(CNXInputStream& f)
{
    char cabeza[64];
    f.Seek(0);
    const int n = f.Read(cabeza, static_cast<int>(sizeof cabeza));
    for (int i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(cabeza[i]);
        if (c == 0x1A || c == 0)
            return i > 0;
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    }
    return false;
}

}  // namespace

bool LeerActualizacionEtiquetada(CCompeticion& competicion, const char* etiqueta, const char* prefijo,
                                 uint16_t numero, void (*prepararTemporada)(CCompeticion&), CCompeticion* prueba)
{
    CLecturaEtiquetada lectura;
    lectura.preparar = prepararTemporada;
    lectura.prueba = prueba;
    return LeerActualizacionEtiquetada(competicion, etiqueta, prefijo, numero, lectura);
}

bool LeerActualizacionEtiquetada(CCompeticion& competicion, const char* etiqueta, const char* prefijo,
                                 uint16_t numero, const CLecturaEtiquetada& lectura)
{
    char ruta[260];
    if (!etiqueta || !RutaActualizacion(prefijo, numero, ruta, sizeof ruta))
        return lectura.sinRegistro;
    CNXReadBinaryFile fichero;
    if (!fichero.OpenEx(ruta))
        return lectura.sinRegistro;
    const int letras = static_cast<int>(std::strlen(etiqueta));
    if (letras > 63) {
        fichero.Close();
        return false;
    }
    char leida[64];
    const bool completa = fichero.Read(leida, letras + 1) == letras + 1;
    if (!completa) {
        // Shorter than any record: damaged, kept for a later look.
        fichero.Close();
        AvisarFicheroDanado(ruta, kDanadoSinContenido);
        return false;
    }
    if (std::memcmp(leida, etiqueta, static_cast<size_t>(letras)) != 0 ||
        static_cast<uint8_t>(leida[letras]) != lectura.fin) {
        // Another competition's record under the same prefix: not ours to read or delete. A head
        // that is no record's tag at all is this file damaged: kept, and said.
        const bool deOtra = EmpiezaConEtiqueta(fichero);
        fichero.Close();
        if (!deOtra) {
            AvisarFicheroDanado(ruta, kDanadoSinContenido);
            return false;
        }
        return lectura.sinRegistro;
    }
    std::unique_ptr<CCompeticion> nueva(lectura.nuevaPrueba ? lectura.nuevaPrueba() : nullptr);
    CCompeticion* prueba = nueva ? nueva.get() : lectura.prueba;
    if (prueba) {
        fichero.Seek(0);
        if (lectura.preparar && !nueva)
            lectura.preparar(*prueba);
        if (!prueba->Cargar(fichero)) {
            fichero.Close();
            AvisarFicheroDanado(ruta, kDanadoSinContenido);
            return false;
        }
    }
    fichero.Seek(0);
    const bool leido = CargarOVolver(competicion, fichero, lectura.preparar, prueba != nullptr);
    fichero.Close();
    return TrasLeerActualizacion(ruta, leido);
}

bool EscribirActualizacion(CCompeticion& competicion, const char* prefijo, uint16_t numero)
{
    char ruta[260];
    if (!RutaActualizacion(prefijo, numero, ruta, sizeof ruta))
        return false;
    return EscribirFicheroActualizacion(competicion, ruta);
}

bool EscribirFicheroActualizacion(CCompeticion& competicion, const char* ruta)
{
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
