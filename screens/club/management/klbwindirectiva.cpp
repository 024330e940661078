// The board screen: the three gauges, the bonus panel, the loans panel and the loan request window.
#include "screens/club/management/klbwindirectiva.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <string>

#include "app/graficosglobales.h"
#include "core/textodinero.h"
#include "app/ventanamensaje.h"
#include "club/cajaequipo.h"
#include "club/humanoequipoclub.h"
#include "competitions/competicion.h"
#include "core/contexto.h"
#include "core/contextopasos.h"
#include "core/dinero.h"
#include "core/equipo.h"
#include "core/evaluacionmanager.h"
#include "core/listacompeticiones.h"
#include "core/manager.h"
#include "core/opciones.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/win/cadenas.h"
#include "screens/competitions/widgets/filaclasificacion.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/sin_contexto.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_PRODUCTO.h"
#include "texts/tx_klbwindirectiva.h"

namespace {

// The screen itself handles no clicks, since its panels carry their own maps. The all-zero entry
// is the end mark that closes each of the four tables here.
const GFXW_MSGMAP_ENTRY kMapaDirectiva[] = {
    {0, 0, 0, nullptr},
};
// The numbers are the kId constants of CPanelPrimas. Each arrow pair shares one handler, which
// tells plus from minus by the id of the control, so the two ids of a pair must stay neighbours
// for the range entry to cover them.
const GFXW_MSGMAP_ENTRY kMapaPrimas[] = {
    GFXW_CLICK(100, CPanelPrimas::OnGuardarPartido),
    GFXW_CLICK(101, CPanelPrimas::OnGuardarObjetivo),
    GFXW_CLICKS(102, 103, CPanelPrimas::OnPartido),
    GFXW_CLICKS(104, 105, CPanelPrimas::OnObjetivo),
    {0, 0, 0, nullptr},
};
// The range reaches one id past the four loan buttons (210 to 213); OnCredito turns the extra one
// away with its own bounds check.
const GFXW_MSGMAP_ENTRY kMapaCreditos[] = {
    GFXW_CLICKS(210, 214, CPanelCreditos::OnCredito),
    {0, 0, 0, nullptr},
};
// Id 210 is Cancel here and the first loan's button in CPanelCreditos. The two do not clash
// because each window class looks its clicks up in its own map.
const GFXW_MSGMAP_ENTRY kMapaPedirCredito[] = {
    GFXW_CLICKS(109, 110, CDlgPedirCredito::OnImporte),
    GFXW_CLICKS(111, 112, CDlgPedirCredito::OnPlazo),
    GFXW_CLICK(200, CDlgPedirCredito::OnAceptar),
    GFXW_CLICK(210, CDlgPedirCredito::OnCancelar),
    {0, 0, 0, nullptr},
};

const CColor kAmarilloDirectiva(250, 250, 0);
const CColor kBlancoDirectiva(255, 255, 255);

// Decides the unit of a loan's term: weeks in this mode, whole years otherwise. The request
// window, the panel's painting and the storing in OnCredito all ask here, so that the three agree.
bool ModoCarreraDirectiva()
{
    return OpcionActiva(OPCION_CARRERA);
}

// An amount in a label, whole where the label holds it, in millions where it does not.
std::string DineroDirectiva(double pesetas, const CGFXStaticControl& etiqueta)
{
    // The buffer dies with the call, so the text goes back as a std::string. Callers use c_str()
    // within the same statement, while that temporary is still alive.
    char s[kTamTexto];
    return TextoDinero(s, pesetas, etiqueta);
}

// One step of an arrow pair: `valor` moves by `paso` up to `maximo` or down to `minimo`, and each
// arrow is enabled exactly while it can still move it. False when the value could not move.
template <typename T>
bool PasoFlechasDirectiva(T& valor, T paso, T minimo, T maximo, bool subir, CGFXButtonControl& mas,
                          CGFXButtonControl& menos)
{
    // An amount off the steps (a stored one) moves to the bound when a whole step would pass it, so
    // that both ends, nothing included, can always be reached.
    if (subir ? valor >= maximo : valor <= minimo)
        return false;
    // The distance to the bound is compared with the step before anything is added or taken,
    // because an unsigned value would wrap below zero. With a step of 1000000, a stored 500000
    // going down to 0 has a distance of 500000, less than a step, and lands on 0; 149500000 going
    // up to 150000000 lands on the maximum in the same way.
    if (subir)
        valor = maximo - valor < paso ? maximo : valor + paso;
    else
        valor = valor - minimo < paso ? minimo : valor - paso;
    // Both arrows are set after each move, not just the one pressed: leaving one bound has to wake
    // the arrow that was disabled there.
    mas.Enable(valor < maximo);
    menos.Enable(valor > minimo);
    // True tells the caller that its label is out of date. The value and the arrows are already
    // right, and the handlers have just the text to renew.
    return true;
}

}  // namespace

// Each map points to that of its base class, so the handling inherited from the base stays in
// reach beside the entries added here.
const GFXW_MSGMAP KLBWinDirectiva::gfxwMsgMap = {&CKlbGFXDialog::gfxwMsgMap, kMapaDirectiva};
const GFXW_MSGMAP CPanelPrimas::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kMapaPrimas};
const GFXW_MSGMAP CPanelCreditos::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kMapaCreditos};
const GFXW_MSGMAP CDlgPedirCredito::gfxwMsgMap = {&CKlbGFXPopup::gfxwMsgMap, kMapaPedirCredito};

