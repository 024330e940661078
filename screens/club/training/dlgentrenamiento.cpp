// The exercise-choice and training staff dialogs.
#include "screens/club/training/dlgentrenamiento.h"

#include <cstdio>

#include "app/graficosglobales.h"
#include "club/entrenamientoclub.h"
#include "core/contexto.h"
#include "core/contextopasos.h"
#include "core/empleados.h"
#include "core/equipo.h"
#include "core/fecha.h"
#include "core/listaequipos.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/club/management/dlgcontratarempleado.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwinneoentrenamiento.h"

namespace {

// Builds and runs two modal popups: the choice of one session's exercise and the list of the
// training staff. In the first, a click goes through the message map to OnEjercicio, which ends
// the dialog with the button's 1-based number; CodigoDeResultado turns that number into the
// exercise code the plan stores. Which exercises can be picked is settled at creation from the
// team's staff. The staff dialog gives each of its five rows a staff kind, and the row looks its
// employee up again when it paints. Two free functions make a dialog, run it and pass on its
// result.
const GFXW_MSGMAP_ENTRY kMapaDlgEntrenamiento[] = {
    GFXW_CLICKS(CDlgEntrenamiento::kIdPrimerEjercicio, CDlgEntrenamiento::kIdPrimerEjercicio + 16,
                CDlgEntrenamiento::OnEjercicio),
    GFXW_CLICK(CDlgEntrenamiento::kIdCancelar, CDlgEntrenamiento::OnCancelar),
    {GFX_EV_RATON_FUERA, CDlgEntrenamiento::kIdPrimerEjercicio, CDlgEntrenamiento::kIdPrimerEjercicio + 25,
     GFXW_HANDLER(CDlgEntrenamiento::OnSalirEjercicio)},
    {0, 0, 0, nullptr},
};

const GFXW_MSGMAP_ENTRY kMapaDlgEmpleadosEntrenamiento[] = {
    GFXW_CLICK(CDlgEmpleadosEntrenamiento::kIdCancelar, CDlgEmpleadosEntrenamiento::OnCancelar),
    {0, 0, 0, nullptr},
};

// The general button pictures and a white-captioned CANCEL button with them.
void CrearCancelar(CBotonImagen& boton, CRORIridow* padre, const CRectangulo& rc, CImagenesBoton& imagenes)
{
    // Both dialogs get their button here with CDlgEntrenamiento's id, while the staff dialog's map
    // listens for its own kIdCancelar. The two constants must stay equal (both are 902) or that
    // dialog's CANCEL would go unanswered.
    boton.Crear(padre, rc, tx_MIXED::TX_CANCELAR, 0x800, CDlgEntrenamiento::kIdCancelar, CColor(255, 255, 255));
    boton.SetFont("helncb12", false);
    imagenes.Poner(boton);
}

}  // namespace

// Steps back from today one day at a time until the week's first day: from a Thursday that takes
// three steps. Six reach it from any weekday, so the limit of seven just keeps the loop finite. An
// invalid date ends the walk and is returned as it is.
CNXDate LunesActual()
{
    CNXDate d = FechaHoy();
    for (int i = 0; i < 7 && d.EsValida() && !d.EsInicioSemana(); ++i)
        d.DiaAnterior();
    return d;
}

// ---- an exercise button ------------------------------------------------------------------------

CBotonEjercicio::~CBotonEjercicio()
{
    // The captions are children of this button, so they are closed while it still exists.
    CerrarControles(m_Linea2, m_Linea1);
    Close();
}

