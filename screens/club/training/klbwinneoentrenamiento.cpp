// The training screen: the week's sessions, the squad rows and their selection, the automatic plan.
#include "screens/club/training/klbwinneoentrenamiento.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <string>

#include "app/graficosglobales.h"
#include "club/entrenamientoclub.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/fecha.h"
#include "core/humanoequipo.h"
#include "core/jugador.h"
#include "core/listacompeticiones.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/win/cadenas.h"
#include "core/enesimacadena.h"
#include "screens/club/training/dlgentrenamiento.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwinneoentrenamiento.h"

namespace {

using KE = KLBWinNeoEntrenamiento;

// Runs the week's training plan for a squad: rows of players on one side, 21 session cells on the
// other. The handlers share m_aSeleccion, the players being worked on, and m_bPrevia, which marks
// that list as a mere preview of the row under the pointer. Row events change the selection and
// invalidate the cells, which work out their icon from it while painting. Clicking a cell opens
// the exercise dialog for the selected players and writes the answer to the club's
// CEntrenamientoClub object. Init has to build the rows, cells and pictures before any of this
// works.
const GFXW_MSGMAP_ENTRY kMapaNeoEntrenamiento[] = {
    GFXW_CLICKS(KE::kIdFila, KE::kIdFila + 25, KE::PulsarJugador),
    {GFX_EV_RATON_DENTRO, KE::kIdFila, KE::kIdFila + 25, GFXW_HANDLER(KE::EntrarJugador)},
    {GFX_EV_RATON_FUERA, KE::kIdFila, KE::kIdFila + 25, GFXW_HANDLER(KE::SalirJugador)},
    GFXW_CLICKS(KE::kIdSesion, KE::kIdSesion + 21, KE::PulsarSesion),
    GFXW_CLICK(KE::kIdAutomatico, KE::EntrenamientoAutomatico),
    GFXW_CLICK(KE::kIdEntrenadores, KE::VerEntrenadores),
    GFXW_CLICK(KE::kIdInvertir, KE::InvertirSeleccion),
    GFXW_CLICKS(CKlbGFXDialogListas::kPrimeraCabecera, CKlbGFXDialogListas::kUltimaCabecera, KE::OrdenarColumna),
    GFXW_SCROLL(KE::kIdScroll, KE::DesplazarLista),
    {0, 0, 0, nullptr},
};

// Day captions and match-day notes, (left, top, right, bottom) per day from Monday.
constexpr int kRectDia[KE::kNumDias][4] = {{299, 116, 387, 128}, {312, 184, 401, 196}, {304, 252, 393, 264},
                                           {336, 320, 437, 332}, {314, 388, 403, 400}, {300, 456, 389, 468},
                                           {261, 524, 350, 536}};
constexpr int kRectNota[KE::kNumDias][4] = {{259, 92, 402, 117},  {279, 161, 422, 185}, {275, 229, 418, 253},
                                            {304, 296, 447, 321}, {275, 364, 418, 388}, {269, 432, 412, 456},
                                            {230, 500, 373, 524}};
// The left edge of each day's first session cell; the next two follow 69 pixels apart.
constexpr int kXSesion[KE::kNumDias] = {390, 419, 434, 440, 427, 405, 379};
constexpr int kYSesion[KE::kNumDias] = {91, 159, 227, 295, 363, 431, 499};
constexpr int kLadoSesion = 65;

// Ids from 10000 up count as national teams. Here they get numbered captions instead of weekdays
// and no staff button; the exercise dialog uses the same limit to enable every exercise without
// looking for staff.
bool EsSeleccionNacional(const CEquipo* equipo) { return equipo && equipo->m_nId >= 10000; }

}  // namespace

const GFXW_MSGMAP KLBWinNeoEntrenamiento::gfxwMsgMap = {&CKlbGFXDialogListas::gfxwMsgMap, kMapaNeoEntrenamiento};

// ---- the squad row -----------------------------------------------------------------------------

void CFilaJugadorEntrenamiento::Clicked()
{
    // The check is flipped before the base class handles the click, because PulsarJugador reads
    // GetCheck as the new state. A row without a player cannot be checked.
    if (GetJugador())
        SetCheck(GetCheck() ? 0 : 1);
    CBarraEmergente::Clicked();
}

