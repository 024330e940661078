// CJugador: the values derived from the skills and the player's state: level,
// contentment and morale, position fit, match strengths, performance, age,
// contract years and the foreigner test.
#include "core/jugador.h"

#include <cmath>

#include "core/contexto.h"
#include "core/enlacecompeticiones.h"
#include "core/equipo.h"
#include "core/sinsaltos.h"

namespace {

// Penalty for a player listed at the row position who plays the column position.
constexpr uint8_t kPenalizacion[18][18] = {
    {0, 70, 70, 70, 70, 70, 70, 70, 70, 70, 70, 70, 70, 70, 70, 70, 70, 70},
    {70, 0, 24, 40, 40, 15, 15, 15, 40, 40, 40, 24, 40, 40, 40, 24, 40, 40},
    {70, 24, 0, 40, 15, 40, 40, 40, 40, 40, 15, 40, 40, 24, 40, 40, 24, 15},
    {70, 15, 15, 0, 15, 15, 40, 40, 40, 24, 40, 40, 40, 40, 24, 40, 40, 40},
    {70, 24, 24, 24, 0, 15, 40, 40, 40, 40, 40, 40, 40, 40, 24, 40, 40, 40},
    {70, 24, 24, 24, 15, 0, 40, 40, 40, 40, 40, 40, 40, 40, 24, 40, 40, 40},
    {70, 24, 40, 40, 40, 40, 0, 5, 40, 15, 40, 15, 24, 40, 24, 15, 24, 40},
    {70, 24, 40, 40, 40, 40, 5, 0, 40, 15, 40, 15, 24, 40, 24, 15, 24, 40},
    {70, 40, 40, 40, 40, 40, 40, 40, 0, 40, 40, 15, 15, 15, 40, 24, 24, 40},
    {70, 40, 40, 40, 40, 40, 24, 15, 40, 0, 24, 40, 15, 40, 5, 24, 24, 15},
    {70, 40, 24, 40, 40, 40, 40, 40, 40, 15, 0, 40, 24, 15, 24, 24, 15, 5},
    {70, 24, 40, 40, 40, 40, 5, 15, 24, 40, 40, 0, 15, 24, 40, 5, 24, 40},
    {70, 40, 40, 40, 40, 40, 24, 15, 15, 15, 24, 24, 0, 24, 40, 5, 5, 15},
    {70, 40, 40, 40, 40, 40, 5, 15, 40, 40, 40, 40, 15, 0, 40, 5, 24, 40},
    {70, 40, 40, 40, 15, 15, 40, 24, 40, 5, 40, 40, 40, 40, 0, 40, 40, 24},
    {70, 40, 40, 40, 40, 40, 15, 15, 40, 24, 24, 5, 5, 15, 40, 0, 15, 24},
    {70, 40, 40, 40, 40, 40, 24, 24, 40, 24, 15, 15, 5, 5, 40, 15, 0, 15},
    {70, 40, 24, 40, 40, 40, 40, 40, 40, 15, 5, 40, 24, 15, 24, 24, 15, 0},
};

// The pitch zone of each position and whether the slot's attacking point
// (true) or defending point is tested against it.
struct ZonaPosicion {
    // Both ends of each range belong to the zone, so x0 = 0 and x1 = 30 accept 0 and 30 alike.
    int16_t x0, x1, y0, y1;
    bool ataque;
};
// Indexed by the same 0-based position as the columns of kPenalizacion, so the two tables must
// keep one order.
constexpr ZonaPosicion kZonas[18] = {
    {0, 30, 91, 183, false},    {0, 151, 183, 275, false},   {0, 151, 0, 91, false},
    {0, 90, 61, 213, false},    {0, 121, 61, 152, false},    {0, 121, 122, 213, false},
    {121, 302, 183, 275, false}, {121, 302, 122, 213, false}, {332, 454, 61, 213, true},
    {121, 272, 61, 213, false}, {121, 302, 0, 91, false},    {272, 454, 183, 275, true},
    {272, 393, 61, 213, true},  {272, 454, 0, 91, true},     {60, 151, 61, 213, false},
    {272, 393, 122, 275, true}, {272, 393, 0, 122, true},    {121, 302, 61, 152, false},
};

int AcotarValoresJugador(int v, int minimo, int maximo)
{
    return AcotarSinSalto(v, minimo, maximo);
}

// Null when no team list is loaded; the callers then take their branches for a player without a
// team.
const CEquipo* EquipoDe(const CJugador* j)
{
    return CContextoJuego::m_pListaEquipos ? CContextoJuego::m_pListaEquipos->GetEquipo(j->m_nEquipo) : nullptr;
}

// The tactic entry of a player's slot 1..11 in the team's current block, or null.
const CEntradaTactica* EntradaDelHueco(const CEquipo* equipo, int hueco)
{
    if (!equipo || hueco < 1 || hueco > 11 || equipo->m_aTacticas.IsEmpty())
        return nullptr;
    // A tactic number past the end of the list falls back to the first tactic instead of indexing
    // outside the array.
    const uint32_t t = equipo->m_nTactica < static_cast<uint32_t>(equipo->m_aTacticas.GetNum()) ? equipo->m_nTactica : 0;
    return &equipo->m_aTacticas[static_cast<int>(t)].m_aEntradas[hueco - 1];
}

// The point tested for a position: the attacking point for attacking zones.
void PuntoDeZona(const CEntradaTactica& e, int posicion, int& x, int& y)
{
    const bool ataque = kZonas[posicion].ataque;
    x = ataque ? e.m_nAtaqueX : e.m_nDefensaX;
    y = ataque ? e.m_nAtaqueY : e.m_nDefensaY;
}

bool DentroDeZona(int posicion, int x, int y)
{
    const ZonaPosicion& z = kZonas[posicion];
    return x >= z.x0 && x <= z.x1 && y >= z.y0 && y <= z.y1;
}

}  // namespace

