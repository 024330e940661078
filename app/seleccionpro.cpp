// Screen 971: the career mode's job offers. Every accepted offer also accepts the screen, so one
// visit settles at most one manager; with the coach mode the offer is taken only when the coach
// contract is signed.
#include "app/seleccionpro.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "app/fabricapantallas.h"
#include "app/flujos.h"
#include "app/historialmanager.h"
#include "core/textodinero.h"
#include "competitions/competicion.h"
#include "core/contexto.h"
#include "core/entrenador.h"
#include "core/equipo.h"
#include "core/fecha.h"
#include "core/formato.h"
#include "core/listacompeticiones.h"
#include "core/listaentrenadores.h"
#include "core/listaequipos.h"
#include "core/listamanagers.h"
#include "core/opciones.h"
#include "platform/lienzo/cadena.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/mapamensajes.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/win/crt.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwinseleccion.h"
#include "texts/tx_klbwinseleccionpro.h"
#include "platform/win/cadenas.h"

namespace {

// The right edge of the club labels under the offers, two points short of their values.
constexpr int kFinEtiquetaClub = 160;

// The list can be null, so the callers here test the pointer before they use it. It is read afresh
// at each call instead of being kept in the screen.
CListaManagers* ManagersPro()
{
    return CContextoJuego::m_pListaManagers;
}

// Both 0 and kSinEquipo count as no club, and so does an id the list doesn't know. That lets the
// rest of the screen use a null result as its test for an empty offer row or a manager without a
// club.
CEquipo* EquipoPro(uint32_t id)
{
    CListaEquipos* e = CContextoJuego::m_pListaEquipos;
    return e && id != 0 && id != CManager::kSinEquipo ? e->GetEquipo(id) : nullptr;
}

// With no options loaded an option reads as off, so coach mode is then off too.
bool OpcionPro(int n)
{
    return CContextoJuego::m_pOpciones && CContextoJuego::m_pOpciones->GetOpcion(n);
}

// Stores the manager's index in the options, as the one the game is dealing with. Without options
// the call has no effect.
void ManagerActualPro(uint32_t i)
{
    if (CContextoJuego::m_pOpciones)
        CContextoJuego::m_pOpciones->m_nManagerActual = i;
}

// Finds the competition through the id stored in the club. The result is null for a null club, a
// missing list or an id the list doesn't hold, so it has to be tested before use.
CCompeticion* CompeticionDeEquipoPro(const CEquipo* e)
{
    CListaCompeticiones* l = CContextoJuego::m_pListaCompeticiones;
    return e && l ? l->Buscar(static_cast<int32_t>(e->m_nCompeticion)) : nullptr;
}

// Keeps at most 14 characters and fewer if the field is smaller; the terminator is written in
// either case. A null name empties the field. The source must not point into the same field,
// because snprintf doesn't allow its input and output to overlap; PulsarOferta passes its own copy
// for this.
void CopiarNombrePro(CManager& m, const char* nombre)
{
    std::snprintf(m.m_szNombre, sizeof m.m_szNombre, "%.14s", nombre ? nombre : "");
}

// The objective text and group name of a club's competition; false when the
// club's competition is not in the list.
bool DatosCompeticionPro(CEquipo* e, char* grupo, int tamGrupo, const char*& objetivo)
{
    CCompeticion* c = CompeticionDeEquipoPro(e);
    if (!c)
        return false;
    // The buffer is made an empty string first, so that it is readable even if GetNombreGrupo
    // writes nothing into it. tamGrupo must be at least 1.
    grupo[0] = 0;
    // A negative group index means the club was found in no group; the name of group 0 is used
    // then.
    const int g = c->GetGrupoDeEquipo(e->m_nId);
    c->GetNombreGrupo(g < 0 ? 0 : g, grupo, tamGrupo);
    grupo[tamGrupo - 1] = 0;
    // The objective the club's board sets (its level, as the board's screen and the start of the
    // league name it), not the level its place in the table reaches: before a match is played that
    // place is only the order of the list, whatever the board asks of the club.
    objetivo = c->GetTextoNivelObjetivo(static_cast<int>(e->m_nNivel));
    // The callers draw the objective without testing it, so a null text becomes an empty one here.
    if (!objetivo)
        objetivo = "";
    return true;
}

}  // namespace

// The club ids the offers are drawn from. GenerarOfertas skips an id that is not in the club list,
// so an entry may be missing there. An entry must not be 0, since a row whose data is 0 counts as
// empty.
const uint32_t KLBWinSeleccionPro::kPoolOfertas[kNumPoolOfertas] = {102, 45,  5530, 49,  33, 66, 46, 60,  32,
                                                                     130, 150, 124,  70, 29, 16, 90, 5759};

// ---- the previous coach of a club --------------------------------------------------------------

void CEntrenadorAnterior::Guardar(CEquipo* equipo)
{
    m_pEntrenador = equipo ? equipo->m_pEntrenador : nullptr;
    m_nEquipo = 0;
    if (m_pEntrenador && m_pEntrenador->TieneEquipo() && m_pEntrenador->GetIdEquipo() != CManager::kSinEquipo)
        m_nEquipo = static_cast<uint16_t>(m_pEntrenador->GetIdEquipo());
}

// Has three outcomes. With a coach and a club noted, he gets his old post back. With a club but no
// coach, the club hires a random one; Init sets up this case for managers who already hold a club.
// With no club noted, nothing changes.
void CEntrenadorAnterior::Restaurar()
{
    const bool club = m_nEquipo != 0 && m_nEquipo != CManager::kSinEquipo;
    CEquipo* equipo = club ? EquipoPro(m_nEquipo) : nullptr;
    // The link has two sides: the coach's club id and the club's coach pointer. Both are written,
    // or the two records would disagree. The coach's side is written even when the club is not in
    // the list.
    if (m_pEntrenador && club) {
        m_pEntrenador->m_nEquipo = static_cast<int16_t>(m_nEquipo);
        if (equipo)
            equipo->m_pEntrenador = m_pEntrenador;
    } else if (!m_pEntrenador && club && equipo && CContextoJuego::m_pListaEntrenadores) {
        CContextoJuego::m_pListaEntrenadores->ContratarAleatorio(equipo);
    }
    // The note is emptied after use, so that a later call for the same manager doesn't put the
    // same coach back again.
    Vaciar();
}

// ---- rows -----------------------------------------------------------------------------------

void CFilaManagerPro::PaintWindow(CGFXDrawContext& dc)
{
    // Init disables the rows that have no manager yet, and a disabled row draws nothing.
    // PulsarNuevoJugador enables the row it gives to a new manager.
    if (!IsEnabled())
        return;
    CListaManagers* managers = ManagersPro();
    // The row finds its entry through its control id: the row with id kIdFila + 2 shows entry 2.
    // The list can be shorter than the rows, so the index is checked against its size.
    const int i = static_cast<int>(GetId() - KLBWinSeleccionPro::kIdFila);
    if (!managers || i < 0 || i >= managers->GetNum())
        return;
    const CManager& m = (*managers)[i];
    const int h = Height();
    if (CEquipo* e = EquipoPro(m.m_nEquipo)) {
        CCompeticion* c = CompeticionDeEquipoPro(e);
        // Club, group and objective are drawn only if the club plays in a league. In another kind
        // of competition the row shows just the manager's name.
        if (c && c->GetDescriptor().m_bLiga) {
            char grupo[32];
            const char* objetivo = "";
            // The result needs no test here: the call fails only when the competition is not
            // found, and c was just found for the same club.
            DatosCompeticionPro(e, grupo, sizeof grupo, objetivo);
            dc.SetColorFG(GetColorFG());
            // Positions are relative to the row, which starts at x 102. So 256 is x 358 on the
            // screen and 354 is x 456, where PaintWindow of the screen puts the headings of these
            // two columns.
            dc.Text(CRectangulo(256, 0, 354, h), grupo, GFX_TXT_IZQUIERDA);
            dc.Text(CRectangulo(354, 0, Width(), h), objetivo, GFX_TXT_IZQUIERDA);
            dc.Text(CRectangulo(124, 0, 256, h), e->GetNombreCorto(), GFX_TXT_IZQUIERDA);
        }
    }
    if (m.m_szNombre[0]) {
        dc.SetColorFG(GetColorFG());
        dc.Text(CRectangulo(1, 0, 114, h), m.m_szNombre, GFX_TXT_IZQUIERDA);
    }
}

