// The team editor screen: its controls, the team's choice on the world map, stepping through the
// squad and the turning preview of the current player in his kit.
#include "editor/klbwineditorequipacion.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <new>

#include "app/graficosglobales.h"
#include "app/selectorpaises.h"
#include "app/ventanamensaje.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/ficherodanado.h"
#include "core/ficheroseditor.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "editor/kitseditor.h"
#include "editor/klbwineditorjug.h"
#include "editor/vistajugador3d.h"
#include "platform/lienzo/escritorbinario.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/gif.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/win/rutas.h"
#include "simulator/presentation/aparienciahumana.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_editorequipacion.h"
#include "texts/tx_klbwineditorequi.h"

namespace {

const GFXW_MSGMAP_ENTRY kMapaEditorEquipacion[] = {
    {GFX_EV_CLICK, 500, 500, GFXW_HANDLER(KLBWinEditorEquipacion::OnElegirEquipo)},
    {GFX_EV_CLICK, 503, 503, GFXW_HANDLER(KLBWinEditorEquipacion::OnJugadorSiguiente)},
    {GFX_EV_CLICK, 504, 504, GFXW_HANDLER(KLBWinEditorEquipacion::OnJugadorAnterior)},
    {GFX_EV_CLICK, 505, 505, GFXW_HANDLER(KLBWinEditorEquipacion::OnGrabar)},
    {GFX_EV_CLICK, 506, 506, GFXW_HANDLER(KLBWinEditorEquipacion::OnPersonalizar)},
    {GFX_EV_CLICK, 507, 518, GFXW_HANDLER(KLBWinEditorEquipacion::OnFlechaKit)},
    {GFX_EV_CLICK, 524, 528, GFXW_HANDLER(KLBWinEditorEquipacion::OnRestaurar)},
    {GFX_EV_CLICK, 550, 565, GFXW_HANDLER(KLBWinEditorEquipacion::OnSubirAtributo)},
    {GFX_EV_CLICK, 566, 582, GFXW_HANDLER(KLBWinEditorEquipacion::OnBajarAtributo)},
    {GFX_EV_CLICK, 900, 900, GFXW_HANDLER(KLBWinEditorEquipacion::OnSalir)},
    {0, 0, 0, nullptr},
};

const char* const kGeneralEdi = "Graficos\\botones\\General\\";
const char* const kFlechasEdi = "Graficos\\botones\\Flechas\\";
const char* const kPropiosEdi = "graficos\\editor_equipos\\";

CGFXSurface* PtrEdi(CGFXSurface& s)
{
    return s.IsEmpty() ? nullptr : &s;
}

// The star bar of a row or of the team's rating: the dark stars where they read on the picture
// beneath them (3:1 or better), else the light ones, so that a dark background keeps them seen.
void BarraEstrellasLegible(CGFXDrawContext& dc, const CRectangulo& rc, const CPunto& paso, CGFXSurface (&oscuras)[2],
                           CGFXSurface (&oscurasAlfa)[2], CGFXSurface (&claras)[2], CGFXSurface (&clarasAlfa)[2],
                           int valor)
{
    const CColor kTintaOscura(40, 40, 40);
    const bool leenOscuras = dc.ColorLegible(rc, kTintaOscura) == kTintaOscura;
    const bool hayClaras = !claras[0].IsEmpty();
    CGFXSurface(&llenas)[2] = leenOscuras || !hayClaras ? oscuras : claras;
    CGFXSurface(&mascaras)[2] = leenOscuras || !hayClaras ? oscurasAlfa : clarasAlfa;
    DibujarBarraSegmentos(dc, rc, paso, PtrEdi(llenas[0]), PtrEdi(mascaras[0]), PtrEdi(llenas[1]), PtrEdi(mascaras[1]),
                          CRectangulo(), valor);
}

void CargarEdi(CGFXSurface& s, const char* carpeta, const char* nombre, bool alfa)
{
    const std::string ruta = std::string(carpeta) + nombre;
    if (alfa)
        s.CreateAlpha(ruta.c_str());
    else
        s.Create(ruta.c_str(), 0, -1, GFXGetDepth());
}

// The values of rows 1 to 15, in the rows' order.
uint8_t* CampoFilaEdi(CJugador& j, int fila)
{
    switch (fila) {
    case 1: return &j.m_nVelocidad;
    case 2: return &j.m_nResistencia;
    case 3: return &j.m_nAgresividad;
    case 4: return &j.m_nCalidad;
    case 5: return &j.m_nRegate;
    case 6: return &j.m_nRemate;
    case 7: return &j.m_nPase;
    case 8: return &j.m_nTiro;
    case 9: return &j.m_nEntrada;
    case 10: return &j.m_nPortero;
    case 11: return &j.m_nPenaltis;
    case 12: return &j.m_nCornerIzq;
    case 13: return &j.m_nCornerDer;
    case 14: return &j.m_nFaltaIzq;
    case 15: return &j.m_nFaltaDer;
    default: return nullptr;
    }
}

}  // namespace

// A save question: yes (2) carries the action out; any other answer, including the 0 of a game
// that shows no message windows, does nothing.
// Makes a folder of the game folder by its whole path (the working folder, which the preview's tick
// thread shares, is never changed); nothing is reported.
static void CrearDirectorioEdi(const char* ruta)
{
    std::string real;
    std::error_code ec;
    if (ResolverRuta(ruta, real))
        std::filesystem::create_directories(real, ec);
}

bool KLBWinEditorEquipacion::Preguntar(const char* texto)
{
    const int r = KLBWinEditorEquipacion::s_pPreguntar
                      ? KLBWinEditorEquipacion::s_pPreguntar(texto)
                      : MensajePersonaje(tx_editorequipacion::TX_AVISO_ATENCION, texto, 6, 0, 0);
    return r == 2;
}

void KLBWinEditorEquipacion::Avisar(const char* texto)
{
    std::fprintf(stderr, "klb: %s\n", GFXAnsiAUtf8(texto).c_str());
    if (s_pAvisar)
        s_pAvisar(texto);
    else
        MensajePersonaje(tx_editorequipacion::TX_AVISO_ATENCION, texto, GFXBitTipoMensaje(GFX_MB_ACEPTAR), 0, 0);
}

