// CKlbGFXPopup and CKlbGFXDialog: the base classes of every popup and every screen, with the life
// cycle the screen factory and the loops drive (construct, Init, Show, modal run, delete), the
// command map every screen inherits, the standard frame and the section panel.
#pragma once
#include <cstdint>
#include <string>

#include "app/botonsonido.h"
#include "app/ventanaimagen.h"
#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/dialogo.h"
#include "platform/lienzo/gfx/mapamensajes.h"

class CCompeticion;
class CEquipo;

class CKlbGFXPopup : public CGFXDialog {
public:
    // Window timer of the online pump, and its period.
    static constexpr uint32_t kTimerOnline = 200;
    static constexpr uint32_t kPeriodoOnline_ms = 250;

    // Notes its going in the walks' record of the windows shown (AnotarVentanaPaseo).
    ~CKlbGFXPopup() override;

    // Hooks of the run protocol; no class of the game fills them.
    virtual void AntesDeEjecutar() {}
    virtual void DespuesDeEjecutar(int /*resultado*/, int /*resultado2*/) {}
    // In an online game starts the online pump's timer; notes the window in the walks' record
    // (AnotarMostrada).
    virtual void Show();
    // Notes the window in the walks' record (AnotarVentanaPaseo) the first time it is called: Show
    // does, and a caller that runs a window modally without showing it first.
    void AnotarMostrada();
    // For the walks only: with KLB_PASEO_PANTALLAS naming a file, every window of the game notes
    // there "+NAME" when it is first shown and "-NAME" when it goes, one line each; NAME is what
    // NombrePaseo gives. The last name noted with "+" and not yet with "-" is the window in front,
    // whatever its pictures look like.
    virtual std::string NombrePaseo() const { return "ventana"; }
    static void AnotarVentanaPaseo(char signo, const std::string& nombre);
    // Online refresh (screens that take new online data without being rebuilt).
    virtual bool ActualizarOnline(bool /*refrescar*/, bool /*permitido*/) { return false; }
    virtual bool PuedeRefrescar() { return false; }
    virtual void Refrescar() {}

    // The online pump (timer 200 in an online game); other timers go to the engine.
    void GFXEvTimer(uint32_t id, uint32_t cuenta) override;

    // Runs a created popup modally inside the screen `dueno` and deletes it:
    // before-run hook, show, modal run, after-run hook; a caught CGFXException
    // becomes the result by the catch rule. The run repeats on 5001 while the
    // owner and the popup can refresh in place (the owner refreshed first).
    // A result of 915 or 5001 to 5003 also ends the window that is modal
    // once the popup is gone (the owner). Gives the result; a null popup
    // gives 0.
    static int EjecutarPopup(CKlbGFXPopup* popup, CKlbGFXPopup* dueno);
    // One run of a created popup, as EjecutarPopup runs it each time: before-run hook, show, modal
    // run, after-run hook; a caught CGFXException gives the result by the catch rule. The popup
    // stays the caller's.
    static int EjecutarUnaVez(CKlbGFXPopup& popup);

private:
    // The name noted when the window was first shown; empty until then.
    std::string m_sNombrePaseo;
};

// One entry of the section panel's menu: a button that paints nothing (the
// menu is drawn from the composed panel picture).
class COpcionPanel : public CGFXButtonControl {
public:
    void PaintWindow(CGFXDrawContext&) override {}
    int GetNivelTexto() const { return m_nNivelTexto; }
    void SetNivelTexto(int nivel) { m_nNivelTexto = nivel; }

private:
    int m_nNivelTexto = 256;
};

class CKlbGFXDialog : public CKlbGFXPopup {
public:
    static constexpr int kAncho = 800;
    static constexpr int kAlto = 600;
    static constexpr int kAltoBarraArriba = 52;  // the background starts below it
    static constexpr uint32_t kTimerPanel = 202;
    static constexpr uint32_t kPeriodoPanel_ms = 50;

    // The fourteen standard and section buttons, by position.
    enum Boton {
        kBotonSalirMenu,    // 20030
        kBotonAbandonar,    // 99
        kBotonSalirWindows, // 20027
        kBotonAyuda,        // 10001
        kBotonOpciones,     // 10000
        kBotonPartido,      // 10002
        kBotonVolver,       // 900
        kBotonSeguir,       // 915
        kBotonHub,          // 911
        kBotonSeccion0,     // 10004 .. 10008
        kNumBotones = kBotonSeccion0 + 5,
    };

