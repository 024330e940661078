// The group widgets: the group table with its title bar and rows, the group match box, and the six-text
// control.
#include "screens/competitions/widgets/tablagrupos.h"

#include "app/graficosglobales.h"

#include <cstdio>
#include <new>

#include "competitions/clasificacion.h"
#include "core/contexto.h"
#include "core/enesimacadena.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "core/partido.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_eu.h"

namespace {

// Clamps instead of wrapping: -3 becomes 0 and 70000 becomes 65535, where a plain cast would give
// 4464.
uint16_t TablaGruposU16(long v)
{
    return static_cast<uint16_t>(v < 0 ? 0 : (v > 0xFFFF ? 0xFFFF : v));
}

constexpr const char* kTablaGruposCarpeta = "Graficos\\comps\\resultados copa de europa\\liguilla1\\";

}  // namespace

// Takes a snapshot of one team's figures; it must be taken again after the standings change.
// Points keep their sign and are held to the int16 range, while the counts cannot go below zero.
CDatosFilaGrupo DatosFilaGrupo(const CClasificacion& tabla, uint16_t equipo)
{
    CDatosFilaGrupo d;
    d.equipo = equipo;
    const int puntos = tabla.Puntos(equipo);
    d.puntos = static_cast<int16_t>(puntos < -32768 ? -32768 : (puntos > 32767 ? 32767 : puntos));
    d.jugados = TablaGruposU16(tabla.PartidosJugados(equipo));
    d.ganados = TablaGruposU16(tabla.PartidosGanados(equipo));
    d.empatados = TablaGruposU16(tabla.PartidosEmpatados(equipo));
    d.perdidos = TablaGruposU16(tabla.PartidosPerdidos(equipo));
    d.golesFavor = TablaGruposU16(static_cast<long>(tabla.GolesFavor(equipo)));
    d.golesContra = TablaGruposU16(static_cast<long>(tabla.GolesContra(equipo)));
    return d;
}

// ---- the title bar ------------------------------------------------------------------------------

const char* const kTablaGruposImagenes[CTituloGrupo::kImagenes] = {"bot_barr01_off.bmp", "bot_barr01_alpha.bmp",
                                                                   "bot_barr02_off.bmp", "bot_barr03_off.bmp",
                                                                   "bot_barr03_alpha.bmp"};

// Clears the table pointer, so PonerTabla must come after this call; until then PaintWindow leaves
// out the group's name. Only a failure of the bar's own window gives false, not one of a head or
// picture.
bool CTituloGrupo::Crear(CRORIridow* padre, const CRectangulo& rc, int grupo)
{
    if (!Create(padre, rc, "", 0, 0))
        return false;
    m_nGrupo = grupo;
    m_pTabla = nullptr;
    char ruta[160];
    for (int i = 0; i < kImagenes; ++i) {
        std::snprintf(ruta, sizeof ruta, "%s%s", kTablaGruposCarpeta, kTablaGruposImagenes[i]);
        m_aImagenes[i].Destroy();
        // Entries 1 and 4 of the picture list are the masks, loaded as alpha; the mascara column
        // of the heads below refers to them by these same indexes, so the list's order matters.
        if (i == 1 || i == 4)
            m_aImagenes[i].CreateAlpha(ruta, 0, -1);
        else
            m_aImagenes[i].Create(ruta, 0, -1, GFXGetDepth());
    }
    // Points, played, won, drawn, lost, goals for and against: x, width, text, picture and mask.
    struct Cabecera {
        int x, ancho;
        const char* texto;
        int imagen, mascara;
        uint32_t estilo;
    };
    // The heads stand edge to edge, each x being the previous x plus its width: 117 + 29 = 146,
    // then 146 + 15 = 161, up to 221 + 20 = 241. Changing one width means moving the heads after
    // it. A mascara of -1 means no mask.
    const Cabecera cabeceras[kCabeceras] = {
        {117, 29, EnesimaCadena(tx_comp::TX_PTS, 1), 0, 1, 0x820}, {146, 15, tx_MIXED::TX_PJ, 2, -1, 0x800},
        {161, 15, tx_comp::TX_PG, 2, -1, 0x800},                     {176, 15, tx_comp::TX_PE, 2, -1, 0x800},
        {191, 15, tx_comp::TX_PP, 2, -1, 0x800},                     {206, 15, tx_MIXED::TX_GF, 2, -1, 0x800},
        {221, 20, tx_MIXED::TX_GC, 3, 4, 0x820}};
    for (int i = 0; i < kCabeceras; ++i) {
        const Cabecera& c = cabeceras[i];
        CGFXStaticControl& s = m_aCabeceras[i];
        s.Create(this, CRectangulo(CPunto(c.x, 3), CTamano(c.ancho, 17)), c.texto, c.estilo, 0);
        s.SetFont("helcb11", false);
        s.SetImage(&m_aImagenes[c.imagen], c.mascara >= 0 ? &m_aImagenes[c.mascara] : nullptr, 0);
        // The heads in white over their dark buttons (or whatever reads on the picture), a head wider
        // than its cell less its edges in a narrower face, so that two heads never run together.
        const CGFXSurface& boton = m_aImagenes[c.imagen];
        const CColor blanco(255, 255, 255);
        s.SetColorFG(boton.IsEmpty() ? blanco : GFXColorLegibleEn(boton, CRectangulo(0, 0, c.ancho, 17), blanco), false);
        // Two pixels are kept free at each side, so a 15-pixel head has 11 for its text. The font
        // is set again only when the search returns a different face.
        if (CGFXFontInfo* cara = FuenteNombreAjustado(s.GetFont(), c.texto, c.ancho - 4))
            if (cara != s.GetFont())
                s.SetFont(cara, false);
    }
    return true;
}

