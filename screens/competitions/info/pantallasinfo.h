// The five information screens that frame a season (the clubs of each country in the international
// competitions, the start of the leagues, the cup finals, the end of the leagues and the overall
// standings of the top leagues): their members, their shared end button and the creation
// operations through which the awards put them on. What they show is built by the operations
// installed in CPantallasCompInfo; without them a screen is not created and nothing is shown.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "app/botones.h"
#include "app/klbgfxdialog.h"
#include "app/selectores.h"
#include "competitions/paginacompeticion.h"
#include "competitions/premiosganadores.h"
#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/lista.h"
#include "screens/competitions/premios/ventanaspremio.h"
#include "screens/competitions/widgets/paginasliga.h"
#include "screens/mapamensajes.h"

// What the five screens share: the end button (915) closes them with the result 0.
class CPantallaInfoPremios : public CKlbGFXDialog {
public:
    static constexpr uint32_t kIdSeguir = 915;
    void TerminarConCero(CRORIridow* control);
    GFXW_MAPA_MENSAJES();

protected:
    // The list received from the server (online) copied over the screen's own one: whether one came.
    template <class L>
    static bool TomarRecibida(L& propia, const L* recibida)
    {
        if (recibida && recibida != &propia)
            propia = *recibida;
        return recibida != nullptr;
    }
    // The screen's dialog (no club) with its help page and its title; false when it cannot be made.
    bool CrearInfo(CRORIridow* padre, int idPantalla, const char* ayuda, const char* titulo);
};

// Screen 949: the clubs of each country in the international competitions and in its super cup, one
// box a competition beside its small trophy, country by country.
class CPantallaEquiposEnCompeticiones : public CPantallaInfoPremios {
public:
    static constexpr int kIdPantalla = 949;
    static constexpr int kNumCompeticiones = 7;
    static constexpr uint32_t kIdSelector = 3003;
    static constexpr const char* kAyuda = "ayuda\\equipos_en_competiciones.htm";
    CControlPaisDiv m_Selector;
    CListaEquiposEnCompeticiones m_Lista;  // received from the server
    bool m_bOnline = false;                // the clubs come from the received list
    CGFXStaticControl m_aTextos[2];
    CRORIridow m_aVentanas[kNumCompeticiones];
    CVentanaListaEquipos m_aListas[kNumCompeticiones];

    // The screen built for the user's club's country (Spain when it is not played); the received list
    // (online) is copied first. False when the base screen cannot be made.
    bool Construir(CRORIridow* padre, const CListaEquiposEnCompeticiones* recibida);
    // The boxes of a country.
    void MostrarPais(int pais);
    // The competition of box k for a country (box 4, the country's super cup: 0 without one).
    static int32_t CompeticionDeCaja(int caja, int pais);
    // The clubs of a country in a competition: in a local game those of the country's club list that
    // take part, online those of the received entries.
    void EquiposDePais(std::vector<uint32_t>& equipos, int32_t competicion, int pais) const;
    void EquiposOnline(std::vector<uint32_t>& equipos, int32_t competicion, int pais) const;
    void OnSeleccion(CRORIridow* control);
    void OnElegirPais(CRORIridow* control);
    GFXW_MAPA_MENSAJES();
};

// One row of the start-of-league screen: the club's place in the list, its name, its manager and the
// objective its board sets, on a line picture (lit for a human-managed club).
class CFilaObjetivo : public CGFXControl {
public:
    static constexpr int kTamTexto = 256;
    static constexpr int kAnchoManager = 146;  // the manager's cell, from x 140 to the objectives
    uint32_t m_nEquipo = 0;
    int m_nIndice = -1;  // -1: no club data
    char m_szManager[kTamTexto] = {};
    char m_szObjetivo[kTamTexto] = {};
    CGFXSurface m_Fondo, m_FondoAlfa;
    CGFXStaticControl m_aTextos[4];  // name, manager, objective, number
    // Style 2 the first line, 1 the last, 0 between. False when the window cannot be made.
    bool Crear(CRORIridow* padre, int x, int y, int estilo);
    // The club's data (nothing for a club id that names no club).
    void PonerEquipo(int indice, uint32_t equipo, CCompeticion* competicion);
    void PaintWindow(CGFXDrawContext& dc) override;
};

