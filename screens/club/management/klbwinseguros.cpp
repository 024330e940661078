// The insurance screen: the squad's rows with wage, group and premium, the insurance buttons (left
// click for the popup, right button cycling the group), the summary panel and the popup.
#include "screens/club/management/klbwinseguros.h"

#include <cstdio>
#include <new>

#include "app/graficosglobales.h"
#include "app/listamulticolumna.h"
#include "core/ajustespaises.h"
#include "core/contexto.h"
#include "core/dinero.h"
#include "core/equipo.h"
#include "core/formateadores.h"
#include "core/jugador.h"
#include "core/opciones.h"
#include "core/textodinero.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwinseguros.h"

namespace {

// The insurance button sits inside its row and has an id of its own, so pointer entry and exit are
// mapped for both id ranges. They share handlers, and the summary panel follows the player
// whichever of the two the pointer is on.
const GFXW_MSGMAP_ENTRY kMapaSeguros[] = {
    GFXW_CLICKS(150, 171, KLBWinSeguros::OnBoton),
    GFXW_CLICKS(210, 211, KLBWinSeguros::OnVistaFilas),
    {GFX_EV_RATON_DENTRO, 150, 172, GFXW_HANDLER(KLBWinSeguros::OnEntrar)},
    {GFX_EV_RATON_DENTRO, 4500, 4522, GFXW_HANDLER(KLBWinSeguros::OnEntrar)},
    {GFX_EV_RATON_FUERA, 150, 172, GFXW_HANDLER(KLBWinSeguros::OnSalir)},
    {GFX_EV_RATON_FUERA, 4500, 4522, GFXW_HANDLER(KLBWinSeguros::OnSalir)},
    GFXW_SCROLL(1550, KLBWinSeguros::OnScroll),
    {0, 0, 0, nullptr},
};

// The four level buttons have consecutive ids, and OnNivel works out the level from the distance
// to the first one, so their order is part of the meaning.
const GFXW_MSGMAP_ENTRY kMapaVentaSeguro[] = {
    GFXW_CLICK(900, CDlgVentaSeguro::OnOk),
    GFXW_CLICKS(934, 937, CDlgVentaSeguro::OnNivel),
    {0, 0, 0, nullptr},
};

// The order must match the kArriba, kCentro and kAbajo indices with which Init reads m_aMarcos.
// The centre pair has no mask because the middle rows are drawn without one.
const char* const kMarcosSeguro[] = {
    "graficos\\seguro\\linea_up_on.bmp",     "graficos\\seguro\\linea_up_off.bmp",
    "graficos\\seguro\\linea_up_alpha.bmp",  "graficos\\seguro\\linea_center_on.bmp",
    "graficos\\seguro\\linea_center_off.bmp", "graficos\\seguro\\linea_down_on.bmp",
    "graficos\\seguro\\linea_down_off.bmp",  "graficos\\seguro\\linea_down_alpha.bmp",
};

// The normal state's masks are the highlighted ones dimmed to this level.
constexpr int kNivelMascaraOff = 192;
constexpr int kNivelIconoPanel = 135;

// A copy of an 8-bit mask with every value scaled to `nivel` of 256.
void CopiaAtenuada(CGFXSurface& destino, const CGFXSurface& origen, int nivel)
{
    // Emptied first, so that when the source is missing the target is left empty too. Init looks
    // for that and passes no mask.
    destino.Destroy();
    if (origen.IsEmpty() || !destino.Create(origen))
        return;
    int paso = 0;
    uint8_t* p = destino.Lock(&paso);
    if (!p || destino.Depth() != 8)
        return;
    // Rows are stepped by paso and not by the width, since a surface's lines may be padded. At
    // level 192 a full 255 becomes 255 * 192 / 256 = 191, and 0 stays 0.
    for (int y = 0; y < destino.Height(); ++y)
        for (int x = 0; x < destino.Width(); ++x)
            p[y * paso + x] = static_cast<uint8_t>(p[y * paso + x] * nivel / 256);
    destino.Unlock();
}

uint32_t PrimaJugador(const CJugador& j, int nivel)
{
    return PrimaSeguro(nivel, SueldoMensualSeguro(j));
}

void ImagenesBotonGeneral(CGFXButtonControl& b, CImagenesBoton& imagenes)
{
    b.SetFont("helncb12", false);
    imagenes.Poner(b);
}

}  // namespace

