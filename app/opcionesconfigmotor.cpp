// The configuration page's rows of the 3D engine and device, the display resolution and the match
// sound: their controls, their handlers and their part of bringing the page in line with the record.
#include <cstdio>

#include "app/conjuntobotones.h"
#include "app/opcionesconfig.h"
#include "app/ventanaprincipal.h"
#include "platform/lienzo/gfx/api3d.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "simulator/sound/gestorsonido.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_ventanaopciones.h"

namespace {

// The knobs: id, track, travel, and whether the volume grows to the left.
struct CMandoConfig {
    uint32_t id;
    CRectangulo pista;
    // Largest knob position, shorter than the track: 156 of 176 pixels for the volumes and 132 of
    // 140 for gamma. ActualizarMotorSonido and the OnMando handlers repeat 156 and 132 as plain
    // numbers, and 15600 is 100 times 156, so a change here must be made there too.
    int recorrido;
};
// The order is that of m_aPistas and m_aMandos. Knobs 41 and 43 run backwards, with 100 percent at
// position 0; the conversions that do this are in ActualizarMotorSonido and the OnMando handlers,
// not in this table.
const CMandoConfig kMandosConfigMotor[5] = {
    {41, {254, 151, 430, 167}, 156},
    {42, {237, 222, 413, 238}, 156},
    {43, {254, 292, 430, 308}, 156},
    {44, {237, 364, 413, 380}, 156},
    {355, {40, 299, 180, 315}, 132},
};

const uint32_t kIdsApagadoConfigMotor[4] = {352, 20, 21, 22};

// Matches the size of m_aMotores and its labels; the boxes take ids 6 to 10, inside the range that
// the message table sends to OnMotor.
constexpr int kMaxMotoresConfig = 5;
constexpr int kMaxDispositivosSonidoConfig = 6;  // choices 40 to 45
constexpr uint32_t kPrimeraEleccionSonidoConfig = 40;

// Packs engine and device into one number, with the engine in the high 16 bits: engine 2, device 1
// gives 0x20001. The mask keeps a negative device from spilling into the engine's bits.
uint32_t EtiquetaMotorConfig(int motor, int dispositivo)
{
    return (static_cast<uint32_t>(motor) << 16) | static_cast<uint32_t>(dispositivo & 0xFFFF);
}

// Engines 2 and 3 are the hardware ones. Actualizar makes the same test with its own comparison,
// so the two must change together.
bool EsHardwareConfig(int motor)
{
    return motor == 2 || motor == 3;
}

// Returns null for a value outside 0 to 2; the callers then leave the button's text unchanged.
const char* TextoCalidadSonidoConfig(int calidad)
{
    switch (calidad) {
    case 0: return tx_ventanaopciones::TX_ALTA;
    case 1: return tx_ventanaopciones::TX_CALIDAD_MEDIA;
    case 2: return tx_ventanaopciones::TX_BAJA;
    default: return nullptr;
    }
}

}  // namespace

// ---- CBotonApagado --------------------------------------------------------------------------------

int CBotonApagado::Crear(CRORIridow* padre, const CRectangulo& rc, uint32_t estilo, uint32_t id, CColor color)
{
    return CrearConMarca("Graficos\\vent_opciones\\crunom.bmp", "Graficos\\vent_opciones\\crunom_alpha.bmp", padre,
                         rc, estilo, id, color);
}

// The reverse of CBotonCruz: the word stays visible in both states, and the cross appears only
// while the switch is unchecked, that is, while the sound is off.
void CBotonApagado::PaintWindow(CGFXDrawContext& dc)
{
    const int nivel = IsEnabled() ? 256 : 128;
    dc.SetColorFG(GetColorFG().EsNinguno() ? CColor(255, 255, 255) : GetColorFG());
    dc.SetFont("helcb11");
    dc.Text(CRectangulo(0, 0, Width(), 12), tx_MIXED::TX_OFF, IsEnabled() ? 0 : GFX_TXT_MEDIO);
    if (GetCheck())
        return;
    // The centre is moved 7 pixels down to clear the 12-pixel band of text. A control of 20 by 33
    // puts the cross around (10, 23), and the plain square used without a picture spans {5, 18,
    // 15, 28}.
    const int cx = Width() / 2, cy = Height() / 2 + 7;
    if (!PintaMarca(dc, cx - m_Cruz.Width() / 2, cy - m_Cruz.Height() / 2, nivel))
        dc.FillRect(CRectangulo(cx - 5, cy - 5, cx + 5, cy + 5), CColor(255, 255, 255), nivel);
}

