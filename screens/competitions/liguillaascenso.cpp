// The promotion groups' page: the header, the third division's scroll bar and tables, the counting of
// each group's table at a matchday and the groups in view.
#include "screens/competitions/liguillaascenso.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "app/klbgfxdialog.h"
#include "competitions/clasificacion.h"
#include "competitions/espana/liga2b.h"
#include "competitions/espana/liga3a.h"
#include "competitions/espana/ligagrupos.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_es.h"
#include "texts/tx_comp_eu.h"
#include "texts/tx_liga2bpromres.h"
#include "texts/tx_liga2bresult.h"

namespace {

// Builds and fills the promotion page of either Spanish division: tables of four clubs with two
// match boxes beside each, under a matchday header. Abrir creates the controls and then hands the
// last complete matchday to the header, whose notification comes back to MostrarJornada. That
// recounts the groups into m_aFilas and m_aPartidos through CalcularGrupo, and MostrarGrupos
// copies the ones in view to the controls. Scrolling reuses those stored rows and counts nothing.
// m_bTercera, fixed at construction, picks the league class, the set of tables and the display
// order.
constexpr const char* kLiguillaFondo = "Graficos\\comps\\resultados copa de europa\\liguilla1\\fondo_liguilla1y2.jpg";
constexpr int kLiguillaYTablas[CVentanaLiguillaAscenso::kEnVista] = {139, 250, 360, 471};
// Two boxes to a table: table i owns boxes 2 * i and 2 * i + 1, so the table at 250 goes with the
// boxes at 249 and 305.
constexpr int kLiguillaYCajas[2 * CVentanaLiguillaAscenso::kEnVista] = {139, 194, 249, 305, 361, 417, 473, 529};

// The text with its first "%u" replaced by the number (the rest as it stands).
void LiguillaConNumero(const char* texto, unsigned n, char* salida, int tam)
{
    // A negative size cast to size_t would become a huge limit for snprintf, so nothing is written
    // for 0 or less.
    if (tam <= 0)
        return;
    const char* t = texto ? texto : "";
    const char* marca = std::strstr(t, "%u");
    if (!marca) {
        std::snprintf(salida, static_cast<size_t>(tam), "%s", t);
        return;
    }
    // The text is printed as data, never used as a format, so another percent sign in it stays
    // literal. "Day %u/6" with 3 prints the 4 characters before the marker, then 3, then what
    // follows the marker's two characters: "Day 3/6". A result longer than the buffer is cut and
    // still terminated.
    std::snprintf(salida, static_cast<size_t>(tam), "%.*s%u%s", static_cast<int>(marca - t), t, n, marca + 2);
}

}  // namespace

// ---- the header -----------------------------------------------------------------------------------

bool CCabeceraLiguillaAscenso::Crear(CRORIridow* padre, int x, int y, CVentanaLiguillaAscenso* pagina,
                                     const char* titulo)
{
    if (!Create(padre, CRectangulo(x, y, x + 592, y + 19), "", 0x800, 0))
        return false;
    // The arrows and the matchday between them stand right of the whole title: "Matchday n" is wider than
    // the gap of two arrows 52 pixels apart, and a long title would run under the first arrow.
    if (!CrearEtiqueta(m_titulo, CRectangulo(CPunto(24, 3), CTamano(350, 13)), titulo, 0x820, "helneb11",
                       CColor(255, 255, 255), false) ||
        !CrearEtiqueta(m_valor, CRectangulo(CPunto(401, 3), CTamano(95, 13)), "", 0x800, "helcb11",
                       CColor::Ninguno(), false))
        return false;
    m_titulo.SetStyle(m_titulo.GetStyle() | 8);
    m_valor.SetStyle(m_valor.GetStyle() | 8);
    if (!CrearFlechas(CRectangulo(382, 0, 401, 19), CRectangulo(496, 0, 515, 19)))
        return false;
    m_anterior.MoveToTop(true);
    m_siguiente.MoveToTop(true);
    // SetImage receives the addresses of these bitmaps, which is why they are members and not
    // locals of Crear.
    m_fondo.Create("Graficos\\comps\\resultados copa del rey\\Ronda1-2-3\\barra_arriba.bmp", 0, -1, GFXGetDepth());
    m_fondoMascara.CreateAlpha("Graficos\\comps\\resultados copa del rey\\Ronda1-2-3\\barra_arriba_alpha.bmp", 0, -1);
    SetImage(&m_fondo, SiHay(m_fondoMascara), 0, 0, 50, 0);
    // The page is stored only once all the parts exist; AvisarPagina tests it for null, so a
    // header that failed halfway on its first creation notifies nobody.
    m_pPagina = pagina;
    m_nActual = 0;
    return true;
}

