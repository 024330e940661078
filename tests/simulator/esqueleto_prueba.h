// A game folder holding the generator's reference skeleton, for the tests whose figures and clips
// are made by the generator in memory and written there. The animation sets' in-memory maker is
// taken away meanwhile: a record these tests do not write stays missing.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "../comun/carpeta_temporal.h"
#include "simulator/animacionessim.h"
#include "simulator/presentation/catalogoanimaciones.h"
#include "tools/simgen/simgen.h"

class CarpetaConEsqueleto : public CarpetaJuegoTemporal {
protected:
    void SetUp() override
    {
        CarpetaJuegoTemporal::SetUp();
        InstalarAnimacionesSimgen(false);
        CrearCarpeta("simuldat/esquelanim");
        CEsqHum esq;
        EsqueletoSimgen(esq);
        ASSERT_TRUE(esq.GuardaFichero((std::string("simuldat\\") + kEsqueletoSimgen).c_str()));
    }

    void TearDown() override
    {
        InstalarAnimacionesSimgen(true);
        CarpetaJuegoTemporal::TearDown();
    }

    // Writes the generated clip of a catalogue record under the file the program's catalogue names.
    static void EscribirClipGenerado(int registro)
    {
        CAnimacion a;
        ASSERT_TRUE(AnimacionSimgen(registro, 2000, a));
        ASSERT_TRUE(a.GuardaFichero(g_aCatalogoAnimaciones[registro].szFichero, kEsqueletoSimgen));
    }
};
