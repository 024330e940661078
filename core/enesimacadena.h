// String n of a text that holds a list of strings (a short or upper-case form, a series of names).
#pragma once

// A text is a list of zero-terminated strings ended by an empty string. Returns
// string n (counted from 0), or the first string when the list holds fewer than
// n + 1 strings or n is negative. An empty text returns itself; a null pointer
// gives the empty text.
const char* EnesimaCadena(const char* pszLista, int n);
