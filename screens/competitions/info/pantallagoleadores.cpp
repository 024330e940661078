// The top scorers and goalkeepers screens: the layout, the matchday steps, the rows, the chart with its
// pinned players and the goal list of a clicked player.
#include "screens/competitions/info/pantallagoleadores.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <new>
#include <string>

#include "app/flujos.h"
#include "app/graficosglobales.h"
#include "app/pantallasonline.h"
#include "competitions/competicion.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "core/listajugadores.h"
#include "core/partido.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/competitions/ventanaclasificacion.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwinselecjug.h"
#include "texts/tx_pantallagoleadores.h"

namespace {

// Shows a competition's ranking of scorers or goalkeepers one matchday at a time, beside a chart
// of pinned players. Choosing a competition runs ElegirCompeticion, which has ConstruirRankings
// collect the played matchdays and their rankings; PonerJornada then picks one, and RellenarFilas
// copies the visible part into the rows. A click on a row goes back to the screen through
// JugadorPulsado, which pins the player to the armed series or opens his goal list. The chart
// reads its values straight from the screen's series vectors, so the two have to be changed
// together.
constexpr const char* kCarpetaGoleadores = "graficos\\clasificacion_goleadores\\";
constexpr const char* kCarpetaFlechas = "Graficos\\botones\\Flechas\\";
const CColor kColorCabeceras(150, 189, 210);
const CColor kColorValor(0x1E, 0x34, 0x62);

// Id 0 stands for no club and gives null, as does a game without a club list, so callers test the
// result before they use it.
CEquipo* EquipoGoleadores(uint32_t id)
{
    return id && CContextoJuego::m_pListaEquipos ? CContextoJuego::m_pListaEquipos->GetEquipo(static_cast<uint16_t>(id))
                                                 : nullptr;
}

CJugador* JugadorGoleadores(uint32_t id)
{
    return id && CContextoJuego::m_pListaJugadores ? CContextoJuego::m_pListaJugadores->GetJugador(id) : nullptr;
}

// Existe is asked before Buscar, so an id that the list does not hold gives null here.
CCompeticion* CompeticionGoleadores(uint32_t id)
{
    CListaCompeticiones* l = CContextoJuego::m_pListaCompeticiones;
    return l && l->Existe(static_cast<int32_t>(id)) ? l->Buscar(static_cast<int32_t>(id)) : nullptr;
}

// `destino` as `origen` at a little over a third of its brightness, each pixel's transparency kept;
// false (nothing made) without a 32-bit picture.
bool OscurecidaGol(const CGFXSurface& origen, CGFXSurface& destino)
{
    if (origen.IsEmpty() || origen.Depth() != 32 || !destino.Create(origen))
        return false;
    int paso = 0;
    uint8_t* bits = destino.Lock(&paso);
    for (int y = 0; y < destino.Height(); ++y) {
        // Rows are reached through the byte pitch that Lock reports, which need not equal the
        // width times four.
        auto* fila = reinterpret_cast<uint32_t*>(bits + static_cast<size_t>(y) * static_cast<size_t>(paso));
        for (int x = 0; x < destino.Width(); ++x) {
            const uint32_t c = fila[x];
            // Three eighths in whole numbers, taken channel by channel so that nothing spills into
            // the neighbouring one: 200 becomes 75 and 255 becomes 95.
            auto canal = [c](int desplazamiento) { return (((c >> desplazamiento) & 0xFFu) * 3u / 8u) << desplazamiento; };
            fila[x] = (c & 0xFF000000u) | canal(16) | canal(8) | canal(0);
        }
    }
    destino.Unlock();
    return true;
}

const GFXW_MSGMAP_ENTRY kMapaPantallaGoleadores[] = {
    GFXW_CLICK(CPantallaGoleadores::kIdSelectorRanking, CPantallaGoleadores::OnSelector),
    GFXW_CLICK(CPantallaGoleadores::kIdAnterior, CPantallaGoleadores::OnAnterior),
    GFXW_CLICK(CPantallaGoleadores::kIdSiguiente, CPantallaGoleadores::OnSiguiente),
    GFXW_CLICK(3, CPantallaGoleadores::OnSerie),
    GFXW_CLICKS(7, 8, CPantallaGoleadores::OnSerie),
    GFXW_CLICK(kResultadoAtras, CPantallaGoleadores::OnVolver),
    GFXW_SCROLL(CPantallaGoleadores::kIdScroll, CPantallaGoleadores::OnScroll),
    {0, 0, 0, nullptr},
};

}  // namespace

const GFXW_MSGMAP CPantallaGoleadores::gfxwMsgMap = {&CPantallaCompSelector::gfxwMsgMap, kMapaPantallaGoleadores};

// ---- the chart ----------------------------------------------------------------------------------------

