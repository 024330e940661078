// KLBWinEmparejamientos, the man-marking screen (940): each outfield player of the line-up paired
// with the rival player he marks, the automatic pairing, and the defensive and midfield marking lines.
#pragma once
#include <cstdint>

#include "app/barraemergente.h"
#include "app/botones.h"
#include "app/graficosglobales.h"
#include "app/klbgfxdialog.h"
#include "platform/lienzo/gfx/control.h"
#include "screens/competitions/widgets/cabeceraoficina.h"
#include "screens/mapamensajes.h"

class CEquipo;
class CJugador;
class KLBWinEmparejamientos;

class KLBWinEmparejamientos : public CKlbGFXDialog {
public:
    static constexpr int kIdPantalla = 940;
    static constexpr int kNumFilas = 10;  // line-up slots 2..11
    static constexpr uint32_t kPrimerMarcador = 100;
    static constexpr uint32_t kPrimerRival = 120;
    static constexpr uint32_t kPrimerMarcaje = 140;
    static constexpr int kAnchoPista = 152;  // pixels of the 454 units of a marking line
    static constexpr int kEscalaLinea = 454;

    // A player row of one of the three columns; the player is in the data word.
    class CFilaBase : public CBarraEmergente {
    public:
        int m_nColumna = 0;  // 0 club, 1 rival, 2 pairing
        KLBWinEmparejamientos* m_pPantalla = nullptr;
        void PaintWindow(CGFXDrawContext& dc) override;
    };
    // The club's player of a slot: a toggle.
    class CFilaMarcador : public CFilaBase {};
    // The rival player a club player marks.
    class CFilaMarcaje : public CFilaBase {};
    // The rival's player of a slot: disabled while marked.
    class CFilaRival : public CFilaBase {};

    // A marking line's grip: dragged within its track.
    class CBotonLineaMarcaje : public CGFXButtonControl {
    public:
        void GFXEvMouseLDown(const CPunto& pt, uint32_t teclas) override;
        void GFXEvMouseMove(const CPunto& pt, uint32_t teclas) override;
        void GFXEvMouseLUp(const CPunto& pt, uint32_t teclas) override;
        void PaintWindow(CGFXDrawContext& dc) override;
        KLBWinEmparejamientos* m_pPantalla = nullptr;
        CRectangulo m_rcAgarre;

    private:
        bool m_bArrastre = false;
        int m_nAgarreX = 0;
    };

    ~KLBWinEmparejamientos() override;
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;

    // ---- operations ----
    void Emparejar(int r);
    void Desemparejar(int k);
    void Borrar();
    void Automatico();
    // A marking line's grip left at x in its track.
    void MoverLineaDefensa(int x);
    void MoverLineaMedio(int x);
    // Shows the mini-pitch markers of a player (own side or rival side); null closes them.
    void MostrarMarcadores(const CJugador* jugador, bool rival);
    // The role of a player as the pairing rules read it.
    static int RolJugador(const CJugador* jugador);

    // ---- message map ----
    void OnMarcador(CRORIridow* control);
    void OnRival(CRORIridow* control);
    void OnMarcaje(CRORIridow* control);
    void OnBorrar(CRORIridow* control);
    void OnAuto(CRORIridow* control);
    void OnEntrarPropia(CRORIridow* control);
    void OnEntrarRival(CRORIridow* control);
    void OnSalirFila(CRORIridow* control);
    void PaintWindow(CGFXDrawContext& dc) override;
    GFXW_MAPA_MENSAJES();

    // ---- state (read by the program's checks) ----
    CEquipo* GetRival() const { return m_pRival; }
    int GetMarcador() const { return m_nMarcador; }
    CFilaMarcador& FilaMarcador(int i) { return m_aMarcadores[i]; }
    CFilaMarcaje& FilaMarcaje(int i) { return m_aMarcajes[i]; }
    CFilaRival& FilaRival(int i) { return m_aRivales[i]; }
    CRORIridow& PistaDefensa() { return m_PistaDefensa; }
    CRORIridow& PistaMedio() { return m_PistaMedio; }
    CBotonLineaMarcaje& BotonDefensa() { return m_BotonDefensa; }
    CBotonLineaMarcaje& BotonMedio() { return m_BotonMedio; }
    CRORIridow& MarcaFlecha() { return m_MarcaFlecha; }
    CRORIridow& MarcaBola() { return m_MarcaBola; }

private:
    // Rows, pairing rows and rival rows from the stored pairings.
    void RefrescarEmparejamientos();
    void CrearFila(CFilaBase& fila, int columna, const CRectangulo& rc, uint32_t id, CJugador* jugador, int i);

    CEquipo* m_pRival = nullptr;
    int m_nMarcador = -1;  // the club row chosen for the next pairing, -1 none
    CFilaMarcador m_aMarcadores[kNumFilas];
    CFilaMarcaje m_aMarcajes[kNumFilas];
    CFilaRival m_aRivales[kNumFilas];
    CRORIridow m_PistaDefensa, m_PistaMedio;
    CBotonLineaMarcaje m_BotonDefensa, m_BotonMedio;
    CBotonOpcion m_Borrar, m_Auto;
    CRORIridow m_MarcaFlecha, m_MarcaBola;
    CCabeceraOficina m_Cabecera;
    CGFXSurface m_Flecha, m_FlechaAlfa, m_FlechaRival, m_FlechaRivalAlfa, m_Bola, m_BolaAlfa;
    CGFXSurface m_FlechaAbajo, m_FlechaArriba, m_Emparejamiento, m_EmparejamientoAlfa;
    CGFXSurface m_BotOn, m_BotOff, m_BotOnAlfa, m_BotOffAlfa;
    CGFXSurface m_aBarras[3][3], m_aBarrasAlfa[3][2];  // columns club, rival, pairing; top, med, down
};

// Registers the screen with the factory (940).
void InstalarPantallaEmparejamientos();
