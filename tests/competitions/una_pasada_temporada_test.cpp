// Answers worked out in one pass instead of club by club, against the club-by-club answer, in a
// season of every country's competitions: the question "does any of these clubs play on that day"
// asked of a competition for a whole set of clubs at once (the search for a day a cup round's clubs
// have free), with the set's table of ids; and the Argentine second division's table of averages.
#include <algorithm>
#include <set>
#include <cstdint>
#include <string>
#include <vector>

#include "competitions/argentina/ligaargentina.h"
#include "competitions/argentina/ligaargentinab.h"
#include "competitions/competicion.h"
#include "competitions/copanacional.h"
#include "competitions/espana/liga2.h"
#include "competitions/espana/ligaesp.h"
#include "competitions/inglaterra/copafa.h"
#include "competitions/italia/seriec1.h"
#include "competitions/italia/seriexbase.h"
#include "competitions/ligadesempates.h"
#include "competitions/pequenos/ligapais.h"
#include "comun/temporadas_mundo.h"
#include "core/cargabasedatos.h"
#include "core/fechasconvocatoria.h"
#include "core/opciones.h"
#include "platform/win/crt.h"

namespace {

TEST(EquiposConsulta, ContieneLosIdsDadosYNadaMas)
{
    struct CCaso {
        const char* nombre;
        std::vector<uint16_t> ids;
    };
    const CCaso casos[] = {
        {"empty", {}},
        {"only zeros", {0, 0}},
        {"one id", {7}},
        {"zeros left out, order kept", {0, 12, 0, 5, 9}},
        {"a repeated id", {300, 300, 301}},
        {"ids 64 apart (word edges)", {64, 127, 128, 191, 192}},
        {"the lowest and highest ids", {1, 0xFFFF}},
        {"far apart", {3, 40000, 17}},
    };
    for (const CCaso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const CEquiposConsulta consulta(caso.ids.data(), static_cast<int>(caso.ids.size()));
        std::vector<uint16_t> sinCeros;
        for (uint16_t t : caso.ids)
            if (t)
                sinCeros.push_back(t);
        EXPECT_EQ(consulta.Ids(), sinCeros);
        // Every id next to a given one, 0 and the ends of the range, against a plain search.
        std::vector<uint32_t> sondas = {0, 1, 2, 63, 64, 65, 0xFFFE, 0xFFFF, 0x10000, 0x10040, 0xFFFFFFFFu};
        for (uint16_t t : caso.ids)
            for (int d = -65; d <= 65; ++d)
                sondas.push_back(static_cast<uint32_t>(static_cast<int>(t) + d));
        for (uint32_t s : sondas)
            EXPECT_EQ(consulta.Contiene(s), std::find(sinCeros.begin(), sinCeros.end(), s) != sinCeros.end()) << s;
        int preguntados = 0;
        EXPECT_FALSE(consulta.Alguno([&](uint16_t) { return ++preguntados, false; }));
        EXPECT_EQ(preguntados, static_cast<int>(sinCeros.size()));
    }
    const uint16_t ids[] = {4, 8, 15};
    const CEquiposConsulta consulta(ids, 3);
    std::vector<uint16_t> vistos;
    EXPECT_TRUE(consulta.Alguno([&](uint16_t t) { return vistos.push_back(t), t == 8; }));
    EXPECT_EQ(vistos, (std::vector<uint16_t>{4, 8})) << "asked in order, up to the first true";
    EXPECT_FALSE(CEquiposConsulta(nullptr, 3).Contiene(0));
}

class AlgunoTienePartidoEnTemporada : public PruebaTemporadasMundo {
protected:
    void ElegirMundo(COpcionesMundo& opciones) override
    {
        TodosLosPaises(opciones);
    }

    // Each Sunday, on each day of the week gone and of the week to come (the free-day search asks
    // about days ahead, when a cup's next rounds may be drawn but not paired yet): every
    // competition, its clubs one by one, all of them together, every other one, and the clubs of
    // the next competition of the list.
    void AlDomingo(const CNXDate& domingo) override
    {
        for (int d = -6; d <= 7; ++d) {
            CNXDate fecha = domingo;
            fecha.SumarDias(d);
            CompararDia(fecha);
        }
    }

    static std::vector<uint16_t> Clubes(CCompeticion* c)
    {
        std::vector<uint16_t> ids;
        const int total = std::max(c->GetNumEquipos(), c->GetNumEquiposTotal());
        for (int i = 0; i < total; ++i)
            ids.push_back(c->GetEquipo(i));
        return ids;
    }

