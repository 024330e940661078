// The settings menus: sound, cameras, graphics, resolution and controls.
#include "simulator/presentation/menusajustes.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "competitions/controlpartido.h"
#include "core/opcionespartido.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "simulator/simulador.h"
#include "texts/tx_menuspartido.h"

namespace {

// A text of the tx_menuspartido table (the chosen language's); none for an option without one.
using FilaAjustes = const char* const*;
// The tables hold the address of each text variable, not the text, so the language is read at the
// moment of the call. An empty entry or a null text gives "".
const char* TxA(FilaAjustes f)
{
    return f && *f ? *f : "";
}
namespace tx = tx_menuspartido;
const FilaAjustes kVolverAjustes = &tx::TX_VOLVER;

// Used while no other screen object has been set through PonerPantallaAjustes.
CPantallaAjustes g_PantallaAjustesDefecto;
CPantallaAjustes* g_pPantallaAjustes = nullptr;

// ---- sound ----

const char* const kNombresSonido[CMenuSonido::kNumOpciones] = {
    "OPCION Sonido Global Activado", "OPCION Sonido FX activado", "OPCION Sonido Ambiente Activado",
    "OPCION Sonido Comentarios Activado", "OPCION Volumen Global", "OPCION Volumen FX", "OPCION Volumen Ambiente",
    "OPCION Volumen comentarios", "OPCION EAX activado", "OPCION Calidad Sonido 3D", "OPCION Mezcla Hardware",
    "OPCION Salir Menu Sonido"};
// Texts for the constructor only: Abrir writes the real ones through the setters, and
// PrimerosTextos replaces the last at once.
const char* const kPrimerosSonido[CMenuSonido::kNumOpciones] = {
    "SONIDO ACTIVADO", "EFECTOS ACTIVADOS", "SONIDO AMBIENTE ACTIVADO", "COMENTARIOS ACTIVADOS", "VOLUMEN GLOBAL",
    "VOLUMEN EFECTOS", "VOLUMEN AMBIENTE", "VOLUMEN COMENTARIOS", "EAX ACTIVADO", "CALIDAD SONIDO 3D",
    "MEZCLA HARDWARE", "VOLVER"};
// ON and OFF of the switches 0..3, 8 and 10, by option.
const FilaAjustes kSonidoOn[CMenuSonido::kNumOpciones] = {
    &tx::TX_SONIDO_ON[0], &tx::TX_SONIDO_ON[1], &tx::TX_SONIDO_ON[2], &tx::TX_SONIDO_ON[3], {}, {}, {}, {},
    &tx::TX_SONIDO_ON[4], {}, &tx::TX_SONIDO_ON[5], {}};
const FilaAjustes kSonidoOff[CMenuSonido::kNumOpciones] = {
    &tx::TX_SONIDO_OFF[0], &tx::TX_SONIDO_OFF[1], &tx::TX_SONIDO_OFF[2], &tx::TX_SONIDO_OFF[3], {}, {}, {}, {},
    &tx::TX_SONIDO_OFF[4], {}, &tx::TX_SONIDO_OFF[5], {}};
// Indexed by option minus kVolumen. Each text is a printf format that receives the volume as its
// one integer.
const FilaAjustes kVolumenes[4] = {&tx::TX_VOLUMEN[0], &tx::TX_VOLUMEN[1], &tx::TX_VOLUMEN[2], &tx::TX_VOLUMEN[3]};
// In the menu's order, which is the reverse of the one the configuration stores.
const FilaAjustes kCalidades[3] = {&tx::TX_CALIDAD_SONIDO[0], &tx::TX_CALIDAD_SONIDO[1], &tx::TX_CALIDAD_SONIDO[2]};

void AplicarSonidoSimulador(CSimulador* sim, const AjustesSonidoPartido& a)
{
    if (sim)
        sim->m_Sonido.PonerAmbiente(a);
}

// ---- cameras ----

const char* const kNombresCamaras[CMenuCamaras::kNumOpciones] = {
    "OPCION LATERAL 1", "OPCION LATERAL 2", "OPCION FIJA 1", "OPCION FIJA 2", "OPCION FIJA 3", "OPCION FIJA 4",
    "OPCION FIJA 5", "OPCION FIJA 6", "OPCION FIJA 7", "OPCION FIJA 8", "OPCION LIBRE", "OPCION CAMARA ACCIÓN",
    "OPCION CAMARA VERTICAL", "OPCION CAMARA LATERAL", "OPCION CAMARA TERCERA PERSONA", "OPCION SALIR PANOREL"};
const FilaAjustes kTextosCamaras[CMenuCamaras::kNumOpciones] = {
    &tx::TX_CAMARAS[0],  &tx::TX_CAMARAS[1],  &tx::TX_CAMARAS[2],  &tx::TX_CAMARAS[3],  &tx::TX_CAMARAS[4],
    &tx::TX_CAMARAS[5],  &tx::TX_CAMARAS[6],  &tx::TX_CAMARAS[7],  &tx::TX_CAMARAS[8],  &tx::TX_CAMARAS[9],
    &tx::TX_CAMARAS[10], &tx::TX_CAMARAS[11], &tx::TX_CAMARAS[12], &tx::TX_CAMARAS[13], &tx::TX_CAMARAS[14],
    kVolverAjustes};
// The camera number the configuration stores for each option, in menu order: option 0 is camera 8,
// option 2 is camera 0, and the last three run backwards. The way back has no entry.
constexpr int kTiposCamara[CMenuCamaras::kNumOpciones - 1] = {8, 9, 0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 14, 13, 12};

// ---- graphics ----

const char* const kNombresGraficos[CMenuGraficos::kNumOpciones] = {
    "OPCION FILTRO TEXTURA", "OPCION NIEBLA", "OPCION ANTIALIAS", "OPCION BRILLO", "OPCION SINCRO VERTICAL",
    "OPCION ZOOM"};
const char* const kPrimerosGraficos[CMenuGraficos::kNumOpciones] = {
    "FILTRO DE TEXTURA", "NIEBLA", "ANTIALIAS ESCENA COMPLETA", "BRILLO", "SINCRONISMO VERTICAL", "VOLVER"};
// Indexed by the screen's filter mode, 0..3; the configuration stores 3 minus that mode.
const FilaAjustes kFiltros[4] = {&tx::TX_FILTROS[0], &tx::TX_FILTROS[1], &tx::TX_FILTROS[2], &tx::TX_FILTROS[3]};
const FilaAjustes kTxNiebla[2] = {&tx::TX_NIEBLA[0], &tx::TX_NIEBLA[1]};
const FilaAjustes kTxAntialias[2] = {&tx::TX_ANTIALIAS[0], &tx::TX_ANTIALIAS[1]};
const FilaAjustes kTxSincro[2] = {&tx::TX_SINCRO[0], &tx::TX_SINCRO[1]};
// A printf format that receives the brightness as its one integer.
const FilaAjustes kBrilloFila = &tx::TX_BRILLO;
// The brightness text, shared by every call.
char g_szBrilloMenu[100];

// ---- controls ----

const char* const kNombresControles[CMenuControles::kNumOpciones] = {"OPCION JUGADOR 1", "OPCION JUGADOR 2",
                                                                      "OPCION SALIR"};
// Indexed by player, then by the value in m_anMando, where 0 stands for a team without a human
// manager.
const FilaAjustes kMandos[2][4] = {
    {&tx::TX_MANDOS_1[0], &tx::TX_MANDOS_1[1], &tx::TX_MANDOS_1[2], &tx::TX_MANDOS_1[3]},
    {&tx::TX_MANDOS_2[0], &tx::TX_MANDOS_2[1], &tx::TX_MANDOS_2[2], &tx::TX_MANDOS_2[3]},
};

// A sub-menu's first texts: its table's, the option `volver` going back to the settings in the
// language playing.
template <int N>
void PrimerosTextos(const char* (&textos)[N], const char* const (&primeros)[N], int volver)
{
    // Both arrays share N, so a table whose length differs from the menu's does not compile.
    std::copy(std::begin(primeros), std::end(primeros), textos);
    textos[volver] = TxA(kVolverAjustes);
}

// Points into the control block itself, so a write through it changes the match's own options.
// Null without a simulator or a control block; callers then skip loading and saving but still
// update the menu.
COpcionesPartido* ConfiguracionDe(CSimulador* sim)
{
    return sim && sim->m_pControl ? &sim->m_pControl->m_Opciones : nullptr;
}

}  // namespace

