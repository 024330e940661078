// A season with a human manager who answers nothing: the club he takes, the days played the way
// the game's season loop plays them (his squad's training step among them, with the week his staff
// plan for a new office), and, after each of his club's league matches, what he would
// see of his squad and of the stands: the squad's size, the players who left it (for a fee, and of
// those for their whole release clause; each with the week he was first told of the bid), the
// fans' and the board's confidence and his club's place. The first matchday on which the board
// would dismiss him (a squad under 16, a confidence under 2, four weeks in the red) is noted; he
// is not dismissed, so the season is seen to its end.
#pragma once
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "club/humanoequipoclub.h"
#include "club/instalarclub.h"
#include "competitions/competicion.h"
#include "competitions/listacompeticiones.h"
#include "core/contexto.h"
#include "core/contextopasos.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "core/listamanagers.h"
#include "core/listaultimosfichajes.h"
#include "core/manager.h"
#include "tools/paginaclasif/diajuego.h"

struct CFilaQuieto {
    int jornada = 0;     // the club's league matches played
    int plantilla = 0;   // squad size after it
    int salidas = 0;     // players who left the squad so far, for a fee or not
    int ventas = 0;      // of those, for a fee
    int clausulas = 0;   // of those, for at least his release clause
    int aficion = 0;     // the fans' confidence
    int directiva = 0;   // the board's
    int puesto = 0;      // the club's place, 1 the top
    int media = 0;       // the squad's mean of the four basic skills
};

struct CSalidaQuieto {
    uint32_t jugador = 0;
    int dia = 0;            // the day of the season he left (0 the first)
    int aviso = -1;         // the day his club was first told of a bid for him, -1 never
    float importe = 0.0f;   // the fee
    float clausula = 0.0f;  // his release clause the day before
    uint32_t destino = 0;   // the club he went to
    int anos = 0;           // his contract's years left the day before
};

struct CTemporadaQuieta {
    uint32_t club = 0;
    std::vector<CFilaQuieto> filas;
    std::vector<CSalidaQuieto> salidas;
    int despido = 0;        // the first matchday the board would dismiss him, 0 none
    int motivo = 0;         // its notice: 1012 board or red weeks, 1014 fans, 1015 squad
    int puestoFinal = 0;
    int jornadas = 0;       // the league's matchdays
};

// The notices about a bid for one of his players that his club's office is given.
inline bool AvisoDePuja(uint32_t tipo)
{
    switch (tipo) {
    case 1016: case 1020: case 1031: case 1032: case 1038: case 1044: case 1100: case 1101: case 1155:
    case 1170: case 1418: case CJugador::kAvisoClausulaPagada:
        return true;
    default:
        return false;
    }
}

// The board's dismissal for the club, as the hub decides it on entry (without the warning the
// confidences get one visit before): 0 none.
inline int MotivoDespidoQuieto(const CEquipo& club)
{
    const auto* oficina = dynamic_cast<const CHumanoEquipoClub*>(club.m_pOficina);
    const CManager* m = club.GetManager();
    if (oficina && oficina->m_nSemanasNegativo >= 4)
        return 1012;
    if (club.GetNumJugadores() < 16)
        return 1015;
    if (m && m->m_nConfianzaPublico < 2)
        return 1014;
    if (m && m->m_nConfianzaDirectiva < 2)
        return 1012;
    return 0;
}

