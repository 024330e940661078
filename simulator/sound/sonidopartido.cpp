// The match sound: set-up on the sound library, the update every 200 ms (environment, listener,
// effects, weather, crowd, commentary, shouts) and the shouts' queue.
#include "simulator/sound/sonidopartido.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/lienzo/3d/camara.h"
#include "platform/lienzo/excepcion.h"
#include "simulator/sound/comentarista.h"
#include "simulator/sound/publico.h"
#include "simulator/sound/sistemasonido.h"

namespace {

// Turns the state of a watched match into sounds on the shared library manager. PonerDatos stores
// the match and its settings, Iniciar configures the library and builds the crowd layers and the
// commentator, and Actualizar then follows each tick's feed. One-shot events stay in the members
// until a full update ends with LimpiarEventos, so one fed between two updates still sounds.
// Shouts pass from a queued list to a sounding list, and an entry holds its library channel until
// that channel is freed. Terminar stops what is left and restores the earlier device and volume.
constexpr int kPaisVocesPartido = CSonidoPartido::kPaisVoces;
constexpr uint32_t kMsRampaLluvia = 3000;
// The bases are the 22 multiples of 4 from 0 to 84, each once, so the groups of four ids fill 0 to
// 87 without overlap, just below kGolpeEstadio.
constexpr int kBasesGrito[22] = {80, 36, 12, 28, 4, 72, 84, 48, 24, 52, 40, 60, 76, 64, 0, 56, 32, 8, 16, 44, 68, 20};

CTQ4SoundManager* BibliotecaPartido()
{
    CTQ4SoundManager* m = TQ4_Man();
    return m && m->m_bIniciado ? m : nullptr;
}

// A pitch point (x along, y across, z up) as the library takes it: (x, z, y).
void PuntoBiblioteca(const float v[3], float out[3])
{
    out[0] = v[0];
    out[1] = v[2];
    out[2] = v[1];
}

// Turns (a, b) by an angle in their plane.
void GirarPlano(float& a, float& b, float angulo)
{
    const float c = std::cos(angulo), s = std::sin(angulo);
    // Both results are computed before either is stored, because a and b are references and the
    // second formula still needs the old a.
    const float na = a * c - b * s;
    const float nb = a * s + b * c;
    a = na;
    b = nb;
}

}  // namespace

// 0 is a valid base (kind 15), so callers must test for a negative result and not for zero.
int CSonidoPartido::BaseGrito(int tipo)
{
    return tipo >= 1 && tipo <= 22 ? kBasesGrito[tipo - 1] : -1;
}

CSonidoPartido::CSonidoPartido() = default;

CSonidoPartido::~CSonidoPartido()
{
    // Terminar empties the two shout lists only while the library's manager exists; the calls
    // after it cover the case where the manager has already gone.
    Terminar();
    m_ColaVoces.RemoveAll();
    m_VocesSonando.RemoveAll();
}

void CSonidoPartido::PonerDatos(const SDatosSonidoPartido& d, const AjustesSonidoPartido& ajustes)
{
    m_nSede = d.nSede;
    for (int i = 0; i < 2; ++i) {
        m_nEquipos[i] = d.anEquipos[i];
        m_nPaises[i] = d.anPaises[i];
        m_nAficion[i] = d.anAficion[i];
        m_bHumano[i] = d.abHumano[i];
    }
    m_fLargoCampo = d.fLargoCampo;
    m_fAnchoCampo = d.fAnchoCampo;
    m_nReservado = 0;
    m_nAforo = d.nAforo;
    m_nEspectadores = d.nEspectadores;
    m_nSentido = d.nSentido;
    m_nTicksSegundo = d.nTicksSegundo;
    std::memcpy(m_szClaves, d.szClaves, sizeof m_szClaves);
    // The copied text may fill the whole array, so the last byte is forced to zero to keep it a
    // terminated string.
    m_szClaves[sizeof m_szClaves - 1] = '\0';
    m_Ajustes = ajustes;
}

// A linear congruential step, of which 15 bits are used. The 64-bit product keeps wide ranges from
// overflowing, and r = 0 gives a while r = 32767 gives b. A draw in 0..100 is 0 for r up to 327,
// about one time in a hundred. The clamp orders its limits, so a may be greater than b.
int CSonidoPartido::AleatorioSonido(int a, int b)
{
    m_nSemilla = m_nSemilla * 1103515245u + 12345u;
    const int r = static_cast<int>((m_nSemilla >> 16) & 0x7FFF);
    const int v = a + static_cast<int>(static_cast<int64_t>(r) * (b - a) / 32767);
    return std::clamp(v, std::min(a, b), std::max(a, b));
}

