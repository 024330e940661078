// The matchday of a cup header's group stage: its text and arrows.
#include "screens/competitions/cups/cabecerajornadas.h"

#include <cstdio>

#include "texts/tx_comp.h"

CCabeceraJornadas::~CCabeceraJornadas()
{
    for (CRORIridow* v : {static_cast<CRORIridow*>(&m_jornadaSiguiente), static_cast<CRORIridow*>(&m_jornadaAnterior),
                          static_cast<CRORIridow*>(&m_textoJornada)})
        if (v->IsCreated())
            v->Close();
}

void CCabeceraJornadas::PonerJornada(int n, int ultima)
{
    char texto[64];
    std::snprintf(texto, sizeof texto, tx_comp::TX_JORN, static_cast<unsigned>(n));
    if (m_textoJornada.IsCreated())
        m_textoJornada.SetText(texto);
    m_nJornada = n;
    ActivarFlecha(m_jornadaAnterior, n != 1);
    ActivarFlecha(m_jornadaSiguiente, n != ultima);
}
