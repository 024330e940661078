// The season's information screens that gather the competitions: the clubs of each country in the
// international competitions (949), the start of the leagues (945) and the cup finals (947); and the
// operations through which the awards' steps build them.
#include <cstdio>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "competitions/competicion.h"
#include "competitions/descriptor.h"
#include "competitions/espana/coparey.h"
#include "core/contexto.h"
#include "core/contextopasos.h"
#include "core/equipo.h"
#include "core/formato.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "core/listamanagers.h"
#include "core/partido.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/fichero.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/win/cadenas.h"
#include "screens/competitions/info/pasosinfo.h"
#include "screens/competitions/info/pantallasinfo.h"
#include "core/opciones.h"
#include "screens/competitions/widgets/trofeocompeticion.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp.h"
#include "texts/tx_pantallascompinfo.h"

namespace {

CCompeticion* CompInfoTemporada(int32_t id)
{
    CListaCompeticiones* l = CContextoJuego::m_pListaCompeticiones;
    return l && id ? l->Buscar(id) : nullptr;
}

// A picture window showing a competition's small trophy centred on a point; closed when the
// competition gives no picture or its file is missing.
void TrofeoMiniInfo(CRORIridow& ventana, CRORIridow* padre, int32_t competicion, int cx, int cy)
{
    if (ventana.IsCreated())
        ventana.Close();
    const char* ruta = RutaTrofeo(CompInfoTemporada(competicion), ETamanoTrofeo::kMini);
    if (!ruta)
        return;
    CGFXSurface img;
    if (!img.Create(ruta, 0, -1, GFXGetDepth()) || img.IsEmpty())
        return;
    const int w = img.Width(), h = img.Height();
    if (ventana.Create(padre, CRectangulo(cx - w / 2, cy - h / 2, cx - w / 2 + w, cy - h / 2 + h), "", 2048, 0,
                       CColor::Ninguno()))
        ventana.SetImage(ruta, 0);
}

}  // namespace

// ---- 949: the clubs in the competitions ----

namespace {
struct CCajaEquiposInfo {
    int32_t competicion;  // 0: the country's super cup
    int x, y;             // the anchor
    bool izquierda;
    int tx, ty;           // the trophy's centre
};
// The country selector stands in the page's own column, where the end of the leagues has its own
// (946), so that the two columns of boxes have the page's width left of it.
constexpr int kXSelectorPais = 662, kYSelectorPais = 72;
// The anchors of the boxes on the left (264 past their left edge) and on the right (where they start).
// Both columns leave a box room for the longest club and manager of the sample world side by side
// (some 262 pixels in the rows' face): the left one up to the right column's trophies, the right one
// up to the country selector.
constexpr int kAnclaIzquierda = 297, kAnclaDerecha = 323;
// The trophies stand left of their boxes' titles, which start 10 pixels into a box: the left
// column's centred at x 30 beside boxes from x 33, the right column's at x 313 beside boxes from x 323.
constexpr int kTrofeoDerecha = kAnclaDerecha - 10;
// The small trophies' width, and the gap kept between a box and what stands beside it.
constexpr int kAnchoTrofeo = 20, kHuecoCajas = 8;
const CCajaEquiposInfo kCajasEquipos[CPantallaEquiposEnCompeticiones::kNumCompeticiones] = {
    {5004, kAnclaIzquierda, 140, true, 30, 120},  {5002, kAnclaIzquierda, 140, true, 30, 120},
    {5003, kAnclaIzquierda, 290, true, 30, 270},  {5000, kAnclaDerecha, 140, false, kTrofeoDerecha, 120},
    {0, kAnclaIzquierda, 440, true, 30, 420},     {6001, kAnclaDerecha, 290, false, kTrofeoDerecha, 270},
    {5001, kAnclaDerecha, 440, false, kTrofeoDerecha, 420},
};

// The widest a box may grow to hold its names.
int AnchoMaximoCaja(const CCajaEquiposInfo& caja, const CRectangulo& selectorPais)
{
    // A box on the left grows up to a gap short of the right column's trophies; one on the right up
    // to a gap short of the country selector's column. None is made narrower than its usual width.
    const int izquierda = caja.izquierda ? caja.x - 264 : caja.x;
    if (caja.izquierda)
        return kTrofeoDerecha - kAnchoTrofeo / 2 - kHuecoCajas - izquierda;
    const int borde = selectorPais.Width() > 0 ? selectorPais.left : kXSelectorPais;
    return std::max(CVentanaListaEquipos::kAncho, borde - kHuecoCajas - izquierda);
}
}  // namespace

static const GFXW_MSGMAP_ENTRY kMapaEquiposEnCompeticiones[] = {
    GFXW_CLICK(CPantallaEquiposEnCompeticiones::kIdSelector, CPantallaEquiposEnCompeticiones::OnSeleccion),
    GFXW_CLICKS(CControlPaisDiv::kPrimeraOpcionPais, CControlPaisDiv::kUltimaOpcionPais,
                CPantallaEquiposEnCompeticiones::OnElegirPais),
    {0, 0, 0, nullptr},
};
const GFXW_MSGMAP CPantallaEquiposEnCompeticiones::gfxwMsgMap = {&CPantallaInfoPremios::gfxwMsgMap,
                                                                 kMapaEquiposEnCompeticiones};

