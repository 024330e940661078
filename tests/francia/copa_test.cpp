// The French cup: its 32 entrants, the home rule, draws on later dates only, the final's stadium,
// the European place with its play-off, and the saved records and update files of the three
// French competitions.
#include "francia_comun.h"

#include "competitions/actualizacion.h"
#include "competitions/flujos_prueba.h"
#include "platform/win/crt.h"
#include "texts/tx_comp.h"

namespace {

class CopaFrancia : public PruebaFrancia {
protected:
    void SetUp() override
    {
        PruebaFrancia::SetUp();
        AnadirCompeticiones({1010, 1011, 3004});
        m_pCopa = dynamic_cast<CCopaFrancia*>(Lista().Buscar(3004));
        m_pPrimera = dynamic_cast<CFrance1*>(Lista().Buscar(1010));
        ASSERT_NE(m_pCopa, nullptr);
        ASSERT_NE(m_pPrimera, nullptr);
    }
    int Contar(const CBombo& bombo)
    {
        int n = 0;
        for (uint16_t t : m_pCopa->Entrantes().GetIds())
            n += bombo.Contiene(t) ? 1 : 0;
        return n;
    }
    // Plays a round on its date: the first-drawn side wins each tie.
    void JugarRonda(int r)
    {
        const CNXDate fecha = m_pCopa->FechasRonda(r)[0];
        Dia(*m_pCopa, fecha, [&] {
            for (CPartido& p : m_pCopa->PartidosRonda(r)) {
                p.m_nGolesLocal = 1;
                p.m_nGolesVisitante = 0;
            }
        });
    }

