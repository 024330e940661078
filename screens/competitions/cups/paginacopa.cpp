// The frame shared by the cup results pages: opening, the round change and the widgets of the round
// views.
#include "screens/competitions/cups/paginacopa.h"

#include "app/klbgfxdialog.h"
#include "competitions/competicion.h"
#include "core/contexto.h"
#include "core/listacompeticiones.h"
#include "core/listaestadios.h"
#include "core/partido.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/competitions/widgets/trofeocompeticion.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp.h"

namespace {

// Runs the life of a cup page: Abrir takes the competition, creates the header and gives it the
// current phase, and the header calls back MostrarRonda, which closes the old view and has the
// derived class build the new one. Derived pages supply the cup, its phases and ConstruirRonda,
// and compose each round from the helpers here. The widgets are members reused from round to
// round, so CerrarWidgets has to run before another view is built. Small static helpers answer who
// went through and whether matches are played.
void CerrarSiCreadaCopa(CRORIridow& v)
{
    if (v.IsCreated())
        v.Close();
}

// The panels of the four ties, from the top.
constexpr int kYPanelesCopa[CVentanaResultadosCopa::kPaneles] = {159, 245, 332, 420};

}  // namespace

// The six colours go to the box's PonerColores in this order; the green set differs from this one
// in the first two only.
const CVentanaResultadosCopa::CColoresCaja CVentanaResultadosCopa::kCajaAzul = {
    {CColor(42, 63, 170), CColor(127, 191, 255), CColor(255, 255, 255), CColor(255, 255, 255), CColor(0, 0, 0),
     CColor(0, 0, 0)}};
const CVentanaResultadosCopa::CColoresCaja CVentanaResultadosCopa::kCajaVerde = {
    {CColor(80, 110, 5), CColor(180, 210, 50), CColor(255, 255, 255), CColor(255, 255, 255), CColor(0, 0, 0),
     CColor(0, 0, 0)}};

// The round is read from the parameter, with a fallback for null, because the initialisers run
// before the body can report a header that could not be created.
CVentanaResultadosCopa::CVentanaResultadosCopa(CCabeceraRondas* cabecera)
    : m_nRonda(cabecera ? cabecera->RondaNinguna() : 0), m_pCabecera(cabecera)
{
    if (!m_pCabecera)
        CGFXException::SinMemoria();
}

CCabeceraRondas* CVentanaResultadosCopa::NuevaCabecera(const CConfigCabeceraRondas& config)
{
    return NuevoObjeto<CCabeceraRondas>(config);
}

CVentanaResultadosCopa::~CVentanaResultadosCopa()
{
    // The screen's control group first, then the page's own windows.
    CerrarGrupo();
    CerrarWidgets();
    CerrarSiCreadaCopa(*m_pCabecera);
}

// Fase speaks for the cup last taken, so the candidate has to be taken before its phase can be
// asked. A refused candidate is never asked.
bool CVentanaResultadosCopa::PuedeAbrir(CGFXDialog*, CCompeticion* competicion)
{
    CCompeticion* antes = m_pCompeticion;
    const bool valida = TomarCopa(competicion);
    const bool puede = valida && Fase() != FaseInactiva();
    // The trial may have replaced the cup the page reads, so the page's current competition is
    // taken again when the candidate was another one.
    if (antes != competicion)
        TomarCopa(antes);
    return puede;
}

bool CVentanaResultadosCopa::Abrir(CGFXDialog* padre, CCompeticion* competicion, uint16_t grupo, uint16_t equipo)
{
    m_nEquipo = equipo;
    m_pPadre = padre;
    // Saved before the checks that can fail, so it has also been done when the method returns
    // false for a refused competition.
    if (padre)
        m_pantalla.Guardar(padre, grupo);
    if (!padre || !TomarCopa(competicion))
        return false;
    m_pCompeticion = competicion;
    const CPunto pos = m_pCabecera->Config().posicion;
    if (!m_pCabecera->Crear(padre, pos.x, pos.y, this))
        return false;
    // Both this reset and m_pCompeticion must come before SetRonda. MostrarRonda ignores a round
    // equal to m_nRonda, and without a competition it builds nothing.
    m_nRonda = m_pCabecera->RondaNinguna();
    m_pCabecera->SetRonda(Fase());
    return true;
}

