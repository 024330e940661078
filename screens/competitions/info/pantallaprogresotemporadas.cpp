// The seasons progress chart (969): the country's divisions stacked on one scale, each club's past
// seasons placed on it, ten seasons at a time.
#include "screens/competitions/info/pantallaprogresotemporadas.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <new>

#include "app/flujos.h"
#include "app/pantallasonline.h"
#include "app/textogirado.h"
#include "competitions/competicion.h"
#include "competitions/descriptor.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/fecha.h"
#include "core/formato.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/win/cadenas.h"
#include "screens/competitions/info/equipossinserie.h"
#include "screens/competitions/info/pasosinfo.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_pantallaprogresotemporadas.h"

namespace {

using PTempo = CPantallaProgresoTemporadas;

constexpr int kSonidoEquipoTemporadas = 76;
constexpr int kSonidoFlechaTemporadas = 33;
constexpr int kAnchoRotuloDivision = 32;
constexpr int kAltoRotuloDivision = 150;

// GeometriaPorPais picks these rows by index, so their order matters; the first one also serves
// the countries without a case of their own.
const PTempo::CGeometria kPiramides[] = {
    {"graficos\\progreso_temporada\\graf_ing.bmp", 25, 464, 77, 1},
    {"graficos\\progreso_temporada\\graf_ale.bmp", 150, 339, 200, 130},
    {"graficos\\progreso_temporada\\graf_ita.bmp", 150, 339, 200, 130},
    {"graficos\\progreso_temporada\\graf_arg.bmp", 216, 273, 266, 200},
    {"graficos\\progreso_temporada\\graf_fra.bmp", 259, 230, 309, 245},
};

// Column b's left edge.
int XColumnaTemporada(int b)
{
    // Multiplying before dividing keeps the lost fractions from adding up: column 1 starts at 75 +
    // 331 / 10 = 108, and b = 10 gives 406, the chart's exact right edge, where ten widths of 33
    // would stop at 405.
    return PTempo::kXGrafico + b * PTempo::kAnchoGrafico / PTempo::kVisibles;
}
constexpr int kMediaColumnaTemporada = (PTempo::kAnchoGrafico / PTempo::kVisibles) / 2;

}  // namespace

// The clicks on the series' controls are bound to this class's own OnEquipo, which plays the sound
// before it hands over to the base class.
static const GFXW_MSGMAP_ENTRY kMapaProgresoTemporadas[] = {
    GFXW_CLICKS(1, PTempo::kSeries, CPantallaProgresoTemporadas::OnEquipo),
    GFXW_CLICK(PTempo::kIdAnterior, CPantallaProgresoTemporadas::OnAnterior),
    GFXW_CLICK(PTempo::kIdSiguiente, CPantallaProgresoTemporadas::OnSiguiente),
    {0, 0, 0, nullptr},
};
const GFXW_MSGMAP CPantallaProgresoTemporadas::gfxwMsgMap = {&CPantallaCompSelector::gfxwMsgMap,
                                                             kMapaProgresoTemporadas};

// The reference points into a static table, so Init can keep its address for the screen's whole
// life.
const CPantallaProgresoTemporadas::CGeometria& CPantallaProgresoTemporadas::GeometriaPorPais(int pais)
{
    switch (pais) {
    case 2:
        return kPiramides[1];
    case 36:
        return kPiramides[2];
    case 3:
        return kPiramides[3];
    case 12:
    case 19:
    case 24:
    case 27:
    case 47:
        return kPiramides[4];
    default:  // 22, 30 and every other country
        return kPiramides[0];
    }
}

CPantallaProgresoTemporadas::~CPantallaProgresoTemporadas()
{
    // Members are destroyed in reverse order of declaration, and the arrows' surfaces are declared
    // after the buttons. Closing the buttons here ends them while the images they were given still
    // exist.
    CerrarControles(m_Anterior, m_Siguiente);
}

