// The game-settings window: presets, option boxes with their rules, notice level, help texts,
// difficulty figure and the settings file written on acceptance.
#include "app/ventananiveles.h"

#include <cstdio>
#include <string>

#include "club/listaavisos.h"
#include "app/ventanamensaje.h"
#include "core/contexto.h"
#include "core/ficherodanado.h"
#include "core/opciones.h"
#include "platform/lienzo/escritorbinario.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/mapamensajes.h"
#include "texts/sin_contexto.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwinniveles.h"

namespace {

// Routes clicks and mouse-over events of the settings controls to handlers that work directly on
// the game context's shared options, so a choice takes effect at the click and nothing here undoes
// it. A box or preset stores its options, then Refrescar applies the rules that tie options
// together and redraws boxes and difficulty from the result. The changed flag gathers along the
// way and decides in Aceptar whether the settings file is written. Control ids index the tables
// and arrays by subtraction, so ids, tables and arrays must be kept in step.
const GFXW_MSGMAP_ENTRY kMapaNiveles[] = {
    GFXW_CLICKS(100, 104, KLBWinNiveles::ElegirNivel),
    GFXW_CLICKS(105, 122, KLBWinNiveles::Casilla),
    GFXW_CLICK(127, KLBWinNiveles::Casilla),
    GFXW_CLICKS(123, 126, KLBWinNiveles::PonerNivelAvisos),
    GFXW_CLICK(915, KLBWinNiveles::Aceptar),
    {GFX_EV_RATON_DENTRO, 100, 127, GFXW_HANDLER(KLBWinNiveles::MostrarAyuda)},
    {GFX_EV_RATON_FUERA, 100, 127, GFXW_HANDLER(KLBWinNiveles::BorrarAyuda)},
    {0, 0, 0, nullptr},
};

// The option of each box 105 .. 127 (-1 none); 108 stores the inverse.
const int kOpcionCajaNiveles[23] = {10, 18, 0, 11, 12, 13, 14, 5, 23, 19, 2, 16, 20, 21, 4, 8, 17, 22, -1, -1, -1, -1, 15};
// The presets 100 .. 104: options 10, 18, 0.
const uint8_t kPresetsNiveles[5][3] = {{1, 1, 1}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}};

COpciones& OpcionesNiveles()
{
    // Dereferenced without a check: Crear refuses to build the window while the pointer is null.
    return *CContextoJuego::m_pOpciones;
}

}  // namespace

const char* AyudaNiveles(int comando)
{
    using namespace tx_klbwinniveles;
    // Indexed by id minus 100, so the order must follow the control ids. It holds the addresses of
    // the text pointers, so the text is looked up at the call.
    const char* const* const tabla[28] = {
        &TX_AYUDAARCADE, &TX_AYUDAENTRENADOR, &TX_AYUDAMANAGER, &TX_AYUDAPRESIDENTE, &TX_AYUDATOTAL,
        &TX_AYUDAFINANZASAUTOMATICAS, &TX_AYUDARENOVACIONESAUTOMATICAS, &TX_AYUDAALINEACIONESAUTOMATICAS,
        &TX_AYUDAEDADJUGADORES, &TX_AYUDACONVOCATORIASINTERNACIONALES, &TX_AYUDAEMPLEADOSINICIALES,
        &TX_AYUDAMANAGERENTRETEMPORADAS, &TX_AYUDACONTROLFILIAL, &TX_AYUDAPREMIOSDELMES, &TX_AYUDAPANTALLASCAMPEON,
        &TX_AYUDACANTIDADESENEURO, &TX_AYUDAEMPLEADOSANIMADOS, &TX_AYUDAESTADISTICASJUGADOR,
        &TX_AYUDAGRABACIONAUTOMATICA, &TX_AYUDALIGAASCENDA, &TX_AYUDAOSTREVIA, &TX_AYUDAESTADIOMODULAR,
        &TX_AYUDAVENTANAPROGRESO, &TX_AYUDASIP0, &TX_AYUDASIP1, &TX_AYUDASIP2, &TX_AYUDASIP3,
        &TX_AYUDAMENSAJESHABLADOS,
    };
    return comando >= 100 && comando <= 127 ? *tabla[comando - 100] : "";
}

