// CEquipoSim: the side's players from the live match object, their spots in a four-four-two shape,
// restart takers and the team's tick.
#include "simulator/behaviour/equiposim.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "competitions/controlpartido.h"
#include "platform/lienzo/aleatorio.h"
#include "simulator/cargador.h"
#include "simulator/simulador.h"

namespace {

// Spots of a side attacking +x, as fractions of the half-length and half-width.
constexpr float kSitiosEquipo[11][2] = {
    {-0.96f, 0.0f},
    {-0.62f, -0.62f}, {-0.68f, -0.22f}, {-0.68f, 0.22f}, {-0.62f, 0.62f},
    {-0.32f, -0.66f}, {-0.36f, -0.2f}, {-0.36f, 0.2f}, {-0.32f, 0.66f},
    {-0.1f, -0.22f}, {-0.06f, 0.18f},
};
// The position code each of those spots plays when the entry brings none: goalkeeper, right back,
// right and left centre backs, left back, right midfielder, defensive midfielder, playmaker, left
// midfielder, centre forward, left inside forward.
constexpr int kPuestoSitio[11] = {1, 2, 6, 5, 3, 7, 15, 10, 11, 9, 18};

}  // namespace

void CEquipoSim::SeleccionarTactica(int n)
{
    // Out-of-range requests are pulled to the nearest end rather than refused: -2 selects tactic 0
    // and 7 selects tactic 3.
    m_nTactica = n < 0 ? 0 : (n > 3 ? 3 : n);
}

void CEquipoSim::ReiniciarJugadores()
{
    for (int i = 0; i < m_nNumJugadores && i < kMaxJugadores; ++i)
        m_aJugadores[i].Reiniciar();
}

// Works on players that already exist, so it does nothing before CrearJugadores has run or without
// a side block. Only the formation points change; position on the pitch, energy and counters stay
// as they are.
void CEquipoSim::RecargarPuntos()
{
    if (!m_pBloque || !m_bJugadoresCreados)
        return;
    // In replay mode the points are left alone, under the same test CrearJugadores uses before
    // loading them.
    if (m_pSim && m_pSim->Control() && m_pSim->Control()->m_Opciones.m_nModo == COpcionesPartido::kModoRepeticion)
        return;
    for (int k = 0; k < m_nNumJugadores && k < CEquipoControl::kNumJugadores; ++k) {
        CJugadorSim& j = m_aJugadores[k];
        const CJugadorControl& e = m_pBloque->m_aJugadores[k];
        // The entry in slot k may belong to another man once the line-up has changed, while the
        // player object still carries the old id. Comparing ids keeps one man from taking
        // another's points.
        if (!e.Presente() || e.m_nId != j.m_Entrada.m_nId)
            continue;
        j.CargarPuntosZona(e);
        j.CargarPuntosBase(e);
    }
}