void CCabeceraLiguillaAscenso::SetJornada(int n)
{
    // The test for less than 1 comes first because a negative n would turn into a large number in
    // the unsigned comparison. The upper bound is the one left by PonerUltima: with 4 there,
    // matchday 5 is ignored and not clamped.
    if (n < 1 || static_cast<uint32_t>(n) > m_nMaximo)
        return;
    Mostrar(static_cast<uint32_t>(n));
}

void CCabeceraLiguillaAscenso::TextoValor(uint32_t v, char* texto, int tam)
{
    LiguillaConNumero(tx_comp::TX_JORN, v, texto, tam);
}

// The link from the header back to the page: a change of matchday in the header makes the page
// recount and redraw.
void CCabeceraLiguillaAscenso::AvisarPagina(uint32_t v)
{
    if (m_pPagina)
        m_pPagina->MostrarJornada(static_cast<int>(v));
}

// ---- the scroll bar -------------------------------------------------------------------------------

namespace {

const GFXW_MSGMAP_ENTRY kLiguillaMapaDesplazador[] = {
    GFXW_SCROLL(CDesplazadorGrupos::kIdBarra, CDesplazadorGrupos::Desplazar),
    {0, 0, 0, nullptr},
};

}  // namespace

const GFXW_MSGMAP CDesplazadorGrupos::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kLiguillaMapaDesplazador};

bool CDesplazadorGrupos::Crear(CRORIridow* padre, const CRectangulo& rc, CVentanaLiguillaAscenso* pagina)
{
    if (!Create(padre, rc, "", 0x800, 0))
        return false;
    m_pPagina = pagina;
    if (!m_barra.Crear(this, CRectangulo(1, 1, 17, rc.Height() - 2), kIdBarra))
        return false;
    // The page must know its number of groups by now; Abrir sets m_nGrupos before it creates the
    // bar. Without a page the full seventeen are assumed.
    const int grupos = pagina ? pagina->NumGrupos() : CVentanaLiguillaAscenso::kMaxGrupos;
    m_barra.SetRangeStep(grupos, CVentanaLiguillaAscenso::kEnVista, 1, CVentanaLiguillaAscenso::kEnVista, true);
    // Place 0 agrees with the m_nPrimero that Abrir has just reset, so bar and tables start
    // together.
    m_barra.SetPos(0, true);
    m_barra.MoveToTop(true);
    m_barra.MoveWndUp(true);
    return true;
}

// The position is passed on as it is read; MostrarGrupos does the clamping to the places that
// exist.
void CDesplazadorGrupos::Desplazar(CRORIridow*)
{
    if (m_pPagina && m_barra.IsCreated())
        m_pPagina->MostrarGrupos(m_barra.GetPos());
}

// ---- the third division's tables ------------------------------------------------------------------

void CTablaGruposAscenso::NombreGrupo(char* buffer, int tam, int grupo)
{
    if (!buffer || tam <= 0)
        return;
    const int p = grupo < 0 ? 0 : grupo;
    // Four places share a letter. Place 6 gives 6 / 4 = 1, letter B, and 6 % 4 + 1 = 3, so "B3";
    // place 16 gives E and takes the branch without a number. The remainder by 26 keeps the letter
    // between A and Z for larger places.
    const char letra = static_cast<char>('A' + p / 4 % 26);
    if (p < 16)
        std::snprintf(buffer, static_cast<size_t>(tam), "%s %c%d", tx_comp_eu::TEXTO_GRUPO_SIM, letra, p % 4 + 1);
    else
        std::snprintf(buffer, static_cast<size_t>(tam), "%s %c", tx_comp_eu::TEXTO_GRUPO_SIM, letra);
}

