// The Portuguese, Scottish, Dutch and Belgian cups: the entrants' shares, invalid draws, the round
// dates and names, the first round and its home rule, a human-managed club swapped in, later
// rounds drawn the day after, the final's neutral ground, the European place with its play-off,
// records and update files, and the season change.
#include "pequenos_comun.h"

#include "competitions/actualizacion.h"
#include "competitions/flujos_prueba.h"
#include "platform/win/crt.h"
#include "texts/tx_comp.h"

namespace {

class CopasPequenas : public PruebaPequenos {
protected:
    void SetUp() override
    {
        PruebaPequenos::SetUp();
        // 28 more Portuguese clubs outside the divisions.
        for (int i = 0; i < 28; ++i)
            Club(static_cast<uint16_t>(650 + i), 47);
    }
    void Crear(std::initializer_list<int32_t> ids = {1018, 1019, 3007, 1020, 1021, 3008})
    {
        AnadirCompeticiones(ids);
        m_pPortug = dynamic_cast<CCopaPais*>(Lista().Buscar(3007));
        m_pEscoci = dynamic_cast<CCopaPais*>(Lista().Buscar(3008));
    }
    int Contar(CCopaPais& c, const CBombo& bombo)
    {
        int n = 0;
        for (uint16_t t : c.Entrantes().GetIds())
            n += bombo.Contiene(t) ? 1 : 0;
        return n;
    }
    // Plays a round on its date: the home side wins each tie.
    void JugarRonda(CCopaPais& c, int r)
    {
        Dia(c, c.FechasRonda(r)[0], [&] {
            for (CPartido& p : c.PartidosRonda(r)) {
                p.m_nGolesLocal = 1;
                p.m_nGolesVisitante = 0;
            }
        });
    }
    // The cup played from its first round to its final, each round drawn the day after the last.
    void JugarCopa(CCopaPais& c)
    {
        const int r0 = c.Datos().m_nPrimeraRonda;
        Dia(c, CNXDate(1, 9, 2000));
        for (int r = r0; r <= 4; ++r) {
            JugarRonda(c, r);
            CNXDate siguiente = c.FechasRonda(r)[0];
            siguiente.DiaSiguiente();
            Dia(c, siguiente);
            ASSERT_EQ(c.GetFase(), r + 1);
        }
        JugarRonda(c, 5);
    }