bool CPantallaEquiposEnCompeticiones::Construir(CRORIridow* padre, const CListaEquiposEnCompeticiones* recibida)
{
    m_bOnline = TomarRecibida(m_Lista, recibida);
    if (!CrearInfo(padre, kIdPantalla, kAyuda, tx_pantallascompinfo::TEXT_EQUIPOSCOMPETICIONES))
        return false;
    m_Selector.SetData(CControlPaisDiv::kSoloPaises);
    m_Selector.Crear(this, kXSelectorPais, kYSelectorPais, kIdSelector, GetEquipoUsuario());
    return true;
}

int32_t CPantallaEquiposEnCompeticiones::CompeticionDeCaja(int caja, int pais)
{
    if (caja < 0 || caja >= kNumCompeticiones)
        return 0;
    if (kCajasEquipos[caja].competicion != 0)
        return kCajasEquipos[caja].competicion;
    const std::vector<int32_t> otras = CompeticionesPorTipo(0xFFFF, 0xFFFF, static_cast<uint16_t>(pais), 0, 0);
    return otras.empty() ? 0 : otras[0];
}

void CPantallaEquiposEnCompeticiones::EquiposDePais(std::vector<uint32_t>& equipos, int32_t competicion,
                                                    int pais) const
{
    if (m_bOnline) {
        EquiposOnline(equipos, competicion, pais);
        return;
    }
    CCompeticion* c = CompInfoTemporada(competicion);
    CListaEquipos* lista = CContextoJuego::m_pListaEquipos;
    if (!c || !lista)
        return;
    for (int i = 0; i < lista->GetEquiposPais(pais); ++i) {
        const uint32_t e = lista->GetEquipoPais(pais, i);
        if (c->EsParticipante(e))
            equipos.push_back(e);
    }
}

void CPantallaEquiposEnCompeticiones::EquiposOnline(std::vector<uint32_t>& equipos, int32_t competicion,
                                                    int pais) const
{
    for (const CEquiposEnCompeticion& e : m_Lista)
        if (static_cast<int>(e.m_nPais) == pais && static_cast<int32_t>(e.m_nCompeticion) == competicion)
            for (uint32_t id : e.m_aEquipos)
                // A club the game does not know is left out.
                if (ClubPorId(id & 0xFFFF))
                    equipos.push_back(id & 0xFFFF);
}

void CPantallaEquiposEnCompeticiones::MostrarPais(int pais)
{
    bool vacia3 = false, vacia6 = false;
    for (int k = 0; k < kNumCompeticiones; ++k) {
        const CCajaEquiposInfo& caja = kCajasEquipos[k];
        const int32_t id = CompeticionDeCaja(k, pais);
        std::vector<uint32_t> equipos;
        if (id != 0)
            EquiposDePais(equipos, id, pais);
        if (equipos.empty()) {
            m_aListas[k].Close();
            m_aVentanas[k].Close();
            vacia3 = vacia3 || k == 2;
            vacia6 = vacia6 || k == 5;
            continue;
        }
        // Boxes 5 and 7 move up into an empty box's place.
        const bool sube = (k == 4 && vacia3) || (k == 6 && vacia6);
        const int y = sube ? 290 : caja.y;
        const int ty = sube ? 270 : caja.ty;
        CCompeticion* c = CompInfoTemporada(id);
        const char* titulo = c ? c->GetTextoNombre() : nullptr;
        char nombre[501] = "";
        if ((!titulo || !*titulo) && c)
            titulo = c->GetNombre(nombre, sizeof nombre);
        m_aListas[k].Crear(this, caja.x, y, titulo ? titulo : "", caja.izquierda, equipos,
                           AnchoMaximoCaja(caja, m_Selector.IsCreated() ? m_Selector.GetRect() : CRectangulo()));
        TrofeoMiniInfo(m_aVentanas[k], this, id, caja.tx, ty);
    }
    // The boxes of a column all as wide as its widest, so that their right edges stand in line.
    for (bool izquierda : {true, false}) {
        int ancho = 0;
        for (int k = 0; k < kNumCompeticiones; ++k)
            if (kCajasEquipos[k].izquierda == izquierda && m_aListas[k].IsCreated())
                ancho = std::max(ancho, m_aListas[k].GetRect().Width());
        for (int k = 0; k < kNumCompeticiones; ++k)
            if (kCajasEquipos[k].izquierda == izquierda && m_aListas[k].IsCreated()) {
                const CRectangulo rc = m_aListas[k].GetRect();
                if (rc.Width() != ancho)
                    m_aListas[k].Move(CRectangulo(rc.left, rc.top, rc.left + ancho, rc.bottom), false);
            }
    }
    Invalidate();
}

void CPantallaEquiposEnCompeticiones::OnSeleccion(CRORIridow*)
{
    MostrarPais(m_Selector.GetPais());
}

void CPantallaEquiposEnCompeticiones::OnElegirPais(CRORIridow* control)
{
    m_Selector.ElegirPais(control);
}

// ---- 945: the start of the leagues ----

