// Tests of the saved game: a game saved twice gives the same file and saving
// changes nothing; a loaded game saves again to the same bytes and plays on
// as the game that was never stopped; a file with a wrong magic,
// version or database, cut short or with a flipped byte is refused and the
// game stays as it was.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <filesystem>
#include <fstream>

#include "club/humanoequipoclub.h"
#include "comun/danos_fichero.h"
#include "comun/escritura_fallida.h"
#include "comun/mayor_reserva.h"
#include "club/partidaguardada.h"
#include "competitions/competicion.h"
#include "competitions/idscompeticion.h"
#include "core/cargabasedatos.h"
#include "core/enlaceclub.h"
#include "core/crc32.h"
#include "core/estadisticas.h"
#include "core/fechasconvocatoria.h"
#include "core/listamanagers.h"
#include "core/manager.h"
#include "core/flujomemoria.h"
#include "core/opciones.h"
#include "core/paises.h"
#include "core/puntodia.h"
#include "platform/win/crt.h"
#include "platform/win/crtestado.h"
#include "temporadas_todos_paises.h"

namespace {

class PartidaGuardada : public PruebaTemporadasMundo {
protected:
    void ElegirMundo(COpcionesMundo&) override {}
    void SetUp() override
    {
        PruebaTemporadasMundo::SetUp();
        InstalarClub();
        std::filesystem::create_directories(m_carpeta / "save");
    }

    // The game as a new game leaves it before the first day: the database,
    // the call-up dates and the fixed competitions, with no manager.
    void JuegoVacio()
    {
        ASSERT_TRUE(CargarBaseDatos());
        ASSERT_TRUE(CContextoJuego::m_pFechasConvocatoria->Cargar());
        CContextoJuego::m_bMostrarPartidos = 0;
        Lista().CrearCompeticionesPartida();
    }
    // A new game from a seed with one human club, at its first match date.
    void NuevaPartida(uint32_t semilla)
    {
        klb_srand(semilla);
        JuegoVacio();
        COpciones& o = *CContextoJuego::m_pOpciones;
        o.SetOpcion(OPCION_CARRERA, 0);
        o.SetOpcion(OPCION_MODO_ENTRENADOR, 0);
        CEquipo* club = nullptr;
        ASSERT_NO_FATAL_FAILURE(ManagerEnLaPrimeraDivision("GUARDADO", club));
        CContextoJuego::m_pListaEquipos->IniciarTemporada();
        Lista().PrimeraFecha(*CContextoJuego::m_pFechaActual);
        CContextoJuego::m_pListaEquipos->NuevaTemporada();
        CContextoJuego::m_pListaEquipos->m_bTemporadaEnCurso = 1;
    }
    // Whole days as the season loop plays them, each ending on the next date; a season that ends
    // is changed and the next one started, as the program does between two days.
    void JugarDias(int dias)
    {
        CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
        CNXDate& fecha = *CContextoJuego::m_pFechaActual;
        CNXDate primera;
        Lista().PrimeraFecha(primera);
        for (int d = 0; d < dias; ++d) {
            if (!(fecha < primera))
                equipos.m_bTemporadaEnCurso = 1;
            if (m_bDiaConHubs)
                JugarDiaConHubs(fecha);
            else
                JugarDiaComoElJuego(fecha);
            equipos.m_bTemporadaEnCurso = Lista().TodasTerminadas(fecha) ? 0 : 1;
            fecha.SumarDias(1);
            if (!equipos.m_bTemporadaEnCurso) {
                if (fecha.EsLunes())
                    equipos.PasoLunes();
                Lista().CambioTemporada(fecha);
                equipos.NuevaTemporada();
                CContextoJuego::m_pListaEntrenadores->FinTemporada();
                Lista().PrimeraFecha(primera);
            }
        }
    }
    // A day as the season loop plays it with the hub's hook in: the competitions' day, the
    // training, and on a Sunday the managers' turn before the weekly pass; a loaded game saved at
    // a hub enters the day there as the loop does (at a pre-match hub, the play pass alone; at a
    // Sunday turn, the turn and what follows it).
    static void JugarDiaConHubs(const CNXDate& fecha)
    {
        CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
        CListaCompeticiones& lista = *CContextoJuego::m_pCompeticiones;
        const EPuntoDia punto = PuntoReanudar().m_eTipo;
        if (punto != EPuntoDia::kTurno) {
            if (punto != EPuntoDia::kPrevia) {
                if (fecha.EsLunes())
                    equipos.PasoLunes();
                equipos.ProcesarConvocatorias();
                lista.PrepararFecha(fecha);
            }
            lista.JugarFecha(fecha);
            equipos.ActualizarEntrenamientos();
        }
        CContextoJuego::m_pPartidoActual = nullptr;
        CContextoJuego::m_pCompeticionActual = nullptr;
        if (fecha.EsDomingo()) {
            equipos.TurnoManagers();
            equipos.PasoSemanal();
        }
        EXPECT_FALSE(Reanudando()) << "the saved hub was reached";
    }
    bool m_bDiaConHubs = false;
    // The game torn down and a new context made, with the country table the program loads at
    // start-up, before any game.
    void ContextoNuevo()
    {
        Lista().BorrarTodas();
        DestruirContextoJuego();
        CrearContextoJuego();
        CContextoJuego::m_pListaPaises->Cargar();
    }
    // The game torn down and the database loaded again, as the program does
    // before it loads a file.
    void Reiniciar()
    {
        ContextoNuevo();
        klb_srand(12345);
        JuegoVacio();
        // What the program's preparation of a game does before it loads one.
        CContextoJuego::m_pListaJugadores->EliminarSinEquipo();
        CContextoJuego::m_pListaEquipos->IniciarTemporada();
    }
    // The length of the call-up dates' section a save writes now (between the clubs' past seasons
    // and the manager-list body).
    static size_t LargoConvocatorias()
    {
        CFlujoMemoria f;
        CContextoJuego::m_pFechasConvocatoria->Escribir(f);
        return f.Bytes().size();
    }
    // The file without `largo` bytes at `pos`.
    static std::vector<uint8_t> Sin(const std::vector<uint8_t>& b, size_t pos, size_t largo)
    {
        std::vector<uint8_t> r(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(pos));
        r.insert(r.end(), b.begin() + static_cast<std::ptrdiff_t>(pos + largo), b.end());
        return r;
    }
    // A file without the `fin` bytes of the sections that end a body of the sixth format (what a
    // file of an older format holds of the same game; LargoFinSextoFormato of the game as it was
    // composed).
    static std::vector<uint8_t> SinPuntoDia(std::vector<uint8_t> b, size_t fin)
    {
        b.resize(b.size() - fin);
        return b;
    }
    // A body under a header of the given format, its length and CRC made for it.
    static std::vector<uint8_t> ConCabecera(std::vector<uint8_t> b, uint16_t version)
    {
        const uint32_t largo = static_cast<uint32_t>(b.size() - kTamCabeceraPartida);
        std::memcpy(b.data() + 8, &version, 2);
        std::memcpy(b.data() + 10, &largo, 4);
        const uint32_t crc = CrcPartidaGuardada(b.data(), b.size(), version);
        std::memcpy(b.data() + 14, &crc, 4);
        return b;
    }
    static std::vector<uint8_t> Guardado()
    {
        std::vector<uint8_t> bytes;
        EXPECT_TRUE(ComponerPartidaGuardada(bytes));
        return bytes;
    }
};

}  // namespace

// The same state saved twice gives the same file and leaves the generator
// where it was; the file loaded into a fresh game saves again to the same
// bytes, with the human club's office and its manager back; the loaded game
// and the game that never stopped play the next days alike (a Sunday's
// weekly pass among them), and so does the game that saved and went on.
TEST_F(PartidaGuardada, GuardarCargarYSeguirIgual)
{
    NuevaPartida(77);
    JugarDias(30);
    const uint32_t azar = klb_rand_estado();
    const std::vector<uint8_t> primero = Guardado();
    EXPECT_EQ(klb_rand_estado(), azar) << "saving draws no random number";
    const std::vector<uint8_t> segundo = Guardado();
    ASSERT_FALSE(primero.empty());
    EXPECT_EQ(primero, segundo);
    JugarDias(20);
    const std::vector<uint8_t> seguido = Guardado();

    Reiniciar();
    ASSERT_EQ(CargarPartidaGuardada(primero.data(), primero.size()), kPartidaBien);
    EXPECT_EQ(klb_rand_estado(), azar);
    const std::vector<uint8_t> recargado = Guardado();
    ASSERT_EQ(recargado.size(), primero.size());
    EXPECT_TRUE(recargado == primero) << "a loaded game saves to the same bytes";
    JugarDias(20);
    EXPECT_TRUE(Guardado() == seguido) << "the loaded game plays on as the unstopped one";
    ASSERT_NE(CContextoJuego::m_pListaManagers->GetNum(), 0);
    const CEquipo* club = GetEquipoUsuario();
    ASSERT_NE(club, nullptr);
    EXPECT_NE(OficinaClub(*club), nullptr);
}

