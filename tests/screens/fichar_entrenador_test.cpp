// The job search (993 from the hub, 1002 from the season loop) driven by clicks on its own controls:
// the clubs' answers when they fall due, applying to a club whose coach is under threat, an
// application row ticked (never deleted) and its answer shown, DELETE only while one is ticked and
// NEGOCIAR only for a club that answered with interest, SEARCH closed at 8 applications and open
// again at 7, negotiation refused or accepted, the resignation (refused, and told, without a coach
// on the market) and the screen installed in the factory and in the season loop's hook.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "comun/idioma_restaurado.h"
#include "comun/lista_cargada.h"
#include "comun/textos_pintados.h"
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
#include "core/partido.h"
#include "entorno_club.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/win/crt.h"
#include "screens/club/transfers/klbwinficharentrenador.h"
#include "screens/club/transfers/pantallasfichajes.h"
#include "texts/tx_KLBWinficharentranador.h"
#include "tools/makeworld/graficosclasificacion.h"
#include "tools/makeworld/graficosfichajes.h"
#include "comun/graficos_pantallas.h"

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
        KLBWinFicharEntrenador::s_pAvisar = nullptr;
    }
    void TearDown() override
    {
        KLBWinFicharEntrenador::s_pNegociar = nullptr;
        KLBWinFicharEntrenador::s_pElegirClub = nullptr;
        KLBWinFicharEntrenador::s_pConfirmarDimision = nullptr;
        KLBWinFicharEntrenador::s_pAvisar = nullptr;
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

// A club row's interest is the chance the club's answer gives: a club whose level stands more than 5
// above a free manager's rating refuses him whatever its score, and shows no interest; one point
// lower and the same club shows it, and takes him on some draws.
TEST_F(FicharEntrenador, TheInterestShownIsTheChanceOfTheAnswer)
{
    Club().m_pEntrenador = nullptr;
    m_Propio.m_nEquipo = CEntrenador::kSinEquipo;
    Manager().m_nEquipo = CManager::kSinEquipo;
    const int nivel = Equipo(kRival).CalcularNivel();
    ASSERT_GT(nivel, 6);
    for (const int valoracion : {nivel - 6, nivel - 5}) {
        const bool abierto = valoracion == nivel - 5;
        SCOPED_TRACE(abierto ? "rating 5 below the club's level" : "rating 6 below the club's level");
        m_Propio.m_fValoracion = static_cast<float>(valoracion);
        Manager().VaciarOfertas();
        {
            KLBWinFicharEntrenador p;
            ASSERT_NE(p.Init(&m_Pantalla, nullptr, KLBWinFicharEntrenador::kIdPantallaLibre), 0);
            ASSERT_EQ(p.FilaClub(0).GetClub(), &Equipo(kRival));
            COfertaTrabajo prueba;
            prueba.m_pEquipo = &Equipo(kRival);
            ASSERT_GT(prueba.Valorar(Manager(), 0), 0) << "the club scores him";
            if (abierto)
                EXPECT_GT(p.FilaClub(0).GetInteres(), 0);
            else
                EXPECT_EQ(p.FilaClub(0).GetInteres(), 0);
        }
        COfertaTrabajo& o = Oferta(kRival, COfertaTrabajo::kDeliberando, 30);
        int tomado = 0;
        for (uint32_t semilla = 1; semilla <= 20; ++semilla) {
            o.m_nEstado = COfertaTrabajo::kDeliberando;
            klb_srand(semilla);
            KLBWinFicharEntrenador p;
            ASSERT_NE(p.Init(&m_Pantalla, nullptr, KLBWinFicharEntrenador::kIdPantallaLibre), 0);
            tomado += o.m_nEstado == COfertaTrabajo::kInteresado;
        }
        if (abierto)
            EXPECT_GT(tomado, 0);
        else
            EXPECT_EQ(tomado, 0);
    }
}

// A club that says no tells why, with the figures it decided on: the status line under the
// applications shows the answer and its reason; an answer read back from a saved game (its reason
// not kept) shows the answer alone.
TEST_F(FicharEntrenador, ARefusalSaysWhy)
{
    using namespace tx_KLBWinficharentranador;
    CIdiomaRestaurado idioma(true);
    textos::principal::AplicarIdiomaJuego(1);
    CEntrenador& suyo = CContextoJuego::m_pListaEntrenadores->m_aEntrenadores[0];
    const int nivelRival = Equipo(kRival).CalcularNivel();
    ASSERT_GT(nivelRival, 5);
    char texto[512];
    struct Caso {
        bool libre;
        uint32_t partidos;
        float valoracion, puntuacion;
        uint8_t motivo;
        const char* porque;
    } casos[] = {
        {false, 9, 99.0f, 99.0f, COfertaTrabajo::kEntrenadorReciente, "their coach is new at the club"},
        {false, 40, 0.0f, 10.0f, COfertaTrabajo::kNivelConClub, "rating and season level not high enough"},
        {true, 40, 0.0f, 10.0f, COfertaTrabajo::kNivelClub, "a free manager far below the club's level"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        Manager().VaciarOfertas();
        suyo.m_nPartidos = c.partidos;
        suyo.m_Contrato.m_nAnosRestantes = 1;
        if (c.libre) {
            Club().m_pEntrenador = nullptr;
            m_Propio.m_nEquipo = CEntrenador::kSinEquipo;
            Manager().m_nEquipo = CManager::kSinEquipo;
        }
        m_Propio.m_fValoracion = c.valoracion;
        m_Propio.m_fPuntuacion = c.puntuacion;
        COfertaTrabajo& o = Oferta(kRival, COfertaTrabajo::kDeliberando, 30);
        klb_srand(1);
        KLBWinFicharEntrenador p;
        ASSERT_NE(p.Init(&m_Pantalla, c.libre ? nullptr : &Club(),
                         c.libre ? KLBWinFicharEntrenador::kIdPantallaLibre : KLBWinFicharEntrenador::kIdPantalla),
                  0);
        p.Show();
        ASSERT_EQ(o.m_nEstado, COfertaTrabajo::kRechazada);
        EXPECT_EQ(o.m_nMotivo, c.motivo);
        switch (c.motivo) {
        case COfertaTrabajo::kEntrenadorReciente:
            std::snprintf(texto, sizeof texto, "%s", TX_MOTIVO_ENTRENADOR_RECIENTE);
            break;
        case COfertaTrabajo::kNivelConClub:
            std::snprintf(texto, sizeof texto, TX_MOTIVO_NIVEL_CON_CLUB, (c.valoracion + c.puntuacion) / 2.0,
                          nivelRival + 15);
            break;
        default:
            std::snprintf(texto, sizeof texto, TX_MOTIVO_NIVEL_CLUB, nivelRival, static_cast<int>(c.valoracion));
            break;
        }
        EXPECT_EQ(p.TextoRespuesta(o), std::string(TX_OF_NOINTERESADO1) + " " + texto);
        // The row clicked: the status line reads the same, broken into lines.
        ASSERT_TRUE(Pulsar(&p.FilaOferta(0)));
        std::string estado = p.Estado().GetText();
        std::replace(estado.begin(), estado.end(), '\n', ' ');
        EXPECT_EQ(estado, p.TextoRespuesta(o));
        // Read back from a saved game the reason is not known: the answer alone.
        o.m_nMotivo = COfertaTrabajo::kSinMotivo;
        EXPECT_EQ(p.TextoRespuesta(o), TX_OF_NOINTERESADO1);
    }
}

// A free manager the club rates above 0 is taken or not by the club's draw; a no then says that
// another candidate was preferred and what score he had, a yes carries no reason.
TEST_F(FicharEntrenador, ARefusalByTheDrawGivesTheScore)
{
    using namespace tx_KLBWinficharentranador;
    CIdiomaRestaurado idioma(true);
    textos::principal::AplicarIdiomaJuego(1);
    Club().m_pEntrenador = nullptr;
    m_Propio.m_nEquipo = CEntrenador::kSinEquipo;
    Manager().m_nEquipo = CManager::kSinEquipo;
    m_Propio.m_fValoracion = static_cast<float>(Equipo(kRival).CalcularNivel());
    int noes = 0, sies = 0;
    for (uint32_t semilla = 1; semilla <= 30; ++semilla) {
        SCOPED_TRACE(semilla);
        Manager().VaciarOfertas();
        COfertaTrabajo& o = Oferta(kRival, COfertaTrabajo::kDeliberando, 30);
        klb_srand(semilla);
        KLBWinFicharEntrenador p;
        ASSERT_NE(p.Init(&m_Pantalla, nullptr, KLBWinFicharEntrenador::kIdPantallaLibre), 0);
        ASSERT_GT(o.m_nPuntuacion, 0) << "the club rates him above 0";
        if (o.m_nEstado == COfertaTrabajo::kInteresado) {
            ++sies;
            EXPECT_EQ(o.m_nMotivo, COfertaTrabajo::kSinMotivo);
            EXPECT_EQ(p.TextoRespuesta(o), TX_OF_INTERESADO);
            continue;
        }
        ++noes;
        ASSERT_EQ(o.m_nEstado, COfertaTrabajo::kRechazada);
        EXPECT_EQ(o.m_nMotivo, COfertaTrabajo::kOtroCandidato);
        char texto[512];
        std::snprintf(texto, sizeof texto, TX_MOTIVO_OTRO_CANDIDATO, static_cast<int>(o.m_nPuntuacion));
        EXPECT_EQ(p.TextoRespuesta(o), std::string(TX_OF_NOINTERESADO1) + " " + texto);
    }
    EXPECT_GT(noes, 0);
    EXPECT_GT(sies, 0);
}

// The longest reason stands whole on the status line's two lines, in every language.
TEST_F(FicharEntrenador, TheReasonFitsTheStatusLine)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    ASSERT_TRUE(EscribirGraficosFichajesMundo());
    CIdiomaRestaurado idioma(true);
    CEntrenador& suyo = CContextoJuego::m_pListaEntrenadores->m_aEntrenadores[0];
    suyo.m_nPartidos = 40;
    suyo.m_Contrato.m_nAnosRestantes = 1;
    m_Propio.m_fValoracion = 0.0f;
    m_Propio.m_fPuntuacion = 10.0f;
    for (int32_t n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        textos::principal::AplicarIdiomaJuego(n);
        Manager().VaciarOfertas();
        COfertaTrabajo& o = Oferta(kRival, COfertaTrabajo::kDeliberando, 30);
        KLBWinFicharEntrenador p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), KLBWinFicharEntrenador::kIdPantalla), 0);
        p.Show();
        ASSERT_EQ(o.m_nMotivo, COfertaTrabajo::kNivelConClub);
        ASSERT_TRUE(Pulsar(&p.FilaOferta(0)));
        GFXRepintarComprobandoTextos();
        bool visto = false;
        for (const GFXTextoDibujado& t : GFXTextosDibujados())
            visto = visto || t.texto == p.Estado().GetText();
        EXPECT_TRUE(visto) << "the reason was not drawn";
        for (const GFXFaltaTexto& f : GFXFaltasTexto())
            if (f.control.rfind("KLBWinFicharEntrenador", 0) == 0 || f.control.rfind("CGFXStaticControl", 0) == 0)
                ADD_FAILURE() << "\"" << f.texto << "\" " << (f.tipo == GFXFaltaTexto::kCortado ? "cut" : "contrast");
        GFXBorrarFaltasTexto();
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
    ASSERT_TRUE(Pulsar(&p.FilaClub(0)));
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

