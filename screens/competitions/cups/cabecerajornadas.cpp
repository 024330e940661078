// The matchday of a cup header's group stage: its text and arrows.
#include "screens/competitions/cups/cabecerajornadas.h"

#include <cstdio>
#include <string>

#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_comp.h"

namespace {

// The group stages' matchday arrows, the cups' round arrows' folder.
constexpr const char* kCarpetaFlechasJornada = "Graficos\\comps\\resultados copa del rey\\Ronda1-2-3\\";

}  // namespace

// These controls are members of this class and are destroyed before the base destructor runs, so
// they are closed here; the base then closes its own controls and the header window.
CCabeceraJornadas::~CCabeceraJornadas()
{
    for (CRORIridow* v : {static_cast<CRORIridow*>(&m_jornadaSiguiente), static_cast<CRORIridow*>(&m_jornadaAnterior),
                          static_cast<CRORIridow*>(&m_textoJornada)})
        if (v->IsCreated())
            v->Close();
}

void CCabeceraJornadas::PonerJornada(int n, int ultima)
{
    char texto[64];
    std::snprintf(texto, sizeof texto, tx_comp::TX_JORN, static_cast<unsigned>(n));
    if (m_textoJornada.IsCreated())
        m_textoJornada.SetText(texto);
    m_nJornada = n;
    // With three matchdays, 1 turns off the previous arrow, 3 turns off the next one and 2 leaves
    // both on.
    ActivarFlecha(m_jornadaAnterior, n != 1);
    ActivarFlecha(m_jornadaSiguiente, n != ultima);
}

bool CCabeceraJornadas::CrearTextoJornada(const CPunto& pos)
{
    // An existing text is kept as it is, and a new position is ignored.
    if (m_textoJornada.IsCreated())
        return true;
    if (!m_textoJornada.Create(this, CRectangulo(pos, CTamano(95, 13)), "", 0x800, 0))
        return false;
    m_textoJornada.SetFont("helcb11", false);
    return true;
}

bool CCabeceraJornadas::CrearFlechasJornada(const CRectangulo& anterior, uint32_t idAnterior,
                                            const CRectangulo& siguiente, uint32_t idSiguiente)
{
    // The arrows stand outside the matchday's text, which ran under them ("Matchday 3" under the
    // left one), and the text takes a light colour that reads on the bar where it lies.
    CRectangulo a = anterior, s = siguiente;
    // Without the text the arrows stay exactly where the caller put them.
    if (m_textoJornada.IsCreated()) {
        FlechasFueraDelNombre(m_textoJornada.GetRect(), a, s);
        const CColor claro(200, 220, 240);
        const CGFXSurface* barra = GetImage(0);
        // The colour is adjusted to the part of the bar behind the text; with no bar picture the
        // plain light colour is used.
        m_textoJornada.SetColorFG(
            barra && !barra->IsEmpty() ? GFXColorLegibleEn(*barra, m_textoJornada.GetRect(), claro) : claro, false);
    }
    // Each arrow is tested on its own, so a call after a failure makes only what is still lacking.
    if (!m_jornadaAnterior.IsCreated() && !m_jornadaAnterior.Create(this, a, "", 0x800, idAnterior))
        return false;
    if (!m_jornadaSiguiente.IsCreated() && !m_jornadaSiguiente.Create(this, s, "", 0x800, idSiguiente))
        return false;
    const char* const nombres[2] = {"fle_izq", "fle_der"};
    CGFXButtonControl* botones[2] = {&m_jornadaAnterior, &m_jornadaSiguiente};
    for (int f = 0; f < 2; ++f) {
        // Surfaces 0 to 3 belong to the left arrow and 4 to 7 to the right. The masks go off then
        // on, the reverse of the round arrows' arrays in the base class.
        CGFXSurface* s = m_aFlechas + 4 * f;
        const std::string r = std::string(kCarpetaFlechasJornada) + nombres[f];
        // The off picture alone decides whether the four files are read, so later calls reuse the
        // loaded surfaces.
        if (s[0].IsEmpty()) {
            s[0].Create((r + "_off.bmp").c_str(), 0, -1, GFXGetDepth());
            s[1].Create((r + "_on.bmp").c_str(), 0, -1, GFXGetDepth());
            s[2].CreateAlpha((r + "_off_alpha.bmp").c_str());
            s[3].CreateAlpha((r + "_on_alpha.bmp").c_str());
        }
        if (!s[0].IsEmpty())
            botones[f]->SetImage(&s[0], SiHay(s[2]), 0, 0, 50, 0);
        if (!s[1].IsEmpty())
            botones[f]->SetImage(&s[1], SiHay(s[3]), 1, 0, 50, 0);
        botones[f]->MoveToTop(true);
    }
    return true;
}
