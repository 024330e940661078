// Per-language number-and-unit formatters: texts that join a number or a text
// with a unit in a way that differs between languages (word order, singular
// and plural). Screens call them through one global pointer per formatter,
// which InstalarFormateadores points at the chosen language's function.
//
// The language is chosen like the text tables' language, by a digit key held
// down at start-up, but with a variable of this module's own. Every formatter
// writes into a caller's buffer of 256 bytes and returns it.
#pragma once
#include <cstdint>

// Language codes: 0 key names, 1 Spanish, 2 Argentine Spanish, 3 English,
// 4 Italian, 5 French, 6 Catalan, 7 German. 0 and 1 use the Spanish
// formatters, 3 and 5 the English ones.
constexpr int kIdiomaPorDefecto = 1;

using FormateadorNumero = char* (*)(char* buffer, int32_t n);
using FormateadorTexto = char* (*)(char* buffer, const char* texto);
using FormateadorTextoNumero = char* (*)(char* buffer, const char* texto, int32_t n);
using FormateadorImporte = char* (*)(char* buffer, double pesetas);
using FormateadorDosNumeros = char* (*)(char* buffer, int32_t a, int32_t b);

extern FormateadorNumero SufijoPlural;               // plural ending of a word for n ("s" when n > 1)
extern FormateadorTextoNumero FormatoNombreEdad;     // a name followed by an age
extern FormateadorImporte FormatoPrimasPorGol;       // the goal-bonus line of a contract
extern FormateadorNumero FormatoPartidosRenovacion;  // matches needed for a renewal
extern FormateadorNumero FormatoGrupo;               // group n (insurance, competition groups)
extern FormateadorNumero FormatoAnos;                // n years
extern FormateadorNumero FormatoLesionado;           // injured for n weeks
extern FormateadorNumero FormatoPlazas;              // n places
extern FormateadorDosNumeros FormatoSentadosDePie;   // a seated and b standing places
extern FormateadorNumero FormatoAsientos;            // n seats
extern FormateadorNumero FormatoSemanas;             // n weeks
extern FormateadorTexto FormatoDisponibles;          // a text qualified as available
extern FormateadorTexto FormatoActual;               // a text qualified as current

// The language of the formatters: the first of the main keyboard's digit keys
// 0 to 7 held down now (asked in that order) gives its code, none gives 1.
// Stores the code in this module's variable and returns it. Runs once among
// the static initializers; callable again.
int ElegirIdioma();
// Points every formatter at the set of the module's language code (any code
// outside 0..7 gives the Spanish set).
void InstalarFormateadores();
// The module's language code.
int GetIdiomaFormateadores();
