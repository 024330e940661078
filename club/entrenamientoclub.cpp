// CEntrenamientoClub: sessions, the daily step, progress and the weekly review.
#include "club/entrenamientoclub.h"

#include "club/humanoequipoclub.h"
#include "core/contexto.h"
#include "core/empleados.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "platform/lienzo/flujo.h"
#include "platform/win/crt.h"

namespace {

// Keeps a club's training plan and turns it into changes of the players' attributes. The plan is
// one list of player and exercise per staff group and session, stored at group * kNumSesiones +
// session. PasoDiario first wears down each player's progress counters, then trains those assigned
// to that day's sessions; AplicarProgreso later converts the counters into attribute points.
// RevisionSemanal scores the plan, sends notices and may injure an overloaded player. Staff
// pointers are cached, so ActualizarEmpleados must run before code that tests which groups are
// active.
constexpr int kCargas[29] = {-1, 2, 2, 2, 1, 4, 4, 2, 0, 1, 0, 0, 3, -1, -2,
                             -3, 1, 1, 4, 4, 0, 1, 1, 0, 3, -1, -2, -3, -1};

// The counter that loses the wear of a kind 0..20 (0 none).
int ContadorDesgaste(uint32_t clase)
{
    // Several kinds share a counter, which makes its wear likelier: counters 2 and 3 are each hit
    // by three of the 21 kinds, counter 4 by one.
    static constexpr int kTabla[21] = {1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 3, 3, 7, 6, 1, 3, 2, 2, 2};
    return clase < 21 ? kTabla[clase] : 0;
}

// Teams with ids from 10000 up count as fully staffed: GrupoActivo accepts them without employees
// and PasoDiario gives them an effect of 10.
bool IdAlto(const CEquipo* equipo)
{
    return equipo && equipo->m_nId >= 10000;
}

// One line of the automatic plan: the staff kind it needs (-1: decided with the line above), the
// lines of the squad it takes (bit per demarcation: 1 goalkeepers, 2 defenders, 4 midfielders,
// 8 forwards), the session and the exercise code.
struct SLineaAutomatica {
    int personal;
    unsigned lineas;
    int sesion;
    uint32_t codigo;
};
constexpr int kMismaLinea = -1;
constexpr unsigned kPor = 1, kDef = 2, kMed = 4, kDel = 8;
// Row order matters: a kMismaLinea row takes the staff decision of the row before it, so the pair
// must stay together. Sessions run three to a day from day 0, so session 4 is the second of day 1,
// and the plan leaves day 6 free.
constexpr SLineaAutomatica kPlanAutomatico[] = {
    {3, kPor, 0, 16},
    {1, kDef, 0, 3},
    {0, kMed, 0, 4},
    {1, kDel, 0, 8},
    {3, kPor, 1, 17},
    {1, kDef | kMed | kDel, 1, 10},
    {0, kPor, 4, 24},
    {kMismaLinea, kDef | kMed | kDel, 4, 12},
    {4, kPor | kDef | kMed | kDel, 5, 15},
    {3, kPor, 6, 26},
    {1, kDef | kMed | kDel, 6, 1},
    {3, kPor, 7, 22},
    {1, kDef | kMed | kDel, 7, 2},
    {0, kPor, 10, 24},
    {kMismaLinea, kDef | kMed | kDel, 10, 12},
    {2, kPor, 11, 25},
    {kMismaLinea, kDef | kMed | kDel, 11, 13},
    {2, kPor | kDef | kMed | kDel, 12, 5},
    {2, kPor | kDef | kMed, 13, 6},
    {1, kDel, 13, 7},
    {1, kDel, 15, 9},
    {kMismaLinea, kDef | kMed, 15, 11},
    {3, kPor, 15, 9},
};

}  // namespace

