// Fixture of the screens the factory makes for the match being played: the competitions' pages
// installed, the match of the test as the one in play, and the screen under test deleted, its maker
// and the match taken back at the end.
#pragma once
#include <gtest/gtest.h>

#include "app/fabricapantallas.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "core/partido.h"
#include "entorno_pantallas.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "screens/competitions/instalarpaginas.h"

template <class Pantalla>
class PruebaPantallaEnJuego : public PruebaPantallas {
protected:
    void SetUp() override
    {
        PruebaPantallas::SetUp();
        InstalarPaginasCompeticion();
    }
    void TearDown() override
    {
        delete m_pVentana;
        m_pVentana = nullptr;
        CContextoJuego::m_pPartidoActual = nullptr;
        FabricaPantallas::SetCreadorPantalla(Pantalla::kIdPantalla, nullptr);
        GFXIniciarPruebas();
        PruebaPantallas::TearDown();
    }
    // Every club named by its short name, as the screens that show the names in full read them.
    static void NombresCortos()
    {
        for (CEquipo& e : CContextoJuego::m_pListaEquipos->m_aEquipos)
            e.SetNombre(e.GetNombreCorto());
    }
    // The screen as the factory makes it in the state `estado`, for the club `equipo` where it shows
    // one (the one opened before deleted).
    Pantalla* Abrir(int estado = 0, CEquipo* equipo = nullptr)
    {
        delete m_pVentana;
        m_pVentana = nullptr;
        m_pVentana = CrearPantalla(&m_Pantalla, Pantalla::kIdPantalla, equipo, estado);
        return dynamic_cast<Pantalla*>(m_pVentana);
    }

    CKlbGFXDialog* m_pVentana = nullptr;
    CPartido m_Partido;  // the match in play, once the test's SetUp has made it so
};
