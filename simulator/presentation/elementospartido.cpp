// The tactic-name panels, the incident box, the controlled player's panel and the player selection.
#include "simulator/presentation/elementospartido.h"

#include <algorithm>
#include <cstdio>

#include "competitions/controlpartido.h"
#include "core/opcionespartido.h"
#include "platform/lienzo/gl/dispositivo3d.h"
#include "simulator/presentation/dialogogol.h"
#include "simulator/presentation/marcador3d.h"
#include "simulator/presentation/menuvcr.h"
#include "simulator/simulador.h"

namespace {

// Indexed by the incident type, 0 to 4, that MostrarIncidencia takes. It rejects other types
// before it reads the table, so a new type needs both a row here and a wider check there.
const SArea3D kAreasIncidencia[5] = {
    {0.546875f, 0.64453125f, 0.53125f, 0.625f},          {0.65625f, 0.75390625f, 0.63671875f, 0.73046875f},
    {0.765625f, 0.86328125f, 0.63671875f, 0.73046875f}, {0.875f, 0.97265625f, 0.53125f, 0.625f},
    {0.875f, 0.97265625f, 0.63671875f, 0.73046875f},
};
// Energy is counted up to 288,000 for a full bar; the match keeps stamina as 0..100.
constexpr float kEnergiaLlena = 100.0f;

// No element is made in presentation mode 2, nor while the menus' resources are not loaded (the
// match is not shown in its window).
bool SinElementos(const CSimulador& sim)
{
    // A simulator with no control object is let through: only the menus flag or a control set to
    // this mode suppresses the elements.
    return !ActivoMenus ||
           (sim.m_pControl && sim.m_pControl->m_Opciones.m_nModo == COpcionesPartido::kModoRapido);
}

}  // namespace

// ---- timed showing ----

void CMenuTemporal::MostrarDurante(uint32_t ms)
{
    // Showing a menu again while it is still up restarts its time instead of adding to it.
    m_nInicio = RelojMenusPartido();
    m_nDuracion = ms;
    PonVisible(true);
}

// No timer hides the menu. Expiry is noticed only when this is called, so the timed menus call it
// first in Dibuja and draw nothing when it returns false. The times are cleared on expiry, and a
// later showing has to go through MostrarDurante again.
bool CMenuTemporal::SigueVisible()
{
    if (!Visible())
        return false;
    if (DentroDeTiempo(m_nInicio, m_nDuracion, RelojMenusPartido()))
        return true;
    PonVisible(false);
    m_nInicio = m_nDuracion = kSinTiempoMenu;
    return false;
}

void MostrarMenuTemporal(CMenuTemporal* menu, uint32_t duracion)
{
    if (menu)
        menu->MostrarDurante(duracion);
}

// ---- tactic panels ----

CPanelTactica::CPanelTactica()
{
    Create(" ");
    m_Texto.Create("Nombre de táctica en  cambio táctica", " ");
    m_Texto.PonNombreOpcion("Nombre de táctica en  cambio táctica");
    m_Texto.PonFuente(&FuenteHelneb11);
    AniadeOpcion(&m_Texto);
    PonColorFondo(0x000000);
    PonActivado(false);
    PonVisible(false);
}

CPanelTactica::~CPanelTactica()
{
    m_Icono.Destroy();
}

// Side 2 takes the right-hand icon and any other value the left-hand one. The showing time is
// cleared at the end, so MostrarDurante has to come after this call; in the other order the time
// just set would be lost.
void CPanelTactica::PonerTexto(const char* texto, int lado)
{
    m_Texto.PonTexto(texto);
    m_nLado = lado;
    if (lado == 2)
        m_Icono.Create(0xFFFFFFFFu, SArea3D{0.925f, 1.0f, 0.94375f, 1.0f}, TexturaVCR,
                       SArea3D{0.1875f, 0.375f, 0.52734375f, 0.6328125f}, 2, 2);
    else
        m_Icono.Create(0xFFFFFFFFu, SArea3D{0.0f, 0.075f, 0.94375f, 1.0f}, TexturaVCR,
                       SArea3D{0.0f, 0.1875f, 0.52734375f, 0.6328125f}, 1, 2);
    Distribuir();
    m_nInicio = m_nDuracion = kSinTiempoMenu;
}