// Adds one session's effect to the counters. PasoDiario passes a from 0 to 3, and b = a + 1 makes
// the main counter gain even when a is 0. Code 1 with a = 3 gives +4 to counter 1, +3 to counter 2
// and -12 to counter 3. Codes not listed change nothing.
void CProgresoEntrenamiento::Entrenar(uint32_t codigo, int a)
{
    const int b = a + 1;  // a'
    switch (codigo) {
    case 1: Contador(1) += b; Contador(2) += a; Contador(3) -= 4 * a; break;
    case 2: Contador(1) += a; Contador(4) += a; Contador(2) += a; Contador(3) -= 4 * a; break;
    case 3: Contador(5) += b; Contador(6) += a; Contador(7) += a; Contador(2) += a; Contador(3) -= 4 * a; break;
    case 4: Contador(1) += a; Contador(8) += b; Contador(2) += a; Contador(3) -= 4 * a; break;
    case 5:
    case 18: Contador(7) += b; Contador(2) += b; Contador(3) -= b; break;
    case 6:
    case 19: Contador(6) += b; Contador(2) += b; Contador(3) -= b; break;
    case 7: Contador(6) += a; Contador(4) += a; Contador(2) += a; Contador(3) -= 4 * a; break;
    case 8: Contador(9) += b; Contador(1) += a; Contador(2) += a; Contador(3) -= 4 * a; break;
    case 9: Contador(10) += b; Contador(2) += a; Contador(3) -= 4 * a; break;
    case 10: Contador(11) += b; Contador(9) += a; Contador(1) += a; Contador(2) += a; Contador(3) -= 4 * a; break;
    case 11: Contador(12) += b; Contador(9) += a; Contador(1) += a; Contador(2) += a; Contador(3) -= 4 * a; break;
    // Integer division means that, with a up to 3, the broad gain comes only at a = 3, as +1 each,
    // while counter 2 loses at least 1 at any a.
    case 12:
        Contador(1) += a / 3;
        for (int n = 4; n <= 14; ++n)
            Contador(n) += a / 3;
        Contador(2) -= a / 2 + 1;
        Contador(3) -= 4 * a;
        break;
    // Unlike the harder exercises, this one raises counter 3 and pays for it with counters 1, 4
    // and 8.
    case 13:
        Contador(7) += a; Contador(6) += a; Contador(2) += a; Contador(3) += a;
        Contador(1) -= a; Contador(4) -= a; Contador(8) -= a;
        break;
    case 14:
    case 26: Contador(6) += a; Contador(3) += a; break;
    case 15:
    case 27: Contador(7) += a; Contador(3) += a; break;
    case 16:
        Contador(1) += a; Contador(7) += a; Contador(6) += a; Contador(2) += a; Contador(14) += a;
        Contador(3) -= b;
        break;
    case 17: Contador(2) += a; Contador(1) += a; Contador(3) -= b; break;
    case 20:
    case 21:
    case 22:
    case 23: Contador(14) += b; Contador(1) += a; Contador(2) += a; Contador(3) -= a; break;
    case 24:
        Contador(1) += a; Contador(6) += a; Contador(7) += a; Contador(13) += a; Contador(14) += a;
        Contador(2) += b; Contador(3) -= b;
        break;
    case 25:
        Contador(6) += a; Contador(7) += a; Contador(2) += a; Contador(3) -= a;
        Contador(1) -= a; Contador(14) -= a; Contador(8) -= a;
        break;
    // The two rest codes. GrupoDeEjercicio gives them no group, so AsignarJugador does not store
    // them.
    case 0:
    case 28: Contador(3) += b; break;
    default: break;
    }
}

namespace {

int Acotar(int v, int minimo, int maximo)
{
    return v < minimo ? minimo : (v > maximo ? maximo : v);
}

}  // namespace

