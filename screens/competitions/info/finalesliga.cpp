// Screen 946, the end of the leagues: the end-of-season windows of every league part of the countries
// the selector offers, gathered once when the screen is built and placed country by country.
#include "screens/competitions/info/finalesliga.h"

#include <vector>

#include "competitions/competicion.h"
#include "competitions/descriptor.h"
#include "core/contexto.h"
#include "core/listacompeticiones.h"
#include "core/listamanagers.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/competitions/ventanafinalliga.h"
#include "screens/mapamensajes.h"
#include "texts/tx_pantallascompinfo.h"

namespace {

constexpr int32_t kSegundaB = 1002;
constexpr int32_t kTercera = 1026;
constexpr int kPrimeraParteTerceraB = 10;  // the third division's groups from here on are the second view
constexpr const char* kFondoFinLiga = "Graficos\\comps\\final liga\\final_liga_esp_fondo.jpg";
constexpr const char* kFondoFinLigaArg = "Graficos\\comps\\final liga\\final_liga_libertadores_fondo.jpg";
constexpr const char* kFondoGrupos = "Graficos\\fondos\\fondo22.jpg";

struct CPosFinLiga {
    int x, y;
};
// The country view's places of the list's first six windows (the fourth has its own place in the list
// of the selector's fourth country).
constexpr CPosFinLiga kPosPais[6] = {{16, 72}, {16, 244}, {16, 416}, {16, 416}, {16, 416}, {16, 416}};
constexpr CPosFinLiga kPosPaisCuarto = {296, 416};
// The group views, by the group's index: the second division B's four groups, the third division's
// groups 0 to 9 and 10 to 16.
constexpr CPosFinLiga kPosGrupos2B[4] = {{16, 72}, {16, 244}, {16, 416}, {297, 416}};
constexpr CPosFinLiga kPosTerceraA[10] = {{16, 72},  {16, 72},  {297, 72},  {297, 72},  {16, 244},
                                          {16, 244}, {16, 416}, {16, 416}, {297, 416}, {297, 416}};
constexpr CPosFinLiga kPosTerceraB[7] = {{16, 72}, {16, 72}, {16, 244}, {16, 244}, {16, 416}, {16, 416}, {297, 416}};

CCompeticion* CompeticionFinLiga(int32_t id)
{
    CListaCompeticiones* l = CContextoJuego::m_pListaCompeticiones;
    return l ? l->Buscar(id) : nullptr;
}

// The place of a window in a Spanish group view; false when the view does not show it.
bool PosicionGrupoFinLiga(int vista, uint32_t clave, CPosFinLiga& pos)
{
    const int32_t id = static_cast<int32_t>(clave >> 16);
    const int parte = static_cast<int>(clave & 0xFFFF);
    if (vista == CPantallaFinalesLiga::kVistaGrupos2B && id == kSegundaB && parte < 4) {
        pos = kPosGrupos2B[parte];
        return true;
    }
    if (vista == CPantallaFinalesLiga::kVistaTerceraA && id == kTercera && parte < kPrimeraParteTerceraB) {
        pos = kPosTerceraA[parte];
        return true;
    }
    if (vista == CPantallaFinalesLiga::kVistaTerceraB && id == kTercera && parte >= kPrimeraParteTerceraB &&
        parte < kPrimeraParteTerceraB + 7) {
        pos = kPosTerceraB[parte - kPrimeraParteTerceraB];
        return true;
    }
    return false;
}

void CargarFondoFinLiga(CPantallaFinalesLiga& p, const char* ruta)
{
    p.Fondo().Destroy();
    p.Fondo().Create(ruta, 0, -1, GFXGetDepth());
    p.Invalidate(false);
}

}  // namespace

static const GFXW_MSGMAP_ENTRY kMapaFinalesLiga[] = {
    GFXW_CLICK(CPantallaFinalesLiga::kIdSelector, CPantallaFinalesLiga::OnSeleccion),
    GFXW_CLICKS(CControlPaisDiv::kPrimeraOpcionPais, CControlPaisDiv::kUltimaOpcionPais,
                CPantallaFinalesLiga::OnElegirPais),
    GFXW_CLICKS(CControlPaisDiv::kPrimeraOpcionDivision, CControlPaisDiv::kUltimaOpcionDivision,
                CPantallaFinalesLiga::OnElegirDivision),
    GFXW_CLICK(CPantallaFinalesLiga::kIdPagina, CPantallaFinalesLiga::OnPagina),
    {0, 0, 0, nullptr},
};
const GFXW_MSGMAP CPantallaFinalesLiga::gfxwMsgMap = {&CPantallaInfoPremios::gfxwMsgMap, kMapaFinalesLiga};

