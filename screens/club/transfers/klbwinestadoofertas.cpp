// The state of offers: the four negotiation rows, OFFER, DETAILS and CANCEL, and the terms popup.
#include "screens/club/transfers/klbwinestadoofertas.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "app/enlacewidgets.h"
#include "app/ventanaimagen.h"
#include "club/ofertas.h"
#include "core/contexto.h"
#include "core/contextopasos.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/negociacion.h"
#include "core/ofertajugador.h"
#include "core/plantillasavisos.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/win/cadenas.h"
#include "screens/club/transfers/verfichajugador.h"
#include "screens/competitions/widgets/filaclasificacion.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwinestadoofertas.h"

namespace {

// Each offer row owns a scroll bar and handles it in its own map, so the four rows can share the
// id 1550 and still scroll apart.
const GFXW_MSGMAP_ENTRY kMapaFilaOferta[] = {
    GFXW_SCROLL(1550, CFilaOfertaEstado::OnScroll),
    {0, 0, 0, nullptr},
};

const GFXW_MSGMAP_ENTRY kMapaDetalles[] = {
    GFXW_SCROLL(1550, CDlgDetallesOferta::OnScroll),
    GFXW_CLICK(900, CDlgDetallesOferta::OnVolver),
    {0, 0, 0, nullptr},
};

// Three blocks of four ids, one id for each slot. Rellenar gives a button its block's base plus
// the slot, and the handlers subtract the base again to find the negotiation.
const GFXW_MSGMAP_ENTRY kMapaEstadoOfertas[] = {
    GFXW_CLICKS(100, 103, KLBWinEstadoOfertas::OnOferta),
    GFXW_CLICKS(150, 153, KLBWinEstadoOfertas::OnDetalles),
    GFXW_CLICKS(200, 203, KLBWinEstadoOfertas::OnCancelar),
    {0, 0, 0, nullptr},
};

// The template text of a notice ("" without templates).
bool TextoAviso(const CNXAviso& aviso, char* texto, int tam)
{
    // Emptied first, so that the buffer itself gives the answer: a notice of type 0, absent
    // templates and an empty template text all return false.
    texto[0] = 0;
    if (aviso.m_nTipo == 0)
        return false;
    if (const CPlantillasAvisos* plantillas = CContextoJuego::m_pPlantillasAvisos)
        plantillas->GetTexto(texto, tam, aviso);
    return texto[0] != 0;
}

// A popup that cannot be created is deleted here and gives 0; a created one is handed to
// EjecutarPopup. The club's id goes along for the state text, 0 when the screen has no club.
int EjecutarDetalles(KLBWinEstadoOfertas* pantalla, CJugador* jugador, const CNegociacion* hilo)
{
    auto* dlg = NuevoObjeto<CDlgDetallesOferta>();
    const uint32_t equipo = pantalla->GetEquipo() ? pantalla->GetEquipo()->m_nId : 0;
    if (!dlg->Crear(pantalla, jugador, hilo, equipo)) {
        delete dlg;
        return 0;
    }
    return CKlbGFXPopup::EjecutarPopup(dlg, pantalla);
}

}  // namespace

const GFXW_MSGMAP CFilaOfertaEstado::gfxwMsgMap = {&CFilaJugador::gfxwMsgMap, kMapaFilaOferta};
const GFXW_MSGMAP CDlgDetallesOferta::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kMapaDetalles};
const GFXW_MSGMAP KLBWinEstadoOfertas::gfxwMsgMap = {&CKlbGFXDialog::gfxwMsgMap, kMapaEstadoOfertas};

// While null, OnDetalles runs the popup through EjecutarDetalles; a function set here is called in
// its place.
int (*KLBWinEstadoOfertas::s_pVerDetalles)(KLBWinEstadoOfertas*, CJugador*, const CNegociacion*) = nullptr;

// ---- an offer row ----------------------------------------------------------------------------

CFilaOfertaEstado::~CFilaOfertaEstado()
{
    CerrarControles(m_Scroll, m_Texto);
}

