// Shared pieces of the South American club cup tests: the cup with its state open, hand-made clubs
// of the cup's countries (the first season's entrants among them), fakes of the prize and notice
// hooks, and a day driver that writes the results between the two passes.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "../competitions/paises_prueba.h"
#include "../competitions/prueba_comun.h"
#include "comun/dias_copa.h"
#include "competitions/argentina/copalibertadores.h"
#include "competitions/enlacepartido.h"
#include "competitions/enlacepantallascomp.h"
#include "competitions/italia/enlaceitalia.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/humanoequipo.h"
#include "core/listaequipos.h"

class CCopaLibertadoresAbierta : public CCopaLibertadores {
public:
    using CCopaLibertadores::m_bIdaTexto;
    using CCopaLibertadores::m_Equipos;
    using CCopaLibertadores::m_FechasIda;
    using CCopaLibertadores::m_FechasLiguilla;
    using CCopaLibertadores::m_FechasVuelta;
    using CCopaLibertadores::m_nCampeon;
    using CCopaLibertadores::m_nFase;
    using CCopaLibertadores::m_nFaseTexto;
    using CCopaLibertadores::m_nJornadaTexto;
    using CCopaLibertadores::m_nSubcampeon;
    using CCopaLibertadores::m_Partidos;
    using CCopaLibertadores::m_Participantes;
};

// What the prize and notice hooks received.
struct CRegistroLibertadores : CRegistroCopa<CRegistroLibertadores, double> {
    std::vector<std::pair<uint16_t, bool>> avisos;  // club, through (true) or out
    int Avisos(uint16_t equipo, bool pase) const
    {
        int n = 0;
        for (const auto& a : avisos)
            n += a.first == equipo && a.second == pase ? 1 : 0;
        return n;
    }
};

class PruebaLibertadores : public PruebaCopaForzada<CRegistroLibertadores> {
protected:
    // Extra clubs of a country: 20000 + 20 x country + k.
    static uint16_t ClubPais(int pais, int k) { return static_cast<uint16_t>(20000 + 20 * pais + k); }
    // The country of each entry position after the first season (2 to 5: Argentina).
    static int PaisDePosicion(int pos)
    {
        if (pos >= 2 && pos <= 5)
            return CCopaLibertadores::kPaisArgentina;
        for (const auto& c : CCopaLibertadores::kCupos)
            if (pos >= c.desde && pos < c.desde + c.num)
                return c.pais;
        return -1;
    }

    void SetUp() override
    {
        PruebaCopaForzada::SetUp();
        EnlaceAvisosCopa().m_pPaseRonda = [](CCompeticion*, uint16_t t) {
            CRegistroLibertadores::Actual()->avisos.emplace_back(t, true);
        };
        EnlaceAvisosCopa().m_pEliminacion = [](CCompeticion*, uint16_t t) {
            CRegistroLibertadores::Actual()->avisos.emplace_back(t, false);
        };
        // The first season's entrants by their position's country, then extra clubs so that every
        // country has more than it gives.
        std::map<int, std::vector<uint16_t>> clubes;
        for (int i = 0; i < CCopaLibertadores::kNumEntrantes; ++i)
            clubes[PaisDePosicion(i)].push_back(CCopaLibertadores::kEntrantesDefecto[i]);
        for (auto& [pais, ids] : clubes)
            for (int k = 0; k < 4; ++k)
                ids.push_back(ClubPais(pais, k));
        for (const auto& [pais, ids] : clubes)
            m_paises.Pais(pais, ids, false);
        m_paises.Pais(30, {CCopaLibertadores::kCampeonInicial});
        m_paises.m_nNumPaises = 100;
    }
    // Team records (ids ascending) for every club of the countries; those in `humanos` get an office.
    void Registros(const std::set<uint16_t>& humanos)
    {
        std::vector<uint16_t> ids;
        for (const auto& [pais, l] : m_paises.m_clubes)
            ids.insert(ids.end(), l.begin(), l.end());
        RegistrosCopa(ids, humanos, [](CEquipo&) {});
    }

    CPaisesPrueba m_paises;
};
