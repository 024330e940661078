// The radar: a small map of the pitch over the 3D picture with a mark per player of each side, one
// for the ball and one per official, each a textured quad of the radar sheet.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/lienzo/gl/dispositivo3d.h"

class CGFX3DTexture;
class CSimulador;

// A rectangle of the screen, pixels.
struct SMarcoRadar {
    int izquierda = 0, arriba = 0, derecha = 0, abajo = 0;
};
// A texture area: u from left to right, v from top to bottom.
struct SEsquinasRadar {
    float u0 = 0.0f, u1 = 0.0f, v0 = 0.0f, v1 = 0.0f;
};
// A mark: its place as fractions of the pitch frame and its size in pixels.
struct SMarcaRadar {
    float u = 0.0f, v = 0.0f;
    float ancho = 0.0f, alto = 0.0f;
};
// One quad in screen pixels with its texture area and colour: the sheet's texels tinted by the
// colour, or the colour alone (the veil, and the marks in the colours they read in).
struct SCuadroRadar {
    float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
    SEsquinasRadar uv;
    uint32_t color = 0xFFFFFFFFu;
    bool textura = true;
};

// The radar's ground under its marks: the mean of the sheet's pitch area (`esquina`) under the
// dark veil the panel lays over it; the sample sheet's green under it without a sheet.
uint32_t SueloRadar(const CGFX3DTexture* hoja, const SEsquinasRadar& esquina);
// The colour a mark is drawn in on the ground `suelo` (0xRRGGBB each): its own (a side's kit
// colour) where it contrasts 3:1 or more with the ground, as a text must with its background, and
// stands apart from every colour already taken; else the first of the stand-ins (white, yellow,
// cyan, orange, pink, light grey) that does.
uint32_t ColorMarcaRadar(uint32_t propio, uint32_t suelo, const uint32_t* tomados, int n);
// The two sides' mark colours from their kit colours: a side whose own colour reads keeps it, the
// other then takes a colour apart from it (the home side first when both or neither read).
void ColoresLadosRadar(uint32_t kit0, uint32_t kit1, uint32_t suelo, uint32_t colores[2]);

class CRadar {
public:
    static constexpr int kMaxCuadros = 26;
    enum : int { kCampo = 0, kLado0, kLado1, kBalon, kOficial, kNumEsquinas };
    // The texture areas of the radar sheet as the simulator sets them.
    static const SEsquinasRadar kEsquinasSimulador[kNumEsquinas];

    void Configurar(CGFX3DTexture* textura, const SMarcoRadar& campo, const SMarcoRadar& segundo,
                    const SMarcoRadar& tercero, const SEsquinasRadar esquinas[kNumEsquinas]);
    void Vaciar();
    void PonerMarco(const SMarcoRadar& campo, const SMarcoRadar& segundo, const SMarcoRadar& tercero);
    // The marks' colours on the ground (0xRRGGBB): each side's, the ball's and the officials'.
    void PonerColores(uint32_t lado0, uint32_t lado1, uint32_t balon, uint32_t oficiales);
    uint32_t ColorMarca(int esquina) const { return m_anColores[esquina]; }
    bool Listo() const { return m_bListo != 0; }
    // The quads of a frame: the two pitch quads, then side 0's marks, side 1's, the ball and the
    // three officials (at most 26 marks).
    const std::vector<SCuadroRadar>& Componer(const SMarcaRadar* lado0, int n0, const SMarcaRadar* lado1, int n1,
                                              const SMarcaRadar& balon, const SMarcaRadar oficiales[3]);
    // Composes and draws them.
    void Dibujar(CGFX3DDevice& d, const SMarcaRadar* lado0, int n0, const SMarcaRadar* lado1, int n1,
                 const SMarcaRadar& balon, const SMarcaRadar oficiales[3]);
    const SMarcoRadar& MarcoCampo() const { return m_Marcos[0]; }
    const std::vector<SCuadroRadar>& Cuadros() const { return m_aCuadros; }
    // 6 indices a quad (0, 1, 3, 0, 3, 2 and on by 4), 26 quads deep.
    const std::vector<uint32_t>& Indices() const { return m_aIndices; }

private:
    CGFX3DTexture* m_pTextura = nullptr;
    SMarcoRadar m_Marcos[3];
    uint8_t m_bListo = 0;
    SEsquinasRadar m_Esquinas[kNumEsquinas];
    // 0 (the pitch, unused): white, yellow, white, white until set.
    uint32_t m_anColores[kNumEsquinas] = {0, 0xFFFFFF, 0xFFE000, 0xFFFFFF, 0xFFFFFF};
    std::vector<SCuadroRadar> m_aCuadros;
    std::vector<CGFX3DDevice::SCuadro2D> m_aTramo;  // a run of them for the device (kept to spare allocations)
    std::vector<uint32_t> m_aIndices;
};

// The simulator's radar: configured on first use from its frames, drawn (in open play and in every
// replay) in hardware mode with no menu open; the player, ball and officials' marks from the match, each side's in its
// kit colour where that reads on the radar's ground. True when it was drawn.
bool DibujarRadarPartido(CSimulador& sim, CGFX3DDevice& d);
// The simulator's radar emptied (the match closes).
void VaciarRadarPartido();
CRadar& RadarPartido();