// The order of the steps matters. The league tables come first because PonerSerie places seasons
// with them; the bar and button images are loaded before PonerSerie hands them to the drop-downs;
// series 0 is filled before the first visible season is worked out, since NumTemporadas counts
// that series' entries; the arrows come last because their state depends on both.
int CPantallaProgresoTemporadas::Init(CRORIridow* padre, CEquipo* equipo, int valor)
{
    uint16_t idEquipo = 0;
    if (!EmpezarGrafico(padre, equipo, valor, kIdPantalla, "ayuda\\progreso_en_temporadas.htm",
                        tx_pantallaprogresotemporadas::TEXT_PROGRESOTEMPORADAS, idEquipo))
        return 0;
    CCompeticion* c = Competicion();

    // The country's leagues, top division first; leagues of one level (the groups of a division)
    // share one division of the scale, sized by the first of them.
    const int pais = c->GetDescriptor().m_nPais;
    const std::vector<int32_t> ids = CompeticionesPorTipo(0xFFFF, 0xFFFF, static_cast<uint16_t>(pais), 1, 0);
    // Levels are compared with the previous league's only, so the leagues of one level must follow
    // one another in the list. Example with levels 0, 1, 2, 2 and 20, 22, 20, 20 teams: m_aTamanos
    // becomes 20, 22, 20, 0, m_aInicioNivel 0, 1, 2, 2, m_aNivel 0, 1, 2, 2, m_nTotal 62 and
    // m_nNiveles 3.
    int nivelActual = -1, inicio = 0;
    for (int32_t id : ids) {
        CCompeticion* liga = CompeticionListada(id);
        if (!liga)
            continue;
        // A league of several groups is as tall on the scale as its largest group, so the groups'
        // equal places fall on the same row.
        int tamano = 0;
        for (int g = 0; g < liga->GetNumGrupos(); ++g)
            tamano = std::max(tamano, liga->GetNumEquiposGrupo(g));
        const int nivel = liga->GetDescriptor().m_nNivel;
        // The index comes from the stored leagues and not from the loop, because an id without a
        // league is skipped; the four per-league vectors stay parallel this way.
        const int k = static_cast<int>(m_aLigas.size());
        m_aLigas.push_back(id);
        // The zero lets the sums over earlier leagues count a shared division once. The test on k
        // makes the first league open a division whatever its level is.
        if (k > 0 && nivel == nivelActual) {
            m_aTamanos.push_back(0);
        } else {
            m_aTamanos.push_back(tamano);
            m_nTotal += tamano;
            ++m_nNiveles;
            nivelActual = nivel;
            inicio = k;
        }
        m_aInicioNivel.push_back(inicio);
        // The count already includes the current division, hence the minus one for an index from
        // 0.
        m_aNivel.push_back(m_nNiveles - 1);
    }

    m_pGeometria = &GeometriaPorPais(pais);
    m_Grafico.Create(m_pGeometria->imagen, 0, -1, GFXGetDepth());

    const int prof = GFXGetDepth();
    CargarBarras();
    m_BotonOff.Create("Graficos\\botones\\General\\bot14_off.bmp", 0, -1, prof);
    m_BotonOn.Create("Graficos\\botones\\General\\bot14_On.bmp", 0, -1, prof);
    m_BotonAlfa.CreateAlpha("Graficos\\botones\\General\\bot14_alpha.bmp");
    PonerSerie(0, idEquipo);
    // The empty series still go through PonerSerie, which builds their badge, drop-down and
    // caption.
    for (int a = 1; a < kSeries; ++a)
        PonerSerie(a, 0);
    // The chart opens on the newest seasons: 14 of them give 4, showing entries 4 to 13, and ten
    // or fewer give 0. Until this line the value is -1, which makes PaintWindow and the functions
    // for lines, places and season captions stop early.
    m_nPrimera = std::max(0, NumTemporadas() - kVisibles);

    const std::string f = "Graficos\\botones\\Flechas\\";
    m_IzqOn.Create((f + "fle_izq_on.bmp").c_str(), 0, -1, prof);
    m_IzqOnAlfa.CreateAlpha((f + "fle_izq_on_alpha.bmp").c_str());
    m_IzqOff.Create((f + "fle_izq_off.bmp").c_str(), 0, -1, prof);
    m_IzqOffAlfa.CreateAlpha((f + "fle_izq_off_alpha.bmp").c_str());
    m_DerOn.Create((f + "fle_der_on.bmp").c_str(), 0, -1, prof);
    m_DerOnAlfa.CreateAlpha((f + "fle_der_on_alpha.bmp").c_str());
    m_DerOff.Create((f + "fle_der_off.bmp").c_str(), 0, -1, prof);
    m_DerOffAlfa.CreateAlpha((f + "fle_der_off_alpha.bmp").c_str());
    const CColor colorFlecha(200, 220, 240);
    struct CFlecha {
        CBotonImagen& boton;
        int x;
        uint32_t id;
        CGFXSurface &on, &onAlfa, &off, &offAlfa;
    } flechasPantalla[] = {
        {m_Anterior, 49, kIdAnterior, m_IzqOn, m_IzqOnAlfa, m_IzqOff, m_IzqOffAlfa},
        {m_Siguiente, 407, kIdSiguiente, m_DerOn, m_DerOnAlfa, m_DerOff, m_DerOffAlfa},
    };
    for (CFlecha& fl : flechasPantalla) {
        // An arrow that can't be created is passed over; ActualizarFlechas checks IsCreated before
        // it touches either one.
        if (!fl.boton.Crear(this, EnImagen(CRectangulo(fl.x, 546, fl.x + 24, 570), fl.off), "", 0, fl.id, colorFlecha))
            continue;
        PonerImagenesBoton(fl.boton, fl.off, SiHay(fl.offAlfa), fl.on, SiHay(fl.onAlfa));
    }
    // The newest seasons are in view at this point, so there is nothing to go forward to.
    ActualizarFlechas(NumTemporadas() > kVisibles && m_nPrimera > 0, false);
    Invalidate(false);
    return 1;
}

