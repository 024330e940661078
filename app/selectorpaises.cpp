// The world-map team picker: the eight regions' country lists, the map control and the popup with
// its drop-downs, team badges, flag and slide-in and slide-out.
#include "app/selectorpaises.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <new>
#include <vector>

#include "app/graficosglobales.h"
#include "app/ventanaprincipal.h"
#include "competitions/competicion.h"
#include "competitions/descriptor.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/formato.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "core/listamanagers.h"
#include "core/opciones.h"
#include "core/paises.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/mapamensajes.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "simulator/sound/gestorsonido.h"
#include "texts/tx_klbwinseleccionpaises.h"
#include "texts/tx_MIXED.h"
#include "platform/win/cadenas.h"

namespace {

// The regions' titles, in region order.
const char* const kTextosRegionesMapa[kNumRegionesMapa] = {
    tx_klbwinseleccionpaises::TX_EUROPAOCCIDENTAL, tx_klbwinseleccionpaises::TX_EUROPAORIENTAL,
    tx_klbwinseleccionpaises::TX_NORTEAMERICA,     tx_klbwinseleccionpaises::TX_SUDAMERICA,
    tx_klbwinseleccionpaises::TX_ASIAOCCIDENTAL,   tx_klbwinseleccionpaises::TX_ASIAORIENTAL,
    tx_klbwinseleccionpaises::TX_OCEANIA,          tx_klbwinseleccionpaises::TX_AFRICA,
};

// Ends in a backslash because both uses append a bare file name: CargarRegion adds the region's
// root, PaintWindow adds mapNNN.bmp.
constexpr const char* kCarpetaRegionesMapa = "Graficos\\mapamundi\\region\\";

void SonarMapa(int sonido)
{
    if (CGestorSonido* s = CGFXKlbMainWnd::ObtenerSonidoJuego())
        s->EncolarEvento(sonido);
}

// Gives an empty string instead of null, so the sort in PonerRegion and the text controls can use
// the result directly.
const char* NombrePaisMapa(int pais)
{
    const CListaPaises* p = CContextoJuego::m_pListaPaises;
    const char* n = p ? p->GetNombre(pais) : nullptr;
    return n ? n : "";
}

// With no country list the count is 0, so the tests of the form pais < NumPaisesMapa() reject
// every country.
int NumPaisesMapa()
{
    return CContextoJuego::m_pListaPaises ? CContextoJuego::m_pListaPaises->GetNumPaises() : 0;
}

// The current human manager, when the remembered region and country apply.
CManager* ManagerMapa()
{
    const COpciones* opciones = CContextoJuego::m_pOpciones;
    CListaManagers* managers = CContextoJuego::m_pListaManagers;
    // On null, Crear opens on region 0 and kPaisInicial, and GuardarEnManager stores nothing.
    if (!managers || managers->GetNum() == 0 || (opciones && opciones->GetOpcion(OPCION_AMISTOSO)))
        return nullptr;
    const uint32_t i = opciones ? opciones->m_nManagerActual : 0;
    // An index past the end falls back to the first manager, which exists because an empty list
    // has already returned null.
    return i < static_cast<uint32_t>(managers->GetNum()) ? &(*managers)[static_cast<int>(i)] : &(*managers)[0];
}

}  // namespace

const char* TextoRegionMapa(int region)
{
    return region >= 0 && region < kNumRegionesMapa ? kTextosRegionesMapa[region] : "";
}

// ---- the map control ---------------------------------------------------------------------

CMapaMundi::CMapaMundi()
{
    // Null means "not loaded yet": PaintWindow tests for it before creating a highlight, and the
    // destructor deletes whatever is there.
    for (CGFXSurface*& p : m_apResaltes)
        p = nullptr;
}

CMapaMundi::~CMapaMundi()
{
    // The control owns the highlight pictures that PaintWindow allocated on demand; deleting the
    // null entries does nothing.
    for (CGFXSurface*& p : m_apResaltes) {
        delete p;
        p = nullptr;
    }
}

// Loads three images that share one root name: the picture, its alpha mask, and an 8-bit picture
// whose pixel values are read as country numbers. The highlights are kept from region to region,
// since they are indexed by country and not by region.
void CMapaMundi::CargarRegion(int region)
{
    const std::string raiz = std::string(kCarpetaRegionesMapa) + RaizRegionMapa(region);
    m_Region.Destroy();
    m_Mascara.Destroy();
    m_Paises.Destroy();
    m_Region.Create((raiz + ".bmp").c_str(), 0, -1, GFXGetDepth());
    m_Mascara.CreateAlpha((raiz + "_alpha.bmp").c_str());
    m_Paises.Create((raiz + "_colores.bmp").c_str(), 0, -1, 8);
}