// Refused files: nothing of the game changes, whatever the fault, in the header as in the body.
TEST_F(PartidaGuardada, FicherosRechazadosNoTocanNada)
{
    NuevaPartida(5);
    JugarDias(10);
    const std::vector<uint8_t> bueno = Guardado();
    ASSERT_GT(bueno.size(), static_cast<size_t>(kTamCabeceraPartida));
    uint16_t formato = 0;
    std::memcpy(&formato, bueno.data() + 8, 2);
    ASSERT_EQ(formato, kVersionFicheroPartida);

    // A byte changed somewhere, the CRC left as it was (a damaged file).
    auto cambiado = [&](size_t pos, uint8_t valor) {
        std::vector<uint8_t> b = bueno;
        b[pos] = valor;
        return b;
    };
    // The whole-game body's version word follows the options (22 + 300 + 4 + 4 + 1 + 11 bytes);
    // a file that holds another is refused even with a CRC made for it.
    const size_t posVersion = kTamCabeceraPartida + 22 + 300 + 4 + 4 + 1 + 11;
    ASSERT_EQ(bueno[posVersion], 79);
    auto conCuerpo = [&](uint32_t version) {
        std::vector<uint8_t> b = bueno;
        std::memcpy(b.data() + posVersion, &version, 4);
        return ConCabecera(b, kVersionFicheroPartida);
    };
    // The header's fields: the manager's name at 22, the club's at 38, the season's year at 70.
    std::vector<uint8_t> mentira = bueno;
    mentira.push_back(0);  // a byte more than the header says
    const struct {
        const char* nombre;
        std::vector<uint8_t> bytes;
        EResultadoPartida esperado;
    } kCasos[] = {
        {"magic", cambiado(0, 'X'), kPartidaNoEsPartida},
        {"format version above", ConCabecera(bueno, kVersionFicheroPartida + 1), kPartidaVersion},
        {"format version 0", ConCabecera(bueno, 0), kPartidaVersion},
        {"format version 1, CRC as it was", cambiado(8, 1), kPartidaDanada},
        {"format version 3, CRC as it was", cambiado(8, 3), kPartidaDanada},
        {"manager's name", cambiado(22, bueno[22] ^ 0x01), kPartidaDanada},
        {"club's name", cambiado(40, bueno[40] ^ 0x20), kPartidaDanada},
        {"season's year", cambiado(70, bueno[70] ^ 0x01), kPartidaDanada},
        {"date's year", cambiado(kTamCabeceraPartida - 2, bueno[kTamCabeceraPartida - 2] ^ 0x01), kPartidaDanada},
        {"database checksum", cambiado(18, bueno[18] ^ 0x04), kPartidaDanada},
        {"body version 78", conCuerpo(78), kPartidaVersion},
        {"body version 80", conCuerpo(80), kPartidaVersion},
        {"body version 65535", conCuerpo(65535), kPartidaVersion},
        {"body version 0xFFFF004F", conCuerpo(0xFFFF004Fu), kPartidaVersion},
        {"flipped byte", cambiado(bueno.size() / 2, bueno[bueno.size() / 2] ^ 0x10), kPartidaDanada},
        {"length", mentira, kPartidaDanada},
        // A saved game cut inside its header is one gone bad, with no header to show.
        {"emptied", {}, kPartidaSinCabecera},
        {"cut inside the magic", {bueno.begin(), bueno.begin() + 3}, kPartidaSinCabecera},
        {"cut inside the header", {bueno.begin(), bueno.begin() + 40}, kPartidaSinCabecera},
        {"a few bytes of another file", {'P', 'K', 3, 4}, kPartidaNoEsPartida},
    };
    for (const auto& c : kCasos) {
        CCabeceraPartida cabecera;
        EXPECT_EQ(ComprobarPartidaGuardada(c.bytes.data(), c.bytes.size(), cabecera), c.esperado) << c.nombre;
        EXPECT_EQ(CargarPartidaGuardada(c.bytes.data(), c.bytes.size()), c.esperado) << c.nombre;
        EXPECT_TRUE(Guardado() == bueno) << c.nombre << ": the game changed";
    }
    for (size_t n = 0; n < bueno.size(); n += 1 + n / 3)
        EXPECT_NE(CargarPartidaGuardada(bueno.data(), n), kPartidaBien) << n << " bytes";
    // Its last byte alone cut off.
    EXPECT_EQ(CargarPartidaGuardada(bueno.data(), bueno.size() - 1), kPartidaDanada);
    EXPECT_TRUE(Guardado() == bueno);

    // Another database: an editor override appears.
    std::filesystem::create_directories(m_carpeta / "dbdat" / "editor");
    std::ofstream(m_carpeta / "dbdat" / "editor" / "j00001.dbc") << "x";
    EXPECT_EQ(CargarPartidaGuardada(bueno.data(), bueno.size()), kPartidaBaseDatos);
}

// A header whose season or date no game holds, behind a CRC made for it (a file changed by hand, or
// of a format whose CRC leaves the header out): the header is said unreadable where it is, and the
// game loads whole from its body, at the body's date and season. A body whose own date is not a
// day of the calendar is refused as damaged.
TEST_F(PartidaGuardada, UnaFechaDanadaEnLaCabeceraNoLlegaAlJuego)
{
    NuevaPartida(5);
    JugarDias(10);
    const std::vector<uint8_t> bueno = Guardado();
    const CNXDate fecha = *CContextoJuego::m_pFechaActual;
    const uint32_t temporada = CContextoJuego::m_pListaCompeticiones->GetTemporada();
    // The header's season's year at 70, the date's day, month and year after it.
    constexpr size_t kTemporada = 70, kDia = 72, kMes = 73, kAno = 74;
    ASSERT_EQ(kAno + 2, static_cast<size_t>(kTamCabeceraPartida));
    auto con = [&](size_t pos, uint16_t valor, size_t largo) {
        std::vector<uint8_t> b = bueno;
        std::memcpy(b.data() + pos, &valor, largo);
        return ConCabecera(b, kVersionFicheroPartida);
    };
    uint16_t ano = 0, ts = 0;
    std::memcpy(&ano, bueno.data() + kAno, 2);
    std::memcpy(&ts, bueno.data() + kTemporada, 2);
    const struct {
        const char* nombre;
        std::vector<uint8_t> bytes;
        bool temporada, fecha;  // legible
    } kCasos[] = {
        {"day 0", con(kDia, 0, 1), true, false},
        {"month 13", con(kMes, 13, 1), true, false},
        {"30 February", ConCabecera([&] {
             std::vector<uint8_t> b = bueno;
             b[kDia] = 30;
             b[kMes] = 2;
             return b;
         }(), kVersionFicheroPartida), true, false},
        {"year 0", con(kAno, 0, 2), true, false},
        {"year 65535", con(kAno, 0xFFFF, 2), true, false},
        // A flipped bit in one of the two: they disagree, and neither can be trusted.
        {"year's bit 8", con(kAno, static_cast<uint16_t>(ano ^ 0x100), 2), false, false},
        {"season's bit 14", con(kTemporada, static_cast<uint16_t>(ts ^ 0x4000), 2), false, false},
        {"season 1999", con(kTemporada, 1999, 2), false, true},
        {"season 0", con(kTemporada, 0, 2), false, true},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.nombre);
        CCabeceraPartida cabecera;
        ASSERT_EQ(ComprobarPartidaGuardada(c.bytes.data(), c.bytes.size(), cabecera), kPartidaBien);
        EXPECT_EQ(cabecera.TemporadaLegible(), c.temporada);
        EXPECT_EQ(cabecera.FechaLegible(), c.fecha);
        Reiniciar();
        ASSERT_EQ(CargarPartidaGuardada(c.bytes.data(), c.bytes.size()), kPartidaBien);
        EXPECT_TRUE(*CContextoJuego::m_pFechaActual == fecha);
        EXPECT_EQ(CContextoJuego::m_pListaCompeticiones->GetTemporada(), temporada);
        EXPECT_TRUE(Guardado() == bueno) << "the loaded game saves as the game it was";
    }
    CCabeceraPartida cabecera;
    ASSERT_EQ(ComprobarPartidaGuardada(bueno.data(), bueno.size(), cabecera), kPartidaBien);
    EXPECT_TRUE(cabecera.TemporadaLegible());
    EXPECT_TRUE(cabecera.FechaLegible());

    // The body's own date (after the options, the body's version word, the current competition
    // and the week) with month 13 or day 0.
    const size_t posFecha = kTamCabeceraPartida + 22 + 300 + 4 + 4 + 1 + 11 + 4 + 2 + 1;
    ASSERT_EQ(bueno[posFecha], static_cast<uint8_t>(fecha.GetDay()));
    ASSERT_EQ(bueno[posFecha + 1], static_cast<uint8_t>(fecha.GetMonth()));
    for (const auto& [pos, valor] : {std::pair<size_t, uint8_t>{posFecha + 1, 13}, {posFecha, 0}}) {
        SCOPED_TRACE(pos - posFecha);
        std::vector<uint8_t> b = bueno;
        b[pos] = valor;
        b = ConCabecera(b, kVersionFicheroPartida);
        Reiniciar();
        EXPECT_EQ(CargarPartidaGuardada(b.data(), b.size()), kPartidaDanada);
    }
    Reiniciar();
    EXPECT_EQ(CargarPartidaGuardada(bueno.data(), bueno.size()), kPartidaBien);
}

