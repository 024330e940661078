// The manager history screen: the seasons the manager left clubs in and his current one, and the
// competitions of the chosen season or of all of them.
#include "screens/club/management/klbwinhistorialmanager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>

#include "competitions/competicion.h"
#include "competitions/descriptor.h"
#include "core/contexto.h"
#include "core/dinero.h"
#include "core/textodinero.h"
#include "core/equipo.h"
#include "core/formato.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "core/manager.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwinhistorialmanager.h"

namespace {

// Builds a sorted list of competitions from a chosen range of the manager's seasons and shows both
// in two blocks of fixed rows. Init copies the recorded seasons and the running one into
// m_aEntradas, and the season rows then hold pointers into it. A click on a season, the totals
// button or a scroll that moves the chosen row calls ConstruirLista with a first entry and a
// count. That gets the list from CompeticionesHistorial, and LlenarFilasCompeticion adds up the
// figures of the same range for the rows in view. The row controls paint what they were last
// given, so new contents must be followed by Invalidate.
const GFXW_MSGMAP_ENTRY kMapaHistorialManagerPantalla[] = {
    GFXW_CLICK(KLBWinHistorialManager::kIdTotales, KLBWinHistorialManager::OnTotales),
    GFXW_CLICKS(KLBWinHistorialManager::kIdPrimeraTemporada, KLBWinHistorialManager::kIdPrimeraTemporada + 13,
                KLBWinHistorialManager::OnTemporada),
    GFXW_SCROLL(KLBWinHistorialManager::kIdScrollCompeticiones, KLBWinHistorialManager::OnScrollCompeticiones),
    GFXW_SCROLL(KLBWinHistorialManager::kIdScrollTemporadas, KLBWinHistorialManager::OnScrollTemporadas),
    {0, 0, 0, nullptr},
};

// Blend levels handed to DibujarFilaHistorial: a row without data still draws its picture, at the
// second level, so the table keeps its full height when there is little to list.
constexpr int kNivelConEntrada = 192;
constexpr int kNivelSinEntrada = 100;
// The season row's division column, between the year and the place.
constexpr int kAnchoDivisionHistorial = 202 - 150;
// Country value of competitions that belong to no single country. AntesEnHistorial puts them
// first, CompeticionesHistorial admits them for a club of any country, and their rows are written
// in their own colour.
constexpr uint16_t kPaisInternacional = 0xFFFF;
const CColor kNegroHistorial(0, 0, 0);
const CColor kBlancoHistorial(255, 255, 255);
const CColor kVerdeHistorial(0, 90, 0);
const CColor kRojoHistorial(200, 0, 0);
const CColor kColorInternacionalHistorial(0, 40, 150);  // a dark blue beside the national ones' black

// Ids kept out of the competition list whatever the season's records say: 7000, and 8000 to 8002
// with both ends included.
bool CompeticionExcluidaHistorial(int32_t id) { return id == 7000 || (id >= 8000 && id <= 8002); }

// A row's picture at its blend level: through its mask when it has one.
void DibujarFilaHistorial(CGFXDrawContext& dc, const CGFXSurface* imagen, const CGFXSurface* mascara, int nivel)
{
    if (!imagen || imagen->IsEmpty())
        return;
    // The middle rows come here with no mask and are drawn as plain rectangles. A mask surface
    // that is empty is treated the same way, so the row still shows.
    if (mascara && !mascara->IsEmpty())
        dc.DrawMix(*imagen, *mascara, 0, 0, nivel);
    else
        dc.DrawBitmapEx(*imagen, 0, 0, 0, 0, 0, nivel);
}

// A money amount of a season row: its absolute value, whole where its column holds it, red when
// negative.
void DibujarDineroHistorial(CGFXDrawContext& dc, float valor, int x)
{
    char texto[kTamTexto];
    // The width of 100 is also the width of the rectangle drawn below, so both must change
    // together. The sign is dropped here and survives only as the colour, which is tested on the
    // original value.
    TextoDinero(texto, std::fabs(static_cast<double>(valor)), dc.GetFont(), 100);
    dc.SetColorFG(valor < 0.0f ? kRojoHistorial : kNegroHistorial);
    dc.Text(CRectangulo(x, 0, x + 100, 17), texto, GFX_TXT_LLENO);
}

}  // namespace

