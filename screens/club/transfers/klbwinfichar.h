// KLBWinFichar, the transfer market (926): every player clubs have put on the transfer list or,
// switched by a drop-down, on the loan list. A click on another club's player opens his card on its
// offers page; a click on one of the manager's own players only says so. The view chosen is kept from
// one visit to the next.
#pragma once
#include <cstdint>

#include "app/barraemergente.h"
#include "app/botones.h"
#include "app/dialogolistas.h"
#include "app/graficosglobales.h"
#include "app/listamulticolumna.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/competitions/widgets/cabeceraoficina.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"

class CCompeticion;
class CJugador;

// A row of the market: the player's number, flag, name, offers icon, average and morale, position,
// clause, wage and contract years.
class CBotonJugadorVenta : public CBarraEmergente {
public:
    // The rows' frames: top on/off, centre on/off, bottom on/off, then the top and bottom masks.
    static const char* const kMarcos[8];
    // A row's size when its frame did not load.
    static constexpr int kAncho = 400, kAlto = 17;
    // The name's box, and where the money icon stands in it: a name beside the icon ends before it.
    static constexpr int kXNombre = 50, kFinNombre = 145, kXIconoOfertas = 127;

    ~CBotonJugadorVenta() override;
    void PaintWindow(CGFXDrawContext& dc) override;
    // The total years of the contract (with a pending renewal at the same club) and those left.
    static int AnosTotales(const CJugador& j);
    // The money icon: he has a contract offer of his own or a club for next season.
    static bool TieneOfertas(const CJugador& j);
    // The money icon the rows share: loaded by a screen that shows them, released when it goes.
    static void CargarIconoDinero();
    static void LiberarIconoDinero();
};

// The line under the list: the player under the pointer with his club.
class CVentanaJugadorVenta : public CRORIridow {
public:
    void PonerJugador(CJugador* j) { m_pJugador = j; }
    CJugador* GetJugador() const { return m_pJugador; }
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    CJugador* m_pJugador = nullptr;
};

// A screen listing players for sale in CBotonJugadorVenta rows (list 0), with their scroll bar and
// the info line under them: the market and the secretary's results. A click on a row opens the
// player's card on its offers page; the info line shows the player under the pointer.
class CPantallaJugadoresVenta : public CKlbGFXDialogListas {
public:
    static constexpr uint32_t kIdFila = 100;
    static constexpr uint32_t kIdScroll = 1550;
    // The most rows a screen of this kind shows (the message map covers their ids).
    static constexpr int kMaxFilas = 22;

    CScrollBarKlb& Scroll() { return m_Scroll; }
    CVentanaJugadorVenta& Info() { return m_Info; }

    void OnFila(CRORIridow* control);
    void OnEncima(CRORIridow* control);
    void OnFuera(CRORIridow* control);
    void OnScroll(CRORIridow* control);
    GFXW_MAPA_MENSAJES();

protected:
    // Makes `n` rows from (x, y), 18 px apart, as the one column of list 0 (added before), their
    // frames loaded the first time.
    void CrearFilas(CBotonJugadorVenta* filas, int n, int x, int y);
    // The info line over `rc` in its face.
    void CrearInfo(const CRectangulo& rc);

    CGFXSurface m_aMarcos[8];  // up, centre, down: on and off; the up and down masks
    CScrollBarKlb m_Scroll;
    CLeyenda m_Leyenda;
    CVentanaJugadorVenta m_Info;
    CCabeceraOficina m_CabeceraClub;
};

class KLBWinFichar : public CPantallaJugadoresVenta {
public:
    static constexpr int kIdPantalla = 926;
    static constexpr int kFilas = kMaxFilas;
    static constexpr uint32_t kIdVista = 250;  // 250 transfer list, 251 loan list

    ~KLBWinFichar() override;
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;
    // Fills the list with a view: 0 the transfer list, 1 the loan list.
    void MostrarVista(int vista);

    // The view shown, kept between visits.
    static int s_nVista;

    CBotonJugadorVenta& Fila(int i) { return m_aFilas[i]; }
    CBotonKlb& Selector() { return m_Selector; }
    CGFXStaticControl& NombreVista() { return m_NombreVista; }

    void CambiarVista(CRORIridow* control);
    bool PuedeRefrescar() override { return true; }
    void Refrescar() override { MostrarVista(s_nVista); }
    GFXW_MAPA_MENSAJES();

private:
    int m_nVista = -1;
    CBotonJugadorVenta m_aFilas[kFilas];
    CImagenesBoton m_Bot;
    CGFXSurface m_Filtro, m_FiltroAlfa, m_Vista, m_VistaAlfa, m_Bar, m_BarOn, m_BarAlfa;
    CGFXStaticControl m_Mostrar, m_NombreVista;
    CBotonKlb m_Selector;
};

