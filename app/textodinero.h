// The money texts of the screens a manager reads his club's and his own figures on (the cash
// office, the board, his contract, the job offers and the job search): one way of writing an
// amount, in the game's language.
#pragma once

class CGFXFontInfo;

// The whole amount with its unit ("5.000.000 pts.", "5,000,000 pta.", "€30,050" with the euro
// option), its digits grouped and its decimals marked as the language writes them; a negative
// amount keeps its sign. With a face and a width, an amount that would be wider than that in the
// face is given in millions instead ("12 millones", "12 million"). Writes into the caller's buffer
// of kTamTexto (256) bytes and returns it.
char* TextoDinero(char* buffer, double pesetas, const CGFXFontInfo* fuente = nullptr, int ancho = 0);

// The game's layout of numbers ("1.234.567,50") rewritten with the language's separators (its
// texts TX_SEPARADOR_MILES and TX_SEPARADOR_DECIMALES): every '.' that stands between two digits
// groups thousands, every ',' between two digits marks the decimals. Other characters stay.
// In place; the text grows by no more than the separators' extra bytes and is cut to kTamTexto - 1.
char* SeparadoresIdioma(char* texto);