    void Comparar(CCompeticion* c, const CNXDate& fecha, const std::vector<uint16_t>& ids)
    {
        bool esperado = false;
        for (uint16_t t : ids)
            esperado = esperado || (t != 0 && c->TienePartido(fecha, t));
        const CEquiposConsulta consulta(ids.data(), static_cast<int>(ids.size()));
        const bool respuesta = c->AlgunoTienePartido(fecha, consulta);
        ++m_nPreguntas;
        m_nSi += respuesta;
        if (respuesta != esperado)
            m_aFallidas.insert(c->GetId());
        if (respuesta != esperado && m_nFallos++ < 10)
            ADD_FAILURE() << "competition " << c->GetId() << " on " << fecha.GetDay() << "/" << fecha.GetMonth()
                          << "/" << fecha.GetYear() << ", " << ids.size() << " clubs from " << (ids.empty() ? 0 : ids[0])
                          << ": one by one " << esperado << ", at once " << respuesta;
    }

    // Every question of a Sunday on one day, for each competition.
    void CompararDia(const CNXDate& fecha)
    {
        const int n = static_cast<int>(Lista().m_aCompeticiones.GetNum());
        for (int i = 0; i < n; ++i) {
            CCompeticion* c = Lista().m_aCompeticiones[i];
            const std::vector<uint16_t> propios = Clubes(c);
            for (uint16_t t : propios)
                Comparar(c, fecha, {t});
            Comparar(c, fecha, propios);
            std::vector<uint16_t> alternos;
            for (size_t k = 0; k < propios.size(); k += 2)
                alternos.push_back(propios[k]);
            Comparar(c, fecha, alternos);
            Comparar(c, fecha, Clubes(Lista().m_aCompeticiones[(i + 1) % n]));
        }
    }

    // Sets a deciding match between a league's third and fourth clubs on the date into every empty
    // decider slot the league's date queries look at; answers the records set, to be taken out.
    template <class TLiga>
    static std::vector<CPartido**> PonerDesempates(TLiga& liga, int slots, const CNXDate& fecha)
    {
        std::vector<CPartido**> puestos;
        for (int i = 0; i < slots; ++i) {
            auto& d = liga.Desempate(i);
            if (d.m_pPartido)
                continue;
            d.m_pPartido = new CPartido();
            d.m_pPartido->m_nLocal = liga.GetEquipo(2);
            d.m_pPartido->m_nVisitante = liga.GetEquipo(3);
            d.m_Fecha = fecha;
            puestos.push_back(&d.m_pPartido);
        }
        return puestos;
    }

