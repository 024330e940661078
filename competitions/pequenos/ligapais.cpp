// The shared division of the Portuguese, Scottish, Dutch and Belgian leagues: reset, calendar
// queries with the deciders, the date operation and its season-end steps, objectives and places.
#include "competitions/pequenos/ligapais.h"

#include <cstring>

#include "competitions/copanacional.h"
#include "competitions/calendario.h"
#include "competitions/clasificadosporpais.h"
#include "competitions/cuentasliga.h"
#include "competitions/enlacepantallascomp.h"
#include "competitions/entorno.h"
#include "competitions/esquemacolores.h"
#include "competitions/fintemporada.h"
#include "competitions/francia/textosfrancia.h"
#include "competitions/idscompeticion.h"
#include "competitions/imagenescompeticion.h"
#include "competitions/listacompeticiones.h"
#include "competitions/miembroscomunes.h"
#include "core/contexto.h"
#include "texts/tx_comp.h"

namespace {
// These keys go first to the shared decider helpers. A first division uses 0 and 2, a second
// division 0 and 1.
constexpr int kLigaPaisTitulo = 0;
constexpr int kLigaPaisDescenso = 2;
constexpr int kLigaPaisAscenso = 1;

}  // namespace

CLigaPais::CLigaPais(const int32_t& id, const CDatosDivision& datos)
    : CConDesempates<CLigaBase>(id), m_datos(datos)
{
    m_nNumDesempates = datos.m_nDesempatesVistos;
    // ReiniciarDivision puts the same date back, so the fixed row stays the source of the reserve
    // date.
    m_FechaReserva = datos.m_FechaDesempate;
}

// The decider matches are held by raw pointers that the division owns, so they are freed here.
CLigaPais::~CLigaPais()
{
    BorrarDesempates(0, kDesempatesPrimera);
}

// Frees the deciders from desde up to but not including hasta, cut off at the array's size. Each
// pointer becomes null, so clearing the same range twice does no harm.
void CLigaPais::BorrarDesempates(int desde, int hasta)
{
    for (int i = desde; i < hasta && i < kDesempatesPrimera; ++i) {
        delete m_aDesempates[i].m_pPartido;
        m_aDesempates[i].m_pPartido = nullptr;
    }
}

// Zero means "not decided yet" for the champion and the places. The season-end steps skip whatever
// is already filled, so leftovers from one season would keep the next from being settled.
void CLigaPais::LimpiarFinTemporada()
{
    m_nCampeon = m_nSubcampeon = 0;
    MiembrosComunes::VaciarPlazas(m_aPlazasCampeones, m_aPlazasUEFA, m_aDescendidos, m_aReservaFinal, m_aAscendidos);
    m_bTituloDecidido = false;
    m_nPlazasUEFA = 0;
}

// The Scottish base overrides this, so callers must go through the virtual method and not the
// global function.
int CLigaPais::JornadasDeTemporada(int numEquipos) const
{
    return ::NumJornadas(numEquipos);
}

// Gives one date per match, not per matchday. Matches beyond the fixed list share a date by
// matchday: with 18 clubs there are 9 matches a day and 153 listed, so matches 153 to 161 take
// second-half date 0 and match 162 takes date 1. The Scottish lists already hold the whole season
// (33 x 6 = 198, 36 x 5 = 180) and need no second half.
void CLigaPais::FechasFijas(CLista<CNXDate>& fechas) const
{
    const int porJornada = m_datos.m_nNumEquipos / 2;
    const int total = JornadasDeTemporada(m_datos.m_nNumEquipos) * porJornada;
    fechas.SetSize(total);
    for (int k = 0; k < total; ++k) {
        if (k < m_datos.m_nNumCalendario)
            fechas[k] = m_datos.m_pCalendario[k].m_Fecha;
        else if (m_datos.m_pSegundaVuelta)
            fechas[k] = m_datos.m_pSegundaVuelta[(k - m_datos.m_nNumCalendario) / porJornada];
    }
}

