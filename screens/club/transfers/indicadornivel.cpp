// The job search's season-level gauge and its zoomed scale.
#include "screens/club/transfers/indicadornivel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/graficosglobales.h"
#include "core/contexto.h"
#include "core/enlaceclub.h"
#include "core/entrenador.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "core/opciones.h"
#include "core/partido.h"
#include "online/partida.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/imagenesboton.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_KLBWinficharentranador.h"

namespace {

constexpr const char* kCarpetaIndicador = "graficos\\entrenadores\\";

bool CargarIndicador(CGFXSurface& s, const char* nombre)
{
    // The folder's 22 characters and the longest name passed here, 21, fit well; snprintf would
    // cut a longer path rather than overrun the buffer.
    char ruta[128];
    std::snprintf(ruta, sizeof ruta, "%s%s", kCarpetaIndicador, nombre);
    return s.Create(ruta, 0, -1, GFXGetDepth());
}

void CargarMascaraIndicador(CGFXSurface& s, const char* nombre)
{
    char ruta[128];
    std::snprintf(ruta, sizeof ruta, "%s%s", kCarpetaIndicador, nombre);
    s.CreateAlpha(ruta);
}

// An arrow window of the gauge: its picture through its mask, centred on `yCentro`.
void AbrirFlecha(CRORIridow& flecha, CRORIridow* padre, CGFXSurface& img, CGFXSurface& alfa, int x, int yCentro)
{
    const auto [ancho, alto] = TamanoDe(img, CTamano(16, 9));
    // A 9-pixel arrow centred on 300 covers rows 296 to 304, with its middle row on 300.
    const int y = yCentro - alto / 2;
    // The window is made even when its picture is missing, because Abrir places the caption from
    // its rectangle.
    flecha.Create(padre, CRectangulo(x, y, x + ancho, y + alto), "", 0, 0);
    if (!img.IsEmpty())
        flecha.SetImage(&img, SiHay(alfa), 0);
}

}  // namespace

// ---- the zoomed scale -------------------------------------------------------------------------

