// The five information screens that frame a season (the clubs of each country in the international
// competitions, the start of the leagues, the cup finals, the end of the leagues and the overall
// standings of the top leagues): their members, their shared end button and the creation
// operations through which the awards put them on. What they show is built by the operations
// installed in CPantallasCompInfo; without them a screen is not created and nothing is shown.
#pragma once
#include <cstdint>
#include <vector>

#include "app/botones.h"
#include "app/klbgfxdialog.h"
#include "app/selectores.h"
#include "competitions/paginacompeticion.h"
#include "competitions/premiosganadores.h"
#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/lista.h"
#include "screens/competitions/premios/ventanaspremio.h"
#include "screens/competitions/widgets/paginasliga.h"

// What the five screens share: the end button (915) closes them with the result 0.
class CPantallaInfoPremios : public CKlbGFXDialog {
public:
    static constexpr uint32_t kIdSeguir = 915;
    void TerminarConCero(CRORIridow* control);
    const GFXW_MSGMAP* GetGFXWMsgMap() const override { return &gfxwMsgMap; }
    static const GFXW_MSGMAP gfxwMsgMap;
};

// Screen 949: the clubs of each country in the international competitions.
class CPantallaEquiposEnCompeticiones : public CPantallaInfoPremios {
public:
    static constexpr int kIdPantalla = 949;
    static constexpr int kNumCompeticiones = 7;
    CControlPaisDiv m_Selector;
    CListaEquiposEnCompeticiones m_Lista;  // received from the server, or built locally
    CGFXStaticControl m_aTextos[2];
    CRORIridow m_aVentanas[kNumCompeticiones];
    CVentanaListaEquipos m_aListas[kNumCompeticiones];
};

// Screen 945: the start of the leagues for the user's club.
class CPantallaComienzoLiga : public CPantallaInfoPremios {
public:
    static constexpr int kIdPantalla = 945;
    static constexpr uint16_t kNada = 0xFFFF;
    CListaComienzoLiga m_Lista;
    CVentanaDoble m_Doble;
    CControlPaisDiv m_Selector;
    uint32_t m_nValor = 0;
    CRORIridow m_Ventana;
    CGFXStaticControl m_aTextos[4];
    uint16_t m_anElegido[2] = {kNada, kNada};  // nothing chosen yet

    // An online client's screen from the server's list: the list is taken over, then the screen is
    // built for the club; true when it is to be shown.
    bool CrearDesdeLista(CRORIridow* padre, CEquipo* equipo, int valor, CListaComienzoLiga lista);
};

// Screen 947: the cup finals of the season, one box per final.
class CPantallaCompeticiones : public CPantallaInfoPremios {
public:
    static constexpr int kIdPantalla = 947;
    static constexpr int kNumCajas = 20;
    CControlPaisDiv m_Selector;
    CGFXStaticControl m_aTextos[2];
    CVentanaPremio m_aCajas[kNumCajas];
    CListaFinalesCopas m_Finales;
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
    // the page button: the windows of each page as (list entry, place), and the page on show.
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

    const GFXW_MSGMAP* GetGFXWMsgMap() const override { return &gfxwMsgMap; }
    static const GFXW_MSGMAP gfxwMsgMap;

private:
    void CerrarVentanas();
    // Places (creates, or moves and shows) the window of a list at (x, y).
    void Colocar(CPaginaBase* ventana, uint32_t clave, int x, int y);
    // The selector and its list buttons above the windows just placed: a 570-wide window at x 16
    // reaches under them.
    void SelectorEncima();
};

// Screen 977: the overall standings of the top leagues.
class CPantallaClasificacionGlobal : public CPantallaInfoPremios {
public:
    static constexpr int kIdPantalla = 977;
    static constexpr const char* kAyuda = "ayuda\\clasificacion_global.htm";
    static constexpr int kNumLigas = 10;
    uint32_t m_anValores[4] = {};
    CScrollBarKlb m_Scroll;
    CLista<uint16_t> m_aOrdenes[kNumLigas];
    CScrollBarKlb m_aScrolls[6];
    CGFXSurface m_aImagenes6[6];
    CGFXSurface m_aImagenes10[kNumLigas];
    CGFXSurface m_Imagen;
    CRORIridow m_aVentanas[kNumLigas];
    CGFXSurface m_aFilas[2][kNumLigas];
    CGFXSurface m_aImagenesFin[2];
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;
    void PaintWindow(CGFXDrawContext& dc) override;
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