int CVentanaResultadosCopa::GetFaseCopa() const
{
    // -1 lies below every round number, so a header that compares against it finds no later round
    // to offer.
    return m_pCompeticion ? Fase() : -1;
}

void CVentanaResultadosCopa::MostrarRonda(int r)
{
    // Asking for the round already on show does nothing, so changed results do not redraw it.
    if (r == m_nRonda)
        return;
    CerrarWidgets();
    m_nRonda = r;
    // From here on the old view is already closed, so a refused round leaves the page without
    // widgets. ConstruirRonda can therefore count on a valid round, a parent and a competition.
    if (r < 0 || r > m_pCabecera->Config().ultimaRonda || !m_pPadre || !m_pCompeticion)
        return;
    const int fase = Fase();
    // In phase 3 rounds 0 to 3 can be built, while round 4 has not been reached and stays empty.
    if (fase < r || fase > FaseMaxima() || fase == FaseInactiva())
        return;
    ConstruirRonda(r);
}

int CVentanaResultadosCopa::WidgetsAbiertos() const
{
    int n = 0;
    const CRORIridow* ventanas[] = {&m_listaRonda, &m_marcador, &m_ganador, &m_trofeo, &m_info, &m_ventanaRonda};
    for (const CRORIridow* v : ventanas)
        n += v->IsCreated() ? 1 : 0;
    for (const CPanelEliminatoria& p : m_aPaneles)
        n += p.IsCreated() ? 1 : 0;
    for (const CCajaPartido& c : m_aCajas)
        n += c.IsCreated() ? 1 : 0;
    for (const CFichaEquipo& f : m_aFichas)
        n += f.IsCreated() ? 1 : 0;
    // The header is not counted; the derived page adds its own widgets through PropiosAbiertos.
    return n + PropiosAbiertos();
}

void CVentanaResultadosCopa::CerrarWidgets()
{
    CerrarPropios();
    CerrarSiCreadaCopa(m_ventanaRonda);
    CerrarSiCreadaCopa(m_info);
    CerrarSiCreadaCopa(m_trofeo);
    // The trophy window was given the address of this image, so the window is closed before the
    // image is destroyed.
    m_imagenTrofeo.Destroy();
    CerrarSiCreadaCopa(m_ganador);
    for (int i = kFichas - 1; i >= 0; --i)
        CerrarSiCreadaCopa(m_aFichas[i]);
    for (int i = kCajas - 1; i >= 0; --i)
        CerrarSiCreadaCopa(m_aCajas[i]);
    for (int i = kPaneles - 1; i >= 0; --i)
        CerrarSiCreadaCopa(m_aPaneles[i]);
    CerrarSiCreadaCopa(m_marcador);
    CerrarSiCreadaCopa(m_listaRonda);
}

void CVentanaResultadosCopa::CargarFondo(const char* ruta)
{
    // The picture goes into the parent screen's own background, which CerrarWidgets does not
    // touch; it stays until another view loads one. A parent of another class, or a null path,
    // changes nothing.
    auto* pantalla = dynamic_cast<CKlbGFXDialog*>(m_pPadre);
    if (!pantalla || !ruta)
        return;
    pantalla->Fondo().Create(ruta, 0, -1, GFXGetDepth());
    pantalla->Invalidate(false);
}

bool CVentanaResultadosCopa::VistaLista(const CRectangulo& rcVentana, int disposicion, const CRectangulo& rcLista,
                                        int n, CPartido* const* idas, CPartido* const* vueltas, bool repetir,
                                        bool soloIda, int filas)
{
    // The strip's result is not checked: the return value speaks for the list alone. Code that
    // goes on to use the strip should ask it whether it was created.
    m_ventanaRonda.Crear(m_pPadre, rcVentana, disposicion);
    if (!m_listaRonda.Crear(m_pPadre, rcLista, m_nEquipo, filas, n, repetir, soloIda))
        return false;
    m_listaRonda.PonerPartidos(idas, vueltas);
    return true;
}

