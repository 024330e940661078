// The Spanish second division B on hand-made clubs: its four groups on the fixed dates, the
// promotion groups and their draw, the relegation play-off, the promoted clubs with affiliated
// candidates refused, the final relegations, the texts and the saved record.
#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "comun/idioma_restaurado.h"
#include "../competitions/espana_comun.h"
#include "comun/enlace_competiciones_juego.h"
#include "comun/niveles_liga.h"
#include "competitions/espana/liga2b.h"
#include "competitions/espana/liga3a.h"
#include "competitions/enlacepantallascomp.h"
#include "competitions/paginacompeticion.h"
#include "core/contexto.h"
#include "core/enlacecompeticiones.h"
#include "core/jugador.h"

namespace {

// Checks the second division B from its calendar to its saved record, on clubs made by hand from
// the default table. The fixture loads the first two divisions, this one and a cup already
// decided; the tests then fix the league results so that each final table equals the stored order,
// and expected clubs can be written down from the table. Running 14 May 2001 forms the promotion
// groups and the play-off, so goals for those matches can be set only after that day. Later days
// settle the promoted and relegated clubs, which also wait for the divisions above.
const uint16_t (&g2B)[4][20] = CLiga2B::kEquiposDefecto;

// The three pointers are looked up again by each SetUp, so a test that rebuilds the fixture midway
// must not keep older copies of them.
class SegundaB : public PruebaLigasEsp {
protected:
    // The clubs are put into the hand-made source before the competitions are loaded. The base
    // set-up has to run first, since it prepares what both steps use.
    void SetUp() override
    {
        PruebaLigasEsp::SetUp();
        for (const auto& fila : g2B)
            for (uint16_t t : fila)
                m_fuente.Anadir(t);
        ASSERT_TRUE(AnadirPorIds({1000, 1001, 1002, 3000}));
        Lista().CargarTodas();
        m_pLiga1 = dynamic_cast<CLiga1*>(Lista().Buscar(1000));
        m_pLiga2 = dynamic_cast<CLiga2*>(Lista().Buscar(1001));
        m_p2B = dynamic_cast<CLiga2B*>(Lista().Buscar(1002));
        auto* copa = dynamic_cast<CCopaRey*>(Lista().Buscar(3000));
        ASSERT_TRUE(m_pLiga1 && m_pLiga2 && m_p2B && copa);
        // A cup in its decided phase lets the first and second divisions settle their places
        // without a cup match being played; the relegations and promotions of this division wait
        // for them.
        copa->m_nFase = CCopaRey::kFaseDecidida;
        copa->m_nCampeon = 25;
        copa->Final().m_nLocal = 25;
        copa->Final().m_nVisitante = 23;
    }

