// The calendar screen (922): the month grids, the legend, today's and the next matches, and the window
// of a chosen day.
#include "screens/competitions/info/pantallacalendario.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "app/flujos.h"
#include "club/textonoticia.h"
#include "competitions/competicion.h"
#include "competitions/descriptor.h"
#include "core/contexto.h"
#include "core/contextopasos.h"
#include "core/equipo.h"
#include "core/formato.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "core/paises.h"
#include "online/data/clasescompeticion.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/win/cadenas.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_pantallacalendario.h"

namespace {

constexpr const char* kImagenSorteo = "Graficos\\copas\\calendario\\mini\\sorteo calendario.bmp";
constexpr uint32_t kBlanco = 0xFFFFFF;
// The longest round or competition text asked for. The buffers that receive one have kTamRonda + 1
// characters, so the limit passed to the calls stays inside them.
constexpr int kTamRonda = 100;

// Read from the context at each use and possibly null, so callers test it before they look
// anything up.
CListaCompeticiones* Lista()
{
    return CContextoJuego::m_pListaCompeticiones;
}

const char* NombreCorto(uint32_t id)
{
    CEquipo* e = ClubPorId(id);
    return e ? e->GetNombreCorto() : "???";
}

// A picture window of the surface's size centred on a point of its parent; nothing without a picture.
bool CrearCentrada(CRORIridow& v, CRORIridow* padre, CGFXSurface* imagen, int cx, int cy)
{
    // No picture counts as success and leaves v uncreated. A club without a badge therefore does
    // not make the callers, which stop at the first false, give up the whole panel.
    if (!imagen || imagen->IsEmpty())
        return true;
    // The right and bottom edges are the left and top plus the full size, not the centre plus
    // half, so odd sizes lose no pixel. A 25 x 25 picture centred on (31, 41) takes x 19 to 44 and
    // y 29 to 54.
    const int w = imagen->Width(), h = imagen->Height();
    if (!v.Create(padre, CRectangulo(cx - w / 2, cy - h / 2, cx - w / 2 + w, cy - h / 2 + h), "", 2048, 0))
        return false;
    v.SetImage(imagen, 0);
    return true;
}

// A static text of the panels with its colours and font. A competition's colour scheme may pair a
// text with a ground too close to it (black on dark grey): the text then goes black or white.
bool CrearTexto(CGFXStaticControl& c, CRORIridow* padre, const CRectangulo& rc, const char* texto, uint32_t estilo,
                CColor frente, CColor fondo, const char* fuente)
{
    // Contrast can only be judged when both colours are real. A text without a ground of its own
    // keeps the colour it was given.
    if (!fondo.EsNinguno() && !frente.EsNinguno())
        frente = GFXColorLegible(frente, fondo);
    if (!c.Create(padre, rc, texto, estilo, 0, frente, fondo))
        return false;
    if (fuente)
        c.SetFont(fuente, false);
    return true;
}

// Reads a text back and sets it again in capitals.
void EnMayusculas(CGFXStaticControl& c)
{
    // The capitals are made in a string of their own, so the control is not handed back the text
    // it is being read from.
    const std::string t = CopiaMayusculasConOrdinales(c.GetText());
    c.SetText(t.c_str(), false);
}

}  // namespace

// A scheme colour is one packed number with the first component in its low byte: 0xDCC8B4 gives
// (0xB4, 0xC8, 0xDC). The index must lie within the scheme's table; the calls here use 0 to 12,
// mostly as pairs of ground (even) and text (odd).
CColor ColorEsquema(const CEsquemaColores& esquema, int palabra)
{
    const uint32_t v = esquema.m_anColor[palabra];
    return CColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}

// ---- day cells -------------------------------------------------------------------------------------

int CBotonDiaCalendario::Crear(CRORIridow* padre, const CRectangulo& rc, const char* texto, uint32_t estilo,
                               uint32_t id, uint32_t relleno, uint32_t texto_color, uint32_t marco, uint32_t resalte)
{
    // The colours are stored before the window exists, because PaintWindow takes them from the
    // fields. Only the text colour travels with Create, and painting reads it back with
    // GetColorFG.
    m_nRelleno = relleno;
    m_nMarco = marco;
    m_nResalte = resalte;
    // The cell's window is 2 pixels wider on every side: the frame lies there.
    const CRectangulo fuera(rc.left - 2, rc.top - 2, rc.right + 2, rc.bottom + 2);
    return Create(padre, fuera, texto, estilo, id, CColor(texto_color));
}

// Paints in layers: the ground inside the 2-pixel border, then at most one kind of frame, then the
// number. The ground is left out when the cell has kSinRelleno, so the month window shows through
// a plain day.
void CBotonDiaCalendario::PaintWindow(CGFXDrawContext& dc)
{
    const CRectangulo todo = CliRect();
    const CRectangulo dentro(2, 2, todo.right - 2, todo.bottom - 2);
    // A neighbouring month's match day lays its ground at half strength over the grid's.
    if (m_nRelleno != kSinRelleno)
        dc.FillRect(dentro, CColor(m_nRelleno), m_bOtroMes ? 128 : 256);
    // Four strips of 2 pixels along the edges. On the 21 x 19 window of a grid cell they leave
    // exactly the 17 x 15 inside that the ground fills.
    auto marco = [&](uint32_t color) {
        const CColor c(color);
        dc.FillRect(CRectangulo(0, 0, todo.right, 2), c);
        dc.FillRect(CRectangulo(0, todo.bottom - 2, todo.right, todo.bottom), c);
        dc.FillRect(CRectangulo(0, 0, 2, todo.bottom), c);
        dc.FillRect(CRectangulo(todo.right - 2, 0, todo.right, todo.bottom), c);
    };
    const bool encima = IsPointerOver();
    // The fixed frame gives way while the pointer is over the cell, so that it and the highlight
    // are not both drawn. The value 0xFFFFFFFF means no fixed frame.
    if (m_nMarco != 0xFFFFFFFFu && !encima)
        marco(m_nMarco);
    // The highlight needs the style bit, a club and a date. MarcarCelda clears club and date on
    // days without a match, so in the grids only match days light up under the pointer.
    if ((GetStyle() & kEstiloResalte) && encima && m_nEquipo != 0 && m_Fecha != CNXDate())
        marco(m_nResalte);
    char texto[101];
    std::snprintf(texto, sizeof texto, "%s", GetText());
    dc.SetFont(GetFont());
    const CRectangulo caja(3, 3, todo.right - 3, todo.bottom - 3);
    if (m_bOtroMes) {
        // A neighbouring month's day: a plain one faded into the grid's ground; a match day's number
        // in a colour that reads on its paler ground.
        dc.SetColorFG(m_nRelleno != kSinRelleno ? dc.ColorLegible(caja, GetColorFG())
                                                : dc.ColorApagado(caja, GetColorFG()));
        dc.Text(caja, texto, GFX_TXT_LLENO);
        return;
    }
    // The month's own days at full strength: a plain day's number, and a match day's on its coloured
    // ground, where half of it would be too close to the ground.
    dc.SetColorFG(GetColorFG());
    dc.Text(caja, texto, GFX_TXT_LLENO);
}

// Only a cell with a ground, today's or a match day, makes the sound. The base class still gets
// the event last, so the button's own handling of the pointer goes on.
void CBotonDiaCalendario::GFXEvMouseIn(const CPunto& pt, uint32_t teclas)
{
    if (m_nRelleno != kSinRelleno)
        SonidoPantalla(CPantallaCalendario::kSonidoDiaMarcado);
    // Rows lie 17 or 18 pixels apart while a cell's window is 19 high, so a cell overlaps its
    // neighbours above and below by 1 or 2 pixels. Raising it keeps their windows from covering
    // its highlight frame.
    MoveToTop(false);
    CGFXButtonControl::GFXEvMouseIn(pt, teclas);
}

// ---- date boxes -------------------------------------------------------------------------------------

int CCuadroFecha::Crear(CRORIridow* padre, const CRectangulo& rc, const CNXDate& fecha, CColor semana, CColor dia,
                        CColor mes, int tipo)
{
    // Date, colours and type are set before Create, since painting depends on all of them. The
    // type only chooses the background picture, through RutaTipo.
    m_Fecha = fecha;
    m_cSemana = semana;
    m_cDia = dia;
    m_cMes = mes;
    m_nTipo = tipo;
    return Create(padre, rc, "", 0, 0);
}

