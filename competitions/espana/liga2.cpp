// The Spanish second division: promotion, the exchange with the first division, relegation, the
// reserve sides forced down, objectives, saved record and season change.
#include "competitions/espana/liga2.h"

#include <cstdio>

#include "competitions/calendario.h"
#include "competitions/competicionstubgrupos.h"
#include "competitions/enlacepantallascomp.h"
#include "competitions/entorno.h"
#include "competitions/espana/liga1.h"
#include "competitions/espana/ligagrupos.h"
#include "competitions/idscompeticion.h"
#include "competitions/ligas.h"
#include "competitions/listacompeticiones.h"
#include "competitions/miembroscomunes.h"
#include "core/componertexto.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "core/listamanagers.h"
#include "core/opciones.h"
#include "core/registroflujo.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_es.h"

// Settles the Spanish second division and carries it from one season to the next. On each
// processed date the matchday runs first and then Liquidar, which does nothing until the first
// division's places are decided. It then derives champion, promoted and relegated clubs from the
// final table and hands the first division its relegated clubs. Zero ids mean "not decided yet",
// and the fields for the places are shared by the objective checks, the saved record and the
// season change. The season change takes two calls: the first fills a hand-over record with next
// season's entrants, the second installs them.
const CNXDate CLiga2::kFechas[CLiga2::kNumFechas] = {
    {3, 9, 2000},   {10, 9, 2000},  {17, 9, 2000},  {24, 9, 2000},  {1, 10, 2000},  {8, 10, 2000},
    {15, 10, 2000}, {22, 10, 2000}, {29, 10, 2000}, {1, 11, 2000},  {5, 11, 2000},  {12, 11, 2000},
    {19, 11, 2000}, {26, 11, 2000}, {3, 12, 2000},  {10, 12, 2000}, {17, 12, 2000}, {20, 12, 2000},
    {7, 1, 2001},   {14, 1, 2001},  {21, 1, 2001},  {28, 1, 2001},  {1, 2, 2001},   {11, 2, 2001},
    {18, 2, 2001},  {25, 2, 2001},  {4, 3, 2001},   {11, 3, 2001},  {18, 3, 2001},  {25, 3, 2001},
    {1, 4, 2001},   {8, 4, 2001},   {15, 4, 2001},  {22, 4, 2001},  {29, 4, 2001},  {6, 5, 2001},
    {13, 5, 2001},  {20, 5, 2001},  {27, 5, 2001},  {3, 6, 2001},   {10, 6, 2001},  {17, 6, 2001},
};
const uint16_t CLiga2::kEquiposDefecto[kNumEquiposDefecto] = {20, 19, 68, 41, 86, 31, 55, 12, 37, 67, 14,
                                                              157, 13, 10, 35, 40, 22, 30, 6,  121, 64, 38};

namespace {
CLiga1* Liga2Primera()
{
    // Looked up afresh on each call. The result is null when there is no competition list, when
    // the id is not in it, or when another class is registered under that id, so callers have to
    // test it.
    CListaCompeticiones* lista = Entorno::Competiciones();
    return dynamic_cast<CLiga1*>(lista ? lista->Buscar(IdComp::kLiga1) : nullptr);
}

// The team is affiliated with an entrant of the first division.
bool Liga2AfiliadoPrimera(CLiga1* primera, uint32_t equipo)
{
    // A null first division skips the loop and counts as "not affiliated".
    for (int i = 0; primera && i < primera->GetNumEquipos(); ++i)
        if (Entorno::SonAfiliados(primera->GetEquipo(i), equipo))
            return true;
    return false;
}

// A club of the division below that is the reserve side of a club of either division above.
bool Liga2FilialDeSuperior(uint16_t equipo, const uint16_t* nuevaSegunda, int n)
{
    // The array is next season's second division while it is still being built, so the answer can
    // change after each exchange made in it.
    for (int i = 0; i < n; ++i)
        if (Entorno::SonAfiliados(nuevaSegunda[i], equipo))
            return true;
    return Liga2AfiliadoPrimera(Liga2Primera(), equipo);
}

// Index of the first entry equal to t, or -1. Callers use the -1 to skip a club that has no place
// in the table.
int Liga2Indice(const uint16_t* o, int n, uint16_t t)
{
    for (int i = 0; i < n; ++i)
        if (o[i] == t)
            return i;
    return -1;
}
}  // namespace