// Builds the common player row at 476 by 102 and adds the notice text and its scroll bar below the
// player's line. Returns 0 when the base row cannot be created.
int CFilaOfertaEstado::CrearOferta(CRORIridow* padre, int x, int y, CJugador* jugador, uint8_t contrato,
                             const CNegociacion* hilo)
{
    if (!Crear(padre, x, y, jugador, contrato, 476, 102))
        return 0;
    // Kept as a pointer, not copied: the negotiation must outlive the row, because scrolling reads
    // its notices again.
    m_pHilo = hilo;
    // The row's button is held to the top 35 pixels, clear of the scroll bar that starts at y 36
    // and the text at 38.
    m_Boton.Move(CRectangulo(25, 0, 25 + 475, 35), false);
    m_Texto.Create(this, CRectangulo(35, 38, 35 + 414, 38 + 54), "", 0x800, 0, CColor(255, 255, 255));
    m_Texto.SetFont("helncb12", false);
    const int n = hilo ? hilo->m_aAvisos.GetNum() : 0;
    if (jugador && n > 0) {
        m_Scroll.Crear(this, CRectangulo(457, 36, 471, 96), kIdScroll);
        // One position for each notice. With 3 notices the bar starts at position 2, so the last
        // of the list is shown first and the earlier ones are reached by scrolling back.
        m_Scroll.SetRangeStep(n, 1, 1, 1, false);
        m_Scroll.SetPos(n - 1, false);
        MostrarAviso(n - 1);
    } else {
        // Without a player or any notice there is no scroll bar, and the text says that the player
        // has not answered.
        PonerTextoAjustado(&m_Texto, tx_klbwinestadoofertas::TX_JUGADOR_NO_RESPONDE);
    }
    return 1;
}

// An index outside the list, or a notice without text, leaves the box showing what it had.
void CFilaOfertaEstado::MostrarAviso(int i)
{
    if (!m_pHilo || i < 0 || i >= m_pHilo->m_aAvisos.GetNum())
        return;
    const CAvisoFechado& a = m_pHilo->m_aAvisos[i];
    char texto[1024];
    if (!TextoAviso(a.m_Aviso, texto, sizeof texto))
        return;
    // The date in the language's short form, as the latest transfers write theirs.
    char fecha[32];
    a.m_Fecha.FormatearCorto(fecha, sizeof fecha);
    // Large enough for the longest case: 1023 characters of text, 31 of date and the 3 of "() "
    // make 1057.
    char linea[1100];
    std::snprintf(linea, sizeof linea, "(%s) %s", fecha, texto);
    m_Texto.SetText("");
    PonerTextoAjustado(&m_Texto, linea);
    m_Texto.Invalidate();
}

// Empties the row after its offer is cancelled but leaves its window standing, disabled. A row
// without a player returns at once, so a second call does nothing.
void CFilaOfertaEstado::Vaciar()
{
    if (!GetJugador())
        return;
    Poner(nullptr, 0);
    m_Scroll.Close();
    m_Boton.Close();
    m_Texto.SetText("");
    Enable(false);
}

void CFilaOfertaEstado::OnScroll(CRORIridow*)
{
    if (m_Scroll.IsCreated())
        MostrarAviso(m_Scroll.GetPos());
}

// ---- the terms popup -------------------------------------------------------------------------

CDlgDetallesOferta::~CDlgDetallesOferta()
{
    CerrarControles(m_Volver, m_Scroll, m_Estado);
    for (int k = kLineas - 1; k >= 0; --k) {
        m_aTextos[k].Close();
        m_aFechas[k].Close();
    }
    Close();
}

