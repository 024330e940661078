// The Spanish second division's promotion with affiliated clubs and the reserve sides forced
// down; the leagues' season awards read from the calendar; the saved records of the two divisions
// and their update files.
#include <memory>
#include <string>

#include "competitions/enlacepantallascomp.h"
#include "comun/partido_prueba.h"
#include "core/contexto.h"
#include "espana_comun.h"

namespace {

class AscensosEsp : public PruebaLigasEsp {
protected:
    void SetUp() override
    {
        PruebaLigasEsp::SetUp();
        ASSERT_TRUE(AnadirPorIds({1001, 1000, 3000}));
        Lista().CargarTodas();
        m_pLiga1 = dynamic_cast<CLiga1*>(Lista().Buscar(1000));
        m_pLiga2 = dynamic_cast<CLiga2*>(Lista().Buscar(1001));
        auto* copa = dynamic_cast<CCopaRey*>(Lista().Buscar(3000));
        ASSERT_TRUE(m_pLiga1 && m_pLiga2 && copa);
        copa->m_nFase = CCopaRey::kFaseDecidida;
        copa->m_nCampeon = 25;
        copa->Final().m_nLocal = 25;
        copa->Final().m_nVisitante = 23;
        JugarPorOrden(*m_pLiga1);
        JugarPorOrden(*m_pLiga2);
    }
    void Liquidar()
    {
        CNXDate dia = CLiga1::kFechas[CLiga1::kNumFechas - 1];
        for (int d = 0; d < 2; ++d) {
            dia.SumarDias(1);
            Lista().PrepararFecha(dia);
            Lista().JugarFecha(dia);
        }
        ASSERT_TRUE(m_pLiga2->PlazasDecididas());
    }

