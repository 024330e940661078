// KLBWinTacticas, the tactics screen (924): the club's four tactics, the eleven positions on the
// tactic pitch, player swaps, the passing style, undo and cancel, and the predefined formations with
// their chooser CDlgTacticasPredefinidas.
#pragma once
#include <cstdint>
#include <string>

#include "app/botones.h"
#include "app/dialogolistas.h"
#include "app/filatactica.h"
#include "app/graficosglobales.h"
#include "app/klbgfxdialog.h"
#include "app/listamulticolumna.h"
#include "app/selectores.h"
#include "core/tactica.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/edicion.h"
#include "screens/competitions/widgets/cabeceraoficina.h"
#include "screens/mapamensajes.h"

class CEquipo;
class CJugador;
class KLBWinTacticas;

// The heading bar over the eleven rows: fixed headings and those of the selected tab.
class CBarraEncabezadosTactica : public CGFXControl {
public:
    int Crear(CRORIridow* padre, const CPunto& pt);
    void PonerPestana(int pestana);
    int GetPestana() const { return m_nPestana; }
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    CGFXSurface m_Normal, m_Resaltada, m_Alfa;
    int m_nPestana = 0;
};

// The three-tab strip: a tab choice goes to the heading bar and the eleven rows.
class CPestanasTactica : public CPestanas {
public:
    KLBWinTacticas* m_pPantalla = nullptr;
    void AplicarPestana(bool refrescar) override;
};

// A transparent layer over the tactic pitch through which the markers are dragged.
class CCapaArrastreTactica : public CRORIridow {
public:
    KLBWinTacticas* m_pPantalla = nullptr;
    CCampoTactico* m_pCampo = nullptr;
    void GFXEvMouseLDown(const CPunto& pt, uint32_t teclas) override;
    void GFXEvMouseMove(const CPunto& pt, uint32_t teclas) override;
    void GFXEvMouseLUp(const CPunto& pt, uint32_t teclas) override;
    void GFXEvMouseRDown(const CPunto& pt, uint32_t teclas) override;
    void PaintWindow(CGFXDrawContext&) override {}

private:
    CGFXButtonControl* m_pArrastrado = nullptr;
    CPunto m_ptAgarre;
};

// The chooser of the ten predefined formations: ends with the index 0..9, or 902.
class CDlgTacticasPredefinidas : public CKlbGFXPopup {
public:
    static constexpr int kNinguna = 10;
    static constexpr int kCancelar = 902;

    int Crear(CRORIridow* padre);
    int GetResaltada() const { return m_nResaltada; }
    CGFXButtonControl& Boton(int i) { return m_aBotones[i]; }
    CGFXButtonControl& BotonCancelar() { return m_Cancelar; }

    void OnElegir(CRORIridow* control);
    void OnCancelar(CRORIridow* control);
    void OnEntrar(CRORIridow* control);
    void OnSalir(CRORIridow* control);
    void PaintWindow(CGFXDrawContext& dc) override;
    GFXW_MAPA_MENSAJES();

    // The caption rectangle of formation i in the chooser.
    static CRectangulo RectanguloNombre(int i);

private:
    CGFXSurface m_Fondo, m_aCampos[kNumTacticasPredefinidas], m_BotOn, m_BotOff, m_BotOnAlfa;
    class CBotonNombre : public CGFXButtonControl {
    public:
        void PaintWindow(CGFXDrawContext& dc) override;
    } m_aBotones[kNumTacticasPredefinidas];
    CBotonOpcion m_Cancelar;
    int m_nResaltada = kNinguna;
};

// Reads predefined formation n (0..9) from its file into eleven entries
// (LeerEntradasTacticaPredefinida: a file that is there and not taken is said).
bool LeerTacticaPredefinida(int n, CEntradaTactica (&entradas)[CTactica::kNumEntradas]);