// Screen 945: the clubs of each league division with their managers and their boards' objectives,
// opening on the user's own division.
class CPantallaComienzoLiga : public CPantallaInfoPremios {
public:
    static constexpr int kIdPantalla = 945;
    static constexpr uint16_t kNada = 0xFFFF;
    static constexpr uint32_t kIdSelector = 1;
    static constexpr const char* kAyuda = "ayuda\\comienzo_de_liga.htm";
    static constexpr const char* kFondo = "Graficos\\comps\\comienzo_liga\\fondo_comienzo_liga.jpg";
    ~CPantallaComienzoLiga() override;
    CListaComienzoLiga m_Lista;
    bool m_bOnline = false;  // the clubs come from the received list
    CVentanaDoble m_Doble;
    CControlPaisDiv m_Selector;
    uint32_t m_nValor = 0;
    CRORIridow m_Ventana;  // the rows' container
    CGFXStaticControl m_aTextos[4];  // the division's title and the three column headers
    uint16_t m_anElegido[2] = {kNada, kNada};  // competition and part; nothing chosen yet
    std::vector<CFilaObjetivo*> m_aFilas;

    // An online client's screen from the server's list: the list is taken over, then the screen is
    // built for the club; true when it is to be shown.
    bool CrearDesdeLista(CRORIridow* padre, CEquipo* equipo, int valor, CListaComienzoLiga lista);
    // The screen built on a club's division (Spain's first when the id is 0 or its country is not
    // played); the received list (online) is copied first.
    bool Construir(CRORIridow* padre, uint32_t equipo, const CListaComienzoLiga* recibida);
    // The rows of a division; false when the competition does not exist (the rows shown stay).
    bool MostrarLiga(uint16_t competicion, int parte);
    void MostrarLigaOnline(uint16_t competicion, int parte);
    void OnSeleccion(CRORIridow* control);
    void OnElegirPais(CRORIridow* control);
    void OnElegirDivision(CRORIridow* control);
    GFXW_MAPA_MENSAJES();

private:
    void BorrarFilas();
    void CrearFilas(const std::vector<uint32_t>& equipos, CCompeticion* competicion);
};

// Screen 947: the cup finals of the season: the chosen country's cups and super cups, then the four
// international finals, one panel each with the finalists, the winner and the score of each leg.
class CPantallaCompeticiones : public CPantallaInfoPremios {
public:
    static constexpr int kIdPantalla = 947;
    static constexpr int kNumCajas = 20;
    static constexpr int kNumPosiciones = 8;
    static constexpr uint32_t kIdSelector = 3003;
    static constexpr const char* kAyuda = "ayuda\\las_competiciones.htm";
    static constexpr const char* kFondo = "Graficos\\fondos\\fondo20.jpg";
    // The competition of each panel, in the panels' order.
    static const int32_t kCompeticiones[kNumCajas];
    CControlPaisDiv m_Selector;
    CGFXStaticControl m_aTextos[2];
    CVentanaPremio m_aCajas[kNumCajas];
    CListaFinalesCopas m_Finales;  // received from the server
    bool m_bOnline = false;
    CFinalCopa m_aDatos[kNumCajas];  // the final each panel shows (its records are the panel's)
    int m_nColocadas = 0;           // panels placed for the country shown

    // The screen built for the user's club's country (Spain when it is not played); the received list
    // (online) is copied first. False when the base screen cannot be made.
    bool Construir(CRORIridow* padre, const CListaFinalesCopas* recibida);
    void MostrarPais(int pais);
    void MostrarPaisOnline(int pais);
    // The national panels of a country: (competition, two-legged), in their order.
    static std::vector<std::pair<int32_t, bool>> CopasDePais(int pais);
    // The panel of a competition (-1 for none).
    static int CajaDe(int32_t competicion);
    // A local game's final of a cup: its champion and the champion's last match (the last two for a
    // two-legged final, the first leg first).
    static CFinalCopa FinalLocal(int32_t competicion, bool dosPartidos);
    void OnSeleccion(CRORIridow* control);
    void OnElegirPais(CRORIridow* control);
    GFXW_MAPA_MENSAJES();

private:
    // Places a panel at the next free position.
    void Colocar(int32_t competicion, bool dosPartidos, const CFinalCopa& final);
};

