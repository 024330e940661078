// The results page of the Spanish divisions in groups: the view buttons and the switch between the
// league view and the promotion groups' page.
#include "screens/competitions/resultadosliga.h"

#include <cstdio>
#include <iterator>
#include <new>

#include "competitions/competicion.h"
#include "competitions/idscompeticion.h"
#include "competitions/paginacompeticion.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/competitions/liguillaascenso.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp.h"
#include "texts/tx_liga2bresult.h"

// ---- the view button ------------------------------------------------------------------------------

namespace {

const GFXW_MSGMAP_ENTRY kResultadosLigaMapaBoton[] = {
    {GFX_EV_CLICK, CBotonVista::kIdPrimero, CBotonVista::kIdSegundo, GFXW_HANDLER(CBotonVista::Alternar)},
    {0, 0, 0, nullptr},
};

constexpr const char* kResultadosLigaBotones = "Graficos\\botones\\general\\";

}  // namespace

const GFXW_MSGMAP CBotonVista::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kResultadosLigaMapaBoton};

CBotonVista::~CBotonVista()
{
    CBotonVista::Close();
}

bool CBotonVista::Crear(CGFXDialog* padre, const CPunto& pos, uint32_t id, CPantallaResultadosLiga* pagina)
{
    struct {
        CGFXSurface& imagen;
        const char* nombre;
        bool mascara;
    } imagenes[] = {{m_off, "bot03_off.bmp", false},
                    {m_offMascara, "bot03_off_alpha.bmp", true},
                    {m_on, "bot03_on.bmp", false},
                    {m_onMascara, "bot03_on_alpha.bmp", true}};
    for (auto& i : imagenes) {
        char ruta[96];
        std::snprintf(ruta, sizeof ruta, "%s%s", kResultadosLigaBotones, i.nombre);
        i.imagen.Destroy();
        if (i.mascara)
            i.imagen.CreateAlpha(ruta, 0, -1);
        else
            i.imagen.Create(ruta, 0, -1, GFXGetDepth());
    }
    // Without its picture the button keeps a size its text fits in.
    const CTamano tam = m_off.IsEmpty() ? CTamano(110, 19) : m_off.Size();
    if (!Create(padre, CRectangulo(pos, tam), "", 0x800, 0))
        return false;
    m_pPagina = pagina;
    m_nId = id;
    if (!m_boton.Create(this, CRectangulo(CPunto(0, 0), tam), "", 0x800, id))
        return false;
    m_boton.SetFont("helcb11", false);
    m_boton.SetImage(&m_off, m_offMascara.IsEmpty() ? nullptr : &m_offMascara, 0, 0, 50, 0);
    m_boton.SetImage(&m_on, m_onMascara.IsEmpty() ? nullptr : &m_onMascara, 1, 0, 50, 0);
    return true;
}

void CBotonVista::Alternar(CRORIridow*)
{
    if (!m_pPagina)
        return;
    m_pPagina->CambiarVista(m_pPagina->Vista() == 0 ? static_cast<int>(m_nId) : 0);
}

void CBotonVista::Close()
{
    m_boton.Close();
    CGFXDialog::Close();
}

// ---- the members ----------------------------------------------------------------------------------

namespace {

CPaginaCompeticion* ResultadosLigaAscenso2B()
{
    return new (std::nothrow) CVentanaLiguillaAscenso(false);
}

CPaginaCompeticion* ResultadosLigaAscenso3A()
{
    return new (std::nothrow) CVentanaLiguillaAscenso(true);
}

}  // namespace

// The second division B's relegation play-off has no page yet: its button stays disabled.
const CMiembroResultadosLiga CPantallaResultadosLiga::kMiembros[2] = {
    {{IdComp::kLiga2B, "LIGA2B", &tx_MIXED::TX_LIGA_2B, 10, EFuenteJornada::kEspana},
     2,
     {{&tx_liga2bresult::TEXTO_LIGA_PROMO, &tx_liga2bresult::TEXTO_LIGA_RESULT, &ResultadosLigaAscenso2B},
      {&tx_comp::TX_PLAYOFFS, &tx_liga2bresult::TEXTO_LIGA_RESULT, nullptr}}},
    {{IdComp::kLiga3A, "LIGA3A", &tx_MIXED::TX_LIGA_3, 11, EFuenteJornada::kEspana},
     1,
     {{&tx_liga2bresult::TEXTO_LIGA_PROMO, &tx_liga2bresult::TEXTO_LIGA_RESULT, &ResultadosLigaAscenso3A},
      {nullptr, nullptr, nullptr}}},
};

const CMiembroResultadosLiga* CPantallaResultadosLiga::Miembro(int32_t idCompeticion)
{
    for (const CMiembroResultadosLiga& m : kMiembros)
        if (m.jornada.idCompeticion == idCompeticion)
            return &m;
    return nullptr;
}

// ---- the page -------------------------------------------------------------------------------------

