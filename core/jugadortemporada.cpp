// CJugador: what changes a player over a season: contentment and states after
// each match, the form of a match day, the weekly step (injury time, recovery,
// deferred states, call-ups, naturalisation), and the resets of the first
// season and of every season change.
#include <array>

#include "core/aviso.h"
#include "core/contexto.h"
#include "core/contextopasos.h"
#include "core/enlacecompeticiones.h"
#include "core/entradaspartido.h"
#include "core/equipo.h"
#include "core/estadisticas.h"
#include "core/formato.h"
#include "core/humanoequipo.h"
#include "core/jugador.h"
#include "core/partido.h"
#include "core/sinsaltos.h"

namespace {

constexpr uint32_t kAmistososTemporadaJugador = 8000;
constexpr uint16_t kSinPais = 65535;
constexpr int kEstadoRojaTemporada = 2;
constexpr uint32_t kSancionesEspana[] = {1000, 1001, 1002, 1026, 3000, 4000};
constexpr uint32_t kIdSegundaBolsa = 9955;
constexpr uint32_t kPagoNacionalizacion = 10000000;
constexpr uint8_t kNacionalizacionPendiente = 0x80;
constexpr uint8_t kNacionalizado = 127;

bool EsSancionEspanola(uint32_t competicion)
{
    for (uint32_t c : kSancionesEspana)
        if (c == competicion)
            return true;
    return false;
}

int AcotarTemporadaJugador(int v, int minimo, int maximo)
{
    return AcotarSinSalto(v, minimo, maximo);
}

// The parts of a player's week that act on few players (see CJugador::PasoSemanal), out of line.

// A player recovering from an injury, fit and with no incident under way, gets a point back on
// every skill, up to his originals and 99, and a point of form, six weeks in ten.
[[gnu::cold, gnu::noinline]] void RecuperarSemana(CJugador& j)
{
    if (j.EstaLesionado() || j.TieneIncidenciaActiva() || Azar(100) < 40)
        return;
    for (int c = CUALIDAD_VELOCIDAD; c <= CUALIDAD_CALIDAD; ++c) {
        int v = j.GetCualidad(c) + 1;
        if (v > j.m_aOriginales[c])
            v = j.m_aOriginales[c];
        if (v > 99)
            v = 99;
        j.SetCualidad(c, static_cast<uint8_t>(v));
    }
    j.SumarForma(1);
}

// The deferred states count down; those due join the player's states in competition order.
[[gnu::cold, gnu::noinline]] void PasarEstadosPendientes(CJugador& j)
{
    for (int i = 0; i < j.m_aEstadosPendientes.GetNum();) {
        CEstadoPendiente& p = j.m_aEstadosPendientes[i];
        if (p.m_nSemanas >= 2) {
            --p.m_nSemanas;
            ++i;
            continue;
        }
        CEstadoCompeticion e;
        e.m_nCompeticion = p.m_nCompeticion;
        e.m_nEstado = p.m_nEstado;
        e.m_nValor = p.m_nValor;
        int sitio = j.m_aEstados.GetNum();
        while (sitio > 0 && j.m_aEstados[sitio - 1].m_nCompeticion > e.m_nCompeticion)
            --sitio;
        j.m_aEstados.Insert(sitio, e);
        j.m_aEstadosPendientes.RemoveAt(i);
    }
}

// An incident whose date has passed (or that has none) ends.
[[gnu::cold, gnu::noinline]] void CaducarIncidencia(CJugador& j)
{
    const CNXDate hoy = FechaHoy();
    if (!j.m_pIncidencia->m_Fecha.EsValida() || j.m_pIncidencia->m_Fecha < hoy)
        j.SetIncidencia(nullptr);
}

// A pending naturalisation request is refused or granted.
[[gnu::cold, gnu::noinline]] void Nacionalizar(CJugador& j)
{
    CEquipo* equipo = EquipoDeJugador(&j);
    // A player near his retirement is told so, and the request also
    // meets the other refusals: each of them is reported on its own.
    const bool cercaRetirada = !OpcionActiva(OPCION_ENVEJECER) && j.GetEdad() >= j.GetEdadRetirada() - 2;
    if (cercaRetirada)
        EnviarAvisoA(equipo, 1512, j.m_nId, j.m_nEquipo);
    uint32_t aviso = 0;
    if (j.m_nCalidad > 85)
        aviso = 1508;
    else if (j.m_pCesion && j.m_pCesion->m_nEquipo != j.m_nEquipo)
        aviso = 1509;
    else if (!j.m_pCesion && j.GetAnosContrato() < 2)
        aviso = 1510;
    if (aviso != 0)
        EnviarAvisoA(equipo, aviso, j.m_nId, j.m_nEquipo);
    if (aviso != 0 || cercaRetirada) {
        j.m_nNacionalizacion = static_cast<uint8_t>(j.m_nNacionalizacion & ~kNacionalizacionPendiente);
        return;
    }
    EnviarAvisoA(equipo, 1511, j.m_nId, j.m_nEquipo);
    j.m_nNacionalidad = j.m_nPaisLiga;
    j.m_nNacionalizacion = kNacionalizado;
    if (equipo && equipo->m_pOficina)
        equipo->m_pOficina->Pagar(*equipo, static_cast<float>(kPagoNacionalizacion));
}

// Removes a state entry. The last one going, the list keeps its block: a player is booked and
// serves the booking again and again over a season, and each time the list would be freed and
// made again.
void QuitarEstado(CListaCorta<CEstadoCompeticion>& estados, int i)
{
    if (estados.GetNum() == 1)
        estados.Vaciar();
    else
        estados.RemoveAt(i);
}

// After a match the states of its competition are served: a booking ends, the first suspension
// loses a match. Most players have no state at all (see CJugador::ProcesarPartido).
[[gnu::noinline]] void ServirEstados(CJugador& j, uint32_t actual)
{
    CListaCorta<CEstadoCompeticion>& estados = j.m_aEstados;
    int i = 0;
    while (i < estados.GetNum() && estados[i].m_nCompeticion < actual)
        ++i;
    bool servido = false;
    while (i < estados.GetNum() && estados[i].m_nCompeticion == actual) {
        CEstadoCompeticion& e = estados[i];
        if (e.m_nEstado == CJugador::kEstadoAmonestado) {
            QuitarEstado(estados, i);
            continue;
        }
        if (servido) {
            ++i;
            continue;
        }
        servido = true;
        if (e.m_nValor > 1) {
            --e.m_nValor;
            ++i;
            continue;
        }
        const bool rojaEspanola = e.m_nEstado == kEstadoRojaTemporada && EsSancionEspanola(actual);
        QuitarEstado(estados, i);
        if (rojaEspanola) {
            // A red card's suspension in Spain ends in the leagues, the cup and
            // the super cup together.
            for (int k = estados.GetNum() - 1; k >= 0; --k)
                if (estados[k].m_nEstado == kEstadoRojaTemporada && EsSancionEspanola(estados[k].m_nCompeticion)) {
                    QuitarEstado(estados, k);
                    if (k < i)
                        --i;
                }
        }
    }
}

// NivelPorMedia of every mean of the four basic skills (a quarter of four bytes), looked up
// instead of its nine comparisons.
constexpr std::array<uint8_t, 256> NivelesPorMedia()
{
    std::array<uint8_t, 256> niveles{};
    for (int media = 0; media < 256; ++media)
        niveles[media] = static_cast<uint8_t>(NivelPorMedia(media));
    return niveles;
}
constexpr std::array<uint8_t, 256> kNivelPorMedia = NivelesPorMedia();

// The squad's step (CJugador::ProcesarPartidoPlantilla) reads the change of contentment of a player
// who did not finish the match from two tables made at compile time by the rules of
// CJugador::ProcesarPartido.
// First the change by his mean against the team's level: by the level (10 and above alike, as no
// mean's band reaches 10) and the mean of four skill bytes, the row of that change in the second
// table, 16 times the rule's place (-33, -11, -5, -7).
constexpr int kNivelesClaseAnimo = 11;
constexpr std::array<std::array<uint8_t, 256>, kNivelesClaseAnimo> ClasesAnimoPorMedia()
{
    std::array<std::array<uint8_t, 256>, kNivelesClaseAnimo> clases{};
    for (int nivelEquipo = 0; nivelEquipo < kNivelesClaseAnimo; ++nivelEquipo)
        for (int media = 0; media < 256; ++media) {
            const int nivelJugador = NivelPorMedia(media);
            int clase = 3;
            if (media >= 85 || nivelJugador < nivelEquipo)
                clase = 0;
            else if (media >= 82)
                clase = 1;
            else if (nivelEquipo < nivelJugador)
                clase = 2;
            clases[nivelEquipo][media] = static_cast<uint8_t>(16 * clase);
        }
    return clases;
}
constexpr std::array<std::array<uint8_t, 256>, kNivelesClaseAnimo> kClasesAnimoPorMedia = ClasesAnimoPorMedia();

// Then the change itself, by the match's weight (a third or not) and the row: the rule's place
// times 16, a goalkeeper 8, a form above 80 4, beyond the bench 2 and minutes played 1 (with
// minutes played the bench does not count). Each is the change of the rules taken in their order,
// each division truncated as the step's own.
constexpr std::array<std::array<int8_t, 64>, 2> CambiosAnimo()
{
    constexpr int kPorClase[4] = {-33, -11, -5, -7};
    std::array<std::array<int8_t, 64>, 2> cambios{};
    for (int tercio = 0; tercio < 2; ++tercio)
        for (int fila = 0; fila < 64; ++fila) {
            int delta = kPorClase[fila >> 4];
            if (fila & 8)
                delta /= 2;
            if (tercio)
                delta /= 3;
            if (fila & 4)
                delta = delta * 3 / 2;
            if (fila & 1)
                delta /= 2;
            else if (fila & 2)
                delta = delta * 3 / 2;
            cambios[tercio][fila] = static_cast<int8_t>(delta);
        }
    return cambios;
}
constexpr std::array<std::array<int8_t, 64>, 2> kCambiosAnimo = CambiosAnimo();

// The entry of a squad player who has none: no minutes, no match.
const CEstadisticasPartidoJugador kSinEntradaTrasPartido{};

// The end of a player's post-match step, after his record of the match: his state in the match's
// competition, served.
inline void ServirTrasPartido(CJugador& j, uint32_t actual)
{
    j.m_nEstado = 0;
    j.m_nValorEstado = 0;
    if (!j.m_aEstados.IsEmpty())
        ServirEstados(j, actual);
}

}  // namespace

