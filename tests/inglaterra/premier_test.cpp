// The Premier League's European places from the final table and the cups' finalists, and its
// settlement after the league in a game without the European and English cups.
#include "comun/lista_cargada.h"
#include "competitions/clasificadosporpais.h"
#include "comun/niveles_liga.h"
#include "competitions/mundial/simumundi.h"
#include "inglaterra_comun.h"

namespace {

class PremierIng : public PruebaIng {};

struct CasoPlazas {
    const char* nombre;
    CPremierLeague::CFinalistas finalistas;  // clubs as table indexes (100 + i), or ids
    uint16_t campeones[3], poseedor, uefa[3], intertoto[3];
};

// Table index i as a club of the entrant order.
constexpr uint16_t T(int i) { return static_cast<uint16_t>(100 + i); }

uint16_t Club(uint16_t v)
{
    return v >= 100 && v < 120 ? CPremierLeague::kEquiposIniciales[v - 100] : v;
}

TEST_F(PremierIng, PlazasEuropeas)
{
    m_Fuente.Anadir(501).pais = 36;  // a foreign Champions League winner
    // Every case: {Champions League winner, League Cup winner, runner-up, FA Cup winner, runner-up}.
    const CasoPlazas casos[] = {
        {"no cups", {0, 0, 0, 0, 0}, {T(0), T(1), T(2)}, 0, {T(3), T(4), T(5)}, {T(6), T(7), T(8)}},
        {"English holder fourth", {T(3), 0, 0, 0, 0}, {T(0), T(1), T(2)}, T(3), {T(4), T(5), T(6)}, {T(7), T(8), T(9)}},
        {"holder among the first three", {T(1), 0, 0, 0, 0}, {T(0), T(1), T(2)}, 0, {T(3), T(4), T(5)},
         {T(6), T(7), T(8)}},
        {"foreign holder", {501, 0, 0, 0, 0}, {T(0), T(1), T(2)}, 0, {T(3), T(4), T(5)}, {T(6), T(7), T(8)}},
        {"FA Cup finalists qualified, League Cup winner not", {0, T(10), T(11), T(0), T(2)}, {T(0), T(1), T(2)}, 0,
         {T(3), T(4), T(10)}, {T(5), T(6), T(7)}},
        {"League Cup winner qualified, runner-up not", {0, T(4), T(12), T(0), T(2)}, {T(0), T(1), T(2)}, 0,
         {T(3), T(4), T(12)}, {T(5), T(6), T(7)}},
        {"every finalist qualified", {0, T(1), T(3), T(0), T(2)}, {T(0), T(1), T(2)}, 0, {T(3), T(4), T(5)},
         {T(6), T(7), T(8)}},
        {"FA Cup winner outside the places", {0, T(10), T(11), T(15), T(0)}, {T(0), T(1), T(2)}, 0,
         {T(3), T(4), T(15)}, {T(5), T(6), T(7)}},
        {"League Cup winner from below", {0, 301, T(2), T(0), T(1)}, {T(0), T(1), T(2)}, 0, {T(3), T(4), 301},
         {T(5), T(6), T(7)}},
        {"FA Cup runner-up outside the places", {0, 0, 0, T(0), T(9)}, {T(0), T(1), T(2)}, 0, {T(3), T(4), T(9)},
         {T(5), T(6), T(7)}},
    };
    uint16_t tabla[20];
    for (int i = 0; i < 20; ++i)
        tabla[i] = CPremierLeague::kEquiposIniciales[i];
    for (const CasoPlazas& c : casos) {
        SCOPED_TRACE(c.nombre);
        CPremierLeague premier;
        ASSERT_TRUE(premier.Iniciar());
        CPremierLeague::CFinalistas f = c.finalistas;
        for (uint16_t* v : {&f.m_nCampeonEuropa, &f.m_nCopaLiga1, &f.m_nCopaLiga2, &f.m_nCopaFA1, &f.m_nCopaFA2})
            *v = Club(*v);
        premier.AsignarPlazasEuropeas(tabla, 20, f);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(premier.GetPlazaCampeones(i), Club(c.campeones[i])) << i;
            EXPECT_EQ(premier.EquipoPorIndice(i), Club(c.uefa[i])) << i;
            EXPECT_EQ(premier.GetPlazaIntertoto(i), Club(c.intertoto[i])) << i;
        }
        EXPECT_EQ(premier.GetPoseedor(), c.poseedor ? Club(c.poseedor) : 0);
        EXPECT_EQ(premier.EquipoPorIndice(3), 0) << "the fourth UEFA word is never assigned";
    }
}

