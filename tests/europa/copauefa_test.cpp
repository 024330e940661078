// The UEFA cup: the default entrants and their placing, the thirteen dates and the phases through a
// whole edition, every round's pairing on the draw screen, the quarter-final draw's protected pair,
// the prize money and notices, the texts of the dates, the per-country entrants at the season change,
// its record and update file.
#include <algorithm>
#include <cstring>
#include <string>

#include "competitions/europa/copauefa.h"
#include "competitions/europa/intertoto.h"
#include "competitions/enlacecompeticionesjuego.h"
#include "competitions/fabrica.h"
#include "competitions/listacompeticiones.h"
#include "uefa_comun.h"
#include "platform/win/cadenas.h"
#include "platform/win/crt.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_eu.h"

namespace {

using V = std::vector<uint16_t>;

class CopaUEFA : public PruebaCopasUEFA {};

TEST_F(CopaUEFA, ArranqueConLaListaPorDefectoYLaColocacionDel11DeSeptiembre)
{
    CCopaUEFA c;
    Preparar(c);
    EXPECT_EQ(c.GetFase(), CCopaUEFA::kFaseEspera);
    ASSERT_EQ(c.m_Equipos[0].GetNum(), 96);
    for (int i = 0; i < 96; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(c.m_Equipos[0][i], i >= 3 && i < 80 ? CCopaUEFA::kDefecto[i - 3] : 0);
    }
    EXPECT_EQ(c.m_Equipos[0][3], 1403);
    EXPECT_EQ(c.m_Equipos[0][79], 873);
    EXPECT_TRUE(c.EsParticipante(1403));
    EXPECT_TRUE(c.EsParticipante(Eliminados()[5]));
    EXPECT_FALSE(c.EsParticipante(Intertoto()[0]));  // not yet placed

    // The day before nothing moves; on 11 September the first round is placed and paired.
    DiaCopa(c, CNXDate(10, 9, 2000), GanaMenor);
    EXPECT_EQ(c.m_Equipos[0][80], 0);
    EXPECT_EQ(c.m_Partidos[0][0].m_nLocal, 0);
    const auto dia11 = DiaCopa(c, CNXDate(11, 9, 2000), GanaMenor);
    EXPECT_FALSE(dia11.first || dia11.second);
    EXPECT_EQ(c.GetFase(), CCopaUEFA::kFaseEspera);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(c.m_Equipos[0][80 + i], Eliminados()[static_cast<size_t>(i)]) << i;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(c.m_Equipos[0][i], Intertoto()[static_cast<size_t>(i)]) << i;
    EXPECT_TRUE(c.EsParticipante(Intertoto()[2]));
    // Place i against place i + 48 at the home club's ground; the second leg the other way round.
    const CPartido& ida = c.m_Partidos[0][0];
    EXPECT_EQ(ida.m_nLocal, Intertoto()[0]);
    EXPECT_EQ(ida.m_nVisitante, c.m_Equipos[0][48]);
    EXPECT_EQ(ida.m_nEstadio, Intertoto()[0]);
    const CPartido& vuelta = c.m_Partidos[0][48];
    EXPECT_EQ(vuelta.m_nLocal, c.m_Equipos[0][48]);
    EXPECT_EQ(vuelta.m_nVisitante, Intertoto()[0]);
    EXPECT_EQ(c.GetNumEquipos(), 96);
    std::set<uint16_t> todos;
    for (int i = 0; i < c.GetNumEquipos(); ++i)
        todos.insert(c.GetEquipo(i));
    EXPECT_EQ(todos.size(), 96u);
    EXPECT_EQ(c.GetEquipo(96), 0);

    // On 14 September the phase becomes 0 and the 48 first legs are played the same day.
    const auto dia14 = DiaCopa(c, CNXDate(14, 9, 2000), GanaMenor);
    EXPECT_TRUE(dia14.first && dia14.second);
    EXPECT_EQ(c.GetFase(), 0);
    for (int k = 0; k < 96; ++k)
        EXPECT_EQ(c.m_Partidos[0][k].m_bJugado != 0, k < 48) << k;
    EXPECT_EQ(c.m_Partidos[0][0].m_anReglas[0], 7);
    EXPECT_EQ(c.m_Partidos[0][0].m_anTaquilla[0], 75);
}

TEST_F(CopaUEFA, TreceFechasEnOrdenYSusTextos)
{
    CCopaUEFA c;
    ASSERT_TRUE(c.EstaLista());
    const CNXDate esperadas[13] = {CNXDate(14, 9, 2000),  CNXDate(28, 9, 2000), CNXDate(26, 10, 2000),
                                   CNXDate(7, 11, 2000),  CNXDate(23, 11, 2000), CNXDate(7, 12, 2000),
                                   CNXDate(15, 2, 2001),  CNXDate(22, 2, 2001), CNXDate(8, 3, 2001),
                                   CNXDate(15, 3, 2001),  CNXDate(5, 4, 2001),  CNXDate(19, 4, 2001),
                                   CNXDate(16, 5, 2001)};
    ASSERT_EQ(c.GetNumFechas(), 13);
    for (int i = 0; i < 13; ++i) {
        ASSERT_NE(c.GetFecha(i), nullptr) << i;
        EXPECT_TRUE(*c.GetFecha(i) == esperadas[i]) << i;
    }
    EXPECT_EQ(c.GetFecha(13), nullptr);
    EXPECT_EQ(c.GetFecha(-1), nullptr);
    CNXDate f;
    EXPECT_TRUE(c.GetPrimeraFecha(f) == CNXDate(14, 9, 2000));
    EXPECT_TRUE(c.GetUltimaFecha(f) == CNXDate(16, 5, 2001));

    struct Caso {
        CNXDate fecha;
        const char* texto;  // null: no text
    };
    const Caso casos[] = {
        {CNXDate(14, 9, 2000), tx_comp_eu::TEXTO_RONDA1_IDA}, {CNXDate(26, 10, 2000), tx_comp_eu::TEXTO_RONDA2_IDA},
        {CNXDate(7, 12, 2000), tx_comp_eu::TEXTO_RONDA3_VUE}, {CNXDate(15, 3, 2001), tx_comp::TX_1_4_VUE},
        {CNXDate(19, 4, 2001), tx_comp::TX_1_2_VUE},         {CNXDate(16, 5, 2001), tx_comp::TX_FINAL},
        {CNXDate(30, 9, 2000), nullptr},
    };
    for (const Caso& caso : casos) {
        char buffer[64] = "x";
        char* r = c.DescribirFecha(0, caso.fecha, buffer, sizeof buffer);
        if (!caso.texto) {
            EXPECT_EQ(r, nullptr);
            continue;
        }
        ASSERT_EQ(r, buffer);
        EXPECT_STREQ(buffer, caso.texto);
        // A buffer the text does not fit and a non-zero group give nothing.
        EXPECT_EQ(c.DescribirFecha(0, caso.fecha, buffer, static_cast<int>(std::strlen(caso.texto))), nullptr);
        EXPECT_EQ(c.DescribirFecha(1, caso.fecha, buffer, sizeof buffer), nullptr);
    }
}

TEST_F(CopaUEFA, UnaEdicionEnteraHastaLaFinalEnElEstadio401)
{
    klb_srand(5);
    CCopaUEFA c;
    Preparar(c);
    // The third-placed clubs of the champions' cup arrive after its first group stage.
    c.RecibirTercerosLiguilla(ListaIds(Terceros()));
    const V todos = TodosLosClubes();
    const uint16_t menor = *std::min_element(todos.begin(), todos.end());
    // Records for every club; the lowest id (who wins every tie) and another are human-managed.
    const uint16_t otroHumano = Eliminados()[0];
    Registros(todos, {menor, otroHumano});

    // Phase by phase: the phase after each date's two passes.
    struct Paso {
        CNXDate fecha;
        int fase;
        bool respuesta;  // of the play pass
    };
    const Paso pasos[] = {
        {CNXDate(14, 9, 2000), 0, true},  {CNXDate(28, 9, 2000), 0, true},  {CNXDate(30, 9, 2000), 0, false},
        {CNXDate(26, 10, 2000), 1, true}, {CNXDate(7, 11, 2000), 1, true},  {CNXDate(23, 11, 2000), 2, true},
        {CNXDate(9, 12, 2000), 2, false}, {CNXDate(15, 2, 2001), 3, true},  {CNXDate(8, 3, 2001), 4, true},
        {CNXDate(5, 4, 2001), 5, true},   {CNXDate(19, 4, 2001), 5, true},  {CNXDate(20, 4, 2001), 6, false},
        {CNXDate(16, 5, 2001), 8, false},
    };
    CNXDate desde(11, 9, 2000);
    for (const Paso& paso : pasos) {
        SCOPED_TRACE(paso.fecha.GetDay() * 100 + paso.fecha.GetMonth());
        CNXDate antes = paso.fecha;
        antes.SumarDias(-1);
        Dias(c, desde, antes, GanaMenor);
        const auto r = DiaCopa(c, paso.fecha, GanaMenor);
        EXPECT_EQ(c.GetFase(), paso.fase);
        EXPECT_EQ(r.second, paso.respuesta);
        desde = paso.fecha;
        desde.SumarDias(1);
    }
    // Round 3: the eight third-placed clubs at places 24 to 31, meeting round-2 winners away.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(c.m_Equipos[2][24 + i], Terceros()[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(c.m_Partidos[2][8].m_nVisitante, Terceros()[0]);
    EXPECT_TRUE(c.m_TercerosLiguilla.IsEmpty());
    EXPECT_TRUE(c.m_EliminadosPrevia.IsEmpty());

    // The final at stadium 401; the lowest id won everything.
    const CPartido& final = c.m_Partidos[CCopaUEFA::kFinal][0];
    EXPECT_TRUE(final.m_bJugado);
    EXPECT_EQ(final.m_nEstadio, 401);
    EXPECT_EQ(final.m_anTaquilla[0], 100);
    EXPECT_EQ(final.m_anTaquilla[3], 100);
    EXPECT_EQ(c.GetCampeon(), menor);
    EXPECT_NE(c.GetSubcampeon(), 0);
    EXPECT_TRUE(final.m_nLocal == c.GetSubcampeon() || final.m_nVisitante == c.GetSubcampeon());
    EXPECT_EQ(c.GetPuestoActual(menor), 0);
    EXPECT_EQ(c.GetPuestoActual(c.GetSubcampeon()), 1);
    // The champion: six ties and the final, all won; 2 goals at home, 1 away in each tie.
    EXPECT_EQ(c.GetPartidosJugados(menor), 13);
    EXPECT_EQ(c.GetPartidosGanados(menor), 13);
    EXPECT_EQ(c.GetGolesFavor(menor), 6 * 3 + (final.m_nLocal == menor ? 2 : 1));
    EXPECT_EQ(c.GetGolesContra(menor), 0);
    EXPECT_EQ(c.GetRondasSuperadas(menor), 6);

    // The money of the late rounds and its notices only reach a human-managed club: 325,000,000
    // with notice 1079 for the quarter-final, 400,000,000 with notice 1080 for the semi-final.
    EXPECT_EQ(m_registro.Avisos(menor, 1079), 1);
    EXPECT_EQ(m_registro.Avisos(menor, 1080), 1);
    EXPECT_FLOAT_EQ(m_registro.Total(menor), 725000000.0f);
    for (const auto& i : m_registro.ingresos)
        EXPECT_EQ(std::get<1>(i), 5000u);
    EXPECT_EQ(m_registro.Total(otroHumano), 0.0f);
    const uint16_t semifinalista = c.m_Equipos[CCopaUEFA::kSemifinales][0] == menor ? c.m_Equipos[5][1] : c.m_Equipos[5][0];
    EXPECT_EQ(m_registro.Avisos(semifinalista, 1079), 0);
    // Pass and elimination notices of every tie.
    EXPECT_EQ(m_registro.AvisosCopa(menor, CCopaUEFA::kId, 'P'), 6);
    EXPECT_EQ(m_registro.AvisosCopa(otroHumano, CCopaUEFA::kId, 'E') +
                  m_registro.AvisosCopa(otroHumano, CCopaUEFA::kId, 'P') > 0,
              true);
    // Over: nothing more on any date.
    EXPECT_FALSE(c.ProcesarFecha(CNXDate(16, 5, 2001), true));
}

// Every round's pairing reaches the draw screen as it is made: the four rounds paired by place on
// their build dates, then the quarter-final and semi-final draws; the third round's shows the
// champions' cup's third-placed clubs away in ties 8 to 15.
TEST_F(CopaUEFA, CadaRondaLlegaALaPantallaDelSorteo)
{
    CSorteosVistos vistos;
    klb_srand(7);
    CCopaUEFA c;
    Preparar(c);
    c.RecibirTercerosLiguilla(ListaIds(Terceros()));
    const V todos = TodosLosClubes();
    Registros(todos, {Terceros()[3]});
    Dias(c, CNXDate(10, 9, 2000), CNXDate(20, 4, 2001), GanaMenor);

    // The screen shows the ties each round then plays, first legs and second legs.
    ComprobarSorteosVistos(vistos,
                           {{tx_comp::TX_RONDA1, 96, CNXDate(11, 9, 2000), 0},
                            {tx_comp::TX_RONDA2, 48, CNXDate(30, 9, 2000), 1},
                            {tx_comp::TX_RONDA3, 32, CNXDate(9, 11, 2000), 2},
                            {tx_comp::TX_RONDA4, 16, CNXDate(9, 12, 2000), 3},
                            {tx_comp::TX_1_4, 8, CNXDate(8, 3, 2001), CCopaUEFA::kCuartos},
                            {tx_comp::TX_SEMI_MIN, 4, CNXDate(5, 4, 2001), CCopaUEFA::kSemifinales}},
                           c);
    const auto& sorteos = vistos.sorteos;
    ASSERT_GE(sorteos.size(), 3u);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(sorteos[2].ida[8 + i].m_nVisitante, Terceros()[static_cast<size_t>(i)]) << i;
}

TEST_F(CopaUEFA, LosCuartosNuncaEmparejanLasPlazas6Y7QueJueganEnCasa)
{
    const V cuartos = {4101, 4102, 4103, 4104, 4105, 4106, 4107, 4108};
    for (uint16_t t : cuartos)
        m_paises.m_equipos.Anadir(t);
    for (int semilla = 1; semilla <= 40; ++semilla) {
        SCOPED_TRACE(semilla);
        klb_srand(static_cast<unsigned>(semilla));
        CCopaUEFA c;
        ASSERT_TRUE(c.EstaLista());
        c.m_nFase = 3;
        for (int i = 0; i < 8; ++i)
            c.m_Equipos[CCopaUEFA::kCuartos][i] = cuartos[static_cast<size_t>(i)];
        c.SortearCuartos(CNXDate(7, 3, 2001));
        EXPECT_EQ(c.GetFase(), 3) << "not the draw's date";
        c.SortearCuartos(CNXDate(8, 3, 2001));
        ASSERT_EQ(c.GetFase(), CCopaUEFA::kCuartos);
        std::set<uint16_t> vistos;
        int local6 = -1, local7 = -1;
        for (int t = 0; t < 4; ++t) {
            const CPartido& ida = c.m_Partidos[CCopaUEFA::kCuartos][t];
            const CPartido& vuelta = c.m_Partidos[CCopaUEFA::kCuartos][t + 4];
            vistos.insert(ida.m_nLocal);
            vistos.insert(ida.m_nVisitante);
            EXPECT_EQ(vuelta.m_nLocal, ida.m_nVisitante);
            EXPECT_EQ(vuelta.m_nVisitante, ida.m_nLocal);
            EXPECT_EQ(ida.m_nEstadio, ida.m_nLocal);
            EXPECT_NE(ida.m_nVisitante, 4107);
            EXPECT_NE(ida.m_nVisitante, 4108);
            if (ida.m_nLocal == 4107)
                local6 = t;
            if (ida.m_nLocal == 4108)
                local7 = t;
        }
        EXPECT_EQ(vistos.size(), 8u);
        EXPECT_GE(local6, 0);
        EXPECT_GE(local7, 0);
        EXPECT_NE(local6, local7);
        // The draw is filed in the dated index for both sides with the round's texts.
        CPartido* p = nullptr;
        char texto[64] = {};
        ASSERT_TRUE(c.BuscarPartido(p, CNXDate(15, 3, 2001), 4107, texto, sizeof texto));
        EXPECT_STREQ(texto, tx_comp::TX_1_4_VUE);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->m_nVisitante, 4107);
    }
}

