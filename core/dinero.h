// Money texts: amounts held in pesetas shown in pesetas or, when the human
// manager whose turn it is has the euro option (option 2), in euros.
//
// Every function writes into a caller's buffer of kTamTexto (256) bytes and
// returns it. Numbers are laid out by the engine (CStrBase::FormatNumber:
// "1.234.567", "60,10"). Euro amounts carry the one-byte euro sign (0x80) in
// front of the number, with two decimals only when below 1000 and not whole.
// Pesetas counted in millions are rounded up before they are shown.
#pragma once
#include <cstdint>

// Pesetas to euros: 1 / 166.386.
constexpr float kFactorEuroSimple = 0.0060101212f;          // FormatoDineroEntero only
constexpr double kFactorEuro = 0.00601012098651602;         // every other function

// Whether amounts are shown in euros now: option 2 of the current manager in
// this thread's game context (pesetas when there is no context).
bool DineroEnEuros();

// FormatNumber(amount), or the euro form of amount × the single-precision factor.
char* FormatoDineroEntero(char* buffer, uint32_t pesetas);
// FormatNumber(amount, 0), or the euro form.
char* FormatoDinero(char* buffer, double pesetas);
// FormatNumber(amount, 0) + " pts.", or the euro form (no unit).
char* FormatoDineroPts(char* buffer, double pesetas);
// FormatNumber(amount, 0) + " pesetas", or the euro form (no unit).
char* FormatoDineroPesetas(char* buffer, double pesetas);
// Below 1,000,000 pesetas (absolute value) the amount + " pesetas"; otherwise
// the millions rounded up + " millón" (for 1 and -1) or " millones". In euros:
// above a million the euro millions (two decimals below 1000 when not whole)
// + " millones", otherwise the euro form.
char* FormatoDineroLargo(char* buffer, double pesetas);
// The millions rounded up + " M"; in euros as FormatoDineroLargo with " M".
char* FormatoDineroM(char* buffer, double pesetas);
// The millions rounded up + " mill."; in euros as FormatoDineroLargo with " mill.".
char* FormatoDineroCorto(char* buffer, double pesetas);
// Below 100,000 the plain amount; otherwise the whole millions, a comma, the
// tenths digit and " mill." (2,345,678 gives "2,3 mill."). In euros
// FormatoDineroCorto.
char* FormatoMillones(char* buffer, uint32_t pesetas);
// FormatNumber(amount, 0), or the euro amount truncated, without the sign.
char* FormatoNumeroDinero(char* buffer, double pesetas);
