// The European places of the league countries at a season change: the countries that are not played
// hand their qualifier lists through their first divisions' stubs, a played one its places through
// its league, and the champions', UEFA and Intertoto cups draw their next editions from them. No
// club enters two cups, and each cup takes as many clubs of a country as its rules give.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <utility>
#include <vector>

#include "competitions/clasificadosporpais.h"
#include "competitions/competicionstub.h"
#include "competitions/europa/copaeuropa.h"
#include "competitions/europa/copauefa.h"
#include "competitions/europa/intertoto.h"
#include "competitions/plazasliga.h"
#include "core/ajustespaises.h"
#include "core/listamanagers.h"
#include "prueba_comun.h"

namespace {

// A league country: its first division, the length of the list its stub hands over, and the
// clubs each cup takes from it: the champions' cup, the UEFA cup, the Intertoto cup.
struct CPaisEuropeo {
    int pais;
    int32_t primera;
    int lista;
    int campeones, uefa, intertoto;
};
constexpr CPaisEuropeo kPaises[] = {
    {22, 1000, 9, 4, 3, 2},  {36, 1007, 9, 4, 3, 2},  {30, 1003, 9, 3, 3, 2},
    {24, 1010, 9, 3, 3, 2},  {2, 1012, 11, 4, 3, 2},  {47, 1018, 11, 2, 2, 1},
    {19, 1020, 11, 1, 3, 1}, {27, 1022, 11, 3, 3, 2}, {12, 1024, 11, 1, 4, 2},
};

// A played first division as its season change hands its places over: four to the champions'
// cup, three to the UEFA cup, two to the Intertoto cup, in the order of its final table.
class CLigaJugadaPrueba : public CCompeticionPrueba {
public:
    CLigaJugadaPrueba(int32_t id, int pais, std::vector<uint16_t> tabla)
        : CCompeticionPrueba(id), m_nPais(pais), m_tabla(std::move(tabla))
    {
    }
    bool TerminadaEn(const CNXDate&) override { return true; }
    bool CambioTemporada(int32_t, bool primera, void**) override
    {
        if (primera) {
            const std::vector<uint16_t>& t = m_tabla;
            PlazasLiga::Entregar(m_nPais, {t[0], t[1], t[2], t[3]}, {t[4], t[5], t[6]}, {t[7], t[8]});
        }
        return true;
    }
    int m_nPais;
    std::vector<uint16_t> m_tabla;
};

// What a country got in the next editions.
struct CReparto {
    std::vector<uint16_t> campeones, uefa, intertoto;
};

// A season change: `varios` the other countries' leagues option, `jugado` the one country played,
// whose league hands its places itself (the others are stubs), `titularDe` the country of the
// champions' cup's last winner (a stub's club made its division's strongest), 0 for none.
struct CCasoPlazas {
    bool varios;
    int jugado;
    int titularDe;
};
void PrintTo(const CCasoPlazas& c, std::ostream* os)
{
    *os << "option " << c.varios << ", played " << c.jugado << ", holder of " << c.titularDe;
}

class PlazasPaises : public PruebaConContexto, public testing::WithParamInterface<CCasoPlazas> {
protected:
    void Temporada(bool varios, int jugado, int titularDe)
    {
        SetOpcion(8, varios);
        if (varios) {
            // The players chose one country.
            CContextoJuego::m_pListaManagers->Add();
            CContextoJuego::m_pAjustesPaises->m_aAjustes[0] = 1;
            CContextoJuego::m_pAjustesPaises->m_aAjustes[CAjustesPaises::IndicePais(jugado)] = 1;
        }
        for (const CPaisEuropeo& p : kPaises) {
            ASSERT_EQ(Entorno::PaisActivo(p.pais), p.pais == jugado) << p.pais;
            if (p.pais == jugado) {
                std::vector<uint16_t> tabla;
                for (int i = 0; i < 9; ++i) {
                    tabla.push_back(static_cast<uint16_t>(30000 + 20 * p.pais + i));
                    m_equipos.Anadir(tabla.back()).pais = p.pais;
                }
                Lista().m_aCompeticiones.Anadir(new CLigaJugadaPrueba(p.primera, p.pais, tabla));
            } else {
                CCompeticionStub* stub = CCompeticionStub::Crear(p.primera);
                ASSERT_NE(stub, nullptr) << p.primera;
                Lista().m_aCompeticiones.Anadir(stub);
            }
        }
        ASSERT_TRUE(AnadirPorIds({CCopaEuropa::kId, CCopaUEFA::kId, CCopaIntertoto::kId}));
        ASSERT_TRUE(Lista().Inicializar());
        m_europa = dynamic_cast<CCopaEuropa*>(Lista().Buscar(CCopaEuropa::kId));
        m_uefa = dynamic_cast<CCopaUEFA*>(Lista().Buscar(CCopaUEFA::kId));
        m_intertoto = dynamic_cast<CCopaIntertoto*>(Lista().Buscar(CCopaIntertoto::kId));
        ASSERT_TRUE(m_europa && m_uefa && m_intertoto);
        // The stubs' clubs with their countries.
        uint16_t titular = 0;
        for (const CPaisEuropeo& p : kPaises)
            if (p.pais != jugado) {
                CCompeticion* stub = Lista().Buscar(p.primera);
                ASSERT_NE(stub, nullptr);
                for (int i = 0; i < stub->GetNumEquipos(); ++i)
                    m_equipos.Anadir(stub->GetEquipo(i)).pais = p.pais;
                if (p.pais == titularDe) {
                    titular = stub->GetEquipo(stub->GetNumEquipos() - 1);
                    m_equipos.m_equipos[titular].media = 5000;
                }
            }
        // The season played out: every cup over, the champions' cup's entrants drawn.
        m_europa->m_nFase = CCopaEuropa::kFaseTerminada;
        m_europa->m_nCampeon = titular;
        m_europa->m_IdsSegundaRonda.RemoveAll();
        m_europa->m_IdsLiguilla.RemoveAll();
        m_uefa->m_nFase = CCopaUEFA::kFaseTerminada;
        m_intertoto->m_nFase = CCopaIntertoto::kFaseTerminada;
        ASSERT_TRUE(m_uefa->m_ClasificadosLiga.IsEmpty());
        ASSERT_TRUE(m_intertoto->m_EntradaRonda2.IsEmpty() && m_intertoto->m_EntradaRonda3.IsEmpty());
        ASSERT_TRUE(Lista().CambioTemporada(CNXDate(1, 7, 2001)));
        m_nTitular = titular;
    }

