// A club's score of a human manager as the candidate for its post.
#include "core/ofertatrabajo.h"

#include <cstdlib>

#include "competitions/competicion.h"
#include "core/contexto.h"
#include "core/entrenador.h"
#include "core/equipo.h"
#include "core/manager.h"
#include "platform/win/crt.h"

int32_t COfertaTrabajo::Valorar(const CManager& manager, uint8_t dispersion) const
{
    const CEquipo* club = m_pEquipo;
    if (!club)
        return -1;
    const CEntrenador* actual = club->m_pEntrenador;       // the club's present coach
    const CEntrenador* propio = manager.m_pEntrenador;     // the manager on the coach market
    const float valoracionActual = actual ? actual->m_fValoracion : 0.0f;
    const float valoracionPropia = propio ? propio->m_fValoracion : 0.0f;
    // A manager without a coach record is free exactly when he has no club.
    const bool libre = propio ? !propio->TieneEquipo() : !manager.TieneEquipo();

    int32_t b = actual && actual->m_bAviso ? 20 : 0;
    CListaCompeticiones* lista = CContextoJuego::m_pListaCompeticiones;
    if (CCompeticion* c = lista ? lista->Buscar(static_cast<int32_t>(club->m_nCompeticion)) : nullptr)
        if (c->ObjetivoFallado(club->m_nId))
            b -= 20;
    if (libre)
        b += 20;
    if (valoracionActual < valoracionPropia)
        b = static_cast<int32_t>((valoracionPropia - valoracionActual) * 2.0f + static_cast<float>(b));
    int32_t v = static_cast<int32_t>(static_cast<float>(b) -
                                     (static_cast<float>(club->CalcularNivel()) - valoracionPropia) * 2.0f);
    if (dispersion > 0)
        v += klb_rand() % (2 * dispersion) - dispersion;
    if (const CEquipo* suyo = manager.GetEquipo()) {
        const int d = std::abs(static_cast<int>(suyo->m_nNivel) - static_cast<int>(club->m_nNivel));
        if (d > 2)
            v = -1;
        else if (d > 1 && v > 20)
            v /= 2;
    }
    return v;
}
