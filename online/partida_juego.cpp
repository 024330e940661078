// The local game of an online game: the database, the competitions and the season made ready
// when a session starts, then the news store and the staff market after loading, and their release.
#include <new>

#include "app/enlacejuego.h"
#include "app/managers.h"
#include "club/noticias.h"
#include "core/cargabasedatos.h"
#include "core/comprobacionbasedatos.h"
#include "core/contexto.h"
#include "core/empleados.h"
#include "core/fechasconvocatoria.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "core/listajugadores.h"
#include "core/opciones.h"
#include "online/juegolocal.h"
#include "online/partida.h"
#include "platform/lienzo/excepcion.h"
#include "platform/win/crt.h"
#include "platform/win/reloj.h"

bool PrepararJuegoLocalOnline(bool cliente, SEstadoBaseDatos* estado)
{
    CContextoJuego::m_pCompeticionActual = nullptr;
    klb_srand(timeGetTime());
    if (CContextoJuego::m_pFechaActual)
        *CContextoJuego::m_pFechaActual = CNXDate(1, 1, 2000);
    CContextoJuego::m_nSemana = 0;
    SEstadoBaseDatos comprobado;
    const bool cargada = CargarBaseDatos(comprobado);
    if (estado)
        *estado = comprobado;
    if (!cargada)
        return false;
    if (CContextoJuego::m_pListaCompeticiones)
        CContextoJuego::m_pListaCompeticiones->CrearCompeticionesPartida();
    if (CContextoJuego::m_pListaEquipos)
        CContextoJuego::m_pListaEquipos->IniciarTemporada();
    // A client shows the staff; the server has no screens.
    if (cliente && EnlaceJuego().m_pCargarEmpleados)
        EnlaceJuego().m_pCargarEmpleados();
    return true;
}

void LiberarJuegoLocalOnline(bool cliente)
{
    if (cliente && EnlaceJuego().m_pLiberarEmpleados)
        EnlaceJuego().m_pLiberarEmpleados(1);
    // The news store is ours to destroy: the server mode installs no hooks of the program.
    delete CContextoJuego::m_pNoticias;
    CContextoJuego::m_pNoticias = nullptr;
    LiberarDatosPartida();
}

bool CPartidaOnline::PrepararBaseDatos(SEstadoBaseDatos* estado)
{
    if (!PrepararJuegoLocalOnline(m_pBD && m_pBD->m_bCliente, estado))
        return false;
    m_bJuegoLocal = true;
    return true;
}

void CPartidaOnline::CrearNoticias()
{
    if (CContextoJuego::m_pListaCompeticiones)
        CContextoJuego::m_pListaCompeticiones->CargarTodas();
    if (CContextoJuego::m_pMercadoEmpleados)
        CContextoJuego::m_pMercadoEmpleados->GenerarMercado();
    if (!CContextoJuego::m_pNoticias) {
        auto* noticias = NuevoObjeto<CNoticias>();
        noticias->Crear();
        CContextoJuego::m_pNoticias = noticias;
    }
    if (CContextoJuego::m_pOpciones && CContextoJuego::m_pOpciones->GetOpcion(OPCION_CONVOCATORIAS) &&
        CContextoJuego::m_pFechasConvocatoria)
        CContextoJuego::m_pFechasConvocatoria->Cargar();
}

void CPartidaOnline::DescargarBaseDatos()
{
    m_bJuegoLocal = false;
    LiberarJuegoLocalOnline(m_pBD && m_pBD->m_bCliente);
}
