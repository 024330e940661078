// The main option dialogs: boxes fed from the options, the rules between the boxes, the difficulty
// figure, the help texts and what each dialog stores on acceptance.
#include "app/opcionesprincipales.h"

#include <algorithm>
#include "app/ventanaimagen.h"

#include <cstdio>
#include <new>
#include <string>

#include "app/conjuntobotones.h"
#include "app/ventanamensaje.h"
#include "club/listaavisos.h"
#include "core/contexto.h"
#include "core/ficherodanado.h"
#include "core/formato.h"
#include "core/opciones.h"
#include "platform/lienzo/escritorbinario.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/mapamensajes.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "texts/tx_KLBWinMainOption.h"
#include "texts/sin_contexto.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_gfxklbmainwnd.h"
#include "texts/tx_klbwinniveles.h"

namespace {

// Boxes and notice buttons share the id range 100 to 124, but 119 to 122 go to NivelAvisos because
// they exclude one another, while the rest toggle on their own. The two hover entries span the
// whole range, so every box and notice button shows its help. The all-zero entry ends the table.
const GFXW_MSGMAP_ENTRY kMapaGeneralesMainOpt[] = {
    GFXW_CLICKS(100, 118, KLBWinMainOption::Casilla),
    GFXW_CLICKS(123, 124, KLBWinMainOption::Casilla),
    GFXW_CLICKS(119, 122, KLBWinMainOption::NivelAvisos),
    GFXW_CLICK(KLBWinMainOption::kAceptar, KLBWinMainOption::AceptarGenerales),
    GFXW_CLICK(KLBWinMainOption::kCancelar, KLBWinMainOption::Cancelar),
    {GFX_EV_RATON_DENTRO, 100, 124, GFXW_HANDLER(KLBWinMainOption::MostrarAyuda)},
    {GFX_EV_RATON_FUERA, 100, 124, GFXW_HANDLER(KLBWinMainOption::BorrarAyuda)},
    {0, 0, 0, nullptr},
};

// Differs from the general map only in the handler for kAceptar, since each dialog stores a
// different set of options.
const GFXW_MSGMAP_ENTRY kMapaPersonalizadasMainOpt[] = {
    GFXW_CLICKS(100, 118, KLBWinMainOption::Casilla),
    GFXW_CLICKS(123, 124, KLBWinMainOption::Casilla),
    GFXW_CLICKS(119, 122, KLBWinMainOption::NivelAvisos),
    GFXW_CLICK(KLBWinMainOption::kAceptar, KLBWinMainOption::AceptarPersonalizadas),
    GFXW_CLICK(KLBWinMainOption::kCancelar, KLBWinMainOption::Cancelar),
    {GFX_EV_RATON_DENTRO, 100, 124, GFXW_HANDLER(KLBWinMainOption::MostrarAyuda)},
    {GFX_EV_RATON_FUERA, 100, 124, GFXW_HANDLER(KLBWinMainOption::BorrarAyuda)},
    {0, 0, 0, nullptr},
};

// The boxes: command, option (-1: coach mode, options 24 and 4), shown
// inverted, label, and in which dialog and column (0 left, 1 right, -1 not
// in that dialog).
struct CCasillaMainOpt {
    int comando;
    int opcion;
    // True when a ticked box stands for option value 0. Only box 103 uses it, and AceptarGenerales
    // has to store that box by hand for the same reason.
    bool inversa;
    // Address of the text pointer rather than the text itself, so the string is read when the box
    // is built.
    const char* const* texto;
    int columnaGenerales;
    int columnaPersonalizadas;
};
// The order here is the order on screen: Crear gives each box the next free row of its column.
// Both columns of the general dialog already hold eight boxes, the last at y = 64 + 27 * 7 = 253.
// A ninth would start at 280 and run into the notice heading, which begins at 288.
const CCasillaMainOpt kCasillasMainOpt[] = {
    {118, OPCION_MODO_ENTRENADOR, false, &tx_KLBWinMainOption::TX_MODO_ENTRENADORES, 0, -1},
    {100, OPCION_FINANZAS_AUTOMATICAS, false, &tx_KLBWinMainOption::TX_CAJA_FINANZAS, 0, -1},
    {101, OPCION_RENOVACIONES, false, &tx_KLBWinMainOption::TX_CAJA_RENOVACIONES, 0, -1},
    {102, OPCION_ALINEACION_AUTOMATICA, false, &tx_KLBWinMainOption::TX_CAJA_ALINEACIONES, -1, 0},
    {103, OPCION_ENVEJECER, true, &tx_KLBWinMainOption::TX_CAJA_EDAD, 0, -1},
    {104, OPCION_CONVOCATORIAS, false, &tx_KLBWinMainOption::TX_CAJA_CONVOCATORIAS, 0, -1},
    {105, OPCION_EMPLEADOS_INICIALES, false, &tx_KLBWinMainOption::TX_CAJA_EMPLEADOS, 0, -1},
    {106, OPCION_ENTRE_TEMPORADAS, false, &tx_KLBWinMainOption::TX_CAJA_ENTRETEMPORADAS, 0, -1},
    {107, OPCION_FILIAL, false, &tx_KLBWinMainOption::TX_CAJA_FILIAL, 0, -1},
    {110, OPCION_EUROS, false, &tx_KLBWinMainOption::TX_CAJA_EUROS, -1, 0},
    {115, OPCION_LIGAS_EXTRANJERAS, false, &tx_KLBWinMainOption::TX_CAJA_LIGAS, 1, -1},
    {109, OPCION_PANTALLA_CAMPEON, false, &tx_KLBWinMainOption::TX_CAJA_CAMPEON, 1, 0},
    {112, OPCION_ESTADISTICAS, false, &tx_KLBWinMainOption::TX_CAJA_ESTADISTICAS, 1, -1},
    {113, OPCION_GRABAR_SEMANAL, false, &tx_KLBWinMainOption::TX_CAJA_GRABACION, 1, 0},
    {117, OPCION_PROGRESO, false, &tx_KLBWinMainOption::TX_CAJA_PROGRESO, 1, 1},
    {108, OPCION_PREMIOS_MENSUALES, false, &tx_KLBWinMainOption::TX_CAJA_PREMIOS, 1, 1},
    {116, OPCION_ESTADIO_MODULAR, false, &tx_KLBWinMainOption::TX_CAJA_ESTADIO, 1, -1},
    {123, OPCION_MENSAJES_HABLADOS, false, &tx_KLBWinMainOption::TX_CAJA_MENSAJES, 1, 1},
};

// The commands that refresh each dialog (the notice buttons refresh both).
bool RefrescaGeneralesMainOpt(int c)
{
    // Boxes left out, such as 123, still toggle but take no part in the rules or the difficulty.
    // The notice buttons need no place here because NivelAvisos calls the refresh directly.
    return c == 100 || c == 101 || (c >= 103 && c <= 109) || (c >= 111 && c <= 118) || c == 124;
}
bool RefrescaPersonalizadasMainOpt(int c)
{
    return c == 102 || c == 108 || c == 109 || c == 110 || c == 113 || c == 117;
}

// Dereferences without a check. Crear refuses to open the dialog when there are no options, and
// the handlers rely on that.
COpciones& OpcionesMainOpt()
{
    return *CContextoJuego::m_pOpciones;
}

constexpr int kAnchoMainOpt = 600;
constexpr int kAltoMainOpt = 500;

}  // namespace