// The manager's own tactics: slots 0 to kNumTacticasUsuario - 1, each the file
// "tactics\usuario%02u.tac": the name in a 25-byte field (at most 24
// characters, zero-padded), then the eleven entries in block form (1,848
// bytes). Written under a temporary name renamed at the end, so a failed save
// leaves the slot's former file; `error`, when given, takes the system's error
// number of the step that failed (0 for a save that went out, or failed for a
// reason of the game's own).
constexpr int kNumTacticasUsuario = 8;
constexpr int kTamNombreTacticaUsuario = 25;
char* RutaTacticaUsuario(char* buffer, int tam, int n);
bool GrabarTacticaUsuario(int n, const char* nombre, const CTactica& tactica, int* error = nullptr);
// What the tactics screen says of a save into slot n that did not go out: the slot's file as the
// user finds it in the game folder, why (from `error`, as GrabarTacticaUsuario gave it) and that
// the slot keeps what it held.
std::string TextoTacticaNoGrabada(int n, int error);
// Reads a slot as a predefined formation is read: taken only when the file
// holds exactly the name field and the eleven blocks, the name ends inside
// its field and every point lies on the board; otherwise false with `nombre`
// and `entradas` as they were (a file that is there but does not read is moved
// aside, "usuario03.tac.danado", and said; one the game may not read is said as
// such and left, and a save into its slot keeps it aside as
// "usuario03.tac.ilegible" first). Either may be null to read only the other.
bool LeerTacticaUsuario(int n, char* nombre, CEntradaTactica (*entradas)[CTactica::kNumEntradas]);

// The window of the manager's own tactics: the eight slots with their names, and when saving the
// name field. Saving, a click on a slot (confirmed when it holds a tactic) ends it with the slot and
// leaves the name in `m_pNombreElegido`; loading, a click on a filled slot ends it with the slot.
// Cancel ends it with 902.
class CDlgTacticasUsuario : public CKlbGFXPopup {
public:
    static constexpr int kCancelar = 902;
    static constexpr uint32_t kPrimeraRanura = 560;
    static constexpr uint32_t kCampoNombre = 580;

    // Made over `padre` with the slots read; null when it could not be made.
    static CDlgTacticasUsuario* Abrir(CRORIridow* padre, bool grabar, const char* nombre);
    static CRectangulo RectanguloRanura(int i);

    int Crear(CRORIridow* padre, bool grabar, const char* nombre);
    bool Grabar() const { return m_bGrabar; }
    const char* GetNombre() const;
    CGFXButtonControl& Ranura(int i) { return m_aRanuras[i]; }
    CGFXEditControl& Campo() { return m_Campo; }
    CGFXButtonControl& BotonCancelar() { return m_Cancelar; }

    void OnRanura(CRORIridow* control);
    void OnCancelar(CRORIridow* control);
    void PaintWindow(CGFXDrawContext& dc) override;
    // Once the window is up: what listing the slots said (a slot's file kept aside as damaged) is
    // shown over it at once, so that the slot it leaves empty is told why.
    bool ModalIdle() override;
    GFXW_MAPA_MENSAJES();

    char* m_pNombreElegido = nullptr;  // kTamNombreTacticaUsuario bytes, or null

private:
    class CBotonRanura : public CGFXButtonControl {
    public:
        // Reads slot `ranura`: its number and name, or the empty mark.
        void Poner(int ranura);
        bool Llena() const { return m_bLlena; }
        void PaintWindow(CGFXDrawContext& dc) override;

    private:
        bool m_bLlena = false;
    } m_aRanuras[kNumTacticasUsuario];
    CGFXEditControl m_Campo;
    CGFXSurface m_BotOn, m_BotOff, m_BotOnAlfa;
    CBotonOpcion m_Cancelar;
    bool m_bGrabar = false;
    bool m_bAvisosDichos = false;  // see ModalIdle
};

class KLBWinTacticas : public CKlbGFXDialog {
public:
    static constexpr int kIdPantalla = 924;
    static constexpr int kNumFilas = 11;
    static constexpr uint32_t kPrimeraFila = 400;
    static constexpr uint32_t kPrimerIndicador = 690;
    static constexpr uint32_t kPrimeraTactica = 630;
    // Row colours by the zone of the formation position.
    static constexpr uint32_t kColorPortero = 0xFFFFAD;
    static constexpr uint32_t kColorDefensa = 0xDEFBD6;
    static constexpr uint32_t kColorMedio = 0xCECFFF;
    static constexpr uint32_t kColorAtaque = 0xFFBEAD;

