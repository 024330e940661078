// The match box and the team card of the cup pages.
#include "screens/competitions/widgets/cajapartido.h"

#include <cstdio>

#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "core/partido.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_pantallascompinfo.h"

// Fills the cup pages' panels from a match or a club id: clubs are looked up by id, and their
// names, goals and badges go into child controls. CPanelPartido::PonerLados walks both sides and
// calls the virtual PonerLado, where CCajaPartido places the badge and hands name and goals back
// to PonerNombreYGoles. Crear has to come before the filling calls, which write into the controls
// it makes. CFichaEquipo does the same work for one club, without a match.
CColor FondoLegibleCaja(CColor fondo, CColor texto, CColor tira)
{
    constexpr uint8_t kClaro = 128;
    // Only an exact match of the two colours is replaced; a field with no background stays without
    // one.
    if (fondo != texto || fondo.EsNinguno())
        return fondo;
    // Black on black has a grey of 0, below 128, and so gets the light panel.
    if (texto.Gris() < kClaro)
        return CColor(200, 220, 240);
    // White on white takes the strip's colour if the strip is dark; a light strip, or none, gives
    // the dark blue.
    return !tira.EsNinguno() && tira.Gris() < kClaro ? tira : CColor(20, 30, 70);
}

std::string DesenlacePartido(const CPartido& p)
{
    if (!p.m_bJugado)
        return "";
    char texto[96];
    // The shoot-out is tested before extra time, so a match with both flags set reports its
    // penalties. A level shoot-out names no winner and falls through to the extra-time test.
    if (p.m_bPenaltisJugados && p.m_nPenaltisLocal != p.m_nPenaltisVisitante) {
        const bool local = p.m_nPenaltisLocal > p.m_nPenaltisVisitante;
        const CEquipo* e = ClubPorId(local ? p.m_nLocal : p.m_nVisitante);
        char marca[48];
        // The winner's count is passed first whichever side won: 3 for the home side and 4 for the
        // visitors gives 4, then 3, after the visitors' name.
        std::snprintf(marca, sizeof marca, tx_pantallascompinfo::TEXT_FINALPENALTIS,
                      local ? p.m_nPenaltisLocal : p.m_nPenaltisVisitante,
                      local ? p.m_nPenaltisVisitante : p.m_nPenaltisLocal);
        std::snprintf(texto, sizeof texto, "%s%s", e ? e->GetNombreCorto() : "", marca);
        return texto;
    }
    if (p.m_bProrrogaJugada) {
        const int g = p.Ganador();
        // Ganador gives 1 for the home side and 2 for the visitors; with another value, or a club
        // that is not found, the line stays empty.
        const CEquipo* e = g == 1 ? ClubPorId(p.m_nLocal) : g == 2 ? ClubPorId(p.m_nVisitante) : nullptr;
        if (!e)
            return "";
        std::snprintf(texto, sizeof texto, "%s%s", e->GetNombreCorto(), tx_pantallascompinfo::TEXT_FINALPRORROGA);
        return texto;
    }
    return "";
}

// ---- the match box ----------------------------------------------------------------------

bool CCajaPartido::Crear(CRORIridow* padre, const CPunto& pos)
{
    // The children's rectangles below are relative to this box, so they hold wherever the page
    // places it.
    if (!Create(padre, CRectangulo(pos, CTamano(207, 121)), "", 0x800, 0))
        return false;
    SetFont("helneb9", false);
    m_titulo.Create(this, CRectangulo(CPunto(23, 0), CTamano(137, 15)), "", 0x820, 0);
    m_linea.Create(this, CRectangulo(CPunto(40, 32), CTamano(154, 15)), "", 0x840, 0);
    m_aNombres[0].Create(this, CRectangulo(CPunto(36, 67), CTamano(143, 20)), "", 0x820, 0);
    m_aNombres[1].Create(this, CRectangulo(CPunto(36, 88), CTamano(143, 20)), "", 0x820, 0);
    m_aGoles[0].Create(this, CRectangulo(CPunto(160, 66), CTamano(25, 20)), "", 0x800, 0);
    m_aGoles[1].Create(this, CRectangulo(CPunto(160, 86), CTamano(25, 20)), "", 0x800, 0);
    m_desenlace.Create(this, CRectangulo(CPunto(23, 108), CTamano(184, 13)), "", 0x800, 0, CColor(255, 255, 255));
    m_desenlace.SetFont("helneb9", false);
    m_linea.SetColorFG(CColor(0), false);
    m_aGoles[0].SetFont("helneb9", false);
    m_aGoles[1].SetFont("helneb9", false);
    return true;
}

