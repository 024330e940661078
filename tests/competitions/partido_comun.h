// Shared fixture of the match-day tests: a game context holding two hand-made
// clubs (stadiums, squads of sixteen with a 4-4-2 tactic block) and the
// helpers that read a match record's bytes.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "core/contexto.h"
#include "core/equipo.h"
#include "core/estadio.h"
#include "core/flujomemoria.h"
#include "core/humanoequipo.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "core/listaestadios.h"
#include "core/listajugadores.h"
#include "core/partido.h"
#include "platform/lienzo/lectorbinario.h"
#include "platform/win/crt.h"
#include "prueba_comun.h"

namespace partido {

constexpr uint16_t kLocal = 101;
constexpr uint16_t kVisitante = 202;
constexpr uint16_t kEstadioNeutral = 900;

// Bytes of a record in a form.
inline std::vector<uint8_t> Bytes(const CPartido& p, EFormaPartido forma = EFormaPartido::Completa)
{
    CFlujoMemoria f;
    p.Guardar(f, forma);
    return f.Bytes();
}

inline uint16_t U16(const std::vector<uint8_t>& b, size_t o)
{
    return static_cast<uint16_t>(b.at(o) | (b.at(o + 1) << 8));
}

inline uint32_t U32(const std::vector<uint8_t>& b, size_t o)
{
    return static_cast<uint32_t>(b.at(o) | (b.at(o + 1) << 8) | (b.at(o + 2) << 16)) |
           (static_cast<uint32_t>(b.at(o + 3)) << 24);
}

// The clubs of the loaded world that can field a side (eleven players or more) and, when asked,
// have a coach, in the list's order.
inline std::vector<CEquipo*> ClubesQueJuegan(bool conEntrenador = false)
{
    CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    std::vector<CEquipo*> clubes;
    for (int i = 0; i < equipos.GetNumEquiposReales(); ++i)
        if (CEquipo* e = equipos.GetEquipoPosicion(i);
            e && e->GetNumJugadores() >= 11 && (!conEntrenador || e->m_pEntrenador))
            clubes.push_back(e);
    return clubes;
}

// The clubs of match i of a test's table: club i (round the list) at home to the club `paso` x i +
// `desfase` along, or to the next club where that is the home club itself.
inline std::pair<CEquipo*, CEquipo*> ParejaTabla(const std::vector<CEquipo*>& clubes, int i, size_t paso, size_t desfase)
{
    const size_t n = clubes.size();
    const size_t k = static_cast<size_t>(i);
    CEquipo* local = clubes[k % n];
    CEquipo* visitante = clubes[(k * paso + desfase) % n];
    if (visitante == local)
        visitante = clubes[(k + 1) % n];
    return {local, visitante};
}

// A match of `local` at its own ground against `visitante`, with five substitutes.
inline CPartido PartidoEnCasa(const CEquipo& local, const CEquipo& visitante)
{
    CPartido p;
    p.m_nLocal = static_cast<uint16_t>(local.m_nId);
    p.m_nVisitante = static_cast<uint16_t>(visitante.m_nId);
    p.m_nEstadio = static_cast<uint16_t>(local.GetIdEstadio());
    p.m_nSuplentes = 5;
    return p;
}

}  // namespace partido

// Two clubs, 101 and 202, each at its own stadium (ids equal to the club ids),
// plus a neutral ground 900; squads of sixteen with slots 1..11 filled
// (goalkeeper, four defenders, four midfielders, two forwards) and a 4-4-2
// block. Players of club c have ids c x 100 + 1 .. c x 100 + 16 (so 10101...).
class PruebaPartido : public PruebaConContexto {
protected:
    void SetUp() override
    {
        PruebaConContexto::SetUp();
        CContextoJuego::m_bMostrarPartidos = 0;
        CListaEstadios& estadios = *CContextoJuego::m_pListaEstadios;
        estadios.SetSize(3);
        const uint16_t ids[3] = {partido::kLocal, partido::kVisitante, partido::kEstadioNeutral};
        for (int i = 0; i < 3; ++i) {
            CEstadio& e = estadios[i];
            e.m_nId = ids[i];
            e.m_nAforo = 40000;
            e.m_nAforoExtra = 0;
            std::strcpy(e.m_szNombre, "CAMPO");
            e.m_nAncho = 70;
            e.m_nLargo = 105;
            e.m_nPais = 22;
            e.m_nLatitud = 40;
            e.m_pEstadioEquipo = nullptr;
        }
        CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
        equipos.m_aEquipos.SetSize(2);
        CrearEquipo(equipos.m_aEquipos[0], partido::kLocal, &estadios[0], 70);
        CrearEquipo(equipos.m_aEquipos[1], partido::kVisitante, &estadios[1], 70);
        *CContextoJuego::m_pFechaActual = CNXDate(14, 1, 2001);
        klb_srand(1);
    }

