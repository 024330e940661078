// The Spanish first division: entrants, settlement of the season's places, objectives, saved
// record and season change.
#include "competitions/espana/liga1.h"

#include "competitions/calendario.h"
#include "competitions/clasificadosporpais.h"
#include "competitions/enlacepantallascomp.h"
#include "competitions/entorno.h"
#include "competitions/espana/coparey.h"
#include "competitions/espana/liga2.h"
#include "competitions/idscompeticion.h"
#include "competitions/ligas.h"
#include "competitions/listacompeticiones.h"
#include "competitions/miembroscomunes.h"
#include "competitions/plazasliga.h"
#include "core/registroflujo.h"
#include "texts/tx_comp.h"

// One date per matchday, 38 for the double round of 20 clubs. They must stay in ascending order:
// ProcesarFecha takes the last matchday's date as the end of the league.
const CNXDate CLiga1::kFechas[CLiga1::kNumFechas] = {
    {10, 9, 2000},  {17, 9, 2000},  {24, 9, 2000},  {1, 10, 2000},  {15, 10, 2000}, {22, 10, 2000},
    {29, 10, 2000}, {1, 11, 2000},  {5, 11, 2000},  {12, 11, 2000}, {19, 11, 2000}, {26, 11, 2000},
    {3, 12, 2000},  {10, 12, 2000}, {17, 12, 2000}, {20, 12, 2000}, {7, 1, 2001},   {14, 1, 2001},
    {21, 1, 2001},  {28, 1, 2001},  {4, 2, 2001},   {11, 2, 2001},  {18, 2, 2001},  {25, 2, 2001},
    {4, 3, 2001},   {11, 3, 2001},  {18, 3, 2001},  {1, 4, 2001},   {8, 4, 2001},   {15, 4, 2001},
    {22, 4, 2001},  {29, 4, 2001},  {6, 5, 2001},   {13, 5, 2001},  {20, 5, 2001},  {27, 5, 2001},
    {10, 6, 2001},  {17, 6, 2001},
};
const uint16_t CLiga1::kEquiposDefecto[kNumEquiposDefecto] = {23, 15, 3, 18, 36, 21, 43, 48, 52, 9,
                                                              25, 17, 4, 7,  1,  129, 2, 5,  11, 8};
// GetEquiposExtra hands out no more than the first three of the stored extras.
const uint16_t CLiga1::kExtrasDefecto[4] = {129, 52, 6, 21};

namespace {
constexpr uint16_t kLiga1MaxExtras = 64;

CListaCompeticiones* Liga1Lista()
{
    return Entorno::Competiciones();
}

// Whether the cup's season is decided: its winner, runner-up and the team its reserved word
// excludes from the UEFA places. A game without the cup has nothing to wait for.
bool Liga1CopaDecidida(const CNXDate& fecha, uint16_t& campeon, uint16_t& subcampeon, uint16_t& excluido)
{
    // Zero stands for no club, so without the cup the answer is decided with three empty results,
    // and AsignarPlazasEuropeas falls back on the table.
    campeon = subcampeon = excluido = 0;
    CListaCompeticiones* lista = Liga1Lista();
    CCompeticion* copa = lista ? lista->Buscar(IdComp::kCopaRey) : nullptr;
    if (!copa)
        return true;
    // The Spanish cup is judged by its phase; the date counts only for another kind of competition
    // under the same id.
    if (auto* rey = dynamic_cast<CCopaRey*>(copa)) {
        if (rey->m_nFase != CCopaRey::kFaseDecidida)
            return false;
        excluido = rey->m_anReservado[3];
    } else if (!copa->TerminadaEn(fecha)) {
        return false;
    }
    campeon = copa->GetCampeon();
    subcampeon = copa->GetSubcampeon();
    return true;
}

// Whether the champions' cup is over, and its winner. A game without it has nothing to wait for.
bool Liga1EuropaTerminada(const CNXDate& fecha, uint16_t& campeon)
{
    campeon = 0;
    CListaCompeticiones* lista = Liga1Lista();
    CCompeticion* copa = lista ? lista->Buscar(IdComp::kCopaEuropa) : nullptr;
    if (!copa)
        return true;
    if (!copa->TerminadaEn(fecha))
        return false;
    campeon = copa->GetCampeon();
    return true;
}

// Undecided places hold 0, so without the first test a zero id would be found in any list that
// still has an empty place.
bool Liga1En(uint16_t t, const uint16_t* lista, int n)
{
    return t != 0 && CCompeticion::EnLista(t, lista, n);
}

const CLigaEsp::CConstantes kCLiga1Constantes = {
    &tx_comp::TX_LIGA1_NAME, &tx_comp::TX_LIGA1_SHORTNAME, tx_comp::TX_OBJETIVO_1, 0, 3, {80, 76, 72}, 20,
    CLiga1::kEtiqueta, CLiga1::kMaxEquiposRegistro, kLiga1MaxExtras,
    {IdComp::kLiga2, IdComp::kLiga2B, IdComp::kCopaRey, IdComp::kSupercopaEspana}};
}  // namespace

