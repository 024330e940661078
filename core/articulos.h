// How a language joins its articles and prepositions to the word after them, where a text is made
// of a template and names put into it: Catalan, Italian and French elide an article before a vowel
// ("l'Olympique", "dell'Atletico") and contract a preposition with the article after it ("del",
// "pel", "au", "nel"); the other languages leave the text as it stands.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Rewrites the words just before position `junta` of `texto`, where a name (or any piece put into
// the template) begins, as language `idioma` (a text table code, textos::kIdioma*) joins them to it:
//  - an article or an article contracted with its preposition before the piece takes the form its
//    first letters ask ("el Obersstadt" -> "l'Obersstadt", "du Olympique" -> "de l'Olympique",
//    "il Sporting" -> "lo Sporting", "al Atletico" -> "all'Atletico");
//  - the Catalan and French "de", and the French "que" (jusque, lorsque, puisque, quoique), before
//    a vowel elide ("de Aubert" -> "d'Aubert", "que Aubert" -> "qu'Aubert");
//  - with `articulo`, where the piece is an article the code put before a name, a preposition
//    before it contracts with it ("de el" -> "del", "di il" -> "del", "à le" -> "au"); a name that
//    begins with such a word (Le Sommer, La Rosa) is never taken for one.
// An h counts as a vowel in Catalan and Italian and as a consonant in French (le Hertha, le Havre).
// Returns the position where the rewritten words begin (`junta` when nothing changed).
size_t UnirArticuloAlNombre(std::string& texto, size_t junta, int32_t idioma, bool articulo = false);

// Where a piece begins in a composed text, and whether the piece is an article.
struct CJuntaTexto {
    size_t m_nPos = 0;
    bool m_bArticulo = false;
};

// UnirArticuloAlNombre at every junction of `juntas` (in increasing order of position), from the
// last to the first so that the earlier positions stay where they were.
void UnirArticulosAlNombre(std::string& texto, const std::vector<CJuntaTexto>& juntas, int32_t idioma);
