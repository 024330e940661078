// The Italian league base as a league of its own for the tests: no season change, no texts, every
// objective acceptable, its calendar, clubs, draws and places open to the test.
#pragma once
#include "competitions/italia/seriexbase.h"

class CSerieXAbierta : public CSerieXBase {
public:
    CSerieXAbierta() : CSerieXBase(1007) {}
    using CSerieXBase::m_aAzar;
    using CSerieXBase::m_aEquipos;
    using CSerieXBase::m_aFechas;
    using CSerieXBase::m_aPartidos;
    using CSerieXBase::m_nCampeon;
    using CSerieXBase::m_nSubcampeon;
    bool CambioTemporada(int32_t, bool, void**) override { return false; }
    const char* GetTextoNivelObjetivo(int) override { return ""; }
    const char* GetTextoNivel(int) override { return ""; }
    bool ObjetivoAceptable(uint32_t) override { return true; }

protected:
    const char* Etiqueta() const override { return "SERIEXBASE"; }
    const char* Prefijo() const override { return "SERIX"; }
    CSerieXBase* CrearVacia() const override { return new CSerieXAbierta(); }
};
