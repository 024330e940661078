// CGFXSurface: the engine's in-memory picture (32-bit colour or 8-bit values) and its drawing.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/lienzo/gfx/tipos.h"

// A picture held in memory. A 32-bit picture keeps one 0xAARRGGBB word per
// pixel (alpha 255 is opaque); an 8-bit picture keeps one byte per pixel: an
// alpha mask (255 opaque), a region map, a text mask or palette indices (then
// with its 256-entry palette). An empty picture has no pixels: drawing it, or
// into it, does nothing.
//
// Pictures are loaded by the program's Windows-form paths, which go through
// the path resolver; BMP, JPEG, GIF and PNG are read. Drawing is clipped to the
// picture (and to the clip rectangle that a draw context sets). Levels
// ("nivel", "alfa") run from 0 (nothing) to 256 (full); 255 counts as full.
class CGFXSurface {
public:
    CGFXSurface() = default;
    ~CGFXSurface() = default;
    CGFXSurface(const CGFXSurface&) = delete;
    CGFXSurface& operator=(const CGFXSurface&) = delete;
    CGFXSurface(CGFXSurface&&) noexcept = default;
    CGFXSurface& operator=(CGFXSurface&&) noexcept = default;

    // ---- creation -------------------------------------------------------
    // Loads a picture file. `profundidad` 8 keeps 8-bit values (the file's
    // palette indices with its palette, or grey levels); any other depth code
    // (the display's, GFXGetDepth) gives a 32-bit picture. `claveColor`
    // 0x00RRGGBB makes the pixels of that colour transparent (with a palette:
    // the entries of that colour become the colour key); -1 none, when a
    // palette picture keeps the file's own transparent index, if any. `modo`
    // is accepted and has no effect. True when loaded; a missing or unreadable
    // file leaves the picture empty and gives false.
    bool Create(const char* ruta, int modo = 0, int claveColor = -1, int profundidad = 32);
    // Loads a file as an 8-bit alpha mask: the file's alpha channel when it has
    // one, otherwise the grey level of each pixel (white = 255 = opaque).
    bool CreateAlpha(const char* ruta, int modo = 0, int claveColor = -1);
    // A blank picture (black, opaque; zeros for 8 bits). False for a size
    // below 1 or beyond 16384 in either direction.
    bool Create(int ancho, int alto, int profundidad);
    // A copy of another picture (`modo` accepted, no effect). False when the
    // other one is empty.
    bool Create(const CGFXSurface& origen, int modo = 1);
    // Releases the pixels: the picture becomes empty.
    void Destroy();

    // ---- description ----------------------------------------------------
    int Width() const { return m_nAncho; }
    int Height() const { return m_nAlto; }
    CTamano Size() const { return CTamano(m_nAncho, m_nAlto); }
    CRectangulo Rect() const { return CRectangulo(0, 0, m_nAncho, m_nAlto); }
    int Depth() const { return m_nBits; }          // 8 or 32; 0 when empty
    bool IsEmpty() const { return m_aDatos.empty(); }
    // Some pixel is transparent: by its alpha (32 bits) or by the colour key
    // of a picture with a palette.
    bool HasAlpha() const { return m_bAlfa || m_nIndiceClave >= 0; }
    bool HasPalette() const { return !m_aPaleta.empty(); }

    // Pixel access: the address of the first row and, in *pitch, the bytes
    // from one row to the next; null (pitch 0) when the picture is empty.
    // 32-bit pixels are 0xAARRGGBB words in the machine's byte order.
    uint8_t* Lock(int* pitch = nullptr);
    void Unlock() {}
    const uint8_t* Bits() const { return m_aDatos.empty() ? nullptr : reinterpret_cast<const uint8_t*>(m_aDatos.data()); }
    int Pitch() const { return m_nPaso; }

    // The pixel at (x, y): 0x00RRGGBB for 32 bits, the byte for 8 bits; 0
    // outside the picture.
    uint32_t GetPixel(int x, int y) const;
    // The alpha of a 32-bit pixel (255 opaque), the byte of an 8-bit pixel; 0
    // outside.
    uint8_t GetAlpha(int x, int y) const;
    // Sets a pixel (the colour's grey level on an 8-bit picture); outside: nothing.
    void SetPixel(int x, int y, CColor color);
    // The colour a pixel shows when drawn into a 32-bit picture (palette or
    // grey for 8 bits), with its alpha in bits 24..31 (0 for the colour key's
    // pixels of a picture with a palette).
    uint32_t ColorVisible(int x, int y) const;
    // Palette entry i of an 8-bit picture (black when there is none).
    CColor GetPaletteEntry(int i) const;
    void SetPalette(const CColor* entradas, int n);
    // The colour key of an 8-bit picture with a palette: the palette index
    // whose pixels are transparent, -1 none (the default). Ignored without a
    // palette; values outside 0..255 clear it.
    void SetColorKeyIndex(int indice);
    int GetColorKeyIndex() const { return m_nIndiceClave; }