float SueldoMensualSeguro(const CJugador& jugador)
{
    // The contract's wage times one twelfth: 120,000 gives about 10,000 a month. The rows, the
    // panel and the popup all take the monthly wage from here, so their premiums start from the
    // same figure.
    return jugador.m_Contrato.m_fSueldo * 0.083333336f;
}

// ---- pictures -----------------------------------------------------------------------------------

void CImagenesSeguro::Cargar()
{
    // The order must match the kFlecha indices. CBotonSeguro::PaintWindow reaches the group arrows
    // as kFlecha1 + nivel - 1, so those three have to stay next to each other and in ascending
    // order.
    static const char* const flechas[kNumFlechas] = {"flec_segu_off", "flec_segu_1", "flec_segu_2", "flec_segu_3",
                                                     "flec_segu_on"};
    const int prof = GFXGetDepth();
    char ruta[96];
    for (int i = 0; i < kNumFlechas; ++i) {
        std::snprintf(ruta, sizeof ruta, "graficos\\seguro\\%s.bmp", flechas[i]);
        m_aFlechas[i].Create(ruta, 0, -1, prof);
    }
    // Two masks serve the five arrows: the first for the three groups and the highlighted arrow,
    // the second for the plain uninsured one.
    m_FlechaAlfa.CreateAlpha("graficos\\seguro\\flec_segu_alpha.bmp");
    m_FlechaOffAlfa.CreateAlpha("graficos\\seguro\\flec_segu_off_alpha.bmp");
    // The files are numbered from 1 and the arrays from 0, so group 1 uses index 0. There are two
    // sets of icons, one for the rows and one for the summary panel.
    for (int k = 0; k < 3; ++k) {
        std::snprintf(ruta, sizeof ruta, "Graficos\\ico_segu_%d", k + 1);
        CargarConMascara(m_aIconos[k], m_aIconosAlfa[k], ruta);
        std::snprintf(ruta, sizeof ruta, "graficos\\seguro\\ico_segu_%d", k + 1);
        CargarConMascara(m_aIconosPanel[k], m_aIconosPanelAlfa[k], ruta);
    }
}

void CImagenesSeguro::Liberar()
{
    for (CGFXSurface& s : m_aFlechas)
        s.Destroy();
    m_FlechaAlfa.Destroy();
    m_FlechaOffAlfa.Destroy();
    for (int k = 0; k < 3; ++k)
        for (CGFXSurface* s : {&m_aIconos[k], &m_aIconosAlfa[k], &m_aIconosPanel[k], &m_aIconosPanelAlfa[k]})
            s->Destroy();
}

// ---- the insurance button -----------------------------------------------------------------------

CJugador* CBotonSeguro::GetJugador() const
{
    // The button stores no player and asks its row each time, so it stays right when scrolling
    // puts another player in that row.
    return m_pFila ? m_pFila->GetJugador() : nullptr;
}

void CBotonSeguro::GFXEvMouseRDown(const CPunto&, uint32_t)
{
    CJugador* j = GetJugador();
    // An injured player's insurance can't be changed, by this click or by the popup: OnBoton makes
    // the same test.
    if (!j || !IsEnabled() || j->EstaLesionado())
        return;
    // Steps through none, 1, 2, 3 and back to none: from level 3, (3 + 1) % 4 = 0. The change
    // reaches the player at once, without the popup.
    j->SetNivelSeguro(static_cast<uint8_t>((j->m_nNivelSeguro + 1) % 4));
    Invalidate();
    // The row, and the screen's summary panel, which shows the player under the pointer: this one.
    // Left alone it kept saying "not insured" over the row just insured.
    if (m_pFila) {
        m_pFila->Invalidate();
        if (CRORIridow* pantalla = m_pFila->GetParent())
            pantalla->Invalidate();
    }
}

