// The hypertext control: link marks parsed out of the text, the text wrapped and centred in its area, link controls and their clicks.
#include "app/textoenlaces.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "app/enlacewidgets.h"
#include "app/klbgfxdialog.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "core/listajugadores.h"
#include "core/listamanagers.h"
#include "platform/lienzo/excepcion.h"

// Turns marked-up text into a wrapped, vertically centred block with clickable player and team
// links. PonerTexto empties the control, parses the marks into plain text plus link offsets, gives
// each character a position and creates one child control per link. Painting then draws only the
// words between links. A click on a player fills the one shared request before ending the
// enclosing popup with a code; a click on a team ends the popup or runs the team view hooked into
// EnlaceWidgets. Create comes before PonerTexto, as the layout needs its font and area.
CPeticionFichaJugador& PeticionFichaJugador()
{
    static CPeticionFichaJugador peticion;
    // The request outlives the screens that fill it: a player destroyed meanwhile (a save loaded, a
    // game torn down, an online update) must not be the card's next player.
    static const bool olvidaDestruidos = [] {
        // The lambda can use the request without capturing it because the request is static. It is
        // installed on the first call, before any caller can have filled the request.
        CJugador::s_pAlDestruir = [](const CJugador* j) {
            if (peticion.m_pJugador == j)
                peticion.m_pJugador = nullptr;
        };
        return true;
    }();
    (void)olvidaDestruidos;
    return peticion;
}

CEnlaceWidgets& EnlaceWidgets()
{
    static CEnlaceWidgets enlace;
    return enlace;
}

namespace {

constexpr const char* kEnlacesMarcaJugador = "<J>";
constexpr const char* kEnlacesMarcaEquipo = "<E>";
constexpr const char* kEnlacesMarcaFin = "</>";
constexpr int kEnlacesLargoMarca = 3;

// Near the end of the text compare sees fewer than three characters and reports a difference, so
// callers need no length check as long as i is not past the end.
bool EnlacesEmpiezaPor(const std::string& s, size_t i, const char* marca)
{
    return s.compare(i, kEnlacesLargoMarca, marca) == 0;
}

// The text without the three marks.
std::string EnlacesSinMarcas(const std::string& s)
{
    std::string r;
    for (size_t i = 0; i < s.size();) {
        if (EnlacesEmpiezaPor(s, i, kEnlacesMarcaJugador) || EnlacesEmpiezaPor(s, i, kEnlacesMarcaEquipo) ||
            EnlacesEmpiezaPor(s, i, kEnlacesMarcaFin)) {
            i += kEnlacesLargoMarca;
            continue;
        }
        r += s[i++];
    }
    return r;
}

// The first window up the parent chain that is a screen or popup.
CKlbGFXPopup* EnlacesPantalla(CRORIridow* v)
{
    for (; v; v = v->GetParent())
        if (auto* p = dynamic_cast<CKlbGFXPopup*>(v))
            return p;
    return nullptr;
}

// Every field is written, m_bTercero included, so nothing of an earlier request carries over.
// Callers fill it before EndModal, so it is ready when the popup's run ends.
void EnlacesPedirFicha(CJugador* jugador, int pagina, uint8_t otroClub, uint8_t traspaso)
{
    CPeticionFichaJugador& p = PeticionFichaJugador();
    p.m_pJugador = jugador;
    p.m_nPagina = pagina;
    p.m_bOtroClub = otroClub;
    p.m_bTraspaso = traspaso;
    p.m_bTercero = 0;
}

}  // namespace

// ---- one link ------------------------------------------------------------------------------------

int CEnlaceTexto::Crear(CRORIridow* padre, const CRectangulo& rc, const char* texto, int tipo, uint32_t id,
                        const char* fuente, uint32_t estilo, CColor encima, CColor enlace)
{
    const int r = Create(padre, rc, texto, estilo | 0x800, 0, CColor::Ninguno(), CColor::Ninguno());
    m_nTipo = tipo;
    m_nIdEnlace = id;
    m_sFuente = fuente ? fuente : "";
    m_cEncima = encima;
    m_cEnlace = enlace;
    m_cActual = enlace;
    return r;
}

// Draws in m_cActual, so the mouse handlers change the colour just by setting it and invalidating.
void CEnlaceTexto::PaintWindow(CGFXDrawContext& dc)
{
    dc.SetFont(m_sFuente.c_str());
    dc.SetColorFG(m_cActual);
    dc.Text(CliRect(), GetText(), GFX_TXT_LLENO | GFX_TXT_IZQUIERDA | GFX_TXT_ARRIBA);
}