const GFXW_MSGMAP KLBWinEditorEquipacion::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kMapaEditorEquipacion};
int (*KLBWinEditorEquipacion::s_pPreguntar)(const char*) = nullptr;
void (*KLBWinEditorEquipacion::s_pAvisar)(const char*) = nullptr;
int (*KLBWinEditorEquipacion::s_pElegirEquipo)(KLBWinEditorEquipacion*, const CLista<uint32_t>&) = nullptr;
int (*KLBWinEditorEquipacion::s_pEjecutarEditorJug)(KLBWinEditorJug*) = nullptr;

CKlbGFXDialog* CrearEditorEquipacion()
{
    auto* p = new (std::nothrow) KLBWinEditorEquipacion();
    if (!p)
        CGFXException::SinMemoria();
    return p;
}

// ---- the three windows of this screen ------------------------------------------------------------

void CFilaAtributo::PaintWindow(CGFXDrawContext& dc)
{
    CJugador* j = m_pEditor ? m_pEditor->Jugador() : nullptr;
    if (!j)
        return;
    dc.SetFont("helncb12");
    // The values' dark red where it reads on the picture beneath, else black or white.
    const CColor kRojoValor(110, 0, 0);
    if (m_nFila == 0) {
        const int rol = j->m_nPosicion < 18 ? j->m_nPosicion : 0;
        if (!g_aRolCampo[rol].IsEmpty())
            dc.DrawBitmap(g_aRolCampo[rol], 0, 0);
        // The role's name inside the row (the box would run past its right edge), in the largest
        // face in which it fits.
        const CRectangulo rcRol(38, 0, std::min(203, GetRect().Width()), 16);
        for (const char* cara : {"helncb12", "helncb11", "helncb10", "helncb9", "helncb8"}) {
            dc.SetFont(cara);
            if (const CGFXFontInfo* f = GFXGetFontInfo(cara); f && f->TextWidth(tx_MIXED::TX_ROLES2[rol]) <= rcRol.Width())
                break;
        }
        dc.SetColorFG(dc.ColorLegible(rcRol, kRojoValor));
        dc.Text(rcRol, tx_MIXED::TX_ROLES2[rol]);
        return;
    }
    BarraEstrellasLegible(dc, CRectangulo(0, 2, 120, 18), CPunto(22, 0), g_EstrellaMiniNegra, g_EstrellaMiniNegraAlpha,
                          g_EstrellaMiniClara, g_EstrellaMiniClaraAlpha, static_cast<int>(std::min<uint32_t>(m_nValor, 99)));
    char texto[16];
    std::snprintf(texto, sizeof texto, "%u", std::min<uint32_t>(m_nValor, 99));
    // The value stays inside the row, left of the plus button beside it.
    const CRectangulo rcValor(kXValorFila, 0, GetRect().Width(), 18);
    dc.SetColorFG(dc.ColorLegible(rcValor, kRojoValor));
    dc.Text(rcValor, texto);
}

void CBarraColorKit::PaintWindow(CGFXDrawContext& dc)
{
    dc.FillRect(CliRect(), GetColorBG());
    dc.Frame(CliRect(), m_cMarco);
}

uint32_t CVentanaMediaEquipo::Media(const CEquipo* equipo)
{
    const int n = equipo ? equipo->GetNumJugadores() : 0;
    if (n <= 0)
        return 0;
    uint32_t suma = 0;
    for (int i = 0; i < n; ++i)
        if (const CJugador* j = equipo->GetJugador(i))
            suma += static_cast<uint32_t>(j->SumaBasicas() / 4);
    return suma / static_cast<uint32_t>(n);
}

void CVentanaMediaEquipo::PaintWindow(CGFXDrawContext& dc)
{
    if (!IsEnabled() || !m_pEquipo)
        return;
    const int alto = GetRect().Height();
    if (CGFXSurface* escudo = m_pEquipo->GetEscudoNano(); escudo && !escudo->IsEmpty())
        dc.DrawBitmap(*escudo, 8, (alto - 30) / 2);
    dc.SetFont("helneb10");
    dc.SetColorFG(CColor(255, 234, 0));
    dc.Text(CRectangulo(38, 0, 153, 15), tx_MIXED::TX_MEDIAEQUIPO);
    const uint32_t media = Media(m_pEquipo);
    BarraEstrellasLegible(dc, CRectangulo(34, 15, 110, 30), CPunto(15, 0), g_EstrellaGrandeNegra,
                          g_EstrellaGrandeNegraAlpha, g_EstrellaGrandeClara, g_EstrellaGrandeClaraAlpha,
                          static_cast<int>(media));
    char texto[16];
    std::snprintf(texto, sizeof texto, "%u%%", media);
    dc.SetFont("helneb14");
    dc.Text(CRectangulo(112, 12, 172, 28), texto);
}

void CVentanaMediaJugador::PaintWindow(CGFXDrawContext& dc)
{
    if (!IsEnabled() || !m_pJugador)
        return;
    char texto[16];
    std::snprintf(texto, sizeof texto, "%u%%", static_cast<unsigned>(m_pJugador->SumaBasicas() / 4));
    dc.SetFont("helneb14");
    dc.SetColorFG(CColor(255, 234, 0));
    dc.Text(CRectangulo(0, 0, 40, 20), texto);
}

// ---- building ----------------------------------------------------------------------------------

KLBWinEditorEquipacion::KLBWinEditorEquipacion() = default;

KLBWinEditorEquipacion::~KLBWinEditorEquipacion()
{
    DestruirVista3D();
    CKitsEditor::BorrarTemporales();
    m_BotonEquipo.Close();
    m_CampoEquipo.Close();
    m_CampoEstadio.Close();
    m_CampoJugador.Close();
    m_MediaEquipo.Close();
    m_FlechaAnterior.Close();
    m_FlechaSiguiente.Close();
    m_Parametros.Close();
    for (int r = 0; r < kFilas; ++r) {
        m_aCaptions[r].Close();
        m_aFilas[r].Close();
        m_aMas[r].Close();
        m_aMenos[r].Close();
    }
    for (int g = 0; g < 3; ++g) {
        m_aCaptionsGrupo[g].Close();
        m_aPuntos[g].Close();
        m_aBarras[g].Close();
    }
    m_CaptionMedia.Close();
    m_MediaJugador.Close();
    m_CaptionKit.Close();
    m_CaptionParte.Close();
    m_CaptionPlantilla.Close();
    for (CBotonImagen& b : m_aFlechasKit)
        b.Close();
    for (CBotonImagen& b : m_aRestaurar)
        b.Close();
    for (CGFXStaticControl& c : m_aCaptionsRestaurar)
        c.Close();
    m_Grabar.Close();
    m_Personalizar.Close();
    m_AvisoSinEquipo.Close();
    Close();
}

