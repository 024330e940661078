// The localized text tables: how code names a text, and the start-up guard that sets every text before any static object reads it.
//
// Naming a text. Each text context (tx_MIXED, tx_comp, tx_klbwincaja, ...) has a
// generated header of its own, texts/<context>.h, whose namespace carries the
// context's name and holds one read-only text pointer per key:
//
//     #include "texts/tx_MIXED.h"
//     Dibujar(tx_MIXED::TX_ACEPTAR);                  // a plain key: const char*
//     Dibujar(tx_MIXED::TX_DIASM[nDiaSemana]);        // a list: one pointer per element
//     Dibujar(EnesimaCadena(tx_MIXED::TX_LEYENDA[0], 1));  // string 1 of a text
//                                                     // (core/enesimacadena.h)
//
// A key that stands in two contexts keeps both texts: tx_comp::TX_LIGA and
// tx_otro::TX_LIGA are separate. A later text of a key that one context holds
// twice is named with a suffix (tx_MIXED::TX_LESIONADOS_2). The product name
// belongs to no context: TEXTO_NOMBREPRODUCTO, at global scope, in
// texts/sin_contexto.h.
//
// Every text is a read-only list of zero-terminated Windows-1252 strings ended by
// an empty string; most hold one string, and every reader but EnesimaCadena uses
// the first. The names are references to const pointers: code reads them, and
// only the language choice at start-up writes them (no lock is needed). They are
// never null: before the choice each pointer already holds its Spanish text.
//
// Start-up order (all before main):
//   1. the main text table: its language choice, then all its texts
//      (init_priority 101, in texts/arranque.cpp);
//   2. the number-and-unit formatters with their own language choice, which give
//      their start-up object init_priority(102);
//   3. the edition text table (product name, edition news): its own choice, then
//      its texts (init_priority 103);
//   4. every other static object, with default priority. As a second line of
//      defence every file that includes a text header also carries the guard
//      below, which sets both tables (once) before its own static objects are built,
//      whatever the order of translation units.
#pragma once

namespace textos {

// Sets both text tables if start-up has not done so yet: the main table, then the
// edition table, each with its own language choice. Idempotent.
void ArrancarTextos();

// True once both tables hold the chosen language.
bool TextosArrancados();

}  // namespace textos

namespace textos_detalle {

// Built in every translation unit that includes a text header, ahead of that
// unit's own static objects (it is defined first), so that their constructors
// already see the chosen language.
struct CGuardaArranque {
    CGuardaArranque() { textos::ArrancarTextos(); }
};
static const CGuardaArranque s_guardaArranque;

}  // namespace textos_detalle
