// The round list of ties and its rows.
#include "screens/competitions/widgets/listaronda.h"

#include <cstdio>
#include <new>

#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/competitions/widgets/vistaeliminatoria.h"
#include "screens/pasoscomunes.h"

namespace {

constexpr const char* kListaRondaCarpeta = "Graficos\\comps\\resultados copa del rey\\Ronda1-2-3\\";
constexpr int kListaRondaAnchoBarra = 16;
constexpr int kListaRondaIdBarra = 1;

// Loads the pair of files of a name: "linea_up" reads linea_up_off.bmp for the picture and
// linea_up_alpha.bmp for its mask.
void ListaRondaCargar(CGFXSurface& imagen, CGFXSurface& alfa, const char* nombre)
{
    char ruta[256];
    std::snprintf(ruta, sizeof(ruta), "%s%s_off.bmp", kListaRondaCarpeta, nombre);
    imagen.Create(ruta, 0, -1, GFXGetDepth());
    std::snprintf(ruta, sizeof(ruta), "%s%s_alpha.bmp", kListaRondaCarpeta, nombre);
    alfa.CreateAlpha(ruta, 0, -1);
}

// Ties the scroll bar's id to Desplazado. Crear must give the bar this same id, and the null entry
// must stay last, as it ends the table.
const GFXW_MSGMAP_ENTRY kListaRondaEntradas[] = {
    GFXW_SCROLL(kListaRondaIdBarra, CListaRonda::Desplazado),
    {0, 0, 0, nullptr},
};

}  // namespace

// Linked to the dialog's map, so what this table does not list is still looked up there.
const GFXW_MSGMAP CListaRonda::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kListaRondaEntradas};

// ---- the list -------------------------------------------------------------------------------

CListaRonda::~CListaRonda()
{
    // Named with its class because a virtual call from a destructor would not reach a derived
    // class anyway.
    CListaRonda::Close();
}

void CListaRonda::Liberar()
{
    // The two match arrays hold borrowed pointers: the arrays are freed, the matches are not. The
    // rows are owned and die with theirs. Clearing the pointers lets this run twice.
    delete[] m_ppIdas;
    m_ppIdas = nullptr;
    delete[] m_ppVueltas;
    m_ppVueltas = nullptr;
    delete[] m_pFilas;
    m_pFilas = nullptr;
}

void CListaRonda::Close()
{
    // The rows are destroyed before the dialog window that is their parent is closed.
    Liberar();
    m_barra.Close();
    CGFXDialog::Close();
}

