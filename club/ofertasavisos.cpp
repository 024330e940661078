// The notices of the offer decisions.
#include "club/ofertasavisos.h"

#include "club/humanoequipoclub.h"
#include "core/aviso.h"
#include "core/equipo.h"

namespace ofertas {

void AvisoHilo(CEquipo* equipo, uint32_t hilo, uint32_t tipo, uint32_t jugador, uint32_t idEquipo, uint32_t valor,
               const char* texto1, const char* texto2)
{
    // ElegirOferta passes the result of EquipoPorId straight in, so a bidder whose id finds no
    // team gets no notice.
    if (!equipo)
        return;
    CNXAviso aviso;
    aviso.IniciarCompleto(tipo, jugador, idEquipo, valor, texto1, texto2);
    equipo->AnadirAvisoNegociacion(hilo, aviso, true);
}

void AvisoOficina(CEquipo* equipo, uint32_t tipo, uint32_t jugador, uint32_t idEquipo, uint32_t valor,
                  const char* texto1)
{
    if (!equipo)
        return;
    CNXAviso aviso;
    aviso.IniciarCompleto(tipo, jugador, idEquipo, valor, texto1, nullptr);
    equipo->EnviarAviso(aviso);
}

void BorrarAvisosJugador(CEquipo* equipo, uint32_t jugador)
{
    // Regenerar calls this with each bidder's team before its own null test, so the check has to
    // stay here.
    if (!equipo)
        return;
    // When OficinaClub returns null there are no queues to purge, and the call changes nothing.
    if (CHumanoEquipoClub* oficina = OficinaClub(*equipo))
        oficina->m_Colas.QuitarJugadorColas(jugador);
}

}  // namespace ofertas
