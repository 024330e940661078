// The eight-tie board of the rounds of sixteen, its rows and its six-tie form.
#include "screens/competitions/widgets/marcadoreliminatoria.h"

#include <cstdio>

#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "platform/lienzo/gfx/contexto.h"
#include "screens/competitions/widgets/vistaeliminatoria.h"
#include "screens/pasoscomunes.h"

namespace {

// Top and bottom of the eight rows; every row spans x 8 .. 478.
constexpr int kMarcadorFilasY[8][2] = {{4, 28},    {34, 58},   {68, 92},   {97, 121},
                                      {127, 151}, {158, 182}, {189, 213}, {221, 245}};
// Left and right of each column's left number, dash and right number.
constexpr int kMarcadorColumnasX[3][4] = {{283, 296, 309, 322}, {333, 346, 359, 372}, {391, 404, 417, 430}};

}  // namespace

// ---- the row ------------------------------------------------------------------------------------

void CFilaMarcador::PonerColores(CColor humano, CColor normal, CColor ganador)
{
    m_cHumano = humano;
    m_cNormal = normal;
    m_cGanador = ganador;
    Invalidate(false);
}

// The row keeps its own copies because Rellenar passes records that live only on its stack for one
// loop step; storing the pointers would leave PaintWindow reading dead objects.
void CFilaMarcador::PonerPartidos(const CPartido* ida, const CPartido* vuelta)
{
    const CPartido vacio;
    m_ida.Copiar(ida ? *ida : vacio);
    m_vuelta.Copiar(vuelta ? *vuelta : vacio);
    // Only the first leg decides who stands where: its home club is index 0, on the left, and its
    // away club index 1, on the right. PaintWindow looks the clubs up in the same order, so badges
    // and names stay matched.
    const uint16_t ids[2] = {m_ida.m_nLocal, m_ida.m_nVisitante};
    for (int i = 0; i < 2; ++i) {
        CEquipo* e = ClubPorId(ids[i]);
        m_apEscudos[i] = e ? e->GetEscudoRidi() : nullptr;
        // The old shadow goes before the test below, so a row refilled with a club that has no
        // badge does not keep the shadow of the previous tie.
        m_aSombras[i].Destroy();
        if (!m_apEscudos[i] || m_apEscudos[i]->IsEmpty())
            continue;
        CGFXSurface mascara;
        // When the mask cannot be made the shadow stays empty, and PaintWindow then draws the
        // badge without one.
        if (mascara.CreateMask(*m_apEscudos[i], 256)) {
            mascara.DoAntiAliasBMP(256);
            m_aSombras[i].CreateShadow(mascara, 32, 128, 256);
        }
    }
    Invalidate(false);
}

