// The champions' cup's start-up, dates, saved record, update file and its entrants at the season
// change (qualifiers by country with and without the multi-country option, the holder's rules).
#include <algorithm>
#include <memory>

#include "competitions/fabrica.h"
#include "competitions/idscompeticion.h"
#include "competitions/listacompeticiones.h"
#include "europa_comun.h"
#include "platform/win/crt.h"

namespace {

using V = std::vector<uint16_t>;

V Ids(const CListaIds& l)
{
    return V(l.begin(), l.end());
}

class CopaEuropaDatos : public PruebaEuropa {};

TEST_F(CopaEuropaDatos, ArranqueConListasPorDefectoYTitular4)
{
    CCopaEuropa c;
    EXPECT_EQ(c.GetFase(), CCopaEuropa::kFaseEspera);
    ASSERT_TRUE(c.EstaLista());
    EXPECT_EQ(c.GetCampeon(), 4);
    EXPECT_EQ(c.GetFase(), CCopaEuropa::kFaseEspera);
    EXPECT_EQ(Ids(c.m_EntrantesRonda[0]), V(CCopaEuropa::kPreviaDefecto, CCopaEuropa::kPreviaDefecto + 28));
    EXPECT_EQ(Ids(c.m_IdsSegundaRonda), V(CCopaEuropa::kSegundaRondaDefecto, CCopaEuropa::kSegundaRondaDefecto + 18));
    EXPECT_EQ(Ids(c.m_IdsLiguilla), V(CCopaEuropa::kLiguillaDefecto, CCopaEuropa::kLiguillaDefecto + 16));
    EXPECT_TRUE(c.m_IdsPrevia.IsEmpty());
    EXPECT_EQ(c.GetNumEquipos(), 34);
    // Index 18 is past the second-round list: the first team of the group list.
    EXPECT_EQ(c.GetEquipo(17), 411);
    EXPECT_EQ(c.GetEquipo(18), 204);
    EXPECT_EQ(c.GetEquipo(33), 4);
    EXPECT_EQ(c.GetEquipo(34), 0);
    for (uint16_t t : {2004, 1710, 506, 4})
        EXPECT_TRUE(c.EsParticipante(t)) << t;
    EXPECT_FALSE(c.EsParticipante(3));
    // Before the season every club stands at the group-stage level and has played nothing.
    EXPECT_EQ(c.GetPuestoActual(4), 4);
    EXPECT_EQ(c.GetPuestoActual(2004), 4);
    EXPECT_EQ(c.GetPartidosJugados(4), 0);
    EXPECT_EQ(c.GetGolesFavor(4), 0);
}

TEST_F(CopaEuropaDatos, VeintiunaFechasEnOrden)
{
    CCopaEuropa c;
    ASSERT_TRUE(c.EstaLista());
    const CNXDate esperadas[21] = {
        {26, 7, 2000},  {2, 8, 2000},   {8, 8, 2000},  {22, 8, 2000}, {12, 9, 2000}, {19, 9, 2000},  {26, 9, 2000},
        {17, 10, 2000}, {24, 10, 2000}, {7, 11, 2000}, {21, 11, 2000}, {5, 12, 2000}, {13, 2, 2001}, {20, 2, 2001},
        {6, 3, 2001},   {13, 3, 2001},  {3, 4, 2001},  {17, 4, 2001}, {1, 5, 2001},  {8, 5, 2001},   {23, 5, 2001}};
    ASSERT_EQ(c.GetNumFechas(), 21);
    for (int i = 0; i < 21; ++i) {
        ASSERT_NE(c.GetFecha(i), nullptr) << i;
        EXPECT_EQ(*c.GetFecha(i), esperadas[i]) << i;
    }
    EXPECT_EQ(c.GetFecha(-1), nullptr);
    EXPECT_EQ(c.GetFecha(21), nullptr);
    CNXDate f;
    EXPECT_EQ(c.GetPrimeraFecha(f), CNXDate(26, 7, 2000));
    EXPECT_EQ(c.GetUltimaFecha(f), CNXDate(23, 5, 2001));
}

TEST_F(CopaEuropaDatos, NoGuardaSinPrepararNiLeeOtraEtiqueta)
{
    CCopaEuropa c;
    SinGuardarNada(c, m_carpeta, "vacio.bin");
}

TEST_F(CopaEuropaDatos, RegistroIdaYVueltaEnCadaFase)
{
    // Phase -> its code in the record.
    const std::pair<int, uint8_t> casos[] = {{7, 0}, {0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {8, 8}};
    for (const auto& [fase, codigo] : casos) {
        SCOPED_TRACE(fase);
        CCopaEuropa a;
        ASSERT_TRUE(a.EstaLista());
        a.m_nFase = fase;
        a.m_nSubcampeon = 202;
        a.m_ValoresLiguilla[5] = 77;
        a.m_EntrantesRonda[3][2] = 804;
        a.m_PartidosRonda[2][13].m_nLocal = 1;
        a.m_PartidosRonda[2][13].m_nGolesLocal = 3;
        const auto bytes = RegistroEnBytes(a, m_carpeta, "a.bin");
        ASSERT_GT(bytes.size(), 9u);
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 7), "CEUROPA");
        EXPECT_EQ(bytes[7], 0);
        EXPECT_EQ(bytes[8], codigo);
        CCopaEuropa b;
        ASSERT_TRUE(RegistroLeido(b, "a.bin"));
        EXPECT_EQ(b.GetFase(), fase);
        EXPECT_EQ(b.GetSubcampeon(), 202);
        EXPECT_EQ(b.m_EntrantesRonda[3][2], 804);
        EXPECT_EQ(RegistroEnBytes(b, m_carpeta, "b.bin"), bytes);
    }
}

