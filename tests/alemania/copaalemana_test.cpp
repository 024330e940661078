// The German cup: its 32 entrants from the three lists, the first round's order and home rule, the
// human-managed club brought in, the later draws on their days, the final's stadium, the European
// place with the semi-finalists' decider, the saved record, the update file, a world short of
// clubs and the season change after the divisions.
#include "alemania_comun.h"
#include "comun/enlace_competiciones_juego.h"

#include <set>

#include "competitions/actualizacion.h"
#include "competitions/alemania/copaalemana.h"
#include "competitions/flujos_prueba.h"
#include "core/jugador.h"
#include "platform/win/crt.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_de.h"

namespace {

// The using-declarations open the phase, champion and runner-up to the tests, which set them
// directly to reach a finished cup or a given phase without playing the rounds before it.
class CCopaAlemanaAbierta : public CCopaAlemana {
public:
    using CCopaAlemana::m_nCampeon;
    using CCopaAlemana::m_nFase;
    using CCopaAlemana::m_nSubcampeon;
};

// Registered in Crear under id 3005, so the list holds the opened subclass. The static_casts on
// the cup found in the list depend on this, as the CPrimeraAbierta and CSegundaPrueba ones do on
// the functions for 1012 and 1013.
CCompeticion* CrearCopaAbierta()
{
    return new CCopaAlemanaAbierta();
}
CCompeticion* CrearPrimera()
{
    return new CPrimeraAbierta();
}
CCompeticion* CrearSegunda()
{
    return new CSegundaPrueba();
}
CCompeticion* CrearEuropea()
{
    return new CCopaEuropeaPrueba(5002);
}

class CopaAlemana : public PruebaAlemania {
protected:
    // The creators are registered before any id is added, since AnadirPorId names a competition
    // only by its id. The divisions go in ahead of the cup, and the season-change test needs that
    // order.
    void Crear(bool conPrimera = false)
    {
        Creador(3005, &CrearCopaAbierta);
        Creador(1012, &CrearPrimera);
        Creador(1013, &CrearSegunda);
        Creador(5002, &CrearEuropea);
        if (conPrimera) {
            ASSERT_TRUE(Lista().AnadirPorId(1012));
            ASSERT_TRUE(Lista().AnadirPorId(1013));
        }
        ASSERT_TRUE(Lista().AnadirPorId(3005));
        Lista().Inicializar();
        Lista().CargarTodas();
        m_pCopa = static_cast<CCopaAlemanaAbierta*>(Lista().Buscar(3005));
        m_pPrimera = static_cast<CPrimeraAbierta*>(Lista().Buscar(1012));
    }
    // Plays every match of the cup's current round on its date with the home side winning.
    void JugarRonda(const CNXDate& fecha)
    {
        // The round is looked up when the callback runs, from the phase of that moment. A 2-0
        // leaves no tie level, so the home club goes through each time and the final's home side
        // is the champion.
        Dia(*m_pCopa, fecha, [&] {
            for (CPartido& p : m_pCopa->PartidosRonda(m_pCopa->GetFase())) {
                p.m_nGolesLocal = 2;
                p.m_nGolesVisitante = 0;
            }
        });
    }
    CCopaAlemanaAbierta* m_pCopa = nullptr;
    CPrimeraAbierta* m_pPrimera = nullptr;
};

TEST_F(CopaAlemana, TreintaYDosEntrantesDeLasTresListas)
{
    Crear();
    // Collects the different splits of first- and second-division entrants seen over the 40 seeds,
    // to prove that the shares vary.
    std::set<int> repartos;
    for (unsigned semilla = 1; semilla <= 40; ++semilla) {
        SCOPED_TRACE(semilla);
        klb_srand(semilla);
        // Asked again under each seed, EstaLista draws a fresh set of entrants while the cup is
        // still undrawn, so one cup serves all 40 passes.
        ASSERT_TRUE(m_pCopa->EstaLista());
        ASSERT_TRUE(m_pCopa->EntrantesValidos());
        ASSERT_EQ(m_pCopa->GetNumEquipos(), 32);
        EXPECT_EQ(m_pCopa->GetFase(), CCopaNacional::kFaseSinSortear);
        // The first-division clubs first, then the second division's, then the others.
        int nA = 0, nB = 0, nC = 0;
        std::set<uint16_t> distintos;
        for (int i = 0; i < 32; ++i) {
            const uint16_t t = m_pCopa->GetEquipo(i);
            distintos.insert(t);
            const bool a = m_pCopa->BomboPrimera().Contiene(t), b = m_pCopa->BomboSegunda().Contiene(t),
                       c = m_pCopa->BomboOtros().Contiene(t);
            // Adding the three bools demands membership of exactly one pool: a club in two pools
            // gives 2, a stranger 0.
            ASSERT_EQ(a + b + c, 1) << t;
            if (a) {
                // A first-division club found after one from another pool fails here, and the nC
                // check below does the same for the second division, so the entrants must come in
                // three unbroken blocks.
                ASSERT_EQ(nB + nC, 0) << i;
                ++nA;
            } else if (b) {
                ASSERT_EQ(nC, 0) << i;
                ++nB;
            } else {
                ++nC;
            }
        }
        EXPECT_EQ(distintos.size(), 32u);
        // 18 x (75..99) / 100 and 18 x (50..74) / 100.
        EXPECT_GE(nA, 13);
        // Integer division sets the bounds: 18 x 75 / 100 is 13 and 18 x 99 / 100 is 17; for the
        // second division 18 x 50 / 100 is 9 and 18 x 74 / 100 is 13. The others fill what is left
        // of 32, from 2 to 10 places.
        EXPECT_LE(nA, 17);
        EXPECT_GE(nB, 9);
        EXPECT_LE(nB, 13);
        EXPECT_EQ(nC, 32 - nA - nB);
        // Packs the two counts into one key, so 15 and 11 give 1511. Neither reaches 100, so
        // different splits never share a key.
        repartos.insert(nA * 100 + nB);
        for (uint16_t t : m_pCopa->BomboOtros().GetIds())
            EXPECT_EQ(Entorno::PaisDeEquipo(t), 2);
    }
    EXPECT_GT(repartos.size(), 3u) << "the shares are drawn";
    EXPECT_EQ(m_pCopa->BomboOtros().GetNum(), 28) << "64 - 18 - 18 draws, every other German club";
    // The dates: 63 in all, slot 0 included; the last entrant answers past the end.
    EXPECT_EQ(m_pCopa->GetNumFechas(), 63);
    // One date per tie: 32 + 16 + 8 + 4 + 2 + 1 = 63. Slot 0 takes indexes 0 to 31, round 1 starts
    // at 32 and the final is the last, 62.
    EXPECT_EQ(*m_pCopa->GetFecha(0), CNXDate(25, 8, 2000));
    EXPECT_EQ(*m_pCopa->GetFecha(32), CNXDate(31, 10, 2000));
    EXPECT_EQ(*m_pCopa->GetFecha(62), CNXDate(26, 5, 2001));
    EXPECT_EQ(m_pCopa->GetEquipo(40), m_pCopa->GetEquipo(31));
    char texto[64];
    EXPECT_STREQ(m_pCopa->DescribirFecha(0, CNXDate(26, 5, 2001), texto, sizeof texto), tx_comp_de::ppcNomFaseBUNDES[5]);
    // A buffer of two characters cannot hold the round's name, and the answer must then be null
    // rather than a cut text.
    EXPECT_EQ(m_pCopa->DescribirFecha(0, CNXDate(26, 5, 2001), texto, 2), nullptr);
}

TEST_F(CopaAlemana, PrimeraRondaEnElOrdenDeEleccionYReglaDeCasa)
{
    Crear();
    klb_srand(11);
    m_pCopa->EstaLista();
    // The order of choice is copied before the draw, so that the ties are checked against the list
    // as it stood beforehand.
    std::vector<uint16_t> entrantes;
    for (int i = 0; i < 32; ++i)
        entrantes.push_back(m_pCopa->GetEquipo(i));
    // The day's change bits are static and outlast a call, so they are cleared first; otherwise
    // the zero expected at the end could fail on bits left from earlier.
    CContextoJuego::m_nCambiosDia = 0;
    Dia(*m_pCopa, CNXDate(1, 9, 2000));
    EXPECT_EQ(m_pCopa->GetFase(), 1);
    int conOtro = 0;
    // Entrants 2j and 2j + 1 meet in tie j. The second is at home unless the first comes from the
    // pool of others. As that pool is last in the list, a mixed tie has its outsider second and so
    // at home; in a tie of two outsiders the first one hosts.
    for (int j = 0; j < 16; ++j) {
        const uint16_t primero = entrantes[2 * j], segundo = entrantes[2 * j + 1];
        EXPECT_EQ(m_pCopa->EquiposRonda(1)[2 * j], primero);
        const CPartido& p = m_pCopa->PartidosRonda(1)[j];
        const bool otroPrimero = m_pCopa->BomboOtros().Contiene(primero);
        conOtro += otroPrimero || m_pCopa->BomboOtros().Contiene(segundo);
        EXPECT_EQ(p.m_nLocal, otroPrimero ? primero : segundo) << j;
        EXPECT_EQ(p.m_nVisitante, otroPrimero ? segundo : primero) << j;
        EXPECT_EQ(p.m_nEstadio, Entorno::EstadioDeEquipo(p.m_nLocal));
    }
    // Makes sure that the home rule was tried on at least one tie with a club from the third pool,
    // and not only on ties between division clubs.
    EXPECT_GT(conOtro, 0);
    EXPECT_EQ(CContextoJuego::m_nCambiosDia, 0u) << "nothing is played on the draw's day";
}

TEST_F(CopaAlemana, UnClubHumanoEntraEnElSorteoDeLaPrimeraRonda)
{
    const uint16_t humano = CCopaAlemana::kPrimeraDefecto[17];
    Registros(ConNivel(Alemanes(), 2), {humano});
    Crear();
    ComprobarQueElHumanoEntra(*m_pCopa, humano, 200, [&](bool estaba) {
        // A club the draw had already picked keeps its place, so the position is checked only when
        // it had to be brought in. Index 31 is the last entrant, hence the second club of the last
        // tie.
        if (!estaba) {
            EXPECT_EQ(m_pCopa->GetEquipo(31), humano) << "at the end of the list";
            EXPECT_EQ(m_pCopa->EquiposRonda(1)[31], humano);
        }
    });
}

TEST_F(CopaAlemana, RondasEnSusDiasYFinalEnSuEstadio)
{
    Crear();
    klb_srand(21);
    m_pCopa->EstaLista();
    Dia(*m_pCopa, CNXDate(1, 9, 2000));
    struct {
        CNXDate juego, antes, sorteo;
        // The phase reached by the draw that follows the matches, so the round played on that
        // row's date is fase - 1.
        int fase;
        uint32_t bit;
    } rondas[] = {
        {{31, 10, 2000}, {31, 10, 2000}, {1, 11, 2000}, 2, 0x280},
        {{28, 11, 2000}, {28, 11, 2000}, {29, 11, 2000}, 3, 0x400},
        {{19, 12, 2000}, {19, 12, 2000}, {20, 12, 2000}, 4, 0x800},
        {{7, 2, 2001}, {7, 2, 2001}, {8, 2, 2001}, 5, 0x1000},
    };
    for (auto& r : rondas) {
        SCOPED_TRACE(r.fase);
        CContextoJuego::m_nCambiosDia = 0;
        JugarRonda(r.juego);
        // Comparing with the whole mask matters in the first row: 0x280 has two bits and both must
        // be set, where a test for non-zero would accept either.
        EXPECT_EQ(CContextoJuego::m_nCambiosDia & r.bit, r.bit);
        EXPECT_EQ(m_pCopa->GetFase(), r.fase - 1) << "no draw on the round's own day";
        // The winners are already in the next round's list on the evening of the matches, although
        // the phase moves on only with the draw a day later.
        for (uint16_t t : m_pCopa->EquiposRonda(r.fase))
            EXPECT_NE(t, 0);
        Dia(*m_pCopa, r.sorteo);
        EXPECT_EQ(m_pCopa->GetFase(), r.fase);
        for (const CPartido& p : m_pCopa->PartidosRonda(r.fase)) {
            EXPECT_NE(p.m_nLocal, 0);
            EXPECT_EQ(p.m_nEstadio, r.fase == 5 ? 421 : Entorno::EstadioDeEquipo(p.m_nLocal));
        }
    }
    // The draws choose both home sides over the rounds.
    CContextoJuego::m_nCambiosDia = 0;
    // A copy, not a reference: the two finalists are noted before the match is played, and the
    // results are then compared with them.
    const CPartido final = m_pCopa->PartidosRonda(5)[0];
    JugarRonda(CNXDate(26, 5, 2001));
    EXPECT_EQ(CContextoJuego::m_nCambiosDia & 0x2000u, 0x2000u);
    EXPECT_EQ(m_pCopa->GetFase(), CCopaNacional::kFaseTerminada);
    EXPECT_EQ(m_pCopa->GetCampeon(), final.m_nLocal);
    EXPECT_EQ(m_pCopa->GetSubcampeon(), final.m_nVisitante);
    EXPECT_EQ(m_pCopa->GetPuestoActual(final.m_nLocal), 0);
    EXPECT_EQ(m_pCopa->GetPuestoActual(final.m_nVisitante), 1);
    // One match in each of rounds 1 to 5. Slot 0 has dates but adds no match to the count.
    EXPECT_EQ(m_pCopa->GetPartidosJugados(final.m_nLocal), 5);
    EXPECT_EQ(m_pCopa->GetPartidosGanados(final.m_nLocal), 5);
    // Without a first division in the game the winner takes the European place.
    EXPECT_EQ(m_pCopa->GetPlazaEuropa(), final.m_nLocal);
}

TEST_F(CopaAlemana, PlazaEuropeaYDesempateDeSemifinalistas)
{
    // Grounds of the first division: one big enough, owned by a club outside the decider.
    m_paises.m_equipos.m_equipos[429].aforo = 31000;
    // One seat short of 30,000, to pin the limit from below; ground 429 with 31,000 is the one the
    // decider must choose.
    m_paises.m_equipos.m_equipos[426].aforo = 29999;
    Crear(true);
    ASSERT_NE(m_pPrimera, nullptr);
    auto* europa = static_cast<CCopaEuropeaPrueba*>(nullptr);
    // In every row the cup was won by 412 against 413, so what changes the outcome is which of
    // these two already holds a place, and whether the places are known at all.
    struct {
        const char* que;
        bool conEuropa;
        uint16_t campeonEuropa;
        uint16_t plazas[4];
        int esperado;  // 0 the winner, 1 the runner-up, 2 a decider, -1 nothing yet
    } casos[] = {
        {"winner without a place", false, 0, {401, 403, 404, 405}, 0},
        {"winner placed: the runner-up", false, 0, {401, 403, 412, 405}, 1},
        {"both placed: the semi-finalists", false, 0, {412, 403, 404, 413}, 2},
        {"the Champions League winner counts as placed", true, 412, {401, 403, 404, 413}, 2},
        {"the Champions League without its champion", true, 0, {401, 403, 404, 405}, -1},
        {"the first division's places not yet known", false, 0, {0, 0, 0, 0}, -1},
    };
    for (auto& c : casos) {
        SCOPED_TRACE(c.que);
        // Each case starts from an empty list, so no place or decider is carried over. The
        // pointers into the old list are stale from here on, which is why they are looked up again
        // below.
        Lista().BorrarTodas();
        Lista().AnadirPorId(1012);
        Lista().AnadirPorId(1013);
        Lista().AnadirPorId(3005);
        if (c.conEuropa) {
            Lista().AnadirPorId(5002);
            europa = static_cast<CCopaEuropeaPrueba*>(Lista().Buscar(5002));
            europa->m_nCampeon = c.campeonEuropa;
        }
        m_pCopa = static_cast<CCopaAlemanaAbierta*>(Lista().Buscar(3005));
        m_pPrimera = static_cast<CPrimeraAbierta*>(Lista().Buscar(1012));
        for (int i = 0; i < 4; ++i)
            m_pPrimera->m_anCampeones[i] = c.plazas[i];
        // A finished cup: final 412-413, the semi-finals lost by 420 and 421.
        m_pCopa->PrepararRondas(false);
        // Ties are neighbouring pairs, 412-420 and 413-421. The finalists set below leave 420 and
        // 421 as the beaten semi-finalists.
        const uint16_t semis[4] = {412, 420, 413, 421};
        for (int i = 0; i < 4; ++i)
            m_pCopa->EquiposRonda(4)[i] = semis[i];
        m_pCopa->EquiposRonda(5)[0] = 412;
        m_pCopa->EquiposRonda(5)[1] = 413;
        m_pCopa->m_nCampeon = 412;
        m_pCopa->m_nSubcampeon = 413;
        m_pCopa->m_nFase = CCopaNacional::kFaseTerminada;
        klb_srand(7);
        // The day after the final of 26 May is when the place is settled; a decider, if needed, is
        // dated one day later still.
        const CNXDate hoy(27, 5, 2001), manana(28, 5, 2001);
        Dia(*m_pCopa, hoy);
        switch (c.esperado) {
        case 0: EXPECT_EQ(m_pCopa->GetPlazaEuropa(), 412); break;
        case 1: EXPECT_EQ(m_pCopa->GetPlazaEuropa(), 413); break;
        case -1:
            // With the places or the Champions League winner unknown, the cup must wait: neither a
            // place is given nor a decider arranged.
            EXPECT_EQ(m_pCopa->GetPlazaEuropa(), 0);
            EXPECT_EQ(m_pCopa->GetDesempate(), nullptr);
            break;
        default: {
            EXPECT_EQ(m_pCopa->GetPlazaEuropa(), 0);
            CPartido* p = m_pCopa->GetDesempate();
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->m_nLocal, 420);
            EXPECT_EQ(p->m_nVisitante, 421);
            EXPECT_EQ(m_pCopa->GetFechaDesempate(), manana);
            EXPECT_EQ(p->m_nEstadio, 429) << "the only first-division ground of 30,000 seats";
            char texto[64];
            EXPECT_STREQ(m_pCopa->DescribirFecha(0, manana, texto, sizeof texto), tx_comp::TX_DESEMPATE);
            EXPECT_TRUE(m_pCopa->TienePartido(manana, 421));
            // A 0-1 result sends the visitors through, so the place is seen to follow the score
            // and not the home side.
            Dia(*m_pCopa, manana, [&] {
                p->m_nGolesLocal = 0;
                p->m_nGolesVisitante = 1;
            });
            EXPECT_TRUE(p->m_bProrroga && p->m_bPenaltis);
            EXPECT_EQ(p->m_anReglas[0], 7);
            EXPECT_EQ(m_pCopa->GetPlazaEuropa(), 421);
        }
        }
    }
}

