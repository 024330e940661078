// Releasing a game's data: the news store goes with the game whether or not the program installed
// its own release of it.
#include <gtest/gtest.h>

#include <thread>

#include "app/enlacejuego.h"
#include "app/managers.h"
#include "club/noticias.h"
#include "core/contexto.h"

namespace {

int g_nDestrucciones = 0;

// The program's release as the game installs it.
void DestruirNoticiasContando()
{
    ++g_nDestrucciones;
    delete CContextoJuego::m_pNoticias;
    CContextoJuego::m_pNoticias = nullptr;
}

}  // namespace

// A server or a test installs no release of the store: the store is freed all the same (a store
// left behind is a leak the sanitized build reports at the program's end), and with the hook it is
// freed once, by the hook (a second free is an error there too).
TEST(LiberarDatosPartida, LaTiendaDeNoticiasSeLiberaUnaVezConYSinGancho)
{
    CEnlaceJuego& enlace = EnlaceJuego();
    void (*const instalado)() = enlace.m_pDestruirNoticias;
    for (const bool conGancho : {false, true}) {
        g_nDestrucciones = 0;
        enlace.m_pDestruirNoticias = conGancho ? &DestruirNoticiasContando : nullptr;
        // A thread of its own: a game context with the news store alone, none of the game's lists.
        std::thread([] {
            auto* noticias = new CNoticias();
            noticias->AnadirGrupo(1000, 0);
            noticias->AnadirGrupo(1001, 1);
            CContextoJuego::m_pNoticias = noticias;
            LiberarDatosPartida();
            EXPECT_EQ(CContextoJuego::m_pNoticias, nullptr);
            // Nothing left to release: a second release frees nothing.
            LiberarDatosPartida();
            EXPECT_EQ(CContextoJuego::m_pNoticias, nullptr);
        }).join();
        EXPECT_EQ(g_nDestrucciones, conGancho ? 1 : 0) << conGancho;
    }
    enlace.m_pDestruirNoticias = instalado;
}
