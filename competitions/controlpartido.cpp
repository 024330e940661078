// CControlPartido: construction, the set-up from the clubs and the match
// record, the settlement back into the record, the events and their counts,
// and the reports of the simulator.
#include "competitions/controlpartido.h"
#include "competitions/clavescomentario.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

#include "competitions/competicion.h"
#include "competitions/enlacepartido.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/estadio.h"
#include "core/estadisticaslado.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "core/listaestadios.h"
#include "core/listajugadores.h"
#include "core/opciones.h"
#include "core/paises.h"
#include "core/partido.h"
#include "core/tactica.h"
#include "core/vaciado.h"
#include "platform/lienzo/memoria.h"
#include "platform/win/cadenas.h"

thread_local uint8_t CControlPartido::s_bSimulacionRapida = 0;
thread_local COpcionesPartido* CControlPartido::s_pOpcionesEnUso = nullptr;

namespace {

constexpr const char* kNombreVacio = "NULL";
constexpr int kLargoTactica = 454;  // length of the tactic grid
constexpr int kAnchoTactica = 275;  // width of the tactic grid

// A point of the tactic grid (x from the own goal line, y down from the grid's top edge) on a pitch
// of `largo` by `ancho` metres centred on its middle, in 16.16 metres: x towards the opponents'
// goal, y positive towards the grid's top edge. A value off the grid is taken at its edge.
CPuntoFijo PuntoTacticaEnCampo(int x, int y, int largo, int ancho)
{
    const int64_t cx = std::clamp(x, 0, kLargoTactica), cy = std::clamp(y, 0, kAnchoTactica);
    const int64_t l = static_cast<int64_t>(largo) * 65536, a = static_cast<int64_t>(ancho) * 65536;
    return CPuntoFijo{static_cast<int32_t>(l * cx / kLargoTactica - l / 2),
                      static_cast<int32_t>(a / 2 - a * cy / kAnchoTactica)};
}

// The index of the block a club of `nTacticas` blocks plays tactic t with (0..3): its own block
// while it has one, else its first, as the tactic names say (the menus list a repeated one once).
int IndiceBloqueTactica(int nTacticas, int t)
{
    return t >= 0 && t < nTacticas ? t : 0;
}

// The block a club plays tactic t with; during a 3D match the club plays its saved copies, which
// its in-match changes rework. Null without blocks.
const CTactica* BloqueDeTactica(const CEquipo& club, int t)
{
    const int nTacticas = club.m_aTacticas.GetNum();
    if (nTacticas == 0)
        return nullptr;
    const int bloque = IndiceBloqueTactica(nTacticas, t);
    return club.m_aCopiasTacticas.GetNum() == nTacticas ? club.m_aCopiasTacticas[bloque] : &club.m_aTacticas[bloque];
}

// A line-up slot's start positions and position tables from its club's tactic blocks: per tactic
// the slot's defending point, its twenty attacking points, then its twenty defending points, one for
// each zone of the ball.
void TablasDesdeTactica(CJugadorControl& e, const CEquipo& club, int slot, int largo, int ancho)
{
    for (int t = 0; t < CJugadorControl::kNumTacticas; ++t) {
        const CEntradaTactica* entrada = nullptr;
        const CTactica* bloque = BloqueDeTactica(club, t);
        if (bloque && slot >= 0 && slot < CTactica::kNumEntradas)
            entrada = &bloque->m_aEntradas[slot];
        // The start position of the tactic: the slot's defending point, where the tactic board
        // stands him (the attacking point reaches the simulator through the attacking table).
        e.m_aInicio[t] = entrada ? PuntoTacticaEnCampo(entrada->m_nDefensaX, entrada->m_nDefensaY, largo, ancho) : CPuntoFijo();
        for (int k = 0; k < 2; ++k) {
            CPuntoFijo* tabla = e.m_apPosiciones[2 * t + k];
            if (!tabla)
                continue;
            for (int z = 0; z < CJugadorControl::kPuntosTabla; ++z)
                tabla[z] = entrada ? PuntoTacticaEnCampo(CTactica::ArrayEntrada(*entrada, 2 * k)[z],
                                                         CTactica::ArrayEntrada(*entrada, 2 * k + 1)[z], largo, ancho)
                                   : CPuntoFijo();
        }
    }
}

// Whether a side's position tables must be made again: the blocks its club's tactics read now or
// the pitch differ from what they were made from (which is then kept as their source). A club
// without blocks always has them made.
bool FuenteTablasCambiada(CEquipoControl& b, const CEquipo& club, int32_t largo, int32_t ancho)
{
    constexpr int kEntradas = CTactica::kNumEntradas;
    constexpr std::size_t kBytes = sizeof(CEntradaTactica) * kEntradas;
    const CTactica* bloques[CJugadorControl::kNumTacticas];
    for (int t = 0; t < CJugadorControl::kNumTacticas; ++t)
        if (!(bloques[t] = BloqueDeTactica(club, t))) {
            b.m_aFuenteTablas.clear();
            return true;
        }
    std::vector<CEntradaTactica>& fuente = b.m_aFuenteTablas;
    bool cambiada = fuente.size() != static_cast<std::size_t>(CJugadorControl::kNumTacticas * kEntradas) ||
                    b.m_nLargoTablas != largo || b.m_nAnchoTablas != ancho;
    if (cambiada)
        fuente.resize(static_cast<std::size_t>(CJugadorControl::kNumTacticas * kEntradas));
    for (int t = 0; t < CJugadorControl::kNumTacticas; ++t) {
        CEntradaTactica* guardada = fuente.data() + t * kEntradas;
        if (cambiada || std::memcmp(guardada, bloques[t]->m_aEntradas, kBytes) != 0) {
            std::memcpy(guardada, bloques[t]->m_aEntradas, kBytes);
            cambiada = true;
        }
    }
    b.m_nLargoTablas = largo;
    b.m_nAnchoTablas = ancho;
    return cambiada;
}

// An owned copy of a text (null for null).
char* CopiaTexto(const char* texto)
{
    if (!texto)
        texto = "";
    const std::size_t n = std::strlen(texto) + 1;
    char* copia = new (std::nothrow) char[n];
    if (!copia)
        CGFXException::SinMemoria();
    std::memcpy(copia, texto, n);
    return copia;
}

// Frees an owned text unless it is held in its owner's own buffer.
template <std::size_t N>
void LiberarTexto(char*& campo, char (&propio)[N])
{
    if (campo != propio)
        delete[] campo;
    campo = nullptr;
}

// An owned text replaced by a copy of another (null gives ""): a text that fits goes into the
// owner's own buffer, a longer one into an allocation; the same text is kept as it is.
template <std::size_t N>
void Reemplazar(char*& campo, char (&propio)[N], const char* texto)
{
    if (!texto)
        texto = "";
    if (!campo || campo == propio) {
        // No text of its own on the heap to keep: a text that fits is copied into the own buffer
        // at once (the same text leaves the same bytes), the empty one without a call.
        if (texto[0] == '\0') {
            propio[0] = '\0';
            campo = propio;
            return;
        }
        const std::size_t largo = strnlen(texto, N);
        if (largo < N) {
            std::memmove(propio, texto, largo + 1);
            campo = propio;
            return;
        }
    }
    if (campo && std::strcmp(campo, texto) == 0)
        return;
    const std::size_t n = std::strlen(texto) + 1;
    if (n <= N) {
        std::memmove(propio, texto, n);
        if (campo != propio)
            delete[] campo;
        campo = propio;
        return;
    }
    char* nuevo = CopiaTexto(texto);
    LiberarTexto(campo, propio);
    campo = nuevo;
}

CJugador* JugadorPorIdControl(uint32_t id)
{
    return CContextoJuego::m_pListaJugadores && id ? CContextoJuego::m_pListaJugadores->GetJugador(id) : nullptr;
}

bool Opcion(int n)
{
    return CContextoJuego::m_pOpciones && CContextoJuego::m_pOpciones->GetOpcion(n) != 0;
}

// Style codes of a tier: 2, 5, 8, 11 give 4, 3, 2, 1; the corners also take 9 and 12.
uint8_t Estilo(uint8_t codigo, bool esquinas)
{
    switch (codigo) {
    case 2: return 4;
    case 5: return 3;
    case 8: return 2;
    case 11: return 1;
    case 9: return esquinas ? 2 : 0;
    case 12: return esquinas ? 1 : 0;
    default: return 0;
    }
}

// The minute within its period of a goal of the record (1..45 in each half and
// 1..15 in each half of extra time from the quick simulation; from 0, and past
// the period's length in added time, from the simulator).
int32_t MinutoEnPeriodo(int32_t tipoControl, int32_t minuto)
{
    static constexpr int32_t kInicio[5] = {0, 45, 90, 105, 0};
    const int32_t inicio = tipoControl >= 0 && tipoControl < 5 ? kInicio[tipoControl] : 0;
    // A goal in the first minute of a later period is booked at its start (45, 90, 105): that too
    // is the period's own minute 0, not a minute to add the start to again.
    return minuto >= inicio ? minuto - inicio : minuto;
}

}  // namespace

