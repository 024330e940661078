// The rival view screen: the opponent of the current match as far as the club's chief scout sees it.
#include "screens/club/squad/klbwinverrival.h"

#include <new>
#include <string>

#include "app/enlacewidgets.h"
#include "app/graficosglobales.h"
#include "app/ventanaimagen.h"
#include "core/contexto.h"
#include "core/contextopasos.h"
#include "core/empleados.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "core/opciones.h"
#include "core/partido.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/club/management/dlgcontratarempleado.h"
#include "screens/club/transfers/verfichajugador.h"
#include "screens/competitions/widgets/filaclasificacion.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwinplantilla.h"

namespace {

const GFXW_MSGMAP_ENTRY kMapaVerRival[] = {
    GFXW_CLICKS(300, 301, KLBWinVerRival::OnVistaFilas),
    GFXW_CLICKS(400, 410, KLBWinVerRival::OnFicha),
    GFXW_CLICK(66, KLBWinVerRival::OnContratar),
    {GFX_EV_RATON_DENTRO, 400, 410, GFXW_HANDLER(KLBWinVerRival::OnEntraJugador)},
    {GFX_EV_RATON_FUERA, 400, 410, GFXW_HANDLER(KLBWinVerRival::OnSaleJugador)},
    {0, 0, 0, nullptr},
};

}  // namespace

const GFXW_MSGMAP KLBWinVerRival::gfxwMsgMap = {&CKlbGFXDialogListas::gfxwMsgMap, kMapaVerRival};

// ---- the scout's panel -----------------------------------------------------------------------

namespace {
// The panel's three lines right of the photo: the kind, the level's stars, the name.
constexpr int kXLineas = 68;
constexpr int kYEstrellas = 21;
}  // namespace

int CPanelOjeador::Crear(CRORIridow* padre, const CEmpleado* ojeador)
{
    const int r = IsCreated() ? 1 : Create(padre, CRectangulo(396, 320, 396 + 222, 320 + 54), "", 0x800, 0);
    if (!r)
        return r;
    SetFont("Ascenda10", false);
    m_pOjeador = ojeador;
    if (m_Foto.IsEmpty())
        m_Foto.Create("Graficos\\Empleados\\9\\foto_normal.bmp", 0, -1, GFXGetDepth());
    Invalidate();
    return r;
}