// Top left corners of the dots inside the gauge's 159 x 159 square, clockwise from the top. Dot k
// sits at index k - 1: dot 1 is (75, 4) at the top and dot 26 is (75, 149) at the bottom. The
// order is what makes the ring fill clockwise, and it must match the numbering of the circ_col
// pictures.
const CPunto KLBWinDirectiva::kPuntos[kNumPuntos] = {
    {75, 4},    {85, 5},    {94, 7},    {103, 9},   {111, 13},  {118, 18},  {125, 24},  {131, 30},  {136, 37},
    {141, 45},  {145, 53},  {147, 63},  {148, 72},  {148, 81},  {147, 91},  {144, 100}, {141, 108}, {136, 116},
    {131, 123}, {125, 130}, {118, 135}, {111, 140}, {102, 144}, {94, 147},  {85, 149},  {75, 149},  {66, 149},
    {57, 147},  {48, 144},  {40, 140},  {32, 135},  {25, 130},  {19, 123},  {14, 116},  {9, 108},   {6, 100},
    {4, 91},    {2, 81},    {2, 72},    {4, 63},    {6, 53},    {9, 45},    {14, 37},   {19, 30},   {25, 24},
    {32, 18},   {40, 13},   {48, 9},    {57, 7},    {66, 5},
};

// ---- shared pictures ---------------------------------------------------------------------------

void CImagenesDirectiva::Cargar(const char* nombre)
{
    // `nombre` changes the text button alone; the two arrows are the same for every user of the
    // struct. Run this before Boton, Flecha or CrearFilas, which all read the pictures loaded
    // here.
    boton.Cargar((std::string("Graficos\\botones\\General\\") + nombre).c_str());
    der.Cargar("Graficos\\botones\\Flechas\\fle_der");
    izq.Cargar("Graficos\\botones\\Flechas\\fle_izq");
}

void CImagenesDirectiva::Boton(CGFXButtonControl& b)
{
    // Sets the common face as well as the pictures, so a caller that wants another face must set
    // it after this call, as CPanelCreditos::Crear does.
    b.SetFont("helncb12", false);
    boton.Poner(b);
}

void CImagenesDirectiva::Flecha(CGFXButtonControl& b, bool derecha)
{
    (derecha ? der : izq).Poner(b);
}

// The rows hold pointers to controls that belong to the caller, normally its members; the list
// itself is needed just for the length of the call. Arrow rectangles are worked out from the
// loaded "off" pictures, so Cargar must have run.
void CImagenesDirectiva::CrearFilas(CRORIridow* padre, std::initializer_list<CFilaValor> filas)
{
    for (const CFilaValor& f : filas) {
        f.menos->Crear(padre, EnImagen(CRectangulo(f.xMenos, f.y, f.xMenos + 29, f.y + 27), izq.m_Off), "", 0x800,
                       f.idMenos);
        Flecha(*f.menos, false);
        f.mas->Crear(padre, EnImagen(CRectangulo(f.xMas, f.y, f.xMas + 29, f.y + 27), der.m_Off), "", 0x800, f.idMas);
        Flecha(*f.mas, true);
    }
    // A second pass, so that the labels of all rows are created after all the arrows. Merging the
    // two loops would change the order in which the parent gets its children.
    for (const CFilaValor& f : filas) {
        f.etiqueta->Create(padre, f.rcEtiqueta, "", 0x800, 0, f.color);
        f.etiqueta->SetFont("helncb12", false);
    }
}

// ---- gauges ------------------------------------------------------------------------------------

void CIndicadorDirectiva::Crear(KLBWinDirectiva* pantalla, int tipo, const CPunto& sitio)
{
    // The screen is kept because the gauge owns neither its value nor its pictures: Valor asks it
    // for the club, and PaintWindow for the dot surfaces. `tipo` must be 0, 1 or 2, as it also
    // indexes the caption table.
    m_pPantalla = pantalla;
    m_nTipo = tipo;
    Create(pantalla, CRectangulo(sitio.x, sitio.y, sitio.x + 159, sitio.y + 159), "", 0x800, 0);
}

// Read afresh from the club at each call, with nothing cached, so a change in the confidence shows
// after a plain Invalidate of the gauge.
int CIndicadorDirectiva::Valor() const
{
    CEquipo* equipo = m_pPantalla ? m_pPantalla->GetEquipo() : nullptr;
    const CManager* manager = equipo ? equipo->GetManager() : nullptr;
    // -1 stands apart from a true 0: PaintWindow then leaves out the number and the dots, while a
    // value of 0 still prints "0".
    if (!manager)
        return -1;
    switch (m_nTipo) {
    case 0: return equipo->m_Evaluacion.Total();
    // The clamp keeps the confidence in 0..100, and so the dots in 0..50, the size of kPuntos. A
    // stored 104 is shown as 100 and lights dot 50, the last one.
    case 1: return std::clamp(static_cast<int>(manager->m_nConfianzaPublico), 0, 100);
    default: return std::clamp(static_cast<int>(manager->m_nConfianzaDirectiva), 0, 100);
    }
}

