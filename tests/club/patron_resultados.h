// The human club's league results written from a pattern over its league matches in order, for
// the first-season tests: 'G' a 2-0 win, 'E' a 1-1 draw, 'P' a 0-2 defeat. No pattern: the matches
// keep the results they were played to. Installed as the match day's count of minutes, which is
// called for the home club as soon as the match is over: the pattern's result is written before
// either club's step, and everything after it reads that result.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "competitions/enlacepartido.h"
#include "core/contexto.h"
#include "core/contextopasos.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "core/partido.h"

struct CPatronResultados {
    static inline const char* s_pPatron = nullptr;
    static inline int s_nPartidos = 0;

    static bool Humano(uint32_t id)
    {
        const CEquipo* e = CContextoJuego::m_pListaEquipos->GetEquipo(id);
        return e && e->m_pOficina;
    }

    static void Escribir(CEquipo* equipo, uint32_t)
    {
        CPartido* p = CContextoJuego::m_pPartidoActual;
        if (!s_pPatron || !*s_pPatron || !equipo || !p || p->m_nLocal != equipo->m_nId ||
            !EsLigaCompeticion(CContextoJuego::m_pCompeticionActual))
            return;
        const bool local = Humano(p->m_nLocal);
        if (!local && !Humano(p->m_nVisitante))
            return;
        const char r = s_pPatron[static_cast<size_t>(s_nPartidos++) % std::strlen(s_pPatron)];
        const uint8_t propios = r == 'G' ? 2 : (r == 'E' ? 1 : 0);
        const uint8_t ajenos = r == 'G' ? 0 : (r == 'E' ? 1 : 2);
        p->m_nGolesLocal = local ? propios : ajenos;
        p->m_nGolesVisitante = local ? ajenos : propios;
        p->m_nGolesProrrogaLocal = p->m_nGolesProrrogaVisitante = 0;
        p->m_nPenaltisLocal = p->m_nPenaltisVisitante = 0;
        p->m_bPenaltisJugados = 0;
    }

    static void Instalar(const char* patron)
    {
        s_pPatron = patron;
        s_nPartidos = 0;
        EnlacePartido().m_pSumarMinutos = &Escribir;
    }

    static void Quitar()
    {
        EnlacePartido().m_pSumarMinutos = nullptr;
        s_pPatron = nullptr;
        s_nPartidos = 0;
    }
};
