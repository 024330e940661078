// The German super cup: the stages after a reset with their dates, pairings and neutral grounds,
// the final at its stadium, the objective levels, the saved record with its phase byte, the update
// file, the season change from the first division's places and a second division short of grounds.
#include "alemania_comun.h"

#include <set>

#include "competitions/alemania/supercopaalemana.h"
#include "competitions/flujos_prueba.h"
#include "platform/win/crt.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_de.h"

namespace {

// Drives the cup one day at a time and checks what each day leaves behind in its phase, pairings,
// grounds, results and saved bytes. The makers put classes with opened members into the
// competition list, and Crear adds the cup after the divisions it reads. A stage has to be
// prepared by a day run before JugarEtapa can play it, and its winners are the entries the next
// stage is paired from. Grounds are drawn at random, so the tests seed the generator and accept
// any ground that fits the rule.
CCompeticion* CrearSegundaSC()
{
    return new CSegundaPrueba();
}
CCompeticion* CrearPrimeraSC()
{
    return new CPrimeraAbierta();
}
// The entrant list is opened so that a test can swap one entrant before the pairings are made.
class CSuperAbierta : public CSupercopaAlemana {
public:
    using CSupercopaAlemana::m_anEntrantes;
};

CCompeticion* CrearSuperSC()
{
    return new CSuperAbierta();
}

class SupercopaAlemana : public PruebaAlemania {
protected:
    // With conSegunda false the second division's maker is registered but the division is not in
    // the list, so the cup has nowhere to take neutral grounds from.
    void Crear(bool conSegunda = true)
    {
        Creador(1012, &CrearPrimeraSC);
        Creador(1013, &CrearSegundaSC);
        Creador(4004, &CrearSuperSC);
        ASSERT_TRUE(Lista().AnadirPorId(1012));
        if (conSegunda) {
            ASSERT_TRUE(Lista().AnadirPorId(1013));
        }
        ASSERT_TRUE(Lista().AnadirPorId(4004));
        // The static cast holds only because the maker for 4004 was registered before the cup was
        // added, which makes the object a CSuperAbierta.
        m_pSuper = static_cast<CSuperAbierta*>(Lista().Buscar(4004));
    }
    // Plays a stage on its date with the given side winning every match 1-0.
    void JugarEtapa(int etapa, bool ganaLocal)
    {
        // The goals are written by a callback inside the day's run, so the cup picks up the
        // winners in the same call: after stage 0 the next stage's entries are already filled.
        Dia(*m_pSuper, m_pSuper->FechaEtapa(etapa), [&] {
            for (CPartido& p : m_pSuper->PartidosEtapa(etapa)) {
                p.m_nGolesLocal = ganaLocal ? 1 : 0;
                p.m_nGolesVisitante = ganaLocal ? 0 : 1;
            }
        });
    }
    CSuperAbierta* m_pSuper = nullptr;
};

TEST_F(SupercopaAlemana, TresEtapasTrasElReinicio)
{
    Crear();
    // Ground ids are looked up in this set of club ids, which works because a club and its ground
    // share their number here.
    const std::set<uint16_t> segunda(SegundaAlemana().begin(), SegundaAlemana().end());
    for (unsigned semilla : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(semilla);
        klb_srand(semilla);
        // The previous seed left the cup finished, so each round has to start from a reset.
        m_pSuper->Reiniciar(0);
        EXPECT_EQ(m_pSuper->GetFase(), CSupercopaAlemana::kFaseSinEmpezar);
        EXPECT_EQ(m_pSuper->FechaEtapa(0), CNXDate(24, 7, 2000));
        EXPECT_EQ(m_pSuper->FechaEtapa(1), CNXDate(29, 7, 2000));
        EXPECT_EQ(m_pSuper->FechaEtapa(2), CNXDate(1, 8, 2000));
        // The first day the cup prepares: the first round, 409-421 and 411-404.
        CContextoJuego::m_nCambiosDia = 0;
        // Preparing sets the pairings but plays nothing, so the day returns false and raises no
        // change bit.
        EXPECT_FALSE(Dia(*m_pSuper, CNXDate(3, 7, 2000)));
        EXPECT_EQ(m_pSuper->GetFase(), 0);
        EXPECT_EQ(CContextoJuego::m_nCambiosDia, 0u);
        const CPartido* r = m_pSuper->PartidosEtapa(0).GetDatos();
        EXPECT_EQ(r[0].m_nLocal, 409);
        EXPECT_EQ(r[0].m_nVisitante, 421);
        EXPECT_EQ(r[1].m_nLocal, 411);
        EXPECT_EQ(r[1].m_nVisitante, 404);
        // A neutral ground belongs to a second-division club, is the home of neither side and is
        // not used by the stage's other match.
        auto sedes = [&](int etapa) {
            const CPartido* p = m_pSuper->PartidosEtapa(etapa).GetDatos();
            EXPECT_NE(p[0].m_nEstadio, p[1].m_nEstadio);
            for (int j = 0; j < 2; ++j) {
                EXPECT_EQ(segunda.count(p[j].m_nEstadio), 1u) << p[j].m_nEstadio;
                EXPECT_NE(p[j].m_nEstadio, Entorno::EstadioDeEquipo(p[j].m_nLocal));
                EXPECT_NE(p[j].m_nEstadio, Entorno::EstadioDeEquipo(p[j].m_nVisitante));
            }
        };
        sedes(0);
        // 24 July: the home sides win; the winner of match 0 fills entry 0 of the semi-finals.
        CContextoJuego::m_nCambiosDia = 0;
        JugarEtapa(0, true);
        // The change bits were zeroed just before, so this one comes from the first round; the
        // mask lets other bits be set too. The semi-finals raise 0x1000 and the final 0x2000.
        EXPECT_EQ(CContextoJuego::m_nCambiosDia & 0x80u, 0x80u);
        EXPECT_EQ(m_pSuper->EquiposEtapa(1)[0], 409);
        EXPECT_EQ(m_pSuper->EquiposEtapa(1)[1], 411);
        // Playing a stage does not move the phase. It goes to 1 only when the semi-finals are
        // prepared on the next day.
        EXPECT_EQ(m_pSuper->GetFase(), 0);
        // 25 July: the semi-finals against 415 and 406.
        Dia(*m_pSuper, CNXDate(25, 7, 2000));
        EXPECT_EQ(m_pSuper->GetFase(), 1);
        const CPartido* s = m_pSuper->PartidosEtapa(1).GetDatos();
        EXPECT_EQ(s[0].m_nLocal, 409);
        EXPECT_EQ(s[0].m_nVisitante, 415);
        EXPECT_EQ(s[1].m_nLocal, 411);
        EXPECT_EQ(s[1].m_nVisitante, 406);
        sedes(1);
        CContextoJuego::m_nCambiosDia = 0;
        // The away sides win this time, so 415 and 406 reach the final and the order of the
        // matches puts 415 at home.
        JugarEtapa(1, false);
        EXPECT_EQ(CContextoJuego::m_nCambiosDia & 0x1000u, 0x1000u);
        Dia(*m_pSuper, CNXDate(30, 7, 2000));
        EXPECT_EQ(m_pSuper->GetFase(), 2);
        const CPartido& f = m_pSuper->PartidosEtapa(2)[0];
        EXPECT_EQ(f.m_nLocal, 415);
        EXPECT_EQ(f.m_nVisitante, 406);
        EXPECT_EQ(f.m_nEstadio, 415);
        CContextoJuego::m_nCambiosDia = 0;
        JugarEtapa(2, false);
        EXPECT_EQ(CContextoJuego::m_nCambiosDia & 0x2000u, 0x2000u);
        EXPECT_EQ(m_pSuper->GetFase(), CSupercopaAlemana::kFaseTerminada);
        EXPECT_EQ(m_pSuper->GetCampeon(), 406);
        EXPECT_EQ(m_pSuper->GetSubcampeon(), 415);
        // The final ended 0-1 and both flags are still set, so they do not tell that the match was
        // drawn.
        EXPECT_TRUE(f.m_bProrroga && f.m_bPenaltis);
    }
    // Levels and counts: champion, finalist, semi-finalist, the others.
    struct {
        uint16_t equipo;
        int puesto, jugados, ganados;
    } casos[] = {{406, 0, 2, 2}, {415, 1, 2, 1}, {409, 2, 2, 1}, {421, 3, 1, 0}, {999, 3, 0, 0}};
    // These figures come from the last seed's cup. 406 entered at the semi-finals and won both its
    // matches; 409 won the first round and lost the semi-final, so 2 played and 1 won. 999 is no
    // entrant and gets the lowest level with zero counts.
    for (auto& c : casos) {
        EXPECT_EQ(m_pSuper->GetPuestoActual(c.equipo), c.puesto) << c.equipo;
        EXPECT_EQ(m_pSuper->GetPartidosJugados(c.equipo), c.jugados) << c.equipo;
        EXPECT_EQ(m_pSuper->GetPartidosGanados(c.equipo), c.ganados) << c.equipo;
    }
    EXPECT_EQ(m_pSuper->GetTextoNivel(3), tx_comp::TX_RONDA1);
    // A level above 3 falls back to the first round's text, while a negative one gives TX_OBJ0.
    EXPECT_EQ(m_pSuper->GetTextoNivel(9), tx_comp::TX_RONDA1);
    EXPECT_EQ(m_pSuper->GetTextoNivel(-1), tx_comp::TX_OBJ0);
    EXPECT_EQ(m_pSuper->GetNumEquipos(), 6);
    EXPECT_EQ(m_pSuper->GetEquipo(0), 415);
    EXPECT_EQ(m_pSuper->GetEquipo(5), 404);
    // An index past the last entrant gives 0.
    EXPECT_EQ(m_pSuper->GetEquipo(6), 0);
    char texto[64];
    EXPECT_STREQ(m_pSuper->DescribirFecha(0, CNXDate(29, 7, 2000), texto, sizeof texto), tx_comp::TX_SEMI_MIN);
    // 30 July only prepares the final, so there is no stage to describe and the result is null.
    EXPECT_EQ(m_pSuper->DescribirFecha(0, CNXDate(30, 7, 2000), texto, sizeof texto), nullptr);
    EXPECT_TRUE(m_pSuper->TienePartido(CNXDate(24, 7, 2000), 421));
    // 415 is in the cup but enters at the semi-finals, so it has no match on the first round's
    // date.
    EXPECT_FALSE(m_pSuper->TienePartido(CNXDate(24, 7, 2000), 415));
}

TEST_F(SupercopaAlemana, SinCamposSuficientesEnSegundaTerminaClaro)
{
    Crear(false);
    klb_srand(3);
    Dia(*m_pSuper, CNXDate(3, 7, 2000));
    EXPECT_EQ(m_pSuper->GetFase(), 0);
    for (const CPartido& p : m_pSuper->PartidosEtapa(0))
        EXPECT_EQ(p.m_nEstadio, Entorno::EstadioDeEquipo(p.m_nLocal)) << "no second division: the home ground";
    // A second division of two clubs: two neutral grounds for the first round.
    Creador(1013, &CrearSegundaSC);
    ASSERT_TRUE(Lista().AnadirPorId(1013));
    auto* segunda = static_cast<CSegundaPrueba*>(Lista().Buscar(1013));
    const uint16_t dos[2] = {402, 416};
    ASSERT_TRUE(segunda->PonerEquipos(2, dos));
    m_pSuper->Reiniciar(0);
    // Entrant 0 goes straight to the first semi-final as the visitor, so 416 puts the owner of a
    // ground there without changing the first round.
    m_pSuper->m_anEntrantes[0] = 416;
    Dia(*m_pSuper, CNXDate(3, 7, 2000));
    const CPartido* r = m_pSuper->PartidosEtapa(0).GetDatos();
    const std::set<uint16_t> sedes = {r[0].m_nEstadio, r[1].m_nEstadio};
    // Two matches and two grounds: the set would hold a single id if both matches shared one.
    EXPECT_EQ(sedes, (std::set<uint16_t>{402, 416}));
    // A semi-final between the owners of both grounds has no neutral one: it is played at home,
    // the other semi-final at one of the two.
    JugarEtapa(0, true);
    // Written after the first round is played, which fills this entry with its winner, and before
    // 25 July, when the semi-finals are paired.
    m_pSuper->EquiposEtapa(1)[0] = 402;
    Dia(*m_pSuper, CNXDate(25, 7, 2000));
    ASSERT_EQ(m_pSuper->GetFase(), 1);
    const CPartido* s = m_pSuper->PartidosEtapa(1).GetDatos();
    EXPECT_EQ(s[0].m_nLocal, 402);
    EXPECT_EQ(s[0].m_nVisitante, 416);
    EXPECT_EQ(s[0].m_nEstadio, 402);
    EXPECT_TRUE(s[1].m_nEstadio == 402 || s[1].m_nEstadio == 416) << s[1].m_nEstadio;
}

TEST_F(SupercopaAlemana, RegistroConSuFaseYLecturasQueFallan)
{
    Crear();
    klb_srand(8);
    // The saved byte is the phase plus one, with 0 for a cup not started: phase 2 is stored as 3,
    // and phase 4, not started, as 0.
    struct {
        int fase;
        uint8_t byte;
    } fases[] = {{4, 0}, {0, 1}, {1, 2}, {2, 3}, {3, 4}};
    for (auto& c : fases) {
        SCOPED_TRACE(c.fase);
        m_pSuper->Reiniciar(0);
        // Byte 3, for example, prepares and plays the first round and the semi-finals and then
        // prepares the final, which leaves phase 2.
        const int paso = c.byte;  // stages set so far
        if (paso >= 1)
            Dia(*m_pSuper, CNXDate(3, 7, 2000));
        if (paso >= 2) {
            JugarEtapa(0, true);
            Dia(*m_pSuper, CNXDate(25, 7, 2000));
        }
        if (paso >= 3) {
            JugarEtapa(1, true);
            Dia(*m_pSuper, CNXDate(30, 7, 2000));
        }
        if (paso >= 4)
            JugarEtapa(2, true);
        ASSERT_EQ(m_pSuper->GetFase(), c.fase);
        const std::vector<uint8_t> bytes = RegistroEnBytes(*m_pSuper, m_carpeta, "s.bin");
        EXPECT_TRUE(EtiquetaDeRegistro(bytes, "CLIGA"));
        EXPECT_EQ(bytes[6], c.byte);
        // The entrant is stored low byte first: 415 is 0x019F, so byte 7 is 0x9F and byte 8 is
        // 0x01.
        EXPECT_EQ(bytes[7] | bytes[8] << 8, 415) << "entrant 1";
        CSupercopaAlemana otra;
        ASSERT_TRUE(RegistroLeido(otra, "s.bin"));
        EXPECT_EQ(otra.GetFase(), c.fase);
        // Writing the read copy again compares the whole record, so a field lost in reading shows
        // up even if the phase is right.
        EXPECT_EQ(RegistroEnBytes(otra, m_carpeta, "s2.bin"), bytes);
    }
    std::vector<uint8_t> bytes = RegistroEnBytes(*m_pSuper, m_carpeta, "s.bin");
    bytes[6] = 9;  // a phase byte above 4 reads as not started
    EscribirBytesEn(m_carpeta / "s.bin", bytes);
    {
        CSupercopaAlemana otra;
        ASSERT_TRUE(RegistroLeido(otra, "s.bin"));
        EXPECT_EQ(otra.GetFase(), CSupercopaAlemana::kFaseSinEmpezar);
    }
    // The phase byte is still 9 in these copies, which a read accepts, so each refusal comes from
    // the change made here: the byte after the tag, a letter of the tag, the last byte cut off, or
    // only 20 bytes left.
    const std::vector<std::vector<uint8_t>> malos = {
        ConByte(bytes, 5, 0x1B),
        ConByte(bytes, 1, 'X'),
        PrimerosBytes(bytes, bytes.size() - 1),
        PrimerosBytes(bytes, 20),
    };
    ASSERT_NO_FATAL_FAILURE(ComprobarRegistrosTrasPrefijo<CSupercopaAlemana>(malos, m_carpeta, {7, 7}));
}

TEST_F(SupercopaAlemana, FicheroDeActualizacion)
{
    Crear();
    const auto disco = m_carpeta / "actliga" / "CLIGA000.CPT";
    // A missing update file counts as success and not as a failed read.
    EXPECT_TRUE(m_pSuper->LeerActualizacion()) << "no file";
    klb_srand(2);
    Dia(*m_pSuper, CNXDate(3, 7, 2000));
    const std::vector<uint8_t> registro = RegistroEnBytes(*m_pSuper, m_carpeta, "s.bin");
    EscribirBytesEn(disco, registro);
    CSupercopaAlemana otra;
    EXPECT_TRUE(otra.LeerActualizacion());
    // A file that was read in full is removed, so it is applied once.
    EXPECT_FALSE(std::filesystem::exists(disco));
    EXPECT_EQ(RegistroEnBytes(otra, m_carpeta, "s2.bin"), registro);
    std::vector<uint8_t> roto(registro.begin(), registro.end() - 4);
    EscribirBytesEn(disco, roto);
    CSupercopaAlemana tercera;
    // Taken before the failing read, to show that a short file leaves the cup unchanged and stays
    // on disk.
    const std::vector<uint8_t> antes = RegistroEnBytes(tercera, m_carpeta, "s3.bin");
    EXPECT_FALSE(tercera.LeerActualizacion());
    EXPECT_TRUE(std::filesystem::exists(disco));
    EXPECT_EQ(RegistroEnBytes(tercera, m_carpeta, "s4.bin"), antes);
}

TEST_F(SupercopaAlemana, CambioDeTemporadaConLasPlazasDeLaPrimera)
{
    Crear();
    auto* primera = static_cast<CPrimeraAbierta*>(Lista().Buscar(1012));
    // None of these places equals the default entrant at its index, so a cup that kept its old
    // list would fail.
    const uint16_t plazas[6] = {401, 403, 404, 405, 406, 402};
    for (int i = 0; i < 6; ++i)
        primera->m_anSupercopa[i] = plazas[i];
    m_pSuper->Reiniciar(0);
    Lista().SetTemporada(1);
    void* t = nullptr;
    ASSERT_TRUE(m_pSuper->CambioTemporada(0, true, &t));
    ASSERT_NE(t, nullptr);
    // The first division's second pass clears its places: the record holds them already.
    for (uint16_t& x : primera->m_anSupercopa)
        x = 0;
    ASSERT_TRUE(m_pSuper->CambioTemporada(0, false, &t));
    EXPECT_EQ(t, nullptr);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(m_pSuper->GetEquipo(i), plazas[i]) << i;
    EXPECT_EQ(m_pSuper->GetFase(), CSupercopaAlemana::kFaseSinEmpezar);
    // Dates move by 52 whole weeks, 364 days, which keeps the weekday: Monday 24/7/2000 becomes
    // Monday 23/7/2001.
    EXPECT_EQ(m_pSuper->FechaEtapa(0), CNXDate(23, 7, 2001));
    EXPECT_EQ(m_pSuper->FechaEtapa(2), CNXDate(31, 7, 2001));
    klb_srand(6);
    Dia(*m_pSuper, CNXDate(2, 7, 2001));
    // The pairings follow the entry index: place 2, 404, is at home in the first match and place
    // 5, 402, is away in the second.
    EXPECT_EQ(m_pSuper->PartidosEtapa(0)[0].m_nLocal, 404);
    EXPECT_EQ(m_pSuper->PartidosEtapa(0)[1].m_nVisitante, 402);
    // Without the first division the first pass hands nothing over.
    Lista().BorrarTodas();
    CSupercopaAlemana sola;
    void* nada = nullptr;
    EXPECT_FALSE(sola.CambioTemporada(0, true, &nada));
    EXPECT_EQ(nada, nullptr);
    // A second pass with a null record is refused and the default entrants stay.
    EXPECT_FALSE(sola.CambioTemporada(0, false, &nada));
    EXPECT_EQ(sola.GetEquipo(0), 415);
}

}  // namespace
