// The sound library TQ4: its manager CTQ4SoundManager (channels, volumes, slides, 3D placement, the bank) and the free TQ4_ calls.
//
// One manager (the singleton) plays the sounds of the bank "SFX.dat" on 64
// channels. Every call takes the manager's recursive mutex, so the program's
// threads may call it at once. A channel's volume word (0..100) starts at the
// sound's nominal volume; what is heard is
//   volume/100 x control volume/100 x global volume/100 x distance gain,
// split over the two loudspeakers by the sound's direction for a 3D sound.
// Points arrive as (x, z, y): x along the pitch, z up, y across. A 3D sound's
// distance gain is min(1, reference distance / distance), the reference being
// 10 m unless the properties name another.
// Devices: SDL's playback devices, then "Sin sonido", which plays nothing but
// keeps time; when no device opens the manager still runs on that one.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/lienzo/cerrojo.h"
#include "platform/lienzo/lista.h"
#include "platform/tq4/tq4banco.h"
#include "platform/tq4/tq4salida.h"

constexpr int kTQ4Canales = 64;
constexpr int kTQ4Controles = 6;
constexpr float kTQ4DistanciaReferencia = 10.0f;
// The silent device listed after the system's own (its name is the library's, not a text shown as is).
constexpr const char* kTQ4SinSonido = "Sin sonido";
// The name the system layer gives the one default output of an audio driver that lists no devices of
// its own (a dummy or file driver, a bare sound server).
constexpr const char* kTQ4SalidaSistema = "System audio output device";

// A sound of the bank: its id, a word always 0, four parameters (-1: none);
// tables and recipes are keyed by the first.
struct TSoundSource {
    int32_t nId = -1;
    int32_t nCero = 0;
    int16_t nParam[4] = {-1, -1, -1, -1};
};

// The properties of a channel or a sound.
struct TSoundProperties {
    int32_t nVolumen = 100;      // 0..100
    uint8_t b3D = 0;             // the sound is placed in space
    uint8_t bPosicion = 0;       // fPosicion holds its point
    int32_t nDistancia = 0;      // reference distance in metres, 0 for 10 m
    float fPosicion[3] = {0, 0, 0};   // (x, z, y) in metres
    float fVelocidad[3] = {0, 0, 0};  // (x, z, y), kept
    uint8_t bBucle = 0;          // the sound is looped (from the bank)
    uint8_t nControl = 0;        // the volume control 0..5 that scales it
};

// Names the bank file (a path of the program, resolved like every other).
class CTQ4File {
public:
    CTQ4File() = default;
    explicit CTQ4File(const char* ruta) : m_sRuta(ruta ? ruta : "") {}
    const char* GetPath() const { return m_sRuta.c_str(); }

private:
    std::string m_sRuta;
};

// A 256-character text, as the folder list of the manager keeps them.
struct TTQ4Texto256 {
    char szTexto[256];
};

// The record of the program's first hook: a text and two words.
struct TTQ4InfoAplicacion {
    char szTexto[256];
    uint32_t nDato1;
    uint32_t nDato2;
};

// What the manager started on a channel: the sounds (one, or a list played
// one after the other), their properties and the loop and silent-start flags.
struct STQ4Inicio {
    int nCanal = -1;
    std::vector<TSoundSource> fuentes;
    TSoundProperties props;
    bool bBucle = false;
    bool bSilencio = false;
};

class CTQ4SoundManager {
public:
    using FReloj = std::function<uint32_t()>;
    using FRegistro = std::function<void(const STQ4Inicio&)>;

    CTQ4SoundManager();
    virtual ~CTQ4SoundManager();
    CTQ4SoundManager(const CTQ4SoundManager&) = delete;
    CTQ4SoundManager& operator=(const CTQ4SoundManager&) = delete;

    // ---- hooks for the program's subclass ---------------------------------
    // Asked by Init for the application's name (an empty text: none).
    virtual TTQ4InfoAplicacion* QueryAppInfo(TTQ4InfoAplicacion* info);
    // Told when Play is asked for a sound that the bank does not resolve.
    virtual void OnMissingSource(const TSoundSource& fuente);
    // Told when Init has opened a device (its index).
    virtual void OnDeviceOpened(int dispositivo);