const GFXW_MSGMAP KLBWinNiveles::gfxwMsgMap = {&CKlbGFXDialog::gfxwMsgMap, kMapaNiveles};

KLBWinNiveles::KLBWinNiveles() = default;

KLBWinNiveles::~KLBWinNiveles()
{
    // Closed here, while the member controls still exist; they are destroyed after this body.
    Close();
}

// Takes ids 100 to 127 only: whatever is neither a preset nor a notice button is used as a box
// index unchecked.
CGFXButtonControl& KLBWinNiveles::Control(int comando)
{
    if (comando >= 100 && comando <= 104)
        return m_aNiveles[comando - 100];
    if (comando >= 123 && comando <= 126)
        return m_aAvisos[comando - 123];
    return m_aCajas[comando - 105];
}

int KLBWinNiveles::Crear(CRORIridow* padre)
{
    if (!CContextoJuego::m_pOpciones || !CrearDialogo(padre, kIdPantalla, nullptr))
        return 0;
    SetFont("helncb12", false);
    static const char* const kNiveles[5] = {"ARCADE", "ENTRENADOR", "MANAGER", "PRESIDENTE", "TOTAL"};
    for (int i = 0; i < 5; ++i)
        m_aNiveles[i].Crear(this, CRectangulo(40, 90 + 34 * i, 200, 118 + 34 * i), kNiveles[i], 0x800,
                            static_cast<uint32_t>(100 + i), CColor(255, 255, 255));
    for (int c = 105; c <= 127; ++c) {
        if (c >= 123 && c <= 126)
            continue;
        // Box 127 takes row 18, directly below box 122 in row 17, so the ids skipped for the
        // notice buttons leave no gap.
        const int fila = c == 127 ? 18 : c - 105;
        m_aCajas[c - 105].Crear(this, CRectangulo(240, 80 + 22 * fila, 258, 98 + 22 * fila), "", 0x800,
                                static_cast<uint32_t>(c));
    }
    static const char* const kAvisos[4] = {"4", "3", "2", "1"};
    for (int i = 0; i < 4; ++i)
        m_aAvisos[i].Crear(this, CRectangulo(40 + 40 * i, 290, 72 + 40 * i, 318), kAvisos[i], 0x800,
                           static_cast<uint32_t>(123 + i), CColor(255, 255, 255));
    m_Ayuda.Create(this, CRectangulo(40, 340, 440, 420), "", 0, 0, CColor(255, 255, 255));
    m_Dificultad.Create(this, CRectangulo(520, 120, 600, 150), "", 0, 0, CColor(255, 255, 255));
    m_Aceptar.Crear(this, CRectangulo(600, 500, 700, 530), tx_MIXED::TX_OK, 0x800, 915, CColor(255, 255, 255));
    Refrescar();
    // Refrescar has just set the flag; clearing it after that call means accepting an untouched
    // window writes no file.
    m_bCambiado = false;
    return 1;
}

void KLBWinNiveles::Casilla(CRORIridow* control)
{
    const int c = static_cast<int>(control->GetId());
    const int opcion = kOpcionCajaNiveles[c - 105];
    if (opcion < 0)
        return;
    CBotonCasilla& caja = m_aCajas[c - 105];
    caja.SetCheck(caja.GetCheck() ? 0 : 1);
    const uint32_t valor = caja.GetCheck() ? 1u : 0u;
    // Ticking box 108 stores 0 in option 11, and clearing it stores 1.
    OpcionesNiveles().SetOpcion(opcion, c == 108 ? 1u - valor : valor);
    // The options that drive the rules or the difficulty figure all belong to boxes up to 112;
    // later boxes only need the changed flag.
    if (c <= 112)
        Refrescar();
    else
        m_bCambiado = true;
}

