// The match-info box and the winner panel of the last screens of a competition.
#include "screens/competitions/widgets/infopartido.h"

#include <cstdio>
#include <string>

#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "core/paises.h"
#include "core/partido.h"
#include "platform/lienzo/gfx/contexto.h"
#include "screens/competitions/widgets/cajapartido.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp.h"

namespace {

// The badge with a soft shadow under it, its top-left corner at (x, y).
void InfoPartidoEscudo(CGFXDrawContext& dc, CGFXSurface* escudo, int x, int y)
{
    // A club without a badge simply leaves its place bare.
    if (!escudo || escudo->IsEmpty())
        return;
    // The mask and the shadow are built again at each paint and live only for this call. If either
    // cannot be made, the badge is still drawn, without its shadow.
    CGFXSurface mascara;
    CGFXSurface sombra;
    if (mascara.CreateMask(*escudo, 256) && sombra.CreateShadow(mascara, 32, 128, 256))
        dc.DrawMix(*escudo, sombra, CRectangulo(CPunto(x, y), escudo->Size()));
    else
        dc.DrawBitmap(*escudo, x, y);
}

}  // namespace

// ---- the match-info box -----------------------------------------------------------------------

bool CInfoPartido::Crear(CRORIridow* padre, const CPunto& pos)
{
    return Create(padre, CRectangulo(pos, CTamano(193, 156)), "", 0x800, 0) != 0;
}

void CInfoPartido::PonerPartido(const CPartido* partido, const char* estadio, bool mostrarGoles)
{
    // Only the pointers are stored, so the match and the text must outlive their use here or be
    // replaced by another call.
    m_pPartido = partido;
    m_pEstadio = estadio;
    m_bMostrarGoles = mostrarGoles;
    Invalidate(false);
}

void CInfoPartido::PonerColores(CColor titulo, CColor estadio, CColor nombreLocal, CColor nombreVisitante,
                                CColor golesLocal, CColor golesVisitante)
{
    // Indexed by EColorInfo, so the order of the parameters does not matter to the paint code,
    // which picks colours by name.
    m_aColores[kColorTitulo] = titulo;
    m_aColores[kColorEstadio] = estadio;
    m_aColores[kColorNombreLocal] = nombreLocal;
    m_aColores[kColorNombreVisitante] = nombreVisitante;
    m_aColores[kColorGolesLocal] = golesLocal;
    m_aColores[kColorGolesVisitante] = golesVisitante;
    Invalidate(false);
}

void CInfoPartido::PaintWindow(CGFXDrawContext& dc)
{
    CRORIridow::PaintWindow(dc);
    dc.SetFont("helneb9");
    // The stadium lines need no match: they are painted before the test on m_pPartido, so a box
    // with a stadium alone shows them.
    if (m_pEstadio && *m_pEstadio) {
        dc.SetColorFG(m_aColores[kColorTitulo]);
        dc.Text(CRectangulo(45, 48, 135, 66), tx_MIXED::TX_ESTADIO, 0);
        dc.SetColorFG(m_aColores[kColorEstadio]);
        dc.Text(CRectangulo(0, 64, 193, 80), m_pEstadio, 0);
    }
    if (!m_pPartido)
        return;
    // What differs between the two sides, so that one loop paints both. The names and goals are
    // indices into m_aColores, not colours.
    struct Lado {
        uint16_t id;
        unsigned goles;
        int nombre, goles_, yNombre, yGoles, xBandera, xEscudo;
    };
    // The positions are roughly mirrored: the home badge starts at 17 with its flag at 36, the
    // away flag at 123 with its badge at 145.
    const Lado lados[2] = {
        {m_pPartido->m_nLocal, m_pPartido->m_nGolesLocal, kColorNombreLocal, kColorGolesLocal, 87, 87, 36, 17},
        {m_pPartido->m_nVisitante, m_pPartido->m_nGolesVisitante, kColorNombreVisitante, kColorGolesVisitante, 110,
         111, 123, 145},
    };
    for (const Lado& l : lados) {
        CEquipo* e = ClubPorId(l.id);
        // A side whose club is not found loses its goals, flag and badge as well as its name; the
        // other side is still painted.
        if (!e)
            continue;
        dc.SetColorFG(m_aColores[l.nombre]);
        dc.Text(CRectangulo(32, l.yNombre, 156, l.yNombre + 20), e->GetNombreCorto(), GFX_TXT_IZQUIERDA);
        if (m_bMostrarGoles) {
            char cifra[12];
            std::snprintf(cifra, sizeof(cifra), "%u", l.goles);
            dc.SetColorFG(m_aColores[l.goles_]);
            dc.Text(CRectangulo(162, l.yGoles, 185, l.yGoles + 20), cifra, GFX_TXT_IZQUIERDA);
        }
        // No country list, no flag for the country or an empty picture leaves the flag out. Any
        // other size is stretched to 30 by 20.
        if (CGFXSurface* bandera = CContextoJuego::m_pListaPaises ? CContextoJuego::m_pListaPaises->GetBandera(e->m_nPais)
                                                                  : nullptr;
            bandera && !bandera->IsEmpty())
            dc.DrawStretch(*bandera, CRectangulo(l.xBandera, 12, l.xBandera + 30, 32));
        // Drawn after the flag, so the badge lies on top where the two overlap.
        InfoPartidoEscudo(dc, e->GetEscudoNano(), l.xEscudo, 5);
    }
    // Under the names, how a drawn final was settled: the shoot-out's score or extra time.
    if (m_bMostrarGoles) {
        // The match is known to be present here, as the function has returned without one. An
        // empty text means there is nothing to add.
        const std::string desenlace = DesenlacePartido(*m_pPartido);
        if (!desenlace.empty()) {
            const CRectangulo rc(0, 134, 193, 150);
            dc.SetColorFG(dc.ColorLegible(rc, m_aColores[kColorEstadio]));
            dc.Text(rc, desenlace.c_str(), 0);
        }
    }
}

