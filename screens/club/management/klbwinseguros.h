// KLBWinSeguros, the insurance screen (934): the club's players with their monthly wage and the
// injury insurance each holds, a group taken out or changed from the popup CDlgVentaSeguro or by
// the right button cycling the levels; CFilaSeguro is one of its rows with its insurance button
// CBotonSeguro, CPanelSeguro the summary of one player.
#pragma once
#include <cstdint>

#include "app/botones.h"
#include "app/dialogolistas.h"
#include "app/graficosglobales.h"
#include "app/listamulticolumna.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/club/transfers/botonjugador.h"
#include "screens/competitions/widgets/cabeceraoficina.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"

class CJugador;

// The monthly wage of a player (one twelfth of his contract's yearly wage, single precision).
float SueldoMensualSeguro(const CJugador& jugador);

// The pictures the insurance screen and its popup draw with, loaded once per screen.
struct CImagenesSeguro {
    enum { kFlechaOff, kFlecha1, kFlecha2, kFlecha3, kFlechaOn, kNumFlechas };
    CGFXSurface m_aFlechas[kNumFlechas];
    CGFXSurface m_FlechaAlfa, m_FlechaOffAlfa;
    CGFXSurface m_aIconos[3], m_aIconosAlfa[3];  // the rows' level icons (levels 1 to 3)
    CGFXSurface m_aIconosPanel[3], m_aIconosPanelAlfa[3];

    void Cargar();
    void Liberar();
};

class CFilaSeguro;

// The insurance button of a row: the level's arrow picture; the right button cycles the level.
class CBotonSeguro : public CGFXButtonControl {
public:
    void Poner(CFilaSeguro* fila, const CImagenesSeguro* imagenes)
    {
        m_pFila = fila;
        m_pImagenes = imagenes;
    }
    CJugador* GetJugador() const;
    void GFXEvMouseRDown(const CPunto& pt, uint32_t teclas) override;
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    CFilaSeguro* m_pFila = nullptr;
    const CImagenesSeguro* m_pImagenes = nullptr;
};

// A row: the standard player row, then age, monthly wage, and for an insured player the level's
// icon and the monthly premium.
class CFilaSeguro : public CGFXButtonJugador {
public:
    void PaintWindow(CGFXDrawContext& dc) override;
    CBotonSeguro& Boton() { return m_Boton; }
    void Close() override;

    const CImagenesSeguro* m_pImagenes = nullptr;

private:
    CBotonSeguro m_Boton;
};

// One player's wage, insurance group and premium (or nothing).
class CPanelSeguro : public CRORIridow {
public:
    int Crear(CRORIridow* padre, const CRectangulo& rc, const CImagenesSeguro* imagenes);
    void Mostrar(const CJugador* jugador);
    const CJugador* Mostrado() const { return m_pJugador; }
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    const CJugador* m_pJugador = nullptr;
    const CImagenesSeguro* m_pImagenes = nullptr;
};

// The popup that sets one player's group at once; OK only closes it.
class CDlgVentaSeguro : public CKlbGFXPopup {
public:
    static constexpr uint32_t kIdOk = 900;
    static constexpr uint32_t kIdNinguno = 934;  // + level 0..3
    static constexpr int kYBotones = 130;        // the top of the row of OK, the groups and NONE

    ~CDlgVentaSeguro() override;
    bool Crear(CRORIridow* padre, CJugador* jugador, const CImagenesSeguro* imagenes);
    CGFXButtonControl& BotonNivel(int nivel) { return nivel == 0 ? m_Ninguno : m_aGrupos[nivel - 1]; }
    CPanelSeguro& Panel() { return m_Panel; }
    CGFXButtonControl& BotonOk() { return m_Ok; }
    const CImagenesBoton& ImagenesBoton() const { return m_Bot; }

    void OnOk(CRORIridow* control);
    void OnNivel(CRORIridow* control);
    void PaintWindow(CGFXDrawContext& dc) override;
    GFXW_MAPA_MENSAJES();

private:
    CJugador* m_pJugador = nullptr;
    CGFXSurface m_Fondo;
    CImagenesBoton m_Bot, m_Bot05;
    CBotonOpcion m_Ok, m_Ninguno, m_aGrupos[3];
    CPanelSeguro m_Panel;
};

class KLBWinSeguros : public CKlbGFXDialogListas {
public:
    static constexpr int kIdPantalla = 934;
    static constexpr int kFilas = 22;
    static constexpr uint32_t kIdPrimerBoton = 150;
    static constexpr uint32_t kIdParametros = 210, kIdCalificacion = 211;
    static constexpr uint32_t kIdScroll = 1550;

    ~KLBWinSeguros() override;
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;
    // Every row's insurance button off while its player is injured.
    void ActualizarVista() override;

    int NumFilasCreadas() const;
    CFilaSeguro& Fila(int i) { return m_aFilas[i]; }
    CScrollBarKlb& Scroll() { return m_Scroll; }
    CLeyenda& Leyenda() { return m_Leyenda; }
    CPanelSeguro& Panel() { return m_Panel; }

    void OnBoton(CRORIridow* control);
    void OnEntrar(CRORIridow* control);
    void OnSalir(CRORIridow* control);
    void OnVistaFilas(CRORIridow* control);
    void OnScroll(CRORIridow* control);

    GFXW_MAPA_MENSAJES();

private:
    CJugador* JugadorDe(CRORIridow* control) const;

    enum { kArribaOn, kArribaOff, kArribaAlfa, kCentroOn, kCentroOff, kAbajoOn, kAbajoOff, kAbajoAlfa, kNumMarcos };

    CImagenesSeguro m_Imagenes;
    CGFXSurface m_aMarcos[kNumMarcos];
    CGFXSurface m_ArribaAlfaOff, m_AbajoAlfaOff;  // the row masks dimmed for the normal state
    CFilaSeguro m_aFilas[kFilas];
    CScrollBarKlb m_Scroll;
    CParVistaFilas m_Vista;
    CLeyenda m_Leyenda;
    CPanelSeguro m_Panel;
    CCabeceraOficina m_Cabecera;
};

