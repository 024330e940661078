// The stadium catering's products by their numbers in its catalogue, and a list of them as a
// notice keeps it.
#pragma once

// The catalogue's products, in the order the saved game keeps their rows in (refreshment, water,
// coffee, tea, sandwich, hot dog, fish and chips, nuts, chips, burger, pizza, cake, salad, fish,
// meat, pasta).
inline constexpr int kProductosCatering = 16;

// Product p's name in the language in force: in capitals, or as a sentence takes it ("agua",
// "water"); "" for a number outside the catalogue.
const char* NombreProductoCatering(int p, bool enFrase = false);

// Products a notice lists ("Agua, café, pizza..."), kept by their numbers so that the list reads in
// the language in force each time the notice is shown (core/formato.h, TextoAvisoMostrado): the
// mark kMarcaCifraAviso, 'B', the numbers joined by ',' and a final '+' where the list goes on
// ("..."), kSeparadorAviso and the list as it reads now. Numbers outside the catalogue are left out.
// Into a 256-byte buffer; returns the buffer.
char* ProductosCateringAviso(char* buffer, const int* productos, int n, bool puntos);
// The list of a kept reference ("1,4,10+") worded now into a 256-byte buffer: the names as a
// sentence takes them joined by ", " (those that fit 255 characters), the first letter a capital,
// "..." after the last where the list goes on; null for a malformed reference.
const char* TextoProductosGuardados(char* buffer, const char* referencia);