// The table is indexed by the distance from kPrimerComando, so its entries must stay in command
// order: 103 reads entry 3, the players' age help. A command outside the range gives an empty
// string, not null, which MostrarAyuda can pass on as it is.
const char* AyudaMainOption(int comando)
{
    using namespace tx_klbwinniveles;
    const char* const* const tabla[KLBWinMainOption::kNumComandos] = {
        &TX_AYUDAFINANZASAUTOMATICAS, &TX_AYUDARENOVACIONESAUTOMATICAS, &TX_AYUDAALINEACIONESAUTOMATICAS,
        &TX_AYUDAEDADJUGADORES, &TX_AYUDACONVOCATORIASINTERNACIONALES, &TX_AYUDAEMPLEADOSINICIALES,
        &TX_AYUDAMANAGERENTRETEMPORADAS, &TX_AYUDACONTROLFILIAL, &TX_AYUDAPREMIOSDELMES, &TX_AYUDAPANTALLASCAMPEON,
        &TX_AYUDACANTIDADESENEURO, &TX_AYUDAEMPLEADOSANIMADOS, &TX_AYUDAESTADISTICASJUGADOR,
        &TX_AYUDAGRABACIONAUTOMATICA, &TX_AYUDALIGAASCENDA, &TX_AYUDAOSTREVIA, &TX_AYUDAESTADIOMODULAR,
        &TX_AYUDAVENTANAPROGRESO, &tx_KLBWinMainOption::TX_AYUDAMODOENTRENADOR, &TX_AYUDASIP0, &TX_AYUDASIP1,
        &TX_AYUDASIP2, &TX_AYUDASIP3, &TX_AYUDAMENSAJESHABLADOS, &tx_KLBWinMainOption::TX_AYUDAAMISTOSO,
    };
    return comando >= KLBWinMainOption::kPrimerComando && comando <= KLBWinMainOption::kUltimoComando
               ? *tabla[comando - KLBWinMainOption::kPrimerComando]
               : "";
}