// While a club is open to a coach the club rows show it; once none is (the last one applied to),
// the empty list says so and where else to apply, inside the list's width.
TEST_F(FicharEntrenador, AnEmptyClubListSaysWhereToApply)
{
    KLBWinFicharEntrenador p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), KLBWinFicharEntrenador::kIdPantalla), 0);
    p.Show();
    const std::string nota = tx_KLBWinficharentranador::TX_SIN_CLUBES_ABIERTOS;
    ASSERT_FALSE(nota.empty());
    // The painted text whose lines, joined, are the note.
    auto pintada = [&]() -> std::optional<GFXLlamadaDibujo> {
        for (const GFXLlamadaDibujo& l : PintarLlamadasTexto(p)) {
            std::string texto = l.texto;
            std::replace(texto.begin(), texto.end(), '\n', ' ');
            if (texto == nota)
                return l;
        }
        return std::nullopt;
    };
    ASSERT_NE(p.FilaClub(0).GetClub(), nullptr);
    EXPECT_FALSE(pintada().has_value()) << "the note over a list with a club";
    ASSERT_TRUE(Pulsar(&p.FilaClub(0)));
    ASSERT_EQ(p.FilaClub(0).GetClub(), nullptr);
    const std::optional<GFXLlamadaDibujo> l = pintada();
    ASSERT_TRUE(l.has_value()) << "an empty club list says nothing";
    // Within the club rows' box (x 74 to 450, from y 383), in more than one line for this length.
    EXPECT_GE(l->rc.left, 74);
    EXPECT_LE(l->rc.right, 450);
    EXPECT_GE(l->rc.top, 383);
    EXPECT_NE(l->texto.find('\n'), std::string::npos);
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

