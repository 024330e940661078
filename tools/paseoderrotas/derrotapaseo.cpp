#include "tools/paseoderrotas/derrotapaseo.h"

#include "competitions/enlacepartido.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "core/partido.h"

namespace {

bool Humano(uint16_t id)
{
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    const CEquipo* e = equipos ? equipos->GetEquipo(id) : nullptr;
    return e && e->m_pOficina;
}

}  // namespace

bool DerrotaDePaseo(CPartido& p)
{
    const bool local = Humano(p.m_nLocal);
    if (!local && !Humano(p.m_nVisitante))
        return false;
    const int propios = local ? p.m_nGolesLocal + p.m_nPenaltisLocal : p.m_nGolesVisitante + p.m_nPenaltisVisitante;
    const int ajenos = local ? p.m_nGolesVisitante + p.m_nPenaltisVisitante : p.m_nGolesLocal + p.m_nPenaltisLocal;
    if (propios + 3 <= ajenos)
        return false;
    p.m_nGolesLocal = local ? 0 : 3;
    p.m_nGolesVisitante = local ? 3 : 0;
    p.m_nGolesProrrogaLocal = p.m_nGolesProrrogaVisitante = 0;
    p.m_nPenaltisLocal = p.m_nPenaltisVisitante = 0;
    p.m_bPenaltisJugados = 0;
    return true;
}

void MinutosDePaseo(CEquipo* equipo, uint32_t)
{
    CPartido* p = CContextoJuego::m_pPartidoActual;
    // Called for the home club first, as soon as the match is over: the result is settled before
    // the managers' judgement, the news and either club's step read it.
    if (equipo && p && p->m_nLocal == equipo->m_nId)
        DerrotaDePaseo(*p);
}

void InstalarDerrotasPaseo()
{
    EnlacePartido().m_pSumarMinutos = &MinutosDePaseo;
}