int CBotonEjercicio::Crear(CRORIridow* padre, const CRectangulo& rc, const char* linea1, const char* linea2,
                           uint32_t estilo, uint32_t id, const CEquipo* equipo, uint32_t idEquipo, bool porteros)
{
    if (!Create(padre, rc, "", estilo | 0x200000, id))
        return 0;
    const CColor blanco(255, 255, 255);
    // A single caption sits halfway down the button (22 to 33); two are stacked at 15 to 26 and 27
    // to 38. With a null or empty second line m_Linea2 is not created at all, which is why
    // PaintWindow asks IsCreated first.
    const bool dos = linea2 && *linea2;
    m_Linea1.Create(this, dos ? CRectangulo(58, 15, 165, 26) : CRectangulo(58, 22, 165, 33), linea1 ? linea1 : "",
                    0x820, 0, blanco);
    m_Linea1.SetFont("helneb9", false);
    m_Linea1.Enable(false, false);
    if (dos) {
        m_Linea2.Create(this, CRectangulo(58, 27, 165, 38), linea2, 0x820, 0, blanco);
        m_Linea2.SetFont("helneb9", false);
        m_Linea2.Enable(false, false);
    }
    // The list number comes from the id: 501 gives 1 and 516 gives 16. It is the same number
    // OnEjercicio reports.
    const int numero = static_cast<int>(id - CDlgEntrenamiento::kIdPrimerEjercicio) + 1;
    // Rest is the last entry of either list, 16 for field players and 13 for goalkeepers.
    const bool descanso = numero == (porteros ? CDlgEntrenamiento::kNumPorteros : CDlgEntrenamiento::kNumCampo);
    // Rest needs nobody to run it, and teams with an id of 10000 or more are not held to having
    // staff, so both skip the test.
    if (!descanso && idEquipo < 10000) {
        // Goalkeeper numbers are moved past the field players' codes before asking for the staff
        // kind: the third goalkeeper exercise is code 18. A negative group, a null team or a
        // vacant post leaves the button disabled.
        const int grupo = CEntrenamientoClub::GrupoDeEjercicio(static_cast<uint32_t>(porteros ? numero + 15 : numero));
        const bool hay = equipo && grupo >= 0 && equipo->GetEmpleado(grupo) != nullptr;
        Enable(hay, false);
    }
    return 1;
}

void CBotonEjercicio::PaintWindow(CGFXDrawContext& dc)
{
    const CColor blanco(255, 255, 255);
    if (!IsEnabled()) {
        // The veil has to go down before the captions' colour is worked out, because that colour
        // is derived from the ground already painted under them.
        dc.FillRect(CliRect(), blanco, 128);
        // White names over the veil would read at about 2.6:1: they take a colour faded into the
        // veiled ground as far as 3:1 allows.
        for (CGFXStaticControl* linea : {&m_Linea1, &m_Linea2})
            if (linea->IsCreated())
                linea->SetColorFG(dc.ColorApagado(linea->GetRect(), blanco), false);
        return;
    }
    // The faded colour of the disabled branch stays in the caption controls, so an enabled button
    // puts white back on every paint.
    for (CGFXStaticControl* linea : {&m_Linea1, &m_Linea2})
        if (linea->IsCreated())
            linea->SetColorFG(blanco, false);
    if (!IsPointerOver())
        return;
    DibujarImagen(dc, 0, 1, 1);
}

// ---- the exercise choice -----------------------------------------------------------------------

const GFXW_MSGMAP CDlgEntrenamiento::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kMapaDlgEntrenamiento};

CDlgEntrenamiento::~CDlgEntrenamiento()
{
    // The exercise buttons hold pointers to m_Resalte and its mask, and CANCEL uses the pictures
    // of m_Bot. The controls are therefore closed first and the surfaces destroyed after them.
    CerrarControles(m_Sesion, m_Fecha, m_Titulo, m_Cancelar, m_aBotones);
    m_Bot.Liberar();
    for (CGFXSurface* s : {&m_ResalteAlfa, &m_Resalte, &m_Fondo})
        s->Destroy();
    Close();
}

int CDlgEntrenamiento::CodigoDeResultado(bool porteros, int resultado)
{
    if (porteros)
        return resultado >= 1 && resultado <= kNumPorteros ? resultado + 15 : -1;
    // The field players' rest has to be singled out before the range test: its button number is 16
    // but its code is 0. Goalkeepers need no such case, as their 13 simply becomes 28. A result
    // such as 915 falls through to -1.
    if (resultado == kNumCampo)
        return 0;
    return resultado >= 1 && resultado < kNumCampo ? resultado : -1;
}