// Turns the whole points gathered in each counter into attribute changes and leaves the remainder
// for next time. Running it again at once finds k = 0, so no point is counted twice.
void CProgresoEntrenamiento::Aplicar(CJugador& jugador, uint32_t idEquipo)
{
    // Counter -> attribute: skill number (1..10), or 0 for Y (form), -1 for
    // Z (match condition), -2 for the free kick of the player's side (the
    // left one for a left-footed player), -3 for penalties.
    struct CDestino {
        // m_nSube and m_nBaja are how far training may take a skill above and below its original
        // value: {4, 3, 10} lets skill 4 rise 3 and fall 10. Entries with a number of 0 or less do
        // not use them.
        int m_nCualidad, m_nSube, m_nBaja;
    };
    static constexpr int kFaltaDeSuLado = -2;
    static constexpr int kPenaltis = -3;
    static constexpr CDestino kDestinos[kNumContadores] = {
        {4, 3, 10}, {0, 0, 0},  {-1, 0, 0}, {8, 3, 8},  {6, 3, 8},  {1, 3, 8},  {2, 5, 15},
        {7, 3, 8},  {10, 3, 8}, {9, 3, 8},  {kFaltaDeSuLado, 0, 0}, {kPenaltis, 0, 0}, {3, 7, 25}, {5, 3, 6},
    };
    for (int c = 0; c < kNumContadores; ++c) {
        int32_t& v = m_anContadores[c];
        // A counter exactly at neutral takes the falling branch with k = 0, which changes nothing
        // unless the attribute lies below its floor.
        const bool sube = v > kNeutro;
        const int k = sube ? (v - kNeutro) / kPuntosPorPunto : (kNeutro - v) / kPuntosPorPunto;
        // Moves the counter back towards neutral by the points spent: two and a half steps above
        // it gives +2 and leaves half a step.
        v += sube ? -kPuntosPorPunto * k : kPuntosPorPunto * k;
        const CDestino& d = kDestinos[c];
        // Rising, the attribute stops at its ceiling; falling, at its floor
        // (so with k = 0 one beyond either bound is brought back to it).
        auto mover = [&](int actual, int techo, int suelo) {
            return sube ? (actual + k > techo ? techo : actual + k) : (actual - k < suelo ? suelo : actual - k);
        };
        if (d.m_nCualidad > 0) {
            const int i = d.m_nCualidad - 1;
            // The bounds come from the original skill, not the current one, so repeated training
            // cannot push the limit further. An original 97 that may rise 3 stops at 99; an
            // original 60 that may fall 10 stops at 50.
            const int base = jugador.m_aOriginales[i];
            const int techo = base + d.m_nSube > 99 ? 99 : base + d.m_nSube;
            const int suelo = base - d.m_nBaja < 1 ? 1 : base - d.m_nBaja;
            // The outer clamp wins over a low floor: an original 8 that may fall 10 has a floor of
            // 1, yet the skill stays at 5 or more.
            jugador.SetCualidad(i, static_cast<uint8_t>(Acotar(mover(jugador.GetCualidad(i), techo, suelo), 5, 99)));
        } else if (d.m_nCualidad == 0) {
            jugador.m_nForma = static_cast<uint8_t>(Acotar(mover(jugador.m_nForma, 99, 1), 5, 99));
        } else if (d.m_nCualidad == -1) {
            int valor = mover(jugador.m_nForma2, 99, 1);
            if (idEquipo >= 10000) {
                // For these teams the value is kept only when it beats a draw of 55 to 74;
                // otherwise a second draw replaces it. Either way the result is at least 55.
                const int t = 55 + klb_rand() % 20;
                valor = t < valor ? valor : 55 + klb_rand() % 20;
            }
            jugador.m_nForma2 = static_cast<uint8_t>(valor);
        } else {
            // A reference, so the assignment below writes into the player's own field. These two
            // values are held to 1..99, without the minimum of 5 used for skills and form.
            uint8_t& valor = d.m_nCualidad == kPenaltis ? jugador.m_nPenaltis : jugador.FaltaDeSuLado();
            valor = static_cast<uint8_t>(mover(valor, 99, 1));
        }
    }
}