// Every type other than 0 and 1 falls to the last picture, so no value is left without a path.
// ConstruirFila passes 0 for a league and 1 or 2 for the rest.
const char* CCuadroFecha::RutaTipo(int tipo)
{
    switch (tipo) {
    case 0:
        return "graficos\\calendario\\cuadro_fecha3.bmp";
    case 1:
        return "graficos\\calendario\\cuadro_fecha2.bmp";
    default:
        return "graficos\\calendario\\cuadro_fecha1.bmp";
    }
}

void CCuadroFecha::PaintWindow(CGFXDrawContext& dc)
{
    // The background is loaded for this one painting and released on return. If it cannot be
    // loaded the texts are still drawn.
    CGFXSurface fondo;
    fondo.Create(RutaTipo(m_nTipo), 0, -1, GFXGetDepth());
    if (!fondo.IsEmpty())
        dc.DrawBitmap(fondo, 0, 0);
    dc.SetFont("helncr11");
    const int w = Width(), h = Height();
    char semana[101];
    m_Fecha.CopiarNombreDiaSemana(semana, 100);
    dc.SetColorFG(m_cSemana);
    dc.Text(CRectangulo(0, 0, w, h / 2), semana, 0);
    char dia[16];
    // The day before the month's short name as the language writes it: German "17. SEP".
    std::snprintf(dia, sizeof dia, FormatoComprobado(tx_pantallacalendario::TF_DIA_u, "u", "%u "),
                  static_cast<unsigned>(m_Fecha.GetDay()));
    // The month name comes from a table of twelve, so a month outside 1 to 12 gives an empty text
    // instead of a read past the table.
    const int m = m_Fecha.GetMonth();
    const char* mes = m >= 1 && m <= 12 ? tx_pantallacalendario::mon3[m - 1] : "";
    CGFXFontInfo* f = dc.GetFont();
    const int wd = f ? f->TextWidth(dia) : 0;
    const int wt = wd + (f ? f->TextWidth(mes) : 0);
    // Day and month are drawn in two colours but centred as one text; x0 is where they meet. In a
    // box 71 wide, with a day of 20 pixels and a month of 24, x0 = 20 + 35 - 22 = 33: the day ends
    // there, the month starts there, and the pair spans 13 to 57.
    const int x0 = wd + w / 2 - wt / 2;
    dc.SetColorFG(m_cDia);
    dc.Text(CRectangulo(0, h / 2 - 5, x0, h), dia, GFX_TXT_DERECHA);
    dc.SetColorFG(m_cMes);
    dc.Text(CRectangulo(x0, h / 2 - 5, w, h), mes, GFX_TXT_IZQUIERDA);
}

// Windows close before the ones that hold them: the date box before its support, the badges before
// their frames, the names before their band, and all the strip's contents before the strip.
// ConstruirFila calls this first, so a row can be built again over an earlier one.
void CFilaProximoPartido::Cerrar()
{
    m_Cuadro.Close();
    m_Soporte.Close();
    m_EscudoLocal.Close();
    m_EscudoVisitante.Close();
    m_MarcoLocal.Close();
    m_MarcoVisitante.Close();
    m_NombreLocal.Close();
    m_NombreVisitante.Close();
    m_Nombres.Close();
    m_Competicion.Close();
    m_Ronda.Close();
    m_Tira.Close();
    m_Imagen.Close();
}

// ---- the screen --------------------------------------------------------------------------------------

static const GFXW_MSGMAP_ENTRY kMapaPantallaCalendario[] = {
    GFXW_CLICK(CPantallaCalendario::kIdMesAnterior, CPantallaCalendario::MesAnterior),
    GFXW_CLICK(CPantallaCalendario::kIdMesSiguiente, CPantallaCalendario::MesSiguiente),
    GFXW_CLICK(CPantallaCalendario::kIdDia, CPantallaCalendario::OnDia),
    GFXW_CLICK(1, CPantallaCalendario::OnResultados),
    GFXW_CLICK(2, CPantallaCalendario::OnClasificacion),
    GFXW_CLICK(3, CPantallaCalendario::OnVisionado),
    {0, 0, 0, nullptr},
};
const GFXW_MSGMAP CPantallaCalendario::gfxwMsgMap = {&CPantallaCompSelector::gfxwMsgMap, kMapaPantallaCalendario};

CPantallaCalendario::CPantallaCalendario() = default;

// The legend's controls are created on the heap and belong to this screen, so they are deleted
// here. The rows are closed while the screen's members still exist.
CPantallaCalendario::~CPantallaCalendario()
{
    BorrarLeyenda();
    for (CFilaProximoPartido& f : m_aFilas)
        f.Cerrar();
}

// Turns Crear's result into the 1 or 0 expected of Init; the last number is not read.
int CPantallaCalendario::Init(CRORIridow* padre, CEquipo* equipo, int)
{
    return Crear(padre, equipo) ? 1 : 0;
}

// Builds from the outside in: the common screen, the fixed windows of both months, the arrows, the
// range of months, and last the contents. The arrows must exist before ConstruirMeses, which
// enables or disables them, and the first window that cannot be created ends the build with false.
bool CPantallaCalendario::Crear(CRORIridow* padre, CEquipo* equipo)
{
    CEquipo* registro = nullptr;
    if (!CrearPantallaComp(padre, equipo, kIdPantalla, "ayuda\\calendario.htm", "ayuda\\calendario.htm",
                           tx_pantallacalendario::TEXT_CALENDARIO, registro))
        return false;

    // The left edges of the two month windows. MarcarCelda subtracts the same 100 and 340 (its
    // kOrigen) to place cells inside them, so both tables must change together.
    static const int kXMes[kMeses] = {100, 340};
    static const int kXRotulo[kMeses] = {80, 330};
    // The first two day names have room for two letters (the Catalan "Dl", "Dt").
    static const CRectangulo kCabeceras[kMeses][kDias] = {
        {{105, 110, 123, 130}, {128, 110, 146, 130}, {148, 110, 167, 130}, {174, 110, 194, 130},
         {197, 110, 221, 130}, {219, 110, 247, 130}, {244, 110, 273, 130}},
        {{345, 110, 363, 130}, {369, 110, 387, 130}, {389, 110, 404, 130}, {408, 110, 434, 130},
         {429, 110, 459, 130}, {450, 110, 485, 130}, {468, 110, 508, 130}}};
    for (int m = 0; m < kMeses; ++m) {
        if (!m_aVentanasMes[m].Create(this, CRectangulo(kXMes[m], 100, kXMes[m] + 170, 225), "", 2048, 0))
            return false;
        if (!CrearTexto(m_aRotulos[m], this, CRectangulo(kXRotulo[m], 95, kXRotulo[m] + 210, 111), "", 2080,
                        CColor(0, 0, 0), CColor::Ninguno(), "helcb11"))
            return false;
        for (int d = 0; d < kDias; ++d)
            if (!CrearTexto(m_aDiasSemana[m][d], this, kCabeceras[m][d], tx_pantallacalendario::TX_DAY_SHORT[d], 2048,
                            CColor(0, 0, 0), CColor::Ninguno(), "helcb11"))
                return false;
    }
    if (!m_FlechaIzquierda.Create(this, CRectangulo(76, 197, 103, 216), "", 2048, kIdMesAnterior) ||
        !m_FlechaDerecha.Create(this, CRectangulo(505, 197, 532, 216), "", 2048, kIdMesSiguiente))
        return false;
    static const char* const kFlechas[2] = {"fle_cal01", "fle_cal02"};
    static const char* const kEstados[3] = {"_on", "_mouse", "_off"};
    static const int kNumEstado[3] = {0, 1, 4};
    for (int i = 0; i < 2; ++i) {
        // Each arrow owns four consecutive surfaces: three states and then the mask they share.
        // The second arrow uses 4, 5 and 6 with its mask at 7. The mask is loaded first because
        // every SetImage below takes it.
        CGFXSurface& alfa = m_aFlechas[i * 4 + 3];
        alfa.CreateAlpha((std::string("graficos\\calendario\\") + kFlechas[i] + "_alpha.bmp").c_str());
        CGFXButtonControl& b = i == 0 ? m_FlechaIzquierda : m_FlechaDerecha;
        for (int e = 0; e < 3; ++e) {
            CGFXSurface& s = m_aFlechas[i * 4 + e];
            s.Create((std::string("graficos\\calendario\\") + kFlechas[i] + kEstados[e] + ".bmp").c_str(), 0, -1,
                     GFXGetDepth());
            if (!s.IsEmpty())
                b.SetImage(&s, SiHay(alfa), kNumEstado[e], 0, 50, 0);
        }
    }

    // The months a left grid may show: from the season's first month to the one before its last.
    CNXDate primera, ultima;
    if (CListaCompeticiones* l = Lista(); l && l->GetNum() > 0) {
        l->PrimeraFecha(primera);
        l->UltimaFecha(ultima);
    }
    const CNXDate hoy = FechaHoy();
    if (!primera.EsValida() || !ultima.EsValida()) {
        // Without competitions the current month and the next are shown unmarked.
        primera = ultima = hoy;
        // One month is added here because one is taken off the last month below. The range then
        // shrinks to the current month alone and both arrows end up disabled.
        ultima.SumarIntervalo(CNXDate(0, 1, 0));
    }
    // Both limits are set to day 1, as is the month shown, so comparing them compares months and a
    // one-month step cannot land on a day the next month lacks.
    m_PrimerMes = CNXDate(1, primera.GetMonth(), primera.GetYear());
    m_UltimoMes = CNXDate(1, ultima.GetMonth(), ultima.GetYear());
    // The right grid shows the month after the left one, so the left stops one month early. A
    // season from 15 August to 20 June lets the left grid run from August to May, with June on the
    // right.
    m_UltimoMes.RestarIntervalo(CNXDate(0, 1, 0));
    m_MesMostrado = CNXDate(1, hoy.GetMonth(), hoy.GetYear());
    // Outside the season the grids open at its nearest end: its first month when today is earlier,
    // its last pair of months when today is later.
    if (m_MesMostrado < m_PrimerMes)
        m_MesMostrado = m_PrimerMes;
    if (m_UltimoMes < m_MesMostrado)
        m_MesMostrado = m_UltimoMes;

    // The side captions stand beside the panels, below the top bar, reading upwards.
    const int arriba = kAltoBarraArriba;
    if (!m_RotuloHoy.Create(this, CRectangulo(25, 235 + arriba, 50, 310 + arriba), tx_pantallacalendario::TEXT_HOY, 0, 0) ||
        !m_RotuloProximos.Create(this, CRectangulo(25, 350 + arriba, 50, 511 + arriba),
                                 tx_pantallacalendario::TEXT_PROXIMOS, 0, 0))
        return false;
    m_RotuloHoy.SetGirada(true, "helcb11");
    m_RotuloProximos.SetGirada(true, "helcb11");
    // Grids and panels are built separately because the arrows rebuild only the grids. The panels
    // depend on today's date, not on the month shown.
    ConstruirMeses(m_MesMostrado);
    Invalidate(false);
    return ConstruirPaneles();
}