void CBotonSeguro::PaintWindow(CGFXDrawContext& dc)
{
    const CJugador* j = GetJugador();
    // A disabled button draws nothing, so the arrow vanishes for injured players, whose buttons
    // ActualizarVista disables.
    if (!IsEnabled() || !j || !m_pImagenes)
        return;
    const bool resaltado = IsPointerOver() || IsPressed();
    // A level above 3 is drawn as uninsured, which also keeps the index into the arrows in range.
    // The highlight wins over the level, so under the pointer the group's own arrow isn't seen.
    const int nivel = j->m_nNivelSeguro <= 3 ? j->m_nNivelSeguro : 0;
    const CGFXSurface& imagen = resaltado  ? m_pImagenes->m_aFlechas[CImagenesSeguro::kFlechaOn]
                                : nivel == 0 ? m_pImagenes->m_aFlechas[CImagenesSeguro::kFlechaOff]
                                             : m_pImagenes->m_aFlechas[CImagenesSeguro::kFlecha1 + nivel - 1];
    const CGFXSurface& mascara =
        nivel != 0 || resaltado ? m_pImagenes->m_FlechaAlfa : m_pImagenes->m_FlechaOffAlfa;
    DibujarConMascara(dc, imagen, mascara, 3, 1);
}

// ---- the row ------------------------------------------------------------------------------------

void CFilaSeguro::Close()
{
    // The button is a child of the row, so it is closed before its parent.
    m_Boton.Close();
    CGFXButtonJugador::Close();
}

void CFilaSeguro::PaintWindow(CGFXDrawContext& dc)
{
    // Returns null for a row without a player, and then nothing more is drawn.
    const CJugador* j = PintarConColumnas(dc);
    if (!j)
        return;
    char texto[kTamTexto];
    std::snprintf(texto, sizeof texto, "%d", j->GetEdad());
    dc.Text(CRectangulo(373, 0, 410, Height()), texto, GFX_TXT_LLENO);
    // Monthly wage and premium whole where they fit in their columns, in millions where they do not;
    // each column the one way over the whole list, so that "416,667" never stands over "1.9 m".
    const float mensual = SueldoMensualSeguro(*j);
    const CColumnaDinero sueldos = ColumnaDineroDeLista<CJugador>(
        *this, dc.GetFont(), 466 - 408, [](const CJugador& p) { return SueldoMensualSeguro(p); });
    // The text goes into the same buffer that held the age, which has already been drawn by now.
    sueldos.Texto(texto, mensual);
    dc.Text(CRectangulo(408, 0, 466, Height()), texto, GFX_TXT_LLENO);
    // An uninsured player's row ends with the wage: no icon and no premium.
    const int nivel = j->m_nNivelSeguro;
    if (nivel < 1 || nivel > 3)
        return;
    // The insurance's icon and the premium under their heads (the insurance's took seven pixels of the
    // cost's, 466 to 530 and 530 to 593).
    constexpr int kXPrima = 530, kFinPrima = 593;
    if (m_pImagenes)
        DibujarConMascara(dc, m_pImagenes->m_aIconos[nivel - 1], m_pImagenes->m_aIconosAlfa[nivel - 1], 502, 1);
    const CColumnaDinero primas =
        ColumnaDineroDeLista<CJugador>(*this, dc.GetFont(), kFinPrima - kXPrima, [](const CJugador& p) {
            // Uninsured players enter the column as 0, so only the premiums really paid decide
            // between whole amounts and millions.
            const int n = p.m_nNivelSeguro;
            return n >= 1 && n <= 3 ? PrimaSeguro(n, SueldoMensualSeguro(p)) : 0.0f;
        });
    primas.Texto(texto, PrimaSeguro(nivel, mensual));
    dc.Text(CRectangulo(kXPrima, 0, kFinPrima, Height()), texto, GFX_TXT_LLENO);
}

// ---- the summary panel --------------------------------------------------------------------------

int CPanelSeguro::Crear(CRORIridow* padre, const CRectangulo& rc, const CImagenesSeguro* imagenes)
{
    m_pImagenes = imagenes;
    // A panel that is created again starts with no player, so Mostrar has to come after Crear, as
    // in the popup.
    m_pJugador = nullptr;
    return Create(padre, rc, "", 0, 0);
}

void CPanelSeguro::Mostrar(const CJugador* jugador)
{
    // Avoids repainting when the pointer moves between a row and its button. It also means that a
    // new level for the same player isn't noticed here: whoever changes the level must invalidate
    // the window around the panel, as GFXEvMouseRDown and OnNivel do.
    if (jugador == m_pJugador)
        return;
    m_pJugador = jugador;
    Invalidate();
}

