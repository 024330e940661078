// The global store of the shared widget pictures (stars, pitch roles, incidents, footedness, header
// bars), the thick-line and star painters, and the small shared windows: team window, label, match
// header, date line and two-text window.
#pragma once
#include <cstdint>

#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/superficie.h"

class CEquipo;

// A picture through its mask when it has one (none, or an empty one, draws it plain); nothing for an
// empty picture.
void DibujarConMascara(CGFXDrawContext& dc, const CGFXSurface& imagen, const CGFXSurface* mascara, int x, int y,
                       int nivel = 256);
inline void DibujarConMascara(CGFXDrawContext& dc, const CGFXSurface& imagen, const CGFXSurface& mascara, int x, int y,
                              int nivel = 256)
{
    DibujarConMascara(dc, imagen, &mascara, x, y, nivel);
}

// A list row's picture for its state `estado` through its mask; without a mask the normal picture
// (state 0) faded to 192 of 256, the disabled one (state 4) to 100 when `atenuar`, any other plain.
void DibujarImagenFila(CGFXDrawContext& dc, const CRORIridow& fila, int estado, bool atenuar);

// ---- the store -------------------------------------------------------------------------------
extern CGFXSurface g_EstrellaMiniNegra[2];  // 0 full star, 1 half star
extern CGFXSurface g_EstrellaMiniNegraAlpha[2];
extern CGFXSurface g_EstrellaGrandeNegra[2];
extern CGFXSurface g_EstrellaGrandeNegraAlpha[2];
extern CGFXSurface g_EstrellaMiniClara[2];
extern CGFXSurface g_EstrellaMiniClaraAlpha[2];
extern CGFXSurface g_EstrellaGrandeClara[2];
extern CGFXSurface g_EstrellaGrandeClaraAlpha[2];
extern CGFXSurface g_aRolCampo[18];    // by main position
extern CGFXSurface g_aIncidencia[11];  // by incident
extern CGFXSurface g_aPie[3];          // 0 left, 1 right, 2 both
extern CGFXSurface g_aPieAlpha[3];
// Frame masks of the framed caption button: normal and pressed of the small
// size, normal and pressed of the large one. Never loaded.
extern CGFXSurface g_aMarcoBoton[4];

// Header bars of the list columns: slot NN-1 holds design NN.
constexpr int kNumBarras = 60;
extern CGFXSurface g_aBarraOn[kNumBarras];
extern CGFXSurface g_aBarraOff[kNumBarras];
extern CGFXSurface g_aBarraAlpha[kNumBarras];
extern CGFXSurface g_BarraTroOn, g_BarraTroOff, g_BarraTamOn, g_BarraTamOff, g_BarraHOn, g_BarraHOff, g_BarraHAlpha,
    g_BarraH2On, g_BarraH2Off;

// Loads the store in its order, then the header bars; 1 when the eight dark
// star pictures (images and masks) loaded, else 0.
int CargarGraficosGlobales();
void LiberarGraficosGlobales();
void CargarBarras();
void LiberarBarras();

// A thick line on an 8-bit picture: squares of `lado` pixels from the start
// point (filled) towards the end point (not filled), in the palette index.
void DibujarLineaIdx(CGFXSurface& sup, float x0, float y0, float x1, float y1, uint8_t indice, int lado);

// A rating 0..99 as stars: (value + 1) / 10 halves, a full picture for each
// pair and a half picture for an odd one, moving by `paso`; the value in
// decimal in `rcTexto` when that rectangle is not empty. Gives the number of
// pictures drawn.
int DibujarBarraSegmentos(CGFXDrawContext& dc, const CRectangulo& rc, const CPunto& paso, const CGFXSurface* llena,
                          const CGFXSurface* llenaAlfa, const CGFXSurface* media, const CGFXSurface* mediaAlfa,
                          const CRectangulo& rcTexto, int valor);

// ---- shared windows -------------------------------------------------------------------------------

// The team header of the club and competition screens (164 x 34 at (256, 21)): badge (or a
// national team's flag), name and manager of a team; the data word holds the team id.
class CCabeceraJugador : public CRORIridow {
public:
    ~CCabeceraJugador() override;
    // 0 without creating anything when the team id is 0.
    int Crear(CRORIridow* padre, uint32_t idEquipo);
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    CGFXSurface m_Flecha;
};

// A window that shows its own text.
class CEtiqueta : public CRORIridow {
public:
    void PaintWindow(CGFXDrawContext& dc) override;
};

// The two sides of the current match, the kept team's side marked.
class CCabeceraPlantilla : public CRORIridow {
public:
    ~CCabeceraPlantilla() override;
    // 0 without creating when there is no current match.
    int Crear(CRORIridow* padre, const CEquipo* equipo);
    uint32_t GetIdEquipo() const { return m_nIdEquipo; }
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    CGFXSurface m_FlechaDer, m_FlechaIzq;
    uint32_t m_nIdEquipo = 0;
};

// The date line of a screen ("weekday day month year"), fixed at creation.
int CrearCabeceraFecha(CGFXStaticControl* ventana, CRORIridow* padre);

// The face a name takes to fit a width: the given one when the name fits, else the condensed bold
// face one size smaller, and smaller again down to size 8 (the headers' names, the result rows).
CGFXFontInfo* FuenteNombreAjustado(CGFXFontInfo* fuente, const char* nombre, int ancho);
// A name drawn in a rectangle in the face that fits it; the context keeps the face used.
void DibujarNombreAjustado(CGFXDrawContext& dc, const CRectangulo& rc, const char* nombre, int flags);
// A manager's name on the line above a club's name in a header, in the small face, or a condensed one
// where the name is wider than the line; the context keeps the face used.
void DibujarNombreManager(CGFXDrawContext& dc, const CRectangulo& rc, const char* nombre, int flags);
// A label whose text (a name) is wider than the label takes the face that fits it.
void AjustarFuenteNombre(CRORIridow& control);

// A window with two texts of up to 255 characters.
class CVentanaTexto : public CRORIridow {
public:
    CVentanaTexto();
    void PonerTextos(const char* texto1, const char* texto2);
    const char* GetTexto1() const { return m_szTexto1; }
    const char* GetTexto2() const { return m_szTexto2; }
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    char m_szTexto1[256];
    char m_szTexto2[256];
};
