// The options window: its two layouts, the knobs and switches acting on the sound manager at once,
// the notice level, the transitions and the device lists applied on OK.
#include "app/winopciones.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <new>
#include <string>
#include <thread>

#include "app/botones.h"
#include "app/conjuntobotones.h"
#include "app/ventanaprincipal.h"
#include "core/contexto.h"
#include "core/opciones.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/mapamensajes.h"
#include "simulator/sound/gestorsonido.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwinopciones.h"

namespace {

// Builds the options window from the sound manager's present state and sends the player's changes
// back to it. Crear loads the pictures, then makes the knobs, switches, notice buttons and device
// lists; this table routes their messages to the handlers. The handlers change the manager or the
// game's options at once and bring the matching knob or switch into line, while a chosen device
// waits for Aceptar to apply it. Switches are kept at index id - 100 and knobs at id - 108. The
// sound manager may be null: the sound controls are then disabled and the handlers leave sound
// alone.
const GFXW_MSGMAP_ENTRY kMapaWinOpciones[] = {
    GFXW_CLICK(900, KLBWinOpciones::Aceptar),
    GFXW_CLICK(100, KLBWinOpciones::CambiarMusica),
    GFXW_CLICKS(101, 103, KLBWinOpciones::PonerEfectos),
    GFXW_CLICK(105, KLBWinOpciones::CambiarSonido),
    GFXW_CLICKS(106, 107, KLBWinOpciones::CambiarTransiciones),
    GFXW_ARRASTRE(108, KLBWinOpciones::MoverMusica),
    GFXW_ARRASTRE(109, KLBWinOpciones::MoverEfectos),
    GFXW_ARRASTRE(111, KLBWinOpciones::MoverVolumenGlobal),
    GFXW_CLICKS(112, 115, KLBWinOpciones::PonerNivelAvisos),
    GFXW_CLICKS(KLBWinOpciones::kPrimeraMidi, KLBWinOpciones::kPrimeraSonido - 1, KLBWinOpciones::ElegirDispositivoMIDI),
    GFXW_CLICKS(KLBWinOpciones::kPrimeraSonido, KLBWinOpciones::kPrimeraSonido + 49, KLBWinOpciones::ElegirDispositivo),
    {0, 0, 0, nullptr},
};

constexpr int kRecorridoWinOpciones = KLBWinOpciones::kRecorrido;

// Knob positions from volumes 0..100: the music knob grows to the right,
// the effects and global knobs are silent at the right end.
int PosicionDirectaWinOpciones(int volumen)
{
    // The division drops the fraction, so a volume may come back one lower when read from the
    // knob: with a travel of 150, volume 33 stands at 49, and 49 reads as 32.
    return volumen * kRecorridoWinOpciones / 100;
}
int PosicionInversaWinOpciones(int volumen)
{
    // Volume 100 stands at the left end, 0, and volume 0 at the full travel.
    return kRecorridoWinOpciones - volumen * kRecorridoWinOpciones / 100;
}
int VolumenInversoWinOpciones(int x)
{
    // Undoes PosicionInversaWinOpciones up to rounding: with a travel of 150, position 50 gives
    // (15000 - 5000) / 150 = 66.
    return (kRecorridoWinOpciones * 100 - x * 100) / kRecorridoWinOpciones;
}

// The OK button's top, this far above the window's bottom.
constexpr int kArribaOk = 38;
// The transitions' captions: one row of this height, ending where the OK button begins, since the
// button stands under the right end of the row (its last caption, OFF, runs over the button's left
// edge) and would hide the captions' lower part.
constexpr int kAltoFilaTransiciones = 15;

// Left edges of the MIDI and sound device list buttons.
constexpr int kXListaMidi = 348;
// PaintWindow also takes these two edges as the limit of the lists' captions, so a moved button
// takes its caption's limit with it.
constexpr int kXListaSonido = 165;

// Track positions of the knobs 108 .. 111 (110 full layout only).
const CPunto kPistasWinOpciones[4] = {{76, 157}, {134, 223}, {76, 289}, {134, 91}};

// How far a caption keeps from a control beside it: ink that touches a switch's frame or a button's
// edge reads as running under it.
constexpr int kHolgura = 2;
// How far a caption keeps from the window's sides: the French EFFETS SONORES, moved in as far as
// the window's frame, touched it.
constexpr int kMargenVentana = 8;

// Draws a text centred in a rectangle in the font given. A text wider than its rectangle widens it
// about its centre; the text stays kMargenVentana pixels inside the window's sides and kHolgura
// pixels clear of the controls beside it (`suelo`: the right edge of one on its left, `tope`: the
// left edge of one on its right; 0: none), its rectangle moved away from them as far as it must.
void TextoWinOpciones(CGFXDrawContext& dc, const char* fuente, CRectangulo rc, const char* texto, int anchoVentana,
                      int tope = 0, int suelo = 0)
{
    dc.SetFont(fuente);
    // Without font information the width stays 0: the rectangle is not widened, and its centre is
    // what gets kept inside the limits.
    const CGFXFontInfo* f = GFXGetFontInfo(fuente);
    int ancho = 0;
    if (f) {
        // The widest line of the text.
        std::string linea;
        for (const char* p = texto;; ++p) {
            // The closing zero ends a line just as a line break does, so the last line is measured
            // too before the loop stops.
            if (*p == '\n' || *p == 0) {
                const int w = f->TextWidth(linea.c_str());
                ancho = w > ancho ? w : ancho;
                linea.clear();
                if (*p == 0)
                    break;
            } else {
                linea.push_back(*p);
            }
        }
    }
    if (ancho + 2 > rc.Width()) {
        // Two pixels are added to the text and the half is rounded up, so the result is never too
        // narrow: a text of 60 in a width of 39 lacks 23, each side gains 12 and the rectangle
        // becomes 63 wide.
        const int extra = (ancho + 2 - rc.Width() + 1) / 2;
        rc.left -= extra;
        rc.right += extra;
    }
    // The stricter of the two limits counts on each side: a control's edge plus the clearance, or
    // the window's margin.
    const int izquierda = suelo > 0 && suelo + kHolgura > kMargenVentana ? suelo + kHolgura : kMargenVentana;
    const int derecha = tope > 0 && tope - kHolgura < anchoVentana - kMargenVentana ? tope - kHolgura
                                                                                    : anchoVentana - kMargenVentana;
    // Left edge of the text itself, not of its rectangle; the limits are checked against this, so
    // a rectangle may reach past them while its text does not.
    const int tinta = rc.left + (rc.Width() - ancho) / 2;
    int mover = 0;
    // For example a text of 24 in 86..125 starts at 93 and ends at 117; with a control at 117 the
    // limit is 115 and everything moves 2 to the left.
    if (tinta + ancho > derecha)
        mover = derecha - (tinta + ancho);
    // Checked second and with the first move counted in, so where both limits cannot be met the
    // left one wins and the text may pass the right one.
    if (tinta + mover < izquierda)
        mover = izquierda - tinta;
    rc.left += mover;
    rc.right += mover;
    dc.Text(rc, texto, -1);
}

void SonarWinOpciones(CGestorSonido* sonido, int id)
{
    if (sonido)
        sonido->EncolarEvento(id);
}

// Turns a switch over; true when it is now pressed.
bool ConmutarInterruptor(CGFXButtonControl& sw)
{
    sw.SetCheck(sw.GetCheck() ? 0 : 1);
    return sw.GetCheck() != 0;
}

}  // namespace

