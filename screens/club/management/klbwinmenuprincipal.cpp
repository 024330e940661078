// The manager's hub: building it from the club and the current match, the news bar, the board's entry
// checks, and the commands that continue to the match or open the other club screens.
#include "screens/club/management/klbwinmenuprincipal.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <new>
#include <string>

#include "app/fabricapantallas.h"
#include "app/flujos.h"
#include "app/opcionesprincipales.h"
#include "app/ventanamensaje.h"
#include "club/humanoequipoclub.h"
#include "club/juiciodirectiva.h"
#include "club/listaavisos.h"
#include "club/noticias.h"
#include "competitions/competicion.h"
#include "core/aviso.h"
#include "core/contexto.h"
#include "core/contextopasos.h"
#include "core/entrenador.h"
#include "core/equipo.h"
#include "core/fechasconvocatoria.h"
#include "core/formato.h"
#include "core/jugador.h"
#include "core/listacompeticiones.h"
#include "core/listaentrenadores.h"
#include "core/listaequipos.h"
#include "core/listamanagers.h"
#include "core/opciones.h"
#include "core/partido.h"
#include "core/plantillasavisos.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/win/cadenas.h"
#include "screens/club/squad/klbwinalineacion.h"
#include "screens/competitions/widgets/filaclasificacion.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/sin_contexto.h"
#include "texts/tx_KLBWinMainOption.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_PRODUCTO.h"
#include "texts/tx_klbwinmenuprincipal.h"
#include "texts/tx_klbwinmenuprincipal2.h"

namespace {

const GFXW_MSGMAP_ENTRY kMapaHub[] = {
    GFXW_SCROLL(500, KLBWinMenuPrincipal::OnScroll),
    GFXW_CLICKS(500, 518, KLBWinMenuPrincipal::OnTitular),
    GFXW_CLICK(912, KLBWinMenuPrincipal::OnGrabar),
    GFXW_CLICK(310373, KLBWinMenuPrincipal::OnOpcionesHub),
    GFXW_CLICK(914, KLBWinMenuPrincipal::OnNoticias),
    GFXW_CLICK(915, KLBWinMenuPrincipal::OnSeguir),
    GFXW_CLICKS(920, 1000, KLBWinMenuPrincipal::OnIrA),
    GFXW_CLICKS(1007, 1009, KLBWinMenuPrincipal::OnDeclaracion),
    GFXW_CLICK(1010, KLBWinMenuPrincipal::OnRuedaPrensa),
    {0, 0, 0, nullptr},
};

}  // namespace

void CBotonNoticiasHub::PaintWindow(CGFXDrawContext& dc)
{
    const CGFXSurface* encendida = GetImage(2);
    if (!encendida || encendida->IsEmpty()) {
        CGFXButtonControl::PaintWindow(dc);
        return;
    }
    const bool luce = (GetState() & (GFX_BOTON_PULSADO | GFX_BOTON_ENCIMA | GFX_BOTON_MARCADO)) != 0;
    const int nivel = !IsEnabled() ? kNivelDesactivado : (luce ? 256 : kNivelReposo);
    dc.DrawBitmapEx(*encendida, 0, 0, 0, 0, 0, nivel);
}

namespace {

struct CImagenCopa {
    uint32_t id;
    const char* fichero;
};

const CImagenCopa kImagenesHub[] = {
    {1000, "pmenu_manager_liga.jpg"},
    {1003, "pmenu_manager_liga_inglesa.jpg"},
    {1007, "pmenu_manager_liga_italiana.jpg"},
    {1010, "pmenu_manager_liga_francia.jpg"},
    {1012, "pmenu_manager_liga_alemana.jpg"},
    {1014, "pmenu_manager_clausura.jpg"},
    {1018, "pmenu_manager_liga_portugal.jpg"},
    {1020, "pmenu_manager_liga_escocesa.jpg"},
    {1022, "pmenu_manager_liga_holandesa.jpg"},
    {1024, "pmenu_manager_liga_belgica.jpg"},
    {3000, "pmenu_manager_coparey.jpg"},
    {3001, "pmenu_manager_fa_cup.jpg"},
    {3002, "pmenu_manager_copa_liga_inglesa.jpg"},
    {3003, "pmenu_manager_copa_italia.jpg"},
    {3004, "pmenu_manager_copa_francia.jpg"},
    {3005, "pmenu_manager_copa_alemana.jpg"},
    {3007, "pmenu_manager_copa_portugal.jpg"},
    {3008, "pmenu_manager_copa_escocia.jpg"},
    {3009, "pmenu_manager_copa_holandesa.jpg"},
    {3010, "pmenu_manager_copa_belgica.jpg"},
    {4000, "pmenu_manager_supercopa.jpg"},
    {4001, "pmenu_manager_charity.jpg"},
    {4002, "pmenu_manager_supercopa_italia.jpg"},
    {4003, "pmenu_manager_supercopa_francia.jpg"},
    {4004, "pmenu_manager_supercopa_alemana.jpg"},
    {5000, "pmenu_manager_uefa.jpg"},
    {5001, "pmenu_manager_sincopa.jpg"},
    {5002, "pmenu_manager_liga_campeones.jpg"},
    {5003, "pmenu_manager_supercopa_europea.jpg"},
    {5004, "pmenu_manager_copa_libertadores.jpg"},
    {6001, "pmenu_manager_copa_intercontinental.jpg"},
    {6004, "pmenu_manager_competicion_virtual.jpg"},
    {6005, "pmenu_manager_competicion_virtual.jpg"},
    {8001, "pmenu_manager_torvel.jpg"},
    {8002, "pmenu_manager_solvante.jpg"},
    {8003, "pmenu_manager_trofeo_naranja.jpg"},
    {8004, "pmenu_manager_morvela.jpg"},
    {8005, "pmenu_manager_valderno.jpg"},
    {8006, "pmenu_manager_salineros.jpg"},
    {8007, "pmenu_manager_ciudad_mallorca.jpg"},
    {8008, "pmenu_manager_lineaconcepcion.jpg"},
    {8009, "pmenu_manager_ciutatbarcelona.jpg"},
    {8010, "pmenu_manager_ciudadvigo.jpg"},
    {8011, "pmenu_manager_villa_madrid.jpg"},
    {8012, "pmenu_manager_villa_gijon.jpg"},
};
constexpr const char* kImagenHubGeneral = "pmenu_manager_general.jpg";

// The manager whose turn it is and his index, or null.
CManager* ManagerActualHub(int* indice = nullptr)
{
    CListaManagers* managers = CContextoJuego::m_pListaManagers;
    const COpciones* opciones = CContextoJuego::m_pOpciones;
    if (!managers || !opciones)
        return nullptr;
    const int i = static_cast<int>(opciones->m_nManagerActual);
    if (i < 0 || i >= managers->GetNum())
        return nullptr;
    if (indice)
        *indice = i;
    return &(*managers)[i];
}

bool TipoSoloPasado(uint32_t tipo)
{
    return tipo == 2 || tipo == 6 || tipo == 7 || tipo == 13;
}

}  // namespace