int KLBWinEditorEquipacion::Init(CRORIridow* padre, CEquipo*, int)
{
    return CrearControles(padre, nullptr);
}

void KLBWinEditorEquipacion::CrearBotonImagen(CBotonImagen& b, int x, int y, uint32_t id, CGFXSurface* imagenes,
                                              const char* texto, const char* tooltip)
{
    // imagenes: off, on, off's alpha, on's alpha (an alpha may be empty).
    const int ancho = imagenes[0].IsEmpty() ? 24 : imagenes[0].Width();
    const int alto = imagenes[0].IsEmpty() ? 24 : imagenes[0].Height();
    if (!b.Crear(this, CRectangulo(x, y, x + ancho, y + alto), texto ? texto : "", 0x800, id, CColor(255, 255, 255)))
        return;
    if (!imagenes[0].IsEmpty())
        b.SetImage(&imagenes[0], PtrEdi(imagenes[2]), 0);
    if (!imagenes[1].IsEmpty())
        b.SetImage(&imagenes[1], PtrEdi(imagenes[3].IsEmpty() ? imagenes[2] : imagenes[3]), 2);
    if (tooltip && *tooltip)
        b.SetToolTipText(tooltip);
}

int KLBWinEditorEquipacion::CrearControles(CRORIridow* padre, CEquipo*)
{
    const int creado = CrearDialogo(padre, kIdPantalla, nullptr);
    if (!creado)
        return 0;
    m_pEquipo = nullptr;
    m_nIdEquipo = 0;
    m_pJugador = nullptr;
    m_nJugador = 0;
    IniciarOrbita();
    m_pszAyuda = "ayuda\\editor_de_equipos.htm";
    // The folders the editor writes into: its override files and the kits with their clean copies.
    for (const char* carpeta : {"dbdat\\editor", "simuldat\\texturas\\camisetas\\a", "simuldat\\texturas\\camisetas\\b",
                                "simuldat\\texturas\\camisetas\\backup\\a", "simuldat\\texturas\\camisetas\\backup\\b"})
        CrearDirectorioEdi(carpeta);
    m_Kits.CargarPlantillas();
    Titulo().PonerTexto(tx_editorequipacion::TEXTO_EDITOR_EQUI);

    // The team button's own picture (a shirt): it carries no caption, where bot16's buttons do.
    CargarEdi(m_aBotonEquipo[0], kGeneralEdi, "bot16_equipo_off.bmp", false);
    CargarEdi(m_aBotonEquipo[1], kGeneralEdi, "bot16_equipo_on.bmp", false);
    CargarEdi(m_aBotonEquipo[2], kGeneralEdi, "bot16_equipo_alpha.bmp", true);
    // Left arrow (off, on, their alphas), then the right one.
    static const char* const kFlechas[8] = {"fle_izq_off.bmp",       "fle_izq_on.bmp",       "fle_izq_off_alpha.bmp",
                                            "fle_izq_on_alpha.bmp",  "fle_der_off.bmp",      "fle_der_on.bmp",
                                            "fle_der_off_alpha.bmp", "fle_der_on_alpha.bmp"};
    for (int i = 0; i < 8; ++i)
        CargarEdi(m_aFlechas[i], kFlechasEdi, kFlechas[i], i % 4 >= 2);
    // Plus (off, on, alpha) and minus, four places each.
    static const char* const kMasMenos[6] = {"bot24_off.bmp", "bot24_on.bmp", "bot24_off_alpha.bmp",
                                             "bot25_off.bmp", "bot25_on.bmp", "bot25_off_alpha.bmp"};
    for (int i = 0; i < 6; ++i)
        CargarEdi(m_aMasMenos[(i / 3) * 4 + i % 3], kPropiosEdi, kMasMenos[i], i % 3 == 2);
    static const char* const kBotones[4] = {"bot_off.bmp", "bot_on.bmp", "bot_off_alpha.bmp", "bot_on_alpha.bmp"};
    for (int i = 0; i < 4; ++i)
        CargarEdi(m_aBoton[i], kGeneralEdi, kBotones[i], i >= 2);

    // Team, names, badge and squad arrows.
    CrearBotonImagen(m_BotonEquipo, 64, 68, kIdEquipo, m_aBotonEquipo, "", tx_editorequipacion::TX_SELEC_EQUI);
    auto campo = [&](CGFXEditControl& c, int x, int y, int ancho) {
        c.Create(this, CRectangulo(x, y, x + ancho, y + 15), "", 0x800, kIdCampoTexto, CColor(255, 255, 255));
        c.SetFont("helneb11", false);
        c.SetTextLimit(30);
        c.Enable(false, false);
    };
    // The club's and the stadium's names run to the preview's edge: most stadiums' names whole at rest.
    campo(m_CampoEquipo, 90, 68, 200);
    m_MediaEquipo.Create(this, CRectangulo(72, 88, 72 + 160, 88 + 30), "", 0x820, 0, CColor(255, 234, 0));
    m_MediaEquipo.Enable(false, false);
    campo(m_CampoEstadio, 80, 123, 210);
    CrearBotonImagen(m_FlechaAnterior, 33, 145, kIdAnterior, &m_aFlechas[0], nullptr, nullptr);
    CrearBotonImagen(m_FlechaSiguiente, 240, 145, kIdSiguiente, &m_aFlechas[4], nullptr, nullptr);
    m_FlechaAnterior.Enable(false, false);
    m_FlechaSiguiente.Enable(false, false);
    campo(m_CampoJugador, 70, 152, 160);

    // The sixteen rows with their captions, plus and minus buttons and the point groups.
    m_Parametros.Create(this, CRectangulo(83, 180, 83 + 110, 180 + 15), tx_klbwineditorequi::TEXTO_PARAMETROS, 0x820, 0,
                        CColor(152, 212, 237));
    m_Parametros.SetFont("helneb11", false);
    const char* const captions[kFilas] = {tx_MIXED::TX_ROL, tx_MIXED::TX_VE,   tx_MIXED::TX_RE,   tx_MIXED::TX_AG,
                                          tx_MIXED::TX_CA,  tx_MIXED::TX_RG,   tx_MIXED::TX_RM,   tx_MIXED::TX_PA,
                                          tx_MIXED::TX_TI,  tx_MIXED::TX_ENT,  tx_MIXED::TX_PO,   tx_MIXED::TX_GOLESPENALTY,
                                          tx_MIXED::TX_CIZQ, tx_MIXED::TX_CDER, tx_MIXED::TX_FIZQ, tx_MIXED::TX_FDER};
    static const char* const kLineas[6] = {"linea2_up_on.bmp",     "linea2_center_on.bmp",     "linea2_down_on.bmp",
                                           "linea2_up_on_alpha.bmp", "linea2_center_on_alpha.bmp", "linea2_down_on_alpha.bmp"};
    for (int i = 0; i < 6; ++i)
        CargarEdi(m_aLineas[i], kPropiosEdi, kLineas[i], i >= 3);
    for (int r = 0; r < kFilas; ++r) {
        const int y = 198 + 18 * r;
        m_aCaptions[r].Create(this, CRectangulo(39, y + 1, 75, y + 10), captions[r], 0x800, 0, ColorGrupo(GrupoFila(r)));
        m_aCaptions[r].SetFont("helneb9", false);
        CFilaAtributo& f = m_aFilas[r];
        f.m_nFila = r;
        f.m_pEditor = this;
        if (f.Create(this, CRectangulo(85, y, 85 + 145, y + 18), "", 0x800, kIdFila + static_cast<uint32_t>(r))) {
            const int l = r == 0 ? 0 : r == kFilas - 1 ? 2 : 1;
            if (!m_aLineas[l].IsEmpty())
                f.SetImage(&m_aLineas[l], PtrEdi(m_aLineas[3 + l]), 2);
            f.Enable(false, false);
        }
        CrearBotonImagen(m_aMas[r], 240, y - 2, kIdMas + static_cast<uint32_t>(r), &m_aMasMenos[0], nullptr,
                         tx_editorequipacion::TX_BOTONMAS);
        CrearBotonImagen(m_aMenos[r], 260, y - 2, kIdMenos + static_cast<uint32_t>(r), &m_aMasMenos[4], nullptr,
                         tx_editorequipacion::TX_BOTONMENOS);
        m_aMas[r].Enable(false, false);
        m_aMenos[r].Enable(false, false);
    }
    for (int g = 0; g < 3; ++g) {
        const int y = 495 + 18 * g;
        m_aCaptionsGrupo[g].Create(this, CRectangulo(33, y, 33 + 137, y + 15), tx_klbwineditorequi::TEXTO_PUNTOS_ASIGNABLES,
                                   0x820, 0, ColorGrupo(g + 1));
        m_aCaptionsGrupo[g].SetFont("helneb9", false);
        m_aPuntos[g].Create(this, CRectangulo(164, y, 164 + 28, y + 15), "0", 0x840, 0, CColor(255, 150, 120));
        m_aPuntos[g].SetFont("helncb12", false);
    }
    m_CaptionMedia.Create(this, CRectangulo(199, 496, 199 + 78, 496 + 15), tx_MIXED::TX_MEDIA, 0x800, 0,
                          CColor(255, 234, 0));
    m_CaptionMedia.SetFont("helneb10", false);
    m_MediaJugador.Create(this, CRectangulo(220, 520, 260, 540), "", 0x800, 0, CColor(255, 234, 0));
    m_MediaJugador.Enable(false, false);

    // Kit captions, colour bars and arrows.
    // Black where it reads on the background, else white.
    auto caption = [&](CGFXStaticControl& c, int y) {
        const CRectangulo rc(373, y, 373 + 104, y + 10);
        c.Create(this, rc, "", 0x800, 0, GFXColorLegibleEn(Fondo(), rc, CColor(0, 0, 0)));
        c.SetFont("helneb9", false);
    };
    caption(m_CaptionKit, 400);
    caption(m_CaptionParte, 425);
    caption(m_CaptionPlantilla, 450);
    // Bars of slots 1, 2, 3 (slot 3's bar is the top one).
    const int yBarras[3] = {502, 527, 477};
    for (int i = 0; i < 3; ++i) {
        const CRectangulo rc(373, yBarras[i], 373 + 104, yBarras[i] + 9);
        m_aBarras[i].Create(this, rc, "", 0x820, 0, CColor::Ninguno(), CColor(0, 0, 0));
        m_aBarras[i].m_cMarco = GFXColorLegibleEn(Fondo(), rc, CColor(200, 200, 200));
    }
    const int yFlechas[6] = {393, 418, 443, 493, 518, 468};  // kit, part, template, slot 1, slot 2, slot 3
    for (int i = 0; i < 6; ++i) {
        CrearBotonImagen(m_aFlechasKit[2 * i], 307, yFlechas[i], kIdFlechasKit + static_cast<uint32_t>(2 * i),
                         &m_aFlechas[0], nullptr, nullptr);
        CrearBotonImagen(m_aFlechasKit[2 * i + 1], 518, yFlechas[i], kIdFlechasKit + static_cast<uint32_t>(2 * i + 1),
                         &m_aFlechas[4], nullptr, nullptr);
        // Enabled once a team's kits are loaded.
        m_aFlechasKit[2 * i].Enable(false, false);
        m_aFlechasKit[2 * i + 1].Enable(false, false);
    }

    // Restoring: the current player's, team's and kit's buttons wait for a team.
    const int xRest[5] = {10, 105, 210, 310, 440};
    const char* const textosRest[5] = {tx_editorequipacion::TX_REST1JUG1EQUI, tx_editorequipacion::TX_RESTnJUG1EQUI,
                                       tx_editorequipacion::TX_RESTnJUGnEQUI, tx_editorequipacion::TX_REST1CAM1EQUI,
                                       tx_editorequipacion::TX_RESTnCAMnEQUI};
    const char* const tipsRest[5] = {tx_editorequipacion::TX_BOTON_REST1JUG1EQUI, tx_editorequipacion::TX_BOTON_RESTnJUG1EQUI,
                                     tx_editorequipacion::TX_BOTON_RESTnJUGnEQUI, tx_editorequipacion::TX_BOTON_REST1CAM1EQUI,
                                     tx_editorequipacion::TX_BOTON_RESTnCAMnEQUI};
    for (int i = 0; i < 5; ++i) {
        CrearBotonImagen(m_aRestaurar[i], xRest[i], 550, kIdRestaurar + static_cast<uint32_t>(i), m_aBoton, textosRest[i],
                         tipsRest[i]);
        if (i != 2 && i != 4)
            m_aRestaurar[i].Enable(false, false);
    }
    // Under each group of restore buttons what it restores, so that CURRENT, TEAM and ALL read as
    // players' and kits' without their tooltips.
    const CRectangulo b0 = m_aRestaurar[0].GetRect(), b2 = m_aRestaurar[2].GetRect(), b3 = m_aRestaurar[3].GetRect(),
                      b4 = m_aRestaurar[4].GetRect();
    const int yCaption = b0.bottom + 3;
    const CRectangulo rcCaptions[2] = {
        CRectangulo(b0.left, yCaption, std::min(b2.right, b3.left), yCaption + 15),
        CRectangulo(b3.left, yCaption, b4.right, yCaption + 15)};
    const char* const captionsRest[2] = {tx_editorequipacion::TX_RESTAURAR_JUGADORES,
                                         tx_editorequipacion::TX_RESTAURAR_CAMISETAS};
    for (int i = 0; i < 2; ++i) {
        m_aCaptionsRestaurar[i].Create(this, rcCaptions[i], captionsRest[i], 0x800, 0,
                                       GFXColorLegibleEn(Fondo(), rcCaptions[i], CColor(152, 212, 237)));
        m_aCaptionsRestaurar[i].SetFont("helneb9", false);
    }
    CrearBotonImagen(m_Grabar, 560, 390, kIdGrabar, m_aBoton, tx_MIXED::TX_GRABAR, nullptr);
    const int altoBoton = m_aBoton[1].IsEmpty() ? 24 : m_aBoton[1].Height();
    CrearBotonImagen(m_Personalizar, 560, 400 + altoBoton, kIdPersonalizar, m_aBoton, tx_klbwineditorequi::TX_ALTURA,
                     nullptr);
    m_Personalizar.Enable(false, false);

    CrearVista3D();

    // Until a team is chosen every control is off: the empty place of the player's figure says
    // where to begin (above the figure's view, which shows nothing yet).
    const CRectangulo rcAviso(300, 160, 550, 300);
    m_AvisoSinEquipo.Create(this, rcAviso,
                            GFXTextoEnLineas(tx_editorequipacion::TX_SIN_EQUIPO_PISTA, *GFXGetFontInfo("helneb11"),
                                             rcAviso.Width())
                                .c_str(),
                            0x800, 0, GFXColorLegibleEn(Fondo(), rcAviso, CColor(220, 230, 245)));
    m_AvisoSinEquipo.SetFont("helneb11", false);
    return creado;
}

