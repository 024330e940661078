// KLBWinCaja, the cash screen (929): the club's income and expenses line by line for one week or
// summed over the season, on three pages (summary with the weekly balance chart, income, expenses),
// with last week's and this week's totals at the bottom.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/botones.h"
#include "app/graficosglobales.h"
#include "app/klbgfxdialog.h"
#include "app/ventanaimagen.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/competitions/widgets/cabeceraoficina.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"

class CBalanceSemanal;
class CEquipo;

// One label of a page: a heading, an amount row or a total.
class CEtiquetaCaja : public CRORIridow {
public:
    enum Tipo { kSeccion, kImporte, kTotal };
    CEtiquetaCaja(Tipo tipo, double importe) : m_eTipo(tipo), m_dImporte(importe) {}
    Tipo GetTipo() const { return m_eTipo; }
    double GetImporte() const { return m_dImporte; }
    // The heading's alignment: right-aligned in the right column.
    void SetDerecha(bool derecha) { m_bDerecha = derecha; }
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    Tipo m_eTipo;
    double m_dImporte;  // pesetas; unused by headings
    bool m_bDerecha = false;
};

class KLBWinCaja;

// A page of the cash screen: it recreates its labels from the screen's period and week.
class CPaginaCaja : public CRORIridow {
public:
    explicit CPaginaCaja(KLBWinCaja& caja) : m_Caja(caja) {}
    // Recomputes every amount for the screen's period and recreates the labels.
    virtual void Actualizar() = 0;
    // The picture of the page, copied into the screen's background.
    virtual const char* Imagen() const = 0;

    int GetNumEtiquetas() const { return static_cast<int>(m_aEtiquetas.size()); }
    CEtiquetaCaja& Etiqueta(int i) { return *m_aEtiquetas[static_cast<size_t>(i)]; }
    // The first label with that text (null when none).
    CEtiquetaCaja* Buscar(const char* texto, CEtiquetaCaja::Tipo tipo);
    // The label whose rectangle starts at (x, y) (null when none).
    CEtiquetaCaja* EnPosicion(int x, int y);

protected:
    // The quantity summed over the shown week, or over the 52 statements in the season period.
    double Suma(const std::function<double(const CBalanceSemanal&)>& cantidad) const;
    void Vaciar();
    CEtiquetaCaja& Seccion(int x0, int y, int x1, const char* texto, bool derecha, CColor color);
    CEtiquetaCaja& Fila(int x0, int y, int x1, const char* texto, double importe, CColor color, int alto = 16);
    CEtiquetaCaja& Total(const CRectangulo& rc, const char* texto, double importe, CColor color);

    KLBWinCaja& m_Caja;
    std::vector<std::unique_ptr<CEtiquetaCaja>> m_aEtiquetas;
};

// A bar of the weekly balance chart as drawn: rectangle in the page and colour.
struct CBarraBalance {
    CRectangulo rc;
    CColor color;
};

// The balance chart's scale labels, its top ("+" and the scale) and its bottom (minus the scale):
// the money with its unit, in the longest way that keeps one and fits `ancho` pixels in `fuente` for
// both ("+500.000.000 pts.", "+500 millones", "+500 mill.", "+500 M"; the shortest when none fits).
// True when the labels fit (always without a face).
class CGFXFontInfo;
bool EtiquetasEscalaCaja(double escala, const CGFXFontInfo* fuente, int ancho, std::string& mas, std::string& menos);
// The faces the labels are tried in, the chart's axis face first: where a language's shortest way is
// wider than the room in one ("+250 mill." lost its sign at the left edge), the next, smaller one.
inline constexpr const char* kFuentesEtiquetasEscala[] = {"helncb12", "helncb10", "helneb9"};
// The labels stand between the chart's ground's left edge and its first bar (x 66).
constexpr int kIzquierdaEtiquetasEscala = 10, kDerechaEtiquetasEscala = 64;

class CPaginaResumenCaja : public CPaginaCaja {
public:
    static constexpr int kAltoMaximoBarra = 18;
    using CPaginaCaja::CPaginaCaja;
    void Actualizar() override;
    const char* Imagen() const override { return "Graficos\\caja\\caja.jpg"; }
    // Draws the labels' background and the weekly balance chart.
    void PaintWindow(CGFXDrawContext& dc) override;
    // The chart as last drawn: bars, scale in pesetas (0: no scale) and the 52 movements.
    const std::vector<CBarraBalance>& Barras() const { return m_aBarras; }
    double GetEscala() const { return m_dEscala; }
    const double* Movimientos() const { return m_adMovimiento; }
    // Computes the movements, the scale and the bars from the club's statements.
    void CalcularGrafico();

private:
    double m_adMovimiento[52] = {};
    double m_dEscala = 0.0;
    std::vector<CBarraBalance> m_aBarras;
};