void CBotonNumeroManager::PaintWindow(CGFXDrawContext& dc)
{
    CListaManagers* managers = ManagersPro();
    const int i = static_cast<int>(GetId() - KLBWinSeleccionPro::kIdNumero);
    // The arrow appears only beside a manager who has a name, the same condition
    // PulsarNumeroManager sets for opening his history. The number itself is drawn in either case.
    const bool conNombre = managers && i >= 0 && i < managers->GetNum() && (*managers)[i].m_szNombre[0];
    if (IsEnabled() && conNombre) {
        // Init puts the plain arrow in image slot 0 and the lit one in slot 1, so the slot follows
        // the pointer.
        const int estado = IsPointerOver() ? 1 : 0;
        if (CGFXSurface* imagen = GetImage(estado)) {
            if (CGFXSurface* mascara = GetImageMask(estado))
                dc.DrawMix(*imagen, *mascara, 11, 0);
            else
                dc.DrawBitmap(*imagen, 11, 0);
        }
    }
    // The number stands left of the picture (drawn from x 11), not over its lit border.
    dc.SetColorFG(dc.ColorLegible(CRectangulo(0, 0, 11, 18), GetColorFG()));
    dc.Text(CRectangulo(0, 0, 11, 18), GetText());
}

void CFilaOferta::PaintWindow(CGFXDrawContext& dc)
{
    // An empty row holds 0, for which EquipoPro gives null, so it draws neither text nor
    // highlight.
    CEquipo* e = EquipoPro(GetEquipo());
    char grupo[256];
    const char* objetivo = "";
    if (!e || !DatosCompeticionPro(e, grupo, sizeof grupo, objetivo))
        return;
    // Only the highlight is a picture: Init fills slot 1 alone. The middle piece is loaded without
    // a mask, so the middle rows take the DrawBitmap path.
    if (IsPointerOver())
        if (CGFXSurface* imagen = GetImage(1)) {
            if (CGFXSurface* mascara = GetImageMask(1))
                dc.DrawMix(*imagen, *mascara, 0, 0);
            else
                dc.DrawBitmap(*imagen, 0, 0);
        }
    const int h = Height();
    dc.SetColorFG(CColor(0, 0, 0));
    dc.Text(CRectangulo(82, 0, 194, h), grupo, GFX_TXT_IZQUIERDA);
    // The objective keeps clear of the list's frame on the right; a long one takes a narrower face.
    const int finObjetivo = Width() - kMargenDerecho;
    dc.SetFont(GFXFuenteQueCabe({"helncb10", "helncr10", "helncb9", "helncr9"}, objetivo, finObjetivo - 194));
    dc.Text(CRectangulo(194, 0, finObjetivo, h), objetivo, GFX_TXT_IZQUIERDA);
    // The objective may have been drawn in a narrower face; the club's name goes back to the
    // normal one.
    dc.SetFont("helncb10");
    dc.SetColorFG(CColor(KLBWinSeleccionPro::kColorFila));
    // The name's box runs to x 92, ten points into the group's box, which starts at 82. Drawn
    // last, a long name lies over the start of the group.
    dc.Text(CRectangulo(8, 0, 92, h), e->GetNombreCorto(), GFX_TXT_IZQUIERDA);
}

// An empty text stands for the general heading of the offers. So where the screen calls
// m_Caption.SetText(""), the heading appears in place of the manager's name; the caption doesn't
// go blank.
void CVentanaNombreManager::PaintWindow(CGFXDrawContext& dc)
{
    const char* texto = GetText();
    dc.SetColorFG(GetColorFG());
    dc.Text(CliRect(), texto && texto[0] ? texto : tx_MIXED::TX_OFERTAS);
}

// ---- the screen -----------------------------------------------------------------------------------

const GFXW_MSGMAP_ENTRY kMapaSeleccionPro[] = {
    GFXW_CLICK(kResultadoContinuar, KLBWinSeleccionPro::PulsarAceptar),
    GFXW_CLICK(KLBWinSeleccionPro::kIdBorrar, KLBWinSeleccionPro::PulsarBorrar),
    GFXW_CLICK(KLBWinSeleccionPro::kIdNuevoJugador, KLBWinSeleccionPro::PulsarNuevoJugador),
    GFXW_CLICKS(120, 128, KLBWinSeleccionPro::PulsarNumeroManager),
    GFXW_CLICKS(140, 150, KLBWinSeleccionPro::PulsarOferta),
    {GFX_EV_RATON_DENTRO, 140, 150, GFXW_HANDLER(KLBWinSeleccionPro::EntrarOferta)},
    {GFX_EV_RATON_FUERA, 140, 150, GFXW_HANDLER(KLBWinSeleccionPro::SalirOferta)},
    GFXW_CLICKS(5300, 5308, KLBWinSeleccionPro::PulsarFilaManager),
    GFXW_CLICKS(800, 808, KLBWinSeleccionPro::PulsarOpcManager),
    {0, 0, 0, nullptr},
};
// Messages that the table doesn't list go on to the base dialog's map. The table gives its control
// ranges as plain numbers, so a change to kIdNumero, kIdOferta, kIdFila or kIdOpc has to be made
// there as well.
const GFXW_MSGMAP KLBWinSeleccionPro::gfxwMsgMap = {&CKlbGFXDialog::gfxwMsgMap, kMapaSeleccionPro};

KLBWinSeleccionPro::~KLBWinSeleccionPro()
{
    // Init starts this timer only for an online game, but it is stopped here without asking which
    // kind of game it was.
    KillTimer(kTimerOnline);
}

CKlbGFXDialog* CrearPantallaSeleccionPro()
{
    return NuevoObjeto<KLBWinSeleccionPro>();
}

// The smaller of the list's length and the number of rows: 3 managers give 3 and a list of 10
// gives 8. A missing list gives 0.
int KLBWinSeleccionPro::NumMostrados() const
{
    CListaManagers* managers = ManagersPro();
    const int n = managers ? managers->GetNum() : 0;
    return n < kNumFilas ? n : kNumFilas;
}