int CDlgEntrenamiento::Crear(CRORIridow* padre, int x, int y, const CLista<CJugador*>* jugadores, int sesion,
                             bool porteros, uint32_t idEquipo)
{
    if (!Create(padre, CRectangulo(x, y, x + kAncho, y + kAlto), "", 0x402, 0, CColor::Ninguno()))
        return 0;
    m_pJugadores = jugadores;
    m_bPorteros = porteros;
    const int prof = GFXGetDepth();
    CargarConMascara(m_Resalte, m_ResalteAlfa, "Graficos\\Entrenamiento\\ico_on");
    // Without a team table the team stays null. For a club that leaves rest as the one enabled
    // exercise; an id of 10000 or more still gets the whole list.
    const CEquipo* equipo = CContextoJuego::m_pListaEquipos ? CContextoJuego::m_pListaEquipos->GetEquipo(idEquipo)
                                                            : nullptr;
    m_Fondo.Create(porteros ? "Graficos\\Entrenamiento\\entrefondo.jpg" : "Graficos\\Entrenamiento\\entrefondo2.jpg", 0,
                   -1, prof);
    const CColor blanco(255, 255, 255);
    m_Titulo.Create(this, CRectangulo(35, 25, 292, 36),
                    porteros ? tx_klbwinneoentrenamiento::TX_TIT_PORTERO : tx_klbwinneoentrenamiento::TX_TIT_JUGADOR,
                    0x800, 0, blanco);
    m_Titulo.SetFont("helneb10", false);
    // m_nBotones is the number of buttons really created and the upper bound OnEjercicio accepts.
    // The rest of m_aBotones stays uncreated when the goalkeepers' list is shown.
    m_nBotones = porteros ? kNumPorteros : kNumCampo;
    // The name tables hold two caption lines per exercise, so button i reads entries 2i and 2i +
    // 1: button 5 takes entries 10 and 11.
    const char* const* nombres = porteros ? tx_klbwinneoentrenamiento::TX_NAMETRAINING2
                                          : tx_klbwinneoentrenamiento::TX_NAMETRAINING1;
    for (int i = 0; i < m_nBotones; ++i) {
        // Two columns of eight, filled downwards: i = 9 lands in the second column, second row, at
        // (162, 110). The goalkeepers' thirteen fill the first column and five places of the
        // second.
        const int bx = i < 8 ? 2 : 162, by = 56 + 54 * (i % 8);
        CBotonEjercicio& b = m_aBotones[i];
        b.Crear(this, CRectangulo(bx, by, bx + 160, by + 54), nombres[2 * i], nombres[2 * i + 1], 0,
                kIdPrimerEjercicio + static_cast<uint32_t>(i), equipo, idEquipo, porteros);
        // The button keeps the address of the surface, which is why m_Resalte is a member that
        // outlives the buttons' windows.
        if (!m_Resalte.IsEmpty())
            b.SetImage(&m_Resalte, SiHay(m_ResalteAlfa), 0);
        b.SetData(static_cast<uintptr_t>(sesion));
    }
    // The pictures are loaded before CANCEL is made, because both its rectangle and its faces use
    // them.
    m_Bot.Cargar("Graficos\\botones\\General\\bot");
    CrearCancelar(m_Cancelar, this, EnImagen(CRectangulo(114, 500, 114 + 95, 500 + 34), m_Bot.m_Off), m_Bot);

    // The session's day and its number within the day.
    CNXDate dia = LunesActual();
    // A day has three sessions, numbered through the week from 0. Session 7 is day 7 / 3 = 2, a
    // Wednesday, and 7 % 3 + 1 = 2, the second session of that day.
    dia.SumarDias(sesion / 3);
    char texto[64];
    std::snprintf(texto, sizeof texto, "%u-%u-%u", static_cast<unsigned>(dia.GetDay()),
                  static_cast<unsigned>(dia.GetMonth()), static_cast<unsigned>(dia.GetYear()));
    m_Fecha.Create(this, CRectangulo(28, 40, 168, 52), texto, 0x820, 0, blanco);
    m_Fecha.SetFont("helneb9", false);
    std::snprintf(texto, sizeof texto, "%s %u", tx_klbwinneoentrenamiento::TX_SESION,
                  static_cast<unsigned>(sesion % 3 + 1));
    m_Sesion.Create(this, CRectangulo(200, 40, 290, 52), texto, 0x840, 0, blanco);
    m_Sesion.SetFont("helneb9", false);
    return 1;
}

void CDlgEntrenamiento::PaintWindow(CGFXDrawContext& dc)
{
    DibujarFondo(dc, m_Fondo, CliRect(), CColor(30, 60, 40));
}

void CDlgEntrenamiento::OnEjercicio(CRORIridow* control)
{
    // The result is the place in the list, not an exercise code; the caller converts it with
    // CodigoDeResultado. The map covers the same id range for both lists, so the number is checked
    // here against the buttons this list has.
    const int numero = static_cast<int>(control->GetId() - kIdPrimerEjercicio) + 1;
    if (numero >= 1 && numero <= m_nBotones)
        EndModal(numero);
}

// Zero names no button, so CodigoDeResultado answers -1 for it and the plan is left alone.
void CDlgEntrenamiento::OnCancelar(CRORIridow*) { EndModal(0); }

