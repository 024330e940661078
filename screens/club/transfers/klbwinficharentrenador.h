// KLBWinFicharEntrenador, the job search of a human manager who works as a coach: the clubs whose
// coach is under threat (rows 200-209, a click applies), his applications (rows 4443-4450, a click
// ticks one and shows its answer), NEGOCIAR (the coach contract with a club that wants him), DELETE,
// SEARCH (any club on the world map) and, while he has a club, DIMITIR. Club mode is the hub's
// screen 993; free mode (1002) is run by the season loop for a manager without a club.
#pragma once
#include <cstdint>
#include <string>

#include "app/botones.h"
#include "app/graficosglobales.h"
#include "app/klbgfxdialog.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/lista.h"
#include "screens/club/transfers/indicadornivel.h"
#include "screens/competitions/widgets/cabeceraoficina.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"

class CEquipo;
class CEntrenador;
class CManager;
class COfertaTrabajo;

// A check row of one of the two lists: a club (club rows) or an application (offer rows).
class CFilaMercadoEntrenador : public CGFXButtonControl {
public:
    // Ticks or unticks a row that holds something, then notifies the screen.
    void Clicked() override;
    void Poner(CEquipo* equipo, COfertaTrabajo* oferta);
    CEquipo* GetClub() const { return m_pClub; }
    COfertaTrabajo* GetOferta() const { return m_pOferta; }
    // The club's interest in the manager, 0..60 (club rows; -1 not yet scored).
    int GetInteres() const { return m_nInteres; }
    // The division a row shows: the level of the club's league (1 the top), 0 outside a league.
    static int DivisionClub(const CEquipo& club);
    // The place a row shows: the club's place in its league counted from 1 (the leader's is 1), 0
    // when it plays in no league the game plays.
    static int PuestoClub(const CEquipo& club);
    void SetInteres(int interes) { m_nInteres = interes; }
    void PonerFlechas(CGFXSurface* sube, CGFXSurface* subeAlfa, CGFXSurface* baja, CGFXSurface* bajaAlfa)
    {
        m_pSube = sube;
        m_pSubeAlfa = subeAlfa;
        m_pBaja = baja;
        m_pBajaAlfa = bajaAlfa;
    }
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    CEquipo* m_pClub = nullptr;
    COfertaTrabajo* m_pOferta = nullptr;
    int m_nInteres = -1;
    CGFXSurface *m_pSube = nullptr, *m_pSubeAlfa = nullptr, *m_pBaja = nullptr, *m_pBajaAlfa = nullptr;
};

class KLBWinFicharEntrenador : public CKlbGFXDialog {
public:
    static constexpr int kIdPantalla = 993;       // club mode, from the hub
    static constexpr int kIdPantallaLibre = 1002; // free mode, from the season loop
    static constexpr int kFilasClubes = 10;
    static constexpr int kFilasOfertas = 8;
    static constexpr uint32_t kIdClub = 200;
    static constexpr uint32_t kIdOferta = 4443;
    static constexpr uint32_t kIdNegociar = 4402;
    static constexpr uint32_t kIdBorrar = 4403;
    static constexpr uint32_t kIdBuscar = 4404;
    static constexpr uint32_t kIdDimitir = 4405;
    static constexpr uint32_t kIdScroll = 1550;

    ~KLBWinFicharEntrenador() override;
    // `modo` 993 selects club mode, anything else free mode.
    int Init(CRORIridow* padre, CEquipo* equipo, int modo) override;

    // The two lists from the manager's applications and the clubs open to a coach.
    void RefrescarListas();
    // The clubs' answers that are due (each time the screen is built).
    void EvaluarOfertas();
    // The clubs open to a coach that the manager has not applied to, in table order.
    void ClubesVacantes(CLista<uint32_t>& ids) const;
    // Whether the manager may apply to the club from the world map: not his own, not one he has
    // applied to, and one that plays in a league of the game (a league country's whose competitions
    // are played).
    bool PuedeSolicitar(const CEquipo& club) const;