int TablaPenalizacion(int listada, int pedida)
{
    // 99 lies above every entry of the table, whose highest is 70, so an invalid pair ranks behind
    // any real one.
    if (listada < 0 || listada >= 18 || pedida < 0 || pedida >= 18)
        return 99;
    return kPenalizacion[listada][pedida];
}

int CJugador::GetNivel() const
{
    // The product comes before the division to keep the precision of whole numbers: a sum of 320
    // gives 320 * 95 / 400 = 76.
    return NivelPorMedia(SumaBasicas() * 95 / 400);
}

int CJugador::GetValorGeneral() const
{
    // The team is looked up once here and handed down, because the average needs it again further
    // on.
    return ValorGeneralEn(EquipoDe(this));
}

int CJugador::ValorGeneralEn(const CEquipo* equipo) const
{
    return (MediaEn(equipo) + SumaBasicas() + m_nForma) / 6;
}

bool CJugador::ConservaCualidades() const
{
    // A quality may fall 15 points below its original before the test fails: from 80, a value of
    // 65 passes and 64 does not.
    for (int c = CUALIDAD_VELOCIDAD; c <= CUALIDAD_CALIDAD; ++c)
        if (GetCualidad(c) + 15 < m_aOriginales[c])
            return false;
    return true;
}

int CJugador::GetValorEstado() const
{
    // The weights add up to eight tenths and the two flags, when clear, add the rest: values of 60
    // and 80 give (180 + 400) / 10 = 58, and 78 for a player on neither list.
    int v = (3 * m_nAnimo3 + 5 * m_nAnimo4) / 10;
    if (!(m_nFlags & kEnTransferibles))
        v += 15;
    if (!(m_nFlags & kEnCedibles))
        v += 5;
    return v;
}

int CJugador::GetValorConEquipo() const
{
    return ValorConEquipoEn(EquipoDe(this));
}

int CJugador::ValorConEquipoEn(const CEquipo* equipo) const
{
    int v = (m_nAnimo1 + m_nAnimo2) / 2;
    if (equipo && equipo->m_pOficina) {
        // Only slots 1 to 11 are judged on position. PenalizacionPosicion takes codes from 1,
        // hence the + 1, and returns a positive amount to subtract; PenalizacionZona is already 0
        // or -15, so it is added. A penalty of 24 outside the zone takes off 39 in all.
        if (m_nHueco >= 1 && m_nHueco <= 11)
            v += -PenalizacionPosicion(m_nPosicion + 1) + PenalizacionZona(equipo);
        v += equipo->AportacionAnimo(this);
    } else {
        // Without a team, or with one that has no office, a flat 18 replaces the position and team
        // terms.
        v += 18;
    }
    v += 2 * m_nSemanasLesionado;
    // The penalties can take the sum below zero, and MediaEn weighs this result as a value of 0 to
    // 99.
    return AcotarValoresJugador(v, 0, 99);
}