TEST_F(CopaUEFA, SemifinalesYFinalConPlazasVaciasTerminan)
{
    // Only three clubs reached the semi-finals (walkovers before): the draw leaves one side empty
    // and that tie is a walkover; the final is paired and crowns a club.
    for (uint16_t t : {4201, 4202, 4203})
        m_paises.m_equipos.Anadir(t);
    klb_srand(9);
    CCopaUEFA c;
    ASSERT_TRUE(c.EstaLista());
    c.m_nFase = CCopaUEFA::kCuartos;
    c.m_Equipos[CCopaUEFA::kSemifinales][0] = 4201;
    c.m_Equipos[CCopaUEFA::kSemifinales][1] = 4202;
    c.m_Equipos[CCopaUEFA::kSemifinales][2] = 4203;
    Dias(c, CNXDate(5, 4, 2001), CNXDate(16, 5, 2001), GanaMenor);
    EXPECT_EQ(c.GetFase(), CCopaUEFA::kFaseTerminada);
    EXPECT_EQ(c.GetCampeon(), 4201);
    int vacios = 0;
    for (int e = 0; e < 2; ++e)
        vacios += (c.m_Partidos[5][e].m_nLocal == 0) + (c.m_Partidos[5][e].m_nVisitante == 0);
    EXPECT_EQ(vacios, 1);
}

