// The sound bank's synthesised sounds: ball and weather effects, crowd beds, interface effects and music loops, from a seed.
#include <algorithm>
#include <cmath>

#include "tools/sfxgen/sfxinterno.h"

namespace {

// Builds sounds as buffers of doubles at the bank's sample rate and turns them into 16-bit samples
// only at the very end. Two entry points do this: SfxSintetizar picks a recipe by id, and
// SfxLechoCanto makes the rhythm under a chant. Both seed a generator from the bank's seed and the
// id, then pass it by reference through the recipe. Recipes make noise or tones, shape them with
// the filters and envelopes, and mix them with SintSumar. Because the random numbers form one
// stream, adding, removing or reordering a draw changes what follows it in that clip, but not
// other clips.
constexpr double kSintFrec = kTQ4FrecuenciaBanco;
using SintOnda = std::vector<double>;

// Rounds down, so two lengths converted apart can add up to a sample less than their sum converted
// at once.
size_t SintMuestras(double segundos) { return static_cast<size_t>(segundos * kSintFrec); }

// One-pole low pass, in place.
void SintPasaBajos(SintOnda& v, double corte)
{
    // For a positive cutoff k lies between 0 and 1, so the filter stays stable however high the
    // cutoff is.
    const double k = 1.0 - std::exp(-2.0 * M_PI * corte / kSintFrec);
    double y = 0;
    for (double& x : v) {
        y += k * (x - y);
        x = y;
    }
}
// Takes the low-passed signal away from the input. y has to be updated before x is overwritten,
// since the filter must follow the original samples.
void SintPasaAltos(SintOnda& v, double corte)
{
    const double k = 1.0 - std::exp(-2.0 * M_PI * corte / kSintFrec);
    double y = 0;
    for (double& x : v) {
        y += k * (x - y);
        x -= y;
    }
}
// The upper edge is filtered twice and the lower edge once, so the band falls off more steeply
// above `alto` than below `bajo`.
void SintBanda(SintOnda& v, double bajo, double alto)
{
    SintPasaAltos(v, bajo);
    SintPasaBajos(v, alto);
    SintPasaBajos(v, alto);
}

// Draws one random number per sample, so a change of length also shifts the draws of whatever the
// recipe makes next.
SintOnda SintRuido(CAzarSfx& azar, size_t n)
{
    SintOnda v(n);
    for (double& x : v)
        x = azar.Ruido();
    return v;
}

// Adds `b` times `g` into `a` from sample `desde`, growing `a` when needed.
void SintSumar(SintOnda& a, const SintOnda& b, size_t desde, double g = 1.0)
{
    // Growing here means a sound placed near the end lengthens the mix; recipes that need an exact
    // length resize afterwards.
    if (a.size() < desde + b.size())
        a.resize(desde + b.size(), 0.0);
    for (size_t i = 0; i < b.size(); ++i)
        a[desde + i] += b[i] * g;
}

// Attack, then exponential decay.
void SintEnvolvente(SintOnda& v, double ataque, double caida)
{
    for (size_t i = 0; i < v.size(); ++i) {
        const double t = i / kSintFrec;
        // `caida` is a time constant, not a length: that long after the attack the level is down
        // to about 0.37. An attack of 0 never reaches the division.
        v[i] *= t < ataque ? t / ataque : std::exp(-(t - ataque) / caida);
    }
}
// Fades of `s` seconds at both ends.
void SintBordes(SintOnda& v, double s)
{
    // Capped at half the buffer so that the two fades cannot overlap in a short sound. An empty
    // buffer gives n = 0 and skips the loop.
    const size_t n = std::min(SintMuestras(s), v.size() / 2);
    for (size_t i = 0; i < n; ++i) {
        const double g = static_cast<double>(i) / n;
        v[i] *= g;
        v[v.size() - 1 - i] *= g;
    }
}
// Makes a loop: the last `s` seconds are faded into the start and cut off.
void SintCerrarBucle(SintOnda& v, double s)
{
    // The cap keeps the tail clear of the head being rewritten, so the samples read from the tail
    // are still the original ones.
    const size_t n = std::min(SintMuestras(s), v.size() / 2);
    const size_t largo = v.size() - n;
    for (size_t i = 0; i < n; ++i) {
        const double g = static_cast<double>(i) / n;
        // At i = 0 the result is v[largo], the sample that followed the last one kept, so the jump
        // from end to start is continuous. A 3.5 s sound closed with 0.5 s lasts 3.0 s.
        v[i] = v[i] * g + v[largo + i] * (1.0 - g);
    }
    v.resize(largo);
}

// A tone that glides from f0 to f1 over its length.
SintOnda SintTono(double segundos, double f0, double f1, double armonico = 0.0)
{
    SintOnda v(SintMuestras(segundos));
    double fase = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        const double f = f0 + (f1 - f0) * i / std::max<size_t>(1, v.size());
        // The phase is summed step by step rather than computed from f and the time, which keeps
        // the wave continuous while the frequency glides.
        fase += 2.0 * M_PI * f / kSintFrec;
        // `armonico` is the level of the octave above; the peak may pass 1, which SintPcm later
        // scales away.
        v[i] = std::sin(fase) + armonico * std::sin(2 * fase);
    }
    return v;
}