// Brings the division back to its fixed clubs and fixed calendar. The clubs go in before the match
// list is filled, and without a created calendar there are no matches to write.
void CLigaPais::ReiniciarDivision(uint16_t numeroFichero)
{
    Reiniciar(numeroFichero);
    LimpiarFinTemporada();
    BorrarDesempates(0, kDesempatesPrimera);
    PonerEquipos(m_datos.m_nNumEquipos, m_datos.m_pEquipos);
    if (!CalendarioCreado())
        return;
    const int M = m_nPorJornada;
    const int total = m_aPartidos.GetNum();
    CLista<CNXDate> fechas;
    FechasFijas(fechas);
    for (int k = 0; k < total && k < fechas.GetNum(); ++k) {
        // The second half of an 18-club list mirrors the first with home and away exchanged.
        const bool vuelta = k >= m_datos.m_nNumCalendario;
        // Match 160 of an 18-club season, for example, reads entry 7 of the first half.
        const CEntradaCalendarioPequeno& e = m_datos.m_pCalendario[vuelta ? k - m_datos.m_nNumCalendario : k];
        if (M <= 0 || (vuelta && !m_datos.m_pSegundaVuelta))
            break;
        CPartido& p = m_aPartidos[k];
        p.m_nLocal = vuelta ? e.m_nVisitante : e.m_nLocal;
        p.m_nVisitante = vuelta ? e.m_nLocal : e.m_nVisitante;
        // Must follow the exchange above, since the ground is that of the side now at home.
        p.m_nEstadio = Entorno::EstadioDeEquipo(p.m_nLocal);
        m_aFechas[k] = fechas[k];
    }
    m_FechaReserva = m_datos.m_FechaDesempate;
}

// ---- Calendar ----

bool CLigaPais::PrepararCalendarioPais(bool liberar)
{
    // Uses the current number of clubs, and the virtual call gives a Scottish division its 33 or
    // 36 matchdays.
    return PrepararCalendario(liberar, JornadasDeTemporada(m_nNumEquipos));
}

// Last season's deciders go first, whatever the calendar step answers. If that step fails, the
// preparation runs again with liberar set, and the caller still gets false to learn that the first
// attempt did not succeed.
bool CLigaPais::PrepararTemporada(bool liberar)
{
    BorrarDesempates(0, EsPrimera() ? 3 : kDesempatesSegunda);
    if (PrepararCalendarioPais(liberar))
        return true;
    PrepararTemporada(true);
    return false;
}

// ---- Deciders ----

// ---- Season end ----

bool CLigaPais::DecidirCampeon(const CNXDate& fecha, bool preparar)
{
    // ProcesarFecha calls this on each date. With both clubs known there is nothing left to do,
    // and the title is not announced again.
    if (m_nCampeon && m_nSubcampeon)
        return false;
    CListaIdsEquipo t;
    if (!TablaFinal(t))
        return false;
    // A second division takes its runner-up at once; a first division plays for it when the
    // second and the third are level.
    const bool jugado = DecidirTituloDesempate(kLigaPaisTitulo, AforoDesempate(), t, fecha, preparar, EsPrimera());
    // A first division's title settled opens its UEFA places.
    if (EsPrimera())
        AnunciarTitulo(m_bTituloDecidido, m_nPlazasUEFA, m_datos.m_Europa.m_nUEFA);
    return jugado;
}

bool CLigaPais::EsClasificadoCampeones(uint16_t equipo) const
{
    // Unfilled places hold zero, so club 0 has to be refused before the search or it would match
    // an empty place.
    return equipo && EnLista(equipo, m_aPlazasCampeones, 5);
}

// Also used while the places are being handed out, so it sees those given so far. Intertoto places
// do not count.
bool CLigaPais::EstaClasificado(uint16_t equipo) const
{
    return equipo && (EnLista(equipo, m_aPlazasCampeones, 5) || EnLista(equipo, m_aPlazasUEFA, m_datos.m_Europa.m_nUEFA));
}

bool CLigaPais::DecidirPlazasEuropa()
{
    // Runs once a season: the title must be settled first, and a filled first place in either list
    // means the places were already given out.
    if (!EsPrimera() || !m_bTituloDecidido || !m_nCampeon || !m_nSubcampeon || m_aPlazasCampeones[0] ||
        m_aPlazasUEFA[0])
        return false;
    // The cup must have its champion; a game without the cup fills its place from the table.
    uint16_t campeonCopa = 0, subcampeonCopa = 0;
    CCompeticion* copa = Entorno::Competicion(m_datos.m_nCopa);
    // A cup whose entrant draw failed is not played this season: its place comes from the table.
    if (auto* nacional = dynamic_cast<CCopaNacional*>(copa); nacional && !nacional->EntrantesValidos())
        copa = nullptr;
    if (copa) {
        campeonCopa = copa->GetCampeon();
        subcampeonCopa = copa->GetSubcampeon();
        // The places wait for a later date until the cup has its champion.
        if (!campeonCopa)
            return false;
    }
    // The champions' cup must be idle (its edition over); absent, it has no champion to wait for.
    uint16_t campeonEuropa = 0;
    if (!FinTemporada::CampeonEuropa(true, campeonEuropa))
        return false;
    CListaIdsEquipo t;
    if (!TablaFinal(t))
        return false;
    return RepartirPlazasEuropa(campeonEuropa, campeonCopa, subcampeonCopa, t);
}

