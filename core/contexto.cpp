// CContextoJuego: the thread-local fields and the creation and release of the
// game context's tables.
#include "core/contexto.h"

#include <new>

#include "core/cambioscualidades.h"
#include "platform/lienzo/excepcion.h"

constinit thread_local uint32_t CContextoJuego::m_nSemana = 0;
constinit thread_local uint8_t CContextoJuego::m_bPartidaOnline = 0;
constinit thread_local uint8_t CContextoJuego::m_bSinMensajes = 0;
constinit thread_local uint8_t CContextoJuego::m_bClienteOnline = 0;
constinit thread_local uint8_t CContextoJuego::m_bServidorOnline = 0;
constinit thread_local COpciones* CContextoJuego::m_pOpciones = nullptr;
constinit thread_local CPlantillasAvisos* CContextoJuego::m_pPlantillasAvisos = nullptr;
constinit thread_local CListaEntrenadores* CContextoJuego::m_pListaEntrenadores = nullptr;
constinit thread_local CFechasConvocatoria* CContextoJuego::m_pFechasConvocatoria = nullptr;
constinit thread_local CListaUltimosFichajes* CContextoJuego::m_pUltimosFichajes = nullptr;
constinit thread_local CEmpleados* CContextoJuego::m_pMercadoEmpleados = nullptr;
constinit thread_local CListaEquipos* CContextoJuego::m_pListaEquipos = nullptr;
constinit thread_local CListaEstadios* CContextoJuego::m_pListaEstadios = nullptr;
constinit thread_local CEstadisticas* CContextoJuego::m_pEstadisticas = nullptr;
constinit thread_local CListaJugadores* CContextoJuego::m_pListaJugadores = nullptr;
constinit thread_local CListaTransferibles* CContextoJuego::m_pListaTransferibles = nullptr;
constinit thread_local CListaTransferibles* CContextoJuego::m_pListaCedibles = nullptr;
constinit thread_local CNoticias* CContextoJuego::m_pNoticias = nullptr;
constinit thread_local CListaManagers* CContextoJuego::m_pListaManagers = nullptr;
constinit thread_local CAjustesPaises* CContextoJuego::m_pAjustesPaises = nullptr;
constinit thread_local CCacheArchivos* CContextoJuego::m_pCacheArchivos = nullptr;
constinit thread_local CListaPaises* CContextoJuego::m_pListaPaises = nullptr;
constinit thread_local CListaCompeticiones* CContextoJuego::m_pListaCompeticiones = nullptr;
constinit thread_local CListaCompeticiones* CContextoJuego::m_pCompeticiones = nullptr;
constinit thread_local CIdCompeticion* CContextoJuego::m_pIdCompeticion = nullptr;
constinit thread_local CIdCompeticion* CContextoJuego::m_pIdCompeticionActual = nullptr;
constinit thread_local CCompeticion* CContextoJuego::m_pCompeticionActual = nullptr;
constinit thread_local uint8_t CContextoJuego::m_bMostrarPartidos = 1;
constinit thread_local CPartido* CContextoJuego::m_pPartidoActual = nullptr;
constinit thread_local uint32_t CContextoJuego::m_nCambiosDia = 0;
constinit thread_local CListaPartidos* CContextoJuego::m_pPartidosDia = nullptr;
constinit thread_local CNXDate* CContextoJuego::m_pFechaActual = nullptr;
constinit thread_local CInstanciaVTDA CContextoJuego::m_aInstanciasVTDA[CContextoJuego::kNumClasesVTDA] = {};
constinit thread_local const void* CContextoJuego::m_pClaseOnlineActual = nullptr;
constinit thread_local CListaCompeticionesEquiposSolo* CContextoJuego::m_pCompeticionesOnline = nullptr;
constinit thread_local CListaPaginasCompeticion* CContextoJuego::m_pDatosCompeticionesOnline = nullptr;
constinit thread_local int32_t CContextoJuego::m_nNivelSeguroOnline = 0;
constinit thread_local uint16_t CContextoJuego::m_nEquipoVendedorOnline = 0;
constinit thread_local COfertaJugador* CContextoJuego::m_pOfertaContratoOnline = nullptr;
constinit thread_local COfertaClub* CContextoJuego::m_pOfertaJugadorOnline = nullptr;

