// A small sound bank for the sound library's tests: a few clips, a keyed table and recipes.
#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/tq4/tq4banco.h"

namespace banco_prueba {

// Ids of the test bank.
constexpr int32_t kCorto = 10;      // 1,000 samples, volume 80, control 0
constexpr int32_t kSegundo = 11;    // one second, volume 100, 3D, control 1
constexpr int32_t kBucle = 94;      // 0.1 s, looped, control 1
constexpr int32_t kNombre = 216;    // table: key 5 -> 2,205 samples, key 7 -> 4,410 samples
constexpr int32_t kOtroNombre = 217;  // table: key 5 only
constexpr int32_t kFrase = 409;     // recipe: [216 key], 100 ms silence, [kCorto]
constexpr int32_t kCoro = 431;      // recipe: [kSegundo], [216 key] mixed at 200 ms, [217 key] at 400 ms
constexpr int32_t kMensaje = 451;   // plain clip, control 3

inline TQ4Pcm Tono(uint32_t muestras, double hz, int amplitud = 8000)
{
    TQ4Pcm v(muestras);
    for (uint32_t i = 0; i < muestras; ++i)
        v[i] = static_cast<int16_t>(amplitud * std::sin(2 * M_PI * hz * i / kTQ4FrecuenciaBanco));
    return v;
}

inline CTQ4EscritorBanco Escritor()
{
    CTQ4EscritorBanco w;
    const uint32_t corto = w.AniadirClip(Tono(1000, 440), ETQ4Codec::Pcm16);
    const uint32_t segundo = w.AniadirClip(Tono(22050, 220));
    const uint32_t nombre5 = w.AniadirClip(Tono(2205, 330), ETQ4Codec::Pcm16);
    const uint32_t nombre7 = w.AniadirClip(Tono(4410, 550), ETQ4Codec::Pcm16);
    const uint32_t bucle = w.AniadirClip(Tono(2205, 100));
    w.AniadirClipEntrada(kCorto, corto, 80, 0, 0);
    w.AniadirClipEntrada(kSegundo, segundo, 100, kTQ4Posicional, 1);
    w.AniadirClipEntrada(kBucle, bucle, 60, kTQ4Bucle, 1);
    w.AniadirClipEntrada(kMensaje, corto, 90, 0, 3);
    w.AniadirTabla(kNombre, {{7, nombre7}, {5, nombre5}}, 100, 0, 2);
    w.AniadirTabla(kOtroNombre, {{5, nombre5}}, 100, 0, 2);
    STQ4PiezaReceta clave{ETQ4Pieza::Clave, 0, 1000, kNombre, 0, 1000};
    STQ4PiezaReceta silencio{ETQ4Pieza::Silencio, 0, 1000, 100, 0, 1000};
    STQ4PiezaReceta fin{ETQ4Pieza::Clip, 0, 1000, static_cast<int32_t>(corto), 0, 1000};
    w.AniadirReceta(kFrase, {clave, silencio, fin}, 100, 0, 2);
    STQ4PiezaReceta lecho{ETQ4Pieza::Clip, 0, 500, static_cast<int32_t>(segundo), 0, 1000};
    STQ4PiezaReceta voz1{ETQ4Pieza::Clave, 1, 700, kNombre, 200, 1030};
    STQ4PiezaReceta voz2{ETQ4Pieza::Clave, 1, 700, kOtroNombre, 400, 970};
    w.AniadirReceta(kCoro, {lecho, voz1, voz2}, 70, kTQ4Bucle | kTQ4Posicional, 1);
    return w;
}

inline std::vector<uint8_t> Bytes() { return Escritor().Bytes(); }

}  // namespace banco_prueba