// Reopens a library that is already initialised, on its own data file but with another device or
// configuration. It never performs the first start: with the flag clear it does nothing.
void CSonidoPartido::ReabrirBiblioteca(CTQ4SoundManager& m, int dispositivo, int calidad, int memoria)
{
    if (!m.m_bIniciado)
        return;
    const CTQ4File fichero = m.GetFile();
    m.Init(fichero, nullptr, dispositivo, calidad, memoria, CSistemaSonido::kIdAplicacion);
}

bool CSonidoPartido::Iniciar()
{
    CTQ4SoundManager* m = TQ4_Man();
    if (m) {
        // Device and volume must be saved before PonerAmbiente below changes them, because
        // Terminar puts these values back.
        CLockStub l(m->GetMutex());
        m_nDispositivoPrevio = m->m_nDispositivo;
        m_nVolumenPrevio = m->m_nVolumenGlobal;
        m_nCalidadPrevia = m->m_nConfig[2];
        m_nConfigPrevia = m->m_nConfig[1];
    }
    PonerAmbiente(m_Ajustes);
    if (m) {
        {
            CLockStub l(m->GetMutex());
            m->m_nConfig[0] = 2;
            m->m_nConfig[1] = 1;
            m->m_nConfig[2] = 2;
            m->EnableSoftware(true, true);
            m->m_nConfig[1] = 2;
        }
        ReabrirBiblioteca(*m, m->m_nDispositivo, m->m_nConfig[2], m->m_nConfig[1]);
        m->SetUnits_Meters();
        if (m->m_bIniciado && m_nCanalAmbiente == static_cast<uint32_t>(-1))
            m_nCanalAmbiente = m->ChannelAlloc();
    }
    m_nTiempoEntorno = 10000;
    m_nActualizaciones = 0;
    m_nCuentaAtras = 0;
    // Shares are brought to per cent before CrearCapas, which picks its table row from side 0's
    // share. With no data each side gets 50; 30 and 30 also become 50 and 50, while 1 and 2 become
    // 33 and 66, since the division truncates.
    if (m_nAficion[0] == 0 && m_nAficion[1] == 0)
        m_nAficion[0] = m_nAficion[1] = 50;
    const int suma = m_nAficion[0] + m_nAficion[1];
    if (suma > 0) {
        const int a0 = m_nAficion[0], a1 = m_nAficion[1];
        m_nAficion[0] = a0 * 100 / suma;
        m_nAficion[1] = a1 * 100 / suma;
    }
    CrearCapas();
    if (!m_pComentarista) {
        m_pComentarista.reset(new (std::nothrow) CComentarista());
        if (!m_pComentarista)
            throw CGFXException(-65534, "");
    }
    m_pComentarista->Iniciar(*this);
    m_bPublico = m_bEfectos = m_bComentarios = 1;
    m_bPublicoAnterior = m_bEfectosAnterior = m_bComentariosAnterior = 1;
    LimpiarEventos();
    m_bIniciado = 1;
    // The first call ran before m_bIniciado was set on a fresh start. This one also prepares or
    // releases the sounds, and it replaces the three switches just set to 1 with the settings. The
    // previous-state flags stay at 1, so an ambience that is off is seen by the first update as
    // just switched off.
    PonerAmbiente(m_Ajustes);
    return m_bIniciado != 0;
}