int CJugador::GetMedia() const
{
    return MediaEn(EquipoDe(this));
}

int CJugador::MediaEn(const CEquipo* equipo) const
{
    // State weighs 70 and the team part 30: 78 and 50 give (5460 + 1500) / 100 = 69. The result
    // never drops below 30, however low both parts are.
    return AcotarValoresJugador((70 * GetValorEstado() + 30 * ValorConEquipoEn(equipo)) / 100, 30, 99);
}

// The lowest penalty over the player's listed positions for a 1-based position code. Entries of 18
// or more are skipped as empty, so a player with no usable entry gets 99, as does a code out of
// range.
int CJugador::PenalizacionPosicion(int codigo) const
{
    if (codigo < 1 || codigo > 18)
        return 99;
    int mejor = 99;
    for (uint8_t p : m_aPosiciones)
        if (p < 18 && kPenalizacion[p][codigo - 1] < mejor)
            mejor = kPenalizacion[p][codigo - 1];
    return mejor;
}

int CJugador::PenalizacionZona(const CEquipo* equipo) const
{
    const CEntradaTactica* e = EntradaDelHueco(equipo, m_nHueco);
    // With no tactic entry there is no point to test, so no penalty applies.
    if (!e || m_nPosicion >= 18)
        return 0;
    int x, y;
    PuntoDeZona(*e, m_nPosicion, x, y);
    return DentroDeZona(m_nPosicion, x, y) ? 0 : -15;
}

// Grades how far the tactic places the player from his position's zone: 0 inside, then 1 to 3 with
// distance. 0 is also the answer when nothing can be measured, so it does not by itself prove a
// good fit.
int CJugador::GetAdaptacionTactica(const CEquipo* equipo) const
{
    if (!equipo || !equipo->m_pOficina || m_nPosicion >= 18)
        return 0;
    const CEntradaTactica* e = EntradaDelHueco(equipo, m_nHueco);
    if (!e)
        return 0;
    int x, y;
    PuntoDeZona(*e, m_nPosicion, x, y);
    if (DentroDeZona(m_nPosicion, x, y))
        return 0;
    const ZonaPosicion& z = kZonas[m_nPosicion];
    // Distance on each axis to the nearest edge, 0 when that axis is within range. A point 30
    // short in x and 40 past in y is 50 away, which gives grade 2.
    const int dx = x < z.x0 ? z.x0 - x : (x > z.x1 ? x - z.x1 : 0);
    const int dy = y < z.y0 ? z.y0 - y : (y > z.y1 ? y - z.y1 : 0);
    const double d = std::sqrt(static_cast<double>(dx * dx + dy * dy));
    return d < 20.0 ? 1 : (d < 70.0 ? 2 : 3);
}

void CJugador::CualidadesPartido(int& velocidad, int& resistencia, int& agresividad, int& calidad, int& linea) const
{
    const int f = m_nForma;
    // The weights are the reverse of those in MediaEn: here the team part counts 70 and the state
    // 30.
    const int h = (70 * GetValorConEquipo() + 30 * GetValorEstado()) / 100;
    velocidad = m_nVelocidad;
    // Poor form costs a flat 10 instead of a share, and a speed of 10 or less is left alone so it
    // cannot reach zero.
    if (f < 50 && velocidad > 10)
        velocidad -= 10;
    resistencia = m_nResistencia;
    // Form of 60 or more costs nothing. This cut and the next one compound: 80 with form 40
    // becomes 64, and h = 50 then leaves 51.
    if (f + 40 < 100)
        resistencia = resistencia * (f + 40) / 100;
    if (h + 30 < 100)
        resistencia = resistencia * (h + 30) / 100;
    resistencia = resistencia > 99 ? 99 : resistencia;
    agresividad = m_nAgresividad;
    if (f + 60 < 100)
        agresividad = agresividad * (f + 60) / 100;
    if (h + 60 > 100)
        agresividad = agresividad * (h + 60) / 100;
    agresividad = agresividad > 99 ? 99 : agresividad;
    calidad = m_nCalidad;
    if (f + 50 < 100)
        calidad = calidad * (f + 50) / 100;
    calidad = calidad > 99 ? 99 : calidad;

    const int s = (velocidad + resistencia + agresividad + calidad) / 4;
    // The plain mean is stored first, so the early returns below leave a valid value.
    linea = s;
    const CEquipo* equipo = EquipoDe(this);
    if (m_nHueco > 11 || !equipo || !equipo->m_pOficina)
        return;
    // Slot 1 is kept for demarcation 0: anyone else there counts half, and the next test halves a
    // demarcation 0 player used in another slot.
    if (m_nHueco == 1) {
        linea = m_nDemarcacion == 0 ? s : s / 2;
        return;
    }
    if (m_nDemarcacion == 0) {
        linea = s / 2;
        return;
    }
    const CEntradaTactica* e = EntradaDelHueco(equipo, m_nHueco);
    if (!e)
        return;
    // Demarcation 3 is judged by where he attacks, the others by where they defend.
    const int x = m_nDemarcacion == 3 ? e->m_nAtaqueX : e->m_nDefensaX;
    // The ranges of demarcations 1 and 2 overlap from 129 to 151, where either fits. A misfit
    // keeps three quarters, so 70 becomes 52.
    const bool encaja = (m_nDemarcacion == 1 && x <= 151) || (m_nDemarcacion == 2 && x >= 129 && x <= 259) ||
                        (m_nDemarcacion == 3 && x >= 302);
    linea = encaja ? s : 3 * s / 4;
}

