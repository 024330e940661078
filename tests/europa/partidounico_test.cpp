// The one-match cups: which games create them, their match on its date (venue, price, the double,
// a shoot-out counted as a draw), the Intercontinental finalists and notice, the season change, the
// saved records and the update files.
#include <memory>

#include "comun/partido_prueba.h"
#include "competitions/europa/partidounico.h"
#include "competitions/fabrica.h"
#include "europa_comun.h"
#include "platform/win/crt.h"
#include "texts/tx_comp.h"

namespace {

// A competition that only answers a champion and a runner-up.
class CCampeonPrueba : public CCompeticionPrueba {
public:
    // Both answers are fixed when it is built, so a test can put one in the list under a league's
    // or a cup's id and choose who qualifies from it.
    CCampeonPrueba(int32_t id, uint16_t campeon, uint16_t subcampeon) : CCompeticionPrueba(id)
    {
        m_nCampeonPrueba = campeon;
        m_nSubcampeonPrueba = subcampeon;
    }
    uint16_t GetCampeon() override { return m_nCampeonPrueba; }
    uint16_t GetSubcampeon() override { return m_nSubcampeonPrueba; }
    uint16_t m_nCampeonPrueba, m_nSubcampeonPrueba;
};

// The helpers here drive a cup through its two-pass calls: ProcesarFecha with true prepares a date
// and with false plays it; CambioTemporada with true collects the entrants and with false applies
// them.
class PartidoUnico : public PruebaEuropa {
protected:
    // Adds the clubs the three cups start with, and 9001 for the Intercontinental draw. Only
    // missing ones are added, so a club the base fixture already has keeps its country; the rest
    // get country 99.
    void SetUp() override
    {
        PruebaEuropa::SetUp();
        for (uint16_t t : {505, 501, 204, 213, 9013, 9001})
            if (!m_paises.m_equipos.ExisteEquipo(t))
                m_paises.m_equipos.Anadir(t).pais = 99;
    }
    // Prepares the date, gives the match its result, plays the date.
    void Jugar(CCopaPartidoUnico& c, const CNXDate& fecha, int local, int visitante, int penLocal = -1, int penVisitante = -1)
    {
        // The cup is the current competition only while its two passes run; the pointer is cleared
        // at the end because the cups are locals of the tests.
        CContextoJuego::m_pCompeticionActual = &c;
        ASSERT_TRUE(c.ProcesarFecha(fecha, true));
        CPartido& p = *c.GetPartido();
        Marcador(p, local, visitante, penLocal, penVisitante);
        // No match is simulated here: the score and this mark are written by hand between the
        // passes, and the second pass takes its champion from them.
        p.m_bJugado = 1;
        ASSERT_TRUE(c.ProcesarFecha(fecha, false));
        CContextoJuego::m_pCompeticionActual = nullptr;
    }
    // Runs both passes of a season change. When the first is expected to fail the second is not
    // run, so the caller can check that the cup is unchanged. Either way the pointer passed
    // through must still be null.
    void Cambio(CCompeticion& c, bool esperado = true)
    {
        void* t = nullptr;
        ASSERT_EQ(c.CambioTemporada(0, true, &t), esperado);
        if (esperado) {
            ASSERT_TRUE(c.CambioTemporada(0, false, &t));
        }
        EXPECT_EQ(t, nullptr);
    }
};

TEST_F(PartidoUnico, LaFabricaLasCreaSegunLosPaisesActivos)
{
    struct Caso {
        bool varios;
        int32_t id;
        bool existe;
    };
    const Caso casos[] = {{false, 4003, false}, {false, 4002, false}, {false, 6001, true},
                          {true, 4003, true},   {true, 4002, true},   {true, 6001, true}};
    for (const Caso& caso : casos) {
        // The option has to be set before the cup is created, as the factory's answer depends on
        // it: with option 8 off, 4003 and 4002 give null and 6001 is still created.
        SetOpcion(8, caso.varios);
        std::unique_ptr<CCompeticion> c(CrearCompeticion(&caso.id));
        EXPECT_EQ(c != nullptr, caso.existe) << caso.id << " " << caso.varios;
        if (c) {
            EXPECT_EQ(c->GetId(), caso.id);
        }
    }
}

TEST_F(PartidoUnico, SupercopaFranciaEnEl502ConPrecioYSoloEnSuFecha)
{
    CSupercopaFrancia c;
    EXPECT_EQ(c.GetEquipo(0), 505);
    EXPECT_EQ(c.GetEquipo(1), 501);
    // Past its two entrants this cup answers 0, unlike the Italian one, which gives its second
    // entrant for index 5.
    EXPECT_EQ(c.GetEquipo(2), 0);
    EXPECT_EQ(*c.GetFecha(0), CNXDate(22, 7, 2000));
    EXPECT_EQ(c.GetPartido()->m_nEstadio, 502);
    EXPECT_FALSE(c.ProcesarFecha(CNXDate(21, 7, 2000), true));
    // A refused date leaves the match unprepared: the takings still hold -1.
    EXPECT_EQ(c.GetPartido()->m_anTaquilla[0], -1);
    char texto[32];
    EXPECT_EQ(c.DescribirFecha(0, CNXDate(21, 7, 2000), texto, sizeof texto), nullptr);
    EXPECT_STREQ(c.DescribirFecha(0, CNXDate(22, 7, 2000), texto, sizeof texto), tx_comp::TX_FINAL);
    EXPECT_EQ(c.DescribirFecha(1, CNXDate(22, 7, 2000), texto, sizeof texto), nullptr);
    // Before the match no club has the title.
    EXPECT_EQ(c.GetPuestoActual(505), 1);
    // Cleared so that the bits checked below can only come from this preparing pass.
    CContextoJuego::m_nCambiosDia = 0;
    ASSERT_TRUE(c.ProcesarFecha(CNXDate(22, 7, 2000), true));
    const CPartido& p = *c.GetPartido();
    EXPECT_EQ(p.m_anTaquilla[0], 100);
    EXPECT_EQ(p.m_nPrecio, 5000);
    // With no first leg to add up, a level match can only be settled on the day, so extra time and
    // penalties must both be on.
    EXPECT_EQ(p.m_nIdaLocal, CPartido::kSinIda);
    EXPECT_EQ(p.m_bProrroga, 1);
    EXPECT_EQ(p.m_bPenaltis, 1);
    // Both bits, 0x20000 and 0x2000, must be set; comparing with the whole mask fails if just one
    // is, and other bits are allowed.
    EXPECT_EQ(CContextoJuego::m_nCambiosDia & 0x22000u, 0x22000u);
    // An away win, so the champion below cannot simply be the first entrant.
    c.GetPartido()->m_nGolesLocal = 0;
    c.GetPartido()->m_nGolesVisitante = 2;
    c.GetPartido()->m_bJugado = 1;
    ASSERT_TRUE(c.ProcesarFecha(CNXDate(22, 7, 2000), false));
    EXPECT_EQ(c.GetCampeon(), 501);
    EXPECT_EQ(c.GetSubcampeon(), 505);
    // Places count from 0: the champion's is 0, and the other club's stays 1 as it was before the
    // match.
    EXPECT_EQ(c.GetPuestoActual(501), 0);
    EXPECT_EQ(c.GetPuestoActual(505), 1);
    // Played: the date does nothing more.
    EXPECT_FALSE(c.ProcesarFecha(CNXDate(22, 7, 2000), true));
    // The playing pass is refused too, so a result cannot be counted twice.
    EXPECT_FALSE(c.ProcesarFecha(CNXDate(22, 7, 2000), false));
    EXPECT_EQ(c.GetCampeon(), 501);
}

TEST_F(PartidoUnico, TandaDePenaltisCuentaComoEmpate)
{
    // The shoot-out names the champion, whichever side wins it; the match counts as a draw.
    struct Caso {
        int penLocal, penVisitante;
        uint16_t campeon;
    };
    // The same 1-1 ends once each way: 3-4 on penalties gives the title to the away side, 501, and
    // 4-3 to the home side, 505.
    for (const Caso& caso : {Caso{3, 4, 501}, Caso{4, 3, 505}}) {
        CSupercopaFrancia c;
        Jugar(c, CNXDate(22, 7, 2000), 1, 1, caso.penLocal, caso.penVisitante);
        EXPECT_EQ(c.GetCampeon(), caso.campeon) << caso.penLocal << "-" << caso.penVisitante;
        for (uint16_t t : {505, 501}) {
            EXPECT_EQ(c.GetPartidosJugados(t), 1) << t;
            EXPECT_EQ(c.GetPartidosEmpatados(t), 1) << t;
            EXPECT_EQ(c.GetPartidosGanados(t), 0) << t;
            // One goal each, from the 1-1: the shoot-out's goals are not added to the club's
            // figures.
            EXPECT_EQ(c.GetGolesFavor(t), 1) << t;
        }
        // A club outside the match gets 0, not the figures of one of the sides.
        EXPECT_EQ(c.GetPartidosJugados(1), 0);
    }
}

TEST_F(PartidoUnico, CambioDeTemporadaConElDobleneteYNuevaFecha)
{
    SetOpcion(8, true);
    struct Caso {
        const char* nombre;
        int32_t liga, copa;
        uint16_t campeonLiga, campeonCopa, subcampeonCopa;
        uint16_t local, visitante;
    };
    // The league champion goes first and the cup winner second. In a double the cup's runner-up
    // takes the second place: 503 wins both in France, so 504 meets it instead of 503 playing
    // itself.
    const Caso casos[] = {
        {"francia", 1010, 3004, 503, 510, 504, 503, 510},
        {"francia doblete", 1010, 3004, 503, 503, 504, 503, 504},
        {"italia", 1007, 3003, 201, 216, 203, 201, 216},
        {"italia doblete", 1007, 3003, 201, 201, 203, 201, 203},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Emptied for each case, so that the change cannot find the league and cup of the case
        // before.
        Lista().BorrarTodas();
        Lista().m_aCompeticiones.Anadir(new CCampeonPrueba(caso.liga, caso.campeonLiga, 0));
        Lista().m_aCompeticiones.Anadir(new CCampeonPrueba(caso.copa, caso.campeonCopa, caso.subcampeonCopa));
        Lista().SetTemporada(1);
        std::unique_ptr<CCopaPartidoUnico> c;
        if (caso.liga == 1010)
            c = std::make_unique<CSupercopaFrancia>();
        else
            c = std::make_unique<CSupercopaItalia>();
        // Leftover values from a past edition, which the change must reset to 0.
        c->m_nCampeon = 9;
        c->m_nSubcampeon = 8;
        Cambio(*c);
        EXPECT_EQ(c->GetEquipo(0), caso.local);
        EXPECT_EQ(c->GetEquipo(1), caso.visitante);
        EXPECT_EQ(c->GetPartido()->m_nLocal, caso.local);
        EXPECT_EQ(c->GetPartido()->m_nVisitante, caso.visitante);
        EXPECT_FALSE(c->GetPartido()->m_bJugado);
        // The French cup at its fixed ground, the Italian one at the league champion's.
        EXPECT_EQ(c->GetPartido()->m_nEstadio, caso.liga == 1010 ? 502 : caso.local);
        EXPECT_EQ(c->GetCampeon(), 0);
        EXPECT_EQ(c->GetSubcampeon(), 0);
        // The season 2001/02: the same weekday, nearest the same day and month.
        const CNXDate base = caso.liga == 1010 ? CNXDate(22, 7, 2000) : CNXDate(8, 9, 2000);
        CNXDate esperada = base;
        // 364 days are exactly 52 weeks, which keeps the weekday: Saturday 22 July 2000 becomes
        // Saturday 21 July 2001.
        esperada.SumarDias(364);
        EXPECT_EQ(*c->GetFecha(0), esperada);
    }
    // Without the cup the collect pass fails and nothing changes.
    Lista().BorrarTodas();
    // The league champion, 503, is there to be collected, yet the entrant must stay 505: half a
    // pair of finalists is not applied.
    Lista().m_aCompeticiones.Anadir(new CCampeonPrueba(1010, 503, 0));
    CSupercopaFrancia sola;
    Cambio(sola, false);
    EXPECT_EQ(sola.GetEquipo(0), 505);
}

TEST_F(PartidoUnico, SupercopaItaliaTextosYExtranjeros)
{
    CSupercopaItalia c;
    // The league champion (second stored) is entrant 0 and at home at its own ground.
    EXPECT_EQ(c.GetEquipo(0), 213);
    EXPECT_EQ(c.GetEquipo(1), 204);
    EXPECT_EQ(c.GetEquipo(5), 204);
    EXPECT_EQ(c.GetPartido()->m_nLocal, 213);
    EXPECT_EQ(c.GetPartido()->m_nEstadio, 213);
    char texto[32];
    // This cup gives its text for a date that is not its own and for any of the arguments tried;
    // the French one answers null to both.
    EXPECT_STREQ(c.DescribirFecha(3, CNXDate(1, 1, 2001), texto, sizeof texto), tx_comp::TX_FINAL);
    EXPECT_STREQ(c.GetTextoNivel(1), tx_comp::TX_OBJSUBCAMP);
    EXPECT_STREQ(c.GetTextoLimitePlantilla(), tx_comp::TX_ERROR_EXTR_6);
    EXPECT_TRUE(c.EsPaisExtranjero(3));
    CSupercopaFrancia f;
    EXPECT_FALSE(f.EsPaisExtranjero(3));
    EXPECT_STREQ(f.GetTextoNivel(1), tx_comp::TX_OBJ1);
    ASSERT_TRUE(c.ProcesarFecha(CNXDate(8, 9, 2000), true));
    EXPECT_EQ(c.GetPartido()->m_anTaquilla[0], 95);
    EXPECT_EQ(c.GetPartido()->m_anReglas[0], 7);
    EXPECT_NE(c.GetPartido()->m_nPrecio, 5000);
}

TEST_F(PartidoUnico, IntercontinentalFinalistasAvisoYEstadio)
{
    CRegistroEuropa& r = m_registro;
    Registros({4, 9013}, {});
    CCopaIntercontinental c;
    EXPECT_TRUE(c.EsCopaInternacional());
    // The ground is neither finalist's, and it must be the same after the change below brings in
    // two new clubs.
    EXPECT_EQ(c.GetPartido()->m_nEstadio, 9900);
    Jugar(c, CNXDate(29, 11, 2000), 2, 1);
    EXPECT_EQ(c.GetCampeon(), 4);
    EXPECT_EQ(r.Avisos(9013, CCopaIntercontinental::kAvisoSubcampeon), 1);
    EXPECT_EQ(r.Avisos(4, CCopaIntercontinental::kAvisoSubcampeon), 0);

    // The finalists from the two continental cups.
    Lista().m_aCompeticiones.Anadir(new CCampeonPrueba(5002, 303, 0));
    Lista().m_aCompeticiones.Anadir(new CCampeonPrueba(5004, 9001, 0));
    Cambio(c);
    EXPECT_EQ(c.GetEquipo(0), 303);
    EXPECT_EQ(c.GetEquipo(1), 9001);
    EXPECT_EQ(c.GetPartido()->m_nEstadio, 9900);
    // Still entrants without a match record.
    c.LiberarPartido();
    // The answer has to come from the stored entrants, since the match that also names them has
    // been freed.
    EXPECT_TRUE(c.EsParticipante(9001));
}

TEST_F(PartidoUnico, IntercontinentalSorteaFinalistasEntreLosQueExisten)
{
    // A champion of 0 counts as none, and 5004 is not in the list at all, so both finalists have
    // to be drawn.
    Lista().m_aCompeticiones.Anadir(new CCampeonPrueba(5002, 0, 0));
    // Of the South American list only 9001, 9011 and 9013 exist here.
    for (unsigned semilla = 1; semilla <= 20; ++semilla) {
        // Twenty fixed seeds try different draws, and a failure comes back with the same seed.
        klb_srand(semilla);
        CCopaIntercontinental c;
        Cambio(c);
        const uint16_t e = c.GetEquipo(0), s = c.GetEquipo(1);
        EXPECT_NE(std::find(std::begin(CCopaIntercontinental::kEuropeos), std::end(CCopaIntercontinental::kEuropeos), e),
                  std::end(CCopaIntercontinental::kEuropeos));
        EXPECT_TRUE(Entorno::ExisteEquipo(e)) << e;
        EXPECT_TRUE(s == 9013 || s == 9001 || s == 9011) << s;
    }
    // A list with no club that exists ends with none: that side is empty and loses by walkover, and
    // the new edition still moves to the season under way.
    EXPECT_EQ(CCopaIntercontinental::SortearExistente(std::vector<uint16_t>{60001, 60002}.data(), 2), 0);
    // Removes the last South American candidates, so the draw for entrant 1 runs out of clubs
    // while the European one still succeeds.
    for (uint16_t t : {9001, 9011, 9013})
        m_paises.m_equipos.m_equipos.erase(t);
    Lista().SetTemporada(1);
    CCopaIntercontinental c;
    Cambio(c);
    EXPECT_EQ(c.GetEquipo(1), 0);
    const uint16_t europeo = c.GetEquipo(0);
    ASSERT_NE(europeo, 0);
    CNXDate fecha(29, 11, 2000);
    fecha.SumarDias(364);
    EXPECT_EQ(*c.GetFecha(0), fecha);
    // No score and no played mark are set here: with one side empty, the two passes alone must
    // name the other club champion.
    ASSERT_TRUE(c.ProcesarFecha(fecha, true));
    ASSERT_TRUE(c.ProcesarFecha(fecha, false));
    EXPECT_EQ(c.GetCampeon(), europeo);
}

TEST_F(PartidoUnico, RegistrosIdaYVueltaYEtiquetaErronea)
{
    std::unique_ptr<CCopaPartidoUnico> copas[] = {std::make_unique<CSupercopaFrancia>(),
                                                  std::make_unique<CSupercopaItalia>(),
                                                  std::make_unique<CCopaIntercontinental>()};
    const char* etiquetas[] = {"TFRAN", "SCITA", "INTER"};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(etiquetas[k]);
        CCopaPartidoUnico& a = *copas[k];
        // Recognisable values, so that a cup read back cannot pass with its defaults.
        a.m_nCampeon = 77;
        a.GetPartido()->m_nGolesLocal = 3;
        const auto bytes = RegistroEnBytes(a, m_carpeta, "a.bin");
        ASSERT_GT(bytes.size(), 6u);
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 5), etiquetas[k]);
        // The record opens with the five letters of the cup's tag and this byte; the damage below
        // starts from it.
        EXPECT_EQ(bytes[5], 0x1A);
        std::unique_ptr<CCopaPartidoUnico> b;
        // The reader must be of the same class as the writer, as each class has its own tag.
        if (k == 0)
            b = std::make_unique<CSupercopaFrancia>();
        else if (k == 1)
            b = std::make_unique<CSupercopaItalia>();
        else
            b = std::make_unique<CCopaIntercontinental>();
        ASSERT_TRUE(RegistroLeido(*b, "a.bin"));
        EXPECT_EQ(b->GetCampeon(), 77);
        // Writing the copy again and comparing all the bytes covers every saved field, not just
        // the champion.
        EXPECT_EQ(RegistroEnBytes(*b, m_carpeta, "b.bin"), bytes);
        // Two kinds of damage: 5 stands for a record of full length with its sixth byte changed,
        // the other value for one that lacks its last byte.
        for (size_t corte : {size_t{5}, bytes.size() - 1}) {
            auto mal = bytes;
            if (corte == 5)
                mal[5] = 0x1B;
            else
                mal.resize(corte);
            // One byte goes in front, so the record starts at offset 1, the figure passed to
            // RegistroRechazado.
            mal.insert(mal.begin(), 0x55);
            EscribirBytesEn(m_carpeta / "mal.bin", mal);
            EXPECT_TRUE(RegistroRechazado(*b, "mal.bin", 1)) << corte;
        }
    }
}