bool CFilaObjetivo::Crear(CRORIridow* padre, int x, int y, int estilo)
{
    if (!Create(padre, CRectangulo(x, y, x + 399, y + 16), "", 0, 0, CColor::Ninguno()))
        return false;
    const CEquipo* e = ClubPorId(m_nEquipo);
    const bool humano = e && e->EsHumano();
    const char* const partes[3] = {"center", "down", "up"};
    const char* parte = partes[estilo >= 0 && estilo <= 2 ? estilo : 0];
    const std::string base = std::string("Graficos\\lineas\\linea06_") + parte;
    m_Fondo.Create((base + (humano ? "_on.bmp" : "_off.bmp")).c_str(), 0, -1, GFXGetDepth());
    m_FondoAlfa.CreateAlpha((base + "_alpha.bmp").c_str());
    // The club's short name: the full one runs into the manager's column.
    const char* nombre = "";
    if (e && m_nIndice >= 0)
        nombre = *e->GetNombreCorto() ? e->GetNombreCorto() : e->GetNombre();
    char numero[16] = "";
    if (m_nIndice >= 0)
        std::snprintf(numero, sizeof numero, "%u", static_cast<unsigned>(m_nIndice + 1));
    const struct {
        CRectangulo rc;
        uint32_t estilo;
        const char* texto;
    } textos[4] = {
        {CRectangulo(52, 0, 52 + 128, 18), 0x820, nombre},
        // The manager's cell runs from past the short names to where the objectives' longest ("Milieu de
        // tableau") begins.
        {CRectangulo(140, 0, 140 + kAnchoManager, 18), 0x800, m_szManager},
        {CRectangulo(262, 0, 262 + 127, 20), 0x840, m_szObjetivo},
        {CRectangulo(15, 0, 15 + 30, 18), 0x820, numero},
    };
    for (int k = 0; k < 4; ++k) {
        m_aTextos[k].Create(this, textos[k].rc, textos[k].texto, textos[k].estilo, 0);
        // The manager's face is the list's (CPantallaComienzoLiga::CrearFilas); alone, the largest in
        // which his name fits its cell.
        m_aTextos[k].SetFont(k == 1 ? FuenteQueCabeInfo(textos[k].texto, textos[k].rc.Width()) : "helcb11", false);
        m_aTextos[k].SetColorFG(k == 3 ? CColor(40, 0, 111) : CColor(0, 0, 0));
    }
    return true;
}

void CFilaObjetivo::PonerEquipo(int indice, uint32_t equipo, CCompeticion* competicion)
{
    m_nEquipo = equipo;
    m_nIndice = -1;
    m_szManager[0] = m_szObjetivo[0] = '\0';
    const CEquipo* e = ClubPorId(equipo);
    if (!e)
        return;
    m_nIndice = indice;
    std::snprintf(m_szManager, sizeof m_szManager, "%s", e->GetNombreManager());
    // The objective the club's board set for the season (its level, as the board's screen and its
    // bonus name it), not the level its place in the table reaches: before a match is played that
    // place is the order of the list, and a league that answers no such level gave every club the
    // title.
    const char* objetivo = competicion ? competicion->GetTextoNivelObjetivo(static_cast<int>(e->m_nNivel)) : nullptr;
    std::snprintf(m_szObjetivo, sizeof m_szObjetivo, "%s", objetivo ? objetivo : "");
}

void CFilaObjetivo::PaintWindow(CGFXDrawContext& dc)
{
    if (!m_Fondo.IsEmpty()) {
        if (!m_FondoAlfa.IsEmpty())
            dc.DrawMix(m_Fondo, m_FondoAlfa, 0, 0);
        else
            dc.DrawBitmap(m_Fondo, 0, 0);
    }
}

static const GFXW_MSGMAP_ENTRY kMapaComienzoLiga[] = {
    GFXW_CLICK(CPantallaComienzoLiga::kIdSelector, CPantallaComienzoLiga::OnSeleccion),
    GFXW_CLICKS(CControlPaisDiv::kPrimeraOpcionPais, CControlPaisDiv::kUltimaOpcionPais,
                CPantallaComienzoLiga::OnElegirPais),
    GFXW_CLICKS(CControlPaisDiv::kPrimeraOpcionDivision, CControlPaisDiv::kUltimaOpcionDivision,
                CPantallaComienzoLiga::OnElegirDivision),
    {0, 0, 0, nullptr},
};
const GFXW_MSGMAP CPantallaComienzoLiga::gfxwMsgMap = {&CPantallaInfoPremios::gfxwMsgMap, kMapaComienzoLiga};

CPantallaComienzoLiga::~CPantallaComienzoLiga()
{
    BorrarFilas();
}

void CPantallaComienzoLiga::BorrarFilas()
{
    for (CFilaObjetivo* f : m_aFilas)
        delete f;
    m_aFilas.clear();
}

bool CPantallaComienzoLiga::Construir(CRORIridow* padre, uint32_t equipo, const CListaComienzoLiga* recibida)
{
    m_bOnline = TomarRecibida(m_Lista, recibida);
    if (!CrearInfo(padre, kIdPantalla, kAyuda, tx_pantallascompinfo::TEXT_COMIENZOLIGA))
        return false;
    Fondo().Destroy();
    Fondo().Create(kFondo, 0, -1, GFXGetDepth());
    m_Selector.Crear(this, 500, 128, kIdSelector, ClubPorId(equipo));
    return true;
}