TEST_F(CopaEuropaDatos, RegistroDefectuosoDevuelveElFlujo)
{
    CCopaEuropa a;
    ASSERT_TRUE(a.EstaLista());
    const auto bien = RegistroEnBytes(a, m_carpeta, "a.bin");
    ASSERT_NO_FATAL_FAILURE(ComprobarRegistrosDanados<CCopaEuropa>(bien, m_carpeta, {
        {"codigo de fase 9", 8, 9, false},
        {"etiqueta con 0x1A", 7, 0x1A, false},
        {"etiqueta con otra letra", 0, 'X', false},
        {"registro corto", 600, 0, true},
    }));
}

TEST_F(CopaEuropaDatos, FicheroDeActualizacionLeidoYBorradoElDanadoSeQueda)
{
    CCopaEuropa a, b;
    ASSERT_TRUE(a.EstaLista());
    ASSERT_TRUE(b.EstaLista());
    a.SetNumeroFichero(7);
    b.SetNumeroFichero(7);
    // A damaged file is kept and the cup left as it was (the default champion 4); another
    // continental cup's record under the same prefix is not ours.
    const std::vector<uint8_t> otro = {'C', 'U', 'E', 'F', 'A', 0x1A, 1, 2, 3};
    ComprobarFicheroActualizacion(a, b, m_carpeta / "actliga" / "CEURO007.CPT", m_carpeta, otro, 4);
    // Swapped out: no round storage, nothing to save.
    EXPECT_TRUE(a.m_PartidosRonda[0].IsEmpty());

    // Without a file the answer is whether the cup is ready.
    CCopaEuropa sinPreparar;
    EXPECT_FALSE(sinPreparar.LeerActualizacion());
    EXPECT_TRUE(b.LeerActualizacion());
}

// ---- Entrants at the season change ----

class CopaEuropaEntrantes : public PruebaEuropa {
protected:
    // Entry n (1-based) of a country's default qualifier list.
    static uint16_t E(int pais, int n)
    {
        CClasificadosPorPais l;
        return l.GetClasificado(pais, n - 1);
    }
    // The cup ready and its season over, with no entrants of its own for the second round and
    // the group stage.
    static void Terminada(CCopaEuropa& c)
    {
        ASSERT_TRUE(c.EstaLista());
        c.m_nFase = CCopaEuropa::kFaseTerminada;
        c.m_IdsSegundaRonda.RemoveAll();
        c.m_IdsLiguilla.RemoveAll();
    }
    void Cambio(CCopaEuropa& c)
    {
        void* t = nullptr;
        ASSERT_TRUE(c.CambioTemporada(0, true, &t));
        ASSERT_NE(t, nullptr);
        ASSERT_TRUE(c.CambioTemporada(0, false, &t));
        EXPECT_EQ(t, nullptr);
    }
    // The picks from the places table come after the qualifiers: their countries.
    static std::vector<int> Paises(const V& ids)
    {
        std::vector<int> p;
        for (uint16_t t : ids)
            p.push_back(Entorno::PaisDeEquipo(t));
        return p;
    }
};

