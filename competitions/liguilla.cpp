// The group stage: entry order, redistribution into groups and the saved records.
#include "competitions/liguilla.h"

#include <new>
#include <utility>

#include "competitions/entorno.h"
#include "core/registroflujo.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/flujo.h"

CEntradaLiguilla::CEntradaLiguilla(uint16_t equipo)
    : m_nEquipo(equipo), m_nPais(static_cast<uint16_t>(Entorno::PaisDeEquipo(equipo)))
{
}

void CEntradaLiguilla::Poner(uint16_t equipo, uint16_t pais, uint32_t clave, uint32_t valor)
{
    m_nEquipo = equipo;
    m_nPais = pais;
    m_nClave = clave;
    m_nValor = valor;
}

// The left entry's key alone decides the rule: with kSinClave the countries are compared,
// otherwise the keys. The order is therefore consistent only over a list whose entries all have a
// key or all lack one.
bool CEntradaLiguilla::operator<(const CEntradaLiguilla& otra) const
{
    if (m_nClave == kSinClave)
        return m_nPais < otra.m_nPais;
    return m_nClave < otra.m_nClave;
}

// Chooses between country and key exactly as operator< does, so the search in Repartir can tell a
// tie from a difference in order.
bool CEntradaLiguilla::Distinta(const CEntradaLiguilla& otra) const
{
    if (m_nClave == kSinClave)
        return m_nPais != otra.m_nPais;
    return m_nClave != otra.m_nClave;
}

// ---- One group's record ----

namespace {

// An entry's fields, for its save and its load.
template <class Paso, class Entrada>
void CamposEntradaLiguilla(Paso paso, Entrada& e)
{
    // Both directions run through this one sequence, so its order is the layout on disk.
    paso.Campo(e.m_nEquipo, 1);
    paso.Campo(e.m_nPais, 1);
    paso.Campo(e.m_nClave, 1);
    paso.Campo(e.m_nValor, 1);
}

}  // namespace

bool CListaEntradas::Guardar(CNXOutputStream& fichero) const
{
    return IntentarRegistro(fichero, [&] {
        const uint16_t n = static_cast<uint16_t>(GetNum());
        fichero.WriteOrThrow(n, 1);
        CEscrituraCampos paso(fichero);
        for (uint16_t i = 0; i < n; ++i)
            CamposEntradaLiguilla(paso, (*this)[i]);
    });
}

bool CListaEntradas::Cargar(CNXInputStream& fichero)
{
    return IntentarRegistro(fichero, [&] {
        RemoveAll();
        uint16_t n = 0;
        fichero.ReadOrThrow(n, 1);
        CLecturaCampos paso(fichero);
        for (uint16_t i = 0; i < n; ++i) {
            CEntradaLiguilla e;
            CamposEntradaLiguilla(paso, e);
            CLista<CEntradaLiguilla>::Anadir(e);
        }
        // A list that did not grow to the announced count refuses the record.
        if (GetNum() != n)
            throw 1;
    });
}

// ---- The group stage ----

CLiguilla::~CLiguilla()
{
    Vaciar();
}

void CLiguilla::LiberarGrupos()
{
    for (int g = m_aGrupos.GetNum() - 1; g >= 0; --g)
        m_aGrupos[g].RemoveAll();
    m_aGrupos.RemoveAll();
}

// The pointer and size are reset with the delete, so a second call finds nothing to free and
// Repartir makes a new matrix.
void CLiguilla::Vaciar()
{
    delete[] m_pMatriz;
    m_pMatriz = nullptr;
    m_nTamMatriz = 0;
    LiberarGrupos();
}

int CLiguilla::GrupoDeEquipo(uint16_t equipo) const
{
    for (int g = 0; g < m_aGrupos.GetNum(); ++g)
        for (const CEntradaLiguilla& e : m_aGrupos[g])
            if (e.m_nEquipo == equipo)
                return g;
    return -1;
}

// Repartir takes the size of group 0 for all of them and indexes the joined list by it, so unequal
// groups are refused before anything moves. A single group passes.
bool CLiguilla::Ordenar()
{
    const int grupos = m_aGrupos.GetNum();
    if (grupos < 1)
        return false;
    for (int g = 0; g + 1 < grupos; ++g)
        if (m_aGrupos[g].GetNum() != m_aGrupos[g + 1].GetNum())
            return false;
    Repartir();
    return true;
}