// Can run again during a match, for example after a change of line-up. The eleven objects are
// reused in place, so the order is fixed: save what the old players hold, reset each object, load
// the entry, then lay the saved values over it. It ends by placing everyone on the pitch.
void CEquipoSim::CrearJugadores()
{
    // Without a match object the spots are laid out for a pitch of 105 by 68 m.
    const float L2 = m_pSim ? m_pSim->m_fMitadLargo : 52.5f;
    const float W2 = m_pSim ? m_pSim->m_fMitadAncho : 34.0f;
    // Input slots of this side.
    m_nControladores = 0;
    // Every slot is emptied here and only the number of inputs is counted. Players get their
    // inputs back later through PonerEnRanura.
    for (int k = 0; k < kMaxControladores; ++k) {
        m_apControlado[k] = nullptr;
        if (m_pSim && m_pSim->m_abEquipoMando[k] == m_nLado)
            ++m_nControladores;
    }
    // The counters of players already on the pitch go to the carry-over table first, and the
    // metres each has run and the energy he has left stay with him: only a man coming on starts
    // with the share of it that the minute of the period takes.
    uint32_t idsRecorrido[kMaxJugadores] = {};
    // These are local copies because the loop below resets the objects they come from. They are
    // indexed by the old slot and matched by id, so a man who changed slot still finds his own
    // values.
    float recorridos[kMaxJugadores] = {};
    float energias[kMaxJugadores][2] = {};
    if (m_bJugadoresCreados) {
        GuardarFichas();
        for (int k = 0; k < kMaxJugadores; ++k) {
            idsRecorrido[k] = m_aJugadores[k].m_Entrada.m_nId;
            recorridos[k] = m_aJugadores[k].m_fRecorrido;
            energias[k][0] = m_aJugadores[k].m_fEnergia;
            energias[k][1] = m_aJugadores[k].m_fEnergiaMax;
        }
    }

    m_bJugadoresCreados = 1;
    m_nNumJugadores = kMaxJugadores;
    // These pointers and the queue refer to objects about to be reset to other men, so none may
    // survive into the new line-up.
    m_ColaEjecutores.clear();
    m_pDesignado = m_pMasAdelantado = m_pMasRetrasado = m_pMasCercanoBalon = nullptr;
    m_nPersecuciones = 0;
    m_nOrdenX = 0;
    SContextoValores ctx;
    if (m_pSim) {
        ctx.completas = m_pSim->m_bHabilidadesCompletas != 0;
        ctx.periodo = m_pSim->m_nPeriodo;
        ctx.ticksMitad = std::max(1, m_pSim->m_nTicksMitad);
        // At a period's end the clock still reads its last tick, but the next period has not
        // begun: a man coming on at the break starts it fresh.
        ctx.ticksPeriodo = m_pSim->m_nEstado == CSimulador::kFinPeriodo ? 0 : m_pSim->m_nTicksPeriodo;
    }
    // The last of the block's team values is passed on as the team adjustment; without a block the
    // context keeps its default.
    if (m_pBloque)
        ctx.ajusteEquipo = m_pBloque->m_anValores[CEquipoControl::kNumValores - 1];
    for (int k = 0; k < kMaxJugadores; ++k) {
        CJugadorSim& j = m_aJugadores[k];
        m_pPorEntrada[k] = nullptr;
        // The assignment wipes every field of the previous occupant, so all that must persist has
        // to be set again below. The slot defaults come first and the entry then overrides what it
        // knows.
        j = CJugadorSim();
        j.m_pEquipo = this;
        j.m_nEquipo = m_nLado;
        j.m_nIndice = k;
        j.m_Entrada.m_nCamiseta = static_cast<uint8_t>(k + 1);
        // Slot 1 on a 105 by 68 m pitch gets x = -0.62 * 52.5 = -32.55 and y = -0.62 * 34 =
        // -21.08. The spot is stored as for a side attacking +x; the playing direction is not
        // applied here.
        j.m_fXSitio = kSitiosEquipo[k][0] * L2;
        j.m_fYSitio = kSitiosEquipo[k][1] * W2;
        // Slot 0 is group 0, slots 1 to 4 group 1, slots 5 to 8 group 2 and the last two group 3.
        // A present entry replaces this below with its own value.
        j.m_nGrupo = k == 0 ? 0 : (k < 5 ? 1 : (k < 9 ? 2 : 3));
        j.m_nDemarcacion = kPuestoSitio[k];
        // A side without a block still gets eleven players on the pitch with the slot defaults,
        // but their m_pPorEntrada stays null, so GuardarFichas passes over them.
        if (!m_pBloque) {
            j.m_bEnCampo = 1;
            continue;
        }
        const CJugadorControl& e = m_pBloque->m_aJugadores[k];
        // An empty entry leaves a player object marked as out of the match, so slot numbers keep
        // matching between the block and the array.
        if (!e.Presente()) {
            j.m_bFueraPartido = 1;
            continue;
        }
        m_pPorEntrada[k] = &j;
        j.m_Entrada.m_nId = e.m_nId;
        j.CargarValores(e, ctx);
        // Done after CargarValores so that the saved distance and energy win over the freshly
        // loaded ones. An id of 0 means the old slot was empty and never matches.
        for (int i = 0; i < kMaxJugadores; ++i)
            if (idsRecorrido[i] != 0 && idsRecorrido[i] == e.m_nId) {
                j.m_fRecorrido = recorridos[i];
                j.m_fEnergia = energias[i][0];
                j.m_fEnergiaMax = energias[i][1];
            }
        if (!m_pSim || !m_pSim->Control() || m_pSim->Control()->m_Opciones.m_nModo != COpcionesPartido::kModoRepeticion)
        {
            j.CargarPuntosZona(e);
            j.CargarPuntosBase(e);
        }
        // The row is found by id, not by slot, and its id is set to -1 once taken, so the same
        // ticks cannot be handed to a second player.
        for (int32_t* a : m_aArrastre)
            if (a[0] == static_cast<int32_t>(e.m_nId)) {
                j.m_nTicksUltimoJugador = a[1];
                j.m_nTicksJugados = a[2];
                a[0] = -1;
                break;
            }
        // The counters so far (a rebuilt side keeps what its players did).
        for (int c = 0; c < kNumEstadisticasSim; ++c)
            j.m_anEstadisticas[c] = e.m_Estadisticas.m_anContador[c];
        // A longer name is cut to the buffer and still terminated; a null name becomes an empty
        // one.
        std::snprintf(j.m_Entrada.m_szNombre, sizeof j.m_Entrada.m_szNombre, "%s",
                      e.m_pszNombre ? e.m_pszNombre : "");
        j.m_nGrupo = std::clamp(static_cast<int>(e.m_nDemarcacion), 0, 3);
        // A position code outside the known range leaves the slot's default from kPuestoSitio in
        // force.
        if (e.m_nPosicion >= 1 && e.m_nPosicion <= kNumPuestosJugador)
            j.m_nDemarcacion = e.m_nPosicion;
        j.m_bDatoFichaB = e.m_bAmonestado;
        j.m_bFueraPartido = e.Disponible() ? 0 : 1;
        j.m_bEnCampo = j.m_bFueraPartido ? 0 : 1;
        // A value of 0 or less counts as not given and becomes 70; a given one is held within 30
        // to 100, so 12 becomes 30. The two ratings below follow the same rule.
        j.m_nPotencia = std::clamp(e.m_anExtra[5] > 0 ? e.m_anExtra[5] : 70, 30, 100);
        // A goalkeeper's shooting rating is low, but his goal kicks and throws carry: his power
        // value is his kicking, at least 75.
        if (k == 0)
            j.m_nPotencia = std::max(j.m_nPotencia, 75);
        j.m_nCentro = std::clamp(e.m_anExtra[2] > 0 ? e.m_anExtra[2] : 70, 30, 100);
        j.m_nCalidad = std::clamp(e.m_nMedia > 0 ? e.m_nMedia : 70, 30, 100);
        // 5.25 to 8.125 m/s by the pace value, per tick.
        const int ritmo = std::clamp(j.m_nVelocidad > 0 ? j.m_nVelocidad : 70, 0, 100);
        // The division by 30 turns metres per second into metres per tick. A pace of 70 gives 5.25
        // + 2.0125 = 7.2625 m/s, about 0.242 m a tick.
        j.m_fVelocidadMax = (5.25f + 2.875f * static_cast<float>(ritmo) / 100.0f) / 30.0f;
    }
    // Each player on the pitch moves as his own figure.
    for (int k = 0; k < kMaxJugadores; ++k) {
        CJugadorSim& j = m_aJugadores[k];
        // Men out of the match get no figure, and without a match object there are no animations
        // to build one from.
        if (j.m_bFueraPartido || !m_pSim)
            continue;
        const int velocidad = m_pBloque ? HabilidadFicha(m_pBloque->m_aJugadores[k], 1) : 70;
        j.CrearFigura(m_pSim->m_pAnimaciones.get(), velocidad);
    }
    // Has to be set before the pressure curve is built, since Crear reads it for the far end; it
    // also reads m_pPorEntrada, which the loop above filled. Placement comes last, when every
    // player has his spot and values.
    m_bLocal = m_pBloque && m_pBloque->m_bEnCasa ? 1 : 0;
    m_Presion.Crear(*this);
    ColocarJugadores();
}

