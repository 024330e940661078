// KLBWinHighlights, the live-match screen (954) from which a human manager follows and directs his
// club's match: pitch view with discs and ball, minute, phase, score, possession, the incidents list
// and the buttons to the team screens; CListaSucesos, its incidents list, and the pitch view's windows.
#pragma once
#include <cstdint>
#include <string>

#include "app/botones.h"
#include "app/graficosglobales.h"
#include "app/klbgfxdialog.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/lista.h"
#include "screens/competitions/widgets/cabeceraoficina.h"
#include "screens/mapamensajes.h"

class CControlPartido;
class CEquipo;
class CSimulador;

// One row of the incidents list.
struct CFilaSuceso {
    int32_t m_nMinuto = 0;   // 0: the row shows no minute
    int32_t m_nTipo = 0;
    int32_t m_nLado = 0;
    int32_t m_nJugador = 0;
    bool m_bTanda = false;   // a goal of the shoot-out: a kick scored, told as such, with no minute
};

// The incidents list: four rows from the scroll position and a scroll bar.
// The rows belong to the object, so closing and re-creating the window keeps them.
class CListaSucesos : public CGFXDialog {
public:
    static constexpr int kFilasVisibles = 4;
    static constexpr int kAltoFilaSucesos = 20;  // a row of the list, in points
    static constexpr uint32_t kIdBarra = 200;

    int Crear(CRORIridow* padre, const CRectangulo& rc);
    void Anadir(const CFilaSuceso& fila);
    int GetNum() const { return m_aFilas.GetNum(); }
    const CFilaSuceso& GetFila(int i) const { return m_aFilas[i]; }
    // The text of a row (the two teams of the match given for the names).
    static std::string TextoFila(const CFilaSuceso& fila, const CEquipo* local, const CEquipo* visitante,
                                 bool nombreCorto = false);
    // The text of a row as it fits `ancho` points in `fuente`: with the club's short name where its
    // whole name makes the line too long, and shortened with dots where even that does not fit.
    static std::string TextoFilaQueCabe(const CFilaSuceso& fila, const CEquipo* local, const CEquipo* visitante,
                                        const CGFXFontInfo& fuente, int ancho);
    static constexpr int kAnchoTextoFila = 342;  // from the minute's column to the list's right edge
    int GetPosicion() const;
    CScrollBarKlb& Barra() { return m_Barra; }

    void OnBarra(CRORIridow* control);
    void PaintWindow(CGFXDrawContext& dc) override;
    GFXW_MAPA_MENSAJES();

    const CEquipo* m_pLocal = nullptr;
    const CEquipo* m_pVisitante = nullptr;

private:
    void AjustarBarra();
    CLista<CFilaSuceso> m_aFilas;
    CScrollBarKlb m_Barra;
};

// A player's disc: its picture by its value (checked state), the shirt number over it in the ink
// that reads best on the disc's colour in that state (the colour also fills a disc without a picture).
class CMarcadorJugador : public CRORIridow {
public:
    void PaintWindow(CGFXDrawContext& dc) override;
    void PonerColores(CColor reposo, CColor marcado);
    CColor Color(int estado) const { return m_aColor[estado ? 1 : 0]; }
    CColor Numero(int estado) const { return m_aNumero[estado ? 1 : 0]; }

private:
    CColor m_aColor[2] = {CColor(255, 255, 255), CColor(255, 255, 255)};
    CColor m_aNumero[2] = {CColor(0, 0, 0), CColor(0, 0, 0)};
};

// A label that draws only its text.
class CEtiquetaNombre : public CRORIridow {
public:
    void PaintWindow(CGFXDrawContext& dc) override;
};

// The ball: ten frames by height; its value is the frame painted (other values paint nothing).
class CMarcadorBalon : public CRORIridow {
public:
    static constexpr int kNumFrames = 10;
    static constexpr int kAncho = 28;
    static constexpr int kAlto = 26;
    void CargarFrames();
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    CGFXSurface m_aFrame[kNumFrames], m_aMascara[kNumFrames];
    CGFXSurface m_Borde;  // the dark ring's ink, the window's size
};

// One entry of a player list: number and name.
class COpcionListaJugador : public COpcionBoton {
public:
    using COpcionBoton::COpcionBoton;
    void PaintWindow(CGFXDrawContext& dc) override;
};

