// The screens' side of the competition pages: showing, keeping, releasing and probing them.
#include "screens/competitions/widgets/paginaspantalla.h"

#include "competitions/competicion.h"
#include "competitions/paginacompeticion.h"
#include "core/contexto.h"
#include "core/paginascompeticion.h"

namespace PaginasPantalla {

namespace {
// On an online client the server's page record of the entry; null when it has not come.
const CPaginasCompeticion* RegistroOnline(CCompeticion* competicion, int indice)
{
    const CListaPaginasCompeticion* lista = CContextoJuego::m_pDatosCompeticionesOnline;
    if (!lista || !competicion || indice < 0)
        return nullptr;
    const uint32_t id = static_cast<uint32_t>(competicion->GetId());
    for (int i = 0; i < lista->GetNum(); ++i) {
        const CPaginasCompeticion& r = (*lista)[i];
        if (r.m_nCompeticion == id && r.m_nSubcompeticion == static_cast<uint32_t>(indice))
            return &r;
    }
    return nullptr;
}
}  // namespace

bool IndiceValido(CCompeticion* competicion, int indice)
{
    return competicion && indice >= 0 && indice < competicion->GetNumGrupos();
}

bool TienePaginaResultados(CCompeticion* competicion, int indice)
{
    if (CContextoJuego::m_bClienteOnline) {
        const CPaginasCompeticion* r = RegistroOnline(competicion, indice);
        return r && r->m_bPaginaResultados;
    }
    if (!IndiceValido(competicion, indice))
        return false;
    CPaginaCompeticion* p = competicion->CrearPaginaPrincipal(indice);
    const bool hay = p != nullptr;
    LiberarPagina(p);
    return hay;
}

bool TienePaginaClasificacion(CCompeticion* competicion, int indice)
{
    if (CContextoJuego::m_bClienteOnline) {
        const CPaginasCompeticion* r = RegistroOnline(competicion, indice);
        return r && r->m_bPaginaClasificacion;
    }
    if (!IndiceValido(competicion, indice))
        return false;
    CPaginaBase* p = competicion->CrearPaginaClasificacion(indice);
    const bool hay = p != nullptr;
    LiberarPagina(p);
    return hay;
}

bool PuedeAbrirPaginaResultados(CCompeticion* competicion, int indice)
{
    if (CContextoJuego::m_bClienteOnline) {
        const CPaginasCompeticion* r = RegistroOnline(competicion, indice);
        return r && r->m_bAbrirResultados;
    }
    if (!IndiceValido(competicion, indice))
        return false;
    CPaginaCompeticion* p = competicion->CrearPaginaPrincipal(indice);
    const bool puede = p && p->PuedeAbrir(nullptr, competicion);
    LiberarPagina(p);
    return puede;
}

}  // namespace PaginasPantalla

CPaginaResultadosMostrada::~CPaginaResultadosMostrada()
{
    Liberar();
}

void CPaginaResultadosMostrada::Liberar()
{
    LiberarPagina(m_pPagina);
}

bool CPaginaResultadosMostrada::Mostrar(CGFXDialog& pantalla, CCompeticion* competicion, int indice,
                                        uint16_t equipo)
{
    Liberar();
    if (!PaginasPantalla::IndiceValido(competicion, indice))
        return false;
    CPaginaCompeticion* p = competicion->CrearPaginaPrincipal(indice);
    if (!p)
        return false;
    if (!p->Abrir(&pantalla, competicion, kGrupo, equipo)) {
        LiberarPagina(p);
        return false;
    }
    m_pPagina = p;
    return true;
}

CPaginaClasificacionMostrada::~CPaginaClasificacionMostrada()
{
    Liberar();
}

void CPaginaClasificacionMostrada::Liberar()
{
    LiberarPagina(m_pPagina);
    m_nIndice = -1;
}

bool CPaginaClasificacionMostrada::Mostrar(CGFXDialog& pantalla, CCompeticion* competicion, int indice,
                                           uint16_t equipo)
{
    if (!PaginasPantalla::IndiceValido(competicion, indice))
        return false;
    CPaginaBase* p = competicion->CrearPaginaClasificacion(indice);
    if (!p)
        return false;
    if (!p->Crear(&pantalla, competicion, kGrupo, equipo)) {
        LiberarPagina(p);
        return false;
    }
    LiberarPagina(m_pPagina);
    m_pPagina = p;
    m_nIndice = indice;
    return true;
}
