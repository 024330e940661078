// A plain RGB picture of the generator, written as GIF (giflib), BMP, JPEG (libjpeg) or PNG (libpng).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class CImagenSim {
public:
    CImagenSim(int ancho, int alto, uint32_t fondo = 0)
        : m_nAncho(ancho), m_nAlto(alto), m_aPixeles(static_cast<std::size_t>(ancho) * alto, fondo & 0xFFFFFF)
    {
    }
    int Ancho() const { return m_nAncho; }
    int Alto() const { return m_nAlto; }
    uint32_t Pixel(int x, int y) const;  // 0xRRGGBB, black outside
    void Pon(int x, int y, uint32_t rgb);
    void Rectangulo(int x0, int y0, int x1, int y1, uint32_t rgb);  // [x0, x1) x [y0, y1)
    void Linea(int x0, int y0, int x1, int y1, uint32_t rgb, int grosor);

    // An 8-bit GIF: the picture's own colours when it has 256 or fewer, else the pictures' colour
    // cube; empty when giflib fails. With `fondoTransparente` the
    // black of the picture is the file's transparent colour (a graphic control block before the image).
    std::vector<uint8_t> Gif(bool fondoTransparente = false) const;
    // A 24-bit BMP.
    std::vector<uint8_t> Bmp() const;
    // A JPEG (libjpeg); empty when it fails.
    std::vector<uint8_t> Jpeg() const;
    // A PNG file at a real path (the contact sheet).
    bool GuardaPng(const std::string& ruta) const;

private:
    int m_nAncho, m_nAlto;
    std::vector<uint32_t> m_aPixeles;
};

// The menu, VCR, scoreboard or title sheet of a file name (lower case, no folder): 256 x 256, an element
// at each area the match display cuts from it.
CImagenSim HojaMenusSimgen(const std::string& nombre);
