// The European super cup: the first season's match, its day and the loser's notice, the season
// change with the two cups' winners and the venue drawn among the big grounds, the bans and caution
// counts it shares with the two other cups, and its record.
#include "competitions/europa/supercopaeuropa.h"
#include "comun/enlace_competiciones_juego.h"
#include "core/enlacecompeticiones.h"
#include "core/jugador.h"
#include "platform/win/crt.h"
#include "texts/tx_comp.h"
#include "uefa_comun.h"

namespace {

class SupercopaEuropa : public PruebaCopasUEFA {
protected:
    // One day of the cup with the given result.
    std::pair<bool, bool> Dia(CSupercopaEuropa& c, const CNXDate& fecha, int local, int visitante)
    {
        *CContextoJuego::m_pFechaActual = fecha;
        CContextoJuego::m_pCompeticionActual = &c;
        const bool a = c.ProcesarFecha(fecha, true);
        if (a) {
            c.GetPartido()->m_nGolesLocal = static_cast<uint8_t>(local);
            c.GetPartido()->m_nGolesVisitante = static_cast<uint8_t>(visitante);
            c.GetPartido()->m_bJugado = 1;
        }
        const bool b = c.ProcesarFecha(fecha, false);
        CContextoJuego::m_pCompeticionActual = nullptr;
        return {a, b};
    }
};

TEST_F(SupercopaEuropa, PrimeraTemporada1003Contra4EnEl505El25DeAgosto)
{
    m_paises.m_equipos.Anadir(1003);
    m_paises.m_equipos.Anadir(4);
    Registros({4, 1003}, {});
    CSupercopaEuropa c;
    EXPECT_TRUE(c.EstaLista());
    CPartido* p = c.GetPartido();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->m_nLocal, 1003);
    EXPECT_EQ(p->m_nVisitante, 4);
    EXPECT_EQ(p->m_nEstadio, 505);
    EXPECT_EQ(c.GetEstadio(), 505);
    EXPECT_TRUE(c.m_Fecha == CNXDate(25, 8, 2000));
    EXPECT_EQ(c.GetEquipo(0), 4);
    EXPECT_EQ(c.GetEquipo(1), 1003);
    EXPECT_EQ(c.GetEquipo(2), 0);
    EXPECT_EQ(c.GetCampeon(), 0);
    EXPECT_TRUE(c.TienePartido(CNXDate(25, 8, 2000), 4));
    EXPECT_FALSE(c.TienePartido(CNXDate(24, 8, 2000), 4));

    EXPECT_EQ(Dia(c, CNXDate(24, 8, 2000), 0, 0), std::make_pair(false, false));
    // The away side wins 1-2: it is the champion, the loser gets notice 1187.
    EXPECT_EQ(Dia(c, CNXDate(25, 8, 2000), 1, 2), std::make_pair(true, true));
    EXPECT_EQ(p->m_anTaquilla[0], 100);
    EXPECT_TRUE(p->m_bGolDeOro && p->m_bProrroga && p->m_bPenaltis);
    EXPECT_EQ(p->m_nNocheForzada, 1);
    EXPECT_EQ(p->m_anReglas[0], 7);
    EXPECT_EQ(c.GetCampeon(), 4);
    EXPECT_EQ(c.GetSubcampeon(), 1003);
    EXPECT_EQ(m_registro.Avisos(1003, CSupercopaEuropa::kAvisoPerdedor), 1);
    EXPECT_EQ(m_registro.Avisos(4, CSupercopaEuropa::kAvisoPerdedor), 0);
    EXPECT_EQ(c.GetPuestoActual(4), 0);
    EXPECT_EQ(c.GetPuestoActual(1003), 1);
    EXPECT_EQ(c.GetPartidosGanados(4), 1);
    EXPECT_EQ(c.GetGolesContra(4), 1);
    // Played: the same date answers false the second time.
    EXPECT_EQ(Dia(c, CNXDate(25, 8, 2000), 0, 0), std::make_pair(false, false));
    EXPECT_EQ(c.GetCampeon(), 4);
}

