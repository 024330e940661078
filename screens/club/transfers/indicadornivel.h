// CIndicadorNivel, the job search's season-level gauge: a strip over the level bar that, while the
// pointer is on it, magnifies the coach's season level around its present value and shows what the
// club's next match can do to it: the gain of a win in yellow above the level, the loss of a defeat
// in red below it (green beyond), with arrows and captions beside the bar.
#pragma once
#include <cstdint>

#include "app/graficosglobales.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gfx/ventana.h"

class CEquipo;
class CEntrenador;
class CIndicadorNivel;
class CPartido;

// The zoomed scale: one pixel row per tenth of a unit of season level, the present level on the
// centre row.
class CEscalaNivel : public CRORIridow {
public:
    static constexpr int kAncho = 68;
    static constexpr int kAlto = 129;
    static constexpr int kCentro = 64;
    static constexpr int kColorDesde = 19;  // coloured rows run from x 19 to 67
    static constexpr int kColorHasta = 67;

    void Poner(const CIndicadorNivel* indicador) { m_pIndicador = indicador; }
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    const CIndicadorNivel* m_pIndicador = nullptr;
};

class CIndicadorNivel : public CRORIridow {
public:
    static constexpr uint32_t kId = 4411;
    static constexpr int kAncho = 22;
    static constexpr int kAlto = 400;
    static constexpr int kMaxCambio = 50;        // tenths
    static constexpr int kXEscala = 50;          // the zoomed scale's left edge on the screen
    static constexpr int kSeparacionFlechas = 55;  // the arrows' left edge past the scale's width
    static constexpr int kAnchoRotulo = 70;
    static constexpr int kAltoRotulo = 10;
    static constexpr uint32_t kColorIncremento = 14458924;
    static constexpr uint32_t kColorDecremento = 12061708;

    // The colour of a row of the zoomed scale.
    enum EBanda { kSinColor, kRoja, kVerde, kAmarilla };

    // What the next match can do to the season level, in tenths of a unit.
    struct SCambio {
        int ganancia = 0;  // a win
        int perdida = 0;   // a defeat (as a positive number)
        bool operator==(const SCambio&) const = default;
    };

    ~CIndicadorNivel() override;

    // The tenths of a win's and a defeat's change (the defeat's is negative), each kept to 0..50 and
    // cut to a whole number.
    static SCambio Cambio(float cambioVictoria, float cambioDerrota);
    // The band of the row `fila` rows below the centre (negative: above) of a scale whose centre holds
    // `decimas` tenths: the unit marks and the centre are never coloured; below, the first `perdida`
    // rows red and the rest green; above, the first `ganancia` rows yellow.
    static EBanda Banda(int fila, int decimas, const SCambio& cambio);
    // The y of a season level's mark on the screen's level bar.
    static int MarcaNivel(float nivel);
    // The change for the coach's club's next match (the club at home when it is played at its own
    // ground); false when the club has no match ahead or no rival.
    static bool CambioPartido(const CEquipo& club, const CPartido& partido, SCambio& cambio);
    static bool CambioProximoPartido(const CEquipo& club, SCambio& cambio);

    // Creates the gauge at (x, y) of the screen and loads its pictures; false when it cannot.
    bool Crear(CRORIridow* pantalla, int x, int y);
    // The club whose coach's level is magnified; without a club (free mode) it shows nothing.
    void Poner(CEquipo* club) { m_pClub = club; }
    void Close() override;
    void GFXEvMouseIn(const CPunto& pt, uint32_t teclas) override;
    void GFXEvMouseOut(const CPunto& pt, uint32_t teclas) override;

    // Opens the five detail windows when the club has a coach and a match ahead; false otherwise.
    bool Abrir();
    void Cerrar();
    bool Abierto() const { return m_Escala.IsCreated(); }

    float GetNivel() const { return m_fNivel; }
    int GetDecimas() const { return m_nDecimas; }
    const SCambio& GetCambio() const { return m_Cambio; }
    CEscalaNivel& Escala() { return m_Escala; }
    CRORIridow& FlechaMax() { return m_FlechaMax; }
    CRORIridow& FlechaMin() { return m_FlechaMin; }
    CGFXStaticControl& RotuloIncremento() { return m_Incremento; }
    CGFXStaticControl& RotuloDecremento() { return m_Decremento; }

    // The pictures (empty when missing).
    const CGFXSurface& Gradiente(EBanda banda) const;
    const CGFXSurface& Escalas() const { return m_Escalas; }
    const CGFXSurface& EscalasAlfa() const { return m_EscalasAlfa; }
    const CGFXSurface& Flecha() const { return m_Flecha; }
    const CGFXSurface& FlechaAlfa() const { return m_FlechaAlfa; }
    const CGFXSurface& Transparencia() const { return m_Transparencia; }

private:
    CEquipo* m_pClub = nullptr;
    float m_fNivel = 0.0f;
    int m_nDecimas = 0;
    SCambio m_Cambio;
    CEscalaNivel m_Escala;
    CRORIridow m_FlechaMax, m_FlechaMin;
    CGFXStaticControl m_Incremento, m_Decremento;
    CGFXSurface m_Verde, m_Rojo, m_Amarillo, m_Escalas, m_EscalasAlfa, m_Flecha, m_FlechaAlfa, m_Max, m_MaxAlfa,
        m_Min, m_MinAlfa, m_Transparencia;
};
