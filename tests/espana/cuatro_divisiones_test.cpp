// Three headless seasons of every Spanish competition on a world with all four divisions, every
// club computer-managed: the first and second divisions, the second division B in four groups
// with its promotion groups and relegation play-off, the third division in seventeen groups with
// its promotion groups, the cup and the super cup. After each season the promoted and relegated
// clubs change places between every pair of neighbouring divisions, no club is lost or doubled and
// every division keeps its size.
#include <algorithm>
#include <set>

#include "../competitions/espana_comun.h"
#include "comun/temporadas_mundo.h"
#include "competitions/espana/liga2b.h"
#include "competitions/espana/liga3a.h"
#include "competitions/fabrica.h"
#include "competitions/listacompeticiones.h"
#include "competitions/temporada.h"
#include "core/cargabasedatos.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "platform/win/crt.h"
#include "tools/makeworld/mundo.h"

namespace {

using Conjunto = std::set<uint16_t>;

// Plays three seasons on the world with all four Spanish divisions and then judges the board
// objectives of the second division B on a smaller set of competitions. The season test takes the
// clubs of each division as sets before play, reads the promoted and relegated lists once the
// season is decided, and rebuilds from them the sets expected after the season change. The lists
// have to be read before CambioTemporada, since the new season starts with nothing decided. The
// objectives test fixes the league results by stored order, so that a club's place can be read
// from the default table.
class CuatroDivisiones : public PruebaTemporadasMundo {
protected:
    void ElegirMundo(COpcionesMundo& opciones) override { opciones.m_bEspanaCompleta = true; }