// ---- the display's answers ----

void CPantallaAjustes::PonerNiebla(bool activa)
{
    if (gDeviceActual)
        gDeviceActual->SetEstado(kEstNiebla, activa);
}

int CPantallaAjustes::FiltroActual() const
{
    // Without a device the menu still needs a valid mode to show, so bilinear is reported.
    return gDeviceActual ? gDeviceActual->Estados().nFiltro : kFiltroBilineal;
}

void CPantallaAjustes::PonerFiltro(int modo)
{
    if (gDeviceActual)
        gDeviceActual->SetFiltro(modo);
}

// The device's scale of -100..100 becomes the menu's 0..100: -100 gives 0, 0 gives 50 and 100
// gives 100. Without a device the middle value is reported.
int CPantallaAjustes::BrilloActual() const
{
    return gDeviceActual ? (gDeviceActual->Estados().nBrillo + 100) / 2 : 50;
}

void CPantallaAjustes::PonerBrillo(int brillo)
{
    // The inverse of BrilloActual: 75 becomes 50, which reads back as (50 + 100) / 2 = 75, so
    // single steps are not lost in rounding.
    if (gDeviceActual)
        gDeviceActual->SetBrillo(brillo * 2 - 100);
}

void CPantallaAjustes::PonerProfundidad(int bits)
{
    GFXSetDepth(bits);
}

