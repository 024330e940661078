// The hire-staff popup: the kind chosen, the current member in detail, three market candidates and
// the hire with the board's wage rule, the replacement's confirmation and the confidence moves.
#include "screens/club/management/dlgcontratarempleado.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "app/graficosglobales.h"
#include "app/ventanamensaje.h"
#include "club/humanoequipoclub.h"
#include "club/personalclub.h"
#include "core/dinero.h"
#include "core/empleados.h"
#include "core/equipo.h"
#include "core/formateadores.h"
#include "core/textodinero.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/sin_contexto.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_empleados.h"

namespace {

// OnTipo and OnContratar get the kind or the row by subtracting the first id of their range from
// the control's id, so the ids handed out in Crear have to stay consecutive and in the order of
// the kinds and rows.
const GFXW_MSGMAP_ENTRY kMapaContratarEmpleado[] = {
    GFXW_CLICK(CDlgContratarEmpleado::kIdOk, CDlgContratarEmpleado::OnOk),
    GFXW_CLICKS(CDlgContratarEmpleado::kIdPrimerTipo, CDlgContratarEmpleado::kIdPrimerTipo + 11,
                CDlgContratarEmpleado::OnTipo),
    GFXW_CLICKS(CDlgContratarEmpleado::kIdPrimerContratar,
                CDlgContratarEmpleado::kIdPrimerContratar + CDlgContratarEmpleado::kNumFilas - 1,
                CDlgContratarEmpleado::OnContratar),
    {0, 0, 0, nullptr},
};

// Where the popup stands on its parent, and its size.
constexpr int kXContratar = 149, kYContratar = 154, kAnchoContratar = 501, kAltoContratar = 292;
// The kinds' option buttons: a column at the right.
constexpr int kXTiposContratar = 336, kYTiposContratar = 34, kPasoTiposContratar = 18;
// The candidate rows: CONTRATAR at the left, the candidate beside it.
constexpr int kYFilasContratar = 180, kPasoFilasContratar = 22;

}  // namespace

// ---- the kinds' names -----------------------------------------------------------------------------

const char* NombreTipoEmpleado(int tipo)
{
    using namespace tx_empleados;
    // The position in the table is the kind's number, so an entry can't be moved or inserted
    // without renumbering the kinds. This table has one entry more than the short and plural ones.
    const char* const nombres[] = {ENTR0,           ENTR1,        ENTR2,
                                   ENTR3,           TX_JEFE_MEDICO, TX_PSICOLOGO,
                                   TX_OBSERVADOR,   TX_SECRETARIO_TECNICO, TX_ENTRENADOR_JUVENILES,
                                   TX_OJEADOR,      TX_JARDINERO, EMPL7};
    // Unlike the short and plural names, kNumTipos itself is accepted here and gives the extra
    // last entry. A kind outside the range gives null, which the caller has to expect.
    return tipo >= 0 && tipo <= CEmpleados::kNumTipos ? nombres[tipo] : nullptr;
}

// Builds the question with the compensation due today for the member of this kind. The text
// constant is itself the format string, so each translation has to keep its one string placeholder
// for the amount. OnContratar puts this question after the notice that the post is taken.
std::string PreguntaDespedirEmpleado(const CEquipo& equipo, int tipo)
{
    char importe[kTamTexto];
    TextoDinero(importe, static_cast<double>(IndemnizacionEmpleadoHoy(equipo, tipo)));
    char pregunta[1024];
    std::snprintf(pregunta, sizeof pregunta, tx_empleados::TEXTO_CONFIRMADESPEDIREMPLEADO, importe);
    return pregunta;
}

