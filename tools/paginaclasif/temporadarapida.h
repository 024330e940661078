// The season of the page-drawing tools: a fresh folder for the sample world, the game context on that
// world with the competitions a tool draws, and the days played as the game plays them, every match by
// the quick simulation.
#pragma once
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "competitions/enlacecompeticionesequipojuego.h"
#include "competitions/enlacecompeticionesjuego.h"
#include "competitions/enlacepartidoequipo.h"
#include "club/instalarclub.h"
#include "competitions/listacompeticiones.h"
#include "core/cargabasedatos.h"
#include "core/contexto.h"
#include "core/fechasconvocatoria.h"
#include "core/listaequipos.h"
#include "core/opciones.h"
#include "core/paises.h"
#include "platform/lienzo/gfx/pantalla.h"
#include "platform/win/crt.h"
#include "platform/win/rutas.h"
#include "tools/makeworld/graficoscompeticiones.h"
#include "tools/makeworld/graficosclasificacion.h"
#include "tools/makeworld/graficospantallas.h"
#include "tools/makeworld/graficosseleccion.h"
#include "tools/makeworld/mundo.h"
#include "tools/paginaclasif/diajuego.h"

// A new temporary folder made the game folder; "" (with a message) when it cannot be made.
inline std::string CarpetaHerramienta(const char* herramienta)
{
    std::string carpeta = (std::filesystem::temp_directory_path() / (std::string("klb-") + herramienta + "-XXXXXX")).string();
    if (!::mkdtemp(carpeta.data())) {
        std::fprintf(stderr, "%s: no temporary folder\n", herramienta);
        return "";
    }
    SetCarpetaJuego(carpeta);
    return carpeta;
}

// The sample world written into the game folder with the pictures the competition pages and their
// selectors draw; false (with a message) when any of it cannot be written.
inline bool EscribirMundoPaginas(const char* herramienta, const COpcionesMundo& opciones)
{
    if (GenerarMundo(opciones) && EscribirGraficosPantallasMundo() && EscribirGraficosCompeticionesMundo() &&
        EscribirGraficosClasificacionMundo() && EscribirGraficosSeleccionMundo())
        return true;
    std::fprintf(stderr, "%s: the sample world could not be written\n", herramienta);
    return false;
}

// The game context on the world of the game folder (the seed 17, the foreign leagues' option as asked),
// the links the season needs, the database and the call-up dates, then the competitions of `ids` added,
// started and loaded; false (with a message) when one of them fails.
inline bool CargarMundoHerramienta(const char* herramienta, const std::vector<int32_t>& ids, bool ligasExtranjeras)
{
    klb_srand(17);
    CrearContextoJuego();
    if (ligasExtranjeras)
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_LIGAS_EXTRANJERAS, 1);
    InstalarEnlaceCompeticiones();
    InstalarEnlaceCompeticionesEquipo();
    InstalarPasosEquipoPartido();
    if (!CargarBaseDatos() || !CContextoJuego::m_pFechasConvocatoria->Cargar()) {
        std::fprintf(stderr, "%s: the database could not be read\n", herramienta);
        return false;
    }
    CListaCompeticiones& lista = *CContextoJuego::m_pCompeticiones;
    for (int32_t c : ids)
        if (!lista.AnadirPorId(c)) {
            std::fprintf(stderr, "%s: competition %d missing\n", herramienta, c);
            return false;
        }
    lista.Inicializar();
    lista.CargarTodas();
    return true;
}

// A tool's start: its temporary folder, the sample world with the pages' pictures and the game
// context with the competitions of `ids` (CargarMundoHerramienta); the folder, or "" (with a
// message) when a step fails.
inline std::string PrepararHerramienta(const char* herramienta, const COpcionesMundo& opciones,
                                       const std::vector<int32_t>& ids, bool ligasExtranjeras)
{
    std::string carpeta = CarpetaHerramienta(herramienta);
    if (carpeta.empty() || !EscribirMundoPaginas(herramienta, opciones) ||
        !CargarMundoHerramienta(herramienta, ids, ligasExtranjeras))
        return "";
    return carpeta;
}

// A tool's start on the full sample world: its temporary folder, the world written into it, the
// game's hooks, the draws seeded and the database and call-up dates loaded, with the foreign leagues
// and the monthly awards on and no match shown. The folder, or "" (with a message) when a step fails.
inline std::string PrepararMundoCompleto(const char* herramienta, uint32_t semilla)
{
    std::string carpeta = CarpetaHerramienta(herramienta);
    if (carpeta.empty())
        return "";
    CrearContextoJuego();
    const bool mundo = GenerarMundo(COpcionesMundo());
    DestruirContextoJuego();
    if (!mundo) {
        std::fprintf(stderr, "%s: the sample world could not be written\n", herramienta);
        return "";
    }
    InstalarEnlaceCompeticiones();
    InstalarEnlaceCompeticionesEquipo();
    InstalarPasosEquipoPartido();
    InstalarClub();
    klb_srand(semilla);
    CrearContextoJuego();
    CContextoJuego::m_pListaPaises->Cargar();
    if (!CargarBaseDatos() || !CContextoJuego::m_pFechasConvocatoria->Cargar()) {
        std::fprintf(stderr, "%s: the database could not be read\n", herramienta);
        return "";
    }
    COpciones& o = *CContextoJuego::m_pOpciones;
    o.SetOpcion(OPCION_LIGAS_EXTRANJERAS, 1);
    o.SetOpcion(OPCION_PREMIOS_MENSUALES, 1);
    CContextoJuego::m_bMostrarPartidos = 0;
    return carpeta;
}

// A tool's end: the window closed, the competitions and the game context gone, the temporary folder
// removed.
inline void TerminarHerramienta(const std::string& carpeta)
{
    CGFXPantalla::Cerrar();
    CContextoJuego::m_pCompeticiones->BorrarTodas();
    DestruirContextoJuego();
    std::error_code ec;
    std::filesystem::remove_all(carpeta, ec);
}

// The season from the competitions' first date, day by day, until `listo` (asked each morning with the
// day) answers true or `maxDias` have been played; the date reached stays the game's date. The clubs'
// start of a game (contracts made afresh, budgets set) comes only before the game's first season, as
// in the game: run before every season, it gave old players on long contracts new ones each summer,
// so that none of them retired.
template <class FnListo>
void JugarTemporadaRapida(int maxDias, FnListo listo, bool primeraTemporada = true)
{
    CListaCompeticiones& lista = *CContextoJuego::m_pCompeticiones;
    CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    if (primeraTemporada)
        equipos.IniciarTemporada();
    equipos.NuevaTemporada();
    equipos.m_bTemporadaEnCurso = 1;
    CNXDate& fecha = *CContextoJuego::m_pFechaActual;
    lista.PrimeraFecha(fecha);
    for (int dias = 0; dias < maxDias && !listo(fecha); ++dias) {
        JugarDiaComoElJuego(fecha);
        fecha.SumarDias(1);
    }
}