bool CVentanaResultadosCopa::VistaMarcador(const CRectangulo& rcVentana, int disposicion, const CPunto& pos,
                                           CPartido* const* idas, CPartido* const* vueltas, bool repetir,
                                           bool soloIda)
{
    m_ventanaRonda.Crear(m_pPadre, rcVentana, disposicion);
    if (!m_marcador.Crear(m_pPadre, pos, m_nEquipo, repetir, soloIda))
        return false;
    // A null first-leg array is allowed and gives an empty board, still reported as success.
    if (idas)
        m_marcador.PonerPartidos(idas, vueltas);
    return true;
}

void CVentanaResultadosCopa::PanelRonda(int i, const CPartido* primero, const CPartido* segundo, bool mostrarPrimero,
                                        bool mostrarSegundo, bool replay, bool soloPartido)
{
    if (i < 0 || i >= kPaneles)
        return;
    // The index fixes the height, so panel 2 sits at y 332; an index outside the four panels is
    // ignored.
    m_aPaneles[i].Crear(m_pPadre, CPunto(24, kYPanelesCopa[i]), primero, segundo, mostrarPrimero, mostrarSegundo,
                        replay, soloPartido);
}

void CVentanaResultadosCopa::CajaRonda(int i, const CPunto& pos, const CPartido* partido, const char* titulo,
                                       bool mostrarGoles, const CColoresCaja& colores, bool colorearDespues)
{
    if (i < 0 || i >= kCajas)
        return;
    CCajaPartido& caja = m_aCajas[i];
    if (!caja.Crear(m_pPadre, pos))
        return;
    const CColor* c = colores.a;
    // Colours are applied once, either before or after the match is put in, as the caller chooses.
    if (!colorearDespues)
        caja.PonerColores(c[0], c[1], c[2], c[3], c[4], c[5]);
    caja.PonerPartido(partido, titulo, NombreEstadio(partido), mostrarGoles);
    if (colorearDespues)
        caja.PonerColores(c[0], c[1], c[2], c[3], c[4], c[5]);
}

bool CVentanaResultadosCopa::FichaRonda(int i, const CPunto& pos, CColor color, const char* titulo, uint16_t equipo)
{
    if (i < 0 || i >= kFichas || !m_aFichas[i].Crear(m_pPadre, pos, color))
        return false;
    // Club 0 is what callers pass for a finalist not yet known; the card is created with its title
    // all the same.
    m_aFichas[i].PonerEquipo(titulo, equipo, "");
    return true;
}

void CVentanaResultadosCopa::GanadorYTrofeo(const CPunto& pos, uint16_t campeon, bool penaltis, int32_t idCopa,
                                            bool bytesTrofeo)
{
    m_ganador.Crear(m_pPadre, pos, campeon, CColor(200, 220, 240), penaltis);
    const char* ruta = RutaTrofeo(idCopa, ETamanoTrofeo::kGrande);
    m_imagenTrofeo.Create(ruta ? ruta : "", 0, -1, GFXGetDepth());
    // The size comes from the loaded picture, which is centred on (188, 383): one of 100 by 140
    // starts at (138, 313). The image therefore has to be loaded before the window is created.
    const int w = m_imagenTrofeo.Width(), h = m_imagenTrofeo.Height();
    if (!m_trofeo.Create(m_pPadre, CRectangulo(CPunto(188 - w / 2, 383 - h / 2), CTamano(w, h)), "", 2048, 0))
        return;
    if (!m_imagenTrofeo.IsEmpty())
        m_trofeo.SetImage(&m_imagenTrofeo, 0, 64, 50, 0);
    if (bytesTrofeo)
        m_trofeo.SetImageBytes(16, 128);
}

