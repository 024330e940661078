// KLBWinMerchandising, the club shop screen (957): twelve products, each with its price, its
// manufacturing orders, its sales and a weekly chart; the shop's totals and the automatic mode.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/botones.h"
#include "app/controlnumero.h"
#include "app/klbgfxdialog.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/club/management/klbwindirectiva.h"
#include "screens/competitions/widgets/cabeceraoficina.h"
#include "screens/mapamensajes.h"

class CHumanoEquipoClub;
class CMerchandising;

// A product's picture button: its picture is drawn only while it is checked.
class CBotonProducto : public CGFXButtonControl {
public:
    void PaintWindow(CGFXDrawContext& dc) override;
};

// The weekly chart of the chosen product: units sold, prices, the club's league position and the
// income, one series emphasised (or none) by its button.
// The chart's left edge in its window: its scale's figures stand in the room left of it.
constexpr int kIzquierdaGraficaMerchandising = 30;

class CGraficaMerchandising : public CGFXDialog {
public:
    static constexpr uint32_t kIdPrimeraSerie = 501;
    static constexpr int kNumSeries = 4;
    static constexpr int kNinguna = 5;
    static constexpr int kAncho = 270, kAlto = 180;
    // The axes the series stand on, dim on the window's ground.
    static constexpr CColor kColorEjes = CColor(110, 130, 165);

    int Crear(CRORIridow* padre, const CMerchandising& tienda, const CHumanoEquipoClub& oficina, int producto,
              int equipos);
    int Resaltada() const { return m_nResaltada; }
    // The values of a series over the weeks before the current one.
    std::vector<float> Serie(int serie) const;
    void OnSerie(CRORIridow* control);
    void PaintWindow(CGFXDrawContext& dc) override;
    GFXW_MAPA_MENSAJES();

private:
    const CMerchandising* m_pTienda = nullptr;
    const CHumanoEquipoClub* m_pOficina = nullptr;
    int m_nProducto = 0, m_nEquipos = 0;
    int m_nResaltada = 1000;  // none at creation
    CBotonOpcion m_aSeries[kNumSeries];
};

// The chosen product's price and order controls, its unit cost and its chart.
class CPanelProducto : public CGFXDialog {
public:
    static constexpr uint32_t kIdPedir = 202;
    static constexpr uint32_t kIdMasPrecio = 400, kIdMenosPrecio = 401, kIdMasCantidad = 402, kIdMenosCantidad = 403;
    static constexpr uint32_t kIdPrecio = 404;

    void Crear(CRORIridow* pantalla, CMerchandising& tienda, CHumanoEquipoClub& oficina, int producto, int categoria,
               int tiendas, int equipos, CImagenesDirectiva& imagenes);
    uint32_t Cantidad() const { return m_nCantidad; }
    int Umbral() const { return m_nUmbral; }
    bool Fabricando() const { return m_Fabricando.IsCreated(); }
    CControlTexto& Precio() { return m_Precio; }
    CGFXStaticControl& EtiquetaCantidad() { return m_Cantidad; }
    CGFXStaticControl& EtiquetaCoste() { return m_Coste; }
    CGraficaMerchandising& Grafica() { return m_Grafica; }

    void OnPedir(CRORIridow*);
    void OnPrecio(CRORIridow* control);
    void OnCantidad(CRORIridow* control);
    GFXW_MAPA_MENSAJES();

private:
    void MostrarCantidad();
    void MostrarFabricando();

    CMerchandising* m_pTienda = nullptr;
    CHumanoEquipoClub* m_pOficina = nullptr;
    int m_nProducto = 0, m_nCategoria = 0, m_nEquipos = 0, m_nUmbral = 0;
    uint32_t m_nCantidad = 0, m_nPaso = 0;
    CControlTexto m_Precio;
    CBotonImagenRepeticion m_MasPrecio, m_MenosPrecio;
    CBotonImagenRepeticion m_MasCantidad, m_MenosCantidad;
    CBotonOpcion m_Pedir;
    CGFXStaticControl m_Cantidad, m_Fabricando, m_Coste;
    CGraficaMerchandising m_Grafica;
};

class KLBWinMerchandising : public CKlbGFXDialog {
public:
    static constexpr int kIdPantalla = 957;
    static constexpr uint32_t kIdPrimerProducto = 300;
    static constexpr uint32_t kIdAutomatico = 201;
    static constexpr int kNumProductos = 12;

    ~KLBWinMerchandising() override;
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;

    int Producto() const { return m_nProducto; }
    const char* Senalado() const { return m_szSenalado; }
    CBotonProducto& BotonProducto(int i) { return m_aProductos[i]; }
    const CGFXSurface& ImagenGrande(int i) const { return m_aGrandes[i]; }
    CBotonOpcion& Automatico() { return m_Automatico; }
    CPanelProducto* Panel() { return m_pPanel; }
    // The figures the screen writes, by what they show (for the paint and its tests).
    struct Cifras {
        std::string tiendas, semana, total, stock;
        std::string gastosTienda, ingresosTienda, beneficioTienda, ingresos, gastos, beneficio;
        bool beneficioTiendaNegativo = false, beneficioNegativo = false;
    };
    Cifras CifrasActuales() const;

    void OnProducto(CRORIridow* control);
    void OnEntrarProducto(CRORIridow* control);
    void OnSalirProducto(CRORIridow* control);
    void OnAutomatico(CRORIridow*);
    void PaintWindow(CGFXDrawContext& dc) override;
    GFXW_MAPA_MENSAJES();

private:
    void ElegirProducto(int i);
    void TextoAutomatico();
    void Senalar(const char* nombre);
    int Tiendas() const;

    CMerchandising* m_pTienda = nullptr;
    CHumanoEquipoClub* m_pOficina = nullptr;
    int m_nProducto = -1;
    int m_nEquipos = 0;
    int m_nCategoria = 0;
    char m_szSenalado[64] = " ";  // the product under the pointer, " " when none
    CGFXSurface m_aGrandes[kNumProductos], m_aGrandesAlfa[kNumProductos];
    CBotonProducto m_aProductos[kNumProductos];
    CBotonOpcion m_Automatico;
    CImagenesDirectiva m_Imagenes;      // the panel's arrows and order button
    CImagenesDirectiva m_ImagenesAuto;  // the automatic mode's button
    CPanelProducto* m_pPanel = nullptr;  // owned, rebuilt for each product
    CCabeceraOficina m_Cabecera;
};

