// The SDL2_mixer output: one mixer channel per library channel, gains ramped per sample by a channel effect.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <mutex>

#include "platform/tq4/tq4salida.h"

namespace {

// Plays each sound as a raw stereo chunk on the SDL_mixer channel of the same number, at full
// mixer volume, and applies the gains in an effect callback on the audio thread. Reproducir
// prepares gains and buffer before it registers the effect and starts the channel; Rampa only sets
// targets, which the callback approaches under the channel's mutex. The listing and probe
// functions take their own references on SDL's audio subsystem, apart from the one the output
// holds.
constexpr int kSdlCanales = 64;

// What the mixer's thread reads for a channel: the gains, their targets and
// the samples left of the ramp between them.
struct SSdlCanal {
    std::mutex m;
    float fIzq = 0, fDer = 0;
    float fMetaIzq = 0, fMetaDer = 0;
    uint32_t nRestantes = 0;
    // The chunk points into this buffer without copying it, so it must not be resized or freed
    // while the channel plays.
    std::vector<int16_t> estereo;
    Mix_Chunk* pChunk = nullptr;
};

void SdlEfectoGanancia(int, void* flujo, int bytes, void* dato)
{
    auto* c = static_cast<SSdlCanal*>(dato);
    std::lock_guard<std::mutex> l(c->m);
    auto* s = static_cast<int16_t*>(flujo);
    // A frame is two 16-bit samples, left then right, hence 4 bytes.
    const int marcos = bytes / 4;
    for (int i = 0; i < marcos; ++i) {
        if (c->nRestantes > 0) {
            // Dividing the remaining gap by the remaining frames gives a straight line that lands
            // on the target: from 0 to 1 in 4 frames the steps are 1/4, then 0.75/3, 0.5/2 and
            // 0.25/1.
            c->fIzq += (c->fMetaIzq - c->fIzq) / static_cast<float>(c->nRestantes);
            c->fDer += (c->fMetaDer - c->fDer) / static_cast<float>(c->nRestantes);
            --c->nRestantes;
        } else {
            c->fIzq = c->fMetaIzq;
            c->fDer = c->fMetaDer;
        }
        s[2 * i] = static_cast<int16_t>(std::clamp(s[2 * i] * c->fIzq, -32768.0f, 32767.0f));
        s[2 * i + 1] = static_cast<int16_t>(std::clamp(s[2 * i + 1] * c->fDer, -32768.0f, 32767.0f));
    }
}

class CTQ4SalidaSdl : public CTQ4Salida {
public:
    bool Abrir(const char* dispositivo)
    {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return false;
        // Set before the device is opened, so that when opening fails the destructor still gives
        // the subsystem back.
        m_bSubsistema = true;
        if (Mix_OpenAudioDevice(static_cast<int>(kTQ4FrecuenciaBanco), AUDIO_S16SYS, 2, 1024, dispositivo, 0) != 0)
            return false;
        m_bAbierto = true;
        Mix_AllocateChannels(kSdlCanales);
        for (int i = 0; i < Mix_GetNumMusicDecoders(); ++i) {
            const char* d = Mix_GetMusicDecoder(i);
            if (d && std::strcmp(d, "MIDI") == 0)
                m_bMidi = true;
        }
        return true;
    }

    ~CTQ4SalidaSdl() override
    {
        if (m_bAbierto) {
            // Channels stop before their chunks are freed, and the chunks go before the mixer
            // closes.
            Mix_HaltChannel(-1);
            for (auto& c : m_Canales)
                if (c.pChunk)
                    Mix_FreeChunk(c.pChunk);
            Mix_CloseAudio();
        }
        if (m_bSubsistema)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool EsNula() const override { return false; }
    bool TieneMidi() const override { return m_bMidi; }

    void Reproducir(int canal, std::shared_ptr<const TQ4Pcm> pcm, bool bucle, STQ4Ganancia g, uint32_t) override
    {
        if (canal < 0 || canal >= kSdlCanales)
            return;
        // Halting comes first and outside the mutex: the callback takes that mutex while the mixer
        // holds its own lock, so halting with it held could deadlock. Afterwards the mixer no
        // longer reads the old chunk, which can be freed and its buffer refilled.
        Mix_HaltChannel(canal);  // also drops the channel's effect
        SSdlCanal& c = m_Canales[canal];
        {
            std::lock_guard<std::mutex> l(c.m);
            c.fIzq = c.fMetaIzq = g.fIzquierda;
            c.fDer = c.fMetaDer = g.fDerecha;
            c.nRestantes = 0;
        }
        if (c.pChunk) {
            Mix_FreeChunk(c.pChunk);
            c.pChunk = nullptr;
        }
        if (!pcm || pcm->empty())
            return;
        c.estereo.resize(pcm->size() * 2);
        // Mono is doubled into both sides, {5, -3} becoming {5, 5, -3, -3}, so the effect can
        // weigh left and right separately.
        for (size_t i = 0; i < pcm->size(); ++i)
            c.estereo[2 * i] = c.estereo[2 * i + 1] = (*pcm)[i];
        c.pChunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c.estereo.data()),
                                     static_cast<Uint32>(c.estereo.size() * sizeof(int16_t)));
        if (!c.pChunk)
            return;
        Mix_Volume(canal, MIX_MAX_VOLUME);
        Mix_RegisterEffect(canal, SdlEfectoGanancia, nullptr, &c);
        if (Mix_PlayChannel(canal, c.pChunk, bucle ? -1 : 0) < 0)
            Mix_UnregisterAllEffects(canal);
    }