// ---- the page -------------------------------------------------------------------------------------

const int CVentanaLiguillaAscenso::kOrden3A[kMaxGrupos] = {0, 1, 6, 7, 2, 3, 14, 15, 4, 5, 10, 12, 8, 9, 13, 16, 11};

CVentanaLiguillaAscenso::CVentanaLiguillaAscenso(bool tercera) : m_bTercera(tercera) {}

CVentanaLiguillaAscenso::~CVentanaLiguillaAscenso()
{
    CerrarGrupo();
    Cerrar();
}

// Closes both sets of tables although Abrir creates just one of them, so the division does not
// matter here.
void CVentanaLiguillaAscenso::Cerrar()
{
    m_desplazador.Close();
    for (CCajaPartidoGrupo& c : m_aCajas)
        c.Close();
    for (int i = 0; i < kEnVista; ++i) {
        m_aTablas[i].Close();
        m_aTablasAscenso[i].Close();
    }
    m_cabecera.Close();
}

CTablaGrupos& CVentanaLiguillaAscenso::Tabla(int i)
{
    // The mask wraps the index into 0 to 3, so 5 means table 1. A reference to the element itself
    // is returned, which keeps the third division's own NombreGrupo in force behind the base type.
    i &= 3;
    return m_bTercera ? static_cast<CTablaGrupos&>(m_aTablasAscenso[i]) : m_aTablas[i];
}

CCompeticion* CVentanaLiguillaAscenso::GetCompeticion()
{
    return m_pCompeticion;
}

namespace {

// Null unless the competition has the identifier of the wanted division and is also a league with
// groups; PuedeAbrir and Abrir share this test.
CLigaGruposEsp* LiguillaLiga(CCompeticion* c, bool tercera)
{
    if (!c || c->GetId() != (tercera ? CLiga3A::kId : CLiga2B::kId))
        return nullptr;
    return dynamic_cast<CLigaGruposEsp*>(c);
}

}  // namespace

bool CVentanaLiguillaAscenso::PuedeAbrir(CGFXDialog*, CCompeticion* competicion)
{
    CLigaGruposEsp* l = LiguillaLiga(competicion, m_bTercera);
    return l && l->AscensoFormado();
}

// Stops at the first match that is absent or unplayed. As j counts from 0, it equals the number of
// complete matchdays before it: with matchdays 1 to 3 played and one match of the fourth pending,
// j is 3. Matches played later than a gap do not count. With no groups at all, nothing stops the
// scan and the result is kJornadas.
int CVentanaLiguillaAscenso::JornadasJugadas(CLigaGruposEsp& liga)
{
    const int grupos = liga.NumGruposAscenso();
    for (int j = 0; j < kJornadas; ++j)
        for (int g = 0; g < grupos; ++g)
            for (int i = 0; i < CLigaGruposEsp::kPartidosJornadaAscenso; ++i) {
                const CPartido* p = liga.PartidoAscenso(g, j, i);
                if (!p || !p->m_bJugado)
                    return j;
            }
    return kJornadas;
}

int CVentanaLiguillaAscenso::GrupoEnLugar(int lugar) const
{
    if (lugar < 0 || lugar >= m_nGrupos)
        return -1;
    // The special order is a permutation of 0 to 16, so it is applied only when all seventeen
    // groups exist; with fewer it could name a group that is not there. Place 2 then shows group
    // 6.
    return m_bTercera && m_nGrupos == kMaxGrupos ? kOrden3A[lugar] : lugar;
}