bool CPantallaComienzoLiga::MostrarLiga(uint16_t competicion, int parte)
{
    m_anElegido[0] = competicion;
    m_anElegido[1] = static_cast<uint16_t>(parte);
    CCompeticion* c = CompInfoTemporada(competicion);
    if (!c)
        return false;
    const int n = parte >= 0 && parte < c->GetNumGrupos() ? c->GetNumEquiposGrupo(parte) : 0;
    BorrarFilas();
    if (m_Ventana.IsCreated())
        m_Ventana.Close();
    m_Ventana.Create(this, CRectangulo(42, 117, 42 + 400, 117 + 17 * n), "", 0, 0, CColor::Ninguno());
    char nombre[501] = "";
    c->GetNombreGrupo(parte, nombre, sizeof nombre);
    const struct {
        CRectangulo rc;
        const char* texto;
    } textos[4] = {
        {CRectangulo(106, 80, 381, 100), nullptr},
        {CRectangulo(101, 101, 101 + 93, 115), tx_MIXED::TX_EQUIPO},
        {CRectangulo(209, 101, 209 + 93, 115), tx_pantallascompinfo::TEXT_MANAGER},  // over the managers' cells
        {CRectangulo(336, 101, 336 + 100, 115), tx_pantallascompinfo::TEXT_OBJETIVO},
    };
    const std::string titulo = CopiaMayusculasConOrdinales(nombre);
    for (int k = 0; k < 4; ++k) {
        if (m_aTextos[k].IsCreated())
            m_aTextos[k].Close();
        m_aTextos[k].Create(this, textos[k].rc, k == 0 ? titulo.c_str() : (textos[k].texto ? textos[k].texto : ""),
                            2048, 0);
        m_aTextos[k].SetFont("helcb11", false);
        m_aTextos[k].SetColorFG(k == 0 ? CColor(255, 255, 255) : CColor(150, 189, 210));
    }
    if (m_bOnline) {
        MostrarLigaOnline(competicion, parte);
    } else {
        std::vector<uint32_t> equipos;
        for (int i = 0; i < n; ++i)
            equipos.push_back(c->GetEquipoGrupo(parte, i) & 0xFFFFu);
        CrearFilas(equipos, c);
    }
    Invalidate();
    return true;
}

void CPantallaComienzoLiga::MostrarLigaOnline(uint16_t competicion, int parte)
{
    CCompeticion* c = CompInfoTemporada(competicion);
    if (!c)
        return;
    std::vector<uint32_t> equipos;
    for (const CComienzoLiga& e : m_Lista)
        if (e.m_nCompeticion == competicion && static_cast<int>(e.m_nSub) == parte)
            for (uint32_t id : e.m_aEquipos)
                equipos.push_back(id & 0xFFFFu);
    // The container is as tall as the rows the server sent.
    if (m_Ventana.IsCreated())
        m_Ventana.Move(CRectangulo(42, 117, 42 + 400, 117 + 17 * static_cast<int>(equipos.size())));
    CrearFilas(equipos, c);
}

void CPantallaComienzoLiga::CrearFilas(const std::vector<uint32_t>& equipos, CCompeticion* competicion)
{
    const int n = static_cast<int>(equipos.size());
    for (int i = 0; i < n; ++i) {
        auto* fila = NuevoObjeto<CFilaObjetivo>();
        m_aFilas.push_back(fila);
        fila->PonerEquipo(i, equipos[static_cast<size_t>(i)], competicion);
        const int estilo = i == 0 ? 2 : (i == n - 1 ? 1 : 0);
        fila->Crear(&m_Ventana, 0, 17 * i, estilo);
    }
    // The managers share one face, the largest in which every name fits its cell, never one smaller
    // than the rows' narrow face: one long name took the whole table down to a tiny face, where a
    // name too long is now shortened with dots.
    std::vector<const char*> managers;
    for (const CFilaObjetivo* f : m_aFilas)
        managers.push_back(f->m_szManager);
    const STextosEnUnaFuente textos = TextosLegiblesInfo(managers, CFilaObjetivo::kAnchoManager);
    for (size_t i = 0; i < m_aFilas.size(); ++i) {
        CGFXStaticControl& manager = m_aFilas[i]->m_aTextos[1];
        if (!manager.IsCreated())
            continue;
        manager.SetFont(textos.fuente, false);
        manager.SetText(textos.textos[i].c_str(), false);
    }
}

void CPantallaComienzoLiga::OnSeleccion(CRORIridow*)
{
    MostrarLiga(m_Selector.GetCompeticion(), m_Selector.GetGrupo());
}

void CPantallaComienzoLiga::OnElegirPais(CRORIridow* control)
{
    m_Selector.ElegirPais(control);
}

void CPantallaComienzoLiga::OnElegirDivision(CRORIridow* control)
{
    m_Selector.ElegirDivision(control);
}

bool CPantallaComienzoLiga::CrearDesdeLista(CRORIridow* padre, CEquipo* equipo, int valor, CListaComienzoLiga lista)
{
    m_Lista = std::move(lista);
    if (!equipo)
        return false;
    return CPantallasCompInfo::CrearComienzoLiga(*this, padre, equipo->m_nId, valor, &m_Lista);
}

// ---- 947: the cup finals ----

const int32_t CPantallaCompeticiones::kCompeticiones[kNumCajas] = {3005, 4004, 3000, 4000, 3001, 3002, 4001,
                                                                   3003, 4002, 3004, 4003, 3008, 3009, 3007,
                                                                   3010, 5002, 6001, 5003, 5000, 5004};

