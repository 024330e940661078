// The engine's GIF writer: the screen, colour table and image go out through giflib.
#include "platform/lienzo/gfx/gif.h"

#include <gif_lib.h>

#include <cstring>
#include <vector>

#include "platform/lienzo/flujo.h"

namespace {

// giflib's output hook: the bytes go to the stream given when the coder was
// opened; a short count makes giflib report a write error.
int EscribirBytesGIF(GifFileType* gif, const GifByteType* bytes, int n)
{
    auto* f = static_cast<CNXOutputStream*>(gif->UserData);
    return f->Write(bytes, n);
}

}  // namespace

bool EscribirGIF(CNXOutputStream& f, const uint8_t* indices, int ancho, int alto, int paso, const CColor* paleta)
{
    if (!indices || !paleta || ancho < 1 || alto < 1 || ancho > 0xFFFF || alto > 0xFFFF || paso < ancho)
        return false;
    ColorMapObject* mapa = GifMakeMapObject(256, nullptr);
    if (!mapa)
        return false;
    for (int i = 0; i < 256; ++i) {
        const CColor c = paleta[i].EsNinguno() ? CColor(0, 0, 0) : paleta[i];
        mapa->Colors[i].Red = c.R();
        mapa->Colors[i].Green = c.G();
        mapa->Colors[i].Blue = c.B();
    }
    int error = 0;
    GifFileType* gif = EGifOpen(&f, EscribirBytesGIF, &error);
    if (!gif) {
        GifFreeMapObject(mapa);
        return false;
    }
    EGifSetGifVersion(gif, true);
    // Logical screen: the picture's size, 8 bits per primary, the 256-entry
    // table, background 0. The coder keeps a copy of the table.
    bool bien = EGifPutScreenDesc(gif, ancho, alto, 8, 0, mapa) == GIF_OK;
    GifFreeMapObject(mapa);
    // The image: at (0, 0), the whole screen, not interlaced, no local table.
    bien = bien && EGifPutImageDesc(gif, 0, 0, ancho, alto, false, nullptr) == GIF_OK;
    // giflib may touch the row it is given, so each goes through a copy.
    std::vector<GifPixelType> fila(static_cast<size_t>(ancho));
    for (int y = 0; bien && y < alto; ++y) {
        std::memcpy(fila.data(), indices + static_cast<size_t>(y) * static_cast<size_t>(paso), fila.size());
        bien = EGifPutLine(gif, fila.data(), ancho) == GIF_OK;
    }
    // Closing writes the trailer and frees the coder in every case.
    const bool cerrado = EGifCloseFile(gif, &error) == GIF_OK;
    return bien && cerrado && !f.HasError();
}