CJugador::CTrasPartido::CTrasPartido(CEquipo* equipo, CCompeticion* competicion, uint32_t idCompeticion)
    : m_pEquipo(equipo),
      m_nIdCompeticion(idCompeticion),
      m_nSuplentes(SuplentesPartidoActual()),
      // Matches outside the team's own league and the international competitions weigh a third.
      m_bTercio(equipo && (!competicion || idCompeticion == kAmistososTemporadaJugador ||
                           (idCompeticion != equipo->m_nCompeticion && PaisDeCompeticion(competicion) != kSinPais))),
      m_bRegistros(equipo && equipo->m_bLiga && OpcionActiva(OPCION_ESTADISTICAS) && CContextoJuego::m_pEstadisticas)
{
}

void CJugador::ProcesarPartido(CEquipo* equipo, const CEstadisticasPartidoJugador* entrada, int valoracion)
{
    ProcesarPartido(CTrasPartido(equipo, CompeticionActual(), IdCompeticionActual()), entrada, valoracion);
}

void CJugador::ProcesarPartido(const CTrasPartido& paso, const CEstadisticasPartidoJugador* entrada, int valoracion)
{
    CEquipo* equipo = paso.m_pEquipo;
    const uint32_t actual = paso.m_nIdCompeticion;
    const uint32_t minutos = entrada ? entrada->m_Estadisticas.m_anContador[1] : 0;
    if (EstaLesionado() || minutos >= 90 || (!m_aEstados.IsEmpty() && BuscarEstado(actual))) {
        m_nAnimo4 = 99;
    } else if (equipo) {
        const int s = MediaBasicas();
        const int nivelJugador = kNivelPorMedia[s];
        const int nivelEquipo = static_cast<int>(equipo->m_nNivel);
        int delta;
        if (s >= 85 || nivelJugador < nivelEquipo)
            delta = -33;
        else if (s >= 82)
            delta = -11;
        else if (nivelEquipo < nivelJugador)
            delta = -5;
        else
            delta = -7;
        if (m_nDemarcacion == 0)
            delta /= 2;
        if (paso.m_bTercio)
            delta /= 3;
        if (m_nForma > 80)
            delta = delta * 3 / 2;
        if (minutos > 0)
            delta /= 2;
        else if (m_nHueco > 11 + paso.m_nSuplentes)
            delta = delta * 3 / 2;
        m_nAnimo4 = static_cast<uint8_t>(AcotarTemporadaJugador(m_nAnimo4 + delta, 0, 99));
    }

    if (entrada && paso.m_bRegistros)
        GuardarPartido(CrearRegistroPartido(*this, *equipo, *entrada, valoracion));
    ServirTrasPartido(*this, actual);
}

