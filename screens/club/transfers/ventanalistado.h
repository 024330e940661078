// CVentanaListado, the player-picking window of the portfolio: a club chosen on the world map, its
// squad listed eleven rows at a time, and a click on a row picks that player.
#pragma once
#include <cstdint>

#include "app/botones.h"
#include "app/dialogolistas.h"
#include "app/listamulticolumna.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/lista.h"
#include "screens/club/transfers/botonjugador.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"

class CEquipo;

class CVentanaListado : public CKlbGFXDialogListas {
public:
    static constexpr int kFilas = 11;
    static constexpr uint32_t kIdPrimeraFila = 100;
    static constexpr uint32_t kIdCancelar = 902;
    static constexpr uint32_t kIdBuscar = 1000;
    static constexpr uint32_t kIdScroll = 1650;
    // What the run ends with when a player was picked: a value apart from the flow codes (a player
    // id may equal 915 or 5001); the id itself is kept in GetJugadorElegido.
    static constexpr int kResultadoJugador = 1;

    ~CVentanaListado() override;
    // Builds the window over the screen and opens the world map at once: 0 when the window cannot
    // be made or no club was chosen there.
    int Crear(CRORIridow* padre, CEquipo* equipoPadre);
    // The world map again: another club's squad; the same club or none changes nothing.
    void BuscarEquipo(CRORIridow* control);
    // The shown club's squad in the rows, with a scroll bar from twelve players on.
    void RellenarLista();
    // The clubs the map may not offer: the screen's club and, with affiliates, its affiliate.
    CLista<uint32_t> Excluidos() const;
    // The popup the world map is made in: the outermost screen under the window (the map is larger
    // than the window, whose bounds cut it to a corner of Spain without its clubs), the window itself
    // when it stands alone.
    CKlbGFXPopup* DuenoDelMapa();

    CEquipo* GetEquipoMostrado() const { return m_pMostrado; }
    uint32_t GetJugadorElegido() const { return m_nElegido; }
    // Where a picked player's id is also written (the caller's variable outlives the run).
    void PonerDestino(uint32_t* destino) { m_pDestino = destino; }
    CGFXButtonJugador& Fila(int i) { return m_aFilas[i]; }
    CScrollBarKlb& Scroll() { return m_Scroll; }
    CBotonImagen& BotonCancelar() { return m_Cancelar; }
    CBotonImagen& BotonBuscar() { return m_Buscar; }

    // The world-map selector over the window: a team id, 0, or a flow code. Tests put a stand-in
    // here; null runs the real selector.
    static int (*s_pElegirEquipo)(CVentanaListado* ventana, const CLista<uint32_t>& excluidos);

    void OnCancelar(CRORIridow* control);
    void OnFila(CRORIridow* control);
    void OnScroll(CRORIridow* control);
    // Shown over a screen, the window leaves the screen's music playing.
    void Show() override;
    void PaintWindow(CGFXDrawContext& dc) override;
    GFXW_MAPA_MENSAJES();

private:
    CEquipo* m_pPadre = nullptr;
    CEquipo* m_pMostrado = nullptr;
    uint32_t m_nElegido = 0;
    uint32_t* m_pDestino = nullptr;
    CGFXSurface m_Fondo;
    CImagenesBoton m_Boton, m_BotonBuscar;
    CGFXSurface m_aMarcos[8];  // up on/off, centre on/off, down on/off, up and down masks
    CBotonImagen m_Cancelar, m_Buscar;
    CGFXButtonJugador m_aFilas[kFilas];
    CScrollBarKlb m_Scroll;
    CLeyenda m_Leyenda;
};

// Makes and runs the window over a screen: the picked player's id, 0 when nothing was picked; a flow
// code ending the run is passed on to the screen (the portfolio stays as it was).
uint32_t EjecutarVentanaListado(CKlbGFXPopup* dueno, CEquipo* equipo);