// `hilo` may be null, which gives a popup without notices, and is kept as a pointer for as long as
// the popup lives. `equipo` is the id of the club whose offer the state text is about.
int CDlgDetallesOferta::Crear(CRORIridow* padre, CJugador* jugador, const CNegociacion* hilo, uint32_t equipo)
{
    // The title is made before the window, since PaintWindow draws it straight from this buffer.
    // It stays empty without a player.
    m_szTitulo[0] = 0;
    if (jugador) {
        std::snprintf(m_szTitulo, sizeof m_szTitulo, tx_klbwinestadoofertas::TEXTO_DETALLESDELAOFERTA,
                      jugador->GetNombre());
        // Works in place on the whole title, the player's name included.
        CharUpperA(m_szTitulo);
    }
    if (!Create(padre, CRectangulo(148, 138, 148 + 504, 138 + 323), "", 0, 0, CColor(255, 255, 255)))
        return 0;
    m_pHilo = hilo;
    const int prof = GFXGetDepth();
    m_Fondo.Create("Graficos\\Estado_Ofertas\\fondo.jpg", 0, -1, prof);
    m_Bot.CargarSinMascaras("Graficos\\botones\\General\\bot");
    m_Scroll.Crear(this, CRectangulo(472, 49, 486, 254), kIdScroll);
    // A page is kLineas notices, the number of date and text pairs created below.
    m_Scroll.SetRangeStep(hilo ? hilo->m_aAvisos.GetNum() : 0, kLineas, 1, kLineas, false);
    static const int ys[kLineas] = {49, 90, 131, 172, 213};
    // A date (the language's short form, "28/12/2000") stands whole left of its notice: in the largest
    // font that fits the column for the widest date.
    char fechaAncha[32];
    CNXDate(28, 12, 2000).FormatearCorto(fechaAncha, sizeof fechaAncha);
    const char* fuenteFecha = GFXFuenteQueCabe({"helncb12", "helncb11", "helncb10"}, fechaAncha, 66);
    for (int k = 0; k < kLineas; ++k) {
        m_aFechas[k].Create(this, CRectangulo(8, ys[k], 8 + 66, ys[k] + 38), "", 0x800, 0, CColor(180, 200, 220));
        m_aFechas[k].SetFont(fuenteFecha, false);
        m_aTextos[k].Create(this, CRectangulo(75, ys[k], 75 + 391, ys[k] + 38), "", 0x800, 0, CColor(255, 255, 255));
        m_aTextos[k].SetFont("helncb12", false);
    }
    char estado[512] = "";
    if (jugador)
        TextoEstadoOferta(*jugador, estado, sizeof estado, equipo);
    // The state's box ends short of BACK (at 403), which it ran under.
    m_Estado.Create(this, CRectangulo(12, 280, 398, 280 + 33), "", 0x800, 0, CColor(255, 255, 255));
    // Needs m_Estado created, because the lines are broken to the control's own width.
    MostrarEstado(estado);
    m_Volver.Crear(this, EnImagen(CRectangulo(403, 282, 403 + 95, 282 + 34), m_Bot.m_Off), tx_klbwinestadoofertas::texto_Volver, 0x800,
                   kIdVolver, CColor(255, 255, 255));
    m_Volver.SetFont("helncb12", false);
    m_Bot.Poner(m_Volver);
    // Comes after the loop that creates the labels it fills.
    MostrarAvisos(m_Scroll.GetPos());
    return 1;
}

void CDlgDetallesOferta::MostrarAvisos(int i)
{
    const int n = m_pHilo ? m_pHilo->m_aAvisos.GetNum() : 0;
    for (int k = 0; k < kLineas; ++k) {
        const int a = i + k;
        char texto[1024] = "";
        // The order of the tests counts: without a negotiation `n` is 0, so the index test fails
        // before m_pHilo is used.
        if (a >= 0 && a < n && TextoAviso(m_pHilo->m_aAvisos[a].m_Aviso, texto, sizeof texto)) {
            const CNXDate& f = m_pHilo->m_aAvisos[a].m_Fecha;
            char fecha[32];
            f.FormatearCorto(fecha, sizeof fecha);
            m_aFechas[k].SetText(fecha);
            m_aTextos[k].SetText("");
            PonerTextoAjustado(&m_aTextos[k], texto);
        } else {
            m_aFechas[k].SetText("");
            m_aTextos[k].SetText("");
        }
    }
}