namespace {

// The squad's step (see CJugador::ProcesarPartidoPlantilla). Without `kGeneral` the team is given
// and the records are not kept (as in most matches): neither is then asked at each player.
template <bool kGeneral>
void PasoPlantilla(const CJugador::CTrasPartido& paso, const CLista<CJugador*>& plantilla,
                   CEntradasPartido& entradas, int valoracion)
{
    const int n = plantilla.GetNum();
    // Locals, as a byte written to a player could be any field to the compiler.
    CJugador* const* const jugadores = plantilla.GetDatos();
    const CEstadisticasPartidoJugador* const* const porJugador = entradas.Datos();
    const uint32_t actual = paso.m_nIdCompeticion;
    const uintptr_t conRegistros = static_cast<uintptr_t>(0) - static_cast<uintptr_t>(paso.m_bRegistros);
    const uintptr_t sustituta = reinterpret_cast<uintptr_t>(&kSinEntradaTrasPartido);
    const CEquipo* const equipo = paso.m_pEquipo;
    const uint32_t nivel = equipo ? equipo->m_nNivel : 0;
    const uint8_t* const clases =
        kClasesAnimoPorMedia[nivel < uint32_t{kNivelesClaseAnimo} ? nivel : uint32_t{kNivelesClaseAnimo - 1}].data();
    const int8_t* const cambios = kCambiosAnimo[paso.m_bTercio].data();
    const int ultimoBanquillo = 11 + paso.m_nSuplentes;
    for (int i = 0; i < n; ++i) {
        CJugador* const j = jugadores[i];
        const uintptr_t e = reinterpret_cast<uintptr_t>(porJugador[i]);
        const uintptr_t sinEntrada = static_cast<uintptr_t>(0) - static_cast<uintptr_t>(e == 0);
        const auto* leida = reinterpret_cast<const CEstadisticasPartidoJugador*>(e | (sustituta & sinEntrada));
        const uint32_t minutos = leida->m_Estadisticas.m_anContador[1];
        bool fijo = j->EstaLesionado() | (minutos >= 90);
        if (!j->m_aEstados.IsEmpty()) [[unlikely]]
            fijo = fijo || j->BuscarEstado(actual);
        if (fijo) {
            j->m_nAnimo4 = 99;
        } else if (!kGeneral || equipo) {
            const int fila = clases[j->MediaBasicas()] + 8 * (j->m_nDemarcacion == 0) + 4 * (j->m_nForma > 80) +
                             2 * (j->m_nHueco > ultimoBanquillo) + (minutos > 0);
            j->m_nAnimo4 = static_cast<uint8_t>(AcotarTemporadaJugador(j->m_nAnimo4 + cambios[fila], 0, 99));
        }
        if constexpr (kGeneral) {
            // Without the records, a test of the entry masked out (a compiler tests the entry
            // first even when told the records first).
            if (const uintptr_t registrada = e & conRegistros) {
                const auto& entrada = *reinterpret_cast<const CEstadisticasPartidoJugador*>(registrada);
                j->GuardarPartido(CrearRegistroPartido(*j, *equipo, entrada, valoracion));
            }
        }
        ServirTrasPartido(*j, actual);
    }
}

}  // namespace