class CPaginaIngresosCaja : public CPaginaCaja {
public:
    using CPaginaCaja::CPaginaCaja;
    void Actualizar() override;
    const char* Imagen() const override { return "Graficos\\caja\\ingresos.jpg"; }
};

class CPaginaGastosCaja : public CPaginaCaja {
public:
    using CPaginaCaja::CPaginaCaja;
    void Actualizar() override;
    const char* Imagen() const override { return "Graficos\\caja\\gastos.jpg"; }
};

// One of the two boxes of week totals at the bottom, filled once.
class CRecuadroSemana : public CRORIridow {
public:
    void Rellenar(CEquipo& equipo, int semana);
    int GetSemana() const { return m_nSemana; }
    double GetSaldo() const { return m_dSaldo; }
    float GetIngresos() const { return m_fIngresos; }
    float GetGastos() const { return m_fGastos; }
    float GetPresupuesto() const { return m_fPresupuesto; }
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    int m_nSemana = -1;
    double m_dSaldo = 0.0;
    float m_fIngresos = 0.0f, m_fGastos = 0.0f, m_fPresupuesto = 0.0f;
};

// The header strip: "SEMANA" in the per-week period.
class CCabeceraCaja : public CRORIridow {
public:
    void PaintWindow(CGFXDrawContext& dc) override;
    bool m_bPorSemana = true;
};

// An end picture of the week bar.
using CImagenBarraFecha = CVentanaPiezaAlfa;

class KLBWinCaja : public CKlbGFXDialog {
public:
    static constexpr int kIdPantalla = 929;
    static constexpr uint32_t kIdResumen = 100, kIdIngresos = 101, kIdGastos = 102;
    static constexpr uint32_t kIdPorSemana = 103, kIdTemporada = 104;
    static constexpr uint32_t kIdSemanaAnterior = 200, kIdSemanaSiguiente = 201;
    static constexpr int kGrupoPagina = 1;

    ~KLBWinCaja() override;
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;

    bool PorSemana() const { return m_bPorSemana != 0; }
    int GetPagina() const { return m_nPagina; }
    int GetSemanaMostrada() const { return m_nSemanaMostrada; }
    CPaginaCaja* Pagina() const { return m_pPagina; }
    CRecuadroSemana& RecuadroAnterior() { return m_Anterior; }
    CRecuadroSemana& RecuadroActual() { return m_Actual; }
    CGFXStaticControl& TituloPagina() { return m_TituloPagina; }
    CGFXStaticControl& EtiquetaPeriodo() { return m_Periodo; }
    CGFXStaticControl& EtiquetaSemana() { return m_Semana; }
    CImagenBarraFecha& FinBarraSemana() { return m_FinDerecha; }
    CBotonImagenRepeticion& FlechaAnterior() { return m_Izquierda; }
    CBotonImagenRepeticion& FlechaSiguiente() { return m_Derecha; }

    // Whether every picture of the screen was found: buttons, arrows, the bar's ends and the pages.
    bool ImagenesCargadas() const;

    void OnPagina(CRORIridow* control);
    void OnPeriodo(CRORIridow* control);
    void OnSemana(CRORIridow* control);

    GFXW_MAPA_MENSAJES();

private:
    void MostrarPagina(int pagina);
    void CopiarImagenPagina();
    void CrearBarraSemana();
    void CerrarBarraSemana();
    void TextosCabecera();
    void ActualizarPagina();

    uint8_t m_bPorSemana = 1;
    int m_nPagina = 0;
    int m_nSemanaMostrada = 0;
    CPaginaCaja* m_pPagina = nullptr;  // owned by control group 1
    CCabeceraCaja m_Cabecera;
    CBotonCasilla m_aBotones[5];
    CGFXStaticControl m_TituloPagina, m_Periodo, m_Semana;
    CBotonImagenRepeticion m_Izquierda, m_Derecha;
    CImagenBarraFecha m_FinIzquierda, m_FinDerecha;
    CRecuadroSemana m_Anterior, m_Actual;
    CCabeceraOficina m_CabeceraClub;
    // Pictures: buttons off and on with masks, the arrows' states and masks, the bar's ends.
    CImagenesBoton m_Bot, m_Izq, m_Der;
    CGFXSurface m_BarraIzq, m_BarraIzqAlfa, m_BarraDer, m_BarraDerAlfa;
    CGFXSurface m_aImagenPagina[3];
};