// ---- CMandoVolumen ----------------------------------------------------------------------------------

int CMandoVolumen::Crear(CRORIridow* pista, uint32_t id, CGFXSurface* imagen, CGFXSurface* alfa, int recorrido)
{
    // The surfaces are kept by pointer, not copied, so they must outlive the knob. An empty one is
    // stored as null, which is what PaintWindow tests to choose its way of drawing.
    m_pImagen = imagen && !imagen->IsEmpty() ? imagen : nullptr;
    m_pAlfa = alfa && !alfa->IsEmpty() ? alfa : nullptr;
    // -1 stands for "not held"; any value from 0 up is the point where the knob was taken.
    m_nAgarre = -1;
    if (!pista)
        return 0;
    // A travel that is not positive, or that leaves no room for the knob, becomes 0: the knob then
    // fills its track and cannot move.
    m_nRecorrido = recorrido > 0 && recorrido < pista->Width() ? recorrido : 0;
    const int ancho = pista->Width() - m_nRecorrido;
    // The knob is as wide as the track less the travel, so at its last position its right edge
    // meets the track's: a travel of 150 on a track of 174 gives a knob of 24.
    return Create(pista, CRectangulo(0, 0, ancho, pista->Height()), "", 0xC00, id);
}

int CMandoVolumen::Maximo() const
{
    return m_nRecorrido;
}

void CMandoVolumen::Poner(int x)
{
    // The position is held to 0..Maximo(), so callers may pass a raw pointer position.
    if (x > Maximo())
        x = Maximo();
    if (x < 0)
        x = 0;
    if (x == Posicion())
        return;
    // The track is redrawn as well as the knob moved, because the strip the knob leaves belongs to
    // the track.
    if (CRORIridow* pista = GetParent())
        pista->Invalidate();
    Move(CRectangulo(x, 0, x + Width(), Height()));
}

void CMandoVolumen::GFXEvMouseLDown(const CPunto& pt, uint32_t)
{
    // Remembers where inside the knob the button went down; GFXEvMouseMove keeps that point under
    // the pointer.
    if (IsEnabled())
        m_nAgarre = pt.x;
}

void CMandoVolumen::GFXEvMouseMove(const CPunto& pt, uint32_t)
{
    if (m_nAgarre < 0 || !IsEnabled())
        return;
    const int antes = Posicion();
    // The pointer is given relative to the knob, so the difference from the grip is the distance
    // still to go. Held at 5 with the knob at 40, a pointer at 12 moves it to 47, after which the
    // pointer is at 5 again.
    Poner(Posicion() + pt.x - m_nAgarre);
    // Compared after Poner has applied its limits, so pulling on past either end sends the parent
    // nothing.
    if (Posicion() != antes)
        NotificarPadre(GFX_EV_ARRASTRE_INICIO);
}

void CMandoVolumen::GFXEvMouseLUp(const CPunto&, uint32_t)
{
    // A release without a grip, as when the knob was disabled at the press, sends no end of drag.
    if (m_nAgarre < 0)
        return;
    // Cleared before the parent is told, so a handler that runs from the notice finds the knob
    // already released.
    m_nAgarre = -1;
    NotificarPadre(GFX_EV_ARRASTRE_FIN);
}

