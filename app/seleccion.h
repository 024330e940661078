// KLBWinSeleccion, screen 975: the new game's manager name and club, chosen by country, division
// and club badge; and its manager rows.
#pragma once
#include <cstdint>

#include "app/botones.h"
#include "app/klbgfxdialog.h"
#include "app/widgetsseleccion.h"
#include "platform/lienzo/gfx/mapamensajes.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/lista.h"

// A row of the manager list; its own value (data word) is the index of the
// manager entry it shows.
class CFilaManagerSeleccion : public CGFXButtonControl {
public:
    void PaintWindow(CGFXDrawContext& dc) override;
};

class KLBWinSeleccion : public CKlbGFXDialog {
public:
    static constexpr int kNumFilas = 8;
    static constexpr uint32_t kIdFila = 5300;
    static constexpr uint32_t kIdScroll = 1550;
    static constexpr uint32_t kIdPrimerPais = 4500;
    static constexpr uint32_t kIdPrimeraDivision = 300;
    static constexpr uint32_t kIdPrimerEquipo = 400;
    static constexpr uint32_t kIdBorrar = 905;
    static constexpr uint32_t kIdNuevoJugador = 500;
    static constexpr uint32_t kTimerOnline = 3333;
    static constexpr uint32_t kPeriodoOnline_ms = 5000;
    static constexpr int kGrupoEquipos = 1;
    static constexpr int kPaisInicial = 22;
    static constexpr uint32_t kSinCompeticion = 0xFFFF;
    static constexpr int kMaxEntrados = 100;

    ~KLBWinSeleccion() override;

    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;
    void GFXEvTimer(uint32_t id, uint32_t cuenta) override;
    GFXW_MAPA_MENSAJES();

    // ---- commands ------------------------------------------------------------------
    void PulsarAceptar(CRORIridow* control);
    void PulsarBorrar(CRORIridow* control);
    void PulsarPais(CRORIridow* control);
    void PulsarDivision(CRORIridow* control);
    void PulsarNuevoJugador(CRORIridow* control);
    void PulsarEquipo(CRORIridow* control);
    void EntrarEquipo(CRORIridow* control);
    void SalirEquipo(CRORIridow* control);
    void MoverLista(CRORIridow* control);

    void RellenarDivisiones();
    void RellenarEquipos();
    // Enables again the first shown club button of that club.
    void HabilitarEquipo(uint32_t equipo);

    // ---- what the screen shows (for the framework and the tests) ------------------------
    int GetPais() const { return m_nPais; }
    int GetEntrados() const { return m_nEntrados; }
    int GetEntradosAlEntrar() const { return m_nEntradosAlEntrar; }
    uint32_t GetCompeticion() const { return m_nCompeticion; }
    int GetGrupo() const { return m_nGrupo; }
    int GetNumBotonesEquipo() const { return m_nNumBotones; }
    // Club button i (400 + i) or null.
    CBotonEscudoEquipo* BotonEquipo(int i) const;
    CCampoNombreManager& CampoNombre() { return m_CampoNombre; }
    CBotonKlb& BotonPais() { return m_BotonPais; }
    CBotonKlb& BotonDivision() { return m_BotonDivision; }
    CGFXButtonControl& BotonBorrar() { return m_BotonBorrar; }
    CGFXButtonControl& BotonNuevoJugador() { return m_BotonNuevo; }
    CGFXStaticControl& EtiquetaJugador() { return m_Jugador; }
    CGFXStaticControl& TituloDivision() { return m_TituloDivision; }
    CGFXStaticControl& NombreEquipoEncima() { return m_EquipoEncima; }
    CGFXStaticControl& NombrePais() { return m_NombrePais; }
    CFilaManagerSeleccion& Fila(int i) { return m_aFilas[i]; }
    CScrollBarKlb& Scroll() { return m_Scroll; }

private:
    void CrearCampoNombre(bool foco);
    void PonerEtiquetaJugador(int numero);
    void FijarPosicionLista(int posicion);
    int PosicionLista() const;
    void RedibujarFila(int r);

    int m_nPais = kPaisInicial;
    int m_nEntrados = 0;
    uint32_t m_nCompeticion = kSinCompeticion;
    int m_nGrupo = 0;
    int m_nNumBotones = 0;
    int m_nEntradosAlEntrar = 0;
    CLista<int32_t> m_aCompeticiones;  // league ids of the current country

    CFilaManagerSeleccion m_aFilas[kNumFilas];
    CScrollBarKlb m_Scroll;
    CGFXStaticControl m_Jugador, m_EtiquetaPais, m_EtiquetaDivision, m_NombrePais, m_NombreDivision;
    CGFXStaticControl m_TituloDivision, m_EquipoEncima, m_Bandera;
    CCampoNombreManager m_CampoNombre;
    CBotonKlb m_BotonPais, m_BotonDivision;
    CBotonImagen m_BotonBorrar, m_BotonNuevo;
    CGFXSurface m_aFilaOff[3], m_aFilaOn[3], m_aFilaAlfa[3];  // up, centre, down
    CGFXSurface m_BarraOff, m_BarraOn, m_BarraAlfa;
    CGFXSurface m_BotonOff, m_BotonOn, m_BotonOffAlfa, m_BotonOnAlfa;
    CGFXSurface m_Encima;  // hover picture of the club buttons
    CGFXSurface m_BanderaAlfa;
    CGFXSurface m_BanderaPais;
};

// The screen factory's constructor of 975.
CKlbGFXDialog* CrearPantallaSeleccion();