void CSonidoPartido::PonerAmbiente(const AjustesSonidoPartido& r)
{
    m_Ajustes = r;
    if (m_bIniciado) {
        if (r.bSonido && (r.bEfectos || r.bAmbiente || r.bComentarios))
            PrepararSonidos();
        else
            LiberarSonidos();
    }
    CTQ4SoundManager* m = TQ4_Man();
    if (m) {
        const int calidad = r.nCalidad3D == 1 ? 1 : (r.nCalidad3D == 2 ? 2 : 0);
        // A device index outside the library's list keeps the device open.
        const int dispositivo =
            r.nDispositivo >= 0 && r.nDispositivo < CTQ4SoundManager::NDevices() ? r.nDispositivo : m->m_nDispositivo;
        ReabrirBiblioteca(*m, dispositivo, calidad, 2);
        m->EnableHardware(r.bHardware != 0, true);
        bool eax;
        {
            CLockStub l(m->GetMutex());
            eax = _TQ4_HaveEAX();
        }
        if (eax)
            m->EnableEAX(r.bEAX != 0);
    }
    // The general switch bSonido is not applied to these three here; Actualizar combines it with
    // them on its next full update.
    m_bComentarios = r.bComentarios;
    m_bEfectos = r.bEfectos;
    m_bPublico = r.bAmbiente;
    if (m) {
        CTQ4SoundManager::SetGlobalVolume(r.nVolumen);
        m->SetControlVolume(r.nVolumenEfectos, 0);
        m->SetControlVolume(r.nVolumenAmbiente, 1);
        m->SetControlVolume(r.nVolumenComentarios, 2);
    }
}

bool CSonidoPartido::PuedeMezclaHardware() const
{
    return m_bIniciado && (_TQ4_NHardwareChannels() > 0 || _TQ4_NHardware3DChannels() > 0);
}

bool CSonidoPartido::TieneEAX() const
{
    return m_bIniciado && _TQ4_HaveEAX();
}

bool CSonidoPartido::PuedeCalidad3D() const
{
    return m_bIniciado && _TQ4_NHardware3DChannels() < 24;
}

void CSonidoPartido::PrepararSonidos()
{
    if (!m_bSonidosPreparados)
        m_bSonidosPreparados = 1;
}

void CSonidoPartido::LiberarSonidos()
{
    // The match opens no prepared set of its own, so there is none to close.
    if (m_bSonidosPreparados)
        m_bSonidosPreparados = 0;
}

// Places 2, 4 or 6 crowd layers around the pitch, by attendance, a quarter of the pitch length
// outside its lines. On a 105 by 68 pitch q is 26.25, so the corner layers stand at x = ±78.75 and
// y = ±60.25. Existing layers are released first, so a second start does not add to them.
void CSonidoPartido::CrearCapas()
{
    LiberarCapas(TQ4_Man());
    const float L = m_fLargoCampo, W = m_fAnchoCampo, q = L / 4.0f;
    const int n = m_nEspectadores <= 9999 ? 2 : (m_nEspectadores <= 34999 ? 4 : 6);
    const int S = m_nAficion[0];
    static constexpr int kLados[6][3][6] = {
        {{1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}},
        {{1, 0}, {1, 1, 1, 0}, {1, 1, 1, 0, 1, 0}},
        {{1, 2}, {1, 1, 0, 2}, {1, 1, 1, 2, 0, 2}},
        {{1, 2}, {1, 0, 2, 2}, {1, 1, 0, 2, 2, 2}},
        {{0, 2}, {0, 2, 2, 2}, {0, 2, 2, 2, 0, 2}},
        {{2, 2}, {2, 2, 2, 2}, {2, 2, 2, 2, 2, 2}},
    };
    // The row follows side 0's share and the column the number of layers. With 20000 spectators
    // and a share of 60, row 2 and column 1 give {1, 1, 0, 2}: both layers at -x take 1, the next
    // takes 0 and the last takes 2. Shorter lists are padded with zeros that the loop to n never
    // reads.
    const int fila = S >= 90 ? 0 : (S >= 75 ? 1 : (S >= 50 ? 2 : (S >= 25 ? 3 : (S >= 10 ? 4 : 5))));
    const int columna = n == 2 ? 0 : (n == 4 ? 1 : 2);
    float puntos[6][2];
    if (n == 2) {
        puntos[0][0] = -L / 2 - q, puntos[0][1] = 0;
        puntos[1][0] = L / 2 + q, puntos[1][1] = 0;
    } else {
        puntos[0][0] = -L / 2 - q, puntos[0][1] = -W / 2 - q;
        puntos[1][0] = -L / 2 - q, puntos[1][1] = W / 2 + q;
        puntos[2][0] = L / 2 + q, puntos[2][1] = -W / 2 - q;
        puntos[3][0] = L / 2 + q, puntos[3][1] = W / 2 + q;
        puntos[4][0] = 0, puntos[4][1] = W / 2 + q;
        puntos[5][0] = 0, puntos[5][1] = -W / 2 - q;
    }
    for (int i = 0; i < n; ++i) {
        std::unique_ptr<CCapaPublico> capa(new (std::nothrow) CCapaPublico());
        if (!capa)
            throw CGFXException(-65534, "");
        capa->PonerPosicion(puntos[i][0], 10.0f, puntos[i][1]);
        capa->m_nLado = kLados[fila][columna][i];
        m_pCapas.push_back(std::move(capa));
    }
    // Layers are started only after the whole set is stored and counted, so a starting layer that
    // looks at this object finds all of them.
    m_nCapas = n;
    for (auto& c : m_pCapas)
        c->Iniciar(*this);
}

