// The champions' cup results page: its header with the two layouts and the group stages' matchday, the
// first group stage's selector and the seven stage views.
#include "screens/competitions/pages/copaeuropa.h"

#include <cstdio>
#include <string>

#include "competitions/clasificacion.h"
#include "competitions/europa/copaeuropa.h"
#include "competitions/idscompeticion.h"
#include "competitions/liguilla.h"
#include "competitions/paginacompeticion.h"
#include "core/enesimacadena.h"
#include "core/partido.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_eu.h"

namespace {

// Shows the champions' cup stage by stage: knockout rounds as lists or panels, and the two group
// stages as four tables with their match boxes and a matchday stepper. ConstruirRonda picks the
// view, and the header's SetRonda switches its layout and sends the last complete matchday back to
// the page through MostrarJornadaEtapa. The group code reads its data through a CFuenteLiguilla
// filled by Fuente, so it does not depend on the cup's class. m_nJornada and m_bSegundaMitad hold
// what is in view; the selector flips the half and keeps the matchday.
const char* RondaCopaEuropa(int r)
{
    switch (r) {
    case CCopaEuropa::kRondaPrevia: return tx_comp::TX_RONDA1;
    case CCopaEuropa::kSegundaRonda: return tx_comp::TX_RONDA2;
    case CCopaEuropa::kLiguilla1: return tx_comp::TX_LIGUILLA1;
    case CCopaEuropa::kLiguilla2: return tx_comp_eu::TEXTO_LIGUILLA2;
    case CCopaEuropa::kCuartos: return EnesimaCadena(tx_comp::TX_1_4, 1);
    case CCopaEuropa::kSemifinales: return tx_comp::TX_1_2;
    default: return tx_comp::TX_FINAL;
    }
}

const GFXW_MSGMAP_ENTRY kMapaCabeceraCopaEuropa[] = {
    GFXW_CLICK(CCabeceraCopaEuropa::kIdJornadaAnterior, CCabeceraCopaEuropa::JornadaAnterior),
    GFXW_CLICK(CCabeceraCopaEuropa::kIdJornadaSiguiente, CCabeceraCopaEuropa::JornadaSiguiente),
    {0, 0, 0, nullptr},
};

CCabeceraCopaEuropa* NuevaCabeceraCopaEuropa()
{
    return NuevoObjeto<CCabeceraCopaEuropa>(CVentanaCopaEuropa::kCabecera, CCabeceraCopaEuropa::kDisposicionEuropa);
}

void CerrarSiCreadaEuropa(CRORIridow& v)
{
    if (v.IsCreated())
        v.Close();
}

// A group stage's matchdays, at most the page's.
int JornadasLiguilla(const CFuenteLiguilla& f)
{
    // FilasGrupo relies on this cap: its array of counted matches has room for kJornadas
    // matchdays.
    return f.jornadas < CVentanaResultadosLiguillas::kJornadas ? f.jornadas : CVentanaResultadosLiguillas::kJornadas;
}

// An absent match counts as not played, so callers may go on to read the match after a true
// answer.
bool JugadoEuropa(const CPartido* p)
{
    return p && p->m_bJugado;
}

}  // namespace

// ---- header -------------------------------------------------------------------------------------

const GFXW_MSGMAP CCabeceraCopaEuropa::gfxwMsgMap = {&CCabeceraRondas::gfxwMsgMap, kMapaCabeceraCopaEuropa};

// Undoes the group layout: the matchday arrows are closed, not hidden, and MontarGrupos asks for
// them again when a group stage returns. Parts that do not exist yet are skipped, so it can run on
// a header that is only partly made.
void CCabeceraCopaEuropa::MontarSencilla()
{
    m_bGrupos = false;
    CerrarSiCreadaEuropa(m_jornadaAnterior);
    CerrarSiCreadaEuropa(m_jornadaSiguiente);
    if (m_textoJornada.IsCreated()) {
        m_textoJornada.SetText("");
        m_textoJornada.Move(CRectangulo(CPunto(350, 3), CTamano(95, 13)));
    }
    const CRectangulo nombre = Config().rcNombre;
    if (NombreRonda().IsCreated())
        NombreRonda().Move(nombre);
    // Copies of the layout's rectangles, so that moving the arrows clear of the name leaves
    // m_disposicion as it was configured.
    CRectangulo anterior = m_disposicion.anteriorSencilla, siguiente = m_disposicion.siguienteSencilla;
    FlechasFueraDelNombre(nombre, anterior, siguiente);
    if (Anterior().IsCreated())
        Anterior().Move(anterior);
    if (Siguiente().IsCreated())
        Siguiente().Move(siguiente);
    // The group layout puts its own bar on the header, so the plain one has to be set again.
    if (!Barra().IsEmpty())
        SetImage(&Barra(), BarraAlfa().IsEmpty() ? nullptr : &BarraAlfa(), 0, 0, 50, 0);
    // The round arrows above the texts.
    if (Siguiente().IsCreated())
        Siguiente().MoveToTop(true);
    if (Anterior().IsCreated())
        Anterior().MoveToTop(true);
}