void CPanelTactica::Distribuir()
{
    // The panel is 210 wide and the text 162, which leaves 48 for the icon: on the right for side
    // 2, where the text starts at 0, and on the left otherwise, where it starts at 48.
    m_Texto.PonPosicion(m_nLado == 2 ? 0 : 48, 3);
    m_Texto.PonTamanio(162, 27);
    PonTamanio(210, 27);
}

// Brings the panel back towards the picture from wherever it was put. Callers may therefore give a
// position far outside as a way of asking for the right or bottom edge.
void CPanelTactica::Encajar(int ancho, int alto)
{
    int x = X(), y = Y();
    if (x < 0)
        x = 0;
    if (x + Ancho() > ancho - 1)
        x = ancho - Ancho() + 1;
    if (y < 0)
        y = 0;
    if (y + Alto() > alto - 1)
        y = alto - Alto() + 1;
    PonPosicion(x, y);
}

void CPanelTactica::Dibuja(CGFX3DDevice& d)
{
    if (!SigueVisible())
        return;
    // The size has to be set before Encajar, which works from Ancho and Alto. Both run at each
    // draw, so the panel follows a change in the picture's size.
    Distribuir();
    Encajar(d.Width(), d.Height());
    m_Texto.PonEstado(OPC3D_NORMAL);
    CGFX3DMenu::Dibuja(d);
    m_Icono.Dibuja(d);
}

void MostrarNombreTactica(CSimulador& sim, int lado, const char* texto)
{
    if (SinElementos(sim))
        return;
    const char* nombre = lado == 1 ? "h" : "i";
    // Side 1 uses panel "h" on the right (x 2000, icon side 2), any other side panel "i" on the
    // left (x 0, icon side 0). The 2000 and the 1000 used for y are not real places: Encajar pulls
    // them in at the next draw.
    const int x = lado == 1 ? 2000 : 0, valorLado = lado == 1 ? 2 : 0;
    // The cast gives null when the entry is absent or of another type, and a new panel is then
    // built. A panel that is found keeps its icon side, since each name always goes with one side;
    // only text, place and time are renewed.
    if (auto* p = dynamic_cast<CPanelTactica*>(ListaMenus.ObtenerMenu(nombre))) {
        p->CambiarTexto(texto);
        p->PonPosicion(x, 1000);
        MostrarMenuTemporal(p, 1000);
        return;
    }
    auto* p = new CPanelTactica();
    p->PonerTexto(texto, valorLado);
    p->PonNombre(nombre);
    p->PonActivado(false);
    MostrarMenuTemporal(p, 1000);
    p->PonPosicion(x, 1000);
    ListaMenus.AniadeMenu(p);
}

// ---- the replay's caption ----

CLeyendaRepeticion::CLeyendaRepeticion()
{
    Create(" ");
    m_Texto.Create("leyenda repeticion", " ");
    m_Texto.PonNombreOpcion("leyenda repeticion");
    m_Texto.PonFuente(&FuenteHelneb11);
    AniadeOpcion(&m_Texto);
    PonColorFondo(0x000000);
    PonActivado(false);
    PonVisible(false);
}

// The box is sized from the text, so the measuring has to come before AnchoTexto and AltoTexto are
// read. The margins are 8 at each side and 4 above and below: a text of 100 by 12 gives a box of
// 116 by 20.
void CLeyendaRepeticion::PonerTexto(const char* texto)
{
    m_Texto.PonTexto(texto);
    m_Texto.PonTamanio(-1, -1);
    m_Texto.DeterminaTamanio();
    m_Texto.PonPosicion(8, 4);
    PonTamanio(m_Texto.AnchoTexto() + 16, m_Texto.AltoTexto() + 8);
}