// The "LISTA" drop-down of one side: its click refills both lists first.
class CBotonListaJugadores : public CBotonKlb {
public:
    void Clicked() override;

protected:
    COpcionBoton* NuevaOpcion(int id, const char* texto, uintptr_t valor, uint8_t extra) override;
};

// The possession bar's two parts: each side in the colour of the kit it wears in the match.
struct SColoresPosesion {
    CColor local = CColor(200, 40, 40);
    CColor visitante = CColor(40, 70, 200);
};
// Two parts of the bar read apart from this distance of their colours on (0..441), a part reads
// against the board around the bar from the smaller one, and a disc of that colour on the pitch's
// green from the middle one.
constexpr double kDistanciaPartesPosesion = 120.0;
constexpr double kDistanciaFondoPosesion = 60.0;
constexpr double kDistanciaCespedPosesion = 90.0;
// The pitch's green on the 2D view.
inline const CColor kColorCespedHighlights = CColor(40, 120, 50);
// The ball's colour on the view (white, with a dark ring around it).
inline const CColor kColorBalonHighlights = CColor(255, 255, 255);
// The bar's colours from each side's colours, their first the kit's (up to three each, `n` given),
// over the board `fondo` around the bar; the players' discs on the pitch `cesped` wear the same two.
// The rule: the home side keeps its first colour, lightened or darkened (away from the board's
// lightness) until it stands apart from the board and from the pitch; the away side takes the
// first of its colours that stands apart from the home part, from the board and from the pitch (its
// kit, else its badge's colours), and where none does, its first colour lightened against a dark
// home part or darkened against a light one until it does (at worst white or black). So two red
// clubs show a red part and a light pink one, never two alike, and a green club a green light
// enough to stand out on the grass.
SColoresPosesion ColoresBarraPosesion(const CColor* local, int nLocal, const CColor* visitante, int nVisitante,
                                      CColor fondo, CColor cesped = kColorCespedHighlights);
// The disc of the man on the ball, the same for both sides: the mark picture's own colour `propia`
// where it stands apart from both sides' discs and from the ball by the parts' distance, and from
// the pitch by the pitch's; else the first of a yellow, a cyan, a magenta and black that does (at
// worst the one farthest from the nearer side).
CColor ColorMarcaDiscos(CColor propia, const SColoresPosesion& lados, CColor cesped = kColorCespedHighlights,
                        CColor balon = kColorBalonHighlights);
// The shirt number's ink on a disc: black or white, whichever reads with the higher contrast.
CColor ColorNumeroDisco(CColor disco);
// `arte` recoloured to `color` into `r`: its main colour (the commonest where the mask `mascara`
// shows it, or anywhere without a mask) becomes `color`, and every other pixel keeps its lightness
// against the main one (a darker rim stays as much darker, a highlight as much lighter). False and
// `r` empty for an empty picture.
bool TenirArteHighlights(const CGFXSurface& arte, const CGFXSurface& mascara, CColor color, CGFXSurface& r);
// The commonest colour of `arte` where `mascara` shows it (anywhere without a mask); `otro` when the
// picture is empty.
CColor ColorPrincipalArte(const CGFXSurface& arte, const CGFXSurface& mascara, CColor otro);

class KLBWinHighlights : public CKlbGFXDialog {
public:
    static constexpr int kIdPantalla = 954;
    static constexpr int kYPrimeraTactica = 318;  // the first tactic button's top on the screen, 33 apart
    static constexpr int kNumFases = 7;
    static constexpr int kNumEstela = 40;
    // A track mark's side in points, and how far up and left of the player's point its corner is.
    static constexpr int kLadoMarcaEstela = 11;
    static constexpr int kDesvioMarcaEstela = 6;
    static constexpr int kNumDiscos = 11;
    // Results of the modal run the match control acts on.
    static constexpr int kResultadoJugar = 0;
    static constexpr int kResultadoRepeticion = 1;

    KLBWinHighlights();
    ~KLBWinHighlights() override;

    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;