// A league whose table places the test sets, counted from 0 as the leagues count them (the leader 0).
class CLigaConPuestos : public CLigaClubPrueba {
public:
    CLigaConPuestos() : CLigaClubPrueba(1001) {}
    int GetPosicion(uint32_t) override { return m_nPosicion; }
    int m_nPosicion = -1;
};

// A row's place is the club's place in its league as a table reads it, from 1: the leader's row
// said nothing and every other row one place too high. A club out of the table, or of a league the
// game does not play, shows no place.
TEST_F(FicharEntrenador, ARowShowsTheClubsPlaceFromOne)
{
    static CLigaConPuestos liga;  // outlives the fixture's list, which only files it
    AnadirCargada(liga);
    Equipo(kRival).m_nCompeticion = 1001;
    Equipo(kRival).m_bLiga = 1;
    KLBWinFicharEntrenador p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), KLBWinFicharEntrenador::kIdPantalla), 0);
    p.Show();
    CFilaMercadoEntrenador& fila = p.FilaClub(0);
    ASSERT_EQ(fila.GetClub(), &Equipo(kRival));
    // The texts the row writes in its place column.
    const auto puestos = [&fila] {
        std::vector<std::string> t;
        for (const GFXLlamadaDibujo& l : PintarLlamadasTexto(fila))
            if (l.rc.left == 90)
                t.push_back(l.texto);
        return t;
    };
    struct Caso {
        int posicion;
        uint8_t liga;
        int32_t competicion;
        const char* puesto;  // null: no place written
    };
    for (const Caso& c : {Caso{0, 1, 1001, "1"}, Caso{4, 1, 1001, "5"}, Caso{21, 1, 1001, "22"},
                          Caso{-1, 1, 1001, nullptr}, Caso{3, 0, 1001, nullptr}, Caso{3, 1, 4321, nullptr}}) {
        SCOPED_TRACE(testing::Message() << "position " << c.posicion << ", league " << int(c.liga) << ", competition "
                                        << c.competicion);
        liga.m_nPosicion = c.posicion;
        Equipo(kRival).m_bLiga = c.liga;
        Equipo(kRival).m_nCompeticion = static_cast<uint32_t>(c.competicion);
        EXPECT_EQ(CFilaMercadoEntrenador::PuestoClub(Equipo(kRival)), c.puesto ? std::stoi(c.puesto) : 0);
        const std::vector<std::string> t = puestos();
        if (c.puesto)
            EXPECT_EQ(t, std::vector<std::string>{c.puesto});
        else
            EXPECT_TRUE(t.empty()) << t.front();
    }
    Equipo(kRival).m_nCompeticion = 1000;
    Equipo(kRival).m_bLiga = 0;
}

// A click on an application row ticks it and shows its answer; it never deletes. DELETE works
// while a row is ticked and removes the ticked application only; NEGOCIAR stays closed for a club
// that said no.
TEST_F(FicharEntrenador, AnApplicationRowIsTickedNotDeleted)
{
    Oferta(kRival, COfertaTrabajo::kRechazada, 3);
    Oferta(kOtro, COfertaTrabajo::kRechazadaClausula, 2);
    KLBWinFicharEntrenador p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), KLBWinFicharEntrenador::kIdPantalla), 0);
    p.Show();
    EXPECT_FALSE(p.Boton(KLBWinFicharEntrenador::kIdNegociar).IsEnabled());
    EXPECT_FALSE(p.Boton(KLBWinFicharEntrenador::kIdBorrar).IsEnabled());
    ASSERT_TRUE(Pulsar(&p.FilaOferta(1)));
    EXPECT_EQ(Manager().GetNumOfertas(), 2) << "a click on an application deleted it";
    EXPECT_EQ(p.FilaOferta(1).GetCheck(), 1);
    EXPECT_STREQ(p.Estado().GetText(), tx_KLBWinficharentranador::TX_OF_NOINTERESADO2);
    EXPECT_FALSE(p.Boton(KLBWinFicharEntrenador::kIdNegociar).IsEnabled()) << "a club that said no";
    EXPECT_TRUE(p.Boton(KLBWinFicharEntrenador::kIdBorrar).IsEnabled());
    // A second click unticks it: both buttons closed again.
    ASSERT_TRUE(Pulsar(&p.FilaOferta(1)));
    EXPECT_EQ(p.FilaOferta(1).GetCheck(), 0);
    EXPECT_FALSE(p.Boton(KLBWinFicharEntrenador::kIdBorrar).IsEnabled());
    // Ticked again and deleted: the other application stays.
    ASSERT_TRUE(Pulsar(&p.FilaOferta(1)));
    ASSERT_TRUE(PulsarId(&p, KLBWinFicharEntrenador::kIdBorrar));
    ASSERT_EQ(Manager().GetNumOfertas(), 1);
    EXPECT_EQ(Manager().GetOferta(0)->m_pEquipo, &Equipo(kRival));
    EXPECT_EQ(p.FilaOferta(1).GetOferta(), nullptr);
    EXPECT_FALSE(p.Boton(KLBWinFicharEntrenador::kIdBorrar).IsEnabled());
}

