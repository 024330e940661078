// CDlgElegirJugadorCambio, the exchange-player list of the signing panel: the manager's squad, less
// the player already chosen for the other slot, in twelve rows with a scroll bar. A row chooses its
// player (a foreigner is refused when the selling club cannot take one), DELETE clears the slot and
// CANCEL keeps what it held. The rows' ids (901-912) overlap CANCEL (902) and DELETE (905): rows
// report to the list directly, never through the id map, so the two buttons act only when pressed.
#pragma once
#include <cstdint>

#include "app/botones.h"
#include "app/klbgfxdialog.h"
#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/lista.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"

class CEquipo;
class CJugador;
class CDlgElegirJugadorCambio;

class CFilaJugadorCambio : public CGFXButtonControl {
public:
    void Poner(CDlgElegirJugadorCambio* lista, CJugador* jugador)
    {
        m_pLista = lista;
        m_pJugador = jugador;
    }
    CJugador* GetJugador() const { return m_pJugador; }
    void Clicked() override;
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    CDlgElegirJugadorCambio* m_pLista = nullptr;
    CJugador* m_pJugador = nullptr;
};

class CDlgElegirJugadorCambio : public CKlbGFXPopup {
public:
    static constexpr uint32_t kIdCancelar = 902;
    static constexpr uint32_t kIdBorrar = 905;
    static constexpr uint32_t kIdPrimeraFila = 901;
    static constexpr uint32_t kIdScroll = 1550;
    static constexpr int kNumFilas = 12;

    ~CDlgElegirJugadorCambio() override;
    // The list over the card at (135, 138); false when the window cannot be created.
    bool Crear(CRORIridow* padre, CEquipo* club, uint32_t actual, uint32_t otro, bool extranjeros,
               uint32_t competicionVendedor);

    void OnCancelar(CRORIridow*);
    void OnBorrar(CRORIridow*);
    void OnScrollLista(CRORIridow*);
    // A row was pressed: its player, unless a foreigner the selling club cannot take.
    void OnElegir(CFilaJugadorCambio* fila);

    int NumJugadores() const { return m_aJugadores.GetNum(); }
    CJugador* Jugador(int i) const { return m_aJugadores[i]; }
    CFilaJugadorCambio& Fila(int i) { return m_aFilas[i]; }
    CBotonImagen& BotonCancelar() { return m_Cancelar; }
    CBotonImagen& BotonBorrar() { return m_Borrar; }
    CScrollBarKlb& Scroll() { return m_Scroll; }

    void PaintWindow(CGFXDrawContext& dc) override;
    GFXW_MAPA_MENSAJES();

    // The columns' heads drawn above the rows: how many, each one's place in the list and its text.
    static int NumCabeceras();
    static CRectangulo Cabecera(int i);
    static const char* TextoCabecera(int i);

private:
    void MostrarDesde(int primera);

    CGFXSurface m_Fondo;
    CImagenesBoton m_Bot;
    CGFXSurface m_aFilaOn[3], m_aFilaOff[3], m_aFilaOnAlfa[3], m_aFilaOffAlfa[3];
    CFilaJugadorCambio m_aFilas[kNumFilas];
    CScrollBarKlb m_Scroll;
    CBotonImagen m_Cancelar, m_Borrar;
    CLista<CJugador*> m_aJugadores;
    CEquipo* m_pClub = nullptr;
    uint32_t m_nActual = 0, m_nOtro = 0;
    bool m_bExtranjeros = true;
    uint32_t m_nCompeticion = 0;
};

// Makes, runs and deletes the list: the chosen player's id, 0 for DELETE (or when it cannot be
// made: the slot's current id is kept then), the current id for CANCEL.
uint32_t EjecutarElegirJugadorCambio(CRORIridow* padre, CEquipo* club, uint32_t actual, uint32_t otro,
                                     bool extranjeros, uint32_t competicionVendedor);