CEntrenamientoClub::CEntrenamientoClub(CEquipo* equipo) : m_pEquipo(equipo)
{
    ActualizarEmpleados();
}

// The progress records belong to this object and are freed here; the team and the employees are
// borrowed pointers.
CEntrenamientoClub::~CEntrenamientoClub()
{
    for (CProgresoEntrenamiento* p : m_aProgreso)
        delete p;
}

// Gives the staff group, 0 to 4, that an exercise is stored under, or -1 for a code that belongs
// to none, such as 0 or 28.
int CEntrenamientoClub::GrupoDeEjercicio(uint32_t codigo)
{
    switch (codigo) {
    case 4: case 10: case 12: return 0;
    case 1: case 2: case 3: case 7: case 8: case 9: case 11: return 1;
    case 5: case 6: case 13: return 2;
    case 14: case 15: return 4;
    default: return (codigo >= 16 && codigo <= 27) ? 3 : -1;
    }
}

// Codes 13 to 15 and 25 to 28 carry negative loads, so they offset hard sessions in the weekly
// sum: 12 and 15 together give 3 - 3 = 0. A code above 28 weighs 0.
int CEntrenamientoClub::CargaEjercicio(uint32_t codigo)
{
    return codigo <= 28 ? kCargas[codigo] : 0;
}

// Refreshes the cached staff from the club's office. Without a team or an office every slot
// becomes null, so a stale employee is not used after he has gone.
void CEntrenamientoClub::ActualizarEmpleados()
{
    const CHumanoEquipoClub* oficina = m_pEquipo ? OficinaClub(*m_pEquipo) : nullptr;
    for (int g = 0; g < kNumGrupos; ++g)
        m_apEmpleados[g] = oficina ? oficina->GetEmpleado(g) : nullptr;
}

bool CEntrenamientoClub::GrupoActivo(int grupo) const
{
    return IdAlto(m_pEquipo) || m_apEmpleados[grupo] != nullptr;
}

void CEntrenamientoClub::QuitarDeSesion(uint32_t jugador, int sesion)
{
    if (sesion < 0 || sesion >= kNumSesiones)
        return;
    for (int g = 0; g < kNumGrupos; ++g) {
        CLista<CSesionEntrenamiento>& lista = m_aSesiones[g * kNumSesiones + sesion];
        // Walks backwards because removing an entry shifts the later ones down; going forwards
        // would skip the one after it.
        for (int i = lista.GetNum() - 1; i >= 0; --i)
            if (lista[i].m_nJugador == jugador)
                lista.RemoveAt(i);
    }
}

// Clearing the session in all groups first keeps a player to one exercise per session, even when
// the new one belongs to another group. A code without a group therefore just takes him out of the
// session.
void CEntrenamientoClub::AsignarJugador(uint32_t jugador, int sesion, uint32_t codigo)
{
    if (sesion < 0 || sesion >= kNumSesiones)
        return;
    QuitarDeSesion(jugador, sesion);
    const int grupo = GrupoDeEjercicio(codigo);
    if (grupo < 0)
        return;
    CSesionEntrenamiento entrada;
    entrada.m_nJugador = jugador;
    entrada.m_nEjercicio = codigo;
    m_aSesiones[grupo * kNumSesiones + sesion].Anadir(entrada);
}

int CEntrenamientoClub::AsignarJugadores(const CLista<CJugador*>& jugadores, int sesion, uint32_t codigo)
{
    for (const CJugador* j : jugadores)
        if (j)
            AsignarJugador(j->m_nId, sesion, codigo);
    // Counts the whole list handed in, null entries included.
    return jugadores.GetNum();
}

// Clears his sessions but not his progress record, so what he has gathered can still be applied.
void CEntrenamientoClub::QuitarJugador(uint32_t jugador)
{
    for (int s = 0; s < kNumSesiones; ++s)
        QuitarDeSesion(jugador, s);
}