CLiga1::CLiga1() : CLigaEsp(kId, kFechas, kNumFechas, "LIGA1", kCLiga1Constantes)
{
    m_nNumExtras = 2;
    PonerEquipos(kNumEquiposDefecto, kEquiposDefecto, 4, kExtrasDefecto);
    // The copy stops at the shorter of the built-in dates and the league's own list.
    for (int j = 0; j < kNumFechas && j < m_aFechas.GetNum(); ++j)
        m_aFechas[j] = kFechas[j];
}

bool CLiga1::PonerEquipos(uint16_t n, const uint16_t* ids, uint16_t nExtras, const uint16_t* extras)
{
    // The extras are replaced only once the clubs have been accepted; a null list of extras leaves
    // none.
    if (!PonerEquiposBase(n, ids))
        return false;
    m_aExtrasIds.RemoveAll();
    if (extras)
        m_aExtrasIds.Append(extras, nExtras);
    return true;
}

bool CLiga1::PrepararTemporada(bool liberar)
{
    // The extra matches are emptied both when releasing and when allocating, so none is carried
    // into another season.
    for (CPartidoExtra& x : m_aExtras)
        x = CPartidoExtra();
    return CLigaCalendario::PrepararTemporada(liberar);
}

// Zero means undecided for every place. Liquidar and PlazasDecididas rely on it, so a season that
// starts without this reset would keep the old places as settled.
void CLiga1::LimpiarPlazas()
{
    for (uint16_t* v : {&m_anCampeones[0], &m_anUEFA[0], &m_anIntertoto[0]})
        for (int i = 0; i < 4; ++i)
            v[i] = 0;
    for (uint16_t* v : {&m_anDescensoDirecto[0], &m_anPromocion[0], &m_anDescensoPromocion[0]})
        v[0] = v[1] = 0;
    m_nPoseedor = 0;
    m_bPlazasRepartidas = false;
}

// ---- Places ----

bool CLiga1::PlazasDecididas() const
{
    // Direct relegation is not tested here; Liquidar writes it together with the second promotion
    // place.
    return m_anCampeones[0] && m_anCampeones[1] && m_anUEFA[0] && m_anUEFA[1] && m_anUEFA[2] && m_anUEFA[3] &&
           m_anPromocion[0] && m_anPromocion[1];
}

void CLiga1::SetDescensoDirecto(uint16_t a, uint16_t b)
{
    m_anDescensoDirecto[0] = a;
    m_anDescensoDirecto[1] = b;
}

void CLiga1::SetDescensoPromocion(uint16_t a, uint16_t b)
{
    m_anDescensoPromocion[0] = a;
    m_anDescensoPromocion[1] = b;
}

void CLiga1::GetDescensoPromocion(uint16_t& a, uint16_t& b) const
{
    a = m_anDescensoPromocion[0];
    b = m_anDescensoPromocion[1];
}

