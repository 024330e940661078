// CEntrenamiento: the training plans of a human-managed club, held by its club
// office. The team table runs its daily step and the team's steps ask it about
// assignments, progress and the weekly review; the club model gives the plans
// and what a day of training does (the plain forms here train nobody).
#pragma once
#include <cstdint>

class CEquipo;
class CJugador;

class CEntrenamiento {
public:
    static constexpr int kTodosLosPlanes = 21;  // session number that counts every plan

    virtual ~CEntrenamiento() = default;
    // The day's training for the team; `dia` is the weekday, 0 Monday.
    virtual void PasoDiario(int dia, CEquipo* equipo);
    // Whether the player is assigned to the session (21: to any).
    virtual bool ContarAsignaciones(uint32_t /*jugador*/, int /*sesion*/) const { return false; }
    // Applies the player's training progress record.
    virtual void AplicarProgreso(CJugador& /*jugador*/) {}
    // The training score of the week, 0..255 (the board's criterion 5).
    virtual uint8_t RevisionSemanal(CEquipo& /*equipo*/) { return 0; }
};
