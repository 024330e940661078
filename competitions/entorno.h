// What the competition framework reads of the rest of the game: the game context (competition
// list, date, options, per-country settings), the team and player records, the generator, number
// formatting and files.
//
// Every such access of the framework goes through these few functions, so that its rules stay
// readable. The team and player queries go to a source that reads the game context's tables; a
// test may install a source of hand-made teams in its place.
#pragma once
#include <cstdint>

class CCompeticion;
class CListaCompeticiones;
class CJugador;
class CNXDate;

// The team and player records as the competitions read them.
class CFuenteEquipos {
public:
    virtual ~CFuenteEquipos() = default;
    // A team without a record answers 0 (stadium, capacity, country, ranking, squad average) and "".
    virtual bool ExisteEquipo(uint32_t equipo) = 0;
    virtual uint16_t EstadioDeEquipo(uint32_t equipo) = 0;
    virtual int32_t AforoUtilEquipo(uint32_t equipo) = 0;
    virtual int PaisDeEquipo(uint32_t equipo) = 0;
    virtual int32_t RankingDeEquipo(uint32_t equipo) = 0;  // lower ranks first in the tie-breaks
    virtual const char* NombreDeEquipo(uint32_t equipo) = 0;
    virtual int32_t MediaPlantillaEquipo(uint32_t equipo) = 0;
    virtual bool SonAfiliados(uint32_t equipoA, uint32_t equipoB) = 0;
    // The best player of the team for one of the eleven places of the ideal eleven (goalkeeper
    // first), 0 when the team has none.
    virtual uint16_t MejorJugadorDelPuesto(uint32_t equipo, int puesto) = 0;
    virtual CJugador* Jugador(uint32_t idJugador) = 0;
    virtual int NacionalidadDeJugador(const CJugador* pJugador) = 0;
    virtual uint32_t RendimientoDeJugador(const CJugador* pJugador) = 0;
    virtual uint32_t ValorGeneralDeJugador(const CJugador* pJugador) = 0;
};

namespace Entorno {

// Installs the source of team and player records (null: the game context's tables); answers the
// previous one.
CFuenteEquipos* InstalarFuenteEquipos(CFuenteEquipos* pFuente);

// The competition list of this thread's game context; null without a context.
CListaCompeticiones* Competiciones();
// The competition of that list with the id; null without a context or when the game has none.
CCompeticion* Competicion(int32_t id);
// The current date of the game context; null without one.
CNXDate* FechaActual();
// The game context's week counter, 0 to 51 (0 on the first day of every season).
uint32_t SemanaActual();
// The game context's competition being processed and current-competition reference.
void SetCompeticionEnCurso(CCompeticion* pCompeticion);
void SetReferenciaActual(int32_t valor);

bool ExisteEquipo(uint32_t equipo);
uint16_t EstadioDeEquipo(uint32_t equipo);
int32_t AforoUtilEquipo(uint32_t equipo);
int PaisDeEquipo(uint32_t equipo);
int32_t RankingDeEquipo(uint32_t equipo);
const char* NombreDeEquipo(uint32_t equipo);
int32_t MediaPlantillaEquipo(uint32_t equipo);
bool SonAfiliados(uint32_t equipoA, uint32_t equipoB);
uint16_t MejorJugadorDelPuesto(uint32_t equipo, int puesto);
CJugador* Jugador(uint32_t idJugador);
int NacionalidadDeJugador(const CJugador* pJugador);
uint32_t RendimientoDeJugador(const CJugador* pJugador);
uint32_t ValorGeneralDeJugador(const CJugador* pJugador);

// Countries and settings.
bool EsPaisComunitario(int pais);
// Whether the competitions of a country are played in this game: without the multi-country option
// only Spain; with it, the ten league countries unless the players chose some (then their flags).
bool PaisActivo(int pais);
bool GetOpcion(int numero);  // a global option as a flag (options 6, 8, ...)

// The run-time generator: 0..32767.
int Rand();
// A number below n from the run-time generator.
int Azar(int n);

// The engine's number layout ("1.234") into a buffer.
void FormatearNumero(int numero, char* buffer, int tam);

// The drive letter of the update-file names (it maps to the game folder).
char UnidadActual();
// Deletes a file of the game folder; false when it could not be deleted.
bool BorrarFichero(const char* ruta);

}  // namespace Entorno
