// The selector strips and their exchange with the owner page.
#include "screens/competitions/widgets/selectores.h"

#include <algorithm>
#include <cstdio>

#include "competitions/competicion.h"
#include "core/fecha.h"
#include "core/formato.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/competitions/widgets/paginasliga.h"
#include "screens/competitions/widgets/trofeocompeticion.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"

namespace {

constexpr const char* kSelectorCarpetaFlechas = "Graficos\\comps\\resultados copa del rey\\Ronda1-2-3\\";
constexpr int kSelectorPaisDesplazado = 36;
// Where a 592-pixel strip's caption starts: right of the emblem centred on the strip's left end.
constexpr int kSelectorTituloIzquierda = 42;
// The least room left of the emblem, between it and the screen's edge.
constexpr int kSelectorMargenEmblema = 4;
// The room a bar's word, set against the right of its field, keeps from the back arrow beside it.
constexpr int kSelectorMargenFlecha = 4;
// Between a bar's caption and the word beside it.
constexpr int kSelectorHuecoTitulo = 6;
// Where the standings' bar's back arrow starts.
constexpr int kBarraFlechaJornada = 233;
const CColor kSelectorColorTitulo(200, 220, 240);
const CColor kSelectorColorBlanco(255, 255, 255);

void SelectorCargar(CGFXSurface& imagen, CGFXSurface& mascara, const char* carpeta, const char* nombre)
{
    char ruta[256];
    std::snprintf(ruta, sizeof(ruta), "%s%s.bmp", carpeta, nombre);
    imagen.Create(ruta, 0, -1, GFXGetDepth());
    std::snprintf(ruta, sizeof(ruta), "%s%s_alpha.bmp", carpeta, nombre);
    mascara.CreateAlpha(ruta);
}

const GFXW_MSGMAP_ENTRY kSelectorEntradas[] = {
    GFXW_CLICK(CSelectorBase::kIdAnterior, CSelectorBase::Anterior),
    GFXW_CLICK(CSelectorBase::kIdSiguiente, CSelectorBase::Siguiente),
    {0, 0, 0, nullptr},
};

}  // namespace

const GFXW_MSGMAP CSelectorBase::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kSelectorEntradas};

// ---- the shared part ----------------------------------------------------------------------

void CSelectorBase::Mostrar(uint32_t v)
{
    m_nActual = v;
    char texto[256] = {};
    TextoValor(v, texto, sizeof(texto));
    m_valor.SetText(texto, false);
    AvisarPagina(v);
    ActualizarFlechas();
}

void CSelectorBase::ActualizarFlechas()
{
    // An arrow is on only where its click moves the value: a value past the maximum (a table before
    // any matchday is played, 1 of 0) left the next arrow on, and a click on it did nothing.
    const bool anterior = m_nActual > 1;
    const bool siguiente = m_nActual < m_nMaximo;
    if (m_anterior.IsEnabled() != anterior)
        m_anterior.Enable(anterior, true);
    if (m_siguiente.IsEnabled() != siguiente)
        m_siguiente.Enable(siguiente, true);
}

void CSelectorBase::Anterior(CRORIridow*)
{
    if (m_nActual <= 1)
        return;
    MostrarPaso(m_nActual - 1);
    if (CGFXMainWindow::pMainWnd)
        CGFXMainWindow::pMainWnd->SetOpenMode(4);
}

void CSelectorBase::Siguiente(CRORIridow*)
{
    if (m_nActual >= m_nMaximo)
        return;
    MostrarPaso(m_nActual + 1);
    if (CGFXMainWindow::pMainWnd)
        CGFXMainWindow::pMainWnd->SetOpenMode(4);
}

void CSelectorBase::Limitar(uint32_t m)
{
    if (m_nActual > m)
        MostrarPaso(m);
    m_nMaximo = m;
    ActualizarFlechas();
}

bool CSelectorBase::CrearEtiqueta(CGFXStaticControl& e, const CRectangulo& rc, const char* texto, uint32_t estilo,
                                  const char* fuente, CColor color, bool atributoCero)
{
    if (!e.Create(this, rc, texto, estilo, 0, color))
        return false;
    e.SetFont(fuente, false);
    if (atributoCero)
        e.SetImageBytes(0, e.GetImageByte(1));
    return true;
}