// ---- CJugadorControl ----

CJugadorControl::~CJugadorControl()
{
    LiberarPosiciones();
    LiberarTexto(m_pszNombre, m_szNombrePropio);
    LiberarTexto(m_pszDemarcacion, m_szDemarcacionPropia);
}

void CJugadorControl::SetNombre(const char* nombre)
{
    Reemplazar(m_pszNombre, m_szNombrePropio, nombre);
}

void CJugadorControl::SetDemarcacion(const char* texto)
{
    Reemplazar(m_pszDemarcacion, m_szDemarcacionPropia, texto);
}

bool CJugadorControl::CrearPosiciones()
{
    bool nuevas = false;
    for (CPuntoFijo*& tabla : m_apPosiciones)
        if (!tabla) {
            tabla = new (std::nothrow) CPuntoFijo[kPuntosTabla]();
            if (!tabla)
                CGFXException::SinMemoria();
            nuevas = true;
        }
    return nuevas;
}

void CJugadorControl::LiberarPosiciones()
{
    for (CPuntoFijo*& tabla : m_apPosiciones) {
        delete[] tabla;
        tabla = nullptr;
    }
}

void CJugadorControl::Vaciar()
{
    m_nId = 0;
    SetNombre(kNombreVacio);
    LiberarPosiciones();
    SetDemarcacion("");
    LimpiarValores();
}

void CJugadorControl::Limpiar()
{
    m_nId = 0;
    LiberarTexto(m_pszNombre, m_szNombrePropio);
    LiberarTexto(m_pszDemarcacion, m_szDemarcacionPropia);
    m_szNombrePropio[0] = m_szDemarcacionPropia[0] = '\0';
    // A slot of the quick simulation has no position tables.
    bool posiciones = false;
    for (const CPuntoFijo* tabla : m_apPosiciones)
        posiciones |= tabla != nullptr;
    if (posiciones)
        LiberarPosiciones();
    LimpiarValores();
}

void CJugadorControl::LimpiarTrasRapido()
{
    // Only an emptied slot has its texts; no slot of such a match has positions.
    if (m_pszNombre || m_pszDemarcacion) {
        Limpiar();
        return;
    }
    // What the line-up's load, the draws and the settlement write; the rest is as clearing left it.
    m_nId = 0;
    m_pJugador = nullptr;
    for (int32_t& c : m_anCualidades)
        c = 0;
    m_nMedia = 0;
    m_anExtra[2] = 0;
    LimpiarSucesos();
}

void CJugadorControl::PrepararCargaRapida()
{
    if (m_pszNombre || m_pszDemarcacion)
        Limpiar();
    else
        LimpiarSucesos();
}

void CJugadorControl::LimpiarSucesos()
{
    m_nPosicion = 0;
    m_nDemarcacion = 0;
    m_bAmonestado = m_bExpulsado = m_bLesionado = 0;
    m_nMinutoAmonestacion = m_nMinutoExpulsion = m_nMinutoLesion = 0;
    m_nAvisos = 0;
    m_Estadisticas.Limpiar();
}

void CJugadorControl::LimpiarValores()
{
    m_pJugador = nullptr;
    for (CPuntoFijo& p : m_aInicio)
        p = CPuntoFijo();
    m_nPiel = m_nColorPelo = 0;
    m_nMarcaje = -1;
    m_nPuestoFormacion = -1;
    m_nTipoPelo = m_nTipoBarba = 0;
    m_nNacionalidad = 0;
    m_nCondicion = 0;
    for (int32_t& c : m_anCualidades)
        c = 0;
    m_nForma = 0;
    m_nNoventaYNueve = 99;
    m_nMedia = 0;
    for (int32_t& c : m_anExtra)
        c = 0;
    m_nNacimiento = m_nDorsal = m_nAltura = m_nPeso = 0;
    m_anBytes[0] = m_anBytes[1] = 0;
    LimpiarSucesos();
}

// ---- CEquipoControl ----

CEquipoControl::CEquipoControl()
{
    for (auto& rol : m_aTiradores)
        for (int32_t& t : rol)
            t = -1;
}

CEquipoControl::~CEquipoControl()
{
    LiberarTexto(m_pszNombre, m_szNombrePropio);
    LiberarTexto(m_pszManager, m_szManagerPropio);
}

void CEquipoControl::SetNombre(const char* nombre)
{
    Reemplazar(m_pszNombre, m_szNombrePropio, nombre);
}

void CEquipoControl::SetManager(const char* nombre)
{
    Reemplazar(m_pszManager, m_szManagerPropio, nombre);
}

void CEquipoControl::Liberar()
{
    LiberarTexto(m_pszNombre, m_szNombrePropio);
    LiberarTexto(m_pszManager, m_szManagerPropio);
    for (CJugadorControl& j : m_aJugadores)
        j.Vaciar();
}

void CEquipoControl::Limpiar()
{
    for (auto& tactica : m_aszTacticas)
        tactica[0] = '\0';
    for (auto& rol : m_aTiradores)
        for (int32_t& t : rol)
            t = -1;
    m_bEnCasa = 0;
    m_nLineaDefensa = m_nLineaAtaque = 0;
    m_nContador = m_nLesiones = m_nAmonestaciones = 0;
    for (int32_t& v : m_anValores)
        v = 0;
    for (CJugadorControl& j : m_aJugadores)
        j.Limpiar();
    m_nId = 0;
    LiberarTexto(m_pszNombre, m_szNombrePropio);
    LiberarTexto(m_pszManager, m_szManagerPropio);
    m_szNombrePropio[0] = m_szManagerPropio[0] = '\0';
    m_bHumano = 0;
    m_nPais = 0;
    m_aFuenteTablas.clear();
    m_nLargoTablas = m_nAnchoTablas = 0;
}

void CEquipoControl::LimpiarTrasRapido()
{
    m_nContador = m_nLesiones = m_nAmonestaciones = 0;
    for (CJugadorControl& j : m_aJugadores)
        j.LimpiarTrasRapido();
    m_nId = 0;
    m_bHumano = 0;
}

int CEquipoControl::MediaPresentes() const
{
    int suma = 0, n = 0;
    for (const CJugadorControl& j : m_aJugadores)
        if (j.Presente()) {
            suma += j.m_nMedia;
            ++n;
        }
    return n ? suma / n : 0;
}

// ---- CControlPartido: life ----

CControlPartido::CControlPartido()
{
    Reiniciar();
}

CControlPartido::~CControlPartido()
{
    // The sides and the events free what they own themselves.
    delete[] m_pszClaves;
    if (s_pOpcionesEnUso == &m_Opciones)
        s_pOpcionesEnUso = nullptr;
}

void CControlPartido::Reiniciar()
{
    m_szTexto1[0] = m_szTexto2[0] = m_szTexto3[0] = '\0';
    m_pPantalla = nullptr;
    m_bSalir = 0;
    m_bProrroga = 0;
    m_bPenaltis = 0;
    m_nIniciado = 1;
}

void CControlPartido::Limpiar()
{
    if (s_pOpcionesEnUso == &m_Opciones)
        s_pOpcionesEnUso = nullptr;
    delete[] m_pszClaves;
    m_pszClaves = nullptr;
    m_bEnJuego = 0;
    m_bPartidoEspecial = m_bEstadioNacional = m_bLigaPrincipal = 0;
    m_bJugado = m_bProrrogaJugada = m_bPenaltisJugados = 0;
    m_bCampoNeutral = m_bGolesFueraTrasProrroga = 0;
    for (int32_t& ida : m_anIda)
        ida = 255;
    m_nNieve = m_nLluvia = m_nTemperatura = 0;
    m_bNoche = 0;
    m_bGolDeOro = m_bReglaReservada = 0;
    m_nReservado = 0;
    m_Datos = CDatosPartido();
    for (CEquipoControl& b : m_aEquipos)
        b.Limpiar();
    m_aEventos.RemoveAll();
    m_Opciones = COpcionesPartido();
    for (int32_t& g : m_anPlan)
        g = 0;
    m_nMinutoVivo = 0;
    // The texts, the screen, the leave flag, the tie rules and the started mark, as a new one has them.
    Reiniciar();
}

void CControlPartido::LimpiarTrasRapido()
{
    if (s_pOpcionesEnUso == &m_Opciones)
        s_pOpcionesEnUso = nullptr;
    // The record's rules and weather, the sides and their slots, the events, the plan and the mode.
    m_bJugado = m_bProrrogaJugada = m_bPenaltisJugados = 0;
    m_bCampoNeutral = m_bGolesFueraTrasProrroga = 0;
    for (int32_t& ida : m_anIda)
        ida = 255;
    m_nNieve = m_nLluvia = m_nTemperatura = 0;
    m_bNoche = 0;
    m_bProrroga = m_bGolDeOro = m_bPenaltis = m_bReglaReservada = 0;
    m_nReservado = 0;
    for (CEquipoControl& b : m_aEquipos)
        b.LimpiarTrasRapido();
    m_aEventos.RemoveAll();
    static const int32_t kModoNuevo = COpcionesPartido().m_nModo;
    m_Opciones.m_nModo = kModoNuevo;
    for (int32_t& g : m_anPlan)
        g = 0;
}

