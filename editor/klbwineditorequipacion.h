// KLBWinEditorEquipacion, the team editor (screen 1001) that the start menu opens: a team chosen on
// the world map, its squad stepped through with the arrows, the team's, stadium's and player's names,
// the player's sixteen rows (role and fifteen attributes with their point groups), the kit captions
// and colour bars, and the animated 3D preview of the current player in his kit turning on the right.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/botones.h"
#include "editor/dialogovistaorbita.h"
#include "editor/kitseditor.h"
#include "editor/vistajugador3d.h"
#include "platform/lienzo/3d/geometria.h"
#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/edicion.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/lista.h"

class CEquipo;
class CJugador;
class KLBWinEditorEquipacion;
class KLBWinEditorJug;

// A player's edit entry: changes noted for the next save, the name typed and the free points of
// the three groups.
struct CEntradaEditorJugador {
    uint8_t m_bModificado = 0;
    char m_szNombre[259] = {};
    uint32_t m_aPuntos[3] = {0, 0, 0};
};

// One of the sixteen rows: the role (row 0) or an attribute as half stars and its value.
class CFilaAtributo : public CGFXButtonControl {
public:
    // Where the value in figures starts, right of the half stars (which end before it).
    static constexpr int kXValorFila = 114;
    void PaintWindow(CGFXDrawContext& dc) override;
    uint32_t m_nValor = 0;
    int m_nFila = 0;
    KLBWinEditorEquipacion* m_pEditor = nullptr;
};

// A kit colour's bar: the colour, inside a frame that reads on the screen beneath, so that a colour
// as dark (or as light) as the screen still shows where its bar is.
class CBarraColorKit : public CGFXStaticControl {
public:
    void PaintWindow(CGFXDrawContext& dc) override;
    CColor m_cMarco = CColor(200, 200, 200);
};

// The team's nano badge, "MEDIA EQUIPO", the squad's average as big stars and in figures.
class CVentanaMediaEquipo : public CRORIridow {
public:
    void PaintWindow(CGFXDrawContext& dc) override;
    // The squad's average: each player's four basic skills summed and divided by 4, averaged.
    static uint32_t Media(const CEquipo* equipo);
    CEquipo* m_pEquipo = nullptr;
};

// The current player's average of his four basic skills.
class CVentanaMediaJugador : public CRORIridow {
public:
    void PaintWindow(CGFXDrawContext& dc) override;
    CJugador* m_pJugador = nullptr;
};

class KLBWinEditorEquipacion : public CDialogoVistaOrbita {
public:
    static constexpr int kIdPantalla = 1001;
    static constexpr int kFilas = 16;
    static constexpr uint32_t kIdEquipo = 500;
    static constexpr uint32_t kIdCampoTexto = 501;
    static constexpr uint32_t kIdSiguiente = 503;
    static constexpr uint32_t kIdAnterior = 504;
    static constexpr uint32_t kIdGrabar = 505;
    static constexpr uint32_t kIdPersonalizar = 506;
    static constexpr uint32_t kIdFlechasKit = 507;    // 507 to 518
    static constexpr uint32_t kIdRestaurar = 524;     // 524 to 528
    static constexpr uint32_t kIdMas = 550;           // 550 to 565
    static constexpr uint32_t kIdMenos = 566;         // 566 to 581
    static constexpr uint32_t kIdFila = 575;          // 575 to 590
    static constexpr uint32_t kIdSalir = 900;
    static constexpr int kXVista = 335, kYVista = 10, kAnchoVista = 182, kAltoVista = 372;

    KLBWinEditorEquipacion();
    ~KLBWinEditorEquipacion() override;
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;
    virtual int CrearControles(CRORIridow* padre, CEquipo* objeto);

    // The save questions (yes: 2). Tests put a stand-in here; null asks in a message window.
    static int (*s_pPreguntar)(const char* texto);

    // Asks a yes/no question (through s_pPreguntar when set); true only for yes.
    static bool Preguntar(const char* texto);
    // The message that a save failed (tests put a stand-in here; null shows it in a message window
    // with an OK button).
    static void (*s_pAvisar)(const char* texto);
    static void Avisar(const char* texto);

    // Runs the appearance editor modally and gives its end (tests put a stand-in here that drives
    // the screen; null runs it).
    static int (*s_pEjecutarEditorJug)(KLBWinEditorJug* pantalla);

    // The team chosen on the world map (its result: a team id, 0, or a flow code). Tests put a
    // stand-in here; null runs the real selector.
    static int (*s_pElegirEquipo)(KLBWinEditorEquipacion* pantalla, const CLista<uint32_t>& lista);