bool CVentanaLiguillaAscenso::Abrir(CGFXDialog* padre, CCompeticion* competicion, uint16_t grupo, uint16_t equipo)
{
    m_pCompeticion = competicion;
    m_nModo = grupo;
    m_nEquipo = equipo;
    m_pLiga = LiguillaLiga(competicion, m_bTercera);
    if (!padre || !m_pLiga)
        return false;
    m_pantalla.Guardar(padre, grupo);
    // m_aFilas and m_aPartidos have room for kMaxGrupos groups, and later loops run to m_nGrupos,
    // hence the cap.
    m_nGrupos = m_pLiga->NumGruposAscenso();
    if (m_nGrupos > kMaxGrupos)
        m_nGrupos = kMaxGrupos;
    m_nPrimero = 0;
    if (auto* pantalla = dynamic_cast<CKlbGFXDialog*>(padre)) {
        pantalla->Fondo().Create(kLiguillaFondo, 0, -1, GFXGetDepth());
        if (m_bTercera)
            pantalla->Invalidate(CRectangulo(50, 50, 300, 300), false);
        else
            pantalla->Invalidate(false);
    }
    char titulo[256];
    if (m_bTercera)
        std::snprintf(titulo, sizeof titulo, "%s %s", tx_comp_es::TX_LIGA3, tx_liga2bresult::TEXTO_LIGA_PROMO);
    else
        std::snprintf(titulo, sizeof titulo, "%s", tx_liga2bpromres::TEXTO_LIGA2B2);
    if (!m_bTercera && !m_cabecera.Crear(padre, 41, 88, this, titulo))
        return false;
    m_nJornada = 1;
    for (int i = 0; i < kEnVista; ++i)
        Tabla(i).Crear(padre, 63, kLiguillaYTablas[i], i, 4);
    for (int i = 0; i < 2 * kEnVista; ++i)
        m_aCajas[i].Crear(padre, CPunto(328, kLiguillaYCajas[i]), 0);
    // A first pass at matchday 1 fills the stored rows and matches, so there is something to draw
    // before the header or the scroll bar can ask for it.
    MostrarJornada(1);
    if (m_bTercera) {
        if (!m_cabecera.Crear(padre, 41, 88, this, titulo))
            return false;
        if (!m_desplazador.Crear(padre, CRectangulo(25, 135, 45, 555), this))
            return false;
    }
    // The count may be 0 before any matchday is complete, but the header starts at 1, so 0 opens
    // on matchday 1.
    int ultima = JornadasJugadas(*m_pLiga);
    ultima = ultima < 1 ? 1 : (ultima > kJornadas ? kJornadas : ultima);
    m_nJornada = ultima;
    // The maximum has to be raised before SetJornada, which ignores a matchday beyond it.
    m_cabecera.PonerUltima(ultima);
    m_cabecera.SetJornada(ultima);
    return true;
}

