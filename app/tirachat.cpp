// The chat strip of an online game's screens: its rows, lines and countdowns, folding, and the input
// that sends a line through the session.
#include "app/tirachat.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"

namespace {

constexpr uint32_t kEstiloTira = 0x80020;
constexpr int kMargenEdicion = 3;
constexpr int kAltoEdicion = CTiraChat::kAltoEdicion;
constexpr int kAnchoNombre = 67;         // the name box, w - 75 to w - 8
constexpr int kIzquierdaNombre = 75;
constexpr int kDerechaNombre = 8;
constexpr int kIzquierdaEscudoPar = 20;  // an even row's badge, from w - 20 on
constexpr int kIzquierdaEscudoImpar = 90;  // an odd row's, from w - 90 on (left of the name box)
constexpr int kDerechaTexto = 79;        // the state text box ends at w - 79
constexpr int kDesplazamientoCuenta = 80;
constexpr int kMargenCuenta = 4;         // between a row's state text and its countdown
constexpr uint32_t kEsperaRepintadoTira = 100;
constexpr int kAltoLineaChat = CTiraChat::kAltoLineaChat;
constexpr int kMargenLinea = 3;          // a chat line's box, 3 to w - 3
constexpr int kPieEdicion = kAltoEdicion + kMargenEdicion;  // the input's top from the foot
constexpr int kArribaPlegada = 5;        // the folded strip's one line
constexpr int kMargenOtros = 4;          // around the folded strip's count of the other rows

// The text cut to `ancho` pixels with "..." after it, when it does not fit whole.
std::string Acortar(const std::string& texto, const CGFXFontInfo& fuente, int ancho)
{
    if (fuente.TextWidth(texto.c_str()) + 1 <= ancho)
        return texto;
    std::string corto = texto;
    while (!corto.empty() && fuente.TextWidth((corto + "...").c_str()) + 1 > ancho)
        corto.pop_back();
    while (!corto.empty() && corto.back() == ' ')
        corto.pop_back();
    return corto + "...";
}

}  // namespace

int CTiraChat::AltoDesplegada(int u)
{
    // The rows' boxes end at 10 u + 5 and are painted over the lines; under them three whole lines
    // at least (a line broken in pieces reads whole with one or two users), as many as a strip of that
    // many rows had room for when its lines were 10 pixels apart, and the input at the foot. Without
    // rows only the input shows.
    if (u <= 0)
        return 22;
    const int lineas = std::max(3, 2 * u / 3);
    return kAltoFila * u + 5 + kAltoLineaChat * lineas + kPieEdicion;
}

std::vector<std::string> CTiraChat::PartirLinea(const char* texto, const CGFXFontInfo& fuente, int ancho)
{
    std::vector<std::string> piezas;
    std::string linea;
    const auto cabe = [&](const std::string& s) { return fuente.TextWidth(s.c_str()) + 1 <= ancho; };
    const std::string todo = texto ? texto : "";
    size_t i = 0;
    while (i < todo.size()) {
        // The next word, up to a space or a control character.
        while (i < todo.size() && static_cast<unsigned char>(todo[i]) <= ' ')
            ++i;
        size_t fin = i;
        while (fin < todo.size() && static_cast<unsigned char>(todo[fin]) > ' ')
            ++fin;
        if (fin == i)
            break;
        std::string palabra = todo.substr(i, fin - i);
        i = fin;
        if (!linea.empty() && cabe(linea + " " + palabra)) {
            linea += " " + palabra;
            continue;
        }
        if (!linea.empty())
            piezas.push_back(linea);
        linea.clear();
        // A word wider than the strip goes on in as many pieces as it takes, letters at a time.
        while (!cabe(palabra)) {
            size_t n = 1;
            while (n < palabra.size() && cabe(palabra.substr(0, n + 1)))
                ++n;
            piezas.push_back(palabra.substr(0, n));
            palabra.erase(0, n);
        }
        linea = palabra;
    }
    if (!linea.empty() || piezas.empty())
        piezas.push_back(linea);
    return piezas;
}

// ---- the input ----------------------------------------------------------------------------------