// cl is the champions' cup holder, cw the national cup's champion and cr its runner-up; zero means
// none. With the Dutch figures and no Dutch holder, the first three of the table go to the
// Champions League, the next two to the UEFA places, then comes the cup's place and two Intertoto
// places.
bool CLigaPais::RepartirPlazasEuropa(uint16_t cl, uint16_t cw, uint16_t cr, const CListaIdsEquipo& t)
{
    int p = 0;
    // The cursor p is shared by all the steps below and only moves forward, so no table club is
    // taken twice. It gives 0 when the table runs out.
    auto siguienteLibre = [&]() -> uint16_t {
        while (p < t.GetNum()) {
            const uint16_t x = t[p++];
            if (x && !EstaClasificado(x))
                return x;
        }
        return 0;
    };
    // Both lists are emptied before any place is given, because EstaClasificado reads them during
    // the sharing.
    for (uint16_t& x : m_aPlazasCampeones)
        x = 0;
    for (uint16_t& x : m_aPlazasUEFA)
        x = 0;
    // A holder from this country takes the first place and p stays at 0, so the league champion is
    // next in line. In Scotland, with one Champions League place, that champion then gets the
    // first UEFA place.
    if (cl && Entorno::PaisDeEquipo(cl) == m_datos.m_nPais) {
        m_aPlazasCampeones[0] = cl;
    } else {
        m_aPlazasCampeones[0] = FinTemporada::En(t, 0);
        p = 1;
    }
    for (int i = 1; i < m_datos.m_Europa.m_nCampeones; ++i)
        m_aPlazasCampeones[i] = siguienteLibre();
    for (int i = 0; i < m_datos.m_Europa.m_nUEFATabla; ++i)
        m_aPlazasUEFA[i] = siguienteLibre();
    uint16_t copa;
    // The cup's champion, else its runner-up, else the next club of the table. Zero must be tested
    // apart, since EstaClasificado answers false for it.
    if (cw && !EstaClasificado(cw))
        copa = cw;
    else if (cr && !EstaClasificado(cr))
        copa = cr;
    else
        copa = siguienteLibre();
    // The cup's entry comes right after the table's, as the last UEFA entry: index 2 of 3 for the
    // Dutch.
    m_aPlazasUEFA[m_datos.m_Europa.m_nUEFATabla] = copa;
    // Comes after the cup's place so that a cup entrant lower in the table is passed over here.
    for (int i = 0; i < m_datos.m_Europa.m_nIntertoto && i < 4; ++i)
        m_aPlazasIntertoto[i] = siguienteLibre();
    return true;
}

// Common gate of relegation and promotion: the right level, a finished calendar and at least one
// place still empty. Only then is the final table fetched into t.
bool CLigaPais::TablaParaPlazas(bool primera, const uint16_t* plazas, CListaIdsEquipo& t)
{
    if (EsPrimera() != primera || !CalendarioTerminado())
        return false;
    const int k = m_datos.m_nPlazasFin;
    bool completos = true;
    for (int i = 0; i < k; ++i)
        completos = completos && plazas[i] != 0;
    return !completos && TablaFinal(t);
}

bool CLigaPais::DecidirDescenso(const CNXDate& fecha, bool preparar)
{
    CListaIdsEquipo t;
    if (!TablaParaPlazas(true, m_aDescendidos, t))
        return false;
    const int n = t.GetNum();
    // Rows without this decider fill two places, so these two writes complete them and later calls
    // stop at the gate. The last club goes first: with 12 clubs, t[11] and then t[10].
    if (!m_datos.m_bDesempateUltimo) {
        m_aDescendidos[0] = t[n - 1];
        m_aDescendidos[1] = t[n - 2];
        return true;
    }
    return DecidirDescensos(kLigaPaisDescenso, AforoDesempate(), t, n, fecha, preparar, m_aDescendidos);
}

bool CLigaPais::DecidirAscenso(const CNXDate& fecha, bool preparar)
{
    CListaIdsEquipo t;
    if (!TablaParaPlazas(false, m_aAscendidos, t))
        return false;
    // Here too the two writes fill every place the row asks for, straight from the top of the
    // table.
    if (!m_datos.m_bDesempateUltimo) {
        m_aAscendidos[0] = t[0];
        m_aAscendidos[1] = t[1];
        return true;
    }
    return DecidirAscensos(kLigaPaisAscenso, AforoDesempate(), t, fecha, preparar, m_aAscendidos);
}

