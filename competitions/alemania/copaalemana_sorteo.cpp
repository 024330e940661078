// The German cup's draws: the first round in the order of choice with the human-managed clubs
// brought in, the random draws of the last 16, the quarter-finals and the semi-finals, and the
// final's pairing.
#include "competitions/alemania/copaalemana.h"

#include "competitions/entorno.h"

namespace {
constexpr int kCopaAleSorteoPermutaciones = 1001;

int CopaAleSorteoPorcentaje()
{
    return 100 * Entorno::Rand() / 32768;
}
}  // namespace

void CCopaAlemana::SortearPrimeraRonda(const CNXDate&)
{
    if (m_nFase != kFaseSinSortear || m_aPartidos[1].IsEmpty() || m_aPartidos[1][0].m_nLocal != 0)
        return;
    CBombo& e = m_BomboEntrantes;
    // The human-managed clubs of the two divisions that are not entrants, as many as fit.
    int a = 0, b = 0;
    for (uint16_t t : m_BomboPrimera.GetIds())
        if (EsHumano(t) && !e.Contiene(t) && e.GetNum() + a <= kNumEntrantes)
            ++a;
    for (uint16_t t : m_BomboSegunda.GetIds())
        if (EsHumano(t) && !e.Contiene(t) && e.GetNum() + a + b <= kNumEntrantes)
            ++b;
    // Computer-managed entrants make room; with none left to remove the draw goes on as it is.
    while (e.GetNum() + a + b > kNumEntrantes) {
        bool removible = false;
        for (uint16_t t : e.GetIds())
            removible = removible || (t && !EsHumano(t));
        if (!removible)
            break;
        const uint16_t t = e.GetId(Entorno::Azar(e.GetNum()));
        if (t == 0 || EsHumano(t))
            continue;
        bool quitar = true;
        if (m_BomboPrimera.Contiene(t))
            quitar = CopaAleSorteoPorcentaje() >= 75;
        if (quitar && m_BomboSegunda.Contiene(t))
            quitar = CopaAleSorteoPorcentaje() >= 50;
        if (quitar && m_BomboOtros.Contiene(t))
            quitar = CopaAleSorteoPorcentaje() >= 75;
        if (quitar)
            e.Quitar(t);
    }
    // Each counted club takes a free place (the list never grows past 32).
    for (const CBombo* lista : {&m_BomboPrimera, &m_BomboSegunda})
        for (uint16_t t : lista->GetIds())
            if (EsHumano(t) && !e.Contiene(t) && e.GetNum() < kNumEntrantes)
                e.Anadir(t);
    CLista<uint16_t>& l = m_aEquipos[1];
    for (int i = 0; i < l.GetNum(); ++i)
        l[i] = e.GetId(i);
    // The first of a pair plays at home when it comes from the other clubs, else the second.
    for (int j = 0; j < m_aPartidos[1].GetNum() && 2 * j + 1 < l.GetNum(); ++j) {
        CPartido& p = m_aPartidos[1][j];
        const uint16_t primero = l[2 * j], segundo = l[2 * j + 1];
        const bool enCasa = m_BomboOtros.Contiene(primero);
        p.m_nLocal = enCasa ? primero : segundo;
        p.m_nVisitante = enCasa ? segundo : primero;
        p.m_nEstadio = Entorno::EstadioDeEquipo(p.m_nLocal);
    }
    MostrarSorteo(1);
    m_nFase = 1;
}

void CCopaAlemana::BarajarYEmparejar(int r, bool final)
{
    CLista<uint16_t>& l = m_aEquipos[r];
    for (int i = 0; i < kCopaAleSorteoPermutaciones && l.GetNum() > 0; ++i) {
        const int x = Entorno::Azar(l.GetNum());
        const int y = Entorno::Azar(l.GetNum());
        const uint16_t t = l[x];
        l[x] = l[y];
        l[y] = t;
    }
    for (int j = 0; j < m_aPartidos[r].GetNum() && 2 * j + 1 < l.GetNum(); ++j) {
        CPartido& p = m_aPartidos[r][j];
        const uint16_t primero = l[2 * j], segundo = l[2 * j + 1];
        const bool enCasa = (Entorno::Rand() & 1) != 0;
        p.m_nLocal = enCasa ? primero : segundo;
        p.m_nVisitante = enCasa ? segundo : primero;
        p.m_nEstadio = final ? kEstadioFinal : Entorno::EstadioDeEquipo(p.m_nLocal);
    }
}

void CCopaAlemana::SortearRonda(int r, const CNXDate& fecha)
{
    if (r < 2 || r > 4 || m_nFase != r - 1 || m_aPartidos[r].IsEmpty() || m_aPartidos[r][0].m_nLocal != 0 ||
        m_aFechas[r - 1].IsEmpty() || !(m_aFechas[r - 1][0] < fecha))
        return;
    BarajarYEmparejar(r, false);
    MostrarSorteo(r);
    m_nFase = r;
}

void CCopaAlemana::PrepararFinal(const CNXDate& fecha)
{
    if (m_nFase != 4 || m_aPartidos[5].IsEmpty() || m_aPartidos[5][0].m_nLocal != 0 || m_aFechas[4].IsEmpty() ||
        !(m_aFechas[4][0] < fecha))
        return;
    BarajarYEmparejar(5, true);
    m_nFase = 5;
}