namespace {
const CLigaEsp::CConstantes kCLiga2Constantes = {
    &tx_comp::TX_LIGA2_NAME, &tx_comp::TX_LIGA2_SHORTNAME, tx_comp::TX_OBJETIVO_2, 4, 6, {64, 60, 0}, 22,
    CLiga2::kEtiqueta, CLiga2::kMaxEquiposRegistro, 0,
    {IdComp::kLiga1, IdComp::kLiga2B, IdComp::kCopaRey, IdComp::kSupercopaEspana}};
}  // namespace

CLiga2::CLiga2() : CLigaEsp(kId, kFechas, kNumFechas, "LIGA2", kCLiga2Constantes)
{
    m_nNumExtras = 1;
    PonerEquipos(kNumEquiposDefecto, kEquiposDefecto);
    // Runs after PonerEquipos and overwrites the dates with the fixed ones. Both limits are
    // tested, so neither array is overrun when their lengths differ.
    for (int j = 0; j < kNumFechas && j < m_aFechas.GetNum(); ++j)
        m_aFechas[j] = kFechas[j];
}

bool CLiga2::PonerEquipos(uint16_t n, const uint16_t* ids)
{
    return PonerEquiposBase(n, ids);
}

bool CLiga2::PrepararTemporada(bool liberar)
{
    m_aExtras[0] = CPartidoExtra();
    for (CPartido& p : m_aPromocion)
        p = CPartido();
    for (CNXDate& d : m_aFechasPromocion)
        d.Clear();
    return CLigaCalendario::PrepararTemporada(liberar);
}

void CLiga2::LimpiarPlazas()
{
    // Back to "undecided": Liquidar fills champion, runner-up, fourth candidate and relegation
    // places only while they are zero, so values left over from last season would be kept as this
    // season's result. Clearing the flag lets the reserve sides be checked again.
    m_nCampeon = m_nSubcampeon = m_nCuartoCandidato = 0;
    MiembrosComunes::VaciarPlazas(m_anAscendidos, m_anAscendidosPromocion, m_anDescendidos);
    m_bFilialesHecho = false;
}

bool CLiga2::LeerActualizacion()
{
    const bool leido = CLigaEsp::LeerActualizacion();
    // A generated calendar has promotion ties without teams, dated the day after the last matchday.
    if (leido && m_bDatos && m_nNumJornadas > 0 && m_aPromocion[0].m_nLocal == 0)
        FecharPromocion();
    return leido;
}

// Puts both promotion dates on the day after the last matchday: with the last one on 17 June 2001,
// both become 18 June 2001. Needs at least one matchday, since the last is read at m_nNumJornadas
// - 1.
void CLiga2::FecharPromocion()
{
    CNXDate dia = m_aFechas[m_nNumJornadas - 1];
    dia.SumarDias(1);
    m_aFechasPromocion[0] = m_aFechasPromocion[1] = dia;
}

// ---- Places ----

bool CLiga2::PlazasDecididas() const
{
    // Promotion is not tested here. The flag is set at the end of ForzarDescensoFiliales, which
    // Liquidar calls after promotion and relegation are worked out, so it also stands for those
    // steps.
    return TodosJugados() && m_bFilialesHecho && m_anDescendidos[0] && m_anDescendidos[1] && m_anDescendidos[2] &&
           m_anDescendidos[3];
}

void CLiga2::GetAscendidosPlazas(uint16_t& a, uint16_t& b) const
{
    a = m_anAscendidos[0];
    b = m_anAscendidos[1];
}

void CLiga2::GetAscendidosPromocion(uint16_t& a, uint16_t& b) const
{
    a = m_anAscendidosPromocion[0];
    b = m_anAscendidosPromocion[1];
}