bool CEditChat::GFXEvChar(unsigned char c, int repeticion)
{
    CSesionPantallasOnline* sesion = SesionOnlineActual();
    if (!sesion)
        return true;
    if (c != 13)
        return CGFXEditControl::GFXEvChar(c, repeticion);
    const std::string texto = GetText();
    if (texto.empty())
        return true;
    if (CRORIridow* tira = GetParent())
        tira->Invalidate();
    sesion->EnviarChat(texto.c_str(), m_nEquipo);
    char linea[256];
    std::snprintf(linea, sizeof linea, "> %s", texto.c_str());
    sesion->AnadirMensajeChat(linea, m_nEquipo);
    SetText("");
    return true;
}

// ---- the strip ----------------------------------------------------------------------------------

CTiraChat::~CTiraChat()
{
    m_aFilas.clear();
    m_aLineas.clear();
    if (m_Edicion.IsCreated())
        m_Edicion.Close();
    if (IsCreated())
        Close();
}

void CTiraChat::SetEquipo(uint16_t equipo)
{
    m_nEquipo = equipo;
    m_Edicion.SetEquipo(equipo);
}

int CTiraChat::Create(CRORIridow* padre, const CRectangulo& rc, const char* texto, uint32_t estilo, uint32_t id,
                      CColor frente, CColor fondo)
{
    const CRectangulo r(rc.TopLeft(), CTamano(rc.Width(), kAltoPlegada));
    if (!CGFXButtonControl::Create(padre, r, texto, estilo | kEstiloTira, id,
                                   frente.EsNinguno() ? CColor(32, 32, 255) : frente,
                                   fondo.EsNinguno() ? CColor(0x202040u) : fondo))
        return 0;
    const int w = Width();
    const CRectangulo re(CPunto(kMargenEdicion, GetAltoUsuarios() + kMargenEdicion),
                         CTamano(w - 2 * kMargenEdicion, kAltoEdicion));
    if (!m_Edicion.Create(this, re, "", 0, 1, CColor(16, 16, 64), CColor(0xF5F5FFu))) {
        Close();
        return 0;
    }
    m_Edicion.SetEquipo(m_nEquipo);
    m_Edicion.SetTextLimit(kMaxTextoEdicion);
    m_Edicion.SetFont(kFuenteChat);
    Desplegar(false);
    SetTimer(kTimerTira, kPeriodoTira_ms);
    SetCursor("curbot1");
    return 1;
}

void CTiraChat::SetUsuarios(const std::vector<CFilaTiraChat>& filas)
{
    m_aFilas = filas;
    m_nActualizacion = g_pfnRelojOnline();
    if (IsCreated() && Desplegada())
        Desplegar(true);
    Invalidate();
}

void CTiraChat::SetLineas(const std::vector<CMensajeChat>& lineas)
{
    m_aLineas = lineas;
    for (CMensajeChat& l : m_aLineas)
        l.m_szTexto[sizeof l.m_szTexto - 1] = 0;
    Invalidate();
}

void CTiraChat::Desplegar(bool desplegar)
{
    if (!IsCreated())
        return;
    MoveToTop(false);
    const CRectangulo actual = GetRect();
    const int w = actual.Width();
    const int alto = desplegar ? AltoDesplegada(static_cast<int>(m_aFilas.size())) : kAltoPlegada;
    Move(CRectangulo(actual.left, actual.bottom - alto, actual.right, actual.bottom));
    if (desplegar) {
        m_Edicion.Move(CRectangulo(kMargenEdicion, alto - kPieEdicion, w - kMargenEdicion, alto - kMargenEdicion), false);
        m_Edicion.ShowWindow(true);
        m_Edicion.Enable(true, false);
    } else {
        // Folded, the input lies below the strip's one line; it is not shown and takes nothing.
        m_Edicion.Move(CRectangulo(CPunto(kMargenEdicion, GetAltoUsuarios() + kMargenEdicion),
                                   CTamano(w - 2 * kMargenEdicion, kAltoEdicion)),
                       false);
        m_Edicion.Enable(false, false);
        m_Edicion.ShowWindow(false);
    }
    Invalidate();
}