// Both maps chain to the CKlbGFXDialog map, so messages not listed in them are still handled by
// the base class.
const GFXW_MSGMAP KLBWinMainOption::gfxwMsgMapGenerales = {&CKlbGFXDialog::gfxwMsgMap, kMapaGeneralesMainOpt};
const GFXW_MSGMAP KLBWinMainOption::gfxwMsgMapPersonalizadas = {&CKlbGFXDialog::gfxwMsgMap,
                                                                kMapaPersonalizadasMainOpt};

KLBWinMainOption::KLBWinMainOption(Tipo tipo) : m_eTipo(tipo) {}

KLBWinMainOption::~KLBWinMainOption()
{
    // Closed in the destructor body, while the boxes, labels and images held as members still
    // exist.
    Close();
}

// The type fixed at construction picks the map, and through it which accept handler the same
// button id reaches.
const GFXW_MSGMAP* KLBWinMainOption::GetGFXWMsgMap() const
{
    return m_eTipo == kGenerales ? &gfxwMsgMapGenerales : &gfxwMsgMapPersonalizadas;
}

// Does no range check: any id other than the two buttons is used as an array index. Callers must
// pass a valid command, as the refresh methods do by testing for 119 to 122 first.
CGFXButtonControl& KLBWinMainOption::Control(int comando)
{
    if (comando == kAceptar)
        return m_Aceptar;
    if (comando == kCancelar)
        return m_Cancelar;
    return m_aCasillas[comando - kPrimerComando];
}

// The array has a slot for every command, but each dialog creates only its own boxes. This tells a
// real box from an empty slot.
bool KLBWinMainOption::Existe(int comando) const
{
    return comando >= kPrimerComando && comando <= kUltimoComando && m_aCasillas[comando - kPrimerComando].IsCreated();
}

// A box this dialog does not have reads as not ticked, so a false result alone does not prove that
// the user cleared it.
bool KLBWinMainOption::Marcada(int comando) const
{
    return Existe(comando) && m_aCasillas[comando - kPrimerComando].GetCheck() != 0;
}

void KLBWinMainOption::Marcar(int comando, bool marcada)
{
    if (Existe(comando))
        m_aCasillas[comando - kPrimerComando].SetCheck(marcada ? 1 : 0);
}