bool CSelectorBase::CrearFlechas(const CRectangulo& rcAnterior, const CRectangulo& rcSiguiente)
{
    SelectorCargar(m_anteriorOff, m_anteriorOffMascara, kSelectorCarpetaFlechas, "fle_izq_off");
    SelectorCargar(m_anteriorOn, m_anteriorOnMascara, kSelectorCarpetaFlechas, "fle_izq_on");
    SelectorCargar(m_siguienteOff, m_siguienteOffMascara, kSelectorCarpetaFlechas, "fle_der_off");
    SelectorCargar(m_siguienteOn, m_siguienteOnMascara, kSelectorCarpetaFlechas, "fle_der_on");
    if (!m_anterior.Create(this, rcAnterior, "", 0x800, kIdAnterior))
        return false;
    if (!m_siguiente.Create(this, rcSiguiente, "", 0x800, kIdSiguiente))
        return false;
    m_anterior.SetImage(&m_anteriorOff, SiHay(m_anteriorOffMascara), 0, 0, 50, 0);
    m_anterior.SetImage(&m_anteriorOn, SiHay(m_anteriorOnMascara), 1, 0, 50, 0);
    m_siguiente.SetImage(&m_siguienteOff, SiHay(m_siguienteOffMascara), 0, 0, 50, 0);
    m_siguiente.SetImage(&m_siguienteOn, SiHay(m_siguienteOnMascara), 1, 0, 50, 0);
    m_anterior.SetImageBytes(128, m_anterior.GetImageByte(1));
    m_siguiente.SetImageBytes(128, m_siguiente.GetImageByte(1));
    // An arrow that is off is drawn faint (its picture through a third of its mask): drawn as an arrow
    // that is on, it looked clickable and its click did nothing.
    if (MascaraApagada(m_anteriorApagadoMascara, m_anteriorOffMascara))
        m_anterior.SetImage(&m_anteriorOff, &m_anteriorApagadoMascara, 4, 0, 50, 0);
    if (MascaraApagada(m_siguienteApagadoMascara, m_siguienteOffMascara))
        m_siguiente.SetImage(&m_siguienteOff, &m_siguienteApagadoMascara, 4, 0, 50, 0);
    return true;
}

bool CSelectorBase::MascaraApagada(CGFXSurface& apagada, const CGFXSurface& mascara)
{
    if (mascara.IsEmpty() || mascara.Depth() != 8 || !apagada.Create(mascara))
        return false;
    for (int y = 0; y < apagada.Height(); ++y)
        for (int x = 0; x < apagada.Width(); ++x) {
            const int g = static_cast<int>(mascara.GetPixel(x, y) & 0xFF) / 3;
            apagada.SetPixel(x, y, CColor(g, g, g));
        }
    return true;
}

void CSelectorBase::FechaTexto(const CNXDate& fecha, char* texto, int tam)
{
    if (tam > 0)
        fecha.FormatearCorto(texto, static_cast<size_t>(tam));
}

// ---- the 592-pixel strips ------------------------------------------------------------------