const GFXW_MSGMAP KLBWinHistorialManager::gfxwMsgMap = {&CKlbGFXDialog::gfxwMsgMap, kMapaHistorialManagerPantalla};

// ---- the competition list ----------------------------------------------------------------------

bool AntesEnHistorial(const CCompeticion& a, const CCompeticion& b)
{
    // A strict order for the sorted insertion in CompeticionesHistorial: international before
    // national, then the lower country number, then the higher level, then the lower id. Two
    // international competitions share a country number and so go straight on to the level. The id
    // settles what is left, which keeps the order the same from one build to the next.
    const CDescriptorCompeticion& da = a.GetDescriptor();
    const CDescriptorCompeticion& db = b.GetDescriptor();
    const bool ia = da.m_nPais == kPaisInternacional, ib = db.m_nPais == kPaisInternacional;
    if (ia != ib)
        return ia;
    if (da.m_nPais != db.m_nPais)
        return da.m_nPais < db.m_nPais;
    if (da.m_nNivel != db.m_nNivel)
        return da.m_nNivel > db.m_nNivel;
    return a.GetId() < b.GetId();
}

// Gathers the competitions of `k` consecutive entries starting at `entradas`, without repeats and
// in the order of AntesEnHistorial. The result is empty for a null pointer, a count of zero or
// less, or when the game has no competition list. The pointers in it belong to that list, not to
// the caller.
std::vector<CCompeticionHistorial> CompeticionesHistorial(const CTemporadaManager* entradas, int k)
{
    std::vector<CCompeticionHistorial> lista;
    const CListaCompeticiones* competiciones = CContextoJuego::m_pListaCompeticiones;
    if (!entradas || k <= 0 || !competiciones)
        return lista;
    for (int i = 0; i < k; ++i) {
        const CTemporadaManager& e = entradas[i];
        const CEquipo* club =
            CContextoJuego::m_pListaEquipos ? CContextoJuego::m_pListaEquipos->GetEquipo(e.m_nEquipo) : nullptr;
        for (CCompeticion* x : competiciones->m_aCompeticiones) {
            if (!x || CompeticionExcluidaHistorial(x->GetId()))
                continue;
            CNXDate primera;
            x->GetPrimeraFecha(primera);
            bool entra;
            // A single season whose year is that of the competition's first date is judged by the
            // competition itself, so it can be listed before the entry has any record of it. A
            // league needs the club among its participants; another competition needs to be
            // international or of the club's league country. If the club is not found, the country
            // test fails and just the international ones pass.
            if (k == 1 && primera.EsValida() && primera.GetYear() == e.m_nAno) {
                const CDescriptorCompeticion& d = x->GetDescriptor();
                if (d.m_bLiga)
                    entra = x->EsParticipante(e.m_nEquipo);
                else
                    entra = d.m_nPais == kPaisInternacional || (club && d.m_nPais == club->m_nPaisLiga);
            } else {
                // Past seasons, and ranges of several seasons, rely on the entry's own records.
                // These are looked up by the low 16 bits of the id, the same mask
                // LlenarFilasCompeticion uses; the two must agree or a listed row would find no
                // figures.
                entra = e.BuscarCompeticion(static_cast<uint32_t>(x->GetId()) & 0xFFFF) != nullptr;
            }
            if (!entra)
                continue;
            // Over several seasons the same competition turns up again and again. It gets one row,
            // and LlenarFilasCompeticion adds up its seasons there.
            const bool ya = std::any_of(lista.begin(), lista.end(),
                                        [&](const CCompeticionHistorial& c) { return c.m_pCompeticion == x; });
            if (ya)
                continue;
            // Inserts before the first element that must come after this one, or at the end when
            // there is none, so the list is in order after each step and needs no sort at the end.
            auto donde = std::find_if(lista.begin(), lista.end(), [&](const CCompeticionHistorial& c) {
                return AntesEnHistorial(*x, *c.m_pCompeticion);
            });
            lista.insert(donde, CCompeticionHistorial{x->GetId(), x});
        }
    }
    return lista;
}