namespace {

// The live match that match play uses again on this thread, whether it is in use, and whether its
// last match was a quick one without screens played on it new (its clearing can be the short one).
struct CPartidoReutilizado {
    CControlPartido m_Control;
    bool m_bEnUso = false;
    bool m_bTrasRapido = false;
};
thread_local bool s_bReutilizar = true;

CPartidoReutilizado& PartidoReutilizado()
{
    thread_local CPartidoReutilizado reutilizado;
    return reutilizado;
}

}  // namespace

namespace {

// The blocks of a record's per-match lists between two settlements of this thread: a settlement
// fills them, match play hands them back once it has read them.
struct CListasLibres {
    CListaIncidenciasPartido m_aIncidencias;
    CListaEstadisticasJugador m_aEstadisticas[2];  // home, away
};

CListasLibres& ListasLibres()
{
    thread_local CListasLibres libres;
    return libres;
}

// What this thread's last settlement left for match play of the players of a record's statistics
// entries: the record, and for each side the player record of each entry it wrote straight from
// slots that each held the record of their id (-1: the side's list was not written so).
struct CJugadoresLiquidados {
    const CPartido* m_pPartido = nullptr;
    int m_anNum[2] = {-1, -1};
    CJugador* m_apJugadores[2][CEquipoControl::kNumJugadores] = {};
};

CJugadoresLiquidados& JugadoresLiquidados()
{
    thread_local CJugadoresLiquidados liquidados;
    return liquidados;
}

// Whether no player holds two of the side's slots, by comparing each present slot's id with every
// slot's at once (a fixed row of 16, the empty slots and the padding 0), so that it meets only
// itself. Out of line: only sides whose ids meet in the set below come here.
[[gnu::noinline]] bool IdsDistintosComparados(const CEquipoControl& b)
{
    constexpr int kN = CEquipoControl::kNumJugadores;
    constexpr int kFila = 16;
    static_assert(kN <= kFila);
    uint16_t ids[kFila] = {};
    for (int i = 0; i < kN; ++i)
        ids[i] = b.m_aJugadores[i].m_nId;
    unsigned repetidos = 0;
    for (int i = 0; i < kN; ++i) {
        const uint16_t id = ids[i];
        unsigned iguales = 0;
        for (int k = 0; k < kFila; ++k)
            iguales += ids[k] == id ? 1u : 0u;
        repetidos |= static_cast<unsigned>(iguales > 1) & static_cast<unsigned>(id != 0);
    }
    return repetidos == 0;
}

// What the settlement needs of a side's slots, in one walk: how many are present, which hold a
// card or an injury (a bit for each slot) and how many cards and injuries those hold, and whether
// no player holds two of them. For the last, each present id marks a bit of a 1024-bit set chosen
// by its low ten bits: while no id meets a bit already marked, no two are equal (equal ids mark
// the same bit); only when one meets a marked bit are the ids compared.
struct CRecuentoLado {
    int m_nPresentes = 0;
    unsigned m_nConSucesos = 0;
    int m_nSucesos = 0;
    bool m_bIdsDistintos = true;
};

CRecuentoLado RecuentoLado(const CEquipoControl& b)
{
    CRecuentoLado r;
    alignas(16) uint64_t marcas[16];
    // Cleared by eight stores of 16 bytes (see VaciarBloques16).
    static_assert(sizeof marcas == 8 * 16);
    VaciarBloques16<8>(marcas);
    uint64_t choques = 0;
    for (int i = 0; i < CEquipoControl::kNumJugadores; ++i) {
        const CJugadorControl& j = b.m_aJugadores[i];
        const unsigned id = j.m_nId;
        if (id == 0)
            continue;
        const int sucesos = (j.m_bAmonestado ? 1 : 0) + (j.m_bExpulsado ? 1 : 0) + (j.m_bLesionado ? 1 : 0);
        ++r.m_nPresentes;
        r.m_nConSucesos |= static_cast<unsigned>(sucesos != 0) << i;
        r.m_nSucesos += sucesos;
        uint64_t& palabra = marcas[(id >> 6) & 15u];
        const uint64_t bit = uint64_t{1} << (id & 63u);
        choques |= palabra & bit;
        palabra |= bit;
    }
    r.m_bIdsDistintos = choques == 0 || IdsDistintosComparados(b);
    return r;
}

// The present slots' entries in slot order (each slot's match counter set first), with each
// slot's player record written to `registro`; whether each slot holds the record of its id.
bool EntradasDeHuecos(CEquipoControl& b, CEstadisticasPartidoJugador* entrada, CJugador** registro)
{
    bool registros = true;
    for (CJugadorControl& j : b.m_aJugadores)
        if (j.Presente()) {
            j.m_Estadisticas.m_anContador[0] = 1;
            entrada->m_Estadisticas = j.m_Estadisticas;
            entrada->m_nIdJugador = j.m_nId;
            ++entrada;
            // Every slot tested, without a jump on the slots before (a pointer is always there).
            const CJugador* const jugador = j.m_pJugador;
            registros &= jugador != nullptr && jugador->m_nId == j.m_nId;
            *registro++ = j.m_pJugador;
        }
    return registros;
}

// A side's entries through the record's step, which adds them to the entries they meet: a record
// that holds entries already, or a side where a player holds two slots. Only this way needs the
// entries apart first (they are cleared as they are made).
[[gnu::noinline]] void GuardarLadoPorPaso(CPartido& p, bool local, CEquipoControl& b, CJugador** registro, int n)
{
    CEstadisticasPartidoJugador entradas[CEquipoControl::kNumJugadores];
    EntradasDeHuecos(b, entradas, registro);
    GuardarEstadisticasLado(p, local, entradas, n);
}

// The record's incidents of players outside both line-ups, in order: how many, each copied to
// `destino` when one is given. Out of line: a record settled for the first time has none.
[[gnu::noinline]] int IncidenciasFueraDeAlineaciones(const CPartido& p, const CEquipoControl (&equipos)[2],
                                                     CIncidenciaPartido* destino)
{
    auto enAlineacion = [&equipos](uint16_t id) {
        for (const CEquipoControl& b : equipos)
            for (const CJugadorControl& j : b.m_aJugadores)
                if (j.Presente() && j.m_nId == id)
                    return true;
        return false;
    };
    int n = 0;
    for (const CIncidenciaPartido& i : p.m_aIncidencias)
        if (!enAlineacion(i.m_nJugador)) {
            if (destino)
                destino[n] = i;
            ++n;
        }
    return n;
}

// An empty list without a block takes the spare one.
template <class L>
void TomarLibre(L& lista, L& libre)
{
    if (lista.IsEmpty() && !lista.GetDatos() && libre.GetDatos())
        lista = std::move(libre);
}

// A list emptied into the spare when the spare has no block; else freed.
template <class L>
void DevolverLibre(L& lista, L& libre)
{
    if (libre.GetDatos() || !lista.GetDatos()) {
        lista.RemoveAll();
        return;
    }
    lista.Vaciar();
    libre = std::move(lista);
}

}  // namespace

CJugador* const* CControlPartido::JugadoresDeEntradas(const CPartido& partido, bool local, int num)
{
    const CJugadoresLiquidados& l = JugadoresLiquidados();
    const int lado = local ? 0 : 1;
    return l.m_pPartido == &partido && l.m_anNum[lado] == num ? l.m_apJugadores[lado] : nullptr;
}

void CControlPartido::DevolverListas(CPartido& partido)
{
    JugadoresLiquidados().m_pPartido = nullptr;
    CListasLibres& libres = ListasLibres();
    DevolverLibre(partido.m_aIncidencias, libres.m_aIncidencias);
    DevolverLibre(partido.m_aEstadisticasLocal, libres.m_aEstadisticas[0]);
    DevolverLibre(partido.m_aEstadisticasVisitante, libres.m_aEstadisticas[1]);
}

CControlPartido& CControlPartido::Reutilizado()
{
    return PartidoReutilizado().m_Control;
}

void CControlPartido::SetReutilizar(bool reutilizar)
{
    s_bReutilizar = reutilizar;
}

bool CControlPartido::SinPantallas()
{
    const CPartido* p = Partido();
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    const CEquipo* local = p && equipos ? equipos->GetEquipo(p->m_nLocal) : nullptr;
    const CEquipo* visitante = p && equipos ? equipos->GetEquipo(p->m_nVisitante) : nullptr;
    return SinPantallas(local, visitante);
}

