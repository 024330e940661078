// CHumanoEquipoClub: the opening of a week, the weekly office economy and the
// season change of the club office.
#include "club/humanoequipoclub.h"

#include <new>

#include "club/cajaequipo.h"
#include "club/contratotv.h"
#include "club/entrenamientoclub.h"
#include "club/estadioequipoclub.h"
#include "club/vallas.h"
#include "competitions/competicion.h"
#include "core/contexto.h"
#include "club/competicionesclub.h"
#include "core/equipo.h"
#include "core/jugador.h"

namespace {

bool OpcionSemanaHumano(int n)
{
    return CContextoJuego::m_pOpciones && CContextoJuego::m_pOpciones->GetOpcion(n);
}

int Ano()
{
    return CContextoJuego::m_pFechaActual ? CContextoJuego::m_pFechaActual->GetYear() : 2000;
}

}  // namespace

void CHumanoEquipoClub::AbrirSemana(CEquipo& equipo)
{
    const int semana = SemanaActual();
    CCajaEquipo caja(equipo);
    const int p = semana == 0 ? kNumSemanas - 1 : semana - 1;
    // The money available for transfers goes on from week to week.
    const float disponible = m_aBalances[p].m_fDisponible;
    if (!OpcionSemanaHumano(OPCION_FINANZAS_AUTOMATICAS)) {
        // At week 0 of the first season the statement keeps its own balance.
        const double saldo = m_aBalances[semana == 0 && Ano() == 2000 ? semana : p].m_dSaldo;
        CBalanceSemanal& actual = m_aBalances[semana];
        actual.Limpiar();
        caja.SetSaldo(saldo);
        if (CContextoJuego::m_pFechaActual)
            actual.m_Fecha = *CContextoJuego::m_pFechaActual;
        const CBalanceSemanal& previo = m_aBalances[p];
        for (int r = 0; r < kNumPrestamos; ++r) {
            const uint32_t n = previo.m_anSemanasPrestamo[r];
            const float f = previo.m_afPrestamo[r];
            if (n == 0)
                continue;
            const float g = f - f / static_cast<float>(n);
            if (g > 1.0f && n >= 2) {
                actual.m_afPrestamo[r] = g;
                actual.m_anSemanasPrestamo[r] = static_cast<uint8_t>(n - 1);
            } else {
                actual.m_afPrestamo[r] = 0.0f;
                actual.m_anSemanasPrestamo[r] = 0;
                m_afPrestamos[r] = 0.0f;
                m_anPlazos[r] = 0;
            }
        }
        if (actual.m_dSaldo < 0.0) {
            ++m_nSemanasNegativo;
            AjustarConfianzas(equipo, -5 * static_cast<int>(m_nSemanasNegativo), 0);
            const bool empezada = CContextoJuego::m_pListaEquipos && CContextoJuego::m_pListaEquipos->m_bTemporadaEnCurso;
            if (empezada || OpcionSemanaHumano(OPCION_ENTRE_TEMPORADAS)) {
                m_Colas.QuitarTipoColas(1011);
                m_Colas.QuitarTipoColas(1114);
                if (m_nSemanasNegativo >= 3) {
                    EnviarAvisoEquipo(equipo, 5001);
                } else {
                    bool negativoAntes = false;
                    for (int i = 0; i < semana; ++i)
                        negativoAntes = negativoAntes || m_aBalances[i].m_dSaldo < 0.0;
                    bool ranuraLibre = false;
                    for (float x : actual.m_afPrestamo)
                        ranuraLibre = ranuraLibre || x <= 0.0f;
                    if (!negativoAntes && ranuraLibre)
                        EnviarAvisoEquipo(equipo, 5000);
                }
                if (m_nSemanasNegativo >= 2)
                    EnviarAvisoEquipo(equipo, 1011, m_nSemanasNegativo);
                else
                    EnviarAvisoEquipo(equipo, 1114);
            }
        } else {
            m_nSemanasNegativo = 0;
        }
    }
    if (semana == 3 && Ano() > 2000) {
        EnviarAvisoEquipo(equipo, 1162);
    } else if (!OpcionSemanaHumano(OPCION_FINANZAS_AUTOMATICAS) && (semana == 6 || semana == 10)) {
        if (!GetEmpleado(EMPLEADO_PSICOLOGO))
            EnviarAvisoEquipo(equipo, 1052);
        if (!GetEmpleado(EMPLEADO_JARDINERO))
            EnviarAvisoEquipo(equipo, 1054);
        if (!GetEmpleado(EMPLEADO_OBSERVADOR))
            EnviarAvisoEquipo(equipo, 1067);
    } else if (OpcionSemanaHumano(OPCION_FINANZAS_AUTOMATICAS) && semana == 10 && !OpcionSemanaHumano(OPCION_ALINEACION_AUTOMATICA) &&
               !m_bSegundaPantalla) {
        EnviarAvisoEquipo(equipo, 1154);
    }
    m_adApertura[semana] = m_aBalances[semana].m_dSaldo;
    m_adMinimo[semana] = m_aBalances[semana].m_dSaldo;
    if (semana % 10 == 9) {
        const auto* estadio = dynamic_cast<const CEstadioEquipoClub*>(equipo.m_pEstadioEquipo);
        CCompeticion* competicion = CompeticionDeId(equipo.m_nCompeticion);
        // The reminder goes to clubs of a top division that never restocked the shop.
        if (estadio && estadio->GetNumTiendas() > 0 && competicion && !competicion->EsDivisionInferior() &&
            m_Merchandising.TotalPedido() == 0)
            EnviarAvisoEquipo(equipo, 1157);
    }
    m_nPartidosCasa = 0;
    // The previous week's money available, capped at the new balance.
    caja.SetDineroDisponible(disponible);
}

