// Shared pieces of the Portuguese, Scottish, Dutch and Belgian competition tests: a game with the
// four countries played, their clubs as hand-made teams, the divisions with their protected state
// open, results written into a league.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "../comun/prueba_liga_pais.h"
#include "../comun/jugar_liga.h"
#include "competitions/fabrica.h"
#include "competitions/pequenos/copaspequenas.h"
#include "competitions/pequenos/divisionespequenas.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "platform/lienzo/escritorbinario.h"
#include "platform/lienzo/lectorbinario.h"

// A division with its protected state open to the tests.
template <class T>
class Abierta : public T {
public:
    using T::m_aAzar;
    using T::m_aDescendidos;
    using T::m_aAscendidos;
    using T::m_aOrden;
    using T::m_aPartidos;
    using T::m_aPlazasCampeones;
    using T::m_aPlazasUEFA;
    using T::m_aPlazasIntertoto;
    using T::m_bTituloDecidido;
    using T::m_nCampeon;
    using T::m_nSubcampeon;
    using T::m_aEquipos;
};

// The clubs of a division's fixed list.
template <class T>
std::vector<uint16_t> EquiposFijos()
{
    return std::vector<uint16_t>(T::kDatos.m_pEquipos, T::kDatos.m_pEquipos + T::kDatos.m_nNumEquipos);
}

class PruebaPequenos : public PruebaLigaPais {
protected:
    void SetUp() override
    {
        PruebaLigaPais::SetUp();
        SetOpcion(8, true);
        Pais<CPortug1, CPortug2>(47, {638, 639, 640});
        Pais<CEscoci1, CEscoci2>(19, {1273, 1274});
        Pais<CHoland1, CHoland2>(27, {838, 839, 840});
        Pais<CBelgic1, CBelgic2>(12, {889, 890});
        m_paises.m_nNumPaises = 60;
    }
    template <class Primera, class Segunda>
    void Pais(int pais, const std::vector<uint16_t>& otros)
    {
        for (uint16_t t : EquiposFijos<Primera>())
            Club(t, pais);
        for (uint16_t t : EquiposFijos<Segunda>())
            Club(t, pais);
        for (uint16_t t : otros)
            Club(t, pais);
    }
    // A club with a name that sorts by id ("CLUB 601" ...).
    CFuenteEquiposPrueba::CDatos& Club(uint16_t id, int pais, int32_t aforo = 20000)
    {
        return ClubDePais(id, pais, aforo);
    }
};

