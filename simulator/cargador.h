// The match scene the simulator loads before a watched match (stadium, sky, grass, mud, cursors,
// small models, palettes, loading pictures), what the loader derives from the live match (crowd
// level, grass pattern, mud level) and the file access it goes through, which tests replace.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/lienzo/3d/clima.h"
#include "platform/lienzo/3d/geometria.h"
#include "platform/lienzo/3d/mapa.h"
#include "platform/lienzo/3d/modelo.h"
#include "platform/lienzo/3d/texturas.h"
#include "simulator/estadiosim.h"
#include "simulator/presentation/marcassuelo.h"

class CPorteriaSim;

// What the loader asks of the engine. The base loads through the engine's loaders (paths go
// through the resolver); a missing file leaves the object empty, which the loader does not test.
class CArchivosSim {
public:
    virtual ~CArchivosSim() = default;
    virtual bool Existe(const char* ruta);
    // A texture of the engine's list under `nombre`, read from `ruta`, with its mipmap levels.
    virtual bool Textura(const char* nombre, const char* ruta, int mipmaps);
    // The same with an alpha channel: from the grey levels of `mascara`, or, without one, black
    // made clear.
    virtual bool TexturaAlfa(const char* nombre, const char* ruta, const char* mascara);
    virtual void LiberarTextura(const char* nombre);
    // The texture list's digit rule ("0" in the names becomes the digit).
    virtual void RenombrarCero(int digito);
    virtual bool Mapa(Bsp_Map& mapa, const char* ruta, const char* mascaras = nullptr, int nivelPublico = 0);
    virtual bool Modelo(CGFX3DModelo& modelo, const char* ruta);
    virtual bool Porteria(CPorteriaSim& porteria, const char* carpeta, int capacidad);
    // The club's own stadium (one model) and the generic one from its pieces; true when built.
    virtual bool Estadio(CEstadioSim& estadio, const char* ruta, const char* mascaras, int nivelPublico);
    virtual bool EstadioModular(CEstadioSim& estadio, const char* carpeta, const char* mascaras,
                                const SBloqueModularSim& bloque, int nivelPublico, bool noche);
    // Gives a map the textures its names call for: those the list holds, else the first file of
    // that name in the folders. Each one taken is added to `tomadas` (released at unloading).
    virtual void TexturasMapa(Bsp_Map& mapa, const std::vector<std::string>& carpetas,
                              std::vector<CGFX3DTexture*>& tomadas);
    // The two hoarding textures composed from the hoardings' picture of `carpeta` and the 32 boards.
    virtual bool Vallas(const char* carpeta, const uint8_t* tableros);
    // Entries desde..hasta of a palette file into `paleta` (0x00RRGGBB); false when unreadable.
    virtual bool Paleta(const char* ruta, int desde, int hasta, uint32_t* paleta);
};

// The engine's file access (the loader's default).
CArchivosSim& ArchivosMotor();

// What the ground condition of the live match gives the loader.
struct SCespedSim {
    int nCondicionBalon = 1;   // physics condition handed to the ball
    int nDigito = -1;          // grass pattern digit; -1: a draw 0..5
    const char* pszPalabra = "";        // grass folder word, hardware
    const char* pszPalabraSoft = "normal";  // and software
    bool bMarcas = false;      // ground marks are loaded
};
SCespedSim CespedDeCondicion(int condicion);

// Crowd level of the stadium map: 1 below 33 %, 2 to 65 %, 3 from 66 %.
int NivelPublicoSim(int porcentaje);
// The crowd digit of the generic textures: min(4, max(1, (percentage + 1) / 20)).
int DigitoPublicoSim(int porcentaje);
// The mud model's level: the live match's mud byte, 0 or above 5 counting as 1.
int NivelBarroSim(int barro);