// ---- the rows ----------------------------------------------------------------------------------

void CFilaTemporadaHistorial::PaintWindow(CGFXDrawContext& dc)
{
    const CTemporadaManager* e = m_pEntrada;
    // A row without an entry is not highlighted even with the pointer over it. With an entry, the
    // marked picture serves both the chosen row and the one pointed at, and the normal picture
    // stands in where no marked one was given.
    const bool resaltada = e && (GetCheck() || IsPointerOver());
    DibujarFilaHistorial(dc, resaltada && m_pMarcada ? m_pMarcada : m_pNormal, m_pMascara,
                         e ? kNivelConEntrada : kNivelSinEntrada);
    if (!e)
        return;
    dc.SetFont("helcb11");
    dc.SetColorFG(kNegroHistorial);
    // The entry holds ids, not pointers, so club and competition are looked up at each painting.
    // One that is no longer found leaves its column blank and the rest of the row is still drawn.
    const CEquipo* club =
        CContextoJuego::m_pListaEquipos ? CContextoJuego::m_pListaEquipos->GetEquipo(e->m_nEquipo) : nullptr;
    dc.Text(CRectangulo(1, 0, 116, 17), club ? club->GetNombreCorto() : "", GFX_TXT_LLENO);
    char texto[64];
    std::snprintf(texto, sizeof texto, "%u", static_cast<unsigned>(e->m_nAno));
    dc.Text(CRectangulo(114, 0, 149, 17), texto, GFX_TXT_LLENO);
    CCompeticion* c =
        CContextoJuego::m_pListaCompeticiones ? CContextoJuego::m_pListaCompeticiones->Buscar(e->m_nCompeticion) : nullptr;
    // A division's short name wider than its column ("Bundes. 1") takes a narrower face: it ran on
    // into the place beside it ("Bundes. 114e").
    const char* division = c ? c->GetTextoNombreCorto() : "";
    dc.SetFont(FuenteQueCabeOMicro({"helcb11", "helncb11", "helncb10", "helncr10"}, division, kAnchoDivisionHistorial));
    dc.Text(CRectangulo(150, 0, 150 + kAnchoDivisionHistorial, 17), division, GFX_TXT_LLENO);
    dc.SetFont("helcb11");
    // No match of its own competition played (no record of it, or a season not yet begun): no place
    // and no objective to show, rather than a first place and an objective met before a match.
    const CCompeticionTemporada* propia = e->BuscarCompeticion(e->m_nCompeticion);
    const bool jugada = propia && propia->m_nJugados > 0;
    // A place of zero means there is none to show and gives a dash. The buffer `texto` is reused
    // for each column, so each text must be drawn before the next one is formatted.
    if (const uint32_t puesto = e->PuestoLiga(c))
        FormatoOrdinal(texto, puesto);
    else
        std::snprintf(texto, sizeof texto, "-");
    dc.Text(CRectangulo(202, 0, 232, 17), texto, GFX_TXT_LLENO);
    // A met objective stands out in green from the black of the rest (black or white instead where
    // the row's picture is too close to it).
    const bool cumplido = jugada && e->m_bObjetivo;
    dc.SetColorFG(cumplido ? dc.ColorLegible(CRectangulo(233, 0, 233 + 38, 17), kVerdeHistorial) : kNegroHistorial);
    dc.Text(CRectangulo(233, 0, 233 + 38, 17), !jugada ? "-" : (cumplido ? tx_MIXED::TX_SI : tx_MIXED::TX_NO),
            GFX_TXT_LLENO);
    dc.SetColorFG(kNegroHistorial);
    std::snprintf(texto, sizeof texto, "%u", static_cast<unsigned>(e->m_nConfianzaDirectiva));
    dc.Text(CRectangulo(268, 0, 333, 17), texto, GFX_TXT_LLENO);
    std::snprintf(texto, sizeof texto, "%u", static_cast<unsigned>(e->m_nConfianzaPublico));
    dc.Text(CRectangulo(333, 0, 383, 17), texto, GFX_TXT_LLENO);
    DibujarDineroHistorial(dc, e->m_fVentas, 380);
    DibujarDineroHistorial(dc, e->m_fCompras, 485);
}