void CLeyendaRepeticion::Colocar(int ancho, int alto)
{
    int x = 0, y = 0;
    CMenuVCR::Lugar(ancho, alto, x, y);
    // Centred across the picture, with its bottom edge 4 above the top that CMenuVCR::Lugar
    // reports. With a width of 640, a caption 116 wide starts at x 262.
    PonPosicion((ancho - Ancho()) / 2, y - Alto() - 4);
}

void CLeyendaRepeticion::Dibuja(CGFX3DDevice& d)
{
    if (!SigueVisible())
        return;
    Colocar(d.Width(), d.Height());
    m_Texto.PonEstado(OPC3D_NORMAL);
    CGFX3DMenu::Dibuja(d);
}

void MostrarLeyendaRepeticion(CSimulador& sim, const char* texto, uint32_t ms)
{
    if (SinElementos(sim))
        return;
    auto* w = dynamic_cast<CLeyendaRepeticion*>(ListaMenus.ObtenerMenu("w"));
    if (!w) {
        w = new CLeyendaRepeticion();
        w->PonNombre("w");
        ListaMenus.AniadeMenu(w);
    }
    // The text is replaced on every call, new caption or not, and the time starts afresh, so a
    // second caption takes the place of the first.
    w->PonerTexto(texto);
    MostrarMenuTemporal(w, ms);
}

// ---- incident box ----

CMensajeIncidencia::CMensajeIncidencia()
{
    Create(" ");
    // The picture area starts empty. MostrarIncidencia sets it from the table before each showing.
    m_Icono.Create(0xFFFFFFFFu, SArea3D{0.0078125f, 0.040625f, 0.91875f, 0.9729166f}, TexturaVCR, SArea3D{}, 1, 2);
    m_Tipo.Create(" TIPO", " ", 30, 0, 180, 20);
    m_Nombre.Create(" NOMBRE", " ", 30, 20, 180, 20);
    for (CGFX3DMenuOption* o : {&m_Tipo, &m_Nombre}) {
        o->PonNombreOpcion(o == &m_Tipo ? " TIPO" : " NOMBRE");
        o->PonEstado(OPC3D_TEXTO);
        o->PonFuente(&FuenteHelneb11);
        AniadeOpcion(o);
    }
    PonTamanio(210, 40);
    PonColorFondo(0x000000);
    PonActivado(false);
    PonVisible(false);
}

void CMensajeIncidencia::PonerNombre(const char* texto)
{
    m_Nombre.PonTexto(texto);
    Ajustar();
}

void CMensajeIncidencia::PonerTipo(const char* texto)
{
    m_Tipo.PonTexto(texto);
    Ajustar();
}

void CMensajeIncidencia::Ajustar()
{
    // A long name ("23 " and up to 31 letters) ran past the box's right edge onto the picture.
    int ancho = 180;
    // Both texts are measured at each change, starting again from 180, so the box also shrinks
    // back after a long name. If the wider text measures 200, the options become 204 wide and the
    // box 234, because they start 30 in from its left edge.
    for (const CGFX3DMenuOption* o : {&m_Tipo, &m_Nombre})
        ancho = std::max(ancho, o->Fuente()->Medida(o->Texto()).cx + 4);
    m_Tipo.PonTamanio(ancho, 20);
    m_Nombre.PonTamanio(ancho, 20);
    PonTamanio(30 + ancho, 40);
}

// With rows covered at the bottom, the box is centred 6 above them: in 640 by 480 with 60 covered,
// a box of 210 by 40 goes to 215, 374. Otherwise it sits in the bottom left corner. A width of 0
// turns off both the centring and the collision test.
void CMensajeIncidencia::Colocar(int alto, bool hardware, int ancho, int tapadas)
{
    if (tapadas > 0 && ancho > Ancho())
        PonPosicion((ancho - Ancho()) / 2, alto - tapadas - Alto() - 6);
    else if (hardware) {
        // The left edge of the controlled player's panel, by the same formula as
        // CBarrasEnergia::Colocar; the two must change together. A box 210 wide collides when that
        // edge is below 219 (5 + 210 + 4), and is then raised to leave 4 between it and the
        // panel's top. The test does not look at whether the panel is showing.
        const int panel = (ancho - CBarrasEnergia::kAncho - 1) / 2;
        const bool choca = ancho > 0 && 5 + Ancho() + 4 > panel;
        PonPosicion(5, alto - Alto() - 6 - (choca ? CBarrasEnergia::kAlto + 4 : 0));
    }
    else
        PonPosicion(1, alto - Alto() - 2);
}

