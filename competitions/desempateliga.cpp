// The deciding match a league keeps: its result and its saved form.
#include "competitions/desempateliga.h"

#include <memory>

#include "core/partido.h"
#include "core/registroflujo.h"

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
    Borrar();
    return ganador;
}

void CDesempateLiga::Escribir(CNXOutputStream& f) const
{
    f.WriteOrThrow(static_cast<uint8_t>(m_pPartido ? 1 : 0));
    if (m_pPartido)
        m_pPartido->Guardar(f);
    m_Fecha.Escribir(f);
}

void CDesempateLiga::Leer(CNXInputStream& f)
{
    uint8_t hay = 0;
    f.ReadOrThrow(hay);
    Borrar();
    if (hay == 1) {
        auto p = std::make_unique<CPartido>();
        p->Cargar(f);
        m_pPartido = p.release();
    } else if (hay != 0) {
        throw 1;
    }
    m_Fecha.Leer(f);
}