// ---- CBotonFila ------------------------------------------------------------------------------------

int CBotonFila::Crear(CRORIridow* padre, const CRectangulo& rc, uint32_t estilo, uint32_t id, CColor color,
                      CColor marcado)
{
    m_Marcado = marcado;
    return Create(padre, rc, "", estilo, id, color);
}

// The band is painted before the text so that the text lies on top of it. A checked row uses
// m_Marcado; otherwise the control's own colour applies, or white when it has none.
void CBotonFila::PaintWindow(CGFXDrawContext& dc)
{
    if (GetCheck())
        dc.FillRect(CliRect(), CColor(40, 60, 110));
    dc.SetColorFG(GetCheck() ? m_Marcado : (GetColorFG().EsNinguno() ? CColor(255, 255, 255) : GetColorFG()));
    dc.Text(CliRect(), GetText(), IsEnabled() ? 0 : GFX_TXT_MEDIO);
}

// ---- KLBWinOpcionesConfig: the rows of this group --------------------------------------------------

CGestorSonido* KLBWinOpcionesConfig::Sonido() const
{
    return CGFXKlbMainWnd::ObtenerSonidoJuego();
}

// Gives null when the interface is not available; the callers treat a null device as having
// nothing to list or evaluate.
CGFXDevice3D* KLBWinOpcionesConfig::Dispositivo3D(int motor, int dispositivo)
{
    CGFX_API* api = CGFXMainWindow::GetAPI(motor);
    return api ? api->GetDevice(dispositivo) : nullptr;
}

// Searches kMandosConfigMotor for the id; one that is not there yields the first knob, the global
// volume.
CMandoVolumen& KLBWinOpcionesConfig::Mando(uint32_t id)
{
    for (int i = 0; i < 5; ++i)
        if (kMandosConfigMotor[i].id == id)
            return m_aMandos[i];
    return m_aMandos[0];
}

// Works like Mando, with 352, the switch for all sound, as the fallback.
CBotonApagado& KLBWinOpcionesConfig::Apagado(uint32_t id)
{
    for (int i = 0; i < 4; ++i)
        if (kIdsApagadoConfigMotor[i] == id)
            return m_aApagados[i];
    return m_aApagados[0];
}

