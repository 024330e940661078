// The simulator data's generator: animations, gestures, meshes, models, scenes, pictures and palettes, made from a seed.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/lienzo/3d/animacion.h"

class CEsqHum;
class CGFX3DMallaElastica;
class CGFX3DModelo;

// What kind of engine object loads a file of the simulator data.
enum ETipoRutaSim {
    kRutaTextura,    // a picture read by the texture loader (gif, bmp), or shown in a window (jpg)
    kRutaPaleta,     // a 768-byte palette
    kRutaModelo,     // a rigid model (o3d, p3d)
    kRutaMapa,       // a scene map (bsp)
    kRutaEsqueleto,  // a skeleton (fsq)
    kRutaAnimacion,  // an animation record (asq)
    kRutaGesto,      // a face gesture (pma)
    kRutaMalla,      // a skinned mesh (mpp)
};

struct SRutaSim {
    std::string sRuta;  // program path, Windows form
    ETipoRutaSim eTipo;
};

struct COpcionesSimgen {
    uint32_t m_nSemilla = 2000;  // one seed gives the same data, byte for byte
    // Team ids whose kits are drawn, with their two colours each (0xRRGGBB).
    struct SKit {
        int nEquipo = 0;
        uint32_t nColor1 = 0xFFFFFF, nColor2 = 0x000000;
    };
    std::vector<SKit> m_Kits;
};

struct CResumenSimgen {
    int m_nFicheros = 0;
    uint64_t m_nBytes = 0;
    std::vector<std::string> m_Errores;  // self-check failures (empty when every check passed)
};

// ---- paths --------------------------------------------------------------------------------
// Every path the simulator's loader can open, for every ground condition, day
// and night and modular piece count 0 to 7, without repetitions.
std::vector<SRutaSim> RutasSimgen(const COpcionesSimgen& opciones);
// Whether the engine loads a file of the game folder as its kind.
bool CargaRutaSim(const SRutaSim& ruta);

// ---- animations ---------------------------------------------------------------------------
// The shared human skeleton the records are made for, and its file's name.
constexpr const char* kEsqueletoSimgen = "esqbiped.fsq";
void EsqueletoSimgen(CEsqHum& esq);
// One catalogue record's clip, made in memory (contact window and ball vector
// included). False for an index outside the catalogue.
bool AnimacionSimgen(int registro, uint32_t semilla, CAnimacion& anim);
// Writes every record, the skeleton and the gestures into the game folder.
bool GeneraAnimacionesSimgen(uint32_t semilla, CResumenSimgen& resumen);
// The list of the clips the generator writes (the skeleton and every record's file), written beside
// them as its last file: one line per file, "CRC SIZE PATH" as `cksum FILE` prints it, the path
// relative to the game folder with '/'. ./run compares it with a fresh set's to bring an older
// folder's clips up to date, and tells the generator's files (their sums match the list) from a user's.
constexpr const char* kListaAnimacionesSimgen = "simuldat\\esquelanim\\animaciones.simgen";
// The POSIX checksum of a file's bytes (the CRC `cksum` prints).
uint32_t CksumSimgen(const std::vector<uint8_t>& datos);
// Makes the animation sets of matches played without the game folder's files (headless tools,
// benches, tests) take the skeleton and the records' clips made in memory with the default seed,
// each record made once a process and copied to every set that needs it. `activo` false removes
// the maker (missing files then leave their records unloaded, as before).
void InstalarAnimacionesSimgen(bool activo = true);

// ---- self-checks ---------------------------------------------------------------------------
// The checks of the records made in memory (windows, timings, directions,
// loops, speeds); each failure appends a line.
void CompruebaAnimacionesSimgen(uint32_t semilla, std::vector<std::string>& errores);

// Share of sampled ball paths for which some record fits, by situation.
struct SCoberturaSim {
    std::string sNombre;
    int nMuestras = 0;
    int nCubiertas = 0;
    double Parte() const { return nMuestras ? static_cast<double>(nCubiertas) / nMuestras : 0.0; }
};
std::vector<SCoberturaSim> CoberturaSimgen(uint32_t semilla);
// Whether the records of a kind must carry a contact window.
bool TipoConVentanaSimgen(int tipo);
// The record whose family makes the file of a record (files shared by several records are made once).
int RegistroDeFicheroSimgen(int registro);
// The goalkeeper's catch standing (the first dive record): the ball held before his chest over its
// whole clip, with no timing of its own among the dives'.
bool AtrapeDePieSimgen(int registro);
// A PNG of one record of every kind at its contact frame (a real path, for a human look).
bool HojaContactosSimgen(uint32_t semilla, const std::string& rutaPng);
// A record's frames, window and ball points in text, for a human look.
std::string VolcadoRegistroSimgen(int registro, uint32_t semilla);
// The player's or the keeper's mesh made in memory; the head piece's vertex count, -1 on failure.
int MallaFiguraSimgen(bool portero, CGFX3DMallaElastica& malla);
// The referee's card model (the yellow and the red card share it) as the generator writes it, made in
// memory: centimetres, x the way he faces, y his left, z along his forearm, centred on the point he
// holds it at.
bool ModeloTarjetaSimgen(CGFX3DModelo& modelo);
// Triangles of the player's or the keeper's mesh.
int TriangulosFiguraSimgen(bool portero);