// Screen 946: the end-of-season windows of the leagues, country by country. Each of the selector's
// countries has a list of windows, one a league part (a whole league, or a group of one), keyed by the
// competition id in the upper 16 bits and the part below. Spain shows its first two divisions in the
// country view; its second division B's groups and its third division's groups (0 to 9, 10 to 16) are
// views of their own, chosen in the division list.
class CPantallaFinalesLiga : public CPantallaInfoPremios {
public:
    static constexpr int kIdPantalla = 946;
    static constexpr uint32_t kIdSelector = 1;
    // The country and division selector's top left corner.
    static constexpr int kXSelector = 662, kYSelector = 72;
    static constexpr const char* kAyuda = "ayuda\\final_de_liga.htm";
    // Spain's views: the country view, the groups of the second division B, the third division's groups
    // 0 to 9 and 10 to 16.
    enum EVistaEspana { kVistaPais = 0, kVistaGrupos2B = 1, kVistaTerceraA = 2, kVistaTerceraB = 3 };

    ~CPantallaFinalesLiga() override;
    CControlPaisDiv m_Selector;
    CGFXSurface m_aImagenes[4];
    std::vector<std::vector<CPaginaBase*>> m_aVentanasPais;  // owned, released with the screen
    std::vector<std::vector<uint32_t>> m_aClavesPais;        // the key of each window, list by list
    std::vector<int> m_aPaisesLista;                         // the country of each list
    int m_nPaisMostrado = 0;                                 // 0 before the first showing
    int m_nVistaEspana = kVistaPais;
    // A country whose later windows would cover earlier ones shows them on a second page, reached with
    // the page button (a window without a ground of its own stays over its league's other group's):
    // the windows of each page as (list entry, place), and the page on show.
    static constexpr uint32_t kIdPagina = 2;
    struct CLugarVentana {
        size_t entrada;
        CPunto pos;
    };
    std::vector<CLugarVentana> m_aPaginas[2];
    size_t m_nListaMostrada = 0;
    int m_nPagina = 0;
    CGFXButtonControl m_BotonPagina;
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;
    // The screen as the game builds it (the installed content of Init): the base screen, the selector
    // starting on Spain, the windows of every league part whose table is settled, Spain's country view.
    bool Construir(CRORIridow* padre);

    // The country view of a country: its windows placed, every other window closed.
    void MostrarPais(int pais);
    // A Spanish division chosen in the list: the country view for the first two, a group view for the
    // groups of 1002 and 1026 (a view already shown stays as it is).
    void MostrarDivisionEspana(uint16_t competicion, int parte);
    void OnSeleccion(CRORIridow* control);
    void OnElegirPais(CRORIridow* control);
    void OnElegirDivision(CRORIridow* control);
    // The page button: the country view's other page.
    void OnPagina(CRORIridow* control);
    // Page 0 or 1 of the country view shown (a page without windows: nothing changes).
    void MostrarPagina(int pagina);
    // The list of a country (null when the selector does not offer it).
    const std::vector<CPaginaBase*>* VentanasDe(int pais) const;

    GFXW_MAPA_MENSAJES();

private:
    void CerrarVentanas();
    // Places (creates, or moves and shows) the window of a list at (x, y).
    void Colocar(CPaginaBase* ventana, uint32_t clave, int x, int y);
    // The selector and its list buttons above the windows just placed: a 570-wide window at x 16
    // reaches under them.
    void SelectorEncima();
};