void CMandoVolumen::PaintWindow(CGFXDrawContext& dc)
{
    const int nivel = IsEnabled() ? 256 : 110;
    // Uses the picture with its mask, the picture alone or a plain block, depending on what could
    // be loaded, so missing graphics still leave a knob to drag.
    if (m_pImagen && m_pAlfa)
        dc.DrawMix(*m_pImagen, *m_pAlfa, 0, 0, nivel);
    else if (m_pImagen)
        dc.DrawBitmapEx(*m_pImagen, 0, 0, 0, 0, 0, nivel);
    else
        dc.FillRect(CRectangulo(Width() > 4 ? 2 : 0, 1, Width() > 4 ? Width() - 2 : Width(), Height() - 1),
                    CColor(230, 230, 240), nivel);
}

// ---- CInterruptorOpciones --------------------------------------------------------------------------

int CInterruptorOpciones::Crear(CRORIridow* padre, const CPunto& pt, uint32_t id, uint32_t estilo, CGFXSurface* cruz,
                                CGFXSurface* alfa)
{
    // As with the knob, the pointers are kept without copying and an empty surface counts as none.
    m_pCruz = cruz && !cruz->IsEmpty() ? cruz : nullptr;
    m_pAlfa = alfa && !alfa->IsEmpty() ? alfa : nullptr;
    const int r = Create(padre, CRectangulo(pt.x, pt.y, pt.x + 20, pt.y + 19), "", estilo | 0x800, id);
    // The sounds are set up only once the window exists; a failed creation is returned as 0
    // untouched.
    if (r)
        SonidosPorDefecto();
    return r;
}

void CInterruptorOpciones::PaintWindow(CGFXDrawContext& dc)
{
    const int nivel = IsEnabled() ? 256 : 110;
    dc.Frame(CRectangulo(0, 0, Width(), Height()), CColor(200, 200, 210));
    // The frame above is drawn in both states; everything from here on is the mark of a pressed
    // switch.
    if (!GetCheck())
        return;
    // The cross is centred by its own size, so a picture larger than the switch gets a negative
    // offset and sticks out equally on both sides, give or take a pixel.
    if (m_pCruz && m_pAlfa)
        dc.DrawMix(*m_pCruz, *m_pAlfa, (Width() - m_pCruz->Width()) / 2, (Height() - m_pCruz->Height()) / 2, nivel);
    else if (m_pCruz)
        dc.DrawBitmapEx(*m_pCruz, (Width() - m_pCruz->Width()) / 2, (Height() - m_pCruz->Height()) / 2, 0, 0, 0, nivel);
    else
        dc.FillRect(CRectangulo(4, 4, Width() - 4, Height() - 4), CColor(255, 255, 255), nivel);
}

// ---- CNivelAvisosOpciones --------------------------------------------------------------------------

void CNivelAvisosOpciones::PaintWindow(CGFXDrawContext& dc)
{
    const CGFXSurface* imagen = GetImage(0);
    // Without a picture, or when disabled, the ordinary option button's drawing is used instead.
    if (!imagen || imagen->IsEmpty() || !IsEnabled()) {
        CBotonOpcion::PaintWindow(dc);
        return;
    }
    // The same icon serves the normal and the chosen state, so brightness alone tells them apart:
    // full when chosen, pressed or under the pointer, kNivelSinElegir otherwise.
    const bool luce = GetCheck() || (GetState() & (GFX_BOTON_PULSADO | GFX_BOTON_ENCIMA)) != 0;
    dc.DrawBitmapEx(*imagen, 0, 0, 0, 0, 0, luce ? 256 : kNivelSinElegir);
}

// ---- KLBWinOpciones ---------------------------------------------------------------------------------

int KLBWinOpciones::s_nEsperaEfectos_ms = 500;

const GFXW_MSGMAP KLBWinOpciones::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kMapaWinOpciones};

KLBWinOpciones::KLBWinOpciones() = default;

KLBWinOpciones::~KLBWinOpciones()
{
    // Closed here, in the body, while the controls and surfaces that are members still exist; they
    // are destroyed after it.
    Close();
}

CGFXButtonControl& KLBWinOpciones::Control(int comando)
{
    // Turns a command id into its button. Ids outside 900 and 112..115 are used as a switch index
    // without a check, so the caller must pass 100..107 for those.
    if (comando == 900)
        return m_Ok;
    if (comando >= 112 && comando <= 115)
        return m_aAvisos[comando - 112];
    return m_aInterruptores[comando - 100];
}

int KLBWinOpciones::Crear(CRORIridow* padre)
{
    return Crear(padre, CGFXKlbMainWnd::ObtenerSonidoJuego());
}

