// KLBWinEstadoOfertas, the state of offers (958): one row for each of the club's four negotiation
// threads, with the player, the latest notice of the thread and its date, and OFFER (the card on
// its offers page), DETAILS (the terms popup with every notice) and CANCEL. CFilaOfertaEstado is a row,
// CDlgDetallesOferta the terms popup.
#pragma once
#include <cstdint>

#include "app/botones.h"
#include "app/graficosglobales.h"
#include "app/klbgfxdialog.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/club/transfers/filajugador.h"
#include "screens/competitions/widgets/cabeceraoficina.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"

class CEquipo;
struct CNegociacion;

class CFilaOfertaEstado : public CFilaJugador {
public:
    static constexpr uint32_t kIdScroll = 1550;

    ~CFilaOfertaEstado() override;
    // The row (476 x 102) with its player's summary, the thread's latest notice and, with more than
    // one notice, a scroll bar over them.
    int CrearOferta(CRORIridow* padre, int x, int y, CJugador* jugador, uint8_t contrato, const CNegociacion* hilo);
    // Shows notice i of the thread ("(date) text", the date in the language's short form); an empty
    // text keeps the one shown.
    void MostrarAviso(int i);
    // The row without a player: the scroll bar and the button closed, the text emptied, disabled.
    void Vaciar();
    const CNegociacion* Hilo() const { return m_pHilo; }
    CGFXStaticControl& Texto() { return m_Texto; }
    CScrollBarKlb& Scroll() { return m_Scroll; }

    void OnScroll(CRORIridow* control);
    GFXW_MAPA_MENSAJES();

private:
    const CNegociacion* m_pHilo = nullptr;
    CGFXStaticControl m_Texto;
    CScrollBarKlb m_Scroll;
};

class CDlgDetallesOferta : public CKlbGFXPopup {
public:
    static constexpr int kLineas = 5;
    static constexpr uint32_t kIdScroll = 1550;
    static constexpr uint32_t kIdVolver = 900;

    ~CDlgDetallesOferta() override;
    int Crear(CRORIridow* padre, CJugador* jugador, const CNegociacion* hilo, uint32_t equipo);
    // The five lines from notice i.
    void MostrarAvisos(int i);
    // The offer's current state under the notices, left of BACK, on two lines at most: in the largest
    // face that holds it so (a language whose words run longer takes a narrower one).
    void MostrarEstado(const char* estado);
    CGFXStaticControl& Fecha(int k) { return m_aFechas[k]; }
    CGFXStaticControl& Linea(int k) { return m_aTextos[k]; }
    CGFXStaticControl& Estado() { return m_Estado; }
    CScrollBarKlb& Scroll() { return m_Scroll; }
    CBotonImagen& BotonVolver() { return m_Volver; }
    const char* Titulo() const { return m_szTitulo; }

    void OnScroll(CRORIridow* control);
    void OnVolver(CRORIridow* control);
    void PaintWindow(CGFXDrawContext& dc) override;
    GFXW_MAPA_MENSAJES();

private:
    const CNegociacion* m_pHilo = nullptr;
    char m_szTitulo[128] = {};
    CGFXStaticControl m_aFechas[kLineas], m_aTextos[kLineas], m_Estado;
    CScrollBarKlb m_Scroll;
    CBotonImagen m_Volver;
    CGFXSurface m_Fondo;
    CImagenesBoton m_Bot;
};

class KLBWinEstadoOfertas : public CKlbGFXDialog {
public:
    static constexpr int kIdPantalla = 958;
    static constexpr int kHuecos = 4;
    static constexpr uint32_t kIdOferta = 100;
    static constexpr uint32_t kIdDetalles = 150;
    static constexpr uint32_t kIdCancelar = 200;
    static constexpr int kTipoSecretario = 7;

    ~KLBWinEstadoOfertas() override;
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;
    // Rows and buttons from the club's four negotiation slots.
    void Rellenar();

    CFilaOfertaEstado& Fila(int s) { return m_aFilas[s]; }
    CBotonImagen& BotonOferta(int s) { return m_aOferta[s]; }
    CBotonImagen& BotonDetalles(int s) { return m_aDetalles[s]; }
    CBotonImagen& BotonCancelar(int s) { return m_aCancelar[s]; }
    CVentanaSecretario& Secretario() { return m_Secretario; }
    // Whether a slot holds an offer to a player: without any, the page says how to make one.
    bool HayOfertas() const;

    // The terms popup over the screen (tests put a stand-in here; null runs the popup).
    static int (*s_pVerDetalles)(KLBWinEstadoOfertas* pantalla, CJugador* jugador, const CNegociacion* hilo);

    void OnOferta(CRORIridow* control);
    void OnDetalles(CRORIridow* control);
    void OnCancelar(CRORIridow* control);
    void PaintWindow(CGFXDrawContext& dc) override;
    GFXW_MAPA_MENSAJES();

private:
    const CNegociacion* Hilo(int s) const;
    void CerrarHueco(int s);
    CVentanaSecretario m_Secretario;
    CFilaOfertaEstado m_aFilas[kHuecos];
    CBotonImagen m_aOferta[kHuecos], m_aDetalles[kHuecos], m_aCancelar[kHuecos];
    CImagenesBoton m_Bot;
    CGFXSurface m_LineaOn, m_LineaOnAlfa;
    CCabeceraOficina m_CabeceraClub;
};