// Builds the screen in one of two forms. Up to the year 2000 it asks for names and fills a list of
// empty entries; from 2001 it works with the managers there are, and a name is typed only for an
// added one. If the dialog can't be created it returns 0 before making a control.
int KLBWinSeleccionPro::Init(CRORIridow* padre, CEquipo* equipo, int)
{
    const int creado = CrearDialogo(padre, kPantallaOfertasCarrera, equipo);
    // The form of the screen depends on the game's year alone: 2000 gives the first form and 2001
    // the later one. Without a date the first form is used.
    m_bPosterior = CContextoJuego::m_pFechaActual && CContextoJuego::m_pFechaActual->GetYear() > 2000 ? 1 : 0;
    if (!creado)
        return 0;
    // With nobody selected, PulsarOferta gives the club to the entry at m_nTomados, the next free
    // one.
    m_nSeleccionado = kNinguno;
    if (CSesionSeleccion* sesion = SesionSeleccionOnline())
        sesion->PedirInfoSeleccionEquipo();
    SetFont("helncb12", false);
    m_nTomados = 0;

    const int prof = GFXGetDepth();
    const char* partes[3] = {"linea_b_up_on", "linea_b_center_on", "linea_b_down_on"};
    for (int k = 0; k < 3; ++k) {
        m_aOfertaOn[k].Create((std::string("graficos\\seleccionpro\\") + partes[k] + ".bmp").c_str(), 0, -1, prof);
        // The centre piece gets no mask; its empty surface later becomes a null mask in SetImage.
        if (k != 1)
            m_aOfertaAlfa[k].CreateAlpha((std::string("graficos\\seleccionpro\\") + partes[k] + "_alpha.bmp").c_str());
    }
    m_NumeroOff.Create("graficos\\botones\\flechas\\fle2_der_off.bmp", 0, -1, prof);
    m_NumeroOn.Create("graficos\\botones\\flechas\\fle2_der_on.bmp", 0, -1, prof);
    m_NumeroOffAlfa.CreateAlpha("graficos\\botones\\flechas\\fle2_der_off_alpha.bmp");
    m_NumeroOnAlfa.CreateAlpha("graficos\\botones\\flechas\\fle2_der_on_alpha.bmp");
    m_BotonOff.Create("Graficos\\botones\\General\\bot03_off.bmp", 0, -1, prof);
    m_BotonOn.Create("Graficos\\botones\\General\\bot03_on.bmp", 0, -1, prof);
    m_BotonOffAlfa.CreateAlpha("Graficos\\botones\\General\\bot03_off_alpha.bmp");
    m_BotonOnAlfa.CreateAlpha("Graficos\\botones\\General\\bot03_on_alpha.bmp");
    m_pszAyuda = "ayuda\\selección_de_ofertas.htm";
    Titulo().PonerTexto(tx_klbwinseleccionpro::TX_SELECCIONOFERTAS);
    // The way forward stays closed until the managers have their clubs; the handlers below open
    // and close it.
    BotonNavegacion(kBotonSeguir).Enable(false, false);

    m_NombreClub.Create(this, CRectangulo(31, 488, 318, 509), "", 0x800, 0, CColor(255, 255, 255));
    m_NombreClub.SetFont("helneb11", false);
    m_Estadio.Create(this, CRectangulo(162, 515, 314, 528), "", 0x820, 0, CColor(0, 0, 0));
    m_Aforo.Create(this, CRectangulo(162, 535, 314, 548), "", 0x820, 0, CColor(0, 0, 0));
    m_Presupuesto.Create(this, CRectangulo(162, 555, 314, 568), "", 0x820, 0, CColor(0, 0, 0));
    for (CGFXStaticControl* t : {&m_Estadio, &m_Aforo, &m_Presupuesto})
        t->SetFont("helncb12", false);
    // Created without size at the point (72, 458), which is the centre of the badge. EntrarOferta
    // gives it the size of each badge around that same point.
    m_Escudo.Create(this, CRectangulo(72, 458, 72, 458), "", 0x800, 0);
    // As wide as the offers below it: a manager's name of the longest, in capitals, is drawn whole.
    m_Caption.Create(this, CRectangulo(175, 277, 453, 300), "", 0x800, 0, CColor(180, 255, 246));
    m_Caption.SetFont("helneb15", false);
    m_OpcOff.Create("Graficos\\botones\\General\\bot16_off.bmp", 0, -1, prof);
    m_OpcOn.Create("Graficos\\botones\\General\\bot16_on.bmp", 0, -1, prof);
    m_OpcAlfa.CreateAlpha("Graficos\\botones\\General\\bot16_alpha.bmp");

    for (int j = 0; j < kNumOfertas; ++j) {
        CFilaOferta& o = m_aOfertas[j];
        // Each row is 18 points high and begins where the one above ends: row 0 covers 301 to 319
        // and row 1 covers 319 to 337.
        o.Crear(this, CRectangulo(175, 301 + 18 * j, 453, 319 + 18 * j), "", 0x200800, kIdOferta + static_cast<uint32_t>(j));
        o.SetFont("helncb10", false);
        // The first row takes the upper picture, the last one the lower, and those between them
        // the centre.
        const int k = j == 0 ? 0 : (j == kNumOfertas - 1 ? 2 : 1);
        if (!m_aOfertaOn[k].IsEmpty())
            o.SetImage(&m_aOfertaOn[k], m_aOfertaAlfa[k].IsEmpty() ? nullptr : &m_aOfertaAlfa[k], 1);
        o.SetData(0);
    }

    CListaManagers* managers = ManagersPro();
    // The club of each manager on entry, taken before anything on this screen changes it.
    // ConfianzasClubNuevo compares against it to find who has moved. A row without a manager gets
    // kSinEquipo, so someone added later counts as moved.
    for (int k = 0; k < kNumFilas; ++k)
        m_anClubAlAbrir[k] = static_cast<uint16_t>(managers && k < managers->GetNum() ? (*managers)[k].m_nEquipo
                                                                                      : CManager::kSinEquipo);
    int mostrados = 0;
    if (!m_bPosterior) {
        m_BotonBorrar.Crear(this, CRectangulo(CPunto(420, 544), m_BotonOff.IsEmpty() ? CTamano(122, 34) : m_BotonOff.Size()),
                            tx_klbwinseleccion::TX_SELEC_TEXTO_7, 0x800, kIdBorrar, CColor(214, 246, 255));
        m_BotonBorrar.SetImage(&m_BotonOff, m_BotonOffAlfa.IsEmpty() ? nullptr : &m_BotonOffAlfa, 0);
        m_BotonBorrar.SetImage(&m_BotonOn, m_BotonOnAlfa.IsEmpty() ? nullptr : &m_BotonOnAlfa, 2);
        m_BotonBorrar.Enable(false, false);
        // Every row gets an entry, so that a name and a club can be written to it directly.
        // PulsarAceptar cuts the list back to the entries that were taken.
        if (managers)
            managers->SetSize(kNumFilas);
        mostrados = kNumFilas;
    } else {
        if (managers && managers->GetNum() > 0)
            m_Caption.SetText(MayusculasAnsi((*managers)[0].m_szNombre).c_str());
        mostrados = NumMostrados();
    }
    for (int i = 0; i < kNumFilas; ++i) {
        CFilaManagerPro& f = m_aFilas[i];
        f.Create(this, CRectangulo(102, 130 + 18 * i, 558, 148 + 18 * i), "", 0x800, kIdFila + static_cast<uint32_t>(i),
                 CColor(kColorFila));
        f.SetFont("helncb10", false);
        char numero[12];  // room for any int
        std::snprintf(numero, sizeof numero, "%d", i + 1);
        CBotonNumeroManager& b = m_aNumeros[i];
        b.Crear(this, CRectangulo(69, 130 + 18 * i, 102, 148 + 18 * i), numero, 0x800, kIdNumero + static_cast<uint32_t>(i),
                CColor(255, 255, 255));
        b.SetFont("helncb10", false);
        if (!m_NumeroOff.IsEmpty())
            b.SetImage(&m_NumeroOff, m_NumeroOffAlfa.IsEmpty() ? nullptr : &m_NumeroOffAlfa, 0);
        if (!m_NumeroOn.IsEmpty())
            b.SetImage(&m_NumeroOn, m_NumeroOnAlfa.IsEmpty() ? nullptr : &m_NumeroOnAlfa, 1);
        // Rows past the managers get no options button and are disabled. In the first form all the
        // rows are shown, since the list has just been given that size.
        if (i < mostrados) {
            CBotonImagen& o = m_aOpc[i];
            o.Crear(this, CRectangulo(44, 130 + 18 * i, 69, 147 + 18 * i), tx_klbwinseleccion::TX_OPC, 0x800,
                    kIdOpc + static_cast<uint32_t>(i), CColor(255, 255, 255));
            if (!m_OpcOff.IsEmpty())
                o.SetImage(&m_OpcOff, m_OpcAlfa.IsEmpty() ? nullptr : &m_OpcAlfa, 0);
            if (!m_OpcOn.IsEmpty())
                o.SetImage(&m_OpcOn, m_OpcAlfa.IsEmpty() ? nullptr : &m_OpcAlfa, 2);
            // PulsarOpcManager reads the manager's index from this data, not from the control's
            // id.
            o.SetData(static_cast<uintptr_t>(i));
        } else {
            f.Enable(false, false);
            b.Enable(false, false);
        }
    }
    m_Jugador.Create(this, CRectangulo(224, 69, 390, 86), "", 0x800, 0, CColor(255, 255, 255));
    m_Jugador.SetFont("helncb12", false);
    PonerEtiquetaJugador(1);
    m_CampoNombre.Create(this, CRectangulo(224, 92, 390, 109), "", 0x800, 0, CColor(255, 255, 255));
    m_CampoNombre.SetFont("helncb12", false);
    m_CampoNombre.SetTextLimit(CCampoNombreManager::kMaxNombre);
    // Cleared before the later form marks the managers whose contract ties them to their club.
    for (uint8_t& v : m_abVinculado)
        v = 0;

    if (!m_bPosterior) {
        m_CampoNombre.SetKeyboardFocus();
        m_bNombrando = 1;
        ManagerActualPro(static_cast<uint32_t>(m_nTomados));
        // The loop below uses the manager's index in m_aAnteriores, m_abVinculado and m_aFilas, so
        // this branch runs only when the managers fit in the rows.
        GenerarOfertas(false);
    } else if (managers && managers->GetNum() <= kNumFilas) {
        m_BotonNuevo.Crear(this, CRectangulo(CPunto(413, 546), m_BotonOff.IsEmpty() ? CTamano(122, 34) : m_BotonOff.Size()),
                           tx_MIXED::TX_ADDPLAYER, 0x800, kIdNuevoJugador, CColor(214, 246, 255));
        m_BotonNuevo.SetImage(&m_BotonOff, m_BotonOffAlfa.IsEmpty() ? nullptr : &m_BotonOffAlfa, 0);
        m_BotonNuevo.SetImage(&m_BotonOn, m_BotonOnAlfa.IsEmpty() ? nullptr : &m_BotonOnAlfa, 2);
        m_BotonNuevo.Enable(false, false);
        m_bNombrando = 0;
        // 9 lies past the last row and means that nobody is found yet. The loop then keeps the
        // first manager without a club: if entries 1 and 3 have none, entry 1 is taken because 1 <
        // 9, and entry 3 is not because 3 < 1 is false.
        m_nSeleccionado = 9;
        int colocados = 0;
        for (int k = 0; k < managers->GetNum(); ++k) {
            CManager& m = (*managers)[k];
            if (EquipoPro(m.m_nEquipo)) {
                ++colocados;
                // A club without a coach makes Restaurar hire a random one, so the club has a
                // coach again if this manager leaves it.
                m_aAnteriores[k].m_pEntrenador = nullptr;
                m_aAnteriores[k].m_nEquipo = static_cast<uint16_t>(m.m_nEquipo);
                // Only the first season of his contract ties him to his club.
                if (m.m_pEntrenador && m.m_pEntrenador->m_Contrato.Vincula()) {
                    m_abVinculado[k] = 1;
                    m_aFilas[k].SetColorFG(CColor(kColorVinculado), false);
                }
            } else if (static_cast<uint32_t>(k) < m_nSeleccionado) {
                m_nSeleccionado = static_cast<uint32_t>(k);
            }
        }
        // Every manager has a club, so the first one is shown.
        if (m_nSeleccionado == 9)
            m_nSeleccionado = 0;
        m_nTomados = mostrados;
        // Going on and adding a player both need all the managers to be placed. One without a club
        // has to choose an offer first.
        if (colocados == managers->GetNum()) {
            m_BotonNuevo.Enable(true, false);
            BotonNavegacion(kBotonSeguir).Enable(true, false);
        }
        ManagerActualPro(m_nSeleccionado);
        if (static_cast<int>(m_nSeleccionado) < managers->GetNum())
            m_CampoNombre.SetText((*managers)[static_cast<int>(m_nSeleccionado)].m_szNombre, false);
        // An existing manager's name can't be edited. PulsarNuevoJugador opens the field again for
        // a new one.
        m_CampoNombre.Enable(false, false);
        m_CampoNombre.SetExtra(1);
        m_Caption.SetKeyboardFocus();
        GenerarOfertas(false);
        // A manager tied by his contract gets no offers, so those just drawn are removed along
        // with his name. Another manager can still be picked by clicking his row.
        if (Vinculado(static_cast<int>(m_nSeleccionado))) {
            m_Jugador.SetText("");
            m_CampoNombre.SetText("");
            m_Caption.SetText("");
            VaciarOfertas();
        }
    }
    if (CContextoJuego::m_bPartidaOnline)
        SetTimer(kTimerOnline, kPeriodoOnline_ms);
    return creado;
}

