// The world simulator's knock-out cup: set-up sizes, the draw dates of each round, the ties in
// one or two legs through the day loop, the winners into the next round, the champion, the levels
// and texts, the draw screen's flow codes, the record and the update file shared with the French
// cup's prefix.
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "competitions/francia/copafrancia.h"
#include "competitions/mundial/simumundi.h"
#include "comun/registro_bytes.h"
#include "core/contexto.h"
#include "core/flujomemoria.h"
#include "flujos_prueba.h"
#include "platform/lienzo/excepcion.h"
#include "platform/win/crt.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_mundo.h"
#include "verano_comun.h"

namespace {

// The draws shown, as (clubs of the round, one leg), and the result the screen answers.
struct CSorteosVistos {
    // One entry for each draw shown, in order, so the size of the list is the number of draws so
    // far.
    std::vector<std::pair<int, bool>> vistos;
    std::vector<std::string> subtitulos;
    // With 915 the day simply goes on; CodigoDeFlujoDelSorteo puts in codes that come back as an
    // exception.
    int resultado = 915;
};

// The screen hook is a plain function pointer and cannot carry a fixture, so what it sees is kept
// in one static object. It outlives each test, which is why SetUp resets it.
CSorteosVistos& Sorteos()
{
    static CSorteosVistos s;
    return s;
}

// Stands in for the draw screen: it notes what would be shown, answers with the scripted result
// and returns at once.
bool SorteoGuionado(const CDatosSorteo& d, int& resultado)
{
    Sorteos().vistos.emplace_back(d.m_nEquipos, d.m_bSoloIda);
    Sorteos().subtitulos.emplace_back(d.m_szSubtitulo);
    resultado = Sorteos().resultado;
    return true;
}

class SimuRondas : public PruebaVerano {
protected:
    // Seventy teams cover the largest cup of 64. The hook in place before is saved and then
    // replaced, so that no draw opens a real screen.
    void SetUp() override
    {
        PruebaVerano::SetUp();
        for (uint16_t id = 1; id <= 70; ++id)
            m_equipos.Anadir(id);
        Sorteos() = CSorteosVistos();
        m_anterior = EnlacePantallasComp().m_pMostrarSorteo;
        EnlacePantallasComp().m_pMostrarSorteo = &SorteoGuionado;
        klb_srand(9);
    }
    void TearDown() override
    {
        // The old hook goes back before the base fixture is taken down; otherwise later tests
        // would still draw through SorteoGuionado.
        EnlacePantallasComp().m_pMostrarSorteo = m_anterior;
        PruebaVerano::TearDown();
    }
    // Enters teams 1 to n through the accept step and returns the cup that the list holds under id
    // 6005. Kind 63 plays single matches, kind 64 two legs.
    CSimuMundiRondas& Preparar(int n, int tipo)
    {
        std::vector<uint16_t> ids;
        for (int i = 0; i < n; ++i)
            ids.push_back(static_cast<uint16_t>(i + 1));
        EXPECT_TRUE(SimuMundi::AceptarConfiguracion(tipo, n, ids.data()));
        auto* copa = dynamic_cast<CSimuMundiRondas*>(Lista().GetCompeticion(6005));
        EXPECT_NE(copa, nullptr);
        EXPECT_TRUE(Lista().CargarTodas());
        return *copa;
    }
    // A day through the list; every match on it ends with the home side ahead by one goal.
    void Dia(const CNXDate& fecha, CSimuMundiRondas& copa)
    {
        // Preparing comes first because it may make the draw, and before that a round's matches
        // have no teams to give a score to.
        Lista().PrepararFecha(fecha);
        // Scores go into each drawn match not yet played, whatever its date; a second leg gets its
        // 2-1 early and again on its own day. Slots without a home team are still undrawn.
        for (int r = 0; r < 6; ++r)
            for (CPartido& p : copa.PartidosRonda(r))
                if (p.m_nLocal && !p.m_bJugado)
                    Marcador(p, 2, 1);
        Lista().JugarFecha(fecha);
    }
    CFuenteEquiposPrueba m_equipos;
    bool (*m_anterior)(const CDatosSorteo&, int&) = nullptr;
};

TEST_F(SimuRondas, TamanosYPrimeraRonda)
{
    // Round r has 64 >> r places, and the cup starts in the round whose places equal its entrants:
    // 64 >> 2 = 16, so 16 teams start in round 2 and two teams go straight to the final, round 5.
    struct Caso {
        int equipos, primera;
    } casos[] = {{2, 5}, {4, 4}, {8, 3}, {16, 2}, {32, 1}, {64, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.equipos);
        CSimuMundiRondas& copa = Preparar(c.equipos, 64);
        EXPECT_EQ(copa.GetPrimeraRonda(), c.primera);
        // Phase 7 is a cup not yet started; 0 to 5 are the rounds and 6 is finished.
        EXPECT_EQ(copa.GetFase(), 7);
        EXPECT_EQ(copa.GetNumEquipos(), c.equipos);
        EXPECT_EQ(copa.GetEquipo(c.equipos + 5), c.equipos) << "past the end, the last entrant";
        // All six rounds are sized for 64 entrants, whatever the count.
        for (int r = 0; r < 6; ++r) {
            EXPECT_EQ(copa.EquiposRonda(r).GetNum(), 64 >> r);
            EXPECT_EQ(copa.PartidosRonda(r).GetNum(), 64 >> r) << "two legs";
        }
    }
    const uint16_t ids[6] = {1, 2, 3, 4, 5, 6};
    CSimuMundiRondas copa;
    EXPECT_EQ(copa.GetEquipo(0), 0) << "nothing before any set-up";
    // Only powers of two from 2 to 64 fill a bracket. The list holds just six ids, so 12 and 65
    // have to be refused on the count, before the list is read.
    for (int n : {0, 1, 3, 6, 12, 65}) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(copa.Configurar(n, ids, true));
        EXPECT_FALSE(copa.EstaListo());
        EXPECT_EQ(copa.GetNumEquipos(), 0);
        EXPECT_EQ(copa.PartidosRonda(0).GetNum(), 0) << "everything released";
    }
    EXPECT_FALSE(copa.LeerActualizacion()) << "not set up";
    // The same object takes a valid set-up after all the refusals.
    ASSERT_TRUE(copa.Configurar(4, ids, true));
    EXPECT_EQ(copa.PartidosRonda(0).GetNum(), 32) << "one leg: half the records";
    EXPECT_EQ(copa.PartidosRonda(5).GetNum(), 1);
}