// Builds the starting curve from the players that have an entry. AjustarPorMarcador later replaces
// its values, so this one holds only until the first EnviarEstadoJugadores.
void CPresionEquipo::Crear(const CEquipoSim& e)
{
    int topes = 0, n = 0;
    for (const CJugadorSim* j : e.m_pPorEntrada)
        if (j) {
            topes += j->m_nTope;
            ++n;
        }
    // Eleven caps adding up to 660 give 660 / 1100 = 0.6, while a total of 880 gives 0.8 and is
    // held at 0.7. With no players the start is 0, which also avoids dividing by zero.
    const float a = n ? std::min(0.7f, static_cast<float>(topes) / (100.0f * static_cast<float>(n))) : 0.0f;
    const float c = e.m_bLocal ? 0.2f : 0.0f;
    m_Curva = C2DRectaAcotada(1.0f, a, 40.0f, c);
    m_fDistanciaPresion = 50.0f;
    m_fFactorPresion = 0.5f;
}

void CPresionEquipo::AjustarPorMarcador(const CEquipoSim& e)
{
    // The level score is the default. Only here does playing at home matter: the weight falls from
    // 0.4 to 0.1 at home and to 0.2 away. Winning it runs from 0.3 to 0.1, losing from 0.5 to 0.2.
    float distancia = 50.0f, origen = 0.4f, direccion = e.m_bLocal ? -0.3f : -0.2f;
    if (e.Ganando()) {
        distancia = 30.0f;
        origen = 0.3f;
        direccion = -0.2f;
    } else if (e.Perdiendo()) {
        distancia = 60.0f;
        origen = 0.5f;
        direccion = -0.3f;
    }
    m_Curva.x0 = 1.0f;
    m_Curva.y0 = origen;
    // The curve is stored as a start and a run, so 39 from x0 = 1 ends at 40 m, and dy is the
    // change in weight over that run.
    m_Curva.dx = 39.0f;
    m_Curva.dy = direccion;
    m_fDistanciaPresion = distancia;
    m_fFactorPresion = 0.5f;
}

