// CHumanoEquipo: the club office of a human-managed team (null for a computer
// club): the manager's index, the training plans and the notices. The team
// record owns it. The club model derives its office from this class and gives
// it its finances, staff, statements, contracts and notice queues; the team's
// calendar and match steps reach the office only through the operations
// below, whose plain forms here do the neutral thing (nothing is booked, a
// question answers "none"), which is what an office without the club model
// (and a test) needs.
#pragma once
#include <cstdint>

#include "core/fecha.h"

class CEntrenamiento;
class CEquipo;
class CNXAviso;
class CNXInputStream;
class CNXOutputStream;
struct CEmpleado;

class CHumanoEquipo {
public:
    static constexpr uint32_t kSinManager = 0xFFFF;

    uint32_t m_nIndiceManager = kSinManager;        // index in the context's manager list
    CEntrenamiento* m_pEntrenamiento = nullptr;      // owned training plans, or none
    uint8_t m_nObjetivosFallados = 0;                // consecutive failed checks of the board's objective
    // The day (CNXDate::NumeroDia) the manager first ran the club after he took it: his club's
    // first match build-up, when he first sees his squad (a new game plays its first days without
    // him). The computer clubs leave his players' release clauses alone for kSemanasGraciaClausulas
    // weeks from it (EnGraciaDeClausulas). Not streamed: an office read from a saved game or an
    // online stream does not know it (kAlMandoDesconocido).
    static constexpr int32_t kAlMandoPendiente = 0;     // taken, not run yet
    static constexpr int32_t kAlMandoDesconocido = -1;  // read: the grace counts from the season's start
    static constexpr int kSemanasGraciaClausulas = 8;
    int32_t m_nDiaAlMando = kAlMandoPendiente;

    CHumanoEquipo() = default;
    CHumanoEquipo(const CHumanoEquipo&) = delete;
    // Marks the first day the manager runs the club (nothing once it is known).
    void AnotarDiaAlMando(int32_t dia)
    {
        if (m_nDiaAlMando == kAlMandoPendiente)
            m_nDiaAlMando = dia;
    }
    // Whether the computer clubs still leave his players' release clauses alone on day `hoy`, in
    // week `semana` of the season: until he has run the club kSemanasGraciaClausulas weeks (all the
    // while before he first runs it), or, the day not known, in the season's first
    // kSemanasGraciaClausulas weeks.
    bool EnGraciaDeClausulas(int32_t hoy, uint32_t semana) const
    {
        if (m_nDiaAlMando == kAlMandoPendiente)
            return true;
        if (m_nDiaAlMando == kAlMandoDesconocido)
            return semana < static_cast<uint32_t>(kSemanasGraciaClausulas);
        return hoy - m_nDiaAlMando < 7 * kSemanasGraciaClausulas;
    }
    CHumanoEquipo& operator=(const CHumanoEquipo&) = delete;
    virtual ~CHumanoEquipo();

    // ---- Notices ----
    // Empties the nine notice queues.
    virtual void VaciarColasAvisos() {}
    // Files a notice in its queue (unless its template's level is at or
    // above the options' notice level).
    virtual void RecibirAviso(const CNXAviso& /*aviso*/) {}
    // Removes from the queues every notice equal to this one.
    virtual void BorrarAviso(const CNXAviso& /*aviso*/) {}
    // Removes every notice of that kind about that player.
    virtual void QuitarAvisosTipoJugador(uint32_t /*tipo*/, uint32_t /*jugador*/) {}
    // Removes every notice of that kind, whoever it is about.
    virtual void QuitarAvisosTipo(uint32_t /*tipo*/) {}
    // Removes every notice about that player and that team.
    virtual void QuitarAvisosJugadorEquipo(uint32_t /*jugador*/, uint32_t /*equipo*/) {}
    // Empties every transfer-portfolio entry of that player.
    virtual void QuitarDeCartera(uint32_t /*jugador*/) {}

    // ---- Staff ----
    // The staff member of a kind 0..10, or none.
    virtual CEmpleado* GetEmpleado(int /*tipo*/) const { return nullptr; }