    // Every league match of the four groups played: the club earlier in its group's stored
    // order wins 1-0, so that each final table is the stored order.
    void JugarLigaPorOrden()
    {
        for (int g = 0; g < 4; ++g)
            JugarPorOrden(*m_p2B->Grupo(g));
        // The two upper divisions are finished as well, because their promoted and relegated clubs
        // decide which reserve sides may go up or must go down here.
        JugarPorOrden(*m_pLiga1);
        JugarPorOrden(*m_pLiga2);
    }
    // One game day in the order the competitions need: current date, then preparation, then play.
    void Dia(const CNXDate& fecha)
    {
        *CContextoJuego::m_pFechaActual = fecha;
        Lista().PrepararFecha(fecha);
        Lista().JugarFecha(fecha);
    }
    // Both ends are included, and nothing runs when desde is later than hasta. The start date is a
    // copy, so the caller's date does not move.
    void DiasHasta(CNXDate desde, const CNXDate& hasta)
    {
        for (; !(hasta < desde); desde.SumarDias(1))
            Dia(desde);
    }
    // The promotion matches decided by league rank: the club better placed in its own group
    // wins 2-0 (the group order breaks a tie of ranks).
    void ResultadosAscensoPorRango()
    {
        // Lower is better. The group is below 4, so it can only separate clubs of equal place:
        // position 1 in group 3 gives 7, still ahead of position 2 in group 0, which gives 8. No
        // two clubs share a rank, so every match has a winner.
        auto rango = [&](uint16_t t) { return m_p2B->PosicionActual(t) * 4 + m_p2B->GrupoDe(t); };
        for (int p = 0; p < 4; ++p)
            for (int j = 0; j < 6; ++j)
                for (int i = 0; i < 2; ++i) {
                    // The goals are written ahead of the match days and stand when those days are
                    // played, so the winner of each group is known beforehand.
                    CPartido* x = m_p2B->PartidoAscenso(p, j, i);
                    const bool local = rango(x->m_nLocal) < rango(x->m_nVisitante);
                    x->m_nGolesLocal = local ? 2 : 0;
                    x->m_nGolesVisitante = local ? 0 : 2;
                }
    }
    CLiga1* m_pLiga1 = nullptr;
    CLiga2* m_pLiga2 = nullptr;
    CLiga2B* m_p2B = nullptr;
};

TEST_F(SegundaB, CuatroGruposEnLasFechasFijas)
{
    EXPECT_EQ(m_p2B->GetNumEquipos(), 80);
    // Index 79 is the last club of 4 x 20; index 80 is out of range and gives 0, the value for no
    // club.
    EXPECT_NE(m_p2B->GetEquipo(79), 0);
    EXPECT_EQ(m_p2B->GetEquipo(80), 0);
    EXPECT_EQ(m_p2B->GetNumGrupos(), 4);
    EXPECT_EQ(m_p2B->GetNumFechas(), 38);
    EXPECT_EQ(*m_p2B->GetFecha(6), CNXDate(12, 10, 2000)) << "a Thursday matchday";
    EXPECT_EQ(*m_p2B->GetFecha(37), CNXDate(13, 5, 2001));
    for (int g = 0; g < 4; ++g) {
        SCOPED_TRACE(g);
        CGrupoLigaEsp* grupo = m_p2B->Grupo(g);
        ASSERT_EQ(grupo->NumJornadas(), 38);
        ASSERT_EQ(grupo->PartidosPorJornadaLiga(), 10);
        EXPECT_EQ(m_p2B->GetEquipoGrupo(g, 0), g2B[g][0]);
        // Ordered pairs, home club first. 20 x 19 = 380 pairings equal the 38 x 10 matches, so a
        // full set also proves that no match is repeated.
        std::set<std::pair<uint16_t, uint16_t>> cruces;
        for (int j = 0; j < 38; ++j) {
            EXPECT_EQ(grupo->FechaJornada(j), CLiga2B::kFechas[j]);
            // Ten matches name 20 clubs, so a club drawn twice on one day would leave the set
            // short.
            std::set<uint16_t> hoy;
            for (int i = 0; i < 10; ++i) {
                const CPartido* p = grupo->Partido(j, i);
                hoy.insert(p->m_nLocal);
                hoy.insert(p->m_nVisitante);
                cruces.insert({p->m_nLocal, p->m_nVisitante});
            }
            EXPECT_EQ(hoy.size(), 20u) << "every club plays on matchday " << j;
        }
        EXPECT_EQ(cruces.size(), 380u) << "each pairing once at each ground";
    }
    // The first matchday pairs the stored order two by two.
    EXPECT_EQ(m_p2B->Grupo(0)->Partido(0, 0)->m_nLocal, g2B[0][0]);
    EXPECT_EQ(m_p2B->Grupo(0)->Partido(0, 0)->m_nVisitante, g2B[0][1]);

    const std::vector<CNXDate> ascenso = {{20, 5, 2001}, {27, 5, 2001}, {3, 6, 2001},
                                          {10, 6, 2001}, {17, 6, 2001}, {24, 6, 2001}};
    // Six Sundays in a row; the four play-off dates below are the Saturdays before the first four
    // of them.
    for (int j = 0; j < 6; ++j)
        EXPECT_EQ(m_p2B->FechaAscenso(j), ascenso[static_cast<size_t>(j)]) << j;
    const std::vector<CNXDate> playoff = {{19, 5, 2001}, {26, 5, 2001}, {2, 6, 2001}, {9, 6, 2001}};
    ASSERT_EQ(m_p2B->FechasPlayOff().GetNum(), 4);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(m_p2B->FechasPlayOff()[k], playoff[static_cast<size_t>(k)]) << k;
    // The last promotion matchday closes the competition, two weeks after the play-off ends.
    CNXDate ultima;
    EXPECT_EQ(m_p2B->GetUltimaFecha(ultima), CNXDate(24, 6, 2001));
}

TEST_F(SegundaB, ValorDeProgramacionYBitsDelDia)
{
    struct Caso {
        int jornada;  // 0-based
        int32_t valor;
    };
    // The pairs 24/25 and 36/37 stand on either side of each change of value: 75 up to the 25th
    // matchday, 85 up to the 37th, and 95 on the last.
    for (Caso c : {Caso{0, 75}, Caso{24, 75}, Caso{25, 85}, Caso{36, 85}, Caso{37, 95}}) {
        // This counter of changes is shared by the whole game, so it is cleared to keep one case
        // from leaking into the next.
        CContextoJuego::m_nCambiosDia = 0;
        Lista().PrepararFecha(CLiga2B::kFechas[c.jornada]);
        // The last match of the last group is examined, so the preparation must have reached the
        // end of the division's matches.
        EXPECT_EQ(m_p2B->Grupo(3)->Partido(c.jornada, 9)->m_anTaquilla[0], c.valor) << c.jornada;
        // Both bits of the mask must be set; any others are ignored.
        EXPECT_EQ(m_p2B->Grupo(3)->Partido(c.jornada, 9)->m_nCambiosDia & 0x50u, 0x50u) << c.jornada;
    }
}

TEST_F(SegundaB, GruposDeAscensoPorRotacion)
{
    JugarLigaPorOrden();
    // Seeded after the league results, right before the day that shuffles the groups, so the
    // shuffle is the same in each run.
    klb_srand(3);
    Dia(CNXDate(14, 5, 2001));
    ASSERT_TRUE(m_p2B->AscensoFormado());
    // Promotion group p holds the (k+1)-th of league group (p - k) mod 4, in any order.
    for (int p = 0; p < 4; ++p) {
        std::set<uint16_t> esperado, grupos, real;
        // For p = 0 this picks the winner of group 0, the 2nd of group 3, the 3rd of group 2 and
        // the 4th of group 1. The + 4 is needed because p - k goes down to -3, and the remainder
        // of a negative number would index before the table.
        for (int k = 0; k < 4; ++k)
            esperado.insert(g2B[(p - k + 4) % 4][k]);
        for (int k = 0; k < 4; ++k) {
            const uint16_t t = m_p2B->EquipoAscenso(p, k);
            real.insert(t);
            grupos.insert(static_cast<uint16_t>(m_p2B->GrupoDe(t)));
        }
        EXPECT_EQ(real, esperado) << p;
        EXPECT_EQ(grupos.size(), 4u) << "one club of each league group";
    }
    // Six matchdays: each pairing of the group at home once and away once.
    for (int p = 0; p < 4; ++p) {
        // Four clubs give 4 x 3 = 12 ordered pairings, exactly the 6 x 2 matches, so none may
        // appear twice.
        std::set<std::pair<uint16_t, uint16_t>> cruces;
        for (int j = 0; j < 6; ++j)
            for (int i = 0; i < 2; ++i)
                cruces.insert({m_p2B->PartidoAscenso(p, j, i)->m_nLocal, m_p2B->PartidoAscenso(p, j, i)->m_nVisitante});
        EXPECT_EQ(cruces.size(), 12u);
    }
    // The first round: place 1 at home to place 2, 3 to 4.
    EXPECT_EQ(m_p2B->PartidoAscenso(2, 0, 0)->m_nLocal, m_p2B->EquipoAscenso(2, 0));
    EXPECT_EQ(m_p2B->PartidoAscenso(2, 0, 1)->m_nVisitante, m_p2B->EquipoAscenso(2, 3));
    // The shuffle moves clubs: over the four groups not every place 1 is still a group winner.
    bool movido = false;
    // Unshuffled, place 0 of group p would be the winner of league group p. One difference among
    // the four is enough, and the fixed seed makes sure of it.
    for (int p = 0; p < 4; ++p)
        movido = movido || m_p2B->EquipoAscenso(p, 0) != g2B[p][0];
    EXPECT_TRUE(movido);
}

TEST_F(SegundaB, PlayOffYDescendidos)
{
    JugarLigaPorOrden();
    Dia(CNXDate(14, 5, 2001));
    ASSERT_TRUE(m_p2B->PlayOffFormado());
    CArrayPartidos& r1 = m_p2B->PlayOff1();
    // The 16th of each group: 156 (I), 76 (II), 61 (III), 69 (IV).
    const std::vector<std::pair<uint16_t, uint16_t>> cruces = {{156, 76}, {61, 69}, {76, 156}, {69, 61}};
    // Entries 0 and 1 are the first legs; 2 and 3 are their return legs with the sides swapped, so
    // 0 pairs with 2 and 1 with 3.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(r1[i].m_nLocal, cruces[static_cast<size_t>(i)].first) << i;
        EXPECT_EQ(r1[i].m_nVisitante, cruces[static_cast<size_t>(i)].second) << i;
        EXPECT_EQ(r1[i].m_nEstadio, r1[i].m_nLocal);
    }
    // 156 wins 2-0 and loses 1-0: through 2-1. 61 and 69 draw 1-1 and 0-0: 69 through on the
    // goal it scored away.
    auto goles = [](CPartido& p, int l, int v) {
        p.m_nGolesLocal = static_cast<uint8_t>(l);
        p.m_nGolesVisitante = static_cast<uint8_t>(v);
    };
    // Set before the days are run, because each day played uses the goals already in the match.
    goles(r1[0], 2, 0);
    goles(r1[1], 1, 1);
    goles(r1[2], 1, 0);
    goles(r1[3], 0, 0);
    // Cleared before each leg so that the bits read afterwards come from that day alone: first
    // legs show 0x51 and return legs 0x52.
    CContextoJuego::m_nCambiosDia = 0;
    Dia(CNXDate(19, 5, 2001));
    EXPECT_EQ(r1[0].m_nCambiosDia & 0x51u, 0x51u);
    CContextoJuego::m_nCambiosDia = 0;
    Dia(CNXDate(26, 5, 2001));
    EXPECT_EQ(r1[2].m_nCambiosDia & 0x52u, 0x52u);
    // Here 76 is at home to 156. The first leg ended 156 2, 76 0, so the home side carries 0 and
    // the visitors 2.
    EXPECT_EQ(r1[2].m_nIdaLocal, 0) << "the first leg's goals, sides swapped";
    EXPECT_EQ(r1[2].m_nIdaVisitante, 2);
    EXPECT_TRUE(r1[2].m_bPenaltis && r1[2].m_bProrroga);
    // The losers of the first round meet in the second: 76 lost 2-1 on aggregate and 61 went out
    // on away goals.
    CArrayPartidos& r2 = m_p2B->PlayOff2();
    ASSERT_EQ(r2[0].m_nLocal, 76);
    ASSERT_EQ(r2[0].m_nVisitante, 61);
    EXPECT_EQ(r2[1].m_nLocal, 61);
    // 61 wins 3-0 away and draws at home: 76 goes down.
    goles(r2[0], 0, 3);
    goles(r2[1], 0, 0);
    Dia(CNXDate(2, 6, 2001));
    Dia(CNXDate(9, 6, 2001));
    EXPECT_EQ(DescendidosDe(*m_p2B), std::vector<uint16_t>{76});
    // The play-off is over, but the promotion groups still have matches left and the other
    // relegations are open.
    EXPECT_FALSE(m_p2B->TemporadaDecidida());