    // The clubs of the country in each cup's next edition.
    CReparto Reparto(int pais) const
    {
        CReparto r;
        auto de = [pais](std::vector<uint16_t>& v, const CListaIds& l) {
            for (uint16_t t : l)
                if (t && Entorno::PaisDeEquipo(t) == pais)
                    v.push_back(t);
        };
        de(r.campeones, m_europa->m_IdsSegundaRonda);
        de(r.campeones, m_europa->m_IdsLiguilla);
        de(r.uefa, m_uefa->m_ClasificadosLiga);
        de(r.intertoto, m_intertoto->m_EntradaRonda2);
        de(r.intertoto, m_intertoto->m_EntradaRonda3);
        return r;
    }

    // Every club entered in the three cups, with the number of entries it has.
    std::map<uint16_t, int> Entradas() const
    {
        std::map<uint16_t, int> n;
        auto contar = [&n](const CListaIds& l, int desde, int hasta) {
            for (int i = desde; i < hasta && i < l.GetNum(); ++i)
                if (l[i])
                    ++n[l[i]];
        };
        for (const CListaIds* l : {&m_europa->m_IdsPrevia, &m_europa->m_IdsSegundaRonda, &m_europa->m_IdsLiguilla,
                                   &m_uefa->m_ClasificadosLiga, &m_intertoto->m_EntradaRonda2,
                                   &m_intertoto->m_EntradaRonda3, &m_intertoto->m_Equipos[0]})
            contar(*l, 0, l->GetNum());
        contar(m_uefa->m_Equipos[0], 0, 53);    // the minor countries' picks
        contar(m_intertoto->m_Equipos[1], 0, 3);
        contar(m_intertoto->m_Equipos[2], 0, 1);
        return n;
    }