TEST_F(CopaUEFA, EntrantesPorPaisEnElCambioDeTemporada)
{
    CClasificadosPorPais listas;
    CPlazasEuropeas plazas;
    plazas.Rellenar();
    // Without the multi-country option only Spain is played: the cup takes three clubs of each of
    // the eight other big countries (24) and, Spain's league handing nothing, Spain's three too.
    {
        CCopaUEFA c;
        ASSERT_TRUE(c.EstaLista());
        c.RecibirTablasCopaEuropa(&plazas, &listas);
        void* t = nullptr;
        ASSERT_TRUE(c.CambioTemporada(0, true, &t));
        ASSERT_TRUE(c.CambioTemporada(0, false, &t));
        EXPECT_EQ(t, nullptr);
        ASSERT_EQ(c.m_ClasificadosLiga.GetNum(), 27);
        // In the table's order, each after the champions' cup's places: Spain 5, 6, 7; Italy 5, 6,
        // 7; England 4, 5, 6; Germany 5, 6, 7; ... Belgium 2 to 5.
        const V primeros = {listas.GetClasificado(22, 4), listas.GetClasificado(22, 5), listas.GetClasificado(22, 6),
                            listas.GetClasificado(36, 4), listas.GetClasificado(36, 5), listas.GetClasificado(36, 6),
                            listas.GetClasificado(30, 3), listas.GetClasificado(30, 4), listas.GetClasificado(30, 5),
                            listas.GetClasificado(2, 4)};
        EXPECT_EQ(V(c.m_ClasificadosLiga.begin(), c.m_ClasificadosLiga.begin() + 10), primeros);
        EXPECT_EQ(c.m_ClasificadosLiga[23], listas.GetClasificado(12, 1));
        EXPECT_EQ(c.m_ClasificadosLiga[26], listas.GetClasificado(12, 4));
        // 53 picks of the minor countries at places 0 to 52, every one of them a club.
        for (int i = 0; i < 53; ++i)
            EXPECT_NE(c.m_Equipos[0][i], 0) << i;
        EXPECT_EQ(c.GetFase(), CCopaUEFA::kFaseEspera);
        // Placed on the build date: the champions' cup's losers at 53 to 68, the league clubs at 69
        // to 95, the Intertoto winners at 0 to 2 in place of the first three picks.
        c.RecibirEliminadosPrevia(ListaIds(Eliminados()));
        for (uint16_t w : Intertoto())
            c.AnadirGanadorIntertoto(w);
        c.ColocarParticipantes();
        EXPECT_EQ(c.m_Equipos[0][53], Eliminados()[0]);
        EXPECT_EQ(c.m_Equipos[0][68], Eliminados()[15]);
        EXPECT_EQ(c.m_Equipos[0][69], c.m_ClasificadosLiga[0]);
        EXPECT_EQ(c.m_Equipos[0][95], c.m_ClasificadosLiga[26]);
        EXPECT_EQ(c.m_Equipos[0][2], Intertoto()[2]);
    }
    // A list of 14 league clubs leaves places 69 to 95 empty; 15 fill 69 to 83 only.
    for (const int n : {14, 15}) {
        SCOPED_TRACE(n);
        CCopaUEFA c;
        ASSERT_TRUE(c.EstaLista());
        c.ElegirParticipantes(false);
        c.m_ClasificadosLiga.RemoveAll();
        for (int i = 0; i < n; ++i)
            c.m_ClasificadosLiga.Anadir(static_cast<uint16_t>(30000 + i));
        c.ColocarParticipantes();
        for (int i = 69; i < 96; ++i)
            EXPECT_EQ(c.m_Equipos[0][i], n == 15 && i < 84 ? 30000 + i - 69 : 0) << i;
    }
}

