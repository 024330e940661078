// The set-piece takers screen: the squad as candidates, five ordered places per kind of set piece.
#include "screens/club/squad/klbwintiradores.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "competitions/competicion.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listacompeticiones.h"
#include "core/opciones.h"
#include "core/paises.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwintiradores.h"

namespace {

// The block entries send a run of consecutive control ids to one handler; OnTipo, OnFila and
// OnPuesto subtract the block's first id to get the index, so the ids given out in Init must stay
// consecutive. The zero entry ends the table.
const GFXW_MSGMAP_ENTRY kMapaTiradores[] = {
    GFXW_CLICKS(KLBWinTiradores::kIdTipo, KLBWinTiradores::kIdTipo + 5, KLBWinTiradores::OnTipo),
    GFXW_CLICKS(KLBWinTiradores::kIdFila, KLBWinTiradores::kIdFila + 25, KLBWinTiradores::OnFila),
    GFXW_CLICKS(KLBWinTiradores::kIdPuesto, KLBWinTiradores::kIdPuesto + 5, KLBWinTiradores::OnPuesto),
    GFXW_CLICK(KLBWinTiradores::kIdAnadir, KLBWinTiradores::OnAnadir),
    GFXW_CLICK(KLBWinTiradores::kIdQuitar, KLBWinTiradores::OnQuitar),
    GFXW_CLICK(KLBWinTiradores::kIdSubir, KLBWinTiradores::OnSubir),
    GFXW_CLICK(KLBWinTiradores::kIdBajar, KLBWinTiradores::OnBajar),
    GFXW_CLICK(KLBWinTiradores::kIdAutomatico, KLBWinTiradores::OnAutomatico),
    GFXW_CLICKS(KLBWinTiradores::kIdParametros, KLBWinTiradores::kIdCalificacion, KLBWinTiradores::OnVistaFilas),
    GFXW_SCROLL(KLBWinTiradores::kIdScroll, KLBWinTiradores::OnScroll),
    {0, 0, 0, nullptr},
};

// The row and place pictures, in the screen's frame order.
constexpr const char* kMarcosTiradores[] = {
    "graficos\\tiradores\\linea_up_a_on.bmp",       "graficos\\tiradores\\linea_up_a_off.bmp",
    "graficos\\tiradores\\linea_up_a_alpha.bmp",    "graficos\\tiradores\\linea_up_gris.bmp",
    "graficos\\tiradores\\linea_center_a_on.bmp",   "graficos\\tiradores\\linea_center_a_off.bmp",
    "graficos\\tiradores\\linea_center_gris.bmp",   "graficos\\tiradores\\linea_down_a_on.bmp",
    "graficos\\tiradores\\linea_down_a_off.bmp",    "graficos\\tiradores\\linea_down_a_alpha.bmp",
    "graficos\\tiradores\\linea_down_gris.bmp",     "graficos\\tiradores\\linea_up_b_off.bmp",
    "graficos\\tiradores\\linea_up_b_on.bmp",       "graficos\\tiradores\\linea_up_b_alpha.bmp",
    "graficos\\tiradores\\linea_center_b_off.bmp",  "graficos\\tiradores\\linea_center_b_on.bmp",
    "graficos\\tiradores\\linea_down_b_off.bmp",    "graficos\\tiradores\\linea_down_b_on.bmp",
    "graficos\\tiradores\\linea_down_b_alpha.bmp",
};

// A player's skill at a kind of set piece (penalties, left and right free kicks, left and right
// corners), as the kind's list column reads it.
int HabilidadTirador(const CJugador& j, int tipo)
{
    // The kind numbers are also the first index into the team's m_aMejores and into the captions
    // of TX_MODO, so a change of order here must be made there too. Any value outside 0 to 3 reads
    // the right corner skill.
    switch (tipo) {
    case 0: return j.m_nPenaltis;
    case 1: return j.m_nFaltaIzq;
    case 2: return j.m_nFaltaDer;
    case 3: return j.m_nCornerIzq;
    default: return j.m_nCornerDer;
    }
}

// A click on row i of `filas`: checks it and unchecks the one checked before (`marcada`, -1 for none);
// a click on the checked row unchecks it.
template <class F>
void AlternarMarca(F* filas, int& marcada, int i)
{
    // `marcada` is a reference, so the caller's m_nFila or m_nPuesto changes with the checks. With
    // row 2 checked, a click on row 4 unchecks 2, checks 4 and leaves 4; a second click on row 4
    // leaves -1.
    if (marcada == i) {
        filas[i].SetCheck(0);
        marcada = -1;
        return;
    }
    if (marcada >= 0)
        filas[marcada].SetCheck(0);
    filas[i].SetCheck(1);
    marcada = i;
}

}  // namespace