// Builds the sound, gamma, engine and resolution-heading controls once, from Crear. The five
// resolution rows and their scroll bar are left to ActualizarMotorSonido, since they depend on the
// chosen device.
void KLBWinOpcionesConfig::CrearFilasMotorSonido()
{
    const CColor blanco(255, 255, 255), cabecera(185, 255, 233);
    // Looks for the first label not yet created, which continues after those Crear has used
    // without sharing its counter. When none is free the text is dropped.
    auto etiqueta = [this](const CRectangulo& rc, const char* texto, uint32_t estilo, CColor color, const char* fuente) {
        for (CGFXStaticControl& e : m_aEtiquetas)
            if (!e.IsCreated()) {
                e.Create(this, rc, texto, estilo, 0, color);
                e.SetFont(fuente);
                return;
            }
    };

    // Sound.
    etiqueta(CRectangulo(290, 85, 380, 96), tx_ventanaopciones::TX_CONFIG_SONIDO, 0x800, cabecera, "helneb11");
    etiqueta(CRectangulo(280, 99, 397, 122), tx_MIXED::TX_VOLUMEN_GLOBAL, 0x800, blanco, "helcb11");
    etiqueta(CRectangulo(290, 169, 380, 188), tx_ventanaopciones::TX_SONIDOFX, 0x800, blanco, "helcb11");
    etiqueta(CRectangulo(290, 240, 380, 264), tx_ventanaopciones::TX_SONIDOAMBIENTE, 0x800, blanco, "helcb11");
    etiqueta(CRectangulo(290, 311, 380, 335), tx_ventanaopciones::TX_SONIDOCOMENTARIOS, 0x800, blanco, "helcb11");
    // Same order as kIdsApagadoConfigMotor: all sound, effects, ambient, commentary.
    const CRectangulo apagados[4] = {{242, 108, 262, 141}, {406, 179, 426, 212}, {242, 250, 262, 283}, {406, 321, 426, 354}};
    for (int i = 0; i < 4; ++i)
        m_aApagados[i].Crear(this, apagados[i], 0x800, kIdsApagadoConfigMotor[i], blanco);
    // The five knobs are given pointers to this one picture and mask, so both are members of the
    // page and are loaded before the knobs are created.
    m_MandoImagen.Create("Graficos\\vent_opciones\\mando_volu.bmp", 0, -1, GFXGetDepth());
    m_MandoAlfa.CreateAlpha("Graficos\\vent_opciones\\mando_volu_alpha.bmp");
    for (int i = 0; i < 5; ++i) {
        const CMandoConfig& m = kMandosConfigMotor[i];
        // The track comes first because it is the knob's parent; knob positions are therefore
        // measured inside the track.
        m_aPistas[i].Create(this, m.pista, "", 0, 0, CColor::Ninguno(), CColor(16, 22, 40));
        m_aMandos[i].Crear(&m_aPistas[i], m.id, &m_MandoImagen, &m_MandoAlfa, m.recorrido);
    }
    etiqueta(CRectangulo(13, 286, 193, 299), tx_ventanaopciones::TX_NIVELGAMMA, 0x820, blanco, "helcb11");
    etiqueta(CRectangulo(6, 305, 34, 316), "0%", 0x820, blanco, "helcb11");
    etiqueta(CRectangulo(178, 305, 216, 316), "100%", 0x820, blanco, "helcb11");
    m_HardwareSonido.Crear(this, CRectangulo(413, 427, 422, 436), 0, 250, blanco);
    m_EAX.Crear(this, CRectangulo(413, 444, 422, 453), 0, 251, blanco);
    etiqueta(CRectangulo(239, 427, 405, 438), tx_ventanaopciones::TX_HARD_SONIDO, 0x820, blanco, "helcb11");
    etiqueta(CRectangulo(239, 444, 405, 453), tx_ventanaopciones::TX_EAX_ACTIVADO, 0x820, blanco, "helcb11");
    etiqueta(CRectangulo(239, 458, 405, 467), tx_ventanaopciones::TX_CALIDAD_SONIDO3D, 0x820, blanco, "helcb11");
    m_CalidadSonido.Crear(this, CRectangulo(323, 474, 428, 487), "", 0x800, 351, CColor(0, 0, 0));

    // Sound device.
    CGestorSonido* sonido = Sonido();
    // Zero without a sound manager, which also makes ActualizarMotorSonido skip the sound rows.
    m_nNumDispositivosSonido = sonido ? sonido->NumDispositivos() : 0;
    m_ListaOff.Create("Graficos\\botones\\general\\bot20_Off.bmp", 0, -1, GFXGetDepth());
    m_ListaOn.Create("Graficos\\botones\\general\\bot20_On.bmp", 0, -1, GFXGetDepth());
    m_ListaAlfa.CreateAlpha("Graficos\\botones\\general\\bot20_alpha.bmp");
    // Without the picture the button falls back to 20 by 20, so the list still has an area to
    // click.
    const int ancho = m_ListaOff.IsEmpty() ? 20 : m_ListaOff.Width();
    const int alto = m_ListaOff.IsEmpty() ? 20 : m_ListaOff.Height();
    m_ListaSonido.Crear(this, CRectangulo(387, 386, 387 + ancho, 386 + alto), "", 0x800, 0, blanco, blanco);
    if (!m_ListaOff.IsEmpty()) {
        CGFXSurface* alfa = m_ListaAlfa.IsEmpty() ? nullptr : &m_ListaAlfa;
        m_ListaSonido.SetImage(&m_ListaOff, alfa, 0);
        m_ListaSonido.SetImage(&m_ListaOn, alfa, 1);
        m_ListaSonido.SetImage(&m_ListaOn, alfa, 2);
    }
    // The choices open directly under the button: 406 + alto - 20 equals its bottom edge, 386 +
    // alto. With a height of 20 the area runs from 406 to 420.
    m_ListaSonido.PonerAreaOpciones(CRectangulo(257, 406 + alto - 20, 437, 420 + alto - 20));
    // Choice i gets id 40 + i, and the limit of six keeps the ids within the 40 to 45 that the
    // message table handles. With no manager the count is 0, so the null pointer is not used.
    for (int i = 0; i < m_nNumDispositivosSonido && i < kMaxDispositivosSonidoConfig; ++i)
        m_ListaSonido.AnadirOpcion(static_cast<int>(kPrimeraEleccionSonidoConfig) + i, sonido->DescripcionDispositivo(i),
                                   0, 0);
    etiqueta(CRectangulo(253, 388, 393, 404), tx_ventanaopciones::TX_DISPOSITIVOS_SONIDO, 0x820, blanco, "helcb11");
    m_NombreSonido.Create(this, CRectangulo(245, 404, 425, 420), "", 0x820, 0, blanco);
    m_NombreSonido.SetFont("helner8");

    // Engine.
    etiqueta(CRectangulo(13, 356, 184, 365), tx_ventanaopciones::TX_SOFT16, 0x820, blanco, "helcb11");
    etiqueta(CRectangulo(13, 373, 184, 382), tx_ventanaopciones::TX_SOFT32, 0x820, blanco, "helcb11");
    etiqueta(CRectangulo(13, 390, 184, 399), tx_ventanaopciones::TX_DIRECT3D, 0x820, blanco, "helcb11");
    m_Direct3D.Crear(this, CRectangulo(195, 390, 204, 399), 0, 360, blanco);

    // Engine list: the devices of the interfaces in turn, at most five.
    for (CBotonCruz& m : m_aMotores)
        m.SetData(0);
    // Slot n gets id 6 + n and y 407 + 17n. Slots that receive no device keep the tag 0 set above.
    int n = 0, id = 6, y = 407;
    // Both loops stop at five entries, so a long device list cannot run past m_aMotores.
    for (int motor = 0; motor < CGFXListaAPIs::kNumAPIs && n < kMaxMotoresConfig; ++motor) {
        CGFX_API* api = CGFXMainWindow::GetAPI(motor);
        if (!api)
            continue;
        for (int d = 0; d < api->GetNumDevices() && n < kMaxMotoresConfig; ++d) {
            CBotonCruz& caja = m_aMotores[n];
            // Hardware devices show their own description beside the box. Software entries have
            // fixed labels higher up, hence the shift of 51: slots 0 and 1 land at 356 and 373,
            // level with the 16-bit and 32-bit labels.
            if (EsHardwareConfig(motor)) {
                char texto[128];
                // Cuts a long description to the 127 characters that fit.
                std::snprintf(texto, sizeof(texto), "%s", api->GetDescDevice(d));
                m_aEtiquetasMotor[n].Create(this, CRectangulo(13, y - 3, 195, y + 10), texto, 0x820, 0, blanco);
                m_aEtiquetasMotor[n].SetFont("helcb11");
                if (m_bEnCurso)
                    m_aEtiquetasMotor[n].Enable(false);
                caja.Crear(this, CRectangulo(195, y, 204, y + 9), 0x20800, static_cast<uint32_t>(id), blanco);
            } else {
                caja.Crear(this, CRectangulo(195, y - 51, 204, y - 42), id == 6 ? 0x30800 : 0x20800,
                           static_cast<uint32_t>(id), blanco);
            }
            // ActualizarMotorSonido compares this tag to find the chosen entry, and OnMotor splits
            // it back into engine and device.
            caja.SetData(EtiquetaMotorConfig(motor, d));
            ++n;
            ++id;
            y += 17;
        }
    }

    etiqueta(CRectangulo(13, 522, 108, 537), tx_ventanaopciones::TX_CONFIG_RES, 0x800, cabecera, "helneb11");
}

