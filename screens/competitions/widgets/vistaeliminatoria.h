// SVistaEliminatoria: what a row of a cup round shows of one tie (which columns, which numbers, who won),
// shared by the round list's rows and the eight-tie board's rows.
#pragma once
#include <cstdint>

class CPartido;

// Sides of a tie row: the left team is the first leg's home team, the right team its away team.
enum ELadoEliminatoria : int {
    kLadoNinguno = 0,
    kLadoIzquierdo = 1,
    kLadoDerecho = 2,
};

// Where a pair of numbers of the third column stands: the first-leg score repeated, the extra-time
// goals repeated, or the column's own figure (aggregate or full-time score).
enum EPosicionTercera : int {
    kTerceraRepiteIda = 0,
    kTerceraRepiteProrroga = 1,
    kTerceraPropia = 2,
};

struct SNumerosEliminatoria {
    unsigned izquierdo = 0;       // the number written before the dash
    unsigned derecho = 0;         // the number written after it
    ELadoEliminatoria ladoIzquierdo = kLadoIzquierdo;  // whose figure the number before the dash is
    int posicion = kTerceraPropia;  // third column only
};

struct SVistaEliminatoria {
    bool jugadaIda = false;  // the first leg is played (first column)
    bool segunda = false;    // the second column shows a result
    bool decidida = false;   // the tie is decided (third column)
    ELadoEliminatoria ganador = kLadoNinguno;
    bool guion[3] = {};  // a dash in each column
    bool numeros1 = false;
    SNumerosEliminatoria columna1;
    bool numeros2 = false;
    SNumerosEliminatoria columna2;
    int numTercera = 0;  // pairs of numbers in the third column (0 to 2)
    SNumerosEliminatoria tercera[2];
};

// The view of a tie from copies of its two legs as the row holds them (played flags already cleared
// while the round's legs are not all played). `soloIda`: the tie is one match (the second record is
// not read); `repetir`: the first result is repeated in the third column when no second result is shown.
SVistaEliminatoria VerEliminatoria(const CPartido& ida, const CPartido& vuelta, bool soloIda, bool repetir);