bool CControlPartido::SinPantallas(const CEquipo* local, const CEquipo* visitante)
{
    const CPartido* p = Partido();
    const bool humano = (local && local->EsHumano()) || (visitante && visitante->EsHumano());
    return !humano && (!p || !p->m_bVer || !CContextoJuego::m_bMostrarPartidos);
}

void CControlPartido::JugarPartidoActual(CEquipo* local, CEquipo* visitante)
{
    CPartidoReutilizado& reutilizado = PartidoReutilizado();
    if (!s_bReutilizar || reutilizado.m_bEnUso || !SinPantallas(local, visitante)) {
        CControlPartido control;
        control.Jugar();
        return;
    }
    struct CEnUso {
        bool& m_bEnUso;
        explicit CEnUso(bool& enUso) : m_bEnUso(enUso) { m_bEnUso = true; }
        ~CEnUso() { m_bEnUso = false; }
    } enUso(reutilizado.m_bEnUso);
    // After a quick match without screens the next one's set-up writes again all that the last
    // one wrote (the record's rules and weather, the sides' counters and ids, every slot, the
    // events, the mode, and with the goals the plan): only a match without a record, which sets up
    // none of that, needs the clearing.
    if (!reutilizado.m_bTrasRapido)
        reutilizado.m_Control.Limpiar();
    else if (!Partido())
        reutilizado.m_Control.LimpiarTrasRapido();
    // A match that ends by an exception leaves it to the whole clearing.
    reutilizado.m_bTrasRapido = false;
    CEquipo* const clubes[2] = {local, visitante};
    reutilizado.m_bTrasRapido = reutilizado.m_Control.JugarDesde(&clubes);
}

void CControlPartido::SetTexto1(const char* texto)
{
    lstrcpynA(m_szTexto1, texto ? texto : "", kTamTexto);
}

void CControlPartido::SetTexto2(const char* texto)
{
    lstrcpynA(m_szTexto2, texto ? texto : "", kTamTexto);
}

void CControlPartido::SetTexto3(const char* texto)
{
    lstrcpynA(m_szTexto3, texto ? texto : "", kTamTexto);
}

void CControlPartido::LiberarDatos()
{
    m_aEventos.RemoveAll();
    m_aEquipos[0].Liberar();
    m_aEquipos[1].Liberar();
}

CPartido* CControlPartido::Partido()
{
    return CContextoJuego::m_pPartidoActual;
}

CEquipo* CControlPartido::Club(int lado) const
{
    const CPartido* p = Partido();
    if (!p || !CContextoJuego::m_pListaEquipos)
        return nullptr;
    return CContextoJuego::m_pListaEquipos->GetEquipo(lado == 0 ? p->m_nLocal : p->m_nVisitante);
}

void CControlPartido::CopiarOpciones()
{
    m_Opciones = OpcionesPartidoPrincipal();
}

void CControlPartido::Jugar()
{
    JugarDesde(nullptr);
}

bool CControlPartido::JugarDesde(CEquipo* const (*clubesSinPantallas)[2])
{
    bool ligero = false;
    COpcionesPartido& principal = OpcionesPartidoPrincipal();
    const int32_t modo = principal.m_nModo;
    m_pPantalla = nullptr;
    m_bEnJuego = 0;
    s_bSimulacionRapida = 0;
    s_pOpcionesEnUso = nullptr;
    auto terminar = [&]() {
        m_bEnJuego = 0;
        s_bSimulacionRapida = 0;
        s_pOpcionesEnUso = nullptr;
        // The summary presentation needs no 3D: it stays chosen on a machine without it. The
        // machine is asked only about a mode that needs 3D ("no simulator" stays either way; the
        // question reads the environment, once a match of every computer club's season).
        const bool sin3D = modo == COpcionesPartido::kModoRapido && EnlacePartido().m_pJugar3D;
        if (modo != COpcionesPartido::kModoSinSimulador && !sin3D && !CapacidadesPartido().Hay3D())
            principal.m_nModo = COpcionesPartido::kModoSinSimulador;
        else
            principal.m_nModo = modo;
    };
    try {
        const CPartido* p = Partido();
        if (clubesSinPantallas) {
            // A match between computer clubs that nobody watches on a new live match: no screen, no
            // copy of the user's settings, and the line-ups only as the quick simulation reads them.
            s_bSimulacionRapida = 1;
            s_pOpcionesEnUso = &m_Opciones;
            m_Opciones.m_nModo = COpcionesPartido::kModoSinSimulador;
            ReglasDesdePartido();
            CargarJugadoresSinPantallas(*clubesSinPantallas);
            CargarEventos();
            SimularCargado(*clubesSinPantallas);
            ligero = true;
        } else if (SinPantallas()) {
            // The same on a live match used before: the whole load.
            SimularRapido();
        } else {
            PanelPrevio();
            CopiarOpciones();
            if (m_Opciones.m_nModo == COpcionesPartido::kModoSinSimulador || !EnlacePartido().m_pJugar3D) {
                SimularRapido();
            } else {
                // What the match is about, for the commentary.
                if (!m_pszClaves)
                    m_pszClaves = new char[kTamClaves]();
                if (!ClavesCompeticion(m_pszClaves, p, CContextoJuego::m_pCompeticionActual))
                    m_pszClaves[0] = '\0';
                EnlacePartido().m_pJugar3D(*this);
            }
            FinPartido();
        }
    } catch (...) {
        terminar();
        throw;
    }
    terminar();
    return ligero;
}

// ---- Set-up from the record ----

namespace {

// A slot's statistics and cards so far, from the record.
void RegistroEnHueco(CJugadorControl& e, const CPartido* p)
{
    const CEstadisticasPartidoJugador* est = p ? p->BuscarJugador(e.m_nId) : nullptr;
    if (est)
        e.m_Estadisticas = est->m_Estadisticas;
    else
        e.m_Estadisticas.Limpiar();
    e.m_bAmonestado = e.m_bExpulsado = e.m_bLesionado = 0;
    e.m_nMinutoAmonestacion = e.m_nMinutoExpulsion = e.m_nMinutoLesion = 0;
    if (p)
        for (const CIncidenciaPartido& inc : p->m_aIncidencias) {
            if (inc.m_nJugador != e.m_nId)
                continue;
            if (inc.m_nTipo == CIncidenciaPartido::kTarjeta) {
                if (!e.m_bAmonestado) {
                    e.m_bAmonestado = 1;
                    e.m_nMinutoAmonestacion = inc.m_nMinuto;
                } else if (!e.m_bExpulsado) {
                    e.m_bExpulsado = 1;
                    e.m_nMinutoExpulsion = inc.m_nMinuto;
                }
            } else if (inc.m_nTipo == CIncidenciaPartido::kLesion && !e.m_bLesionado) {
                e.m_bLesionado = 1;
                e.m_nMinutoLesion = inc.m_nMinuto;
            }
        }
}

// Each slot's holder for the live match: the squad's first player filed in the slot (in one
// pass, as a search slot by slot finds him), or none. The load takes a holder only where he may
// play (Alineable).
using JugadoresPorHueco = CJugador* [CEquipoControl::kNumJugadores + 1];
void TitularesPorHueco(const CEquipo* club, JugadoresPorHueco& enHueco)
{
    // Twelve null pointers as six 16-byte stores (see VaciarBloques16).
    static_assert(sizeof(JugadoresPorHueco) == 6 * 16, "twelve pointers in six stores");
    VaciarBloques16<6>(enHueco);
    if (!club)
        return;
    // The first player in squad order holds each slot: the squad is walked from its end and each
    // player written into his slot, so that the last one written, who stays, is the first in
    // squad order. Without a jump on each player: a player outside the slots is put to slot 0,
    // which is cleared after.
    const CLista<CJugador*>& plantilla = club->m_aPlantilla;
    for (int k = plantilla.GetNum() - 1; k >= 0; --k) {
        CJugador* j = plantilla[k];
        const unsigned hueco = j->m_nHueco;
        enHueco[hueco & (0u - static_cast<unsigned>(hueco - 1u < static_cast<unsigned>(CEquipoControl::kNumJugadores)))] = j;
    }
    enHueco[0] = nullptr;
}

// Whether a slot's holder plays the live match: not where he cannot play (injured, away with his
// national team or suspended) or where his id does not fit an entry, so that the slot is empty and
// the quick simulation never picks it.
bool Alineable(const CJugador& j)
{
    return CJugador::EstadoPermiteJugar(j.GetEstado()) && j.m_nId != 0 && j.m_nId <= 0xFFFF;
}

// The entry's four basic ratings and their average: a human club's players play with what their
// form and condition make of them, a computer club's with their record's.
void CualidadesEnHueco(CJugadorControl& e, const CJugador& j, bool humano)
{
    if (humano) {
        int v, r, a, q, media;
        j.CualidadesPartido(v, r, a, q, media);
        e.m_anCualidades[0] = v;
        e.m_anCualidades[1] = r;
        e.m_anCualidades[2] = a;
        e.m_anCualidades[3] = q;
        e.m_nMedia = media;
    } else {
        // Read before the slot is written (a byte read may alias the slot's stores).
        const int v = j.m_nVelocidad, r = j.m_nResistencia, a = j.m_nAgresividad, q = j.m_nCalidad;
        e.m_anCualidades[0] = v;
        e.m_anCualidades[1] = r;
        e.m_anCualidades[2] = a;
        e.m_anCualidades[3] = q;
        e.m_nMedia = (v + r + a + q) / 4;  // MediaBasicas
    }
}

}  // namespace

