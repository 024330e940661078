// cifrastemporadas: writes the full sample world into a fresh folder, makes every competition of a new
// game (the foreign leagues played, the monthly awards) and plays seasons (ten by default) day by day
// with the quick simulation, each ended by the season change, then prints what a player of the game
// would read from them against real football:
//
//   - each league (every group that is a league; the matches and results are the competition's, its
//     groups and play-offs together, the rest the group's): matches, goals a match, home wins / draws / away
//     wins, the largest winning margin and the share of matches won by four goals or more, the
//     champion's and the relegated clubs' points a match, the top scorer's goals, and how the clubs
//     strongest by squad value (each club's mean player value at its first match of the season) end:
//     how often the champion was the strongest, or among the three strongest, and the strongest
//     club's mean place;
//   - each cup: matches, goals, home wins, and among the matches between clubs of different division
//     levels how often the lower club won (a shoot-out counts as the match's result);
//   - the world after each season: players at a club and in the pools (free agents), the clubs'
//     players' mean age and the shares under 21 and over 32, the
//     mean of the four basic skills, the median wage and release clause, the players replaced since the
//     season before (a player who retires is made a young one, with a new id and birth date), the clubs' squads (smallest, median, how
//     many below 16) and their budgets (median and total).
//
//     cifrastemporadas [seasons] [seed] [ageless]
//
// Ten seasons and the seed 2000 by default, with the players ageing and retiring (option 11 off); an
// `ageless` of 1 plays them with option 11 set, every age held at 2000 minus the birth year.
// Every figure comes from the matches as they are played and the records as the seasons leave them;
// the same build prints the same text for the same seed.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "club/instalarclub.h"
#include "competitions/competicion.h"
#include "competitions/enlacepartido.h"
#include "core/equipo.h"
#include "core/listaentrenadores.h"
#include "core/jugador.h"
#include "core/listajugadores.h"
#include "core/partido.h"
#include "core/paises.h"
#include "tools/comun/argumentos.h"
#include "tools/paginaclasif/temporadarapida.h"

