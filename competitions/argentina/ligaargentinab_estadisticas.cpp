// The Argentine second division's board objectives, result values, per-team counts, monthly and
// season statistics and per-player hooks.
#include "competitions/argentina/ligaargentinab.h"

#include "competitions/entorno.h"
#include "competitions/espana/valoresliga.h"
#include "competitions/miembroscomunes.h"
#include "core/contexto.h"
#include "core/partido.h"

namespace {
struct CValorArgB {
    int8_t victoria, empate, derrota;
};

constexpr CValorArgB kArgBDefectoLocal{8, -2, -10};
constexpr CValorArgB kArgBDefectoVisitante{15, 0, -4};
constexpr CValorArgB kArgBVacio{0, 0, 0};

// Home side: rows the home level 0-3 against away 0-3, then 4, 5 and 6-9 against away 4-6.
constexpr CValorArgB kArgBLocalAlto[4][4] = {
    {{8, -2, -10}, {4, -4, -12}, {2, -6, -14}, {1, -8, -24}},
    {{9, 1, -5}, {8, -2, -10}, {4, -4, -12}, {2, -6, -16}},
    {{10, 2, -4}, {9, 1, -5}, {6, -1, -8}, {4, -3, -10}},
    {{12, 5, -1}, {10, 3, -3}, {9, 1, -5}, {8, -1, -8}},
};
constexpr CValorArgB kArgBLocalBajo[3][3] = {
    {{8, -1, -8}, {6, -2, -10}, {4, -5, -12}},
    {{9, 1, -5}, {8, 0, -8}, {6, -3, -10}},
    {{10, 3, -3}, {9, 1, -5}, {8, -1, -8}},
};
// Away side: rows the home level, columns the away level.
constexpr CValorArgB kArgBVisitanteAlto[4][4] = {
    {{10, 5, -4}, {12, 6, -2}, {15, 8, -3}, {20, 10, -1}},
    {{8, 3, -5}, {10, 5, -4}, {12, 6, -4}, {15, 8, -3}},
    {{6, -1, -7}, {8, 1, -6}, {10, 5, -4}, {12, 6, -2}},
    {{4, -3, -10}, {4, -5, -15}, {8, 1, -6}, {10, 5, -4}},
};

CValorArgB ValorArgBLocal(int h, int a)
{
    if (h < 0 || h > 9)
        return kArgBVacio;
    if (h <= 3 && a >= 0 && a <= 3)
        return kArgBLocalAlto[h][a];
    if (h >= 4 && a >= 4 && a <= 6)
        return kArgBLocalBajo[h >= 6 ? 2 : h - 4][a - 4];
    return kArgBDefectoLocal;
}

CValorArgB ValorArgBVisitante(int h, int a)
{
    if (a < 0 || a > 9)
        return kArgBVacio;
    if (h < 0 || h > 9)
        return kArgBDefectoVisitante;
    if (h <= 3 && a <= 3)
        return kArgBVisitanteAlto[h][a];
    if (h >= 4 && h <= 6) {
        // An away defeat at level 4 against home level 4 takes away, as every other defeat does.
        static constexpr CValorArgB kCuatro[3] = {{10, 5, -4}, {8, 3, -5}, {6, -1, -7}};
        static constexpr CValorArgB kSeis[3] = {{15, 8, -3}, {12, 6, -4}, {10, 5, -4}};
        if (a == 4)
            return kCuatro[h - 4];
        if (a >= 6)
            return kSeis[h - 4];
    }
    if (h >= 7 && a == 5) {
        static constexpr CValorArgB kCinco[3] = {{12, 6, -2}, {10, 5, -4}, {8, -1, -6}};
        return kCinco[h - 7];
    }
    return kArgBDefectoVisitante;
}
}  // namespace

int CLigaArgentinaB::ValorDeResultado(bool local, int nivelLocal, int nivelVisitante, int resultado)
{
    const CValorArgB v = local ? ValorArgBLocal(nivelLocal, nivelVisitante) : ValorArgBVisitante(nivelLocal, nivelVisitante);
    return resultado == 0 ? v.victoria : (resultado == 1 ? v.empate : v.derrota);
}

int CLigaArgentinaB::ValorResultado(int nivelLocal, int nivelVisitante, uint32_t equipo)
{
    const CPartido* p = CContextoJuego::m_pPartidoActual;
    if (!p)
        return 0;
    const bool local = p->m_nLocal == equipo;
    const int propios = local ? p->m_nGolesLocal : p->m_nGolesVisitante;
    const int ajenos = local ? p->m_nGolesVisitante : p->m_nGolesLocal;
    return ValorDeResultado(local, nivelLocal, nivelVisitante, propios > ajenos ? 0 : (propios == ajenos ? 1 : 2));
}

// ---- Objectives ----

int CLigaArgentinaB::GetNivelPorPorcentaje(int porcentaje)
{
    if (porcentaje > 62)
        return 4;
    return porcentaje >= 60 ? 5 : 6;
}

