// The end-of-season windows of the Argentine divisions: their pictures, their painting and their
// maker.
#include "screens/competitions/finargentina.h"

#include <cstdio>
#include <new>

#include "competitions/argentina/ligaargentina.h"
#include "competitions/argentina/ligaargentinab.h"
#include "competitions/entorno.h"
#include "competitions/idscompeticion.h"
#include "competitions/listacompeticiones.h"
#include "core/contexto.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/dialogo.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/win/cadenas.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_ar.h"

namespace {

constexpr uint32_t kFinArgClaro = 0xDFEDFB;   // division captions
constexpr uint32_t kFinArgCampeon = 0x8FAEC2;  // champion captions

// A club's name in black where that reads on the ground beneath (a table's light body), in white
// where it stands on the dark background.
void EquipoLegible(CGFXDrawContext& dc, const CRectangulo& rc, uint16_t equipo)
{
    dc.SetColorFG(dc.ColorLegible(rc, CColor(0, 0, 0)));
    CVentanaFinalLiga::Equipo(dc, rc, equipo);
}

// The non-zero clubs of a list in a column of 116 x 16 boxes, 18 pixels apart, from y0.
void FinArgColumna(CGFXDrawContext& dc, int x, int y0, const uint16_t* equipos, int n)
{
    int y = y0;
    for (int i = 0; i < n; ++i)
        if (equipos[i] && Entorno::ExisteEquipo(equipos[i])) {
            EquipoLegible(dc, CRectangulo(x, y, x + 116, y + 16), equipos[i]);
            y += 18;
        }
}

// A caption in its colour where that reads on the ground beneath (a table's dark head), in black
// or white where it stands on a light body (the South American cup's and the relegation columns'
// heads were pale on the table's light body).
void Rotulo(CGFXDrawContext& dc, const CRectangulo& rc, const char* texto, uint32_t color)
{
    dc.SetColorFG(dc.ColorLegible(rc, CColor(color)));
    CVentanaFinalLiga::Texto(dc, rc, texto);
}

void RotuloCampeon(CGFXDrawContext& dc, const CRectangulo& rc, const char* texto)
{
    Rotulo(dc, rc, texto, kFinArgCampeon);
}

}  // namespace

void CVentanaFinLigaArgentina::PaintWindow(CGFXDrawContext& dc)
{
    CRORIridow::PaintWindow(dc);
    auto* liga = dynamic_cast<CLigaArgentina*>(m_pCompeticion);
    if (!liga || !CompeticionPorId(IdComp::kCopaLibertadores))
        return;
    namespace ar = tx_comp_ar;
    dc.SetFont("helneb11");
    Rotulo(dc, CRectangulo(33, 2, 233, 22), ar::TEXTO_LIGAARGENTINA_1A, kFinArgClaro);
    Rotulo(dc, CRectangulo(33, 175, 233, 195), ar::TEXTO_LIGAARGENTINA_B, kFinArgClaro);
    dc.SetFont("helneb10");
    Rotulo(dc, CRectangulo(138, 26, 254, 41), tx_comp::TX_DESCIENDEN, kFinArgClaro);
    Rotulo(dc, CRectangulo(72, 198, 188, 213), tx_comp::TX_ASCIENDEN, kFinArgClaro);
    Rotulo(dc, CRectangulo(6, 26, 122, 41), ar::TEXTO_COPA_LIBERTADORES, kFinArgClaro);
    dc.SetFont("helneb11");
    RotuloCampeon(dc, CRectangulo(320, 1, 490, 21), ar::TEXTO_CAMP_APER);
    RotuloCampeon(dc, CRectangulo(270, 65, 440, 85), ar::TEXTO_CAMP_CLAU);
    RotuloCampeon(dc, CRectangulo(330, 172, 425, 192), ar::LIGAARG_1B_I_NAME);
    RotuloCampeon(dc, CRectangulo(330, 237, 425, 257), ar::LIGAARG_1B_II_NAME);
    // The clubs: both halves' champions, the second division's group winners, then the columns.
    EquipoLegible(dc, CRectangulo(350, 20, 496, 37), liga->GetCampeon());
    EquipoLegible(dc, CRectangulo(295, 83, 441, 100), liga->GetSubcampeon());
    if (auto* segunda = dynamic_cast<CLigaArgentinaB*>(CompeticionPorId(IdComp::kLigaArgentinaB))) {
        EquipoLegible(dc, CRectangulo(265, 190, 411, 207), segunda->EquipoGrupoI(0));
        EquipoLegible(dc, CRectangulo(265, 255, 411, 272), segunda->EquipoGrupoII(0));
    }
    dc.SetFont("helncb12");
    FinArgColumna(dc, 138, 43, liga->GetDescienden(), 4);
    FinArgColumna(dc, 71, 216, liga->GetAscienden(), 4);
    CListaIdsEquipo a, b;
    liga->GetClasificados(a, b);
    uint16_t copa[4] = {};
    for (int i = 0; i < 2; ++i) {
        copa[i] = i < a.GetNum() ? a[i] : 0;
        copa[2 + i] = i < b.GetNum() ? b[i] : 0;
    }
    FinArgColumna(dc, 9, 43, copa, 4);
}