void CLiga2::GetDescendidosPlazas(uint16_t& a, uint16_t& b, uint16_t& c, uint16_t& d) const
{
    a = m_anDescendidos[0];
    b = m_anDescendidos[1];
    c = m_anDescendidos[2];
    d = m_anDescendidos[3];
}

namespace {
// Whether a club may go up beside the first division's clubs other than three of its last four
// (17th, 18th and 20th): none of them is tied to him.
bool Liga2PuedeAscenderCon(CLiga1& primera, uint32_t equipo, uint16_t p17, uint16_t p18, uint16_t p20)
{
    for (int i = 0; i < primera.GetNumEquipos(); ++i) {
        const uint16_t t = primera.GetEquipo(i);
        // These three are passed over, so a reserve side whose parent is one of them may still go
        // up; a tie to any other entrant, the 19th included, blocks him.
        if (t == p17 || t == p18 || t == p20)
            continue;
        if (Entorno::SonAfiliados(t, equipo))
            return false;
    }
    return true;
}
}  // namespace

bool CLiga2::PuedeAscender(uint32_t equipo)
{
    CLiga1* primera = Liga2Primera();
    // Without a first division there is no parent club to clash with.
    if (!primera)
        return true;
    // The out parameters come in the order 17th, 18th, 20th, 19th; swapping the last two would
    // change who is let up.
    uint16_t p17 = 0, p18 = 0, p20 = 0, p19 = 0;
    primera->UltimosCuatro(p17, p18, p20, p19);
    return Liga2PuedeAscenderCon(*primera, equipo, p17, p18, p20);
}

bool CLiga2::EsAscendido(uint32_t equipo) const
{
    // Counts both promotion-tie clubs, whereas GetAscendidos lists only the first of them. The
    // second is therefore "promoted" for objectives and for the reserve check, but does not change
    // division.
    return equipo != 0 && (equipo == m_anAscendidos[0] || equipo == m_anAscendidos[1] ||
                           equipo == m_anAscendidosPromocion[0] || equipo == m_anAscendidosPromocion[1]);
}

bool CLiga2::EsDescendido(uint32_t equipo) const
{
    for (uint16_t t : m_anDescendidos)
        if (t && t == equipo)
            return true;
    return false;
}

