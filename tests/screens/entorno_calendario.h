// The calendar screen in a test: opened for club 10 in the test's dialog, a row of its next matches
// checked, and the cell of a date in its grids.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "core/contexto.h"
#include "core/fecha.h"
#include "core/listaequipos.h"
#include "platform/lienzo/gfx/dialogo.h"
#include "screens/competitions/info/pantallacalendario.h"

// A new calendar screen held in `pantalla`, built in `padre` for club 10.
inline CPantallaCalendario& AbrirCalendario(std::unique_ptr<CPantallaCalendario>& pantalla, CGFXDialog& padre)
{
    pantalla = std::make_unique<CPantallaCalendario>();
    EXPECT_NE(pantalla->Init(&padre, CContextoJuego::m_pListaEquipos->GetEquipo(10), 0), 0);
    return *pantalla;
}

// Row `k` of the next matches shows the date, the two clubs' names and the round.
inline void ComprobarProximo(CPantallaCalendario& p, int k, const CNXDate& fecha, const char* local,
                             const char* visitante, const char* ronda)
{
    SCOPED_TRACE(k);
    CFilaProximoPartido& f = p.FilaProximo(k);
    EXPECT_EQ(p.FechaProximo(k), fecha);
    EXPECT_STREQ(f.m_NombreLocal.GetText(), local);
    EXPECT_STREQ(f.m_NombreVisitante.GetText(), visitante);
    EXPECT_STREQ(f.m_Ronda.GetText(), ronda);
}

// The cell of a date in the screen's grids, or null.
inline CBotonDiaCalendario* CeldaDeFecha(CPantallaCalendario& p, const CNXDate& f)
{
    for (int m = 0; m < CPantallaCalendario::kMeses; ++m)
        for (int s = 0; s < CPantallaCalendario::kSemanas; ++s)
            for (int d = 0; d < CPantallaCalendario::kDias; ++d)
                if (p.FechaCelda(m, s, d) == f)
                    return &p.Celda(m, s, d);
    return nullptr;
}