// ---- the team and its squad ----------------------------------------------------------------------

void KLBWinEditorEquipacion::OnElegirEquipo(CRORIridow*)
{
    CLista<uint32_t> lista;
    if (m_nIdEquipo != 0)
        lista.Anadir(m_nIdEquipo);
    const int r = s_pElegirEquipo ? s_pElegirEquipo(this, lista) : CSelectorPaises::Ejecutar(this, lista);
    if (r == 915 || (r >= 5001 && r <= 5003)) {
        // The popup's run ends the screen with the flow code as well.
        EndModal(r);
        return;
    }
    const uint32_t nuevo = r > 0 ? static_cast<uint32_t>(r) : 0;
    if (m_nIdEquipo != 0 && nuevo != 0 && nuevo != m_nIdEquipo) {
        ActualizarMarcas();
        // A save that fails keeps the team and its pending changes on the screen.
        if (HayCambios() && Preguntar(tx_editorequipacion::TX_GUARDAR_DATOS_SEL_EQUI) && !Grabar())
            return;
        m_aEntradas.clear();
    }
    if (nuevo != 0)
        m_nIdEquipo = nuevo;
    // The team, changed or not, is loaded again.
    if (m_nIdEquipo != 0)
        CargarEquipo(m_nIdEquipo);
}