bool CVentanaLiguillaAscenso::CalcularGrupo(int g, int n, int p)
{
    CLigaGruposEsp& l = *m_pLiga;
    // The two matches of matchday n; a matchday not complete yet shows its pairs without a score.
    for (int i = 0; i < 2; ++i) {
        CPartido& copia = m_aPartidos[g][i];
        // The page works on its own copy: clearing the goals below leaves the league's record
        // alone, and a match that does not exist leaves a blank one instead of that of an earlier
        // matchday.
        copia = CPartido();
        if (const CPartido* original = l.PartidoAscenso(g, n - 1, i)) {
            copia.Copiar(*original);
            if (n > p) {
                copia.m_bJugado = 0;
                copia.m_nGolesLocal = copia.m_nGolesVisitante = 0;
            }
        }
    }
    // The table stops at the last complete matchday: with n = 5 and p = 3 it counts three, while
    // the boxes show the pairs of the fifth.
    const int contadas = n < p ? n : p;
    uint16_t equipos[4], desempates[4], orden[4];
    for (int k = 0; k < 4; ++k) {
        equipos[k] = l.EquipoAscenso(g, k);
        // The tie-break number is taken only if the league places the club in this same group;
        // otherwise it is 0.
        desempates[k] = l.GrupoDe(equipos[k]) == g ? l.DesempateDe(equipos[k]) : 0;
    }
    // With nothing to count, the clubs are listed in the group's own order, the rest of each row
    // at its defaults.
    if (contadas <= 0) {
        for (int k = 0; k < 4; ++k) {
            m_aFilas[g][k] = CDatosFilaGrupo();
            m_aFilas[g][k].equipo = equipos[k];
        }
        return true;
    }
    const int nPartidos = 2 * contadas;
    // The non-throwing form yields null on failure, so that lack of memory is reported through
    // SinMemoria like elsewhere in the program's screens.
    std::unique_ptr<CPartido*[]> partidos(new (std::nothrow) CPartido*[static_cast<size_t>(nPartidos)]);
    if (!partidos)
        CGFXException::SinMemoria();
    for (int j = 0; j < contadas; ++j)
        for (int i = 0; i < 2; ++i)
            partidos[static_cast<size_t>(2 * j + i)] = l.PartidoAscenso(g, j, i);
    // A single missing match makes the group uncountable. Its rows stay as they were, though its
    // two matches in m_aPartidos have already been replaced.
    for (int m = 0; m < nPartidos; ++m)
        if (!partidos[static_cast<size_t>(m)])
            return false;
    CClasificacionEsp tabla(4, static_cast<uint16_t>(nPartidos));
    tabla.SetDatos(equipos, desempates, partidos.get());
    if (!tabla.EsValida() || !tabla.Ordenar(orden))
        return false;
    // orden gives, place by place, the index of the club inside the table, so row 0 is the leader.
    for (int k = 0; k < 4; ++k)
        m_aFilas[g][k] = DatosFilaGrupo(tabla, orden[k]);
    return true;
}

void CVentanaLiguillaAscenso::MostrarJornada(int n)
{
    if (!m_pLiga)
        return;
    if (n < 1)
        n = 1;
    if (n > kJornadas)
        n = kJornadas;
    m_nJornada = n;
    const int p = JornadasJugadas(*m_pLiga);
    for (int g = 0; g < m_nGrupos; ++g)
        if (!CalcularGrupo(g, n, p)) {
            // The third division shows nothing of a matchday it cannot count; the second division B
            // leaves the groups from this one on as they were.
            if (m_bTercera)
                return;
            // Lowering m_nGrupos for the call makes GrupoEnLugar answer -1 from place g on, and
            // MostrarGrupos skips those places: a failure at group 2 redraws places 0 and 1 only.
            // The real number must be put back afterwards.
            const int antes = m_nGrupos;
            m_nGrupos = g;
            MostrarGrupos(m_nPrimero);
            m_nGrupos = antes;
            return;
        }
    MostrarGrupos(m_nPrimero);
}

void CVentanaLiguillaAscenso::MostrarGrupos(int primero)
{
    // The last first place that still fills the view: 17 groups give 13, and four or fewer give 0,
    // so nothing scrolls.
    const int ultimo = m_nGrupos > kEnVista ? m_nGrupos - kEnVista : 0;
    primero = primero < 0 ? 0 : (primero > ultimo ? ultimo : primero);
    m_nPrimero = primero;
    for (int i = 0; i < kEnVista; ++i) {
        const int lugar = primero + i;
        const int g = GrupoEnLugar(lugar);
        if (g < 0)
            continue;
        CTablaGrupos& t = Tabla(i);
        if (t.IsCreated()) {
            for (int k = 0; k < 4; ++k)
                t.PonerFila(k, m_aFilas[g][k]);
            // The title takes the place and not the group, because names follow the display order:
            // group 6, shown at place 2, is headed A3.
            t.Titulo().m_nGrupo = lugar;
            t.Titulo().Invalidate(false);
        }
        for (int m = 0; m < 2; ++m)
            if (m_aCajas[2 * i + m].IsCreated())
                m_aCajas[2 * i + m].PonerPartido(m_aPartidos[g][m]);
    }
}
