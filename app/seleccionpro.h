// KLBWinSeleccionPro, screen 971: the career mode's ten job offers, taken by a new manager in the
// first season or, in later seasons, by a manager without a club or free to move; its rows and the
// record that gives a club its previous coach back.
#pragma once
#include <cstdint>

#include "app/botones.h"
#include "app/klbgfxdialog.h"
#include "app/widgetsseleccion.h"
#include "platform/lienzo/gfx/mapamensajes.h"
#include "platform/lienzo/gfx/superficie.h"

class CEntrenador;

// A club's coach before a manager took the club: restoring gives the club
// that coach back, or a coach from the market.
class CEntrenadorAnterior {
public:
    CEntrenador* m_pEntrenador = nullptr;
    uint16_t m_nEquipo = 0;

    // Keeps the club's current coach and that coach's club (0 without one).
    void Guardar(CEquipo* equipo);
    void Restaurar();
    void Vaciar()
    {
        m_pEntrenador = nullptr;
        m_nEquipo = 0;
    }
};

// A manager row (index = id - 5300): his club's group and objective, the
// club's name and his name.
class CFilaManagerPro : public CGFXButtonControl {
public:
    void PaintWindow(CGFXDrawContext& dc) override;
};

// The number button of a manager row (index = id - 120).
class CBotonNumeroManager : public CBotonSonidoJuego {
public:
    void PaintWindow(CGFXDrawContext& dc) override;
};

// An offer row; its own value is the offered club (0 none).
class CFilaOferta : public CBotonSonidoJuego {
public:
    static constexpr int kMargenDerecho = 6;  // between the objective and the list's frame
    uint32_t GetEquipo() const { return static_cast<uint32_t>(GetData()); }
    void PaintWindow(CGFXDrawContext& dc) override;
};

// The manager caption: its text, or "OFERTAS" while it is empty.
class CVentanaNombreManager : public CGFXStaticControl {
public:
    void PaintWindow(CGFXDrawContext& dc) override;
};

class KLBWinSeleccionPro : public CKlbGFXDialog {
public:
    static constexpr int kNumFilas = 8;
    static constexpr int kNumOfertas = 10;
    static constexpr uint32_t kIdFila = 5300;
    static constexpr uint32_t kIdNumero = 120;
    static constexpr uint32_t kIdOpc = 800;
    static constexpr uint32_t kIdOferta = 140;
    static constexpr uint32_t kIdBorrar = 905;
    static constexpr uint32_t kIdNuevoJugador = 401;
    static constexpr uint32_t kTimerOnline = 3333;
    static constexpr uint32_t kPeriodoOnline_ms = 5000;
    static constexpr uint32_t kNinguno = 0xFFFF;
    static constexpr int kNumPoolOfertas = 17;
    // The coach contract dialog's flags for a club's new contract to its manager: the terms drawn
    // afresh, with ACCEPT, RENEGOCIAR and CANCEL (a refusal that costs him the club).
    static constexpr int kContratoRenovacion = 8;
    // The clubs that make offers, in draw order.
    static const uint32_t kPoolOfertas[kNumPoolOfertas];
    static constexpr int kColorFila = 0x183463;
    static constexpr int kColorVinculado = 0x5A5A64;

    ~KLBWinSeleccionPro() override;

    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;
    void GFXEvTimer(uint32_t id, uint32_t cuenta) override;
    void PaintWindow(CGFXDrawContext& dc) override;
    GFXW_MAPA_MENSAJES();

    // ---- commands -----------------------------------------------------------------------
    void PulsarAceptar(CRORIridow* control);
    // In a later season: every manager who stays at a club where his contract has run out is
    // offered a new one by it, in the coach contract dialog with fresh terms.
    void OfrecerRenovaciones();
    // Whether manager `pos`, offered the club `ofrecido`, keeps the club he holds until he signs
    // (coach mode, his coach record running a club).
    bool ConservaClubHastaFirmar(int pos, uint32_t ofrecido) const;
    // Gives the club to manager `pos`: the club he held goes back to its previous coach (or one
    // from the market) and is left without him.
    void DarClub(int pos, CEquipo* club);
    // A manager who leaves with another club than he came with starts there with a new manager's
    // confidence of the fans and the board: his old club's do not follow him.
    void ConfianzasClubNuevo();
    void PulsarBorrar(CRORIridow* control);
    void PulsarNuevoJugador(CRORIridow* control);
    void PulsarNumeroManager(CRORIridow* control);
    void PulsarOferta(CRORIridow* control);
    void EntrarOferta(CRORIridow* control);
    void SalirOferta(CRORIridow* control);
    void PulsarFilaManager(CRORIridow* control);
    void PulsarOpcManager(CRORIridow* control);