TEST_F(CopaAlemana, RegistroExactoYLecturasQueFallan)
{
    Crear();
    klb_srand(31);
    m_pCopa->EstaLista();
    Dia(*m_pCopa, CNXDate(1, 9, 2000));
    JugarRonda(CNXDate(31, 10, 2000));
    // The phase is stored one higher, with 7 wrapping to 0: phases 1, 7, 6 and 0 are written as 2,
    // 0, 7 and 1. This takes in both ends of the range.
    for (int fase : {1, 7, 6, 0}) {
        SCOPED_TRACE(fase);
        m_pCopa->m_nFase = fase;
        const std::vector<uint8_t> bytes = RegistroEnBytes(*m_pCopa, m_carpeta, "c.bin");
        ASSERT_GT(bytes.size(), 100u);
        EXPECT_TRUE(EtiquetaDeRegistro(bytes, "CBUNDES"));
        EXPECT_EQ(bytes[8], fase == 7 ? 0 : fase + 1);
        CCopaAlemanaAbierta otra;
        ASSERT_TRUE(RegistroLeido(otra, "c.bin"));
        EXPECT_EQ(otra.GetFase(), fase);
        // Writing the copy out again and comparing all the bytes also covers the fields that have
        // no check of their own here.
        EXPECT_EQ(RegistroEnBytes(otra, m_carpeta, "c2.bin"), bytes);
    }
    const std::vector<uint8_t> bytes = RegistroEnBytes(*m_pCopa, m_carpeta, "c.bin");
    // Slot 3's team count sits after the tag, phase, flag, four pools and three team lists.
    size_t pos = 10;
    // Each list is a 16-bit count followed by two bytes per id, so a pool of 28 clubs takes 58
    // bytes. The count starts at 10: eight bytes of tag, one of phase and one of flag.
    for (const CBombo* b : {&m_pCopa->BomboPrimera(), &m_pCopa->BomboSegunda(), &m_pCopa->BomboOtros(), &m_pCopa->Entrantes()})
        pos += 2 + 2 * static_cast<size_t>(b->GetNum());
    pos += (2 + 2 * 64) + (2 + 2 * 32) + (2 + 2 * 16);
    // Confirms the computed position before it is used to damage the record: slot 3 holds 8 teams,
    // low byte first. If the layout changes, the test stops here instead of spoiling some other
    // byte.
    ASSERT_EQ(bytes[pos] | bytes[pos + 1] << 8, 8);
    const std::vector<std::vector<uint8_t>> malos = {
        ConByte(bytes, 7, 0x1B),
        ConByte(bytes, 0, 'X'),
        PrimerosBytes(bytes, bytes.size() - 3),
        ConByte(bytes, 8, 8),    // a phase byte above 7
        ConByte(bytes, pos, 6),  // slot 3 with 6 team ids
    };
    ASSERT_NO_FATAL_FAILURE(ComprobarRegistrosTrasPrefijo<CCopaAlemanaAbierta>(malos, m_carpeta, {9, 9, 9, 9}));
}

