// The player card's offers page: one at a time, every contract offer made to the card's player with
// the offer to his club that goes with it, and last his pending loan request. For a player of the
// manager's club the page is where the club answers an offer for an immediate transfer below the
// release clause, or a loan request; the answer is only recorded here, the weekly offer pass acts
// on it. The card handles the page's commands (1500 accept, click 1550 refuse, 1600 and 1650 for the
// loan request, and the scroll bar 1550's notifications).
#pragma once
#include <cstdint>

#include "app/botones.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gfx/ventana.h"
#include "screens/imagenesboton.h"

class CJugador;
class COfertaClub;
class COfertaJugador;
struct CPeticionCesion;

// One entry of the page: the terms, the club offer and their buttons, or the loan request.
class CDetalleOferta : public CRORIridow {
public:
    static constexpr uint32_t kIdAceptarOferta = 1500;
    static constexpr uint32_t kIdRechazarOferta = 1550;  // also the page's scroll bar: told apart by event
    static constexpr uint32_t kIdAceptarCesion = 1600;
    static constexpr uint32_t kIdRechazarCesion = 1650;
    static constexpr int kNumIconos = 11;

    ~CDetalleOferta() override;
    int Crear(CRORIridow* padre, const CRectangulo& rc);
    // Shows terms (or none) with their club offer (or none); the buttons only when the club may answer,
    // and in their place, for a club offer that pays the player's binding release clause (`pagada`),
    // that it is paid: there is nothing to answer.
    void MostrarOferta(const COfertaJugador* terminos, const COfertaClub* oferta, bool responder,
                       bool pagada = false);
    // Shows a loan request; the buttons only when the club may answer.
    void MostrarCesion(const CPeticionCesion* peticion, bool responder);
    // No entry.
    void Vaciar();
    // The answer buttons show the recorded answer of the shown offer or loan request.
    void MarcarRespuesta();
    void Close() override;
    void PaintWindow(CGFXDrawContext& dc) override;

    const COfertaJugador* GetTerminos() const { return m_pTerminos; }
    const COfertaClub* GetOferta() const { return m_pOferta; }
    const CPeticionCesion* GetCesion() const { return m_pCesion; }
    CBotonImagen& BotonAceptar() { return m_Aceptar; }
    CBotonImagen& BotonRechazar() { return m_Rechazar; }
    const CGFXStaticControl& EtiquetaPagada() const { return m_Pagada; }
    const char* TextoClub() const { return m_Club.GetText(); }
    const char* TextoClausula() const { return m_Clausula.GetText(); }
    const char* TextoSueldo() const { return m_Sueldo.GetText(); }
    const char* TextoAnos() const { return m_Anos.GetText(); }
    const char* TextoImporte() const { return m_Importe.GetText(); }
    const char* TextoCambio(int i) const { return m_aCambio[i].GetText(); }

    // The conditions the terms carry, bit k for icon k + 1: the release conditions (bits 0-4), the
    // matches to renewal and the five bonuses.
    static uint32_t IconosTerminos(const COfertaJugador& terminos);

private:
    void CerrarControles();
    void CrearBotones(uint32_t idAceptar, uint32_t idRechazar, int xAceptar, int xRechazar, int y);
    void Etiqueta(CGFXStaticControl& c, int x0, int y0, int x1, const char* texto, const CColor& color);

    const COfertaJugador* m_pTerminos = nullptr;
    const COfertaClub* m_pOferta = nullptr;
    const CPeticionCesion* m_pCesion = nullptr;
    CGFXSurface m_Rejilla;
    CImagenesBoton m_Bot;
    CGFXSurface m_aIconos[kNumIconos], m_aIconosAlfa[kNumIconos];
    CBotonImagen m_Aceptar, m_Rechazar;
    CGFXStaticControl m_EtClub, m_Club, m_EtClausula, m_Clausula, m_EtSueldo, m_Sueldo, m_EtAnos, m_Anos;
    CGFXStaticControl m_EtClausulas, m_EtImporte, m_Importe, m_EtCesion, m_Pagada;
    CGFXStaticControl m_aCambio[2], m_aMediaCambio[2], m_aDemarcCambio[2];
};

class CPaginaOfertas : public CRORIridow {
public:
    static constexpr uint32_t kIdScroll = 1550;
    static constexpr int kNumMarcos = 6;

    ~CPaginaOfertas() override;
    // The page at (6, 352) of the card for the player, answering for the club id.
    int Crear(CRORIridow* ficha, CJugador* jugador, uint32_t idClub);
    // Shows entry i: an offer, the loan request after the offers, or nothing.
    void MostrarOferta(int i);
    // The entry at the scroll bar's position.
    void MostrarSegunScroll();
    void Close() override;
    void PaintWindow(CGFXDrawContext& dc) override;

    int NumEntradas() const { return m_nEntradas; }
    int EntradaMostrada() const { return m_nMostrada; }
    CDetalleOferta& Detalle() { return m_Detalle; }
    CScrollBarKlb& Scroll() { return m_Scroll; }
    CJugador* GetJugador() const { return m_pJugador; }

    // The club may answer an offer: the offer to the club exists, the club holds the player's
    // contract, the offering club is another one, the move is immediate and the amount is below
    // the release clause (or there is none).
    static bool PuedeResponder(const CJugador& jugador, const COfertaJugador& terminos, const COfertaClub* oferta,
                               uint32_t idClub);

private:
    CJugador* m_pJugador = nullptr;
    uint32_t m_nClub = 0;
    int m_nEntradas = 0;
    int m_nMostrada = -1;
    CGFXSurface m_aIconos[CDetalleOferta::kNumIconos], m_aIconosAlfa[CDetalleOferta::kNumIconos];
    CGFXSurface m_aMarcos[kNumMarcos];
    CScrollBarKlb m_Scroll;
    CDetalleOferta m_Detalle;
};