int KLBWinOpciones::Crear(CRORIridow* padre, CGestorSonido* sonido)
{
    m_pSonido = sonido;
    const uint32_t idPadre = padre ? padre->GetId() : 0;
    // Two parent windows get the short layout, which has no notice level and no spoken-message
    // knob; a null parent counts as id 0 and gets the full one. It is decided before anything is
    // placed, since the creation steps and PaintWindow read it.
    m_bPequena = idPadre == 20030 || idPadre == 976;
    const int alto = Alto();
    const CRectangulo rc = m_bPequena ? CRectangulo(208, 117, 208 + kAncho, 117 + alto)
                                      : CRectangulo(208, 14, 208 + kAncho, 14 + alto);
    // On failure no picture has been loaded and no control made, so the caller has just the object
    // to delete.
    if (!Create(padre, rc, "", 1034, 0, CColor(255, 255, 255), CColor(24, 38, 70)))
        return 0;
    SetImage(m_bPequena ? "Graficos\\vent_opciones\\fondo_mini.jpg" : "Graficos\\vent_opciones\\fondo.jpg");
    SetFont("helneb15", false);

    // The pictures come before the controls: the controls take pointers to them, and the OK and
    // list buttons also take their size from them.
    const int prof = GFXGetDepth();
    m_Cruz.Create("Graficos\\vent_opciones\\crunom.bmp", 0, -1, prof);
    m_CruzAlfa.CreateAlpha("Graficos\\vent_opciones\\crunom_alpha.bmp");
    m_Mando.Create("Graficos\\vent_opciones\\mando_volu.bmp", 0, -1, prof);
    m_MandoAlfa.CreateAlpha("Graficos\\vent_opciones\\mando_volu_alpha.bmp");
    m_OkOn.Create("Graficos\\botones\\General\\bot_on.bmp", 0, -1, prof);
    m_OkOff.Create("Graficos\\botones\\General\\bot_off.bmp", 0, -1, prof);
    m_OkOnAlfa.CreateAlpha("Graficos\\botones\\General\\bot_on_alpha.bmp");
    m_OkOffAlfa.CreateAlpha("Graficos\\botones\\General\\bot_off_alpha.bmp");
    m_ListaOn.Create("Graficos\\botones\\General\\bot20_on.bmp", 0, -1, prof);
    m_ListaOff.Create("Graficos\\botones\\General\\bot20_off.bmp", 0, -1, prof);
    m_ListaAlfa.CreateAlpha("Graficos\\botones\\General\\bot20_alpha.bmp");

    // OK no larger than its picture, so that its caption stands centred on what the player sees (in
    // a box ten pixels taller than the picture it sat on the picture's lower edge).
    m_Ok.Crear(this, EnImagen(CRectangulo(282, alto - kArribaOk, 282 + 95, alto - kArribaOk + 34), m_OkOff), tx_MIXED::TX_OK,
               0x800, 900, CColor(255, 255, 255));
    m_Ok.SetFont("helncb12", false);
    // A picture that failed to load is not handed over, and a missing mask is passed as null so
    // that the picture can still be used without it.
    if (!m_OkOff.IsEmpty())
        m_Ok.SetImage(&m_OkOff, m_OkOffAlfa.IsEmpty() ? nullptr : &m_OkOffAlfa, 0);
    if (!m_OkOn.IsEmpty())
        m_Ok.SetImage(&m_OkOn, m_OkOnAlfa.IsEmpty() ? nullptr : &m_OkOnAlfa, 2);

    // This must run before CrearNotificaciones, which sets the knob 110 made here in the full
    // layout.
    Crear3Secciones();
    if (!m_bPequena)
        CrearNotificaciones();
    CrearDispositivos();

    // Transitions: 107 on, 106 off.
    const int yTrans = m_bPequena ? alto - 54 : alto - 52;
    // 107 is made first because it carries the style that opens the group; 106 then joins it.
    m_aInterruptores[7].Crear(this, CPunto(185, yTrans), 107, kEstiloConjunto | kEstiloPrimeroConjunto, &m_Cruz,
                              &m_CruzAlfa);
    m_aInterruptores[6].Crear(this, CPunto(246, yTrans), 106, kEstiloConjunto, &m_Cruz, &m_CruzAlfa);
    // Marked after both switches exist, from the flag that CambiarTransiciones writes.
    MarcarEnConjunto(CRORIridow::openModesOn ? m_aInterruptores[7] : m_aInterruptores[6]);

    SetOpenMode(5);
    return 1;
}