bool CListaRonda::Crear(CRORIridow* padre, const CRectangulo& rc, uint16_t equipo, int filas, int numEliminatorias,
                        bool repetir, bool soloIda)
{
    // Drops what an earlier call built, so the list can be created again for another round.
    Close();
    m_bRepetir = repetir;
    m_bSoloIda = soloIda;
    m_nEquipo = equipo;
    m_nEliminatorias = numEliminatorias > 0 ? numEliminatorias : 0;
    m_nFilas = filas > 0 ? filas : 0;
    CRectangulo r = rc;
    // Fewer rows than ties needs the scroll bar, for which the window grows 16 pixels to the
    // right.
    const bool desplaza = m_nFilas < m_nEliminatorias;
    if (desplaza) {
        r.right += kListaRondaAnchoBarra;
    } else if (m_nFilas > m_nEliminatorias) {
        m_nFilas = m_nEliminatorias;
        // With ties to spare no row, the window shrinks to fit them at a sixteenth of the given
        // height each: a height of 322 gives 20 per row, so 5 ties take 2 + 100 pixels.
        r.bottom = r.top + 2 + m_nEliminatorias * ((rc.bottom - rc.top - 2) / 16);
    }
    if (!Create(padre, r, "", 0x800, 0))
        return false;
    const int W = Width();
    const int H = Height();
    if (desplaza) {
        m_barra.Crear(this, CRectangulo(W - 28, 2, W - 16, H - 2), kListaRondaIdBarra);
        // The range is the number of ties, with the visible rows as the page. A page step moves
        // one less than that, so one tie stays in view.
        m_barra.SetRangeStep(m_nEliminatorias, m_nFilas, 1, m_nFilas - 1, true);
        m_barra.SetPos(0, true);
    }
    if (m_nFilas == 0) {
        // Nothing to show: a round without ties leaves no empty list behind.
        Close();
        return false;
    }
    // The nothrow form gives null on failure, which is then reported through CGFXException.
    m_pFilas = new (std::nothrow) CFilaEliminatoria[static_cast<size_t>(m_nFilas)];
    if (!m_pFilas)
        CGFXException::SinMemoria();

    // These surfaces are members, not locals, because the rows are handed pointers to them.
    ListaRondaCargar(m_lineaArriba, m_lineaArribaAlfa, "linea_up");
    ListaRondaCargar(m_lineaAbajo, m_lineaAbajoAlfa, "linea_down");
    ListaRondaCargar(m_lineaCentro, m_lineaCentroAlfa, "linea_center");

    bool fallo = false;
    const int H2 = H - 2;
    // With the bar, which starts at W - 28, the rows still run to W - 20 and pass under it by 8
    // pixels. That is why the bar is raised to the top after the loop.
    const int derecha = desplaza ? W - 20 : W - 4;
    for (int l = 0; l < m_nFilas; ++l) {
        CFilaEliminatoria& fila = m_pFilas[l];
        // Both edges come from the row's number, so the remainder of the division is spread out
        // and does not pile up: 100 pixels in 3 rows give 0 to 32, 33 to 65 and 66 to 99.
        if (!fila.Crear(this, CRectangulo(2, H2 * l / m_nFilas, derecha, H2 * (l + 1) / m_nFilas - 1), repetir,
                        soloIda)) {
            // The loop goes on; the failure is dealt with at the end, where the whole list is
            // closed.
            fallo = true;
            continue;
        }
        CGFXSurface* imagen = &m_lineaCentro;
        CGFXSurface* alfa = &m_lineaCentroAlfa;
        // Tested before the last row, so a list of one row takes the top picture.
        if (l == 0) {
            imagen = &m_lineaArriba;
            alfa = &m_lineaArribaAlfa;
        } else if (l == m_nFilas - 1) {
            imagen = &m_lineaAbajo;
            alfa = &m_lineaAbajoAlfa;
        }
        if (!imagen->IsEmpty())
            fila.SetImage(imagen, alfa->IsEmpty() ? nullptr : alfa, 0, 0, 50, 0);
        fila.SetFont("helcb11", false);
        fila.PonerColores(CColor(0, 0, 0));
    }
    if (m_barra.IsCreated())
        m_barra.MoveToTop(true);

    if (m_nEliminatorias > 0) {
        m_ppIdas = new (std::nothrow) CPartido*[static_cast<size_t>(m_nEliminatorias)];
        if (!m_ppIdas)
            CGFXException::SinMemoria();
        // With single matches m_ppVueltas stays null, and the other methods read that as "no
        // second leg".
        if (!soloIda) {
            m_ppVueltas = new (std::nothrow) CPartido*[static_cast<size_t>(m_nEliminatorias)];
            if (!m_ppVueltas)
                CGFXException::SinMemoria();
        }
        for (int i = 0; i < m_nEliminatorias; ++i) {
            // Entries point to the shared empty match until PonerPartidos fills them, so Refrescar
            // can follow them without testing for null.
            m_ppIdas[i] = &m_vacio;
            if (m_ppVueltas)
                m_ppVueltas[i] = &m_vacio;
        }
    }
    if (fallo) {
        Close();
        return false;
    }
    return true;
}

