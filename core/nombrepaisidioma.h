// Country names in the language the game plays in. The world's data names the countries in Spanish;
// the country list (CListaPaises::GetNombre) takes another language's names from here.
#pragma once

// Country n's name in the language of the text tables (English to German), from the names' table;
// null under Spanish and the key display, and for a number the table does not hold.
const char* NombrePaisIdioma(int pais);