// NEGOCIAR opens a contract only with a club that answered with interest: for a club still
// deliberating, one that said no, or one that took another coach it stays closed, and a click on it
// opens no negotiation (the manager would join a club that never wanted him).
TEST_F(FicharEntrenador, OnlyAnInterestedClubNegotiates)
{
    static int s_negociaciones;
    KLBWinFicharEntrenador::s_pNegociar = [](KLBWinFicharEntrenador*, CEquipo*, CEntrenador*) {
        ++s_negociaciones;
        return 0;
    };
    const struct {
        uint32_t estado;
        bool negocia;
    } casos[] = {
        {COfertaTrabajo::kDeliberando, false},      {COfertaTrabajo::kInteresado, true},
        {COfertaTrabajo::kMantieneInteres, true},   {COfertaTrabajo::kRechazada, false},
        {COfertaTrabajo::kRechazadaClausula, false}, {COfertaTrabajo::kNegociandoOtro, false},
        {COfertaTrabajo::kOtroEntrenador, false},
    };
    for (const auto& c : casos) {
        Manager().VaciarOfertas();
        // Applied yesterday, the answer due in a week: opening the screen decides nothing.
        Oferta(kRival, c.estado, 1);
        KLBWinFicharEntrenador p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), KLBWinFicharEntrenador::kIdPantalla), 0);
        p.Show();
        ASSERT_EQ(Manager().GetOferta(0)->m_nEstado, c.estado);
        ASSERT_TRUE(Pulsar(&p.FilaOferta(0)));
        EXPECT_TRUE(p.Boton(KLBWinFicharEntrenador::kIdBorrar).IsEnabled()) << "status " << c.estado;
        EXPECT_EQ(p.Boton(KLBWinFicharEntrenador::kIdNegociar).IsEnabled(), c.negocia) << "status " << c.estado;
        s_negociaciones = 0;
        p.OnNegociar(nullptr);
        EXPECT_EQ(s_negociaciones, c.negocia ? 1 : 0) << "status " << c.estado;
    }
}

// A ticked application row (its ground light gold) reads as well as an unticked one (dark blue):
// its division, place and club name contrast with what lies beneath.
TEST_F(FicharEntrenador, ATickedRowReads)
{
    // The sample world's pictures: the rows' light line among them.
    ASSERT_TRUE(GraficosPantallasPrueba());
    ASSERT_TRUE(EscribirGraficosFichajesMundo());
    Oferta(kRival, COfertaTrabajo::kDeliberando, 1);
    KLBWinFicharEntrenador p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), KLBWinFicharEntrenador::kIdPantalla), 0);
    p.Show();
    for (int marcada : {0, 1}) {
        SCOPED_TRACE(marcada ? "ticked" : "unticked");
        if (marcada)
            ASSERT_TRUE(Pulsar(&p.FilaOferta(0)));
        ASSERT_EQ(p.FilaOferta(0).GetCheck(), marcada);
        GFXRepintarComprobandoTextos();
        int faltas = 0;
        for (const GFXFaltaTexto& f : GFXFaltasTexto())
            if (f.control.rfind("CFilaMercadoEntrenador", 0) == 0) {
                ++faltas;
                ADD_FAILURE() << "\"" << f.texto << "\" " << (f.tipo == GFXFaltaTexto::kCortado ? "cut" : "contrast ")
                              << f.contraste;
            }
        EXPECT_EQ(faltas, 0);
        // The club's name was drawn on its row and looked at.
        bool visto = false;
        for (const GFXTextoDibujado& t : GFXTextosDibujados())
            visto = visto || (t.control.rfind("CFilaMercadoEntrenador", 0) == 0 && t.texto == Equipo(kRival).GetNombre());
        EXPECT_TRUE(visto);
        GFXBorrarFaltasTexto();
    }
}

// A club's long name stands whole on its row in a narrower face, or shortened with dots, never
// cut at the row's edge.
TEST_F(FicharEntrenador, ALongClubNameIsNotCut)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    ASSERT_TRUE(EscribirGraficosFichajesMundo());
    for (const char* nombre : {"Real Fuenevarra Club de Fútbol", "Real Asociación Deportiva Fuenevarra Club de Fútbol"}) {
        SCOPED_TRACE(nombre);
        Equipo(kRival).SetNombre(nombre);
        KLBWinFicharEntrenador p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), KLBWinFicharEntrenador::kIdPantalla), 0);
        p.Show();
        ASSERT_EQ(p.FilaClub(0).GetClub(), &Equipo(kRival));
        GFXRepintarComprobandoTextos();
        for (const GFXFaltaTexto& f : GFXFaltasTexto())
            if (f.control.rfind("CFilaMercadoEntrenador", 0) == 0)
                ADD_FAILURE() << "\"" << f.texto << "\" " << (f.tipo == GFXFaltaTexto::kCortado ? "cut" : "contrast");
        bool visto = false;
        for (const GFXTextoDibujado& t : GFXTextosDibujados())
            visto = visto || (t.control.rfind("CFilaMercadoEntrenador", 0) == 0 && t.texto.rfind("Real ", 0) == 0);
        EXPECT_TRUE(visto) << "the name was not drawn";
        GFXBorrarFaltasTexto();
    }
}

// The contract's rows (salary, length, the bonuses of a club in both cups) fit their column and
// read, in every language.
TEST_F(FicharEntrenador, TheContractRowsFitTheirColumn)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    ASSERT_TRUE(EscribirGraficosFichajesMundo());
    CIdiomaRestaurado idioma(true);
    // Every row at once: the club's cups and the years left of a contract that has run a season.
    m_Propio.m_Contrato.m_nAnos = 3;
    m_Propio.m_Contrato.m_nAnosRestantes = 1;
    for (int32_t n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        textos::principal::AplicarIdiomaJuego(n);
        KLBWinFicharEntrenador p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), KLBWinFicharEntrenador::kIdPantalla), 0);
        p.Show();
        GFXRepintarComprobandoTextos();
        bool copas = false;
        for (const GFXTextoDibujado& t : GFXTextosDibujados())
            copas = copas || t.texto == tx_KLBWinficharentranador::TX_BONUS_COP_INTER;
        EXPECT_TRUE(copas) << "the club's international cup bonus is not shown";
        // The six rows keep clear of the lists' captions below them.
        int filas = 0;
        for (const GFXLlamadaDibujo& t : PintarLlamadasTexto(p))
            if (t.rc.left == 96 && t.rc.top < 168) {
                ++filas;
                EXPECT_LE(t.rc.bottom, 168) << t.texto;
            }
        EXPECT_EQ(filas, 6);
        for (const GFXFaltaTexto& f : GFXFaltasTexto())
            if (f.control.rfind("KLBWinFicharEntrenador", 0) == 0)
                ADD_FAILURE() << "\"" << f.texto << "\" " << (f.tipo == GFXFaltaTexto::kCortado ? "cut" : "contrast");
        GFXBorrarFaltasTexto();
    }
}