void CPanelSeguro::PaintWindow(CGFXDrawContext& dc)
{
    // The two captions are drawn even with no player, so the panel isn't blank while the pointer
    // is elsewhere.
    dc.SetFont("helncb12");
    dc.SetColorFG(CColor(152, 212, 237));
    dc.Text(CRectangulo(8, 22, 180, 34), tx_MIXED::TX_SUELDOMENSUAL, GFX_TXT_IZQUIERDA | GFX_TXT_LLENO);
    dc.SetColorFG(CColor(250, 200, 60));
    dc.Text(CRectangulo(185, 22, 350, 34), tx_MIXED::TX_COSTEMENSUAL, GFX_TXT_IZQUIERDA | GFX_TXT_LLENO);
    if (!m_pJugador)
        return;
    const CJugador& j = *m_pJugador;
    char texto[256];
    FormatoNombreEdad(texto, j.GetNombre(), j.GetEdad());
    dc.SetColorFG(CColor(255, 255, 255));
    dc.Text(CRectangulo(8, 1, 180, 19), texto, GFX_TXT_IZQUIERDA | GFX_TXT_LLENO);
    // Levels outside 1 to 3 become 0, which selects the "not insured" text and skips the icon,
    // whose index would otherwise be out of range.
    const int nivel = j.m_nNivelSeguro >= 1 && j.m_nNivelSeguro <= 3 ? j.m_nNivelSeguro : 0;
    dc.SetColorFG(CColor(250, 200, 60));
    dc.Text(CRectangulo(185, 1, 335, 19), nivel ? tx_klbwinseguros::TX_SEG_GRUPO : tx_klbwinseguros::TX_NOTIENESEGURO,
            GFX_TXT_IZQUIERDA | GFX_TXT_LLENO);
    if (nivel && m_pImagenes)
        DibujarConMascara(dc, m_pImagenes->m_aIconosPanel[nivel - 1], m_pImagenes->m_aIconosPanelAlfa[nivel - 1],
                          335, 1, kNivelIconoPanel);
    // The figures in white under their captions: the panel stands over the screen's dark ground and
    // over the popup's, as its light captions do.
    const float mensual = SueldoMensualSeguro(j);
    dc.SetColorFG(CColor(255, 255, 255));
    TextoDinero(texto, mensual, dc.GetFont(), 180 - 8);
    dc.Text(CRectangulo(8, 35, 180, 48), texto, GFX_TXT_IZQUIERDA | GFX_TXT_LLENO);
    // Also drawn for an uninsured player, with level 0. The widths given to TextoDinero, 172 and
    // 165, are those of the two boxes.
    TextoDinero(texto, PrimaSeguro(nivel, mensual), dc.GetFont(), 350 - 185);
    dc.Text(CRectangulo(185, 35, 350, 48), texto, GFX_TXT_IZQUIERDA | GFX_TXT_LLENO);
}

// ---- the popup ----------------------------------------------------------------------------------

const GFXW_MSGMAP CDlgVentaSeguro::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kMapaVentaSeguro};

CDlgVentaSeguro::~CDlgVentaSeguro()
{
    // The controls are closed before the pictures they were given are released, and the dialog
    // itself goes last.
    CerrarControles(m_Panel, m_Ok, m_Ninguno, m_aGrupos);
    m_Fondo.Destroy();
    m_Bot.Liberar();
    m_Bot05.Liberar();
    Close();
}

