// The end-of-season window: creation, placing, the shared drawing steps, and the table of the
// divisions whose window is a row.
#include "screens/competitions/ventanafinalliga.h"

#include <cstdio>
#include <iterator>
#include <new>

#include "competitions/alemania/bundes1.h"
#include "competitions/alemania/bundes2.h"
#include "competitions/alemania/bundes3.h"
#include "competitions/competicion.h"
#include "competitions/entorno.h"
#include "competitions/idscompeticion.h"
#include "competitions/inglaterra/divisionesing.h"
#include "competitions/inglaterra/premierleague.h"
#include "competitions/ligabase.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/dialogo.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/win/cadenas.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp.h"

const char* const CVentanaFinalLiga::kImagenes[kNumImagenes] = {
    "Graficos\\comps\\final liga\\tabla2.bmp", "Graficos\\comps\\final liga\\tabla2b.bmp",
    "Graficos\\comps\\final liga\\tabla3.bmp", "Graficos\\comps\\final liga\\tabla3b.bmp",
    "Graficos\\comps\\final liga\\tabla4.bmp", "Graficos\\comps\\final liga\\tabla4b.bmp"};

bool CVentanaFinalLiga::Crear(CRORIridow* padre, int x, int y, CCompeticion* competicion)
{
    m_pCompeticion = competicion;
    for (CGFXSurface& imagen : m_aImagenes) {
        imagen.Destroy();
        imagen.Create(kImagenes[&imagen - m_aImagenes], 0, -1, GFXGetDepth());
    }
    const CTamano t = GetTamano();
    return Create(padre, CRectangulo(x, y, x + t.cx, y + t.cy), "", 2048, 0) != 0;
}

bool CVentanaFinalLiga::Crear(CGFXDialog* padre, CCompeticion* competicion, uint16_t, uint16_t)
{
    return Crear(static_cast<CRORIridow*>(padre), 0, 0, competicion);
}

void CVentanaFinalLiga::Move(const CRectangulo& rc, bool repintar)
{
    const CTamano t = GetTamano();
    CRORIridow::Move(CRectangulo(rc.left, rc.top, rc.left + t.cx, rc.top + t.cy), repintar);
}

void CVentanaFinalLiga::Titulo(char* buffer, int tam) const
{
    if (tam <= 0)
        return;
    const char* nombre = m_pCompeticion ? m_pCompeticion->GetTextoNombre() : nullptr;
    std::snprintf(buffer, static_cast<size_t>(tam), "%s", nombre ? nombre : "");
    CharUpperA(buffer);
}

void CVentanaFinalLiga::Texto(CGFXDrawContext& dc, const CRectangulo& rc, const char* texto)
{
    dc.Text(rc, texto ? texto : "", GFX_TXT_LLENO | dc.GetTextFlags());
}

void CVentanaFinalLiga::Equipo(CGFXDrawContext& dc, const CRectangulo& rc, uint16_t equipo)
{
    if (equipo && Entorno::ExisteEquipo(equipo))
        Texto(dc, rc, Entorno::NombreDeEquipo(equipo));
}

void CVentanaFinalLiga::Fila(CGFXDrawContext& dc, int x, int fila, uint16_t equipo)
{
    const int y = kPrimeraFila + kPasoFila * fila;
    Equipo(dc, CRectangulo(x, y, x + kAnchoFila, y + 15), equipo);
}

// ---- the windows of the table ----