// The last two come out in reverse order: with 20 clubs, a to d are the 17th, 18th, 20th and 19th.
// With fewer than four clubs or no season data all four are 0.
void CLiga1::UltimosCuatro(uint16_t& a, uint16_t& b, uint16_t& c, uint16_t& d)
{
    a = b = c = d = 0;
    const int n = m_nNumEquipos;
    if (n < 4 || !m_bDatos)
        return;
    CLista<uint16_t> o(n);
    ClasificacionFinal(o.GetDatos());
    a = o[n - 4];
    b = o[n - 3];
    c = o[n - 1];
    d = o[n - 2];
}

// The caller's array needs room for three ids; missing ones are filled with 0. Before the clubs
// are set the count is 0 and the array is left alone.
void CLiga1::GetEquiposExtra(uint16_t* ids, int& n) const
{
    n = 0;
    if (!m_bEquiposPuestos)
        return;
    n = 3;
    for (int i = 0; i < 3; ++i)
        ids[i] = i < m_aExtrasIds.GetNum() ? m_aExtrasIds[i] : 0;
}

// Takes the final table and gives the first four the champions' places, the next two free clubs
// the first UEFA places, a cup finalist or the next club the third, and up to four more the
// Intertoto.
bool CLiga1::AsignarPlazasEuropeas(uint16_t campeonEuropa, uint16_t campeonCopa, uint16_t subcampeonCopa,
                                   const uint16_t* o, int n)
{
    // Positions outside the table read as 0, so a short table leaves places empty.
    auto en = [&](int i) -> uint16_t { return i >= 0 && i < n ? o[i] : 0; };
    for (int i = 0; i < 4; ++i)
        m_anCampeones[i] = en(i);
    // The holder gets a place of its own only when it is Spanish and did not finish in the first
    // four.
    if (campeonEuropa && !Liga1En(campeonEuropa, m_anCampeones, 4) && Entorno::PaisDeEquipo(campeonEuropa) == PaisComp::kEspana)
        m_nPoseedor = campeonEuropa;
    // Counts how far the table has shifted because the holder was passed over. With the holder
    // fifth (index 4), s becomes 1 and the first two UEFA places go to indices 5 and 6. The holder
    // is also tested for 0, which would otherwise match a position outside the table.
    int s = 0;
    if (en(4) == m_nPoseedor && m_nPoseedor)
        s = 1;
    m_anUEFA[0] = en(4 + s);
    if (en(5 + s) == m_nPoseedor && m_nPoseedor)
        s += 1;
    m_anUEFA[1] = en(5 + s);
    if (en(6 + s) == m_nPoseedor && m_nPoseedor)
        s += 1;
    // A cup winner that already has a place through the league or as holder passes the third UEFA
    // place to the runner-up, and if that club has one too, to the table.
    auto colocado = [&](uint16_t t) {
        return Liga1En(t, m_anCampeones, 4) || (m_nPoseedor && t == m_nPoseedor) || t == m_anUEFA[0] || t == m_anUEFA[1];
    };
    // First table index tried for the Intertoto. It is 6 when a cup finalist took the third UEFA
    // place, and one past the club at index 6 + s when the table filled it.
    int b;
    if (campeonCopa && !colocado(campeonCopa)) {
        m_anUEFA[2] = campeonCopa;
        b = 6;
    } else if (subcampeonCopa && !colocado(subcampeonCopa)) {
        m_anUEFA[2] = subcampeonCopa;
        b = 6;
    } else {
        m_anUEFA[2] = en(6 + s);
        b = 7 + s;
    }
    // The fourth UEFA place is not written here, but the club Liquidar gave it to is still passed
    // over.
    int k = 0;
    for (int i = b; i < n && k < 4; ++i) {
        const uint16_t t = o[i];
        if ((m_nPoseedor && t == m_nPoseedor) || Liga1En(t, m_anUEFA, 4))
            continue;
        m_anIntertoto[k++] = t;
    }
    return true;
}

