// The season change of the Portuguese, Scottish, Dutch and Belgian divisions: the clubs that go down
// and up, the new team lists, the fixtures carried over to the new clubs and the cleared season.
#include "pequenos_comun.h"

#include <map>

#include "competitions/temporada.h"
#include "platform/win/crt.h"

namespace {

class CambioPequenos : public PruebaPequenos {
protected:
    // Both divisions of a country in the game's list, each finished in its entry order (a club beats
    // every club listed after it) and settled by its dates.
    void Terminar(int32_t idPrimera, int32_t idSegunda)
    {
        ASSERT_TRUE(AnadirPorIds({idPrimera, idSegunda}));
        Lista().Inicializar();
        m_pPrimera = dynamic_cast<CLigaPais*>(Lista().Buscar(idPrimera));
        m_pSegunda = dynamic_cast<CLigaPais*>(Lista().Buscar(idSegunda));
        ASSERT_TRUE(m_pPrimera && m_pSegunda);
        for (CLigaPais* l : {m_pPrimera, m_pSegunda}) {
            std::map<uint16_t, int> indice;
            for (int i = 0; i < l->GetNumEquipos(); ++i)
                indice[l->GetEquipoEntrada(i)] = i;
            for (int m = 0; m < l->GetNumJornadasLiga(); ++m)
                for (int j = 0; j < l->GetPartidosPorJornada(); ++j) {
                    CPartido& p = *l->Partido(m, j);
                    const bool ganaLocal = indice[p.m_nLocal] < indice[p.m_nVisitante];
                    p.m_nGolesLocal = ganaLocal ? 1 : 0;
                    p.m_nGolesVisitante = ganaLocal ? 0 : 1;
                    p.m_bJugado = 1;
                }
            for (const CNXDate& d : {CNXDate(1, 6, 2001), CNXDate(2, 6, 2001)})
                Dia(*l, d);
        }
        ASSERT_TRUE(m_pPrimera->TemporadaTerminada());
        ASSERT_TRUE(m_pSegunda->TemporadaTerminada());
    }
    std::vector<uint16_t> Entrada(CLigaPais& l)
    {
        std::vector<uint16_t> v;
        for (int i = 0; i < l.GetNumEquipos(); ++i)
            v.push_back(l.GetEquipoEntrada(i));
        return v;
    }
    void Cambiar()
    {
        void* r1 = nullptr;
        void* r2 = nullptr;
        ASSERT_TRUE(m_pPrimera->CambioTemporada(0, true, &r1));
        ASSERT_TRUE(m_pSegunda->CambioTemporada(0, true, &r2));
        ASSERT_TRUE(r1 && r2);
        ASSERT_TRUE(m_pPrimera->CambioTemporada(0, false, &r1));
        ASSERT_TRUE(m_pSegunda->CambioTemporada(0, false, &r2));
        EXPECT_EQ(r1, nullptr);
        EXPECT_EQ(r2, nullptr);
    }