void KLBWinOpciones::Crear3Secciones()
{
    CGestorSonido* s = m_pSonido;
    const CColor pista(16, 22, 40);
    for (int i = 0; i < 4; ++i) {
        // Index 2 is knob 110, for spoken messages, which the short layout leaves out.
        if (i == 2 && m_bPequena)
            continue;
        const CPunto p = kPistasWinOpciones[i];
        m_aPistas[i].Create(this, CRectangulo(p.x, p.y, p.x + 174, p.y + 16), "", 0, 0, CColor::Ninguno(), pista);
        // Each knob is a child of its track, so its position counts from the track's left edge and
        // needs no window coordinates.
        m_aMandos[i].Crear(&m_aPistas[i], static_cast<uint32_t>(108 + i), &m_Mando, &m_MandoAlfa, kRecorrido);
    }
    CInterruptorOpciones& musica = m_aInterruptores[0];
    CMandoVolumen& mandoMusica = Mando(108);
    musica.Crear(this, CPunto(247, 128), 100, 0, &m_Cruz, &m_CruzAlfa);
    // Music.
    if (s && s->ObtenerFondoActivo() && s->ObtenerSonidoActivo()) {
        // The stored volume is shown only while both the music and the sound as a whole are on.
        // Otherwise the switch, which means "off" when pressed, is set and the knob rests at its
        // silent end.
        mandoMusica.Poner(PosicionDirectaWinOpciones(s->ObtenerVolumen4()));
    } else {
        musica.SetCheck(1);
        mandoMusica.Poner(0);
    }
    if (!s) {
        musica.Enable(false);
        mandoMusica.Enable(false);
    }
    // Effects: 101 none (first of the group), 102 all, 103 some.
    m_aInterruptores[1].Crear(this, CPunto(117, 194), 101, kEstiloConjunto | kEstiloPrimeroConjunto, &m_Cruz,
                              &m_CruzAlfa);
    m_aInterruptores[2].Crear(this, CPunto(60, 194), 102, kEstiloConjunto, &m_Cruz, &m_CruzAlfa);
    m_aInterruptores[3].Crear(this, CPunto(88, 218), 103, kEstiloConjunto, &m_Cruz, &m_CruzAlfa);
    CMandoVolumen& mandoEfectos = Mando(109);
    // The manager's modes are 1 none, 2 some and 3 all. Without a manager 1 is taken, which also
    // keeps the branch that uses s from being entered with null.
    const int modo = s ? s->ObtenerModoEfectos() : 1;
    if (modo == 2 || modo == 3) {
        // The modes and the switches run in different orders: mode 2 belongs to switch 103 (index
        // 3) and mode 3 to switch 102 (index 2).
        MarcarEnConjunto(m_aInterruptores[modo == 2 ? 3 : 2]);
        mandoEfectos.Poner(PosicionInversaWinOpciones(s->ObtenerVolumen5()));
    } else {
        MarcarEnConjunto(m_aInterruptores[1]);
        // The right end is the silent one for this knob, unlike the music knob.
        mandoEfectos.Poner(kRecorrido);
    }
    if (!s) {
        for (int i = 1; i <= 3; ++i)
            m_aInterruptores[i].Enable(false);
        mandoEfectos.Enable(false);
    }
    // Global volume.
    CInterruptorOpciones& todo = m_aInterruptores[5];
    CMandoVolumen& mandoGlobal = Mando(111);
    todo.Crear(this, CPunto(117, 62), 105, 0, &m_Cruz, &m_CruzAlfa);
    if (s && s->ObtenerSonidoActivo()) {
        mandoGlobal.Poner(PosicionInversaWinOpciones(s->ObtenerVolumenGlobal()));
    } else {
        // With the sound off, or no manager, the switch is pressed and the knob shows silence; the
        // volume kept by the manager is not changed.
        todo.SetCheck(1);
        mandoGlobal.Poner(kRecorrido);
    }
    if (!s) {
        todo.Enable(false);
        mandoGlobal.Enable(false);
    }
}

void KLBWinOpciones::CrearNotificaciones()
{
    // Spoken messages are not offered: the switch stays pressed, the knob at 0.
    m_aInterruptores[4].Crear(this, CPunto(247, 260), 104, 0, &m_Cruz, &m_CruzAlfa);
    m_aInterruptores[4].SetCheck(1);
    m_aInterruptores[4].Enable(false);
    Mando(110).Poner(0);
    Mando(110).Enable(false);

    const int h = Alto();
    // The notice buttons and their captions are measured from the window's bottom edge, so they
    // follow a change of its height.
    const CRectangulo botones[4] = {CRectangulo(32, h - 161, 32 + 33, h - 161 + 39),
                                    CRectangulo(137, h - 161, 137 + 21, h - 161 + 39),
                                    CRectangulo(241, h - 161, 241 + 11, h - 161 + 33),
                                    CRectangulo(326, h - 153, 326 + 8, h - 153 + 25)};
    const CRectangulo rotulos[4] = {CRectangulo(17, h - 137, 95, h - 51), CRectangulo(112, h - 137, 186, h - 62),
                                    CRectangulo(206, h - 137, 275, h - 75), CRectangulo(282, h - 137, 351, h - 64)};
    const char* const textos[4] = {tx_MIXED::TX_RUV0, tx_MIXED::TX_RUV1, tx_MIXED::TX_RUV2, tx_MIXED::TX_RUV3};
    // Without game options level 4 is assumed, which marks the first button.
    const uint32_t nivel = CContextoJuego::m_pOpciones ? CContextoJuego::m_pOpciones->m_nNivelAvisos : 4;
    for (int i = 0; i < 4; ++i) {
        char ruta[64];
        std::snprintf(ruta, sizeof(ruta), "Graficos\\vent_opciones\\ico%d.bmp", i + 1);
        m_aIconos[i].Create(ruta, 0, -1, GFXGetDepth());
        const uint32_t estilo = kEstiloConjunto | (i == 0 ? kEstiloPrimeroConjunto : 0u);
        m_aAvisos[i].Crear(this, botones[i], "", estilo | 0x800, static_cast<uint32_t>(112 + i), CColor(255, 255, 255));
        if (!m_aIconos[i].IsEmpty()) {
            // States 0 and 2 get the same icon; CNivelAvisosOpciones shows the choice by
            // brightness.
            m_aAvisos[i].SetImage(&m_aIconos[i], 0);
            m_aAvisos[i].SetImage(&m_aIconos[i], 2);
        }
        // The captions may run a little over their slot's width.
        CRectangulo rc = rotulos[i];
        // The first slot, 17..95, becomes 9..103. This comes before the font is chosen, because
        // the font is looked up for the widened 94 pixels.
        rc.left -= 8;
        rc.right += 8;
        m_aRotulosAvisos[i].Create(this, rc, textos[i], 0, 0, CColor(255, 255, 255));
        m_aRotulosAvisos[i].SetFont(GFXFuenteQueCabe({"helncb12", "helncb11", "helncb10", "helncr10"}, textos[i],
                                                     rc.Width()));
        // Levels run against the button order: 112 is level 4 and 115 is level 1. A level outside
        // 1..4 leaves all four unmarked.
        if (nivel == static_cast<uint32_t>(4 - i))
            MarcarEnConjunto(m_aAvisos[i]);
    }
    // Comes after the loop because the colours are read from the marks set in it.
    ColorearNivelesAvisos();
}

