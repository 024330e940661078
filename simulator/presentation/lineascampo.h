// CLineasCampo: the white markings of the pitch: straight lines and arcs built from the pitch's
// size and drawn as flat bands in hardware rendering, and the line model drawn in every mode.
#pragma once
#include <cstdint>

#include "platform/lienzo/3d/geometria.h"
#include "platform/lienzo/3d/mapa.h"

class CGFX3DDevice;
class CGFX3DTexture;
class CGFXPalette;
struct CGFX3DContexto;

// A straight marking: a band of `fAncho` metres from its start along `fAngulo` for `fLargo` metres.
struct CGuiaLinea {
    float fX = 0.0f, fY = 0.0f, fZ = 0.0f;  // start, metres (read from 16.16 fixed point)
    float fLargo = 0.0f;
    float fAncho = 0.0f;
    float fAngulo = 0.0f;                  // radians, the direction from the start
    uint8_t bEspejo = 0;                   // drawn again turned by pi about the centre spot
};

// An arc marking about a centre from `fDesde` to `fHasta` (radians).
struct CGuiaArco {
    float fX = 0.0f, fY = 0.0f, fZ = 0.0f;  // centre, metres (read from 16.16 fixed point)
    float fRadio = 0.0f;
    float fAncho = 0.0f;
    float fDesde = 0.0f, fHasta = 0.0f;
    uint8_t bEspejo = 0;
};

// The markings and the line model; drawing is the same whatever loaded them.
class CGuias3D {
public:
    static constexpr int kNumLineas = 13;
    static constexpr int kNumArcos = 4;
    // Opacity the bands are drawn at.
    static constexpr float kNivelMarcas = 0.5f;

    // The bands (when `marcas`: hardware rendering), each mirrored one twice, then the line model.
    void Dibujar(CGFX3DContexto& ctx, bool marcas) const;

    // The mirrored copy of a marking: turned by pi about the centre spot.
    static CGuiaLinea Espejo(const CGuiaLinea& l);
    static CGuiaArco Espejo(const CGuiaArco& a);

    CGuiaLinea m_aLineas[kNumLineas];
    CGuiaArco m_aArcos[kNumArcos];
    Bsp_Map m_Modelo;
};

class CLineasCampo : public CGuias3D {
public:
    CLineasCampo() = default;
    ~CLineasCampo();
    CLineasCampo(const CLineasCampo&) = delete;
    CLineasCampo& operator=(const CLineasCampo&) = delete;

    // Loads the line model of the rendering (hardware: the grass folder's, with its texture whose
    // white is transparent; else the software stadium's of day or night) scaled from the 105 by 70 m
    // pitch it is drawn for to this one, and builds the markings for half length L and half width W.
    // A missing model leaves it empty: the bands are still built. False when it could not be read.
    bool Cargar(float mitadLargo, float mitadAncho, bool hardware, bool noche);
    // The markings alone (what Cargar builds after the model).
    void Construir(float mitadLargo, float mitadAncho);
    // Fits the model's textures to the entries `primero` .. `primero + cuenta - 1` of a palette (an
    // 8-bit display): each texel takes the nearest colour among them and keeps its alpha.
    void AjustarPaleta(const CGFXPalette& paleta, int primero, int cuenta);
    // Gives back the line texture and empties the model.
    void Liberar();

private:
    CGFX3DTexture* m_pTextura = nullptr;
};