const char* NombreCortoTipoEmpleado(int tipo)
{
    using namespace tx_empleados;
    // Same order as the full names, without their last entry, hence the strict upper bound below.
    // The popup uses these names for its list of kinds and for the heading over the current
    // member.
    const char* const nombres[] = {ENTR0C,          ENTR1C,       ENTR2C,
                                   ENTR3C,          TX_JEFE_MEDICO_B, TX_PSICOLOGO,
                                   TX_OBSERVADOR,   TX_SECRETARIO_TECNICO_B, TX_ENTRENADOR_JUVENILES_B,
                                   TX_OJEADOR,      TX_JARDINERO_B};
    return tipo >= 0 && tipo < CEmpleados::kNumTipos ? nombres[tipo] : nullptr;
}

const char* NombrePluralTipoEmpleado(int tipo)
{
    using namespace tx_empleados;
    const char* const nombres[] = {ENTR0P,          ENTR1P,       ENTR2P,
                                   ENTR3P,          TX_JEFE_MEDICOS, TX_PSICOLOGOS,
                                   TX_OBSERVADORES, TX_SECRETARIO_TECNICO_PLURAL, TX_ENTRENADOR_JUVENILES_PLURAL,
                                   EMPL5P,          TX_JARDINEROS};
    return tipo >= 0 && tipo < CEmpleados::kNumTipos ? nombres[tipo] : nullptr;
}

// ---- the button pictures ----------------------------------------------------------------------

void CargarBotonesPersonal(CImagenesBoton& imagenes)
{
    imagenes.Cargar("Graficos\\botones\\General\\bot");
}

CTamano TamanoBotonPersonal(const CImagenesBoton& imagenes)
{
    // The size is read from the unpressed picture, so the pictures have to be loaded before it is
    // asked for; the popup's Crear keeps that order.
    return TamanoDe(imagenes.m_Off, CTamano(95, 34));
}

void ImagenesBotonPersonal(CBotonImagen& b, CImagenesBoton& imagenes)
{
    b.SetFont(kFuenteBotonPersonal, false);
    imagenes.Poner(b, true);
}

// ---- the level and the member's controls ------------------------------------------------------------

void DibujarNivelEmpleado(CGFXDrawContext& dc, const CRectangulo& rc, int x, const CEmpleado& miembro, bool grandes,
                          bool claras)
{
    // The size and the ink choose one of four star sets, and the masks below are chosen by the
    // same two conditions, so picture and mask stay paired. In each set entry 0 is the full star
    // and entry 1 the half star.
    CGFXSurface* const estrellas = grandes ? (claras ? g_EstrellaGrandeClara : g_EstrellaGrandeNegra)
                                           : (claras ? g_EstrellaMiniClara : g_EstrellaMiniNegra);
    CGFXSurface* const alfas = grandes ? (claras ? g_EstrellaGrandeClaraAlpha : g_EstrellaGrandeNegraAlpha)
                                       : (claras ? g_EstrellaMiniClaraAlpha : g_EstrellaMiniNegraAlpha);
    const CGFXSurface* llena = &estrellas[0];
    const CGFXSurface* media = &estrellas[1];
    const CGFXSurface* llenaAlfa = &alfas[0];
    const CGFXSurface* mediaAlfa = &alfas[1];
    if (!llena->IsEmpty()) {
        // The top level's stars end inside the box, whatever the pictures' width: a box's right edge
        // is a column's or a panel's.
        constexpr int kEstrellasMaximas = (CEmpleado::kNivelMaximo + 1) / 2;
        // A star stands for two levels, and the division rounds up for an odd maximum. The start
        // only ever moves left: if the full row were five stars of 12 pixels in a box ending at
        // 153, x would drop from 98 to 93. The room is kept for the top level whatever this
        // member's level, so the stars of a column line up.
        x = std::min(x, static_cast<int>(rc.right) - kEstrellasMaximas * llena->Width());
        const int y = rc.top + (rc.Height() - llena->Height()) / 2;
        // The level is passed as ten per level less one, so level 3 goes in as 29 and level 4 as
        // 39. An empty half-star picture is passed as null.
        DibujarBarraSegmentos(dc, CRectangulo(CPunto(x, y), llena->Size()), CPunto(llena->Width(), 0), llena,
                              llenaAlfa, media->IsEmpty() ? nullptr : media, mediaAlfa, CRectangulo(),
                              miembro.m_nNivel * 10 - 1);
    }
    // A member without a name still shows his stars. Where the star picture is empty no stars are
    // drawn, but the name is, limited by the x the caller gave.
    if (!miembro.m_pszNombre)
        return;
    // The name ends left of the level's stars: a longer one takes a narrower face, else is shortened.
    const CRectangulo caja(rc.left + 2, rc.top, std::min(rc.right - 6, x - 4), rc.bottom);
    // The face in use is remembered because the name may be drawn in another one. It is also the
    // first candidate, so a name that fits keeps the caller's face.
    const CGFXFontInfo* actual = dc.GetFont();
    const char* cara = actual ? actual->GetName() : "helneb9";
    const char* fuente = GFXFuenteQueCabe({cara, "helncb10", "helncr10", "helncr9"}, miembro.m_pszNombre, caja.Width());
    dc.SetFont(fuente);
    const std::string nombre = TextoQueCabe(miembro.m_pszNombre, *GFXGetFontInfo(fuente), caja.Width() - 1);
    dc.Text(caja, nombre.c_str(), GFX_TXT_IZQUIERDA);
    // The caller's face is put back because both controls go on to measure and draw the wage with
    // the context's current font.
    dc.SetFont(cara);
}

