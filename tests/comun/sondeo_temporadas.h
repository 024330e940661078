// Seasons in a row played the way the game's season loop plays them: day after day from the first
// match date until every competition has finished, the change on the day after, and the next
// season from that day on (nothing jumps back to a date the change left behind). Along the way it
// notes what a player would see broken: a competition that named a champion in the first season
// and names none in a later one, a new calendar that starts before the day of its change, and a
// club that plays two matches on one day. Used by the tests on a few countries and by the
// benchmarks on the whole world.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "competitions/competicion.h"
#include "competitions/enlacepartido.h"
#include "competitions/listacompeticiones.h"
#include "core/cargabasedatos.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "tools/paginaclasif/diajuego.h"

class CSondeoTemporadas {
public:
    // What was seen; empty when every season was sound.
    std::vector<std::string> m_aFallos;
    int m_nTemporadasJugadas = 0;
    int m_nPartidosVistos = 0;  // clubs' matches noted (two a match between clubs of the world)

    // The day of each change, in order.
    std::vector<CNXDate> m_aCambios;

    // Plays `temporadas` seasons and the changes between them from the game context's date, which
    // is the first match date of the first season.
    void Jugar(int temporadas)
    {
        CListaCompeticiones& lista = *CContextoJuego::m_pListaCompeticiones;
        CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
        CNXDate& fecha = *CContextoJuego::m_pFechaActual;
        CEnlacePartido& enlace = EnlacePartido();
        const auto anterior = enlace.m_pProcesarResultado;
        s_pActual = this;
        s_pProcesarOriginal = anterior;
        enlace.m_pProcesarResultado = &AnotarPartido;
        std::set<int32_t> conCampeon;
        for (int t = 0; t < temporadas; ++t) {
            equipos.NuevaTemporada();
            equipos.m_bTemporadaEnCurso = 1;
            int dias = 0;
            for (bool sigue = true; sigue; ++dias) {
                if (dias >= 450) {
                    Fallo(t, "the season did not end within 450 days");
                    break;
                }
                m_Dia = fecha;
                JugarDiaComoElJuego(fecha);
                RevisarDia(t);
                sigue = !lista.TodasTerminadas(fecha);
                fecha.SumarDias(1);
            }
            // Every competition that named a champion in the first season names one in each.
            for (CCompeticion* c : lista.m_aCompeticiones) {
                const bool campeon = c->GetCampeon() != 0;
                if (t == 0 && campeon)
                    conCampeon.insert(c->GetId());
                else if (t > 0 && !campeon && conCampeon.count(c->GetId()))
                    Fallo(t, "competition " + std::to_string(c->GetId()) + " ended with no champion");
            }
            ++m_nTemporadasJugadas;
            if (t + 1 == temporadas)
                break;
            if (fecha.EsLunes())
                equipos.PasoLunes();
            m_aCambios.push_back(fecha);
            if (!lista.CambioTemporada(fecha)) {
                Fallo(t, "the season did not change");
                break;
            }
            // Each new calendar starts on or after the day of its change.
            for (CCompeticion* c : lista.m_aCompeticiones) {
                CNXDate primera;
                c->GetPrimeraFecha(primera);
                if (primera.EsValida() && primera < fecha)
                    Fallo(t + 1, "competition " + std::to_string(c->GetId()) + " starts on " + Texto(primera) +
                                     ", before its change on " + Texto(fecha));
            }
        }
        enlace.m_pProcesarResultado = anterior;
        s_pActual = nullptr;
    }

    static std::string Texto(const CNXDate& d)
    {
        return std::to_string(d.GetDay()) + "/" + std::to_string(d.GetMonth()) + "/" + std::to_string(d.GetYear());
    }

    // The failures joined, one a line, for a test's message.
    std::string Resumen() const
    {
        std::string s;
        for (const std::string& f : m_aFallos)
            s += f + "\n";
        return s;
    }

private:
    struct CPartidoDia {
        int32_t competicion;
        const void* partido;
    };

    void Fallo(int temporada, const std::string& que)
    {
        m_aFallos.push_back("season " + std::to_string(temporada + 1) + ": " + que);
    }

    // A club with two matches on the day just played.
    void RevisarDia(int temporada)
    {
        for (const auto& [club, partidos] : m_aDia)
            if (partidos.size() > 1) {
                const CEquipo* e = CContextoJuego::m_pListaEquipos->GetEquipo(club);
                std::string que = "club " + std::to_string(club) + (e ? std::string(" ") + e->GetNombre() : "") +
                                  " plays " + std::to_string(partidos.size()) + " matches on " + Texto(m_Dia) +
                                  " (competitions";
                for (const CPartidoDia& p : partidos) {
                    CCompeticion* c = CContextoJuego::m_pListaCompeticiones->Buscar(p.competicion);
                    que += ' ';
                    que += std::to_string(p.competicion);
                    if (c)
                        que += std::string(" ") + c->GetTextoNombreCorto();
                }
                Fallo(temporada, que + ")");
            }
        m_aDia.clear();
    }

    // The match steps of both clubs run once each per match played: each call is one match of
    // that club on the day.
    static void AnotarPartido(CEquipo* equipo)
    {
        if (CSondeoTemporadas* s = s_pActual) {
            const CCompeticion* c = CContextoJuego::m_pCompeticionActual;
            s->m_aDia[static_cast<uint16_t>(equipo->m_nId)].push_back({c ? c->GetId() : 0, CContextoJuego::m_pPartidoActual});
            ++s->m_nPartidosVistos;
        }
        if (s_pProcesarOriginal)
            s_pProcesarOriginal(equipo);
        else
            equipo->ProcesarResultado();
    }

    CNXDate m_Dia;
    std::map<uint16_t, std::vector<CPartidoDia>> m_aDia;
    static inline CSondeoTemporadas* s_pActual = nullptr;
    static inline void (*s_pProcesarOriginal)(CEquipo*) = nullptr;
};

// The start of probed seasons on a game context whose world is written: the database and the
// call-up dates loaded, the competitions of `ids` added in that order (and what `anadirMas` adds),
// set up and read from their update files, the clubs' season begun and the game's date on the
// first match day. False when a step fails.
inline bool EmpezarTemporadasSondeo(std::initializer_list<int32_t> ids, bool (*anadirMas)(CListaCompeticiones&) = nullptr)
{
    CListaCompeticiones& lista = *CContextoJuego::m_pListaCompeticiones;
    if (!CargarBaseDatos() || !CContextoJuego::m_pFechasConvocatoria->Cargar())
        return false;
    for (int32_t id : ids)
        if (!lista.AnadirPorId(id))
            return false;
    if (anadirMas && !anadirMas(lista))
        return false;
    lista.Inicializar();
    lista.CargarTodas();
    CContextoJuego::m_pListaEquipos->IniciarTemporada();
    lista.PrimeraFecha(*CContextoJuego::m_pFechaActual);
    return true;
}
