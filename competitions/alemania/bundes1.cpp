// The German first division: reset with the fixed fixtures, identity, the order of a processed
// date and the saved record.
#include "competitions/alemania/bundes1.h"

#include <new>

#include "competitions/alemania/calendariosalemania.h"
#include "competitions/entorno.h"
#include "competitions/francia/textosfrancia.h"
#include "competitions/ligas.h"
#include "competitions/miembroscomunes.h"
#include "competitions/registrolistas.h"
#include "core/registroflujo.h"
#include "platform/lienzo/excepcion.h"
#include "texts/tx_comp.h"

const uint16_t CBundes1::kEquiposDefecto[CBundes1::kNumEquiposDefecto] = {
    401, 403, 404, 405, 406, 408, 409, 410, 411, 412, 413, 415, 417, 420, 421, 422, 426, 429};
// Day, month, year. Iniciar restores it on a reset, while a loaded record brings its own date.
const CNXDate CBundes1::kFechaReserva(26, 5, 2001);


CBundes1::CBundes1() : CBundesBase(kId)
{
    m_nNumDesempates = kMaxDesempates;
    Iniciar(0);
}

CBundesBase* CBundes1::CrearVacia() const
{
    return NuevaVacia<CBundes1>();
}

// Zero marks a place as undecided, which is what TemporadaTerminada tests, so these fields must be
// cleared before a new season is settled. m_anIntertoto is left out and keeps its values through a
// reset.
void CBundes1::LimpiarFinTemporada()
{
    m_nCampeon = m_nSubcampeon = 0;
    m_nCampeonEuropa = 0;
    MiembrosComunes::VaciarPlazas(m_anCampeones, m_anUEFA, m_anDescendidos, m_anSupercopa);
    m_bDecidida = false;
    m_nEtapaFinal = 0;
    BorrarDesempates();
}

void CBundes1::Iniciar(uint16_t numeroFichero)
{
    Reiniciar(numeroFichero);
    LimpiarFinTemporada();
    PonerEquipos(kNumEquiposDefecto, kEquiposDefecto);
    // Without a calendar the reset ends here with teams and cleared results, and m_FechaReserva
    // keeps its earlier value.
    if (!CalendarioCreado())
        return;
    PonerCalendarioFijo(kPrimeraVueltaBundes1, kNumPrimeraVueltaBundes1, kJornadasVueltaBundes1, kSegundaVueltaBundes1);
    m_FechaReserva = kFechaReserva;
}

bool CBundes1::TemporadaTerminada()
{
    // Only the first two Champions League places are required; the third and fourth may still be 0
    // in a season that counts as finished.
    if (!m_nCampeon || !m_nSubcampeon || !m_anCampeones[0] || !m_anCampeones[1])
        return false;
    for (uint16_t t : m_anUEFA)
        if (!t)
            return false;
    for (uint16_t t : m_anDescendidos)
        if (!t)
            return false;
    for (uint16_t t : m_anSupercopa)
        if (!t)
            return false;
    return true;
}

// Gives zeros until the relegated clubs are fixed, so callers must expect 0 as an id.
void CBundes1::GetDescendidosLiga(uint16_t& a, uint16_t& b, uint16_t& c)
{
    a = m_anDescendidos[0];
    b = m_anDescendidos[1];
    c = m_anDescendidos[2];
}

const char* CBundes1::GetTextoNivelObjetivo(int nivel)
{
    return TextoObjetivoPrimera(nivel);
}

const char* CBundes1::GetTextoNivel(int nivel)
{
    return TextosFrancia::Posicion(nivel, kNumEquiposDefecto - 1);
}

// ---- Identity ----

const CDescriptorCompeticion& CBundes1::GetDescriptor() const
{
    // The qualified call takes the root's descriptor; unqualified, it would call this same
    // override without end.
    return DescriptorDeLiga(kId, CCompeticion::GetDescriptor());
}

// The division's names in the player's language: German writes "1. Bundesliga" beside its second
// division's "2. Bundesliga".
const char* CBundes1::GetTextoNombre()
{
    return tx_comp::TX_BUNDES1_NAME;
}

const char* CBundes1::GetTextoNombreCorto()
{
    return tx_comp::TX_BUNDES1_SHORTNAME;
}

// ---- Saved record ----

template <class Paso, class Division>
void CBundes1::CamposDivision(Paso r, Division& d)
{
    // One list serves saving and loading, so both directions keep the same order. That order is
    // the record's layout: moving, adding or removing a line makes records already saved read
    // wrongly.
    r.Campo(d.m_anCampeones);
    r.Campo(d.m_nCampeonEuropa);
    r.Campo(d.m_anIntertoto);
    r.Campo(d.m_anUEFA);
    r.Campo(d.m_anDescendidos);
    r.Campo(d.m_anSupercopa);
    r.Fecha(d.m_FechaReserva);
    r.Cierre(d.m_bDecidida, d.m_nEtapaFinal);
    r.Desempates(d.m_aDesempates, kMaxDesempates);
}

// The parameter type picks the direction: the writer sees a const division, the reader one it can
// fill.
void CBundes1::CamposPropios(CEscrituraCompeticion r) const { CamposDivision(r, *this); }
void CBundes1::CamposPropios(CLecturaCompeticion r) { CamposDivision(r, *this); }