// The loaded scene of one match.
struct SEscenaSim {
    Bsp_Map cielo, suelo, cesped, sombraEstadio;
    SBloqueModularSim bloque;
    std::vector<CGFX3DTexture*> aTexturasTomadas;
    std::vector<std::string> aNombresTomados;  // textures the models find by name, released at unloading
    CMarcasSuelo marcas;  // the tackles' marks on a wet or muddy pitch
    CGFX3DModelo barro, sombraJugador, banderines, banderin, tarjetaAmarilla, tarjetaRoja, balon;
    CGFX3DModelo cursores[9];
    CGFX3DTexture fondoCarga, barraCarga;
    CGFX3DEfectoAtmosferico clima;  // rain or snow, when the weather and the options ask for it
    CGFX3DCharco charcos;           // the puddles of a rainy match, with the rain
    CGFX3DTexture* pTexturaCharco = nullptr;  // their texture, taken while they exist
    char szCarpetaEstadio[256] = {};
    uint8_t bEstadioPropio = 0;  // the club's own stadium is shown
    uint8_t bModular = 0;        // the generic stadium is assembled from its pieces
    int nNivelPublico = 1;
    int nDigitoCesped = 0;       // kept so that a goal replay shows the same pitch
    int nNivelBarro = 1;
    C3DPoint aCajaLuz[2];        // the light box for shadows
    uint32_t aPaleta[256] = {};  // the simulator's palette, 0x00RRGGBB
    uint8_t aMapaAPaleta[256] = {};   // window palette -> simulator palette
    uint8_t aMapaDePaleta[256] = {};  // simulator palette -> window palette
    uint8_t bEscenaLista = 0;
    uint8_t bJugadoresListos = 0;
};

// One machine's announcement in the networked wait.
struct SMensajeRedSim {
    int nTipo = 0;
    int nMaquina = 0;
    std::string sNombre;
};

// A match-sound message for the followers of a networked match: its type (26 to 46), its values
// in the order the sender writes them, and a point where it has one.
struct SMensajeSonidoRed {
    int nTipo = 0;
    int32_t anValores[8] = {};
    float afPunto[3] = {};
};

// The network session as the loader's wait sees it: the ready message out, messages in.
class CSesionRedSim {
public:
    virtual ~CSesionRedSim() = default;
    virtual void EnviarListo(int jugador) = 0;
    // A match-sound message to the followers (the authoritative side sends them): by default in
    // its wire layout through Enviar.
    virtual void EnviarSonido(const SMensajeSonidoRed& m);
    // The next message, waiting at most `ms` milliseconds; false when none came.
    virtual bool Recibir(SMensajeRedSim& m, uint32_t ms) = 0;
    // A message to every peer in sequence; false when it could not go.
    virtual bool Enviar(const void* datos, int longitud)
    {
        (void)datos;
        (void)longitud;
        return false;
    }
    // Every how many ticks the players' states go to the peer.
    virtual int IntervaloEnvio() const { return 1; }
    // A message to every peer, out of sequence; false when it could not go.
    virtual bool EnviarSinSecuencia(const void* datos, int longitud)
    {
        (void)datos;
        (void)longitud;
        return false;
    }
    // A message to one machine (the followers' messages to the authoritative side).
    virtual bool EnviarA(int maquina, const void* datos, int longitud)
    {
        (void)maquina;
        (void)datos;
        (void)longitud;
        return false;
    }
    // The next received message whole, the number of the batch that carried it and the machine the
    // session names as its sender; false when none is waiting.
    virtual bool RecibirMensaje(std::vector<uint8_t>& datos, uint32_t& lote, int& maquina)
    {
        (void)datos;
        (void)lote;
        (void)maquina;
        return false;
    }
    // Sends the messages gathered since the last time as one batch numbered `lote` (the
    // authoritative side numbers its batches by the match tick).
    virtual void Vaciar(uint32_t lote) { (void)lote; }
    // The connection is lost (the session's result 5).
    virtual bool Perdida() const { return false; }
    // The follower's jitter buffer, in ticks.
    virtual int LongitudBuffer() const { return 8; }
    // Ball samples per batch (1 to 4): by default one for each tick between two flushes.
    virtual int MuestrasPorLote() const { return IntervaloEnvio() < 1 ? 1 : (IntervaloEnvio() > 4 ? 4 : IntervaloEnvio()); }
    // The session's work at the end of every tick of the match (both sides).
    virtual void FinTick(uint32_t tick) { (void)tick; }
};

// The wait for the other machines: true once a ready message (type 6) came from each of the
// `maquinas` - 1 others; false when 30 s pass without that (the load fails). `aviso` is called
// with each machine's name as it arrives; `reloj` gives milliseconds.
bool EsperarMaquinasSim(CSesionRedSim& red, int propia, int maquinas, uint32_t (*reloj)(),
                        void (*aviso)(void* datos, const char* nombre), void* datos);
constexpr uint32_t kEsperaRedMaxMs = 30000;