void CPantallaProgresoTemporadas::ActualizarFlechas(bool izquierda, bool derecha)
{
    if (m_Anterior.IsCreated())
        m_Anterior.Enable(izquierda);
    if (m_Siguiente.IsCreated())
        m_Siguiente.Enable(derecha);
}

// Turns the team's history into two parallel vectors, one entry per past season in the history's
// order, then rebuilds the controls of the series. An unknown team or 0 leaves both vectors empty,
// and the controls are still rebuilt. An index out of range changes nothing.
void CPantallaProgresoTemporadas::PonerSerie(int a, uint16_t t)
{
    if (a < 0 || a >= kSeries)
        return;
    CSerie& s = m_aSeries[a];
    s.equipo = t;
    s.valores.clear();
    s.ligas.clear();
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    CEquipo* e = t && equipos ? equipos->GetEquipo(t) : nullptr;
    if (e) {
        const int numLigas = static_cast<int>(m_aLigas.size());
        for (uint32_t entrada : e->m_aHistorial) {
            const uint16_t comp = CEquipo::CompeticionHistorial(entrada);
            const auto it = std::find(m_aLigas.begin(), m_aLigas.end(), static_cast<int32_t>(comp));
            if (it == m_aLigas.end()) {
                // A season outside the country's leagues keeps its entry, since the index in these
                // vectors is what sets a season's column. The -1 is what the drawing code tests
                // for a gap.
                s.valores.push_back(-1);
                s.ligas.push_back(numLigas);
                continue;
            }
            const int i = static_cast<int>(it - m_aLigas.begin());
            // A league sharing its division is placed on the division's rows; a place beyond the
            // division's size stays on its last row.
            const int inicio = m_aInicioNivel[static_cast<size_t>(i)];
            // The size is read from the league that starts the division, because a league sharing
            // it has 0 stored in its own entry.
            const int tamano = m_aTamanos[static_cast<size_t>(inicio)];
            // Places count from 0 here: in a division of 20, a stored 21 becomes 19. The inner
            // maximum keeps the limit from going below 0 when the size is 0.
            int p = std::min(CEquipo::PosicionHistorial(entrada), std::max(0, tamano - 1));
            // Adding the divisions above gives the row on the whole scale. With sizes 20, 22, 20,
            // 0, index 4 in either of the last two leagues becomes 4 + 20 + 22 = 46.
            for (int k = 0; k < inicio; ++k)
                p += m_aTamanos[static_cast<size_t>(k)];
            s.valores.push_back(p);
            s.ligas.push_back(i);
        }
    }

    PonerEscudo(a, e, CPunto(506, 104 + 123 * a), false);
    // The first two series' drop-downs on bars, the others on buttons.
    const int y = 77 + 123 * a;
    // The four series' control blocks repeat every 123 pixels down the right side, so y must move
    // in step with the badge above and the caption below.
    PonerDesplegable(a, CPunto(575, y), CRectangulo(575, y - 13, 693, y), a < 2 ? m_BarraOff : m_BotonOff,
                     a < 2 ? m_BarraOn : m_BotonOn, a < 2 ? m_BarraAlfa : m_BotonAlfa, m_aSeries);
    PonerRotulo(a, e, CRectangulo(475, y, 475 + 97, y + 17));
    Invalidate(false);
}