const std::vector<CPaginaBase*>* CPantallaFinalesLiga::VentanasDe(int pais) const
{
    for (size_t i = 0; i < m_aPaisesLista.size() && i < m_aVentanasPais.size(); ++i)
        if (m_aPaisesLista[i] == pais)
            return &m_aVentanasPais[i];
    return nullptr;
}

void CPantallaFinalesLiga::CerrarVentanas()
{
    if (m_BotonPagina.IsCreated())
        m_BotonPagina.ShowWindow(false);
    for (auto& lista : m_aVentanasPais)
        for (CPaginaBase* v : lista)
            if (auto* w = dynamic_cast<CRORIridow*>(v); w && w->IsCreated())
                w->Close();
}

void CPantallaFinalesLiga::Colocar(CPaginaBase* ventana, uint32_t clave, int x, int y)
{
    auto* v = dynamic_cast<CVentanaFinalLiga*>(ventana);
    if (!v)
        return;
    if (v->IsCreated()) {
        v->Move(CRectangulo(x, y, x, y));
        v->ShowWindow(true);
        return;
    }
    v->Crear(this, x, y, CompeticionFinLiga(static_cast<int32_t>(clave >> 16)));
}

void CPantallaFinalesLiga::MostrarPais(int pais)
{
    if (m_nPaisMostrado == 0)
        return;
    m_nVistaEspana = kVistaPais;
    CerrarVentanas();
    size_t indice = 0;
    while (indice < m_aPaisesLista.size() && m_aPaisesLista[indice] != pais)
        ++indice;
    if (indice >= m_aPaisesLista.size() || indice >= m_aVentanasPais.size())
        return;
    m_nPaisMostrado = pais;
    const std::vector<CPaginaBase*>& lista = m_aVentanasPais[indice];
    if (lista.empty())
        return;
    CargarFondoFinLiga(*this, pais == 3 ? kFondoFinLigaArg : kFondoFinLiga);
    // Spain's groups have views of their own: its country view holds its first two divisions.
    const size_t n = pais == CControlPaisDiv::kEspana ? 2 : 6;
    // Each window at its place of the country view, unless it would cover a window placed before it
    // (the later windows of most countries share the third's place): those go to the second page, one
    // under the other from the top. A window without a ground of its own completes the window of its
    // league's other group: it goes where that one stands, on its page.
    m_aPaginas[0].clear();
    m_aPaginas[1].clear();
    std::vector<CRectangulo> ocupados;
    const std::vector<uint32_t>& claves = m_aClavesPais[indice];
    for (size_t i = 0; i < lista.size() && i < n; ++i) {
        auto* v = dynamic_cast<CVentanaFinalLiga*>(lista[i]);
        if (v && !v->PintaFondo() && i < claves.size()) {
            bool puesta = false;
            for (int pg = 0; pg < 2 && !puesta; ++pg)
                for (const CLugarVentana& l : m_aPaginas[pg])
                    if (!puesta && l.entrada < claves.size() && claves[l.entrada] >> 16 == claves[i] >> 16) {
                        m_aPaginas[pg].push_back({i, l.pos});
                        puesta = true;
                    }
            if (puesta)
                continue;
        }
        CPosFinLiga pos = kPosPais[i];
        if (i == 3 && indice == 3)
            pos = kPosPaisCuarto;
        const CTamano t = v ? v->GetTamano() : CTamano(0, 0);
        const CRectangulo rc(CPunto(pos.x, pos.y), t);
        bool cubre = false;
        for (const CRectangulo& o : ocupados)
            cubre = cubre || (rc.left < o.right && o.left < rc.right && rc.top < o.bottom && o.top < rc.bottom);
        if (!cubre) {
            ocupados.push_back(rc);
            m_aPaginas[0].push_back({i, CPunto(pos.x, pos.y)});
        } else {
            const CPosFinLiga& p2 = kPosPais[m_aPaginas[1].size() < 3 ? m_aPaginas[1].size() : 2];
            m_aPaginas[1].push_back({i, CPunto(p2.x, p2.y)});
        }
    }
    m_nListaMostrada = indice;
    m_nPagina = -1;
    MostrarPagina(0);
}