    // ---- life --------------------------------------------------------------
    bool Create();
    // Stops everything, closes the device and forgets the bank.
    void Destroy();
    // Opens the bank and the device. Asked again for the open device and bank,
    // changes nothing; another device is opened in place of the one open. A
    // device that does not open (or "Sin sonido") gives the silent device, and
    // Init still succeeds; a bank that cannot be read makes Init false.
    bool Init(const CTQ4File& fichero, void* ventana, int dispositivo, int calidad, int memoria,
              const char* aplicacion);
    void SetDefaultMIDIDevice(int dispositivo);
    const CTQ4File& GetFile() const { return m_Fichero; }
    int GetQuality() const { return m_nConfig[2]; }
    // The millisecond clock that slides and the silent device follow.
    void SetClock(FReloj reloj);
    uint32_t Now() const;
    // Told of every sound started (tests and tools listen; none by default).
    void SetRecorder(FRegistro registro);

    static int NDevices();
    static int N_MIDI_Devices();
    static const char* DeviceName(int dispositivo);
    static void SetGlobalVolume(int volumen);
    int GetGlobalVolume() const;

    // ---- channels ------------------------------------------------------------
    // A reserved channel (Play with -1 never takes it); -1 when none is left.
    uint32_t ChannelAlloc();
    void ChannelFree(uint32_t canal);
    // Starts a sound on a channel, or on the first free unreserved one with -1.
    // Returns the channel, -1 when nothing started.
    int Play(const TSoundSource& fuente, int canal = -1, bool bBucle = false, int reservado = -1);
    // The same with the properties given (volume, 3D point, reference distance).
    int Play(const TSoundSource& fuente, const TSoundProperties& propiedades, int canal = -1, bool bBucle = false,
             int reservado = -1);
    // A list of sounds one after the other; `bSilencio` starts it at volume 0
    // (for a fade-in), `bBucle` repeats the whole list.
    int Play(const CLista<TSoundSource>& lista, int canal, bool bSilencio, bool bBucle, int reservado = -1);
    void Stop(uint32_t canal);
    bool ChannelPlaying(uint32_t canal) const;
    int NChannelsPlaying() const;
    bool HaveSource(const TSoundSource& fuente) const;

    bool GetChannelProperties(TSoundProperties* propiedades, uint32_t canal) const;
    bool SetChannelProperties(const TSoundProperties& propiedades, uint32_t canal);
    // Moves the channel's volume to the properties' over `ms`, from the volume
    // it has now; the point changes at once.
    bool SlideChannelProperties(const TSoundProperties& propiedades, uint32_t canal, uint32_t ms);
    bool SlideFinished(uint32_t canal) const;
    bool GetSourceProperties(const TSoundSource& fuente, TSoundProperties* propiedades) const;

    // ---- prepared sounds -------------------------------------------------------
    void PushPrepared(uint32_t* conjunto);
    bool Prepare(const TSoundSource& fuente);
    void PopPrepared(uint32_t conjunto);

    // ---- operation and settings --------------------------------------------------
    void PauseOperation();
    void UnpauseOperation();
    bool OperationPaused() const;
    void SetControlVolume(int volumen, int control);
    int GetControlVolume(int control) const;
    void EnableSoftware(bool activar, bool mezcla);
    void EnableHardware(bool activar, bool mezcla);
    void EnableEAX(bool activar);
    void SetUnits_Meters();
    void SetEnvironment(float tamano, float a, float b, float c, float d);
    // Listener at `posicion`, looking along `frente`, `arriba` its up; each (x, z, y).
    void SetListener3D(const float posicion[3], const float frente[3], const float arriba[3],
                       const float velocidad[3]);
    void GetListener3D(float posicion[3], float frente[3], float arriba[3]) const;

    // ---- the same calls for the match's batches ------------------------------------
    int AsyncPlay(const TSoundSource& fuente, const TSoundProperties& propiedades, int canal, bool bBucle = false);
    int AsyncPlay(const CLista<TSoundSource>& lista, int canal, bool bSilencio, bool bBucle);
    int AsyncPlay3D(const TSoundSource& fuente, const float posicion[3], int canal, bool bBucle = false);
    bool AsyncChannelPlaying(uint32_t canal) const { return ChannelPlaying(canal); }
    bool AsyncGetChannelProperties(TSoundProperties* propiedades, uint32_t canal) const
    {
        return GetChannelProperties(propiedades, canal);
    }
    bool AsyncSlideVolume(uint32_t canal, int volumen, uint32_t ms);
    bool AsyncSlideFinished(uint32_t canal) const { return SlideFinished(canal); }
    void AsyncStop(uint32_t canal) { Stop(canal); }