void CTituloGrupo::PaintWindow(CGFXDrawContext& dc)
{
    CRORIridow::PaintWindow(dc);
    if (!m_pTabla)
        return;
    char nombre[64] = {};
    // The name is asked for at each paint and not stored, so changing m_nGrupo and invalidating
    // the bar is enough to retitle it, as TitularTablas does.
    m_pTabla->NombreGrupo(nombre, sizeof nombre, m_nGrupo);
    dc.SetFont("helneb11");
    dc.SetColorFG(CColor(150, 189, 210));
    dc.Text(CRectangulo(15, 2, Width() - 120, Height() - 2), nombre, GFX_TXT_LLENO | dc.GetTextFlags());
}

void CTituloGrupo::Close()
{
    for (CGFXStaticControl& s : m_aCabeceras)
        s.Close();
    CRORIridow::Close();
}

// ---- the rows -----------------------------------------------------------------------------------

void CFilaGrupo::PonerDatos(uint16_t posicion, const CDatosFilaGrupo& datos)
{
    m_nPosicion = posicion;
    m_datos = datos;
    // The old flag goes first, so a row given an unknown team shows none instead of the previous
    // team's.
    m_bandera.Destroy();
    if (const CEquipo* e = ClubPorId(datos.equipo)) {
        char ruta[64];
        // The country is padded to four digits: country 36 loads ba960036.bmp.
        std::snprintf(ruta, sizeof ruta, "dbdat\\miniband\\ba96%04u.bmp", static_cast<unsigned>(e->m_nPais));
        m_bandera.Create(ruta, 0, -1, GFXGetDepth());
    }
    Invalidate(false);
}

void CFilaGrupo::GFXEvMouseIn(const CPunto& pt, uint32_t teclas)
{
    // Neighbouring rows overlap by a few pixels, so the row under the mouse is raised to be seen
    // whole.
    MoveToTop();
    CGFXControl::GFXEvMouseIn(pt, teclas);
}

void CFilaGrupo::PaintWindow(CGFXDrawContext& dc)
{
    CGFXControl::PaintWindow(dc);
    const int h = Height();
    if (!m_bandera.IsEmpty())
        dc.DrawBitmap(m_bandera, 1, h / 2 - m_bandera.Height() / 2);
    dc.SetFont("helcb11");
    // The alignment bits are cleared because each text below adds its own; numbers go to the right
    // unless the caller passes 0, which leaves them centred.
    const int flags = dc.GetTextFlags() & ~(GFX_TXT_IZQUIERDA | GFX_TXT_DERECHA);
    auto numero = [&](int x0, int x1, long v, int alineacion = GFX_TXT_DERECHA) {
        char t[16];
        std::snprintf(t, sizeof t, "%ld", v);
        dc.Text(CRectangulo(x0, 2, x1, h - 2), t, flags | alineacion | GFX_TXT_LLENO);
    };
    dc.SetColorFG(CColor(0, 0, 0));
    numero(20, 33, m_nPosicion);
    // For an unknown team the name is left out, but position, points and counts are still drawn.
    const CEquipo* e = ClubPorId(m_datos.equipo);
    if (e) {
        dc.SetColorFG(CColor(e->EsHumano() ? kColorHumano : kColorOtro));
        // A name longer than its column takes a narrower face, and where even the smallest is too
        // wide it is shortened with dots, never cut through a letter by the points' column.
        const CRectangulo rc(35, 2, 121, h - 2);
        const char* nombre = e->GetNombreCorto();
        const char* fuente = FuenteQueCabeOMicro({"helcb11", "helncb11", "helncb10"}, nombre, rc.Width());
        dc.SetFont(fuente);
        // Shortening needs the font's measurements; without them the name is drawn as it is.
        const CGFXFontInfo* info = GFXGetFontInfo(fuente);
        dc.Text(rc, info ? TextoQueCabe(nombre, *info, rc.Width()).c_str() : nombre,
                flags | GFX_TXT_IZQUIERDA | GFX_TXT_LLENO);
        // The name may have changed the face, so the normal one is put back for the points.
        dc.SetFont("helcb11");
    }
    dc.SetColorFG(CColor(0, 0, 0));
    numero(123, 141, m_datos.puntos);
    const uint16_t valores[6] = {m_datos.jugados,  m_datos.ganados,    m_datos.empatados,
                                 m_datos.perdidos, m_datos.golesFavor, m_datos.golesContra};
    // The six counts stand 16 pixels apart: in the narrow face and centred under their headers, so
    // that two two-figure counts side by side (5 and 10 goals, 10 and 12) keep a gap between them.
    dc.SetFont("helncb10");
    // The columns run from 142 to 158 for matches played up to 222 to 238 for goals against;
    // valores must keep the order of the title bar's heads.
    for (int i = 0; i < 6; ++i)
        numero(142 + 16 * i, 158 + 16 * i, valores[i], 0);
}