    CLiga1* m_pLiga1 = nullptr;
    CLiga2* m_pLiga2 = nullptr;
    const uint16_t* o = CLiga1::kEquiposDefecto;
    const uint16_t* s = CLiga2::kEquiposDefecto;
};

TEST_F(AscensosEsp, SinFiliales)
{
    Liquidar();
    EXPECT_EQ(AscendidosDe(*m_pLiga2), (std::vector<uint16_t>{s[0], s[1], s[2]}));
    EXPECT_EQ(m_pLiga2->GetCuartoCandidato(), s[3]);
    EXPECT_EQ(DescendidosDe(*m_pLiga2), (std::vector<uint16_t>{s[18], s[19], s[20], s[21]}));
    uint16_t a = 0, b = 0;
    m_pLiga2->GetAscendidosPromocion(a, b);
    EXPECT_EQ(a, s[2]);
    EXPECT_EQ(b, s[3]);
}

TEST_F(AscensosEsp, CampeonFilialDeUnClubDePrimera)
{
    // The champion is the reserve side of the first division's champion: the next clubs go up.
    m_fuente.m_equipos[s[0]].filialDe = o[0];
    Liquidar();
    EXPECT_EQ(AscendidosDe(*m_pLiga2), (std::vector<uint16_t>{s[1], s[2], s[3]}));
    uint16_t a = 0, b = 0;
    m_pLiga1->GetDescensoPromocion(a, b);
    EXPECT_EQ(a, o[17]);
    EXPECT_EQ(b, s[4]) << "the club after the third promoted one";
    EXPECT_EQ(m_pLiga2->GetCampeon(), s[0]) << "still the champion";
}

TEST_F(AscensosEsp, FilialDelDieciochoPuedeSubir)
{
    // Tied to the first division's 18th, the champion is passed over in the first pass only:
    // the final test ignores the 17th, the 18th and the 20th.
    m_fuente.m_equipos[s[0]].filialDe = o[17];
    Liquidar();
    EXPECT_EQ(m_pLiga2->GetCuartoCandidato(), s[4]) << "the first pass had left it out";
    EXPECT_EQ(AscendidosDe(*m_pLiga2), (std::vector<uint16_t>{s[0], s[1], s[2]}));
}

TEST_F(AscensosEsp, FilialObligadoADescender)
{
    // A reserve side of the first division's 20th finished 7th; its parent goes down, so it goes
    // down too, in the first relegated place, and the club that finished 19th stays up.
    m_fuente.m_equipos[s[6]].filialDe = o[19];
    std::vector<std::string> mensajes;
    static std::vector<std::string>* registro = nullptr;
    registro = &mensajes;
    EnlacePantallasComp().m_pMensajePersonaje = [](const char*, const char* texto) { registro->push_back(texto); };
    CContextoJuego::m_bMostrarPartidos = 1;
    Liquidar();
    EnlacePantallasComp().m_pMensajePersonaje = nullptr;
    EXPECT_EQ(DescendidosDe(*m_pLiga2), (std::vector<uint16_t>{s[6], s[19], s[20], s[21]}));
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_NE(mensajes[0].find("EQUIPO " + std::to_string(s[6])), std::string::npos);
    EXPECT_NE(mensajes[0].find("EQUIPO " + std::to_string(o[19])), std::string::npos);
}

TEST_F(AscensosEsp, RegistrosIdaYVuelta)
{
    Liquidar();
    struct {
        CCompeticion* c;
        const char* nombre;
        CCompeticion* (*nueva)();
    } casos[] = {
        {m_pLiga1, "l1.dat", [] { return static_cast<CCompeticion*>(new CLiga1()); }},
        {m_pLiga2, "l2.dat", [] { return static_cast<CCompeticion*>(new CLiga2()); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::vector<uint8_t> bytes = RegistroEnBytes(*c.c, m_carpeta, c.nombre);
        ASSERT_GT(bytes.size(), 100u);
        std::unique_ptr<CCompeticion> copia(c.nueva());
        ASSERT_TRUE(RegistroLeido(*copia, c.nombre, kHastaElFinal));
        EXPECT_EQ(RegistroEnBytes(*copia, m_carpeta, "otra.dat"), bytes) << "byte-exact";
        EXPECT_EQ(copia->GetCampeon(), c.c->GetCampeon());
        // A wrong tag byte, a short record and an impossible team count: refused, stream back.
        for (int caso = 0; caso < 3; ++caso) {
            std::vector<uint8_t> malo = bytes;
            if (caso == 0)
                malo[5] = 0;
            else if (caso == 1)
                malo.resize(malo.size() - 3);
            else
                malo[7] = malo[8] = 0xFF;
            CNXReadBinaryFile f;
            ASSERT_TRUE(f.OpenMemory(malo.data(), static_cast<int32_t>(malo.size())));
            std::unique_ptr<CCompeticion> otra(c.nueva());
            EXPECT_FALSE(otra->Cargar(f)) << caso;
            EXPECT_EQ(f.GetPosition(), 0) << caso;
        }
    }
}

TEST_F(AscensosEsp, FicheroDeActualizacion)
{
    Liquidar();
    const std::vector<uint8_t> bytes = RegistroEnBytes(*m_pLiga1, m_carpeta, "l1.dat");
    const auto ruta = m_carpeta / "actliga" / "LIGA1000.CPT";
    EscribirBytesEn(ruta, bytes);
    {
        CLiga1 nueva;
        EXPECT_TRUE(nueva.LeerActualizacion());
        EXPECT_FALSE(std::filesystem::exists(ruta)) << "read, then deleted";
        EXPECT_EQ(nueva.GetCampeon(), o[0]);
        EXPECT_EQ(RegistroEnBytes(nueva, m_carpeta, "x.dat"), bytes);
    }
    // A damaged file is kept and the read answers false.
    std::vector<uint8_t> cortado(bytes.begin(), bytes.begin() + 40);
    EscribirBytesEn(ruta, cortado);
    CLiga1 otra;
    EXPECT_FALSE(otra.LeerActualizacion());
    EXPECT_TRUE(std::filesystem::exists(ruta));
    EXPECT_EQ(BytesDe(ruta), cortado);
}

// ---- Awards ----

class PremiosLigaEsp : public PruebaConContexto {};

TEST_F(PremiosLigaEsp, MesTemporadaGoleadorYPortero)
{
    CFuenteEquiposPrueba fuente;
    CLiga1 liga;
    ASSERT_TRUE(liga.LeerActualizacion());
    const uint16_t x = CLiga1::kEquiposDefecto[19];
    const uint16_t y = CLiga1::kEquiposDefecto[1];
    // September: three matchdays. X wins 5-0 and Y 1-0 every time; everything else is 0-0.
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 10; ++i) {
            CPartido* p = liga.Partido(j, i);
            ASSERT_FALSE((p->m_nLocal == x && p->m_nVisitante == y) || (p->m_nLocal == y && p->m_nVisitante == x));
            const bool local = p->m_nLocal == x || p->m_nLocal == y;
            const bool visitante = p->m_nVisitante == x || p->m_nVisitante == y;
            const int goles = (p->m_nLocal == x || p->m_nVisitante == x) ? 5 : 1;
            p->m_nGolesLocal = static_cast<uint8_t>(local ? goles : 0);
            p->m_nGolesVisitante = static_cast<uint8_t>(visitante ? goles : 0);
            p->m_nMejorJugador = 1;
            p->m_nMejorLocal = static_cast<uint16_t>(p->m_nLocal == x ? (j < 2 ? 501 : 502) : 0);
            p->m_nMejorVisitante = static_cast<uint16_t>(p->m_nVisitante == x ? (j < 2 ? 501 : 502) : 0);
        }
    // The matchdays go through the day: the current order puts X (goal difference) ahead of Y.
    for (int j = 0; j < 3; ++j) {
        liga.ProcesarFecha(liga.FechaJornada(j), true);
        liga.ProcesarFecha(liga.FechaJornada(j), false);
    }
    ASSERT_LT(liga.PosicionActual(x), liga.PosicionActual(y));
    EXPECT_EQ(liga.GetEquipoDelMes(0, 9, 2000), x) << "level on points: the better placed";
    EXPECT_EQ(liga.GetEquipoDelMes(0, 10, 2000), 0) << "no played match in October";
    EXPECT_EQ(liga.GetJugadorDelMesEquipo(0, x, 9, 2000), 501);
    EXPECT_EQ(liga.GetJugadorDelMesEquipo(0, x, 10, 2000), 0);
    EXPECT_EQ(liga.GetJugadorTemporadaEquipo(0, x), 501);

    // Scorers: shoot-out kicks and own goals are no scorer's goals.
    CPartido* p = liga.Partido(0, 0);
    std::vector<CEventoPartido> ev;
    auto gol = [&](uint16_t goleador, int tipo, bool propia, uint16_t portero) {
        ev.push_back(GolPrueba(goleador, portero, tipo, propia));
    };
    gol(601, 1, false, 701);
    gol(601, 2, false, 701);
    gol(604, 2, false, 702);
    for (int i = 0; i < 3; ++i) {
        gol(602, CEventoPartido::kPenalti, false, 702);
        gol(603, 1, true, 701);
    }
    ASSERT_TRUE(p->SetEventos(ev.data(), static_cast<int>(ev.size())));
    int goles = -1;
    EXPECT_EQ(liga.GetMejorGoleador(0, goles), 601);
    EXPECT_EQ(goles, 2);
    // Goalkeepers: 701 conceded 5 in 20 matches, 702 one in 19: 702 has too few matches.
    for (int j = 0; j < 20; ++j)
        liga.Partido(j, 1)->m_nDato1 = 701;
    for (int j = 0; j < 19; ++j)
        liga.Partido(j, 2)->m_nDato2 = 702;
    EXPECT_EQ(liga.PartidosComoPortero(701), 20);
    EXPECT_EQ(liga.PartidosComoPortero(702), 19);
    EXPECT_EQ(liga.GetMejorPortero(0, goles), 701);
    EXPECT_EQ(goles, 5);
    liga.Partido(19, 2)->m_nDato2 = 702;
    EXPECT_EQ(liga.GetMejorPortero(0, goles), 702);
    EXPECT_EQ(goles, 1);
}

TEST_F(PremiosLigaEsp, SinGolesNiPorteros)
{
    CLiga2 liga;
    ASSERT_TRUE(liga.LeerActualizacion());
    int goles = -1;
    EXPECT_EQ(liga.GetMejorGoleador(0, goles), 0);
    EXPECT_EQ(goles, 0);
    EXPECT_EQ(liga.GetMejorPortero(0, goles), 0);
    EXPECT_EQ(goles, 0);
    EXPECT_EQ(liga.GetEquipoDelMes(0, 9, 2000), 0);
}

}  // namespace