TEST_F(PartidoUnico, FicheroDeActualizacion)
{
    CCopaIntercontinental a;
    a.SetNumeroFichero(3);
    a.m_nCampeon = 401;
    // Taken before the update file is written, because writing it frees the match and the cup
    // could no longer give the same record.
    const auto bytes = RegistroEnBytes(a, m_carpeta, "a.bin");
    ASSERT_TRUE(a.EscribirActualizacion());
    EXPECT_EQ(a.GetPartido(), nullptr);
    // With its match freed, the cup answers no even for its own date and entrant.
    EXPECT_FALSE(a.TienePartido(a.m_Fecha, 4));
    const auto disco = m_carpeta / "actliga" / "INTER003.CPT";
    ASSERT_TRUE(std::filesystem::exists(disco));
    // Three bytes short: the reading fails, the file stays on disk and the cup keeps its champion
    // at 0.
    auto corto = bytes;
    corto.resize(bytes.size() - 3);
    EscribirBytesEn(disco, corto);
    CCopaIntercontinental b;
    b.SetNumeroFichero(3);
    EXPECT_FALSE(b.LeerActualizacion());
    EXPECT_TRUE(std::filesystem::exists(disco));
    EXPECT_EQ(b.GetCampeon(), 0);
    EscribirBytesEn(disco, bytes);
    EXPECT_TRUE(b.LeerActualizacion());
    // A file read whole is deleted, so the same update is not applied twice.
    EXPECT_FALSE(std::filesystem::exists(disco));
    EXPECT_EQ(b.GetCampeon(), 401);
    // No file: nothing to read.
    EXPECT_TRUE(b.LeerActualizacion());
}

}  // namespace