// Turns a point of the control into a country number and passes it to the popup. 0 stands for no
// country, whether the point is outside, on a pixel of value 0, or the country picture did not
// load.
int CMapaMundi::EnZona(const CPunto& pt)
{
    int pais = 0;
    if (pt.x >= 0 && pt.y >= 0 && pt.x < Width() && pt.y < Height() && !m_Paises.IsEmpty()) {
        pais = static_cast<int>(m_Paises.GetPixel(pt.x, pt.y));
        Invalidate();
    }
    // Called with 0 as well, which is how the name and flag disappear when the pointer leaves a
    // country.
    if (auto* selector = dynamic_cast<CSelectorPaises*>(GetParent()))
        selector->MostrarBandera(pais);
    ChangeCursor(pais ? "curbot1" : "");
    return pais;
}

void CMapaMundi::GFXEvMouseMove(const CPunto& pt, uint32_t teclas)
{
    // Stored because PaintWindow receives no point and works out the highlighted country from this
    // member.
    m_ptPuntero = pt;
    EnZona(pt);
    CGFXButtonControl::GFXEvMouseMove(pt, teclas);
}

void CMapaMundi::GFXEvMouseIn(const CPunto& pt, uint32_t teclas)
{
    m_ptPuntero = pt;
    EnZona(pt);
    CGFXButtonControl::GFXEvMouseIn(pt, teclas);
}

// The pointer gone off the map: no country is under it any more (its name, flag and highlight go).
void CMapaMundi::GFXEvMouseOut(const CPunto& pt, uint32_t teclas)
{
    // Negative coordinates fail the tests in both EnZona and PaintWindow, so each arrives at
    // country 0 and the plain region picture is drawn.
    m_ptPuntero = CPunto(-1, -1);
    EnZona(m_ptPuntero);
    // EnZona repaints only for a point inside the control, so here the old highlight has to be
    // cleared by a separate request.
    Invalidate();
    CGFXButtonControl::GFXEvMouseOut(pt, teclas);
}

void CMapaMundi::GFXEvMouseLDown(const CPunto& pt, uint32_t teclas)
{
    // Must come before Notify: the notification carries only the control, and PulsarMapa asks for
    // the point through GetPuntero.
    m_ptPuntero = pt;
    if (CRORIridow* padre = GetParent())
        padre->Notify(kEvPulsacion, this);
    CGFXButtonControl::GFXEvMouseLDown(pt, teclas);
}

void CMapaMundi::GFXEvMouseLDblClick(const CPunto& pt, uint32_t teclas)
{
    // The second press of a quick pair counts as an ordinary press, so fast clicking on two
    // countries loses none of the clicks.
    GFXEvMouseLDown(pt, teclas);
}

void CMapaMundi::PaintWindow(CGFXDrawContext& dc)
{
    const CPunto& pt = m_ptPuntero;
    int pais = 0;
    if (pt.x >= 0 && pt.y >= 0 && !m_Paises.IsEmpty())
        pais = static_cast<int>(m_Paises.GetPixel(pt.x, pt.y));
    const CGFXSurface* imagen = &m_Region;
    // Bounds the index into m_apResaltes, as an 8-bit pixel can hold values up to 255.
    if (pais > 0 && pais < kNumPaises) {
        // Each highlight is loaded the first time its country is under the pointer, for example
        // map022.bmp for country 22. If loading fails the empty surface stays in the array, so the
        // file is not tried again at each repaint and the plain region picture is used.
        if (!m_apResaltes[pais]) {
            m_apResaltes[pais] = NuevoObjeto<CGFXSurface>();
            char ruta[96];
            std::snprintf(ruta, sizeof ruta, "%smap%03u.bmp", kCarpetaRegionesMapa, static_cast<unsigned>(pais));
            m_apResaltes[pais]->Create(ruta, 0, -1, GFXGetDepth());
        }
        if (!m_apResaltes[pais]->IsEmpty())
            imagen = m_apResaltes[pais];
    }
    // The highlight replaces the whole region picture and is drawn at the same origin through the
    // same mask, so it has to match the region picture in size and position.
    DibujarConMascara(dc, *imagen, m_Mascara, 0, 0);
}

// ---- the popup -----------------------------------------------------------------------------

