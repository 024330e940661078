// CTQ4SoundManager: channels, volumes, slides and 3D placement over an output, and the free TQ4_ calls.
#include "platform/tq4/tq4.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>

#include "platform/win/reloj.h"

namespace {

// Counts only the sounds that no prepared set holds; Resolver drops the oldest ones above this
// number.
constexpr size_t kTQ4CacheLibres = 48;  // composed sounds kept beyond the prepared ones

// Guards both the device list and its "already read" flag. The accessors below hand out plain
// references, so their callers must hold this mutex while using them.
std::mutex& Tq4MutexDispositivos()
{
    static std::mutex m;
    return m;
}
std::vector<std::string>& Tq4Dispositivos()
{
    static std::vector<std::string> v;
    return v;
}
bool& Tq4DispositivosLeidos()
{
    static bool b = false;
    return b;
}
void Tq4LeerDispositivos()
{
    std::lock_guard<std::mutex> l(Tq4MutexDispositivos());
    Tq4Dispositivos() = TQ4DispositivosSdl();
    Tq4DispositivosLeidos() = true;
}
// Reads the device list on first use and answers from the kept list afterwards; TQ4_CheckDevices
// reads it anew.
int Tq4NumDispositivosSdl()
{
    bool leidos;
    {
        // The lock ends with this block because Tq4LeerDispositivos takes the same mutex, and a
        // std::mutex cannot be locked twice by one thread.
        std::lock_guard<std::mutex> l(Tq4MutexDispositivos());
        leidos = Tq4DispositivosLeidos();
    }
    if (!leidos)
        Tq4LeerDispositivos();
    std::lock_guard<std::mutex> l(Tq4MutexDispositivos());
    return static_cast<int>(Tq4Dispositivos().size());
}
// An index outside the list gives an empty name.
std::string Tq4NombreDispositivo(int i)
{
    std::lock_guard<std::mutex> l(Tq4MutexDispositivos());
    if (i >= 0 && i < static_cast<int>(Tq4Dispositivos().size()))
        return Tq4Dispositivos()[static_cast<size_t>(i)];
    return {};
}

int Tq4Recortar(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// (x, z, y) as given to the library -> (x, y, z).
void Tq4AMundo(const float v[3], double out[3])
{
    out[0] = v[0];
    out[1] = v[2];
    out[2] = v[1];
}

}  // namespace

// ---- the singleton and the free calls ---------------------------------------

CTQ4SoundManager*& TQ4_Manager()
{
    static CTQ4SoundManager* p = nullptr;
    return p;
}
CTQ4SoundManager* TQ4_Man() { return TQ4_Manager(); }

void TQ4_CheckDevices(void*) { Tq4LeerDispositivos(); }
// One more than the real devices: index n, after devices 0 to n-1, stands for the silent one.
int TQ4_NDevices() { return Tq4NumDispositivosSdl() + 1; }

bool TQ4_Init(void*, int dispositivo)
{
    // A device opened by an earlier call is closed first, whatever comes of this one.
    TQ4CerrarPruebaSdl();
    const int n = Tq4NumDispositivosSdl();
    if (dispositivo == n)
        return true;  // the silent device always opens
    if (dispositivo < 0 || dispositivo > n)
        return false;
    return TQ4AbrirPruebaSdl(Tq4NombreDispositivo(dispositivo).c_str());
}
void TQ4_End() { TQ4CerrarPruebaSdl(); }
bool _TQ4_HaveEAX() { return false; }
int _TQ4_NHardwareChannels() { return 0; }
int _TQ4_NHardware3DChannels() { return 0; }

// ---- the manager ---------------------------------------------------------------

CTQ4SoundManager::CTQ4SoundManager() : m_Reloj([] { return GetTickCount(); }) {}

// The global pointer is cleared only if it still names this object, so destroying a second manager
// leaves the registered one in place.
CTQ4SoundManager::~CTQ4SoundManager()
{
    Destroy();
    if (TQ4_Manager() == this)
        TQ4_Manager() = nullptr;
}

TTQ4InfoAplicacion* CTQ4SoundManager::QueryAppInfo(TTQ4InfoAplicacion* info)
{
    if (info) {
        info->szTexto[0] = 0;
        info->nDato1 = 0;
        info->nDato2 = 0;
    }
    return info;
}
// Called with m_Mutex held, once for each sound that Play cannot find or compose.
void CTQ4SoundManager::OnMissingSource(const TSoundSource&) {}
void CTQ4SoundManager::OnDeviceOpened(int) {}

bool CTQ4SoundManager::Create()
{
    CLockStub l(m_Mutex);
    m_bCreado = true;
    return true;
}

// Silences every channel, drops the output and resets the channels, but keeps their reservations,
// so a channel number got from ChannelAlloc still belongs to its holder after a change of device.
// The caller holds m_Mutex.
void CTQ4SoundManager::CerrarSalida()
{
    if (m_pSalida)
        for (int i = 0; i < kTQ4Canales; ++i)
            m_pSalida->Parar(i);
    m_pSalida.reset();
    for (auto& c : m_Canales) {
        const bool reservado = c.bReservado;
        c = SCanal{};
        c.bReservado = reservado;
    }
}

void CTQ4SoundManager::Destroy()
{
    CLockStub l(m_Mutex);
    CerrarSalida();
    // CerrarSalida kept the reservations; here they are dropped as well.
    for (auto& c : m_Canales)
        c = SCanal{};
    m_Banco.Vaciar();
    m_Cache.clear();
    m_Preparados.clear();
    m_Fichero = CTQ4File();
    m_bIniciado = 0;
    m_nDispositivo = -1;
    m_nDispositivoMIDI = -1;
    m_nPausas = 0;
    m_bCreado = false;
}

void CTQ4SoundManager::SetClock(FReloj reloj)
{
    CLockStub l(m_Mutex);
    // An empty function brings back the system clock, so m_Reloj can be called without a check
    // everywhere else.
    m_Reloj = reloj ? std::move(reloj) : FReloj([] { return GetTickCount(); });
}

void CTQ4SoundManager::SetRecorder(FRegistro registro)
{
    CLockStub l(m_Mutex);
    m_Registro = std::move(registro);
}

uint32_t CTQ4SoundManager::Now() const
{
    CLockStub l(m_Mutex);
    return m_Reloj();
}

// Loads the bank if the path changed, then opens the output if it is not already open on the
// wanted device. A device that fails to open is no error: the silent output takes its place and
// the answer is still true. False means that the bank could not be loaded.
bool CTQ4SoundManager::Init(const CTQ4File& fichero, void*, int dispositivo, int calidad, int memoria,
                            const char*)
{
    CLockStub l(m_Mutex);
    m_nConfig[1] = memoria;
    m_nConfig[2] = calidad;
    TTQ4InfoAplicacion info{};
    QueryAppInfo(&info);

    const bool mismoFichero = m_Banco.Cargado() && std::strcmp(fichero.GetPath(), m_Fichero.GetPath()) == 0;
    if (!mismoFichero) {
        // Closing the output here also makes the "already open" test below fail, so a new bank
        // gets a newly opened output. The cache and the prepared sets go too, as their keys are
        // ids of the old bank.
        CerrarSalida();
        m_Cache.clear();
        m_Preparados.clear();
        m_Fichero = fichero;
        if (!m_Banco.CargarFichero(fichero.GetPath())) {
            m_bIniciado = 0;
            m_nDispositivo = -1;
            return false;
        }
    }
    // -1 asks for the default device and is content with any open output that is not the silent
    // one.
    const bool mismoDispositivo =
        dispositivo == m_nDispositivo || (dispositivo == -1 && m_pSalida && !m_pSalida->EsNula());
    if (m_pSalida && m_bIniciado && mismoDispositivo)
        return true;  // already open on that device (-1: the default one)
    CerrarSalida();
    const int n = Tq4NumDispositivosSdl();
    // Stays at n unless a real output opens. With 2 devices, a failed open of device 1 is recorded
    // as 2, the silent one.
    int abierto = n;  // the silent device
    if (dispositivo == -1 || (dispositivo >= 0 && dispositivo < n)) {
        const std::string nombre = dispositivo >= 0 ? Tq4NombreDispositivo(dispositivo) : std::string();
        m_pSalida = TQ4AbrirSalidaSdl(dispositivo >= 0 ? nombre.c_str() : nullptr);
        // The default device is recorded as index 0, since the output does not say here which one
        // it opened.
        if (m_pSalida)
            abierto = dispositivo >= 0 ? dispositivo : 0;
    }
    if (!m_pSalida)
        m_pSalida = std::make_unique<CTQ4SalidaNula>();
    m_nDispositivo = abierto;
    m_nDispositivoMIDI = (m_pSalida->TieneMidi() && m_nMidiPedido <= 0) ? 0 : -1;
    m_bIniciado = 1;
    OnDeviceOpened(abierto);
    return true;
}

void CTQ4SoundManager::SetDefaultMIDIDevice(int dispositivo)
{
    CLockStub l(m_Mutex);
    // Only stored; Init reads it the next time it opens an output.
    m_nMidiPedido = dispositivo;
}

int CTQ4SoundManager::NDevices() { return TQ4_NDevices(); }

int CTQ4SoundManager::N_MIDI_Devices()
{
    CTQ4SoundManager* m = TQ4_Man();
    if (!m)
        return 0;
    CLockStub l(m->m_Mutex);
    return (m->m_pSalida && m->m_pSalida->TieneMidi()) ? 1 : 0;
}

const char* CTQ4SoundManager::DeviceName(int dispositivo)
{
    // Keeps the returned pointer valid until the same thread asks for a name again; other threads
    // have their own copy.
    static thread_local std::string nombre;
    const int n = Tq4NumDispositivosSdl();
    if (dispositivo == n)
        return kTQ4SinSonido;
    nombre = Tq4NombreDispositivo(dispositivo);
    return nombre.c_str();
}

void CTQ4SoundManager::SetGlobalVolume(int volumen)
{
    // Works on the registered manager, and does nothing when there is none.
    CTQ4SoundManager* m = TQ4_Man();
    if (!m)
        return;
    CLockStub l(m->m_Mutex);
    m->m_nVolumenGlobal = Tq4Recortar(volumen, 0, 100);
    m->ActualizarGanancias();
}

int CTQ4SoundManager::GetGlobalVolume() const
{
    CLockStub l(m_Mutex);
    return m_nVolumenGlobal;
}

// ---- volumes and placement ---------------------------------------------------------

int CTQ4SoundManager::VolumenAhora(const SCanal& c, uint32_t ahora) const
{
    // Unsigned subtraction, so the elapsed time stays right when the millisecond counter wraps
    // round to 0.
    const uint32_t pasado = ahora - c.nInicioSlide;
    if (c.nMsSlide == 0 || pasado >= c.nMsSlide)
        return c.props.nVolumen;
    // Straight line between both volumes. From 80 to 20 in 1000 ms, after 250 ms: delta is -60,
    // -60 * 250 / 1000 is -15, and the result is 65. The 64-bit type leaves room for the product
    // and its sign.
    const int64_t delta = int64_t{c.props.nVolumen} - c.nVolumenInicio;
    return static_cast<int>(c.nVolumenInicio + delta * pasado / c.nMsSlide);
}

STQ4Ganancia CTQ4SoundManager::Ganancia(const TSoundProperties& p, int volumen) const
{
    // The three percentages multiply: 80, 50 and 100 give 0.4. A control number outside the table
    // uses the volume of control 0.
    const double g = Tq4Recortar(volumen, 0, 100) / 100.0 *
                     Tq4Recortar(m_nVolumenControl[p.nControl < kTQ4Controles ? p.nControl : 0], 0, 100) / 100.0 *
                     Tq4Recortar(m_nVolumenGlobal, 0, 100) / 100.0;
    // Without a position both sides get the full gain, not the 0.707 each that a centred 3D sound
    // gets.
    if (!p.b3D || !p.bPosicion)
        return {static_cast<float>(g), static_cast<float>(g)};
    double punto[3], oyente[3], f[3], u[3];
    Tq4AMundo(p.fPosicion, punto);
    Tq4AMundo(m_fOyente, oyente);
    Tq4AMundo(m_fFrente, f);
    Tq4AMundo(m_fArriba, u);
    const double d[3] = {punto[0] - oyente[0], punto[1] - oyente[1], punto[2] - oyente[2]};
    // Cross product of front and up, which points to the listener's right: front (0, 1, 0) and up
    // (0, 0, 1) give (1, 0, 0).
    const double r[3] = {f[1] * u[2] - f[2] * u[1], f[2] * u[0] - f[0] * u[2], f[0] * u[1] - f[1] * u[0]};
    const double distancia = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    const double referencia = p.nDistancia > 0 ? p.nDistancia : kTQ4DistanciaReferencia;
    // Full gain up to the reference distance, then inversely proportional: with a reference of 10,
    // a sound at 40 gets 0.25.
    const double atenuacion = distancia > referencia ? referencia / distancia : 1.0;
    const double delante = d[0] * f[0] + d[1] * f[1] + d[2] * f[2];
    const double derecha = d[0] * r[0] + d[1] * r[1] + d[2] * r[2];
    double lado = 0.0;  // -1 left .. +1 right
    // A sound at the listener's own place, or straight above or below, has no side and stays in
    // the centre.
    if (std::fabs(delante) + std::fabs(derecha) > 1e-9)
        lado = std::sin(std::atan2(derecha, delante));
    // Maps -1..1 to 0..π/2, so the squares of both gains add up to the same power. Centre gives
    // cos = sin = 0.707; fully right gives 0 and 1. A sound straight behind is centred like one in
    // front.
    const double fi = (lado + 1.0) * M_PI / 4.0;  // equal power
    return {static_cast<float>(g * atenuacion * std::cos(fi)), static_cast<float>(g * atenuacion * std::sin(fi))};
}

// Sends the gains again after a change of listener or volumes. Each started channel is ramped to
// its final volume over the time its slide has left, so a running slide still ends on time;
// without a slide the ramp lasts 0 ms. The caller holds m_Mutex.
void CTQ4SoundManager::ActualizarGanancias()
{
    if (!m_pSalida)
        return;
    const uint32_t ahora = m_Reloj();
    for (int i = 0; i < kTQ4Canales; ++i) {
        const SCanal& c = m_Canales[i];
        if (!c.bIniciado)
            continue;
        const uint32_t pasado = ahora - c.nInicioSlide;
        const uint32_t resto = (c.nMsSlide && pasado < c.nMsSlide) ? c.nMsSlide - pasado : 0;
        m_pSalida->Rampa(i, Ganancia(c.props, c.props.nVolumen), resto);
    }
}

void CTQ4SoundManager::SetControlVolume(int volumen, int control)
{
    CLockStub l(m_Mutex);
    if (control < 0 || control >= kTQ4Controles)
        return;
    m_nVolumenControl[control] = Tq4Recortar(volumen, 0, 100);
    ActualizarGanancias();
}

int CTQ4SoundManager::GetControlVolume(int control) const
{
    CLockStub l(m_Mutex);
    return (control >= 0 && control < kTQ4Controles) ? m_nVolumenControl[control] : 0;
}

void CTQ4SoundManager::SetListener3D(const float posicion[3], const float frente[3], const float arriba[3],
                                     const float*)
{
    CLockStub l(m_Mutex);
    // The sizes come from the members because array parameters are really pointers; each argument
    // must point to three floats.
    std::memcpy(m_fOyente, posicion, sizeof m_fOyente);
    std::memcpy(m_fFrente, frente, sizeof m_fFrente);
    std::memcpy(m_fArriba, arriba, sizeof m_fArriba);
    ActualizarGanancias();
}

void CTQ4SoundManager::GetListener3D(float posicion[3], float frente[3], float arriba[3]) const
{
    CLockStub l(m_Mutex);
    std::memcpy(posicion, m_fOyente, sizeof m_fOyente);
    std::memcpy(frente, m_fFrente, sizeof m_fFrente);
    std::memcpy(arriba, m_fArriba, sizeof m_fArriba);
}

void CTQ4SoundManager::EnableSoftware(bool activar, bool)
{
    CLockStub l(m_Mutex);
    m_bSoftware = activar;
}
void CTQ4SoundManager::EnableHardware(bool activar, bool)
{
    CLockStub l(m_Mutex);
    m_bHardware = activar;
}
void CTQ4SoundManager::EnableEAX(bool activar)
{
    CLockStub l(m_Mutex);
    m_bEAX = activar;
}
void CTQ4SoundManager::SetUnits_Meters()
{
    CLockStub l(m_Mutex);
    m_bMetros = true;
}
void CTQ4SoundManager::SetEnvironment(float tamano, float a, float b, float c, float d)
{
    // Kept; the reverberation it describes is not rendered.
    CLockStub l(m_Mutex);
    const float v[5] = {tamano, a, b, c, d};
    std::memcpy(m_fEntorno, v, sizeof m_fEntorno);
}

void CTQ4SoundManager::PauseOperation()
{
    CLockStub l(m_Mutex);
    // Pauses nest: each one needs its own UnpauseOperation before OperationPaused answers false.
    // An extra unpause at 0 is ignored.
    ++m_nPausas;
}
void CTQ4SoundManager::UnpauseOperation()
{
    CLockStub l(m_Mutex);
    if (m_nPausas > 0)
        --m_nPausas;
}
bool CTQ4SoundManager::OperationPaused() const
{
    CLockStub l(m_Mutex);
    return m_nPausas > 0;
}

// ---- channels ----------------------------------------------------------------------

uint32_t CTQ4SoundManager::ChannelAlloc()
{
    CLockStub l(m_Mutex);
    const uint32_t ahora = m_Reloj();
    for (int i = 0; i < kTQ4Canales; ++i) {
        SCanal& c = m_Canales[i];
        // A channel still sounding is passed over even if nobody reserved it, so the new holder
        // does not cut off another sound.
        if (!c.bReservado && !(m_pSalida && m_pSalida->Sonando(i, ahora))) {
            c.bReservado = true;
            return static_cast<uint32_t>(i);
        }
    }
    // No channel left: the largest uint32_t, which becomes -1 again when converted to int.
    return static_cast<uint32_t>(-1);
}

void CTQ4SoundManager::ChannelFree(uint32_t canal)
{
    CLockStub l(m_Mutex);
    // Gives back the reservation only; a sound on the channel plays on, and ChannelAlloc passes
    // the channel over until it ends.
    if (CanalValido(canal))
        m_Canales[canal].bReservado = false;
}

// A channel named by the caller is taken even if reserved or sounding; -1 looks for the first one
// that is neither. Other negative numbers and numbers past the end give -1. The search uses
// m_pSalida unchecked, so callers test it first.
int CTQ4SoundManager::ElegirCanal(int canal) const
{
    if (canal >= 0)
        return canal < kTQ4Canales ? canal : -1;
    if (canal != -1)
        return -1;
    const uint32_t ahora = m_Reloj();
    for (int i = 0; i < kTQ4Canales; ++i)
        if (!m_Canales[i].bReservado && !m_pSalida->Sonando(i, ahora))
            return i;
    return -1;
}

std::shared_ptr<const TQ4Pcm> CTQ4SoundManager::Resolver(const TSoundSource& fuente)
{
    const STQ4Entrada* e = m_Banco.Buscar(fuente.nId);
    if (!e)
        return nullptr;
    // A clip does not depend on the parameter, so all its requests share key 0; other types get
    // one entry per parameter value.
    const uint16_t clave = e->eTipo == ETQ4Tipo::Clip ? 0 : static_cast<uint16_t>(fuente.nParam[0]);
    // The id sits above the 16 bits of the parameter: id 5 with parameter 3 gives 5 * 65536 + 3 =
    // 327683. Going through uint32_t keeps a negative id from spreading its sign over the upper
    // bits.
    const uint64_t llave = (uint64_t{static_cast<uint32_t>(fuente.nId)} << 16) | clave;
    auto it = m_Cache.find(llave);
    if (it != m_Cache.end()) {
        it->second.nUso = ++m_nUso;
        return it->second.pcm;
    }
    auto pcm = std::make_shared<TQ4Pcm>();
    if (!m_Banco.Componer(fuente.nId, fuente.nParam[0], *pcm))
        return nullptr;
    // The new entry gets the highest use number, so the clean-up below drops older ones before it;
    // Prepare relies on finding it afterwards.
    m_Cache[llave] = SCache{pcm, 0, ++m_nUso};
    // Drop the least recently used sounds that no prepared set holds.
    size_t libres = 0;
    for (const auto& [k, v] : m_Cache)
        libres += v.nFijado == 0;
    while (libres > kTQ4CacheLibres) {
        auto viejo = m_Cache.end();
        for (auto i = m_Cache.begin(); i != m_Cache.end(); ++i)
            if (i->second.nFijado == 0 && (viejo == m_Cache.end() || i->second.nUso < viejo->second.nUso))
                viejo = i;
        // Erasing releases only the cache's share of the samples; a holder of another shared_ptr
        // to them keeps them alive.
        m_Cache.erase(viejo);
        --libres;
    }
    return pcm;
}

int CTQ4SoundManager::Iniciar(int canal, std::shared_ptr<const TQ4Pcm> pcm, const TSoundProperties& props,
                              bool bBucle, bool bSilencio)
{
    const int ch = ElegirCanal(canal);
    if (ch < 0)
        return -1;
    SCanal& c = m_Canales[ch];
    c.bIniciado = true;
    c.props = props;
    // A silent start stores volume 0 as the channel's own, so a later slide rises from there.
    c.props.nVolumen = bSilencio ? 0 : Tq4Recortar(props.nVolumen, 0, 100);
    c.props.bBucle = bBucle;
    // No slide is running at the start: start and end volume are equal and the duration is 0.
    c.nVolumenInicio = c.props.nVolumen;
    c.nMsSlide = 0;
    c.nInicioSlide = m_Reloj();
    m_pSalida->Reproducir(ch, std::move(pcm), bBucle, Ganancia(c.props, c.props.nVolumen), c.nInicioSlide);
    return ch;
}

int CTQ4SoundManager::Play(const TSoundSource& fuente, int canal, bool bBucle, int)
{
    // Held over both steps, so the bank cannot change between reading the properties and playing.
    // The inner calls lock again, so m_Mutex must let the same thread in more than once.
    CLockStub l(m_Mutex);
    TSoundProperties props;
    GetSourceProperties(fuente, &props);  // a missing sound is reported by the call below
    return Play(fuente, props, canal, bBucle);
}

int CTQ4SoundManager::Play(const TSoundSource& fuente, const TSoundProperties& propiedades, int canal, bool bBucle,
                           int)
{
    CLockStub l(m_Mutex);
    if (!m_bIniciado || !m_pSalida)
        return -1;
    const STQ4Entrada* e = m_Banco.Buscar(fuente.nId);
    auto pcm = e ? Resolver(fuente) : nullptr;
    if (!pcm) {
        OnMissingSource(fuente);
        return -1;
    }
    TSoundProperties p = propiedades;
    // The control group comes from the bank whatever the caller passed, and a sound marked as
    // looping there loops even when `bBucle` is false.
    p.nControl = e->nControl;
    const bool bucle = bBucle || (e->nBanderas & kTQ4Bucle);
    const int ch = Iniciar(canal, std::move(pcm), p, bucle, false);
    if (ch >= 0 && m_Registro)
        m_Registro(STQ4Inicio{ch, {fuente}, p, bucle, false});
    return ch;
}

// Joins the sounds of the list into one buffer and plays it on a single channel, so they follow
// each other without a gap. Volume and the other properties come from the first sound found;
// looping depends on `bBucle` alone. Missing sounds are reported and skipped.
int CTQ4SoundManager::Play(const CLista<TSoundSource>& lista, int canal, bool bSilencio, bool bBucle, int)
{
    CLockStub l(m_Mutex);
    if (!m_bIniciado || !m_pSalida)
        return -1;
    auto junto = std::make_shared<TQ4Pcm>();
    TSoundProperties props;
    std::vector<TSoundSource> tocadas;
    bool primero = true;
    for (const TSoundSource& f : lista) {
        const STQ4Entrada* e = m_Banco.Buscar(f.nId);
        auto pcm = e ? Resolver(f) : nullptr;
        if (!pcm) {
            OnMissingSource(f);
            continue;
        }
        // Stops before the sound that would pass the limit, so none is cut in the middle; the ones
        // already joined are still played.
        if (junto->size() + pcm->size() > kTQ4MuestrasMaximas)
            break;
        if (primero) {
            GetSourceProperties(f, &props);
            primero = false;
        }
        junto->insert(junto->end(), pcm->begin(), pcm->end());
        tocadas.push_back(f);
    }
    // Still set when nothing was joined: an empty list, or no usable sound.
    if (primero)
        return -1;
    const int ch = Iniciar(canal, std::move(junto), props, bBucle, bSilencio);
    if (ch >= 0 && m_Registro)
        m_Registro(STQ4Inicio{ch, std::move(tocadas), props, bBucle, bSilencio});
    return ch;
}

void CTQ4SoundManager::Stop(uint32_t canal)
{
    CLockStub l(m_Mutex);
    if (!CanalValido(canal) || !m_pSalida)
        return;
    // Marks the channel as not started so that later volume changes send it no ramps. Its
    // reservation stays.
    m_Canales[canal].bIniciado = false;
    m_Canales[canal].nMsSlide = 0;
    m_pSalida->Parar(static_cast<int>(canal));
}

bool CTQ4SoundManager::ChannelPlaying(uint32_t canal) const
{
    CLockStub l(m_Mutex);
    return CanalValido(canal) && m_pSalida && m_pSalida->Sonando(static_cast<int>(canal), m_Reloj());
}

int CTQ4SoundManager::NChannelsPlaying() const
{
    CLockStub l(m_Mutex);
    if (!m_pSalida)
        return 0;
    const uint32_t ahora = m_Reloj();
    int n = 0;
    for (int i = 0; i < kTQ4Canales; ++i)
        n += m_pSalida->Sonando(i, ahora);
    return n;
}

bool CTQ4SoundManager::HaveSource(const TSoundSource& fuente) const
{
    CLockStub l(m_Mutex);
    return m_Banco.Cargado() && m_Banco.Tiene(fuente.nId, fuente.nParam[0]);
}

bool CTQ4SoundManager::GetSourceProperties(const TSoundSource& fuente, TSoundProperties* propiedades) const
{
    CLockStub l(m_Mutex);
    const STQ4Entrada* e = m_Banco.Buscar(fuente.nId);
    // On failure `propiedades` is left untouched, so callers that ignore the answer go on with the
    // defaults they put there.
    if (!e || !propiedades)
        return false;
    *propiedades = TSoundProperties{};
    propiedades->nVolumen = e->nVolumen;
    propiedades->b3D = (e->nBanderas & kTQ4Posicional) ? 1 : 0;
    propiedades->bBucle = (e->nBanderas & kTQ4Bucle) ? 1 : 0;
    propiedades->nControl = e->nControl;
    return true;
}

bool CTQ4SoundManager::GetChannelProperties(TSoundProperties* propiedades, uint32_t canal) const
{
    CLockStub l(m_Mutex);
    if (!CanalValido(canal) || !propiedades || !m_bIniciado)
        return false;
    const SCanal& c = m_Canales[canal];
    *propiedades = c.props;
    // During a slide the stored volume is the target, so it is replaced by the value reached at
    // this moment.
    propiedades->nVolumen = VolumenAhora(c, m_Reloj());
    return true;
}

bool CTQ4SoundManager::SetChannelProperties(const TSoundProperties& propiedades, uint32_t canal)
{
    // A slide of 0 ms takes effect at once.
    return SlideChannelProperties(propiedades, canal, 0);
}

bool CTQ4SoundManager::SlideChannelProperties(const TSoundProperties& propiedades, uint32_t canal, uint32_t ms)
{
    CLockStub l(m_Mutex);
    if (!CanalValido(canal) || !m_bIniciado || !m_pSalida)
        return false;
    SCanal& c = m_Canales[canal];
    const uint32_t ahora = m_Reloj();
    // Must come before the properties and the slide times are overwritten, as it is computed from
    // them. A slide that interrupts another thus starts at the volume reached, without a jump.
    c.nVolumenInicio = VolumenAhora(c, ahora);
    // Control group and looping belong to the sound being played, so they outlive the new
    // properties.
    const uint8_t control = c.props.nControl;
    const uint8_t bucle = c.props.bBucle;
    c.props = propiedades;
    c.props.nControl = control;
    c.props.bBucle = bucle;
    c.props.nVolumen = Tq4Recortar(propiedades.nVolumen, 0, 100);
    c.nInicioSlide = ahora;
    c.nMsSlide = ms;
    if (c.bIniciado)
        m_pSalida->Rampa(static_cast<int>(canal), Ganancia(c.props, c.props.nVolumen), ms);
    return true;
}

bool CTQ4SoundManager::SlideFinished(uint32_t canal) const
{
    CLockStub l(m_Mutex);
    // An invalid channel counts as finished, so code waiting for the end of a slide does not wait
    // for ever.
    if (!CanalValido(canal))
        return true;
    const SCanal& c = m_Canales[canal];
    return c.nMsSlide == 0 || m_Reloj() - c.nInicioSlide >= c.nMsSlide;
}

bool CTQ4SoundManager::AsyncSlideVolume(uint32_t canal, int volumen, uint32_t ms)
{
    CLockStub l(m_Mutex);
    TSoundProperties p;
    // Copies the channel's current properties so that only the volume changes; the lock keeps
    // others from altering them before the slide starts.
    if (!GetChannelProperties(&p, canal))
        return false;
    p.nVolumen = volumen;
    return SlideChannelProperties(p, canal, ms);
}

int CTQ4SoundManager::AsyncPlay(const TSoundSource& fuente, const TSoundProperties& propiedades, int canal,
                                bool bBucle)
{
    return Play(fuente, propiedades, canal, bBucle);
}

int CTQ4SoundManager::AsyncPlay(const CLista<TSoundSource>& lista, int canal, bool bSilencio, bool bBucle)
{
    return Play(lista, canal, bSilencio, bBucle);
}

int CTQ4SoundManager::AsyncPlay3D(const TSoundSource& fuente, const float posicion[3], int canal, bool bBucle)
{
    CLockStub l(m_Mutex);
    TSoundProperties p;
    GetSourceProperties(fuente, &p);
    // Placed in 3D even if the bank does not mark the sound as positional; Ganancia needs both
    // flags.
    p.b3D = 1;
    p.bPosicion = 1;
    std::memcpy(p.fPosicion, posicion, sizeof p.fPosicion);
    return Play(fuente, p, canal, bBucle);
}

// ---- prepared sounds ----------------------------------------------------------------

void CTQ4SoundManager::PushPrepared(uint32_t* conjunto)
{
    CLockStub l(m_Mutex);
    m_Preparados.emplace_back();
    // The set's index is its handle for PopPrepared, which removes it together with the sets
    // pushed later.
    if (conjunto)
        *conjunto = static_cast<uint32_t>(m_Preparados.size() - 1);
}

// Composes the sound ahead of time and pins it in the cache for the newest set. Without an open
// set it fails before composing anything.
bool CTQ4SoundManager::Prepare(const TSoundSource& fuente)
{
    CLockStub l(m_Mutex);
    if (m_Preparados.empty() || !Resolver(fuente))
        return false;
    const STQ4Entrada* e = m_Banco.Buscar(fuente.nId);
    const uint16_t clave = e->eTipo == ETQ4Tipo::Clip ? 0 : static_cast<uint16_t>(fuente.nParam[0]);
    // Must be built exactly as in Resolver, or the pin would land on another entry.
    const uint64_t llave = (uint64_t{static_cast<uint32_t>(fuente.nId)} << 16) | clave;
    // Pins are counted: a sound prepared twice is listed twice and needs both releases before it
    // can be dropped.
    m_Cache[llave].nFijado += 1;
    m_Preparados.back().push_back(llave);
    return true;
}

void CTQ4SoundManager::PopPrepared(uint32_t conjunto)
{
    CLockStub l(m_Mutex);
    // Removes the given set and all above it: with sets 0, 1 and 2, PopPrepared(1) leaves only 0.
    // An index past the end removes nothing.
    while (m_Preparados.size() > conjunto) {
        for (uint64_t llave : m_Preparados.back()) {
            auto it = m_Cache.find(llave);
            // Unpinned sounds stay cached for now; Resolver drops any excess the next time it
            // composes a sound.
            if (it != m_Cache.end() && it->second.nFijado > 0)
                it->second.nFijado -= 1;
        }
        m_Preparados.pop_back();
    }
}