void CPantallaFinalesLiga::MostrarPagina(int pagina)
{
    if (pagina < 0 || pagina > 1 || pagina == m_nPagina || m_nListaMostrada >= m_aVentanasPais.size() ||
        (pagina == 1 && m_aPaginas[1].empty()))
        return;
    CerrarVentanas();
    m_nPagina = pagina;
    const std::vector<CPaginaBase*>& lista = m_aVentanasPais[m_nListaMostrada];
    for (const CLugarVentana& l : m_aPaginas[pagina])
        if (l.entrada < lista.size())
            Colocar(lista[l.entrada], m_aClavesPais[m_nListaMostrada][l.entrada], l.pos.x, l.pos.y);
    SelectorEncima();
    // The page button only where there is a second page, its caption white at the foot of the dark
    // frame (the default ink did not read there).
    if (!m_aPaginas[1].empty() && !m_BotonPagina.IsCreated()) {
        m_BotonPagina.Create(this, CRectangulo(700, 566, 784, 588), "", 2048, kIdPagina, CColor(255, 255, 255));
        m_BotonPagina.SetFont("helncb12", false);
    }
    if (m_BotonPagina.IsCreated()) {
        m_BotonPagina.SetText(pagina == 0 ? ">>" : "<<");
        m_BotonPagina.ShowWindow(!m_aPaginas[1].empty());
        m_BotonPagina.MoveToTop(true);
    }
}

void CPantallaFinalesLiga::OnPagina(CRORIridow*)
{
    MostrarPagina(m_nPagina == 1 ? 0 : 1);
}

void CPantallaFinalesLiga::MostrarDivisionEspana(uint16_t competicion, int parte)
{
    if (competicion == 1000 || competicion == 1001) {
        MostrarPais(m_Selector.GetPais());
        return;
    }
    int vista = m_nVistaEspana;
    if (competicion == kSegundaB)
        vista = kVistaGrupos2B;
    else if (competicion == kTercera)
        vista = parte >= kPrimeraParteTerceraB ? kVistaTerceraB : kVistaTerceraA;
    else if (vista == kVistaPais)
        // Another division keeps the view shown; the country view is shown again.
        vista = -1;
    if (vista < 0) {
        MostrarPais(m_Selector.GetPais());
        return;
    }
    if (vista == m_nVistaEspana)
        return;
    m_nVistaEspana = vista;
    CerrarVentanas();
    size_t indice = 0;
    while (indice < m_aPaisesLista.size() && m_aPaisesLista[indice] != m_Selector.GetPais())
        ++indice;
    if (indice >= m_aVentanasPais.size() || m_aVentanasPais[indice].empty())
        return;
    CargarFondoFinLiga(*this, kFondoGrupos);
    const std::vector<CPaginaBase*>& lista = m_aVentanasPais[indice];
    for (size_t i = 0; i < lista.size(); ++i) {
        CPosFinLiga pos{};
        if (PosicionGrupoFinLiga(vista, m_aClavesPais[indice][i], pos))
            Colocar(lista[i], m_aClavesPais[indice][i], pos.x, pos.y);
    }
    SelectorEncima();
}

void CPantallaFinalesLiga::SelectorEncima()
{
    // The selector's two list buttons are windows of the screen beside it.
    for (CRORIridow* w : {static_cast<CRORIridow*>(&m_Selector), static_cast<CRORIridow*>(&m_Selector.BotonPais()),
                          static_cast<CRORIridow*>(&m_Selector.BotonDivision())})
        if (w->IsCreated())
            w->MoveToTop(true);
}