void CMensajeIncidencia::Dibuja(CGFX3DDevice& d)
{
    if (!SigueVisible())
        return;
    Colocar(d.Height(), true, d.Width(), FilasTapadasMarcador3D(d));
    CGFX3DMenu::Dibuja(d);
    m_Icono.Dibuja(d);
}

void MostrarIncidencia(CSimulador& sim, int tipo, const char* nombre, const char* texto)
{
    if (SinElementos(sim) || tipo < 0 || tipo > 4)
        return;
    auto* j = dynamic_cast<CMensajeIncidencia*>(ListaMenus.ObtenerMenu("j"));
    if (!j) {
        j = new CMensajeIncidencia();
        j->PonNombre("j");
        ListaMenus.AniadeMenu(j);
    }
    j->PonerIcono(kAreasIncidencia[tipo]);
    j->PonerNombre(nombre);
    j->PonerTipo(texto);
    // A new incident during these four seconds overwrites the current one and restarts the time;
    // incidents do not queue.
    MostrarMenuTemporal(j, 4000);
}

// ---- controlled player's panel ----

CBarrasEnergia::CBarrasEnergia()
{
    Create(" ");
    m_Barra.Create("Barra de Energia", 0, 20, 180, 10, 0.0f, 1.0f, 0.0f);
    m_Barra.PonBarra(3, 3, 174, 5);
    m_Nombre.Create("Nombre del jugador", " ", 0, 0, 180, 20);
    m_Nombre.PonNombreOpcion("Nombre del jugador");
    m_Nombre.PonFuente(&FuenteHelneb11);
    AniadeOpcion(&m_Nombre);
    m_Marco.Create(0xFFFFFFFFu, SArea3D{0.3578125f, 0.6390625f, 0.9666667f, 0.9875f}, TexturaVCR,
                   SArea3D{0.21875f, 0.921875f, 0.296875f, 0.3359375f}, 3, 2);
    PonTamanio(kAncho, kAlto);
    PonActivado(false);
    PonVisible(false);
}

void CBarrasEnergia::Colocar(int ancho, int alto)
{
    PonPosicion((ancho - Ancho() - 1) / 2, alto - Alto() - 6);
}

void CBarrasEnergia::Dibuja(CGFX3DDevice& d)
{
    // This panel has no showing time: ActualizarElementosPartido turns it on and off.
    if (!Visible())
        return;
    Colocar(d.Width(), d.Height());
    m_Nombre.PonEstado(OPC3D_NORMAL);
    const int alto = Alto();
    // The background is drawn 10 shorter so that it stops above the energy bar, which is drawn by
    // hand afterwards. The full height must be put back, because Colocar reads it at the next draw
    // and the panel would otherwise lose 10 each time.
    PonTamanio(Ancho(), alto - 10);
    CGFX3DMenu::Dibuja(d);
    PonTamanio(Ancho(), alto);
    m_Marco.Dibuja(d);
    m_Barra.DibujaFondoBarra(d, X(), Y());
    m_Barra.DibujaBarra(d, X(), Y());
}

// ---- player selection ----

CMenuJugadores::CMenuJugadores()
{
    Create(" ", DEF_ARRIBA, DEF_MEDIO, DEF_ABAJO, DEF_FLARR, DEF_FLABA);
    for (int i = 0; i < kNumOpciones; ++i) {
        char texto[32];
        std::snprintf(texto, sizeof texto, "Jugador %d", i);
        m_aOpciones[i].Create(texto, texto);
        m_aOpciones[i].PonNombreOpcion(texto);
        Aniade(&m_aOpciones[i]);
    }
    for (COpcionMenu3D& o : m_aOpciones)
        o.m_pDueno = this;
    PonActivado(false);
    PonVisible(false);
}