CPantallaAjustes& PantallaAjustes()
{
    return g_pPantallaAjustes ? *g_pPantallaAjustes : g_PantallaAjustesDefecto;
}

// Only the pointer is kept, so the object must outlive its use here; null brings the default
// screen back.
void PonerPantallaAjustes(CPantallaAjustes* p)
{
    g_pPantallaAjustes = p;
}

// ---- sound ----

CMenuSonido::CMenuSonido(CSimulador* sim, const char* titulo) : CSubmenuPartido(sim, titulo)
{
    const char* textos[kNumOpciones];
    PrimerosTextos(textos, kPrimerosSonido, kVolver);
    AniadirOpciones(m_aOpciones, kNumOpciones, kNombresSonido, textos);
    // The default receiver of the settings; Aplicar does nothing if the pointer is set to null.
    m_pAplicar = &AplicarSonidoSimulador;
}

COpcionesPartido* CMenuSonido::Configuracion() const
{
    return ConfiguracionDe(m_pSim);
}

// Hands over the whole set of settings, not just the one changed, so a setter must store its value
// in m_Ajustes before calling this.
void CMenuSonido::Aplicar()
{
    if (m_pAplicar)
        m_pAplicar(m_pSim, m_Ajustes);
}

// Maps a switch to its byte in the configuration, whose order is not the menu's: the global switch
// comes first here but is stored last, at index 3. Null for other options or without a
// configuration.
uint8_t* CMenuSonido::CampoInterruptor(int opcion) const
{
    COpcionesPartido* o = Configuracion();
    if (!o)
        return nullptr;
    switch (opcion) {
    case kSonido: return &o->m_abSonido[3];
    case kEfectos: return &o->m_abSonido[0];
    case kAmbiente: return &o->m_abSonido[1];
    case kComentarios: return &o->m_abSonido[2];
    case kEAX: return &o->m_bSonido3D;
    case kMezclaHardware: return &o->m_bDispositivoSonido;
    default: return nullptr;
    }
}

// The common path of the six switches. `campo` is the field of m_Ajustes that belongs to `opcion`;
// it is written first because Aplicar sends m_Ajustes, and the configuration is updated last.
void CMenuSonido::PonerInterruptor(int opcion, uint8_t& campo, uint8_t v)
{
    campo = v;
    m_aOpciones[opcion].PonTexto(TxA(v ? kSonidoOn[opcion] : kSonidoOff[opcion]));
    Aplicar();
    if (uint8_t* c = CampoInterruptor(opcion))
        *c = v;
}

// In these wrappers the option and the field must belong together: the option picks the text and
// the configuration byte, the field what the sound receives.
void CMenuSonido::PonerSonidoGlobal(uint8_t v) { PonerInterruptor(kSonido, m_Ajustes.bSonido, v); }
void CMenuSonido::PonerEfectos(uint8_t v) { PonerInterruptor(kEfectos, m_Ajustes.bEfectos, v); }
void CMenuSonido::PonerAmbiente(uint8_t v) { PonerInterruptor(kAmbiente, m_Ajustes.bAmbiente, v); }
void CMenuSonido::PonerComentarios(uint8_t v) { PonerInterruptor(kComentarios, m_Ajustes.bComentarios, v); }
void CMenuSonido::PonerEAX(uint8_t v) { PonerInterruptor(kEAX, m_Ajustes.bEAX, v); }
void CMenuSonido::PonerMezclaHardware(uint8_t v) { PonerInterruptor(kMezclaHardware, m_Ajustes.bHardware, v); }

void CMenuSonido::PonerCalidad3D(int32_t v)
{
    m_Ajustes.nCalidad3D = v;
    // Anything but 0 or 1 shows the third text, which keeps the index inside the table.
    m_aOpciones[kCalidad3D].PonTexto(TxA(kCalidades[v == 0 || v == 1 ? v : 2]));
    Aplicar();
    // The configuration keeps the opposite order.
    if (COpcionesPartido* o = Configuracion())
        o->m_nCalidadSonido = v == 0 ? 2 : (v == 1 ? 1 : 0);
}

