// Lookups of the game context shared by the team's and the players' steps.
#include "core/contextopasos.h"

#include "core/contexto.h"
#include "core/enlacecompeticiones.h"
#include "core/partido.h"

// Answers questions about the running game from the calling thread's context, giving a neutral
// answer (false, null, a default date or bench size) where the table behind it is absent, so
// callers need not test the context first. CompeticionActual settles which competition is meant,
// and the id lookups build on its result. Nothing here changes the context, and returned pointers
// are borrowed from it.
bool OpcionActiva(int n)
{
    return CContextoJuego::m_pOpciones && CContextoJuego::m_pOpciones->GetOpcion(n) != 0;
}

bool OpcionManagerActiva(const CEquipo& equipo, int n)
{
    // The office is tested first, so GetIndiceManager is asked only of a team that has one.
    return equipo.m_pOficina && CContextoJuego::m_pOpciones &&
           CContextoJuego::m_pOpciones->GetOpcionManager(n, equipo.GetIndiceManager()) != 0;
}

CNXDate FechaHoy()
{
    return CContextoJuego::m_pFechaActual ? *CContextoJuego::m_pFechaActual : FechaInicial();
}

CCompeticion* CompeticionActual()
{
    if (CContextoJuego::m_pCompeticionActual)
        return CContextoJuego::m_pCompeticionActual;
    if (!CContextoJuego::m_pIdCompeticionActual)
        return nullptr;
    const int32_t valor = CContextoJuego::m_pIdCompeticionActual->m_nValor;
    // Below kPrimerId the value is a position in the list; from there up to kTrasElFinal,
    // excluded, it is an id. A negative or higher value names nothing.
    if (valor >= 0 && valor < CIdCompeticion::kPrimerId)
        return CompeticionEnPosicion(valor);
    if (valor >= CIdCompeticion::kPrimerId && valor < CIdCompeticion::kTrasElFinal)
        return BuscarCompeticionPorId(static_cast<uint32_t>(valor));
    return nullptr;
}

namespace {

// The id of the current competition when it is c (null: none in the list).
uint32_t IdDeLaActual(const CCompeticion* c)
{
    if (c)
        return IdDeCompeticion(c);
    // An id whose competition is not in the list still names the competition.
    if (CContextoJuego::m_pIdCompeticionActual) {
        const int32_t valor = CContextoJuego::m_pIdCompeticionActual->m_nValor;
        // A position is not accepted here: without its competition it gives no id.
        if (valor >= CIdCompeticion::kPrimerId && valor < CIdCompeticion::kTrasElFinal)
            return static_cast<uint32_t>(valor);
    }
    return CIdCompeticion::kNinguna;
}

}  // namespace

uint32_t IdCompeticionActual()
{
    return IdDeLaActual(CompeticionActual());
}

CCompeticion* CompeticionActual(uint32_t& id)
{
    CCompeticion* c = CompeticionActual();
    id = IdDeLaActual(c);
    return c;
}

CPartido* PartidoActual()
{
    return CContextoJuego::m_pPartidoActual;
}

int SuplentesPartidoActual()
{
    const CPartido* partido = PartidoActual();
    return partido ? partido->m_nSuplentes : 5;
}

CEquipo* EquipoPorId(uint32_t id)
{
    return CContextoJuego::m_pListaEquipos ? CContextoJuego::m_pListaEquipos->GetEquipo(id) : nullptr;
}

CJugador* JugadorPorId(uint32_t id)
{
    return CContextoJuego::m_pListaJugadores ? CContextoJuego::m_pListaJugadores->GetJugador(id) : nullptr;
}

CEquipo* EquipoDeJugador(const CJugador* jugador)
{
    return jugador ? EquipoPorId(jugador->m_nEquipo) : nullptr;
}

void AjustarConfianza(int32_t& confianza, int d)
{
    // Clamped after the sum: 95 with d = 10 stores 100, and 3 with d = -8 stores 0.
    const int v = confianza + d;
    confianza = v < 0 ? 0 : (v > 100 ? 100 : v);
}
