// A test on the small sample world, generated into the test's game folder before each case; no case
// shows a player's photo, so the lower divisions' are not drawn.
#pragma once
#include <gtest/gtest.h>

#include "competitions/prueba_comun.h"
#include "comun/mundo_prueba.h"

class PruebaMundoPequeno : public PruebaConContexto {
protected:
    void SetUp() override
    {
        PruebaConContexto::SetUp();
        COpcionesMundo opciones;
        opciones.m_bPequeno = true;
        opciones.m_bFotosSoloPrimera = true;
        ASSERT_TRUE(GenerarMundoPrueba(opciones));
    }
};