void CPantallaProgresoTemporadas::OnEquipo(CRORIridow* control)
{
    SonidoPantalla(kSonidoEquipoTemporadas);
    CPantallaProgreso::OnEquipo(control);
}

bool CPantallaProgresoTemporadas::PuedeCambiarSerie(uint16_t equipo)
{
    // Offline the first half is already true and the wait for the server is never reached.
    return !CContextoJuego::m_bPartidaOnline || EsperarDatosCompeticionOnline("CVTDACompeticionEquipo", equipo);
}

void CPantallaProgresoTemporadas::OnAnterior(CRORIridow*)
{
    SonidoPantalla(kSonidoFlechaTemporadas);
    if (m_nPrimera > 0)
        --m_nPrimera;
    // Stepping back leaves a newer season out of view on the right: with 14 seasons the first
    // column goes from 4 to 3, and entry 13 drops off.
    ActualizarFlechas(m_nPrimera > 0, NumTemporadas() > kVisibles);
    Invalidate(false);
}

void CPantallaProgresoTemporadas::OnSiguiente(CRORIridow*)
{
    SonidoPantalla(kSonidoFlechaTemporadas);
    // The last start is the one that fills the ten columns, 4 for 14 seasons. With fewer than ten
    // the limit is negative, 6 giving -4, and the chart stays where it is.
    if (m_nPrimera < NumTemporadas() - kVisibles)
        ++m_nPrimera;
    ActualizarFlechas(m_nPrimera > 0, m_nPrimera < NumTemporadas() - kVisibles);
    Invalidate(false);
}

// Gives the middle of a place's row. The place is multiplied before the division so that the
// rounding does not build up down the scale: with a height of 464, 62 rows and the top at 77,
// place 46 lands at 77 + 3 + 344 + 2 = 426, while rows of a rounded 7 pixels would put it 22
// higher. Callers must have checked that m_nTotal is not 0.
int CPantallaProgresoTemporadas::YValor(int p) const
{
    const int alto = m_pGeometria->alto;
    return m_pGeometria->y0 + (alto / m_nTotal) / 2 + p * alto / m_nTotal + 2;
}

// Undoes the stacking done in PonerSerie and counts from 1: value 46 under divisions of 20 and 22
// gives 46 - 42 + 1 = 5. It is meant for seasons with a place; the callers skip -1 first.
int CPantallaProgresoTemporadas::PuestoEnNivel(const CSerie& s, size_t temporada) const
{
    int p = s.valores[temporada];
    const int liga = s.ligas[temporada];
    const int inicio = liga >= 0 && liga < static_cast<int>(m_aInicioNivel.size()) ? m_aInicioNivel[static_cast<size_t>(liga)]
                                                                                   : 0;
    for (int k = 0; k < inicio; ++k)
        p -= m_aTamanos[static_cast<size_t>(k)];
    return p + 1;
}

