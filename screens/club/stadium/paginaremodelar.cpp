// The stadium window's remodelling page: stands (piece by piece with the modular stadium, else three
// fixed extensions), car-park storeys, equipment and services levels and catering outlets; the
// cost of the work chosen and its start after a question.
#include <algorithm>
#include <cstdio>
#include <string>

#include "app/ventanamensaje.h"
#include "club/cateringestadio.h"
#include "club/estadioequipoclub.h"
#include "core/contexto.h"
#include "core/contextopasos.h"
#include "core/dinero.h"
#include "core/equipo.h"
#include "core/formateadores.h"
#include "core/formato.h"
#include "core/opciones.h"
#include "core/textodinero.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/club/stadium/klbwinestadioneo.h"
#include "screens/imagenesboton.h"
#include "screens/pasoscomunes.h"
#include "texts/sin_contexto.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwincatering.h"
#include "texts/tx_klbwinestremodelar.h"
#include "texts/tx_klbwinestresumen.h"

namespace {

// Text colour of the narrow cost panel and of the caption under the piece, equipment or service
// shown.
const CColor kAzulPanel(0, 14, 69);
// The equipment's and the services' lists over the page's slate-blue panel: pale (black read there at
// 3:1, dark on dark), the chosen one in the tabs' yellow.
const CColor kItemNormal(220, 232, 250), kItemElegido(255, 255, 0);

// The trailing backslash matters, as file names are appended directly.
const char* const kCarpetaEstadio = "Graficos\\estadio\\";

// Where the car parks' storey buttons stand, by car park and storey.
const CPunto kPlantas[4][4] = {
    {CPunto(65, 221), CPunto(70, 196), CPunto(84, 170), CPunto(109, 154)},
    {CPunto(233, 221), CPunto(227, 196), CPunto(213, 170), CPunto(188, 154)},
    {CPunto(65, 315), CPunto(70, 341), CPunto(84, 365), CPunto(109, 382)},
    {CPunto(233, 315), CPunto(227, 341), CPunto(213, 365), CPunto(188, 382)},
};
// The car parks' names and their storeys' caption.
const CPunto kNombresParking[4] = {CPunto(14, 236), CPunto(160, 236), CPunto(14, 284), CPunto(160, 284)};

// The level buttons of an equipment or service item.
const CPunto kNiveles[4] = {CPunto(44, 352), CPunto(48, 372), CPunto(61, 394), CPunto(87, 414)};

// The catering outlets on the plan: six along the top, five down the right, six along the bottom
// and five up the left.
CPunto PuntoPuesto(int i)
{
    // Outlets run clockwise from the top left. Number 0 is at (128, 226), 5 at (268, 226), 6 at
    // (282, 256) and 10 at (282, 376).
    if (i < 6)
        return CPunto(128 + 28 * i, 226);
    if (i < 11)
        return CPunto(282, 256 + 30 * (i - 6));
    // The bottom row runs right to left, from 11 at (268, 400) to 16 at (128, 400). The left side
    // then climbs from 17 at (114, 376) to 21 at (114, 256).
    if (i < 17)
        return CPunto(268 - 28 * (i - 11), 400);
    return CPunto(114, 376 - 30 * (i - 17));
}

// The captions of the grade buttons, the stand kinds and the items.
const char* const* const kTramos[6] = {&tx_klbwinestremodelar::TX_ANF1LATERAL, &tx_klbwinestremodelar::TX_ANF1ESQ,
                                       &tx_klbwinestremodelar::TX_ANF2LATERAL, &tx_klbwinestremodelar::TX_ANF2ESQ,
                                       &tx_klbwinestremodelar::TX_ANF3LATERAL, &tx_klbwinestremodelar::TX_ANF3ESQ};
// Parallel to kTramos. Entries 0 to 2 fill the left column and 3 to 5 the right one, so the tier's
// side and corner buttons are not always next to one another.
const CPunto kPuntosTramo[6] = {CPunto(9, 141),   CPunto(9, 159),   CPunto(9, 177),
                                CPunto(163, 141), CPunto(163, 159), CPunto(163, 177)};
// The order is that of the piece slots of a tier, and the index is used directly as the slot in
// m_aPiezas. Reordering this table would put names on the wrong sides.
const char* const* const kLados[4] = {&tx_MIXED::TX_OESTE, &tx_MIXED::TX_ESTE, &tx_MIXED::TX_SUR, &tx_MIXED::TX_NORTE};
const char* const* const kEquipos[6] = {
    &tx_klbwinestremodelar::TX_FOCOSILUMINACION, &tx_klbwinestremodelar::TX_CALEFACCIONCESPED,
    &tx_klbwinestremodelar::TX_VESTUARIOS,       &tx_klbwinestremodelar::TX_MARCADORES,
    &tx_klbwinestremodelar::TX_ACCESOSALESTADIO, &tx_klbwinestremodelar::TX_ACCESOSINVALIDOS};
// Parallel to kEquipos, entry by entry.
const CPunto kPuntosEquipo[6] = {CPunto(9, 140), CPunto(7, 158), CPunto(9, 176),
                                 CPunto(9, 194), CPunto(9, 212), CPunto(9, 230)};
const char* const* const kServicios[4] = {&tx_klbwinestremodelar::TX_ENFERMERIAMAYUS,
                                          &tx_klbwinestremodelar::TX_TIENDADELCLUB, &tx_MIXED::TX_CAFETERIAS,
                                          &tx_klbwinestremodelar::TX_WC};
// The outlet kinds as the stadium keeps them: 1 bars, 2 cafés, 3 restaurants.
const char* const* const kTiposPuesto[3] = {&tx_klbwincatering::TX_CFT_BARES, &tx_klbwincatering::TX_CFT_CAFETERIAS,
                                            &tx_klbwincatering::TX_CFT_RESTAURANTES};
// Indexed by the tab number, which is also the work kind given to Orden and ObraEnCurso.
const char* const* const kPreguntas[4] = {
    &tx_klbwinestremodelar::TX_CONSTRUIR_GRADA, &tx_klbwinestremodelar::TX_CONSTRUIR_PARKING,
    &tx_klbwinestremodelar::TX_CONSTRUIR_EQUIPAMIENTO, &tx_klbwinestremodelar::TX_CONSTRUIR_SERVICIOS};
const char* const* const kPestanas[4] = {&tx_klbwinestresumen::TX_GRADAS2B, &tx_klbwinestresumen::TX_PARKING2B,
                                         &tx_klbwinestresumen::TX_EQUIPAMIENTO2B,
                                         &tx_klbwinestresumen::TX_SERVICIOS2B};

// The row of the services' level texts of a service item (the catering has none).
int FilaServicio(int item)
{
    // Closes the gap the catering leaves: item 3 uses row 2. The -1 marks an item without level
    // texts.
    switch (item) {
    case 0: return 0;
    case 1: return 1;
    case 3: return 2;
    default: return -1;
    }
}

void CargarImagen(CGFXSurface& s, const std::string& ruta)
{
    // The old picture is released first, so the same surface can be loaded again when another item
    // is chosen. If the new file fails to load, the old picture is gone all the same.
    s.Destroy();
    s.Create(ruta.c_str(), 0, -1, GFXGetDepth());
}

}  // namespace

// ---- buttons and the cost panel ----------------------------------------------------------------

int CBotonObra::Crear(CRORIridow* padre, const CRectangulo& rc, const char* texto, uint32_t id, const char* fuente)
{
    const int r = Create(padre, rc, texto, 0x800, id);
    // The font is set on a button that exists. The result of Create is handed back, with zero for
    // failure.
    if (r)
        SetFont(fuente, false);
    return r;
}