bool CSelectorResultadosBase::CrearTira(CRORIridow* padre, int x, int y, CPaginaJornada* pagina, uint32_t primero,
                                        uint32_t maximo, const char* titulo, bool conJornada)
{
    CCompeticion* competicion = pagina ? pagina->GetCompeticion() : nullptr;
    const char* emblema = RutaEmblemaResultados(competicion);
    if (!emblema)
        emblema = "";
    // The emblem is centred on the strip's left end: a strip so near the screen's left edge that the
    // emblem would be cut there moves right, emblem and all, by as much as it lacks.
    if (*emblema) {
        CGFXSurface medida;
        if (medida.Create(emblema, 0, -1, GFXGetDepth()))
            x = std::max(x, medida.Width() / 2 + kSelectorMargenEmblema);
    }
    if (!Create(padre, CRectangulo(x - 10, y - 14, x - 10 + 592, y - 14 + 19), "", 0x800, 0))
        return false;
    // Texts are drawn centred in their fields: with the matchday the caption, the word "matchday" before the
    // back arrow and the number between the arrows each keep a field of their own, so none runs into another.
    // The caption stands right of the competition's emblem, which overlaps the strip's left end; a long
    // name takes a narrower face rather than running under it.
    const CRectangulo rcTitulo(kSelectorTituloIzquierda, 3, conJornada ? 196 : 226, 16);
    if (!CrearEtiqueta(m_titulo, rcTitulo, titulo, 0x800,
                       GFXFuenteQueCabe({"helneb11", "helneb10", "helneb9", "helncb10", "helncb9", "helncb8"},
                                        titulo ? titulo : "", rcTitulo.Width() - 4),
                       kSelectorColorTitulo, false))
        return false;
    if (conJornada) {
        // On the dark bar: the word in the caption's colour, the number white.
        if (!CrearEtiqueta(m_segunda, CRectangulo(196, 3, 282, 16), tx_MIXED::TX_JORNADA, 0x800, "helcb11",
                           kSelectorColorTitulo, true))
            return false;
        // The number centred between the arrows: set at the left it stood against the back arrow.
        if (!CrearEtiqueta(m_valor, CRectangulo(303, 3, 365, 16), "", 0x800, "helneb11", kSelectorColorBlanco, false))
            return false;
    } else if (!CrearEtiqueta(m_valor, CRectangulo(286, 3, 376, 16), "", 0x800, "helcb11", kSelectorColorBlanco, true)) {
        return false;
    }
    m_titulo.SetStyle(m_titulo.GetStyle() | 8);
    m_valor.SetStyle(m_valor.GetStyle() | 8);
    SelectorCargar(m_fondo, m_fondoMascara, kSelectorCarpetaFlechas, "barra_arriba");
    // The date's arrows stand just outside its field: a date ran under both. Each is as wide and tall
    // as its picture, which a narrower button cut at its tip.
    const bool flechas = conJornada ? CrearFlechas(CRectangulo(282, 0, 303, 19), CRectangulo(365, 0, 386, 19))
                                    : CrearFlechas(CRectangulo(265, 0, 286, 19), CRectangulo(376, 0, 397, 19));
    if (!flechas)
        return false;
    m_emblema.CrearCentrada(padre, x, y - 10, emblema);
    m_siguiente.MoveToTop(true);
    m_anterior.MoveToTop(true);
    SetImage(&m_fondo, SiHay(m_fondoMascara), 0, 0, 50, 0);
    m_nMaximo = maximo;
    m_pPagina = pagina;
    Mostrar(primero);
    return true;
}

void CSelectorResultadosBase::AvisarPagina(uint32_t v)
{
    if (m_pPagina)
        m_pPagina->PonerJornada(v);
}

bool CSelectorJornada::Crear(CRORIridow* padre, int x, int y, CPaginaJornada* pagina, uint32_t primero,
                             uint32_t maximo, const char* titulo)
{
    return CrearTira(padre, x, y, pagina, primero, maximo, titulo, true);
}

void CSelectorJornada::TextoValor(uint32_t v, char* texto, int tam)
{
    std::snprintf(texto, static_cast<size_t>(tam), "%u", v);
}

bool CSelectorFecha::Crear(CRORIridow* padre, int x, int y, CPaginaJornada* pagina, uint32_t primero,
                           uint32_t maximo, const char* titulo)
{
    return CrearTira(padre, x, y, pagina, primero, maximo, titulo, false);
}

void CSelectorFecha::TextoValor(uint32_t v, char* texto, int tam)
{
    FechaTexto(m_pPagina ? m_pPagina->FechaJornada(v) : CNXDate(), texto, tam);
}

// ---- the 333-pixel bars ------------------------------------------------------------------------

