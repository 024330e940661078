// A manager's records block filled by the club model: after a match, from
// the squad (the best eleven) and from transfers.
#include "core/estadisticasmanager.h"

#include <algorithm>
#include <cstring>

#include "club/humanoequipoclub.h"
#include "club/marcador.h"
#include "competitions/competicion.h"
#include "core/cesion.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/partido.h"

namespace {

// The year of the season: that of the earliest first match date over the
// game's competitions, the current year without any.
uint32_t AnoTemporada()
{
    // Without a game date the year falls back to 0, and that 0 is also what the later fallbacks
    // return.
    const int hoy = CContextoJuego::m_pFechaActual ? CContextoJuego::m_pFechaActual->GetYear() : 0;
    const CListaCompeticiones* lista = CContextoJuego::m_pListaCompeticiones;
    if (!lista || lista->GetNum() == 0)
        return static_cast<uint32_t>(hoy);
    // The competitions' earliest date keeps one year for the whole season: if the first match is
    // in August 2001, a record set in March 2002 is still marked 2001. The current year is used
    // only when no valid date comes back.
    CNXDate primera;
    lista->PrimeraFecha(primera);
    return static_cast<uint32_t>(primera.EsValida() ? primera.GetYear() : hoy);
}

// Gives null when there is no club list, so callers must accept a null club.
CEquipo* Equipo(uint32_t id)
{
    return CContextoJuego::m_pListaEquipos ? CContextoJuego::m_pListaEquipos->GetEquipo(id) : nullptr;
}

// Overwrites value and mark without comparing. Callers either test for a record first or use it
// for running figures that must change after every match.
template <class T>
void Poner(CRecordManager<T>& r, const T& valor, CEquipo& equipo, uint32_t ano)
{
    r.m_Valor = valor;
    r.m_Marca.Iniciar(&equipo, ano);
}

// The opponent is written last because Iniciar receives only the club and the year. It may be null
// when the rival is not found.
template <class T>
void PonerContra(CRecordManager<T>& r, const T& valor, CEquipo& equipo, CEquipo* rival, uint32_t ano)
{
    Poner(r, valor, equipo, ano);
    r.m_Marca.m_pOtro = rival;
}

// The entry of the best eleven that a position code gives.
constexpr int kEntradaDeCodigo[18] = {0, 1, 2, 3, 4, 3, 7, 7, 8, 5, 6, 10, 9, 10, 5, 9, 9, 6};
// The position codes that make a player a candidate for an entry left empty.
constexpr uint8_t kCodigosEntrada[CEstadisticasManager::kNumOnce][5] = {
    {1, 0, 0, 0, 0},   {6, 7, 8, 0, 0},    {5, 11, 18, 0, 0},  {4, 2, 15, 10, 0},
    {4, 3, 15, 10, 0}, {10, 8, 18, 0, 0},  {3, 15, 10, 0, 0},  {2, 15, 10, 0, 0},
    {16, 17, 11, 7, 0}, {12, 14, 11, 7, 0}, {9, 16, 17, 11, 7},
};
// Also the bound for indexing kEntradaDeCodigo, which has 18 entries, so a position byte must be
// tested against it before the lookup.
constexpr uint8_t kSinPosicion = 18;  // a code of 18 or more is no position

// Turns a null name into an empty string, so the string functions below always get a valid
// pointer.
const char* NombreCorto(const CJugador& j)
{
    return j.m_pszNombre ? j.m_pszNombre : "";
}

// Copies the player's data instead of keeping a pointer, so the entry does not depend on the
// player object afterwards. strncpy adds no terminator when it cuts a long name, hence the
// explicit one.
void Guardar(COnceManager& o, const CJugador& j)
{
    std::strncpy(o.m_szNombre, NombreCorto(j), COnceManager::kTamNombre - 1);
    o.m_szNombre[COnceManager::kTamNombre - 1] = '\0';
    o.m_nValoracion = static_cast<uint32_t>(j.MediaBasicas());
    o.m_nDemarcacion = j.m_nDemarcacion;
    o.m_nNacionalidad = j.m_nNacionalidad;
    o.m_nExtendido = j.EsZurdo() ? 1 : 0;
}

// Players are identified by name alone. The name is cut to the stored length before comparing,
// otherwise a long name would never match its own shortened copy. Entries with an empty name count
// as free and match nobody.
bool Nombrado(const COnceManager (&once)[CEstadisticasManager::kNumOnce], const CJugador& j)
{
    char nombre[COnceManager::kTamNombre];
    std::strncpy(nombre, NombreCorto(j), sizeof nombre - 1);
    nombre[sizeof nombre - 1] = '\0';
    for (const COnceManager& o : once)
        if (o.m_szNombre[0] && std::strcmp(o.m_szNombre, nombre) == 0)
            return true;
    return false;
}

bool TieneCodigo(const CJugador& j, uint8_t codigo)
{
    if (codigo >= kSinPosicion)
        return false;
    for (uint8_t p : j.m_aPosiciones)
        if (p == codigo)
            return true;
    return false;
}

}  // namespace