// Draws the caption, then the number, then the ring. The caption comes before the test for a
// manager, so a gauge without a value still shows its name.
void CIndicadorDirectiva::PaintWindow(CGFXDrawContext& dc)
{
    static const char* const* const kTextos[3] = {tx_klbwindirectiva::TEXTO_EVALUACION_DIRECTIVA,
                                                  tx_klbwindirectiva::TEXTO_PUBLICO_DIRECTIVA,
                                                  tx_klbwindirectiva::TEXTO_DIRECTIVOS_DIRECTIVA};
    static const CRectangulo kLineas[3] = {CRectangulo(32, 36, 129, 50), CRectangulo(32, 51, 129, 65),
                                           CRectangulo(32, 65, 129, 79)};
    dc.SetFont("helneb10");
    dc.SetColorFG(kBlancoDirectiva);
    for (int i = 0; i < 3; ++i)
        dc.Text(kLineas[i], kTextos[m_nTipo][i], GFX_TXT_LLENO | GFX_TXT_MEDIO);
    const int v = Valor();
    if (v < 0)
        return;
    char texto[16];
    std::snprintf(texto, sizeof texto, "%d", v);
    dc.SetColorFG(CColor(239, 160, 85));
    dc.Text(CRectangulo(68, 99, 93, 112), texto, GFX_TXT_LLENO | GFX_TXT_MEDIO);
    // One dot for every two points, rounded down: 75 gives 37 dots, and 1 gives none although the
    // number reads 1.
    const int n = v / 2;
    const CGFXSurface& alfa = m_pPantalla->PuntoAlfa();
    // Dots count from 1 and the position table from 0, hence k - 1. One mask serves every dot, the
    // lit one included, so all those pictures must share its shape.
    auto punto = [&](const CGFXSurface& img, int k) {
        const CPunto& p = KLBWinDirectiva::kPuntos[k - 1];
        DibujarConMascara(dc, img, alfa, p.x, p.y);
    };
    for (int k = 1; k <= n; ++k)
        punto(m_pPantalla->Punto(k), k);
    // The lit picture goes over the last dot and marks the gauge's end, so it has to be drawn
    // after the loop. With no dots there is no position to put it on, and index -1 would be read.
    if (n >= 1)
        punto(m_pPantalla->PuntoEncendido(), n);
}

// ---- bonus panel -------------------------------------------------------------------------------

void CPanelPrimas::Crear(CRORIridow* padre, const CRectangulo& rc, CEquipo* equipo, CImagenesDirectiva& imagenes)
{
    m_pEquipo = equipo;
    Create(padre, rc, "", 0x800, 0);
    // The panel works on copies of the club's two bonuses. The arrows change the copies, and the
    // club's values change in the two OnGuardar handlers.
    m_nPartido = equipo ? equipo->m_nPrimaPartido : 0;
    m_nObjetivo = equipo ? equipo->m_nSegundaPrima : 0;
    // A stored objective bonus below one step counts as none: 400000 becomes 0, and the floor
    // taken from it just below is 0 as well.
    if (m_nObjetivo < kPaso)
        m_nObjetivo = 0;
    // The floor for the minus arrow. It must be taken after the rounding above, so that the panel
    // opens with the value exactly on its floor.
    m_nFijado = m_nObjetivo;
    const struct {
        CBotonOpcion* boton;
        uint32_t id;
        int y;
    } guardar[] = {{&m_GuardarPartido, kIdGuardarPartido, 4}, {&m_GuardarObjetivo, kIdGuardarObjetivo, 29}};
    for (const auto& g : guardar) {
        g.boton->Crear(this, CRectangulo(315, g.y, 315 + 81, g.y + 21), tx_MIXED::TX_OK, 0x800, g.id, kBlancoDirectiva);
        imagenes.Boton(*g.boton);
    }
    imagenes.CrearFilas(this, {{&m_MenosPartido, &m_MasPartido, kIdMenosPartido, kIdMasPartido, 112, 246, 0,
                                 &m_EtiquetaPartido, CRectangulo(135, 5, 135 + 115, 5 + 17), kAmarilloDirectiva},
                                {&m_MenosObjetivo, &m_MasObjetivo, kIdMenosObjetivo, kIdMasObjetivo, 112, 246, 25,
                                 &m_EtiquetaObjetivo, CRectangulo(135, 30, 135 + 115, 30 + 17), kBlancoDirectiva}});
    MostrarPartido();
    MostrarObjetivo();
    // PasoFlechasDirectiva sets the arrows on a click, so their first state is worked out here by
    // the same rule. The objective's minus starts disabled because the value equals its floor
    // m_nFijado.
    m_MasPartido.Enable(m_nPartido < kMaxPartido, false);
    m_MenosPartido.Enable(m_nPartido > 0, false);
    m_MenosObjetivo.Enable(false, false);
    m_MasObjetivo.Enable(m_nObjetivo < kMaxObjetivo, false);
}

void CPanelPrimas::MostrarPartido()
{
    m_EtiquetaPartido.SetText(DineroDirectiva(m_nPartido, m_EtiquetaPartido).c_str(), false);
    m_EtiquetaPartido.Invalidate();
}