std::vector<CPantallaProgresoTemporadas::CTrazo> CPantallaProgresoTemporadas::Trazos(int a) const
{
    std::vector<CTrazo> trazos;
    const CSerie& s = m_aSeries[a];
    if (!s.equipo || !m_pGeometria || m_nTotal <= 0 || m_nPrimera < 0)
        return trazos;
    const int n = static_cast<int>(s.valores.size());
    // One season cannot make a line, so it becomes a trazo with equal ends in the first column,
    // which PaintWindow recognises and draws as a mark.
    if (n == 1) {
        if (s.valores[0] != -1) {
            const CPunto p(kXGrafico + kMediaColumnaTemporada, YValor(s.valores[0]));
            trazos.push_back({p, p});
        }
        return trazos;
    }
    // Ten columns have nine lines between them. The first visible season is common to the chart,
    // but n is this series' own: with a start of 4, 14 seasons give 9 lines, 6 give 1, and 3 give
    // a negative limit and so none.
    for (int k = 0; k < std::min(n - m_nPrimera - 1, kVisibles - 1); ++k) {
        const int h = s.valores[static_cast<size_t>(m_nPrimera + k)];
        const int l = s.valores[static_cast<size_t>(m_nPrimera + k + 1)];
        // A season outside the country's leagues breaks the line on both sides instead of being
        // drawn at a false height.
        if (h == -1 || l == -1)
            continue;
        // The end stops one pixel short of where the next line begins: the first runs from x 91 to
        // 123 and the second starts at 124.
        trazos.push_back({CPunto(XColumnaTemporada(k) + kMediaColumnaTemporada, YValor(h)), CPunto(XColumnaTemporada(k + 1) + kMediaColumnaTemporada - 1, YValor(l))});
    }
    return trazos;
}

// Follows the same walk as Trazos, so a change to the limits or the gap test in one needs the same
// change in the other. Each line's left end gets its place, and the last line's right end gets one
// too.
std::vector<CPantallaProgresoTemporadas::CRotulo> CPantallaProgresoTemporadas::RotulosPuestos(int a) const
{
    std::vector<CRotulo> rotulos;
    const CSerie& s = m_aSeries[a];
    if (!s.equipo || !m_pGeometria || m_nTotal <= 0 || m_nPrimera < 0)
        return rotulos;
    const int alto = m_pGeometria->alto, y0 = m_pGeometria->y0;
    const int n = static_cast<int>(s.valores.size());
    if (n == 1) {
        const int p = s.valores[0];
        if (p != -1) {
            const int x = 80 + kMediaColumnaTemporada, y = y0 + p * alto / m_nTotal - 5;
            rotulos.push_back({CRectangulo(x, y, x + 20, y + 20), std::to_string(PuestoEnNivel(s, 0)), 0});
        }
        return rotulos;
    }
    // This is the last index the loop below reaches, one less than its limit.
    const int ultimo = std::min(n - m_nPrimera - 2, kVisibles - 2);
    for (int k = 0; k < std::min(n - m_nPrimera - 1, kVisibles - 1); ++k) {
        const size_t i = static_cast<size_t>(m_nPrimera + k);
        const int h = s.valores[i], l = s.valores[i + 1];
        if (h == -1 || l == -1)
            continue;
        // The place stands above a line going down and below one going up.
        const int flags = GFX_TXT_IZQUIERDA | (l > h ? GFX_TXT_ARRIBA : GFX_TXT_ABAJO);
        const int x = 80 + kMediaColumnaTemporada + k * kAnchoGrafico / kVisibles;
        // The same row as in YValor but 7 pixels higher, -5 in place of +2; the box's x likewise
        // starts 5 pixels right of the point.
        const int y = y0 + (alto / m_nTotal) / 2 + h * alto / m_nTotal - 5;
        rotulos.push_back({CRectangulo(x, y, x + 10, y + 10), std::to_string(PuestoEnNivel(s, i)), flags});
        // The other points are labelled as the left end of the line that leaves them; the final
        // one has no such line and is labelled here, on the same side as its neighbour.
        if (k == ultimo) {
            const int x2 = 80 + kMediaColumnaTemporada + (k + 1) * kAnchoGrafico / kVisibles - 1;
            const int y2 = y0 + (alto / m_nTotal) / 2 + l * alto / m_nTotal - 5;
            rotulos.push_back({CRectangulo(x2, y2, x2 + 10, y2 + 10), std::to_string(PuestoEnNivel(s, i + 1)), flags});
        }
    }
    return rotulos;
}

