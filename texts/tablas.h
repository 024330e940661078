// The two text tables (main and edition): language codes, their choice at start-up and the setting of their texts.
#pragma once
#include <cstdint>

namespace textos {

// Language codes (32-bit): 0 every text shows its key display ("TX_DIASM#3(tx_MIXED)");
// 1 Spanish (also when no digit key is held and the locale names none of the seven); 2 Argentine Spanish; 3 English;
// 4 Italian; 5 French; 6 Catalan; 7 German; any other value: every text is "<?>".
constexpr int32_t kIdiomaClaves = 0;
constexpr int32_t kIdiomaEspanol = 1;
constexpr int32_t kIdiomaArgentino = 2;
constexpr int32_t kIdiomaIngles = 3;
constexpr int32_t kIdiomaItaliano = 4;
constexpr int32_t kIdiomaFrances = 5;
constexpr int32_t kIdiomaCatalan = 6;
constexpr int32_t kIdiomaAleman = 7;

enum class ETabla : uint8_t { Principal, Edicion };

// The shared empty text (one empty string, then the list's end) and the text of
// a code outside 0 to 7 or of a text without key display under code 0.
extern const char g_szTextoVacio[2];
extern const char g_szTextoDesconocido[5];

// The main table: every text but the edition texts.
namespace principal {
extern int32_t g_nIdioma;          // set by SeleccionarIdioma; read by Inicializar and the start menu's labels
void SeleccionarIdioma();          // g_nIdioma from the digit key held now (0..7), else the locale (CodigoIdiomaArranque)
void AplicarIdioma(int32_t nIdioma);  // points every text of the table at code nIdioma's text
void Inicializar();                // once: SeleccionarIdioma, then AplicarIdiomaJuego(g_nIdioma)
// AplicarIdioma as the game applies it: the names of competitions and of their rounds (the tx_comp
// contexts), the sponsor window and its terms and the shop's tooltips, where the language's tables
// leave them empty, show the Spanish ones.
void AplicarIdiomaJuego(int32_t nIdioma);
// The text a key of the table has under code nIdioma, whatever the language in force: `texto` is
// the key's name (tx_gfxklbmainwnd::INI_MUSICA, or an element of a list). Null for a name that is
// no text of this table.
const char* TextoEnIdioma(const char* const& texto, int32_t nIdioma);
}  // namespace principal

// The edition table: the product name and the edition texts, with a choice of its own.
namespace edicion {
extern int32_t g_nIdioma;
void SeleccionarIdioma();
void AplicarIdioma(int32_t nIdioma);
void Inicializar();
const char* TextoEnIdioma(const char* const& texto, int32_t nIdioma);
}  // namespace edicion

}  // namespace textos
