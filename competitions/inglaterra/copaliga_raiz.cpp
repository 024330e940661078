// The League Cup's root answers: round texts, lookups, entrants, dates, objectives, statistics,
// player hooks, the saved record and the update file.
#include <cstring>

#include "competitions/actualizacion.h"
#include "competitions/enlacepantallascomp.h"
#include "competitions/esquemacolores.h"
#include "competitions/inglaterra/copaliga.h"
#include "competitions/inglaterra/copasing.h"
#include "competitions/inglaterra/premierbase.h"
#include "competitions/miembroscomunes.h"
#include "competitions/registrocampos.h"
#include "core/partido.h"
#include "core/registroflujo.h"
#include "platform/lienzo/flujo.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_uk.h"

// A round has one date for all its first matches, so having ties is enough there, drawn or not.
// The second date is named when some tie has both clubs set, so a round without replays says
// nothing.
char* CCopaLigaInglesa::DescribirFecha(int32_t, const CNXDate& fecha, char* buffer, int tam)
{
    for (int r = 0; r < kNumRondas; ++r) {
        if (fecha == m_aFechaIda[r] && m_aPartidos[r].GetNum() > 0)
            return TextoRonda(r, IdaYVuelta(r) ? tx_MIXED::TX_IDA : nullptr, buffer, tam);
        for (const CPartido& q : m_aPartidosVuelta[r])
            if (fecha == m_aFechaVuelta[r] && q.m_nLocal && q.m_nVisitante)
                return TextoRonda(r, IdaYVuelta(r) ? tx_MIXED::TX_VUELTA : tx_comp_uk::TEXTO_REP, buffer, tam);
    }
    return nullptr;
}

// Ties with their clubs set are searched first, then the lists of later rounds, then the pools. A
// true answer with pPartido null means the club is due to play that day but is not yet paired.
bool CCopaLigaInglesa::BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam)
{
    if (!equipo)
        return false;
    for (int r = 0; r < kNumRondas; ++r) {
        if (fecha == m_aFechaIda[r])
            for (CPartido& p : m_aPartidos[r])
                if (CopasIng::TieneEquipo(p, equipo)) {
                    pPartido = &p;
                    return !texto || TextoRonda(r, IdaYVuelta(r) ? tx_MIXED::TX_IDA : nullptr, texto, tam);
                }
        if (fecha == m_aFechaVuelta[r])
            for (CPartido& q : m_aPartidosVuelta[r])
                if (q.m_nLocal && q.m_nVisitante && CopasIng::TieneEquipo(q, equipo)) {
                    pPartido = &q;
                    return !texto ||
                           TextoRonda(r, IdaYVuelta(r) ? tx_MIXED::TX_VUELTA : tx_comp_uk::TEXTO_REP, texto, tam);
                }
    }
    // A club drawn in a later round, or seeded into one, on that round's first date: no match yet.
    const int desde = m_nFase == kFaseNueva ? 0 : (m_nFase >= 0 && m_nFase < kNumRondas ? m_nFase + 1 : kNumRondas);
    for (int r = desde; r < kNumRondas; ++r)
        if (fecha == m_aFechaIda[r] && CopasIng::EnLista(m_aEquipos[r], equipo)) {
            pPartido = nullptr;
            return !texto || TextoRonda(r, nullptr, texto, tam);
        }
    // Pools 1 and 3 join in round 2 and pool 6 in round 3, but JugarRonda places them while the
    // round before is being played. Until then they have to be looked up in the pools.
    if ((fecha == m_aFechaIda[1] && (m_aBombos[0].Contiene(static_cast<uint16_t>(equipo)) ||
                                     m_aBombos[2].Contiene(static_cast<uint16_t>(equipo)))) ||
        (fecha == m_aFechaIda[2] && m_aBombos[5].Contiene(static_cast<uint16_t>(equipo)))) {
        pPartido = nullptr;
        return !texto || TextoRonda(fecha == m_aFechaIda[1] ? 1 : 2, nullptr, texto, tam);
    }
    return false;
}

int CCopaLigaInglesa::GetNumEquipos() { return CopasIng::NumEquipos(m_aBombos, kNumBombos); }
uint16_t CCopaLigaInglesa::GetEquipo(int indice) { return CopasIng::Equipo(m_aBombos, kNumBombos, indice); }

bool CCopaLigaInglesa::EsParticipante(uint32_t equipo)
{
    return CopasIng::EsParticipante(m_aBombos, kNumBombos, equipo);
}

// Replay dates count even when no replay is needed, which keeps the total at 14.
int CCopaLigaInglesa::GetNumFechas() { return 2 * kNumRondas; }

