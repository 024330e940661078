// CEntrenamiento: the training plans of a human-managed club, held by its club
// office. The team table runs its daily step; the club model gives the plans
// and what a day of training does.
#pragma once

class CEquipo;

class CEntrenamiento {
public:
    virtual ~CEntrenamiento() = default;
    // The day's training for the team; `dia` is the weekday, 0 Monday.
    virtual void PasoDiario(int dia, CEquipo* equipo);
};