void CEquipoSim::EnviarEstadoJugadores(bool inmediato)
{
    (void)inmediato;  // the players' figures are advanced by their own step
    // Comes before the network checks, so the curve follows the score in a match without a session
    // as well.
    m_Presion.AjustarPorMarcador(*this);
    CSesionRedSim* red = m_pSim ? m_pSim->m_pSesionRed : nullptr;
    if (!red || m_pSim->m_nRolRed != 1)
        return;
    // At least 1, because it divides the tick below. With an interval of 3 the states go out on
    // ticks 0, 3, 6 and so on.
    const int intervalo = std::max(1, red->IntervaloEnvio());
    if (m_pSim->m_nTickPartido % static_cast<uint32_t>(intervalo) != 0)
        return;
    for (int i = 0; i < m_nNumJugadores; ++i) {
        const CJugadorSim& j = m_aJugadores[i];
        uint8_t datos[10];
        EmpaquetarEstado(datos, j.m_nAnimacion, 0, m_nLado, i, j.m_fRumbo, j.m_fX, j.m_fY);
        red->Enviar(datos, sizeof datos);
    }
}

// Can be called repeatedly: minutes are added as the difference since the last call, while cards,
// injury and leaving are set outright, so a repeat with the same minute changes nothing.
void CEquipoSim::DevolverEstadisticas(int minuto)
{
    const int desde = m_nMinutoEstadisticas;
    const int jugados = std::max(0, minuto - desde);
    // The mark never moves back, so a call with an earlier minute adds no time. It advances even
    // when there is no block to write to.
    m_nMinutoEstadisticas = std::max(m_nMinutoEstadisticas, minuto);
    if (!m_pBloque)
        return;
    for (int k = 0; k < m_nNumJugadores && k < CEquipoControl::kNumJugadores; ++k) {
        CJugadorSim& j = m_aJugadores[k];
        CJugadorControl& e = m_pBloque->m_aJugadores[k];
        if (!e.Presente() || e.m_nId != j.m_Entrada.m_nId)
            continue;
        if (!j.m_bFueraPartido) {
            j.m_anEstadisticas[1] += static_cast<uint32_t>(jugados);
        } else if (e.m_bExpulsado || e.m_bLesionado) {
            // Sent off or injured since the last write: he played up to that minute, as the
            // record counts it.
            const int salida = e.m_bExpulsado ? e.m_nMinutoExpulsion : e.m_nMinutoLesion;
            // With the last write at 30 and this one at 45, a man who left at 38 gets 8 minutes.
            // At the next write 38 lies before the start, is raised to it and adds 0. The inner
            // max keeps the clamp's upper bound from falling below its lower one.
            j.m_anEstadisticas[1] += static_cast<uint32_t>(std::clamp(salida, desde, std::max(desde, minuto)) - desde);
        }
        j.m_anEstadisticas[12] = static_cast<uint32_t>(e.m_bAmonestado + e.m_bExpulsado);
        j.m_anEstadisticas[kEstLesionado] = e.m_bLesionado;
        j.m_anEstadisticas[kEstRetirado] = static_cast<uint32_t>(e.m_bExpulsado + e.m_bLesionado);
        for (int c = 1; c < kNumEstadisticasSim; ++c)
            e.m_Estadisticas.m_anContador[c] = j.m_anEstadisticas[c];
        // The whole minutes on the ball so far, with those not yet handed over: his counter keeps
        // only what the hand-over before a re-creation gave him, so nothing is counted twice.
        const int L = CJugadorSim::TicksMitad(m_pSim);
        // L ticks stand for 45 minutes, and integer division drops the unfinished minute: with L =
        // 2700, 650 ticks give 10. It follows the copy loop so that the plain counter does not
        // overwrite the sum.
        e.m_Estadisticas.m_anContador[kEstMinutosBalon] =
            j.m_anEstadisticas[kEstMinutosBalon] + static_cast<uint32_t>(std::max(0, j.m_nTicksUltimoJugador) * 45 / L);
    }
}

