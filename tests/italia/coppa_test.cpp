// The Coppa Italia: entrants, dates and levels, the groups in list order and their ranking, the
// home order of the ties, the five two-legged rounds to the final, the European qualifier with its
// play-off, the record, the update file and the entrants of the next season.
#include "italia_comun.h"

#include "competitions/actualizacion.h"
#include "competitions/italia/coppaitalia.h"
#include "competitions/italia/serieb.h"
#include "competitions/italia/seriec1.h"
#include "platform/win/crt.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_it.h"

namespace {

class CCoppaAbierta : public CCoppaItalia {
public:
    using CCoppaItalia::m_nCampeon;
    using CCoppaItalia::m_nFase;
    using CCoppaItalia::m_nSubcampeon;
};

class Coppa : public PruebaItalia {
protected:
    // Every date of the cup in order, each prepared and played; `resultado` writes the day's results
    // between the passes.
    template <class Fn>
    void JugarHasta(CCoppaItalia& c, const CNXDate& fin, Fn resultado)
    {
        CNXDate f = c.FechaGrupo(0);
        for (int dias = 0; !(fin < f) && dias < 400; ++dias) {
            Dia(c, f, [&] { resultado(f); });
            f.SumarDias(1);
        }
    }
};

TEST_F(Coppa, EntrantesFechasYNiveles)
{
    std::unique_ptr<CCompeticion> creada(CrearCompeticion(&CCoppaItalia::kId));
    ASSERT_NE(dynamic_cast<CCoppaItalia*>(creada.get()), nullptr);
    SetOpcion(8, false);
    EXPECT_EQ(CrearCompeticion(&CCoppaItalia::kId), nullptr) << "no cup without Italy";
    SetOpcion(8, true);
    CCoppaItalia c;
    EXPECT_EQ(c.GetFase(), CCoppaItalia::kFaseSinGrupos);
    EXPECT_EQ(c.GetNumEquipos(), 48);
    struct {
        int indice;
        uint16_t equipo;
    } entrantes[] = {{0, 292}, {31, 217}, {32, 206}, {39, 221}, {40, 204}, {47, 202}, {60, 202}};
    for (auto& e : entrantes)
        EXPECT_EQ(c.GetEquipo(e.indice), e.equipo) << e.indice;
    EXPECT_TRUE(c.EsParticipante(204));
    EXPECT_FALSE(c.EsParticipante(210));
    EXPECT_EQ(c.GetNumFechas(), 49);
    struct {
        int indice;
        CNXDate fecha;
    } fechas[] = {{0, {13, 8, 2000}}, {2, {20, 8, 2000}}, {3, {27, 8, 2000}}, {4, {6, 9, 2000}},
                  {19, {17, 9, 2000}}, {35, {29, 11, 2000}}, {36, {13, 12, 2000}}, {44, {7, 2, 2001}}, {47, {11, 4, 2001}}, {48, {13, 6, 2001}}};
    for (auto& f : fechas) {
        ASSERT_NE(c.GetFecha(f.indice), nullptr) << f.indice;
        EXPECT_EQ(*c.GetFecha(f.indice), f.fecha) << f.indice;
    }
    EXPECT_EQ(c.GetFecha(49), nullptr);
    CNXDate d;
    EXPECT_EQ(c.GetPrimeraFecha(d), CNXDate(13, 8, 2000));
    EXPECT_EQ(c.GetUltimaFecha(d), CNXDate(13, 6, 2001));
    // Levels: a group club 6, a round-1 seed 5, a round-2 seed 4 before it plays; rounds passed.
    EXPECT_EQ(c.GetPuestoActual(292), 6);
    EXPECT_EQ(c.GetPuestoActual(206), 5);
    EXPECT_EQ(c.GetPuestoActual(204), 4);
    EXPECT_EQ(c.GetPuestoActual(210), -1);
    EXPECT_EQ(c.GetRondasSuperadas(204), 1);
    EXPECT_EQ(c.GetRondasSuperadas(292), 0);
    EXPECT_STREQ(c.GetTextoNivel(0), tx_comp_it::ppcNomObjCITALIA[6]);
    EXPECT_STREQ(c.GetTextoNivel(6), tx_comp_it::ppcNomObjCITALIA[0]);
    EXPECT_EQ(c.RondaVisible(), CCoppaItalia::kFaseSinGrupos);
}

TEST_F(Coppa, GruposEnOrdenYClasificacion)
{
    CCoppaItalia c;
    // Group 1 (292, 231, 247, 219): 292 wins on points. Group 2 (269, 286, 250, 203): 269 and 250
    // finish on six points, 250 with more goals, but 269 won their match.
    struct {
        uint16_t local, visitante;
        int gl, gv;
    } resultados[] = {{231, 247, 1, 0}, {219, 292, 0, 0}, {292, 231, 2, 0}, {247, 219, 1, 1}, {231, 219, 0, 0}, {247, 292, 0, 0},
                      {286, 250, 0, 5}, {203, 269, 0, 1}, {269, 286, 0, 1}, {250, 203, 1, 0}, {286, 203, 0, 0}, {250, 269, 0, 1}};
    auto escribir = [&](const CNXDate&) {
        for (CPartido& p : c.Ida(0))
            for (auto& r : resultados)
                if (p.m_nLocal == r.local && p.m_nVisitante == r.visitante) {
                    p.m_nGolesLocal = static_cast<uint8_t>(r.gl);
                    p.m_nGolesVisitante = static_cast<uint8_t>(r.gv);
                }
    };
    CContextoJuego::m_nCambiosDia = 0;
    Dia(c, CNXDate(13, 8, 2000), [&] { escribir(CNXDate()); });
    EXPECT_EQ(c.GetFase(), 0);
    EXPECT_EQ(CContextoJuego::m_nCambiosDia & 0x10u, 0x10u);
    EXPECT_EQ(c.Ida(0)[0].m_anTaquilla[0], 75);
    ASSERT_EQ(c.Grupos().GetNumGrupos(), 8);
    // Groups in list order, no draw; matchday 1 is B-C and D-A.
    EXPECT_EQ((*c.Grupos().GetGrupo(0))[0].m_nEquipo, 292);
    EXPECT_EQ((*c.Grupos().GetGrupo(7))[3].m_nEquipo, 217);
    EXPECT_EQ(c.Ida(0)[0].m_nLocal, 231);
    EXPECT_EQ(c.Ida(0)[0].m_nVisitante, 247);
    EXPECT_EQ(c.Ida(0)[1].m_nLocal, 219);
    EXPECT_EQ(c.Ida(0)[1].m_nVisitante, 292);
    EXPECT_EQ(c.Ida(0)[5].m_nLocal, 247);
    EXPECT_EQ(c.Ida(0)[5].m_nVisitante, 292);
    EXPECT_EQ(c.Ida(0)[1].m_nEstadio, 219);
    char texto[64] = "";
    c.AnadirEstado(texto, 0, 0);
    EXPECT_STREQ(texto, " LIGUILLA = 1 JORNADA = 0");
    Dia(c, CNXDate(17, 8, 2000), [&] { escribir(CNXDate()); });
    Dia(c, CNXDate(20, 8, 2000), [&] { escribir(CNXDate()); });
    EXPECT_EQ(c.GetFase(), 1);
    uint16_t orden[4];
    c.OrdenGrupo(0, orden);
    EXPECT_EQ(std::vector<uint16_t>(orden, orden + 4), (std::vector<uint16_t>{292, 231, 219, 247}));
    c.OrdenGrupo(1, orden);
    EXPECT_EQ(std::vector<uint16_t>(orden, orden + 4), (std::vector<uint16_t>{269, 250, 286, 203}));
    // Winners at the odd places of round 1; all-level groups keep their order.
    EXPECT_EQ(c.Entrantes(1)[1], 292);
    EXPECT_EQ(c.Entrantes(1)[3], 269);
    EXPECT_EQ(c.Entrantes(1)[5], 235);
    EXPECT_EQ(c.Entrantes(1)[0], 206);
    EXPECT_EQ(c.GetPuestoActual(231), 6);
    EXPECT_EQ(c.GetPuestoActual(292), 5);
}

TEST_F(Coppa, CrucesHastaLaFinal)
{
    CCoppaAbierta c;
    // Fixed draw values: in tie 1 the group winner (3) is at home against the seed (5); in tie 2
    // the seed (1) against the winner (9).
    c.PonerValorSorteo(206, 5);
    c.PonerValorSorteo(292, 3);
    c.PonerValorSorteo(228, 1);
    c.PonerValorSorteo(269, 9);
    // Group stage all level; the round-1 first legs: the home side wins 2-0; second legs 1-0 for the
    // home side: the first-leg home sides go through on aggregate.
    JugarHasta(c, CNXDate(26, 8, 2000), [](const CNXDate&) {});
    ASSERT_EQ(c.GetFase(), 1);
    EXPECT_EQ(c.Entrantes(1)[3], 269);
    CContextoJuego::m_nCambiosDia = 0;
    Dia(c, CNXDate(27, 8, 2000), [&] {
        for (CPartido& p : c.Ida(1))
            p.m_nGolesLocal = 2;
    });
    EXPECT_EQ(CContextoJuego::m_nCambiosDia & 0x81u, 0x81u);
    EXPECT_EQ(c.Ida(1)[0].m_nLocal, 292);
    EXPECT_EQ(c.Ida(1)[1].m_nLocal, 228);
    EXPECT_EQ(c.Ida(1)[0].m_anTaquilla[0], 0);
    EXPECT_EQ(c.Vuelta(1)[0].m_nLocal, 206);
    EXPECT_EQ(c.Vuelta(1)[0].m_nIdaLocal, 0);
    EXPECT_EQ(c.Vuelta(1)[0].m_nIdaVisitante, 2);
    EXPECT_TRUE(c.Vuelta(1)[0].m_bProrroga && c.Vuelta(1)[0].m_bPenaltis);
    Dia(c, CNXDate(6, 9, 2000), [&] {
        for (CPartido& p : c.Vuelta(1))
            p.m_nGolesLocal = 1;
    });
    EXPECT_EQ(c.GetFase(), 2);
    EXPECT_EQ(c.Entrantes(2)[1], 292) << "tie 1's winner takes the odd place of its round-2 tie";
    EXPECT_EQ(c.Entrantes(2)[3], 228);
    EXPECT_EQ(c.GetRondasSuperadas(292), 1);
    // To the end: every later first leg won 1-0 at home, second legs drawn.
    JugarHasta(c, CNXDate(13, 6, 2001), [&](const CNXDate& f) {
        for (int r = 2; r <= 5; ++r)
            for (int i = 0; i < c.Ida(r).GetNum(); ++i)
                if (c.FechasIda(r)[i] == f)
                    c.Ida(r)[i].m_nGolesLocal = 1;
    });
    EXPECT_EQ(c.GetFase(), CCoppaItalia::kFaseTerminada);
    EXPECT_TRUE(c.CopaTerminada());
    ASSERT_NE(c.GetCampeon(), 0);
    EXPECT_EQ(c.GetCampeon(), c.Ida(5)[0].m_nLocal) << "the final's first-leg winner";
    EXPECT_EQ(c.GetSubcampeon(), c.Ida(5)[0].m_nVisitante);
    EXPECT_EQ(c.Ida(4)[0].m_anTaquilla[0], 100);
    EXPECT_EQ(c.GetPuestoActual(c.GetCampeon()), 0);
    // Neither Serie A nor the UEFA cup in the game: the champion is the qualifier.
    EXPECT_EQ(c.GetClasificado(), c.GetCampeon());
}

TEST_F(Coppa, ClasificadoEuropeoYDesempate)
{
    ASSERT_TRUE(Lista().AnadirPorId(CSerieA::kId));
    auto* a = dynamic_cast<CSerieA*>(Lista().Buscar(CSerieA::kId));
    ASSERT_NE(a, nullptr);
    CListaIdsEquipo t;
    for (uint16_t e : CSerieA::kEquiposDefecto)
        t.Anadir(e);
    a->AsignarPlazasEuropeas(0, 0, 0, t);  // Champions League places: 201, 202, 204, 205
    m_paises.m_equipos.m_equipos[246].aforo = 50000;
    struct {
        const char* que;
        uint16_t campeon, subcampeon, clasificado;
    } casos[] = {{"champion without a place", 220, 205, 220},
                 {"champion placed: the runner-up outside the first two", 201, 205, 205},
                 {"both placed: a play-off", 204, 202, 0}};
    for (auto& k : casos) {
        SCOPED_TRACE(k.que);
        CCoppaAbierta c;
        c.Entrantes(4)[0] = k.campeon;
        c.Entrantes(4)[1] = 236;
        c.Entrantes(4)[2] = 238;
        c.Entrantes(4)[3] = k.subcampeon;
        c.m_nCampeon = k.campeon;
        c.m_nSubcampeon = k.subcampeon;
        c.m_nFase = CCoppaItalia::kFaseTerminada;
        klb_srand(6);
        Dia(c, CNXDate(14, 6, 2001));
        EXPECT_EQ(c.GetClasificado(), k.clasificado);
        if (k.clasificado)
            continue;
        ASSERT_NE(c.Desempate(), nullptr);
        EXPECT_EQ(c.Desempate()->m_nLocal, 236);
        EXPECT_EQ(c.Desempate()->m_nVisitante, 238);
        EXPECT_EQ(c.Desempate()->m_nEstadio, 246) << "the only Serie A ground of 30,000";
        EXPECT_EQ(c.FechaDesempate(), CNXDate(15, 6, 2001));
        // The record with its play-off, read into another cup whose own play-off then differs: a
        // record refused in or at its play-off leaves that cup's, one without a play-off clears it.
        const std::vector<uint8_t> bytes = RegistroEnBytes(c, m_carpeta, "c.bin");
        const std::vector<uint8_t> partido =
            EscritoEn(m_carpeta, "p.bin", [&](CNXWriteBinaryFile& f) { c.Desempate()->Guardar(f); });
        ASSERT_GT(bytes.size(), partido.size() + 5);
        const size_t bandera = bytes.size() - 4 - partido.size() - 1;  // the flag, the match, its date
        CCoppaAbierta otra;
        ASSERT_TRUE(RegistroLeido(otra, "c.bin", kHastaElFinal));
        ASSERT_NE(otra.Desempate(), nullptr);
        EXPECT_EQ(otra.Desempate()->m_nVisitante, 238);
        otra.Desempate()->m_nGolesLocal = 9;
        const CPartido* propio = otra.Desempate();
        std::vector<uint8_t> cortado(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bandera + 1 + partido.size() / 2));
        std::vector<uint8_t> bandera2 = bytes;
        bandera2[bandera] = 2;
        for (const auto* malo : {&cortado, &bandera2}) {
            EscribirBytesEn(m_carpeta / "m.bin", *malo);
            EXPECT_TRUE(RegistroRechazado(otra, "m.bin"));
            EXPECT_EQ(otra.Desempate(), propio);
            EXPECT_EQ(otra.Desempate()->m_nGolesLocal, 9);
        }
        std::vector<uint8_t> sin(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bandera));
        sin.push_back(0);
        sin.insert(sin.end(), bytes.end() - 4, bytes.end());
        EscribirBytesEn(m_carpeta / "m.bin", sin);
        EXPECT_TRUE(RegistroLeido(otra, "m.bin", kHastaElFinal));
        EXPECT_EQ(otra.Desempate(), nullptr);
        EXPECT_EQ(otra.FechaDesempate(), CNXDate(15, 6, 2001));
        CNXDate f;
        EXPECT_EQ(c.GetUltimaFecha(f), CNXDate(15, 6, 2001));
        char texto[64];
        EXPECT_STREQ(c.DescribirFecha(0, CNXDate(15, 6, 2001), texto, sizeof texto), tx_comp::TX_DESEMPATE);
        Dia(c, CNXDate(15, 6, 2001), [&] { c.Desempate()->m_nGolesVisitante = 1; });
        EXPECT_EQ(c.GetClasificado(), 238);
    }
}