bool CBarraBase::CrearBarra(CRORIridow* padre, int x, int y, const char* titulo, CPaginaClasificacion* pagina,
                            uint32_t primero, uint32_t maximo, bool dia)
{
    CCompeticion* competicion = pagina ? pagina->GetCompeticion() : nullptr;
    if (competicion && competicion->GetDescriptor().m_nPais == kSelectorPaisDesplazado)
        x += 8;
    if (!Create(padre, CRectangulo(x, y, x + 333, y + 19), "", 0x800, 0))
        return false;
    if (dia)
        SelectorCargar(m_fondo, m_fondoMascara, "Graficos\\barras_arriba\\", "barra_arriba10");
    else
        SelectorCargar(m_fondo, m_fondoMascara, "Graficos\\comps\\clasificacion primera division\\", "barra_arriba04");
    SetImage(&m_fondo, SiHay(m_fondoMascara), 0, 0, 50, 0);
    // The word ("Matchday", "Day") and the value first: the caption ends a gap short of where the
    // word's letters start ("LEAGUE - 2nd DIVISION B" ran into "Matchday"), and a long caption
    // ("CHAMPIONNAT - 3e DIVISION") takes a smaller face rather than be cut at it.
    if (dia) {
        char diaTexto[kTamTexto];
        Capitalizar(diaTexto, tx_MIXED::TX_DIA);
        if (!CrearEtiqueta(m_segunda, CRectangulo(130, 1, 206, 18), diaTexto, 0x800, "helneb11",
                           kSelectorColorTitulo, false) ||
            !CrearEtiqueta(m_valor, CRectangulo(212, 1, 278, 18), "", 0x800, "helncb10", kSelectorColorBlanco, false))
            return false;
    } else if (!CrearEtiqueta(m_segunda, CRectangulo(156, 0, kBarraFlechaJornada - kSelectorMargenFlecha, 17),
                              tx_MIXED::TX_JORNADA, 0x840, "helneb11", kSelectorColorTitulo, false) ||
               !CrearEtiqueta(m_valor, CRectangulo(252, 0, 275, 17), "", 0x800, "helneb11", kSelectorColorBlanco,
                              true)) {
        return false;
    }
    const CRectangulo rcPalabra = m_segunda.GetRect();
    const int anchoPalabra = m_segunda.GetFont() ? m_segunda.GetFont()->TextWidth(m_segunda.GetText()) : 0;
    // Centred in its field on the date bar, against its right edge on the standings' bar.
    const int inicioPalabra = dia ? rcPalabra.left + (rcPalabra.Width() - anchoPalabra) / 2
                                  : rcPalabra.right - m_segunda.GetMargin() - anchoPalabra;
    const CRectangulo rcTitulo(8, 1, std::min(dia ? 155 : 178, inicioPalabra - kSelectorHuecoTitulo), 18);
    const char* fuenteTitulo =
        GFXFuenteQueCabe({"helneb11", "helneb10", "helneb9", "helncb10", "helncb9", "helncb8"}, titulo ? titulo : "",
                         rcTitulo.Width() - 4);
    if (!CrearEtiqueta(m_titulo, rcTitulo, titulo, 0x820, fuenteTitulo, kSelectorColorTitulo, false))
        return false;
    m_titulo.SetStyle(m_titulo.GetStyle() | 8);
    m_valor.SetStyle(m_valor.GetStyle() | 8);
    const bool flechas = dia ? CrearFlechas(CRectangulo(197, 0, 218, 19), CRectangulo(273, 0, 294, 19))
                             : CrearFlechas(CRectangulo(kBarraFlechaJornada, 0, kBarraFlechaJornada + 21, 19),
                                            CRectangulo(275, 0, 296, 19));
    if (!flechas)
        return false;
    m_pPagina = pagina;
    m_nMaximo = maximo;
    MostrarPaso(primero);
    return true;
}

void CBarraBase::AvisarPagina(uint32_t v)
{
    if (m_pPagina)
        m_pPagina->PonerJornada(v);
}

bool CBarraJornada::Crear(CRORIridow* padre, int x, int y, const char* titulo, CPaginaClasificacion* pagina,
                          uint32_t primero, uint32_t maximo)
{
    return CrearBarra(padre, x, y, titulo, pagina, primero, maximo, false);
}

void CBarraJornada::PonerJornada(uint32_t n, bool mediaTemporada)
{
    m_bMediaTemporada = mediaTemporada;
    Mostrar(n);
}

void CBarraJornada::TextoValor(uint32_t v, char* texto, int tam)
{
    std::snprintf(texto, static_cast<size_t>(tam), "%u", m_bMediaTemporada && v >= 20 ? v - 19 : v);
}

bool CSelectorDia::Crear(CRORIridow* padre, int x, int y, const char* titulo, CPaginaClasificacion* pagina,
                         uint32_t primero, uint32_t maximo)
{
    return CrearBarra(padre, x, y, titulo, pagina, primero, maximo, true);
}

void CSelectorDia::TextoValor(uint32_t v, char* texto, int tam)
{
    FechaTexto(m_pPagina ? m_pPagina->FechaJornada(v) : CNXDate(), texto, tam);
}
