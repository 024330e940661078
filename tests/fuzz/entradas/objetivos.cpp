// The table of fuzz targets.
#include "objetivos.h"

#include <cstring>

namespace fuzzklb {

// Builds the table that ties each target's text name to its pair of functions, and returns it by
// reference. The order of the rows is the order in which a caller that walks the table meets the
// targets. The text name cannot be used to derive the function names: "red_tramas" runs
// ProbarTramasRed and "directorio_billetes" runs ProbarBilletesDirectorio, so this table is the
// only link between them.
const std::vector<SObjetivoFuzz>& Objetivos()
{
    // As a local static, the table is built on the first call and lives until the program ends, so
    // references and pointers into it stay valid. A new target needs a row here as well as its two
    // declarations in the header.
    static const std::vector<SObjetivoFuzz> tabla = {
        {"archivos_bd", ProbarArchivosBD, SemillasArchivosBD},
        {"registros_bd", ProbarRegistrosBD, SemillasRegistrosBD},
        {"editor", ProbarEditor, SemillasEditor},
        {"listas_texto", ProbarListasTexto, SemillasListasTexto},
        {"ajustes", ProbarAjustes, SemillasAjustes},
        {"ajustes_servidor", ProbarAjustesServidor, SemillasAjustesServidor},
        {"tacticas", ProbarTacticas, SemillasTacticas},
        {"registros_animacion", ProbarRegistrosAnimacion, SemillasRegistrosAnimacion},
        {"partido", ProbarPartido, SemillasPartido},
        {"competiciones", ProbarCompeticiones, SemillasCompeticiones},
        {"oficina", ProbarOficina, SemillasOficina},
        {"imagenes", ProbarImagenes, SemillasImagenes},
        {"registros_partida", ProbarRegistrosPartida, SemillasRegistrosPartida},
        {"sonido", ProbarSonido, SemillasSonido},
        {"red_tramas", ProbarTramasRed, SemillasTramasRed},
        {"lotes_red", ProbarLotesRed, SemillasLotesRed},
        {"tramas_serie", ProbarTramasSerie, SemillasTramasSerie},
        {"mensajes_sala", ProbarMensajesSala, SemillasMensajesSala},
        {"eleccion_equipo", ProbarEleccionEquipo, SemillasEleccionEquipo},
        {"agenda_modem", ProbarAgendaModem, SemillasAgendaModem},
        {"jugadores_multi", ProbarJugadoresMulti, SemillasJugadoresMulti},
        {"directorio_respuestas", ProbarRespuestasDirectorio, SemillasRespuestasDirectorio},
        {"directorio_peticiones", ProbarPeticionesDirectorio, SemillasPeticionesDirectorio},
        {"directorio_billetes", ProbarBilletesDirectorio, SemillasBilletesDirectorio},
        {"fichero_login", ProbarFicheroLogin, SemillasFicheroLogin},
        {"partida_servidor", ProbarPartidaServidor, SemillasPartidaServidor},
        {"canal_mensajes", ProbarMensajesCanal, SemillasMensajesCanal},
        {"ronda_servidor", ProbarRondaServidor, SemillasRondaServidor},
        {"ronda_cliente", ProbarRondaCliente, SemillasRondaCliente},
        {"cola_eventos", ProbarColaEventos, SemillasColaEventos},
        {"grupos_datos", ProbarGruposDatos, SemillasGruposDatos},
        {"estado_bd", ProbarEstadoBD, SemillasEstadoBD},
        {"activos_3d", ProbarActivos3D, SemillasActivos3D},
        {"video_avi", ProbarVideoAvi, SemillasVideoAvi},
        {"paletas", ProbarPaletas, SemillasPaletas},
        {"ayuda_html", ProbarAyudaHtml, SemillasAyudaHtml},
        {"ficheros_texto", ProbarFicherosTexto, SemillasFicherosTexto},
        {"datos_juego", ProbarDatosJuego, SemillasDatosJuego},
        {"actualizaciones", ProbarActualizaciones, SemillasActualizaciones},
        {"goles", ProbarGoles, SemillasGoles},
        {"partida_guardada", ProbarPartidaGuardada, SemillasPartidaGuardada},
        {"cuerpo_partida_guardada", ProbarCuerpoPartidaGuardada, SemillasCuerpoPartidaGuardada},
        {"mensajes_enlaces", ProbarMensajesEnlaces, SemillasMensajesEnlaces},
        {"partida_online", ProbarPartidaOnline, SemillasPartidaOnline},
        {"clases_equipo", ProbarClasesEquipo, SemillasClasesEquipo},
        {"clases_competicion", ProbarClasesCompeticion, SemillasClasesCompeticion},
        {"clases_jugador", ProbarClasesJugador, SemillasClasesJugador},
    };
    return tabla;
}

// Walks the table from the start and compares whole names, case included: "ajustes" does not match
// "ajustes_servidor". The name must not be null, since strcmp reads it. The result points into the
// static table, so the caller must not free it.
const SObjetivoFuzz* BuscarObjetivo(const char* nombre)
{
    // The first match wins, so a second row with the same name would never be found from here.
    for (const SObjetivoFuzz& o : Objetivos())
        if (std::strcmp(o.m_szNombre, nombre) == 0)
            return &o;
    // Reached by an unknown name and also by an empty one, as no row has an empty name.
    return nullptr;
}

}  // namespace fuzzklb