CColor CTiraChat::ColorRemitente(int i, int u)
{
    if (i < 0 || i >= u || u <= 0)
        return CColor(kColorSinUsuario);
    const uint32_t nivel = static_cast<uint32_t>((u - i - 1) * static_cast<int>(255 - kGrisMinimo) / u) + kGrisMinimo;
    return CColor(nivel * 0x010101u);
}

CColor CTiraChat::ColorCuenta(uint32_t segundos)
{
    uint32_t h = 0, m = 0, s = 0;
    FormatearTiempo(segundos, nullptr, 0, &h, &m, &s);
    return (h == 0 && m == 0 && s < 30) ? CColor(kColorCuentaFinal) : CColor(kColorCuenta);
}

int CTiraChat::PosicionRemitente(uint16_t equipo) const
{
    for (size_t i = 0; i < m_aFilas.size(); ++i)
        if (m_aFilas[i].m_nEquipo == equipo)
            return static_cast<int>(i);
    return -1;
}

void CTiraChat::GFXEvMouseLDown(const CPunto& pt, uint32_t teclas)
{
    CGFXButtonControl::GFXEvMouseLDown(pt, teclas);
}

void CTiraChat::GFXEvMouseLUp(const CPunto& pt, uint32_t teclas)
{
    if (IsPressed() && CliRect().Contiene(pt)) {
        MoveToTop(false);
        if (!Desplegada()) {
            Desplegar(true);
            m_Edicion.SetKeyboardFocus();
        } else {
            Desplegar(false);
        }
    }
    CGFXButtonControl::GFXEvMouseLUp(pt, teclas);
}

void CTiraChat::GFXEvTimer(uint32_t id, uint32_t cuenta)
{
    if (id != kTimerTira) {
        CGFXButtonControl::GFXEvTimer(id, cuenta);
        return;
    }
    const uint32_t ahora = g_pfnRelojOnline();
    if (m_bRepintarPendiente && ahora - m_nMarcaRepintado > kEsperaRepintadoTira) {
        Invalidate(true);
    }
    // Every second, so that the countdowns move.
    m_bRepintarPendiente = true;
    m_nMarcaRepintado = ahora;
    Invalidate();
}

void CTiraChat::PaintWindow(CGFXDrawContext& dc)
{
    CGFXButtonControl::PaintWindow(dc);
    m_bRepintarPendiente = false;
    const int w = Width();
    const int h = Height();
    const int u = static_cast<int>(m_aFilas.size());

    // The chat lines, newest first, upwards, each in as many pieces as the strip's width takes.
    // Folded, the newest alone shows, cut short with "..." where it does not fit beside the first
    // row's name; the walk still counts the pieces, for the lines kept below.
    const bool plegada = h == kAltoPlegada;
    dc.SetFont(kFuenteChat);
    const CGFXFontInfo* fuente = GFXGetFontInfo(kFuenteChat);
    const int derecha = w - kMargenLinea;
    // Folded, beside the one row it shows (the user's own): how many others the group has.
    char otros[16] = "";
    if (plegada && u > 1)
        std::snprintf(otros, sizeof otros, "+%d", u - 1);
    const int anchoOtros = otros[0] && fuente ? fuente->TextWidth(otros) + 1 : 0;
    const int izquierdaOtros = w - kIzquierdaNombre - kMargenOtros - anchoOtros;
    const int derechaPlegada = u > 0 ? (otros[0] ? izquierdaOtros - kMargenOtros : w - kIzquierdaNombre - kMargenLinea)
                                     : derecha;
    int abajo = plegada ? kArribaPlegada : h - kPieEdicion - kAltoLineaChat;  // the lowest piece's top
    const int limite = h < 100 ? -100 : 0;
    int alcanzada = static_cast<int>(m_aLineas.size());  // the oldest line the walk reached
    for (int k = static_cast<int>(m_aLineas.size()) - 1; k >= 0 && fuente; --k) {
        alcanzada = k;
        const CMensajeChat& l = m_aLineas[static_cast<size_t>(k)];
        const std::vector<std::string> piezas = PartirLinea(l.m_szTexto, *fuente, derecha - kMargenLinea);
        const int n = static_cast<int>(piezas.size());
        dc.SetColorFG(ColorRemitente(PosicionRemitente(l.m_nEquipo), u));
        if (plegada) {
            if (abajo > 1) {
                std::string todo = piezas.front();
                for (int j = 1; j < n; ++j)
                    todo += " " + piezas[static_cast<size_t>(j)];
                dc.Text(CRectangulo(kMargenLinea, abajo, derechaPlegada, abajo + kAltoLineaChat),
                        Acortar(todo, *fuente, derechaPlegada - kMargenLinea).c_str(), GFX_TXT_IZQUIERDA | GFX_TXT_LLENO);
            }
        } else {
            for (int j = 0; j < n; ++j) {
                const int arriba = abajo - (n - 1 - j) * kAltoLineaChat;
                if (arriba > 1)
                    dc.Text(CRectangulo(kMargenLinea, arriba, derecha, arriba + kAltoLineaChat),
                            piezas[static_cast<size_t>(j)].c_str(), GFX_TXT_IZQUIERDA | GFX_TXT_LLENO);
            }
        }
        abajo -= kAltoLineaChat * n;
        if (abajo < limite)
            break;
    }
    // The lines the walk did not reach go, but for the newest of them.
    if (alcanzada > 1)
        m_aLineas.erase(m_aLineas.begin(), m_aLineas.begin() + (alcanzada - 1));
    if (otros[0]) {
        dc.SetColorFG(CColor(kColorOtros));
        dc.Text(CRectangulo(izquierdaOtros, kArribaPlegada, izquierdaOtros + anchoOtros, kArribaPlegada + kAltoLineaChat),
                otros, GFX_TXT_IZQUIERDA | GFX_TXT_LLENO);
    }

    PintarFilas(dc);
}

