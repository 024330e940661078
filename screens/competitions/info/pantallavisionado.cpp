// The choice of matches to watch: the window of dates, the country tabs, the fixtures collected per
// tab, the rows with their competition and round headers, the filters and the rows' painting.
#include "screens/competitions/info/pantallavisionado.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <new>

#include "app/flujos.h"
#include "competitions/competicion.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/fecha.h"
#include "core/formato.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "core/listamanagers.h"
#include "core/manager.h"
#include "core/opciones.h"
#include "core/paises.h"
#include "core/partido.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/barradesplazamiento.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/win/cadenas.h"
#include "screens/competitions/info/pasosinfo.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "screens/competitions/widgets/filaclasificacion.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp.h"
#include "texts/tx_pantallavisionadopartidos.h"

namespace {

// The one country whose competitions stay listed while Opcion8Vis is false. Pestanas and
// BuscarPartidos both test against it, and the value is the same country id that NombreLigaPaisVis
// maps to the Spanish league.
constexpr uint16_t kEspanaVis = 22;
constexpr size_t kTamTextoVis = 256;
constexpr int kTamNombreVis = 500;
constexpr int kSonidoEleccion = 76;
constexpr const char* kCarpetaVis = "Graficos\\comps\\calendario visionar partidos\\";

// Both 0 and 0xFFFF count as having no country. Such competitions get no country tab;
// CompeticionesPestana keeps them for the kEuropa tab, and BuscarPartidos lets them through
// whatever the foreign leagues option says.
bool SinPaisVis(uint16_t p)
{
    return p == 0 || p == 0xFFFF;
}

// With no options object this answers false, so the screen falls back to the narrower list:
// competitions of kEspanaVis and those without a country.
bool Opcion8Vis()
{
    const COpciones* o = CContextoJuego::m_pOpciones;
    return o && o->GetOpcion(OPCION_LIGAS_EXTRANJERAS);
}

// Returns null for a country outside these ten, and ConstruirFilas then writes the header without
// a league prefix. A caller must test the result before building a string from it.
const char* NombreLigaPaisVis(uint16_t pais)
{
    switch (pais) {
    case 2: return tx_comp::TX_LIGAALE;
    case 3: return tx_comp::TX_LIGAARG;
    case 12: return tx_comp::TX_LIGABEL;
    case 19: return tx_comp::TX_LIGAESC;
    case 22: return tx_comp::TX_LIGAESP;
    case 24: return tx_comp::TX_LIGAFRA;
    case 27: return tx_comp::TX_LIGAHOL;
    case 30: return tx_comp::TX_LIGAING;
    case 36: return tx_comp::TX_LIGAITA;
    case 47: return tx_comp::TX_LIGAPOR;
    default: return nullptr;
    }
}

// kEuropa is a tab marker and not an id in the country list, so it is answered before the list is
// consulted. An unknown country, or a missing list, gives an empty string. Pestanas also sorts by
// this text, so a change here can reorder the tabs.
std::string NombrePaisVis(uint16_t pais)
{
    if (pais == CPantallaVisionadoPartidos::kEuropa)
        return CopiaMayusculasConOrdinales(tx_pantallavisionadopartidos::TEXT_EUROPAM);
    const CListaPaises* p = CContextoJuego::m_pListaPaises;
    const char* n = p ? p->GetNombre(pais) : nullptr;
    return CopiaMayusculasConOrdinales(n ? TextoCortado(n, kTamTextoVis).c_str() : "");
}

// Years before 2000 are cut to two digits and later ones stay whole: 1998 becomes 98, while 2004
// stays 2004. The dates on one screen can therefore differ in length, which is why ElegirCaras
// measures them.
unsigned AnoCortoVis(int ano)
{
    return static_cast<unsigned>(ano < 2000 ? ano % 100 : ano);
}

// A fixture's date as its row shows it.
std::string FechaVis(const CNXDate& f)
{
    // The shortened year goes into a temporary date made just for formatting. The result is not a
    // real date any more and must not be compared with others; comparisons use the original
    // CNXDate.
    char fecha[32];
    return CNXDate(f.GetDay(), f.GetMonth(), static_cast<int>(AnoCortoVis(f.GetYear()))).FormatearCorto(fecha, sizeof fecha);
}

// A fixture row's columns: the date's and each club's name's.
const CRectangulo kColumnaFechaVis(6, 0, 66, 17);
// ElegirCaras picks one face for both club columns by measuring against this one's width, so the
// two must stay equally wide: 199 - 89 and 356 - 246 both give 110.
const CRectangulo kColumnaLocalVis(89, 0, 199, 14);
const CRectangulo kColumnaVisitanteVis(246, 0, 356, 17);

// The faces a list's dates and clubs step down through, largest first, so that none runs out of its
// column (a date with its year in full, a long club name).
constexpr const char* kCarasFilaVis[] = {"helncb12", "helncb11", "helncb10", "helncr10"};

// One pixel is kept free beyond the measured text: in a column of 60, a text 59 wide fits and one
// 60 wide does not.
bool CabeVis(const char* cara, const std::string& texto, int ancho)
{
    return GFXGetFontInfo(cara)->TextWidth(texto.c_str()) + 1 <= ancho;
}

// The largest face in which every one of `textos` fits `ancho` pixels (the smallest when none is).
const char* CaraQueCabenVis(const std::vector<std::string>& textos, int ancho)
{
    // Faces are tried from the largest down, and a single text that is too wide rejects the face
    // for the whole list, so that the rows share one size. With no texts the first face is
    // accepted, because all_of is true for an empty range.
    for (const char* cara : kCarasFilaVis)
        if (std::all_of(textos.begin(), textos.end(), [&](const std::string& t) { return CabeVis(cara, t, ancho); }))
            return cara;
    // Reached when some text is too wide even for the smallest face, which is then used anyway.
    return kCarasFilaVis[std::size(kCarasFilaVis) - 1];
}

// A club's name for a fixture's column, in capitals: the full name, or the short one where the full
// name would run out of the column even in the smallest face.
std::string NombreClubVis(const CEquipo& e, const CRectangulo& columna)
{
    const std::string nombre = CopiaMayusculasConOrdinales(e.GetNombre());
    const std::string corto = CopiaMayusculasConOrdinales(e.GetNombreCorto());
    const char* menor = kCarasFilaVis[std::size(kCarasFilaVis) - 1];
    // The || is evaluated before the ?:, so the full name is kept when it fits in the smallest
    // face or when there is no short name to replace it. The test uses the smallest face because
    // CaraQueCabenVis may still step down to it for the sake of the full name.
    return CabeVis(menor, nombre, columna.Width()) || corto.empty() ? nombre : corto;
}

void CargarVis(CGFXSurface& s, const char* nombre, int prof)
{
    s.Create((std::string(kCarpetaVis) + nombre).c_str(), 0, -1, prof);
}

// A mask is read as grey levels (or the file's own transparency): read as an 8-bit picture it would
// keep the file's palette indices, which say nothing about coverage.
void CargarMascaraVis(CGFXSurface& s, const char* nombre)
{
    s.CreateAlpha((std::string(kCarpetaVis) + nombre).c_str());
}

// A drop-down whose list would run past the screen's foot (a country with many leagues, cups and
// summer trophies) is laid in columns as even as they can be, read from the left, the last one in
// the list's place under the button.
void ListaEnColumnasQueCaben(CBotonKlb& boton, int altoPantalla)
{
    const int n = boton.GetNumOpciones();
    // Two options are needed, since the row pitch is measured from the first to the second.
    if (n < 2)
        return;
    const CRectangulo primera = boton.RectOpcion(0);
    const int paso = boton.RectOpcion(1).top - primera.top;
    if (paso <= 0)
        return;
    // Counts the options between the first one and the screen's foot, the first included. With a
    // height of 600, a first option ending at 200 and a pitch of 20, that is 400 / 20 + 1 = 21.
    // The max keeps the divisor below from being zero or negative when the first option already
    // lies past the foot.
    const int caben = std::max(1, (altoPantalla - primera.bottom) / paso + 1);
    if (n <= caben)
        return;
    // Both divisions round up. With 50 options and room for 21, columnas is 70 / 21 = 3 and the
    // rows per column are 52 / 3 = 17, so the columns hold 17, 17 and 16 instead of 21, 21 and 8.
    const int columnas = (n + caben - 1) / caben;
    boton.PonerColumnas((n + columnas - 1) / columnas, primera.Width());
}

}  // namespace

