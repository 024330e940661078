// KLBWinEstadioNeo, the stadium window (931): the club's ground in an information box, its picture
// (the photo, a generic picture by size or, with the modular stadium, the icon of the stand piece
// being built), the outstanding cost of every work, and one page at a time behind six tabs: match
// day, remodelling, works, attendance graph, hoardings and summary. The window changes only one
// thing in the club: on closing it forgets the works choices made and never confirmed.
#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "app/botones.h"
#include "app/klbgfxdialog.h"
#include "app/ventanaimagen.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/competitions/widgets/cabeceraoficina.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"

class CEquipo;
class CEstadioEquipoClub;
class KLBWinEstadioNeo;

// The club's modular stadium (null when the club has none).
CEstadioEquipoClub* EstadioClub(CEquipo* equipo);

// The generic stadium picture for a ground of `asientos` seats: 0 to 11 from small to large.
uint32_t NumeroImagenEstadio(uint32_t asientos);
// What every work still costs: per works slot the weeks left times the weekly cost, each product
// truncated to whole pesetas, added.
double TotalObrasEstadio(const CEstadioEquipoClub& estadio);
// What the works cost this week: the four slots' weekly costs added.
double CosteSemanalObras(const CEstadioEquipoClub& estadio);

// The level texts of the equipment items (0 floodlights .. 5 wheelchair access), the service rows
// (0 medical, 1 club shop, 2 toilets) and the car parks by storeys. A saved level beyond an item's
// table reads as the highest level the item has.
const char* TextoNivelEquipamiento(int item, int nivel);
const char* TextoNivelServicio(int fila, int nivel);
const char* TextoNivelParking(int plantas);
// The levels as the club's stadium keeps them.
int NivelEquipamiento(const CEstadioEquipoClub& estadio, int item);
int NivelServicio(const CEstadioEquipoClub& estadio, int fila);

// The standard arrow pictures (left and right, on and off, with their masks) of the stadium and
// catering screens' arrow buttons.
struct CFlechasEstadio {
    CImagenesBoton izq, der;
    void Cargar();
    // A right or left arrow: state 0 the off picture, states 2 and 3 the on one.
    void Poner(CGFXButtonControl& boton, bool derecha);
    // The size of the pictures (29 x 27 without them).
    int Ancho() const { return der.m_Off.IsEmpty() ? 29 : der.m_Off.Width(); }
    int Alto() const { return der.m_Off.IsEmpty() ? 27 : der.m_Off.Height(); }
};

// The four works types, in the window's order.
enum ETipoObraEstadio : int { OBRA_GRADAS = 0, OBRA_PARKING, OBRA_EQUIPAMIENTO, OBRA_SERVICIOS, NUM_TIPOS_OBRA };

// A page of the stadium window: a child window at the page's place that draws the background the
// window composed for it, then its own contents.
class CPaginaEstadio : public CRORIridow {
public:
    // The right edge of the framed panel the pages draw on (their windows run a few pixels further):
    // controls on the right of a page end here.
    static constexpr int kDerechaPanel = 300;

    // The head strip of the page's picture (its first 63 rows, a frame of its own) holds the page's
    // title: the name of the tab that opened it.
    static constexpr int kAltoCabecera = 63;

    void PonerImagen(const CGFXSurface* imagen) { m_pImagen = imagen; }
    const CGFXSurface* GetImagen() const { return m_pImagen; }
    void PonerTitulo(const char* titulo) { m_pszTitulo = titulo; }
    const char* GetTitulo() const { return m_pszTitulo; }
    void PaintWindow(CGFXDrawContext& dc) override;

protected:
    // The page window in the frame at `rc`; keeps the team and its stadium.
    bool CrearPagina(KLBWinEstadioNeo& marco, CEquipo* equipo, const CRectangulo& rc);

    CEquipo* m_pEquipo = nullptr;
    CEstadioEquipoClub* m_pEstadio = nullptr;
    const CGFXSurface* m_pImagen = nullptr;
    const char* m_pszTitulo = nullptr;
};

// The attendance graph: a bar of blocks for every week played, scaled by the ground's capacity.
class CPaginaGrafica : public CPaginaEstadio {
public:
    static constexpr int kAltoBloque = 5;
    bool Crear(KLBWinEstadioNeo& marco, CEquipo* equipo);
    void PaintWindow(CGFXDrawContext& dc) override;
    // The bars for the weeks played so far: per week its x and its number of blocks. A ground
    // without capacity has none.
    struct CBarra {
        int x;
        int bloques;
    };
    std::vector<CBarra> Barras() const;
    // The capacity the graph is scaled by: seats and standing places.
    uint32_t Capacidad() const;

private:
    CGFXSurface m_Bloque;
};