namespace {
struct CPosCompeticiones {
    int x, y;
};
const CPosCompeticiones kPosCompeticiones[CPantallaCompeticiones::kNumPosiciones] = {
    {40, 142}, {283, 142}, {40, 250}, {283, 250}, {40, 357}, {283, 357}, {40, 465}, {283, 465}};
const int32_t kInternacionales[4] = {6001, 5002, 5000, 5003};

// The champion's match on a date of the competition, copied; false without one.
bool PartidoCampeonInfo(CCompeticion* c, int indiceFecha, uint32_t campeon, CPartido& partido)
{
    const CNXDate* fecha = indiceFecha >= 0 ? c->GetFecha(indiceFecha) : nullptr;
    CPartido* p = nullptr;
    char texto[256] = {};
    if (!fecha || !campeon || !c->BuscarPartido(p, *fecha, campeon, texto, sizeof texto) || !p)
        return false;
    partido = *p;
    return true;
}
}  // namespace

static const GFXW_MSGMAP_ENTRY kMapaCompeticiones[] = {
    GFXW_CLICK(CPantallaCompeticiones::kIdSelector, CPantallaCompeticiones::OnSeleccion),
    GFXW_CLICKS(CControlPaisDiv::kPrimeraOpcionPais, CControlPaisDiv::kUltimaOpcionPais,
                CPantallaCompeticiones::OnElegirPais),
    {0, 0, 0, nullptr},
};
const GFXW_MSGMAP CPantallaCompeticiones::gfxwMsgMap = {&CPantallaInfoPremios::gfxwMsgMap, kMapaCompeticiones};

std::vector<std::pair<int32_t, bool>> CPantallaCompeticiones::CopasDePais(int pais)
{
    switch (pais) {
    case 2: return {{3005, false}, {4004, false}};
    case 3: return {{5004, true}};
    case 12: return {{3010, false}};
    case 19: return {{3008, false}};
    case 22: return {{3000, false}, {4000, true}};
    case 24: return {{3004, false}, {4003, false}};
    case 27: return {{3009, false}};
    case 30: return {{3001, false}, {3002, false}, {4001, false}};
    case 36: return {{3003, true}, {4002, false}};
    case 47: return {{3007, false}};
    default: return {};
    }
}

int CPantallaCompeticiones::CajaDe(int32_t competicion)
{
    for (int k = 0; k < kNumCajas; ++k)
        if (kCompeticiones[k] == competicion)
            return k;
    return -1;
}

CFinalCopa CPantallaCompeticiones::FinalLocal(int32_t competicion, bool dosPartidos)
{
    CFinalCopa f;
    f.m_nCompeticion = static_cast<uint32_t>(competicion);
    f.m_nPartidos = dosPartidos ? 2 : 1;
    CCompeticion* c = CompInfoTemporada(competicion);
    if (!c)
        return f;
    f.m_nCampeon = c->GetCampeon();
    // The champion's last matches, from the last date back: the final (and its first leg before it).
    int encontrados = 0;
    CPartido partidos[2];
    for (int i = c->GetNumFechas() - 1; i >= 0 && encontrados < static_cast<int>(f.m_nPartidos); --i)
        if (PartidoCampeonInfo(c, i, f.m_nCampeon, partidos[encontrados]))
            ++encontrados;
    if (dosPartidos && encontrados == 2) {
        f.m_Partido1 = partidos[1];
        f.m_Partido2 = partidos[0];
    } else if (encontrados >= 1) {
        f.m_Partido1 = partidos[0];
    }
    // The Spanish cup answers no match once its final is decided: its final is the record it keeps.
    auto* rey = dynamic_cast<CCopaRey*>(c);
    if (encontrados == 0 && rey && rey->GetFase() == CCopaRey::kFaseDecidida && rey->HayDatos())
        f.m_Partido1 = rey->Final();
    return f;
}

bool CPantallaCompeticiones::Construir(CRORIridow* padre, const CListaFinalesCopas* recibida)
{
    m_bOnline = TomarRecibida(m_Finales, recibida);
    if (!CrearInfo(padre, kIdPantalla, kAyuda, tx_pantallascompinfo::TEXT_COMPETICIONES))
        return false;
    m_Selector.SetData(CControlPaisDiv::kSoloPaises);
    m_Selector.Crear(this, 526, 220, kIdSelector, GetEquipoUsuario());
    return true;
}

void CPantallaCompeticiones::Colocar(int32_t competicion, bool dosPartidos, const CFinalCopa& final)
{
    const int k = CajaDe(competicion);
    if (k < 0 || m_nColocadas >= kNumPosiciones)
        return;
    CVentanaPremio& caja = m_aCajas[k];
    if (caja.IsCreated())
        caja.Close();
    m_aDatos[k] = final;
    const CPosCompeticiones& pos = kPosCompeticiones[m_nColocadas];
    if (!caja.Crear(this, pos.x, pos.y, dosPartidos, competicion))
        return;
    ++m_nColocadas;
    caja.PonerFinal(m_aDatos[k].m_nCampeon, &m_aDatos[k].m_Partido1, dosPartidos ? &m_aDatos[k].m_Partido2 : nullptr);
}

void CPantallaCompeticiones::MostrarPais(int pais)
{
    for (CVentanaPremio& caja : m_aCajas)
        if (caja.IsCreated())
            caja.Close();
    m_nColocadas = 0;
    if (m_bOnline) {
        MostrarPaisOnline(pais);
        return;
    }
    Fondo().Destroy();
    Fondo().Create(kFondo, 0, -1, GFXGetDepth());
    for (const auto& [id, dos] : CopasDePais(pais))
        Colocar(id, dos, FinalLocal(id, dos));
    for (int32_t id : kInternacionales)
        Colocar(id, false, FinalLocal(id, false));
    Invalidate();
}