void CJugador::ProcesarPartidoPlantilla(const CTrasPartido& paso, const CLista<CJugador*>& plantilla,
                                        CEntradasPartido& entradas, int valoracion)
{
    // Each player's step as ProcesarPartido takes it, with two differences that change no result:
    // his minutes are read from his entry or, for none, from a stand-in entry of no minutes,
    // chosen by a mask (half a squad has no entry, as good as at random, and a compiler makes a
    // jump of the plain choice), and a moved player's change is read from the tables of the same
    // rules (kCambiosAnimo) instead of being worked out rule by rule with a jump on each.
    if (paso.m_pEquipo && !paso.m_bRegistros)
        PasoPlantilla<false>(paso, plantilla, entradas, valoracion);
    else
        PasoPlantilla<true>(paso, plantilla, entradas, valoracion);
}

void CJugador::PasoSemanalPendiente()
{
    // Each part below acts on few players in a week; the rarer ones are kept out of line. The form
    // before the week is kept already (the injury's week leaves the form alone).
    static_assert(kNacionalizacionPendiente == 0x80, "PasoSemanal tests the pending bit");
    if (EstaLesionado()) {
        m_Lesion.AvanzarSemana();
        if (m_nSemanasLesionado < 255)
            ++m_nSemanasLesionado;
    }
    if (m_bRecuperacion)
        RecuperarSemana(*this);
    if (!m_aEstadosPendientes.IsEmpty())
        PasarEstadosPendientes(*this);
    if (m_pIncidencia)
        CaducarIncidencia(*this);
    if (m_nNacionalizacion & kNacionalizacionPendiente)
        Nacionalizar(*this);
}