// Like Marcar, does nothing for a box that was not created, so the rules can name boxes without
// testing for them.
void KLBWinMainOption::Activar(int comando, bool activa)
{
    if (Existe(comando))
        m_aCasillas[comando - kPrimerComando].Enable(activa);
}

// Builds the window from the current options. Returns 0, with no options loaded or no window
// created, and the caller then has to delete the object.
int KLBWinMainOption::Crear(CRORIridow* padre)
{
    if (!CContextoJuego::m_pOpciones)
        return 0;
    const CRectangulo rc(100, 50, 100 + kAnchoMainOpt, 50 + kAltoMainOpt);
    if (!Create(padre, rc, "", 0x4008, 0, CColor(255, 255, 255), CColor(24, 38, 70)))
        return 0;
    SetFont("helncb12", false);
    m_Cruz.Create("Graficos\\vent_opciones\\crunom.bmp", 0, -1, GFXGetDepth());
    m_CruzAlfa.CreateAlpha("Graficos\\vent_opciones\\crunom_alpha.bmp");
    const COpciones& o = OpcionesMainOpt();
    // Next free row of each column, counted separately so that boxes absent from this dialog leave
    // no gaps.
    int filas[2] = {0, 0};
    for (const CCasillaMainOpt& c : kCasillasMainOpt) {
        const int columna = m_eTipo == kGenerales ? c.columnaGenerales : c.columnaPersonalizadas;
        if (columna < 0)
            continue;
        const int x = 30 + 290 * columna;
        const int y = 64 + 27 * filas[columna]++;
        const int i = c.comando - kPrimerComando;
        m_aCasillas[i].Crear(this, CPunto(x, y), static_cast<uint32_t>(c.comando), 0, &m_Cruz, &m_CruzAlfa);
        const bool valor = o.GetOpcion(c.opcion) != 0;
        // Inequality acts as an exclusive or. For the inverted box 103, a stored 1 gives true !=
        // true, so it is clear, and a stored 0 gives a tick.
        m_aCasillas[i].SetCheck(valor != c.inversa ? 1 : 0);
        m_aRotulos[i].Create(this, CRectangulo(x + 28, y + 2, x + 270, y + 17), *c.texto, GFX_WS_TEXTO_IZQUIERDA, 0,
                             CColor(255, 255, 255));
        m_aRotulos[i].SetFont("helncb12");
    }
    // Notice level: the same scale as the game-settings window, 119 (all
    // notices and help) storing 4 down to 122 storing 1.
    m_nNivelAvisos = o.m_nNivelAvisos;
    const char* const avisos[4] = {tx_MIXED::TX_RUV0, tx_MIXED::TX_RUV1, tx_MIXED::TX_RUV2, tx_MIXED::TX_RUV3};
    for (int n = 0; n < 4; ++n) {
        const int c = 119 + n;
        const int x = 40 + 140 * n;
        // Only the first of the four buttons carries the style that opens the set.
        const uint32_t estilo = kEstiloConjunto | (n == 0 ? kEstiloPrimeroConjunto : 0u);
        m_aCasillas[c - kPrimerComando].Crear(this, CPunto(x + 40, 324), static_cast<uint32_t>(c), estilo, &m_Cruz,
                                              &m_CruzAlfa);
        m_aRotulos[c - kPrimerComando].Create(this, CRectangulo(x, 346, x + 100, 394), avisos[n], 0, 0,
                                              CColor(255, 255, 255));
        m_aRotulos[c - kPrimerComando].SetFont(
            GFXFuenteQueCabe({"helncb12", "helncb11", "helncb10", "helncr10"}, avisos[n], 100));
        // A stored 3 marks n = 1, which is button 120. A level outside 1 to 4 marks none, and is
        // stored back unchanged on acceptance unless a button is clicked.
        if (m_nNivelAvisos == static_cast<uint32_t>(4 - n))
            MarcarEnConjunto(m_aCasillas[c - kPrimerComando]);
    }
    m_Ayuda.Create(this, CRectangulo(30, 402, 570, 446), "", 0, 0, CColor(255, 255, 160));
    m_Ayuda.SetFont("helncb12");
    m_Aceptar.Crear(this, CRectangulo(360, 456, 460, 484), tx_MIXED::TX_ACEPTAR, 0, kAceptar, CColor(255, 255, 255));
    m_Cancelar.Crear(this, CRectangulo(470, 456, 570, 484), tx_MIXED::TX_CANCELAR, 0, kCancelar,
                     CColor(255, 255, 255));
    // Command 0 is no box or notice button, so this only applies the rules and works out the first
    // difficulty figure. In the general dialog it may change marks just loaded, but the options
    // stay as they were until acceptance.
    if (m_eTipo == kGenerales)
        RefrescarGenerales(0);
    else
        RefrescarPersonalizadas(0);
    return 1;
}

