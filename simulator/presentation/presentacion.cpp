// The presentation's least parts: the sound record's values and the texts of the scoreboard, banner
// and replay strip.
#include <cmath>
#include <cstdio>

#include "platform/lienzo/aleatorio.h"
#include "simulator/presentation/marcador.h"
#include "simulator/presentation/sonidopartido.h"
#include "simulator/simulador.h"

// ---- sound record ----

void CSonidoPartido::PonerDatos(const SDatosSonidoPartido& datos, const SAjustesSonidoPartido& ajustes)
{
    m_Datos = datos;
    m_Ajustes = ajustes;
}

uint8_t CSonidoPartido::Iniciar()
{
    m_bIniciado = 1;
    return 1;
}

int CSonidoPartido::AleatorioSonido(int a, int b)
{
    // A generator of the sound's own, so that sound never changes the match.
    m_nSemilla = m_nSemilla * 1103515245u + 12345u;
    const int n = b - a + 1;
    return n > 0 ? a + static_cast<int>((m_nSemilla >> 16) % static_cast<uint32_t>(n)) : a;
}

// ---- texts ----

void CMarcadorPartido::Limpiar()
{
    m_aLocal.clear();
    m_aVisitante.clear();
    m_bMarcaGol = m_bTanda = 0;
}

namespace {
CMarcadorPartido g_MarcadorPartido;
}

CMarcadorPartido& ObtenerMarcador()
{
    return g_MarcadorPartido;
}

void LimpiarTextosMarcador()
{
    g_MarcadorPartido.Limpiar();
}

void CListaJugadoresHUD::PonerAreaTextura(float a, float b, float c, float d)
{
    m_afArea[0] = a;
    m_afArea[1] = b;
    m_afArea[2] = c;
    m_afArea[3] = d;
}

void CListaJugadoresHUD::PonerTextos(const char* linea1, const char* linea2)
{
    m_sLinea1 = linea1 ? linea1 : "";
    m_sLinea2 = linea2 ? linea2 : "";
}