// False when the header is not created or the matchday text or arrows cannot be made. The layout
// flag is already set by then, since the matchday handlers test it.
bool CCabeceraCopaEuropa::MontarGrupos()
{
    m_bGrupos = true;
    if (!IsCreated())
        return false;
    if (!CrearTextoJornada(CPunto(409, 3)))
        return false;
    // The text may exist from an earlier visit and still stand at 350, where MontarSencilla left
    // it, so it is moved in either case.
    m_textoJornada.Move(CRectangulo(CPunto(409, 3), CTamano(95, 13)));
    if (NombreRonda().IsCreated())
        NombreRonda().Move(m_disposicion.nombreGrupos);
    if (Anterior().IsCreated())
        Anterior().Move(m_disposicion.anteriorGrupos);
    if (Siguiente().IsCreated())
        Siguiente().Move(m_disposicion.siguienteGrupos);
    // The bar's images are loaded on the first group stage shown and kept for the next ones.
    if (m_barraGrupos.IsEmpty()) {
        const std::string c = PiezasMitades::kCarpetaGrupos;
        m_barraGrupos.Create((c + "barra_arriba2.bmp").c_str(), 0, -1, GFXGetDepth());
        m_barraGruposAlfa.CreateAlpha((c + "barra_arriba2_alpha.bmp").c_str());
    }
    if (!m_barraGrupos.IsEmpty())
        SetImage(&m_barraGrupos, SiHay(m_barraGruposAlfa), 0, 0, 50, 0);
    return CrearFlechasJornada(m_disposicion.jornadaAnterior, kIdJornadaAnterior, m_disposicion.jornadaSiguiente,
                               kIdJornadaSiguiente);
}

// Turns a cup round into a group stage, 0 or 1, or -1 for a knockout round. The test on r keeps a
// negative round from matching a negative entry in the layout.
int CCabeceraCopaEuropa::EtapaDeRonda(int r) const
{
    for (int e = 0; e < 2; ++e)
        if (r >= 0 && m_disposicion.rondas[e] == r)
            return e;
    return -1;
}

void CCabeceraCopaEuropa::SetRonda(int r)
{
    // The finished phase is drawn as the last round, so the layout is chosen for that round; the
    // base still receives the value as it came.
    const int v = r == m_config.faseTerminada ? m_config.ultimaRonda : r;
    // The layout first, so that the arrows the stage shows are where it draws them.
    if (EtapaDeRonda(v) >= 0)
        MontarGrupos();
    else
        MontarSencilla();
    CCabeceraRondas::SetRonda(r);
    // Asked again after the base call, because the round actually set decides whether there is a
    // matchday to show.
    const int etapa = EtapaDeRonda(GetRonda());
    if (etapa < 0)
        return;
    // The last complete matchday: 1 when none is complete, 6 when all are.
    const int completas = m_pCopa ? m_pCopa->JornadasCompletasEtapa(etapa) : 0;
    SetJornada(etapa, completas < 1 ? 1 : completas);
}

// A matchday out of range is ignored. The header's text changes first and then the page is told,
// which draws only if the stage is the one in view.
void CCabeceraCopaEuropa::SetJornada(int etapa, int n)
{
    if (n < 1 || n > CVentanaCopaEuropa::kJornadas)
        return;
    PonerJornada(n, CVentanaCopaEuropa::kJornadas);
    if (m_pCopa)
        m_pCopa->MostrarJornadaEtapa(etapa, n);
}

void CCabeceraCopaEuropa::SetJornadaLiguilla1(int n)
{
    SetJornada(0, n);
}

void CCabeceraCopaEuropa::SetJornadaLiguilla2(int n)
{
    SetJornada(1, n);
}