TEST_F(SimuRondas, DieciseisADosPartidos)
{
    CSimuMundiRondas& copa = Preparar(16, 64);
    ASSERT_EQ(copa.GetPrimeraRonda(), 2);
    CNXDate f;
    EXPECT_EQ(copa.GetPrimeraFecha(f), CNXDate(13, 3, 2000));
    EXPECT_EQ(copa.GetUltimaFecha(f), CNXDate(1, 6, 2000));
    // Dates: last 16, quarter-finals, semi-finals, final, first legs then second legs of each tie.
    EXPECT_EQ(copa.GetNumFechas(), 2 * (8 + 4 + 2 + 1));
    EXPECT_EQ(*copa.GetFecha(0), CNXDate(13, 3, 2000));
    // The eight first legs fill indexes 0 to 7 and the second legs 8 to 15, so the quarter-finals
    // begin at 16 and the final's second leg is 29.
    EXPECT_EQ(*copa.GetFecha(8), CNXDate(15, 3, 2000));
    EXPECT_EQ(*copa.GetFecha(16), CNXDate(10, 4, 2000));
    EXPECT_EQ(*copa.GetFecha(29), CNXDate(1, 6, 2000));
    EXPECT_EQ(copa.GetFecha(30), nullptr);
    // Before the draw the entrant slots answer for the dates.
    EXPECT_TRUE(copa.TienePartido(CNXDate(13, 3, 2000), 5));
    // The pointer starts as a value that is not null, so the null below proves that the search
    // wrote it.
    CPartido* p = reinterpret_cast<CPartido*>(1);
    char b[64];
    ASSERT_TRUE(copa.BuscarPartido(p, CNXDate(15, 3, 2000), 5, b, sizeof b));
    EXPECT_EQ(p, nullptr) << "known from its slot only";
    EXPECT_STREQ(b, tx_comp_mundo::ppcNomFaseSM[2]);
    // The day between the two legs has no match, even for a team that plays on both sides of it.
    EXPECT_FALSE(copa.TienePartido(CNXDate(14, 3, 2000), 5));

    // The game starts on the first date of the first round: the draw comes with it.
    struct Paso {
        CNXDate fecha;
        int fase;          // after the day
        size_t sorteos;    // draws shown so far
    } pasos[] = {
        {CNXDate(13, 3, 2000), 2, 1}, {CNXDate(15, 3, 2000), 2, 1}, {CNXDate(16, 3, 2000), 3, 2},
        {CNXDate(10, 4, 2000), 3, 2}, {CNXDate(12, 4, 2000), 3, 2}, {CNXDate(13, 4, 2000), 4, 3},
        {CNXDate(27, 4, 2000), 4, 3}, {CNXDate(29, 4, 2000), 4, 3}, {CNXDate(30, 4, 2000), 5, 3},
        {CNXDate(29, 5, 2000), 5, 3}, {CNXDate(1, 6, 2000), 6, 3},
    };
    for (const Paso& paso : pasos) {
        SCOPED_TRACE(std::to_string(paso.fecha.GetDay()) + "/" + std::to_string(paso.fecha.GetMonth()));
        CContextoJuego::m_nCambiosDia = 0;
        Dia(paso.fecha, copa);
        EXPECT_EQ(copa.GetFase(), paso.fase);
        EXPECT_EQ(Sorteos().vistos.size(), paso.sorteos) << "the final is drawn without a screen";
    }
    EXPECT_EQ(Sorteos().vistos[0], (std::pair<int, bool>{16, false}));
    EXPECT_EQ(Sorteos().vistos[2], (std::pair<int, bool>{4, false}));
    std::string semis = tx_comp_mundo::ppcNomFaseSM[4];
    // The subtitle is the round's name in capitals. The cast to unsigned char matters for accented
    // letters, since toupper is undefined for negative values.
    for (char& ch : semis)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(Sorteos().subtitulos[2], semis);
    // Home sides won every leg 2-1: level 3-3 on aggregate with an away goal each, so every tie
    // went to extra time and, level again, the record's goals decide: the second leg's home side.
    for (int r = 2; r < 6; ++r) {
        SCOPED_TRACE(r);
        // Round r has 32 >> r ties, so the second leg of tie e lies n places after its first: in
        // round 2, tie 3 has its legs at 3 and 11.
        const int n = 32 >> r;
        for (int e = 0; e < n; ++e) {
            const CPartido& vuelta = copa.PartidosRonda(r)[n + e];
            EXPECT_TRUE(vuelta.m_bJugado);
            EXPECT_EQ(vuelta.m_bPenaltis, 1);
            EXPECT_EQ(vuelta.m_nIdaLocal, 1) << "the first leg's goals in this leg's order";
            EXPECT_EQ(vuelta.m_nIdaVisitante, 2);
            if (r < 5) {
                // The winner of tie e takes place e of the next round. Ganador gives 2 for the
                // away side.
                EXPECT_EQ(copa.EquiposRonda(r + 1)[e], vuelta.Ganador() == 2 ? vuelta.m_nVisitante : vuelta.m_nLocal);
            }
        }
    }
    const CPartido& final = copa.PartidosRonda(5)[1];
    const uint16_t campeon = final.Ganador() == 2 ? final.m_nVisitante : final.m_nLocal;
    EXPECT_EQ(copa.GetCampeon(), campeon);
    EXPECT_NE(copa.GetSubcampeon(), 0);
    EXPECT_NE(copa.GetSubcampeon(), campeon);
    ASSERT_EQ(PantallasVerano().size(), 1u);
    EXPECT_EQ(PantallasVerano()[0], (std::pair<int32_t, uint32_t>{6005, campeon}));
    EXPECT_EQ(copa.GetPuestoActual(campeon), 0);
    EXPECT_EQ(copa.GetPuestoActual(copa.GetSubcampeon()), 1);
    // Last 16, quarter-final and semi-final count as passed; winning the final does not add a
    // fourth.
    EXPECT_EQ(copa.GetRondasSuperadas(campeon), 3);
    EXPECT_EQ(copa.GetPartidosJugados(campeon), 8);
    // Four ties, each with one goal away and two at home, make 12.
    EXPECT_EQ(copa.GetGolesFavor(campeon), 4 * 3);
    // A team out in the last 16 reached level 4.
    for (uint16_t t = 1; t <= 16; ++t)
        if (copa.EquiposRonda(3).Buscar(t) < 0) {
            EXPECT_EQ(copa.GetPuestoActual(t), 4);
            EXPECT_EQ(copa.GetRondasSuperadas(t), 0);
            break;
        }
    EXPECT_EQ(copa.GetPuestoActual(99), -1);
    EXPECT_EQ(copa.GetRondasSuperadas(99), -1);
}