const GFXW_MSGMAP_ENTRY kMapaSelectorPaises[] = {
    GFXW_CLICK(CSelectorPaises::kIdRegion, CSelectorPaises::ElegirRegion),
    GFXW_CLICK(CSelectorPaises::kIdPais, CSelectorPaises::ElegirPais),
    GFXW_CLICK(CSelectorPaises::kIdDivision, CSelectorPaises::ElegirDivision),
    GFXW_CLICK(CSelectorPaises::kIdEquipo, CSelectorPaises::ElegirEquipo),
    GFXW_CLICK(CSelectorPaises::kIdCerrar, CSelectorPaises::Cerrar),
    {GFX_EV_RATON_DENTRO, CSelectorPaises::kIdEquipo, CSelectorPaises::kIdEquipo,
     GFXW_HANDLER(CSelectorPaises::EntrarEquipo)},
    {GFX_EV_RATON_FUERA, CSelectorPaises::kIdEquipo, CSelectorPaises::kIdEquipo,
     GFXW_HANDLER(CSelectorPaises::SalirEquipo)},
    {CMapaMundi::kEvPulsacion, CSelectorPaises::kIdMapa, CSelectorPaises::kIdMapa,
     GFXW_HANDLER(CSelectorPaises::PulsarMapa)},
    {0, 0, 0, nullptr},
};
const GFXW_MSGMAP CSelectorPaises::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kMapaSelectorPaises};

CSelectorPaises::CSelectorPaises() = default;

CSelectorPaises::~CSelectorPaises()
{
    // Timers, team badges and drop-downs are taken down first, while the window they belong to is
    // still open.
    KillTimer(kTimerEntrada);
    KillTimer(kTimerSalida);
    CloseCtrlGroup(kGrupoEquipos);
    for (CBotonRango& b : m_aBotones)
        b.Close();
    Close();
}

// Counts only the badges among the child controls, in child order, so the titles, drop-downs and
// map do not shift the index. Null when there are j badges or fewer.
CBotonEscudoEquipo* CSelectorPaises::BotonEquipo(int j) const
{
    int k = 0;
    for (int i = 0; i < GetChildCount(); ++i)
        if (auto* b = dynamic_cast<CBotonEscudoEquipo*>(GetChild(i)))
            if (k++ == j)
                return b;
    return nullptr;
}

int CSelectorPaises::Ejecutar(CKlbGFXPopup* dueno, const CLista<uint32_t>& excluidos, bool soloElegibles)
{
    auto* selector = NuevoObjeto<CSelectorPaises>();
    // A popup that could not be created never reaches the runner, so it is deleted here. The 0
    // returned is the same value that Cerrar ends with: no team chosen.
    if (!selector->Crear(dueno, &excluidos, soloElegibles)) {
        delete selector;
        return 0;
    }
    // The runner deletes the selector.
    return CKlbGFXPopup::EjecutarPopup(selector, dueno);
}