    // Draws the ten offers; without `rellenar` the rows are emptied first and
    // the offers shuffled afterwards. When fewer clubs of the pool can offer
    // than there are rows, the rows left over stay empty.
    void GenerarOfertas(bool rellenar);
    void VaciarOfertas();
    bool EstaOfertado(uint32_t equipo) const;

    // ---- state (for the tests) ------------------------------------------------------------
    int GetTomados() const { return m_nTomados; }
    uint32_t GetSeleccionado() const { return m_nSeleccionado; }
    bool Nombrando() const { return m_bNombrando != 0; }
    bool TemporadaPosterior() const { return m_bPosterior != 0; }
    bool Vinculado(int fila) const { return fila >= 0 && fila < kNumFilas && m_abVinculado[fila] != 0; }
    CEntrenadorAnterior& Anterior(int fila) { return m_aAnteriores[fila]; }
    CFilaOferta& Oferta(int j) { return m_aOfertas[j]; }
    CFilaManagerPro& Fila(int i) { return m_aFilas[i]; }
    CBotonNumeroManager& Numero(int i) { return m_aNumeros[i]; }
    CCampoNombreManager& CampoNombre() { return m_CampoNombre; }
    CVentanaNombreManager& Caption() { return m_Caption; }
    CGFXStaticControl& EtiquetaJugador() { return m_Jugador; }
    CGFXStaticControl& NombreClub() { return m_NombreClub; }
    CGFXStaticControl& Estadio() { return m_Estadio; }
    CGFXStaticControl& Aforo() { return m_Aforo; }
    CGFXStaticControl& Presupuesto() { return m_Presupuesto; }
    CGFXStaticControl& Escudo() { return m_Escudo; }
    CGFXButtonControl& BotonBorrar() { return m_BotonBorrar; }
    CGFXButtonControl& BotonNuevoJugador() { return m_BotonNuevo; }

private:
    void PonerEtiquetaJugador(int numero);
    void VaciarCampos();
    void MostrarManager(int i);
    int NumMostrados() const;

    int m_nTomados = 0;
    uint32_t m_nSeleccionado = kNinguno;
    uint8_t m_bNombrando = 0;
    uint8_t m_bPosterior = 0;
    CEntrenadorAnterior m_aAnteriores[kNumFilas];
    uint8_t m_abVinculado[kNumFilas] = {};
    // Each manager's club when the screen opened (CManager::kSinEquipo none).
    uint16_t m_anClubAlAbrir[kNumFilas] = {};

    CFilaManagerPro m_aFilas[kNumFilas];
    CBotonNumeroManager m_aNumeros[kNumFilas];
    CBotonImagen m_aOpc[kNumFilas];
    CFilaOferta m_aOfertas[kNumOfertas];
    CGFXStaticControl m_Jugador, m_NombreClub, m_Estadio, m_Aforo, m_Presupuesto, m_Escudo;
    CVentanaNombreManager m_Caption;
    CCampoNombreManager m_CampoNombre;
    CBotonImagen m_BotonBorrar, m_BotonNuevo;
    CGFXSurface m_aOfertaOn[3], m_aOfertaAlfa[3];
    CGFXSurface m_NumeroOff, m_NumeroOn, m_NumeroOffAlfa, m_NumeroOnAlfa;
    CGFXSurface m_OpcOff, m_OpcOn, m_OpcAlfa;
    CGFXSurface m_BotonOff, m_BotonOn, m_BotonOffAlfa, m_BotonOnAlfa;
};

// The screen factory's constructor of 971.
CKlbGFXDialog* CrearPantallaSeleccionPro();
