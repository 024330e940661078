// Shared pieces of the tests of the German second division and third-division groups: a game with
// Germany played, every German club of the four divisions as a hand-made team, the divisions'
// protected state opened, results written into a league and the factory's makers of the divisions.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "../comun/jugar_liga.h"
#include "../comun/prueba_liga_pais.h"
#include "clubes_alemanes.h"
#include "comun/sin_creadores.h"
#include "competitions/alemania/bundes1.h"
#include "competitions/alemania/bundes2.h"
#include "competitions/alemania/bundes3.h"
#include "competitions/fabrica.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "platform/lienzo/escritorbinario.h"
#include "platform/lienzo/lectorbinario.h"

class CBundes2Abierta : public CBundes2 {
public:
    using CBundes2::m_aAzar;
    using CBundes2::m_aOrden;
    using CBundes2::m_aPartidos;
    using CBundes2::m_anAscendidos;
    using CBundes2::m_anDescendidos;
    using CBundes2::m_nCampeon;
    using CBundes2::m_nSubcampeon;
};

template <class Grupo>
class CGrupoAbierto : public Grupo {
public:
    using Grupo::m_aPartidos;
    using Grupo::m_anAscendidos;
    using Grupo::m_nCampeon;
};

// A first division whose relegated clubs a test sets (the German exchange reads only them).
class CBundes1Prueba : public CBundes1 {
public:
    using CBundes1::m_anDescendidos;
};

class PruebaInferiores : public PruebaClubesAlemanes {
protected:
    void SetUp() override
    {
        PruebaClubesAlemanes::SetUp();
        Clubes(CBundes1::kEquiposDefecto, CBundes2::kEquiposDefecto, CBundes3A::kEquiposDefecto, CBundes3B::kEquiposDefecto);
        m_Creadores[0].emplace(1012, [] { return static_cast<CCompeticion*>(new CBundes1Prueba()); });
        m_Creadores[1].emplace(1013, [] { return static_cast<CCompeticion*>(new CBundes2Abierta()); });
        m_Creadores[2].emplace(1016, [] { return static_cast<CCompeticion*>(new CGrupoAbierto<CBundes3A>()); });
        m_Creadores[3].emplace(1017, [] { return static_cast<CCompeticion*>(new CGrupoAbierto<CBundes3B>()); });
    }
    void TearDown() override
    {
        for (auto& c : m_Creadores)
            c.reset();
        PruebaClubesAlemanes::TearDown();
    }
    // The play pass of the last matchday's day (its results already written): its prepare pass
    // finds the matchday unplayed and settles nothing.
    bool DiaUltimaJornada(CLigaBase& l, const CNXDate& fecha)
    {
        *CContextoJuego::m_pFechaActual = fecha;
        return l.ProcesarFecha(fecha, false);
    }
    // The match of the calendar between two clubs with `local` at home.
    static CPartido* Entre(CLigaBase& l, uint16_t local, uint16_t visitante)
    {
        for (int j = 0; j < l.GetNumJornadasLiga(); ++j)
            for (int i = 0; i < l.GetPartidosPorJornada(); ++i) {
                CPartido* p = l.Partido(j, i);
                if (p->m_nLocal == local && p->m_nVisitante == visitante)
                    return p;
            }
        return nullptr;
    }
    // The clubs of a league in entry order.
    static std::vector<uint16_t> Entrada(CLigaBase& l)
    {
        std::vector<uint16_t> v;
        for (int i = 0; i < l.GetNumEquipos(); ++i)
            v.push_back(l.GetEquipoEntrada(i));
        return v;
    }
    std::vector<uint8_t> Registro(CCompeticion& c, const char* nombre) { return RegistroEnBytes(c, m_carpeta, nombre); }
    void Escribir(const std::string& nombre, const std::vector<uint8_t>& b) { EscribirBytesEn(m_carpeta / nombre, b); }

    std::optional<CConCreador> m_Creadores[4];  // the divisions' makers while the case runs
};