// Screen 977: the final tables of the ten countries' top leagues side by side, six panels at a time in
// two columns and three rows (the main bar moves them by rows), each panel's table scrolling on its own
// six rows.
class CPantallaClasificacionGlobal : public CPantallaInfoPremios {
public:
    static constexpr int kIdPantalla = 977;
    static constexpr const char* kAyuda = "ayuda\\clasificacion_global.htm";
    static constexpr const char* kFondo = "Graficos\\fondos\\fondo20.jpg";
    static constexpr int kNumLigas = 10;
    static constexpr int kNumPaneles = 6;
    static constexpr int kFilas = 6;
    static constexpr uint32_t kIdScroll = 1550;
    static constexpr uintptr_t kScrollPrincipal = static_cast<uintptr_t>(-1);
    // The countries in panel order.
    static const int kPaises[kNumLigas];
    // The six places: frame and text origins.
    static const CPunto kMarcos[kNumPaneles];
    static const CPunto kTextos[kNumPaneles];

    uint32_t m_anValores[4] = {};
    CLista<uint16_t> m_aOrdenes[kNumLigas];  // table order of each country's top league
    std::vector<int> m_aPuntos[kNumLigas];   // the points, in the same order
    int m_anDesplazamiento[kNumLigas] = {};  // each panel's first row shown
    int m_anEquipos[kNumLigas] = {};         // each panel's team count
    int m_nPrimero = 0;                      // the first country shown (0, 2 or 4)
    CScrollBarKlb m_Scroll;
    CScrollBarKlb m_aScrolls[kNumPaneles];
    CGFXSurface m_aTrofeos[kNumLigas], m_aSombras[kNumLigas];
    CGFXSurface m_aBanderas[kNumLigas], m_BanderaAlfa;
    // The title bar and the two row bars, with their masks.
    CGFXSurface m_aArte[3], m_aArteAlfa[3];
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;
    // The screen as the game builds it: the tables read once from the leagues; false when the base
    // screen cannot be made.
    bool Construir(CRORIridow* padre);
    void OnScroll(CRORIridow* control);
    // The panels' frames.
    void PintarPaneles(CGFXDrawContext& dc);
    void PaintWindow(CGFXDrawContext& dc) override;
    GFXW_MAPA_MENSAJES();
};

// The creation of the five screens, given by the information screens when they are installed. Each
// answers true when the screen was built and is to be shown.
class CPantallasCompInfo {
public:
    struct CEnlace {
        bool (*m_pEquiposEnCompeticiones)(CPantallaEquiposEnCompeticiones& p, CRORIridow* padre, int a, int b,
                                          CListaEquiposEnCompeticiones* recibida) = nullptr;
        bool (*m_pComienzoLiga)(CPantallaComienzoLiga& p, CRORIridow* padre, uint32_t equipo, int valor,
                                CListaComienzoLiga* recibida) = nullptr;
        bool (*m_pCompeticiones)(CPantallaCompeticiones& p, CRORIridow* padre, int a, int b,
                                 CListaFinalesCopas* recibida) = nullptr;
        bool (*m_pFinalesLiga)(CPantallaFinalesLiga& p, CRORIridow* padre, int a, int b) = nullptr;
        bool (*m_pClasificacionGlobal)(CPantallaClasificacionGlobal& p, CRORIridow* padre, int a, int b) = nullptr;
        void (*m_pPintarClasificacionGlobal)(CPantallaClasificacionGlobal& p, CGFXDrawContext& dc) = nullptr;
    };
    static CEnlace& Enlace();

    // The list given is an online client's, received from the server; null in a local game.
    static bool CrearEquiposEnCompeticiones(CPantallaEquiposEnCompeticiones& p, CRORIridow* padre, int a, int b,
                                            CListaEquiposEnCompeticiones* recibida);
    static bool CrearComienzoLiga(CPantallaComienzoLiga& p, CRORIridow* padre, uint32_t equipo, int valor,
                                  CListaComienzoLiga* recibida);
    static bool CrearCompeticiones(CPantallaCompeticiones& p, CRORIridow* padre, int a, int b,
                                   CListaFinalesCopas* recibida);
    static bool CrearFinalesLiga(CPantallaFinalesLiga& p, CRORIridow* padre, int a, int b);
    static bool CrearClasificacionGlobal(CPantallaClasificacionGlobal& p, CRORIridow* padre, int a, int b);
};

// The content of the clubs-in-competitions, start-of-league and cup-finals screens, given to the
// operations above.
namespace PantallasInfoTemporada {
void Instalar();
}