void CControlPartido::ReglasDesdePartido()
{
    const CPartido* p = Partido();
    if (!p)
        return;
    // A record not played yet has no incidents to count.
    const bool incidencias = !p->m_aIncidencias.IsEmpty();
    for (int i = 0; i < 2; ++i) {
        m_aEquipos[i].m_nContador = i == 0 ? p->m_nContadorLocal : p->m_nContadorVisitante;
        m_aEquipos[i].m_nAmonestaciones = incidencias ? p->ContarIncidencias(i == 0 ? 1 : 2, false) : 0;
        m_aEquipos[i].m_nLesiones = incidencias ? p->ContarIncidencias(i == 0 ? 1 : 2, true) : 0;
    }
    m_bProrroga = p->m_bProrroga;
    m_bGolDeOro = p->m_bGolDeOro;
    m_bPenaltis = p->m_bPenaltis;
    m_bReglaReservada = p->m_bReglaReservada;
    m_nReservado = p->m_nReservado;
    m_bCampoNeutral = p->m_bCampoNeutral;
    m_bGolesFueraTrasProrroga = p->m_bGolesFueraTrasProrroga;
    m_anIda[0] = p->m_nIdaLocal;
    m_anIda[1] = p->m_nIdaVisitante;
    m_anIda[2] = p->m_nIdaLocal2;
    m_anIda[3] = p->m_nIdaVisitante2;
    m_bJugado = p->m_bJugado;
    m_bProrrogaJugada = p->m_bProrrogaJugada;
    m_bPenaltisJugados = p->m_bPenaltisJugados;
    m_nNieve = p->m_nNieve;
    m_nLluvia = p->m_nLluvia;
    m_nTemperatura = p->m_nTemperatura;
    m_bNoche = p->m_bNoche;
}

void CControlPartido::CargarJugadores()
{
    const CPartido* p = Partido();
    const bool modoRapido = m_Opciones.m_nModo == COpcionesPartido::kModoSinSimulador;
    for (int lado = 0; lado < 2; ++lado) {
        CEquipoControl& bloque = m_aEquipos[lado];
        const CEquipo* club = Club(lado);
        bloque.m_nId = p ? (lado == 0 ? p->m_nLocal : p->m_nVisitante) : 0;
        bloque.m_bHumano = club && club->EsHumano() ? 1 : 0;
        // The position tables are made again only when the tactics they come from, or the pitch,
        // changed since they were made (a computer club reworks its shape during the match).
        const bool tablasNuevas = !modoRapido && club && FuenteTablasCambiada(bloque, *club, m_Datos.m_nLargo, m_Datos.m_nAncho);
        JugadoresPorHueco enHueco;
        TitularesPorHueco(club, enHueco);
        for (int hueco = 1; hueco <= CEquipoControl::kNumJugadores; ++hueco) {
            CJugadorControl& e = bloque.m_aJugadores[hueco - 1];
            CJugador* j = enHueco[hueco];
            if (!j || !Alineable(*j)) {
                e.Vaciar();
                continue;
            }
            e.m_pJugador = j;
            if (e.m_nId != j->m_nId || !e.m_pszNombre) {
                e.m_nId = static_cast<uint16_t>(j->m_nId);
                e.SetNombre(j->GetNombre());
                e.m_nPiel = j->m_nPiel;
                e.m_nColorPelo = j->m_nColorPelo;
                e.m_nTipoPelo = j->m_nTipoPelo;
                e.m_nTipoBarba = j->m_nTipoBarba;
                e.m_nDorsal = j->m_nDorsal;
                e.m_nNacionalidad = j->m_nNacionalidad;
                e.m_nNacimiento = static_cast<uint8_t>(j->m_FechaNacimiento.m_nAno % 100);
                e.m_nAltura = j->m_nAltura;
                e.m_nPeso = j->m_nPeso;
                e.m_anBytes[0] = j->m_nPie;
                e.m_anBytes[1] = j->m_nPenaltis;
            }
            e.m_nPuestoFormacion = club->m_aRolPuesto[hueco - 1] - 1;
            // The pairing byte holds the marked rival's line-up slot (2..11): his entry is one less.
            const uint8_t marca = club->m_aMarcaje[hueco - 1];
            e.m_nMarcaje = marca >= 2 && marca <= CEquipoControl::kNumJugadores ? marca - 1 : -1;
            if (!modoRapido && (e.CrearPosiciones() || tablasNuevas))
                TablasDesdeTactica(e, *club, hueco - 1, m_Datos.m_nLargo, m_Datos.m_nAncho);
            // The six skills from goalkeeping on (GetCualidad(CUALIDAD_PORTERO + c)), read directly.
            e.m_anExtra[0] = j->m_nPortero;
            e.m_anExtra[1] = j->m_nEntrada;
            e.m_anExtra[2] = j->m_nPase;
            e.m_anExtra[3] = j->m_nRegate;
            e.m_anExtra[4] = j->m_nRemate;
            e.m_anExtra[5] = j->m_nTiro;
            CualidadesEnHueco(e, *j, bloque.m_bHumano != 0);
            e.m_nCondicion = j->m_nForma2;
            e.m_nForma = j->m_nForma;
            e.m_nNoventaYNueve = 99;
            e.m_nPosicion = j->m_nPosicion + 1;
            e.m_nDemarcacion = j->m_nDemarcacion;
            if (!e.m_pszDemarcacion)
                e.SetDemarcacion("");

            RegistroEnHueco(e, p);
        }
    }
}

void CControlPartido::CargarJugadoresSinPantallas(CEquipo* const (&clubes)[2])
{
    const CPartido* p = Partido();
    // A record not played yet holds no statistics and no incidents: the cleared slots' zeros stand.
    const bool registro = p && (!p->m_aEstadisticasLocal.IsEmpty() || !p->m_aEstadisticasVisitante.IsEmpty() ||
                                !p->m_aIncidencias.IsEmpty());
    for (int lado = 0; lado < 2; ++lado) {
        CEquipoControl& bloque = m_aEquipos[lado];
        const CEquipo* club = clubes[lado];
        bloque.m_nId = p ? (lado == 0 ? p->m_nLocal : p->m_nVisitante) : 0;
        bloque.m_bHumano = club && club->EsHumano() ? 1 : 0;
        JugadoresPorHueco enHueco;
        TitularesPorHueco(club, enHueco);
        for (int hueco = 1; hueco <= CEquipoControl::kNumJugadores; ++hueco) {
            CJugadorControl& e = bloque.m_aJugadores[hueco - 1];
            CJugador* j = enHueco[hueco];
            if (!j || !Alineable(*j)) {
                e.Vaciar();
                continue;
            }
            // The player's bytes are read before the slot is written (a byte read may alias the
            // slot's stores).
            const uint16_t id = static_cast<uint16_t>(j->m_nId);
            const int pase = j->m_nPase, posicion = j->m_nPosicion + 1, demarcacion = j->m_nDemarcacion;
            e.PrepararCargaRapida();
            e.m_nId = id;
            e.m_pJugador = j;
            e.m_anExtra[2] = pase;
            CualidadesEnHueco(e, *j, bloque.m_bHumano != 0);
            e.m_nPosicion = posicion;
            e.m_nDemarcacion = demarcacion;
            if (registro)
                RegistroEnHueco(e, p);
        }
    }
}

void CControlPartido::CargarEventos()
{
    m_aEventos.RemoveAll();
    const CPartido* p = Partido();
    if (!p)
        return;
    for (const CEventoPartido& ev : p->m_aEventos) {
        if (ev.m_nTipo < CEventoPartido::kPrimeraParte || ev.m_nTipo > CEventoPartido::kPenalti)
            continue;
        const int32_t tipo = ev.m_nTipo - 1;
        AnadirEvento(tipo, MinutoEnPeriodo(tipo, ev.m_nMinuto), ev.m_bPropia, ev.m_nEquipo, ev.m_nGoleador,
                     ev.m_nPortero);
    }
}

void CControlPartido::CargarDesdePartido()
{
    ReglasDesdePartido();
    CargarJugadores();
    CargarEventos();
}