// A huge value over the body's bytes (its lists' counts, a name's length, a record's size among
// them) behind a header made right for it, as a hand-edited file holds: the body loads and saves
// again, or is refused as damaged with what outlives the game (the options, the country settings,
// the random generator) as it was; never an allocation sized by the value. The places are the
// body's first bytes and places spread over the rest.
TEST_F(PartidaGuardada, UnValorEnormeEnElCuerpoSeRechazaOSeCarga)
{
    NuevaPartida(9);
    JugarDias(3);
    const std::vector<uint8_t> bueno = Guardado();
    ASSERT_GT(bueno.size(), static_cast<size_t>(kTamCabeceraPartida) + 4096);
    const std::string cuerpo(bueno.begin() + kTamCabeceraPartida, bueno.end());
    auto Duradero = [] {
        const COpciones& o = *CContextoJuego::m_pOpciones;
        std::string b(reinterpret_cast<const char*>(o.m_aGlobales), sizeof o.m_aGlobales);
        b.append(reinterpret_cast<const char*>(o.m_aManagers), sizeof o.m_aManagers);
        b.append(reinterpret_cast<const char*>(CContextoJuego::m_pAjustesPaises->m_aAjustes), CAjustesPaises::kNumBytes);
        return b + std::to_string(klb_rand_estado());
    };
    Reiniciar();
    for (const SValorEnorme& e : ValoresEnormes(cuerpo, 64, 96)) {
        SCOPED_TRACE(e.nombre + " of the body");
        std::vector<uint8_t> f(bueno.begin(), bueno.begin() + kTamCabeceraPartida);
        f.insert(f.end(), e.bytes.begin(), e.bytes.end());
        f = ConCabecera(f, kVersionFicheroPartida);
        const std::string antes = Duradero();
        CMayorReserva reserva;
        const EResultadoPartida r = CargarPartidaGuardada(f.data(), f.size());
        EXPECT_LT(reserva.Bytes(), size_t{256} << 20) << "an allocation sized by the value";
        if (r == kPartidaBien) {
            EXPECT_FALSE(Guardado().empty()) << "a game that loads saves again";
        } else {
            EXPECT_TRUE(r == kPartidaDanada || r == kPartidaVersion) << r;
            EXPECT_EQ(Duradero(), antes) << "what outlives the game came back";
        }
        Reiniciar();
    }
    ASSERT_EQ(CargarPartidaGuardada(bueno.data(), bueno.size()), kPartidaBien);
    EXPECT_TRUE(Guardado() == bueno) << "the whole file loads as before";
}

// Files of the fourth format (the CRC of the body alone) still load; one whose format field was
// lowered passes the header's checks but not its body, and what outlives the game (the options,
// the country settings, the random generator) is as it was before the refused load.
TEST_F(PartidaGuardada, FormatoAnteriorSeLeeYUnCuerpoRechazadoSeDeshace)
{
    NuevaPartida(12);
    JugarDias(5);
    const std::vector<uint8_t> hoy = Guardado();
    const std::vector<uint8_t> cuarta = ConCabecera(SinPuntoDia(hoy, LargoFinSextoFormato()), 4);
    Reiniciar();
    ASSERT_EQ(CargarPartidaGuardada(cuarta.data(), cuarta.size()), kPartidaBien);
    EXPECT_EQ(Guardado().size(), hoy.size()) << "the same game in today's format";

    Reiniciar();
    COpciones& opciones = *CContextoJuego::m_pOpciones;
    opciones.SetOpcion(OPCION_ESTADISTICAS, opciones.GetOpcion(OPCION_ESTADISTICAS) ? 0 : 1);
    const COpciones antes = opciones;
    uint8_t ajustes[CAjustesPaises::kNumBytes];
    std::memcpy(ajustes, CContextoJuego::m_pAjustesPaises->m_aAjustes, sizeof ajustes);
    klb_srand(4242);
    const uint32_t azar = klb_rand_estado();
    std::vector<uint8_t> bajada = cuarta;
    bajada[8] = 3;  // the fourth format's CRC does not cover the field
    CCabeceraPartida cabecera;
    ASSERT_EQ(ComprobarPartidaGuardada(bajada.data(), bajada.size(), cabecera), kPartidaBien);
    EXPECT_EQ(CargarPartidaGuardada(bajada.data(), bajada.size()), kPartidaDanada);
    EXPECT_EQ(std::memcmp(opciones.m_aGlobales, antes.m_aGlobales, sizeof antes.m_aGlobales), 0) << "the options came back";
    EXPECT_EQ(std::memcmp(opciones.m_aManagers, antes.m_aManagers, sizeof antes.m_aManagers), 0);
    EXPECT_EQ(opciones.m_nNivelAvisos, antes.m_nNivelAvisos);
    EXPECT_EQ(std::memcmp(ajustes, CContextoJuego::m_pAjustesPaises->m_aAjustes, sizeof ajustes), 0);
    EXPECT_EQ(klb_rand_estado(), azar);
}

// With option 20 the statistics store travels in the file: the loaded game
// holds the same records and saves again to the same bytes. A file of the
// first format (no store) still loads, with an empty store.
TEST_F(PartidaGuardada, AlmacenDeEstadisticas)
{
    NuevaPartida(31);
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_ESTADISTICAS, 1);
    // The store is the game context's, made again by every restart.
    auto almacen = []() -> CEstadisticas& { return *CContextoJuego::m_pEstadisticas; };
    almacen().Iniciar();
    JugarDias(40);
    ASSERT_GT(almacen().m_nNum, 0u) << "the human club's players have match records";
    const uint32_t primero = almacen().m_aEntradas[0].m_nJugador;
    const int partidos = almacen().m_aEntradas[0].m_aPartidos.GetNum();
    const uint32_t entradas = almacen().m_nNum;
    const std::vector<uint8_t> conAlmacen = Guardado();

    Reiniciar();
    ASSERT_EQ(almacen().m_nNum, 0u);
    ASSERT_EQ(CargarPartidaGuardada(conAlmacen.data(), conAlmacen.size()), kPartidaBien);
    EXPECT_EQ(almacen().m_nNum, entradas);
    ASSERT_NE(almacen().GetPartidos(primero), nullptr);
    EXPECT_EQ(almacen().GetPartidos(primero)->GetNum(), partidos);
    EXPECT_TRUE(Guardado() == conAlmacen) << "the store saves again to the same bytes";

    // The first format: the same game without its store's four bytes (an
    // empty store's count), just before the manager-list body and the
    // generator's state.
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_ESTADISTICAS, 0);
    almacen().Iniciar();
    const std::vector<uint8_t> actual = Guardado();
    const size_t finActual = LargoFinSextoFormato();
    CFlujoMemoria managers;
    ASSERT_TRUE(EscribirCuerpoListaManagers(managers));
    // The store's count, then the clubs' past seasons (none yet: a count of 0), then the call-up
    // dates, which the first format neither carries.
    const size_t convocatorias = LargoConvocatorias();
    const size_t posAlmacen = actual.size() - finActual - 4 - managers.Bytes().size() - convocatorias - 4 - 4;
    for (size_t k = 0; k < 8; ++k)
        ASSERT_EQ(actual[posAlmacen + k], 0) << k;
    const std::vector<uint8_t> antiguo = ConCabecera(SinPuntoDia(Sin(actual, posAlmacen, 8 + convocatorias), finActual), 1);
    Reiniciar();
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_ESTADISTICAS, 1);
    almacen().AnadirPartido(5, CPartidoJugador());
    ASSERT_EQ(CargarPartidaGuardada(antiguo.data(), antiguo.size()), kPartidaBien);
    EXPECT_EQ(almacen().m_nNum, 0u);
    // (The call-up dates are those the game loaded before the file, so they and the header's CRC
    // are left out of the comparison; and so are the office's sections of the sixth format, which
    // the old file does not carry: the loaded office does not know the day the manager first ran
    // his club, where the game it was knew it.)
    const std::vector<uint8_t> guardadoOtra = Guardado();
    const size_t finOtra = LargoFinSextoFormato();
    int32_t dia = 0;
    std::memcpy(&dia, guardadoOtra.data() + guardadoOtra.size() - finOtra + 4 + 2, 4);
    EXPECT_EQ(dia, CHumanoEquipo::kAlMandoDesconocido);
    std::memcpy(&dia, actual.data() + actual.size() - finActual + 4 + 2, 4);
    EXPECT_NE(dia, CHumanoEquipo::kAlMandoDesconocido) << "the game that was saved knew it";
    const size_t posConvocatorias = posAlmacen + 8;
    std::vector<uint8_t> otra = Sin(guardadoOtra, posConvocatorias, convocatorias);
    std::vector<uint8_t> esta = Sin(actual, posConvocatorias, convocatorias);
    otra.resize(otra.size() - finOtra);
    esta.resize(esta.size() - finActual);
    ASSERT_EQ(otra.size(), esta.size());
    EXPECT_TRUE(std::equal(otra.begin() + kTamCabeceraPartida, otra.end(), esta.begin() + kTamCabeceraPartida))
        << "the old file loads as the game it was";
}