// Both arrays hold two matches, with vueltas[i] the second leg of idas[i]. The finalista function
// decides who went through, and is called with non-null, played second legs only, once all four
// matches are played.
void CVentanaResultadosCopa::SemifinalesIdaVuelta(CPartido* const* idas, CPartido* const* vueltas,
                                                  uint16_t (*finalista)(const CPartido*))
{
    CargarFondo("Graficos\\comps\\resultados copa del rey\\semifinal\\fondo_semifinal2.jpg");
    const bool primeros = TodosJugados(idas, 2), segundos = TodosJugados(vueltas, 2);
    CajaRonda(0, CPunto(25, 141), idas[0], tx_MIXED::TX_IDA, primeros, kCajaAzul);
    CajaRonda(1, CPunto(247, 141), idas[1], tx_MIXED::TX_IDA, primeros, kCajaVerde);
    CajaRonda(2, CPunto(25, 271), vueltas[0], tx_MIXED::TX_VUELTA, segundos, kCajaAzul);
    CajaRonda(3, CPunto(247, 271), vueltas[1], tx_MIXED::TX_VUELTA, segundos, kCajaVerde);
    const bool conocidos = primeros && segundos;
    FichaRonda(0, CPunto(120, 415), CColor(42, 95, 170), tx_comp::TX_FINALISTA1, conocidos ? finalista(vueltas[0]) : 0);
    FichaRonda(1, CPunto(120, 491), CColor(80, 110, 5), tx_comp::TX_FINALISTA2, conocidos ? finalista(vueltas[1]) : 0);
}

// A null final is accepted: the stadium name is then empty and the match counts as not played.
void CVentanaResultadosCopa::InfoFinalRonda(const CPartido* final)
{
    if (!m_info.Crear(m_pPadre, CPunto(279, 156)))
        return;
    m_info.PonerPartido(final, NombreEstadio(final), final && final->m_bJugado);
    const CColor negro(0, 0, 0), blanco(255, 255, 255);
    m_info.PonerColores(negro, negro, negro, negro, blanco, blanco);
}

uint16_t CVentanaResultadosCopa::Clasificado(const CPartido* partido)
{
    if (!partido)
        return 0;
    // Ganador answers 1 for the home side and 2 for the away side; any other answer means nobody
    // has gone through, given as 0.
    switch (partido->Ganador()) {
    case 1: return partido->m_nLocal;
    case 2: return partido->m_nVisitante;
    default: return 0;
    }
}

uint16_t CVentanaResultadosCopa::FinalistaDe(const CPartido* semi, uint16_t a, uint16_t b)
{
    // Returns b without checking that it played in the match, so the caller must pass the two
    // finalists. A zero a is skipped, so it cannot match an empty side of the record.
    return semi && a && (semi->m_nLocal == a || semi->m_nVisitante == a) ? a : b;
}

bool CVentanaResultadosCopa::LegJugada(CPartido* const* partidos, int n)
{
    for (int i = 0; i < n; ++i) {
        const CPartido* p = partidos[i];
        if (p && p->m_nLocal && p->m_nVisitante && !p->m_bJugado)
            return false;
    }
    return true;
}

int CVentanaResultadosCopa::Registros(CLista<CPartido>& lista, CPartido** p, int maximo)
{
    const int n = lista.GetNum() < maximo ? lista.GetNum() : maximo;
    // Fills all maximo slots: with 6 records and a limit of 64, slots 0 to 5 point into the list
    // and 6 to 63 are null. The return value counts the real ones.
    for (int i = 0; i < maximo; ++i)
        p[i] = i < n ? &lista[i] : nullptr;
    return n;
}

// A null record counts as not played, so after a true answer the caller may dereference all n
// pointers.
bool CVentanaResultadosCopa::TodosJugados(CPartido* const* p, int n)
{
    for (int i = 0; i < n; ++i)
        if (!p[i] || !p[i]->m_bJugado)
            return false;
    return true;
}

const char* CVentanaResultadosCopa::NombreEstadio(const CPartido* partido)
{
    CListaEstadios* l = CContextoJuego::m_pListaEstadios;
    // No match, a stadium number of 0 or no stadium list gives an empty name, so the boxes can
    // pass their match on without testing it.
    if (!partido || !partido->m_nEstadio || !l)
        return "";
    return l->GetNombre(partido->m_nEstadio);
}
