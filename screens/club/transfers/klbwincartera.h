// KLBWinCartera, the transfer portfolio (959): the players the technical secretary follows, eight
// entries at a time with ADD or REMOVE beside each, the numbered notices of the entries and the
// text of the chosen one. Without a technical secretary only his hiring is offered.
#pragma once
#include <cstdint>
#include <vector>

#include "app/botones.h"
#include "app/graficosglobales.h"
#include "app/klbgfxdialog.h"
#include "club/listaavisos.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/club/transfers/filajugador.h"
#include "screens/competitions/widgets/cabeceraoficina.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"

class CEquipo;
struct CEntradaCartera;

class KLBWinCartera : public CKlbGFXDialog {
public:
    static constexpr int kIdPantalla = 959;
    static constexpr int kFilas = 8;
    static constexpr int kMaxMensajes = 15;
    static constexpr uint32_t kIdPrimerBoton = 100;
    static constexpr uint32_t kIdPrimerMensaje = 200;
    static constexpr uint32_t kIdContratar = 66;
    static constexpr uint32_t kIdScroll = 1550;
    static constexpr int kTipoSecretario = 7;

    ~KLBWinCartera() override;
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;

    // Rows, buttons, scroll bar and notices from the club office (or the hiring offer).
    void Rellenar();
    // The numbered notice buttons and the notice list, highest template priority first.
    void RellenarMensajes();
    // The entries from a scroll position.
    void Desplazar(int posicion);

    int NumEntradas() const;
    CEntradaCartera* Entrada(int i) const;
    CFilaJugador& Fila(int i) { return m_aFilas[i]; }
    CBotonImagen& Boton(int i) { return m_aBotones[i]; }
    CBotonImagen& Mensaje(int i) { return m_aMensajes[i]; }
    CBotonImagen& BotonContratar() { return m_Contratar; }
    CGFXStaticControl& Texto() { return m_Texto; }
    CScrollBarKlb& Scroll() { return m_Scroll; }
    CVentanaSecretario& Secretario() { return m_Secretario; }
    const std::vector<CRefAviso>& Avisos() const { return m_aAvisos; }
    int MensajeElegido() const { return m_nMensaje; }

    // The pick of a player (the list window over the screen): his id or 0. Tests put a stand-in
    // here; null runs the list window.
    static uint32_t (*s_pElegirJugador)(KLBWinCartera* pantalla, CEquipo* equipo);
    // The staff hiring popup for the technical secretary. Tests put a stand-in here.
    static int (*s_pContratar)(KLBWinCartera* pantalla, CEquipo* equipo);

    void OnAnadirEliminar(CRORIridow* control);
    void OnVerMensaje(CRORIridow* control);
    void OnContratar(CRORIridow* control);
    void OnScroll(CRORIridow* control);
    void PaintWindow(CGFXDrawContext& dc) override;
    GFXW_MAPA_MENSAJES();

private:
    void PonerFila(int fila, int entrada);
    void VerMensaje(int k);
    CVentanaSecretario m_Secretario;
    CFilaJugador m_aFilas[kFilas];
    CBotonImagen m_aBotones[kFilas];
    CBotonImagen m_Contratar;
    CGFXStaticControl m_Texto;
    CBotonImagen m_aMensajes[kMaxMensajes];
    std::vector<CRefAviso> m_aAvisos;
    int m_nMensaje = -1;
    CScrollBarKlb m_Scroll;
    CImagenesBoton m_Bot;
    CGFXSurface m_MensaOn, m_MensaOff, m_MensaAlfa, m_LineaOn, m_LineaOnAlfa;
    CCabeceraOficina m_CabeceraClub;
};