// The clubs' past seasons travel in the file (third format): a club's seasons are noted at the
// season's end, at most the newest 250 kept, places above 255 held at 255; the loaded game has the same
// histories and saves to the same bytes; a file of the second format (no histories) loads with none; a
// season count of 0, beyond the most a club keeps, or larger than what is left, is refused.
TEST_F(PartidaGuardada, HistorialDeTemporadas)
{
    NuevaPartida(31);
    CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    const CEquipo* usuario = GetEquipoUsuario();
    ASSERT_NE(usuario, nullptr);
    CEquipo& club = *equipos.GetEquipo(usuario->m_nId);
    ASSERT_TRUE(club.m_bLiga);
    club.AnotarPosicionFinal();
    ASSERT_EQ(club.m_aHistorial.size(), 1u);
    EXPECT_EQ(CEquipo::CompeticionHistorial(club.m_aHistorial[0]), club.m_nCompeticion & 0xFFFF);
    EXPECT_EQ(CEquipo::PosicionHistorial(club.m_aHistorial[0]), club.m_nPosicionFinal);
    CEquipo& otro = equipos.m_aEquipos[0].m_nId == club.m_nId ? equipos.m_aEquipos[1] : equipos.m_aEquipos[0];
    for (int t = 0; t < CEquipo::kMaxHistorial + 10; ++t)
        otro.AnadirTemporadaHistorial(1000 + static_cast<uint32_t>(t % 3), t);
    ASSERT_EQ(otro.m_aHistorial.size(), static_cast<size_t>(CEquipo::kMaxHistorial));
    EXPECT_EQ(CEquipo::PosicionHistorial(otro.m_aHistorial.front()), 10) << "the oldest go first";
    EXPECT_EQ(CEquipo::PosicionHistorial(otro.m_aHistorial.back()), 255) << "a place held at 255";
    const std::vector<uint32_t> historialClub = club.m_aHistorial, historialOtro = otro.m_aHistorial;
    const uint16_t idClub = static_cast<uint16_t>(club.m_nId), idOtro = static_cast<uint16_t>(otro.m_nId);
    const std::vector<uint8_t> guardado = Guardado();
    const size_t fin = LargoFinSextoFormato();

    Reiniciar();
    ASSERT_EQ(CargarPartidaGuardada(guardado.data(), guardado.size()), kPartidaBien);
    EXPECT_EQ(CContextoJuego::m_pListaEquipos->GetEquipo(idClub)->m_aHistorial, historialClub);
    EXPECT_EQ(CContextoJuego::m_pListaEquipos->GetEquipo(idOtro)->m_aHistorial, historialOtro);
    EXPECT_TRUE(Guardado() == guardado) << "the loaded game saves to the same bytes";

    // The section: its club count, then per club the id, the count and the words; the club with the
    // most seasons comes where the team table has it.
    CFlujoMemoria managers;
    ASSERT_TRUE(EscribirCuerpoListaManagers(managers));
    const size_t largoSeccion = 4 + (4 + 4 * historialClub.size()) + (4 + 4 * historialOtro.size());
    const size_t convocatorias = LargoConvocatorias();
    const size_t posSeccion =
        guardado.size() - fin - 4 - managers.Bytes().size() - convocatorias - largoSeccion;
    uint32_t clubes = 0;
    std::memcpy(&clubes, guardado.data() + posSeccion, 4);
    ASSERT_EQ(clubes, 2u);
    // Refused counts: the first club's seasons beyond the most kept, or more than is left.
    size_t posPrimero = posSeccion + 4;
    uint16_t primero = 0;
    std::memcpy(&primero, guardado.data() + posPrimero, 2);
    ASSERT_TRUE(primero == idClub || primero == idOtro);
    for (uint16_t cuenta : {static_cast<uint16_t>(CEquipo::kMaxHistorial + 1), uint16_t{0}, uint16_t{0xFFFF}}) {
        std::vector<uint8_t> malo = guardado;
        std::memcpy(malo.data() + posPrimero + 2, &cuenta, 2);
        malo = ConCabecera(malo, kVersionFicheroPartida);
        // (The loader reads the body over the running game: a body refused past its first sections
        // leaves those read; only the refusal is checked here.)
        EXPECT_NE(CargarPartidaGuardada(malo.data(), malo.size()), kPartidaBien) << cuenta;
    }

    // The second format: the same game without the section (nor the call-up dates after it).
    std::vector<uint8_t> antiguo = ConCabecera(SinPuntoDia(Sin(guardado, posSeccion, largoSeccion + convocatorias), fin), 2);
    ASSERT_EQ(CargarPartidaGuardada(antiguo.data(), antiguo.size()), kPartidaBien);
    EXPECT_TRUE(CContextoJuego::m_pListaEquipos->GetEquipo(idClub)->m_aHistorial.empty());
    EXPECT_TRUE(CContextoJuego::m_pListaEquipos->GetEquipo(idOtro)->m_aHistorial.empty());
}

// The national-team call-up dates travel in the file (fourth format): a loaded game goes on from
// the call-up made last and keeps the dates a new cycle moved, instead of the database's, which
// would call the same players up again; a file of the third format keeps the dates the game loaded;
// a cut section is refused.
TEST_F(PartidaGuardada, LasConvocatoriasSiguenDondeIban)
{
    NuevaPartida(9);
    CFechasConvocatoria& fechas = *CContextoJuego::m_pFechasConvocatoria;
    ASSERT_NE(fechas.m_pPrimera, nullptr) << "the sample world has call-up dates";
    ASSERT_NE(fechas.m_pPrimera->m_pSiguiente, nullptr);
    const CNXDate primeraBase = fechas.m_pPrimera->m_Fecha;
    // A new cycle moves every date four years on; the current entry becomes the second.
    fechas.NuevoCiclo();
    fechas.m_pActual = fechas.m_pPrimera->m_pSiguiente;
    const CNXDate primera = fechas.m_pPrimera->m_Fecha, actual = fechas.m_pActual->m_Fecha;
    ASSERT_FALSE(primera == primeraBase);
    const std::vector<uint8_t> guardado = Guardado();
    const size_t fin = LargoFinSextoFormato();

    Reiniciar();
    ASSERT_TRUE(CContextoJuego::m_pFechasConvocatoria->m_pPrimera->m_Fecha == primeraBase);
    ASSERT_EQ(CargarPartidaGuardada(guardado.data(), guardado.size()), kPartidaBien);
    const CFechasConvocatoria& cargadas = *CContextoJuego::m_pFechasConvocatoria;
    ASSERT_NE(cargadas.m_pActual, nullptr);
    EXPECT_TRUE(cargadas.m_pActual->m_Fecha == actual);
    EXPECT_TRUE(cargadas.m_pPrimera->m_Fecha == primera);
    EXPECT_TRUE(Guardado() == guardado) << "the loaded game saves to the same bytes";

    CFlujoMemoria managers;
    ASSERT_TRUE(EscribirCuerpoListaManagers(managers));
    const size_t convocatorias = LargoConvocatorias();
    const size_t pos = guardado.size() - fin - 4 - managers.Bytes().size() - convocatorias;
    // The third format: no section; the game keeps the dates it loaded.
    Reiniciar();
    const std::vector<uint8_t> tercera = ConCabecera(SinPuntoDia(Sin(guardado, pos, convocatorias), fin), 3);
    ASSERT_EQ(CargarPartidaGuardada(tercera.data(), tercera.size()), kPartidaBien);
    EXPECT_TRUE(CContextoJuego::m_pFechasConvocatoria->m_pPrimera->m_Fecha == primeraBase);
    // A section cut short: its date count larger than what follows.
    Reiniciar();
    std::vector<uint8_t> cortada = Sin(guardado, pos + convocatorias - 8, 8);
    cortada = ConCabecera(cortada, kVersionFicheroPartida);
    EXPECT_NE(CargarPartidaGuardada(cortada.data(), cortada.size()), kPartidaBien);
}

