// The engine's GIF writer: the screen, colour table and image go out through giflib.
#include "platform/lienzo/gfx/gif.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/lienzo/fichero.h"
#include "platform/lienzo/flujo.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/win/rutas.h"

namespace {

// Largest GIF read (a kit, a back or a face is a few kilobytes).
constexpr uint64_t kMaxBytesGIF = 64ull * 1024 * 1024;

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

bool LeerGIF(const char* ruta, CGFXSurface& out, int ancho, int alto)
{
    out.Destroy();
    // Read whole through the data files' opener, then decoded from the bytes.
    std::vector<uint8_t> bytes;
    EMotivoIlegible motivo = EMotivoIlegible::kFalta;
    if (!LeerFicheroDatos(ruta, bytes, &motivo, 1, kMaxBytesGIF))
        return FicheroIlegiblePor(ruta, motivo);
    struct SLectura {
        const std::vector<uint8_t>* b;
        size_t pos;
    } lectura{&bytes, 0};
    const InputFunc leer = [](GifFileType* g, GifByteType* destino, int n) -> int {
        auto* l = static_cast<SLectura*>(g->UserData);
        const size_t k = n > 0 ? std::min(l->b->size() - l->pos, static_cast<size_t>(n)) : 0;
        std::memcpy(destino, l->b->data() + l->pos, k);
        l->pos += k;
        return static_cast<int>(k);
    };
    int error = 0;
    GifFileType* gif = DGifOpen(&lectura, leer, &error);
    if (!gif)
        return FicheroIlegiblePor(ruta, EMotivoIlegible::kDanado);
    bool bien = DGifSlurp(gif) == GIF_OK && gif->ImageCount >= 1;
    if (bien) {
        const SavedImage& im = gif->SavedImages[0];
        const GifImageDesc& d = im.ImageDesc;
        const ColorMapObject* mapa = d.ColorMap ? d.ColorMap : gif->SColorMap;
        // A picture whose first image leaves part of the screen to a background is not one of the
        // game's kits, backs or faces.
        bien = mapa && mapa->Colors && mapa->ColorCount > 0 && im.RasterBits && d.Left == 0 && d.Top == 0 &&
               d.Width == gif->SWidth && d.Height == gif->SHeight && d.Width >= 1 && d.Height >= 1 &&
               (ancho <= 0 || d.Width == ancho) && (alto <= 0 || d.Height == alto) && out.Create(d.Width, d.Height, 8);
        if (bien) {
            int paso = 0;
            uint8_t* bits = out.Lock(&paso);
            for (int y = 0; y < d.Height; ++y)
                std::memcpy(bits + static_cast<size_t>(y) * paso, im.RasterBits + static_cast<size_t>(y) * d.Width,
                            static_cast<size_t>(d.Width));
            out.Unlock();
            CColor paleta[256];
            const int n = mapa->ColorCount < 256 ? mapa->ColorCount : 256;
            for (int i = 0; i < 256; ++i)
                paleta[i] = i < n ? CColor(mapa->Colors[i].Red, mapa->Colors[i].Green, mapa->Colors[i].Blue)
                                  : CColor(0, 0, 0);
            out.SetPalette(paleta, 256);
            // The transparent index of the image's graphic control block, when the file gives one
            // inside its colour table.
            GraphicsControlBlock control;
            if (DGifSavedExtensionToGCB(gif, 0, &control) == GIF_OK && control.TransparentColor >= 0 &&
                control.TransparentColor < n)
                out.SetColorKeyIndex(control.TransparentColor);
        }
    }
    DGifCloseFile(gif, &error);
    if (!bien) {
        out.Destroy();
        return FicheroIlegiblePor(ruta, EMotivoIlegible::kDanado);
    }
    return true;
}
