// CLiguilla: the groups of a competition's group phase, each a list of entries (team, country and
// sort key). The owning competitions fill and draw the groups.
#pragma once
#include <cstdint>

#include "platform/lienzo/lista.h"

// One team in a group stage.
struct CEntradaLiguilla {
    uint16_t m_nEquipo = 0;      // team id
    uint32_t m_nClave = 0xFFFFFFFF;  // sort key; all bits set: no key (sorts by country)
    uint32_t m_nValor = 0;       // kept by the owner
    uint16_t m_nPais = 0;        // the club's country number
};

// One group.
class CListaEntradas : public CLista<CEntradaLiguilla> {
public:
    CListaEntradas() = default;
    // n entries without key (the list's growth clears memory: the entries are set one by one).
    explicit CListaEntradas(int n) : CLista<CEntradaLiguilla>(n)
    {
        for (CEntradaLiguilla& e : *this)
            e = CEntradaLiguilla();
    }
    // Grows the group by one entry without key and answers it.
    CEntradaLiguilla* Anadir()
    {
        CEntradaLiguilla* e = Add();
        *e = CEntradaLiguilla();
        return e;
    }
};

class CLiguilla {
public:
    // No groups, the owner's setting word 2, no team matrix.
    CLiguilla() = default;
    // Frees the matrix, the groups from the last to the first, then the group list.
    ~CLiguilla();
    CLiguilla(const CLiguilla&) = delete;
    CLiguilla& operator=(const CLiguilla&) = delete;

    int GetNumGrupos() const { return m_aGrupos.GetNum(); }
    CListaEntradas* GetGrupo(int g) { return g >= 0 && g < m_aGrupos.GetNum() ? &m_aGrupos[g] : nullptr; }
    // Sets the number of groups (new ones empty).
    void SetNumGrupos(int n) { m_aGrupos.SetSize(n); }
    // The group holding the team, -1 when none.
    int GrupoDeEquipo(uint16_t equipo) const;

    int32_t m_nAjuste = 2;  // a number the owning competition keeps with the group stage

private:
    CLista<CListaEntradas> m_aGrupos;
    uint16_t* m_pMatriz = nullptr;  // owned team matrix, groups x group size; rebuilt by each draw
};