namespace {
using C = CContextoJuego;

// Allocation number that is made to fail during the next creation (0 none),
// and the allocations counted so far.
thread_local int t_nFalloPedido = 0;
thread_local int t_nAsignaciones = 0;

// Builds one member into `campo` unless it is already there (a second
// creation keeps what exists rather than losing it). The object is stored
// only once fully built: a constructor that throws leaves the field null and
// its memory released.
template <class T, class... Args>
T* Crear(T*& campo, Args&&... args)
{
    if (campo)
        return campo;
    ++t_nAsignaciones;
    T* objeto = nullptr;
    if (t_nAsignaciones != t_nFalloPedido)
        objeto = new (std::nothrow) T(static_cast<Args&&>(args)...);
    if (!objeto)
        CGFXException::SinMemoria();
    campo = objeto;
    return objeto;
}

// Deletes one member after its own release step and clears the field.
template <class T, class F>
void Liberar(T*& campo, F liberar)
{
    if (!campo)
        return;
    liberar(*campo);
    delete campo;
    campo = nullptr;
}

template <class T>
void Liberar(T*& campo)
{
    Liberar(campo, [](T&) {});
}

void CrearMiembros()
{
    // 1. Team table; 2. competition list (both fields); 3. current-competition
    // reference (both fields, none); 4. current date.
    Crear(C::m_pListaEquipos);
    C::m_pCompeticiones = Crear(C::m_pListaCompeticiones);
    C::m_pIdCompeticionActual = Crear(C::m_pIdCompeticion);
    Crear(C::m_pFechaActual, FechaInicial());
    // 5. Player table; 6. transfer list, then loan list; 7. staff market;
    // 8. call-up dates; 9. human managers; 10. coach table; 11. stadiums;
    // 12. notice templates; 13. latest transfers; 14. statistics store.
    Crear(C::m_pListaJugadores);
    Crear(C::m_pListaTransferibles);
    Crear(C::m_pListaCedibles);
    Crear(C::m_pMercadoEmpleados);
    Crear(C::m_pFechasConvocatoria);
    Crear(C::m_pListaManagers);
    Crear(C::m_pListaEntrenadores);
    Crear(C::m_pListaEstadios);
    Crear(C::m_pPlantillasAvisos);
    Crear(C::m_pUltimosFichajes);
    Crear(C::m_pEstadisticas);
    // 15. Day results; 16. online competitions; 17. online competition data.
    Crear(C::m_pPartidosDia);
    Crear(C::m_pCompeticionesOnline);
    Crear(C::m_pDatosCompeticionesOnline);
    // 18., 19. The scratch offers an online client sends, cleared.
    Crear(C::m_pOfertaContratoOnline)->Limpiar();
    Crear(C::m_pOfertaJugadorOnline);
    // 20. Options at their defaults; 21. country table; 22. per-country settings.
    Crear(C::m_pOpciones);
    Crear(C::m_pListaPaises);
    Crear(C::m_pAjustesPaises);
}
}  // namespace

void FallarAsignacionContexto(int n)
{
    t_nFalloPedido = n;
}

void CrearContextoJuego()
{
    t_nAsignaciones = 0;
    // A new context's players are new: nothing kept from the skills of an earlier context's
    // players holds for them, even where a player lies where one of those lay.
    AnotarCambioCualidades();
    try {
        CrearMiembros();
    } catch (...) {
        t_nFalloPedido = 0;
        throw;
    }
    t_nFalloPedido = 0;
}

void DestruirContextoJuego()
{
    Liberar(C::m_pListaEquipos, [](CListaEquipos& t) { t.Liberar(); });
    Liberar(C::m_pListaCompeticiones, [](CListaCompeticiones& l) { l.LiberarListas(); });
    C::m_pCompeticiones = nullptr;
    Liberar(C::m_pIdCompeticion);
    C::m_pIdCompeticionActual = nullptr;
    Liberar(C::m_pFechaActual);
    Liberar(C::m_pListaJugadores, [](CListaJugadores& t) { t.Liberar(); });
    Liberar(C::m_pListaTransferibles, [](CListaTransferibles& l) { l.Vaciar(); });
    Liberar(C::m_pListaCedibles, [](CListaTransferibles& l) { l.Vaciar(); });
    Liberar(C::m_pMercadoEmpleados, [](CEmpleados& m) { m.Vaciar(); });
    Liberar(C::m_pFechasConvocatoria, [](CFechasConvocatoria& f) { f.Liberar(); });
    Liberar(C::m_pListaManagers, [](CListaManagers& l) { l.RemoveAll(); });
    Liberar(C::m_pListaEntrenadores, [](CListaEntrenadores& t) { t.Liberar(); });
    Liberar(C::m_pListaEstadios, [](CListaEstadios& t) { t.RemoveAll(); });
    Liberar(C::m_pPlantillasAvisos, [](CPlantillasAvisos& p) { p.Vaciar(); });
    Liberar(C::m_pUltimosFichajes, [](CListaUltimosFichajes& l) { l.RemoveAll(); });
    Liberar(C::m_pEstadisticas, [](CEstadisticas& e) { e.Vaciar(); });
    Liberar(C::m_pPartidosDia, [](CListaPartidos& l) { l.RemoveAll(); });
    Liberar(C::m_pCompeticionesOnline, [](CListaCompeticionesEquiposSolo& l) { l.RemoveAll(); });
    Liberar(C::m_pDatosCompeticionesOnline, [](CListaPaginasCompeticion& l) { l.RemoveAll(); });
    Liberar(C::m_pOfertaContratoOnline);
    Liberar(C::m_pOfertaJugadorOnline);
    Liberar(C::m_pOpciones);
    Liberar(C::m_pListaPaises, [](CListaPaises& p) { p.Liberar(); });
    Liberar(C::m_pAjustesPaises);
    // The current competition and match pointed into what is now released.
    C::m_pCompeticionActual = nullptr;
    C::m_pPartidoActual = nullptr;
}