void CDlgEntrenamiento::OnSalirEjercicio(CRORIridow* control)
{
    // The highlight is painted over the dialog's background, so the dialog repaints the button's
    // area, ground included, to take it away when the pointer leaves.
    Invalidate(control->GetRect());
}

int EjecutarDialogoEntrenamiento(CKlbGFXPopup* dueno, int x, int y, const CLista<CJugador*>& jugadores, int sesion,
                                 bool porteros, uint32_t idEquipo)
{
    auto* dlg = NuevoObjeto<CDlgEntrenamiento>();
    // Until Crear succeeds the dialog belongs to this function, which deletes it on failure. The 0
    // returned then reads as a cancel to the caller. After that EjecutarPopup takes over running
    // and deleting it.
    if (!dlg->Crear(dueno, x, y, &jugadores, sesion, porteros, idEquipo)) {
        delete dlg;
        return 0;
    }
    return CKlbGFXPopup::EjecutarPopup(dlg, dueno);
}

// ---- the training staff ------------------------------------------------------------------------

CFilaEmpleadoEntrenamiento::~CFilaEmpleadoEntrenamiento()
{
    CerrarControles(m_Tipo, m_Nombre);
    Close();
}

int CFilaEmpleadoEntrenamiento::Crear(CRORIridow* padre, int x, int y, const CEquipo* equipo, int tipo)
{
    if (!Create(padre, CRectangulo(x, y, x + 275, y + 54), "", 0, 0))
        return 0;
    m_pEquipo = equipo;
    // The staff kind is kept in the data word, where PaintWindow finds it to look the employee up
    // again. The row stores the team but no employee pointer.
    SetData(static_cast<uintptr_t>(tipo));
    const CEmpleado* e = equipo ? equipo->GetEmpleado(tipo) : nullptr;
    // An employee without a name gets the same text as a vacant post. Kind 4 has its own wording;
    // kinds 0 to 3 share the coaches' one.
    const char* nombre = e && e->m_pszNombre ? e->m_pszNombre
                         : tipo == 4        ? tx_klbwinneoentrenamiento::TX_SIN_SM
                                            : tx_klbwinneoentrenamiento::TX_SIN_ENTRENADOR;
    // The name left of the level's five stars, both on the name's light plate (its full height, so
    // that accents and descenders show); a long name takes a narrower face, and one too long even for
    // that is shortened, rather than running under the stars.
    const int finNombre = XEstrellas() - 2;
    // With stars 12 pixels wide they start at 189 - 2 - 60 = 127, so the name ends at 125 and has
    // 125 - 31 = 94 pixels to fit in.
    const STextosEnUnaFuente ajustado = TextosQueCabenOMicro({"helncb12", "helncb10", "helncr10"}, {nombre}, finNombre - 31);
    m_Nombre.Create(this, CRectangulo(31, 39, finNombre, 54), ajustado.textos[0].c_str(), 0x820, 0, CColor(0, 0, 0));
    // The text was fitted for this very face; another one could make it run under the stars again.
    m_Nombre.SetFont(ajustado.fuente, false);
    const char* clase = NombreCortoTipoEmpleado(tipo);
    m_Tipo.Create(this, CRectangulo(78, 20, 230, 35), clase ? clase : "", 0x820, 0, CColor(1, 0, 65));
    m_Tipo.SetFont("helncb12", false);
    return 1;
}

void CFilaEmpleadoEntrenamiento::PaintWindow(CGFXDrawContext& dc)
{
    // The employee is looked up at each paint. A vacant post draws no stars, leaving just the two
    // captions.
    const CEmpleado* e = m_pEquipo ? m_pEquipo->GetEmpleado(static_cast<int>(GetData())) : nullptr;
    if (!e)
        return;
    const CGFXSurface& llena = g_EstrellaMiniNegra[0];
    const int x = XEstrellas();
    // Centres the star in the 15-pixel plate that starts at y = 39: a star 11 high goes to 39 + 2
    // = 41.
    const int y = 39 + (kAltoPlaca - llena.Height()) / 2;
    // The segments advance by one star's width. The bar's value is ten per level less one, so
    // level 3 passes 29 and level 5 passes 49.
    DibujarBarraSegmentos(dc, CRectangulo(x, y, x + llena.Width(), y + llena.Height()), CPunto(llena.Width(), 0), &llena,
                          &g_EstrellaMiniNegraAlpha[0], &g_EstrellaMiniNegra[1], &g_EstrellaMiniNegraAlpha[1],
                          CRectangulo(), 10 * e->m_nNivel - 1);
}