void KLBWinOpcionesConfig::MoverMando(bool activo, int x, CMandoVolumen& mando)
{
    mando.Poner(x);
    mando.Enable(activo);
    mando.Invalidate();
}

// Last step of Actualizar: places the knobs, marks the engine, then rebuilds the list of display
// modes. It writes to the record too, where the device does not support antialias or lacks the
// stored resolution.
void KLBWinOpcionesConfig::ActualizarMotorSonido()
{
    COpcionesPartido& o = *m_pOpciones;
    const bool hardware = EsHardwareConfig(o.m_nRenderizador);

    // Gamma.
    MoverMando(hardware, 132 * o.m_nNivelGamma / 100, Mando(355));

    // Engine list.
    m_Direct3D.SetCheck(0);
    const uint32_t elegida = EtiquetaMotorConfig(o.m_nRenderizador, o.m_nDispositivo);
    for (int i = 0; i < kMaxMotoresConfig; ++i) {
        if (!m_aMotores[i].IsCreated())
            continue;
        const bool es = m_aMotores[i].GetData() == elegida;
        m_aMotores[i].SetCheck(es ? 1 : 0);
        // Relies on slots 0 and 1 holding the software engines, so a match from slot 2 on also
        // checks the Direct3D box.
        if (es && i >= 2)
            m_Direct3D.SetCheck(1);
    }

    // Sound.
    if (m_nNumDispositivosSonido > 0) {
        // Entry 3 of m_abSonido is the switch for all sound; 0 to 2 are effects, ambient and
        // commentary.
        Apagado(352).SetCheck(o.m_abSonido[3]);
        // The global knob runs backwards: volume 100 stands at position 0 and volume 25 at 156 -
        // 39 = 117.
        MoverMando(true, 156 - 156 * o.m_nVolumen / 100, Mando(41));
        // With all sound on, each knob follows its own switch. With it off, the three switches and
        // four volume knobs are disabled, including the global one just enabled above, while the
        // stored values stay.
        if (o.m_abSonido[3]) {
            Apagado(20).SetCheck(o.m_abSonido[0]);
            MoverMando(o.m_abSonido[0] != 0, 156 * o.m_anSonido[0] / 100, Mando(42));
            Apagado(21).SetCheck(o.m_abSonido[1]);
            MoverMando(o.m_abSonido[1] != 0, 156 - 156 * o.m_anSonido[1] / 100, Mando(43));
            Apagado(22).SetCheck(o.m_abSonido[2]);
            MoverMando(o.m_abSonido[2] != 0, 156 * o.m_anSonido[2] / 100, Mando(44));
            for (uint32_t id : {20u, 21u, 22u})
                Apagado(id).Enable(true);
            if (const char* t = TextoCalidadSonidoConfig(o.m_nCalidadSonido))
                m_CalidadSonido.SetText(t);
            SeleccionarDispositivoSonido(o.m_nDispositivoSonido);
        } else {
            for (uint32_t id : {20u, 21u, 22u})
                Apagado(id).Enable(false);
            for (uint32_t id : {41u, 42u, 43u, 44u})
                Mando(id).Enable(false);
        }
    }

    // Display modes of the chosen device.
    m_aModos.RemoveAll();
    m_nModoElegido = -1;
    // With no device the mode list stays empty, and the code below closes the five rows and the
    // scroll bar.
    if (CGFXDevice3D* dev = Dispositivo3D(o.m_nRenderizador, o.m_nDispositivo)) {
        // The antialias row needs the device's edge smoothing.
        if (!dev->SupportsAntialias()) {
            o.m_bAntialias = 0;
            m_Antialias.SetCheck(0);
            m_Antialias.Enable(false);
        } else {
            // A software engine keeps the box disabled even if its device reports support.
            m_Antialias.Enable(hardware);
        }
        for (int i = 0; i < dev->GetNumModes(); ++i) {
            const CGFXModoPantalla m = dev->GetMode(i);
            m_aModos.Anadir(m);
            // Only an exact match of width, height and depth counts, and the first one found is
            // kept.
            if (m_nModoElegido < 0 && m.ancho == o.m_nAncho && m.alto == o.m_nAlto && m.profundidad == o.m_nProfundidad)
                m_nModoElegido = m_aModos.GetNum() - 1;
        }
        // When the device does not offer the stored resolution, its first mode is selected and
        // written to the record, so the list and the record agree.
        if (m_nModoElegido < 0 && m_aModos.GetNum() > 0) {
            m_nModoElegido = 0;
            o.m_nAncho = static_cast<uint16_t>(m_aModos[0].ancho);
            o.m_nAlto = static_cast<uint16_t>(m_aModos[0].alto);
            o.m_nProfundidad = static_cast<uint16_t>(m_aModos[0].profundidad);
            o.IndiceResolucion();
        }
    }
    const int cuenta = m_aModos.GetNum();
    SetFont("Micro8", false);
    for (int j = 0; j < 5; ++j) {
        CBotonFila& fila = m_aFilasResolucion[j];
        // Rows are created as the list needs them and closed when it is shorter, so three modes
        // leave three rows.
        if (j < cuenta) {
            if (!fila.IsCreated()) {
                fila.Crear(this, CRectangulo(73, 492 + 15 * j, 174, 505 + 15 * j), 0x840, 25, CColor(255, 255, 255),
                           CColor(200, 220, 240));
                fila.SetFont("helcb11");
            }
        } else {
            fila.Close();
        }
    }
    SetFont("helcb11", false);
    // Starts two entries above the selected mode to centre it. Of 12 modes, choosing entry 5 shows
    // 3 to 7, and choosing 11 gives 9, which is pulled back to 7 to show 7 to 11.
    int primera = m_nModoElegido - 2;
    if (primera > cuenta - 5)
        primera = cuenta - 5;
    // Must come after the upper limit: with three modes that limit is -2, and this brings it back
    // to 0.
    if (primera < 0)
        primera = 0;
    // Needs the rows created above, since it sets their text and checks.
    TextoResolucion(primera);
    // Five modes or fewer fit without scrolling, so the bar exists only beyond that. Its position
    // comes from m_nPrimerModo, which TextoResolucion has just limited to the list.
    if (cuenta > 5) {
        if (!m_BarraResolucion.IsCreated())
            m_BarraResolucion.Crear(this, CRectangulo(183, 485, 198, 576), 33);
        m_BarraResolucion.SetRangeStep(cuenta, 5, 1, 4, true);
        m_BarraResolucion.SetPos(m_nPrimerModo);
    } else if (m_BarraResolucion.IsCreated()) {
        m_BarraResolucion.Close();
    }
}