// Settles the places in dependent steps and may be called repeatedly. Returns false until the
// first division's places are decided, so that division must be settled first. Champion, first
// pass, fourth candidate and relegation places are kept once set, while the second promotion pass
// is recomputed on each call.
bool CLiga2::Liquidar()
{
    CLiga1* primera = Liga2Primera();
    if (!primera || !primera->PlazasDecididas() || !m_bDatos)
        return false;
    const int n = m_nNumEquipos;
    // The last four are read at n - 4, and the lower limit also keeps the top and bottom of the
    // table apart.
    if (n < 8)
        return false;
    CLista<uint16_t> orden(n);
    ClasificacionFinal(orden.GetDatos());
    const uint16_t* o = orden.GetDatos();
    // Champion and runner-up.
    if (!m_nCampeon && !m_nSubcampeon && !m_aExtras[0].m_bHay) {
        m_nCampeon = o[0];
        m_nSubcampeon = o[1];
    }
    if (!m_nCampeon || !m_nSubcampeon)
        return false;
    // First promotion pass: clubs tied to any first-division entrant stay down.
    if (!m_anAscendidos[2] && !m_nCuartoCandidato) {
        // The stored champion and runner-up come first, then the table fills what is left. If the
        // champion is tied to a first-division club, the result is the runner-up followed by the
        // next two untied clubs.
        uint16_t p[3] = {};
        int k = 0;
        if (!Liga2AfiliadoPrimera(primera, m_nCampeon))
            p[k++] = m_nCampeon;
        if (!Liga2AfiliadoPrimera(primera, m_nSubcampeon))
            p[k++] = m_nSubcampeon;
        for (int i = 0; i < n && k < 3; ++i) {
            const uint16_t t = o[i];
            if (t == m_nCampeon || t == m_nSubcampeon || Liga2AfiliadoPrimera(primera, t))
                continue;
            p[k++] = t;
        }
        for (int i = 0; i < 3; ++i)
            m_anAscendidos[i] = p[i];
    }
    // The fourth candidate.
    if (!m_nCuartoCandidato)
        for (int i = 0; i < n; ++i) {
            const uint16_t t = o[i];
            if (t == m_anAscendidos[0] || t == m_anAscendidos[1] || t == m_anAscendidos[2] ||
                Liga2AfiliadoPrimera(primera, t))
                continue;
            m_nCuartoCandidato = t;
            break;
        }
    // Second promotion pass, with the narrower test; then the exchange with the first division.
    // The first division's last four are read once: nothing here changes its table.
    uint16_t p17 = 0, p18 = 0, p20 = 0, p19 = 0;
    primera->UltimosCuatro(p17, p18, p20, p19);
    int desde = 0;
    // The three places are rebuilt from the top of the table. desde is shared by the three
    // searches, so no club is examined twice or chosen twice. If only o[1] is tied to a club that
    // still counts, the result is o[0], o[2] and o[3]. Places for which the table runs out stay 0.
    for (int k = 0; k < 3; ++k) {
        m_anAscendidos[k] = 0;
        for (; desde < n; ++desde)
            if (Liga2PuedeAscenderCon(*primera, o[desde], p17, p18, p20)) {
                m_anAscendidos[k] = o[desde++];
                break;
            }
    }
    m_anAscendidosPromocion[0] = m_anAscendidos[2];
    // The second tie club is the one right below the third promoted club in the table: with o[3]
    // promoted third, the tie clubs are o[3] and o[4]. If no third club was found, the index is -1
    // and the place stays 0.
    const int pos3 = Liga2Indice(o, n, m_anAscendidos[2]);
    m_anAscendidosPromocion[1] = pos3 >= 0 && pos3 + 1 < n ? o[pos3 + 1] : 0;
    // The first division does not work these out itself at this point; ForzarDescensoFiliales
    // reads them back below, so they must be set before it runs.
    primera->SetDescensoDirecto(p20, p19);
    primera->SetDescensoPromocion(p18, m_anAscendidosPromocion[1]);
    // Relegation.
    if (!m_anDescendidos[0] || !m_anDescendidos[1] || !m_anDescendidos[2] || !m_anDescendidos[3])
        for (int i = 0; i < 4; ++i)
            m_anDescendidos[i] = o[n - 4 + i];
    if (!m_bFilialesHecho && primera->PlazasDecididas())
        ForzarDescensoFiliales();
    return true;
}

// Relegates second-division clubs affiliated with a club coming down from the first division,
// since both may not share a division. Relies on Liquidar having checked that the first division
// exists and having set its relegated clubs and this division's own places.
void CLiga2::ForzarDescensoFiliales()
{
    CLiga1* primera = Liga2Primera();
    uint16_t l[4] = {};
    int nl = 0;
    uint16_t pa = 0, pb = 0;
    primera->GetDescensoPromocion(pa, pb);
    for (uint16_t t : {primera->GetDescensoDirecto(0), primera->GetDescensoDirecto(1), pa, pb})
        if (t)
            l[nl++] = t;
    uint16_t f[4] = {};
    for (int e = 0; e < m_nNumEquipos; ++e) {
        const uint16_t t = m_aEquipos[e];
        // Promoted clubs leave the division anyway, and those already relegated must not take a
        // second relegation place.
        if (EsAscendido(t) || EsDescendido(t))
            continue;
        for (int i = 0; i < nl; ++i) {
            if (!Entorno::SonAfiliados(l[i], t))
                continue;
            int hueco = 0;
            // Takes the first free slot; stopping at 3 keeps the index inside the array.
            while (hueco < 3 && f[hueco])
                ++hueco;
            f[hueco] = t;
            char texto[512];
            const CArgTexto args[] = {Entorno::NombreDeEquipo(t), Entorno::NombreDeEquipo(l[i])};
            ComponerTexto(texto, sizeof texto, tx_comp_es::TEXTO_EQCPUDESC, args);
            if (CContextoJuego::m_bMostrarPartidos)
                PantallasComp::MensajePersonaje(Entorno::NombreDeEquipo(t), texto);
            CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
            CEquipo* club = equipos ? equipos->GetEquipo(t) : nullptr;
            CListaManagers* managers = CContextoJuego::m_pListaManagers;
            // A human manager whose club is forced down loses his post; the index is checked
            // against the list first.
            if (club && club->EsHumano() && managers) {
                const uint32_t indice = club->GetIndiceManager();
                if (indice < static_cast<uint32_t>(managers->GetNum()))
                    PantallasComp::DespedirManager(static_cast<int>(indice));
            }
            // One affiliated parent is enough; going on could enter the same club twice.
            break;
        }
    }
    // Each forced club replaces a relegated one from the best placed down. With one reserve side
    // in f[0], the 19th of 22 clubs stays up and the 20th, 21st and 22nd still go down.
    for (int k = 0; k < 4; ++k)
        if (f[k])
            m_anDescendidos[k] = f[k];
    // Set even when no club was affected. It completes PlazasDecididas and keeps messages and
    // dismissals from being repeated.
    m_bFilialesHecho = true;
}

