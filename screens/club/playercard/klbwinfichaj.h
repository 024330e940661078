// KLBWinFichaj, the player card screen (955): the requested player's name, line and market status,
// his two panels, and the three menu bars along the bottom (TRAINER, MARKET, FOLLOW-UP) whose items
// open the card's pages and act on the player: transfer and loan lists, release, portfolio, the moves
// between the squad and the reserves, nationalisation. A page the card cannot make yet is offered
// disabled.
#pragma once
#include <cstdint>

#include "app/barramenuficha.h"
#include "app/graficosglobales.h"
#include "app/klbgfxdialog.h"
#include "platform/lienzo/gfx/control.h"
#include "screens/club/playercard/klbwinfichajcontrato.h"
#include "screens/club/playercard/klbwinfichajentrenamiento.h"
#include "screens/club/playercard/klbwinfichajfisio.h"
#include "screens/club/playercard/klbwinfichajhistorial.h"
#include "screens/club/playercard/klbwinfichajofertas.h"
#include "screens/club/playercard/klbwinfichajtacticas.h"
#include "screens/club/squad/panelesjugador.h"
#include "screens/competitions/widgets/cabeceraoficina.h"
#include "screens/mapamensajes.h"

class KLBWinFichaj : public CKlbGFXDialog {
public:
    static constexpr int kIdPantalla = 955;
    // Menu commands.
    enum : int {
        kTransferible = 1302,
        kDespedir = 1303,
        kFisio = 1304,
        kContrato = 1305,
        kBajarFilial = 1306,
        kCedible = 1307,
        kNacionalizar = 1308,
        kHistorial = 1309,
        kPromocionar = 1311,
        kOfertas = 1312,
        kCartera = 1313,
        kEntrenamiento = 1320,
        kTacticas = 1321,
        kPedirCesion = 1421,
    };
    // Pages by the request's index.
    enum : int { kPaginaTacticas = 1, kPaginaFisio, kPaginaEntrenamiento, kPaginaHistorial, kPaginaContrato,
                 kPaginaOfertas };

    // The page area (card coordinates).
    static constexpr int kPaginaX0 = 6, kPaginaY0 = 352, kPaginaX1 = 640, kPaginaY1 = 550;

    ~KLBWinFichaj() override;
    // Reads the player-card request; 0 (nothing created) without a player.
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;
    // The screen's Show, then the page the request asks for.
    void Show() override;
    CJugador* GetJugador() const { return m_pJugador; }
    CPanelDatosJugador& PanelDatos() { return m_Datos; }
    CPanelJugadores& PanelJugador() { return m_Jugador; }
    CPanelContratoJugador& PanelContrato() { return m_Contrato; }
    CGFXStaticControl& Nombre() { return m_Nombre; }
    CGFXStaticControl& EstadoMercado() { return m_EstadoMercado; }
    CGFXStaticControl& TituloContrato() { return m_TituloContrato; }
    CBarraMenuFicha& BarraEntrenador() { return m_BarraEntrenador; }
    CBarraMenuFicha& BarraMercado() { return m_BarraMercado; }
    CBarraMenuFicha& BarraSeguimiento() { return m_BarraSeguimiento; }
    bool EsReserva() const { return m_bReserva; }
    KLBWinFichajFisio& PaginaFisio() { return m_Fisio; }
    CPaginaTacticas& PaginaTacticas() { return m_Tacticas; }
    CPaginaEntrenamiento& PaginaEntrenamiento() { return m_Entrenamiento; }
    KLBWinFichajHistorial& PaginaHistorial() { return m_Historial; }
    CPaginaOfertas& PaginaOfertas() { return m_Ofertas; }
    CPanelRenovacion& PanelRenovacion() { return m_Renovacion; }
    CPanelFichaje& PanelFichaje() { return m_Fichaje; }
    CGFXStaticControl& TituloPagina() { return m_TituloPagina; }
    // The page now open (a request index), 0 for none.
    int PaginaAbierta() const;

    // Whether the card can make the page of a request index (1..6).
    static bool PaginaDisponible(int pagina);
    // The page a request opens: for an own player by its index (history only with statistics,
    // tactics for any other index), for another club's player offers or contract by the flag.
    static int PaginaPedida(const CJugador& jugador, const CEquipo& club, int pagina, bool verOfertas);