// Limits the start again because the scroll bar calls it too, through OnScrollResolucion.
void KLBWinOpcionesConfig::TextoResolucion(int primera)
{
    const int cuenta = m_aModos.GetNum();
    if (primera > cuenta - 5)
        primera = cuenta - 5;
    if (primera < 0)
        primera = 0;
    // Kept so that OnResolucion can turn a clicked row into an entry of the list.
    m_nPrimerModo = primera;
    for (int k = 0; k < 5 && primera + k < cuenta; ++k) {
        const CGFXModoPantalla& m = m_aModos[primera + k];
        char texto[48];
        std::snprintf(texto, sizeof(texto), "%dX%dX%d", m.ancho, m.alto, m.profundidad);
        m_aFilasResolucion[k].SetText(texto);
        // The check follows the entry, not the row, so it moves with the text while scrolling and
        // disappears when the selected mode is out of view.
        m_aFilasResolucion[k].SetCheck(primera + k == m_nModoElegido ? 1 : 0);
    }
}

void KLBWinOpcionesConfig::OnResolucion(CRORIridow* control)
{
    int fila = -1;
    // All five rows share id 25, so the clicked one is found by its address.
    for (int j = 0; j < 5; ++j)
        if (control == &m_aFilasResolucion[j])
            fila = j;
    if (fila < 0)
        return;
    m_aFilasResolucion[fila].SetCheck(1);
    // With entry 3 shown first, row 4 stands for entry 7.
    const int entrada = m_nPrimerModo + fila;
    if (entrada >= m_aModos.GetNum())
        return;
    COpcionesPartido& o = *m_pOpciones;
    const CGFXModoPantalla m = m_aModos[entrada];
    o.m_nAncho = static_cast<uint16_t>(m.ancho);
    o.IndiceResolucion();
    o.m_nAlto = static_cast<uint16_t>(m.alto);
    o.IndiceResolucion();
    o.m_nProfundidad = static_cast<uint16_t>(m.profundidad);
    // Rebuilds the list and centres it on the new choice: entry 7 of 12, clicked in row 4, ends up
    // in row 2.
    Actualizar();
}