// The common path of the four volumes. `opcion` must be one of them, since it indexes the formats
// and, for all but the global one, the configuration's array.
void CMenuSonido::PonerVolumen(int opcion, int32_t& campo, int32_t v)
{
    // The limit is applied here, so callers may overshoot: the right key at 95 passes 105 and 100
    // is stored.
    v = std::clamp(v, 0, 100);
    campo = v;
    char texto[100];
    std::snprintf(texto, sizeof texto, TxA(kVolumenes[opcion - kVolumen]), static_cast<int>(v));
    m_aOpciones[opcion].PonTexto(texto);
    Aplicar();
    if (COpcionesPartido* o = Configuracion()) {
        // The global volume has a field of its own; the other three share an array that starts at
        // the effects, hence the subtraction.
        if (opcion == kVolumen)
            o->m_nVolumen = static_cast<uint16_t>(v);
        else
            o->m_anSonido[opcion - kVolumenEfectos] = static_cast<uint16_t>(v);
    }
}

void CMenuSonido::PonerVolumenGlobal(int32_t v) { PonerVolumen(kVolumen, m_Ajustes.nVolumen, v); }
void CMenuSonido::PonerVolumenEfectos(int32_t v) { PonerVolumen(kVolumenEfectos, m_Ajustes.nVolumenEfectos, v); }
void CMenuSonido::PonerVolumenAmbiente(int32_t v) { PonerVolumen(kVolumenAmbiente, m_Ajustes.nVolumenAmbiente, v); }
void CMenuSonido::PonerVolumenComentarios(int32_t v)
{
    PonerVolumen(kVolumenComentarios, m_Ajustes.nVolumenComentarios, v);
}

// Null for an option that is not a volume, which is how the left and right keys ignore the other
// rows.
int32_t* CMenuSonido::CampoVolumen(int opcion)
{
    switch (opcion) {
    case kVolumen: return &m_Ajustes.nVolumen;
    case kVolumenEfectos: return &m_Ajustes.nVolumenEfectos;
    case kVolumenAmbiente: return &m_Ajustes.nVolumenAmbiente;
    case kVolumenComentarios: return &m_Ajustes.nVolumenComentarios;
    default: return nullptr;
    }
}

// Loads the configuration into m_Ajustes, then passes each value through its setter so that texts,
// sound and configuration agree. Without a configuration the values already held are used.
int CMenuSonido::Abrir()
{
    if (const COpcionesPartido* o = Configuracion()) {
        // The device number is only passed along with the rest; this menu has no option that
        // changes it.
        m_Ajustes.nDispositivo = o->m_nDispositivoSonido;
        m_Ajustes.bSonido = o->m_abSonido[3];
        m_Ajustes.bEfectos = o->m_abSonido[0];
        m_Ajustes.bAmbiente = o->m_abSonido[1];
        m_Ajustes.bComentarios = o->m_abSonido[2];
        m_Ajustes.bEAX = o->m_bSonido3D;
        m_Ajustes.bHardware = o->m_bDispositivoSonido;
        m_Ajustes.nVolumen = o->m_nVolumen;
        m_Ajustes.nVolumenEfectos = o->m_anSonido[0];
        m_Ajustes.nVolumenAmbiente = o->m_anSonido[1];
        m_Ajustes.nVolumenComentarios = o->m_anSonido[2];
        const int32_t q = o->m_nCalidadSonido;
        // The same reversal as in PonerCalidad3D, so a stored 2 becomes 0 here and is saved as 2
        // again. Other values become 0.
        m_Ajustes.nCalidad3D = q == 0 ? 2 : (q == 1 ? 1 : 0);
    }
    // All fields are loaded before the first setter runs, because each setter sends the full set
    // to the sound.
    const AjustesSonidoPartido a = m_Ajustes;
    PonerSonidoGlobal(a.bSonido);
    PonerEfectos(a.bEfectos);
    PonerAmbiente(a.bAmbiente);
    PonerComentarios(a.bComentarios);
    PonerEAX(a.bEAX);
    PonerMezclaHardware(a.bHardware);
    PonerCalidad3D(a.nCalidad3D);
    PonerVolumenGlobal(a.nVolumen);
    PonerVolumenEfectos(a.nVolumenEfectos);
    PonerVolumenAmbiente(a.nVolumenAmbiente);
    PonerVolumenComentarios(a.nVolumenComentarios);
    // What the sound cannot do stays off for the rest of the match.
    if (m_pSim) {
        if (!m_pSim->m_Sonido.PuedeMezclaHardware())
            DesactivaOpcion(kMezclaHardware);
        if (!m_pSim->m_Sonido.TieneEAX())
            DesactivaOpcion(kEAX);
        if (!m_pSim->m_Sonido.PuedeCalidad3D())
            DesactivaOpcion(kCalidad3D);
    }
    m_bElegido = 0;
    // An option still selected from before keeps the cursor; the current one is marked only when
    // none is.
    if (OpcionSeleccionada() < 0 && Opcion(m_nActual) && Opcion(m_nActual)->Seleccionable())
        Opcion(m_nActual)->PonEstado(OPC3D_SELECCIONADA);
    Mostrar();
    return 1;
}

