// Shared pieces of the UEFA, Intertoto and European super cup tests: the default entrants of the
// two cups as clubs, a day driver that forces the results between the two passes, and the clubs the
// other cups hand over.
#pragma once
#include "competitions/europa/copauefa.h"
#include "competitions/europa/intertoto.h"
#include "europa_comun.h"

class PruebaCopasUEFA : public PruebaEuropa {
protected:
    void SetUp() override
    {
        PruebaEuropa::SetUp();
        // The default entrants of both summer and autumn cups, where the lists have not made them.
        for (const uint16_t t : CCopaUEFA::kDefecto)
            if (!m_paises.m_equipos.ExisteEquipo(t))
                m_paises.m_equipos.Anadir(t).pais = 99;
        for (const uint16_t* l : {CCopaIntertoto::kDefectoRonda2, CCopaIntertoto::kDefectoRonda3}) {
            const int n = l == CCopaIntertoto::kDefectoRonda2 ? 32 : 8;
            for (int i = 0; i < n; ++i)
                if (!m_paises.m_equipos.ExisteEquipo(l[i]))
                    m_paises.m_equipos.Anadir(l[i]).pais = 99;
        }
    }

    // Sixteen losers of the champions' cup and three Intertoto winners, clubs of the places table.
    using V = std::vector<uint16_t>;

    static V Eliminados()
    {
        V v;
        for (int k = 0; k < 8; ++k) {
            v.push_back(ClubPais(44, k));
            v.push_back(ClubPais(55, k));
        }
        return v;
    }
    static V Terceros()
    {
        V v;
        for (int k = 0; k < 8; ++k)
            v.push_back(ClubPais(17, k));
        return v;
    }
    static V Intertoto() { return {ClubPais(18, 0), ClubPais(18, 1), ClubPais(18, 2)}; }
    // Every club of an edition: the places table's, the champions' cup's losers and third-placed
    // clubs, and the Intertoto winners.
    static V TodosLosClubes()
    {
        V todos(CCopaUEFA::kDefecto, CCopaUEFA::kDefecto + CCopaUEFA::kNumDefecto);
        for (const V& v : {Eliminados(), Terceros(), Intertoto()})
            todos.insert(todos.end(), v.begin(), v.end());
        return todos;
    }
    static CListaIds ListaIds(const V& v)
    {
        CListaIds l;
        for (uint16_t t : v)
            l.Anadir(t);
        return l;
    }
    // A cup of the first season, with the losers, the third-placed clubs and the Intertoto winners
    // handed over as the other cups do.
    void Preparar(CCopaUEFA& c)
    {
        ASSERT_TRUE(c.EstaLista());
        c.RecibirEliminadosPrevia(ListaIds(Eliminados()));
        for (uint16_t t : Intertoto())
            c.AnadirGanadorIntertoto(t);
    }
};