// Scales the loudest sample to `pico` of full range: 0.8 gives 26214. The gains inside a recipe
// therefore set only the balance between its layers, not the loudness of the clip.
TQ4Pcm SintPcm(const SintOnda& v, double pico = 0.8)
{
    // The tiny floor keeps an all-zero buffer from dividing by zero; it comes out as silence.
    double m = 1e-9;
    for (double x : v)
        m = std::max(m, std::fabs(x));
    const double g = pico * 32767.0 / m;
    TQ4Pcm p(v.size());
    for (size_t i = 0; i < v.size(); ++i)
        p[i] = static_cast<int16_t>(std::lround(std::clamp(v[i] * g, -32767.0, 32767.0)));
    return p;
}

// ---- ball and weather -------------------------------------------------------------

SintOnda SintGolpe(CAzarSfx& azar, double f0, double f1, double caida, double chasquido)
{
    // Four time constants long, so the tone has dropped to about 2% when it is cut and ends
    // without an audible step.
    SintOnda v = SintTono(caida * 4, f0, f1);
    SintEnvolvente(v, 0.002, caida);
    SintOnda c = SintRuido(azar, SintMuestras(0.02));
    SintPasaBajos(c, 3000);
    SintEnvolvente(c, 0.0005, 0.004);
    SintSumar(v, c, 0, chasquido);
    return v;
}

SintOnda SintMetal(CAzarSfx& azar)
{
    SintOnda v(SintMuestras(0.9), 0.0);
    const double parciales[] = {523, 1307, 2210, 3411};
    for (double p : parciales) {
        SintOnda t = SintTono(0.9, p * azar.Entre(0.98, 1.02), p);
        // Higher partials die sooner, as in struck metal: 523 Hz decays in 0.40 s, 3411 Hz in
        // about 0.10 s.
        SintEnvolvente(t, 0.001, 0.35 * 523 / p + 0.05);
        SintSumar(v, t, 0, 0.5);
    }
    SintSumar(v, SintGolpe(azar, 120, 60, 0.05, 0.5), 0, 1.5);
    return v;
}

SintOnda SintSilbato(CAzarSfx& azar, double segundos)
{
    SintOnda v = SintTono(segundos, 2900, 2850);
    SintOnda r = SintRuido(azar, v.size());
    SintBanda(r, 2000, 4000);
    for (size_t i = 0; i < v.size(); ++i) {
        // The trill moves the tone's level between 0.2 and 1.0, 28 times a second; the breath
        // noise is added outside it and stays steady.
        const double trino = 0.6 + 0.4 * std::sin(2 * M_PI * 28 * i / kSintFrec);
        v[i] = v[i] * trino + r[i] * 0.3;
    }
    SintBordes(v, 0.015);
    return v;
}

