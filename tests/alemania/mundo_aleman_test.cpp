// The small sample world with the German clubs: every club of the four German divisions is a team of
// country 2 with its stadium, and the German first division's default clubs are among them.
#include <gtest/gtest.h>

#include "competitions/alemania/bundes1.h"
#include "competitions/prueba_comun.h"
#include "core/cargabasedatos.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "tools/makeworld/idsmundo.h"
#include "comun/mundo_prueba.h"

namespace {

class MundoAleman : public PruebaConContexto {};

TEST_F(MundoAleman, ElMundoPequenoLlevaLasCuatroDivisionesAlemanas)
{
    COpcionesMundo opciones;
    opciones.m_bPequeno = true;
    opciones.m_bSinFotos = true;
    opciones.m_bAlemania = true;
    ASSERT_TRUE(GenerarMundoPrueba(opciones));
    ASSERT_TRUE(CargarBaseDatos());
    CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    int alemanes = 0;
    for (int d = 0; d < kNumDivisionesMundo; ++d) {
        const SDivisionMundo& div = kDivisionesMundo[d];
        if (div.pais != 2)
            continue;
        for (int i = 0; i < div.num; ++i) {
            const CEquipo* e = equipos.GetEquipo(div.ids[i]);
            ASSERT_NE(e, nullptr) << div.ids[i];
            EXPECT_EQ(e->m_nPais, 2u) << div.ids[i];
            EXPECT_NE(e->GetIdEstadio(), 0u) << div.ids[i];
            ++alemanes;
        }
    }
    EXPECT_EQ(alemanes, 18 + 18 + 19 + 18);
    for (uint16_t t : CBundes1::kEquiposDefecto)
        EXPECT_NE(equipos.GetEquipo(t), nullptr) << t;
}

TEST_F(MundoAleman, SinLaOpcionElMundoPequenoNoLosLleva)
{
    COpcionesMundo opciones;
    opciones.m_bPequeno = true;
    opciones.m_bSinFotos = true;
    ASSERT_TRUE(GenerarMundoPrueba(opciones));
    ASSERT_TRUE(CargarBaseDatos());
    EXPECT_EQ(CContextoJuego::m_pListaEquipos->GetEquipo(CBundes1::kEquiposDefecto[0]), nullptr);
}

}  // namespace
