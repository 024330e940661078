// CPlazasEuropeas: the places of 44 European countries without a played league in each of the
// three European club cups, and the random choice of their clubs, falling back on a fixed list of
// countries when a country has no place or no club left.
#pragma once
#include <cstdint>

#include "competitions/listaids.h"
#include "platform/lienzo/lista.h"

// One country's places in one cup's table.
struct CPlazaPais {
    uint16_t m_nPais = 0;     // country number
    int32_t m_nPlazas = 0;    // clubs the cup takes from that country

    // Sets both fields and answers a copy.
    CPlazaPais Poner(uint16_t pais, int32_t plazas)
    {
        m_nPais = pais;
        m_nPlazas = plazas;
        return *this;
    }
};

class CPlazasEuropeas {
public:
    // The cups, as the tables are numbered.
    static constexpr int kCopaEuropa = 0;  // the champions' cup
    static constexpr int kCopaUEFA = 1;
    static constexpr int kIntertoto = 2;  // any other number works on this cup too
    static constexpr int kNumCopas = 3;
    static constexpr int kNumFallback = 5;
    static constexpr int kNumPaisesTabla = 44;
    static constexpr int kMaxCandidatos = 39;  // clubs of one country a search chooses among

    // Empty tables, then Rellenar.
    CPlazasEuropeas();
    CPlazasEuropeas(const CPlazasEuropeas&) = delete;
    CPlazasEuropeas& operator=(const CPlazasEuropeas&) = delete;
    ~CPlazasEuropeas() { Vaciar(); }

    // Writes the fallback countries and appends the 44 countries with their places to each table.
    // The tables must be empty (the champions' cup empties them first at every season change).
    void Rellenar();
    // Releases the three tables and the three taken lists.
    void Vaciar();

    // Finds one more club for a cup: a club of the country (of fallback country `profundidad`
    // when that is not -1) while the country has places left in the cup's table, else the next
    // fallback country; after fallback 4 it stores 0 and answers false. A club found goes into
    // the cup's taken list.
    bool BuscarPlaza(int copa, int pais, uint16_t& equipo, int profundidad);
    bool BuscarPlazaCopaEuropa(int pais, uint16_t& equipo, int profundidad)
    {
        return BuscarPlaza(kCopaEuropa, pais, equipo, profundidad);
    }
    bool BuscarPlazaCopaUEFA(int pais, uint16_t& equipo, int profundidad)
    {
        return BuscarPlaza(kCopaUEFA, pais, equipo, profundidad);
    }
    bool BuscarPlazaIntertoto(int pais, uint16_t& equipo, int profundidad)
    {
        return BuscarPlaza(kIntertoto, pais, equipo, profundidad);
    }

    // Fills equipos[0 .. cuenta-1] asking the countries in turn, in at most 8 passes. True when
    // cuenta is 0 or the filling completed within 7 passes; false when it needed the eighth or
    // never completed. Slots not filled keep what the caller put there.
    bool Rellenar(int copa, int cuenta, int numPaises, const uint16_t* paises, uint16_t* equipos);
    bool RellenarCopaEuropa(int cuenta, int numPaises, const uint16_t* paises, uint16_t* equipos)
    {
        return Rellenar(kCopaEuropa, cuenta, numPaises, paises, equipos);
    }
    bool RellenarCopaUEFA(int cuenta, int numPaises, const uint16_t* paises, uint16_t* equipos)
    {
        return Rellenar(kCopaUEFA, cuenta, numPaises, paises, equipos);
    }
    bool RellenarIntertoto(int cuenta, int numPaises, const uint16_t* paises, uint16_t* equipos)
    {
        return Rellenar(kIntertoto, cuenta, numPaises, paises, equipos);
    }

    // The club is in one of the three taken lists.
    bool EstaTomado(uint16_t equipo) const;
    // A club entered into the champions' cup by another route: into its taken list, and one more
    // place for its country in that cup's table, so that it does not use up one of them.
    void AnadirClasificado(uint16_t equipo);

    // The places of a country in a cup's table; -1 when the country is not in it.
    int32_t GetPlazas(int copa, int pais) const;
    const CListaIds& GetTomados(int copa) const { return m_aTomados[IndiceCopa(copa)]; }
    const CLista<CPlazaPais>& GetTabla(int copa) const { return m_aTablas[IndiceCopa(copa)]; }
    uint16_t GetPaisFallback(int i) const { return i >= 0 && i < kNumFallback ? m_anFallback[i] : 0; }

private:
    static int IndiceCopa(int copa) { return copa == kCopaEuropa || copa == kCopaUEFA ? copa : kIntertoto; }

    uint16_t m_anFallback[kNumFallback] = {};
    CLista<CPlazaPais> m_aTablas[kNumCopas];  // per cup: country and places
    CListaIds m_aTomados[kNumCopas];          // per cup: clubs taken from these tables
};