// Vista turns the two copied legs into what is to be shown: which columns carry a dash or numbers,
// and whose number stands on the left. The rest only places and colours that result, in fixed
// pixel positions inside the row.
void CFilaMarcador::PaintWindow(CGFXDrawContext& dc)
{
    CRORIridow::PaintWindow(dc);
    const SVistaEliminatoria v = Vista(m_ida, m_vuelta);
    CEquipo* equipos[2] = {ClubPorId(m_ida.m_nLocal), ClubPorId(m_ida.m_nVisitante)};
    const bool conHumano = (equipos[0] && equipos[0]->EsHumano()) || (equipos[1] && equipos[1]->EsHumano());
    // One human club is enough to change the base colour of the whole row. The dashes use it
    // directly, while names and numbers pass it through ColorLado.
    const CColor base = conHumano ? m_cHumano : m_cNormal;
    auto color = [&](ELadoEliminatoria lado) { return ColorLado(v, lado, base); };
    auto otro = [](ELadoEliminatoria l) { return l == kLadoIzquierdo ? kLadoDerecho : kLadoIzquierdo; };
    // Each text in its colour where that reads on what lies beneath (a page's background may carry no
    // light row for the board: the sample world's are dark), else in black or white; the human club's
    // orange gives way to its dark form on a light row.
    auto texto = [&dc](int x0, int x1, int flags, CColor c, const char* t) {
        const CRectangulo rc(x0, 2, x1, 26);
        CColor legible = dc.ColorLegible(rc, c);
        // ColorLegible gives back the same colour when it can be read, so a different result means
        // the orange was rejected for this box. The dark form is tested in turn and may itself be
        // replaced.
        if (c == CColor(kColorHumano) && legible != c)
            legible = dc.ColorLegible(rc, CColor(kColorHumanoOscuro));
        dc.SetColorFG(legible);
        dc.Text(rc, t, flags);
    };
    auto numero = [&](int x0, int x1, CColor c, unsigned n) {
        // Twelve characters hold the ten digits of the largest 32-bit unsigned number and its
        // terminator.
        char cifra[12];
        std::snprintf(cifra, sizeof(cifra), "%u", n);
        texto(x0, x1, 0, c, cifra);
    };
    dc.SetFont("helner10");

    for (int i = 0; i < 2; ++i) {
        CEquipo* e = equipos[i];
        // A tie whose club is not found loses that side's name and badge only; the dashes and
        // numbers below are still drawn.
        if (!e)
            continue;
        const ELadoEliminatoria lado = i == 0 ? kLadoIzquierdo : kLadoDerecho;
        // A human club's name is orange even when it is the winner. Its numbers do not follow this
        // rule: they take the colour of their side from ColorLado.
        const CColor c = e->EsHumano() ? CColor(kColorHumano) : color(lado);
        if (i == 0)
            texto(22, 135, GFX_TXT_DERECHA, c, e->GetNombreCorto());
        else
            texto(147, 260, GFX_TXT_IZQUIERDA, c, e->GetNombreCorto());
        CGFXSurface* escudo = m_apEscudos[i];
        if (escudo && !escudo->IsEmpty()) {
            const int x = i == 0 ? 13 : 254;
            // Badges of different heights share a bottom edge at y 27: one 20 pixels high starts
            // at y 7, one 24 high at y 3.
            const CRectangulo rc(CPunto(x, 27 - escudo->Height()), escudo->Size());
            if (!m_aSombras[i].IsEmpty())
                dc.DrawMix(*escudo, m_aSombras[i], rc);
            else
                dc.DrawBitmap(*escudo, rc.left, rc.top);
        }
    }

    for (int c = 0; c < 3; ++c)
        if (v.guion[c])
            texto(kMarcadorColumnasX[c][1], kMarcadorColumnasX[c][2], 0, base, "-");
    // The colour follows the club and not the position. In a column whose left number belongs to
    // the right-hand club, the left number takes that club's colour and the right number the
    // other's.
    auto pareja = [&](int c, const SNumerosEliminatoria& n) {
        numero(kMarcadorColumnasX[c][0], kMarcadorColumnasX[c][1], color(n.ladoIzquierdo), n.izquierdo);
        numero(kMarcadorColumnasX[c][2], kMarcadorColumnasX[c][3], color(otro(n.ladoIzquierdo)), n.derecho);
    };
    if (v.numeros1)
        pareja(0, v.columna1);
    if (v.numeros2)
        pareja(1, v.columna2);
    for (int i = 0; i < v.numTercera; ++i)
        pareja(2, v.tercera[i]);
}

// ---- the board ----------------------------------------------------------------------------------

CMarcadorEliminatoria::CMarcadorEliminatoria()
{
    // Every entry points at the empty record from the start, so Ida and Vuelta give a usable
    // record for a valid index even before the board is created or filled.
    Vaciar(m_apIdas, m_apVueltas, kEliminatorias);
}

void CMarcadorEliminatoria::Vaciar(CPartido** idas, CPartido** vueltas, int n)
{
    for (int i = 0; i < n; ++i)
        idas[i] = vueltas[i] = &m_vacio;
}

bool CMarcadorEliminatoria::CrearTablero(CRORIridow* padre, const CPunto& pos, int alto, CFilaMarcador* filas,
                                         CPartido** idas, CPartido** vueltas, int n, uint16_t equipo, bool repetir,
                                         bool soloIda)
{
    // The modes are stored before CrearFilas runs because it hands them to each row as it is
    // created. The legs are reset even when the window then fails.
    m_nEquipo = equipo;
    m_bRepetir = repetir;
    m_bSoloIda = soloIda;
    Vaciar(idas, vueltas, n);
    return CrearFilas(padre, pos, alto, filas, n);
}

bool CMarcadorEliminatoria::CrearFilas(CRORIridow* padre, const CPunto& pos, int alto, CFilaMarcador* filas, int n)
{
    if (!Create(padre, CRectangulo(pos, CTamano(488, alto)), "", 0x800, 0))
        return false;
    bool ok = true;
    for (int i = 0; i < n; ++i) {
        // The places come from a table of eight, so `n` must not exceed 8. The first row, y 4 to
        // 28, is 470 x 24 pixels.
        if (!filas[i].Crear(this, CRectangulo(8, kMarcadorFilasY[i][0], 478, kMarcadorFilasY[i][1]), m_bRepetir,
                            m_bSoloIda)) {
            ok = false;
            // A failed row does not stop the loop: the remaining rows are still created, and the
            // caller learns of the failure from the result.
            continue;
        }
        filas[i].PonerColores(CColor(0, 0, 0), CColor(38, 32, 90), CColor(0, 0, 0));
    }
    return ok;
}

