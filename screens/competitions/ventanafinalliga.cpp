// The end-of-season window: creation, placing, the shared drawing steps, and the table of the
// divisions whose window is a row.
#include "screens/competitions/ventanafinalliga.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

#include "competitions/alemania/bundes1.h"
#include "competitions/alemania/bundes2.h"
#include "competitions/alemania/bundes3.h"
#include "competitions/competicion.h"
#include "competitions/entorno.h"
#include "competitions/espana/liga1.h"
#include "competitions/espana/liga2.h"
#include "competitions/espana/ligagrupos.h"
#include "competitions/francia/france1.h"
#include "competitions/francia/france2.h"
#include "competitions/idscompeticion.h"
#include "competitions/inglaterra/divisionesing.h"
#include "competitions/inglaterra/premierleague.h"
#include "competitions/italia/seriea.h"
#include "competitions/italia/serieb.h"
#include "competitions/italia/seriec1.h"
#include "competitions/ligabase.h"
#include "core/formato.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/dialogo.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/win/cadenas.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_it.h"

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
    MayusculasConOrdinales(buffer);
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
    // A head longer than its column ("COPPA DEI CAMPIONI") takes the narrower face of the same size.
    const CGFXFontInfo* caraCabecera = GFXGetFontInfo("helneb10");
    const bool hayEstrecha = GFXGetFontInfo("helncb10") != nullptr;
    for (const CColumnaFinLiga& col : m_forma.columnas)
        if (col.cabecera) {
            const bool estrecha = hayEstrecha && caraCabecera && caraCabecera->TextWidth(*col.cabecera) > kAnchoFila;
            dc.SetFont(estrecha ? "helncb10" : "helneb10");
            Texto(dc, CRectangulo(col.xCabecera, 26, col.xCabecera + kAnchoFila, 41), *col.cabecera);
        }
    dc.SetFont("helneb10");
    // The champion's and the runner-up's captions, as the heads (in a colour that reads on the ground
    // under each, as the window's picture may be missing).
    const CPuestoFinLiga* puestos[2] = {&m_forma.campeon, &m_forma.subcampeon};
    for (const CPuestoFinLiga* p : puestos)
        if (p->texto) {
            dc.SetColorFG(dc.ColorLegible(p->rcTexto, CColor(0, 0, 0)));
            Texto(dc, p->rcTexto, *p->texto);
        }
    // Their clubs and the columns of clubs, all in one face: the widest in which every name fits its
    // box (a long name shortened with its dots only where even the narrowest does not hold it).
    std::vector<std::pair<CRectangulo, const char*>> nombres;
    auto anadir = [&](const CRectangulo& rc, uint16_t equipo) {
        if (equipo && Entorno::ExisteEquipo(equipo))
            nombres.emplace_back(rc, Entorno::NombreDeEquipo(equipo));
    };
    for (const CPuestoFinLiga* p : puestos)
        if (p->texto)
            anadir(p->rcNombre, p == &m_forma.campeon ? c.GetCampeon() : c.GetSubcampeon());
    for (const CColumnaFinLiga& col : m_forma.columnas)
        if (col.cabecera && col.equipo)
            for (int r = 0; r < col.filas; ++r) {
                const int y = kPrimeraFila + kPasoFila * r;
                anadir(CRectangulo(col.x, y, col.x + kAnchoFila, y + 15), col.equipo(c, r));
            }
    const char* cara = nullptr;
    for (const char* f : {"helncb12", "helncb11", "helncb10", "helncb9"}) {
        const CGFXFontInfo* fuente = GFXGetFontInfo(f);
        if (!fuente)
            continue;
        cara = f;
        bool caben = true;
        for (const auto& [rc, nombre] : nombres)
            caben = caben && fuente->TextWidth(nombre) <= rc.Width();
        if (caben)
            break;
    }
    if (!cara)
        return;
    dc.SetFont(cara);
    dc.SetColorFG(CColor(0x03, 0x1F, 0x30));
    const CGFXFontInfo& fuente = *GFXGetFontInfo(cara);
    for (const auto& [rc, nombre] : nombres)
        Texto(dc, rc, TextoQueCabe(nombre, fuente, rc.Width()).c_str());
}