void CControlPartido::Actualizar(bool completo)
{
    if (m_Opciones.m_nModo == COpcionesPartido::kModoSinSimulador) {
        CargarDesdePartido();
        return;
    }
    CPartido* p = Partido();
    if (!p)
        return;
    CEquipo* clubes[2] = {Club(0), Club(1)};
    const bool humano0 = clubes[0] && clubes[0]->EsHumano();
    const bool humano1 = clubes[1] && clubes[1]->EsHumano();

    // The user's configuration, with the devices on the human side.
    m_Opciones = OpcionesPartidoPrincipal();
    for (uint8_t& lado : m_Opciones.m_abLadoMando) {
        if (!humano0 && humano1 && lado == 0)
            lado = 1;
        else if (humano0 && !humano1 && lado == 1)
            lado = 0;
    }
    ReglasDesdePartido();

    CCompeticion* competicion = CContextoJuego::m_pCompeticionActual;
    CEnlacePartido& enlace = EnlacePartido();
    const CEstadio* estadio = CContextoJuego::m_pListaEstadios ? CContextoJuego::m_pListaEstadios->BuscarId(p->m_nEstadio) : nullptr;
    if (completo) {
        const int32_t id = competicion ? competicion->GetId() : 0;
        m_bLigaPrincipal = id >= 1000 && id <= 1002 ? 1 : 0;
        m_bEstadioNacional = estadio && estadio->m_nPais == 22 ? 1 : 0;
        m_Datos.m_bEstadioExtranjero = estadio && estadio->m_nPais != 22 ? 1 : 0;
        m_Datos.m_nLargo = estadio && estadio->m_nLargo ? estadio->m_nLargo : 105;
        m_Datos.m_nAncho = estadio && estadio->m_nAncho ? estadio->m_nAncho : 70;
        m_Datos.m_nAforo = estadio ? static_cast<int32_t>(estadio->GetAforoUtil()) : 30000;
        m_Datos.m_nTamano = m_Datos.m_nAforo < 8000 ? 0 : (m_Datos.m_nAforo < 35000 ? 1 : 2);
        m_bPartidoEspecial = p->m_bMultijugador || Opcion(OPCION_AMISTOSO) || Opcion(OPCION_PARTIDO_SUELTO) ? 1 : 0;
        m_Datos.m_nAsistencia = p->m_nAsistencia;
        m_Datos.m_nAficionLocal = p->m_nAficionLocal;
        m_Datos.m_nAficionVisitante = p->m_nAficionVisitante;
        m_Datos.m_nEstadio = p->m_nEstadio;
        m_Datos.m_nTerreno = p->m_nTerreno;
        const CEstadioEquipo* club = estadio ? estadio->m_pEstadioEquipo : nullptr;
        const int banda = club && enlace.m_pBandaCesped ? enlace.m_pBandaCesped(club) : -1;
        m_Datos.m_nBarro = static_cast<uint8_t>(banda >= 0 && banda <= 4 ? 5 - banda : 1);

        // Texts: the country, the home club's stage, the competition or group.
        char texto[256] = {};
        SetTexto1("");
        SetTexto2("");
        SetTexto3("");
        if (competicion) {
            const uint16_t pais = competicion->GetDescriptor().m_nPais;
            static constexpr uint16_t kPaisesConTexto[] = {2, 3, 12, 19, 22, 24, 27, 30, 36, 47};
            for (uint16_t c : kPaisesConTexto)
                if (c == pais && CContextoJuego::m_pListaPaises)
                    SetTexto1(CContextoJuego::m_pListaPaises->GetNombre(pais));
            if (CContextoJuego::m_pFechaActual &&
                competicion->DescribirFecha(0, *CContextoJuego::m_pFechaActual, texto, sizeof texto))
                SetTexto2(texto);
            int grupo = competicion->GetGrupoDeEquipo(p->m_nLocal);
            if (grupo < 0)
                grupo = competicion->GetGrupoDeEquipo(p->m_nVisitante);
            const char* nombre = nullptr;
            if (competicion->GetNumGrupos() > 1 && grupo >= 0 && grupo < competicion->GetNumGrupos())
                nombre = competicion->GetNombreGrupo(grupo, texto, sizeof texto);
            SetTexto3(nombre ? nombre : competicion->GetTextoNombre());
        }

        // The stadium's look.
        CModeloEstadio modelo;
        bool hayModelo = false;
        if (Opcion(OPCION_ESTADIO_MODULAR) && club && enlace.m_pModeloEstadio && enlace.m_pModeloEstadio(club, modelo)) {
            hayModelo = true;
            m_Datos.m_bModelo = m_Opciones.m_nTipoEstadio == 0 ? 1 : 0;
        } else if (!estadio) {
            hayModelo = enlace.m_pModeloDesdeAforo && enlace.m_pModeloDesdeAforo(30000, 0, modelo);
            m_Datos.m_bModelo = 1;
        } else {
            const int nivel = clubes[0] ? static_cast<int>(clubes[0]->m_nNivel) : 0;
            hayModelo = enlace.m_pModeloDesdeAforo && enlace.m_pModeloDesdeAforo(m_Datos.m_nAforo, nivel, modelo);
            m_Datos.m_bModelo = 0;
        }
        static constexpr int kPiezaDeHueco[5] = {4, 2, 3, 0, 1};
        for (int s = 0; s < 5; ++s) {
            const int pieza = kPiezaDeHueco[s];
            const uint8_t* c[3] = {&modelo.m_aCodigos[0][pieza], &modelo.m_aCodigos[1][pieza], &modelo.m_aCodigos[2][pieza]};
            m_Datos.m_anTipoGrada[s] = !hayModelo ? 0 : (*c[2] ? 6 : (*c[1] ? 4 : (*c[0] ? 2 : 0)));
            for (int t = 0; t < 3; ++t)
                m_Datos.m_aEstilos[t][s] = hayModelo ? Estilo(*c[t], s == 0) : 0;
        }

        // Hoardings of a human home club.
        std::memset(m_Datos.m_aVallas, 0, sizeof m_Datos.m_aVallas);
        if (!Opcion(OPCION_PARTIDO_SUELTO) && !Opcion(OPCION_AMISTOSO) && humano0 && enlace.m_pVallas)
            enlace.m_pVallas(clubes[0], m_Datos.m_aVallas);
    }

    // Per side: names, flags, style values, depths and tactic names.
    for (int lado = 0; lado < 2; ++lado) {
        CEquipoControl& b = m_aEquipos[lado];
        const CEquipo* club = clubes[lado];
        if (!club)
            continue;
        if (completo) {
            b.m_nId = static_cast<uint16_t>(club->m_nId);
            b.m_nPais = club->m_nPais;
        }
        b.SetNombre(club->GetNombre());
        b.m_bHumano = club->EsHumano() ? 1 : 0;
        b.SetManager(club->EsHumano() ? club->GetNombreManager() : "");
        b.m_bEnCasa = p->JuegaEnCasa(club->m_nId) ? 1 : 0;
        // The style values go to the simulator as first, second, third, fifth, sixth, seventh, fourth.
        static constexpr int kOrden[CEquipoControl::kNumValores] = {0, 1, 2, 4, 5, 6, 3};
        for (int i = 0; i < CEquipoControl::kNumValores; ++i)
            b.m_anValores[i] = club->m_aEstilo[kOrden[i]];
        b.m_nLineaDefensa = m_Datos.m_nLargo * static_cast<int32_t>(club->m_nLineaDefensa) / kLargoTactica;
        b.m_nLineaAtaque = m_Datos.m_nLargo * static_cast<int32_t>(club->m_nLineaAtaque) / kLargoTactica;
        const int nTacticas = club->m_aTacticas.GetNum();
        for (int t = 0; t < CJugadorControl::kNumTacticas; ++t) {
            const int origen = IndiceBloqueTactica(nTacticas, t);
            lstrcpynA(b.m_aszTacticas[t], nTacticas > 0 ? club->m_aTacticas[origen].m_szNombre : "",
                      CEquipoControl::kTamTactica);
        }
    }
    CargarJugadores();

    // Set-piece takers: the index of each designated player among the present players.
    for (int lado = 0; lado < 2; ++lado) {
        CEquipoControl& b = m_aEquipos[lado];
        const CEquipo* club = clubes[lado];
        for (int r = 0; r < CEquipoControl::kNumRoles; ++r)
            for (int k = 0; k < 5; ++k) {
                b.m_aTiradores[r][k] = -1;
                const CJugador* t = club ? club->m_aMejores[r][k] : nullptr;
                if (!t)
                    continue;
                int indice = 0;
                for (const CJugadorControl& e : b.m_aJugadores) {
                    if (!e.Presente())
                        continue;
                    if (e.m_nId == t->m_nId) {
                        b.m_aTiradores[r][k] = indice;
                        break;
                    }
                    ++indice;
                }
            }
    }
    CargarEventos();
}

// ---- Settlement into the record ----

void CControlPartido::Liquidar()
{
    if (m_Opciones.m_nModo == COpcionesPartido::kModoSinSimulador) {
        LiquidarRapido();
        return;
    }
    OpcionesPartidoPrincipal() = m_Opciones;
    CPartido* p = Partido();
    if (p) {
        p->m_nEstadio = m_Datos.m_nEstadio ? m_Datos.m_nEstadio : p->m_nEstadio;
        p->m_nContadorLocal = static_cast<uint16_t>(m_aEquipos[0].m_nContador);
        p->m_nContadorVisitante = static_cast<uint16_t>(m_aEquipos[1].m_nContador);
        p->m_nNieve = m_nNieve;
        p->m_nLluvia = m_nLluvia;
        p->m_nTemperatura = m_nTemperatura;
    }
    LiquidarRapido();
    DevolverCondicion();
}