// ---- rows ----

int CFilaVisionado::Crear(CRORIridow* padre, const CRectangulo& rc, uint32_t id)
{
    const int r = Create(padre, rc, "", 0x800, id);
    if (r)
        SetFont("helncb12", false);
    return r;
}

void CFilaVisionado::CargarImagenes()
{
    if (m_bCargadas)
        return;
    // Set before the loading starts, so the pictures are requested once even if a file fails to
    // load. PonerDatos and PaintWindow check widths instead of relying on success.
    m_bCargadas = true;
    const int prof = GFXGetDepth();
    CargarVis(m_BarComp, "bar_competicion.bmp", prof);
    CargarMascaraVis(m_BarCompAlfa, "bar_competicion_alpha.bmp");
    CargarVis(m_BarJornada, "bar_jornada.bmp", prof);
    CargarMascaraVis(m_BarJornadaAlfa, "bar_jornada_alpha.bmp");
    static const char* const kPartes[] = {"up", "center", "down"};
    for (int i = 0; i < 3; ++i) {
        const std::string base = std::string("linea4_") + kPartes[i];
        CargarVis(m_Lineas[i][0], (base + "_off.bmp").c_str(), prof);
        CargarVis(m_Lineas[i][1], (base + "_on.bmp").c_str(), prof);
        CargarMascaraVis(m_Lineas[i][2], (base + "_alpha.bmp").c_str());
    }
    CargarVis(m_Camara, "ico_camara.bmp", prof);
    CargarMascaraVis(m_CamaraAlfa, "ico_camara_alpha.bmp");
}

