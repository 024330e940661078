// The progress charts' shared part: the series' crests, drop-downs and captions, and the start of
// their Init.
#include "screens/competitions/info/pantallaprogreso.h"

#include <algorithm>

#include "competitions/competicion.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "texts/tx_MIXED.h"

// Gives the progress charts their common parts: the coloured strokes and keys, the crests and
// captions, and the start of Init. A chart calls EmpezarGrafico first, since it sets the
// competition and part that the later steps read, and then fills its series through its own
// PonerSerie, which uses PonerEscudo and PonerRotulo. A choice in a drop-down comes in through
// OnEquipo and goes round by PonerSerie again. Strokes, points and keys take their colours from
// one table, so a line and its key match.
const uint32_t CPantallaProgreso::kColoresSerie[kSeries] = {0x000000, 0x00FFFF, 0xFF0000, 0xFFFFFF};

CColor CPantallaProgreso::BordeSerie(int a)
{
    // A number outside 0 to 3 is brought to the nearest series. Black gets a white rim and white a
    // black one; a tie goes to black.
    const CColor color(kColoresSerie[std::clamp(a, 0, kSeries - 1)]);
    const CColor negro(0, 0, 0), blanco(255, 255, 255);
    return GFXContraste(color, negro) >= GFXContraste(color, blanco) ? negro : blanco;
}