void KLBWinSeleccionPro::PonerEtiquetaJugador(int numero)
{
    char texto[64];
    std::snprintf(texto, sizeof texto, "%s %u", tx_MIXED::TX_JUGADOR, static_cast<unsigned>(numero));
    m_Jugador.SetText(texto);
}

// Clears what tells whose turn it is. The caption then shows the general heading of the offers.
void KLBWinSeleccionPro::VaciarCampos()
{
    m_Jugador.SetText("");
    m_CampoNombre.SetText("");
    m_Caption.SetText("");
}

// Looks through the rows shown now. An id of 0 would match an empty row, so it makes sense only
// for a real club id.
bool KLBWinSeleccionPro::EstaOfertado(uint32_t equipo) const
{
    for (const CFilaOferta& o : m_aOfertas)
        if (o.GetEquipo() == equipo)
            return true;
    return false;
}

void KLBWinSeleccionPro::VaciarOfertas()
{
    for (CFilaOferta& o : m_aOfertas) {
        // A row with 0 is empty: it draws nothing, and the handlers for clicks and for the pointer
        // ignore it.
        o.SetData(0);
        o.Enable(false);
        o.Invalidate();
    }
}

// Draws clubs at random from kPoolOfertas into the rows. Without rellenar the rows are emptied
// first and the result is shuffled at the end; with it neither is done. The timer and a refused
// online choice use rellenar.
void KLBWinSeleccionPro::GenerarOfertas(bool rellenar)
{
    EsperarInfoSeleccion();
    ChangeCursor("Wait");
    if (!rellenar)
        VaciarOfertas();
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    // A club can offer if the list knows it, its m_pOficina is null and no row shows it already.
    auto puedeOfrecer = [&](uint32_t id) {
        const CEquipo* e = equipos ? equipos->GetEquipo(id) : nullptr;
        return e && !e->m_pOficina && !EstaOfertado(id);
    };
    for (int i = 0; i < kNumOfertas; ++i) {
        // The draw runs only while some club of the pool can still offer:
        // with fewer such clubs than rows, the rows left over stay empty.
        bool queda = false;
        for (uint32_t id : kPoolOfertas)
            queda = queda || puedeOfrecer(id);
        if (!queda)
            break;
        uint32_t id = 0;
        do
            id = kPoolOfertas[klb_rand() % kNumPoolOfertas];
        while (!puedeOfrecer(id));
        // The id is stored before the next draw, so that EstaOfertado sees it and the same club
        // can't come up in two rows of one new set.
        m_aOfertas[i].SetData(id);
        m_aOfertas[i].Enable(true);
        m_aOfertas[i].Invalidate();
    }
    // Swaps each offer with one from another row chosen at random: from A, B, C, row 0 with row 2
    // gives C, B, A. An empty partner is left alone, so the empty rows stay at the bottom. The
    // inner loop looks for a row other than j, so there must be at least two rows.
    if (!rellenar)
        for (int j = 0; j < kNumOfertas; ++j) {
            if (!m_aOfertas[j].GetEquipo())
                continue;
            int k = 0;
            do
                k = static_cast<int>(Azar(kNumOfertas));
            while (k == j);
            if (m_aOfertas[k].GetEquipo()) {
                const uintptr_t a = m_aOfertas[j].GetData();
                m_aOfertas[j].SetData(m_aOfertas[k].GetData());
                m_aOfertas[k].SetData(a);
            }
        }
    ChangeCursor("");
}