void CControlEmpleado::Mostrar(const CEmpleado* miembro)
{
    // Only the pointer is kept, so the member has to exist for as long as he is shown.
    // RellenarCandidatos passes the pointers again after a hire and after a change of kind.
    m_pMiembro = miembro;
    Invalidate();
}

void CControlEmpleado::PaintWindow(CGFXDrawContext& dc)
{
    const CRectangulo rc = CliRect();
    if (!m_pMiembro) {
        // A vacant post says so under its heading, so that the box is not left blank.
        dc.SetColorFG(CColor(255, 255, 255));
        dc.Text(CRectangulo(2, 0, rc.right, 16), tx_empleados::TX_PUESTOVACANTE, GFX_TXT_IZQUIERDA);
        return;
    }
    dc.SetColorFG(CColor(255, 255, 255));
    DibujarNivelEmpleado(dc, CRectangulo(0, 0, rc.right, 16), 184, *m_pMiembro, false);
    dc.Text(CRectangulo(2, 18, rc.right, 34), tx_MIXED::TX_SUELDO, GFX_TXT_IZQUIERDA);
    // The wage right of its caption, whole where it fits there.
    char dinero[kTamTexto];
    const CGFXFontInfo* fuente = dc.GetFont();
    // The wage is held in millions. The caption starts at 2 and the wage ends 6 pixels before the
    // right edge: in a box 308 wide with a caption of 50, the wage may take 244 pixels, which
    // leaves 6 between the two.
    TextoDinero(dinero, m_pMiembro->m_nSueldo * 1000000.0, fuente,
                rc.right - 14 - fuente->TextWidth(tx_MIXED::TX_SUELDO));
    dc.Text(CRectangulo(2, 18, rc.right - 6, 34), dinero, GFX_TXT_DERECHA);
    // A kind number past the last one falls back to kind 0, so that the duties table isn't read
    // beyond its end. The table holds two rows per kind: kind 3 uses entries 6 and 7.
    const int tipo = m_pMiembro->m_nTipo < CEmpleados::kNumTipos ? m_pMiembro->m_nTipo : 0;
    dc.SetFont("helcb11");
    dc.SetColorFG(CColor(194, 239, 244));
    const std::vector<std::string> filas =
        FilasObligaciones(tx_empleados::TEXTO_OBLIGACIONES[2 * tipo], tx_empleados::TEXTO_OBLIGACIONES[2 * tipo + 1],
                          *dc.GetFont(), kAnchoObligaciones);
    for (size_t i = 0; i < filas.size(); ++i)
        dc.Text(CRectangulo(CPunto(2, 40 + 18 * static_cast<int>(i)), CTamano(kAnchoObligaciones, 16)),
                filas[i].c_str(), GFX_TXT_IZQUIERDA);
}