TEST_F(SimuRondas, DosEquiposSoloLaFinal)
{
    for (int tipo : {63, 64}) {
        SCOPED_TRACE(tipo);
        // Both kinds run inside one test, so the draws and champion screens noted in the first
        // pass are cleared by hand.
        Sorteos() = CSorteosVistos();
        PantallasVerano().clear();
        CSimuMundiRondas& copa = Preparar(2, tipo);
        EXPECT_EQ(copa.GetNumFechas(), tipo == 63 ? 1 : 2);
        CNXDate f;
        EXPECT_EQ(copa.GetUltimaFecha(f), tipo == 63 ? CNXDate(29, 5, 2000) : CNXDate(1, 6, 2000));
        // The day before the final is enough to pair the two teams, and the phase goes from 7 to 5
        // at once.
        Dia(CNXDate(28, 5, 2000), copa);
        EXPECT_EQ(copa.GetFase(), 5) << "from not started straight to the final";
        EXPECT_EQ(copa.PartidosRonda(5)[0].m_nEstadio, copa.PartidosRonda(5)[0].m_nLocal);
        CContextoJuego::m_nCambiosDia = 0;
        Dia(CNXDate(29, 5, 2000), copa);
        // The final sets 0x2000 in both kinds. Bit 1 is added only when the match is the first of
        // two legs.
        EXPECT_EQ(CContextoJuego::m_nCambiosDia & 0x2003u, tipo == 63 ? 0x2000u : 0x2001u);
        EXPECT_EQ(copa.PartidosRonda(5)[0].m_anTaquilla[0], 100);
        EXPECT_EQ(copa.PartidosRonda(5)[0].m_anTaquilla[3], 100);
        if (tipo == 64) {
            // After the first leg the tie is still open, so the phase stays at the final.
            EXPECT_EQ(copa.GetFase(), 5);
            Dia(CNXDate(1, 6, 2000), copa);
        }
        EXPECT_EQ(copa.GetFase(), 6);
        EXPECT_TRUE(Sorteos().vistos.empty()) << "the final has no draw screen";
        // With no round before the final, even the champion has passed none.
        for (uint16_t t : {1, 2})
            EXPECT_EQ(copa.GetRondasSuperadas(t), 0);
        EXPECT_EQ(copa.GetPuestoActual(copa.GetCampeon()), 0);
        EXPECT_EQ(copa.GetPuestoActual(copa.GetSubcampeon()), 1);
        EXPECT_EQ(PantallasVerano().size(), 1u);
    }
}