void KLBWinEditorEquipacion::CargarEquipo(uint32_t id)
{
    CEquipo* e = CContextoJuego::m_pListaEquipos ? CContextoJuego::m_pListaEquipos->GetEquipo(id) : nullptr;
    if (!e)
        return;
    m_pEquipo = e;
    m_nIdEquipo = id;
    m_nJugador = 0;
    m_AvisoSinEquipo.ShowWindow(false);
    const int n = e->GetNumJugadores();
    m_aEntradas.assign(static_cast<std::size_t>(std::max(n, 0)), CEntradaEditorJugador());
    // A team without squad players has no current player: its names and kits show, the player
    // controls stay disabled.
    PonerJugador(n > 0 ? e->GetJugador(0) : nullptr);
    MostrarPuntos();
    PonerEquipo(e);
    // The clean copies the restore reads back, written the first time the editor shows them.
    e->GrabarEditor(true);
    if (m_pJugador)
        m_pJugador->GrabarEditor(true);
    m_bJugadoresModificados = 0;
    m_bNombresModificados = 0;
    const bool hayJugador = m_pJugador != nullptr;
    m_CampoEquipo.Enable(true);
    m_CampoEstadio.Enable(true);
    m_CampoJugador.Enable(hayJugador);
    for (int r = 0; r < kFilas; ++r) {
        m_aMas[r].Enable(hayJugador);
        m_aMenos[r].Enable(hayJugador);
    }
    m_FlechaAnterior.Enable(hayJugador);
    m_FlechaSiguiente.Enable(hayJugador);
    m_MediaJugador.m_pJugador = m_pJugador;
    m_MediaJugador.Enable(hayJugador);
    for (int i : {0, 1, 3})
        m_aRestaurar[i].Enable(true);
    m_Kits.ReiniciarSeleccion();
    CargarEquipaciones();
    m_Personalizar.Enable(hayJugador);
}