    void OnElegirEquipo(CRORIridow* control);
    void OnJugadorSiguiente(CRORIridow* control);
    void OnJugadorAnterior(CRORIridow* control);
    void OnSalir(CRORIridow* control);
    void OnGrabar(CRORIridow* control);
    void OnSubirAtributo(CRORIridow* control);
    void OnBajarAtributo(CRORIridow* control);
    // The kit arrows 507 to 518: kit (both), part, template, slot colours 1 to 3 (back, forward).
    void OnFlechaKit(CRORIridow* control);
    // 506: the appearance editor for the current team and player.
    void OnPersonalizar(CRORIridow* control);
    // 524 to 528: the question of a restore mode, then the restore on yes.
    void OnRestaurar(CRORIridow* control);
    // Restores: 0 the current player, 1 the team's players, 2 every edited player and team, 3 the
    // team's kits, 4 every kit; each ends by loading the kits again. Gives 1.
    int Restaurar(int modo);
    const GFXW_MSGMAP* GetGFXWMsgMap() const override { return &gfxwMsgMap; }
    static const GFXW_MSGMAP gfxwMsgMap;


    // Loads a team (by id; 0 or an unknown id: nothing): its first squad player current, fresh
    // edit entries, the controls enabled, the preview dressed and turning.
    void CargarEquipo(uint32_t id);
    // Shows the team's names and badge.
    void PonerEquipo(CEquipo* equipo);
    // Makes a squad player current: his name and rows.
    void PonerJugador(CJugador* jugador);
    // Goes to squad index n (within the squad) and dresses the preview for him.
    void IrAJugador(int n);
    // ---- team and player data ----------------------------------------------------------------
    // The point group of a row: 1 for rows 1 to 4, 2 for 5 to 10, 3 for 11 to 15, 0 for the role.
    static int GrupoFila(int fila);
    // The colour a group's rows and its free points' caption are written in (0: the role's row).
    static CColor ColorGrupo(int grupo);
    // Raises or lowers row r of the current player within its group's free points (the role
    // within 0..17); false when nothing changed.
    bool SubirAtributo(int fila);
    bool BajarAtributo(int fila);
    // Writes a row's value into the current player's field (rows 1 to 15).
    void PonerAtributo(int fila, uint32_t valor);
    // Compares the name fields with the names as shown and sets the marks.
    void ActualizarMarcas();
    // Keeps the name typed for the player being left in his entry.
    void DejarJugador();
    // Saves every pending change: the kits, the marked players and the team's and stadium's names,
    // each to its override file. A file that is not written keeps its change pending (nothing saved
    // before is lost: every file is written under a temporary name), and the message names the
    // first such file and says why; false then.
    bool Grabar();
    bool HayCambios() const { return m_Kits.Modificada() || m_bJugadoresModificados || m_bNombresModificados; }
    uint8_t JugadoresModificados() const { return m_bJugadoresModificados; }
    uint8_t NombresModificados() const { return m_bNombresModificados; }
    // A name as it may be stored: at most `limite` characters, without the link markup's
    // characters '<', '>' and '|' and control characters.
    static std::string NombreLimpio(const char* texto, size_t limite);

    // Loads the current team's kits and dresses and starts the preview.
    void CargarEquipaciones();
    // Enables the kit arrows, dresses the preview for the current player and starts it turning.
    void MostrarVista();
    // Dresses the preview for the current player: model, kit, scale, look.
    void VestirVista();
    void CrearVista3D();
    void DestruirVista3D();

    CEquipo* Equipo() const { return m_pEquipo; }
    uint32_t IdEquipo() const { return m_nIdEquipo; }
    uint32_t IndiceJugador() const { return m_nJugador; }
    const std::vector<CEntradaEditorJugador>& Entradas() const { return m_aEntradas; }
    uint8_t Equipacion() const { return static_cast<uint8_t>(m_Kits.Equipacion()); }
    CKitsEditor& Kits() { return m_Kits; }
    // Whether the current player is a goalkeeper (he shows the goalkeeper kit).
    bool JugadorPortero() const;