TEST_F(SimuRondas, InteresYBitsPorRonda)
{
    // 64 teams in single matches: round 0 is drawn on the first day processed.
    CSimuMundiRondas& copa = Preparar(64, 63);
    // The bits name the round's kind of matchday, and only the semi-finals and the final carry an
    // interest of 100.
    struct Caso {
        CNXDate fecha;
        int ronda;
        uint32_t bits;
        int interes;
    } casos[] = {
        {CNXDate(23, 1, 2000), 0, 0x2000, 0}, {CNXDate(20, 2, 2000), 1, 0x80, 0},
        {CNXDate(13, 3, 2000), 2, 0x80, 0},   {CNXDate(10, 4, 2000), 3, 0x800, 0},
        {CNXDate(27, 4, 2000), 4, 0x1000, 100}, {CNXDate(29, 5, 2000), 5, 0x2000, 100},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ronda);
        // The day after the previous round's second-leg date brings the draw.
        CNXDate antes = c.fecha;
        antes.SumarDias(-1);
        Dia(antes, copa);
        // Cleared after the draw day, so that only the bits of the match day are compared.
        CContextoJuego::m_nCambiosDia = 0;
        Dia(c.fecha, copa);
        // The mask also holds the two lowest bits. They must stay clear, as a single match is no
        // first leg.
        EXPECT_EQ(CContextoJuego::m_nCambiosDia & 0x3883u, c.bits);
        EXPECT_EQ(copa.PartidosRonda(c.ronda)[0].m_anTaquilla[0], c.interes);
        EXPECT_EQ(copa.PartidosRonda(c.ronda)[0].m_bPenaltis, 1) << "single matches decide their tie";
        EXPECT_TRUE(copa.PartidosRonda(c.ronda)[0].m_bJugado);
    }
    EXPECT_EQ(copa.GetFase(), 6);
    // Six rounds but five draws shown, because the final has no draw screen.
    EXPECT_EQ(Sorteos().vistos.size(), 5u);
    EXPECT_EQ(Sorteos().vistos[0], (std::pair<int, bool>{64, true}));
}