void KLBWinOpciones::ColorearNivelesAvisos()
{
    for (int i = 0; i < 4; ++i)
        if (m_aRotulosAvisos[i].IsCreated()) {
            // The colour follows the button's present mark, so this must be called after
            // MarcarEnConjunto, as both callers do.
            m_aRotulosAvisos[i].SetColorFG(m_aAvisos[i].GetCheck() ? kColorNivelElegido : kColorNivel);
            m_aRotulosAvisos[i].Invalidate();
        }
}

void KLBWinOpciones::CrearDispositivos()
{
    const int y = m_bPequena ? 254 : 334;
    const int yNombre = m_bPequena ? 273 : 352;
    // Without the picture the button falls back to 20 by 20, so the list can still be opened.
    const int ancho = m_ListaOff.IsEmpty() ? 20 : m_ListaOff.Width();
    const int alto = m_ListaOff.IsEmpty() ? 20 : m_ListaOff.Height();
    struct Lista {
        // A reference, so the loop below sets up the window's own two lists and not copies.
        CListaDispositivos& boton;
        int x;
        CRectangulo area;  // the first choice; the others follow upwards
    };
    Lista listas[2] = {{m_ListaMidi, kXListaMidi, CRectangulo(196, y - 15, 371, y - 1)},
                       {m_ListaSonido, kXListaSonido, CRectangulo(11, y - 15, 186, y - 1)}};
    for (Lista& l : listas) {
        // Both buttons have id 0; the commands come from their choices, whose ids are given
        // further down.
        l.boton.Crear(this, CRectangulo(l.x, y, l.x + ancho, y + alto), "", 0x800, 0, CColor(255, 255, 255));
        if (!m_ListaOff.IsEmpty()) {
            CGFXSurface* alfa = m_ListaAlfa.IsEmpty() ? nullptr : &m_ListaAlfa;
            l.boton.SetImage(&m_ListaOff, alfa, 0);
            l.boton.SetImage(&m_ListaOn, alfa, 1);
            l.boton.SetImage(&m_ListaOn, alfa, 2);
        }
        l.boton.PonerAreaOpciones(l.area);
    }
    m_NombreSonido.Create(this, CRectangulo(11, yNombre, 11 + 175, yNombre + 14), "", 0, 0, CColor(255, 255, 255));
    m_NombreMidi.Create(this, CRectangulo(196, yNombre, 196 + 175, yNombre + 14), "", 0, 0, CColor(255, 255, 255));
    m_NombreSonido.SetFont("helncb12");
    m_NombreMidi.SetFont("helncb12");
    CGestorSonido* s = m_pSonido;
    // Without a manager the lists stay empty and the two names blank.
    if (!s)
        return;
    const int midis = s->NumDispositivosMidi();
    // At most 50 devices are offered. A choice's id is the list's first id plus the device's
    // index, which ElegirDispositivoMIDI subtracts again; the current device is added already
    // marked.
    for (int i = 0; i < midis && i < 50; ++i)
        m_ListaMidi.AnadirOpcion(static_cast<int>(kPrimeraMidi) + i, s->DescripcionDispositivoMidi(i), 0,
                                 i == s->ObtenerDispositivoMidi() ? 1 : 0);
    const int sonidos = s->NumDispositivos();
    // The limit of 50 matches the message table, whose range for this list ends at kPrimeraSonido
    // + 49; a choice beyond it would reach no handler.
    for (int i = 0; i < sonidos && i < 50; ++i)
        m_ListaSonido.AnadirOpcion(static_cast<int>(kPrimeraSonido) + i, s->DescripcionDispositivo(i), 0,
                                   i == s->ObtenerDispositivo() ? 1 : 0);
    m_NombreMidi.SetText(s->DescripcionDispositivoMidi(s->ObtenerDispositivoMidi()));
    m_NombreSonido.SetText(s->DescripcionDispositivo(s->ObtenerDispositivo()));
}

void KLBWinOpciones::MarcarEleccion(CBotonKlb& lista, int id)
{
    for (int i = 0; i < lista.GetNumOpciones(); ++i) {
        COpcionBoton* o = lista.GetOpcion(i);
        // Each choice keeps its data and gets a new mark, 1 for the id given and 0 for the rest,
        // so the earlier choice is cleared in the same pass.
        o->PonerValor(o->GetData(), o->GetIdOpcion() == id ? 1 : 0);
        // Choices without a window of their own take the mark but have nothing to redraw.
        if (o->IsCreated())
            o->Invalidate();
    }
}

