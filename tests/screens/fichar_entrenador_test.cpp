// The job search (993 from the hub, 1002 from the season loop) driven by clicks on its own controls:
// the clubs' answers when they fall due, applying to a club whose coach is under threat, an
// application row ticked (never deleted) and its answer shown, NEGOCIAR and DELETE only while one is
// ticked, SEARCH closed at 8 applications and open again at 7, negotiation refused or accepted, the
// resignation (refused without a coach on the market) and the screen installed in the factory and
// in the season loop's hook.
#include <string>

#include "app/fabricapantallas.h"
#include "app/graficosglobales.h"
#include "core/enlaceclub.h"
#include "core/entrenador.h"
#include "core/formato.h"
#include "core/listaentrenadores.h"
#include "core/listamanagers.h"
#include "core/manager.h"
#include "core/ofertatrabajo.h"
#include "core/opciones.h"
#include "entorno_club.h"
#include "platform/win/crt.h"
#include "screens/club/transfers/klbwinficharentrenador.h"
#include "screens/club/transfers/pantallasfichajes.h"
#include "texts/tx_KLBWinficharentranador.h"

namespace {

class FicharEntrenador : public PruebaClubVentana {
protected:
    void SetUp() override
    {
        PruebaClubVentana::SetUp();
        CContextoJuego::m_pListaManagers->SetSize(1);
        CContextoJuego::m_pOpciones->m_nManagerActual = 0;
        Manager().m_nEquipo = kClub;
        // The manager's coach record runs the club.
        m_Propio.SetNombre("ROSA");
        m_Propio.m_nEquipo = static_cast<int16_t>(kClub);
        m_Propio.m_fValoracion = 60.0f;
        m_Propio.m_fPuntuacion = 40.0f;
        Manager().m_pEntrenador = &m_Propio;
        Club().m_pEntrenador = &m_Propio;
        // The rival's archive coach is under threat: the rival is open to a coach.
        CListaEntrenadores& lista = *CContextoJuego::m_pListaEntrenadores;
        lista.m_aEntrenadores.SetSize(1);
        lista.m_aEntrenadores[0].m_nId = 5;
        lista.m_aEntrenadores[0].m_nEquipo = static_cast<int16_t>(kRival);
        lista.m_aEntrenadores[0].m_bAviso = 1;
        Equipo(kRival).m_pEntrenador = &lista.m_aEntrenadores[0];
        *CContextoJuego::m_pFechaActual = CNXDate(1, 3, 2001);
        KLBWinFicharEntrenador::s_pNegociar = nullptr;
        KLBWinFicharEntrenador::s_pElegirClub = nullptr;
        KLBWinFicharEntrenador::s_pConfirmarDimision = nullptr;
    }
    void TearDown() override
    {
        KLBWinFicharEntrenador::s_pNegociar = nullptr;
        KLBWinFicharEntrenador::s_pElegirClub = nullptr;
        KLBWinFicharEntrenador::s_pConfirmarDimision = nullptr;
        for (uint32_t id : {kClub, kRival, kOtro})
            Equipo(id).m_pEntrenador = nullptr;
        Manager().m_pEntrenador = nullptr;
        Manager().VaciarOfertas();
        CContextoJuego::m_pListaManagers->SetSize(0);
        CContextoJuego::m_pListaEntrenadores->m_aEntrenadores.SetSize(0);
        CContextoJuego::m_pListaEntrenadores->m_aMercado.RemoveAll();
        m_Propio.Limpiar();
        PruebaClubVentana::TearDown();
    }
    static CManager& Manager() { return (*CContextoJuego::m_pListaManagers)[0]; }
    // An application to a club, made `dias` days before today, with that status.
    static COfertaTrabajo& Oferta(uint32_t club, uint32_t estado, int diasAntes, uint32_t diasRespuesta = 7)
    {
        COfertaTrabajo o;
        o.m_pEquipo = &Equipo(club);
        o.m_nEstado = estado;
        o.m_nDias = diasRespuesta;
        o.m_Fecha = *CContextoJuego::m_pFechaActual;
        o.m_Fecha.SumarDias(-diasAntes);
        EXPECT_TRUE(Manager().AnadirOfertaTrabajo(o));
        return *Manager().GetOferta(Manager().GetNumOfertas() - 1);
    }
    CEntrenador m_Propio;
};

// The clubs answer when their time is up: a deliberating club not before its days to answer, an
// interested club's offer lapsing one month after its date, refusals kept.
TEST_F(FicharEntrenador, TheClubsAnswersFallDueByDate)
{
    // A manager with a club: the rival's coach has been there only a few matches, so the rival
    // refuses (and its coach's season level drops by 0.2) once the answer is due.
    CEntrenador& suyo = CContextoJuego::m_pListaEntrenadores->m_aEntrenadores[0];
    suyo.m_nPartidos = 3;
    suyo.m_fPuntuacion = 30.0f;
    struct Caso {
        uint32_t estado;
        int diasAntes;
        uint32_t esperado;
    } casos[] = {
        {COfertaTrabajo::kDeliberando, 6, COfertaTrabajo::kDeliberando},    // 6 of 7 days: waits
        {COfertaTrabajo::kDeliberando, 7, COfertaTrabajo::kRechazada},      // day 7: decided
        {COfertaTrabajo::kInteresado, 27, COfertaTrabajo::kInteresado},     // within the month (February)
        {COfertaTrabajo::kInteresado, 28, COfertaTrabajo::kRechazada},      // one month after its date
        {COfertaTrabajo::kMantieneInteres, 40, COfertaTrabajo::kRechazada},
        {COfertaTrabajo::kRechazadaClausula, 90, COfertaTrabajo::kRechazadaClausula},
        {COfertaTrabajo::kOtroEntrenador, 90, COfertaTrabajo::kOtroEntrenador},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "status " << c.estado << ", " << c.diasAntes << " days");
        Manager().VaciarOfertas();
        suyo.m_fPuntuacion = 30.0f;
        COfertaTrabajo& o = Oferta(kRival, c.estado, c.diasAntes);
        KLBWinFicharEntrenador p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), KLBWinFicharEntrenador::kIdPantalla), 0);
        EXPECT_EQ(o.m_nEstado, c.esperado);
        const bool decidida = c.estado == COfertaTrabajo::kDeliberando && c.esperado != c.estado;
        EXPECT_FLOAT_EQ(suyo.m_fPuntuacion, decidida ? 29.8f : 30.0f);
        // The row shows the application's club.
        EXPECT_EQ(p.FilaOferta(0).GetClub(), &Equipo(kRival));
    }
}