int CMenuSonido::AvisaClick()
{
    m_bElegido = 1;
    switch (OpcionSeleccionada()) {
    case kSonido: PonerSonidoGlobal(m_Ajustes.bSonido ? 0 : 1); break;
    case kEfectos: PonerEfectos(m_Ajustes.bEfectos ? 0 : 1); break;
    case kAmbiente: PonerAmbiente(m_Ajustes.bAmbiente ? 0 : 1); break;
    case kComentarios: PonerComentarios(m_Ajustes.bComentarios ? 0 : 1); break;
    case kEAX: PonerEAX(m_Ajustes.bEAX ? 0 : 1); break;
    case kMezclaHardware: PonerMezclaHardware(m_Ajustes.bHardware ? 0 : 1); break;
    // Goes round 0, 1, 2 and back to 0; a value outside that range also restarts at 0.
    case kCalidad3D: PonerCalidad3D(m_Ajustes.nCalidad3D >= 0 && m_Ajustes.nCalidad3D < 2 ? m_Ajustes.nCalidad3D + 1 : 0); break;
    case kVolver: Volver(); break;
    // A click on a volume changes nothing: those options move with the left and right keys.
    default: break;
    }
    return 1;
}

void CMenuSonido::EvTeclaIzquierda()
{
    const int i = m_nActual;
    // Steps of ten that stop at 0, so 5 goes to 0. The row under the cursor decides which volume
    // moves.
    if (int32_t* v = CampoVolumen(i))
        PonerVolumen(i, *v, std::max(0, *v - 10));
}

void CMenuSonido::EvTeclaDerecha()
{
    const int i = m_nActual;
    if (int32_t* v = CampoVolumen(i))
        PonerVolumen(i, *v, *v + 10);
}

// ---- cameras ----

int CMenuCamaras::TipoCamara(int i)
{
    // The way back has no camera and gives -1, which EscribirCamara takes as nothing to save.
    return i >= 0 && i < kVolver ? kTiposCamara[i] : -1;
}

CMenuCamaras::CMenuCamaras(CSimulador* sim, const char* titulo) : CSubmenuPartido(sim, titulo)
{
    const char* textos[kNumOpciones];
    // Every text comes from the language table, so this menu needs no first texts and Abrir has
    // none to rewrite.
    for (int i = 0; i < kNumOpciones; ++i)
        textos[i] = TxA(kTextosCamaras[i]);
    AniadirOpciones(m_aOpciones, kNumOpciones, kNombresCamaras, textos);
}

int CMenuCamaras::Abrir()
{
    // Everything is cleared first so that the camera found below ends up as the only selected
    // option.
    for (COpcionMenu3D& o : m_aOpciones)
        o.PonEstado(OPC3D_NORMAL);
    // Stays at the first option when there is no configuration or its camera is not in the table.
    int cursor = 0;
    if (const COpcionesPartido* o = ConfiguracionDe(m_pSim))
        for (int i = 0; i < kVolver; ++i)
            if (kTiposCamara[i] == o->m_nCamara) {
                cursor = i;
                break;
            }
    PonOpcionActual(cursor);
    m_aOpciones[cursor].PonEstado(OPC3D_SELECCIONADA);
    m_bElegido = 0;
    Mostrar();
    return 1;
}

// Saves the camera of the row under the cursor. On the way back nothing is written, so moving
// there keeps the camera chosen last.
void CMenuCamaras::EscribirCamara()
{
    const int tipo = TipoCamara(m_nActual);
    if (tipo < 0)
        return;
    if (COpcionesPartido* o = ConfiguracionDe(m_pSim))
        o->m_nCamara = tipo;
}

void CMenuCamaras::EvTeclaArriba()
{
    // The cursor moves first and the camera is saved from its new row, so a camera is chosen by
    // passing over it, without a click.
    CGFX3DMenuAlfa::EvTeclaArriba();
    EscribirCamara();
}

void CMenuCamaras::EvTeclaAbajo()
{
    CGFX3DMenuAlfa::EvTeclaAbajo();
    EscribirCamara();
}

int CMenuCamaras::AvisaClick()
{
    m_bElegido = 1;
    const int i = OpcionSeleccionada();
    if (i == kVolver) {
        Volver();
    } else if (i >= 0) {
        // EscribirCamara reads m_nActual, so the clicked option has to become the current one
        // first.
        m_nActual = i;
        EscribirCamara();
    }
    return 1;
}

// ---- graphics ----

CMenuGraficos::CMenuGraficos(CSimulador* sim, const char* titulo) : CSubmenuPartido(sim, titulo)
{
    const char* textos[kNumOpciones];
    PrimerosTextos(textos, kPrimerosGraficos, kVolver);
    AniadirOpciones(m_aOpciones, kNumOpciones, kNombresGraficos, textos);
}