void CCabeceraCopaEuropa::JornadaAnterior(CRORIridow*)
{
    // At matchday 1, or outside a group stage, the press changes nothing; ModoApertura is called
    // in either case.
    if (m_bGrupos && m_nJornada > 1 && EtapaDeRonda(GetRonda()) >= 0)
        SetJornada(EtapaDeRonda(GetRonda()), m_nJornada - 1);
    ModoApertura();
}

void CCabeceraCopaEuropa::JornadaSiguiente(CRORIridow*)
{
    // The limit is the page's number of matchdays and not the last one played, so later matchdays
    // can be looked at too.
    if (m_bGrupos && m_nJornada < CVentanaCopaEuropa::kJornadas && EtapaDeRonda(GetRonda()) >= 0)
        SetJornada(EtapaDeRonda(GetRonda()), m_nJornada + 1);
    ModoApertura();
}

// ---- the first group stage's selector -----------------------------------------------------------

bool CSelectorGruposEuropa::Crear(CRORIridow* padre, CPaginaLiguillas* pagina)
{
    // The page is known before the buttons exist, so a press always finds it.
    m_pPagina = pagina;
    static constexpr CDiseno kDisenoEuropa = {PiezasMitades::kCarpetaGrupos, 2, {24, 145, 266, 387}, nullptr};
    if (!CrearSelector(padre, kDisenoEuropa))
        return false;
    // Marks the first half, in step with the page, which opens a group stage on groups A to D.
    MarcarMitad(false);
    return true;
}

void CSelectorGruposEuropa::CambiarGrupos(CRORIridow*)
{
    // The flag tells what the coming press will show, so it is read before being flipped.
    // ConstruirGrupos starts it at true: the first press shows E to H, the second A to D, and so
    // on.
    const bool mostrarEH = m_bAlternado;
    m_bAlternado = !m_bAlternado;
    if (!m_pPagina)
        return;
    if (mostrarEH)
        m_pPagina->MostrarGruposEH();
    else
        m_pPagina->MostrarGruposAD();
}

// ---- pages with group stages -------------------------------------------------------------------

const CDisposicionCabeceraGrupos CCabeceraCopaEuropa::kDisposicionEuropa = {
    // In the group layout the round's name lies between its two arrows: a caption as long as "Group
    // Stage" ran under the arrows where they stood over the name's ends.
    CRectangulo(258, -1, 277, 18), CRectangulo(329, -1, 348, 18), CRectangulo(232, -2, 252, 18),
    CRectangulo(356, -2, 376, 18), CRectangulo(406, -2, 426, 18), CRectangulo(485, -2, 505, 18),
    CRectangulo(252, 3, 356, 16), {CCopaEuropa::kLiguilla1, CCopaEuropa::kLiguilla2}};

CVentanaResultadosLiguillas::CVentanaResultadosLiguillas(CCabeceraCopaEuropa* cabecera) : CVentanaResultadosCopa(cabecera)
{
    // The header is built before the page, as an argument of the base constructor, so it can only
    // learn its page here.
    CabeceraCopa().PonerPagina(this);
}

bool CVentanaResultadosLiguillas::Abrir(CGFXDialog* padre, CCompeticion* competicion, uint16_t grupo, uint16_t equipo)
{
    // Reset before the base opens the page, as building a group stage reads m_nJornada; a reopened
    // page would otherwise start from the matchday of its last use.
    m_nJornada = 1;
    m_bSegundaMitad = false;
    return CVentanaResultadosCopa::Abrir(padre, competicion, grupo, equipo);
}

int CVentanaResultadosLiguillas::JornadasCompletas(const CFuenteLiguilla& f)
{
    if (!f.partidos)
        return 0;
    CLista<CPartido>& partidos = *f.partidos;
    int completas = 0;
    // Matchdays count from 1 here, and the first gap ends the count: with 1 and 2 complete and one
    // match of 3 pending, the answer is 2 even if later matches are played. A match beyond the end
    // of the list counts as pending.
    for (int d = 1; d <= JornadasLiguilla(f); ++d) {
        for (int g = 0; g < f.grupos; ++g)
            for (int k = 0; k < 2; ++k) {
                const int i = f.Indice(g, d, k);
                if (i >= partidos.GetNum() || !partidos[i].m_bJugado)
                    return completas;
            }
        ++completas;
    }
    return completas;
}

