// The screen factory: the table of screen ids, the constructor behind each id, and CrearPantalla,
// which makes, initializes and shows a screen.
//
// The screens are built by the modules above the application (competition and
// club screens, online, editor); each module puts its constructors into the
// table at start-up with SetCreadorPantalla. An id whose screen is not part of
// the program yet, like an id outside the table, creates nothing.
#pragma once
#include <cstdint>

class CEquipo;
class CKlbGFXDialog;
class CRORIridow;

// A screen's constructor: a new screen object (owned by the caller), or null
// when memory runs out.
using FnCrearPantalla = CKlbGFXDialog* (*)();

namespace FabricaPantallas {

struct CEntrada {
    int m_nId;                 // screen id
    const char* m_szNombre;    // what the screen is, for messages and tests
    FnCrearPantalla m_pfnCrear;  // null while the screen is not part of the program
};

// The table, in the order of the screen ids.
const CEntrada* Tabla(int& cuenta);
// The entry of an id, or null when the id is not in the table.
const CEntrada* Buscar(int id);
// Puts the constructor of an id into the table (null takes it out); answers
// the previous one. An id outside the table is refused: nothing changes and
// the answer is null.
FnCrearPantalla SetCreadorPantalla(int id, FnCrearPantalla fn);
// Whether the factory can make a screen for the id now (through the id it
// looks up): false for an id outside the table or whose screen is not part
// of the program yet.
bool PuedeCrear(int id);
// While set, the entries and buttons of the standard layout that lead to a
// screen the factory cannot make are disabled: the navigation loop would take
// such a result for "continue" and start the match. The game sets it when it
// installs its club screens.
extern bool g_bDesactivarSinPantalla;
// In coach mode (option 24) the club-economy screens are replaced by the hub:
// the id the factory looks up for `id`.
int IdEfectivo(int id);
// The handed-on value a screen gets: for 968 and 969 with a team, the team's
// competition id in the upper 16 bits and its group in that competition in
// the lower 16 bits; for 993, 993; otherwise the value as it is.
int ValorEfectivo(int id, CEquipo* equipo, int valor);

}  // namespace FabricaPantallas

// Makes the screen of an id: its object, Init(parent, team, value) and, when
// that succeeds, Show. Null when the id creates nothing or Init fails. A
// CGFXException raised on the way deletes the screen; the online codes 5002
// and 5003 are thrown on (with an empty text), every other code gives null.
CKlbGFXDialog* CrearPantalla(CRORIridow* padre, int id, CEquipo* equipo, int valor);