void CDlgDetallesOferta::MostrarEstado(const char* estado)
{
    // The control draws a line as it stands, centred: a state wider than the box lost both its ends
    // ("Weder das Angebot ... ist gültig." in German). It is broken into lines here.
    const std::string texto = estado ? estado : "";
    std::string lineas = texto;
    // The box is 386 pixels wide; both margins and 2 pixels more are taken off to get the room for
    // a line.
    const int ancho = m_Estado.Width() - 2 * m_Estado.GetMargin() - 2;
    // From the largest font to the smallest, stopping at the first that needs no more than two
    // lines. A font that is not there is passed over. If none manages two lines, the last one
    // tried stays, with as many lines as it needs.
    for (const char* nombre : {"helncb12", "helncb11", "helncb10", "helncr10"}) {
        CGFXFontInfo* fuente = GFXGetFontInfo(nombre);
        if (!fuente)
            continue;
        lineas = GFXTextoEnLineas(texto.c_str(), *fuente, ancho);
        m_Estado.SetFont(fuente, false);
        // Counts the breaks, not the lines: one break means two lines.
        if (std::count(lineas.begin(), lineas.end(), '\n') < 2)
            break;
    }
    m_Estado.SetText(lineas.c_str());
}

void CDlgDetallesOferta::OnScroll(CRORIridow*)
{
    MostrarAvisos(m_Scroll.GetPos());
}

void CDlgDetallesOferta::OnVolver(CRORIridow*)
{
    EndModal(900);
}

// The background goes first, as the title and the state's heading are drawn over it. Without the
// picture only the texts are drawn.
void CDlgDetallesOferta::PaintWindow(CGFXDrawContext& dc)
{
    if (!m_Fondo.IsEmpty())
        dc.DrawBitmap(m_Fondo, 0, 0);
    dc.SetFont("helncb12");
    dc.SetColorFG(CColor(255, 255, 255));
    dc.Text(CRectangulo(72, 12, 434, 25), m_szTitulo, GFX_TXT_LLENO);
    dc.SetColorFG(CColor(0xA8, 0xA9, 0x8E));
    dc.Text(CRectangulo(82, 263, 421, 276), tx_klbwinestadoofertas::TEXTO_ESTADOACTUAL, GFX_TXT_LLENO);
}

// ---- the screen ------------------------------------------------------------------------------

KLBWinEstadoOfertas::~KLBWinEstadoOfertas()
{
    for (int s = 0; s < kHuecos; ++s) {
        m_aOferta[s].Close();
        m_aDetalles[s].Close();
        m_aCancelar[s].Close();
        m_aFilas[s].Close();
    }
    CerrarControles(m_Secretario, m_CabeceraClub);
    Close();
}

int KLBWinEstadoOfertas::Init(CRORIridow* padre, CEquipo* equipo, int)
{
    const int creado = CrearDialogoConCabecera(*this, m_CabeceraClub, padre, kIdPantalla, equipo, "ayuda\\estado_de_las_ofertas.htm", tx_klbwinestadoofertas::TEXTO_ESTADODELASOFERTAS);
    if (!creado)
        return 0;
    m_Bot.Cargar("Graficos\\botones\\General\\bot");
    CargarConMascara(m_LineaOn, m_LineaOnAlfa, "Graficos\\Cartera\\linea_on");
    // Rellenar measures its buttons with m_Bot.m_Off and hands the highlight pictures to the rows,
    // so it follows the loading.
    Rellenar();
    return creado;
}

// The one way from a slot to its negotiation. A slot out of range, a club without negotiations and
// a free slot all give null, so callers have a single case to test. The result points into the
// club's own array.
const CNegociacion* KLBWinEstadoOfertas::Hilo(int s) const
{
    if (!GetEquipo() || !GetEquipo()->m_pNegociaciones || s < 0 || s >= kHuecos)
        return nullptr;
    const CNegociacion* h = &GetEquipo()->m_pNegociaciones[s];
    return h->Libre() ? nullptr : h;
}