// The contract's length reads as the contract dialog writes it: one year in the singular; once a
// season of it has gone by, the years left follow it.
TEST_F(FicharEntrenador, TheContractLengthInYears)
{
    CIdiomaRestaurado idioma(true);
    textos::principal::AplicarIdiomaJuego(1);
    const struct {
        uint32_t anos, restantes;
        const char* duracion;
        const char* quedan;  // null: no such row
    } casos[] = {{1, 1, "1 año", nullptr}, {3, 3, "3 años", nullptr}, {3, 2, "3 años", "2 de 3"},
                 {3, 0, "3 años", "0 de 3"}, {1, 0, "1 año", "0 de 1"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.anos << " years, " << c.restantes << " left");
        m_Propio.m_Contrato.m_nAnos = c.anos;
        m_Propio.m_Contrato.m_nAnosRestantes = c.restantes;
        KLBWinFicharEntrenador p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), KLBWinFicharEntrenador::kIdPantalla), 0);
        std::vector<std::string> valores, titulos;
        for (const GFXLlamadaDibujo& t : PintarLlamadasTexto(p)) {
            if (t.rc.left == 258)
                valores.push_back(t.texto);
            if (t.rc.left == 96)
                titulos.push_back(t.texto);
        }
        ASSERT_GE(valores.size(), 3u);
        EXPECT_EQ(valores[1], c.duracion);
        const bool fila = std::find(titulos.begin(), titulos.end(), tx_KLBWinficharentranador::TX_ANOS_RESTANTES) !=
                          titulos.end();
        EXPECT_EQ(fila, c.quedan != nullptr);
        if (c.quedan)
            EXPECT_EQ(valores[2], c.quedan);
    }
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
    ASSERT_TRUE(Pulsar(&p.FilaOferta(7)));
    ASSERT_TRUE(PulsarId(&p, KLBWinFicharEntrenador::kIdBorrar));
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
    // The own club may not be chosen; the rival, in the league the game plays (Spain's), may.
    Equipo(kRival).m_nPais = 22;
    s_elegido = kClub;
    ASSERT_TRUE(PulsarId(&p, KLBWinFicharEntrenador::kIdBuscar));
    EXPECT_EQ(Manager().GetNumOfertas(), 0) << "applied to his own club";
    s_elegido = kRival;
    ASSERT_TRUE(PulsarId(&p, KLBWinFicharEntrenador::kIdBuscar));
    ASSERT_EQ(Manager().GetNumOfertas(), 1);
    EXPECT_EQ(Manager().GetOferta(0)->m_pEquipo, &Equipo(kRival));
    // The map is told to leave out his own club.
    bool propio = false;
    for (uint32_t id : s_excluidos)
        propio = propio || id == kClub;
    EXPECT_TRUE(propio);
    // Applied once, the rival takes no second application.
    ASSERT_TRUE(PulsarId(&p, KLBWinFicharEntrenador::kIdBuscar));
    EXPECT_EQ(Manager().GetNumOfertas(), 1);
    // Another club: only one that plays a league of the game takes an application.
    const struct {
        uint16_t pais;
        uint32_t competicion;
        bool otrasLigas;  // the other countries' leagues played
        bool abierto;
    } casos[] = {
        {22, 1000, false, true},   // Spain's league, played
        {1, 1000, false, false},   // a country without a league in the game
        {22, 1099, false, false},  // a league the game does not hold
        {36, 1000, false, false},  // a league country's club while only Spain's leagues are played
        {36, 1000, true, true},    // ... and with the other countries' leagues on
        {47, 1000, true, true},
        {5, 1000, true, false},
    };
    for (const auto& c : casos) {
        Equipo(kOtro).m_nPais = c.pais;
        Equipo(kOtro).m_nCompeticion = c.competicion;
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_LIGAS_EXTRANJERAS, c.otrasLigas ? 1 : 0);
        const std::string caso = "country " + std::to_string(c.pais) + ", competition " + std::to_string(c.competicion) +
                                 (c.otrasLigas ? ", other leagues on" : "");
        // The map leaves out (shows disabled) every club the manager may not apply to.
        EXPECT_EQ(p.PuedeSolicitar(Equipo(kOtro)), c.abierto) << caso;
        s_elegido = kOtro;
        ASSERT_TRUE(PulsarId(&p, KLBWinFicharEntrenador::kIdBuscar));
        EXPECT_EQ(Manager().GetNumOfertas(), c.abierto ? 2 : 1) << caso;
        if (Manager().GetNumOfertas() == 2)
            Manager().QuitarOfertaTrabajo(1);
    }
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_LIGAS_EXTRANJERAS, 0);
    Equipo(kOtro).m_nCompeticion = 1000;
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
    ASSERT_TRUE(Pulsar(&p.FilaOferta(0)));
    ASSERT_TRUE(PulsarId(&p, KLBWinFicharEntrenador::kIdNegociar));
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
    static std::vector<std::string> s_avisos;
    s_avisos.clear();
    KLBWinFicharEntrenador::s_pConfirmarDimision = [](KLBWinFicharEntrenador*) { return s_si; };
    KLBWinFicharEntrenador::s_pAvisar = [](KLBWinFicharEntrenador*, const char* texto) { s_avisos.push_back(texto); };
    m_Propio.m_fValoracion = 12.0f;
    m_Propio.m_fPuntuacion = 12.0f;
    {
        KLBWinFicharEntrenador p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), KLBWinFicharEntrenador::kIdPantalla), 0);
        p.Show();
        ASSERT_TRUE(p.Boton(KLBWinFicharEntrenador::kIdDimitir).IsCreated());
        for (bool si : {false, true}) {
            s_si = si;
            ASSERT_TRUE(PulsarId(&p, KLBWinFicharEntrenador::kIdDimitir));
            EXPECT_EQ(m_Propio.GetIdEquipo(), kClub);
            EXPECT_EQ(Club().m_pEntrenador, &m_Propio);
            EXPECT_FLOAT_EQ(m_Propio.m_fPuntuacion, 12.0f);
            // A "yes" that cannot be carried out is told, and why; a "no" tells nothing.
            ASSERT_EQ(s_avisos.size(), si ? 1u : 0u);
        }
        EXPECT_EQ(s_avisos[0], std::string(tx_KLBWinficharentranador::TX_DIMISION_SIN_SUSTITUTO));
        EXPECT_FALSE(s_avisos[0].empty());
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
    EXPECT_EQ(s_avisos.size(), 1u) << "a resignation carried out was told as refused";
}