const GFXW_MSGMAP KLBWinTiradores::gfxwMsgMap = {&CKlbGFXDialogListas::gfxwMsgMap, kMapaTiradores};

// ---- a taker place -----------------------------------------------------------------------------

void CFilaTirador::PaintWindow(CGFXDrawContext& dc)
{
    // State 4 stands for a disabled place and wins over the check. The states 0 and 2 are also the
    // picture slots of the unchecked and checked place.
    const int estado = !IsEnabled() ? 4 : GetCheck() ? 2 : 0;
    // Places get no picture of their own for state 4, so a disabled one takes picture 0 and is
    // drawn through DrawBitmapEx instead. A mask is used only where one was set: the first and
    // last places have rounded-end masks, the middle ones none.
    CGFXSurface* imagen = GetImage(estado == 4 ? 0 : estado);
    if (imagen) {
        CGFXSurface* mascara = GetImageMask(estado == 4 ? 0 : estado);
        if (estado == 4)
            dc.DrawBitmapEx(*imagen, 0, 0, 0, 0, 0, 100);
        else if (mascara)
            dc.DrawMix(*imagen, *mascara, 0, 0);
        else
            dc.DrawBitmap(*imagen, 0, 0);
    }
    const CJugador* j = GetJugador();
    // An empty place ends here with just its background.
    if (!j)
        return;
    const int alto = Height();
    char dorsal[8];
    std::snprintf(dorsal, sizeof dorsal, "%u", static_cast<unsigned>(j->m_nDorsal));
    dc.SetFont("helneb10");
    dc.SetColorFG(CColor(0, 0, 0));
    dc.Text(CRectangulo(5, 0, 30, alto), dorsal, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    // The flag appears only for a player who counts as a foreigner in the club's competition;
    // without a competition or a country list no place shows one.
    if (m_pCompeticion && j->EsExtranjero(m_pCompeticion) && CContextoJuego::m_pListaPaises)
        if (CGFXSurface* bandera = CContextoJuego::m_pListaPaises->GetBanderaMini(j->m_nNacionalidad))
            if (!bandera->IsEmpty())
                dc.DrawBitmap(*bandera, 33, 4);
    dc.SetFont("helncb12");
    dc.Text(CRectangulo(53, 0, Width(), alto), j->GetNombre(), GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
}

// ---- the screen --------------------------------------------------------------------------------

KLBWinTiradores::~KLBWinTiradores()
{
    // The destructor body runs before the members are destroyed, so the scroll bar, places and
    // rows are closed here while the dialog they belong to still exists.
    CerrarControles(m_Scroll, m_aPuestos, m_aFilas);
    Close();
}

void KLBWinTiradores::OrdenarPorTipo(CJugador** jugadores, int n, int tipo)
{
    // The stable sort keeps players of equal skill in the order they came in: skills 70, 85, 70
    // give the second player, then the first, then the third. The comparison must stay strict, as
    // the sort requires.
    std::stable_sort(jugadores, jugadores + n, [tipo](const CJugador* a, const CJugador* b) {
        return HabilidadTirador(*a, tipo) > HabilidadTirador(*b, tipo);
    });
}

int KLBWinTiradores::Init(CRORIridow* padre, CEquipo* equipo, int)
{
    const int creado = CrearDialogo(padre, kIdPantalla, equipo);
    // Without a team the dialog is still created and its result returned, but it gets no controls;
    // the handlers therefore check GetEquipo before they use the team.
    if (!creado || !equipo)
        return creado;
    m_pCompeticion = CompeticionDelClub(equipo);
    m_pszAyuda = "ayuda\\tiradores.htm";
    Titulo().PonerTexto(tx_klbwintiradores::TX_SELECCIONARTIRADORES);
    const int prof = GFXGetDepth();
    CargarImagenes(m_aMarcos, kMarcosTiradores, {kArribaAlfa, kAbajoAlfa, kPuestoArribaAlfa, kPuestoAbajoAlfa});

    // The candidates: every squad player in a list of the standard player rows.
    AnadirPestanas(185, 66);
    AnadirLista(24, 80, 15, 0, 0);
    AnadirListaAPestanas(0, 0);
    const int jugadores = equipo->m_aPlantilla.GetNum();
    // Only this many row controls exist, while the list itself holds the whole squad; every loop
    // over m_aFilas must stop at m_nFilas.
    m_nFilas = std::min(jugadores, static_cast<int>(kMaxFilas));
    for (int j = 0; j < m_nFilas; ++j) {
        CGFXButtonJugador& f = m_aFilas[j];
        // Rows are 17 pixels high on an 18 pixel step, so one pixel separates them: row 3 runs
        // from 152 to 169.
        const int y = 98 + 18 * j;
        if (!f.Create(this, CRectangulo(24, y, 24 + 378, y + 17), "", 0x800, kIdFila + static_cast<uint32_t>(j)))
            continue;
        f.SetFont("helneb9", false);
        // With a single player the row counts as the first and not as the last, so it takes the
        // top picture.
        const bool primera = j == 0, ultima = j == m_nFilas - 1 && j > 0;
        const int on = primera ? kArribaOn : ultima ? kAbajoOn : kCentroOn;
        const int off = primera ? kArribaOff : ultima ? kAbajoOff : kCentroOff;
        const int gris = primera ? kArribaGris : ultima ? kAbajoGris : kCentroGris;
        CGFXSurface* alfa = primera ? SiHay(m_aMarcos[kArribaAlfa]) : ultima ? SiHay(m_aMarcos[kAbajoAlfa]) : nullptr;
        PonerImagenesBoton(f, m_aMarcos[off], alfa, m_aMarcos[on], alfa);
        // Slot 4 holds the grey picture for a disabled row, which is how RefrescarFilas marks a
        // player who is already a taker.
        if (!m_aMarcos[gris].IsEmpty())
            f.SetImage(&m_aMarcos[gris], nullptr, 4);
        f.m_bColores = 1;
        f.PonerLista(GetLista(0));
        AnadirColumna(&f, 0);
    }
    // All the squad goes into the list, beyond the rows on screen too, so that scrolling can bring
    // the others into the same row controls.
    for (int j = 0; j < jugadores; ++j)
        AnadirFila(equipo->m_aPlantilla[j], 0);
    RefrescarLista(0);
    // The bar is created only when the squad is longer than the rows, which is why OnScroll first
    // asks whether it exists. Its range is the squad and its page the visible rows.
    if (jugadores > m_nFilas) {
        m_Scroll.Crear(this, CRectangulo(407, 98, 421, 98 + 18 * m_nFilas), kIdScroll);
        m_Scroll.SetRangeStep(jugadores, m_nFilas, 1, m_nFilas, false);
        m_Scroll.SetPos(0, false);
    }

    // The five places of the kind shown.
    m_TituloTipo.Create(this, CRectangulo(487, 144, 487 + 132, 144 + 13), "", 0x800, 0, CColor(152, 212, 237));
    m_TituloTipo.SetFont("helneb10", false);
    for (int i = 0; i < kNumPuestos; ++i) {
        CFilaTirador& p = m_aPuestos[i];
        const int y = 160 + 18 * i;
        if (!p.Create(this, CRectangulo(482, y, 482 + 149, y + 17), "", 0x800, kIdPuesto + static_cast<uint32_t>(i)))
            continue;
        p.m_pCompeticion = m_pCompeticion;
        const bool primera = i == 0, ultima = i == kNumPuestos - 1;
        const int off = primera ? kPuestoArribaOff : ultima ? kPuestoAbajoOff : kPuestoCentroOff;
        const int on = primera ? kPuestoArribaOn : ultima ? kPuestoAbajoOn : kPuestoCentroOn;
        CGFXSurface* alfa =
            primera ? SiHay(m_aMarcos[kPuestoArribaAlfa]) : ultima ? SiHay(m_aMarcos[kPuestoAbajoAlfa]) : nullptr;
        PonerImagenesBoton(p, m_aMarcos[off], alfa, m_aMarcos[on], alfa);
    }

    // The arrows.
    struct SFlecha {
        CBotonImagen* boton;
        CGFXSurface* on;
        CGFXSurface* off;
        const char* ruta;
        uint32_t id;
        CRectangulo rc;
    };
    const SFlecha flechas[] = {
        {&m_Anadir, &m_AnadirOn, &m_AnadirOff, "Graficos\\botones\\Flechas\\fle_der", kIdAnadir,
         CRectangulo(449, 135, 480, 166)},
        {&m_Quitar, &m_QuitarOn, &m_QuitarOff, "graficos\\tiradores\\cruz", kIdQuitar, CRectangulo(501, 253, 529, 277)},
        {&m_Subir, &m_SubirOn, &m_SubirOff, "Graficos\\botones\\Flechas\\fle_up", kIdSubir, CRectangulo(547, 251, 577, 277)},
        {&m_Bajar, &m_BajarOn, &m_BajarOff, "Graficos\\botones\\Flechas\\fle_down", kIdBajar,
         CRectangulo(575, 251, 605, 277)},
    };
    // Each path is a stem: "graficos\\tiradores\\cruz" loads cruz_on.bmp and cruz_off.bmp. The off
    // picture must be loaded before the button is created, because EnImagen fits the button's
    // rectangle to it.
    for (const SFlecha& f : flechas) {
        f.on->Create((std::string(f.ruta) + "_on.bmp").c_str(), 0, -1, prof);
        f.off->Create((std::string(f.ruta) + "_off.bmp").c_str(), 0, -1, prof);
        f.boton->Crear(this, EnImagen(f.rc, *f.off), "", 0x800, f.id);
        if (!f.off->IsEmpty())
            f.boton->SetImage(f.off, nullptr, 0);
        if (!f.on->IsEmpty())
            f.boton->SetImage(f.on, nullptr, 2);
    }

    // The kind buttons, the automatic choice and the rows' values.
    m_Bot.Cargar("Graficos\\botones\\General\\bot");
    // The plate is wider than these buttons: narrowed to them, its right border shows.
    constexpr int kAnchoBoton = 95;
    m_Bot.Estrechar(kAnchoBoton);
    const CColor blanco(255, 255, 255);
    // Each button no larger than its picture, its caption centred on it (in boxes ten pixels taller
    // than the pictures the captions sat on their lower edges).
    for (int k = 0; k < kNumTipos; ++k) {
        CBotonCasilla& b = m_aTipos[k];
        const int y = 291 + 34 * k;
        // The plate has to be loaded and narrowed before this point, since its off picture sets
        // the button's size.
        b.Crear(this, EnImagen(CRectangulo(476, y, 476 + kAnchoBoton, y + 34), m_Bot.m_Off), tx_MIXED::TX_MODO[k], 0x20800,
                kIdTipo + static_cast<uint32_t>(k), blanco);
        m_Bot.PonerOVaciar(b);
        // The longer languages' kinds take a narrower face, two pixels clear of each end.
        b.SetFont(GFXFuenteQueCabe({"helncb12", "helncb10", "helncr10"}, tx_MIXED::TX_MODO[k], b.Width() - 4), false);
    }
    m_Automatico.Crear(this, EnImagen(CRectangulo(572, 291, 572 + kAnchoBoton, 291 + 34), m_Bot.m_Off), tx_MIXED::TX_AUTOMATIC,
                       0x800, kIdAutomatico, blanco);
    m_Automatico.SetFont("helncb12", false);
    m_Bot.PonerOVaciar(m_Automatico);
    m_Vista.Crear(this, CRectangulo(423, 481, 423 + kAnchoBoton, 481 + 34), CRectangulo(423, 515, 423 + kAnchoBoton, 515 + 34),
                  kIdParametros, kIdCalificacion);

    m_Cabeceras.Crear(this, equipo);
    // This comes last because it touches the kind buttons, the title, the rows, the places and the
    // arrows, which must all have been created by then.
    PonerTipo(0);
    return creado;
}

void KLBWinTiradores::PonerTipo(int tipo)
{
    // The kind is stored first because RecargarPuestos and RefrescarFilas read m_nTipo to pick the
    // team's list.
    m_nTipo = tipo;
    for (int k = 0; k < kNumTipos; ++k)
        m_aTipos[k].SetCheck(k == tipo ? 1 : 0);
    m_TituloTipo.SetText(tx_MIXED::TX_MODO[tipo]);
    // The row must be unchecked as well as forgotten: RefrescarFilas rebuilds m_nFila from the
    // checks and would select it again.
    if (m_nFila >= 0)
        m_aFilas[m_nFila].SetCheck(0);
    m_nFila = -1;
    RecargarPuestos();
}

void KLBWinTiradores::RecargarPuestos()
{
    // The selection belongs to a place, not to a player, so it is dropped before the places
    // receive other players.
    if (m_nPuesto >= 0)
        m_aPuestos[m_nPuesto].SetCheck(0);
    m_nPuesto = -1;
    for (int i = 0; i < kNumPuestos; ++i) {
        CJugador* j = GetEquipo() ? GetEquipo()->m_aMejores[m_nTipo][i] : nullptr;
        m_aPuestos[i].PonerJugador(j);
        // An empty place is disabled, which also selects its disabled look in PaintWindow.
        m_aPuestos[i].Enable(j != nullptr, false);
        m_aPuestos[i].Invalidate();
    }
    // All four arrows go off because no place is selected any more; RefrescarFilas then switches
    // the add arrow back on if a row is still checked and a place is free. The order of the two
    // steps matters.
    for (CBotonImagen* b : {&m_Anadir, &m_Quitar, &m_Subir, &m_Bajar})
        b->Enable(false);
    RefrescarFilas();
}

void KLBWinTiradores::RefrescarFilas()
{
    // The selected row is worked out again from the rows' own checks, so callers that want none
    // must uncheck the row first.
    m_nFila = -1;
    for (int j = 0; j < m_nFilas; ++j) {
        CGFXButtonJugador& f = m_aFilas[j];
        const CJugador* jugador = f.GetJugador();
        bool tirador = false;
        // The test for a player keeps a row without one from matching an empty place, as both
        // would be null.
        for (int i = 0; i < kNumPuestos && jugador && GetEquipo(); ++i)
            tirador = tirador || GetEquipo()->m_aMejores[m_nTipo][i] == jugador;
        // A taker's row loses its check before the check is read below, so it can't end up as
        // m_nFila. Being disabled as well, the same player isn't offered twice for one kind.
        if (tirador && f.GetCheck())
            f.SetCheck(0, false);
        f.Enable(!tirador, false);
        if (f.GetCheck())
            m_nFila = j;
        f.Invalidate();
    }
    ActualizarAnadir();
}

bool KLBWinTiradores::HayPuestoLibre() const
{
    // Looking at the last place is enough because the places are filled from the top without gaps:
    // adding takes the first free one, removing closes the hole, and the automatic choice puts its
    // nulls at the end.
    return GetEquipo() && GetEquipo()->m_aMejores[m_nTipo][kNumPuestos - 1] == nullptr;
}

void KLBWinTiradores::ActualizarAnadir()
{
    m_Anadir.Enable(m_nFila >= 0 && HayPuestoLibre());
}

void KLBWinTiradores::ActualizarFlechas()
{
    const bool hay = m_nPuesto >= 0;
    m_Quitar.Enable(hay);
    m_Subir.Enable(hay && m_nPuesto > 0);
    // Moving down needs a taker below, otherwise a gap would open. With three takers and the third
    // selected (index 2), place 3 is empty and the arrow stays off.
    m_Bajar.Enable(hay && m_nPuesto < kNumPuestos - 1 && m_aPuestos[m_nPuesto + 1].GetJugador() != nullptr);
}

void KLBWinTiradores::GuardarPuestos()
{
    if (!GetEquipo())
        return;
    // Copies the places shown back to the team, so they must already hold the new order. OnSubir
    // and OnBajar change the places first and save here; OnAnadir and OnQuitar write the team's
    // list directly.
    for (int i = 0; i < kNumPuestos; ++i)
        GetEquipo()->m_aMejores[m_nTipo][i] = m_aPuestos[i].GetJugador();
}

void KLBWinTiradores::OnTipo(CRORIridow* control)
{
    // An id below the block's first wraps in the unsigned subtraction and becomes negative in the
    // cast, so the range test rejects it too.
    const int tipo = static_cast<int>(control->GetId() - kIdTipo);
    if (tipo >= 0 && tipo < kNumTipos)
        PonerTipo(tipo);
}

void KLBWinTiradores::OnFila(CRORIridow* control)
{
    const int j = static_cast<int>(control->GetId() - kIdFila);
    if (j < 0 || j >= m_nFilas || !m_aFilas[j].GetJugador())
        return;
    AlternarMarca(m_aFilas, m_nFila, j);
    ActualizarAnadir();
}

void KLBWinTiradores::OnPuesto(CRORIridow* control)
{
    const int i = static_cast<int>(control->GetId() - kIdPuesto);
    if (i < 0 || i >= kNumPuestos || !m_aPuestos[i].GetJugador())
        return;
    AlternarMarca(m_aPuestos, m_nPuesto, i);
    ActualizarFlechas();
}

void KLBWinTiradores::OnAnadir(CRORIridow*)
{
    if (m_nFila < 0 || !GetEquipo() || !HayPuestoLibre())
        return;
    CJugador* jugador = m_aFilas[m_nFila].GetJugador();
    if (!jugador)
        return;
    // HayPuestoLibre has found the last place empty, so the search stops at a valid index.
    int libre = 0;
    while (libre < kNumPuestos && GetEquipo()->m_aMejores[m_nTipo][libre])
        ++libre;
    GetEquipo()->m_aMejores[m_nTipo][libre] = jugador;
    m_aPuestos[libre].PonerJugador(jugador);
    m_aPuestos[libre].Enable(true, false);
    m_aPuestos[libre].Invalidate();
    // The check is cleared before RefrescarFilas, which then finds no checked row, disables the
    // new taker's row and turns the add arrow off.
    m_aFilas[m_nFila].SetCheck(0, false);
    RefrescarFilas();
    // A selected place may now have a taker below it, so the down arrow can become available.
    ActualizarFlechas();
}

void KLBWinTiradores::OnQuitar(CRORIridow*)
{
    if (m_nPuesto < 0 || !GetEquipo())
        return;
    CJugador** lista = GetEquipo()->m_aMejores[m_nTipo];
    // The takers below move up one place: A, B, C with B removed becomes A, C and three empty
    // places. Clearing the last place finishes the shift when all five were filled.
    for (int i = m_nPuesto; i < kNumPuestos - 1; ++i)
        lista[i] = lista[i + 1];
    lista[kNumPuestos - 1] = nullptr;
    // Places are read again from the team and the selection is dropped. A checked candidate row
    // stays checked and can be added at once to the freed place.
    RecargarPuestos();
}

void KLBWinTiradores::OnSubir(CRORIridow*)
{
    // Covers both no selection (-1) and the first place, which has nothing above it.
    if (m_nPuesto <= 0)
        return;
    CJugador* a = m_aPuestos[m_nPuesto].GetJugador();
    m_aPuestos[m_nPuesto].PonerJugador(m_aPuestos[m_nPuesto - 1].GetJugador());
    m_aPuestos[m_nPuesto - 1].PonerJugador(a);
    m_aPuestos[m_nPuesto].SetCheck(0);
    // The selection follows the player who moved, so repeated clicks carry him further up. From
    // here m_nPuesto + 1 is the place he left.
    --m_nPuesto;
    m_aPuestos[m_nPuesto].SetCheck(1);
    m_aPuestos[m_nPuesto + 1].Invalidate();
    GuardarPuestos();
    ActualizarFlechas();
}

void KLBWinTiradores::OnBajar(CRORIridow*)
{
    // Beyond the last place the index would leave the array, so that test comes before the look at
    // the place below.
    if (m_nPuesto < 0 || m_nPuesto >= kNumPuestos - 1 || !m_aPuestos[m_nPuesto + 1].GetJugador())
        return;
    CJugador* a = m_aPuestos[m_nPuesto].GetJugador();
    m_aPuestos[m_nPuesto].PonerJugador(m_aPuestos[m_nPuesto + 1].GetJugador());
    m_aPuestos[m_nPuesto + 1].PonerJugador(a);
    m_aPuestos[m_nPuesto].SetCheck(0);
    ++m_nPuesto;
    m_aPuestos[m_nPuesto].SetCheck(1);
    // After the step down m_nPuesto - 1 is the place he left; it now shows the other player and
    // must be repainted.
    m_aPuestos[m_nPuesto - 1].Invalidate();
    GuardarPuestos();
    ActualizarFlechas();
}

void KLBWinTiradores::OnAutomatico(CRORIridow*)
{
    if (!GetEquipo())
        return;
    // Sorting works on a copy of the pointers, so the squad's own order is untouched; empty squad
    // slots are skipped because the comparison dereferences each player.
    std::vector<CJugador*> orden;
    for (int j = 0; j < GetEquipo()->m_aPlantilla.GetNum(); ++j)
        if (CJugador* jugador = GetEquipo()->m_aPlantilla[j])
            orden.push_back(jugador);
    OrdenarPorTipo(orden.data(), static_cast<int>(orden.size()), m_nTipo);
    // Replaces the five takers of the kind shown and leaves the other kinds alone. A squad of
    // three fills places 0 to 2 and sets the rest to null, so the gaps stay at the end.
    for (int i = 0; i < kNumPuestos; ++i)
        GetEquipo()->m_aMejores[m_nTipo][i] = i < static_cast<int>(orden.size()) ? orden[static_cast<size_t>(i)] : nullptr;
    if (m_nFila >= 0)
        m_aFilas[m_nFila].SetCheck(0);
    m_nFila = -1;
    RecargarPuestos();
}

void KLBWinTiradores::OnVistaFilas(CRORIridow* control)
{
    // The rows past the squad's are not created: repainting them does nothing.
    m_Vista.Elegir(control, m_aFilas);
}

void KLBWinTiradores::OnScroll(CRORIridow*)
{
    if (!m_Scroll.IsCreated())
        return;
    // The check sits on the row control, which shows another player after the scroll; left on, it
    // would pass the selection to him.
    if (m_nFila >= 0)
        m_aFilas[m_nFila].SetCheck(0, false);
    SeleccionarFila(m_Scroll.GetPos(), 0, false);
    // Which rows are takers depends on the players now shown, so the enabled states are worked out
    // after the list has moved. m_nFila returns to -1 and the add arrow goes off.
    RefrescarFilas();
}