void CEnlaceTexto::GFXEvMouseIn(const CPunto& pt, uint32_t teclas)
{
    m_cActual = m_cEncima;
    SetCursor("curbot1");
    Invalidate();
    CGFXControl::GFXEvMouseIn(pt, teclas);
}

void CEnlaceTexto::GFXEvMouseOut(const CPunto& pt, uint32_t teclas)
{
    m_cActual = m_cEnlace;
    SetCursor("normal");
    Invalidate();
    CGFXControl::GFXEvMouseOut(pt, teclas);
}

// Resolves the id at click time, so a link whose player or team is not found does nothing. Id 0,
// and team ids from 9900 up, are ignored too.
void CEnlaceTexto::GFXEvMouseLDown(const CPunto& pt, uint32_t teclas)
{
    CKlbGFXPopup* pantalla = EnlacesPantalla(GetParent());
    CEquipo* club = GetEquipoUsuario();
    if (m_nTipo == kJugador) {
        CListaJugadores* jugadores = CContextoJuego::m_pListaJugadores;
        CJugador* j = jugadores && m_nIdEnlace ? jugadores->GetJugador(m_nIdEnlace) : nullptr;
        if (j) {
            // A player of the user's own club gets page 1 with both flags set; any other player,
            // or any player when there is no user club, gets page 6 with them clear.
            if (club && j->m_nEquipo == club->m_nId)
                EnlacesPedirFicha(j, 1, 1, 1);
            else
                EnlacesPedirFicha(j, 6, 0, 0);
            if (pantalla)
                pantalla->EndModal(955);
        }
    } else if (m_nTipo == kEquipo && m_nIdEnlace && m_nIdEnlace < 9900) {
        CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
        CEquipo* e = equipos ? equipos->GetEquipo(m_nIdEnlace) : nullptr;
        // The user's own team ends the screen with 923 instead of opening the team view over it.
        if (e && club && e == club) {
            if (pantalla)
                pantalla->EndModal(923);
        } else if (e && EnlaceWidgets().m_pMuestraEquipo) {
            int idJugador = 0;
            try {
                // A non-zero result is a player id, handled below like a click on another club's
                // player.
                idJugador = EnlaceWidgets().m_pMuestraEquipo(pantalla, e);
            } catch (const CGFXException& ex) {
                // Codes 915 and 5001 to 5003 go on up unchanged; any other is replaced, so 5002
                // passes but 5004 becomes 20030.
                const int codigo = ex.GetCode();
                if (codigo == 915 || (codigo >= 5001 && codigo <= 5003))
                    throw;
                throw CGFXException(20030, "");
            }
            CListaJugadores* jugadores = CContextoJuego::m_pListaJugadores;
            CJugador* j = idJugador && jugadores ? jugadores->GetJugador(static_cast<uint32_t>(idJugador)) : nullptr;
            if (j) {
                EnlacesPedirFicha(j, 6, 0, 0);
                if (pantalla)
                    pantalla->EndModal(955);
            }
        }
    }
    CGFXControl::GFXEvMouseLDown(pt, teclas);
}

// ---- the text ------------------------------------------------------------------------------------

CTextoEnlaces::CTextoEnlaces()
    : m_rcArea(0x70000000, 0x70000000, static_cast<int>(0x90000000u), static_cast<int>(0x90000000u))
{
}

// The link controls are closed and deleted first, while their parent still exists.
CTextoEnlaces::~CTextoEnlaces()
{
    Vaciar();
    Close();
}

// Of the caller's style only bit 0x40 is kept, and 0x20 is always added. On failure the font and
// area stay as they were.
int CTextoEnlaces::Create(CRORIridow* padre, const CRectangulo& rc, const char* fuente, uint32_t estilo, uint32_t id,
                          CColor frente, CColor fondo)
{
    const int r = CGFXControl::Create(padre, rc, "", (estilo & 0x40) | 0x20, id, frente, fondo);
    if (!r)
        return 0;
    m_sFuente = fuente ? fuente : "";
    m_rcArea = CRectangulo(0, 0, rc.Width(), rc.Height());
    return r;
}

// Only stores the area. Line breaks and link controls follow it at the next PonerTexto, so set it
// before the text.
void CTextoEnlaces::PonerArea(const CRectangulo& rc)
{
    m_rcArea = rc.IsEmpty() ? CRectangulo(0, 0, Width(), Height()) : rc;
}