bool CDlgVentaSeguro::Crear(CRORIridow* padre, CJugador* jugador, const CImagenesSeguro* imagenes)
{
    m_pJugador = jugador;
    if (!Create(padre, CRectangulo(CPunto(171, 112), CTamano(458, 376)), "", 0, 0, CColor::Ninguno()))
        return false;
    SetOpenMode(11);
    SetFont("helneb14", false);
    m_Fondo.Create("graficos\\seguro\\venta_segu_fondo.jpg", 0, -1, GFXGetDepth());
    // Both picture sets are loaded before the buttons are made: Poner needs them, and the size of
    // OK and NONE is read from m_Off.
    m_Bot.Cargar("Graficos\\botones\\General\\bot");
    m_Bot05.Cargar("Graficos\\botones\\General\\bot05");
    const CColor blanco(255, 255, 255);
    // OK and NONE are their picture's size, centred on the row of the group buttons: in a taller box
    // than their picture their captions sat low on its lower edge.
    const CTamano tamBoton = TamanoDe(m_Bot.m_Off, CTamano(95, 34));
    // Half the height left over from 34 goes above the button: a picture 24 high moves down (34 -
    // 24) / 2 = 5 pixels.
    const int yBoton = kYBotones + (34 - tamBoton.cy) / 2;
    m_Ok.Crear(this, CRectangulo(CPunto(41, yBoton), tamBoton), tx_MIXED::TX_OK, 0x800, kIdOk, blanco);
    ImagenesBotonGeneral(m_Ok, m_Bot);
    // The four levels are one radio group: the three groups, then none.
    for (int k = 0; k < 3; ++k) {
        m_aGrupos[k].Crear(this, CRectangulo(CPunto(167 + 41 * k, 128), CTamano(45, 37)), tx_MIXED::TX_SEG[k],
                           k == 0 ? 0x30800 : 0x20800, kIdNinguno + 1 + static_cast<uint32_t>(k), blanco);
        ImagenesBotonGeneral(m_aGrupos[k], m_Bot05);
    }
    m_Ninguno.Crear(this, CRectangulo(CPunto(314, yBoton), tamBoton), tx_MIXED::TX_NINGUNO, 0x20800, kIdNinguno,
                    blanco);
    ImagenesBotonGeneral(m_Ninguno, m_Bot);
    // The check starts on the player's present level; no player, or a level above 3, starts on
    // none.
    const int nivel = jugador && jugador->m_nNivelSeguro <= 3 ? jugador->m_nNivelSeguro : 0;
    BotonNivel(nivel).SetCheck(1, false);
    m_Panel.Crear(this, CRectangulo(50, 36, 402, 85), imagenes);
    m_Panel.Mostrar(jugador);
    return true;
}

void CDlgVentaSeguro::OnOk(CRORIridow*)
{
    // There is nothing left to save here, since OnNivel has already written each choice to the
    // player. Closing the popup doesn't undo a choice.
    EndModal(1);
}

void CDlgVentaSeguro::OnNivel(CRORIridow* control)
{
    // The ids run from kIdNinguno, so the difference is the level itself: 0 for none and 1 to 3
    // for the groups. Other ids are rejected before anything is written.
    const int nivel = static_cast<int>(control->GetId() - kIdNinguno);
    if (!m_pJugador || nivel < 0 || nivel > 3)
        return;
    m_pJugador->SetNivelSeguro(static_cast<uint8_t>(nivel));
    // The four checks are set by hand so that just the new level's stays on. The final Invalidate
    // is needed for the panel, because its player hasn't changed and Mostrar would do nothing.
    for (int k = 0; k <= 3; ++k)
        BotonNivel(k).SetCheck(k == nivel ? 1 : 0, false);
    Invalidate();
}

void CDlgVentaSeguro::PaintWindow(CGFXDrawContext& dc)
{
    DibujarFondo(dc, m_Fondo, CliRect(), CColor(28, 52, 92));
    dc.SetFont("helneb14");
    dc.SetColorFG(CColor(255, 255, 255));
    dc.Text(82, 12, tx_klbwinseguros::TX_CONTRATARANULAR);
    dc.SetFont("helneb10");
    dc.Text(155, 104, tx_klbwinseguros::TX_SELECCIONA);
    // Each group's title, its cover (the lower groups' lines first) and its premium for the player.
    static const int xTitulo[3] = {57, 195, 333};
    // The x positions for titles and premiums are listed by group, three columns side by side. The
    // cover lines start 8 pixels to the left of their title.
    static const int xPrima[3] = {48, 186, 322};
    const char* const titulos[3] = {tx_klbwinseguros::TX_GRUPO1, tx_klbwinseguros::TX_GRUPO2,
                                    tx_klbwinseguros::TX_GRUPO3};
    const char* const* const lineas[3] = {tx_MIXED::TX_SEG_GRUPO1, tx_MIXED::TX_SEG_GRUPO2, tx_MIXED::TX_SEG_GRUPO3};
    dc.SetFont("Ascenda8");
    for (int k = 0; k < 3; ++k) {
        dc.SetColorFG(CColor(255, 255, 255));
        dc.Text(xTitulo[k], 178, titulos[k]);
        int y = 194;
        // Cover adds up: group 1 lists 3 lines, group 2 lists 6 and group 3 lists 9. In the last
        // column they run from y 194 to 194 + 8 * 14 = 306, above the premiums at 345.
        for (int g = 0; g <= k; ++g)
            for (int l = 0; l < 3; ++l, y += 14)
                dc.Text(xTitulo[k] - 8, y, lineas[g][l]);
        if (m_pJugador) {
            char texto[kTamTexto];
            // What the player would cost in group k + 1, whichever level he has now, so the three
            // prices can be compared before choosing.
            TextoDinero(texto, PrimaJugador(*m_pJugador, k + 1));
            dc.Text(xPrima[k], 345, texto);
        }
    }
}

