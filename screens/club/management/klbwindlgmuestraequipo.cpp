// The show-team dialog: the team's record and the first rows of its squad, closed by VOLVER.
#include "screens/club/management/klbwindlgmuestraequipo.h"

#include <cstdio>
#include <new>

#include "app/widgetsseleccion.h"
#include "competitions/competicion.h"
#include "core/contexto.h"
#include "core/entrenador.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listacompeticiones.h"
#include "core/paises.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "texts/tx_KLBWinDlgMuestraEquipo.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp.h"
#include "texts/tx_klbwinestadioneo.h"
#include "texts/tx_klbwinestadoofertas.h"

const GFXW_MSGMAP_ENTRY kMapaMuestraEquipo[] = {
    {GFX_EV_CLICK, KLBWinDlgMuestraEquipo::kIdVolver, KLBWinDlgMuestraEquipo::kIdVolver,
     GFXW_HANDLER(KLBWinDlgMuestraEquipo::Volver)},
    {0, 0, 0, nullptr},
};
const GFXW_MSGMAP KLBWinDlgMuestraEquipo::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kMapaMuestraEquipo};

KLBWinDlgMuestraEquipo::~KLBWinDlgMuestraEquipo()
{
    Close();
}

int KLBWinDlgMuestraEquipo::Crear(CRORIridow* padre, CEquipo* equipo, int clickable)
{
    if (!Create(padre, CRectangulo(180, 141, 180 + 439, 141 + 318), "", 0, 0, CColor(255, 255, 255)))
        return 0;
    if (!equipo)
        return 1;
    m_pEquipo = equipo;
    m_bClickable = clickable ? 1 : 0;
    const int prof = GFXGetDepth();
    if (!m_Fondo.Create("graficos\\MenuManager2\\ventana_mostrar_equipo.jpg", 0, -1, prof))
        return 0;
    m_BotonOff.Create("Graficos\\botones\\General\\bot_off.bmp", 0, -1, prof);
    m_BotonOn.Create("Graficos\\botones\\General\\bot_on.bmp", 0, -1, prof);
    m_Volver.Crear(this, CRectangulo(300, 282, 395, 316), tx_klbwinestadoofertas::texto_Volver, 0x800, kIdVolver,
                   CColor(255, 255, 255));
    m_Volver.SetFont("helncb12", false);
    if (!m_BotonOff.IsEmpty())
        m_Volver.SetImage(&m_BotonOff, 0);
    if (!m_BotonOn.IsEmpty())
        m_Volver.SetImage(&m_BotonOn, 2);
    Move(CRectangulo(181, 142, 620, 460));
    return 1;
}

void KLBWinDlgMuestraEquipo::Volver(CRORIridow*)
{
    EndModal(0);
}

void KLBWinDlgMuestraEquipo::PaintWindow(CGFXDrawContext& dc)
{
    if (!m_Fondo.IsEmpty())
        dc.DrawBitmap(m_Fondo, 0, 0);
    CEquipo* e = m_pEquipo;
    if (!e)
        return;
    char texto[64];
    dc.SetFont("helneb11");
    dc.SetColorFG(CColor(0xB4EFFF));
    dc.Text(CRectangulo(93, 12, 342, 25), e->GetNombre());
    dc.SetFont("helneb10");
    dc.SetColorFG(CColor(255, 255, 255));
    dc.Text(CRectangulo(35, 33, 116, 44), tx_KLBWinDlgMuestraEquipo::TX_MUESTRAEQUIPO_FUNDACION, GFX_TXT_IZQUIERDA);
    dc.Text(CRectangulo(35, 64, 124, 74), tx_MIXED::TX_ESTADIO, GFX_TXT_IZQUIERDA);
    dc.Text(CRectangulo(35, 93, 124, 104), tx_klbwinestadioneo::TEXTO_AFORO, GFX_TXT_IZQUIERDA);
    dc.Text(CRectangulo(321, 33, 405, 44), tx_MIXED::TX_ENTRENADOR, GFX_TXT_DERECHA);
    dc.Text(CRectangulo(311, 63, 405, 74), tx_comp::TX_LIGA, GFX_TXT_DERECHA);
    dc.Text(CRectangulo(311, 93, 405, 104), tx_KLBWinDlgMuestraEquipo::TX_MUESTRAEQUIPO_PUESTO, GFX_TXT_DERECHA);
    dc.SetFont("helncb12");
    dc.SetColorFG(CColor(0, 0, 0));
    dc.Text(CRectangulo(44, 77, 155, 90), e->GetNombreEstadio(), GFX_TXT_IZQUIERDA);
    std::snprintf(texto, sizeof texto, "%d", static_cast<int>(e->GetAforoUtil()));
    dc.Text(CRectangulo(44, 107, 87, 120), texto, GFX_TXT_IZQUIERDA);
    dc.Text(CRectangulo(286, 47, 396, 60), e->m_pEntrenador ? e->m_pEntrenador->GetNombre() : "", GFX_TXT_DERECHA);
    CListaCompeticiones* lista = CContextoJuego::m_pListaCompeticiones;
    CCompeticion* c = lista ? lista->Buscar(static_cast<int32_t>(e->m_nCompeticion)) : nullptr;
    dc.Text(CRectangulo(279, 77, 396, 90), c ? c->GetTextoNombre() : "", GFX_TXT_DERECHA);
    if (m_bClickable) {
        std::snprintf(texto, sizeof texto, "%d", e->GetPosicionLiga() + 1);
        dc.Text(CRectangulo(279, 107, 396, 120), texto, GFX_TXT_DERECHA);
    }
    dc.SetFont("helneb14");
    dc.SetColorFG(CColor(255, 255, 0));
    std::snprintf(texto, sizeof texto, "%d%%", e->GetMediaPlantilla());
    dc.Text(CRectangulo(370, 10, 410, 24), texto);
    if (CGFXSurface* escudo = e->GetEscudoMini())
        dc.DrawBitmap(*escudo, 194, 45);
    if (CContextoJuego::m_pListaPaises)
        if (CGFXSurface* bandera = CContextoJuego::m_pListaPaises->GetBandera(e->m_nPais))
            dc.DrawBitmap(*bandera, 24, 8);
    // The first rows of the squad.
    dc.SetFont("helncb12");
    for (int i = 0; i < kFilasVisibles && i < e->GetNumJugadores(); ++i) {
        CJugador* j = e->GetJugador(i);
        if (!j)
            continue;
        const CRectangulo fila(22, 158 + 18 * i, 400, 175 + 18 * i);
        dc.FillRect(fila, CColor(200, 210, 225));
        dc.SetColorFG(CColor(0, 0, 0));
        dc.Text(CRectangulo(30, fila.top, 300, fila.bottom), j->GetNombre(), GFX_TXT_IZQUIERDA);
        std::snprintf(texto, sizeof texto, "%d", j->GetMedia());
        dc.Text(CRectangulo(340, fila.top, 392, fila.bottom), texto, GFX_TXT_DERECHA);
    }
}

void InstalarMuestraEquipo()
{
    EnlaceSeleccion().m_pMuestraEquipo = [](CKlbGFXPopup* padre, CEquipo* equipo) {
        auto* dlg = new (std::nothrow) KLBWinDlgMuestraEquipo();
        if (!dlg)
            CGFXException::SinMemoria();
        if (!dlg->Crear(padre, equipo, 0)) {
            delete dlg;
            return 0;
        }
        return CKlbGFXPopup::EjecutarPopup(dlg, padre);
    };
}
