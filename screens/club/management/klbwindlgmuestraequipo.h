// KLBWinDlgMuestraEquipo: the show-team dialog, a modal window that shows any team at a glance
// (name, flag and badge, stadium and capacity, coach, competition, position, squad average) over its
// whole squad as a scrollable three-tab list of player rows; CBarraJugadorEquipo, one of those rows.
#pragma once
#include <cstdint>

#include "app/botones.h"
#include "app/dialogolistas.h"
#include "app/listamulticolumna.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/club/transfers/botonjugador.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"

class CEquipo;
class CJugador;

// A row of the show-team list: it paints as the standard player row and shows
// the player that the list hands it.
class CBarraJugadorEquipo : public CGFXButtonJugador {
public:
    ~CBarraJugadorEquipo() override;
    // Leaves the row without an active area: it is never under the pointer,
    // so it never reports a click.
    void QuitarZonaActiva();
    bool TieneZonaActiva() const;
    // A right click asks for nothing here: the dialog has no card of its own.
    void GFXEvMouseRDown(const CPunto& pt, uint32_t teclas) override;
};

class KLBWinDlgMuestraEquipo : public CKlbGFXDialogListas {
public:
    static constexpr uint32_t kIdVolver = 100;
    static constexpr uint32_t kIdPrimeraFila = 200;
    static constexpr uint32_t kIdUltimaFila = 213;
    static constexpr uint32_t kIdScroll = 200;
    static constexpr int kFilasVisibles = 7;
    // What the modal run ends with when a player was picked: a code apart
    // from every flow code, since a player's id may equal one of them (915,
    // 5001 ...); the id itself is kept in the pick's destination.
    static constexpr int kResultadoJugador = 1;

    ~KLBWinDlgMuestraEquipo() override;

    // Builds the dialog for a team; `clickable` 1 lets the user pick a player
    // (and shows the league position). 0 when the dialog or one of its
    // pictures cannot be created; with no team the bare dialog.
    int Crear(CRORIridow* padre, CEquipo* equipo, int clickable);
    // Where a picked player's id is written (null: nowhere). The caller's
    // variable must outlive the run.
    void PonerDestinoEleccion(uint32_t* destino) { m_pDestinoEleccion = destino; }
    // The id of the player picked in the last run (0 none).
    uint32_t GetJugadorElegido() const { return m_nJugadorElegido; }

    // Message handlers: VOLVER, a row, the scroll bar.
    void Volver(CRORIridow* control);
    void ElegirJugador(CRORIridow* control);
    void Desplazar(CRORIridow* control);

    CEquipo* GetEquipo() const { return m_pEquipo; }
    bool EsClickable() const { return m_bClickable != 0; }
    int GetNumFilasVisibles() const { return m_nFilasVisibles; }
    CBarraJugadorEquipo& Fila(int i) { return m_aFilas[i]; }
    CScrollBarKlb& Scroll() { return m_Scroll; }
    CBotonImagen& BotonVolver() { return m_Volver; }
    CLeyenda& Leyenda() { return m_Leyenda; }

    // Shown over a screen, the window leaves the screen's music playing (a
    // screen's Show would start the music of screen id 0).
    void Show() override;
    void PaintWindow(CGFXDrawContext& dc) override;
    GFXW_MAPA_MENSAJES();

private:
    // The frame pictures of the rows: upper, middle and lower row.
    enum { kArribaOn, kArribaOff, kArribaAlfa, kCentroOn, kCentroOff, kAbajoOn, kAbajoOff, kAbajoAlfa, kNumMarcos };

    void CrearFila(int i);

    CGFXSurface m_Fondo;
    CImagenesBoton m_Boton;
    CGFXSurface m_aMarcos[kNumMarcos];
    CBotonImagen m_Volver;
    CBarraJugadorEquipo m_aFilas[kFilasVisibles];
    CLeyenda m_Leyenda;
    CScrollBarKlb m_Scroll;
    CEquipo* m_pEquipo = nullptr;
    uint8_t m_bClickable = 0;
    int m_nFilasVisibles = 0;
    uint32_t m_nJugadorElegido = 0;
    uint32_t* m_pDestinoEleccion = nullptr;
};

// Installs the dialog as the one the new-game screens run (no picking) and the
// one the competition screens and team links run (a picked player's id).
void InstalarMuestraEquipo();
// Runs the dialog for a team over `padre` as the team links and standings
// rows do: the picked player's id, or 0. Flow codes that end the run (915,
// 5001 to 5003, 20030, 20027) are thrown on as CGFXException.
int EjecutarMuestraEquipo(CRORIridow* padre, CEquipo* equipo, int clickable);