void KLBWinOpcionesConfig::OnScrollResolucion(CRORIridow*)
{
    // Moves only the visible part of the list; the selected mode and the record do not change.
    TextoResolucion(m_BarraResolucion.GetPos());
}

// Picks defaults for a newly chosen hardware device, overwriting the filter and stadium quality in
// the record. Without a device both stay as they were.
void KLBWinOpcionesConfig::EvaluarDispositivo(int motor, int dispositivo)
{
    CGFXDevice3D* dev = Dispositivo3D(motor, dispositivo);
    if (!dev)
        return;
    COpcionesPartido& o = *m_pOpciones;
    // The limit is 5 * 1024 * 1024 for device 0 and 4 * 1024 * 1024 for the others. A texture
    // memory of 4718592 therefore gives low stadium quality on device 0 and high on device 1.
    const uint32_t umbral = dispositivo <= 0 ? 5242880u : 4194304u;
    if (dev->GetTextureMemory() < umbral) {
        // Below the limit the choice is bilinear or off, and the stronger filters are not
        // considered.
        o.m_nFiltroTexturas = dev->SupportsFilter(1) ? 2 : 3;
        o.m_nDetalleEstadio = 1;
    } else {
        // Takes the highest level supported. The record counts the other way, as 3 minus the
        // level: level 3 is stored as 0, trilinear, and no support as 3, off.
        o.m_nFiltroTexturas = dev->SupportsFilter(3) ? 0 : (dev->SupportsFilter(2) ? 1 : (dev->SupportsFilter(1) ? 2 : 3));
        o.m_nDetalleEstadio = 0;
    }
}

