// The fuzz targets: one entry point per reader of outside data (or family of
// records), shared by the libFuzzer programs and the corpus replay test.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace fuzzklb {

using CSemillas = std::vector<std::vector<uint8_t>>;

struct SObjetivoFuzz {
    const char* m_szNombre;                         // "archivos_bd": the program fuzz_archivos_bd
    void (*m_pfnProbar)(const uint8_t*, size_t);    // runs one input, checking the reader's promises
    void (*m_pfnSemillas)(CSemillas&);              // appends inputs made from the sample world
};

// Every target, in a fixed order.
const std::vector<SObjetivoFuzz>& Objetivos();
// The target of that name, or null.
const SObjetivoFuzz* BuscarObjetivo(const char* nombre);

// Each family's entry points (the environment must be prepared first).
void ProbarArchivosBD(const uint8_t* datos, size_t tamano);
void SemillasArchivosBD(CSemillas& semillas);
void ProbarRegistrosBD(const uint8_t* datos, size_t tamano);
void SemillasRegistrosBD(CSemillas& semillas);
void ProbarEditor(const uint8_t* datos, size_t tamano);
void SemillasEditor(CSemillas& semillas);
void ProbarListasTexto(const uint8_t* datos, size_t tamano);
void SemillasListasTexto(CSemillas& semillas);
void ProbarAjustes(const uint8_t* datos, size_t tamano);
void SemillasAjustes(CSemillas& semillas);
void ProbarAjustesServidor(const uint8_t* datos, size_t tamano);
void SemillasAjustesServidor(CSemillas& semillas);
void ProbarTacticas(const uint8_t* datos, size_t tamano);
void SemillasTacticas(CSemillas& semillas);
void ProbarRegistrosAnimacion(const uint8_t* datos, size_t tamano);
void SemillasRegistrosAnimacion(CSemillas& semillas);
void ProbarPartido(const uint8_t* datos, size_t tamano);
void SemillasPartido(CSemillas& semillas);
void ProbarCompeticiones(const uint8_t* datos, size_t tamano);
void SemillasCompeticiones(CSemillas& semillas);
// A competition record input (the target's form, its first byte choosing the record kind): the
// reader's answer, the stream's place after it and, when taken, the competition's written form,
// read into the competition the target keeps for its class or into one made for it alone. Empty
// for an input of another kind.
std::vector<uint8_t> LecturaClaseCompeticionFuzz(const uint8_t* datos, size_t tamano, bool nueva);
void ProbarOficina(const uint8_t* datos, size_t tamano);
void SemillasOficina(CSemillas& semillas);
void ProbarImagenes(const uint8_t* datos, size_t tamano);
void SemillasImagenes(CSemillas& semillas);
void ProbarRegistrosPartida(const uint8_t* datos, size_t tamano);
void SemillasRegistrosPartida(CSemillas& semillas);
void ProbarSonido(const uint8_t* datos, size_t tamano);
void SemillasSonido(CSemillas& semillas);
void ProbarTramasRed(const uint8_t* datos, size_t tamano);
void SemillasTramasRed(CSemillas& semillas);
void ProbarLotesRed(const uint8_t* datos, size_t tamano);
void SemillasLotesRed(CSemillas& semillas);
void ProbarTramasSerie(const uint8_t* datos, size_t tamano);
void SemillasTramasSerie(CSemillas& semillas);
void ProbarMensajesSala(const uint8_t* datos, size_t tamano);
void SemillasMensajesSala(CSemillas& semillas);
void ProbarEleccionEquipo(const uint8_t* datos, size_t tamano);
void SemillasEleccionEquipo(CSemillas& semillas);
void ProbarAgendaModem(const uint8_t* datos, size_t tamano);
void SemillasAgendaModem(CSemillas& semillas);
void ProbarJugadoresMulti(const uint8_t* datos, size_t tamano);
void SemillasJugadoresMulti(CSemillas& semillas);
void ProbarRespuestasDirectorio(const uint8_t* datos, size_t tamano);
void SemillasRespuestasDirectorio(CSemillas& semillas);
void ProbarPeticionesDirectorio(const uint8_t* datos, size_t tamano);
void SemillasPeticionesDirectorio(CSemillas& semillas);
void ProbarBilletesDirectorio(const uint8_t* datos, size_t tamano);
void SemillasBilletesDirectorio(CSemillas& semillas);
void ProbarFicheroLogin(const uint8_t* datos, size_t tamano);
void SemillasFicheroLogin(CSemillas& semillas);
void ProbarPartidaServidor(const uint8_t* datos, size_t tamano);
void SemillasPartidaServidor(CSemillas& semillas);
void ProbarMensajesCanal(const uint8_t* datos, size_t tamano);
void SemillasMensajesCanal(CSemillas& semillas);
void ProbarRondaServidor(const uint8_t* datos, size_t tamano);
void SemillasRondaServidor(CSemillas& semillas);
void ProbarRondaCliente(const uint8_t* datos, size_t tamano);
void SemillasRondaCliente(CSemillas& semillas);
void ProbarPartidaOnline(const uint8_t* datos, size_t tamano);
// The online whole game's fuzz program's set-up: the game folder, and the process's game context
// left to the target's kept game (CederContextoProceso).
void PrepararProcesoPartidaOnline();
// The online whole game's input (its selector byte, then the body) read over the game the target
// keeps, which is then checked put back whole (its written form as when it was made), or
// (`nueva`) over a game made anew for it, as the whole-game body's reader makes one: the answer
// and the body's written form after the read (a manager list's in full; none for a refused
// whole-game body). The game made anew draws from the clock as the reader's does, so that only what
// the body brings is compared; the kept game's own written form is checked whole.
std::vector<uint8_t> LecturaPartidaOnlineFuzz(const uint8_t* datos, size_t tamano, bool nueva);
void SemillasPartidaOnline(CSemillas& semillas);
void ProbarClasesEquipo(const uint8_t* datos, size_t tamano);
void SemillasClasesEquipo(CSemillas& semillas);
void ProbarClasesJugador(const uint8_t* datos, size_t tamano);
void SemillasClasesJugador(CSemillas& semillas);
void ProbarClasesCompeticion(const uint8_t* datos, size_t tamano);
void SemillasClasesCompeticion(CSemillas& semillas);
void ProbarColaEventos(const uint8_t* datos, size_t tamano);
void SemillasColaEventos(CSemillas& semillas);
void ProbarGruposDatos(const uint8_t* datos, size_t tamano);
void SemillasGruposDatos(CSemillas& semillas);
void ProbarEstadoBD(const uint8_t* datos, size_t tamano);
void SemillasEstadoBD(CSemillas& semillas);
void ProbarActivos3D(const uint8_t* datos, size_t tamano);
void SemillasActivos3D(CSemillas& semillas);
void ProbarVideoAvi(const uint8_t* datos, size_t tamano);
void SemillasVideoAvi(CSemillas& semillas);
void ProbarPaletas(const uint8_t* datos, size_t tamano);
void SemillasPaletas(CSemillas& semillas);
void ProbarAyudaHtml(const uint8_t* datos, size_t tamano);
void SemillasAyudaHtml(CSemillas& semillas);
void ProbarFicherosTexto(const uint8_t* datos, size_t tamano);
void SemillasFicherosTexto(CSemillas& semillas);
void ProbarDatosJuego(const uint8_t* datos, size_t tamano);
void SemillasDatosJuego(CSemillas& semillas);
void ProbarGoles(const uint8_t* datos, size_t tamano);
void SemillasGoles(CSemillas& semillas);
void ProbarActualizaciones(const uint8_t* datos, size_t tamano);
void SemillasActualizaciones(CSemillas& semillas);
// An update file input (the target's form, its first byte choosing the class): whether the read
// took it, whether the file stays and, when it was taken and gone, the competition's written form,
// read into the competition the target keeps for its class or into one made for it alone. Empty
// for an input that names no class.
std::vector<uint8_t> LecturaActualizacionFuzz(const uint8_t* datos, size_t tamano, bool nueva);
void ProbarPartidaGuardada(const uint8_t* datos, size_t tamano);
void SemillasPartidaGuardada(CSemillas& semillas);
void ProbarCuerpoPartidaGuardada(const uint8_t* datos, size_t tamano);
void SemillasCuerpoPartidaGuardada(CSemillas& semillas);
void ProbarMensajesEnlaces(const uint8_t* datos, size_t tamano);
void SemillasMensajesEnlaces(CSemillas& semillas);

}  // namespace fuzzklb
