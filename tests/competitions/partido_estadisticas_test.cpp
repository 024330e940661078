// The statistics of a period of the quick simulation against a plain working of the same rules,
// draw by draw from the thread's generator, on line-ups made up at random: slots empty or filled,
// every demarcation, means in and beyond a byte, cards and injuries, goals and shoot-out kicks
// already scored, periods whose involvement runs into the visits' limit. Both leave the same
// counters in every slot, the same side counters and the generator in the same state. And the live
// match's winner against the record's rules on a new record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>

#include "competitions/controlpartido.h"
#include "contadores_prueba.h"
#include "core/partido.h"
#include "platform/win/crt.h"
#include "platform/win/crtestado.h"

namespace {

int R()
{
    return klb_rand();
}

int Div(int n)
{
    return static_cast<int>(static_cast<int64_t>(R()) * n / 32768);
}

void Sumar(uint32_t& contador, int delta)
{
    if (delta > 0)
        contador += static_cast<uint32_t>(delta);
}

// The period's statistics as the rules read, every draw taken from the thread's generator in turn.
void EstadisticasLlanas(CControlPartido& control, int n, int gh, int ga)
{
    constexpr int kHuecos = CEquipoControl::kNumJugadores;
    for (CEquipoControl& b : control.m_aEquipos)
        b.m_nContador += n / 30 + Div(n / 5);

    // Involvement: turns through home slot 1, away slot 1, home slot 2 ..., at most 1,000 visits
    // (empty slots' visits count without a draw), until n points are given.
    int puntos[2][kHuecos] = {};
    int dados = 0;
    for (int visita = 0; visita < 1000 && dados < n; ++visita) {
        const int lado = visita % 2;
        const int hueco = (visita / 2) % kHuecos;
        const CJugadorControl& e = control.m_aEquipos[lado].m_aJugadores[hueco];
        if (!e.Presente())
            continue;
        const int media = hueco == 0 ? e.m_nMedia / 2 : e.m_nMedia;
        if (Div(200) < media) {
            ++puntos[lado][hueco];
            ++dados;
        }
    }

    const int golesPeriodo[2] = {gh, ga};
    for (int lado = 0; lado < 2; ++lado)
        for (int hueco = 0; hueco < kHuecos; ++hueco) {
            CJugadorControl& e = control.m_aEquipos[lado].m_aJugadores[hueco];
            if (!e.Presente())
                continue;
            uint32_t* c = e.m_Estadisticas.m_anContador;
            Sumar(c[2], puntos[lado][hueco]);
            c[0] = 0;
            if (e.m_bExpulsado)
                c[1] = static_cast<uint32_t>(e.m_nMinutoExpulsion);
            else if (e.m_bLesionado)
                c[1] = static_cast<uint32_t>(e.m_nMinutoLesion);
            else
                Sumar(c[1], n);
            c[3] = 0;
            c[4] = static_cast<uint32_t>(control.GolesJugador(e.m_nId));
            const bool medio = e.m_nDemarcacion == 2;
            if (hueco > 0 && (medio || e.m_nDemarcacion == 3)) {
                const int a = Div(golesPeriodo[lado]);
                Sumar(c[6], a + Div(2));
            }
            const int valor = e.m_anExtra[2];
            Sumar(c[7], valor * Div(medio ? 10 : 8) / 100);
            Sumar(c[8], Div(medio ? 25 : 15) * (99 - valor) / 100);
            const int w = hueco > 0 ? 5 : 2;
            Sumar(c[9], Div(w) * valor / 100);
            Sumar(c[10], Div(w));
            c[12] = static_cast<uint32_t>(e.m_bAmonestado + e.m_bExpulsado);
            c[13] = e.m_bLesionado;
            c[14] = static_cast<uint32_t>(e.m_bExpulsado + e.m_bLesionado);
            c[15] = 0;
        }

    int tiros[2][kHuecos] = {};
    for (int lado = 0; lado < 2; ++lado)
        for (int hueco = 0; hueco < kHuecos; ++hueco) {
            const CJugadorControl& e = control.m_aEquipos[lado].m_aJugadores[hueco];
            const int goles = e.Presente() ? static_cast<int>(e.m_Estadisticas.m_anContador[4]) : 0;
            for (int vuelta = 0; tiros[lado][hueco] < goles && vuelta < 10000; ++vuelta)
                tiros[lado][hueco] += Div(3);
        }
    int64_t D = 0, M = 0;
    for (int pase = 0; pase < 1000; ++pase) {
        for (int lado = 0; lado < 2; ++lado)
            for (int hueco = 0; hueco < kHuecos; ++hueco) {
                const CJugadorControl& e = control.m_aEquipos[lado].m_aJugadores[hueco];
                if (!e.Presente() || e.m_nDemarcacion == 0)
                    continue;
                if (e.m_nDemarcacion == 1 && (R() & 1))
                    continue;
                const int delta = Div(2);
                if (delta <= 0)
                    continue;
                tiros[lado][hueco] += delta;
                (e.m_nDemarcacion == 1 ? D : M) += tiros[lado][hueco];
            }
        bool listo = M >= gh && D >= ga;
        for (int lado = 0; lado < 2; ++lado)
            for (int hueco = 0; hueco < kHuecos; ++hueco) {
                const CJugadorControl& e = control.m_aEquipos[lado].m_aJugadores[hueco];
                if (e.Presente() && tiros[lado][hueco] < static_cast<int>(e.m_Estadisticas.m_anContador[4]))
                    listo = false;
            }
        if (listo)
            break;
    }
    int total[2] = {};
    for (int lado = 0; lado < 2; ++lado)
        for (int hueco = 1; hueco < kHuecos; ++hueco) {
            CJugadorControl& e = control.m_aEquipos[lado].m_aJugadores[hueco];
            if (!e.Presente())
                continue;
            Sumar(e.m_Estadisticas.m_anContador[5], tiros[lado][hueco]);
            total[lado] += tiros[lado][hueco];
        }
    if (total[0] < gh)
        total[0] += gh;
    if (total[1] < ga)
        total[1] += ga;
    if (control.m_aEquipos[0].m_aJugadores[0].Presente())
        Sumar(control.m_aEquipos[0].m_aJugadores[0].m_Estadisticas.m_anContador[11], total[1] - ga);
    if (control.m_aEquipos[1].m_aJugadores[0].Presente())
        Sumar(control.m_aEquipos[1].m_aJugadores[0].m_Estadisticas.m_anContador[11], total[0] - gh);
}

// A live match made up from a seed: the same seed gives the same match.
void Inventar(CControlPartido& control, uint32_t semilla)
{
    std::mt19937 g(semilla);
    auto hasta = [&g](int n) { return static_cast<int>(g() % static_cast<uint32_t>(n)); };
    const int vacios = hasta(4);  // 0: full sides; more: more empty slots
    for (int lado = 0; lado < 2; ++lado) {
        CEquipoControl& b = control.m_aEquipos[lado];
        b.m_nId = static_cast<uint16_t>(100 + lado);
        b.m_nContador = hasta(50);
        for (int hueco = 0; hueco < CEquipoControl::kNumJugadores; ++hueco) {
            CJugadorControl& e = b.m_aJugadores[hueco];
            if (hasta(10) < 2 * vacios)
                continue;
            e.m_nId = static_cast<uint16_t>(1000 + 20 * lado + hueco);
            e.m_nMedia = hasta(20) == 0 ? 200 + hasta(400) : hasta(100);
            e.m_nDemarcacion = hueco == 0 && hasta(4) != 0 ? 0 : hasta(4);
            // Passing mostly within 0..99, now and then below or above it (its weights then add
            // nothing).
            e.m_anExtra[2] = hasta(10) == 0 ? hasta(300) - 100 : hasta(100);
            for (int c = 0; c < CEstadisticasJugador::kNumContadores; ++c)
                e.m_Estadisticas.m_anContador[c] = static_cast<uint32_t>(hasta(3) == 0 ? hasta(60) : 0);
            const int suerte = hasta(30);
            e.m_bAmonestado = suerte < 4 ? 1 : 0;
            e.m_nMinutoAmonestacion = hasta(90);
            e.m_bExpulsado = suerte == 1 ? 1 : 0;
            e.m_nMinutoExpulsion = hasta(90);
            e.m_bLesionado = suerte == 2 || suerte == 5 ? 1 : 0;
            e.m_nMinutoLesion = hasta(90);
        }
    }
    // Goals so far: scorers in and out of the line-ups, own goals and shoot-out kicks among them.
    const int eventos = hasta(8);
    for (int i = 0; i < eventos; ++i) {
        const int lado = hasta(2);
        const uint16_t goleador = static_cast<uint16_t>(1000 + 20 * lado + hasta(13));
        const int tipo = hasta(12) == 0 ? CEventoControl::kPenalti : hasta(4);
        control.AnadirEvento(tipo, 1 + hasta(40), hasta(10) == 0 ? 1 : 0, control.m_aEquipos[lado].m_nId, goleador, 0);
    }
}

// One live match's side counters and player counters against another's.
void MismosContadores(const CControlPartido& rapido, const CControlPartido& llano)
{
    for (int lado = 0; lado < 2; ++lado)
        ASSERT_EQ(rapido.m_aEquipos[lado].m_nContador, llano.m_aEquipos[lado].m_nContador) << "side " << lado;
    MismosContadoresJugadores(rapido, llano);
}

TEST(EstadisticasPeriodo, LasMismasQueLasReglasLlanas)
{
    const uint32_t antes = klb_rand_estado();
    // Normal time, extra time, a golden goal's minute, no minute, and periods long enough to meet
    // the visits' limit.
    constexpr int kMinutos[] = {45, 45, 45, 15, 15, 7, 1, 0, 120, 600, 2000};
    int limite = 0;  // periods whose involvement met the visits' limit
    for (uint32_t semilla = 1; semilla <= 3000; ++semilla) {
        SCOPED_TRACE(semilla);
        auto llano = std::make_unique<CControlPartido>();
        auto rapido = std::make_unique<CControlPartido>();
        Inventar(*llano, semilla);
        Inventar(*rapido, semilla);
        std::mt19937 g(semilla * 7919u);
        const int n = kMinutos[g() % std::size(kMinutos)];
        const int gh = static_cast<int>(g() % 5), ga = static_cast<int>(g() % 5);
        limite += n >= 600;
        klb_srand(semilla * 2654435761u);
        EstadisticasLlanas(*llano, n, gh, ga);
        const uint32_t estadoLlano = klb_rand_estado();
        klb_srand(semilla * 2654435761u);
        rapido->AcumularEstadisticas(n, gh, ga);
        ASSERT_EQ(klb_rand_estado(), estadoLlano);
        ASSERT_NO_FATAL_FAILURE(MismosContadores(*rapido, *llano));
    }
    EXPECT_GT(limite, 100);
    klb_srand(antes);
}

// Periods one after another on the same live matches, as a match plays them. Between two periods
// a match changes the cards, the injuries and the goals; another match on the same live match
// changes what the line-ups hold: a slot emptied or filled, a player's mean, demarcation or
// passing. And two live matches holding the same line-ups play in turn. Each period against the
// plain working of the rules on a live match with the same history.
TEST(EstadisticasPeriodo, PeriodosSeguidosComoLasReglasLlanas)
{
    const uint32_t antes = klb_rand_estado();
    enum { kNada, kTarjeta, kGol, kHueco, kMedia, kDemarcacion, kPase, kOtroPartido, kNumCambios };
    int periodos[kNumCambios] = {};  // periods played after each kind of change
    for (uint32_t semilla = 1; semilla <= 300; ++semilla) {
        SCOPED_TRACE(semilla);
        // Two pairs of live matches from the same seed: the same line-ups on four live matches.
        std::unique_ptr<CControlPartido> rapido[2], llano[2];
        for (int i = 0; i < 2; ++i) {
            rapido[i] = std::make_unique<CControlPartido>();
            llano[i] = std::make_unique<CControlPartido>();
            Inventar(*rapido[i], semilla);
            Inventar(*llano[i], semilla);
        }
        std::mt19937 g(semilla * 104729u);
        auto hasta = [&g](int n) { return static_cast<int>(g() % static_cast<uint32_t>(n)); };
        int cual = 0;  // the pair that plays
        for (int periodo = 0; periodo < 8; ++periodo) {
            SCOPED_TRACE(periodo);
            const int cambio = periodo == 0 ? kNada : hasta(kNumCambios);
            const int lado = hasta(2), hueco = hasta(CEquipoControl::kNumJugadores);
            const int valor = hasta(300) - 50;
            const int minuto = hasta(90);
            // The same change to the four live matches.
            for (int i = 0; i < 4; ++i) {
                CControlPartido& control = i < 2 ? *rapido[i] : *llano[i - 2];
                CJugadorControl& e = control.m_aEquipos[lado].m_aJugadores[hueco];
                switch (cambio) {
                case kTarjeta:
                    if (valor % 3 == 0)
                        e.m_bLesionado = 1, e.m_nMinutoLesion = minuto;
                    else if (e.m_bAmonestado)
                        e.m_bExpulsado = 1, e.m_nMinutoExpulsion = minuto;
                    else
                        e.m_bAmonestado = 1, e.m_nMinutoAmonestacion = minuto;
                    break;
                case kGol:
                    control.AnadirEvento(CEventoControl::kSegundaParte, 1 + minuto % 45, 0,
                                         control.m_aEquipos[lado].m_nId, e.m_nId ? e.m_nId : 1000, 0);
                    break;
                case kHueco:
                    e.m_nId = e.m_nId ? 0 : static_cast<uint16_t>(1500 + 20 * lado + hueco);
                    break;
                case kMedia:
                    e.m_nMedia = valor;
                    break;
                case kDemarcacion:
                    e.m_nDemarcacion = (e.m_nDemarcacion + 1 + valor % 3 + 3) % 4;
                    break;
                case kPase:
                    e.m_anExtra[2] = valor;
                    break;
                default:
                    break;
                }
            }
            if (cambio == kOtroPartido)
                cual = 1 - cual;
            ++periodos[cambio];
            constexpr int kMinutos[] = {45, 45, 15, 7, 1, 0, 600};
            const int n = kMinutos[hasta(static_cast<int>(std::size(kMinutos)))];
            // Goals of a period, now and then below 0 as a golden goal's draws may give them.
            const int gh = hasta(5) - (hasta(8) == 0 ? 4 : 0), ga = hasta(5) - (hasta(8) == 0 ? 4 : 0);
            const uint32_t semillaAzar = semilla * 2654435761u + static_cast<uint32_t>(periodo);
            klb_srand(semillaAzar);
            EstadisticasLlanas(*llano[cual], n, gh, ga);
            const uint32_t estadoLlano = klb_rand_estado();
            klb_srand(semillaAzar);
            rapido[cual]->AcumularEstadisticas(n, gh, ga);
            ASSERT_EQ(klb_rand_estado(), estadoLlano);
            MismosContadores(*rapido[cual], *llano[cual]);
            MismosContadores(*rapido[1 - cual], *llano[1 - cual]);
            if (HasFatalFailure()) {
                klb_srand(antes);
                return;
            }
        }
    }
    for (int cambio = 0; cambio < kNumCambios; ++cambio)
        EXPECT_GT(periodos[cambio], 150) << "change " << cambio;
    klb_srand(antes);
}

// A slot with so many goals that the 10,000 draws below 3 which bring his shots up to them may fall
// short: then the passes go on until his shots reach his goals too, for all 1,000 when he cannot
// shoot in them (a goalkeeper). In the keeper's slot, at forward and in defence, with goals just
// within and beyond what the draws reach, beside a team-mate who scored once.
TEST(EstadisticasPeriodo, UnGoleadorQueLosTirosNoAlcanzan)
{
    const uint32_t antes = klb_rand_estado();
    struct Caso {
        int hueco, demarcacion, goles;
    };
    constexpr Caso kCasos[] = {{0, 0, 10500}, {0, 0, 9900}, {9, 3, 10050}, {9, 3, 11000}, {3, 1, 10200}, {6, 2, 9950}};
    int lejos = 0;  // periods whose scorer's shots stayed below his goals after the first draws
    for (const Caso& caso : kCasos)
        for (uint32_t semilla = 1; semilla <= 6; ++semilla) {
            SCOPED_TRACE(::testing::Message() << "slot " << caso.hueco << " goals " << caso.goles << " seed " << semilla);
            std::unique_ptr<CControlPartido> partidos[2] = {std::make_unique<CControlPartido>(),
                                                            std::make_unique<CControlPartido>()};
            for (auto& control : partidos) {
                Inventar(*control, semilla);
                control->m_aEventos.RemoveAll();
                for (int lado = 0; lado < 2; ++lado)
                    for (CJugadorControl& e : control->m_aEquipos[lado].m_aJugadores)
                        if (!e.Presente())
                            e.m_nId = static_cast<uint16_t>(3000 + lado);  // every slot filled
                CJugadorControl& goleador = control->m_aEquipos[1].m_aJugadores[caso.hueco];
                goleador.m_nDemarcacion = caso.demarcacion;
                goleador.m_bExpulsado = goleador.m_bLesionado = 0;
                for (int i = 0; i < caso.goles; ++i)
                    control->AnadirEvento(CEventoControl::kSegundaParte, 1 + i % 45, 0, control->m_aEquipos[1].m_nId,
                                          goleador.m_nId, 0);
                control->AnadirEvento(CEventoControl::kPrimeraParte, 10, 0, control->m_aEquipos[0].m_nId,
                                      control->m_aEquipos[0].m_aJugadores[5].m_nId, 0);
            }
            const uint32_t semillaAzar = semilla * 2654435761u + static_cast<uint32_t>(caso.goles);
            klb_srand(semillaAzar);
            EstadisticasLlanas(*partidos[1], 45, 1, 2);
            const uint32_t estadoLlano = klb_rand_estado();
            klb_srand(semillaAzar);
            partidos[0]->AcumularEstadisticas(45, 1, 2);
            ASSERT_EQ(klb_rand_estado(), estadoLlano);
            MismosContadores(*partidos[0], *partidos[1]);
            const uint32_t* c = partidos[1]->m_aEquipos[1].m_aJugadores[caso.hueco].m_Estadisticas.m_anContador;
            // The keeper's shots are not counted; an outfield scorer's reach his goals or the passes' end.
            lejos += caso.hueco == 0 ? 0 : c[5] < static_cast<uint32_t>(caso.goles);
        }
    EXPECT_GT(lejos, 0);
    klb_srand(antes);
}

}  // namespace