// Crear ends the name from this position and PaintWindow starts the stars at it, so both must go
// on using the same calculation. A width of 12 is assumed when the star picture is empty.
int CFilaEmpleadoEntrenamiento::XEstrellas()
{
    // Five stars side by side ending two pixels inside the plate's right edge.
    const int ancho = g_EstrellaMiniNegra[0].IsEmpty() ? 12 : g_EstrellaMiniNegra[0].Width();
    return kFinPlacaNombre - 2 - 5 * ancho;
}

const GFXW_MSGMAP CDlgEmpleadosEntrenamiento::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kMapaDlgEmpleadosEntrenamiento};

CDlgEmpleadosEntrenamiento::~CDlgEmpleadosEntrenamiento()
{
    // Rows and CANCEL go before the pictures, since the button is still using those of m_Bot.
    CerrarControles(m_aFilas, m_Cancelar);
    m_Bot.Liberar();
    m_Fondo.Destroy();
    Close();
}

int CDlgEmpleadosEntrenamiento::Crear(CRORIridow* padre, int x, int y, const CEquipo* equipo)
{
    if (!Create(padre, CRectangulo(x, y, x + kAncho, y + kAlto), "", 0x402, 0, CColor::Ninguno()))
        return 0;
    m_Fondo.Create("Graficos\\Entrenamiento\\entrefondo3.jpg", 0, -1, GFXGetDepth());
    bool entrenador = false;
    // Kinds 0 to 3 are the coaches and share one photo, shown as soon as any of the four posts is
    // filled. A null team skips the loop and leaves both photos unset.
    for (int k = 0; k < 4 && equipo; ++k)
        entrenador = entrenador || equipo->GetEmpleado(k) != nullptr;
    if (entrenador)
        SetImage("Graficos\\Empleados\\0\\foto_normal.bmp", 0, 64);
    // The photos are stored under states 0 and 4, the same numbers the table in PaintWindow draws;
    // change them together.
    if (equipo && equipo->GetEmpleado(4))
        SetImage("Graficos\\Empleados\\1\\foto_normal.bmp", 4, 64);
    m_Bot.Cargar("Graficos\\botones\\General\\bot");
    const auto [ancho, alto] = TamanoDe(m_Bot.m_On, CTamano(95, 34));
    CrearCancelar(m_Cancelar, this, CRectangulo(116, 458, 116 + ancho, 458 + alto), m_Bot);
    // One place per staff kind, in kind order: the four coaches 65 pixels apart, and kind 4 lower
    // down and further right, beside its own photo.
    static constexpr int kPosiciones[kNumFilas][2] = {{3, 81}, {3, 146}, {3, 211}, {3, 276}, {39, 380}};
    // The row's index is also its staff kind, which Fila(tipo) relies on.
    for (int k = 0; k < kNumFilas; ++k)
        m_aFilas[k].Crear(this, kPosiciones[k][0], kPosiciones[k][1], equipo, k);
    return 1;
}

void CDlgEmpleadosEntrenamiento::PaintWindow(CGFXDrawContext& dc)
{
    DibujarFondo(dc, m_Fondo, CliRect(), CColor(30, 60, 40));
    // Picture state and position for each photo: state 0 for the coaches, state 4 for kind 4.
    const struct {
        int estado, x, y;
    } fotos[] = {{0, 53, 48}, {4, 41, 383}};
    for (const auto& f : fotos)
        DibujarImagen(dc, f.estado, f.x, f.y);
    dc.SetFont("helneb15");
    dc.SetColorFG(CColor(255, 255, 255));
    dc.Text(CRectangulo(38, 22, 38 + 250, 22 + 14), tx_klbwinneoentrenamiento::TX_TITLE_ENTRENADORES, GFX_TXT_LLENO);
}

void CDlgEmpleadosEntrenamiento::OnCancelar(CRORIridow*) { EndModal(0); }

int EjecutarDialogoEmpleadosEntrenamiento(CKlbGFXPopup* dueno, int x, int y, const CEquipo* equipo)
{
    auto* dlg = NuevoObjeto<CDlgEmpleadosEntrenamiento>();
    // Same ownership as in the exercise choice: deleted here if it cannot be made, otherwise
    // handed to EjecutarPopup.
    if (!dlg->Crear(dueno, x, y, equipo)) {
        delete dlg;
        return 0;
    }
    return CKlbGFXPopup::EjecutarPopup(dlg, dueno);
}