    // The second division settles with the first (the cup is decided): four clubs of each group
    // follow, the bottom four in each.
    DiasHasta(CNXDate(10, 6, 2001), CNXDate(20, 6, 2001));
    ASSERT_TRUE(m_pLiga2->PlazasDecididas());
    // One play-off loser followed by four clubs for each group, in group order: 1 + 4 x 4 = 17.
    // Group III takes positions 9 to 12 of the list.
    const std::vector<uint16_t> esperado = {76, 56, 143, 47, 99, 146, 187, 34, 163, 83, 186, 165, 92, 72, 184, 194, 50};
    EXPECT_EQ(DescendidosDe(*m_p2B), esperado);
}

TEST_F(SegundaB, FilialDeUnClubQueBajaDeSegunda)
{
    // 62, fifth in group III, is the reserve side of 6, which the second division relegates.
    m_fuente.m_equipos[62].filialDe = 6;
    std::vector<std::string> mensajes;
    // The message hook is a plain function pointer, so the lambda cannot capture anything; a
    // static pointer lets it reach the local vector.
    static std::vector<std::string>* s_mensajes;
    s_mensajes = &mensajes;
    EnlacePantallasComp().m_pMensajePersonaje = [](const char* nombre, const char*) { s_mensajes->push_back(nombre); };
    CContextoJuego::m_bMostrarPartidos = 1;
    JugarLigaPorOrden();
    DiasHasta(CNXDate(14, 5, 2001), CNXDate(20, 6, 2001));
    // The hook is removed before the vector goes out of scope, or a later message would write
    // through a dangling pointer.
    EnlacePantallasComp().m_pMensajePersonaje = nullptr;
    const std::vector<uint16_t> d = DescendidosDe(*m_p2B);
    ASSERT_EQ(d.size(), 17u);
    // Skips the play-off loser and two groups of four: 1 + 2 x 4 = 9. The play-off goals are not
    // fixed in this test, so its loser is left unchecked.
    const std::vector<uint16_t> grupoIII(d.begin() + 9, d.begin() + 13);
    // The forced relegation takes one of the group's four places rather than adding a fifth.
    // Without it the group sends down 83, 186, 165 and 92; here 62 comes in and 92 stays up.
    EXPECT_EQ(grupoIII, (std::vector<uint16_t>{62, 83, 186, 165})) << "forced first, then the bottom three";
    EXPECT_EQ(mensajes, std::vector<std::string>{"EQUIPO 62"});
}