    // ---- operations of the match control and the simulator ----
    void PonerPartido(CSimulador* simulador);
    void RefrescarMarcadores();
    void PonerVelocidad();
    void ActualizarEstado(bool mostrarJugar);
    void PonerMinuto(int minuto, int minutoParte, bool repintar);
    void PonerMarcador(int local, int visitante, bool repintar);
    // The shoot-out's kicks scored by each side, read from the match control: while the kicks are
    // taken, and after the whistle of a match they decided. False (and 0 - 0) otherwise.
    bool MarcadorTanda(int& local, int& visitante) const;
    void PonerPosesion(int porcentaje, bool repintar);
    void AnadirEvento(int tipo, int lado, int jugador) { AnadirEvento(tipo, lado, jugador, -1); }
    // The same with the row's minute given (a goal's, as the live match recorded it); -1: the
    // screen's minute.
    void AnadirEvento(int tipo, int lado, int jugador, int minuto);
    void Mostrar();
    void Cerrar();
    // Runs the screen modally; with `sinEspera` the run ends with 0 as soon as
    // no command waits (the match goes on), otherwise it waits for a command.
    int Ejecutar(bool sinEspera);

    // Each side's colours for the possession bar, the first the kit's it wears in this match (the
    // home kit, the away side's chosen against it as the match's window chooses it), then its badge's
    // two; false for a side with none. Tests put their own in.
    static bool (*s_pColoresLado)(CEquipo* local, CEquipo* visitante, int lado, CColor colores[3], int& n);
    const SColoresPosesion& ColoresPosesion() const { return m_ColoresPosesion; }
    // The disc of the man on the ball (both sides), chosen with the discs' art at each Init.
    CColor ColorMarcaDisco() const { return m_ColorMarca; }

    // ---- the pitch view ----
    // The hint along the foot of the pitch that says how to go on: while the screen waits for the
    // manager (before the kick-off, at a stop, after the final whistle) and while the summary is
    // paused; out of sight otherwise.
    void PonerAyuda();
    void CrearMarcadores();
    // Before the kick-off the pitch has no discs yet (the players take the field when play starts):
    // each side's starting eleven is listed over its half instead, shirt number and name, and the
    // "LISTA" of each side lists them too. Out of sight from the kick-off on.
    void MostrarAlineaciones();
    // A side's eleven as listed before the kick-off: one line a player of line-up places 1 to 11, his
    // name cut to the width `ancho` in `fuente`.
    std::string TextoAlineacion(int lado, const CGFXFontInfo& fuente, int ancho) const;
    static CRectangulo RectAlineacion(int lado)
    {
        return lado == 0 ? CRectangulo(108, 206, 304, 453) : CRectangulo(320, 206, 516, 453);
    }
    CGFXStaticControl& EtiquetaAlineacion(int lado) { return m_aAlineaciones[lado]; }
    void LlenarListasJugadores();
    CPunto CoordenadasRadar(float x, float y) const;
    // Whether the view has room for a mark at a point in metres: the pitch and 3 m around it, and
    // beyond the near touchline down to the incidents list's foot (the list is drawn over him
    // there). A ball cleared into the stands, or a man further off, has no place in the view: his
    // mark would stand over the score and the clock above the pitch, or beside it over the buttons.
    bool PuntoEnVista(float x, float y) const;
    // Where a followed player's track mark stands for the corner the ring keeps: over the drawn
    // pitch (the box the discs' mapping puts the pitch in) wherever his point lies on it, kept
    // inside its lines; empty for a point beyond them, whose mark is not shown.
    CRectangulo RectMarcaEstela(const CPunto& esquina) const;
    // The ball frame of a height in metres: 0 below 0.5, then one per half
    // metre, 9 from 4.5 on.
    static int FrameBalon(float altura);

    // ---- message map ----
    void OnJugar(CRORIridow* control);
    void OnContinuar(CRORIridow* control);
    void OnAbrirAlineacion(CRORIridow* control);
    void OnAbrirPantallaEquipo(CRORIridow* control);
    void OnRepeticion(CRORIridow* control);
    void OnPausa(CRORIridow* control);
    void OnMasLento(CRORIridow* control);
    void OnMasRapido(CRORIridow* control);
    void OnElegirTactica(CRORIridow* control);
    void OnMostrarNombres(CRORIridow* control);
    void OnSeguirJugador(CRORIridow* control);
    void OnAbandonar(CRORIridow* control);
    GFXW_MAPA_MENSAJES();

