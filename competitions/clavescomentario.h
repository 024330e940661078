// The competition keyword text of a match, which the commentary reads to say what the match is about
// ("LIGA ESPANA NACIONAL JORNADA = 12"), and the operations on such a text: words are runs of
// non-space characters, compared without regard to case.
#pragma once

class CPartido;
class CCompeticion;

constexpr int kTamClavesComentario = 256;

// Builds the keyword text of a match of a competition into `texto` (256 characters): the kind and
// country or cup word, the scope, the leg, then the competition's own words. False, the text
// untouched, when the match record or the competition is missing.
bool ClavesCompeticion(char* texto, const CPartido* partido, CCompeticion* competicion);
// Appends " word" to the text; a word that does not fit in the 256 characters is dropped.
void AnadirClave(char* texto, const char* palabra);
// The word (not empty) occurs in the text.
bool TieneClave(const char* texto, const char* palabra);
// Scans the words from `inicio`; true with the position after the word found and its spaces.
bool BuscarPalabra(const char* texto, int inicio, const char* palabra, int* posicion);
// "key = n" occurs in the text: n read.
bool LeerClave(const char* texto, const char* clave, int* n);
bool ClaveIgual(const char* texto, const char* clave, int n);
