// The news store's operations installed for the team, player and weekly steps.
#include "club/instalarnoticias.h"

#include "club/noticias.h"
#include "core/contexto.h"
#include "core/enlaceclub.h"
#include "core/enlaceequipo.h"

namespace {

uint16_t Corto(int32_t v) { return static_cast<uint16_t>(v < 0 ? 0 : (v > 0xFFFF ? 0xFFFF : v)); }

// The steps give the player as "valor" and then the fee, E and F.
void Noticia(uint32_t competicion, int tipo, uint32_t equipoA, uint32_t equipoB, uint32_t jugador, float valor,
             int32_t e, int32_t f)
{
    if (CContextoJuego::m_pNoticias && tipo >= 0)
        CContextoJuego::m_pNoticias->Anadir(competicion, static_cast<uint32_t>(tipo), equipoA, equipoB, jugador,
                                            valor, Corto(e), Corto(f));
}

void BorrarNoticiasGrupo(uint32_t competicion, int grupo, int tipo)
{
    if (CContextoJuego::m_pNoticias && tipo >= 0)
        CContextoJuego::m_pNoticias->BorrarTipo(competicion, grupo, static_cast<uint32_t>(tipo));
}

// A coach change: E is the new coach, F the dismissed one.
void NoticiaCambioEntrenador(uint32_t competicion, uint32_t equipo, uint32_t nuevo, uint32_t viejo)
{
    if (CContextoJuego::m_pNoticias)
        CContextoJuego::m_pNoticias->Anadir(competicion, 5, equipo, 0xFFFF, 0, 0.0f, Corto(static_cast<int32_t>(nuevo)),
                                            Corto(static_cast<int32_t>(viejo)));
}

void NoticiasSemanal()
{
    if (CContextoJuego::m_pNoticias)
        CContextoJuego::m_pNoticias->AvanzarSemana();
}

}  // namespace

void InstalarNoticias()
{
    EnlaceEquipo().m_pNoticia = Noticia;
    EnlaceEquipo().m_pBorrarNoticiasGrupo = BorrarNoticiasGrupo;
    EnlaceClub().m_pNoticiasSemanal = NoticiasSemanal;
    EnlaceClub().m_pNoticiaCambioEntrenador = NoticiaCambioEntrenador;
}
