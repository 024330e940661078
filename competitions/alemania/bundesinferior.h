// CBundesInferior: what the German second division and the third-division groups share at the
// change of season: the edits of the new team list and the hand-over of the calendar to it.
#pragma once
#include <cstdint>

#include "competitions/alemania/bundesbase.h"

class CBundesInferior : public CBundesBase {
public:
    explicit CBundesInferior(const int32_t& id) : CBundesBase(id) {}

    // Sets to 0 every entry equal to a non-zero id of `ids`.
    static void Vaciar(CListaIdsEquipo& lista, const uint16_t* ids, int n);
    // Rewrites every entry equal to `sale` as `entra`, when both are non-zero.
    static void Sustituir(CListaIdsEquipo& lista, uint16_t sale, uint16_t entra);

protected:
    // Starts the new season with the list: checks first that the list holds as many distinct,
    // non-zero clubs as the division and that every club of the calendar is a participant (false
    // with nothing changed otherwise); then clears the season's settlement (`Limpiar`), installs
    // the clubs, hands each the fixtures of the club that held its place in the old name order
    // and, with the usual number of clubs, moves the fixture dates (`fechasBase`, one per match of
    // the season 2000/01) into the season under way.
    template <class FnLimpiar>
    bool Instalar(const CListaIdsEquipo& lista, const CLista<CNXDate>& fechasBase, int equiposDefecto, FnLimpiar limpiar)
    {
        CListaIdsEquipo anteriores;
        if (!ListaInstalable(lista, anteriores))
            return false;
        m_bCalendario = false;
        m_nCampeon = m_nSubcampeon = 0;
        limpiar();
        BorrarDesempates();
        return InstalarLista(lista, anteriores, fechasBase, equiposDefecto);
    }

private:
    bool ListaInstalable(const CListaIdsEquipo& lista, CListaIdsEquipo& anteriores);
    bool InstalarLista(const CListaIdsEquipo& lista, const CListaIdsEquipo& anteriores, const CLista<CNXDate>& fechasBase,
                       int equiposDefecto);
};