// Deletes the controls and then empties the lists, so no list keeps a pointer to a deleted
// control. The ids go too: MarcarCelda gathers them afresh for the two months that are shown next.
void CPantallaCalendario::BorrarLeyenda()
{
    for (CGFXStaticControl* c : m_NombresLeyenda)
        delete c;
    for (CBotonDiaCalendario* c : m_MuestrasLeyenda)
        delete c;
    m_NombresLeyenda.RemoveAll();
    m_MuestrasLeyenda.RemoveAll();
    m_Leyenda.RemoveAll();
}

// Fills both grids by walking day by day from the first of the month before. That earlier month is
// block 0 and is not stored; walking it tells whether its last days spill over into the first week
// of the left grid. Blocks 1 and 2 go to grids 0 and 1, and cells that get no date stay cleared.
void CPantallaCalendario::DistribuirFechas(const CNXDate& mes, CNXDate (&celdas)[kMeses][kSemanas][kDias])
{
    for (auto& m : celdas)
        for (auto& s : m)
            for (CNXDate& d : s)
                d.Clear();
    CNXDate g(1, mes.GetMonth(), mes.GetYear());
    g.RestarIntervalo(CNXDate(0, 1, 0));
    // Columns follow DiaSemana, 0 to 6. A value above that is brought back to 0, so the first
    // write stays inside the row.
    int columna = g.DiaSemana();
    if (columna > 6)
        columna = 0;
    int semana = 0, bloque = 0;
    while (bloque < 3) {
        if (bloque > 0)
            celdas[bloque - 1][semana][columna] = g;
        // The grid is full but the month may not be over. With 31 days starting in column 5, the
        // five weeks end on day 30, so day 31 goes to column 0 of the next grid's first week.
        if (columna == 6 && semana == kSemanas - 1) {
            ++bloque;
            semana = 0;
            columna = 0;
        } else if (g.GetDay() >= g.DiasMes()) {
            // A month that ends after the first week hands over to the next grid, and the next day
            // takes the following column, back to 0 after 6. A month that ends in the first week
            // is only the spilled tail of the one before: the new month follows it in the same
            // grid.
            if (semana > 0) {
                ++bloque;
                semana = 0;
                columna = (columna + 1) % 7;
            } else if (++columna > 6) {
                columna = 0;
                semana = 1;
            }
        } else if (++columna > 6) {
            columna = 0;
            ++semana;
        }
        g.DiaSiguiente();
    }
    // A month that needs a sixth week shows its last days in its own first week too, in their
    // weekdays' cells, which stand empty before its day 1 (as a wall calendar folds its 30th and 31st
    // back under the 23rd and the 24th): the left month also keeps them at the head of the right grid,
    // as its neighbour's days; the right month's would else be shown nowhere.
    CNXDate mes1(1, mes.GetMonth(), mes.GetYear());
    for (auto& rejilla : celdas) {
        int ultimo = 0;  // the month's last day in the grid's weeks after the first
        for (int s = 1; s < kSemanas; ++s)
            for (const CNXDate& f : rejilla[s])
                if (f.GetMonth() == mes1.GetMonth() && f.GetYear() == mes1.GetYear() && f.GetDay() > ultimo)
                    ultimo = f.GetDay();
        // With 31 days from column 5, the later weeks hold 3 to 30, so ultimo is 30 and only day
        // 31 is folded back, to column 0 of the first week. A cell that already has a date is
        // never overwritten, and with no day of the month found nothing is folded.
        for (int dia = ultimo + 1; ultimo > 0 && dia <= mes1.DiasMes(); ++dia) {
            const CNXDate d(dia, mes1.GetMonth(), mes1.GetYear());
            const int c = d.DiaSemana();
            if (c >= 0 && c < kDias && rejilla[0][c] == CNXDate())
                rejilla[0][c] = d;
        }
        mes1.SumarIntervalo(CNXDate(0, 1, 0));
    }
}

// Rebuilds everything that depends on the month, in a fixed order: the old legend goes, the cells
// close, the dates are laid out, MarcarCelda creates the cells and collects competitions, and only
// then can the legend be sorted and drawn.
void CPantallaCalendario::ConstruirMeses(const CNXDate& mes)
{
    BorrarLeyenda();
    // The callers here pass m_MesMostrado itself as mes. The new date is complete before it is
    // assigned, and mes is not read afterwards.
    m_MesMostrado = CNXDate(1, mes.GetMonth(), mes.GetYear());
    // An arrow is off when its limit is the month shown. Enable is called only on a real change of
    // state.
    const bool izquierda = m_MesMostrado != m_PrimerMes;
    const bool derecha = m_MesMostrado != m_UltimoMes;
    if (m_FlechaIzquierda.IsEnabled() != izquierda)
        m_FlechaIzquierda.Enable(izquierda);
    if (m_FlechaDerecha.IsEnabled() != derecha)
        m_FlechaDerecha.Enable(derecha);
    for (auto& m : m_aCeldas)
        for (auto& s : m)
            for (CBotonDiaCalendario& c : s)
                c.Close();
    // Blank dates mark the unused places of the grid. The loop below makes no window for them,
    // which is why every cell was closed first: otherwise cells of the previous month would remain
    // there.
    DistribuirFechas(m_MesMostrado, m_aFechas);
    CNXDate siguiente = m_MesMostrado;
    siguiente.SumarIntervalo(CNXDate(0, 1, 0));
    const CNXDate meses[kMeses] = {m_MesMostrado, siguiente};
    for (int m = 0; m < kMeses; ++m) {
        char rotulo[128];
        const int n = meses[m].GetMonth();
        std::snprintf(rotulo, sizeof rotulo, "%s %u", n >= 1 && n <= 12 ? tx_pantallacalendario::meses[n - 1] : "",
                      static_cast<unsigned>(meses[m].GetYear()));
        m_aRotulos[m].SetText(rotulo, false);
    }
    for (int m = 0; m < kMeses; ++m)
        for (int s = 0; s < kSemanas; ++s)
            for (int d = 0; d < kDias; ++d)
                if (m_aFechas[m][s][d] != CNXDate())
                    MarcarCelda(m, s, d);
    OrdenarLeyenda(m_Leyenda);
    CrearLeyenda();
    Invalidate(false);
}

