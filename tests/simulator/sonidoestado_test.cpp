// The simulator's side of the match sound: each setter writes the record and sends only on the
// authoritative side, a follower turns the messages into the same record, the minute in quarter
// minutes, the per-tick refresh, a match that plays the same with sound on, off or silent, and the
// walk-out's line-up named player by player by the commentary.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "biblioteca_sonido_prueba.h"
#include "entorno_simulador.h"
#include "simulator/mensajesred.h"
#include "simulator/sound/comentarista.h"

namespace {

using CSesionSonidoGrabada = simtest::CSesionSonidosGrabados;

struct CasoSetter {
    const char* nombre;
    int tipo;
    std::function<void(CSimulador&)> llamar;
    std::function<bool(const CSonidoPartido&)> escrito;
};

std::vector<CasoSetter> Setters()
{
    return {
        {"PitarSilbato", 26, [](CSimulador& s) { s.PitarSilbato(); }, [](const CSonidoPartido& r) { return r.m_bSilbato == 1; }},
        {"SonidoArbitro90", 26, [](CSimulador& s) { s.SonidoArbitro90(); },
         [](const CSonidoPartido& r) { return r.m_bSonidoArbitro == 1; }},
        {"SonidoGolpeEstadio", 26, [](CSimulador& s) { s.SonidoGolpeEstadio(); },
         [](const CSonidoPartido& r) { return r.m_bGolpeEstadio == 1; }},
        {"SonidoRed", 26, [](CSimulador& s) { s.SonidoRed(); }, [](const CSonidoPartido& r) { return r.m_bRed == 1; }},
        {"EnviarSonidoEstado", 26, [](CSimulador& s) { s.EnviarSonidoEstado(); },
         [](const CSonidoPartido& r) { return r.m_bSalidaJugadores == 1; }},
        {"PonerJugadorAviso", 27, [](CSimulador& s) { s.PonerJugadorAviso(1005); },
         [](const CSonidoPartido& r) { return r.m_nJugadorPresentado == 1005; }},
        {"PonerJugadorAccion", 27, [](CSimulador& s) { s.PonerJugadorAccion(2, 2003); },
         [](const CSonidoPartido& r) { return r.m_nAccionEquipo == 2 && r.m_nAccionJugador == 2003u; }},
        {"PonerDatosJugada", 31, [](CSimulador& s) { s.PonerDatosJugada(1, 1004, 3); },
         [](const CSonidoPartido& r) { return r.m_nPaseEquipo == 1 && r.m_nPaseJugador == 1004u && r.m_nPaseTipo == 3u; }},
        {"PonerDatosJugada2", 34, [](CSimulador& s) { s.PonerDatosJugada2(2, 2001, 5); },
         [](const CSonidoPartido& r) { return r.m_nSaqueEquipo == 2 && r.m_nSaqueTipo == 5u; }},
        {"PonerIncidente", 32, [](CSimulador& s) { s.PonerIncidente(1, 2); },
         [](const CSonidoPartido& r) { return r.m_nBloque32Equipo == 1 && r.m_nBloque32Valor == 2u; }},
        {"DescribirFalta", 33, [](CSimulador& s) { s.DescribirFalta(2, 4, 2007, 3, 1, 0, -1); },
         [](const CSonidoPartido& r) {
             return r.m_nBloque33Equipo == 2 && r.m_nBloque33A == 4u && r.m_nBloque33Jugador == 2007u &&
                    r.m_nBloque33B == 3u && r.m_bBloque33C == 1 && r.m_bBloque33F == 0 && r.m_nBloque33E == 0;
         }},
        {"AnunciarToque", 38, [](CSimulador& s) { s.AnunciarToque(1, 1009, 4); },
         [](const CSonidoPartido& r) { return r.m_nToqueEquipo == 1 && r.m_nToqueTipo == 4u; }},
        {"PonerDatosSaque", 40, [](CSimulador& s) { s.PonerDatosSaque(2, 1); },
         [](const CSonidoPartido& r) { return r.m_nPuntoEquipo == 2 && r.m_nPuntoValor == 1u; }},
        {"PonerPuntoSaque", 41, [](CSimulador& s) { s.PonerPuntoSaque(2, C3DPoint(10, -5, 0.5f)); },
         [](const CSonidoPartido& r) { return r.m_nGolpeo == 2 && r.m_vGolpeo[0] == 10.0f && r.m_vGolpeo[1] == -5.0f; }},
        {"PonerDatosEntrada", 45, [](CSimulador& s) { s.PonerDatosEntrada(1, 1003, 2, 7); },
         [](const CSonidoPartido& r) {
             return r.m_nJugadaEquipo == 1u && r.m_nJugadaJugador == 1003u && r.m_nJugadaTipo == 2 &&
                    r.m_nJugadaValor == 7u;
         }},
        {"AnunciarDisparo", 44, [](CSimulador& s) { s.AnunciarDisparo(2, 2009, 1); },
         [](const CSonidoPartido& r) { return r.m_nDisparoEquipo == 2 && r.m_nDisparoJugador == 2009u; }},
        {"AnunciarParada", 46, [](CSimulador& s) { s.AnunciarParada(1, 4, 3); },
         [](const CSonidoPartido& r) { return r.m_nParadaEquipo == 1 && r.m_nParadaEstilo == 4u && r.m_nParadaContacto == 3u; }},
        {"AnunciarReanudacion", 42, [](CSimulador& s) { s.AnunciarReanudacion(2, 1, 3); },
         [](const CSonidoPartido& r) { return r.m_nReanudaEquipo == 2 && r.m_bReanudaB == 1 && r.m_nReanudaValor == 3u; }},
        {"AnunciarCambioSonido", 37, [](CSimulador& s) { s.AnunciarCambioSonido(1); },
         [](const CSonidoPartido& r) { return r.m_bCambioPedido[1] == 1 && r.m_bCambioPedido[0] == 0; }},
        {"AnunciarGolSonido", 29, [](CSimulador& s) { s.AnunciarGolSonido(1, 1010, false, true, 4, 7); },
         [](const CSonidoPartido& r) {
             return r.m_nGolEquipo == 1 && r.m_nGolJugador == 1010u && r.m_bGolA == 0 && r.m_bGolC == 1 &&
                    r.m_nGolValorA == 4u && r.m_nGolValorB == 7u;
         }},
    };
}

TEST(SonidoEstado, SoloElLadoQueMandaEnviaYElRegistroSeEscribeSiempre)
{
    for (const CasoSetter& c : Setters()) {
        for (int rol : {0, 1, 2}) {
            simtest::CPartidoPrueba p;
            CSesionSonidoGrabada red;
            p.sim->m_pSesionRed = &red;
            p.sim->m_nRolRed = rol;
            c.llamar(*p.sim);
            EXPECT_TRUE(c.escrito(p.sim->m_Sonido)) << c.nombre << " role " << rol;
            std::vector<int> tipos;
            for (const auto& m : red.m_Enviados)
                tipos.push_back(m.nTipo);
            std::vector<int> esperados;
            if (rol == 1)
                esperados.push_back(c.tipo);
            EXPECT_EQ(tipos, esperados) << c.nombre << " role " << rol;
            p.sim->m_pSesionRed = nullptr;
        }
    }
}

TEST(SonidoEstado, ElSeguidorEscribeLoMismoQueElQueManda)
{
    for (const CasoSetter& c : Setters()) {
        simtest::CPartidoPrueba manda, sigue;
        CSesionSonidoGrabada red;
        manda.sim->m_pSesionRed = &red;
        manda.sim->m_nRolRed = 1;
        sigue.sim->m_nRolRed = 2;
        c.llamar(*manda.sim);
        for (const auto& m : red.m_Enviados)
            sigue.sim->AplicarMensajeSonido(m);
        EXPECT_TRUE(c.escrito(sigue.sim->m_Sonido)) << c.nombre;
        manda.sim->m_pSesionRed = nullptr;
    }
    // Message 27 kind 8 carries the player alone; the follower finds his side.
    simtest::CPartidoPrueba manda;
    CSesionSonidoGrabada red;
    manda.sim->m_pSesionRed = &red;
    manda.sim->m_nRolRed = 1;
    manda.sim->PonerJugadorAccion(2, 2003);
    ASSERT_EQ(red.m_Enviados.size(), 1u);
    EXPECT_EQ(red.m_Enviados[0].anValores[0], 8);
    EXPECT_EQ(red.m_Enviados[0].anValores[1], 2003);
    EXPECT_EQ(red.m_Enviados[0].anValores[2], 0) << "no team in the message";
    // A foul's seventh value: -1 arrives as no value, another as itself with the flag.
    manda.sim->DescribirFalta(1, 2, 1004, 2, 0, 1, 6);
    CSonidoPartido& r = manda.sim->m_Sonido;
    EXPECT_EQ(r.m_bBloque33F, 1);
    EXPECT_EQ(r.m_nBloque33E, 6);
    manda.sim->m_pSesionRed = nullptr;
}

// Message 35 stores nothing on the side that sends it; over the wire the follower turns it into the
// restart values: a foul's and a throw-in's side, a free kick's and a penalty's, and at a corner
// or a goal kick the set flag, the side, the corner's mark (byte 9) and whether the ball went out
// close to the goal (byte 10).
TEST(SonidoEstado, ElMensaje35SoloViajaYElSeguidorLoConvierte)
{
    simtest::CPartidoPrueba manda;
    CSesionSonidoGrabada sesion;
    manda.sim->m_pSesionRed = &sesion;
    manda.sim->m_nRolRed = 1;
    struct Caso {
        int tipo, cerca, marca;
        std::function<bool(const CSonidoPartido&)> escrito;
    };
    const auto fuera = [](int marca, int cerca) {
        return [=](const CSonidoPartido& r) {
            return r.m_bBloque35B == 1 && r.m_nBloque35Equipo == 2 && r.m_nBloque35B == marca &&
                   r.m_nBloque35Valor == cerca;
        };
    };
    const Caso casos[] = {
        {8, 0, 0, [](const CSonidoPartido& r) { return r.m_bFaltaEquipo == 1 && r.m_nFaltaEquipo == 2; }},
        {12, 1, 1, [](const CSonidoPartido& r) { return r.m_bBloque35C == 1 && r.m_nBloque35Equipo == 2; }},
        {14, 1, 1, [](const CSonidoPartido& r) { return r.m_nBloque35E == 2; }},
        {16, 1, 1, [](const CSonidoPartido& r) { return r.m_nBloque35D == 2; }},
        {13, 1, 1, fuera(1, 1)},
        {13, 0, 1, fuera(1, 0)},
        {6, 1, 0, fuera(0, 1)},
        {6, 0, 0, fuera(0, 0)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "kind " << c.tipo << ", close " << c.cerca);
        sesion.m_Enviados.clear();
        const CSonidoPartido& local = manda.sim->m_Sonido;
        manda.sim->EstadoJugada(2, c.tipo, c.cerca, c.marca);
        EXPECT_FALSE(c.escrito(local)) << "stored nothing here";
        ASSERT_EQ(sesion.m_Enviados.size(), 1u);
        const std::vector<uint8_t> bytes = red::EmpaquetarSonido(sesion.m_Enviados[0]);
        ASSERT_EQ(bytes.size(), 12u);
        EXPECT_EQ(bytes[9], c.marca);
        EXPECT_EQ(bytes[10], c.cerca);
        SMensajeSonidoRed leido;
        ASSERT_TRUE(red::LeerSonido(bytes.data(), bytes.size(), leido));
        simtest::CPartidoPrueba sigue;
        sigue.sim->AplicarMensajeSonido(leido);
        EXPECT_TRUE(c.escrito(sigue.sim->m_Sonido));
    }
    manda.sim->m_pSesionRed = nullptr;
}

// An offside reaches the followers as the flagged side's rivals' restart (message 34 with the
// offside's restart kind 4), never as the foul cue (message 35 kind 8): their crowd and commentary
// take kind 8 for a foul on the side it names, and the offside's side would be the other one. A
// foul and a penalty send the cue with the fouled side, stored on both sides as the foul's.
TEST(SonidoEstado, ElFueraDeJuegoNoLlegaAlSeguidorComoFalta)
{
    for (int codigo : {CSimulador::kIncFueraJuego, CSimulador::kIncFalta, CSimulador::kIncPenalti}) {
        SCOPED_TRACE(codigo);
        simtest::CPartidoPrueba manda, sigue;
        CSesionSonidoGrabada red;
        manda.sim->m_pSesionRed = &red;
        manda.sim->m_nRolRed = 1;
        sigue.sim->m_nRolRed = 2;
        // The home side offends (or is flagged).
        manda.sim->SonidoFalta(manda.sim->m_aEquipos[0].m_aJugadores[9], codigo);
        bool cueFalta = false, saque = false;
        for (const auto& m : red.m_Enviados) {
            cueFalta = cueFalta || (m.nTipo == 35 && m.anValores[1] == 8);
            saque = saque || m.nTipo == 34;
            sigue.sim->AplicarMensajeSonido(m);
        }
        const bool falta = codigo != CSimulador::kIncFueraJuego;
        EXPECT_EQ(cueFalta, falta);
        EXPECT_EQ(manda.sim->m_Sonido.m_bFaltaEquipo, falta ? 1 : 0);
        EXPECT_EQ(sigue.sim->m_Sonido.m_bFaltaEquipo, falta ? 1 : 0);
        if (falta) {
            EXPECT_EQ(sigue.sim->m_Sonido.m_nFaltaEquipo, 2) << "the fouled side, away, + 1";
        } else {
            ASSERT_TRUE(saque);
            EXPECT_EQ(sigue.sim->m_Sonido.m_nSaqueEquipo, 2) << "the away side restarts";
            EXPECT_EQ(sigue.sim->m_Sonido.m_nSaqueTipo, 4u);
        }
        manda.sim->m_pSesionRed = nullptr;
    }
}

// A goal plays the scorer's own shout (sound event 20 with his id), sent to the followers, when his
// voice is one the commentary has; never his side's shout.
TEST(SonidoEstado, ElGolHaceGritarAlGoleador)
{
    for (const bool voz : {true, false}) {
        SCOPED_TRACE(voz ? "a Spanish voice" : "no voice");
        simtest::CPartidoPrueba p;
        CSimulador& s = *p.sim;
        CSesionSonidoGrabada sesion;
        s.m_pSesionRed = &sesion;
        s.m_nRolRed = 1;
        s.m_nPeriodo = 0;
        s.PonerEstado(CSimulador::kJuego);
        CJugadorSim& g = s.m_aEquipos[0].m_aJugadores[9];
        for (CEquipoControl& e : p.control->m_aEquipos) {
            e.m_nPais = CSonidoPartido::kPaisVoces;
            for (CJugadorControl& j : e.m_aJugadores)
                j.m_nNacionalidad = 0;
        }
        p.control->m_aEquipos[0].m_aJugadores[g.m_nIndice].m_nNacionalidad = voz ? CSonidoPartido::kPaisVoces : 0;
        s.m_Balon.ColocarEn(C3DPoint(s.m_fMitadLargo + 0.5f, 0.0f, 1.0f));
        s.m_Balon.m_pUltimoJugador = &g;
        s.m_Balon.m_pUltimoToque = &g;
        sesion.m_Enviados.clear();
        s.GolMarcado(9);
        ASSERT_EQ(sesion.DeTipo(29).size(), 1u);
        std::vector<std::vector<int>> gritos;
        for (const SMensajeSonidoRed& m : sesion.DeTipo(30))
            gritos.push_back({m.anValores[0], m.anValores[1], m.anValores[2]});
        std::vector<std::vector<int>> esperados;
        if (voz)
            esperados.push_back({static_cast<int>(g.m_Entrada.m_nId), CSimulador::kGritoGoleador, CSonidoPartido::kPaisVoces});
        EXPECT_EQ(gritos, esperados);
        s.m_pSesionRed = nullptr;
    }
}

TEST(SonidoEstado, MinutoEnCuartosDeMinuto)
{
    struct Caso {
        int periodo, ticks, mitad, minuto;
    };
    // (ticks x 180 / T + 4 x base) / 4 with base 0, 45, 90, 105.
    const Caso casos[] = {
        {1, 0, 7200, 45},   {1, 40, 7200, 45},   {1, 160, 7200, 46},  {1, 3600, 7200, 67},
        {1, 7199, 7200, 89}, {0, 160, 7200, 1},  {0, 7200, 7200, 45}, {2, 0, 7200, 90},
        {3, 2400, 7200, 120}, {4, 100, 7200, 0},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CSimulador::MinutoSonido(c.periodo, c.ticks, c.mitad), c.minuto) << c.periodo << " " << c.ticks;
}

TEST(SonidoEstado, LaActualizacionPorTickEscribeLosValoresDelPartido)
{
    simtest::CPartidoPrueba p;
    CSimulador& s = *p.sim;
    s.m_nPeriodo = 1;
    s.m_nTicksMitad = 7200;
    s.m_nTicksPeriodo = 3600;
    s.m_aEquipos[0].m_nGoles = 2;
    s.m_aEquipos[1].m_nGoles = 1;
    s.m_Balon.PonerPosicion(12.0f, -3.0f, 0.5f);
    CJugadorSim& j = s.m_aEquipos[1].m_aJugadores[4];
    s.m_Balon.PonerPoseedor(&j);
    s.m_nEstado = CSimulador::kJuego;
    s.ActualizarDatosComentario();
    const CSonidoPartido& r = s.m_Sonido;
    EXPECT_EQ(r.m_nGoles[0], 2);
    EXPECT_EQ(r.m_nGoles[1], 1);
    EXPECT_EQ(r.m_nMinuto, 67);
    EXPECT_EQ(r.m_nPeriodo, 2u);
    EXPECT_FLOAT_EQ(r.m_vBalon[0], 12.0f);
    EXPECT_FLOAT_EQ(r.m_vBalon[2], 0.5f);
    EXPECT_EQ(r.m_nEquipoPoseedor, 2);
    EXPECT_EQ(r.m_nPoseedor, j.m_Entrada.m_nId);
    EXPECT_EQ(r.m_bPoseedorJugando, 1);
    // While a goal is celebrated the holder is not written.
    s.m_nEstado = CSimulador::kSecGol;
    s.ActualizarDatosComentario();
    EXPECT_EQ(r.m_nPoseedor, static_cast<uint32_t>(-1));
}

TEST(SonidoEstado, ClaseDePaseYDeCentro)
{
    // Own goal line at -x unless said: (own goal x, from, to, kind).
    struct Caso {
        float propia;
        C3DPoint desde, hacia;
        int tipo;
    };
    const Caso pases[] = {
        {-52.5f, {0, 0, 0}, {-10, 0, 0}, 2},   // 10 m back
        {52.5f, {0, 0, 0}, {10, 0, 0}, 2},     // 10 m back towards a goal at +x
        {-52.5f, {0, 0, 0}, {-4, 0, 0}, 1},    // too short to count as back
        {-52.5f, {0, 0, 0}, {-30, 0, 0}, 1},   // back, but 30 m is no short pass nor over 30
        {-52.5f, {0, 0, 0}, {3, 28, 0}, 3},    // across the pitch
        {-52.5f, {0, 0, 0}, {-3, 28, 0}, 3},   // back and across: 28.2 m is too long to be back
        {-52.5f, {0, 0, 0}, {12, 26, 0}, 1},   // 28.6 m: too far along to be across, not over 30
        {-52.5f, {10, 5, 0}, {41, 5, 0}, 4},   // 31 m forward
        {-52.5f, {10, 5, 0}, {40, 5, 0}, 1},   // 30 m forward
    };
    for (const Caso& c : pases)
        EXPECT_EQ(CSimulador::TipoPase(c.propia, c.desde, c.hacia), c.tipo)
            << c.desde.x << "," << c.desde.y << " to " << c.hacia.x << "," << c.hacia.y;
    // A cross from a player at y = -30: by where it drops (the kick's bookkeeping tells it).
    const std::pair<float, int> centros[] = {{1.9f, 2}, {-1.9f, 2}, {-5.0f, 1}, {10.0f, 3}, {26.0f, 4}, {30.0f, 4}};
    for (const auto& [y, tipo] : centros)
        EXPECT_EQ(CJugadorSim::ClaseCentro(y, -30.0f), tipo) << y;
    EXPECT_EQ(CJugadorSim::ClaseCentro(5.0f, 30.0f), 1);
}

// The refresh reports the kicks it sees: a pass from the holder's feet, and nothing but the kick
// itself for a restart; a cross is the kick's bookkeeping's to tell (TrasGolpeo's test), and a
// rivals' ball met in the air is not its to tell.
TEST(SonidoEstado, LaActualizacionInformaDePasesCentrosYBalonesAlAire)
{
    simtest::CPartidoPrueba p;
    CSimulador& s = *p.sim;
    CSonidoPartido& r = s.m_Sonido;
    CJugadorSim& j = s.m_aEquipos[0].m_aJugadores[7];
    CJugadorSim& rival = s.m_aEquipos[1].m_aJugadores[6];
    const float ataque = j.PorteriaRival().x > 0.0f ? 1.0f : -1.0f;
    const float L = s.m_fMitadLargo;
    int disparos = 0;
    // A kick by a player from where he stands, the ball met at height z, towards a target.
    auto chutar = [&](CJugadorSim& quien, C3DPoint desde, float z, C3DPoint objetivo) {
        quien.PonerPosicion(desde);
        s.m_Balon.SoltarPoseedor();
        s.m_Balon.PonerUltimoToque(&quien);
        s.m_Balon.m_vInicioChute = C3DPoint(desde.x, desde.y, z);
        s.m_Balon.m_vObjetivoGolpe = objetivo;
        s.m_Balon.m_vUltimoChute = C3DPoint(0.5f, 0.1f, 0.2f + 0.01f * static_cast<float>(++disparos));
        s.ActualizarDatosComentario();
    };
    auto limpiar = [&] {
        r.m_nPaseEquipo = r.m_nReanudaEquipo = r.m_nPuntoEquipo = 0;
    };
    s.m_nEstado = CSimulador::kJuego;

    // A pass from his feet: held at the last refresh, then played 10 m back to a team-mate; the
    // same kick into space, with no team-mate chosen to take it, is no pass.
    const C3DPoint aqui(ataque * 5.0f, 0.0f, 0.0f);
    for (const bool aCompanero : {false, true}) {
        j.PonerPosicion(aqui);
        s.m_Balon.PonerPoseedor(&j);
        s.ActualizarDatosComentario();
        limpiar();
        s.m_aEquipos[0].m_bPaseEnCurso = aCompanero ? 1 : 0;
        chutar(j, aqui, 0.1f, C3DPoint(ataque * -5.0f, 0.0f, 0.0f));
        EXPECT_EQ(r.m_nPaseEquipo, aCompanero ? 1 : 0) << aCompanero;
    }
    EXPECT_EQ(r.m_nPaseJugador, j.m_Entrada.m_nId);
    EXPECT_EQ(r.m_nPaseTipo, 2u);
    EXPECT_EQ(r.m_nPuntoEquipo, 0) << "a ball from his feet is no ball met in the air";

    // The rival meets it in the air, at 1.1 m, and heads it 20 m on: no pass, and no strike told
    // by the refresh (the striker's readying tells it, FiguraJugador's test); nor at 0.4 m, nor
    // aimed at the goal's mouth.
    limpiar();
    chutar(rival, C3DPoint(ataque * -8.0f, 0.0f, 0.0f), 1.1f, C3DPoint(ataque * -28.0f, 0.0f, 0.0f));
    EXPECT_EQ(r.m_nPuntoEquipo, 0);
    EXPECT_EQ(r.m_nPaseEquipo, 0) << "nor a pass: he did not hold it";
    limpiar();
    chutar(j, C3DPoint(ataque * -20.0f, 0.0f, 0.0f), 0.4f, C3DPoint(ataque * 5.0f, 0.0f, 0.0f));
    EXPECT_EQ(r.m_nPuntoEquipo, 0);
    limpiar();
    chutar(rival, C3DPoint(ataque * -30.0f, 0.0f, 0.0f), 1.1f, C3DPoint(ataque * -(L + 1.0f), 0.0f, 0.0f));
    EXPECT_EQ(r.m_nPuntoEquipo, 0);

    // A cross in open play from beside the rivals' area to its far side: the kick's bookkeeping
    // tells it (TrasGolpeo), not the refresh a second time.
    limpiar();
    chutar(j, C3DPoint(ataque * (L - 10.0f), -30.0f, 0.0f), 0.0f, C3DPoint(ataque * (L - 8.0f), 10.0f, 0.0f));
    EXPECT_EQ(r.m_nReanudaEquipo, 0);

    // Restarts: going back into play reports nothing by itself, nor the kick: the corner's cross is
    // the kick's bookkeeping's, a goal kick no pass.
    struct Reanudacion {
        uint32_t estado;
        C3DPoint desde, objetivo;
    };
    const Reanudacion reanudaciones[] = {
        {CSimulador::kSaqueCorner, {ataque * L, -34.0f, 0.0f}, {ataque * (L - 6.0f), 1.0f, 0.0f}},
        {CSimulador::kSaqueBanda, {ataque * (L - 10.0f), -34.0f, 0.0f}, {ataque * (L - 8.0f), 1.0f, 0.0f}},
        {CSimulador::kSaquePuerta, {ataque * -(L - 6.0f), 0.0f, 0.0f}, {ataque * 10.0f, 0.0f, 0.0f}},
    };
    for (const Reanudacion& c : reanudaciones) {
        s.m_nEstado = c.estado;
        j.PonerPosicion(c.desde);
        s.m_Balon.PonerPoseedor(&j);
        s.ActualizarDatosComentario();
        limpiar();
        s.PonerEstado(CSimulador::kJuego);
        EXPECT_EQ(r.m_nReanudaEquipo, 0) << c.estado;
        chutar(j, c.desde, 0.0f, c.objetivo);
        EXPECT_EQ(r.m_nPaseEquipo, 0) << c.estado;
        EXPECT_EQ(r.m_nPuntoEquipo, 0) << c.estado;
        EXPECT_EQ(r.m_nReanudaEquipo, 0) << c.estado;
    }
}

// The restart kick names its kind to the commentary (kick-off 1, corner 2, throw-in 3, free kick 4,
// goal kick 5) one time in six by the sound's draw; a penalty and a goalkeeper's kick out of his
// hands are never named.
TEST(SonidoEstado, ElSaqueDeReanudacionSeNombraUnaDeCadaSeis)
{
    struct Caso {
        uint32_t estado;
        bool manos;
        uint32_t tipo;  // 0: never reported
    };
    const Caso casos[] = {
        {CSimulador::kSaqueCentro, false, 1}, {CSimulador::kSaqueCorner, false, 2}, {CSimulador::kSaqueBanda, false, 3},
        {CSimulador::kTiroLibre, false, 4},   {CSimulador::kSaquePuerta, false, 5}, {CSimulador::kSaquePuerta, true, 0},
        {CSimulador::kPenalti, false, 0},
    };
    constexpr int kVeces = 600;
    for (const Caso& c : casos) {
        simtest::CPartidoPrueba p;
        CSimulador& s = *p.sim;
        CSonidoPartido& r = s.m_Sonido;
        CJugadorSim& j = s.m_aEquipos[1].m_aJugadores[c.estado == CSimulador::kSaquePuerta ? 0 : 4];
        int nombrados = 0;
        for (int i = 0; i < kVeces; ++i) {
            s.m_nEstado = CSimulador::kJuego;
            s.PonerEstado(c.estado);
            if (c.manos)
                s.SaqueDePortero();
            s.m_Balon.PonerPoseedor(&j);
            s.ActualizarDatosComentario();
            s.PonerEstado(CSimulador::kJuego);
            r.m_nSaqueEquipo = 0;
            s.m_Balon.SoltarPoseedor();
            s.m_Balon.PonerUltimoToque(&j);
            s.m_Balon.m_vUltimoChute = C3DPoint(0.5f, 0.1f, 0.2f + 0.001f * static_cast<float>(i + 1));
            s.ActualizarDatosComentario();
            if (r.m_nSaqueEquipo != 0) {
                ++nombrados;
                EXPECT_EQ(r.m_nSaqueEquipo, 2) << c.estado;
                EXPECT_EQ(r.m_nSaqueJugador, j.m_Entrada.m_nId);
                EXPECT_EQ(r.m_nSaqueTipo, c.tipo) << c.estado;
            }
        }
        if (c.tipo == 0) {
            EXPECT_EQ(nombrados, 0) << c.estado << " hands " << c.manos;
        } else {
            // 100 expected of 600; far outside 60..140 the draw is not one in six.
            EXPECT_GT(nombrados, 60) << c.estado;
            EXPECT_LT(nombrados, 140) << c.estado;
        }
    }
}

// A player who takes the ball the rivals touched last is named as free with it (the action report)
// about one time in five when no rival is within 10 m; otherwise, and with a rival near always, the
// ball is reported won.
TEST(SonidoEstado, JugadorLibreConElBalonORecuperacion)
{
    for (const bool libre : {true, false}) {
        simtest::CPartidoPrueba p;
        CSimulador& s = *p.sim;
        CSonidoPartido& r = s.m_Sonido;
        s.m_nEstado = CSimulador::kJuego;
        CJugadorSim& j = s.m_aEquipos[0].m_aJugadores[6];
        CJugadorSim& rival = s.m_aEquipos[1].m_aJugadores[6];
        // Everybody far away, the rival who lost the ball at 20 m or at 5 m.
        for (CEquipoSim& e : s.m_aEquipos)
            for (int i = 0; i < e.m_nNumJugadores; ++i)
                e.m_aJugadores[i].PonerPosicion(C3DPoint(0.0f, 60.0f, 0.0f));
        j.PonerPosicion(C3DPoint(0.0f, 0.0f, 0.0f));
        rival.PonerPosicion(C3DPoint(libre ? 20.0f : 5.0f, 0.0f, 0.0f));
        int accion = 0, recuperada = 0;
        constexpr int kVeces = 500;
        for (int i = 0; i < kVeces; ++i) {
            s.m_Balon.PonerPoseedor(&rival);
            s.m_Balon.PonerUltimoToque(&rival);
            s.ActualizarDatosComentario();
            r.m_nAccionEquipo = r.m_nAccionEquipoB = 0;
            s.m_Balon.PonerPoseedor(&j);
            s.ActualizarDatosComentario();
            if (r.m_nAccionEquipo != 0) {
                ++accion;
                EXPECT_EQ(r.m_nAccionEquipo, 1);
                EXPECT_EQ(r.m_nAccionJugador, j.m_Entrada.m_nId);
            }
            recuperada += r.m_nAccionEquipoB != 0;
            EXPECT_NE(r.m_nAccionEquipo != 0, r.m_nAccionEquipoB != 0) << "one report or the other";
        }
        if (libre) {
            EXPECT_GT(accion, 60);  // 100 expected of 500
            EXPECT_LT(accion, 140);
        } else {
            EXPECT_EQ(accion, 0);
            EXPECT_EQ(recuperada, kVeces);
        }
    }
}

// A judged shoot-out kick gives the commentary the kicking side and its shoot-out goals.
TEST(SonidoEstado, LaTandaDaAlComentarioElLadoYSusGoles)
{
    simtest::CPartidoPrueba p;
    CSimulador& s = *p.sim;
    s.m_nPeriodo = 4;
    s.m_nLadoSaque = 1;
    s.m_aEquipos[1].m_nGolesTanda = 2;
    s.m_Balon.m_vPuntoSaque = C3DPoint(0.0f, 0.0f, 0.0f);
    // A miss: the ball left its spot and went out over the touchline.
    s.m_Balon.SoltarPoseedor();
    s.m_Balon.ColocarEn(C3DPoint(3.0f, 40.0f, 0.0f));
    s.JuzgarPenaltiTanda();
    EXPECT_EQ(s.m_Sonido.m_nTandaEquipo, 2u);
    EXPECT_EQ(s.m_Sonido.m_nTandaValor, 2u);
    EXPECT_EQ(s.m_nLadoSaque, 0);
}

// A throw-in or a goal kick tells the commentary which side put the loose ball out; not after a
// ball held, not at a throw-in given for a player hurt, not at a goal kick in the shoot-out.
TEST(SonidoEstado, ElBalonFueraDiceQuienLoSacoAlComentario)
{
    struct Caso {
        int codigo;
        bool suelto, lesion, tanda;
        int equipo, valor;  // what the record gets (0: nothing)
    };
    const Caso casos[] = {
        {CSimulador::kIncBanda, true, false, false, 2, 3},  {CSimulador::kIncPuerta, true, false, false, 2, 4},
        {CSimulador::kIncBanda, false, false, false, 0, 0}, {CSimulador::kIncBanda, true, true, false, 0, 0},
        {CSimulador::kIncPuerta, true, false, true, 0, 0},  {CSimulador::kIncPuerta, true, true, false, 2, 4},
    };
    for (const Caso& c : casos) {
        simtest::CPartidoPrueba p;
        CSimulador& s = *p.sim;
        CJugadorSim& j = s.m_aEquipos[1].m_aJugadores[3];
        s.m_Balon.PonerUltimoToque(&j);
        if (!c.suelto)
            s.m_Balon.PonerPoseedor(&j);
        if (c.lesion)
            s.m_pJugadorIncidencia = &s.m_aEquipos[0].m_aJugadores[5];
        if (c.tanda)
            s.m_nPeriodo = 4;
        s.m_Sonido.m_nBloque32Equipo = 0;
        s.MostrarMenu(c.codigo);
        EXPECT_EQ(s.m_Sonido.m_nBloque32Equipo, c.equipo) << c.codigo << c.suelto << c.lesion << c.tanda;
        if (c.equipo) {
            EXPECT_EQ(s.m_Sonido.m_nBloque32Valor, static_cast<uint32_t>(c.valor));
        }
    }
}

class SonidoEstadoPartido : public BibliotecaSonidoPrueba {
protected:
    void Banco() override
    {
        m_nMuestras = kTQ4FrecuenciaBanco / 4;
        for (int id = 0; id <= 99; ++id)
            m_Planos[id] = 90;
        for (int id = 430; id <= 450; ++id)
            m_Planos[id] = 90;
        for (int id = 101; id <= 429; ++id)
            m_Tablas[id] = {65535, 0, 1, 2, 3, 100, 200};
    }
};

TEST_F(SonidoEstadoPartido, ElMismoPartidoConSonidoSinSonidoYSinBiblioteca)
{
    auto jugar = [this](int modo) {
        TQ4_Manager() = modo == 2 ? nullptr : &m_Lib;
        simtest::CPartidoPrueba p(COpcionesPartido::kModoVer3D, 0, 11);
        const uint8_t on = modo == 0 ? 1 : 0;
        for (int i = 0; i < 4; ++i)
            p.control->m_Opciones.m_abSonido[i] = on;
        p.sim->AplicarOpciones();
        simtest::JugarHastaElFinal(*p.sim);
        const int actualizaciones = p.sim->m_Sonido.Actualizaciones();
        const std::string r = simtest::Registro(*p.control) + std::to_string(p.sim->m_aEquipos[0].m_nGoles) + "-" +
                              std::to_string(p.sim->m_aEquipos[1].m_nGoles);
        p.sim.reset();
        TQ4_Manager() = &m_Lib;
        return std::make_pair(r, actualizaciones);
    };
    const auto con = jugar(0);
    const auto sin = jugar(1);
    const auto nula = jugar(2);
    EXPECT_GT(con.second, 100) << "the sound worked through the match";
    EXPECT_FALSE(m_Inicios.empty()) << "and played";
    EXPECT_EQ(con.first, sin.first);
    EXPECT_EQ(con.first, nula.first);
    EXPECT_EQ(nula.second, 0);
}

// The walk-out's line-up presented to the commentary: the bank knows every player's name (422), and
// the sound's clock moves 33 ms a tick so that phrases end as they would.
class PresentacionComentada : public SonidoEstadoPartido {
protected:
    void Banco() override
    {
        SonidoEstadoPartido::Banco();
        std::vector<int> ids;
        for (int lado = 0; lado < 2; ++lado)
            for (int i = 0; i < CEquipoControl::kNumJugadores; ++i)
                ids.push_back((lado + 1) * 1000 + i);
        m_Tablas[422] = ids;
    }
    static void TrasTick(const CSimulador& s, void* datos)
    {
        auto* f = static_cast<PresentacionComentada*>(datos);
        f->m_nAhora += 33;
        if (s.m_nEstado == CSimulador::kSecInicio && s.m_pJugadorPresentado &&
            (f->m_vPresentados.empty() || f->m_vPresentados.back() != static_cast<int>(s.m_pJugadorPresentado->m_Entrada.m_nId)))
            f->m_vPresentados.push_back(static_cast<int>(s.m_pJugadorPresentado->m_Entrada.m_nId));
        if (s.m_nEstado != CSimulador::kSecInicio && f->m_nFrasesAlSaque < 0)
            f->m_nFrasesAlSaque = static_cast<int>(f->m_Inicios.size());
    }
    std::vector<int> m_vPresentados;
    int m_nFrasesAlSaque = -1;
};

TEST_F(PresentacionComentada, CadaJugadorPresentadoEsNombradoEnElOrdenDeLaFila)
{
    simtest::CPartidoPrueba p(COpcionesPartido::kModoVer3D, 0, 11);
    for (int i = 0; i < 4; ++i)
        p.control->m_Opciones.m_abSonido[i] = 1;
    p.sim->AplicarOpciones();
    p.sim->m_pTrasTick = &TrasTick;
    p.sim->m_pDatosTrasTick = this;
    p.sim->Jugar();
    ASSERT_GE(m_nFrasesAlSaque, 0) << "the walk-out ended";
    // The pan goes from -x to +x: side 0 from its last man to its keeper, then side 1 from its keeper.
    std::vector<int> fila;
    for (int i = CEquipoControl::kNumJugadores - 1; i >= 0; --i)
        fila.push_back(1000 + i);
    for (int i = 0; i < CEquipoControl::kNumJugadores; ++i)
        fila.push_back(2000 + i);
    EXPECT_EQ(m_vPresentados, fila);
    // Each presented player named by the commentary once, in the same order, while the line-up
    // stands (after the kick-off the name is also part of other phrases).
    const uint32_t canal = p.sim->m_Sonido.Comentarista()->Canal();
    std::vector<int> nombrados;
    for (int k = 0; k < m_nFrasesAlSaque; ++k) {
        const auto& i = m_Inicios[static_cast<size_t>(k)];
        if (static_cast<uint32_t>(i.nCanal) != canal || i.nId != 422)
            continue;
        EXPECT_EQ(i.fuentes.size(), 1u);
        nombrados.push_back(i.nParam);
    }
    EXPECT_EQ(nombrados, fila);
    p.sim->m_pTrasTick = nullptr;
}

}  // namespace