const GFXW_MSGMAP KLBWinMenuPrincipal::gfxwMsgMap = {&CKlbGFXDialog::gfxwMsgMap, kMapaHub};

// ---- headline button ---------------------------------------------------------------------------

void CBotonTitular::PaintWindow(CGFXDrawContext& dc)
{
    const int estado = !IsEnabled() ? 4 : ((IsPressed() || GetCheck()) ? 2 : 0);
    const CGFXSurface* img = GetImage(estado);
    if (img && !img->IsEmpty()) {
        if (const CGFXSurface* m = GetImageMask(estado))
            dc.DrawMix(*img, *m, 0, 0);
        else
            dc.DrawBitmap(*img, 0, 0);
    }
    dc.SetFont(GetFont());
    dc.SetColorFG(GetColorFG().EsNinguno() ? CColor(255, 255, 255) : GetColorFG());
    dc.Text(CRectangulo(5, 2, 5 + 286, 2 + 16), GetText(), GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
}

// ---- the hub -----------------------------------------------------------------------------------

KLBWinMenuPrincipal::~KLBWinMenuPrincipal()
{
    CerrarControles(m_aTitulares, m_aTiras);
    CerrarDeclaraciones();
    CerrarControles(m_RuedaPrensa, m_EtiquetaRueda);
    for (auto& estilo : m_aPrensa)
        for (CGFXSurface& s : estilo)
            s.Destroy();
    m_BarOn.Destroy();
    m_BarOff.Destroy();
    m_BarAlfa.Destroy();
    CTiraEmpleado::s_Insignia.Destroy();
    CTiraEmpleado::s_InsigniaAlfa.Destroy();
    Close();
}

const char* KLBWinMenuPrincipal::ImagenCompeticion(uint32_t competicion)
{
    for (const CImagenCopa& c : kImagenesHub)
        if (c.id == competicion)
            return c.fichero;
    return kImagenHubGeneral;
}

CRectangulo KLBWinMenuPrincipal::RectanguloEscudo(const CTamano& escudo, const CPunto& centro)
{
    constexpr int kAnchoMax = 100, kAltoMax = 120;
    int factor = 1;
    if (escudo.cx > 0 && escudo.cy > 0)
        factor = std::max(1, std::min(kAnchoMax / escudo.cx, kAltoMax / escudo.cy));
    const int w = escudo.cx * factor, h = escudo.cy * factor;
    return CRectangulo(CPunto(centro.x - w / 2, centro.y - h / 2), CTamano(w, h));
}

void KLBWinMenuPrincipal::Mensaje(const char* texto)
{
    m_sUltimoMensaje = texto ? texto : "";
    MensajePersonaje(TEXTO_NOMBREPRODUCTO, m_sUltimoMensaje.c_str(), 1, 0, 0);
}

int KLBWinMenuPrincipal::Pregunta(const char* texto)
{
    m_sUltimoMensaje = texto ? texto : "";
    return MensajePersonaje(TEXTO_NOMBREPRODUCTO, m_sUltimoMensaje.c_str(),
                            GFXBitTipoMensaje(GFX_MB_SI) | GFXBitTipoMensaje(GFX_MB_NO), 0, 0);
}

int KLBWinMenuPrincipal::Init(CRORIridow* padre, CEquipo* equipo, int)
{
    if (!CrearDialogo(padre, kPantallaHubEconomia, equipo))
        return 0;
    // The two sides of the current match.
    CPartido* partido = CContextoJuego::m_pPartidoActual;
    if (!partido || !equipo) {
        m_pLocal = equipo;
        m_pVisitante = nullptr;
    } else if (equipo->m_nId == partido->m_nLocal) {
        m_pLocal = equipo;
        m_pVisitante = EquipoPorId(partido->m_nVisitante);
    } else {
        m_pLocal = EquipoPorId(partido->m_nLocal);
        m_pVisitante = equipo;
    }

    // The pictures the hub cannot do without.
    const int prof = GFXGetDepth();
    CargarConMascara(CTiraEmpleado::s_Insignia, CTiraEmpleado::s_InsigniaAlfa, "graficos\\MenuManager2\\mensa_on");
    CargarOnOffConMascara(m_BarOn, m_BarOff, m_BarAlfa, "graficos\\MenuManager2\\barr_not");
    if (CTiraEmpleado::s_Insignia.IsEmpty() || CTiraEmpleado::s_InsigniaAlfa.IsEmpty() || m_BarOn.IsEmpty() ||
        m_BarOff.IsEmpty() || m_BarAlfa.IsEmpty())
        return 0;

    // The club's warnings before the match, against the rival's level.
    if (partido && equipo && !OpcionActiva(OPCION_AMISTOSO)) {
        CEquipo* rival = m_pLocal == equipo ? m_pVisitante : m_pLocal;
        equipo->ComprobarAlineacion(rival ? static_cast<int>(rival->m_nNivel) : 0);
    }

    // The news of the current manager's club.
    CManager* manager = ManagerActualHub();
    CEquipo* club = manager ? manager->GetEquipo() : nullptr;
    m_TituloNoticia.Create(this, CRectangulo(333, 415, 333 + 220, 415 + 25), "", 0x800, 0, CColor(255, 255, 255));
    m_TituloNoticia.SetFont(kFuenteTituloNoticia, false);
    m_Cuerpo.Create(this, CRectangulo(333, 445, 333 + 220, 445 + 115), "helcb11", 0, 0, CColor(255, 255, 255));
    // The article keeps clear of its plate's edges: laid out over the whole control, its lines ran
    // into the plate's frame on both sides.
    m_Cuerpo.PonerArea(CRectangulo(kMargenCuerpo, 0, 220 - kMargenCuerpo, 115));
    SetFont("helneb14", false);
    RellenarNoticias(club ? club : equipo);
    MostrarPrimeraNoticia();

    m_pszAyuda = OpcionActiva(OPCION_AMISTOSO) ? "ayuda\\menu_manager_competicion_virtual.htm" : "ayuda\\menu_manager.htm";

    if (!CContextoJuego::m_bPartidaOnline) {
        static const char* const kNavegacion[6] = {"boton1_on.bmp", "boton1_off.bmp", "boton2_on.bmp",
                                                   "boton2_off.bmp", "boton3_on.bmp", "boton3_off.bmp"};
        for (int i = 0; i < 6; ++i)
            m_aNavegacion[i].Create((std::string("Graficos\\Navegacion\\") + kNavegacion[i]).c_str(), 0, -1, prof);
        m_Mascara.CreateAlpha("Graficos\\Navegacion\\mascara.bmp");
        CGFXSurface* mascara = SiHay(m_Mascara);
        auto crear = [&](CGFXButtonControl& b, const CRectangulo& rc, uint32_t id, int on, const char* tooltip) {
            b.Create(this, rc, "", 0x800, id);
            if (!m_aNavegacion[on].IsEmpty())
                b.SetImage(&m_aNavegacion[on], mascara, 2);
            if (!m_aNavegacion[on + 1].IsEmpty())
                b.SetImage(&m_aNavegacion[on + 1], mascara, 0);
            b.SetToolTipText(tooltip, false);
        };
        crear(m_Grabar, CRectangulo(646, 468, 676, 499), kIdGrabar, 2, tx_MIXED::TX_GRABAR);
        crear(m_Opciones, CRectangulo(655, 437, 685, 468), kIdOpciones, 4,
              tx_KLBWinMainOption::TX_OPCIONESPERSONALIZADAS);
        if (FabricaPantallas::g_bDesactivarSinPantalla && !FabricaPantallas::PuedeCrear(kIdGrabar))
            m_Grabar.Enable(false, false);
    }
    m_NoticiasOn.Create("graficos\\MenuManager\\noticias_on.bmp", 0, -1, prof);
    m_Noticias.Create(this, CRectangulo(603, 411, 647, 440), "", 0x800, kIdNoticias);
    if (!m_NoticiasOn.IsEmpty())
        m_Noticias.SetImage(&m_NoticiasOn, nullptr, 2);
    m_Noticias.SetToolTipText(tx_klbwinmenuprincipal::TX_NOTICIAS, false);
    if (FabricaPantallas::g_bDesactivarSinPantalla && !FabricaPantallas::PuedeCrear(kIdNoticias))
        m_Noticias.Enable(false, false);
    // Under the icon, as wide as the room left of the options button: the longer languages' word whole.
    m_EtiquetaNoticias.Create(this, CRectangulo(572, 443, 654, 455), tx_klbwinmenuprincipal::TX_NOTICIAS, 0x800, 0,
                              CColor(255, 255, 255));
    m_EtiquetaNoticias.SetFont("helcb11", false);

    // Headers.
    m_CabeceraClub.Crear(this, equipo, !m_Cabecera.Crear(this, equipo));

    // The staff tabs.
    if (equipo)
        for (int k = 0; k < CTiraEmpleado::kNumTiras; ++k)
            m_aTiras[k].Preparar(this, *equipo, k, NombreRemitenteAviso(k), CTiraEmpleado::HayMiembro(*equipo, k));

    // The competition's picture and the strips, into the background.
    const uint32_t competicion = partido && CContextoJuego::m_pCompeticionActual
                                     ? static_cast<uint32_t>(CContextoJuego::m_pCompeticionActual->GetId())
                                     : 0;
    m_sImagenFondo = partido ? ImagenCompeticion(competicion) : kImagenHubGeneral;
    if (!Fondo().IsEmpty()) {
        const int dy = -kAltoBarraArriba;
        CGFXSurface copa;
        if (copa.Create((std::string("Graficos\\MenuManager2\\Copas\\") + m_sImagenFondo).c_str(), 0, -1, prof)) {
            Fondo().DrawBitmap(copa, 131, 2 + dy);
            // The managed club's badge on the centre spot of the picture's stadium.
            CEquipo* propio = club ? club : equipo;
            if (CGFXSurface* escudo = propio ? propio->GetEscudoMini() : nullptr; escudo && !escudo->IsEmpty())
                Fondo().DrawStretch(*escudo, RectanguloEscudo(escudo->Size(), CPunto(131 + 270, 2 + dy + 225)));
        }
        CGFXSurface tira, tiraAlfa, cerrar, cerrarAlfa;
        tira.Create("Graficos\\MenuManager2\\tira_bolas.bmp", 0, -1, prof);
        tiraAlfa.CreateAlpha("Graficos\\MenuManager2\\tira_general_alpha.bmp");
        cerrar.Create("Graficos\\MenuManager2\\x_off.bmp", 0, -1, prof);
        cerrarAlfa.CreateAlpha("Graficos\\MenuManager2\\x_alpha.bmp");
        if (!tira.IsEmpty() && !tiraAlfa.IsEmpty())
            Fondo().DrawMix(tira, tiraAlfa, CRectangulo(453, 215 + dy, 523, 260 + dy), CPunto(85, 0));
        if (!cerrar.IsEmpty() && !cerrarAlfa.IsEmpty())
            Fondo().DrawMix(cerrar, cerrarAlfa, 496, 244 + dy);
    }
    CrearRuedaPrensa();
    return 1;
}

void KLBWinMenuPrincipal::TextoTitular(CBotonTitular& boton, const CEventoNoticia* evento)
{
    char texto[512] = "";
    if (evento && CContextoJuego::m_pNoticias)
        CContextoJuego::m_pNoticias->TextoTitular(texto, sizeof texto, *evento);
    const CGFXFontInfo* f = GFXGetFontInfo(kFuenteTitulares);
    const bool ancho = f && f->TextWidth(texto) > boton.Width() - 10;
    boton.SetFont(ancho ? "micro8" : kFuenteTitulares, false);
    boton.SetText(texto, false);
}

void KLBWinMenuPrincipal::PonerTitulo(const char* texto)
{
    // The caption over the article heads the list of headlines: one too wide for its own face
    // takes the list's, on two lines where one does not hold it, and is never smaller than the
    // list shows it (it fell to the tiny face while the list read it whole).
    const char* t = texto ? texto : "";
    const int ancho = m_TituloNoticia.Width() - 10;
    const CGFXFontInfo* propia = GFXGetFontInfo(kFuenteTituloNoticia);
    if (!propia || propia->TextWidth(t) <= ancho) {
        m_TituloNoticia.SetFont(kFuenteTituloNoticia, false);
        m_TituloNoticia.SetText(t);
        return;
    }
    // The smallest face only for a headline that two lines of the list's face cannot hold.
    for (const char* cara : {kFuenteTitulares, "micro8"}) {
        const CGFXFontInfo* f = GFXGetFontInfo(cara);
        if (!f)
            continue;
        const std::string lineas = GFXTextoEnLineas(t, *f, ancho);
        if (f->TextHeight(lineas.c_str()) <= m_TituloNoticia.Height() || std::strcmp(cara, "micro8") == 0) {
            m_TituloNoticia.SetFont(cara, false);
            m_TituloNoticia.SetText(lineas.c_str());
            return;
        }
    }
    m_TituloNoticia.SetText(t);
}

void KLBWinMenuPrincipal::RellenarNoticias(CEquipo* equipo)
{
    m_Cuerpo.Vaciar();
    m_aNoticias.clear();
    for (CBotonTitular& b : m_aTitulares)
        b.Close();
    m_Scroll.Close();
    m_nTitularesCreados = 0;
    CNoticias* noticias = CContextoJuego::m_pNoticias;
    const CNXDate* hoy = CContextoJuego::m_pFechaActual;
    if (equipo && noticias) {
        const uint32_t competicion = equipo->m_nCompeticion;
        int grupo = -1;
        if (CListaCompeticiones* lista = CContextoJuego::m_pListaCompeticiones)
            if (CCompeticion* c = lista->Buscar(static_cast<int32_t>(competicion)))
                grupo = c->GetGrupoDeEquipo(equipo->m_nId);
        // The news store files a club outside any group under group 0.
        grupo = std::max(grupo, 0);
        const int n = noticias->GetNumEventos(competicion, grupo);
        for (int i = 0; i < n; ++i) {
            const CEventoNoticia* e = noticias->GetEvento(competicion, grupo, i);
            if (!e || (TipoSoloPasado(e->m_nTipo) && !(hoy && e->m_Fecha < *hoy)))
                continue;
            m_aNoticias.push_back(e);
        }
    }
    const auto [ancho, alto] = TamanoDe(m_BarOn, CTamano(296, 18));
    CGFXSurface* alfa = SiHay(m_BarAlfa);
    for (int k = 0; k < kNumTitulares; ++k) {
        CBotonTitular& b = m_aTitulares[k];
        const int y = 415 + 19 * k;
        b.Create(this, CRectangulo(10, y, 10 + ancho, y + alto), "", 0x800, static_cast<uint32_t>(500 + k),
                 CColor(255, 255, 255));
        b.SetImage(&m_BarOn, alfa, 2);
        b.SetImage(&m_BarOff, alfa, 0);
        b.SetImage(&m_BarOff, alfa, 4);
        if (k < static_cast<int>(m_aNoticias.size())) {
            TextoTitular(b, m_aNoticias[static_cast<size_t>(k)]);
            ++m_nTitularesCreados;
        } else {
            b.SetFont("helncb10", false);
            b.Enable(false, false);
        }
    }
    if (m_aNoticias.size() > static_cast<size_t>(kNumTitulares)) {
        m_Scroll.Crear(this, CRectangulo(305, 412, 323, 568), kIdScroll);
        m_Scroll.SetRangeStep(static_cast<int>(m_aNoticias.size()), kNumTitulares, 1, kNumTitulares, false);
        m_Scroll.SetPos(0, false);
    }
}

void KLBWinMenuPrincipal::OnTitular(CRORIridow* control)
{
    const int k = static_cast<int>(control->GetId()) - 500;
    if (k < 0 || k >= kNumTitulares)
        return;
    CBotonTitular& b = m_aTitulares[k];
    // A headline closes an open press conference.
    for (CGFXButtonControl& d : m_aDeclaraciones)
        if (d.IsCreated() && d.IsEnabled()) {
            CerrarDeclaraciones();
            break;
        }
    // One checked headline at most.
    const bool marcar = !b.GetCheck();
    for (CBotonTitular& otro : m_aTitulares)
        if (otro.IsCreated() && otro.GetCheck())
            otro.SetCheck(0);
    b.SetCheck(marcar ? 1 : 0);
    const int pos = m_Scroll.IsCreated() ? m_Scroll.GetPos() : 0;
    const int i = k + pos;
    if (!marcar || i >= static_cast<int>(m_aNoticias.size())) {
        PonerTitulo("");
        m_Cuerpo.Vaciar();
        m_Cuerpo.Invalidate();
        return;
    }
    MostrarNoticia(i);
}

void KLBWinMenuPrincipal::MostrarNoticia(int i)
{
    const CEventoNoticia* e = m_aNoticias[static_cast<size_t>(i)];
    char texto[1024] = "";
    if (CContextoJuego::m_pNoticias)
        CContextoJuego::m_pNoticias->TextoTitular(texto, sizeof texto, *e);
    PonerTitulo(texto);
    texto[0] = '\0';
    if (CContextoJuego::m_pNoticias)
        CContextoJuego::m_pNoticias->TextoCuerpo(texto, sizeof texto, *e);
    m_Cuerpo.PonerTexto(texto);
    m_Cuerpo.Invalidate();
}

void KLBWinMenuPrincipal::MostrarPrimeraNoticia()
{
    // The pane is never left blank on arrival: the first headline is read out as if pressed, and a
    // week without news is told so (the bar holds the division's headlines of the last weeks, which
    // the news store drops a week after it has kept them; the club's own affairs are the staff's).
    if (m_nTitularesCreados > 0 && m_aTitulares[0].IsCreated()) {
        m_aTitulares[0].SetCheck(1, false);
        MostrarNoticia(0);
        return;
    }
    PonerTitulo("");
    m_Cuerpo.PonerTexto(tx_klbwinmenuprincipal::TX_SINNOTICIAS);
    m_Cuerpo.Invalidate();
}

void KLBWinMenuPrincipal::OnScroll(CRORIridow*)
{
    PonerTitulo("");
    m_Cuerpo.Vaciar();
    m_Cuerpo.Invalidate();
    const int p = m_Scroll.IsCreated() ? m_Scroll.GetPos() : 0;
    for (int k = 0; k < kNumTitulares; ++k) {
        const int i = p + k;
        CBotonTitular& b = m_aTitulares[k];
        b.SetCheck(0, false);
        TextoTitular(b, i < static_cast<int>(m_aNoticias.size()) ? m_aNoticias[static_cast<size_t>(i)] : nullptr);
        b.Invalidate();
    }
}

void KLBWinMenuPrincipal::BorrarAvisos1090()
{
    if (CEquipo* e = GetEquipo())
        if (e->m_pOficina)
            e->m_pOficina->QuitarAvisosTipo(kTipoAvisoBorrado);
}

void KLBWinMenuPrincipal::OnNoticias(CRORIridow*)
{
    if (OpcionActiva(OPCION_AMISTOSO)) {
        Mensaje(tx_PRODUCTO::TEXTO_OPCIONNODISPONIBLEAMISTOSO);
        return;
    }
    BorrarAvisos1090();
    EndModal(kIdNoticias);
}

void KLBWinMenuPrincipal::OnIrA(CRORIridow* control)
{
    const int id = static_cast<int>(control->GetId());
    if (id == GetIdPantalla() || id == kPantallaHub)
        return;
    BorrarAvisos1090();
    EndModal(id);
}

void KLBWinMenuPrincipal::OnGrabar(CRORIridow*)
{
    BorrarAvisos1090();
    EndModal(kIdGrabar);
}

// The frame's options button opens the sound and presentation options; the hub's own opens the
// manager's personal options, which a game under way may change.
void KLBWinMenuPrincipal::OnOpcionesHub(CRORIridow*)
{
    EjecutarMainOption(this, KLBWinMainOption::kPersonalizadas);
}

// Why a starter cannot play, written to follow his name: the injury's own name, else his state's
// text as a sentence writes it ("sancionado por doble amarilla"; German keeps its nouns' capitals,
// "gesperrt nach zwei Gelben Karten", which lower-casing the state's heading would lose). A call-up
// names the national team as the call-up file writes it ("Berufung in die Nationalmannschaft:
// Selección A").
std::string KLBWinMenuPrincipal::MotivoNoJuega(const CJugador& jugador)
{
    if (jugador.EstaLesionado()) {
        const char* lesion = jugador.m_Lesion.GetNombre();
        if (lesion && *lesion)
            return lesion;
    }
    constexpr int kMotivos = static_cast<int>(std::size(tx_klbwinmenuprincipal::texto_MotivosNoJuega));
    constexpr int kConvocado = 11;  // GetEstado's code of an active call-up
    const int estado = jugador.GetEstado();
    if (estado < 0 || estado >= kMotivos)
        return "";
    const char* motivo = tx_klbwinmenuprincipal::texto_MotivosNoJuega[estado];
    if (estado != kConvocado || !jugador.m_pIncidencia)
        return motivo;
    const CFechasConvocatoria* fechas = CContextoJuego::m_pFechasConvocatoria;
    char texto[kTamTexto];
    EtiquetaConValor(texto, motivo, fechas ? fechas->GetNombre(jugador.m_pIncidencia->m_nIndice) : "");
    return texto;
}

// The names joined by commas, in the line that says they cannot play or count against a limit:
// the singular form for one name, the plural for more.
namespace {
std::string LineaDeNombres(const std::string& nombres, int cuantos, const char* singular, const char* plural)
{
    char linea[600];
    std::snprintf(linea, sizeof linea, cuantos == 1 ? singular : plural, nombres.c_str());
    return linea;
}
}  // namespace

std::string KLBWinMenuPrincipal::TextoTitularNoValido(const CEquipo& equipo)
{
    std::string nombres;
    int cuantos = 0;
    for (int i = 0; i < equipo.GetNumJugadores(); ++i) {
        const CJugador* j = equipo.GetJugador(i);
        if (!j || j->m_nHueco < 1 || j->m_nHueco > 11 || CJugador::EstadoPermiteJugar(j->GetEstado()))
            continue;
        if (!nombres.empty())
            nombres += ", ";
        nombres += j->GetNombre();
        ++cuantos;
        const std::string motivo = MotivoNoJuega(*j);
        if (!motivo.empty())
            nombres += " (" + motivo + ")";
    }
    std::string texto = tx_klbwinmenuprincipal::TX_TITULARNOVALIDO;
    if (nombres.empty())
        return texto;
    return texto + "\n\n" +
           LineaDeNombres(nombres, cuantos, tx_klbwinmenuprincipal::TX_TITULARNODISPONIBLE,
                          tx_klbwinmenuprincipal::TX_TITULARESNODISPONIBLES) +
           PreguntaAlineacionAutomatica();
}

// The close of both line-up messages: whether the automatic line-up should mend it (YES) or the
// manager will (NO), and the option that has the line-up made before every match, with the window
// that holds it (the personal options, not the general ones a new manager looks in first) and the
// hub's button that opens it.
std::string KLBWinMenuPrincipal::PreguntaAlineacionAutomatica()
{
    char opcion[600];
    std::snprintf(opcion, sizeof opcion, tx_klbwinmenuprincipal::TX_ALINEACIONESAUTOMATICAS,
                  tx_KLBWinMainOption::TX_CAJA_ALINEACIONES, tx_KLBWinMainOption::TX_OPCIONESPERSONALIZADAS,
                  tx_klbwinmenuprincipal::TX_NOTICIAS);
    return std::string("\n\n") + tx_klbwinmenuprincipal::TX_TITULARESCAMBIAR + "\n\n" + opcion;
}

std::string KLBWinMenuPrincipal::TextoDemasiadosExtranjeros(const CEquipo& equipo, const char* regla)
{
    // The foreigners the limit counts: the starters who can play and are foreign in the current
    // competition (CEquipo::GetNumExtranjerosAlineados).
    std::string nombres;
    int cuantos = 0;
    for (int i = 0; i < equipo.GetNumJugadores(); ++i) {
        const CJugador* j = equipo.GetJugador(i);
        if (!j || j->m_nHueco < 1 || j->m_nHueco > 11 || !CJugador::EstadoPermiteJugar(j->m_nEstado) ||
            !j->EsExtranjeroActual())
            continue;
        if (!nombres.empty())
            nombres += ", ";
        nombres += j->GetNombre();
        ++cuantos;
    }
    std::string texto = regla ? regla : "";
    if (nombres.empty())
        return texto;
    return texto + "\n\n" +
           LineaDeNombres(nombres, cuantos, tx_klbwinmenuprincipal::TX_EXTRANJEROALINEADO,
                          tx_klbwinmenuprincipal::TX_EXTRANJEROSALINEADOS) +
           PreguntaAlineacionAutomatica();
}

KLBWinMenuPrincipal::EFaltaAlineacion KLBWinMenuPrincipal::FaltaAlineacion(const CEquipo& equipo)
{
    return equipo.FaltaAlineacion();
}

void KLBWinMenuPrincipal::OnSeguir(CRORIridow*)
{
    CEquipo* equipo = GetEquipo();
    if (CContextoJuego::m_pPartidoActual && equipo) {
        EFaltaAlineacion falta = FaltaAlineacion(*equipo);
        if (falta != kAlineacionValida) {
            // The message says what is wrong, by name, and asks: YES has the automatic line-up mend
            // it and goes on to the match. NO (or no answer) leaves it to the manager: too many
            // foreigners keep the hub in front; starters who cannot play open the line-up, with them
            // marked, which comes back here.
            CCompeticion* c = CContextoJuego::m_pCompeticionActual;
            const std::string texto = falta == kDemasiadosExtranjeros
                                          ? TextoDemasiadosExtranjeros(*equipo, c->GetTextoLimiteAlineacion())
                                          : TextoTitularNoValido(*equipo);
            const bool automatica = Pregunta(texto.c_str()) == GFX_MB_SI;
            if (automatica) {
                equipo->AlineacionAutomatica();
                falta = FaltaAlineacion(*equipo);
            }
            if (falta == kDemasiadosExtranjeros) {
                // Fewer than eleven who can play within the limit: the automatic line-up fields
                // eleven past it, and the manager is told why it did not mend it.
                if (automatica)
                    Mensaje(tx_klbwinmenuprincipal::TX_EXTRANJEROSSINONCE);
                return;
            }
            if (falta == kTitularNoDisponible) {
                BorrarAvisos1090();
                EndModal(KLBWinAlineacion::kIdPantalla);
                return;
            }
        }
    }
    EndModal(kResultadoContinuar);
    SonidoPantalla(73);
}

void KLBWinMenuPrincipal::GFXEvKeyDown(int tecla, int repeticion, uint32_t flags)
{
    CKlbGFXDialog::GFXEvKeyDown(tecla, repeticion, flags);
}

void KLBWinMenuPrincipal::GFXEvTimer(uint32_t id, uint32_t cuenta)
{
    if (id == kTimerDespedido) {
        KillTimer(kTimerDespedido);
        EndModal(kResultadoContinuar);
        return;
    }
    CKlbGFXDialog::GFXEvTimer(id, cuenta);
}

bool KLBWinMenuPrincipal::GFXEvChar(unsigned char c, int repeticion)
{
    const char* seguir = tx_MIXED::TX_SEGUIR;
    if (seguir && *seguir && MayusculaAnsi(c) == MayusculaAnsi(static_cast<unsigned char>(*seguir))) {
        OnSeguir(this);
        return true;
    }
    return CKlbGFXDialog::GFXEvChar(c, repeticion);
}

// ---- the board's entry checks ------------------------------------------------------------------

bool (*KLBWinMenuPrincipal::s_pAntesDeDespido)(const CEquipo& equipo, int motivo) = nullptr;

int KLBWinMenuPrincipal::MotivoDespido() const
{
    const CEquipo* equipo = GetEquipo();
    return equipo ? MotivoDespidoDirectiva(*equipo) : 0;
}

namespace {

// The board's dismissals in the game's language; empty for another notice.
const char* TextoDespidoHub(uint32_t tipo)
{
    switch (tipo) {
    case 1012: return tx_klbwinmenuprincipal::TX_DESPIDO_DIRECTIVA;
    case 1014: return tx_klbwinmenuprincipal::TX_DESPIDO_AFICION;
    case 1015: return tx_klbwinmenuprincipal::TX_DESPIDO_PLANTILLA;
    default: return "";
    }
}

}  // namespace

void KLBWinMenuPrincipal::MostrarNoticiaAviso(uint32_t tipo)
{
    // A dismissal is told in the game's language; a language without its text, and any other
    // notice, take the notice template's text.
    const char* despido = TextoDespidoHub(tipo);
    if (despido && *despido) {
        Mensaje(despido);
        return;
    }
    CNXAviso aviso;
    aviso.Iniciar(tipo);
    char texto[1024] = "";
    if (CContextoJuego::m_pPlantillasAvisos)
        CContextoJuego::m_pPlantillasAvisos->GetTexto(texto, sizeof texto, aviso);
    Mensaje(texto);
}

void KLBWinMenuPrincipal::Show()
{
    CKlbGFXDialog::Show();
    ComprobacionesEntrada();
}

void KLBWinMenuPrincipal::ComprobacionesEntrada()
{
    CEquipo* equipo = GetEquipo();
    if (CContextoJuego::m_bPartidaOnline || !equipo)
        return;
    int motivo = MotivoDespido();
    if (motivo != 0 && s_pAntesDeDespido && !s_pAntesDeDespido(*equipo, motivo))
        motivo = 0;
    if (motivo != 0) {
        if (motivo != 1)
            MostrarNoticiaAviso(static_cast<uint32_t>(motivo));
        CListaManagers* managers = CContextoJuego::m_pListaManagers;
        const int indice = static_cast<int>(equipo->GetIndiceManager());
        if (managers && indice >= 0 && indice < managers->GetNum())
            managers->DespedirManager(indice);
        if (OpcionActiva(OPCION_MODO_ENTRENADOR) && CContextoJuego::m_pListaEntrenadores)
            CContextoJuego::m_pListaEntrenadores->ContratarAleatorio(equipo);
        // The club is no longer his: its hub, tabs, save and press conference are not his to use.
        // Once the notice is answered the hub ends as the continue ends it, and the season loop
        // takes him on (to the start menu when he ran the club, to a manager's life without a
        // club in coach mode); before, the old club's hub stood until he pressed something.
        SetTimer(kTimerDespedido, 1);
        return;
    }
    // The tabs counted their notices as the hub was built, before these checks: they count again,
    // so that a warning posted now shows on this visit.
    if (AvisarConfianzasBajas(*equipo))
        for (CTiraEmpleado& tira : m_aTiras)
            tira.ActualizarAvisos();
}

// ---- the press conference ---------------------------------------------------------------------

namespace {

// The pictures of each press style: style 0 (scandalous) is declaracion3, style 2 declaracion1.
const char* const kPrensaHub[KLBWinMenuPrincipal::kNumDeclaraciones] = {"declaracion3", "declaracion2",
                                                                        "declaracion1"};
// Where each statement and its label stand, and the label's width.
const CPunto kSitioDeclaracion[KLBWinMenuPrincipal::kNumDeclaraciones] = {CPunto(481, 467), CPunto(410, 467),
                                                                          CPunto(339, 467)};
const CPunto kSitioEtiquetaDeclaracion[KLBWinMenuPrincipal::kNumDeclaraciones] = {CPunto(478, 530), CPunto(413, 530),
                                                                                  CPunto(330, 530)};
constexpr int kAnchoEtiquetaDeclaracion[KLBWinMenuPrincipal::kNumDeclaraciones] = {60, 60, 80};

const char* TextoDeclaracion(int estilo)
{
    switch (estilo) {
    case 0: return tx_klbwinmenuprincipal2::TX_RUEDADP_BOCAZAS;
    case 1: return tx_klbwinmenuprincipal2::TX_RUEDADP_BOCAZAS_2;
    default: return tx_klbwinmenuprincipal2::TX_RUEDADP_BOCAZAS_3;
    }
}

}  // namespace

void KLBWinMenuPrincipal::ImagenesRuedaPrensa(int estilo, bool normalEncendida)
{
    if (estilo < 0 || estilo >= kNumDeclaraciones)
        return;  // style 3: no picture
    CGFXSurface* mascara = SiHay(m_aPrensa[estilo][2]);
    if (!m_aPrensa[estilo][0].IsEmpty())
        m_RuedaPrensa.SetImage(&m_aPrensa[estilo][0], mascara, 1);
    CGFXSurface& normal = m_aPrensa[estilo][normalEncendida ? 0 : 1];
    if (!normal.IsEmpty())
        m_RuedaPrensa.SetImage(&normal, mascara, 0);
}

void KLBWinMenuPrincipal::CrearRuedaPrensa()
{
    CManager* manager = ManagerActualHub();
    if (!OpcionActiva(OPCION_MODO_ENTRENADOR) || OpcionActiva(OPCION_AMISTOSO) || !manager ||
        (manager->m_nPostura & kDeclaracionHecha))
        return;
    const int prof = GFXGetDepth();
    for (int e = 0; e < kNumDeclaraciones; ++e) {
        const std::string base = std::string("graficos\\MenuManager2\\") + kPrensaHub[e];
        m_aPrensa[e][0].Create((base + "_on.bmp").c_str(), 0, -1, prof);
        m_aPrensa[e][1].Create((base + "_off.bmp").c_str(), 0, -1, prof);
        m_aPrensa[e][2].CreateAlpha((base + "_alpha.bmp").c_str());
    }
    const CTamano tam = m_aPrensa[0][0].IsEmpty() ? CTamano(60, 60) : m_aPrensa[0][0].Size();
    m_RuedaPrensa.Create(this, CRectangulo(CPunto(570, 453), tam), "", 0x800, kIdRuedaPrensa);
    m_RuedaPrensa.SetToolTipText(tx_klbwinmenuprincipal2::TX_TOOL_RUEDADEPRENSA, false);
    ImagenesRuedaPrensa(manager->m_nPostura & 0x03, false);
    // Centred under the wheel and as wide as the room between the news plate and the round buttons:
    // the longer languages' words whole ("CONFERENCE" was cut at 61 pixels).
    const CRectangulo rcRueda(557, 510, 643, 540);
    m_EtiquetaRueda.Create(this, rcRueda, tx_klbwinmenuprincipal2::TX_RUEDADEPRENSA, 0x800, 0, CColor(255, 255, 255));
    // Two lines under the button; a language whose words run longer gets a narrower face.
    m_EtiquetaRueda.SetFont(GFXFuenteQueCabe({"helcb11", "helncb10", "helncr10", "helncr9"},
                                             tx_klbwinmenuprincipal2::TX_RUEDADEPRENSA, rcRueda.Width()),
                            false);
}

void KLBWinMenuPrincipal::CerrarDeclaraciones()
{
    for (int e = 0; e < kNumDeclaraciones; ++e) {
        m_aDeclaraciones[e].Close();
        m_aEtiquetasDeclaracion[e].Close();
    }
}

void KLBWinMenuPrincipal::OnRuedaPrensa(CRORIridow*)
{
    CManager* manager = ManagerActualHub();
    if (!manager)
        return;
    PonerTitulo(tx_klbwinmenuprincipal2::TX_RUEDADP_ELIGE);
    m_Cuerpo.PonerTexto("");
    CerrarDeclaraciones();
    const int actual = manager->m_nPostura & 0x03;
    for (int e = 0; e < kNumDeclaraciones; ++e) {
        CGFXButtonControl& b = m_aDeclaraciones[e];
        const CTamano tam = m_aPrensa[e][0].IsEmpty() ? CTamano(60, 60) : m_aPrensa[e][0].Size();
        b.Create(this, CRectangulo(kSitioDeclaracion[e], tam), "", 0x800,
                 kIdPrimeraDeclaracion + static_cast<uint32_t>(e));
        CGFXSurface* mascara = SiHay(m_aPrensa[e][2]);
        // The style said last time cannot be said again: its button shows lit and stays off.
        const bool ultima = e == actual;
        CGFXSurface& normal = m_aPrensa[e][ultima ? 0 : 1];
        if (!normal.IsEmpty())
            b.SetImage(&normal, mascara, 0);
        if (!m_aPrensa[e][0].IsEmpty())
            b.SetImage(&m_aPrensa[e][0], mascara, 1);
        b.Enable(!ultima, false);
        m_aEtiquetasDeclaracion[e].Create(
            this, CRectangulo(kSitioEtiquetaDeclaracion[e], CTamano(kAnchoEtiquetaDeclaracion[e], 10)),
            TextoDeclaracion(e), 0x800, 0, CColor(255, 255, 255));
        m_aEtiquetasDeclaracion[e].SetFont("helner8", false);
    }
    Invalidate();
}

void KLBWinMenuPrincipal::OnDeclaracion(CRORIridow* control)
{
    const int estilo = static_cast<int>(control->GetId() - kIdPrimeraDeclaracion);
    CManager* manager = ManagerActualHub();
    if (estilo < 0 || estilo >= kNumDeclaraciones || !manager)
        return;
    CEquipo* club = manager->GetEquipo();
    // Filed under the competition being played; between seasons, under the
    // club's league; a club without one only keeps the press byte.
    uint32_t competicion = CContextoJuego::m_pCompeticionActual
                               ? static_cast<uint32_t>(CContextoJuego::m_pCompeticionActual->GetId())
                               : (club ? club->m_nCompeticion : 0);
    if (club && competicion != 0 && CContextoJuego::m_pNoticias)
        CContextoJuego::m_pNoticias->Anadir(competicion, 14, club->m_nId, 0xFFFF, 0xFFFFFFFFu, 0.0f,
                                            static_cast<uint16_t>(estilo), 0);
    manager->m_nPostura = static_cast<uint8_t>(kDeclaracionHecha + estilo);
    ImagenesRuedaPrensa(estilo, false);
    CerrarDeclaraciones();
    PonerTitulo("");
    m_RuedaPrensa.Enable(false);
    RellenarNoticias(club ? club : GetEquipo());
    MostrarPrimeraNoticia();
    Invalidate();
}