void KLBWinOpcionesConfig::OnMotor(CRORIridow* control)
{
    if (!control)
        return;
    const uint32_t etiqueta = static_cast<uint32_t>(control->GetData());
    COpcionesPartido& o = *m_pOpciones;
    // Undoes EtiquetaMotorConfig: 0x20001 gives engine 2 and device 1.
    o.m_nRenderizador = static_cast<int32_t>(etiqueta >> 16);
    o.m_nDispositivo = static_cast<int32_t>(etiqueta & 0xFFFF);
    if (!EsHardwareConfig(o.m_nRenderizador)) {
        // Software engines get a fixed choice, filter off and low stadium quality.
        o.m_nFiltroTexturas = 3;
        o.m_nDetalleEstadio = 1;
    } else {
        EvaluarDispositivo(o.m_nRenderizador, o.m_nDispositivo);
    }
    // Comes after the record is complete, since Actualizar compares the new engine with the
    // previous state and lists the modes of the new device.
    Actualizar();
}

// Chooses the device in slot 2, the first after the two software entries. The checks set here are
// worked out again from the record by the final Actualizar.
void KLBWinOpcionesConfig::OnDirect3D(CRORIridow*)
{
    for (int i : {0, 1, 3})
        if (m_aMotores[i].IsCreated())
            m_aMotores[i].SetCheck(0);
    if (m_aMotores[2].IsCreated())
        m_aMotores[2].SetCheck(1);
    m_Direct3D.SetCheck(1);
    const uint32_t etiqueta = static_cast<uint32_t>(m_aMotores[2].GetData());
    COpcionesPartido& o = *m_pOpciones;
    o.m_nRenderizador = static_cast<int32_t>(etiqueta >> 16);
    o.m_nDispositivo = static_cast<int32_t>(etiqueta & 0xFFFF);
    EvaluarDispositivo(o.m_nRenderizador, o.m_nDispositivo);
    Actualizar();
}

// Stores the device in the record and enables the EAX, hardware and quality controls according to
// what it offers. ActualizarMotorSonido calls this during a refresh, so it must not call
// Actualizar itself, or the two would call each other without end.
void KLBWinOpcionesConfig::SeleccionarDispositivoSonido(int dispositivo)
{
    CGestorSonido* sonido = Sonido();
    m_NombreSonido.SetText(sonido ? sonido->DescripcionDispositivo(dispositivo) : "");
    m_nDispositivoSonido = dispositivo;
    COpcionesPartido& o = *m_pOpciones;
    o.m_nDispositivoSonido = static_cast<uint16_t>(dispositivo);
    CEntradaDispositivoSonido e;
    // The entry e is read only when this is true, that is, after the manager has started and
    // filled it in.
    const bool listo = sonido && sonido->Iniciado() && sonido->EntradaDispositivo(dispositivo, e);
    if (listo && e.bEAX) {
        m_EAX.Enable(true);
        m_EAX.SetCheck(o.m_bSonido3D);
    } else {
        m_EAX.Enable(false);
    }
    // Either kind of hardware channel is enough to offer the hardware option.
    const bool hardware = listo && (e.nCanalesHardware > 0 || e.nCanales3DHardware > 0);
    m_HardwareSonido.Enable(hardware);
    if (hardware)
        m_HardwareSonido.SetCheck(o.m_bDispositivoSonido);
    // The quality choice is open only to devices that mix in software.
    m_CalidadSonido.Enable(listo && e.bMezclaSoftware);
    for (int i = 0; i < m_ListaSonido.GetNumOpciones(); ++i) {
        COpcionBoton* c = m_ListaSonido.GetOpcion(i);
        // Marks the entry whose id is 40 plus the device, passing each entry's own data back
        // unchanged.
        c->PonerValor(c->GetData(), c->GetIdOpcion() == static_cast<int>(kPrimeraEleccionSonidoConfig) + dispositivo);
    }
}