void CEscalaNivel::PaintWindow(CGFXDrawContext& dc)
{
    // All the figures and pictures belong to the gauge; without one there is nothing to paint.
    const CIndicadorNivel* ind = m_pIndicador;
    if (!ind)
        return;
    if (!ind->Transparencia().IsEmpty())
        dc.DrawBitmap(ind->Transparencia(), 0, 0);
    const int decimas = ind->GetDecimas();
    const CIndicadorNivel::SCambio& cambio = ind->GetCambio();
    // The bands, one row per tenth, each row from the gradient's row of its distance to the centre.
    for (int y = 0; y < kAlto; ++y) {
        // Rows count downwards while levels count upwards: a negative row is above the present
        // level, and 12 rows up is 1.2 more.
        const int fila = y - kCentro;
        const CIndicadorNivel::EBanda banda = CIndicadorNivel::Banda(fila, decimas, cambio);
        // The background stays visible in these rows.
        if (banda == CIndicadorNivel::kSinColor)
            continue;
        const CGFXSurface& g = ind->Gradiente(banda);
        const CRectangulo rc(kColorDesde, y, kColorHasta, y + 1);
        // Without the gradient picture the band is painted in a flat colour, so the scale can
        // still be read.
        if (g.IsEmpty()) {
            dc.FillRect(rc, banda == CIndicadorNivel::kRoja   ? CColor(200, 40, 40)
                            : banda == CIndicadorNivel::kVerde ? CColor(60, 170, 60)
                                                               : CColor(230, 200, 40));
            continue;
        }
        // The centre row has no colour, so the distance is at least 1 and the first coloured row
        // takes gradient row 0. Distances beyond the picture's height repeat its last row.
        const int origen = std::min(std::abs(fila) - 1, g.Height() - 1);
        dc.DrawBitmap(g, rc, CPunto(0, std::max(0, origen)));
    }
    // The scale picture repeats every 100 rows, shifted so that its marks stand on whole units.
    const CGFXSurface& escala = ind->Escalas();
    if (!escala.IsEmpty()) {
        const int periodo = 100;
        // The second remainder keeps the result from 0 to 99 even for a negative sum. If centre
        // plus tenths is 637, this gives 37 and the loop moves it to -63, so the first copy covers
        // the top edge. Multiples of ten from there are the rows Banda leaves uncoloured.
        int y0 = ((kCentro + decimas) % periodo + periodo) % periodo;
        while (y0 > 0)
            y0 -= periodo;
        for (int y = y0; y < kAlto; y += periodo)
            DibujarConMascara(dc, escala, ind->EscalasAlfa(), 0, y);
    }
    const CGFXSurface& flecha = ind->Flecha();
    if (!flecha.IsEmpty())
        DibujarConMascara(dc, flecha, ind->FlechaAlfa(), 0, kCentro - flecha.Height() / 2);
    // The level after a win above the yellow band and after a defeat below the red one.
    const float nivel = ind->GetNivel();
    // Below level 5 the two figures are left out.
    if (nivel >= 5.0f) {
        char texto[16];
        dc.SetFont("helncb12");
        dc.SetColorFG(CColor(255, 255, 255));
        // The change is in tenths, hence the division: 53.7 with a gain of 8 shows 54.5. The
        // result stops at 100, and the defeat's figure below stops at 0.
        std::snprintf(texto, sizeof texto, "%.1f", std::min(100.0f, nivel + cambio.ganancia / 10.0f));
        // One row per tenth, so this is the band's last row; the text box ends just above it.
        const int arriba = kCentro - cambio.ganancia;
        dc.Text(CRectangulo(kColorDesde, arriba - 13, kColorHasta, arriba - 1), texto, GFX_TXT_LLENO);
        std::snprintf(texto, sizeof texto, "%.1f", std::max(0.0f, nivel - cambio.perdida / 10.0f));
        const int abajo = kCentro + cambio.perdida;
        dc.Text(CRectangulo(kColorDesde, abajo + 1, kColorHasta, abajo + 13), texto, GFX_TXT_LLENO);
    }
}

// ---- the gauge --------------------------------------------------------------------------------

CIndicadorNivel::~CIndicadorNivel()
{
    // Within the destructor this runs the gauge's own Close, which also shuts the zoom windows.
    Close();
}

// Turns the two level changes into sizes in tenths. The defeat's change is expected negative, so
// its sign is reversed; a change in the unexpected direction becomes 0.
CIndicadorNivel::SCambio CIndicadorNivel::Cambio(float cambioVictoria, float cambioDerrota)
{
    auto decimas = [](float v) {
        // Clamped first and then cut, not rounded: a change of 0.85 is 8.5 tenths and counts as 8.
        const float d = std::clamp(v * 10.0f, 0.0f, static_cast<float>(kMaxCambio));
        return static_cast<int>(d);
    };
    SCambio c;
    c.ganancia = decimas(cambioVictoria);
    c.perdida = decimas(-cambioDerrota);
    return c;
}

// Row `fila` stands for the level `decimas - fila`. With 537 tenths, a gain of 8 and a loss of 12,
// row -8 is yellow and -9 has no colour, while row 12 is red and 13 is green.
CIndicadorNivel::EBanda CIndicadorNivel::Banda(int fila, int decimas, const SCambio& cambio)
{
    // The whole-unit test comes before the bands, so the marks cut through each colour: at 537
    // tenths, rows 7 and -3 stand for 530 and 540. Adding 10 keeps the remainder from being
    // negative.
    if (fila == 0 || ((decimas - fila) % 10 + 10) % 10 == 0)
        return kSinColor;
    if (fila > 0)
        return fila <= cambio.perdida ? kRoja : kVerde;
    return -fila <= cambio.ganancia ? kAmarilla : kSinColor;
}

// The bar has 4 pixels per unit, from 551 at level 0 up to 151 at level 100. Level 53.7 gives
// 214.8, cut to 214, so row 337.
int CIndicadorNivel::MarcaNivel(float nivel)
{
    return 551 - static_cast<int>(4.0f * std::clamp(nivel, 0.0f, 100.0f));
}

