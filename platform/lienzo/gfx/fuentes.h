// Fonts by the engine's names (drawn with the DejaVu faces) and Windows-1252 text for the font layer.
#pragma once
#include <initializer_list>
#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gfx/tipos.h"

// A font the program names ("helneb11", "Micro8", "helncb12" ...). Names are
// looked up without regard to case in the font table (fuentes.cpp); a name
// that is not in the table still gets a face: its trailing digits give the
// size, "hel...c..." a condensed face, a 'b' before the digits a bold one.
// When no face file can be opened the font measures texts at a fixed width
// per character and draws nothing, so that screens still lay themselves out.
// Fonts are used on the interface thread.
class CGFXFontInfo {
public:
    explicit CGFXFontInfo(const std::string& nombre);
    ~CGFXFontInfo();
    CGFXFontInfo(const CGFXFontInfo&) = delete;
    CGFXFontInfo& operator=(const CGFXFontInfo&) = delete;

    // The name in lower case, as the font table writes it: one font whatever case its callers
    // spell it in, and one name, not the spelling of whichever caller asked for it first.
    const char* GetName() const { return m_sNombre.c_str(); }
    // Size of a Windows-1252 text: the widest line and the lines' total
    // height ('\n' starts a line). An empty text is 0 wide and one line high.
    CTamano TextSize(const char* texto) const;
    int TextWidth(const char* texto) const { return TextSize(texto).cx; }
    // Height of a text's lines alone, without measuring one: the first line's height and a line
    // skip for each further line (TextSize's height).
    int TextHeight(const char* texto) const;
    // Advance of one Windows-1252 character, in pixels.
    int CharWidth(unsigned char c) const;
    // Height of a line of text, and the distance from one line to the next.
    int GetHeight() const { return m_nAlto; }
    int GetLineSkip() const { return m_nSalto; }
    // The face file and pixel size the name was mapped to ("" without a face).
    const std::string& GetFace() const { return m_sCara; }
    int GetPixelSize() const { return m_nTamano; }

    // Renders one line (no '\n') into an 8-bit coverage picture (255 = ink),
    // as wide as the text and one line high; at 12 pixels and under, faint
    // marks are raised so that accents show (GFXRealzarTintaTenue). False for an empty text or
    // without a face.
    bool Render(const char* linea, CGFXSurface& cobertura) const;
    // Whether the face has a glyph of its own for a Windows-1252 character.
    bool HasGlyph(unsigned char c) const;
    // The same picture kept in a cache of recent lines (screens repaint the
    // same texts again and again); null for an empty line or without a face.
    // The picture stays valid until the next call.
    const CGFXSurface* Cobertura(const char* linea) const;
    // The first and one past the last row of a line's ink (coverage of half or more) in that
    // picture; -1 and -1 for a line without ink.
    std::pair<int, int> FilasDeTinta(const char* linea) const;
    // Forgets the widths and the pictures of the lines it keeps.
    void OlvidarLineas();

private:
    // The face's own rendering, before the small sizes' faint ink is raised.
    bool RenderCara(const char* linea, CGFXSurface& cobertura) const;

    std::string m_sNombre;
    std::string m_sCara;   // file name of the DejaVu face
    int m_nTamano = 10;    // pixel size the face is opened at
    int m_nAlto = 12;
    int m_nSalto = 12;
    void* m_pFuente = nullptr;  // the open face (TTF_Font), null without one
    // Recently drawn lines, most recent first, at most kCache of them.
    static constexpr size_t kCache = 128;
    mutable std::list<std::pair<std::string, CGFXSurface>> m_lCache;
    mutable std::map<std::string, std::list<std::pair<std::string, CGFXSurface>>::iterator, std::less<>> m_mCache;
};

// The pixel sizes a name's digits may give: a size outside them is brought to the nearer end.
constexpr int kTamanoMinimoFuente = 6;
constexpr int kTamanoMaximoFuente = 72;

// The font of a name; never null (null or "" gives the default font,
// "helneb9"). Fonts are made once and live for the whole program.
CGFXFontInfo* GFXGetFontInfo(const char* nombre);
// Opens each face of the font table once, at start-up, so that one that does not open is said with
// the other files of the start (as GFXGetFontInfo says it when a font is made).
void GFXComprobarCaras();
// The line standard error gets for a face that is missing (its path on disk `ruta`), in the
// player's language and in UTF-8, as the installed hook words it; with none (a tool, a test of the
// engine alone) the engine's own line in English. The game installs it.
using FTextoCaraQueFalta = std::string (*)(const std::string& ruta);
void GFXInstalarTextoCaraQueFalta(FTextoCaraQueFalta texto);
// The step a line's picture takes after the face has rendered it at `tamano` pixels (an 8-bit
// coverage picture): at 12 pixels and under, each pixel of faint ink (under half) with no ink of
// half or more beside it or in the row above (an accent, a dot over its letter) is raised along a
// square root, a quarter to a half; other pixels, and larger sizes, keep the face's coverage.
void GFXRealzarTintaTenue(CGFXSurface& cobertura, int tamano);
// The names of the font table, as the table writes them.
std::vector<std::string> GFXNombresFuentes();
// How many fonts have been made so far.
size_t GFXNumeroFuentes();
// Every font forgets the lines it keeps (their widths and pictures); the fonts themselves stay.
// For a caller that must leave the memory as it found it, as the help pages' fuzz target does
// after each page.
void GFXOlvidarLineasFuentes();
// The first of `fuentes` (largest first) in which `texto` is at most `ancho`
// pixels wide, a pixel kept for the ink; the last when none is: for a caption
// whose box the screen cannot widen, in languages whose words run longer.
const char* GFXFuenteQueCabe(std::initializer_list<const char*> fuentes, const char* texto, int ancho);
// The text broken into lines ('\n' between them) of at most `ancho` pixels in the font, at the
// spaces; its own line ends are kept and a word wider than the line stands on a line of its own.
std::string GFXTextoEnLineas(const char* texto, const CGFXFontInfo& fuente, int ancho);

// Windows-1252 text as UTF-8 for the font library (bytes 0x80..0x9F are the
// code page's letters and signs, "Ñ" is 0xD1 -> U+00D1).
std::string GFXAnsiAUtf8(const char* texto);
// The Unicode code point of one Windows-1252 byte.
unsigned GFXAnsiAUnicode(unsigned char c);
// The Windows-1252 byte of a code point, 0 when the code page has none.
unsigned char GFXUnicodeAAnsi(unsigned u);
// UTF-8 text (typed characters) as Windows-1252; characters the code page
// lacks are dropped.
std::string GFXUtf8AAnsi(const char* texto);