    ~KLBWinTacticas() override;
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;

    // ---- operations ----
    void AplicarAlineacionAutomatica();
    void ColorearFila(int j);
    void MostrarTactica(const char* nombre, const CEntradaTactica* entradas);
    void MarcarModificada(int k);
    void CargarPredefinida();
    // The current tactic saved in, or loaded from, one of the manager's own slots.
    void GrabarTacticaPropia();
    void CargarTacticaPropia();
    // A marker of the pitch dropped with its top-left corner at `pt` (pitch coordinates).
    void MoverMarcador(uint32_t id, const CPunto& pt);
    void CancelarPendiente();
    void PonerPestana(int pestana);
    // The colour of row j for the current tactic.
    uint32_t ColorFila(int j) const;

    // ---- message map ----
    void OnVistaFilas(CRORIridow* control);
    void OnRealinear(CRORIridow* control);
    void OnDeshacer(CRORIridow* control);
    void OnCancelar(CRORIridow* control);
    void OnGrabarCargar(CRORIridow* control);
    void OnPredefinidas(CRORIridow* control);
    void OnEstiloPase(CRORIridow* control);
    void OnElegirTactica(CRORIridow* control);
    void OnFila(CRORIridow* control);
    void OnFicha(CRORIridow* control);
    void OnRoles(CRORIridow* control);
    void OnEntrarFila(CRORIridow* control);
    void OnSalirFila(CRORIridow* control);
    void GFXEvMouseRDown(const CPunto& pt, uint32_t teclas) override;
    GFXW_MAPA_MENSAJES();

    // The passing style of a club (1 short passing, 0 long ball).
    static int EstiloPase(const CEquipo* equipo);
    static void PonerEstiloPase(const CEquipo* equipo, int estilo);

    // ---- state (read by the program's checks) ----
    int GetObjeto() const { return m_nObjeto; }
    int GetPendiente() const { return m_nPendiente; }
    bool Modificada(int t) const { return m_abModificada[t] != 0; }
    int PosicionDeshacer(int t) const { return m_anPosicion[t]; }
    const CTactica& Copia(int t) const { return m_aCopias[t]; }
    CBotonJugadorCampo& Fila(int j) { return m_aFilas[j]; }
    CCampoTactico& Campo() { return m_Campo; }
    CGFXButtonControl& Boton(uint32_t id);
    CBarraEncabezadosTactica& Encabezados() { return m_Encabezados; }

private:
    CTactica& Actual();
    void CrearFilas();
    void CrearCampo();

    int m_nObjeto = 0;
    CTactica m_aCopias[4] = {};
    char m_aszNombres[4][CTactica::kTamNombre] = {};
    uint8_t m_abModificada[4] = {};
    int m_anPosicion[4] = {};
    CEntradaTactica m_aDeshacer[4] = {};
    int m_nPendiente = -1;

    CBotonJugadorCampo m_aFilas[kNumFilas];
    CRORIridow m_aFondosFila[kNumFilas];
    CBarraEncabezadosTactica m_Encabezados;
    CPestanasTactica m_Pestanas;
    CCampoTactico m_Campo;
    CCapaArrastreTactica m_Capa;
    CLeyenda m_Leyenda;
    CCabeceraPlantilla m_Cabecera;
    CCabeceraOficina m_Oficina;
    CBotonCasilla m_Parametros, m_Calificacion;
    CBotonOpcion m_Realinear;
    CBotonImagen m_Deshacer, m_Cancelar, m_Cargar, m_Grabar, m_Predefinidas;
    CBotonCasilla m_EstiloPase;
    CBotonCasilla m_aTacticas[4];
    CGFXSurface m_aImagen[10], m_aImagenAlfa[10];
    CGFXSurface m_BotOn, m_BotOff, m_BotOnAlfa, m_BotOffAlfa;
    CGFXSurface m_aMarcoFila[8];
};

// Registers the screen with the factory (924).
void InstalarPantallaTacticas();