void KLBWinNiveles::ElegirNivel(CRORIridow* control)
{
    const int n = static_cast<int>(control->GetId()) - 100;
    if (n < 0 || n > 4)
        return;
    COpciones& o = OpcionesNiveles();
    o.SetOpcion(10, kPresetsNiveles[n][0]);
    o.SetOpcion(18, kPresetsNiveles[n][1]);
    o.SetOpcion(0, kPresetsNiveles[n][2]);
    // A preset writes just three options; the ones that depend on them are settled here. Preset
    // 102 stores 0, 1, 0, so option 18 then forces option 11 on.
    Refrescar();
}

void KLBWinNiveles::PonerNivelAvisos(CRORIridow* control)
{
    // The ids run opposite to the level: 123 gives 4 and 126 gives 1, matching the button
    // captions.
    OpcionesNiveles().m_nNivelAvisos = static_cast<uint32_t>(4 - (static_cast<int>(control->GetId()) - 123));
    m_bCambiado = true;
}

void KLBWinNiveles::MostrarAyuda(CRORIridow* control)
{
    m_Ayuda.SetText(AyudaNiveles(static_cast<int>(control->GetId())));
}

void KLBWinNiveles::BorrarAyuda(CRORIridow*)
{
    m_Ayuda.SetText("");
}

// Forced values overwrite the stored options, so switching option 10 off again unlocks its boxes
// but does not bring back their earlier values.
void KLBWinNiveles::Refrescar()
{
    m_bCambiado = true;
    COpciones& o = OpcionesNiveles();
    const bool finanzas = o.GetOpcion(10) != 0;
    if (finanzas) {
        o.SetOpcion(13, 1);
        o.SetOpcion(18, 1);
        o.SetOpcion(14, 0);
        o.SetOpcion(5, 0);
        o.SetOpcion(17, 0);
    }
    // The boxes of the five options forced above, locked while option 10 is on.
    for (int c : {110, 106, 111, 121, 112})
        Caja(c).Enable(!finanzas);
    Caja(105).SetCheck(finanzas);
    // Read after the block above, since option 10 may just have switched 18 on, which in turn
    // forces 11.
    const bool renovaciones = o.GetOpcion(18) != 0;
    if (renovaciones)
        o.SetOpcion(11, 1);
    Caja(108).Enable(!renovaciones);
    // Starts at 106 because 105 is already set. With option 11 forced to 1, box 108 shows
    // unticked.
    for (int c = 106; c <= 127; ++c) {
        const int opcion = kOpcionCajaNiveles[c - 105];
        if (opcion < 0)
            continue;
        const int v = o.GetOpcion(opcion) ? 1 : 0;
        Caja(c).SetCheck(c == 108 ? 1 - v : v);
    }
    // The options are read again so that the figure reflects the forced values.
    m_nDificultad = CalcularNivelDificultad(o.GetOpcion(0) != 0, o.GetOpcion(18) != 0, o.GetOpcion(10) != 0,
                                            o.GetOpcion(5) != 0);
    // Sixteen bytes hold any 32-bit integer with its sign and terminator.
    char texto[16];
    std::snprintf(texto, sizeof(texto), "%d", m_nDificultad);
    m_Dificultad.SetText(texto);
    Invalidate(CRectangulo(465, 156, 610, 325));
}

void KLBWinNiveles::Aceptar(CRORIridow*)
{
    // A file that could not be written is said at once, naming it and why; the choice is in force.
    if (m_bCambiado && !OpcionesNiveles().GrabarDefaultCfg()) {
        const std::string texto = TextoNoGrabado("save\\default.cfg", ErrorUltimaEscritura()) + " " +
                                  tx_klbwinniveles::TX_AJUSTES_NO_GUARDADOS;
        std::fprintf(stderr, "klb: %s\n", GFXAnsiAUtf8(texto.c_str()).c_str());
        MensajePersonaje(TEXTO_NOMBREPRODUCTO, texto.c_str(), GFXBitTipoMensaje(GFX_MB_ACEPTAR), 0, 0);
    }
    // Reached after a failed write too, so the window closes with 915 either way.
    EndModal(915);
}
