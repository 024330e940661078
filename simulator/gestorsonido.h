// CGestorSonido: the game's sound device manager as the main window, the settings files and the
// screens use it: start and stop, the settings that sound.ini keeps, queued sounds and the
// background sound of each screen.
//
// This manager opens no sound device: it keeps every setting, chooses the
// background sound of each screen and refuses every queued sound (no device
// is running). A manager that plays through a device derives from it and
// overrides the virtual operations.
#pragma once
#include <cstdint>

#include "platform/lienzo/cerrojo.h"
#include "platform/lienzo/lista.h"

class CRORIridow;

// One entry of the manager's sound device table: what the device offers for
// the match's 3D sound.
struct CEntradaDispositivoSonido {
    uint8_t bEAX = 0;              // environment effects
    uint8_t bCalidad3D = 0;        // the 3D sound quality can be chosen
    int32_t nCanalesHardware = 0;  // hardware mixing channels
    int32_t nCanales3DHardware = 0;
};

class CGestorSonido {
public:
    static constexpr int kNinguno = -1;        // no sound / no device chosen
    static constexpr int kVolumenMaximo = 100;

    CGestorSonido() = default;
    virtual ~CGestorSonido();
    CGestorSonido(const CGestorSonido&) = delete;
    CGestorSonido& operator=(const CGestorSonido&) = delete;

    // ---- virtual operations, in this order --------------------------------
    // Starts the manager for the main window with a sound device and a MIDI
    // device (-1: the ones chosen in the settings). True when it started,
    // with or without a device.
    virtual bool Iniciar(CRORIridow* ventana, int dispositivo, int dispositivoMidi);
    // Stops the manager (and its device, when one runs); harmless when it is
    // not started.
    virtual void Detener();
    // Appends a sound id (-1 included) to the sound thread's queue under the
    // manager's mutex, with default values for the effect's other parameters;
    // false, and nothing queued, when no sound device is running.
    virtual bool EncolarSonido(int sonido);
    // The background sound of a screen: 970 to 975 and 984 sound 52, 995
    // sound 53, 20030 sound 49 then 51, any other screen 48.
    virtual void MusicaPantalla(int pantalla);
    // Restarts the sound library with the chosen devices when the choice
    // changed since the last time; clears the changed flag.
    virtual void AplicarDispositivos();
    // Devices that the sound library offers (0 while none is open).
    virtual int NumDispositivos() const;
    virtual int NumDispositivosMidi() const;
    // The sound library's description of a device ("" outside the list).
    virtual const char* DescripcionDispositivo(int indice) const;
    virtual const char* DescripcionDispositivoMidi(int indice) const;
    // The device table's entry of a sound device; false (and the entry left
    // as it is) for an index outside the table.
    virtual bool EntradaDispositivo(int indice, CEntradaDispositivoSonido& entrada) const;

    bool Iniciado() const { return m_bIniciado; }
    // A sound device runs (never with this manager).
    virtual bool DispositivoAbierto() const { return false; }

    // ---- settings of sound.ini ----------------------------------------------
    void PonerSonidoActivo(bool activo) { m_bSonidoActivo = activo; }   // master switch
    bool ObtenerSonidoActivo() const { return m_bSonidoActivo; }
    void PonerFondoActivo(bool activo) { m_bFondoActivo = activo; }     // music switch
    bool ObtenerFondoActivo() const { return m_bFondoActivo; }
    // Volumes 0..100 (larger values are cut to 100): 3 speech, 4 music, 5 effects.
    void PonerVolumen3(int volumen) { m_nVolumenVoz = Recortar(volumen); }
    int ObtenerVolumen3() const { return m_nVolumenVoz; }
    void PonerVolumen4(int volumen) { m_nVolumenMusica = Recortar(volumen); }
    int ObtenerVolumen4() const { return m_nVolumenMusica; }
    void PonerVolumen5(int volumen) { m_nVolumenEfectos = Recortar(volumen); }
    int ObtenerVolumen5() const { return m_nVolumenEfectos; }
    // Sound quality 1..3 (other values are brought into the range).
    void PonerCalidad(int calidad) { m_nCalidad = calidad < 1 ? 1 : (calidad > 3 ? 3 : calidad); }
    int ObtenerCalidad() const { return m_nCalidad; }
    // Device indexes; choosing another one sets the changed flag.
    void PonerDispositivo(int indice);
    int ObtenerDispositivo() const { return m_nDispositivo; }
    void PonerDispositivoMidi(int indice);
    int ObtenerDispositivoMidi() const { return m_nDispositivoMidi; }
    bool DispositivosCambiados() const { return m_bDispositivosCambiados; }
    // The screen-transitions setting of manager.ini (the manager fades its
    // music with the transitions).
    void PonerTransiciones(bool transiciones) { m_bTransiciones = transiciones; }
    bool ObtenerTransiciones() const { return m_bTransiciones; }
    // Interface sound effects: 1 none, 2 some, 3 all (other values are
    // brought into the range).
    void PonerModoEfectos(int modo) { m_nModoEfectos = modo < 1 ? 1 : (modo > 3 ? 3 : modo); }
    int ObtenerModoEfectos() const { return m_nModoEfectos; }
    // The sound library's global volume 0..100, read and set under the
    // manager's mutex.
    int ObtenerVolumenGlobal() const;
    void PonerVolumenGlobal(int volumen);
    CNXMutex& Mutex() const { return m_Mutex; }

    // ---- background sound -----------------------------------------------------
    // The sounds chosen by the last MusicaPantalla: the first, and the one that
    // follows it (kNinguno when none follows); kNinguno before any choice.
    int GetFondo() const { return m_nFondo; }
    int GetFondoSiguiente() const { return m_nFondoSiguiente; }
    // The sound ids waiting in the queue (always none without a device).
    int GetNumEncolados() const;

protected:
    static int Recortar(int volumen) { return volumen < 0 ? 0 : (volumen > kVolumenMaximo ? kVolumenMaximo : volumen); }

    mutable CNXMutex m_Mutex;             // guards the queue and the global volume
    CLista<int> m_aCola;                  // queued sound ids, oldest first
    CRORIridow* m_pVentana = nullptr;     // the main window the manager started with
    bool m_bIniciado = false;
    bool m_bSonidoActivo = true;
    bool m_bFondoActivo = true;
    bool m_bTransiciones = false;
    int m_nModoEfectos = 3;
    int m_nVolumenVoz = 50;
    int m_nVolumenMusica = 100;
    int m_nVolumenEfectos = 60;
    int m_nVolumenGlobal = 100;
    int m_nCalidad = 3;
    int m_nDispositivo = 0;
    int m_nDispositivoMidi = 0;
    bool m_bDispositivosCambiados = false;
    int m_nFondo = kNinguno;
    int m_nFondoSiguiente = kNinguno;
};