// How a due answer is decided for a manager with a club (table), and for a free manager whose
// score is 0 (always refused).
TEST_F(FicharEntrenador, TheDecisionOfADueApplication)
{
    CEntrenador& suyo = CContextoJuego::m_pListaEntrenadores->m_aEntrenadores[0];
    struct Caso {
        uint32_t partidos, anosRestantes;
        float valoracion;
        uint32_t esperado;
        const char* porque;
    } casos[] = {
        {9, 1, 99.0f, COfertaTrabajo::kRechazada, "their coach is new at the club"},
        {40, 4, 99.0f, COfertaTrabajo::kRechazadaClausula, "their coach's contract runs more than 3 years"},
        {40, 3, 0.0f, COfertaTrabajo::kRechazada, "rating and season level not above the club's level + 15"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        Manager().VaciarOfertas();
        suyo.m_nPartidos = c.partidos;
        suyo.m_Contrato.m_nAnosRestantes = c.anosRestantes;
        m_Propio.m_fValoracion = c.valoracion;
        m_Propio.m_fPuntuacion = c.valoracion;
        COfertaTrabajo& o = Oferta(kRival, COfertaTrabajo::kDeliberando, 30);
        for (uint32_t semilla : {1u, 2u, 3u}) {
            o.m_nEstado = COfertaTrabajo::kDeliberando;
            klb_srand(semilla);
            KLBWinFicharEntrenador p;
            ASSERT_NE(p.Init(&m_Pantalla, &Club(), KLBWinFicharEntrenador::kIdPantalla), 0);
            EXPECT_EQ(o.m_nEstado, c.esperado) << "seed " << semilla;
        }
    }
    // A free manager whose rating is 0 scores 0 for a club above level 5: always refused.
    ASSERT_GT(Equipo(kRival).CalcularNivel(), 5);
    Club().m_pEntrenador = nullptr;
    m_Propio.m_nEquipo = CEntrenador::kSinEquipo;
    Manager().m_nEquipo = CManager::kSinEquipo;
    m_Propio.m_fValoracion = 0.0f;
    Manager().VaciarOfertas();
    COfertaTrabajo& o = Oferta(kRival, COfertaTrabajo::kDeliberando, 30);
    for (uint32_t semilla = 1; semilla <= 20; ++semilla) {
        o.m_nEstado = COfertaTrabajo::kDeliberando;
        klb_srand(semilla);
        KLBWinFicharEntrenador p;
        ASSERT_NE(p.Init(&m_Pantalla, nullptr, KLBWinFicharEntrenador::kIdPantallaLibre), 0);
        EXPECT_FALSE(p.ModoClub());
        EXPECT_EQ(o.m_nEstado, COfertaTrabajo::kRechazada) << "seed " << semilla;
    }
}

// A click on the rival's club row applies to it: the application is made (status 0, today, 7 to
// 20 days to answer) and the rival leaves the club rows for the application rows.
TEST_F(FicharEntrenador, AClickOnAClubRowApplies)
{
    KLBWinFicharEntrenador p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), KLBWinFicharEntrenador::kIdPantalla), 0);
    p.Show();
    ASSERT_EQ(p.FilaClub(0).GetClub(), &Equipo(kRival));
    EXPECT_EQ(p.FilaClub(1).GetClub(), nullptr);
    EXPECT_FALSE(p.FilaClub(1).IsEnabled());
    EXPECT_FALSE(p.FilaOferta(0).IsEnabled());
    ASSERT_TRUE(GFXPostClickControl(&p.FilaClub(0)));
    GFXProcesarMensajes();
    ASSERT_EQ(Manager().GetNumOfertas(), 1);
    const COfertaTrabajo& o = *Manager().GetOferta(0);
    EXPECT_EQ(o.m_pEquipo, &Equipo(kRival));
    EXPECT_EQ(o.m_nEstado, COfertaTrabajo::kDeliberando);
    EXPECT_EQ(o.m_Fecha, *CContextoJuego::m_pFechaActual);
    EXPECT_GE(o.m_nDias, 7u);
    EXPECT_LE(o.m_nDias, 20u);
    EXPECT_EQ(p.FilaClub(0).GetClub(), nullptr) << "a club applied to stays in the club rows";
    EXPECT_EQ(p.FilaOferta(0).GetOferta(), &o);
    EXPECT_TRUE(p.FilaOferta(0).IsEnabled());
}