COpcionesPartido* CMenuGraficos::Configuracion() const
{
    return ConfiguracionDe(m_pSim);
}

// Resets the options, then enables or disables each according to what the screen supports. Filter,
// antialias and brightness are read from the screen; fog and vertical sync come from the
// configuration.
int CMenuGraficos::Abrir()
{
    CPantallaAjustes& p = PantallaAjustes();
    COpcionesPartido* o = Configuracion();
    // Done before the checks below, which then disable what is not available.
    for (COpcionMenu3D& op : m_aOpciones)
        op.PonEstado(OPC3D_NORMAL);
    const CControlPartido* c = m_pSim ? m_pSim->m_pControl : nullptr;
    // Fog can be changed only in a match with rain or snow, on a screen that supports it.
    if (p.SoportaNiebla() && c && (c->m_nLluvia != 0 || c->m_nNieve != 0)) {
        PonerNiebla(o ? o->m_bNiebla : 0);
        ActivaOpcion(kNiebla);
    } else {
        // Disabled, but in the match's language with its value.
        m_aOpciones[kNiebla].PonTexto(TxA(kTxNiebla[o && o->m_bNiebla ? 1 : 0]));
        DesactivaOpcion(kNiebla);
    }
    // Going through the setter also replaces a mode the device lacks and saves the result.
    PonerFiltroTextura(p.FiltroActual());
    if (p.SoportaAntialias()) {
        ActivaOpcion(kAntialias);
        PonerAntialias(p.AntialiasActual() ? 1 : 0);
    } else {
        m_aOpciones[kAntialias].PonTexto(TxA(kTxAntialias[0]));
        DesactivaOpcion(kAntialias);
    }
    if (p.SoportaBrillo()) {
        PonerBrillo(p.BrilloActual());
        ActivaOpcion(kBrillo);
    } else {
        DesactivaOpcion(kBrillo);
    }
    // Only the text is set here; the screen's vertical sync is not touched until the option is
    // clicked.
    m_aOpciones[kSincro].PonTexto(TxA(kTxSincro[o && o->m_bSincroVertical ? 1 : 0]));
    m_bElegido = 0;
    PonOpcionActual(0);
    m_aOpciones[0].PonEstado(OPC3D_SELECCIONADA);
    Mostrar();
    return 1;
}

// Shows, applies and saves a filter mode after replacing one that is not supported. Mode 0 is
// accepted without asking the device, so the replacement always ends.
void CMenuGraficos::PonerFiltroTextura(int32_t m)
{
    CPantallaAjustes& p = PantallaAjustes();
    // A mode the device lacks gives way to the next: 1, 2, 3, then none.
    if (m == 1 && !p.SoportaFiltro(1))
        m = 2;
    // The tests run in this order so that each can feed the next: with 1 and 2 both missing, a
    // request for 1 becomes 2 and then 3.
    if (m == 2 && !p.SoportaFiltro(2))
        m = 3;
    if (m == 3 && !p.SoportaFiltro(3))
        m = 0;
    m_aOpciones[kFiltro].PonTexto(TxA(kFiltros[m >= 0 && m <= 3 ? m : 0]));
    p.PonerFiltro(m);
    // The configuration counts the other way, so mode 1 is saved as 2. A mode outside 0..3 is not
    // saved.
    if (m >= 0 && m <= 3)
        if (COpcionesPartido* o = Configuracion())
            o->m_nFiltroTexturas = 3 - m;
}

void CMenuGraficos::PonerNiebla(uint8_t v)
{
    // Reduced to 0 or 1 because it indexes the text table; AvisaClick reads it to know which way
    // to switch.
    m_nNiebla = v ? 1 : 0;
    m_aOpciones[kNiebla].PonTexto(TxA(kTxNiebla[m_nNiebla]));
    if (COpcionesPartido* o = Configuracion())
        o->m_bNiebla = static_cast<uint8_t>(m_nNiebla);
    PantallaAjustes().PonerNiebla(m_nNiebla != 0);
}

void CMenuGraficos::PonerAntialias(uint8_t v)
{
    m_aOpciones[kAntialias].PonTexto(TxA(kTxAntialias[v ? 1 : 0]));
    PantallaAjustes().PonerAntialias(v != 0);
    if (COpcionesPartido* o = Configuracion())
        o->m_bAntialias = v ? 1 : 0;
}

void CMenuGraficos::CambiarSincroVertical()
{
    COpcionesPartido* o = Configuracion();
    // Flips the stored flag and takes its new value in one step. Without a configuration there is
    // no flag to flip and the result is off.
    const bool activa = o ? (o->m_bSincroVertical = o->m_bSincroVertical ? 0 : 1) != 0 : false;
    PantallaAjustes().PonerSincroVertical(activa);
    m_aOpciones[kSincro].PonTexto(TxA(kTxSincro[activa ? 1 : 0]));
}

