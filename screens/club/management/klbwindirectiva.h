// KLBWinDirectiva, the board screen (944): the gauges of the manager's rating and of the public's
// and the board's confidence, the players' win and objective bonuses, and the four loan slots with
// the loan request window.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "app/botones.h"
#include "app/graficosglobales.h"
#include "app/klbgfxdialog.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/competitions/widgets/cabeceraoficina.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"

class CEquipo;
class KLBWinDirectiva;

// A gauge of 50 dots: 0 rating, 1 public confidence, 2 board confidence.
class CIndicadorDirectiva : public CRORIridow {
public:
    void Crear(KLBWinDirectiva* pantalla, int tipo, const CPunto& sitio);
    // The value shown (0..100), -1 without a manager.
    int Valor() const;
    // The dots lit: value / 2.
    int PuntosEncendidos() const { return Valor() < 0 ? 0 : Valor() / 2; }
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    KLBWinDirectiva* m_pPantalla = nullptr;
    int m_nTipo = 0;
};

// The pictures the panels and the loan window share (and the shop's panel): a text button and the
// two arrows.
struct CImagenesDirectiva {
    CImagenesBoton boton, der, izq;
    // The button's pictures are "Graficos\botones\General\" + nombre + "_on.bmp" and kin.
    void Cargar(const char* nombre = "bot07");
    void Boton(CGFXButtonControl& b);
    void Flecha(CGFXButtonControl& b, bool derecha);
    // A value row of a panel: its minus and plus arrows (their pictures' size, 29 x 27 at most, at
    // the row's top) and the label between them that shows the value.
    struct CFilaValor {
        CBotonImagenRepeticion* menos;
        CBotonImagenRepeticion* mas;
        uint32_t idMenos, idMas;
        int xMenos, xMas, y;
        CGFXStaticControl* etiqueta;
        CRectangulo rcEtiqueta;
        CColor color;
    };
    // Makes the rows' arrows, every row's pair in turn, then their labels.
    void CrearFilas(CRORIridow* padre, std::initializer_list<CFilaValor> filas);
};

// The bonuses: the win bonus for the next match and the season objective's bonus.
class CPanelPrimas : public CGFXDialog {
public:
    static constexpr uint32_t kIdGuardarPartido = 100, kIdGuardarObjetivo = 101;
    static constexpr uint32_t kIdMasPartido = 102, kIdMenosPartido = 103;
    static constexpr uint32_t kIdMasObjetivo = 104, kIdMenosObjetivo = 105;
    static constexpr uint32_t kPaso = 1000000;
    static constexpr uint32_t kMaxPartido = 150000000;
    static constexpr uint32_t kMaxObjetivo = 600000000;

    void Crear(CRORIridow* padre, const CRectangulo& rc, CEquipo* equipo, CImagenesDirectiva& imagenes);
    uint32_t PrimaPartido() const { return m_nPartido; }
    uint32_t PrimaObjetivo() const { return m_nObjetivo; }
    uint32_t ObjetivoFijado() const { return m_nFijado; }
    CGFXStaticControl& EtiquetaPartido() { return m_EtiquetaPartido; }
    CGFXStaticControl& EtiquetaObjetivo() { return m_EtiquetaObjetivo; }
    // The caption of the objective row ("Por ...").
    std::string TituloObjetivo() const;

    void OnGuardarPartido(CRORIridow*);
    void OnGuardarObjetivo(CRORIridow*);
    void OnPartido(CRORIridow* control);
    void OnObjetivo(CRORIridow* control);
    void PaintWindow(CGFXDrawContext& dc) override;
    GFXW_MAPA_MENSAJES();

private:
    void MostrarPartido();
    void MostrarObjetivo();

    CEquipo* m_pEquipo = nullptr;
    uint32_t m_nPartido = 0, m_nObjetivo = 0, m_nFijado = 0;
    CBotonOpcion m_GuardarPartido, m_GuardarObjetivo;
    CBotonImagenRepeticion m_MasPartido, m_MenosPartido, m_MasObjetivo, m_MenosObjetivo;
    CGFXStaticControl m_EtiquetaPartido, m_EtiquetaObjetivo;
};