void CCajaPartido::PonerLado(int lado, uint16_t equipo, unsigned goles, bool mostrarGoles)
{
    if (equipo == 0)
        return;
    CEquipo* e = ClubPorId(equipo);
    // Closed before the club is tested, so an unknown club or one without a picture does not keep
    // the previous badge.
    m_aEscudos[lado].Close();
    if (!e) {
        m_aNombres[lado].SetText("", false);
        return;
    }
    if (CGFXSurface* escudo = e->GetEscudoRidi(); escudo && !escudo->IsEmpty()) {
        const int w = escudo->Width();
        const int h = escudo->Height();
        const int cy = lado == 0 ? 74 : 97;
        // Centres the badge on x 23 and on its side's cy. The far edges are the near ones plus the
        // full size, which keeps odd sizes whole: a 31 x 40 home badge runs from 8 to 39 and from
        // 54 to 94, where 23 + 31 / 2 would end at 38.
        m_aEscudos[lado].Create(this, CRectangulo(23 - w / 2, cy - h / 2, 23 - w / 2 + w, cy - h / 2 + h), "", 0x800, 0);
        m_aEscudos[lado].SetImage(escudo, 0, 32, 50, 0);
    }
    PonerNombreYGoles(lado, *e, goles, mostrarGoles);
}

void CCajaPartido::PonerPartido(const CPartido* partido, const char* titulo, const char* subtitulo, bool mostrarGoles)
{
    PonerLados(partido, mostrarGoles);
    // A box without a title has no title strip: pages that put their own headings above the box
    // (the Intertoto finals) keep them in sight.
    m_titulo.SetText(titulo ? titulo : "", false);
    m_titulo.ShowWindow(titulo && *titulo);
    m_linea.SetText(subtitulo ? subtitulo : "", false);
    Invalidate(false);
}

// ---- a match's panel ---------------------------------------------------------------------

void CPanelPartido::PonerLados(const CPartido* partido, bool mostrarGoles)
{
    if (!partido) {
        for (int lado = 0; lado < 2; ++lado) {
            m_aEscudos[lado].Close();
            m_aNombres[lado].SetText("", false);
            m_aGoles[lado].SetText("", false);
        }
    } else {
        // Side 0 is the home club and side 1 the visitors, the index used by all the paired
        // arrays.
        PonerLado(0, partido->m_nLocal, partido->m_nGolesLocal, mostrarGoles);
        PonerLado(1, partido->m_nVisitante, partido->m_nGolesVisitante, mostrarGoles);
    }
    // A panel may leave this control uncreated. Without the goals the line is emptied too, since
    // it would give away the result.
    if (m_desenlace.IsCreated())
        m_desenlace.SetText(partido && mostrarGoles ? DesenlacePartido(*partido).c_str() : "", false);
}

void CPanelPartido::PonerNombreYGoles(int lado, const CEquipo& equipo, unsigned goles, bool mostrarGoles)
{
    m_aNombres[lado].SetText(equipo.GetNombreCorto(), false);
    if (equipo.EsHumano())
        m_aNombres[lado].SetColorFG(CColor(kColorHumano), false);
    if (mostrarGoles) {
        char texto[8];
        std::snprintf(texto, sizeof texto, "%u", goles);
        m_aGoles[lado].SetText(texto, false);
    }
}