TEST_F(SupercopaEuropa, CambioDeTemporadaConLosCampeonesYUnEstadioDe60000)
{
    // European clubs of three countries with their grounds: only two reach 60,000 seats.
    m_paises.m_nNumPaises = 120;
    m_paises.Pais(70, {7001, 7002, 7003});
    m_paises.Pais(71, {7101, 7102});
    m_paises.Pais(72, {7201}, false);  // not European
    m_paises.m_equipos.Anadir(7001, 30000).pais = 70;
    m_paises.m_equipos.Anadir(7002, 60000).pais = 70;
    m_paises.m_equipos.Anadir(7003, 59999).pais = 70;
    m_paises.m_equipos.Anadir(7101, 80000).pais = 71;
    m_paises.m_equipos.Anadir(7102, 10000).pais = 71;
    m_paises.m_equipos.Anadir(7201, 99000).pais = 72;
    std::set<uint16_t> vistos;
    for (int semilla = 1; semilla <= 30; ++semilla) {
        klb_srand(static_cast<unsigned>(semilla));
        const uint16_t e = CSupercopaEuropa::SortearEstadio();
        EXPECT_TRUE(e == 7002 || e == 7101) << e;
        vistos.insert(e);
    }
    EXPECT_EQ(vistos.size(), 2u);

    // Both cups in the game with their champions.
    ASSERT_TRUE(Lista().AnadirPorId(5002));
    ASSERT_TRUE(Lista().AnadirPorId(5000));
    ASSERT_TRUE(Lista().AnadirPorId(5003));
    auto* europa = dynamic_cast<CCopaEuropa*>(Lista().Buscar(5002));
    auto* uefa = dynamic_cast<CCopaUEFA*>(Lista().Buscar(5000));
    auto* c = dynamic_cast<CSupercopaEuropa*>(Lista().Buscar(5003));
    ASSERT_TRUE(europa && uefa && c);
    europa->m_nCampeon = 7001;
    uefa->m_nCampeon = 7102;
    void* t = nullptr;
    ASSERT_TRUE(c->CambioTemporada(0, true, &t));
    // Saved between the passes: still the old clubs.
    const auto antes = RegistroEnBytes(*c, m_carpeta, "antes.bin");
    EXPECT_EQ(antes[6] | antes[7] << 8, 4);
    EXPECT_EQ(antes[8] | antes[9] << 8, 1003);
    ASSERT_TRUE(c->CambioTemporada(0, false, &t));
    EXPECT_EQ(t, nullptr);
    EXPECT_EQ(c->GetCampeonCopaEuropa(), 7001);
    EXPECT_EQ(c->GetCampeonUEFA(), 7102);
    EXPECT_EQ(c->GetPartido()->m_nLocal, 7102);
    EXPECT_EQ(c->GetPartido()->m_nVisitante, 7001);
    EXPECT_FALSE(c->GetPartido()->m_bJugado);
    EXPECT_TRUE(c->GetEstadio() == 7002 || c->GetEstadio() == 7101) << c->GetEstadio();
    EXPECT_EQ(c->GetPartido()->m_nEstadio, c->GetEstadio());

    // Without a ground that big the largest European one is taken.
    m_paises.m_equipos.Anadir(7002, 100).pais = 70;
    m_paises.m_equipos.Anadir(7101, 100).pais = 71;
    EXPECT_EQ(CSupercopaEuropa::SortearEstadio(), 7003);

    // Record: the venue after the two clubs, round trip byte for byte; a wrong tag is refused.
    const auto bytes = RegistroEnBytes(*c, m_carpeta, "a.bin");
    EXPECT_TRUE(EtiquetaDeRegistro(bytes, "SCEUR"));
    EXPECT_EQ(bytes[10] | bytes[11] << 8, c->GetEstadio());
    CSupercopaEuropa b;
    ASSERT_TRUE(RegistroLeido(b, "a.bin"));
    EXPECT_EQ(RegistroEnBytes(b, m_carpeta, "b.bin"), bytes);
    for (const size_t posicion : {size_t{0}, size_t{5}}) {
        auto malos = bytes;
        malos[posicion] ^= 0x20;
        EscribirBytesEn(m_carpeta / "mal.bin", malos);
        EXPECT_TRUE(RegistroRechazado(b, "mal.bin"));
    }
    auto corto = bytes;
    corto.resize(9);
    EscribirBytesEn(m_carpeta / "actliga" / "SCEUR000.CPT", corto);
    EXPECT_FALSE(b.LeerActualizacion());
    EXPECT_TRUE(std::filesystem::exists(m_carpeta / "actliga" / "SCEUR000.CPT"));
    EscribirBytesEn(m_carpeta / "actliga" / "SCEUR000.CPT", antes);
    EXPECT_TRUE(b.LeerActualizacion());
    EXPECT_FALSE(std::filesystem::exists(m_carpeta / "actliga" / "SCEUR000.CPT"));
    EXPECT_EQ(b.GetEquipo(1), 1003);
}

TEST_F(SupercopaEuropa, UnaRojaSancionaTambienEnLasOtrasDosCopas)
{
    const CEnlaceCompeticionesJuego enlaceJuego;
    ASSERT_TRUE(AnadirPorIds({5003, 5002, 5000}));
    CCompeticion* c = Lista().Buscar(5003);
    CContextoJuego::m_pCompeticionActual = c;
    auto estado = [](const CJugador& j, int32_t copa) {
        const CEstadoCompeticion* e = j.BuscarEstado(static_cast<uint32_t>(copa));
        return e ? std::make_pair(int{e->m_nEstado}, int{e->m_nValor}) : std::make_pair(0, 0);
    };
    // Hook -> state in the super cup, the champions' cup and the UEFA cup.
    struct Caso {
        void (CCompeticion::*gancho)(CJugador*);
        std::pair<int, int> propia, otras;
    };
    const Caso casos[] = {
        {&CCompeticion::AlAmonestar, {6, 1}, {0, 0}},
        {&CCompeticion::AlExpulsar, {7, 2}, {7, 1}},
        {&CCompeticion::AlLesionar, {2, 2}, {2, 1}},
    };
    for (const Caso& caso : casos) {
        CJugador j;
        (c->*caso.gancho)(&j);
        EXPECT_EQ(estado(j, 5003), caso.propia);
        EXPECT_EQ(estado(j, 5002), caso.otras);
        EXPECT_EQ(estado(j, 5000), caso.otras);
    }
    // A caution counts in the two other cups only; the second there bans for one match.
    CJugador j;
    j.SetAmonestaciones(1, 5000);
    c->AlAmonestacionesPartido(&j, 1, 0);
    EXPECT_EQ(j.GetAmonestaciones(5003), 0);
    EXPECT_EQ(j.GetAmonestaciones(5002), 1);
    EXPECT_EQ(j.GetAmonestaciones(5000), 0);
    EXPECT_EQ(estado(j, 5000), std::make_pair(4, 1));
    EXPECT_EQ(estado(j, 5002), std::make_pair(0, 0));
    CContextoJuego::m_pCompeticionActual = nullptr;
}

}  // namespace