    CLigaPais* m_pPrimera = nullptr;
    CLigaPais* m_pSegunda = nullptr;
};

TEST_F(CambioPequenos, PortugalTresPorTres)
{
    Terminar(1018, 1019);
    const std::vector<uint16_t> t = Entrada(*m_pPrimera), s = Entrada(*m_pSegunda);
    EXPECT_EQ(m_pPrimera->GetDescendido(0), t[17]);
    EXPECT_EQ(m_pPrimera->GetDescendido(2), t[15]);
    EXPECT_EQ(m_pSegunda->GetAscendido(0), s[0]);
    // The old name order and its fixtures, to follow them to the new clubs.
    std::vector<uint16_t> nombres;
    for (int i = 0; i < 18; ++i)
        nombres.push_back(m_pPrimera->GetEquipo(i));
    const CPartido antes = *m_pPrimera->Partido(5, 3);
    const CNXDate fechaAntes = *m_pPrimera->FechaPartido(5, 3);
    Cambiar();
    std::vector<uint16_t> primera(t.begin(), t.begin() + 15), segunda = {t[15], t[16], t[17]};
    primera.insert(primera.end(), {s[0], s[1], s[2]});
    segunda.insert(segunda.end(), s.begin() + 3, s.end());
    EXPECT_EQ(Entrada(*m_pPrimera), primera);
    EXPECT_EQ(Entrada(*m_pSegunda), segunda);
    // The club at place i of the new list plays the fixtures of the club at place i of the old name
    // order, unplayed, at its own ground; a new season's dates.
    const auto i = std::find(nombres.begin(), nombres.end(), antes.m_nLocal) - nombres.begin();
    const CPartido& ahora = *m_pPrimera->Partido(5, 3);
    EXPECT_EQ(ahora.m_nLocal, primera[static_cast<size_t>(i)]);
    EXPECT_FALSE(ahora.m_bJugado);
    EXPECT_EQ(ahora.m_nEstadio, ahora.m_nLocal);
    EXPECT_EQ(*m_pPrimera->FechaPartido(5, 3), FechaDeTemporada(fechaAntes));
    // Everything of the old season cleared.
    EXPECT_FALSE(m_pPrimera->TemporadaTerminada());
    EXPECT_EQ(m_pPrimera->GetCampeon(), 0);
    EXPECT_EQ(m_pPrimera->GetPlazaCampeones(0), 0);
    EXPECT_EQ(m_pSegunda->GetAscendido(0), 0);
    EXPECT_FALSE(m_pPrimera->TituloDecidido());
    EXPECT_NE(m_pPrimera->GetPlazaIntertoto(0), 0) << "the Intertoto places stay";
}

TEST_F(CambioPequenos, EscociaYBelgicaDosPorDos)
{
    for (auto [a, b] : {std::pair<int32_t, int32_t>{1020, 1021}, {1024, 1025}}) {
        SCOPED_TRACE(a);
        Terminar(a, b);
        const std::vector<uint16_t> t = Entrada(*m_pPrimera), s = Entrada(*m_pSegunda);
        const size_t n1 = t.size(), n2 = s.size();
        Cambiar();
        std::vector<uint16_t> primera(t.begin(), t.end() - 2), segunda = {t[n1 - 2], t[n1 - 1]};
        primera.insert(primera.end(), {s[0], s[1]});
        segunda.insert(segunda.end(), s.begin() + 2, s.end());
        EXPECT_EQ(Entrada(*m_pPrimera), primera);
        EXPECT_EQ(Entrada(*m_pSegunda), segunda);
        EXPECT_EQ(Entrada(*m_pSegunda).size(), n2) << "the third promoted Scottish club stays";
        Lista().BorrarTodas();
    }
}

TEST_F(CambioPequenos, AscendidosPrimeroSegundoYQuinto)
{
    Abierta<CPortug2> s;
    const std::vector<uint16_t> u = EquiposFijos<CPortug2>();
    auto r = std::make_unique<CLigaPais::CIntercambioDivisiones>();
    for (uint16_t t : u)
        r->m_aEquipos.Anadir(t);
    const uint16_t bajan[3] = {625, 624, 623};
    const uint16_t suben[3] = {u[0], u[1], u[4]};
    for (int i = 0; i < 3; ++i) {
        r->m_aBajan[i] = bajan[i];
        r->m_aSuben[i] = suben[i];
    }
    void* p = r.release();
    ASSERT_TRUE(s.CambioTemporada(0, false, &p));
    EXPECT_EQ(p, nullptr);
    std::vector<uint16_t> esperado = {623, 624, 625, u[2], u[3]};
    esperado.insert(esperado.end(), u.begin() + 5, u.end());
    std::vector<uint16_t> ahora;
    for (int i = 0; i < s.GetNumEquipos(); ++i)
        ahora.push_back(s.GetEquipoEntrada(i));
    EXPECT_EQ(ahora, esperado);
    // Without a record the second pass changes nothing.
    void* nada = nullptr;
    EXPECT_FALSE(s.CambioTemporada(0, false, &nada));
    EXPECT_EQ(ahora[0], s.GetEquipoEntrada(0));
    // A record whose lists do not fit (an empty place among the clubs) is refused before anything
    // changes.
    auto malo = std::make_unique<CLigaPais::CIntercambioDivisiones>();
    for (uint16_t t : u)
        malo->m_aEquipos.Anadir(t);
    malo->m_aSuben[0] = u[0];
    p = malo.release();
    EXPECT_FALSE(s.CambioTemporada(0, false, &p));
    EXPECT_EQ(s.GetEquipoEntrada(0), ahora[0]);
}

}  // namespace
