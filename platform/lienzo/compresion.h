// The engine's lossless compression of byte blocks (deflate, zlib's format).
#pragma once
#include <cstdint>

// Results, as the compressor gives them.
enum : int {
    kGFXComprimidoOk = 0,
    kGFXComprimidoSinSitio = -5,   // the destination is too small
    kGFXComprimidoDatosMalos = -3, // the input is not a compressed block, or is cut
    kGFXComprimidoError = -2,      // a bad argument
};

// Compresses `bytesOrigen` bytes at `nivel` (0 to 9; 9 the smallest) into
// `destino`, whose size `bytesDestino` gives; on success `bytesDestino` is the
// size written.
int GFXCompress2(uint8_t* destino, uint32_t& bytesDestino, const uint8_t* origen, uint32_t bytesOrigen, int nivel);
// Expands a compressed block into `destino` of `bytesDestino` bytes; on success
// `bytesDestino` is the size written. Never writes past the destination: a block
// that expands to more gives kGFXComprimidoSinSitio.
int GFXUncompress(uint8_t* destino, uint32_t& bytesDestino, const uint8_t* origen, uint32_t bytesOrigen);
// The most bytes compressing `bytes` can give.
uint32_t GFXCompressBound(uint32_t bytes);
