// The competition reference's operations over this thread's competition list.
#include "core/idcompeticion.h"

#include "competitions/competicion.h"
#include "competitions/entorno.h"
#include "competitions/listacompeticiones.h"

namespace {
int NumCompeticionesLista(const CListaCompeticiones* pLista)
{
    // A null list counts as empty, which lets the constructor and Posicion work before any list
    // exists.
    return pLista ? pLista->GetNum() : 0;
}

// A value as a list position: itself below 1000, else the position of the competition with that
// id (-1 when none).
int PosicionDeValor(const CListaCompeticiones* pLista, int32_t v)
{
    // Negative values also come back unchanged, so they sort before position 0.
    if (v < CIdCompeticion::kPrimerId)
        return v;
    return pLista ? pLista->BuscarId(v) : -1;
}
}  // namespace

// From 1000 up the value is kept as an id without checking that the list has it. Below that it is
// a position: with 30 competitions, 4 becomes the id of the fifth, 30 becomes kTrasElFinal and -1
// becomes kAntesDelInicio.
CIdCompeticion::CIdCompeticion(int32_t valor)
{
    if (valor >= kPrimerId) {
        m_nValor = valor;
        return;
    }
    const CListaCompeticiones* pLista = Entorno::Competiciones();
    if (valor < 0)
        m_nValor = kAntesDelInicio;
    else if (valor >= NumCompeticionesLista(pLista))
        m_nValor = kTrasElFinal;
    else
        m_nValor = pLista->m_aCompeticiones[valor]->GetId();
}

// Unlike the constructor, a position that finds no competition becomes kNinguna.
CIdCompeticion CIdCompeticion::Normalizar(const CIdCompeticion& otra)
{
    CIdCompeticion r;
    if (otra.m_nValor >= kPrimerId) {
        r.m_nValor = otra.m_nValor;
        return r;
    }
    const CListaCompeticiones* pLista = Entorno::Competiciones();
    const CCompeticion* p = pLista ? pLista->GetCompeticion(otra.m_nValor) : nullptr;
    r.m_nValor = p ? p->GetId() : kNinguna;
    return r;
}

int CIdCompeticion::Posicion() const
{
    const CListaCompeticiones* pLista = Entorno::Competiciones();
    if (m_nValor == kAntesDelInicio)
        return -1;
    // One past the last position, so it sorts after every listed competition.
    if (m_nValor == kTrasElFinal)
        return NumCompeticionesLista(pLista);
    return pLista ? pLista->BuscarId(m_nValor) : -1;
}

// Compares places in the list, not id numbers, so the list's order decides.
bool CIdCompeticion::operator>=(int32_t v) const
{
    return Posicion() >= PosicionDeValor(Entorno::Competiciones(), v);
}

bool CIdCompeticion::operator<=(int32_t v) const
{
    return Posicion() <= PosicionDeValor(Entorno::Competiciones(), v);
}