// The summary: every installation in its present state, the capacity, the prices and the
// hoardings' occupancy.
class CPaginaResumen : public CPaginaEstadio {
public:
    bool Crear(KLBWinEstadioNeo& marco, CEquipo* equipo);
    void PaintWindow(CGFXDrawContext& dc) override;
};

// The works being built: what each adds, what is left to pay and for how many weeks, and the
// weekly cost of them all.
class CPaginaObras : public CPaginaEstadio {
public:
    bool Crear(KLBWinEstadioNeo& marco, CEquipo* equipo);
    void PaintWindow(CGFXDrawContext& dc) override;
    double CosteSemanal() const;
    // The weeks the outlet under construction shows (its slot's weeks; a value beyond 0..5
    // shows 1); -1 without an outlet being built.
    int SemanasPuestoEnObras() const;

private:
    CGFXSurface m_Icono, m_IconoAlfa;
};

// The seat-type buttons of the match-day page: the type's name, its seats and season-ticket share.
class CBotonTipoAsiento : public CGFXButtonControl {
public:
    int m_nTipo = 0;
    CEstadioEquipoClub* m_pEstadio = nullptr;
    void PaintWindow(CGFXDrawContext& dc) override;
};

// A piece of the frame round the season-ticket price: its picture through its alpha (nothing
// without a picture).
using CPiezaMarcoAbono = CVentanaPiezaAlfa;

// The match day: ticket prices (by seat type with the modular stadium, else the club's one price)
// and, early in the season, the season-ticket prices.
class CPaginaDiaPartido : public CPaginaEstadio {
public:
    static constexpr uint32_t kIdBajarEntrada = 201, kIdSubirEntrada = 202;
    static constexpr uint32_t kIdBajarAbono = 203, kIdSubirAbono = 204;
    static constexpr uint32_t kIdTipoAsiento0 = 205;
    static constexpr uint32_t kPasoEntrada = 250, kPasoAbono = 500;
    static constexpr uint32_t kMinimoEntrada[4] = {1000, 2500, 3500, 5000};
    static constexpr uint32_t kMaximoEntrada[4] = {2500, 3500, 5000, 8000};
    static constexpr uint32_t kMinimoAbono[4] = {20000, 35000, 50000, 80000};
    static constexpr uint32_t kMaximoAbono[4] = {50000, 70000, 100000, 140000};
    static constexpr uint32_t kMinimoUnico = 1500, kMaximoUnico = 5000;

    bool Crear(KLBWinEstadioNeo& marco, CEquipo* equipo);
    void PaintWindow(CGFXDrawContext& dc) override;
    // Clamps the shown prices into their limits (writing them back), sets the arrows and labels.
    void Actualizar();
    void ElegirTipo(int tipo);
    void CambiarEntrada(int signo);
    void CambiarAbono(int signo);

    bool Temporada() const { return m_bTemporada; }
    int GetTipo() const { return m_nTipo; }
    CBotonImagen& Flecha(uint32_t id) { return m_aFlechas[id - kIdBajarEntrada]; }
    CBotonTipoAsiento& BotonTipo(int tipo) { return m_aTipos[tipo]; }
    CGFXStaticControl& EntradaGrande() { return m_EntradaGrande; }
    CGFXStaticControl& EtiquetaEntrada() { return m_Entrada; }
    CGFXStaticControl& EtiquetaAbono() { return m_Abono; }
    // The season-ticket price's frame pieces, left (0) and right (1).
    CPiezaMarcoAbono& PiezaMarco(int lado) { return m_aPiezasMarco[lado]; }
    static constexpr int kXPiezaMarco[2] = {21, 162};
    static constexpr int kYPiezaMarco = 351;

private:
    static bool EnCasa(const CEquipo& equipo);

    bool m_bTemporada = false;
    int m_nTipo = 0;
    CBotonImagen m_aFlechas[4];
    CBotonTipoAsiento m_aTipos[4];
    CGFXStaticControl m_EntradaGrande, m_Entrada, m_Abono;
    CFlechasEstadio m_Flechas;
    CGFXSurface m_Barra, m_BarraAlfa, m_Selector, m_SelectorAlfa;
    CGFXSurface m_aMarco[2], m_aMarcoAlfa[2];
    CPiezaMarcoAbono m_aPiezasMarco[2];
};

