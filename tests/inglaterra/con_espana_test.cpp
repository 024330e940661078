// Three headless seasons of England and Spain played together on one sample world, every club
// computer-managed: the four English divisions with their play-offs, the League Cup, the FA Cup and
// the Charity Shield beside the Spanish first and second divisions, cup, super cup and the summer
// tournaments. Each season every competition finishes in its own year, each country's cups go to its
// own clubs, and the season change keeps every club in exactly one division of its country.
#include <set>

#include "comun/temporadas_mundo.h"
#include "competitions/espana/coparey.h"
#include "competitions/fabrica.h"
#include "competitions/espana/liga1.h"
#include "competitions/espana/liga2.h"
#include "competitions/espana/supercopa.h"
#include "competitions/inglaterra/charity.h"
#include "competitions/inglaterra/copafa.h"
#include "competitions/inglaterra/copaliga.h"
#include "competitions/temporada.h"
#include "competitions/verano/torneoverano.h"
#include "core/cargabasedatos.h"
#include "inglaterra_comun.h"
#include "platform/win/crt.h"

namespace {

class InglaterraYEspana : public PruebaTemporadasMundo {
protected:
    void ElegirMundo(COpcionesMundo& opciones) override { opciones.m_bInglaterra = true; }

    std::vector<CCompeticion*> m_competiciones;
};

TEST_F(InglaterraYEspana, TresTemporadasConTodasLasCopas)
{
    // The small world has no clubs for Spain's lower divisions: they are played as their stubs,
    // which the cup's season change still asks for.
    std::vector<int32_t> ids = {1000, 1001, 1002, 1026, 1003, 1004, 1005, 1006, 3000, 3001, 3002, 4000, 4001};
    for (int32_t id = 8001; id <= 8012; ++id)
        ids.push_back(id);
    ASSERT_NO_FATAL_FAILURE(EmpezarCon(31, ids, {1002, 1026}));
    for (int32_t id : ids) {
        CCompeticion* c = Lista().Buscar(id);
        ASSERT_NE(c, nullptr) << id;
        m_competiciones.push_back(c);
    }
    auto* liga1 = dynamic_cast<CLiga1*>(Lista().Buscar(1000));
    auto* liga2 = dynamic_cast<CLiga2*>(Lista().Buscar(1001));
    auto* premier = dynamic_cast<CPremierLeague*>(Lista().Buscar(1003));
    auto* copaRey = dynamic_cast<CCopaRey*>(Lista().Buscar(3000));
    auto* copaFA = dynamic_cast<CCopaInglesa*>(Lista().Buscar(3001));
    auto* copaLiga = dynamic_cast<CCopaLigaInglesa*>(Lista().Buscar(3002));
    auto* supercopa = dynamic_cast<CSupercopaEspana*>(Lista().Buscar(4000));
    auto* charity = dynamic_cast<CSupercopaInglesa*>(Lista().Buscar(4001));
    ASSERT_TRUE(liga1 && liga2 && premier && copaRey && copaFA && copaLiga && supercopa && charity);
    CPremierBase* ingl[] = {premier, dynamic_cast<CPremierBase*>(Lista().Buscar(1004)),
                            dynamic_cast<CPremierBase*>(Lista().Buscar(1005)),
                            dynamic_cast<CPremierBase*>(Lista().Buscar(1006))};
    for (CPremierBase* l : ingl)
        ASSERT_NE(l, nullptr);

    CNXDate& fecha = EmpezarTemporada();
    ASSERT_EQ(fecha, CNXDate(3, 8, 2000)) << "the first summer tournament opens the joint season";

    for (int temporada = 0; temporada < 3; ++temporada) {
        SCOPED_TRACE(temporada);
        const int dias = JugarTemporada(fecha);
        ASSERT_LT(dias, 400) << "the joint season ends";
        for (CCompeticion* c : m_competiciones)
            EXPECT_TRUE(c->TerminadaEn(fecha)) << c->GetId();
        EXPECT_TRUE(liga1->TodosJugados());
        EXPECT_TRUE(liga2->TodosJugados());
        for (CPremierBase* l : ingl)
            for (int i = 0; i < l->GetNumPartidos(); ++i)
                ASSERT_TRUE(l->PartidoLiga(i).m_bJugado) << l->GetId() << " " << i;
        EXPECT_NE(copaRey->GetCampeon(), 0);
        EXPECT_NE(copaFA->GetCampeon(), 0);
        EXPECT_NE(copaLiga->GetCampeon(), 0);
        EXPECT_NE(supercopa->GetCampeon(), 0);
        EXPECT_NE(charity->GetCampeon(), 0);
        // The English cups are won by English clubs, the Spanish ones by Spanish clubs.
        const auto espanoles = [&] {
            auto s = EquiposDe(liga1);
            const auto s2 = EquiposDe(liga2);
            s.insert(s2.begin(), s2.end());
            return s;
        }();
        std::set<uint16_t> ingleses;
        for (CPremierBase* l : ingl) {
            const auto s = EquiposDe(l);
            ingleses.insert(s.begin(), s.end());
        }
        EXPECT_TRUE(espanoles.count(supercopa->GetCampeon()));
        EXPECT_TRUE(espanoles.count(liga1->GetCampeon()));
        EXPECT_TRUE(ingleses.count(copaLiga->GetCampeon()));
        EXPECT_TRUE(ingleses.count(charity->GetCampeon()));

        ASSERT_TRUE(Lista().CambioTemporada(fecha));
        fecha.SumarDias(1);

        // Each club in one division of its country; England keeps its 92 clubs.
        std::set<uint16_t> espanaDespues, inglaterraDespues;
        size_t sumaEsp = 0, sumaIng = 0;
        for (CCompeticion* c : {static_cast<CCompeticion*>(liga1), static_cast<CCompeticion*>(liga2)}) {
            const auto s = EquiposDe(c);
            sumaEsp += s.size();
            espanaDespues.insert(s.begin(), s.end());
        }
        for (CPremierBase* l : ingl) {
            const auto s = EquiposDe(l);
            sumaIng += s.size();
            inglaterraDespues.insert(s.begin(), s.end());
        }
        // Spain's second division also exchanges clubs with the division below it.
        EXPECT_EQ(EquiposDe(liga1).size(), 20u);
        EXPECT_EQ(EquiposDe(liga2).size(), 22u);
        EXPECT_EQ(sumaEsp, espanaDespues.size()) << "no Spanish club in both divisions";
        for (uint16_t t : espanaDespues)
            EXPECT_FALSE(ingleses.count(t)) << t;
        EXPECT_EQ(inglaterraDespues, ingleses);
        EXPECT_EQ(sumaIng, 92u);
        EXPECT_EQ(copaFA->GetNumEquipos(), 124);
        EXPECT_EQ(copaLiga->GetNumEquipos(), 92);

        CNXDate siguiente;
        Lista().PrimeraFecha(siguiente);
        EXPECT_EQ(siguiente, AvanzarFechaTemporadas(CNXDate(3, 8, 2000), temporada + 1));
        fecha = siguiente;
    }
}

}  // namespace
