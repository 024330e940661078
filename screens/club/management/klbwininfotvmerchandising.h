// KLBWinInfoTVMerchandising, the commercial information screen (960): the TV contract and its
// income, the shop's and the catering's totals and the figures of one product chosen among the 16
// catering and 12 shop products, each block for the current season or a past one chosen with its
// CSelectorTemporada.
#pragma once
#include <cstdint>

#include "app/botones.h"
#include "app/klbgfxdialog.h"
#include "platform/lienzo/gfx/dialogo.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/club/management/botoninfo.h"
#include "screens/competitions/widgets/cabeceraoficina.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"

class CCatering;
class CHumanoEquipoClub;
class CMerchandising;
class KLBWinInfoTVMerchandising;

// A season chooser: its caption between a forward (501) and a back (500) arrow.
class CSelectorTemporada : public CGFXDialog {
public:
    static constexpr uint32_t kIdAtras = 500, kIdAdelante = 501;

    ~CSelectorTemporada() override;
    // At (x, y) of the screen, for the seasons from week 0's year `ano` back to `pasadas` ones
    // before it; on a change the screen refreshes its figures.
    bool Crear(KLBWinInfoTVMerchandising* pantalla, int x, int y, int ano, int pasadas);
    int Desfase() const { return m_nDesfase; }
    CBotonImagen& Atras() { return m_Atras; }
    CBotonImagen& Adelante() { return m_Adelante; }
    const char* Texto() const { return m_Texto.GetText(); }

    void OnAtras(CRORIridow* control);
    void OnAdelante(CRORIridow* control);
    GFXW_MAPA_MENSAJES();

private:
    void Actualizar();

    KLBWinInfoTVMerchandising* m_pPantalla = nullptr;
    int m_nAno = 0, m_nPasadas = 0, m_nDesfase = 0;
    CGFXStaticControl m_Texto;
    CBotonImagen m_Atras, m_Adelante;
    CGFXSurface m_AtrasOn, m_AtrasOff, m_AtrasAlfa, m_AdelanteOn, m_AdelanteOff, m_AdelanteAlfa;
};

class KLBWinInfoTVMerchandising : public CKlbGFXDialog {
public:
    static constexpr int kIdPantalla = 960;
    static constexpr uint32_t kIdPrimerProducto = 400;
    static constexpr int kNumProductos = 28;  // 16 catering, then 12 shop products
    static constexpr uint32_t kIdInfoCatering = 430;
    enum { kBloqueCatering, kBloqueTienda, kBloqueProducto, kNumBloques };
    enum { kGastos, kIngresos, kBeneficio, kNumCifras };

    ~KLBWinInfoTVMerchandising() override;
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;

    // The product index of a button (1..16 catering, 17..28 shop); 0 for another id.
    static int IndiceProducto(uint32_t id);
    int Indice() const { return m_nIndice; }
    CBotonInfo& FilaTV() { return m_TV; }
    CBotonOpcion& Producto(int k) { return m_aProductos[k]; }
    CSelectorTemporada& Selector(int bloque) { return m_aSelectores[bloque]; }
    CGFXStaticControl& Cifra(int bloque, int cifra) { return m_aCifras[bloque][cifra]; }
    CGFXStaticControl& Cantidad(int i) { return m_aCantidades[i]; }
    CGFXStaticControl& TituloCantidad() { return m_EtqComprado; }
    CGFXStaticControl& NombreProducto() { return m_Nombre; }
    const CGFXSurface& ImagenProducto() const { return m_Imagen; }

    void OnProducto(CRORIridow* control);
    // Ends the screen with the catering information's id.
    void OnInfoCatering(CRORIridow* control);
    CBotonImagen& BotonInfoCatering() { return m_InfoCatering; }
    // The three blocks' figures from their selectors' seasons.
    void RefrescarCifras();
    // Widens the quantities' captions to their texts where these run longer than their boxes.
    void ColocarCantidades();
    void PaintWindow(CGFXDrawContext& dc) override;
    GFXW_MAPA_MENSAJES();

private:
    void Cifras(int bloque, double gastos, double ingresos, double beneficio);
    void Elegir(int k);
    void CargarBotonesInfo();

    CHumanoEquipoClub* m_pOficina = nullptr;
    int m_nIndice = 0;
    CBotonInfo m_TV;
    CGFXStaticControl m_EtqContrato, m_EtqProximo, m_Proximo, m_EtqTemporada, m_Temporada;
    CGFXStaticControl m_EtqCatering, m_EtqTienda, m_Nombre, m_EtqComprado, m_EtqVendido;
    int m_yCantidades = 0;
    CGFXStaticControl m_aCifras[kNumBloques][kNumCifras];
    CGFXStaticControl m_aCantidades[2];
    CBotonOpcion m_aProductos[kNumProductos];
    CSelectorTemporada m_aSelectores[kNumBloques];
    CGFXSurface m_Marcado, m_MarcadoAlfa, m_Imagen;
    CImagenesBoton m_Bot;
    CBotonImagen m_InfoCatering;
    CCabeceraOficina m_Cabecera;
};