// ---- the rest of the data ------------------------------------------------------------------
bool GeneraModelosSimgen(const COpcionesSimgen& opciones, CResumenSimgen& resumen);
bool GeneraImagenesSimgen(const COpcionesSimgen& opciones, CResumenSimgen& resumen);
// The kit pictures of the teams: home shirt and back (a\ca, a\da), away shirt and back (b\cb,
// b\db), each also as the clean copy under backup\a and backup\b that the end of a game copies
// back over a kit a sponsor changed, and as shipped under "camisetas\original". With `soloQueFaltan`
// a file that exists is kept as it is.
bool GeneraKitsSimgen(const COpcionesSimgen& opciones, bool soloQueFaltan, CResumenSimgen& resumen);
// The program paths of a team's four kit pictures (a\ca, a\da, b\cb, b\db) and of their clean copies.
std::vector<std::string> RutasKitSimgen(int equipo, bool copia);
// The same four pictures as shipped, under "camisetas\original", a folder that neither tearing a game
// down nor restoring deletes: the kit lookup falls back to them when a working picture is missing.
std::vector<std::string> RutasKitOriginalSimgen(int equipo);
// The goalkeepers' kits, numbered 1 to kKitsPorteroSimgen: shirt and back ("ropaportNN.gif",
// "dorsalportNN.gif") in the working folder or, with `original`, as shipped under "camisetas\original".
constexpr int kKitsPorteroSimgen = 10;
std::vector<std::string> RutasKitPorteroSimgen(int numero, bool original);
// Writes the goalkeepers' kits, working and as shipped (only the missing ones with `soloQueFaltan`):
// restoring deletes the working ones, the shipped ones stay for the kit lookup to fall back to.
bool GeneraKitsPorteroSimgen(bool soloQueFaltan, CResumenSimgen& resumen);
// The kit editor's templates: "camiseta01..23.gif" (portero false) or "portero1..3.gif".
std::string RutaPlantillaKitSimgen(int numero, bool portero);
// A template's pixels, 256 x 256 palette indices: the shirt's regions use only 4, 7 and 8, the
// shorts' 0, 1 and 5, the socks' 2, 3 and 6 (the kit's colour slots), in a pattern per number.
std::vector<uint8_t> PlantillaKitSimgen(int numero, bool portero);
// The palette entry of each of a kit's nine colour slots, three a part: the shirt's 4, 7, 8, the
// shorts' 0, 1, 5, the socks' 2, 3, 6 (the entries the team editor reads and rewrites).
constexpr uint8_t kPaletaRanuraSimgen[9] = {4, 7, 8, 0, 1, 5, 2, 3, 6};
// A kit the generator writes: a template's pixels (`PlantillaKitSimgen`) and a colour (0xRRGGBB) for
// each slot, in slot order.
struct SKitSimgen {
    int nPlantilla = 1;
    bool bPortero = false;
    uint32_t aColores[9] = {};
};
// The slots of a kit in two colours: the shirt in the first with the second for its pattern and
// trim, the shorts in the second with the first for theirs, the socks as the shirt.
void ColoresKitSimgen(uint32_t primero, uint32_t segundo, uint32_t colores[9]);
// The template of a team's first or second kit: 1 + id mod 23, the second 11 further on.
int PlantillaKitEquipoSimgen(int equipo, bool segunda);
// The kit a picture's program path names: a team's of the options (its colours, the second kit
// the other way round), the shared fallbacks "4303", the goalkeepers' or the officials'. False for
// any other path; `espalda` tells the back picture (128 x 64) from the body (256 x 256).
bool KitDeRutaSimgen(const std::string& ruta, const COpcionesSimgen& op, SKitSimgen& kit, bool& espalda);
// A kit's body or back as the 8-bit GIF the generator writes; empty when giflib fails.
std::vector<uint8_t> GifKitSimgen(const SKitSimgen& kit, bool espalda);
// Writes the 23 outfield and 3 goalkeeper templates (only the missing ones with `soloQueFaltan`).
bool GeneraPlantillasKitSimgen(bool soloQueFaltan, CResumenSimgen& resumen);

// Makes the whole data set into the game folder. False when a file cannot be written.
bool GeneraSimgen(const COpcionesSimgen& opciones, CResumenSimgen* resumen = nullptr);

// Writes a file's bytes under a program path, making its folders (used by every writer here).
bool EscribeFicheroSimgen(const char* ruta, const std::vector<uint8_t>& datos, CResumenSimgen& resumen);
// Makes the folders of a program path inside the game folder.
bool CreaCarpetasSimgen(const char* ruta);