// Plays the season from the game context's date (its first match date) with `club` managed by
// the game's one human manager; `club` null plays it with every club computer-run. Answers what
// the club saw, and in `puestos` every club's final place in the league.
inline CTemporadaQuieta JugarTemporadaQuieta(CEquipo* club, uint32_t liga, std::map<uint32_t, int>* puestos = nullptr)
{
    CTemporadaQuieta r;
    CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    CListaCompeticiones& lista = *CContextoJuego::m_pCompeticiones;
    CNXDate& fecha = *CContextoJuego::m_pFechaActual;
    CCompeticion* competicion = lista.Buscar(static_cast<int32_t>(liga));
    r.club = club ? club->m_nId : 0;
    std::map<uint32_t, float> clausulas;
    std::map<uint32_t, int> anos;
    std::map<uint32_t, int> avisados;
    auto anotarPlantilla = [&] {
        clausulas.clear();
        for (const CJugador* j : club->m_aPlantilla) {
            clausulas[j->m_nId] = j->m_Contrato.m_fClausula;
            anos[j->m_nId] = j->m_Contrato.m_nAnosRestantes;
        }
    };
    if (club)
        anotarPlantilla();
    equipos.NuevaTemporada();
    equipos.m_bTemporadaEnCurso = 1;
    CFilaQuieto actual;
    for (int dia = 0; dia < 400; ++dia) {
        JugarDiaComoElJuego(fecha);
        // The season loop's day ends with the managed clubs' training step.
        equipos.ActualizarEntrenamientos();
        if (club) {
            auto* oficina = dynamic_cast<CHumanoEquipoClub*>(club->m_pOficina);
            if (oficina)
                for (const CListaAvisos& cola : oficina->m_Colas.m_aColas)
                    for (const CNXAviso& a : cola)
                        if (AvisoDePuja(a.m_nTipo) && a.m_nJugador != 0)
                            avisados.emplace(a.m_nJugador, dia);
            std::set<uint32_t> ahora;
            for (const CJugador* j : club->m_aPlantilla)
                ahora.insert(j->m_nId);
            for (const auto& [id, clausula] : clausulas) {
                if (ahora.count(id))
                    continue;
                CSalidaQuieto s;
                s.jugador = id;
                s.dia = dia;
                s.clausula = clausula;
                s.anos = anos[id];
                if (const CJugador* j = JugadorPorId(id))
                    s.destino = j->m_nEquipo;
                auto it = avisados.find(id);
                s.aviso = it == avisados.end() ? -1 : it->second;
                for (const CFichajeReciente& u : *CContextoJuego::m_pUltimosFichajes)
                    if (u.m_nEquipoAnterior == club->m_nId && u.m_Fecha == fecha &&
                        std::string(u.m_szNombre) == JugadorPorId(id)->GetNombre())
                        s.importe = u.m_fImporte;
                ++actual.salidas;
                if (s.importe > 0.0f)
                    ++actual.ventas;
                if (s.importe > 0.0f && s.importe >= clausula)
                    ++actual.clausulas;
                r.salidas.push_back(s);
            }
            anotarPlantilla();
            const int jugados = oficina ? oficina->GetPartidosCompeticion(liga) : 0;
            if (jugados > actual.jornada) {
                actual.jornada = jugados;
                actual.plantilla = club->GetNumJugadores();
                const CManager* m = club->GetManager();
                actual.aficion = m ? m->m_nConfianzaPublico : -1;
                actual.directiva = m ? m->m_nConfianzaDirectiva : -1;
                actual.puesto = competicion ? competicion->GetPosicion(club->m_nId) + 1 : 0;
                actual.media = club->GetMediaPlantilla();
                r.filas.push_back(actual);
                if (r.despido == 0)
                    if (const int motivo = MotivoDespidoQuieto(*club); motivo != 0) {
                        r.despido = jugados;
                        r.motivo = motivo;
                    }
            }
        }
        if (lista.TodasTerminadas(fecha))
            break;
        fecha.SumarDias(1);
    }
    if (competicion) {
        r.jornadas = competicion->GetNumEquiposGrupo(0) > 1 ? 2 * (competicion->GetNumEquiposGrupo(0) - 1) : 0;
        if (club)
            r.puestoFinal = competicion->GetPosicion(club->m_nId) + 1;
        if (puestos)
            for (int i = 0; i < competicion->GetNumEquiposGrupo(0); ++i) {
                const uint16_t e = competicion->GetEquipoGrupo(0, i);
                (*puestos)[e] = competicion->GetPosicion(e) + 1;
            }
    }
    return r;
}

// The game's one human manager, `nombre`, takes `club` with its office; false when the office
// could not be made.
inline bool ManagerQuietoEn(CEquipo& club, const char* nombre)
{
    CManager* manager = CContextoJuego::m_pListaManagers->Add();
    manager->m_nEquipo = club.m_nId;
    std::snprintf(manager->m_szNombre, sizeof manager->m_szNombre, "%s", nombre);
    club.AsignarManager(0);
    return PrepararOficinaClub(club, 0);
}