// The message of a reserve side sent down with its parent club joins the language's articles to
// both names: French read "Le EQUIPO 62 ... l'équipe réserve du EQUIPO 6".
TEST_F(SegundaB, ElMensajeDelFilialUneLosArticulosALosNombres)
{
    m_fuente.m_equipos[62].filialDe = 6;
    // Declared before the switch to French and kept until the test ends, so the language change
    // falls within its lifetime.
    CIdiomaRestaurado idioma(true);
    textos::principal::AplicarIdiomaJuego(textos::kIdiomaFrances);
    textos::principal::g_nIdioma = textos::kIdiomaFrances;
    std::vector<std::string> textosMensajes;
    static std::vector<std::string>* s_textos;
    s_textos = &textosMensajes;
    EnlacePantallasComp().m_pMensajePersonaje = [](const char*, const char* texto) { s_textos->push_back(texto); };
    CContextoJuego::m_bMostrarPartidos = 1;
    JugarLigaPorOrden();
    DiasHasta(CNXDate(14, 5, 2001), CNXDate(20, 6, 2001));
    EnlacePantallasComp().m_pMensajePersonaje = nullptr;
    // Exactly one message is required before the first element is read below.
    ASSERT_EQ(textosMensajes.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests the beginning
    // of the text.
    EXPECT_EQ(textosMensajes[0].rfind("L'EQUIPO 62 a d", 0), 0u) << textosMensajes[0];
    // The text is in a single-byte character set, where \xE9 is the accented e. The escape ends at
    // the s, which is not a hexadecimal digit.
    EXPECT_NE(textosMensajes[0].find("r\xE9serve de l'EQUIPO 6,"), std::string::npos) << textosMensajes[0];
}

TEST_F(SegundaB, AscensoRechazaFiliales)
{
    // Promotion group 0 ends 1st of I (174), 2nd of IV (93), 3rd of III (185), 4th of II (193).
    struct Caso {
        const char* nombre;
        std::map<uint16_t, uint16_t> filiales;  // reserve side -> parent club
        uint16_t ascendido;
    };
    // With results following the stored order, the last club of the table finishes last and goes
    // down to the second division.
    const uint16_t primeraBaja = CLiga1::kEquiposDefecto[19];  // last of the first division
    // What counts is where the parent will play next season. Club 20 leaves the second division by
    // promotion, so its reserve side may go up; a parent that stays there or comes down to it
    // blocks the side, and the place passes to the next in the promotion group. With three
    // refusals in a row the fourth, 193, goes up.
    const std::vector<Caso> casos = {
        {"sin filiales", {}, 174},
        {"filial de un club que sigue en segunda", {{174, 40}}, 93},
        {"filial de un club que sube de segunda", {{174, 20}}, 174},
        {"filial de un club que baja de primera", {{174, primeraBaja}}, 93},
        {"los tres primeros rechazados", {{174, 40}, {93, 35}, {185, 22}}, 193},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Each case needs an unplayed season, so the fixture is rebuilt by hand. The affiliations
        // go in after that, into the new source of clubs.
        TearDown();
        SetUp();
        m_fuente.PonerFiliales(c.filiales);
        JugarLigaPorOrden();
        Dia(CNXDate(14, 5, 2001));
        // Only possible now: the groups were formed on 14 May and their first matches are on 20
        // May.
        ResultadosAscensoPorRango();
        DiasHasta(CNXDate(15, 5, 2001), CNXDate(25, 6, 2001));
        ASSERT_TRUE(m_pLiga1->PlazasDecididas());
        EXPECT_EQ(m_p2B->Ascendido(0), c.ascendido);
        // The other three groups hold no reserve sides in any case, so their winners must not
        // change when group 0 refuses a club.
        EXPECT_EQ(m_p2B->Ascendido(1), 108);
        EXPECT_EQ(m_p2B->Ascendido(2), 27);
        EXPECT_EQ(m_p2B->Ascendido(3), 71);
        EXPECT_TRUE(m_p2B->TemporadaDecidida());
        EXPECT_TRUE(m_p2B->TerminadaEn(CNXDate(25, 6, 2001)));
    }
}

TEST_F(SegundaB, TextosDeFechasYGrupos)
{
    char b[64];
    struct Caso {
        CNXDate fecha;
        const char* texto;  // null: no caption
    };
    for (Caso c : {Caso{CNXDate(3, 9, 2000), "Jornada 1"}, Caso{CNXDate(13, 5, 2001), "Jornada 38"},
                   Caso{CNXDate(20, 5, 2001), "Ascenso"}, Caso{CNXDate(19, 5, 2001), "Play-Offs"},
                   Caso{CNXDate(4, 9, 2000), nullptr}}) {
        const char* r = m_p2B->DescribirFecha(0, c.fecha, b, sizeof b);
        if (c.texto)
            EXPECT_STREQ(r, c.texto);
        else
            EXPECT_EQ(r, nullptr);
    }
    EXPECT_EQ(m_p2B->DescribirFecha(4, CNXDate(3, 9, 2000), b, sizeof b), nullptr);
    // Four bytes cannot hold "Jornada 1" with its terminator. The call must give null and leave
    // the old contents whole rather than cut the text short.
    char corto[4] = "xy";
    EXPECT_EQ(m_p2B->DescribirFecha(0, CNXDate(3, 9, 2000), corto, sizeof corto), nullptr);
    EXPECT_STREQ(corto, "xy") << "a text that does not fit leaves the buffer";
    EXPECT_STREQ(m_p2B->GetNombreGrupo(3, b, sizeof b), "2ªB IV");
    EXPECT_EQ(m_p2B->GetNumEquiposGrupo(4), 0);
    EXPECT_EQ(m_p2B->GetEquipoGrupo(-1, 0), 0);
    // The pages of a group out of range show group I or IV.
    static std::vector<int> s_grupos;
    // The list is static so that lambdas without captures can reach it, and it would keep its
    // entries if the test ran again in the same process.
    s_grupos.clear();
    EnlacePantallasComp().m_pCrearPagina = [](CCompeticion*, ETipoPaginaComp, int g) -> CPaginaBase* {
        s_grupos.push_back(g);
        return nullptr;
    };
    // The call that installs the test's creator gives back the previous one, which is put back
    // before the results are compared.
    const FnCrearPaginaResultados anterior =
        FabricaPaginas::SetCreadorResultados(1002, [](CCompeticion&, int g) -> CPaginaCompeticion* {
            s_grupos.push_back(g);
            return nullptr;
        });
    m_p2B->CrearPaginaPrincipal(-1);
    m_p2B->CrearPaginaPrincipal(7);
    m_p2B->CrearPaginaClasificacion(9);
    // Adds no entry to the list, so exactly three group numbers are expected: -1 becomes 0, while
    // 7 and 9 become 3.
    m_p2B->CrearPaginaFinTemporada(0);  // nothing before the season is decided
    EnlacePantallasComp().m_pCrearPagina = nullptr;
    FabricaPaginas::SetCreadorResultados(1002, anterior);
    EXPECT_EQ(s_grupos, (std::vector<int>{0, 3, 3}));
    EXPECT_EQ(m_p2B->GetNombreGrupo(4, b, sizeof b), nullptr);
    CPartido* p = nullptr;
    // One call gives both the match, through p, and its caption, written into b.
    ASSERT_TRUE(m_p2B->BuscarPartido(p, CNXDate(10, 9, 2000), 174, b, sizeof b));
    EXPECT_STREQ(b, "Semana 2");
    EXPECT_TRUE(p->m_nLocal == 174 || p->m_nVisitante == 174);
    EXPECT_EQ(p->m_nEstadio, p->m_nLocal);
    ComprobarNivelesPorcentaje(*m_p2B, {{54, 7}, {53, 8}, {52, 8}, {51, 9}});
    EXPECT_STREQ(m_p2B->GetTextoNivelObjetivo(7), "Ascenso");
    EXPECT_STREQ(m_p2B->GetTextoNivelObjetivo(12), "Permanencia");
    // Places count from 0 here, so 19 is the twentieth and last; 20 is out of range and has no
    // text.
    EXPECT_STREQ(m_p2B->GetTextoNivel(19), "POS 20");
    EXPECT_EQ(m_p2B->GetTextoNivel(20), nullptr);
}

TEST_F(SegundaB, RegistroIdaYVuelta)
{
    JugarLigaPorOrden();
    Dia(CNXDate(14, 5, 2001));
    // Taken after 14 May, so the record carries formed promotion groups and a play-off as well as
    // the league.
    const std::vector<uint8_t> bytes = RegistroEnBytes(*m_p2B, m_carpeta, "l2b.bin");
    ASSERT_GT(bytes.size(), 100u);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 7),
              (std::vector<uint8_t>{'L', 'I', 'G', 'A', '2', 'B', 0x1A}));
    // A two-byte count with the low byte first. The damaged copies below change this same field.
    EXPECT_EQ(bytes[8] | bytes[9] << 8, 20);

    CLiga2B copia;
    ASSERT_TRUE(RegistroLeido(copia, "l2b.bin"));
    // Writing the copy again and comparing all the bytes covers the whole record, not only the
    // fields that have a getter.
    EXPECT_EQ(RegistroEnBytes(copia, m_carpeta, "l2b_copia.bin"), bytes);
    EXPECT_TRUE(copia.AscensoFormado());
    EXPECT_EQ(copia.EquipoAscenso(1, 2), m_p2B->EquipoAscenso(1, 2));

    struct Dano {
        const char* nombre;
        std::vector<uint8_t> registro;
    };
    // Each copy carries one fault: a last tag letter changed from B to C, three bytes missing at
    // the end, an odd count of 19, a count of 66 in place of 20, and a list longer than the data
    // that follows.
    std::vector<uint8_t> etiqueta = bytes, corto(bytes.begin(), bytes.end() - 3), impar = bytes, grande = bytes,
                         lista = bytes;
    etiqueta[5] = 'C';
    impar[8] = 19;
    grande[8] = 66;
    lista[lista.size() - 2] = 9;  // the relegated list, empty, now claims 9 ids that are not there
    for (const Dano& d : {Dano{"etiqueta", etiqueta}, Dano{"corto", corto}, Dano{"cuenta impar", impar},
                          Dano{"cuenta enorme", grande}, Dano{"lista", lista}}) {
        SCOPED_TRACE(d.nombre);
        EscribirBytesEn(m_carpeta / "dano.bin", d.registro);
        // A new object for each fault, so nothing read from one damaged record can influence the
        // next.
        CLiga2B otra;
        EXPECT_TRUE(RegistroRechazado(otra, "dano.bin")) << "the stream goes back to the record's start";
    }
}

