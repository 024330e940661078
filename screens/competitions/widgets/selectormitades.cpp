// The toggle between the two halves of a page of eight groups.
#include "screens/competitions/widgets/selectormitades.h"

#include <string>

#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/pasoscomunes.h"

namespace {

// A click on the child with id kIdCambiar (6) goes to CambiarGrupos, which is pure virtual, so the
// page's own selector decides what the click does. The map is chained to CGFXDialog's further
// down.
const GFXW_MSGMAP_ENTRY kMapaSelectorMitades[] = {
    GFXW_CLICK(CSelectorMitades::kIdCambiar, CSelectorMitades::CambiarGrupos),
    {0, 0, 0, nullptr},
};
void CerrarSiCreadaMitades(CRORIridow& v)
{
    if (v.IsCreated())
        v.Close();
}
}  // namespace

// Only the dialog and its button are required: if either fails the result is false. The box and
// letters may fail without stopping the build, which is why ColorearLetras and Close test each
// child before touching it.
bool CSelectorMitades::CrearSelector(CRORIridow* padre, const CDiseno& diseno)
{
    if (!Create(padre, CRectangulo(3, 141, 56, 580), "", 0x800, 0))
        return false;
    const std::string c = diseno.m_szCarpeta;
    m_off.Create((c + "bot_grupos_off.bmp").c_str(), 0, -1, GFXGetDepth());
    m_on.Create((c + "bot_grupos_on.bmp").c_str(), 0, -1, GFXGetDepth());
    m_alfa.CreateAlpha((c + "bot_grupos_alpha.bmp").c_str());
    if (!m_boton.Create(this, CRectangulo(0, 0, 53, 17), "", 0x800, kIdCambiar))
        return false;
    CGFXSurface* alfa = SiHay(m_alfa);
    if (!m_off.IsEmpty())
        m_boton.SetImage(&m_off, alfa, 0, 0, 50, 0);
    if (!m_on.IsEmpty())
        m_boton.SetImage(&m_on, alfa, 1, 0, 50, 0);
    m_imagenCaja.Create((c + "caja_selecc_grupos.bmp").c_str(), 0, -1, GFXGetDepth());
    m_alfaCaja.CreateAlpha((c + "caja_selecc_grupos_alpha.bmp").c_str());
    if (m_caja.Create(this, CRectangulo(1, 18, 54, 549), "", 0x800, 0)) {
        if (!m_imagenCaja.IsEmpty())
            m_caja.SetImage(&m_imagenCaja, SiHay(m_alfaCaja), 0, 0, 50, 0);
        // The box covers the area where the letters stand, so it goes beneath its siblings or it
        // could hide them.
        m_caja.MoveToBottom(true);
    }
    for (int i = 0; i < 8; ++i) {
        const char letra[2] = {static_cast<char>('A' + i), '\0'};
        // Letters A to D take the left column and E to H the one at x 29, sharing the four row
        // heights: i = 5 is F, at x 29 and height m_anY[1].
        const CPunto esquina(i < 4 ? diseno.m_nXIzquierda : 29, diseno.m_anY[i % 4]);
        m_aLetras[i].Create(this, CRectangulo(esquina, CTamano(23, 22)), letra, 0x800, 0);
        if (diseno.m_szFuente)
            m_aLetras[i].SetFont(diseno.m_szFuente, false);
    }
    // Starts checked to agree with m_bAlternado, which starts true.
    m_boton.SetCheck(1);
    return true;
}

void CSelectorMitades::ColorearLetras(bool segunda, const char* fuenteElegida, const char* fuenteOtra)
{
    for (int i = 0; i < 8; ++i) {
        if (!m_aLetras[i].IsCreated())
            continue;
        // True for the half on show: with segunda set, i = 5 gives false != true, so F is white,
        // while i = 2 gives true != true, so C is grey.
        const bool elegida = (i < 4) != segunda;
        // Both fonts are needed; if either is null the letters keep the font they have and only
        // the colour tells the halves apart.
        if (fuenteElegida && fuenteOtra)
            m_aLetras[i].SetFont(elegida ? fuenteElegida : fuenteOtra, false);
        m_aLetras[i].SetColorFG(elegida ? CColor(255, 255, 255) : CColor(179, 179, 179), false);
        m_aLetras[i].Invalidate(false);
    }
    // The button names the groups it brings: its pictures hold no caption, and a blank bar over the
    // letters was not seen as the way to the other four groups.
    if (m_boton.IsCreated()) {
        m_boton.SetText(segunda ? kRotuloPrimeraMitad : kRotuloSegundaMitad, false);
        m_boton.SetFont("helcb11", false);
        m_boton.SetColorFG(CColor(255, 255, 255), false);
        m_boton.Invalidate(false);
    }
}

const GFXW_MSGMAP CSelectorMitades::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kMapaSelectorMitades};

void CSelectorMitades::Close()
{
    for (int i = 7; i >= 0; --i)
        CerrarSiCreadaMitades(m_aLetras[i]);
    CerrarSiCreadaMitades(m_caja);
    CerrarSiCreadaMitades(m_boton);
    CGFXDialog::Close();
}

namespace PiezasMitades {

// Only the titles change: k = 2 in half 1 gives group 6, which NombreGrupo writes as G. The rows
// keep the old teams until the caller fills them with PonerFila.
void TitularTablas(CTablaGrupos (&tablas)[4], int mitad)
{
    for (int k = 0; k < 4; ++k)
        if (tablas[k].IsCreated()) {
            tablas[k].Titulo().m_nGrupo = k + 4 * mitad;
            tablas[k].Titulo().Invalidate(false);
        }
}

void CrearTablasYCajas(CRORIridow* padre, CTablaGrupos (&tablas)[4], CCajaPartidoGrupo (&cajas)[8])
{
    // The tables' top rows, and the matches two to a table beside them.
    static constexpr int kYTablas[4] = {139, 250, 360, 471};
    // Table k has boxes 2k and 2k + 1 beside it: table 1 at 250 goes with the boxes at 251 and
    // 307.
    static constexpr int kYCajas[8] = {139, 195, 251, 307, 362, 417, 472, 527};
    // The titles start as groups A to D; a page opening on the other half must call TitularTablas
    // afterwards.
    for (int k = 0; k < 4; ++k)
        tablas[k].Crear(padre, 63, kYTablas[k], k, 4);
    for (int i = 0; i < 8; ++i)
        cajas[i].Crear(padre, CPunto(328, kYCajas[i]));
}

void Cerrar(CSelectorMitades& selector, CCajaPartidoGrupo (&cajas)[8], CTablaGrupos (&tablas)[4])
{
    CerrarSiCreadaMitades(selector);
    for (int i = 7; i >= 0; --i)
        CerrarSiCreadaMitades(cajas[i]);
    for (int i = 3; i >= 0; --i)
        CerrarSiCreadaMitades(tablas[i]);
}

// Counts whole parts, not their children, so a complete page gives 1 + 4 + 8 = 13.
int Abiertas(const CSelectorMitades& selector, const CCajaPartidoGrupo (&cajas)[8], const CTablaGrupos (&tablas)[4])
{
    int n = selector.IsCreated() ? 1 : 0;
    for (const CTablaGrupos& t : tablas)
        n += t.IsCreated() ? 1 : 0;
    for (const CCajaPartidoGrupo& c : cajas)
        n += c.IsCreated() ? 1 : 0;
    return n;
}
}  // namespace PiezasMitades