void CControlPartido::LiquidarRapido()
{
    CPartido* p = Partido();
    CJugadoresLiquidados& liquidados = JugadoresLiquidados();
    liquidados.m_pPartido = p;
    liquidados.m_anNum[0] = liquidados.m_anNum[1] = -1;
    if (!p)
        return;
    // The record's events are written over in its own block: a league plays its matches on the
    // same records season after season, and a new block for each would be freed the next.
    CListaEventosPartido& eventos = p->m_aEventos;
    eventos.Vaciar();
    int goles[2] = {}, prorroga[2] = {}, penaltis[2] = {};
    p->m_bCampoNeutral = m_bCampoNeutral;
    p->m_bGolesFueraTrasProrroga = m_bGolesFueraTrasProrroga;
    p->m_nIdaLocal = static_cast<uint8_t>(m_anIda[0]);
    p->m_nIdaVisitante = static_cast<uint8_t>(m_anIda[1]);
    p->m_nIdaLocal2 = static_cast<uint8_t>(m_anIda[2]);
    p->m_nIdaVisitante2 = static_cast<uint8_t>(m_anIda[3]);
    p->m_bJugado = m_bJugado;
    p->m_bProrrogaJugada = m_bProrrogaJugada;
    p->m_bPenaltisJugados = m_bPenaltisJugados;

    const int nEventos = m_aEventos.GetNum() < CPartido::kMaxEventos ? m_aEventos.GetNum() : CPartido::kMaxEventos;
    if (nEventos > 0) {
        // Every event is written below: the list's block starts unset.
        eventos.SetSizeSinIniciar(nEventos);
        for (int i = 0; i < nEventos; ++i) {
            const CEventoControl& e = m_aEventos[i];
            const int lado = e.m_nEquipo == p->m_nLocal ? 0 : (e.m_nEquipo == p->m_nVisitante ? 1 : -1);
            if (lado >= 0) {
                if (e.m_nTipo == CEventoControl::kPenalti) {
                    ++penaltis[lado];
                } else if (e.m_nTipo >= CEventoControl::kPrimeraParte && e.m_nTipo <= CEventoControl::kProrroga2) {
                    const int cuenta = e.m_bPropia ? 1 - lado : lado;
                    ++goles[cuenta];
                    if (e.m_nTipo >= CEventoControl::kProrroga1)
                        ++prorroga[cuenta];
                }
            }
            // Made whole and stored at once, which keeps the loop one short loop (stored field by
            // field, it is split into a loop for each field).
            CEventoPartido r;
            r.m_nTipo = e.m_nTipo + 1;
            r.m_nMinuto = static_cast<uint8_t>(e.m_nMinuto);
            r.m_bPropia = e.m_bPropia;
            r.m_nEquipo = e.m_nEquipo;
            r.m_nGoleador = e.m_nGoleador;
            r.m_nPortero = e.m_nPortero;
            eventos[i] = r;
        }
    }
    auto byte = [](int n) { return static_cast<uint8_t>(n > 255 ? 255 : n); };
    p->m_nGolesLocal = byte(goles[0]);
    p->m_nGolesVisitante = byte(goles[1]);
    p->m_nGolesProrrogaLocal = byte(prorroga[0]);
    p->m_nGolesProrrogaVisitante = byte(prorroga[1]);
    p->m_nPenaltisLocal = byte(penaltis[0]);
    p->m_nPenaltisVisitante = byte(penaltis[1]);

    const CRecuentoLado recuento[2] = {RecuentoLado(m_aEquipos[0]), RecuentoLado(m_aEquipos[1])};
    const int nuevas = recuento[0].m_nSucesos + recuento[1].m_nSucesos;

    // The incidents of the line-ups are rebuilt, so that settling twice gives the same record. The
    // list is sized once: the incidents of players outside the line-ups, then the line-ups' cards
    // and injuries while the list is short of its limit.
    const int conservadas = p->m_aIncidencias.IsEmpty() ? 0 : IncidenciasFueraDeAlineaciones(*p, m_aEquipos, nullptr);
    const int sitio = conservadas < CPartido::kMaxIncidencias ? CPartido::kMaxIncidencias - conservadas : 0;
    CListasLibres& libres = ListasLibres();
    CListaIncidenciasPartido incidencias;
    TomarLibre(incidencias, libres.m_aIncidencias);
    // Every entry is written below, the kept ones first.
    incidencias.SetSizeSinIniciar(conservadas + (nuevas < sitio ? nuevas : sitio));
    int puestas = conservadas > 0 ? IncidenciasFueraDeAlineaciones(*p, m_aEquipos, incidencias.GetDatos()) : 0;
    for (int lado = 0; lado < 2; ++lado) {
        CEquipoControl& b = m_aEquipos[lado];
        const uint16_t equipo = lado == 0 ? p->m_nLocal : p->m_nVisitante;
        // The side's counters go into the match in one step (slot order): straight into a record
        // that has none yet when no player holds two slots, as the step would copy them; else
        // through the step, which adds them to the entries they meet.
        CListaEstadisticasJugador& lista = lado == 0 ? p->m_aEstadisticasLocal : p->m_aEstadisticasVisitante;
        TomarLibre(lista, libres.m_aEstadisticas[lado]);
        if (const int n = recuento[lado].m_nPresentes; n > 0) {
            if (lista.IsEmpty() && recuento[lado].m_bIdsDistintos) {
                lista.SetSizeSinIniciar(n);  // every entry is written below
                // Match play takes the settled players straight from here only after the direct write.
                liquidados.m_anNum[lado] = EntradasDeHuecos(b, lista.GetDatos(), liquidados.m_apJugadores[lado]) ? n : -1;
            } else {
                GuardarLadoPorPaso(*p, lado == 0, b, liquidados.m_apJugadores[lado], n);
            }
        }
        // The cards and injuries of the slots that hold any, in slot order.
        for (unsigned quedan = recuento[lado].m_nConSucesos; quedan != 0; quedan &= quedan - 1) {
            const CJugadorControl& j = b.m_aJugadores[std::countr_zero(quedan)];
            auto anadir = [&](int32_t tipo, int32_t minuto) {
                if (puestas >= incidencias.GetNum())
                    return;
                CIncidenciaPartido* inc = &incidencias[puestas++];
                inc->m_nTipo = tipo;
                inc->m_nMinuto = static_cast<uint8_t>(minuto);
                inc->m_nEquipo = equipo;
                inc->m_nJugador = j.m_nId;
            };
            if (j.m_bAmonestado)
                anadir(CIncidenciaPartido::kTarjeta, j.m_nMinutoAmonestacion);
            if (j.m_bExpulsado)
                anadir(CIncidenciaPartido::kTarjeta, j.m_nMinutoExpulsion);
            if (j.m_bLesionado)
                anadir(CIncidenciaPartido::kLesion, j.m_nMinutoLesion);
        }
    }
    // The record's earlier list gives its block to the next settlement.
    std::swap(p->m_aIncidencias, incidencias);
    DevolverLibre(incidencias, libres.m_aIncidencias);
}

void CControlPartido::DevolverCondicion()
{
    for (const CEquipoControl& b : m_aEquipos)
        for (const CJugadorControl& e : b.m_aJugadores)
            if (CJugador* j = e.Presente() ? JugadorPorIdControl(e.m_nId) : nullptr)
                j->m_nForma2 = static_cast<uint8_t>(e.m_nCondicion > 99 ? 99 : (e.m_nCondicion < 0 ? 0 : e.m_nCondicion));
}

// ---- Events ----

void CEventosControl::Anadir(const CEventoControl& e)
{
    if (static_cast<std::size_t>(m_nNum) < m_aEventos.size()) {
        m_aEventos[static_cast<std::size_t>(m_nNum++)] = e;
        return;
    }
    AnadirCreciendo(e);
}

// Out of line: a live match makes its room at its first event and keeps it.
[[gnu::noinline]] void CEventosControl::AnadirCreciendo(const CEventoControl& e)
{
    try {
        // Room for a match's usual events at the first one, then twice as much each time.
        m_aEventos.resize(m_aEventos.empty() ? 16 : 2 * m_aEventos.size());
    } catch (const std::bad_alloc&) {
        CGFXException::SinMemoria();
    }
    m_aEventos[static_cast<std::size_t>(m_nNum++)] = e;
}