void CPanelPrimas::MostrarObjetivo()
{
    m_EtiquetaObjetivo.SetText(DineroDirectiva(m_nObjetivo, m_EtiquetaObjetivo).c_str(), false);
    m_EtiquetaObjetivo.Invalidate();
}

std::string CPanelPrimas::TituloObjetivo() const
{
    // Stays empty when the club has no competition or the competition has no text for its level;
    // the caption is then built around an empty name.
    const char* objetivo = "";
    if (CCompeticion* c = CompeticionDelClub(m_pEquipo))
        if (const char* t = c->GetTextoNivelObjetivo(static_cast<int>(m_pEquipo->m_nNivel)))
            objetivo = t;
    std::string texto = objetivo;
    // Outside level 1 the name is brought to one capital followed by small letters; at level 1 it
    // keeps the competition's own writing. The casts to unsigned char keep accented ANSI letters
    // from arriving as negative numbers.
    if (m_pEquipo && m_pEquipo->m_nNivel != 1)
        for (size_t i = 0; i < texto.size(); ++i)
            texto[i] = static_cast<char>(i == 0 ? MayusculaAnsi(static_cast<unsigned char>(texto[i]))
                                                : MinusculaAnsi(static_cast<unsigned char>(texto[i])));
    char s[512];
    std::snprintf(s, sizeof s, tx_klbwindirectiva::TEXTO_POROBJETIVO, texto.c_str());
    return s;
}

