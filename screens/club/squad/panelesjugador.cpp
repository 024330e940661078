// The player panels of the cards: the skills panel, the player-data panel and its positions drop-down.
#include "screens/club/squad/panelesjugador.h"

#include <algorithm>
#include <cmath>

#include <cstdio>
#include <new>

#include "app/graficosglobales.h"
#include "competitions/competicion.h"
#include "core/cesion.h"
#include "core/contexto.h"
#include "core/contrato.h"
#include "core/fotojugador.h"
#include "core/dinero.h"
#include "core/enesimacadena.h"
#include "core/entrenamiento.h"
#include "core/equipo.h"
#include "core/formateadores.h"
#include "core/formato.h"
#include "core/humanoequipo.h"
#include "core/jugador.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "core/paises.h"
#include "core/textodinero.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/paleta.h"
#include "screens/club/coloresclub.h"
#include "screens/imagenesboton.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwinfichaj_datosp.h"

namespace {

// The card's picture for a player without a photo.
constexpr const char* kSinFotoJugador = "Graficos\\fichaj\\sin_foto.bmp";

// Rows of the data panel, top to bottom, and the column of the values.
constexpr int kAltoFilaPanel = 16;
// The width of a bonus value of the contract panel, right of its caption.
constexpr int kAnchoBonus = 116;
// Least x of a value in the data panel; a caption too long for it moves its own value further
// right, see XValorTrasTitulo.
constexpr int kXValorPanel = 84;
// Rows are numbered 0 to 13, and the number is an index into xValor in PaintWindow, so a new row
// needs this count raised with it. Rows 8 to 11 (club, foot, training, nationalisation state) have
// no caption.
constexpr int kNumFilasPanel = 14;
constexpr int kHuecoTituloValor = 6;
// The role row stands off the 16-pixel grid, which would put it at 2 + 4 * 16 = 66, because the
// drop-down button is created at this same height and has to line up with it.
constexpr int kYFilaRol = 74;

// A code outside 0 to 17 takes entry 0, so the table is not read past its ends.
const char* NombrePosicionPanel(int codigo)
{
    return tx_MIXED::TX_ROLES2[codigo >= 0 && codigo < 18 ? codigo : 0];
}

}  // namespace

// ---- skills panel ------------------------------------------------------------------------------

CPanelDatosJugador::~CPanelDatosJugador()
{
    Close();
}

// The panel keeps the pointer and reads the player again at each paint: changed skills show with
// the next repaint, and the player must outlive the panel. When the window can't be created the
// player isn't set.
int CPanelDatosJugador::Crear(CRORIridow* padre, const CRectangulo& rc, CJugador* jugador)
{
    const int r = Create(padre, rc, "", 0, 0, CColor(24, 52, 99), CColor(255, 255, 255));
    if (!r)
        return 0;
    SetFont("helcb11", false);
    m_pJugador = jugador;
    return r;
}

// Whole division drops the remainder: a sum of 299 gives 74.
int CPanelDatosJugador::Media(const CJugador& j)
{
    return j.SumaBasicas() / 4;
}

// PaintWindow pairs this with TituloFila by row number alone, so a row added or moved in one must
// be added or moved in the other.
int CPanelDatosJugador::ValorFila(const CJugador& j, int fila)
{
    switch (fila) {
    case 0: return j.m_nVelocidad;
    case 1: return j.m_nResistencia;
    case 2: return j.m_nAgresividad;
    case 3: return j.m_nCalidad;
    case 4: return j.m_nForma;
    case 5: return j.GetMedia();
    case 6: return j.m_nPortero;
    case 7: return j.m_nEntrada;
    case 8: return j.m_nPase;
    case 9: return j.m_nRegate;
    case 10: return j.m_nRemate;
    case 11: return j.m_nTiro;
    case 12: return j.m_nPenaltis;
    case 13: return j.m_nFaltaIzq;
    case 14: return j.m_nFaltaDer;
    case 15: return j.m_nCornerIzq;
    case 16: return j.m_nCornerDer;
    default: return 0;
    }
}

const char* CPanelDatosJugador::TituloFila(int fila)
{
    switch (fila) {
    case 0: return tx_klbwinfichaj_datosp::TEXTO_VELOCIDAD;
    case 1: return tx_klbwinfichaj_datosp::TEXTO_RESISTENCIA;
    case 2: return tx_klbwinfichaj_datosp::TEXTO_AGRESIVIDAD;
    case 3: return tx_MIXED::TX_CALIDAD;
    case 4: return tx_klbwinfichaj_datosp::TEXTO_EDEFORMA;
    case 5: return tx_klbwinfichaj_datosp::TEXTO_MORAL;
    case 6: return tx_klbwinfichaj_datosp::TEXTO_PORTERO;
    case 7: return tx_klbwinfichaj_datosp::TEXTO_ENTRADA2;
    case 8: return tx_klbwinfichaj_datosp::TEXTO_PASE;
    case 9: return tx_klbwinfichaj_datosp::TEXTO_REGATE2;
    case 10: return tx_klbwinfichaj_datosp::TEXTO_REMATE;
    case 11: return tx_klbwinfichaj_datosp::TEXTO_TIRO2;
    // Rows from 12 on are the set pieces and take the shared texts by offset: row 14 reads
    // TX_MODO[2]. Any other row gets an empty text, not a null.
    default: return fila >= 12 && fila < kNumFilas ? tx_MIXED::TX_MODO[fila - 12] : "";
    }
}

