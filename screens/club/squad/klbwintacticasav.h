// KLBWinTacticasAv, the advanced tactics screen (967): where each of the eleven line-up players
// stands in attack and in defence, in general and for each of the 20 ball zones, edited on the
// board in the team's current tactic; the ball-following and position-following previews and the
// rehearsed plays. CBarraDatosJugador, the chosen player's information bar.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "app/barraemergente.h"
#include "app/botones.h"
#include "app/dialogolistas.h"
#include "app/filatactica.h"
#include "app/graficosglobales.h"
#include "app/klbgfxdialog.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/club/squad/tablerotactico.h"
#include "screens/competitions/widgets/cabeceraoficina.h"
#include "screens/mapamensajes.h"

class CEquipo;
class CJugador;
class KLBWinTacticasAv;

// A player's figures on one of three pages (basic skills, specific skills, set pieces): the heading
// line from y + 3, the values from y + 22, from x on.
void DibujarDatosJugadorTactica(CGFXDrawContext& dc, const CJugador* jugador, int pagina, int x, int y);

// The chosen player's figures on one of three pages.
class CBarraDatosJugador : public CGFXControl {
public:
    void PaintWindow(CGFXDrawContext& dc) override;
    CJugador* m_pJugador = nullptr;
    int m_nPagina = 0;
    CGFXSurface* m_pFondo = nullptr;
    CGFXSurface* m_pFondoAlfa = nullptr;
};

// The information bar's page strip.
class CPestanasBarraTactica : public CPestanas {
public:
    CBarraDatosJugador* m_pBarra = nullptr;
    void AplicarPestana(bool refrescar) override;
};

// A page tab: its picture by check state, the common hover picture over it.
class CBotonPaginaTactica : public CGFXButtonControl {
public:
    void PaintWindow(CGFXDrawContext& dc) override;
    CGFXSurface* m_pEncima = nullptr;
    CGFXSurface* m_pEncimaAlfa = nullptr;
};

// The popup of a row's player: his figures on the three pages, how well he suits his place in the
// team's current tactic (a press on it asks for the roles popup), a close arrow.
class CVentanaJugadorTactica : public CGFXDialog {
public:
    static constexpr int kAncho = 601;
    static constexpr int kSobreFlecha = 19;  // from its top to the arrow's
    static constexpr int kBajoFlecha = 28;   // from the arrow's foot to its own
    static constexpr uint32_t kIdIndicador = 11000;
    static constexpr uint32_t kIdCerrar = 11019;

    ~CVentanaJugadorTactica() override;
    // Creates it beside a row's arrow (its rectangle in the parent's coordinates): the left edge at
    // the arrow's right edge, from 19 pixels above the arrow to 28 below it. 0 without a player or
    // when the dialog cannot be made.
    int Crear(CRORIridow* padre, const CRectangulo& flecha, CJugador* jugador, const CEquipo* equipo);
    CJugador* GetJugador() const { return m_pJugador; }
    int GetPagina() const { return m_Pestanas.GetPestana(); }
    CIndicadorPosicion& Indicador() { return m_Indicador; }
    CGFXButtonControl& Cerrar() { return m_Cerrar; }
    // New data in place (the online repeat): possible while its player is still in the team;
    // the fit indicator is read again and the popup repainted.
    bool PuedeRefrescar() const;
    void Refrescar();

    void OnIndicador(CRORIridow* control);
    void OnCerrar(CRORIridow* control);
    void PaintWindow(CGFXDrawContext& dc) override;

    GFXW_MAPA_MENSAJES();

private:
    // The popup's page strip repaints the popup.
    class CPestanasVentana : public CPestanas {
    public:
        CRORIridow* m_pVentana = nullptr;
        void AplicarPestana(bool refrescar) override;
    };

    // The fit indicator answers a press.
    class CIndicadorPulsable : public CIndicadorPosicion {
    public:
        void GFXEvMouseLDown(const CPunto&, uint32_t) override { NotificarPadre(GFX_EV_CLICK); }
    };

    CJugador* m_pJugador = nullptr;
    const CEquipo* m_pEquipo = nullptr;
    CPestanasVentana m_Pestanas;
    CIndicadorPulsable m_Indicador;
    CGFXButtonControl m_Cerrar;
    CGFXSurface m_Fila, m_FilaResaltada, m_FilaAlfa, m_Linea, m_LineaAlfa, m_FlechaIzq, m_FlechaIzqAlfa;
};

class KLBWinTacticasAv : public CKlbGFXDialog {
public:
    static constexpr int kIdPantalla = 967;
    static constexpr int kNumPestanas = 6;
    static constexpr int kNumHuecos = 11;
    static constexpr int kNumTacticas = 4;
    static constexpr int kMaxRecorrido = 4;
    static constexpr uint32_t kIdTablero = 11002;
    static constexpr uint32_t kIdFlecha = 11004;
    static constexpr uint32_t kIdPestana = 11020;
    static constexpr uint32_t kIdTactica = 11030;
    static constexpr uint32_t kIdAtaque = 11040;
    static constexpr uint32_t kIdDefensa = 11060;
    static constexpr uint32_t kIdNombres = 11100;
    static constexpr uint32_t kIdBalon = 11101;
    static constexpr uint32_t kIdJugada = 11200;
    static constexpr uint32_t kTimerJugada = 27;
    static constexpr uint32_t kPeriodoJugada_ms = 50;

    KLBWinTacticasAv();
    ~KLBWinTacticasAv() override;
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;