void CControlPartido::AnadirEvento(int32_t tipo, int32_t minutoPeriodo, uint8_t propia, uint16_t equipo,
                                   uint16_t goleador, uint16_t portero)
{
    static constexpr int32_t kInicio[5] = {0, 45, 90, 105, 0};
    CEventoControl e;
    e.m_nTipo = tipo;
    e.m_nMinuto = minutoPeriodo + (tipo >= 0 && tipo < 5 ? kInicio[tipo] : 0);
    // A goal in the match's first minute is the first minute's goal: minute 0 is the mark of a
    // shoot-out kick in the stored record (the top scorers' list shows it as a penalty).
    if (tipo >= CEventoControl::kPrimeraParte && tipo <= CEventoControl::kProrroga2 && e.m_nMinuto < 1)
        e.m_nMinuto = 1;
    e.m_bPropia = propia ? 1 : 0;
    e.m_nEquipo = equipo;
    e.m_nGoleador = goleador;
    e.m_nPortero = portero;
    m_aEventos.Anadir(e);
}

namespace {

int ContarGoles(const CEventosControl& eventos, uint16_t propio, uint16_t rival)
{
    int n = 0;
    for (const CEventoControl& e : eventos) {
        if (e.m_nTipo < CEventoControl::kPrimeraParte || e.m_nTipo > CEventoControl::kProrroga2)
            continue;
        if ((e.m_nEquipo == propio && !e.m_bPropia) || (e.m_nEquipo == rival && e.m_bPropia))
            ++n;
    }
    return n;
}

int ContarPenaltis(const CEventosControl& eventos, uint16_t equipo)
{
    int n = 0;
    for (const CEventoControl& e : eventos)
        if (e.m_nTipo == CEventoControl::kPenalti && e.m_nEquipo == equipo)
            ++n;
    return n;
}

}  // namespace

int CControlPartido::GolesLocal() const
{
    return ContarGoles(m_aEventos, m_aEquipos[0].m_nId, m_aEquipos[1].m_nId);
}

int CControlPartido::GolesVisitante() const
{
    return ContarGoles(m_aEventos, m_aEquipos[1].m_nId, m_aEquipos[0].m_nId);
}

int CControlPartido::PenaltisLocal() const
{
    return ContarPenaltis(m_aEventos, m_aEquipos[0].m_nId);
}

int CControlPartido::PenaltisVisitante() const
{
    return ContarPenaltis(m_aEventos, m_aEquipos[1].m_nId);
}

int CControlPartido::GolesJugador(uint16_t jugador) const
{
    int n = 0;
    for (const CEventoControl& e : m_aEventos)
        if (e.m_nTipo != CEventoControl::kPenalti && !e.m_bPropia && e.m_nGoleador == jugador)
            ++n;
    return n;
}

namespace {

// Both sides' goals and shoot-out kicks in one pass over the events, counted as ContarGoles and
// ContarPenaltis count them.
struct CMarcadorVivo {
    int goles[2] = {};
    int penaltis[2] = {};
};

CMarcadorVivo ContarMarcador(const CEventosControl& eventos, uint16_t local, uint16_t visitante)
{
    CMarcadorVivo m;
    for (const CEventoControl& e : eventos) {
        if (e.m_nTipo == CEventoControl::kPenalti) {
            m.penaltis[0] += e.m_nEquipo == local;
            m.penaltis[1] += e.m_nEquipo == visitante;
        } else if (e.m_nTipo >= CEventoControl::kPrimeraParte && e.m_nTipo <= CEventoControl::kProrroga2) {
            const bool propia = e.m_bPropia != 0;
            m.goles[0] += (e.m_nEquipo == local && !propia) || (e.m_nEquipo == visitante && propia);
            m.goles[1] += (e.m_nEquipo == visitante && !propia) || (e.m_nEquipo == local && propia);
        }
    }
    return m;
}

}  // namespace

int CControlPartido::Ganador() const
{
    const CMarcadorVivo m = ContarMarcador(m_aEventos, m_aEquipos[0].m_nId, m_aEquipos[1].m_nId);
    return GanadorConTanda(m.goles[0], m.goles[1], m.penaltis[0], m.penaltis[1]);
}

int CControlPartido::GanadorConMarcador(int golesLocal, int golesVisitante) const
{
    const CMarcadorVivo m = ContarMarcador(m_aEventos, m_aEquipos[0].m_nId, m_aEquipos[1].m_nId);
    return GanadorConTanda(golesLocal, golesVisitante, m.penaltis[0], m.penaltis[1]);
}

int CControlPartido::GanadorConTanda(int golesLocal, int golesVisitante, int penaltisLocal, int penaltisVisitante) const
{
    // The record's rules on the live data, in a record of this thread's own: only the fields set
    // here are ever written in it, so every other one stays as a new record has it.
    thread_local CPartido vivo;
    vivo.m_nGolesLocal = static_cast<uint8_t>(std::clamp(golesLocal, 0, 255));
    vivo.m_nGolesVisitante = static_cast<uint8_t>(std::clamp(golesVisitante, 0, 255));
    vivo.m_nPenaltisLocal = static_cast<uint8_t>(penaltisLocal > 255 ? 255 : penaltisLocal);
    vivo.m_nPenaltisVisitante = static_cast<uint8_t>(penaltisVisitante > 255 ? 255 : penaltisVisitante);
    vivo.m_bPenaltisJugados = m_bPenaltisJugados;
    vivo.m_bPenaltis = m_bPenaltis;
    vivo.m_bCampoNeutral = m_bCampoNeutral;
    vivo.m_bGolesFueraTrasProrroga = m_bGolesFueraTrasProrroga;
    vivo.m_bProrrogaJugada = m_bProrrogaJugada;
    vivo.m_nIdaLocal = static_cast<uint8_t>(m_anIda[0]);
    vivo.m_nIdaVisitante = static_cast<uint8_t>(m_anIda[1]);
    return vivo.Ganador();
}

// ---- Reports of the simulator ----

void CControlPartido::SancionLesion(int lado)
{
    if (lado < 0 || lado > 1)
        return;
    // Each stoppage settles the side again: a player's sending-off and injury reach the
    // competition (which keeps the bans) and his record once, however many stoppages follow, and
    // not again when the card or injury was told as it was given.
    CCompeticion* competicion = CContextoJuego::m_pCompeticionActual;
    for (CJugadorControl& e : m_aEquipos[lado].m_aJugadores) {
        if (!e.Presente())
            continue;
        CJugador* j = JugadorPorIdControl(e.m_nId);
        if (!j)
            continue;
        // Counter 13 is the injury the simulator counts.
        if (e.m_Estadisticas.m_anContador[13] && !(e.m_nAvisos & CJugadorControl::kAvisoFicha)) {
            e.m_nAvisos |= CJugadorControl::kAvisoFicha;
            LesionarJugadorPartido(j);
        }
        if (e.m_Estadisticas.m_anContador[14] && competicion) {
            if (e.m_bExpulsado && !(e.m_nAvisos & CJugadorControl::kAvisoExpulsion)) {
                e.m_nAvisos |= CJugadorControl::kAvisoExpulsion;
                competicion->AlExpulsar(j);
            }
            if (e.m_bLesionado && !(e.m_nAvisos & CJugadorControl::kAvisoLesion)) {
                e.m_nAvisos |= CJugadorControl::kAvisoLesion;
                competicion->AlLesionar(j);
            }
        }
    }
    Liquidar();
    CEquipo* club = Club(lado);
    if (club && !club->EsHumano())
        SustitucionesAutomaticasEquipo(club);
    Actualizar(false);
}

void CControlPartido::EventoPantalla(int tipo, int lado, uint16_t id)
{
    // Cards: a booking, a second booking and a straight sending-off (two cards in the record).
    constexpr int kAmarilla = 3, kRoja = 4, kSegundaAmarilla = 5;
    if ((tipo == kAmarilla || tipo == kRoja || tipo == kSegundaAmarilla) && id && (lado == 0 || lado == 1)) {
        for (int i = 0; i < CEquipoControl::kNumJugadores; ++i) {
            const CJugadorControl& e = m_aEquipos[lado].m_aJugadores[i];
            if (e.m_nId != id)
                continue;
            if (tipo == kRoja && !e.m_bAmonestado)
                AmonestarJugador(lado, i, m_nMinutoVivo);
            AmonestarJugador(lado, i, m_nMinutoVivo);
            break;
        }
    }
    if (EnlacePartido().m_pEventoPantalla)
        EnlacePartido().m_pEventoPantalla(*this, tipo, lado, id);
}

void CControlPartido::MarcadorPantalla(int minuto, int minutoPeriodo, int posesion)
{
    m_nMinutoVivo = minuto;
    // The record keeps the share the screen shows, for the match's statistics page.
    if (CPartido* p = Partido())
        p->m_nPosesionLocal = std::clamp(posesion, 0, 100);
    if (EnlacePartido().m_pMarcadorPantalla)
        EnlacePartido().m_pMarcadorPantalla(*this, minuto, minutoPeriodo, posesion);
}

void CControlPartido::CambioTactica(int lado, int a, int b, int c)
{
    if (CEquipo* club = Club(lado))
        CambioTacticaEquipo(club, a, b, c);
    Actualizar(false);
}