CPunto CGraficoEvolucion::Punto(int j, int32_t v, float escala)
{
    // Matchdays lie 5 pixels apart, and a value of 1 sits on y = 198 with higher values above it.
    // At `escala` 1 a value of 10 on j = 2 is at (33, 153). At `escala` 2 it climbs half as far,
    // 22.5 cut to 22, so y is 176.
    return CPunto(23 + 5 * j, 198 - static_cast<int>(5.0f / escala * static_cast<float>(v - 1)));
}

// A value of 0 means nothing to show and breaks the curve. For {2, 3, 0, 4} the result is a line
// from j = 0 to 1, a dot at 1 and a dot at 3. Null values, no values or a scale of 0 or less give
// an empty list.
std::vector<CGraficoEvolucion::CTrazo> CGraficoEvolucion::Trazos(const int32_t* valores, int n, float escala)
{
    std::vector<CTrazo> trazos;
    if (!valores || n <= 0 || escala <= 0.0f)
        return trazos;
    auto punto = [&](int j) {
        const CPunto p = Punto(j, valores[j], escala);
        return CTrazo{false, p.x, p.y, p.x, p.y};
    };
    // A single value forms no pair, so the loop below would not draw it.
    if (n == 1) {
        if (valores[0] != 0)
            trazos.push_back(punto(0));
        return trazos;
    }
    for (int j = 0; j + 1 < n; ++j) {
        const int32_t a = valores[j], b = valores[j + 1];
        // A pair that starts above 36 is left out whole, its dot included. At `escala` 1 a value
        // of 36 already lies at y = 23.
        if (a > 36)
            continue;
        if (a != 0 && b != 0) {
            const CTrazo p = punto(j), q = punto(j + 1);
            trazos.push_back(CTrazo{true, p.x0, p.y0, q.x0, q.y0});
        } else if (a != 0) {
            trazos.push_back(punto(j));
        } else if (b != 0) {
            trazos.push_back(punto(j + 1));
        }
    }
    return trazos;
}

CColor CGraficoEvolucion::ColorSerie(int s)
{
    switch (s) {
    case 0: return CColor(0x00, 0xC8, 0x80);
    case 1: return CColor(0, 0, 0);
    default: return CColor(255, 255, 255);
    }
}

bool CGraficoEvolucion::Crear(CRORIridow* padre, const CRectangulo& rc, const char* imagen)
{
    m_Imagen.Create(imagen, 0, -1, GFXGetDepth());
    return Create(padre, rc, "", 0x800, 0) != 0;
}

// The chart keeps the pointer and copies nothing, so the array must stay alive and in place until
// the series is set again. A null array or a count of 0 or less empties the series, with count and
// pointer reset together so that painting finds them in agreement.
void CGraficoEvolucion::PonerSerie(int s, int n, const int32_t* valores)
{
    if (s < 0 || s >= kSeries)
        return;
    m_anCuenta[s] = valores ? std::max(n, 0) : 0;
    m_apValores[s] = m_anCuenta[s] ? valores : nullptr;
}

void CGraficoEvolucion::PaintWindow(CGFXDrawContext& dc)
{
    if (!m_Imagen.IsEmpty())
        dc.DrawBitmap(m_Imagen, 0, 0);
    // The hint appears while no series has values. A series made up of zeros counts as filled and
    // hides it, although it draws nothing.
    bool vacia = true;
    for (int s = 0; s < kSeries; ++s)
        vacia = vacia && m_anCuenta[s] == 0;
    if (vacia && m_pszAvisoVacio) {
        dc.SetFont("helneb10");
        dc.SetColorFG(CColor(255, 255, 255));
        dc.Text(CRectangulo(4, 4, kAncho - 4, kAlto - 4), m_pszAvisoVacio, GFX_TXT_LLENO);
    }
    for (int s = 0; s < kSeries; ++s)
        for (const CTrazo& t : Trazos(m_apValores[s], m_anCuenta[s], m_fEscala)) {
            if (t.m_bLinea)
                dc.Line(t.x0, t.y0, t.x1, t.y1, ColorSerie(s));
            else
                dc.FillRect(CRectangulo(t.x0, t.y0, t.x0 + 1, t.y0 + 1), ColorSerie(s));
        }
}

// ---- rows, legends and series buttons --------------------------------------------------------------

void CFilaGoleador::Poner(int32_t valor, uint32_t jugador, uint32_t equipo, CJugador* registro)
{
    // Player 0 marks an empty row: it is painted as a faint bar without text, and JugadorPulsado
    // ignores a click on it.
    m_nValor = valor;
    m_nJugador = jugador;
    m_nEquipo = equipo;
    SetJugador(registro);
    Invalidate(false);
}

void CFilaGoleador::GFXEvMouseLDown(const CPunto& pt, uint32_t teclas)
{
    // The base class handles the press before the screen is told, since JugadorPulsado may open
    // the goal window from inside this call.
    CBarraEmergente::GFXEvMouseLDown(pt, teclas);
    if (m_pDueno)
        m_pDueno->JugadorPulsado(m_nJugador);
}

