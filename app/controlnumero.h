// CControlTexto, the digits-only edit field that shows its value as money while not edited, and
// CControlNumero, the stepper that puts such a field on a bar between two auto-repeat arrows.
#pragma once
#include <cstdint>
#include <vector>

#include "app/botones.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/dialogo.h"
#include "platform/lienzo/gfx/mapamensajes.h"

class CControlTexto : public CGFXControl {
public:
    static constexpr uint32_t kTimerCursor = 343;
    static constexpr uint32_t kPeriodoCursor_ms = 768;
    // Format bits.
    enum : int {
        kMillonesLargo = 0x01,   // money, the value kept in millions
        kMillonesCorto = 0x02,   // money, the value kept in millions (as kMillonesLargo)
        kPesetas = 0x04,
        kPts = 0x08,
        kDinero = 0x10,
    };
    static constexpr int kNoEditando = 2;

    int Create(CRORIridow* padre, const CRectangulo& rc, const char* texto, uint32_t estilo, uint32_t id,
               CColor frente = CColor::Ninguno(), CColor fondo = CColor::Ninguno()) override;
    // Replaces the text and repaints; a text longer than the maximum length is
    // then cut to it.
    void SetText(const char* texto, bool repintar = true) override;

    void PonerLimites(uint32_t minimo, uint32_t maximo)
    {
        m_nMinimo = minimo;
        m_nMaximo = maximo;
    }
    void PonerModo(int formato) { m_nFormato = formato; }
    // Most digits accepted; a longer text is cut and repainted.
    void LimitarLongitud(int n);
    // The value, times 1,000,000 when it is kept in millions.
    double ValorReal() const;
    double GetValor() const { return m_dValor; }
    void PonerValor(double valor)
    {
        m_dValor = valor;
        Invalidate();
    }
    int GetCursor() const { return m_nCursor; }
    int GetEstadoEdicion() const { return m_nEstado; }
    bool Editando() const { return m_nEstado != kNoEditando; }
    int GetLongitudMaxima() const { return m_nLongitudMaxima; }
    const CRectangulo& GetRectTexto() const { return m_rcTexto; }
    const CRectangulo& GetRectCursor() const { return m_rcCursor; }
    // The text the field shows for its value now (what a paint writes).
    void TextoActual(char* buffer, size_t tam) const;
    // Money fields shown together (a contract's clause and wage): each writes its amount in the one
    // way in which every field's amount fits its box with a margin on each side, so that "1.596
    // millones" never stands over a "104.000.000" cut at its box's edge. The group is the caller's
    // and outlives the fields; null leaves the field on its own.
    void AgruparDinero(const std::vector<const CControlTexto*>* grupo) { m_pGrupoDinero = grupo; }
    // The room an amount of a group has: the box less its margins.
    int AnchoDineroAgrupado() const { return Width() - 2 * kMargenDinero; }
    static constexpr int kMargenDinero = 3;

    void GFXEvTimer(uint32_t id, uint32_t cuenta) override;
    void GFXEvKeyDown(int tecla, int repeticion, uint32_t flags) override;
    bool GFXEvChar(unsigned char c, int repeticion) override;
    void GFXEvKeyboardFocus() override;
    bool GFXEvLooseKeyboardFocus() override;
    void GFXEvMouseLDown(const CPunto& pt, uint32_t teclas) override;
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    bool EnMillones() const { return (m_nFormato & (kMillonesLargo | kMillonesCorto)) != 0; }
    // Brings the window text up to date with the value.
    void ActualizarTexto();
    void Colocar(const CGFXFontInfo* fuente);

    int m_nCursor = 0;
    int m_nLongitudMaxima = 0;
    int m_nEstado = kNoEditando;
    CRectangulo m_rcTexto;
    CRectangulo m_rcCursor;
    CTamano m_TamTexto;
    uint32_t m_nMaximo = 0xFFFFFFFFu;
    uint32_t m_nMinimo = 0;
    int m_nFormato = kDinero;
    double m_dValor = 0.0;
    const std::vector<const CControlTexto*>* m_pGrupoDinero = nullptr;
};

class CControlNumero : public CGFXDialog {
public:
    static constexpr uint32_t kIdTexto = 40;
    static constexpr uint32_t kIdDerecha = 41;
    static constexpr uint32_t kIdIzquierda = 42;

    ~CControlNumero() override;
    // Creates the stepper at (x, y): 122 by 27 for kind 0, 182 by 27 for any
    // other; its bar by kind (0 "barra2m", 1 "barra1m", 2 "linea_v_2"), the
    // field at (29,7) and the two arrows. Gives the dialog's creation result.
    int Crear(CRORIridow* padre, int x, int y, int tipo, const char* texto, uint32_t estilo, uint32_t id,
              CColor color);
    // Limits and step; the field takes the stepper's data word as its value.
    void PonerValor(int32_t maximo, int32_t minimo, float paso);

    CControlTexto& Texto() { return m_Texto; }
    CBotonImagenRepeticion& FlechaDerecha() { return m_Derecha; }
    CBotonImagenRepeticion& FlechaIzquierda() { return m_Izquierda; }
    int32_t GetMaximo() const { return m_nMaximo; }
    int32_t GetMinimo() const { return m_nMinimo; }
    float GetPaso() const { return m_fPaso; }

    void Subir(CRORIridow* control);
    void Bajar(CRORIridow* control);
    GFXW_MAPA_MENSAJES();

private:
    CGFXSurface m_DerOn, m_DerOnAlfa, m_DerOff, m_DerOffAlfa;
    CGFXSurface m_IzqOn, m_IzqOnAlfa, m_IzqOff, m_IzqOffAlfa;
    CGFXSurface m_DerOscura, m_IzqOscura;
    CGFXSurface m_Barra, m_BarraAlfa;
    int32_t m_nMaximo = 0;
    int32_t m_nMinimo = 0;
    float m_fPaso = 1.0f;
    CControlTexto m_Texto;
    CBotonImagenRepeticion m_Derecha;
    CBotonImagenRepeticion m_Izquierda;
};