bool CLigaPais::ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar)
{
    // The day's matches come first, so the steps below see their results.
    const bool partidos = CLigaBase::ProcesarFecha(fecha, bSoloPreparar);
    if (EsPrimera()) {
        DecidirCampeon(fecha, bSoloPreparar);
        // Needs the title settled by the step above, so both can happen on the same date.
        DecidirPlazasEuropa();
        DecidirDescenso(fecha, bSoloPreparar);
        return true;
    }
    // Each result is kept in its own variable so that every step runs; joining the calls with ||
    // would skip the later ones.
    const bool campeon = DecidirCampeon(fecha, bSoloPreparar);
    const bool ascenso = DecidirAscenso(fecha, bSoloPreparar);
    return partidos || campeon || ascenso;
}

// The season is over when every counted place is filled, not when the last match is played. A
// first division therefore also waits for the national cup and the champions' cup, on which its
// European places depend.
bool CLigaPais::TemporadaTerminada()
{
    if (!m_nCampeon || !m_nSubcampeon)
        return false;
    if (!EsPrimera()) {
        for (int i = 0; i < m_datos.m_nPlazasFin; ++i)
            if (!m_aAscendidos[i])
                return false;
        return true;
    }
    for (int i = 0; i < m_datos.m_Europa.m_nCampeones; ++i)
        if (!m_aPlazasCampeones[i])
            return false;
    for (int i = 0; i < m_datos.m_Europa.m_nUEFA; ++i)
        if (!m_aPlazasUEFA[i])
            return false;
    for (int i = 0; i < m_datos.m_nPlazasFin; ++i)
        if (!m_aDescendidos[i])
            return false;
    return true;
}

// ---- Places for the others ----

void CLigaPais::GetDescendidosLiga(uint16_t& a, uint16_t& b, uint16_t& c)
{
    // A zero means that the place is undecided or that the division does not fill it.
    a = m_aDescendidos[0];
    b = m_aDescendidos[1];
    c = m_aDescendidos[2];
}

void CLigaPais::GetAscendidosLiga(uint16_t& a, uint16_t& b, uint16_t& c)
{
    a = m_aAscendidos[0];
    b = m_aAscendidos[1];
    c = m_aAscendidos[2];
}

// A second division lists its promoted clubs, a first division its relegated and UEFA entrants.
void CLigaPais::GetAscendidos(CListaIdsEquipo& lista)
{
    // The list is cut to the clubs exchanged, which can be fewer than the places filled: the
    // second Scottish division fills three and exchanges two.
    ListaDeIds(lista, m_aAscendidos, EsPrimera() ? 0 : m_datos.m_nIntercambio);
}

void CLigaPais::GetDescendidos(CListaIdsEquipo& lista)
{
    ListaDeIds(lista, m_aDescendidos, EsPrimera() ? m_datos.m_nIntercambio : 0);
}

void CLigaPais::GetPlazasContinentales(CListaIdsEquipo& lista)
{
    ListaDeIds(lista, m_aPlazasUEFA, EsPrimera() ? m_datos.m_Europa.m_nUEFA : 0);
}

// ---- Objectives ----

int CLigaPais::GetNivelPorPorcentaje(int p)
{
    // Lower levels are more demanding. First divisions use 0 to 3 and second divisions 4 to 6, so
    // 76 gives level 1 in a first division and level 4 in a second.
    if (EsPrimera())
        return p >= 80 ? 0 : (p >= 76 ? 1 : (p >= 72 ? 2 : 3));
    return p >= 64 ? 4 : (p >= 60 ? 5 : 6);
}

const char* CLigaPais::GetTextoNivelObjetivo(int nivel)
{
    if (EsPrimera())
        return TextoObjetivoPrimera(nivel);
    return TextoObjetivoInferior(nivel, 4);
}

const char* CLigaPais::GetTextoNivel(int nivel)
{
    return TextosFrancia::Posicion(nivel, m_datos.m_nTextosPosicion - 1);
}

// Gathers what both objective checks need. It answers false for a club outside the division or a
// level that belongs to the other kind of division. Positions count from 0.
bool CLigaPais::DatosObjetivo(uint32_t equipo, int& nivel, bool& terminada, int& puesto)
{
    if (!EsParticipante(equipo))
        return false;
    nivel = NivelDeEquipo(equipo);
    terminada = TemporadaTerminada();
    puesto = GetPosicion(equipo);
    return EsPrimera() ? nivel >= 0 && nivel <= 3 : nivel >= 4 && nivel <= 6;
}