// The difficulty is drawn here rather than held in a label, which is why both refresh methods end
// with Invalidate.
void KLBWinMainOption::PaintWindow(CGFXDrawContext& dc)
{
    dc.FillRect(CliRect(), CColor(24, 38, 70));
    dc.Frame(CliRect(), CColor(150, 170, 210));
    dc.SetColorFG(CColor(185, 255, 233));
    dc.SetFont("helneb15");
    dc.Text(CRectangulo(0, 14, kAnchoMainOpt, 34),
            m_eTipo == kGenerales ? tx_KLBWinMainOption::TX_OPCIONESGENERALES
                                  : tx_KLBWinMainOption::TX_OPCIONESPERSONALIZADAS,
            0);
    dc.SetFont("helneb11");
    dc.Text(CRectangulo(30, 288, 570, 318), tx_MIXED::TX_RUV, GFX_TXT_IZQUIERDA);
    char cifra[kTamTexto];
    EtiquetaConValor(cifra, tx_KLBWinMainOption::TX_DIFICULTAD, std::to_string(m_nDificultad).c_str());
    dc.SetColorFG(CColor(255, 255, 255));
    dc.SetFont("helncb12");
    dc.Text(CRectangulo(30, 456, 340, 484), cifra, GFX_TXT_IZQUIERDA);
}

// The mark is flipped before the refresh, because the rules read the boxes and must see the new
// state.
void KLBWinMainOption::Casilla(CRORIridow* control)
{
    if (!control)
        return;
    const int c = static_cast<int>(control->GetId());
    if (!Existe(c))
        return;
    Marcar(c, !Marcada(c));
    if (m_eTipo == kGenerales && RefrescaGeneralesMainOpt(c))
        RefrescarGenerales(c);
    else if (m_eTipo == kPersonalizadas && RefrescaPersonalizadasMainOpt(c))
        RefrescarPersonalizadas(c);
}

void KLBWinMainOption::NivelAvisos(CRORIridow* control)
{
    if (!control)
        return;
    const int c = static_cast<int>(control->GetId());
    if (m_eTipo == kGenerales)
        RefrescarGenerales(c);
    else
        RefrescarPersonalizadas(c);
}