// The continental cups the season change hands the places to: each keeps the clubs it is given,
// the champions' cup also the country's qualifier list.
using CCopaEuropeaIng = CCopaEuropeaPrueba;

// The FA Cup won by the champion and the League Cup by the 11th: the UEFA cup takes the 4th, the
// 5th and the League Cup winner, the Intertoto the 6th and the 7th, the champions' cup the first
// three; no club of one cup in another.
TEST_F(PremierIng, ElCambioDaLasPlazasALasCopas)
{
    std::vector<std::pair<int32_t, FabricaCompeticiones::FnCrear>> antes = {
        {5000, FabricaCompeticiones::SetCreador(5000, &CrearCompeticionPrueba<CCopaEuropeaIng, 5000>)},
        {5001, FabricaCompeticiones::SetCreador(5001, &CrearCompeticionPrueba<CCopaEuropeaIng, 5001>)},
        {5002, FabricaCompeticiones::SetCreador(5002, &CrearCompeticionPrueba<CCopaEuropeaIng, 5002>)}};
    auto* premier = Anadir<CPremierLeague>(1003);
    auto* first = Anadir<CFirstDivision>(1004);
    for (int32_t id : {5000, 5001, 5002})
        EXPECT_TRUE(Lista().AnadirPorId(id)) << id;
    for (const auto& c : antes)
        FabricaCompeticiones::SetCreador(c.first, c.second);
    auto* uefa = dynamic_cast<CCopaEuropeaIng*>(Lista().Buscar(5000));
    auto* intertoto = dynamic_cast<CCopaEuropeaIng*>(Lista().Buscar(5001));
    auto* europa = dynamic_cast<CCopaEuropeaIng*>(Lista().Buscar(5002));
    ASSERT_TRUE(premier && first && uefa && intertoto && europa);
    const uint16_t* o = CPremierLeague::kEquiposIniciales;
    uint16_t tabla[20];
    for (int i = 0; i < 20; ++i)
        tabla[i] = o[i];
    CPremierLeague::CFinalistas f;
    f.m_nCopaLiga1 = o[10];
    f.m_nCopaLiga2 = o[11];
    f.m_nCopaFA1 = o[0];
    f.m_nCopaFA2 = o[2];
    premier->AsignarPlazasEuropeas(tabla, 20, f);
    ASSERT_EQ(premier->EquipoPorIndice(2), o[10]);

    void* traspaso = nullptr;
    ASSERT_TRUE(premier->CambioTemporada(0, true, &traspaso));
    EXPECT_EQ(europa->m_entrantes[0], (std::vector<uint16_t>{o[0], o[1]}));
    EXPECT_EQ(europa->m_entrantes[1], (std::vector<uint16_t>{o[2]}));
    EXPECT_EQ(uefa->m_entrantes[0], (std::vector<uint16_t>{o[3], o[4], o[10]}));
    EXPECT_TRUE(uefa->m_entrantes[1].empty());
    EXPECT_EQ(intertoto->m_entrantes[0], (std::vector<uint16_t>{o[5]}));
    EXPECT_EQ(intertoto->m_entrantes[1], (std::vector<uint16_t>{o[6]}));
    const uint16_t lista[] = {o[0], o[1], o[2], o[3], o[4], o[10], o[5], o[6]};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(europa->m_clasificados.GetClasificado(30, i), lista[i]) << i;
    premier->CambioTemporada(0, false, &traspaso);
}