const CNXDate* CCopaLigaInglesa::GetFecha(int indice)
{
    if (indice < 0 || indice >= 2 * kNumRondas)
        return nullptr;
    // Index 5 halves to 2 and is odd, so it gives the second date of round 3.
    return indice % 2 == 0 ? &m_aFechaIda[indice / 2] : &m_aFechaVuelta[indice / 2];
}

CNXDate& CCopaLigaInglesa::GetPrimeraFecha(CNXDate& fecha)
{
    fecha = m_aFechaIda[0];
    // Rounds can be postponed one by one, so all of them are compared instead of relying on their
    // order. A second date counts when some tie uses it.
    for (int r = 0; r < kNumRondas; ++r) {
        if (m_aFechaIda[r] < fecha)
            fecha = m_aFechaIda[r];
        for (const CPartido& q : m_aPartidosVuelta[r])
            if (q.m_nLocal && q.m_nVisitante && m_aFechaVuelta[r] < fecha)
                fecha = m_aFechaVuelta[r];
    }
    return fecha;
}

CNXDate& CCopaLigaInglesa::GetUltimaFecha(CNXDate& fecha)
{
    fecha = m_aFechaIda[0];
    for (int r = 0; r < kNumRondas; ++r) {
        if (fecha < m_aFechaIda[r])
            fecha = m_aFechaIda[r];
        // A replay can move the end of the cup: with the dates as tabled, from the final on 27
        // February to 28 February.
        for (const CPartido& q : m_aPartidosVuelta[r])
            if (q.m_nLocal && q.m_nVisitante && fecha < m_aFechaVuelta[r])
                fecha = m_aFechaVuelta[r];
    }
    return fecha;
}

CCopaEliminatoriaIng::CRondas CCopaLigaInglesa::Rondas()
{
    return {m_aEquipos, m_aPartidos, m_aPartidosVuelta, kNumRondas, kFaseTerminada};
}

const char* CCopaLigaInglesa::GetTextoNivel(int nivel)
{
    // The table keeps the addresses of the text variables, so a text changed later is still found.
    // It has 8 entries against the FA Cup's 9: TEXTO_OBJ5 is entry 4 here and 5 there, so the two
    // tables are not interchangeable.
    static const char* const* const kTextos[] = {&tx_comp::TX_OBJ0, &tx_comp::TX_OBJ1,       &tx_comp::TX_OBJ2,
                                                 &tx_comp::TX_1_4,  &tx_comp_uk::TEXTO_OBJ5, &tx_comp::TX_OBJ6,
                                                 &tx_comp::TX_OBJ7, &tx_comp::TX_OBJ8};
    return TextoNivel(kTextos, 8, nivel);
}

void CCopaLigaInglesa::AlLesionar(CJugador* pJugador) { JugadoresIng::Lesionado(pJugador, GetId()); }

CEsquemaColores& CCopaLigaInglesa::GetEsquemaColores(CEsquemaColores& esquema)
{
    esquema = EsquemasColores::CopaLigaInglesa();
    return esquema;
}

const CDescriptorCompeticion& CCopaLigaInglesa::GetDescriptor() const
{
    static constexpr CDescriptorCompeticion kDescriptorCopaLiga(8, 16, 30, 0, 1, 2);
    return kDescriptorCopaLiga;
}


// ---- Record and update file ----

template <class Paso>
void CCopaLigaInglesa::CamposRegistro(Paso r)
{
    for (CBombo& b : m_aBombos) {
        // A pool is emptied before it is read, so that clubs in memory do not mix with those of
        // the record.
        if constexpr (Paso::kLee)
            b.Vaciar();
        r.Parte(b);
    }
    r.Campo(m_anValores);
    // The rounds are sized from the pools just read; every count must match them.
    if constexpr (Paso::kLee)
        if (!PrepararRondas(false))
            throw 1;
    CamposRondas(r);
    // The seven first dates go before the seven second ones, unlike GetFecha, which alternates
    // them. This order is part of the record's format.
    for (auto* fechas : {&m_aFechaIda, &m_aFechaVuelta})
        for (CNXDate& f : *fechas)
            r.Fecha(f);
    r.Campo(m_nCampeon);
    r.Campo(m_nSubcampeon);
}

bool CCopaLigaInglesa::Guardar(CNXOutputStream& fichero)
{
    return IntentarRegistro(fichero, [&] {
        EscribirCabecera(fichero, "CCCUP");
        // The type passed decides the direction; saving and loading run the same steps, so the two
        // cannot drift apart in order.
        CamposRegistro(CEscrituraCompeticion(fichero));
    });
}

bool CCopaLigaInglesa::Cargar(CNXInputStream& fichero)
{
    return IntentarRegistro(fichero, [&] {
        // The tag has to be the one Guardar writes.
        LeerCabecera(fichero, "CCCUP");
        CamposRegistro(CLecturaCompeticion(fichero));
    });
}