// The club's fixtures in an online game, or null. The calendar last received is shared by the
// whole program, so its key must match this screen's club before its entries are used. Null
// therefore also covers a calendar that has not arrived or belongs to another club.
const CLista<CPartidoCalendarioOnline>* CPantallaCalendario::FixturesOnline() const
{
    if (!CContextoJuego::m_bPartidaOnline || !m_nEquipo)
        return nullptr;
    const CVTDACalendarioEquipo& c = CVTDACalendarioEquipo::s_UltimoRecibido;
    return c.m_nClave == m_nEquipo ? &c.m_aEntradas : nullptr;
}

// Decides whether a received fixture can be shown. The grids, today's panel and the list of next
// matches all apply it, so a fixture left out of one is left out of the others. Its first test
// also ensures that a later Buscar for that competition finds it.
bool CPantallaCalendario::FixtureUtil(const CPartidoCalendarioOnline& f)
{
    CListaCompeticiones* l = Lista();
    if (!l || !l->Buscar(static_cast<int32_t>(f.m_nCompeticion)) || !f.m_Fecha.EsValida())
        return false;
    // A club still unknown is 0; a club id this game has no record of is not shown.
    for (uint16_t id : {f.m_nLocal, f.m_nVisitante})
        if (id && !ClubPorId(id))
            return false;
    return true;
}

// Has two results: the competition returned and the match in partido. A competition with a null
// partido means a date is set but the pairing is not; null means nothing that day. Online, partido
// points to m_PartidoOnline, which the next call overwrites, so it must be used before another
// search.
CCompeticion* CPantallaCalendario::BuscarPartidoDia(const CNXDate& fecha, CPartido*& partido, char* ronda,
                                                     int tam) const
{
    partido = nullptr;
    // Cleared on every search because NombrePartidoDia and GanaLocalPenaltis read it later. Both
    // must follow the search for the same day, with no other search in between.
    m_pFixture = nullptr;
    if (ronda && tam > 0)
        ronda[0] = '\0';
    CListaCompeticiones* l = Lista();
    if (!l || !m_nEquipo)
        return nullptr;
    if (CContextoJuego::m_bPartidaOnline) {
        const CLista<CPartidoCalendarioOnline>* fixtures = FixturesOnline();
        if (!fixtures)
            return nullptr;
        for (const CPartidoCalendarioOnline& f : *fixtures) {
            if (!(f.m_Fecha == fecha) || !FixtureUtil(f))
                continue;
            m_pFixture = &f;
            if (ronda && tam > 0)
                lstrcpynA(ronda, f.m_szRonda, tam);
            if (!f.m_bSinPartido) {
                // Starts from an empty match so nothing of the fixture found before stays in
                // fields that are not filled here.
                m_PartidoOnline = CPartido();
                m_PartidoOnline.m_nLocal = f.m_nLocal;
                m_PartidoOnline.m_nVisitante = f.m_nVisitante;
                m_PartidoOnline.m_bJugado = f.m_bJugado ? 1 : 0;
                // Goals are kept in one byte. Capping makes 300 show as 255, where a plain cast
                // would turn it into 44.
                m_PartidoOnline.m_nGolesLocal = static_cast<uint8_t>(f.m_nGolesLocal > 255 ? 255 : f.m_nGolesLocal);
                m_PartidoOnline.m_nGolesVisitante =
                    static_cast<uint8_t>(f.m_nGolesVisitante > 255 ? 255 : f.m_nGolesVisitante);
                m_PartidoOnline.m_bPenaltisJugados = f.m_bPenaltis ? 1 : 0;
                partido = &m_PartidoOnline;
            }
            return l->Buscar(static_cast<int32_t>(f.m_nCompeticion));
        }
        return nullptr;
    }
    // The first competition in list order with a match that day wins, so a day shows one match
    // even if several competitions have one.
    for (int i = 0; i < l->GetNum(); ++i) {
        CCompeticion* c = l->GetCompeticion(i);
        CPartido* p = nullptr;
        if (c && c->BuscarPartido(p, fecha, m_nEquipo, ronda, tam)) {
            partido = p;
            return c;
        }
    }
    return nullptr;
}

// Names the competition for the match found last: a received fixture carries its own line,
// otherwise the name is worked out from the club's group. Call it right after BuscarPartidoDia.
void CPantallaCalendario::NombrePartidoDia(CCompeticion* c, char* texto, int tam) const
{
    if (m_pFixture && texto && tam > 0) {
        lstrcpynA(texto, m_pFixture->m_szGrupo, tam);
        return;
    }
    NombreCompeticionEquipo(c, m_nEquipo, texto, tam);
}

// The match built from a fixture has no shoot-out score, only the mark that there was one, so
// online the winner comes from the fixture itself. Offline the match works it out, with 1 for the
// home club.
bool CPantallaCalendario::GanaLocalPenaltis(const CPartido& partido) const
{
    return m_pFixture ? m_pFixture->m_bGanaLocal != 0 : partido.Ganador() == 1;
}

// Creates one day's cell: finds the club's match, picks the colours, then sets what a click and
// the tooltip need. It also notes the competition for the legend.
void CPantallaCalendario::MarcarCelda(int m, int s, int d)
{
    const CNXDate& fecha = m_aFechas[m][s][d];
    CNXDate mes = m_MesMostrado;
    if (m > 0)
        mes.SumarIntervalo(CNXDate(0, m, 0));
    static const int kL[kMeses] = {105, 345};
    static const int kR[kMeses] = {250, 480};
    static const int kOrigen[kMeses] = {100, 340};
    // Multiplying before dividing spreads the leftover pixels over the row. On the left grid,
    // column 3 of week 2 gives x = 105 + 145 * 3 / 6 = 177 and y = 110 + 140 / 4 = 145, which is
    // (77, 65) inside the month window.
    const int x = kL[m] + ((kR[m] - kL[m]) * d) / 6;
    const int y = 110 + (70 * s) / 4;
    uint32_t relleno = CBotonDiaCalendario::kSinRelleno, texto = 0, marco = 0xFFFFFFFFu;
    const CNXDate hoy = CContextoJuego::m_pFechaActual ? *CContextoJuego::m_pFechaActual : CNXDate();
    // Today gets a ground, a text colour and a frame. A match below replaces the first two but not
    // the frame, so today stays recognisable on a match day.
    if (fecha == hoy) {
        relleno = 0;
        texto = kBlanco;
        marco = kMarcoHoy;
    }
    char ronda[kTamRonda + 1] = {};
    CPartido* partido = nullptr;
    CCompeticion* c = BuscarPartidoDia(fecha, partido, ronda, kTamRonda);
    if (c) {
        CEsquemaColores e;
        c->GetEsquemaColores(e);
        const bool jugado = partido && partido->m_bJugado;
        // A scheme has one pair for matches still to play (0 and 1) and another for played ones (2
        // and 3). The text colour is adjusted to the ground so the number can be read.
        relleno = ColorEsquema(e, jugado ? 2 : 0).Valor();
        texto = GFXColorLegible(ColorEsquema(e, jugado ? 3 : 1), CColor(relleno)).Valor();
    }
    CBotonDiaCalendario& celda = m_aCeldas[m][s][d];
    char dia[8];
    std::snprintf(dia, sizeof dia, "%u", static_cast<unsigned>(fecha.GetDay()));
    const int x0 = x - kOrigen[m], y0 = y - 80;
    if (!celda.Crear(&m_aVentanasMes[m], CRectangulo(x0, y0, x0 + 17, y0 + 15), dia,
                     2048 | CBotonDiaCalendario::kEstiloResalte, kIdDia, relleno, texto, marco, 0))
        return;
    celda.SetToolTipText("");
    celda.SetFont("helncr12", false);
    // The grid's own month is the month shown plus m. Days folded in from a neighbour differ from
    // it, and painting then shows them weaker.
    celda.m_bOtroMes = fecha.GetMonth() != mes.GetMonth() || fecha.GetYear() != mes.GetYear();
    if (!c) {
        // The cells are reused from month to month, so the old match must be wiped. The empty date
        // and club are also what OnDia and the highlight test to leave a plain day alone.
        celda.m_Fecha.Clear();
        celda.m_nEquipo = 0;
        celda.m_pCalendario = nullptr;
        return;
    }
    celda.m_Fecha = fecha;
    celda.m_nEquipo = m_nEquipo;
    celda.m_pCalendario = this;

    // The tooltip: the result or the state, then the competition and the round; cut to its buffer.
    char tip[kTamTooltip];
    if (partido && partido->m_bJugado) {
        std::snprintf(tip, sizeof tip, "%s %d, %s %d", NombreCorto(partido->m_nLocal), partido->m_nGolesLocal,
                      NombreCorto(partido->m_nVisitante), partido->m_nGolesVisitante);
        if (partido->m_bPenaltisJugados) {
            const uint16_t ganador = GanaLocalPenaltis(*partido) ? partido->m_nLocal : partido->m_nVisitante;
            char pen[kTamTooltip];
            // "del %s" takes the form the winner's name asks ("de l'Oranosa", "dell'Oranosa").
            const CArgTexto args[] = {NombreCorto(ganador)};
            ComponerTexto(pen, sizeof pen, tx_pantallacalendario::TEXT_VICTORIAPENALTIES, args);
            // The shoot-out is added after the score. If formatting fails, the terminator is put
            // back so the score alone remains.
            const size_t n = std::strlen(tip);
            // The tooltip's room cuts a long line.
            if (std::snprintf(tip + n, sizeof tip - n, " %s", pen) < 0)
                tip[n] = '\0';
        }
    } else if (!partido) {
        std::snprintf(tip, sizeof tip, "%s", tx_pantallacalendario::TEXT_PARTIDOSORTEAR);
    } else {
        std::snprintf(tip, sizeof tip, "%s", tx_pantallacalendario::TEXT_PARTIDODISPUTAR);
    }
    const char* nombre = c->GetTextoNombre();
    const size_t n = std::strlen(tip);
    // Room is counted from the end of what is already written. Since n is less than the buffer's
    // size there is space at least for the terminator, and a long name is cut.
    std::snprintf(tip + n, sizeof tip - n, " - %s, %s", nombre ? nombre : "", ronda);
    celda.SetToolTipText(tip);
    bool esta = false;
    // Each competition enters the legend once, however many matches it has in the two months.
    for (uint32_t id : m_Leyenda)
        esta = esta || id == static_cast<uint32_t>(c->GetId());
    if (!esta)
        m_Leyenda.Anadir(static_cast<uint32_t>(c->GetId()));
}

