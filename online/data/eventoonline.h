// CEventoOnline and CListaEventosOnline: the server events a client has received, one record each,
// kept in the order the client handles them; the per-class queues they arrive in.
#pragma once
#include <cstdint>
#include <deque>
#include <vector>

#include "online/data/eventos.h"
#include "online/data/sesion.h"

// One queued server event: only the member of its kind holds the event.
struct CEventoOnline {
    enum ETipo : uint32_t {
        kDespedida = 0,
        kPartePartido = 1,
        kCampeon = 2,
        kPremiosManager = 3,
        kPremiosGoleadores = 4,
        kPremiosPorteros = 5,
        kPremiosJugador = 6,
        kFinalComp = 7,
        kFinalLiga = 8,
        kClasifGlobal = 9,
        kInicioComp = 10,
        kInicioLiga = 11,
        kSorteo = 12,
        kFechaLista = 13,
        kNumTipos = 14,
    };
    // Lower first: dismissals, then champions, awards, screens and draws, then match parts, dates last.
    static constexpr uint32_t kPrioridad[kNumTipos] = {0, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3};
    // The screen each kind opens with.
    static constexpr uint32_t kPantalla[kNumTipos] = {911, 942, 966, 985, 938, 996, 948,
                                                      947, 946, 977, 949, 945, 936, 911};

    uint32_t m_nTipo = 0;
    SFechaVTDA m_Fecha;
    CVTDADateReady m_FechaLista;
    CVTDAJugarPartePartido m_PartePartido;
    CVTDACampeonCompeticion m_Campeon;
    CVTDAPremiosManager m_PremiosManager;
    CVTDAPremiosGoleadores m_PremiosGoleadores;
    CVTDAPremiosPorteros m_PremiosPorteros;
    CVTDAPremiosJugador m_PremiosJugador;
    CVTDAPantFinalComp m_FinalComp;
    CVTDAPantFinalLiga m_FinalLiga;
    CVTDAPantClasifGlobal m_ClasifGlobal;
    CVTDAPantInicioComp m_InicioComp;
    CVTDAPantInicioLiga m_InicioLiga;
    CVTDASorteoCompeticion m_Sorteo;
    CVTDADespedirJugador m_Despedida;
    CVTDAElegirNuevoEquipo m_NuevoEquipo;
    uint32_t m_nPantalla = 0;
    uint32_t m_nObjetoPantalla = 0;

    // Whether the two records are the same event (same kind and the kind's identifying fields).
    bool MismoEvento(const CEventoOnline& o) const;
};

// The received event objects, one queue per class, before they become records.
struct SColasEventosOnline {
    // A server that queues more than this of one class without the client taking them is flooding it.
    static constexpr size_t kMaxPorCola = 1024;
    std::deque<CVTDADateReady> m_aFechasListas;
    std::deque<CVTDAJugarPartePartido> m_aPartes;
    std::deque<CVTDACampeonCompeticion> m_aCampeones;
    std::deque<CVTDAPremiosManager> m_aPremiosManager;
    std::deque<CVTDAPremiosGoleadores> m_aPremiosGoleadores;
    std::deque<CVTDAPremiosPorteros> m_aPremiosPorteros;
    std::deque<CVTDAPremiosJugador> m_aPremiosJugador;
    std::deque<CVTDAPantFinalComp> m_aFinalesComp;
    std::deque<CVTDAPantFinalLiga> m_aFinalesLiga;
    std::deque<CVTDAPantClasifGlobal> m_aClasifGlobal;
    std::deque<CVTDAPantInicioComp> m_aIniciosComp;
    std::deque<CVTDAPantInicioLiga> m_aIniciosLiga;
    std::deque<CVTDASorteoCompeticion> m_aSorteos;
    std::deque<CVTDADespedirJugador> m_aDespedidas;
    // Whether one of the five queues that move the others has something.
    bool HayDisparo() const
    {
        return !m_aFechasListas.empty() || !m_aPartes.empty() || !m_aCampeones.empty() || !m_aSorteos.empty() ||
               !m_aDespedidas.empty();
    }
    void Vaciar() { *this = SColasEventosOnline(); }
};

class CListaEventosOnline {
public:
    size_t GetNum() const { return m_aEventos.size(); }
    const CEventoOnline& operator[](size_t i) const { return m_aEventos[i]; }
    CEventoOnline& operator[](size_t i) { return m_aEventos[i]; }
    void Quitar(size_t i);
    void Vaciar() { m_aEventos.clear(); }

    // Moves the received objects into records, in the client's order: a newer date for a team
    // replaces the older, a dismissal takes the dismissed team out of `equiposUsuarios` (the user
    // table's teams, in order) and the events it made pointless out of the queue. Nothing moves
    // until one of the five triggering queues has something. True when the head is a different
    // event now. `despedidos` gets the dismissed teams.
    bool Actualizar(SColasEventosOnline& colas, std::vector<uint32_t>& equiposUsuarios,
                    std::vector<uint32_t>* despedidos = nullptr);

private:
    void Ordenar();
    void Purgar(uint32_t equipo, bool sinUsuarios);
    std::vector<CEventoOnline> m_aEventos;
};
