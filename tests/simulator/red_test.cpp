// The networked match: an authoritative simulator and a follower joined by a loopback link in one
// process play the same match; the follower's queues keep their order and drop what came late; the
// heartbeat and the authoritative side's wait; malformed and out-of-range messages are dropped and
// change nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "entorno_simulador.h"
#include "platform/lienzo/3d/camara.h"
#include "simulator/mensajesred.h"
#include "simulator/presentation/directortv.h"

namespace {

using simtest::Control;
using simtest::JugarHastaElFinal;

struct SMensajeBucle {
    std::vector<uint8_t> datos;
    uint32_t lote = 0;
    int maquina = 0;
};

// One end of the loopback link. Messages gather into a batch that goes at Vaciar and reaches the
// other end `retraso` batches later; an unsequenced one marks its whole batch (as the session does),
// which a receiver that falls behind never drops; addressed ones go at once.
class CExtremoBucle : public CSesionRedSim {
public:
    int maquina = 1;
    int otra = 2;
    int retraso = 0;
    int intervalo = 1;
    int buffer = 8;
    bool perdida = false;
    CExtremoBucle* par = nullptr;
    std::deque<SMensajeBucle> entrada;
    std::vector<std::vector<uint8_t>> lote;
    bool loteSinSecuencia = false;
    struct SLoteBucle {
        uint32_t numero;
        std::vector<std::vector<uint8_t>> mensajes;
        bool sinSecuencia;
    };
    std::deque<SLoteBucle> enVuelo;
    std::function<void(uint32_t)> trasTick;
    // A receiver that falls behind keeps only the newest state batch of each poll: of every
    // `deCada` sequenced batches only the last arrives (0: all arrive).
    int deCada = 0;
    int entregados = 0;
    int enviados = 0;
    uint32_t ultimoLote = 0;  // of the last batch that carried something

    void EnviarListo(int) override {}
    bool Recibir(SMensajeRedSim& m, uint32_t) override
    {
        m.nTipo = 6;
        m.nMaquina = otra;
        m.sNombre = "OTRA";
        return true;
    }
    bool Enviar(const void* d, int n) override
    {
        lote.emplace_back(static_cast<const uint8_t*>(d), static_cast<const uint8_t*>(d) + n);
        ++enviados;
        return true;
    }
    bool EnviarSinSecuencia(const void* d, int n) override
    {
        loteSinSecuencia = true;
        return Enviar(d, n);
    }
    bool EnviarA(int, const void* d, int n) override
    {
        par->entrada.push_back({{static_cast<const uint8_t*>(d), static_cast<const uint8_t*>(d) + n}, 0, maquina});
        return true;
    }
    bool RecibirMensaje(std::vector<uint8_t>& d, uint32_t& l, int& m) override
    {
        if (entrada.empty())
            return false;
        d = entrada.front().datos;
        l = entrada.front().lote;
        m = entrada.front().maquina;
        entrada.pop_front();
        return true;
    }
    void Vaciar(uint32_t numero) override
    {
        if (!lote.empty()) {
            ultimoLote = numero;
            enVuelo.push_back({numero, std::move(lote), loteSinSecuencia});
            lote.clear();
            loteSinSecuencia = false;
        }
        while (static_cast<int>(enVuelo.size()) > retraso)
            Entregar();
    }
    void FinTick(uint32_t tick) override
    {
        if (trasTick)
            trasTick(tick);
    }
    void Entregar()
    {
        const SLoteBucle& l = enVuelo.front();
        if (!l.sinSecuencia && deCada > 1 && ++entregados % deCada != 0) {
            enVuelo.pop_front();
            return;
        }
        for (const auto& d : l.mensajes)
            par->entrada.push_back({d, l.numero, maquina});
        enVuelo.pop_front();
    }
    bool Perdida() const override { return perdida; }
    int IntervaloEnvio() const override { return intervalo; }
    int LongitudBuffer() const override { return buffer; }
};

// Two simulators of one match: machine 1 authoritative, machine 2 following, joined end to end.
struct CPartidoEnRed {
    std::unique_ptr<CControlPartido> controlA, controlB;
    std::unique_ptr<CSimulador> autoridad;
    std::unique_ptr<CSimulador> seguidor;
    CExtremoBucle a, b;

