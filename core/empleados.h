// CEmpleado and CEmpleados: a club's staff member (kind, level, wage, name)
// and the staff market, one list of candidates per staff kind, regenerated for
// a new game and every week.
//
// Stream forms (little-endian): a member is u8 kind, encoded name (u16 N and
// N bytes with the terminator), u8 level, u16 wage; the market is, for each
// kind 0..10, u32 count and the members.
#pragma once
#include <cstdint>

#include "platform/lienzo/lista.h"

class CNXInputStream;
class CNXOutputStream;

// Staff kinds; 11 marks an empty member.
enum ETipoEmpleado : int {
    EMPLEADO_ENTRENADOR_TACTICO = 0,
    EMPLEADO_ENTRENADOR_TECNICO = 1,
    EMPLEADO_PREPARADOR_FISICO = 2,
    EMPLEADO_ENTRENADOR_PORTEROS = 3,
    EMPLEADO_MEDICO = 4,
    EMPLEADO_PSICOLOGO = 5,
    EMPLEADO_OBSERVADOR = 6,
    EMPLEADO_SECRETARIO_TECNICO = 7,
    EMPLEADO_ENTRENADOR_JUVENILES = 8,
    EMPLEADO_OJEADOR = 9,
    EMPLEADO_JARDINERO = 10,
};

// A staff member. The name is owned; copies duplicate it.
struct CEmpleado {
    static constexpr uint8_t kVacio = 11;      // kind of an empty member
    static constexpr uint8_t kNivelMaximo = 10;
    static constexpr uint32_t kSinEfecto = 0xFFFF;  // effect of the observer, secretary and scout
    static constexpr int kTamNombreLeido = 256;  // a name read from a stream fits this buffer

    uint8_t m_nTipo = kVacio;    // kind 0..10, 11 empty
    uint8_t m_nNivel = 0;        // level 0..10
    uint16_t m_nSueldo = 0;      // wage, millions of pesetas a year (the weekly finances pay 1/52)
    char* m_pszNombre = nullptr;  // owned name (new[]), or none

    CEmpleado() = default;
    CEmpleado(const CEmpleado& otro);
    CEmpleado(CEmpleado&& otro) noexcept;
    CEmpleado& operator=(const CEmpleado& otro);
    CEmpleado& operator=(CEmpleado&& otro) noexcept;
    ~CEmpleado() { Liberar(); }

    // Frees the name; level and wage become 0; the kind stays.
    void Liberar();
    // Replaces the name with a copy (null: no name).
    void SetNombre(const char* nombre);
    // Name copy, level capped at 10, and a new wage drawn.
    void SetNombreNivel(const char* nombre, int nivel);
    // Draws the wage from the kind and the level (Azar draws).
    void CalcularSueldo();
    // The effect value of the kind at the member's level: coaches and doctor
    // 1..5, psychologist 2..18, youth coach 1..4, groundsman 70..255;
    // kSinEfecto for kinds 6, 7 and 9; 0 for an empty member.
    uint32_t GetEfecto() const;

    // False on a short read or a name that does not fit 256 bytes (the member
    // then keeps what it held).
    bool Leer(CNXInputStream& f);
    bool Escribir(CNXOutputStream& f) const;
};

using CListaEmpleados = CLista<CEmpleado>;

// Whether a member of a human-managed club's staff, or a candidate of the staff market, carries this
// name: the names a new member or candidate is drawn to differ from, so that no two of a club's
// staff (nor a club's member and a candidate it may hire) share one. An empty name is no one's.
bool NombreEmpleadoEnUso(const char* nombre);

class CEmpleados : public CLista<CListaEmpleados> {
public:
    static constexpr int kNumTipos = 11;  // one list per kind 0..10

    CEmpleados() = default;
    CEmpleados(const CEmpleados&) = delete;
    CEmpleados& operator=(const CEmpleados&) = delete;
    ~CEmpleados() { Vaciar(); }

    // Frees every member's name, then the lists.
    void Vaciar();
    // Regenerates the market: 11 lists of (human managers + 2) candidates,
    // each with a nationality, a level 2..10 and a short random name drawn in
    // that order, and the wage drawn from kind and level. No candidate's name
    // is another's, nor that of a human-managed club's member.
    void GenerarMercado();
    // False at the first stream error (the members read so far stay).
    bool Leer(CNXInputStream& f);
    bool Escribir(CNXOutputStream& f) const;
};