void CFilaGoleador::GFXEvMouseIn(const CPunto& pt, uint32_t teclas)
{
    CBarraEmergente::GFXEvMouseIn(pt, teclas);
    // PaintWindow picks its picture by whether the pointer is over the row, so entering and
    // leaving both need a repaint.
    Invalidate(false);
}

void CFilaGoleador::GFXEvMouseOut(const CPunto& pt, uint32_t teclas)
{
    CBarraEmergente::GFXEvMouseOut(pt, teclas);
    Invalidate(false);
}

void CFilaGoleador::PaintWindow(CGFXDrawContext& dc)
{
    CGFXSurface* imagen = IsPointerOver() && m_pImagenOn ? m_pImagenOn : m_pImagenOff;
    // The bar of an empty row is drawn fainter, at 100 instead of 192, so unused places remain
    // visible without looking like entries.
    const int nivel = m_nJugador ? 192 : 100;
    if (imagen && !imagen->IsEmpty()) {
        if (m_pMascara && !m_pMascara->IsEmpty())
            dc.DrawMix(*imagen, *m_pMascara, 0, 0, nivel);
        else
            dc.DrawBitmapEx(*imagen, 0, 0, 0, 0, 0, nivel);
    }
    if (m_nJugador == 0)
        return;
    dc.SetFont("helncb12");
    char texto[16];
    std::snprintf(texto, sizeof(texto), "%u", static_cast<unsigned>(m_nValor));
    // The three texts in boxes as high as the row, so that they share one line: in boxes lower than
    // the font's line a name with a descender or an accent was moved up or down from the others.
    const int h = Height();
    dc.SetColorFG(kColorValor);
    dc.Text(CRectangulo(2, 0, 58, h), texto);
    dc.SetColorFG(CColor(0, 0, 0));
    if (const CJugador* j = JugadorGoleadores(m_nJugador))
        dc.Text(CRectangulo(57, 0, 177, h), j->GetNombre(), GFX_TXT_IZQUIERDA);
    if (const CEquipo* e = EquipoGoleadores(m_nEquipo))
        dc.Text(CRectangulo(177, 0, 337, h), e->GetNombreCorto(), GFX_TXT_IZQUIERDA);
}

void CEtiquetaSerie::PonerJugador(uint32_t jugador)
{
    m_nJugador = jugador;
    SetJugador(nullptr);
    Invalidate(false);
}

void CEtiquetaSerie::PaintWindow(CGFXDrawContext& dc)
{
    if (m_nJugador == 0)
        return;
    const CJugador* j = JugadorGoleadores(m_nJugador);
    const uint32_t club = CContextoJuego::m_pListaJugadores ? CContextoJuego::m_pListaJugadores->GetIdEquipo(m_nJugador) : 0;
    // The crest is centred on (10, 18) whatever its size: one of 20 by 24 starts at (0, 6). Club
    // and name are looked up at each repaint, as the label stores just the player's id.
    if (CEquipo* e = EquipoGoleadores(club))
        if (CGFXSurface* escudo = e->GetEscudoRidi(); escudo && !escudo->IsEmpty())
            dc.DrawBitmap(*escudo, 10 - escudo->Width() / 2, 18 - escudo->Height() / 2);
    if (j)
        dc.Text(CRectangulo(55, 8, 160, 28), j->GetNombre(), GFX_TXT_IZQUIERDA);
}

void CBotonSerie::PaintWindow(CGFXDrawContext& dc)
{
    CGFXSurface* imagen = GetCheck() ? m_pOn : m_pOff;
    if (!imagen || imagen->IsEmpty())
        return;
    if (m_pMascara && !m_pMascara->IsEmpty())
        dc.DrawMix(*imagen, *m_pMascara, CRectangulo(0, 0, 23, 15));
    else
        dc.DrawBitmap(*imagen, 0, 0);
}

// ---- the screen -----------------------------------------------------------------------------------------

CPantallaGoleadores::CPantallaGoleadores(RankingGoles::ETipo tipo) : m_eTipo(tipo) {}

CPantallaGoleadores::~CPantallaGoleadores()
{
    // The chart points into the series: it goes first.
    for (int s = 0; s < CGraficoEvolucion::kSeries; ++s)
        m_Grafico.PonerSerie(s, 0, nullptr);
    if (m_bBarra)
        m_Barra.Close();
}