// Order of the legend. Each test settles the pair or passes it on: a league before a non-league, a
// knockout before one that is neither, the lower level when both have one, and a level before
// none. Of two leagues, level 1 thus goes before level 2, and level 2 before level 0.
bool CPantallaCalendario::Precede(const CDescriptorCompeticion& a, const CDescriptorCompeticion& b)
{
    if (a.m_bLiga && !b.m_bLiga)
        return true;
    if (a.m_bEliminatoria && !b.m_bLiga && !b.m_bEliminatoria)
        return true;
    if (a.m_nNivel && b.m_nNivel && a.m_nNivel < b.m_nNivel)
        return true;
    return a.m_nNivel && !b.m_nNivel;
}

// Same kind and same level, whatever the id: such competitions may stand in either order.
// OrdenarLeyenda stops its search when it meets one.
bool CPantallaCalendario::Iguales(const CDescriptorCompeticion& a, const CDescriptorCompeticion& b)
{
    return a.m_bLiga == b.m_bLiga && a.m_bEliminatoria == b.m_bEliminatoria && a.m_nNivel == b.m_nNivel;
}

// Insertion sort with a binary search. Before step i the first i ids are already placed; one that
// does not precede the last of them stays where it is.
void CPantallaCalendario::OrdenarLeyenda(CLista<uint32_t>& ids)
{
    CListaCompeticiones* l = Lista();
    // An id that is not in the list, or no list at all, yields the root descriptor, so the
    // comparisons have something to read.
    auto descriptor = [l](uint32_t id) -> const CDescriptorCompeticion& {
        CCompeticion* c = l ? l->Buscar(static_cast<int32_t>(id)) : nullptr;
        return c ? c->GetDescriptor() : CCompeticion::DescriptorRaiz();
    };
    for (int i = 1; i < ids.GetNum(); ++i) {
        const uint32_t elem = ids[i];
        const CDescriptorCompeticion& de = descriptor(elem);
        if (!Precede(de, descriptor(ids[i - 1])))
            continue;
        // Of leagues with levels 2, 3 and 1, the last arrives with i = 2. The search starts at 1,
        // sees level 3 and goes left, sees level 2 at 0 and goes left again, and ends with bajo =
        // 0. The others move up and the result is 1, 2, 3.
        int bajo = 0, alto = i - 1, medio = i / 2;
        bool parado = false;
        while (bajo <= alto) {
            const CDescriptorCompeticion& dm = descriptor(ids[medio]);
            if (Iguales(dm, de)) {
                parado = true;
                break;
            }
            if (Precede(dm, de))
                bajo = medio + 1;
            else
                alto = medio - 1;
            // Rounding up still keeps medio at or below alto while the loop goes on, so the ids
            // read stay within the part already placed.
            medio = (bajo + alto + 1) / 2;
        }
        // When an equal one stopped the search, the new id takes its place and pushes it one step
        // on.
        const int lugar = parado ? medio : bajo;
        // Moves from the end towards the gap, so each id is copied before its place is
        // overwritten.
        for (int k = i; k > lugar; --k)
            ids[k] = ids[k - 1];
        ids[lugar] = elem;
    }
}

void CPantallaCalendario::CrearLeyenda()
{
    CListaCompeticiones* l = Lista();
    for (int k = 0; k < m_Leyenda.GetNum(); ++k) {
        CCompeticion* c = l ? l->Buscar(static_cast<int32_t>(m_Leyenda[k])) : nullptr;
        if (!c)
            continue;
        CEsquemaColores e;
        c->GetEsquemaColores(e);
        auto* muestra = NuevoObjeto<CBotonDiaCalendario>();
        // Listed before its window is created, so BorrarLeyenda deletes it whatever Crear returns.
        // The name's control below is handled the same way.
        m_MuestrasLeyenda.Anadir(muestra);
        // The legend fills in columns of two. Entry 3 stands at x = 107 + 120 = 227 and y = 237 +
        // 15 = 252, with its name 7 pixels to the right and 3 higher.
        const int x = 107 + 120 * (k / 2), y = 237 + 15 * (k % 2);
        muestra->Crear(this, CRectangulo(x, y, x + 8, y + 8), "", 0, 0, ColorEsquema(e, 0).Valor(), 0, 0xFFFFFFFFu, 0);
        // The sample only shows the colour, so it is disabled and does not act as a button.
        muestra->Enable(false, false);
        auto* nombre = NuevoObjeto<CGFXStaticControl>();
        m_NombresLeyenda.Anadir(nombre);
        const int xn = 114 + 120 * (k / 2), yn = 234 + 15 * (k % 2);
        const char* largo = c->GetTextoNombre();
        const char* corto = c->GetTextoNombreCorto();
        CGFXFontInfo* f = GFXGetFontInfo("helncb10");
        // The long name is used only if it measures 102 pixels or less, which leaves a margin in
        // the 110-pixel control. Without the font it cannot be measured, and the short name is
        // taken.
        const char* texto = largo && f && f->TextWidth(largo) <= 102 ? largo : (corto ? corto : "");
        nombre->Create(this, CRectangulo(xn, yn, xn + 110, yn + 13), texto, 2080, 0, CColor(0, 0, 0),
                       CColor(0xB4, 0xC8, 0xDC));
        nombre->SetFont("helncb10", false);
    }
}

// In a competition with several groups the club's own group names it; with one group, or when that
// group gives no name, the competition does. The text is emptied at once, so texto must have room
// for a character, and it ends empty if no name is found.
void CPantallaCalendario::NombreCompeticionEquipo(CCompeticion* c, uint16_t equipo, char* texto, int tam)
{
    texto[0] = '\0';
    for (int g = 0; g < c->GetNumGrupos(); ++g)
        if (c->GetNumGrupos() > 1 && c->EsEquipoDeGrupo(g, equipo) && c->GetNombreGrupo(g, texto, tam))
            return;
    if (!c->GetNombre(texto, tam))
        texto[0] = '\0';
}