void CVentanaFinLigaFilas::PaintWindow(CGFXDrawContext& dc)
{
    CRORIridow::PaintWindow(dc);
    if (!m_pCompeticion)
        return;
    CCompeticion& c = *m_pCompeticion;
    if (m_forma.imagen >= 0 && m_forma.imagen < kNumImagenes)
        dc.DrawBitmap(m_aImagenes[m_forma.imagen], 0, 0);
    char nombre[256];
    Titulo(nombre, sizeof nombre);
    dc.SetFont("helneb11");
    dc.SetColorFG(CColor(0xDF, 0xED, 0xFB));
    Texto(dc, CRectangulo(m_forma.xTitulo, 4, m_forma.xTitulo + 184, 22), nombre);
    // The column heads.
    dc.SetTextFlags(dc.GetTextFlags() & ~GFX_TXT_DERECHA);
    dc.SetColorFG(CColor(0, 0, 0));
    dc.SetFont("helneb10");
    for (const CColumnaFinLiga& col : m_forma.columnas)
        if (col.cabecera)
            Texto(dc, CRectangulo(col.xCabecera, 26, col.xCabecera + kAnchoFila, 41), *col.cabecera);
    // The champion and the runner-up: the captions, then the names against the right edge.
    dc.SetFont("helneb11");
    dc.SetColorFG(CColor(0x8F, 0xAE, 0xC2));
    const CPuestoFinLiga* puestos[2] = {&m_forma.campeon, &m_forma.subcampeon};
    for (const CPuestoFinLiga* p : puestos)
        if (p->texto)
            Texto(dc, p->rcTexto, *p->texto);
    const int flags = dc.GetTextFlags();
    dc.SetTextFlags((flags & ~GFX_TXT_IZQUIERDA) | GFX_TXT_DERECHA);
    dc.SetColorFG(CColor(0, 0, 0));
    if (m_forma.campeon.texto)
        Equipo(dc, m_forma.campeon.rcNombre, c.GetCampeon());
    if (m_forma.subcampeon.texto)
        Equipo(dc, m_forma.subcampeon.rcNombre, c.GetSubcampeon());
    // The columns of clubs.
    dc.SetTextFlags(flags & ~GFX_TXT_DERECHA);
    dc.SetFont("helncb12");
    dc.SetColorFG(CColor(0x03, 0x1F, 0x30));
    for (const CColumnaFinLiga& col : m_forma.columnas)
        if (col.cabecera && col.equipo)
            for (int r = 0; r < col.filas; ++r)
                Fila(dc, col.x, r, col.equipo(c, r));
}