// Builds the popup in an order that matters: the window, the exclusion data, the opening region
// and country, the controls, and last the two calls that fill them.
int CSelectorPaises::Crear(CRORIridow* padre, const CLista<uint32_t>* excluidos, bool soloElegibles)
{
    const int prof = GFXGetDepth();
    m_Fondo.Create("Graficos\\mapamundi\\mapmundi_fondo.jpg", 0, -1, prof);
    m_FondoAlfa.CreateAlpha("Graficos\\mapamundi\\mapmundi_alpha.bmp");
    const int ancho = m_Fondo.IsEmpty() ? 640 : m_Fondo.Width();
    const int alto = 405;
    // Centres the background in a height of 600. A picture 405 high, or none at all, gives (600 -
    // 405) / 2 = 97.
    const int arriba = (600 - (m_Fondo.IsEmpty() ? alto : m_Fondo.Height())) / 2;
    const bool animar = CRORIridow::OpenModesEnabled();
    // When animating, the window starts wholly off the left edge, at -640 for a width of 640, and
    // GFXEvTimer brings it to 0.
    const int izquierda = animar ? -ancho : 0;
    if (!Create(padre, CRectangulo(izquierda, arriba, izquierda + ancho, arriba + alto), "",
                animar ? 2u : 0x800u, 0, CColor::Ninguno()))
        return 0;

    m_aExcluidos.RemoveAll();
    if (excluidos)
        m_aExcluidos = *excluidos;
    // Excluido does a binary search, so the copy must be in ascending order. The count test also
    // keeps the address of element 0 from being taken on an empty list.
    if (m_aExcluidos.GetNum() > 1)
        std::sort(&m_aExcluidos[0], &m_aExcluidos[0] + m_aExcluidos.GetNum());
    // Has to be set, like the exclusions, before the first call to PaisElegible or RegionElegible
    // below, since both depend on it.
    m_bSoloElegibles = soloElegibles;

    int region = 0;
    int pais = kPaisInicial;
    if (const CManager* m = ManagerMapa()) {
        region = static_cast<int>(m->m_nRegion);
        pais = static_cast<int>(m->m_nPaisMapa);
    }
    if (region < 0 || region >= kNumRegionesMapa)
        region = 0;
    // Offering only what may be chosen, it opens on such a country: the remembered one when it is,
    // else the first of the remembered region, else of the first region that has one.
    if (m_bSoloElegibles && !(PaisEnRegion(static_cast<uint32_t>(pais), static_cast<uint32_t>(region)) &&
                              PaisElegible(pais))) {
        // If no region has an eligible country, the starting region and country are kept as they
        // are.
        bool hallado = false;
        for (int k = 0; k < kNumRegionesMapa && !hallado; ++k) {
            // Starts at the remembered region and wraps round: with eight regions and a start of
            // 6, the order is 6, 7, 0, 1 and on to 5.
            const int r = (region + k) % kNumRegionesMapa;
            for (uint32_t n = 0; !hallado; ++n) {
                const uint32_t p = PaisDeRegion(n, static_cast<uint32_t>(r));
                // A country number of 0 marks the end of a region's list.
                if (!p)
                    break;
                if (static_cast<int>(p) < NumPaisesMapa() && PaisElegible(static_cast<int>(p))) {
                    region = r;
                    pais = static_cast<int>(p);
                    hallado = true;
                }
            }
        }
    }
    m_nCompeticion = kSinCompeticion;
    m_nParte = 0;

    m_Encima.Create("Graficos\\mapamundi\\over.bmp", 0, -1, prof);
    m_BanderasAlfa.Clear();
    m_BanderasAlfa.AddGIF("dbdat\\aniband\\alpha.gif");

    m_CruzOn.Create("graficos\\tiradores\\cruz_on.bmp", 0, -1, prof);
    m_CruzOff.Create("graficos\\tiradores\\cruz_off.bmp", 0, -1, prof);
    m_BotonCerrar.Create(this, CRectangulo(563, 225, 591, 249), "", 0x800, kIdCerrar);
    if (!m_CruzOff.IsEmpty())
        m_BotonCerrar.SetImage(&m_CruzOff, 0);
    if (!m_CruzOn.IsEmpty())
        m_BotonCerrar.SetImage(&m_CruzOn, 2);

    m_BarraOff.Create("Graficos\\botones\\barras\\barr_42_off.bmp", 0, -1, prof);
    m_BarraOn.Create("Graficos\\botones\\barras\\barr_42_on.bmp", 0, -1, prof);
    m_BarraAlfa.CreateAlpha("Graficos\\botones\\barras\\barr_42_alpha.bmp");
    struct Columna {
        const char* titulo;
        CRectangulo rcTitulo, rcValor, rcBoton, rcArea;
        uint32_t id;
    };
    // The index is shared by m_aTitulos, m_aValores and m_aBotones: 0 is the region, 1 the country
    // and 2 the division. PonerRegion and PonerPais rely on these positions.
    const Columna columnas[3] = {
        {tx_klbwinseleccionpaises::TX_REGION, CRectangulo(0, 9, 106, 26), CRectangulo(0, 27, 131, 45),
         CRectangulo(106, 8, 131, 25), CRectangulo(0, 24, 131, 39), kIdRegion},
        {tx_klbwinseleccionpaises::TX_PAIS, CRectangulo(138, 9, 242, 26), CRectangulo(138, 27, 242, 45),
         CRectangulo(242, 8, 267, 25), CRectangulo(138, 24, 267, 39), kIdPais},
        {tx_MIXED::TX_DIVISION, CRectangulo(273, 9, 377, 26), CRectangulo(273, 27, 387, 45),
         CRectangulo(377, 8, 402, 25), CRectangulo(273, 24, 402, 39), kIdDivision},
    };
    // If the mask did not load, the buttons get a null mask instead of an empty surface.
    CGFXSurface* mascara = m_BarraAlfa.IsEmpty() ? nullptr : &m_BarraAlfa;
    for (int i = 0; i < 3; ++i) {
        const Columna& c = columnas[i];
        m_aTitulos[i].Create(this, c.rcTitulo, c.titulo, 0x800, 0, CColor(214, 246, 255));
        m_aTitulos[i].SetFont("helneb9", false);
        m_aValores[i].Create(this, c.rcValor, "", 0x800, 0, CColor(85, 223, 255));
        m_aValores[i].SetFont("helneb9", false);
        m_aBotones[i].CrearConArea(this, c.rcBoton, "", c.rcArea);
        m_aBotones[i].SetId(c.id);
        if (!m_BarraOff.IsEmpty())
            m_aBotones[i].SetImage(&m_BarraOff, mascara, 0);
        if (!m_BarraOn.IsEmpty())
            m_aBotones[i].SetImage(&m_BarraOn, mascara, 2);
    }
    m_Equipo.Create(this, CRectangulo(440, 311, 618, 329), "", 0x800, 0, CColor(255, 255, 255));
    m_Equipo.SetFont("helneb9", false);
    // Created with an empty rectangle because its size depends on the region picture; PonerRegion
    // moves it into place.
    m_Mapa.Create(this, CRectangulo(0, 0, 0, 0), "", 0x800, kIdMapa);
    // The option's data is the region number itself, so ElegirRegion still gets the right region
    // when ineligible ones have been left out of the list.
    for (int r = 0; r < kNumRegionesMapa; ++r)
        if (RegionElegible(r))
            m_aBotones[0].AnadirOpcion(static_cast<int>(kIdRegion), kTextosRegionesMapa[r], static_cast<uintptr_t>(r), 0);
    m_PaisEncima.Create(this, CRectangulo(0, 88, 160, 102), "", 0x800, 0, CColor(255, 255, 255));
    m_PaisEncima.SetFont("helneb9", false);

    // Both calls write to the controls made above, so they come last. PonerRegion fills only the
    // map and the country list; PonerPais brings in the divisions and teams.
    PonerRegion(region);
    PonerPais(pais);
    if (animar)
        SetTimer(kTimerEntrada, kPeriodoAnimacion_ms);
    else
        ChangeCursor("");
    return 1;
}

