// The screens' side of the competition pages: showing, keeping, releasing and probing them.
#include "screens/competitions/widgets/paginaspantalla.h"

#include "competitions/competicion.h"
#include "competitions/paginacompeticion.h"

namespace PaginasPantalla {

bool IndiceValido(CCompeticion* competicion, int indice)
{
    return competicion && indice >= 0 && indice < competicion->GetNumGrupos();
}

bool TienePaginaResultados(CCompeticion* competicion, int indice)
{
    if (!IndiceValido(competicion, indice))
        return false;
    CPaginaCompeticion* p = competicion->CrearPaginaPrincipal(indice);
    const bool hay = p != nullptr;
    LiberarPagina(p);
    return hay;
}

bool TienePaginaClasificacion(CCompeticion* competicion, int indice)
{
    if (!IndiceValido(competicion, indice))
        return false;
    CPaginaBase* p = competicion->CrearPaginaClasificacion(indice);
    const bool hay = p != nullptr;
    LiberarPagina(p);
    return hay;
}

bool PuedeAbrirPaginaResultados(CCompeticion* competicion, int indice)
{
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
