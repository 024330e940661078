// The standings screen (921): its construction, the selector's commands and the page it shows.
#include "screens/competitions/info/pantallaclasificacion.h"

#include <new>

#include "app/flujos.h"
#include "app/pantallasonline.h"
#include "competitions/competicion.h"
#include "core/contexto.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"

// 938 and 968 leave through OnPasarCompeticion, which hands on the competition; the back and
// continue buttons go to OnVolver. The zero entry ends the table.
static const GFXW_MSGMAP_ENTRY kMapaPantallaClasificacion[] = {
    GFXW_CLICK(CPantallaClasificacion::kIdSelector, CPantallaClasificacion::OnSelector),
    GFXW_CLICK(938, CPantallaClasificacion::OnPasarCompeticion),
    GFXW_CLICK(968, CPantallaClasificacion::OnPasarCompeticion),
    GFXW_CLICK(kResultadoAtras, CPantallaClasificacion::OnVolver),
    GFXW_CLICK(kResultadoContinuar, CPantallaClasificacion::OnVolver),
    {0, 0, 0, nullptr},
};
const GFXW_MSGMAP CPantallaClasificacion::gfxwMsgMap = {&CPantallaCompSelector::gfxwMsgMap,
                                                          kMapaPantallaClasificacion};

CPantallaClasificacion::~CPantallaClasificacion()
{
    // The page first: its controls live in this screen.
    m_Pagina.Liberar();
}

int CPantallaClasificacion::Init(CRORIridow* padre, CEquipo* equipo, int)
{
    // Filled in by CrearPantallaComp; the selector is then built from it.
    CEquipo* registro = nullptr;
    if (!CrearPantallaComp(padre, equipo, kIdPantalla, "ayuda\\clasificacion.htm",
                           "ayuda\\clasificacion.competicion.virtual.htm", tx_MIXED::TX_CLASIFICACION, registro))
        return 0;
    Fondo().Create("Graficos\\comps\\fondo_001.jpg", 0, -1, GFXGetDepth());
    Invalidate(false);
    // The virtual league opens its page directly and no selector is made, which is why
    // OnPasarCompeticion tests IsCreated.
    if (CompeticionListada(kLigaVirtual))
        AbrirPagina(kLigaVirtual, 0);
    else
        m_Selector.Crear(this, 500, 128, kIdSelector, registro);
    Invalidate(false);
    return 1;
}

bool CPantallaClasificacion::AbrirPagina(uint16_t competicion, int indice)
{
    // The wait comes before the lookup, so the pointer used for the page is fetched only once the
    // data is there.
    if (!EsperarDatosCompeticionOnline("CVTDACompeticionClasificacion", competicion))
        return false;
    CCompeticion* c = CompeticionListada(competicion);
    if (!c || !m_Pagina.Mostrar(*this, c, indice, m_nEquipo))
        return false;
    // Set only after the page was built, so a failure leaves id and result value as they were.
    // Competition 3 and index 1 give 0x00030001, 196609.
    m_nCompeticion = competicion;
    SetData(static_cast<uintptr_t>(static_cast<uint32_t>(competicion) << 16 | static_cast<uint32_t>(indice & 0xFFFF)));
    return true;
}

void CPantallaClasificacion::OnSelector(CRORIridow*)
{
    // The answer is ignored: if the new page cannot be opened, the old one stays.
    AbrirPagina(m_Selector.GetCompeticion(), m_Selector.GetGrupo());
}

void CPantallaClasificacion::OnPasarCompeticion(CRORIridow* control)
{
    // The selector's choice; without a selector (the virtual league) the competition shown.
    SetData(m_Selector.IsCreated() ? m_Selector.GetCompeticion() : m_nCompeticion);
    // The button's own id is the result. By now the data holds the bare competition id, no longer
    // the packed value of AbrirPagina.
    EndModal(static_cast<int>(control->GetId()));
}