int CVentanaResultadosLiguillas::JornadasCompletasEtapa(int etapa)
{
    CFuenteLiguilla f;
    return Fuente(etapa, f) ? JornadasCompletas(f) : 0;
}

// Fills the four rows of group g after n matchdays. It fails when the group has fewer than four
// clubs, the list lacks a match that is needed, or the table cannot be sorted; the rows are then
// left untouched.
bool CVentanaResultadosLiguillas::FilasGrupo(const CFuenteLiguilla& f, int g, int n, CDatosFilaGrupo (&filas)[4])
{
    const CListaEntradas* grupo = f.liguilla ? f.liguilla->GetGrupo(g) : nullptr;
    if (!grupo || grupo->GetNum() < 4 || !f.partidos)
        return false;
    uint16_t equipos[4], desempates[4] = {}, orden[4];
    // The tie-break number of each club: the one at its place among the stage's entrants (0 when it
    // is not one of them).
    for (int k = 0; k < 4; ++k) {
        equipos[k] = (*grupo)[k].m_nEquipo;
        int j = -1;
        // Club 0 is not looked up and keeps the tie-break 0. The search ends at the first entrant
        // that matches.
        if (f.entrantes && equipos[k])
            for (int e = 0; e < f.entrantes->GetNum() && j < 0; ++e)
                if ((*f.entrantes)[e] == equipos[k])
                    j = e;
        // The list of values may be shorter than that of the entrants; a club beyond its end keeps
        // 0.
        if (f.valores && j >= 0 && j < f.valores->GetNum())
            desempates[k] = (*f.valores)[j];
    }
    // Before any complete matchday the clubs appear in the group's order, with default figures.
    if (n <= 0) {
        for (int k = 0; k < 4; ++k) {
            filas[k] = CDatosFilaGrupo();
            filas[k].equipo = equipos[k];
        }
        return true;
    }
    // Needed before the loop below, which would write past the end of contados with a larger n.
    if (n > JornadasLiguilla(f))
        n = JornadasLiguilla(f);
    CLista<CPartido>& partidos = *f.partidos;
    CPartido* contados[2 * kJornadas] = {};
    for (int d = 1; d <= n; ++d)
        for (int k = 0; k < 2; ++k) {
            const int i = f.Indice(g, d, k);
            if (i >= partidos.GetNum())
                return false;
            // Two matches to a matchday, without gaps: matchday 3, second match, lands at 2 * 2 +
            // 1 = 5. The table is then told to expect exactly 2 * n matches.
            contados[2 * (d - 1) + k] = &partidos[i];
        }
    CClasificacion tabla(4, static_cast<uint16_t>(2 * n));
    tabla.SetDatos(equipos, desempates, contados);
    if (!tabla.EsValida() || !tabla.Ordenar(orden))
        return false;
    for (int k = 0; k < 4; ++k)
        filas[k] = DatosFilaGrupo(tabla, orden[k]);
    return true;
}

void CVentanaResultadosLiguillas::MostrarJornadaEtapa(int etapa, int n)
{
    if (n < 1 || n > kJornadas)
        return;
    // Stored even when the stage is not the one in view, so that ConstruirGrupos can later draw
    // this matchday.
    m_nJornada = n;
    CFuenteLiguilla f;
    if (GetRonda() != RondaDeEtapa(etapa) || !Fuente(etapa, f))
        return;
    const int completas = JornadasCompletas(f);
    // The tables count complete matchdays only: with n = 5 and three complete they stay at three,
    // while the boxes show the fifth.
    const int contadas = n < completas ? n : completas;
    // The second half exists only for a stage with more than four groups; with four, the flag is
    // ignored and the view starts at group 0.
    const int primero = f.grupos > 4 && m_bSegundaMitad ? 4 : 0;
    CLista<CPartido>& partidos = *f.partidos;
    // The matches of matchday n as they stand (an unplayed one with its stored 0 and 0).
    for (int j = 0; j < 4; ++j)
        for (int k = 0; k < 2; ++k) {
            const int i = f.Indice(primero + j, n, k);
            CCajaPartidoGrupo& caja = m_aCajasGrupo[2 * j + k];
            if (caja.IsCreated() && i < partidos.GetNum())
                caja.PonerPartido(partidos[i]);
        }
    PonerTablas(f, primero, contadas, m_aTablas);
}