// ProcesarFecha calls this on each date after the last matchday, so every step must bear
// repeating: a place already filled or the distribution flag keeps it from being done twice.
void CLiga1::Liquidar(bool preparar)
{
    const int n = m_nNumEquipos;
    if (!m_bDatos || n < 8)
        return;
    CLista<uint16_t> o(n);
    ClasificacionFinal(o.GetDatos());
    // Title, once known.
    if (!preparar && m_anCampeones[0] == 0 && !m_aExtras[0].m_bHay) {
        // Reached only on a playing pass with no extra match in the first slot. Once the first
        // place is filled the condition fails, so the title screen appears a single time.
        for (int i = 0; i < 4; ++i)
            m_anCampeones[i] = o[i];
        PantallasComp::MostrarPantallaCompeticion(IdCompeticionActual(), m_anCampeones[0]);
    }
    uint16_t copaCampeon, copaSubcampeon, excluido, europaCampeon;
    // The title stands on its own, but the other places wait until both cups are decided; until
    // then each later date tries again.
    if (!Liga1CopaDecidida(m_aFechas[m_nNumJornadas - 1], copaCampeon, copaSubcampeon, excluido))
        return;
    const CNXDate* hoy = Entorno::FechaActual();
    if (!Liga1EuropaTerminada(hoy ? *hoy : m_aFechas[m_nNumJornadas - 1], europaCampeon))
        return;
    // The UEFA places from the table.
    while (m_anCampeones[0]) {
        // Each turn fills the first empty UEFA place. With no excluded club and the European
        // champion outside the table, i stops at 2 and the four places take indices 4, 5, 6 and 7.
        int j = 0;
        while (j < 4 && m_anUEFA[j])
            ++j;
        if (j == 4)
            break;
        int i = 0;
        while (i < n && (o[i] == europaCampeon || o[i] == m_anCampeones[0] || o[i] == m_anCampeones[1] ||
                         (excluido && o[i] == excluido) || Liga1En(o[i], m_anUEFA, 4)))
            ++i;
        // Keeps the read inside the table; the remaining places then stay empty.
        if (i + j + 2 >= n)
            break;
        m_anUEFA[j] = o[i + j + 2];
    }
    if (!m_bPlazasRepartidas) {
        // Done once per season. It rewrites the first three UEFA places, where the cup finalists
        // come in, so it has to follow the loop above; the fourth keeps the club from that loop.
        AsignarPlazasEuropeas(europaCampeon, copaCampeon, copaSubcampeon, o.GetDatos(), n);
        m_bPlazasRepartidas = true;
    }
    // Relegation.
    if (!m_anPromocion[0] && !m_anPromocion[1]) {
        // With 20 clubs the 18th goes to the second promotion place and the 19th and 20th go down
        // directly. Places already set are kept.
        m_anPromocion[1] = o[n - 3];
        m_anDescensoDirecto[0] = o[n - 2];
        m_anDescensoDirecto[1] = o[n - 1];
    }
    // Tested apart from the block above, so the 17th of 20 also fills this place when only the
    // other one was set.
    if (!m_anPromocion[0])
        m_anPromocion[0] = o[n - 4];
}

// True means that the date was a matchday. The settlement of the places runs on other dates and
// still answers false.
bool CLiga1::ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar)
{
    m_nJornadaEnJuego = 0xFFFF;
    if (ProcesarJornada(fecha, bSoloPreparar))
        return true;
    // The matchday count is tested before it serves as an index. The settlement starts strictly
    // after the last matchday: with the built-in dates, from 18 June 2001.
    if (!m_bDatos || m_nNumJornadas == 0 || fecha < m_aFechas[m_nNumJornadas - 1] ||
        fecha == m_aFechas[m_nNumJornadas - 1])
        return false;
    Liquidar(bSoloPreparar);
    return false;
}

bool CLiga1::TerminadaEn(const CNXDate& fecha)
{
    if (!CCompeticion::TerminadaEn(fecha))
        return false;
    // Settled places are enough to finish only when there is no second division; with one present,
    // the season itself must be resolved.
    if (TemporadaResuelta())
        return true;
    CListaCompeticiones* lista = Liga1Lista();
    const bool haySegunda = dynamic_cast<CLiga2*>(lista ? lista->Buscar(IdComp::kLiga2) : nullptr) != nullptr;
    return PlazasDecididas() && !haySegunda;
}