namespace {

CLigaBase* FinLigaBase(CCompeticion& c)
{
    return dynamic_cast<CLigaBase*>(&c);
}

bool FinLigaTerminada(CCompeticion& c)
{
    CLigaBase* l = FinLigaBase(c);
    return l && l->TemporadaTerminada();
}

uint16_t FinLigaCampeones(CCompeticion& c, int r)
{
    CLigaBase* l = FinLigaBase(c);
    return l ? l->GetPlazaCampeones(r) : 0;
}

uint16_t FinLigaEuropa(CCompeticion& c, int r)
{
    CLigaBase* l = FinLigaBase(c);
    return l ? l->GetClasificadoEuropa(r) : 0;
}

uint16_t FinLigaDe3(CCompeticion& c, int r, void (CLigaBase::*lista)(uint16_t&, uint16_t&, uint16_t&))
{
    CLigaBase* l = FinLigaBase(c);
    if (!l || r < 0 || r > 2)
        return 0;
    uint16_t e[3] = {};
    (l->*lista)(e[0], e[1], e[2]);
    return e[r];
}

uint16_t FinLigaDescendidos(CCompeticion& c, int r)
{
    return FinLigaDe3(c, r, &CLigaBase::GetDescendidosLiga);
}

uint16_t FinLigaAscendidos(CCompeticion& c, int r)
{
    return FinLigaDe3(c, r, &CLigaBase::GetAscendidosLiga);
}

// The German first division: four places and, in the fifth row, a German Champions League winner.
uint16_t FinLigaBundes1Campeones(CCompeticion& c, int r)
{
    auto* l = dynamic_cast<CBundes1*>(&c);
    if (!l)
        return 0;
    return r < 4 ? l->GetPlazaCampeones(r) : l->GetCampeonEuropa();
}

uint16_t FinLigaBundes2Descendidos(CCompeticion& c, int r)
{
    auto* l = dynamic_cast<CBundes2*>(&c);
    if (!l || r < 0 || r > 3)
        return 0;
    uint16_t e[4] = {};
    l->GetDescendidosDivision(e[0], e[1], e[2], e[3]);
    return e[r];
}

uint16_t FinLigaBundes3Ascendidos(CCompeticion& c, int r)
{
    auto* l = dynamic_cast<CBundes3*>(&c);
    return l ? l->GetAscendidoGrupo(r) : 0;
}

// England: settled once the play-off final is played (the Premier League once its European places are
// known).
bool FinLigaInglesaCerrada(CCompeticion& c)
{
    auto* l = dynamic_cast<CPremierBase*>(&c);
    return l && l->TemporadaCerrada();
}

// The Premier League: three Champions League places and, in the fourth row, the holder.
uint16_t FinLigaPremierCampeones(CCompeticion& c, int r)
{
    auto* l = dynamic_cast<CPremierLeague*>(&c);
    if (!l)
        return 0;
    return r < 3 ? l->GetPlazaCampeones(r) : l->GetPoseedor();
}

uint16_t FinLigaPremierUEFA(CCompeticion& c, int r)
{
    auto* l = dynamic_cast<CPremierLeague*>(&c);
    return l ? l->EquipoPorIndice(r) : 0;
}

uint16_t FinLigaPremierDescendidos(CCompeticion& c, int r)
{
    auto* l = dynamic_cast<CPremierLeague*>(&c);
    return l ? l->GetDescendido(r) : 0;
}

// The Football League divisions: promoted (directly, then the play-off winner) and relegated.
uint16_t FinLigaIngAscendidos(CCompeticion& c, int r)
{
    auto* l = dynamic_cast<CDivisionIng*>(&c);
    return l ? l->GetAscendido(r) : 0;
}

uint16_t FinLigaIngDescendidos(CCompeticion& c, int r)
{
    auto* l = dynamic_cast<CDivisionIng*>(&c);
    return l ? l->GetDescendido(r) : 0;
}

constexpr CPuestoFinLiga kFinLigaSinPuesto = {nullptr, {}, {}};
// The champion of the wide windows (570 pixels; the caption runs past the right edge) and of the
// narrow ones (423 pixels).
constexpr CPuestoFinLiga kFinLigaCampeonAncho = {&tx_MIXED::TX_CAMPEON, {477, 0, 577, 17}, {415, 20, 561, 37}};
constexpr CPuestoFinLiga kFinLigaCampeonEstrecho = {&tx_MIXED::TX_CAMPEON, {331, 0, 416, 17}, {270, 20, 416, 37}};
constexpr CPuestoFinLiga FinLigaSubcampeon(int xTexto)
{
    return {&tx_comp::TX_SUBCAMPEON, {xTexto, 65, xTexto + 120, 82}, {378, 83, 524, 100}};
}

// A first division's wide window: Champions League, UEFA and relegated rows, the champion and the
// runner-up (its caption's left edge differs by country).
constexpr CFormaFinLiga FinLigaAncha(int32_t id, const char* etiqueta, int xSubcampeon, int campeones,
                                     FnEquipoFinLiga fnCampeones, int uefa, FnEquipoFinLiga fnUEFA, int descensos,
                                     FnEquipoFinLiga fnDescensos, bool (*asentada)(CCompeticion&))
{
    return {id,
            etiqueta,
            570,
            145,
            -1,
            102,
            kFinLigaCampeonAncho,
            FinLigaSubcampeon(xSubcampeon),
            {{&tx_comp::TX_JUEGANEUROPA, 7, 5, campeones, fnCampeones},
             {&tx_comp::TX_JUEGANUEFA, 138, 138, uefa, fnUEFA},
             {&tx_comp::TX_DESCIENDEN, 269, 269, descensos, fnDescensos}},
            asentada};
}

// A first division of the small countries.
constexpr CFormaFinLiga FinLigaPrimera(int32_t id, const char* etiqueta, int campeones, int uefa, int descensos)
{
    return FinLigaAncha(id, etiqueta, 428, campeones, &FinLigaCampeones, uefa, &FinLigaEuropa, descensos,
                        &FinLigaDescendidos, &FinLigaTerminada);
}

// A second division of the small countries: the champion and the promoted rows.
constexpr CFormaFinLiga FinLigaSegunda(int32_t id, const char* etiqueta, int ascensos)
{
    return {id,
            etiqueta,
            423,
            144,
            1,
            31,
            kFinLigaCampeonEstrecho,
            kFinLigaSinPuesto,
            {{&tx_comp::TX_ASCIENDEN, 74, 73, ascensos, &FinLigaAscendidos}, {}, {}},
            &FinLigaTerminada};
}

}  // namespace