// ---- the screen ---------------------------------------------------------------------------------

const GFXW_MSGMAP KLBWinSeguros::gfxwMsgMap = {&CKlbGFXDialogListas::gfxwMsgMap, kMapaSeguros};

KLBWinSeguros::~KLBWinSeguros()
{
    // Rows, buttons and panel hold pointers to m_Imagenes and to the frames, so they are closed
    // before those pictures are released.
    CerrarControles(m_Scroll, m_aFilas, m_Leyenda, m_Vista.m_Parametros, m_Vista.m_Calificacion, m_Panel,
                    m_Cabecera.m_Escudo, m_Cabecera.m_Fecha, m_Cabecera.m_TituloCompeticion);
    m_Imagenes.Liberar();
    for (CGFXSurface& s : m_aMarcos)
        s.Destroy();
    Close();
}

int KLBWinSeguros::Init(CRORIridow* padre, CEquipo* equipo, int)
{
    const int creado = CrearDialogo(padre, kIdPantalla, equipo);
    // With no club the dialog stays open but empty: the code below reads the squad through equipo.
    if (!creado || !equipo)
        return creado;
    m_pszAyuda = "ayuda\\seguros.htm";
    Titulo().PonerTexto(tx_klbwinseguros::TX_SEGUROS);
    m_Cabecera.Crear(this, equipo);
    AnadirPestanas(170, 64);
    AnadirLista(7, 76, 0, 0, 0);
    AnadirListaAPestanas(0, 0);

    // The pictures come before the rows, which are given m_Imagenes and the frames as they are
    // created. The dimmed masks are made from the loaded ones, so they follow CargarImagenes.
    m_Imagenes.Cargar();
    CargarImagenes(m_aMarcos, kMarcosSeguro, {kArribaAlfa, kAbajoAlfa});
    CopiaAtenuada(m_ArribaAlfaOff, m_aMarcos[kArribaAlfa], kNivelMascaraOff);
    CopiaAtenuada(m_AbajoAlfaOff, m_aMarcos[kAbajoAlfa], kNivelMascaraOff);

    const int n = static_cast<int>(equipo->m_aPlantilla.GetNum());
    // There are never more row controls than players or than kFilas. The list itself takes the
    // whole squad further down, and the scroll bar reaches the rest.
    const int filas = n < kFilas ? n : kFilas;
    for (int i = 0; i < filas; ++i) {
        CFilaSeguro& f = m_aFilas[i];
        // A row that couldn't be created is skipped; NumFilasCreadas and ActualizarVista therefore
        // test IsCreated and don't count on an unbroken run.
        if (!CrearFilaLista(f, this, 7, 95, 590, i, kPrimeraFila + i))
            continue;
        f.SetFont("helneb9", false);
        f.m_bColores = 1;
        f.m_pImagenes = &m_Imagenes;
        // The first and last rows have their own frames and masks; the middle ones no mask.
        const bool primera = i == 0, ultima = i == filas - 1 && i != 0;
        CGFXSurface& on = m_aMarcos[primera ? kArribaOn : ultima ? kAbajoOn : kCentroOn];
        CGFXSurface& off = m_aMarcos[primera ? kArribaOff : ultima ? kAbajoOff : kCentroOff];
        CGFXSurface* alfaOn = primera ? &m_aMarcos[kArribaAlfa] : ultima ? &m_aMarcos[kAbajoAlfa] : nullptr;
        CGFXSurface* alfaOff = primera ? &m_ArribaAlfaOff : ultima ? &m_AbajoAlfaOff : nullptr;
        // A mask that failed to load is passed as null, like that of a middle row, and not as an
        // empty surface.
        if (alfaOn && alfaOn->IsEmpty())
            alfaOn = nullptr;
        if (alfaOff && alfaOff->IsEmpty())
            alfaOff = nullptr;
        PonerImagenesBoton(f, off, alfaOff, on, alfaOn);
        f.PonerLista(GetLista(0));
        CBotonSeguro& b = f.Boton();
        // The button belongs to the row, so its position is relative to it. Its id advances with i
        // like the row's, inside the range mapped to OnBoton.
        b.Create(&f, CRectangulo(CPunto(466, 0), CTamano(24, 17)), "", 0x800, kIdPrimerBoton + i);
        b.Poner(&f, &m_Imagenes);
        AnadirColumna(&f, 0);
    }
    // The legend goes right under the last row, so it moves up for a short squad: 10 rows put it
    // at 95 + 180 = 275.
    m_Leyenda.Crear(this, CPunto(7, 95 + 18 * filas));

    m_Vista.Crear(this, CRectangulo(CPunto(370, 527), CTamano(86, 34)), CRectangulo(CPunto(458, 527), CTamano(86, 34)),
                  kIdParametros, kIdCalificacion);

    // Runs after the rows have been tied to the list as its columns. Empty places in the squad are
    // left out.
    for (int i = 0; i < n; ++i)
        if (CJugador* j = equipo->GetJugador(i))
            AnadirFila(j, 0);
    MostrarListaConBarra(m_Scroll, CRectangulo(602, 93, 616, 494), kIdScroll, kFilas, kFilas);
    m_Panel.Crear(this, CRectangulo(5, 520, 357, 569), &m_Imagenes);
    // Comes last because the buttons are enabled according to the players that the list has put in
    // the rows.
    ActualizarVista();
    return creado;
}