// Takes the clicked offer for the manager at pos. The steps are the online choice, the move to the
// club, the contract in coach mode, the update of the screen and its closing. The paths that
// return early leave the screen open: a club only looked at, a choice refused online or a contract
// not signed.
void KLBWinSeleccionPro::PulsarOferta(CRORIridow* control)
{
    auto* fila = dynamic_cast<CFilaOferta*>(control);
    CListaManagers* managers = ManagersPro();
    if (!fila || !managers)
        return;
    const uint32_t id = fila->GetEquipo();
    CEquipo* club = EquipoPro(id);
    if (!id || !club)
        return;
    const char* nombre = m_CampoNombre.GetText();
    // While a name is being asked for and none is typed, a click only shows the club and takes
    // nothing.
    if (!nombre[0] && m_bNombrando) {
        if (EnlaceSeleccion().m_pMuestraEquipo) {
            const int r = EnlaceSeleccion().m_pMuestraEquipo(this, club);
            // These two results leave more than the club's window, so they are thrown as an
            // exception that unwinds out of this handler.
            if (r == kFlujoMenuInicio || r == kFlujoSalir)
                throw CGFXException(r, "");
        }
        return;
    }
    // In an online game the session has to accept the choice before a local record is changed. A
    // club that another user already holds is passed over silently.
    if (CSesionSeleccion* sesion = SesionSeleccionOnline()) {
        if (sesion->BuscarUsuario(id))
            return;
        if (!sesion->ElegirEquipo(id, nombre, 15) || sesion->FlagEleccion(0) || sesion->FlagEleccion(1)) {
            // The reason is read before the calls below use the session again, and is shown after
            // them.
            const ERechazoEleccion motivo = sesion->RechazoEleccion();
            GenerarOfertas(true);
            sesion->BorrarJugador(id, 3);
            MensajeErrorSeleccionOnline(motivo);
            fila->SetData(0);
            fila->Enable(false);
            fila->Invalidate();
            return;
        }
    }
    const bool seleccionado = m_nSeleccionado != kNinguno;
    // The selected manager, or else the next free entry: with nobody selected and two taken, pos
    // is 2, the third row.
    const int pos = seleccionado ? static_cast<int>(m_nSeleccionado) : m_nTomados;
    if (pos < 0 || pos >= managers->GetNum() || pos >= kNumFilas)
        return;
    // The name is copied before the entry may move (the list does not grow here).
    const std::string texto = nombre;
    if (m_bNombrando)
        CopiarNombrePro((*managers)[pos], texto.c_str());

    // In coach mode a manager who holds a club keeps it until he signs with the new one (the
    // contract dialog moves him): a contract he declines leaves him where he was.
    const bool conservaClub = ConservaClubHastaFirmar(pos, id);
    // Outside the case above, the move is made before the contract dialog opens. If he doesn't
    // sign, the block further down takes the club from him again.
    if (!conservaClub)
        DarClub(pos, club);
    m_aFilas[pos].Invalidate();
    m_aNumeros[pos].Invalidate();
    ManagerActualPro(static_cast<uint32_t>(pos));

    CManager& m = (*managers)[pos];
    if (!OpcionPro(OPCION_MODO_ENTRENADOR)) {
        CopiarNombrePro(m, texto.c_str());
        // DarClub has cleared the manager's club id, so it is written here.
        m.m_nEquipo = id;
        // Only a new manager raises the count. One who was selected had his entry counted already.
        if (seleccionado)
            m_nSeleccionado = kNinguno;
        else
            ++m_nTomados;
    } else {
        bool creado = false;
        CEntrenador* entrenador = m.m_pEntrenador;
        // A manager without a coach record gets a new one with starting values. It belongs to this
        // function until the coach table takes it or it is deleted; creado remembers that.
        if (!entrenador) {
            entrenador = NuevoObjeto<CEntrenador>();
            entrenador->m_nId = 0;
            entrenador->m_nEquipo = CEntrenador::kSinEquipo;
            entrenador->m_fValoracion = 0.0f;
            entrenador->m_fPuntuacion = 40.0f;
            entrenador->m_Contrato.Limpiar();
            creado = true;
        }
        CEntrenadorAnterior temporal;
        // The club's present coach is noted before the dialog can replace him. The note stays
        // local until the contract is signed, so a refusal doesn't overwrite the one in
        // m_aAnteriores.
        temporal.Guardar(club);
        entrenador->SetNombre(texto.c_str());
        // Without a contract dialog linked in, the result is 0, the same as a refusal.
        const int firmado = EnlaceSeleccion().m_pContratoEntrenador
                                ? EnlaceSeleccion().m_pContratoEntrenador(this, club, entrenador, 4)
                                : 0;
        // He was not moved, so there is nothing to undo but to redraw his row. No record can be
        // lost here: ConservaClubHastaFirmar is true only for a manager who already had one.
        if (!firmado && conservaClub) {
            m_aFilas[pos].Invalidate();
            m_aNumeros[pos].Invalidate();
            return;
        }
        // A dialog that did not move him (the terms only shown) leaves the move to this screen.
        if (conservaClub && club->GetIndiceManager() != static_cast<uint32_t>(pos))
            DarClub(pos, club);
        if (!firmado) {
            // A new manager loses the name stored above, and the field is emptied for another. The
            // record made for him is deleted; this function links it to the manager only after a
            // signing.
            if (!seleccionado) {
                m_CampoNombre.SetText("");
                m.m_szNombre[0] = 0;
                if (creado) {
                    entrenador->Limpiar();
                    delete entrenador;
                }
            } else {
                BotonNavegacion(kBotonSeguir).Enable(false);
            }
            m_aFilas[pos].Invalidate();
            m_aNumeros[pos].Invalidate();
            // Takes back what DarClub did: the club has no manager again.
            club->SetIndiceManager(CEquipo::kSinManager);
            return;
        }
        // From here on, Restaurar for this manager brings back the coach he replaced at this club.
        m_aAnteriores[pos] = temporal;
        // Only the low eight bits of the level count: 72 stays 72.0, while 300 would become 44.0.
        const float nivel = static_cast<float>(static_cast<uint8_t>(club->CalcularNivel() & 0xFF));
        // His job is judged from here: the score it starts from goes with the score, or one left
        // from the job before (the rating a season's start gave it) would count every point between
        // the two as already lost, or as won, at the new club.
        entrenador->m_fValoracion = nivel;
        entrenador->m_fPuntuacion = nivel;
        entrenador->m_fReferencia = nivel;
        m.m_pEntrenador = entrenador;
        m_abVinculado[pos] = 1;
        CopiarNombrePro(m, texto.c_str());
        m.m_nEquipo = id;
        // A record made here joins the coach table, which owns the created
        // coaches, whichever manager signed.
        if (creado && CContextoJuego::m_pListaEntrenadores)
            CContextoJuego::m_pListaEntrenadores->AnadirCreado(entrenador);
        if (!seleccionado) {
            ++m_nTomados;
        } else {
            m_nSeleccionado = kNinguno;
            // Looks for the next manager to settle: the first one who is not tied by a contract or
            // has no club. MostrarManager selects him, and the code below then draws offers for
            // him. If there is none, nobody stays selected and the offers are cleared.
            for (int k = 0; k < kNumFilas && k < managers->GetNum(); ++k)
                if (!m_abVinculado[k] || !(*managers)[k].TieneEquipo()) {
                    MostrarManager(k);
                    break;
                }
        }
        m_aFilas[pos].SetColorFG(CColor(kColorVinculado));
        if (m_BotonBorrar.IsCreated())
            m_BotonBorrar.Enable(true);
    }

    if (!m_bPosterior) {
        // While entries are free, the screen is made ready for the next name. After the first
        // manager the label shows player 2.
        if (m_nTomados < managers->GetNum()) {
            m_CampoNombre.SetText("");
            PonerEtiquetaJugador(m_nTomados + 1);
            GenerarOfertas(false);
        } else {
            VaciarCampos();
            VaciarOfertas();
        }
        BotonNavegacion(kBotonSeguir).Enable(m_nTomados != 0);
        m_Caption.SetText("");
    } else {
        // Counts managers with a club from the start of the list and stops at the first without
        // one: clubs at 0 and 1 but not at 2 give 2. That one is untied so that his row can be
        // clicked. A count equal to the list's length means that all are placed.
        int conClub = 0;
        while (conClub < managers->GetNum() && EquipoPro((*managers)[conClub].m_nEquipo))
            ++conClub;
        if (conClub < managers->GetNum() && conClub < kNumFilas)
            m_abVinculado[conClub] = 0;
        if (conClub == managers->GetNum()) {
            if (m_BotonNuevo.IsCreated())
                m_BotonNuevo.Enable(true);
            BotonNavegacion(kBotonSeguir).Enable(true);
        }
        if (m_nSeleccionado == kNinguno) {
            VaciarCampos();
            VaciarOfertas();
        } else {
            GenerarOfertas(false);
        }
        m_CampoNombre.Enable(false);
        m_CampoNombre.SetExtra(1);
        m_Caption.SetKeyboardFocus();
    }
    m_aFilas[pos].Invalidate();
    m_aNumeros[pos].Invalidate();
    // The handler ignores its argument, so null will do. The rows must be up to date by now, since
    // this call cuts the list to m_nTomados and ends the dialog.
    PulsarAceptar(nullptr);
}