void CSonidoPartido::LiberarCapas(CTQ4SoundManager* m)
{
    for (auto& c : m_pCapas)
        if (m)
            c->Terminar();
    m_pCapas.clear();
    m_nCapas = 0;
}

CCapaPublico* CSonidoPartido::Capa(int i) const
{
    return i >= 0 && i < static_cast<int>(m_pCapas.size()) ? m_pCapas[i].get() : nullptr;
}

// Tells whether the ball is on the side of the halfway line that the given side attacks. With
// m_nSentido 0 in period 2, side 0 attacks -x, so a ball at x = -10 gives true for side 0 and
// false for side 1. Period 0, the value LimpiarEventos leaves, counts as an odd period. A ball at
// exactly x = 0 gives false for both sides.
bool CSonidoPartido::BalonEnMitadAtaque(int lado) const
{
    // Periods 1 and 3 (m_nPeriodo 1 and 3): side 0 attacks +x when m_nSentido is 0.
    const bool impar = m_nPeriodo == 1 || m_nPeriodo == 3 || m_nPeriodo == 0;
    bool positivo = (m_nSentido == 0) == impar;
    if (lado == 1)
        positivo = !positivo;
    return positivo ? m_vBalon[0] > 0.0f : m_vBalon[0] < 0.0f;
}

// Counts calls down and does the full work when the count runs out. At 30 ticks a second the count
// restarts at 6, so five calls return early and the sixth works; the first call after Iniciar
// works at once. Early returns leave the events in place for the next full update.
bool CSonidoPartido::Actualizar()
{
    // 1.
    m_nCuentaAtras -= 1;
    if (m_nCuentaAtras > 0 && !m_bSilencio)
        return true;
    // 2.
    if (m_bSilencio) {
        m_bPublico = m_bEfectos = m_bComentarios = 0;
    } else {
        // These lines can only turn a switch off. After a silence has zeroed the three, they stay
        // 0 until PonerAmbiente sets them again.
        m_bPublico = m_bPublico && m_Ajustes.bSonido;
        m_bEfectos = m_bEfectos && m_Ajustes.bSonido;
        m_bComentarios = m_bComentarios && m_Ajustes.bSonido;
    }
    m_nCuentaAtras = m_nTicksSegundo / 5;
    // 3.
    CTQ4SoundManager* m = BibliotecaPartido();
    if (!m)
        return false;
    // 4.
    m_nActualizaciones += 1;
    m_nTiempoMs = m_nTicksSegundo > 0 ? m_nTicks * 1000 / m_nTicksSegundo : 0;
    if (m_nTiempoMs < 1)
        m_nTiempoMs = 0;
    const uint32_t ahora = m->Now();
    // Seconds since the previous full update; the unsigned subtraction stays right when the
    // library's clock wraps.
    const float e = static_cast<float>(ahora - m_nRelojPrevio) * 0.001f;
    // 5.
    m->PauseOperation();
    // 6.
    m_nTiempoEntorno += 200;
    if (m_nTiempoEntorno > 9999) {
        // LimpiarEventos leaves the three weather values at -1, so without a new feed their sum is
        // clamped to 0. A missing capacity or attendance counts as 1000. A capacity of 20000, an
        // attendance of 25000 and a W of 50 give 0.1, 0.375 and 0.5 below.
        const int W = std::clamp(m_nLluvia + m_nLluviaB + m_nTemporal, 0, 100);
        int K = m_nAforo < 1 ? 1000 : (m_nAforo > 100000 ? 100000 : m_nAforo);
        int N = m_nEspectadores < 1 ? 1000 : (m_nEspectadores > 50000 ? 50000 : m_nEspectadores);
        m->SetEnvironment(100.0f, static_cast<float>(K) * 0.000005f, (2.0f - static_cast<float>(N) * 0.00002f) * 0.25f,
                          static_cast<float>(W) * 0.005f + 0.25f, 0.5f);
    }
    // 7.
    ActualizarOyente(*m);
    // 8.
    if (m_bEfectos)
        ActualizarEfectos(*m, e);
    ActualizarClima(*m);
    for (auto& c : m_pCapas)
        c->Actualizar(*this);
    if (m_pComentarista)
        m_pComentarista->Actualizar(*this);
    ActualizarVoces(*m);
    // 9.
    m->UnpauseOperation();
    m_bPublicoAnterior = m_bPublico;
    m_bEfectosAnterior = m_bEfectos;
    m_bComentariosAnterior = m_bComentarios;
    m_nRelojPrevio = ahora;
    LimpiarEventos();
    // The older position must be overwritten first. In the other order both copies would hold the
    // current ball, and the bounce test would never find a fall.
    std::memcpy(m_vBalonPrevio2, m_vBalonPrevio, sizeof m_vBalonPrevio2);
    std::memcpy(m_vBalonPrevio, m_vBalon, sizeof m_vBalonPrevio);
    return true;
}