void KLBWinOpciones::PaintWindow(CGFXDrawContext& dc)
{
    // The popup draws itself first; the captions go on top of it.
    CKlbGFXPopup::PaintWindow(dc);
    const int h = Alto();
    dc.SetColorFG(CColor(255, 255, 255));
    dc.SetFont("helneb15");
    dc.Text(CRectangulo(99, 11, 99 + 185, 11 + 15), tx_klbwinopciones::TX_OPCIONES, 0);
    struct Rotulo {
        CRectangulo rc;
        const char* texto;
        bool soloCompleta;
        int tope = 0;   // the left edge of the control on its right, which the text keeps clear of
        int suelo = 0;  // the right edge of the control on its left
    };
    // The switches the captions stand beside.
    auto izq = [this](int i) { return m_aInterruptores[i].GetRect().left; };
    // The switches' edges are read at each drawing rather than written down again, so a switch
    // that is moved takes its captions' limits with it.
    auto der = [this](int i) { return m_aInterruptores[i].GetRect().right; };
    const int yDisp = m_bPequena ? h - 109 : h - 237;
    // The row ends exactly at the top of the OK button: it runs from h - 53 to h - 38.
    const int yTrans = h - kArribaOk - kAltoFilaTransiciones;
    const int yTransFin = yTrans + kAltoFilaTransiciones;
    const Rotulo rotulos[] = {
        {CRectangulo(75, yTrans, 167, yTransFin), tx_klbwinopciones::TX_TRANSICIONES, false, izq(7)},
        {CRectangulo(18, 98, 75, 113), tx_klbwinopciones::TX_MUSICA, false},
        {CRectangulo(291, 169, 371, 184), tx_klbwinopciones::TX_SONIDO, false},
        {CRectangulo(269, 42, 368, 57), tx_MIXED::TX_VOLUMEN_GLOBAL, false},
        {CRectangulo(276, 291, 366, 318), tx_klbwinopciones::TX_MENSAJESHABLADOS, true},
        {CRectangulo(86, 65, 86 + 39, 65 + 15), tx_MIXED::TX_OFF, false, izq(5)},
        {CRectangulo(258, 130, 258 + 39, 130 + 15), tx_MIXED::TX_OFF, false, 0, der(0)},
        {CRectangulo(86, 197, 86 + 39, 197 + 15), tx_MIXED::TX_OFF, false, izq(1), der(2)},
        {CRectangulo(34, 220, 34 + 39, 220 + 15), tx_klbwinopciones::TX_ALGUNOS, false, izq(3)},
        {CRectangulo(10, 197, 10 + 39, 197 + 15), tx_MIXED::TX_TODOS, false, izq(2)},
        {CRectangulo(200, yTrans, 200 + 32, yTransFin), tx_MIXED::TX_ON, false, izq(6), der(7)},
        {CRectangulo(261, yTrans, 261 + 39, yTransFin), tx_MIXED::TX_OFF, false, 0, der(6)},
        {CRectangulo(215, yDisp, 215 + 126, yDisp + 15), tx_klbwinopciones::TX_DISP_MIDI, false, kXListaMidi},
        {CRectangulo(30, yDisp, 30 + 126, yDisp + 15), tx_klbwinopciones::TX_DISP_SON, false, kXListaSonido},
        {CRectangulo(260, 262, 260 + 39, 262 + 15), tx_MIXED::TX_OFF, true, 0, der(4)},
    };
    // Captions marked soloCompleta belong to the spoken-message controls and are skipped in the
    // short layout, where those are not made.
    for (const Rotulo& r : rotulos)
        if (!r.soloCompleta || !m_bPequena)
            TextoWinOpciones(dc, "helncb12", r.rc, r.texto, kAncho, r.tope, r.suelo);
    if (!m_bPequena)
        // Two lines: the rectangle grows upwards to hold the second one.
        TextoWinOpciones(dc, "helneb11", CRectangulo(16, h - 201, 363, h - 172), tx_MIXED::TX_RUV, kAncho);
}

void KLBWinOpciones::Aceptar(CRORIridow*)
{
    // Choosing in the lists only notes the device with the manager; the change takes effect here,
    // and only if the manager reports one.
    if (m_pSonido && m_pSonido->DispositivosCambiados())
        m_pSonido->AplicarDispositivos();
    SetOpenMode(7);
    EndModal(1);
}

void KLBWinOpciones::CambiarMusica(CRORIridow*)
{
    CGestorSonido* s = m_pSonido;
    if (!s)
        return;
    // Pressed means music off, hence the negated value passed to PonerFondoActivo.
    const bool pulsado = ConmutarInterruptor(m_aInterruptores[0]);
    s->EncolarEvento(pulsado ? 79 : 78);
    s->PonerFondoActivo(!pulsado);
    // Pressing leaves the manager's volume alone, so releasing puts the knob back where that
    // volume stands. Poner does not notify the parent, so MoverMusica is not called from here.
    Mando(108).Poner(pulsado ? 0 : PosicionDirectaWinOpciones(s->ObtenerVolumen4()));
}

void KLBWinOpciones::PonerEfectos(CRORIridow* control)
{
    CGestorSonido* s = m_pSonido;
    if (!s || !control)
        return;
    const int id = static_cast<int>(control->GetId());
    MarcarEnConjunto(m_aInterruptores[id - 100]);
    // Holds the calling thread after the switch is marked and before the mode changes, so the old
    // mode is still in force meanwhile; 0 or less skips the wait.
    if (s_nEsperaEfectos_ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(s_nEsperaEfectos_ms));
    // 101 is mode 1 (none), 102 is mode 3 (all) and 103 is mode 2 (some), the reverse of the
    // choice made in Crear3Secciones.
    const int modo = id == 101 ? 1 : (id == 102 ? 3 : 2);
    s->PonerModoEfectos(modo);
    Mando(109).Poner(modo == 1 ? kRecorrido : PosicionInversaWinOpciones(s->ObtenerVolumen5()));
}

void KLBWinOpciones::CambiarSonido(CRORIridow*)
{
    CGestorSonido* s = m_pSonido;
    if (!s)
        return;
    const bool pulsado = ConmutarInterruptor(m_aInterruptores[5]);
    // The order differs for the two directions so that both events are queued while the sound is
    // on: 79 before it is turned off, 78 after it is turned on.
    if (pulsado)
        s->EncolarEvento(79);
    s->PonerSonidoActivo(!pulsado);
    if (!pulsado)
        s->EncolarEvento(78);
    // The knob goes to its silent right end without the stored volume being written, so switching
    // on again restores its place.
    Mando(111).Poner(pulsado ? kRecorrido : PosicionInversaWinOpciones(s->ObtenerVolumenGlobal()));
}