// Stops at the first group that cannot be counted, so that table and the ones after it keep the
// rows they had.
void CVentanaResultadosLiguillas::PonerTablas(const CFuenteLiguilla& f, int primero, int n, CTablaGrupos (&tablas)[4])
{
    for (int j = 0; j < 4; ++j) {
        CDatosFilaGrupo filas[4];
        if (!FilasGrupo(f, primero + j, n, filas))
            return;
        if (tablas[j].IsCreated())
            for (int k = 0; k < 4; ++k)
                tablas[j].PonerFila(k, filas[k]);
    }
}

// The half has to be set before drawing, because MostrarJornadaEtapa reads it to find the first
// group. Stage 0 is fixed: it is the one with eight groups, and the selector is made only for more
// than four.
void CVentanaResultadosLiguillas::MostrarGruposAD()
{
    m_bSegundaMitad = false;
    PiezasMitades::TitularTablas(m_aTablas, 0);
    MostrarJornadaEtapa(0, m_nJornada);
    m_selector.MarcarMitad(false);
}

// The counterpart for groups 4 to 7, at the same matchday, so switching halves compares like with
// like.
void CVentanaResultadosLiguillas::MostrarGruposEH()
{
    m_bSegundaMitad = true;
    PiezasMitades::TitularTablas(m_aTablas, 1);
    MostrarJornadaEtapa(0, m_nJornada);
    m_selector.MarcarMitad(true);
}

void CVentanaResultadosLiguillas::CerrarPropios()
{
    PiezasMitades::Cerrar(m_selector, m_aCajasGrupo, m_aTablas);
}

int CVentanaResultadosLiguillas::PropiosAbiertos() const
{
    return PiezasMitades::Abiertas(m_selector, m_aCajasGrupo, m_aTablas);
}

void CVentanaResultadosLiguillas::VistaCuartos(CLista<CPartido>& lista)
{
    CargarFondo("Graficos\\comps\\resultados copa del rey\\cuartos\\fondo_cuartos.jpg");
    CPartido* idas[4] = {};
    CPartido* vueltas[4] = {};
    // A tie is taken only if both its legs are in the list: with 6 records, k + 4 < 6 leaves ties
    // 0 and 1. The missing ones stay null and get no panel.
    for (int k = 0; k < 4 && k + 4 < lista.GetNum(); ++k) {
        idas[k] = &lista[k];
        vueltas[k] = &lista[k + 4];
    }
    // Worked out once over all the ties, as each panel is told whether the whole set of first legs
    // and of second legs is played.
    const bool primeros = TodosJugados(idas, 4), segundos = TodosJugados(vueltas, 4);
    for (int k = 0; k < 4; ++k)
        if (idas[k])
            PanelRonda(k, idas[k], vueltas[k], primeros, segundos, false, false);
}

void CVentanaResultadosLiguillas::VistaSemifinales(CLista<CPartido>& lista)
{
    CPartido* p[4] = {};
    // Records 0 and 1 are the first legs and 2 and 3 the second legs of the same ties, hence p and
    // p + 2 below.
    Registros(lista, p, 4);
    // The finalists once all four legs are played: the winner of each second leg (the away side unless
    // the home side won it).
    SemifinalesIdaVuelta(p, p + 2, [](const CPartido* vuelta) -> uint16_t {
        return vuelta->Ganador() == 1 ? vuelta->m_nLocal : vuelta->m_nVisitante;
    });
}

void CVentanaResultadosLiguillas::ConstruirGrupos(int etapa)
{
    CargarFondo(PiezasMitades::kFondoGrupos);
    // A group stage always opens on groups A to D.
    m_bSegundaMitad = false;
    // The tables and boxes must exist before the drawing at the end, which passes over controls
    // that are not created.
    PiezasMitades::CrearTablasYCajas(m_pPadre, m_aTablas, m_aCajasGrupo);
    CFuenteLiguilla f;
    if (Fuente(etapa, f) && f.grupos > 4) {
        // Makes the selector's first press lead to groups E to H, since A to D are already in
        // view.
        m_selector.PonerAlternado(true);
        m_selector.Crear(m_pPadre, this);
    }
    MostrarJornadaEtapa(etapa, m_nJornada);
}

// ---- the champions' cup -------------------------------------------------------------------------