TEST_F(SegundaB, ValoresYConfianza)
{
    ComprobarValoresResultado(*m_p2B, 174, 44, {
        {7, 9, 174, 1, 0, 8}, {7, 9, 44, 1, 1, 8}, {8, 7, 44, 0, 2, 12}, {4, 8, 174, 2, 2, -2},
        {9, 9, 174, 0, 1, -8}, {12, 7, 174, 3, 0, 0}, {7, 12, 44, 0, 0, 0},
    });
    *CContextoJuego::m_pFechaActual = CNXDate(2, 9, 2000);
    // Club 56 is last in its group's stored order and still gets 99, because no matchday has been
    // reached; from 3 September the same question gives 10.
    EXPECT_EQ(m_p2B->GetExpectativa(56, 7), 99) << "before the first matchday";
    JugarLigaPorOrden();
    // Fills each group's own order with the table after matchday index 37, the last one, so the
    // places used below are those of the final table.
    for (int g = 0; g < 4; ++g)
        m_p2B->Grupo(g)->ClasificacionEnJornada(m_p2B->Grupo(g)->OrdenEditable().GetDatos(), 37);
    *CContextoJuego::m_pFechaActual = CNXDate(3, 9, 2000);
    // The value depends on both place and level: club 56, in last place, gets 10, 30, 50 and 99 at
    // levels 7, 8, 9 and 11, while 156, four places higher, already gets 30 at level 7 and 99 at
    // level 9.
    struct Confianza {
        uint16_t equipo;  // place in group I
        int nivel, valor;
    };
    // 156 is 16th (place 15), 56 is 20th (place 19), 174 first.
    for (Confianza c : {Confianza{174, 7, 99}, Confianza{156, 7, 30}, Confianza{56, 7, 10}, Confianza{56, 8, 30},
                        Confianza{56, 9, 50}, Confianza{156, 9, 99}, Confianza{56, 11, 99}})
        EXPECT_EQ(m_p2B->GetExpectativa(c.equipo, c.nivel), c.valor) << c.equipo << " level " << c.nivel;
}