void CListaRonda::PonerPartidos(CPartido* const* idas, CPartido* const* vueltas)
{
    // Null before a successful Crear and after Close: the call then does nothing.
    if (!m_ppIdas)
        return;
    for (int i = 0; i < m_nEliminatorias; ++i) {
        // A missing array or a null entry is replaced by the empty match, which keeps the rule
        // that no entry is null. The arrays passed must have room for m_nEliminatorias entries.
        m_ppIdas[i] = idas && idas[i] ? idas[i] : &m_vacio;
        if (m_ppVueltas)
            m_ppVueltas[i] = vueltas && vueltas[i] ? vueltas[i] : &m_vacio;
    }
    // Keeps the scroll position, so new results do not send the list back to the top.
    Refrescar(m_barra.IsCreated() ? m_barra.GetPos() : 0);
}

void CListaRonda::Refrescar(int primera)
{
    if (!m_pFilas || !m_ppIdas)
        return;
    // No result of a leg shows before every match of that leg with both teams known is played.
    bool idasJugadas = true;
    bool vueltasJugadas = true;
    for (int i = 0; i < m_nEliminatorias; ++i) {
        const CPartido* a = m_ppIdas[i];
        // A tie with a team still unknown does not count: it cannot hold back the results of the
        // others. One unplayed match with both teams known hides the whole leg.
        if (a->m_nLocal != 0 && a->m_nVisitante != 0 && !a->m_bJugado)
            idasJugadas = false;
        if (m_ppVueltas) {
            const CPartido* b = m_ppVueltas[i];
            if (b->m_nLocal != 0 && b->m_nVisitante != 0 && !b->m_bJugado)
                vueltasJugadas = false;
        }
    }
    for (int r = 0; r < m_nFilas; ++r) {
        CFilaEliminatoria& fila = m_pFilas[r];
        // The row shows the tie at the scroll position plus its own number: position 3 puts tie 5
        // in row 2.
        const int t = primera + r;
        // Only ties below the count are read, whatever position the caller asks for.
        const bool dentro = t >= 0 && t < m_nEliminatorias;
        // The rows hold copies, so clearing m_bJugado below hides the result on screen and leaves
        // the caller's match as it was.
        fila.m_ida.Copiar(dentro ? *m_ppIdas[t] : m_vacio);
        fila.m_vuelta.Copiar(dentro && m_ppVueltas ? *m_ppVueltas[t] : m_vacio);
        if (!idasJugadas)
            fila.m_ida.m_bJugado = 0;
        if (!vueltasJugadas)
            fila.m_vuelta.m_bJugado = 0;
        fila.Invalidate(false);
        // The test on 0 keeps a list without a followed club from marking rows whose teams are
        // still 0.
        const bool seguido =
            m_nEquipo != 0 && (fila.m_ida.m_nLocal == m_nEquipo || fila.m_ida.m_nVisitante == m_nEquipo);
        fila.PonerColores(seguido ? CColor(kColorSeguido) : CColor(0, 0, 0));
    }
}

void CListaRonda::Desplazado(CRORIridow*)
{
    Refrescar(m_barra.GetPos());
}

// ---- the row --------------------------------------------------------------------------------

void CFilaEliminatoria::PonerColores(CColor ganador)
{
    // Refrescar passes the highlight for the followed club's tie and black for the rest; ColorLado
    // applies it to the winning side alone.
    m_cGanador = ganador;
    Invalidate(false);
}