// Builds the panel of today's match, returning false if a window cannot be created. The panel and
// its two strips are made only the first time, since Refrescar comes here again through
// ConstruirPaneles.
bool CPantallaCalendario::ConstruirHoy()
{
    if (!m_PanelHoy.IsCreated()) {
        if (!m_PanelHoy.Create(this, CRectangulo(65, 280, 540, 360), "", 2048, 0))
            return false;
        if (!m_HoyCabecera.Create(&m_PanelHoy, CRectangulo(65, 8, 407, 30), "", 2048, 0, CColor(255, 255, 255),
                                  CColor(0, 0, 0)) ||
            !m_HoyCuerpo.Create(&m_PanelHoy, CRectangulo(65, 38, 407, 98), "", 2048, 0, CColor(255, 255, 255),
                                CColor(0, 0, 0)))
            return false;
        m_HoyCabecera.SetFont("helneb11", false);
        m_HoyCuerpo.SetFont("helneb11", false);
    }
    const CNXDate hoy = CContextoJuego::m_pFechaActual ? *CContextoJuego::m_pFechaActual : CNXDate();
    char ronda[kTamRonda + 1] = {};
    CPartido* partido = nullptr;
    CCompeticion* c = BuscarPartidoDia(hoy, partido, ronda, kTamRonda);
    // Without a match today (online, also a fixture whose clubs are not both known yet) the strip
    // says so rather than stand empty.
    if (!c || !partido || !partido->m_nLocal || !partido->m_nVisitante)
        return CrearTexto(m_HoyRaya, &m_HoyCabecera, CRectangulo(32, 1, 308, 21),
                          tx_pantallacalendario::TEXT_SINPARTIDOHOY, 2048, CColor(255, 255, 255), CColor(0, 0, 0),
                          "helneb11");
    CEsquemaColores e;
    c->GetEsquemaColores(e);
    const uint16_t local = partido->m_nLocal, visitante = partido->m_nVisitante;
    // The strip runs from 32 to 308 and its middle is 170. The home name ends at 163 and the away
    // name starts at 176, so the dash keeps the space between.
    if (!CrearTexto(m_HoyRaya, &m_HoyCabecera, CRectangulo(32, 1, 308, 21), "-", 2048, ColorEsquema(e, 5),
                    ColorEsquema(e, 4), "helneb11") ||
        // The names keep 4 pixels or more from the dash between them (the home one ran into it).
        !CrearTexto(m_HoyLocal, &m_HoyCabecera, CRectangulo(32, 1, 163, 21), NombreCorto(local), 2112,
                    ColorEsquema(e, 5), ColorEsquema(e, 4), "helneb11") ||
        !CrearTexto(m_HoyVisitante, &m_HoyCabecera, CRectangulo(176, 1, 309, 21), NombreCorto(visitante), 2080,
                    ColorEsquema(e, 5), ColorEsquema(e, 4), "helneb11"))
        return false;
    EnMayusculas(m_HoyLocal);
    EnMayusculas(m_HoyVisitante);
    CListaPaises* paises = CContextoJuego::m_pListaPaises;
    CEquipo* el = ClubPorId(local);
    CEquipo* ev = ClubPorId(visitante);
    // Each frame is one pixel larger than its flag on every side, which leaves the border visible.
    // The frames are made even when a club has no record or the country list is missing; then only
    // the flag is left out.
    if (!m_HoyMarcoLocal.Create(&m_HoyCabecera, CRectangulo(3, 0, 35, 22), "", 0, 0) ||
        !m_HoyMarcoVisitante.Create(&m_HoyCabecera, CRectangulo(309, 0, 341, 22), "", 0, 0))
        return false;
    if (paises && el && m_HoyBanderaLocal.Create(&m_HoyCabecera, CRectangulo(4, 1, 34, 21), "", 0, 0))
        m_HoyBanderaLocal.SetImage(paises->GetBandera(el->m_nPais), 0);
    if (paises && ev && m_HoyBanderaVisitante.Create(&m_HoyCabecera, CRectangulo(310, 1, 340, 21), "", 0, 0))
        m_HoyBanderaVisitante.SetImage(paises->GetBandera(ev->m_nPais), 0);
    char nombre[kTamRonda + 1];
    // Relies on the fixture remembered by the search at the top of this method, as no other search
    // has run since.
    NombrePartidoDia(c, nombre, kTamRonda);
    if (!CrearTexto(m_HoyRonda, &m_HoyCuerpo, CRectangulo(29, 26, 311, 41), ronda, 2048, ColorEsquema(e, 9),
                    ColorEsquema(e, 8), nullptr) ||
        !CrearTexto(m_HoyCompeticion, &m_HoyCuerpo, CRectangulo(29, 9, 311, 24), nombre, 2048, ColorEsquema(e, 7),
                    ColorEsquema(e, 6), nullptr))
        return false;
    const char* imagen = c->GetImagenCalendarioIndice(0);
    if (!m_HoyImagenIzquierda.Create(&m_HoyCuerpo, CRectangulo(0, 8, 29, 41), "", 2048, 0) ||
        !m_HoyImagenDerecha.Create(&m_HoyCuerpo, CRectangulo(311, 8, 340, 41), "", 2048, 0))
        return false;
    if (imagen && *imagen) {
        m_HoyImagenIzquierda.SetImage(imagen, 0);
        m_HoyImagenDerecha.SetImage(imagen, 0);
    }
    // The badges belong to the panel, not to the header strip, so their centres are measured from
    // the panel's corner. A club without a badge leaves its place empty and the result is still
    // true.
    if (!CrearCentrada(m_HoyEscudoLocal, &m_PanelHoy, el ? el->GetEscudoMini() : nullptr, 31, 41) ||
        !CrearCentrada(m_HoyEscudoVisitante, &m_PanelHoy, ev ? ev->GetEscudoMini() : nullptr, 440, 41))
        return false;
    return true;
}

// Builds row k from the entry ConstruirPaneles stored. It returns false both when a window fails
// and when the match can no longer be found, and the caller then builds no further rows.
bool CPantallaCalendario::ConstruirFila(int k)
{
    CFilaProximoPartido& f = m_aFilas[k];
    const CProximo& p = m_aProximos[k];
    CListaCompeticiones* l = Lista();
    CCompeticion* c = l ? l->Buscar(p.competicion) : nullptr;
    if (!c)
        return false;
    // Asked again for the round text; a competition that no longer reports the match stops the panel.
    // Online, the round and the competition's line are the fixture's own.
    char ronda[kTamRonda + 1] = {};
    char nombre[kTamRonda + 1] = {};
    const CLista<CPartidoCalendarioOnline>* fixtures = FixturesOnline();
    if (CContextoJuego::m_bPartidaOnline) {
        // The entry holds the fixture's position in the received list, with -1 for a match that
        // did not come from it, so the position is checked against the list before use.
        if (!fixtures || p.fixture < 0 || p.fixture >= fixtures->GetNum())
            return false;
        const CPartidoCalendarioOnline& fx = (*fixtures)[p.fixture];
        lstrcpynA(ronda, fx.m_szRonda, kTamRonda);
        lstrcpynA(nombre, fx.m_szGrupo, kTamRonda);
    } else {
        CPartido* otra = nullptr;
        if (!c->BuscarPartido(otra, p.fecha, m_nEquipo, ronda, kTamRonda))
            return false;
        NombreCompeticionEquipo(c, m_nEquipo, nombre, kTamRonda);
    }
    CEsquemaColores e;
    c->GetEsquemaColores(e);
    // Rows stand 41 pixels apart: y is 4, 45, 86 and 127 for k from 0 to 3.
    const int y = 4 + (123 * k) / 3;
    const CColor blanco(255, 255, 255), negro(0, 0, 0);
    f.Cerrar();
    // The strip and the date's support come first because the texts, the frames and the date box
    // are created inside them.
    if (!f.m_Imagen.Create(&m_PanelProximos, CRectangulo(6, y, 35, y + 33), "", 2048, 0, blanco, negro) ||
        !f.m_Tira.Create(&m_PanelProximos, CRectangulo(45, y, 379, y + 33), "", 2048, 0, blanco, negro) ||
        !f.m_Soporte.Create(&m_PanelProximos, CRectangulo(382, y + 2, 455, y + 35), "", 2048, 0, blanco, negro))
        return false;
    const char* imagen = c->GetImagenCalendarioIndice(0);
    if (imagen && *imagen)
        f.m_Imagen.SetImage(imagen, 0);
    if (!CrearTexto(f.m_Ronda, &f.m_Tira, CRectangulo(167, 17, 301, 32), ronda, 2048, ColorEsquema(e, 9),
                    ColorEsquema(e, 8), "helneb9") ||
        !CrearTexto(f.m_Competicion, &f.m_Tira, CRectangulo(33, 17, 166, 32), nombre, 2048, ColorEsquema(e, 7),
                    ColorEsquema(e, 6), "helneb9"))
        return false;
    const CColor gris(0xDC, 0xDC, 0xDC);
    if (!f.m_MarcoLocal.Create(&f.m_Tira, CRectangulo(1, 1, 32, 32), "", 2048, 0, CColor::Ninguno(), gris) ||
        !f.m_MarcoVisitante.Create(&f.m_Tira, CRectangulo(302, 1, 333, 32), "", 2048, 0, CColor::Ninguno(), gris))
        return false;
    const uint16_t local = p.partido.m_nLocal, visitante = p.partido.m_nVisitante;
    // Id 0 is a club not yet known: the draw picture fills the frame. A known id without a record
    // or badge leaves the frame empty, and neither case stops the row.
    auto escudo = [](CRORIridow& v, CRORIridow& marco, uint16_t id, int cy) {
        if (!id) {
            if (!v.Create(&marco, CRectangulo(0, 0, 31, 31), "", 2048, 0))
                return false;
            v.SetImage(kImagenSorteo, 0);
            return true;
        }
        CEquipo* eq = ClubPorId(id);
        return CrearCentrada(v, &marco, eq ? eq->GetEscudoNano() : nullptr, 16, cy);
    };
    if (!escudo(f.m_EscudoLocal, f.m_MarcoLocal, local, 14) ||
        !escudo(f.m_EscudoVisitante, f.m_MarcoVisitante, visitante, 16))
        return false;
    // The names are children of this band, so their positions start again from 0. In its 268
    // pixels the home name ends at 129 and the away name starts at 139, with the dash in the
    // middle at 134.
    if (!CrearTexto(f.m_Nombres, &f.m_Tira, CRectangulo(33, 1, 301, 16), "-", 2048, ColorEsquema(e, 5),
                    ColorEsquema(e, 4), "helneb9") ||
        !CrearTexto(f.m_NombreLocal, &f.m_Nombres, CRectangulo(0, 0, 129, 15), local ? NombreCorto(local) : "???", 2112,
                    ColorEsquema(e, 5), ColorEsquema(e, 4), "helneb9") ||
        !CrearTexto(f.m_NombreVisitante, &f.m_Nombres, CRectangulo(139, 0, 268, 15),
                    visitante ? NombreCorto(visitante) : "???", 2080, ColorEsquema(e, 5), ColorEsquema(e, 4), "helneb9"))
        return false;
    const CDescriptorCompeticion& d = c->GetDescriptor();
    const int tipo = d.m_bLiga ? 0 : (d.m_nPais == 22 ? 1 : 2);
    return f.m_Cuadro.Crear(&f.m_Soporte, CRectangulo(1, 1, 72, 32), p.fecha, ColorEsquema(e, 10), ColorEsquema(e, 11),
                            ColorEsquema(e, 12), tipo) != 0;
}

