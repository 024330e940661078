// CRepeticionGol: a saved goal: a thumbnail of the screen, a 1,028-byte header that describes the
// match (texts, pitch, weather, stadium, both sides and their players) and the replay tracks
// written after them, in the numbered files "goles\klbNNNNN.rpl".
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/win/ficherodatos.h"

class CControlPartido;
class CEquipoSim;
class CGFXSurface;

// One replay track as the file holds it: its ring of `capacidad` records of `tamRegistro` bytes in
// slot order, with the records held and the first and write indices. A track whose owner records
// nothing yet has no data: its ring is written as zeros with a count of 0.
struct SPistaRepeticion {
    const uint8_t* datos = nullptr;
    int tamRegistro = 0;
    int capacidad = 0;
    int cuenta = 0;
    int primero = 0;
    int escritura = 0;
    // Not a track but the bare count of the tracks that follow (a team's players on the pitch).
    bool bSoloCuenta = false;
};

// A track read back from a goal file: its counters and its ring's bytes in slot order (a team's
// player count alone for the count-only entries).
struct SPistaLeida {
    int cuenta = 0;
    int primero = 0;
    int escritura = 0;
    std::vector<uint8_t> datos;
};

class CRepeticionGol {
public:
    static constexpr int kTamCabecera = 1028;
    // Format 3 ends with the stadium's whole name after the tracks (the text and its terminator,
    // then their length as an int32; the header's field holds only its first 11 characters), and
    // keeps each figure's record and frame in its poses. Format 4 also keeps the two sides' whole
    // names and those of their players on the pitch (the header's fields hold 20 characters of
    // each), in a block between the tracks and the stadium's name: for each side its name and then
    // its 11 entries' names, each text with its terminator, then the block's length as an int32.
    static constexpr int kFormato = 4;
    static constexpr int kFormatoNombreEstadio = 3;
    static constexpr int kFormatoNombresEnteros = 4;
    // The longest names block a file may announce (24 names of a few dozen characters need far less).
    static constexpr int kMaxNombresEnteros = 8192;
    static constexpr int kNombresPorLado = 12;  // the side's, then its 11 entries'
    static constexpr std::size_t kMaxNombreEntero = 255;
    // The longest stadium name the end of the file holds, terminator included.
    static constexpr int kMaxNombreEstadio = 128;
    static constexpr int kMaxNumero = 99999;
    static constexpr int kAnchoMiniatura = 112;
    static constexpr int kAltoMiniatura = 84;
    // The longest thumbnail block a file may announce (a 112 x 84 picture needs far less).
    static constexpr int kMaxImagen = 1 << 20;
    // The records of every replay ring: 500, or 1,000 in files of the first format.
    static constexpr int kCapacidadFormato2 = 500;
    static constexpr int kCapacidadFormato1 = 1000;

    // The texts of the header: the two typed in the goal-save dialog, then the live match's
    // first, third and second texts.
    enum ETexto { kTitulo, kSubtitulo, kTextoPartido1, kTextoPartido3, kTextoPartido2, kNumTextos };
    // Offset and size of each text field in the header.
    static int OffsetTexto(ETexto t);
    static int TamTexto(ETexto t);

    // Offsets of the header.
    static constexpr int kOffVersion = 0;
    static constexpr int kOffEntradas = 132;  // entry ring: 0, first, end, current (4 int32) and 2 bytes
    static constexpr int kOffBandera = 153;
    static constexpr int kOffLargo = 156;
    static constexpr int kOffAncho = 160;
    static constexpr int kOffAforo = 164;
    static constexpr int kOffPublico = 168;
    static constexpr int kOffTerreno = 169;
    static constexpr int kOffCesped = 170;
    static constexpr int kOffEstadio = 172;
    static constexpr int kOffNieve = 176;
    static constexpr int kOffLluvia = 177;
    static constexpr int kOffBarro = 178;
    static constexpr int kOffModelo = 179;
    static constexpr int kOffGradas = 180;  // 36 bytes
    static constexpr int kOffNoche = 216;
    static constexpr int kOffEquipos = 220;  // two blocks of 392 bytes
    static constexpr int kTamEquipo = 392;
    static constexpr int kOffFinal = 1004;   // three 8-byte entries
    // Within a team block, and within one of its 11 player entries of 32 bytes.
    static constexpr int kEqId = 0, kEqNombre = 4, kEqGoles = 36, kEqJugadores = 40, kTamJugador = 32;
    static constexpr int kJugId = 0, kJugNombre = 4, kJugValores = 24, kJugFigura = 26;

    CRepeticionGol();

    uint8_t* Cabecera() { return m_aCabecera; }
    const uint8_t* Cabecera() const { return m_aCabecera; }
    int32_t Entero(int offset) const;
    float Real(int offset) const;

    // Copies a text into its field, cut to the field less its terminator; the stadium's (the
    // match's second text) is also kept whole, up to kMaxNombreEstadio - 1 characters, for the
    // end of the file.
    void PonerTexto(ETexto t, const char* texto);
    // A text as the file keeps it: the stadium's whole when the file has its block.
    const char* Texto(ETexto t) const;
    // The file's format (1 to kFormato).
    int Formato() const { return Entero(kOffVersion); }