// Positions 0 to 3 give level 0, 4 to 8 level 1, 9 to 15 level 2 and the rest level 3.
int CLiga1::NivelPorPosicion(int p)
{
    if (p <= 3)
        return 0;
    if (p <= 8)
        return 1;
    if (p <= 15)
        return 2;
    return 3;
}

bool CLiga1::EsDescendido(uint32_t equipo) const
{
    return Liga1En(static_cast<uint16_t>(equipo), m_anDescensoDirecto, 2) ||
           Liga1En(static_cast<uint16_t>(equipo), m_anDescensoPromocion, 2);
}

bool CLiga1::ObjetivoCumplido(uint32_t equipo)
{
    int nivel = -1, p = -1;
    if (!NivelYPosicion(equipo, nivel, p))
        return false;
    const bool campeon = m_anCampeones[0] == equipo;
    const bool descendido = EsDescendido(equipo);
    if (PlazasDecididas()) {
        // The conditions are nested: the champion meets n1, and n1 implies n2, so a better season
        // also fulfils a lower objective. At position 9 without a UEFA place, level 1 fails and
        // level 2 is met.
        const bool n1 = equipo == m_anUEFA[0] || equipo == m_anUEFA[1] || p < 7 || campeon;
        const bool n2 = p < 12 || n1;
        switch (nivel) {
        case 0: return campeon;
        case 1: return n1;
        case 2: return n2;
        case 3: return !descendido || n2;
        default: return false;
        }
    }
    return ObjetivoPrimeraEnCurso(nivel, p);
}

// Looser than ObjetivoCumplido: all four UEFA places count and the limits are wider. At position
// 10 without a UEFA place, level 1 is acceptable here but not fulfilled there.
bool CLiga1::ObjetivoAceptable(uint32_t equipo)
{
    int nivel = -1, p = -1;
    if (!NivelYPosicion(equipo, nivel, p))
        return false;
    const bool descendido = EsDescendido(equipo);
    if (PlazasDecididas()) {
        const bool uefa = Liga1En(static_cast<uint16_t>(equipo), m_anUEFA, 4);
        switch (nivel) {
        case 0: return m_anCampeones[0] == equipo || uefa || p < 7;
        case 1: return uefa || p <= 10;
        case 2: return p < 12 || !descendido;
        case 3: return !descendido;
        default: return false;
        }
    }
    // While places are still open only the position counts, and the lowest level is always
    // acceptable.
    switch (nivel) {
    case 0: return p < 4;
    case 1: return p <= 10;
    case 2: return p < 16;
    case 3: return true;
    default: return false;
    }
}

// ---- Root answers ----

int CLiga1::GetNivelObjetivo(uint32_t equipo)
{
    return NivelPorPosicion(PosicionActual(equipo));
}

void CLiga1::GetDescendidos(CListaIdsEquipo& lista)
{
    lista.RemoveAll();
    // Empty places are skipped, so the list may hold fewer than three clubs.
    for (uint16_t t : {m_anDescensoDirecto[0], m_anDescensoDirecto[1], m_anDescensoPromocion[0]})
        if (t)
            lista.Anadir(t);
}

void CLiga1::GetPlazasContinentales(CListaIdsEquipo& lista)
{
    ListaDeIds(lista, m_anUEFA, 3);
}

uint16_t CLiga1::GetCampeon()
{
    return m_anCampeones[0];
}

uint16_t CLiga1::GetSubcampeon()
{
    if (!m_anCampeones[0] || !m_bDatos || m_nNumEquipos == 0)
        return 0;
    CLista<uint16_t> o(m_nNumEquipos);
    ClasificacionFinal(o.GetDatos());
    // The title need not follow the table: if the champion is second in it, the leader is the
    // runner-up. Before the title is known the answer is 0.
    for (uint16_t t : o)
        if (t != m_anCampeones[0])
            return t;
    return 0;
}