TEST_F(CopaAlemana, FicheroDeActualizacion)
{
    Crear();
    klb_srand(41);
    m_pCopa->EstaLista();
    const auto disco = m_carpeta / "actliga" / "CFRAN000.CPT";
    // Absent with valid entrants: phase 7, read.
    m_pCopa->m_nFase = 3;
    EXPECT_TRUE(m_pCopa->LeerActualizacion());
    EXPECT_EQ(m_pCopa->GetFase(), 7);
    // Its own record: read, then deleted.
    Dia(*m_pCopa, CNXDate(1, 9, 2000));
    const std::vector<uint8_t> registro = RegistroEnBytes(*m_pCopa, m_carpeta, "c.bin");
    EscribirBytesEn(disco, registro);
    CCopaAlemanaAbierta otra;
    EXPECT_TRUE(otra.LeerActualizacion());
    EXPECT_FALSE(std::filesystem::exists(disco));
    EXPECT_EQ(RegistroEnBytes(otra, m_carpeta, "c2.bin"), registro);
    // The French cup's record under the shared name: left on disk for its own cup, nothing read.
    std::vector<uint8_t> francesa = registro;
    // Both tags have seven letters, so copying seven characters without the terminator swaps the
    // name and leaves the eighth byte and the rest of the record as they were.
    const char kOtra[] = "CFRANCE";
    std::copy(kOtra, kOtra + 7, francesa.begin());
    EscribirBytesEn(disco, francesa);
    // Any phase other than 7 would do; it makes the change to 7 below visible.
    m_pCopa->m_nFase = 2;
    EXPECT_TRUE(m_pCopa->LeerActualizacion());
    EXPECT_TRUE(std::filesystem::exists(disco));
    EXPECT_EQ(m_pCopa->GetFase(), 7) << "no record of its own: the chosen entrants stand";
    // A damaged one is kept and changes nothing.
    std::vector<uint8_t> roto = registro;
    roto.resize(roto.size() - 30);
    EscribirBytesEn(disco, roto);
    EXPECT_FALSE(otra.LeerActualizacion());
    EXPECT_TRUE(std::filesystem::exists(disco));
    // The failed read must leave the object as it was, so it still writes out the good record it
    // took earlier.
    EXPECT_EQ(RegistroEnBytes(otra, m_carpeta, "c3.bin"), registro);
}

