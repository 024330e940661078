// COpcionesPartido: how matches are presented and controlled (presentation
// mode, input devices and keys, renderer and screen mode, 3D detail, sound,
// match length), with its defaults read from the machine's capabilities and
// its 149-byte file record ("save\partido.dat", "save\partidomulti.dat").
//
// File record (little-endian; flags 0 or 1):
//     0 u8 mode 0..4            1 u8 detail 14          2 4 x u8 device kinds
//     6 4 x u8 device sides    10 64 bytes: keys 0..7 of player 0, then 1, 2, 3 (u16 each)
//    74 8 x u16 tactic keys    90 i32 renderer         94 i32 device
//    98 u8 resolution index    99 u16 width           101 u16 height
//   103..126 one byte each: detail 10, detail 11, shadows, grass, stadium
//            quality, reduced 1..3, detail 15, fog, dithering, detail 9,
//            camera, automatic camera, detail 13, referees, interpolation,
//            lighting, night, replays, antialias, vertical sync, stadium type,
//            texture filter
//   127 u16 gamma            129 u16 colour depth
//   131 4 x u8 sound flags: 3 (sound on), then 0, 1, 2
//   135 u8 3D sound quality  136 u16 sound device    138 u16 master volume
//   140 3 x u16 volumes      146 u8 EAX  147 u8 hardware mixing  148 u8 length
// The network role, the number of machines and the device owners are not written.
#pragma once
#include <cstdint>

class CNXOutputStream;

// What the machine can do, as the defaults of the match configuration ask it:
// the engine's graphics interfaces and devices, memory and processor, and the
// sound library's devices. The program answers from its platform layer; a test
// installs its own answers.
class CCapacidadesPartido {
public:
    static constexpr int kInterfaz3D = 2;        // the engine's hardware 3D interface
    static constexpr int kInterfazSoftware = 1;  // the software interface

    virtual ~CCapacidadesPartido() = default;
    virtual bool Hay3D() = 0;                             // the main window can show 3D
    virtual bool HayInterfaz(int interfaz) = 0;           // the engine has that interface
    virtual bool Puede3D(int interfaz) = 0;               // and it can draw 3D
    virtual int NumDispositivos(int interfaz) = 0;        // graphics devices of an interface
    virtual bool HayDispositivo(int interfaz, int dispositivo) = 0;  // a device object exists
    virtual bool ModoValido(int interfaz, int dispositivo, int ancho, int alto, int profundidad) = 0;
    virtual void PrimerModo(int interfaz, int dispositivo, int& ancho, int& alto, int& profundidad) = 0;
    virtual uint64_t MemoriaTexturas(int interfaz, int dispositivo) = 0;  // bytes
    virtual bool FiltroSoportado(int interfaz, int dispositivo, int nivel) = 0;  // levels 1..3
    virtual uint64_t MemoriaFisica() = 0;  // bytes
    virtual int FamiliaProcesador() = 0;
    virtual int NumDispositivosSonido() = 0;
    virtual int DispositivoSonidoActual() = 0;
    virtual bool BuffersHardware(int dispositivo) = 0;  // hardware sound buffers
    virtual bool Sonido3D(int dispositivo) = 0;
    virtual bool EAX(int dispositivo) = 0;
    // Whether a watched match is played by the match simulator in 3D (else it is watched in the
    // summary). The platform answers yes wherever a 3D context can be made; off unless the machine
    // says so.
    virtual bool SimuladorEnPartidos() { return false; }
};

// Whether KLB_SIMULADOR=0 keeps watched matches out of 3D on this machine (the environment read
// at each ask).
bool SimuladorApagado();

// The capabilities in use: the installed ones, else the platform's.
CCapacidadesPartido& CapacidadesPartido();
// Installs the answers of the machine (null: the platform's); answers the previous ones.
CCapacidadesPartido* InstalarCapacidadesPartido(CCapacidadesPartido* capacidades);

class COpcionesPartido {
public:
    static constexpr int kNumMandos = 4;
    static constexpr int kNumTeclas = 8;
    static constexpr int kNumAtajos = 8;
    static constexpr int kBytesFichero = 149;
    static constexpr uint64_t kMemoriaMinima = 33554432;  // 32 MB: below it the light settings
    static constexpr uint8_t kSinLado = 255;

    // Presentation modes.
    static constexpr int32_t kModo3D = 0;          // play in 3D, the user controls players
    static constexpr int32_t kModoResumen = 1;     // highlights
    static constexpr int32_t kModoRapido = 2;      // fast simulation without drawing
    static constexpr int32_t kModoVer3D = 3;       // watch in 3D without cursors
    static constexpr int32_t kModoSinSimulador = 4;  // every match by the quick simulation
    static constexpr int32_t kModoRepeticion = 5;  // replay viewer

