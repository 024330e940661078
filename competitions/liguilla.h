// CLiguilla: the groups of a competition's group phase, each a list of entries (team, country and
// sort key). The owning competitions fill the entries; the group stage redistributes them into
// groups (seeded by key, teams of one country kept apart), finds a team's group and saves itself
// inside the owner's record.
#pragma once
#include <cstdint>

#include "core/fecha.h"
#include "platform/lienzo/lista.h"

class CNXInputStream;
class CNXOutputStream;

// One team in a group stage. Saved as 12 bytes: u16 team, u16 country, u32 key, u32 value.
struct CEntradaLiguilla {
    static constexpr uint32_t kSinClave = 0xFFFFFFFF;

    uint16_t m_nEquipo = 0;          // team id
    uint32_t m_nClave = kSinClave;   // sort key; kSinClave: none (the entry sorts by country)
    uint32_t m_nValor = 0;           // kept by the owner, only copied and stored here
    uint16_t m_nPais = 0;            // the club's country number

    CEntradaLiguilla() = default;
    // The team and its country from the table of teams; no key, value 0.
    explicit CEntradaLiguilla(uint16_t equipo);
    void Poner(uint16_t equipo, uint16_t pais, uint32_t clave, uint32_t valor);

    // Order of the redistribution. A keyless entry orders by country; a keyed one by key
    // (unsigned), so it comes before every keyless one. Only this entry's key chooses the rule.
    bool operator<(const CEntradaLiguilla& otra) const;
    // Differ by country (this entry keyless) or by key.
    bool Distinta(const CEntradaLiguilla& otra) const;
};

// One group. Saved as a u16 count and the 12-byte entries.
class CListaEntradas : public CLista<CEntradaLiguilla> {
public:
    CListaEntradas() = default;
    // n entries without key.
    explicit CListaEntradas(int n) : CLista<CEntradaLiguilla>(n) {}
    // Grows the group by one entry without key and answers it.
    CEntradaLiguilla* Anadir() { return Add(); }
    // This group becomes a copy of the other, entry by entry.
    void Copiar(const CListaEntradas& otra) { CLista<CEntradaLiguilla>::Copiar(otra); }

    // A short write or read moves the stream back to where the record started and answers false;
    // a load that ends with a count other than the stored one fails the same way.
    bool Guardar(CNXOutputStream& fichero) const;
    bool Cargar(CNXInputStream& fichero);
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
    const CListaEntradas* GetGrupo(int g) const { return g >= 0 && g < m_aGrupos.GetNum() ? &m_aGrupos[g] : nullptr; }
    // Shrinks (releasing the groups removed) or grows with empty groups.
    void SetNumGrupos(int n) { m_aGrupos.SetSize(n); }
    // Appends an empty group; answers it.
    CListaEntradas* AnadirGrupo() { return m_aGrupos.Add(); }
    // The first group holding the team, -1 when none.
    int GrupoDeEquipo(uint16_t equipo) const;

    // Redistributes the entries into the groups when there is one group or all groups have the
    // same size; answers false (nothing changed) otherwise, and with no group at all.
    bool Ordenar();
    // Releases every group's entries, the matrix and the groups.
    void Vaciar();

    // The team matrix of the last redistribution: groups x group size, group by group; null
    // before the first one. Not part of the saved record.
    const uint16_t* GetMatriz() const { return m_pMatriz; }
    int GetTamMatriz() const { return m_nTamMatriz; }

    // Record: u16 group count, then each group's record. A short write moves the stream back and
    // answers false. A load releases the groups first; on a short read, or a group or entry count
    // other than the stored one, the stream goes back to where it started and the load answers
    // false, keeping the groups read before the failure.
    bool Guardar(CNXOutputStream& fichero) const;
    bool Cargar(CNXInputStream& fichero);

    int32_t m_nAjuste = 2;  // a number the owning competition keeps with the group stage

private:
    void Repartir();
    void LiberarGrupos();

    CLista<CListaEntradas> m_aGrupos;
    uint16_t* m_pMatriz = nullptr;  // owned team matrix, groups x group size; rebuilt by each draw
    int m_nTamMatriz = 0;           // entries of m_pMatriz
};

// The matchday of a group stage that a date holds, each of its `jornadas` matchdays played over
// two days, the first half of the groups on its date in `fechas` and the second half the day
// after (`segundoDia`); -1 on any other date.
int JornadaDeLiguilla(const CNXDate* fechas, int jornadas, const CNXDate& fecha, bool& segundoDia);