int CPantallaGoleadores::Init(CRORIridow* padre, CEquipo* equipo, int valor)
{
    const bool porteros = m_eTipo == RankingGoles::ETipo::kPorteros;
    // The upper 16 bits carry the competition and the lower 16 the group: 0x00050002 is
    // competition 5, group 2. With 0 both members keep what they had. ValorResultado packs them
    // the same way, so the two must change together.
    if (valor != 0) {
        m_nCompeticion = static_cast<uint32_t>(valor) >> 16;
        m_nGrupo = static_cast<uint32_t>(valor) & 0xFFFF;
    }
    const char* titulo = porteros ? tx_klbwinselecjug::TX_PORTEROS : tx_MIXED::TX_GOLEADORES;
    CEquipo* registro = nullptr;
    if (!CrearPantallaComp(padre, equipo, porteros ? CPantallaPorteros::kIdPantalla : kIdPantalla,
                           porteros ? "ayuda\\porteros.htm" : "ayuda\\goleadores.htm",
                           porteros ? "ayuda\\porteros.competicion.virtual.htm"
                                    : "ayuda\\goleadores.competicion.virtual.htm",
                           titulo, registro))
        return 0;
    SetFont("helneb11", false);
    const int prof = GFXGetDepth();
    const std::string carpeta = kCarpetaGoleadores;

    // The fixed texts go into the background picture once, at the picture's own coordinates (it is
    // shown below the top bar): the column heads over the list, the axis captions of the chart.
    Fondo().Create("Graficos\\comps\\fondo_001.jpg", 0, -1, prof);
    if (!Fondo().IsEmpty()) {
        CGFXDrawContext dc(Fondo(), CPunto(0, 0), CRectangulo(0, 0, Fondo().Width(), Fondo().Height()));
        dc.SetFont("helneb11");
        dc.SetColorFG(CColor(255, 255, 255));
        dc.Text(CRectangulo(40, 264, 150, 279), tx_MIXED::TX_GOLES, GFX_TXT_IZQUIERDA);
        dc.Text(CRectangulo(90, 19, 200, 34), titulo, GFX_TXT_IZQUIERDA);
        dc.Text(CRectangulo(220, 510, 330, 525), tx_MIXED::TX_JORNADAS, GFX_TXT_IZQUIERDA);
        dc.SetColorFG(kColorCabeceras);
        dc.Text(CRectangulo(37, 44, 147, 59), tx_MIXED::TX_GOLES, GFX_TXT_IZQUIERDA);
        dc.Text(CRectangulo(120, 44, 230, 59), tx_MIXED::TX_JUGADOR2, GFX_TXT_IZQUIERDA);
        dc.Text(CRectangulo(250, 44, 360, 59), tx_MIXED::TX_EQUIPO, GFX_TXT_IZQUIERDA);
    }

    // Series legends and their buttons.
    m_SerieOn.Create((carpeta + "fle_jug_on.bmp").c_str(), 0, -1, prof);
    m_SerieOff.Create((carpeta + "fle_jug_off.bmp").c_str(), 0, -1, prof);
    m_SerieAlfa.CreateAlpha((carpeta + "fle_jug_alpha.bmp").c_str());
    static constexpr int kYSerie[CGraficoEvolucion::kSeries] = {392, 424, 457};
    for (int s = 0; s < CGraficoEvolucion::kSeries; ++s) {
        m_aLeyendas[s].Crear(this, CRectangulo(405, kYSerie[s], 405 + 165, kYSerie[s] + 30), "", 0, 0,
                             CColor(0, 0, 0));
        // The buttons point at the three surfaces loaded above and own none of them, so those
        // surfaces have to outlive any repaint of the buttons.
        CBotonSerie& b = m_aBotonesSerie[s];
        b.m_pOn = &m_SerieOn;
        b.m_pOff = &m_SerieOff;
        b.m_pMascara = &m_SerieAlfa;
        b.Create(this, CRectangulo(433, kYSerie[s] + 9, 433 + 23, kYSerie[s] + 9 + 15), "", 0x800, kIdsSerie[s]);
    }

    // The list panel, its inner panel, the matchday caption and arrows.
    m_Panel.Create(this, CRectangulo(55, 63, 55 + 370, 63 + 284), "", 0x800, 0);
    m_PanelInterior.Create(&m_Panel, CRectangulo(2, 2, 370 - 2, 284 - 2), "", 0x800, 0);
    // The matchday between the arrows (from 203 and 283, 23 wide), so that a long word ("Settimana 12")
    // takes a narrower face rather than run under the next arrow.
    m_TextoJornada.Create(&m_PanelInterior, CRectangulo(229, 3, 285, 3 + 21), "", 0x800, 0, CColor(255, 255, 255));
    m_TextoJornada.SetFont("helncb10", false);
    static const char* const kFlechas[8] = {"fle_izq_on.bmp",  "fle_izq_on_alpha.bmp",  "fle_izq_off.bmp",
                                            "fle_izq_off_alpha.bmp", "fle_der_on.bmp", "fle_der_on_alpha.bmp",
                                            "fle_der_off.bmp", "fle_der_off_alpha.bmp"};
    // Each arrow has four files in the order lit, its mask, normal, its mask, so the odd indexes
    // are the masks. The left arrow takes 0 to 3 and the right one 4 to 7, which is where 4 * k
    // below comes from; reordering the names would mix pictures and masks.
    for (int i = 0; i < 8; ++i) {
        const std::string ruta = std::string(kCarpetaFlechas) + kFlechas[i];
        if (i % 2)
            m_aFlechas[i].CreateAlpha(ruta.c_str());
        else
            m_aFlechas[i].Create(ruta.c_str(), 0, -1, prof);
    }
    CGFXButtonControl* flechas[2] = {&m_Anterior, &m_Siguiente};
    static constexpr int kXFlecha[2] = {205, 285};
    static constexpr uint32_t kIdFlecha[2] = {kIdAnterior, kIdSiguiente};
    for (int k = 0; k < 2; ++k) {
        CGFXButtonControl& b = *flechas[k];
        CGFXSurface* f = &m_aFlechas[4 * k];
        b.Create(&m_PanelInterior, EnImagen(CRectangulo(kXFlecha[k] - 2, 0, kXFlecha[k] + 23 + 2, 2 + 21 + 2), f[2]), "",
                 0x800, kIdFlecha[k]);
        PonerImagenesBoton(b, f[2], SiHay(f[3]), f[0], SiHay(f[1]));
        // The arrows have no picture of their own for "nowhere to go": the normal one, darkened.
        if (OscurecidaGol(f[2], m_aFlechasApagadas[k]))
            b.SetImage(&m_aFlechasApagadas[k], SiHay(f[3]), 4);
        // Both arrows start disabled. PonerJornada enables those that lead somewhere once a
        // matchday is shown.
        b.Enable(false);
    }

    // The chart and the ranking rows.
    m_Grafico.Crear(this, CRectangulo(81, 339, 81 + CGraficoEvolucion::kAncho, 339 + CGraficoEvolucion::kAlto),
                    (carpeta + (porteros ? "clas_gol_graf46b.bmp" : "clas_gol_graf46.bmp")).c_str());
    // Until a scorer's or a goalkeeper's line is asked for, the chart says how to ask for one.
    m_Grafico.PonerAvisoVacio(porteros ? tx_pantallagoleadores::TEXT_GRAFICAVACIAPORTEROS
                                       : tx_pantallagoleadores::TEXT_GRAFICAVACIA);
    m_FilaArribaOff.Create((carpeta + "linea3_up_off.bmp").c_str(), 0, -1, prof);
    m_FilaArribaOn.Create((carpeta + "linea3_up_on.bmp").c_str(), 0, -1, prof);
    m_FilaArribaAlfa.CreateAlpha((carpeta + "linea3_up_alpha.bmp").c_str());
    m_FilaCentroOff.Create((carpeta + "linea3_center_off.bmp").c_str(), 0, -1, prof);
    m_FilaCentroOn.Create((carpeta + "linea3_center_on.bmp").c_str(), 0, -1, prof);
    m_FilaAbajoOff.Create((carpeta + "linea3_down_off.bmp").c_str(), 0, -1, prof);
    m_FilaAbajoOn.Create((carpeta + "linea3_down_on.bmp").c_str(), 0, -1, prof);
    m_FilaAbajoAlfa.CreateAlpha((carpeta + "linea3_down_alpha.bmp").c_str());
    for (CGFXSurface* m : {&m_FilaArribaAlfa, &m_FilaAbajoAlfa})
        if (!m->IsEmpty())
            m->DoFactor(192);
    for (int r = 0; r < kFilas; ++r) {
        CFilaGoleador& f = m_aFilas[r];
        f.m_pDueno = this;
        // The first and last rows have pictures and masks of their own; those between share one
        // pair and have no mask. The rows hold pointers into this screen's surfaces, so they own
        // nothing here.
        f.m_pImagenOff = r == 0 ? &m_FilaArribaOff : r == kFilas - 1 ? &m_FilaAbajoOff : &m_FilaCentroOff;
        f.m_pImagenOn = r == 0 ? &m_FilaArribaOn : r == kFilas - 1 ? &m_FilaAbajoOn : &m_FilaCentroOn;
        f.m_pMascara = r == 0 ? &m_FilaArribaAlfa : r == kFilas - 1 ? &m_FilaAbajoAlfa : nullptr;
        f.Crear(&m_PanelInterior, CRectangulo(4, 50 + 18 * r, 4 + 331, 50 + 18 * r + 16), "", 0, 0);
    }

    // The selector opens on the club's competition and sends its command at once.
    m_nSerieArmada = -1;
    m_bElegida = false;
    m_Selector.Crear(this, 500, 128, kIdSelectorRanking, registro);
    // A club without a league of the selector's: the competition handed on, if any, else empty rows.
    if (!m_bElegida) {
        if (m_nCompeticion != 0)
            ElegirCompeticion(m_nCompeticion, m_nGrupo);
        else
            PonerJornada(0);
    }
    Invalidate(false);
    return 1;
}