TEST_F(SimuRondas, CodigoDeFlujoDelSorteo)
{
    for (int codigo : {20030, 20027}) {
        SCOPED_TRACE(codigo);
        CSimuMundiRondas& copa = Preparar(8, 64);
        Sorteos().resultado = codigo;
        try {
            // 1 April lies before the quarter-finals, where eight teams start, so preparing this
            // day makes their draw and shows the screen.
            Lista().PrepararFecha(CNXDate(1, 4, 2000));
            ADD_FAILURE() << "no exception";
        } catch (const CGFXException& e) {
            EXPECT_EQ(e.GetCode(), codigo);
        }
        // The ties are stored before the screen's code is thrown, so leaving through the exception
        // does not lose the draw.
        EXPECT_EQ(copa.GetFase(), 3) << "the round stands drawn";
        EXPECT_NE(copa.PartidosRonda(3)[0].m_nLocal, 0);
        // The next pass sets up a new cup and must start with the ordinary answer.
        Sorteos().resultado = 915;
    }
}

TEST_F(SimuRondas, NivelesYTextos)
{
    CSimuMundiRondas copa;
    // Levels below 0 take the first text and those above 6 the last one.
    struct Caso {
        int nivel;
        const char* texto;
    } casos[] = {{-3, tx_comp::TX_OBJ0}, {0, tx_comp::TX_OBJ0}, {1, tx_comp::TX_OBJ1}, {3, tx_comp::TX_OBJCUARTOS},
                 {6, tx_comp::TX_OBJTREINTAYDOS}, {9, tx_comp::TX_OBJTREINTAYDOS}};
    for (const Caso& c : casos)
        EXPECT_EQ(copa.GetTextoNivel(c.nivel), c.texto) << c.nivel;
    EXPECT_EQ(copa.GetLimiteExtranjerosPlantilla(), 3);
    EXPECT_STREQ(copa.GetImagenSorteo(0), "Graficos\\comps\\sorteo\\copa_virtual.jpg");
    const uint16_t ids[4] = {1, 2, 3, 4};
    ASSERT_TRUE(copa.Configurar(4, ids, true));
    char b[64];
    // Four teams start in the semi-finals, so 27 April is the first date that this cup can
    // describe.
    EXPECT_STREQ(copa.DescribirFecha(0, CNXDate(27, 4, 2000), b, sizeof b), tx_comp_mundo::ppcNomFaseSM[4]);
    EXPECT_EQ(copa.DescribirFecha(0, CNXDate(29, 4, 2000), b, sizeof b), nullptr) << "one leg: no second-leg date";
    EXPECT_EQ(copa.DescribirFecha(0, CNXDate(13, 3, 2000), b, sizeof b), nullptr) << "a round before the first";
    EXPECT_EQ(copa.GetPuestoActual(3), 2) << "not started: semi-finalist";
}