void CFilaJugadorEntrenamiento::PaintWindow(CGFXDrawContext& dc)
{
    const CJugador* j = GetJugador();
    if (!j)
        return;
    // A row under the pointer and a checked row look the same: both use picture state 2.
    const bool activa = (GetState() & (GFX_BOTON_ENCIMA | GFX_BOTON_MARCADO)) != 0;
    const int estado = activa ? 2 : 0;
    if (const CGFXSurface* img = GetImage(estado)) {
        // The first and last rows have masks and are blended through them. Middle rows have none:
        // active they are drawn solid, otherwise at 192, the same factor that Init applies to the
        // end rows' weak masks so that the whole list matches.
        if (const CGFXSurface* m = GetImageMask(estado))
            dc.DrawMix(*img, *m, 0, 0);
        else if (activa)
            dc.DrawBitmap(*img, 0, 0);
        else
            dc.DrawBitmapEx(*img, 0, 0, 0, 0, 0, 192);
    }
    char dorsal[8];
    std::snprintf(dorsal, sizeof dorsal, "%u", static_cast<unsigned>(j->m_nDorsal));
    dc.SetFont("helneb10");
    dc.SetColorFG(CColor(0x003470));
    dc.Text(CRectangulo(16, 1, 34, 17), dorsal, GFX_TXT_LLENO);
    dc.SetFont("helncb12");
    dc.SetColorFG(CColor(0, 0, 0));
    dc.Text(CRectangulo(50, 1, 145, 17), j->GetNombre(), GFX_TXT_LLENO);
    // The role's picture in the middle of its head and the position from the start of its own: the
    // role's head is as wide as its caption needs in the heads' face ("ROLE"), 144 to 174.
    constexpr int kXRol = 144, kXDem = 174;
    // A position outside the 18 role pictures falls back to entry 0 rather than reading past the
    // table.
    const int pos = j->m_aPosiciones[0] < 18 ? j->m_aPosiciones[0] : 0;
    // Centred between the two heads: a picture 20 wide goes to (144 + 174 - 20) / 2 = 149.
    if (!g_aRolCampo[pos].IsEmpty())
        dc.DrawBitmap(g_aRolCampo[pos], (kXRol + kXDem - g_aRolCampo[pos].Width()) / 2, 2);
    dc.SetFont("helneb10");
    // The position caption gets the same protection: values from 4 up use entry 0.
    dc.Text(CRectangulo(kXDem + 1, 1, kXDem + 1 + 34, 1 + 16), tx_MIXED::TX_DEMARC1[j->m_nDemarcacion < 4 ? j->m_nDemarcacion : 0],
            GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
}

// ---- a session cell and a day caption ----------------------------------------------------------

void CBotonSesion::PaintWindow(CGFXDrawContext& dc)
{
    if (!m_pPantalla)
        return;
    const CEntrenamientoClub* entrenamiento = m_pPantalla->GetEntrenamiento();
    if (!entrenamiento)
        return;
    // The cell keeps no icon of its own, just its session number. The screen picks the picture at
    // each paint, so invalidating the cell is enough to show a change.
    const int sesion = static_cast<int>(GetData());
    const CGFXSurface& icono = m_pPantalla->Icono(m_pPantalla->IconoSesion(sesion));
    const CGFXSurface& mascara = m_pPantalla->MascaraIconos();
    // One mask serves all the icons; without it the icon is stretched over the cell unblended.
    if (!icono.IsEmpty()) {
        if (!mascara.IsEmpty())
            dc.DrawMix(icono, mascara, CliRect());
        else
            dc.DrawStretch(icono, CliRect());
    }
    char cuenta[8];
    // The figure covers every group and ignores the selection, so a cell may show one player's
    // exercise beside the count for the whole session.
    std::snprintf(cuenta, sizeof cuenta, "%d",
                  entrenamiento->ContarAsignados(sesion, CEntrenamientoClub::kTodosGrupos));
    dc.SetFont("helner8");
    dc.SetColorFG(CColor(0, 0, 0));
    dc.Text(CRectangulo(40, 50, 52, 62), cuenta, GFX_TXT_LLENO);
}

void CEtiquetaDia::PaintWindow(CGFXDrawContext& dc)
{
    const char* texto = GetText();
    if (!texto || !*texto)
        return;
    dc.SetFont("helneb9");
    // The first letter is drawn as a string of its own, so that it can have a different colour
    // from the rest.
    const char primera[2] = {texto[0], '\0'};
    dc.SetColorFG(CColor(0xFFFFFF));
    dc.Text(CRectangulo(0, 0, Width(), Height()), primera, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    const CGFXFontInfo* fuente = dc.GetFont();
    // The rest starts one pixel after the first letter, whose width comes from the current font,
    // or is taken as 7 without one. The cast keeps accented letters, above 127 in a single-byte
    // text, from becoming negative.
    const int ancho = fuente ? fuente->CharWidth(static_cast<unsigned char>(texto[0])) : 7;
    // The rest of the name lighter than the first letter, but light on the dark panel all the same.
    dc.SetColorFG(CColor(190, 200, 220));
    dc.Text(CRectangulo(ancho + 1, 0, Width(), Height()), texto + 1, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
}

// ---- the screen --------------------------------------------------------------------------------

KLBWinNeoEntrenamiento::~KLBWinNeoEntrenamiento()
{
    // The child controls are closed before the screen's own window.
    CerrarControles(m_AvisoSinSesiones, m_Scroll, m_Invertir, m_Automatico, m_Entrenadores, m_aNotas, m_aDias,
                    m_aSesiones, m_aFilas);
    Close();
}

// A week all rest (a club with no coach to plan it, or one the manager emptied): while no session
// holds anybody, a line beside the buttons tells him so and how to plan it (the players and the
// sessions, or AUTO).
void KLBWinNeoEntrenamiento::ActualizarAvisoSinSesiones()
{
    const CEntrenamientoClub* entrenamiento = GetEntrenamiento();
    // Without a training object there is no plan to speak of, so the notice goes away just as it
    // does when somebody has a session.
    if (!entrenamiento || !entrenamiento->PlanVacio()) {
        if (m_AvisoSinSesiones.IsCreated())
            m_AvisoSinSesiones.Close();
        return;
    }
    // An open notice is left alone, so this can be called after every change to the plan without
    // making it twice.
    if (m_AvisoSinSesiones.IsCreated())
        return;
    const char* texto = tx_klbwinneoentrenamiento::TX_SIN_SESIONES;
    const CRectangulo rc(300, 58, 664, 90);
    m_AvisoSinSesiones.Create(this, rc, texto, 0x800, 0, CColor(255, 255, 0));
    m_AvisoSinSesiones.SetFont(GFXFuenteQueCabe({"helncb10", "helncr10", "helncr9"}, texto, rc.Width() - 4), false);
}

// Null without a team, without an office, or when the office's object is of another class. The
// callers test for it, and the result is looked up each time rather than kept.
CEntrenamientoClub* KLBWinNeoEntrenamiento::GetEntrenamiento() const
{
    if (!GetEquipo() || !GetEquipo()->m_pOficina)
        return nullptr;
    return dynamic_cast<CEntrenamientoClub*>(GetEquipo()->m_pOficina->m_pEntrenamiento);
}

int KLBWinNeoEntrenamiento::Init(CRORIridow* padre, CEquipo* equipo, int)
{
    const int creado = CrearDialogo(padre, kIdPantalla, equipo);
    // Without a team the bare dialog is all there is; everything below reads from `equipo`.
    if (!creado || !equipo)
        return creado;
    m_pszAyuda = "ayuda\\entrenamiento.htm";
    Titulo().PonerTexto(tx_MIXED::TX_ENTRENAMIENTO);
    // The training object refreshes its staff before the screen reads anything from the plan.
    if (CEntrenamientoClub* entrenamiento = GetEntrenamiento())
        entrenamiento->ActualizarEmpleados();
    m_Cabeceras.Crear(this, equipo);

    // The row pictures: the first and last rows have masks (the normal one weakened).
    const int prof = GFXGetDepth();
    // m_aLineas is indexed with kUpOn, kCentroOn and the other constants, so the order of this
    // list has to match theirs.
    static constexpr const char* kLineas[kNumLineas] = {
        "Graficos\\Entrenamiento\\linea_up_On.bmp",  "Graficos\\Entrenamiento\\linea_center_On.bmp",
        "Graficos\\Entrenamiento\\linea_down_On.bmp", "Graficos\\Entrenamiento\\linea_up_Off.bmp",
        "Graficos\\Entrenamiento\\linea_center_Off.bmp", "Graficos\\Entrenamiento\\linea_down_Off.bmp"};
    for (int i = 0; i < kNumLineas; ++i)
        m_aLineas[i].Create(kLineas[i], 0, -1, prof);
    m_UpAlfa.CreateAlpha("Graficos\\Entrenamiento\\linea_up_Alpha.bmp");
    m_DownAlfa.CreateAlpha("Graficos\\Entrenamiento\\linea_down_Alpha.bmp");
    // The same mask files are loaded a second time because DoFactor changes the surface itself;
    // the full-strength copies are still needed for the active rows.
    m_UpAlfaDebil.CreateAlpha("Graficos\\Entrenamiento\\linea_up_Alpha.bmp");
    m_DownAlfaDebil.CreateAlpha("Graficos\\Entrenamiento\\linea_down_Alpha.bmp");
    m_UpAlfaDebil.DoFactor(192);
    m_DownAlfaDebil.DoFactor(192);

    // The squad list and its rows.
    AnadirLista(20, 90, 8, 3, 1);
    const int jugadores = equipo->GetNumJugadores();
    // Row controls exist for at most kMaxFilas players; a larger squad is scrolled through them.
    m_nFilas = jugadores < kMaxFilas ? jugadores : kMaxFilas;
    // Row size comes from the middle picture, with 210 by 17 standing in when it is empty. Rows
    // are always 18 pixels apart.
    const int anchoFila = m_aLineas[kCentroOn].IsEmpty() ? 210 : m_aLineas[kCentroOn].Width();
    const int altoFila = m_aLineas[kCentroOn].IsEmpty() ? 17 : m_aLineas[kCentroOn].Height();
    for (int i = 0; i < m_nFilas; ++i) {
        CFilaJugadorEntrenamiento& f = m_aFilas[i];
        const int y = 109 + 18 * i;
        f.Crear(this, CRectangulo(20, y, 20 + anchoFila, y + altoFila), "", 0x210000, kIdFila + static_cast<uint32_t>(i));
        f.SetFont("helneb9", false);
        f.Enable(false, false);
        // In a squad of one the single row counts as the first, not the last.
        const bool primera = i == 0, ultima = i == m_nFilas - 1 && i > 0;
        CGFXSurface& off = m_aLineas[primera ? kUpOff : ultima ? kDownOff : kCentroOff];
        CGFXSurface& on = m_aLineas[primera ? kUpOn : ultima ? kDownOn : kCentroOn];
        // Middle rows get no mask on purpose: PaintWindow takes that as the sign to draw the
        // picture at 192.
        CGFXSurface* mascaraOff = primera ? SiHay(m_UpAlfaDebil) : ultima ? SiHay(m_DownAlfaDebil) : nullptr;
        CGFXSurface* mascaraOn = primera ? SiHay(m_UpAlfa) : ultima ? SiHay(m_DownAlfa) : nullptr;
        PonerImagenesBoton(f, off, mascaraOff, on, mascaraOn);
        AnadirColumna(&f, 0);
    }
    // Empty squad places add no line to the list. That is why the scroll range below is taken from
    // NumFilas and not from `jugadores`.
    for (int i = 0; i < jugadores; ++i)
        if (CJugador* j = equipo->GetJugador(i))
            AnadirFila(j, 0);
    if (jugadores > kMaxFilas) {
        m_Scroll.Crear(this, CRectangulo(232, 110, 246, 560), kIdScroll);
        m_Scroll.SetRangeStep(NumFilas(0), kMaxFilas, 1, kMaxFilas, true);
        SeleccionarFila(0, 0, true);
        m_Scroll.SetPos(0);
    } else {
        RefrescarLista(0);
    }

    // The Monday of the week and the day captions.
    const CNXDate lunes = LunesActual();
    CNXDate dia = lunes;
    for (int d = 0; d < kNumDias; ++d) {
        char texto[64];
        // A national team's week is captioned as sessions 1 to 7 with no dates, so `dia` advances
        // only for a club.
        if (EsSeleccionNacional(equipo)) {
            std::snprintf(texto, sizeof texto, "%s %u", MayusculasAnsi(tx_klbwinneoentrenamiento::TX_SESION).c_str(),
                          static_cast<unsigned>(d + 1));
        } else {
            std::snprintf(texto, sizeof texto, "%s %u", MayusculasAnsi(EnesimaCadena(dia.NombreDiaSemana(), 1)).c_str(),
                          static_cast<unsigned>(dia.GetDay()));
            dia.DiaSiguiente();
        }
        const int* r = kRectDia[d];
        m_aDias[d].Create(this, CRectangulo(r[0], r[1], r[2], r[3]), texto, d == 0 ? 0x30820 : 0x20820,
                          kIdDia + static_cast<uint32_t>(d));
    }

    // The session cells and their icons.
    for (int s = 0; s < kNumSesiones; ++s) {
        // Session 7 is day 2, second cell: x = 434 + 69 = 503, y = 227.
        const int d = s / 3, x = kXSesion[d] + 69 * (s % 3), y = kYSesion[d];
        CBotonSesion& c = m_aSesiones[s];
        // PaintWindow draws nothing while this pointer is null, so it is set before the cell's
        // window exists.
        c.m_pPantalla = this;
        c.Create(this, CRectangulo(x, y, x + kLadoSesion, y + kLadoSesion), "", 0x800, kIdSesion + static_cast<uint32_t>(s));
        // PaintWindow and PulsarSesion both read the session number from here.
        c.SetData(static_cast<uintptr_t>(s));
    }
    for (int i = 0; i < kNumIconos; ++i) {
        char ruta[64];
        // The icon index is the exercise code. Codes 0 to 15 load jc_00 to jc_15, and from 16 on
        // the ep_ files start again at 00, so code 18 is ep_02.
        if (i < 16)
            std::snprintf(ruta, sizeof ruta, "Graficos\\Entrenamiento\\jc_%02u.bmp", static_cast<unsigned>(i));
        else
            std::snprintf(ruta, sizeof ruta, "Graficos\\Entrenamiento\\ep_%02u.bmp", static_cast<unsigned>(i - 16));
        m_aIconos[i].Create(ruta, 0, -1, prof);
    }
    m_MascaraIconos.CreateAlpha("Graficos\\Entrenamiento\\jc_Alpha.bmp");
    m_aSeleccion.RemoveAll();
    m_bPrevia = false;

    // The notes of the days the team plays.
    if (CContextoJuego::m_pListaCompeticiones)
        for (int d = 0; d < kNumDias; ++d) {
            // A fresh copy of Monday for each day, since SumarDias changes the date it is called
            // on.
            CNXDate fecha = lunes;
            fecha.SumarDias(d);
            // Days without a match get no note control at all.
            if (!CContextoJuego::m_pListaCompeticiones->HayPartidoEnFecha(fecha, equipo->m_nId))
                continue;
            const int* r = kRectNota[d];
            m_aNotas[d].Create(this, CRectangulo(r[0], r[1], r[2], r[3]), tx_klbwinneoentrenamiento::TX_DIA_DE_PARTIDO,
                               0x800, 0, CColor(255, 255, 0));
            m_aNotas[d].SetFont("helneb9", false);
        }

    // The buttons (the staff only for a club).
    m_Bot.Cargar("Graficos\\botones\\General\\bot");
    m_Bot2.Cargar("Graficos\\botones\\General\\bot02");
    // The general plate is wider than the step between the first two buttons: narrowed to it, its right
    // border shows instead of being cut by the next button.
    constexpr int kPasoBot = 86;
    // The narrowing must come before the size is read and the faces are handed out, or the buttons
    // would still be laid out for the wide plate.
    m_Bot.Estrechar(kPasoBot);
    const auto [anchoBot, altoBot] = TamanoDe(m_Bot.m_On, CTamano(85, 34));
    const auto [anchoBot2, altoBot2] = TamanoDe(m_Bot2.m_On, CTamano(120, 34));
    const CColor blanco(255, 255, 255);
    struct SBoton {
        CBotonImagen* boton;
        int x, ancho, alto;
        const char* texto;
        uint32_t id;
        CImagenesBoton* imagenes;
    };
    // Ordered from left to right, because the loop below takes the next entry's x as the limit for
    // the current button.
    const SBoton botones[] = {
        {&m_Invertir, 0, anchoBot, altoBot, tx_klbwinneoentrenamiento::TX_INVERTIR, kIdInvertir, &m_Bot},
        {&m_Automatico, kPasoBot, anchoBot, altoBot, tx_MIXED::TX_AUTO, kIdAutomatico, &m_Bot},
        {&m_Entrenadores, 175, anchoBot2, altoBot2, tx_MIXED::TX_ENTRENADORES, kIdEntrenadores, &m_Bot2},
    };
    // Side by side: a picture wider than the step to the next button is cut at it, and a caption
    // too wide for its button (a longer language's, or a narrow picture) takes a narrower face.
    const size_t numBotones = sizeof botones / sizeof botones[0];
    for (size_t i = 0; i < numBotones; ++i) {
        const SBoton& b = botones[i];
        // The staff button is left out for a national team, but its entry stays in the table and
        // still limits the width of AUTO.
        if (b.boton == &m_Entrenadores && EsSeleccionNacional(equipo))
            continue;
        // INVERT may be at most 86 - 0 = 86 wide and AUTO 175 - 86 = 89. The last button has no
        // neighbour and keeps its own width.
        const int ancho = i + 1 < numBotones ? std::min(b.ancho, botones[i + 1].x - b.x) : b.ancho;
        b.boton->Crear(this, CRectangulo(b.x, 58, b.x + ancho, 58 + b.alto), b.texto, 0x800, b.id, blanco);
        b.boton->SetFont(GFXFuenteQueCabe({"helncb12", "helncb10", "helncr10", "helncr9"}, b.texto, ancho - 2), false);
        b.imagenes->Poner(*b.boton);
    }
    // Done last in Init, so a plan that is already empty shows the notice from the start.
    ActualizarAvisoSinSesiones();
    return creado;
}

int KLBWinNeoEntrenamiento::IconoSesion(int sesion) const
{
    const CEntrenamientoClub* entrenamiento = GetEntrenamiento();
    if (!entrenamiento)
        return 0;
    // With several players selected, the one added last speaks for all of them: the cells show his
    // exercises.
    const CJugador* p = m_aSeleccion.IsEmpty() ? nullptr : m_aSeleccion[m_aSeleccion.GetNum() - 1];
    // A selected player with no assignment in this session shows icon 0, without falling back to
    // what the squad does.
    if (!m_aSeleccion.IsEmpty() && (!p || !entrenamiento->ContarAsignaciones(p->m_nId, sesion)))
        return 0;
    // The session's day: the current date moved from its weekday to the session's.
    if (CContextoJuego::m_pFechaActual && CContextoJuego::m_pListaCompeticiones && GetEquipo()) {
        CNXDate fecha = *CContextoJuego::m_pFechaActual;
        // The formula takes Monday as weekday 0. On a Thursday (3), session 16 belongs to day 5
        // and moves the date by +2; session 1 belongs to day 0 and moves it by -3.
        fecha.SumarDias(sesion / 3 - fecha.DiaSemana());
        // A match day shows icon 0 whatever has been assigned, with or without a selection.
        if (CContextoJuego::m_pListaCompeticiones->HayPartidoEnFecha(fecha, GetEquipo()->m_nId))
            return 0;
    }
    const uint32_t codigo = p ? entrenamiento->GetEjercicioJugador(p->m_nId, sesion) : EjercicioDeSesion(sesion);
    // A code with no picture is shown as icon 0, so the result can be used directly as an index
    // into m_aIconos.
    return codigo < static_cast<uint32_t>(kNumIconos) ? static_cast<int>(codigo) : 0;
}

uint32_t KLBWinNeoEntrenamiento::EjercicioDeSesion(int sesion) const
{
    // With no player chosen a cell shows what the session is: the exercise most of the squad does
    // in it (the lower code of a tie), the empty session when nobody trains then. Its icon read as
    // the rest for every session of a planned week.
    const CEntrenamientoClub* entrenamiento = GetEntrenamiento();
    const CEquipo* equipo = GetEquipo();
    if (!entrenamiento || !equipo)
        return 0;
    int cuentas[kNumIconos] = {};
    for (int i = 0; i < equipo->GetNumJugadores(); ++i) {
        const CJugador* j = equipo->GetJugador(i);
        // Players with no assignment in the session do not vote.
        if (!j || !entrenamiento->ContarAsignaciones(j->m_nId, sesion))
            continue;
        const uint32_t codigo = entrenamiento->GetEjercicioJugador(j->m_nId, sesion);
        // Code 0 is not counted, which leaves cuentas[0] at zero; the search below needs that. The
        // upper limit protects the array.
        if (codigo > 0 && codigo < static_cast<uint32_t>(kNumIconos))
            ++cuentas[codigo];
    }
    uint32_t mejor = 0;
    // Only a strictly higher count replaces the best, so with five players on code 3 and five on
    // code 7 the answer is 3. If nobody was counted, nothing beats zero and the result stays 0.
    for (uint32_t c = 1; c < static_cast<uint32_t>(kNumIconos); ++c)
        if (cuentas[c] > cuentas[mejor])
            mejor = c;
    return mejor;
}

void KLBWinNeoEntrenamiento::RepintarSesiones()
{
    // The icons are worked out during painting, so a change of selection needs no more than this.
    for (CBotonSesion& s : m_aSesiones)
        s.Invalidate();
}

void KLBWinNeoEntrenamiento::Seleccionar(CJugador* jugador)
{
    if (jugador)
        m_aSeleccion.Anadir(jugador);
}

void KLBWinNeoEntrenamiento::QuitarDeSeleccion(const CJugador* jugador)
{
    // Runs backwards because RemoveAt moves the later entries down. It does not stop at the first
    // match, so the player is gone even if he was listed twice.
    for (int i = m_aSeleccion.GetNum() - 1; i >= 0; --i)
        if (m_aSeleccion[i] == jugador)
            m_aSeleccion.RemoveAt(i);
}

void KLBWinNeoEntrenamiento::PulsarJugador(CRORIridow* control)
{
    auto* fila = dynamic_cast<CFilaJugadorEntrenamiento*>(control);
    if (!fila || !fila->GetJugador())
        return;
    // Hovering has normally put this player in the list already. The preview is dropped first,
    // otherwise the click would add him a second time.
    if (m_bPrevia) {
        m_bPrevia = false;
        m_aSeleccion.RemoveAll();
    }
    // Clicked has already flipped the check, so a set check means the player has just been chosen.
    if (fila->GetCheck())
        Seleccionar(fila->GetJugador());
    else
        QuitarDeSeleccion(fila->GetJugador());
    RepintarSesiones();
}

void KLBWinNeoEntrenamiento::EntrarJugador(CRORIridow* control)
{
    auto* fila = dynamic_cast<CFilaJugadorEntrenamiento*>(control);
    // Previews happen only while nothing is selected, so moving over the rows never disturbs a
    // real selection.
    if (!fila || !fila->GetJugador() || !m_aSeleccion.IsEmpty())
        return;
    m_bPrevia = true;
    Seleccionar(fila->GetJugador());
    RepintarSesiones();
}

void KLBWinNeoEntrenamiento::SalirJugador(CRORIridow*)
{
    // After a click m_bPrevia is false, so leaving the row keeps the player selected; only a
    // preview is undone.
    if (!m_bPrevia)
        return;
    m_bPrevia = false;
    m_aSeleccion.RemoveAll();
    RepintarSesiones();
}

void KLBWinNeoEntrenamiento::InvertirSeleccion(CRORIridow*)
{
    if (m_bPrevia)
        m_bPrevia = false;
    // The selection is rebuilt from the row checks instead of being edited. Each player whose row
    // becomes checked is added in row order, so the lowest of them ends up last and decides the
    // icons.
    m_aSeleccion.RemoveAll();
    for (int i = 0; i < m_nFilas; ++i) {
        CFilaJugadorEntrenamiento& f = m_aFilas[i];
        if (!f.GetJugador())
            continue;
        if (f.GetCheck()) {
            f.SetCheck(0);
        } else {
            f.SetCheck(1);
            Seleccionar(f.GetJugador());
        }
    }
    RepintarSesiones();
}

void KLBWinNeoEntrenamiento::OrdenarColumna(CRORIridow* control)
{
    // A check belongs to the row and not to the player, and sorting puts other players in the
    // rows. So all checks are cleared first, the list is sorted, and the rows now holding selected
    // players are checked again. m_aSeleccion itself does not change.
    for (int i = 0; i < m_nFilas; ++i)
        m_aFilas[i].SetCheck(0, false);
    OrdenarPorColumna(control);
    // A selected player who is in none of the rows on screen stays selected without a check.
    for (const CJugador* j : m_aSeleccion)
        for (int i = 0; i < m_nFilas; ++i)
            if (m_aFilas[i].GetJugador() == j) {
                m_aFilas[i].SetCheck(1);
                break;
            }
}

void KLBWinNeoEntrenamiento::DesplazarLista(CRORIridow*)
{
    SeguirBarraLista(*this, m_Scroll);
}

void KLBWinNeoEntrenamiento::PulsarSesion(CRORIridow* control)
{
    CEntrenamientoClub* entrenamiento = GetEntrenamiento();
    // A session can be planned only for somebody, so a click with no selection does nothing.
    if (m_aSeleccion.IsEmpty() || !entrenamiento || !GetEquipo())
        return;
    const int sesion = static_cast<int>(control->GetData());
    if (sesion < 0 || sesion >= kNumSesiones)
        return;
    CLista<CJugador*> porteros, campo;
    // Goalkeepers (position 0) and field players have different exercise lists and codes, so a
    // mixed selection is split in two.
    for (CJugador* j : m_aSeleccion)
        (j->m_nDemarcacion == 0 ? porteros : campo).Anadir(j);
    const struct {
        CLista<CJugador*>* jugadores;
        bool porteros;
    } grupos[] = {{&porteros, true}, {&campo, false}};
    // Each group with players gets its own dialog, goalkeepers first: two goalkeepers and three
    // field players mean two dialogs in a row for the same session.
    for (const auto& g : grupos) {
        if (g.jugadores->IsEmpty())
            continue;
        const int r = EjecutarDialogoEntrenamiento(this, kXDialogo, kYDialogo, *g.jugadores, sesion, g.porteros,
                                                   GetEquipo()->m_nId);
        const int codigo = CDlgEntrenamiento::CodigoDeResultado(g.porteros, r);
        // Code 0 is a real answer, the field players' rest, and is stored like any other. A cancel
        // gives r = 0 and code -1: nothing is stored for this group, and the loop goes on to the
        // next.
        if (codigo >= 0) {
            entrenamiento->AsignarJugadores(*g.jugadores, sesion, static_cast<uint32_t>(codigo));
            // Only this session has changed, so the other cells need no repaint.
            control->Invalidate();
            ActualizarAvisoSinSesiones();
        } else if (r != 0) {
            return;  // a flow code: the screen is ending
        }
    }
}

void KLBWinNeoEntrenamiento::EntrenamientoAutomatico(CRORIridow*)
{
    CEntrenamientoClub* entrenamiento = GetEntrenamiento();
    if (!entrenamiento || !GetEquipo())
        return;
    // The automatic plan is made for the whole team, whatever is selected. The cells and the
    // notice are refreshed afterwards because both read the plan it leaves.
    entrenamiento->PlanAutomatico(*GetEquipo());
    RepintarSesiones();
    ActualizarAvisoSinSesiones();
}

void KLBWinNeoEntrenamiento::VerEntrenadores(CRORIridow*)
{
    // The result is ignored and nothing is repainted, since the staff dialog only shows data.
    EjecutarDialogoEmpleadosEntrenamiento(this, kXDialogo, kYDialogo, GetEquipo());
}