// A club row shows the club's interest (0..60) as light stars: a full one for every 20, a half one
// for a last 10, one after the other; an application row shows its answer's arrow instead.
TEST_F(FicharEntrenador, TheInterestIsABarOfStars)
{
    // Stars of their own sizes, so that the bar's pictures are told apart from the flag's.
    ASSERT_TRUE(g_EstrellaMiniClara[0].IsEmpty());
    ASSERT_TRUE(g_EstrellaMiniClara[0].Create(13, 9, 32));
    ASSERT_TRUE(g_EstrellaMiniClara[1].Create(7, 9, 32));
    KLBWinFicharEntrenador p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), KLBWinFicharEntrenador::kIdPantalla), 0);
    p.Show();
    CFilaMercadoEntrenador& fila = p.FilaClub(0);
    ASSERT_EQ(fila.GetClub(), &Equipo(kRival));
    EXPECT_GE(fila.GetInteres(), 0) << "scored when the row took the club";
    struct Caso {
        int interes, llenas, medias;
    };
    for (const Caso& c : {Caso{0, 0, 0}, Caso{9, 0, 1}, Caso{10, 0, 1}, Caso{19, 1, 0}, Caso{35, 1, 1},
                          Caso{41, 2, 0}, Caso{60, 3, 0}}) {
        SCOPED_TRACE(c.interes);
        fila.SetInteres(c.interes);
        std::vector<int> izquierdas;
        int llenas = 0, medias = 0, barras = 0;
        for (const GFXLlamadaDibujo& d : Dibujar()) {
            if (d.ventana != &fila)
                continue;
            if (d.operacion == "FillRect" && d.rc.Height() == 6)
                ++barras;
            if (d.operacion != "DrawBitmap" || d.rc.Height() != 9)
                continue;
            llenas += d.rc.Width() == 13;
            medias += d.rc.Width() == 7;
            izquierdas.push_back(d.rc.left);
        }
        EXPECT_EQ(llenas, c.llenas);
        EXPECT_EQ(medias, c.medias);
        EXPECT_EQ(barras, 0) << "no plain bar";
        for (size_t i = 1; i < izquierdas.size(); ++i)
            EXPECT_EQ(izquierdas[i] - izquierdas[i - 1], 14);
    }
    // An application to the club: its row shows no stars.
    fila.SetInteres(60);
    Oferta(kRival, COfertaTrabajo::kDeliberando, 1);
    fila.Poner(&Equipo(kRival), Manager().GetOferta(0));
    fila.SetInteres(60);
    for (const GFXLlamadaDibujo& d : Dibujar())
        EXPECT_FALSE(d.ventana == &fila && d.operacion == "DrawBitmap" && d.rc.Height() == 9);
    g_EstrellaMiniClara[0].Destroy();
    g_EstrellaMiniClara[1].Destroy();
}