void CEntrenamientoClub::VaciarGrupo(int grupo)
{
    if (grupo < 0 || grupo >= kNumGrupos)
        return;
    for (int s = 0; s < kNumSesiones; ++s)
        m_aSesiones[grupo * kNumSesiones + s].RemoveAll();
}

// Tells whether the player has at least one entry, not how many. kSesionCualquiera searches the
// whole week.
bool CEntrenamientoClub::ContarAsignaciones(uint32_t jugador, int sesion) const
{
    for (int s = 0; s < kNumSesiones; ++s) {
        if (sesion != kSesionCualquiera && s != sesion)
            continue;
        for (int g = 0; g < kNumGrupos; ++g)
            for (const CSesionEntrenamiento& e : m_aSesiones[g * kNumSesiones + s])
                if (e.m_nJugador == jugador)
                    return true;
    }
    return false;
}

// Returns 0 when he has no exercise in the session or the session is out of range. If a loaded
// plan holds him in several groups, the highest group wins.
uint32_t CEntrenamientoClub::GetEjercicioJugador(uint32_t jugador, int sesion) const
{
    uint32_t codigo = 0;
    if (sesion < 0 || sesion >= kNumSesiones)
        return 0;
    for (int g = 0; g < kNumGrupos; ++g)
        for (const CSesionEntrenamiento& e : m_aSesiones[g * kNumSesiones + sesion])
            if (e.m_nJugador == jugador)
                codigo = e.m_nEjercicio;
    return codigo;
}

int CEntrenamientoClub::ContarAsignados(int sesion, int grupo) const
{
    if (sesion < 0 || sesion >= kNumSesiones)
        return 0;
    int n = 0;
    for (int g = 0; g < kNumGrupos; ++g)
        if (grupo == kTodosGrupos || g == grupo)
            n += m_aSesiones[g * kNumSesiones + sesion].GetNum();
    return n;
}

// With crear the result is not null, as a missing record is made and added to the list; without
// it, a player who has no record gives null.
CProgresoEntrenamiento* CEntrenamientoClub::BuscarProgreso(uint32_t jugador, bool crear)
{
    for (CProgresoEntrenamiento* p : m_aProgreso)
        if (p->m_nJugador == jugador)
            return p;
    if (!crear)
        return nullptr;
    auto* p = new CProgresoEntrenamiento;
    p->m_nJugador = jugador;
    AnadirPropio(m_aProgreso, p);
    return p;
}

