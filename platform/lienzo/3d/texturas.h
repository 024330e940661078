// CGFX3DTexture and the texture list gfxTextureList: 3D textures by folded name with reference counts.
//
// A texture holds 32-bit pixels (0xAARRGGBB, alpha 255 opaque) that the
// renderer uploads. The list finds textures by their folded name (letters in
// upper case, "\" as "/"), counts the references taken and frees a texture
// when the last one is released.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CGFXSurface;
class CGFX3DDevice;

class CGFX3DTexture {
public:
    // A blank opaque black texture; false for a size below 1 or above 4096.
    bool Create(int ancho, int alto);
    // Loads a picture file of the program (Windows-form path); false (texture
    // empty) when it cannot be read.
    bool Create(const char* ruta);
    // The pixels of a picture (any depth).
    bool Create(const CGFXSurface& imagen);
    void Destroy();
    bool IsEmpty() const { return m_aPixeles.empty(); }
    int Width() const { return m_nAncho; }
    int Height() const { return m_nAlto; }
    uint32_t GetPixel(int x, int y) const;  // 0 outside
    void SetPixel(int x, int y, uint32_t argb);
    const std::vector<uint32_t>& Pixeles() const { return m_aPixeles; }
    // Counts the changes of the pixels, so that an uploaded copy knows it is old.
    uint32_t Version() const { return m_nVersion; }

    // Transparency from the picture itself: mode 0 makes the white pixels
    // (255, 255, 255) transparent and leaves the others opaque; any other mode
    // takes each pixel's alpha from its grey level (white opaque, black clear).
    void ConvertToAlpha(int modo = 0);
    // Alpha from another picture's grey level (or its own alpha where it has
    // some), stretched to this texture's size. False when the other is empty.
    bool PonAlfaDe(const CGFX3DTexture& mascara);
    // Distance between the mean colours of two textures (the length of the
    // difference of the mean red, green and blue, 0..441), counting only the
    // pixels whose alpha is `alfaMinimo` or more; -1 when either has none.
    int ComparaColorMedio(const CGFX3DTexture& otra, int alfaMinimo) const;

    // Makes this the texture of the device's screen rectangles (the current device when none is given).
    void SetTo(CGFX3DDevice* dispositivo = nullptr);

    void SetMipmaps(int n) { m_nMipmaps = n < 1 ? 1 : n; }
    int GetMipmaps() const { return m_nMipmaps; }
    const std::string& Nombre() const { return m_sNombre; }

private:
    friend class CGFX3DTextureList;
    int m_nAncho = 0, m_nAlto = 0;
    std::vector<uint32_t> m_aPixeles;
    int m_nMipmaps = 1;
    std::string m_sNombre;  // folded
    int m_nRefs = 0;
    uint32_t m_nVersion = 0;
};

class CGFX3DTextureList {
public:
    // The texture of a name, one more reference taken. When the list has none
    // it is loaded from `fichero` (or from the name itself as a path) and
    // registered with one reference; null when that fails (nothing registered).
    // A name whose stem ends in "0" is taken with the list's digit in its
    // place once RenombraCero has set one (the file name too).
    CGFX3DTexture* GetTexture(const char* nombre, const char* fichero = nullptr);
    // Registers a picture under a name (a composed face, a hoarding) with one
    // reference; an existing texture of that name takes the new pixels.
    CGFX3DTexture* Anyade(const char* nombre, const CGFXSurface& imagen);
    // Finds a texture without taking a reference; null when unknown.
    CGFX3DTexture* Busca(const char* nombre) const;
    // Releases one reference; the texture is freed at the last.
    void Release(CGFX3DTexture* textura);
    void ReleaseTexture(const char* nombre) { Release(Busca(nombre)); }
    int GetRefs(const char* nombre) const;
    int GetNum() const { return static_cast<int>(m_aTexturas.size()); }
    // The digit rule: every registered texture whose name's stem ends in "0"
    // is renamed with `digito` in place of that "0", and later requests of
    // such names get the digit too. False for anything but '1' to '9'.
    bool RenombraCero(char digito);
    char Digito() const { return m_cDigito; }
    // Frees every texture and forgets the digit.
    void Vacia();

    // The folded form of a name: upper case, "/" for "\".
    static std::string Pliega(const char* nombre);

private:
    std::string AplicaDigito(const std::string& nombre) const;
    std::vector<std::unique_ptr<CGFX3DTexture>> m_aTexturas;
    char m_cDigito = 0;
};

// The engine's texture list; it lives until the process ends.
extern CGFX3DTextureList& gfxTextureList;
