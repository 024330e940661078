// CBarraEmergente, the player button whose right click opens a sliding, fading column of bar
// entries (COpcionEmergente) with the actions on that player, and the commands of those entries.
#pragma once
#include <cstdint>
#include <vector>

#include "app/botones.h"
#include "app/listamulticolumna.h"

class CEquipo;
class CJugador;

// One entry of the pop-up menu.
class COpcionEmergente : public COpcionBoton {
public:
    using COpcionBoton::COpcionBoton;
    void PaintWindow(CGFXDrawContext& dc) override;
};

class CBarraEmergente : public CVentanaFila {
public:
    static constexpr uint32_t kTimerDeslizar = 6690;
    static constexpr uint32_t kTimerFundido = 6691;
    static constexpr uint32_t kTimerEleccion = 6692;
    static constexpr int kAltoOpcion = 16;
    // Entry ids of the own-player menu and of the other-player menu.
    enum : int {
        kRivalArriba = 6601,
        kPedirCesion = 6602,
        kHacerOferta = 6603,
        kMeterCartera = 6604,
        kRivalOfertas = 6605,
        kRivalAbajo = 6606,
        kPropioArriba = 6607,
        kCedible = 6608,
        kTransferible = 6609,
        kDespedir = 6610,
        kRenovar = 6611,
        kNacionalizar = 6612,
        kTacticas = 6613,
        kFisioSeguro = 6614,
        kEntrenar = 6615,
        kVerOfertas = 6616,
        kDatosPersonales = 6617,
        kVerFicha = 6618,
        kPropioAbajo = 6619,
    };

    ~CBarraEmergente() override;

    // Creates the button (style bit 0x800 added) and makes sure the shared bar
    // pictures are loaded; 0 when the button or a picture fails.
    int Crear(CRORIridow* padre, const CRectangulo& rc, const char* texto, uint32_t estilo, uint32_t id,
              CColor color = CColor::Ninguno(), CColor color2 = CColor::Ninguno());
    CJugador* GetJugador() const { return GetDataPtr<CJugador>(); }
    void SetJugador(CJugador* jugador) { SetDataPtr(jugador); }

    // A right click at `pt` (button coordinates): opens the player's menu, or
    // closes the open one.
    virtual void RClicked(const CPunto& pt);
    void AnadirOpcion(int id, const char* texto, uint8_t marca, uint8_t segunda);
    // Opens the column at the pointer (parent coordinates).
    void AbrirMenu(const CPunto& raton);
    void CerrarMenu();
    // Runs the command of an entry (the entry's flag byte given).
    void EjecutarComando(int id, uint8_t marca);

    bool Abierto() const { return m_bAbierto != 0; }
    bool Deslizando() const { return m_bDeslizando != 0; }
    bool Fundiendo() const { return m_bFundiendo != 0; }
    bool Eligiendo() const { return m_bEligiendo != 0; }
    bool MenuRival() const { return m_bRival != 0; }
    int NumOpciones() const { return static_cast<int>(m_aOpciones.size()); }
    COpcionEmergente* GetOpcion(int i) const { return m_aOpciones[static_cast<size_t>(i)]; }
    // The entries' ids in display order.
    std::vector<int> IdsOpciones() const;
    uint32_t GetAncho() const { return m_nAncho; }
    int GetIzquierda() const { return m_nIzquierda; }
    int GetDesplazamiento() const { return m_nDesplazamiento; }
    static bool HaciaArriba() { return s_bHaciaArriba != 0; }
    static int NivelFundido() { return s_nFundido; }

    void GFXEvMouseRUp(const CPunto& pt, uint32_t teclas) override;
    void GFXEvTimer(uint32_t id, uint32_t cuenta) override;

private:
    friend class COpcionEmergente;
    bool PunteroDentro() const;
    void ConstruirMenuPropio(CEquipo* club);
    void ConstruirMenuRival();
    void ComandoPropio(int id, CEquipo* club);
    void ComandoRival(int id, uint8_t marca, CEquipo* club);
    void PedirCesion(CEquipo* club);
    void MeterEnCartera(CEquipo* club, uint8_t marca);
    // Ends every window from the parent up to the main window with a screen id.
    void TerminarCon(int idPantalla);
    void PedirFicha(int pagina, uint8_t otroClub, uint8_t traspaso, int idPantalla);
    void DatosPersonales(CEquipo* club);

    std::vector<COpcionEmergente*> m_aOpciones;
    uint8_t m_bAbierto = 0;
    uint8_t m_bDeslizando = 0;
    uint8_t m_bFundiendo = 0;
    uint8_t m_bEligiendo = 0;
    uint8_t m_bRival = 0;
    uint32_t m_nAncho = 0;
    int32_t m_nIzquierda = 0;
    int32_t m_nAnclaY = 0;
    int32_t m_nDesplazamiento = 0;
    bool m_bConBarras = false;  // holds a reference on the shared bar pictures

    static uint8_t s_bHaciaArriba;
    static uint16_t s_nFundido;
};

// The actions on an own player that the pop-up menu and the player card share. In an online game each
// sends its action to the server and raises the flow code 5001 (the screens rebuild from the server's
// data). `espera_ms` is how long the message of a change done stays (0: until acknowledged).
// The transfer list (or the loan list) toggled, with its message.
void AlternarTransferible(CJugador& jugador, CEquipo* club, int espera_ms);
void AlternarCedible(CJugador& jugador, CEquipo* club, int espera_ms);
// Offers nationalisation to a player three or more years in the country, or withdraws the pending
// offer; a player the club's competition does not count as foreign, or one already nationalised
// (127), is not acted on. False, nothing changed, when not acted on.
bool NacionalizarJugador(CJugador& jugador, CEquipo* club);
// Releases the player with his compensation after the board's rule (more than 16 squad players) and
// the manager's yes; true when he was released.
bool DespedirJugadorConfirmado(CJugador& jugador, CEquipo& club);
// Adds the player to the club's portfolio: nothing when he is there, the first empty entry (or a new
// one while there is room), else the full portfolio's message. `marca` 1 starts at negotiating.
void MeterJugadorEnCartera(CJugador& jugador, CEquipo& club, uint8_t marca);
// Shows the text the notice templates give a notice of that type about a player and a club, for
// `espera_ms` at most (nothing without templates or a text).
void MostrarAvisoClub(uint32_t tipo, uint32_t jugador, uint32_t equipo, int espera_ms);