// The resignation's question tells what it costs, and the resignation then costs exactly that:
// the rating moves a quarter of the season level (up when the level is above it) and the season
// level becomes the new rating less 10, no less than 5.
TEST_F(FicharEntrenador, TheResignationSaysWhatItCosts)
{
    using namespace tx_KLBWinficharentranador;
    CIdiomaRestaurado idioma(true);
    textos::principal::AplicarIdiomaJuego(1);
    static std::string s_pregunta;
    KLBWinFicharEntrenador::s_pConfirmarDimision = [](KLBWinFicharEntrenador* p) {
        s_pregunta = p->PreguntaDimision();
        return true;
    };
    struct Caso {
        float valoracion, puntuacion;
        int valoracionDespues;
        float nivelDespues;
        const char *nombreAntes, *nombreDespues;
    } casos[] = {
        {12.0f, 12.0f, 9, 5.0f, "Muy malo", "Patético"},     // down a quarter; the level held at 5
        {40.0f, 60.0f, 55, 45.0f, "Normal", "Profesional"},  // the level above the rating: up
        {50.0f, 20.0f, 45, 35.0f, "Profesional", "Normal"},
    };
    CListaEntrenadores& lista = *CContextoJuego::m_pListaEntrenadores;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valoracion);
        // A free coach on the market to take the post.
        lista.m_aEntrenadores.SetSize(2);
        Equipo(kRival).m_pEntrenador = &lista.m_aEntrenadores[0];
        lista.m_aEntrenadores[1].Limpiar();
        lista.m_aEntrenadores[1].m_nId = 6;
        lista.m_aEntrenadores[1].m_nEquipo = CEntrenador::kSinEquipo;
        lista.m_aMercado.RemoveAll();
        // The club human-managed again (the last resignation made it a computer club).
        if (!Club().m_pOficina)
            Club().m_pOficina = new CHumanoEquipo();
        m_Propio.m_nEquipo = static_cast<int16_t>(kClub);
        Manager().m_nEquipo = kClub;
        Club().m_pEntrenador = &m_Propio;
        m_Propio.m_fValoracion = c.valoracion;
        m_Propio.m_fPuntuacion = c.puntuacion;
        s_pregunta.clear();
        KLBWinFicharEntrenador p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), KLBWinFicharEntrenador::kIdPantalla), 0);
        CGFXGuion g;
        g.Accion([&] { ASSERT_TRUE(GFXPostClickId(&p, KLBWinFicharEntrenador::kIdDimitir)); });
        ASSERT_EQ(g.EjecutarModal(p), 0);
        ASSERT_FALSE(m_Propio.TieneEquipo()) << "the resignation was not carried out";
        EXPECT_EQ(static_cast<int>(m_Propio.m_fValoracion), c.valoracionDespues);
        EXPECT_FLOAT_EQ(m_Propio.m_fPuntuacion, c.nivelDespues);
        char coste[512];
        std::snprintf(coste, sizeof coste, TX_DIMISION_COSTE, static_cast<int>(c.valoracion), c.nombreAntes,
                      c.valoracionDespues, c.nombreDespues, static_cast<double>(c.puntuacion),
                      static_cast<double>(c.nivelDespues));
        EXPECT_EQ(s_pregunta, std::string(TX_SEGURO_DIMITIR) + "\n\n" + coste);
    }
    KLBWinFicharEntrenador::s_pConfirmarDimision = nullptr;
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

// ---- the season-level gauge ---------------------------------------------------------------------

using Indicador = CIndicadorNivel;

// What a result can do, in tenths; the rows of the zoomed scale; a level's mark on the bar.
TEST(IndicadorNivelValores, ValuesToGaugePositions)
{
    struct CasoCambio {
        float victoria, derrota;
        int ganancia, perdida;
    } cambios[] = {
        {0.25f, -2.75f, 2, 27},   // cut, not rounded
        {3.25f, -0.75f, 32, 7},
        {7.0f, -9.0f, 50, 50},    // kept to 50
        {-0.75f, 0.5f, 0, 0},     // a win that costs and a defeat that pays count as nothing
        {4.99f, -0.01f, 49, 0},
    };
    for (const auto& c : cambios) {
        SCOPED_TRACE(testing::Message() << c.victoria << " / " << c.derrota);
        EXPECT_EQ(Indicador::Cambio(c.victoria, c.derrota), (Indicador::SCambio{c.ganancia, c.perdida}));
    }
    // A level of 40.3 (403 tenths), a win +1.2, a defeat -0.5.
    const Indicador::SCambio c{12, 5};
    struct CasoBanda {
        int fila;
        Indicador::EBanda banda;
    } bandas[] = {
        {0, Indicador::kSinColor},    // the centre: the arrow's row
        {1, Indicador::kRoja},        {5, Indicador::kRoja},
        {3, Indicador::kSinColor},    // 40.0: a unit mark
        {6, Indicador::kVerde},       {13, Indicador::kSinColor},  // 39.0
        {40, Indicador::kVerde},
        {-1, Indicador::kAmarilla},   {-7, Indicador::kSinColor},  // 41.0
        {-12, Indicador::kAmarilla},  {-13, Indicador::kSinColor}, // past the gain: the bare scale
        {-40, Indicador::kSinColor},
    };
    for (const auto& b : bandas)
        EXPECT_EQ(Indicador::Banda(b.fila, 403, c), b.banda) << "row " << b.fila;
    // Marks below zero tenths stay on whole units too.
    EXPECT_EQ(Indicador::Banda(5, 3, c), Indicador::kRoja);
    EXPECT_EQ(Indicador::Banda(3, 3, c), Indicador::kSinColor);
    EXPECT_EQ(Indicador::Banda(13, 3, c), Indicador::kSinColor);
    struct CasoMarca {
        float nivel;
        int y;
    } marcas[] = {{0.0f, 551}, {12.0f, 503}, {40.3f, 390}, {100.0f, 151}, {130.0f, 151}, {-3.0f, 551}};
    for (const auto& m : marcas)
        EXPECT_EQ(Indicador::MarcaNivel(m.nivel), m.y) << m.nivel;
}

// A competition with one match of the club ahead.
class CCompeticionProximoPartido : public CLigaClubPrueba {
public:
    CCompeticionProximoPartido() : CLigaClubPrueba(3000) {}
    int GetNumFechas() override { return 1; }
    const CNXDate* GetFecha(int i) override { return i == 0 ? &m_Fecha : nullptr; }
    bool BuscarPartido(CPartido*& p, const CNXDate& fecha, uint32_t equipo, char*, int) override
    {
        if (!(fecha == m_Fecha) || (m_Partido.m_nLocal != equipo && m_Partido.m_nVisitante != equipo))
            return false;
        p = &m_Partido;
        return true;
    }
    CNXDate m_Fecha;
    CPartido m_Partido;
};