// Applies the rules between boxes, with coach mode (118) taking precedence over automatic finances
// (100). A notice button only changes the level and skips the rules.
void KLBWinMainOption::RefrescarGenerales(int comando)
{
    if (comando >= 119 && comando <= 122) {
        MarcarEnConjunto(Control(comando));
        // Reverses the button order into the stored scale: 119 gives 4, 121 gives 2 and 122 gives
        // 1.
        m_nNivelAvisos = static_cast<uint32_t>(4 - (comando - 119));
    } else {
        const bool entrenador = Marcada(118);
        if (Marcada(100)) {
            for (int c : {101, 105, 103, 106, 116, 107})
                Activar(c, false);
        } else {
            Activar(116, true);
        }
        Activar(100, !entrenador);
        if (entrenador)
            Activar(116, false);
        // Box 100 may still be ticked when coach mode has just been switched on, as it is cleared
        // only further down. Testing entrenador as well undoes the disabling done above in that
        // case.
        if (entrenador || !Marcada(100))
            for (int c : {101, 105, 103, 106, 107})
                Activar(c, true);
        // Coach mode clears 100 and 116 and leaves the other marks alone. Automatic finances force
        // 101 and 105 on and the other four off. Earlier marks are not remembered, so clearing 100
        // later enables the boxes again but does not restore them.
        if (entrenador) {
            Marcar(100, false);
            Marcar(116, false);
        } else if (Marcada(100)) {
            Marcar(101, true);
            Marcar(105, true);
            for (int c : {103, 106, 116, 107})
                Marcar(c, false);
        }
    }
    // Worked out after the rules, so that marks they forced count towards the figure.
    m_nDificultad = CalcularNivelDificultad(false, Marcada(101), Marcada(100), Marcada(107));
    Invalidate();
}

void KLBWinMainOption::RefrescarPersonalizadas(int comando)
{
    if (comando >= 119 && comando <= 122) {
        MarcarEnConjunto(Control(comando));
        m_nNivelAvisos = static_cast<uint32_t>(4 - (comando - 119));
    }
    const COpciones& o = OpcionesMainOpt();
    // Only the line-up box 102 belongs to this dialog. The other three factors have their boxes in
    // the general dialog, so they come from the stored options; Marcada would report them as
    // clear.
    m_nDificultad = CalcularNivelDificultad(Marcada(102), o.GetOpcion(OPCION_RENOVACIONES) != 0,
                                            o.GetOpcion(OPCION_FINANZAS_AUTOMATICAS) != 0,
                                            o.GetOpcion(OPCION_FILIAL) != 0);
    Invalidate();
}

// Stores 1 or 0 for each pair. A box missing from the dialog would store 0 over the option's
// value, so each list must name only boxes its own dialog creates.
void KLBWinMainOption::AplicarCajas(COpciones& o, const SCajaOpcion* cajas, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        o.SetOpcion(cajas[i].nOpcion, Marcada(cajas[i].nCaja) ? 1u : 0u);
}

void KLBWinMainOption::AceptarGenerales(CRORIridow*)
{
    COpciones& o = OpcionesMainOpt();
    // Box 118 appears twice because it sets two options together. Box 103 is absent because its
    // value is inverted, and is stored separately below.
    static const SCajaOpcion kCajas[] = {
        {OPCION_MODO_ENTRENADOR, 118},     {OPCION_CARRERA, 118},          {OPCION_FILIAL, 107},
        {OPCION_LIGAS_EXTRANJERAS, 115},   {OPCION_PANTALLA_CAMPEON, 109}, {OPCION_ESTADISTICAS, 112},
        {OPCION_GRABAR_SEMANAL, 113},      {OPCION_PROGRESO, 117},         {OPCION_PREMIOS_MENSUALES, 108},
        {OPCION_FINANZAS_AUTOMATICAS, 100}, {OPCION_CONVOCATORIAS, 104},   {OPCION_ENTRE_TEMPORADAS, 106},
        {OPCION_EMPLEADOS_INICIALES, 105}, {OPCION_RENOVACIONES, 101},     {OPCION_ESTADIO_MODULAR, 116},
        {OPCION_MENSAJES_HABLADOS, 123},
    };
    AplicarCajas(o, kCajas, sizeof kCajas / sizeof kCajas[0]);
    o.SetOpcion(OPCION_ENVEJECER, Marcada(103) ? 0u : 1u);
    // Has no box in this dialog, so every acceptance resets it to 0.
    o.SetOpcion(OPCION_AMISTOSO, 0);
    o.m_nNivelAvisos = m_nNivelAvisos;
    // The file is written before the coach mode takes the economy away. One that could not be
    // written is said at once: the choice holds for this session only.
    if (!o.GrabarMainOpt()) {
        const std::string texto = TextoNoGrabado("MainOpt.dat", ErrorUltimaEscritura()) + " " +
                                  tx_gfxklbmainwnd::TEXTO_OPCIONES_SOLO_SESION;
        // The console line is converted to UTF-8, while the message box receives the text
        // unconverted.
        std::fprintf(stderr, "klb: %s\n", GFXAnsiAUtf8(texto.c_str()).c_str());
        MensajePersonaje(TEXTO_NOMBREPRODUCTO, texto.c_str(), GFXBitTipoMensaje(GFX_MB_ACEPTAR), 0, 0);
    }
    if (o.GetOpcion(OPCION_MODO_ENTRENADOR))
        o.SetOpcion(OPCION_FINANZAS_AUTOMATICAS, 0);
    EndModal(1);
}

