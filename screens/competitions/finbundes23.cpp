// The end-of-season windows of the German second division and third-division groups: their
// pictures, their painting and their maker.
#include "screens/competitions/finbundes23.h"

#include <cstdio>
#include <new>

#include "competitions/alemania/bundes2.h"
#include "competitions/alemania/bundes3.h"
#include "competitions/entorno.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/dialogo.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/win/cadenas.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp.h"

// Serves several divisions through one base class and a painting class for each kind of league.
// The base keeps the competition, loads the pictures and opens or moves the window, while each
// PaintWindow casts the competition to the league it can draw and lists the clubs that change
// division. Instalar registers CrearPagina, which picks the class from the competition's type once
// its season is over. The new object has no competition until Crear or CrearEn is called on it.
const char* const CVentanaFinBundesInferior::kImagenes[kNumImagenes] = {
    "Graficos\\comps\\final liga\\tabla2.bmp", "Graficos\\comps\\final liga\\tabla2b.bmp",
    "Graficos\\comps\\final liga\\tabla3.bmp", "Graficos\\comps\\final liga\\tabla3b.bmp",
    "Graficos\\comps\\final liga\\tabla4.bmp", "Graficos\\comps\\final liga\\tabla4b.bmp"};

namespace {
// A club's name in the 116 x 15 row r of a column; nothing for 0 or a club without a record.
void FinBundes23Fila(CGFXDrawContext& dc, int x, int fila, uint16_t equipo)
{
    if (!equipo || !Entorno::ExisteEquipo(equipo))
        return;
    // Row 0 starts at y 44, and row 3, the last one used, spans 98 to 113.
    const int y = 44 + 18 * fila;
    dc.Text(CRectangulo(x, y, x + 116, y + 15), Entorno::NombreDeEquipo(equipo), GFX_TXT_LLENO | dc.GetTextFlags());
}

void FinBundes23Texto(CGFXDrawContext& dc, const CRectangulo& rc, const char* texto)
{
    dc.Text(rc, texto ? texto : "", GFX_TXT_LLENO | dc.GetTextFlags());
}
}  // namespace

bool CVentanaFinBundesInferior::CrearEn(CRORIridow* padre, int x, int y, CCompeticion* competicion)
{
    // Kept as the general type, so a competition that a window cannot draw is noticed only in
    // PaintWindow, which then leaves just the base painting.
    m_pCompeticion = competicion;
    for (int i = 0; i < kNumImagenes; ++i) {
        m_aImagenes[i].Destroy();
        m_aImagenes[i].Create(kImagenes[i], 0, -1, GFXGetDepth());
    }
    // CrearEn and Mover both take the size from GetTamano, so the window is opened and moved by
    // the same measure.
    const CTamano t = GetTamano();
    return Create(padre, CRectangulo(x, y, x + t.cx, y + t.cy), "", 2048, 0) != 0;
}

bool CVentanaFinBundesInferior::Crear(CGFXDialog* padre, CCompeticion* competicion, uint16_t, uint16_t)
{
    return CrearEn(padre, 0, 0, competicion);
}

// Move takes a whole rectangle, so the size is worked out again and only the corner changes.
void CVentanaFinBundesInferior::Mover(int x, int y)
{
    const CTamano t = GetTamano();
    Move(CRectangulo(x, y, x + t.cx, y + t.cy));
}

// Writes the competition's name in capitals, or an empty string when there is no competition or no
// name. A longer name is cut to tam - 1 characters. tam must be at least 1, because CharUpperA
// needs the terminator that snprintf writes.
void CVentanaFinBundesInferior::Titulo(char* buffer, int tam) const
{
    const char* nombre = m_pCompeticion ? m_pCompeticion->GetTextoNombre() : nullptr;
    std::snprintf(buffer, static_cast<size_t>(tam), "%s", nombre ? nombre : "");
    CharUpperA(buffer);
}

