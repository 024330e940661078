// The key definition window and the address window of play between machines.
#include "app/controlesmultijugador.h"

#include <cstring>
#include <new>

#include "app/botones.h"
#include "app/flujos.h"
#include "app/nombresteclas.h"
#include "core/fecha.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/mapamensajes.h"
#include "platform/lienzo/gfx/superficie.h"
#include "texts/tx_KLBWinControlesMultijugador.h"
#include "texts/tx_KLBWinMultiJugador.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_Online.h"
#include "texts/tx_ventanaopciones.h"

namespace {

// Runs two modal windows, one that redefines a player's keys and one that takes an internet
// address. RedefinirTeclasJugador and PedirDireccionOnline each create a window, call Crear, run
// it modally if that succeeds, and delete it. The click maps lead to handlers that close the
// window through EndModal. The key window writes each pressed key straight into the caller's
// COpcionesPartido and keeps a copy for Cancelar to put back. The address window leaves the
// caller's buffer alone until Unirse has checked the typed text.
const GFXW_MSGMAP_ENTRY kMapaControles[] = {
    GFXW_CLICK(KLBWinControlesMultijugador::kIdContinuar, KLBWinControlesMultijugador::Continuar),
    GFXW_CLICK(KLBWinControlesMultijugador::kIdTecla, KLBWinControlesMultijugador::ElegirFila),
    GFXW_CLICK(KLBWinControlesMultijugador::kIdCancelar, KLBWinControlesMultijugador::Cancelar),
    {0, 0, 0, nullptr},
};

// The ids here must be the ones Crear gives the buttons, or a click finds no handler. The zero
// entry ends the table.
const GFXW_MSGMAP_ENTRY kMapaDireccion[] = {
    GFXW_CLICK(KLBWinDireccionOnline::kIdUnirse, KLBWinDireccionOnline::Unirse),
    GFXW_CLICK(KLBWinDireccionOnline::kIdCrear, KLBWinDireccionOnline::CrearPartida),
    GFXW_CLICK(KLBWinDireccionOnline::kIdCancelar, KLBWinDireccionOnline::Cancelar),
    {0, 0, 0, nullptr},
};

// Sizes used when a background is missing.
constexpr int kAnchoTeclasSinFondo = 285;
constexpr int kAltoTeclasSinFondo = 220;
constexpr int kAnchoDireccionSinFondo = 370;
constexpr int kAltoDireccionSinFondo = 310;

const CColor kColorBotones(214, 246, 255);

// Image 0 is the button's off picture; images 1 and 2 share the on picture. An empty surface, left
// by a picture that did not load, is passed as null. The off pair comes first here, while
// CargarBotonesGenerales takes the on pair first.
void ImagenBoton(CGFXButtonControl& b, CGFXSurface& off, CGFXSurface& offAlfa, CGFXSurface& on, CGFXSurface& onAlfa)
{
    b.SetImage(off.IsEmpty() ? nullptr : &off, offAlfa.IsEmpty() ? nullptr : &offAlfa, 0);
    b.SetImage(on.IsEmpty() ? nullptr : &on, onAlfa.IsEmpty() ? nullptr : &onAlfa, 1);
    b.SetImage(on.IsEmpty() ? nullptr : &on, onAlfa.IsEmpty() ? nullptr : &onAlfa, 2);
}

// Load results are not checked here; the users of these surfaces test IsEmpty instead, so a
// missing file costs a picture and not the window.
void CargarBotonesGenerales(CGFXSurface& on, CGFXSurface& onAlfa, CGFXSurface& off, CGFXSurface& offAlfa)
{
    const int prof = GFXGetDepth();
    on.Create("Graficos\\botones\\General\\bot_on.bmp", 0, -1, prof);
    onAlfa.CreateAlpha("Graficos\\botones\\General\\bot_on_alpha.bmp");
    off.Create("Graficos\\botones\\General\\bot_off.bmp", 0, -1, prof);
    offAlfa.CreateAlpha("Graficos\\botones\\General\\bot_off_alpha.bmp");
}

// The rectangle of a window of the background's size (or the given one) centred on the parent.
CRectangulo Centrado(CRORIridow* padre, const CGFXSurface& fondo, int ancho, int alto)
{
    // A loaded background overrides the size passed in, so callers must load it before asking for
    // the rectangle.
    if (!fondo.IsEmpty()) {
        ancho = fondo.Width();
        alto = fondo.Height();
    }
    const CRectangulo p = padre->CliRect();
    // With a parent 800 by 600 and the fallback 285 by 220, x is 515 / 2 = 257 and y is 190,
    // giving (257, 190, 542, 410).
    const int x = (p.Width() - ancho) / 2;
    const int y = (p.Height() - alto) / 2;
    return CRectangulo(x, y, x + ancho, y + alto);
}

// Plain range tests keep the result independent of the locale and accept negative char values,
// which isdigit and isalnum do not.
bool EsDigito(char c) { return c >= '0' && c <= '9'; }
bool EsAlfanumerico(char c) { return EsDigito(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A decimal number of 1 to `maxDigitos` digits without a leading zero (0 itself allowed when
// `cero`), no greater than `maximo`.
bool NumeroValido(const char* s, size_t n, unsigned maximo, bool cero)
{
    // Five digits are enough for 65535, and they keep v at 99999 at most, so the sum below cannot
    // overflow.
    if (n == 0 || n > 5)
        return false;
    // "0" passes this test but "080" does not, which leaves one spelling for each number.
    if (s[0] == '0' && n > 1)
        return false;
    unsigned v = 0;
    for (size_t i = 0; i < n; ++i) {
        if (!EsDigito(s[i]))
            return false;
        v = v * 10 + static_cast<unsigned>(s[i] - '0');
    }
    return v <= maximo && (cero || v > 0);
}

bool AnfitrionValido(const char* s, size_t n)
{
    // 253 characters is the usual limit for a full DNS name, and 63 below is the limit for one
    // label.
    if (n == 0 || n > 253)
        return false;
    size_t inicio = 0;
    int etiquetas = 0;
    bool todoNumerico = true;
    // The loop runs on to i == n so that the end of the text closes the last label just as a dot
    // does. The character is read only while i < n, because a host followed by a port does not end
    // in a null at n.
    for (size_t i = 0; i <= n; ++i) {
        if (i < n && s[i] != '.') {
            if (!EsAlfanumerico(s[i]) && s[i] != '-')
                return false;
            continue;
        }
        const size_t largo = i - inicio;
        // The empty label must be tested first: with a leading dot i is 0, and s[i - 1] would read
        // before the text. In "ab..c" the second dot finds inicio = 3 and i = 3, a length of 0,
        // and the name is refused.
        if (largo == 0 || largo > 63 || s[inicio] == '-' || s[i - 1] == '-')
            return false;
        bool numerica = true;
        for (size_t k = inicio; k < i; ++k)
            numerica = numerica && EsDigito(s[k]);
        // Stays true only while each label so far is all digits; one letter or hyphen anywhere
        // makes the text a name rather than a numeric address.
        todoNumerico = todoNumerico && numerica;
        ++etiquetas;
        inicio = i + 1;
    }
    if (!todoNumerico)
        return true;
    // Only digits and dots: it must be a dotted address.
    if (etiquetas != 4)
        return false;
    inicio = 0;
    for (size_t i = 0; i <= n; ++i)
        if (i == n || s[i] == '.') {
            if (!NumeroValido(s + inicio, i - inicio, 255, true))
                return false;
            inicio = i + 1;
        }
    return true;
}

}  // namespace

// ---- key definition window ---------------------------------------------------------------

const GFXW_MSGMAP KLBWinControlesMultijugador::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kMapaControles};

KLBWinControlesMultijugador::~KLBWinControlesMultijugador()
{
    // The child controls are closed before the window they were created in.
    for (int i = 0; i < kFilas; ++i) {
        m_aTecla[i].Close();
        m_aSegundo[i].Close();
        m_aRotulo[i].Close();
    }
    m_Continuar.Close();
    m_Cancelar.Close();
    Close();
}

bool KLBWinControlesMultijugador::TeclaIgnorada(int tecla)
{
    // Codes not listed can be assigned, among them 72, 75, 77 and 80, which lie between the
    // refused ones.
    return tecla == 1 || tecla == 56 || (tecla >= 59 && tecla <= 68) || tecla == 71 || tecla == 73 || tecla == 79 ||
           (tecla >= 81 && tecla <= 83);
}

bool KLBWinControlesMultijugador::Crear(CRORIridow* padre, int jugador, COpcionesPartido* opciones)
{
    if (!padre || !opciones)
        return false;
    // The record is borrowed, not copied: key presses write through this pointer, so it must
    // outlive the window.
    m_pOpciones = opciones;
    m_nJugador = jugador;
    m_Fondo.Create("Graficos\\neomultijugador\\ventana_teclas_fondo.jpg", 0, -1, GFXGetDepth());
    CargarBotonesGenerales(m_BotOn, m_BotOnAlfa, m_BotOff, m_BotOffAlfa);
    m_Tecla.Create("graficos\\comps\\opciones_partido\\define_tecla.bmp", 0, -1, GFXGetDepth());
    m_TeclaAlfa.CreateAlpha("graficos\\comps\\opciones_partido\\define_tecla_alpha.bmp");
    // The background has to be loaded by now because Centrado takes its size, and the window has
    // to exist before the controls below, which name it as their parent.
    if (!Create(padre, Centrado(padre, m_Fondo, kAnchoTeclasSinFondo, kAltoTeclasSinFondo),
                tx_KLBWinControlesMultijugador::TX_DEFINE_TECLAS, 0x10000000u | 0x400u | 0x2u, 0,
                CColor(255, 255, 255)))
        return false;
    SetFont("helneb15");

    // The table holds addresses of the text pointers, so each text is read when the window is
    // built. Row i here is also row i of m_anControles, so reordering the labels alone would
    // attach them to the wrong keys.
    static const char* const* const kPrimeros[kFilas] = {
        &tx_ventanaopciones::TX_CONTROL_ARRIBA,    &tx_ventanaopciones::TX_CONTROL_ABAJO,
        &tx_ventanaopciones::TX_CONTROL_IZQUIERDA, &tx_ventanaopciones::TX_CONTROL_DERECHA,
        &tx_ventanaopciones::TX_CONTROL_PASCOR,    &tx_ventanaopciones::TX_CONTROL_DISPAROREMATE,
        &tx_ventanaopciones::TX_CONTROL_PASLAR,    &tx_ventanaopciones::TX_CONTROL_REGATE};
    // A null entry means the row has no second label; only the last three rows have one.
    static const char* const* const kSegundos[kFilas] = {nullptr,
                                                         nullptr,
                                                         nullptr,
                                                         nullptr,
                                                         nullptr,
                                                         &tx_ventanaopciones::TX_CONTROL_ENTRADA,
                                                         &tx_ventanaopciones::TX_CONTROL_ROBO,
                                                         &tx_ventanaopciones::TX_CONTROL_SPRINT};
    for (int i = 0; i < kFilas; ++i) {
        const int y = 38 + 15 * i;
        // A longer language's name of a key ("Schuss/Abschluss") takes a narrower face in its column.
        m_aRotulo[i].Create(this, CRectangulo(8, y, 8 + 90, y + 13), *kPrimeros[i], 0x800, 0, kColorBotones);
        m_aRotulo[i].SetFont(
            GFXFuenteQueCabe({"helncb12", "helncb11", "helncb10", "helncr10"}, *kPrimeros[i], 90 - 2));
        // The key buttons share one id and one handler; ElegirFila tells them apart by address.
        m_aTecla[i].Create(this, CRectangulo(101, y, 101 + 73, y + 13), "", 0x800, kIdTecla, CColor(255, 255, 255));
        m_aTecla[i].SetFont("helncb12");
        ImagenBoton(m_aTecla[i], m_Tecla, m_TeclaAlfa, m_Tecla, m_TeclaAlfa);
        if (kSegundos[i]) {
            m_aSegundo[i].Create(this, CRectangulo(178, y, 178 + 80, y + 12), *kSegundos[i], 0x800, 0, kColorBotones);
            m_aSegundo[i].SetFont(
                GFXFuenteQueCabe({"helncb12", "helncb11", "helncb10", "helncr10"}, *kSegundos[i], 80 - 2));
        }
    }
    m_Continuar.Create(this, EnImagen(CRectangulo(170, 175, 265, 209), m_BotOff),
                       tx_KLBWinControlesMultijugador::TX_CONTINUAR, 0x800, kIdContinuar, kColorBotones);
    m_Cancelar.Create(this, EnImagen(CRectangulo(20, 175, 115, 209), m_BotOff), tx_MIXED::TX_CANCELAR, 0x800,
                      kIdCancelar, kColorBotones);
    for (CGFXButtonControl* b : {&m_Continuar, &m_Cancelar}) {
        b->SetFont("helncb12");
        ImagenBoton(*b, m_BotOff, m_BotOffAlfa, m_BotOn, m_BotOnAlfa);
    }

    // The copy must be taken before any key can be changed. For a player out of range nothing is
    // copied, and the same test in Cancelar keeps the empty copy from being written back.
    if (m_nJugador >= 0 && m_nJugador < COpcionesPartido::kNumMandos)
        m_pOpciones->GetControles(m_nJugador, m_anCopia);
    MostrarTeclas();
    SetTimer(kTimerEspera, kPeriodoEspera_ms);
    Invalidate();
    SetOpenMode(6);
    return true;
}

void KLBWinControlesMultijugador::MostrarTeclas()
{
    // An invalid player, or a key without a name, leaves the row's button blank.
    const bool valido = m_nJugador >= 0 && m_nJugador < COpcionesPartido::kNumMandos;
    for (int i = 0; i < kFilas; ++i) {
        const char* nombre = valido ? NombreTeclaIdioma(m_pOpciones->m_anControles[i][m_nJugador]) : nullptr;
        m_aTecla[i].SetText(nombre ? nombre : "");
    }
    Invalidate();
}

void KLBWinControlesMultijugador::Continuar(CRORIridow*)
{
    // Nothing is stored here, since GFXEvKeyDown has already put the new keys in the record.
    KillTimer(kTimerEspera);
    EndModal(0);
}

void KLBWinControlesMultijugador::ElegirFila(CRORIridow* control)
{
    int fila = -1;
    for (int i = 0; i < kFilas; ++i) {
        m_aTecla[i].SetCheck(0);
        if (&m_aTecla[i] == control)
            fila = i;
    }
    // A control that is not one of the key buttons leaves the waiting row as it was.
    if (fila < 0)
        return;
    // The row is set before the focus is taken, and from then on GFXEvLooseKeyboardFocus answers
    // false. With m_bIndicador cleared, the frame first appears at the next timer tick.
    m_nFila = fila;
    MostrarTeclas();
    m_bIndicador = false;
    SetKeyboardFocus();
}

void KLBWinControlesMultijugador::Cancelar(CRORIridow*)
{
    // Restores the player's whole set of keys, undoing each change made since the window opened.
    if (m_nJugador >= 0 && m_nJugador < COpcionesPartido::kNumMandos)
        m_pOpciones->SetControles(m_nJugador, m_anCopia);
    m_nFila = -1;
    KillTimer(kTimerEspera);
    EndModal(0);
}

void KLBWinControlesMultijugador::GFXEvKeyDown(int tecla, int, uint32_t)
{
    // Keys count only while a row waits, and an ignored key leaves that row waiting.
    if (m_nFila < 0 || TeclaIgnorada(tecla))
        return;
    if (m_nJugador >= 0 && m_nJugador < COpcionesPartido::kNumMandos)
        m_pOpciones->m_anControles[m_nFila][m_nJugador] = static_cast<uint16_t>(tecla);
    m_aTecla[m_nFila].SetCheck(0);
    // Each accepted key moves the wait to the next row, so choosing row 2 and typing on fills rows
    // 2, 3 and so forth. After the last row, -1 ends the wait.
    if (m_nFila == kFilas - 1) {
        m_nFila = -1;
    } else {
        ++m_nFila;
        m_aTecla[m_nFila].SetCheck(1);
    }
    m_bIndicador = false;
    MostrarTeclas();
}

void KLBWinControlesMultijugador::GFXEvKeyboardFocus()
{
    m_bIndicador = false;
}

bool KLBWinControlesMultijugador::GFXEvLooseKeyboardFocus()
{
    // While a row waits the window holds on to the keyboard, so that the next key arrives here; it
    // lets go once m_nFila is back at -1.
    if (m_nFila >= 0)
        return false;
    m_bIndicador = false;
    return true;
}

void KLBWinControlesMultijugador::GFXEvTimer(uint32_t id, uint32_t cuenta)
{
    if (id == kTimerEspera) {
        // Flips the frame on each tick while a row waits and forces it off otherwise.
        m_bIndicador = m_nFila >= 0 && !m_bIndicador;
        Invalidate();
        return;
    }
    CKlbGFXPopup::GFXEvTimer(id, cuenta);
}

void PintarFondoYTitulo(CRORIridow& ventana, CGFXDrawContext& dc, const CGFXSurface& fondo, int y0, int y1)
{
    if (!fondo.IsEmpty())
        dc.DrawStretch(fondo, ventana.CliRect());
    else
        dc.FillRect(ventana.CliRect(), CColor(20, 40, 75));
    dc.SetFont(ventana.GetFont());
    dc.SetColorFG(ventana.GetColorFG());
    dc.Text(CRectangulo(0, y0, ventana.CliRect().Width(), y1), ventana.GetText(), 0);
}

void KLBWinControlesMultijugador::PaintWindow(CGFXDrawContext& dc)
{
    PintarFondoYTitulo(*this, dc, m_Fondo, 8, 30);
    // The row waiting for a key: a frame around its key that blinks.
    if (m_nFila >= 0 && m_bIndicador) {
        // Must match the row formula in Crear. For row 0, y is 38 and the button spans 38 to 51;
        // the strips at 36 to 38 and 51 to 53 fill the two-pixel gaps between rows.
        const int y = 38 + 15 * m_nFila;
        const CColor marco(255, 220, 80);
        dc.FillRect(CRectangulo(99, y - 2, 176, y), marco);
        dc.FillRect(CRectangulo(99, y + 13, 176, y + 15), marco);
        dc.FillRect(CRectangulo(99, y, 101, y + 13), marco);
        dc.FillRect(CRectangulo(174, y, 176, y + 13), marco);
    }
}

void RedefinirTeclasJugador(CRORIridow* padre, int jugador, COpcionesPartido* opciones)
{
    // The window is deleted even when Crear fails, so a partly built one is also closed by its
    // destructor.
    KLBWinControlesMultijugador* v = NuevoObjeto<KLBWinControlesMultijugador>();
    if (v->Crear(padre, jugador, opciones))
        CKlbGFXPopup::EjecutarUnaVez(*v);
    delete v;
}

// ---- address window ------------------------------------------------------------------------

const GFXW_MSGMAP KLBWinDireccionOnline::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kMapaDireccion};

KLBWinDireccionOnline::~KLBWinDireccionOnline()
{
    m_BotonUnirse.Close();
    m_BotonCrear.Close();
    m_BotonCancelar.Close();
    m_Campo.Close();
    m_Unirse.Close();
    m_CrearRotulo.Close();
    Close();
}

bool KLBWinDireccionOnline::DireccionValida(const char* texto)
{
    if (!texto)
        return false;
    const size_t n = std::strlen(texto);
    // The length must leave room for the terminator, so at most 63 characters pass.
    if (n == 0 || n >= static_cast<size_t>(kBytesDireccion))
        return false;
    const char* dosPuntos = std::strchr(texto, ':');
    if (!dosPuntos)
        return AnfitrionValido(texto, n);
    const size_t anfitrion = static_cast<size_t>(dosPuntos - texto);
    // In "a.b:80" the colon is at 3 and the length is 6, so the port has 6 - 3 - 1 = 2 digits.
    // "a.b:" leaves none and is refused, and a second colon fails as a non-digit.
    return AnfitrionValido(texto, anfitrion) && NumeroValido(dosPuntos + 1, n - anfitrion - 1, 65535, false);
}

bool KLBWinDireccionOnline::Crear(CRORIridow* padre, char* direccion)
{
    if (!padre || !direccion)
        return false;
    // Only the pointer is kept; Unirse writes through it, so the buffer must last as long as the
    // window.
    m_pDireccion = direccion;
    m_Fondo.Create("Graficos\\neomultijugador\\ventana_ip.jpg", 0, -1, GFXGetDepth());
    CargarBotonesGenerales(m_BotOn, m_BotOnAlfa, m_BotOff, m_BotOffAlfa);
    if (!Create(padre, Centrado(padre, m_Fondo, kAnchoDireccionSinFondo, kAltoDireccionSinFondo),
                tx_KLBWinMultiJugador::TX_ONLINE, 0x10000000u | 0x400u | 0x2u, 0, CColor(255, 255, 255)))
        return false;
    SetFont("helneb15");
    m_Unirse.Create(this, CRectangulo(40, 100, 40 + 250, 112), tx_KLBWinMultiJugador::TX_UNIRSE_SERVIDOR, 0x800, 0,
                    kColorBotones);
    m_CrearRotulo.Create(this, CRectangulo(40, 195, 40 + 250, 207), tx_KLBWinMultiJugador::TX_CREAR_SERVIDOR, 0x800, 0,
                         kColorBotones);
    for (CGFXStaticControl* r : {&m_Unirse, &m_CrearRotulo})
        r->SetFont("helncb12");
    m_Campo.Create(this, CRectangulo(90, 131, 90 + 200, 131 + 15), "", 0, 0, CColor(255, 255, 255), CColor(10, 25, 50));
    // The field's limit of 32 is well under the 64 bytes of the buffer, so typed text is not cut
    // when copied.
    m_Campo.SetTextLimit(kLimiteCampo);
    m_Campo.SetFont("helncb12");
    struct SBoton {
        CGFXButtonControl* b;
        const char* texto;
        uint32_t id;
        int x, y;
    };
    const SBoton botones[3] = {{&m_BotonUnirse, tx_Online::TX_UNIRSE, kIdUnirse, 253, 157},
                               {&m_BotonCrear, tx_Online::TX_CREAR, kIdCrear, 253, 217},
                               {&m_BotonCancelar, tx_MIXED::TX_CANCELAR, kIdCancelar, 155, 263}};
    for (const SBoton& s : botones) {
        s.b->Create(this, EnImagen(CRectangulo(s.x, s.y, s.x + 95, s.y + 34), m_BotOff), s.texto, 0x800, s.id,
                    kColorBotones);
        s.b->SetFont("helncb12");
        ImagenBoton(*s.b, m_BotOff, m_BotOffAlfa, m_BotOn, m_BotOnAlfa);
    }
    m_Campo.SetKeyboardFocus();
    Invalidate();
    SetOpenMode(6);
    return true;
}

void KLBWinDireccionOnline::Unirse(CRORIridow*)
{
    const char* texto = m_Campo.GetText();
    // A refused address keeps the window open and returns the focus to the field; the caller's
    // buffer is not touched.
    if (!DireccionValida(texto)) {
        m_Campo.SetKeyboardFocus();
        return;
    }
    // Clearing all 64 bytes first removes the rest of a longer earlier address and guarantees the
    // terminator, since strncpy writes at most 63.
    std::memset(m_pDireccion, 0, kBytesDireccion);
    std::strncpy(m_pDireccion, texto, kBytesDireccion - 1);
    EndModal(kResultadoUnirse);
}

void KLBWinDireccionOnline::CrearPartida(CRORIridow*)
{
    // The address buffer keeps its earlier contents on this path and on Cancelar.
    EndModal(kResultadoCrear);
}

void KLBWinDireccionOnline::Cancelar(CRORIridow*)
{
    EndModal(kResultadoCancelar);
}

void KLBWinDireccionOnline::PaintWindow(CGFXDrawContext& dc)
{
    PintarFondoYTitulo(*this, dc, m_Fondo, 10, 34);
}

int PedirDireccionOnline(CRORIridow* padre, char* direccion)
{
    KLBWinDireccionOnline* v = NuevoObjeto<KLBWinDireccionOnline>();
    int r = 0;
    if (v->Crear(padre, direccion))
        r = CKlbGFXPopup::EjecutarUnaVez(*v);
    // The result is already in r and the address in the caller's buffer, so neither depends on the
    // deleted window.
    delete v;
    return r;
}