void CMenuGraficos::PonerBrillo(int32_t v)
{
    // The unsigned comparison catches negative values too, and they also become 100. That is why
    // EvTeclaIzquierda stops at 0 instead of passing -1.
    if (static_cast<uint32_t>(v) > 100u)
        v = 100;
    std::snprintf(g_szBrilloMenu, sizeof g_szBrilloMenu, TxA(kBrilloFila), static_cast<int>(v));
    PantallaAjustes().PonerBrillo(v);
    m_aOpciones[kBrillo].PonTexto(g_szBrilloMenu);
}

int CMenuGraficos::AvisaClick()
{
    m_bElegido = 1;
    CPantallaAjustes& p = PantallaAjustes();
    switch (OpcionSeleccionada()) {
    case kFiltro: {
        const int actual = p.FiltroActual();
        // Asks for the mode after the screen's current one, and from 3 returns to 0.
        // PonerFiltroTextura skips the unsupported ones: from 0, with 1 missing, the click lands
        // on 2.
        PonerFiltroTextura(actual >= 0 && actual < 3 ? actual + 1 : 0);
        break;
    }
    case kNiebla: PonerNiebla(m_nNiebla ? 0 : 1); break;
    // Antialias is switched from the screen's state, fog from the value this menu holds.
    case kAntialias: PonerAntialias(p.AntialiasActual() ? 0 : 1); break;
    case kSincro: CambiarSincroVertical(); break;
    case kVolver: Volver(); break;
    default: break;
    }
    return 1;
}

void CMenuGraficos::EvTeclaIzquierda()
{
    // The key acts only with the cursor on brightness and that option enabled.
    if (m_nActual != kBrillo || !m_aOpciones[kBrillo].Activa())
        return;
    // The value is read back from the screen at each press and moves by one, so 50 becomes 49.
    const int b = PantallaAjustes().BrilloActual();
    if (b != 0)
        PonerBrillo(b - 1);
}

void CMenuGraficos::EvTeclaDerecha()
{
    if (m_nActual != kBrillo || !m_aOpciones[kBrillo].Activa())
        return;
    const int b = PantallaAjustes().BrilloActual();
    // At 100 the key does nothing, so the screen and the text are not set again.
    if (b < 100)
        PonerBrillo(b + 1);
}

// ---- resolution ----

CMenuResolucion::CMenuResolucion(CSimulador* sim, const char* titulo) : CSubmenuPartido(sim, titulo)
{
    const CPantallaAjustes& p = PantallaAjustes();
    // A negative count becomes 0, which leaves a menu with only the way back.
    m_nModos = std::max(0, p.NumModos());
    // One extra place for the way back, at index m_nModos. The menu receives pointers to these
    // elements, so the array must not be reallocated while they are listed.
    m_aOpciones = std::make_unique<COpcionMenu3D[]>(static_cast<std::size_t>(m_nModos) + 1);
    m_aModos = std::make_unique<CGFX3DDevice::SModo[]>(static_cast<std::size_t>(m_nModos) + 1);
    for (int i = 0; i < m_nModos; ++i) {
        // The modes are copied once, at construction, and keep the index of their option, so a
        // click can use the row number directly.
        m_aModos[i] = p.Modo(i);
        char texto[64];
        std::snprintf(texto, sizeof texto, "%d x %d x %d", m_aModos[i].nAncho, m_aModos[i].nAlto, m_aModos[i].nBits);
        m_aOpciones[i].Create(texto, texto);
        m_aOpciones[i].PonNombreOpcion(texto);
        Aniade(&m_aOpciones[i]);
    }
    COpcionMenu3D& volver = m_aOpciones[m_nModos];
    volver.Create("Opcion Volver", TxA(kVolverAjustes));
    volver.PonNombreOpcion("Opcion Volver");
    Aniade(&volver);
    // These options are not added through AniadirOpciones, so their owner is set here, the way
    // back included.
    for (int i = 0; i <= m_nModos; ++i)
        m_aOpciones[i].m_pDueno = this;
}

int CMenuResolucion::Abrir()
{
    // The first mode whose width, height and depth all match the configuration gets the cursor.
    // Without a match it is the first row, which is the way back when there are no modes.
    int cursor = 0;
    if (const COpcionesPartido* o = ConfiguracionDe(m_pSim))
        for (int i = 0; i < m_nModos; ++i)
            if (m_aModos[i].nAncho == o->m_nAncho && m_aModos[i].nAlto == o->m_nAlto &&
                m_aModos[i].nBits == o->m_nProfundidad) {
                cursor = i;
                break;
            }
    for (int i = 0; i <= m_nModos; ++i)
        m_aOpciones[i].PonEstado(OPC3D_NORMAL);
    m_bElegido = 0;
    PonOpcionActual(cursor);
    m_aOpciones[cursor].PonEstado(OPC3D_SELECCIONADA);
    Mostrar();
    return 1;
}