class CPaginaVallas;
struct CContratoValla;
class CListaVallas;

// A side button of the hoardings page: its picture and the side's name over it.
class CLadoValla : public CGFXButtonControl {
public:
    void PaintWindow(CGFXDrawContext& dc) override;
};

// A row of the hoardings list: the contract it shows (none: off), its logo, boards, duration or
// matches left, and amount.
class CFilaValla : public CGFXButtonControl {
public:
    CContratoValla* m_pContrato = nullptr;
    bool m_bCompradas = false;
    const CGFXSurface* m_pLogo = nullptr;
    void PaintWindow(CGFXDrawContext& dc) override;
};

// The hoardings: the open offers or the bought contracts of one side of the ground, accepted one by
// one or all sides filled at once, and the club's automatic hiring switched on or off.
class CPaginaVallas : public CPaginaEstadio {
public:
    static constexpr uint32_t kIdAceptar = 650, kIdLado0 = 651, kIdFila0 = 712;
    static constexpr uint32_t kIdAutomatico = 1004, kIdRellenar = 1005, kIdVista = 1006, kIdScroll = 1550;
    static constexpr int kFilas = 5;
    static constexpr uint32_t kTimerRelleno = 7, kPasoRelleno_ms = 180;

    // A fill under way is finished at once: every offer it would take is taken.
    ~CPaginaVallas() override;
    bool Crear(KLBWinEstadioNeo& marco, CEquipo* equipo);
    void PaintWindow(CGFXDrawContext& dc) override;
    // Refills the rows of the side and view from list row `primera` (with the scroll bar beyond 5).
    void Actualizar(int primera);
    void ElegirLado(int lado);
    void ElegirFila(int fila);
    // Activates the chosen offer when its boards fit the side's free boards; false when refused.
    bool Aceptar();
    // Fills every side as the club would, shown step by step: each side in turn, the list scrolled
    // row by row to each offer taken, the offer picked out, then activated.
    void Rellenar();
    bool Rellenando() const { return !m_aPasos.empty(); }
    void TerminarRelleno();
    void GFXEvTimer(uint32_t id, uint32_t cuenta) override;
    void CambiarModo();
    void CambiarVista();
    void Desplazar();

    // The plan of the ground between the side buttons: the pitch, and every board place of each
    // side along its touchline (west above, east below, south left, north right), a sold board
    // with its picture and a free one as an empty frame, so that the page shows what is for sale
    // before anything is sold.
    static const CRectangulo kCampo;
    // The page's rectangle of board place k (0 ..) of a side.
    static CRectangulo PlazaValla(int lado, int k);

    int GetLado() const { return m_nLado; }
    bool Compradas() const { return m_bCompradas; }
    int GetPrimera() const { return m_nPrimera; }
    CContratoValla* Seleccionado() const { return m_pSeleccionado; }
    CFilaValla& Fila(int i) { return m_aFilas[i]; }
    CScrollBarKlb& Scroll() { return m_Scroll; }
    CBotonImagen& BotonModo() { return m_aBotones[0]; }
    CBotonImagen& BotonVista() { return m_aBotones[3]; }

private:
    enum EPaso { PASO_LADO, PASO_ACERCAR, PASO_ELEGIR, PASO_ACTIVAR, PASO_VOLVER, PASO_FIN };
    struct CPasoRelleno {
        EPaso paso;
        int lado;
        CContratoValla* contrato;
    };
    CListaVallas* Vallas() const;
    int Cuantas() const;
    void TextosModo();
    // One step of the fill; false once there is none left.
    bool PasoRelleno();
    // The offer's row in the side's list (0 first), -1 when it is not there.
    int FilaOferta(const CContratoValla* c) const;

    int m_nLado = 0;
    bool m_bCompradas = false;
    int m_nPrimera = 0;
    CContratoValla* m_pSeleccionado = nullptr;
    std::deque<CPasoRelleno> m_aPasos;
    CLadoValla m_aLados[4];
    CFilaValla m_aFilas[kFilas];
    CBotonImagen m_aBotones[4];  // hiring mode, fill, accept, view
    CScrollBarKlb m_Scroll;
    CGFXSurface m_aLogos[16];
    CGFXSurface m_Caja, m_CajaAlfa, m_Valla1, m_Valla2;
    CImagenesBoton m_Bot;
};

