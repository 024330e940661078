// CTextoEnlaces, a wrapped text whose player ("<J>name|id</>") and team ("<E>name|id</>") marks
// become clickable links, and CEnlaceTexto, the small control over each link.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/lienzo/gfx/control.h"

class CEnlaceTexto : public CGFXControl {
public:
    static constexpr int kJugador = 1;
    static constexpr int kEquipo = 2;

    int Crear(CRORIridow* padre, const CRectangulo& rc, const char* texto, int tipo, uint32_t id, const char* fuente,
              uint32_t estilo, CColor encima, CColor enlace);
    int GetTipo() const { return m_nTipo; }
    uint32_t GetIdEnlace() const { return m_nIdEnlace; }
    CColor GetColorActual() const { return m_cActual; }

    void PaintWindow(CGFXDrawContext& dc) override;
    void GFXEvMouseIn(const CPunto& pt, uint32_t teclas) override;
    void GFXEvMouseOut(const CPunto& pt, uint32_t teclas) override;
    void GFXEvMouseLDown(const CPunto& pt, uint32_t teclas) override;

private:
    CColor m_cEncima, m_cEnlace, m_cActual;
    int m_nTipo = 0;
    uint32_t m_nIdEnlace = 0;
    std::string m_sFuente;
};

class CTextoEnlaces : public CGFXControl {
public:
    // The most characters a text keeps; the rest is cut.
    static constexpr int kMaxCaracteres = 1024;
    static constexpr uint32_t kColorEnlace = 0x8C1100;

    struct CEnlace {
        uint32_t inicio = 0;
        uint32_t longitud = 0;
        uint32_t id = 0;
        uint32_t tipo = 0;  // 1 player, 2 team
        std::string texto;
    };

    CTextoEnlaces();
    ~CTextoEnlaces() override;

    // The text is the font name.
    int Create(CRORIridow* padre, const CRectangulo& rc, const char* fuente, uint32_t estilo, uint32_t id,
               CColor frente = CColor::Ninguno(), CColor fondo = CColor::Ninguno()) override;
    // The layout area; an empty or inverted one means the whole control.
    void PonerArea(const CRectangulo& rc);
    // Empties the control, takes the text, finds its links and lays it out.
    void PonerTexto(const char* texto);
    void Vaciar();

    const std::string& GetTextoPlano() const { return m_sTexto; }
    int NumEnlaces() const { return static_cast<int>(m_aEnlaces.size()); }
    const CEnlace& GetEnlace(int i) const { return m_aEnlaces[static_cast<size_t>(i)]; }
    CEnlaceTexto* GetControlEnlace(int i) const { return m_aControles[static_cast<size_t>(i)]; }
    CPunto GetPosicion(int i) const { return m_aPosiciones[i]; }
    const CRectangulo& GetArea() const { return m_rcArea; }

    void PaintWindow(CGFXDrawContext& dc) override;

private:
    void Analizar(const char* texto);
    void Maquetar();

    std::vector<CEnlace> m_aEnlaces;
    std::vector<CEnlaceTexto*> m_aControles;  // owned
    std::string m_sTexto;
    CPunto m_aPosiciones[kMaxCaracteres];
    std::string m_sFuente;
    CRectangulo m_rcArea;
};