// A slot's file is written under a temporary name and renamed; its header
// names the manager, the club, the season and the date; a save that cannot be
// written leaves the old file.
TEST_F(PartidaGuardada, RanuraEnDisco)
{
    NuevaPartida(9);
    JugarDias(3);
    ASSERT_EQ(GuardarPartida(3), kPartidaBien);
    CCabeceraPartida c;
    ASSERT_EQ(LeerCabeceraRanura(3, c), kPartidaBien);
    EXPECT_STREQ(c.m_szManager, "GUARDADO");
    EXPECT_STREQ(c.m_szClub, GetEquipoUsuario()->GetNombreCorto());
    EXPECT_EQ(c.m_nTemporada, 2000);
    EXPECT_TRUE(c.m_Fecha == *CContextoJuego::m_pFechaActual);
    EXPECT_EQ(LeerCabeceraRanura(4, c), kPartidaNoExiste);
    EXPECT_TRUE(std::filesystem::exists(m_carpeta / "save" / "partida03.sav"));
    EXPECT_EQ(GuardarPartida(9), kPartidaNoEscrita);
    EXPECT_EQ(RutaPartidaGuardada(0), "save\\partida00.sav");
}

// A save over a slot's game that fails part-way (a disk that takes half of the new file, a folder
// closed to the game) leaves the game the slot held, whole: no temporary beside it, and it loads
// into a fresh game as it was saved.
TEST_F(PartidaGuardada, UnaGrabacionQueFallaAMitadDejaLaAnteriorCargable)
{
    NuevaPartida(9);
    JugarDias(2);
    ASSERT_EQ(GuardarPartida(3), kPartidaBien);
    const std::vector<uint8_t> primera = Guardado();
    JugarDias(3);
    const std::vector<uint8_t> segunda = Guardado();
    ASSERT_FALSE(segunda == primera);
    const std::string carpeta = (m_carpeta / "save").string();
    for (const auto& c : escritura_fallida::CarpetaCerradaYDiscoLleno(carpeta, m_carpeta.string(), segunda.size() / 2, "", "")) {
        SCOPED_TRACE(c.caso);
        EResultadoPartida r = kPartidaBien;
        if (!c.Fallar([&] { r = GuardarPartida(3); }))
            continue;  // the folder cannot be closed to this process
        EXPECT_EQ(r, kPartidaNoEscrita);
        for (const auto& e : std::filesystem::directory_iterator(m_carpeta / "save"))
            EXPECT_EQ(e.path().filename().string().find(".~"), std::string::npos) << e.path();
    }
    Reiniciar();
    ASSERT_EQ(CargarPartida(3), kPartidaBien);
    EXPECT_TRUE(Guardado() == primera) << "the slot holds the game it held";
}

// A file far larger than any saved game under a slot's name, a saved game grown by gigabytes or
// something else of that size copied there (both sparse: they take no room on the disk), is said
// damaged or no saved game from its header alone: its row and its load never take it into memory.
TEST_F(PartidaGuardada, UnaRanuraEnormeSeJuzgaPorSuCabecera)
{
    NuevaPartida(9);
    JugarDias(2);
    ASSERT_EQ(GuardarPartida(3), kPartidaBien);
    const std::vector<uint8_t> antes = Guardado();
    const std::filesystem::path crecida = m_carpeta / "save" / "partida03.sav";
    const std::filesystem::path otra = m_carpeta / "save" / "partida04.sav";
    std::ofstream(otra, std::ios::binary) << "otra cosa";
    const std::uintmax_t kEnorme = std::uintmax_t{3} << 30;
    std::filesystem::resize_file(crecida, kEnorme);
    std::filesystem::resize_file(otra, kEnorme);
    for (const auto& [ranura, esperado] : {std::pair{3, kPartidaDanada}, std::pair{4, kPartidaNoEsPartida}}) {
        SCOPED_TRACE(ranura);
        CMayorReserva reserva;
        CCabeceraPartida c;
        EXPECT_EQ(LeerCabeceraRanura(ranura, c), esperado);
        EXPECT_EQ(CargarPartida(ranura), esperado);
        EXPECT_LT(reserva.Bytes(), size_t{64} << 20) << "the file taken into memory";
        EXPECT_EQ(std::filesystem::file_size(m_carpeta / "save" / ("partida0" + std::to_string(ranura) + ".sav")), kEnorme)
            << "left as it was";
    }
    EXPECT_TRUE(Guardado() == antes) << "the game as it was";
    std::filesystem::remove(crecida);
    std::filesystem::remove(otra);
}

