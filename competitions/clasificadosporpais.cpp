// The qualifier lists of the ten league countries and their defaults.
#include "competitions/clasificadosporpais.h"

namespace {
// Default qualifiers, in the order of CClasificadosPorPais::kPaises; 0 ends a list.
constexpr uint16_t kPorDefecto[CClasificadosPorPais::kNumPaises][11] = {
    {401, 402, 403, 404, 406, 416, 409, 415, 422, 413, 0},
    {201, 202, 203, 204, 216, 206, 218, 208, 213, 0},
    {501, 502, 503, 504, 521, 522, 508, 510, 507, 0},
    {303, 311, 307, 331, 309, 310, 302, 312, 304, 0},
    {1, 4, 25, 7, 15, 2, 18, 5, 3, 0},
    {9004, 9006, 9013, 9040, 9019, 9010, 9020, 9017, 9011, 0},
    {601, 602, 603, 604, 605, 606, 607, 608, 609, 0},
    {1251, 1252, 1253, 1254, 1255, 1256, 1258, 1259, 1260, 0},
    {801, 802, 803, 804, 805, 806, 807, 808, 809, 0},
    {851, 852, 853, 854, 856, 859, 861, 862, 863, 0},
};
}  // namespace

// Copies each country's row up to its closing 0. The row for code 2 has ten ids, so its 0 takes
// the last of the eleven columns; the shorter rows are padded with zeros.
CClasificadosPorPais::CClasificadosPorPais()
{
    for (int p = 0; p < kNumPaises; ++p)
        for (int i = 0; kPorDefecto[p][i] != 0; ++i)
            m_aListas[p].Anadir(kPorDefecto[p][i]);
}

CClasificadosPorPais::~CClasificadosPorPais()
{
    for (CListaIds& l : m_aListas)
        l.RemoveAll();
}

int CClasificadosPorPais::Indice(int pais) const
{
    // The index found here is shared by kPaises and m_aListas, so both have to keep the same
    // country order.
    for (int p = 0; p < kNumPaises; ++p)
        if (kPaises[p] == pais)
            return p;
    return -1;
}

void CClasificadosPorPais::PonerClasificados(int pais, const CListaIds& lista)
{
    const int p = Indice(pais);
    if (p >= 0)
        m_aListas[p].Copiar(lista);
}

uint16_t CClasificadosPorPais::GetClasificado(int pais, int i) const
{
    const int p = Indice(pais);
    if (p < 0 || i < 0 || i >= m_aListas[p].GetNum())
        return 0;
    return m_aListas[p][i];
}

const CListaIds* CClasificadosPorPais::GetLista(int pais) const
{
    // The pointer leads into this object: it lasts as long as the object does, and a later
    // PonerClasificados changes what it shows.
    const int p = Indice(pais);
    return p < 0 ? nullptr : &m_aListas[p];
}

int CClasificadosPorPais::Siguientes(int pais, int desde, int n, const std::function<bool(uint16_t)>& colocado,
                                     uint16_t* equipos) const
{
    // Cleared before the first return, so an unknown country also leaves n zeros for the caller.
    for (int k = 0; k < n; ++k)
        equipos[k] = 0;
    const int p = Indice(pais);
    if (p < 0 || n <= 0)
        return 0;
    const CListaIds& lista = m_aListas[p];
    const int total = lista.GetNum();
    // A start outside the list counts as 0. With an empty list the loop below never runs, so there
    // is no division by zero.
    if (desde < 0 || desde >= total)
        desde = 0;
    int hallados = 0;
    for (int i = 0; i < total && hallados < n; ++i) {
        // With the nine default ids of country 36, desde 7 and n 3, and no club rejected, the
        // indices are 7, 8 and 0: clubs 208, 213 and 201.
        const uint16_t t = lista[(desde + i) % total];
        if (t == 0 || (colocado && colocado(t)))
            continue;
        bool repetido = false;
        for (int k = 0; k < hallados; ++k)
            repetido = repetido || equipos[k] == t;
        if (!repetido)
            equipos[hallados++] = t;
    }
    return hallados;
}