void KLBWinEditorEquipacion::PonerEquipo(CEquipo* equipo)
{
    m_MediaEquipo.m_pEquipo = equipo;
    m_MediaEquipo.Enable(equipo != nullptr);
    const char* estadio = equipo ? equipo->GetNombreEstadio() : "";
    const char* nombre = equipo ? equipo->GetNombreCorto() : "";
    m_CampoEstadio.SetText(estadio ? estadio : "");
    m_CampoEquipo.SetText(nombre);
    std::snprintf(m_szIniciales[1], sizeof m_szIniciales[1], "%s", nombre);
    std::snprintf(m_szIniciales[2], sizeof m_szIniciales[2], "%s", estadio ? estadio : "");
}

void KLBWinEditorEquipacion::PonerJugador(CJugador* jugador)
{
    m_pJugador = jugador;
    std::snprintf(m_szIniciales[0], sizeof m_szIniciales[0], "%s", jugador ? jugador->GetNombre() : "");
    for (int r = 1; r < kFilas; ++r) {
        const uint8_t* v = jugador ? CampoFilaEdi(*jugador, r) : nullptr;
        m_aFilas[r].m_nValor = v ? *v : 0;
    }
    m_CampoJugador.SetText(m_szIniciales[0]);
    m_MediaJugador.m_pJugador = jugador;
    Invalidate();
}

void KLBWinEditorEquipacion::MostrarPuntos()
{
    const bool hay = m_pJugador && m_nJugador < m_aEntradas.size();
    for (int g = 0; g < 3; ++g) {
        char texto[16];
        std::snprintf(texto, sizeof texto, "%u", hay ? m_aEntradas[m_nJugador].m_aPuntos[g] : 0u);
        m_aPuntos[g].SetText(texto);
    }
}

void KLBWinEditorEquipacion::IrAJugador(int n)
{
    if (!m_pEquipo || n < 0 || n >= m_pEquipo->GetNumJugadores())
        return;
    DejarJugador();
    m_nJugador = static_cast<uint32_t>(n);
    PonerJugador(m_pEquipo->GetJugador(n));
    if (m_pJugador)
        m_pJugador->GrabarEditor(true);
    if (m_nJugador < m_aEntradas.size() && m_aEntradas[m_nJugador].m_bModificado)
        m_CampoJugador.SetText(m_aEntradas[m_nJugador].m_szNombre);
    MostrarPuntos();
    VestirVista();
}

void KLBWinEditorEquipacion::OnJugadorAnterior(CRORIridow*)
{
    if (m_pJugador && m_nJugador > 0)
        IrAJugador(static_cast<int>(m_nJugador) - 1);
}

void KLBWinEditorEquipacion::OnJugadorSiguiente(CRORIridow*)
{
    if (m_pJugador && m_pEquipo && static_cast<int>(m_nJugador) < m_pEquipo->GetNumJugadores() - 1)
        IrAJugador(static_cast<int>(m_nJugador) + 1);
}

void KLBWinEditorEquipacion::OnSalir(CRORIridow*)
{
    if (m_pEquipo) {
        ActualizarMarcas();
        // A save that fails keeps the screen, its changes still pending: leaving again asks again.
        if (HayCambios() && Preguntar(tx_editorequipacion::TX_GUARDAR_DATOS_VOLVER) && !Grabar())
            return;
    }
    m_bJugadoresModificados = 0;
    EndModal(static_cast<int>(kIdSalir));
}

void KLBWinEditorEquipacion::OnPersonalizar(CRORIridow*)
{
    if (!m_pEquipo || !m_pJugador)
        return;
    KLBWinEditorJug* editor = CrearEditorJug();
    if (!editor)
        return;
    if (m_nJugador < m_aEntradas.size() && std::strcmp(m_CampoJugador.GetText(), m_szIniciales[0]) != 0) {
        CEntradaEditorJugador& e = m_aEntradas[m_nJugador];
        std::snprintf(e.m_szNombre, sizeof e.m_szNombre, "%s", m_CampoJugador.GetText());
        e.m_bModificado = 1;
        m_bJugadoresModificados = 1;
    }
    DestruirVista3D();
    int indice = 0;
    if (editor->Init(this, m_pEquipo, m_pJugador)) {
        editor->PonerSegunda(m_Kits.Equipacion() != 0);
        editor->PonerEntradas(&m_aEntradas);
        editor->PonerPosicion(static_cast<int>(m_nJugador));
        editor->PonerNombre();
        if (s_pEjecutarEditorJug)
            s_pEjecutarEditorJug(editor);
        else
            editor->RunModal();
        indice = editor->Posicion();
    }
    delete editor;
    CrearVista3D();
    // The player the appearance editor ended on becomes current (the one being left keeps in his
    // entry what the name field holds). The kits stay as composed: a kit not saved yet is not
    // dropped by a visit to the appearance editor.
    IrAJugador(indice);
    MostrarVista();
}

// ---- kits and the preview ----------------------------------------------------------------------

bool KLBWinEditorEquipacion::JugadorPortero() const
{
    return m_pJugador && m_pJugador->m_nDemarcacion == 0;
}

void KLBWinEditorEquipacion::MostrarKit()
{
    const bool portero = JugadorPortero();
    m_CaptionKit.SetText(tx_editorequipacion::TX_EQUIPAB[portero ? 2 : (m_Kits.Equipacion() ? 1 : 0)]);
    m_CaptionParte.SetText(tx_editorequipacion::TX_PARTEQUIP[m_Kits.Parte() % 3]);
    // The template the part on show is made of, as the kit is saved; a part made of none (a kit
    // drawn elsewhere) shows the word alone.
    char texto[64];
    const int plantilla = portero ? m_Kits.PlantillaPortero() : m_Kits.Plantilla();
    if (plantilla >= 0)
        std::snprintf(texto, sizeof texto, "%s-%u", tx_editorequipacion::TX_PATRONEQUIP[0],
                      static_cast<unsigned>(plantilla + 1));
    else
        std::snprintf(texto, sizeof texto, "%s", tx_editorequipacion::TX_PATRONEQUIP[0]);
    m_CaptionPlantilla.SetText(texto);
    // The bars show the colours of the kit on show for the part's three slots.
    CColor colores[3];
    m_Kits.Colores(m_Kits.Kit(m_Kits.KitEnVista(portero)), colores);
    for (int i = 0; i < 3; ++i) {
        m_aBarras[i].SetColorBG(colores[i]);
        m_aBarras[i].Invalidate();
    }
}