    void ActualizarEstadoMercado();
    void OnTransferible(CRORIridow*);
    void OnCedible(CRORIridow*);
    void OnCartera(CRORIridow*);
    void OnDespedir(CRORIridow*);
    void OnBajarFilial(CRORIridow*);
    void OnPromocionar(CRORIridow*);
    void OnNacionalizar(CRORIridow*);
    // Opens a page by its request index (closing the open one); false when the card cannot make it.
    bool AbrirPagina(int pagina);
    void CerrarPaginas();
    void MostrarFisio(CRORIridow*) { AbrirPagina(kPaginaFisio); }
    void MostrarTacticas(CRORIridow*) { AbrirPagina(kPaginaTacticas); }
    void MostrarEntrenamiento(CRORIridow*) { AbrirPagina(kPaginaEntrenamiento); }
    void MostrarHistorial(CRORIridow*) { AbrirPagina(kPaginaHistorial); }
    void MostrarOfertas(CRORIridow*) { AbrirPagina(kPaginaOfertas); }
    void MostrarContrato(CRORIridow*) { AbrirPagina(kPaginaContrato); }
    // The contract page's commands: OFFER (checks what the board allows, then registers the terms
    // with the club), the years and incorporation arrows and the bonus boxes.
    void OnEnviarContrato(CRORIridow* control);
    void OnMasAnos(CRORIridow*);
    void OnMenosAnos(CRORIridow*);
    void OnIncorporacionAlFinal(CRORIridow*);
    void OnIncorporacionInmediata(CRORIridow*);
    // A bonus box (matches, goal, national cup, international cup, promotion or title, objective).
    void OnPrima(CRORIridow* control);
    // The exchange-player buttons: 152 the first slot, 151 the second.
    void OnElegirCambio(CRORIridow* control);
    // The offers page's answers for the shown entry, and its scroll bar.
    void OnAceptarOferta(CRORIridow*) { ResponderOferta(true); }
    void OnRechazarOferta(CRORIridow*) { ResponderOferta(false); }
    void OnAceptarCesion(CRORIridow*) { ResponderCesion(true); }
    void OnRechazarCesion(CRORIridow*) { ResponderCesion(false); }
    void OnScrollOfertas(CRORIridow*);
    // The shown entry's answer: a club's offer (online sent to the server) or the loan request.
    void ResponderOferta(bool aceptar);
    void ResponderCesion(bool aceptar);
    // The offers page's detail when it and the answer's button stand, else null.
    CDetalleOferta* DetalleParaResponder(bool aceptar);
    // Asks the player's club for him on loan (the weeks from the loan window for an English club).
    void OnPedirCesion(CRORIridow*);
    // The history page's selectors and its table or graph button.
    // The career or season view (1847, 1848) and the competitions filter (league 1844, cups 1845, all 1846).
    void OnVistaHistorial(CRORIridow* control);
    void OnFiltroHistorial(CRORIridow* control);
    void OnTipoTablaHistorial(CRORIridow* control);
    void OnTablaGrafica(CRORIridow*);
    // The training page's commands: a day (111..117), a session of that day (101..103), the staff.
    void OnElegirDiaEntrenamiento(CRORIridow* control);
    void OnSesionEntrenamiento(CRORIridow* control);
    void OnEntrenadores(CRORIridow*);
    void OnGrupoSeguro(CRORIridow* control);
    // Sends the injured player to the club's doctor, within the doctor's capacity.
    void OnTratarLesion(CRORIridow*);

    GFXW_MAPA_MENSAJES();

private:
    void CrearBarras();
    // Adds a page's item, disabled while the card cannot make the page.
    void OpcionPagina(CBarraMenuFicha& barra, int id, const char* texto, int pagina);
    // The competition's squad limit for foreigners refuses the player at that club.
    bool LimiteExtranjeros(const CEquipo& destino);
    // The market bar's items after the portfolio (and OFFERS): loan request, offer or renewal.
    void OpcionesContrato(CBarraMenuFicha& mercado, bool propio, bool enJuego, bool opcionFilial);
    // The contract panel in use: the signing panel when it is open, else the renewal panel.
    CPanelRenovacion* PanelContratoAbierto();
    // Registers the terms (and the club offer) with the manager's club.
    void EnviarTerminos(const COfertaJugador& terminos, const COfertaClub* ofertaClub);

    CJugador* m_pJugador = nullptr;
    bool m_bReserva = false;
    CPanelDatosJugador m_Datos;
    CPanelJugadores m_Jugador;
    CPanelContratoJugador m_Contrato;
    CCabeceraOficina m_Cabecera;
    CGFXStaticControl m_Nombre, m_EstadoMercado, m_Demarcacion, m_TituloContrato;
    CPaginaTacticas m_Tacticas;
    KLBWinFichajFisio m_Fisio;
    CPaginaEntrenamiento m_Entrenamiento;
    KLBWinFichajHistorial m_Historial;
    CPaginaOfertas m_Ofertas;
    CPanelRenovacion m_Renovacion;
    CPanelFichaje m_Fichaje;
    CBarraMenuFicha m_BarraEntrenador, m_BarraMercado, m_BarraSeguimiento;
    CGFXStaticControl m_TituloPagina;  // the open page's title, above the page area
};