TEST_F(SimuRondas, RegistroIdaYVuelta)
{
    CSimuMundiRondas& copa = Preparar(4, 64);
    Dia(CNXDate(27, 4, 2000), copa);
    ASSERT_EQ(copa.GetFase(), 4);
    CFlujoMemoria f;
    ASSERT_TRUE(copa.Guardar(f));
    const std::vector<uint8_t> bytes = f.Bytes();
    EXPECT_TRUE(EtiquetaDeRegistro(bytes, "SIMUMUNDIRONDAS"));
    // The tag takes 15 letters and an end byte, so the fields start at 16. Phases are stored one
    // higher, which lets the not started phase 7 wrap round to 0.
    EXPECT_EQ(bytes[16], 5) << "semi-finals stored as 4 + 1";
    EXPECT_EQ(bytes[17], 5) << "first round the same way";
    EXPECT_EQ(bytes[18], 1);
    EXPECT_EQ(bytes[19], 0) << "two legs";
    EXPECT_EQ(bytes[20] | bytes[21] << 8, 4) << "the entrants pool";
    // The pool's count at 20 is followed by four two-byte ids, 22 to 29, so round 0 begins at 30.
    // Its 64 slots are stored although only four teams entered.
    EXPECT_EQ(bytes[30] | bytes[31] << 8, 64) << "round 0's slots";

    CSimuMundiRondas copia;
    {
        ASSERT_NO_FATAL_FAILURE(ReleerIgual(copia, bytes));
        EXPECT_EQ(copia.GetFase(), 4);
        EXPECT_TRUE(copia.PartidosRonda(4)[0].m_bJugado);
    }
    ComprobarRegistrosRechazados(copia, {
        {"short", PrimerosBytes(bytes, bytes.size() - 1)},
        {"wrong tag", ConByte(bytes, 2, 'X')},
        {"phase above 7", ConByte(bytes, 16, 8)},
        {"first round above 7", ConByte(bytes, 17, 9)},
        {"slot count differs from the sized one", ConByte(bytes, 30, 63)},
    }, [&] {
        EXPECT_EQ(copia.GetFase(), 4) << "a refused record changes nothing";
        EXPECT_EQ(copia.GetNumEquipos(), 4);
    });
    // Stored 0 and 7 are not started and finished.
    {
        CSimuMundiRondas otra;
        const std::vector<uint8_t> terminada = ConByte(bytes, 16, 7);
        CLectorBytes lector(terminada);
        ASSERT_TRUE(otra.Cargar(lector));
        EXPECT_EQ(otra.GetFase(), 6);
    }
    // Room for all but the last 2 bytes: the save fails at its very end and still has to return to
    // position 0.
    CFlujoLimitado corto(static_cast<int32_t>(bytes.size()) - 2);
    EXPECT_FALSE(copa.Guardar(corto));
    EXPECT_EQ(corto.GetPosition(), 0);
}

TEST_F(SimuRondas, FicheroCompartidoConLaCopaFrancesa)
{
    CSimuMundiRondas& copa = Preparar(8, 63);
    copa.SetNumeroFichero(4);
    ASSERT_TRUE(copa.EscribirActualizacion());
    // The name carries the French cup's prefix, so only the tag inside tells whose file it is.
    const std::filesystem::path fichero = m_carpeta / "actliga" / "CFRAN004.CPT";
    ASSERT_TRUE(std::filesystem::exists(fichero));
    EXPECT_EQ(copa.GetNumEquipos(), 0) << "written out, the rounds and the pool are released";

    // The French cup's reader leaves the world cup's file alone.
    CCopaFrancia francesa;
    // The same number makes the French cup look at this very file.
    francesa.SetNumeroFichero(4);
    francesa.LeerActualizacion();
    EXPECT_TRUE(std::filesystem::exists(fichero));

    // Never set up, this cup takes its eight entrants and the single-leg rule from the file.
    CSimuMundiRondas lector;
    lector.SetNumeroFichero(4);
    ASSERT_TRUE(lector.LeerActualizacion());
    EXPECT_FALSE(std::filesystem::exists(fichero)) << "read once, then deleted";
    EXPECT_EQ(lector.GetNumEquipos(), 8);
    EXPECT_TRUE(lector.SoloIda());

    // A French cup file under the same name is not ours: kept, and the set-up stands.
    {
        std::FILE* h = std::fopen(fichero.string().c_str(), "wb");
        ASSERT_NE(h, nullptr);
        // The French cup's tag and more of its record than the world cup's tag is long.
        const char cabecera[] = "CFRANCE\x1A";
        // Eight bytes are the seven letters and the end byte; the string's closing zero is left
        // out.
        std::fwrite(cabecera, 1, 8, h);
        const std::vector<char> resto(40, 0);
        std::fwrite(resto.data(), 1, resto.size(), h);
        // Closing writes out the buffered bytes, so the reader finds the whole file.
        std::fclose(h);
    }
    EXPECT_TRUE(lector.LeerActualizacion()) << "ready: the cup starts from its set-up";
    // Nothing was read, so the cup is again one that has not started.
    EXPECT_EQ(lector.GetFase(), 7);
    EXPECT_TRUE(std::filesystem::exists(fichero));
    // Our own tag on a damaged record: refused and kept.
    ASSERT_NO_FATAL_FAILURE(ComprobarActualizacionDanada(lector, fichero, "SIMUMUNDIRONDAS\x1A\x03"));
    // The eight entrants read earlier survive the damaged file.
    EXPECT_EQ(lector.GetNumEquipos(), 8);
}

}  // namespace