    void Rampa(int canal, STQ4Ganancia g, uint32_t ms) override
    {
        if (canal < 0 || canal >= kSdlCanales)
            return;
        SSdlCanal& c = m_Canales[canal];
        std::lock_guard<std::mutex> l(c.m);
        c.fMetaIzq = g.fIzquierda;
        c.fMetaDer = g.fDerecha;
        // Milliseconds become frames: 100 ms is 2205. A ramp that interrupts another starts from
        // the gain reached so far, so there is no jump.
        c.nRestantes = static_cast<uint32_t>(uint64_t{ms} * kTQ4FrecuenciaBanco / 1000);
        if (c.nRestantes == 0) {
            c.fIzq = c.fMetaIzq;
            c.fDer = c.fMetaDer;
        }
    }

    // The chunk and its buffer stay allocated until the channel's next Reproducir or the
    // destructor.
    void Parar(int canal) override
    {
        if (canal >= 0 && canal < kSdlCanales)
            Mix_HaltChannel(canal);
    }

    bool Sonando(int canal, uint32_t) const override
    {
        return canal >= 0 && canal < kSdlCanales && Mix_Playing(canal) != 0;
    }

private:
    SSdlCanal m_Canales[kSdlCanales];
    bool m_bSubsistema = false;
    bool m_bAbierto = false;
    bool m_bMidi = false;
};

// Holds the probe's device id; 0 means that no probe is open.
SDL_AudioDeviceID& SdlPrueba()
{
    static SDL_AudioDeviceID id = 0;
    return id;
}

}  // namespace

std::unique_ptr<CTQ4Salida> TQ4AbrirSalidaSdl(const char* dispositivo)
{
    auto s = std::make_unique<CTQ4SalidaSdl>();
    if (!s->Abrir(dispositivo))
        return nullptr;
    return s;
}

std::vector<std::string> TQ4DispositivosSdl()
{
    std::vector<std::string> nombres;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return nombres;
    // SDL may return -1 when it cannot list the devices; the loop then does not run and the list
    // is empty.
    const int n = SDL_GetNumAudioDevices(0);
    for (int i = 0; i < n; ++i) {
        const char* nombre = SDL_GetAudioDeviceName(i, 0);
        nombres.emplace_back(nombre ? nombre : "");
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nombres;
}

bool TQ4AbrirPruebaSdl(const char* dispositivo)
{
    // Only one id is kept, so an earlier probe is closed before a new one replaces it.
    TQ4CerrarPruebaSdl();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    SDL_AudioSpec pedido{};
    pedido.freq = static_cast<int>(kTQ4FrecuenciaBanco);
    pedido.format = AUDIO_S16SYS;
    pedido.channels = 2;
    pedido.samples = 1024;
    // With no callback SDL expects queued audio, and a device opens paused, so the probe makes no
    // sound.
    SdlPrueba() = SDL_OpenAudioDevice(dispositivo, 0, &pedido, nullptr, 0);
    if (SdlPrueba() == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

void TQ4CerrarPruebaSdl()
{
    if (SdlPrueba() != 0) {
        SDL_CloseAudioDevice(SdlPrueba());
        SdlPrueba() = 0;
        // Balances the reference taken when the probe opened; a second call finds id 0 and does
        // nothing.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}