void CLiguilla::Repartir()
{
    const int grupos = m_aGrupos.GetNum();
    const int tam = m_aGrupos[0].GetNum();

    // All entries in one list, group by group.
    CLista<CEntradaLiguilla> l;
    for (const CListaEntradas& grupo : m_aGrupos)
        l.Append(grupo.GetDatos(), grupo.GetNum());
    const int n = l.GetNum();

    // Insertion sort with a halving search for the insertion point; an entry that does not differ
    // from the one probed goes right there, so equal entries may change their order.
    for (int a = 1; a < n; ++a) {
        if (!(l[a] < l[a - 1]))
            continue;
        // The search ends with mid equal to lo, the insertion place. With keys 10, 20, 30 and then
        // 15 (a = 3), mid goes 1, 0, 1, and 15 lands between 10 and 20.
        int lo = 0, hi = a - 1, mid = a / 2;
        while (lo <= hi) {
            if (!l[mid].Distinta(l[a]))
                break;
            if (l[mid] < l[a])
                lo = mid + 1;
            else
                hi = mid - 1;
            mid = (lo + hi + 1) / 2;
        }
        if (mid != a) {
            const CEntradaLiguilla movida = l[a];
            for (int k = a; k > mid; --k)
                l[k] = l[k - 1];
            l[mid] = movida;
        }
    }

    // A team of the same country from another pot is pulled right behind its compatriot.
    for (int j = 0; j + 1 < n; ++j) {
        // Entry i is later dealt to group i % grupos, so with two or more groups neighbours never
        // meet in one. Each pass only touches places from j + 1 on, which keeps pairs already
        // made. When several entries qualify, each swap displaces the one before and the last
        // stays behind j.
        const uint16_t pais = l[j].m_nPais;
        const uint32_t clave = l[j].m_nClave;
        for (int k = j + 2; k < n; ++k)
            if (l[k].m_nPais == pais && l[k].m_nClave != clave)
                std::swap(l[j + 1], l[k]);
    }

    // Deal: each block of `grupos` consecutive entries is one pot, one entry to each group.
    for (CListaEntradas& grupo : m_aGrupos)
        grupo.RemoveAll();
    // With 4 groups, list entry 6 is b = 1, g = 2: the second team of the third group. The groups
    // could be emptied beforehand because l holds copies.
    for (int b = 0; b < tam; ++b)
        for (int g = 0; g < grupos; ++g)
            *m_aGrupos[g].Anadir() = l[b * grupos + g];

    // The matrix is made for the groups dealt now; one of another size is replaced.
    const int celdas = grupos * tam;
    if (m_pMatriz && m_nTamMatriz != celdas) {
        delete[] m_pMatriz;
        m_pMatriz = nullptr;
    }
    if (!m_pMatriz) {
        m_pMatriz = new (std::nothrow) uint16_t[celdas > 0 ? celdas : 1]();
        if (!m_pMatriz)
            CGFXException::SinMemoria();
        m_nTamMatriz = celdas;
    }
    // One row of tam teams per group: with 4 teams a group, member 1 of group 2 is cell 9.
    for (int g = 0; g < grupos; ++g)
        for (int m = 0; m < tam; ++m)
            m_pMatriz[g * tam + m] = m_aGrupos[g][m].m_nEquipo;
}

// Only the groups and the order of their entries are written; the matrix is not part of the
// record.
bool CLiguilla::Guardar(CNXOutputStream& fichero) const
{
    return IntentarRegistro(fichero, [&] {
        const uint16_t n = static_cast<uint16_t>(m_aGrupos.GetNum());
        fichero.WriteOrThrow(n, 1);
        for (uint16_t g = 0; g < n; ++g)
            if (!m_aGrupos[g].Guardar(fichero))
                throw 1;
    });
}

bool CLiguilla::Cargar(CNXInputStream& fichero)
{
    return IntentarRegistro(fichero, [&] {
        LiberarGrupos();
        uint16_t n = 0;
        fichero.ReadOrThrow(n, 1);
        for (uint16_t g = 0; g < n; ++g) {
            // Each group is read into a local list first, so a group that fails to load is never
            // added to the stage.
            CListaEntradas leida;
            if (!leida.Cargar(fichero))
                throw 1;
            SetNumGrupos(GetNumGrupos() + 1);
            m_aGrupos[GetNumGrupos() - 1].Copiar(leida);
        }
        if (GetNumGrupos() != n)
            throw 1;
    });
}

// Matchdays are tried in table order, each with its own date and then the day after. If two
// matchdays fall on consecutive days, the later date is answered as the second day of the earlier
// matchday.
int JornadaDeLiguilla(const CNXDate* fechas, int jornadas, const CNXDate& fecha, bool& segundoDia)
{
    segundoDia = false;
    for (int j = 0; j < jornadas; ++j) {
        if (fecha == fechas[j])
            return j;
        // The day is advanced on a copy, leaving the table as it was, and only for a valid date.
        CNXDate siguiente = fechas[j];
        if (fechas[j].EsValida() && siguiente.DiaSiguiente() == fecha) {
            segundoDia = true;
            return j;
        }
    }
    return -1;
}