std::vector<CPantallaProgresoTemporadas::CRotulo> CPantallaProgresoTemporadas::RotulosTemporadas() const
{
    std::vector<CRotulo> rotulos;
    if (m_nPrimera < 0)
        return rotulos;
    CNXDate fecha;
    if (CContextoJuego::m_pListaCompeticiones)
        CContextoJuego::m_pListaCompeticiones->PrimeraFecha(fecha);
    const int ano = fecha.GetYear();
    const int temporadas = NumTemporadas();
    for (int b = 0; b < kVisibles; ++b) {
        // The year in which the column's season starts, counted back from the first date of the
        // competitions. With 2005, 14 seasons and a start of 4, the columns run from 1995
        // (\"95-96\") to 2004 (\"04-05\").
        const int e = ano + b + m_nPrimera - temporadas;
        const CRectangulo rc(XColumnaTemporada(b) + 2, 552, kXGrafico + 2 + (b + 1) * kAnchoGrafico / kVisibles - 2, 575);
        char texto[16];
        // The second remainder keeps the two digits from going negative, and a turn of century
        // reads \"99-00\".
        std::snprintf(texto, sizeof texto, "%02d-%02d", ((e % 100) + 100) % 100, (((e + 1) % 100) + 100) % 100);
        rotulos.push_back({rc, texto, GFX_TXT_ARRIBA});
        // The century stands under the season that ends in a round year, and also under the first
        // column once its season ends in 2000 or later. Starting at 1995, \"2000\" appears under
        // the fifth column; starting at 2003, the first column shows 2004 - 4 = 2000.
        if ((b == 0 && e + 1 >= 2000) || (e + 1) % 100 == 0) {
            std::snprintf(texto, sizeof texto, "%d", (e + 1) - (e + 1) % 100);
            rotulos.push_back({rc.Desplazado(-2, 7), texto, GFX_TXT_ABAJO});
        }
    }
    return rotulos;
}

const char* CPantallaProgresoTemporadas::FuenteTemporadas(const std::vector<CRotulo>& rotulos)
{
    // The columns differ by a pixel at most: the narrowest one decides for all.
    std::vector<const char*> textos;
    int ancho = kAnchoGrafico;
    for (const CRotulo& r : rotulos) {
        // These pointers borrow the captions' own text, so `rotulos` must stay unchanged until the
        // face has been chosen.
        textos.push_back(r.texto.c_str());
        ancho = std::min(ancho, r.rc.Width());
    }
    return TextosQueCabenInfo(textos, ancho).fuente;
}