SintOnda SintTrueno(CAzarSfx& azar, bool cerca)
{
    const double s = cerca ? 4.5 : 5.5;
    SintOnda v = SintRuido(azar, SintMuestras(s));
    SintPasaBajos(v, cerca ? 220 : 120);
    SintPasaBajos(v, cerca ? 220 : 120);
    // Rolling: slow random swells.
    double nivel = 1.0, meta = 1.0;
    for (size_t i = 0; i < v.size(); ++i) {
        // A new target comes every 2205 samples, and the level closes 0.0005 of the gap per
        // sample, so it covers about two thirds of the way before the target changes again.
        if (i % 2205 == 0)
            meta = azar.Entre(0.3, 1.0);
        nivel += (meta - nivel) * 0.0005;
        v[i] *= nivel;
    }
    SintEnvolvente(v, cerca ? 0.02 : 0.4, cerca ? 1.4 : 1.8);
    // A near strike gets a short bright crack on top, added after the envelope so that it keeps
    // its own faster decay.
    if (cerca) {
        SintOnda grieta = SintRuido(azar, SintMuestras(0.12));
        SintPasaAltos(grieta, 800);
        SintEnvolvente(grieta, 0.001, 0.03);
        SintSumar(v, grieta, 0, 0.6);
    }
    return v;
}

SintOnda SintLluvia(CAzarSfx& azar)
{
    SintOnda v = SintRuido(azar, SintMuestras(3.5));
    SintBanda(v, 400, 6000);
    for (double& x : v)
        x *= 0.3;
    for (int gota = 0; gota < 300; ++gota) {
        SintOnda g = SintRuido(azar, SintMuestras(0.01));
        SintPasaAltos(g, 2000);
        SintEnvolvente(g, 0.0005, 0.002);
        // The start is limited to the size of v less that of the drop, so no drop lengthens the
        // buffer.
        SintSumar(v, g, static_cast<size_t>(azar.Uniforme() * (v.size() - g.size())), azar.Entre(0.2, 0.8));
    }
    // Closed last, so that drops falling in the final half second are blended into the start too.
    SintCerrarBucle(v, 0.5);
    return v;
}

// ---- crowd -----------------------------------------------------------------------------

// A crowd of voices: noise through vowel-like bands, each swelling slowly.
SintOnda SintMultitud(CAzarSfx& azar, double segundos, double brillo, double oleaje)
{
    const size_t n = SintMuestras(segundos);
    SintOnda v(n, 0.0);
    for (int voz = 0; voz < 6; ++voz) {
        SintOnda r = SintRuido(azar, n);
        // Each voice gets its own centre, 300 to 900 Hz times `brillo`, so a higher value makes
        // the crowd sound brighter.
        const double centro = azar.Entre(300, 900) * brillo;
        SintBanda(r, centro * 0.6, centro * 1.6);
        double nivel = azar.Entre(0.4, 1.0), meta = nivel;
        const size_t paso = SintMuestras(azar.Entre(0.3, 1.2));
        for (size_t i = 0; i < n; ++i) {
            // At i = 0 a target is drawn at once, so the level starts moving from its random
            // start. Targets stay between 1 - `oleaje` and 1: 0 would give a steady crowd.
            if (i % paso == 0)
                meta = 1.0 - oleaje * azar.Uniforme();
            nivel += (meta - nivel) * 0.0003;
            r[i] *= nivel;
        }
        SintSumar(v, r, 0);
    }
    return v;
}

SintOnda SintAplauso(CAzarSfx& azar, double segundos, double densidad)
{
    SintOnda v(SintMuestras(segundos), 0.0);
    const int palmas = static_cast<int>(segundos * densidad);
    // One clap is made and reused at random places and gains; with 700 claps a second for 4 s that
    // saves filtering 2800 noises. `segundos` must not be shorter than this 0.03 s clap, because
    // the unsigned subtraction below would wrap.
    SintOnda base = SintRuido(azar, SintMuestras(0.03));
    SintBanda(base, 900, 5000);
    SintEnvolvente(base, 0.0005, 0.006);
    for (int i = 0; i < palmas; ++i) {
        const size_t desde = static_cast<size_t>(azar.Uniforme() * (v.size() - base.size()));
        SintSumar(v, base, desde, azar.Entre(0.3, 1.0));
    }
    return v;
}