// A row button of the remodelling page: an optional picture by state (off, checked) and its
// caption, black, white when checked and grey when it cannot be chosen.
class CBotonObra : public CGFXButtonControl {
public:
    int Crear(CRORIridow* padre, const CRectangulo& rc, const char* texto, uint32_t id,
              const char* fuente = "helncb12");
    // The caption's colours: normal, checked.
    void PonerColores(CColor normal, CColor marcado)
    {
        m_Normal = normal;
        m_Marcado = marcado;
    }
    // A button of an installation's level list. The level the stadium has reads in the checked
    // colour and at full strength although it cannot be pressed; a level chosen for the next work
    // keeps the normal colour and is framed in the checked one.
    void PonerNivel(bool propio)
    {
        m_bNivel = true;
        m_bPropio = propio;
    }
    bool Propio() const { return m_bPropio; }
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    CColor m_Normal = CColor(0, 0, 0), m_Marcado = CColor(255, 255, 255);
    bool m_bNivel = false, m_bPropio = false;
};

// A simple extension of the stands (without the modular stadium): its seats, price and weeks.
class CBotonAmpliacion : public CGFXButtonControl {
public:
    int m_nFila = 0;
    void PaintWindow(CGFXDrawContext& dc) override;
};

// The cost panel at the foot of the remodelling page: spaces, price and weeks of the work chosen.
// The wide form (car parks) has the three under their headings; the compact one price and weeks.
class CPanelCosteObra : public CRORIridow {
public:
    bool Crear(CRORIridow* pagina, bool ancho);
    void PonerPlazas(uint32_t n);
    void PonerPrecio(double pesetas);
    void PonerSemanas(uint32_t n);
    void Vaciar();
    bool Ancho() const { return m_bAncho; }
    const std::string& Plazas() const { return m_sPlazas; }
    const std::string& Precio() const { return m_sPrecio; }
    const std::string& Semanas() const { return m_sSemanas; }
    void PaintWindow(CGFXDrawContext& dc) override;
    // Only texts: presses go through to the accept button it lies under.
    bool AceptaPunto(const CPunto&) const override { return false; }

private:
    bool m_bAncho = false;
    std::string m_sPlazas, m_sPrecio, m_sSemanas;
};

// The remodelling page: four tabs (stands, car parks, equipment, services) on which one work of
// each type is chosen, priced in the cost panel and started after a question. The choices live in
// the club's stadium, so they outlive the page; one work of a type runs at a time.
class CPaginaRemodelar : public CPaginaEstadio {
public:
    static constexpr uint32_t kIdPestana0 = 50, kIdAceptar = 61;
    static constexpr uint32_t kIdAmpliacion0 = 111, kIdPlanta0 = 141, kIdEquipo0 = 161, kIdServicio0 = 191;
    static constexpr uint32_t kIdTramo0 = 311, kIdLado0 = 317, kIdCalidad0 = 352;
    static constexpr uint32_t kIdNivelEquipo0 = 451, kIdNivelServicio0 = 511, kIdPuesto0 = 611, kIdTipoPuesto0 = 633;
    static constexpr int kItemCatering = 2;
    static constexpr uint32_t kTopeAforo = 150000;
    // The simple extensions: seats added, price in pesetas and weeks.
    struct CAmpliacion {
        uint32_t asientos;
        double precio;
        uint32_t semanas;
    };
    static const CAmpliacion kAmpliaciones[3];
    // The levels each equipment item (0 floodlights .. 5 wheelchair access) and service item
    // (0 medical, 1 club shop, 2 catering, 3 toilets) has.
    static int NivelesEquipo(int item);
    static int NivelesServicio(int item);
    // The built grade (0..3) of a piece kind 1..12; -1 for an empty slot.
    static int CalidadPieza(uint32_t tipo);

    bool Crear(KLBWinEstadioNeo& marco, CEquipo* equipo);
    // The four backgrounds, one per tab, that the window composed for the page.
    void PonerFondos(const CGFXSurface* fondos) { m_pFondos = fondos; }
    void PaintWindow(CGFXDrawContext& dc) override;
    // A command of the page's controls; false when the id is not the page's.
    bool Comando(uint32_t id);