// Gives the row a copy of the record, but the match inside it is still a pointer to the
// competition's own CPartido, so the match must outlive the row's use of it. MostrarFilas calls
// this again for each window on every scroll or rebuild.
void CFilaVisionado::PonerDatos(const CEntradaFila& fila)
{
    CargarImagenes();
    m_Fila = fila;
    const bool primera = fila.m_Partido.m_bPrimera;
    const bool ultima = fila.m_Partido.m_bUltima;
    // Selects the line picture by the fixture's place in its block: first gives 0 (up), last gives
    // 2 (down), and a fixture in between gives 1 (center). One that is both first and last, alone
    // under its round, also gets 1.
    const int linea = primera && !ultima ? 0 : (ultima && !primera ? 2 : 1);
    CGFXSurface* mascara = m_Lineas[linea][2].Width() > 0 ? &m_Lineas[linea][2] : nullptr;
    SetImage(&m_Lineas[linea][0], mascara, 0, 0, 50, 0);
    SetImage(&m_Lineas[linea][1], mascara, 1, 0, 50, 0);
    // The tests run left to right, so m_bJugado is read only when there is a match. An unplayed
    // fixture of a human-managed club passes here too; PaintWindow disables it afterwards through
    // Atenuada.
    Enable(fila.m_nTipo == 3 && fila.m_Partido.m_pPartido && !fila.m_Partido.m_pPartido->m_bJugado, false);
    Invalidate();
}

// True for an unplayed fixture in which either side is managed by a human. OnFila refuses the same
// fixtures with its own copy of this test, so a change to the rule has to be made in both places.
bool CFilaVisionado::Atenuada() const
{
    const CPartido* p = m_Fila.m_Partido.m_pPartido;
    if (m_Fila.m_nTipo != 3 || !p || p->m_bJugado)
        return false;
    const CEquipo* l = ClubPorId(p->m_nLocal);
    const CEquipo* v = ClubPorId(p->m_nVisitante);
    return (l && l->EsHumano()) || (v && v->EsHumano());
}

void CFilaVisionado::PaintWindow(CGFXDrawContext& dc)
{
    // The mask is used only when its size matches the picture's exactly; otherwise the picture is
    // drawn opaque. A picture that did not load has no width and is skipped.
    auto conMascara = [&](const CGFXSurface& img, const CGFXSurface& m, int x, int y) {
        if (img.Width() <= 0)
            return;
        if (m.Width() == img.Width() && m.Height() == img.Height())
            dc.DrawMix(img, m, x, y);
        else
            dc.DrawBitmap(img, x, y);
    };
    dc.SetFont("helncb12");
    switch (m_Fila.m_nTipo) {
    case 1:
        conMascara(m_BarComp, m_BarCompAlfa, 6, 0);
        dc.SetColorFG(CColor(254, 254, 254));
        dc.Text(CliRect(), m_Fila.m_sCabecera.c_str(), 0);
        return;
    case 2:
        conMascara(m_BarJornada, m_BarJornadaAlfa, 6, 0);
        dc.SetColorFG(CColor(0x18, 0x34, 0x63));
        dc.Text(CliRect(), m_Fila.m_sRonda.c_str(), 0);
        return;
    case 3:
        break;
    default:
        return;
    }
    const CPartido* p = m_Fila.m_Partido.m_pPartido;
    if (!p)
        return;
    const bool atenuada = Atenuada();
    // The stored state follows what the row shows: a dimmed row takes no clicks.
    SetFlags(atenuada ? (GetFlags() | GFX_WF_DESACTIVADA) : (GetFlags() & ~static_cast<uint32_t>(GFX_WF_DESACTIVADA)));
    CGFXButtonControl::PaintWindow(dc);
    dc.SetColorFG(CColor(0, 0, 0));
    const CNXDate& f = m_Fila.m_Partido.m_Fecha;
    // A year of zero marks a fixture without a date, and its column is left blank. ElegirCaras
    // applies the same test when it measures the dates.
    if (f.GetYear()) {
        dc.SetFont(m_pszCaraFechas);
        dc.Text(kColumnaFechaVis, FechaVis(f).c_str(), GFX_TXT_IZQUIERDA);
    }
    dc.SetFont(m_pszCaraNombres);
    CListaPaises* paises = CContextoJuego::m_pListaPaises;
    // A dimmed fixture's clubs fade into the row, as far as they still read.
    auto colorClub = [&](const CRectangulo& rc) {
        // The faded colour is worked out for the rectangle the name will occupy, so the call must
        // receive the same column that the text is then drawn in.
        return atenuada ? dc.ColorApagado(rc, CColor(0, 0, 0)) : CColor(0, 0, 0);
    };
    if (const CEquipo* l = ClubPorId(p->m_nLocal)) {
        if (CGFXSurface* b = paises ? paises->GetBanderaMini(l->m_nPais) : nullptr)
            dc.DrawBitmap(*b, 71, 2);
        dc.SetColorFG(colorClub(kColumnaLocalVis));
        dc.Text(kColumnaLocalVis, NombreClubVis(*l, kColumnaLocalVis).c_str(), GFX_TXT_IZQUIERDA);
    }
    if (const CEquipo* v = ClubPorId(p->m_nVisitante)) {
        if (CGFXSurface* b = paises ? paises->GetBanderaMini(v->m_nPais) : nullptr)
            dc.DrawBitmap(*b, 357, 5);
        dc.SetColorFG(colorClub(kColumnaVisitanteVis));
        dc.Text(kColumnaVisitanteVis, NombreClubVis(*v, kColumnaVisitanteVis).c_str(), GFX_TXT_DERECHA);
    }
    // The score goes into the gap between the two club columns, and only for a played match. An
    // unplayed one shows nothing there, not 0 - 0.
    if (p->m_bJugado) {
        char marcador[32];
        std::snprintf(marcador, sizeof marcador, "%u - %u", static_cast<unsigned>(p->m_nGolesLocal),
                      static_cast<unsigned>(p->m_nGolesVisitante));
        dc.SetFont("helncb12");
        dc.SetColorFG(CColor(0, 0, 0));
        dc.Text(CRectangulo(198, 0, 243, 17), marcador, 0);
    }
    if (p->m_bVer)
        conMascara(m_Camara, m_CamaraAlfa, 384, 4);
}

