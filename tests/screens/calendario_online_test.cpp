// The calendar screen (922) in an online game, headless against a fake session: its club's fixture
// list as the server sent it marks the days (played, on penalties, awaiting its draw), fills today's
// panel and the next matches with the fixtures' rounds and competition lines, passes over fixtures
// naming a competition or a club the game does not know, ignores a list sent for another club, and is
// read again by the online refresh.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/pantallasonline.h"
#include "comun/sesion_quieta.h"
#include "core/listacompeticiones.h"
#include "entorno_calendario.h"
#include "entorno_pantallas.h"
#include "entorno_principal.h"
#include "online/data/clasescompeticion.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/competitions/info/pantallacalendario.h"
#include "texts/tx_pantallacalendario.h"

namespace {

using PCalOnline = CPantallaCalendario;

// A competition with its names and a colour scheme of its own; it reports no match at all, so that
// whatever the screen shows in an online game comes from the fixture list.
class CCompCalendarioOnline : public CCompeticionFalsa {
public:
    CCompCalendarioOnline(int32_t id, CDescriptorCompeticion d, const char* nombre) : CCompeticionFalsa(id), m_sNombre(nombre)
    {
        m_descriptor = d;
        for (int i = 0; i < CEsquemaColores::kNumColores; ++i)
            m_Esquema.m_anColor[i] = static_cast<uint32_t>(id - 1000) * 0x100 + static_cast<uint32_t>(i);
    }
    bool BuscarPartido(CPartido*&, const CNXDate&, uint32_t, char*, int) override
    {
        ++m_nPreguntas;
        return false;
    }
    CNXDate& GetPrimeraFecha(CNXDate& f) override { return f = CNXDate(1, 8, 2000); }
    CNXDate& GetUltimaFecha(CNXDate& f) override { return f = CNXDate(31, 5, 2001); }
    const char* GetTextoNombre() override { return m_sNombre.c_str(); }
    const char* GetTextoNombreCorto() override { return "C"; }
    char* GetNombre(char* b, int tam) override { return CopiarNombre(m_sNombre.c_str(), b, tam); }
    CEsquemaColores& GetEsquemaColores(CEsquemaColores& e) override { return e = m_Esquema; }

    std::string m_sNombre;
    CEsquemaColores m_Esquema;
    int m_nPreguntas = 0;
};

// A session that answers every request at once and keeps what was asked.
class CSesionCalendario : public CSesionQuieta {
public:
    void PedirGrupoDatos(int, const std::vector<CPeticionDatoOnline>& items) override
    {
        pedidos.insert(pedidos.end(), items.begin(), items.end());
    }
    std::vector<CPeticionDatoOnline> pedidos;
};

CPartidoCalendarioOnline Fixture(const CNXDate& fecha, uint32_t competicion, uint16_t local, uint16_t visitante,
                                 const char* ronda, const char* grupo)
{
    CPartidoCalendarioOnline f;
    f.m_Fecha = fecha;
    f.m_nCompeticion = competicion;
    f.m_nLocal = local;
    f.m_nVisitante = visitante;
    std::snprintf(f.m_szRonda, sizeof f.m_szRonda, "%s", ronda);
    std::snprintf(f.m_szGrupo, sizeof f.m_szGrupo, "%s", grupo);
    return f;
}

class CalendarioOnline : public PruebaPantallasConPrincipal {
protected:
    void SetUp() override
    {
        PruebaPantallasConPrincipal::SetUp();
        *CContextoJuego::m_pFechaActual = CNXDate(10, 9, 2000);
        for (auto [id, d, nombre] : {std::tuple{1000, CDescriptorCompeticion(8, 16, 22, 1, 0, 1), "Liga"},
                                     std::tuple{1001, CDescriptorCompeticion(8, 16, 22, 0, 1, 0), "Copa"}}) {
            m_aComps.push_back(std::make_unique<CCompCalendarioOnline>(id, d, nombre));
            CContextoJuego::m_pListaCompeticiones->m_aCompeticiones.Anadir(m_aComps.back().get());
        }
        CContextoJuego::m_bPartidaOnline = 1;
        RegistrarSesionOnline(&m_sesion);
        PonerSesionOnlineActual(&m_sesion);
        m_Reloj.emplace();
        m_Guardado = CVTDACalendarioEquipo::s_UltimoRecibido.m_aEntradas;
        m_nClaveGuardada = CVTDACalendarioEquipo::s_UltimoRecibido.m_nClave;
    }
    void TearDown() override
    {
        m_pPantalla.reset();
        CVTDACalendarioEquipo::s_UltimoRecibido.m_aEntradas = m_Guardado;
        CVTDACalendarioEquipo::s_UltimoRecibido.m_nClave = m_nClaveGuardada;
        TerminarSesionOnline(m_sesion);
        m_Reloj.reset();
        CContextoJuego::m_pListaCompeticiones->LiberarListas();
        m_aComps.clear();
        PruebaPantallasConPrincipal::TearDown();
    }
    // The fixture list the server sent for a club.
    static void Recibido(uint32_t clave, const std::vector<CPartidoCalendarioOnline>& fixtures)
    {
        CVTDACalendarioEquipo& c = CVTDACalendarioEquipo::s_UltimoRecibido;
        c.m_nClave = clave;
        c.m_aEntradas.RemoveAll();
        for (const CPartidoCalendarioOnline& f : fixtures)
            c.m_aEntradas.Anadir(f);
    }
    PCalOnline& Pantalla() { return AbrirCalendario(m_pPantalla, m_Pantalla); }