void CPantallaCompeticiones::MostrarPaisOnline(int pais)
{
    Fondo().Destroy();
    Fondo().Create(kFondo, 0, -1, GFXGetDepth());
    auto colocarDe = [&](int paisEntrada, int32_t id, bool dos) {
        for (const CFinalCopa& f : m_Finales)
            if (static_cast<int>(f.m_nPais) == paisEntrada && static_cast<int32_t>(f.m_nCompeticion) == id)
                Colocar(id, dos, f);
    };
    for (const auto& [id, dos] : CopasDePais(pais))
        colocarDe(pais, id, dos);
    for (int32_t id : kInternacionales)
        colocarDe(0, id, false);
    Invalidate();
}

void CPantallaCompeticiones::OnSeleccion(CRORIridow*)
{
    MostrarPais(m_Selector.GetPais());
}

void CPantallaCompeticiones::OnElegirPais(CRORIridow* control)
{
    m_Selector.ElegirPais(control);
}

// ---- The operations the awards' steps build the screens with ----

namespace PantallasInfoTemporada {

void Instalar()
{
    auto& e = CPantallasCompInfo::Enlace();
    e.m_pEquiposEnCompeticiones = [](CPantallaEquiposEnCompeticiones& p, CRORIridow* padre, int, int,
                                     CListaEquiposEnCompeticiones* recibida) { return p.Construir(padre, recibida); };
    e.m_pComienzoLiga = [](CPantallaComienzoLiga& p, CRORIridow* padre, uint32_t equipo, int valor,
                           CListaComienzoLiga* recibida) {
        p.m_nValor = static_cast<uint32_t>(valor);
        return p.Construir(padre, equipo, recibida);
    };
    e.m_pCompeticiones = [](CPantallaCompeticiones& p, CRORIridow* padre, int, int, CListaFinalesCopas* recibida) {
        return p.Construir(padre, recibida);
    };
    e.m_pClasificacionGlobal = [](CPantallaClasificacionGlobal& p, CRORIridow* padre, int, int) {
        return p.Construir(padre);
    };
}

}  // namespace PantallasInfoTemporada

// ---- 977: the overall standings ----

const int CPantallaClasificacionGlobal::kPaises[kNumLigas] = {36, 2, 22, 30, 3, 24, 47, 19, 27, 12};
const CPunto CPantallaClasificacionGlobal::kMarcos[kNumPaneles] = {{11, 97},  {322, 97},  {11, 247},
                                                                    {322, 247}, {11, 397}, {322, 397}};
const CPunto CPantallaClasificacionGlobal::kTextos[kNumPaneles] = {{107, 120}, {418, 120}, {107, 270},
                                                                    {418, 270}, {107, 420}, {418, 420}};

namespace {
constexpr const char* kCarpetaGlobal = "Graficos\\comps\\clasificacion global\\";
const char* const kBanderasGlobal[CPantallaClasificacionGlobal::kNumLigas] = {
    "italia_peq", "alemania_peq", "espana_peq", "inglaterra_peq", "argentina_peq",
    "francia_peq", "portugal_peq", "escocia_peq", "holanda_peq", "belgica_peq"};

// The flag of a panel's country stands over its title band's left end, to this x from the table's
// text origin (its picture from the frame's x + 94 to x + 128, two pixels of gap after it).
constexpr int kFinBanderaGlobal = 128 - 96 + 2;

const char* TituloLigaGlobal(int k)
{
    namespace t = tx_pantallascompinfo;
    const char* const titulos[CPantallaClasificacionGlobal::kNumLigas] = {
        t::TEXT_LIGAITAC, t::TEXT_LIGAALEC,     t::TEXT_LIGAESPC,  t::TEXT_LIGAINGC,  tx_MIXED::TX_LIGA_ARG,
        t::TEXT_LIGAFRAC, tx_comp::TX_LIGAPOR, tx_comp::TX_LIGAESC, tx_comp::TX_LIGAHOL, tx_comp::TX_LIGABEL};
    return k >= 0 && k < CPantallaClasificacionGlobal::kNumLigas && titulos[k] ? titulos[k] : "";
}

// The Argentine league answers a team's points before a matchday (the matchday itself left out),
// while its table at that matchday counts it: the panel adds the team's result on the last
// matchday, so that the points shown are those of the table shown (else they lagged a matchday
// behind it and were out of order).
constexpr int kPaisPuntosAntesDeJornada = 3;

int PuntosDelPartidoGlobal(CCompeticion& c, uint16_t equipo, int jornada)
{
    CNXDate fecha;
    c.GetFechaJornada(0, fecha, jornada);
    CPartido* p = nullptr;
    char texto[256];
    if (fecha.GetYear() == 0 || !c.BuscarPartido(p, fecha, equipo, texto, sizeof texto) || !p || !p->m_bJugado)
        return 0;
    const int propios = p->m_nLocal == equipo ? p->m_nGolesLocal : p->m_nGolesVisitante;
    const int ajenos = p->m_nLocal == equipo ? p->m_nGolesVisitante : p->m_nGolesLocal;
    return propios > ajenos ? 3 : (propios == ajenos ? 1 : 0);
}
}  // namespace