// ---- the screen ----

static const GFXW_MSGMAP_ENTRY kMapaVisionado[] = {
    GFXW_CLICK(CPantallaVisionadoPartidos::kIdCompeticion, CPantallaVisionadoPartidos::OnCompeticion),
    GFXW_CLICK(CPantallaVisionadoPartidos::kIdManager, CPantallaVisionadoPartidos::OnJugador),
    GFXW_CLICK(CPantallaVisionadoPartidos::kIdFila, CPantallaVisionadoPartidos::OnFila),
    GFXW_SCROLL(CPantallaVisionadoPartidos::kIdScroll, CPantallaVisionadoPartidos::OnScroll),
    {0, 0, 0, nullptr},
};
// The first member links to the base dialog's map and the second is this screen's own table, which
// ends with the zeroed entry. A new command needs a line in the table before that entry.
const GFXW_MSGMAP CPantallaVisionadoPartidos::gfxwMsgMap = {&CKlbGFXDialog::gfxwMsgMap, kMapaVisionado};

CPantallaVisionadoPartidos::~CPantallaVisionadoPartidos() = default;

// Without a club the id passed on is 0: no competition is then marked beforehand, and the list
// opens unfiltered. The last argument is not used.
int CPantallaVisionadoPartidos::Init(CRORIridow* padre, CEquipo* equipo, int)
{
    return Crear(padre, equipo ? equipo->m_nId : 0) ? 1 : 0;
}

// Goes back to the nearest weekday 0, today included, and then to the one before it, so the window
// starts 7 to 13 days ago. If today is three days past a weekday 0, it starts 10 days back and
// ends 17 days ahead. Adding 27 days to the start makes 28 days, both ends counted.
void CPantallaVisionadoPartidos::VentanaFechas(const CNXDate& hoy, CNXDate& inicio, CNXDate& fin)
{
    CNXDate d = hoy;
    while (d.DiaSemana() != 0)
        d.DiaAnterior();
    d.DiaAnterior();
    while (d.DiaSemana() != 0)
        d.DiaAnterior();
    inicio = d;
    fin = d;
    fin.SumarDias(27);
}

// Collects each country once from three passes over the competitions and puts kEuropa last. The
// result is never empty, and its order is the one m_aPartidos follows, index by index.
std::vector<uint16_t> CPantallaVisionadoPartidos::Pestanas()
{
    std::vector<uint16_t> paises;
    CListaCompeticiones* l = CContextoJuego::m_pListaCompeticiones;
    const bool todas = Opcion8Vis();
    for (const auto& [liga, elim] : {std::pair<uint8_t, uint8_t>{1, 0}, {0, 1}, {0, 0}})
        for (int32_t id : CompeticionesPorTipo(0xFFFF, 0xFFFF, 0xFFFF, liga, elim)) {
            CCompeticion* c = l ? l->Buscar(id) : nullptr;
            if (!c)
                continue;
            const uint16_t pais = c->GetDescriptor().m_nPais;
            if (SinPaisVis(pais) || (!todas && pais != kEspanaVis))
                continue;
            if (std::find(paises.begin(), paises.end(), pais) == paises.end())
                paises.push_back(pais);
        }
    // A list of exactly ten is replaced by this fixed order, made of the same ten countries
    // NombreLigaPaisVis knows. Any other list of two or more is sorted by its capitalised names.
    if (paises.size() == 10) {
        paises = {22, 36, 30, 2, 24, 3, 47, 19, 27, 12};
    } else if (paises.size() >= 2) {
        std::stable_sort(paises.begin(), paises.end(),
                         [](uint16_t a, uint16_t b) { return NombrePaisVis(a) < NombrePaisVis(b); });
    }
    paises.push_back(kEuropa);
    return paises;
}

std::vector<int32_t> CPantallaVisionadoPartidos::CompeticionesPestana(uint16_t pais)
{
    std::vector<int32_t> ids;
    CListaCompeticiones* l = CContextoJuego::m_pListaCompeticiones;
    // The passes put leagues first, then the elim competitions, then the rest. This order is
    // visible: it is kept in the drop-down options and in the rows, since neither is sorted later.
    for (const auto& [liga, elim] : {std::pair<uint8_t, uint8_t>{1, 0}, {0, 1}, {0, 0}}) {
        const std::vector<int32_t> v = pais == kEuropa ? CompeticionesPorTipo(8, 0xFFFF, 0xFFFF, liga, elim)
                                                       : CompeticionesPorTipo(0xFFFF, 0xFFFF, pais, liga, elim);
        ids.insert(ids.end(), v.begin(), v.end());
    }
    if (pais == kEuropa)
        ids.erase(std::remove_if(ids.begin(), ids.end(),
                                 [l](int32_t id) {
                                     CCompeticion* c = l ? l->Buscar(id) : nullptr;
                                     if (!c)
                                         return true;
                                     const CDescriptorCompeticion& d = c->GetDescriptor();
                                     // The kEuropa tab keeps a competition that has no country but
                                     // does have an area. Those with a country are dropped here
                                     // because they belong to that country's tab.
                                     return !SinPaisVis(d.m_nPais) || d.m_nArea == 0 || d.m_nArea == 0xFFFF;
                                 }),
                  ids.end());
    return ids;
}

