// The check of the database archives of a game.
#include "core/comprobacionbasedatos.h"

#include <filesystem>
#include <string>

#include "core/archivofdi.h"
#include "core/contexto.h"
#include "core/listaentrenadores.h"
#include "core/listaequipos.h"
#include "core/listaestadios.h"
#include "core/listajugadores.h"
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
        CArchivoFDI archivo;
        bool entero = archivo.Abrir(ruta) && archivo.GetNumEntradas() > 0;
        // A record that lies outside the file has no bytes: the file was cut short.
        for (int i = 0; entero && i < archivo.GetNumEntradas(); ++i)
            entero = archivo.GetEntrada(i).m_pDatos != nullptr;
        if (!entero)
            return {kBaseDatosDanada, ruta};
    }
    return {};
}

SEstadoBaseDatos ComprobarCargaBaseDatos(bool estadiosLeidos, bool entrenadoresLeidos)
{
    if (!estadiosLeidos)
        return {kBaseDatosDanada, CListaEstadios::kArchivo};
    if (!entrenadoresLeidos)
        return {kBaseDatosDanada, CListaEntrenadores::kArchivo};
    if (CContextoJuego::m_pListaJugadores && CContextoJuego::m_pListaJugadores->m_nRechazados > 0)
        return {kBaseDatosDanada, CListaJugadores::kArchivo};
    if (CContextoJuego::m_pListaEquipos && CContextoJuego::m_pListaEquipos->m_nRechazados > 0)
        return {kBaseDatosDanada, CListaEquipos::kArchivo};
    return {};
}