    // ---- what the program reads and writes itself, under GetMutex() -----------------
    CNXMutex& GetMutex() const { return m_Mutex; }
    CNXMutex& GetFolderMutex() const { return m_MutexCarpetas; }
    uint8_t m_bIniciado = 0;          // Init succeeded
    int32_t m_nDispositivo = -1;      // the device Init opened
    int32_t m_nDispositivoMIDI = -1;  // the MIDI device, -1 for none
    int32_t m_nVolumenGlobal = 100;   // 0..100
    int32_t m_nConfig[3] = {0, 2, 0}; // configuration; [1] memory use, [2] quality
    float m_fAjustes[4] = {0, 0, 0, 0};
    CLista<TTQ4Texto256> m_Carpetas;  // folders searched for data, under GetFolderMutex()

    // The output in use (null before Init), for inspection.
    const CTQ4Salida* Output() const { return m_pSalida.get(); }
    const CTQ4Banco& Bank() const { return m_Banco; }

private:
    struct SCanal {
        bool bReservado = false;
        bool bIniciado = false;  // something was started and not stopped
        TSoundProperties props;  // volume: the slide's target
        int32_t nVolumenInicio = 0;
        uint32_t nInicioSlide = 0;
        uint32_t nMsSlide = 0;
    };

    int VolumenAhora(const SCanal& c, uint32_t ahora) const;
    STQ4Ganancia Ganancia(const TSoundProperties& p, int volumen) const;
    void ActualizarGanancias();
    int ElegirCanal(int canal) const;
    std::shared_ptr<const TQ4Pcm> Resolver(const TSoundSource& fuente);
    int Iniciar(int canal, std::shared_ptr<const TQ4Pcm> pcm, const TSoundProperties& props, bool bBucle,
                bool bSilencio);
    bool CanalValido(uint32_t canal) const { return canal < static_cast<uint32_t>(kTQ4Canales); }
    void CerrarSalida();

    mutable CNXMutex m_Mutex;
    mutable CNXMutex m_MutexCarpetas;
    FReloj m_Reloj;
    FRegistro m_Registro;
    CTQ4File m_Fichero;
    CTQ4Banco m_Banco;
    std::unique_ptr<CTQ4Salida> m_pSalida;
    SCanal m_Canales[kTQ4Canales];
    int m_nVolumenControl[kTQ4Controles] = {100, 100, 100, 100, 100, 100};
    int m_nPausas = 0;
    int m_nMidiPedido = -1;
    bool m_bCreado = false;
    bool m_bSoftware = true, m_bHardware = false, m_bEAX = false, m_bMetros = false;
    float m_fEntorno[5] = {0, 0, 0, 0, 0};
    float m_fOyente[3] = {0, 0, 0};
    float m_fFrente[3] = {1, 0, 0};
    float m_fArriba[3] = {0, 1, 0};

    // Composed sounds, by (id, first parameter); pinned ones belong to a prepared set.
    struct SCache {
        std::shared_ptr<const TQ4Pcm> pcm;
        int nFijado = 0;
        uint64_t nUso = 0;
    };
    std::map<uint64_t, SCache> m_Cache;
    uint64_t m_nUso = 0;
    std::vector<std::vector<uint64_t>> m_Preparados;
};

// ---- the free calls --------------------------------------------------------------
CTQ4SoundManager* TQ4_Man();
// The singleton slot: the program puts its manager there (and clears it).
CTQ4SoundManager*& TQ4_Manager();
// Lists the devices again.
void TQ4_CheckDevices(void* ventana);
int TQ4_NDevices();
// Opens one device for probing; TQ4_End closes it.
bool TQ4_Init(void* ventana, int dispositivo);
void TQ4_End();
bool _TQ4_HaveEAX();
int _TQ4_NHardwareChannels();
int _TQ4_NHardware3DChannels();