TEST_F(SegundaB, TarjetasYLesiones)
{
    // The player records find their competitions through the game's link to the list.
    const CEnlaceCompeticionesJuego enlaceJuego;
    // The super cup is not in the fixture's set; it is added because the injury check below
    // expects a state in it too.
    ASSERT_TRUE(Lista().AnadirPorId(4000));
    CJugador jugador;
    CContextoJuego::m_pCompeticionActual = m_p2B;
    struct Caso {
        int amarillas;
        int cuentaAntes, cuentaDespues;
        bool ciclo;  // state 4 set
    };
    // One booking adds to the count, and the fifth (4 + 1) returns it to 0 and sets state 4. Two
    // yellow cards in the same match leave the count as it was, as does a match without any.
    for (Caso c : {Caso{1, 0, 1, false}, Caso{1, 3, 4, false}, Caso{1, 4, 0, true}, Caso{2, 2, 2, false},
                   Caso{0, 2, 2, false}}) {
        CJugador j;
        j.SetAmonestaciones(c.cuentaAntes, 1002);
        m_p2B->AlAmonestacionesPartido(&j, c.amarillas, 0);
        EXPECT_EQ(j.GetAmonestaciones(1002), c.cuentaDespues) << c.amarillas << " after " << c.cuentaAntes;
        // A player without any state in this competition gives null, which counts as no completed
        // cycle.
        const CEstadoCompeticion* e = j.BuscarEstado(1002);
        EXPECT_EQ(e && e->m_nEstado == 4, c.ciclo);
    }
    // The injury reaches all five loaded competitions with state 2. The value is 2 in the
    // competition where it happened and 1 in the others.
    m_p2B->AlLesionar(&jugador);
    for (uint32_t id : {1002u, 1000u, 1001u, 3000u, 4000u}) {
        const CEstadoCompeticion* e = jugador.BuscarEstado(id);
        ASSERT_NE(e, nullptr) << id;
        EXPECT_EQ(e->m_nEstado, 2);
        EXPECT_EQ(e->m_nValor, id == 1002u ? 2 : 1) << id;
    }
    // The current competition is global and outlives the test, so it is cleared before the fixture
    // goes away.
    CContextoJuego::m_pCompeticionActual = nullptr;
}

}  // namespace