// The player is taken out of each button before it closes. Rellenar creates the buttons again when
// the slot has an offer.
void KLBWinEstadoOfertas::CerrarHueco(int s)
{
    for (CBotonImagen* b : {&m_aOferta[s], &m_aDetalles[s], &m_aCancelar[s]}) {
        b->SetData(0);
        b->Close();
    }
}

void KLBWinEstadoOfertas::Rellenar()
{
    const CEmpleado* secretario = GetEquipo() ? GetEquipo()->GetEmpleado(kTipoSecretario) : nullptr;
    if (!m_Secretario.IsCreated())
        m_Secretario.Crear(this, CRectangulo(39, 515, 39 + 224, 515 + 54), secretario);
    else
        m_Secretario.Poner(secretario);
    // The clauses and wages of every offer's row in one way each.
    std::vector<SFilaDinero> conDinero;
    // A pass of its own before the rows are built: the money columns depend on all the offers
    // together, so they must be known before the first row receives them.
    for (int s = 0; s < kHuecos; ++s)
        if (const CNegociacion* hilo = Hilo(s))
            if (const CJugador* j = JugadorPorId(hilo->m_nJugador))
                conDinero.push_back({j, static_cast<uint8_t>(hilo->m_nMarca ? 1 : 0)});
    CColumnaDinero clausulas(nullptr), sueldos(nullptr);
    ColumnasDineroFilas(conDinero, clausulas, sueldos);
    for (int s = 0; s < kHuecos; ++s) {
        const CNegociacion* hilo = Hilo(s);
        CJugador* j = hilo ? JugadorPorId(hilo->m_nJugador) : nullptr;
        // A free slot and a negotiation whose player is not found are treated alike: no buttons
        // and no new row.
        if (!j) {
            CerrarHueco(s);
            continue;
        }
        // Slots are 102 pixels apart, from y 95 for slot 0 to 401 for slot 3. The three buttons of
        // 34 pixels, at 0, 34 and 68, fill that height exactly.
        const int y = 95 + 102 * s;
        // The row is closed and made anew, since CrearOferta builds its text and scroll bar for
        // one given negotiation. The buttons are kept and only get their new player.
        if (m_aFilas[s].IsCreated())
            m_aFilas[s].Close();
        m_aFilas[s].CrearOferta(this, 25, y + 1, j, hilo->m_nMarca ? 1 : 0, hilo);
        m_aFilas[s].PonerResalte(SiHay(m_LineaOn), SiHay(m_LineaOnAlfa));
        m_aFilas[s].PonerColumnasDinero(clausulas, sueldos);
        const struct {
            CBotonImagen* boton;
            const char* texto;
            uint32_t id;
            int dy;
        } botones[] = {
            {&m_aOferta[s], tx_MIXED::TX_OFERTA, kIdOferta, 0},
            {&m_aDetalles[s], tx_klbwinestadoofertas::TEXTO_DETALLES, kIdDetalles, 34},
            {&m_aCancelar[s], tx_MIXED::TX_CANCELAR, kIdCancelar, 68},
        };
        for (const auto& b : botones) {
            if (!b.boton->IsCreated()) {
                b.boton->Crear(this, EnImagen(CRectangulo(507, y + b.dy, 507 + 95, y + b.dy + 34), m_Bot.m_Off), b.texto, 0x800,
                               b.id + static_cast<uint32_t>(s), CColor(255, 255, 255));
                b.boton->SetFont("helncb12", false);
                m_Bot.PonerOVaciar(*b.boton);
            }
            // Outside the creation test, so that a button kept from an earlier fill also points at
            // the present player.
            b.boton->SetDataPtr(j);
        }
    }
}

