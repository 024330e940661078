// CEmpleados: the staff market, one list of candidates per staff kind.
#pragma once
#include <cstdint>

#include "platform/lienzo/lista.h"

// A staff member. The name is owned and freed by the list that holds the
// member (CEmpleados::Vaciar).
struct CEmpleado {
    static constexpr uint8_t kVacio = 11;  // kind of an empty member

    uint8_t m_nTipo = 0;         // kind 0..10, 11 empty
    uint8_t m_nNivel = 0;        // level 0..10
    uint16_t m_nSueldo = 0;      // wage, in the unit of the weekly staff wages
    char* m_pszNombre = nullptr;  // owned name (new[]), or none
};

using CListaEmpleados = CLista<CEmpleado>;

class CEmpleados : public CLista<CListaEmpleados> {
public:
    static constexpr int kNumTipos = 11;  // one list per kind 0..10

    CEmpleados() = default;
    CEmpleados(const CEmpleados&) = delete;
    CEmpleados& operator=(const CEmpleados&) = delete;
    ~CEmpleados() { Vaciar(); }

    // Frees every member's name, then the lists.
    void Vaciar();
};
