// The speaking voice of the sound bank: libespeak-ng in-process, Spanish, synchronous, at the bank's rate.
#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>

#include "tools/sfxgen/sfxinterno.h"

namespace {

// Speaks a text through eSpeak and returns it as trimmed, levelled samples. The library delivers
// sound through a callback that appends to the buffer g_pVozDestino points to, so one mutex covers
// start-up, voice settings and synthesis, all of which are shared by the whole process.
std::mutex& VozMutex()
{
    static std::mutex m;
    return m;
}
// Set only around espeak_Synth, with the mutex held; null at other times, when the callback drops
// what it gets.
std::vector<int16_t>* g_pVozDestino = nullptr;

int VozRecibir(short* muestras, int num, espeak_EVENT*)
{
    if (muestras && num > 0 && g_pVozDestino)
        g_pVozDestino->insert(g_pVozDestino->end(), muestras, muestras + num);
    // Zero tells eSpeak to carry on; one would stop the synthesis.
    return 0;
}

// Windows-1252 to UTF-8 (the letters of the names and texts; the few
// characters of 0x80..0x9f without a Latin-1 place become spaces).
std::string VozUtf8(const std::string& texto)
{
    std::string s;
    for (unsigned char c : texto) {
        if (c < 0x80) {
            s += static_cast<char>(c);
        } else if (c < 0xa0) {
            s += ' ';
        } else {
            // Two bytes per letter: ñ, 0xf1, becomes 0xc3 0xb1.
            s += static_cast<char>(0xc0 | (c >> 6));
            s += static_cast<char>(0x80 | (c & 0x3f));
        }
    }
    return s;
}

bool VozIniciar()
{
    static int frecuencia = 0;
    if (frecuencia == 0) {
        frecuencia = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (frecuencia > 0)
            espeak_SetSynthCallback(VozRecibir);
    }
    // Samples are not resampled, so another rate counts as failure. A failed start leaves a
    // negative value here and is not tried again.
    return frecuencia == static_cast<int>(kTQ4FrecuenciaBanco);
}

}  // namespace

bool SfxHablar(const std::string& texto, const SVozSfx& voz, TQ4Pcm& salida)
{
    std::lock_guard<std::mutex> l(VozMutex());
    salida.clear();
    if (!VozIniciar())
        return false;
    const std::string nombreVoz = std::string("es+") + voz.variante;
    if (espeak_SetVoiceByName(nombreVoz.c_str()) != EE_OK && espeak_SetVoiceByName("es") != EE_OK)
        return false;
    espeak_SetParameter(espeakRATE, voz.nVelocidad, 0);
    espeak_SetParameter(espeakPITCH, voz.nTono, 0);
    espeak_SetParameter(espeakRANGE, voz.nRango, 0);
    const std::string utf8 = VozUtf8(texto);
    g_pVozDestino = &salida;
    const espeak_ERROR r =
        espeak_Synth(utf8.c_str(), utf8.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
    g_pVozDestino = nullptr;
    if (r != EE_OK)
        return false;
    // Trim the silent ends, keeping 20 ms on each side.
    constexpr int kUmbral = 300;
    auto audible = [](int16_t m) { return std::abs(static_cast<int>(m)) > kUmbral; };
    auto ini = std::find_if(salida.begin(), salida.end(), audible);
    auto fin = std::find_if(salida.rbegin(), salida.rend(), audible).base();
    // Nothing above the threshold: the sound is returned untrimmed and unscaled, and only an empty
    // one fails.
    if (ini >= fin)
        return !salida.empty();
    const ptrdiff_t margen = kTQ4FrecuenciaBanco / 50;
    ini = salida.begin() + std::max<ptrdiff_t>(0, (ini - salida.begin()) - margen);
    fin = salida.begin() + std::min<ptrdiff_t>(static_cast<ptrdiff_t>(salida.size()), (fin - salida.begin()) + margen);
    salida = TQ4Pcm(ini, fin);
    // Peak at about -3 dB.
    int pico = 1;
    for (int16_t m : salida)
        pico = std::max(pico, std::abs(static_cast<int>(m)));
    // A peak of 11500 gives a gain of 2.
    const double g = 23000.0 / pico;
    for (int16_t& m : salida)
        m = static_cast<int16_t>(std::clamp(std::lround(m * g), -32768L, 32767L));
    return true;
}
