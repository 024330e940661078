// KLBWinAlineacion, the line-up screen (923): the eleven, the substitutes and the players not called
// up as rows that swap by two clicks, before the match (mode 0) or as substitutions during it (mode 1).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/botones.h"
#include "app/dialogolistas.h"
#include "app/graficosglobales.h"
#include "platform/lienzo/gfx/control.h"
#include "screens/club/squad/indicadormedia.h"
#include "screens/club/transfers/botonjugador.h"
#include "screens/competitions/widgets/cabeceraoficina.h"
#include "screens/mapamensajes.h"

class CEquipo;
class CJugador;

class KLBWinAlineacion : public CKlbGFXDialogListas {
public:
    static constexpr int kIdPantalla = 923;
    static constexpr int kMaxFilasBloque = 12;
    static constexpr uint32_t kPrimeraTitular = 400;
    static constexpr uint32_t kPrimeraReserva = 430;
    static constexpr uint32_t kPrimeraFuera = 460;
    static constexpr uint32_t kIdScroll = 1550;
    static constexpr int kAltoFila = 18;
    static constexpr int kAnchoFila = 378;
    // The small pitch of the pointed-at player's markers.
    static constexpr int kCampoX = 453;
    static constexpr int kCampoY = 214;
    static constexpr int kCampoAncho = 152;
    static constexpr int kCampoAlto = 94;
    static constexpr int kLadoPuntoCampo = 4;  // the eleven's faint spots on it

    KLBWinAlineacion() = default;
    ~KLBWinAlineacion() override;

    // Parent, the club whose line-up is edited, and the mode (always 0 while
    // the in-season navigation loop runs).
    int Init(CRORIridow* padre, CEquipo* equipo, int modo) override;

    int GetModo() const { return m_nModo; }
    int GetNumReservas() const { return m_nB; }
    int GetNumFuera() const { return m_nR; }
    int GetCambiosRestantes() const { return m_nCambios; }
    CGFXButtonJugador& FilaTitular(int i) { return m_aTitulares[i]; }
    CGFXButtonJugador& FilaReserva(int i) { return m_aReservas[i]; }
    CGFXButtonJugador& FilaFuera(int i) { return m_aFuera[i]; }
    CGFXButtonJugador* GetPendiente() const { return m_pPendiente; }
    CBotonMarco& BotonDeshacer() { return m_Deshacer; }
    CBotonMarco& BotonRealinear() { return m_Realinear; }
    CBotonOpcion& BotonParametros() { return m_Vista.m_Parametros; }
    CBotonOpcion& BotonCalificacion() { return m_Vista.m_Calificacion; }
    CScrollBarKlb& Scroll() { return m_Scroll; }
    CIndicadorMediaEquipo& Indicador() { return m_Indicador; }
    CRORIridow& MarcadorFlecha() { return m_Flecha; }
    CRORIridow& MarcadorBola() { return m_Bola; }
    CGFXStaticControl& Nombre() { return m_Nombre; }
    // Whether the player may not come on in this visit (mode 1).
    bool NoPuedeEntrar(const CJugador* jugador) const;
    // The last message shown (refusals and warnings).
    const std::string& UltimoMensaje() const { return m_sUltimoMensaje; }

    // Where a marker of w x h goes for a tactic point (x on 454, y on 275).
    static CPunto PuntoMarcador(int x, int y, int w, int h);

    // Whether the two players may swap; shows the refusal's message.
    bool CambioValido(CJugador* a, CJugador* b);
    // Writes the substitutions left into the club for the match (mode 1).
    void GuardarCambios();

    // ---- message handlers ----
    void OnFila(CRORIridow* control);
    void OnFicha(CRORIridow* control);
    void OnSalir(CRORIridow* control);
    void OnVistaFilas(CRORIridow* control);
    void OnRealinear(CRORIridow* control);
    void OnDeshacer(CRORIridow* control);
    void OnScroll(CRORIridow* control);
    void OnEntraFila(CRORIridow* control);
    void OnSaleFila(CRORIridow* control);
    // The refresh after any change of the rows.
    void RefrescarTrasLista();
    void ActualizarVista() override { RefrescarTrasLista(); }

    GFXW_MAPA_MENSAJES();

private:
    // The slot a row shows, or 0 for a control that is no row.
    int HuecoDeFila(const CRORIridow* fila) const;
    CGFXButtonJugador* FilaDeControl(CRORIridow* control);
    // Every row shows the player of its slot again; lists 0 and 1 follow.
    void MostrarFilas();
    void RellenarListas();
    void Mensaje(const char* texto);
    void CrearFila(CGFXButtonJugador& fila, int i, int y, uint32_t id, int bloque, int n);

    int m_nModo = 0;
    int m_nB = 0;
    int m_nR = 0;
    int m_nCambios = 0;
    int m_nCambiosInicio = 0;
    int m_nPrimeraFuera = 0;  // first slot offset shown by the rows of players not called up
    std::vector<CJugador*> m_aEntrada;    // slots 1 .. 11 + B at Init
    std::vector<CJugador*> m_aNoEntran;   // may not come on (mode 1)
    CGFXButtonJugador* m_pPendiente = nullptr;
    CGFXButtonJugador m_aTitulares[11];
    CGFXButtonJugador m_aReservas[kMaxFilasBloque];
    CGFXButtonJugador m_aFuera[kMaxFilasBloque];
    CGFXSurface m_aMarcos[3][3];  // upper, middle, lower: on, off, alpha
    CGFXSurface m_aGris[3];
    CGFXSurface m_SupFlecha, m_SupBola, m_SupFlechaAlfa, m_SupBolaAlfa;
    CParVistaFilas m_Vista;
    CBotonMarco m_Realinear, m_Deshacer;
    CScrollBarKlb m_Scroll;
    CIndicadorMediaEquipo m_Indicador;
    CCabeceraPlantilla m_Cabecera;
    CCabeceraOficina m_CabeceraClub;
    CRORIridow m_Flecha, m_Bola;
    CGFXStaticControl m_Nombre;
    std::string m_sUltimoMensaje;
};