    // ---- drawing (into this picture) -------------------------------------
    void FillRect(const CRectangulo& rc, CColor color, int alfa = 256);
    // A one-pixel frame along the inside of the rectangle.
    void Frame(const CRectangulo& rc, CColor color);
    // Copies `src` with its top-left corner at (x, y); a source with
    // transparent pixels (alpha) is blended by them.
    void DrawBitmap(const CGFXSurface& src, int x, int y);
    // Copies the part of `src` that starts at `origen` into `destino`.
    void DrawBitmap(const CGFXSurface& src, const CRectangulo& destino, const CPunto& origen);
    // Extended copy: the source blended at `nivel` (0..256). With mode bit
    // 0x10 the source's own transparency counts as well. The two byte
    // parameters are accepted and have no effect.
    void DrawBitmapEx(const CGFXSurface& src, int x, int y, int modo, int param1, int param2, int nivel);
    // Blends `imagen` through the 8-bit `mascara` (255 = all picture) into the
    // rectangle `destino`, both read from `origen`. The two pictures may be
    // given in either order: the 8-bit one is the mask. `nivel` scales the mask.
    void DrawMix(const CGFXSurface& imagen, const CGFXSurface& mascara, const CRectangulo& destino,
                 const CPunto& origen = CPunto(), int nivel = 256);
    void DrawMix(const CGFXSurface& imagen, const CGFXSurface& mascara, int x, int y, int nivel = 256);
    // Paints `color` through the 8-bit mask (text masks, arrows) at (x, y).
    void DrawMask(const CGFXSurface& mascara, int x, int y, CColor color, int nivel = 256);
    // The same limited to `destino`, the mask read from `origen`.
    void DoSuperponer(const CGFXSurface& mascara, const CRectangulo& destino, CColor color,
                      const CPunto& origen = CPunto());
    // Scales `src` (or its part `fuente`) to fill `destino` (nearest pixel).
    void DrawStretch(const CGFXSurface& src, const CRectangulo& destino);
    void DrawStretch(const CGFXSurface& src, const CRectangulo& destino, const CRectangulo& fuente);
    void Line(int x0, int y0, int x1, int y1, CColor color);
    void LineH(int x, int y, int largo, CColor color, int alfa = 256);
    void LineV(int x, int y, int largo, CColor color, int alfa = 256);
    // A gradient from `desde` to `hasta`, top to bottom (or left to right).
    void Gradient(const CRectangulo& rc, CColor desde, CColor hasta, bool vertical = true);
    // Writes a text in a font by name (see CGFXDrawContext::Text for the flags).
    void Text(const char* fuente, const CRectangulo& rc, const char* texto, CColor color, int flags = 0);

    // ---- picture operations -----------------------------------------------
    // Scales every value (colour channels, or the 8-bit values) by factor/256.
    void DoFactor(int factor);
    // Multiplies (screens) this picture's colours with `otra` over their
    // common part from (0, 0).
    void DoMultiplica(const CGFXSurface& otra);
    void DoScreen(const CGFXSurface& otra);
    // Makes this an 8-bit mask of `src`: 255 where `src` shows, 0 where it is
    // transparent. A source with an alpha channel gives its alpha; otherwise
    // the colour of the top-left pixel is the transparent one (`clave` 256,
    // the usual value) or `clave` itself as 0x00RRGGBB (values 0..0xFFFFFF
    // other than 256). False when `src` is empty.
    bool CreateMask(const CGFXSurface& src, int clave = 256);
    // Makes this an 8-bit soft shadow of the mask `mascara`: the mask moved
    // `desplazamiento` pixels right and down, blurred, at `intensidad`
    // (0..256) and `nivel`/256; the mask itself stays at full value, so
    // drawing the picture through the shadow shows it with a shadow below.
    bool CreateShadow(const CGFXSurface& mascara, int desplazamiento, int intensidad, int nivel);
    // Softens the edges of an 8-bit mask (a 3x3 average mixed at nivel/256).
    void DoAntiAliasBMP(int nivel);
    // Mirrors the picture left-right (or top-bottom).
    void Flip(bool horizontal = true);
    // Smears the picture to the right over `longitud` pixels (the motion blur
    // of shimmering titles).
    void DoMotionBlur(int longitud);

