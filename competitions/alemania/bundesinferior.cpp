// The German lower divisions at the change of season: the edits of the new team list and the
// hand-over of the calendar.
#include "competitions/alemania/bundesinferior.h"

void CBundesInferior::Vaciar(CListaIdsEquipo& lista, const uint16_t* ids, int n)
{
    for (uint16_t& t : lista)
        if (t && EnLista(t, ids, n))
            t = 0;
}

void CBundesInferior::VaciosAlPrincipio(CListaIdsEquipo& lista, int desde)
{
    // From the last entry down: an empty entry goes to the front, the entries before it moving one
    // place back, and the same place is looked at again. A place with nothing but empty entries
    // before it is left as it is (the shifting would go on for ever).
    for (int i = lista.GetNum() - 1; i >= desde && i >= 0; --i) {
        int vueltas = 0;
        while (lista[i] == 0 && vueltas++ <= i) {
            for (int k = i; k > 0; --k)
                lista[k] = lista[k - 1];
            lista[0] = 0;
        }
    }
}

void CBundesInferior::VaciosAlFinal(CListaIdsEquipo& lista, int ultimas)
{
    const int n = lista.GetNum();
    for (int i = 0; i < n - ultimas; ++i) {
        int vueltas = 0;
        while (lista[i] == 0 && vueltas++ < n - i) {
            for (int k = i; k < n - 1; ++k)
                lista[k] = lista[k + 1];
            lista[n - 1] = 0;
        }
    }
}

void CBundesInferior::Sustituir(CListaIdsEquipo& lista, uint16_t sale, uint16_t entra)
{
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
    if (m_nNumEquipos == equiposDefecto)
        FechasDeTemporada(fechasBase.GetDatos(), fechasBase.GetNum());
    return true;
}
