// The standard player row: its picture by state and the player's number, name, state, skills and position.
#include "screens/club/transfers/botonjugador.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "app/filatactica.h"
#include "app/graficosglobales.h"
#include "app/listamulticolumna.h"
#include "core/contexto.h"
#include "core/contextopasos.h"
#include "core/jugador.h"
#include "core/opciones.h"
#include "core/paises.h"
#include "core/partido.h"
#include "platform/lienzo/gfx/contexto.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"

CGFXButtonJugador::~CGFXButtonJugador()
{
    Close();
}

int CGFXButtonJugador::ModoActual() const
{
    if (!m_pLista)
        return m_nModo;
    const int tipo = m_pLista->GetTipo();
    if (tipo >= 0 && tipo <= 2)
        return tipo;
    if (tipo >= 15 && tipo <= 17)
        return tipo - 15;
    return m_nModo;
}

int CGFXButtonJugador::EstadoImagen() const
{
    if (!IsEnabled())
        return 4;
    return (IsPressed() || GetCheck()) ? 2 : 0;
}

CColor CGFXButtonJugador::ColorNombre(const CJugador& j)
{
    if (j.EstaLesionado())
        return CColor(0x6A1429);
    if (j.m_nEstado != 0)
        return CColor(0);
    if (j.m_nHueco <= 11)
        return CColor(0x121D4E);
    const CPartido* p = CContextoJuego::m_pPartidoActual;
    if (p && j.m_nHueco <= 11 + p->m_nSuplentes)
        return CColor(0x004413);
    return CColor(0x6B3E04);
}

int CGFXButtonJugador::ValorModo(const CJugador& j, int modo)
{
    switch (modo) {
    case kEspecificas:
        return (j.m_nPortero + j.m_nEntrada + j.m_nPase + j.m_nRegate + j.m_nRemate + j.m_nTiro) / 6;
    case kBalonParado:
        return (j.m_nPenaltis + j.m_nFaltaIzq + j.m_nFaltaDer + j.m_nCornerIzq + j.m_nCornerDer) / 5;
    default: return j.SumaBasicas() / 4;
    }
}

void CGFXButtonJugador::GFXEvMouseRDown(const CPunto& pt, uint32_t teclas)
{
    CVentanaFila::GFXEvMouseRDown(pt, teclas);
    if (IsEnabled() && GetJugador())
        NotificarPadre(kEvFichaJugador);
}

const CJugador* CGFXButtonJugador::PintarConColumnas(CGFXDrawContext& dc)
{
    CGFXButtonJugador::PaintWindow(dc);
    const CJugador* j = GetJugador();
    if (j) {
        dc.SetFont("helncb12");
        dc.SetColorFG(CColor(0, 0, 0));
    }
    return j;
}

