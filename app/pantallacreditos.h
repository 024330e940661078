// The credits screen (995): a fixed table of rows that scroll up, grow, brighten and show a
// picture as they pass the centre line; a typed word switches the rows to their alternative texts.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/klbgfxdialog.h"

// One row of the credits: type (0, 4, 6 plain; 1 section title; 2 blank line
// after a title; 5 and 7 small; 3 and above 7 like the row before), text,
// picture file in "graficos\creditos\" ("" none), alternative text ("" none).
struct FilaCreditos {
    int32_t nTipo;
    const char* szTexto;
    const char* szImagen;
    const char* szAlternativo;
};
const FilaCreditos* TablaCreditos(int& cuenta);

// How a row is drawn at a height.
struct CAspectoFilaCreditos {
    uint32_t nColor;      // 0xRRGGBB
    double fEscala;       // scale of the text
    bool bTitulo;         // a title row: never a picture
};
// The look of a row of a type at y with the centre line at `centro`, given
// the colour and title status of the row drawn before (types 3 and above 7
// take them). B = 1 - |y - centro| / centro; the scale is 1.5 B B, or B B for
// types 5 and 7.
CAspectoFilaCreditos AspectoFilaCreditos(int tipo, int y, int centro, uint32_t colorAnterior, bool tituloAnterior);
// Spacing after a row of a type, in line heights: 1 for types 5 and 7, else 3.
int EspacioFilaCreditos(int tipo);

class CPantallaCreditos : public CKlbGFXDialog {
public:
    static constexpr uint32_t kTimer = 0;
    static constexpr uint32_t kPeriodo_ms = 60;
    static constexpr uint32_t kColorTitulo = 56019;
    static constexpr const char* kPalabra = "VORP";

    CPantallaCreditos();
    ~CPantallaCreditos() override;
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;
    void GFXEvTimer(uint32_t id, uint32_t cuenta) override;
    bool GFXEvChar(unsigned char c, int repeticion) override;
    // A click ends the screen as a key off the word does, for a user of the mouse alone.
    void GFXEvMouseLDown(const CPunto& pt, uint32_t teclas) override;
    void PaintWindow(CGFXDrawContext& dc) override;

    int GetCentro() const { return m_nCentro; }
    int GetAltoLinea() const { return m_nAltoLinea; }
    int GetY(int fila) const { return m_aY[static_cast<size_t>(fila)]; }
    int GetNumFilas() const { return static_cast<int>(m_aY.size()); }
    bool Alternativo() const { return m_bAlternativo; }
    int PosicionPalabra() const { return m_nPalabra; }
    // The text a row shows now.
    const char* TextoFila(int fila) const;
    // The name of the row picture loaded now ("" none) and the strengths used
    // for the last picture and glow drawn (0 none).
    const std::string& ImagenCargada() const { return m_sImagen; }
    int UltimaFuerzaImagen() const { return m_nFuerzaImagen; }
    int UltimaFuerzaBrillo() const { return m_nFuerzaBrillo; }

private:
    const FilaCreditos* m_pFilas = nullptr;
    CGFXSurface m_Imagen;
    std::string m_sImagen;
    CGFXSurface m_Mascara;
    int m_nCentro = 0;
    int m_nAltoLinea = 1;
    std::vector<int> m_aY;
    int m_nPalabra = 0;
    bool m_bAlternativo = false;
    int m_nFuerzaImagen = 0;
    int m_nFuerzaBrillo = 0;
};

CKlbGFXDialog* CrearPantallaCreditos();