    // The club's answer to an application as the status line tells it: its status and, for a no
    // decided on this screen, why (with the figures it was decided on).
    std::string TextoRespuesta(const COfertaTrabajo& oferta) const;
    // The resignation's question, with what it costs: the rating before and after leaving the club
    // and the season level he would be left with.
    std::string PreguntaDimision() const;
    // The season level a coach is left with when he resigns: his rating after leaving (Dejar's)
    // less 10, and no less than 5.
    static float NivelTrasDimision(float valoracionTrasDejar);

    bool ModoClub() const { return m_nClub != 0; }
    CManager* GetManager() const;
    CEntrenador* GetEntrenador() const;
    int GetPrimerClub() const { return m_nPrimerClub; }
    CFilaMercadoEntrenador& FilaClub(int i) { return m_aClubes[i]; }
    CFilaMercadoEntrenador& FilaOferta(int i) { return m_aOfertas[i]; }
    CBotonImagen& Boton(uint32_t id);
    CScrollBarKlb& Scroll() { return m_Scroll; }
    CGFXStaticControl& Estado() { return m_Estado; }
    CIndicadorNivel& Indicador() { return m_Indicador; }

    // Stand-ins for tests (null runs the real popups): the coach contract dialog (non-zero: accepted),
    // the world-map club selector (the chosen club id or 0) and the resignation question (true: yes).
    static int (*s_pNegociar)(KLBWinFicharEntrenador* pantalla, CEquipo* club, CEntrenador* entrenador);
    static uint32_t (*s_pElegirClub)(KLBWinFicharEntrenador* pantalla, const CLista<uint32_t>& excluidos);
    static bool (*s_pConfirmarDimision)(KLBWinFicharEntrenador* pantalla);
    // Tells the user why a step could not be taken (a message box when unset).
    static void (*s_pAvisar)(KLBWinFicharEntrenador* pantalla, const char* texto);

    void OnSolicitar(CRORIridow* control);
    void OnFilaOferta(CRORIridow* control);
    void OnEntrarOferta(CRORIridow* control);
    void OnSalirOferta(CRORIridow* control);
    void OnNegociar(CRORIridow* control);
    void OnBorrar(CRORIridow* control);
    void OnBuscar(CRORIridow* control);
    void OnDimitir(CRORIridow* control);
    void OnScroll(CRORIridow* control);
    void PaintWindow(CGFXDrawContext& dc) override;
    GFXW_MAPA_MENSAJES();

private:
    void MostrarEstado(const COfertaTrabajo* oferta);
    // NEGOCIAR and DELETE usable while an application row is ticked.
    void ActualizarBotones();
    void CrearBoton(CBotonImagen& boton, uint32_t id, const char* texto, int x, int y);
    void DecidirOferta(COfertaTrabajo& oferta, CManager& manager);

    uint32_t m_nClub = 0;
    int m_nPrimerClub = 0;
    CFilaMercadoEntrenador m_aClubes[kFilasClubes], m_aOfertas[kFilasOfertas];
    CBotonImagen m_Negociar, m_Borrar, m_Buscar, m_Dimitir;
    CScrollBarKlb m_Scroll;
    CGFXStaticControl m_Estado, m_NombreManager;
    CCabeceraOficina m_CabeceraClub;
    CIndicadorNivel m_Indicador;
    CGFXSurface m_LineaUp, m_LineaCentro, m_LineaDown;
    CImagenesBoton m_Bot;
    CGFXSurface m_Sube, m_SubeAlfa, m_Baja, m_BajaAlfa, m_Nivel;
};

// Free mode for the season loop: manager i (already the current manager) looks for a club over
// the main window; gives the screen's result.
int PantallaMercadoEntrenadoresLibre(uint32_t indiceManager);