void CPantallaGoleadores::ValorResultado()
{
    // The group is cut to 16 bits so that it cannot run into the competition's half.
    SetData(static_cast<uintptr_t>(m_nCompeticion << 16 | (m_nGrupo & 0xFFFF)));
}

bool CPantallaGoleadores::ConstruirRankings()
{
    const bool porteros = m_eTipo == RankingGoles::ETipo::kPorteros;
    // In an online game the competition's ranking comes from the server first; without an answer the
    // lists stay as they were.
    if (!EsperarDatosCompeticionOnline(porteros ? "CVTDACompeticionPorteros" : "CVTDACompeticionGoleadores",
                                       m_nCompeticion))
        return true;
    CCompeticion* c = CompeticionGoleadores(m_nCompeticion);
    std::vector<CJornadaRanking> jornadas;
    if (c)
        jornadas = RankingGoles::JornadasJugadas(*c, static_cast<int>(m_nGrupo));
    // With no matchday played the method stops here and the previous rankings stay in m_rankings.
    // They are not shown, because RellenarFilas and JugadorPulsado both test m_nUltimaJornada
    // first.
    m_partidosJornada = std::move(jornadas);
    m_nUltimaJornada = static_cast<int32_t>(m_partidosJornada.size());
    if (m_nUltimaJornada == 0)
        return false;
    m_rankings = RankingGoles::Rankings(m_partidosJornada, m_eTipo);
    // The players of every ranking, from the server as well.
    std::vector<CPeticionDatoOnline> jugadores;
    for (const CRanking& r : m_rankings)
        for (const CEntradaRanking& e : r)
            jugadores.push_back(
                CPeticionDatoOnline{porteros ? "CVTDAJugadorPorteros" : "CVTDAJugadorGoleadores", e.m_nJugador, false});
    return jugadores.empty() || EsperarDatosOnline(jugadores);
}