TEST_F(CopaAlemana, MundoCortoDeClubesTerminaClaro)
{
    Crear();
    struct {
        const char* que;
        // How many clubs go into the first and second pools. With 8 + 4 there are too few for any
        // cup; 14 + 2 gives exactly 16 entrants, which can be played but does not count as valid.
        int a, b;
        bool otros;
        bool valido;
        int entrantes;
    } casos[] = {
        {"fewer than 16 clubs", 8, 4, false, false, 0},
        {"no second division", 18, 0, true, false, 0},
        {"16 clubs: a short cup", 14, 2, false, false, 16},
        {"full lists", 18, 18, true, true, 32},
    };
    for (auto& c : casos) {
        SCOPED_TRACE(c.que);
        // The country's club list is rebuilt to match the pools, so that ElegirParticipantes finds
        // no German club beyond those the case allows.
        m_paises.m_clubes[2].clear();
        CBombo a, b, x;
        for (int i = 0; i < c.a; ++i) {
            a.Anadir(CCopaAlemana::kPrimeraDefecto[i]);
            m_paises.m_clubes[2].push_back(CCopaAlemana::kPrimeraDefecto[i]);
        }
        for (int i = 0; i < c.b; ++i) {
            b.Anadir(CCopaAlemana::kSegundaDefecto[i]);
            m_paises.m_clubes[2].push_back(CCopaAlemana::kSegundaDefecto[i]);
        }
        if (c.otros)
            for (uint16_t t : OtrosAlemanes())
                m_paises.m_clubes[2].push_back(t);
        // This cup stands outside the competition list, so the test itself chooses its entrants
        // and then sets its round dates before the first day is processed.
        CCopaAlemanaAbierta copa;
        klb_srand(3);
        EXPECT_EQ(copa.ElegirParticipantes(a, b, x), c.valido);
        EXPECT_EQ(copa.EntrantesValidos(), c.valido);
        EXPECT_EQ(copa.GetNumEquipos(), c.entrantes);
        // The first round of a cup short of clubs ends too; its empty ties are walkovers.
        copa.PonerFechasRondas();
        Dia(copa, CNXDate(1, 9, 2000));
        EXPECT_EQ(copa.GetFase(), 1);
        Dia(copa, CNXDate(31, 10, 2000));
        Dia(copa, CNXDate(1, 11, 2000));
        EXPECT_EQ(copa.GetFase(), 2);
    }
}

