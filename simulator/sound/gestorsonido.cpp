// The sound device manager: device probing, start and stop, the queue of event codes and the worker
// thread that carries them out (effects, music tracks, match pauses, spoken messages).
#include "simulator/sound/gestorsonido.h"

#include <chrono>
#include <cstdio>
#include <cstring>

#include "core/archivofdi.h"
#include "platform/lienzo/gfx/ventana.h"
#include "platform/win/reloj.h"
#include "texts/tx_klbwinopciones.h"

namespace {

// Cast to int this is -1, the same value Reproducir hands to the library when no channel is asked
// for, so a channel number has to be checked against it before the cast.
constexpr uint32_t kCanalNinguno = static_cast<uint32_t>(-1);
// Entries the manager puts in its own queue: a hold of d1 ms before the next
// entry, and the master switch set to d1. Callers' codes never reach them.
constexpr int kEventoEsperaGestor = -1001;
// The two internal codes are this one and the one just below it, so a single comparison with
// kPrimerEventoInternoGestor recognises both.
constexpr int kEventoSonidoActivoGestor = -1000;
constexpr int kPrimerEventoInternoGestor = -1000;
constexpr uint32_t kEsperaDeslizar_ms = 250;    // sleeps while a message fades out
constexpr uint32_t kEsperaTerminar_ms = 100;    // sleeps while Terminar waits
constexpr uint32_t kPausaSonidoActivo_ms = 500;
constexpr uint32_t kPausaFondoActivo_ms = 3000;

int LimitarGestor(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// The parameter is narrowed to 16 bits. MensajeHablado passes the voice in it; the effects and
// music leave it at -1.
TSoundSource FuenteGestor(int id, int parametro = -1)
{
    TSoundSource f;
    f.nId = id;
    f.nCero = 0;
    f.nParam[0] = static_cast<int16_t>(parametro);
    return f;
}

}  // namespace

// One row for each message group and one column for each variant, with -1 filling the variants a
// group does not have. Variants count from 1: group 1, variant 3 is kMensajes[1][2], sound 517.
const int CGestorSonido::kMensajes[kGruposMensaje][kVariantesMensaje] = {
    {529, 528, 527, 526, 525, 524, 523, 522, -1, -1, -1, -1},
    {519, 518, 517, 516, 515, 514, 513, -1, -1, -1, -1, -1},
    {510, 509, 508, 507, 506, 505, -1, -1, -1, -1, -1, -1},
    {502, 501, 500, 499, 498, 497, 496, 495, 494, 493, -1, -1},
    {490, 489, 488, 487, 486, 485, -1, -1, -1, -1, -1, -1},
    {482, 481, 480, 479, -1, -1, -1, -1, -1, -1, -1, -1},
    {476, 475, 474, 473, 472, 471, 470, -1, -1, -1, -1, -1},
    {467, 466, 465, 464, 463, 462, -1, -1, -1, -1, -1, -1},
    {461, 460, 459, 458, 457, 456, 455, 454, 453, 452, 451, -1},
};

// Sounds that ArrancarCanales prepares at start. The music sources 535, 533 and 532 and the spoken
// messages are not among them, nor is 561, which event 77 plays.
const int CGestorSonido::kPreparados[27] = {563, 559, 558, 557, 556, 554, 547, 545, 542, 546, 541, 540, 539, 538,
                                            550, 549, 553, 544, 543, 562, 552, 551, 536, 537, 548, 560, 555};

CGestorSonido::CGestorSonido() = default;

// Stopping here joins the worker while the members it uses still exist. Destroying a std::thread
// that is still joinable would end the whole process.
CGestorSonido::~CGestorSonido()
{
    if (m_bArrancado)
        Terminar();
}

// ---- seams -------------------------------------------------------------------------

uint32_t CGestorSonido::Ahora() const { return GetTickCount(); }

void CGestorSonido::Dormir(uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// The std::thread constructor throws when the system cannot create a thread. That becomes a false
// result, which Iniciar stores in m_bHiloArrancado, so the manager then reports itself inactive.
bool CGestorSonido::ArrancarHilo()
{
    try {
        m_Hilo = std::thread([this] { HiloSonido(); });
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

int CGestorSonido::ContarDispositivos(CRORIridow* ventana)
{
    TQ4_CheckDevices(ventana);
    return TQ4_NDevices();
}

// Opens device i only long enough to read its abilities. It closes the library before and after,
// so it must not run while sound is in use; Iniciar gives up before probing if the manager is
// active. The entry is written only when the device opens.
bool CGestorSonido::ProbarDispositivo(CRORIridow* ventana, int i, CEntradaDispositivoSonido& entrada)
{
    TQ4_End();
    if (!TQ4_Init(ventana, i))
        return false;
    entrada.bEAX = _TQ4_HaveEAX() ? 1 : 0;
    entrada.nCanalesHardware = _TQ4_NHardwareChannels();
    entrada.nCanales3DHardware = _TQ4_NHardware3DChannels();
    // Never the oldest system that mixed in hardware only: the advice follows the 3D channels.
    entrada.bMezclaSoftware = entrada.nCanales3DHardware < 24 ? 1 : 0;
    TQ4_End();
    return true;
}

// ---- start and stop ------------------------------------------------------------------

void CGestorSonido::ProbarDispositivos(CRORIridow* ventana)
{
    // Probing fills a local table without holding the lock, and the result replaces m_Dispositivos
    // in one step, so readers of the table do not see it half filled.
    const int n = ContarDispositivos(ventana);
    CLista<CEntradaDispositivoSonido> tabla;
    for (int i = 0; i < n; ++i) {
        CEntradaDispositivoSonido e;
        if (ProbarDispositivo(ventana, i, e))
            tabla.Anadir(e);
    }
    CLockStub cerrojo(m_Bloqueo);
    // A device that did not open leaves the table empty: the next start probes again.
    if (tabla.GetNum() == n)
        m_Dispositivos = tabla;
    else
        m_Dispositivos.RemoveAll();
}

// A device of -1 keeps the index already stored. The result tells whether the manager is active at
// the end, not whether this call started it: if the base start fails while an earlier one still
// runs, the answer is true. The exception is an empty device table on an active manager, which
// gives false at once.
bool CGestorSonido::Iniciar(CRORIridow* ventana, int dispositivo, int dispositivoMidi)
{
    int elegido, elegidoMidi;
    bool sinTabla;
    {
        CLockStub cerrojo(m_Bloqueo);
        if (dispositivo != -1)
            m_nDispositivo = dispositivo;
        if (dispositivoMidi != -1)
            m_nDispositivoMIDI = dispositivoMidi;
        elegido = m_nDispositivo;
        elegidoMidi = m_nDispositivoMIDI;
        sinTabla = m_Dispositivos.IsEmpty();
    }
    if (sinTabla) {
        if (EstaActivo())
            return false;
        ProbarDispositivos(ventana);
    }
    if (!CSistemaSonido::Iniciar(ventana, elegido, elegidoMidi))
        return EstaActivo();
    // The library's mutex is taken alone or inside m_Bloqueo. No path here takes m_Bloqueo while
    // holding the library's mutex, and new code must keep that order to avoid a deadlock.
    CTQ4SoundManager* m = TQ4_Man();
    {
        CLockStub cerrojo(m_Bloqueo);
        m_pVentana = ventana;
    }
    {
        CLockStub cerrojo(m->GetMutex());
        const float ajustes[4] = {0.0f, -5.0f, 4356.0f, 0.001f};
        std::memcpy(m->m_fAjustes, ajustes, sizeof ajustes);
    }
    CLockStub cerrojo(m_Bloqueo);
    // Channels, folders and worker are set up once per run. A second call with the worker already
    // running leaves all of them as they are.
    if (!m_bHiloArrancado) {
        {
            CLockStub cerrojoLib(m->GetMutex());
            // The stored indices are replaced by those the library holds after its start, so the
            // getters report these and not merely the ones requested.
            m_nDispositivo = m->m_nDispositivo;
            m_nDispositivoMIDI = m->m_nDispositivoMIDI;
        }
        {
            CLockStub cerrojoCarpetas(m->GetFolderMutex());
            m->m_Carpetas.RemoveAll();
            if (const char* alternativa = CarpetaDatosAlternativa()) {
                // Copied bounded and terminated into the library's 256-character record.
                TTQ4Texto256* t = m->m_Carpetas.Add();
                std::snprintf(t->szTexto, sizeof t->szTexto, "%s", alternativa);
            }
        }
        m_bPararHilo = false;
        m_bHiloTerminado = false;
        // The counter starts full, so the first pass of ComprobarSilencios does its check instead
        // of waiting a whole period.
        m_nContadorComprobacion = static_cast<int>(kComprobacion_ms);
        m_bPausada = false;
        m_bMusicaPrevia = false;
        // The worker may start running at once, but its first cycle needs m_Bloqueo, which is held
        // here until the block ends. It therefore cannot carry out an event before ArrancarCanales
        // has filled in the channels.
        m_bHiloArrancado = ArrancarHilo();
        ArrancarCanales(*m);
        m_bCambioDispositivo = false;
    }
    return EstaActivo();
}

void CGestorSonido::ArrancarCanales(CTQ4SoundManager& m)
{
    for (uint32_t& canal : m_nCanales)
        canal = m.ChannelAlloc();
    // The identifier stored here is what Terminar later gives to PopPrepared; m_bConjuntoAbierto
    // records that there is a set to give back.
    m.PushPrepared(&m_nConjuntoPreparado);
    m_bConjuntoAbierto = true;
    for (int id : kPreparados)
        m.Prepare(FuenteGestor(id));
}

// Active means that the worker was started and the library is running. Several callers already
// hold m_Bloqueo when they ask, so the lock must allow the same thread to take it again.
bool CGestorSonido::EstaActivo() const
{
    bool arrancado;
    {
        CLockStub cerrojo(m_Bloqueo);
        arrancado = m_bHiloArrancado;
    }
    return arrancado && BibliotecaIniciada() != nullptr;
}

// Stops in a fixed order: fade the music, ask the worker to end, join it, give back the channels
// and the prepared set, and last stop the base system.
bool CGestorSonido::Terminar()
{
    // While the lock is held the worker cannot take new entries from the queue, so no event
    // restarts the music during the fade. If the lock is not obtained in time the fade goes ahead
    // all the same.
    if (EstaActivo()) {
        // Bounded: a worker stuck in a cycle does not keep the stop waiting for ever.
        const bool tomado = m_Bloqueo.Lock(static_cast<int>(kEsperaMaxima_ms));
        if (CTQ4SoundManager* m = BibliotecaIniciada()) {
            Fundir(*m, 2, 2000);
            Fundir(*m, 3, 2000);
            // A channel that has stopped playing counts as finished, so a slide that can no longer
            // advance does not prolong the wait.
            auto sigueFundiendo = [&](int n) {
                const uint32_t c = m_nCanales[n - 1];
                return m->ChannelPlaying(c) && !m->SlideFinished(c);
            };
            for (uint32_t esperado = 0; (sigueFundiendo(2) || sigueFundiendo(3)) && esperado < kEsperaMaxima_ms;
                 esperado += kEsperaTerminar_ms)
                Dormir(kEsperaTerminar_ms);
        }
        // Set before the lock is released, so that when the worker gets the lock ProcesarCola
        // finds the request and starts no further entry. The release must come before the wait
        // below, because FinHilo needs the same lock.
        m_bPararHilo = true;
        if (tomado)
            m_Bloqueo.Unlock();
    }
    bool arrancado;
    {
        CLockStub cerrojo(m_Bloqueo);
        // Read apart from EstaActivo, which is also false when only the library has gone. A worker
        // that was started must be joined in that case too.
        arrancado = m_bHiloArrancado;
    }
    if (arrancado) {
        m_bPararHilo = true;
        Dormir(500);
        for (uint32_t esperado = 0; !m_bHiloTerminado && esperado < kEsperaMaxima_ms; esperado += kEsperaTerminar_ms)
            Dormir(kEsperaTerminar_ms);
        // The worker answers a stop request between two entries and within each
        // of its 250 ms sleeps, so this join does not outlast the wait above.
        if (m_Hilo.joinable())
            m_Hilo.join();
    }
    {
        CLockStub cerrojo(m_Bloqueo);
        if (CTQ4SoundManager* m = TQ4_Man()) {
            for (int n : {5, 4, 1, 2, 3}) {
                if (m_nCanales[n - 1] != kCanalNinguno)
                    m->ChannelFree(m_nCanales[n - 1]);
            }
            if (m_bConjuntoAbierto)
                m->PopPrepared(m_nConjuntoPreparado);
        }
        for (uint32_t& canal : m_nCanales)
            canal = kCanalNinguno;
        m_bConjuntoAbierto = false;
        m_bHiloArrancado = false;
        m_pVentana = nullptr;
        m_ColaCodigos.RemoveAll();
        m_ColaDato1.RemoveAll();
        m_ColaDato2.RemoveAll();
        m_ColaDato3.RemoveAll();
        // Without this a hold cut short by the stop would pass its old start time to the first
        // hold of the next run, which could then end at once.
        m_bEsperaEnCurso = false;
        // What the worker had not yet applied of the master switch holds from now on.
        m_bSonidoActivo = m_bSonidoPedido;
    }
    // The base system stops last because the channels and the prepared set above are given back
    // through the library.
    return CSistemaSonido::Terminar();
}

// ---- the queue -------------------------------------------------------------------------

bool CGestorSonido::EncolarEventoDatos(int codigo, int d1, int d2, int d3)
{
    if (!EstaActivo())
        return false;
    CLockStub cerrojo(m_Bloqueo);
    // The four lists are one queue: index i in each belongs to the same entry, so they grow and
    // shrink together under one hold of the lock. A caller's code of -1000 or below is stored as
    // -1, which EjecutarEvento ignores, so callers cannot forge an internal entry.
    m_ColaCodigos.Anadir(codigo <= kPrimerEventoInternoGestor ? -1 : codigo);
    m_ColaDato1.Anadir(d1);
    m_ColaDato2.Anadir(d2);
    m_ColaDato3.Anadir(d3);
    return true;
}

bool CGestorSonido::EncolarEvento(int codigo) { return EncolarEventoDatos(codigo, -1, -1, -1); }

// Unlike EncolarEventoDatos, this keeps the internal codes unchanged and does not check that the
// manager is active; its callers have checked already.
void CGestorSonido::EncolarInterno(int codigo, int dato)
{
    CLockStub cerrojo(m_Bloqueo);
    m_ColaCodigos.Anadir(codigo);
    m_ColaDato1.Anadir(dato);
    m_ColaDato2.Anadir(-1);
    m_ColaDato3.Anadir(-1);
}

int CGestorSonido::GetNumEncolados() const
{
    CLockStub cerrojo(m_Bloqueo);
    return m_ColaCodigos.GetNum();
}

// Turns a screen number into one or two event codes. Screen 972 gives 52, 995 gives 53, 20030
// gives 49 followed by 51, and a screen not listed gives 48 alone.
void CGestorSonido::MusicaPantalla(int pantalla)
{
    int primero = 48, siguiente = kNinguno;
    if ((pantalla >= 970 && pantalla <= 975) || pantalla == 984) {
        primero = 52;
    } else if (pantalla == 995) {
        primero = 53;
    } else if (pantalla == 20030) {
        primero = 49;
        siguiente = 51;
    }
    // Stored before the activity check, so the choice for the latest screen is remembered even
    // when there is no sound to play it.
    m_nFondo = primero;
    m_nFondoSiguiente = siguiente;
    if (!EstaActivo())
        return;
    if (pantalla == 20030) {
        CRORIridow* ventana;
        {
            CLockStub cerrojo(m_Bloqueo);
            // The pointer is copied under the lock and used after releasing it, so the window call
            // does not run with m_Bloqueo held. It is null after a stop.
            ventana = m_pVentana;
        }
        if (ventana)
            ventana->SetOpenMode(4);
    }
    EncolarEvento(primero);
    if (siguiente != kNinguno)
        EncolarEvento(siguiente);
}

// ---- the worker ----------------------------------------------------------------------------

void CGestorSonido::HiloSonido()
{
    while (!m_bPararHilo) {
        const uint32_t espera = CicloHilo();
        if (m_bPararHilo)
            break;
        Dormir(espera);
    }
    FinHilo();
}

// Runs one pass with m_Bloqueo held and returns how many milliseconds to sleep. The time is taken
// before the lock is requested, so waiting for it counts as part of the cycle, and a pass that
// overruns kCiclo_ms returns 0.
uint32_t CGestorSonido::CicloHilo()
{
    const uint32_t inicio = Ahora();
    // The lock is requested in slices of 250 ms because Terminar can hold it through a long fade;
    // between slices the worker can see the stop request.
    while (!m_Bloqueo.Lock(static_cast<int>(kEsperaDeslizar_ms)))
        if (m_bPararHilo)
            return 0;
    if (CTQ4SoundManager* m = BibliotecaIniciada()) {
        m->PauseOperation();
        // The order matters: events first, then silent channels are stopped, then the music is
        // resumed. A music channel stopped by the second step can thus be started again by the
        // third in the same pass.
        ProcesarCola(*m);
        ComprobarSilencios(*m);
        ReanudarMusica(*m);
        m->UnpauseOperation();
    }
    // Remembers for the next pass whether music was allowed at the end of this one. ReanudarMusica
    // needs it allowed in both, so music just switched on is first left to its own event.
    m_bMusicaPrevia = m_bMusicaActiva && m_bSonidoActivo;
    const bool pausada = m_bPausada;
    m_Bloqueo.Unlock();
    if (pausada || !EstaActivo())
        return kCicloPausado_ms;
    const uint32_t pasado = Ahora() - inicio;
    return pasado >= kCiclo_ms ? 0 : kCiclo_ms - pasado;
}

void CGestorSonido::QuitarCabeza()
{
    m_ColaCodigos.RemoveAt(0);
    m_ColaDato1.RemoveAt(0);
    m_ColaDato2.RemoveAt(0);
    m_ColaDato3.RemoveAt(0);
}

// Runs entries in order until the queue is empty, a stop is requested or a hold has time left. The
// caller holds m_Bloqueo. Entries that an event adds while it runs are reached in the same pass.
void CGestorSonido::ProcesarCola(CTQ4SoundManager& m)
{
    while (!m_ColaCodigos.IsEmpty() && !m_bPararHilo) {
        const int codigo = m_ColaCodigos[0];
        const int d1 = m_ColaDato1[0], d2 = m_ColaDato2[0], d3 = m_ColaDato3[0];
        if (codigo == kEventoEsperaGestor) {
            // A hold keeps what follows it waiting, without holding the lock while it lasts.
            if (!m_bEsperaEnCurso) {
                m_bEsperaEnCurso = true;
                m_nInicioEspera = Ahora();
            }
            // The unsigned subtraction stays right when the tick count wraps round: from
            // 0xFFFFFF00 to 0x00000100 gives 0x200, which is 512 ms and enough to end a hold of
            // 500.
            if (Ahora() - m_nInicioEspera < static_cast<uint32_t>(d1))
                return;
            m_bEsperaEnCurso = false;
            QuitarCabeza();
            continue;
        }
        QuitarCabeza();
        EjecutarEvento(m, codigo, d1, d2, d3);
    }
}

// Fundir lowers a channel to volume 0 but does not stop it; this periodic check does. The counter
// adds the nominal cycle length, not measured time, so the period is approximate.
void CGestorSonido::ComprobarSilencios(CTQ4SoundManager& m)
{
    m_nContadorComprobacion += static_cast<int>(m_bPausada ? kCicloPausado_ms : kCiclo_ms);
    if (m_nContadorComprobacion < static_cast<int>(kComprobacion_ms))
        return;
    m_nContadorComprobacion = 0;
    for (int n : {2, 3, 5}) {
        TSoundProperties p;
        const uint32_t c = m_nCanales[n - 1];
        if (c != kCanalNinguno && m.GetChannelProperties(&p, c) && p.nVolumen == 0)
            m.Stop(c);
    }
}

// Starts the list again when its channel has fallen silent: channel 2 for track 0, channel 3 for
// track 1. A pause, an empty list or either switch being off leaves it silent.
void CGestorSonido::ReanudarMusica(CTQ4SoundManager& m)
{
    if (!m_bMusicaPrevia || m_bPausada || !m_bMusicaActiva || !m_bSonidoActivo || m_ListaMusica.IsEmpty())
        return;
    const int n = m_nPista == 0 ? 2 : 3;
    if (!Sonando(m, n))
        m.Play(m_ListaMusica, static_cast<int>(m_nCanales[n - 1]), false, true);
}

void CGestorSonido::FinHilo()
{
    {
        CLockStub cerrojo(m_Bloqueo);
        if (CTQ4SoundManager* m = BibliotecaIniciada()) {
            // Terminar has faded the music out: stop the channels that have gone
            // silent, and wait (bounded) while all three still sound.
            for (uint32_t esperado = 0;; esperado += kEsperaTerminar_ms) {
                bool todosSuenan = true;
                for (int n : {2, 3, 5}) {
                    if (VolumenCanal(*m, n) == 0) {
                        m->Stop(m_nCanales[n - 1]);
                        todosSuenan = false;
                    }
                }
                if (!todosSuenan || esperado >= kEsperaMaxima_ms)
                    break;
                Dormir(kEsperaTerminar_ms);
            }
        }
    }
    // The worker's last act, after releasing the lock. Terminar polls this flag before it joins
    // the thread.
    m_bHiloTerminado = true;
}

// ---- event codes ----------------------------------------------------------------------------

bool CGestorSonido::Reproducir(CTQ4SoundManager& m, int sonido, int canal)
{
    const int c = canal < 0 ? -1 : static_cast<int>(m_nCanales[canal - 1]);
    // Without this test an unallocated channel would reach the library as -1, and the sound would
    // play as if no channel had been requested.
    if (canal > 0 && m_nCanales[canal - 1] == kCanalNinguno)
        return false;
    return m.Play(FuenteGestor(sonido), c, false) >= 0;
}

bool CGestorSonido::Sonando(CTQ4SoundManager& m, int canal) const
{
    const uint32_t c = m_nCanales[canal - 1];
    return c != kCanalNinguno && m.ChannelPlaying(c);
}

// Returns 0 also when the channel is unallocated, cannot be read or is not playing, so 0 means
// that nothing is heard from it.
int CGestorSonido::VolumenCanal(CTQ4SoundManager& m, int canal) const
{
    TSoundProperties p;
    const uint32_t c = m_nCanales[canal - 1];
    if (c == kCanalNinguno || !m.GetChannelProperties(&p, c) || !m.ChannelPlaying(c))
        return 0;
    return p.nVolumen;
}

// Starts a slide to volume 0 and returns without waiting. The current properties are read first so
// that only the volume changes.
void CGestorSonido::Fundir(CTQ4SoundManager& m, int canal, uint32_t ms)
{
    TSoundProperties p;
    const uint32_t c = m_nCanales[canal - 1];
    if (c == kCanalNinguno || !m.GetChannelProperties(&p, c))
        return;
    p.nVolumen = 0;
    m.SlideChannelProperties(p, c, ms);
}

// Blocks the worker for the 750 ms fade, checking every 250 ms. The limit and the stop request end
// the wait early, so on return the channel may still be sounding; MensajeHablado stops it
// explicitly.
void CGestorSonido::FundirYEsperar(CTQ4SoundManager& m, int canal)
{
    if (!Sonando(m, canal))
        return;
    Fundir(m, canal, 750);
    const uint32_t c = m_nCanales[canal - 1];
    for (uint32_t esperado = 0; !m.SlideFinished(c) && esperado < kEsperaMaxima_ms && !m_bPararHilo;
         esperado += kEsperaDeslizar_ms)
        Dormir(kEsperaDeslizar_ms);
}

// Slides the channel to the volume that the given sound has by default, keeping the channel's
// other current properties. The sound only supplies that volume; it is not played.
void CGestorSonido::DeslizarANominal(CTQ4SoundManager& m, int canal, int sonido, uint32_t ms)
{
    TSoundProperties nominal, p;
    const uint32_t c = m_nCanales[canal - 1];
    if (c == kCanalNinguno || !m.GetChannelProperties(&p, c))
        return;
    m.GetSourceProperties(FuenteGestor(sonido), &nominal);
    p.nVolumen = nominal.nVolumen;
    m.SlideChannelProperties(p, c, ms);
}

// Makes 535 the only entry of the list, on channel 2, and fades out channels 3 and 5. The list and
// track are stored even when music is off, so that switching it on later has something to play.
void CGestorSonido::MusicaPista0(CTQ4SoundManager& m)
{
    if (Sonando(m, 3))
        Fundir(m, 3, 2000);
    if (Sonando(m, 5))
        Fundir(m, 5, 2000);
    if (Sonando(m, 2)) {
        TSoundProperties nominal, p;
        m.GetSourceProperties(FuenteGestor(552), &nominal);
        // Channel 2 may still carry 552 from event 49. A volume below the nominal one of 552 means
        // that the channel has been faded, so it is stopped; at the nominal volume it is left
        // sounding.
        if (m.GetChannelProperties(&p, m_nCanales[1]) && p.nVolumen < nominal.nVolumen)
            m.Stop(m_nCanales[1]);
    }
    m_ListaMusica.RemoveAll();
    m_ListaMusica.Anadir(FuenteGestor(535));
    m_nPista = 0;
    if (m_bMusicaActiva && m_bSonidoActivo && m_nCanales[1] != kCanalNinguno) {
        m.Play(m_ListaMusica, static_cast<int>(m_nCanales[1]), false, false);
        DeslizarANominal(m, 2, 535, 2000);
    }
}

// The counterpart for channel 3: that channel is cut at once, channel 2 fades over two seconds,
// and the given sound becomes the whole list.
void CGestorSonido::MusicaPista1(CTQ4SoundManager& m, int sonido)
{
    if (m_nCanales[2] != kCanalNinguno)
        m.Stop(m_nCanales[2]);
    if (Sonando(m, 2))
        Fundir(m, 2, 2000);
    m_ListaMusica.RemoveAll();
    m_ListaMusica.Anadir(FuenteGestor(sonido));
    m_nPista = 1;
    if (m_bMusicaActiva && m_bSonidoActivo && m_nCanales[2] != kCanalNinguno) {
        m.Play(m_ListaMusica, static_cast<int>(m_nCanales[2]), false, true);
        DeslizarANominal(m, 3, 533, 2000);
    }
}

// Plays a message on channel 5, replacing one still being spoken. If the requested variant is
// absent or has no source, the others are tried in order from 1, and nothing is said if none is
// found.
void CGestorSonido::MensajeHablado(CTQ4SoundManager& m, int grupo, int voz, int variante)
{
    if (!m_bMensajesActivos || !m_bSonidoActivo || m_nCanales[4] == kCanalNinguno)
        return;
    const int g = LimitarGestor(grupo, 0, kGruposMensaje - 1);
    for (int intento = 0; intento <= kVariantesMensaje && !m_bPararHilo; ++intento) {
        // Attempt 0 is the requested variant and attempts 1 onwards are the variants themselves.
        // With group 3 and variant 12 the table gives -1, so attempt 1 follows and tries variant
        // 1, sound 502.
        const int v = LimitarGestor(intento == 0 ? variante : intento, 1, kVariantesMensaje);
        const int id = kMensajes[g][v - 1];
        // CicloHilo has paused the library's operation for the whole pass. The pause is lifted
        // while the fade is waited for and then restored, since CicloHilo lifts it again at the
        // end.
        m.UnpauseOperation();
        FundirYEsperar(m, 5);
        m.PauseOperation();
        m.Stop(m_nCanales[4]);
        const TSoundSource fuente = FuenteGestor(id, voz);
        // The test for -1 comes before HaveSource, so the filler entries of the table are not
        // looked up.
        if (!Sonando(m, 5) && id != -1 && m.HaveSource(fuente)) {
            m.Play(fuente, static_cast<int>(m_nCanales[4]), false);
            return;
        }
    }
}

// Runs on the worker with m_Bloqueo held. The levels are read once, before the code is carried
// out, and codes without a case, such as the -1 put in place of forged ones, do nothing.
void CGestorSonido::EjecutarEvento(CTQ4SoundManager& m, int codigo, int d1, int d2, int d3)
{
    const bool nivel2 = NivelPermite(2);
    const bool nivel3 = NivelPermite(3);
    const bool transicion = nivel3 && m_bTransiciones;
    switch (codigo) {
    case kEventoSonidoActivoGestor: AplicarSonidoActivo(d1 != 0); break;
    case 25: case 29: if (nivel2) Reproducir(m, 541); break;
    case 26: case 30: if (nivel2) Reproducir(m, 540); break;
    case 27: if (nivel2) Reproducir(m, 539); break;
    case 28: if (nivel2) Reproducir(m, 538); break;
    case 31: case 33: case 35: if (nivel2) Reproducir(m, 557); break;
    case 46: if (nivel2) Reproducir(m, 546); break;
    case 47: if (transicion) Reproducir(m, 542); break;
    case 48: if (transicion) Reproducir(m, 555); break;
    case 49:
        // Channel 2 is cleared even when transitions are off, so earlier music ends whether or not
        // 552 replaces it.
        if (m_nCanales[1] != kCanalNinguno)
            m.Stop(m_nCanales[1]);
        if (transicion)
            Reproducir(m, 552, 2);
        break;
    case 50:
        if (transicion)
            Reproducir(m, 551);
        if (Sonando(m, 2))
            Fundir(m, 2, 4000);
        break;
    case 51: MusicaPista0(m); break;
    case 52: MusicaPista1(m, 533); break;
    case 53: MusicaPista1(m, 532); break;
    // With effects mode 3 and transitions on this plays 553; with mode 3 and transitions off, or
    // with mode 2, it plays 544; with mode 1 it plays nothing.
    case 54:
        if (transicion)
            Reproducir(m, 553);
        else if (nivel2)
            Reproducir(m, 544);
        break;
    case 55:
        if (transicion)
            Reproducir(m, 549);
        else if (nivel2)
            Reproducir(m, 543);
        break;
    case 56: case 59:
        if (Sonando(m, 2))
            Fundir(m, 2, 2000);
        if (Sonando(m, 3))
            Fundir(m, 3, 2000);
        // Once set, ReanudarMusica leaves the fading channels alone and the worker sleeps
        // kCicloPausado_ms between passes.
        m_bPausada = true;
        break;
    case 57:
        if (m_bMusicaActiva && m_bSonidoActivo && m_nCanales[2] != kCanalNinguno) {
            if (Sonando(m, 3))
                m.Stop(m_nCanales[2]);
            m.Play(m_ListaMusica, static_cast<int>(m_nCanales[2]), true, true);
            DeslizarANominal(m, 3, 533, 2000);
        }
        m_bPausada = false;
        break;
    // Starts nothing itself. With the pause lifted, ReanudarMusica restarts the list when its
    // channel is silent, whereas event 57 plays it at once.
    case 58: m_bPausada = false; break;
    case 60: case 61: break;  // accepted; nothing audible changes
    case 62: case 63: case 64: case 65:
        if (nivel3 && m_nCanales[3] != kCanalNinguno)
            m.Stop(m_nCanales[3]);
        break;
    case 71: if (nivel3) Reproducir(m, 560); break;
    case 72: MensajeHablado(m, d1, d2, d3); break;
    case 73:
        m.UnpauseOperation();
        FundirYEsperar(m, 5);
        break;
    case 74: if (nivel2) Reproducir(m, 544); break;
    case 75: if (nivel2) Reproducir(m, 543); break;
    case 76: if (nivel2) Reproducir(m, 562); break;
    case 77: if (nivel2) Reproducir(m, 561); break;
    case 78: if (nivel3) Reproducir(m, 536); break;
    case 79: if (nivel3) Reproducir(m, 537); break;
    case 80: if (nivel3) Reproducir(m, 548); break;
    case 81:
        if (nivel3)
            Reproducir(m, 548);
        else if (nivel2)
            Reproducir(m, 544);
        break;
    default: break;
    }
}

// ---- switches -----------------------------------------------------------------------------

void CGestorSonido::PonerSonidoActivo(bool activo)
{
    {
        CLockStub cerrojo(m_Bloqueo);
        m_bSonidoPedido = activo;
    }
    if (!EstaActivo()) {
        // No worker is there to empty the queue, so the change is applied directly.
        AplicarSonidoActivo(activo);
        return;
    }
    // The half-second pause runs on the worker, after what was queued before
    // (the switch's own click), and the switch follows it.
    EncolarInterno(kEventoEsperaGestor, static_cast<int>(kPausaSonidoActivo_ms));
    EncolarInterno(kEventoSonidoActivoGestor, activo ? 1 : 0);
}

// Returns the requested state, which can run ahead of m_bSonidoActivo while the switch waits in
// the queue.
bool CGestorSonido::ObtenerSonidoActivo() const
{
    CLockStub cerrojo(m_Bloqueo);
    return m_bSonidoPedido;
}

// Passes the music and message switches their own current values again. Their settings do not
// change, but each method then starts or silences its channels according to the new master state.
void CGestorSonido::AplicarSonidoActivo(bool activo)
{
    bool musica, mensajes;
    {
        CLockStub cerrojo(m_Bloqueo);
        m_bSonidoActivo = activo;
        musica = m_bMusicaActiva;
        mensajes = m_bMensajesActivos;
    }
    AplicarFondoActivo(musica);
    AplicarMensajesActivo(mensajes);
}

void CGestorSonido::PonerFondoActivo(bool activo) { AplicarFondoActivo(activo); }

bool CGestorSonido::ObtenerFondoActivo() const
{
    CLockStub cerrojo(m_Bloqueo);
    return m_bMusicaActiva;
}

// Switching on stops the track's channel, queues its event and then a hold, so the music starts
// first and later entries wait. Switching off, or on with the master off, fades the channel over
// one second and keeps the list for later.
void CGestorSonido::AplicarFondoActivo(bool activo)
{
    const bool activoGestor = EstaActivo();
    bool habiaLista, maestro;
    int pista;
    {
        CLockStub cerrojo(m_Bloqueo);
        habiaLista = !m_ListaMusica.IsEmpty();
        m_bMusicaActiva = activo;
        maestro = m_bSonidoActivo;
        pista = m_nPista;
        CTQ4SoundManager* m = activoGestor ? BibliotecaIniciada() : nullptr;
        if (m && activo && maestro && m_nCanales[pista == 0 ? 1 : 2] != kCanalNinguno)
            m->Stop(m_nCanales[pista == 0 ? 1 : 2]);
    }
    // An empty list means that no screen has chosen a track yet, so there is nothing to bring
    // back.
    if (activo && maestro && habiaLista)
        EncolarEvento(pista == 0 ? 51 : 52);
    {
        CLockStub cerrojo(m_Bloqueo);
        CTQ4SoundManager* m = activoGestor ? BibliotecaIniciada() : nullptr;
        if (m && (!activo || !m_bSonidoActivo)) {
            TSoundProperties p;
            const uint32_t c = m_nCanales[pista == 0 ? 1 : 2];
            if (c != kCanalNinguno && m->GetChannelProperties(&p, c)) {
                p.nVolumen = 0;
                m->SlideChannelProperties(p, c, 1000);
            }
        }
    }
    // The three seconds that the music takes to come back hold the queue, on the worker.
    if (activo && habiaLista && activoGestor)
        EncolarInterno(kEventoEsperaGestor, static_cast<int>(kPausaFondoActivo_ms));
}

void CGestorSonido::PonerMensajesActivo(bool activo) { AplicarMensajesActivo(activo); }

bool CGestorSonido::ObtenerMensajesActivo() const
{
    CLockStub cerrojo(m_Bloqueo);
    return m_bMensajesActivos;
}

void CGestorSonido::AplicarMensajesActivo(bool activo)
{
    CLockStub cerrojo(m_Bloqueo);
    m_bMensajesActivos = activo;
    // With both switches on there is nothing to silence; the next message simply plays. In the
    // other cases channel 5 fades out over a second and a half.
    if (activo && m_bSonidoActivo)
        return;
    if (CTQ4SoundManager* m = EstaActivo() ? BibliotecaIniciada() : nullptr) {
        TSoundProperties p;
        const uint32_t c = m_nCanales[4];
        if (c != kCanalNinguno && m->GetChannelProperties(&p, c)) {
            p.nVolumen = 0;
            m->SlideChannelProperties(p, c, 1500);
        }
    }
}

// ---- settings -----------------------------------------------------------------------------

void CGestorSonido::PonerVolumenControl(int control, int volumen)
{
    CLockStub cerrojo(m_Bloqueo);
    if (!EstaActivo())
        return;
    if (CTQ4SoundManager* m = BibliotecaIniciada())
        m->SetControlVolume(volumen, control);
}

int CGestorSonido::ObtenerVolumenControl(int control) const
{
    CLockStub cerrojo(m_Bloqueo);
    CTQ4SoundManager* m = EstaActivo() ? BibliotecaIniciada() : nullptr;
    return m ? m->GetControlVolume(control) : kVolumenMaximo;
}

// Asks for the library object itself rather than EstaActivo, so the value can be read without a
// running worker. The maximum is returned when there is no library object.
int CGestorSonido::ObtenerVolumenGlobal() const
{
    CTQ4SoundManager* m = TQ4_Man();
    if (!m)
        return kVolumenMaximo;
    CLockStub cerrojo(m->GetMutex());
    return m->m_nVolumenGlobal;
}

void CGestorSonido::PonerVolumenGlobal(int volumen) { CTQ4SoundManager::SetGlobalVolume(volumen); }

void CGestorSonido::PonerCalidad(int calidad)
{
    CLockStub cerrojo(m_Bloqueo);
    // Values outside 1 to 3 are brought to the nearest end, so 0 becomes 1 and 7 becomes 3. The
    // local copy is kept even without a library, and ObtenerCalidad then returns it.
    m_nCalidad = LimitarGestor(calidad, 1, 3);
    if (CTQ4SoundManager* m = TQ4_Man()) {
        CLockStub cerrojoLib(m->GetMutex());
        m->m_nConfig[2] = m_nCalidad;
    }
}

int CGestorSonido::ObtenerCalidad() const
{
    CLockStub cerrojo(m_Bloqueo);
    if (CTQ4SoundManager* m = TQ4_Man()) {
        CLockStub cerrojoLib(m->GetMutex());
        return LimitarGestor(m->m_nConfig[2], 1, 3);
    }
    return m_nCalidad;
}

// Only records the choice; AplicarDispositivos acts on it. The comparison must come before the
// assignment, and choosing the old device again does not clear the change mark.
void CGestorSonido::PonerDispositivo(int indice)
{
    CLockStub cerrojo(m_Bloqueo);
    if (indice != m_nDispositivo)
        m_bCambioDispositivo = true;
    m_nDispositivo = indice;
}

int CGestorSonido::ObtenerDispositivo() const
{
    CLockStub cerrojo(m_Bloqueo);
    return m_nDispositivo;
}

void CGestorSonido::PonerDispositivoMidi(int indice)
{
    CLockStub cerrojo(m_Bloqueo);
    if (indice != m_nDispositivoMIDI)
        m_bCambioDispositivo = true;
    m_nDispositivoMIDI = indice;
}

int CGestorSonido::ObtenerDispositivoMidi() const
{
    CLockStub cerrojo(m_Bloqueo);
    return m_nDispositivoMIDI;
}

bool CGestorSonido::DispositivosCambiados() const
{
    CLockStub cerrojo(m_Bloqueo);
    return m_bCambioDispositivo;
}

// Transitions are heard only in effects mode 3 with the master switch on, because EjecutarEvento
// combines this setting with NivelPermite(3).
void CGestorSonido::PonerTransiciones(bool transiciones)
{
    CLockStub cerrojo(m_Bloqueo);
    m_bTransiciones = transiciones;
}

bool CGestorSonido::ObtenerTransiciones() const
{
    CLockStub cerrojo(m_Bloqueo);
    return m_bTransiciones;
}

void CGestorSonido::PonerModoEfectos(int modo)
{
    CLockStub cerrojo(m_Bloqueo);
    m_nNivelSonido = LimitarGestor(modo, 1, 3);
}

int CGestorSonido::ObtenerModoEfectos() const
{
    CLockStub cerrojo(m_Bloqueo);
    return m_nNivelSonido;
}

// Levels 2 and 3 are thresholds that also need the master switch: mode 3 passes both and mode 2
// only the first. Level 1 is an exact match and ignores the switch.
bool CGestorSonido::NivelPermite(int n) const
{
    CLockStub cerrojo(m_Bloqueo);
    switch (n) {
    case 1: return m_nNivelSonido == 1;
    case 2: return (m_nNivelSonido == 2 || m_nNivelSonido == 3) && m_bSonidoActivo;
    case 3: return m_nNivelSonido == 3 && m_bSonidoActivo;
    default: return false;
    }
}

void CGestorSonido::AplicarDispositivos()
{
    CRORIridow* ventana;
    int dispositivo, midi;
    {
        CLockStub cerrojo(m_Bloqueo);
        // The window is null before the first start and after a stop, so a device chosen then
        // waits for the next Iniciar.
        if (!m_bCambioDispositivo || !m_pVentana)
            return;
        ventana = m_pVentana;
        dispositivo = m_nDispositivo;
        midi = m_nDispositivoMIDI;
    }
    // The values were copied so that Iniciar runs without m_Bloqueo held; it takes and releases
    // that lock itself in several steps.
    if (EstaActivo())
        Iniciar(ventana, dispositivo, midi);
}

int CGestorSonido::NumDispositivos() const { return CTQ4SoundManager::NDevices(); }

int CGestorSonido::NumDispositivosMidi() const { return CTQ4SoundManager::N_MIDI_Devices(); }

const char* CGestorSonido::DescripcionDispositivo(int indice) const
{
    // An index out of range gives an empty text, not a null pointer, so callers can display the
    // result directly.
    if (indice < 0 || indice >= NumDispositivos())
        return "";
    // The library's silent device and the system's unnamed default output are shown in the player's
    // language; a device the system names keeps its own name.
    const char* nombre = CTQ4SoundManager::DeviceName(indice);
    if (std::strcmp(nombre, kTQ4SinSonido) == 0)
        return tx_klbwinopciones::TX_SIN_SONIDO;
    if (std::strcmp(nombre, kTQ4SalidaSistema) == 0)
        return tx_klbwinopciones::TX_SALIDA_SISTEMA;
    return nombre;
}

const char* CGestorSonido::DescripcionDispositivoMidi(int indice) const
{
    // The library's one MIDI device is its software synthesiser.
    return indice == 0 && indice < NumDispositivosMidi() ? "MIDI" : "";
}

// The range check and the copy share one hold of the lock, because a probe can replace the table
// between two calls. The entry is left untouched when the result is false.
bool CGestorSonido::EntradaDispositivo(int indice, CEntradaDispositivoSonido& entrada) const
{
    CLockStub cerrojo(m_Bloqueo);
    if (indice < 0 || indice >= m_Dispositivos.GetNum())
        return false;
    entrada = m_Dispositivos[indice];
    return true;
}

int CGestorSonido::NumEntradasDispositivo() const
{
    CLockStub cerrojo(m_Bloqueo);
    return m_Dispositivos.GetNum();
}

// ---- inspection ------------------------------------------------------------------------------

uint32_t CGestorSonido::Canal(int n) const
{
    CLockStub cerrojo(m_Bloqueo);
    return n >= 1 && n <= kNumCanales ? m_nCanales[n - 1] : kCanalNinguno;
}

// Track 0 plays on channel 2 and track 1 on channel 3.
int CGestorSonido::PistaActiva() const
{
    CLockStub cerrojo(m_Bloqueo);
    return m_nPista;
}

int CGestorSonido::LongitudListaMusica() const
{
    CLockStub cerrojo(m_Bloqueo);
    return m_ListaMusica.GetNum();
}

bool CGestorSonido::MusicaPausada() const
{
    CLockStub cerrojo(m_Bloqueo);
    return m_bPausada;
}

// Before a start and after the join this is the default identifier, which matches no running
// thread.
std::thread::id CGestorSonido::IdHilo() const
{
    CLockStub cerrojo(m_Bloqueo);
    return m_Hilo.get_id();
}