const char* CLigaArgentinaB::GetTextoNivelObjetivo(int nivel)
{
    return TextoObjetivoInferior(nivel, 4);
}

int CLigaArgentinaB::GetNivelObjetivo(uint32_t equipo)
{
    const int p = GetPosicion(equipo);
    return p <= 8 ? 4 : (p <= 13 ? 5 : 6);
}

bool CLigaArgentinaB::ObjetivoCumplido(uint32_t equipo)
{
    return EsParticipante(equipo);
}

bool CLigaArgentinaB::ObjetivoAceptable(uint32_t equipo)
{
    if (!EsParticipante(equipo))
        return false;
    const int p = GetPosicion(equipo);
    switch (CLigaBase::NivelDeEquipo(equipo)) {
    case 4: {
        if (p < 8)
            return true;
        const CNXDate* hoy = Entorno::FechaActual();
        if (hoy && TerminadaEn(*hoy))
            for (uint16_t t : m_anAscendidos)
                if (t && t == equipo)
                    return true;
        return false;
    }
    case 5:
        return p < 16;
    case 6:
        return true;
    default:
        return false;
    }
}

bool CLigaArgentinaB::ObjetivoFallado(uint32_t equipo)
{
    return EsParticipante(equipo) && !ObjetivoAceptable(equipo);
}

int CLigaArgentinaB::GetPuestoActual(uint32_t equipo)
{
    return GetPosicion(equipo);
}

const char* CLigaArgentinaB::GetTextoNivel(int nivel)
{
    return TextoPuesto(nivel, 18);
}

int CLigaArgentinaB::GetExpectativa(uint32_t equipo, int tipo)
{
    const int g = GrupoDeEquipo(equipo);
    const CNXDate primera = GetFechaGrupo(g < 0 ? 0 : g, 0);
    return ValoresLigaEsp::ConfianzaEnFecha(GetPosicion(equipo), tipo, primera, true);
}

// ---- Counts and statistics ----

int CLigaArgentinaB::Estadistica(uint32_t equipo, int tipo)
{
    using Figura = int (CCompeticion::*)(uint32_t);
    static constexpr Figura kFiguras[6] = {&CCompeticion::GetPartidosJugados,   &CCompeticion::GetPartidosGanados,
                                           &CCompeticion::GetPartidosEmpatados, &CCompeticion::GetPartidosPerdidos,
                                           &CCompeticion::GetGolesFavor,        &CCompeticion::GetGolesContra};
    CGrupoArgentinaB* g = Grupo(GrupoDeEquipo(equipo));
    return g && tipo >= 0 && tipo < 6 ? (g->*kFiguras[tipo])(equipo) : 0;
}

uint16_t CLigaArgentinaB::GetEquipoDelMes(int grupo, int mes, int ano)
{
    CGrupoArgentinaB* g = Grupo(grupo);
    return g ? g->GetDatoTemporada(mes, ano) : 0;
}

uint16_t CLigaArgentinaB::GetJugadorDelMesEquipo(int grupo, uint32_t equipo, int mes, int ano)
{
    CGrupoArgentinaB* g = Grupo(grupo);
    return g ? g->GetDatoEquipo(equipo, mes, ano) : 0;
}

uint16_t CLigaArgentinaB::GetJugadorTemporadaEquipo(int grupo, uint32_t equipo)
{
    CGrupoArgentinaB* g = Grupo(grupo);
    return g ? g->GetDatoTemporadaEquipo(equipo) : 0;
}

uint16_t CLigaArgentinaB::GetMejorGoleador(int grupo, int& cuenta)
{
    cuenta = 0;
    CGrupoArgentinaB* g = Grupo(grupo);
    return g ? g->GetMaximoGoleadorLiga(cuenta) : 0;
}

uint16_t CLigaArgentinaB::GetMejorPortero(int grupo, int& valor)
{
    valor = 0;
    CGrupoArgentinaB* g = Grupo(grupo);
    return g ? g->GetMejorPorteroLiga(valor) : 0;
}

// ---- Per-player hooks ----

void CLigaArgentinaB::AlAmonestar(CJugador* pJugador) { MiembrosComunes::AnotarAmonestacion(pJugador, IdEnJuego()); }
void CLigaArgentinaB::AlExpulsar(CJugador* pJugador) { MiembrosComunes::AnotarExpulsion(pJugador, IdEnJuego()); }

void CLigaArgentinaB::AlLesionar(CJugador* pJugador)
{
    // An injury is recorded here only, never in the Spanish competitions.
    MiembrosComunes::AnotarLesion(pJugador, IdEnJuego());
}

void CLigaArgentinaB::AlAmonestacionesPartido(CJugador* pJugador, int amonestaciones, int32_t)
{
    ValoresLigaEsp::AnotarTarjetas(pJugador, amonestaciones, IdEnJuego());
}