TEST_F(CopaAlemana, CambioDeTemporadaTrasLasDivisiones)
{
    Crear(true);
    // A finished cup is set up by hand, so that the change has a champion, a runner-up and a phase
    // to clear.
    m_pCopa->m_nCampeon = 401;
    m_pCopa->m_nSubcampeon = 402;
    m_pCopa->m_nFase = CCopaNacional::kFaseTerminada;
    // The divisions' new memberships: relegated and promoted exchanged first.
    auto* segunda = static_cast<CSegundaPrueba*>(Lista().Buscar(1013));
    // The default clubs finish in their listed order, which leaves the last three, indexes 15 to
    // 17, to go down and make room for the three promoted clubs set below.
    JugarPorOrden(*m_pPrimera, std::vector<uint16_t>(CBundes1::kEquiposDefecto, CBundes1::kEquiposDefecto + 18));
    Dia(*m_pPrimera, CNXDate(20, 5, 2001));
    segunda->m_anAscendidos[0] = 416;
    segunda->m_anAscendidos[1] = 402;
    segunda->m_anAscendidos[2] = 418;
    Lista().SetTemporada(1);
    // One slot per competition, null at first, through which each can hand something from its
    // first pass to its second.
    std::vector<void*> traspasos(static_cast<size_t>(Lista().GetNum()));
    // Every competition goes through the first pass before any starts the second, so the two loops
    // cannot be merged. Within a pass the divisions come before the cup, which needs their new
    // memberships for its pools.
    for (int i = 0; i < Lista().GetNum(); ++i)
        ASSERT_TRUE(Lista().Buscar(i)->CambioTemporada(0, true, &traspasos[static_cast<size_t>(i)])) << i;
    for (int i = 0; i < Lista().GetNum(); ++i)
        ASSERT_TRUE(Lista().Buscar(i)->CambioTemporada(0, false, &traspasos[static_cast<size_t>(i)])) << i;
    EXPECT_EQ(m_pCopa->GetFase(), CCopaNacional::kFaseSinSortear);
    EXPECT_EQ(m_pCopa->GetCampeon(), 0);
    EXPECT_EQ(m_pCopa->GetPlazaEuropa(), 0);
    ASSERT_TRUE(m_pCopa->EntrantesValidos());
    EXPECT_EQ(m_pCopa->GetNumEquipos(), 32);
    EXPECT_TRUE(m_pCopa->BomboPrimera().Contiene(416)) << "promoted";
    EXPECT_FALSE(m_pCopa->BomboPrimera().Contiene(CBundes1::kEquiposDefecto[17])) << "relegated";
    EXPECT_TRUE(m_pCopa->BomboSegunda().Contiene(CBundes1::kEquiposDefecto[17]));
    // Fifteen clubs stay up and fill indexes 0 to 14, so the first promoted club comes next, at
    // 15.
    EXPECT_EQ(m_pCopa->BomboPrimera().GetId(15), 416);
    // The rounds of the new season: the same weekday, a year on.
    EXPECT_EQ(m_pCopa->FechasRonda(1)[0], CNXDate(30, 10, 2001));
    // 364 days, or 52 whole weeks, after 26 May 2001, so the final stays on a Saturday.
    EXPECT_EQ(m_pCopa->FechasRonda(5)[0], CNXDate(25, 5, 2002));
    // The second pass must take back whatever the first one handed over; a slot still set would
    // mean something was left behind.
    for (void* t : traspasos)
        EXPECT_EQ(t, nullptr);
}