// Returns exactly two rows, the second possibly empty. Rows that both fit are kept as written;
// otherwise the duties of both are pooled and divided again, so a long first row can pass its last
// duties to the second.
std::vector<std::string> CControlEmpleado::FilasObligaciones(const char* primera, const char* segunda,
                                                           const CGFXFontInfo& fuente, int ancho)
{
    const std::string a = primera ? primera : "", b = segunda ? segunda : "";
    if (fuente.TextWidth(a.c_str()) <= ancho && fuente.TextWidth(b.c_str()) <= ancho)
        return {a, b};
    // The duties, one after the other as the two rows list them ("A - B - C"), filled into the two
    // rows; what the second cannot hold is shortened with dots.
    std::vector<std::string> tareas;
    // For "A - B" the separator is found at 1, "A" is taken, the search goes on from 4 and the
    // rest, "B", ends the loop. An empty row, or one that ends in a separator, gives an empty
    // piece, which is dropped.
    for (const std::string& fila : {a, b}) {
        size_t desde = 0;
        while (desde <= fila.size()) {
            const size_t guion = fila.find(" - ", desde);
            const std::string tarea = fila.substr(desde, guion == std::string::npos ? std::string::npos : guion - desde);
            if (!tarea.empty())
                tareas.push_back(tarea);
            if (guion == std::string::npos)
                break;
            desde = guion + 3;
        }
    }
    // Duties are added to the first row while the joined text fits, then go to the second. If "A -
    // B" fits and "A - B - C" does not, the rows are "A - B" and "C", and a following D joins C
    // even where it is too wide, since there is no third row. A single duty wider than the row is
    // placed whole and shortened below.
    std::vector<std::string> filas(1);
    for (const std::string& tarea : tareas) {
        const std::string junta = filas.back().empty() ? tarea : filas.back() + " - " + tarea;
        if (filas.back().empty() || fuente.TextWidth(junta.c_str()) <= ancho || filas.size() == 2)
            filas.back() = junta;
        else
            filas.push_back(tarea);
    }
    // Adds the empty second row when everything went into the first, so the result has the same
    // shape on both paths.
    filas.resize(2);
    for (std::string& fila : filas)
        fila = TextoQueCabe(fila.c_str(), fuente, ancho);
    return filas;
}

void CControlSueldoEmpleado::Mostrar(const CEmpleado* candidato)
{
    m_pCandidato = candidato;
    Invalidate();
}

void CControlSueldoEmpleado::PaintWindow(CGFXDrawContext& dc)
{
    // A row without a candidate paints nothing; RellenarCandidatos disables the button beside it.
    if (!m_pCandidato)
        return;
    const CRectangulo rc = CliRect();
    // Dark ink and black stars where the popup's picture is light under the row, else light ones
    // (the names and wages were dark on the picture's blue).
    const CColor oscura(0, 10, 35);
    // The ink stays as asked where it can be read and comes back changed where it can't. Comparing
    // the two below picks the matching stars, so stars and text are light or dark together.
    const CColor tinta = dc.ColorLegible(rc, oscura);
    dc.SetColorFG(tinta);
    // The level and the name left of the wage's column.
    DibujarNivelEmpleado(dc, CRectangulo(0, 0, 153, rc.bottom), 98, *m_pCandidato, false, tinta != oscura);
    char dinero[kTamTexto];
    // The wage column runs from 153 to 212, so the amount gets 59 pixels. These positions assume
    // the width of 212 that the popup's Crear gives the control.
    TextoDinero(dinero, m_pCandidato->m_nSueldo * 1000000.0, dc.GetFont(), 212 - 153);
    dc.Text(CRectangulo(153, 0, 212, rc.bottom), dinero, GFX_TXT_DERECHA);
}