    void GFXEvKeyDown(int tecla, int repeticion, uint32_t flags) override;
    bool ModalIdle() override;

    // ---- state (read by the match control and the tests) ----
    CControlPartido* m_pControl = nullptr;
    int m_nModoPartido = -1;  // presentation mode of the match; -1: the user's configuration
    CSimulador* m_pSimulador = nullptr;
    int m_nVelocidad = 5;
    int m_nMinuto = 0;
    int m_nMinutoParte = 0;
    int m_nPosesion = 50;
    int m_anGoles[2] = {0, 0};
    int m_nFase = 0;
    // A period has ended and the next one has not kicked off yet: the phase text names the break
    // (half time, or the end of the second half before extra time), not the period to come.
    bool m_bEntrePartes = false;
    bool m_bIniciado = false;
    bool m_bPausa = false;
    bool m_bRepeticion = false;
    bool m_bParadaPendiente = true;
    bool m_bGol = false;
    bool m_bReconstruir = false;
    bool m_bMostrarJugar = true;
    bool m_bSustituciones = false;
    int m_nLargo = 0;   // pitch, metres
    int m_nAncho = 0;
    // Per side: names shown, followed shirt number, track shown, the track
    // ring and its next index, the discs' last points.
    bool m_abNombres[2] = {false, false};
    int m_anSeguido[2] = {0, 0};
    bool m_abEstela[2] = {false, false};
    CPunto m_aEstela[2][kNumEstela];
    int m_anEstela[2] = {0, 0};
    CPunto m_aPuntos[2][kNumDiscos];
    bool m_bEtiquetaA = false;

    CEquipo* Equipo(int lado) const { return m_apEquipos[lado]; }
    CListaSucesos& Sucesos() { return m_Sucesos; }
    CGFXStaticControl& EtiquetaVelocidad() { return m_Velocidad; }
    CGFXStaticControl& EtiquetaFase() { return m_Fase; }
    CGFXStaticControl& EtiquetaMinuto() { return m_Minuto; }
    CGFXStaticControl& EtiquetaGoles(int lado) { return m_aGoles[lado]; }
    CGFXStaticControl& EtiquetaPosesion(int lado) { return m_aPosesion[lado]; }
    CRORIridow& BarraPosesion(int parte) { return m_aBarra[parte]; }
    CGFXButtonControl& BotonJugar() { return m_Jugar; }
    CGFXButtonControl& Boton(uint32_t id);
    CGFXButtonControl& BotonEquipo(int lado, int k) { return m_aBotonesEquipo[lado][k]; }
    CGFXButtonControl& BotonTactica(int lado, int n) { return m_aTacticas[lado][n]; }
    // Where a human side's tactics sign stands on the screen: its picture's size (85 x 23 without
    // it), its foot a few pixels above the first tactic button.
    CRectangulo RectCartelTacticas(int lado) const;
    // Where the replay button stands on the pitch when a goal can be seen again: its picture's size
    // (28 x 17 without it).
    CRectangulo RectRepeticionEnCampo() const;
    CGFXButtonControl& BotonNombres(int lado) { return m_aNombres[lado]; }
    CBotonListaJugadores& Lista(int lado) { return m_aListas[lado]; }
    CMarcadorJugador& Disco(int lado, int i) { return m_aDiscos[lado][i]; }
    CEtiquetaNombre& Nombre(int lado, int i) { return m_aEtiquetas[lado][i]; }
    CRORIridow& Marca(int lado, int i) { return m_aMarcas[lado][i]; }
    CMarcadorBalon& Balon() { return m_Balon; }
    CGFXStaticControl& EtiquetaA() { return m_EtiquetaA; }
    CGFXStaticControl& EtiquetaAyuda() { return m_Ayuda; }
    // The pitch view: 426 by 257 points around the centre spot (312, 329), its lines included.
    static CRectangulo RectCampo() { return CRectangulo(99, 201, 525, 458); }
    // The column the hint stands in when shown: right of the pitch and of the away side's buttons,
    // its foot just above the round buttons at the bottom right it speaks of. The hint takes the
    // column's width and, from its foot up, the lines its text is broken into.
    static CRectangulo ColumnaAyuda() { return CRectangulo(674, 62, 798, 462); }
    // The hint's text broken into the column's lines, the face it is in and the height it takes
    // (its margins included): the widest face in which every line fits whole.
    struct SAyudaEnLineas {
        std::string texto;
        const char* fuente = "Micro8";
        int alto = 0;
    };
    static SAyudaEnLineas AyudaEnLineas(const char* texto);
    // The phase's caption; in the shoot-out it carries the kicks scored ("PENALTIES 2 - 1").
    std::string TextoFase() const;
    // The line under it: the clock, or after a match the shoot-out decided, the kicks scored
    // (its clock, the time play ended, had said nothing of them).
    std::string TextoLineaReloj() const;

private:
    void BuscarEquipos();
    bool Humano(int lado) const;
    void RefrescarLado(int lado);
    void RefrescarBalon();
    void CrearEstela(int lado);
    void VaciarEstela(int lado);
    void EsconderEstela(int lado);
    void CrearBotonesTacticas(int lado);
    void PintarFondo();
    // The phase's caption and the line under it set again from the state (each only when it changed).
    void RefrescarFaseYReloj(bool repintar);
    // The windows that stand over the pitch view or beside it (the incidents list, the player lists'
    // buttons, the team and tactic buttons, the hint) put back above its discs, names and ball,
    // which are raised as they move.
    void PonerControlesEncima();

