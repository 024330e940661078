// The player card's training page: day lines, the chosen day's three sessions, TRAINERS.
#include "screens/club/playercard/klbwinfichajentrenamiento.h"

#include <algorithm>
#include <cstdio>

#include "app/graficosglobales.h"
#include "club/entrenamientoclub.h"
#include "core/jugador.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/club/playercard/klbwinfichajfisio.h"
#include "screens/imagenesboton.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwinfichaj_entrenar.h"

namespace {

// The day lines' tops (page coordinates), Monday first.
constexpr int kYDia[CPaginaEntrenamiento::kNumDias] = {14, 42, 70, 98, 126, 155, 184};
// Day line rectangles are this tall. The tops in kYDia are 28 or 29 apart, so neighbouring lines
// never overlap.
constexpr int kAltoDia = 13;
constexpr int kXLetraDia = 42;
// The lefts are 69 apart, so a 65 wide picture leaves a gap of 4 before the next one. The first
// left also places the circles picture in the page's PaintWindow.
constexpr int kXSesion[CPaginaEntrenamiento::kSesionesDia] = {266, 335, 404};
constexpr int kYSesion = 67;
constexpr int kTamSesion = 65;  // without the mask's size

}  // namespace

// Paints the line picture through its mask, lit or unlit by the button's check state, then the
// caption in two pieces so that the initial can have its own colour. Without a page only the
// caption is drawn.
void CBotonDiaEntrenamiento::PaintWindow(CGFXDrawContext& dc)
{
    if (m_pPagina) {
        const bool lit = (GetState() & GFX_BOTON_MARCADO) != 0;
        DibujarConMascara(dc, lit ? m_pPagina->LineaEncendida() : m_pPagina->LineaApagada(),
                           m_pPagina->MascaraLinea(), 0, 0);
    }
    const char* texto = GetText();
    if (!texto || !*texto)
        return;
    dc.SetFont("helneb11");
    const char primera[2] = {texto[0], '\0'};
    // The whole line's height: the line picture is only a little taller than the font.
    const int abajo = Height();
    // The first letter white and the rest black where the line's picture lets them read; else each
    // part takes black or white by what lies beneath it.
    const CGFXFontInfo* fuente = dc.GetFont();
    // The initial's width decides where the rest begins. With the fallback of 7, the letter takes
    // x 42 to 49 and the rest starts at 50, one pixel clear of it.
    const int ancho = fuente ? fuente->CharWidth(static_cast<unsigned char>(texto[0])) : 7;
    const CRectangulo letra(kXLetraDia, 0, kXLetraDia + ancho, abajo);
    dc.SetColorFG(dc.ColorLegible(letra, CColor(255, 255, 255)));
    dc.Text(CRectangulo(kXLetraDia, 0, Width(), abajo), primera, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    const CRectangulo resto(kXLetraDia + ancho + 1, 0, Width(), abajo);
    // The colour test covers just the part of the line under the text, cut at the button's right
    // edge. Without font data it runs to that edge.
    const int finResto = std::min(Width(), resto.left + (fuente ? fuente->TextWidth(texto + 1) : Width()));
    dc.SetColorFG(dc.ColorLegible(CRectangulo(resto.left, 0, finResto, abajo), CColor(0, 0, 0)));
    dc.Text(resto, texto + 1, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
}

void CBotonPlanEntrenamiento::PaintWindow(CGFXDrawContext& dc)
{
    if (!m_pPagina)
        return;
    // The button's data is the session's index in the week, set by ElegirDia. The picture is
    // looked up at every paint, so a changed plan shows on the next repaint.
    const CGFXSurface& img = m_pPagina->Imagen(m_pPagina->ImagenSesion(static_cast<int>(GetData())));
    DibujarConMascara(dc, img, m_pPagina->MascaraImagenes(), 0, 0);
}

CPaginaEntrenamiento::~CPaginaEntrenamiento()
{
    Close();
}

// Maps a session of the week to an index into the picture array. Picture 0 stands for no plan, no
// player, no assignment in that session or a code beyond the loaded pictures, so the result is
// always a valid index.
int CPaginaEntrenamiento::ImagenSesion(int sesion) const
{
    if (!m_pPlan || !m_pJugador || !m_pPlan->ContarAsignaciones(m_pJugador->m_nId, sesion))
        return 0;
    const uint32_t codigo = m_pPlan->GetEjercicioJugador(m_pJugador->m_nId, sesion);
    return codigo < static_cast<uint32_t>(kNumImagenes) ? static_cast<int>(codigo) : 0;
}

void CPaginaEntrenamiento::CargarImagenes()
{
    const int prof = GFXGetDepth();
    m_LineaOn.Create("Graficos\\FICHAJ\\lineas_negras_ON.bmp", 0, -1, prof);
    m_LineaAlfa.CreateAlpha("Graficos\\FICHAJ\\lineas_negras_alpha.bmp");
    m_LineaOff.Create("Graficos\\FICHAJ\\lineas_negras.bmp", 0, -1, prof);
    m_Semicirculo.Create("Graficos\\FICHAJ\\semicirculo.bmp", 0, -1, prof);
    CargarConMascara(m_Circulos, m_CirculosAlfa, "Graficos\\FICHAJ\\circulos");
    m_Bot.Cargar("Graficos\\botones\\General\\bot02");
    for (int i = 0; i < kNumImagenes; ++i) {
        char ruta[64];
        // The array joins two numbered series: index 15 loads jc_15.bmp, index 16 loads ep_00.bmp
        // and index 18 loads ep_02.bmp. Exercise codes index it directly, so the order must match
        // them.
        if (i < 16)
            std::snprintf(ruta, sizeof ruta, "Graficos\\Entrenamiento\\jc_%02d.bmp", i);
        else
            std::snprintf(ruta, sizeof ruta, "Graficos\\Entrenamiento\\ep_%02d.bmp", i - 16);
        m_aImagenes[i].Create(ruta, 0, -1, prof);
    }
    m_MascaraImagenes.CreateAlpha("Graficos\\Entrenamiento\\jc_Alpha.bmp");
}

int CPaginaEntrenamiento::Crear(CRORIridow* ficha, const CRectangulo& rc, CGFXStaticControl* titulo,
                                const CJugador* jugador, CEntrenamientoClub* plan)
{
    const int r = Create(ficha, rc, tx_MIXED::TX_ENTRENAMIENTO, 0x800, 0);
    if (!r)
        return r;
    // Both are kept as plain pointers and read again while painting, so they must stay valid for
    // as long as the page can be drawn.
    m_pJugador = jugador;
    m_pPlan = plan;
    m_nDia = 0;
    if (titulo && ficha)
        PonerTituloPaginaFicha(*titulo, ficha, tx_MIXED::TX_ENTRENAMIENTO, 0x820);
    // Must come before the controls, whose sizes are taken from the loaded pictures.
    CargarImagenes();

    const int anchoLinea = m_LineaOff.IsEmpty() ? 250 : m_LineaOff.Width();
    for (int d = 0; d < kNumDias; ++d) {
        CBotonDiaEntrenamiento& b = m_aDias[d];
        b.PonerPagina(this);
        b.Create(this, CRectangulo(0, kYDia[d], anchoLinea, kYDia[d] + kAltoDia),
                 tx_klbwinfichaj_entrenar::CKLBWinEntrenamientoSection_m_szDia[d], d == 0 ? 0x230820 : 0x220820,
                 kIdPrimerDia + static_cast<uint32_t>(d));
    }

    const auto [anchoBot, altoBot] = TamanoDe(m_Bot.m_On, CTamano(95, 34));
    m_Entrenadores.Crear(this, CRectangulo(503, 8, 503 + anchoBot, 8 + altoBot), tx_MIXED::TX_ENTRENADORES, 0x800,
                         kIdEntrenadores, CColor(255, 255, 255));
    m_Bot.Poner(m_Entrenadores);

    const int anchoSesion = m_MascaraImagenes.IsEmpty() ? kTamSesion : m_MascaraImagenes.Width();
    const int altoSesion = m_MascaraImagenes.IsEmpty() ? kTamSesion : m_MascaraImagenes.Height();
    for (int i = 0; i < kSesionesDia; ++i) {
        CBotonPlanEntrenamiento& b = m_aSesiones[i];
        b.PonerPagina(this);
        b.Create(this, CRectangulo(kXSesion[i], kYSesion, kXSesion[i] + anchoSesion, kYSesion + altoSesion), "", 0x800,
                 kIdPrimeraSesion + static_cast<uint32_t>(i));
    }
    // Gives the session buttons their first indices and checks the first day, so it has to follow
    // the creation of both groups.
    ElegirDia(0);
    return r;
}

void CPaginaEntrenamiento::ElegirDia(int dia)
{
    // A day outside the week is ignored and the current choice stays.
    if (dia < 0 || dia >= kNumDias)
        return;
    m_nDia = dia;
    for (int d = 0; d < kNumDias; ++d)
        if (m_aDias[d].IsCreated())
            m_aDias[d].SetCheck(d == dia ? 1 : 0);
    for (int i = 0; i < kSesionesDia; ++i) {
        // Sessions are numbered through the week, three to a day: day 2 gives its buttons 6, 7 and
        // 8. ImagenSesion expects this numbering.
        m_aSesiones[i].SetData(static_cast<uintptr_t>(kSesionesDia * dia + i));
        if (m_aSesiones[i].IsCreated())
            m_aSesiones[i].Invalidate();
    }
    Invalidate();
}

void CPaginaEntrenamiento::Close()
{
    // The child controls are closed before the page window that holds them.
    for (CBotonPlanEntrenamiento& b : m_aSesiones)
        b.Close();
    for (CBotonDiaEntrenamiento& b : m_aDias)
        b.Close();
    m_Entrenadores.Close();
    CRORIridow::Close();
}

void CPaginaEntrenamiento::PaintWindow(CGFXDrawContext& dc)
{
    if (!m_Semicirculo.IsEmpty())
        dc.DrawBitmap(m_Semicirculo, 395, 2);
    // Drawn from the first session button's corner, so it moves with the buttons if those
    // constants change, while the semicircle above has its own fixed position.
    DibujarConMascara(dc, m_Circulos, m_CirculosAlfa, kXSesion[0], kYSesion);
}
