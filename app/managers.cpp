// Compacting, the season step and emptying of the human-manager list; releasing a game's data.
#include "app/managers.h"

#include "app/enlacejuego.h"
#include "club/noticias.h"
#include "core/contexto.h"
#include "core/empleados.h"
#include "core/fechasconvocatoria.h"
#include "core/listacompeticiones.h"
#include "core/listaentrenadores.h"
#include "core/listaequipos.h"
#include "core/listaestadios.h"
#include "core/listajugadores.h"

int CompactarManagers()
{
    CListaManagers* managers = CContextoJuego::m_pListaManagers;
    return managers ? managers->Compactar() : 0;
}

void CambioTemporadaManagers()
{
    if (CListaManagers* managers = CContextoJuego::m_pListaManagers)
        managers->CambioTemporada();
}

void VaciarManagers()
{
    // Each entry releases its history, offers and records as it is destroyed.
    if (CListaManagers* managers = CContextoJuego::m_pListaManagers)
        managers->RemoveAll();
}

void LiberarDatosPartida()
{
    VaciarManagers();
    if (CContextoJuego::m_pListaEquipos)
        CContextoJuego::m_pListaEquipos->Liberar();
    if (CContextoJuego::m_pListaJugadores)
        CContextoJuego::m_pListaJugadores->Liberar();
    if (CContextoJuego::m_pListaEntrenadores)
        CContextoJuego::m_pListaEntrenadores->Liberar();
    if (CContextoJuego::m_pListaEstadios)
        CContextoJuego::m_pListaEstadios->Liberar();
    if (CContextoJuego::m_pNoticias && EnlaceJuego().m_pDestruirNoticias)
        EnlaceJuego().m_pDestruirNoticias();
    // A program without the hook (the server, a test) frees the store all the same; after the
    // hook the pointer is null and nothing is freed twice.
    delete CContextoJuego::m_pNoticias;
    CContextoJuego::m_pNoticias = nullptr;
    if (CContextoJuego::m_pMercadoEmpleados)
        CContextoJuego::m_pMercadoEmpleados->Vaciar();
    if (CContextoJuego::m_pFechasConvocatoria)
        CContextoJuego::m_pFechasConvocatoria->Liberar();
    if (CContextoJuego::m_pListaCompeticiones)
        CContextoJuego::m_pListaCompeticiones->BorrarTodas();
}