const CConfigCabeceraRondas CVentanaCopaEuropa::kCabecera = [] {
    CConfigCabeceraRondas c = {&tx_MIXED::TX_COPAEUR,
                               CRectangulo(258, -1, 277, 18),
                               IdComp::kCopaEuropa,
                               CCopaEuropa::kFinal,
                               CCopaEuropa::kFaseTerminada,
                               1,
                               CPunto(41, 88),
                               CPunto(30, 90),
                               &RondaCopaEuropa};
    // Set by name after the list above, whose values depend on the order of the structure's
    // fields.
    c.moverEmblema = false;
    return c;
}();

CVentanaCopaEuropa::CVentanaCopaEuropa() : CPaginaDeCopa(NuevaCabeceraCopaEuropa()) {}

// Gathers pointers into the cup, so the result is good only while the cup exists. Each stage has
// its own groups, matches and entrants; the tie-break values are one list for both.
CFuenteLiguilla CVentanaCopaEuropa::FuenteCopa(CCopaEuropa& copa, int etapa)
{
    const int ronda = etapa == 0 ? CCopaEuropa::kLiguilla1 : CCopaEuropa::kLiguilla2;
    CFuenteLiguilla f;
    f.liguilla = etapa == 0 ? &copa.m_Liguilla1 : &copa.m_Liguilla2;
    f.partidos = &copa.m_PartidosRonda[ronda];
    f.entrantes = &copa.m_EntrantesRonda[ronda];
    f.valores = &copa.m_ValoresLiguilla;
    f.grupos = etapa == 0 ? 8 : 4;
    return f;
}

// False without a cup or for a stage other than 0 and 1, leaving f as it was. After true the list
// of matches is set, which MostrarJornadaEtapa counts on.
bool CVentanaCopaEuropa::Fuente(int etapa, CFuenteLiguilla& f)
{
    if (!m_pCopa || etapa < 0 || etapa > 1)
        return false;
    f = FuenteCopa(*m_pCopa, etapa);
    return true;
}

int CVentanaCopaEuropa::RondaDeEtapa(int etapa) const
{
    return etapa == 0 ? CCopaEuropa::kLiguilla1 : CCopaEuropa::kLiguilla2;
}

void CVentanaCopaEuropa::ConstruirRonda(int r)
{
    // The group stages leave early because they take their matches through Fuente and not from the
    // list below.
    if (r == CCopaEuropa::kLiguilla1 || r == CCopaEuropa::kLiguilla2) {
        ConstruirGrupos(r == CCopaEuropa::kLiguilla1 ? 0 : 1);
        return;
    }
    CLista<CPartido>& lista = m_pCopa->m_PartidosRonda[r];
    switch (r) {
    case CCopaEuropa::kRondaPrevia:
    case CCopaEuropa::kSegundaRonda: {
        CargarFondo("Graficos\\comps\\fondo_001.jpg");
        // Tie k: its first leg at k, its second leg at k + ties.
        const int ties = r == CCopaEuropa::kRondaPrevia ? 14 : 16;
        CPartido* idas[16] = {};
        CPartido* vueltas[16] = {};
        int n = 0;
        for (; n < ties && n + ties < lista.GetNum(); ++n) {
            idas[n] = &lista[n];
            vueltas[n] = &lista[n + ties];
        }
        VistaLista(CRectangulo(6, 150, 478, 169), 0, CRectangulo(6, 169, 478, 426), n, idas, vueltas, false, false, 16);
        break;
    }
    case CCopaEuropa::kCuartos:
        VistaCuartos(lista);
        break;
    case CCopaEuropa::kSemifinales:
        VistaSemifinales(lista);
        break;
    default: {
        CargarFondo("Graficos\\comps\\resultados copa intercontinental\\fondo_002.jpg");
        // An empty list gives a null final, which JugadoEuropa reports as not played.
        const CPartido* final = lista.GetNum() > 0 ? &lista[0] : nullptr;
        const bool jugada = JugadoEuropa(final);
        // Until the final is played the winner is passed as 0. The flag is tested before the
        // penalties, so a null final is never read here.
        GanadorYTrofeo(CPunto(22, 424), jugada ? m_pCopa->GetCampeon() : 0, jugada && final->m_bPenaltisJugados,
                       IdComp::kCopaEuropa, false);
        InfoFinalRonda(final);
        break;
    }
    }
}

void CVentanaCopaEuropa::Instalar()
{
    InstalarPaginaCopa<CVentanaCopaEuropa, IdComp::kCopaEuropa>();
}
