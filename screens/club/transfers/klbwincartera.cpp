// The transfer portfolio: entries, ADD and REMOVE, the notices, the secretary's hiring.
#include "screens/club/transfers/klbwincartera.h"

#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "app/ventanaimagen.h"
#include "club/humanoequipoclub.h"
#include "core/contexto.h"
#include "core/contextopasos.h"
#include "core/entradacartera.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/plantillasavisos.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/club/management/dlgcontratarempleado.h"
#include "screens/club/transfers/ventanalistado.h"
#include "screens/competitions/widgets/filaclasificacion.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwincartera.h"

namespace {

// The width of the rows' ADD and REMOVE buttons and of HIRE.
constexpr int kAnchoBoton = 95;

// The two click ranges repeat the header's numbers: 100 to 107 are the kFilas row buttons counted
// from kIdPrimerBoton, 200 to 214 the kMaxMensajes notice buttons counted from kIdPrimerMensaje.
// The handlers get the control and subtract the base id to find the row or notice, so a change to
// a base or a count has to be made here too.
const GFXW_MSGMAP_ENTRY kMapaCartera[] = {
    GFXW_CLICKS(100, 107, KLBWinCartera::OnAnadirEliminar),
    GFXW_CLICKS(200, 214, KLBWinCartera::OnVerMensaje),
    GFXW_CLICK(66, KLBWinCartera::OnContratar),
    GFXW_SCROLL(1550, KLBWinCartera::OnScroll),
    {0, 0, 0, nullptr},
};

// Null without a club, or when the club's office is not a CHumanoEquipoClub. NumEntradas and
// Entrada turn that null into an empty portfolio, so the callers need no check of their own.
CHumanoEquipoClub* OficinaCartera(CEquipo* club)
{
    return club ? dynamic_cast<CHumanoEquipoClub*>(club->m_pOficina) : nullptr;
}

uint32_t ElegirConListado(KLBWinCartera* pantalla, CEquipo* equipo)
{
    return EjecutarVentanaListado(pantalla, equipo);
}

int ContratarSecretario(KLBWinCartera* pantalla, CEquipo* equipo)
{
    return EjecutarContratarEmpleado(pantalla, equipo, KLBWinCartera::kTipoSecretario);
}

}  // namespace

const GFXW_MSGMAP KLBWinCartera::gfxwMsgMap = {&CKlbGFXDialog::gfxwMsgMap, kMapaCartera};

uint32_t (*KLBWinCartera::s_pElegirJugador)(KLBWinCartera*, CEquipo*) = nullptr;
int (*KLBWinCartera::s_pContratar)(KLBWinCartera*, CEquipo*) = nullptr;

// The child controls are closed before the dialog that holds them.
KLBWinCartera::~KLBWinCartera()
{
    CerrarControles(m_Scroll, m_aMensajes, m_aBotones, m_aFilas, m_Contratar, m_Texto, m_Secretario, m_CabeceraClub);
    Close();
}

int KLBWinCartera::Init(CRORIridow* padre, CEquipo* equipo, int)
{
    const int creado = CrearDialogoConCabecera(*this, m_CabeceraClub, padre, kIdPantalla, equipo, "ayuda\\cartera_de_fichajes.htm", tx_klbwincartera::TEXTO_CARTERADEFICHAJES);
    if (!creado)
        return 0;
    m_Bot.Cargar("Graficos\\botones\\General\\bot");
    // The plate is wider than the room left of the scroll bar: narrowed to the buttons, its right
    // border shows.
    m_Bot.Estrechar(kAnchoBoton);
    CargarOnOffConMascara(m_MensaOn, m_MensaOff, m_MensaAlfa, "Graficos\\Cartera\\mensa");
    CargarConMascara(m_LineaOn, m_LineaOnAlfa, "Graficos\\Cartera\\linea_on");
    m_Texto.Create(this, CRectangulo(302, 497, 302 + 261, 497 + 59), "", 0x800, 0, CColor(255, 255, 255));
    m_Texto.SetFont("helncb12", false);
    // Last on purpose: Rellenar sizes the buttons from m_Bot.m_Off, gives the rows the highlight
    // pictures and writes into m_Texto, so all of these must be ready.
    Rellenar();
    return creado;
}

int KLBWinCartera::NumEntradas() const
{
    CHumanoEquipoClub* oficina = OficinaCartera(GetEquipo());
    return oficina ? oficina->m_aCartera.GetNum() : 0;
}