    std::vector<std::unique_ptr<CCompCalendarioOnline>> m_aComps;
    std::unique_ptr<PCalOnline> m_pPantalla;
    CSesionCalendario m_sesion;
    std::optional<CRelojOnlineDePrueba> m_Reloj;
    CLista<CPartidoCalendarioOnline> m_Guardado;
    uint32_t m_nClaveGuardada = 0;
};

TEST_F(CalendarioOnline, LosDiasSeMarcanConLaListaDelServidor)
{
    CPartidoCalendarioOnline jugado = Fixture(CNXDate(3, 9, 2000), 1000, 10, 20, "Jornada 1", "Liga A");
    jugado.m_bJugado = 1;
    jugado.m_nGolesLocal = 2;
    jugado.m_nGolesVisitante = 1;
    // Level after extra time, the away side through on penalties.
    CPartidoCalendarioOnline penaltis = Fixture(CNXDate(6, 9, 2000), 1001, 10, 30, "Dieciseisavos", "Copa");
    penaltis.m_bJugado = 1;
    penaltis.m_nGolesLocal = penaltis.m_nGolesVisitante = 1;
    penaltis.m_bPenaltis = 1;
    penaltis.m_bGanaLocal = 0;
    CPartidoCalendarioOnline sorteo = Fixture(CNXDate(4, 10, 2000), 1001, 0, 0, "Cuartos", "Copa");
    sorteo.m_bSinPartido = 1;
    Recibido(10, {jugado, penaltis, sorteo, Fixture(CNXDate(17, 9, 2000), 1000, 30, 10, "Jornada 2", "Liga A"),
                  // The same day again: the first fixture of the date is the one shown.
                  Fixture(CNXDate(17, 9, 2000), 1001, 10, 20, "Octavos", "Copa"),
                  // A competition and a club this game does not know: passed over.
                  Fixture(CNXDate(20, 9, 2000), 4444, 10, 20, "X", "Otra"),
                  Fixture(CNXDate(21, 9, 2000), 1000, 10, 999, "Y", "Liga A"),
                  Fixture(CNXDate(10, 9, 2000), 1000, 20, 10, "Jornada 4", "Liga A")});
    PCalOnline& p = Pantalla();
    // The screen asked the server for this club's calendar.
    bool pedido = false;
    for (const CPeticionDatoOnline& d : m_sesion.pedidos)
        pedido = pedido || (d.m_sClase == "CVTDACalendarioEquipo" && d.m_nClave == 10);
    EXPECT_TRUE(pedido);

    const CEsquemaColores& el = m_aComps[0]->m_Esquema;
    const CEsquemaColores& ec = m_aComps[1]->m_Esquema;
    char pen[128];
    std::snprintf(pen, sizeof pen, tx_pantallacalendario::TEXT_VICTORIAPENALTIES, "Este");
    const struct {
        CNXDate fecha;
        uint32_t relleno;
        std::string tip;
    } casos[] = {
        {CNXDate(3, 9, 2000), ColorEsquema(el, 2).Valor(), "Norte 2, Sur 1 - Liga, Jornada 1"},
        {CNXDate(6, 9, 2000), ColorEsquema(ec, 2).Valor(), std::string("Norte 1, Este 1 ") + pen + " - Copa, Dieciseisavos"},
        {CNXDate(4, 10, 2000), ColorEsquema(ec, 0).Valor(),
         std::string(tx_pantallacalendario::TEXT_PARTIDOSORTEAR) + " - Copa, Cuartos"},
        {CNXDate(17, 9, 2000), ColorEsquema(el, 0).Valor(),
         std::string(tx_pantallacalendario::TEXT_PARTIDODISPUTAR) + " - Liga, Jornada 2"},
        {CNXDate(20, 9, 2000), CBotonDiaCalendario::kSinRelleno, ""},
        {CNXDate(21, 9, 2000), CBotonDiaCalendario::kSinRelleno, ""},
    };
    for (const auto& c : casos) {
        CBotonDiaCalendario* celda = CeldaDeFecha(p, c.fecha);
        ASSERT_NE(celda, nullptr) << c.fecha.GetDay();
        EXPECT_EQ(celda->m_nRelleno, c.relleno) << c.fecha.GetDay() << "/" << c.fecha.GetMonth();
        EXPECT_EQ(celda->GetToolTipText(), c.tip) << c.fecha.GetDay() << "/" << c.fecha.GetMonth();
        EXPECT_EQ(celda->m_nEquipo, c.tip.empty() ? 0 : 10);
    }
    // The legend holds the two competitions of the fixtures shown, the league first.
    ASSERT_EQ(p.Leyenda().GetNum(), 2);
    EXPECT_EQ(p.Leyenda()[0], 1000u);
    EXPECT_EQ(p.Leyenda()[1], 1001u);
    // The competitions themselves were never asked.
    EXPECT_EQ(m_aComps[0]->m_nPreguntas + m_aComps[1]->m_nPreguntas, 0);

    // Today's panel: the clubs, the fixture's round and its competition line.
    EXPECT_STREQ(p.HoyLocal().GetText(), "SUR");
    EXPECT_STREQ(p.HoyVisitante().GetText(), "NORTE");
    EXPECT_STREQ(p.HoyRonda().GetText(), "Jornada 4");
    EXPECT_STREQ(p.HoyCompeticion().GetText(), "Liga A");
    // The next matches: after today, in date order, those of one date in the list's order, the
    // unknown ones left out; the draw's "???" away.
    const struct {
        CNXDate fecha;
        const char* local;
        const char* visitante;
        const char* ronda;
        const char* competicion;
    } filas[] = {{CNXDate(17, 9, 2000), "Este", "Norte", "Jornada 2", "Liga A"},
                 {CNXDate(17, 9, 2000), "Norte", "Sur", "Octavos", "Copa"},
                 {CNXDate(4, 10, 2000), "???", "???", "Cuartos", "Copa"}};
    ASSERT_EQ(p.NumProximos(), 3);
    for (int k = 0; k < 3; ++k) {
        ComprobarProximo(p, k, filas[k].fecha, filas[k].local, filas[k].visitante, filas[k].ronda);
        EXPECT_STREQ(p.FilaProximo(k).m_Competicion.GetText(), filas[k].competicion) << k;
    }
}

TEST_F(CalendarioOnline, ElRefrescoLeeLaListaDeNuevoYOtraClaveNoMarcaNada)
{
    Recibido(10, {Fixture(CNXDate(17, 9, 2000), 1000, 30, 10, "Jornada 2", "Liga A")});
    PCalOnline& p = Pantalla();
    CBotonDiaCalendario* celda = CeldaDeFecha(p, CNXDate(17, 9, 2000));
    ASSERT_NE(celda, nullptr);
    EXPECT_EQ(celda->GetToolTipText(), std::string(tx_pantallacalendario::TEXT_PARTIDODISPUTAR) + " - Liga, Jornada 2");
    EXPECT_EQ(p.NumProximos(), 1);

    // The server sends the match played: the refresh shows the result.
    CPartidoCalendarioOnline jugado = Fixture(CNXDate(17, 9, 2000), 1000, 30, 10, "Jornada 2", "Liga A");
    jugado.m_bJugado = 1;
    jugado.m_nGolesLocal = 0;
    jugado.m_nGolesVisitante = 3;
    Recibido(10, {jugado, Fixture(CNXDate(24, 9, 2000), 1000, 10, 40, "Jornada 3", "Liga A")});
    p.Refrescar();
    celda = CeldaDeFecha(p, CNXDate(17, 9, 2000));
    ASSERT_NE(celda, nullptr);
    EXPECT_EQ(std::string(celda->GetToolTipText()), "Este 0, Norte 3 - Liga, Jornada 2");
    EXPECT_EQ(celda->m_nRelleno, ColorEsquema(m_aComps[0]->m_Esquema, 2).Valor());
    ASSERT_EQ(p.NumProximos(), 2);
    EXPECT_STREQ(p.FilaProximo(1).m_Ronda.GetText(), "Jornada 3");

    // A list the server sent for another club marks nothing of this one.
    Recibido(20, {Fixture(CNXDate(17, 9, 2000), 1000, 30, 10, "Jornada 2", "Liga A")});
    p.Refrescar();
    celda = CeldaDeFecha(p, CNXDate(17, 9, 2000));
    ASSERT_NE(celda, nullptr);
    EXPECT_EQ(celda->m_nEquipo, 0);
    EXPECT_EQ(std::string(celda->GetToolTipText()), "");
    EXPECT_EQ(p.NumProximos(), 0);
    EXPECT_EQ(p.Leyenda().GetNum(), 0);
}

}  // namespace