// True only in coach mode, for a manager whose coach record has a club and whose own club exists
// and is not the one offered. PulsarFilaManager passes 0, which is no club's id, and so asks
// simply whether he holds one. PulsarOferta asks before DarClub, which would change the answer.
bool KLBWinSeleccionPro::ConservaClubHastaFirmar(int pos, uint32_t ofrecido) const
{
    CListaManagers* managers = ManagersPro();
    if (!managers || pos < 0 || pos >= managers->GetNum() || !OpcionPro(OPCION_MODO_ENTRENADOR))
        return false;
    const CManager& m = (*managers)[pos];
    return m.m_pEntrenador && m.m_pEntrenador->TieneEquipo() && m.m_nEquipo != ofrecido && EquipoPro(m.m_nEquipo);
}

// Makes the manager at pos the club's manager and undoes his former post. It does nothing if he
// already manages that club, so calling it after a dialog that has moved him is harmless.
void KLBWinSeleccionPro::DarClub(int pos, CEquipo* club)
{
    CListaManagers* managers = ManagersPro();
    if (!managers || !club || pos < 0 || pos >= managers->GetNum() ||
        club->GetIndiceManager() == static_cast<uint32_t>(pos))
        return;
    // Read first, because his club id is cleared below and would then no longer tell which club he
    // leaves.
    const uint32_t previo = (*managers)[pos].m_nEquipo;
    m_aAnteriores[pos].Restaurar();
    (*managers)[pos].m_nEquipo = CManager::kSinEquipo;
    // His old club is released only if it still names him, so a manager who has taken it since is
    // not removed.
    club->SetIndiceManager(static_cast<uint32_t>(pos));
    // The club he held before is left without him.
    if (CEquipo* antes = EquipoPro(previo))
        if (antes != club && antes->GetIndiceManager() == static_cast<uint32_t>(pos))
            antes->SetIndiceManager(CEquipo::kSinManager);
}

// Selects a manager and shows his name and number. It draws no offers and leaves his club alone;
// the caller sees to the offers.
void KLBWinSeleccionPro::MostrarManager(int i)
{
    CListaManagers* managers = ManagersPro();
    if (!managers || i < 0 || i >= managers->GetNum())
        return;
    m_nSeleccionado = static_cast<uint32_t>(i);
    m_CampoNombre.SetText((*managers)[i].m_szNombre);
    m_Caption.SetText(MayusculasAnsi((*managers)[i].m_szNombre).c_str());
    PonerEtiquetaJugador(i + 1);
    ManagerActualPro(static_cast<uint32_t>(i));
}

namespace {

// The fans' and the board's confidence in a new manager, as his record starts (CManager::Iniciar).
constexpr int32_t kConfianzaNuevoManager = 50;

}  // namespace

// Gives both confidences their starting value for those who have changed club on this screen.
// Someone who opened it at club 45 and leaves it at 45 keeps his; if he leaves it at 102, both
// become 50. A new manager had no club noted, so he gets 50 as well.
void KLBWinSeleccionPro::ConfianzasClubNuevo()
{
    CListaManagers* managers = ManagersPro();
    if (!managers)
        return;
    for (int k = 0; k < managers->GetNum() && k < kNumFilas; ++k) {
        CManager& m = (*managers)[k];
        if (EquipoPro(m.m_nEquipo) && m.m_nEquipo != m_anClubAlAbrir[k]) {
            m.m_nConfianzaDirectiva = kConfianzaNuevoManager;
            m.m_nConfianzaPublico = kConfianzaNuevoManager;
        }
    }
}