    // ---- Weeks and seasons ----
    // The date on which week i's statement was opened (zero when never).
    virtual const CNXDate& GetFechaSemana(int /*i*/) const;
    // Opens the statement of the new week (balance, loans, lists and the money
    // available for transfers carried over).
    virtual void AbrirSemana(CEquipo& /*equipo*/) {}
    // Opening balance and lowest balance of week i's statement, pesetas.
    virtual double GetSaldoApertura(int /*i*/) const { return 0.0; }
    virtual double GetSaldoMinimo(int /*i*/) const { return 0.0; }
    virtual void SetSaldoMinimo(int /*i*/, double /*saldo*/) {}
    // The weekly finances of the club (loans, works payments, pitch).
    virtual void FinanzasSemana(CEquipo& /*equipo*/) {}
    // Books the week's income and expenses and adjusts the confidences.
    virtual void EconomiaSemanal(CEquipo& /*equipo*/) {}
    // A payment: added to the week's expenses and taken from the budget.
    virtual void Pagar(CEquipo& /*equipo*/, float /*importe*/) {}
    // The statements start the season (the budget in 2000, later the last
    // week's closing balance).
    virtual void IniciarBalances(CEquipo& /*equipo*/) {}
    // The office's season change.
    virtual void CambioTemporada(CEquipo& /*equipo*/) {}
    // Resets the manager's records: with `temporada` his season block, which
    // then starts recording for this team; else his overall block.
    virtual void IniciarRecordsManager(CEquipo& /*equipo*/, bool /*temporada*/) {}
    // Hoarding offers for the free places of a side 0..3.
    virtual void GenerarOfertasVallas(int /*lado*/, CEquipo& /*equipo*/) {}
    // One week of the technical secretary's search (0) or the youth scout's
    // (1): -1 when the search was not running or has not ended this week, 0
    // when it has just ended without a find, 1 when it found something.
    virtual int AvanzarBusqueda(int /*cual*/) { return -1; }

    // ---- Matches ----
    // Matches played in a competition, and one more.
    virtual int GetPartidosCompeticion(uint32_t /*competicion*/) const { return 0; }
    virtual void ContarPartidoCompeticion(uint32_t /*competicion*/) {}
    // Television and sponsor money of a match and their offers in the first
    // half of the league (the pre-match step): the match's two incomes start
    // at 0 and, with automatic finances (option 10) off, the contracts pay
    // and offers are made; v is the competition, x the team's own, then the
    // matchday and whether the team plays at its own stadium.
    virtual void IngresosTelevisionSponsor(CEquipo& /*equipo*/, uint32_t /*v*/, uint32_t /*x*/, int /*jornada*/,
                                           bool /*enCasa*/)
    {
    }
    // A fine for an unmet stadium requirement, counted in the week's statement
    // and booked as an expense; the requirement's flag in the statement.
    virtual void PagarMulta(float /*importe*/) {}
    virtual void MarcarRequisito(uint32_t /*bits*/) {}
    // After a match: the gate income of the competition (with the match's two
    // teams), the hoardings' weekly income, the home match with its shop sales
    // and spectators, and the catering's match-day step (its value K).
    virtual void AnotarTaquilla(uint32_t /*competicion*/, float /*importe*/, uint32_t /*local*/,
                                uint32_t /*visitante*/)
    {
    }
    virtual void AnotarIngresoVallas(uint32_t /*competicion*/) {}
    virtual void PartidoEnCasa(CEquipo& /*equipo*/, int /*espectadores*/) {}
    virtual int ActualizarCatering(CEquipo& /*equipo*/) { return -1; }  // -1: no catering
    // The promised win bonus paid after a win (with the match's two teams);
    // a player's goal or cup bonus.
    virtual void AnotarPrimaPartido(float /*importe*/, uint32_t /*local*/, uint32_t /*visitante*/) {}
    virtual void AnotarPrimaJugador(float /*importe*/) {}
    // The pending TV and sponsor offers are settled after the match: deleted
    // when a contract is in force, else the chosen one is accepted.
    virtual void DecidirOfertasTelevisionSponsor(CEquipo& /*equipo*/) {}
    // The manager's season records take the match; at the own stadium the
    // hoardings' per-match step and, by the office's setting, their review.
    virtual void RegistrarPartido(CEquipo& /*equipo*/, bool /*enCasa*/) {}

    // ---- Stream of the saved game and the online team data ----
    // The office's main part and its staff part; a short transfer throws the
    // stream's integer. The plain office's main part is u32 manager index and
    // u8 failed objective checks; it has no staff part.
    virtual void EscribirOnline(CNXOutputStream& f) const;
    virtual void LeerOnline(uint32_t equipo, CNXInputStream& f);
    virtual void EscribirEmpleadosOnline(CNXOutputStream& /*f*/) const {}
    virtual void LeerEmpleadosOnline(CNXInputStream& /*f*/) {}
};
