// The program's online game sessions: one process-wide list in creation order with a current one.
// Every screen and routine that needs the online game asks for the current session; none means
// no online game. The list keeps the screens' session registry (app/pantallasonline.h) in step.
#pragma once

class CPartidaOnline;

int GetNumPartidasOnline();
// Session i; the caller keeps 0 <= i < count.
CPartidaOnline* GetPartidaOnline(int i);
// The current session; null when the current index is negative or not below the count.
CPartidaOnline* GetPartidaOnlineActual();
// Makes i current when 0 <= i < count; otherwise false and the index stays.
bool SetPartidaOnlineActual(int i);
// Appends a new session (the current index stays), holding every other session's mutex while the
// list changes. Out of memory: CGFXException -65534, the list as it was.
bool CrearPartidaOnline();
// Removes and destroys session i (the caller keeps 0 <= i < count); removing the current one
// leaves none current, removing another keeps the index value.
bool DestruirPartidaOnline(int i);
// The clock the sessions made from now on run their waits on (tests drive their own).
struct CRelojRed;
void PonerRelojPartidasOnline(const CRelojRed& reloj);
// The index of a session in the list; -1 when it is not there.
int IndicePartidaOnline(const CPartidaOnline* partida);
// The current index as it stands (tests).
int IndicePartidaOnlineActual();