    // Takes the list getter as a member pointer, so one helper reads both promoted and relegated
    // clubs. Zero entries are skipped and a set drops repeats, so the sizes checked later count
    // distinct clubs: a list of 17 with one club twice would give 16.
    static Conjunto Lista_(void (CCompeticion::*fn)(CListaIdsEquipo&), CCompeticion* c)
    {
        CListaIdsEquipo l;
        (c->*fn)(l);
        Conjunto s;
        for (uint16_t t : l)
            if (t)
                s.insert(t);
        return s;
    }
    // Works on its own copy of base. Leavers go out before newcomers come in, so a club in both
    // sets ends up inside. A leaver that is not in base is passed over silently, which is why the
    // sizes are asserted apart from this.
    static Conjunto Cambiar(Conjunto base, const Conjunto& salen, const Conjunto& entran)
    {
        for (uint16_t t : salen)
            base.erase(t);
        base.insert(entran.begin(), entran.end());
        return base;
    }
    // Covers the league groups and the promotion groups, where four clubs meet twice in 6
    // matchdays of 2 matches. The relegation play-off of the second division B is not part of it
    // and is checked on its own after each season.
    static bool TodosJugados(CLigaGruposEsp* liga)
    {
        for (int g = 0; g < liga->NumGruposLiga(); ++g)
            if (!liga->Grupo(g)->TodosJugados())
                return false;
        for (int p = 0; p < liga->NumGruposAscenso(); ++p)
            for (int j = 0; j < 6; ++j)
                for (int i = 0; i < 2; ++i)
                    if (!liga->PartidoAscenso(p, j, i)->m_bJugado)
                        return false;
        return true;
    }
};

TEST_F(CuatroDivisiones, TresTemporadasConAscensosYDescensosEntreTodas)
{
    // A fixed seed makes the draws and results repeat from run to run.
    klb_srand(17);
    ASSERT_TRUE(CargarBaseDatos());
    ASSERT_TRUE(CContextoJuego::m_pFechasConvocatoria->Cargar());
    {
        // The guard lives to the end of this block, so it is in place just while the competitions
        // are created.
        const CSinCreadores sinPremios({7000});
        Lista().CrearCompeticionesPartida();
    }
    // A missing id and a competition of another class both end as a null pointer here, so the
    // single assertion below catches either.
    auto* liga1 = dynamic_cast<CLiga1*>(Lista().Buscar(1000));
    auto* liga2 = dynamic_cast<CLiga2*>(Lista().Buscar(1001));
    auto* liga2B = dynamic_cast<CLiga2B*>(Lista().Buscar(1002));
    auto* liga3 = dynamic_cast<CLiga3A*>(Lista().Buscar(1026));
    auto* copa = dynamic_cast<CCopaRey*>(Lista().Buscar(3000));
    auto* supercopa = dynamic_cast<CSupercopaEspana*>(Lista().Buscar(4000));
    ASSERT_TRUE(liga1 && liga2 && liga2B && liga3 && copa && supercopa);
    CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    for (CCompeticion* c : {static_cast<CCompeticion*>(liga2B), static_cast<CCompeticion*>(liga3)})
        for (int i = 0; i < c->GetNumEquipos(); ++i)
            ASSERT_NE(equipos.GetEquipo(c->GetEquipo(i)), nullptr) << "the world holds club " << c->GetEquipo(i);
    // Kept as a reference: the day added after the season change must move the same date that
    // EmpezarTemporada handed out, not a copy of it.
    CNXDate& fecha = EmpezarTemporada();

    for (int temporada = 0; temporada < 3; ++temporada) {
        SCOPED_TRACE(temporada);
        // Taken before any match, because the season change rewrites the divisions and the
        // expected sets are built from these.
        const Conjunto primera = EquiposDe(liga1), segunda = EquiposDe(liga2), segundaB = EquiposDe(liga2B),
                       tercera = EquiposDe(liga3);
        ASSERT_EQ(primera.size(), 20u);
        ASSERT_EQ(segunda.size(), 22u);
        ASSERT_EQ(segundaB.size(), 80u);
        // 342 clubs do not split evenly over seventeen groups (17 x 20 is 340), so no single group
        // size is assumed for this division.
        ASSERT_EQ(tercera.size(), 342u);
        Conjunto todos = primera;
        for (const Conjunto* c : {&segunda, &segundaB, &tercera})
            todos.insert(c->begin(), c->end());
        // 20 + 22 + 80 + 342 = 464; a club entered in two divisions would make the union smaller
        // than the sum.
        ASSERT_EQ(todos.size(), 464u) << "no club in two divisions";
        // The tables hold the dates of the first season; the expected date is the table's, moved
        // on by the 0, 1 or 2 seasons already played.
        EXPECT_EQ(liga2B->FechaLiga(0), AvanzarFechaTemporadas(CLiga2B::kFechas[0], temporada));
        EXPECT_EQ(liga3->FechaLiga(41), AvanzarFechaTemporadas(CLiga3A::kFechas[41], temporada));
        for (int g = 0; g < 4; ++g)
            EXPECT_EQ(liga2B->GetNumEquiposGrupo(g), 20);

        JugarTemporada(fecha);

        EXPECT_TRUE(liga1->TodosJugados());
        EXPECT_TRUE(liga2->TodosJugados());
        EXPECT_TRUE(TodosJugados(liga2B));
        EXPECT_TRUE(TodosJugados(liga3));
        EXPECT_TRUE(copa->Final().m_bJugado);
        EXPECT_NE(copa->GetCampeon(), 0);
        EXPECT_TRUE(supercopa->Vuelta().m_bJugado);
        EXPECT_TRUE(liga1->TemporadaResuelta());
        EXPECT_TRUE(liga2->PlazasDecididas());
        // These two are assertions because the lists read below mean something only once both
        // divisions are decided.
        ASSERT_TRUE(liga2B->TemporadaDecidida());
        ASSERT_TRUE(liga3->TemporadaDecidida());
        for (CArrayPartidos* r : {&liga2B->PlayOff1(), &liga2B->PlayOff2()})
            for (const CPartido& p : *r)
                EXPECT_TRUE(p.m_bJugado);

        const Conjunto bajan1 = Lista_(&CCompeticion::GetDescendidos, liga1);
        const Conjunto suben2 = Lista_(&CCompeticion::GetAscendidos, liga2);
        const Conjunto bajan2 = Lista_(&CCompeticion::GetDescendidos, liga2);
        const Conjunto suben2B = Lista_(&CCompeticion::GetAscendidos, liga2B);
        const Conjunto bajan2B = Lista_(&CCompeticion::GetDescendidos, liga2B);
        const Conjunto suben3 = Lista_(&CCompeticion::GetAscendidos, liga3);
        // The numbers match at each border: 3 down for 3 up, 4 for 4, and 17 for 17, where 17 is
        // the play-off loser plus 4 x 4. That balance is what keeps the division sizes constant.
        EXPECT_EQ(bajan1.size(), 3u);
        EXPECT_EQ(suben2.size(), 3u);
        EXPECT_EQ(bajan2.size(), 4u);
        EXPECT_EQ(suben2B.size(), 4u);
        EXPECT_EQ(bajan2B.size(), 17u) << "the play-off loser and four of each group";
        EXPECT_EQ(suben3.size(), 17u);
        // The play-off loser heads the list: one of the four 16th-placed clubs.
        ASSERT_GE(liga2B->Descendidos().GetNum(), 1);
        // Buscar gives a position, so 0 or more means the club was found. The size check before it
        // protects the index.
        EXPECT_GE(liga2B->Decimosextos().Buscar(liga2B->Descendidos()[0]), 0);
        // No promoted club is tied to a club that stays in (or comes down to) the division above.
        for (uint16_t t : suben2B)
            for (uint16_t s : Cambiar(segunda, suben2, bajan1))
                EXPECT_FALSE(equipos.SonAfiliados(t, s)) << t << " and " << s;
        for (uint16_t t : suben3)
            for (uint16_t s : bajan2)
                EXPECT_FALSE(equipos.SonAfiliados(t, s)) << t << " and " << s;

        // Applies the exchanges; the four lists above were copied first, so they still describe
        // the season that has ended.
        ASSERT_TRUE(Lista().CambioTemporada(fecha));
        fecha.SumarDias(1);
        EXPECT_EQ(EquiposDe(liga1), Cambiar(primera, bajan1, suben2));
        // A middle division trades at both borders: 22 - 3 + 3 - 4 + 4 = 22. The second division B
        // does the same with 4 and 17, while the first and third have one border each.
        EXPECT_EQ(EquiposDe(liga2), Cambiar(Cambiar(segunda, suben2, bajan1), bajan2, suben2B));
        EXPECT_EQ(EquiposDe(liga2B), Cambiar(Cambiar(segundaB, suben2B, bajan2), bajan2B, suben3));
        EXPECT_EQ(EquiposDe(liga3), Cambiar(tercera, suben3, bajan2B));
        // Fresh calendars: nothing played, nothing decided.
        EXPECT_FALSE(liga2B->AscensoFormado());
        EXPECT_FALSE(liga2B->TemporadaDecidida());
        EXPECT_FALSE(liga3->TemporadaDecidida());
        EXPECT_FALSE(liga3->Grupo(12)->Partido(0, 0)->m_bJugado);
        // Readies the date for the next pass of the loop, which expects fresh calendars.
        Lista().PrimeraFecha(fecha);
    }
}

// The board objectives of the second division B, judged by the club's place in its group while
// the season runs and by the promoted and relegated lists once it is decided.
TEST_F(CuatroDivisiones, ObjetivosDeSegundaB)
{
    klb_srand(5);
    ASSERT_TRUE(CargarBaseDatos());
    ASSERT_TRUE(AnadirPorIds({1000, 1001, 1002, 3000}));
    Lista().CargarTodas();
    auto* liga1 = dynamic_cast<CLiga1*>(Lista().Buscar(1000));
    auto* liga2 = dynamic_cast<CLiga2*>(Lista().Buscar(1001));
    auto* liga2B = dynamic_cast<CLiga2B*>(Lista().Buscar(1002));
    auto* copa = dynamic_cast<CCopaRey*>(Lista().Buscar(3000));
    ASSERT_TRUE(liga1 && liga2 && liga2B && copa);
    // The cup is not played here. It is put straight into its decided phase with a champion and
    // two finalists, so that the places hanging on it can be settled.
    copa->m_nFase = CCopaRey::kFaseDecidida;
    copa->m_nCampeon = liga1->GetEquipo(0);
    copa->Final().m_nLocal = liga1->GetEquipo(0);
    copa->Final().m_nVisitante = liga1->GetEquipo(1);
    JugarPorOrden(*liga1);
    JugarPorOrden(*liga2);
    for (int g = 0; g < 4; ++g)
        JugarPorOrden(*liga2B->Grupo(g));
    CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    const auto& grupoIII = CLiga2B::kEquiposDefecto[2];  // its final table is its stored order
    // Writes the level into the club's own record before asking, so each call replaces the level
    // left by the last one. The pair is met, then failed; both false means the objective is still
    // open.
    auto juzgar = [&](int puesto, uint32_t nivel) {
        const uint16_t t = grupoIII[puesto];
        equipos.GetEquipo(t)->m_nNivel = nivel;
        return std::pair{liga2B->ObjetivoCumplido(t), liga2B->ObjetivoFallado(t)};
    };
    struct Caso {
        int puesto;  // 0-based place in group III
        uint32_t nivel;
        bool cumplido, fallado;
    };
    // The cases sit on the borders. Level 7 is met in 4th place, open from 5th to 8th and failed
    // in 9th; level 8 is met in 14th, open in 15th and failed in 17th; level 9 is met in 16th and
    // below that stays open, even in last place. Levels 10 and 6 give no verdict even for the
    // leader.
    for (Caso c : {Caso{3, 7, true, false}, Caso{4, 7, false, false}, Caso{7, 7, false, false}, Caso{8, 7, false, true},
                   Caso{13, 8, true, false}, Caso{14, 8, false, false}, Caso{16, 8, false, true},
                   Caso{15, 9, true, false}, Caso{16, 9, false, false}, Caso{19, 9, false, false},
                   Caso{0, 10, false, false}, Caso{0, 6, false, false}}) {
        EXPECT_EQ(juzgar(c.puesto, c.nivel), (std::pair{c.cumplido, c.fallado}))
            << "place " << c.puesto + 1 << " level " << c.nivel << " while the season runs";
    }
    EXPECT_FALSE(liga2B->ObjetivoCumplido(liga1->GetEquipo(0))) << "no entrant";

    // The day after the last league matchday, when the promotion groups and play-off are formed.
    // The loop stops after 26 June, past the last promotion date of 24 June.
    CNXDate fecha(14, 5, 2001);
    for (; fecha < CNXDate(27, 6, 2001); fecha.SumarDias(1)) {
        *CContextoJuego::m_pFechaActual = fecha;
        // Each day is prepared before it is played, and the current match and competition are
        // cleared afterwards so that none is left over for the checks.
        Lista().PrepararFecha(fecha);
        Lista().JugarFecha(fecha);
        CContextoJuego::m_pPartidoActual = nullptr;
        CContextoJuego::m_pCompeticionActual = nullptr;
    }
    ASSERT_TRUE(liga2B->TemporadaDecidida());
    // Once decided: level 7 is met only by promotion, level 9 by staying up.
    auto juzgarEquipo = [&](uint16_t t, uint32_t nivel) {
        equipos.GetEquipo(t)->m_nNivel = nivel;
        return std::pair{liga2B->ObjetivoCumplido(t), liga2B->ObjetivoFallado(t)};
    };
    // The promoted clubs come from the draw and the matches, not from a known place, hence the
    // helper that takes a club id.
    for (int p = 0; p < 4; ++p)
        EXPECT_EQ(juzgarEquipo(liga2B->Ascendido(p), 7), (std::pair{true, false})) << p;
    int sinAscenso = 0;
    for (int g = 0; g < 4; ++g)
        for (int k = 0; k < 4; ++k) {
            const uint16_t t = CLiga2B::kEquiposDefecto[g][k];
            if (liga2B->EsAscendido(t))
                continue;
            // The first four of four groups make 16 candidates; less the 4 promoted, 12 must be
            // counted here. The count proves that the inner check really ran for them.
            ++sinAscenso;
            EXPECT_EQ(juzgarEquipo(t, 7), (std::pair{false, false})) << "not promoted, but in the first eight: " << t;
        }
    EXPECT_EQ(sinAscenso, 12);
    // Last place leaves level 9 unmet but not failed, as it did during the season; 15th place
    // stays up and meets it.
    EXPECT_EQ(juzgar(19, 9), (std::pair{false, false})) << "relegated";
    EXPECT_EQ(juzgar(14, 9), (std::pair{true, false}));
    EXPECT_EQ(juzgar(13, 8), (std::pair{true, false}));
}

}  // namespace