void KLBWinOpciones::CambiarTransiciones(CRORIridow* control)
{
    if (!control)
        return;
    // 107 turns the transitions on; the other id routed here, 106, turns them off.
    const bool activas = control->GetId() == 107;
    MarcarEnConjunto(m_aInterruptores[activas ? 7 : 6]);
    SonarWinOpciones(m_pSonido, activas ? 78 : 79);
    // The shared flag is set even without a manager, so the transitions still change when there is
    // no sound.
    CRORIridow::openModesOn = activas;
    if (m_pSonido)
        m_pSonido->PonerTransiciones(activas);
}

void KLBWinOpciones::MoverMusica(CRORIridow*)
{
    CGestorSonido* s = m_pSonido;
    if (!s)
        return;
    const int x = Mando(108).Posicion();
    CGFXButtonControl& sw = m_aInterruptores[0];
    // Any position right of the left end means music on: the background is started if need be and
    // the switch released before the volume is written.
    if (x > 0) {
        if (!s->ObtenerFondoActivo() || !s->ObtenerSonidoActivo())
            s->PonerFondoActivo(true);
        if (sw.GetCheck())
            sw.SetCheck(0);
        s->PonerVolumen4(x * 100 / kRecorrido);
    } else {
        // At the left end the music is turned off and no volume is written, so the manager keeps
        // the last one and CambiarMusica can bring it back.
        if (s->ObtenerFondoActivo() && s->ObtenerSonidoActivo())
            s->PonerFondoActivo(false);
        sw.SetCheck(1);
    }
}

void KLBWinOpciones::MoverEfectos(CRORIridow*)
{
    // Only the volume changes here, down to 0 at the right end; the mode and its three switches
    // stay as they are.
    if (m_pSonido)
        m_pSonido->PonerVolumen5(VolumenInversoWinOpciones(Mando(109).Posicion()));
}

void KLBWinOpciones::MoverVolumenGlobal(CRORIridow*)
{
    CGestorSonido* s = m_pSonido;
    if (!s)
        return;
    const int x = Mando(111).Posicion();
    CGFXButtonControl& sw = m_aInterruptores[5];
    // Mirror image of MoverMusica: here the full travel is silence, and anything left of it turns
    // the sound on.
    if (x < kRecorrido) {
        if (!s->ObtenerSonidoActivo())
            s->PonerSonidoActivo(true);
        if (sw.GetCheck())
            sw.SetCheck(0);
        s->PonerVolumenGlobal(VolumenInversoWinOpciones(x));
    } else {
        // At the silent end the sound is switched off and the stored global volume is left as it
        // was.
        if (s->ObtenerSonidoActivo())
            s->PonerSonidoActivo(false);
        sw.SetCheck(1);
    }
}

void KLBWinOpciones::PonerNivelAvisos(CRORIridow* control)
{
    if (!control)
        return;
    const int i = static_cast<int>(control->GetId()) - 112;
    // Guards the four-element array below against an id outside 112..115.
    if (i < 0 || i > 3)
        return;
    MarcarEnConjunto(m_aAvisos[i]);
    // Must follow the marking, since the caption colours are taken from the buttons' marks.
    ColorearNivelesAvisos();
    if (CContextoJuego::m_pOpciones)
        CContextoJuego::m_pOpciones->m_nNivelAvisos = static_cast<uint32_t>(4 - i);
}

void KLBWinOpciones::ElegirDispositivoMIDI(CRORIridow* control)
{
    if (!m_pSonido || !control)
        return;
    // The id was made as kPrimeraMidi plus the device's index, so kPrimeraMidi + 2 gives device 2.
    const int i = static_cast<int>(control->GetId() - kPrimeraMidi);
    m_pSonido->PonerDispositivoMidi(i);
    // The name changes at once although the device itself waits for Aceptar.
    m_NombreMidi.SetText(m_pSonido->DescripcionDispositivoMidi(i));
    MarcarEleccion(m_ListaMidi, static_cast<int>(control->GetId()));
}

void KLBWinOpciones::ElegirDispositivo(CRORIridow* control)
{
    if (!m_pSonido || !control)
        return;
    // Same reckoning as for the MIDI list, from this list's own first id.
    const int i = static_cast<int>(control->GetId() - kPrimeraSonido);
    m_pSonido->PonerDispositivo(i);
    m_NombreSonido.SetText(m_pSonido->DescripcionDispositivo(i));
    // Moves the mark to the new choice, so the list shows it when next opened.
    MarcarEleccion(m_ListaSonido, static_cast<int>(control->GetId()));
}

void InstalarVentanaOpciones()
{
    // Installs the maker of the options window as a plain function pointer, which the lambda can
    // become because it captures nothing.
    CKlbGFXDialog::s_pCrearOpciones = [](CRORIridow* padre) -> CKlbGFXPopup* {
        auto* v = NuevoObjeto<KLBWinOpciones>();
        // A window that could not be created is deleted here and null returned; on success the
        // pointer passes to the caller, and nothing here frees it.
        if (!v->Crear(padre)) {
            delete v;
            return nullptr;
        }
        return v;
    };
}
