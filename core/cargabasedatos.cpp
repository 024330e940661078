// The database load of a game.
#include "core/cargabasedatos.h"

#include "core/archivofdi.h"
#include "core/contexto.h"

bool CargarBaseDatos()
{
    if (!CContextoJuego::m_pListaEstadios || !CContextoJuego::m_pListaEntrenadores ||
        !CContextoJuego::m_pListaJugadores || !CContextoJuego::m_pListaEquipos)
        return false;
    CrearCacheArchivos();
    bool ok = true;
    try {
        ok = CContextoJuego::m_pListaEstadios->Cargar() && ok;
        ok = CContextoJuego::m_pListaEntrenadores->Cargar() && ok;
        CContextoJuego::m_pListaJugadores->Cargar();
        ok = CContextoJuego::m_pCacheArchivos && AbrirArchivoFDI(CListaJugadores::kArchivo) != nullptr && ok;
        CContextoJuego::m_pListaEquipos->Cargar();
        ok = AbrirArchivoFDI(CListaEquipos::kArchivo) != nullptr && ok;
    } catch (...) {
        DestruirCacheArchivos();
        throw;
    }
    DestruirCacheArchivos();
    CContextoJuego::m_pListaJugadores->EliminarSinEquipo();
    return ok;
}