// Ends the screen, from the button or from an accepted offer. The order matters: the list is cut
// first so that the later steps see only the managers who were taken, and the renewals come before
// EndModal because their dialog has this screen as its parent.
void KLBWinSeleccionPro::PulsarAceptar(CRORIridow*)
{
    // With eight entries and one manager taken, one entry is left. In the later form m_nTomados
    // already counts the existing managers, so they are kept.
    if (CListaManagers* managers = ManagersPro())
        managers->SetSize(m_nTomados);
    // An online game's managers are the server's to change.
    if (!SesionSeleccionOnline())
        ConfianzasClubNuevo();
    if (m_bPosterior)
        OfrecerRenovaciones();
    if (CSesionSeleccion* sesion = SesionSeleccionOnline())
        sesion->PedirEntrarEnTemporada();
    EndModal(kResultadoContinuar);
}

// Opens the contract dialog for each manager who is still his club's coach and has no years left.
// Someone who has just signed for a year or more is passed over. Without coach mode or a contract
// dialog nothing is offered.
void KLBWinSeleccionPro::OfrecerRenovaciones()
{
    CListaManagers* managers = ManagersPro();
    if (!managers || !OpcionPro(OPCION_MODO_ENTRENADOR) || !EnlaceSeleccion().m_pContratoEntrenador)
        return;
    for (int k = 0; k < managers->GetNum(); ++k) {
        CManager& m = (*managers)[k];
        CEntrenador* entrenador = m.m_pEntrenador;
        CEquipo* club = EquipoPro(m.m_nEquipo);
        if (!entrenador || !club || club->m_pEntrenador != entrenador || entrenador->m_Contrato.m_nAnosRestantes != 0)
            continue;
        // Signed, the new terms replace the old; refused, the club takes a coach from the market
        // and he is left to look for a job.
        ManagerActualPro(static_cast<uint32_t>(k));
        EnlaceSeleccion().m_pContratoEntrenador(this, club, entrenador, kContratoRenovacion);
    }
}

// Picks an existing manager so that he can look for another club. Clicks are ignored in the first
// form of the screen and for a manager tied by his contract.
void KLBWinSeleccionPro::PulsarFilaManager(CRORIridow* control)
{
    CListaManagers* managers = ManagersPro();
    const int i = static_cast<int>(control->GetId() - kIdFila);
    if (!m_bPosterior || !managers || i < 0 || i >= kNumFilas || m_abVinculado[i])
        return;
    // A selected manager who has lost his club must find one before another can be picked, so that
    // two are not left without a club at once.
    if (m_nSeleccionado != kNinguno && static_cast<int>(m_nSeleccionado) < managers->GetNum() &&
        !(*managers)[static_cast<int>(m_nSeleccionado)].TieneEquipo())
        return;
    if (i >= managers->GetNum())
        return;
    ManagerActualPro(static_cast<uint32_t>(i));
    m_nSeleccionado = static_cast<uint32_t>(i);
    CManager& m = (*managers)[i];
    m_CampoNombre.SetText(m.m_szNombre);
    m_CampoNombre.Enable(false);
    m_Caption.SetText(MayusculasAnsi(m.m_szNombre).c_str());
    PonerEtiquetaJugador(i + 1);
    // In coach mode he keeps his club while he looks at the offers: only a contract he signs
    // moves him.
    if (!ConservaClubHastaFirmar(i, 0)) {
        // When no contract protects his post, the click itself makes him leave. The club is looked
        // up before his id is cleared, and its former coach is then put back. Going on stays
        // closed until he has a club again.
        if (CEquipo* e = EquipoPro(m.m_nEquipo))
            e->SetIndiceManager(CEquipo::kSinManager);
        m_aAnteriores[i].Restaurar();
        m.m_nEquipo = CManager::kSinEquipo;
        BotonNavegacion(kBotonSeguir).Enable(false);
        if (m_BotonBorrar.IsCreated())
            m_BotonBorrar.Enable(false);
    }
    GenerarOfertas(false);
}

// Adds an entry at the end of the list and asks for its name. It is refused while the selected
// manager has no club.
void KLBWinSeleccionPro::PulsarNuevoJugador(CRORIridow*)
{
    CListaManagers* managers = ManagersPro();
    if (!managers)
        return;
    if (m_nSeleccionado != kNinguno && static_cast<int>(m_nSeleccionado) < managers->GetNum() &&
        !(*managers)[static_cast<int>(m_nSeleccionado)].TieneEquipo())
        return;
    // The screen has eight rows: a ninth manager has none to be shown in.
    if (managers->GetNum() >= kNumFilas)
        return;
    // With nobody selected, PulsarOferta will use m_nTomados, which is set below to the new entry.
    m_nSeleccionado = kNinguno;
    m_CampoNombre.SetText("");
    m_CampoNombre.Enable(true);
    m_CampoNombre.SetExtra(0);
    m_CampoNombre.SetKeyboardFocus();
    m_Caption.SetText("");
    m_bNombrando = 1;
    // Taken before the list grows: with 3 managers it becomes 3, the index of the new entry, the
    // label says player 4 and the list gets 4 entries. If the screen ended without a club for him,
    // PulsarAceptar would cut the entry off again.
    m_nTomados = managers->GetNum();
    PonerEtiquetaJugador(m_nTomados + 1);
    managers->SetSize(managers->GetNum() + 1);
    GenerarOfertas(false);
    m_aFilas[m_nTomados].Enable(true);
    m_aNumeros[m_nTomados].Enable(true);
    m_aFilas[m_nTomados].Invalidate();
    m_aNumeros[m_nTomados].Invalidate();
    BotonNavegacion(kBotonSeguir).Enable(false);
    if (m_BotonNuevo.IsCreated())
        m_BotonNuevo.Enable(false);
}

// Takes back one entry in the first form of the screen. With free entries left, it is the last one
// taken if the name field is empty, or the current one if a name is typed. With every entry taken,
// it is the last. For example, three taken and an empty field clear the third and leave m_nTomados
// at 2.
void KLBWinSeleccionPro::PulsarBorrar(CRORIridow*)
{
    CListaManagers* managers = ManagersPro();
    if (!managers)
        return;
    const int largo = managers->GetNum();
    bool primerCaso = false;
    bool sinRedibujar = false;
    if (m_nTomados < largo) {
        primerCaso = true;
        if (!m_CampoNombre.GetText()[0] && m_nTomados > 0)
            --m_nTomados;
        else
            sinRedibujar = true;  // nothing taken yet, or a name typed
    } else {
        m_nTomados = largo > 0 ? largo - 1 : 0;
    }
    // Also covers an empty list, where both values are 0.
    if (m_nTomados >= largo || m_nTomados >= kNumFilas)
        return;
    CManager& e = (*managers)[m_nTomados];
    e.m_szNombre[0] = 0;
    if (CEquipo* club = EquipoPro(e.m_nEquipo)) {
        // The session is told with the club's id, so this comes before the id is cleared.
        if (CSesionSeleccion* sesion = SesionSeleccionOnline())
            sesion->BorrarJugador(e.m_nEquipo, 2);
        club->SetIndiceManager(CEquipo::kSinManager);
        e.m_nEquipo = CManager::kSinEquipo;
    }
    if (e.m_pEntrenador) {
        // The coach table owns the created coaches, so he is removed there by his id and not
        // deleted here. The id is read before the manager's pointer is cleared.
        if (CContextoJuego::m_pListaEntrenadores)
            CContextoJuego::m_pListaEntrenadores->QuitarCreado(e.m_pEntrenador->m_nId);
        e.m_pEntrenador = nullptr;
    }
    // The club has lost its manager, so the coach he replaced returns to it.
    m_aAnteriores[m_nTomados].Restaurar();
    m_abVinculado[m_nTomados] = 0;
    m_aFilas[m_nTomados].SetColorFG(CColor(kColorFila));
    m_aFilas[m_nTomados].Invalidate();
    m_aNumeros[m_nTomados].Invalidate();
    m_CampoNombre.SetText("");
    PonerEtiquetaJugador(m_nTomados + 1);
    // The last row has index 7 and no row below it to redraw.
    if (m_nTomados < 7) {
        m_aFilas[m_nTomados + 1].Invalidate();
        m_aNumeros[m_nTomados + 1].Invalidate();
    }
    if (m_nTomados == 0) {
        if (m_BotonBorrar.IsCreated())
            m_BotonBorrar.Enable(false);
        BotonNavegacion(kBotonSeguir).Enable(false);
    }
    // The offers stay as they are if only a typed name was cleared or nothing had been taken.
    if (!(primerCaso && sinRedibujar))
        GenerarOfertas(false);
    m_Caption.SetText("");
}