CPaginaBase* CLiga1::CrearPaginaFinTemporada(int grupo)
{
    return PaginaFinTemporadaSi(TemporadaResuelta(), grupo);
}

// ---- Saved record ----

template <class Paso, class Division>
void CLiga1::CamposDivision(Paso r, Division& d)
{
    // The order of these calls is the record's layout. The division is a template parameter so
    // that the same list serves a const object when writing and a mutable one when reading.
    r.Campo(d.m_nReservado);
    r.Campo(d.m_anCampeones);
    r.Campo(d.m_nPoseedor);
    r.Campo(d.m_anIntertoto);
    r.Campo(d.m_anUEFA);
    r.Campo(d.m_anDescensoDirecto);
    r.Campo(d.m_anPromocion);
    r.Campo(d.m_anDescensoPromocion);
    CampoExtra(r, d.m_aExtras[0]);
    CampoExtra(r, d.m_aExtras[1]);
}

void CLiga1::CamposPropios(CEscrituraCompeticion r) const { CamposDivision(r, *this); }
void CLiga1::CamposPropios(CLecturaCompeticion r) { CamposDivision(r, *this); }

// ---- Season change ----

bool CLiga1::CambioTemporada(int32_t, bool bPrimeraPasada, void** ppTraspaso)
{
    if (!ppTraspaso)
        return false;
    if (bPrimeraPasada) {
        // The first pass collects what the new season needs while the table and places still
        // exist; the second pass builds the new league from that record alone.
        auto* r = AbrirTraspaso<CCambioLiga1>(ppTraspaso, kNumEquiposDefecto);
        if (!r)
            return false;
        ClasificacionFinal(r->m_anTabla);
        r->m_anDescensoDirecto[0] = m_anDescensoDirecto[0];
        r->m_anDescensoDirecto[1] = m_anDescensoDirecto[1];
        r->m_anDescensoPromocion[0] = m_anDescensoPromocion[0];
        r->m_anDescensoPromocion[1] = m_anDescensoPromocion[1];
        int nExtras = 0;
        GetEquiposExtra(r->m_anExtras, nExtras);
        // The clubs that go down leave their places to the second division's promoted clubs.
        CListaCompeticiones* lista = Liga1Lista();
        // Without a second division nobody changes places and the table goes over as it is.
        if (auto* segunda = dynamic_cast<CLiga2*>(lista ? lista->Buscar(IdComp::kLiga2) : nullptr)) {
            CListaIdsEquipo bajan, suben;
            GetDescendidos(bajan);
            segunda->GetAscendidos(suben);
            CambiarPlazas(r->m_anTabla, kNumEquiposDefecto, bajan, suben);
        }
        // Spain's European places go to the cups themselves, and its qualifier list to the
        // champions' cup; the holder place and the fourth UEFA place enter no cup from here.
        PlazasLiga::Entregar(PaisComp::kEspana, {m_anCampeones[0], m_anCampeones[1], m_anCampeones[2], m_anCampeones[3]},
                             {m_anUEFA[0], m_anUEFA[1], m_anUEFA[2]}, {m_anIntertoto[0], m_anIntertoto[1]});
        // Were the flag to stay set, Liquidar would skip the European places of the next season.
        m_nPoseedor = 0;
        m_bPlazasRepartidas = false;
        *ppTraspaso = r;
        return true;
    }
    return CerrarTraspaso<CCambioLiga1>(ppTraspaso, [&](CCambioLiga1& r) {
        // Only ids other than 0 are counted, and PonerEquipos takes that many from the front:
        // {129, 52, 0} gives two extras.
        uint16_t extras = 0;
        for (uint16_t t : r.m_anExtras)
            extras += t ? 1 : 0;
        r.m_nNumExtras = extras;
        return PonerEquipos(kNumEquiposDefecto, r.m_anTabla, extras, r.m_anExtras);
    });
}