int CLigaPais::GetNivelObjetivo(uint32_t equipo)
{
    const int puesto = GetPosicion(equipo);
    // The bounds are those ObjetivoCumplido uses during the season: positions below 3 and 15 in a
    // second division; 0, up to B and below A in a first. Portugal's row gives 0, 4 and 10.
    if (!EsPrimera())
        return NivelPorPuesto(puesto, 4, {2, 14});
    return NivelPorPuesto(puesto, 0, {0, m_datos.m_anFiguras[1], m_datos.m_anFiguras[0] - 1});
}

// During the season the present position decides; once it is over, the real outcome does (title,
// places, promotion, relegation).
bool CLigaPais::ObjetivoCumplido(uint32_t equipo)
{
    int l = 0, pos = 0;
    bool s = false;
    if (!DatosObjetivo(equipo, l, s, pos))
        return false;
    const uint16_t t = static_cast<uint16_t>(equipo);
    if (!EsPrimera()) {
        const bool ascendido = EnLista(t, m_aAscendidos, m_datos.m_nIntercambio);
        if (l == 4)
            return s ? ascendido : pos < 3;
        if (l == 5)
            return s ? (pos < 14 || ascendido) : pos < 15;
        return true;
    }
    const int A = m_datos.m_anFiguras[0], B = m_datos.m_anFiguras[1], D = m_datos.m_anFiguras[2];
    const bool descendido = EnLista(t, m_aDescendidos, m_datos.m_nIntercambio);
    const bool uefa = EnLista(t, m_aPlazasUEFA, m_datos.m_Europa.m_nUEFA);
    // The tests add up, so a club that does better than its level asks also passes. With the Dutch
    // figures, level 2 is met down to position 10.
    bool ok = s ? m_nCampeon == t : pos == 0;
    if (l >= 1)
        ok = ok || (s ? (uefa || pos < B) : pos <= B);
    if (l >= 2)
        ok = ok || pos < A;
    // In each first division's row D is where the relegation positions begin: 15 of 18 with three
    // clubs exchanged, 10 of 12 with two.
    if (l >= 3)
        ok = ok || (s ? !descendido : pos < D);
    return ok;
}

// The looser counterpart of ObjetivoCumplido: level 4 passes below position 7 instead of 3, and
// Portugal's level 1 down to position 7 instead of 4 during the season.
bool CLigaPais::ObjetivoAceptable(uint32_t equipo)
{
    int l = 0, pos = 0;
    bool s = false;
    if (!DatosObjetivo(equipo, l, s, pos))
        return false;
    const uint16_t t = static_cast<uint16_t>(equipo);
    if (!EsPrimera()) {
        if (l == 4)
            return (s && EnLista(t, m_aAscendidos, m_datos.m_nIntercambio)) || pos < 7;
        if (l == 5)
            return pos < 18;
        return true;
    }
    const int B = m_datos.m_anFiguras[1], D = m_datos.m_anFiguras[2], E = m_datos.m_anFiguras[3],
              F = m_datos.m_anFiguras[4];
    const bool uefa = EnLista(t, m_aPlazasUEFA, m_datos.m_Europa.m_nUEFA);
    switch (l) {
    case 0:
        return s ? (m_nCampeon == t || uefa || pos < B) : pos < 3;
    case 1:
        return s ? (uefa || pos <= E) : pos <= E;
    case 2:
        return s ? (pos < F || !EnLista(t, m_aDescendidos, 2)) : pos < D;
    default:
        return s ? !EnLista(t, m_aDescendidos, m_datos.m_nIntercambio) : true;
    }
}

// ---- Identity ----

const CDescriptorCompeticion& CLigaPais::GetDescriptor() const
{
    return m_datos.m_Descriptor;
}

const char* CLigaPais::GetTextoNombre()
{
    // The row holds the address of the text pointer, so the name is read anew on each call.
    return *m_datos.m_ppNombre;
}

const char* CLigaPais::GetTextoNombreCorto()
{
    return *m_datos.m_ppNombreCorto;
}

CPaginaBase* CLigaPais::CrearPaginaClasificacion(int grupo)
{
    return PantallasComp::CrearPagina(this, ETipoPaginaComp::kClasificacion, grupo);
}

CPaginaBase* CLigaPais::CrearPaginaFinTemporada(int grupo)
{
    // In a first division this waits for the European places too, not just for the last match.
    return PaginaFinTemporadaSi(TemporadaTerminada(), grupo);
}

// Overwrites the caller's object and returns that same object.
CEsquemaColores& CLigaPais::GetEsquemaColores(CEsquemaColores& esquema)
{
    esquema = EsquemasColores::Ligas();
    return esquema;
}
