// The part the results and standings screens share: their building and the selector's commands.
#include "screens/competitions/info/pantallaselector.h"

#include <algorithm>

#include "app/flujos.h"
#include "competitions/competicion.h"
#include "core/contexto.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "screens/competitions/info/pasosinfo.h"
#include "screens/competitions/widgets/filaclasificacion.h"

// Builds the base that the results and standings screens start from and works out which
// competition a chart opens on. The message map sends clicks on countries and divisions to
// handlers that hand them to the selector, and chains to the CKlbGFXDialog map. The two builders
// report failure by returning false, and both set the caller's record pointer on every path.
static const GFXW_MSGMAP_ENTRY kMapaPantallaCompSelector[] = {
    GFXW_CLICKS(CControlPaisDiv::kPrimeraOpcionPais, CControlPaisDiv::kUltimaOpcionPais,
                CPantallaCompSelector::OnElegirPais),
    GFXW_CLICKS(CControlPaisDiv::kPrimeraOpcionDivision, CControlPaisDiv::kUltimaOpcionDivision,
                CPantallaCompSelector::OnElegirDivision),
    {0, 0, 0, nullptr},
};
const GFXW_MSGMAP CPantallaCompSelector::gfxwMsgMap = {&CKlbGFXDialog::gfxwMsgMap, kMapaPantallaCompSelector};

CCompeticion* CPantallaCompSelector::CompeticionListada(int32_t id)
{
    CListaCompeticiones* l = CContextoJuego::m_pListaCompeticiones;
    // A missing list and an unlisted id both give null, so callers need only one test.
    return l && l->Existe(id) ? l->Buscar(id) : nullptr;
}

void CPantallaCompSelector::CompeticionDeValor(int valor, uint16_t equipo, int32_t& competicion, int& grupo)
{
    if (valor != 0) {
        // The unsigned cast keeps the shift from copying a sign bit: 0x00030002 gives competition
        // 3, part 2, and a top half of 0x8000 or more stays positive.
        competicion = static_cast<int32_t>(static_cast<uint32_t>(valor) >> 16);
        grupo = valor & 0xFFFF;
        return;
    }
    competicion = 0;
    for (int32_t id : CompeticionesPorTipo(0xFFFF, 0xFFFF, 0xFFFF, 1, 0)) {
        CCompeticion* c = CompeticionListada(id);
        // Team 0 matches nothing, so the loop runs out with competition 0 and the part untouched.
        if (c && equipo && c->EsParticipante(equipo)) {
            competicion = id;
            // A negative part is raised to 0.
            grupo = std::max(0, c->GetGrupoDeEquipo(equipo));
            return;
        }
    }
}

bool CPantallaCompSelector::CrearPantallaCompOSinEquipo(CRORIridow* padre, CEquipo* equipo, int idPantalla,
                                                        const char* ayuda, const char* titulo, CEquipo*& registro)
{
    if (equipo)
        return CrearPantallaComp(padre, equipo, idPantalla, ayuda, ayuda, titulo, registro);
    registro = nullptr;
    if (!CrearDialogo(padre, idPantalla, nullptr))
        return false;
    m_pszAyuda = ayuda;
    Titulo().PonerTexto(titulo);
    return true;
}

bool CPantallaCompSelector::CrearPantallaComp(CRORIridow* padre, CEquipo* equipo, int idPantalla, const char* ayuda,
                                              const char* ayudaVirtual, const char* titulo, CEquipo*& registro)
{
    registro = nullptr;
    if (!equipo)
        return false;
    m_nEquipo = static_cast<uint16_t>(equipo->m_nId);
    // The record may be null without counting as a failure; the dialog is still created with it.
    registro = m_nEquipo && CContextoJuego::m_pListaEquipos ? CContextoJuego::m_pListaEquipos->GetEquipo(m_nEquipo)
                                                            : nullptr;
    if (!CrearDialogo(padre, idPantalla, registro))
        return false;
    m_pszAyuda = CompeticionListada(kLigaVirtual) ? ayudaVirtual : ayuda;
    SetFont("Dock8", false);
    m_CabeceraClub.CrearTituloAntes(this, m_nEquipo);
    Titulo().PonerTexto(titulo);
    return true;
}

void CPantallaCompSelector::OnElegirPais(CRORIridow* control)
{
    m_Selector.ElegirPais(control);
}

void CPantallaCompSelector::OnElegirDivision(CRORIridow* control)
{
    m_Selector.ElegirDivision(control);
}

void CPantallaCompSelector::OnVolver(CRORIridow*)
{
    // Zero is the value CompeticionDeValor reads as no choice, making it search by team.
    SetData(0);
    EndModal(kResultadoAtras);
}
