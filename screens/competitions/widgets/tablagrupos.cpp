// Construction and tear-down of the group tables, their title bars and the six-text control.
#include "screens/competitions/widgets/tablagrupos.h"

CTablaGrupos::~CTablaGrupos()
{
    CTablaGrupos::Close();
    delete m_pObjeto;
    m_pObjeto = nullptr;
}

void CTablaGrupos::Close()
{
    m_titulo.Close();
    m_texto.Close();
    m_grafico.Close();
    m_fondo.Close();
    if (m_pObjeto)
        m_pObjeto->Close();
    CRORIridow::Close();
}

void CTablaGrupos::PonerObjeto(CRORIridow* objeto)
{
    if (objeto == m_pObjeto)
        return;
    delete m_pObjeto;
    m_pObjeto = objeto;
}

CControlSeisTextos::~CControlSeisTextos()
{
    m_aTextos[0].Close();
    m_aTextos[1].Close();
}

void CControlSeisTextos::Close()
{
    m_aTextos[0].Close();
    m_aTextos[1].Close();
    CRORIridow::Close();
}