    // The bar's colours, chosen at the first Init of the match (the kits are read once).
    void ElegirColoresPosesion();
    SColoresPosesion m_ColoresPosesion;
    bool m_bColoresPosesion = false;
    // The discs' and tracks' art in the bar's colours, the marked disc's in the mark colour.
    void TenirDiscos();
    CColor m_ColorMarca = CColor(255, 200, 60);

    CEquipo* m_apEquipos[2] = {nullptr, nullptr};
    bool m_bSinEspera = false;
    CListaSucesos m_Sucesos;
    CGFXStaticControl m_Velocidad, m_Fase, m_Minuto;
    CGFXStaticControl m_aGoles[2], m_aPosesion[2];
    CRORIridow m_aBarra[3];  // home part, away part, divider
    CBotonImagen m_Repeticion, m_Lento, m_Rapido;
    CBotonCasilla m_Pausa;
    CBotonImagen m_Jugar;
    CBotonOpcion m_aBotonesEquipo[2][4];  // 923, 924, 967, 940
    CBotonOpcion m_aTacticas[2][4];       // 104..107
    CBotonCasilla m_aNombres[2];          // 208, 209
    CBotonListaJugadores m_aListas[2];
    CMarcadorJugador m_aDiscos[2][kNumDiscos];
    CEtiquetaNombre m_aEtiquetas[2][kNumDiscos];
    CRORIridow m_aMarcas[2][kNumEstela];
    CMarcadorBalon m_Balon;
    CGFXStaticControl m_EtiquetaA;
    CGFXStaticControl m_Ayuda;
    CGFXStaticControl m_aAlineaciones[2];
    CCabeceraFechaTitulo m_FechaTitulo;
    CGFXSurface m_aArte[12];  // bot10..13 off/on/alpha
    CGFXSurface m_BotOff, m_BotOn, m_BotOffAlfa, m_BotOnAlfa;
    CGFXSurface m_Cartel, m_CartelAlfa, m_Crunom;
    CGFXSurface m_DiscoLocal[2], m_DiscoVisitante[2], m_DiscoAlfa;
    CGFXSurface m_EstelaLocal, m_EstelaVisitante;
    CGFXSurface m_ListaArte[2][3];
};

// Registers the screen with the factory (954).
void InstalarPantallaHighlights();

// A club's name on the score board, fitted to its box `ancho` points wide less a gap on the side the
// two boxes meet: the board's font when the name fits, else the largest smaller size of the same face
// that fits, and at the smallest the name cut with "..." so that the two names never run together.
struct SNombreMarcadorHighlights {
    const char* szFuente = "helneb15";
    std::string sTexto;
};
SNombreMarcadorHighlights NombreMarcadorHighlights(const std::string& nombre, int ancho);
// Points left empty between a name and the box's side where the other club's box begins.
constexpr int kHuecoNombreHighlights = 6;
