// Shared fixture of the club model tests: a game context with the sample
// notice templates, a Monday in the first season, one human manager and one
// team with a club office and a modular stadium.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "club/humanoequipoclub.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/estadio.h"
#include "core/flujomemoria.h"
#include "lector_prueba.h"
#include "platform/lienzo/lectorbinario.h"

class CPruebaClub : public ::testing::Test {
protected:
    static constexpr uint32_t kIdEquipo = 100;

    void SetUp() override;
    void TearDown() override;

    // The team of the fixture (in the team table) and its office.
    CEquipo& Equipo() { return *m_pEquipo; }
    CHumanoEquipoClub& Oficina() { return *OficinaClub(*m_pEquipo); }
    // Gives the team a club office and modular stadium for manager 0.
    void DarOficina(int nivel = 2, uint32_t aforo = 30000);
    // Adds a player with this wage to the squad (owned by the player table).
    CJugador* AnadirJugador(uint32_t id, float sueldo);
    // Sets an option byte.
    static void Opcion(int n, bool valor);
    // The date of the context.
    static void Fecha(int dia, int mes, int ano);

    CEquipo* m_pEquipo = nullptr;
    CEstadio m_Estadio{};
};

// The first seed whose first draws are Azar(n) == v for each pair (n, v) in turn (v -1: any value);
// 0 when no seed below 5,000,000 gives them.
uint32_t SemillaConTiradas(std::initializer_list<std::pair<uint32_t, int>> tiradas);
