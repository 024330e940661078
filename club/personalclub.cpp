// The club office's staff moves: dismissal with compensation and hiring from the staff market.
#include "club/personalclub.h"

#include <new>

#include "club/cajaequipo.h"
#include "club/entrenamientoclub.h"
#include "club/humanoequipoclub.h"
#include "core/contexto.h"
#include "core/empleados.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/manager.h"
#include "core/opciones.h"
#include "platform/lienzo/excepcion.h"

// The first term is the unserved share of the year, 0.01923077 being 1/52, and the second is
// fixed. A wage of 10 in week 26 gives 5,000,000 + 8,000,000, about 13,000,000 pesetas; in week 0
// the sum is 1.8 years' wage.
double IndemnizacionEmpleado(int sueldo, int semana)
{
    const double anual = static_cast<double>(sueldo) * 1000000.0;
    return anual * (52 - semana) * 0.01923077 + anual * 80 * 0.01;
}

namespace {
// The modulo brings the game's running week back into the year. Without it a week above 52 would
// turn the unserved share negative.
int SemanaDelAno()
{
    return static_cast<int>(CContextoJuego::m_nSemana % CHumanoEquipoClub::kNumSemanas);
}
}  // namespace

float IndemnizacionEmpleadoHoy(const CEquipo& equipo, int tipo)
{
    const CEmpleado* miembro = equipo.GetEmpleado(tipo);
    return miembro ? static_cast<float>(IndemnizacionEmpleado(miembro->m_nSueldo, SemanaDelAno())) : 0.0f;
}

void DespedirEmpleado(CEquipo& equipo, int tipo)
{
    CHumanoEquipoClub* oficina = OficinaClub(equipo);
    CEmpleado* miembro = oficina ? oficina->GetEmpleado(tipo) : nullptr;
    if (!miembro)
        return;
    // Every injured player of the squad loses the treatment level together with the doctor who
    // gave it.
    if (tipo == EMPLEADO_MEDICO)
        for (CJugador* j : equipo.m_aPlantilla)
            if (j)
                j->m_Lesion.m_nNivelMedico = 0;
    CEntrenamientoClub* entrenamiento = oficina->GetEntrenamiento();
    // The kind doubles as the training group's number, so this relies on the kinds with a group
    // coming no later than the doctor in the enumeration.
    if (tipo <= EMPLEADO_MEDICO && entrenamiento)
        entrenamiento->VaciarGrupo(tipo);
    if (tipo == EMPLEADO_SECRETARIO_TECNICO)
        oficina->SetBusquedaSecretario(nullptr);
    if (tipo == EMPLEADO_OJEADOR)
        oficina->SetBusquedaJuveniles(nullptr);
    // Booked with the staff's wages: under the contract terminations the cash screen told a coach's
    // compensation as a player's ("2 players").
    CCajaEquipo(equipo).AnotarIndemnizacionEmpleado(IndemnizacionEmpleadoHoy(equipo, tipo));
    // Emptied last: IndemnizacionEmpleadoHoy looks the member up again in his slot and would
    // answer 0 if he were already gone.
    oficina->SetEmpleado(tipo, nullptr);
}

bool SueldoExcesivo(const CEquipo& equipo, int sueldo)
{
    const COpciones* op = CContextoJuego::m_pOpciones;
    if (!op || !op->GetOpcion(OPCION_MODO_ENTRENADOR))
        return false;
    // With a budget of 100,000,000 the limit is 15,000,000: a wage of 15 passes, for the
    // comparison is strict, and 16 is refused.
    return equipo.m_dPresupuesto * 0.15 < static_cast<double>(sueldo) * 1000000.0;
}

const CEmpleado* CandidatoMercado(int tipo, int indice)
{
    const CEmpleados* mercado = CContextoJuego::m_pMercadoEmpleados;
    if (!mercado || tipo < 0 || tipo >= mercado->GetNum())
        return nullptr;
    const CListaEmpleados& lista = (*mercado)[tipo];
    return indice >= 0 && indice < lista.GetNum() ? &lista[indice] : nullptr;
}

bool ContratarDelMercado(CEquipo& equipo, int tipo, int indice)
{
    CHumanoEquipoClub* oficina = OficinaClub(equipo);
    const CEmpleado* candidato = CandidatoMercado(tipo, indice);
    if (!oficina || !candidato)
        return false;
    // The candidate lives inside the market list, so the office gets its own copy, made before
    // RemoveAt shifts or drops the entry that `candidato` points to.
    auto* copia = NuevoObjeto<CEmpleado>(*candidato);
    copia->m_nTipo = static_cast<uint8_t>(tipo);
    const int sueldo = copia->m_nSueldo;
    oficina->SetEmpleado(tipo, copia);
    (*CContextoJuego::m_pMercadoEmpleados)[tipo].RemoveAt(indice);
    if (CManager* manager = equipo.GetManager()) {
        // Integer division: a wage of 25 moves the two confidences by -2 and +2, and a wage below
        // 10 moves neither.
        manager->AjustarConfianzaDirectiva(-(sueldo / 10));
        manager->AjustarConfianzaPublico(sueldo / 10);
    }
    return true;
}

void AplicarMedico(CEquipo& equipo, CJugador& jugador)
{
    const CHumanoEquipoClub* oficina = OficinaClub(equipo);
    const CEmpleado* medico = oficina ? oficina->GetEmpleado(EMPLEADO_MEDICO) : nullptr;
    if (!medico || !jugador.EstaLesionado())
        return;
    // Kept before the call, which rewrites the weeks. With 4 weeks left and a treatment that works
    // out at 6, the player stays at 4.
    const uint8_t quedaban = jugador.m_Lesion.m_nSemanas;
    jugador.m_Lesion.AplicarNivelMedico(medico->m_nNivel);
    // The treatment counts from the whole injury; it never gives back weeks already served.
    if (jugador.m_Lesion.m_nSemanas > quedaban)
        jugador.m_Lesion.m_nSemanas = quedaban;
}