TEST_F(Coppa, RegistroYActualizacion)
{
    CCoppaItalia c;
    Dia(c, CNXDate(13, 8, 2000));
    ComprobarRegistro(c, m_carpeta, 8);
    std::vector<uint8_t> bytes = RegistroEnBytes(c, m_carpeta, "c.bin");
    EXPECT_EQ(bytes[8], 1) << "stage 0 stored as 1";
    // Right after the empty catalogue and draw table: round 0's count, which must be 32.
    ASSERT_EQ(bytes[26], 32);
    auto malo = bytes;
    malo[26] = 31;
    EscribirBytesEn(m_carpeta / "m.bin", malo);
    CCoppaItalia otra;
    EXPECT_TRUE(RegistroRechazado(otra, "m.bin"));
    // The update file: read, then deleted; a damaged one stays; none keeps the entrants.
    const auto disco = m_carpeta / "actliga" / "CITAL000.CPT";
    EscribirBytesEn(disco, bytes);
    CCoppaItalia nueva;
    EXPECT_TRUE(nueva.LeerActualizacion());
    EXPECT_FALSE(std::filesystem::exists(disco));
    EXPECT_EQ(nueva.GetFase(), 0);
    EscribirBytesEn(disco, std::vector<uint8_t>(bytes.begin(), bytes.begin() + 100));
    CCoppaItalia rota;
    EXPECT_FALSE(rota.LeerActualizacion());
    EXPECT_TRUE(std::filesystem::exists(disco));
    EXPECT_EQ(rota.GetFase(), CCoppaItalia::kFaseSinGrupos);
    std::filesystem::remove(disco);
    EXPECT_TRUE(rota.LeerActualizacion());
}