class IndicadorNivel : public FicharEntrenador {
protected:
    void SetUp() override
    {
        FicharEntrenador::SetUp();
        // Neither club has a squad or a name, nor the club money: the rival's squad (worth 0) against
        // the club's (worth 0) is an even match, the fourth row of the coach's results table.
        Club().m_nValorClub = 0;
        Club().m_dPresupuesto = 0;
        m_Copa.m_Fecha = *CContextoJuego::m_pFechaActual;
        m_Copa.m_Fecha.SumarDias(3);
        m_Copa.m_Partido.m_nLocal = static_cast<uint16_t>(kClub);
        m_Copa.m_Partido.m_nVisitante = static_cast<uint16_t>(kRival);
        m_Copa.m_Partido.m_nEstadio = static_cast<uint16_t>(kRival);
        AnadirCargada(m_Copa);
        EscribirBmp("graficos\\entrenadores\\gradienteRojo.bmp", 48, 50, 200, 0, 0);
        EscribirBmp("graficos\\entrenadores\\gradienteVerde.bmp", 47, 50, 0, 200, 0);
        EscribirBmp("graficos\\entrenadores\\gradienteAmarillo.bmp", 46, 50, 200, 200, 0);
        EscribirBmp("graficos\\entrenadores\\flechaMax.bmp", 18, 11);
        EscribirBmp("graficos\\entrenadores\\flechaMin.bmp", 18, 9);
    }
    // The rows of the zoomed scale on the screen in each band, told apart by the test gradients'
    // colours (red, green, yellow).
    static std::vector<int> FilasPorBanda(CIndicadorNivel& ind)
    {
        GFXRepintarTodo();
        std::vector<int> filas(4, 0);
        const CRectangulo& rc = ind.Escala().GetRect();
        for (int y = rc.top; y < rc.bottom; ++y) {
            const uint32_t c = GFXPixel(rc.left + 21, y);  // left of the values
            filas[c == 0xC80000u ? 1 : c == 0x00C800u ? 2 : c == 0xC8C800u ? 3 : 0]++;
        }
        return filas;
    }
    CCompeticionProximoPartido m_Copa;
};

// The pointer on the gauge opens the zoomed scale and its arrows and captions for the next match,
// away then at home; leaving it closes them; in free mode or without a match ahead nothing opens.
TEST_F(IndicadorNivel, ThePointerOnTheGaugeShowsTheNextMatchsStakes)
{
    ASSERT_EQ(Club().CalcularNivel(), 10);
    m_Propio.m_fPuntuacion = 40.3f;
    KLBWinFicharEntrenador p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), KLBWinFicharEntrenador::kIdPantalla), 0);
    p.Show();
    CIndicadorNivel& ind = p.Indicador();
    EXPECT_EQ(ind.GetId(), CIndicadorNivel::kId);
    EXPECT_EQ(ind.GetRect(), CRectangulo(28, 151, 50, 551));
    EXPECT_FALSE(ind.Abierto());
    GFXPostMouseMove(&ind);
    GFXProcesarMensajes();
    ASSERT_TRUE(ind.Abierto());
    // Away: a win +2, a defeat -1.
    EXPECT_EQ(ind.GetCambio(), (CIndicadorNivel::SCambio{20, 10}));
    const int marca = 551 - 161;  // 40.3
    EXPECT_EQ(ind.Escala().GetRect(), CRectangulo(50, marca - 64, 50 + 68, marca - 64 + 129));
    EXPECT_EQ(ind.FlechaMax().GetRect(), CRectangulo(123, marca - 20 - 5, 141, marca - 20 + 6));
    EXPECT_EQ(ind.FlechaMin().GetRect(), CRectangulo(123, marca + 10 - 4, 141, marca + 10 + 5));
    EXPECT_EQ(ind.RotuloIncremento().GetRect(), CRectangulo(143, marca - 20 - 5, 213, marca - 20 + 5));
    EXPECT_STREQ(ind.RotuloIncremento().GetText(), tx_KLBWinficharentranador::TX_INCREMENTO);
    EXPECT_EQ(ind.RotuloIncremento().GetColorFG(), CColor(14458924u));
    EXPECT_STREQ(ind.RotuloDecremento().GetText(), tx_KLBWinficharentranador::TX_DECREMENTO);
    EXPECT_EQ(ind.RotuloDecremento().GetColorFG(), CColor(12061708u));
    // Rows: 20 yellow above (two unit marks among them: 41.0 and 42.0 at rows 7 and 17); 10 red
    // below (the mark of 40.0 at row 3 among them), then green to the bottom of the scale (64 rows
    // below the centre, marks left out).
    std::vector<int> filas = FilasPorBanda(ind);
    EXPECT_EQ(filas[3], 20 - 2);
    EXPECT_EQ(filas[1], 10 - 1);
    EXPECT_EQ(filas[2], (64 - 10) - 6);  // marks at 13, 23, 33, 43, 53, 63
    // The levels after a win and a defeat beside the bands.
    std::vector<std::string> textos = Textos(Dibujar(), &ind.Escala());
    EXPECT_NE(std::find(textos.begin(), textos.end(), "42.3"), textos.end());
    EXPECT_NE(std::find(textos.begin(), textos.end(), "39.3"), textos.end());

    // The pointer leaves: the five windows close.
    GFXPostMouseMove(&p, CPunto(600, 500));
    GFXProcesarMensajes();
    EXPECT_FALSE(ind.Abierto());
    EXPECT_FALSE(ind.FlechaMax().IsCreated());
    EXPECT_FALSE(ind.RotuloDecremento().IsCreated());

    // At home: a win +1, a defeat -2; below a level of 5 no values.
    m_Copa.m_Partido.m_nEstadio = static_cast<uint16_t>(kClub);
    m_Propio.m_fPuntuacion = 4.0f;
    GFXPostMouseMove(&ind);
    GFXProcesarMensajes();
    ASSERT_TRUE(ind.Abierto());
    EXPECT_EQ(ind.GetCambio(), (CIndicadorNivel::SCambio{10, 20}));
    EXPECT_TRUE(Textos(Dibujar(), &ind.Escala()).empty());
    // At the bottom of the bar the scale stays on the screen.
    EXPECT_LE(ind.Escala().GetRect().bottom, 600);
    GFXPostMouseMove(&p, CPunto(600, 500));
    GFXProcesarMensajes();

    // No match ahead: nothing opens.
    m_Copa.m_Fecha = *CContextoJuego::m_pFechaActual;
    m_Copa.m_Fecha.SumarDias(-1);
    GFXPostMouseMove(&ind);
    GFXProcesarMensajes();
    EXPECT_FALSE(ind.Abierto());
}