// ---- the winner panel ------------------------------------------------------------------------

void CTextoPanel::PaintWindow(CGFXDrawContext& dc)
{
    const CColor fondo = GetColorBG();
    const bool sombra = (GetFlags() & kFlagSombra) != 0;
    // The background colour has two uses: without the shadow flag it fills the window, with it it
    // colours the shadow and nothing is filled. CColor's "none" turns off both.
    if (!sombra && !fondo.EsNinguno())
        dc.FillRect(CliRect(), fondo);
    // Between the fill and the texts, so the picture is neither hidden nor covers the words.
    DibujarImagen(dc, 0, 0, 0);
    // The offset moves only the left edge; the text area gets narrower by the same amount.
    const CRectangulo rc(m_nDesplazamiento, 0, Width(), Height());
    if (sombra && !fondo.EsNinguno()) {
        // The shadow borrows the text colour of the context, which is put back before the real
        // text is drawn over it, one pixel up and to the left.
        const CColor frente = dc.GetColorFG();
        dc.SetColorFG(fondo);
        dc.Text(rc.Desplazado(1, 1), GetText());
        dc.SetColorFG(frente);
    }
    dc.Text(rc, GetText());
}

bool CPanelTexto::Crear(CRORIridow* padre, const CPunto& pos, uint16_t equipo, CColor colorNombre, bool penaltis)
{
    m_pPadre = padre;
    char titulo[256];
    std::snprintf(titulo, sizeof(titulo), "%s%s", tx_comp::TX_GANADOR, penaltis ? tx_comp::TX_PORPENALTIES : "");
    // Kept until the end, because the children are set up in any case and the result speaks for
    // the panel's window alone.
    const bool creado = Create(padre, CRectangulo(pos, CTamano(313, 150)), "", 0x800, 0) != 0;

    m_titulo.Create(this, CRectangulo(CPunto(85, 68), CTamano(158, 25)), titulo, 0x800, 0, CColor(0, 0, 0));
    m_titulo.SetFont("Helneb11", false);
    m_titulo.PonerDesplazamiento(0);
    // Added to the flags already set, so the others are kept.
    m_titulo.SetFlags(m_titulo.GetFlags() | CTextoPanel::kFlagSombra);

    // Team 0 or an unknown id may give null: the name is then an empty text and no badge window is
    // created.
    CEquipo* e = ClubPorId(equipo);
    m_nombre.Create(this, CRectangulo(CPunto(68, 95), CTamano(204, 28)), e ? e->GetNombreCorto() : "", 0x820, 0,
                    CColor(255, 255, 255), colorNombre);
    m_nombre.SetFont("Helneb11", false);
    // Leaves 175 of the 204 pixels of the window for the name.
    m_nombre.PonerDesplazamiento(29);
    m_nombre.SetFlags(m_nombre.GetFlags() | CTextoPanel::kFlagSombra);

    // The badge window takes its size from the picture, so it is created only when there is one.
    if (CGFXSurface* escudo = e ? e->GetEscudoMini() : nullptr; escudo && !escudo->IsEmpty()) {
        m_escudo.Create(this, CRectangulo(CPunto(253, 13), escudo->Size()), "", 0x800, 0);
        m_escudo.SetImage(escudo, 0, 16, 50, 0);
    }
    return creado;
}
