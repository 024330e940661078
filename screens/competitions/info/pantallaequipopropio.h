// The own club of a virtual competition (972): the set-up's create-own-club button brings the user here
// with a base club. The world's players are listed by country and division (or one club chosen on the
// world map) and by position; players are moved into the club's squad and out of it, and ACCEPT
// composes the squad for real and puts the club into the place that asked for it. CANCEL and back
// leave everything as it was.
#pragma once
#include <cstdint>
#include <vector>

#include "app/botones.h"
#include "app/klbgfxdialog.h"
#include "app/selectores.h"
#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/lista.h"
#include "screens/mapamensajes.h"

class CEquipo;
class CJugador;
class CPantallaEquipoPropio;

// A text button of the screen, drawn as a plate with its caption; lit while checked.
class CBotonEquipoPropio : public CGFXButtonControl {
public:
    void PaintWindow(CGFXDrawContext& dc) override;
};

// One line of a player list: the player it shows (or none), lit while chosen.
class CLineaEquipoPropio : public CGFXButtonControl {
public:
    void Poner(const CJugador* jugador, bool elegida, bool conClub);
    const CJugador* Jugador() const { return m_pJugador; }
    bool Elegida() const { return m_bElegida; }
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    const CJugador* m_pJugador = nullptr;
    bool m_bElegida = false;
    bool m_bConClub = true;
};

class CPantallaEquipoPropio : public CKlbGFXDialog {
public:
    static constexpr int kIdPantalla = 972;
    // The squad a competition takes: at least 17 players, at most 25 (or as many as the club had on
    // arrival, when it had more).
    static constexpr int kMinPlantilla = 17;
    static constexpr int kMaxPlantilla = 25;
    static constexpr int kLineasLista = 20;
    static constexpr int kLineasPlantilla = 20;
    static constexpr uint32_t kIdSelector = 19001;
    static constexpr uint32_t kIdElegirClub = 610, kIdTodaDivision = 611, kIdAnadir = 612, kIdQuitar = 613;
    static constexpr uint32_t kIdAceptar = 614, kIdCancelar = 615;
    // Position filters: all, then the four lines (goalkeeper, defender, midfielder, forward).
    static constexpr uint32_t kIdPosicionTodas = 620, kNumFiltrosPosicion = 5;
    static constexpr uint32_t kIdPrimeraLinea = 700, kIdPrimeraLineaPlantilla = 740;
    static constexpr uint32_t kIdScrollLista = 1550, kIdScrollPlantilla = 1551;

    ~CPantallaEquipoPropio() override;
    // The club and the place come from the set-up's request; 0 when its club does not exist.
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;
    void PaintWindow(CGFXDrawContext& dc) override;

    // ---- commands --------------------------------------------------------------------------
    void OnSelector(CRORIridow* control);
    void OnElegirPais(CRORIridow* control);
    void OnElegirDivision(CRORIridow* control);
    void ElegirClub(CRORIridow* control);
    void TodaDivision(CRORIridow* control);
    void FiltrarPosicion(CRORIridow* control);
    void ElegirLinea(CRORIridow* control);
    void ElegirLineaPlantilla(CRORIridow* control);
    void Anadir(CRORIridow* control);
    void Quitar(CRORIridow* control);
    void Aceptar(CRORIridow* control);
    void Cancelar(CRORIridow* control);
    void OnScroll(CRORIridow* control);

    // The players offered again from the filters, best first.
    void Refiltrar();
    // The lines, the counts and the buttons from the lists and the scroll positions.
    void Rellenar();
    // Tests put their own world-map picker here; null: the world map.
    static uint32_t (*s_pElegirClub)(CPantallaEquipoPropio* pantalla, const CLista<uint32_t>& excluidos);

    CEquipo* Club() const { return m_pClub; }
    int MaxPlantilla() const { return m_nMaxPlantilla; }
    const std::vector<CJugador*>& Lista() const { return m_aLista; }
    const std::vector<CJugador*>& Plantilla() const { return m_aPlantilla; }
    uint32_t ClubFiltro() const { return m_nClubFiltro; }
    int PosicionFiltro() const { return m_nPosicion; }
    CControlPaisDiv& Selector() { return m_Selector; }
    CLineaEquipoPropio& Linea(int i) { return m_aLineas[i]; }
    CLineaEquipoPropio& LineaPlantilla(int i) { return m_aLineasPlantilla[i]; }
    CBotonEquipoPropio& Boton(uint32_t id);
    CScrollBarKlb& ScrollLista() { return m_ScrollLista; }

    GFXW_MAPA_MENSAJES();

private:
    // The clubs of the competition's other places (their players stay where they are), ascending.
    CLista<uint32_t> ClubesOtrosHuecos() const;
    bool EnPlantilla(const CJugador* j) const;
    void ActualizarBotones();
    // A click on line `control` of a list of `lineas` lines from id `primera`: the entry under it (after
    // the scroll's position) becomes the chosen one `elegida`, or none when it already was.
    void ElegirEnLista(CRORIridow* control, uint32_t primera, int lineas, CScrollBarKlb& scroll,
                       const std::vector<CJugador*>& entradas, int& elegida);
    static void PonerScroll(CScrollBarKlb& s, CRORIridow* padre, const CRectangulo& rc, uint32_t id, int n, int lineas);

    CEquipo* m_pClub = nullptr;
    int m_nHueco = 0;
    int m_nMaxPlantilla = kMaxPlantilla;
    std::vector<CJugador*> m_aPlantilla;  // the squad being composed
    std::vector<CJugador*> m_aLista;      // the players the filters offer
    int m_nElegidaLista = -1;             // index into m_aLista, -1 none
    int m_nElegidaPlantilla = -1;         // index into m_aPlantilla, -1 none
    uint32_t m_nClubFiltro = 0;           // 0: the selector's division
    int m_nPosicion = -1;                 // -1 every position, else the line 0..3
    bool m_bCreada = false;

    CControlPaisDiv m_Selector;
    CGFXStaticControl m_NombreClubFiltro;
    CBotonEquipoPropio m_ElegirClub, m_TodaDivision, m_Anadir, m_Quitar, m_Aceptar, m_Cancelar;
    CBotonEquipoPropio m_aPosiciones[kNumFiltrosPosicion];
    CLineaEquipoPropio m_aLineas[kLineasLista];
    CLineaEquipoPropio m_aLineasPlantilla[kLineasPlantilla];
    CScrollBarKlb m_ScrollLista, m_ScrollPlantilla;
};