bool CLiga2::ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar)
{
    m_nJornadaEnJuego = 0xFFFF;
    // Both results are stored before they are combined, so the settlement is tried even when the
    // matchday returns false.
    const bool jornada = ProcesarJornada(fecha, bSoloPreparar);
    const bool completa = Liquidar();
    return jornada && completa;
}

bool CLiga2::TerminadaEn(const CNXDate& fecha)
{
    if (!CCompeticion::TerminadaEn(fecha))
        return false;
    // Without a first division Liquidar cannot settle anything, so waiting for the places would
    // keep the season open for good.
    return PlazasDecididas() || !Liga2Primera();
}

// Positions are 0-based: the first nine clubs get level 4, the 10th to 18th level 5, the rest
// level 6.
int CLiga2::NivelPorPosicion(int p)
{
    if (p <= 8)
        return 4;
    if (p <= 17)
        return 5;
    return 6;
}

bool CLiga2::ObjetivoCumplido(uint32_t equipo)
{
    int nivel = -1, p = -1;
    if (!NivelYPosicion(equipo, nivel, p))
        return false;
    // With the places settled the real outcome counts; before that, the current position stands in
    // for it.
    if (PlazasDecididas()) {
        switch (nivel) {
        case 4: return EsAscendido(equipo);
        case 5: return p < 14 || EsAscendido(equipo);
        // The position test matters for a reserve side forced down: one that finished 10th (p = 9)
        // is relegated but has met its objective.
        case 6: return !EsDescendido(equipo) || p < 14 || EsAscendido(equipo);
        default: return false;
        }
    }
    switch (nivel) {
    case 4: return p < 4;
    case 5: return p < 14;
    case 6: return p < 16;
    default: return false;
    }
}

bool CLiga2::ObjetivoAceptable(uint32_t equipo)
{
    int nivel = -1, p = -1;
    if (!NivelYPosicion(equipo, nivel, p))
        return false;
    // A wider measure than ObjetivoCumplido: for level 4 a place in the first eight is enough
    // without promotion, and level 5 reaches down to the 16th.
    if (PlazasDecididas()) {
        switch (nivel) {
        case 4: return EsAscendido(equipo) || p < 8;
        case 5: return p < 16;
        case 6: return !EsDescendido(equipo) || p < 14;
        default: return false;
        }
    }
    switch (nivel) {
    case 4: return p < 8;
    case 5: return p < 16;
    // In a division of 22, p < 18 means outside the last four.
    case 6: return p < 18;
    default: return false;
    }
}

// ---- Root answers ----