void CPanelPrimas::PaintWindow(CGFXDrawContext& dc)
{
    CGFXDialog::PaintWindow(dc);
    dc.SetFont("helncb12");
    dc.SetColorFG(CColor(194, 220, 255));
    dc.Text(CRectangulo(6, 7, 108, 22), tx_klbwindirectiva::TEXTO_PORPARTIDO, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    // The objective's name comes from the competition: a long one takes a narrower face.
    const std::string objetivo = TituloObjetivo();
    dc.SetFont(GFXFuenteQueCabe({"helncb12", "helncb11", "helncb10", "helncr10"}, objetivo.c_str(), 108 - 6));
    dc.Text(CRectangulo(6, 30, 108, 45), objetivo.c_str(), GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
}

void CPanelPrimas::OnGuardarPartido(CRORIridow*)
{
    // The win bonus is stored at once, without a question, and may later be lowered again. Yellow
    // means that the figure shown is the stored one.
    if (m_pEquipo)
        m_pEquipo->m_nPrimaPartido = m_nPartido;
    m_EtiquetaPartido.SetColorFG(kAmarilloDirectiva);
    m_EtiquetaPartido.Invalidate();
}

void CPanelPrimas::OnGuardarObjetivo(CRORIridow*)
{
    // Asks the question just when the figure stands at least one whole step above the stored one.
    // With 5000000 stored, pressing OK at 5000000 does nothing, and at 6000000 the message
    // appears.
    if (m_nObjetivo < m_nFijado + kPaso)
        return;
    // Messages switched off answer 0: nothing is stored.
    if (MensajePersonaje(TEXTO_NOMBREPRODUCTO, tx_klbwindirectiva::TEXTO_PRIMA_OBJETIVO, 6, 0, 0) != 2)
        return;
    if (m_pEquipo)
        m_pEquipo->m_nSegundaPrima = m_nObjetivo;
    m_MenosObjetivo.Enable(false);
    // The new figure becomes the floor for OnObjetivo. The minus arrow is disabled with it because
    // value and floor are now equal; the next step up enables it again.
    m_nFijado = m_nObjetivo;
}

void CPanelPrimas::OnPartido(CRORIridow* control)
{
    // The bounds are written with the type of the value (0u beside a uint32_t), because the
    // template deduces one T from all four arguments and a plain 0 would not compile.
    if (!PasoFlechasDirectiva(m_nPartido, kPaso, 0u, kMaxPartido, control->GetId() == kIdMasPartido, m_MasPartido,
                              m_MenosPartido))
        return;
    // Compared with the club's value, not with a "changed" flag, so coming back to the stored
    // figure turns the label yellow again: from a stored 3000000, up is white and down again is
    // yellow.
    const bool guardada = m_pEquipo && m_pEquipo->m_nPrimaPartido == m_nPartido;
    m_EtiquetaPartido.SetColorFG(guardada ? kAmarilloDirectiva : kBlancoDirectiva);
    MostrarPartido();
}

void CPanelPrimas::OnObjetivo(CRORIridow* control)
{
    // A stored objective bonus cannot come down again.
    if (PasoFlechasDirectiva(m_nObjetivo, kPaso, m_nFijado, kMaxObjetivo, control->GetId() == kIdMasObjetivo,
                             m_MasObjetivo, m_MenosObjetivo))
        MostrarObjetivo();
}

// ---- loan request window -----------------------------------------------------------------------

double CDlgPedirCredito::TechoNivel(uint32_t nivel)
{
    static const double kTechos[] = {1000000000.0, 544000000.0, 400000000.0, 328000000.0, 248000000.0,
                                     184000000.0,  96000000.0,  80000000.0,  72000000.0};
    // Levels 8 and above share the last entry, which also keeps the index inside the nine values.
    return kTechos[nivel < 8 ? nivel : 8];
}

CDlgPedirCredito::~CDlgPedirCredito()
{
    // Closed here, while the buttons, labels and background are still alive; they are destroyed
    // after this body ends.
    Close();
}

int CDlgPedirCredito::Crear(CRORIridow* padre, CEquipo& equipo, CImagenesDirectiva& imagenes)
{
    // On failure nothing else has been set up and 0 is returned; the caller still owns the object
    // and must delete it.
    if (!Create(padre, CRectangulo(239, 228, 239 + 322, 228 + 143), "", 6, 0))
        return 0;
    m_Fondo.Create("Graficos\\directiva\\creditos_fondo.jpg", 0, -1, GFXGetDepth());
    // The window opens on half of the most allowed. Level 0 gives 250000000 and starts at
    // 125000000; level 8 gives 18000000 and starts at 9000000. For every ceiling in the table both
    // figures are whole millions, which a float holds exactly in this range, so the arrows'
    // comparisons with the bounds are exact.
    m_fMaximo = static_cast<float>(TechoNivel(equipo.m_nNivel) * 0.25);
    m_fImporte = m_fMaximo * 0.5f;
    if (ModoCarreraDirectiva()) {
        // The weeks left in the 52-week year, from 1 to 52, so a loan cannot be asked for beyond
        // its end. Week 10 allows 42 and starts at 21; week 51 allows 1 and starts at 1.
        m_nPlazoMaximo = 52 - (CContextoJuego::m_nSemana % 52);
        // In the last week of the year the halving would give a term of 0, which marks a free slot
        // and would never be repaid: the shortest term is one week.
        m_nPlazo = std::max(m_nPlazoMaximo / 2, 1u);
    } else {
        // Here the term counts years, one or two. OnCredito multiplies it by 52 before it is
        // stored.
        m_nPlazoMaximo = 2;
        m_nPlazo = 1;
    }
    const struct {
        CBotonOpcion* boton;
        const char* texto;
        uint32_t id;
        int x;
    } botones[] = {{&m_Aceptar, tx_MIXED::TX_OK, kIdAceptar, 73}, {&m_Cancelar, tx_MIXED::TX_CANCELAR, kIdCancelar, 170}};
    for (const auto& b : botones) {
        b.boton->Crear(this, CRectangulo(b.x, 105, b.x + 81, 126), b.texto, 0x800, b.id, kBlancoDirectiva);
        imagenes.Boton(*b.boton);
    }
    // Each value between its arrows (29 pixels wide), touching neither.
    imagenes.CrearFilas(this, {{&m_MenosImporte, &m_MasImporte, kIdMenosImporte, kIdMasImporte, 134, 220, 44,
                                 &m_EtiquetaImporte, CRectangulo(165, 50, 219, 50 + 15), kBlancoDirectiva},
                                {&m_MenosPlazo, &m_MasPlazo, kIdMenosPlazo, kIdMasPlazo, 157, 209, 68,
                                 &m_EtiquetaPlazo, CRectangulo(188, 74, 208, 74 + 15), kBlancoDirectiva}});
    Mostrar();
    // First state of the arrows, by the same bounds that OnImporte and OnPlazo use. When the
    // longest term is 1, both term arrows start disabled.
    m_MasImporte.Enable(m_fImporte < m_fMaximo, false);
    m_MenosImporte.Enable(m_fImporte > 1000000.0f, false);
    m_MenosPlazo.Enable(m_nPlazo >= 2, false);
    m_MasPlazo.Enable(m_nPlazo < m_nPlazoMaximo, false);
    return 1;
}

void CDlgPedirCredito::Mostrar()
{
    // Writes both labels whichever value moved, so the two handlers can share it.
    m_EtiquetaImporte.SetText(DineroDirectiva(m_fImporte, m_EtiquetaImporte).c_str());
    m_EtiquetaPlazo.SetText(std::to_string(m_nPlazo).c_str());
}

void CDlgPedirCredito::OnImporte(CRORIridow* control)
{
    // The amount stays above one million.
    if (PasoFlechasDirectiva(m_fImporte, 1000000.0f, 1000000.0f, m_fMaximo, control->GetId() == kIdMasImporte,
                             m_MasImporte, m_MenosImporte))
        Mostrar();
}

void CDlgPedirCredito::OnPlazo(CRORIridow* control)
{
    if (PasoFlechasDirectiva(m_nPlazo, 1u, 1u, m_nPlazoMaximo, control->GetId() == kIdMasPlazo, m_MasPlazo,
                             m_MenosPlazo))
        Mostrar();
}

void CDlgPedirCredito::PaintWindow(CGFXDrawContext& dc)
{
    DibujarFondo(dc, m_Fondo, CRectangulo(0, 0, Width(), Height()), CColor(30, 50, 90));
    dc.SetColorFG(kBlancoDirectiva);
    dc.SetFont("helneb15");
    dc.Text(44, 10, tx_klbwindirectiva::TEXTO_PEDIRCREDITO);
    // Each row's name ends before its minus arrow, in a narrower face where it would run under it.
    const struct {
        // The room for each name is taken from the arrow's real rectangle, less 3 pixels, so
        // moving a row's arrow in Crear moves the limit of its name too.
        const char* nombre;
        CRectangulo rc;
    } nombres[] = {{tx_klbwindirectiva::TX_CANTIDAD_B, CRectangulo(58, 50, m_MenosImporte.GetRect().left - 3, 65)},
                   {ModoCarreraDirectiva() ? tx_MIXED::TX_SEMANAS : tx_MIXED::TX_ANOS,
                    CRectangulo(58, 74, m_MenosPlazo.GetRect().left - 3, 90)}};
    for (const auto& n : nombres) {
        dc.SetFont(GFXFuenteQueCabe({"helncb12", "helncb11", "helncb10", "helncr10"}, n.nombre, n.rc.Width()));
        dc.Text(n.rc, n.nombre, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    }
}

// ---- loans panel -------------------------------------------------------------------------------

namespace {

// A loan's button keeps its caption this far from its sides (BEANTRAGEN ran from edge to edge).
constexpr int kMargenBotonCredito = 4;
// Used for the buttons' rectangles and for choosing their face, which must agree: 81 less two
// margins of 4 leaves 73 pixels for the caption.
constexpr int kAnchoBotonCredito = 81;

// The face of the loans' buttons: the first that holds the wider of the two captions a button
// shows (the request, and the cancel of a loan taken) inside its margins.
const char* FuenteBotonCredito()
{
    // Both captions are measured in the normal face and the wider one decides. The face then suits
    // either state of a button, and OnCredito can swap the text without touching the font.
    const char* textos[] = {tx_klbwindirectiva::texto_Solicitar, tx_MIXED::TX_CANCELAR};
    const CGFXFontInfo* normal = GFXGetFontInfo("helncb12");
    const char* ancho = normal->TextWidth(textos[0]) >= normal->TextWidth(textos[1]) ? textos[0] : textos[1];
    return GFXFuenteQueCabe({"helncb12", "helncb11", "helncb10", "helncr10"}, ancho,
                            kAnchoBotonCredito - 2 * kMargenBotonCredito);
}

}  // namespace

void CPanelCreditos::Crear(KLBWinDirectiva* pantalla, const CRectangulo& rc, CEquipo* equipo,
                           CImagenesDirectiva& imagenes)
{
    m_pPantalla = pantalla;
    m_pEquipo = equipo;
    // Kept for the request window, which is made much later, on a click. The pictures must
    // therefore outlive the panel's use; they belong to the same screen.
    m_pImagenes = &imagenes;
    Create(pantalla, rc, "", 0x800, 0);
    // Loans live in the club office's statements: a club without one can neither take nor cancel any.
    const bool oficina = equipo && dynamic_cast<CHumanoEquipoClub*>(equipo->m_pOficina);
    for (int i = 0; i < kNumCreditos; ++i) {
        // A term other than 0 marks a slot as taken, here and in OnCredito. The test for the
        // office comes first, so the accounts are not opened for a null club.
        const bool ocupado = oficina && CCajaEquipo(*equipo).GetPlazoPrestamo(i) != 0;
        const int y = 15 + 21 * i;
        m_aBotones[i].Crear(this, CRectangulo(375, y, 375 + kAnchoBotonCredito, y + 21),
                            ocupado ? tx_MIXED::TX_CANCELAR : tx_klbwindirectiva::texto_Solicitar, 0x800,
                            kIdPrimerCredito + static_cast<uint32_t>(i), kBlancoDirectiva);
        imagenes.Boton(m_aBotones[i]);
        // Must follow imagenes.Boton, which sets helncb12 and would undo the narrower face.
        m_aBotones[i].SetFont(FuenteBotonCredito(), false);
        m_aBotones[i].SetMargin(kMargenBotonCredito);
        m_aBotones[i].Enable(oficina, false);
    }
}

void CPanelCreditos::PaintWindow(CGFXDrawContext& dc)
{
    CGFXDialog::PaintWindow(dc);
    const bool carrera = ModoCarreraDirectiva();
    dc.SetFont("helncb12");
    dc.SetColorFG(CColor(214, 247, 255));
    const int fl = GFX_TXT_LLENO | GFX_TXT_IZQUIERDA;
    // The number's head has the room up to the amount's column.
    dc.Text(CRectangulo(5, 2, 31, 15), tx_MIXED::TX_NUMERO, fl);
    dc.Text(CRectangulo(32, 2, 138, 15), tx_klbwindirectiva::TX_CANTIDAD_B, fl);
    // The two heads of weeks have the room up to the next column (the instalment's, the buttons'), and
    // a smaller face where the whole word runs longer than that, standing on the other heads' line (a
    // smaller face centred in the box stood higher than its neighbours).
    auto cabecera = [&](int x0, int x1, const char* texto) {
        // The normal face is tried first, so a word that fits keeps it and skips the shift below.
        const char* cara = GFXFuenteQueCabe({"helncb12", "helncb10", "helncr10"}, texto, x1 - x0);
        CRectangulo rc(x0, 2, x1, 15);
        const CGFXFontInfo* propia = GFXGetFontInfo(cara);
        const CGFXFontInfo* comun = GFXGetFontInfo("helncb12");
        if (propia && comun && propia != comun) {
            // The row of the text's last ink when its height is centred in the box. The difference
            // between the two faces is how far the box goes down: with heights 13 and 11 and last
            // ink rows 10 and 8 in a box of 13, the bases are 10 and 9, and the head moves down 1
            // pixel.
            auto base = [&](const CGFXFontInfo& f) {
                return (rc.Height() - f.TextHeight(texto)) / 2 + f.FilasDeTinta(texto).second;
            };
            const int bajar = base(*comun) - base(*propia);
            rc.top += bajar;
            rc.bottom += bajar;
        }
        dc.SetFont(cara);
        dc.Text(rc, texto, fl);
        // Puts the common face back for the heads that follow and for the money columns, which
        // take the font current when they are built.
        dc.SetFont("helncb12");
    };
    cabecera(148, 201, carrera ? tx_klbwindirectiva::TEXTO_SEMPUNTO : tx_MIXED::TX_ANOS);
    dc.Text(CRectangulo(202, 2, 305, 15), tx_klbwindirectiva::TEXTO_APAGAR, fl);
    cabecera(318, 374, tx_klbwindirectiva::TEXTO_SEMPUNTO);
    // Without an office there are no accounts to read, so the panel shows its heads over empty
    // rows.
    if (!m_pEquipo || !m_pEquipo->m_pOficina)
        return;
    CCajaEquipo caja(*m_pEquipo);
    const int semana = static_cast<int>(CContextoJuego::m_nSemana % 52);
    // The rows in white on the panel's dark blue, under their light heads.
    dc.SetColorFG(CColor(255, 255, 255));
    // The loans and the week's instalments are two columns, each written the one way over the rows.
    CColumnaDinero prestamos(dc.GetFont()), cuotas(dc.GetFont());
    // All amounts go in before the first is written, because the way a column is written depends
    // on its whole content. The widths, 104 pixels each, are those of the rectangles drawn below
    // and must change with them.
    for (int i = 0; i < kNumCreditos; ++i) {
        prestamos.Anadir(caja.GetPrestamoActual(i), 136 - 32);
        cuotas.Anadir(caja.GetPrestamoSemana(semana, i), 306 - 202);
    }
    for (int i = 0; i < kNumCreditos; ++i) {
        const int y = 20 + 21 * i;
        const uint32_t plazo = caja.GetPlazoPrestamo(i);
        dc.Text(CRectangulo(4, y, 17, y + 13), std::to_string(i + 1).c_str(), fl);
        char dinero[kTamTexto];
        dc.Text(CRectangulo(32, y, 136, y + 13), prestamos.Texto(dinero, caja.GetPrestamoActual(i)), fl);
        // Terms are stored in weeks in both modes. Outside career mode they are shown in years, so
        // 104 reads 2.
        dc.Text(CRectangulo(148, y, 189, y + 13), std::to_string(carrera ? plazo : plazo / 52).c_str(), fl);
        dc.Text(CRectangulo(202, y, 306, y + 13), cuotas.Texto(dinero, caja.GetPrestamoSemana(semana, i)), fl);
        dc.Text(CRectangulo(318, y, 359, y + 13), std::to_string(caja.GetSemanasPrestamo(semana, i)).c_str(), fl);
    }
}

void CPanelCreditos::OnCredito(CRORIridow* control)
{
    // An id below the first wraps in the unsigned subtraction and turns negative in the cast, so
    // the range test that follows catches both ends.
    const int i = static_cast<int>(control->GetId() - kIdPrimerCredito);
    if (i < 0 || i >= kNumCreditos || !m_pEquipo || !dynamic_cast<CHumanoEquipoClub*>(m_pEquipo->m_pOficina))
        return;
    CCajaEquipo caja(*m_pEquipo);
    // A taken slot is cancelled at once, without a question and without touching the board's
    // confidence. The repaint then reads the slot afresh from the accounts.
    if (caja.GetPlazoPrestamo(i) != 0) {
        m_aBotones[i].SetText(tx_klbwindirectiva::texto_Solicitar);
        caja.CancelarPrestamo(i);
        Invalidate();
        return;
    }
    // The window lives on the heap, and each way out from here on has to delete it: failed
    // creation, exception and normal end.
    auto* dlg = NuevoObjeto<CDlgPedirCredito>();
    // The parent is the screen and not this panel: the window's position is given in the screen's
    // coordinates and it is taller than the panel.
    if (!dlg->Crear(m_pPantalla, *m_pEquipo, *m_pImagenes)) {
        delete dlg;
        return;
    }
    float importe = 0.0f;
    uint32_t plazo = 0;
    int resultado = 0;
    try {
        dlg->Show();
        resultado = dlg->RunModal();
        // Amount and term are copied out while the window still exists, since it is deleted before
        // the result is looked at.
        importe = dlg->Importe();
        plazo = dlg->Plazo();
    } catch (const CGFXException& e) {
        delete dlg;
        const int codigo = e.GetCode();
        // These codes are handed on by ending the screen's own modal loop with the same number.
        // Any other code ends just the request; in both cases the slot stays as it was.
        if (codigo == 915 || (codigo >= 5001 && codigo <= 5003))
            m_pPantalla->EndModal(codigo);
        return;
    }
    delete dlg;
    // 1 is what OnAceptar ends the window with; Cancel gives 0 and leaves the slot free.
    if (resultado == 1) {
        caja.SetPrestamo(i, importe);
        // Stored in weeks whatever the mode: 2 years become 104. The window's term is at least 1,
        // so the value is not 0 and the slot counts as taken from now on.
        caja.SetPlazoPrestamo(i, ModoCarreraDirectiva() ? plazo : plazo * 52);
        m_aBotones[i].SetText(tx_MIXED::TX_CANCELAR);
        if (CManager* manager = m_pEquipo->GetManager())
            manager->AjustarConfianzaDirectiva(-7);
        // The board's gauge is a window of its own, and repainting this panel would leave it
        // showing the confidence from before the loan.
        m_pPantalla->Indicador(2).Invalidate();
        m_pEquipo->m_Evaluacion.Acumular(11, 0);
    }
    Invalidate();
}

// ---- the screen --------------------------------------------------------------------------------

KLBWinDirectiva::~KLBWinDirectiva()
{
    // The panels and gauges use the screen's pictures, and those, declared later in the class, are
    // destroyed first. Closing the controls here ends their use while everything still exists.
    CerrarControles(m_Primas, m_Creditos, m_aIndicadores);
    Close();
}

bool KLBWinDirectiva::ImagenesCargadas() const
{
    for (const CGFXSurface& s : m_aPuntos)
        if (s.IsEmpty())
            return false;
    const CImagenesBoton& boton = m_Imagenes.boton;
    const CGFXSurface* const otras[] = {&m_PuntoAlfa,          &m_PuntoOn,           &boton.m_On,
                                        &boton.m_OnAlfa,       &boton.m_Off,         &boton.m_OffAlfa,
                                        &m_Imagenes.der.m_On,  &m_Imagenes.der.m_Off, &m_Imagenes.izq.m_On,
                                        &m_Imagenes.izq.m_Off, &m_Imagenes.der.m_OnAlfa, &m_Imagenes.izq.m_OffAlfa};
    for (const CGFXSurface* s : otras)
        if (s->IsEmpty())
            return false;
    // The request window loads its background when it opens, so the file is tried here on a local
    // surface that is dropped at once.
    CGFXSurface fondo;
    return fondo.Create("Graficos\\directiva\\creditos_fondo.jpg", 0, -1, GFXGetDepth());
}

int KLBWinDirectiva::Init(CRORIridow* padre, CEquipo* equipo, int)
{
    if (!CrearDialogo(padre, kIdPantalla, equipo))
        return 0;
    m_pszAyuda = "ayuda\\junta_directiva.htm";
    m_Cabecera.Crear(this, equipo);
    Titulo().PonerTexto(tx_klbwindirectiva::TEXTO_JUNTADIRECTIVA);

    const int prof = GFXGetDepth();
    for (int k = 1; k <= kNumPuntos; ++k) {
        char ruta[64];
        // File numbers run from 1 to 50 and array places from 0 to 49, the same shift that
        // Punto(k) undoes.
        std::snprintf(ruta, sizeof ruta, "Graficos\\directiva\\circ_col%d.bmp", k);
        m_aPuntos[k - 1].Create(ruta, 0, -1, prof);
    }
    m_PuntoAlfa.CreateAlpha("Graficos\\directiva\\circ_col_alpha.bmp");
    m_PuntoOn.Create("Graficos\\directiva\\circ_col_on.bmp", 0, -1, prof);
    // Must come before the two panels are made: their Crear methods put these pictures on the
    // buttons and size the arrows by them.
    m_Imagenes.Cargar();

    const CManager* manager = equipo ? equipo->GetManager() : nullptr;
    m_Manager.Create(this, CRectangulo(210, 109, 210 + 248, 109 + 15), manager ? manager->m_szNombre : "", 0x800, 0,
                     kBlancoDirectiva);
    m_Manager.SetFont("helneb11", false);
    static const CPunto kSitios[3] = {CPunto(28, 162), CPunto(249, 162), CPunto(469, 162)};
    // The place in the array is also the gauge's type, which is why OnCredito can reach the
    // board's confidence as Indicador(2).
    for (int t = 0; t < 3; ++t)
        m_aIndicadores[t].Crear(this, t, kSitios[t]);
    m_Primas.Crear(this, CRectangulo(20, 496, 425, 546), equipo, m_Imagenes);
    m_Creditos.Crear(this, CRectangulo(20, 362, 486, 463), equipo, m_Imagenes);

    // The captions written into the background.
    if (!Fondo().IsEmpty()) {
        // Drawn once into the background surface, so these captions come back with it at each
        // repaint and the screen needs no PaintWindow of its own. With no background picture they
        // are left out.
        CGFXDrawContext dc(Fondo());
        dc.SetFont("helneb11");
        dc.SetColorFG(kBlancoDirectiva);
        dc.Text(297, 35, tx_klbwindirectiva::TEXTO_MANAGER2);
        dc.Text(25, 292, tx_klbwindirectiva::TEXTO_CREDITOSDIRECTIVA);
        dc.Text(25, 430, tx_klbwindirectiva::TEXTO_PRIMAS);
    }
    return 1;
}