// Points into the office's own array, so what a caller changes through it changes the portfolio.
// Null for an index outside 0..NumEntradas()-1.
CEntradaCartera* KLBWinCartera::Entrada(int i) const
{
    CHumanoEquipoClub* oficina = OficinaCartera(GetEquipo());
    if (!oficina || i < 0 || i >= oficina->m_aCartera.GetNum())
        return nullptr;
    return &oficina->m_aCartera[i];
}

// Runs at opening and again after a hiring, so each control is created only if it does not exist
// yet and is otherwise just given its new content.
void KLBWinCartera::Rellenar()
{
    const CEmpleado* secretario = GetEquipo() ? GetEquipo()->GetEmpleado(kTipoSecretario) : nullptr;
    if (!m_Secretario.IsCreated())
        m_Secretario.Crear(this, CRectangulo(42, 495, 42 + 209, 495 + 54), secretario);
    else
        m_Secretario.Poner(secretario);
    // Without a secretary the method ends in this block: the HIRE button and the request text are
    // put up, and no row, scroll bar or notice is built.
    if (!secretario) {
        if (!m_Contratar.IsCreated()) {
            m_Contratar.Crear(this, EnImagen(CRectangulo(507, 431, 507 + kAnchoBoton, 431 + 34), m_Bot.m_Off),
                              tx_MIXED::TX_CONTRATAR, 0x800, kIdContratar, CColor(255, 255, 255));
            m_Contratar.SetFont("helncb12", false);
            m_Bot.PonerOVaciar(m_Contratar);
        }
        m_Texto.SetText("");
        PonerTextoAjustado(&m_Texto, tx_klbwincartera::TEXTO_NECESITASSECRETARIO);
        return;
    }
    const int t = NumEntradas();
    // Rows exist only for real entries: 5 entries give 5 rows, 12 give 8 rows and the scroll bar.
    const int n = t < kFilas ? t : kFilas;
    for (int i = 0; i < n; ++i) {
        // A row takes 48 pixels: row 0 stands at y 95 and row 7 at 431. The row's window starts
        // one pixel below its button.
        const int y = 95 + 48 * i;
        if (!m_aFilas[i].IsCreated()) {
            m_aFilas[i].Crear(this, 25, y + 1, nullptr, 0);
            m_aFilas[i].PonerResalte(SiHay(m_LineaOn), SiHay(m_LineaOnAlfa));
        }
        if (!m_aBotones[i].IsCreated()) {
            m_aBotones[i].Crear(this, EnImagen(CRectangulo(507, y, 507 + kAnchoBoton, y + 34), m_Bot.m_Off), "", 0x800,
                                kIdPrimerBoton + static_cast<uint32_t>(i), CColor(255, 255, 255));
            m_aBotones[i].SetFont("helncb12", false);
            m_Bot.PonerOVaciar(m_aBotones[i]);
        }
        PonerFila(i, i);
    }
    if (t > kFilas) {
        if (!m_Scroll.IsCreated())
            m_Scroll.Crear(this, CRectangulo(605, 95, 619, 479), kIdScroll);
        m_Scroll.SetRangeStep(t, kFilas, 1, kFilas, false);
        // The loop above has filled row i with entry i, which is position 0 of the scroll bar.
        m_Scroll.SetPos(0, false);
    } else if (m_Scroll.IsCreated()) {
        m_Scroll.Close();
    }
    RellenarMensajes();
    // HIRE stands at (507, 431), the very place of row 7's button, so it has to go once the rows
    // are shown.
    m_Contratar.Close();
}

// `fila` is the row on the screen, `entrada` the index in the portfolio; they differ once the list
// is scrolled. An entry with player id 0 is a free one: the row gets no player and its button
// reads ADD.
void KLBWinCartera::PonerFila(int fila, int entrada)
{
    const CEntradaCartera* e = Entrada(entrada);
    const uint32_t id = e ? e->m_nJugador : 0;
    CJugador* j = id ? JugadorPorId(id) : nullptr;
    // A stage above 2 passes 1 as the row's second value. The same test fills `conDinero` below,
    // so the two must change together.
    m_aFilas[fila].Poner(j, e && e->m_nEtapa > 2 ? 1 : 0);
    // The clauses and wages in one way each over the whole portfolio, not only the rows in view:
    // they keep their way as the list scrolls.
    std::vector<SFilaDinero> conDinero;
    for (int k = 0; k < NumEntradas(); ++k)
        if (const CEntradaCartera* otra = Entrada(k); otra && otra->m_nJugador)
            if (const CJugador* jugador = JugadorPorId(otra->m_nJugador))
                conDinero.push_back({jugador, static_cast<uint8_t>(otra->m_nEtapa > 2 ? 1 : 0)});
    CColumnaDinero clausulas(nullptr), sueldos(nullptr);
    ColumnasDineroFilas(conDinero, clausulas, sueldos);
    m_aFilas[fila].PonerColumnasDinero(clausulas, sueldos);
    CBotonImagen& b = m_aBotones[fila];
    // The id kept in the button is what OnAnadirEliminar reads later: 0 means add, anything else
    // means remove.
    b.SetData(id);
    b.SetText(id ? tx_klbwincartera::TEXTO_ELIMINAR : tx_klbwincartera::TEXTO_ADD);
    b.Invalidate();
}