void KLBWinOpcionesConfig::OnDispositivoSonido(CRORIridow* control)
{
    if (control)
        SeleccionarDispositivoSonido(static_cast<int>(control->GetId() - kPrimeraEleccionSonidoConfig));
}

void KLBWinOpcionesConfig::OnInterruptorSonido(CRORIridow* control)
{
    if (!control)
        return;
    // The switch's sound: 0 effects, 1 ambient, 2 commentary, 3 all.
    const uint32_t id = control->GetId();
    // Id 352 maps to entry 3, and ids 20, 21 and 22 to entries 0, 1 and 2.
    uint8_t& v = m_pOpciones->m_abSonido[id == 352 ? 3 : id - 20];
    v = v ? 0 : 1;
    Apagado(id).SetCheck(v);
    // A full refresh is needed because a switch also enables or disables knobs, and 352 the other
    // switches.
    Actualizar();
}

void KLBWinOpcionesConfig::OnHardwareSonido(CRORIridow*)
{
    uint8_t& v = m_pOpciones->m_bDispositivoSonido;
    v = v ? 0 : 1;
    m_HardwareSonido.SetCheck(v);
}

void KLBWinOpcionesConfig::OnEAX(CRORIridow*)
{
    uint8_t& v = m_pOpciones->m_bSonido3D;
    v = v ? 0 : 1;
    m_EAX.SetCheck(v);
}

void KLBWinOpcionesConfig::OnCalidadSonido3D(CRORIridow*)
{
    int32_t& v = m_pOpciones->m_nCalidadSonido;
    // Steps high, low, medium and back to high, stored as 0, 2, 1, 0.
    v = v == 0 ? 2 : (v == 2 ? 1 : (v == 1 ? 0 : v));
    if (const char* t = TextoCalidadSonidoConfig(v))
        m_CalidadSonido.SetText(t);
    Actualizar();
}

// Inverse of the placing in ActualizarMotorSonido: position 117 gives (15600 - 11700) / 156 = 25.
// Positions from 0 to 156 keep the result within 100 to 0. Both directions drop fractions, so
// volume 30 stands at position 110, which reads as 29. Like the other knob handlers it only
// updates the record and leaves the knob where it was dragged.
void KLBWinOpcionesConfig::OnMandoGlobal(CRORIridow*)
{
    m_pOpciones->m_nVolumen = static_cast<uint16_t>((15600 - 100 * Mando(41).Posicion()) / 156);
}

// Grows to the right: position 78 of 156 stores 50.
void KLBWinOpcionesConfig::OnMandoFX(CRORIridow*)
{
    m_pOpciones->m_anSonido[0] = static_cast<uint16_t>(100 * Mando(42).Posicion() / 156);
}

// Runs backwards like the global knob, so position 0 stores 100.
void KLBWinOpcionesConfig::OnMandoAmbiente(CRORIridow*)
{
    m_pOpciones->m_anSonido[1] = static_cast<uint16_t>((15600 - 100 * Mando(43).Posicion()) / 156);
}

void KLBWinOpcionesConfig::OnMandoComentarios(CRORIridow*)
{
    m_pOpciones->m_anSonido[2] = static_cast<uint16_t>(100 * Mando(44).Posicion() / 156);
}

// Uses the shorter travel of the gamma knob: position 66 of 132 stores 50.
void KLBWinOpcionesConfig::OnMandoGamma(CRORIridow*)
{
    m_pOpciones->m_nNivelGamma = static_cast<uint16_t>(100 * Mando(355).Posicion() / 132);
}
