// A stand-in for a competition that finishes its season late, as the Argentine promotion
// tournament or the Spanish third division does: it plays no match but ends only on 24 July, so
// that every season change falls on 25 July (CDivisionTardiaHasta<15, 8>: ends on 15 August, the
// change on the 16th, as when the Argentine first division's deciders run into August). Added to
// a test's list under the third division's id (the factory's creator swapped for the duration of
// the additions).
#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "competitions/competicionstub.h"
#include "competitions/fabrica.h"
#include "competitions/listacompeticiones.h"
#include "core/contexto.h"
#include "core/fecha.h"
#include "comun/sin_creadores.h"
#include "comun/sondeo_temporadas.h"
#include "comun/temporadas_mundo.h"
#include "platform/win/crt.h"

template <int kDiaFin = 24, int kMesFin = 7>
class CDivisionTardiaHasta : public CCompeticionStub {
public:
    CDivisionTardiaHasta() : CCompeticionStub(kIdTardia) {}
    static constexpr int32_t kIdTardia = 1026;
    bool TerminadaEn(const CNXDate& fecha) override
    {
        CListaCompeticiones* lista = CContextoJuego::m_pListaCompeticiones;
        const int ano = 2001 + (lista ? lista->GetTemporada() : 0);
        return !(fecha < CNXDate(kDiaFin, kMesFin, ano));
    }

    // Adds the stand-in to the list; false when the list refused it.
    static bool Anadir(CListaCompeticiones& lista)
    {
        const CConCreador tardia(kIdTardia, &Crear);
        return lista.AnadirPorId(kIdTardia);
    }

private:
    static CCompeticion* Crear() { return new CDivisionTardiaHasta(); }
};

using CDivisionTardia = CDivisionTardiaHasta<>;

// Plays `temporadas` seasons with the late division in the list: none of them may show a fault, and
// of the `cambios` season changes the last comes on `ultimo`.
inline void JugarCambiosTardios(CSondeoTemporadas& sondeo, int temporadas, size_t cambios, const CNXDate& ultimo)
{
    sondeo.Jugar(temporadas);
    EXPECT_TRUE(sondeo.m_aFallos.empty()) << sondeo.Resumen();
    EXPECT_EQ(sondeo.m_nTemporadasJugadas, temporadas);
    ASSERT_EQ(sondeo.m_aCambios.size(), cambios);
    EXPECT_EQ(sondeo.m_aCambios.back(), ultimo);
}

// Probed seasons of one country's competitions whose changes come late: the generated world holds
// the country that the option `kPais` puts in.
template <bool COpcionesMundo::*kPais>
class PruebaCambioTardio : public PruebaTemporadasMundo {
protected:
    void ElegirMundo(COpcionesMundo& opciones) override { opciones.*kPais = true; }

    // The random generator seeded with `semilla`, the foreign leagues on, and the seasons of the
    // competitions `ids` begun with the late division that `anadir` adds.
    bool EmpezarConTardia(uint32_t semilla, std::initializer_list<int32_t> ids,
                                 bool (*anadir)(CListaCompeticiones&))
    {
        klb_srand(semilla);
        SetOpcion(8, true);
        return EmpezarTemporadasSondeo(ids, anadir);
    }
};
