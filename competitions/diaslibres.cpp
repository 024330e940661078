// The search for a day on which a competition's clubs play nothing else.
#include "competitions/diaslibres.h"

#include "competitions/competicion.h"
#include "competitions/entorno.h"
#include "competitions/listacompeticiones.h"
#include "core/fecha.h"

namespace {
// Days tried after the first: a week, so that a cup never runs into the next round of its own.
constexpr int kDiasBusquedaLibre = 7;
}  // namespace

bool JuegaOtraCompeticion(const CNXDate& fecha, const uint16_t* equipos, int n, const CCompeticion* propia)
{
    CListaCompeticiones* lista = Entorno::Competiciones();
    if (!lista || !equipos || !fecha.EsValida())
        return false;
    for (CCompeticion* c : lista->m_aCompeticiones) {
        if (c == propia)
            continue;
        for (int i = 0; i < n; ++i)
            if (equipos[i] && c->TienePartido(fecha, equipos[i]))
                return true;
    }
    return false;
}

CNXDate PrimerDiaLibre(const CNXDate& fecha, const uint16_t* equipos, int n, const CCompeticion* propia)
{
    CNXDate d = fecha;
    for (int k = 0; k <= kDiasBusquedaLibre; ++k, d.SumarDias(1))
        if (!JuegaOtraCompeticion(d, equipos, n, propia))
            return d;
    return fecha;
}

int DiasHastaDiaLibre(const CNXDate& fecha, const uint16_t* equipos, int n, const CCompeticion* propia)
{
    if (!JuegaOtraCompeticion(fecha, equipos, n, propia))
        return 0;
    CNXDate d = fecha;
    for (int k = 1; k <= kDiasBusquedaLibre; ++k)
        if (!JuegaOtraCompeticion(d.SumarDias(1), equipos, n, propia))
            return k;
    return 0;
}