void KLBWinEditorEquipacion::OnFlechaKit(CRORIridow* control)
{
    if (!control || !m_pEquipo)
        return;
    const int i = static_cast<int>(control->GetId()) - static_cast<int>(kIdFlechasKit);
    const bool portero = JugadorPortero();
    const int paso = i % 2 ? 1 : -1;
    switch (i / 2) {
    case 0: m_Kits.CambiarEquipacion(portero); break;
    case 1: m_Kits.CambiarParte(paso); break;
    case 2: m_Kits.CambiarPlantilla(portero, paso); break;
    case 3:
    case 4:
    case 5: m_Kits.CambiarColor(portero, i / 2 - 3, paso); break;
    default: return;
    }
    MostrarKit();
    // The preview wears the kit on show from the temporary files each change wrote.
    if (m_pVista3D && i / 2 != 1) {
        m_pVista3D->PonerEquipacion(static_cast<int>(m_nIdEquipo), m_Kits.Equipacion() != 0, portero, true);
        m_pVista3D->Invalidate();
    }
}

void KLBWinEditorEquipacion::VestirVista()
{
    if (!m_pVista3D || !m_pEquipo)
        return;
    CVistaJugador3D& v = *m_pVista3D;
    v.PararTimer();
    const CJugador* j = m_pJugador;
    const bool portero = j && j->m_nDemarcacion == 0;
    MostrarKit();
    v.CambiarModelo(portero, j && j->m_nTipoPelo > 0 ? j->m_nTipoPelo - 1 : 0);
    // The kit on show (as composed, saved or not) through the temporary files; the team's files
    // when those cannot be written.
    const bool temporal = m_Kits.EscribirTemporalesEnVista(portero);
    v.PonerEquipacion(static_cast<int>(m_nIdEquipo), m_Kits.Equipacion() != 0, portero, temporal);
    if (j) {
        v.PonerEscala(static_cast<float>(j->m_nAltura), static_cast<float>(j->m_nPeso));
        v.PonerAspecto(static_cast<int>(j->m_nId), j->m_nPiel, j->m_nTipoPelo, j->m_nColorPelo, j->m_nTipoBarba, portero);
    } else {
        v.PonerEscala(180.0f, 90.0f);
        v.PonerAspecto(1, 1, 3, 4, 1, false);
    }
    v.ArrancarTimer();
}

void KLBWinEditorEquipacion::CargarEquipaciones()
{
    if (!m_pEquipo)
        return;
    m_Kits.Cargar(static_cast<int>(m_nIdEquipo));
    MostrarVista();
}

void KLBWinEditorEquipacion::MostrarVista()
{
    if (!m_pEquipo)
        return;
    for (CBotonImagen& b : m_aFlechasKit)
        b.Enable(true);
    VestirVista();
    if (m_pVista3D) {
        m_pVista3D->Enable(true);
        m_pVista3D->Invalidate();
    }
    SetTimer(kTimerOrbita, kPeriodoOrbita_ms);
}

void KLBWinEditorEquipacion::CrearVista3D()
{
    CrearVistaOrbita(kXVista, kYVista, kAnchoVista, kAltoVista, 2.3f, 180.0f, 90.0f);
}

void KLBWinEditorEquipacion::DestruirVista3D()
{
    DestruirVistaOrbita();
}

// ---- team and player data ------------------------------------------------------------------------

int KLBWinEditorEquipacion::GrupoFila(int fila)
{
    return fila >= 1 && fila <= 4 ? 1 : fila >= 5 && fila <= 10 ? 2 : fila >= 11 && fila <= 15 ? 3 : 0;
}

CColor KLBWinEditorEquipacion::ColorGrupo(int grupo)
{
    // Light tints that read on the panel's dark blue: the role's row, the basic skills, the
    // technique, the set pieces. Each group's free points are captioned in its rows' colour, so
    // the three "points to allocate" lines tell which rows they feed.
    static const CColor kColores[4] = {CColor(214, 246, 255), CColor(150, 214, 255), CColor(255, 214, 130),
                                       CColor(170, 240, 170)};
    return kColores[grupo >= 1 && grupo <= 3 ? grupo : 0];
}

void KLBWinEditorEquipacion::PonerAtributo(int fila, uint32_t valor)
{
    if (!m_pJugador)
        return;
    if (uint8_t* campo = CampoFilaEdi(*m_pJugador, fila))
        *campo = static_cast<uint8_t>(std::min<uint32_t>(valor, 255));
}

bool KLBWinEditorEquipacion::SubirAtributo(int fila)
{
    return CambiarAtributo(fila, true);
}

bool KLBWinEditorEquipacion::BajarAtributo(int fila)
{
    return CambiarAtributo(fila, false);
}

bool KLBWinEditorEquipacion::CambiarAtributo(int fila, bool subir)
{
    if (!m_pJugador || fila < 0 || fila >= kFilas || m_nJugador >= m_aEntradas.size())
        return false;
    CEntradaEditorJugador& e = m_aEntradas[m_nJugador];
    if (fila == 0) {
        auto& posicion = m_pJugador->m_nPosicion;
        if (subir ? posicion >= 17 : posicion == 0)
            return false;
        subir ? ++posicion : --posicion;
    } else {
        CFilaAtributo& f = m_aFilas[fila];
        uint32_t& puntos = e.m_aPuntos[GrupoFila(fila) - 1];
        // A point freed in the same group pays for every raise.
        if (subir ? f.m_nValor >= 99 || puntos == 0 : f.m_nValor == 0)
            return false;
        if (subir) {
            --puntos;
            ++f.m_nValor;
        } else {
            ++puntos;
            --f.m_nValor;
        }
        PonerAtributo(fila, f.m_nValor);
        MostrarPuntos();
        m_MediaJugador.Invalidate();
    }
    m_aFilas[fila].Invalidate();
    e.m_bModificado = 1;
    m_bJugadoresModificados = 1;
    return true;
}