void CSonidoPartido::ActualizarOyente(CTQ4SoundManager& m)
{
    // LimpiarEventos clears the camera after every full update, so the feed has to supply it
    // again; without one the listener stays where it was.
    if (!m_pCamara)
        return;
    const C3DPoint ojo = m_pCamara->m_vOjo;
    const C3DPoint d = m_pCamara->m_vObjetivo - ojo;
    // The camera's heading in the ground plane, its roll (none) and its pitch.
    const float a1 = ANGLE::Normalizar(std::atan2(d.y, d.x));
    const float a2 = 0.0f;
    const float a3 = ANGLE::Normalizar(std::atan2(d.z, std::sqrt(d.x * d.x + d.y * d.y)));
    float f[3] = {1, 0, 0}, u[3] = {0, 0, 1};
    for (float* v : {f, u}) {
        // Pitch is applied while the vectors still lie in the x-z plane, and the heading then
        // turns them about the vertical. Looking level along +y, the heading is a quarter turn:
        // forward (1, 0, 0) becomes (0, 1, 0) and up stays (0, 0, 1).
        GirarPlano(v[0], v[2], a3);
        GirarPlano(v[0], v[1], a1);
        GirarPlano(v[1], v[2], a2);
    }
    const float p[3] = {ojo.x, ojo.y, ojo.z};
    float pb[3], fb[3], ub[3];
    PuntoBiblioteca(p, pb);
    PuntoBiblioteca(f, fb);
    PuntoBiblioteca(u, ub);
    const float cero[3] = {0, 0, 0};
    m.SetListener3D(pb, fb, ub, cero);
}