namespace {

// The saved game across processes. The test runs this program again twice: once to play a seeded
// game into its third season, save it at the first hub of the days after (as the hub's slot window
// does, the game as it stands inside the day) and play 60 days in all (saving the end state), once to
// load that file into a new game and play to the same date. Meanwhile this process plays the same
// seed without ever saving, then loads the file itself and plays the same days again. The four end
// states must be the same bytes.
constexpr const char* kFaseEntreProcesos = "KLB_PARTIDA_FASE";
// (A seed whose club keeps a league that plays: one relegated into a division the sample world does
// not play has no match, and so no hub, in the days after the third season's 40th.)
constexpr uint32_t kSemillaEntreProcesos = 2026;
constexpr int kDiasTrasGuardar = 60;

// The hub's hook of the saving phase: the first hub saves into slot 1.
bool g_bGrabarEnHub = false;
void GrabarEnElHub(CEquipo*, int)
{
    if (!g_bGrabarEnHub)
        return;
    g_bGrabarEnHub = false;
    ASSERT_TRUE(GrabacionInmediata());
    ASSERT_EQ(GuardarPartida(1), kPartidaBien);
}

class PartidaEntreProcesos : public PartidaGuardada {
protected:
    void SetUp() override
    {
        PartidaGuardada::SetUp();
        EnlaceClub().m_pBucleNavegacion = &GrabarEnElHub;
        m_bDiaConHubs = true;
    }
    void TearDown() override
    {
        EnlaceClub().m_pBucleNavegacion = nullptr;
        g_bGrabarEnHub = false;
        OlvidarPuntoDia();
        PartidaGuardada::TearDown();
    }
    // Plays the seeded game to its third season (the 40th day of 2002/03).
    void HastaLaTerceraTemporada()
    {
        NuevaPartida(kSemillaEntreProcesos);
        while (Lista().GetTemporada() < 2)
            JugarDias(30);
        JugarDias(40);
    }
    // Plays whole days until the date is `fin` (the rest of a day a loaded game entered at a hub
    // first).
    void JugarHasta(const CNXDate& fin)
    {
        for (int d = 0; d < 1000 && !(*CContextoJuego::m_pFechaActual == fin); ++d)
            JugarDias(1);
        ASSERT_TRUE(*CContextoJuego::m_pFechaActual == fin);
    }
    static CNXDate Fin(CNXDate desde)
    {
        desde.SumarDias(kDiasTrasGuardar);
        return desde;
    }
    static void Escribir(const std::filesystem::path& ruta, const std::vector<uint8_t>& bytes)
    {
        std::ofstream f(ruta, std::ios::binary);
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(f.good()) << ruta;
    }
    static std::vector<uint8_t> Leer(const std::filesystem::path& ruta)
    {
        std::ifstream f(ruta, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    // Starts this test program on one phase; the shard variables of a split run are left out so
    // that the filter alone picks the test.
    static pid_t Lanzar(const std::string& fase)
    {
        std::vector<std::string> entorno;
        for (char** e = environ; *e; ++e)
            if (std::strncmp(*e, "GTEST_", 6) != 0 && std::strncmp(*e, kFaseEntreProcesos, std::strlen(kFaseEntreProcesos)) != 0)
                entorno.push_back(*e);
        entorno.push_back(std::string(kFaseEntreProcesos) + "=" + fase);
        std::vector<char*> env;
        for (std::string& e : entorno)
            env.push_back(e.data());
        env.push_back(nullptr);
        std::string programa = std::filesystem::read_symlink("/proc/self/exe").string();
        std::string filtro = "--gtest_filter=PartidaEntreProcesos.HastaLaTerceraTemporadaYSesentaDiasMas";
        char* argv[] = {programa.data(), filtro.data(), nullptr};
        pid_t pid = -1;
        if (posix_spawn(&pid, programa.c_str(), nullptr, nullptr, argv, env.data()) != 0)
            return -1;
        return pid;
    }
    static int Esperar(pid_t pid)
    {
        int estado = 0;
        if (pid <= 0 || waitpid(pid, &estado, 0) != pid)
            return -1;
        return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    }
};

}  // namespace

TEST_F(PartidaEntreProcesos, HastaLaTerceraTemporadaYSesentaDiasMas)
{
    // "save DIR": play, save at a hub into DIR/partida.sav, go on, leave the end state in
    // DIR/seguido.sav.
    // "load DDMMYYYY DIR": load DIR/partida.sav into a new game, play to that date, leave
    // DIR/cargado.sav.
    if (const char* fase = std::getenv(kFaseEntreProcesos)) {
        const std::string f = fase;
        const std::filesystem::path dir = f.substr(f.rfind(' ') + 1);
        if (f.rfind("save ", 0) == 0) {
            HastaLaTerceraTemporada();
            const CNXDate fin = Fin(*CContextoJuego::m_pFechaActual);
            g_bGrabarEnHub = true;
            while (g_bGrabarEnHub && *CContextoJuego::m_pFechaActual < fin)
                JugarDias(1);
            ASSERT_FALSE(g_bGrabarEnHub) << "no hub opened";
            std::filesystem::copy_file(m_carpeta / "save" / "partida01.sav", dir / "partida.sav",
                                       std::filesystem::copy_options::overwrite_existing);
            JugarHasta(fin);
            Escribir(dir / "seguido.sav", Guardado());
        } else {
            Reiniciar();
            std::filesystem::copy_file(dir / "partida.sav", m_carpeta / "save" / "partida04.sav");
            ASSERT_EQ(CargarPartida(4), kPartidaBien);
            EXPECT_EQ(Lista().GetTemporada(), 2);
            EXPECT_TRUE(Reanudando()) << "saved at a hub";
            const std::string fin = f.substr(5, f.find(' ', 5) - 5);
            JugarHasta(CNXDate(std::stoi(fin.substr(0, 2)), std::stoi(fin.substr(2, 2)), std::stoi(fin.substr(4))));
            Escribir(dir / "cargado.sav", Guardado());
        }
        return;
    }
    const std::filesystem::path dir = m_carpeta / "entre_procesos";
    std::filesystem::create_directories(dir);
    const pid_t guardar = Lanzar("save " + dir.string());
    ASSERT_GT(guardar, 0);
    // This process: the same seed, never saved.
    HastaLaTerceraTemporada();
    const CNXDate desde = *CContextoJuego::m_pFechaActual;
    const CNXDate fin = Fin(desde);
    JugarHasta(fin);
    const std::vector<uint8_t> sinParar = Guardado();
    ASSERT_EQ(Esperar(guardar), 0);
    CCabeceraPartida c;
    const std::vector<uint8_t> partida = Leer(dir / "partida.sav");
    ASSERT_EQ(ComprobarPartidaGuardada(partida.data(), partida.size(), c), kPartidaBien);
    EXPECT_EQ(c.m_nTemporada, 2002);
    EXPECT_FALSE(c.m_Fecha < desde);
    EXPECT_TRUE(c.m_Fecha < fin);
    char textoFin[16];
    std::snprintf(textoFin, sizeof textoFin, "%02d%02d%04d", fin.GetDay(), fin.GetMonth(), fin.GetYear());
    ASSERT_EQ(Esperar(Lanzar(std::string("load ") + textoFin + " " + dir.string())), 0);

    const std::vector<uint8_t> seguido = Leer(dir / "seguido.sav");
    const std::vector<uint8_t> cargado = Leer(dir / "cargado.sav");
    ASSERT_FALSE(sinParar.empty());
    // Every result, table, transfer, statement and player is in the saved form: the same bytes.
    EXPECT_EQ(seguido.size(), sinParar.size());
    EXPECT_TRUE(seguido == sinParar) << "saving changed the game";
    EXPECT_EQ(cargado.size(), sinParar.size());
    EXPECT_TRUE(cargado == sinParar) << "the game loaded in another process played on otherwise";
    // And loaded here, in a process that played 60 days past the save: nothing
    // of those days may reach the loaded game.
    Reiniciar();
    ASSERT_EQ(CargarPartidaGuardada(partida.data(), partida.size()), kPartidaBien);
    JugarHasta(fin);
    const std::vector<uint8_t> aqui = Guardado();
    EXPECT_EQ(aqui.size(), sinParar.size());
    EXPECT_TRUE(aqui == sinParar) << "the game loaded after playing on played otherwise";
}

namespace {

// A save asked for at every hub of a stretch of play (or between every two days of it): what was
// composed there, and where.
struct SHubGuardado {
    CNXDate fecha;    // the day of the hub (the day about to begin, between two days)
    int dia = 0;      // its index in the stretch
    SPuntoDia punto;  // where the day stood
    std::vector<uint8_t> bytes;
};

struct SRegistroHubs {
    bool grabar = false;  // the uninterrupted play: each hub's save is composed
    int dia = 0;
    std::vector<SHubGuardado> hubs;
    int sinNombre = 0;  // hubs whose point cannot be named (their saves wait for the day's end)
    std::map<int32_t, int> porCompeticion;
    int turnos = 0;
    // A loaded game's first hub: where it opened, and whether a save asked for there gives the
    // same file as the one it was loaded from.
    bool primeroVisto = false;
    SPuntoDia primero;
    const std::vector<uint8_t>* cargado = nullptr;
    bool mismoFichero = false;
};
SRegistroHubs* g_pHubs = nullptr;

void HubQueGraba(CEquipo*, int pantalla)
{
    SRegistroHubs& r = *g_pHubs;
    bool nombrable = false;
    const SPuntoDia punto = PuntoDiaParaGrabar(nombrable);
    if (!r.primeroVisto) {
        r.primeroVisto = true;
        r.primero = punto;
        std::vector<uint8_t> otra;
        r.mismoFichero = r.cargado && nombrable && ComponerPartidaGuardada(otra) && otra == *r.cargado;
    }
    if (!r.grabar)
        return;
    if (!nombrable) {
        // Nothing is composed at such a hub: a file of it would play its day otherwise.
        std::vector<uint8_t> b;
        EXPECT_FALSE(ComponerPartidaGuardada(b)) << "a hub whose point cannot be named";
        ++r.sinNombre;
        return;
    }
    EXPECT_EQ(punto.m_eTipo, pantalla == 900 ? EPuntoDia::kTurno : EPuntoDia::kPrevia);
    SHubGuardado h;
    h.fecha = *CContextoJuego::m_pFechaActual;
    h.dia = r.dia;
    h.punto = punto;
    ASSERT_TRUE(ComponerPartidaGuardada(h.bytes));
    if (punto.m_eTipo == EPuntoDia::kTurno)
        ++r.turnos;
    else
        ++r.porCompeticion[punto.m_nIdCompeticion];
    r.hubs.push_back(std::move(h));
}

// The hub's hook for one test, taken out however it ends.
struct CConHub {
    explicit CConHub(SRegistroHubs& r)
    {
        g_pHubs = &r;
        EnlaceClub().m_pBucleNavegacion = &HubQueGraba;
    }
    ~CConHub()
    {
        EnlaceClub().m_pBucleNavegacion = nullptr;
        g_pHubs = nullptr;
        OlvidarPuntoDia();
    }
};

// The days played on past a save's day before its loaded game is compared.
constexpr int kDiasTrasHub = 3;

class PartidaEnHub : public PartidaGuardada {
protected:
    // A second manager, at the league's second club.
    void SegundoManager()
    {
        CCompeticion* liga = Lista().Buscar(1000);
        ASSERT_NE(liga, nullptr);
        CEquipo* club = CContextoJuego::m_pListaEquipos->GetEquipo(liga->GetEquipo(1));
        ASSERT_NE(club, nullptr);
        CManager* manager = CContextoJuego::m_pListaManagers->Add();
        manager->m_nEquipo = club->m_nId;
        std::snprintf(manager->m_szNombre, sizeof manager->m_szNombre, "%s", "SEGUNDO");
        club->AsignarManager(1);
        ASSERT_TRUE(PrepararOficinaClub(*club, 1));
    }
    // Plays `dias` days from a new game of the seed with every hub's save composed (and with
    // `entreDias` a save between every two days as well); the game as it stands kDiasTrasHub days
    // after each save's day is kept by the day's index.
    void JugarGrabando(uint32_t semilla, int managers, int dias, bool entreDias, SRegistroHubs& r,
                       std::map<int, std::vector<uint8_t>>& despues)
    {
        NuevaPartida(semilla);
        if (managers > 1)
            ASSERT_NO_FATAL_FAILURE(SegundoManager());
        ASSERT_NO_FATAL_FAILURE(JugarDiasGrabando(dias, entreDias, r, despues));
    }
    // Plays `dias` days of the game as it stands with every hub's save composed (and with
    // `entreDias` a save between every two days as well), the managers' Sunday turn on; the game as
    // it stands kDiasTrasHub days after each save's day is kept by the day's index.
    void JugarDiasGrabando(int dias, bool entreDias, SRegistroHubs& r, std::map<int, std::vector<uint8_t>>& despues)
    {
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_ENTRE_TEMPORADAS, 1);
        m_bDiaConHubs = true;
        r.grabar = true;
        for (r.dia = 0; r.dia < dias; ++r.dia) {
            if (entreDias) {
                SHubGuardado h;
                h.fecha = *CContextoJuego::m_pFechaActual;
                h.dia = r.dia;
                ASSERT_TRUE(ComponerPartidaGuardada(h.bytes));
                r.hubs.push_back(std::move(h));
            }
            JugarDias(1);
            for (const SHubGuardado& h : r.hubs)
                if (h.dia + kDiasTrasHub == r.dia && !despues.count(r.dia))
                    despues[r.dia] = Guardado();
        }
    }
};

}  // namespace

// At every hub of a long stretch of play (from a new game through its first season, the season
// change and the out-of-season Sundays after it, with the managers' Sunday turn on; and a game of
// two human clubs of one league, which meet and play their cup ties on the same days) a save is
// composed as the hub's slot window asks for it; in the first game, a save between every two days
// as well. Each file, loaded into a game torn down and made again, opens that same hub first (where
// a save gives the same file again) and plays the rest of that day and the days after it to the
// same bytes as the game that never stopped. Hubs whose point cannot be named compose nothing.
TEST_F(PartidaEnHub, CadaHubGrabadoSeReanudaIgual)
{
    struct SCaso {
        const char* nombre;
        uint32_t semilla;
        int managers;
        int dias;
        bool entreDias;
    };
    const SCaso casos[] = {
        {"one manager, a season and the summer after", 41, 1, 400, true},
        {"two managers of one league", 57, 2, 300, false},
    };
    for (const SCaso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        if (&caso != casos)
            ContextoNuevo();
        SRegistroHubs r;
        CConHub hub(r);
        std::map<int, std::vector<uint8_t>> despues;
        ASSERT_NO_FATAL_FAILURE(JugarGrabando(caso.semilla, caso.managers, caso.dias, caso.entreDias, r, despues));
        EXPECT_GT(r.porCompeticion[1000], 30) << "the league's pre-match hubs";
        EXPECT_GT(r.porCompeticion[3000], 0) << "the cup's pre-match hubs";
        if (caso.managers == 1)
            EXPECT_GT(r.turnos, 0) << "Sunday turns out of season";
        int mismoDia = 0, mismoPartido = 0;
        for (size_t i = 1; i < r.hubs.size(); ++i)
            if (r.hubs[i].punto.m_eTipo == EPuntoDia::kPrevia && r.hubs[i].fecha == r.hubs[i - 1].fecha) {
                ++mismoDia;
                mismoPartido += r.hubs[i].punto.m_nLocal == r.hubs[i - 1].punto.m_nLocal ? 1 : 0;
            }
        if (caso.managers > 1) {
            EXPECT_GT(mismoPartido, 0) << "both sides' hubs of one match";
            EXPECT_GT(mismoDia, mismoPartido) << "two hubs of two matches on one day";
        }
        std::printf("%s: %zu saves (%d Sunday turns; pre-match hubs by competition:", caso.nombre, r.hubs.size(),
                    r.turnos);
        for (const auto& [id, n] : r.porCompeticion)
            std::printf(" %d:%d", static_cast<int>(id), n);
        std::printf("), %d hubs without a nameable point\n", r.sinNombre);

        r.grabar = false;
        for (const SHubGuardado& h : r.hubs) {
            if (!despues.count(h.dia + kDiasTrasHub))
                continue;  // the stretch ended before its days did
            SCOPED_TRACE(::testing::Message() << h.fecha.GetDay() << "/" << h.fecha.GetMonth() << "/"
                                              << h.fecha.GetYear() << " competition " << h.punto.m_nIdCompeticion
                                              << " club " << h.punto.m_nEquipo << " turn " << h.punto.m_nTurno);
            Reiniciar();
            CContextoJuego::m_pOpciones->SetOpcion(OPCION_ENTRE_TEMPORADAS, 1);
            ASSERT_EQ(CargarPartidaGuardada(h.bytes.data(), h.bytes.size()), kPartidaBien);
            ASSERT_TRUE(PuntoReanudar() == h.punto);
            EXPECT_TRUE(*CContextoJuego::m_pFechaActual == h.fecha);
            r.primeroVisto = false;
            r.cargado = &h.bytes;
            JugarDias(1 + kDiasTrasHub);
            r.cargado = nullptr;
            if (h.punto.m_eTipo != EPuntoDia::kEntreDias) {
                ASSERT_TRUE(r.primeroVisto);
                EXPECT_TRUE(r.primero == h.punto) << "the loaded game opened another hub first";
                EXPECT_TRUE(r.mismoFichero) << "a save at the hub it reopened is another file";
            }
            const std::vector<uint8_t> seguido = Guardado();
            const std::vector<uint8_t>& esperado = despues[h.dia + kDiasTrasHub];
            ASSERT_EQ(seguido.size(), esperado.size());
            ASSERT_TRUE(seguido == esperado) << "the loaded game played on otherwise";
        }
    }
}

// The point of the day read with its file: one that names no hub of the game it comes with (an
// unknown kind, a competition not at its position, a club no manager holds, a turn past the
// managers or on another day than a Sunday) does not load.
TEST_F(PartidaEnHub, UnPuntoQueNoNombraUnHubNoSeCarga)
{
    SRegistroHubs r;
    CConHub hub(r);
    std::map<int, std::vector<uint8_t>> despues;
    ASSERT_NO_FATAL_FAILURE(JugarGrabando(41, 1, 90, false, r, despues));
    ASSERT_FALSE(r.hubs.empty());
    const SHubGuardado& h = r.hubs.front();
    ASSERT_EQ(h.punto.m_eTipo, EPuntoDia::kPrevia);
    const size_t pos = h.bytes.size() - kTamPuntoDiaPartida;
    struct SCaso {
        const char* nombre;
        size_t campo;  // offset in the section
        std::vector<uint8_t> valor;
    };
    const uint16_t otro = static_cast<uint16_t>(h.punto.m_nEquipo == h.punto.m_nLocal ? h.punto.m_nVisitante
                                                                                      : h.punto.m_nLocal);
    const SCaso casos[] = {
        {"an unknown kind", 0, {3}},
        {"a position past the list", 1, {0xFF, 0x7F, 0, 0}},
        {"a negative position", 1, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"another competition's id", 5, {0x01, 0x00, 0x01, 0x00}},
        {"the computer club's hub", 13, {static_cast<uint8_t>(otro), static_cast<uint8_t>(otro >> 8)}},
        {"a Sunday turn past the managers", 0, {2}},
        {"a current manager past the options", 23, {0xFF, 0, 0, 0}},
    };
    for (const SCaso& c : casos) {
        std::vector<uint8_t> malo = h.bytes;
        std::copy(c.valor.begin(), c.valor.end(), malo.begin() + static_cast<std::ptrdiff_t>(pos + c.campo));
        if (std::string(c.nombre) == "a Sunday turn past the managers")
            malo[pos + 15] = 5;  // the turn's index
        malo = ConCabecera(malo, kVersionFicheroPartida);
        Reiniciar();
        EXPECT_EQ(CargarPartidaGuardada(malo.data(), malo.size()), kPartidaDanada) << c.nombre;
        EXPECT_FALSE(Reanudando()) << c.nombre;
    }
    // The file as composed loads, and names the hub.
    Reiniciar();
    ASSERT_EQ(CargarPartidaGuardada(h.bytes.data(), h.bytes.size()), kPartidaBien);
    EXPECT_TRUE(PuntoReanudar() == h.punto);
}

namespace {

// The days each league's case plays from a new game's first date.
constexpr int kDiasMundo = 330;

// Every country's competitions, with the human club in the league a case names.
class PartidaEnHubMundo : public PartidaEnHub {
protected:
    void ElegirMundo(COpcionesMundo& opciones) override { TodosLosPaises(opciones); }
    // The competition's first club, with `nombre` its manager of index `indice` and its office.
    void ManagerAlPrimero(int32_t competicion, const char* nombre, uint32_t indice)
    {
        CCompeticion* c = Lista().Buscar(competicion);
        ASSERT_NE(c, nullptr) << competicion;
        CEquipo* club = CContextoJuego::m_pListaEquipos->GetEquipo(c->GetEquipo(0));
        ASSERT_NE(club, nullptr) << competicion;
        CManager* manager = CContextoJuego::m_pListaManagers->Add();
        manager->m_nEquipo = club->m_nId;
        std::snprintf(manager->m_szNombre, sizeof manager->m_szNombre, "%s", nombre);
        club->AsignarManager(indice);
        ASSERT_TRUE(PrepararOficinaClub(*club, indice));
    }
    // A new game from the seed whose manager takes the league's first club (and with `segunda`, a
    // second manager that competition's first club).
    void NuevaPartidaEn(uint32_t semilla, int32_t liga, int32_t segunda)
    {
        klb_srand(semilla);
        ASSERT_TRUE(CargarBaseDatos());
        ASSERT_TRUE(CContextoJuego::m_pFechasConvocatoria->Cargar());
        COpciones& o = *CContextoJuego::m_pOpciones;
        // The foreign leagues played match by match.
        o.SetOpcion(OPCION_LIGAS_EXTRANJERAS, 1);
        o.SetOpcion(OPCION_CARRERA, 0);
        o.SetOpcion(OPCION_MODO_ENTRENADOR, 0);
        CContextoJuego::m_bMostrarPartidos = 0;
        Lista().CrearCompeticionesPartida();
        ASSERT_NO_FATAL_FAILURE(ManagerAlPrimero(liga, "MUNDO", 0));
        if (segunda)
            ASSERT_NO_FATAL_FAILURE(ManagerAlPrimero(segunda, "SEGUNDO", 1));
        CContextoJuego::m_pListaEquipos->IniciarTemporada();
        Lista().PrimeraFecha(*CContextoJuego::m_pFechaActual);
        CContextoJuego::m_pListaEquipos->NuevaTemporada();
        CContextoJuego::m_pListaEquipos->m_bTemporadaEnCurso = 1;
    }
};

}  // namespace

// The competitions of the other countries: a manager at the first club of each case's league (or
// super cup), a save at every hub over the stretch of a season, each file loaded into a fresh game
// and played on to the same bytes as the game that never stopped.
TEST_F(PartidaEnHubMundo, CadaLigaSeReanudaEnSusHubs)
{
    struct SCaso {
        const char* nombre;
        int32_t liga;
        int32_t copa;  // a cup of the club's whose hubs are resumable too (0: none)
        int32_t europa;  // and a European cup it plays in that season (0: none)
        uint32_t semilla;
        int32_t segunda = 0;  // a second manager at this league's first club (0: none)
    };
    const SCaso casos[] = {
        // Two managers whose clubs meet the champions' cup's days together: the legs and group
        // matches of the day played before the second one's hub are not played on again.
        {"two managers in the champions' cup", IdComp::kBundes1, IdComp::kCopaAlemania, IdComp::kCopaEuropa, 67,
         IdComp::kBelgica1},
        {"England's first", IdComp::kPremierLeague, IdComp::kCopaInglesa, 0, 61},
        {"England's second", IdComp::kFirstDivision, IdComp::kCopaLigaInglesa, 0, 62},
        {"England's third", IdComp::kSecondDivision, IdComp::kCopaInglesa, 0, 69},
        {"England's fourth", IdComp::kThirdDivision, IdComp::kCopaLigaInglesa, 0, 70},
        {"Italy's first", IdComp::kSerieA, 0, 0, 63},
        {"Italy's second", IdComp::kSerieB, 0, 0, 64},
        {"France's first", IdComp::kFrance1, IdComp::kCopaFrancia, 0, 65},
        {"France's second", IdComp::kFrance2, IdComp::kCopaFrancia, 0, 66},
        {"Germany's first", IdComp::kBundes1, IdComp::kCopaAlemania, IdComp::kCopaEuropa, 67},
        {"Germany's second", IdComp::kBundes2, IdComp::kCopaAlemania, 0, 68},
        {"Portugal's first", IdComp::kPortugal1, IdComp::kCopaPortugal, 0, 71},
        {"Portugal's second", IdComp::kPortugal2, IdComp::kCopaPortugal, 0, 72},
        {"Scotland's first", IdComp::kEscocia1, IdComp::kCopaEscocia, 0, 73},
        {"Scotland's second", IdComp::kEscocia2, IdComp::kCopaEscocia, 0, 74},
        {"Holland's first", IdComp::kHolanda1, IdComp::kCopaHolanda, IdComp::kCopaUEFA, 75},
        {"Holland's second", IdComp::kHolanda2, IdComp::kCopaHolanda, 0, 76},
        {"Belgium's first", IdComp::kBelgica1, IdComp::kCopaBelgica, IdComp::kCopaEuropa, 77},
        {"Belgium's second", IdComp::kBelgica2, IdComp::kCopaBelgica, 0, 78},
        {"Spain's 2B, in groups", IdComp::kLiga2B, 0, 0, 79},
        {"Spain's third, in groups", IdComp::kLiga3A, 0, 0, 80},
        {"Spain's super cup", IdComp::kSupercopaEspana, 0, 0, 79},
        {"England's super cup", IdComp::kSupercopaInglesa, 0, 0, 80},
    };
    for (const SCaso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        if (&caso != casos)
            ContextoNuevo();
        SRegistroHubs r;
        CConHub hub(r);
        std::map<int, std::vector<uint8_t>> despues;
        ASSERT_NO_FATAL_FAILURE(NuevaPartidaEn(caso.semilla, caso.liga, caso.segunda));
        ASSERT_NO_FATAL_FAILURE(JugarDiasGrabando(kDiasMundo, false, r, despues));
        // A league's season holds more than 20 of its club's matches.
        EXPECT_GT(r.porCompeticion[caso.liga], caso.liga < IdComp::kCopaRey ? 20 : 0)
            << "the competition's pre-match hubs";
        if (caso.copa)
            EXPECT_GT(r.porCompeticion[caso.copa], 0) << "the cup's pre-match hubs";
        if (caso.europa)
            EXPECT_GT(r.porCompeticion[caso.europa], 0) << "the European cup's pre-match hubs";
        std::printf("%s: %zu saves (pre-match hubs by competition:", caso.nombre, r.hubs.size());
        for (const auto& [id, n] : r.porCompeticion)
            std::printf(" %d:%d", static_cast<int>(id), n);
        std::printf("), %d hubs without a nameable point\n", r.sinNombre);
        r.grabar = false;
        for (const SHubGuardado& h : r.hubs) {
            if (!despues.count(h.dia + kDiasTrasHub))
                continue;
            SCOPED_TRACE(::testing::Message() << h.fecha.GetDay() << "/" << h.fecha.GetMonth() << "/"
                                              << h.fecha.GetYear() << " competition " << h.punto.m_nIdCompeticion);
            Reiniciar();
            CContextoJuego::m_pOpciones->SetOpcion(OPCION_ENTRE_TEMPORADAS, 1);
            ASSERT_EQ(CargarPartidaGuardada(h.bytes.data(), h.bytes.size()), kPartidaBien);
            ASSERT_TRUE(PuntoReanudar() == h.punto);
            r.primeroVisto = false;
            JugarDias(1 + kDiasTrasHub);
            ASSERT_TRUE(r.primeroVisto);
            EXPECT_TRUE(r.primero == h.punto) << "the loaded game opened another hub first";
            const std::vector<uint8_t> seguido = Guardado();
            const std::vector<uint8_t>& esperado = despues[h.dia + kDiasTrasHub];
            ASSERT_EQ(seguido.size(), esperado.size());
            ASSERT_TRUE(seguido == esperado) << "the loaded game played on otherwise";
        }
    }
}
