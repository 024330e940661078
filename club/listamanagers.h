// The club model's side of the human managers: the steps it installs for the
// database records (a finished job into the history, job offers lapsing or
// made when a coach is hired or under threat, a manager's difficulty).
#pragma once
#include <cstdint>

class CEquipo;
class CTemporadaManager;

// Installs the managers' steps into the club hooks.
void InstalarManagers();

// The team hired a coach: its pending offers to human managers in the states
// 0 to 2 lapse (state 6).
void OfertasTrabajoCubiertas(CEquipo* equipo);
// A computer club whose coach is under threat offers its post: every human
// manager with fewer than 8 offers whose coach record has a club and more
// than 15 matches in charge gets an offer scored for him (spread 10); only a
// score of 71 to 74 keeps it (state 1, dated today) and his club hears of it
// (notice 1524).
void OfrecerPuesto(CEquipo* equipo);
// The coach record of a team's human manager was dismissed: his season goes
// into his history as a dismissal.
void AnotarHistorial(CEquipo* equipo);
// The season each human manager's club has just played, kept as his history would record it, on
// its last day before the competitions change season (their tables emptied): a manager who leaves
// his club at the change (a job offer taken, a renewal turned down) leaves it with that season, its
// year, place and results, in his history, not with the new season not yet begun. Kept until
// OlvidarTemporadasAcabadas, once the change's job offers are settled.
void AnotarTemporadasAcabadas();
// Once the change's job offers are settled: each manager who goes on at the club whose season was
// kept for him gets that season in his history, so that the history holds every season he played,
// not only the clubs he left (and its totals count them).
void AnotarTemporadasSeguidas();
void OlvidarTemporadasAcabadas();
// The kept season of that club's manager, or null.
const CTemporadaManager* TemporadaAcabada(uint32_t equipo);
// A new season: every manager's purchases and sales count from 0, so that a season of his history
// holds the money moved in that season (an entry written takes his totals and sets them to 0 too).
void EmpezarTemporadaManagers();
// The difficulty (0..3) of manager i; 1 (normal) for none.
int DificultadManager(uint32_t indice);
