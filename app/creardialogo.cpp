// The building of a screen's standard layout: CKlbGFXDialog::CrearDialogo with its background,
// frame, title, standard buttons, section panel and status line, and with its help page and title
// text (CrearDialogoConTitulo).
#include <cstdio>

#include "app/disenopantalla.h"
#include "app/flujos.h"
#include "app/graficosnavegacion.h"
#include "app/klbgfxdialog.h"
#include "app/pantallasonline.h"
#include "app/ventanaprincipal.h"
#include "core/contexto.h"
#include "core/listamanagers.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbgfx_dialog.h"

namespace {

constexpr const char* kFondoOnline = "graficos\\fondos\\fondo01.jpg";

int NumManagersDiseno()
{
    const CListaManagers* m = CContextoJuego::m_pListaManagers;
    return m ? static_cast<int>(m->GetNum()) : 0;
}

}  // namespace

void CKlbGFXDialog::CrearBoton(int indice, int id, int x, int y, uint32_t estilo, CGFXSurface* imagenes,
                               const char* tooltip, const CGFXSurface* medida)
{
    const CGFXSurface& tam = medida ? *medida : imagenes[0];
    CBotonNavegacion& b = m_aBotones[indice];
    b.Crear(this, CRectangulo(CPunto(x, y), tam.Size()), "", estilo, static_cast<uint32_t>(id), CColor::Ninguno());
    b.SetImage(&imagenes[0], 0, 0, 50, 0);
    b.SetImage(&imagenes[1], 1, 0, 50, 0);
    b.SetToolTipText(tooltip, false);
}

int CKlbGFXDialog::CrearDialogo(CRORIridow* padre, int idPantalla, CEquipo* equipo)
{
    m_nCreacion = Create(padre, CRectangulo(0, 0, kAncho, kAlto), "", 0x4008, static_cast<uint32_t>(idPantalla),
                         CColor(255, 255, 255));
    if (!m_nCreacion) {
        SetData(0);
        return 0;
    }
    m_bMarco = 1;
    m_pEquipo = equipo;
    BorrarOpcionesPanel();
    const int profundidad = GFXGetDepth();
    const bool online = CContextoJuego::m_bPartidaOnline != 0;

    if (online) {
        m_Fondo.Create(kFondoOnline, 0, -1, profundidad);
        OnlineAntesDelDiseno(*this, idPantalla, static_cast<int>(GetData()));
    }
    SetData(0);

    CDisenoPantalla d = DisenoDePantalla(idPantalla);
    if (d.m_pszFondoPropio)
        m_Fondo.Create(d.m_pszFondoPropio, 0, -1, profundidad);
    if (online)
        OnlineDespuesDelDiseno(*this);

    char ruta[64];
    if (const char* fondo = RutaFondo(d.m_nFondo, ruta, sizeof ruta))
        m_Fondo.Create(fondo, 0, -1, profundidad);

    if (d.m_bMarco) {
        CargarGraficosMarco(profundidad);
        m_Titulo.CrearTitulo(this, CRectangulo(543, 6, 800, 27));

        if (s_bPantallaCompeticion) {
            d.m_bPartido = false;
            d.m_bPanel = true;
            d.m_bSalirMenu = false;
        } else {
            d.m_bPartido = d.m_bPartido && !s_bPartidoEnJuego;
            d.m_bPanel = d.m_bPanel && !s_bPartidoEnJuego && CGFXKlbMainWnd::s_bBucleNavegacion;
        }
        if (d.m_bSalirMenuSoloNavegando && !CGFXKlbMainWnd::s_bBucleNavegacion)
            d.m_bSalirMenu = false;
        m_pszAyuda = tx_klbgfx_dialog::TEXTO_AYUDATEXT;
        m_pszTituloAyuda = tx_MIXED::TX_AYUDATITULO;

        CGraficosNavegacion& g = GraficosNavegacion();
        if (d.m_bSalirMenu) {
            CrearBoton(kBotonSalirMenu, kFlujoMenuInicio, 665, 553, 0x4000, g.salirMenu, tx_klbgfx_dialog::TEXTO_SALIR);
            if (CGFXKlbMainWnd::s_bBucleNavegacion && NumManagersDiseno() > 1)
                CrearBoton(kBotonAbandonar, 99, 641, 573, 0x4000, g.salir, tx_klbgfx_dialog::TEXTO_ABANDONAR);
        }
        if (d.m_bSalir)
            CrearBoton(kBotonSalirWindows, kFlujoSalir, 685, 529, 0x4000, g.salirWin,
                       tx_klbgfx_dialog::TEXTO_SALIRWINDOWS);
        if (d.m_bAyuda)
            CrearBoton(kBotonAyuda, 10001, 706, 504, 0x4000, g.ayuda, tx_klbgfx_dialog::TEXTO_AYUDA);
        if (d.m_bOpciones)
            CrearBoton(kBotonOpciones, 10000, 727, 482, 0x4000, g.config, tx_klbgfx_dialog::TEXTO_CONFIGURACION);
        if (d.m_bPartido && CContextoJuego::m_pPartidoActual)
            CrearBoton(kBotonPartido, 10002, 753, 468, 0x4000, g.partido, tx_klbgfx_dialog::TEXTO_OPCIONESDEPARTIDO);
        if (d.m_bAtras)
            CrearBoton(kBotonVolver, kResultadoAtras, 708, 566, 0x800, g.volver, tx_MIXED::TX_VOLVER);
        if (d.m_bSeguir)
            CrearBoton(kBotonSeguir, kResultadoContinuar, 735, 536, 0x800, g.avanzar, tx_MIXED::TX_SEGUIR);
        if (d.m_bTeclas) {
            if (tx_MIXED::TX_VOLVER[0])
                AddAccelerator(static_cast<unsigned char>(tx_MIXED::TX_VOLVER[0]), kResultadoAtras);
            if (tx_MIXED::TX_SEGUIR[0])
                AddAccelerator(static_cast<unsigned char>(tx_MIXED::TX_SEGUIR[0]), kResultadoContinuar);
        }
        if (d.m_bPanel)
            ConstruirPanel();
        else
            EstadoPanel().seccion = 0;

        m_LineaEstado.Create(this, CRectangulo(32, 583, 350, 599), "", 0x820, 0, CColor(255, 255, 255));
        m_LineaEstado.SetMargin(0);
        m_LineaEstado.SetFont("helncb10");
        CRORIridow::SetFixedToolTipWindow(&m_LineaEstado);
    } else {
        m_bMarco = 0;
    }
    SetOpenMode(13);
    if (online)
        OnlineAlFinal(*this, idPantalla);
    return m_nCreacion;
}

int CKlbGFXDialog::CrearDialogoConTitulo(CRORIridow* padre, int idPantalla, CEquipo* equipo, const char* ayuda,
                                         const char* titulo)
{
    const int creado = CrearDialogo(padre, idPantalla, equipo);
    if (creado) {
        m_pszAyuda = ayuda;
        Titulo().PonerTexto(titulo);
    }
    return creado;
}