TEST_F(IndicadorNivel, InFreeModeTheGaugeShowsNothing)
{
    KLBWinFicharEntrenador p;
    ASSERT_NE(p.Init(&m_Pantalla, nullptr, KLBWinFicharEntrenador::kIdPantallaLibre), 0);
    p.Show();
    ASSERT_TRUE(p.Indicador().IsCreated());
    GFXPostMouseMove(&p.Indicador());
    GFXProcesarMensajes();
    EXPECT_FALSE(p.Indicador().Abierto());
}

// The screen's level bar: a piece per whole unit, the value above 3 in the band's colour, and the
// caption written upwards in its narrow box.
TEST_F(FicharEntrenador, TheLevelBarAndItsValue)
{
    EscribirBmp("graficos\\entrenadores\\linea_nivel.bmp", 14, 3);
    struct Caso {
        float nivel;
        int piezas;
        const char* valor;  // null: none
        uint32_t color;
    } casos[] = {
        {0.0f, 0, nullptr, 0}, {0.4f, 1, nullptr, 0}, {3.0f, 3, nullptr, 0}, {3.5f, 3, "3.5", 0xFF6060u},
        {24.9f, 24, "24.9", 0xFF6060u}, {25.0f, 25, "25.0", 16776960u}, {60.0f, 60, "60.0", 65280u},
        {75.0f, 75, "75.0", 16777215u},
    };
    KLBWinFicharEntrenador p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), KLBWinFicharEntrenador::kIdPantalla), 0);
    p.Show();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nivel);
        m_Propio.m_fPuntuacion = c.nivel;
        int piezas = 0, arriba = 600, mascaras = 0;
        const GFXLlamadaDibujo* valor = nullptr;
        const auto llamadas = Dibujar();
        for (const GFXLlamadaDibujo& d : llamadas) {
            if (d.ventana != &p)
                continue;
            if (d.operacion == "DrawBitmap" && d.rc.left == 35 && d.rc.Width() == 14 && d.rc.Height() == 3) {
                ++piezas;
                arriba = std::min(arriba, d.rc.top);
            }
            if (d.operacion == "Text" && d.rc.left == 25 && d.rc.right == 57)
                valor = &d;
            if (d.operacion == "DrawMask" && d.rc == CRectangulo(5, 245, 19, 455))
                ++mascaras;
        }
        EXPECT_EQ(piezas, c.piezas);
        EXPECT_EQ(mascaras, 1) << "the upright caption";
        if (!c.valor) {
            EXPECT_EQ(valor, nullptr);
            continue;
        }
        ASSERT_NE(valor, nullptr);
        EXPECT_EQ(valor->texto, c.valor);
        EXPECT_EQ(valor->color.Valor(), c.color);
        EXPECT_EQ(valor->rc.bottom, arriba - 1) << "just above the top piece";
    }
}

// The level's value reads on the screen's own ground in every band: it is drawn in the 8-pixel face,
// which asks more of its colour than the 3:1 floor of larger captions, so the ink contrasts at least
// 4.5:1 with the pixels between its letters (a pure red on the dark blue came to about 3.5:1).
TEST_F(FicharEntrenador, TheLevelValueReadsOnTheScreensGround)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    ASSERT_TRUE(EscribirGraficosFichajesMundo());
    KLBWinFicharEntrenador p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), KLBWinFicharEntrenador::kIdPantalla), 0);
    p.Show();
    auto mediana = [](std::vector<std::pair<CPunto, CColor>> v) {
        std::sort(v.begin(), v.end(),
                  [](const auto& a, const auto& b) { return GFXLuminancia(a.second) < GFXLuminancia(b.second); });
        return v[v.size() / 2].second;
    };
    for (float nivel : {10.0f, 24.9f, 30.0f, 60.0f, 90.0f}) {
        SCOPED_TRACE(nivel);
        m_Propio.m_fPuntuacion = nivel;
        char valor[16];
        std::snprintf(valor, sizeof valor, "%.1f", static_cast<double>(nivel));
        GFXRepintarComprobandoTextos();
        bool visto = false;
        for (const GFXTextoDibujado& t : GFXTextosDibujados()) {
            if (t.texto != valor || t.tinta.empty() || t.claros.empty())
                continue;
            visto = true;
            const CColor tinta = mediana(t.tinta), fondo = mediana(t.claros);
            EXPECT_GE(GFXContraste(tinta, fondo), 4.5)
                << "ink " << std::hex << tinta.Valor() << " on " << fondo.Valor();
        }
        EXPECT_TRUE(visto) << "the value " << valor << " was drawn";
        GFXBorrarFaltasTexto();
    }
}

// Every fixed picture the job search loads is in the sample world.
TEST_F(FicharEntrenador, TheSampleWorldHasEveryPictureTheScreenLoads)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    ASSERT_TRUE(GraficosClubPrueba());
    ASSERT_TRUE(EscribirGraficosClasificacionMundo());
    ASSERT_TRUE(EscribirGraficosFichajesMundo());
    std::vector<std::string> rutas;
    for (const char* m : {"linea_up_on", "linea_center_on", "linea_down_on", "linea_nivel", "gradienteVerde",
                          "gradienteRojo", "gradienteAmarillo", "escala", "escala_alpha", "flecha", "flecha_alpha",
                          "flechaMax", "flechaMax_alpha", "flechaMin", "flechaMin_alpha", "transparencia"})
        rutas.push_back(std::string("graficos\\entrenadores\\") + m + ".bmp");
    for (const char* m : {"bot_on", "bot_on_alpha", "bot_off", "bot_off_alpha"})
        rutas.push_back(std::string("Graficos\\alineacion\\") + m + ".bmp");
    for (const char* m : {"ico_sube", "ico_sube_alpha", "ico_baja", "ico_baja_alpha"})
        rutas.push_back(std::string("Graficos\\comps\\clasificacion primera division\\") + m + ".bmp");
    for (const std::string& r : rutas) {
        CGFXSurface s;
        EXPECT_TRUE(s.Create(r.c_str())) << r;
    }
}

}  // namespace