// The player comes from the button's data and the slot from its id. The player file's request is
// filled in first, and only then does the screen end.
void KLBWinEstadoOfertas::OnOferta(CRORIridow* control)
{
    CJugador* j = control ? control->GetDataPtr<CJugador>() : nullptr;
    if (!j)
        return;
    const int s = static_cast<int>(control->GetId() - kIdOferta);
    const CNegociacion* hilo = Hilo(s);
    const COfertaJugador* oferta = GetEquipo() ? j->BuscarOfertaJugador(GetEquipo()->m_nId) : nullptr;
    // The last value is bit 6 of the offer's clauses: 0x40 gives 1 and 0x3F gives 0. Without an
    // offer from this club both it and the second value are 0.
    PedirFichaJugador(j, oferta ? 1 : 0, hilo ? hilo->m_nMarca : 0,
                      oferta ? static_cast<uint8_t>((oferta->m_nClausulas >> 6) & 1) : 0)
        .m_nPagina = 6;
    EndModal(955);
}

void KLBWinEstadoOfertas::OnDetalles(CRORIridow* control)
{
    CJugador* j = control ? control->GetDataPtr<CJugador>() : nullptr;
    if (!j)
        return;
    // Looked up at the moment of the click. It may be null, which the popup accepts.
    const CNegociacion* hilo = Hilo(static_cast<int>(control->GetId() - kIdDetalles));
    if (s_pVerDetalles)
        s_pVerDetalles(this, j, hilo);
    else
        EjecutarDetalles(this, j, hilo);
}

void KLBWinEstadoOfertas::OnCancelar(CRORIridow* control)
{
    CJugador* j = control ? control->GetDataPtr<CJugador>() : nullptr;
    if (!j || !GetEquipo())
        return;
    const int s = static_cast<int>(control->GetId() - kIdCancelar);
    // `s` indexes the rows directly below, so it is checked before the offer is withdrawn and
    // nothing is left half done.
    if (s < 0 || s >= kHuecos)
        return;
    // The offer is withdrawn first, then its row and buttons are cleared. The other slots keep
    // their places, so no refill is needed.
    GetEquipo()->RetirarOferta(j, true);
    m_aFilas[s].Vaciar();
    CerrarHueco(s);
    // The whole screen is repainted because PaintWindow asks HayOfertas again: after the last
    // cancellation the text for an empty page has to appear.
    Invalidate();
}

// Uses the same test as Rellenar, a negotiation whose player is found, so that the empty page's
// text and the rows do not appear together.
bool KLBWinEstadoOfertas::HayOfertas() const
{
    for (int s = 0; s < kHuecos; ++s)
        if (const CNegociacion* hilo = Hilo(s); hilo && JugadorPorId(hilo->m_nJugador))
            return true;
    return false;
}

void KLBWinEstadoOfertas::PaintWindow(CGFXDrawContext& dc)
{
    CKlbGFXDialog::PaintWindow(dc);
    // The columns of the name and of the heads EN, VE, RE, AG, CA, MO, EF, ME, ROL and DEM, over the
    // rows' cells (`CFilaJugador`); the average's and the role's as wide as their captions need in
    // the heads' face ("MOY", "ROLE").
    static constexpr int kColumnas[11][2] = {{62, 148}, {268, 288}, {289, 309}, {310, 330}, {331, 351}, {352, 372},
                                             {373, 393}, {394, 412}, {412, 439}, {439, 469}, {469, 499}};
    DibujarCabecerasAtributos(dc, kColumnas);
    // An empty page says how an offer is made rather than show the heads over nothing.
    if (!HayOfertas()) {
        const CRectangulo rc(25, 120, 602, 160);
        // The caption is set in the first of these fonts that fits the 577 pixels of the box, as
        // its length changes with the language.
        dc.SetFont(GFXFuenteQueCabe({"helneb11", "helncb10", "helncr10"}, tx_klbwinestadoofertas::TX_SINOFERTAS,
                                    rc.Width()));
        dc.SetColorFG(CColor(255, 255, 255));
        dc.Text(rc, tx_klbwinestadoofertas::TX_SINOFERTAS, GFX_TXT_LLENO);
    }
}