void CSonidoPartido::ActualizarEfectos(CTQ4SoundManager& m, float e)
{
    float balon[3];
    PuntoBiblioteca(m_vBalon, balon);
    // 1. Bounce.
    const float z2 = m_vBalonPrevio2[2], z1 = m_vBalonPrevio[2], z0 = m_vBalon[2];
    const float dx = m_vBalon[0] - m_vBalonPrevio2[0], dy = m_vBalon[1] - m_vBalonPrevio2[1],
                dz = m_vBalon[2] - m_vBalonPrevio2[2];
    // A bounce is a fall followed by no further fall, with the middle height below 0.25 and the
    // first below 3. The limit of 25 on the squared distance drops jumps of 5 or more, such as a
    // ball put down elsewhere. Heights 1.2, 0.1 and 0.6 with e = 0.2 give v = 3, which selects
    // kBoteFuerte.
    if (dx * dx + dy * dy + dz * dz < 25.0f && z2 > z1 && !(z1 > z0) && z2 < 3.0f && z1 < 0.25f) {
        const float v = e > 0.0f ? std::fabs(z0 - z2) / e : 0.0f;
        TSoundProperties p;
        if (v > 2.0f) {
            const TSoundSource f{v > 2.5f ? kBoteFuerte : kBote};
            if (m.GetSourceProperties(f, &p)) {
                p.b3D = p.bPosicion = 1;
                std::memcpy(p.fPosicion, balon, sizeof p.fPosicion);
                m.Play(f, p);
            }
        } else if (m.GetSourceProperties(TSoundSource{kBote}, &p)) {
            // Weak bounces fade with v: 2 keeps the source's full volume, 1 halves it, and a
            // result of 0 is not played.
            p.nVolumen = static_cast<int32_t>(static_cast<float>(p.nVolumen) * v * 0.5f);
            if (p.nVolumen > 0) {
                p.b3D = p.bPosicion = 1;
                std::memcpy(p.fPosicion, balon, sizeof p.fPosicion);
                m.AsyncPlay(TSoundSource{kBote}, p, -1);
            }
        }
    }
    // 2. Kick.
    if (m_nGolpeo != 0) {
        TSoundProperties p;
        if (m.GetSourceProperties(TSoundSource{kGolpeo}, &p)) {
            if (m_nGolpeo == 1)
                p.nVolumen /= 2;
            p.b3D = p.bPosicion = 1;
            PuntoBiblioteca(m_vGolpeo, p.fPosicion);
            m.AsyncPlay(TSoundSource{kGolpeo}, p, -1);
        }
    }
    // 3, 4.
    float arbitro[3];
    PuntoBiblioteca(m_vArbitro, arbitro);
    if (m_bGolpeEstadio)
        m.AsyncPlay3D(TSoundSource{kGolpeEstadio}, balon, -1);
    if (m_bRed)
        m.AsyncPlay3D(TSoundSource{kRed}, balon, -1);
    if (m_bSilbato)
        m.AsyncPlay3D(TSoundSource{kSilbato}, arbitro, -1);
    if (m_bSonidoArbitro)
        m.AsyncPlay3D(TSoundSource{kSilbatoLargo}, arbitro, -1);
}

void CSonidoPartido::ActualizarClima(CTQ4SoundManager& m)
{
    const uint32_t canal = m_nCanalAmbiente;
    TSoundProperties p;
    if (m_bPublico) {
        // Rain volume is 15 per cent of the rain value: 40 gives 6 and 100 gives 15. Values from 1
        // to 6 would truncate to 0, so they are raised to 1 to keep light rain audible.
        int v = m_nLluvia * 15 / 100;
        if (v == 0 && m_nLluvia > 0)
            v = 1;
        const bool sonando = m.AsyncChannelPlaying(canal);
        if (v > 0) {
            if (sonando) {
                // A finished slide that reached the rain's volume is not started again.
                if (m.AsyncSlideFinished(canal) && m.AsyncGetChannelProperties(&p, canal) && p.nVolumen != v)
                    m.AsyncSlideVolume(canal, v, kMsRampaLluvia);
            } else if (m.GetSourceProperties(TSoundSource{kLluvia}, &p)) {
                m.AsyncPlay(TSoundSource{kLluvia}, p, static_cast<int>(canal), true);
                m.AsyncSlideVolume(canal, v, kMsRampaLluvia);
            }
        } else if (sonando && m.AsyncGetChannelProperties(&p, canal) && p.nVolumen > 0 && m.AsyncSlideFinished(canal)) {
            // The rain has stopped: the loop fades out, and stops below.
            m.AsyncSlideVolume(canal, 0, kMsRampaLluvia);
        }
        if (m.AsyncChannelPlaying(canal) && m.AsyncGetChannelProperties(&p, canal) && p.nVolumen == 0)
            m.AsyncStop(canal);
        // 2. Thunder.
        int f = 0;
        const int L = m_nLluvia;
        if (L >= 76) {
            // One draw per full update, so with five a second a chance of about 1 in 100 means
            // this thunder roughly every 20 seconds. The other kind, drawn with f = 400, comes
            // about every 80 seconds.
            m_bTruenoCerca = AleatorioSonido(0, 100) == 0;
            f = 400;
        } else if (L > 50) {
            m_bTruenoCerca = AleatorioSonido(0, 200) == 0;
            f = 800;
        } else if (L >= 26) {
            m_bTruenoCerca = AleatorioSonido(0, 300) == 0;
            f = 1200;
        } else if (L >= 11) {
            m_bTruenoCerca = AleatorioSonido(0, 400) == 0;
            f = 1600;
        } else if (L >= 1) {
            m_bTruenoCerca = AleatorioSonido(0, 500) == 0;
            f = 2000;
        }
        // In dry weather neither flag is drawn; both are still 0 from LimpiarEventos, so no
        // thunder plays.
        if (f > 0)
            m_bTruenoLejos = AleatorioSonido(0, f) == 0;
        // 3.
        for (int i = 0; i < 2; ++i) {
            if (!(i == 0 ? m_bTruenoCerca : m_bTruenoLejos))
                continue;
            const TSoundSource fuente{i == 0 ? kTruenoCerca : kTruenoLejos};
            if (!m.GetSourceProperties(fuente, &p))
                continue;
            const float pos[3] = {static_cast<float>(AleatorioSonido(0, 2) - 1) * 50.0f, 0.0f,
                                  i == 0 ? 100.0f : 50.0f};
            p.b3D = p.bPosicion = 1;
            p.nDistancia = 100;
            PuntoBiblioteca(pos, p.fPosicion);
            m.AsyncPlay(fuente, p, -1);
        }
    } else if (m_bPublicoAnterior) {
        // On the first update after the ambience is switched off the rain only starts to fade.
        // Later updates take the next branch, which leaves the channel alone while its volume is
        // above 0 and then stops it.
        m.AsyncSlideVolume(canal, 0, kMsRampaLluvia);
    } else if (!(m.AsyncGetChannelProperties(&p, canal) && p.nVolumen > 0)) {
        m.AsyncStop(canal);
    }
}