void CPantallaFinalesLiga::OnSeleccion(CRORIridow*)
{
    if (m_Selector.GetPais() == CControlPaisDiv::kEspana) {
        if (m_Selector.BotonDivision().IsCreated() && !m_Selector.BotonDivision().IsEnabled())
            m_Selector.BotonDivision().Enable(true);
        MostrarDivisionEspana(m_Selector.GetCompeticion(), m_Selector.GetGrupo());
        return;
    }
    m_Selector.Vaciar();
    MostrarPais(m_Selector.GetPais());
}

void CPantallaFinalesLiga::OnElegirPais(CRORIridow* control)
{
    m_Selector.ElegirPais(control);
}

void CPantallaFinalesLiga::OnElegirDivision(CRORIridow* control)
{
    m_Selector.ElegirDivision(control);
}

namespace FinalesLigaJuego {

bool Crear(CPantallaFinalesLiga& p, CRORIridow* padre, int, int)
{
    return p.Construir(padre);
}

void Instalar()
{
    CPantallasCompInfo::Enlace().m_pFinalesLiga = &Crear;
}

}  // namespace FinalesLigaJuego

bool CPantallaFinalesLiga::Construir(CRORIridow* padre)
{
    if (!CrearInfo(padre, kIdPantalla, kAyuda, tx_pantallascompinfo::TEXT_FINLIGA))
        return false;
    Fondo().Create(kFondoFinLiga, 0, -1, GFXGetDepth());
    m_nPaisMostrado = 0;
    // The selector stands in the right-hand band, clear of every view's windows (a first division's
    // window reaches x 586, the lower row's from y 416 reach the right edge).
    // It starts on the manager's own league (Spain's first divisions without one).
    m_Selector.Crear(this, kXSelector, kYSelector, kIdSelector, GetEquipoUsuario());

    // One list a country of the selector, in its order.
    m_aPaisesLista = m_Selector.GetPaises();
    m_aVentanasPais.assign(m_aPaisesLista.size(), {});
    m_aClavesPais.assign(m_aPaisesLista.size(), {});
    CListaCompeticiones* lista = CContextoJuego::m_pListaCompeticiones;
    if (lista) {
        CFiltroCompeticion ligas(0xFFFF, 0xFFFF, 0xFFFF, 1, 0, 0);
        CLista<int32_t> ids;
        lista->GetIdsPorTipo(ids, ligas);
        for (int k = 0; k < ids.GetNum(); ++k) {
            CCompeticion* c = lista->Buscar(ids[k]);
            if (!c)
                continue;
            const int pais = c->GetDescriptor().m_nPais;
            if (pais == 0 || pais == 0xFFFF)
                continue;
            size_t indice = 0;
            while (indice < m_aPaisesLista.size() && m_aPaisesLista[indice] != pais)
                ++indice;
            if (indice >= m_aPaisesLista.size())
                continue;
            for (int j = 0; j < c->GetNumGruposPropios(); ++j) {
                if (!c->EsLiga(j) || !lista->TieneMasEquipos(ids[k], j))
                    continue;
                if (CPaginaBase* v = c->CrearPaginaFinTemporada(j)) {
                    m_aVentanasPais[indice].push_back(v);
                    m_aClavesPais[indice].push_back(static_cast<uint32_t>(ids[k]) << 16 | static_cast<uint32_t>(j));
                }
            }
        }
    }
    m_nPaisMostrado = CControlPaisDiv::kEspana;
    m_nVistaEspana = kVistaPais;
    const int pais = m_Selector.GetPais();
    MostrarPais(pais);
    const uint16_t competicion = m_Selector.GetCompeticion();
    if (competicion != 0) {
        if (pais == CControlPaisDiv::kEspana) {
            MostrarDivisionEspana(competicion, m_Selector.GetGrupo());
        } else if (m_nPaisMostrado == pais && m_nListaMostrada < m_aClavesPais.size()) {
            // A league placed on the country's second page opens that page.
            const uint32_t clave = static_cast<uint32_t>(competicion) << 16 | static_cast<uint32_t>(m_Selector.GetGrupo());
            for (const CLugarVentana& l : m_aPaginas[1])
                if (l.entrada < m_aClavesPais[m_nListaMostrada].size() && m_aClavesPais[m_nListaMostrada][l.entrada] == clave)
                    MostrarPagina(1);
        }
    }
    return true;
}