// Changes the map and the country list but not the chosen country: after a new region is picked,
// the divisions and badges remain those of the previous country until another is chosen.
void CSelectorPaises::PonerRegion(int region)
{
    m_nRegion = region;
    m_aBotones[1].CerrarLista();
    m_aBotones[1].BorrarOpciones();
    m_Mapa.CargarRegion(region);
    const int arriba = ArribaRegionMapa(region);
    // The control takes the exact size of the region picture, which lets pointer coordinates serve
    // directly as pixel coordinates in the mask and country images.
    m_Mapa.Move(CRectangulo(0, arriba, m_Mapa.Region().Width(), arriba + m_Mapa.Region().Height()));
    // The list goes in the alphabetical order of the names it shows, which are the language's: the
    // region's own order (which the player searches keep by index) follows no language's names.
    std::vector<uint32_t> paises;
    for (uint32_t n = 0;; ++n) {
        const uint32_t pais = PaisDeRegion(n, static_cast<uint32_t>(region));
        if (!pais)
            break;
        // The region's fixed list names a few countries the world's table has no name for (it would
        // give them the first country's): they stay out of the list, as out of the map.
        if (static_cast<int>(pais) < NumPaisesMapa() && PaisElegible(static_cast<int>(pais)))
            paises.push_back(pais);
    }
    // lstrcmpA compares by the user's locale and not by byte value. Being stable, the sort leaves
    // equal names in the region's own order.
    std::stable_sort(paises.begin(), paises.end(), [](uint32_t a, uint32_t b) {
        return lstrcmpA(NombrePaisMapa(static_cast<int>(a)), NombrePaisMapa(static_cast<int>(b))) < 0;
    });
    for (uint32_t pais : paises)
        m_aBotones[1].AnadirOpcion(static_cast<int>(kIdPais), NombrePaisMapa(static_cast<int>(pais)), pais, 0);
    m_aValores[0].SetText(TextoRegionMapa(region));
}

// Selects a country, rebuilds its division list with one option for each group of each
// competition, and then refreshes the badges. The first competition and its group 0 become the
// current choice.
void CSelectorPaises::PonerPais(int pais)
{
    m_nPais = pais;
    CBotonRango& division = m_aBotones[2];
    division.CerrarLista();
    division.BorrarOpciones();
    CLista<int32_t> ids;
    if (CListaCompeticiones* lista = CContextoJuego::m_pListaCompeticiones)
        lista->GetIdsPorTipo(ids, CFiltroCompeticion(0xFFFF, 0xFFFF, static_cast<uint16_t>(pais), 1, 0, 0));
    if (ids.GetNum() > 0) {
        m_nCompeticion = static_cast<uint16_t>(ids[0]);
        m_nParte = 0;
        // Only the first group added writes its name into the value box, to go with the default
        // choice of group 0.
        bool primera = true;
        for (int k = 0; k < ids.GetNum(); ++k) {
            CCompeticion* c = CContextoJuego::m_pListaCompeticiones->Buscar(ids[k]);
            if (!c)
                continue;
            for (int j = 0; j < c->GetNumGrupos(); ++j) {
                char nombre[256] = "";
                c->GetNombreGrupo(j, nombre, sizeof nombre);
                nombre[sizeof nombre - 1] = 0;
                MayusculasConOrdinales(nombre);
                if (primera) {
                    m_aValores[2].SetText(nombre);
                    primera = false;
                }
                // Packs competition and group into one value that ElegirDivision splits again:
                // competition 3, group 1 gives 3 * 65536 + 1 = 196609.
                division.AnadirOpcion(static_cast<int>(kIdDivision), nombre,
                                      static_cast<uintptr_t>(ids[k] & 0xFFFF) * 65536u + static_cast<uint32_t>(j), 0);
            }
        }
        division.Enable(true);
    } else {
        // A country without divisions is marked with kSinCompeticion, which makes RefrescarEquipos
        // list the country's teams directly.
        m_nCompeticion = kSinCompeticion;
        m_nParte = 0;
        m_aValores[2].SetText("");
        division.Enable(false);
    }
    m_aValores[1].SetText(NombrePaisMapa(pais));
    // Comes last because it reads the country, competition and group set above.
    RefrescarEquipos();
}