bool CIndicadorNivel::CambioPartido(const CEquipo& club, const CPartido& partido, SCambio& cambio)
{
    // On each false return the caller's `cambio` is left as it was.
    if (partido.m_nLocal != club.m_nId && partido.m_nVisitante != club.m_nId)
        return false;
    const uint32_t idRival = partido.m_nLocal == club.m_nId ? partido.m_nVisitante : partido.m_nLocal;
    const CEquipo* rival = CContextoJuego::m_pListaEquipos ? CContextoJuego::m_pListaEquipos->GetEquipo(idRival) : nullptr;
    if (!rival)
        return false;
    // As the coach's judgement after the match reckons it: by the rival's strength against his
    // club's, at home or away, and by the manager's difficulty.
    const int d = DiferenciaRival(rival->GetValorMedio(), club.GetValorMedio());
    // Home is decided by the ground, not by who is listed first: it must carry the club's stadium
    // id or the club's own id.
    const int casa = (partido.m_nEstadio == club.GetIdEstadio() || partido.m_nEstadio == club.m_nId) ? 1 : 0;
    // This difficulty holds when the hook or the options are absent.
    int dificultad = 1;
    if (EnlaceClub().m_pDificultadManager && CContextoJuego::m_pOpciones)
        dificultad = EnlaceClub().m_pDificultadManager(CContextoJuego::m_pOpciones->m_nManagerActual);
    // The second argument is 0 for the win and 2 for the defeat, in the order Cambio takes them.
    cambio = Cambio(DeltaPartido(casa, 0, d, dificultad), DeltaPartido(casa, 2, d, dificultad));
    return true;
}

bool CIndicadorNivel::CambioProximoPartido(const CEquipo& club, SCambio& cambio)
{
    const CNXDate* hoy = CContextoJuego::m_pFechaActual;
    if (!hoy)
        return false;
    CNXDate fecha;
    CPartido* partido = nullptr;
    CCompeticion* competicion = nullptr;
    // Both the result and the match pointer are checked, since the match is dereferenced next.
    if (!CPartidaOnline::ProximoPartidoEquipo(club.m_nId, *hoy, fecha, partido, competicion) || !partido)
        return false;
    return CambioPartido(club, *partido, cambio);
}

bool CIndicadorNivel::Crear(CRORIridow* pantalla, int x, int y)
{
    // The pictures are loaded once, after the window exists, and not at each opening.
    if (!Create(pantalla, CRectangulo(x, y, x + kAncho, y + kAlto), "", 0, kId))
        return false;
    // The load results are not tested here; the painting and AbrirFlecha check for empty pictures
    // instead.
    CargarIndicador(m_Verde, "gradienteVerde.bmp");
    CargarIndicador(m_Rojo, "gradienteRojo.bmp");
    CargarIndicador(m_Amarillo, "gradienteAmarillo.bmp");
    CargarIndicador(m_Escalas, "escala.bmp");
    CargarMascaraIndicador(m_EscalasAlfa, "escala_alpha.bmp");
    CargarIndicador(m_Flecha, "flecha.bmp");
    CargarMascaraIndicador(m_FlechaAlfa, "flecha_alpha.bmp");
    CargarIndicador(m_Max, "flechaMax.bmp");
    CargarMascaraIndicador(m_MaxAlfa, "flechaMax_alpha.bmp");
    CargarIndicador(m_Min, "flechaMin.bmp");
    CargarMascaraIndicador(m_MinAlfa, "flechaMin_alpha.bmp");
    CargarIndicador(m_Transparencia, "transparencia.bmp");
    return true;
}

const CGFXSurface& CIndicadorNivel::Gradiente(EBanda banda) const
{
    switch (banda) {
    case kRoja: return m_Rojo;
    case kVerde: return m_Verde;
    // Also reached by kSinColor, which the scale's painting skips before asking for a gradient.
    default: return m_Amarillo;
    }
}