uint32_t CJugador::GetRendimiento() const
{
    // One week of injury still leaves a rating; from two weeks on it is zero.
    if (m_nSemanasLesionado >= 2)
        return 0;
    const uint32_t* c = m_Estadisticas.m_anContador;
    switch (m_nDemarcacion) {
    case 0: {
        const CEquipo* equipo = EquipoDe(this);
        const uint32_t g =
            static_cast<uint32_t>(equipo ? GolesContraEnCompeticion(equipo->m_nCompeticion, equipo->m_nId) : 0) + c[14];
        const uint32_t base = c[0] + 2 * c[11] + 200;
        // The values are unsigned, so the comparison stops a large g from wrapping round to a huge
        // rating. A base of 250 against 40 gives 210.
        return g < base ? base - g : 0;
    }
    case 1:
        // The same counters weigh differently by demarcation. With c[3] = 10, c[4] = 3, c[7] = 2
        // and c[9] = 1 this case gives 79, the next 92 and the default 70.
        return 4 * (c[3] + 2 * (c[7] + c[9])) + 5 * c[4];
    case 2:
        return 6 * c[9] + 4 * (c[3] + 2 * c[7]) + 10 * c[4];
    default:
        return 4 * c[3] + 10 * c[4];
    }
}

int CJugador::GetEdad() const
{
    if (CContextoJuego::m_pOpciones && CContextoJuego::m_pOpciones->GetOpcion(OPCION_ENVEJECER))
        return 2000 - m_FechaNacimiento.m_nAno;
    // Without a current date the age is a bare subtraction of years, with month and day ignored.
    if (!CContextoJuego::m_pFechaActual)
        return 2000 - m_FechaNacimiento.m_nAno;
    return CContextoJuego::m_pFechaActual->DiferenciaAnos(m_FechaNacimiento);
}

int CJugador::GetAnosContrato() const
{
    int anos = m_Contrato.m_nAnosRestantes;
    // The loan's years count only when it names the same team as the contract: 2 years left plus a
    // loan of 1 give 3.
    if (m_pCesion && m_pCesion->m_nEquipo == m_Contrato.m_nEquipo)
        anos += m_pCesion->m_nAnos;
    return anos;
}

int CJugador::GetAnosContratoIniciales() const
{
    // Starts from the contract's full length instead of the years left; the loan rule is the same
    // as in GetAnosContrato.
    int anos = m_Contrato.m_nAnos;
    if (m_pCesion && m_pCesion->m_nEquipo == m_Contrato.m_nEquipo)
        anos += m_pCesion->m_nAnos;
    return anos;
}

bool CJugador::EsExtranjero(CCompeticion* competicion) const
{
    if (!competicion)
        return false;
    if (!EsPaisExtranjeroEnCompeticion(competicion, m_nNacionalidad))
        return false;
    // A second nationality of 0 means none. Otherwise both must be foreign, so one that is not is
    // enough to clear the player.
    return m_nNacionalidad2 == 0 || EsPaisExtranjeroEnCompeticion(competicion, m_nNacionalidad2);
}

bool CJugador::EsExtranjeroActual() const
{
    // With no current competition the answer is false, through the null test in EsExtranjero.
    return EsExtranjero(CContextoJuego::m_pCompeticionActual);
}