// Builds today's panel, then collects the next matches of all competitions in date order and
// builds a row for each. The old rows are closed first, so if fewer matches are left now, none of
// the earlier rows stays on screen.
bool CPantallaCalendario::ConstruirPaneles()
{
    if (!ConstruirHoy())
        return false;
    if (!m_PanelProximos.IsCreated()) {
        if (!m_PanelProximos.Create(this, CRectangulo(65, 400, 540, 575), "", 2048, 0))
            return false;
        m_PanelProximos.SetFont("helneb11", false);
    }
    for (CFilaProximoPartido& f : m_aFilas)
        f.Cerrar();
    m_nProximos = 0;
    CListaCompeticiones* l = Lista();
    const CNXDate hoy = CContextoJuego::m_pFechaActual ? *CContextoJuego::m_pFechaActual : CNXDate();
    // A match found on date d: it takes its place among the earliest four, after those of the same date.
    auto insertar = [&](const CNXDate& d, int32_t competicion, uint16_t local, uint16_t visitante, int fixture) {
        // With dates 5, 9, 9 and 12 stored, a new 9 stops at the 12 and takes index 3, after its
        // equals; the 12 drops out. A date not earlier than any of four stored ones gets place 4
        // and is refused.
        int lugar = m_nProximos;
        for (int k = 0; k < m_nProximos; ++k)
            if (d < m_aProximos[k].fecha) {
                lugar = k;
                break;
            }
        if (lugar >= kMaxProximos)
            return;
        // Moves from the last place down, so the latest entry is the one lost when all places are
        // taken.
        for (int k = kMaxProximos - 1; k > lugar; --k)
            m_aProximos[k] = m_aProximos[k - 1];
        CProximo& p = m_aProximos[lugar];
        p.fecha = d;
        p.competicion = competicion;
        // Only the two club ids are kept, in a match of the entry's own. It does not depend on the
        // match object of the competition or fixture it was found in.
        p.partido = CPartido();
        p.partido.m_nLocal = local;
        p.partido.m_nVisitante = visitante;
        p.fixture = fixture;
        if (m_nProximos < kMaxProximos)
            ++m_nProximos;
    };
    if (CContextoJuego::m_bPartidaOnline) {
        const CLista<CPartidoCalendarioOnline>* fixtures = FixturesOnline();
        for (int i = 0; fixtures && i < fixtures->GetNum(); ++i) {
            const CPartidoCalendarioOnline& f = (*fixtures)[i];
            // Strictly after today: a match of today belongs to the panel above, not to this list.
            if (hoy < f.m_Fecha && FixtureUtil(f))
                insertar(f.m_Fecha, static_cast<int32_t>(f.m_nCompeticion), f.m_nLocal, f.m_nVisitante, i);
        }
        l = nullptr;  // the competitions are not asked
    }
    for (int i = 0; l && i < l->GetNum(); ++i) {
        CCompeticion* c = l->GetCompeticion(i);
        if (!c)
            continue;
        CNXDate d = hoy;
        d.DiaSiguiente();
        // Asks the competition about every day from tomorrow to its last date. The validity test
        // also ends the loop when there is no usable current date to count from.
        for (;;) {
            CNXDate ultima;
            c->GetUltimaFecha(ultima);
            if (ultima < d || !d.EsValida())
                break;
            CPartido* partido = nullptr;
            char ronda[kTamRonda + 1];
            if (c->BuscarPartido(partido, d, m_nEquipo, ronda, kTamRonda))
                insertar(d, c->GetId(), partido ? partido->m_nLocal : m_nEquipo, partido ? partido->m_nVisitante : 0,
                         -1);
            d.DiaSiguiente();
        }
    }
    for (int k = 0; k < m_nProximos; ++k)
        if (!ConstruirFila(k))
            return false;
    return true;
}

// Reads the matches again without moving the calendar: the month shown is passed back to
// ConstruirMeses, and the panels are rebuilt after it.
void CPantallaCalendario::Refrescar()
{
    ConstruirMeses(m_MesMostrado);
    ConstruirPaneles();
    Invalidate(false);
}

// Checks the limit itself as well as relying on the disabled arrow, so the month cannot leave the
// range. Cells and legend are rebuilt in either case.
void CPantallaCalendario::MesAnterior(CRORIridow*)
{
    SonidoPantalla(kSonidoMes);
    if (m_PrimerMes < m_MesMostrado)
        m_MesMostrado.RestarIntervalo(CNXDate(0, 1, 0));
    ConstruirMeses(m_MesMostrado);
}

// The mirror of MesAnterior: it stops at m_UltimoMes, where the right grid already shows the
// season's last month.
void CPantallaCalendario::MesSiguiente(CRORIridow*)
{
    SonidoPantalla(kSonidoMes);
    if (m_MesMostrado < m_UltimoMes)
        m_MesMostrado.SumarIntervalo(CNXDate(0, 1, 0));
    ConstruirMeses(m_MesMostrado);
}

// Every day cell sends the same id, so the cell clicked carries the club and date. Cells without a
// match have neither and are ignored before the sound.
void CPantallaCalendario::OnDia(CRORIridow* control)
{
    auto* celda = dynamic_cast<CBotonDiaCalendario*>(control);
    if (!celda || !celda->m_nEquipo || celda->m_Fecha == CNXDate() || !celda->m_pCalendario)
        return;
    SonidoPantalla(kSonidoDia);
    auto* ventana = NuevoObjeto<CVentanaDiaCalendario>();
    // A window that could not be built never reaches the popup call, so it is deleted here.
    if (!ventana->Crear(this, celda->m_nEquipo, celda->m_Fecha)) {
        delete ventana;
        return;
    }
    // A flow code of the online pump ends the window and this screen with it.
    CKlbGFXPopup::EjecutarPopup(ventana, this);
}

// Ends the screen with a code and opens nothing itself: 920 here, 921 in OnClasificacion and 961
// in OnVisionado.
void CPantallaCalendario::OnResultados(CRORIridow*)
{
    EndModal(920);
}

