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
        // A record matches only when both the competition and the entry within it agree, as one
        // competition can have several entries.
        if (r.m_nCompeticion == id && r.m_nSubcompeticion == static_cast<uint32_t>(indice))
            return &r;
    }
    return nullptr;
}

// A probe of an entry's page: on an online client the flag of the server's record; otherwise the
// page is made, asked and released at once (false when none is made).
template <class FCrear, class FPreguntar>
bool Sondear(CCompeticion* competicion, int indice, uint8_t CPaginasCompeticion::*bandera, FCrear crear,
             FPreguntar preguntar)
{
    // An online client never makes a page here. A missing record, a null competition or a negative
    // index all answer false.
    if (CContextoJuego::m_bClienteOnline) {
        const CPaginasCompeticion* r = RegistroOnline(competicion, indice);
        return r && r->*bandera;
    }
    if (!IndiceValido(competicion, indice))
        return false;
    auto* p = crear(*competicion, indice);
    // The question is put while the page still exists; its answer is kept in `si` because the page
    // is released before returning. A null page is never asked.
    const bool si = p && preguntar(p);
    LiberarPagina(p);
    return si;
}
}  // namespace

bool IndiceValido(CCompeticion* competicion, int indice)
{
    // Valid indices run from 0 to GetNumGrupos() - 1: with three groups, 0 to 2 pass and 3 fails.
    // The null test comes first and protects the call.
    return competicion && indice >= 0 && indice < competicion->GetNumGrupos();
}

bool TienePaginaResultados(CCompeticion* competicion, int indice)
{
    return Sondear(competicion, indice, &CPaginasCompeticion::m_bPaginaResultados,
                   [](CCompeticion& c, int i) { return c.CrearPaginaPrincipal(i); },
                   [](CPaginaCompeticion*) { return true; });
}

bool TienePaginaClasificacion(CCompeticion* competicion, int indice)
{
    return Sondear(competicion, indice, &CPaginasCompeticion::m_bPaginaClasificacion,
                   [](CCompeticion& c, int i) { return c.CrearPaginaClasificacion(i); },
                   [](CPaginaBase*) { return true; });
}

bool PuedeAbrirPaginaResultados(CCompeticion* competicion, int indice)
{
    // Stricter than TienePaginaResultados: the page must also agree to open. The competition is
    // captured because the question receives only the page.
    return Sondear(competicion, indice, &CPaginasCompeticion::m_bAbrirResultados,
                   [](CCompeticion& c, int i) { return c.CrearPaginaPrincipal(i); },
                   [competicion](CPaginaCompeticion* p) { return p->PuedeAbrir(nullptr, competicion); });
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
    // The old page goes before anything is checked, so after any failure no results page is shown.
    // The standings version below behaves differently.
    Liberar();
    if (!PaginasPantalla::IndiceValido(competicion, indice))
        return false;
    CPaginaCompeticion* p = competicion->CrearPaginaPrincipal(indice);
    if (!p)
        return false;
    if (!p->Abrir(&pantalla, competicion, kGrupo, equipo)) {
        // The page is not yet stored in m_pPagina, so Liberar would not reach it and it has to be
        // released here.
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
    // The index goes back to -1 together with the page, so it never names a page that has been
    // released.
    m_nIndice = -1;
}

// The page already shown survives every failure: it is replaced only once the new one has been
// created. The caller can therefore try an entry without standings and keep both the old page and
// its index.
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
    // For a moment both pages exist on the screen, the new one already created and the old one not
    // yet released.
    LiberarPagina(m_pPagina);
    m_pPagina = p;
    m_nIndice = indice;
    return true;
}
