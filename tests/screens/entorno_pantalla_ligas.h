// A competition information screen, headless, over competitions the test makes: an initialized
// main window, the competitions kept by the test and put in the game's list, the screen opened for
// a club (or none) with a value; at the end the screen closed, the list emptied and the drawing
// test state made again.
#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/contexto.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "entorno_principal.h"

template <class Pantalla, class Competicion>
class PruebaPantallaLigas : public PruebaPantallasConPrincipal {
protected:
    void TearDown() override
    {
        m_pPantalla.reset();
        CContextoJuego::m_pListaCompeticiones->LiberarListas();
        m_aComps.clear();
        PruebaPantallasConPrincipal::TearDown();
    }
    // A competition made from `args`, kept by the test and put in the game's list.
    template <class... Args>
    Competicion& Nueva(Args&&... args)
    {
        m_aComps.push_back(std::make_unique<Competicion>(std::forward<Args>(args)...));
        CContextoJuego::m_pListaCompeticiones->m_aCompeticiones.Anadir(m_aComps.back().get());
        return *m_aComps.back();
    }
    // The screen opened for club `equipo` (0: none) with `valor`; answers what its Init answered.
    int Abrir(uint16_t equipo, int valor)
    {
        m_pPantalla = std::make_unique<Pantalla>();
        return m_pPantalla->Init(&m_Pantalla, equipo ? CContextoJuego::m_pListaEquipos->GetEquipo(equipo) : nullptr,
                                 valor);
    }
    // The values of a series' drop-down, in order.
    std::vector<uintptr_t> Opciones(int serie) { return ValoresOpciones(m_pPantalla->Desplegable(serie)); }

    std::vector<std::unique_ptr<Competicion>> m_aComps;
    std::unique_ptr<Pantalla> m_pPantalla;
};