// Runs one day, 0 to 6. The order matters: staff are refreshed before the groups are tested, and
// wear comes before training, for the whole squad whether assigned or not.
void CEntrenamientoClub::PasoDiario(int dia, CEquipo* equipo)
{
    if (!equipo || dia < 0 || dia > 6)
        return;
    m_pEquipo = equipo;
    ActualizarEmpleados();
    ++m_nDiasInactivo;
    for (int i = 0; i < equipo->GetNumJugadores(); ++i) {
        CJugador* j = equipo->GetJugador(i);
        if (!j)
            continue;
        CProgresoEntrenamiento* p = BuscarProgreso(j->m_nId, true);
        int cantidad = 0;
        uint32_t clase = 0;
        if (j->EstaLesionado()) {
            // An injured player loses 2 to 9 points, and 21 of the 22 kinds drawn reach a counter;
            // for a fit one it is 21 of 35.
            cantidad = klb_rand() % 8 + 2;
            clase = static_cast<uint32_t>(klb_rand() % 22);
        } else {
            // Up to 15 idle days n is at most 4, so the loss is a steady 4. From day 16 n is 5 or
            // more, and a first draw of 4 or above is replaced by a new one from 0 to n - 1, which
            // allows larger losses as idleness goes on.
            const int n = static_cast<int>(m_nDiasInactivo / 4 + 1);
            const int primera = klb_rand() % n;
            cantidad = primera >= 4 ? klb_rand() % n : 4;
            clase = static_cast<uint32_t>(klb_rand() % 35);
        }
        if (const int contador = ContadorDesgaste(clase))
            p->Contador(contador) -= cantidad;
    }
    for (int g = 0; g < kNumGrupos; ++g) {
        if (!GrupoActivo(g))
            continue;
        const uint32_t e = IdAlto(equipo) ? 10 : (m_apEmpleados[g] ? m_apEmpleados[g]->GetEfecto() : 0);
        // Day 2 covers sessions 6, 7 and 8.
        for (int s = 3 * dia; s < 3 * dia + 3; ++s) {
            CLista<CSesionEntrenamiento>& lista = m_aSesiones[g * kNumSesiones + s];
            const uint32_t n = static_cast<uint32_t>(lista.GetNum());
            // An overloaded coach trains less: the cap falls by steps of the
            // players beyond his effect (3 up to 3 over, 2 up to 6 over, then 1).
            int h = 4;
            // With an effect of 10, up to 10 entries leave h at 4, 11 to 13 give 3, 14 to 16 give
            // 2 and 17 or more give 1. At 1 the draw is 0, so an exercise brings just its fixed
            // part.
            if (e < n)
                h = e + 3 >= n ? 3 : e + 6 >= n ? 2 : 1;
            for (int i = 0; i < lista.GetNum(); ++i) {
                const CSesionEntrenamiento entrada = lista[i];
                CProgresoEntrenamiento* p = BuscarProgreso(entrada.m_nJugador, true);
                const CJugador* j =
                    CContextoJuego::m_pListaJugadores ? CContextoJuego::m_pListaJugadores->GetJugador(entrada.m_nJugador)
                                                      : nullptr;
                // An injured player gets no benefit from the session; one not found in the game's
                // player list is still trained.
                if (!j || !j->EstaLesionado())
                    p->Entrenar(entrada.m_nEjercicio, klb_rand() % h);
                // Any entry in an active group ends the idle run, even when its player is injured.
                m_nDiasInactivo = 0;
            }
        }
    }
}

// Lays the plan for the whole squad over the present one: players get new exercises in the
// sessions it covers, and the other sessions stay. It relies on the staff already cached.
void CEntrenamientoClub::PlanAutomatico(const CEquipo& equipo)
{
    PlanAutomaticoDe(equipo, nullptr);
}

void CEntrenamientoClub::PlanAutomaticoDe(const CEquipo& equipo, const CJugador* solo)
{
    const bool nacional = IdAlto(&equipo);
    // Lives outside the loop so that a kMismaLinea row can inherit the answer of the row above.
    bool activa = false;
    for (const SLineaAutomatica& l : kPlanAutomatico) {
        if (l.personal != kMismaLinea)
            activa = nacional || m_apEmpleados[l.personal] != nullptr;
        if (!activa)
            continue;
        CLista<CJugador*> jugadores;
        // Bit d of the row stands for demarcation d, so a mask of 6 gathers defenders (1) and
        // midfielders (2). Each one is walked until the lookup returns null.
        for (int d = 0; d < 4; ++d)
            if (l.lineas & (1u << d))
                for (int n = 0;; ++n) {
                    CJugador* j = equipo.BuscarJugadorPorDemarcacion(d, n);
                    if (!j)
                        break;
                    if (!solo || j == solo)
                        jugadores.Anadir(j);
                }
        AsignarJugadores(jugadores, l.sesion, l.codigo);
    }
}