// Appends to lista the fixtures found by competition, then day, group and team. ConstruirFilas
// does not sort and opens a header wherever the code changes, so altering the nesting of these
// loops changes how the rows are grouped.
void CPantallaVisionadoPartidos::BuscarPartidos(std::vector<CEntradaPartido>& lista, const std::vector<int32_t>& ids,
                                                const CNXDate& inicio, const CNXDate& fin)
{
    CListaCompeticiones* l = CContextoJuego::m_pListaCompeticiones;
    static const CNXDate kSinFecha;
    const CNXDate hoy = CContextoJuego::m_pFechaActual ? *CContextoJuego::m_pFechaActual : kSinFecha;
    const bool todas = Opcion8Vis();
    for (int32_t id : ids) {
        CCompeticion* c = l ? l->Buscar(id) : nullptr;
        if (!c)
            continue;
        const uint16_t pais = c->GetDescriptor().m_nPais;
        if (!todas && !SinPaisVis(pais) && pais != kEspanaVis)
            continue;
        // 28 days at most: a window given the wrong way round lists nothing.
        CNXDate d = inicio;
        for (int dia = 0; dia < 366 && !(fin < d); ++dia, d.DiaSiguiente()) {
            // Today is left out even though it lies inside the window, so none of today's fixtures
            // can be picked on this screen.
            if (d == hoy)
                continue;
            for (int g = 0; g < c->GetNumGrupos(); ++g)
                for (int j = 0; j < c->GetNumEquiposGrupo(g); ++j) {
                    CPartido* p = nullptr;
                    char texto[kTamNombreVis] = {};
                    // The search is made for one team on one day. The buffer is offered with one
                    // character less than its size, and the last one is set to zero below, so the
                    // text ends whatever the call wrote.
                    if (!c->BuscarPartido(p, d, c->GetEquipoGrupo(g, j), texto, kTamNombreVis - 1) || !p)
                        continue;
                    texto[kTamNombreVis - 1] = '\0';
                    // Asking team by team finds a fixture once for each of its two sides, so one
                    // already in the list is recognised by its pointer and skipped.
                    const bool ya = std::any_of(lista.begin(), lista.end(),
                                                [p](const CEntradaPartido& e) { return e.m_pPartido == p; });
                    if (ya)
                        continue;
                    CEntradaPartido e;
                    e.m_pPartido = p;
                    e.m_Fecha = d;
                    e.m_sRonda = TextoCortado(texto, sizeof texto);
                    // The competition goes in the high 16 bits and the group in the low 16: id
                    // 6004 with group 2 gives 393478146, from which >> 16 returns 6004 and &
                    // 0xFFFF returns 2. Crear builds its filter codes with the same formula, and
                    // the two must stay equal for the filter to match.
                    e.m_nCodigo = (static_cast<uint32_t>(id) << 16) | static_cast<uint32_t>(g & 0xFFFF);
                    lista.push_back(e);
                }
        }
    }
}