    void OnPestana(CRORIridow* control);
    void OnTactica(CRORIridow* control);
    void OnFlecha(CRORIridow* control);
    void OnNombres(CRORIridow* control);
    void OnArrastreBalon(CRORIridow* control);
    void OnPulsarTablero(CRORIridow* control);
    void OnSegundaPulsacion(CRORIridow* control);
    void OnPulsarMarcador(CRORIridow* control);
    void OnArrastreMarcador(CRORIridow* control);
    void OnSoltarMarcador(CRORIridow* control);
    void OnJugada(CRORIridow* control);
    void GFXEvTimer(uint32_t id, uint32_t cuenta) override;
    // New data in place (the online repeat): the markers read the team's tactic again (at the
    // selected zone when there is one), the bar and the rows repaint.
    bool PuedeRefrescar() override { return GetEquipo() != nullptr; }
    void Refrescar() override;

    // The ball-following preview for zone z with the ball at a board point: every marker at the
    // weighted mix of its positions for z and the neighbours the ball leans towards.
    void SeguirBalon(int zona, const CPunto& balon);
    // The weights of that mix, by zone (zones that take no part weigh 0).
    static void PesosSeguimiento(int zona, const CPunto& balon, float pesos[CZonaTactica::kNumZonas]);
    // The board's paint while the trail drawing is on.
    void DibujarRecorridos(CGFXDrawContext& dc);
    // One step of the running play (timer 27).
    void PasoJugada();

    CEstadoTablero& Estado() { return m_Estado; }
    int GetZona() const { return m_Estado.m_nZona; }
    int NumRecorrido() const { return m_nRecorrido; }
    int Recorrido(int i) const { return m_anRecorrido[i]; }
    bool RecorridoActivo() const { return m_bRecorridoActivo; }
    const CJugadaSimulada* Jugada() const { return m_pJugada.get(); }
    CJugador* JugadorMostrado() const { return m_Barra.m_pJugador; }
    CTableroTactico& Tablero() { return m_Tablero; }
    CCapaRecorridos& CapaRecorridos() { return m_CapaRecorridos; }
    CZonaTactica& Zona(int z) { return m_aZonas[z]; }
    CMarcadorTablero& Ataque(int k) { return m_aAtaque[k]; }
    CMarcadorTablero& Defensa(int k) { return m_aDefensa[k]; }
    CBalonTactico& Balon() { return m_Balon; }
    CBotonPaginaTactica& Pestana(int i) { return m_aPestanas[i]; }
    CBotonOpcion& BotonTactica(int i) { return m_aTacticas[i]; }
    CBotonCasilla& Nombres() { return m_Nombres; }
    CBotonKlb& ListaJugadas() { return m_Jugadas; }
    CBarraDatosJugador& Barra() { return m_Barra; }
    CGFXButtonControl& Flecha(int k) { return m_aFlechas[k]; }
    // The match header (during a match) or the team header (otherwise).
    CCabeceraPlantilla& CabeceraPartido() { return m_CabeceraPartido; }
    CCabeceraJugador& CabeceraEquipo() { return m_Cabeceras.m_Escudo; }

    GFXW_MAPA_MENSAJES();

private:
    void ReiniciarZonas();
    void MostrarPagina(int pestana);
    void ActualizarArrastres();
    void SeleccionarZona(int zona);
    void PulsarRecorrido(int zona);
    void MarcadoresAZona(int zona);
    void CargarMarcadores();
    void PonerBalon(int x, int y);
    // A popup's run: a flow code ends the screen with it (another code leaves to the start menu),
    // except the online repeat (5001) when the screen and the popup can both take the new data in
    // place: then both refresh (the screen first) and the popup runs again. False when the screen
    // ends.
    bool EjecutarVentana(CGFXDialog& ventana, int* resultado, const std::function<bool()>& puedeRefrescar,
                         const std::function<void()>& refrescar);

    CEstadoTablero m_Estado;
    bool m_bRecorridoActivo = false;
    int m_anRecorrido[kMaxRecorrido] = {};
    int m_nRecorrido = 0;
    std::unique_ptr<CJugadaSimulada> m_pJugada;

    CGFXSurface m_FlechaOff, m_FlechaOn, m_FlechaAlfa, m_BolaOff, m_BolaOn, m_BolaAlfa;
    CGFXSurface m_BalonImg, m_BalonAlfa, m_Encima, m_EncimaAlfa, m_Casilla, m_CasillaAlfa;
    CGFXSurface m_aEsquinas[4], m_aEsquinasAlfa[4];
    CGFXSurface m_aPestOn[kNumPestanas], m_aPestOff[kNumPestanas], m_aPestAlfa[kNumPestanas];
    CGFXSurface m_aBon[kNumTacticas], m_aBonAlfa[kNumTacticas];
    CGFXSurface m_FleFila, m_FleFilaAlfa, m_BarraFondo, m_BarraAlfa;

    CBotonPaginaTactica m_aPestanas[kNumPestanas];
    CGFXStaticControl m_aRotulos[kNumPestanas][2];
    CBotonKlb m_Jugadas;
    CGFXStaticControl m_aDorsales[kNumHuecos];
    CBarraEmergente m_aNombresFila[kNumHuecos];
    CGFXButtonControl m_aFlechas[kNumHuecos];
    CTableroTactico m_Tablero;
    CZonaTactica m_aZonas[CZonaTactica::kNumZonas];
    CCapaRecorridos m_CapaRecorridos;
    CMarcadorTablero m_aAtaque[kNumHuecos], m_aDefensa[kNumHuecos];
    CBalonTactico m_Balon;
    CBotonCasilla m_Nombres;
    CGFXStaticControl m_RotuloNombres;
    CBarraDatosJugador m_Barra;
    CPestanasBarraTactica m_PestanasBarra;
    CBotonOpcion m_aTacticas[kNumTacticas];
    CCabeceraOficina m_Cabeceras;
    CCabeceraPlantilla m_CabeceraPartido;
};

