// CContextoJuego: the per-thread game context, one block of thread-local
// fields that points to every table of the football database and holds the
// state the whole game shares (date, current competition and match, options).
//
// All game logic reaches the database through these fields; no
// table is passed as an argument. Each thread sees its own block: it starts
// zero except the presentation flag (1), and only the thread that calls
// CrearContextoJuego has tables.
#pragma once
#include <cstdint>

#include "core/ajustespaises.h"
#include "core/competicionesequipossolo.h"
#include "core/empleados.h"
#include "core/estadisticas.h"
#include "core/fecha.h"
#include "core/fechasconvocatoria.h"
#include "core/idcompeticion.h"
#include "core/listacompeticiones.h"
#include "core/listaentrenadores.h"
#include "core/listaequipos.h"
#include "core/listaestadios.h"
#include "core/listajugadores.h"
#include "core/listamanagers.h"
#include "core/listapartidos.h"
#include "core/listatransferibles.h"
#include "core/listaultimosfichajes.h"
#include "core/ofertaclub.h"
#include "core/ofertajugador.h"
#include "core/opciones.h"
#include "core/paginascompeticion.h"
#include "core/paises.h"
#include "core/plantillasavisos.h"

class CCacheArchivos;
class CCompeticion;
class CNoticias;

// The shared instance of one online data class on this thread and how many
// users hold it.
struct CInstanciaVTDA {
    void* m_pInstancia = nullptr;   // shared instance, none when the count is 0
    uint32_t m_nReferencias = 0;    // reference count
};

class CContextoJuego {
public:
    static constexpr int kNumClasesVTDA = 105;  // online data classes with a shared instance

    static thread_local constinit uint32_t m_nSemana;         // week of the season 0..51
    static thread_local constinit uint8_t m_bPartidaOnline;   // an online game is running
    static thread_local constinit uint8_t m_bSinMensajes;     // no message window is shown
    static thread_local constinit uint8_t m_bClienteOnline;   // this thread follows an online game as a client
    static thread_local constinit uint8_t m_bServidorOnline;  // this thread runs an online game's season as its server

    static thread_local constinit COpciones* m_pOpciones;
    static thread_local constinit CPlantillasAvisos* m_pPlantillasAvisos;
    static thread_local constinit CListaEntrenadores* m_pListaEntrenadores;
    static thread_local constinit CFechasConvocatoria* m_pFechasConvocatoria;
    static thread_local constinit CListaUltimosFichajes* m_pUltimosFichajes;
    static thread_local constinit CEmpleados* m_pMercadoEmpleados;
    static thread_local constinit CListaEquipos* m_pListaEquipos;
    static thread_local constinit CListaEstadios* m_pListaEstadios;
    static thread_local constinit CEstadisticas* m_pEstadisticas;
    static thread_local constinit CListaJugadores* m_pListaJugadores;
    static thread_local constinit CListaTransferibles* m_pListaTransferibles;  // transfer list
    static thread_local constinit CListaTransferibles* m_pListaCedibles;       // loan list
    static thread_local constinit CNoticias* m_pNoticias;            // news store; only while a game runs, not released here
    static thread_local constinit CListaManagers* m_pListaManagers;
    static thread_local constinit CAjustesPaises* m_pAjustesPaises;
    static thread_local constinit CCacheArchivos* m_pCacheArchivos;  // open archives; only during a database load
    static thread_local constinit CListaPaises* m_pListaPaises;
    static thread_local constinit CListaCompeticiones* m_pListaCompeticiones;  // owning
    static thread_local constinit CListaCompeticiones* m_pCompeticiones;       // the same list, not owning
    static thread_local constinit CIdCompeticion* m_pIdCompeticion;            // owning
    static thread_local constinit CIdCompeticion* m_pIdCompeticionActual;      // the same reference, not owning
    static thread_local constinit CCompeticion* m_pCompeticionActual;  // competition being processed, not owning
    static thread_local constinit uint8_t m_bMostrarPartidos;  // presentation flag; 0: no computer match watched, no competition screen
    static thread_local constinit CPartido* m_pPartidoActual;  // match being played or shown, not owning
    static thread_local constinit uint32_t m_nCambiosDia;      // events of the date being processed, one bit each
    static thread_local constinit CListaPartidos* m_pPartidosDia;  // the day's results received by an online client
    static thread_local constinit CNXDate* m_pFechaActual;     // current date; 1 January 2000 when created

    static thread_local constinit CInstanciaVTDA m_aInstanciasVTDA[kNumClasesVTDA];
    static thread_local constinit const void* m_pClaseOnlineActual;  // online class being streamed, none otherwise
    static thread_local constinit CListaCompeticionesEquiposSolo* m_pCompeticionesOnline;
    static thread_local constinit CListaPaginasCompeticion* m_pDatosCompeticionesOnline;
    static thread_local constinit int32_t m_nNivelSeguroOnline;      // insurance level 1..3 an online client sends
    static thread_local constinit uint16_t m_nEquipoVendedorOnline;  // selling club of an offer check
    static thread_local constinit COfertaJugador* m_pOfertaContratoOnline;  // scratch player-side offer
    static thread_local constinit COfertaClub* m_pOfertaJugadorOnline;      // scratch club-side offer
};

// Builds every owning member of this thread's context, in a fixed order, each
// empty. An allocation that returns nothing throws CGFXException -65534 with
// an empty text; the members built before it stay, for DestruirContextoJuego.
void CrearContextoJuego();

// Releases every owning member of this thread's context that is present, in
// the fixed order, and clears the fields. Safe on a partly built context and
// on one never built.
void DestruirContextoJuego();

// Test seam: the n-th allocation (1 = the first) of this thread's next
// CrearContextoJuego returns nothing; 0 turns it off. Used once.
void FallarAsignacionContexto(int n);