SintOnda SintPitos(CAzarSfx& azar, double segundos, int silbadores)
{
    SintOnda v(SintMuestras(segundos), 0.0);
    for (int s = 0; s < silbadores; ++s) {
        const double largo = azar.Entre(0.4, 1.5);
        const double f = azar.Entre(1500, 3000);
        // Each whistler slides up or down by at most 15% from a random pitch. The longest lasts
        // 1.5 s, which fits the 3 or 4 s the callers ask for.
        SintOnda t = SintTono(largo, f, f * azar.Entre(0.85, 1.15));
        SintBordes(t, 0.05);
        const size_t desde = static_cast<size_t>(azar.Uniforme() * std::max<double>(1, v.size() - t.size()));
        SintSumar(v, t, desde, azar.Entre(0.2, 0.5));
    }
    v.resize(SintMuestras(segundos));
    return v;
}

// A vowel sung by many ("uuuh", "ooh"): formant bands over noise with a swell.
SintOnda SintVocal(CAzarSfx& azar, double segundos, double f1, double f2, double subida)
{
    SintOnda a = SintRuido(azar, SintMuestras(segundos));
    // The copy must be taken before `a` is filtered, since both formants are cut from the same
    // full-band noise.
    SintOnda b = a;
    SintBanda(a, f1 * 0.8, f1 * 1.25);
    SintBanda(b, f2 * 0.85, f2 * 1.2);
    SintSumar(a, b, 0, 0.5);
    for (size_t i = 0; i < a.size(); ++i) {
        const double t = i / kSintFrec;
        // Rises in a straight line, then decays with 35% of the length as its time constant: for 3
        // s with a rise of 0.6 s the level ends near 0.1.
        a[i] *= t < subida ? t / subida : std::exp(-(t - subida) / (segundos * 0.35));
    }
    return a;
}

// Claps on a rhythm (pattern of beats in eighths, 1 = clap) with a drum on the bar.
SintOnda SintRitmo(CAzarSfx& azar, double segundos, double bpm, const char* patron)
{
    SintOnda v(SintMuestras(segundos), 0.0);
    // An eighth is half a beat: at 120 bpm it lasts 0.25 s, so 6 s hold 24 eighths, three rounds
    // of an eight-step pattern.
    const double octavo = 30.0 / bpm;
    const size_t largoPatron = std::char_traits<char>::length(patron);
    for (int k = 0; k * octavo < segundos; ++k) {
        const size_t desde = SintMuestras(k * octavo);
        // The pattern repeats by modulo, so it must not be empty. Each '1' is a fresh burst of 30
        // claps within 0.12 s, heard as many hands together.
        if (patron[k % largoPatron] == '1')
            SintSumar(v, SintAplauso(azar, 0.12, 250), desde, 1.0);
        // The drum counts eighths, not pattern steps, so it stays on the bar whatever the
        // pattern's length.
        if (k % 8 == 0)
            SintSumar(v, SintGolpe(azar, 90, 50, 0.08, 0.2), desde, 1.2);
    }
    // Cuts what the last hit added past the end: at 110 bpm over 8.5 s, the last clap starts at
    // 8.45 s and runs to 8.57 s.
    v.resize(SintMuestras(segundos));
    return v;
}

// Draws nothing from the generator, so the horn is the same for any seed.
SintOnda SintBocina(CAzarSfx&)
{
    SintOnda v(SintMuestras(1.2), 0.0);
    // The two notes are a fifth apart (3:2), each a sawtooth from -1 to 1 whose harsh top is then
    // filtered off.
    for (double f : {350.0, 525.0}) {
        SintOnda t(v.size());
        double fase = 0;
        for (size_t i = 0; i < t.size(); ++i) {
            fase += f / kSintFrec;
            t[i] = 2.0 * (fase - std::floor(fase)) - 1.0;
        }
        SintPasaBajos(t, 2500);
        SintSumar(v, t, 0, 0.5);
    }
    SintBordes(v, 0.04);
    return v;
}

