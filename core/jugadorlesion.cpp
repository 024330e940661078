// CJugador: injuries, national-team call-ups and the availability state with its texts.
#include <cstring>

#include "core/aviso.h"
#include "core/contexto.h"
#include "core/contextopasos.h"
#include "core/enlaceequipo.h"
#include "core/equipo.h"
#include "core/formato.h"
#include "core/jugador.h"
#include "platform/win/cadenas.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_jugador.h"
#include "texts/tx_lesion.h"

namespace {

// Draws injuries, holds the national-team call-up a player owns, and turns both into the value,
// the text and the yes or no for lining him up. An injury goes before an active call-up, and a
// call-up before the stored competition state, in the value and in the text alike. Lesionar has to
// draw the injury before it builds the notice and the news entry, since both read m_Lesion.
constexpr int kEstadoLesionado = 1;
constexpr int kEstadoConvocado = 11;
constexpr int kNumTextosEstado = 12;
constexpr uint32_t kAvisoLesionGrave = 3004;
constexpr uint32_t kAvisoLesion = 3005;
constexpr int kNoticiaLesionJugador = 6;
constexpr uint32_t kSinEquipoLesion = 65535;

// The word for week or weeks in lower case as a notice keeps it (read in the language in force),
// into a 256-byte buffer.
char* PalabraSemanas(char* buffer, int semanas)
{
    return PalabraAviso(buffer, semanas == 1 ? tx_MIXED::TX_SEMANA : tx_MIXED::TX_SEMANAS, true);
}

// The name of a national team of the call-up list, "" when the index names none.
const char* NombreSeleccion(int indice)
{
    const CFechasConvocatoria* fechas = CContextoJuego::m_pFechasConvocatoria;
    // The list, its table of names and a single name can each be null; the caller still gets a
    // string it can format.
    if (!fechas || !fechas->m_ppszNombres || indice < 0 || indice >= fechas->m_nNumNombres)
        return "";
    const char* nombre = fechas->m_ppszNombres[indice];
    return nombre ? nombre : "";
}

}  // namespace

const char* TextoUnidadEstado(int estado, int valor)
{
    // A value of exactly 1 takes the singular: state 1 with 3 gives weeks, state 11 counts days,
    // and any other state counts matches.
    if (estado == kEstadoLesionado)
        return valor == 1 ? tx_MIXED::TX_SEMANA : tx_MIXED::TX_SEMANAS;
    if (estado == kEstadoConvocado)
        return valor == 1 ? tx_MIXED::TX_DIA : tx_jugador::texto_Dias;
    return valor == 1 ? tx_jugador::texto_Partido : tx_MIXED::TX_PARTIDOS;
}

void CJugador::PonerLesion(bool poner)
{
    if (poner)
        m_Lesion.GenerarTipoConEnfermedades();
    else
        m_Lesion.Limpiar();
}

void CJugador::Lesionar()
{
    m_Lesion.GenerarTipo();
    // A player with no team still keeps the injury just drawn; only the notice and the news need a
    // club.
    CEquipo* equipo = EquipoDeJugador(this);
    if (!equipo)
        return;
    char palabra[256], nombre[256];
    // The injury's name kept by its key, so that the notice reads in the language in force.
    if (m_Lesion.m_nTipo < CLesion::kNumTipos)
        PalabraAviso(nombre, tx_lesion::Texto_NombreLesion[m_Lesion.m_nTipo]);
    else
        lstrcpynA(nombre, m_Lesion.GetNombre(), sizeof nombre);
    CNXAviso aviso;
    aviso.IniciarCompleto(m_Lesion.EsGrave() ? kAvisoLesionGrave : kAvisoLesion, m_nId, 0, m_Lesion.m_nSemanas,
                          PalabraSemanas(palabra, m_Lesion.m_nSemanas), nombre);
    equipo->EnviarAviso(aviso);
    AnadirNoticia(equipo->m_nCompeticion, kNoticiaLesionJugador, equipo->m_nId, kSinEquipoLesion, m_nId, 0, m_Lesion.m_nTipo,
                  m_Lesion.m_nSemanas);
}

void CJugador::SetIncidencia(CIncidencia* incidencia)
{
    // The player owns the call-up. Setting the one he already has must return here, or it would be
    // deleted and then kept.
    if (incidencia == m_pIncidencia)
        return;
    delete m_pIncidencia;
    m_pIncidencia = incidencia;
}

int CJugador::GetIndiceIncidencia() const
{
    return m_pIncidencia ? m_pIncidencia->m_nIndice : 0;
}

int CJugador::DiasIncidencia() const
{
    if (!m_pIncidencia)
        return 0;
    // The last day counts too: a date of today gives 1, one three days ahead gives 4, yesterday's
    // gives 0.
    return m_pIncidencia->m_Fecha.NumeroDia() - FechaHoy().NumeroDia() + 1;
}

bool CJugador::TieneIncidenciaActiva() const
{
    return m_pIncidencia && m_pIncidencia->EstaActiva(FechaHoy());
}

int CJugador::GetValorEstado2() const
{
    if (EstaLesionado())
        return m_Lesion.m_nSemanas;
    if (TieneIncidenciaActiva())
        return DiasIncidencia();
    return m_nValorEstado;
}

char* CJugador::TextoEstado(char* buffer) const
{
    buffer[0] = '\0';
    if (EstaLesionado() || TieneIncidenciaActiva()) {
        const bool lesion = EstaLesionado();
        EtiquetaConValor(buffer, tx_jugador::texto_Incidencias[lesion ? kEstadoLesionado : kEstadoConvocado],
                         lesion ? m_Lesion.GetNombre() : NombreSeleccion(m_pIncidencia->m_nIndice));
        return CharUpperA(buffer);
    }
    // A state of 12 or more has no text of its own and shows entry 0. The buffer must hold 256
    // bytes.
    const int estado = m_nEstado < kNumTextosEstado ? m_nEstado : 0;
    lstrcpynA(buffer, tx_jugador::texto_Incidencias[estado], 256);
    return buffer;
}

bool CJugador::PuedeAlinearse(uint32_t limite, uint32_t colocados) const
{
    if (!EstadoPermiteJugar(GetEstado()))
        return false;
    // The limit stops foreigners only: with limite 3 and colocados 3, a player who is not one
    // still passes.
    return colocados < limite || !EsExtranjeroActual();
}