// Builds the screen in an order that matters: the window of dates and the tabs come first, then
// the fixtures and filter buttons, then the row windows, and ConstruirFilas last, since it reads
// the filters and fills the windows. Returns false, with nothing more created, if the dialog
// cannot be made.
bool CPantallaVisionadoPartidos::Crear(CRORIridow* padre, uint32_t equipo)
{
    m_nEquipo = equipo & 0xFFFF;
    if (!CrearDialogo(padre, kIdPantalla, ClubPorId(static_cast<uint16_t>(m_nEquipo))))
        return false;
    CListaCompeticiones* lista = CContextoJuego::m_pListaCompeticiones;
    m_pszAyuda = lista && lista->Buscar(6004) ? "ayuda\\ver partidos.competicion.virtual.htm" : "ayuda\\ver partidos.htm";
    Titulo().PonerTexto(tx_pantallavisionadopartidos::TEXT_VISIONADOPARTIDOS);
    const int prof = GFXGetDepth();
    m_Fondo.Create((std::string(kCarpetaVis) + "fondo_visionar_partidos.jpg").c_str(), 0, -1, prof);
    m_Cabecera.CrearDeClub(this, m_nEquipo);
    m_BarOff.Create("Graficos\\botones\\Barras\\bar00_Off.bmp", 0, -1, prof);
    m_BarOn.Create("Graficos\\botones\\Barras\\bar00_On.bmp", 0, -1, prof);
    m_BarAlfa.CreateAlpha("Graficos\\botones\\Barras\\bar00_alpha.bmp");

    static const CNXDate kSinFecha;
    VentanaFechas(CContextoJuego::m_pFechaActual ? *CContextoJuego::m_pFechaActual : kSinFecha, m_Inicio, m_Fin);
    char fechas[kTamTextoVis];
    // The text is used as a format and takes six unsigned numbers: day, month and year of the
    // start, then of the end. A changed text must keep their number, type and order.
    std::snprintf(fechas, sizeof fechas, tx_pantallavisionadopartidos::TEXT_PARTSEM,
                  static_cast<unsigned>(m_Inicio.GetDay()), static_cast<unsigned>(m_Inicio.GetMonth()),
                  AnoCortoVis(m_Inicio.GetYear()), static_cast<unsigned>(m_Fin.GetDay()),
                  static_cast<unsigned>(m_Fin.GetMonth()), AnoCortoVis(m_Fin.GetYear()));
    m_Fechas.Create(this, CRectangulo(56, 104, 433, 123), fechas, 2048, 0, CColor(255, 255, 255));
    m_Fechas.SetFont("helncb12", false);

    SetFont("helneb9", false);
    const CEquipo* club = ClubPorId(static_cast<uint16_t>(m_nEquipo));
    const uint16_t paisClub = club ? club->m_nPais : 0;
    m_aPestanas = Pestanas();
    // One list of fixtures per tab, in the same positions as m_aPestanas.
    m_aPartidos.assign(m_aPestanas.size(), {});
    // The button is owned by m_apBotones and the caller gets a plain pointer. That pointer stays
    // valid as the vector grows, because growth moves the unique_ptr and not the button. The fixed
    // size of 20 by 14 stands in when the bar picture has no width.
    auto crearBoton = [this](CPunto pt, const CRectangulo& area) {
        auto b = std::make_unique<CBotonKlb>();
        const CTamano tam = m_BarOff.Width() > 0 ? m_BarOff.Size() : CTamano(20, 14);
        b->CrearConArea(this, CRectangulo(pt, tam), "", area);
        CGFXSurface* m = m_BarAlfa.Width() > 0 ? &m_BarAlfa : nullptr;
        b->SetImage(&m_BarOff, m, 0, 0, 50, 0);
        b->SetImage(&m_BarOn, m, 1, 0, 50, 0);
        b->SetImage(&m_BarOn, m, 2, 0, 50, 0);
        m_apBotones.push_back(std::move(b));
        return m_apBotones.back().get();
    };
    for (size_t t = 0; t < m_aPestanas.size(); ++t) {
        const uint16_t pais = m_aPestanas[t];
        const std::vector<int32_t> ids = CompeticionesPestana(pais);
        BuscarPartidos(m_aPartidos[t], ids, m_Inicio, m_Fin);
        const std::string titulo = NombrePaisVis(pais);
        // Stays null for a country that is neither kEuropa nor the club's own. Such a tab has no
        // drop-down, but its fixtures and competition codes are still collected and take part in
        // the list.
        CBotonKlb* boton = nullptr;
        if (pais == kEuropa) {
            if (m_Fondo.Width() > 0)
                m_Fondo.Text("helneb9", CRectangulo(495, 73, 603, 90),
                              titulo.c_str(), CColor(255, 255, 255), GFX_TXT_IZQUIERDA);
            boton = crearBoton(CPunto(602, 124), CRectangulo(495, 137, 622, 154));
        } else if (pais == paisClub) {
            if (m_Fondo.Width() > 0)
                m_Fondo.Text("helneb9", CRectangulo(509, 106, 617, 120),
                              titulo.c_str(), CColor(255, 255, 255), GFX_TXT_IZQUIERDA);
            boton = crearBoton(CPunto(616, 157), CRectangulo(509, 171, 681, 185));
        }
        for (int32_t id : ids) {
            CCompeticion* c = lista ? lista->Buscar(id) : nullptr;
            if (!c)
                continue;
            for (int g = 0; g < c->GetNumGrupos(); ++g) {
                const uint32_t codigo = (static_cast<uint32_t>(id) << 16) | static_cast<uint32_t>(g & 0xFFFF);
                // Groups the club plays in start out marked, so the first list is limited to them.
                // If none is marked, no competition filter applies and every collected fixture
                // passes.
                const uint8_t marcada = m_nEquipo && c->EsEquipoDeGrupo(g, m_nEquipo) ? 1 : 0;
                m_aCompeticiones.push_back({codigo, marcada});
                if (boton)
                    boton->AnadirOpcion(kIdCompeticion, NombreCompeticionOGrupo(*c, g).c_str(), codigo, marcada);
            }
        }
    }
    if (m_Fondo.Width() > 0)
        m_Fondo.Text("helneb9", CRectangulo(523, 140, 631, 157),
                     tx_MIXED::TX_JUGADORES, CColor(255, 255, 255), GFX_TXT_IZQUIERDA);
    CBotonKlb* managers = crearBoton(CPunto(627, 191), CRectangulo(523, 205, 650, 222));
    if (const CListaManagers* m = CContextoJuego::m_pListaManagers)
        for (int i = 0; i < m->GetNum(); ++i) {
            const CManager& man = (*m)[i];
            managers->AnadirOpcion(kIdManager, TextoCortado(man.m_szNombre, sizeof man.m_szNombre).c_str(),
                                   static_cast<uintptr_t>(i), 0);
            m_aManagers.push_back({i, 0});
        }
    // Done after the options have been added, since the layout depends on how many there are and
    // where the first two lie.
    for (const auto& b : m_apBotones)
        ListaEnColumnasQueCaben(*b, Height());
    // The windows share one id, so OnFila works out which row was clicked from the control it
    // receives. At a pitch of 18 the first spans 121 to 138 and the second starts at 139.
    for (int r = 0; r < kFilas; ++r)
        m_aVentanas[r].Crear(this, CRectangulo(38, 121 + 18 * r, 452, 138 + 18 * r), kIdFila);
    ConstruirFilas();
    return true;
}