// Returns an empty buffer for an id without a recipe, which SfxSintetizar reports as false. That
// includes 431..435, whose beds come from SfxLechoCanto.
SintOnda SintPublico(int32_t id, CAzarSfx& azar)
{
    SintOnda v;
    switch (id) {
    case 98:  // an "ooh" of the stands
        return SintVocal(azar, 1.6, 400, 800, 0.4);
    case 99:  // one whistle from the stands
        v = SintTono(0.7, 1800, 2300);
        SintBordes(v, 0.06);
        return v;
    case 430:  // support
        v = SintMultitud(azar, 5, 1.2, 0.3);
        SintSumar(v, SintAplauso(azar, 5, 120), 0, 0.8);
        return v;
    case 436:  // "olé"
        v = SintMultitud(azar, 5, 1.1, 0.2);
        // Four calls 1.2 s apart, each with two vowels half a second apart. The last ends at 4.9
        // s, inside the 5 s bed.
        for (int k = 0; k < 4; ++k) {
            SintSumar(v, SintVocal(azar, 0.5, 500, 900, 0.15), SintMuestras(0.2 + k * 1.2), 1.5);
            SintSumar(v, SintVocal(azar, 0.6, 450, 1700, 0.15), SintMuestras(0.7 + k * 1.2), 1.5);
        }
        return v;
    case 437:  // a song of the stands, looped
        v = SintRitmo(azar, 8.5, 110, "10101011");
        SintSumar(v, SintMultitud(azar, 8.5, 1.3, 0.2), 0, 0.6);
        // The loop is closed after the layers are mixed, so rhythm and crowd cross the join
        // together; 8.5 s become 8.0 s.
        SintCerrarBucle(v, 0.5);
        return v;
    case 438:  // disappointment
        return SintVocal(azar, 3, 320, 800, 0.6);
    case 439:  // protest
        v = SintMultitud(azar, 4, 1.0, 0.4);
        SintSumar(v, SintPitos(azar, 4, 10), 0, 1.0);
        return v;
    case 440:  // murmur, looped
        v = SintMultitud(azar, 8.5, 0.9, 0.5);
        SintCerrarBucle(v, 0.5);
        return v;
    case 441:  // whistles at a foul
        v = SintPitos(azar, 3, 25);
        SintSumar(v, SintMultitud(azar, 3, 1.0, 0.4), 0, 0.4);
        return v;
    case 442:
        return SintMultitud(azar, 6, 0.8, 0.6);
    case 443:  // tension
        v = SintMultitud(azar, 4, 1.0, 0.2);
        for (size_t i = 0; i < v.size(); ++i)
            v[i] *= 0.3 + 0.7 * i / v.size();
        return v;
    case 444:  // relief
        return SintVocal(azar, 3, 600, 1000, 0.2);
    case 445:  // applause
        v = SintAplauso(azar, 4, 700);
        SintBordes(v, 0.4);
        return v;
    case 446:  // a horn
        return SintBocina(azar);
    case 447:  // chant of clapping
        v = SintRitmo(azar, 6, 120, "11011010");
        SintSumar(v, SintMultitud(azar, 6, 1.2, 0.3), 0, 0.5);
        return v;
    case 448:  // chant with "olé"
        v = SintRitmo(azar, 6, 100, "10110110");
        SintSumar(v, SintVocal(azar, 6, 500, 900, 1.0), 0, 0.8);
        return v;
    case 449:  // whistling
        v = SintPitos(azar, 4, 40);
        SintBordes(v, 0.3);
        return v;
    case 450:  // ovation
        v = SintMultitud(azar, 5, 1.5, 0.1);
        SintSumar(v, SintAplauso(azar, 5, 900), 0, 0.7);
        SintSumar(v, SintVocal(azar, 5, 700, 1200, 0.5), 0, 1.0);
        SintBordes(v, 0.3);
        return v;
    default:
        return {};
    }
}