    int32_t m_nModo = kModoSinSimulador;           // presentation mode 0..5
    int32_t m_nRol = 0;                            // network role: 0 local, 1 authoritative, 2+ following
    int32_t m_nNumMaquinas = 0;                    // machines of a networked match (low byte used)
    int32_t m_anTipoMando[kNumMandos] = {};        // 0 keyboard, 1..4 game controllers
    int32_t m_anDuenoMando[kNumMandos] = {1, 1, 1, 1};  // machine number owning each device
    uint8_t m_abLadoMando[kNumMandos] = {kSinLado, kSinLado, kSinLado, kSinLado};  // 0 home, 1 away, 255 none
    uint16_t m_anControles[kNumTeclas][kNumMandos] = {};  // key j of player k, keyboard scan codes
    uint16_t m_anAtajosTactica[kNumAtajos] = {};   // tactic keys, scan codes
    int32_t m_nRenderizador = 0;                   // engine interface; 2 and above hardware 3D
    int32_t m_nIndiceResolucion = 0;               // 0 320x200 .. 5 1024x768, 6 other
    int32_t m_nDispositivo = 0;                    // graphics device index
    uint16_t m_nAncho = 640;
    uint16_t m_nAlto = 480;
    int32_t m_nSombras = 0;                        // 0 off, 1 low, 2 high
    uint8_t m_bCesped = 1;                         // detailed grass
    uint8_t m_bNocturno = 1;                       // night
    int32_t m_nDetalleEstadio = 0;                 // 0 full stadium, 1 software stadium, 2 none
    uint8_t m_bNiebla = 0;                         // fog, rain and snow effects
    int32_t m_nCamara = 8;                         // camera preset 0..14
    uint8_t m_bRepeticiones = 1;                   // instant replays
    uint8_t m_bAntialias = 0;
    uint8_t m_bSincroVertical = 0;
    uint8_t m_bArbitros = 1;                       // referee and linesmen drawn in open play
    uint8_t m_bInterpolaciones = 0;                // interpolated animations
    int32_t m_nTipoEstadio = 1;                    // 0 modular, 1 real
    int32_t m_nFiltroTexturas = 3;                 // 0 trilinear, 1 mip-mapping, 2 bilinear, 3 none
    uint8_t m_bIluminacion = 0;
    uint16_t m_nNivelGamma = 50;                   // percent
    uint16_t m_nProfundidad = 8;                   // colour depth, bits
    uint8_t m_abSonido[4] = {};                    // effects, ambient, commentary, sound on
    int32_t m_nCalidadSonido = 2;                  // 3D sound quality: 0 high, 1 medium, 2 low
    uint16_t m_nVolumen = 0;                       // master volume, percent
    uint16_t m_anSonido[3] = {};                   // effects, ambient, commentary volumes, percent
    uint8_t m_bSonido3D = 0;                       // environment effects
    uint8_t m_bDispositivoSonido = 0;              // hardware mixing on the chosen device
    uint16_t m_nDispositivoSonido = 0;             // sound device index
    int32_t m_nDuracion = 1;                       // 0 4, 1 8, 2 12, 3 20 minutes of real time
    int32_t m_nReducido1 = 0;                      // quality levels: 0 high, 1 low
    int32_t m_nReducido2 = 0;
    int32_t m_nReducido3 = 0;
    uint8_t m_bDetalle9 = 1;
    uint8_t m_bDetalle15 = 0;
    uint8_t m_bDetalle10 = 1;
    uint8_t m_bDetalle11 = 1;
    uint8_t m_bCamaraAuto = 0;
    uint8_t m_bDetalle13 = 0;
    uint8_t m_bTramado = 0;                        // dithering
    uint8_t m_bDetalle14 = 0;

    // Network role and machines 0, device owners 1; the rest takes its
    // defaults only through PorDefecto.
    COpcionesPartido() = default;

    // Every default, from the capabilities in use.
    void PorDefecto();
    void PorDefecto(CCapacidadesPartido& capacidades);

    // The index from the size: one of the six known sizes, else 6 (the size kept).
    void IndiceResolucion();
    // Sets the index and, for 0 to 5, the matching size.
    void SetIndiceResolucion(int indice);
    // Falls back to device 0 at 640 x 480 when the engine refuses the mode.
    void ValidarResolucion();
    void ValidarResolucion(CCapacidadesPartido& capacidades);
    void SetResolucion(int dispositivo, int ancho, int alto);

    // The eight keys of player k (0..3); out of range gives zeros / changes nothing.
    void GetControles(int k, uint16_t teclas[kNumTeclas]) const;
    void SetControles(int k, const uint16_t teclas[kNumTeclas]);

    // Writes the 149-byte record. False when the stream is not open, or (the
    // stream moved back to where the record began) when a write comes short.
    bool Guardar(CNXOutputStream& f) const;
    // "save\partido.dat" (or another path), replaced only when written whole.
    bool GuardarFichero(const char* ruta = "save\\partido.dat") const;
};

// The user's match configuration: the main window's, once installed; before
// that (tests, tools) one of this thread with the defaults of the machine.
COpcionesPartido& OpcionesPartidoPrincipal();
void InstalarOpcionesPartidoPrincipal(COpcionesPartido* opciones);