// Rebuilds the list from the collected fixtures without searching the competitions again: it
// filters first, then inserts the headers, then chooses the faces and shows the list from its top.
void CPantallaVisionadoPartidos::ConstruirFilas()
{
    m_aFilas.clear();
    std::vector<uint32_t> codigos;
    for (const auto& [codigo, marcada] : m_aCompeticiones)
        if (marcada)
            codigos.push_back(codigo);
    std::vector<uint32_t> clubs;
    if (const CListaManagers* m = CContextoJuego::m_pListaManagers)
        for (const auto& [indice, marcada] : m_aManagers)
            if (marcada && indice >= 0 && indice < m->GetNum())
                clubs.push_back((*m)[indice].m_nEquipo);
    auto en = [](const std::vector<uint32_t>& v, uint32_t x) { return std::find(v.begin(), v.end(), x) != v.end(); };
    for (const auto& tab : m_aPartidos)
        for (const CEntradaPartido& e : tab) {
            // An empty filter lets everything through. When both filters hold marks a fixture must
            // satisfy both, and for the managers it is enough that one side is a marked manager's
            // club.
            if (!codigos.empty() && !en(codigos, e.m_nCodigo))
                continue;
            if (!clubs.empty() && !(en(clubs, e.m_pPartido->m_nLocal) || en(clubs, e.m_pPartido->m_nVisitante)))
                continue;
            CEntradaFila f;
            f.m_nTipo = 3;
            f.m_Partido = e;
            // The block marks belong to this filtered list and are worked out afresh below, so
            // they are cleared in the copy.
            f.m_Partido.m_bPrimera = f.m_Partido.m_bUltima = false;
            m_aFilas.push_back(f);
        }
    CListaCompeticiones* lista = CContextoJuego::m_pListaCompeticiones;
    bool hayCabecera = false;
    uint32_t cabecera = 0;
    // Rows are inserted while walking, so the size is read again at each turn. Two fixtures of one
    // round become header, round, fixture, fixture: the header goes in at 0, the round at 1, the
    // first fixture is passed over at 2 and the second is examined at 3.
    for (size_t i = 0; i < m_aFilas.size(); ++i) {
        if (m_aFilas[i].m_nTipo != 3)
            continue;
        const uint32_t codigo = m_aFilas[i].m_Partido.m_nCodigo;
        if (!hayCabecera || codigo != cabecera) {
            std::string texto;
            CCompeticion* c = lista ? lista->Buscar(static_cast<int32_t>(codigo >> 16)) : nullptr;
            if (c) {
                const CDescriptorCompeticion& d = c->GetDescriptor();
                if (d.m_bLiga && !SinPaisVis(d.m_nPais))
                    if (const char* liga = NombreLigaPaisVis(d.m_nPais))
                        texto = std::string(liga) + " - ";
                texto += NombreCompeticionOGrupo(*c, static_cast<int>(codigo & 0xFFFF));
            }
            CEntradaFila f;
            f.m_nTipo = 1;
            f.m_sCabecera = TextoCortado(texto.c_str(), texto.size() + 1);
            if (i > 0)
                m_aFilas[i - 1].m_Partido.m_bUltima = true;
            m_aFilas.insert(m_aFilas.begin() + static_cast<std::ptrdiff_t>(i), f);
            hayCabecera = true;
            cabecera = codigo;
            continue;  // the fixture, now at i + 1, is looked at next
        }
        // i is at least 1 here, because the first fixture always inserts a header at 0 and moves
        // on. The reference points into the vector and is invalid after the insert below, so the
        // code there goes back to indexing.
        const CEntradaFila& anterior = m_aFilas[i - 1];
        if (anterior.m_nTipo == 1 ||
            (anterior.m_nTipo == 3 &&
             CopiaMayusculasConOrdinales(anterior.m_Partido.m_sRonda.c_str()) !=
                 CopiaMayusculasConOrdinales(m_aFilas[i].m_Partido.m_sRonda.c_str()))) {
            CEntradaFila f;
            f.m_nTipo = 2;
            f.m_sRonda = m_aFilas[i].m_Partido.m_sRonda;
            m_aFilas[i - 1].m_Partido.m_bUltima = true;
            m_aFilas.insert(m_aFilas.begin() + static_cast<std::ptrdiff_t>(i), f);
            m_aFilas[i + 1].m_Partido.m_bPrimera = true;
            // Steps over the fixture that the insertion moved to i + 1. Its first mark is already
            // set, and its last mark has to be checked here because the continue skips the check
            // at the loop's end.
            ++i;
            if (i + 1 == m_aFilas.size())
                m_aFilas[i].m_Partido.m_bUltima = true;
            continue;
        }
        if (i + 1 == m_aFilas.size())
            m_aFilas[i].m_Partido.m_bUltima = true;
    }
    // Must come before MostrarFilas, which hands the chosen faces to the row windows.
    ElegirCaras();
    // The bar is closed on each rebuild and made again only when the list is longer than the
    // windows, so its range fits the new list and its position starts over along with the rows.
    m_Scroll.Close();
    const int n = static_cast<int>(m_aFilas.size());
    if (n > kFilas) {
        m_Scroll.Crear(this, CRectangulo(450, 121, 468, 521), kIdScroll);
        // Narrowed to its arrows, so that they and the thumb fill it and it clears the rows' right end.
        BarraAlAnchoDeSusFlechas(m_Scroll);
        m_Scroll.SetRangeStep(n, kFilas, 1, kFilas - 1, true);
    }
    MostrarFilas(0);
}

