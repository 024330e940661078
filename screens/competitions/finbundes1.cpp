// The German first division's end-of-season window: its pictures, its painting and its maker.
#include "screens/competitions/finbundes1.h"

#include <cstdio>
#include <new>

#include "competitions/alemania/bundes1.h"
#include "competitions/entorno.h"
#include "competitions/idscompeticion.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/dialogo.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/win/cadenas.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp.h"

// Shows how a finished league season ended, with the champion and runner-up on the right and three
// columns of clubs on the left. Instalar registers CrearPagina with the page factory, and
// CrearPagina hands out a bare object once the season is over. Crear or CrearEn must follow,
// because they attach the league, load the pictures and open the window. PaintWindow reads the
// results from the league at each repaint, so no copy of them is kept here.
const char* const CVentanaFinBundes1::kImagenes[kNumImagenes] = {
    "Graficos\\comps\\final liga\\tabla2.bmp", "Graficos\\comps\\final liga\\tabla2b.bmp",
    "Graficos\\comps\\final liga\\tabla3.bmp", "Graficos\\comps\\final liga\\tabla3b.bmp",
    "Graficos\\comps\\final liga\\tabla4.bmp", "Graficos\\comps\\final liga\\tabla4b.bmp"};

namespace {
// A club's name in a 116 x 15 row of a column.
void FinBundes1Fila(CGFXDrawContext& dc, int x, int fila, uint16_t equipo)
{
    // An id of 0 leaves its row blank, and the rows below keep their places because the caller
    // passes the row index.
    if (!equipo)
        return;
    // Rows are 18 pixels apart and 15 high, which leaves a gap of 3. Row 4, the last one used,
    // spans y 116 to 131 and still fits the window's height of 145.
    const int y = 44 + 18 * fila;
    dc.Text(CRectangulo(x, y, x + 116, y + 15), Entorno::NombreDeEquipo(equipo), GFX_TXT_LLENO | dc.GetTextFlags());
}

// Alignment comes from the flags already set on dc, so PaintWindow has to set them before the
// call. A null text is drawn as an empty one.
void FinBundes1Texto(CGFXDrawContext& dc, const CRectangulo& rc, const char* texto)
{
    dc.Text(rc, texto ? texto : "", GFX_TXT_LLENO | dc.GetTextFlags());
}
}  // namespace

bool CVentanaFinBundes1::CrearEn(CRORIridow* padre, int x, int y, CCompeticion* competicion)
{
    // Another kind of competition gives null here. The window is still created, but PaintWindow
    // then stops after the base painting.
    m_pLiga = dynamic_cast<CBundes1*>(competicion);
    for (int i = 0; i < kNumImagenes; ++i) {
        // Releases the picture of an earlier call before the slot is loaded again.
        m_aImagenes[i].Destroy();
        m_aImagenes[i].Create(kImagenes[i], 0, -1, GFXGetDepth());
    }
    return Create(padre, CRectangulo(x, y, x + kAncho, y + kAlto), "", 2048, 0) != 0;
}

bool CVentanaFinBundes1::Crear(CGFXDialog* padre, CCompeticion* competicion, uint16_t, uint16_t)
{
    return CrearEn(padre, 0, 0, competicion);
}

CCompeticion* CVentanaFinBundes1::GetCompeticion()
{
    return m_pLiga;
}

void CVentanaFinBundes1::PaintWindow(CGFXDrawContext& dc)
{
    CRORIridow::PaintWindow(dc);
    if (!m_pLiga)
        return;
    char nombre[128];
    std::snprintf(nombre, sizeof nombre, "%s", m_pLiga->GetTextoNombre() ? m_pLiga->GetTextoNombre() : "");
    CharUpperA(nombre);
    dc.SetFont("helneb11");
    dc.SetColorFG(CColor(0xDF, 0xED, 0xFB));
    FinBundes1Texto(dc, CRectangulo(102, 4, 286, 22), nombre);
    dc.SetTextFlags(dc.GetTextFlags() & ~GFX_TXT_DERECHA);
    dc.SetFont("helneb10");
    dc.SetColorFG(CColor(0, 0, 0));
    FinBundes1Texto(dc, CRectangulo(7, 26, 123, 41), tx_comp::TX_JUEGANEUROPA);
    FinBundes1Texto(dc, CRectangulo(138, 26, 254, 41), tx_comp::TX_JUEGANUEFA);
    FinBundes1Texto(dc, CRectangulo(269, 26, 385, 41), tx_comp::TX_DESCIENDEN);
    dc.SetFont("helneb11");
    dc.SetColorFG(CColor(0x8F, 0xAE, 0xC2));
    FinBundes1Texto(dc, CRectangulo(477, 0, 577, 17), tx_MIXED::TX_CAMPEON);
    FinBundes1Texto(dc, CRectangulo(408, 65, 528, 82), tx_comp::TX_SUBCAMPEON);
    // From here the club names end at the right edge of their boxes, x 561 for the champion and
    // 524 for the runner-up.
    dc.SetTextFlags((dc.GetTextFlags() & ~GFX_TXT_IZQUIERDA) | GFX_TXT_DERECHA);
    dc.SetColorFG(CColor(0, 0, 0));
    if (const uint16_t campeon = m_pLiga->GetCampeon())
        FinBundes1Texto(dc, CRectangulo(415, 20, 561, 37), Entorno::NombreDeEquipo(campeon));
    if (const uint16_t subcampeon = m_pLiga->GetSubcampeon())
        FinBundes1Texto(dc, CRectangulo(378, 83, 524, 100), Entorno::NombreDeEquipo(subcampeon));
    dc.SetFont("helncb12");
    // The right flag has to go again before the columns, since FinBundes1Fila also takes its
    // alignment from dc.
    dc.SetTextFlags(dc.GetTextFlags() & ~GFX_TXT_DERECHA);
    dc.SetColorFG(CColor(0x03, 0x1F, 0x30));
    // Champions League: places 1 to 4 and a German holder, each in its own row.
    for (int i = 0; i < 4; ++i)
        FinBundes1Fila(dc, 5, i, m_pLiga->GetPlazaCampeones(i));
    FinBundes1Fila(dc, 5, 4, m_pLiga->GetCampeonEuropa());
    for (int i = 0; i < 3; ++i)
        FinBundes1Fila(dc, 138, i, m_pLiga->GetClasificadoEuropa(i));
    uint16_t d[3];
    m_pLiga->GetDescendidosLiga(d[0], d[1], d[2]);
    for (int i = 0; i < 3; ++i)
        FinBundes1Fila(dc, 269, i, d[i]);
}

CPaginaBase* CVentanaFinBundes1::CrearPagina(CCompeticion& competicion, ETipoPaginaComp tipo, int)
{
    // The cast result is tested before TemporadaTerminada is called on it, so a competition of
    // another type simply gets null.
    auto* liga = dynamic_cast<CBundes1*>(&competicion);
    if (tipo != ETipoPaginaComp::kFinTemporada || !liga || !liga->TemporadaTerminada())
        return nullptr;
    auto* v = new (std::nothrow) CVentanaFinBundes1();
    if (!v)
        CGFXException::SinMemoria();
    return v;
}

void CVentanaFinBundes1::Instalar()
{
    FabricaPaginas::SetCreadorBase(IdComp::kBundes1, ETipoPaginaComp::kFinTemporada, &CrearPagina);
}