// A click on an application row ticks it and shows its answer; it never deletes. NEGOCIAR and
// DELETE work while a row is ticked; DELETE removes the ticked application only.
TEST_F(FicharEntrenador, AnApplicationRowIsTickedNotDeleted)
{
    Oferta(kRival, COfertaTrabajo::kRechazada, 3);
    Oferta(kOtro, COfertaTrabajo::kRechazadaClausula, 2);
    KLBWinFicharEntrenador p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), KLBWinFicharEntrenador::kIdPantalla), 0);
    p.Show();
    EXPECT_FALSE(p.Boton(KLBWinFicharEntrenador::kIdNegociar).IsEnabled());
    EXPECT_FALSE(p.Boton(KLBWinFicharEntrenador::kIdBorrar).IsEnabled());
    ASSERT_TRUE(GFXPostClickControl(&p.FilaOferta(1)));
    GFXProcesarMensajes();
    EXPECT_EQ(Manager().GetNumOfertas(), 2) << "a click on an application deleted it";
    EXPECT_EQ(p.FilaOferta(1).GetCheck(), 1);
    EXPECT_STREQ(p.Estado().GetText(), tx_KLBWinficharentranador::TX_OF_NOINTERESADO2);
    EXPECT_TRUE(p.Boton(KLBWinFicharEntrenador::kIdNegociar).IsEnabled());
    EXPECT_TRUE(p.Boton(KLBWinFicharEntrenador::kIdBorrar).IsEnabled());
    // A second click unticks it: both buttons closed again.
    ASSERT_TRUE(GFXPostClickControl(&p.FilaOferta(1)));
    GFXProcesarMensajes();
    EXPECT_EQ(p.FilaOferta(1).GetCheck(), 0);
    EXPECT_FALSE(p.Boton(KLBWinFicharEntrenador::kIdBorrar).IsEnabled());
    // Ticked again and deleted: the other application stays.
    ASSERT_TRUE(GFXPostClickControl(&p.FilaOferta(1)));
    GFXProcesarMensajes();
    ASSERT_TRUE(GFXPostClickId(&p, KLBWinFicharEntrenador::kIdBorrar));
    GFXProcesarMensajes();
    ASSERT_EQ(Manager().GetNumOfertas(), 1);
    EXPECT_EQ(Manager().GetOferta(0)->m_pEquipo, &Equipo(kRival));
    EXPECT_EQ(p.FilaOferta(1).GetOferta(), nullptr);
    EXPECT_FALSE(p.Boton(KLBWinFicharEntrenador::kIdBorrar).IsEnabled());
}