void CMenuJugadores::PonerTextoOpcion(const char* texto, int i)
{
    if (i >= 0 && i < kNumOpciones)
        m_aOpciones[i].PonTexto(texto);
}

void CMenuJugadores::ActivarOpciones(int n)
{
    for (int i = 0; i < kNumOpciones; ++i) {
        if (i < n)
            ActivaOpcion(i);
        else
            DesactivaOpcion(i);
    }
}

// All options return to normal first, so at most one is highlighted. An index outside the list
// leaves none highlighted and the current option as it was.
void CMenuJugadores::MarcarJugador(int i)
{
    m_nMarcado = i;
    for (COpcionMenu3D& o : m_aOpciones)
        o.PonEstado(OPC3D_NORMAL);
    if (i >= 0 && i < kNumOpciones) {
        m_aOpciones[i].PonEstado(OPC3D_SELECCIONADA);
        PonOpcionActual(i);
    }
}

// ---- the per-frame layer ----

void ActualizarElementosPartido(CSimulador& sim)
{
    if (SinElementos(sim))
        return;
    // The controlled player's panel: the last player to touch the ball while someone holds it.
    const CJugadorSim* j = sim.m_Balon.m_pUltimoToque ? sim.m_Balon.m_pUltimoToque : sim.m_Balon.m_pPoseedor;
    // Stamina 75 gives a bar value of 0.75.
    float energia = j ? static_cast<float>(j->m_nEstamina) / kEnergiaLlena : 0.0f;
    // Without a holder, in a replay or at the end of a period there is nobody to show. This comes
    // before the kick-off case, which may name a player although nobody holds the ball.
    if (!sim.m_Balon.m_pPoseedor || sim.m_bRepeticion || sim.m_nEstado == CSimulador::kFinPeriodo)
        j = nullptr;
    // In the kick-off sequence, the player the notice names, at full strength.
    if (sim.m_nEstado == CSimulador::kSecInicio && sim.m_pJugadorAviso && !sim.m_bRepeticion) {
        j = sim.m_pJugadorAviso;
        energia = 1.0f;
    }
    auto* k = dynamic_cast<CBarrasEnergia*>(ListaMenus.ObtenerMenu("k"));
    // The panel is made the first time there is somebody to show, and later only hidden and shown
    // again.
    if (j && !k) {
        k = new CBarrasEnergia();
        k->PonNombre("k");
        ListaMenus.AniadeMenu(k);
    }
    if (k) {
        if (j) {
            char linea[96];
            sim.LineaJugadorHUD(j, linea, sizeof linea);
            k->PonerTexto(linea);
            k->PonerValor(energia);
        }
        k->PonVisible(j != nullptr);
    }
    // The player selection while a set-piece taker is chosen.
    auto* s = dynamic_cast<CMenuJugadores*>(ListaMenus.ObtenerMenu("s"));
    // The selection menu is not created here; until it is in the list there is nothing to update.
    if (!s)
        return;
    const CJugadorSim* ejecutor = sim.m_pEjecutor;
    if (sim.m_bEsperaEleccion && !sim.m_bRepeticion && ejecutor && ejecutor->m_pEquipo) {
        const CEquipoSim& e = *ejecutor->m_pEquipo;
        // Cut to the number of options, so a larger squad shows only its first players. Option i
        // is player i of the taker's team, and m_nCandidato is used as the same index.
        const int n = e.m_nNumJugadores < CMenuJugadores::kNumOpciones ? e.m_nNumJugadores : CMenuJugadores::kNumOpciones;
        s->ActivarOpciones(n);
        for (int i = 0; i < n; ++i) {
            char linea[96];
            sim.LineaJugadorHUD(&e.m_aJugadores[i], linea, sizeof linea);
            s->PonerTextoOpcion(linea, i);
        }
        s->MarcarJugador(sim.m_nCandidato);
        s->PonActivado(true);
        s->PonVisible(true);
    } else {
        // Reached once the choice is over, when a replay starts, or when there is no taker with a
        // team.
        s->PonActivado(false);
        s->PonVisible(false);
    }
}