void KLBWinEditorEquipacion::OnSubirAtributo(CRORIridow* control)
{
    if (control)
        SubirAtributo(static_cast<int>(control->GetId()) - static_cast<int>(kIdMas));
}

void KLBWinEditorEquipacion::OnBajarAtributo(CRORIridow* control)
{
    // Ids 566 to 582 are routed here; only the rows that exist act.
    if (control)
        BajarAtributo(static_cast<int>(control->GetId()) - static_cast<int>(kIdMenos));
}

std::string KLBWinEditorEquipacion::NombreLimpio(const char* texto, size_t limite)
{
    std::string r;
    for (const char* p = texto ? texto : ""; *p && r.size() < limite; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c < 32 || c == '<' || c == '>' || c == '|')
            continue;
        r += static_cast<char>(c);
    }
    return r;
}

void KLBWinEditorEquipacion::ActualizarMarcas()
{
    if (!m_pEquipo)
        return;
    if (std::strcmp(m_CampoEquipo.GetText(), m_szIniciales[1]) != 0 ||
        std::strcmp(m_CampoEstadio.GetText(), m_szIniciales[2]) != 0)
        m_bNombresModificados = 1;
    if (!m_pJugador || m_nJugador >= m_aEntradas.size())
        return;
    CEntradaEditorJugador& e = m_aEntradas[m_nJugador];
    std::snprintf(e.m_szNombre, sizeof e.m_szNombre, "%s", m_CampoJugador.GetText());
    if (std::strcmp(m_CampoJugador.GetText(), m_szIniciales[0]) != 0) {
        e.m_bModificado = 1;
        m_bJugadoresModificados = 1;
    } else {
        for (const CEntradaEditorJugador& x : m_aEntradas)
            if (x.m_bModificado)
                m_bJugadoresModificados = 1;
    }
}

void KLBWinEditorEquipacion::DejarJugador()
{
    if (!m_pJugador || m_nJugador >= m_aEntradas.size())
        return;
    if (std::strcmp(m_CampoJugador.GetText(), m_szIniciales[0]) != 0 || m_bJugadoresModificados) {
        CEntradaEditorJugador& e = m_aEntradas[m_nJugador];
        std::snprintf(e.m_szNombre, sizeof e.m_szNombre, "%s", m_CampoJugador.GetText());
        e.m_bModificado = 1;
        m_bJugadoresModificados = 0;
    }
}

bool KLBWinEditorEquipacion::Grabar()
{
    if (!m_pEquipo)
        return true;
    // The first file not written and the system's error that stopped it.
    std::string fallida;
    int error = 0;
    auto noGrabado = [&](const char* ruta) {
        if (!fallida.empty())
            return;
        fallida = ruta;
        error = ErrorUltimaEscritura();
    };
    if (m_Kits.Modificada())
        m_Kits.Grabar(static_cast<int>(m_nIdEquipo), &fallida, &error);
    if (m_bJugadoresModificados) {
        bool todos = true;
        const int n = std::min<int>(m_pEquipo->GetNumJugadores(), static_cast<int>(m_aEntradas.size()));
        for (int i = 0; i < n; ++i) {
            CEntradaEditorJugador& e = m_aEntradas[static_cast<std::size_t>(i)];
            CJugador* j = m_pEquipo->GetJugador(i);
            if (!j || (!e.m_bModificado && e.m_szNombre[0] == '\0'))
                continue;
            const std::string nombre = NombreLimpio(e.m_szNombre[0] ? e.m_szNombre : j->GetNombre(), 30);
            // A name left empty keeps the player's own.
            if (!nombre.empty())
                j->AsignarNombres(nombre.c_str(), nombre.c_str());
            if (!j->GrabarEditor(false)) {
                char ruta[64];
                noGrabado(RutaEditorJugador(ruta, sizeof ruta, j->m_nId, false));
                todos = false;
                continue;  // his entry stays marked
            }
            e.m_bModificado = 0;
            e.m_szNombre[0] = '\0';
        }
        if (m_pJugador) {
            std::snprintf(m_szIniciales[0], sizeof m_szIniciales[0], "%s", m_pJugador->GetNombre());
            m_CampoJugador.SetText(m_szIniciales[0]);
        }
        if (todos)
            m_bJugadoresModificados = 0;
    }
    if (m_bNombresModificados) {
        std::string corto = NombreLimpio(m_CampoEquipo.GetText(), 30);
        std::string estadio = NombreLimpio(m_CampoEstadio.GetText(), 30);
        if (corto.empty())
            corto = m_pEquipo->GetNombreCorto();
        if (estadio.empty())
            estadio = m_pEquipo->GetNombreEstadio() ? m_pEquipo->GetNombreEstadio() : "";
        // A club renamed here takes the typed name as its full name too: the screens that show the
        // full name (a friendly's set-up, the standings) show the saved name, as those that show the
        // short one do. A save that keeps the name shown (only the stadium changed) keeps both.
        const bool renombrado = corto != m_szIniciales[1];
        const std::string nombre = renombrado ? corto : std::string(m_pEquipo->GetNombre());
        m_pEquipo->AsignarNombres(nombre.c_str(), corto.c_str());
        char* buffer = new char[static_cast<std::size_t>(m_pEquipo->GetTamanoNombres())];
        m_pEquipo->MoverNombres(buffer, estadio.c_str());
        if (m_pEquipo->GrabarEditor(false)) {
            m_bNombresModificados = 0;
        } else {
            char ruta[64];
            noGrabado(RutaEditorEquipo(ruta, sizeof ruta, m_pEquipo->m_nId, false));
        }
        PonerEquipo(m_pEquipo);
    }
    if (fallida.empty())
        return true;
    char texto[1024];
    std::snprintf(texto, sizeof texto, tx_editorequipacion::TX_CAMBIOS_NO_GRABADOS, RutaParaUsuario(fallida.c_str()).c_str(),
                  TextoMotivoNoGrabado(fallida.c_str(), error).c_str());
    Avisar(texto);
    return false;
}

void KLBWinEditorEquipacion::OnGrabar(CRORIridow*)
{
    if (!m_pEquipo)
        return;
    ActualizarMarcas();
    if (HayCambios() && Preguntar(tx_editorequipacion::TX_GUARDAR_DATOS_GUARDAR))
        Grabar();
}
