// What the multiplayer set-up, its connection dialogs and the game-created lobby share: the version
// tag of local-network games, the local players record, the two files the set-up writes
// (save\jugadoresmulti.dat, save\partidomulti.dat), the modem dialog's address book (agenda.agd),
// the lobby's messages and rules, and the messages of the team choice over the network.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class COpcionesPartido;

// ---- version tag -----------------------------------------------------------------------------
// The six visible bytes that end every local-network session name and start the players file.
inline constexpr uint8_t kEtiquetaVersionRed[6] = {0xAC, 0x76, 0x31, 0x2E, 0x35, 0xAE};
inline constexpr size_t kBytesEtiquetaVersionRed = 6;
// A listed session name ends in this program's tag (a name shorter than the tag does not).
bool EtiquetaVersionCorrecta(const char* nombre);
// The session name of a typed game name: the name followed by the tag.
std::string NombreSesionConEtiqueta(const char* nombre);

// The TCP port of games between machines when none is typed; a local-network or created game
// listens on it on every interface of this machine.
inline constexpr uint16_t kPuertoRedMulti = 27100;
// The address the TCP provider is chosen with: a typed host (with the default port when it has
// none), or for a game this machine creates (null or empty) every interface at the default port.
std::string DireccionTcpMulti(const char* escrita);

// ---- local players record --------------------------------------------------------------------
// Connection kinds of the set-up.
enum ETipoConexionMulti : int32_t {
    kConexionNinguna = -1,
    kConexionRed = 0,
    kConexionModem = 1,
    kConexionSerie = 2,
    kConexionInternet = 3,
};

struct SJugadoresLocales {
    static constexpr int kMax = 3;
    static constexpr size_t kBytesNombre = 32;
    static constexpr size_t kBytesMaquina = 256;
    char m_aszNombres[kMax][kBytesNombre] = {};
    uint32_t m_nJugadores = 0;
    char m_szMaquina[kBytesMaquina] = {};

    // The switched-on players' names, in order, into the first slots (each cut to 31 characters
    // and terminated); the count; the other slots empty.
    void Rellenar(const char* maquina, const bool activos[kMax], const char* const nombres[kMax]);
};

// The program's one record, the chosen connection kind and the number of players of the game
// being created (2, 3 or 4).
SJugadoresLocales& JugadoresLocales();
int32_t& TipoConexionMulti();
int32_t& NumeroJugadoresPartidaRed();

// The multiplayer match configuration that the set-up, its key windows and the lobby edit: made
// with the match defaults on first use.
COpcionesPartido& OpcionesPartidoMulti();

// ---- save\jugadoresmulti.dat -----------------------------------------------------------------
inline constexpr size_t kBytesJugadoresMulti = 1035;
// The file's 1,035 bytes: the tag and a zero, the kind, the machine name, then each player's
// switch byte and name (every text in 256 bytes, terminated, zeros after).
std::vector<uint8_t> CodificarJugadoresMulti(int32_t tipo, const char* maquina, const bool activos[3],
                                             const char* const nombres[3]);
// Written under a temporary name and put in place only whole; false when it could not be.
bool GrabarJugadoresMulti(const char* ruta, int32_t tipo, const char* maquina, const bool activos[3],
                          const char* const nombres[3]);
// The set-up's choices read back from the file's bytes (to fill the set-up window again): false,
// with nothing taken, unless exactly 1,035 bytes that start with the tag and a zero, a kind 0..3,
// switch bytes 0 or 1 and every text ended within its 256 bytes.
struct SJugadoresMultiLeidos {
    int32_t m_nTipo = kConexionNinguna;
    std::string m_sMaquina;
    bool m_abActivos[3] = {};
    std::string m_asNombres[3];
};
bool LeerJugadoresMulti(const uint8_t* datos, size_t bytes, SJugadoresMultiLeidos& leidos);
// The multiplayer match configuration in the format of save\partido.dat, the same way.
bool GrabarPartidoMulti(const char* ruta, const COpcionesPartido& opciones);

// ---- agenda.agd ------------------------------------------------------------------------------
class CAgendaModem {
public:
    static constexpr int kEntradas = 32;
    static constexpr size_t kBytesTexto = 256;
    static constexpr size_t kBytesFichero = kEntradas * 2 * kBytesTexto;  // 16,384

    enum EResultado { kLeida, kNoExiste, kTamanoMalo, kTextoSinFin };

    struct SEntrada {
        char m_szNombre[kBytesTexto] = {};
        char m_szNumero[kBytesTexto] = {};
    };

    // The book from a file's bytes: only exactly 16,384 bytes whose every text ends within its
    // 256; otherwise the book is left as it was.
    EResultado Decodificar(const uint8_t* datos, size_t bytes);
    std::vector<uint8_t> Codificar() const;
    // Reads the file at a program path; a missing or malformed file leaves the book as it was (a
    // malformed one is moved aside, "agenda.agd.danado", and said through the damaged-files point).
    EResultado Leer(const char* ruta);
    // Writes the whole book under a temporary name, put in place only whole. A book there that the
    // game may not read is kept aside first as "agenda.agd.ilegible" (false, nothing written, when
    // it cannot be moved); a failed write leaves the file as it was (ErrorUltimaEscritura says why).
    bool Grabar(const char* ruta) const;