std::vector<CPantallaProgresoTemporadas::CRotulo> CPantallaProgresoTemporadas::RotulosLigas() const
{
    std::vector<CRotulo> rotulos;
    if (!m_pGeometria || m_nNiveles <= 0)
        return rotulos;
    int desplazamiento = 0;
    for (size_t k = 0; k < m_aLigas.size(); ++k) {
        // A size of 0 marks a league sharing the division above it: its name moves 10 pixels
        // further right so that the names do not cover each other, and the next division starts
        // again at 0.
        desplazamiento = m_aTamanos[k] != 0 ? 0 : desplazamiento + 10;
        // The captions split the height evenly by division, whatever the divisions' sizes: with
        // 464 pixels and three divisions they start 0, 154 and 309 pixels down.
        const int y = kAltoBarraArriba + m_pGeometria->yRotulo + m_aNivel[k] * m_pGeometria->alto / m_nNiveles;
        const int x = 40 + desplazamiento;
        std::string nombre;
        if (CCompeticion* c = CompeticionListada(m_aLigas[k])) {
            char buffer[501] = {};
            c->GetNombre(buffer, static_cast<int>(sizeof buffer));
            nombre = CopiaMayusculasConOrdinales(buffer);
        }
        rotulos.push_back({CRectangulo(x, y, x + kAnchoRotuloDivision, y + kAltoRotuloDivision), nombre, 0});
    }
    return rotulos;
}

void CPantallaProgresoTemporadas::PaintWindow(CGFXDrawContext& dc)
{
    CPantallaCompSelector::PaintWindow(dc);
    // A repaint can find the screen not fully built: the geometry is null and the first season -1
    // until Init sets them. The base painting above is done in either case.
    if (m_nPrimera < 0 || !m_pGeometria)
        return;
    // The picture and the division names belong to the background, which starts below the top bar.
    if (!m_Grafico.IsEmpty())
        dc.DrawBitmap(m_Grafico, 30, kAltoBarraArriba + m_pGeometria->y);

    // The divisions' names read upwards beside the scale.
    for (const CRotulo& r : RotulosLigas()) {
        // The name is made as a mask of the box's size and then painted in white through it; if
        // the mask can't be made, that name is left out.
        CGFXSurface mascara;
        if (MascaraTextoGirado(mascara, r.rc.Width(), r.rc.Height(), r.texto.c_str(), "helncb10"))
            dc.DrawMask(mascara, r.rc.left, r.rc.top, CColor(255, 255, 255));
    }

    dc.SetColorFG(CColor(255, 255, 255));
    const std::vector<CRotulo> temporadas = RotulosTemporadas();
    dc.SetFont(FuenteTemporadas(temporadas));
    for (const CRotulo& r : temporadas)
        dc.Text(r.rc, r.texto.c_str(), r.flags);

    // Before any season has ended no club has a place to show: the chart says so rather than
    // standing empty.
    const bool sinPuestos = std::none_of(std::begin(m_aSeries), std::end(m_aSeries), [](const CSerie& s) {
        // Seasons outside the country's leagues hold -1 and do not count, so a club with nothing
        // else still gets the message.
        return std::any_of(s.valores.begin(), s.valores.end(), [](int v) { return v >= 0; });
    });
    if (sinPuestos) {
        const int medio = kAltoBarraArriba + m_pGeometria->y + m_pGeometria->alto / 2;
        const CRectangulo rc(kXGrafico, medio - 30, kXGrafico + kAnchoGrafico, medio + 30);
        dc.SetFont("helneb11");
        dc.SetColorFG(dc.ColorLegible(rc, CColor(20, 30, 60)));
        dc.Text(rc, tx_pantallaprogresotemporadas::TEXT_SINTEMPORADAS, GFX_TXT_LLENO);
    }

    dc.SetFont("Micro8");
    // Drawn from the last series to the first, so that where lines cross the first club's lies on
    // top.
    for (int a = kSeries - 1; a >= 0; --a) {
        for (const CTrazo& t : Trazos(a)) {
            // A club's only season is a point: drawn as a mark of 5 by 5 pixels, a lone pixel is lost.
            if (t.desde == t.hasta)
                PuntoSerie(dc, a, t.desde);
            else
                TrazoSerie(dc, a, t.desde, t.hasta);
        }
        // The places' grey gives way where the chart beneath is too light for it.
        for (const CRotulo& r : RotulosPuestos(a)) {
            dc.SetColorFG(dc.ColorLegible(r.rc, CColor(0x808080)));
            dc.Text(r.rc, r.texto.c_str(), r.flags);
        }
    }
    DibujarClaves(dc);
}
