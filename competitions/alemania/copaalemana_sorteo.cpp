// The German cup's draws: the first round in the order of choice with the human-managed clubs
// brought in, the random draws of the last 16, the quarter-finals and the semi-finals, and the
// final's pairing.
#include "competitions/alemania/copaalemana.h"

#include "competitions/entorno.h"

void CCopaAlemana::SortearPrimeraRonda(const CNXDate&)
{
    if (!PrimeraRondaPorSortear(1))
        return;
    CBombo& e = m_BomboEntrantes;
    // The human-managed clubs of the two divisions that are not entrants, as many as fit.
    const int a = HumanosFuera(m_BomboPrimera, e.GetNum(), kNumEntrantes);
    const int b = HumanosFuera(m_BomboSegunda, e.GetNum() + a, kNumEntrantes);
    // Computer-managed entrants make room; with none left to remove the draw goes on as it is.
    while (e.GetNum() + a + b > kNumEntrantes && HayEntranteQuitable()) {
        const uint16_t t = e.GetId(Entorno::Azar(e.GetNum()));
        if (t == 0 || EsHumano(t))
            continue;
        bool quitar = true;
        if (m_BomboPrimera.Contiene(t))
            quitar = Porcentaje() >= 75;
        if (quitar && m_BomboSegunda.Contiene(t))
            quitar = Porcentaje() >= 50;
        if (quitar && m_BomboOtros.Contiene(t))
            quitar = Porcentaje() >= 75;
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
    EmparejarPorBombo(1);
    MostrarSorteo(1);
    m_nFase = 1;
}

void CCopaAlemana::EmparejarRondaSorteada(int r, bool final)
{
    EmparejarAlAzar(r, final);
}