// Must run once per match, with the final score already in the current match: the home-match
// count, the attendance total and the league goals are added to, so a second call would count them
// twice.
void CEstadisticasManager::ActualizarPartido(CEquipo& equipo)
{
    const CPartido* partido = CContextoJuego::m_pPartidoActual;
    if (!partido)
        return;
    const uint32_t ano = AnoTemporada();
    // The two flags are separate tests: enCasa decides whether attendance counts, while esLocal
    // picks the club's side of the score and the rival.
    const bool enCasa = partido->JuegaEnCasa(equipo.m_nId);
    const bool esLocal = partido->m_nLocal == equipo.m_nId;
    CEquipo* rival = Equipo(esLocal ? partido->m_nVisitante : partido->m_nLocal);

    if (enCasa) {
        // A count at its maximum restarts at 1 instead of wrapping to 0, so the average below
        // never divides by zero.
        m_nPartidosCasa = m_nPartidosCasa == UINT32_MAX ? 1 : m_nPartidosCasa + 1;
        const int64_t aforo = partido->m_nAforo > 0 ? partido->m_nAforo : 0;
        // The match holds attendance as a percentage of capacity: 30000 seats at 75 give 22500
        // spectators. Negative inputs count as 0, and the 64-bit product avoids overflow before
        // the division.
        const int64_t porcentaje = partido->m_nAsistencia > 0 ? partido->m_nAsistencia : 0;
        const uint32_t a = static_cast<uint32_t>(aforo * porcentaje / 100);
        m_nAsistenciaTotal += a;
        // Strict comparisons leave the record with its earlier holder on a tie. The two tests are
        // independent, so one match can set both the highest and the lowest.
        if (a > m_AsistenciaMaxima.m_Valor)
            PonerContra(m_AsistenciaMaxima, a, equipo, rival, ano);
        if (a < m_AsistenciaMinima.m_Valor)
            PonerContra(m_AsistenciaMinima, a, equipo, rival, ano);
        // Recomputed from the running total with integer division: 22500 and 21001 spectators
        // average 21750.
        Poner(m_AsistenciaMedia, m_nAsistenciaTotal / m_nPartidosCasa, equipo, ano);
    }

    // The result records: the match's own score, home goals first.
    const CMarcador marcador{partido->m_nGolesLocal, partido->m_nGolesVisitante};
    const ERegistroResultado tipo = ClasificarResultado(marcador, enCasa, esLocal);
    CRecordManager<CMarcador>* record = nullptr;
    switch (tipo) {
    case ERegistroResultado::VictoriaLocal: record = &m_VictoriaLocal; break;
    case ERegistroResultado::DerrotaLocal: record = &m_DerrotaLocal; break;
    case ERegistroResultado::VictoriaVisitante: record = &m_VictoriaVisitante; break;
    case ERegistroResultado::DerrotaVisitante: record = &m_DerrotaVisitante; break;
    case ERegistroResultado::Ninguno: break;
    }
    // A result classed as Ninguno leaves the pointer null and touches no record. The type is
    // passed along because what counts as a better score depends on it.
    if (record && SuperaRecord(tipo, marcador, record->m_Valor))
        PonerContra(*record, marcador, equipo, rival, ano);

    const uint32_t propios = esLocal ? partido->m_nGolesLocal : partido->m_nGolesVisitante;
    const uint32_t ajenos = esLocal ? partido->m_nGolesVisitante : partido->m_nGolesLocal;
    CCompeticion* actual = CContextoJuego::m_pCompeticionActual;
    // Only matches of the club's own league add goals; those of other competitions are left out.
    if (actual && static_cast<uint32_t>(actual->GetId()) == equipo.m_nCompeticion) {
        Poner(m_GolesFavorLiga, m_GolesFavorLiga.m_Valor + propios, equipo, ano);
        Poner(m_GolesContraLiga, m_GolesContraLiga.m_Valor + ajenos, equipo, ano);
    }

    if (const CHumanoEquipoClub* oficina = OficinaClub(equipo)) {
        double ingresos = 0.0;
        double gastos = 0.0;
        // Sums the weeks before the current one from scratch each time: at index 3 it adds weeks
        // 0, 1 and 2. At index 0 nothing is added and the three figures become 0.
        const int semanas = static_cast<int>(CContextoJuego::m_nSemana % CHumanoEquipoClub::kNumSemanas);
        for (int s = 0; s < semanas; ++s) {
            ingresos += oficina->m_aBalances[s].TotalIngresos();
            gastos += oficina->m_aBalances[s].TotalGastos();
        }
        Poner(m_Ingresos, static_cast<float>(ingresos), equipo, ano);
        Poner(m_Gastos, static_cast<float>(gastos), equipo, ano);
        Poner(m_Saldo, static_cast<float>(ingresos - gastos), equipo, ano);
    }

    // These figures are read as totals from the league table and overwritten, so refreshing them
    // after a match of another competition does not count anything twice.
    if (CCompeticion* liga = CContextoJuego::m_pListaCompeticiones
                                 ? CContextoJuego::m_pListaCompeticiones->Buscar(static_cast<int32_t>(equipo.m_nCompeticion))
                                 : nullptr) {
        const int ganados = liga->GetPartidosGanados(equipo.m_nId);
        const int empatados = liga->GetPartidosEmpatados(equipo.m_nId);
        Poner(m_VictoriasLiga, static_cast<uint32_t>(ganados), equipo, ano);
        Poner(m_DerrotasLiga, static_cast<uint32_t>(liga->GetPartidosPerdidos(equipo.m_nId)), equipo, ano);
        Poner(m_EmpatesLiga, static_cast<uint32_t>(empatados), equipo, ano);
        // The season's points, three a win and one a draw: in a season's block the most and the
        // fewest are both the season's own; the global block keeps the most and the fewest of the
        // seasons (SumarTemporada). Without them the records' rows of points stayed "--" for ever.
        const uint32_t puntos = static_cast<uint32_t>(std::max(0, 3 * ganados + empatados));
        // With 10 wins and 4 draws, both fields become 34.
        Poner(m_Valor1, puntos, equipo, ano);
        Poner(m_Valor2, puntos, equipo, ano);
        // A league match after which the club heads the table counts a matchday as leader.
        if (actual == liga && liga->GetPuestoActual(equipo.m_nId) == 0)
            Poner(m_Valor3, m_Valor3.m_Valor + 1, equipo, ano);
    }
}