    CKlbGFXDialog() = default;
    // Deletes the panel entries and the chat strip, sets the pointer "Wait"
    // and clears the engine's fixed tooltip window.
    ~CKlbGFXDialog() override;

    // The popup's Show, then the screen's background sound on the main
    // window's sound manager, then the keyboard focus to the main window when
    // no window holds it.
    void Show() override;
    // Called once by the screen factory after construction: parent window,
    // the team the screen is about (may be null) and the handed-on value.
    // Non-zero on success; the base answers 0 (the factory then deletes it).
    virtual int Init(CRORIridow* padre, CEquipo* equipo, int valor);

    // Builds the screen's window and its standard layout from the screen id:
    // background, frame bars, title, standard buttons, section panel and
    // status line. The handed-on value (the data word) is reset to 0, so a
    // screen sets it after building itself. Gives the creation result (0:
    // not created, nothing built). A kind of screen with parts of its own to make ready (the list
    // screens' lists) does so in its own, which every road to the layout takes.
    virtual int CrearDialogo(CRORIridow* padre, int idPantalla, CEquipo* equipo);
    // CrearDialogo (the screen's own) and, when the screen was built, its help page (kept by
    // pointer) and its title's text. Gives CrearDialogo's result.
    int CrearDialogoConTitulo(CRORIridow* padre, int idPantalla, CEquipo* equipo, const char* ayuda,
                              const char* titulo);

    // Online: asks the server for the replicated data this screen reads and
    // creates the three online captions.
    void PrepararOnline(int idPantalla, CEquipo* equipo);
    // Online: takes in changed data (Refrescar) when the screen can, else
    // ends the screen with 5001. True in both cases.
    bool ActualizarOnline(bool refrescar, bool permitido) override;

    int GetIdPantalla() const { return static_cast<int>(GetId()); }
    // A screen is noted in the walks' record by its screen id.
    std::string NombrePaseo() const override { return std::to_string(GetIdPantalla()); }
    CEquipo* GetEquipo() const { return m_pEquipo; }
    int GetResultadoCreacion() const { return m_nCreacion; }
    bool TieneMarco() const { return m_bMarco != 0; }
    CGFXSurface& Fondo() { return m_Fondo; }
    CVentanaImagen& Titulo() { return m_Titulo; }
    CGFXStaticControl& LineaEstado() { return m_LineaEstado; }
    CGFXStaticControl& TituloPanel() { return m_TituloPanel; }
    CGFXStaticControl& CaptionOnline(int i) { return m_aCaptionesOnline[i]; }
    CBotonNavegacion& BotonNavegacion(int i) { return m_aBotones[i]; }
    CGFXButtonControl& BotonChat() { return m_BotonChat; }
    // The chat strip of an online game (null without one); the screen owns what it is given.
    CRORIridow* GetTiraChat() const { return m_pTiraChat; }
    void PonerTiraChat(CRORIridow* tira)
    {
        delete m_pTiraChat;
        m_pTiraChat = tira;
    }
    const char* GetPaginaAyuda() const { return m_pszAyuda; }
    const char* GetTituloAyuda() const { return m_pszTituloAyuda; }

    // ---- section panel -----------------------------------------------------------
    int GetNumOpcionesPanel() const { return m_nNumOpciones; }
    COpcionPanel* GetOpcionPanel(int i) const { return i >= 0 && i < m_nNumOpciones ? &m_pOpciones[i] : nullptr; }
    int GetEnrollado() const { return m_nEnrollado; }
    // Builds the menu of a section (0 manager, 1 finances, 2 market, 3
    // follow-up, 4 coaches).
    void PanelManager();
    void PanelFinanzas();
    void PanelMercado();
    void PanelSeguimiento();
    void PanelEntrenador();
    void ConstruirSeccion(int seccion);
    // Adds one menu entry at `fila`, or with `indice` -1 finishes the panel.
    void AnadirOpcionPanel(int indice, int fila, const char* texto, int id, bool negrita);

    // ---- the game-wide flags the layout reads ------------------------------------
    // A human-managed club's match or its post-match screens are running.
    static bool s_bPartidoEnJuego;
    // A competition's own screen loop is running.
    static bool s_bPantallaCompeticion;
    // The options window of the options button (10000); null: the button does nothing.
    static CKlbGFXPopup* (*s_pCrearOpciones)(CRORIridow* padre);
    // Whether the competition screens have a results (920) or standings
    // (921) page for a group of a competition; null: they have both.
    static bool (*s_pTienePagina)(CCompeticion* competicion, int grupo, int idPantalla);
    // Shows a help page with its title (button 10001); null: nothing.
    static void (*s_pMostrarAyuda)(const char* pagina, const char* titulo);

