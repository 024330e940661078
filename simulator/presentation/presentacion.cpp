// The presentation's least parts: the texts of the scoreboard, banner and replay strip.
#include <cmath>
#include <cstdio>

#include "platform/lienzo/aleatorio.h"
#include "simulator/presentation/marcador.h"
#include "simulator/simulador.h"

// ---- texts ----

void CMarcadorPartido::Limpiar()
{
    // Only these four members are reset; anything else in the record keeps its value.
    m_aLocal.clear();
    m_aVisitante.clear();
    m_bMarcaGol = m_bTanda = 0;
}

namespace {
CMarcadorPartido g_MarcadorPartido;
}

CMarcadorPartido& ObtenerMarcador()
{
    // Callers get a reference to the one shared record, so their changes are seen by everyone and
    // last until LimpiarTextosMarcador.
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
    // A null line is stored as empty text, each line on its own, so either may be left out.
    m_sLinea1 = linea1 ? linea1 : "";
    m_sLinea2 = linea2 ? linea2 : "";
}
