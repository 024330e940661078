// KLBWinDorsales, the shirt numbers screen (962): the club's players on the left, a board of the
// numbers 1 to 50 on the right; a player picked, then a free number, takes it at once and frees his
// old one. CFilaDorsal is a player row, CBotonDorsal a number of the board.
#pragma once
#include <cstdint>

#include "app/botones.h"
#include "app/dialogolistas.h"
#include "app/graficosglobales.h"
#include "app/listamulticolumna.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/club/transfers/botonjugador.h"
#include "screens/competitions/widgets/cabeceraoficina.h"
#include "screens/mapamensajes.h"

class CEquipo;
class CJugador;

// A player row: number, foot, flag, name, average, role and line.
class CFilaDorsal : public CGFXButtonJugador {
public:
    void PaintWindow(CGFXDrawContext& dc) override;
};

// A number of the board: black on the highlight when it is the selected player's, black when taken
// by another, white on the pointer's picture when free under the pointer.
class CBotonDorsal : public CGFXButtonControl {
public:
    int GetNumero() const { return static_cast<int>(GetData()); }
    // Whether it is the number of the player picked on the screen.
    bool m_bDelElegido = false;
    CGFXSurface* m_pRaton = nullptr;
    CGFXSurface* m_pElegido = nullptr;
    void PaintWindow(CGFXDrawContext& dc) override;
};

class KLBWinDorsales : public CKlbGFXDialogListas {
public:
    static constexpr int kIdPantalla = 962;
    static constexpr int kFilas = 25;
    static constexpr int kNumeros = 50;
    static constexpr uint32_t kIdFila = 101;
    static constexpr uint32_t kIdNumero = 300;
    static constexpr uint32_t kIdScroll = 1550;

    ~KLBWinDorsales() override;
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;
    void ActualizarVista() override;

    CJugador* GetElegido() const { return m_pElegido; }
    CFilaDorsal& Fila(int i) { return m_aFilas[i]; }
    CBotonDorsal& Numero(int n) { return m_aNumeros[n - 1]; }
    CScrollBarKlb& Scroll() { return m_Scroll; }
    CGFXStaticControl& Rotulo() { return m_Rotulo; }

    void OnFila(CRORIridow* control);
    void OnNumero(CRORIridow* control);
    void OnEntraNumero(CRORIridow* control);
    void OnScroll(CRORIridow* control);

    GFXW_MAPA_MENSAJES();

private:
    void Elegir(CJugador* jugador);
    void MarcarNumeroElegido(bool marcado);

    CJugador* m_pElegido = nullptr;
    CFilaDorsal m_aFilas[kFilas];
    CBotonDorsal m_aNumeros[kNumeros];
    CScrollBarKlb m_Scroll;
    CGFXStaticControl m_Rotulo;
    CLeyenda m_Leyenda;
    CCabeceraOficina m_CabeceraClub;
    CGFXSurface m_aMarcos[3][3];  // up, centre, down: on, off, alpha
    CGFXSurface m_Raton, m_Elegido;
};