void CEquipoSim::ReiniciarObjetivos()
{
    for (int i = 0; i < m_nNumJugadores; ++i)
        m_aJugadores[i].ReiniciarAccion();
    m_bPaseEnCurso = 0;
}

// Compares ground distance only, since the height is set to 0. On a tie the lower index stays,
// because only a strictly smaller distance replaces the best so far. Leaving out the goalkeeper
// means starting at slot 1.
CJugadorSim* CEquipoSim::MasCercano(const C3DPoint& p, bool conPortero) const
{
    CJugadorSim* mejor = nullptr;
    float d = 0.0f;
    for (int i = conPortero ? 0 : 1; i < m_nNumJugadores; ++i) {
        CJugadorSim& j = const_cast<CJugadorSim&>(m_aJugadores[i]);
        if (j.m_bFueraPartido)
            continue;
        const float dj = C3DPoint(p.x - j.m_fX, p.y - j.m_fY, 0.0f).ModuloXY();
        if (!mejor || dj < d) {
            mejor = &j;
            d = dj;
        }
    }
    return mejor;
}

// The team-wide work comes before the players move, so that each one decides on this tick's
// possession, marking and team move.
void CEquipoSim::Actualizar()
{
    if (m_pSim) {
        const int posesion = m_pSim->m_Balon.m_nUltimoEquipo;
        // A change in the side that last touched the ball makes every player drop his current
        // action, as it was chosen for the other situation.
        if (posesion != m_nPosesionPrevia)
            for (int i = 0; i < m_nNumJugadores; ++i)
                m_aJugadores[i].ReiniciarAccion();
        m_nPosesionPrevia = posesion;
        ContarInactividad();
        if (!TieneBalon() && m_pSim->m_nEstado == CSimulador::kJuego)
            AsignarMarcas();
        PasoJugada();
    }
    for (int i = 0; i < m_nNumJugadores; ++i)
        m_aJugadores[i].Mover();
}