void CPanelOjeador::PaintWindow(CGFXDrawContext& dc)
{
    // Light on the screen's dark blue.
    dc.SetFont("helncb12");
    dc.SetColorFG(CColor(200, 215, 235));
    const char* nombre = NombreTipoEmpleado(KLBWinVerRival::kTipoOjeador);
    dc.Text(CRectangulo(kXLineas, 4, 218, 16), nombre ? nombre : "", GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    if (!m_pOjeador)
        return;
    if (!m_Foto.IsEmpty())
        dc.DrawBitmap(m_Foto, 0, 0);
    // The level in light stars on a line of their own between the kind and the name, so that neither
    // the name nor the screen's dark blue hides them.
    const CGFXSurface& llena = g_EstrellaMiniClara[0];
    if (!llena.IsEmpty()) {
        const CGFXSurface* media = g_EstrellaMiniClara[1].IsEmpty() ? nullptr : &g_EstrellaMiniClara[1];
        DibujarBarraSegmentos(dc, CRectangulo(CPunto(kXLineas, kYEstrellas), llena.Size()), CPunto(llena.Width(), 0),
                              &llena, &g_EstrellaMiniClaraAlpha[0], media, &g_EstrellaMiniClaraAlpha[1], CRectangulo(),
                              m_pOjeador->m_nNivel * 10 - 1);
    }
    if (m_pOjeador->m_pszNombre)
        dc.Text(CRectangulo(kXLineas, 38, 218, 52), m_pOjeador->m_pszNombre, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
}

// ---- the screen ------------------------------------------------------------------------------

int KLBWinVerRival::NivelDetalle(const CEquipo& club)
{
    if (club.m_nId >= 10000)
        return 10;
    const CEmpleado* ojeador = club.GetEmpleado(kTipoOjeador);
    return ojeador ? ojeador->m_nNivel : 0;
}

KLBWinVerRival::~KLBWinVerRival()
{
    CerrarControles(m_aJugadores, m_Vista.m_Parametros, m_Vista.m_Calificacion, m_Contratar, m_Panel, m_Indicador,
                    m_Campo, m_AvisoTactica, m_Cabecera, m_FechaTitulo, m_NombreRival, m_ManagerRival, m_Leyenda);
    Close();
}

int KLBWinVerRival::Init(CRORIridow* padre, CEquipo* equipo, int)
{
    const int creado = CrearDialogo(padre, kIdPantalla, equipo);
    if (!creado || !equipo)
        return creado;
    // Without a current match there is no rival to show: the screen opens empty.
    if (const CPartido* partido = CContextoJuego::m_pPartidoActual) {
        const uint32_t id = partido->m_nLocal == equipo->m_nId ? partido->m_nVisitante : partido->m_nLocal;
        m_pRival = CContextoJuego::m_pListaEquipos ? CContextoJuego::m_pListaEquipos->GetEquipo(id) : nullptr;
    }
    m_pszAyuda = "ayuda\\ver_rival.htm";
    const int prof = GFXGetDepth();
    CargarOnOffConMascara(m_BolOn, m_BolOff, m_BolAlfa, "Graficos\\alineacion\\bol");
    Titulo().PonerTexto(tx_MIXED::TX_VERRIVAL);

    m_Bot.Cargar("Graficos\\alineacion\\bot");
    m_Vista.Crear(this, CRectangulo(422, 70, 517, 104), CRectangulo(510, 70, 605, 104), kIdParametros, kIdCalificacion,
                  "Graficos\\alineacion\\bot");

    m_Cabecera.Crear(this, equipo);
    m_FechaTitulo.Crear(this, m_pRival ? m_pRival->m_nId : equipo->m_nId);
    m_NombreRival.Create(this, CRectangulo(440, 111, 440 + 150, 111 + 22), m_pRival ? m_pRival->GetNombreCorto() : "",
                         0x800, 0, CColor(255, 255, 255));
    m_NombreRival.SetFont("helncb12", false);
    const char* manager = "";
    if (m_pRival)
        manager = m_pRival->GetManager() ? m_pRival->GetNombreManager() : tx_MIXED::TX_ORDENADOR;
    // A quieter colour than the rival's name, still legible on the dark ground.
    m_ManagerRival.Create(this, CRectangulo(440, 170, 440 + 150, 170 + 16), manager, 0x800, 0, CColor(150, 170, 170));
    m_ManagerRival.SetFont("helncb12", false);

    AnadirPestanas(188, 60);
    AnadirLista(23, 71, 15, 0, 0);
    AnadirListaAPestanas(0, 0);
    static const char* const kMarcos[3] = {"linea_up_a", "linea_center_a", "linea_down_a"};
    for (int m = 0; m < 3; ++m) {
        const std::string base = std::string("Graficos\\alineacion\\") + kMarcos[m];
        m_aMarcos[m][0].Create((base + "_on.bmp").c_str(), 0, -1, prof);
        m_aMarcos[m][1].Create((base + "_off.bmp").c_str(), 0, -1, prof);
        m_aMarcos[m][2].CreateAlpha((base + "_alpha.bmp").c_str());
    }
    // A scout below level 5 names the eleven without opening their cards: the rows are disabled,
    // and a disabled row without a picture of its own (or a dimmed one) left its dark figures on the
    // dark screen. They stand on the grey rows of the line-up's disabled players.
    static const char* const kGrises[3] = {"linea_up", "linea_center", "linea_down"};
    for (int m = 0; m < 3; ++m)
        m_aGris[m].Create((std::string("graficos\\tiradores\\") + kGrises[m] + "_gris.bmp").c_str(), 0, -1, prof);
    for (int i = 0; i < 11; ++i) {
        CGFXButtonJugador& b = m_aJugadores[i];
        if (!CrearFilaLista(b, this, 22, 90, 378, i, kIdJugador + static_cast<uint32_t>(i)))
            continue;
        b.SetFont("helneb9", false);
        const int k = i == 0 ? 0 : i == 10 ? 2 : 1;
        CGFXSurface(&marco)[3] = m_aMarcos[k];
        b.SetImage(SiHay(marco[0]), SiHay(marco[2]), 2);
        b.SetImage(SiHay(marco[1]), SiHay(marco[2]), 0);
        if (SiHay(m_aGris[k]))
            b.SetImage(&m_aGris[k], nullptr, 4);
        else
            b.SetImage(SiHay(marco[1]), SiHay(marco[2]), 4);
        b.m_bColores = 1;
        // Not dimmed: a disabled row here still tells its player's figures.
        b.m_bAtenuar = 0;
        b.PonerLista(GetLista(0));
        AnadirColumna(&b, 0);
    }
    m_Leyenda.Crear(this, CPunto(22, 288));
    Rellenar();
    return creado;
}

void KLBWinVerRival::Rellenar()
{
    if (!GetEquipo())
        return;
    const bool club = GetEquipo()->m_nId < 10000;
    const CEmpleado* ojeador = club ? GetEquipo()->GetEmpleado(kTipoOjeador) : nullptr;
    m_nNivel = NivelDetalle(*GetEquipo());
    if (club)
        m_Panel.Crear(this, ojeador);
    const bool contratar = club && !ojeador && !OpcionActiva(OPCION_FINANZAS_AUTOMATICAS);
    if (contratar && !m_Contratar.IsCreated()) {
        const auto [ancho, alto] = TamanoDe(m_Bot.m_On, CTamano(73, 22));
        m_Contratar.Crear(this, CRectangulo(460, 420, 460 + ancho, 420 + alto), tx_MIXED::TX_CONTRATAR, 0x800,
                          kIdContratar, CColor(255, 255, 255));
        m_Contratar.SetFont("helncb12", false);
        m_Bot.PonerOVaciar(m_Contratar);
    } else if (!contratar && m_Contratar.IsCreated()) {
        m_Contratar.Close();
    }
    if (m_nNivel > 0 && m_pRival && !m_Indicador.IsCreated())
        m_Indicador.Crear(this, CRectangulo(440, 133, 440 + 152, 133 + 32), m_pRival);
    VaciarLista(0);
    if (m_nNivel > 0 && m_pRival)
        for (int hueco = 1; hueco <= 11; ++hueco)
            if (CJugador* j = m_pRival->BuscarJugadorPorDorsal(hueco))
                AnadirFila(j, 0);
    RefrescarLista(0);
    ActualizarVista();
    m_Campo.Close();
    m_AvisoTactica.Close();
    if (m_pRival) {
        m_Campo.Crear(this, CPunto(75, 355), m_pRival, GetEquipo(), m_nNivel);
        // Nothing can be dragged here.
        m_Campo.ActivarMarcadores(0);
        // Below level 5 the pitch stays bare: a line over it says what would fill it (an observer of a
        // higher level), so that it does not read as a picture that failed.
        if (m_nNivel <= 4 && m_Campo.IsCreated()) {
            const CRectangulo rc = m_Campo.GetRect();
            m_AvisoTactica.Create(this, CRectangulo(rc.left + 12, rc.top + 50, rc.right - 12, rc.bottom - 50), "", 0x800,
                                  0, CColor(255, 255, 255));
            m_AvisoTactica.SetFont("helneb10", false);
            PonerTextoAjustado(&m_AvisoTactica, tx_klbwinplantilla::TX_TACTICA_RIVAL_OBSERVADOR);
        }
    }
    Invalidate();
}

void KLBWinVerRival::ActualizarVista()
{
    // A scout below level 5 names the eleven but opens no card.
    if (m_nNivel <= 4)
        for (CGFXButtonJugador& b : m_aJugadores)
            if (b.IsCreated())
                b.Enable(false, false);
}

void KLBWinVerRival::Refrescar()
{
    Rellenar();
}

void KLBWinVerRival::OnFicha(CRORIridow* control)
{
    auto* b = dynamic_cast<CGFXButtonJugador*>(control);
    CJugador* j = b ? b->GetJugador() : nullptr;
    if (!j)
        return;
    if (OpcionActiva(OPCION_AMISTOSO)) {
        if (EnlaceWidgets().m_pFichaJugadorRival)
            EnlaceWidgets().m_pFichaJugadorRival(this, j, m_pRival);
        return;
    }
    PedirFichaJugador(j, 1, 1, 0);
    EndModal(955);
}

void KLBWinVerRival::OnContratar(CRORIridow*)
{
    if (!GetEquipo())
        return;
    EjecutarContratarEmpleado(this, GetEquipo(), kTipoOjeador);
    if (GetEquipo()->GetEmpleado(kTipoOjeador))
        Rellenar();
}

void KLBWinVerRival::OnVistaFilas(CRORIridow* control)
{
    m_Vista.Elegir(control, m_aJugadores);
}

void KLBWinVerRival::OnEntraJugador(CRORIridow* control)
{
    auto* b = dynamic_cast<CGFXButtonJugador*>(control);
    if (b && m_Campo.IsCreated())
        m_Campo.SeleccionarJugador(b->GetJugador());
}

void KLBWinVerRival::OnSaleJugador(CRORIridow*)
{
    if (m_Campo.IsCreated())
        m_Campo.SeleccionarJugador(nullptr);
}