// Changes the options in memory only: unlike AceptarGenerales, it does not call GrabarMainOpt.
void KLBWinMainOption::AceptarPersonalizadas(CRORIridow*)
{
    COpciones& o = OpcionesMainOpt();
    static const SCajaOpcion kCajas[] = {
        {OPCION_PANTALLA_CAMPEON, 109},  {OPCION_GRABAR_SEMANAL, 113}, {OPCION_PROGRESO, 117},
        {OPCION_PREMIOS_MENSUALES, 108}, {OPCION_MENSAJES_HABLADOS, 123}, {OPCION_ALINEACION_AUTOMATICA, 102},
        {OPCION_EUROS, 110},
    };
    AplicarCajas(o, kCajas, sizeof kCajas / sizeof kCajas[0]);
    o.m_nNivelAvisos = m_nNivelAvisos;
    EndModal(1);
}

// Nothing has to be undone, because marks and notice level live in the dialog until one of the
// accept handlers copies them.
void KLBWinMainOption::Cancelar(CRORIridow*)
{
    EndModal(0);
}

void KLBWinMainOption::MostrarAyuda(CRORIridow* control)
{
    // Broken into the lines its box holds, in a smaller face where the box's face needs more lines
    // than it has room for: on one line a long help ran out of the box on both sides.
    if (!control)
        return;
    const char* texto = AyudaMainOption(static_cast<int>(control->GetId()));
    // Each hover starts again from the first face, so a short help after a long one returns to the
    // normal size. The face is set before the text because the wrapping depends on it. If none
    // fits, the last one stays.
    for (const char* fuente : {"helncb12", "helncb11", "helncb10", "helncr10"}) {
        m_Ayuda.SetFont(fuente);
        m_Ayuda.SetText("");
        PonerTextoAjustado(&m_Ayuda, texto);
        const std::string puesto = m_Ayuda.GetText();
        // Line breaks plus one give the line count. With a box 44 high, three lines of a face 15
        // high need 45 and move on to the next face, while three of 14 need 42 and stay.
        const int lineas = 1 + static_cast<int>(std::count(puesto.begin(), puesto.end(), '\n'));
        const CGFXFontInfo* f = m_Ayuda.GetFont();
        if (!f || lineas * f->GetHeight() <= m_Ayuda.Height())
            break;
    }
}

void KLBWinMainOption::BorrarAyuda(CRORIridow*)
{
    m_Ayuda.SetText("");
}

// Deletes the dialog only when Crear fails; otherwise it is handed to EjecutarPopup and not
// touched again here. A failed creation returns 0, the same value Cancelar passes to EndModal.
int EjecutarMainOption(CKlbGFXPopup* dueno, KLBWinMainOption::Tipo tipo)
{
    auto* v = NuevoObjeto<KLBWinMainOption>(tipo);
    if (!v->Crear(dueno)) {
        delete v;
        return 0;
    }
    return CKlbGFXPopup::EjecutarPopup(v, dueno);
}