void CFilaCompeticionHistorial::Vaciar()
{
    // Emptiness is marked by kVacia in the played count and not by zero, because a listed
    // competition with no match played is a filled row that shows zeros.
    m_szNombre[0] = m_szPosicion[0] = '\0';
    m_nJugados = kVacia;
    m_nGanados = m_nEmpatados = m_nPerdidos = m_nFavor = m_nContra = 0;
    m_bInternacional = false;
}

void CFilaCompeticionHistorial::Poner(const char* nombre, const char* posicion, uint32_t jugados, uint32_t ganados,
                                      uint32_t empatados, uint32_t perdidos, uint32_t favor, uint32_t contra,
                                      bool internacional, const char* corto)
{
    // A long name (a summer cup's) would be drawn in the narrowest faces, squeezed: its short name
    // reads better where it has one.
    const char* caras = GFXFuenteQueCabe({"helcb11", "helncb11"}, nombre ? nombre : "", kAnchoNombre);
    // The measure is taken in the face GFXFuenteQueCabe picked from the two wider ones, with a
    // pixel to spare. When the full name is too wide and there is a non-empty short name, the
    // short one is stored; otherwise the full name stays and PaintWindow may go on to narrower
    // faces.
    const CGFXFontInfo* f = GFXGetFontInfo(caras);
    const bool cabe = !nombre || !f || f->TextWidth(nombre) <= kAnchoNombre - 1;
    // Both texts are copied into the row's own buffers and cut to their size, so the caller's
    // strings need not outlive the call. A null name or position becomes an empty text.
    std::snprintf(m_szNombre, sizeof m_szNombre, "%s", !cabe && corto && *corto ? corto : nombre ? nombre : "");
    std::snprintf(m_szPosicion, sizeof m_szPosicion, "%s", posicion ? posicion : "");
    m_nJugados = jugados;
    m_nGanados = ganados;
    m_nEmpatados = empatados;
    m_nPerdidos = perdidos;
    m_nFavor = favor;
    m_nContra = contra;
    m_bInternacional = internacional;
}