// Measures the whole filtered list and not just the visible rows, so the faces do not change while
// scrolling. The names go through NombreClubVis just as in PaintWindow, so the text measured is
// the text drawn.
void CPantallaVisionadoPartidos::ElegirCaras()
{
    std::vector<std::string> fechas, nombres;
    for (const CEntradaFila& f : m_aFilas) {
        const CPartido* p = f.m_Partido.m_pPartido;
        if (f.m_nTipo != 3 || !p)
            continue;
        if (f.m_Partido.m_Fecha.GetYear())
            fechas.push_back(FechaVis(f.m_Partido.m_Fecha));
        if (const CEquipo* l = ClubPorId(p->m_nLocal))
            nombres.push_back(NombreClubVis(*l, kColumnaLocalVis));
        if (const CEquipo* v = ClubPorId(p->m_nVisitante))
            nombres.push_back(NombreClubVis(*v, kColumnaVisitanteVis));
    }
    m_pszCaraFechas = CaraQueCabenVis(fechas, kColumnaFechaVis.Width());
    // Both club columns are as wide.
    m_pszCaraNombres = CaraQueCabenVis(nombres, kColumnaLocalVis.Width());
}

void CPantallaVisionadoPartidos::MostrarFilas(int primera)
{
    const int n = static_cast<int>(m_aFilas.size());
    for (int r = 0; r < kFilas; ++r) {
        const int k = primera + r;
        m_aVentanas[r].PonerCaras(m_pszCaraFechas, m_pszCaraNombres);
        // A window past the end of the list receives an empty record, which replaces the fixture
        // it showed before.
        m_aVentanas[r].PonerDatos(k >= 0 && k < n ? m_aFilas[static_cast<size_t>(k)] : CEntradaFila());
    }
}

// Flips the mark of the chosen option in the filter list and in the option itself, keeping the two
// in step, and rebuilds the rows, which returns the list to its top. The option's data is a
// manager's index or a competition code, so the flag has to match the menu the option came from.
void CPantallaVisionadoPartidos::Elegir(CRORIridow* control, bool manager)
{
    SonidoPantalla(kSonidoEleccion);
    auto* opcion = dynamic_cast<COpcionBoton*>(control);
    if (!opcion)
        return;
    const uintptr_t valor = opcion->GetData();
    if (manager) {
        for (auto& [indice, marcada] : m_aManagers)
            if (static_cast<uintptr_t>(indice) == valor) {
                marcada = marcada ? 0 : 1;
                opcion->PonerValor(valor, marcada);
                break;
            }
    } else {
        for (auto& [codigo, marcada] : m_aCompeticiones)
            if (codigo == valor) {
                marcada = marcada ? 0 : 1;
                opcion->PonerValor(valor, marcada);
                break;
            }
    }
    // Clears the pressed bit alone and leaves the option's other state bits as they were.
    opcion->SetState(opcion->GetState() & ~static_cast<uint32_t>(GFX_BOTON_PULSADO));
    opcion->Invalidate();
    ConstruirFilas();
}

void CPantallaVisionadoPartidos::OnCompeticion(CRORIridow* control)
{
    Elegir(control, false);
}

void CPantallaVisionadoPartidos::OnJugador(CRORIridow* control)
{
    Elegir(control, true);
}

void CPantallaVisionadoPartidos::OnScroll(CRORIridow* control)
{
    if (auto* barra = dynamic_cast<CGFXScrollBarControl*>(control))
        MostrarFilas(barra->GetPos());
}

// Accepts a click just for an unplayed fixture without a human-managed club; header rows and empty
// rows are ignored. The checks are repeated here and do not depend on the window being disabled.
void CPantallaVisionadoPartidos::OnFila(CRORIridow* control)
{
    auto* fila = dynamic_cast<CFilaVisionado*>(control);
    if (!fila || fila->Datos().m_nTipo != 3)
        return;
    CPartido* p = fila->Datos().m_Partido.m_pPartido;
    if (!p || p->m_bJugado)
        return;
    const CEquipo* l = ClubPorId(p->m_nLocal);
    const CEquipo* v = ClubPorId(p->m_nVisitante);
    if ((l && l->EsHumano()) || (v && v->EsHumano()))
        return;
    // The mark is written to the competition's match, not to the row's copy. It therefore survives
    // scrolling and filtering without a rebuild, and repainting this row is enough to show or hide
    // the camera.
    p->m_bVer = p->m_bVer ? 0 : 1;
    fila->Invalidate();
}
