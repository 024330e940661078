/*
 * Wraps zlib's one-shot calls behind 32-bit sizes and the engine's own result codes. Both
 * directions refuse bad pointers first, pass the size through a uLongf, which may be wider than 32
 * bits, and store it back only on Z_OK, so a failed call leaves the caller's size as it was.
 */
#include "platform/lienzo/compresion.h"

#include <zlib.h>

namespace {

int Resultado(int z)
{
    switch (z) {
    case Z_OK: return kGFXComprimidoOk;
    case Z_BUF_ERROR: return kGFXComprimidoSinSitio;
    case Z_DATA_ERROR: return kGFXComprimidoDatosMalos;
    case Z_MEM_ERROR: return kGFXComprimidoError;
    default: return kGFXComprimidoError;
    }
}

}  // namespace

int GFXCompress2(uint8_t* destino, uint32_t& bytesDestino, const uint8_t* origen, uint32_t bytesOrigen, int nivel)
{
    // A null source is accepted with zero bytes; a negative level is refused, zlib's own default
    // of -1 included.
    if (!destino || (!origen && bytesOrigen) || nivel < 0 || nivel > 9)
        return kGFXComprimidoError;
    uLongf salida = bytesDestino;
    int z = compress2(destino, &salida, origen, bytesOrigen, nivel);
    if (z == Z_OK)
        bytesDestino = static_cast<uint32_t>(salida);
    return Resultado(z);
}

int GFXUncompress(uint8_t* destino, uint32_t& bytesDestino, const uint8_t* origen, uint32_t bytesOrigen)
{
    if (!destino || !origen)
        return kGFXComprimidoError;
    uLongf salida = bytesDestino;
    uLong entrada = bytesOrigen;
    int z = uncompress2(destino, &salida, origen, &entrada);
    if (z == Z_OK)
        bytesDestino = static_cast<uint32_t>(salida);
    return Resultado(z);
}

uint32_t GFXCompressBound(uint32_t bytes)
{
    return static_cast<uint32_t>(compressBound(bytes));
}