namespace {

// The winner of the live match as the record's rules give it on a new record holding the score
// counted event by event.
int GanadorLlano(const CControlPartido& control)
{
    CPartido p;
    p.m_nGolesLocal = static_cast<uint8_t>(std::min(control.GolesLocal(), 255));
    p.m_nGolesVisitante = static_cast<uint8_t>(std::min(control.GolesVisitante(), 255));
    p.m_nPenaltisLocal = static_cast<uint8_t>(std::min(control.PenaltisLocal(), 255));
    p.m_nPenaltisVisitante = static_cast<uint8_t>(std::min(control.PenaltisVisitante(), 255));
    p.m_bPenaltisJugados = control.m_bPenaltisJugados;
    p.m_bPenaltis = control.m_bPenaltis;
    p.m_bCampoNeutral = control.m_bCampoNeutral;
    p.m_bGolesFueraTrasProrroga = control.m_bGolesFueraTrasProrroga;
    p.m_bProrrogaJugada = control.m_bProrrogaJugada;
    p.m_nIdaLocal = static_cast<uint8_t>(control.m_anIda[0]);
    p.m_nIdaVisitante = static_cast<uint8_t>(control.m_anIda[1]);
    return p.Ganador();
}

}  // namespace

// The live match's winner, counted in one pass over its events and worked out on the thread's own
// record, against a new record with the score counted event by event: single matches and second
// legs, own goals, shoot-outs, away goals before and after extra time, a neutral venue, both sides
// of one club; one after another, so that one match's rules left in the thread's record would show.
TEST(GanadorVivo, ComoUnRegistroNuevo)
{
    std::mt19937 g(2024);
    auto hasta = [&g](int n) { return static_cast<int>(g() % static_cast<uint32_t>(n)); };
    int abiertos = 0, decididos = 0;
    for (int caso = 0; caso < 4000; ++caso) {
        SCOPED_TRACE(caso);
        auto control = std::make_unique<CControlPartido>();
        control->m_aEquipos[0].m_nId = 100;
        control->m_aEquipos[1].m_nId = hasta(20) == 0 ? 100 : 200;
        control->m_bPenaltis = static_cast<uint8_t>(hasta(2));
        control->m_bPenaltisJugados = static_cast<uint8_t>(hasta(2));
        control->m_bCampoNeutral = static_cast<uint8_t>(hasta(4) == 0);
        control->m_bGolesFueraTrasProrroga = static_cast<uint8_t>(hasta(2));
        control->m_bProrrogaJugada = static_cast<uint8_t>(hasta(2));
        if (hasta(2)) {
            control->m_anIda[0] = hasta(4);
            control->m_anIda[1] = hasta(4);
        }
        const int eventos = hasta(12);
        for (int i = 0; i < eventos; ++i) {
            const uint16_t equipo = hasta(8) == 0 ? 300 : (hasta(2) ? 100 : 200);
            const int tipo = hasta(3) == 0 ? CEventoControl::kPenalti : hasta(4);
            control->AnadirEvento(tipo, 1 + hasta(40), static_cast<uint8_t>(hasta(6) == 0), equipo, 7, 0);
        }
        const int esperado = GanadorLlano(*control);
        ASSERT_EQ(control->Ganador(), esperado);
        const int gl = hasta(5), gv = hasta(5);
        control->m_aEventos.RemoveAll();
        for (int i = 0; i < eventos; ++i)
            if (hasta(2))
                control->AnadirEvento(CEventoControl::kPenalti, 0, 0, hasta(2) ? 100 : 200, 7, 0);
        const int esperadoMarcador = [&] {
            auto copia = std::make_unique<CControlPartido>();
            copia->m_aEquipos[0].m_nId = control->m_aEquipos[0].m_nId;
            copia->m_aEquipos[1].m_nId = control->m_aEquipos[1].m_nId;
            copia->m_bPenaltis = control->m_bPenaltis;
            copia->m_bPenaltisJugados = control->m_bPenaltisJugados;
            copia->m_bCampoNeutral = control->m_bCampoNeutral;
            copia->m_bGolesFueraTrasProrroga = control->m_bGolesFueraTrasProrroga;
            copia->m_bProrrogaJugada = control->m_bProrrogaJugada;
            copia->m_anIda[0] = control->m_anIda[0];
            copia->m_anIda[1] = control->m_anIda[1];
            for (const CEventoControl& e : control->m_aEventos)
                copia->m_aEventos.Anadir(e);
            // The given score as goals of each side.
            for (int i = 0; i < gl; ++i)
                copia->AnadirEvento(CEventoControl::kPrimeraParte, 1, 0, copia->m_aEquipos[0].m_nId, 7, 0);
            for (int i = 0; i < gv; ++i)
                copia->AnadirEvento(CEventoControl::kPrimeraParte, 1, 0, copia->m_aEquipos[1].m_nId, 7, 0);
            return copia->m_aEquipos[0].m_nId == copia->m_aEquipos[1].m_nId ? -1 : GanadorLlano(*copia);
        }();
        if (esperadoMarcador >= 0) {
            ASSERT_EQ(control->GanadorConMarcador(gl, gv), esperadoMarcador);
        }
        (esperado == 0 ? abiertos : decididos) += 1;
    }
    EXPECT_GT(abiertos, 500);
    EXPECT_GT(decididos, 500);
}