// ---- the popup ----------------------------------------------------------------------------------

const GFXW_MSGMAP CDlgContratarEmpleado::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kMapaContratarEmpleado};

CDlgContratarEmpleado::~CDlgContratarEmpleado()
{
    // The controls are closed before the pictures given to them are destroyed, so none is left on
    // the screen with a freed picture. The window itself closes last, after its children.
    CerrarControles(m_Ok, m_Actual, m_CabeceraActual, m_CabeceraDisponibles);
    for (int i = 0; i < kNumFilas; ++i) {
        m_aContratar[i].Close();
        m_aCandidatos[i].Close();
    }
    CerrarControles(m_aTipos);
    m_Fondo.Destroy();
    m_Bot.Liberar();
    for (CGFXSurface* s : {&m_RadioOn, &m_RadioOff})
        s->Destroy();
    Close();
}

bool CDlgContratarEmpleado::Crear(CRORIridow* padre, CEquipo* equipo, int tipo)
{
    m_pEquipo = equipo;
    if (!Create(padre,
                CRectangulo(kXContratar, kYContratar, kXContratar + kAnchoContratar, kYContratar + kAltoContratar), "",
                0, 0, CColor::Ninguno()))
        return false;
    SetOpenMode(6);
    const int prof = GFXGetDepth();
    m_Fondo.Create("Graficos\\Empleados\\fondo_contratar.jpg", 0, -1, prof);
    CargarBotonesPersonal(m_Bot);
    m_RadioOn.Create("Graficos\\botones\\Otros\\bot_ro_on.bmp", 0, -1, prof);
    m_RadioOff.Create("Graficos\\botones\\Otros\\bot_ro_off.bmp", 0, -1, prof);
    auto imagenes = [this](CBotonImagen& b) { ImagenesBotonPersonal(b, m_Bot); };

    // OK ends 10 pixels inside the popup's right edge, whatever its picture's width.
    const CTamano tamOk = TamanoBotonPersonal(m_Bot);
    // The picture's width decides the left edge: a button 95 wide starts at 501 - 10 - 95 = 396.
    m_Ok.Crear(this, CRectangulo(CPunto(kAnchoContratar - 10 - tamOk.cx, 250), tamOk), tx_MIXED::TX_OK, 0x800, kIdOk,
               CColor(255, 255, 255));
    imagenes(m_Ok);
    for (int k = 0; k < kNumTipos; ++k) {
        CGFXButtonControl& b = m_aTipos[k];
        b.Create(this, CRectangulo(CPunto(kXTiposContratar, kYTiposContratar + kPasoTiposContratar * k), CTamano(15, 15)),
                 "", k == 0 ? 0x30000 : 0x20000, kIdPrimerTipo + static_cast<uint32_t>(k), CColor::Ninguno(),
                 CColor(90, 110, 140));
        PonerImagenesBoton(b, m_RadioOff, nullptr, m_RadioOn, nullptr);
    }
    for (CGFXStaticControl* c : {&m_CabeceraActual, &m_CabeceraDisponibles}) {
        // The second heading stands at 160, level with the wage caption that PaintWindow draws
        // over the right end of the candidates' column.
        const int y = c == &m_CabeceraActual ? 32 : kYFilasContratar - 20;
        c->Create(this, CRectangulo(CPunto(14, y), CTamano(240, 14)), "", 0, 0, CColor(203, 234, 245));
        c->SetFont("helneb10", false);
    }
    m_Actual.Create(this, CRectangulo(CPunto(14, 50), CTamano(308, 97)), "", 0, 0);
    m_Actual.SetFont("helneb9", false);
    // The rows' buttons are the row's height, one under the other, left of the candidate beside them
    // (the popup's larger buttons overlapped the next row and reached under the name).
    m_BotFila.Cargar("Graficos\\botones\\General\\bot07");
    const CTamano tamFila = TamanoDe(m_BotFila.m_Off, CTamano(95, kPasoFilasContratar - 1));
    for (int i = 0; i < kNumFilas; ++i) {
        const int y = kYFilasContratar + kPasoFilasContratar * i;
        m_aContratar[i].Crear(this, CRectangulo(CPunto(14, y), tamFila), tx_MIXED::TX_CONTRATAR, 0x800,
                              kIdPrimerContratar + static_cast<uint32_t>(i), CColor(255, 255, 255));
        // Takes the first of the three faces in which the caption fits the button with 6 pixels to
        // spare, as its length changes with the language.
        m_aContratar[i].SetFont(GFXFuenteQueCabe({kFuenteBotonPersonal, "helncb11", "helncb10"}, tx_MIXED::TX_CONTRATAR,
                                                 tamFila.cx - 6),
                                false);
        m_BotFila.Poner(m_aContratar[i], true);
        // The candidate's strip is 12 high and centred on its button: beside a button 21 high it
        // starts 4 pixels lower, at 184 for the first row. It ends at 113 + 212 = 325, the right
        // edge of the wage caption in PaintWindow.
        m_aCandidatos[i].Create(this, CRectangulo(CPunto(113, y + (tamFila.cy - 12) / 2), CTamano(212, 12)), "", 0, 0);
        m_aCandidatos[i].SetFont("helneb9", false);
    }
    // This comes last because it fills the headings, rows and buttons made above. A kind outside
    // the range opens the popup on kind 0.
    ElegirTipo(tipo >= 0 && tipo < kNumTipos ? tipo : 0);
    return true;
}

