// The Argentine first division's saved record ("LIGA1A") and its update file.
#include <memory>

#include "competitions/actualizacion.h"
#include "competitions/argentina/ligaargentina.h"
#include "competitions/registrocampos.h"
#include "core/registroflujo.h"
#include "platform/lienzo/lectorbinario.h"

namespace {
constexpr uint16_t kLigaArgMaxEquipos = 64;     // a record with more teams is refused
constexpr uint16_t kLigaArgMaxLiguilla = 190;  // matches of a mini-league of all 20 teams
}  // namespace

// A half-season's title mini-league and play-off: its matches, their dates and the tied clubs,
// each with its count (read, up to its maximum), then the play-off and its date.
template <class Paso>
void CLigaArgentina::CamposTorneo(Paso r, CTorneo& t)
{
    r.ListaHasta(t.m_aLiguilla, kLigaArgMaxLiguilla);
    r.ListaHasta(t.m_aFechasLiguilla, kLigaArgMaxLiguilla);
    r.ListaHasta(t.m_aEmpatados, kLigaArgMaxEquipos);
    r.PartidoOpcional(t.m_pFinal);
    r.Fecha(t.m_FechaFinal);
}

template <class Paso>
void CLigaArgentina::CamposRegistro(Paso r)
{
    constexpr bool kLee = Paso::kLee;
    // Read, the four lists must be in the record, and the team count even.
    bool equipos = m_bEquipos;
    uint16_t n = m_nNumEquipos;
    CabeceraRegistro(r, kEtiqueta, equipos, n, kLigaArgMaxEquipos, 8, 0);
    if constexpr (kLee) {
        if (n % 2 != 0)
            throw 1;
        if (n != m_nNumEquipos || m_aPartidos.GetNum() == 0) {
            m_nNumEquipos = n;
            if (!PrepararTemporada(false))
                throw 1;
        }
        m_bEquipos = equipos;
    }
    r.Primeros(m_aEquipos, n);
    r.Primeros(m_aOrden, n);
    r.Primeros(m_aAzar, n);
    r.Primeros(m_aReservado, n);
    if constexpr (!kLee)
        if (m_aPartidos.GetNum() != m_nNumJornadas * m_nPorJornada)
            throw 1;
    for (CPartido& p : m_aPartidos)
        r.Partido(p);
    // Every matchday of the calendar has its date; one beyond the table is kept empty.
    for (int i = 0; i < m_nNumJornadas; ++i) {
        CNXDate d = i < kJornadas ? m_aFechasJornada[i] : CNXDate();
        r.Fecha(d);
        if constexpr (kLee)
            if (i < kJornadas)
                m_aFechasJornada[i] = d;
    }
    if constexpr (kLee)
        SincronizarFechas();
    for (uint16_t* v : {&m_Apertura.m_nCampeon, &m_Clausura.m_nCampeon, &m_Apertura.m_nSegundo, &m_Clausura.m_nSegundo,
                        &m_Apertura.m_nTercero, &m_Clausura.m_nTercero, &m_nTerceroReservado})
        r.Campo(*v);
    CamposTorneo(r, m_Apertura);
    CamposTorneo(r, m_Clausura);
    r.PartidoOpcional(m_pDesempate);
    r.Fecha(m_FechaReservada);
    r.Fecha(m_FechaDesempate);
    r.Campo(m_nLocalDesempate);
    r.Campo(m_nVisitanteDesempate);
    r.Campo(m_anAscienden);
    r.Campo(m_anDescienden);
    r.Campo(m_anDescendidos);
    r.Parte(m_ClasificadosA);
    r.Parte(m_ClasificadosB);
    for (CHistorialPromedio& h : m_aHistorial)
        for (uint16_t* v : {&h.m_nEquipo, &h.m_nPartidos1, &h.m_nPuntos1, &h.m_nPartidos2, &h.m_nPuntos2})
            r.Campo(*v);
}

bool CLigaArgentina::Guardar(CNXOutputStream& f)
{
    return IntentarRegistro(f, [&] { CamposRegistro(CEscrituraCompeticion(f)); });
}

bool CLigaArgentina::Cargar(CNXInputStream& f)
{
    return IntentarRegistro(f, [&] { CamposRegistro(CLecturaCompeticion(f)); });
}

bool CLigaArgentina::LeerActualizacion()
{
    // Without a record of its own: the calendar of the team list.
    return LeerActualizacionOPropia(
        *this, kEtiqueta, "LIG1A", m_nNumeroFichero,
        [](CCompeticion& c) { static_cast<CLigaArgentina&>(c).PrepararTemporada(false); },
        [] { return std::make_unique<CLigaArgentina>(); },
        [this] { return m_bEquipos && GenerarCalendarioDesdeEquipos(); });
}

bool CLigaArgentina::EscribirActualizacion()
{
    if (!::EscribirActualizacion(*this, "LIG1A", m_nNumeroFichero))
        return false;
    return PrepararTemporada(true);
}