void CBotonObra::PaintWindow(CGFXDrawContext& dc)
{
    // Left edge of the caption. A 20 pixel icon on a 190 pixel button moves it to 24, while a
    // picture at least half as wide as the button leaves it at 0 and the caption is written over
    // it.
    int x = 0;
    // Image slot 2 belongs to the checked state and slot 0 to the normal one. Buttons that should
    // look the same in both states must be given their picture twice, as the Actualizar methods
    // do.
    if (const CGFXSurface* img = GetImage(GetCheck() ? 2 : 0)) {
        // A disabled button draws its picture at 128 of 256, which is half strength.
        if (const CGFXSurface* m = GetImageMask(GetCheck() ? 2 : 0))
            dc.DrawMix(*img, *m, 0, 0, IsEnabled() ? 256 : 128);
        else
            dc.DrawBitmapEx(*img, 0, 0, 0, 0, 0, IsEnabled() ? 256 : 128);
        // A small picture is an icon beside the caption; a large one is the button itself.
        if (img->Width() < Width() / 2)
            x = img->Width() + 4;
    }
    // Storey and outlet buttons have an empty caption and end here.
    if (!*GetText())
        return;
    // The caption reads on what lies beneath; a disabled one shows faded, but for the stadium's own
    // level, which is the one marked.
    const CRectangulo rc(x, 0, Width(), Height());
    // Tested before the enabled state, because the button of the level already built is disabled
    // and would otherwise come out faded.
    if (m_bPropio)
        dc.SetColorFG(dc.ColorLegible(rc, m_Marcado));
    else
        dc.SetColorFG(!IsEnabled() ? dc.ColorApagado(rc, m_Normal)
                                   : dc.ColorLegible(rc, GetCheck() && !m_bNivel ? m_Marcado : m_Normal));
    // A level chosen for the next work is framed, as a chosen extension is.
    if (m_bNivel && GetCheck() && !m_bPropio)
        for (int k = 0; k < 2; ++k)
            dc.Frame(CRectangulo(std::max(0, x - 2) + k, k, Width() - k, Height() - k), m_Marcado);
    const CGFXFontInfo* fuente = GetFont();
    const char* cara = fuente ? fuente->GetName() : "helncb12";
    // Tries the button's own face first and then the smaller ones listed, so that a long caption
    // still fits in the width left beside the icon.
    dc.SetFont(GFXFuenteQueCabe({cara, "helncb11", "helncb10", "helncr10", "helncr9"}, GetText(), rc.Width()));
    // Captions written over a large picture are centred. Those beside an icon, or with no picture,
    // are aligned left.
    dc.Text(rc, GetText(), GFX_TXT_LLENO | (x == 0 && GetImage(0) ? GFX_TXT_MEDIO : GFX_TXT_IZQUIERDA));
}

