// The server events that carry a match record: a date ready for a team and a part of a match to play.
#pragma once
#include <cstdint>

#include "core/partido.h"
#include "online/data/base.h"
#include "online/data/lectura.h"

class CVTDADateReady : public CVTDAClase<CVTDADateReady, CVTDASinClave> {
public:
    static constexpr char kNombreClase[] = "CVTDADateReady";
    CVTDADateReady() : CVTDAClase(1) {}
    bool LeerDatos(CNXInputStream& f) override;
    bool EscribirDatos(CNXOutputStream& f) override;
    uint32_t m_nCompeticion = 0;
    SFechaVTDA m_FechaSegunda;
    SFechaVTDA m_Fecha;
    uint16_t m_nEquipo = 0;
    CPartido m_Partido;
    uint32_t m_nValorA = 0;
    bool m_bBandera = false;
    uint32_t m_nValorB = 0;
    uint32_t m_nSemana = 0;
};

class CVTDAJugarPartePartido : public CVTDAClase<CVTDAJugarPartePartido, CVTDASinClave> {
public:
    static constexpr char kNombreClase[] = "CVTDAJugarPartePartido";
    CVTDAJugarPartePartido() : CVTDAClase(1) {}
    bool LeerDatos(CNXInputStream& f) override;
    bool EscribirDatos(CNXOutputStream& f) override;
    uint32_t m_nCompeticion = 65535;
    CPartido m_Partido;
    uint8_t m_nParte = 0;
    SFechaVTDA m_Fecha;
    uint16_t m_nEquipo = 0;
    uint32_t m_nValor = 0;
};