void CDlgContratarEmpleado::ElegirTipo(int tipo)
{
    // Set before RellenarCandidatos, which reads the kind from this member, as OnContratar does
    // later.
    m_nTipo = tipo;
    // The option buttons act as one choice.
    for (int k = 0; k < kNumTipos; ++k)
        m_aTipos[k].SetCheck(k == tipo ? 1 : 0, false);
    char texto[256];
    m_CabeceraActual.SetText(FormatoActual(texto, NombreCortoTipoEmpleado(tipo)));
    m_CabeceraDisponibles.SetText(FormatoDisponibles(texto, NombrePluralTipoEmpleado(tipo)));
    RellenarCandidatos();
    Invalidate();
}

void CDlgContratarEmpleado::RellenarCandidatos()
{
    m_Actual.Mostrar(m_pEquipo ? m_pEquipo->GetEmpleado(m_nTipo) : nullptr);
    for (int i = 0; i < kNumFilas; ++i) {
        // The row number is also the candidate's place in the market for this kind. OnContratar
        // looks him up by the same pair, so the rows have to keep the market's order. Null leaves
        // the row blank and its button disabled.
        const CEmpleado* c = CandidatoMercado(m_nTipo, i);
        m_aCandidatos[i].Mostrar(c);
        m_aContratar[i].Enable(c != nullptr);
    }
}

void CDlgContratarEmpleado::OnOk(CRORIridow*)
{
    EndModal(static_cast<int>(kIdOk));
}

void CDlgContratarEmpleado::OnTipo(CRORIridow* control)
{
    // The message map's range has a fixed width, so the result is checked against the number of
    // kinds before it is used as one.
    const int tipo = static_cast<int>(control->GetId() - kIdPrimerTipo);
    if (tipo >= 0 && tipo < kNumTipos)
        ElegirTipo(tipo);
}

