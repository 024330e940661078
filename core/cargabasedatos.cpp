// The database load of a game.
#include "core/cargabasedatos.h"

#include "core/archivofdi.h"
#include "core/comprobacionbasedatos.h"
#include "core/contexto.h"
#include "core/paises.h"

namespace {

// The load of the four tables, the players without a team kept; the stadium and coach loads'
// results are given back.
bool CargarTablas(bool& estadios, bool& entrenadores)
{
    if (!CContextoJuego::m_pListaEstadios || !CContextoJuego::m_pListaEntrenadores ||
        !CContextoJuego::m_pListaJugadores || !CContextoJuego::m_pListaEquipos)
        return false;
    CrearCacheArchivos();
    bool ok = true;
    try {
        estadios = CContextoJuego::m_pListaEstadios->Cargar();
        entrenadores = CContextoJuego::m_pListaEntrenadores->Cargar();
        ok = estadios && entrenadores;
        CContextoJuego::m_pListaJugadores->Cargar();
        ok = CContextoJuego::m_pCacheArchivos && AbrirArchivoFDI(CListaJugadores::kArchivo) != nullptr && ok;
        CContextoJuego::m_pListaEquipos->Cargar();
        ok = AbrirArchivoFDI(CListaEquipos::kArchivo) != nullptr && ok;
    } catch (...) {
        DestruirCacheArchivos();
        throw;
    }
    DestruirCacheArchivos();
    return ok;
}

}  // namespace

bool CargarBaseDatos()
{
    bool estadios = true, entrenadores = true;
    const bool ok = CargarTablas(estadios, entrenadores);
    if (CContextoJuego::m_pListaJugadores)
        CContextoJuego::m_pListaJugadores->EliminarSinEquipo();
    return ok;
}

bool CargarBaseDatos(SEstadoBaseDatos& estado)
{
    estado = ComprobarArchivosBaseDatos();
    if (!estado.Bien())
        return false;
    // The countries' names are read at the program's start: a file that did not read then and is
    // whole now.
    if (CContextoJuego::m_pListaPaises && CContextoJuego::m_pListaPaises->GetNumPaises() == 0)
        CContextoJuego::m_pListaPaises->Cargar();
    bool estadios = true, entrenadores = true;
    const bool ok = CargarTablas(estadios, entrenadores);
    // The tables' counts against the archives' entries, before the players without a team go.
    estado = ComprobarCargaBaseDatos(estadios, entrenadores);
    if (CContextoJuego::m_pListaJugadores)
        CContextoJuego::m_pListaJugadores->EliminarSinEquipo();
    if (ok && !estado.Bien())
        return false;
    if (!ok && estado.Bien())
        estado = {kBaseDatosDanada, CListaJugadores::kArchivo};
    return ok;
}