bool CMarcadorEliminatoria::Crear(CRORIridow* padre, const CPunto& pos, uint16_t equipo, bool repetir, bool soloIda)
{
    return CrearTablero(padre, pos, 257, m_aFilas, m_apIdas, m_apVueltas, kEliminatorias, equipo, repetir, soloIda);
}

// Works in three passes, since no row can be filled before all ties have been looked at: first
// whether each leg is complete, then the stored pointers, then the rows. With seven of eight first
// legs played, all eight rows show the first leg as unplayed.
void CMarcadorEliminatoria::Rellenar(CFilaMarcador* filas, CPartido** idas, CPartido** vueltas, int n,
                                     CPartido* const* nuevasIdas, CPartido* const* nuevasVueltas)
{
    bool idasJugadas = true;
    bool vueltasJugadas = true;
    for (int i = 0; i < n; ++i) {
        const CPartido* a = nuevasIdas && nuevasIdas[i] ? nuevasIdas[i] : &m_vacio;
        if (!a->m_bJugado)
            idasJugadas = false;
        if (!m_bSoloIda) {
            const CPartido* b = nuevasVueltas && nuevasVueltas[i] ? nuevasVueltas[i] : &m_vacio;
            // With m_bRepetir set, a second leg lacking a club does not count as outstanding. If
            // three of eight ties have a second match and all three are played, the five empty
            // ones do not hold the results back.
            const bool sinEquipos = b->m_nLocal == 0 || b->m_nVisitante == 0;
            if (!b->m_bJugado && !(m_bRepetir && sinEquipos))
                vueltasJugadas = false;
        }
    }
    for (int i = 0; i < n; ++i) {
        // The pointers are kept without copying, so the records must outlive their use through Ida
        // and Vuelta. Those return the real records, including results the rows still hide.
        idas[i] = nuevasIdas && nuevasIdas[i] ? nuevasIdas[i] : &m_vacio;
        if (!m_bSoloIda)
            vueltas[i] = nuevasVueltas && nuevasVueltas[i] ? nuevasVueltas[i] : &m_vacio;
    }
    for (int i = 0; i < n; ++i) {
        // The played flag is cleared on a copy, which leaves the caller's match record untouched.
        CPartido a(*idas[i]);
        if (!idasJugadas)
            a.m_bJugado = 0;
        // For a one-legged board this stays a default record, and the row receives it as its
        // second leg.
        CPartido b;
        if (!m_bSoloIda) {
            b.Copiar(*vueltas[i]);
            if (!vueltasJugadas)
                b.m_bJugado = 0;
        }
        filas[i].PonerPartidos(&a, &b);
    }
}

void CMarcadorEliminatoria::PonerPartidos(CPartido* const* idas, CPartido* const* vueltas)
{
    Rellenar(m_aFilas, m_apIdas, m_apVueltas, kEliminatorias, idas, vueltas);
}

// ---- the six-tie form -------------------------------------------------------------------------

CMarcadorIntertoto::CMarcadorIntertoto()
{
    // The empty record belongs to the base part, which is already constructed here, so the six
    // entries can point at it.
    Vaciar(m_apIdasSeis, m_apVueltasSeis, kEliminatoriasSeis);
}

bool CMarcadorIntertoto::CrearSeis(CRORIridow* padre, const CPunto& pos, uint16_t equipo, bool repetir, bool soloIda)
{
    // The six rows take the first six places of the shared table, so the last one ends at y 182 on
    // the 225-pixel board.
    return CrearTablero(padre, pos, 225, m_aFilasSeis, m_apIdasSeis, m_apVueltasSeis, kEliminatoriasSeis, equipo, repetir,
                        soloIda);
}

void CMarcadorIntertoto::PonerSeisPartidos(CPartido* const* idas, CPartido* const* vueltas)
{
    // The inherited PonerPartidos fills the eight base rows instead, so this board has to be
    // filled through this method.
    Rellenar(m_aFilasSeis, m_apIdasSeis, m_apVueltasSeis, kEliminatoriasSeis, idas, vueltas);
}