CGFXSurface* CTiraChat::EscudoFila(size_t k) const
{
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    if (k >= m_aFilas.size() || !equipos || !equipos->ExisteEquipo(m_aFilas[k].m_nEquipo))
        return nullptr;
    CEquipo* e = equipos->GetEquipo(m_aFilas[k].m_nEquipo);
    return e ? e->GetEscudoRidi() : nullptr;
}

void CTiraChat::PintarFilas(CGFXDrawContext& dc)
{
    const int w = Width();
    const int h = Height();
    const bool desplegada = h != kAltoPlegada;
    CSesionPantallasOnline* sesion = SesionOnlineActual();
    // Unfolded, every row in its order; folded, the one line shows the user's own row (the first
    // when none is his), not whichever club the group lists first.
    std::vector<size_t> orden;
    if (desplegada) {
        for (size_t k = 0; k < m_aFilas.size(); ++k)
            orden.push_back(k);
    } else if (!m_aFilas.empty()) {
        const auto propia = std::find_if(m_aFilas.begin(), m_aFilas.end(),
                                         [&](const CFilaTiraChat& f) { return f.m_nEquipo == m_nEquipo; });
        orden.push_back(propia != m_aFilas.end() ? static_cast<size_t>(propia - m_aFilas.begin()) : 0);
    }
    for (size_t pos = 0; pos < orden.size(); ++pos) {
        const size_t k = orden[pos];
        const int y = 15 + kAltoFila * static_cast<int>(pos);
        if (y > h)
            break;
        const CFilaTiraChat& f = m_aFilas[k];
        const bool impar = (pos % 2) != 0;
        const bool activa = f.m_bActivo != 0;
        if (desplegada) {
            const CRectangulo caja(4, y - 10, w - kDerechaTexto, y);
            dc.FillRect(caja, impar ? CColor(0x181818u) : CColor(0x202020u), activa ? 256 : 200);
            if (activa) {
                // The state text (a user's next match: two clubs' and a competition's names) ends
                // short of the countdown, where there is one: a narrower face for a long one, and
                // one still too long for the narrowest cut with "...".
                const int derecha = f.m_nSegundos != kSinCuenta
                                        ? w - kIzquierdaNombre - kDesplazamientoCuenta - kMargenCuenta
                                        : caja.right;
                const CRectangulo estado(caja.left, caja.top, derecha, caja.bottom);
                const char* fuente = GFXFuenteQueCabe({"euro8", "helncr8", "helncr7"}, f.m_szTexto, estado.Width());
                const CGFXFontInfo* info = GFXGetFontInfo(fuente);
                const std::string texto = info ? Acortar(f.m_szTexto, *info, estado.Width()) : std::string(f.m_szTexto);
                dc.SetFont(fuente);
                dc.SetColorFG(CColor(255, 255, 255));
                dc.Text(estado, texto.c_str(), GFX_TXT_IZQUIERDA | GFX_TXT_MEDIO);
            }
            if (f.m_nSegundos != kSinCuenta) {
                uint32_t base = f.m_nBase;
                int64_t segundos = static_cast<int32_t>(f.m_nSegundos);
                uint32_t inicio = 0;
                if (activa && sesion && sesion->ExisteNombre(f.m_szNombre, inicio)) {
                    base = inicio;
                    segundos = sesion->IdPorNombre(f.m_szNombre);
                }
                const int64_t quedan = segundos - static_cast<int64_t>((g_pfnRelojOnline() - base) / 1000u);
                if (quedan >= 0) {
                    char texto[32];
                    FormatearTiempo(static_cast<uint32_t>(quedan), texto, sizeof texto);
                    dc.SetFont("Euro8");
                    dc.SetColorFG(ColorCuenta(static_cast<uint32_t>(quedan)));
                    dc.Text(CRectangulo(w - kIzquierdaNombre - kDesplazamientoCuenta, y - 10,
                                        w - kDerechaNombre - kDesplazamientoCuenta, y),
                            texto, GFX_TXT_IZQUIERDA | GFX_TXT_LLENO);
                }
            }
        }
        const CRectangulo caja(w - kIzquierdaNombre, y - 10, w - kDerechaNombre, y);
        dc.FillRect(caja, impar ? CColor(255, 255, 255) : CColor(230, 230, 230), activa ? 256 : 128);
        dc.Line(w - kIzquierdaNombre, y, w - kIzquierdaNombre + kAnchoNombre, y, CColor(0x808080u));
        CGFXSurface* escudo = EscudoFila(k);
        // An even row's badge stands over the name box's right end, and hangs into the odd rows
        // beside it as far as it is tall (its top 15 pixels above its row's baseline).
        bool tapada = escudo && !impar;
        if (impar) {
            const CGFXSurface* arriba = EscudoFila(orden[pos - 1]);
            const CGFXSurface* abajo = pos + 1 < orden.size() ? EscudoFila(orden[pos + 1]) : nullptr;
            tapada = (arriba && arriba->Height() > 15) || (abajo && abajo->Height() > 5);
        }
        // The name whole in what its box leaves free of the badges: a narrower face for a long one,
        // and one still too long for the narrowest shortened with a dot.
        const CRectangulo nombre(caja.left, caja.top, tapada ? w - kIzquierdaEscudoPar : caja.right, caja.bottom);
        const int ancho = nombre.Width();
        const char* fuente = GFXFuenteQueCabe({"euro8bd", "helncb8", "helncr8", "helncr7"}, f.m_szNombre, ancho);
        std::string texto = f.m_szNombre;
        const CGFXFontInfo* info = GFXGetFontInfo(fuente);
        if (info && info->TextWidth(texto.c_str()) + 1 > ancho) {
            while (texto.size() > 1 && info->TextWidth((texto + ".").c_str()) + 1 > ancho)
                texto.pop_back();
            while (texto.size() > 1 && texto.back() == ' ')  // "Ignacio Barado." rather than "Barado ."
                texto.pop_back();
            texto += '.';
        }
        dc.SetFont(fuente);
        dc.SetColorFG(f.m_nEquipo == m_nEquipo ? CColor(activa ? kColorPropio : kColorPropioEnEspera) : CColor(0, 0, 0));
        // A waiting row's box is half seen through already: its name stays whole in ink, to read.
        dc.Text(nombre, texto.c_str(), GFX_TXT_IZQUIERDA | GFX_TXT_LLENO);
        // An odd row's badge stands left of its name box, its right edge at the box at most: a
        // badge wider than 15 pixels at w - 90 would hide the name's first letters.
        if (escudo)
            dc.DrawBitmap(*escudo, impar ? std::min(w - kIzquierdaEscudoImpar, w - kIzquierdaNombre - escudo->Width())
                                         : w - kIzquierdaEscudoPar,
                          y - 15);
    }
}