void CPantallaCalendario::OnClasificacion(CRORIridow*)
{
    EndModal(921);
}

void CPantallaCalendario::OnVisionado(CRORIridow*)
{
    EndModal(961);
}

// ---- the chosen day's window ---------------------------------------------------------------------------

static const GFXW_MSGMAP_ENTRY kMapaVentanaDia[] = {
    GFXW_CLICK(CVentanaDiaCalendario::kIdOk, CVentanaDiaCalendario::OnOk),
    {0, 0, 0, nullptr},
};
const GFXW_MSGMAP CVentanaDiaCalendario::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kMapaVentanaDia};

// Closed here, while its controls and pictures still exist: members are destroyed only after this
// body has run.
CVentanaDiaCalendario::~CVentanaDiaCalendario()
{
    Close();
}

void CVentanaDiaCalendario::OnOk(CRORIridow*)
{
    EndModal(0);
}

// Calls the basic window's painting directly, so only what that draws appears, and the contents
// come from the child controls.
void CVentanaDiaCalendario::PaintWindow(CGFXDrawContext& dc)
{
    CRORIridow::PaintWindow(dc);
}

// Receives only the club and the date and asks the owner for the match again, so dueno must not be
// null. Everything a day without a match also needs, the background, the button and the title, is
// built before that search.
bool CVentanaDiaCalendario::Crear(CPantallaCalendario* dueno, uint16_t equipo, const CNXDate& fecha)
{
    const int prof = GFXGetDepth();
    m_Fondo.Create("graficos\\calendario\\selec_fecha\\sel_fecha.jpg", 0, -1, prof);
    if (!Create(dueno, CRectangulo(50, 220, 559, 377), "", 1026, 0))
        return false;
    if (!m_Fondo.IsEmpty())
        SetImage(&m_Fondo, 0);
    SetFont("helneb11", false);
    CargarImagenesBoton("Graficos\\botones\\General\\bot02", m_OkOn, m_OkOff, m_OkOnAlfa, m_OkOffAlfa);
    if (!m_Ok.Create(this, CRectangulo(390, 115, 493, 149), tx_MIXED::TX_OK, 2048, kIdOk, CColor(255, 255, 255)))
        return false;
    m_Ok.SetImage(&m_OkOn, SiHay(m_OkOnAlfa), 2);
    m_Ok.SetImage(&m_OkOff, SiHay(m_OkOffAlfa), 0);
    const CColor blanco(255, 255, 255), negro(0, 0, 0);
    if (!m_Cabecera.Create(this, CRectangulo(80, 25, 425, 47), "", 2048, 0, blanco, negro) ||
        !m_Cuerpo.Create(this, CRectangulo(80, 63, 425, 96), "", 2048, 0, negro))
        return false;
    m_Cabecera.SetFont("helneb11", false);
    m_Cuerpo.SetFont("helneb11", false);
    char titulo[128];
    // Day, month and year without leading zeros: the seventh of March 2005 reads 7/3/2005 after
    // the caption.
    std::snprintf(titulo, sizeof titulo, "%s%ld/%ld/%ld", tx_pantallacalendario::TEXT_PARTDIA,
                  static_cast<long>(fecha.GetDay()), static_cast<long>(fecha.GetMonth()),
                  static_cast<long>(fecha.GetYear()));
    if (!CrearTexto(m_Titulo, this, CRectangulo(40, 120, 310, 144), titulo, 2080, blanco, CColor::Ninguno(),
                    "helneb11"))
        return false;

    char ronda[kTamRonda + 1] = {};
    CPartido* partido = nullptr;
    CCompeticion* c = dueno->BuscarPartidoDia(fecha, partido, ronda, kTamRonda);
    // With no match the window still opens, showing its title and the button. The open mode is set
    // here as well because this path returns before the common end.
    if (!c) {
        SetOpenMode(11);
        return true;
    }
    // Without a pairing the club asked for stands as home and the rival is 0, as in the list of
    // next matches.
    const uint16_t local = partido ? partido->m_nLocal : equipo;
    const uint16_t visitante = partido ? partido->m_nVisitante : 0;
    CEsquemaColores e;
    c->GetEsquemaColores(e);
    // The strip leaves room for a flag at each end. An unknown club has none, so the strip takes
    // that space: the left edge moves to 1, or the right one to 339.
    CRectangulo raya(32, 1, 308, 21);
    if (!local)
        raya = CRectangulo(1, 1, 308, 21);
    if (!visitante)
        raya.right += 31;
    // The names are placed from the strip's real width, 7 pixels either side of its middle. From
    // 32 to 308 the home name ends at 163 and the away one starts at 177; with the right edge at
    // 339 these become 178 and 192.
    const int w = raya.Width(), h = raya.Height();
    if (!CrearTexto(m_Raya, &m_Cabecera, raya, "-", 2048, ColorEsquema(e, 5), ColorEsquema(e, 4), "helneb11") ||
        !CrearTexto(m_NombreLocal, &m_Cabecera, CRectangulo(raya.left, raya.top, raya.left + w / 2 - 7, raya.top + h),
                    local ? NombreCorto(local) : "???", 2112, ColorEsquema(e, 5), ColorEsquema(e, 4), "helneb11") ||
        !CrearTexto(m_NombreVisitante, &m_Cabecera,
                    CRectangulo(raya.left + w / 2 + 7, raya.top, raya.left + w, raya.top + h),
                    visitante ? NombreCorto(visitante) : "???", 2080, ColorEsquema(e, 5), ColorEsquema(e, 4),
                    "helneb11"))
        return false;
    EnMayusculas(m_NombreLocal);
    EnMayusculas(m_NombreVisitante);
    char nombre[kTamRonda + 1];
    // Uses the fixture the owner remembered in the search above, so no other search may come
    // between the two.
    dueno->NombrePartidoDia(c, nombre, kTamRonda);
    // The body's lines are black on the window's light body.
    if (!CrearTexto(m_Ronda, &m_Cuerpo, CRectangulo(42, 17, 324, 32), ronda, 2048, negro, CColor::Ninguno(), nullptr) ||
        !CrearTexto(m_Competicion, &m_Cuerpo, CRectangulo(42, 1, 324, 16), nombre, 2048, negro, CColor::Ninguno(),
                    nullptr))
        return false;
    const char* imagen = c->GetImagenCalendarioIndice(0);
    if (!m_ImagenIzquierda.Create(&m_Cuerpo, CRectangulo(2, 0, 31, 33), "", 2048, 0) ||
        !m_ImagenDerecha.Create(&m_Cuerpo, CRectangulo(317, 0, 346, 33), "", 2048, 0))
        return false;
    // Each side is chosen on its own: the draw picture where the club is still unknown, the
    // competition's where it is known.
    m_ImagenIzquierda.SetImage(local ? (imagen ? imagen : "") : kImagenSorteo, 0);
    m_ImagenDerecha.SetImage(visitante ? (imagen ? imagen : "") : kImagenSorteo, 0);
    CListaPaises* paises = CContextoJuego::m_pListaPaises;
    CEquipo* el = ClubPorId(local);
    CEquipo* ev = ClubPorId(visitante);
    // Frame and flag go together here: a club without a record or a country gets neither, and so
    // does every club when there is no country list.
    if (el && el->m_nPais && paises) {
        if (!m_MarcoBanderaLocal.Create(&m_Cabecera, CRectangulo(5, 0, 37, 22), "", 0, 0) ||
            !m_BanderaLocal.Create(&m_Cabecera, CRectangulo(6, 1, 36, 21), "", 0, 0))
            return false;
        m_BanderaLocal.SetImage(paises->GetBandera(el->m_nPais), 0);
    }
    if (ev && ev->m_nPais && paises) {
        if (!m_MarcoBanderaVisitante.Create(&m_Cabecera, CRectangulo(311, 0, 343, 22), "", 0, 0) ||
            !m_BanderaVisitante.Create(&m_Cabecera, CRectangulo(312, 1, 342, 21), "", 0, 0))
            return false;
        m_BanderaVisitante.SetImage(paises->GetBandera(ev->m_nPais), 0);
    }
    // The badges are centred on points of the window itself, not of the header. A missing badge
    // does not keep the window from opening.
    if (!CrearCentrada(m_EscudoLocal, this, el ? el->GetEscudoMini() : nullptr, 49, 61) ||
        !CrearCentrada(m_EscudoVisitante, this, ev ? ev->GetEscudoMini() : nullptr, 456, 61))
        return false;
    SetOpenMode(11);
    return true;
}