TEST_F(CopaEuropaEntrantes, SinOpcionVariosPaisesLosPaisesPorTablaYEspanaPorSuLista)
{
    SetOpcion(8, false);
    CCopaEuropa c;
    ASSERT_NO_FATAL_FAILURE(Terminada(c));
    Cambio(c);
    // Spain (played, no league handing its own) first, then 24, 19, 12, 47, 27, 2, 36, 30.
    const V segunda = {E(22, 3), E(22, 4), E(24, 3), E(19, 1), E(12, 1), E(47, 2), E(27, 3), E(2, 4), E(2, 3),
                       E(36, 3), E(36, 4), E(30, 3)};
    const V grupos = {E(22, 1), E(22, 2), E(24, 2), E(24, 1), E(47, 1), E(27, 2), E(27, 1),
                      E(2, 1),  E(2, 2),  E(36, 1), E(36, 2), E(30, 1), E(30, 2)};
    const V s = Ids(c.m_IdsSegundaRonda), g = Ids(c.m_IdsLiguilla);
    ASSERT_EQ(s.size(), 18u);
    EXPECT_EQ(V(s.begin(), s.begin() + 12), segunda);
    EXPECT_EQ(Paises(V(s.begin() + 12, s.end())), (std::vector<int>{44, 50, 17, 55, 26, 48}));
    ASSERT_EQ(g.size(), 16u);
    EXPECT_EQ(V(g.begin(), g.begin() + 13), grupos);
    // The holder (4, Spain's second) is already in: no extra team; then 26, 48 and a club for
    // country 5, whose two places went to the first qualifying round: its fallback 26 has used
    // both of its own, so Portugal (47) gives it.
    EXPECT_EQ(c.m_nTitularExtra, 13);
    EXPECT_EQ(Paises(V(g.begin() + 13, g.end())), (std::vector<int>{26, 48, 47}));
    EXPECT_EQ(c.m_IdsPrevia.GetNum(), 28);
    for (uint16_t t : c.m_IdsPrevia)
        EXPECT_TRUE(c.EsParticipante(t)) << t;
    EXPECT_EQ(c.GetFase(), CCopaEuropa::kFaseEspera);
    EXPECT_EQ(c.m_Clasificados.GetCampeon(), 4);
    // The first qualifying round follows the country table.
    EXPECT_EQ(Paises(V(c.m_EntrantesRonda[0].begin(), c.m_EntrantesRonda[0].begin() + 4)),
              (std::vector<int>{49, 17, 29, 46}));
}

TEST_F(CopaEuropaEntrantes, ConOpcionVariosPaisesUnaLigaQueEntregaSusEquiposNoSeRepite)
{
    SetOpcion(8, true);
    CCopaEuropa c;
    ASSERT_NO_FATAL_FAILURE(Terminada(c));
    // France hands its own entrants during the first pass (its league), the others are played
    // without a league handing them: from their lists in the table's country order.
    c.AnadirEntrante(0, E(24, 1));
    c.AnadirEntrante(0, E(24, 2));
    c.AnadirEntrante(1, E(24, 3));
    Cambio(c);
    const V segunda = {E(24, 3), E(22, 3), E(22, 4), E(36, 3), E(36, 4), E(30, 3), E(2, 4), E(2, 3),
                       E(47, 2), E(27, 3), E(19, 1), E(12, 1)};
    const V s = Ids(c.m_IdsSegundaRonda);
    ASSERT_EQ(s.size(), 18u);
    EXPECT_EQ(V(s.begin(), s.begin() + 12), segunda);
    const V g = Ids(c.m_IdsLiguilla);
    const V grupos = {E(24, 1), E(24, 2), E(22, 1), E(22, 2), E(36, 1), E(36, 2), E(30, 1),
                      E(30, 2), E(2, 1),  E(2, 2),  E(47, 1), E(27, 2), E(27, 1)};
    ASSERT_GE(g.size(), 13u);
    EXPECT_EQ(V(g.begin(), g.begin() + 13), grupos);
    EXPECT_EQ(std::count(g.begin(), g.end(), E(24, 1)), 1);
}

TEST_F(CopaEuropaEntrantes, TitularDeLigaEnLaSegundaRondaPasaALosGrupos)
{
    SetOpcion(8, false);
    CCopaEuropa c;
    ASSERT_NO_FATAL_FAILURE(Terminada(c));
    const uint16_t titular = E(22, 3);  // Spain's third: to the second round by its league
    c.m_nCampeon = titular;
    Cambio(c);
    const V s = Ids(c.m_IdsSegundaRonda), g = Ids(c.m_IdsLiguilla);
    EXPECT_EQ(std::count(s.begin(), s.end(), titular), 0);
    EXPECT_EQ(Entorno::PaisDeEquipo(s[0]), 48);  // its second-round place: a club of country 48
    EXPECT_EQ(c.m_nTitularExtra, 13);
    ASSERT_EQ(g.size(), 16u);
    // After the 12 qualifiers (4 of Spain is not the holder now): 26, the holder, then 5.
    EXPECT_EQ(Entorno::PaisDeEquipo(g[13]), 26);
    EXPECT_EQ(g[14], titular);
    EXPECT_EQ(Entorno::PaisDeEquipo(g[15]), 47);  // country 5's pick, through its fallbacks
    EXPECT_TRUE(c.EsParticipante(titular));
}