    CCopaFrancia* m_pCopa = nullptr;
    CFrance1* m_pPrimera = nullptr;
};

TEST_F(CopaFrancia, TreintaYDosEntrantesYFechas)
{
    for (int vez = 0; vez < 10; ++vez) {
        klb_srand(static_cast<unsigned>(vez + 1));
        ASSERT_TRUE(m_pCopa->EstaLista());
        EXPECT_TRUE(m_pCopa->EntrantesValidos());
        EXPECT_EQ(m_pCopa->GetNumEquipos(), 32);
        const int f = Contar(m_pCopa->BomboPrimera()), s = Contar(m_pCopa->BomboSegunda());
        EXPECT_GE(f, 13);
        EXPECT_LE(f, 17);
        EXPECT_GE(s, 10);
        EXPECT_LE(s, 14);
        EXPECT_EQ(f + s + Contar(m_pCopa->BomboOtros()), 32);
        EXPECT_EQ(m_pCopa->GetFase(), CCopaNacional::kFaseSinSortear);
    }
    EXPECT_EQ(m_pCopa->GetNumFechas(), 63);
    EXPECT_EQ(*m_pCopa->GetFecha(0), CNXDate(20, 1, 2001));
    EXPECT_EQ(*m_pCopa->GetFecha(31), CNXDate(20, 1, 2001));
    EXPECT_EQ(*m_pCopa->GetFecha(32), CNXDate(10, 2, 2001));
    EXPECT_EQ(*m_pCopa->GetFecha(62), CNXDate(26, 5, 2001));
    EXPECT_EQ(m_pCopa->GetFecha(63), nullptr);
    // Past the last entrant the last one is answered.
    EXPECT_EQ(m_pCopa->GetEquipo(40), m_pCopa->GetEquipo(31));
}

TEST_F(CopaFrancia, ReglaDeCasa)
{
    const uint16_t primera = 501, segunda = 509, otro = OtrosFranceses()[0];
    ASSERT_TRUE(m_pCopa->BomboOtros().Contiene(otro) || !m_pCopa->BomboPrimera().Contiene(otro));
    struct {
        uint16_t a, b;
        bool primeroEnCasa;
    } casos[] = {
        {segunda, primera, true}, {primera, segunda, true}, {otro, primera, true},
        {primera, otro, false},   {primera, 502, false},    {segunda, 511, true},
    };
    for (auto& c : casos) {
        if (m_pCopa->BomboOtros().Contiene(otro) || (c.a != otro && c.b != otro)) {
            EXPECT_EQ(m_pCopa->JuegaEnCasaPrimero(c.a, c.b), c.primeroEnCasa) << c.a << "-" << c.b;
        }
    }
}

TEST_F(CopaFrancia, RondasSorteadasDespuesYFinalEnSuEstadio)
{
    klb_srand(5);
    // Round 1 is drawn on the first prepared date, in entrant order.
    const CNXDate ronda1 = m_pCopa->FechasRonda(1)[0];
    Dia(*m_pCopa, CNXDate(1, 9, 2000));
    EXPECT_EQ(m_pCopa->GetFase(), 1);
    for (int j = 0; j < 16; ++j) {
        const CPartido& p = m_pCopa->PartidosRonda(1)[j];
        const uint16_t a = m_pCopa->Entrantes().GetId(2 * j), b = m_pCopa->Entrantes().GetId(2 * j + 1);
        EXPECT_EQ(p.m_nLocal, m_pCopa->JuegaEnCasaPrimero(a, b) ? a : b);
        EXPECT_EQ(p.m_nEstadio, p.m_nLocal);
    }
    JugarRonda(1);
    EXPECT_EQ(m_pCopa->EquiposRonda(2)[15] != 0, true) << "sixteen winners in round 2";
    // Not drawn on the date of round 1 itself, only on a later one.
    Dia(*m_pCopa, ronda1);
    EXPECT_EQ(m_pCopa->GetFase(), 1);
    Dia(*m_pCopa, CNXDate(11, 2, 2001));
    EXPECT_EQ(m_pCopa->GetFase(), 2);
    for (int r = 2; r <= 4; ++r) {
        JugarRonda(r);
        CNXDate siguiente = m_pCopa->FechasRonda(r)[0];
        siguiente.DiaSiguiente();
        Dia(*m_pCopa, siguiente);
        EXPECT_EQ(m_pCopa->GetFase(), r + 1);
    }
    EXPECT_EQ(m_pCopa->PartidosRonda(5)[0].m_nEstadio, CCopaFrancia::kEstadioFinal);
    const uint16_t finalistas[2] = {m_pCopa->EquiposRonda(5)[0], m_pCopa->EquiposRonda(5)[1]};
    EXPECT_EQ(m_pCopa->GetRondasSuperadas(finalistas[0]), 4);
    EXPECT_EQ(m_pCopa->GetRondasSuperadas(finalistas[1]), 4);
    EXPECT_EQ(m_pCopa->GetRondasSuperadas(999), -1);
    EXPECT_NE(m_pCopa->GetPuestoActual(finalistas[0]), 0) << "not champion before the final";
    JugarRonda(5);
    EXPECT_EQ(m_pCopa->GetFase(), CCopaNacional::kFaseTerminada);
    EXPECT_NE(m_pCopa->GetCampeon(), 0);
    EXPECT_EQ(m_pCopa->GetPuestoActual(m_pCopa->GetCampeon()), 0);
    EXPECT_EQ(m_pCopa->GetPuestoActual(m_pCopa->GetSubcampeon()), 1);
    // A beaten semi-finalist reached level 2.
    for (uint16_t t : m_pCopa->EquiposRonda(4)) {
        if (t != finalistas[0] && t != finalistas[1]) {
            EXPECT_EQ(m_pCopa->GetPuestoActual(t), 2);
        }
    }
}

TEST_F(CopaFrancia, PlazaEuropeaYDesempate)
{
    klb_srand(7);
    Dia(*m_pCopa, CNXDate(1, 9, 2000));
    for (int r = 1; r <= 4; ++r) {
        JugarRonda(r);
        CNXDate siguiente = m_pCopa->FechasRonda(r)[0];
        siguiente.DiaSiguiente();
        Dia(*m_pCopa, siguiente);
    }
    JugarRonda(5);
    // The first division has not settled its places: nothing yet.
    EXPECT_EQ(m_pCopa->GetPlazaEuropa(), 0);
    // Both finalists hold Champions League places: the beaten semi-finalists play off.
    m_pPrimera->AsignarPlazasEuropeas(0, 0, 0, FinalistasPrimero(*m_pCopa, CFrance1::kEquiposDefecto));
    ComprobarDesempateDeSemifinalistas(*m_pCopa, CNXDate(1, 6, 2001), [&](CPartido&, const CNXDate& manana) {
        char texto[64];
        EXPECT_STREQ(m_pCopa->DescribirFecha(0, manana, texto, sizeof texto), tx_comp::TX_DESEMPATE);
    });
}

TEST_F(CopaFrancia, RegistrosIdaYVueltaExactos)
{
    klb_srand(9);
    Dia(*m_pCopa, CNXDate(1, 9, 2000));
    struct {
        CCompeticion* c;
        const char* fichero;
        size_t etiqueta;
    } casos[] = {{m_pPrimera, "f1.bin", 8}, {Lista().Buscar(1011), "f2.bin", 8}, {m_pCopa, "cf.bin", 8}};
    for (auto& c : casos) {
        SCOPED_TRACE(c.fichero);
        const std::vector<uint8_t> bytes = RegistroEnBytes(*c.c, m_carpeta, c.fichero);
        ASSERT_GT(bytes.size(), 20u);
        EXPECT_EQ(bytes[c.etiqueta - 1], 0x1A);
        // Read back into a fresh competition of the id and written again: the same bytes.
        int32_t id = c.c->GetId();
        std::unique_ptr<CCompeticion> otra(CrearCompeticion(&id));
        EXPECT_TRUE(RegistroLeido(*otra, c.fichero));
        EXPECT_EQ(RegistroEnBytes(*otra, m_carpeta, "otra.bin"), bytes);
        // A wrong tag byte, a short record, a wrong count: false and the stream back at the start.
        const std::vector<std::vector<uint8_t>> malos = {
            ConByte(bytes, c.etiqueta - 1, 0),
            PrimerosBytes(bytes, bytes.size() / 2),
            // a count or flag right after the tag
            ConByte(bytes, c.etiqueta + 2, static_cast<uint8_t>(bytes[c.etiqueta + 2] + 1)),
        };
        for (size_t i = 0; i < malos.size(); ++i) {
            int32_t posicion = 0;
            const bool leido = CargarTrasPrefijo(*otra, m_carpeta, malos[i], posicion);
            if (i < 2) {
                EXPECT_FALSE(leido) << i;
            }
            if (!leido) {
                EXPECT_EQ(posicion, 3) << i;
            }
        }
    }
}

TEST_F(CopaFrancia, FicherosDeActualizacion)
{
    klb_srand(4);
    // The first division's own record: read, then deleted.
    char ruta[260];
    ASSERT_TRUE(RutaActualizacion("FRAN1", 0, ruta, sizeof ruta));
    EXPECT_STREQ(ruta + 1, ":actliga\\FRAN1000.CPT");
    const auto disco1 = m_carpeta / "actliga" / "FRAN1000.CPT";
    EscribirBytesEn(disco1, RegistroEnBytes(*m_pPrimera, m_carpeta, "f1.bin"));
    m_pPrimera->Partido(0, 0)->m_nGolesLocal = 7;
    EXPECT_TRUE(m_pPrimera->LeerActualizacion());
    EXPECT_FALSE(std::filesystem::exists(disco1));
    EXPECT_EQ(m_pPrimera->Partido(0, 0)->m_nGolesLocal, 0) << "the record replaced the state";
    // Another competition's record under the same prefix stays on disk, nothing changes.
    const auto disco2 = m_carpeta / "actliga" / "FRAN2000.CPT";
    auto* segunda = dynamic_cast<CFrance2*>(Lista().Buscar(1011));
    ASSERT_NE(segunda, nullptr);
    EscribirBytesEn(disco2, RegistroEnBytes(*m_pPrimera, m_carpeta, "f1b.bin"));
    const std::vector<uint8_t> antes = RegistroEnBytes(*segunda, m_carpeta, "antes.bin");
    EXPECT_TRUE(segunda->LeerActualizacion());
    EXPECT_TRUE(std::filesystem::exists(disco2));
    EXPECT_EQ(RegistroEnBytes(*segunda, m_carpeta, "despues.bin"), antes);
    // A damaged own record stays on disk, the answer is false and the league is as it was.
    ComprobarActualizacionCortada(*segunda, disco2, m_carpeta, 40);
    // The cup without a file keeps its entrants and phase 7.
    EXPECT_TRUE(m_pCopa->LeerActualizacion());
    EXPECT_EQ(m_pCopa->GetFase(), CCopaNacional::kFaseSinSortear);
}

}  // namespace