void CTextoEnlaces::Vaciar()
{
    for (CEnlaceTexto* c : m_aControles) {
        c->Close();
        delete c;
    }
    m_aControles.clear();
    m_aEnlaces.clear();
    m_sTexto.clear();
    for (CPunto& p : m_aPosiciones)
        p = CPunto();
}

// Null counts as empty text. The order matters: layout works on the plain text and link offsets
// that parsing leaves.
void CTextoEnlaces::PonerTexto(const char* texto)
{
    Vaciar();
    Analizar(texto ? texto : "");
    Maquetar();
    Invalidate();
}

// "Gol de <J>Ana|57</>!" becomes "Gol de Ana!" with a link at inicio 7, longitud 3, id 57.
void CTextoEnlaces::Analizar(const char* texto)
{
    const std::string s = texto;
    std::string salida;
    size_t i = 0;
    while (i < s.size()) {
        const bool jugador = EnlacesEmpiezaPor(s, i, kEnlacesMarcaJugador);
        const bool equipo = EnlacesEmpiezaPor(s, i, kEnlacesMarcaEquipo);
        if (jugador || equipo) {
            // The nearest end mark closes the link. An opening mark caught inside is stripped from
            // its text, so "<J>A<E>B</>" is one player link "AB".
            const size_t fin = s.find(kEnlacesMarcaFin, i + kEnlacesLargoMarca);
            if (fin == std::string::npos) {
                i += kEnlacesLargoMarca;  // an opening mark with no end is dropped
                continue;
            }
            std::string dentro = s.substr(i + kEnlacesLargoMarca, fin - i - kEnlacesLargoMarca);
            CEnlace e;
            e.tipo = jugador ? CEnlaceTexto::kJugador : CEnlaceTexto::kEquipo;
            // Without a bar the id stays 0 and a click does nothing. Digits are read up to the
            // first other character: "57x" gives 57.
            const size_t barra = dentro.find('|');
            if (barra != std::string::npos) {
                // 64 bits let the value pass the 32-bit limit and be caught before it wraps.
                uint64_t id = 0;
                for (size_t k = barra + 1; k < dentro.size() && dentro[k] >= '0' && dentro[k] <= '9'; ++k) {
                    id = id * 10 + static_cast<uint64_t>(dentro[k] - '0');
                    if (id > 0xFFFFFFFFu) {
                        id = 0;  // no record has such an id
                        break;
                    }
                }
                e.id = static_cast<uint32_t>(id);
                dentro.erase(barra);
            }
            e.texto = EnlacesSinMarcas(dentro);
            // Taken before the text is appended, so it is the offset of the link's first character
            // in the plain text.
            e.inicio = static_cast<uint32_t>(salida.size());
            e.longitud = static_cast<uint32_t>(e.texto.size());
            salida += e.texto;
            m_aEnlaces.push_back(std::move(e));
            i = fin + kEnlacesLargoMarca;
            continue;
        }
        if (EnlacesEmpiezaPor(s, i, kEnlacesMarcaFin)) {
            i += kEnlacesLargoMarca;
            continue;
        }
        salida += s[i++];
    }
    // The layout keeps one position per character: a longer text is cut, and
    // so are the links that reach past the cut.
    if (salida.size() > static_cast<size_t>(kMaxCaracteres))
        salida.resize(static_cast<size_t>(kMaxCaracteres));
    // Links left with no characters are dropped and one that straddles the cut is shortened: with
    // n 1024, inicio 1020 and longitud 10 become longitud 4.
    const uint32_t n = static_cast<uint32_t>(salida.size());
    m_aEnlaces.erase(std::remove_if(m_aEnlaces.begin(), m_aEnlaces.end(),
                                    [n](const CEnlace& e) { return e.longitud == 0 || e.inicio >= n; }),
                     m_aEnlaces.end());
    for (CEnlace& e : m_aEnlaces) {
        if (e.inicio + e.longitud > n) {
            e.longitud = n - e.inicio;
            e.texto.resize(e.longitud);
        }
    }
    m_sTexto = salida;
}

