// The check of the database archives of a game.
#include "core/comprobacionbasedatos.h"

#include <filesystem>
#include <string>

#include "core/archivofdi.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/ficherodanado.h"
#include "core/listaentrenadores.h"
#include "core/listaequipos.h"
#include "core/listaestadios.h"
#include "core/listajugadores.h"
#include "core/listacadenas.h"
#include "core/paises.h"
#include "core/opciones.h"
#include "platform/lienzo/lectorbinario.h"
#include "platform/win/ficheros.h"
#include "platform/win/rutas.h"

namespace {

constexpr const char* kArchivosBaseDatos[] = {CListaEstadios::kArchivo, CListaEntrenadores::kArchivo,
                                              CListaJugadores::kArchivo, CListaEquipos::kArchivo};

// Whether the archive is in the game folder or in the alternative data folder.
bool ExisteArchivoBaseDatos(const char* ruta)
{
    if (ExisteRuta(ruta))
        return true;
    std::string real;
    const char* alternativa = CarpetaDatosAlternativa();
    std::error_code error;
    return alternativa && ResolverRutaEn(alternativa, ruta, real) && std::filesystem::is_regular_file(real, error);
}

}  // namespace

SEstadoBaseDatos ComprobarArchivosBaseDatos()
{
    for (const char* ruta : kArchivosBaseDatos) {
        if (!ExisteArchivoBaseDatos(ruta))
            return {kBaseDatosFalta, ruta};
        if (RutaQueNoSeLee(ruta))
            return {kBaseDatosIlegible, ruta};
        CArchivoFDI archivo;
        bool entero = archivo.Abrir(ruta) && archivo.GetNumEntradas() > 0;
        // A record that lies outside the file has no bytes: the file was cut short.
        for (int i = 0; entero && i < archivo.GetNumEntradas(); ++i)
            entero = archivo.GetEntrada(i).m_pDatos != nullptr;
        if (!entero)
            return {kBaseDatosDanada, ruta};
    }
    // The countries' names: without them every player would be of no country, none of the
    // European Union (a club's own players then counted as foreigners in its line-up) and the
    // club choice would list no country. The game folder's file alone is read.
    const char* paises = CListaPaises::kArchivoNombres;
    if (!ExisteRuta(paises))
        return {kBaseDatosFalta, paises};
    if (RutaQueNoSeLee(paises))
        return {kBaseDatosIlegible, paises};
    CNXReadBinaryFile f;
    CListaCadenas nombres;
    if (!f.OpenEx(paises) || nombres.Leer(f) != CListaCadenas::kCargada || nombres.GetNum() == 0)
        return {kBaseDatosDanada, paises};
    return {};
}

SEstadoBaseDatos ComprobarCargaBaseDatos(bool estadiosLeidos, bool entrenadoresLeidos)
{
    if (!estadiosLeidos)
        return {kBaseDatosDanada, CListaEstadios::kArchivo};
    if (!entrenadoresLeidos)
        return {kBaseDatosDanada, CListaEntrenadores::kArchivo};
    // The player and team tables pass over an entry they cannot read: fewer records in a table
    // than entries in its archive mean a damaged archive.
    if (const CListaJugadores* jugadores = CContextoJuego::m_pListaJugadores) {
        int leidos = 0;
        for (const auto& cubo : jugadores->m_aCubos)
            leidos += cubo.GetNum();
        CArchivoFDI archivo;
        if (!archivo.Abrir(CListaJugadores::kArchivo) || leidos < archivo.GetNumEntradas())
            return {kBaseDatosDanada, CListaJugadores::kArchivo};
    }
    if (const CListaEquipos* equipos = CContextoJuego::m_pListaEquipos) {
        CArchivoFDI archivo;
        if (!archivo.Abrir(CListaEquipos::kArchivo))
            return {kBaseDatosDanada, CListaEquipos::kArchivo};
        // The special teams are loaded only with their option.
        const bool especiales = CContextoJuego::m_pOpciones &&
                                CContextoJuego::m_pOpciones->GetOpcion(OPCION_EQUIPOS_ESPECIALES);
        int esperados = 0;
        for (int i = 0; i < archivo.GetNumEntradas(); ++i) {
            const uint32_t id = archivo.GetEntrada(i).m_nId;
            esperados += especiales || (id != CEquipo::kIdEspecial1 && id != CEquipo::kIdEspecial2);
        }
        if (equipos->m_aEquipos.GetNum() < esperados)
            return {kBaseDatosDanada, CListaEquipos::kArchivo};
    }
    return {};
}