bool CPantallaGoleadores::ElegirCompeticion(uint32_t competicion, uint32_t grupo)
{
    m_bElegida = true;
    m_nCompeticion = competicion;
    m_nGrupo = grupo;
    ConstruirRankings();
    // PonerJornada renews the arrows and the caption only when the number changes. Without this
    // reset, going from matchday 12 of one competition to matchday 12 of another would keep the
    // old ones. If nothing has been played, m_nUltimaJornada is 0 and the screen takes the empty
    // branch there.
    m_nJornadaActual = 0;
    PonerJornada(m_nUltimaJornada);
    ValorResultado();
    return true;
}

void CPantallaGoleadores::PonerJornada(int n)
{
    // Matchdays count from 1. With 12 played, n = 1 enables just the next arrow, n = 12 just the
    // previous one and n = 5 both. A number outside the range clears the caption and disables both
    // arrows but leaves m_nJornadaActual as it was, which is why ElegirCompeticion sets it to 0
    // beforehand.
    if (n >= 1 && n <= m_nUltimaJornada) {
        if (n != m_nJornadaActual) {
            m_nJornadaActual = n;
            if (m_Anterior.IsEnabled() != (n > 1))
                m_Anterior.Enable(n > 1);
            if (m_Siguiente.IsEnabled() != (n < m_nUltimaJornada))
                m_Siguiente.Enable(n < m_nUltimaJornada);
            CCompeticion* c = CompeticionGoleadores(m_nCompeticion);
            const char* palabra = c ? c->GetTextoIntervalo(static_cast<int32_t>(m_nGrupo)) : "";
            char texto[128];
            std::snprintf(texto, sizeof(texto), "%s %u", palabra ? palabra : "", static_cast<unsigned>(n));
            m_TextoJornada.SetFont(GFXFuenteQueCabe({"helncb10", "helncb9", "helncb8"}, texto,
                                                    m_TextoJornada.Width() - 2 * m_TextoJornada.GetMargin()),
                                   false);
            m_TextoJornada.SetText(texto);
        }
    } else {
        m_Anterior.Enable(false);
        m_Siguiente.Enable(false);
        m_TextoJornada.SetText("");
    }
    // Matchday n is read from index n - 1 of m_rankings. The size is tested as well, so a matchday
    // without a ranking counts as an empty list.
    const int entradas = m_nJornadaActual >= 1 && m_nJornadaActual <= static_cast<int>(m_rankings.size())
                             ? static_cast<int>(m_rankings[static_cast<size_t>(m_nJornadaActual - 1)].size())
                             : 0;
    // The bar exists while the ranking is longer than the rows, and m_bBarra records that.
    // Stepping between two long matchdays reuses it with a new range and the position back at the
    // top. If it cannot be created the flag stays false and OnScroll falls back to position 0.
    if (m_nUltimaJornada == 0 || m_nJornadaActual == 0 || entradas <= kFilas) {
        if (m_bBarra) {
            m_Barra.Close();
            m_bBarra = false;
        }
    } else {
        if (!m_bBarra)
            m_bBarra = m_Barra.Crear(&m_PanelInterior, CRectangulo(340, 47, 356, 246), kIdScroll) != 0;
        if (m_bBarra) {
            m_Barra.SetRangeStep(entradas, kFilas, 1, 10);
            m_Barra.SetPos(0);
        }
    }
    RellenarFilas(0);
}