void CPantallaProgreso::TrazoSerie(CGFXDrawContext& dc, int a, const CPunto& desde, const CPunto& hasta)
{
    const CColor borde = BordeSerie(a);
    // The rim is the same line drawn four times, shifted one pixel each way. The coloured line
    // must come last or the rim would cover it.
    static const CPunto kLados[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    for (const CPunto& d : kLados)
        dc.Line(desde.x + d.x, desde.y + d.y, hasta.x + d.x, hasta.y + d.y, borde);
    dc.Line(desde.x, desde.y, hasta.x, hasta.y, CColor(kColoresSerie[std::clamp(a, 0, kSeries - 1)]));
}

void CPantallaProgreso::PuntoSerie(CGFXDrawContext& dc, int a, const CPunto& p)
{
    // The right and bottom edges are not painted: for x 100 the rim covers 97 to 103, seven
    // pixels, and the colour 98 to 102, five.
    dc.FillRect(CRectangulo(p.x - 3, p.y - 3, p.x + 4, p.y + 4), BordeSerie(a));
    dc.FillRect(CRectangulo(p.x - 2, p.y - 2, p.x + 3, p.y + 3), CColor(kColoresSerie[std::clamp(a, 0, kSeries - 1)]));
}

CRectangulo CPantallaProgreso::ClaveSerie(int a) const
{
    if (a < 0 || a >= kSeries || !m_aEscudos[a].IsCreated())
        return CRectangulo();
    const CRectangulo& escudo = m_aEscudos[a].GetRect();
    const int medio = (escudo.top + escudo.bottom) / 2;
    // For a crest with right edge 97, top 120 and bottom 150 the key runs from 103 to 125 across
    // and from 133 to 138 down.
    return CRectangulo(escudo.right + 6, medio - 2, escudo.right + 6 + kLargoClave, medio + 3);
}

void CPantallaProgreso::DibujarClaves(CGFXDrawContext& dc) const
{
    for (int a = 0; a < kSeries; ++a) {
        const CRectangulo rc = ClaveSerie(a);
        if (rc.IsEmpty())
            continue;
        // Three pixels of the series' colour inside its rim, thicker than a line so that the colour
        // reads at a glance.
        dc.FillRect(rc, BordeSerie(a));
        dc.FillRect(CRectangulo(rc.left + 1, rc.top + 1, rc.right - 1, rc.bottom - 1), CColor(kColoresSerie[a]));
    }
}

CPantallaProgreso::~CPantallaProgreso()
{
    // The controls are closed here, while the members and the base window still exist.
    for (int a = 0; a < kSeries; ++a) {
        m_aDesplegables[a].Close();
        m_aRotulos[a].Close();
        m_aEscudos[a].Close();
    }
}

CCompeticion* CPantallaProgreso::Competicion() const
{
    // Looked up by id on each call instead of keeping a pointer; callers check for null.
    return CompeticionListada(m_nCompeticion);
}

CListaEquipos* CPantallaProgreso::EquiposJuego()
{
    return CContextoJuego::m_pListaEquipos;
}

bool CPantallaProgreso::EmpezarGrafico(CRORIridow* padre, CEquipo* equipo, int valor, int idPantalla,
                                       const char* ayuda, const char* titulo, uint16_t& idEquipo)
{
    idEquipo = equipo ? static_cast<uint16_t>(equipo->m_nId) : 0;
    CEquipo* registro = nullptr;
    if (!CrearPantallaCompOSinEquipo(padre, equipo, idPantalla, ayuda, titulo, registro))
        return false;
    // The cast through 32 bits keeps a negative value from being sign-extended: -1 is kept as
    // 0xFFFFFFFF.
    SetData(static_cast<uintptr_t>(static_cast<uint32_t>(valor)));
    CompeticionDeValor(valor, idEquipo, m_nCompeticion, m_nGrupo);
    CCompeticion* c = Competicion();
    // At this point the base screen already exists, so false does not mean that no window was
    // created.
    if (!c || m_nGrupo < 0 || m_nGrupo >= c->GetNumGrupos())
        return false;
    if (idEquipo && !c->EsEquipoDeGrupo(m_nGrupo, idEquipo))
        idEquipo = 0;
    return true;
}

void CPantallaProgreso::CargarBarras()
{
    m_BarraOff.Create("Graficos\\botones\\Barras\\bar00_Off.bmp", 0, -1, GFXGetDepth());
    m_BarraOn.Create("Graficos\\botones\\Barras\\bar00_On.bmp", 0, -1, GFXGetDepth());
    m_BarraAlfa.CreateAlpha("Graficos\\botones\\Barras\\bar00_alpha.bmp");
}

void CPantallaProgreso::OnEquipo(CRORIridow* control)
{
    // Drop-down ids run from 1 to 4, so id 3 is series 2.
    const int a = std::clamp(static_cast<int>(control->GetId()) - 1, 0, kSeries - 1);
    const auto t = static_cast<uint16_t>(control->GetData());
    if (EquipoSerie(a) == t || !PuedeCambiarSerie(t))
        return;
    // The chosen series changes first: the others rebuild their lists from the clubs on show, and
    // would still offer this one if they went before it.
    PonerSerie(a, t);
    for (int b = 0; b < kSeries; ++b)
        if (b != a)
            PonerSerie(b, EquipoSerie(b));
}

void CPantallaProgreso::PonerEscudo(int a, CEquipo* e, const CPunto& pos, bool centrado)
{
    // The old crest goes first, so a series without a club or picture is left with none, and
    // ClaveSerie then gives it no key.
    m_aEscudos[a].Close();
    CGFXSurface* escudo = e ? e->GetEscudoMini() : nullptr;
    if (!escudo || escudo->IsEmpty())
        return;
    const int w = escudo->Width(), h = escudo->Height();
    // Centred on (82, 135), a crest of 30 by 36 starts at (67, 117).
    const int x = centrado ? pos.x - w / 2 : pos.x, y = centrado ? pos.y - h / 2 : pos.y;
    if (m_aEscudos[a].Create(this, CRectangulo(x, y, x + w, y + h), "", 2048, 0))
        m_aEscudos[a].SetImage(escudo, 0);
}

void CPantallaProgreso::PonerRotulo(int a, CEquipo* e, const CRectangulo& rc)
{
    CGFXStaticControl& r = m_aRotulos[a];
    // The caption is made anew at each change of club, so the earlier control is closed before its
    // replacement is created.
    r.Close();
    if (r.Create(this, rc, e ? e->GetNombreCorto() : tx_MIXED::TX_COMPARA, 0x810, 0, CColor(0x7BBEFF)))
        r.SetFont("helneb9", false);
}