void CTextoEnlaces::Maquetar()
{
    const CGFXFontInfo* fuente = GFXGetFontInfo(m_sFuente.c_str());
    const int alto = fuente->GetLineSkip() > 0 ? fuente->GetLineSkip() : fuente->GetHeight();
    const int ancho = m_rcArea.Width();
    const int n = static_cast<int>(m_sTexto.size());
    // True past a link's first character, so blanks within a name are not used as breaks; each
    // link has a single one-line rectangle.
    auto dentroDeEnlace = [this](int i) {
        for (const CEnlace& e : m_aEnlaces)
            if (i > static_cast<int>(e.inicio) && i < static_cast<int>(e.inicio + e.longitud))
                return true;
        return false;
    };
    int x = 0, y = 0, corte = -1;
    for (int i = 0; i < n;) {
        const unsigned char c = static_cast<unsigned char>(m_sTexto[static_cast<size_t>(i)]);
        if (c == '\n') {
            m_aPosiciones[i] = CPunto(x, y);
            x = 0;
            y += alto;
            corte = -1;
            ++i;
            continue;
        }
        // The test looks at where a character starts, so the last one may stick out: with ancho
        // 100, one at 95 and 10 wide still fits and the next wraps. A width of zero or less never
        // wraps.
        if (x < ancho || ancho <= 0) {
            m_aPosiciones[i] = CPunto(x, y);
            if (c == ' ' && !dentroDeEnlace(i))
                corte = i;
            x += fuente->CharWidth(c);
            ++i;
            continue;
        }
        // The line is full: break at the last blank, or at this character when
        // the word has no blank before it.
        if (corte >= 0) {
            // Replacing the blank keeps the text's length, so link offsets stay valid. The
            // characters after it are then placed again on the new line.
            m_sTexto[static_cast<size_t>(corte)] = '\n';
            i = corte + 1;
        }
        // With x back at 0 and a positive width, the next character is always placed, so the loop
        // cannot stall.
        x = 0;
        y += alto;
        corte = -1;
    }
    // Centres the block by its last line: height 100, alto 20 and three lines give ultimaY 40 and
    // dy 20. Text taller than the area gets a negative dy and starts above it.
    const int ultimaY = n > 0 ? m_aPosiciones[n - 1].y : 0;
    const int dy = (m_rcArea.bottom - alto - ultimaY - m_rcArea.top) / 2;
    for (int i = 0; i < n; ++i)
        m_aPosiciones[i].y += dy;
    for (const CEnlace& e : m_aEnlaces) {
        CRectangulo rc;
        if (static_cast<int>(e.inicio) < n) {
            const CPunto p = m_aPosiciones[e.inicio];
            int w = 0;
            for (uint32_t k = e.inicio; k < e.inicio + e.longitud && k < static_cast<uint32_t>(n); ++k)
                w += fuente->CharWidth(static_cast<unsigned char>(m_sTexto[k]));
            rc = CRectangulo(p.x, p.y, p.x + w, p.y + alto).Desplazado(m_rcArea.left, m_rcArea.top);
        }
        // Stored before Crear, so Vaciar frees it whatever Crear returns, and control i matches
        // link i.
        auto* control = NuevoObjeto<CEnlaceTexto>();
        m_aControles.push_back(control);
        control->Crear(this, rc, e.texto.c_str(), static_cast<int>(e.tipo), e.id, m_sFuente.c_str(), 0,
                       CColor(0, 140, 19), CColor(kColorEnlace));
    }
}

void CTextoEnlaces::PaintWindow(CGFXDrawContext& dc)
{
    CGFXControl::PaintWindow(dc);
    dc.SetFont(m_sFuente.c_str());
    dc.SetColorFG(CColor(0));
    // Each line in runs between the links: a link's own control draws its words in the link's
    // colour, on the paper, not over the same words in black.
    auto finDeEnlace = [this](size_t i) -> size_t {
        for (const CEnlace& e : m_aEnlaces)
            if (i >= e.inicio && i < e.inicio + e.longitud)
                return e.inicio + e.longitud;
        // Zero can mean "no link" because empty links were removed, so a real end is at least 1.
        return 0;
    };
    size_t inicio = 0;
    while (inicio < m_sTexto.size()) {
        size_t fin = m_sTexto.find('\n', inicio);
        if (fin == std::string::npos)
            fin = m_sTexto.size();
        size_t i = inicio;
        while (i < fin) {
            // The jump may go past this line's end when a link holds a newline; the next line then
            // starts inside the link and skips the rest.
            if (const size_t salto = finDeEnlace(i)) {
                i = salto;
                continue;
            }
            size_t j = i + 1;
            while (j < fin && !finDeEnlace(j))
                ++j;
            const CPunto p = m_aPosiciones[i];
            dc.Text(m_rcArea.left + p.x, m_rcArea.top + p.y, m_sTexto.substr(i, j - i).c_str());
            i = j;
        }
        // Steps over the newline; on the last line this passes the text's size and ends the loop.
        inicio = fin + 1;
    }
}