TEST_F(CopaAlemana, EstadosDeLosJugadoresEnLaCopa)
{
    Crear();
    // Named so that it lives until the end of the test; an unnamed temporary would be destroyed
    // before the first hook is called.
    const CEnlaceCompeticionesJuego enlaceJuego;
    struct {
        const char* que;
        void (CCompeticion::*hook)(CJugador*);
        std::vector<std::pair<int, int>> estados;  // code, value
    } casos[] = {
        {"booking", &CCompeticion::AlAmonestar, {{6, 1}}},
        {"sending-off", &CCompeticion::AlExpulsar, {{7, 2}}},
        {"injury", &CCompeticion::AlLesionar, {{2, 2}}},
    };
    for (auto& c : casos) {
        SCOPED_TRACE(c.que);
        // A new player for each case, so that states from the previous hook do not add up.
        CJugador j;
        j.m_nId = 4343;
        (m_pCopa->*c.hook)(&j);
        std::vector<std::pair<int, int>> vistos;
        for (const CEstadoCompeticion& e : j.m_aEstados) {
            EXPECT_EQ(e.m_nCompeticion, 3005);
            vistos.push_back({e.m_nEstado, e.m_nValor});
        }
        // The whole list is compared, so an extra state fails as surely as a missing or wrong one.
        EXPECT_EQ(vistos, c.estados);
    }
}

}  // namespace