char* CLiga2::DescribirFecha(int32_t indice, const CNXDate& fecha, char* buffer, int tam)
{
    if (indice != 0)
        return nullptr;
    if (char* r = CLigaEsp::DescribirFecha(indice, fecha, buffer, tam))
        return r;
    // The dates are set even while the ties have no teams, so the first tie must have a home team
    // before the day is described as a promotion day.
    if (m_aPromocion[0].m_nLocal && (fecha == m_aFechasPromocion[0] || fecha == m_aFechasPromocion[1]))
        return CopiarNombre(tx_MIXED::TX_PROMOCION, buffer, tam);
    return nullptr;
}

bool CLiga2::BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam)
{
    if (CLigaEsp::BuscarPartido(pPartido, fecha, equipo, texto, tam))
        return true;
    for (int i = 0; i < 4; ++i) {
        CPartido& p = m_aPromocion[i];
        // Matches 0 and 1 use the first date, 2 and 3 the second. The test for a non-zero team
        // keeps id 0 from matching a tie whose sides are still empty.
        if (equipo && fecha == m_aFechasPromocion[i / 2] && (p.m_nLocal == equipo || p.m_nVisitante == equipo)) {
            pPartido = &p;
            CopiarNombre(tx_MIXED::TX_PROMOCION, texto, tam);
            return true;
        }
    }
    return false;
}

bool CLiga2::AlgunoTienePartido(const CNXDate& fecha, const CEquiposConsulta& equipos)
{
    if (CLigaEsp::AlgunoTienePartido(fecha, equipos))
        return true;
    for (int i = 0; i < 4; ++i) {
        const CPartido& p = m_aPromocion[i];
        // Same pairing of matches and dates as in BuscarPartido; empty sides are not looked up.
        if (fecha == m_aFechasPromocion[i / 2] && ((p.m_nLocal && equipos.Contiene(p.m_nLocal)) ||
                                                   (p.m_nVisitante && equipos.Contiene(p.m_nVisitante))))
            return true;
    }
    return false;
}

int CLiga2::GetNivelObjetivo(uint32_t equipo)
{
    return NivelPorPosicion(PosicionActual(equipo));
}

void CLiga2::GetAscendidos(CListaIdsEquipo& lista)
{
    lista.RemoveAll();
    // The third club is taken from the tie places, where Liquidar copies m_anAscendidos[2].
    // Undecided places are left out, so the list may hold fewer than three.
    for (uint16_t t : {m_anAscendidos[0], m_anAscendidos[1], m_anAscendidosPromocion[0]})
        if (t)
            lista.Anadir(t);
}

void CLiga2::GetDescendidos(CListaIdsEquipo& lista)
{
    ListaDeIds(lista, m_anDescendidos);
}

uint16_t CLiga2::GetCampeon()
{
    return m_nCampeon;
}

uint16_t CLiga2::GetSubcampeon()
{
    return m_nSubcampeon;
}

CPaginaBase* CLiga2::CrearPaginaFinTemporada(int grupo)
{
    return PaginaFinTemporadaSi(PlazasDecididas(), grupo);
}

// ---- Saved record ----

template <class Paso, class Division>
void CLiga2::CamposDivision(Paso r, Division& d)
{
    // One list serves both writing and reading, so the two cannot drift apart. The order of the
    // calls is the layout of the record: moving, adding or removing a field makes existing records
    // read wrongly.
    r.Campo(d.m_nCampeon);
    r.Campo(d.m_nSubcampeon);
    r.Campo(d.m_anAscendidos);
    r.Campo(d.m_nCuartoCandidato);
    r.Campo(d.m_anAscendidosPromocion);
    r.Campo(d.m_anDescendidos);
    r.BanderaUno(d.m_bFilialesHecho);
    CampoExtra(r, d.m_aExtras[0]);
    for (auto& p : d.m_aPromocion)
        r.Partido(p);
    for (auto& fecha : d.m_aFechasPromocion)
        r.Fecha(fecha);
    r.Campo(d.m_anReservados);
}

void CLiga2::CamposPropios(CEscrituraCompeticion r) const { CamposDivision(r, *this); }
void CLiga2::CamposPropios(CLecturaCompeticion r) { CamposDivision(r, *this); }