// Opens the contract dialog for the manager whose index Init stored in the button. Without a club
// there is no contract to show. The result is not used, so nothing on this screen changes.
void KLBWinSeleccionPro::PulsarOpcManager(CRORIridow* control)
{
    CListaManagers* managers = ManagersPro();
    const int i = static_cast<int>(control->GetData());
    if (!managers || i < 0 || i >= managers->GetNum())
        return;
    CManager& m = (*managers)[i];
    CEquipo* club = EquipoPro(m.m_nEquipo);
    if (!club)
        return;
    ManagerActualPro(static_cast<uint32_t>(i));
    if (EnlaceSeleccion().m_pContratoEntrenador)
        EnlaceSeleccion().m_pContratoEntrenador(this, club, m.m_pEntrenador, 6);
}

void KLBWinSeleccionPro::PulsarNumeroManager(CRORIridow* control)
{
    CListaManagers* managers = ManagersPro();
    const int i = static_cast<int>(control->GetId() - kIdNumero);
    // The entry at m_nTomados is let through too, provided it has a name.
    if (!managers || i < 0 || i > m_nTomados || i >= managers->GetNum() || !(*managers)[i].m_szNombre[0])
        return;
    // The name field is disabled while the history is on show. The inner block destroys that
    // window before the field is enabled again.
    m_CampoNombre.Enable(false);
    {
        CVentanaHistorialManager historial;
        historial.Crear(this, (*managers)[i], !m_bPosterior);
    }
    m_CampoNombre.Enable(true);
}

// Shows the details of the club under the pointer; SalirOferta clears them. An empty row leaves
// the panel as it is.
void KLBWinSeleccionPro::EntrarOferta(CRORIridow* control)
{
    auto* fila = dynamic_cast<CFilaOferta*>(control);
    CEquipo* e = fila ? EquipoPro(fila->GetEquipo()) : nullptr;
    if (!e)
        return;
    m_NombreClub.SetText(e->GetNombre());
    m_Estadio.SetText(e->GetNombreEstadio());
    // The capacity's thousands are grouped as the language writes them (3,600 in English).
    CStrBase aforo;
    char cifra[kTamTexto];
    // The number is copied into a local buffer, and the separators are then set from that copy.
    std::snprintf(cifra, sizeof cifra, "%s", static_cast<const char*>(aforo.FormatNumber(e->GetAforoUtil())));
    m_Aforo.SetText(SeparadoresIdioma(cifra));
    // The budget as the club's finances write it, in millions when the whole amount is wider than its box.
    char dinero[kTamTexto];
    // The width is measured in helncb12, the face Init gives this control. If one changes, the
    // other has to follow, or the choice between the whole amount and millions would be made for
    // the wrong width.
    m_Presupuesto.SetText(
        TextoDinero(dinero, e->m_dPresupuesto, GFXGetFontInfo("helncb12"), m_Presupuesto.Width()));
    m_Escudo.FreeImage();
    if (CGFXSurface* escudo = e->GetEscudoMini(); escudo && !escudo->IsEmpty()) {
        const int w = escudo->Width(), h = escudo->Height();
        // Centred on (72, 458) with whole-number halves: a badge 51 wide runs from 47 to 98. The
        // right edge is the left one plus the width, so an odd size loses no point.
        m_Escudo.Move(CRectangulo(72 - w / 2, 458 - h / 2, 72 - w / 2 + w, 458 - h / 2 + h));
        m_Escudo.SetImage(escudo, 0);
    }
    m_Escudo.Invalidate();
}

void KLBWinSeleccionPro::SalirOferta(CRORIridow*)
{
    m_NombreClub.SetText("");
    m_Estadio.SetText("");
    m_Aforo.SetText("");
    m_Presupuesto.SetText("");
    m_Escudo.FreeImage();
    m_Escudo.Invalidate();
}

// In an online game, follows what other users choose. It acts only once the answer to the last
// request has arrived, and then asks again, so the next tick has newer data to use.
void KLBWinSeleccionPro::GFXEvTimer(uint32_t id, uint32_t cuenta)
{
    if (id == kTimerOnline)
        if (CSesionSeleccion* sesion = SesionSeleccionOnline())
            if (sesion->TieneInfoSeleccionEquipo()) {
                for (CFilaOferta& o : m_aOfertas) {
                    const uint32_t club = o.GetEquipo();
                    // An offer is dropped if the session gives its club a state other than 0 or
                    // finds a user for it.
                    if (club && (sesion->EstadoEquipoSeleccion(club) != 0 || sesion->BuscarUsuario(club))) {
                        o.SetData(0);
                        o.Enable(false);
                        o.Invalidate();
                    }
                }
                GenerarOfertas(true);
                sesion->PedirInfoSeleccionEquipo();
            }
    // The base class gets every tick, including this screen's own.
    CKlbGFXDialog::GFXEvTimer(id, cuenta);
}

void KLBWinSeleccionPro::PaintWindow(CGFXDrawContext& dc)
{
    // The base paints first, so that the headings and labels lie on top of it.
    CKlbGFXDialog::PaintWindow(dc);
    dc.SetFont("helncb12");
    dc.SetColorFG(CColor(0xD6F6FF));
    dc.Text(CRectangulo(69, 111, 216, 128), tx_klbwinseleccionpro::TX_SELEC_TEXTO_8, GFX_TXT_IZQUIERDA);
    dc.Text(CRectangulo(216, 111, 358, 128), tx_MIXED::TX_EQUIPO, GFX_TXT_IZQUIERDA);
    dc.Text(CRectangulo(358, 111, 456, 128), tx_MIXED::TX_DIVISION, GFX_TXT_IZQUIERDA);
    dc.Text(CRectangulo(456, 111, 557, 128), tx_klbwinseleccionpro::TX_SELEC_TEXTO_11, GFX_TXT_IZQUIERDA);
    // The club labels reach up to their values at x 162, so that the longest one is not cut.
    // Black where the background is light under them, else white.
    const struct {
        int y;
        const char* texto;
    } etiquetas[] = {{515, tx_MIXED::TX_ESTADIO},
                     {535, tx_klbwinseleccionpro::TX_AFOROESTADIO},
                     {555, tx_klbwinseleccionpro::TX_PRESUPUESTOINICIAL}};
    // The labels share their heights, 515, 535 and 555, with the three value controls made in
    // Init; a line that moves has to move in both places.
    for (const auto& e : etiquetas) {
        const CRectangulo rc(60, e.y, kFinEtiquetaClub, e.y + 13);
        dc.SetColorFG(dc.ColorLegible(rc, CColor(0, 0, 0)));
        dc.Text(rc, e.texto, GFX_TXT_IZQUIERDA);
    }
}