    CCopaPais* m_pPortug = nullptr;
    CCopaPais* m_pEscoci = nullptr;
};

TEST_F(CopasPequenas, CuotasDeEntrantesYFechas)
{
    Crear();
    ASSERT_TRUE(m_pPortug && m_pEscoci);
    for (int vez = 0; vez < 12; ++vez) {
        SCOPED_TRACE(vez);
        klb_srand(static_cast<unsigned>(vez + 1));
        ASSERT_TRUE(m_pPortug->EstaLista());
        ASSERT_TRUE(m_pPortug->EntrantesValidos());
        EXPECT_EQ(m_pPortug->BomboOtros().GetNum(), 28);
        const int f = Contar(*m_pPortug, m_pPortug->BomboPrimera()), s = Contar(*m_pPortug, m_pPortug->BomboSegunda());
        // 18 x (75..99)% and 18 x (50..74)%, nothing adjusted.
        EXPECT_GE(f, 13);
        EXPECT_LE(f, 17);
        EXPECT_GE(s, 9);
        EXPECT_LE(s, 13);
        EXPECT_EQ(f + s + Contar(*m_pPortug, m_pPortug->BomboOtros()), 32);
        std::set<uint16_t> distintos(m_pPortug->Entrantes().GetIds().begin(), m_pPortug->Entrantes().GetIds().end());
        EXPECT_EQ(distintos.size(), 32u);
        // Scotland: 16 from 12, 10 and its two other clubs.
        ASSERT_TRUE(m_pEscoci->EstaLista());
        EXPECT_EQ(m_pEscoci->GetNumEquipos(), 16);
    }
    for (CCopaPais* c : {m_pPortug, m_pEscoci}) {
        EXPECT_EQ(c->GetNumFechas(), 63);
        EXPECT_EQ(*c->GetFecha(0), CNXDate(25, 8, 2000));
        EXPECT_EQ(*c->GetFecha(32), CNXDate(31, 10, 2000));
        EXPECT_EQ(c->GetFecha(63), nullptr);
        for (const CNXDate& d : c->FechasRonda(2))
            EXPECT_EQ(d, CNXDate(28, 11, 2000));
        EXPECT_EQ(c->FechasRonda(5)[0], CNXDate(26, 5, 2001));
        EXPECT_EQ(c->GetEquipo(40), c->GetEquipo(c->GetNumEquipos() - 1));
    }
    CNXDate f;
    EXPECT_EQ(m_pPortug->GetPrimeraFecha(f), CNXDate(31, 10, 2000));
    EXPECT_EQ(m_pEscoci->GetPrimeraFecha(f), CNXDate(28, 11, 2000));
    // Round names from the first played round.
    char texto[64];
    EXPECT_EQ(m_pPortug->DescribirFecha(0, CNXDate(25, 8, 2000), texto, sizeof texto), nullptr);
    EXPECT_STREQ(m_pPortug->DescribirFecha(0, CNXDate(31, 10, 2000), texto, sizeof texto),
                 tx_comp::TX_NOMBRE_FASES_COPA_PORTUGAL[1]);
    EXPECT_EQ(m_pEscoci->DescribirFecha(0, CNXDate(31, 10, 2000), texto, sizeof texto), nullptr);
    EXPECT_STREQ(m_pEscoci->DescribirFecha(0, CNXDate(28, 11, 2000), texto, sizeof texto),
                 tx_comp::TX_NOMBRE_FASES_COPA_ESCOCIA[2]);
    const int largo = static_cast<int>(std::strlen(tx_comp::TX_NOMBRE_FASES_COPA_ESCOCIA[2]));
    EXPECT_EQ(m_pEscoci->DescribirFecha(0, CNXDate(28, 11, 2000), texto, largo), nullptr);
    // Identity.
    EXPECT_EQ(m_pPortug->GetLimiteExtranjerosPlantilla(), 6);
    EXPECT_EQ(m_pEscoci->GetLimiteExtranjerosPlantilla(), 0xFFFF);
    EXPECT_EQ(m_pEscoci->GetTextoLimiteAlineacion(), tx_comp::TX_ERROR_EXTR_ALI6);
    EXPECT_EQ(m_pPortug->GetDescriptor().m_bEliminatoria, 1);
    EXPECT_STREQ(m_pEscoci->GetImagenSorteo(0), "Graficos\\comps\\sorteo\\copa_Escocia.jpg");
}

// The shares worked by hand from the generator's first values after seeding with 1 (41, 18467,
// 6334, ...): no club is left for the third pool, so the first two values are the shares' draws.
TEST_F(CopasPequenas, CuotasConLosPrimerosValoresDelGenerador)
{
    Crear();
    ASSERT_TRUE(m_pPortug && m_pPortug->EstaLista());
    const CBombo primera = m_pPortug->BomboPrimera();
    CBombo segunda = m_pPortug->BomboSegunda();
    ASSERT_EQ(primera.GetNum(), 18);
    ASSERT_EQ(segunda.GetNum(), 18);
    // Twelve of the other Portuguese clubs join the second pool (30); the other nineteen are
    // excluded, so the country has no club left to draw.
    CBombo excluidos;
    for (uint16_t t : {638, 639, 640})
        excluidos.AnadirSinFiltro(t);
    for (int i = 0; i < 28; ++i) {
        const uint16_t t = static_cast<uint16_t>(650 + i);
        if (i < 12)
            segunda.AnadirSinFiltro(t);
        else
            excluidos.AnadirSinFiltro(t);
    }
    klb_srand(1);
    ASSERT_TRUE(m_pPortug->ElegirParticipantes(primera, segunda, excluidos));
    // First division: 18 x (75 + 41 x 25 / 32768 = 0) / 100 = 13.5, so 13. Second: 30 x (50 +
    // 18467 x 25 / 32768 = 14) / 100 = 19.2, so 19. 13 + 19 = 32 places: nothing to adjust.
    EXPECT_EQ(Contar(*m_pPortug, primera), 13);
    EXPECT_EQ(Contar(*m_pPortug, segunda), 19);
    EXPECT_EQ(m_pPortug->Entrantes().GetNum(), 32);
}

TEST_F(CopasPequenas, SorteosInvalidosTerminanClaros)
{
    Crear({1018, 1019, 3007});
    struct {
        const char* que;
        int primera, segunda;
        bool otros;
    } casos[] = {
        {"an empty second pool", 18, 0, true},
        {"fewer than 16 clubs in the pools", 8, 4, false},
        {"pools too small for 32 entrants", 12, 8, false},
    };
    for (auto& c : casos) {
        SCOPED_TRACE(c.que);
        // The country's list holds only the pools' clubs when there are no others.
        m_paises.m_clubes[47].clear();
        CBombo a, b, x;
        for (int i = 0; i < c.primera; ++i)
            a.Anadir(EquiposFijos<CPortug1>()[static_cast<size_t>(i)]);
        for (int i = 0; i < c.segunda; ++i)
            b.Anadir(EquiposFijos<CPortug2>()[static_cast<size_t>(i)]);
        for (uint16_t t : a.GetIds())
            m_paises.m_clubes[47].push_back(t);
        for (uint16_t t : b.GetIds())
            m_paises.m_clubes[47].push_back(t);
        if (c.otros)
            for (int i = 0; i < 28; ++i)
                m_paises.m_clubes[47].push_back(static_cast<uint16_t>(650 + i));
        m_pPortug->Reiniciar(0);
        EXPECT_FALSE(m_pPortug->ElegirParticipantes(a, b, x));
        EXPECT_FALSE(m_pPortug->EntrantesValidos());
        // No first round is drawn: no tie lacks a team, and the cup stays unplayed.
        Dia(*m_pPortug, CNXDate(1, 9, 2000));
        EXPECT_EQ(m_pPortug->GetFase(), CCopaNacional::kFaseSinSortear);
        EXPECT_EQ(m_pPortug->PartidosRonda(1)[0].m_nLocal, 0);
    }
}

TEST_F(CopasPequenas, PrimeraRondaConSuReglaDeCasa)
{
    klb_srand(5);
    Crear();
    Dia(*m_pPortug, CNXDate(1, 9, 2000));
    EXPECT_EQ(m_pPortug->GetFase(), 1) << "drawn on the first prepared date";
    for (int j = 0; j < 16; ++j) {
        const CPartido& p = m_pPortug->PartidosRonda(1)[j];
        const uint16_t a = m_pPortug->Entrantes().GetId(2 * j), b = m_pPortug->Entrantes().GetId(2 * j + 1);
        EXPECT_EQ(p.m_nLocal, m_pPortug->BomboOtros().Contiene(a) ? a : b) << j;
        EXPECT_EQ(p.m_nEstadio, p.m_nLocal);
    }
    // Scotland starts with the round of 16 and tosses a coin for each tie.
    Dia(*m_pEscoci, CNXDate(1, 9, 2000));
    EXPECT_EQ(m_pEscoci->GetFase(), 2);
    std::set<uint16_t> ronda(m_pEscoci->EquiposRonda(2).begin(), m_pEscoci->EquiposRonda(2).end());
    EXPECT_EQ(ronda.size(), 16u);
    EXPECT_EQ(m_pEscoci->PartidosRonda(1)[0].m_nLocal, 0) << "round 1 is never played";
    int enCasaPrimero = 0;
    for (int j = 0; j < 8; ++j)
        enCasaPrimero += m_pEscoci->PartidosRonda(2)[j].m_nLocal == m_pEscoci->EquiposRonda(2)[2 * j] ? 1 : 0;
    EXPECT_GT(enCasaPrimero, 0);
    EXPECT_LT(enCasaPrimero, 8);
    // A team placed in a round whose tie is not set up plays on its date, without a match record.
    const uint16_t t = m_pEscoci->EquiposRonda(2)[0];
    EXPECT_TRUE(m_pEscoci->TienePartido(CNXDate(28, 11, 2000), t));
    EXPECT_EQ(m_pEscoci->GetPuestoActual(t), 4);
    EXPECT_EQ(m_pPortug->GetPuestoActual(m_pPortug->EquiposRonda(1)[0]), 5);
    EXPECT_EQ(m_pPortug->GetPuestoActual(9999), -1);
}

TEST_F(CopasPequenas, ElClubHumanoEntra)
{
    const uint16_t humano = 625;  // a first-division club
    Registros(ConNivel(EquiposFijos<CPortug1>(), 0), {humano});
    Crear({1018, 1019, 3007});
    ComprobarQueElHumanoEntra(*m_pPortug, humano, 200, [&](bool estaba) {
        if (!estaba) {
            EXPECT_EQ(m_pPortug->EquiposRonda(1)[31], humano) << "the last place of the first round";
        }
    });
}

TEST_F(CopasPequenas, RondasDespuesYFinalNeutral)
{
    klb_srand(7);
    // Grounds above the finals' least capacities: two Portuguese (20,000) and two Scottish (10,000).
    for (uint16_t t : {606, 607})
        m_paises.m_equipos.m_equipos[t].aforo = 30000;
    for (uint16_t t : EquiposFijos<CEscoci1>())
        m_paises.m_equipos.m_equipos[t].aforo = 9000;
    for (uint16_t t : {1255, 1256})
        m_paises.m_equipos.m_equipos[t].aforo = 12000;
    Crear();
    for (CCopaPais* c : {m_pPortug, m_pEscoci}) {
        SCOPED_TRACE(c->GetId());
        const int r0 = c->Datos().m_nPrimeraRonda;
        Dia(*c, CNXDate(1, 9, 2000));
        JugarRonda(*c, r0);
        // Not drawn on the round's own date, only from the day after.
        Dia(*c, c->FechasRonda(r0)[0]);
        EXPECT_EQ(c->GetFase(), r0);
        for (int r = r0; r <= 4; ++r) {
            if (r > r0)
                JugarRonda(*c, r);
            CNXDate siguiente = c->FechasRonda(r)[0];
            siguiente.DiaSiguiente();
            Dia(*c, siguiente);
            EXPECT_EQ(c->GetFase(), r + 1);
        }
        const CPartido& final = c->PartidosRonda(5)[0];
        const uint16_t estadio = final.m_nEstadio;
        EXPECT_NE(estadio, final.m_nLocal);
        EXPECT_NE(estadio, final.m_nVisitante);
        if (c == m_pPortug) {
            EXPECT_TRUE(estadio == 606 || estadio == 607) << estadio;
        } else {
            EXPECT_TRUE(estadio == 1255 || estadio == 1256) << estadio;
        }
        JugarRonda(*c, 5);
        EXPECT_EQ(c->GetFase(), CCopaNacional::kFaseTerminada);
        EXPECT_EQ(c->GetPuestoActual(c->GetCampeon()), 0);
        EXPECT_EQ(c->GetPuestoActual(c->GetSubcampeon()), 1);
        EXPECT_EQ(c->GetRondasSuperadas(c->GetCampeon()), 5 - r0);
        EXPECT_EQ(c->GetPartidosJugados(c->GetCampeon()), 6 - r0);
        EXPECT_EQ(c->GetPartidosGanados(c->GetCampeon()), 6 - r0);
    }
}

TEST_F(CopasPequenas, PlazaEuropeaYDesempate)
{
    klb_srand(9);
    for (uint16_t t : {601, 602, 603})
        m_paises.m_equipos.m_equipos[t].aforo = 35000;
    Crear({1018, 1019, 3007});
    JugarCopa(*m_pPortug);
    const uint16_t campeon = m_pPortug->GetCampeon(), sub = m_pPortug->GetSubcampeon();
    ASSERT_TRUE(campeon && sub);
    EXPECT_EQ(m_pPortug->GetPlazaEuropa(), 0) << "the first division has not settled its places";
    // Both finalists hold the division's Champions League places: the beaten semi-finalists play off.
    auto* primera = dynamic_cast<CLigaPais*>(Lista().Buscar(1018));
    primera->RepartirPlazasEuropa(0, 0, 0, FinalistasPrimero(*m_pPortug, EquiposFijos<CPortug1>()));
    ComprobarDesempateDeSemifinalistas(*m_pPortug, CNXDate(1, 6, 2001), [](CPartido& desempate, const CNXDate&) {
        EXPECT_TRUE(desempate.m_nEstadio == 601 || desempate.m_nEstadio == 602 || desempate.m_nEstadio == 603)
            << desempate.m_nEstadio;
    });
}

TEST_F(CopasPequenas, RegistrosYFicheros)
{
    klb_srand(13);
    Crear({1018, 1019, 3007, 1020, 1021, 3008, 1022, 1023, 3009, 1024, 1025, 3010});
    for (int32_t id : {3007, 3008, 3009, 3010}) {
        SCOPED_TRACE(id);
        auto* c = dynamic_cast<CCopaPais*>(Lista().Buscar(id));
        ASSERT_NE(c, nullptr);
        Dia(*c, CNXDate(1, 9, 2000));
        const std::vector<uint8_t> bytes = RegistroEnBytes(*c, m_carpeta, "c.bin");
        ASSERT_GT(bytes.size(), 20u);
        EXPECT_EQ(std::memcmp(bytes.data(), c->Datos().m_szEtiqueta, 7), 0);
        EXPECT_EQ(bytes[7], 0x1A);
        EXPECT_EQ(bytes[8], c->Datos().m_nPrimeraRonda + 1) << "the phase byte";
        std::unique_ptr<CCompeticion> otra(CrearCompeticion(&id));
        EXPECT_TRUE(RegistroLeido(*otra, "c.bin"));
        EXPECT_EQ(RegistroEnBytes(*otra, m_carpeta, "c2.bin"), bytes);
        // Wrong tag, short record: false and the stream back.
        for (int i = 0; i < 2; ++i) {
            std::vector<uint8_t> m = i == 0 ? ConByte(bytes, 7, 0) : PrimerosBytes(bytes, bytes.size() / 2);
            m.insert(m.begin(), {1, 2, 3});
            EscribirBytesEn(m_carpeta / "malo.bin", m);
            EXPECT_TRUE(RegistroRechazado(*otra, "malo.bin", 3)) << i;
        }
    }
    const uint8_t portugues[8] = {0x43, 0x50, 0x4F, 0x52, 0x54, 0x55, 0x47, 0x1A};
    const std::vector<uint8_t> bytes = RegistroEnBytes(*Lista().Buscar(3007), m_carpeta, "p.bin");
    EXPECT_EQ(std::memcmp(bytes.data(), portugues, 8), 0);
    // The shared cup file: the Dutch cup's record stays for the others and goes to the Dutch cup.
    auto* holanda = dynamic_cast<CCopaPais*>(Lista().Buscar(3009));
    auto* belgica = dynamic_cast<CCopaPais*>(Lista().Buscar(3010));
    // As in a new game: entrants drawn, nothing played yet.
    belgica->Reiniciar(0);
    ASSERT_TRUE(belgica->EstaLista());
    const auto disco = m_carpeta / "actliga" / "CFRAN000.CPT";
    EscribirBytesEn(disco, RegistroEnBytes(*holanda, m_carpeta, "h.bin"));
    const std::vector<uint8_t> belga = RegistroEnBytes(*belgica, m_carpeta, "b.bin");
    EXPECT_TRUE(belgica->LeerActualizacion());
    EXPECT_TRUE(std::filesystem::exists(disco));
    EXPECT_EQ(RegistroEnBytes(*belgica, m_carpeta, "b2.bin"), belga) << "no cup loses its bracket to another's file";
    EXPECT_TRUE(holanda->LeerActualizacion());
    EXPECT_FALSE(std::filesystem::exists(disco));
}

TEST_F(CopasPequenas, CambioDeTemporada)
{
    klb_srand(15);
    Crear({1018, 1019, 3007});
    JugarCopa(*m_pPortug);
    ASSERT_EQ(m_pPortug->GetFase(), CCopaNacional::kFaseTerminada);
    void* nada = nullptr;
    EXPECT_FALSE(m_pPortug->CambioTemporada(0, false, &nada)) << "no first pass, nothing changes";
    EXPECT_EQ(m_pPortug->GetFase(), CCopaNacional::kFaseTerminada);
    void* marca = nullptr;
    ASSERT_TRUE(m_pPortug->CambioTemporada(0, true, &marca));
    ASSERT_TRUE(m_pPortug->CambioTemporada(0, false, &marca));
    EXPECT_EQ(marca, nullptr);
    EXPECT_EQ(m_pPortug->GetFase(), CCopaNacional::kFaseSinSortear);
    EXPECT_EQ(m_pPortug->GetCampeon(), 0);
    EXPECT_TRUE(m_pPortug->EntrantesValidos());
    EXPECT_EQ(m_pPortug->GetNumEquipos(), 32);
    for (uint16_t t : m_pPortug->BomboPrimera().GetIds())
        EXPECT_GE(Lista().Buscar(1018)->EsParticipante(t), true) << t;
    // Dated for the season under way (the first here).
    EXPECT_EQ(m_pPortug->FechasRonda(5)[0], CNXDate(26, 5, 2001));
}

}  // namespace
