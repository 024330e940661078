// The Argentine second division's board objectives, result values, per-team counts, monthly and
// season statistics and per-player hooks.
#include "competitions/argentina/ligaargentinab.h"

#include "competitions/entorno.h"
#include "competitions/espana/valoresliga.h"
#include "competitions/miembroscomunes.h"
#include "core/contexto.h"
#include "core/partido.h"

namespace {
// The Spanish leagues' result values, read by this division's own bands: the home side's levels
// 0-3 against away 0-3, then 4, 5 and 6-9 against away 4-6.
using ValoresLigaEsp::CValoresEsp;
namespace Tablas = ValoresLigaEsp::Tablas;
// Three zeros, one each for win, draw and defeat, so an out-of-range level is worth nothing
// whatever the result.
constexpr CValoresEsp kArgBVacio{0, 0, 0};

// Picks the home side's value triple from the two levels. Home 8 against away 5 reads row 2,
// column 1 of the second band, because home levels 6 to 9 share its last row. Home 5 against away
// 2 fits neither band and gets the default.
CValoresEsp ValorArgBLocal(int h, int a)
{
    // Only the home level can give the empty triple here; an away level outside both bands falls
    // through to the default.
    if (h < 0 || h > 9)
        return kArgBVacio;
    if (h <= 3 && a >= 0 && a <= 3)
        return Tablas::kLocalBanda1[h][a];
    if (h >= 4 && a >= 4 && a <= 6)
        return Tablas::kLocalBanda2[h >= 6 ? 2 : h - 4][a - 4];
    return Tablas::kDefectoLocal;
}

// The mirror of ValorArgBLocal for the away side, with the parameters still in home, away order.
// Here an invalid away level gives zeros, while an invalid home level gives the default.
CValoresEsp ValorArgBVisitante(int h, int a)
{
    if (a < 0 || a > 9)
        return kArgBVacio;
    if (h < 0 || h > 9)
        return Tablas::kDefectoVisitante;
    if (h <= 3 && a <= 3)
        return Tablas::kVisitanteBanda1[h][a];
    if (h >= 4 && h <= 6) {
        // Home levels 4-6: an away level of 4 reads the second band's first column, one of 6 to 9
        // the third band.
        if (a == 4)
            return Tablas::kVisitanteBanda2[h - 4][0];
        // The first check has already capped the away level at 9. Home 5 against away 7 reads
        // entry 1 of the third band, while an away level of 5 matches neither test and ends at the
        // default.
        if (a >= 6)
            return Tablas::kVisitanteBanda3[h - 4];
    }
    // Home levels 7-9 against an away level of 5: the second band's middle column.
    if (h >= 7 && a == 5)
        return Tablas::kVisitanteBanda2[h - 7][1];
    return Tablas::kDefectoVisitante;
}
}  // namespace

// The result is coded from the chosen side's own view: 0 is a win, 1 a draw and any other number a
// defeat.
int CLigaArgentinaB::ValorDeResultado(bool local, int nivelLocal, int nivelVisitante, int resultado)
{
    const CValoresEsp v = local ? ValorArgBLocal(nivelLocal, nivelVisitante) : ValorArgBVisitante(nivelLocal, nivelVisitante);
    return resultado == 0 ? v.victoria : (resultado == 1 ? v.empate : v.derrota);
}

// Values the current match for one club, or gives 0 when there is none. A club that is not the
// home side is taken as the visitor: in a 1-2 match its own goals are 2 against 1, so the code is
// 0, a win.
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
    // With whole percentages, 63 and up give level 4, 60 to 62 give 5 and anything lower gives 6.
    if (porcentaje > 62)
        return 4;
    return porcentaje >= 60 ? 5 : 6;
}

const char* CLigaArgentinaB::GetTextoNivelObjetivo(int nivel)
{
    return TextoObjetivoInferior(nivel, 4);
}

// Derived from the present position, so it moves with the table: 8 gives level 4, 9 to 13 give 5,
// and 14 onwards gives 6.
int CLigaArgentinaB::GetNivelObjetivo(uint32_t equipo)
{
    const int p = GetPosicion(equipo);
    return p <= 8 ? 4 : (p <= 13 ? 5 : 6);
}

bool CLigaArgentinaB::ObjetivoCumplido(uint32_t equipo)
{
    return EsParticipante(equipo);
}

// Judges the club by CLigaBase's level for it, not by the position-based GetNivelObjetivo. A level
// outside 4 to 6 is never acceptable.
bool CLigaArgentinaB::ObjetivoAceptable(uint32_t equipo)
{
    if (!EsParticipante(equipo))
        return false;
    const int p = GetPosicion(equipo);
    switch (CLigaBase::NivelDeEquipo(equipo)) {
    case 4: {
        if (p < 8)
            return true;
        // Outside the top positions, a level 4 club can still pass by being among the promoted,
        // but that list counts only once the competition has finished by today's date.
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

// The participant test comes first because ObjetivoAceptable is also false for outsiders, who
// would otherwise count as having failed.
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
    // A club without a group (negative index) borrows group 0's first date, so a date is still
    // asked for with a usable index.
    const CNXDate primera = GetFechaGrupo(g < 0 ? 0 : g, 0);
    return ValoresLigaEsp::ConfianzaEnFecha(GetPosicion(equipo), tipo, primera, true);
}

// ---- Counts and statistics ----

int CLigaArgentinaB::Estadistica(uint32_t equipo, int tipo)
{
    using Figura = int (CCompeticion::*)(uint32_t);
    // The order of this table is the meaning of tipo: 0 played, 1 won, 2 drawn, 3 lost, 4 goals
    // for, 5 goals against. Reordering it changes what callers receive.
    static constexpr Figura kFiguras[6] = {&CCompeticion::GetPartidosJugados,   &CCompeticion::GetPartidosGanados,
                                           &CCompeticion::GetPartidosEmpatados, &CCompeticion::GetPartidosPerdidos,
                                           &CCompeticion::GetGolesFavor,        &CCompeticion::GetGolesContra};
    CGrupoArgentinaB* g = Grupo(GrupoDeEquipo(equipo));
    // Both bounds are checked before the table is indexed; a missing group or an unknown tipo
    // gives 0.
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
    // Cleared before the group lookup, so the caller reads 0 rather than an old count when the
    // group doesn't exist.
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
