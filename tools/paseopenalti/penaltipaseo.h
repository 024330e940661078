// The screenshot walks' penalty: in a match watched in the 3D window, the first foul before any
// booking is given as a penalty with a booking, kicked from the offender's own spot, so that a walk
// can picture one (a few matches in a hundred have a penalty of their own).
#pragma once

class C3DPoint;
class CJugadorSim;
class CSimulador;

// Whether the foul of `infractor` at `lugar` is the one the walk gives as a penalty.
bool PenaltiDePaseo(const CSimulador& s, const CJugadorSim& infractor, const C3DPoint& lugar);
// The simulator's hook before a foul: that foul becomes a penalty with a booking.
void FaltaDePaseo(CSimulador& s, const CJugadorSim& infractor, const C3DPoint& lugar);
// Installs FaltaDePaseo in the simulator.
void InstalarPenaltiPaseo();
