// KLBWinCatering, the catering screen (965): the club's outlets of one kind (bars, cafés or
// restaurants) and their products: a product's price and order quantity, one purchase per product
// and week, automatic or manual purchasing, the product's and the whole catering's figures, four
// weekly series on a chart, and the ground's plan with its outlets.
#pragma once
#include <cstdint>

#include "app/botones.h"
#include "app/klbgfxdialog.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/club/stadium/klbwinestadioneo.h"
#include "screens/competitions/widgets/cabeceraoficina.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"

class CCatering;
class CCateringEstadio;
class CEquipo;
class CHumanoEquipoClub;
class CProductoCatering;

// A product button: its veiled picture while disabled, its picture while checked, dimmed otherwise.
class CBotonProductoCatering : public CGFXButtonControl {
public:
    const CGFXSurface* m_pImagen = nullptr;
    const CGFXSurface* m_pVelada = nullptr;
    void PaintWindow(CGFXDrawContext& dc) override;
};

class KLBWinCatering : public CKlbGFXDialog {
public:
    static constexpr int kIdPantalla = 965;
    static constexpr uint32_t kIdProducto0 = 1000;
    static constexpr uint32_t kIdSubirPrecio = 1100, kIdBajarPrecio = 1101;
    static constexpr uint32_t kIdSubirCantidad = 1102, kIdBajarCantidad = 1103, kIdComprar = 1104;
    static constexpr uint32_t kIdTipo1 = 1200, kIdAutomatico = 1250, kIdSerie0 = 1300;
    // The chart's place on the screen (its scale's figures stand clear of the plan, which ends at
    // 383), the season's slots and the colour of its axes.
    static constexpr int kIzquierdaGrafica = 402, kArribaGrafica = 237, kDerechaGrafica = 653, kAbajoGrafica = 392;
    static constexpr uint32_t kSemanasGrafica = 53;
    static constexpr CColor kColorEjesGrafica = CColor(110, 130, 165);
    static constexpr float kPasoPrecio = 20.0f;

    ~KLBWinCatering() override;
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;
    void PaintWindow(CGFXDrawContext& dc) override;

    int GetTipo() const { return m_nTipo; }
    int GetProducto() const { return m_nProducto; }
    CProductoCatering* Fila() const { return m_pFila; }
    int GetSerie() const { return static_cast<int>(m_nSerie); }
    // Whether the chart was drawn by the last paint.
    bool GraficaDibujada() const { return m_bGraficaDibujada; }
    CBotonProductoCatering& BotonProducto(int p) { return m_aProductos[p]; }
    CBotonImagen& Boton(uint32_t id);
    CGFXStaticControl& NombreProducto() { return m_Nombre; }
    CBotonImagen& BotonTipo(int t) { return m_aTipos[t]; }
    // Where the ground's plan is drawn, and an outlet of a kind (1 to 3) in a slot on it.
    CRectangulo LugarPlano() const;
    CRectangulo LugarPuesto(int puesto, int tipo) const;

    // The next order quantity up and down the ladder 10, 50, 1,000 (none beyond 50,000).
    static uint32_t CantidadSiguiente(uint32_t n);
    static uint32_t CantidadAnterior(uint32_t n);

    void OnProducto(CRORIridow* control);
    void OnEntrarProducto(CRORIridow* control);
    void OnSalirProducto(CRORIridow* control);
    void OnPrecio(CRORIridow* control);
    void OnCantidad(CRORIridow* control);
    void OnComprar(CRORIridow* control);
    void OnTipo(CRORIridow* control);
    void OnAutomatico(CRORIridow* control);
    void OnSerie(CRORIridow* control);

    GFXW_MAPA_MENSAJES();

private:
    void ElegirProducto(int producto);
    // Opens or closes the order controls: one purchase per product and week.
    void ControlesPedido();
    void TextosModo();
    void PintarGrafica(CGFXDrawContext& dc);
    // The chart's caption while the chosen product has sold nothing (and its axes before the first week).
    void PintarSinVentas(CGFXDrawContext& dc);
    void CargarImagenes();

    CHumanoEquipoClub* m_pOficina = nullptr;
    CCatering* m_pCatering = nullptr;
    const CCateringEstadio* m_pPuestos = nullptr;
    uint32_t m_nAforo = 0;
    int m_nEquiposLiga = 0;
    int m_nTipo = 2;
    int m_nProducto = 0;
    CProductoCatering* m_pFila = nullptr;
    uint32_t m_nSerie = 0;
    bool m_bCambio = false;
    bool m_bGraficaDibujada = false;
    CCabeceraOficina m_Cabecera;
    CBotonProductoCatering m_aProductos[16];
    CGFXStaticControl m_Nombre;
    CBotonImagen m_aBotones[5];   // price up, down, quantity up, down, buy
    CBotonImagen m_aTipos[3];
    CBotonImagen m_aSeries[4];
    CBotonImagen m_Automatico;
    CRORIridow m_ImagenGrande;
    CGFXSurface m_aImagenes[16], m_aVeladas[16], m_Grande;
    CFlechasEstadio m_Flechas;
    CImagenesBoton m_Bot06, m_Bot02;
    CGFXSurface m_aTipoOn[3], m_TipoOff, m_TipoOffAlfa;
    CGFXSurface m_Plano, m_aPuesto[3], m_PuestoAlfa, m_Icono, m_IconoAlfa;
};