void CPanelDatosJugador::PaintWindow(CGFXDrawContext& dc)
{
    if (!m_pJugador)
        return;
    const CJugador& j = *m_pJugador;
    const int ancho = Width();
    char texto[32];
    dc.SetFont(GetFont());
    dc.SetColorFG(CColor(255, 255, 255));
    dc.Text(CRectangulo(6, 2, ancho / 2, 18), tx_MIXED::TX_MEDIA, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    std::snprintf(texto, sizeof texto, "%d%%", Media(j));
    dc.Text(CRectangulo(ancho / 2, 2, ancho - 6, 18), texto, GFX_TXT_LLENO | GFX_TXT_DERECHA);
    // The top line and its margin take 24 pixels and the rows share the rest equally. With 17 rows
    // in a height of 300, 276 / 17 gives 16 pixels a row, and the remainder stays empty at the
    // bottom.
    const int paso = (Height() - 24) / kNumFilas;
    for (int f = 0; f < kNumFilas; ++f) {
        const int y = 22 + f * paso;
        dc.SetColorFG(CColor(190, 210, 240));
        dc.Text(CRectangulo(6, y, ancho - 30, y + paso), TituloFila(f), GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
        std::snprintf(texto, sizeof texto, "%d", ValorFila(j, f));
        dc.SetColorFG(CColor(255, 255, 255));
        dc.Text(CRectangulo(ancho - 40, y, ancho - 6, y + paso), texto, GFX_TXT_LLENO | GFX_TXT_DERECHA);
    }
}

// ---- positions drop-down -----------------------------------------------------------------------

CFilaBarrasJugador::~CFilaBarrasJugador()
{
    Close();
}

void CFilaBarrasJugador::PaintWindow(CGFXDrawContext& dc)
{
    const CRectangulo rc = CliRect();
    // The palette's entry when a palette is set, otherwise a fixed blue, so the row has a ground
    // in both cases.
    dc.FillRect(rc, CRORIridow::Palette ? CRORIridow::Palette->Get(72) : CColor(60, 90, 140));
    dc.Frame(rc, CColor(0, 0, 0));
    // The same fallback to entry 0 as in NombrePosicionPanel, so the icon and the name agree for a
    // code out of range.
    const CGFXSurface& icono = g_aRolCampo[m_nPosicion >= 0 && m_nPosicion < 18 ? m_nPosicion : 0];
    if (!icono.IsEmpty())
        dc.DrawBitmap(icono, rc.Width() - 2 - icono.Width(), 1);
    dc.SetFont(GetFont());
    dc.SetColorFG(CColor(255, 255, 255));
    // Drawn after the icon and across the row's width, so a very long name goes over the icon and
    // not under it.
    dc.Text(CRectangulo(3, 1, rc.Width() - 2, rc.Height()), GetText(), GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
}

CBarrasJugador::~CBarrasJugador()
{
    CerrarFilas();
    m_aPosiciones.clear();
    Close();
}

// Counts the windows that exist, not the positions: a row whose Create failed is not included.
int CBarrasJugador::GetNumFilasAbiertas() const
{
    int n = 0;
    for (const CFilaBarrasJugador& f : m_aFilas)
        n += f.IsCreated() ? 1 : 0;
    return n;
}

void CBarrasJugador::CerrarFilas()
{
    for (CFilaBarrasJugador& f : m_aFilas)
        if (f.IsCreated())
            f.Close();
}

// The rows are children of the button's parent, so closing the button alone would leave them on
// the panel. The flag is reset too, or a button created again would take itself for open and
// ignore the next press. Unlike Plegar, this makes no sound.
void CBarrasJugador::Close()
{
    CerrarFilas();
    m_bAbierta = 0;
    CGFXButtonControl::Close();
}

// The list shows only while the button is held: the press opens it, and the release or the pointer
// leaving the button folds it through Plegar.
void CBarrasJugador::GFXEvMouseLDown(const CPunto& pt, uint32_t teclas)
{
    CGFXButtonControl::GFXEvMouseLDown(pt, teclas);
    // A second press while open would create the rows again over the existing ones. With no
    // positions there is nothing to open, and no sound is played either.
    if (m_bAbierta || m_aPosiciones.empty())
        return;
    CRORIridow* padre = GetParent();
    if (!padre)
        return;
    SonidoPantalla(kSonidoAbrir);
    m_bAbierta = 1;
    // Without a list area the height is 0 and the rows would lie on top of each other; 16 keeps
    // them apart.
    const int alto = m_rcLista.Height() > 0 ? m_rcLista.Height() : 16;
    // Positions beyond kMaxFilas are left out, since the rows are a fixed array.
    const int n = GetNumPosiciones() < kMaxFilas ? GetNumPosiciones() : kMaxFilas;
    for (int i = 0; i < n; ++i) {
        CFilaBarrasJugador& fila = m_aFilas[i];
        // The area gives the place of the first row and the rest go down from it: with a top of 90
        // and a height of 16 they start at 90, 106 and 122.
        const int y = m_rcLista.top + i * alto;
        // Set before Create, which takes the row's caption from it.
        fila.m_nPosicion = m_aPosiciones[static_cast<size_t>(i)];
        // Created on the parent and not on the button, because the list is wider than the button
        // and lies below it.
        if (fila.Create(padre, CRectangulo(m_rcLista.left, y, m_rcLista.right, y + alto),
                        NombrePosicionPanel(fila.m_nPosicion), 0, 0)) {
            fila.SetFont(padre->GetFont(), false);
            // Brought to the front so that the panel's other controls don't cover the open list.
            fila.MoveToTop(false);
        }
    }
}

// Both the release and the pointer leaving the button come here, often one after the other; the
// flag lets only the first of them close the rows and play the sound.
void CBarrasJugador::Plegar()
{
    if (!m_bAbierta)
        return;
    SonidoPantalla(kSonidoCerrar);
    m_bAbierta = 0;
    CerrarFilas();
}

void CBarrasJugador::GFXEvMouseLUp(const CPunto& pt, uint32_t teclas)
{
    CGFXButtonControl::GFXEvMouseLUp(pt, teclas);
    Plegar();
}

void CBarrasJugador::GFXEvMouseOut(const CPunto& pt, uint32_t teclas)
{
    CGFXButtonControl::GFXEvMouseOut(pt, teclas);
    Plegar();
}

// ---- player-data panel -------------------------------------------------------------------------

CPanelJugadores::~CPanelJugadores()
{
    m_BarOn.Destroy();
    m_BarOff.Destroy();
    m_BarAlfa.Destroy();
    m_Barras.Close();
    Close();
}

int CPanelJugadores::Crear(CRORIridow* padre, const CRectangulo& rc, CJugador* jugador)
{
    const int r = Create(padre, rc, "", 0, 0);
    if (!r)
        return 0;
    SetFont("helcb11", false);
    m_pJugador = jugador;
    CargarOnOffConMascara(m_BarOn, m_BarOff, m_BarAlfa, "Graficos\\botones\\Barras\\bar00");
    // The button takes the size of its picture, with 16 by 16 as the fallback, and the list's
    // place below is worked out from that height.
    const auto [ancho, alto] = TamanoDe(m_BarOff, CTamano(16, 16));
    if (m_Barras.Create(this, CRectangulo(168, kYFilaRol, 168 + ancho, kYFilaRol + alto), "", 0, 0)) {
        CGFXSurface* alfa = SiHay(m_BarAlfa);
        PonerImagenesBoton(m_Barras, m_BarOff, alfa, m_BarOn, alfa);
    }
    // The list begins right under the button: with a 16-pixel picture, 74 + 16 = 90. The area's
    // own height is that of one row, not of the whole list.
    const int arriba = kYFilaRol + alto;
    m_Barras.PonerAreaLista(CRectangulo(60, arriba, 190, arriba + 16));
    // Emptied first, so that a second call for another player doesn't add his positions to the
    // earlier ones.
    m_Barras.VaciarPosiciones();
    // Codes of 18 and above are skipped here; the drop-down would otherwise show them under the
    // name of entry 0. Without a player the list stays empty and a press opens nothing.
    if (jugador)
        for (uint8_t p : jugador->m_aPosiciones)
            if (p < 18)
                m_Barras.AnadirPosicion(p);
    return r;
}

// The text is written into the caller's buffer, which must hold kTamTexto characters, and that
// buffer is returned.
const char* CPanelJugadores::TextoClub(const CJugador& j, char* buffer)
{
    buffer[0] = '\0';
    // The two special codes stand in the club field in place of a club, so they are dealt with
    // before the search by id.
    if (j.m_nEquipo == kCodigoJuvenil) {
        std::snprintf(buffer, kTamTexto, "%s", tx_klbwinfichaj_datosp::TEXTO_JUVENIL);
        return buffer;
    }
    if (j.m_nEquipo == kCodigoSinEquipo) {
        std::snprintf(buffer, kTamTexto, "%s", tx_klbwinfichaj_datosp::TEXTO_SINEQUIPO);
        return buffer;
    }
    const CEquipo* club = ClubPorId(j.m_nEquipo);
    // An id that finds no club leaves the text empty.
    if (!club)
        return buffer;
    const uint16_t contrato = j.m_Contrato.m_nEquipo;
    // On loan means that his contract is with another club than the one he plays for: playing for
    // 20 with a contract at 35 is marked. It is not marked when 35 is the m_nMatriz of club 20.
    const bool cedido = contrato != j.m_nEquipo && contrato != club->m_nMatriz;
    if (cedido)
        std::snprintf(buffer, kTamTexto, "%s %s", club->GetNombreCorto(), tx_klbwinfichaj_datosp::TEXTO_CESION);
    else
        std::snprintf(buffer, kTamTexto, "%s", club->GetNombreCorto());
    return buffer;
}

const char* CPanelJugadores::TextoEntrenamiento(const CJugador& j)
{
    const CEquipo* club = ClubPorId(j.m_nEquipo);
    // Stays true for a player without a club or in a club without an office: only a club with an
    // office is checked, and the others read as training.
    bool entrena = true;
    if (club && club->m_pOficina) {
        // A human club's youth players train when the youth screen has put them into youth
        // training; its other players when a plan has them.
        const CEntrenamiento* plan = club->m_pOficina->m_pEntrenamiento;
        // In the second list only m_nReservado counts and the plan is not looked at. For the
        // others a missing plan means no assignment, so they read as not training.
        if (club->EstaEnSegundaLista(j.m_nId))
            entrena = j.m_nReservado != 0;
        else
            entrena = plan && plan->ContarAsignaciones(j.m_nId, 21);
    }
    return entrena ? tx_klbwinfichaj_datosp::TEXTO_ENTRENANDO : tx_klbwinfichaj_datosp::TEXTO_NOENTRENANDO;
}

namespace {

// The league of the player's club, or null (a pool, a club without a league).
CCompeticion* LigaDelClub(const CJugador& j)
{
    const CEquipo* club = ClubPorId(j.m_nEquipo);
    CListaCompeticiones* lista = CContextoJuego::m_pListaCompeticiones;
    if (!club || !lista || club->m_nCompeticion == CEquipo::kSinCompeticion)
        return nullptr;
    return lista->Buscar(static_cast<int32_t>(club->m_nCompeticion));
}

}  // namespace

const char* CPanelJugadores::TextoPlaza(const CJugador& j)
{
    // The place he takes in the competition under way; away from one (the database, the screens
    // between matches) the one he takes in his club's league. None without either.
    CCompeticion* c = CContextoJuego::m_pCompeticionActual;
    // The order matters, since being foreign depends on the competition asked about: the same
    // player can be foreign in one and national in another.
    if (!c)
        c = LigaDelClub(j);
    // PaintWindow relies on the empty text to leave out the caption of this row as well.
    if (!c)
        return "";
    return j.EsExtranjero(c) ? tx_klbwinfichaj_datosp::TEXTO_EXTRANJERO : tx_klbwinfichaj_datosp::TEXTO_NACIONAL;
}

const char* CPanelJugadores::TextoPie(const CJugador& j)
{
    // Every value other than 0 and 1 reads as two-footed.
    switch (j.m_nPie) {
    case 0: return tx_klbwinfichaj_datosp::TEXTO_DIESTROM;
    case 1: return tx_klbwinfichaj_datosp::TEXTO_ZURDOM;
    default: return tx_klbwinfichaj_datosp::TEXTO_AMBIDIESTROM;
    }
}

// Asks the club's league and not the current competition, as TextoPlaza does first, so these rows
// don't come and go with the match being played. It tests the country of his nationality, not his
// standing, so a player already nationalised can still pass and get his own text in PaintWindow.
bool CPanelJugadores::MuestraNacionalizacion(const CJugador& j)
{
    CCompeticion* c = LigaDelClub(j);
    return c && c->EsPaisExtranjero(j.m_nNacionalidad);
}

// A caption 60 pixels wide would end at 4 + 60 + 6 = 70, so the value stays at 84; one of 90
// pixels moves it to 100.
int CPanelJugadores::XValorTrasTitulo(int anchoTitulo)
{
    const int x = 4 + anchoTitulo + kHuecoTituloValor;
    return x > kXValorPanel ? x : kXValorPanel;
}

void CPanelJugadores::PaintWindow(CGFXDrawContext& dc)
{
    // The table holds the addresses of the text variables, not the texts. It is filled only once,
    // so this way each paint reads the text that is set at that moment.
    static const char* const* const kTitulos[] = {
        &tx_MIXED::TX_EDAD,
        &tx_klbwinfichaj_datosp::TEXTO_PESO,
        &tx_klbwinfichaj_datosp::TEXTO_ALTURA,
        &tx_MIXED::TX_NACIONALIDAD,
        &tx_klbwinfichaj_datosp::TEXTO_PLAZA,
        &tx_klbwinfichaj_datosp::TEXTO_ESTADO,
        &tx_MIXED::TX_SEGURO_CORTO,
        &tx_klbwinfichaj_datosp::TEXTO_COSTENACIONAL,
        &tx_klbwinfichaj_datosp::TEXTO_ANYOSENELPAIS,
        &tx_MIXED::TX_ROL,
    };
    // Row of each caption above: age, weight, height, nationality, place,
    // state, insurance, nationalisation cost, years, role.
    static const int kFilas[] = {0, 1, 2, 3, 5, 6, 7, 13, 12, 4};
    const int ancho = Width();
    // Top of a row: row 3 is at 2 + 48 = 50, row 4 at its fixed 74, and the rows after it are
    // moved down by 6, which puts row 5 at 2 + 80 + 6 = 88.
    auto fila = [](int f) { return f == 4 ? kYFilaRol : 2 + f * kAltoFilaPanel + (f > 4 ? 6 : 0); };
    dc.SetFont(GetFont());
    dc.SetColorFG(CColor(160, 190, 230));
    // A caption longer than its column (some languages' are) pushes its value to the right.
    int xValor[kNumFilasPanel];
    for (int& x : xValor)
        x = kXValorPanel;
    const CGFXFontInfo* fuente = dc.GetFont();
    // A row that has no value for the player shows no caption either: the place where no league
    // tells it, the nationalisation's cost and years for a player it does not concern (the years
    // of one nationalised already).
    const bool plaza = !m_pJugador || *TextoPlaza(*m_pJugador) != '\0';
    // Without a player all the captions are drawn, as an empty form.
    const bool nacionalizacion = !m_pJugador || MuestraNacionalizacion(*m_pJugador);
    const bool anos = nacionalizacion && (!m_pJugador || m_pJugador->m_nNacionalizacion != 127);
    for (size_t i = 0; i < sizeof(kTitulos) / sizeof(kTitulos[0]); ++i) {
        const int f = kFilas[i];
        const int y = fila(f);
        const int fin = XValorTrasTitulo(fuente ? fuente->TextWidth(*kTitulos[i]) : 0);
        // Kept per row so that the values drawn further down start where their own caption allows,
        // one long caption not moving the other rows.
        xValor[f] = fin;
        if ((f == 5 && !plaza) || (f == 13 && !nacionalizacion) || (f == 12 && !anos))
            continue;
        dc.Text(CRectangulo(4, y, fin - 2, y + kAltoFilaPanel), *kTitulos[i], GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    }
    if (!m_pJugador)
        return;
    const CJugador& j = *m_pJugador;
    const int flags = GFX_TXT_LLENO | GFX_TXT_IZQUIERDA;
    // A negative x means the column after the row's caption; rows without a caption pass their own
    // x. The colour and the face are those set in dc at the time of the call.
    auto valor = [&](int f, const char* texto, int x = -1) {
        const int y = fila(f);
        dc.Text(CRectangulo(x < 0 ? xValor[f] : x, y, ancho - 2, y + kAltoFilaPanel), texto, flags);
    };
    // One buffer serves all the rows: each value is drawn before the next one is formatted into
    // it.
    char texto[kTamTexto];
    dc.SetColorFG(CColor(255, 255, 255));
    // Age, weight, height.
    valor(0, FormatoAnos ? FormatoAnos(texto, j.GetEdad()) : NumeroATexto(texto, static_cast<uint32_t>(j.GetEdad())));
    valor(1, FormatoPeso(texto, j.m_nPeso));
    valor(2, SeparadoresIdioma(FormatoAltura(texto, j.m_nAltura)));
    // Nationality.
    if (CListaPaises* paises = CContextoJuego::m_pListaPaises) {
        // The name moves right only by the width of a flag that was really drawn; without one it
        // starts at the column.
        int x = xValor[3];
        if (CGFXSurface* bandera = paises->GetBanderaMini(j.m_nNacionalidad)) {
            if (!bandera->IsEmpty()) {
                dc.DrawBitmap(*bandera, x, fila(3) + 3);
                x += bandera->Width() + 3;
            }
        }
        valor(3, paises->GetNombre(j.m_nNacionalidad), x);
    }
    // Role, beside the drop-down.
    {
        const int rol = j.m_nPosicion < 18 ? j.m_nPosicion : 0;
        int x = xValor[4];
        // The icon goes 22 pixels left of the name, between the caption and the value: with the
        // column at 84 it starts at 62.
        if (!g_aRolCampo[rol].IsEmpty()) {
            dc.DrawBitmap(g_aRolCampo[rol], x - 22, fila(4));
        }
        const int y = fila(4);
        // The role's name ends at the drop-down: a long one takes a narrower face.
        CGFXFontInfo* antes = dc.GetFont();
        // The button begins at 168, so the name must end at 166: with x at 84 it has 82 pixels.
        dc.SetFont(GFXFuenteQueCabe({"helcb11", "helcb10", "helcb9"}, tx_MIXED::TX_ROLES2[rol], 166 - x));
        dc.Text(CRectangulo(x, y, 166, y + kAltoFilaPanel), tx_MIXED::TX_ROLES2[rol], flags);
        // The face is put back because the rows below are drawn with whatever face is current.
        dc.SetFont(antes);
    }
    valor(5, TextoPlaza(j));
    // The language formatters used in this method may be null; the bare number is written then.
    if (j.EstaLesionado())
        valor(6, FormatoLesionado ? FormatoLesionado(texto, j.GetValorEstado2())
                                  : NumeroATexto(texto, static_cast<uint32_t>(j.GetValorEstado2())));
    else
        valor(6, tx_klbwinfichaj_datosp::TEXTO_NOLESIONADO);
    // Only levels 1 to 3 are an insurance; any other value reads as none.
    if (j.m_nNivelSeguro >= 1 && j.m_nNivelSeguro <= 3)
        valor(7, FormatoGrupo ? FormatoGrupo(texto, j.m_nNivelSeguro) : NumeroATexto(texto, j.m_nNivelSeguro));
    else
        valor(7, tx_MIXED::TX_NOSEGURO);
    // Club with its badge.
    {
        int x = 4;
        if (CEquipo* club = ClubPorId(j.m_nEquipo)) {
            // Players under the two special codes get a fixed text from TextoClub, so no badge is
            // drawn beside it.
            if (j.m_nEquipo != kCodigoJuvenil && j.m_nEquipo != kCodigoSinEquipo) {
                if (CGFXSurface* escudo = club->GetEscudoRidi()) {
                    if (!escudo->IsEmpty()) {
                        // As tall as its line: the badge is taller, and ran into the foot's line
                        // below, whose text covered its lower part.
                        const int alto = std::min(escudo->Height(), kAltoFilaPanel - 1);
                        // Width in proportion to the reduced height: a badge of 20 by 40 becomes
                        // 20 * 15 / 40 = 7 wide and 15 high. At least 1, so that a very narrow one
                        // doesn't come to nothing.
                        const int ancho = std::max(1, escudo->Width() * alto / escudo->Height());
                        const int y = fila(8);
                        if (alto == escudo->Height())
                            dc.DrawBitmap(*escudo, x, y);
                        else
                            dc.DrawStretch(*escudo, CRectangulo(x, y, x + ancho, y + alto));
                        x += ancho + 3;
                    }
                }
            }
        }
        valor(8, TextoClub(j, texto), x);
    }
    valor(9, TextoPie(j), 4);
    valor(10, TextoEntrenamiento(j), 4);
    if (MuestraNacionalizacion(j)) {
        // One byte holds two things: the top bit says that there is an offer to nationalise him,
        // the low seven bits are the years. 0x83 is an offer and 3 years.
        const uint8_t n = j.m_nNacionalizacion;
        // 127 marks a finished nationalisation and has to be tested first, or it would be written
        // as 127 years without an offer.
        if (n == 127) {
            valor(11, tx_klbwinfichaj_datosp::TEXTO_YANACIONALIZADO, 4);
        } else {
            valor(11, (n & 0x80) ? tx_klbwinfichaj_datosp::TEXTO_CONOFERTANACIONALIZAR
                                 : tx_klbwinfichaj_datosp::TEXTO_SINNACIONALIZAR,
                  4);
            std::snprintf(texto, sizeof texto, "%u %s", static_cast<unsigned>(n & 0x7F), tx_MIXED::TX_ANOS);
            valor(12, texto);
        }
        const CGFXFontInfo* cifras = dc.GetFont();
        valor(13, TextoDinero(texto, kCosteNacionalizacion, cifras, ancho - 2 - xValor[13]));
    }
}

// ---- the contract panel ---------------------------------------------------------------------

CPanelContratoJugador::~CPanelContratoJugador()
{
    Close();
}

// The photo control was given a pointer to the surface, so it closes before the surface is
// deleted. The pointer is cleared because the destructor calls this again after an explicit Close.
void CPanelContratoJugador::Close()
{
    m_Foto.Close();
    delete m_pFoto;
    m_pFoto = nullptr;
    CRORIridow::Close();
}

int CPanelContratoJugador::Crear(CRORIridow* padre, const CRectangulo& rc, CJugador* jugador, bool verValores)
{
    const int r = Create(padre, rc, "", 0x800, 0);
    if (!r)
        return 0;
    m_Cruz.Create("Graficos\\fichaj\\Cruz.bmp", 0, -1, GFXGetDepth());
    m_CruzAlfa.CreateAlpha("Graficos\\fichaj\\Cruz_Alpha.bmp");
    // When false, PaintWindow stops after the captions and shows none of the contract's figures.
    m_bVerValores = verValores ? 1 : 0;
    // The panel owns the photo, so one left from an earlier call is freed before another is
    // loaded.
    delete m_pFoto;
    m_pFoto = jugador ? CargarFotoJugador(*jugador, CamisaFotoDe(jugador)) : nullptr;
    if (jugador && (!m_pFoto || m_pFoto->IsEmpty())) {
        // Neither a photo nor the face parts to compose one: the grey figure of the card's pictures
        // stands in its place.
        delete m_pFoto;
        m_pFoto = NuevoObjeto<CGFXSurface>();
        m_pFoto->Create(kSinFotoJugador, 0, -1, GFXGetDepth());
    }
    // The control takes the picture's own size. Without a player there is no picture, and no
    // control is created.
    if (m_pFoto && !m_pFoto->IsEmpty()) {
        m_Foto.Create(this, CRectangulo(20, 13, 20 + m_pFoto->Width(), 13 + m_pFoto->Height()), "", 0x4000, 0);
        m_Foto.SetImage(m_pFoto, nullptr, 0);
    }
    SetFont("helcb11", false);
    m_pJugador = jugador;
    return r;
}

const char* CPanelContratoJugador::TituloPrecio(const CJugador& j)
{
    // Only the caption changes: PaintWindow writes m_fClausula under either of them.
    return (j.m_Contrato.m_nFlags & CContrato::kClausulaFijada) ? tx_klbwinfichaj_datosp::TEXTO_RESCISION
                                                                 : tx_MIXED::TX_PRECIOJUGADOR;
}

const char* CPanelContratoJugador::TextoAnos(const CJugador& j, bool restantes, char* buffer, int tam)
{
    const size_t n = static_cast<size_t>(tam);
    const unsigned anos = restantes ? j.m_Contrato.m_nAnosRestantes : j.m_Contrato.m_nAnos;
    // Tests the full length even when the years left are asked for, so both columns turn into a
    // dash together. Below it, a contract of 4 years with 2 left and a renewal of 3 gives "4 + 3"
    // and "2 + 3".
    if (j.m_Contrato.m_nAnos > kMaxAnosMostrados) {
        std::snprintf(buffer, n, "-");
    } else if (j.m_pCesion && j.m_pCesion->m_nEquipo == j.m_Contrato.m_nEquipo && j.m_Contrato.m_nEquipo != 0) {
        // A renewal agreed with his own club adds its years.
        std::snprintf(buffer, n, "%u + %u", anos, static_cast<unsigned>(j.m_pCesion->m_nAnos));
    } else {
        std::snprintf(buffer, n, "%u", anos);
    }
    return buffer;
}

bool CPanelContratoJugador::ClausulaMarcada(const CJugador& j, int k)
{
    // Clause k is bit k of the flags, so k = 2 tests 0x04; the captions in PaintWindow must keep
    // the order of the bits. The range is checked before the shift.
    return k >= 0 && k < kNumClausulas && (j.m_Contrato.m_nFlags & (1u << k)) != 0;
}

// An empty result means that the contract has no such bonus, and PaintWindow then draws neither
// the cross nor the value.
const char* CPanelContratoJugador::TextoBonus(const CJugador& j, int k, char* buffer, int tam)
{
    const size_t n = static_cast<size_t>(tam);
    const CContrato& c = j.m_Contrato;
    buffer[0] = '\0';
    // The amounts in the face and width of their column, whole where they fit.
    char dinero[kTamTexto];
    // Must be the face in which PaintWindow first tries the value, or the measured width would not
    // match the drawn one.
    const CGFXFontInfo* cifras = GFXGetFontInfo("helcb11");
    // Whole pesetas; a bonus beyond the range of a 32-bit count is still written, not wrapped.
    auto importe = [&](float valor) {
        const double entero = std::trunc(ImporteSinRuido(valor));
        // A sum of less than one whole unit is cut to 0 and counts as no bonus, so the text stays
        // empty.
        if (entero != 0.0)
            std::snprintf(buffer, n, "%s", TextoDinero(dinero, entero, cifras, kAnchoBonus));
    };
    switch (k) {
    case 0:
        // Written as the matches set for the renewal, then the counter: "25 - 10".
        if (c.m_nPartidosRenovacion != 0)
            std::snprintf(buffer, n, "%u - %u", static_cast<unsigned>(c.m_nPartidosRenovacion),
                          static_cast<unsigned>(c.m_nContadorRenovacion));
        break;
    case 1:
        if (c.m_fPrimaGol != 0.0f) {
            char goles[32];
            std::snprintf(goles, sizeof goles, "%u ()", static_cast<unsigned>(c.m_nGolesTemporada));
            // The goals and the brackets are measured without the sum, which gets what is left: if
            // "12 ()" takes 30 pixels, 86 of the 116 remain.
            const int resto = kAnchoBonus - (cifras ? cifras->TextWidth(goles) : 0);
            std::snprintf(buffer, n, "%u (%s)", static_cast<unsigned>(c.m_nGolesTemporada),
                          TextoDinero(dinero, c.m_fPrimaGol, cifras, resto));
        }
        break;
    case 2: importe(c.m_fPrimaCopa1); break;
    case 3: importe(c.m_fPrimaCopa2); break;
    case 4: importe(c.m_fPrimaTitulo); break;
    case 5: importe(c.m_fPrimaObjetivo); break;
    default: break;
    }
    return buffer;
}

void CPanelContratoJugador::PaintWindow(CGFXDrawContext& dc)
{
    dc.SetFont("helcb11");
    dc.SetColorFG(CColor(0x66, 0x99, 0xCC));
    const uint32_t izq = GFX_TXT_LLENO | GFX_TXT_IZQUIERDA;
    const CJugador* j = m_pJugador;
    // Captions longer than their places (some languages' are) push what follows them to the right.
    const CGFXFontInfo* fuente = dc.GetFont();
    // Gives 0 without a face or a text, and the columns below then keep their least places.
    auto anchoTexto = [fuente](const char* t) { return fuente && t ? fuente->TextWidth(t) : 0; };
    const char* precio = j ? TituloPrecio(*j) : tx_MIXED::TX_PRECIOJUGADOR;
    // The wider of the two captions sets the column for both sums, so that price and wage stay
    // aligned: 90 pixels give 63 + 90 + 6 = 159, while 60 stay at the least, 138.
    const int anchoTitulos = std::max(anchoTexto(precio), anchoTexto(tx_MIXED::TX_FICHAANUAL));
    const int xImporte = std::max(138, 63 + anchoTitulos + 6);
    const int xQuedan = std::max(115, 64 + anchoTexto(tx_MIXED::TX_ANOS) + 6);
    // Follows from xQuedan, so a long caption for the years pushes the whole column of the years
    // left, caption and value alike.
    const int finQuedan = std::max(170, xQuedan + anchoTexto(tx_klbwinfichaj_datosp::TEXTO_QUEDAN) + 2);
    // The top block's lines, each as tall as the face's line and 15 pixels below the last, so that
    // every caption and sum has its own clear line above the clauses' rows.
    auto linea = [](int n) { return CRectangulo(0, 15 * n, 0, 15 * n + 14); };
    // linea gives only the top and bottom of a line; this adds the left and right edges, which
    // depend on the measured captions.
    auto en = [](const CRectangulo& fila, int x0, int x1) { return CRectangulo(x0, fila.top, x1, fila.bottom); };
    const CRectangulo filaPrecio = linea(0), filaSueldo = linea(1), filaAnos = linea(2);
    // The years' values stand under their captions, which end at 44, and above the first clause at
    // 61.
    const CRectangulo filaValorAnos(0, 46, 0, 59);
    dc.Text(en(filaPrecio, 63, xImporte - 2), precio, izq);
    dc.Text(en(filaSueldo, 63, xImporte - 2), tx_MIXED::TX_FICHAANUAL, izq);
    dc.Text(en(filaAnos, 64, xQuedan - 3), tx_MIXED::TX_ANOS, izq);
    dc.Text(en(filaAnos, xQuedan, finQuedan), tx_klbwinfichaj_datosp::TEXTO_QUEDAN, izq);
    const char* const clausulas[kNumClausulas] = {tx_MIXED::TX_LIBERTAD, tx_MIXED::TX_CASACOCHE,
                                                  tx_MIXED::TX_LIBRENO_PROMOCION, tx_MIXED::TX_LIBRENO_CLASSEURO,
                                                  tx_MIXED::TX_LIBRE_OFERTAMEJOR};
    // The clauses, bonuses and sums in black where the panel's picture is light, else in white; a
    // label longer than its place in a language takes a narrower face.
    auto escribir = [&dc, izq](const CRectangulo& rc, const char* t) {
        dc.SetColorFG(dc.ColorLegible(rc, CColor(0, 0, 0)));
        dc.SetFont(GFXFuenteQueCabe({"helcb11", "helncb11", "helncb10", "helncr10"}, t, rc.Width()));
        dc.Text(rc, t, izq);
    };
    // Five clauses fill 61 to 133 and the first bonus starts at 136: a sixth would fall on the
    // bonuses.
    for (int k = 0; k < kNumClausulas; ++k)
        escribir(CRectangulo(28, 61 + 15 * k, 300, 73 + 15 * k), clausulas[k]);
    // In the order of the cases of TextoBonus, since caption and value are joined by k alone.
    const char* const bonus[kNumBonus] = {tx_klbwinfichaj_datosp::TEXTO_PARTIDOSPARARENOVACION,
                                          tx_klbwinfichaj_datosp::TEXTO_BONUS_PRIMAPORGOL,
                                          tx_MIXED::TX_BONUS_CDOMESTICA,
                                          EnesimaCadena(tx_MIXED::TX_BONUS_CEUROPEA, 1),
                                          tx_MIXED::TX_BONUS_PROMOCION,
                                          tx_MIXED::TX_BONUS_OBJETIVO};
    for (int k = 0; k < kNumBonus; ++k)
        escribir(CRectangulo(28, 136 + 15 * k, 180, 148 + 15 * k), bonus[k]);
    if (!m_bVerValores || !j)
        return;
    char texto[kTamTexto];
    // Price and wage whole where they fit between their captions and the panel's edge.
    const CGFXFontInfo* cifras = GFXGetFontInfo("helcb11");
    // The sum may take all the room up to x = 316: 178 pixels with the column at 138, less when a
    // caption has pushed it right.
    escribir(en(filaPrecio, xImporte, 316), TextoDinero(texto, j->m_Contrato.m_fClausula, cifras, 316 - xImporte));
    escribir(en(filaSueldo, xImporte, 316), TextoDinero(texto, j->m_Contrato.m_fSueldo, cifras, 316 - xImporte));
    escribir(en(filaValorAnos, 64, xQuedan - 3), TextoAnos(*j, false, texto, sizeof texto));
    escribir(en(filaValorAnos, xQuedan, finQuedan), TextoAnos(*j, true, texto, sizeof texto));
    auto cruz = [&](int y) {
        if (m_Cruz.IsEmpty())
            return;
        // Without the mask the cross is drawn as a plain bitmap; without the cross picture nothing
        // marks the row.
        if (m_CruzAlfa.IsEmpty())
            dc.DrawBitmap(m_Cruz, 16, y);
        else
            dc.DrawMix(m_Cruz, m_CruzAlfa, 16, y);
    };
    for (int k = 0; k < kNumClausulas; ++k)
        if (ClausulaMarcada(*j, k))
            cruz(62 + 15 * k);
    for (int k = 0; k < kNumBonus; ++k) {
        // This call also fills texto, which is what gets written below, so nothing may use the
        // buffer in between.
        if (!*TextoBonus(*j, k, texto, sizeof texto))
            continue;
        cruz(137 + 15 * k);
        // The place is exactly kAnchoBonus wide, the width to which TextoBonus fitted the sum.
        escribir(CRectangulo(180, 136 + 15 * k, 180 + kAnchoBonus, 148 + 15 * k), texto);
    }
}