// ---- the table ----------------------------------------------------------------------------------

CTablaGrupos::~CTablaGrupos()
{
    // Frees the rows and closes the crest, which is a child of the page and not of this table. The
    // call is qualified because a destructor does not dispatch to a derived class.
    CTablaGrupos::Close();
}

bool CTablaGrupos::Crear(CRORIridow* padre, int x, int y, int grupo, int filas)
{
    // Lets the same table be made again: the old rows, title and crest are released before
    // anything new is built.
    Close();
    if (!Create(padre, CRectangulo(CPunto(x, y), CTamano(kAncho, kAlto)), "", 0x800, 0))
        return false;
    if (!m_titulo.Crear(this, CRectangulo(0, 0, kAncho, 23), grupo)) {
        Close();
        return false;
    }
    // Has to follow the title's Crear, which resets this pointer.
    m_titulo.PonerTabla(this);
    m_nGrupo = grupo;
    // With no rows asked for, the table is only a title bar and PonerFila ignores every index.
    if (filas > 0) {
        m_pFilas = new (std::nothrow) CFilaGrupo[static_cast<size_t>(filas)];
        if (!m_pFilas)
            CGFXException::SinMemoria();
        // Set only once the array exists, since Close and PonerFila trust it as the array's
        // length.
        m_nFilas = filas;
        // The rows share 56 pixels from y 20, each reaching 4 pixels into the next: with four rows
        // they span 20 to 38, 34 to 52, 48 to 66 and 62 to 80. Multiplying before dividing spreads
        // the remainder when filas does not divide 56.
        for (int i = 0; i < filas; ++i)
            m_pFilas[i].Create(this, CRectangulo(1, 20 + 56 * i / filas, 239, 24 + 56 * (i + 1) / filas), "",
                               0x200800, 0);
    }
    return true;
}

void CTablaGrupos::PonerFila(int i, const CDatosFilaGrupo& datos)
{
    if (i < 0 || i >= m_nFilas)
        return;
    // Rows are indexed from 0 but show positions from 1, so the caller must pass the teams already
    // in table order.
    m_pFilas[i].PonerDatos(static_cast<uint16_t>(i + 1), datos);
    if (i != 0)
        return;
    // The leader's crest over the table's top-left corner, 4 pixels to the left and 8 above.
    m_escudo.Close();
    // The previous leader's crest is already closed here, so each early return below leaves the
    // table without one.
    CEquipo* e = ClubPorId(datos.equipo);
    CGFXSurface* escudo = e ? e->GetEscudoNano() : nullptr;
    CRORIridow* padre = GetParent();
    if (!escudo || escudo->IsEmpty() || !padre)
        return;
    const CRectangulo rc = GetRect();
    // Made on the page because it sticks out above and left of the table, where a child of the
    // table would be clipped. The 10 by 10 size is provisional: the Move below gives it the
    // crest's own size.
    if (!m_escudo.Create(padre, CRectangulo(CPunto(rc.left, rc.top), CTamano(10, 10)), "", 0x800, 0))
        return;
    m_escudo.SetImage(escudo, 0, 32, 50, 0);
    m_escudo.SetImageBytes(32, 128);
    m_escudo.Move(CRectangulo(CPunto(rc.left - 4, rc.top - 8), escudo->Size()));
}