    CFuenteEquiposPrueba m_equipos;
    CCopaEuropa* m_europa = nullptr;
    CCopaUEFA* m_uefa = nullptr;
    CCopaIntertoto* m_intertoto = nullptr;
    uint16_t m_nTitular = 0;
};

TEST_P(PlazasPaises, NingunClubEnDosCopasYCadaCopaConSusPlazas)
{
    const CCasoPlazas caso = GetParam();
    ASSERT_NO_FATAL_FAILURE(Temporada(caso.varios, caso.jugado, caso.titularDe));
    if (caso.titularDe != 0) {
        EXPECT_NE(m_nTitular, 0);
    }

    for (const auto& [equipo, n] : Entradas())
        EXPECT_EQ(n, 1) << "club " << equipo << " of country " << Entorno::PaisDeEquipo(equipo);

    const CClasificadosPorPais& listas = m_europa->m_Clasificados;
    for (const CPaisEuropeo& p : kPaises) {
        SCOPED_TRACE(p.pais);
        const CReparto r = Reparto(p.pais);
        // The champions' cup takes the head of the list, and the holder as well when it is
        // further down; the other cups take the next clubs while the list has them.
        int campeones = p.campeones;
        if (m_nTitular && Entorno::PaisDeEquipo(m_nTitular) == p.pais) {
            bool enCabeza = false;
            for (int i = 0; i < p.campeones; ++i)
                enCabeza = enCabeza || listas.GetClasificado(p.pais, i) == m_nTitular;
            campeones += enCabeza ? 0 : 1;
            EXPECT_EQ(std::count(r.campeones.begin(), r.campeones.end(), m_nTitular), 1);
        }
        const int lista = p.pais == caso.jugado ? 9 : p.lista;
        EXPECT_EQ(static_cast<int>(r.campeones.size()), campeones);
        EXPECT_EQ(static_cast<int>(r.uefa.size()), p.uefa);
        EXPECT_EQ(static_cast<int>(r.intertoto.size()), std::min(p.intertoto, lista - campeones - p.uefa));
        // Every one of them from the country's list.
        const CListaIds* l = listas.GetLista(p.pais);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->GetNum(), lista);
        for (const std::vector<uint16_t>* v : {&r.campeones, &r.uefa, &r.intertoto})
            for (uint16_t t : *v)
                EXPECT_TRUE(l->Contiene(t)) << t;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PlazasPaises,
    testing::Values(CCasoPlazas{false, 22, 0}, CCasoPlazas{false, 22, 30}, CCasoPlazas{false, 22, 36},
                    CCasoPlazas{false, 22, 24}, CCasoPlazas{false, 22, 2}, CCasoPlazas{false, 22, 47},
                    CCasoPlazas{false, 22, 19}, CCasoPlazas{false, 22, 27}, CCasoPlazas{false, 22, 12},
                    CCasoPlazas{true, 22, 0}, CCasoPlazas{true, 22, 36}, CCasoPlazas{true, 22, 24},
                    CCasoPlazas{true, 22, 19}, CCasoPlazas{true, 36, 0}, CCasoPlazas{true, 36, 22},
                    CCasoPlazas{true, 36, 30}, CCasoPlazas{true, 36, 12}, CCasoPlazas{true, 36, 47}));

}  // namespace