bool CEquipoSim::JugadaActiva() const
{
    return m_pJugada && m_pJugada->m_nLado == m_nLado && m_pJugada->m_bActiva;
}

// The release check is last, so a move that has become inactive, whether by advancing or by being
// cancelled, is let go in the same tick. The pointer is only cleared, never deleted, as the team
// does not own it.
void CEquipoSim::PasoJugada()
{
    if (!m_pJugada || !m_pSim)
        return;
    if (JugadaActiva())
        m_pJugada->Avanzar(m_pSim->m_nTickPartido);
    if (m_pSim->m_nEstado == CSimulador::kJuego && m_pSim->m_Balon.m_nUltimoEquipo != m_nLado)
        m_pJugada->Cancelar();
    if (!m_pJugada->m_bActiva)
        m_pJugada = nullptr;
}

// Must run while the old player objects are still intact, which is why CrearJugadores calls it
// before resetting them.
void CEquipoSim::GuardarFichas()
{
    for (int i = 0; i < m_nNumJugadores; ++i) {
        CJugadorSim& j = m_aJugadores[i];
        if (!m_pBloque || !m_pPorEntrada[i])
            continue;
        // His condition, like the counters he keeps himself, goes to his own entry (found by his
        // id: a substitution may have put another man in his slot, whose condition is his own and
        // goes back to his record after the match), which the re-created side starts from.
        CJugadorControl& hueco = m_pBloque->m_aJugadores[i];
        // Suppose the slot's entry now holds a substitute with condition 90 and the man who left
        // is at 55. GuardarEnFicha puts the 55 in the slot's entry, it is read back, the 90 is
        // restored, and the 55 goes to the entry with the old man's id.
        const int32_t condicionHueco = hueco.m_nCondicion;
        j.GuardarEnFicha(hueco, m_aArrastre[i]);
        const int32_t condicion = hueco.m_nCondicion;
        hueco.m_nCondicion = condicionHueco;
        for (CJugadorControl& e : m_pBloque->m_aJugadores) {
            if (!e.Presente() || e.m_nId != j.m_Entrada.m_nId)
                continue;
            e.m_nCondicion = condicion;
            // The re-created player reads his counters from his entry, so these have to be there
            // first or he would resume with older figures.
            for (int c : {kEstMinutosBalon, kEstPasesRecibidos, kEstBalonesPerdidos, kEstEntradasGanadas,
                          kEstEntradasFalladas, kEstParadas})
                e.m_Estadisticas.m_anContador[c] = j.m_anEstadisticas[c];
            break;
        }
    }
}

// Slots number only this side's devices, in device order. With devices assigned to sides 0, 1, 0,
// 1, side 1 has slot 0 on device 1 and slot 1 on device 3; slot 2 gives -1.
int CEquipoSim::DispositivoDeRanura(int k) const
{
    for (int d = 0, vistos = 0; m_pSim && d < kMaxControladores; ++d) {
        if (m_pSim->m_abEquipoMando[d] != m_nLado)
            continue;
        if (vistos++ == k)
            return d;
    }
    return -1;
}

int CEquipoSim::RanuraDeDispositivo(int mando) const
{
    if (!m_pSim || mando < 0 || mando >= kMaxControladores || m_pSim->m_abEquipoMando[mando] != m_nLado)
        return -1;
    int k = 0;
    // The slot is the number of this side's devices before this one, the inverse of
    // DispositivoDeRanura: in the 0, 1, 0, 1 case device 3 has one before it and is slot 1.
    for (int d = 0; d < mando; ++d)
        k += m_pSim->m_abEquipoMando[d] == m_nLado ? 1 : 0;
    return k;
}

