// CGestorSonido: the program's sound device manager. Interface effects, screen music, transition
// sounds and the staff's spoken messages go through its queue of event codes to a worker thread of
// its own, which turns them into calls of the sound library; it keeps the settings of sound.ini.
#pragma once
#include <atomic>
#include <cstdint>
#include <thread>

#include "platform/lienzo/cerrojo.h"
#include "platform/lienzo/lista.h"
#include "simulator/sound/sistemasonido.h"

// One entry of the manager's sound device table: what a device offers for
// the match's 3D sound.
struct CEntradaDispositivoSonido {
    uint8_t bEAX = 0;              // environmental audio extensions
    uint8_t bMezclaSoftware = 0;   // software mixing advised (fewer than 24 hardware 3D channels)
    int32_t nCanalesHardware = 0;  // hardware mixing channels
    int32_t nCanales3DHardware = 0;
};

class CGestorSonido : public CSistemaSonido {
public:
    static constexpr int kNinguno = -1;  // no sound / no device chosen
    static constexpr int kVolumenMaximo = 100;
    static constexpr int kNumCanales = 5;
    // The longest any wait of the manager lasts: the fades that Terminar
    // waits for, the worker's end, the slides of codes 72 and 73.
    static constexpr uint32_t kEsperaMaxima_ms = 5000;
    static constexpr uint32_t kCiclo_ms = 50;          // worker cycle while the music plays
    static constexpr uint32_t kCicloPausado_ms = 1000;  // while paused or not running
    static constexpr uint32_t kComprobacion_ms = 5000;  // silent channels stopped this often
    static constexpr int kGruposMensaje = 9;
    static constexpr int kVariantesMensaje = 12;
    // Sound ids of the spoken messages by group and variant (-1: none).
    static const int kMensajes[kGruposMensaje][kVariantesMensaje];
    // The interface effects kept ready from the start, in the order prepared.
    static const int kPreparados[27];

    CGestorSonido();
    ~CGestorSonido() override;

    // ---- virtual operations --------------------------------------------------
    // Probes the devices (first time), opens the library on the devices chosen
    // (-1: the ones held), then starts the worker, the channels and the
    // prepared effects. A later start while the worker runs only reopens the
    // library. Result: EstaActivo.
    bool Iniciar(CRORIridow* ventana, int dispositivo, int dispositivoMidi) override;
    // Fades the music out, ends the worker (each wait at most kEsperaMaxima_ms),
    // frees the channels and destroys the library.
    bool Terminar() override;
    // The library is initialised and the worker was started.
    bool EstaActivo() const override;
    const char* FicheroSonidos() const override { return "SFX.dat"; }
    bool EncolarEventoDatos(int codigo, int d1, int d2, int d3) override;
    bool EncolarEvento(int codigo) override;
    // Queues the music of a screen: 970 to 975 and 984 code 52, 995 code 53,
    // 20030 (start menu) codes 49 then 51, any other 48. Only while running;
    // the choice is noted in every case (GetFondo).
    void MusicaPantalla(int pantalla) override;

    // Restarts the library on the chosen devices when running, the choice
    // changed and the manager has its window.
    virtual void AplicarDispositivos();
    // Devices that the sound library offers, and their names ("" outside the list).
    virtual int NumDispositivos() const;
    virtual int NumDispositivosMidi() const;
    virtual const char* DescripcionDispositivo(int indice) const;
    virtual const char* DescripcionDispositivoMidi(int indice) const;
    // The device table's entry of a sound device; false (entry untouched) outside the table.
    virtual bool EntradaDispositivo(int indice, CEntradaDispositivoSonido& entrada) const;
    int NumEntradasDispositivo() const;

    // The library's Init succeeded in the last start.
    bool Iniciado() const { return m_bIniciado; }

    // ---- switches and settings ----------------------------------------------
    // Master switch. While the worker runs, the change takes effect on the
    // worker half a second later, after what was queued before it.
    void PonerSonidoActivo(bool activo);
    bool ObtenerSonidoActivo() const;
    // Music switch: off fades the playing track out over 1,000 ms, on plays
    // the last track again (and the queue then waits 3 s on the worker).
    void PonerFondoActivo(bool activo);
    bool ObtenerFondoActivo() const;
    // Spoken-messages switch: off fades the message playing out over 1,500 ms.
    void PonerMensajesActivo(bool activo);
    bool ObtenerMensajesActivo() const;
    // The library's control volumes 0..100 (3 speech, 4 music, 5 effects);
    // setters do nothing and getters give 100 while no sound runs.
    virtual void PonerVolumen3(int volumen) { PonerVolumenControl(3, volumen); }
    virtual int ObtenerVolumen3() const { return ObtenerVolumenControl(3); }
    virtual void PonerVolumen4(int volumen) { PonerVolumenControl(4, volumen); }
    virtual int ObtenerVolumen4() const { return ObtenerVolumenControl(4); }
    virtual void PonerVolumen5(int volumen) { PonerVolumenControl(5, volumen); }
    virtual int ObtenerVolumen5() const { return ObtenerVolumenControl(5); }
    // The library's global volume 0..100, read under the library's mutex (100
    // without a library).
    virtual int ObtenerVolumenGlobal() const;
    virtual void PonerVolumenGlobal(int volumen);
    // The library's quality word 1..3 (other values are brought into the range).
    void PonerCalidad(int calidad);
    int ObtenerCalidad() const;
    // Device indexes; choosing another one sets the changed flag.
    void PonerDispositivo(int indice);
    int ObtenerDispositivo() const;
    void PonerDispositivoMidi(int indice);
    int ObtenerDispositivoMidi() const;
    bool DispositivosCambiados() const;
    // Transition sounds (set with the engine's screen transitions).
    void PonerTransiciones(bool transiciones);
    bool ObtenerTransiciones() const;
    // Sound level: 1 no effects, 2 interface effects, 3 also transition and
    // check-box effects (other values are brought into the range).
    void PonerModoEfectos(int modo);
    int ObtenerModoEfectos() const;
    // n = 1: level 1; n = 2: level 2 or 3 and the master switch on; n = 3:
    // level 3 and the master switch on; any other n: false.
    bool NivelPermite(int n) const;