// Gives a player without sessions the week of the first teammate in his position who has some. If
// such teammates exist but none trains, he is left without sessions too; the automatic plan serves
// only when nobody else plays there.
void CEntrenamientoClub::UnirAlPlan(const CEquipo& equipo, const CJugador& jugador)
{
    if (ContarAsignaciones(jugador.m_nId, kSesionCualquiera))
        return;
    bool companeros = false;
    for (int n = 0;; ++n) {
        const CJugador* c = equipo.BuscarJugadorPorDemarcacion(jugador.m_nDemarcacion, n);
        if (!c)
            break;
        if (c == &jugador)
            continue;
        companeros = true;
        if (!ContarAsignaciones(c->m_nId, kSesionCualquiera))
            continue;
        for (int s = 0; s < kNumSesiones; ++s)
            for (int g = 0; g < kNumGrupos; ++g)
                for (const CSesionEntrenamiento& e : m_aSesiones[g * kNumSesiones + s])
                    if (e.m_nJugador == c->m_nId) {
                        AsignarJugador(jugador.m_nId, s, e.m_nEjercicio);
                        // Must leave the list at once: the assignment above may have added to the
                        // very list being walked, which could invalidate the iteration.
                        break;
                    }
        return;
    }
    if (!companeros) {
        // PlanAutomaticoDe reads the cached staff, so it is refreshed first.
        ActualizarEmpleados();
        PlanAutomaticoDe(equipo, &jugador);
    }
}

bool CEntrenamientoClub::PlanVacio() const
{
    for (const CLista<CSesionEntrenamiento>& lista : m_aSesiones)
        if (!lista.IsEmpty())
            return false;
    return true;
}

// Replaces this plan with the entries of the earlier one whose players are in the given squad;
// progress is not carried over. The two must be different objects, since each list is emptied
// before it is copied.
void CEntrenamientoClub::HeredarPlan(const CEntrenamientoClub& anterior, const CEquipo& equipo)
{
    for (int i = 0; i < kNumGrupos * kNumSesiones; ++i) {
        m_aSesiones[i].RemoveAll();
        for (const CSesionEntrenamiento& e : anterior.m_aSesiones[i])
            if (equipo.BuscarJugador(e.m_nJugador))
                m_aSesiones[i].Anadir(e);
    }
}

void CEntrenamientoClub::AplicarProgreso(CJugador& jugador)
{
    // Without a team the id is 0, which keeps Aplicar off its special rule for ids from 10000.
    const uint32_t idEquipo = m_pEquipo ? m_pEquipo->m_nId : 0;
    for (CProgresoEntrenamiento* p : m_aProgreso)
        if (p->m_nJugador == jugador.m_nId)
            p->Aplicar(jugador, idEquipo);
}