namespace {

CLigaBase* FinLigaBase(CCompeticion& c)
{
    return dynamic_cast<CLigaBase*>(&c);
}

// Row r of a column a league keeps as one list read by index (0 for another league's class).
template <class L, uint16_t (L::*Leer)(int) const>
uint16_t FinLigaLista(CCompeticion& c, int r)
{
    auto* l = dynamic_cast<L*>(&c);
    return l ? (l->*Leer)(r) : 0;
}

bool FinLigaTerminada(CCompeticion& c)
{
    auto* l = dynamic_cast<CLigaDobleVuelta*>(&c);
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

// The Spanish first division's relegated: the two relegated directly and the first relegated through the
// promotion ties.
uint16_t FinLigaLiga1Descendidos(CCompeticion& c, int r)
{
    auto* l = dynamic_cast<CLiga1*>(&c);
    if (!l)
        return 0;
    if (r < 2)
        return l->GetDescensoDirecto(r);
    uint16_t a = 0, b = 0;
    l->GetDescensoPromocion(a, b);
    return r == 2 ? a : 0;
}

// The Spanish second division: promoted 1 and 2 and the first promoted through the ties; four relegated.
uint16_t FinLigaLiga2Ascendidos(CCompeticion& c, int r)
{
    auto* l = dynamic_cast<CLiga2*>(&c);
    if (!l || r < 0 || r > 2)
        return 0;
    uint16_t e[2] = {}, p[2] = {};
    l->GetAscendidosPlazas(e[0], e[1]);
    l->GetAscendidosPromocion(p[0], p[1]);
    return r < 2 ? e[r] : p[0];
}

uint16_t FinLigaLiga2Descendidos(CCompeticion& c, int r)
{
    auto* l = dynamic_cast<CLiga2*>(&c);
    if (!l || r < 0 || r > 3)
        return 0;
    uint16_t e[4] = {};
    l->GetDescendidosPlazas(e[0], e[1], e[2], e[3]);
    return e[r];
}

// The French first division: the final champion and runner-up, the third and, in the fourth row, the
// holder.
uint16_t FinLigaFrance1Campeones(CCompeticion& c, int r)
{
    auto* l = dynamic_cast<CFrance1*>(&c);
    if (!l)
        return 0;
    return r < 3 ? l->GetPlazaCampeones(r) : (r == 3 ? l->GetPoseedor() : 0);
}

// Serie A: four Champions League places and, in the fifth row, an Italian holder; three UEFA places,
// four relegated.
uint16_t FinLigaSerieACampeones(CCompeticion& c, int r)
{
    auto* l = dynamic_cast<CSerieA*>(&c);
    if (!l)
        return 0;
    return r < 4 ? l->GetPlazaChampions(r) : (r == 4 ? l->GetPlazaCampeonEuropa() : 0);
}

constexpr CPuestoFinLiga kFinLigaSinPuesto = {nullptr, {}, {}};
// The champion and the runner-up read as one more column of the table: each caption on a head's line
// (the runner-up's two rows below the champion's), its club on the row under it, both from the
// column's left edge as the other columns' are. The wide windows (570 pixels) put that column after
// their three, the narrow ones (423 pixels) after their two.
constexpr int kFinLigaColumnaAncha = 400, kFinLigaFinAncha = 562;
constexpr int kFinLigaColumnaEstrecha = 270, kFinLigaFinEstrecha = 416;
constexpr CPuestoFinLiga FinLigaPuesto(const char* const* texto, int x, int fin, int fila)
{
    return {texto,
            {x, 26 + CVentanaFinalLiga::kPasoFila * fila, fin, 41 + CVentanaFinalLiga::kPasoFila * fila},
            {x, CVentanaFinalLiga::kPrimeraFila + CVentanaFinalLiga::kPasoFila * fila, fin,
             CVentanaFinalLiga::kPrimeraFila + 15 + CVentanaFinalLiga::kPasoFila * fila}};
}
constexpr CPuestoFinLiga kFinLigaCampeonAncho = FinLigaPuesto(&tx_MIXED::TX_CAMPEON, kFinLigaColumnaAncha,
                                                              kFinLigaFinAncha, 0);
constexpr CPuestoFinLiga kFinLigaSubcampeonAncho = FinLigaPuesto(&tx_comp::TX_SUBCAMPEON, kFinLigaColumnaAncha,
                                                                 kFinLigaFinAncha, 3);
constexpr CPuestoFinLiga kFinLigaCampeonEstrecho = FinLigaPuesto(&tx_MIXED::TX_CAMPEON, kFinLigaColumnaEstrecha,
                                                                 kFinLigaFinEstrecha, 0);

// A first division's wide window: Champions League, UEFA and relegated rows, the champion and the
// runner-up.
constexpr CFormaFinLiga FinLigaAncha(int32_t id, const char* etiqueta, int campeones,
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
            kFinLigaSubcampeonAncho,
            {{&tx_comp::TX_JUEGANEUROPA, 7, 5, campeones, fnCampeones},
             {&tx_comp::TX_JUEGANUEFA, 138, 138, uefa, fnUEFA},
             {&tx_comp::TX_DESCIENDEN, 269, 269, descensos, fnDescensos}},
            asentada};
}

// A narrow second division with its champion, promoted and relegated rows, on the first table picture
// (Spain, Italy).
constexpr CFormaFinLiga FinLigaSegundaDescensos(int32_t id, const char* etiqueta, int ascensos,
                                                FnEquipoFinLiga fnAscensos, int descensos,
                                                FnEquipoFinLiga fnDescensos, bool (*asentada)(CCompeticion&))
{
    return {id,
            etiqueta,
            423,
            144,
            0,
            34,
            kFinLigaCampeonEstrecho,
            kFinLigaSinPuesto,
            {{&tx_comp::TX_ASCIENDEN, 7, 7, ascensos, fnAscensos},
             {&tx_comp::TX_DESCIENDEN, 138, 138, descensos, fnDescensos},
             {}},
            asentada};
}

// A first division of the small countries.
constexpr CFormaFinLiga FinLigaPrimera(int32_t id, const char* etiqueta, int campeones, int uefa, int descensos)
{
    return FinLigaAncha(id, etiqueta, campeones, &FinLigaCampeones, uefa, &FinLigaEuropa, descensos,
                        &FinLigaDescendidos, &FinLigaTerminada);
}

// A narrow second division with its champion: the promoted rows alone, on the second table picture
// (the small countries, France).
constexpr CFormaFinLiga FinLigaSegunda(int32_t id, const char* etiqueta, int ascensos, int xTitulo = 31)
{
    return {id,
            etiqueta,
            423,
            144,
            1,
            xTitulo,
            kFinLigaCampeonEstrecho,
            kFinLigaSinPuesto,
            {{&tx_comp::TX_ASCIENDEN, 74, 73, ascensos, &FinLigaAscendidos}, {}, {}},
            &FinLigaTerminada};
}

}  // namespace