// Keeps the slot's pointer and the player's device number in step, so control changes should go
// through here. A null player empties the slot and releases its device.
void CEquipoSim::PonerEnRanura(int k, CJugadorSim* jugador)
{
    if (k < 0 || k >= kMaxControladores)
        return;
    if (m_pSim && m_pSim->m_nRolRed == 1 && m_pSim->m_pSesionRed) {
        // 15 means no player. It stays when the slot is being emptied or the player is not in this
        // side's array.
        int indice = 15;
        for (int i = 0; jugador && i < m_nNumJugadores; ++i)
            if (&m_aJugadores[i] == jugador)
                indice = i;
        const uint32_t w = PalabraControl(m_nLado, indice, k);
        uint8_t datos[4];
        for (int b = 0; b < 4; ++b)
            datos[b] = static_cast<uint8_t>(w >> (8 * b));
        m_pSim->m_pSesionRed->EnviarSinSecuencia(datos, sizeof datos);
    }
    m_apControlado[k] = jugador;
    const int mando = DispositivoDeRanura(k);
    if (mando >= 0)
        AsignarDispositivo(mando, jugador);
}

// The device is first taken from whoever holds it, so at most one player of the side answers to
// it. The slot table is not touched here.
void CEquipoSim::AsignarDispositivo(int mando, CJugadorSim* jugador)
{
    for (int i = 0; i < m_nNumJugadores; ++i)
        if (m_aJugadores[i].m_nMando == mando)
            m_aJugadores[i].m_nMando = -1;
    if (jugador)
        jugador->m_nMando = mando;
}

void CEquipoSim::PonerEncargado(int mando, CJugadorSim* jugador)
{
    const int k = RanuraDeDispositivo(mando);
    // A device that plays for this side goes through its slot, so the peer hears of it. Another
    // valid device is only noted on the player; an out-of-range number is ignored.
    if (k >= 0)
        PonerEnRanura(k, jugador);
    else if (mando >= 0 && mando < kMaxControladores)
        AsignarDispositivo(mando, jugador);
}

void CEquipoSim::RepartirFunciones(int n)
{
    if (!m_pSim)
        return;
    CBalon& balon = m_pSim->m_Balon;
    if (n < 0) {
        CJugadorSim* h = balon.m_pPoseedor;
        if (h && h->m_pEquipo == this && !h->ControladoPorHumano() && m_nControladores > 0) {
            // The count never exceeds kMaxControladores, so the plain remainder is the branch
            // used. The chosen slot's former player loses the input to the holder.
            const int k = m_nControladores >= 32768 ? Random() * (m_nControladores / 256) / 128
                                                   : Random() % m_nControladores;
            PonerEnRanura(k, h);
        }
        // Slot 0 falls to player 1, slot 1 to player 2 and so on, which leaves the goalkeeper at
        // index 0 out.
        for (int k = 0; k < m_nControladores && k < kMaxControladores; ++k)
            if (!m_apControlado[k] && k + 1 < m_nNumJugadores)
                PonerEnRanura(k, &m_aJugadores[k + 1]);
        return;
    }
    CJugadorSim* mejor = nullptr;
    float d = 0.0f;
    for (int i = 1; i < m_nNumJugadores; ++i) {
        CJugadorSim& j = m_aJugadores[i];
        if (j.m_bFueraPartido || j.ControladoPorHumano())
            continue;
        const float dj = j.Posicion().Distancia(balon.m_vPos);
        if (!mejor || dj < d) {
            mejor = &j;
            d = dj;
        }
    }
    // When nobody qualifies this passes null, and the slot ends up empty.
    PonerEnRanura(n, mejor);
}

int CEquipoSim::QuitarControl(CJugadorSim* j)
{
    for (int k = 0; k < m_nControladores && k < kMaxControladores; ++k)
        if (m_apControlado[k] == j)
            PonerEnRanura(k, nullptr);
    // Emptying slots does not change the number of inputs, so this is the side's total, not how
    // many slots were cleared.
    return m_nControladores;
}