// Scores the week from 0 to 255. Each player who trains brings 64 / n, and up to 192 / n more for
// a good balance of load and sessions. With 24 players all well trained: 24 * 2 + 24 * 8 = 240.
uint8_t CEntrenamientoClub::RevisionSemanal(CEquipo& equipo)
{
    m_pEquipo = &equipo;
    ActualizarEmpleados();
    const int n = equipo.GetNumJugadores();
    // An empty squad scores nothing and counts as wholly idle, notices included.
    const int b = n > 0 ? 192 / n : 0;
    int activos = 0, inactivos = 0;
    int puntos = 0;
    CLista<CJugador*> sobrecargados;
    for (int i = 0; i < n; ++i) {
        CJugador* j = equipo.GetJugador(i);
        if (!j)
            continue;
        // L sums the exercise loads and k counts the sessions. Entries of a group without staff
        // are left out, so a player assigned only there counts as idle.
        int L = 0, k = 0;
        for (int g = 0; g < kNumGrupos; ++g) {
            if (!GrupoActivo(g))
                continue;
            for (int s = 0; s < kNumSesiones; ++s)
                for (const CSesionEntrenamiento& e : m_aSesiones[g * kNumSesiones + s])
                    if (e.m_nJugador == j->m_nId) {
                        L += CargaEjercicio(e.m_nEjercicio);
                        ++k;
                    }
        }
        if (k == 0) {
            ++inactivos;
            continue;
        }
        ++activos;
        // Full marks need a load of 6 to 14 over 6 to 9 sessions. With b = 8, light training earns
        // 2 and overload 1.
        if (L > 5 && L < 15 && k > 5 && k < 10)
            puntos += b;
        else if (L < 10 && k < 7)
            puntos += b / 3;  // light training earns a third
        // Overload needs more than 12 sessions and both branches above need fewer than 10, so no
        // player is counted twice.
        if ((L > 16 && k > 12) || (k > 15 && L > 12)) {
            puntos += b / 5;  // overloaded: a fifth, and the board hears of it
            sobrecargados.Anadir(j);
        }
    }
    // A squad of one shows why the cap is needed: 64 + 192 = 256, which a byte would store as 0.
    const int total = n > 0 ? (64 / n) * activos + puntos : 0;
    // A full mark would wrap the byte to nothing.
    const uint8_t nota = static_cast<uint8_t>(total > 255 ? 255 : total);
    const COpciones* opciones = CContextoJuego::m_pOpciones;
    if (!opciones || !opciones->GetOpcion(OPCION_AMISTOSO)) {
        const uint32_t w = CContextoJuego::m_nSemana;
        // Some idle, not all: at least 7 players, on weeks 14, 21, 28 and so on. The next test
        // handles a wholly idle squad, every twelfth week from 12, so the two exclude each other.
        if (inactivos > 6 && inactivos < n && w % 7 == 0 && w > 10)
            EnviarAvisoEquipo(equipo, 1515);
        if (equipo.m_nId < 10000 && inactivos == n && w % 12 == 0 && w > 10)
            EnviarAvisoEquipo(equipo, 1514);
        // From week 12, every fourth week. A single overloaded player is named in the notice;
        // several share a general one.
        if (!sobrecargados.IsEmpty() && w % 4 == 0 && w > 10) {
            CNXAviso aviso;
            if (sobrecargados.GetNum() == 1)
                aviso.IniciarValores(1513, sobrecargados[0]->m_nId, 0);
            else
                aviso.Iniciar(1516);
            EnviarAvisoEquipo(equipo, aviso);
            // One time in eight the warning comes true: a random player from the overloaded list
            // is announced as injured and then given an injury.
            if (klb_rand() % 8 == 0) {
                CJugador* j = sobrecargados[klb_rand() % sobrecargados.GetNum()];
                CNXAviso lesion;
                lesion.IniciarValores(1517, j->m_nId, 0);
                EnviarAvisoEquipo(equipo, lesion);
                j->m_Lesion.GenerarTipo();
            }
        }
    }
    return nota;
}

// Replaces the lists as it reads, so after a false return the plan may be partly loaded. Progress
// records are neither read nor cleared.
bool CEntrenamientoClub::Leer(CNXInputStream& f)
{
    for (CLista<CSesionEntrenamiento>& lista : m_aSesiones) {
        lista.RemoveAll();
        uint32_t n = 0;
        if (f.Read(n) != 4)
            return false;
        // Each entry takes 5 bytes, a u32 player and a u8 exercise. Checking the count before
        // SetSize keeps a damaged one from asking for a huge list, and dividing avoids the
        // overflow that n * 5 could cause.
        if (n > static_cast<uint32_t>(f.GetSize() - f.GetPosition()) / 5)
            return false;  // a count beyond the data is damage
        lista.SetSize(static_cast<int>(n));
        for (CSesionEntrenamiento& e : lista) {
            uint8_t codigo = 0;
            f.Read(e.m_nJugador);
            f.Read(codigo);
            e.m_nEjercicio = codigo;
        }
    }
    return !f.HasError();
}

// Writes the lists by group, then session, without storing how many there are, so changing
// kNumGrupos or kNumSesiones changes the saved form. The exercise fits in a byte, as stored codes
// go up to 27.
void CEntrenamientoClub::Escribir(CNXOutputStream& f) const
{
    for (const CLista<CSesionEntrenamiento>& lista : m_aSesiones) {
        f.WriteOrThrow(static_cast<uint32_t>(lista.GetNum()));
        for (const CSesionEntrenamiento& e : lista) {
            f.WriteOrThrow(e.m_nJugador);
            f.WriteOrThrow(static_cast<uint8_t>(e.m_nEjercicio));
        }
    }
}