static const GFXW_MSGMAP_ENTRY kMapaClasificacionGlobal[] = {
    GFXW_SCROLL(CPantallaClasificacionGlobal::kIdScroll, CPantallaClasificacionGlobal::OnScroll),
    {0, 0, 0, nullptr},
};
const GFXW_MSGMAP CPantallaClasificacionGlobal::gfxwMsgMap = {&CPantallaInfoPremios::gfxwMsgMap,
                                                              kMapaClasificacionGlobal};

bool CPantallaClasificacionGlobal::Construir(CRORIridow* padre)
{
    if (!CrearInfo(padre, kIdPantalla, kAyuda, tx_pantallascompinfo::TEXT_CLASIFGLOBAL))
        return false;
    Fondo().Destroy();
    Fondo().Create(kFondo, 0, -1, GFXGetDepth());
    const char* const arte[3] = {"barra_titulo", "barra1", "barra2"};
    for (int k = 0; k < 3; ++k) {
        const std::string base = std::string(kCarpetaGlobal) + arte[k];
        m_aArte[k].Create((base + ".bmp").c_str(), 0, -1, GFXGetDepth());
        m_aArteAlfa[k].CreateAlpha((base + "_alpha.bmp").c_str());
    }
    for (int k = 0; k < kNumLigas; ++k)
        m_aBanderas[k].Create((std::string(kCarpetaGlobal) + "banderas\\" + kBanderasGlobal[k] + ".bmp").c_str(), 0,
                              -1, GFXGetDepth());
    m_BanderaAlfa.CreateAlpha("Graficos\\comps\\clasificacion global\\banderas\\bandera_peq_alpha.bmp");

    for (int k = 0; k < kNumLigas; ++k) {
        m_aOrdenes[k].RemoveAll();
        m_aPuntos[k].clear();
        m_anDesplazamiento[k] = 0;
        m_anEquipos[k] = 0;
        const std::vector<int32_t> ligas =
            CompeticionesPorTipo(0xFFFF, 0xFFFF, static_cast<uint16_t>(kPaises[k]), 1, 0);
        CCompeticion* c = ligas.empty() ? nullptr : CompInfoTemporada(ligas[0]);
        if (!c || !c->TieneJornadas(0))
            continue;
        const int m = c->GetNumJornadas(0);
        if (m < 1)
            continue;
        CListaIdsEquipo orden;
        c->GetOrdenEnJornada(0, orden, m - 1);
        for (int i = 0; i < orden.GetNum(); ++i)
            m_aOrdenes[k].Anadir(static_cast<uint16_t>(orden[i]));
        const int n = c->GetNumEquipos();
        m_aPuntos[k].assign(static_cast<size_t>(n > 0 ? n : 0), 0);
        for (int j = 0; j < n && j < m_aOrdenes[k].GetNum(); ++j)
            m_aPuntos[k][static_cast<size_t>(j)] =
                c->GetPuntosEnJornada(0, m_aOrdenes[k][j], m - 1) +
                (kPaises[k] == kPaisPuntosAntesDeJornada ? PuntosDelPartidoGlobal(*c, m_aOrdenes[k][j], m - 1) : 0);
        m_anEquipos[k] = n;
        // The league's trophy through a shadow made from its mask.
        const char* ruta = RutaTrofeo(c, ETamanoTrofeo::kMedio);
        if (ruta && m_aTrofeos[k].Create(ruta, 0, -1, GFXGetDepth())) {
            std::string mascara = ruta;
            if (mascara.size() > 4 && (mascara.compare(mascara.size() - 4, 4, ".bmp") == 0 ||
                                       mascara.compare(mascara.size() - 4, 4, ".BMP") == 0))
                mascara.resize(mascara.size() - 4);
            CGFXSurface alfa;
            if (alfa.CreateAlpha((mascara + "_alpha.bmp").c_str()))
                m_aSombras[k].CreateShadow(alfa, 16, 64, 256);
        }
    }
    m_nPrimero = 0;
    m_Scroll.Crear(this, CRectangulo(640, 180, 656, 420), kIdScroll);
    m_Scroll.SetRangeStep(5, 3, 1, 3, true);
    m_Scroll.SetPos(0, true);
    m_Scroll.SetData(kScrollPrincipal);
    for (int k = 0; k < kNumPaneles; ++k) {
        const CPunto& t = kTextos[k];
        m_aScrolls[k].Crear(this, CRectangulo(t.x + 195, t.y, t.x + 211, t.y + 100), kIdScroll);
        m_aScrolls[k].SetRangeStep(m_anEquipos[k], kFilas, 1, kFilas, true);
        m_aScrolls[k].SetPos(0, true);
        m_aScrolls[k].SetData(static_cast<uintptr_t>(k));
    }
    return true;
}

void CPantallaClasificacionGlobal::OnScroll(CRORIridow* control)
{
    auto* barra = dynamic_cast<CGFXScrollBarControl*>(control);
    if (!barra)
        return;
    if (barra->GetData() == kScrollPrincipal) {
        m_nPrimero = 2 * barra->GetPos();
        if (m_nPrimero < 0 || m_nPrimero > kNumLigas - kNumPaneles)
            m_nPrimero = m_nPrimero < 0 ? 0 : kNumLigas - kNumPaneles;
        for (int k = 0; k < kNumPaneles; ++k) {
            const int pais = m_nPrimero + k;
            m_aScrolls[k].SetRangeStep(m_anEquipos[pais], kFilas, 1, kFilas, false);
            m_aScrolls[k].SetPos(m_anDesplazamiento[pais], false);
            m_aScrolls[k].SetData(static_cast<uintptr_t>(pais));
        }
    } else if (barra->GetData() < static_cast<uintptr_t>(kNumLigas)) {
        m_anDesplazamiento[barra->GetData()] = barra->GetPos();
    }
    Invalidate();
}