int KLBWinSeguros::NumFilasCreadas() const
{
    int n = 0;
    for (const CFilaSeguro& f : m_aFilas)
        if (f.IsCreated())
            ++n;
    return n;
}

void KLBWinSeguros::ActualizarVista()
{
    for (CFilaSeguro& f : m_aFilas) {
        if (!f.IsCreated())
            continue;
        const CJugador* j = f.GetJugador();
        // Has to run again whenever the rows change players, or a button would keep the state of
        // the one shown before. Rows without a player are disabled too.
        f.Boton().Enable(j && !j->EstaLesionado());
    }
}

CJugador* KLBWinSeguros::JugadorDe(CRORIridow* control) const
{
    // Accepts a row or its button, the two kinds of control that report the pointer; for other
    // controls the result is null, which empties the panel.
    if (auto* b = dynamic_cast<CBotonSeguro*>(control))
        return b->GetJugador();
    if (auto* f = dynamic_cast<CFilaSeguro*>(control))
        return f->GetJugador();
    return nullptr;
}

void KLBWinSeguros::OnBoton(CRORIridow* control)
{
    CJugador* j = JugadorDe(control);
    if (!j || j->EstaLesionado())
        return;
    auto* dlg = NuevoObjeto<CDlgVentaSeguro>();
    // On success the dialog is handed to EjecutarPopup and not touched here again; it is deleted
    // here only if it could not be created.
    if (dlg->Crear(this, j, &m_Imagenes))
        CKlbGFXPopup::EjecutarPopup(dlg, this);
    else
        delete dlg;
    // The popup may have changed the player's level, which shows in the row, its arrow and the
    // panel.
    Invalidate();
}

void KLBWinSeguros::OnEntrar(CRORIridow* control)
{
    m_Panel.Mostrar(JugadorDe(control));
}

void KLBWinSeguros::OnSalir(CRORIridow*)
{
    m_Panel.Mostrar(nullptr);
}

void KLBWinSeguros::OnVistaFilas(CRORIridow* control)
{
    m_Vista.Elegir(control, m_aFilas);
}

void KLBWinSeguros::OnScroll(CRORIridow*)
{
    // The rows get their new players first; only then can ActualizarVista judge who is injured.
    SeguirBarraLista(*this, m_Scroll);
    ActualizarVista();
}