void CVentanaFinBundes2::PaintWindow(CGFXDrawContext& dc)
{
    CRORIridow::PaintWindow(dc);
    auto* liga = dynamic_cast<CBundes2*>(m_pCompeticion);
    if (!liga)
        return;
    // The picture goes down before the texts, which it would otherwise cover.
    dc.DrawBitmap(m_aImagenes[0], 0, 0);
    char nombre[128];
    Titulo(nombre, sizeof nombre);
    dc.SetFont("helneb11");
    dc.SetColorFG(CColor(0xDF, 0xED, 0xFB));
    FinBundes23Texto(dc, CRectangulo(31, 4, 215, 22), nombre);
    dc.SetColorFG(CColor(0x8F, 0xAE, 0xC2));
    FinBundes23Texto(dc, CRectangulo(331, 0, 416, 17), tx_MIXED::TX_CAMPEON);
    dc.SetColorFG(CColor(0, 0, 0));
    // Both tests come before the name is looked up, and when either fails the space under the
    // caption stays empty.
    if (const uint16_t campeon = liga->GetCampeon(); campeon && Entorno::ExisteEquipo(campeon))
        FinBundes23Texto(dc, CRectangulo(270, 20, 416, 37), Entorno::NombreDeEquipo(campeon));
    dc.SetFont("helneb10");
    FinBundes23Texto(dc, CRectangulo(5, 26, 121, 41), tx_comp::TX_ASCIENDEN);
    FinBundes23Texto(dc, CRectangulo(138, 26, 254, 41), tx_comp::TX_DESCIENDEN);
    dc.SetFont("helncb12");
    dc.SetColorFG(CColor(3, 31, 48));
    // The league fills these through the two calls below, three clubs going up and four going
    // down. A 0 among them leaves its row blank without shifting the others.
    uint16_t suben[3], bajan[4];
    liga->GetAscendidosLiga(suben[0], suben[1], suben[2]);
    liga->GetDescendidosDivision(bajan[0], bajan[1], bajan[2], bajan[3]);
    for (int i = 0; i < 3; ++i)
        FinBundes23Fila(dc, 5, i, suben[i]);
    for (int i = 0; i < 4; ++i)
        FinBundes23Fila(dc, 138, i, bajan[i]);
}

void CVentanaFinBundes3::PaintWindow(CGFXDrawContext& dc)
{
    CRORIridow::PaintWindow(dc);
    auto* grupo = dynamic_cast<CBundes3*>(m_pCompeticion);
    if (!grupo)
        return;
    dc.DrawBitmap(m_aImagenes[3], 0, 0);
    // m_bSur moves the title and the column right by the same 281 pixels, from 34 to 315 and from
    // 72 to 353, so they stay aligned with each other.
    const int xTitulo = m_bSur ? 315 : 34;
    const int xColumna = m_bSur ? 353 : 72;
    char nombre[128];
    Titulo(nombre, sizeof nombre);
    dc.SetFont("helneb11");
    dc.SetColorFG(CColor(0xDF, 0xED, 0xFB));
    FinBundes23Texto(dc, CRectangulo(xTitulo, 4, xTitulo + 184, 22), nombre);
    dc.SetColorFG(CColor(0, 0, 0));
    dc.SetFont("helneb10");
    FinBundes23Texto(dc, CRectangulo(xColumna, 26, xColumna + 116, 41), tx_comp::TX_ASCIENDEN);
    dc.SetFont("helncb12");
    dc.SetColorFG(CColor(3, 31, 48));
    for (int i = 0; i < 2; ++i)
        FinBundes23Fila(dc, xColumna, i, grupo->GetAscendidoGrupo(i));
}

CPaginaBase* CVentanaFinBundesInferior::CrearPagina(CCompeticion& competicion, ETipoPaginaComp tipo, int)
{
    if (tipo != ETipoPaginaComp::kFinTemporada)
        return nullptr;
    CVentanaFinBundesInferior* v = nullptr;
    if (auto* liga = dynamic_cast<CBundes2*>(&competicion)) {
        if (!liga->TemporadaTerminada())
            return nullptr;
        v = new (std::nothrow) CVentanaFinBundes2();
    } else if (auto* grupo = dynamic_cast<CBundes3*>(&competicion)) {
        if (!grupo->TemporadaTerminada())
            return nullptr;
        // Both third-division groups share this class, and the flag is true only for the
        // competition whose id is CBundes3B::kId.
        v = new (std::nothrow) CVentanaFinBundes3(grupo->GetId() == CBundes3B::kId);
    } else {
        return nullptr;
    }
    // The other branches have already returned, so null here can only mean that the allocation
    // failed.
    if (!v)
        CGFXException::SinMemoria();
    return v;
}

void CVentanaFinBundesInferior::Instalar()
{
    // One maker can stand under all three ids because it tells the competitions apart itself.
    for (int32_t id : {CBundes2::kId, CBundes3A::kId, CBundes3B::kId})
        FabricaPaginas::SetCreadorBase(id, ETipoPaginaComp::kFinTemporada, &CrearPagina);
}