    void MostrarPestana(int pestana);
    void ElegirTramo(uint32_t id);
    void ElegirLado(int lado);
    // Checks the side chosen and shows its quality and view.
    void MostrarLado();
    int CodigoPieza(int calidad) const;
    void ActualizarCalidad();
    void ActualizarVista();
    void ActualizarCoste();
    // Asks, then starts the pending work of the tab (and commits the chosen outlet first); false
    // when nothing started.
    bool ConfirmarObra();

    int GetPestana() const { return m_nPestana; }
    int GetItem() const { return m_nItem; }
    int GetGrada() const { return m_nGrada; }
    bool Esquinas() const { return m_bEsquinas; }
    int GetLado() const { return m_nLado; }
    int GetPuesto() const { return m_nPuesto; }
    int GetTipoPuesto() const { return m_nTipoPuesto; }
    // The preview's picture (empty when none).
    const std::string& Vista() const { return m_sVista; }
    CPanelCosteObra& Panel() { return m_Panel; }
    CBotonImagen& Aceptar() { return m_Aceptar; }

private:
    bool Modular() const;
    uint32_t AforoTotal() const;
    void CerrarControles();
    void CrearPanel(bool ancho);
    void MostrarGradas();
    void MostrarAmpliaciones();
    void MostrarParkings();
    void MostrarEquipamiento();
    void MostrarServicio();
    void MostrarPuestos();
    void ActualizarParkings();
    void ActualizarNiveles();
    void ActualizarPuestos();
    bool ObraEnCurso(int tipo) const;
    int32_t& Orden(int tipo) const;
    void Alternar(int tipo, int32_t valor);
    void ConfirmarPuesto();

    KLBWinEstadioNeo* m_pMarco = nullptr;
    const CGFXSurface* m_pFondos = nullptr;
    int m_nPestana = 0;
    int m_nItem = 0;
    int m_nGrada = 0;
    bool m_bEsquinas = false;
    int m_nLado = 0;
    int m_nPuesto = -1;
    int m_nTipoPuesto = 0;
    std::string m_sVista;
    CBotonObra m_aPestanas[4];
    CBotonAmpliacion m_aAmpliaciones[3];
    CBotonObra m_aTramos[6], m_aLados[4], m_aCalidades[4];
    CBotonObra m_aPlantas[16];
    CBotonObra m_aItems[6], m_aNiveles[4];
    CBotonObra m_aPuestos[22], m_aTiposPuesto[3];
    CBotonImagen m_Aceptar;
    CPanelCosteObra m_Panel;
    CGFXSurface m_aPestanaOff[4], m_aPestanaOn[4];
    CGFXSurface m_SelGradas, m_PisoSi, m_PisoNo, m_PisoAlfa, m_Vista, m_VistaAlfa, m_Icono, m_IconoAlfa;
    CGFXSurface m_aIconosNivel[3], m_IcoAlfa, m_Plano;
    CGFXSurface m_aCirculos[4], m_CirculoAlfa;
    CImagenesBoton m_Bot;
};

// The box of the stadium's name, capacity, car-park spaces and pitch.
class CVentanaInfoEstadio : public CRORIridow {
public:
    CEquipo* m_pEquipo = nullptr;
    void PaintWindow(CGFXDrawContext& dc) override;
};

class KLBWinEstadioNeo : public CKlbGFXDialog {
public:
    static constexpr int kIdPantalla = 931;
    // Where the works total's caption under the picture starts.
    static constexpr int kIzquierdaTotalObras = 312;
    // The works' total ends at x 602, at least this far right of its caption's end.
    static constexpr int kDerechaTotalObras = 602, kHuecoTotalObras = 10;
    // The generic picture's first rows that lie under the information box.
    static constexpr int kFilasBajoInfo = 50;
    static constexpr uint32_t kIdRemodelar = 101, kIdObras = 102, kIdGrafica = 103, kIdVallas = 104;
    static constexpr uint32_t kIdDiaPartido = 105, kIdResumen = 106;
    static constexpr uint32_t kIdVerEstadio = 502;

    ~KLBWinEstadioNeo() override;
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;
    void PaintWindow(CGFXDrawContext& dc) override;