const CFormaFinLiga CVentanaFinLigaFilas::kFormas[] = {
    // Germany.
    FinLigaAncha(CBundes1::kId, "BUNDES1", 5, &FinLigaBundes1Campeones, 3, &FinLigaEuropa, 3,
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
    FinLigaAncha(CPremierLeague::kId, "PREMIERLEAGUE", 4, &FinLigaPremierCampeones, 3,
                 &FinLigaLista<CPremierLeague, &CPremierLeague::EquipoPorIndice>, 3,
                 &FinLigaLista<CPremierLeague, &CPremierLeague::GetDescendido>, &FinLigaInglesaCerrada),
    {CFirstDivision::kId,
     "FIRSTDIVISION",
     423,
     144,
     0,
     34,
     kFinLigaCampeonEstrecho,
     kFinLigaSinPuesto,
     {{&tx_comp::TX_ASCIENDEN, 7, 7, 3, &FinLigaLista<CDivisionIng, &CDivisionIng::GetAscendido>},
      {&tx_comp::TX_DESCIENDEN, 138, 138, 3, &FinLigaLista<CDivisionIng, &CDivisionIng::GetDescendido>},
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
     {{&tx_comp::TX_ASCIENDEN, 7, 7, 3, &FinLigaLista<CDivisionIng, &CDivisionIng::GetAscendido>},
      {&tx_comp::TX_DESCIENDEN, 138, 138, 4, &FinLigaLista<CDivisionIng, &CDivisionIng::GetDescendido>},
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
     {{&tx_comp::TX_ASCIENDEN, 355, 354, 4, &FinLigaLista<CDivisionIng, &CDivisionIng::GetAscendido>}, {}, {}},
     &FinLigaInglesaCerrada},
    // Spain (the league looks at its places before asking for the window).
    FinLigaAncha(CLiga1::kId, "LIGA1", 4, &FinLigaLista<CLiga1, &CLiga1::GetPlazaCampeones>, 3,
                 &FinLigaLista<CLiga1, &CLiga1::GetPlazaUEFA>, 3, &FinLigaLiga1Descendidos, nullptr),
    FinLigaSegundaDescensos(CLiga2::kId, "LIGA2", 3, &FinLigaLiga2Ascendidos, 4, &FinLigaLiga2Descendidos, nullptr),
    // France (likewise).
    FinLigaAncha(CFrance1::kId, "FRANCE1", 4, &FinLigaFrance1Campeones, 3, &FinLigaEuropa, 3,
                 &FinLigaDescendidos, nullptr),
    FinLigaSegunda(CFrance2::kId, "FRANCE2", 3, 34),
    // Italy.
    FinLigaAncha(CSerieA::kId, "SERIEA", 5, &FinLigaSerieACampeones, 3,
                 &FinLigaLista<CSerieA, &CSerieA::GetPlazaUEFA>, 4, &FinLigaLista<CSerieA, &CSerieA::GetDescendido>,
                 &FinLigaTerminada),
    FinLigaSegundaDescensos(CSerieB::kId, "SERIEB", 4, &FinLigaLista<CSerieB, &CSerieB::GetAscendido>, 4,
                            &FinLigaLista<CSerieB, &CSerieB::GetDescendido>, &FinLigaTerminada),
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
    return EntradaPorId(kFormas, &CFormaFinLiga::idCompeticion, idCompeticion);
}

CPaginaBase* CVentanaFinLigaFilas::CrearPagina(CCompeticion& competicion, ETipoPaginaComp tipo, int)
{
    const CFormaFinLiga* f = Forma(competicion.GetId());
    if (tipo != ETipoPaginaComp::kFinTemporada || !f || (f->asentada && !f->asentada(competicion)))
        return nullptr;
    return NuevoObjeto<CVentanaFinLigaFilas>(*f);
}

void CVentanaFinLigaFilas::Instalar()
{
    for (const CFormaFinLiga& f : kFormas)
        FabricaPaginas::SetCreadorBase(f.idCompeticion, ETipoPaginaComp::kFinTemporada, &CrearPagina);
}

// ---- the windows of a league's group ----

void CVentanaFinLigaGrupo::PaintWindow(CGFXDrawContext& dc)
{
    CRORIridow::PaintWindow(dc);
    if (m_pCompeticion && m_forma.pintar)
        m_forma.pintar(*this, dc, *m_pCompeticion);
}

void CVentanaFinLigaGrupo::TituloEn(CGFXDrawContext& dc, const CRectangulo& rc, const char* texto)
{
    char nombre[500];
    std::snprintf(nombre, sizeof nombre, "%s", texto ? texto : "");
    MayusculasConOrdinales(nombre);
    Texto(dc, rc, nombre);
}

void CVentanaFinLigaGrupo::FilasDelGrupo(CGFXDrawContext& dc, CCompeticion& c, int x, const CLista<uint16_t>& lista,
                                         int filas)
{
    int k = 0;
    for (int i = 0; i < lista.GetNum() && k < filas; ++i) {
        const uint16_t t = lista[i];
        if (t && c.EsEquipoDeGrupo(m_nGrupo, t))
            Fila(dc, x, k++, t);
    }
}

namespace {

// Rows a column of these windows has room for (44 + 18 r to 59 + 18 r inside 144 pixels).
constexpr int kFinGrupoFilas = 5;

// The Spanish divisions in groups: a group of the league once its promoted and relegated clubs are known.
int FinGrupoEsp(CCompeticion& c, int grupo)
{
    auto* l = dynamic_cast<CLigaGruposEsp*>(&c);
    if (!l || grupo < 0 || grupo >= l->NumGruposLiga() || !l->TemporadaDecidida())
        return -1;
    return grupo;
}

// The group's name, upper-cased, in the title colour.
void FinGrupoTitulo(CVentanaFinLigaGrupo& v, CGFXDrawContext& dc, CCompeticion& c, const CRectangulo& rc)
{
    char nombre[500] = {};
    c.GetNombreGrupo(v.Grupo(), nombre, sizeof nombre);
    dc.SetFont("helneb11");
    dc.SetColorFG(CColor(0xDF, 0xED, 0xFB));
    v.TituloEn(dc, rc, nombre);
}

// The heads in black, without the right alignment.
void FinGrupoCabecera(CGFXDrawContext& dc, int x, const char* texto)
{
    dc.SetTextFlags(dc.GetTextFlags() & ~GFX_TXT_DERECHA);
    dc.SetColorFG(CColor(0, 0, 0));
    dc.SetFont("helneb10");
    CVentanaFinalLiga::Texto(dc, CRectangulo(x, 26, x + CVentanaFinalLiga::kAnchoFila, 41), texto);
}

void FinGrupoFuenteFilas(CGFXDrawContext& dc)
{
    dc.SetFont("helncb12");
    dc.SetColorFG(CColor(0x03, 0x1F, 0x30));
}

// The second division B: the group's promoted and relegated clubs (the play-off loser first).
void FinGrupoPintar2B(CVentanaFinLigaGrupo& v, CGFXDrawContext& dc, CCompeticion& c)
{
    dc.DrawBitmap(v.Imagen(2), 0, 0);
    FinGrupoTitulo(v, dc, c, CRectangulo(34, 4, 218, 22));
    FinGrupoCabecera(dc, 7, tx_comp::TX_ASCIENDEN);
    FinGrupoCabecera(dc, 138, tx_comp::TX_DESCIENDEN);
    FinGrupoFuenteFilas(dc);
    CListaIdsEquipo lista;
    c.GetAscendidos(lista);
    v.FilasDelGrupo(dc, c, 7, lista, kFinGrupoFilas);
    c.GetDescendidos(lista);
    v.FilasDelGrupo(dc, c, 138, lista, kFinGrupoFilas);
}

// The third division: the group's promoted clubs; the even groups on a table picture, the odd ones
// beside them, the last group shifted 60 pixels right.
bool FinGrupoFondo3A(int g)
{
    return g % 2 == 0 || g == 16;
}

void FinGrupoPintar3A(CVentanaFinLigaGrupo& v, CGFXDrawContext& dc, CCompeticion& c)
{
    const int g = v.Grupo();
    const bool par = g % 2 == 0;
    const int x = g == 16 ? 60 : 0;
    if (g == 16)
        dc.DrawBitmap(v.Imagen(5), 0, 0);
    else if (par)
        dc.DrawBitmap(v.Imagen(2), 0, 0);
    FinGrupoTitulo(v, dc, c, par ? CRectangulo(x + 38, 4, x + 103, 22) : CRectangulo(160, 4, 225, 22));
    const int u = par ? x + 7 : 138;
    FinGrupoCabecera(dc, u, tx_comp::TX_ASCIENDEN);
    FinGrupoFuenteFilas(dc);
    CListaIdsEquipo lista;
    c.GetAscendidos(lista);
    v.FilasDelGrupo(dc, c, u, lista, kFinGrupoFilas);
}

// Serie C1: the window is asked of a group (or of the league, with the group's index); group A is the
// one named as such.
CGrupoSerieC1* FinGrupoSerieC1(CCompeticion& c, int grupo)
{
    if (auto* g = dynamic_cast<CGrupoSerieC1*>(&c))
        return g;
    auto* l = dynamic_cast<CSerieC1*>(&c);
    return l && grupo >= 0 && grupo < 2 ? l->Grupo(grupo) : nullptr;
}

bool FinGrupoEsSerieC1A(CGrupoSerieC1& g)
{
    const char* nombre = g.GetTextoNombre();
    return nombre && std::strcmp(nombre, tx_comp::TX_SERIEC1A_NAME) == 0;
}

int FinGrupoC1(CCompeticion& c, int grupo)
{
    CGrupoSerieC1* g = FinGrupoSerieC1(c, grupo);
    if (!g || !g->TemporadaTerminada())
        return -1;
    return FinGrupoEsSerieC1A(*g) ? 0 : 1;
}

// Group A's window (index 0, as FinGrupoC1 numbers them) carries both halves' pictures.
bool FinGrupoFondoC1(int g)
{
    return g == 0;
}

void FinGrupoPintarC1(CVentanaFinLigaGrupo& v, CGFXDrawContext& dc, CCompeticion& c)
{
    dc.SetFont("Ascenda8");
    CGrupoSerieC1* g = FinGrupoSerieC1(c, v.Grupo());
    if (!g)
        return;
    const bool a = FinGrupoEsSerieC1A(*g);
    if (a) {
        dc.DrawBitmap(v.Imagen(2), 0, 0);
        dc.DrawBitmap(v.Imagen(4), 281, 0);
    }
    // The name over both halves, on the pictures' dark title bar in the titles' light colour (the
    // window's own ink, black, could not be read there).
    const int x = a ? 38 : 160;
    dc.SetColorFG(CColor(0xDF, 0xED, 0xFB));
    v.TituloEn(dc, CRectangulo(x, 4, x + 60, 22), g->GetTextoNombre());
    v.TituloEn(dc, CRectangulo(x + 285, 4, x + 345, 22), g->GetTextoNombre());
    FinGrupoCabecera(dc, 7, tx_comp::TX_ASCIENDEN);
    FinGrupoCabecera(dc, 138, tx_comp::TX_ASCIENDEN);
    // The two promoted clubs, then the top five, who go on to the cup.
    const int col = a ? 7 : 138;
    dc.SetColorFG(CColor(0x03, 0x1F, 0x30));
    for (int i = 0; i < 2; ++i)
        CVentanaFinalLiga::Fila(dc, col, i, g->GetAscendido(i));
    FinGrupoCabecera(dc, col + 281, tx_comp_it::TEXTO_CITALIA);
    dc.SetFont("helncb12");
    for (int i = 0; i < 5; ++i)
        CVentanaFinalLiga::Fila(dc, col + 281, i, g->GetCincoPrimeros(i));
}

}  // namespace

const CFormaFinGrupo CVentanaFinLigaGrupo::kFormas[] = {
    {IdComp::kLiga2B, "LIGA2B", 543, 144, &FinGrupoEsp, &FinGrupoPintar2B, nullptr},
    {IdComp::kLiga3A, "LIGA3A", 275, 144, &FinGrupoEsp, &FinGrupoPintar3A, &FinGrupoFondo3A},
    {CSerieC1::kId, "SERIEC1", 543, 144, &FinGrupoC1, &FinGrupoPintarC1, &FinGrupoFondoC1},
};

const int CVentanaFinLigaGrupo::kNumFormas = static_cast<int>(std::size(kFormas));

const CFormaFinGrupo* CVentanaFinLigaGrupo::Forma(int32_t idCompeticion)
{
    return EntradaPorId(kFormas, &CFormaFinGrupo::idCompeticion, idCompeticion);
}

CPaginaBase* CVentanaFinLigaGrupo::CrearPagina(CCompeticion& competicion, ETipoPaginaComp tipo, int grupo)
{
    const CFormaFinGrupo* f = Forma(competicion.GetId());
    if (tipo != ETipoPaginaComp::kFinTemporada || !f)
        return nullptr;
    const int g = f->grupo(competicion, grupo);
    if (g < 0)
        return nullptr;
    return NuevoObjeto<CVentanaFinLigaGrupo>(*f, g);
}

void CVentanaFinLigaGrupo::Instalar()
{
    for (const CFormaFinGrupo& f : kFormas)
        FabricaPaginas::SetCreadorBase(f.idCompeticion, ETipoPaginaComp::kFinTemporada, &CrearPagina);
}