    // The controls (tests drive them).
    CBotonImagen& BotonEquipo() { return m_BotonEquipo; }
    CGFXEditControl& CampoEquipo() { return m_CampoEquipo; }
    CGFXEditControl& CampoEstadio() { return m_CampoEstadio; }
    CGFXEditControl& CampoJugador() { return m_CampoJugador; }
    CBotonImagen& FlechaAnterior() { return m_FlechaAnterior; }
    CBotonImagen& FlechaSiguiente() { return m_FlechaSiguiente; }
    CFilaAtributo& Fila(int r) { return m_aFilas[r]; }
    CBotonImagen& Mas(int r) { return m_aMas[r]; }
    CBotonImagen& Menos(int r) { return m_aMenos[r]; }
    CGFXStaticControl& PuntosGrupo(int g) { return m_aPuntos[g]; }
    CGFXStaticControl& CaptionGrupo(int g) { return m_aCaptionsGrupo[g]; }
    CGFXStaticControl& CaptionFila(int r) { return m_aCaptions[r]; }
    CVentanaMediaEquipo& MediaEquipo() { return m_MediaEquipo; }
    CVentanaMediaJugador& MediaJugador() { return m_MediaJugador; }
    CGFXStaticControl& CaptionKit() { return m_CaptionKit; }
    CGFXStaticControl& CaptionParte() { return m_CaptionParte; }
    CGFXStaticControl& CaptionPlantilla() { return m_CaptionPlantilla; }
    CBarraColorKit& Barra(int i) { return m_aBarras[i]; }
    CBotonImagen& FlechaKit(int i) { return m_aFlechasKit[i]; }
    CBotonImagen& BotonRestaurar(int i) { return m_aRestaurar[i]; }
    // The captions that say what the restore buttons above them restore: 0 players, 1 kits.
    CGFXStaticControl& CaptionRestaurar(int i) { return m_aCaptionsRestaurar[i]; }
    CBotonImagen& BotonGrabar() { return m_Grabar; }
    CBotonImagen& Personalizar() { return m_Personalizar; }
    // The line saying what to do first, shown until a team is loaded.
    CGFXStaticControl& AvisoSinEquipo() { return m_AvisoSinEquipo; }

private:
    // The one step of both: a row up (subir) or down.
    bool CambiarAtributo(int fila, bool subir);
    void CrearBotonImagen(CBotonImagen& b, int x, int y, uint32_t id, CGFXSurface* imagenes, const char* texto,
                          const char* tooltip);
    void MostrarPuntos();
    void MostrarKit();
    void LimpiarEntrada(std::size_t i);
    // Deletes squad player i's edited copy, reads his clean copy back and clears his entry.
    void RestaurarJugadorEn(int i);

    CEquipo* m_pEquipo = nullptr;
    uint32_t m_nIdEquipo = 0;
    uint32_t m_nJugador = 0;
    std::vector<CEntradaEditorJugador> m_aEntradas;
    char m_szIniciales[3][256] = {};
    uint8_t m_bJugadoresModificados = 0, m_bNombresModificados = 0;
    // The three kits, the selection of kit, part and template, and the kits' marks.
    CKitsEditor m_Kits;

    // Pictures: team button (off, on, alpha), arrows (left off/on and their alphas, then the right),
    // plus and minus (off, on, alpha each), the big buttons (off, on and their alphas).
    CGFXSurface m_aBotonEquipo[4];
    CGFXSurface m_aFlechas[8];
    CGFXSurface m_aMasMenos[8];
    CGFXSurface m_aBoton[4];
    CGFXSurface m_aLineas[6];

    CBotonImagen m_BotonEquipo;
    CGFXEditControl m_CampoEquipo, m_CampoEstadio, m_CampoJugador;
    CVentanaMediaEquipo m_MediaEquipo;
    CBotonImagen m_FlechaAnterior, m_FlechaSiguiente;
    CGFXStaticControl m_Parametros;
    CGFXStaticControl m_aCaptions[kFilas];
    CFilaAtributo m_aFilas[kFilas];
    CBotonImagen m_aMas[kFilas], m_aMenos[kFilas];
    CGFXStaticControl m_aCaptionsGrupo[3], m_aPuntos[3];
    CGFXStaticControl m_CaptionMedia;
    CVentanaMediaJugador m_MediaJugador;
    CGFXStaticControl m_CaptionKit, m_CaptionParte, m_CaptionPlantilla;
    CBarraColorKit m_aBarras[3];
    CBotonImagen m_aFlechasKit[12];
    CBotonImagen m_aRestaurar[5];
    CGFXStaticControl m_aCaptionsRestaurar[2];  // under the players' three and the kits' two
    CBotonImagen m_Grabar, m_Personalizar;
    CGFXStaticControl m_AvisoSinEquipo;
};

// The team editor's constructor for the screen factory (1001).
CKlbGFXDialog* CrearEditorEquipacion();
