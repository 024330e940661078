// Serie C1: the groups' generated calendars and dates, the promotion play-off with its dates, legs
// and neutral final, the incoming clubs from Serie B, the groups' season change, objectives and
// records.
#include "italia_comun.h"
#include "comun/niveles_liga.h"

#include <set>

#include "competitions/italia/serieb.h"
#include "competitions/italia/seriec1.h"
#include "platform/win/crt.h"
#include "texts/tx_comp.h"

namespace {

// Drives one Serie C1 group through its season by hand: the league is played by a fixed strength
// order, then single days are run with the scores written in, and the state is read between them.
// A day's lambda sets the goals of matches that day has already prepared, and the results are
// settled by the time the call returns. Days must follow the order last matchday, draw, first
// legs, second legs, final, since each one fills in what the next reads. The end of a group's
// season also needs the clubs relegated from Serie B, which arrive on a separate path through the
// competition list.
class SerieC1 : public PruebaItalia {
protected:
    // A fresh copy of the default entry list. Because the helpers play by this order, l[0]
    // finishes first and l[17] last, so an index into it doubles as a final place counted from 0.
    std::vector<uint16_t> GrupoA() const
    {
        return std::vector<uint16_t>(std::begin(CSerieC1::kEquiposGrupoA), std::end(CSerieC1::kEquiposGrupoA));
    }
    // Group A played to its end by strength (entry order), then the play pass of its last
    // matchday (Sunday 13 May).
    CGrupoSerieC1* GrupoTerminado(CSerieC1& c1)
    {
        // The group belongs to c1, so the returned pointer is good only while the caller keeps
        // that object alive.
        CGrupoSerieC1* g = c1.Grupo(0);
        JugarPorFuerza(*g, GrupoA());
        *CContextoJuego::m_pFechaActual = CNXDate(13, 5, 2001);
        // This pass fixes the top five but leaves the play-off state at 0; the draw comes only
        // when the following day is run.
        g->ProcesarFecha(CNXDate(13, 5, 2001), false);
        return g;
    }
};

TEST_F(SerieC1, CalendarioGeneradoYFechas)
{
    CSerieC1 c1;
    EXPECT_EQ(c1.GetNumGrupos(), 2);
    EXPECT_EQ(c1.GetNumEquipos(), 36);
    CGrupoSerieC1* g = c1.Grupo(0);
    ASSERT_NE(g, nullptr);
    EXPECT_STREQ(g->GetTextoNombre(), tx_comp::TX_SERIEC1A_NAME);
    EXPECT_EQ(g->GetNumJornadasLiga(), 34);
    // 34 matchdays of 9 matches make 306 dates, one for each match and none over.
    EXPECT_EQ(g->GetNumFechas(), 306) << "no reserve date in a group";
    // In the table below both numbers count from 0, so row 15 is matchday 16, and row 17 opens the
    // second half with matchday 1's first pairing turned round.
    const std::vector<uint16_t> l = GrupoA();
    // Matchday 1 pairs the list in twos; matchday 2 turns it (the home sides are matchday 1's away
    // sides); matchdays 16 and 17 carry the two swaps.
    struct {
        int jornada, partido;
        uint16_t local, visitante;
    } casos[] = {{0, 0, l[0], l[1]}, {0, 8, l[16], l[17]}, {1, 0, l[1], l[16]}, {1, 1, l[3], l[0]},
                 {15, 0, l[16], l[15]}, {16, 8, l[0], l[16]}, {17, 0, l[1], l[0]}};
    for (auto& c : casos) {
        EXPECT_EQ(g->Partido(c.jornada, c.partido)->m_nLocal, c.local) << c.jornada << " " << c.partido;
        EXPECT_EQ(g->Partido(c.jornada, c.partido)->m_nVisitante, c.visitante) << c.jornada << " " << c.partido;
        EXPECT_EQ(g->Partido(c.jornada, c.partido)->m_nEstadio, c.local);
    }
    // Each pair once in each half, every club on every matchday, eight or nine home matches a half.
    std::set<std::pair<int, int>> ida;
    std::map<uint16_t, int> enCasa;
    for (int j = 0; j < 17; ++j) {
        std::set<int> dia;
        for (int i = 0; i < 9; ++i) {
            const CPartido& p = *g->Partido(j, i);
            // The smaller id goes first, so a pair met again with home and away exchanged would
            // land on the same entry and leave the set short.
            ida.insert({std::min(p.m_nLocal, p.m_nVisitante), std::max(p.m_nLocal, p.m_nVisitante)});
            dia.insert(p.m_nLocal);
            dia.insert(p.m_nVisitante);
            ++enCasa[p.m_nLocal];
            // The return match stands 17 matchdays later at the same place in its matchday, with
            // the sides exchanged.
            const CPartido& v = *g->Partido(j + 17, i);
            EXPECT_EQ(v.m_nLocal, p.m_nVisitante);
            EXPECT_EQ(v.m_nVisitante, p.m_nLocal);
        }
        EXPECT_EQ(dia.size(), 18u) << j;
    }
    // Eighteen clubs form 18 x 17 / 2 = 153 pairs, and 17 matchdays of 9 matches are also 153, so
    // a full set means no pair was repeated or left out.
    EXPECT_EQ(ida.size(), 153u);
    // A half has 17 matches for each club, an odd number, so home and away cannot be equal.
    for (auto& [t, n] : enCasa)
        EXPECT_TRUE(n == 8 || n == 9) << t << " " << n;
    // The dates are not simply weekly: from 3 September to 13 May there are 36 weeks but only 33
    // steps between matchdays. One free week falls before index 10, one between 10 and 16, and one
    // between 17 and 33.
    struct {
        int jornada;
        CNXDate fecha;
    } fechas[] = {{0, {3, 9, 2000}}, {10, {19, 11, 2000}}, {16, {7, 1, 2001}}, {17, {14, 1, 2001}}, {33, {13, 5, 2001}}};
    for (auto& f : fechas)
        for (CSerieXBase* grupo : {static_cast<CSerieXBase*>(c1.Grupo(0)), static_cast<CSerieXBase*>(c1.Grupo(1))})
            EXPECT_EQ(*grupo->FechaPartido(f.jornada, 4), f.fecha) << f.jornada;
    EXPECT_EQ(c1.Grupo(1)->Partido(0, 0)->m_nLocal, 230);
    EXPECT_EQ(c1.GetLimiteExtranjerosPlantilla(), 0);
}

TEST_F(SerieC1, PromocionEnSusFechas)
{
    CSerieC1 c1;
    CGrupoSerieC1* g = GrupoTerminado(c1);
    const std::vector<uint16_t> l = GrupoA();
    // The last matchday (Sunday 13 May): the top five that evening.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(g->GetCincoPrimeros(i), l[static_cast<size_t>(i)]) << i;
    // The top five are already known here, yet nobody is promoted and no play-off exists until the
    // next day runs.
    EXPECT_EQ(g->EstadoPlayOff(), 0);
    EXPECT_EQ(g->GetAscendido(0), 0);
    // Monday: the champion goes up and the play-off is drawn up.
    Dia(*g, CNXDate(14, 5, 2001));
    EXPECT_EQ(g->GetAscendido(0), l[0]);
    EXPECT_EQ(g->EstadoPlayOff(), 1);
    // Two days after Monday 14 May is Wednesday 16, so Tuesday 15 is too early and the first leg
    // falls on Tuesday 22. The second leg and the final follow at two-day steps.
    EXPECT_EQ(g->GetFechaIda(), CNXDate(22, 5, 2001)) << "the first Tuesday two days on";
    EXPECT_EQ(g->GetFechaVuelta(), CNXDate(24, 5, 2001));
    EXPECT_EQ(g->GetFechaFinal(), CNXDate(26, 5, 2001));
    // Second meets fifth and third meets fourth; the better placed club is at home in the second
    // leg.
    struct {
        int i;
        uint16_t local, visitante;
    } cruces[] = {{CGrupoSerieC1::kIda1, l[4], l[1]},
                  {CGrupoSerieC1::kVuelta1, l[1], l[4]},
                  {CGrupoSerieC1::kIda2, l[3], l[2]},
                  {CGrupoSerieC1::kVuelta2, l[2], l[3]}};
    for (auto& c : cruces) {
        EXPECT_EQ(g->Promocion(c.i).m_nLocal, c.local) << c.i;
        EXPECT_EQ(g->Promocion(c.i).m_nVisitante, c.visitante) << c.i;
        EXPECT_EQ(g->Promocion(c.i).m_nEstadio, c.local) << c.i;
    }
    char texto[256] = "";
    g->AnadirEstado(texto, 0, 0);
    EXPECT_STREQ(texto, " PROMOCION");
    // First legs: the fifth wins 2-0 at the second's, the fourth draws with the third.
    CContextoJuego::m_nCambiosDia = 0;
    EXPECT_TRUE(Dia(*g, CNXDate(22, 5, 2001), [&] {
        EXPECT_EQ(g->Promocion(CGrupoSerieC1::kIda1).m_anTaquilla[0], 50);
        // The home side of this leg is the fifth, so these two goals are its own, and the second's
        // count stays at 0.
        g->Promocion(CGrupoSerieC1::kIda1).m_nGolesLocal = 2;
        g->Promocion(CGrupoSerieC1::kIda2).m_nGolesLocal = 1;
        g->Promocion(CGrupoSerieC1::kIda2).m_nGolesVisitante = 1;
    }));
    // Every bit of the mask must be set; other bits are ignored. The field was cleared just
    // before, so the bits come from this day alone.
    EXPECT_EQ(CContextoJuego::m_nCambiosDia & 0x100Du, 0x100Du);
    // Second legs: the second wins only 1-0 (out 1-2 on aggregate), the third wins 2-0.
    for (uint16_t t : {l[1], l[2], l[3], l[4]})
        EXPECT_TRUE(g->TienePartido(CNXDate(24, 5, 2001), t)) << t;
    EXPECT_FALSE(g->TienePartido(CNXDate(24, 5, 2001), l[0]));
    // The capacities must be in place before the second legs are settled, because that same day
    // picks the ground of the final. Only l[10] reaches 10,000 seats, which leaves a random search
    // a single result.
    for (uint16_t t : l)
        m_paises.m_equipos.m_equipos[t].aforo = t == l[10] ? 12000 : 9000;
    klb_srand(2);
    Dia(*g, CNXDate(24, 5, 2001), [&] {
        const CPartido& v1 = g->Promocion(CGrupoSerieC1::kVuelta1);
        // The fifth's two home goals now count as the visitor's, because the second leg is played
        // at the second's ground.
        EXPECT_EQ(v1.m_nIdaLocal, 0) << "the first leg seen from the second leg's home side";
        EXPECT_EQ(v1.m_nIdaVisitante, 2);
        EXPECT_TRUE(v1.m_bProrroga && v1.m_bPenaltis);
        g->Promocion(CGrupoSerieC1::kVuelta1).m_nGolesLocal = 1;
        // With the 1-1 of the first leg this gives the third a 3-1 aggregate over the fourth.
        g->Promocion(CGrupoSerieC1::kVuelta2).m_nGolesLocal = 2;
    });
    EXPECT_EQ(g->EstadoPlayOff(), 2);
    const CPartido& final = g->Promocion(CGrupoSerieC1::kFinal);
    // The winner of the first tie takes the home side of the final and the winner of the second
    // tie the away side, whatever their league places.
    EXPECT_EQ(final.m_nLocal, l[4]);
    EXPECT_EQ(final.m_nVisitante, l[2]);
    EXPECT_EQ(final.m_nEstadio, l[10]) << "the only other ground of 10,000 seats";
    EXPECT_TRUE(g->TienePartido(CNXDate(26, 5, 2001), l[2]));
    EXPECT_FALSE(g->TienePartido(CNXDate(26, 5, 2001), l[3]));
    char caption[64];
    EXPECT_STREQ(g->DescribirFecha(0, CNXDate(26, 5, 2001), caption, sizeof caption), tx_comp::TX_PLAYOFFS);
    Dia(*g, CNXDate(26, 5, 2001), [&] { g->Promocion(CGrupoSerieC1::kFinal).m_nGolesVisitante = 1; });
    EXPECT_EQ(g->EstadoPlayOff(), 3);
    EXPECT_EQ(g->GetAscendido(1), l[2]);
    EXPECT_TRUE(g->PromocionTerminada());
    EXPECT_FALSE(g->TemporadaTerminada()) << "the incoming clubs are not known yet";
    EXPECT_EQ(c1.GetAscendidoGrupo(0, 1), l[2]);
    CListaIdsEquipo suben;
    // The champion comes before the play-off winner, and group B, where nothing has been played,
    // adds no entry.
    c1.GetAscendidos(suben);
    EXPECT_EQ(std::vector<uint16_t>(suben.begin(), suben.end()), (std::vector<uint16_t>{l[0], l[2]}));
}

TEST_F(SerieC1, SedeDeLaFinalSinEstadiosValidos)
{
    struct {
        const char* que;
        bool sinEstadios;
    } casos[] = {{"no ground of 10,000: after 10,000 draws a group ground", false},
                 {"no ground at all: the search ends at the home finalist's", true}};
    for (auto& c : casos) {
        SCOPED_TRACE(c.que);
        for (uint16_t t : GrupoA()) {
            m_paises.m_equipos.m_equipos[t].aforo = 5000;
            m_paises.m_equipos.m_equipos[t].estadio = c.sinEstadios ? 0 : t;
        }
        CSerieC1 c1;
        CGrupoSerieC1* g = c1.Grupo(0);
        // The finalists are written in directly, since only the choice of ground is under test and
        // no play-off has been played.
        CPartido& f = g->Promocion(CGrupoSerieC1::kFinal);
        f.m_nLocal = GrupoA()[1];
        f.m_nVisitante = GrupoA()[2];
        // A ground set beforehand, so that a search which left the field untouched would not pass
        // for one that ended at 0.
        f.m_nEstadio = 7777;
        klb_srand(5);
        g->ElegirSedeFinal();
        if (c.sinEstadios) {
            EXPECT_EQ(f.m_nEstadio, 0);
        } else {
            const std::vector<uint16_t> l = GrupoA();
            // Which ground comes out depends on the draws, so only its belonging to the group is
            // checked.
            EXPECT_NE(std::find(l.begin(), l.end(), f.m_nEstadio), l.end()) << f.m_nEstadio;
        }
    }
}

TEST_F(SerieC1, EntrantesDeSerieBYCambioDeGrupo)
{
    // Serie C1 is later given nothing but a date, so both competitions have to be on the list for
    // the relegated clubs to reach it.
    ASSERT_TRUE(AnadirPorIds({CSerieB::kId, CSerieC1::kId}));
    auto* b = dynamic_cast<CSerieB*>(Lista().Buscar(CSerieB::kId));
    auto* c1 = dynamic_cast<CSerieC1*>(Lista().Buscar(CSerieC1::kId));
    ASSERT_TRUE(b && c1);
    std::vector<uint16_t> fb(std::begin(CSerieB::kEquiposDefecto), std::end(CSerieB::kEquiposDefecto));
    JugarPorFuerza(*b, fb);
    Dia(*b, CNXDate(11, 6, 2001));
    ASSERT_TRUE(b->TemporadaTerminada());
    // Wednesday 13 June: nothing; Thursday: group A takes Serie B's relegated 1 and 2, B 3 and 4.
    c1->PrepararFecha(CNXDate(13, 6, 2001));
    EXPECT_EQ(c1->Grupo(0)->GetEntrante(0), 0);
    c1->PrepararFecha(CNXDate(14, 6, 2001));
    // The relegated clubs are counted from the bottom up: fb[19] is the twentieth and last, fb[16]
    // the seventeenth.
    EXPECT_EQ(c1->Grupo(0)->GetEntrante(0), fb[19]);
    EXPECT_EQ(c1->Grupo(0)->GetEntrante(1), fb[18]);
    EXPECT_EQ(c1->Grupo(1)->GetEntrante(0), fb[17]);
    EXPECT_EQ(c1->Grupo(1)->GetEntrante(1), fb[16]);
    EXPECT_FALSE(c1->TerminadaEn(CNXDate(1, 7, 2001))) << "the play-offs are not played";

    // Group A to its end: champion and the second (winner of the final) go up.
    CGrupoSerieC1* g = GrupoTerminado(*c1);
    const std::vector<uint16_t> l = GrupoA();
    // The calendar goes back from June to May here: Serie B was closed first, and the group's
    // play-off is then run on its own dates.
    Dia(*g, CNXDate(14, 5, 2001));
    // The away goal is the second's, and its 0-0 second leg keeps that lead. The other tie is 0-0
    // and then 1-0 to the third.
    Dia(*g, CNXDate(22, 5, 2001), [&] { g->Promocion(CGrupoSerieC1::kIda1).m_nGolesVisitante = 1; });
    Dia(*g, CNXDate(24, 5, 2001), [&] { g->Promocion(CGrupoSerieC1::kVuelta2).m_nGolesLocal = 1; });
    Dia(*g, CNXDate(26, 5, 2001), [&] { g->Promocion(CGrupoSerieC1::kFinal).m_nGolesLocal = 1; });
    ASSERT_EQ(g->GetAscendido(0), l[0]);
    ASSERT_EQ(g->GetAscendido(1), l[1]);
    // Both conditions now hold: the play-off is over and the incoming clubs were set earlier.
    EXPECT_TRUE(g->TemporadaTerminada());
    // The old club order and the first pairing must be copied before the season change, which
    // replaces both.
    CListaIdsEquipo nombres;
    for (int i = 0; i < g->GetNumEquipos(); ++i)
        nombres.Anadir(g->GetEquipo(i));
    const uint16_t local0 = g->Partido(0, 0)->m_nLocal, visitante0 = g->Partido(0, 0)->m_nVisitante;
    void* r = nullptr;
    // The change takes two passes, first with true and then with false, sharing the same r.
    ASSERT_TRUE(g->CambioTemporada(0, true, &r));
    ASSERT_TRUE(g->CambioTemporada(0, false, &r));
    EXPECT_EQ(r, nullptr);
    // Incoming 2, incoming 1, then the sixteen others in final order.
    EXPECT_EQ(g->GetEquipoEntrada(0), fb[18]);
    EXPECT_EQ(g->GetEquipoEntrada(1), fb[19]);
    // The two promoted clubs were l[0] and l[1], and the two incoming ones fill exactly those
    // places, so the others keep their index.
    for (int i = 2; i < 18; ++i)
        EXPECT_EQ(g->GetEquipoEntrada(i), l[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(g->GetAscendido(0), 0);
    EXPECT_EQ(g->EstadoPlayOff(), 0);
    EXPECT_EQ(g->GetFechaIda().GetYear(), 0);
    // The pairings stay by place in the old name order.
    CListaIdsEquipo nuevo;
    for (int i = 0; i < 18; ++i)
        nuevo.Anadir(g->GetEquipoEntrada(i));
    // A club's place in the old order selects the club at the same place in the new entry list: if
    // the old home side stood at 4, the new one is nuevo[4].
    EXPECT_EQ(g->Partido(0, 0)->m_nLocal, nuevo[nombres.Buscar(local0)]);
    EXPECT_EQ(g->Partido(0, 0)->m_nVisitante, nuevo[nombres.Buscar(visitante0)]);
    EXPECT_FALSE(g->Partido(0, 0)->m_bJugado);
}

TEST_F(SerieC1, ObjetivosYRegistros)
{
    CSerieC1 c1;
    CGrupoSerieC1* g = c1.Grupo(1);
    Registros(ConNivel(CSerieC1::kEquiposGrupoB, 7));
    // The limits move with the first number: at 7 the first flag turns false between 3 and 4, at 8
    // between 13 and 14.
    const std::vector<CCasoObjetivo> durante = {
        {7, 3, true, true}, {7, 4, false, true}, {7, 8, false, false}, {8, 13, true, true},
        {8, 14, false, true}, {9, 17, true, true}, {6, 0, false, false},
    };
    ComprobarObjetivosAceptables(*g, durante, [&](int p) { return CSerieC1::kEquiposGrupoB[p]; });
    ComprobarNivelesPorcentaje(*g, {{54, 7}, {52, 8}, {51, 9}});
    // Both group records, then a group record alone with its names.
    JugarPorFuerza(*c1.Grupo(0), GrupoA());
    Dia(*c1.Grupo(0), CNXDate(14, 5, 2001));
    ComprobarRegistro(c1, m_carpeta, 9);
    const std::vector<uint8_t> bytes = RegistroEnBytes(*g, m_carpeta, "g.bin");
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 8), "SERIEC1X");
    CSerieC1 otra;
    // Group B's record is read into the object's first group, which then takes on group B's name
    // and clubs: they come from the record, not from the group's position.
    EXPECT_TRUE(RegistroLeido(*otra.Grupo(0), "g.bin"));
    EXPECT_STREQ(otra.Grupo(0)->GetTextoNombre(), tx_comp::TX_SERIEC1B_NAME);
    EXPECT_EQ(otra.Grupo(0)->GetEquipoEntrada(0), 230);
    // A Serie A update file under the same name is left to Serie A.
    CSerieA a;
    const auto disco = m_carpeta / "actliga" / "SERIA000.CPT";
    EscribirBytesEn(disco, RegistroEnBytes(a, m_carpeta, "a.bin"));
    // The call gives true whether or not it takes the file, so only the file's presence on disk
    // tells the two cases apart.
    EXPECT_TRUE(otra.LeerActualizacion());
    EXPECT_TRUE(std::filesystem::exists(disco));
    // The same path now holds a Serie C1 group's record, which is taken and removed from the disk.
    EscribirBytesEn(disco, bytes);
    EXPECT_TRUE(otra.LeerActualizacion());
    EXPECT_FALSE(std::filesystem::exists(disco));
}

}  // namespace