namespace {

// A club's league season in one competition.
struct SLigaClub {
    int partidos = 0;
    int puntos = 0;  // three for a win, one for a draw
};

// Results of a set of matches (a competition over every season).
struct SResultados {
    long partidos = 0;
    long goles = 0;
    long locales = 0;
    long empates = 0;
    long visitantes = 0;
    int margenMaximo = 0;
    std::string margenMaximoTexto;
    long margenCuatro = 0;    // won by four or more
    long distintoNivel = 0;   // cups: between clubs of different division levels
    long sorpresas = 0;       // cups: of those, won by the lower club
};

// A league's figures over the seasons.
struct SLiga {
    std::string nombre;
    int temporadas = 0;
    double puntosCampeon = 0;     // sums of points a match
    double puntosDescendidos = 0;
    int descendidos = 0;
    double golesGoleador = 0;
    int goleadores = 0;
    int campeonMasFuerte = 0;
    int campeonEntreTres = 0;
    double puestoMasFuerte = 0;   // sum of the strongest club's places (1 first)
    int equipos = 0;
};

std::map<int, SResultados> g_resultados;              // by competition id
std::map<int, std::string> g_nombres;
std::map<std::pair<int, uint16_t>, SLigaClub> g_liga;  // this season, by competition and club
std::map<uint16_t, int> g_valorInicial;               // this season, each club's mean value at its first match
std::map<int, SLiga> g_ligas;

bool EsLigaDe(CCompeticion* c, uint16_t equipo)
{
    const int g = c->GetGrupoDeEquipo(equipo);
    return c->EsLiga(g < 0 ? 0 : g) && !c->EsCopaInternacional();
}

// Every match played, as the match day ends it.
void AlTerminarPartido(uint32_t local, uint32_t visitante, int golesLocal, int golesVisitante)
{
    CCompeticion* c = CContextoJuego::m_pCompeticionActual;
    const CPartido* p = CContextoJuego::m_pPartidoActual;
    CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    CEquipo* h = equipos.GetEquipo(local);
    CEquipo* a = equipos.GetEquipo(visitante);
    if (!c || !h || !a)
        return;
    for (CEquipo* e : {h, a})
        if (!g_valorInicial.count(static_cast<uint16_t>(e->m_nId)))
            g_valorInicial[static_cast<uint16_t>(e->m_nId)] = e->GetValorMedio();
    const int id = c->GetId();
    if (!g_nombres.count(id))
        g_nombres[id] = c->GetTextoNombreCorto() ? c->GetTextoNombreCorto() : "?";
    SResultados& r = g_resultados[id];
    ++r.partidos;
    r.goles += golesLocal + golesVisitante;
    const int totalLocal = golesLocal + (p ? p->m_nPenaltisLocal : 0);
    const int totalVisitante = golesVisitante + (p ? p->m_nPenaltisVisitante : 0);
    if (totalLocal > totalVisitante)
        ++r.locales;
    else if (totalLocal < totalVisitante)
        ++r.visitantes;
    else
        ++r.empates;
    const int margen = std::abs(golesLocal - golesVisitante);
    if (margen >= 4)
        ++r.margenCuatro;
    if (margen > r.margenMaximo) {
        r.margenMaximo = margen;
        r.margenMaximoTexto = std::to_string(golesLocal) + "-" + std::to_string(golesVisitante);
    }
    const bool liga = EsLigaDe(c, static_cast<uint16_t>(local));
    if (liga) {
        SLigaClub& l = g_liga[{id, static_cast<uint16_t>(local)}];
        SLigaClub& v = g_liga[{id, static_cast<uint16_t>(visitante)}];
        ++l.partidos;
        ++v.partidos;
        l.puntos += golesLocal > golesVisitante ? 3 : (golesLocal == golesVisitante ? 1 : 0);
        v.puntos += golesVisitante > golesLocal ? 3 : (golesLocal == golesVisitante ? 1 : 0);
    } else if (h->m_nNivel != a->m_nNivel && totalLocal != totalVisitante) {
        ++r.distintoNivel;
        const CEquipo* ganador = totalLocal > totalVisitante ? h : a;
        const CEquipo* perdedor = ganador == h ? a : h;
        if (ganador->m_nNivel > perdedor->m_nNivel)
            ++r.sorpresas;
    }
}

double PuntosPartido(int id, uint16_t equipo)
{
    const auto it = g_liga.find({id, equipo});
    return it == g_liga.end() || it->second.partidos == 0 ? -1.0
                                                           : static_cast<double>(it->second.puntos) / it->second.partidos;
}

// The leagues' tables as the season ends, before its change.
void CerrarLigas(CListaCompeticiones& lista)
{
    for (CCompeticion* c : lista.m_aCompeticiones) {
        if (c->EsCopaInternacional())
            continue;
        const int id = c->GetId();
        CListaIdsEquipo bajan;
        c->GetDescendidos(bajan);
        for (int g = 0; g < c->GetNumGrupos(); ++g) {
            if (!c->EsLiga(g) || c->GetNumEquiposGrupo(g) < 4)
                continue;
            CListaIdsEquipo clubes;
            c->GetEquiposGrupoLista(g, clubes);
            std::vector<std::pair<int, uint16_t>> porValor;  // strongest first
            uint16_t campeon = 0;
            for (int i = 0; i < clubes.GetNum(); ++i) {
                if (PuntosPartido(id, clubes[i]) < 0)
                    continue;
                porValor.push_back({-g_valorInicial[clubes[i]], clubes[i]});
                if (c->GetPosicionGrupo(g, clubes[i]) == 0)
                    campeon = clubes[i];
            }
            if (porValor.size() < 4 || !campeon)
                continue;
            std::sort(porValor.begin(), porValor.end());
            SLiga& l = g_ligas[id * 100 + g];
            if (l.nombre.empty()) {
                char nombre[64] = {};
                const char* grupo = c->GetNumGrupos() > 1 ? c->GetNombreGrupo(g, nombre, sizeof nombre) : nullptr;
                l.nombre = std::string(c->GetTextoNombreCorto() ? c->GetTextoNombreCorto() : "?") +
                           (grupo && *grupo ? std::string(" / ") + grupo : std::string());
            }
            ++l.temporadas;
            l.equipos = static_cast<int>(porValor.size());
            l.puntosCampeon += PuntosPartido(id, campeon);
            for (int i = 0; i < bajan.GetNum(); ++i)
                if (c->EsEquipoDeGrupo(g, bajan[i]) && PuntosPartido(id, bajan[i]) >= 0) {
                    l.puntosDescendidos += PuntosPartido(id, bajan[i]);
                    ++l.descendidos;
                }
            int cuenta = 0;
            if (c->GetMejorGoleador(g, cuenta) && cuenta > 0) {
                l.golesGoleador += cuenta;
                ++l.goleadores;
            }
            if (porValor[0].second == campeon)
                ++l.campeonMasFuerte;
            for (int i = 0; i < 3; ++i)
                if (porValor[i].second == campeon)
                    ++l.campeonEntreTres;
            l.puestoMasFuerte += c->GetPosicionGrupo(g, porValor[0].second) + 1;
        }
    }
    g_liga.clear();
    g_valorInicial.clear();
}

template <class T>
T Mediana(std::vector<T> v)
{
    if (v.empty())
        return T{};
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

// The world as a season leaves it: a line of its players and clubs.
void ImprimirMundo(int temporada, std::set<std::pair<uint32_t, uint32_t>>& anteriores)
{
    CLista<CJugador*> todos;
    CContextoJuego::m_pListaJugadores->GetTodos(todos);
    std::set<std::pair<uint32_t, uint32_t>> ahora;
    long conEquipo = 0, enBolsas = 0, jovenes = 0, veteranos = 0, mayores = 0;
    int edadMaxima = 0;
    double edades = 0, basicas = 0;
    std::vector<float> sueldos, clausulas;
    for (int i = 0; i < todos.GetNum(); ++i) {
        const CJugador* j = todos[i];
        const CNXDate& n = j->m_FechaNacimiento;
        ahora.insert({j->m_nId, static_cast<uint32_t>(n.GetYear() * 400 + n.GetMonth() * 32 + n.GetDay())});
        if (!j->m_nEquipo)
            continue;
        if (j->m_nEquipo >= CEquipo::kIdFinReales) {
            ++enBolsas;  // the free agents' and the other pools: no club's, and none of them retires
            continue;
        }
        ++conEquipo;
        const int edad = j->GetEdad();
        edades += edad;
        jovenes += edad < 21;
        veteranos += edad > 32;
        mayores += edad > 35;
        edadMaxima = std::max(edadMaxima, edad);
        basicas += j->SumaBasicas() / 4.0;
        sueldos.push_back(j->m_Contrato.m_fSueldo);
        clausulas.push_back(j->m_Contrato.m_fClausula);
    }
    long idos = 0;
    for (const auto& k : anteriores)
        idos += !ahora.count(k);
    const bool primera = anteriores.empty();
    anteriores = std::move(ahora);
    if (temporada == 0)
        return;  // the start only gives the players the first season is set against

    CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    std::vector<int> plantillas;
    std::vector<double> presupuestos;
    double total = 0;
    int cortas = 0;
    long juveniles = 0;
    for (int i = 0; i < equipos.GetNumEquiposReales(); ++i) {
        const CEquipo* e = equipos.GetEquipoPosicion(i);
        if (!e || !e->m_bLiga)
            continue;
        plantillas.push_back(e->GetNumJugadores());
        cortas += e->GetNumJugadores() < 16;
        juveniles += e->m_aJuveniles.GetNum();
        presupuestos.push_back(e->m_dPresupuesto);
        total += e->m_dPresupuesto;
    }
    const int minima = plantillas.empty() ? 0 : *std::min_element(plantillas.begin(), plantillas.end());
    const double c = conEquipo ? static_cast<double>(conEquipo) : 1.0;
    std::printf("world after season %d: players %ld at a club and %ld in the pools of %d; at a club: age %.2f, under 21 %.1f %%, over 32 %.1f %%, over 35 %.1f %%, oldest %d, "
                "skills %.1f, wage %.0f, clause %.0f, replaced since the season before %s; "
                "league clubs %zu, squad smallest %d median %d below 16 %d, youth players %ld, budget median %.0f total %.4g\n",
                temporada, conEquipo, enBolsas, todos.GetNum(), edades / c, 100.0 * jovenes / c, 100.0 * veteranos / c,
                100.0 * mayores / c, edadMaxima, basicas / c, static_cast<double>(Mediana(sueldos)), static_cast<double>(Mediana(clausulas)),
                primera ? "-" : std::to_string(idos).c_str(), plantillas.size(), minima, Mediana(plantillas), cortas,
                juveniles, Mediana(presupuestos), total);
}

// A mean with `decimales` decimals, "-" for one of no cases.
std::string Media(double suma, int casos, int decimales)
{
    if (casos == 0)
        return "-";
    char texto[32];
    std::snprintf(texto, sizeof texto, "%.*f", decimales, suma / casos);
    return texto;
}

void ImprimirCompeticiones()
{
    std::printf("\nleagues: matches, goals a match, home / draw / away %%, largest margin, won by 4+ %%, "
                "champion's and relegated clubs' points a match, top scorer's goals, champion the strongest "
                "squad / among the three strongest %%, the strongest club's mean place (of clubs)\n");
    for (const auto& [clave, l] : g_ligas) {
        const SResultados& r = g_resultados[clave / 100];
        const double n = r.partidos ? static_cast<double>(r.partidos) : 1.0;
        std::printf("league %d %s: %ld, %.2f, %.0f / %.0f / %.0f, %d (%s), %.1f, %.2f, %s, %s, %.0f / %.0f, %.1f (%d)\n",
                    clave / 100, l.nombre.c_str(), r.partidos, r.goles / n, 100 * r.locales / n, 100 * r.empates / n,
                    100 * r.visitantes / n, r.margenMaximo, r.margenMaximoTexto.c_str(), 100 * r.margenCuatro / n,
                    l.puntosCampeon / l.temporadas,
                    Media(l.puntosDescendidos, l.descendidos, 2).c_str(), Media(l.golesGoleador, l.goleadores, 1).c_str(),
                    100.0 * l.campeonMasFuerte / l.temporadas, 100.0 * l.campeonEntreTres / l.temporadas,
                    l.puestoMasFuerte / l.temporadas, l.equipos);
    }
    std::printf("\ncups: matches, goals a match, home / draw / away %% (a shoot-out decides), largest margin, "
                "won by 4+ %%, matches between different levels won by the lower club\n");
    for (const auto& [id, r] : g_resultados) {
        bool liga = false;
        for (const auto& [clave, l] : g_ligas)
            liga = liga || clave / 100 == id;
        if (liga)
            continue;
        const double n = r.partidos ? static_cast<double>(r.partidos) : 1.0;
        std::printf("cup %d %s: %ld, %.2f, %.0f / %.0f / %.0f, %d (%s), %.1f, %ld of %ld (%.0f %%)\n", id,
                    g_nombres[id].c_str(), r.partidos, r.goles / n, 100 * r.locales / n, 100 * r.empates / n,
                    100 * r.visitantes / n, r.margenMaximo, r.margenMaximoTexto.c_str(), 100 * r.margenCuatro / n,
                    r.sorpresas, r.distintoNivel, r.distintoNivel ? 100.0 * r.sorpresas / r.distintoNivel : 0.0);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    constexpr const char* kUso = "usage: cifrastemporadas [seasons] [seed] [ageless 0|1]\n";
    if (const int estado = argumentos::Revisar(argc, argv, "cifrastemporadas", kUso); estado != argumentos::kSeguir)
        return estado;
    const int temporadas = argc > 1 ? std::atoi(argv[1]) : 10;
    const unsigned long semilla = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 2000;
    const int sinEdad = argc > 3 ? std::atoi(argv[3]) : 0;
    if (temporadas < 1 || temporadas > 100 || semilla > UINT32_MAX || sinEdad < 0 || sinEdad > 1) {
        std::fputs(kUso, stderr);
        return 2;
    }
    const std::string carpeta = PrepararMundoCompleto("cifrastemporadas", static_cast<uint32_t>(semilla));
    if (carpeta.empty())
        return 1;
    EnlacePartido().m_pProgresoAnalisis = &AlTerminarPartido;
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_ENVEJECER, static_cast<uint32_t>(sinEdad));
    CListaCompeticiones& lista = *CContextoJuego::m_pCompeticiones;
    CContextoJuego::m_pListaJugadores->EliminarSinEquipo();
    lista.CrearCompeticionesPartida();

    std::set<std::pair<uint32_t, uint32_t>> jugadores;
    ImprimirMundo(0, jugadores);
    // As a new game starts: the clubs' start (contracts made afresh, budgets set) once, the date at
    // the competitions' first match date; then each season as the game's loop plays it, the clubs'
    // season start first and the days one after another until every competition is over.
    CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    CNXDate& fecha = *CContextoJuego::m_pFechaActual;
    equipos.IniciarTemporada();
    fecha = CListaCompeticiones::PrimeraFechaJuego();
    int rc = 0;
    for (int t = 1; t <= temporadas; ++t) {
        equipos.NuevaTemporada();
        if (CContextoJuego::m_pListaEntrenadores)
            CContextoJuego::m_pListaEntrenadores->FinTemporada();
        const CNXDate primera = CListaCompeticiones::PrimeraFechaJuego();
        bool enCurso = true;
        for (int dias = 0; enCurso && dias < 450; ++dias) {
            if (!(fecha < primera))
                equipos.m_bTemporadaEnCurso = 1;
            JugarDiaComoElJuego(fecha);
            equipos.ActualizarEntrenamientos();
            enCurso = !lista.TodasTerminadas(fecha);
            equipos.m_bTemporadaEnCurso = enCurso ? 1 : 0;
            fecha.SumarDias(1);
        }
        if (enCurso) {
            std::printf("season %d unfinished on %d/%d/%d\n", t, fecha.GetDay(), fecha.GetMonth(), fecha.GetYear());
            rc = 1;
            break;
        }
        if (fecha.EsLunes())
            equipos.PasoLunes();
        CerrarLigas(lista);
        if (!lista.CambioTemporada(fecha)) {
            std::printf("season %d: no season change on %d/%d/%d\n", t, fecha.GetDay(), fecha.GetMonth(), fecha.GetYear());
            rc = 1;
            break;
        }
        ImprimirMundo(t, jugadores);
    }
    ImprimirCompeticiones();
    EnlacePartido().m_pProgresoAnalisis = nullptr;
    lista.BorrarTodas();
    DestruirContextoJuego();
    std::error_code ec;
    std::filesystem::remove_all(carpeta, ec);
    return rc;
}