// The loan request window: amount and term with their arrows, OK and CANCEL.
class CDlgPedirCredito : public CKlbGFXPopup {
public:
    static constexpr uint32_t kIdMasImporte = 109, kIdMenosImporte = 110;
    static constexpr uint32_t kIdMasPlazo = 111, kIdMenosPlazo = 112;
    static constexpr uint32_t kIdAceptar = 200, kIdCancelar = 210;

    // The ceiling of a loan for a division level; the most one loan may be is a quarter of it.
    static double TechoNivel(uint32_t nivel);

    ~CDlgPedirCredito() override;
    int Crear(CRORIridow* padre, CEquipo& equipo, CImagenesDirectiva& imagenes);
    float Maximo() const { return m_fMaximo; }
    float Importe() const { return m_fImporte; }
    uint32_t PlazoMaximo() const { return m_nPlazoMaximo; }
    uint32_t Plazo() const { return m_nPlazo; }
    CGFXStaticControl& EtiquetaImporte() { return m_EtiquetaImporte; }
    CGFXStaticControl& EtiquetaPlazo() { return m_EtiquetaPlazo; }

    void OnImporte(CRORIridow* control);
    void OnPlazo(CRORIridow* control);
    void OnAceptar(CRORIridow*) { EndModal(1); }
    void OnCancelar(CRORIridow*) { EndModal(0); }
    void PaintWindow(CGFXDrawContext& dc) override;
    GFXW_MAPA_MENSAJES();

private:
    void Mostrar();

    CGFXSurface m_Fondo;
    float m_fMaximo = 0.0f, m_fImporte = 0.0f;
    uint32_t m_nPlazoMaximo = 0, m_nPlazo = 0;
    CBotonOpcion m_Aceptar, m_Cancelar;
    CBotonImagenRepeticion m_MasImporte, m_MenosImporte, m_MasPlazo, m_MenosPlazo;
    CGFXStaticControl m_EtiquetaImporte, m_EtiquetaPlazo;
};

// The four loan slots, each with its request or cancel button.
class CPanelCreditos : public CGFXDialog {
public:
    static constexpr uint32_t kIdPrimerCredito = 210;
    static constexpr int kNumCreditos = 4;

    void Crear(KLBWinDirectiva* pantalla, const CRectangulo& rc, CEquipo* equipo, CImagenesDirectiva& imagenes);
    CBotonOpcion& Boton(int i) { return m_aBotones[i]; }
    void OnCredito(CRORIridow* control);
    void PaintWindow(CGFXDrawContext& dc) override;
    GFXW_MAPA_MENSAJES();

private:
    KLBWinDirectiva* m_pPantalla = nullptr;
    CEquipo* m_pEquipo = nullptr;
    CImagenesDirectiva* m_pImagenes = nullptr;
    CBotonOpcion m_aBotones[kNumCreditos];
};

class KLBWinDirectiva : public CKlbGFXDialog {
public:
    static constexpr int kIdPantalla = 944;
    static constexpr int kNumPuntos = 50;
    static const CPunto kPuntos[kNumPuntos];

    ~KLBWinDirectiva() override;
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;

    CIndicadorDirectiva& Indicador(int tipo) { return m_aIndicadores[tipo]; }
    CPanelPrimas& Primas() { return m_Primas; }
    CPanelCreditos& Creditos() { return m_Creditos; }
    CGFXStaticControl& NombreManager() { return m_Manager; }
    const CGFXSurface& Punto(int k) const { return m_aPuntos[k - 1]; }
    const CGFXSurface& PuntoAlfa() const { return m_PuntoAlfa; }
    const CGFXSurface& PuntoEncendido() const { return m_PuntoOn; }
    // Whether every picture of the screen and its loan window was found.
    bool ImagenesCargadas() const;

    GFXW_MAPA_MENSAJES();

private:
    CIndicadorDirectiva m_aIndicadores[3];
    CPanelPrimas m_Primas;
    CPanelCreditos m_Creditos;
    CGFXStaticControl m_Manager;
    CCabeceraOficina m_Cabecera;
    CGFXSurface m_aPuntos[kNumPuntos], m_PuntoAlfa, m_PuntoOn;
    CImagenesDirectiva m_Imagenes;
};