// A key may have only one shout at a time, queued or sounding; another is refused until the first
// has ended. A team key also passes when its side's country is the Spanish one, whatever pais
// says. The channel reserved here stays with the entry until ActualizarVoces or Terminar frees it.
bool CSonidoPartido::EncolarSonido(int clave, int tipo, int pais)
{
    CTQ4SoundManager* m = TQ4_Man();
    if (!m)
        return false;
    const bool espanol = pais == kPaisVocesPartido || (clave == -1 && m_nPaises[0] == kPaisVocesPartido) ||
                         (clave == -2 && m_nPaises[1] == kPaisVocesPartido);
    if (!espanol || !SonidoLibre(clave))
        return false;
    EntradaVoz v;
    v.nClave = clave;
    v.nTipo = tipo;
    v.nCanal = m->ChannelAlloc();
    m_ColaVoces.Anadir(v);
    return true;
}

// The position has to arrive before the update that starts the shout, because ActualizarVoces
// reads it there; otherwise the shout is placed at (0, 0, 0). An unknown key changes nothing.
void CSonidoPartido::ActualizarSonido(int clave, float x, float y, float z)
{
    for (CLista<EntradaVoz>* l : {&m_ColaVoces, &m_VocesSonando})
        for (EntradaVoz& v : *l)
            if (v.nClave == clave) {
                v.fX = x, v.fY = y, v.fZ = z;
                v.bActualizado = 1;
                return;
            }
}

bool CSonidoPartido::SonidoLibre(int clave) const
{
    for (const CLista<EntradaVoz>* l : {&m_ColaVoces, &m_VocesSonando})
        for (const EntradaVoz& v : *l)
            if (v.nClave == clave)
                return false;
    return true;
}

void CSonidoPartido::ActualizarVoces(CTQ4SoundManager& m)
{
    // Ended shouts give their channel back here, which also frees their key. The loop runs
    // backwards so that RemoveAt does not shift entries still to be visited.
    for (int i = m_VocesSonando.GetNum() - 1; i >= 0; --i)
        if (!m.AsyncChannelPlaying(m_VocesSonando[i].nCanal)) {
            m.ChannelFree(m_VocesSonando[i].nCanal);
            m_VocesSonando.RemoveAt(i);
        }
    if (m_bEfectos) {
        for (const EntradaVoz& v : m_ColaVoces) {
            const int base = BaseGrito(v.nTipo);
            if (base >= 0) {
                const int a = AleatorioSonido(1, 4);
                const TSoundSource f{base + (4 - a)};
                TSoundProperties p;
                if (m.GetSourceProperties(f, &p)) {
                    const float pos[3] = {v.fX, v.fY, v.fZ};
                    p.b3D = p.bPosicion = 1;
                    PuntoBiblioteca(pos, p.fPosicion);
                    m.AsyncPlay(f, p, static_cast<int>(v.nCanal));
                }
            }
            // The entry moves on even when its kind has no base or its source has no properties.
            // Its channel is then silent, so the next full update finds it not playing and frees
            // it like a finished shout.
            m_VocesSonando.Anadir(v);
        }
    } else {
        // With effects off the queued shouts are dropped unplayed, and their reserved channels
        // must be returned or they would stay taken.
        for (const EntradaVoz& v : m_ColaVoces)
            m.ChannelFree(v.nCanal);
    }
    m_ColaVoces.RemoveAll();
}