// Restarts only the counters behind the average attendance. The eleven is not cleared, so
// Registrar works on whatever the entries already hold.
void CEstadisticasManager::IniciarRegistro(CEquipo& equipo)
{
    m_nPartidosCasa = 0;
    m_nAsistenciaTotal = 0;
    Registrar(equipo);
}

void CEstadisticasManager::Registrar(CEquipo& equipo)
{
    // First pass: each position byte in turn, a better-rated player takes the
    // entry his position gives (a code 6 player may take entry 5 instead).
    for (int k = 0; k < CJugador::kNumPosiciones; ++k)
        for (CJugador* j : equipo.m_aPlantilla) {
            // The check reads the entries as they stand now, so a player displaced earlier is free
            // again and can still enter through a later position byte.
            if (!j || Nombrado(m_aOnce, *j))
                continue;
            const uint8_t p = j->m_aPosiciones[k];
            if (p >= kSinPosicion)
                continue;
            const uint32_t valor = static_cast<uint32_t>(j->MediaBasicas());
            // Only a strictly higher rating displaces the holder. For example, a code 6 player
            // rated 70 fails against a 75 in entry 7 but takes entry 5 from a 65.
            COnceManager& entrada = m_aOnce[kEntradaDeCodigo[p]];
            if (entrada.m_nValoracion < valor)
                Guardar(entrada, *j);
            else if (p == 6 && m_aOnce[5].m_nValoracion < valor)
                Guardar(m_aOnce[5], *j);
        }
    // Second pass: an entry still empty takes the best-rated player not yet
    // named who can play one of its positions.
    for (int e = 0; e < kNumOnce; ++e) {
        // Entries are filled in order and each choice is stored at once, so a player picked for
        // one entry is no longer available to the next.
        if (m_aOnce[e].m_szNombre[0])
            continue;
        const CJugador* mejor = nullptr;
        for (const CJugador* j : equipo.m_aPlantilla) {
            if (!j || Nombrado(m_aOnce, *j))
                continue;
            bool candidato = false;
            for (uint8_t codigo : kCodigosEntrada[e])
                candidato = candidato || TieneCodigo(*j, codigo);
            // Any of the player's positions makes him a candidate here, and equal ratings favour
            // the one listed first in the squad. With no candidate the entry stays empty.
            if (candidato && (!mejor || j->MediaBasicas() > mejor->MediaBasicas()))
                mejor = j;
        }
        if (mejor)
            Guardar(m_aOnce[e], *mejor);
    }
}

