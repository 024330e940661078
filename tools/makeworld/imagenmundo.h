// CImagenMundo: a small palettised picture that the sample world's badges,
// flags and mini photos are drawn into, and its writer as an 8-bit BMP file.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A colour of the palette: 8 bits per channel.
struct SColorMundo {
    uint8_t r = 0, g = 0, b = 0;
};

// Width x height palette indices, row 0 at the top. The palette holds at most
// 256 colours; index 0 is whatever the caller puts first (the badges keep it
// for their transparent key colour).
class CImagenMundo {
public:
    CImagenMundo(int ancho, int alto, uint8_t fondo = 0);

    int Ancho() const { return m_nAncho; }
    int Alto() const { return m_nAlto; }

    // Adds a colour (or finds it when it is there already) and gives its
    // index; at 256 colours the last index is given back.
    uint8_t Color(SColorMundo c);
    const std::vector<SColorMundo>& Paleta() const { return m_aPaleta; }

    uint8_t Pixel(int x, int y) const;
    // Outside the picture: nothing.
    void Poner(int x, int y, uint8_t indice);
    // The rectangle [x0, x1) x [y0, y1), clipped.
    void Rectangulo(int x0, int y0, int x1, int y1, uint8_t indice);
    // The ellipse of centre (cx, cy) and half-axes (rx, ry), in pixels (the
    // centre may fall between pixels: a pixel is in when its centre is).
    void Elipse(double cx, double cy, double rx, double ry, uint8_t indice);
    // A one-line text in a font of the engine ("helncb9" ...), centred on
    // (cx, cy), in one colour: a pixel takes the colour where the glyphs
    // cover at least half of it. False (nothing drawn) without a font face.
    bool Rotulo(const char* fuente, int cx, int cy, const char* texto, uint8_t indice);

    // The 8-bit BMP bytes: file header, information header (40 bytes), the
    // palette's colours, then the rows bottom-up, each padded to 4 bytes.
    std::vector<uint8_t> Bmp() const;

private:
    int m_nAncho;
    int m_nAlto;
    std::vector<uint8_t> m_aPixeles;      // row by row from the top
    std::vector<SColorMundo> m_aPaleta;   // at most 256
};

// Writes bytes to a path of the program (Windows form, through the path
// resolver), replacing the file. The sample world writes thousands of small
// pictures into a fresh folder, so this is a plain write, not the engine's
// replace-on-close writer. False when the path is refused or the file cannot
// be written whole.
bool GrabarFicheroMundo(const char* ruta, const std::vector<uint8_t>& bytes);

// A folder of the game folder, created and resolved once, that many files are
// written into (resolving every file's path anew would read the growing
// folder again for each file).
class CCarpetaMundo {
public:
    // Creates the folders of the path when missing; false when that fails.
    bool Abrir(const char* carpeta);
    // Writes a file of that folder, replacing it. The name must be a plain
    // file name (no separators, not "." or ".."). False when it is not, when
    // the folder is not open or when the file cannot be written whole.
    bool Grabar(const char* nombre, const std::vector<uint8_t>& bytes) const;

private:
    std::string m_sReal;  // the folder's real path; empty until opened
};

// Creates the folders of a path of the program, one component after the other
// ("dbdat\miniesc"); true when they all exist afterwards.
bool CrearCarpetasMundo(const char* ruta);
