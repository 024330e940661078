// CPantallaOfertas, the offers screen (950): the manager picks another club on the world map, its
// squad is listed, and a click on a player opens his card, where the offer is made. The club shown
// is remembered while the manager visits a card and forgotten when he leaves the screen.
#pragma once
#include <cstdint>

#include "app/botones.h"
#include "app/dialogolistas.h"
#include "app/graficosglobales.h"
#include "app/listamulticolumna.h"
#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/lista.h"
#include "screens/club/transfers/botonjugador.h"
#include "screens/competitions/widgets/cabeceraoficina.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"

class CPantallaOfertas : public CKlbGFXDialogListas {
public:
    static constexpr int kIdPantalla = 950;
    static constexpr int kFilas = 21;
    static constexpr uint32_t kIdFila = 100;
    static constexpr uint32_t kIdBuscarEquipo = 1000;
    static constexpr uint32_t kIdParametros = 501;
    static constexpr uint32_t kIdCalificacion = 502;
    static constexpr uint32_t kIdScroll = 1550;

    ~CPantallaOfertas() override;
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;

    // Lists a club's squad and remembers the club; an unknown club closes the scroll bar only.
    void MostrarPlantilla(uint32_t equipo);
    // The clubs the world map may not offer: the manager's and, with affiliates, his affiliate.
    CLista<uint32_t> Excluidos() const;

    // The club remembered between visits (0: none).
    static uint32_t s_nEquipo;
    // The world-map selector, run over the screen: its result (a team id, 0, or a flow code).
    // Tests put a stand-in here; null runs the real selector.
    static int (*s_pElegirEquipo)(CPantallaOfertas* pantalla, const CLista<uint32_t>& excluidos);

    CGFXButtonJugador& Fila(int i) { return m_aFilas[i]; }
    CScrollBarKlb& Scroll() { return m_Scroll; }
    CGFXStaticControl& NombreEquipo() { return m_Nombre; }
    CParVistaFilas& Vista() { return m_Vista; }
    CBotonImagen& BotonBuscar() { return m_Buscar; }

    void OnFila(CRORIridow* control);
    void OnBuscarEquipo(CRORIridow* control);
    void OnVistaFilas(CRORIridow* control);
    void OnNavegar(CRORIridow* control);
    void OnScroll(CRORIridow* control);
    GFXW_MAPA_MENSAJES();

private:

    CGFXButtonJugador m_aFilas[kFilas];
    CGFXSurface m_aMarcos[8];  // up, centre, down: on and off; the up and down masks
    CImagenesBoton m_Boton;
    CBotonImagen m_Buscar;
    CParVistaFilas m_Vista;
    CScrollBarKlb m_Scroll;
    CLeyenda m_Leyenda;
    CGFXStaticControl m_Nombre;
    CRORIridow m_Escudo;
    CCabeceraOficina m_CabeceraClub;
};