void CBotonAmpliacion::PaintWindow(CGFXDrawContext& dc)
{
    if (const CGFXSurface* img = GetImage(0))
        dc.DrawBitmapEx(*img, 0, 0, 0, 0, 0, IsEnabled() ? 256 : 128);
    if (GetCheck())
        for (int k = 0; k < 2; ++k)
            dc.Frame(CRectangulo(k, k, Width() - k, Height() - k), CColor(255, 255, 0));
    // The row indexes kAmpliaciones, so a button whose row is outside 0..2 shows its picture and
    // frame without figures.
    if (m_nFila < 0 || m_nFila > 2)
        return;
    const CPaginaRemodelar::CAmpliacion& a = CPaginaRemodelar::kAmpliaciones[m_nFila];
    char asientos[kTamTexto], precio[kTamTexto], semanas[kTamTexto];
    FormatoAsientos(asientos, static_cast<int32_t>(a.asientos));
    FormatoSemanas(semanas, static_cast<int32_t>(a.semanas));
    // The font must be selected before the price is formatted, because the text is fitted using
    // the context's current font and the width between the two 8 pixel margins.
    dc.SetFont("helneb9");
    TextoDinero(precio, a.precio, dc.GetFont(), Width() - 16);
    // Covers the three lines together, so that one colour is picked for the whole block and the
    // lines match.
    const CRectangulo rc(8, 3, Width() - 8, 39);
    const CColor blanco(255, 255, 255);
    dc.SetColorFG(IsEnabled() ? dc.ColorLegible(rc, blanco) : dc.ColorApagado(rc, blanco));
    dc.Text(CRectangulo(8, 3, Width() - 8, 15), asientos, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    dc.Text(CRectangulo(8, 15, Width() - 8, 27), precio, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    dc.Text(CRectangulo(8, 27, Width() - 8, 39), semanas, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
}

bool CPanelCosteObra::Crear(CRORIridow* pagina, bool ancho)
{
    // The layout is stored because PonerPrecio and PaintWindow both depend on it. Vaciar can run
    // before Create, since it redraws only a panel that exists.
    m_bAncho = ancho;
    Vaciar();
    // Inside the page picture's frame, its last column.
    const CRectangulo rc = ancho ? CRectangulo(0, 434, 306, 508) : CRectangulo(0, 442, 306, 508);
    return Create(pagina, rc, "", 0x800, 0) != 0;
}

void CPanelCosteObra::PonerPlazas(uint32_t n)
{
    // Zero stands for nothing to show and empties the text. The same holds for the price and the
    // weeks.
    m_sPlazas = n ? std::to_string(n) + " " + tx_klbwinestremodelar::TX_PLAZAS : std::string();
    if (IsCreated())
        Invalidate();
}

void CPanelCosteObra::PonerPrecio(double pesetas)
{
    // In the panel's face, whole where it fits in the price's column, in millions where it does not;
    // always with its unit, as the column's heading says a price but not in what.
    char texto[kTamTexto] = "";
    // The width limit follows the layout: 92 pixels is a column of the wide panel, and 300 - 98 =
    // 202 is the value column of the narrow one.
    if (pesetas > 0.0)
        TextoDineroConUnidad(texto, pesetas, GFXGetFontInfo("helncb12"), m_bAncho ? 92 : 300 - 98);
    m_sPrecio = texto;
    if (IsCreated())
        Invalidate();
}

void CPanelCosteObra::PonerSemanas(uint32_t n)
{
    // One week takes the singular word and any other number the plural.
    m_sSemanas = n ? std::to_string(n) + " " + (n == 1 ? tx_MIXED::TX_SEMANA : tx_MIXED::TX_SEMANAS) : std::string();
    if (IsCreated())
        Invalidate();
}

void CPanelCosteObra::Vaciar()
{
    m_sPlazas.clear();
    m_sPrecio.clear();
    m_sSemanas.clear();
    if (IsCreated())
        Invalidate();
}

void CPanelCosteObra::PaintWindow(CGFXDrawContext& dc)
{
    dc.SetFont("helncb12");
    const int f = GFX_TXT_LLENO | GFX_TXT_IZQUIERDA;
    if (m_bAncho) {
        const CColor titulo(17, 178, 187), valor(165, 223, 255);
        // The rows hold references to the panel's own strings, so nothing is copied. The table
        // does not outlive this call. Columns are 92 pixels wide and start at 25, 118 and 210, so
        // they do not overlap.
        const struct {
            const char* titulo;
            const std::string& valor;
            int x;
        } columnas[3] = {{tx_klbwinestremodelar::TX_PLAZAS, m_sPlazas, 25},
                         {tx_MIXED::TX_PRECIO, m_sPrecio, 118},
                         {tx_MIXED::TX_SEMANAS, m_sSemanas, 210}};
        for (const auto& c : columnas) {
            dc.SetColorFG(titulo);
            dc.Text(CRectangulo(c.x, 38, c.x + 92, 52), c.titulo, f);
            dc.SetColorFG(valor);
            dc.Text(CRectangulo(c.x, 56, c.x + 92, 70), c.valor.c_str(), f);
        }
        return;
    }
    // The narrow layout has no place for the spaces, so a number given to PonerPlazas shows in the
    // wide panel alone.
    dc.SetColorFG(kAzulPanel);
    char precio[kTamTexto];
    dc.Text(CRectangulo(7, 34, 97, 48), EtiquetaConValor(precio, tx_MIXED::TX_PRECIO, nullptr), f);
    dc.Text(CRectangulo(7, 49, 97, 63), tx_klbwinestremodelar::TX_SEMANASDOSPUNTOS, f);
    dc.Text(CRectangulo(98, 34, 300, 48), m_sPrecio.c_str(), f);
    dc.Text(CRectangulo(98, 49, 300, 63), m_sSemanas.c_str(), f);
}

// ---- the page's figures ------------------------------------------------------------------------

const CPaginaRemodelar::CAmpliacion CPaginaRemodelar::kAmpliaciones[3] = {
    {4000, 1700000000.0, 20}, {8000, 3000000000.0, 35}, {12000, 4250000000.0, 50}};

int CPaginaRemodelar::NivelesEquipo(int item)
{
    // Number of levels per item, in the order of kEquipos. Level 0 counts, so an item with 2
    // levels has a single possible improvement. An unknown item has none.
    static constexpr int kNiveles[6] = {4, 2, 3, 3, 3, 4};
    return (item >= 0 && item < 6) ? kNiveles[item] : 0;
}

int CPaginaRemodelar::NivelesServicio(int item)
{
    // In the order of kServicios. The catering's 0 means it is built outlet by outlet and has no
    // level buttons.
    static constexpr int kNiveles[4] = {3, 4, 0, 4};
    return (item >= 0 && item < 4) ? kNiveles[item] : 0;
}

int CPaginaRemodelar::CalidadPieza(uint32_t tipo)
{
    // Turns a stored piece kind into a grade 0..3: kinds 10 to 12 give 0, kind 8 gives (12 - 8) /
    // 3 = 1 and kinds 1 to 3 give 3. The range test gives -1 for an empty slot and also keeps the
    // unsigned subtraction from wrapping above 12.
    return (tipo >= 1 && tipo <= 12) ? static_cast<int>((12 - tipo) / 3) : -1;
}

bool CPaginaRemodelar::Modular() const
{
    return OpcionActiva(OPCION_ESTADIO_MODULAR);
}

uint32_t CPaginaRemodelar::AforoTotal() const
{
    // A page without a stadium counts as having no seats.
    return m_pEstadio ? m_pEstadio->m_nAforo + m_pEstadio->m_nAforoExtra : 0;
}

bool CPaginaRemodelar::ObraEnCurso(int tipo) const
{
    // With no stadium the answer is that work is under way, which keeps the ordering buttons
    // disabled without a separate test at each of them.
    if (!m_pEstadio)
        return true;
    switch (tipo) {
    case OBRA_GRADAS: return m_pEstadio->m_bActivo1 != 0;
    case OBRA_PARKING: return m_pEstadio->m_bActivo2 != 0;
    case OBRA_EQUIPAMIENTO: return m_pEstadio->m_bActivo3 != 0;
    default: return m_pEstadio->m_bActivo4 != 0;
    }
}

int32_t& CPaginaRemodelar::Orden(int tipo) const
{
    // Gives a reference into the stadium itself, so assigning to the result changes its stored
    // order. It does not test m_pEstadio, so callers must do that first, as Alternar and the
    // Accept conditions do.
    switch (tipo) {
    case OBRA_GRADAS: return m_pEstadio->m_nOrden1;
    case OBRA_PARKING: return m_pEstadio->m_nOrden2;
    case OBRA_EQUIPAMIENTO: return m_pEstadio->m_nOrden3;
    default: return m_pEstadio->m_nOrden4;
    }
}

void CPaginaRemodelar::Alternar(int tipo, int32_t valor)
{
    // A running work locks its order. The negative test takes care of CodigoPieza, which gives -1
    // when no side is selected.
    if (!m_pEstadio || ObraEnCurso(tipo) || valor < 0)
        return;
    int32_t& orden = Orden(tipo);
    // Pressing the chosen option again withdraws it, and pressing another replaces it. There is
    // one order per kind of work, so choosing a second storey or level drops the first.
    orden = orden == valor ? CEstadioEquipoClub::kSinOrden : valor;
}

// ---- building the page -------------------------------------------------------------------------

bool CPaginaRemodelar::Crear(KLBWinEstadioNeo& marco, CEquipo* equipo)
{
    // Kept so that ConfirmarObra can tell the window about a work that has begun.
    m_pMarco = &marco;
    if (!CrearPagina(marco, equipo, CRectangulo(0, 59, 309, 571)))
        return false;
    const std::string e = kCarpetaEstadio;
    char ruta[64];
    // The files are numbered from 1 and the tabs from 0.
    for (int t = 0; t < 4; ++t) {
        std::snprintf(ruta, sizeof ruta, "mainb%d.bmp", t + 1);
        CargarImagen(m_aPestanaOff[t], e + ruta);
        std::snprintf(ruta, sizeof ruta, "mainb%d_on.bmp", t + 1);
        CargarImagen(m_aPestanaOn[t], e + ruta);
    }
    CargarImagen(m_SelGradas, e + "sel_gradas.bmp");
    CargarImagen(m_PisoSi, e + "piso_1.bmp");
    CargarImagen(m_PisoNo, e + "piso_3.bmp");
    m_PisoAlfa.CreateAlpha((e + "piso_alpha.bmp").c_str());
    m_IcoAlfa.CreateAlpha((e + "ico_eq_alpha.bmp").c_str());
    // The order is that of the kinds returned by GetTipoPuesto: 0 for a free place, then the three
    // outlet kinds. ActualizarPuestos indexes the circles with that value.
    static const char* const kCirculos[4] = {"circ_mouse.bmp", "circ_bare.bmp", "circ_cafe.bmp", "circ_rest.bmp"};
    for (int i = 0; i < 4; ++i)
        CargarImagen(m_aCirculos[i], e + kCirculos[i]);
    m_CirculoAlfa.CreateAlpha((e + "circ_alpha.bmp").c_str());
    CargarImagen(m_Plano, "Graficos\\estadio\\extension\\estadio modular\\estadio serv cafet_fondo.jpg");
    CargarImagen(m_Bot.m_On, "Graficos\\botones\\General\\bot_on.bmp");
    CargarImagen(m_Bot.m_Off, "Graficos\\botones\\General\\bot_off.bmp");
    m_Bot.m_OnAlfa.CreateAlpha("Graficos\\botones\\General\\bot_on_alpha.bmp");
    m_Bot.m_OffAlfa.CreateAlpha("Graficos\\botones\\General\\bot_off_alpha.bmp");

    // The tabs form a two by two grid: 0 at (23, 60), 1 at (162, 60), 2 at (23, 96) and 3 at (162,
    // 96). If a tab's picture did not load, it takes 124 by 32 pixels.
    for (int t = 0; t < 4; ++t) {
        CBotonObra& b = m_aPestanas[t];
        const CPunto p = t % 2 == 0 ? CPunto(23, t < 2 ? 60 : 96) : CPunto(162, t < 2 ? 60 : 96);
        const int ancho = m_aPestanaOff[t].IsEmpty() ? 124 : m_aPestanaOff[t].Width();
        const int alto = m_aPestanaOff[t].IsEmpty() ? 32 : m_aPestanaOff[t].Height();
        b.Crear(this, CRectangulo(p.x, p.y, p.x + ancho, p.y + alto), *kPestanas[t], kIdPestana0 + t);
        b.PonerColores(CColor(200, 220, 240), CColor(255, 255, 0));
        PonerImagenesBoton(b, m_aPestanaOff[t], nullptr, m_aPestanaOn[t], nullptr);
    }
    // Comes last, because it marks the tab buttons and uses the pictures loaded above.
    MostrarPestana(0);
    return true;
}

void CPaginaRemodelar::CerrarControles()
{
    ::CerrarControles(m_aAmpliaciones, m_aTramos, m_aLados, m_aCalidades, m_aNiveles, m_aTiposPuesto, m_aPlantas,
                      m_aItems, m_aPuestos, m_Aceptar, m_Panel);
}

void CPaginaRemodelar::CrearPanel(bool ancho)
{
    m_Panel.Crear(this, ancho);
    // Over the panel, which lets presses through to it.
    const auto [aw, ah] = TamanoDe(m_Bot.m_Off, CTamano(95, 34));
    // Aligned by its right edge to kDerechaPanel, so a wider button picture grows to the left.
    m_Aceptar.Crear(this, CRectangulo(kDerechaPanel - aw, 442, kDerechaPanel, 442 + ah), tx_MIXED::TX_ACEPTAR, 0x800, kIdAceptar,
                    CColor(255, 255, 255));
    m_Aceptar.SetFont("helncb12", false);
    m_Bot.Poner(m_Aceptar);
}

void CPaginaRemodelar::MostrarPestana(int pestana)
{
    // The previous tab's controls go first. Equipment and services share m_aItems and m_aNiveles,
    // so these must be closed before they are created again with other identifiers.
    CerrarControles();
    m_nPestana = std::clamp(pestana, 0, 3);
    m_pImagen = m_pFondos ? &m_pFondos[m_nPestana] : nullptr;
    for (int t = 0; t < 4; ++t)
        m_aPestanas[t].SetCheck(t == m_nPestana ? 1 : 0);
    // The selection restarts on each tab change. Orders live in the stadium and are not reset
    // here, so an option chosen but not yet accepted is found again on coming back.
    m_nItem = 0;
    m_nGrada = 0;
    m_bEsquinas = false;
    m_nLado = 0;
    m_nPuesto = -1;
    m_sVista.clear();
    // The panel and the Accept button must exist before the tab's content, whose methods enable or
    // disable Accept. The parking tab is the one with the wide layout.
    CrearPanel(m_nPestana == OBRA_PARKING);
    switch (m_nPestana) {
    case OBRA_GRADAS:
        if (Modular())
            MostrarGradas();
        else
            MostrarAmpliaciones();
        break;
    case OBRA_PARKING: MostrarParkings(); break;
    case OBRA_EQUIPAMIENTO:
        // The item buttons are created here once per visit. MostrarEquipamiento runs again at each
        // choice and just moves the mark.
        for (int i = 0; i < 6; ++i) {
            m_aItems[i].Crear(this, CRectangulo(kPuntosEquipo[i].x, kPuntosEquipo[i].y, kPuntosEquipo[i].x + 160,
                                                kPuntosEquipo[i].y + 17),
                              *kEquipos[i], kIdEquipo0 + i);
            m_aItems[i].PonerColores(kItemNormal, kItemElegido);
        }
        MostrarEquipamiento();
        break;
    default:
        for (int i = 0; i < 4; ++i) {
            m_aItems[i].Crear(this, CRectangulo(9, 140 + 18 * i, 169, 157 + 18 * i), *kServicios[i], kIdServicio0 + i);
            m_aItems[i].PonerColores(kItemNormal, kItemElegido);
        }
        MostrarServicio();
        break;
    }
    // Must follow the tab's set-up, since the cost depends on the tab and item now selected.
    ActualizarCoste();
    Invalidate();
}

// ---- stands --------------------------------------------------------------------------------------

void CPaginaRemodelar::MostrarAmpliaciones()
{
    static const int kY[3] = {187, 280, 373};
    for (int i = 0; i < 3; ++i) {
        CBotonAmpliacion& b = m_aAmpliaciones[i];
        b.m_nFila = i;
        b.Create(this, CRectangulo(39, kY[i], 39 + 190, kY[i] + 42), "", 0x800, kIdAmpliacion0 + i);
        if (!m_SelGradas.IsEmpty())
            b.SetImage(&m_SelGradas, nullptr, 0);
    }
    for (int i = 0; i < 3; ++i) {
        CBotonAmpliacion& b = m_aAmpliaciones[i];
        // An extension is offered while the present total plus its seats does not go over the
        // ceiling; reaching it exactly is allowed.
        const bool cabe = AforoTotal() + kAmpliaciones[i].asientos <= kTopeAforo;
        b.Enable(cabe && !ObraEnCurso(OBRA_GRADAS));
        // The stadium keeps the button's identifier as the order of a fixed extension, so the mark
        // can be restored from the order alone.
        b.SetCheck(m_pEstadio && Orden(OBRA_GRADAS) == static_cast<int32_t>(kIdAmpliacion0 + i));
    }
    // The stand order can hold either an extension identifier or a modular piece code. The range
    // test accepts the first kind, and ActualizarCalidad does the reverse with codes below 75.
    m_Aceptar.Enable(m_pEstadio && Orden(OBRA_GRADAS) >= static_cast<int32_t>(kIdAmpliacion0) &&
                         Orden(OBRA_GRADAS) < static_cast<int32_t>(kIdAmpliacion0 + 3) && !ObraEnCurso(OBRA_GRADAS));
}

void CPaginaRemodelar::MostrarGradas()
{
    for (int i = 0; i < 6; ++i) {
        CBotonObra& b = m_aTramos[i];
        b.Crear(this, CRectangulo(kPuntosTramo[i].x, kPuntosTramo[i].y, kPuntosTramo[i].x + 150, kPuntosTramo[i].y + 17),
                *kTramos[i], kIdTramo0 + i);
    }
    for (int l = 0; l < 4; ++l) {
        CBotonObra& b = m_aLados[l];
        b.Crear(this, CRectangulo(8, 206 + 18 * l, 88, 223 + 18 * l), *kLados[l], kIdLado0 + l);
    }
    for (int g = 0; g < 4; ++g) {
        CBotonObra& b = m_aCalidades[g];
        b.Crear(this, CRectangulo(110, 338 + 22 * g, 250, 357 + 22 * g), tx_MIXED::TX_CORTO_ASIENTO[g],
                kIdCalidad0 + g);
    }
    auto piezas = [&](int grada) { return m_pEstadio ? m_pEstadio->m_aGradas[grada].ContarPiezas() : 0; };
    // Corners open once their tier counts four pieces, and the sides of the next tier once the
    // tier below counts one. With two pieces in the first tier and nothing above, just entries 0
    // and 2 are enabled.
    const bool activos[6] = {true, piezas(0) >= 4, piezas(0) >= 1, piezas(1) >= 4, piezas(1) >= 1, piezas(2) >= 4};
    for (int i = 0; i < 6; ++i)
        m_aTramos[i].Enable(activos[i]);
    // The first entry is enabled in any stadium, so it can be selected without a test.
    ElegirTramo(kIdTramo0);
}

void CPaginaRemodelar::ElegirTramo(uint32_t id)
{
    // Also reached with an identifier worked out by the caller, hence the range test before it is
    // used as an index.
    const int indice = static_cast<int>(id - kIdTramo0);
    if (indice < 0 || indice > 5)
        return;
    // Buttons alternate side and corner for each tier: index 3 gives tier 1 with corners, and
    // index 4 gives tier 2 with sides.
    m_nGrada = indice / 2;
    m_bEsquinas = indice % 2 == 1;
    for (int i = 0; i < 6; ++i)
        m_aTramos[i].SetCheck(i == indice ? 1 : 0);
    // The first side that may be built becomes the selected one. It stays at -1 for corners, where
    // the side buttons are disabled, and also when no side is available.
    m_nLado = -1;
    for (int l = 0; l < 4; ++l) {
        // A side of a higher tier stands on the same side of the tier below.
        const bool activo = !m_bEsquinas && (m_nGrada == 0 || (m_pEstadio && m_pEstadio->m_aGradas[m_nGrada - 1]
                                                                                      .m_aPiezas[l]
                                                                                      .m_nTipo != 0));
        m_aLados[l].Enable(activo);
        if (activo && m_nLado < 0)
            m_nLado = l;
    }
    MostrarLado();
}

void CPaginaRemodelar::ElegirLado(int lado)
{
    // Corners have no sides to choose, and a side with nothing beneath it is disabled, so both
    // cases leave the selection as it was.
    if (m_bEsquinas || lado < 0 || lado > 3 || !m_aLados[lado].IsEnabled())
        return;
    m_nLado = lado;
    MostrarLado();
}

void CPaginaRemodelar::MostrarLado()
{
    // With m_nLado at -1 no side ends up marked, which is the state wanted for corners.
    for (int l = 0; l < 4; ++l)
        m_aLados[l].SetCheck(l == m_nLado ? 1 : 0);
    ActualizarCalidad();
    ActualizarVista();
    Invalidate();
}

int CPaginaRemodelar::CodigoPieza(int calidad) const
{
    // Corners use slot 4. With sides selected but none available the slot is -1 and there is no
    // code.
    const int posicion = m_bEsquinas ? 4 : m_nLado;
    if (posicion < 0 || calidad < 0 || calidad > 3)
        return -1;
    // Packs tier, slot and grade in steps of five. Tier 1, west, grade 2 gives (1 * 5 + 0) * 5 + 2
    // = 27, and tier 1, corners, grade 3 gives 48. The highest is 73, inside the limit of 75 used
    // for piece codes. DecodificarPiezaGrada reads these codes, so the packing has to match it.
    return (m_nGrada * 5 + posicion) * 5 + calidad;
}

void CPaginaRemodelar::ActualizarCalidad()
{
    const int posicion = m_bEsquinas ? 4 : m_nLado;
    // Grade already standing in the slot, or -1 when it is empty.
    const int construida =
        (m_pEstadio && posicion >= 0) ? CalidadPieza(m_pEstadio->m_aGradas[m_nGrada].m_aPiezas[posicion].m_nTipo) : -1;
    const std::string e = kCarpetaEstadio;
    // The grade icons: 1 while the grade can be chosen, 3 while it cannot.
    CargarImagen(m_aIconosNivel[0], e + "ico_eq4_pas1.bmp");
    // Reloaded at each call because ActualizarNiveles keeps its own icons in the same three
    // surfaces. Index 1 is not used for the grades.
    CargarImagen(m_aIconosNivel[2], e + "ico_eq4_pas3.bmp");
    CGFXSurface* mascara = SiHay(m_IcoAlfa);
    for (int g = 0; g < 4; ++g) {
        CBotonObra& b = m_aCalidades[g];
        const int codigo = CodigoPieza(g);
        // A stand can only be improved. Grade 1 built leaves 2 and 3 open, and an empty slot,
        // being -1, opens the four grades.
        const bool activo = codigo >= 0 && g >= construida + 1 && !ObraEnCurso(OBRA_GRADAS);
        b.Enable(activo);
        b.SetCheck(codigo >= 0 && m_pEstadio && Orden(OBRA_GRADAS) == codigo);
        CGFXSurface& icono = m_aIconosNivel[activo ? 0 : 2];
        if (!icono.IsEmpty()) {
            // The same icon goes in both image slots, or a marked grade would have no icon to
            // draw.
            b.SetImage(&icono, mascara, 0);
            b.SetImage(&icono, mascara, 2);
        }
        b.Invalidate();
    }
    // Depends on the order and not on the slot in view: after choosing a piece and moving to
    // another side, Accept still refers to that piece although no grade is marked.
    m_Aceptar.Enable(m_pEstadio && Orden(OBRA_GRADAS) >= 0 && Orden(OBRA_GRADAS) < 75 && !ObraEnCurso(OBRA_GRADAS));
}

void CPaginaRemodelar::ActualizarVista()
{
    // Emptied first, so that the early returns below leave no preview of another slot.
    m_sVista.clear();
    m_Vista.Destroy();
    m_VistaAlfa.Destroy();
    const int posicion = m_bEsquinas ? 4 : m_nLado;
    if (!m_pEstadio || posicion < 0)
        return;
    // Number of the grade in the picture's name, from 1 to 4. Zero means there is nothing to show.
    int numero = 0;
    int grada = 0, nivel = 0, pos = 0;
    bool lado = false;
    const int32_t orden = Orden(OBRA_GRADAS);
    // The piece chosen for this slot, else the piece built there.
    if (DecodificarPiezaGrada(orden, grada, nivel, lado, pos) && grada == m_nGrada && (lado ? pos : 4) == posicion)
        numero = nivel + 1;
    else
        numero = CalidadPieza(m_pEstadio->m_aGradas[m_nGrada].m_aPiezas[posicion].m_nTipo) + 1;
    // An empty slot gives -1 + 1 = 0 and stays without a preview.
    if (numero <= 0)
        return;
    const char* carpeta = "Graficos\\estadio\\extension\\estadio modular\\piezas laterales\\";
    char ruta[256], alfa[256];
    // Tier 1, sides, grade number 3 gives anfi2_late_c3.bmp. As in the viewer, the mask is shared
    // by the grades and its name has no number for them.
    std::snprintf(ruta, sizeof ruta, m_bEsquinas ? "%sanfi%d_esqui_c%d.bmp" : "%sanfi%d_late_c%d.bmp", carpeta,
                  m_nGrada + 1, numero);
    std::snprintf(alfa, sizeof alfa, m_bEsquinas ? "%sanfi%d_esqui_alpha.bmp" : "%sanfi%d_late_alpha.bmp", carpeta,
                  m_nGrada + 1);
    m_sVista = ruta;
    CargarImagen(m_Vista, ruta);
    m_VistaAlfa.CreateAlpha(alfa);
}

// ---- car parks, equipment and services ------------------------------------------------------

void CPaginaRemodelar::MostrarParkings()
{
    for (int k = 0; k < 4; ++k)
        for (int j = 0; j < 4; ++j) {
            // Car park k and storey j share one index, 4 * k + j, for the array and for the
            // identifier. Storey 2 of car park 1 is number 6.
            CBotonObra& b = m_aPlantas[4 * k + j];
            const auto [ancho, alto] = TamanoDe(m_PisoNo, CTamano(22, 14));
            b.Crear(this, CRectangulo(kPlantas[k][j].x, kPlantas[k][j].y, kPlantas[k][j].x + ancho, kPlantas[k][j].y + alto),
                    "", kIdPlanta0 + 4 * k + j);
        }
    ActualizarParkings();
}

void CPaginaRemodelar::ActualizarParkings()
{
    for (int k = 0; k < 4; ++k) {
        // Capped at 4 because there are four buttons per car park. With no stadium it is taken as
        // full, so no storey can be ordered.
        const int plantas = m_pEstadio ? static_cast<int>(std::min<uint32_t>(m_pEstadio->m_anAmpliaciones[k], 4)) : 4;
        for (int j = 0; j < 4; ++j) {
            CBotonObra& b = m_aPlantas[4 * k + j];
            CGFXSurface& img = j < plantas ? m_PisoSi : m_PisoNo;
            if (!img.IsEmpty()) {
                b.SetImage(&img, SiHay(m_PisoAlfa), 0);
                b.SetImage(&img, SiHay(m_PisoAlfa), 2);
            }
            // Storeys are built from the bottom up. With 2 built, j = 0 and 1 show the built
            // picture and j = 2 is the one that can be pressed. With 4 built no j matches and the
            // car park is closed.
            b.Enable(j == plantas && !ObraEnCurso(OBRA_PARKING));
            // The order holds the identifier of the storey's button, so comparing the two is
            // enough to restore the mark.
            b.SetCheck(m_pEstadio && Orden(OBRA_PARKING) == static_cast<int32_t>(b.GetId()));
            b.Invalidate();
        }
    }
    m_Aceptar.Enable(m_pEstadio && Orden(OBRA_PARKING) >= static_cast<int32_t>(kIdPlanta0) && !ObraEnCurso(OBRA_PARKING));
}

void CPaginaRemodelar::MostrarEquipamiento()
{
    for (int i = 0; i < 6; ++i)
        m_aItems[i].SetCheck(i == m_nItem ? 1 : 0);
    char ruta[64];
    // Item 0 uses picture 1.
    std::snprintf(ruta, sizeof ruta, "ico_equip%d.bmp", m_nItem + 1);
    CargarImagen(m_Icono, std::string(kCarpetaEstadio) + ruta);
    ActualizarNiveles();
}

void CPaginaRemodelar::MostrarServicio()
{
    for (int i = 0; i < 4; ++i)
        m_aItems[i].SetCheck(i == m_nItem ? 1 : 0);
    // The catering plan and the level buttons take turns on this tab, so both sets are closed
    // before either is shown. Without this the controls of the last item would remain over the new
    // one.
    for (auto& b : m_aNiveles)
        if (b.IsCreated())
            b.Close();
    for (auto& b : m_aPuestos)
        if (b.IsCreated())
            b.Close();
    for (auto& b : m_aTiposPuesto)
        if (b.IsCreated())
            b.Close();
    char ruta[64];
    std::snprintf(ruta, sizeof ruta, "ico_serv%d.bmp", m_nItem + 1);
    CargarImagen(m_Icono, std::string(kCarpetaEstadio) + ruta);
    // The catering item goes to the outlet plan and leaves here without level buttons.
    if (m_nItem == kItemCatering)
        MostrarPuestos();
    else
        ActualizarNiveles();
}

void CPaginaRemodelar::ActualizarNiveles()
{
    const bool equipo = m_nPestana == OBRA_EQUIPAMIENTO;
    const int tipo = equipo ? OBRA_EQUIPAMIENTO : OBRA_SERVICIOS;
    const int niveles = equipo ? NivelesEquipo(m_nItem) : NivelesServicio(m_nItem);
    int actual = 0;
    // FilaServicio turns the item into its row, leaving the catering out. Without a stadium the
    // level stays at 0.
    if (m_pEstadio)
        actual = equipo ? NivelEquipamiento(*m_pEstadio, m_nItem) : NivelServicio(*m_pEstadio, FilaServicio(m_nItem));
    // Four identifiers are set aside per item, even for those with fewer levels. Item 2, level 3
    // is the first identifier plus 11, and ActualizarCoste undoes it with 11 / 4 = 2 and 11 % 4 =
    // 3.
    const uint32_t base = (equipo ? kIdNivelEquipo0 : kIdNivelServicio0) + 4 * static_cast<uint32_t>(m_nItem);
    // An outlet being built holds up the services' levels too.
    const bool libre = !ObraEnCurso(tipo) && (equipo || (m_pEstadio && m_pEstadio->m_nPuestoEnObras < 0));
    const std::string e = kCarpetaEstadio;
    char ruta[64];
    for (int l = 0; l < 3; ++l) {
        std::snprintf(ruta, sizeof ruta, equipo ? "ico_eq%d_pas%d.bmp" : "ico_serv%d_pas%d.bmp", m_nItem + 1, l + 1);
        CargarImagen(m_aIconosNivel[l], e + ruta);
    }
    // The buttons are made again at each call, because captions, identifiers and their number
    // depend on the item. Closing comes before the count test, so levels the new item lacks
    // disappear.
    for (int l = 0; l < 4; ++l) {
        CBotonObra& b = m_aNiveles[l];
        if (b.IsCreated())
            b.Close();
        if (l >= niveles)
            continue;
        const char* texto = equipo ? TextoNivelEquipamiento(m_nItem, l) : TextoNivelServicio(FilaServicio(m_nItem), l);
        b.Crear(this, CRectangulo(kNiveles[l].x, kNiveles[l].y, kNiveles[l].x + 190, kNiveles[l].y + 19), texto,
                base + l);
        // The stadium's own level stands out in the list's yellow; the next one, the only one that can
        // be ordered, reads pale as the items do.
        b.PonerColores(kItemNormal, kItemElegido);
        // Clamped so that a stored level beyond the item's last one still marks a button.
        b.PonerNivel(l == std::clamp(actual, 0, niveles - 1));
        // The level's icon: 1 built, 2 the next one, 3 not yet.
        CGFXSurface& icono = m_aIconosNivel[l <= actual ? 0 : (l == actual + 1 ? 1 : 2)];
        if (!icono.IsEmpty()) {
            b.SetImage(&icono, SiHay(m_IcoAlfa), 0);
            b.SetImage(&icono, SiHay(m_IcoAlfa), 2);
        }
        // Levels go up one at a time. At level 1 of 4, button 2 is enabled while 0, 1 and 3 are
        // not. At the top level none is.
        b.Enable(l == actual + 1 && libre);
        // Identifiers differ between items, so an order for another item of the tab marks nothing
        // here.
        b.SetCheck(m_pEstadio && Orden(tipo) == static_cast<int32_t>(base + l));
    }
    // An order counts for the whole tab, so Accept stays enabled while the user looks at other
    // items.
    m_Aceptar.Enable(m_pEstadio && Orden(tipo) != CEstadioEquipoClub::kSinOrden && !ObraEnCurso(tipo));
    Invalidate();
}

void CPaginaRemodelar::MostrarPuestos()
{
    // The button is four pixels wider than the circle and as tall as it is wide, which gives a
    // small picture a little more room for the press.
    const int ancho = m_aCirculos[0].IsEmpty() ? 9 : m_aCirculos[0].Width() + 4;
    for (int i = 0; i < CCateringEstadio::kNumPuestos; ++i) {
        const CPunto p = PuntoPuesto(i);
        m_aPuestos[i].Crear(this, CRectangulo(p.x, p.y, p.x + ancho, p.y + ancho), "", kIdPuesto0 + i);
    }
    static const CPunto kTipos[3] = {CPunto(43, 333), CPunto(34, 354), CPunto(28, 377)};
    for (int t = 0; t < 3; ++t) {
        CBotonObra& b = m_aTiposPuesto[t];
        b.Crear(this, CRectangulo(kTipos[t].x, kTipos[t].y, 108, kTipos[t].y + 18), *kTiposPuesto[t],
                kIdTipoPuesto0 + t, "helncb10");
        b.PonerColores(CColor(255, 255, 255), CColor(255, 255, 0));
    }
    // Pictures, marks and enabled states are set by the update method, which runs again after each
    // press without creating anything.
    ActualizarPuestos();
}

void CPaginaRemodelar::ActualizarPuestos()
{
    // One outlet is built at a time: while m_nPuestoEnObras holds a place, the others cannot be
    // chosen. No stadium counts as busy.
    const bool enObras = !m_pEstadio || m_pEstadio->m_nPuestoEnObras >= 0;
    const uint32_t aforo = AforoTotal();
    for (int i = 0; i < CCateringEstadio::kNumPuestos; ++i) {
        CBotonObra& b = m_aPuestos[i];
        // Clamped because it indexes the four circle pictures.
        const int tipo = m_pEstadio ? std::clamp(m_pEstadio->m_Catering.GetTipoPuesto(i), 0, 3) : 0;
        CGFXSurface& img = m_aCirculos[tipo];
        if (!img.IsEmpty()) {
            b.SetImage(&img, SiHay(m_CirculoAlfa), 0);
            b.SetImage(&img, SiHay(m_CirculoAlfa), 2);
        }
        // The place must be empty and also pass the catering's own check for the current capacity,
        // which answers 0 when there is no objection.
        const bool libre = m_pEstadio && tipo == 0 &&
                           m_pEstadio->m_Catering.ComprobarPuesto(1, i, static_cast<int>(aforo)) == 0;
        b.Enable(libre && !enObras);
        // Marks both the place being built and the one just picked.
        b.SetCheck((m_pEstadio && m_pEstadio->m_nPuestoEnObras == i) || m_nPuesto == i);
        b.Invalidate();
    }
    // The kind is kept between tabs, unlike the place, and is brought back into range before it is
    // used.
    if (m_nTipoPuesto < 0 || m_nTipoPuesto > 2)
        m_nTipoPuesto = 0;
    for (int t = 0; t < 3; ++t) {
        m_aTiposPuesto[t].Enable(!enObras);
        m_aTiposPuesto[t].SetCheck(t == m_nTipoPuesto ? 1 : 0);
        m_aTiposPuesto[t].Invalidate();
    }
    // Needs a place picked. The kind has a value at this point in any case.
    m_Aceptar.Enable(!enObras && m_nPuesto >= 0);
}

// ---- commands ----------------------------------------------------------------------------------

bool CPaginaRemodelar::Comando(uint32_t id)
{
    // Only a control the page shows enabled acts.
    CRORIridow* control = id == kIdAceptar ? static_cast<CRORIridow*>(&m_Aceptar) : nullptr;
    // Finds the control that owns the identifier by its position in the group. Unsigned arithmetic
    // is fine here because the lower bound is tested first.
    auto buscar = [&](CBotonObra* grupo, int n, uint32_t primero) {
        if (id >= primero && id < primero + static_cast<uint32_t>(n))
            control = &grupo[id - primero];
    };
    buscar(m_aPestanas, 4, kIdPestana0);
    buscar(m_aTramos, 6, kIdTramo0);
    buscar(m_aLados, 4, kIdLado0);
    buscar(m_aCalidades, 4, kIdCalidad0);
    buscar(m_aPlantas, 16, kIdPlanta0);
    // m_aItems serves two tabs under two sets of identifiers. A group size of 0 turns the search
    // off for the tab that is not showing.
    buscar(m_aItems, m_nPestana == OBRA_EQUIPAMIENTO ? 6 : 0, kIdEquipo0);
    buscar(m_aItems, m_nPestana == OBRA_SERVICIOS ? 4 : 0, kIdServicio0);
    // Limited to the four identifiers of the selected item, as m_aNiveles holds the buttons of
    // that item alone.
    buscar(m_aNiveles, 4, (m_nPestana == OBRA_EQUIPAMIENTO ? kIdNivelEquipo0 : kIdNivelServicio0) + 4 * m_nItem);
    buscar(m_aPuestos, CCateringEstadio::kNumPuestos, kIdPuesto0);
    buscar(m_aTiposPuesto, 3, kIdTipoPuesto0);
    if (id >= kIdAmpliacion0 && id < kIdAmpliacion0 + 3)
        control = &m_aAmpliaciones[id - kIdAmpliacion0];
    // Controls of other tabs still exist as members after being closed, hence the test that they
    // are created. Comparing the identifier makes sure the button found is the one that was asked
    // for.
    if (!control || !control->IsCreated() || !control->IsEnabled() || control->GetId() != id)
        return false;

    // Leaves early because MostrarPestana already refreshes the cost and redraws the page.
    if (id >= kIdPestana0 && id < kIdPestana0 + 4) {
        MostrarPestana(static_cast<int>(id - kIdPestana0));
        return true;
    }
    if (id == kIdAceptar) {
        ConfirmarObra();
    } else if (id >= kIdAmpliacion0 && id < kIdAmpliacion0 + 3) {
        // For extensions, storeys and levels the identifier itself is stored as the order. Stand
        // pieces use the packed code from CodigoPieza.
        Alternar(OBRA_GRADAS, static_cast<int32_t>(id));
        MostrarAmpliaciones();
    } else if (id >= kIdPlanta0 && id < kIdPlanta0 + 16) {
        Alternar(OBRA_PARKING, static_cast<int32_t>(id));
        ActualizarParkings();
    } else if (m_nPestana == OBRA_EQUIPAMIENTO && id >= kIdEquipo0 && id < kIdEquipo0 + 6) {
        m_nItem = static_cast<int>(id - kIdEquipo0);
        MostrarEquipamiento();
    } else if (m_nPestana == OBRA_SERVICIOS && id >= kIdServicio0 && id < kIdServicio0 + 4) {
        m_nItem = static_cast<int>(id - kIdServicio0);
        MostrarServicio();
    } else if (id >= kIdTramo0 && id < kIdTramo0 + 6) {
        ElegirTramo(id);
    } else if (id >= kIdLado0 && id < kIdLado0 + 4) {
        ElegirLado(static_cast<int>(id - kIdLado0));
    } else if (id >= kIdCalidad0 && id < kIdCalidad0 + 4) {
        Alternar(OBRA_GRADAS, CodigoPieza(static_cast<int>(id - kIdCalidad0)));
        // Both are needed: the first moves the mark, the second replaces the preview with the
        // piece chosen or, if it was withdrawn, with the one built.
        ActualizarCalidad();
        ActualizarVista();
    } else if (id >= kIdNivelEquipo0 && id < kIdNivelEquipo0 + 24) {
        // The range of 24 is six items by four identifiers. For services it is 16, which is four
        // by four.
        Alternar(OBRA_EQUIPAMIENTO, static_cast<int32_t>(id));
        ActualizarNiveles();
    } else if (id >= kIdNivelServicio0 && id < kIdNivelServicio0 + 16) {
        Alternar(OBRA_SERVICIOS, static_cast<int32_t>(id));
        ActualizarNiveles();
    } else if (id >= kIdPuesto0 && id < kIdPuesto0 + CCateringEstadio::kNumPuestos) {
        const int puesto = static_cast<int>(id - kIdPuesto0);
        // A second press on the same place lets it go. Unlike the other works, the choice stays in
        // the page and reaches the stadium when it is accepted.
        m_nPuesto = m_nPuesto == puesto ? -1 : puesto;
        ActualizarPuestos();
    } else if (id >= kIdTipoPuesto0 && id < kIdTipoPuesto0 + 3) {
        m_nTipoPuesto = static_cast<int>(id - kIdTipoPuesto0);
        ActualizarPuestos();
    }
    // Shared by the branches above, since nearly any of them can change what the next work would
    // cost.
    ActualizarCoste();
    Invalidate();
    return true;
}

void CPaginaRemodelar::ActualizarCoste()
{
    // Emptied first, so each early return below leaves a blank panel instead of the figures of the
    // last choice.
    m_Panel.Vaciar();
    if (!m_pEstadio)
        return;
    // The tab number doubles as the kind of work, so this is the order of the tab in view.
    const int32_t orden = Orden(m_nPestana);
    switch (m_nPestana) {
    case OBRA_GRADAS: {
        if (orden == CEstadioEquipoClub::kSinOrden)
            return;
        if (Modular()) {
            int grada = 0, nivel = 0, posicion = 0;
            bool lado = false;
            // A value that is not a piece code, such as an extension identifier, shows no cost.
            if (!DecodificarPiezaGrada(orden, grada, nivel, lado, posicion))
                return;
            m_Panel.PonerPrecio(CosteObraGrada(nivel, lado, posicion));
            m_Panel.PonerSemanas(SemanasObraGrada(nivel, lado, posicion));
        } else if (orden >= static_cast<int32_t>(kIdAmpliacion0) && orden < static_cast<int32_t>(kIdAmpliacion0 + 3)) {
            // The range test just above guards this subtraction, as the order may also be a piece
            // code.
            const CAmpliacion& a = kAmpliaciones[orden - kIdAmpliacion0];
            m_Panel.PonerPrecio(a.precio);
            m_Panel.PonerSemanas(a.semanas);
        }
        return;
    }
    case OBRA_PARKING:
        if (orden == CEstadioEquipoClub::kSinOrden)
            return;
        // The figure shows because this tab has the wide panel. The cost does not depend on which
        // car park or storey was chosen.
        m_Panel.PonerPlazas(500);
        m_Panel.PonerPrecio(CosteObraEstadio(2, 0, 0));
        m_Panel.PonerSemanas(SemanasObraEstadio(2, 0, 0));
        return;
    case OBRA_EQUIPAMIENTO: {
        if (orden == CEstadioEquipoClub::kSinOrden)
            return;
        // Undoes the numbering of ActualizarNiveles: v = 11 is item 2, level 3. The cost is that
        // of the ordered level, even if another item is on view.
        const int v = orden - static_cast<int32_t>(kIdNivelEquipo0);
        m_Panel.PonerPrecio(CosteObraEstadio(3, v / 4, v % 4));
        m_Panel.PonerSemanas(SemanasObraEstadio(3, v / 4, v % 4));
        return;
    }
    default: {
        // Outlets have no stored order, so the price follows the kind selected and shows before a
        // place has been picked. Kinds are 0 to 2 in the page and 1 to 3 in the catering, hence
        // the + 1.
        if (m_nItem == kItemCatering) {
            m_Panel.PonerPrecio(CCateringEstadio::CostePuesto(m_nTipoPuesto + 1));
            m_Panel.PonerSemanas(CCateringEstadio::SemanasPuesto(m_nTipoPuesto + 1));
            return;
        }
        if (orden == CEstadioEquipoClub::kSinOrden)
            return;
        const int v = orden - static_cast<int32_t>(kIdNivelServicio0);
        m_Panel.PonerPrecio(CosteObraEstadio(4, v / 4, v % 4));
        m_Panel.PonerSemanas(SemanasObraEstadio(4, v / 4, v % 4));
        return;
    }
    }
}

void CPaginaRemodelar::ConfirmarPuesto()
{
    const int aforo = static_cast<int>(AforoTotal());
    // A negative result means the outlet was not placed, and then the stadium is not marked as
    // building one. The stadium is used without a test, which ConfirmarObra has made before
    // calling.
    if (m_pEstadio->m_Catering.PonerPuesto(m_nTipoPuesto + 1, m_nPuesto, aforo,
                                           static_cast<int>(CContextoJuego::m_nSemana), 1) >= 0)
        m_pEstadio->m_nPuestoEnObras = m_nPuesto;
    // Cleared whether or not it was placed, so the same place is not submitted again by the next
    // Accept.
    m_nPuesto = -1;
}

bool CPaginaRemodelar::ConfirmarObra()
{
    if (!m_pEstadio || !m_pEquipo)
        return false;
    const int tipo = m_nPestana;
    // The services tab can carry an outlet, a level order or both, and either is enough to go on.
    const bool puesto = tipo == OBRA_SERVICIOS && m_nPuesto >= 0 && m_pEstadio->m_nPuestoEnObras < 0;
    const bool orden = Orden(tipo) != CEstadioEquipoClub::kSinOrden && !ObraEnCurso(tipo);
    if (!puesto && !orden)
        return false;
    // Any answer other than yes leaves order and selection as they were, so the user can still
    // change them.
    if (MensajePersonaje(TEXTO_NOMBREPRODUCTO, *kPreguntas[tipo], 0x1006, 0, 0) != static_cast<int>(GFX_MB_SI))
        return false;
    // The outlet is registered before the works are advanced, and after the question has been
    // answered.
    if (puesto)
        ConfirmarPuesto();
    // Kinds count from 0 in the page and from 1 here, as in the cost functions: parking is 1 as a
    // tab and 2 as a work.
    m_pEstadio->AvanzarObras(*m_pEquipo, true, tipo + 1);
    if (m_pMarco)
        m_pMarco->ObraIniciada(tipo);
    // The tab again, in its state with the work under way.
    switch (tipo) {
    // Redraws what the tab already has instead of calling MostrarPestana, which would reset the
    // tier, side or item in view.
    case OBRA_GRADAS:
        if (Modular()) {
            ActualizarCalidad();
            ActualizarVista();
        } else {
            MostrarAmpliaciones();
        }
        break;
    case OBRA_PARKING: ActualizarParkings(); break;
    case OBRA_EQUIPAMIENTO: ActualizarNiveles(); break;
    default:
        if (m_nItem == kItemCatering)
            ActualizarPuestos();
        else
            ActualizarNiveles();
        break;
    }
    // Goes after the tab's update, which sets the button by its own rule, so that it ends disabled
    // whatever that rule gave.
    m_Aceptar.Enable(false);
    // If the order is still set, the panel goes on showing the cost of the work.
    ActualizarCoste();
    Invalidate();
    return true;
}

// ---- drawing -----------------------------------------------------------------------------------

void CPaginaRemodelar::PaintWindow(CGFXDrawContext& dc)
{
    // The base page is painted first and the rest is drawn over it.
    CPaginaEstadio::PaintWindow(dc);
    const bool planoCatering = m_nPestana == OBRA_SERVICIOS && m_nItem == kItemCatering;
    // The plan covers the page picture from y = 121 down, below the tabs.
    if (planoCatering && !m_Plano.IsEmpty())
        dc.DrawBitmap(m_Plano, 0, 121);
    dc.SetFont("helncb12");
    const int f = GFX_TXT_LLENO | GFX_TXT_IZQUIERDA;
    switch (m_nPestana) {
    case OBRA_GRADAS:
        // Fixed extensions are buttons that draw their own figures, so the page adds nothing.
        if (!Modular())
            return;
        if (!m_Vista.IsEmpty()) {
            // Without a mask the piece is drawn as a plain rectangle, so a missing mask file does
            // not hide it.
            if (!m_VistaAlfa.IsEmpty())
                dc.DrawMix(m_Vista, m_VistaAlfa, 100, 200);
            else
                dc.DrawBitmap(m_Vista, 100, 200);
        }
        dc.SetColorFG(kAzulPanel);
        // Rebuilds the button index that ElegirTramo took apart: tier 1 with corners is 1 * 2 + 1
        // = 3.
        dc.Text(CRectangulo(14, 454, 200, 468), *kTramos[m_nGrada * 2 + (m_bEsquinas ? 1 : 0)], f);
        return;
    case OBRA_PARKING: {
        static const char* const* const kNombres[4] = {&tx_klbwinestremodelar::TX_SURESTE,
                                                       &tx_klbwinestremodelar::TX_SUROESTE,
                                                       &tx_klbwinestremodelar::TX_NORESTE,
                                                       &tx_klbwinestremodelar::TX_NOROESTE};
        for (int k = 0; k < 4; ++k) {
            const CPunto& p = kNombresParking[k];
            dc.SetColorFG(CColor(255, 255, 255));
            dc.Text(CRectangulo(p.x, p.y, p.x + 110, p.y + 13), *kNombres[k], f);
            // The storeys the corner's car park has built.
            char plantas[kTamTexto];
            // Capped at 4 like the buttons, so the number written matches the storeys drawn. Here
            // a missing stadium reads 0, while ActualizarParkings takes it as full to disable the
            // buttons.
            const uint32_t construidas = m_pEstadio ? std::min<uint32_t>(m_pEstadio->m_anAmpliaciones[k], 4) : 0u;
            EtiquetaConValor(plantas, tx_klbwinestremodelar::TX_PLANTAS, std::to_string(construidas).c_str());
            dc.SetColorFG(CColor(200, 220, 240));
            dc.Text(CRectangulo(p.x, p.y + 13, p.x + 110, p.y + 26), plantas, f);
        }
        return;
    }
    default: {
        // The catering shows its plan, so the item's icon is left out there.
        if (!m_Icono.IsEmpty() && !planoCatering)
            dc.DrawBitmap(m_Icono, 32, 300);
        // Equipment and services share this branch. The clamps keep the index inside each list, of
        // six and four names.
        const char* nombre = m_nPestana == OBRA_EQUIPAMIENTO ? *kEquipos[std::clamp(m_nItem, 0, 5)]
                                                             : *kServicios[std::clamp(m_nItem, 0, 3)];
        dc.SetColorFG(kAzulPanel);
        dc.Text(CRectangulo(14, 454, 200, 468), nombre, f);
        return;
    }
    }
}