void CFilaEliminatoria::PaintWindow(CGFXDrawContext& dc)
{
    CRORIridow::PaintWindow(dc);
    const int W = Width();
    const int H = Height();
    // The reading of the tie is done once here; what follows only places its numbers and dashes.
    const SVistaEliminatoria v = Vista(m_ida, m_vuelta);
    const CColor base(kColorTexto);
    auto color = [&](ELadoEliminatoria lado) { return ColorLado(v, lado, base); };
    // The light colours of a human-managed club and of the followed club's winner give way to their
    // dark forms where they do not read on the row (they stood yellow on the light rows).
    auto legible = [&](const CRectangulo& rc, CColor c) {
        const bool claro = c == CColor(kColorHumano) || c == CColor(CListaRonda::kColorSeguido);
        if (!claro || dc.ColorLegible(rc, c) == c)
            return c;
        // Reached when ColorLegible would change the light colour. The dark form goes through
        // ColorLegible again, as it may not suit the background either.
        return dc.ColorLegible(rc, CColor(c == CColor(kColorHumano) ? kColorHumanoOscuro : kColorSeguidoOscuro));
    };
    auto texto = [&](int x0, int x1, int flags, CColor c, const char* t) {
        const CRectangulo rc(x0, 0, x1, H);
        dc.SetColorFG(legible(rc, c));
        dc.Text(rc, t, flags);
    };
    auto numero = [&](int x0, int x1, int flags, CColor c, unsigned n) {
        char cifra[12];
        std::snprintf(cifra, sizeof(cifra), "%u", n);
        texto(x0, x1, flags, c, cifra);
    };
    dc.SetFont("helncb12");

    // The first leg decides which club stands on the left, also for the columns of the second leg.
    const uint16_t ids[2] = {m_ida.m_nLocal, m_ida.m_nVisitante};
    for (int lado = 0; lado < 2; ++lado) {
        CEquipo* e = ClubPorId(ids[lado]);
        if (!e)
            continue;
        const ELadoEliminatoria l = lado == 0 ? kLadoIzquierdo : kLadoDerecho;
        // A human-managed club keeps its own colour even when it has won.
        const CColor c = e->EsHumano() ? CColor(kColorHumano) : color(l);
        // The names meet at (W - 210) / 2: with W = 400 the left one ends at 90, aligned right,
        // and the right one starts at 101.
        if (lado == 0)
            texto(0, (W - 210) / 2 - 5, GFX_TXT_DERECHA, c, e->GetNombreCorto());
        else
            texto((W - 210) / 2 + 6, W - 152, GFX_TXT_IZQUIERDA, c, e->GetNombreCorto());
    }

    if (v.guion[0])
        texto(W - 209, W - 152, 0, base, "-");
    if (v.guion[1])
        texto(W - 152, W - 86, 0, base, "-");
    if (v.guion[2])
        texto(W - 79, W - 23, 0, base, "-");

    // Gives the opposite side, so the right-hand number of a pair is coloured for the other club.
    auto otro = [](ELadoEliminatoria l) { return l == kLadoIzquierdo ? kLadoDerecho : kLadoIzquierdo; };
    if (v.numeros1) {
        numero(W - 195, (2 * W - 361) / 2 - 7, 0, color(kLadoIzquierdo), v.columna1.izquierdo);
        numero((2 * W - 361) / 2 + 5, W - 152, GFX_TXT_IZQUIERDA, color(kLadoDerecho), v.columna1.derecho);
    }
    if (v.numeros2) {
        // The left number of this column may belong to either club, so its colour follows
        // ladoIzquierdo and not its place on the row.
        const ELadoEliminatoria l = v.columna2.ladoIzquierdo;
        numero(W - 136, W - 126, 0, color(l), v.columna2.izquierdo);
        numero(W - 114, W - 86, GFX_TXT_IZQUIERDA, color(otro(l)), v.columna2.derecho);
    }
    for (int i = 0; i < v.numTercera; ++i) {
        const SNumerosEliminatoria& n = v.tercera[i];
        // Edges of the left and right numbers of a pair. Each special position narrows one of the
        // two boxes: with W = 400, kTerceraRepiteIda changes the left one from 334-348 to 337-345
        // and leaves the right one at 352-381.
        int x[4] = {W - 66, W - 52, W - 48, W - 19};
        if (n.posicion == kTerceraRepiteIda) {
            x[0] = W - 63;
            x[1] = W - 55;
        } else if (n.posicion == kTerceraRepiteProrroga) {
            x[2] = W - 45;
            x[3] = W - 22;
        }
        numero(x[0], x[1], 0, color(n.ladoIzquierdo), n.izquierdo);
        numero(x[2], x[3], GFX_TXT_IZQUIERDA, color(otro(n.ladoIzquierdo)), n.derecho);
    }
}