void CIndicadorNivel::Close()
{
    // The zoom windows are children of the screen, not of the gauge, so closing the gauge's window
    // alone would leave them standing.
    Cerrar();
    CRORIridow::Close();
}

void CIndicadorNivel::GFXEvMouseIn(const CPunto&, uint32_t)
{
    Abrir();
}

void CIndicadorNivel::GFXEvMouseOut(const CPunto&, uint32_t)
{
    Cerrar();
}

// Opens the zoom and tells whether it is open: true if it already was, false without a screen, a
// coach or a next match to judge.
bool CIndicadorNivel::Abrir()
{
    CRORIridow* pantalla = GetParent();
    const CEntrenador* entrenador = m_pClub ? m_pClub->m_pEntrenador : nullptr;
    if (Abierto() || !pantalla || !entrenador)
        return Abierto();
    SCambio cambio;
    if (!CambioProximoPartido(*m_pClub, cambio))
        return false;
    // Change, level and tenths are set before the scale window is created, because its painting
    // reads them from the gauge.
    m_Cambio = cambio;
    m_fNivel = std::clamp(entrenador->m_fPuntuacion, 0.0f, 100.0f);
    // Rounded, so that a float a hair below a tenth does not drop to the one before.
    m_nDecimas = static_cast<int>(std::lround(m_fNivel * 10.0f));
    const int marca = MarcaNivel(m_fNivel);
    // The scale centred on the level's mark, kept on the screen at the ends of the bar.
    const int alturaPantalla = pantalla->Height() > 0 ? pantalla->Height() : 600;
    // The inner maximum keeps the upper limit from going below 0 on a screen shorter than the
    // scale, as std::clamp requires. When the limits apply, the scale's centre leaves the mark.
    const int arriba = std::clamp(marca - CEscalaNivel::kCentro, 0, std::max(0, alturaPantalla - CEscalaNivel::kAlto));
    // The scale must know its gauge before its first paint.
    m_Escala.Poner(this);
    m_Escala.Create(pantalla, CRectangulo(kXEscala, arriba, kXEscala + CEscalaNivel::kAncho, arriba + CEscalaNivel::kAlto),
                    "", 0, 0);
    const int xFlechas = CEscalaNivel::kAncho + kSeparacionFlechas;
    // The arrows stand one pixel per tenth from the mark, the zoomed scale's measure and not the
    // bar's 4 pixels per unit. A gain is subtracted because higher levels lie higher on the
    // screen.
    AbrirFlecha(m_FlechaMax, pantalla, m_Max, m_MaxAlfa, xFlechas, marca - m_Cambio.ganancia);
    AbrirFlecha(m_FlechaMin, pantalla, m_Min, m_MinAlfa, xFlechas, marca + m_Cambio.perdida);
    auto rotulo = [&](CGFXStaticControl& r, const CRORIridow& flecha, const char* texto, uint32_t color) {
        // The caption takes its place from the arrow's rectangle, so the arrows must be created
        // first.
        const CRectangulo& f = flecha.GetRect();
        const int x = f.right + 2;
        const int y = (f.top + f.bottom) / 2 - kAltoRotulo / 2;
        // On a plain dark ground: the captions stand over the screen's own texts.
        r.Create(pantalla, CRectangulo(x, y, x + kAnchoRotulo, y + kAltoRotulo), texto, 0x800, 0, CColor(color),
                 CColor(16, 28, 52));
        r.SetFont("helncb12", false);
    };
    rotulo(m_Incremento, m_FlechaMax, tx_KLBWinficharentranador::TX_INCREMENTO, kColorIncremento);
    rotulo(m_Decremento, m_FlechaMin, tx_KLBWinficharentranador::TX_DECREMENTO, kColorDecremento);
    return true;
}

// Closes the five windows Abrir creates. It also runs when the zoom was never opened, from Close
// and when the mouse leaves.
void CIndicadorNivel::Cerrar()
{
    m_Incremento.Close();
    m_Decremento.Close();
    m_FlechaMax.Close();
    m_FlechaMin.Close();
    m_Escala.Close();
}