void CSelectorPaises::RefrescarEquipos()
{
    const bool online = CContextoJuego::m_bPartidaOnline != 0;
    // The old badges go first; otherwise they would stay beneath the new ones and BotonEquipo
    // would count them.
    CloseCtrlGroup(kGrupoEquipos);
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    // When the competition is not found c stays null and n becomes 0, so the loop that uses c does
    // not run.
    CCompeticion* c = m_nCompeticion != kSinCompeticion && CContextoJuego::m_pListaCompeticiones
                          ? CContextoJuego::m_pListaCompeticiones->Buscar(m_nCompeticion)
                          : nullptr;
    int n = 0;
    if (online)
        n = 0;  // the competitions' team lists come with the online game's data
    else if (m_nCompeticion != kSinCompeticion)
        n = c ? c->GetNumEquiposGrupo(m_nParte) : 0;
    else if (equipos)
        n = std::max(0, equipos->GetEquiposPais(m_nPais));
    for (int j = 0; j < n; ++j) {
        uint32_t id = 0;
        if (m_nCompeticion != kSinCompeticion)
            id = c->GetEquipoGrupo(m_nParte, j);
        else
            id = equipos->GetEquipoPais(m_nPais, j);
        auto* boton = NuevoObjeto<CBotonEscudoEquipo>();
        char nombre[256];
        std::snprintf(nombre, sizeof nombre, "%s", ::NombreEquipo(id));
        CharUpperA(nombre);
        // The rectangle depends on the total n as well as on j, so n must be final before the
        // first badge is placed.
        boton->Crear(this, RectBotonEquipo(j, n, 10, 225, 392, 245, 277), nombre, 0x800, kIdEquipo, CColor(0, 0, 0),
                     CColor(0xFFFFFF));
        // Silences each sound event first, so that only the three set below are heard.
        for (int e = 0; e < CBotonSonido::kNumEventos; ++e)
            boton->SetSonido(e, -1);
        boton->SetSonido(CBotonSonido::kEntra, 74);
        boton->SetSonido(CBotonSonido::kSale, 75);
        boton->SetSonido(CBotonSonido::kIzqAbajo, 76);
        if (!m_Encima.IsEmpty())
            boton->SetImage(&m_Encima, 0);
        // All the badges share kIdEquipo; this data word is what tells ElegirEquipo which team was
        // clicked.
        boton->SetData(id);
        // An excluded team keeps its place and its badge but cannot be chosen, so the layout does
        // not depend on the exclusions.
        if (Excluido(id))
            boton->Enable(false, false);
        AddCtrlToGroup(boton, kGrupoEquipos);
    }
    m_nNumEquipos = n;
}

bool CSelectorPaises::PaisElegible(int pais) const
{
    // Online, RefrescarEquipos shows no teams, so there is nothing to judge a country by and each
    // one counts as eligible.
    if (!m_bSoloElegibles || CContextoJuego::m_bPartidaOnline)
        return true;
    CListaCompeticiones* lista = CContextoJuego::m_pListaCompeticiones;
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    if (!equipos)
        return false;
    // A team of the table that is not excluded.
    auto elegible = [&](uint32_t id) { return id != 0 && !Excluido(id) && equipos->GetEquipo(id); };
    CLista<int32_t> ids;
    if (lista)
        lista->GetIdsPorTipo(ids, CFiltroCompeticion(0xFFFF, 0xFFFF, static_cast<uint16_t>(pais), 1, 0, 0));
    // The teams the country's divisions show, as RefrescarEquipos finds them.
    if (ids.GetNum() > 0) {
        for (int k = 0; k < ids.GetNum(); ++k)
            if (CCompeticion* c = lista->Buscar(ids[k]))
                for (int g = 0; g < c->GetNumGrupos(); ++g)
                    for (int j = 0; j < c->GetNumEquiposGrupo(g); ++j)
                        if (elegible(c->GetEquipoGrupo(g, j)))
                            return true;
        // A country with divisions is judged by them alone: an eligible team outside those groups
        // would not be shown, so it does not make the country eligible.
        return false;
    }
    const int n = equipos->GetEquiposPais(pais);
    for (int j = 0; j < n; ++j)
        if (elegible(equipos->GetEquipoPais(pais, j)))
            return true;
    return false;
}