void CJugador::IniciarTemporada(CEquipo* equipo)
{
    m_nForma = 99;
    m_nFormaAnterior = 99;
    m_bRecuperacion = 0;
    m_nEstado = 0;
    m_nFlags = static_cast<uint8_t>(m_nFlags & ~(kEnTransferibles | kEnCedibles));
    m_nNacionalizacion = 0;
    if (equipo)
        m_nPaisLiga = equipo->m_nPaisLiga;
    if (!equipo || equipo->m_nId != kIdSegundaBolsa)
        return;
    // The second pool's players start well below their originals.
    const int a = 35 + static_cast<int>(Azar(11));
    for (int c = 0; c < NUM_CUALIDADES; ++c) {
        const int v = GetCualidad(c);
        SetCualidad(c, static_cast<uint8_t>(v > a ? v - a : 0));
    }
    if (GetEdad() >= 18)
        m_FechaNacimiento.m_nAno = static_cast<int16_t>(1983 + Azar(2));
}

void CJugador::CambioTemporada()
{
    m_nSemanasLesionado = 0;
    m_nReservado = 0;
    // The season's lists are emptied with their blocks kept: most players are booked again, and
    // many have offers again, in the season that starts.
    m_aOfertasJugador.Vaciar();
    m_aOfertasClub.Vaciar();
    m_nEquipoProximo = 0;
    m_nTemporadaProxima = 0;
    m_nFlagsProximo = 0;
    m_nPartidos = 0;
    if (FechaHoy().GetYear() > 2000)
        m_Estadisticas.Limpiar();
    m_Contrato.m_nContadorTemporada1 = 0;
    m_Contrato.m_nContadorTemporada2 = 0;
    m_nAnimo1 = m_nAnimo2 = m_nAnimo3 = m_nAnimo4 = 99;
    m_nForma2 = 99;
    if (!EstaLesionado()) {
        m_nForma = static_cast<uint8_t>(40 + Azar(11));
        m_nFormaAnterior = m_nForma;
    }
    m_aTarjetas.Vaciar();
    SetTransferible(false);
    SetCedible(false);
}
