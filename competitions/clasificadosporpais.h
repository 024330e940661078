// CClasificadosPorPais: for each of the ten league countries the ordered list of its clubs that
// qualify for the European cups, with the champions' cup's last winner. Each country's league (or
// the stub of an inactive league) replaces its country's list at every season end; the cups read
// them. Also the two small interfaces through which the stubs reach the cups that keep such lists.
#pragma once
#include <cstdint>
#include <functional>

#include "competitions/listaids.h"

class CPlazasEuropeas;

class CClasificadosPorPais {
public:
    static constexpr int kNumPaises = 10;
    // The league countries in the order of the lists: Germany, Italy, France, England, Spain,
    // Argentina, Portugal, Scotland, the Netherlands, Belgium.
    static constexpr uint16_t kPaises[kNumPaises] = {2, 36, 24, 30, 22, 3, 47, 19, 27, 12};

    // The ten default lists.
    CClasificadosPorPais();
    CClasificadosPorPais(const CClasificadosPorPais&) = delete;
    CClasificadosPorPais& operator=(const CClasificadosPorPais&) = delete;
    // Releases the ten lists.
    ~CClasificadosPorPais();

    // Replaces the country's list by a copy of `lista`; a country outside the ten is ignored.
    void PonerClasificados(int pais, const CListaIds& lista);
    // The i-th id of the country's list; 0 for a country outside the ten and for an index outside
    // the list.
    uint16_t GetClasificado(int pais, int i) const;
    // The country's list, null for a country outside the ten.
    const CListaIds* GetLista(int pais) const;
    // The next `n` clubs of the country's list into `equipos`: from index `desde` to the list's
    // end, then from its start, each club once and none that `colocado` says holds a place
    // already; a place the list cannot fill is 0. Answers how many were found.
    int Siguientes(int pais, int desde, int n, const std::function<bool(uint16_t)>& colocado, uint16_t* equipos) const;

    void SetCampeon(uint16_t equipo) { m_nCampeon = equipo; }
    uint16_t GetCampeon() const { return m_nCampeon; }

private:
    int Indice(int pais) const;  // -1 outside the ten

    CListaIds m_aListas[kNumPaises];
    uint16_t m_nCampeon = 0;  // the champions' cup's last winner; set at its season change
};

// A competition that keeps the qualifier lists (the champions' cup); the stubs of inactive leagues
// hand their qualifiers to it.
class CConClasificados {
public:
    virtual CClasificadosPorPais* GetClasificadosPorPais() = 0;

protected:
    ~CConClasificados() = default;
};

// The South American club cup: takes the first four ids of a list as Argentina's entrants.
class CConArgentinos {
public:
    virtual void PonerArgentinos(const CListaIds& lista) = 0;

protected:
    ~CConArgentinos() = default;
};

// A continental cup that takes entrants from the national leagues at the season change: list 0 is
// its main entrant list (the champions' cup's group stage, the UEFA cup's entrants, the Intertoto
// cup's first list), list 1 the second one (the champions' cup's second qualifying round, the
// Intertoto cup's second list).
class CConEntrantesEuropa {
public:
    virtual void AnadirEntrante(int lista, uint16_t equipo) = 0;

protected:
    ~CConEntrantesEuropa() = default;
};

// A continental cup whose final the national leagues wait for before they give out their places.
class CConFinalEuropa {
public:
    virtual bool FinalJugada() = 0;

protected:
    ~CConFinalEuropa() = default;
};

// The UEFA and Intertoto cups as the champions' cup hands them what they take from it: at every
// season change its places table (the UEFA cup only; null for the Intertoto cup) and its qualifier
// lists, which they keep by pointer; during the season (the UEFA cup) the losers of its second
// qualifying round and the third-placed clubs of its first group stage.
class CReceptorCopaEuropa {
public:
    virtual void RecibirTablasCopaEuropa(CPlazasEuropeas* pPlazas, CClasificadosPorPais* pClasificados) = 0;
    virtual void RecibirEliminadosPrevia(const CListaIds& equipos) = 0;
    virtual void RecibirTercerosLiguilla(const CListaIds& equipos) = 0;

protected:
    ~CReceptorCopaEuropa() = default;
};