// Call it while the agreement is still attached and before the player changes club, because his
// current club is recorded as the seller. A fee equal to the record does not replace it.
void CEstadisticasManager::RegistrarFichaje(const CJugador& jugador)
{
    const CContratoFirmado* acordado = jugador.m_pCesion;
    if (!acordado || !(acordado->m_fTraspaso > m_FichajeMasCaro.m_Valor))
        return;
    CEquipo* comprador = Equipo(acordado->m_nEquipo);
    CEquipo* vendedor = Equipo(jugador.m_nEquipo);
    m_FichajeMasCaro.m_Valor = acordado->m_fTraspaso;
    m_FichajeMasCaro.m_Marca.Iniciar(comprador, AnoTemporada());
    m_FichajeMasCaro.m_Marca.m_pOtro = vendedor;
}

// Same timing as for a signing, but the mark belongs to the selling club and the buyer is stored
// as the other party.
void CEstadisticasManager::RegistrarVenta(const CJugador& jugador)
{
    const CContratoFirmado* acordado = jugador.m_pCesion;
    if (!acordado || !(acordado->m_fTraspaso > m_VentaMasCara.m_Valor))
        return;
    CEquipo* comprador = Equipo(acordado->m_nEquipo);
    CEquipo* vendedor = Equipo(jugador.m_nEquipo);
    m_VentaMasCara.m_Valor = acordado->m_fTraspaso;
    m_VentaMasCara.m_Marca.Iniciar(vendedor, AnoTemporada());
    m_VentaMasCara.m_Marca.m_pOtro = comprador;
}

namespace {

// Copies the whole record, so the club, rival and year travel with the value. On a tie the older
// season keeps it.
template <class T>
void SiMas(CRecordManager<T>& global, const CRecordManager<T>& temporada)
{
    if (temporada.m_Valor > global.m_Valor)
        global = temporada;
}

template <class T>
void SiMenos(CRecordManager<T>& global, const CRecordManager<T>& temporada)
{
    if (temporada.m_Valor < global.m_Valor)
        global = temporada;
}

void SiSupera(CRecordManager<CMarcador>& global, const CRecordManager<CMarcador>& temporada, ERegistroResultado tipo)
{
    if (SuperaRecord(tipo, temporada.m_Valor, global.m_Valor))
        global = temporada;
}

}  // namespace

// Called on the global block with a finished season's block, which is left unchanged. The
// home-match count and attendance total are not merged: the average record compares whole-season
// averages.
void CEstadisticasManager::SumarTemporada(const CEstadisticasManager& t)
{
    SiMas(m_AsistenciaMaxima, t.m_AsistenciaMaxima);
    SiMenos(m_AsistenciaMinima, t.m_AsistenciaMinima);
    SiMas(m_AsistenciaMedia, t.m_AsistenciaMedia);
    SiSupera(m_VictoriaLocal, t.m_VictoriaLocal, ERegistroResultado::VictoriaLocal);
    SiSupera(m_DerrotaLocal, t.m_DerrotaLocal, ERegistroResultado::DerrotaLocal);
    SiSupera(m_VictoriaVisitante, t.m_VictoriaVisitante, ERegistroResultado::VictoriaVisitante);
    SiSupera(m_DerrotaVisitante, t.m_DerrotaVisitante, ERegistroResultado::DerrotaVisitante);
    SiMas(m_GolesFavorLiga, t.m_GolesFavorLiga);
    SiMas(m_GolesContraLiga, t.m_GolesContraLiga);
    SiMas(m_Ingresos, t.m_Ingresos);
    SiMas(m_Gastos, t.m_Gastos);
    SiMas(m_Saldo, t.m_Saldo);
    SiMas(m_FichajeMasCaro, t.m_FichajeMasCaro);
    SiMas(m_VentaMasCara, t.m_VentaMasCara);
    SiMas(m_Valor1, t.m_Valor1);
    // Both fields hold the same points within a season but part here: if the global block has 68
    // in each and a 45-point season arrives, m_Valor1 stays 68 and m_Valor2 drops to 45.
    SiMenos(m_Valor2, t.m_Valor2);
    SiMas(m_VictoriasLiga, t.m_VictoriasLiga);
    SiMas(m_DerrotasLiga, t.m_DerrotasLiga);
    SiMas(m_EmpatesLiga, t.m_EmpatesLiga);
    SiMas(m_Valor3, t.m_Valor3);
    for (int e = 0; e < kNumOnce; ++e) {
        const COnceManager& o = t.m_aOnce[e];
        if (!o.m_szNombre[0] || o.m_nValoracion <= m_aOnce[e].m_nValoracion)
            continue;
        bool nombrado = false;
        // Entry e itself is left out of the search so that a player can improve his own mark:
        // stored there with 80, he is replaced by his 85. If he is already named in another entry,
        // the new one is skipped and he never appears twice.
        for (int k = 0; k < kNumOnce; ++k)
            nombrado = nombrado || (k != e && std::strcmp(m_aOnce[k].m_szNombre, o.m_szNombre) == 0);
        if (!nombrado)
            m_aOnce[e] = o;
    }
}