// SEARCH is closed while the manager holds 8 applications and open again at 7; the world map's
// club becomes an application, a club closed to applications never does.
TEST_F(FicharEntrenador, SearchByTheNumberOfApplications)
{
    for (int i = 0; i < 8; ++i)
        Oferta(i % 2 ? kRival : kOtro, COfertaTrabajo::kRechazada, 1);
    KLBWinFicharEntrenador p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), KLBWinFicharEntrenador::kIdPantalla), 0);
    p.Show();
    EXPECT_FALSE(p.Boton(KLBWinFicharEntrenador::kIdBuscar).IsEnabled());
    ASSERT_TRUE(GFXPostClickControl(&p.FilaOferta(7)));
    GFXProcesarMensajes();
    ASSERT_TRUE(GFXPostClickId(&p, KLBWinFicharEntrenador::kIdBorrar));
    GFXProcesarMensajes();
    ASSERT_EQ(Manager().GetNumOfertas(), 7);
    EXPECT_TRUE(p.Boton(KLBWinFicharEntrenador::kIdBuscar).IsEnabled());

    Manager().VaciarOfertas();
    p.RefrescarListas();
    static CLista<uint32_t> s_excluidos;
    static uint32_t s_elegido;
    KLBWinFicharEntrenador::s_pElegirClub = [](KLBWinFicharEntrenador*, const CLista<uint32_t>& excluidos) {
        s_excluidos.RemoveAll();
        for (uint32_t id : excluidos)
            s_excluidos.Anadir(id);
        return s_elegido;
    };
    // The own club may not be chosen; the rival may.
    Equipo(kRival).m_nPais = 1;
    s_elegido = kClub;
    ASSERT_TRUE(GFXPostClickId(&p, KLBWinFicharEntrenador::kIdBuscar));
    GFXProcesarMensajes();
    EXPECT_EQ(Manager().GetNumOfertas(), 0) << "applied to his own club";
    s_elegido = kRival;
    ASSERT_TRUE(GFXPostClickId(&p, KLBWinFicharEntrenador::kIdBuscar));
    GFXProcesarMensajes();
    ASSERT_EQ(Manager().GetNumOfertas(), 1);
    EXPECT_EQ(Manager().GetOferta(0)->m_pEquipo, &Equipo(kRival));
    // The map is told to leave out his own club.
    bool propio = false;
    for (uint32_t id : s_excluidos)
        propio = propio || id == kClub;
    EXPECT_TRUE(propio);
    // Applied once, the rival takes no second application; a club of a closed country (22) none.
    ASSERT_TRUE(GFXPostClickId(&p, KLBWinFicharEntrenador::kIdBuscar));
    GFXProcesarMensajes();
    EXPECT_EQ(Manager().GetNumOfertas(), 1);
    Equipo(kOtro).m_nPais = 22;
    s_elegido = kOtro;
    ASSERT_TRUE(GFXPostClickId(&p, KLBWinFicharEntrenador::kIdBuscar));
    GFXProcesarMensajes();
    EXPECT_EQ(Manager().GetNumOfertas(), 1);
    Equipo(kOtro).m_nPais = 1;
    ASSERT_TRUE(GFXPostClickId(&p, KLBWinFicharEntrenador::kIdBuscar));
    GFXProcesarMensajes();
    EXPECT_EQ(Manager().GetNumOfertas(), 2) << "a club of an open country refused";
}

// NEGOCIAR: a refused contract turns the ticked application down (status 3); an accepted one
// ends the screen with 1.
TEST_F(FicharEntrenador, NegotiationRefusedOrAccepted)
{
    static CEquipo* s_club;
    static int s_respuesta;
    KLBWinFicharEntrenador::s_pNegociar = [](KLBWinFicharEntrenador*, CEquipo* club, CEntrenador*) {
        s_club = club;
        return s_respuesta;
    };
    COfertaTrabajo& o = Oferta(kRival, COfertaTrabajo::kInteresado, 1);
    KLBWinFicharEntrenador p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), KLBWinFicharEntrenador::kIdPantalla), 0);
    p.Show();
    s_club = nullptr;
    s_respuesta = 0;
    ASSERT_TRUE(GFXPostClickControl(&p.FilaOferta(0)));
    GFXProcesarMensajes();
    ASSERT_TRUE(GFXPostClickId(&p, KLBWinFicharEntrenador::kIdNegociar));
    GFXProcesarMensajes();
    EXPECT_EQ(s_club, &Equipo(kRival));
    EXPECT_EQ(o.m_nEstado, COfertaTrabajo::kRechazada);
    EXPECT_EQ(p.FilaOferta(0).GetCheck(), 0);
    EXPECT_FALSE(p.Boton(KLBWinFicharEntrenador::kIdNegociar).IsEnabled());

    o.m_nEstado = COfertaTrabajo::kInteresado;
    s_respuesta = 1;
    CGFXGuion g;
    g.Click(&p.FilaOferta(0)).Accion([&] { ASSERT_TRUE(GFXPostClickId(&p, KLBWinFicharEntrenador::kIdNegociar)); });
    EXPECT_EQ(g.EjecutarModal(p), 1);
}