// Without the European and English cups in the game the places are assigned the day after the
// last match: the champion and places in the preparation pass, relegation the day after.
TEST_F(PremierIng, CierreSinCopas)
{
    auto* premier = Anadir<CPremierLeague>(1003);
    ASSERT_NE(premier, nullptr);
    JugarPorOrden(*premier);
    const CNXDate domingo(20, 5, 2001);
    EXPECT_TRUE(premier->ProcesarFecha(domingo, true));
    EXPECT_EQ(premier->GetCampeon(), 302);
    EXPECT_EQ(premier->GetSubcampeon(), 303);
    EXPECT_EQ(premier->GetPlazaCampeones(2), 305);
    EXPECT_EQ(premier->EquipoPorIndice(2), 308);
    EXPECT_EQ(premier->GetDescendido(0), 0) << "relegation waits for a pass that assigns nothing";
    EXPECT_FALSE(premier->TemporadaCerrada());
    EXPECT_FALSE(premier->ProcesarFecha(domingo, false));
    EXPECT_FALSE(premier->ProcesarFecha(CNXDate(21, 5, 2001), true));
    EXPECT_EQ(premier->GetDescendido(0), 333);
    EXPECT_EQ(premier->GetDescendido(1), 332);
    EXPECT_EQ(premier->GetDescendido(2), 329);
    EXPECT_TRUE(premier->TemporadaCerrada());
    EXPECT_FALSE(premier->TerminadaEn(CNXDate(19, 5, 2001)));
    EXPECT_TRUE(premier->TerminadaEn(CNXDate(20, 5, 2001)));
    CListaIdsEquipo plazas;
    premier->GetPlazasContinentales(plazas);
    ASSERT_EQ(plazas.GetNum(), 3);
    EXPECT_EQ(plazas[0], 306);
}

// A League Cup in the game that has not finished holds the European places back.
TEST_F(PremierIng, EsperaAUnaCopaSinTerminar)
{
    auto* premier = Anadir<CPremierLeague>(1003);
    ASSERT_NE(premier, nullptr);
    auto* copa = new CCompeticionPrueba(3002);
    copa->m_ultima = CNXDate(1, 6, 2001);
    AnadirCargada(*copa, Lista());
    JugarPorOrden(*premier);
    EXPECT_FALSE(premier->ProcesarFecha(CNXDate(20, 5, 2001), true));
    EXPECT_EQ(premier->GetCampeon(), 302);
    EXPECT_EQ(premier->EquipoPorIndice(0), 0);
    EXPECT_FALSE(premier->TemporadaCerrada());
}

// The board levels by percentage of each division, and the position texts clamped to it.
TEST_F(PremierIng, NivelesPorPorcentajeYTextos)
{
    CPremierLeague premier;
    ComprobarNivelesPorcentaje(premier, {{80, 0}, {79, 1}, {76, 1}, {75, 2}, {72, 2}, {71, 3}});
    CFirstDivision first;
    ComprobarNivelesPorcentaje(first, {{64, 4}, {63, 5}, {60, 5}, {59, 6}});
    CSecondDivision second;
    ComprobarNivelesPorcentaje(second, {{54, 7}, {52, 8}, {51, 9}});
    CThirdDivision third;
    ComprobarNivelesPorcentaje(third, {{50, 10}, {48, 11}, {47, 12}});
    // Position texts clamp to the division.
    EXPECT_STREQ(first.GetTextoNivel(-1), first.GetTextoNivel(0));
    EXPECT_STREQ(first.GetTextoNivel(30), first.GetTextoNivel(23));
    EXPECT_STRNE(first.GetTextoNivel(22), first.GetTextoNivel(23));
    EXPECT_STREQ(premier.GetTextoNivel(25), premier.GetTextoNivel(19));
}

}  // namespace

namespace {

// The division selectors list a league's groups by name: an English division and the world
// simulator's competitions are one group each, named as the competition.
TEST_F(PremierIng, ElGrupoUnicoSeLlamaComoLaDivision)
{
    CPremierLeague premier;
    CFirstDivision first;
    CSecondDivision second;
    CThirdDivision third;
    CSimuMundiLiga simu;
    CCompeticion* casos[] = {&premier, &first, &second, &third, &simu};
    for (CCompeticion* c : casos) {
        char nombre[64] = "", grupo[64] = "x";
        ASSERT_NE(c->GetNombre(nombre, sizeof nombre), nullptr) << c->GetId();
        ASSERT_STRNE(nombre, "") << c->GetId();
        EXPECT_STREQ(c->GetNombreGrupo(0, grupo, sizeof grupo), nombre) << c->GetId();
        EXPECT_EQ(c->GetNombreGrupo(1, grupo, sizeof grupo), nullptr) << c->GetId();
        EXPECT_EQ(c->GetNombreGrupo(0, nullptr, 0), nullptr) << c->GetId();
    }
}

}  // namespace