uint32_t CEquipoSim::PalabraControl(int lado, int indice, int mando)
{
    const uint32_t i = indice < 0 ? 15u : static_cast<uint32_t>(indice) & 15u;
    // From the low bit: 7 bits of message type, 4 of side, 4 of player index and 3 of slot. Side
    // 1, index 4, slot 2 gives 11 + 128 + 8192 + 65536 = 73867.
    return 11u | (static_cast<uint32_t>(lado) & 15u) << 7 | i << 11 | (static_cast<uint32_t>(mando) & 7u) << 15;
}

// The outputs may already be written when it returns false, so callers must use them only after a
// true result.
bool CEquipoSim::LeerPalabraControl(uint32_t w, int jugadores, int& lado, int& indice, int& mando)
{
    if ((w & 127u) != 11u)
        return false;
    lado = static_cast<int>(w >> 7 & 15u);
    indice = static_cast<int>(w >> 11 & 15u);
    mando = static_cast<int>(w >> 15 & 7u);
    if (lado > 1 || mando >= kMaxControladores)
        return false;
    // Tested before the bound on the index, which would otherwise reject 15 as too high and lose
    // the message that empties a slot.
    if (indice == 15) {
        indice = -1;
        return true;
    }
    return indice < jugadores;
}

void CEquipoSim::EmpaquetarEstado(uint8_t out[10], int registro, int fotograma, int lado, int indice, float rumbo,
                                   float x, float y)
{
    // The fields fill the 32 bits exactly: 7 of type (0), 10 of record, 9 of frame, 2 of side and
    // 4 of index. Each mask keeps a large value from spilling into its neighbour.
    const uint32_t w = 0u | (static_cast<uint32_t>(registro) & 1023u) << 7 |
                       (static_cast<uint32_t>(fotograma) & 511u) << 17 | (static_cast<uint32_t>(lado) & 3u) << 26 |
                       (static_cast<uint32_t>(indice) & 15u) << 28;
    // Fixed point in 16 signed bits: the heading must stay within about 32 either way and the
    // coordinates within about 128 m. An x of -10.3 becomes -2636 and reads back as about -10.297.
    const int16_t v[3] = {static_cast<int16_t>(rumbo * 1024.0f), static_cast<int16_t>(x * 256.0f),
                          static_cast<int16_t>(y * 256.0f)};
    // Bytes are written low first by shifting, so the layout does not depend on the machine's byte
    // order.
    for (int b = 0; b < 4; ++b)
        out[b] = static_cast<uint8_t>(w >> (8 * b));
    for (int k = 0; k < 3; ++k) {
        const uint16_t u = static_cast<uint16_t>(v[k]);
        out[4 + 2 * k] = static_cast<uint8_t>(u);
        out[5 + 2 * k] = static_cast<uint8_t>(u >> 8);
    }
}

bool CEquipoSim::DesempaquetarEstado(const uint8_t in[10], int jugadores, int& registro, int& fotograma, int& lado,
                                     int& indice, float& rumbo, float& x, float& y)
{
    uint32_t w = 0;
    for (int b = 0; b < 4; ++b)
        w |= static_cast<uint32_t>(in[b]) << (8 * b);
    if ((w & 127u) != 0u)
        return false;
    registro = static_cast<int>(w >> 7 & 1023u);
    fotograma = static_cast<int>(w >> 17 & 511u);
    lado = static_cast<int>(w >> 26 & 3u);
    indice = static_cast<int>(w >> 28 & 15u);
    // On this refusal the four integer outputs are already set while heading and position are
    // untouched.
    if (lado > 1 || indice >= jugadores)
        return false;
    int16_t v[3];
    // Going through the unsigned and then the signed 16-bit type restores the sign: bytes B4 F5
    // form 62900, which becomes -2636.
    for (int k = 0; k < 3; ++k)
        v[k] = static_cast<int16_t>(static_cast<uint16_t>(in[4 + 2 * k] | in[5 + 2 * k] << 8));
    rumbo = static_cast<float>(v[0]) / 1024.0f;
    x = static_cast<float>(v[1]) / 256.0f;
    y = static_cast<float>(v[2]) / 256.0f;
    return true;
}