    // ---- command handlers of the base map ------------------------------------------
    void TerminarConId(CRORIridow* control);
    void IrAPantalla(CRORIridow* control);
    void CambiarSeccion(CRORIridow* control);
    void AbrirOpciones(CRORIridow* control);
    void MostrarAyuda(CRORIridow* control);
    void OpcionesPartido(CRORIridow* control);
    void ConfirmarSalirMenu(CRORIridow* control);
    void AbandonarCompeticion(CRORIridow* control);
    void ConfirmarSalirWindows(CRORIridow* control);

    GFXW_MAPA_MENSAJES();

    void PaintWindow(CGFXDrawContext& dc) override;
    void GFXEvTimer(uint32_t id, uint32_t cuenta) override;

protected:
    // Builds the section buttons, picks the section of the screen and builds
    // its menu.
    void ConstruirPanel();
    void BorrarOpcionesPanel();
    void ReservarOpcionesPanel(int cuenta);
    void PintarPanel(CGFXDrawContext& dc);
    // Creates a standard button with its two pictures and tooltip.
    void CrearBoton(int indice, int id, int x, int y, uint32_t estilo, CGFXSurface* imagenes, const char* tooltip,
                    const CGFXSurface* medida = nullptr);
    // The online parts of the screen timer: captions 1 to 3.
    void TemporizadorOnline();

    CGFXStaticControl m_aCaptionesOnline[3];  // time left, next-match countdown, next match
    CGFXButtonControl m_BotonChat;            // 1000, beside the chat strip
    CRORIridow* m_pTiraChat = nullptr;        // owned chat strip of an online game
    int m_nCreacion = 0;                      // what CrearDialogo gave (0: no dialog was created)
    CGFXSurface m_Fondo;                      // the screen's background picture
    CEquipo* m_pEquipo = nullptr;             // the team the screen shows; may be null
    CVentanaImagen m_Titulo;                  // title at the top right
    CGFXStaticControl m_LineaEstado;          // tooltip line at the bottom
    uint8_t m_bMarco = 0;                     // the standard frame was built
    const char* m_pszAyuda = nullptr;         // help page
    const char* m_pszTituloAyuda = nullptr;   // its title
    CBotonNavegacion m_aBotones[kNumBotones];
    int m_nNumOpciones = 0;                   // section panel entries
    COpcionPanel* m_pOpciones = nullptr;
    int m_nEnrollado = 100;                   // roll-in value 32..100
    CGFXStaticControl m_TituloPanel;
    int m_nRestanteOnline = -1;               // remaining seconds noted by the online timer (-1 none)
    bool m_bHayRestante = false;
};

// What the program does when its window is closed or its display lost (installed as the pump's
// CGFXSistema::PonerSinEntrada): with the display gone the run `modal` ends with kFlujoSalir at
// once; a window closed by the user on the start menu quits, over a match shown in 3D the match is
// held and its window asks in its own menus (CSimulador::PreguntarCierreVentana), and anywhere else
// it asks the quit button's question on top of what shows, so that no game is left unasked. A yes ends every run
// with kFlujoSalir, innermost first, and says on the error output why the program ends.
void AlCerrarVentana(CRORIridow* modal);
// The same with the display's state given: shown (`hayPantalla`) and in 3D (a match's picture),
// and whether a signal asked the program to end (`porSenal`: every run ends at once, unasked).
void ResponderCierreVentana(CRORIridow* modal, bool hayPantalla, bool en3D, bool porSenal = false);
// True while the question of a closed window is up or its yes is ending the runs (tests).
bool CierreVentanaEnCurso();

// The section of a screen id: 0 to 4, or -1 for none.
int SeccionDePantalla(int idPantalla);
// The section panel's state shared by all screens: current section (-1
// none), last rolled section, current and previous panel pictures.
struct CEstadoPanel {
    int seccion = -1;
    int ultimaEnrollada = -1;
    int actual = -1;
    int anterior = 0;
};
CEstadoPanel& EstadoPanel();
// The five section titles, filled from the texts.
const char* TituloSeccion(int seccion);
