// The Spanish cups' shared answers.
#include "competitions/espana/copaespana.h"

#include "competitions/enlacepantallascomp.h"
#include "competitions/entorno.h"
#include "competitions/listacompeticiones.h"
#include "competitions/miembroscomunes.h"
#include "competitions/textoscomp.h"
#include "core/contexto.h"
#include "core/jugador.h"

namespace {
}  // namespace

// Records what a match leaves on a player under the id that IdEnJuego answers. A booking or
// sending-off is recorded once, while an injury is also spread to the other competitions listed in
// the cup's fixed data.
uint32_t CCopaEspana::IdActual() const
{
    return static_cast<uint32_t>(IdEnJuego());
}

void CCopaEspana::AlAmonestar(CJugador* j) { MiembrosComunes::AnotarAmonestacion(j, IdActual()); }
void CCopaEspana::AlExpulsar(CJugador* j) { MiembrosComunes::AnotarExpulsion(j, IdActual()); }
void CCopaEspana::AlLesionar(CJugador* j)
{
    if (!j)
        return;
    j->PonerEstadoCompeticion(MiembrosComunes::kEstadoLesion, 2, IdActual());
    CListaCompeticiones* lista = m_datosCopa.m_bLesionSoloEnJuego ? Entorno::Competiciones() : nullptr;
    // With m_bLesionSoloEnJuego set, a null competition list means no other competition is marked;
    // with it clear, the list is not consulted.
    for (int32_t id : m_datosCopa.m_anOtrasLesion)
        if (!m_datosCopa.m_bLesionSoloEnJuego || (lista && lista->Existe(id)))
            j->PonerEstadoCompeticion(MiembrosComunes::kEstadoLesion, 1, static_cast<uint32_t>(id));
}

const char* CCopaEspana::GetTextoLimitePlantilla()
{
    return TextosComp::ErrorExtr5();
}

