// The deciding match a league keeps: its result and its saved form.
#include "competitions/desempateliga.h"

#include "competitions/registrolistas.h"
#include "core/partido.h"
#include "core/registroflujo.h"

// Keeps the deciding match record under one owner, m_pPartido: taking the result ends in Borrar,
// so a decider yields its result once.
void CDesempateLiga::Borrar()
{
    delete m_pPartido;
    m_pPartido = nullptr;
}

uint16_t CDesempateLiga::TomarResultado(uint16_t& perdedor)
{
    const CPartido& p = *m_pPartido;
    const bool ganaLocal = p.Ganador() == 1;
    const uint16_t ganador = ganaLocal ? p.m_nLocal : p.m_nVisitante;
    perdedor = ganaLocal ? p.m_nVisitante : p.m_nLocal;
    // p refers to the record deleted here, so both ids are copied out first; the match must exist
    // on entry.
    Borrar();
    return ganador;
}

void CDesempateLiga::Escribir(CNXOutputStream& f) const
{
    RegistroListas::EscribirPartidoOpcional(f, m_pPartido);
    m_Fecha.Escribir(f);
}

void CDesempateLiga::Leer(CNXInputStream& f)
{
    RegistroListas::LeerPartidoOpcional(f, m_pPartido);
    m_Fecha.Leer(f);
}