void CDlgContratarEmpleado::OnContratar(CRORIridow* control)
{
    const int fila = static_cast<int>(control->GetId() - kIdPrimerContratar);
    // The candidate is looked up in the market again, and nothing happens if the row has none or
    // the popup was opened without a club.
    const CEmpleado* candidato = CandidatoMercado(m_nTipo, fila);
    if (!m_pEquipo || !candidato)
        return;
    // The wage rule is tested before the replacement is asked about, so a refused hire leaves the
    // current member in his post.
    if (SueldoExcesivo(*m_pEquipo, candidato->m_nSueldo)) {
        MensajePersonaje(TEXTO_NOMBREPRODUCTO, tx_empleados::TEXTO_EXCESIVOSUELDO, GFXBitTipoMensaje(GFX_MB_ACEPTAR), 0,
                         0);
        return;
    }
    if (m_pEquipo->GetEmpleado(m_nTipo)) {
        const std::string pregunta =
            std::string(tx_empleados::TEXTO_YATIENESAUNO) + PreguntaDespedirEmpleado(*m_pEquipo, m_nTipo);
        const uint32_t flags = GFXBitTipoMensaje(GFX_MB_SI) | GFXBitTipoMensaje(GFX_MB_NO);
        // Any answer but yes, closing the message included, leaves both the club and the market as
        // they were.
        if (MensajePersonaje(TEXTO_NOMBREPRODUCTO, pregunta.c_str(), flags, 0, 0) != GFX_MB_SI)
            return;
        // The post is emptied only after the yes and before the hire, so the newcomer finds it
        // vacant.
        DespedirEmpleado(*m_pEquipo, m_nTipo);
    }
    ContratarDelMercado(*m_pEquipo, m_nTipo, fila);
    // The hire changes the current member and may change the market, so the box, the rows and the
    // buttons are filled again. The repaint that follows also updates the ink of the kinds' list,
    // which shows the held posts.
    RellenarCandidatos();
    Invalidate();
}

void CDlgContratarEmpleado::PaintWindow(CGFXDrawContext& dc)
{
    DibujarFondo(dc, m_Fondo, CliRect(), CColor(28, 52, 92));
    dc.SetFont("helcb11");
    for (int k = 0; k < kNumTipos; ++k) {
        // Asked of the club at each paint, so the list needs no state of its own. Without a club
        // each kind is drawn as vacant.
        const bool hay = m_pEquipo && m_pEquipo->GetEmpleado(k) != nullptr;
        const int y = kYTiposContratar + kPasoTiposContratar * k;
        const CRectangulo rc(kXTiposContratar + 20, y, kAnchoContratar - 6, y + 15);
        // A kind the club holds in strong ink, a vacant one in grey; the strong ink turns light where
        // the picture under the list is dark (it was navy on the picture's blue).
        dc.SetColorFG(hay ? dc.ColorLegible(rc, CColor(0, 4, 35)) : CColor(185, 185, 185));
        dc.Text(rc, NombreCortoTipoEmpleado(k), GFX_TXT_IZQUIERDA);
    }
    dc.SetFont("helneb11");
    dc.SetColorFG(CColor(152, 212, 237));
    dc.Text(CRectangulo(14, 8, 320, 24), tx_empleados::TEXTO_CONTRATAREMPLEADOS, GFX_TXT_IZQUIERDA);
    dc.SetFont("helneb9");
    dc.SetColorFG(CColor(255, 255, 255));
    dc.Text(CRectangulo(266, kYFilasContratar - 20, 325, kYFilasContratar - 6), tx_MIXED::TX_SUELDO,
            GFX_TXT_DERECHA);
}

int EjecutarContratarEmpleado(CKlbGFXPopup* dueno, CEquipo* equipo, int tipo)
{
    auto* dlg = NuevoObjeto<CDlgContratarEmpleado>();
    // A popup that could not be created is deleted here and 0 is returned. Otherwise it is handed
    // to EjecutarPopup and not touched here again, and the result of that call is returned.
    if (!dlg->Crear(dueno, equipo, tipo)) {
        delete dlg;
        return 0;
    }
    return CKlbGFXPopup::EjecutarPopup(dlg, dueno);
}
