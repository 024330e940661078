// Season after season: the built-in dates of a competition belong to the season 2000/01; each later
// season moves them forward by whole weeks, so that every date keeps its weekday and lands as close
// as possible to the same day and month of the new season.
#pragma once

class CNXDate;

// The date of the season `temporadas` seasons after 2000/01 (0 gives the date itself): the date
// moved by the whole number of weeks that brings it closest to the same day and month that many
// years later.
CNXDate AvanzarFechaTemporadas(const CNXDate& fechaBase, int temporadas);

// The same for the season under way in this thread's game (CListaCompeticiones::GetTemporada).
CNXDate FechaDeTemporada(const CNXDate& fechaBase);

// Seasons overlap: the day of the season change whose two passes are running in this thread (the
// zero date outside them). A competition that dates its next season in the second pass and finds
// its first new date before that day moves its whole new calendar by the fewest whole weeks that
// put it on or after that day, so that gaps and weekdays stay.
CNXDate FechaCambioTemporada();
// Sets that day (the zero date clears it); the season-change driver sets it around its passes.
void FijarFechaCambioTemporada(const CNXDate& fecha);
// The whole weeks (0 or more) by which a new calendar starting on `primera` moves: 0 outside a
// season change, for an invalid date or for a first date on or after the day of the change.
int SemanasSolapeTemporada(const CNXDate& primera);
// Moves the valid dates of a new calendar by the weeks its earliest valid date asks for; answers
// the weeks.
int AjustarSolapeTemporada(CNXDate* fechas, int n);

// The season under way (seasons since 2000/01) on a date of the game with the week counter there:
// the counter starts at 0 on the first day of every season, and a season is counted from the year
// it begins in (the first from the start of a game in 2000). Never below 0.
int TemporadaEnFecha(const CNXDate& fecha, int semana);