void CPantallaGoleadores::RellenarFilas(int posicion)
{
    const CRanking* ranking = m_nUltimaJornada > 0 && m_nJornadaActual >= 1 &&
                                      m_nJornadaActual <= static_cast<int>(m_rankings.size())
                                  ? &m_rankings[static_cast<size_t>(m_nJornadaActual - 1)]
                                  : nullptr;
    // Without a ranking the rows are emptied and also disabled; the loop further down enables them
    // again once there is one.
    if (!ranking) {
        for (CFilaGoleador& f : m_aFilas) {
            f.Poner(0, 0, 0, nullptr);
            f.Enable(false);
        }
        return;
    }
    const int n = static_cast<int>(ranking->size());
    // The position is limited so that the last page stays full: with kFilas + 3 entries, 9 is cut
    // to 3. Short lists are handled apart because n - kFilas would be negative, and std::clamp
    // requires a lower bound that is not above the upper one.
    const int p = n < kFilas ? 0 : std::clamp(posicion, 0, n - kFilas);
    for (int r = 0; r < kFilas; ++r) {
        CFilaGoleador& f = m_aFilas[r];
        if (!f.IsEnabled())
            f.Enable(true);
        if (p + r >= n) {
            f.Poner(0, 0, 0, nullptr);
            continue;
        }
        const CEntradaRanking& e = (*ranking)[static_cast<size_t>(p + r)];
        // The club comes from the player list at this moment and not from the ranking entry, which
        // supplies just the count and the player.
        const uint32_t club =
            CContextoJuego::m_pListaJugadores ? CContextoJuego::m_pListaJugadores->GetIdEquipo(e.m_nJugador) : 0;
        CEquipo* equipo = EquipoGoleadores(club);
        f.Poner(e.m_nCuenta, e.m_nJugador, club, equipo ? equipo->BuscarJugador(e.m_nJugador) : nullptr);
    }
}

std::vector<CPantallaGoleadores::CGolJugador> CPantallaGoleadores::GolesDe(uint32_t jugador) const
{
    std::vector<CGolJugador> goles;
    if (jugador == 0)
        return goles;
    const bool porteros = m_eTipo == RankingGoles::ETipo::kPorteros;
    // The search covers the played matchdays up to the last, not just up to the one on view, so
    // the goal list can hold later goals than the ranking beside it.
    const int jornadas = std::min(m_nUltimaJornada, static_cast<int32_t>(m_partidosJornada.size()));
    for (int j = 0; j < jornadas; ++j)
        for (const CPartido* p : m_partidosJornada[static_cast<size_t>(j)]) {
            if (!p)
                continue;
            for (int k = 0; k < p->GetNumEventos(); ++k) {
                const CEventoPartido e = p->GetEvento(k);
                // The same walk serves both screens: goalkeepers are matched by the event's
                // goalkeeper, scorers by its scorer.
                if ((porteros ? e.m_nPortero : e.m_nGoleador) != jugador)
                    continue;
                // The window marks minute 0 as a shoot-out kick; a goal stored at minute 0 (the
                // first minute, in a record saved before such goals were booked at minute 1) is
                // the first minute's.
                const int32_t minuto = e.EsGol() ? std::max<int32_t>(1, e.m_nMinuto) : 0;
                goles.push_back(CGolJugador{p, j + 1, minuto});
            }
        }
    return goles;
}