TEST_F(CopaUEFA, TarjetasLesionesYSancionPorDosAmonestaciones)
{
    ComprobarTarjetasYSancion(Lista(), CCopaUEFA::kId, 0);
}

// ---- Record and update file ----

TEST_F(CopaUEFA, RegistroIdaYVueltaYRegistrosDefectuosos)
{
    CCopaUEFA sinPreparar;
    SinGuardarNada(sinPreparar, m_carpeta, "nada.bin");

    CCopaUEFA a;
    Preparar(a);
    Dias(a, CNXDate(11, 9, 2000), CNXDate(14, 9, 2000), GanaMenor);
    a.RecibirTercerosLiguilla(ListaIds(Terceros()));
    a.m_nSubcampeon = 202;
    const auto bytes = RegistroEnBytes(a, m_carpeta, "a.bin");
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_TRUE(EtiquetaDeRegistro(bytes, "CUEFA"));
    EXPECT_EQ(bytes[6], 0);  // phase
    EXPECT_EQ(bytes[7], 1);  // prepared
    CCopaUEFA b;
    ASSERT_TRUE(RegistroLeido(b, "a.bin"));
    EXPECT_EQ(RegistroEnBytes(b, m_carpeta, "b.bin"), bytes);
    EXPECT_EQ(b.GetFase(), 0);
    EXPECT_EQ(b.m_Partidos[0][3].m_nGolesLocal, a.m_Partidos[0][3].m_nGolesLocal);
    // The participants index is rebuilt from what the record holds.
    EXPECT_TRUE(b.EsParticipante(Intertoto()[1]));
    EXPECT_TRUE(b.EsParticipante(Terceros()[7]));
    EXPECT_EQ(b.GetNumEquipos(), a.GetNumEquipos());
    // The dated index travels with the record.
    CPartido* p = nullptr;
    char texto[64] = {};
    ASSERT_TRUE(b.BuscarPartido(p, CNXDate(28, 9, 2000), Intertoto()[0], texto, sizeof texto));
    EXPECT_STREQ(texto, tx_comp_eu::TEXTO_RONDA1_VUE);

    ASSERT_NO_FATAL_FAILURE(ComprobarRegistrosDanados<CCopaUEFA>(bytes, m_carpeta, {
        {"fase 9", 6, 9, false},
        {"etiqueta sin 0x1A", 5, 0, false},
        {"otra letra", 1, 'E', false},
        {"registro corto", bytes.size() - 1, 0, true},
        {"solo la etiqueta", 6, 0, true},
    }));
    // A phase outside 0..8 is not saved.
    a.m_nFase = 9;
    SinGuardarNada(a, m_carpeta, "fase9.bin");
}

TEST_F(CopaUEFA, FicheroDeActualizacionLeidoYBorradoElDanadoSeQueda)
{
    CCopaUEFA a, b;
    Preparar(a);
    ASSERT_TRUE(b.EstaLista());
    // A damaged file is kept and the cup stays as it was; the champions' cup's record under the
    // shared prefix is left alone.
    CCopaEuropa europa;
    ASSERT_TRUE(europa.EstaLista());
    const auto otro = RegistroEnBytes(europa, m_carpeta, "otro.bin");
    ComprobarFicheroActualizacion(a, b, m_carpeta / "actliga" / "CEURO000.CPT", m_carpeta, otro, 0);

    // Without a file the answer is whether the cup is ready.
    CCopaUEFA vacia;
    EXPECT_FALSE(vacia.LeerActualizacion());
}

TEST_F(CopaUEFA, LaFabricaCreaLasTresCopasEnCualquierPartida)
{
    for (int32_t id : {5000, 5001, 5003}) {
        std::unique_ptr<CCompeticion> c(CrearCompeticion(&id));
        ASSERT_NE(c, nullptr) << id;
        EXPECT_EQ(c->GetId(), id);
        EXPECT_TRUE(c->EsCopaInternacional());
    }
}

}  // namespace