bool CSelectorPaises::RegionElegible(int region) const
{
    if (!m_bSoloElegibles)
        return true;
    // Stops at the first eligible country; the closing 0 of the region's list means none was
    // found.
    for (uint32_t n = 0;; ++n) {
        const uint32_t pais = PaisDeRegion(n, static_cast<uint32_t>(region));
        if (!pais)
            return false;
        if (static_cast<int>(pais) < NumPaisesMapa() && PaisElegible(static_cast<int>(pais)))
            return true;
    }
}

bool CSelectorPaises::Excluido(uint32_t equipo) const
{
    const int n = m_aExcluidos.GetNum();
    // The n > 0 test comes first because an empty list has no element 0 to take the address of.
    return n > 0 && std::binary_search(&m_aExcluidos[0], &m_aExcluidos[0] + n, equipo);
}

// Shows the name and flag of the country under the pointer. The name is set even when the flag's
// GIF cannot be loaded.
void CSelectorPaises::MostrarBandera(int pais)
{
    if (pais == 0) {
        m_PaisEncima.SetText("");
        m_Bandera.Close();
        m_nPaisBandera = 0;
        return;
    }
    m_PaisEncima.SetText(NombrePaisMapa(pais));
    // Runs on every pointer move over the map, so a flag already on show is not read from disk
    // again.
    if (m_Bandera.IsCreated() && m_nPaisBandera == pais)
        return;
    m_Banderas.Clear();
    char ruta[64];
    std::snprintf(ruta, sizeof ruta, "dbdat\\aniband\\ba%04u.gif", static_cast<unsigned>(pais));
    m_Bandera.FreeImage();
    // Country 22 looks for ba0022.gif. On failure the flag control is closed and the remembered
    // number is reset, so a later move does not take an old flag for the current one.
    if (!m_Banderas.AddGIF(ruta)) {
        m_Bandera.Close();
        m_nPaisBandera = 0;
        return;
    }
    if (!m_Bandera.IsCreated())
        m_Bandera.Create(this, CRectangulo(20, 37, 100, 97), "", 0x800, 0);
    CGFXSurface* alfa = m_BanderasAlfa.Get(0);
    m_Bandera.SetImage(m_Banderas.Get(0), alfa && !alfa->IsEmpty() ? alfa : nullptr, 0);
    m_nPaisBandera = pais;
}

void CSelectorPaises::ElegirRegion(CRORIridow* control)
{
    const uintptr_t v = control->GetData();
    // The unsigned comparison also rejects values that would be negative as an int. Picking the
    // region already shown does nothing.
    if (v < kNumRegionesMapa && static_cast<int>(v) != m_nRegion)
        PonerRegion(static_cast<int>(v));
}

void CSelectorPaises::ElegirPais(CRORIridow* control)
{
    const uintptr_t v = control->GetData();
    // Choosing the current country again is ignored, which keeps the division selected instead of
    // going back to the first.
    if (v <= static_cast<uintptr_t>(NumPaisesMapa()) && static_cast<int>(v) != m_nPais)
        PonerPais(static_cast<int>(v));
}

void CSelectorPaises::ElegirDivision(CRORIridow* control)
{
    const uintptr_t v = control->GetData();
    // Undoes the packing done in PonerPais: 196609 gives competition 3 in the high 16 bits and
    // group 1 in the low 16.
    const uint16_t competicion = static_cast<uint16_t>((v >> 16) & 0xFFFF);
    const int parte = static_cast<int>(v & 0xFFFF);
    if (competicion == m_nCompeticion && parte == m_nParte)
        return;
    m_nCompeticion = competicion;
    m_nParte = parte;
    // The option carries the division's name already in capitals, so the value box takes it from
    // there without asking the competition again.
    if (auto* o = dynamic_cast<COpcionBoton*>(control))
        m_aValores[2].SetText(o->GetTexto());
    RefrescarEquipos();
}