// ---- Season change ----

bool CLiga2::CambioTemporada(int32_t, bool bPrimeraPasada, void** ppTraspaso)
{
    // The record travels between the two calls through this pointer, so neither pass can work
    // without it.
    if (!ppTraspaso)
        return false;
    CListaCompeticiones* lista = Entorno::Competiciones();
    if (bPrimeraPasada) {
        // The first pass builds next season's entrants in the record and leaves this division's
        // own team list alone, so its results can still be read.
        auto* r = AbrirTraspaso<CCambioLiga2>(ppTraspaso, kNumEquiposDefecto);
        if (!r)
            return false;
        ClasificacionFinal(r->m_anEquipos);
        // The promoted clubs leave their places to the clubs the first division sends down.
        if (CLiga1* primera = Liga2Primera()) {
            CListaIdsEquipo suben, bajan;
            GetAscendidos(suben);
            primera->GetDescendidos(bajan);
            // Done before the exchange with the division below, whose affiliation test must see
            // the clubs that have just come down.
            CambiarPlazas(r->m_anEquipos, kNumEquiposDefecto, suben, bajan);
        }
        // The relegated clubs change places with the clubs the division below promotes (its
        // light stub: with the leader of each group).
        CCompeticion* abajo = lista ? lista->Buscar(IdComp::kLiga2B) : nullptr;
        if (auto* segundaB = dynamic_cast<CLigaGruposEsp*>(abajo)) {
            CListaIdsEquipo bajanAqui, subenAbajo;
            GetDescendidos(bajanAqui);
            segundaB->GetAscendidos(subenAbajo);
            uint16_t s[4], e[4];
            const int n = CLigaGruposEsp::ParesIntercambio(bajanAqui, subenAbajo, s, e, 4);
            for (int k = 0; k < n; ++k) {
                // A relegated club that no longer has a place in the new list is skipped, so no
                // other club is overwritten.
                const int pos = Liga2Indice(r->m_anEquipos, kNumEquiposDefecto, s[k]);
                if (pos >= 0)
                    r->m_anEquipos[pos] = e[k];
            }
        }
        // The same competition tried as the other class. If the division below is absent or is
        // neither class, both casts give null and the relegated clubs keep their places.
        auto* inferior = dynamic_cast<CStubEnGrupos*>(abajo);
        for (int k = 0; inferior && k < 4; ++k) {
            const uint16_t baja = m_anDescendidos[k];
            // The relegated clubs are spread over the groups in turn: with four groups, club k
            // goes to group k; with fewer, the count wraps round.
            CListaIds* grupo = inferior->GetGrupo(k % inferior->GetNumGrupos());
            if (!baja || !grupo)
                continue;
            for (int i = 0; i < grupo->GetNum(); ++i) {
                const uint16_t sube = (*grupo)[i];
                // Takes the first club in group order that is neither an entrant already nor a
                // reserve side of a club above; if none qualifies, this exchange does not take
                // place.
                if (!sube || Liga2Indice(r->m_anEquipos, kNumEquiposDefecto, sube) >= 0 ||
                    Liga2FilialDeSuperior(sube, r->m_anEquipos, kNumEquiposDefecto))
                    continue;
                const int pos = Liga2Indice(r->m_anEquipos, kNumEquiposDefecto, baja);
                if (pos < 0)
                    break;
                // A straight swap: each club takes the other's slot, so division and group keep
                // their sizes. Unlike the entrants, the group is changed already in the first
                // pass.
                r->m_anEquipos[pos] = sube;
                (*grupo)[i] = baja;
                break;
            }
        }
        *ppTraspaso = r;
        return true;
    }
    // Second pass: the recorded entrants are installed, and only on success are the promotion
    // dates derived from the last matchday.
    const bool hecho = CerrarTraspaso<CCambioLiga2>(
        ppTraspaso, [&](CCambioLiga2& r) { return PonerEquipos(kNumEquiposDefecto, r.m_anEquipos); });
    if (hecho)
        FecharPromocion();
    return hecho;
}