void CVentanaFinLigaArgentinaB::PaintWindow(CGFXDrawContext& dc)
{
    CRORIridow::PaintWindow(dc);
    auto* liga = dynamic_cast<CLigaArgentinaB*>(m_pCompeticion);
    if (!liga)
        return;
    namespace ar = tx_comp_ar;
    dc.DrawBitmap(m_aImagenes[0], 0, 0);
    char nombre[256];
    Titulo(nombre, sizeof nombre);
    dc.SetFont("helneb11");
    Rotulo(dc, CRectangulo(31, 4, 215, 22), nombre, kFinArgClaro);
    // Each group's name over its winner.
    RotuloCampeon(dc, CRectangulo(330, 0, 425, 17), ar::LIGAARG_1B_I_NAME);
    RotuloCampeon(dc, CRectangulo(330, 65, 425, 82), ar::LIGAARG_1B_II_NAME);
    EquipoLegible(dc, CRectangulo(265, 20, 411, 37), liga->EquipoGrupoI(0));
    EquipoLegible(dc, CRectangulo(265, 83, 411, 100), liga->EquipoGrupoII(0));
    // The clubs going up, once the promotion tournament has named them.
    dc.SetFont("helneb10");
    Rotulo(dc, CRectangulo(5, 26, 121, 41), tx_comp::TX_ASCIENDEN, kFinArgClaro);
    dc.SetFont("helncb12");
    FinArgColumna(dc, 5, 44, liga->GetAscendidosEn(), 4);
}

CPaginaBase* CVentanaFinArgentina::CrearPagina(CCompeticion& competicion, ETipoPaginaComp tipo, int grupo)
{
    if (tipo != ETipoPaginaComp::kFinTemporada)
        return nullptr;
    CVentanaFinArgentina* v = nullptr;
    if (auto* primera = dynamic_cast<CLigaArgentina*>(&competicion)) {
        if (!primera->TemporadaCerrada())
            return nullptr;
        v = new (std::nothrow) CVentanaFinLigaArgentina();
    } else if (auto* segunda = dynamic_cast<CLigaArgentinaB*>(&competicion)) {
        // One window shows both groups: it is the first group's (the end of the leagues would show it
        // once a group otherwise).
        if (grupo != 0)
            return nullptr;
        const CNXDate* hoy = Entorno::FechaActual();
        if (!hoy || !segunda->TemporadaTerminadaEn(*hoy))
            return nullptr;
        v = new (std::nothrow) CVentanaFinLigaArgentinaB();
    } else {
        return nullptr;
    }
    if (!v)
        CGFXException::SinMemoria();
    return v;
}

void CVentanaFinArgentina::Instalar()
{
    FabricaPaginas::SetCreadorBase(IdComp::kLigaArgentina, ETipoPaginaComp::kFinTemporada, &CrearPagina);
    FabricaPaginas::SetCreadorBase(IdComp::kLigaArgentinaB, ETipoPaginaComp::kFinTemporada, &CrearPagina);
}