void CSelectorPaises::ElegirEquipo(CRORIridow* control)
{
    SonarMapa(55);
    // Set before either way out: with animation the popup stays open for now, and GFXEvTimer reads
    // this value once the slide-out ends.
    m_nResultado = static_cast<uint32_t>(control->GetData());
    if (CRORIridow::OpenModesEnabled()) {
        // A team can be clicked during the slide-in; stopping that timer keeps the two animations
        // from moving the window in opposite directions.
        KillTimer(kTimerEntrada);
        SetTimer(kTimerSalida, kPeriodoAnimacion_ms);
        return;
    }
    GuardarEnManager();
    EndModal(static_cast<int>(m_nResultado));
}

void CSelectorPaises::Cerrar(CRORIridow*)
{
    SonarMapa(55);
    // 0 means no choice, and so the manager's remembered region and country are left untouched on
    // both ways out.
    m_nResultado = 0;
    if (CRORIridow::OpenModesEnabled()) {
        KillTimer(kTimerEntrada);
        SetTimer(kTimerSalida, kPeriodoAnimacion_ms);
        return;
    }
    EndModal(0);
}

void CSelectorPaises::GuardarEnManager()
{
    // Nothing is stored when ManagerMapa gives null, as in a friendly.
    if (CManager* m = ManagerMapa()) {
        m->m_nRegion = static_cast<uint32_t>(m_nRegion);
        m->m_nPaisMapa = static_cast<uint32_t>(m_nPais);
    }
}

void CSelectorPaises::EntrarEquipo(CRORIridow* control)
{
    m_Equipo.SetText(control->GetText());
}

void CSelectorPaises::SalirEquipo(CRORIridow*)
{
    m_Equipo.SetText("");
}

void CSelectorPaises::PulsarMapa(CRORIridow*)
{
    const CPunto pt = m_Mapa.GetPuntero();
    CGFXSurface& mascara = m_Mapa.Mascara();
    if (mascara.IsEmpty() || pt.x < 0 || pt.y < 0 || pt.x >= mascara.Width() || pt.y >= mascara.Height())
        return;
    // Only fully opaque mask pixels count as map, so a click on a soft edge or on the transparent
    // surroundings selects nothing.
    if (mascara.GetAlpha(pt.x, pt.y) != 255 || m_Mapa.Paises().IsEmpty())
        return;
    const int pais = static_cast<int>(m_Mapa.Paises().GetPixel(pt.x, pt.y));
    // Hovering shows the flag of an ineligible country too, but a click does not select it.
    if (pais != 0 && pais <= NumPaisesMapa() && pais != m_nPais && PaisElegible(pais))
        PonerPais(pais);
}

void CSelectorPaises::GFXEvTimer(uint32_t id, uint32_t cuenta)
{
    CKlbGFXPopup::GFXEvTimer(id, cuenta);
    const CRectangulo rc = GetRect();
    const int ancho = rc.Width();
    if (id == kTimerEntrada) {
        // Moves right by about 2/45 of the width per unit of cuenta. With a width of 640 and
        // cuenta 1, the step is 28.44 and -640 becomes -611 after truncation.
        const int izquierda = rc.left + static_cast<int>(static_cast<double>(cuenta) * ancho * 0.044444446);
        if (izquierda < 0) {
            Move(CRectangulo(izquierda, rc.top, izquierda + ancho, rc.bottom));
        } else {
            // Steps do not land exactly on 0, so the last one is clamped to it before the timer
            // stops.
            Move(CRectangulo(0, rc.top, ancho, rc.bottom));
            KillTimer(kTimerEntrada);
            ChangeCursor("");
        }
    } else if (id == kTimerSalida) {
        // Moves left by a fifteenth of the width per unit of cuenta. With a width of 640 and
        // cuenta 1, 640 / -15 truncates to -42, so the window is fully out on the sixteenth tick.
        const int izquierda = rc.left + static_cast<int>(cuenta) * ancho / -15;
        if (izquierda <= -ancho) {
            // Stopped before EndModal so that no further tick can end the popup a second time.
            KillTimer(kTimerSalida);
            if (m_nResultado)
                GuardarEnManager();
            EndModal(static_cast<int>(m_nResultado));
        }
        Move(CRectangulo(izquierda, rc.top, izquierda + ancho, rc.bottom));
    }
}

void CSelectorPaises::PaintWindow(CGFXDrawContext& dc)
{
    // If the background did not load, a plain fill covers the window, whose width Crear then set
    // to 640.
    if (m_Fondo.IsEmpty()) {
        dc.FillRect(CliRect(), CColor(10, 30, 60));
        return;
    }
    DibujarConMascara(dc, m_Fondo, m_FondoAlfa, 0, 0);
}