void CPanelPartido::PonerColores(CColor fondoTitulo, CColor textoTitulo, CColor fondoGoles, CColor textoGoles,
                                 CColor fondoNombres, CColor textoNombres)
{
    m_titulo.SetColorBG(fondoTitulo, false);
    m_titulo.SetColorFG(textoTitulo, false);
    for (int lado = 0; lado < 2; ++lado) {
        // The title strip's background serves as the fallback for both fields, so white goals on
        // white take a dark strip's colour.
        m_aGoles[lado].SetColorBG(FondoLegibleCaja(fondoGoles, textoGoles, fondoTitulo), false);
        m_aGoles[lado].SetColorFG(textoGoles, false);
        m_aNombres[lado].SetColorBG(FondoLegibleCaja(fondoNombres, textoNombres, fondoTitulo), false);
        m_aNombres[lado].SetColorFG(textoNombres, false);
    }
    m_linea.SetColorFG(CColor(0, 0, 0), false);
    Invalidate(false);
}

void CCajaPartido::Close()
{
    // The children are closed before the window that holds them.
    m_titulo.Close();
    m_linea.Close();
    m_desenlace.Close();
    for (int lado = 0; lado < 2; ++lado) {
        m_aNombres[lado].Close();
        m_aGoles[lado].Close();
        m_aEscudos[lado].Close();
    }
    CRORIridow::Close();
}

// ---- the team card ------------------------------------------------------------------------

void CEtiquetaSobreFondo::PaintWindow(CGFXDrawContext& dc)
{
    CRORIridow::PaintWindow(dc);
    const int m = GetMargin();
    // The legible colour is set on the drawing context, not on the control, so the control's own
    // colour remains the first choice at the next painting. It is judged inside the margin, after
    // the base has painted and before the text is drawn.
    dc.SetColorFG(dc.ColorLegible(CRectangulo(m, m, Width() - m, Height() - m), dc.GetColorFG()));
    DibujarTexto(dc);
}

bool CFichaEquipo::Crear(CRORIridow* padre, const CPunto& pos, CColor colorExtra)
{
    if (!Create(padre, CRectangulo(pos, CTamano(251, 66)), "", 0x800, 0))
        return false;
    SetFont("helneb11", false);
    m_titulo.Create(this, CRectangulo(CPunto(51, 7), CTamano(187, 20)), "", 0x800, 0);
    m_nombre.Create(this, CRectangulo(CPunto(51, 36), CTamano(161, 15)), "", 0x800, 0);
    m_nombre.SetColorFG(CColor(0), false);
    m_extra.Create(this, CRectangulo(CPunto(39, 30), CTamano(161, 15)), "", 0x820, 0, colorExtra);
    return true;
}

void CFichaEquipo::PonerEquipo(const char* titulo, uint16_t equipo, const char* extra)
{
    m_titulo.SetText(titulo ? titulo : "", false);
    // Id 0 changes only the caption and the extra line, leaving the name and badge already shown.
    if (equipo != 0) {
        CEquipo* e = ClubPorId(equipo);
        m_escudo.Close();
        m_nombre.SetText(e ? e->GetNombreCorto() : "", false);
        CGFXSurface* escudo = e ? e->GetEscudoNano() : nullptr;
        if (escudo && !escudo->IsEmpty()) {
            // The window takes the picture's own size from a fixed corner, so badges of different
            // sizes line up at the top left, not at the centre as in the match box.
            m_escudo.Create(this, CRectangulo(CPunto(10, 6), CTamano(escudo->Width(), escudo->Height())), "", 0x800, 0);
            m_escudo.SetImage(escudo, 0, 16, 50, 0);
            m_escudo.SetImageBytes(32, 128);
        }
    }
    m_extra.SetText(extra ? extra : "", false);
    Invalidate(false);
}