// ---- interface effects and music ---------------------------------------------------------

SintOnda SintInterfaz(int32_t id, CAzarSfx& azar)
{
    // Maps ids 536..563 to k = 0..27. The remainder by 4 picks the kind of sound and the one by 7
    // the pitch; as 4 and 7 share no factor, no two ids get the same pair.
    const int k = id - 536;
    // Pitches climb in whole tones from 600 to 1200 Hz, give or take 3%. Id 547 has k = 11: a
    // swoosh (11 % 4 = 3) on step 4, about 952 Hz.
    const double base = 600.0 * std::pow(2.0, (k % 7) / 6.0) * azar.Entre(0.97, 1.03);
    SintOnda v;
    switch (k % 4) {
    case 0:  // click
        v = SintTono(0.04, base * 2, base * 1.6);
        SintEnvolvente(v, 0.001, 0.008);
        break;
    case 1:  // blip upwards
        v = SintTono(0.09, base, base * 1.5, 0.3);
        SintEnvolvente(v, 0.003, 0.03);
        break;
    case 2:  // two-note chime
        v = SintTono(0.3, base, base, 0.2);
        SintEnvolvente(v, 0.002, 0.08);
        {
            SintOnda b = SintTono(0.3, base * 1.5, base * 1.5, 0.2);
            SintEnvolvente(b, 0.002, 0.1);
            // The second note, a fifth higher, enters while the first still rings and stretches
            // the sound to 0.38 s.
            SintSumar(v, b, SintMuestras(0.08), 0.8);
        }
        break;
    default:  // swoosh
        v = SintRuido(azar, SintMuestras(0.35));
        for (size_t i = 0; i < v.size(); ++i)
            v[i] *= std::sin(M_PI * i / v.size());
        SintBanda(v, base, base * 4);
        break;
    }
    return v;
}

// Semitone 0 is 220 Hz, 12 is 440 Hz, and negative numbers go below.
double SintNota(int semitono) { return 220.0 * std::pow(2.0, semitono / 12.0); }

SintOnda SintMusica(int32_t id, CAzarSfx& azar)
{
    const double bpm = id == 533 ? 120 : (id == 532 ? 100 : 92);
    const int tonica = id == 533 ? 3 : (id == 532 ? -2 : 0);
    const double pulso = 60.0 / bpm;
    const int compases = 8;
    // Eight bars of four beats: 16 s for id 533 at 120 bpm, 19.2 s for 532 at 100.
    const double segundos = compases * 4 * pulso;
    SintOnda v(SintMuestras(segundos + 0.5), 0.0);
    // I - vi - IV - V, twice.
    const int acordes[4][3] = {{0, 4, 7}, {-3, 0, 4}, {-7, -3, 0}, {-5, -1, 2}};
    for (int c = 0; c < compases; ++c) {
        // Chord notes are semitones from the tonic with the root first; the bass below relies on
        // that order when it takes acorde[0].
        const int* acorde = acordes[c % 4];
        const size_t inicio = SintMuestras(c * 4 * pulso);
        for (int n = 0; n < 3; ++n) {  // pad
            SintOnda p = SintTono(4 * pulso, SintNota(tonica + acorde[n]), SintNota(tonica + acorde[n]), 0.3);
            SintBordes(p, 0.08);
            SintSumar(v, p, inicio, 0.12);
        }
        for (int b = 0; b < 4; ++b) {  // bass and drums
            const size_t t = inicio + SintMuestras(b * pulso);
            // Two octaves under the root: in the first bar of id 533 that is semitone 3 - 24 =
            // -21, about 65 Hz.
            SintOnda bajo = SintTono(pulso * 0.9, SintNota(tonica + acorde[0] - 24), SintNota(tonica + acorde[0] - 24), 0.5);
            SintEnvolvente(bajo, 0.005, pulso * 0.5);
            SintSumar(v, bajo, t, 0.35);
            if (b % 2 == 0)
                SintSumar(v, SintGolpe(azar, 110, 45, 0.07, 0.3), t, 0.6);
            else {
                SintOnda caja = SintRuido(azar, SintMuestras(0.15));
                SintPasaAltos(caja, 1200);
                SintEnvolvente(caja, 0.001, 0.04);
                SintSumar(v, caja, t, 0.3);
            }
            for (int a = 0; a < 2; ++a) {  // arpeggio in eighths
                // Steps through the chord an octave up as 0, 1, 2, 0, 1, 2, 0, 1 and starts again
                // on the root in each bar.
                const int nota = tonica + acorde[(b * 2 + a) % 3] + 12;
                SintOnda arp = SintTono(pulso / 2, SintNota(nota), SintNota(nota), 0.4);
                SintEnvolvente(arp, 0.003, 0.08);
                SintSumar(v, arp, t + SintMuestras(a * pulso / 2), 0.18);
            }
        }
    }
    // Trims the spare half second so the length is exactly eight bars and a repeat stays on the
    // beat; the short fades then avoid a click at the join.
    v.resize(SintMuestras(segundos));
    SintBordes(v, 0.01);
    return v;
}

}  // namespace