void CHumanoEquipoClub::EconomiaSemanal(CEquipo& equipo)
{
    CCajaEquipo caja(equipo);
    CBalanceSemanal& b = BalanceActual();
    const int semana = SemanaActual();
    // 1. Transfer portfolio.
    const float cartera = CosteCartera();
    b.m_fCartera = cartera;
    caja.AnotarSaldo(-static_cast<double>(cartera));
    // 2. Home attendance: the week's sum becomes the average per home match.
    const uint32_t n = m_nPartidosCasa;
    b.m_nAsistencia = n ? b.m_nAsistencia / n : 0;
    // 3. Cash charge.
    if (b.m_dSaldo > 0.0) {
        const float k = static_cast<float>(b.m_dSaldo * (kPorcentajeCargoCaja * 0.01));
        b.m_fCargoCaja = k;
        caja.AnotarSaldo(-static_cast<double>(k));
    }
    // 4. Stadium maintenance.
    const uint64_t s = static_cast<uint64_t>(equipo.GetAforo()) + equipo.GetAforoExtra();
    const uint32_t l = equipo.m_nNivel;
    uint64_t a = 25 * s;
    if (l >= 4 && l <= 6 && s > 40000)
        a = 5 * s + 800000;
    else if (l >= 7 && s > 20000)
        a = 5 * s + 400000;
    const float mantenimiento = static_cast<float>(2 * a * (n + 1));
    b.m_fMantenimiento = mantenimiento;
    caja.AnotarSaldo(-static_cast<double>(mantenimiento));
    // 5. Weeks after week 3 and the falling-balance warning.
    if (semana > 3) {
        ++m_nSemanasTras3;
        if (!OpcionSemanaHumano(OPCION_FINANZAS_AUTOMATICAS) && semana > 4 &&
            m_aBalances[semana - 5].m_dSaldo * 0.25 >= b.m_dSaldo)
            EnviarAvisoEquipo(equipo, 1060);
    }
    // 6. The win premium reminder.
    if (semana % 8 == 5 && !OpcionSemanaHumano(OPCION_FINANZAS_AUTOMATICAS) && equipo.m_nPrimaPartido < 1000000) {
        int suma = 0;
        for (int i = 0; i < equipo.GetNumJugadores(); ++i)
            if (const CJugador* j = equipo.GetJugador(i))
                if (j->m_nHueco <= 11)
                    suma += j->GetMedia();
        if (suma < 770 || equipo.GetNumJugadores() == 0)
            EnviarAvisoEquipo(equipo, 1159);
    }
    // 7. League position of the week.
    const int posicion = equipo.GetPosicionLiga();
    m_anPosiciones[semana] = static_cast<uint8_t>(posicion < 0 ? 0 : (posicion > 255 ? 255 : posicion));
}

void CHumanoEquipoClub::CambioTemporada(CEquipo& equipo)
{
    for (uint8_t& p : m_anPosiciones)
        p = 0;
    // A run of failed objective checks is a run in one season's table: the new table starts with
    // none, or the first check of the new season could end one begun in the old (five bad weeks at
    // the season's end and one bad start dismissed a manager on the new season's ninth matchday).
    m_nObjetivosFallados = 0;
    const CNXDate hoy = CContextoJuego::m_pFechaActual ? *CContextoJuego::m_pFechaActual : FechaInicial();
    if (hoy.GetYear() == 2000) {
        if (!OpcionSemanaHumano(OPCION_EMPLEADOS_INICIALES))
            EnviarAvisoEquipo(equipo, 1087);
        EnviarAvisoEquipo(equipo, 1088);
        EnviarAvisoEquipo(equipo, 1089);
        EnviarAvisoEquipo(equipo, 1090);
        BalanceActual().m_Fecha = hoy;
    }
    CNXDate& fecha = BalanceActual().m_Fecha;
    if (!fecha.EsValida() || !fecha.EsLunes()) {
        CNXDate lunes = hoy;
        for (int i = 0; i < 7 && lunes.EsValida() && !lunes.EsLunes(); ++i)
            lunes.DiaAnterior();
        fecha = lunes;
    }
    VaciarPartidosCompeticion();
    auto* vallas = NuevoObjeto<CListaVallas>();
    SetVallas(vallas);
    // The training starts the season afresh (progress, idle days), but the week the manager planned
    // stays for the players still in the club: a plan lost each summer would leave his squad
    // untrained until he noticed.
    auto* entrenamiento = NuevoObjeto<CEntrenamientoClub>(&equipo);
    try {
        if (const CEntrenamientoClub* anterior = GetEntrenamiento())
            entrenamiento->HeredarPlan(*anterior, equipo);
    } catch (...) {
        delete entrenamiento;
        throw;
    }
    SetEntrenamiento(entrenamiento);
    m_nRachaPartidos = 0;
    m_nSemanasNegativo = 0;
    m_nPartidosCasa = 0;
    // A TV contract runs for its years: one more has passed; an expired one
    // ends, so that the club is offered a new one.
    if (m_pContratoTV && hoy.GetYear() > 2000) {
        if (m_pContratoTV->m_nAnosRestantes > 0)
            --m_pContratoTV->m_nAnosRestantes;
        if (m_pContratoTV->m_nAnosRestantes == 0) {
            delete m_pContratoTV;
            m_pContratoTV = nullptr;
        }
    }
    CCajaEquipo(equipo).SetDineroDisponible(equipo.m_dPresupuesto * 70 * 0.01);
    if (!OpcionSemanaHumano(OPCION_AMISTOSO))
        m_Catering.LiberarLotes();
}
