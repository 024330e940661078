// KLBWinPlantilla, the squad screen (927): the club's players under one of sixteen views (the whole
// squad, on loan either way, listed for sale or loan, with offers, contracts ending, next season's
// squad ...) in a three-tab list of rows with wage and contract years, and the way to each player's
// card; CFilaPlantilla, one of its rows.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/botones.h"
#include "app/dialogolistas.h"
#include "app/graficosglobales.h"
#include "app/listamulticolumna.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/club/transfers/botonjugador.h"
#include "screens/competitions/widgets/cabeceraoficina.h"
#include "screens/mapamensajes.h"

class CCompeticion;
class CGFXFontInfo;
class CEquipo;
class CJugador;

// A squad row: the standard player row, then the wage, the contract years
// left and the offers icon.
class CFilaPlantilla : public CGFXButtonJugador {
public:
    static constexpr int kXIconoOfertas = 127;  // the money icon of a player with offers
    static CGFXSurface s_IconoOfertas, s_IconoOfertasAlfa;
    void PaintWindow(CGFXDrawContext& dc) override;
};

class KLBWinPlantilla : public CKlbGFXDialogListas {
public:
    static constexpr int kIdPantalla = 927;
    static constexpr int kNumVistas = 16;
    static constexpr int kFilas = 24;
    static constexpr uint32_t kIdFila = 100;
    static constexpr uint32_t kIdPrimeraVista = 250;
    static constexpr uint32_t kIdParametros = 360, kIdCalificacion = 361;
    static constexpr uint32_t kIdScroll = 1550;

    ~KLBWinPlantilla() override;
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;
    bool PuedeRefrescar() override { return true; }
    // Online data changed: the players again, under the same view.
    void Refrescar() override;

    // The view shown (the last one chosen within a run of the navigation loop).
    static int s_nVista;
    // The players of a view for a club (array: its own players in the squad's
    // order, then those it has out on loan); views 10 and 15 add the signings
    // for next season. A view outside 0..15 gives nobody.
    static std::vector<CJugador*> JugadoresVista(int vista, const CEquipo& club, const CCompeticion* competicion);
    static const char* NombreVista(int vista);
    // A text broken into lines at its spaces so that each line fits `ancho` pixels in the font (a
    // single word longer than that stays whole on its line).
    static std::string TextoEnLineas(const char* texto, const CGFXFontInfo& fuente, int ancho);

    void PonerVista(int vista);
    int GetVista() const { return m_nVista; }
    CFilaPlantilla& Fila(int i) { return m_aFilas[i]; }
    CScrollBarKlb& Scroll() { return m_Scroll; }
    CBotonKlb& Selector() { return m_Selector; }
    CGFXStaticControl& NombreVistaActual() { return m_NombreVista; }

    void OnFicha(CRORIridow* control);
    void OnVista(CRORIridow* control);
    void OnVistaFilas(CRORIridow* control);
    void OnScroll(CRORIridow* control);

    GFXW_MAPA_MENSAJES();

private:
    // The rows show parameters (the manager's option 1 set) or the rating.

    enum { kArribaOn, kArribaOff, kArribaAlfa, kCentroOn, kCentroOff, kCentroAlfa, kAbajoOn, kAbajoOff, kAbajoAlfa,
           kNumMarcos };

    CCompeticion* m_pCompeticion = nullptr;
    int m_nVista = -1;
    CFilaPlantilla m_aFilas[kFilas];
    CGFXSurface m_aMarcos[kNumMarcos];
    CGFXSurface m_Bar, m_BarOn, m_BarAlfa;
    CScrollBarKlb m_Scroll;
    CBotonKlb m_Selector;
    CGFXStaticControl m_Mostrar, m_NombreVista;
    CParVistaFilas m_Vista;
    CLeyenda m_Leyenda;
    CCabeceraOficina m_CabeceraClub;
};

