// A competition a test made, filed at the end of the game's list as one whose record was read.
#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "core/contexto.h"
#include "core/listacompeticiones.h"

inline void AnadirCargada(CCompeticion& c, CListaCompeticiones& lista = *CContextoJuego::m_pListaCompeticiones)
{
    lista.m_aCompeticiones.Anadir(&c);
    lista.m_aCargadas.Anadir(1);
}

// A competition of the test's own kind made from `args`, kept in `propias` and filed as above.
template <class T, class... A>
T& AnadirPropia(std::vector<std::unique_ptr<T>>& propias, A&&... args)
{
    propias.push_back(std::make_unique<T>(std::forward<A>(args)...));
    AnadirCargada(*propias.back());
    return *propias.back();
}