    // Replaces the open page by the page of a tab (a tab that is open is rebuilt).
    void AbrirPagina(uint32_t pestana);
    void CerrarPagina();
    CPaginaEstadio* Pagina() const { return m_pPagina; }
    uint32_t GetPestana() const { return m_nPestana; }
    CBotonCasilla& Pestana(uint32_t id) { return m_aPestanas[id - kIdRemodelar]; }
    CVentanaInfoEstadio& InfoEstadio() { return m_Info; }
    // The generic picture shown (0..11), or -1 for the club's photo or none.
    int GetImagenEstadio() const { return m_nImagenEstadio; }
    // The generic ground's plan names its four sides on the picture, each in its place (none over a
    // club's photo or with the modular stadium): the box and the side's name.
    std::vector<std::pair<CRectangulo, const char*>> LadosPlano() const;
    // A work of that type was confirmed during this visit: its choice outlives the window.
    void ConfirmarObra(int tipo)
    {
        if (tipo >= 0 && tipo < NUM_TIPOS_OBRA)
            m_abConfirmada[tipo] = 1;
    }
    // The outstanding cost drawn under the picture.
    double TotalObras() const;
    // The ground's size under the works' total: a bar of its seats out of the largest ground's
    // (the seats from which the last picture is shown), marked where each next picture begins, so
    // that an extension too small to change the picture still moves it; the seats a stand work under
    // way adds follow them striped, and the caption beside says what it adds and the weeks left.
    static constexpr int kYTiraAforo = 434, kAltoRotuloAforo = 14, kAltoBarraAforo = 9;
    struct STiraAforo {
        CRectangulo barra;
        int finAsientos = 0;       // x where the seats end
        int finObra = 0;           // x where the work's seats end (finAsientos with none)
        std::vector<int> marcas;   // x where each picture after the first begins
        std::string asientos;      // the seats
        std::string obra;          // what the work adds and its weeks left; empty with none
    };
    STiraAforo TiraAforo() const;
    // The seats the stand work under way adds (0 with none).
    uint32_t AsientosEnObras() const;

    void OnPestana(CRORIridow* control);
    void OnTipoAsiento(CRORIridow* control);
    void OnPrecioEntrada(CRORIridow* control);
    void OnPrecioAbono(CRORIridow* control);
    void OnVallas(CRORIridow* control);
    void OnScrollVallas(CRORIridow* control);
    void OnRemodelar(CRORIridow* control);
    // After a work started on the remodelling page: the picture or works icon drawn again.
    void ObraIniciada(int tipo);
    // The viewer button (modular stadium only): runs the stadium viewer; its label lights up under
    // the pointer.
    void VerEstadio(CRORIridow* control);
    void ResaltarVerEstadio(CRORIridow* control);
    void ApagarVerEstadio(CRORIridow* control);
    CBotonImagen& BotonVerEstadio() { return m_VerEstadio; }
    CGFXStaticControl& RotuloVerEstadio() { return m_RotuloVer; }
    // The works icon (modular stadium, a stand work in progress): the piece under construction drawn
    // on the background; the picture it took, empty when none.
    void DibujarIconoObra();
    const std::string& IconoObra() const { return m_sIconoObra; }

    GFXW_MAPA_MENSAJES();

private:
    void ComponerFondoPagina(uint32_t pestana);
    // A tab whose page cannot be opened now: off, its caption dimmed.
    void DesactivarPestana(uint32_t id);
    void DibujarEstadio();
    void DibujarLadosPlano(CGFXDrawContext& dc);
    void DibujarTiraAforo(CGFXDrawContext& dc) const;
    // The clicked page's object when it is that page (null otherwise).
    CPaginaDiaPartido* PaginaDiaPartido() const;
    CPaginaVallas* PaginaVallas() const;
    CPaginaRemodelar* PaginaRemodelar() const;

    CEstadioEquipoClub* m_pEstadio = nullptr;
    CCabeceraOficina m_Cabecera;
    CVentanaInfoEstadio m_Info;
    CBotonCasilla m_aPestanas[6];
    CPaginaEstadio* m_pPagina = nullptr;  // owned
    uint32_t m_nPestana = 0;
    int m_nImagenEstadio = -1;
    uint8_t m_abConfirmada[NUM_TIPOS_OBRA] = {};
    CImagenesBoton m_Bot;
    CGFXSurface m_FondoPagina, m_ImagenArriba, m_ImagenAbajo, m_Estadio;
    CGFXSurface m_aFondosRemodelar[4];  // the remodelling page's background by tab
    CGFXSurface m_VerOn, m_VerOff;
    CBotonImagen m_VerEstadio;
    CGFXStaticControl m_RotuloVer;
    std::string m_sIconoObra;
};

// Hands the stadium screens to the screen factory.
void InstalarPantallasEstadio();