TEST_F(Coppa, EntrantesDeLaTemporadaSiguiente)
{
    ASSERT_TRUE(AnadirPorIds({CSerieB::kId, CSerieA::kId, CSerieC1::kId, CCoppaItalia::kId}));
    Lista().CargarTodas();
    auto* a = dynamic_cast<CSerieA*>(Lista().Buscar(CSerieA::kId));
    auto* b = dynamic_cast<CSerieB*>(Lista().Buscar(CSerieB::kId));
    auto* c1 = dynamic_cast<CSerieC1*>(Lista().Buscar(CSerieC1::kId));
    auto* c = dynamic_cast<CCoppaItalia*>(Lista().Buscar(CCoppaItalia::kId));
    ASSERT_TRUE(a && b && c1 && c);
    const std::vector<uint16_t> fa(std::begin(CSerieA::kEquiposDefecto), std::end(CSerieA::kEquiposDefecto));
    const std::vector<uint16_t> fb(std::begin(CSerieB::kEquiposDefecto), std::end(CSerieB::kEquiposDefecto));
    const std::vector<uint16_t> f0(std::begin(CSerieC1::kEquiposGrupoA), std::end(CSerieC1::kEquiposGrupoA));
    const std::vector<uint16_t> f1(std::begin(CSerieC1::kEquiposGrupoB), std::end(CSerieC1::kEquiposGrupoB));
    JugarPorFuerza(*a, fa);
    JugarPorFuerza(*b, fb);
    JugarPorFuerza(*c1->Grupo(0), f0);
    JugarPorFuerza(*c1->Grupo(1), f1);
    void* marca = nullptr;
    ASSERT_TRUE(c->CambioTemporada(0, true, &marca));
    ASSERT_TRUE(c->CambioTemporada(0, false, &marca));
    EXPECT_EQ(marca, nullptr);
    EXPECT_EQ(c->GetFase(), CCoppaItalia::kFaseSinGrupos);
    std::vector<uint16_t> grupos(fb.begin(), fb.end());
    grupos.insert(grupos.end(), f0.begin(), f0.begin() + 5);
    grupos.insert(grupos.end(), f1.begin(), f1.begin() + 5);
    grupos.push_back(fa[17]);
    grupos.push_back(fa[16]);
    EXPECT_EQ(std::vector<uint16_t>(c->Entrantes(0).begin(), c->Entrantes(0).end()), grupos);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(c->Entrantes(1)[2 * i], fa[8 + static_cast<size_t>(i)]) << i;
        EXPECT_EQ(c->Entrantes(1)[2 * i + 1], 0);
        EXPECT_EQ(c->Entrantes(2)[2 * i], fa[static_cast<size_t>(i)]) << i;
    }
    // The last group holds the fourth and fifth of group B and Serie A's 18th and 17th.
    Dia(*c, CNXDate(13, 8, 2000));
    const CListaEntradas& ultimo = *c->Grupos().GetGrupo(7);
    EXPECT_EQ(ultimo[0].m_nEquipo, f1[3]);
    EXPECT_EQ(ultimo[3].m_nEquipo, fa[16]);
}

}  // namespace