    // Fills the match's part of the header from the live match object and the simulator's two
    // sides (their goals and players on the pitch) and the loader's grass digit.
    void RellenarCabecera(const CControlPartido& control, const CEquipoSim* equipos, int digitoCesped);

    // The thumbnail in the file's picture block, in the engine's picture encoding ("-FGP").
    // False when the picture is empty.
    bool PonerMiniatura(const CGFXSurface& miniatura);
    const std::vector<uint8_t>& Imagen() const { return m_aImagen; }
    // Decodes a picture block; false for a damaged one.
    static bool LeerMiniatura(const uint8_t* datos, std::size_t tam, CGFXSurface& destino);

    // The program path of goal file n ("goles\klb00042.rpl").
    static std::string NombreFichero(int n);
    // The first number without a file; -1 when every number up to 99,999 is taken.
    static int SiguienteNumero();

    // Writes a new goal file under the first free number: the thumbnail block, the header and
    // the tracks in order. The file is written under a temporary name and takes its own only once
    // complete, and never in place of a file already there. Its program path, or "" when it could
    // not be written (nothing is left behind then).
    std::string Grabar(const std::vector<SPistaRepeticion>& pistas) const;

    // Reads a file's thumbnail and header; false for a missing, short or damaged file (the
    // object is left as it was). `capacidad` receives the ring size its tracks use. The file is
    // opened as every data file is: a folder, a pipe or a device in its place is refused without
    // waiting. A file that is there and does not read is said, named with the reason (Motivo),
    // unless `avisar` is false: the caller then says it itself.
    bool LeerCabecera(const char* ruta, int* capacidad = nullptr, bool avisar = true);
    // Whether the file last read by LeerCabecera goes on after its header (a file of a header
    // alone holds no replay to play).
    bool ConPistas() const { return m_bConPistas; }

    // Reads the tracks after the thumbnail and the header, in the file's order, against the shape
    // the loaded match gives (`forma`: each track's record size and ring capacity, and each team's
    // players on the pitch as the count-only entries). False, with nothing kept, for a missing or
    // short file, a team count that is not the loaded team's, a ring whose counters do not fit
    // its capacity, or bytes left over after the last track.
    bool CargarPistas(const char* ruta, const std::vector<SPistaRepeticion>& forma,
                      std::vector<SPistaLeida>& pistas) const;
    // Why the last LeerCabecera or CargarPistas refused its file (kNinguno after one that read; the
    // tracks' reader keeps its reason without saying the file):
    // kFalta, kCarpeta, kNoRegular, kSinPermiso, kVacio, kCorto (fewer bytes than a header, or than
    // the picture block or a track says) or kDanado (a picture block's length out of its range,
    // counters that do not fit, bytes left over).
    EMotivoIlegible Motivo() const { return m_eMotivo; }

    // The crowd-size class of a usable capacity: 0 below 8,000, 1 below 35,000, else 2.
    static int ClaseAforo(int aforo);
    // The name of side `lado` (0 home, 1 away) of a header. The team block keeps at most
    // kMaxNombreEquipo characters of it (a fixed field that the files other players pass on share):
    // a longer name is taken whole from the loaded world's club of the block's id when it begins
    // with the stored characters; else the stored name.
    static constexpr std::size_t kMaxNombreEquipo = 20;
    static std::string NombreEquipo(const uint8_t* cabecera, int lado);
    // The name of the player of entry `entrada` (0 to 10) of side `lado`: his entry keeps at most
    // kMaxNombreJugador characters of it, and a longer name is taken whole, as a club's is, from
    // the loaded world's player of the entry's id.
    static constexpr std::size_t kMaxNombreJugador = 20;
    static std::string NombreJugador(const uint8_t* cabecera, int lado, int entrada);
    // The same names of the file last filled or read: whole as the file of format 4 keeps them
    // (where the whole name begins with the header's characters), else as the two above give them.
    std::string Equipo(int lado) const;
    std::string Jugador(int lado, int entrada) const;
    // Writes the header back into a live match object for a replay of the file: presentation mode
    // 5 (4 when no 3D can be shown), the pitch, stadium, crowd, weather and both teams with their
    // eleven players (names terminated within their 20 characters, taken whole from the loaded
    // world where they were cut).
    void RestaurarPartido(CControlPartido& control, bool hay3D) const;

    // Recorded steps available to replay (the highlights screen offers the replay when non-zero).
    uint32_t m_nGrabaciones = 0;

private:
    // Keeps the reason a file was refused and says the file (a missing one is not said); false.
    bool Rechazar(const char* ruta, EMotivoIlegible motivo, bool avisar) const;
    void PonerEntero(int offset, int32_t v);
    void PonerReal(int offset, float v);
    uint8_t m_aCabecera[kTamCabecera] = {};
    std::vector<uint8_t> m_aImagen;
    std::string m_sNombreEstadio;
    // The whole names of format 4 (empty: none kept), by side: its own, then its 11 entries'.
    std::string m_asNombres[2][kNombresPorLado];
    bool m_bConPistas = false;
    mutable EMotivoIlegible m_eMotivo = EMotivoIlegible::kNinguno;
};
