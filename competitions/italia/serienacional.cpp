// The national Italian divisions' shared answers: the deciding matches, the league group and the
// relegated clubs.
#include "competitions/italia/serienacional.h"

CSerieNacional::CSerieNacional(int32_t id) : CSerieXBase(id)
{
    m_nNumDesempates = 3;
}

CSerieNacional::~CSerieNacional()
{
    PrepararTemporada(true);
}

bool CSerieNacional::EsLiga(int)
{
    return true;
}

bool CSerieNacional::EsDescendido(uint32_t equipo) const
{
    return equipo && EnLista(static_cast<uint16_t>(equipo), m_anDescendidos, 4);
}

bool CSerieNacional::DecidirDescendidos(const CNXDate& fecha, bool preparar, int minimo, int desempate,
                                        int32_t aforo)
{
    CListaIdsEquipo t;
    if (m_nNumEquipos < minimo || !TablaFinal(t))
        return false;
    const int n = t.GetNum();
    uint16_t cuarto = 0;
    if (preparar && !m_aDesempates[desempate].m_pPartido) {
        if (PuntosFinales(t[n - 4]) != PuntosFinales(t[n - 5]))
            cuarto = t[n - 4];
        else
            NuevoDesempate(desempate, t[n - 4], t[n - 5], aforo, fecha);
    }
    bool jugado = false;
    uint16_t perdedor = 0;
    JugarDesempateSiToca(desempate, fecha, preparar, jugado, perdedor);
    if (jugado && !preparar) {
        m_nEstadoDesempate = 3;
        cuarto = perdedor;
    }
    if (cuarto) {
        m_anDescendidos[0] = t[n - 1];
        m_anDescendidos[1] = t[n - 2];
        m_anDescendidos[2] = t[n - 3];
        m_anDescendidos[3] = cuarto;
    }
    return jugado;
}

void CSerieNacional::GetDescendidosSerie(uint16_t (&equipos)[4])
{
    for (int i = 0; i < 4; ++i)
        equipos[i] = m_anDescendidos[i];
}

void CSerieNacional::GetDescendidos(CListaIdsEquipo& lista)
{
    ListaDeIds(lista, m_anDescendidos);
}