    // Stores a name and a number into entry i (each cut to 255 characters); false out of range.
    bool Poner(int i, const char* nombre, const char* numero);
    // Empties entry i's name and number.
    bool Borrar(int i);
    const SEntrada& Entrada(int i) const { return m_aEntradas[static_cast<size_t>(i)]; }

private:
    std::array<SEntrada, kEntradas> m_aEntradas{};
};

// ---- join request and lobby messages ---------------------------------------------------------
// The first word's low 5 bits give the type; the bits above mean nothing.
enum ETipoMensajeSala : uint32_t {
    kSalaRoster = 0,
    kSalaLocal = 2,
    kSalaVisitante = 3,
    kSalaDuracion = 4,
    kSalaClima = 5,
    kSalaNoche = 6,
    kSalaEmpezar = 7,
    kSalaExpulsado = 8,
    kSalaUnion = 9,
    kSalaPideLocal = 17,
    kSalaPideVisitante = 18,
};
inline constexpr uint32_t kMascaraTipoSala = 0x1F;
inline constexpr size_t kBytesRosterSala = 176;
inline constexpr int kMaxParticipantesSala = 4;

struct SParticipanteSala {
    char m_szNombre[32] = {};
    uint32_t m_nId = 0;
    uint32_t m_nEquipo = 0;
};

// What the host shows and sends: both teams, the length state (114..117), the weather
// (0, 1, 2, 4), day or night, and up to four participants (entry 0 the host).
struct SEstadoSala {
    static constexpr uint32_t kDuracionPrimera = 114;
    static constexpr uint32_t kDuracionUltima = 117;
    uint32_t m_nLocal = 0;
    uint32_t m_nVisitante = 0;
    uint32_t m_nDuracion = kDuracionPrimera;
    uint32_t m_nClima = 0;
    uint32_t m_nNoche = 0;
    std::vector<SParticipanteSala> m_aParticipantes;
};

// A received lobby message, checked.
struct SMensajeSala {
    uint32_t m_nTipo = 0;
    uint32_t m_nValor = 0;     // the u32 of the 8-byte types
    SEstadoSala m_Roster;      // type 0: participants and both teams
};

std::vector<uint8_t> CodificarRosterSala(const SEstadoSala& estado);
// The 8-byte messages (types 2 to 6, 9, 17, 18).
std::vector<uint8_t> CodificarValorSala(uint32_t tipo, uint32_t valor);
// The 4-byte messages (types 7, 8).
std::vector<uint8_t> CodificarAvisoSala(uint32_t tipo);
// False for anything but exactly one known message: its size must be that of its type, a
// roster's count at most four, its names ended within their 32 bytes, slots past the count
// empty, a length state within 114..117, a weather 0, 1, 2 or 4, a participant row within 0..3.
bool LeerMensajeSala(const uint8_t* datos, size_t bytes, SMensajeSala& mensaje);

// Cycles of the lobby's three settings.
uint32_t DuracionSiguiente(uint32_t estado);
uint32_t DuracionAnterior(uint32_t estado);
uint32_t ClimaSiguiente(uint32_t clima);
// The index 0..3 of a length state (what the match configuration keeps).
inline uint32_t IndiceDuracion(uint32_t estado) { return estado - SEstadoSala::kDuracionPrimera; }

// Where the host's messages go: the id of every participant after the first whose id differs from
// the one before it (one message per machine).
std::vector<uint32_t> DestinosSala(const std::vector<SParticipanteSala>& participantes);
// The participant a kick is aimed at: the last row shown pressed; 0 (nothing sent) when none is
// pressed or when it is the server's own.
uint32_t ObjetivoExpulsion(const std::vector<SParticipanteSala>& participantes, const bool pulsados[4],
                           uint32_t idServidor);

// ---- team choice over the network --------------------------------------------------------------
enum ETipoEleccionEquipo : uint32_t { kEquipoPregunta = 5, kEquipoReclamo = 6 };
inline constexpr size_t kBytesPeticionEquipo = 8;
inline constexpr size_t kBytesRespuestaEquipo = 12;
struct SRespuestaEquipo {
    uint32_t m_nTipo = 0;
    uint32_t m_nEquipo = 0;
    uint32_t m_nPoseedor = 0;
    bool Concede() const { return m_nPoseedor == m_nEquipo; }
};
std::vector<uint8_t> CodificarPeticionEquipo(uint32_t tipo, uint16_t equipo);
std::vector<uint8_t> CodificarRespuestaEquipo(uint32_t tipo, uint32_t equipo, uint32_t poseedor);
// False unless exactly 12 bytes of a known kind.
bool LeerRespuestaEquipo(const uint8_t* datos, size_t bytes, SRespuestaEquipo& respuesta);
