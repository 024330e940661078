// The German lower divisions at the change of season: the edits of the new team list and the
// hand-over of the calendar.
#include "competitions/alemania/bundesinferior.h"

void CBundesInferior::Vaciar(CListaIdsEquipo& lista, const uint16_t* ids, int n)
{
    // Entries become 0 rather than being removed, so the other clubs keep their positions and the
    // vacant places can be filled later.
    for (uint16_t& t : lista)
        if (t && EnLista(t, ids, n))
            t = 0;
}

void CBundesInferior::Sustituir(CListaIdsEquipo& lista, uint16_t sale, uint16_t entra)
{
    // A zero `sale` would match every vacant place and fill them all with the same club.
    if (!sale || !entra)
        return;
    for (uint16_t& t : lista)
        if (t == sale)
            t = entra;
}

bool CBundesInferior::ListaInstalable(const CListaIdsEquipo& lista, CListaIdsEquipo& anteriores)
{
    for (int i = 0; i < GetNumEquipos(); ++i)
        anteriores.Anadir(GetEquipo(i));
    // `anteriores` is already filled here, since the check needs the old clubs and the caller
    // later hands out the fixtures by them.
    if (!CalendarioRepartible(lista, anteriores))
        return false;
    for (int i = 0; i < lista.GetNum(); ++i)
        for (int k = 0; k < i; ++k)
            if (lista[k] == lista[i])
                return false;
    return true;
}

bool CBundesInferior::InstalarLista(const CListaIdsEquipo& lista, const CListaIdsEquipo& anteriores,
                                    const CLista<CNXDate>& fechasBase, int equiposDefecto)
{
    if (!PonerEquipos(lista.GetNum(), lista.GetDatos()) || !RepartirCalendario(lista, anteriores))
        return false;
    // The base dates go match by match with a calendar of the usual size; with another number of
    // clubs they would not line up.
    if (m_nNumEquipos == equiposDefecto)
        FechasDeTemporada(fechasBase.GetDatos(), fechasBase.GetNum());
    return true;
}