int CMenuResolucion::AvisaClick()
{
    m_bElegido = 1;
    const int i = OpcionSeleccionada();
    // The way back comes right after the last mode, so its index is the number of modes; a
    // selection of -1 matches neither branch.
    if (i == m_nModos) {
        Volver();
    } else if (i >= 0 && i < m_nModos) {
        // The depth first, then the size; the menu stays open.
        const CGFX3DDevice::SModo& m = m_aModos[i];
        PantallaAjustes().PonerProfundidad(m.nBits);
        if (COpcionesPartido* o = ConfiguracionDe(m_pSim))
            o->m_nProfundidad = static_cast<uint16_t>(m.nBits);
        // The call carries only width and height, so the depth has to be in place before it.
        if (m_pSim)
            m_pSim->CambiarModoVideo(m.nAncho, m.nAlto);
    }
    return 1;
}

// ---- controls ----

CMenuControles::CMenuControles(CSimulador* sim, const char* titulo) : CSubmenuPartido(sim, titulo)
{
    const char* textos[kNumOpciones] = {tx::TX_JUGADORES_CONTROLES[0], tx::TX_JUGADORES_CONTROLES[1], TxA(kVolverAjustes)};
    AniadirOpciones(m_aOpciones, kNumOpciones, kNombresControles, textos);
}

void CMenuControles::Texto(int jugador)
{
    const int m = m_anMando[jugador];
    // A value outside 0..3 shows the text of 1, the same value CambiarMando falls back to.
    m_aOpciones[jugador].PonTexto(TxA(kMandos[jugador][m >= 0 && m <= 3 ? m : 1]));
}

int CMenuControles::Abrir()
{
    const CControlPartido* c = m_pSim ? m_pSim->m_pControl : nullptr;
    for (int j = 0; j < 2; ++j) {
        if (!c || !c->m_aEquipos[j].m_bHumano) {
            m_anMando[j] = 0;
        } else {
            const int d = c->m_Opciones.m_anTipoMando[j];
            // The configuration's types 1 and 3 are shown as 2, types 2 and 4 as 3, and the rest
            // as 1. The value 0 is kept for teams without a human manager.
            m_anMando[j] = d == 1 || d == 3 ? 2 : (d == 2 || d == 4 ? 3 : 1);
        }
        Texto(j);
    }
    m_bElegido = 0;
    if (OpcionSeleccionada() < 0 && Opcion(m_nActual) && Opcion(m_nActual)->Seleccionable())
        Opcion(m_nActual)->PonEstado(OPC3D_SELECCIONADA);
    Mostrar();
    return 1;
}

// Moves a player to the next control in the cycle 1, 2, 3, skipping 2 or 3 when the other player
// has it or there are too few input devices. Both players may hold 1.
void CMenuControles::CambiarMando(int jugador)
{
    const int otro = m_anMando[1 - jugador];
    const int n = PantallaAjustes().NumDispositivosEntrada();
    int m = m_anMando[jugador];
    if (m == 0)
        return;  // a team the computer manages
    if (m < 1 || m > 3)
        m = 1;
    // Value 2 needs more than one device and 3 more than two. With three devices and the other
    // player on 2, this player goes from 1 to 3 and then back to 1; with one device the value
    // stays 1.
    if (m == 1)
        m = otro != 2 && n > 1 ? 2 : (otro != 3 && n > 2 ? 3 : 1);
    else if (m == 2)
        m = otro != 3 && n > 2 ? 3 : 1;
    else
        m = 1;
    m_anMando[jugador] = m;
    Texto(jugador);
    AplicarMando(jugador);
}

void CMenuControles::AplicarMando(int jugador)
{
    // Stored one lower than shown: 2 is saved as 1, which Abrir reads back as 2. CambiarMando
    // returns early on 0, so -1 is not written.
    if (COpcionesPartido* o = ConfiguracionDe(m_pSim))
        o->m_anTipoMando[jugador] = m_anMando[jugador] - 1;
    // Called after the configuration has been written, so the new type is already there when the
    // controls are set up.
    if (m_pSim)
        m_pSim->ConfigurarMandos();
}

int CMenuControles::AvisaClick()
{
    m_bElegido = 1;
    switch (OpcionSeleccionada()) {
    case 0: CambiarMandoJugador1(); break;
    case 1: CambiarMandoJugador2(); break;
    case 2: Volver(); break;
    default: break;
    }
    return 1;
}