void CPantallaClasificacionGlobal::PintarPaneles(CGFXDrawContext& dc)
{
    auto dibujar = [&](int k, int x, int y) {
        if (m_aArte[k].IsEmpty())
            return;
        if (!m_aArteAlfa[k].IsEmpty())
            dc.DrawMix(m_aArte[k], m_aArteAlfa[k], x, y);
        else
            dc.DrawBitmap(m_aArte[k], x, y);
    };
    for (int k = 0; k < kNumPaneles; ++k) {
        const CPunto& m = kMarcos[k];
        const int pais = m_nPrimero + k;
        dibujar(0, m.x + 28, m.y);
        // The first row bar is the leader's while the panel starts at the top.
        dibujar(pais < kNumLigas && m_anDesplazamiento[pais] == 0 ? 1 : 2, m.x, m.y + 23);
        for (int r = 0; r < 5; ++r)
            dibujar(2, m.x, m.y + 39 + 16 * r);
    }
}

void CPantallaClasificacionGlobal::PaintWindow(CGFXDrawContext& dc)
{
    CKlbGFXDialog::PaintWindow(dc);
    if (!OpcionActiva(OPCION_LIGAS_EXTRANJERAS)) {
        EndModal(915);
        return;
    }
    PintarPaneles(dc);
    const CColor lider(0x1F, 0x57, 0x95), texto(0x49, 0x45, 0x30), blanco(0xFE, 0xFE, 0xFE);
    for (int k = 0; k < kNumPaneles; ++k) {
        const int pais = m_nPrimero + k;
        if (pais >= kNumLigas || m_aOrdenes[pais].GetNum() < kFilas)
            continue;
        const CPunto& t = kTextos[k];
        const CPunto& m = kMarcos[k];
        // The title is centred in what its band leaves right of the flag (drawn last, the flag covers
        // the band's left end), in the first face in which it fits there: a long league's name in a
        // centred helcb11 ran under the flag, its first letters hidden.
        const CRectangulo rcTitulo(t.x + kFinBanderaGlobal, t.y - 22, t.x + 173, t.y + 2);
        const std::string titulo = CopiaMayusculasConOrdinales(TituloLigaGlobal(pais));
        const STextosEnUnaFuente cabe = TextosLegiblesInfo({titulo.c_str()}, rcTitulo.Width());
        dc.SetFont(cabe.fuente);
        dc.SetColorFG(CColor(255, 255, 255));
        dc.Text(rcTitulo, cabe.textos.empty() ? titulo.c_str() : cabe.textos[0].c_str(), 0);
        for (int r = 0; r < kFilas; ++r) {
            const int i = m_anDesplazamiento[pais] + r;
            if (i < 0 || i >= m_aOrdenes[pais].GetNum() || m_aOrdenes[pais][i] == 0)
                continue;
            const int y = t.y + 16 * r;
            const CEquipo* e = ClubPorId(m_aOrdenes[pais][i]);
            char cifra[16];
            dc.SetFont("helncb12");
            std::snprintf(cifra, sizeof cifra, "%d", i + 1);
            // The leader's place in white where its bar is dark enough, else in the ink that reads there.
            const CRectangulo rcPuesto(t.x - 5, y, t.x + 13, y + 15);
            dc.SetColorFG(i == 0 ? dc.ColorLegible(rcPuesto, blanco) : texto);
            dc.Text(rcPuesto, cifra, 0x40);
            const std::string corto = e ? e->GetNombreCorto() : "";
            dc.SetColorFG(i == 0 ? lider : texto);
            dc.Text(CRectangulo(t.x + 15, y, t.x + 161, y + 15), i == 0 ? CopiaMayusculasConOrdinales(corto.c_str()).c_str() : corto.c_str(),
                    0x20);
            std::snprintf(cifra, sizeof cifra, "%d",
                          i < static_cast<int>(m_aPuntos[pais].size()) ? m_aPuntos[pais][static_cast<size_t>(i)] : 0);
            dc.Text(CRectangulo(t.x + 158, y, t.x + 188, y + 15), cifra, 0x40);
        }
        if (!m_aTrofeos[pais].IsEmpty()) {
            if (!m_aSombras[pais].IsEmpty())
                dc.DrawMix(m_aTrofeos[pais], m_aSombras[pais], CRectangulo(m.x + 16, m.y + 11, m.x + 90, m.y + 115));
            else
                dc.DrawBitmap(m_aTrofeos[pais], CRectangulo(m.x + 16, m.y + 11, m.x + 90, m.y + 115), CPunto());
        }
        if (!m_aBanderas[pais].IsEmpty()) {
            if (!m_BanderaAlfa.IsEmpty())
                dc.DrawMix(m_aBanderas[pais], m_BanderaAlfa, CRectangulo(m.x + 94, m.y, m.x + 128, m.y + 25));
            else
                dc.DrawBitmap(m_aBanderas[pais], CRectangulo(m.x + 94, m.y, m.x + 128, m.y + 25), CPunto());
        }
    }
    if (CPantallasCompInfo::Enlace().m_pPintarClasificacionGlobal)
        CPantallasCompInfo::Enlace().m_pPintarClasificacionGlobal(*this, dc);
}