void CTablaGrupos::NombreGrupo(char* buffer, int tam, int grupo)
{
    if (!buffer || tam <= 0)
        return;
    // Group 6 gives G; the letters start again at A from 26, and a negative group also gives A. A
    // text too long for the buffer is cut but still terminated.
    std::snprintf(buffer, static_cast<size_t>(tam), "%s %c", tx_comp_eu::TEXTO_GRUPO_SIM,
                  static_cast<char>('A' + (grupo < 0 ? 0 : grupo % 26)));
}

void CTablaGrupos::Close()
{
    m_escudo.Close();
    m_titulo.Close();
    for (int i = 0; i < m_nFilas; ++i)
        m_pFilas[i].Close();
    CRORIridow::Close();
    // The array goes after the rows and the table's window are closed, as the rows are children of
    // that window. The null pointer and zero count make a second Close harmless to the rows, which
    // Crear and the destructor rely on.
    delete[] m_pFilas;
    m_pFilas = nullptr;
    m_nFilas = 0;
}

// ---- the group match box ------------------------------------------------------------------------

bool CCajaPartidoGrupo::Crear(CRORIridow* padre, const CPunto& pos, int marca)
{
    m_nMarca = marca;
    if (!Create(padre, CRectangulo(pos, CTamano(143, 46)), "", 0x200800, 0))
        return false;
    SetFont("helcb11", false);
    // Stops at the first child that fails and returns false, leaving the box's own window and the
    // earlier children open for the caller to close.
    return m_aEscudos[0].Create(this, CRectangulo(6, 0, 26, 23), "", 0x800, 0) &&
           m_aEscudos[1].Create(this, CRectangulo(6, 24, 26, 46), "", 0x800, 0) &&
           // The names start right of the badges and end where the goals begin.
           m_aNombres[0].Create(this, CRectangulo(28, 0, 109, 23), "", 0x820, 0, CColor(0, 0, 0)) &&
           m_aNombres[1].Create(this, CRectangulo(28, 24, 109, 46), "", 0x820, 0, CColor(0, 0, 0)) &&
           m_aGoles[0].Create(this, CRectangulo(109, 4, 136, 23), "", 0x800, 0) &&
           m_aGoles[1].Create(this, CRectangulo(109, 24, 136, 43), "", 0x800, 0);
}

void CCajaPartidoGrupo::PonerPartido(const CPartido& partido)
{
    // Index 0 is the home side and 1 the visitor, in these arrays as in the controls. Teams and
    // goals are copied, so the match itself need not be kept.
    m_anEquipos[0] = partido.m_nLocal;
    m_anEquipos[1] = partido.m_nVisitante;
    m_anGoles[0] = partido.m_nGolesLocal;
    m_anGoles[1] = partido.m_nGolesVisitante;
    for (int lado = 0; lado < 2; ++lado) {
        CEquipo* e = ClubPorId(m_anEquipos[lado]);
        CGFXSurface* escudo = e ? e->GetEscudoRidi() : nullptr;
        // A null picture is set on purpose when there is no crest, or a reused box would go on
        // showing the previous team's.
        m_aEscudos[lado].SetImage(escudo && !escudo->IsEmpty() ? escudo : nullptr, 0, 32, 50, 0);
        m_aEscudos[lado].SetImageBytes(32, 128);
        // A long name takes a smaller face rather than run under the goals.
        m_aNombres[lado].SetFont("helcb11", false);
        m_aNombres[lado].SetText(e ? e->GetNombreCorto() : "", false);
        // Has to come after SetText, as the fit depends on the name. The face was put back to the
        // normal one first, so a short name following a long one is not left small.
        AjustarFuenteNombre(m_aNombres[lado]);
        char goles[8];
        std::snprintf(goles, sizeof goles, "%u", static_cast<unsigned>(m_anGoles[lado]));
        m_aGoles[lado].SetText(goles, false);
    }
    // One repaint for the whole box, after both sides have been filled in.
    Invalidate(false);
}

void CCajaPartidoGrupo::Close()
{
    m_aEscudos[0].Close();
    m_aEscudos[1].Close();
    CRORIridow::Close();
}

// ---- the six-text control -----------------------------------------------------------------------

CControlSeisTextos::~CControlSeisTextos()
{
    CerrarControles(m_aTextos[0], m_aTextos[1]);
}

void CControlSeisTextos::Close()
{
    // The texts are closed before their parent window, the order the other widgets here follow
    // too.
    m_aTextos[0].Close();
    m_aTextos[1].Close();
    CRORIridow::Close();
}