    int m_nPreguntas = 0, m_nSi = 0, m_nFallos = 0;
    std::set<int32_t> m_aFallidas;  // competitions that answered differently
};

TEST_F(AlgunoTienePartidoEnTemporada, CadaCompeticionContestaComoClubAClub)
{
    ASSERT_NO_FATAL_FAILURE(EmpezarPartida(2001));
    CNXDate& fecha = *CContextoJuego::m_pFechaActual;
    const int dias = JugarTemporada(fecha);
    EXPECT_LT(dias, 400);

    // Deciding matches and the Italian third division's promotion round, which a season may not
    // reach: a decider set by hand in every empty slot of every league that keeps them, asked about
    // on its day, with the promotion round's days.
    CNXDate diaDesempate = fecha;
    diaDesempate.SumarDias(3);
    std::vector<CPartido**> puestos;
    std::vector<CNXDate> diasPreguntados = {diaDesempate};
    int ligasConDesempates = 0;
    for (CCompeticion* c : Lista().m_aCompeticiones) {
        std::vector<CPartido**> p;
        if (c->GetNumEquipos() < 4)
            continue;
        if (auto* l = dynamic_cast<CLigaDesempates*>(c))
            p = PonerDesempates(*l, l->NumDesempates(), diaDesempate);
        else if (auto* l = dynamic_cast<CLigaPais*>(c))
            p = PonerDesempates(*l, l->Datos().m_nDesempatesVistos, diaDesempate);
        else if (auto* l = dynamic_cast<CSerieXBase*>(c))
            p = PonerDesempates(*l, l->NumDesempates(), diaDesempate);
        if (auto* g = dynamic_cast<CGrupoSerieC1*>(c))
            diasPreguntados.insert(diasPreguntados.end(), {g->GetFechaIda(), g->GetFechaVuelta(), g->GetFechaFinal()});
        ligasConDesempates += !p.empty();
        puestos.insert(puestos.end(), p.begin(), p.end());
    }
    EXPECT_GE(ligasConDesempates, 3) << "French, German, Italian and the small countries' leagues";
    // The Spanish first and second divisions' extra matches (deciders a saved record brings) in
    // every slot, and the second division's promotion ties, a day later.
    CNXDate diaPromocion = diaDesempate;
    diaPromocion.SumarDias(1);
    diasPreguntados.push_back(diaPromocion);
    std::vector<CLigaEsp::CPartidoExtra*> extras;
    std::vector<std::pair<CPartido*, CPartido>> promociones;
    std::vector<std::pair<CNXDate*, CNXDate>> fechasPromocion;
    for (CCompeticion* c : Lista().m_aCompeticiones) {
        auto* l = dynamic_cast<CLigaEsp*>(c);
        if (!l || l->GetNumEquipos() < 8)
            continue;
        for (int i = 0; i < l->NumExtras(); ++i) {
            CLigaEsp::CPartidoExtra& x = l->Extra(i);
            if (x.m_bHay)
                continue;
            x.m_bHay = true;
            x.m_Partido.m_nLocal = l->GetEquipo(2 + 2 * i);
            x.m_Partido.m_nVisitante = l->GetEquipo(3 + 2 * i);
            x.m_Fecha = diaDesempate;
            extras.push_back(&x);
        }
        if (auto* l2 = dynamic_cast<CLiga2*>(c)) {
            for (int i = 0; i < 2; ++i) {
                fechasPromocion.emplace_back(&l2->FechaPromocion(i), l2->FechaPromocion(i));
                l2->FechaPromocion(i) = diaPromocion;
            }
            for (int i = 0; i < 4; ++i) {
                promociones.emplace_back(&l2->Promocion(i), l2->Promocion(i));
                l2->Promocion(i).m_nLocal = l2->GetEquipo(i == 3 ? 0 : 4 + i);
                l2->Promocion(i).m_nVisitante = l2->GetEquipo(i == 3 ? 7 : 0);
            }
        }
    }
    // The Argentine first division's title play-off, a title mini-league match and the cup-place
    // play-off, each between two of its clubs.
    std::vector<CPartido**> finalesArg;
    std::vector<CLista<CPartido>*> liguillasArg;
    std::vector<CLista<CNXDate>*> fechasLiguillasArg;
    int ligasArgentinas = 0;
    for (CCompeticion* c : Lista().m_aCompeticiones) {
        auto* a = dynamic_cast<CLigaArgentina*>(c);
        if (!a || a->GetNumEquipos() < 8)
            continue;
        ++ligasArgentinas;
        auto poner = [&](CPartido*& p, CNXDate& f, int i) {
            if (p)
                return;
            p = new CPartido();
            p->m_nLocal = a->GetEquipo(i);
            p->m_nVisitante = a->GetEquipo(i + 1);
            f = diaDesempate;
            finalesArg.push_back(&p);
        };
        poner(a->Apertura().m_pFinal, a->Apertura().m_FechaFinal, 2);
        poner(a->DesempateCopa(), a->FechaDesempateCopa(), 4);
        CPartido& p = *a->Clausura().m_aLiguilla.Anadir(CPartido());
        p.m_nLocal = a->GetEquipo(6);
        p.m_nVisitante = a->GetEquipo(7);
        a->Clausura().m_aFechasLiguilla.Anadir(diaPromocion);
        liguillasArg.push_back(&a->Clausura().m_aLiguilla);
        fechasLiguillasArg.push_back(&a->Clausura().m_aFechasLiguilla);
    }
    EXPECT_EQ(ligasArgentinas, 1);
    EXPECT_EQ(extras.size(), 3u) << "two slots of the first division, one of the second";
    EXPECT_EQ(promociones.size(), 4u);
    const int siAntes = m_nSi;
    for (const CNXDate& d : diasPreguntados)
        CompararDia(d);
    EXPECT_GT(m_nSi, siAntes) << "the deciders set play on their day";
    for (CPartido** p : puestos) {
        delete *p;
        *p = nullptr;
    }
    for (CLigaEsp::CPartidoExtra* x : extras)
        x->m_bHay = false;
    for (CPartido** p : finalesArg) {
        delete *p;
        *p = nullptr;
    }
    for (CLista<CPartido>* l : liguillasArg)
        l->RemoveAt(l->GetNum() - 1);
    for (CLista<CNXDate>* l : fechasLiguillasArg)
        l->RemoveAt(l->GetNum() - 1);
    for (auto& [p, antes] : promociones)
        *p = antes;
    for (auto& [f, antes] : fechasPromocion)
        *f = antes;
    EXPECT_EQ(m_nFallos, 0);

    // A cup round drawn but not yet paired: its clubs play on the round's dates. Round 1, below the
    // first round a cup may start from (the Scottish cup starts at round 2 and so does not play it).
    CNXDate diaCopa = fecha;
    diaCopa.SumarDias(5);
    int copas = 0;
    for (CCompeticion* c : Lista().m_aCompeticiones) {
        auto* copa = dynamic_cast<CCopaNacional*>(c);
        if (!copa || copa->GetNumEquipos() < 4)
            continue;
        ++copas;
        copa->PartidosRonda(1).RemoveAll();
        copa->EquiposRonda(1).SetSize(4);
        for (int i = 0; i < 4; ++i)
            copa->EquiposRonda(1)[i] = copa->GetEquipo(i);
        copa->FechasRonda(1).SetSize(2);
        copa->FechasRonda(1)[0] = diaCopa;
        copa->FechasRonda(1)[1] = diaCopa;
    }
    EXPECT_GE(copas, 3) << "the German, French and small countries' cups";
    const int siAntesCopa = m_nSi;
    CompararDia(diaCopa);
    EXPECT_GT(m_nSi, siAntesCopa) << "the drawn clubs play on their round's day";
    EXPECT_EQ(m_nFallos, 0);

    // The English cup started over, before its first round: the first rounds' clubs are listed
    // and the third and fourth pots' clubs enter on the second round's day.
    int copasInglesas = 0;
    for (CCompeticion* c : Lista().m_aCompeticiones)
        if (auto* fa = dynamic_cast<CCopaInglesa*>(c)) {
            ++copasInglesas;
            fa->Reiniciar(0);
            ASSERT_EQ(fa->GetFase(), CCopaInglesa::kFaseNueva);
            ASSERT_GT(fa->Bombo(3).GetNum(), 0);
            const int siAntesFA = m_nSi;
            for (int r = 0; r < 3; ++r)
                CompararDia(fa->FechaPartido(r, 0));
            EXPECT_GT(m_nSi, siAntesFA) << "the cup's clubs play on its first rounds' days";
        }
    EXPECT_EQ(copasInglesas, 1);
    EXPECT_EQ(m_nFallos, 0);

    // The Argentine second division's averages: each club's value is its points in its group, as
    // PuntosEnGrupo counts them, over the group's matchdays; every club once, highest first.
    CLigaArgentinaB* b = nullptr;
    for (CCompeticion* c : Lista().m_aCompeticiones)
        if (!b)
            b = dynamic_cast<CLigaArgentinaB*>(c);
    ASSERT_NE(b, nullptr);
    b->TablaPromedios();
    int clubes = 0, conPuntos = 0;
    for (int g = 0; g < b->GetNumGrupos(); ++g)
        clubes += b->GetNumEquiposGrupo(g);
    ASSERT_GT(clubes, 0);
    EXPECT_EQ(b->EquipoPorPromedio(clubes), 0) << "no more entries than clubs";
    for (int i = 0; i < clubes; ++i) {
        const uint16_t t = b->EquipoPorPromedio(i);
        SCOPED_TRACE(t);
        int grupo = -1;
        for (int g = 0; g < b->GetNumGrupos() && grupo < 0; ++g)
            for (int k = 0; k < b->GetNumEquiposGrupo(g); ++k)
                if (b->GetEquipoGrupo(g, k) == t)
                    grupo = g;
        ASSERT_GE(grupo, 0);
        const int jornadas = b->GetNumJornadas(grupo);
        const int puntos = b->PuntosEnGrupo(grupo, t, jornadas - 1);
        conPuntos += puntos > 0;
        EXPECT_EQ(b->ValorPromedio(i), static_cast<float>(puntos) / static_cast<float>(jornadas));
        EXPECT_EQ(b->PosicionPorPromedio(t), i);
        if (i > 0) {
            EXPECT_GE(b->ValorPromedio(i - 1), b->ValorPromedio(i));
        }
    }
    EXPECT_GT(conPuntos, clubes / 2) << "the groups were played";

    std::string fallidas;
    for (int32_t id : m_aFallidas)
        fallidas += " " + std::to_string(id);
    EXPECT_TRUE(m_aFallidas.empty()) << "answered differently:" << fallidas;
    // The season's days were asked about, and clubs did play on some of them.
    EXPECT_GT(m_nPreguntas, 100000);
    EXPECT_GT(m_nSi, 1000);
}

}  // namespace