    // ---- what the manager holds, for the screens and tests ---------------------
    // The music codes chosen by the last MusicaPantalla: the first, and the one
    // that follows it (kNinguno when none follows); kNinguno before any choice.
    int GetFondo() const { return m_nFondo; }
    int GetFondoSiguiente() const { return m_nFondoSiguiente; }
    int GetNumEncolados() const;
    // The library channel of manager channel 1..5 (-1: not allocated).
    uint32_t Canal(int n) const;
    // The active music track (0: channel 2, 1: channel 3) and its playlist length.
    int PistaActiva() const;
    int LongitudListaMusica() const;
    // The music is paused for a match (codes 56 and 59).
    bool MusicaPausada() const;
    // The worker thread's id (default id when none runs).
    std::thread::id IdHilo() const;

protected:
    // ---- seams: the clock, sleeping, the worker's start and the device probe ----
    virtual uint32_t Ahora() const;
    virtual void Dormir(uint32_t ms);
    // Starts the worker running HiloSonido; false when it could not start.
    virtual bool ArrancarHilo();
    // Lists the devices and counts them.
    virtual int ContarDispositivos(CRORIridow* ventana);
    // Opens device i for a probe and reads what it offers; false when it does not open.
    virtual bool ProbarDispositivo(CRORIridow* ventana, int i, CEntradaDispositivoSonido& entrada);

    // The worker: cycles until asked to stop, then its end.
    void HiloSonido();
    // One cycle of the worker (without its sleep); returns the sleep that follows it.
    uint32_t CicloHilo();
    // The worker's end: the silent channels stopped, the end flag set.
    void FinHilo();
    // Carries out one event code (the worker, under m_Bloqueo).
    void EjecutarEvento(CTQ4SoundManager& m, int codigo, int d1, int d2, int d3);

    mutable CNXMutex m_Bloqueo;  // guards every field below and the library calls of the manager
    CRORIridow* m_pVentana = nullptr;
    int m_nDispositivo = 0;
    int m_nDispositivoMIDI = -1;
    bool m_bCambioDispositivo = true;
    bool m_bSonidoActivo = true;   // the master switch in effect
    bool m_bSonidoPedido = true;   // the master switch as last asked for
    CLista<CEntradaDispositivoSonido> m_Dispositivos;
    int m_nNivelSonido = 3;
    uint32_t m_nCanales[kNumCanales] = {static_cast<uint32_t>(-1), static_cast<uint32_t>(-1),
                                       static_cast<uint32_t>(-1), static_cast<uint32_t>(-1),
                                       static_cast<uint32_t>(-1)};
    bool m_bMusicaActiva = true;
    bool m_bMensajesActivos = true;
    bool m_bTransiciones = true;
    int m_nPista = 0;
    CLista<TSoundSource> m_ListaMusica;
    CLista<int> m_ColaCodigos, m_ColaDato1, m_ColaDato2, m_ColaDato3;
    std::thread m_Hilo;
    bool m_bHiloArrancado = false;
    std::atomic<bool> m_bPararHilo{false};
    std::atomic<bool> m_bHiloTerminado{false};
    uint32_t m_nConjuntoPreparado = 0;
    bool m_bConjuntoAbierto = false;
    // The worker's own state.
    int m_nContadorComprobacion = static_cast<int>(kComprobacion_ms);
    bool m_bPausada = false;
    bool m_bMusicaPrevia = false;
    bool m_bEsperaEnCurso = false;  // the queue's head is a hold being waited out
    uint32_t m_nInicioEspera = 0;
    int m_nFondo = kNinguno;
    int m_nFondoSiguiente = kNinguno;

private:
    void PonerVolumenControl(int control, int volumen);
    int ObtenerVolumenControl(int control) const;
    void ProbarDispositivos(CRORIridow* ventana);
    void ArrancarCanales(CTQ4SoundManager& m);
    void ProcesarCola(CTQ4SoundManager& m);
    void QuitarCabeza();
    void ComprobarSilencios(CTQ4SoundManager& m);
    void ReanudarMusica(CTQ4SoundManager& m);
    void MusicaPista0(CTQ4SoundManager& m);
    void MusicaPista1(CTQ4SoundManager& m, int sonido);
    void MensajeHablado(CTQ4SoundManager& m, int grupo, int voz, int variante);
    // Applies the master and music switches (the worker's half of the setters).
    void AplicarSonidoActivo(bool activo);
    void AplicarFondoActivo(bool activo);
    void AplicarMensajesActivo(bool activo);
    bool Reproducir(CTQ4SoundManager& m, int sonido, int canal = -1);
    void Fundir(CTQ4SoundManager& m, int canal, uint32_t ms);
    void FundirYEsperar(CTQ4SoundManager& m, int canal);
    void DeslizarANominal(CTQ4SoundManager& m, int canal, int sonido, uint32_t ms);
    bool Sonando(CTQ4SoundManager& m, int canal) const;
    int VolumenCanal(CTQ4SoundManager& m, int canal) const;
    void EncolarInterno(int codigo, int dato);
};