bool SfxSintetizar(int32_t id, uint32_t semilla, TQ4Pcm& salida)
{
    // Mixing in the id gives each sound its own stream, so a clip comes out the same whether it is
    // made alone or with the whole bank.
    CAzarSfx azar(semilla ^ (static_cast<uint32_t>(id) * 0x85ebca6bu));
    SintOnda v;
    switch (id) {
    case 88: v = SintMetal(azar); break;
    case 89: v = SintTrueno(azar, true); break;
    case 90:
        v = SintSilbato(azar, 0.35);
        // The first whistle lasts 0.35 s and the second starts at 0.55 s, leaving a pause of 0.2
        // s.
        SintSumar(v, SintSilbato(azar, 0.9), SintMuestras(0.55));
        break;
    case 91: v = SintSilbato(azar, 0.45); break;
    case 92: v = SintTrueno(azar, false); break;
    case 93:
        v = SintRuido(azar, SintMuestras(0.45));
        SintBanda(v, 1500, 5000);
        SintEnvolvente(v, 0.03, 0.12);
        break;
    case 94: v = SintLluvia(azar); break;
    case 95: v = SintGolpe(azar, 120, 45, 0.05, 0.6); break;
    case 96: v = SintGolpe(azar, 90, 60, 0.035, 0.3); break;
    case 97: v = SintGolpe(azar, 100, 55, 0.06, 0.5); break;
    case 532:
    case 533:
    case 535: v = SintMusica(id, azar); break;
    default:
        if (id >= 536 && id <= 563)
            v = SintInterfaz(id, azar);
        else
            v = SintPublico(id, azar);
        break;
    }
    // On failure `salida` is left as it was.
    if (v.empty())
        return false;
    salida = SintPcm(v);
    return true;
}

bool SfxLechoCanto(int32_t id, uint32_t semilla, TQ4Pcm& salida)
{
    // Checked first because id - 431 indexes the five patterns below.
    if (id < 431 || id > 435)
        return false;
    CAzarSfx azar(semilla ^ (static_cast<uint32_t>(id) * 0xc2b2ae35u));
    static const char* const kPatrones[5] = {"10101010", "11011010", "10110110", "11101110", "10011010"};
    // Each chant is 8 bpm faster than the one before, from 100 to 132; id 433 runs at 116 with the
    // pattern "10110110".
    const double bpm = 100 + (id - 431) * 8;
    SintOnda v = SintRitmo(azar, 5.0, bpm, kPatrones[id - 431]);
    SintSumar(v, SintMultitud(azar, 5.0, 1.2, 0.3), 0, 0.35);
    // A peak of 0.6 instead of the usual 0.8 keeps the bed quieter than a normal clip, as it lies
    // under a chant.
    salida = SintPcm(v, 0.6);
    return true;
}