void CPantallaGoleadores::JugadorPulsado(uint32_t jugador)
{
    if (m_nUltimaJornada == 0 || jugador == 0)
        return;
    // With a series armed the click pins the player to the chart and returns; the goal window is
    // for clicks with none armed. The series stays armed afterwards, so a click on another row
    // replaces the player.
    if (m_nSerieArmada >= 0 && m_nSerieArmada < CGraficoEvolucion::kSeries) {
        const int s = m_nSerieArmada;
        const int n = std::max(m_nJornadaActual, 0);
        // One value for each matchday up to the one on view, left at 0 where the player is not in
        // that ranking. A player absent on matchdays 1 and 2 with counts 1 and 3 on the next two
        // gives {0, 0, 1, 3}, drawn as a dot and then a line. Changing the matchday later does not
        // extend the curve.
        std::vector<int32_t> serie(static_cast<size_t>(n), 0);
        for (int i = 0; i < n && i < static_cast<int>(m_rankings.size()); ++i)
            for (const CEntradaRanking& e : m_rankings[static_cast<size_t>(i)])
                if (e.m_nJugador == jugador) {
                    serie[static_cast<size_t>(i)] = e.m_nCuenta;
                    break;
                }
        m_aSeries[s] = std::move(serie);
        // The pointer is taken after the assignment, because replacing the vector gives up the
        // buffer the chart was pointing at.
        m_Grafico.PonerSerie(s, static_cast<int>(m_aSeries[s].size()), m_aSeries[s].data());
        // Goalkeepers' curves use a scale of 2, which halves their height per goal and leaves room
        // for larger counts.
        m_Grafico.PonerEscala(m_eTipo == RankingGoles::ETipo::kPorteros ? 2.0f : 1.0f);
        m_Grafico.Invalidate(false);
        m_aLeyendas[s].PonerJugador(jugador);
        return;
    }
    const std::vector<CGolJugador> goles = GolesDe(jugador);
    const uint32_t club =
        CContextoJuego::m_pListaJugadores ? CContextoJuego::m_pListaJugadores->GetIdEquipo(jugador) : 0;
    const CJugador* j = JugadorGoleadores(jugador);
    auto* ventana = new CVentanaGoleador();
    const int32_t competicion = static_cast<int32_t>(m_nCompeticion);
    // Crear is not reached when there are no goals. In that case, or if it fails, the new window
    // is deleted here and nothing opens.
    if (goles.empty() || !ventana->Crear(this, static_cast<uint16_t>(club), j ? j->GetNombreCompleto() : "",
                                         m_nJornadaActual, &competicion, static_cast<int32_t>(m_nGrupo))) {
        delete ventana;
        return;
    }
    // Three parallel arrays: the same index in each describes one goal, so they must be filled
    // together and keep equal lengths.
    std::vector<const CPartido*> partidos;
    std::vector<int32_t> jornadas, minutos;
    for (const CGolJugador& g : goles) {
        partidos.push_back(g.m_pPartido);
        jornadas.push_back(g.m_nJornada);
        minutos.push_back(g.m_nMinuto);
    }
    ventana->PonerGoles(partidos.data(), jornadas.data(), minutos.data(), static_cast<int32_t>(goles.size()));
    ventana->SetOpenMode(11);
    CKlbGFXPopup::EjecutarPopup(ventana, this);
}

void CPantallaGoleadores::AlternarSerie(int s)
{
    if (s < 0 || s >= CGraficoEvolucion::kSeries)
        return;
    // Pressing the armed button disarms it and keeps its curve. Pressing another one wipes that
    // series and arms it for the next click on a row, so a curve is lost as soon as its button is
    // armed again.
    if (m_nSerieArmada == s) {
        m_nSerieArmada = -1;
    } else {
        m_aSeries[s].clear();
        // The chart has to drop its count and pointer along with the values, or the next repaint
        // would read from a cleared vector.
        m_Grafico.PonerSerie(s, 0, nullptr);
        m_Grafico.PonerEscala(1.0f);
        m_Grafico.Invalidate(false);
        m_aLeyendas[s].PonerJugador(0);
        m_nSerieArmada = s;
    }
    // The buttons are set from m_nSerieArmada together, so at most one is checked, and -1 checks
    // none.
    for (int k = 0; k < CGraficoEvolucion::kSeries; ++k)
        m_aBotonesSerie[k].SetCheck(k == m_nSerieArmada);
}

void CPantallaGoleadores::OnSelector(CRORIridow*)
{
    ElegirCompeticion(m_Selector.GetCompeticion(), static_cast<uint32_t>(m_Selector.GetGrupo()));
}

void CPantallaGoleadores::OnAnterior(CRORIridow*)
{
    // From matchday 1 this would ask for 0 and blank the caption, which the disabled arrow
    // prevents; the same holds for the other arrow at the last matchday.
    PonerJornada(m_nJornadaActual - 1);
}

void CPantallaGoleadores::OnSiguiente(CRORIridow*)
{
    PonerJornada(m_nJornadaActual + 1);
}

void CPantallaGoleadores::OnScroll(CRORIridow*)
{
    RellenarFilas(m_bBarra ? m_Barra.GetPos() : 0);
}

void CPantallaGoleadores::OnSerie(CRORIridow* control)
{
    // One handler serves the series buttons and finds the series by the control's place in
    // kIdsSerie. A null control or another id changes nothing.
    for (int s = 0; s < CGraficoEvolucion::kSeries; ++s)
        if (control && control->GetId() == kIdsSerie[s])
            AlternarSerie(s);
}

void CPantallaGoleadores::OnVolver(CRORIridow*)
{
    // The choice is packed into the dialog's data before EndModal, so it is already there when the
    // modal run ends.
    ValorResultado();
    EndModal(kResultadoAtras);
}