    // `desiguales`: the uneven sides of simtest::ControlDesigual, for a case that needs goals.
    explicit CPartidoEnRed(int retraso, uint32_t semilla = 11, bool desiguales = false)
        : controlA(desiguales ? simtest::ControlDesigual() : Control()),
          controlB(desiguales ? simtest::ControlDesigual() : Control())
    {
        a.maquina = 1, a.otra = 2, b.maquina = 2, b.otra = 1;
        a.par = &b, b.par = &a;
        a.retraso = retraso;
        controlA->m_Opciones.m_nRol = 1;
        controlB->m_Opciones.m_nRol = 2;
        controlA->m_Opciones.m_nNumMaquinas = controlB->m_Opciones.m_nNumMaquinas = 2;
        simtest::g_nReloj = 0;
        autoridad = std::make_unique<CSimulador>(controlA.get());
        seguidor = std::make_unique<CSimulador>(controlB.get());
        for (CSimulador* s : {autoridad.get(), seguidor.get()}) {
            s->m_pReloj = &simtest::Reloj;
            s->m_bSinVentana = 1;
            s->m_nSemillaPartido = semilla;
            s->m_pTeclaSalto = [] { return false; };
        }
        EXPECT_TRUE(autoridad->Cargar(nullptr, &a));
        EXPECT_TRUE(seguidor->Cargar(nullptr, &b));
    }
};

// The authority's match played to its end (its ticks followed by the link's `trasTick`); then what
// is still on the way reaches the follower, which plays it out, `mirar` after each of its steps.
void JugarYVaciar(CPartidoEnRed& p, const std::function<void()>& mirar)
{
    p.autoridad->PasoLocal();
    JugarHastaElFinal(*p.autoridad);
    ASSERT_TRUE(p.autoridad->m_bPartidoTerminado);
    p.a.trasTick = nullptr;
    while (!p.a.enVuelo.empty())
        p.a.Entregar();
    for (int i = 0; i < 64; ++i) {
        p.seguidor->ProcesarMensajesRed();
        mirar();
    }
}

// A message as the tests write it.
std::vector<uint8_t> Palabras(std::initializer_list<uint32_t> w)
{
    std::vector<uint8_t> d(4 * w.size());
    size_t i = 0;
    for (uint32_t v : w)
        red::EscribirU32(d.data() + 4 * i++, v);
    return d;
}

// A whole match over the link, the follower stepping once for each tick of the authority: the same
// score, period and state at the end, and the follower's ball and players within 0.5 m of where the
// authority had them at the tick the follower shows, in 99 % of the ticks.
void JugarEnRed(int intervalo, int retraso)
{
    SCOPED_TRACE(testing::Message() << "interval " << intervalo << ", delay " << retraso);
    CPartidoEnRed p(retraso);
    p.a.intervalo = p.b.intervalo = intervalo;
    CSimulador& A = *p.autoridad;
    CSimulador& B = *p.seguidor;
    // What the authoritative side showed at each tick: ball and every player.
    struct SFoto {
        C3DPoint balon;
        float x[2][11], y[2][11];
    };
    std::map<int32_t, SFoto> fotos;
    long comparados = 0, cerca = 0, balonCerca = 0;
    float peorBalon = 0.0f;
    auto comparar = [&] {
        auto f = fotos.find(B.m_nTickAplicado);
        if (f == fotos.end())
            return;
        bool bien = true;
        for (int e = 0; e < 2; ++e)
            for (int i = 0; i < A.m_aEquipos[e].m_nNumJugadores; ++i) {
                const CJugadorSim& j = B.m_aEquipos[e].m_aJugadores[i];
                if (std::hypot(j.m_fX - f->second.x[e][i], j.m_fY - f->second.y[e][i]) > 0.5f)
                    bien = false;
            }
        const float db = (B.m_Balon.m_vPos - f->second.balon).Modulo();
        peorBalon = std::max(peorBalon, db);
        ++comparados;
        cerca += bien ? 1 : 0;
        balonCerca += db <= 0.5f ? 1 : 0;
    };
    p.a.trasTick = [&](uint32_t tick) {
        SFoto& f = fotos[static_cast<int32_t>(tick)];
        f.balon = A.m_Balon.m_vPos;
        for (int e = 0; e < 2; ++e)
            for (int i = 0; i < 11; ++i) {
                f.x[e][i] = A.m_aEquipos[e].m_aJugadores[i].m_fX;
                f.y[e][i] = A.m_aEquipos[e].m_aJugadores[i].m_fY;
            }
        B.ProcesarMensajesRed();
        comparar();
    };
    ASSERT_NO_FATAL_FAILURE(JugarYVaciar(p, comparar));
    EXPECT_EQ(B.m_nTickAplicado, static_cast<int32_t>(p.a.ultimoLote));
    ASSERT_TRUE(fotos.count(B.m_nTickAplicado));
    EXPECT_LT((B.m_Balon.m_vPos - fotos[B.m_nTickAplicado].balon).Modulo(), 0.01f);
    EXPECT_EQ(B.m_aEquipos[0].m_nGoles, A.m_aEquipos[0].m_nGoles);
    EXPECT_EQ(B.m_aEquipos[1].m_nGoles, A.m_aEquipos[1].m_nGoles);
    EXPECT_EQ(B.m_anMarcadorVisto[0], A.m_aEquipos[0].m_nGoles);
    // The follower's match record has the authority's goals: minute, scorer, clubs and keeper.
    EXPECT_EQ(simtest::RegistroGoles(*p.controlB), simtest::RegistroGoles(*p.controlA));
    EXPECT_EQ(B.m_nPeriodo, A.m_nPeriodo);
    EXPECT_EQ(B.m_nEstado, A.m_nEstado);
    EXPECT_EQ(B.m_nMensajesRechazados, 0);
    EXPECT_EQ(A.m_nMensajesRechazados, 0);
    // The whole match was compared, tick by tick.
    EXPECT_GT(comparados, static_cast<long>(A.m_nTickPartido) * 9 / 10);
    EXPECT_GE(cerca * 100, comparados * 99) << cerca << " of " << comparados;
    EXPECT_GE(balonCerca * 100, comparados * 99) << balonCerca << " of " << comparados << ", worst " << peorBalon;
    std::printf("networked match: %ld ticks compared, players within 0.5 m in %ld, ball in %ld (worst %.3f m), "
                "score %d-%d\n",
                comparados, cerca, balonCerca, static_cast<double>(peorBalon), A.m_aEquipos[0].m_nGoles,
                A.m_aEquipos[1].m_nGoles);
}

TEST(PartidoEnRed, ElSeguidorJuegaElMismoPartidoQueLaAutoridad)
{
    // Every tick sent, three batches on the way; every second tick, four on the way.
    JugarEnRed(1, 3);
    JugarEnRed(2, 4);
}

// A follower that falls behind loses state batches (only the newest of each poll is kept), never
// the score: it travels out of sequence.
TEST(PartidoEnRed, UnSeguidorQuePierdeLotesDeEstadoTieneElMismoMarcador)
{
    // The first seed from 23 whose match between the uneven sides has goals (a goalless one would
    // show nothing).
    for (uint32_t semilla = 23; semilla < 43; ++semilla) {
        CPartidoEnRed p(0, semilla, true);
        p.a.deCada = 4;
            CSimulador& A = *p.autoridad;
        CSimulador& B = *p.seguidor;
        p.a.trasTick = [&](uint32_t) { B.ProcesarMensajesRed(); };
        A.PasoLocal();
        JugarHastaElFinal(A);
        ASSERT_TRUE(A.m_bPartidoTerminado);
        if (A.m_aEquipos[0].m_nGoles + A.m_aEquipos[1].m_nGoles == 0)
            continue;
        for (int i = 0; i < 64; ++i)
            B.ProcesarMensajesRed();
        EXPECT_EQ(B.m_aEquipos[0].m_nGoles, A.m_aEquipos[0].m_nGoles) << semilla;
        EXPECT_EQ(B.m_aEquipos[1].m_nGoles, A.m_aEquipos[1].m_nGoles) << semilla;
        EXPECT_EQ(B.m_anMarcadorVisto[0], A.m_aEquipos[0].m_nGoles) << semilla;
        EXPECT_EQ(B.m_anMarcadorVisto[1], A.m_aEquipos[1].m_nGoles) << semilla;
        // The goals' record travels with the score: none is lost either.
        EXPECT_EQ(simtest::RegistroGoles(*p.controlB), simtest::RegistroGoles(*p.controlA)) << semilla;
        EXPECT_EQ(static_cast<int>(p.controlA->m_aEventos.GetNum()), A.m_aEquipos[0].m_nGoles + A.m_aEquipos[1].m_nGoles);
        return;
    }
    FAIL() << "no seed from 23 to 42 gave a match with goals";
}

// The follower's run ends where the authority's end-of-period state reaches it: at the tick of the
// batch that brought it (the authority sends a batch every second tick), once for each period, the
// match ended (with the authority's end code) only at the last.
void TramosDelSeguidor(int deCada)
{
    CPartidoEnRed p(2);
    p.a.intervalo = p.b.intervalo = 2;
    p.a.deCada = deCada;
    CSimulador& A = *p.autoridad;
    CSimulador& B = *p.seguidor;
    std::vector<uint32_t> finesA;  // the ticks at which the authority's state became the period's end
    struct SFin {
        int32_t tick;
        int periodo;
        bool terminado;
        int codigo;
    };
    std::vector<SFin> finesB;
    uint32_t estadoA = A.m_nEstado;
    auto mirarB = [&] {
        if (!B.m_bFinTramoRed)
            return;
        finesB.push_back({B.m_nTickAplicado, B.m_nPeriodo, B.m_bPartidoTerminado != 0, B.m_nCodigoFin});
        B.m_bFinTramoRed = 0;
    };
    p.a.trasTick = [&](uint32_t tick) {
        if (A.m_nEstado != estadoA && A.m_nEstado == CSimulador::kFinPeriodo)
            finesA.push_back(tick);
        estadoA = A.m_nEstado;
        B.ProcesarMensajesRed();
        mirarB();
    };
    ASSERT_NO_FATAL_FAILURE(JugarYVaciar(p, mirarB));
    ASSERT_EQ(finesA.size(), 2u);  // half time and full time of a league match
    ASSERT_EQ(finesB.size(), finesA.size());
    for (size_t k = 0; k < finesA.size(); ++k) {
        // At the tick of the batch that carried the state (a follower catching up may pass it).
        EXPECT_GE(finesB[k].tick, static_cast<int32_t>(finesA[k])) << k;
        if (deCada == 0) {
            EXPECT_LT(finesB[k].tick, static_cast<int32_t>(finesA[k]) + 2) << k;
        }
        EXPECT_EQ(finesB[k].periodo, static_cast<int>(k)) << k;
    }
    EXPECT_FALSE(finesB[0].terminado);
    EXPECT_NE(finesB[0].codigo, CSimulador::kIncFin);
    EXPECT_TRUE(finesB[1].terminado);
    EXPECT_EQ(finesB[1].codigo, CSimulador::kIncFin);
    EXPECT_EQ(A.m_nCodigoFin, CSimulador::kIncFin);  // the authority's run ended with that code
    EXPECT_EQ(B.m_aEquipos[0].m_nGoles, A.m_aEquipos[0].m_nGoles);
    EXPECT_EQ(B.m_aEquipos[1].m_nGoles, A.m_aEquipos[1].m_nGoles);
}

TEST(PartidoEnRed, ElSeguidorTerminaSuTramoEnCadaFinDePeriodo)
{
    // Two batches on the way, every one delivered; then a follower that falls behind and keeps one
    // state batch in four (the period's end travels out of sequence and is never among those lost).
    for (const int deCada : {0, 4}) {
        SCOPED_TRACE(testing::Message() << "one batch in " << deCada);
        TramosDelSeguidor(deCada);
    }
}

// Whether the period the follower reaches the end of ends the match: the competition's rules on the
// score it was sent (a second leg's aggregate and away goals among them), as the authority decides
// at its whistle; and not before the follower has played up to the batch that brought the state.
TEST(SeguidorRed, ElFinDelPartidoSeDecideConElMarcadorRecibido)
{
    CPartidoEnRed p(0);
    CSimulador& B = *p.seguidor;
    CControlPartido& c = *p.controlB;
    B.m_nTickAplicado = B.m_nTickEncolado = 40;
    struct SCaso {
        const char* nombre;
        int periodo;
        bool prorroga, penaltis;
        int ida[2];
        uint8_t goles[2];
        bool termina;
        bool oro = false;  // golden goal
    };
    const SCaso casos[] = {
        {"half time", 0, false, false, {255, 255}, {2, 0}, false},
        {"league, full time", 1, false, false, {255, 255}, {1, 1}, true},
        {"cup tie level, extra time to come", 1, true, true, {255, 255}, {1, 1}, false},
        {"cup tie won in normal time", 1, true, true, {255, 255}, {2, 1}, true},
        {"level, a shoot-out without extra time", 1, false, true, {255, 255}, {0, 0}, false},
        {"second leg: aggregate 2-1 though today 0-1", 1, true, true, {2, 0}, {0, 1}, true},
        {"second leg: 2-2, more away goals for the home side", 1, true, true, {2, 1}, {0, 1}, true},
        {"second leg: 1-1, away goals level", 1, true, true, {1, 0}, {0, 1}, false},
        {"first half of extra time", 2, true, true, {255, 255}, {3, 1}, false},
        {"end of extra time, level", 3, true, true, {255, 255}, {2, 2}, false},
        {"end of extra time, a winner", 3, true, true, {255, 255}, {3, 2}, true},
        {"end of extra time, no shoot-out", 3, true, false, {255, 255}, {2, 2}, true},
        {"shoot-out", 4, true, true, {255, 255}, {2, 2}, true},
        {"golden goal in the first half of extra time", 2, true, true, {255, 255}, {2, 1}, true, true},
        {"golden goal in the second half of extra time", 3, true, true, {255, 255}, {1, 2}, true, true},
        {"golden goal rule, first half of extra time level", 2, true, true, {255, 255}, {1, 1}, false, true},
    };
    for (const SCaso& k : casos) {
        c.m_bGolDeOro = k.oro ? 1 : 0;
        c.m_bProrroga = k.prorroga;
        c.m_bPenaltis = k.penaltis;
        c.m_anIda[0] = k.ida[0], c.m_anIda[1] = k.ida[1];
        c.m_bProrrogaJugada = 0;
        B.m_bPartidoTerminado = 0;
        B.m_nCodigoFin = 0;
        B.m_bFinTramoRed = 0;
        const int32_t t = B.m_nTickAplicado;
        const std::vector<uint8_t> reloj = {red::kReloj, 0, 0, 0, 1, 0, 0, 0, static_cast<uint8_t>(k.periodo), 0};
        const std::vector<uint8_t> marcador = {red::kMarcador, 0, 0, 0, k.goles[0], k.goles[1]};
        ASSERT_TRUE(B.TratarMensajeRed(reloj.data(), reloj.size(), 0, 1)) << k.nombre;
        ASSERT_TRUE(B.TratarMensajeRed(marcador.data(), marcador.size(), 0, 1)) << k.nombre;
        const std::vector<uint8_t> juego = Palabras({red::kEstadoPartido, CSimulador::kJuego});
        const std::vector<uint8_t> fin = Palabras({red::kEstadoPartido, CSimulador::kFinPeriodo});
        ASSERT_TRUE(B.TratarMensajeRed(juego.data(), juego.size(), static_cast<uint32_t>(t), 1)) << k.nombre;
        // The state comes in the batch of three ticks ahead, with the ball's sample of that tick.
        red::SLoteBalon l;
        l.nTick = t + 3, l.nMuestras = 1;
        l.a[0] = {0, 1.0f, 0.0f, 0.0f, 0.0f, t + 3};
        const std::vector<uint8_t> balon = red::EmpaquetarLoteBalon(l);
        ASSERT_TRUE(B.TratarMensajeRed(balon.data(), balon.size(), static_cast<uint32_t>(t + 3), 1)) << k.nombre;
        ASSERT_TRUE(B.TratarMensajeRed(fin.data(), fin.size(), static_cast<uint32_t>(t + 3), 1)) << k.nombre;
        for (int i = 1; i <= 3; ++i) {
            EXPECT_FALSE(B.m_bFinTramoRed) << k.nombre << ", tick " << i;
            B.ProcesarMensajesRed();
        }
        EXPECT_EQ(B.m_nTickAplicado, t + 3) << k.nombre;
        EXPECT_TRUE(B.m_bFinTramoRed) << k.nombre;
        EXPECT_EQ(B.m_bPartidoTerminado != 0, k.termina) << k.nombre;
        EXPECT_EQ(B.m_nCodigoFin == CSimulador::kIncFin, k.termina) << k.nombre;
        EXPECT_EQ(c.m_bProrrogaJugada != 0, k.periodo == 2) << k.nombre;
        // Nothing more ends it until another end-of-period state comes.
        B.m_bFinTramoRed = 0;
        B.ProcesarMensajesRed();
        EXPECT_FALSE(B.m_bFinTramoRed) << k.nombre;
    }
}

// A golden goal ends the authority's match at once, without the whistle: the followers get the
// period's end behind the score and end their runs with the match over, as the authority does.
TEST(PartidoEnRed, UnGolDeOroTerminaElPartidoDelSeguidor)
{
    CPartidoEnRed p(2);
    CSimulador& A = *p.autoridad;
    CSimulador& B = *p.seguidor;
    for (CControlPartido* c : {p.controlA.get(), p.controlB.get()}) {
        c->m_bProrroga = c->m_bPenaltis = c->m_bGolDeOro = 1;
    }
    p.a.trasTick = [&](uint32_t) { B.ProcesarMensajesRed(); };
    A.PasoLocal();
    A.m_nPeriodo = 2;  // extra time
    for (int i = 0; i < 90 && !A.m_bPartidoTerminado; ++i)
        A.PasoLocal();
    ASSERT_FALSE(A.m_bPartidoTerminado);
    ASSERT_EQ(B.m_nPeriodo, 2);
    EXPECT_FALSE(B.m_bFinTramoRed);
    // The home side scores at the far goal.
    A.m_Balon.m_vPos = C3DPoint(A.m_fMitadLargo + 1.0f, 0.0f, 0.5f);
    A.m_Balon.m_pUltimoToque = &A.m_aEquipos[0].m_aJugadores[9];
    A.GolMarcado(0);
    ASSERT_TRUE(A.m_bPartidoTerminado);
    ASSERT_EQ(A.m_nCodigoFin, CSimulador::kIncFin);
    const int golesA = A.m_aEquipos[0].m_nGoles, golesB = A.m_aEquipos[1].m_nGoles;
    ASSERT_NE(golesA, golesB);
    // The authority plays on through its last ticks; the follower reaches the end.
    for (int i = 0; i < 20; ++i)
        A.PasoLocal();
    p.a.trasTick = nullptr;
    while (!p.a.enVuelo.empty())
        p.a.Entregar();
    for (int i = 0; i < 64 && !B.m_bFinTramoRed; ++i)
        B.ProcesarMensajesRed();
    EXPECT_TRUE(B.m_bFinTramoRed);
    EXPECT_TRUE(B.m_bPartidoTerminado);
    EXPECT_EQ(B.m_nCodigoFin, CSimulador::kIncFin);
    EXPECT_EQ(B.m_aEquipos[0].m_nGoles, golesA);
    EXPECT_EQ(B.m_aEquipos[1].m_nGoles, golesB);
}

// The follower's queues: a state for a tick already applied, or older than the newest queued, is
// dropped; a gap longer than the buffer makes the follower catch up to half of it.
TEST(SeguidorRed, ColasRetrasoYRecuperacion)
{
    CPartidoEnRed p(0);
    CSimulador& B = *p.seguidor;
    p.b.buffer = 8;
    red::SEstadoHumanoRed e;
    e.nTipo = 2, e.nEquipo = 0, e.nJugador = 3, e.x = 10.0f, e.y = -4.0f;
    B.m_nTickAplicado = 100;
    B.m_nTickEncolado = 100;
    struct SCaso {
        int32_t tick;
        bool entra;
    };
    const SCaso casos[] = {{100, false}, {99, false}, {103, true}, {102, false}, {103, true}, {105, true}};
    for (const SCaso& c : casos)
        EXPECT_EQ(B.EncolarHumano(c.tick, e), c.entra) << c.tick;
    EXPECT_EQ(B.m_ColaIndice.Tamano(), 3u);
    EXPECT_EQ(B.m_nTickEncolado, 105);
    // A batch of the ball for tick 104 comes too late now.
    red::SLoteBalon l;
    l.nTick = 104, l.nMuestras = 1, l.a[0].nTick = 104;
    EXPECT_FALSE(B.EncolarBalon(l));
    // One tick: the stretch to 103 starts, both of its entries applied; the player moves a third of
    // the way a tick.
    CJugadorSim& j = B.m_aEquipos[0].m_aJugadores[3];
    j.m_fX = 1.0f, j.m_fY = 2.0f;
    B.PasoSeguidor();
    EXPECT_EQ(B.m_nTickAplicado, 101);
    EXPECT_EQ(B.m_ColaIndice.Tamano(), 1u);
    EXPECT_NEAR(j.m_fX, 1.0f + 9.0f / 3.0f, 1e-3f);
    B.PasoSeguidor();
    B.PasoSeguidor();
    EXPECT_EQ(B.m_nTickAplicado, 103);
    EXPECT_NEAR(j.m_fX, 10.0f, 1e-3f);
    EXPECT_NEAR(j.m_fY, -4.0f, 1e-3f);
    // A state 20 ticks ahead (more than the buffer of 8): the queued entry of 105 is applied at
    // once, and the follower jumps to within half the buffer of the newest.
    e.x = -20.0f;
    EXPECT_TRUE(B.EncolarHumano(123, e));
    EXPECT_GE(B.m_nTickAplicado, 123 - 4);
    EXPECT_EQ(B.m_ColaIndice.Tamano(), 1u);
    while (!B.m_ColaIndice.Vacia() || B.m_nTicksInterpolar > 0)
        B.PasoSeguidor();
    EXPECT_EQ(B.m_nTickAplicado, 123);
    EXPECT_NEAR(j.m_fX, -20.0f, 1e-3f);
}

// The ball on a follower: a batch of samples is followed tick by tick to the last sample; a batch
// for the applied tick puts the ball on its last sample at once.
TEST(SeguidorRed, ElBalonSigueLasMuestras)
{
    CPartidoEnRed p(0);
    CSimulador& B = *p.seguidor;
    B.m_nTickAplicado = 10;
    B.m_Balon.m_vPos = C3DPoint(0.0f, 0.0f, 0.0f);
    red::SLoteBalon l;
    l.nTick = 14, l.nMuestras = 2;
    l.a[0] = {0, 4.0f, 0.0f, 0.0f, 0.0f, 12};
    l.a[1] = {1, 4.0f, 8.0f, 2.0f, 0.5f, 14};
    B.RecibirMuestrasBalon(l);
    const float xs[] = {2.0f, 4.0f, 4.0f, 4.0f};
    const float ys[] = {0.0f, 0.0f, 4.0f, 8.0f};
    for (int i = 0; i < 4; ++i) {
        B.AvanzarInterpolacionBalon();
        EXPECT_NEAR(B.m_Balon.m_vPos.x, xs[i], 1e-4f) << i;
        EXPECT_NEAR(B.m_Balon.m_vPos.y, ys[i], 1e-4f) << i;
    }
    EXPECT_EQ(B.m_Balon.m_bOculto, 1);
    EXPECT_FLOAT_EQ(B.m_Balon.m_fGiro, 0.5f);
    B.m_nTickAplicado = 20;
    l.nTick = 20, l.nMuestras = 1, l.a[0] = {0, -7.0f, 3.0f, 0.0f, 0.0f, 20};
    B.RecibirMuestrasBalon(l);
    EXPECT_NEAR(B.m_Balon.m_vPos.x, -7.0f, 1e-4f);
    // An older batch is ignored.
    l.nTick = 19, l.a[0] = {0, 50.0f, 3.0f, 0.0f, 0.0f, 19};
    B.RecibirMuestrasBalon(l);
    EXPECT_NEAR(B.m_Balon.m_vPos.x, -7.0f, 1e-4f);
}

// With nothing queued the follower still beats every 240 ticks; the authoritative side stops 480
// ticks ahead of the follower's heartbeat and, with nothing heard for 10 s of its clock, ends the
// match with 9. Each authoritative step here is a tick of 33 ms on the clock.
TEST(SeguidorRed, LatidoYEsperaDeLaAutoridad)
{
    CPartidoEnRed p(0);
    CSimulador& A = *p.autoridad;
    CSimulador& B = *p.seguidor;
    auto paso = [&] {
        simtest::g_nReloj += 33;
        A.PasoAutoritativo();
    };
    int latidos = 0;
    for (int i = 0; i < 600; ++i) {
        B.PasoSeguidor();
        while (!p.a.entrada.empty()) {
            if (red::TipoMensaje(p.a.entrada.front().datos.data(), p.a.entrada.front().datos.size()) == red::kLatido)
                ++latidos;
            p.a.entrada.pop_front();
        }
    }
    EXPECT_EQ(B.m_nTickAplicado, 0);
    EXPECT_EQ(latidos, 3);  // at 0, 240 and 480 ticks starved
    // The authority ahead of a heartbeat of tick 0.
    A.PasoLocal();
    const uint32_t inicio = A.m_nTickPartido;
    for (int i = 0; i < 600 && A.m_nTickPartido < 480; ++i)
        paso();
    EXPECT_EQ(A.m_nTickPartido, 480u) << inicio;
    // A heartbeat now and then keeps it waiting, never playing.
    for (int i = 0; i < 400; ++i) {
        if (i % 200 == 0)
            p.b.EnviarA(1, Palabras({red::kLatido, 0, 2}).data(), 12);
        paso();
    }
    EXPECT_EQ(A.m_nTickPartido, 480u);
    EXPECT_NE(A.m_nCodigoFin, CSimulador::kCodigoSalir);
    // A heartbeat of tick 100 lets it play up to 580.
    p.b.EnviarA(1, Palabras({red::kLatido, 100, 2}).data(), 12);
    for (int i = 0; i < 200; ++i)
        paso();
    EXPECT_EQ(A.m_nTickPartido, 580u);
    // Silent: after 10 s of waiting (303 ticks of 33 ms) the match is left.
    int pasos = 0;
    while (A.m_nCodigoFin != CSimulador::kCodigoSalir && pasos < 1000) {
        paso();
        ++pasos;
    }
    EXPECT_EQ(A.m_nCodigoFin, CSimulador::kCodigoSalir);
    EXPECT_GE(pasos, 10000 / 33 - 200);
    EXPECT_LE(pasos, 10000 / 33 + 1);
}

TEST(SeguidorRed, ConexionPerdidaTerminaConNueve)
{
    for (int rol = 1; rol <= 2; ++rol) {
        CPartidoEnRed p(0);
        CSimulador& s = rol == 1 ? *p.autoridad : *p.seguidor;
        (rol == 1 ? p.a : p.b).perdida = true;
        if (rol == 1)
            s.PasoAutoritativo();
        else
            s.ProcesarMensajesRed();
        EXPECT_EQ(s.m_nCodigoFin, CSimulador::kCodigoSalir) << rol;
    }
}

// Every malformed or out-of-range message is dropped and changes nothing the tests look at.
TEST(SeguidorRed, MensajesMalFormadosSeDescartan)
{
    CPartidoEnRed p(0);
    CSimulador& B = *p.seguidor;
    CSimulador& A = *p.autoridad;
    p.b.buffer = 64;  // nothing here is far enough ahead to make the follower catch up
    B.m_nTickAplicado = 50;
    B.m_nTickEncolado = 50;
    B.m_aEquipos[1].m_nNumJugadores = 10;
    auto lote = [](int n, int32_t tick, float x) {
        red::SLoteBalon l;
        l.nTick = tick, l.nMuestras = n;
        for (int i = 0; i < n; ++i)
            l.a[i] = {0, x, 0.0f, 0.0f, 0.0f, tick - n + 1 + i};
        return red::EmpaquetarLoteBalon(l);
    };
    std::vector<uint8_t> balonLargo = lote(4, 60, 1.0f);
    balonLargo.push_back(0);
    std::vector<uint8_t> balonLejos = lote(1, 60, 1.0f);
    red::EscribirF32(balonLejos.data() + 8 + 4, 300.0f);
    std::vector<uint8_t> balonNaN = lote(1, 60, 1.0f);
    red::EscribirF32(balonNaN.data() + 8 + 12, std::nanf(""));
    std::vector<uint8_t> balonAtras = lote(2, 60, 1.0f);
    red::EscribirU32(balonAtras.data() + 8 + 24 + 20, 58);  // second sample before the first
    std::vector<uint8_t> balonFuturo = lote(1, 60, 1.0f);
    red::EscribirU32(balonFuturo.data() + 8 + 20, 61);  // a sample after its batch
    std::vector<uint8_t> estadoEquipo(10, 0), estadoIndice(10, 0), estadoCorto(9, 0);
    CEquipoSim::EmpaquetarEstado(estadoEquipo.data(), 1, 0, 2, 0, 0.0f, 1.0f, 1.0f);
    CEquipoSim::EmpaquetarEstado(estadoIndice.data(), 1, 0, 1, 10, 0.0f, 1.0f, 1.0f);
    std::vector<uint8_t> linier = red::EmpaquetarOficial(red::kEstadoLinier, 3, 0, 0, 0.0f, 1.0f, 1.0f, false);
    std::vector<uint8_t> arbitroYa = red::EmpaquetarOficial(red::kEstadoArbitro, 0, 0, 0, 0.0f, 1.0f, 1.0f, false);
    arbitroYa[10] = 7;
    uint8_t plano[CMensajePlanoRed::kBytes];
    CMensajePlanoRed r;
    r.nTipo = 1, r.nLado = 1, r.nIndice = 10;  // the away side has ten players
    r.Empaquetar(60, plano);
    std::vector<uint8_t> planoFuera(plano, plano + sizeof plano);
    r.nLado = 3, r.nIndice = 0;
    r.Empaquetar(60, plano);
    std::vector<uint8_t> planoLado(plano, plano + sizeof plano);
    r.nLado = 2, r.nIndice = 3;
    r.Empaquetar(60, plano);
    std::vector<uint8_t> planoOficial(plano, plano + sizeof plano);
    r.nLado = 2, r.nIndice = 2;
    r.Empaquetar(60, plano);
    std::vector<uint8_t> planoLinier(plano, plano + sizeof plano);
    std::vector<uint8_t> energia = Palabras({red::kEnergia, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 2});
    std::vector<uint8_t> energiaNegativa = Palabras({red::kEnergia, 1, 2, 3, 0xFFFFFFFFu, 5, 6, 7, 8, 9, 10, 11, 0});
    std::vector<uint8_t> poseedor = {red::kPoseedor, 0, 0, 0, 1, 10, 0, 0};
    std::vector<uint8_t> poseedorEquipo = {red::kPoseedor, 0, 0, 0, 2, 0, 0, 0};
    std::vector<uint8_t> reloj = {red::kReloj, 0, 0, 0, 1, 0, 0, 0, 5, 0};
    std::vector<uint8_t> relojNegativo = {red::kReloj, 0, 0, 0, 0, 0, 0, 0x80, 1, 0};
    std::vector<uint8_t> sonido26 = Palabras({26, 7});
    std::vector<uint8_t> sonido27 = Palabras({27, 9, 1000});
    std::vector<uint8_t> sonido37 = Palabras({37, 0});
    std::vector<uint8_t> sonidoCorto = Palabras({30, 1, 2});
    struct SCaso {
        const char* nombre;
        std::vector<uint8_t> datos;
        uint32_t lote;
    };
    const SCaso casos[] = {
        {"empty", {}, 55},
        {"short word", {0, 0}, 55},
        {"unknown type 4", Palabras({4, 0}), 55},
        {"unknown type 12", Palabras({12}), 55},
        {"type 60", Palabras({60, 0, 0}), 55},
        {"ball batch one byte long", balonLargo, 55},
        {"ball batch of no sample", Palabras({5, 60}), 55},
        {"ball off the ground", balonLejos, 55},
        {"ball height not a number", balonNaN, 55},
        {"ball samples going back", balonAtras, 55},
        {"ball sample after its batch", balonFuturo, 55},
        {"ball batch already applied", lote(1, 50, 1.0f), 55},
        {"player of team 2", estadoEquipo, 55},
        {"player index past the side", estadoIndice, 55},
        {"player state 9 bytes", estadoCorto, 55},
        {"player state already applied", std::vector<uint8_t>(10, 0), 49},
        {"linesman 3", linier, 55},
        {"referee apply flag 7", arbitroYa, 55},
        {"camera shot of a player past the side", planoFuera, 55},
        {"camera shot of side 3", planoLado, 55},
        {"camera shot of official 3", planoOficial, 55},
        {"state 10", Palabras({13, 10}), 55},
        {"state 17", Palabras({13, 17}), 55},
        {"state with a word", Palabras({13 | 1u << 7, 0}), 55},
        {"clock period 5", reloj, 55},
        {"clock negative", relojNegativo, 55},
        {"holder past the side", poseedor, 55},
        {"holder of team 2", poseedorEquipo, 55},
        {"receiver past the side", Palabras({23u | 1u << 15 | 1u << 7 | 10u << 11}), 55},
        {"control slot past the devices", Palabras({11u | 7u << 15}), 55},
        {"control of team 2", Palabras({11u | 2u << 7}), 55},
        {"menu with other bits", Palabras({7u | 1u << 9}), 55},
        {"pause menu with other bits", Palabras({8u | 1u << 12}), 55},
        {"stamina of team 2", energia, 55},
        {"negative stamina", energiaNegativa, 55},
        {"sound flag 7", sonido26, 55},
        {"sound sub-kind 9", sonido27, 55},
        {"substitution of team code 0", sonido37, 55},
        {"sound message short", sonidoCorto, 55},
        {"card report of side 3", Palabras({43, 3, 1, 0, 11}), 55},
        {"card report of kind 2", Palabras({43, 1, 2, 0, 11}), 55},
        {"card report of 16 players", Palabras({43, 1, 1, 0, 16}), 55},
        {"keys sent to a follower", Palabras({9, 0xFF, 1}), 55},
        {"heartbeat sent to a follower", Palabras({18, 10, 1}), 55},
        {"skip sent to a follower", Palabras({24}), 55},
    };
    float energia0[11];
    for (int i = 0; i < 11; ++i)
        energia0[i] = B.m_aEquipos[0].m_aJugadores[i].m_fEnergia;
    const uint32_t estado = B.m_nEstado;
    const C3DPoint balon = B.m_Balon.m_vPos;
    for (const SCaso& c : casos) {
        const int antes = B.m_nMensajesRechazados;
        EXPECT_FALSE(B.TratarMensajeRed(c.datos.data(), c.datos.size(), c.lote, 1)) << c.nombre;
        EXPECT_EQ(B.m_nMensajesRechazados, antes + 1) << c.nombre;
    }
    EXPECT_TRUE(B.m_ColaIndice.Vacia());
    EXPECT_EQ(B.m_nEstado, estado);
    EXPECT_EQ(B.m_nPeriodo, 0);
    EXPECT_EQ(B.m_Balon.m_pPoseedor, nullptr);
    EXPECT_EQ(B.m_Balon.m_vPos.x, balon.x);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(B.m_aEquipos[0].m_aJugadores[i].m_fEnergia, energia0[i]) << i;
    // The same kinds well formed are taken (the table's cases are not refused for another reason).
    const SCaso buenos[] = {
        {"ball batch", lote(4, 60, 1.0f), 55},
        {"camera shot of a linesman", planoLinier, 60},
        {"player", std::vector<uint8_t>(10, 0), 61},
        {"state", Palabras({13, 12}), 0},
        {"clock", {red::kReloj, 0, 0, 0, 1, 0, 0, 0, 1, 0}, 0},
        {"holder", {red::kPoseedor, 0, 0, 0, 1, 9, 0, 0}, 0},
        {"stamina", Palabras({red::kEnergia, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1}), 0},
        {"sound flag", Palabras({26, 6}), 0},
        {"substitution", Palabras({37, 2}), 0},
    };
    for (const SCaso& c : buenos)
        EXPECT_TRUE(B.TratarMensajeRed(c.datos.data(), c.datos.size(), c.lote, 1)) << c.nombre;
    EXPECT_EQ(B.m_nEstado, 12u);
    EXPECT_EQ(B.m_nPeriodo, 1);
    EXPECT_EQ(B.m_Balon.m_pPoseedor, &B.m_aEquipos[1].m_aJugadores[9]);
    EXPECT_EQ(B.m_aEquipos[1].m_aJugadores[10 - 1].m_fEnergia, 10.0f);
    EXPECT_EQ(B.m_Sonido.m_bCambioPedido[1], 1);
    // The authoritative side: keys and heartbeats only from the machine that sent them, of devices
    // that machine owns.
    A.m_pControl->m_Opciones.m_anDuenoMando[2] = 2;
    const SCaso deAutoridad[] = {
        {"keys claiming machine 3", Palabras({9, 0xFFFFFFFFu, 3}), 0},
        {"heartbeat claiming machine 3", Palabras({18, 10, 3}), 0},
        {"heartbeat from the future", Palabras({18, 100000, 2}), 0},
        {"ball batch to the authority", lote(1, 60, 1.0f), 60},
    };
    for (const SCaso& c : deAutoridad)
        EXPECT_FALSE(A.TratarMensajeRed(c.datos.data(), c.datos.size(), c.lote, 2)) << c.nombre;
    EXPECT_EQ(A.m_anLatidoRed[3], 0);
    EXPECT_EQ(A.m_anLatidoRed[2], 0);
    EXPECT_TRUE(A.TratarMensajeRed(Palabras({9, 0x00FF00FFu | 0x0F000000u, 2}).data(), 12, 0, 2));
    // Only device 2 belongs to machine 2: its byte is taken, the others' bytes skipped.
    EXPECT_EQ(A.m_abTeclasRed[2][0], 1);
    EXPECT_EQ(A.m_abTeclasRed[2][7], 1);
    EXPECT_EQ(A.m_abTeclasRed[0][0], 0);
    EXPECT_EQ(A.m_abTeclasRed[3][0], 0);
}

// A foul whistled with a card pending: the authority writes its card report and sends it (message
// 43, 20 bytes); the follower takes the same report and the commentary's card values (event 20).
TEST(SeguidorRed, LaTarjetaLlegaAlSeguidor)
{
    struct SCaso {
        const char* nombre;
        bool amarilla, roja, lesion, yaAmonestado;
        int32_t tipo;
        uint8_t enSuelo;
        int32_t cuenta;  // bookings 2 + 1, or injuries 4 and the foul's own
    };
    const SCaso casos[] = {
        {"booking", true, false, false, false, 1, 0, 3},
        {"straight red with an injury", false, true, true, false, 3, 1, 5},
        {"second booking", true, false, false, true, 1, 0, 3},
    };
    for (const SCaso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CPartidoEnRed p(0);
        CSimulador& A = *p.autoridad;
        CSimulador& B = *p.seguidor;
        A.m_pControl->m_aEquipos[0].m_nAmonestaciones = 2;
        A.m_pControl->m_aEquipos[1].m_nAmonestaciones = 1;
        A.m_pControl->m_aEquipos[1].m_nLesiones = 4;
        A.m_pControl->m_aEquipos[1].m_aJugadores[6].m_bAmonestado = c.yaAmonestado;
        A.m_Balon.SoltarPoseedor();
        A.m_Balon.ColocarEn(C3DPoint(0.0f, 10.0f, 0.0f));
        A.m_pImplicado = &A.m_aEquipos[1].m_aJugadores[6];
        A.m_bFaltaAmonestacion = c.amarilla;
        A.m_bFaltaExpulsion = c.roja;
        A.m_bFaltaLesion = c.lesion;
        p.b.entrada.clear();
        A.FaltaCometida();
        p.a.Vaciar(0);
        const std::vector<uint8_t>* m = nullptr;
        for (const SMensajeBucle& e : p.b.entrada)
            if (red::TipoMensaje(e.datos.data(), e.datos.size()) == 43)
                m = &e.datos;
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(m->size(), 20u);
        const int32_t cuenta = c.cuenta;
        EXPECT_EQ((*m)[4], 2);
        EXPECT_EQ(red::LeerU32(m->data() + 8), static_cast<uint32_t>(c.tipo));
        EXPECT_EQ(red::LeerU32(m->data() + 12), static_cast<uint32_t>(cuenta));
        EXPECT_EQ((*m)[16], A.m_aEquipos[1].m_nNumJugadores);
        EXPECT_EQ((*m)[17], c.enSuelo);
        EXPECT_EQ(A.m_InformeTarjeta.nTipo, c.tipo);
        ASSERT_TRUE(B.TratarMensajeRed(m->data(), m->size(), 0, 1));
        EXPECT_EQ(B.m_InformeTarjeta.nLado, 2);
        EXPECT_EQ(B.m_InformeTarjeta.nTipo, c.tipo);
        EXPECT_EQ(B.m_InformeTarjeta.nCuenta, cuenta);
        EXPECT_EQ(B.m_InformeTarjeta.bEnSuelo, c.enSuelo);
        EXPECT_EQ(B.m_Sonido.m_nBloque43Equipo, 2);
        EXPECT_EQ(B.m_Sonido.m_nBloque43Valores[0], static_cast<uint32_t>(c.tipo));
        EXPECT_EQ(B.m_Sonido.m_nBloque43Valores[1], static_cast<uint32_t>(cuenta));
        EXPECT_EQ(B.m_Sonido.m_nBloque43Valores[2], static_cast<uint32_t>(A.m_aEquipos[1].m_nNumJugadores));
        EXPECT_EQ(B.m_Sonido.m_nBloque43Valores[3], c.enSuelo);
    }
    // A foul with no card sends no report.
    CPartidoEnRed p(0);
    CSimulador& A = *p.autoridad;
    A.m_Balon.SoltarPoseedor();
    A.m_pImplicado = &A.m_aEquipos[0].m_aJugadores[4];
    p.b.entrada.clear();
    A.FaltaCometida();
    for (const SMensajeBucle& e : p.b.entrada)
        EXPECT_NE(red::TipoMensaje(e.datos.data(), e.datos.size()), 43);
    EXPECT_EQ(A.m_InformeTarjeta.nTipo, 0);
}

// The match record's entries reach the follower's record by player and minute: a booking, a
// straight red, an injury and a shoot-out goal as the authority writes them; a message of this kind
// out of range (another kind, side, no player, a slot or minute outside, a card code that is none)
// is refused and changes nothing.
TEST(SeguidorRed, ElRegistroDelPartidoLlegaAlSeguidor)
{
    CPartidoEnRed p(0);
    CSimulador& A = *p.autoridad;
    CSimulador& B = *p.seguidor;
    auto registro = [](const CControlPartido& c) {
        std::string r;
        for (const CEventoControl& e : c.m_aEventos)
            r += "evento " + std::to_string(e.m_nTipo) + " " + std::to_string(e.m_nMinuto) + " " +
                 std::to_string(e.m_nGoleador) + " " + std::to_string(e.m_nEquipo) + "; ";
        for (int lado = 0; lado < 2; ++lado) {
            const CEquipoControl& q = c.m_aEquipos[lado];
            r += "lado " + std::to_string(q.m_nAmonestaciones) + " " + std::to_string(q.m_nLesiones) + "; ";
            for (const CJugadorControl& j : q.m_aJugadores)
                if (j.m_nId && (j.m_bAmonestado || j.m_bExpulsado || j.m_bLesionado))
                    r += std::to_string(j.m_nId) + " A" + std::to_string(j.m_bAmonestado) + "@" +
                         std::to_string(j.m_nMinutoAmonestacion) + " E" + std::to_string(j.m_bExpulsado) + "@" +
                         std::to_string(j.m_nMinutoExpulsion) + " L" + std::to_string(j.m_bLesionado) + "@" +
                         std::to_string(j.m_nMinutoLesion) + "; ";
        }
        return r;
    };
    const std::string antes = registro(*B.m_pControl);
    p.b.entrada.clear();
    CJugadorSim& amonestado = A.m_aEquipos[1].m_aJugadores[6];
    CJugadorSim& expulsado = A.m_aEquipos[0].m_aJugadores[8];
    CJugadorSim& lesionado = A.m_aEquipos[0].m_aJugadores[3];
    A.m_pControl->m_nMinutoVivo = 23;
    A.EnviarSucesoRed(red::SSucesoRed::kTarjeta, amonestado, 23, 3);
    A.m_pControl->EventoPantalla(3, 1, static_cast<uint16_t>(amonestado.m_Entrada.m_nId));
    A.m_pControl->m_nMinutoVivo = 61;
    A.EnviarSucesoRed(red::SSucesoRed::kTarjeta, expulsado, 61, 4);
    A.m_pControl->EventoPantalla(4, 0, static_cast<uint16_t>(expulsado.m_Entrada.m_nId));
    A.RetirarLesionado(lesionado);
    A.m_pControl->AnadirEvento(CEventoControl::kPenalti, 120, 0, A.m_pControl->m_aEquipos[1].m_nId,
                               static_cast<uint16_t>(amonestado.m_Entrada.m_nId), 0);
    A.EnviarSucesoRed(red::SSucesoRed::kGolTanda, amonestado, 120);
    p.a.Vaciar(0);
    std::vector<std::vector<uint8_t>> sucesos;
    for (const SMensajeBucle& e : p.b.entrada)
        if (red::TipoMensaje(e.datos.data(), e.datos.size()) == red::kSucesoPartido)
            sucesos.push_back(e.datos);
    ASSERT_EQ(sucesos.size(), 4u) << "two cards, an injury and a shoot-out goal";
    const std::string autoridad = registro(*A.m_pControl);
    ASSERT_NE(autoridad, antes);

    // Out of range: each refused, the record as it was.
    struct SMalo {
        const char* que;
        int offset;
        uint8_t valor;
    };
    const SMalo malos[] = {
        {"kind 0", 4, 0}, {"kind 4", 4, 4}, {"side 2", 5, 2}, {"no player", 6, 0},
        {"slot 200", 8, 200}, {"minute past 1,000", 13, 0x10}, {"card code 6", 16, 6}, {"card code 2", 16, 2},
    };
    for (const SMalo& m : malos) {
        SCOPED_TRACE(m.que);
        // The injury's message for the slot, the first card's for the rest.
        std::vector<uint8_t> d = sucesos[m.offset == 8 ? 2 : 0];
        d[static_cast<std::size_t>(m.offset)] = m.valor;
        if (m.offset == 6)
            d[7] = 0;
        red::SSucesoRed r;
        EXPECT_FALSE(red::LeerSuceso(d.data(), d.size(), r));
        EXPECT_FALSE(B.TratarMensajeRed(d.data(), d.size(), 0, 1));
        EXPECT_EQ(registro(*B.m_pControl), antes);
    }
    std::vector<uint8_t> corto = sucesos[0];
    corto.pop_back();
    EXPECT_FALSE(B.TratarMensajeRed(corto.data(), corto.size(), 0, 1));

    for (const std::vector<uint8_t>& d : sucesos)
        EXPECT_TRUE(B.TratarMensajeRed(d.data(), d.size(), 0, 1));
    EXPECT_EQ(registro(*B.m_pControl), autoridad);
    // The authority acts on none from a follower.
    const std::string a = registro(*A.m_pControl);
    EXPECT_FALSE(A.TratarMensajeRed(sucesos[0].data(), sucesos[0].size(), 0, 2));
    EXPECT_EQ(registro(*A.m_pControl), a);
}

// Files for the ground marks: every texture and model there.
class CArchivosMarcasRed : public CArchivosSim {
public:
    bool TexturaAlfa(const char*, const char*, const char*) override { return true; }
    void LiberarTextura(const char*) override {}
    bool Modelo(CGFX3DModelo& m, const char*) override
    {
        const C3DPoint p[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        const uint32_t i[3] = {0, 1, 2};
        return m.CreateDesdeDatos(1, 3, p, i, 1);
    }
};

// A slide's mark on the pitch: the authority adds it and sends it (message 25); the follower adds
// the same mark; a mark message with its unused bytes set is refused.
TEST(SeguidorRed, LaMarcaDeUnaEntradaLlegaAlSeguidor)
{
    CPartidoEnRed p(0);
    CSimulador& A = *p.autoridad;
    CSimulador& B = *p.seguidor;
    CArchivosMarcasRed f;
    std::vector<std::string> tomadas;
    ASSERT_TRUE(A.m_Escena.marcas.Cargar(f, tomadas));
    ASSERT_TRUE(B.m_Escena.marcas.Cargar(f, tomadas));
    p.a.lote.clear();
    A.AnadirMarcaSuelo(C3DPoint(-20.5f, 11.25f, 0.0f), 1.5f);
    EXPECT_EQ(A.m_Escena.marcas.Numero(), 1);
    ASSERT_EQ(p.a.lote.size(), 1u);
    const std::vector<uint8_t> m = p.a.lote[0];
    ASSERT_EQ(m.size(), 12u);
    EXPECT_EQ(red::LeerU32(m.data()), 25u);
    EXPECT_EQ(red::LeerI16(m.data() + 4), static_cast<int16_t>(1.5f * 1024.0f));
    EXPECT_EQ(red::LeerI16(m.data() + 6), static_cast<int16_t>(-20.5f * 256.0f));
    std::vector<uint8_t> sucio = m;
    sucio[11] = 1;
    EXPECT_FALSE(B.TratarMensajeRed(sucio.data(), sucio.size(), 0, 1));
    EXPECT_EQ(B.m_Escena.marcas.Numero(), 0);
    ASSERT_TRUE(B.TratarMensajeRed(m.data(), m.size(), 0, 1));
    ASSERT_EQ(B.m_Escena.marcas.Numero(), 1);
    EXPECT_NEAR(B.m_Escena.marcas.Marca(0).vPos.x, -20.5f, 1.0f / 256.0f);
    EXPECT_NEAR(B.m_Escena.marcas.Marca(0).vPos.y, 11.25f, 1.0f / 256.0f);
    // The heading travels in 1/1024 rad: within one of those of the authority's (10.4 engine units).
    EXPECT_NEAR(B.m_Escena.marcas.Marca(0).nRumbo, A.m_Escena.marcas.Marca(0).nRumbo, 11);
    B.m_Escena.marcas.Liberar();
    A.m_Escena.marcas.Liberar();
}

// Whole matches on the authority: every tick in which a tackle records where it won the ball (slot 9),
// a keeper where he blocked a shot (slot 10) or a tackle where its victim went down (slot 11) sends
// exactly those slots as 20-byte commentary points (the point in 1/256 m, the slot last), and no tick
// without one sends any; each one read by the follower fills that commentary slot with the
// authority's values. Matches from seed 11 on are played until a tackle point and a block have been
// sent, at most twelve.
TEST(SeguidorRed, LosPuntosDeLasEntradasLleganAlSeguidor)
{
    int enviados[3] = {};
    for (uint32_t semilla = 11; semilla < 23 && (enviados[0] == 0 || enviados[1] == 0); ++semilla) {
        SCOPED_TRACE(::testing::Message() << "seed " << semilla);
        CPartidoEnRed p(0, semilla);
        CSimulador& A = *p.autoridad;
        CSimulador& B = *p.seguidor;
        long ticks = 0;
        p.a.trasTick = [&](uint32_t tick) {
            ++ticks;
            bool vistos[3] = {};
            std::vector<uint8_t> ultimo[3];
            for (const SMensajeBucle& e : p.b.entrada) {
                const std::vector<uint8_t>& d = e.datos;
                if (red::TipoMensaje(d.data(), d.size()) != red::kPuntoComentario)
                    continue;
                ASSERT_EQ(d.size(), 20u) << "tick " << tick;
                EXPECT_EQ(red::LeerU32(d.data()), 28u);
                const uint32_t ranura = red::LeerU32(d.data() + 16);
                ASSERT_TRUE(ranura >= 9 && ranura <= 11) << "tick " << tick << ", slot " << ranura;
                vistos[ranura - 9] = true;
                ultimo[ranura - 9] = d;
                ++enviados[ranura - 9];
            }
            for (int k = 0; k < 3; ++k) {
                CSimulador::SPuntoJugada& r = A.m_aPuntosJugada[k];
                EXPECT_EQ(vistos[k], r.bPuesto != 0) << "tick " << tick << ", slot " << k + 9;
                if (vistos[k] && r.bPuesto) {
                    const uint8_t* d = ultimo[k].data();
                    const int32_t esperado[3] = {static_cast<int32_t>(r.punto.x * 256.0f),
                                                 static_cast<int32_t>(r.punto.y * 256.0f),
                                                 static_cast<int32_t>(r.punto.z * 256.0f)};
                    for (int i = 0; i < 3; ++i)
                        EXPECT_EQ(static_cast<int32_t>(red::LeerU32(d + 4 + 4 * i)), esperado[i])
                            << "tick " << tick << ", slot " << k + 9 << ", value " << i;
                    B.m_Sonido.m_aPuntosComentario[k] = CSonidoPartido::SPuntoComentario();
                    ASSERT_TRUE(B.TratarMensajeRed(d, ultimo[k].size(), 0, 1)) << "tick " << tick;
                    const CSonidoPartido::SPuntoComentario& c = B.m_Sonido.m_aPuntosComentario[k];
                    EXPECT_EQ(c.bPuesto, 1);
                    for (int i = 0; i < 3; ++i)
                        EXPECT_EQ(static_cast<int32_t>(c.anValores[i]), esperado[i]) << "tick " << tick << ", value " << i;
                }
                r.bPuesto = 0;
            }
            B.ProcesarMensajesRed();
        };
        A.PasoLocal();
        JugarHastaElFinal(A);
        ASSERT_TRUE(A.m_bPartidoTerminado);
        EXPECT_GT(ticks, 1000);
        EXPECT_EQ(B.m_nMensajesRechazados, 0);
        std::printf("seed %u: commentary points sent so far: %d tackle points, %d keeper blocks, %d knock-down points (%ld ticks)\n",
                    semilla, enviados[0], enviados[1], enviados[2], ticks);
    }
    // A won tackle and a keeper's block were seen; a knock-down comes with a won tackle.
    EXPECT_GT(enviados[0], 0);
    EXPECT_GT(enviados[1], 0);
    EXPECT_LE(enviados[2], enviados[0]);
}

// Layouts: a ball batch and the officials' states round trip; every sound message of the table
// round trips with its values.
TEST(MensajesRed, LayoutsDeIdaYVuelta)
{
    red::SLoteBalon l;
    l.nTick = 77, l.nMuestras = 3;
    for (int i = 0; i < 3; ++i)
        l.a[i] = {static_cast<uint8_t>(i & 1), 1.5f * i, -2.0f, 0.25f * i, 0.1f * i, 75 + i};
    const std::vector<uint8_t> d = red::EmpaquetarLoteBalon(l);
    ASSERT_EQ(d.size(), 80u);
    EXPECT_EQ(red::LeerU32(d.data()), 5u);
    EXPECT_EQ(red::LeerU32(d.data() + 4), 77u);
    EXPECT_EQ(red::LeerU32(d.data() + 8 + 24 * 2 + 20), 77u);
    red::SLoteBalon v;
    ASSERT_TRUE(red::LeerLoteBalon(d.data(), d.size(), v));
    EXPECT_EQ(v.nMuestras, 3);
    EXPECT_FLOAT_EQ(v.a[2].x, 3.0f);
    EXPECT_EQ(v.a[1].bOculto, 1);
    const std::vector<uint8_t> o = red::EmpaquetarOficial(red::kEstadoLinier, 2, 300, 700, -1.0f, -52.5f, 34.0f, true);
    red::SEstadoHumanoRed e;
    ASSERT_TRUE(red::LeerEstadoHumano(o.data(), o.size(), 11, e));
    EXPECT_EQ(e.nTipo, 4);
    EXPECT_EQ(e.nEquipo, 2);
    EXPECT_EQ(e.nRegistro, 300);
    EXPECT_EQ(e.nFrame, 700);
    EXPECT_NEAR(e.fRumbo, -1.0f, 1.0f / 1024.0f);
    EXPECT_FLOAT_EQ(e.x, -52.5f);
    EXPECT_EQ(e.bYa, 1);
    struct SCaso {
        int tipo;
        size_t bytes;
        std::vector<int32_t> valores;
    };
    const SCaso casos[] = {
        {26, 8, {3}}, {27, 12, {8, 1234}}, {29, 24, {2, 1, 2005, 0, 1, 7, 9}}, {30, 16, {-1, 1, 34}},
        {31, 16, {1, 1003, 4}}, {32, 12, {2, 5}}, {33, 24, {1, 2, 1004, 2007, 1, 0, -1}}, {34, 16, {2, 2001, 1}},
        {35, 12, {1, 13, 1, 1}}, {35, 12, {2, 6, 1, 0}}, {36, 12, {2, 1, 0}}, {37, 8, {1}}, {38, 16, {1, 1009, 3}}, {39, 12, {2, 2004}},
        {40, 12, {1, 6}}, {42, 16, {2, 1, 40}}, {43, 20, {1, 2, 3, 4, 5}}, {44, 16, {2, 2009, 2}},
        {45, 20, {1, 1002, 3, 4}}, {46, 16, {2, 1, 5}}, {28, 20, {5, -6, 70000, 10}},
    };
    for (const SCaso& c : casos) {
        SMensajeSonidoRed m;
        m.nTipo = c.tipo;
        for (size_t i = 0; i < c.valores.size(); ++i)
            m.anValores[i] = c.valores[i];
        const std::vector<uint8_t> b = red::EmpaquetarSonido(m);
        EXPECT_EQ(b.size(), c.bytes) << c.tipo;
        SMensajeSonidoRed r;
        ASSERT_TRUE(red::LeerSonido(b.data(), b.size(), r)) << c.tipo;
        for (size_t i = 0; i < c.valores.size(); ++i)
            EXPECT_EQ(r.anValores[i], c.valores[i]) << c.tipo << " value " << i;
    }
    SMensajeSonidoRed m;
    m.nTipo = 41, m.anValores[0] = 3, m.afPunto[0] = -11.0f, m.afPunto[1] = 20.5f;
    const std::vector<uint8_t> b = red::EmpaquetarSonido(m);
    ASSERT_EQ(b.size(), 12u);
    SMensajeSonidoRed r;
    ASSERT_TRUE(red::LeerSonido(b.data(), b.size(), r));
    EXPECT_FLOAT_EQ(r.afPunto[0], -11.0f);
    EXPECT_FLOAT_EQ(r.afPunto[1], 20.5f);
}

// Messages 14, 20, 21, 22 and 48 at their table offsets, read back; 28 is in the sound table above.
TEST(MensajesRed, CamaraRepeticionChuteParejaYTanda)
{
    red::SCamaraRed c;
    c.afOjo[0] = 1.0f, c.afOjo[1] = -2.0f, c.afOjo[2] = 3.5f;
    c.afObjetivo[0] = 4.0f, c.afObjetivo[2] = 0.5f;
    c.fAngular = 0.25f, c.fZoom = 12.0f, c.nValor = -7;
    std::vector<uint8_t> d = red::EmpaquetarCamara(c);
    ASSERT_EQ(d.size(), 40u);
    EXPECT_EQ(red::LeerU32(d.data()), 14u);
    EXPECT_FLOAT_EQ(red::LeerF32(d.data() + 8), -2.0f);
    EXPECT_FLOAT_EQ(red::LeerF32(d.data() + 16), 4.0f);
    EXPECT_FLOAT_EQ(red::LeerF32(d.data() + 28), 0.25f);
    EXPECT_FLOAT_EQ(red::LeerF32(d.data() + 32), 12.0f);
    EXPECT_EQ(static_cast<int32_t>(red::LeerU32(d.data() + 36)), -7);
    red::SCamaraRed cv;
    ASSERT_TRUE(red::LeerCamara(d.data(), d.size(), cv));
    EXPECT_FLOAT_EQ(cv.afOjo[2], 3.5f);
    EXPECT_FLOAT_EQ(cv.afObjetivo[2], 0.5f);
    EXPECT_EQ(cv.nValor, -7);

    red::SRepeticionRed r;
    r.nModo = 2, r.nValor = 3, r.nPorteria = 1;
    r.afBalon[0] = 52.6f, r.afBalon[1] = -1.25f, r.afBalon[2] = 0.75f;
    d = red::EmpaquetarRepeticion(r);
    ASSERT_EQ(d.size(), 20u);
    EXPECT_EQ(d[4], 2);
    EXPECT_EQ(d[5], 3);
    EXPECT_EQ(d[6], 1);
    EXPECT_FLOAT_EQ(red::LeerF32(d.data() + 12), -1.25f);
    red::SRepeticionRed rv;
    ASSERT_TRUE(red::LeerRepeticion(d.data(), d.size(), rv));
    EXPECT_EQ(rv.nValor, 3);
    EXPECT_FLOAT_EQ(rv.afBalon[0], 52.6f);
    EXPECT_FLOAT_EQ(rv.afBalon[2], 0.75f);

    red::SChuteRed k;
    k.nTick = 4321;
    k.afObjetivo[0] = -40.0f, k.afObjetivo[1] = 12.0f;
    k.fCurva = -0.5f, k.fElevacion = 1.2f, k.nPotencia = 85;
    k.afPaso[0] = -0.6f, k.afPaso[1] = 0.8f, k.bChute = 1;
    d = red::EmpaquetarChute(k);
    ASSERT_EQ(d.size(), 48u);
    EXPECT_EQ(red::LeerU32(d.data() + 4), 4321u);
    EXPECT_FLOAT_EQ(red::LeerF32(d.data() + 8), -40.0f);
    EXPECT_FLOAT_EQ(red::LeerF32(d.data() + 20), -0.5f);
    EXPECT_FLOAT_EQ(red::LeerF32(d.data() + 24), 1.2f);
    EXPECT_EQ(red::LeerU32(d.data() + 28), 85u);
    EXPECT_FLOAT_EQ(red::LeerF32(d.data() + 36), 0.8f);
    EXPECT_EQ(d[44], 1);
    red::SChuteRed kv;
    ASSERT_TRUE(red::LeerChute(d.data(), d.size(), kv));
    EXPECT_EQ(kv.nTick, 4321);
    EXPECT_FLOAT_EQ(kv.afObjetivo[1], 12.0f);
    EXPECT_EQ(kv.nPotencia, 85);
    EXPECT_FLOAT_EQ(kv.afPaso[0], -0.6f);

    red::SParejaRed q;
    q.bHay = true, q.nTipo = 2, q.anEquipo[0] = 1, q.anJugador[0] = 10, q.anEquipo[1] = 0, q.anJugador[1] = 3;
    const uint32_t w = red::PalabraPareja(q);
    EXPECT_EQ(w, 22u | 1u << 25 | 2u << 7 | 1u << 9 | 10u << 13 | 0u << 17 | 3u << 21);
    red::SParejaRed qv;
    ASSERT_TRUE(red::LeerPareja(w, 11, qv));
    EXPECT_TRUE(qv.bHay);
    EXPECT_EQ(qv.nTipo, 2);
    EXPECT_EQ(qv.anJugador[0], 10);
    EXPECT_EQ(qv.anJugador[1], 3);
    EXPECT_EQ(red::PalabraPareja(red::SParejaRed{}), 22u);
    ASSERT_TRUE(red::LeerPareja(22u, 11, qv));
    EXPECT_FALSE(qv.bHay);
    EXPECT_EQ(qv.anJugador[0], 0);

    red::STandaRed t;
    for (int i = 0; i < 10; ++i)
        t.a[i] = static_cast<uint8_t>(i % 3 == 0);
    t.nIndice = 7;
    d = red::EmpaquetarTanda(t);
    ASSERT_EQ(d.size(), 20u);
    EXPECT_EQ(d[4], 1);
    EXPECT_EQ(d[5], 0);
    EXPECT_EQ(d[13], 1);
    EXPECT_EQ(red::LeerU32(d.data() + 16), 7u);
    red::STandaRed tv;
    ASSERT_TRUE(red::LeerTanda(d.data(), d.size(), tv));
    EXPECT_EQ(std::memcmp(tv.a, t.a, 10), 0);
    EXPECT_EQ(tv.nIndice, 7);
}

// The replay view in message 20's spare byte: each view and end there and back; what a peer of the
// older form writes (0) reads as the camera type's view; a short message or a view byte out of range
// is refused.
TEST(MensajesRed, LaVistaDeLaRepeticionVaEnElMensaje)
{
    struct SCaso {
        int vista, porteria;
        uint8_t byte;
    };
    const SCaso casos[] = {{-1, 0, 0x00}, {-1, 1, 0x10}, {0, 0, 0x01}, {3, 1, 0x14}, {8, 0, 0x09}, {8, 1, 0x19}};
    for (const SCaso& c : casos) {
        red::SRepeticionRed r;
        r.nModo = 1, r.nVista = c.vista, r.nPorteriaVista = c.porteria;
        const std::vector<uint8_t> d = red::EmpaquetarRepeticion(r);
        ASSERT_EQ(d.size(), 20u) << c.vista;
        EXPECT_EQ(d[7], c.byte) << c.vista << " " << c.porteria;
        red::SRepeticionRed v;
        v.nVista = 99;
        ASSERT_TRUE(red::LeerRepeticion(d.data(), d.size(), v)) << c.vista;
        EXPECT_EQ(v.nVista, c.vista);
        EXPECT_EQ(v.nPorteriaVista, c.porteria);
        EXPECT_EQ(v.nModo, 1);
    }
    // The older form: the layout with nothing at +7.
    std::vector<uint8_t> viejo(20, 0);
    red::EscribirU32(viejo.data(), red::kRepeticion);
    viejo[4] = 2, viejo[5] = 4, viejo[6] = 1;
    red::EscribirF32(viejo.data() + 8, 52.6f);
    red::SRepeticionRed v;
    v.nVista = 5, v.nPorteriaVista = 1;
    ASSERT_TRUE(red::LeerRepeticion(viejo.data(), viejo.size(), v));
    EXPECT_EQ(v.nVista, -1);
    EXPECT_EQ(v.nPorteriaVista, 0);
    EXPECT_EQ(v.nValor, 4);
    EXPECT_FLOAT_EQ(v.afBalon[0], 52.6f);
    // Refused, the output untouched.
    red::SRepeticionRed r;
    r.nModo = 1, r.nVista = 2;
    const std::vector<uint8_t> bueno = red::EmpaquetarRepeticion(r);
    std::vector<uint8_t> vista10 = bueno, bitAlto = bueno, largo = bueno;
    vista10[7] = 0x0A;
    bitAlto[7] = 0x23;
    largo.push_back(0);
    const std::vector<uint8_t> corto(bueno.begin(), bueno.end() - 1);
    for (const std::vector<uint8_t>* d : std::initializer_list<const std::vector<uint8_t>*>{&vista10, &bitAlto, &largo, &corto}) {
        red::SRepeticionRed w;
        w.nVista = 7;
        EXPECT_FALSE(red::LeerRepeticion(d->data(), d->size(), w)) << d->size() << " " << int((*d)[7]);
        EXPECT_EQ(w.nVista, 7);
    }
}

// The view the authority's user picks during a controlled replay reaches the follower as it is
// picked, with the goal it frames; the camera type again, and the replay's end, clear it there.
TEST(SeguidorRed, ElSeguidorVeLaVistaQueEligeLaAutoridad)
{
    CPartidoEnRed p(0);
    CSimulador& A = *p.autoridad;
    CSimulador& B = *p.seguidor;
    // What the authority sends from here, handed to the follower; the replay messages counted.
    auto entregar = [&]() {
        p.a.Vaciar(0);
        int n = 0;
        for (const SMensajeBucle& e : p.b.entrada)
            if (red::TipoMensaje(e.datos.data(), e.datos.size()) == red::kRepeticion) {
                EXPECT_TRUE(B.TratarMensajeRed(e.datos.data(), e.datos.size(), 0, 1));
                ++n;
            }
        p.b.entrada.clear();
        return n;
    };
    p.b.entrada.clear();
    // The controlled replay as it starts on the authority: the camera type's view, the goal at +x.
    A.m_bRepeticion = 1;
    A.m_bRepeticionControlada = 1;
    A.m_bRepeticionVistas = 0;
    A.m_nPorteriaRepeticion = 1;
    A.EnviarRepeticionRed(1, 0);
    ASSERT_EQ(entregar(), 1);
    EXPECT_EQ(B.m_bRepeticion, 1);
    EXPECT_EQ(B.m_bRepeticionVistas, 0);
    EXPECT_EQ(B.m_nPorteriaRepeticion, 1);
    // Keys 5, then 9: each view on the follower as on the authority.
    for (const int vista : {4, 8}) {
        A.ElegirVistaRepeticion(vista);
        ASSERT_EQ(entregar(), 1) << vista;
        EXPECT_EQ(B.m_bRepeticionVistas, 1) << vista;
        EXPECT_EQ(B.m_nVistaRepeticion, A.m_nVistaRepeticion) << vista;
        EXPECT_EQ(B.m_nVistaRepeticion, vista);
        EXPECT_EQ(B.m_nPorteriaRepeticion, 1);
        EXPECT_EQ(B.m_bRepeticion, 1);
    }
    // Key 0: the camera type's view on both.
    A.ElegirVistaRepeticion(-1);
    ASSERT_EQ(entregar(), 1);
    EXPECT_EQ(A.m_bRepeticionVistas, 0);
    EXPECT_EQ(B.m_bRepeticionVistas, 0);
    // A view again, then the replay's end: the follower's replay and its view are over.
    A.ElegirVistaRepeticion(2);
    ASSERT_EQ(entregar(), 1);
    EXPECT_EQ(B.m_nVistaRepeticion, 2);
    A.EnviarRepeticionRed(0, 0);
    ASSERT_EQ(entregar(), 1);
    EXPECT_EQ(B.m_bRepeticion, 0);
    EXPECT_EQ(B.m_bRepeticionVistas, 0);
    // A view picked outside a controlled replay (none runs) tells nobody.
    A.m_bRepeticionControlada = 0;
    A.ElegirVistaRepeticion(3);
    EXPECT_EQ(entregar(), 0);
}

// The follower acts on messages 14, 20, 21, 22, 28 and 48 as the authority sent them, and drops
// them out of range without changing anything.
TEST(SeguidorRed, CamaraRepeticionChuteParejaPuntoYTanda)
{
    CPartidoEnRed p(0);
    CSimulador& B = *p.seguidor;
    B.m_aEquipos[1].m_nNumJugadores = 10;
    auto tratar = [&](const std::vector<uint8_t>& d) { return B.TratarMensajeRed(d.data(), d.size(), 0, 1); };

    red::SCamaraRed c;
    c.afOjo[0] = 10.0f, c.afOjo[1] = -30.0f, c.afOjo[2] = 12.0f;
    c.afObjetivo[0] = 5.0f, c.fAngular = 0.5f, c.fZoom = 20.0f, c.nValor = 3;
    ASSERT_TRUE(tratar(red::EmpaquetarCamara(c)));
    const CGFX3DCamera& m = B.m_Camara.Motor();
    EXPECT_FLOAT_EQ(m.m_vOjo.y, -30.0f);
    EXPECT_FLOAT_EQ(m.m_vObjetivo.x, 5.0f);
    EXPECT_FLOAT_EQ(m.m_fAngular, 0.5f);
    EXPECT_FLOAT_EQ(m.m_fZoom, 20.0f);
    EXPECT_EQ(B.m_nValorCamaraRed, 3);

    // The goal replay: on with the goal's data, on alone, off.
    red::SRepeticionRed r;
    r.nModo = 2, r.nValor = 4, r.nPorteria = 1;
    r.afBalon[0] = 52.6f, r.afBalon[1] = 2.0f, r.afBalon[2] = 1.0f;
    ASSERT_TRUE(tratar(red::EmpaquetarRepeticion(r)));
    EXPECT_EQ(B.m_bRepeticion, 1);
    EXPECT_EQ(B.m_bRepeticionGolRed, 1);
    EXPECT_EQ(B.m_nValorRepeticionRed, 4);
    EXPECT_EQ(B.m_nPorteriaGol, 1);
    EXPECT_FLOAT_EQ(B.m_Balon.m_vPuntoGol.x, 52.6f);
    r.nModo = 1, r.nPorteria = 0;
    ASSERT_TRUE(tratar(red::EmpaquetarRepeticion(r)));
    EXPECT_EQ(B.m_bRepeticion, 1);
    EXPECT_EQ(B.m_bRepeticionGolRed, 0);
    EXPECT_EQ(B.m_nPorteriaGol, 1) << "mode 1 carries no goal data";
    r.nModo = 0;
    ASSERT_TRUE(tratar(red::EmpaquetarRepeticion(r)));
    EXPECT_EQ(B.m_bRepeticion, 0);

    // An aimed kick moves the follower's ball as the authority's; the flag clear only stores it.
    B.m_Balon.SoltarPoseedor();
    B.m_Balon.ColocarEn(C3DPoint(0.0f, 0.0f, 0.0f));
    B.m_Balon.m_vUltimoChute = C3DPoint();
    red::SChuteRed k;
    k.afObjetivo[0] = 30.0f, k.fElevacion = 1.2f, k.nPotencia = 80, k.afPaso[0] = 1.0f, k.bChute = 0;
    ASSERT_TRUE(tratar(red::EmpaquetarChute(k)));
    EXPECT_EQ(B.m_bChuteRed, 0);
    EXPECT_EQ(B.m_Balon.m_vUltimoChute.Modulo(), 0.0f);
    k.bChute = 1;
    ASSERT_TRUE(tratar(red::EmpaquetarChute(k)));
    EXPECT_EQ(B.m_bChuteRed, 1);
    EXPECT_GT(B.m_Balon.m_vUltimoChute.x, 0.0f);
    EXPECT_FLOAT_EQ(B.m_Balon.m_vObjetivoGolpe.x, 30.0f);

    red::SParejaRed q;
    q.bHay = true, q.nTipo = 1, q.anEquipo[0] = 0, q.anJugador[0] = 10, q.anEquipo[1] = 1, q.anJugador[1] = 9;
    ASSERT_TRUE(tratar(Palabras({red::PalabraPareja(q)})));
    EXPECT_TRUE(B.m_ParejaRed.bHay);
    EXPECT_EQ(B.m_ParejaRed.anJugador[1], 9);

    SMensajeSonidoRed s;
    s.nTipo = 28, s.anValores[0] = 1, s.anValores[1] = 2005, s.anValores[2] = 3, s.anValores[3] = 11;
    ASSERT_TRUE(tratar(red::EmpaquetarSonido(s)));
    EXPECT_EQ(B.m_Sonido.m_aPuntosComentario[2].bPuesto, 1);
    EXPECT_EQ(B.m_Sonido.m_aPuntosComentario[2].anValores[1], 2005u);
    EXPECT_EQ(B.m_Sonido.m_aPuntosComentario[0].bPuesto, 0);

    red::STandaRed t;
    t.a[0] = 1, t.a[1] = 0, t.a[2] = 1, t.nIndice = 3;
    ASSERT_TRUE(tratar(red::EmpaquetarTanda(t)));
    EXPECT_EQ(B.m_nTandaRanura, 3);
    EXPECT_EQ(B.m_abTanda[2], 1);

    // Out of range: each refused and nothing changed.
    auto con = [](std::vector<uint8_t> d, size_t at, uint32_t v, bool palabra) {
        if (palabra)
            red::EscribirU32(d.data() + at, v);
        else
            d[at] = static_cast<uint8_t>(v);
        return d;
    };
    std::vector<uint8_t> camara = red::EmpaquetarCamara(c), repeticion = red::EmpaquetarRepeticion(r),
                         chute = red::EmpaquetarChute(k), tanda = red::EmpaquetarTanda(t);
    std::vector<uint8_t> camaraNaN = camara;
    red::EscribirF32(camaraNaN.data() + 4, std::nanf(""));
    std::vector<uint8_t> camaraLejos = camara;
    red::EscribirF32(camaraLejos.data() + 20, 5000.0f);
    std::vector<uint8_t> chuteLejos = chute;
    red::EscribirF32(chuteLejos.data() + 8, 300.0f);
    std::vector<uint8_t> chutePaso = chute;
    red::EscribirF32(chutePaso.data() + 32, 50.0f);
    std::vector<uint8_t> repeticionLejos = repeticion;
    red::EscribirF32(repeticionLejos.data() + 8, -200.0f);
    std::vector<uint8_t> puntoRanura = red::EmpaquetarSonido(s);
    red::EscribirU32(puntoRanura.data() + 16, 8);
    q.anJugador[1] = 10;  // the away side has ten
    struct SCaso {
        const char* nombre;
        std::vector<uint8_t> datos;
    };
    const SCaso casos[] = {
        {"camera not a number", camaraNaN},
        {"camera target 5 km away", camaraLejos},
        {"camera negative zoom", con(camara, 32, 0xBF800000u, true)},
        {"camera one byte short", std::vector<uint8_t>(camara.begin(), camara.end() - 1)},
        {"replay mode 3", con(repeticion, 4, 3, false)},
        {"replay pass 6", con(repeticion, 5, 6, false)},
        {"replay goal index 2", con(repeticion, 6, 2, false)},
        {"replay ball off the ground", repeticionLejos},
        {"replay view 10", con(repeticion, 7, 0x0A, false)},
        {"replay view byte bit 6", con(repeticion, 7, 0x41, false)},
        {"kick flag 2", con(chute, 44, 2, false)},
        {"kick tick negative", con(chute, 4, 0xFFFFFFFFu, true)},
        {"kick power 5000", con(chute, 28, 5000, true)},
        {"kick target off the ground", chuteLejos},
        {"kick step 50 m", chutePaso},
        {"pair player 10 of ten", Palabras({red::PalabraPareja(q)})},
        {"pair team 2", Palabras({22u | 1u << 25 | 2u << 9})},
        {"no pair with a player named", Palabras({22u | 3u << 13})},
        {"pair bit 26", Palabras({22u | 1u << 26})},
        {"commentary slot 8", puntoRanura},
        {"shoot-out index 11", con(tanda, 16, 11, true)},
        {"shoot-out result 2", con(tanda, 5, 2, false)},
    };
    for (const SCaso& x : casos) {
        const int antes = B.m_nMensajesRechazados;
        const float zoom = B.m_Camara.Motor().m_fZoom;
        EXPECT_FALSE(tratar(x.datos)) << x.nombre;
        EXPECT_EQ(B.m_nMensajesRechazados, antes + 1) << x.nombre;
        EXPECT_EQ(B.m_Camara.Motor().m_fZoom, zoom) << x.nombre;
        EXPECT_EQ(B.m_bRepeticion, 0) << x.nombre;
        EXPECT_EQ(B.m_ParejaRed.anJugador[1], 9) << x.nombre;
        EXPECT_EQ(B.m_nTandaRanura, 3) << x.nombre;
        EXPECT_EQ(B.m_Sonido.m_aPuntosComentario[2].anValores[1], 2005u) << x.nombre;
    }
    // The authority takes none of them.
    EXPECT_FALSE(p.autoridad->TratarMensajeRed(tanda.data(), tanda.size(), 0, 2));
}

// The authority's instant replay tells the follower at its start, at every pass and at its end;
// a judged shoot-out kick and an aimed restart kick go to the follower too.
TEST(SeguidorRed, LaAutoridadAnunciaRepeticionTandaYChute)
{
    CPartidoEnRed p(0);
    CSimulador& A = *p.autoridad;
    CSimulador& B = *p.seguidor;
    A.BorrarGrabacion();
    for (int i = 0; i < 40; ++i) {
        A.m_Balon.m_vPos = C3DPoint(static_cast<float>(i), 0.0f, 0.0f);
        A.GrabarPaso();
    }
    A.m_Balon.m_vPuntoGol = C3DPoint(52.6f, 1.5f, 0.5f);
    A.m_nPorteriaGol = 1;
    p.b.entrada.clear();
    A.RepeticionInmediata();
    p.a.Vaciar(0);
    std::vector<red::SRepeticionRed> vistos;
    for (const SMensajeBucle& e : p.b.entrada) {
        red::SRepeticionRed r;
        if (red::TipoMensaje(e.datos.data(), e.datos.size()) == red::kRepeticion) {
            ASSERT_TRUE(red::LeerRepeticion(e.datos.data(), e.datos.size(), r));
            vistos.push_back(r);
            ASSERT_TRUE(B.TratarMensajeRed(e.datos.data(), e.datos.size(), 0, 1));
            EXPECT_EQ(B.m_bRepeticion, r.nModo != 0 ? 1 : 0);
        }
    }
    // Mode 2 with values 0 (start) and 1 to 5 (the passes), then mode 0.
    ASSERT_EQ(vistos.size(), 7u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(vistos[i].nModo, 2) << i;
        EXPECT_EQ(vistos[i].nValor, i) << i;
        EXPECT_EQ(vistos[i].nPorteria, 1) << i;
        EXPECT_FLOAT_EQ(vistos[i].afBalon[1], 1.5f) << i;
    }
    EXPECT_EQ(vistos[6].nModo, 0);
    EXPECT_EQ(B.m_bRepeticion, 0);
    EXPECT_FLOAT_EQ(B.m_Balon.m_vPuntoGol.x, 52.6f);

    // The shoot-out ring after a judged kick.
    A.m_abTanda[0] = 1, A.m_abTanda[1] = 0, A.m_nTandaRanura = 2;
    p.b.entrada.clear();
    p.a.lote.clear();
    A.EnviarTandaRed();
    p.a.Vaciar(0);
    ASSERT_EQ(p.b.entrada.size(), 1u);
    ASSERT_TRUE(B.TratarMensajeRed(p.b.entrada[0].datos.data(), p.b.entrada[0].datos.size(), 0, 1));
    EXPECT_EQ(B.m_nTandaRanura, 2);
    EXPECT_EQ(B.m_abTanda[0], 1);

    // A restart kick: the follower's ball leaves as the authority's.
    for (CSimulador* s : {&A, &B}) {
        s->m_Balon.SoltarPoseedor();
        s->m_Balon.ColocarEn(C3DPoint(-20.0f, 5.0f, 0.0f));
    }
    p.a.lote.clear();
    const C3DPoint objetivo(10.0f, -5.0f, 0.0f), paso(0.95f, -0.3f, 0.0f);
    A.m_Balon.ChutarA(objetivo, 0.1f, 1.0f, 70.0f, paso);
    A.EnviarChuteRed(objetivo, 0.1f, 1.0f, 70, paso);
    ASSERT_EQ(p.a.lote.size(), 1u);
    ASSERT_TRUE(B.TratarMensajeRed(p.a.lote[0].data(), p.a.lote[0].size(), 0, 1));
    EXPECT_LT((B.m_Balon.m_vUltimoChute - A.m_Balon.m_vUltimoChute).Modulo(), 1e-5f);
    EXPECT_LT((B.m_Balon.m_vObjetivoGolpe - A.m_Balon.m_vObjetivoGolpe).Modulo(), 1e-5f);
    EXPECT_GT(A.m_Balon.m_vUltimoChute.Modulo(), 0.0f);
    // A local match sends nothing.
    A.m_nRolRed = 0;
    p.a.lote.clear();
    p.b.entrada.clear();
    A.EnviarChuteRed(objetivo, 0.1f, 1.0f, 70, paso);
    A.EnviarTandaRed();
    A.EnviarRepeticionRed(0, 0);
    EXPECT_TRUE(p.a.lote.empty());
    EXPECT_TRUE(p.b.entrada.empty());
}

}  // namespace