// DIMITIR: with nobody on the coach market to take his place nothing changes, season level
// included; with a free coach the club takes him (leaving the club, his season level becomes his
// rating moved by a quarter of it: 12 - 3), the level falls by 10 to no less than 5 and the screen
// ends with 0. A "no" changes nothing either.
TEST_F(FicharEntrenador, Resigning)
{
    static bool s_si;
    KLBWinFicharEntrenador::s_pConfirmarDimision = [](KLBWinFicharEntrenador*) { return s_si; };
    m_Propio.m_fValoracion = 12.0f;
    m_Propio.m_fPuntuacion = 12.0f;
    {
        KLBWinFicharEntrenador p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), KLBWinFicharEntrenador::kIdPantalla), 0);
        p.Show();
        ASSERT_TRUE(p.Boton(KLBWinFicharEntrenador::kIdDimitir).IsCreated());
        for (bool si : {false, true}) {
            s_si = si;
            ASSERT_TRUE(GFXPostClickId(&p, KLBWinFicharEntrenador::kIdDimitir));
            GFXProcesarMensajes();
            EXPECT_EQ(m_Propio.GetIdEquipo(), kClub);
            EXPECT_EQ(Club().m_pEntrenador, &m_Propio);
            EXPECT_FLOAT_EQ(m_Propio.m_fPuntuacion, 12.0f);
        }
    }
    // A free coach on the market.
    CListaEntrenadores& lista = *CContextoJuego::m_pListaEntrenadores;
    lista.m_aEntrenadores.SetSize(2);
    lista.m_aEntrenadores[1].m_nId = 6;
    lista.m_aEntrenadores[1].m_nEquipo = CEntrenador::kSinEquipo;
    Equipo(kRival).m_pEntrenador = &lista.m_aEntrenadores[0];
    s_si = true;
    KLBWinFicharEntrenador p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), KLBWinFicharEntrenador::kIdPantalla), 0);
    CGFXGuion g;
    g.Accion([&] { ASSERT_TRUE(GFXPostClickId(&p, KLBWinFicharEntrenador::kIdDimitir)); });
    EXPECT_EQ(g.EjecutarModal(p), 0);
    EXPECT_EQ(Club().m_pEntrenador, &lista.m_aEntrenadores[1]);
    EXPECT_FALSE(m_Propio.TieneEquipo());
    EXPECT_FLOAT_EQ(m_Propio.m_fPuntuacion, 5.0f);
}

// The hub's 993 and the season loop's free mode are installed with the transfer screens; free mode
// has no DIMITIR.
TEST_F(FicharEntrenador, InstalledForTheHubAndTheSeasonLoop)
{
    auto* antes = EnlaceClub().m_pPantallaMercadoEntrenadores;
    InstalarPantallasFichajes();
    EXPECT_EQ(EnlaceClub().m_pPantallaMercadoEntrenadores, &PantallaMercadoEntrenadoresLibre);
    const FabricaPantallas::CEntrada* e = FabricaPantallas::Buscar(KLBWinFicharEntrenador::kIdPantalla);
    ASSERT_NE(e, nullptr);
    ASSERT_NE(e->m_pfnCrear, nullptr);
    CKlbGFXDialog* d = e->m_pfnCrear();
    EXPECT_NE(dynamic_cast<KLBWinFicharEntrenador*>(d), nullptr);
    delete d;
    EnlaceClub().m_pPantallaMercadoEntrenadores = antes;
    QuitarPantallasClub();
    FabricaPantallas::SetCreadorPantalla(KLBWinFicharEntrenador::kIdPantalla, nullptr);

    KLBWinFicharEntrenador p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), KLBWinFicharEntrenador::kIdPantallaLibre), 0);
    EXPECT_FALSE(p.ModoClub());
    EXPECT_FALSE(p.Boton(KLBWinFicharEntrenador::kIdDimitir).IsCreated());
}

}  // namespace