CPantallaResultadosLiga::CPantallaResultadosLiga(const CMiembroResultadosLiga& miembro)
    : CPaginaJornadaLiga(miembro.jornada), m_miembro(miembro)
{
}

CPantallaResultadosLiga::~CPantallaResultadosLiga()
{
    LiberarFases();
    for (CBotonVista& b : m_aBotones)
        b.Close();
}

void CPantallaResultadosLiga::LiberarFases()
{
    for (CPaginaCompeticion*& p : m_apFases)
        LiberarPagina(p);
}

bool CPantallaResultadosLiga::Abrir(CGFXDialog* padre, CCompeticion* competicion, uint16_t grupo, uint16_t equipo)
{
    m_pPadre = padre;
    m_nGrupoControles = grupo;
    m_nEquipo = equipo;
    m_pCompeticion = competicion;
    if (!padre || !competicion || competicion->GetId() != m_miembro.jornada.idCompeticion)
        return false;
    // The second button under the first (a picture taller than 20 pixels would cover it at 537).
    int y = 517;
    for (int i = 0; i < m_miembro.fases; ++i) {
        m_aBotones[i].Crear(padre, CPunto(482, y), CBotonVista::kIdPrimero + static_cast<uint32_t>(i), this);
        y += m_aBotones[i].IsCreated() && m_aBotones[i].Height() > 20 ? m_aBotones[i].Height() : 20;
    }
    m_nVista = -1;
    return CambiarVista(0);
}

bool CPantallaResultadosLiga::CambiarVista(int vista)
{
    if (vista < 0 || vista > m_miembro.fases || !m_pPadre)
        return false;
    // The page of the phase first: a phase without one leaves the view as it was.
    CPaginaCompeticion* nueva = nullptr;
    if (vista > 0) {
        const CFaseResultadosLiga& f = m_miembro.fase[vista - 1];
        if (!f.crear)
            return false;
        nueva = f.crear();
        if (!nueva)
            CGFXException::SinMemoria();
    }
    // Leave the view shown.
    if (m_nVista == 0)
        CerrarVistaLiga();
    LiberarFases();
    m_nVista = vista;
    if (vista == 0) {
        const bool abierta = CPaginaJornadaLiga::Abrir(m_pPadre, m_pCompeticion, m_nGrupoControles, m_nEquipo);
        // Each button is enabled while its phase has something to show.
        for (int i = 0; i < m_miembro.fases; ++i) {
            CBotonVista& b = m_aBotones[i];
            if (!b.IsCreated())
                continue;
            bool puede = false;
            if (m_miembro.fase[i].crear) {
                CPaginaCompeticion* p = m_miembro.fase[i].crear();
                if (!p)
                    CGFXException::SinMemoria();
                puede = p->PuedeAbrir(m_pPadre, m_pCompeticion);
                LiberarPagina(p);
            }
            if (b.Boton().IsEnabled() != puede)
                b.Boton().Enable(puede, true);
            b.Boton().SetText(*m_miembro.fase[i].textoLiga, true);
        }
        return abierta;
    }
    // A later phase: the other button off while it is shown.
    for (int i = 0; i < m_miembro.fases; ++i)
        if (i != vista - 1 && m_aBotones[i].IsCreated() && m_aBotones[i].Boton().IsEnabled())
            m_aBotones[i].Boton().Enable(false, true);
    if (nueva->PuedeAbrir(m_pPadre, m_pCompeticion) &&
        nueva->Abrir(m_pPadre, m_pCompeticion, static_cast<uint16_t>(m_nGrupoControles + 1), m_nEquipo)) {
        m_apFases[vista - 1] = nueva;
        if (CGFXMainWindow::pMainWnd)
            CGFXMainWindow::pMainWnd->SetOpenMode(4);
    } else {
        LiberarPagina(nueva);
    }
    CBotonVista& b = m_aBotones[vista - 1];
    if (b.IsCreated())
        b.Boton().SetText(*m_miembro.fase[vista - 1].textoFase, true);
    return true;
}

CPaginaCompeticion* CPantallaResultadosLiga::CrearPagina(CCompeticion& competicion, int grupo)
{
    const CMiembroResultadosLiga* m = Miembro(competicion.GetId());
    if (!m)
        return nullptr;
    auto* p = new (std::nothrow) CPantallaResultadosLiga(*m);
    if (!p)
        CGFXException::SinMemoria();
    const int grupos = competicion.GetNumGrupos();
    const int g = grupo < 0 ? 0 : (grupos > 0 && grupo >= grupos ? grupos - 1 : grupo);
    p->PonerGrupo(static_cast<uint16_t>(g));
    return p;
}

void CPantallaResultadosLiga::Instalar()
{
    for (const CMiembroResultadosLiga& m : kMiembros)
        FabricaPaginas::SetCreadorResultados(m.jornada.idCompeticion, &CrearPagina);
}