// The windows stay where they are and only their content changes: at position 3, row 0 shows entry
// 3 and row 7 entry 10.
void KLBWinCartera::Desplazar(int posicion)
{
    const int t = NumEntradas();
    const int n = t < kFilas ? t : kFilas;
    for (int i = 0; i < n; ++i)
        if (m_aFilas[i].IsCreated())
            PonerFila(i, posicion + i);
}

void KLBWinCartera::OnScroll(CRORIridow*)
{
    if (m_Scroll.IsCreated())
        Desplazar(m_Scroll.GetPos());
}

// Adding and removing share one path. `nuevo` is the id the entry must end up with: the picked
// player's, or 0 for a removal.
void KLBWinCartera::OnAnadirEliminar(CRORIridow* control)
{
    if (!control)
        return;
    const int r = static_cast<int>(control->GetId() - kIdPrimerBoton);
    if (r < 0 || r >= kFilas)
        return;
    uint32_t nuevo = 0;
    const bool borrar = control->GetData() != 0;
    if (!borrar) {
        nuevo = s_pElegirJugador ? s_pElegirJugador(this, GetEquipo()) : ElegirConListado(this, GetEquipo());
        if (nuevo == 0)
            return;  // cancelled, or a flow code ended the run: the portfolio stays as it was
    }
    // From screen row to entry: with the scroll bar at 4, the button of row 3 stands for entry 7.
    int indice = (m_Scroll.IsCreated() ? m_Scroll.GetPos() : 0) + r;
    // A picked player who is already in the portfolio moves the index to his own entry. The
    // comparison below then finds the same id and writes nothing, so nobody is entered twice.
    if (nuevo != 0)
        for (int i = 0; i < NumEntradas(); ++i)
            if (Entrada(i)->m_nJugador == nuevo)
                indice = i;
    CEntradaCartera* e = Entrada(indice);
    if (!e)
        return;
    if (e->m_nJugador != nuevo) {
        CJugador* j = nuevo ? JugadorPorId(nuevo) : nullptr;
        // An id without a player leaves the entry untouched.
        if (nuevo && !j)
            return;
        e->Iniciar(j);
        const int primera = m_Scroll.IsCreated() ? m_Scroll.GetPos() : 0;
        if (indice - primera >= 0 && indice - primera < kFilas && m_aFilas[indice - primera].IsCreated())
            PonerFila(indice - primera, indice);
    }
    RellenarMensajes();
}