const CFormaFinLiga CVentanaFinLigaFilas::kFormas[] = {
    // Germany.
    FinLigaAncha(CBundes1::kId, "BUNDES1", 408, 5, &FinLigaBundes1Campeones, 3, &FinLigaEuropa, 3,
                 &FinLigaDescendidos, &FinLigaTerminada),
    {CBundes2::kId,
     "BUNDES2",
     423,
     144,
     0,
     31,
     kFinLigaCampeonEstrecho,
     kFinLigaSinPuesto,
     {{&tx_comp::TX_ASCIENDEN, 5, 5, 3, &FinLigaAscendidos},
      {&tx_comp::TX_DESCIENDEN, 138, 138, 4, &FinLigaBundes2Descendidos},
      {}},
     &FinLigaTerminada},
    {CBundes3A::kId,
     "BUNDES3A",
     423,
     144,
     3,
     34,
     kFinLigaSinPuesto,
     kFinLigaSinPuesto,
     {{&tx_comp::TX_ASCIENDEN, 72, 72, 2, &FinLigaBundes3Ascendidos}, {}, {}},
     &FinLigaTerminada},
    {CBundes3B::kId,
     "BUNDES3B",
     543,
     144,
     3,
     315,
     kFinLigaSinPuesto,
     kFinLigaSinPuesto,
     {{&tx_comp::TX_ASCIENDEN, 353, 353, 2, &FinLigaBundes3Ascendidos}, {}, {}},
     &FinLigaTerminada},
    // England.
    FinLigaAncha(CPremierLeague::kId, "PREMIERLEAGUE", 408, 4, &FinLigaPremierCampeones, 3, &FinLigaPremierUEFA, 3,
                 &FinLigaPremierDescendidos, &FinLigaInglesaCerrada),
    {CFirstDivision::kId,
     "FIRSTDIVISION",
     423,
     144,
     0,
     34,
     kFinLigaCampeonEstrecho,
     kFinLigaSinPuesto,
     {{&tx_comp::TX_ASCIENDEN, 7, 7, 3, &FinLigaIngAscendidos},
      {&tx_comp::TX_DESCIENDEN, 138, 138, 3, &FinLigaIngDescendidos},
      {}},
     &FinLigaInglesaCerrada},
    {CSecondDivision::kId,
     "SECONDDIVISION",
     423,
     144,
     2,
     34,
     kFinLigaSinPuesto,
     kFinLigaSinPuesto,
     {{&tx_comp::TX_ASCIENDEN, 7, 7, 3, &FinLigaIngAscendidos},
      {&tx_comp::TX_DESCIENDEN, 138, 138, 4, &FinLigaIngDescendidos},
      {}},
     &FinLigaInglesaCerrada},
    {CThirdDivision::kId,
     "THIRDDIVISION",
     543,
     144,
     5,
     315,
     kFinLigaSinPuesto,
     kFinLigaSinPuesto,
     {{&tx_comp::TX_ASCIENDEN, 355, 354, 4, &FinLigaIngAscendidos}, {}, {}},
     &FinLigaInglesaCerrada},
    // Portugal, Scotland, the Netherlands and Belgium.
    FinLigaPrimera(IdComp::kPortugal1, "PORTUG1", 2, 2, 3),
    FinLigaSegunda(IdComp::kPortugal2, "PORTUG2", 3),
    FinLigaPrimera(IdComp::kEscocia1, "ESCOCI1", 1, 3, 2),
    FinLigaSegunda(IdComp::kEscocia2, "ESCOCI2", 2),
    FinLigaPrimera(IdComp::kHolanda1, "HOLAND1", 3, 3, 3),
    FinLigaSegunda(IdComp::kHolanda2, "HOLAND2", 3),
    FinLigaPrimera(IdComp::kBelgica1, "BELGIC1", 1, 4, 2),
    FinLigaSegunda(IdComp::kBelgica2, "BELGIC2", 2),
};

const int CVentanaFinLigaFilas::kNumFormas = static_cast<int>(std::size(kFormas));

const CFormaFinLiga* CVentanaFinLigaFilas::Forma(int32_t idCompeticion)
{
    for (const CFormaFinLiga& f : kFormas)
        if (f.idCompeticion == idCompeticion)
            return &f;
    return nullptr;
}

CPaginaBase* CVentanaFinLigaFilas::CrearPagina(CCompeticion& competicion, ETipoPaginaComp tipo, int)
{
    const CFormaFinLiga* f = Forma(competicion.GetId());
    if (tipo != ETipoPaginaComp::kFinTemporada || !f || (f->asentada && !f->asentada(competicion)))
        return nullptr;
    auto* v = new (std::nothrow) CVentanaFinLigaFilas(*f);
    if (!v)
        CGFXException::SinMemoria();
    return v;
}

void CVentanaFinLigaFilas::Instalar()
{
    for (const CFormaFinLiga& f : kFormas)
        FabricaPaginas::SetCreadorBase(f.idCompeticion, ETipoPaginaComp::kFinTemporada, &CrearPagina);
}
