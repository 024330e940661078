// The Intertoto cup: the default round 2 of a new game and a whole summer to the three finals whose
// winners go to the UEFA cup, the per-country entrants of later seasons, the texts and queries of its
// dates, its record and update file; and the overlapping seasons: a season change late in July
// moves the cup's whole next calendar past the day of the change.
#include <algorithm>
#include <string>
#include <vector>

#include "competitions/enlacepantallascomp.h"
#include "competitions/listacompeticiones.h"
#include "competitions/temporada.h"
#include "platform/win/cadenas.h"
#include "platform/win/crt.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_eu.h"
#include "uefa_comun.h"

namespace {

using V = std::vector<uint16_t>;

class Intertoto : public PruebaCopasUEFA {};

TEST_F(Intertoto, ArranqueConLaSegundaRondaPorDefectoDesdeEl1DeJulio)
{
    CCopaIntertoto c;
    ASSERT_TRUE(c.EstaLista());
    EXPECT_TRUE(c.m_bPorDefecto);
    EXPECT_EQ(c.GetFase(), CCopaIntertoto::kFaseEspera);
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(c.m_Equipos[0][i], 0) << i;
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(c.m_Equipos[1][i], CCopaIntertoto::kDefectoRonda2[i]) << i;
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(c.m_Equipos[2][i], i >= 16 ? CCopaIntertoto::kDefectoRonda3[i - 16] : 0) << i;
    EXPECT_TRUE(c.EsParticipante(1151));
    EXPECT_TRUE(c.EsParticipante(15));
    EXPECT_EQ(c.GetNumEquipos(), 40);

    // Ten dates: round by round, first and second legs.
    const CNXDate fechas[10] = {CNXDate(17, 6, 2000), CNXDate(24, 6, 2000), CNXDate(1, 7, 2000), CNXDate(8, 7, 2000),
                                CNXDate(15, 7, 2000), CNXDate(22, 7, 2000), CNXDate(26, 7, 2000), CNXDate(2, 8, 2000),
                                CNXDate(8, 8, 2000),  CNXDate(22, 8, 2000)};
    ASSERT_EQ(c.GetNumFechas(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(*c.GetFecha(i) == fechas[i]) << i;
    EXPECT_EQ(c.GetFecha(10), nullptr);
    // The first round has no matches: the first match date is round 2's; the last, the finals'.
    CNXDate f;
    EXPECT_TRUE(c.GetPrimeraFecha(f) == CNXDate(1, 7, 2000));
    EXPECT_TRUE(c.GetUltimaFecha(f) == CNXDate(22, 8, 2000));

    // The first round is never played; round 2 is paired on 26 June and starts on 1 July.
    Dias(c, CNXDate(17, 6, 2000), CNXDate(25, 6, 2000), GanaMenor);
    EXPECT_EQ(c.GetFase(), CCopaIntertoto::kFaseEspera);
    for (const CPartido& p : c.m_Partidos[0])
        EXPECT_FALSE(p.m_bJugado);
    EXPECT_EQ(c.m_Partidos[1][0].m_nLocal, 0);
    DiaCopa(c, CNXDate(26, 6, 2000), GanaMenor);
    EXPECT_EQ(c.m_Partidos[1][0].m_nLocal, 1151);
    EXPECT_EQ(c.m_Partidos[1][0].m_nVisitante, 4055);  // place 16
    EXPECT_EQ(c.m_Partidos[1][16].m_nLocal, 4055);
    EXPECT_TRUE(c.TienePartido(CNXDate(1, 7, 2000), 1151));
    const auto dia1 = DiaCopa(c, CNXDate(1, 7, 2000), GanaMenor);
    EXPECT_TRUE(dia1.first && dia1.second);
    EXPECT_EQ(c.GetFase(), 1);
    for (int k = 0; k < 32; ++k)
        EXPECT_EQ(c.m_Partidos[1][k].m_bJugado != 0, k < 16) << k;

    // A new game starts on 1 July, past the draw's day: the round is drawn on the game's first day,
    // before its first legs are prepared, as it would have been on 26 June.
    CCopaIntertoto nueva;
    ASSERT_TRUE(nueva.EstaLista());
    const auto primerDia = DiaCopa(nueva, CNXDate(1, 7, 2000), GanaMenor);
    EXPECT_TRUE(primerDia.first && primerDia.second);
    EXPECT_EQ(nueva.GetFase(), 1);
    for (int k = 0; k < 32; ++k) {
        EXPECT_EQ(nueva.m_Partidos[1][k].m_nLocal, c.m_Partidos[1][k].m_nLocal) << k;
        EXPECT_EQ(nueva.m_Partidos[1][k].m_bJugado != 0, k < 16) << k;
    }
}

TEST_F(Intertoto, UnVeranoHastaLasTresFinalesQueVanALaUEFA)
{
    ASSERT_TRUE(Lista().AnadirPorId(CCopaUEFA::kId));
    auto* uefa = dynamic_cast<CCopaUEFA*>(Lista().Buscar(CCopaUEFA::kId));
    ASSERT_NE(uefa, nullptr);
    CCopaIntertoto c;
    ASSERT_TRUE(c.EstaLista());
    V todos(CCopaIntertoto::kDefectoRonda2, CCopaIntertoto::kDefectoRonda2 + 32);
    todos.insert(todos.end(), CCopaIntertoto::kDefectoRonda3, CCopaIntertoto::kDefectoRonda3 + 8);
    // Every club human-managed, so that every notice is recorded.
    Registros(todos, std::set<uint16_t>(todos.begin(), todos.end()));
    Dias(c, CNXDate(17, 6, 2000), CNXDate(21, 8, 2000), GanaMenor);
    EXPECT_EQ(c.GetFase(), CCopaIntertoto::kFinales);
    EXPECT_TRUE(uefa->m_GanadoresIntertoto.IsEmpty());
    EXPECT_TRUE(c.TienePartido(CNXDate(22, 8, 2000), c.m_Equipos[4][0]));
    const auto dia22 = DiaCopa(c, CNXDate(22, 8, 2000), GanaMenor);
    EXPECT_TRUE(dia22.second);
    EXPECT_EQ(c.GetFase(), CCopaIntertoto::kFaseTerminada);

    // Each final's winner (the lower id: it wins both legs) in the order of the finals.
    ASSERT_EQ(uefa->m_GanadoresIntertoto.GetNum(), 3);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const CPartido& ida = c.m_Partidos[4][k];
        const uint16_t ganador = std::min(ida.m_nLocal, ida.m_nVisitante);
        const uint16_t perdedor = std::max(ida.m_nLocal, ida.m_nVisitante);
        EXPECT_EQ(c.m_Ganadores[k], ganador);
        EXPECT_EQ(uefa->m_GanadoresIntertoto[k], ganador);
        EXPECT_EQ(m_registro.Avisos(ganador, CCopaIntertoto::kAvisoGanadorFinal), 1);
        EXPECT_EQ(m_registro.AvisosCopa(perdedor, CCopaIntertoto::kId, 'E'), 1);
        // The finalist's figures count all its matches: three ties and the final, all won.
        EXPECT_EQ(c.GetPartidosJugados(ganador), c.m_Equipos[1].Contiene(ganador) ? 8 : 6);
        EXPECT_EQ(c.GetPartidosGanados(ganador), c.GetPartidosJugados(ganador));
        EXPECT_EQ(c.GetPuestoActual(ganador), 1);
    }
    // The lowest of all clubs (15) entered in round 3 and stands in three round lists past the
    // second; the pass notices of round 3 and the semi-finals, the winner's notice of its final.
    const uint16_t menor = *std::min_element(todos.begin(), todos.end());
    ASSERT_EQ(menor, 15);
    EXPECT_EQ(c.GetRondasSuperadas(menor), 3);
    EXPECT_EQ(m_registro.AvisosCopa(menor, CCopaIntertoto::kId, 'P'), 2);
    // The finals' second legs: a query and the date's text.
    CPartido* p = nullptr;
    char texto[64] = {};
    ASSERT_TRUE(c.BuscarPartido(p, CNXDate(22, 8, 2000), menor, texto, sizeof texto));
    EXPECT_STREQ(texto, tx_comp::TX_FINAL);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->m_nLocal == menor || p->m_nVisitante == menor);
    EXPECT_GE(p - c.m_Partidos[4].GetDatos(), 3);
    // They take the UEFA cup's first-round places 0 to 2.
    ASSERT_TRUE(uefa->EstaLista());
    uefa->ColocarParticipantes();
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(uefa->m_Equipos[0][k], c.m_Ganadores[k]);
    EXPECT_FALSE(c.ProcesarFecha(CNXDate(22, 8, 2000), true));
}

// Every round's pairing reaches the draw screen as it is made, as the other continental cups'
// rounds do: the default list's summer from round 2 to the finals, each on its build day with its
// own name, the ties it then plays; a cup with a first round shows that round's on its first day.
TEST_F(Intertoto, CadaRondaLlegaALaPantallaDelSorteo)
{
    CSorteosVistos vistos;
    const auto& sorteos = vistos.sorteos;
    CCopaIntertoto c;
    ASSERT_TRUE(c.EstaLista());
    ASSERT_TRUE(c.m_bPorDefecto);
    V todos(CCopaIntertoto::kDefectoRonda2, CCopaIntertoto::kDefectoRonda2 + 32);
    todos.insert(todos.end(), CCopaIntertoto::kDefectoRonda3, CCopaIntertoto::kDefectoRonda3 + 8);
    Registros(todos, {CCopaIntertoto::kDefectoRonda3[0]});
    Dias(c, CNXDate(17, 6, 2000), CNXDate(22, 8, 2000), GanaMenor);
    EXPECT_EQ(c.GetFase(), CCopaIntertoto::kFaseTerminada);

    ComprobarSorteosVistos(vistos,
                           {{tx_comp::TX_RONDA2, 32, CNXDate(26, 6, 2000), 1},
                            {tx_comp::TX_RONDA3, 24, CNXDate(10, 7, 2000), 2},
                            {tx_comp::TX_SEMI_MIN, 12, CNXDate(24, 7, 2000), 3},
                            {tx_comp::TX_FINAL, 6, CNXDate(4, 8, 2000), CCopaIntertoto::kFinales}},
                           c);
    std::string nombre = tx_comp_eu::CINTERTOTO_NAME;
    CharUpperA(nombre.data());
    for (const CSorteosVistos::SSorteo& s : sorteos) {
        EXPECT_EQ(s.titulo, nombre);
        EXPECT_EQ(s.competicion, CCopaIntertoto::kId);
    }

    // A cup with a first round: its forty clubs are shown on the first leg's day.
    vistos.sorteos.clear();
    CCopaIntertoto primera;
    ASSERT_TRUE(primera.EstaLista());
    primera.m_bPorDefecto = 0;
    for (int i = 0; i < 40; ++i)
        primera.m_Equipos[0][i] = todos[static_cast<size_t>(i)];
    *CContextoJuego::m_pFechaActual = CNXDate(17, 6, 2000);
    primera.SortearRondas(CNXDate(17, 6, 2000));
    EXPECT_EQ(primera.GetFase(), 0);
    ASSERT_EQ(sorteos.size(), 1u);
    std::string ronda1 = tx_comp::TX_RONDA1;
    CharUpperA(ronda1.data());
    EXPECT_EQ(sorteos[0].subtitulo, ronda1);
    EXPECT_EQ(sorteos[0].equipos, 40);
    EXPECT_EQ(sorteos[0].competicion, CCopaIntertoto::kId);
    EXPECT_EQ(sorteos[0].ida[0].m_nLocal, todos[0]);
    EXPECT_EQ(sorteos[0].ida[0].m_nVisitante, todos[20]);
}

// A draw with empty places (a country's list that could not fill its places, a club twice) pairs
// the clubs left without an opponent with each other: the draw screen shows no club alone, but for
// one of an odd number, and its ties from the top, no empty one among them; ties with both sides
// keep their clubs, home and away, and their order; the second legs mirror the first.
TEST_F(Intertoto, UnSorteoConPlazasVaciasNoDejaClubesSinRival)
{
    const struct {
        const char* caso;
        std::vector<int> vacias;                     // first-round places left empty
        std::vector<std::pair<int, int>> repetidos;  // place b takes place a's club too
        int solos;                                   // clubs left with a walkover
    } casos[] = {
        {"llena", {}, {}, 0},
        {"dos vacias en mitades distintas", {5, 27}, {}, 0},
        {"dos vacias en la misma mitad", {3, 8}, {}, 0},
        {"una vacia", {11}, {}, 1},
        {"un club en dos plazas y una vacia", {2}, {{0, 30}}, 0},
        {"una vacia frente a otra", {4, 24}, {}, 0},
        {"la mitad de atras vacia", {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39}, {}, 0},
    };
    V todos(CCopaIntertoto::kDefectoRonda2, CCopaIntertoto::kDefectoRonda2 + 32);
    todos.insert(todos.end(), CCopaIntertoto::kDefectoRonda3, CCopaIntertoto::kDefectoRonda3 + 8);
    for (const auto& c : casos) {
        CSorteosVistos vistos;
        CCopaIntertoto copa;
        ASSERT_TRUE(copa.EstaLista()) << c.caso;
        copa.m_bPorDefecto = 0;
        V plazas(todos.begin(), todos.begin() + 40);
        for (int v : c.vacias)
            plazas[static_cast<size_t>(v)] = 0;
        for (const auto& [a, b] : c.repetidos)
            plazas[static_cast<size_t>(b)] = plazas[static_cast<size_t>(a)];
        for (int i = 0; i < 40; ++i)
            copa.m_Equipos[0][i] = plazas[static_cast<size_t>(i)];
        V presentes;
        for (uint16_t t : plazas)
            if (t && std::find(presentes.begin(), presentes.end(), t) == presentes.end())
                presentes.push_back(t);
        *CContextoJuego::m_pFechaActual = CNXDate(17, 6, 2000);
        copa.SortearRondas(CNXDate(17, 6, 2000));
        ASSERT_EQ(vistos.sorteos.size(), 1u) << c.caso;
        const auto& s = vistos.sorteos[0];
        ASSERT_EQ(s.ida.size(), 20u) << c.caso;
        ASSERT_EQ(s.vuelta.size(), 20u) << c.caso;
        int solos = 0;
        V vistosEnSorteo;
        std::vector<std::pair<uint16_t, uint16_t>> cruces;  // the drawn ties with a club, in order
        bool vacia = false;                                   // an empty tie met already
        for (size_t i = 0; i < s.ida.size(); ++i) {
            const CPartido& p = s.ida[i];
            solos += (p.m_nLocal == 0) != (p.m_nVisitante == 0);
            for (uint16_t t : {p.m_nLocal, p.m_nVisitante})
                if (t)
                    vistosEnSorteo.push_back(t);
            EXPECT_EQ(s.vuelta[i].m_nLocal, p.m_nVisitante) << c.caso << " " << i;
            EXPECT_EQ(s.vuelta[i].m_nVisitante, p.m_nLocal) << c.caso << " " << i;
            if (p.m_nLocal || p.m_nVisitante) {
                EXPECT_FALSE(vacia) << c.caso << ": tie " << i << " below an empty one";
                cruces.emplace_back(p.m_nLocal, p.m_nVisitante);
            } else {
                vacia = true;
            }
        }
        EXPECT_EQ(solos, c.solos) << c.caso;
        // The ties whose two places were both taken (by clubs in one place each) come out as they
        // were, in their order.
        std::vector<std::pair<uint16_t, uint16_t>> llenos;
        for (size_t i = 0; i < 20; ++i) {
            const uint16_t a = plazas[i], b = plazas[i + 20];
            if (a && b && std::count(plazas.begin(), plazas.end(), a) == 1 &&
                std::count(plazas.begin(), plazas.end(), b) == 1)
                llenos.emplace_back(a, b);
        }
        std::vector<std::pair<uint16_t, uint16_t>> mantenidos;
        for (const auto& x : cruces)
            if (std::find(llenos.begin(), llenos.end(), x) != llenos.end())
                mantenidos.push_back(x);
        EXPECT_EQ(mantenidos, llenos) << c.caso;
        std::sort(vistosEnSorteo.begin(), vistosEnSorteo.end());
        std::sort(presentes.begin(), presentes.end());
        EXPECT_EQ(vistosEnSorteo, presentes) << c.caso << ": every club once";
    }
}

// The calendar names each round's legs as the page and the draw do: the second round's were "Round 1"
// in Spanish and the third round's "2nd Round", the semi-finals' "3rd Round".
TEST_F(Intertoto, TextosDeLasFechas)
{
    CCopaIntertoto c;
    ASSERT_TRUE(c.EstaLista());
    const std::pair<CNXDate, const char*> casos[] = {
        {CNXDate(17, 6, 2000), tx_comp_eu::TEXTO_RONDA1_IDA}, {CNXDate(8, 7, 2000), tx_comp_eu::TEXTO_RONDA2_VUE},
        {CNXDate(15, 7, 2000), tx_comp_eu::TEXTO_RONDA3_IDA}, {CNXDate(2, 8, 2000), tx_comp::TX_SEMI_MIN_VUE},
        {CNXDate(22, 8, 2000), tx_comp::TX_FINAL},            {CNXDate(23, 8, 2000), nullptr},
    };
    for (const auto& [fecha, esperado] : casos) {
        char buffer[64] = {};
        char* r = c.DescribirFecha(0, fecha, buffer, sizeof buffer);
        if (!esperado) {
            EXPECT_EQ(r, nullptr);
            continue;
        }
        ASSERT_EQ(r, buffer);
        EXPECT_STREQ(buffer, esperado);
    }
    // Before it starts, a round-2 club is told of round 2 without a match.
    CPartido otro;
    CPartido* p = &otro;
    char texto[64] = {};
    ASSERT_TRUE(c.BuscarPartido(p, CNXDate(1, 7, 2000), 1151, texto, sizeof texto));
    EXPECT_EQ(p, nullptr);
    EXPECT_STREQ(texto, tx_comp_eu::TEXTO_RONDA2_IDA);
    EXPECT_FALSE(c.BuscarPartido(p, CNXDate(2, 7, 2000), 1151, texto, sizeof texto));
}

TEST_F(Intertoto, EntrantesPorPaisEnElCambioDeTemporada)
{
    CClasificadosPorPais listas;
    CPlazasEuropeas plazas;
    plazas.Rellenar();
    CCopaIntertoto c;
    ASSERT_TRUE(c.EstaLista());
    c.m_pPlazas = &plazas;
    c.RecibirTablasCopaEuropa(nullptr, &listas);
    // Spain, the only country played, hands its clubs: two to round 2, one to round 3.
    c.AnadirEntrante(0, 7);
    c.AnadirEntrante(0, 15);
    c.AnadirEntrante(1, 2);
    void* t = nullptr;
    ASSERT_TRUE(c.CambioTemporada(0, true, &t));
    ASSERT_TRUE(c.CambioTemporada(0, false, &t));
    EXPECT_EQ(t, nullptr);
    EXPECT_FALSE(c.m_bPorDefecto);
    // Round 2 gets Spain's two, then the cup's own, each after the champions' and UEFA cups'
    // places: France 9th (its 7th is its cup's UEFA place), Portugal 5th, Scotland 5th, the
    // Netherlands 8th, Belgium 7th, Germany 9th, Italy 9th (England's 7th goes first to round 2).
    const V ronda2 = {7, 15, listas.GetClasificado(24, 8), listas.GetClasificado(47, 4), listas.GetClasificado(19, 4),
                      listas.GetClasificado(27, 7), listas.GetClasificado(12, 6), listas.GetClasificado(2, 8),
                      listas.GetClasificado(36, 8), listas.GetClasificado(30, 6)};
    ASSERT_EQ(V(c.m_EntradaRonda2.begin(), c.m_EntradaRonda2.end()), ronda2);
    const V ronda3 = {2, listas.GetClasificado(24, 7), listas.GetClasificado(27, 6), listas.GetClasificado(12, 5),
                      listas.GetClasificado(2, 7), listas.GetClasificado(36, 7), listas.GetClasificado(30, 7)};
    ASSERT_EQ(V(c.m_EntradaRonda3.begin(), c.m_EntradaRonda3.end()), ronda3);
    // Places: round 2's 0 to 2 picks and 3 to 11 the first nine of its list; round 3's 0 a pick and
    // 1 to 7 its list; round 1's forty picks.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(c.m_Equipos[1][3 + i], ronda2[static_cast<size_t>(i)]) << i;
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(c.m_Equipos[2][1 + i], ronda3[static_cast<size_t>(i)]) << i;
    // Every pick a club, none taken twice (a country whose places are used up gives way to the
    // fallback countries).
    std::set<uint16_t> picks;
    for (int i = 0; i < 40; ++i)
        picks.insert(c.m_Equipos[0][i]);
    for (int i = 0; i < 3; ++i)
        picks.insert(c.m_Equipos[1][i]);
    picks.insert(c.m_Equipos[2][0]);
    EXPECT_EQ(picks.size(), 44u);
    EXPECT_EQ(picks.count(0), 0u);
    EXPECT_TRUE(c.EsParticipante(ronda3[6]));

    // Round 1 from 17 June; its winners fill round 2 from place 12, which meets places 0 to 11 away.
    Dias(c, CNXDate(17, 6, 2000), CNXDate(26, 6, 2000), GanaMenor);
    EXPECT_EQ(c.GetFase(), 0);
    for (int i = 0; i < 20; ++i) {
        const CPartido& ida = c.m_Partidos[0][i];
        EXPECT_EQ(c.m_Equipos[1][12 + i], std::min(ida.m_nLocal, ida.m_nVisitante)) << i;
    }
    EXPECT_EQ(c.m_Partidos[1][0].m_nLocal, c.m_Equipos[1][0]);
    EXPECT_EQ(c.m_Partidos[1][0].m_nVisitante, c.m_Equipos[1][16]);
}

TEST_F(Intertoto, RegistroIdaYVueltaYRegistrosDefectuosos)
{
    CCopaIntertoto a;
    ASSERT_TRUE(a.EstaLista());
    Dias(a, CNXDate(26, 6, 2000), CNXDate(1, 7, 2000), GanaMenor);
    const auto bytes = RegistroEnBytes(a, m_carpeta, "a.bin");
    ASSERT_GT(bytes.size(), 9u);
    EXPECT_TRUE(EtiquetaDeRegistro(bytes, "CITOT"));
    EXPECT_EQ(bytes[6], 1);  // default list
    EXPECT_EQ(bytes[7], 1);  // phase
    EXPECT_EQ(bytes[8], 1);  // prepared
    CCopaIntertoto b;
    ASSERT_TRUE(RegistroLeido(b, "a.bin"));
    EXPECT_EQ(RegistroEnBytes(b, m_carpeta, "b.bin"), bytes);
    EXPECT_TRUE(b.EsParticipante(1151));
    EXPECT_TRUE(b.m_Partidos[1][3].m_bJugado);

    ASSERT_NO_FATAL_FAILURE(ComprobarRegistrosDanados<CCopaIntertoto>(
        bytes, m_carpeta,
        {{"fase 7", 7, 7, false},
         {"sin preparar", 8, 0, false},
         {"preparada 2", 8, 2, false},
         {"etiqueta", 5, 0, false},
         {"otra letra", 0, 'D', false},
         {"corto", 300, 0, true}}));

    // The update file: read and deleted; a damaged one kept; another cup's record left alone.
    const auto disco = m_carpeta / "actliga" / "CEURO000.CPT";
    auto corto = bytes;
    corto.resize(bytes.size() / 2);
    EscribirBytesEn(disco, corto);
    CCopaIntertoto c;
    ASSERT_TRUE(c.EstaLista());
    EXPECT_FALSE(c.LeerActualizacion());
    EXPECT_TRUE(std::filesystem::exists(disco));
    EXPECT_EQ(c.GetFase(), CCopaIntertoto::kFaseEspera);
    CCopaUEFA uefa;
    ASSERT_TRUE(uefa.EstaLista());
    const auto otro = RegistroEnBytes(uefa, m_carpeta, "otro.bin");
    EscribirBytesEn(disco, otro);
    EXPECT_TRUE(c.LeerActualizacion());
    EXPECT_EQ(BytesDe(disco), otro);
    EscribirBytesEn(disco, bytes);
    EXPECT_TRUE(c.LeerActualizacion());
    EXPECT_FALSE(std::filesystem::exists(disco));
    EXPECT_EQ(c.GetFase(), 1);
}

// ---- Overlapping seasons ----

TEST(SolapeTemporadas, SemanasHastaElDiaDelCambio)
{
    // Day of the change 25 July 2001 (a Wednesday).
    FijarFechaCambioTemporada(CNXDate(25, 7, 2001));
    const std::pair<CNXDate, int> casos[] = {
        {CNXDate(16, 6, 2001), 6},  // 39 days before: six weeks, to 28 July
        {CNXDate(18, 7, 2001), 1},  // exactly a week before
        {CNXDate(19, 7, 2001), 1},  // six days before
        {CNXDate(24, 7, 2001), 1},
        {CNXDate(25, 7, 2001), 0},  // on the day
        {CNXDate(13, 9, 2001), 0},
        {CNXDate(), 0},
    };
    for (const auto& [fecha, semanas] : casos)
        EXPECT_EQ(SemanasSolapeTemporada(fecha), semanas) << fecha.GetDay() << "/" << fecha.GetMonth();
    // A calendar moves as a whole, gaps kept and the zero dates left alone.
    CNXDate calendario[3] = {CNXDate(30, 6, 2001), CNXDate(16, 6, 2001), CNXDate()};
    EXPECT_EQ(AjustarSolapeTemporada(calendario, 3), 6);
    EXPECT_TRUE(calendario[0] == CNXDate(11, 8, 2001));
    EXPECT_TRUE(calendario[1] == CNXDate(28, 7, 2001));
    EXPECT_FALSE(calendario[2].EsValida());
    // Outside a season change nothing moves.
    FijarFechaCambioTemporada(CNXDate());
    EXPECT_EQ(SemanasSolapeTemporada(CNXDate(16, 6, 2001)), 0);
}

TEST_F(Intertoto, UnCambioDeTemporadaEl25DeJulioLlevaLaIntertotoMasAlla)
{
    ASSERT_TRUE(AnadirPorIds({5002, 5000, 5001, 5003}));
    ASSERT_TRUE(Lista().Inicializar());
    auto* intertoto = dynamic_cast<CCopaIntertoto*>(Lista().Buscar(CCopaIntertoto::kId));
    auto* uefa = dynamic_cast<CCopaUEFA*>(Lista().Buscar(CCopaUEFA::kId));
    ASSERT_TRUE(intertoto && uefa);
    // Every edition of 2000/01 is over by 25 July 2001; the change opens season 1.
    ASSERT_TRUE(Lista().CambioTemporada(CNXDate(25, 7, 2001)));
    EXPECT_EQ(Lista().GetTemporada(), 1);
    EXPECT_FALSE(FechaCambioTemporada().EsValida());
    // 17 June 2000 is 16 June 2001 a season on, 39 days before the change: six weeks later, a
    // Saturday as before, and every other date with it.
    const CNXDate esperadas[10] = {CNXDate(28, 7, 2001), CNXDate(4, 8, 2001),  CNXDate(11, 8, 2001),
                                   CNXDate(18, 8, 2001), CNXDate(25, 8, 2001), CNXDate(1, 9, 2001),
                                   CNXDate(5, 9, 2001),  CNXDate(12, 9, 2001), CNXDate(18, 9, 2001),
                                   CNXDate(2, 10, 2001)};
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(*intertoto->GetFecha(i) == esperadas[i])
            << i << ": " << intertoto->GetFecha(i)->GetDay() << "/" << intertoto->GetFecha(i)->GetMonth();
    EXPECT_EQ(intertoto->GetFecha(0)->DiaSemana(), CNXDate(17, 6, 2000).DiaSemana());
    // The UEFA cup starts after the change: its dates only move by the season, a year less a day.
    EXPECT_TRUE(*uefa->GetFecha(0) == CNXDate(13, 9, 2001));
    EXPECT_TRUE(*uefa->GetFecha(12) == CNXDate(15, 5, 2002));
    // Outside the change the built-in dates of the season are taken as they are.
    intertoto->PonerFechas();
    EXPECT_TRUE(*intertoto->GetFecha(0) == CNXDate(16, 6, 2001));
}

}  // namespace