// `i` walks the entries and `j` counts the notices found. Only the first kMaxMensajes entries are
// looked at, so `j` cannot run past the button array.
void KLBWinCartera::RellenarMensajes()
{
    m_aAvisos.clear();
    const CPlantillasAvisos* plantillas = CContextoJuego::m_pPlantillasAvisos;
    const int t = NumEntradas();
    const int m = t < kMaxMensajes ? t : kMaxMensajes;
    int j = 0;
    for (int i = 0; i < m; ++i) {
        CEntradaCartera* e = Entrada(i);
        if (!e || e->m_Aviso.m_nTipo == 0)
            continue;
        // Buttons are numbered by count, not by entry. After the sort, button k opens
        // m_aAvisos[k], so number 1 is the notice of highest priority, whichever entry it comes
        // from.
        CBotonImagen& b = m_aMensajes[j];
        if (!b.IsCreated()) {
            const int x = 305 + 17 * j;
            b.Crear(this, CRectangulo(x, 478, x + 15, 478 + 15), std::to_string(j + 1).c_str(), 0x800,
                    kIdPrimerMensaje + static_cast<uint32_t>(j), CColor(255, 255, 255));
            b.SetFont("helncb12", false);
            b.SetImage(SiHay(m_MensaOff), SiHay(m_MensaAlfa), 0);
            b.SetImage(SiHay(m_MensaOn), SiHay(m_MensaAlfa), 2);
        }
        b.Enable(true, false);
        b.SetCheck(false);
        CRefAviso ref;
        ref.m_nPrioridad = plantillas ? plantillas->GetPrioridad(e->m_Aviso.m_nTipo) : 0;
        // The list points at the notice inside the entry and holds no copy, so it has to be
        // rebuilt whenever the entries change.
        ref.m_pAviso = &e->m_Aviso;
        // Highest first; an equal priority goes before those already there.
        size_t bajo = 0, alto = m_aAvisos.size();
        // Finds the first place whose priority is not above the new one. With 9, 5, 5, 2 in the
        // list and a new 5, `bajo` ends at 1, just after the 9.
        while (bajo < alto) {
            const size_t medio = (bajo + alto) / 2;
            if (m_aAvisos[medio].m_nPrioridad > ref.m_nPrioridad)
                bajo = medio + 1;
            else
                alto = medio;
        }
        m_aAvisos.insert(m_aAvisos.begin() + static_cast<std::ptrdiff_t>(bajo), ref);
        ++j;
    }
    for (int k = j; k < kMaxMensajes; ++k)
        if (m_aMensajes[k].IsCreated())
            m_aMensajes[k].Close();
    // The old choice belonged to the previous list; with -1, VerMensaje does not enable a button
    // on its account.
    m_nMensaje = -1;
    if (!m_aAvisos.empty()) {
        m_aMensajes[0].SetCheck(true);
        VerMensaje(0);
    } else if (GetEquipo() && GetEquipo()->GetEmpleado(kTipoSecretario)) {
        m_Texto.SetText("");
        PonerTextoAjustado(&m_Texto, tx_klbwincartera::TEXTO_PULSEPARAADD);
    }
}

void KLBWinCartera::OnVerMensaje(CRORIridow* control)
{
    if (control)
        VerMensaje(static_cast<int>(control->GetId() - kIdPrimerMensaje));
}

// The chosen notice's button is disabled while its text is shown, and the one chosen before is
// enabled again, so one at a time looks pressed.
void KLBWinCartera::VerMensaje(int k)
{
    if (k < 0 || k >= static_cast<int>(m_aAvisos.size()))
        return;
    if (m_nMensaje >= 0 && m_nMensaje < kMaxMensajes && m_aMensajes[m_nMensaje].IsCreated())
        m_aMensajes[m_nMensaje].Enable(true);
    if (m_aMensajes[k].IsCreated())
        m_aMensajes[k].Enable(false);
    m_nMensaje = k;
    // Without templates the text stays empty and the box is cleared.
    char texto[1024] = "";
    if (const CPlantillasAvisos* plantillas = CContextoJuego::m_pPlantillasAvisos)
        plantillas->GetTexto(texto, sizeof texto, *m_aAvisos[static_cast<size_t>(k)].m_pAviso);
    m_Texto.SetText("");
    PonerTextoAjustado(&m_Texto, texto);
    m_Texto.Invalidate();
}

void KLBWinCartera::OnContratar(CRORIridow*)
{
    if (s_pContratar)
        s_pContratar(this, GetEquipo());
    else
        ContratarSecretario(this, GetEquipo());
    // The staff is asked again instead of trusting the popup's result; a closed popup without a
    // hiring leaves the screen as it was.
    if (GetEquipo() && GetEquipo()->GetEmpleado(kTipoSecretario))
        Rellenar();
}

void KLBWinCartera::PaintWindow(CGFXDrawContext& dc)
{
    CKlbGFXDialog::PaintWindow(dc);
    // No heads without a secretary, since there are no rows under them.
    if (!GetEquipo() || !GetEquipo()->GetEmpleado(kTipoSecretario))
        return;
    // The columns of the name and of the heads EN, VE, RE, AG, CA, MO, EF, ME, ROL and DEM, over the
    // rows' cells (`CFilaJugador`); the average's and the role's as wide as their captions need in
    // the heads' face ("MOY", "ROLE").
    static constexpr int kColumnas[11][2] = {{62, 167}, {267, 287}, {288, 308}, {309, 329}, {331, 351}, {352, 372},
                                             {372, 392}, {394, 412}, {412, 439}, {439, 469}, {469, 499}};
    DibujarCabecerasAtributos(dc, kColumnas);
}