    // Current clip rectangle, in this picture's pixels; drawing stays inside.
    // The draw context sets it around each of its calls.
    const CRectangulo& GetClip() const { return m_rcRecorte; }
    void SetClip(const CRectangulo& rc) { m_rcRecorte = rc.Interseccion(Rect()); }
    void ResetClip() { m_rcRecorte = Rect(); }

    // Recomputes whether a 32-bit picture has transparent pixels (after its
    // pixels were written through Lock).
    void RevisarAlfa();

    // ---- conversion and saving ---------------------------------------------
    // Mode of Convert that fits colours to this picture's palette.
    static constexpr int kConvertirPaleta = 4;
    // Converts `origen` (any depth; transparency is ignored) into this 8-bit
    // picture, over their common part from (0, 0): with mode 4 each pixel
    // becomes the index of the nearest entry of this picture's palette
    // (squared distance over red, green and blue; the lowest index among
    // equals). False, nothing changed, for another mode, an empty source, or
    // when this is not an 8-bit picture with a palette.
    bool Convert(const CGFXSurface& origen, int modo);
    // Writes an 8-bit picture as a GIF file (its palette, or the grey ramp when
    // it has none) at a program path, through the path resolver. The file is
    // written under a temporary name and renamed over the old one only when
    // complete. False for an empty or 32-bit picture, a refused path or a
    // failed write (the old file, if any, then stays).
    bool SaveGIF(const char* ruta) const;
    // The engine's picture block ("-FGP"): the 32-bit magic 0x5047462D, width,
    // height, the depth (24) and a zero word kept with the picture, the row
    // pitch in bytes (a multiple of 4), a word not used, then from byte 28 the
    // rows from the top as 24-bit pixels in blue, green, red order (all words
    // little-endian). Empty for an empty picture; transparency is not kept.
    std::vector<uint8_t> SavePGF() const;
    // Reads such a block into a 32-bit picture. The block is outside input: a
    // wrong magic, a size below 1 or beyond 16384, a pitch shorter than a row
    // or rows reaching past `tam` give false and leave this picture as it was.
    // A pitch longer than a row is skipped over.
    bool LoadPGF(const uint8_t* datos, size_t tam);

private:
    // Rows: the storage is whole 32-bit words, the row pitch a multiple of 4
    // bytes; 8-bit rows are read as bytes of those words.
    uint32_t* Fila32(int y) { return m_aDatos.data() + static_cast<size_t>(y) * (m_nPaso / 4); }
    const uint32_t* Fila32(int y) const { return m_aDatos.data() + static_cast<size_t>(y) * (m_nPaso / 4); }
    uint8_t* Fila8(int y) { return reinterpret_cast<uint8_t*>(Fila32(y)); }
    const uint8_t* Fila8(int y) const { return reinterpret_cast<const uint8_t*>(Fila32(y)); }
    // Blends one pixel: `color` 0x00RRGGBB at level `a` (0..256) into (x, y),
    // which must lie inside the clip.
    void Mezclar(int x, int y, uint32_t color, int a);
    // Copies the part of `src` from `origen` into `destino` at `nivel`, by the
    // source's transparency too when `conAlfa`.
    void Copiar(const CGFXSurface& src, const CRectangulo& destino, const CPunto& origen, bool conAlfa, int nivel);
    void PintarMascara(const CGFXSurface& mascara, const CRectangulo& destino, CColor color, const CPunto& origen,
                       int nivel);
    friend class CGFXDrawContext;

    int m_nAncho = 0;
    int m_nAlto = 0;
    int m_nBits = 0;             // 8 or 32; 0 empty
    int m_nPaso = 0;             // bytes per row
    bool m_bAlfa = false;        // 32 bits: some pixel is not opaque
    int m_nIndiceClave = -1;     // 8 bits with a palette: the transparent index, -1 none
    std::vector<uint32_t> m_aDatos;  // rows of m_nPaso bytes
    std::vector<CColor> m_aPaleta;  // 8 bits: 256 entries, or none
    // A soft shadow made by CreateShadow: one byte per pixel (width x height,
    // no padding), the darkness drawn in black below the picture that is
    // blended through this mask. Empty for every other picture.
    std::vector<uint8_t> m_aSombra;
    CRectangulo m_rcRecorte;     // clip, inside Rect()
};
