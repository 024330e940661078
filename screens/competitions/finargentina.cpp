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
#include "texts/tx_comp.h"
#include "texts/tx_comp_ar.h"

const char* const CVentanaFinArgentina::kImagenes[kNumImagenes] = {
    "Graficos\\comps\\final liga\\tabla2.bmp", "Graficos\\comps\\final liga\\tabla2b.bmp",
    "Graficos\\comps\\final liga\\tabla3.bmp", "Graficos\\comps\\final liga\\tabla3b.bmp",
    "Graficos\\comps\\final liga\\tabla4.bmp", "Graficos\\comps\\final liga\\tabla4b.bmp"};

namespace {

constexpr uint32_t kFinArgClaro = 0xDFEDFB;   // division captions
constexpr uint32_t kFinArgCampeon = 0x8FAEC2;  // champion captions

void FinArgTexto(CGFXDrawContext& dc, const CRectangulo& rc, const char* texto)
{
    dc.Text(rc, texto ? texto : "", GFX_TXT_LLENO | dc.GetTextFlags());
}

// A club's name in the box at (x, y) of that size; nothing for 0 or a club without a record.
void FinArgEquipo(CGFXDrawContext& dc, int x, int y, int ancho, int alto, uint16_t equipo)
{
    if (!equipo || !Entorno::ExisteEquipo(equipo))
        return;
    dc.Text(CRectangulo(x, y, x + ancho, y + alto), Entorno::NombreDeEquipo(equipo), GFX_TXT_LLENO | dc.GetTextFlags());
}

// The non-zero clubs of a list in a column of 116 x 16 boxes, 18 pixels apart, from y0.
void FinArgColumna(CGFXDrawContext& dc, int x, int y0, const uint16_t* equipos, int n)
{
    int k = 0;
    for (int i = 0; i < n; ++i)
        if (equipos[i] && Entorno::ExisteEquipo(equipos[i]))
            FinArgEquipo(dc, x, y0 + 18 * k++, 116, 16, equipos[i]);
}

CCompeticion* FinArgBuscar(int32_t id)
{
    CListaCompeticiones* lista = CContextoJuego::m_pListaCompeticiones;
    return lista && lista->Existe(id) ? lista->Buscar(id) : nullptr;
}

}  // namespace

bool CVentanaFinArgentina::CrearEn(CRORIridow* padre, int x, int y, CCompeticion* competicion)
{
    m_pCompeticion = competicion;
    for (int i = 0; i < kNumImagenes; ++i) {
        m_aImagenes[i].Destroy();
        m_aImagenes[i].Create(kImagenes[i], 0, -1, GFXGetDepth());
    }
    const CTamano t = GetTamano();
    return Create(padre, CRectangulo(x, y, x + t.cx, y + t.cy), "", 2048, 0) != 0;
}

bool CVentanaFinArgentina::Crear(CGFXDialog* padre, CCompeticion* competicion, uint16_t, uint16_t)
{
    return CrearEn(padre, 0, 0, competicion);
}

void CVentanaFinLigaArgentina::PaintWindow(CGFXDrawContext& dc)
{
    CRORIridow::PaintWindow(dc);
    auto* liga = dynamic_cast<CLigaArgentina*>(m_pCompeticion);
    if (!liga || !FinArgBuscar(IdComp::kCopaLibertadores))
        return;
    namespace ar = tx_comp_ar;
    dc.SetColorFG(CColor(kFinArgClaro));
    dc.SetFont("helneb11");
    FinArgTexto(dc, CRectangulo(33, 2, 233, 22), ar::TEXTO_LIGAARGENTINA_1A);
    FinArgTexto(dc, CRectangulo(33, 175, 233, 195), ar::TEXTO_LIGAARGENTINA_B);
    dc.SetFont("helneb10");
    FinArgTexto(dc, CRectangulo(138, 26, 254, 41), tx_comp::TX_DESCIENDEN);
    FinArgTexto(dc, CRectangulo(72, 198, 188, 213), tx_comp::TX_ASCIENDEN);
    FinArgTexto(dc, CRectangulo(6, 26, 122, 41), ar::TEXTO_COPA_LIBERTADORES);
    dc.SetColorFG(CColor(kFinArgCampeon));
    dc.SetFont("helneb11");
    FinArgTexto(dc, CRectangulo(320, 1, 490, 21), ar::TEXTO_CAMP_APER);
    FinArgTexto(dc, CRectangulo(270, 65, 440, 85), ar::TEXTO_CAMP_CLAU);
    FinArgTexto(dc, CRectangulo(330, 172, 425, 192), ar::LIGAARG_1B_I_NAME);
    FinArgTexto(dc, CRectangulo(330, 237, 425, 257), ar::LIGAARG_1B_II_NAME);
    // The clubs: both halves' champions, the second division's group winners, then the columns.
    dc.SetColorFG(CColor(0, 0, 0));
    FinArgEquipo(dc, 350, 20, 146, 17, liga->GetCampeon());
    FinArgEquipo(dc, 295, 83, 146, 17, liga->GetSubcampeon());
    if (auto* segunda = dynamic_cast<CLigaArgentinaB*>(FinArgBuscar(IdComp::kLigaArgentinaB))) {
        FinArgEquipo(dc, 265, 190, 146, 17, segunda->EquipoGrupoI(0));
        FinArgEquipo(dc, 265, 255, 146, 17, segunda->EquipoGrupoII(0));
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
    char nombre[128];
    const char* texto = liga->GetTextoNombre();
    std::snprintf(nombre, sizeof nombre, "%s", texto ? texto : "");
    CharUpperA(nombre);
    dc.SetFont("helneb11");
    dc.SetColorFG(CColor(kFinArgClaro));
    FinArgTexto(dc, CRectangulo(31, 4, 215, 22), nombre);
    // Each group's name over its winner.
    dc.SetColorFG(CColor(kFinArgCampeon));
    FinArgTexto(dc, CRectangulo(330, 0, 425, 17), ar::LIGAARG_1B_I_NAME);
    FinArgTexto(dc, CRectangulo(330, 65, 425, 82), ar::LIGAARG_1B_II_NAME);
    dc.SetColorFG(CColor(0, 0, 0));
    FinArgEquipo(dc, 265, 20, 146, 17, liga->EquipoGrupoI(0));
    FinArgEquipo(dc, 265, 83, 146, 17, liga->EquipoGrupoII(0));
    // The clubs going up, once the promotion tournament has named them.
    dc.SetFont("helneb10");
    FinArgTexto(dc, CRectangulo(5, 26, 121, 41), tx_comp::TX_ASCIENDEN);
    dc.SetFont("helncb12");
    FinArgColumna(dc, 5, 44, liga->GetAscendidosEn(), 4);
}

CPaginaBase* CVentanaFinArgentina::CrearPagina(CCompeticion& competicion, ETipoPaginaComp tipo, int)
{
    if (tipo != ETipoPaginaComp::kFinTemporada)
        return nullptr;
    CVentanaFinArgentina* v = nullptr;
    if (auto* primera = dynamic_cast<CLigaArgentina*>(&competicion)) {
        if (!primera->TemporadaCerrada())
            return nullptr;
        v = new (std::nothrow) CVentanaFinLigaArgentina();
    } else if (auto* segunda = dynamic_cast<CLigaArgentinaB*>(&competicion)) {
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