    CEquipo& Equipo(uint16_t id) { return *CContextoJuego::m_pListaEquipos->GetEquipo(id); }
    CJugador& Jugador(uint32_t id) { return *CContextoJuego::m_pListaJugadores->GetJugador(id); }
    CEstadio& Estadio(uint16_t id) { return *CContextoJuego::m_pListaEstadios->BuscarId(id); }

    // The club gets an office: it is human-managed from now on.
    void HacerHumano(uint16_t id) { Equipo(id).m_pOficina = new CHumanoEquipo(); }

    // A fresh fixture between the two clubs at the home club's ground.
    CPartido NuevoPartido() const
    {
        CPartido p;
        p.m_nLocal = partido::kLocal;
        p.m_nVisitante = partido::kVisitante;
        p.m_nEstadio = partido::kLocal;
        p.m_nSuplentes = 5;
        return p;
    }

    // Every skill of a club's squad set to one value.
    void FijarCalidad(uint16_t club, uint8_t calidad)
    {
        for (CJugador* j : Equipo(club).m_aPlantilla)
            for (int c = 0; c < NUM_CUALIDADES; ++c)
                j->SetCualidad(c, calidad);
    }

private:
    static void PonerPunto(CEntradaTactica& e, int defensaX, int ataqueX, int y)
    {
        std::memset(&e, 0, sizeof e);
        e.m_nDefensaX = static_cast<int16_t>(defensaX);
        e.m_nAtaqueX = static_cast<int16_t>(ataqueX);
        e.m_nDefensaY = e.m_nAtaqueY = static_cast<int16_t>(y);
    }

    void CrearEquipo(CEquipo& e, uint16_t id, CEstadio* estadio, uint8_t calidad)
    {
        e.Iniciar(id);
        e.AsignarNombres(id == partido::kLocal ? "LOCAL CF" : "VISITANTE CF", id == partido::kLocal ? "LOCAL" : "VISITANTE");
        e.m_pEstadio = estadio;
        e.m_nPais = 22;
        e.m_nNivel = 2;
        e.m_aTacticas.SetSize(1);
        CTactica& t = e.m_aTacticas[0];
        t.SetNombre("4-4-2");
        PonerPunto(t.m_aEntradas[0], 15, 30, 137);
        for (int i = 0; i < 4; ++i) {
            PonerPunto(t.m_aEntradas[1 + i], 70, 140, 55 * (i + 1));
            PonerPunto(t.m_aEntradas[5 + i], 190, 300, 55 * (i + 1));
        }
        PonerPunto(t.m_aEntradas[9], 290, 380, 90);
        PonerPunto(t.m_aEntradas[10], 290, 380, 180);
        // Position codes of the eleven: goalkeeper, defenders, midfielders, forwards.
        static constexpr uint8_t kPosiciones[16] = {0, 2, 4, 5, 1, 10, 17, 7, 6, 8, 12, 0, 3, 9, 7, 11};
        for (int i = 0; i < 16; ++i) {
            auto* j = new CJugador();
            j->m_nId = static_cast<uint32_t>(id) * 100 + static_cast<uint32_t>(i) + 1;
            j->AsignarNombres("JUGADOR", "JUGADOR DE PRUEBA");
            j->m_nEquipo = id;
            j->m_nHueco = static_cast<uint8_t>(i + 1);
            j->m_nPosicion = kPosiciones[i];
            for (uint8_t& p : j->m_aPosiciones)
                p = CJugador::kPosicionVacia;
            j->m_aPosiciones[0] = kPosiciones[i];
            j->m_nDemarcacion = DemarcacionDePosicion(kPosiciones[i]);
            for (int c = 0; c < NUM_CUALIDADES; ++c)
                j->SetCualidad(c, calidad);
            j->m_nForma = 70;
            j->m_nForma2 = 90;
            j->m_FechaNacimiento = CNXDate(3, 5, 1975);
            CContextoJuego::m_pListaJugadores->Insertar(j);
            e.m_aPlantilla.Anadir(j);
        }
    }
};