// A fallback country's draw can reach a played league's country (country 5's pick comes from
// Portugal's clubs), whose own entrants the places table did not draw: whatever the draws, no club
// enters the cup twice.
TEST_F(CopaEuropaEntrantes, ElSorteoDeUnPaisDeRespaldoNoRepiteUnClubYaEntrado)
{
    SetOpcion(8, false);
    // Portugal's clubs are those of its qualifier list, as in a game.
    std::vector<uint16_t> portugueses;
    for (int n = 1; E(47, n); ++n)
        portugueses.push_back(E(47, n));
    m_paises.Pais(47, portugueses);
    for (unsigned semilla = 1; semilla <= 40; ++semilla) {
        SCOPED_TRACE(semilla);
        klb_srand(semilla);
        CCopaEuropa c;
        ASSERT_NO_FATAL_FAILURE(Terminada(c));
        c.m_nCampeon = E(22, 3);
        Cambio(c);
        V todos;
        for (const CListaIds* l : {&c.m_IdsPrevia, &c.m_IdsSegundaRonda, &c.m_IdsLiguilla})
            for (uint16_t t : *l)
                if (t)
                    todos.push_back(t);
        EXPECT_EQ(todos.size(), 28u + 18u + 16u);
        std::sort(todos.begin(), todos.end());
        const auto dos = std::adjacent_find(todos.begin(), todos.end());
        EXPECT_TRUE(dos == todos.end()) << "entered twice: " << *dos;
    }
}

TEST_F(CopaEuropaEntrantes, TitularDeOtroPaisGanaUnaPlazaYEntraComoExtra)
{
    SetOpcion(8, false);
    CCopaEuropa c;
    ASSERT_NO_FATAL_FAILURE(Terminada(c));
    const uint16_t titular = ClubPais(26, 5);
    c.m_nCampeon = titular;
    Cambio(c);
    EXPECT_EQ(c.m_nTitularExtra, 14);
    // Country 26 has two places and one more for the holder, who does not use one of them.
    EXPECT_EQ(c.m_Plazas.GetPlazas(CPlazasEuropeas::kCopaEuropa, 26), 3);
    const V g = Ids(c.m_IdsLiguilla);
    EXPECT_EQ(std::count(g.begin(), g.end(), titular), 1);
    EXPECT_EQ(g[13], titular);
    EXPECT_TRUE(c.EsParticipante(titular));
}

TEST_F(CopaEuropaEntrantes, EntregaTablasALaUEFAYALaIntertoto)
{
    SetOpcion(8, false);
    ASSERT_TRUE(Lista().AnadirPorId(5002));
    auto* uefa = new CUEFAPrueba(5000);
    auto* intertoto = new CUEFAPrueba(5001);
    Lista().m_aCompeticiones.Anadir(uefa);
    Lista().m_aCompeticiones.Anadir(intertoto);
    auto* c = dynamic_cast<CCopaEuropa*>(Lista().Buscar(5002));
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->EstaLista());
    c->m_nFase = CCopaEuropa::kFaseTerminada;
    c->m_nCampeon = 1;
    Cambio(*c);
    EXPECT_EQ(uefa->m_pPlazas, &c->m_Plazas);
    EXPECT_EQ(uefa->m_pClasificados, &c->m_Clasificados);
    EXPECT_EQ(intertoto->m_pPlazas, nullptr);
    EXPECT_EQ(intertoto->m_pClasificados, &c->m_Clasificados);
    EXPECT_EQ(c->m_Clasificados.GetCampeon(), 1);
    // The list asks the cup whether it is idle: only once its final is played.
    EXPECT_FALSE(Lista().CopaEuropaInactiva(c));
    c->m_nFase = CCopaEuropa::kFaseTerminada;
    EXPECT_TRUE(Lista().CopaEuropaInactiva(c));
    EXPECT_TRUE(c->FinalJugada());
}

TEST_F(CopaEuropaEntrantes, LaFabricaCreaLaCopaEnCualquierPartida)
{
    for (bool varios : {false, true}) {
        SetOpcion(8, varios);
        const int32_t id = CCopaEuropa::kId;
        std::unique_ptr<CCompeticion> c(CrearCompeticion(&id));
        ASSERT_NE(dynamic_cast<CCopaEuropa*>(c.get()), nullptr) << varios;
        EXPECT_EQ(c->GetDescriptor().m_nArea, 8);
        EXPECT_EQ(c->GetDescriptor().m_bEliminatoria, 1);
    }
}

}  // namespace