void CFilaCompeticionHistorial::PaintWindow(CGFXDrawContext& dc)
{
    DibujarFilaHistorial(dc, m_pImagen, m_pMascara, EstaVacia() ? kNivelSinEntrada : kNivelConEntrada);
    if (EstaVacia())
        return;
    dc.SetFont("helcb11");
    dc.SetColorFG(m_bInternacional ? kColorInternacionalHistorial : kNegroHistorial);
    const struct {
        uint32_t valor;
        int x;
    } cifras[] = {{m_nJugados, 127}, {m_nGanados, 170}, {m_nEmpatados, 212},
                  {m_nPerdidos, 255}, {m_nFavor, 296},   {m_nContra, 338}};
    char texto[32];
    for (const auto& c : cifras) {
        std::snprintf(texto, sizeof texto, "%u", static_cast<unsigned>(c.valor));
        dc.Text(CRectangulo(c.x, 0, c.x + 45, 17), texto, GFX_TXT_LLENO);
    }
    dc.Text(CRectangulo(375, 2, 375 + 90, 17), m_szPosicion, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    // The name comes last because it may change the face, and the figures and the position before
    // it need the regular one.
    dc.SetFont(GFXFuenteQueCabe({"helcb11", "helncb11", "helncb10", "helncr10"}, m_szNombre, kAnchoNombre));
    dc.Text(CRectangulo(6, 2, 6 + kAnchoNombre, 17), m_szNombre, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
}

// ---- the screen --------------------------------------------------------------------------------

KLBWinHistorialManager::~KLBWinHistorialManager()
{
    // The season rows point into m_aEntradas, so the controls and the window are closed before the
    // entries are emptied.
    CerrarControles(m_ScrollTemporadas, m_ScrollCompeticiones, m_Totales, m_aFilasTemporada, m_aFilasCompeticion);
    Close();
    for (CTemporadaManager& e : m_aEntradas)
        e.VaciarCompeticiones();
}

void KLBWinHistorialManager::CargarImagenes()
{
    const int prof = GFXGetDepth();
    struct {
        CGFXSurface* superficie;
        const char* nombre;
        bool mascara;
    } const imagenes[] = {
        {&m_ArribaA, "linea_a_up.bmp", false},         {&m_ArribaAOn, "linea_a_up_on.bmp", false},
        {&m_ArribaAAlfa, "linea_a_up_alpha.bmp", true}, {&m_CentroA, "linea_a_center.bmp", false},
        {&m_CentroAOn, "linea_a_center_on.bmp", false}, {&m_AbajoA, "linea_a_down.bmp", false},
        {&m_AbajoAOn, "linea_a_down_on.bmp", false},    {&m_AbajoAAlfa, "linea_a_down_alpha.bmp", true},
        {&m_ArribaB, "linea_b_up.bmp", false},         {&m_ArribaBAlfa, "linea_b_up_alpha.bmp", true},
        {&m_CentroB, "linea_b_center1.bmp", false},    {&m_AbajoB, "linea_b_down.bmp", false},
        {&m_AbajoBAlfa, "linea_b_down_alpha.bmp", true},
    };
    char ruta[128];
    // Masks are loaded through CreateAlpha and pictures at the screen's depth, which is why the
    // table marks each one. The middle pictures have no mask, and Init passes null for theirs.
    for (const auto& i : imagenes) {
        std::snprintf(ruta, sizeof ruta, "graficos\\historial_manager\\%s", i.nombre);
        if (i.mascara)
            i.superficie->CreateAlpha(ruta);
        else
            i.superficie->Create(ruta, 0, -1, prof);
    }
    m_Bot.Cargar("Graficos\\botones\\General\\bot02");
}

// Returns 0 when the dialog cannot be made and 1 otherwise, also for a club without a manager,
// which gets empty rows and no totals button. The images are loaded before the rows and the button
// because these are given pointers to them or measured by them.
int KLBWinHistorialManager::Init(CRORIridow* padre, CEquipo* equipo, int)
{
    if (!CrearDialogo(padre, kIdPantalla, equipo))
        return 0;
    m_pszAyuda = "ayuda\\historial_del_manager.htm";
    SetFont("helcb11", false);
    Titulo().PonerTexto(tx_klbwinhistorialmanager::TX_HISTORIALDELMANAGER);
    m_Cabeceras.Crear(this, equipo);
    CargarImagenes();

    for (int h = 0; h < kFilasCompeticion; ++h) {
        CFilaCompeticionHistorial& f = m_aFilasCompeticion[h];
        // Rows are 18 pixels apart and 17 high, which leaves one pixel between them: row 0 covers
        // 381 to 398 and row 1 starts at 399. The first and last rows take the rounded end
        // pictures, the others the centre one.
        f.Create(this, CRectangulo(7, 381 + 18 * h, 7 + 468, 381 + 18 * h + 17), "", 0x800, 0);
        if (h == 0)
            f.PonerImagenes(&m_ArribaB, &m_ArribaBAlfa);
        else if (h == kFilasCompeticion - 1)
            f.PonerImagenes(&m_AbajoB, &m_AbajoBAlfa);
        else
            f.PonerImagenes(&m_CentroB, nullptr);
    }

    // The manager is asked for only when the club has an office; a null m_pManager switches off
    // everything below that needs one.
    m_pManager = equipo && equipo->m_pOficina ? equipo->GetManager() : nullptr;
    if (m_pManager) {
        const int recorded = m_pManager->GetNumTemporadas();
        // One entry more than the recorded seasons: with 5 recorded, entries 0 to 4 are theirs and
        // entry 5 is the current season, filled in by Anotar. The vector gets its final size here;
        // growing it later could move the elements the rows point to.
        m_aEntradas.resize(static_cast<size_t>(recorded) + 1);
        for (int i = 0; i < recorded; ++i)
            m_pManager->GetTemporada(i, m_aEntradas[static_cast<size_t>(i)]);
        m_aEntradas.back().Anotar(*m_pManager);
    }
    const int n = GetNumEntradas();
    // Starts at the end so that the newest seasons are in view: with three entries more than rows,
    // the first row shows entry 3.
    m_nPosicionTemporadas = n <= kFilasTemporada ? 0 : n - kFilasTemporada;

    for (int i = 0; i < kFilasTemporada; ++i) {
        CFilaTemporadaHistorial& f = m_aFilasTemporada[i];
        f.Crear(this, CRectangulo(7, 106 + 18 * i, 7 + 592, 106 + 18 * i + 17), "", 0,
                kIdPrimeraTemporada + static_cast<uint32_t>(i), kNegroHistorial);
        if (i == 0)
            f.PonerImagenes(&m_ArribaA, &m_ArribaAOn, &m_ArribaAAlfa);
        else if (i == kFilasTemporada - 1)
            f.PonerImagenes(&m_AbajoA, &m_AbajoAOn, &m_AbajoAAlfa);
        else
            f.PonerImagenes(&m_CentroA, &m_CentroAOn, nullptr);
    }
    MostrarTemporadas();

    if (m_pManager) {
        m_Totales.Crear(this, EnImagen(CRectangulo(500, 354, 500 + 103, 354 + 34), m_Bot.m_Off), tx_MIXED::TX_TOTALES, 0,
                        kIdTotales, kBlancoHistorial);
        m_Totales.SetFont("helncb12", false);
        m_Bot.Poner(m_Totales);
        // Checks the row of the current season, the last entry. When all entries fit that is row n
        // - 1; when they do not, it is the bottom row. The list for the same entry is built just
        // after.
        m_aFilasTemporada[n - 1 - m_nPosicionTemporadas].SetCheck(1, false);
        if (n > kFilasTemporada) {
            m_ScrollTemporadas.Crear(this, CRectangulo(605, 103, 621, 343), kIdScrollTemporadas);
            m_ScrollTemporadas.SetRangeStep(n, kFilasTemporada, 1, kFilasTemporada, false);
            m_ScrollTemporadas.SetPos(m_nPosicionTemporadas, false);
        }
        ConstruirLista(n - 1, 1);
    } else {
        ConstruirLista(0, 0);
    }
    return 1;
}

void KLBWinHistorialManager::MostrarTemporadas()
{
    const int n = GetNumEntradas();
    for (int i = 0; i < kFilasTemporada; ++i) {
        const int e = m_nPosicionTemporadas + i;
        CFilaTemporadaHistorial& f = m_aFilasTemporada[i];
        // Rows past the last entry get a null entry and are disabled, so they paint as empty and
        // cannot be chosen.
        f.Poner(e < n ? &m_aEntradas[static_cast<size_t>(e)] : nullptr);
        f.Enable(e < n, false);
        f.Invalidate();
    }
}

int KLBWinHistorialManager::PosicionCompeticiones() const
{
    // Without a scroll bar the whole list fits and starts at 0. With one, the position is limited
    // so that the last page stays full.
    if (!m_ScrollCompeticiones.IsCreated())
        return 0;
    const int maximo = std::max(0, static_cast<int>(m_aCompeticiones.size()) - kFilasCompeticion);
    return std::clamp(m_ScrollCompeticiones.GetPos(), 0, maximo);
}

void KLBWinHistorialManager::ConstruirLista(int primera, int k)
{
    // The range is kept because LlenarFilasCompeticion sums over it again at each scroll. A count
    // of zero is the normal way to empty the list, and a range outside the entries is treated
    // likewise, so later sums cannot run past m_aEntradas.
    m_nPrimeraLista = primera;
    m_nEntradasLista = k;
    m_aCompeticiones.clear();
    if (k > 0 && primera >= 0 && primera + k <= GetNumEntradas())
        m_aCompeticiones = CompeticionesHistorial(&m_aEntradas[static_cast<size_t>(primera)], k);
    else
        m_nEntradasLista = 0;
    const int items = static_cast<int>(m_aCompeticiones.size());
    // The bar exists just while the list is longer than the rows, and a new list starts from its
    // top. This comes before the filling, which takes its first item from the bar's position.
    if (items <= kFilasCompeticion) {
        m_ScrollCompeticiones.Close();
    } else {
        if (!m_ScrollCompeticiones.IsCreated())
            m_ScrollCompeticiones.Crear(this, CRectangulo(480, 378, 496, 568), kIdScrollCompeticiones);
        m_ScrollCompeticiones.SetRangeStep(items, kFilasCompeticion, 1, kFilasCompeticion, false);
        m_ScrollCompeticiones.SetPos(0, true);
    }
    LlenarFilasCompeticion();
}

void KLBWinHistorialManager::LlenarFilasCompeticion()
{
    const int p = PosicionCompeticiones();
    for (int h = 0; h < kFilasCompeticion; ++h) {
        CFilaCompeticionHistorial& fila = m_aFilasCompeticion[h];
        fila.Vaciar();
        const size_t j = static_cast<size_t>(p + h);
        if (j < m_aCompeticiones.size() && m_aCompeticiones[j].m_pCompeticion) {
            CCompeticion* c = m_aCompeticiones[j].m_pCompeticion;
            const uint32_t id = static_cast<uint32_t>(c->GetId()) & 0xFFFF;
            uint32_t jugados = 0, ganados = 0, empatados = 0, favor = 0, contra = 0;
            const CCompeticionTemporada* unico = nullptr;
            // Adds up the competition's records over the chosen entries. `unico` ends as the last
            // record found, which is the single one when the range is one season.
            for (int e = m_nPrimeraLista; e < m_nPrimeraLista + m_nEntradasLista; ++e)
                if (const CCompeticionTemporada* r = m_aEntradas[static_cast<size_t>(e)].BuscarCompeticion(id)) {
                    jugados += r->m_nJugados;
                    ganados += r->m_nGanados;
                    empatados += r->m_nEmpatados;
                    favor += r->m_nGolesFavor;
                    contra += r->m_nGolesContra;
                    unico = r;
                }
            // Losses are not stored but worked out: 30 played, 15 won and 8 drawn give 7. The
            // comparison comes first because the counts are unsigned and a negative result would
            // wrap to a huge number.
            const uint32_t perdidos = jugados > ganados + empatados ? jugados - ganados - empatados : 0;
            const char* posicion = nullptr;
            // The stage reached belongs to one season, so the totals of several leave the column
            // blank, as does a season with no match played.
            if (m_nEntradasLista == 1 && jugados != 0 && unico)
                posicion = c->GetTextoNivelObjetivo(unico->m_nNivelObjetivo);
            fila.Poner(c->GetTextoNombre(), posicion, jugados, ganados, empatados, perdidos, favor, contra,
                       c->GetDescriptor().m_nPais == kPaisInternacional, c->GetTextoNombreCorto());
        }
        fila.Invalidate();
    }
}

void KLBWinHistorialManager::OnTotales(CRORIridow*)
{
    if (!m_pManager)
        return;
    m_Totales.SetCheck(m_Totales.GetCheck() ? 0 : 1);
    if (m_Totales.GetCheck()) {
        // Totals and a chosen season exclude each other, so the checked row is cleared. Switching
        // totals off picks no season in its place: the list stays empty until one is clicked.
        for (CFilaTemporadaHistorial& f : m_aFilasTemporada)
            if (f.GetCheck())
                f.SetCheck(0);
        ConstruirLista(0, GetNumEntradas());
    } else {
        ConstruirLista(0, 0);
    }
}

void KLBWinHistorialManager::OnTemporada(CRORIridow* control)
{
    auto* fila = dynamic_cast<CFilaTemporadaHistorial*>(control);
    if (!fila || !fila->GetEntrada())
        return;
    // The rows are one radio group: a click checks its row and clears the others.
    for (CFilaTemporadaHistorial& f : m_aFilasTemporada)
        if (&f != fila && f.GetCheck())
            f.SetCheck(0);
    // Set whatever the row's state was, so a second click on the chosen season leaves it chosen.
    fila->SetCheck(1);
    if (m_Totales.IsCreated() && m_Totales.GetCheck())
        m_Totales.SetCheck(0);
    // The row's index comes from its address within the array; adding the scroll position gives
    // the entry. Row 2 at position 5 is entry 7.
    const int i = static_cast<int>(fila - m_aFilasTemporada);
    ConstruirLista(m_nPosicionTemporadas + i, 1);
}

void KLBWinHistorialManager::OnScrollTemporadas(CRORIridow*)
{
    const int n = GetNumEntradas();
    const int nueva = std::clamp(m_ScrollTemporadas.GetPos(), 0, std::max(0, n - kFilasTemporada));
    // How many rows each season moves down the screen: going from position 5 to 3 gives 2, so the
    // season in row 4, entry 9, is now in row 6. The check follows it so that it stays on the same
    // season.
    const int d = m_nPosicionTemporadas - nueva;
    m_nPosicionTemporadas = nueva;
    for (int k = 0; k < kFilasTemporada; ++k) {
        if (!m_aFilasTemporada[k].GetCheck() || d == 0)
            continue;
        m_aFilasTemporada[k].SetCheck(0);
        const int destino = k + d;
        if (destino >= 0 && destino < kFilasTemporada) {
            m_aFilasTemporada[destino].SetCheck(1);
            ConstruirLista(nueva + destino, 1);
        } else {
            // The chosen season has left the view, so its check is dropped and the competitions
            // are cleared with it. With totals on no row is checked, and scrolling leaves the
            // totals list alone.
            ConstruirLista(0, 0);
        }
        // One row at most is checked. Without leaving here, a move downwards would meet the newly
        // checked row later in the loop and shift it again.
        break;
    }
    MostrarTemporadas();
}

void KLBWinHistorialManager::OnScrollCompeticiones(CRORIridow*) { LlenarFilasCompeticion(); }

void KLBWinHistorialManager::PaintWindow(CGFXDrawContext& dc)
{
    CKlbGFXDialog::PaintWindow(dc);
    dc.SetFont("helcb11");
    dc.SetColorFG(kBlancoHistorial);
    // These x positions are the window's, while the rows draw from their own left edge at 7. Each
    // head is therefore its column's x plus 7: the year is drawn at 114 in the row and headed at
    // 121. Moving a column means changing both places.
    const struct {
        const char* texto;
        int x, ancho;
    } temporadas[] = {
        {tx_MIXED::TX_EQUIPO, 8, 115},
        {tx_klbwinhistorialmanager::TX_ANO, 121, 35},
        {tx_klbwinhistorialmanager::TX_DIVI, 157, 55},
        {tx_MIXED::TX_POS, 209, 30},
        {tx_MIXED::TX_OBJ, 240, 38},
        {tx_klbwinhistorialmanager::TX_DIRECT, 275, 65},
        {tx_MIXED::TX_AFICION, 340, 50},
        {tx_MIXED::TX_VENTA_JUG, 387, 100},
        {tx_MIXED::TX_COMPRA_JUG, 492, 100},
    },
      competiciones[] = {
          {tx_klbwinhistorialmanager::TX_COMPETICION, 13, 128},
          {tx_klbwinhistorialmanager::TX_JUG, 134, 45},
          {tx_klbwinhistorialmanager::TX_GAN, 177, 45},
          {tx_klbwinhistorialmanager::TX_EMP, 219, 45},
          {tx_klbwinhistorialmanager::TX_PER, 262, 45},
          {tx_MIXED::TX_GF, 303, 45},
          {tx_MIXED::TX_GC, 345, 45},
          {tx_klbwinhistorialmanager::TX_POSICION, 382, 90},
      };
    // The column heads keep their places: a head that runs longer in a language takes a narrower face.
    auto cabecera = [&dc](const char* texto, int x, int y, int ancho) {
        dc.SetFont(GFXFuenteQueCabe({"helcb11", "helncb11", "helncb10", "helncr10"}, texto, ancho));
        dc.Text(CRectangulo(x, y, x + ancho, y + 14), texto, GFX_TXT_LLENO);
    };
    for (const auto& c : temporadas)
        cabecera(c.texto, c.x, 89, c.ancho);
    for (const auto& c : competiciones)
        cabecera(c.texto, c.x, 364, c.ancho);
}