// Returns the fed values to "nothing given": 0 for events and -1 for counts and weather. For most
// events only the side or flag is cleared; the player and type fields beside it keep old values
// and mean nothing while that is 0. The ball's position and m_bSilencio are kept.
void CSonidoPartido::LimpiarEventos()
{
    m_pCamara = nullptr;
    m_bGolpeEstadio = m_bRed = m_bSilbato = m_bSonidoArbitro = 0;
    m_bPedirMarcador = m_bSalidaJugadores = m_bFalta = 0;
    m_nJugadorPresentado = 0;
    m_nAccionEquipo = 0;
    m_nGolpeo = 0;
    m_nEvento36 = 0;
    m_bEvento36A = m_bEvento36B = 0;
    m_bFaltaEquipo = 0;
    m_nFaltaEquipo = 0;
    m_bBloque35C = m_bBloque35B = 0;
    m_nBloque35Equipo = 0;
    m_nBloque35D = m_nBloque35E = 0;
    m_nJugadaTipo = 0;
    m_nJugadaEquipo = 0;
    m_nParadaEquipo = 0;
    m_nGolEquipo = 0;
    m_bGolA = m_bGolB = m_bGolC = 0;
    m_nToqueEquipo = 0;
    m_nAccionEquipoB = 0;
    m_nReanudaEquipo = 0;
    m_bReanudaB = 0;
    m_bCambioPedido[0] = m_bCambioPedido[1] = 0;
    m_nTandaEquipo = 0;
    m_nPuntoEquipo = 0;
    m_nDisparoEquipo = 0;
    m_nBloque33Equipo = 0;
    m_bBloque33C = m_bBloque33D = m_bBloque33F = 0;
    m_nBloque43Equipo = 0;
    m_nPaseEquipo = 0;
    m_nBloque32Equipo = 0;
    m_nSaqueEquipo = 0;
    for (SPuntoComentario& c : m_aPuntosComentario)
        c.bPuesto = 0;
    m_nPeriodo = 0;
    m_nEquipoPoseedor = 0;
    m_nEquipoUltimoToque = 0;
    m_bTruenoCerca = m_bTruenoLejos = 0;
    m_nGoles[0] = m_nGoles[1] = -1;
    m_nCuentaA[0] = m_nCuentaA[1] = -1;
    m_nCuentaB[0] = m_nCuentaB[1] = -1;
    m_nPoseedor = static_cast<uint32_t>(-1);
    m_nMinuto = -1;
    m_nLluvia = m_nLluviaB = m_nTemporal = -1;
    for (EntradaVoz& v : m_VocesSonando)
        v.bActualizado = 0;
}

// Releases whatever exists even when the set-up never ran, and only then reports false, so the
// destructor can call it again after an explicit end. Resetting the ambient channel to -1 and
// emptying the lists keeps a second call from freeing a channel twice.
bool CSonidoPartido::Terminar()
{
    CTQ4SoundManager* m = TQ4_Man();
    if (m) {
        LiberarSonidos();
        if (m_nCanalAmbiente != static_cast<uint32_t>(-1)) {
            m->Stop(m_nCanalAmbiente);
            m->ChannelFree(m_nCanalAmbiente);
        }
        m_nCanalAmbiente = static_cast<uint32_t>(-1);
        for (CLista<EntradaVoz>* l : {&m_ColaVoces, &m_VocesSonando}) {
            for (const EntradaVoz& v : *l) {
                m->Stop(v.nCanal);
                m->ChannelFree(v.nCanal);
            }
            l->RemoveAll();
        }
    }
    // The commentator is ended while this object's layers still exist, and only then destroyed.
    if (m_pComentarista && m)
        m_pComentarista->Terminar(*this);
    m_pComentarista.reset();
    LiberarCapas(m);
    if (!m_bIniciado)
        return false;
    if (m) {
        CTQ4SoundManager::SetGlobalVolume(m_nVolumenPrevio);
        ReabrirBiblioteca(*m, m_nDispositivoPrevio, m->m_nConfig[2], m->m_nConfig[1]);
    }
    m_bIniciado = 0;
    return true;
}