void CGFXButtonJugador::PaintWindow(CGFXDrawContext& dc)
{
    DibujarImagenFila(dc, *this, EstadoImagen(), m_bAtenuar != 0);
    const CJugador* j = GetJugador();
    if (!j)
        return;
    if (m_bMarcada) {
        const CRectangulo marco(0, 0, GetRect().Width(), GetRect().Height());
        dc.Frame(marco, CColor(220, 30, 30));
        dc.Frame(CRectangulo(1, 1, marco.right - 1, marco.bottom - 1), CColor(220, 30, 30));
    }
    // The figures in their own colours, or black or white on a row too dark for them (the row
    // chosen on the line-up): as the name.
    auto numero = [&](int valor, CColor color, int x0, int x1) {
        const CRectangulo rc(x0, 1, x1, 17);
        DibujarNumero(dc, valor, dc.ColorLegible(rc, color), rc);
    };
    const int pie = CBotonJugadorCampo::IconoPie(j->m_nPie);
    if (pie >= 0)
        DibujarConMascara(dc, g_aPie[pie], g_aPieAlpha[pie], 2, 1);
    // The number right of the foot icon (x 2..14), so that a second digit does not fall under it.
    dc.SetFont("helneb10");
    numero(j->m_nDorsal, CColor(0x003470), 15, 32);
    if (j->EsExtranjeroActual()) {
        CListaPaises* paises = CContextoJuego::m_pListaPaises;
        if (CGFXSurface* bandera = paises ? paises->GetBanderaMini(j->m_nNacionalidad) : nullptr)
            if (!bandera->IsEmpty())
                dc.DrawBitmap(*bandera, 33, 4);
    }
    // The name's colour tells the player's state; on a row dimmed too dark for it, black or white.
    dc.SetColorFG(dc.ColorLegible(CRectangulo(kXNombre, 1, kFinNombre, 17), m_bColores ? ColorNombre(*j) : CColor(0)));
    int finNombre = m_bEdad ? kXEdad - 1 : kFinNombre;
    if (m_nFinNombre > kXNombre && m_nFinNombre < finNombre)
        finNombre = m_nFinNombre;
    // A long name takes a narrower face rather than be cut through a letter at its box's end.
    DibujarNombreFila(dc, j->GetNombre(), kXNombre, finNombre, {"helncb12", "helncb11", "helncb10", "helncr10"});
    dc.SetFont("helneb10");
    const int estadoJugador = j->GetEstado();
    if (m_bEdad) {
        // The name's colour and the row's tooltip still tell his state.
        numero(j->GetEdad(), CColor(0), kXEdad, 166);
    } else if (estadoJugador == 0) {
        numero(j->m_nForma2, CColor(0x6E0000), 145, 165);
    } else if (estadoJugador >= 1 && estadoJugador <= 11) {
        const CGFXSurface& incidencia = g_aIncidencia[estadoJugador - 1];
        if (!incidencia.IsEmpty())
            dc.DrawBitmap(incidencia, 143, 0);
    }
    const int modo = ModoActual();
    const bool numeros = OpcionActiva(OPCION_VISTA);
    namespace J = ColumnasJugador;
    if (numeros) {
        // Each figure under its head, in the order of the headings (set pieces: penalties, free kicks
        // left and right, corners left and right).
        int v[6] = {j->m_nVelocidad, j->m_nResistencia, j->m_nAgresividad, j->m_nCalidad, j->m_nForma, j->GetMedia()};
        if (modo == kEspecificas) {
            const int e[6] = {j->m_nPortero, j->m_nEntrada, j->m_nPase, j->m_nRegate, j->m_nRemate, j->m_nTiro};
            std::copy(std::begin(e), std::end(e), v);
        } else if (modo == kBalonParado) {
            const int b[5] = {j->m_nPenaltis, j->m_nFaltaIzq, j->m_nFaltaDer, j->m_nCornerIzq, j->m_nCornerDer};
            std::copy(std::begin(b), std::end(b), v);
        }
        const int tipo = modo == kEspecificas ? 1 : modo == kBalonParado ? 2 : 0;
        for (int k = 0; k < J::kNumMedio[tipo]; ++k)
            numero(v[k], CColor(0), J::XMedio(tipo, k), J::XMedio(tipo, k + 1));
    } else {
        const CGFXSurface& llena = g_EstrellaMiniNegra[0];
        DibujarBarraSegmentos(dc, CRectangulo(170, 3, 170 + llena.Width(), 3 + llena.Height()), CPunto(14, 0), &llena,
                              &g_EstrellaMiniNegraAlpha[0], &g_EstrellaMiniNegra[1], &g_EstrellaMiniNegraAlpha[1],
                              CRectangulo(), ValorModo(*j, modo));
    }
    numero(j->SumaBasicas() / 4, CColor(0, 27, 132), J::kXMedia, J::kXRol);
    const int pos = j->m_aPosiciones[0] < 18 ? j->m_aPosiciones[0] : 0;
    if (!g_aRolCampo[pos].IsEmpty())
        dc.DrawBitmap(g_aRolCampo[pos], (J::kXRol + J::kXDem - g_aRolCampo[pos].Width()) / 2, 1);
    // The position under its head, which runs to the strip's end in variants 3 and 4.
    const int variante = m_pLista ? m_pLista->GetVariante() : 0;
    const int finDem = variante == 3 || variante == 4 ? 378 : J::kFinDem;
    dc.SetColorFG(dc.ColorLegible(CRectangulo(J::kXDem, 1, finDem, 17), CColor(0)));
    dc.Text(CRectangulo(J::kXDem, 1, finDem, 17), tx_MIXED::TX_DEMARC1[j->m_nDemarcacion < 4 ? j->m_nDemarcacion : 0],
            GFX_TXT_LLENO);
}
