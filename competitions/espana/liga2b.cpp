// The Spanish second division B: groups and dates, the promotion groups and their draw, the
// relegation play-off, the final relegations, names, saved record and season change.
#include "competitions/espana/liga2b.h"

#include <cstdio>

#include "competitions/actualizacion.h"
#include "competitions/calendario.h"
#include "competitions/enlacepantallascomp.h"
#include "competitions/entorno.h"
#include "competitions/espana/liga1.h"
#include "competitions/espana/liga2.h"
#include "competitions/espana/ligaesp.h"
#include "competitions/fintemporada.h"
#include "competitions/idscompeticion.h"
#include "competitions/ligas.h"
#include "competitions/listacompeticiones.h"
#include "competitions/listaids.h"
#include "competitions/registrocampos.h"
#include "core/componertexto.h"
#include "core/contexto.h"
#include "core/partido.h"
#include "core/registroflujo.h"
#include "platform/lienzo/excepcion.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_es.h"

// One date per matchday in ascending order, 3 September 2000 to 13 May 2001. The order matters
// because the last league date is taken as the end of the league when the play-off dates are
// worked out.
const CNXDate CLiga2B::kFechas[CLiga2B::kNumFechas] = {
    {3, 9, 2000},   {10, 9, 2000},  {17, 9, 2000}, {24, 9, 2000},  {1, 10, 2000},  {8, 10, 2000},  {12, 10, 2000},
    {15, 10, 2000}, {22, 10, 2000}, {29, 10, 2000}, {1, 11, 2000}, {5, 11, 2000},  {12, 11, 2000}, {19, 11, 2000},
    {26, 11, 2000}, {3, 12, 2000},  {6, 12, 2000}, {10, 12, 2000}, {17, 12, 2000}, {7, 1, 2001},   {14, 1, 2001},
    {21, 1, 2001},  {28, 1, 2001},  {4, 2, 2001},  {11, 2, 2001},  {18, 2, 2001},  {25, 2, 2001},  {4, 3, 2001},
    {11, 3, 2001},  {18, 3, 2001},  {25, 3, 2001}, {1, 4, 2001},   {8, 4, 2001},   {15, 4, 2001},  {22, 4, 2001},
    {29, 4, 2001},  {6, 5, 2001},   {13, 5, 2001},
};

const uint16_t CLiga2B::kEquiposDefecto[kNumGrupos][kEquiposGrupo] = {
    {174, 44, 39, 189, 94, 191, 190, 133, 106, 144, 24, 183, 26, 91, 42, 156, 99, 47, 143, 56},
    {108, 117, 113, 193, 114, 57, 109, 177, 75, 111, 54, 161, 141, 188, 162, 76, 163, 34, 187, 146},
    {27, 123, 185, 28, 62, 80, 149, 79, 119, 178, 100, 160, 179, 82, 81, 61, 92, 165, 186, 83},
    {71, 93, 127, 181, 139, 85, 51, 192, 152, 84, 168, 167, 132, 180, 169, 69, 50, 194, 184, 72},
};

namespace {
constexpr int32_t kLiga2BValorPlayOff = 100;
constexpr uint32_t kLiga2BBitsIda = 0x51;
constexpr uint32_t kLiga2BBitsVuelta = 0x52;
constexpr int kLiga2BSabado = 5;
// This and the next value are the draw screen's two results that abort the day: FormarAscenso
// turns either of them into a CGFXException.
constexpr int kLiga2BFlujoMenuInicio = 20030;
constexpr int kLiga2BFlujoSalir = 20027;
constexpr int kLiga2BMezclas = 100;
constexpr int kLiga2BPuestoPlayOff = 15;  // 0-based: the 16th place
// The most clubs that four groups of the largest permitted size can hold, 4 * 64 = 256. It bounds
// the relegated list when a record is read and the exchanges of the season change.
constexpr uint16_t kLiga2BMaxDescendidos = 4 * CLiga2B::kMaxEquiposRegistro;

// The loser of a two-legged tie from its second leg.
uint16_t Liga2BPerdedor(const CPartido& vuelta)
{
    // Every result other than 2 names the away club, a match without a winner included, so this is
    // asked only once the second leg has been played.
    return vuelta.Ganador() == 2 ? vuelta.m_nLocal : vuelta.m_nVisitante;
}

void Liga2BEmparejar(CPartido& p, uint16_t local, uint16_t visitante)
{
    // Starting from a blank match drops the score and flags of whatever pairing the slot held
    // before.
    p = CPartido();
    p.m_nLocal = local;
    p.m_nVisitante = visitante;
    // The ground follows the home club, so the return leg, paired the other way round, is played
    // at the other club's stadium.
    p.m_nEstadio = Entorno::EstadioDeEquipo(local);
    p.m_bJugado = 0;
}

bool Liga2BContiene(const CLista<uint16_t>& lista, uint16_t t)
{
    // 0 stands for an empty place and never counts as contained, even if the list holds zeros.
    return t && lista.Buscar(t) >= 0;
}
}  // namespace

CLiga2B::CLiga2B() : CLigaGruposEsp(kId, kFechas, kNumFechas, kNumGrupos, kNumGrupos, 7, 54, 52)
{
    // The default clubs make the division usable at once: LeerActualizacion falls back on them
    // when there is no update file.
    PonerEquipos(kEquiposGrupo, kEquiposDefecto[0], kEquiposDefecto[1], kEquiposDefecto[2], kEquiposDefecto[3]);
}

bool CLiga2B::PonerEquipos(uint16_t n, const uint16_t* g1, const uint16_t* g2, const uint16_t* g3, const uint16_t* g4)
{
    // Checked before anything is touched. An odd count would leave one club without an opponent in
    // every round.
    if (n == 0 || (n & 1) || n > kMaxEquiposRegistro || !g1 || !g2 || !g3 || !g4)
        return false;
    const uint16_t* filas[kNumGrupos] = {g1, g2, g3, g4};
    // The flag stays down while the groups are being replaced. If one of them is refused, the
    // division remains marked as without clubs, which LeerActualizacion and CambioTemporada then
    // respect.
    m_bEquiposPuestos = false;
    for (int g = 0; g < kNumGrupos; ++g)
        if (!PonerEquiposDeGrupo(g, n, filas[g]))
            return false;
    m_nEquiposGrupo = n;
    // The promotion groups and the play-off lists are built only when their size is wrong. A later
    // call therefore keeps their contents, and a caller that wants them empty must clear them
    // itself, as CambioTemporada does.
    if (m_aPartidosAscenso.GetNum() != m_nGruposAscenso * kPartidosAscenso)
        PrepararAscenso();
    if (m_aPlayOff1.GetNum() != 4)
        PrepararListas();
    m_bEquiposPuestos = true;
    return true;
}

// Gives the play-off lists their fixed sizes with empty contents. The dates are only sized here,
// CalcularFechasPlayOff or a saved record fills them, and m_bPlayOffFormado is left to the caller.
void CLiga2B::PrepararListas()
{
    PonerPlazasVacias(m_aDecimosextos, kNumGrupos);
    // Emptied before being sized, so that no match of an earlier season survives in the list.
    m_aPlayOff1.RemoveAll();
    m_aPlayOff1.SetSize(4);
    m_aPlayOff2.RemoveAll();
    m_aPlayOff2.SetSize(2);
    m_aFechasPlayOff.SetSize(kFechasPlayOff);
    m_aDescendidos.RemoveAll();
}

// Puts the four play-off dates on the first four Saturdays after the last league date. With a last
// matchday on Sunday 13 May 2001 they are 19 May, 26 May, 2 June and 9 June. The league dates must
// be set beforehand.
void CLiga2B::CalcularFechasPlayOff()
{
    CNXDate dia = FechaLiga(NumFechasLiga() - 1);
    m_aFechasPlayOff.SetSize(kFechasPlayOff);
    for (CNXDate& f : m_aFechasPlayOff) {
        // Moving on one day before the search keeps the first date strictly after the league and
        // stops each later one from settling on the previous Saturday again.
        dia.SumarDias(1);
        while (dia.DiaSemana() != kLiga2BSabado)
            dia.SumarDias(1);
        f = dia;
    }
}

// ---- Places ----

void CLiga2B::GetAscendidos(uint16_t& a, uint16_t& b, uint16_t& c, uint16_t& d) const
{
    // A place not yet decided comes back as 0; the list version below leaves such places out
    // instead.
    a = Ascendido(0);
    b = Ascendido(1);
    c = Ascendido(2);
    d = Ascendido(3);
}

bool CLiga2B::TemporadaDecidida() const
{
    // The first relegated club is the play-off loser, so a count above one shows that
    // DescensosFinales has added the clubs of the groups as well.
    return TodosAscendidosDecididos() && m_aDescendidos.GetNum() > 1;
}

bool CLiga2B::EsDescendidoPropio(uint32_t equipo) const
{
    return Liga2BContiene(m_aDescendidos, static_cast<uint16_t>(equipo));
}

void CLiga2B::GetAscendidos(CListaIdsEquipo& lista)
{
    lista.RemoveAll();
    for (int p = 0; p < m_nGruposAscenso; ++p)
        if (Ascendido(p))
            lista.Anadir(Ascendido(p));
}

void CLiga2B::GetDescendidos(CListaIdsEquipo& lista)
{
    lista.RemoveAll();
    for (uint16_t t : m_aDescendidos)
        lista.Anadir(t);
}

bool CLiga2B::TerminadaEn(const CNXDate& fecha)
{
    // The dates must have run out first. After that, besides a decided season, a last promotion
    // round without a date also lets the season end, as there is then no promotion to wait for.
    if (!CCompeticion::TerminadaEn(fecha))
        return false;
    // Without both divisions above (or with only their stubs) nothing can be settled: the season
    // ends with its dates.
    return TemporadaDecidida() || !dynamic_cast<CLiga1*>(Entorno::Competicion(IdComp::kLiga1)) ||
           !dynamic_cast<CLiga2*>(Entorno::Competicion(IdComp::kLiga2)) || FechaAscenso(kJornadasAscenso - 1) == CNXDate();
}

// ---- The day ----

bool CLiga2B::ProcesarFecha(const CNXDate& fecha, bool preparar)
{
    // While the league stage still has the day, its answer is returned and nothing below runs. The
    // later stages all report false.
    bool jornada = false;
    if (!ProcesarLigaHastaAscenso(fecha, preparar, jornada))
        return jornada;
    ProcesarAscenso(fecha, preparar);
    // Done on the first day that gets past the league stage, ahead of the date check below, so the
    // pairings exist when the first play-off date arrives.
    if (!m_bPlayOffFormado)
        FormarPlayOff();
    // JugarPlayOff enters the final loser in this list, so once it holds a club no play-off date
    // is played again.
    if (m_aDescendidos.IsEmpty())
        for (int k = 0; k < m_aFechasPlayOff.GetNum(); ++k)
            if (m_aFechasPlayOff[k] == fecha)
                JugarPlayOff(k, preparar);
    // Promotion is settled strictly after the last promotion round and needs the final places of
    // both divisions above. Until they are ready Ascendido(0) stays 0 and the attempt is repeated
    // on each later day.
    if (!Ascendido(0) && FechaAscenso(kJornadasAscenso - 1) < fecha) {
        auto* primera = dynamic_cast<CLiga1*>(Entorno::Competicion(IdComp::kLiga1));
        auto* segunda = dynamic_cast<CLiga2*>(Entorno::Competicion(IdComp::kLiga2));
        if (!primera || !segunda)
            return false;
        if (primera->PlazasDecididas() && segunda->PlazasDecididas())
            DecidirAscendidos();
    }
    // Exactly one relegated club means that the play-off is over and the groups are still to be
    // settled. DescensosFinales raises the count, which keeps it from running twice. It comes
    // after the promotions because it passes over promoted clubs.
    if (m_aDescendidos.GetNum() == 1 && m_aFechasPlayOff.GetNum() == kFechasPlayOff &&
        m_aFechasPlayOff[kFechasPlayOff - 1] < fecha) {
        auto* segunda = dynamic_cast<CLiga2*>(Entorno::Competicion(IdComp::kLiga2));
        if (segunda && segunda->PlazasDecididas())
            DescensosFinales();
    }
    return false;
}

// Takes the top four of each league group, spreads them over the four promotion groups, shuffles
// each group, shows or sends the draw and then builds the calendars.
void CLiga2B::FormarAscenso()
{
    uint16_t primeros[kNumGrupos][4] = {};
    CLista<uint16_t> orden(m_nEquiposGrupo);
    for (int g = 0; g < kNumGrupos; ++g) {
        ClasificacionGrupo(orden.GetDatos(), Grupo(g)->NumJornadas() - 1, g);
        // The second limit protects groups of only two clubs, whose missing places stay 0.
        for (int k = 0; k < 4 && k < m_nEquiposGrupo; ++k)
            primeros[g][k] = orden[k];
    }
    // The search below takes a zero in a group's first place as an empty group, so last season's
    // clubs must be wiped first.
    for (uint16_t& t : m_aGruposAscenso)
        t = 0;
    // League group g's k-th goes to place k of promotion group (s + k) mod 4, s the first
    // promotion group still empty.
    for (int g = 0; g < kNumGrupos; ++g) {
        int s = 0;
        while (s < kNumGrupos && m_aGruposAscenso[s * 4])
            ++s;
        if (s == kNumGrupos)
            break;
        for (int k = 0; k < 4; ++k)
            m_aGruposAscenso[((s + k) % 4) * 4 + k] = primeros[g][k];
    }
    // Repeated swaps of neighbouring places, the last one wrapping to the first, mix the order
    // inside a promotion group without moving a club to another group. This must come before the
    // pairs for the draw are copied.
    for (int p = 0; p < kNumGrupos; ++p)
        for (int i = 0; i < kLiga2BMezclas; ++i) {
            const int r = Entorno::Rand() % 4;
            uint16_t& a = m_aGruposAscenso[p * 4 + r];
            uint16_t& b = m_aGruposAscenso[p * 4 + (r + 1) % 4];
            const uint16_t t = a;
            a = b;
            b = t;
        }
    // The draw: the sixteen clubs in promotion-group order, two by two.
    CArrayPartidos pares(8);
    // These matches only carry the club ids to the draw screen. The promotion fixtures come from
    // GenerarCalendariosAscenso below.
    for (int i = 0; i < 8; ++i) {
        pares[i].m_nLocal = m_aGruposAscenso[2 * i];
        pares[i].m_nVisitante = m_aGruposAscenso[2 * i + 1];
    }
    char titulo[256], subtitulo[256];
    if (!CopiarNombre(tx_comp_es::TEXTO_LIGA2B, titulo, sizeof titulo))
        titulo[0] = '\0';
    if (!CopiarNombre(tx_comp_es::TEXTO_LIGUILLAPROM, subtitulo, sizeof subtitulo))
        subtitulo[0] = '\0';
    CDatosSorteo datos;
    datos.m_nCompeticion = kId;
    // The draw data points at the local buffers and at pares, so it is valid only until this
    // function returns.
    datos.m_szTitulo = titulo;
    datos.m_szSubtitulo = subtitulo;
    datos.m_nEquipos = 16;
    datos.m_pIda = pares.GetDatos();
    datos.m_bSoloIda = true;
    // An online game sends the draw and never waits for a screen result. Without a current date
    // the last league date stands in.
    if (CContextoJuego::m_bPartidaOnline) {
        const CNXDate* hoy = Entorno::FechaActual();
        PantallasComp::EnviarSorteoOnline(hoy ? *hoy : FechaLiga(NumFechasLiga() - 1), datos);
    } else {
        // With matches hidden the result keeps this value, so the check below cannot abort the
        // day.
        int resultado = PantallasComp::kResultadoSinPantalla;
        if (CContextoJuego::m_bMostrarPartidos)
            resultado = PantallasComp::MostrarSorteo(datos);
        // Thrown before the calendars are built and before m_bAscensoFormado is set, so an
        // abandoned draw leaves the promotion stage unformed.
        if (resultado == kLiga2BFlujoMenuInicio || resultado == kLiga2BFlujoSalir)
            throw CGFXException(resultado, "");
    }
    GenerarCalendariosAscenso();
    // Set last, because BuscarPartido and AlgunoTienePartido look beyond the league only once this
    // is true.
    m_bAscensoFormado = true;
}

void CLiga2B::FormarPlayOff()
{
    for (int g = 0; g < kNumGrupos; ++g) {
        const CLista<uint16_t>& orden = Grupo(g)->Orden();
        // A group with fifteen clubs or fewer has no 16th place and gives 0. The play-off then
        // skips a match whose home club is 0.
        m_aDecimosextos[g] = orden.GetNum() > kLiga2BPuestoPlayOff ? orden[kLiga2BPuestoPlayOff] : 0;
    }
    m_aPlayOff1.SetSize(4);
    Liga2BEmparejar(m_aPlayOff1[0], m_aDecimosextos[0], m_aDecimosextos[1]);
    Liga2BEmparejar(m_aPlayOff1[1], m_aDecimosextos[2], m_aDecimosextos[3]);
    Liga2BEmparejar(m_aPlayOff1[2], m_aDecimosextos[1], m_aDecimosextos[0]);
    Liga2BEmparejar(m_aPlayOff1[3], m_aDecimosextos[3], m_aDecimosextos[2]);
    m_bPlayOffFormado = true;
}

namespace {
void Liga2BJugarIda(CPartido& p, bool preparar)
{
    // A match already played is left alone, so going over the same date again cannot change its
    // result; an empty home place means there is no tie.
    if (p.m_bJugado || !p.m_nLocal)
        return;
    // The gate and the day's change bits belong to the preparing pass only; Jugar is called in
    // both passes and told which one it is.
    if (preparar) {
        p.CalcularTaquilla(kLiga2BValorPlayOff, -1, -1, -1);
        CContextoJuego::m_nCambiosDia |= kLiga2BBitsIda;
    }
    p.Jugar(true, preparar, 3);
}

void Liga2BJugarVuelta(CPartido& p, const CPartido& ida, bool preparar)
{
    if (p.m_bJugado || !p.m_nLocal)
        return;
    if (preparar) {
        p.CalcularTaquilla(kLiga2BValorPlayOff, -1, -1, -1);
        // The second leg is linked to the first before Jugar, since the tie is decided over both
        // matches.
        CCompeticion::PrepararVuelta(p, ida);
        CContextoJuego::m_nCambiosDia |= kLiga2BBitsVuelta;
    }
    p.Jugar(true, preparar, 3);
}
}  // namespace

// Plays the k-th play-off date: 0 and 1 are the two legs of the first round, 2 and 3 those of the
// tie between its losers. Only the playing pass moves clubs on.
void CLiga2B::JugarPlayOff(int k, bool preparar)
{
    const int m = m_aPlayOff1.GetNum();
    switch (k) {
    case 0:
        for (int i = 0; i < m / 2; ++i)
            Liga2BJugarIda(m_aPlayOff1[i], preparar);
        break;
    case 1: {
        bool jugados = true;
        for (int i = m / 2; i < m; ++i) {
            // With four matches, i = 2 is the return of match 0 and i = 3 that of match 1.
            Liga2BJugarVuelta(m_aPlayOff1[i], m_aPlayOff1[i - m / 2], preparar);
            jugados = jugados && m_aPlayOff1[i].m_bJugado;
        }
        // The second round is paired only when both returns have been played, since a loser read
        // earlier would be meaningless. The two losers meet, each at home once.
        if (!preparar && jugados && m == 4 && m_aPlayOff2.GetNum() == 2) {
            const uint16_t a = Liga2BPerdedor(m_aPlayOff1[2]);
            const uint16_t b = Liga2BPerdedor(m_aPlayOff1[3]);
            Liga2BEmparejar(m_aPlayOff2[0], a, b);
            Liga2BEmparejar(m_aPlayOff2[1], b, a);
        }
        break;
    }
    case 2:
        if (m_aPlayOff2.GetNum() == 2)
            Liga2BJugarIda(m_aPlayOff2[0], preparar);
        break;
    case 3:
        if (m_aPlayOff2.GetNum() != 2)
            break;
        Liga2BJugarVuelta(m_aPlayOff2[1], m_aPlayOff2[0], preparar);
        // The loser of the second tie becomes the first relegated club. This entry stops further
        // play-off days and opens the way to DescensosFinales.
        if (!preparar && m_aPlayOff2[1].m_bJugado && m_aDescendidos.IsEmpty())
            m_aDescendidos.Anadir(Liga2BPerdedor(m_aPlayOff2[1]));
        break;
    default:
        break;
    }
}

void CLiga2B::DecidirAscendidos()
{
    auto* primera = dynamic_cast<CLiga1*>(Entorno::Competicion(IdComp::kLiga1));
    auto* segunda = dynamic_cast<CLiga2*>(Entorno::Competicion(IdComp::kLiga2));
    if (!primera || !segunda)
        return;
    // Two clubs go down from the first division directly and up to two more through the promotion
    // tie; an unused place stays 0 and is skipped below.
    uint16_t bajanPrimera[4] = {primera->GetDescensoDirecto(0), primera->GetDescensoDirecto(1), 0, 0};
    primera->GetDescensoPromocion(bajanPrimera[2], bajanPrimera[3]);
    uint16_t subenSegunda[4] = {};
    segunda->GetAscendidosPlazas(subenSegunda[0], subenSegunda[1]);
    segunda->GetAscendidosPromocion(subenSegunda[2], subenSegunda[3]);
    // A candidate is refused if an affiliated club will be in the second division next season or
    // is leaving it downwards: one coming down from the first, or one of the second that is not
    // going up. If the parent club is itself promoted from the second, that tie does not stop its
    // reserve side.
    auto rechazado = [&](uint16_t candidato) {
        for (uint16_t t : bajanPrimera)
            if (t && Entorno::SonAfiliados(t, candidato))
                return true;
        for (int i = 0; i < segunda->GetNumEquipos(); ++i) {
            const uint16_t t = segunda->GetEquipo(i);
            bool sube = false;
            for (uint16_t s : subenSegunda)
                sube = sube || (s && s == t);
            if (t && !sube && Entorno::SonAfiliados(t, candidato))
                return true;
        }
        return false;
    };
    for (int p = 0; p < m_nGruposAscenso; ++p)
        m_aAscendidos[p] = ElegirAscendido(p, rechazado);
}

// Completes the relegated list group by group: first the sides affiliated with a club that leaves
// the second division downwards, then the bottom clubs until the group has given four.
void CLiga2B::DescensosFinales()
{
    auto* segunda = dynamic_cast<CLiga2*>(Entorno::Competicion(IdComp::kLiga2));
    if (!segunda)
        return;
    uint16_t bajan[4] = {};
    segunda->GetDescendidosPlazas(bajan[0], bajan[1], bajan[2], bajan[3]);
    for (int g = 0; g < kNumGrupos; ++g) {
        const CLista<uint16_t>& orden = Grupo(g)->Orden();
        // Started afresh for each group because it counts towards that group's four places, while
        // m_aDescendidos gathers all groups.
        CLista<uint16_t> forzados;
        for (uint16_t r : bajan) {
            if (!r)
                continue;
            for (uint16_t t : orden) {
                // A club already down is not added again, and if it is the play-off loser it does
                // not use up one of the group's four places either.
                if (!Entorno::SonAfiliados(r, t) || Liga2BContiene(forzados, t) || Liga2BContiene(m_aDescendidos, t))
                    continue;
                if (CContextoJuego::m_bMostrarPartidos) {
                    char texto[512];
                    const CArgTexto args[] = {Entorno::NombreDeEquipo(t), Entorno::NombreDeEquipo(r)};
                    ComponerTexto(texto, sizeof texto, tx_comp_es::TEXTO_EQCPUDESC, args);
                    PantallasComp::MensajePersonaje(Entorno::NombreDeEquipo(t), texto);
                }
                forzados.Anadir(t);
                m_aDescendidos.Anadir(t);
            }
        }
        // The bottom clubs fill up to four; the play-off loser is down already and not counted.
        int bajados = forzados.GetNum();
        // Walks up from the last place. One forced side leaves three places for the bottom clubs,
        // and four or more leave none. With nobody forced, a group whose 16th lost the play-off
        // sends down that club and places 17 to 20, five in all.
        for (int i = orden.GetNum() - 1; i >= 0 && bajados < kDescensosGrupo; --i) {
            const uint16_t t = orden[i];
            // Clubs passed over here do not count, so the walk continues to the next club above
            // them.
            if (Liga2BContiene(forzados, t) || Liga2BContiene(m_aDescendidos, t) || EsAscendido(t))
                continue;
            m_aDescendidos.Anadir(t);
            ++bajados;
        }
    }
}

// ---- Names and texts ----

char* CLiga2B::GetNombreGrupo(int grupo, char* buffer, int tam)
{
    const char* const nombres[kNumGrupos] = {tx_comp::TX_LIGA2B_I_NAME, tx_comp::TX_LIGA2B_II_NAME,
                                             tx_comp::TX_LIGA2B_III_NAME, tx_comp::TX_LIGA2B_IV_NAME};
    if (grupo < 0 || grupo >= kNumGrupos)
        return nullptr;
    return CopiarNombre(nombres[grupo], buffer, tam);
}

char* CLiga2B::DescribirFecha(int32_t grupo, const CNXDate& fecha, char* buffer, int tam)
{
    // The group is only checked for range: the dates and their texts are the same for all four.
    if (grupo < 0 || grupo >= kNumGrupos || !buffer || tam <= 0 || NumFechasLiga() == 0)
        return nullptr;
    // League and promotion dates are tried first, so they win if a play-off falls on the same day.
    if (char* texto = DescribirFechaLigaAscenso(fecha, buffer, tam))
        return texto;
    for (const CNXDate& d : m_aFechasPlayOff)
        if (d == fecha)
            return CopiarNombre(tx_comp::TX_PLAYOFFS, buffer, tam);
    return nullptr;
}

bool CLiga2B::BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam)
{
    // Club 0 would match the empty places of unformed ties.
    if (!equipo)
        return false;
    if (CCompeticionGrupos::BuscarPartido(pPartido, fecha, equipo, texto, tam))
        return true;
    if (!m_bAscensoFormado)
        return false;
    // The caption is copied first, so a failed copy leaves the caller's match pointer as it was. A
    // null text buffer just skips the caption.
    auto encontrado = [&](CPartido* p, const char* caption) {
        if (texto && tam > 0 && !CopiarNombre(caption, texto, tam))
            return false;
        pPartido = p;
        return true;
    };
    if (CPartido* partido = PartidoAscensoDe(fecha, equipo))
        return encontrado(partido, tx_comp::TX_ASCENSO);
    for (int k = 0; k < m_aFechasPlayOff.GetNum(); ++k) {
        if (m_aFechasPlayOff[k] != fecha)
            continue;
        // Dates 0 and 1 belong to the first round, 2 and 3 to the second; an even date uses the
        // first half of the list and an odd one the second half. For k = 1 that is entries 2 and
        // 3, for k = 3 entry 1.
        CArrayPartidos& lista = k < 2 ? m_aPlayOff1 : m_aPlayOff2;
        const int mitad = lista.GetNum() / 2;
        const int desde = (k % 2) * mitad;
        for (int i = desde; i < desde + mitad; ++i)
            if (lista[i].m_nLocal == equipo || lista[i].m_nVisitante == equipo)
                return encontrado(&lista[i], tx_comp::TX_DESCENSO);
    }
    return false;
}

// The groups and promotion groups, then the relegation play-offs, as BuscarPartido searches them.
bool CLiga2B::AlgunoTienePartido(const CNXDate& fecha, const CEquiposConsulta& equipos)
{
    if (CLigaGruposEsp::AlgunoTienePartido(fecha, equipos))
        return true;
    if (!m_bAscensoFormado)
        return false;
    for (int k = 0; k < m_aFechasPlayOff.GetNum(); ++k) {
        if (m_aFechasPlayOff[k] != fecha)
            continue;
        // The same choice of list and half as in BuscarPartido; both must change together or the
        // two would disagree about who plays.
        const CArrayPartidos& lista = k < 2 ? m_aPlayOff1 : m_aPlayOff2;
        const int mitad = lista.GetNum() / 2;
        const int desde = (k % 2) * mitad;
        for (int i = desde; i < desde + mitad; ++i)
            if (equipos.Contiene(lista[i].m_nLocal) || equipos.Contiene(lista[i].m_nVisitante))
                return true;
    }
    return false;
}

const char* CLiga2B::GetTextoLimitePlantilla()
{
    return tx_comp_es::TEXTO_ERROR_EXTRANJERO_2D_B;
}

const char* CLiga2B::GetTextoNivel(int nivel)
{
    // Levels are 0-based places in a full group of twenty, so 0 to 19 have a text and anything
    // else gives null.
    return nivel >= 0 && nivel < kEquiposGrupo ? CLigaEsp::TextoPosicion(nivel) : nullptr;
}

// ---- Update file and saved record ----

bool CLiga2B::LeerActualizacion()
{
    bool leido = false;
    // When the update file settles the matter, leido carries its outcome and the default season
    // below is not built.
    if (LeerFicheroActualizacion("LIG2B", leido))
        return leido;
    if (!m_bEquiposPuestos)
        return false;
    // The order counts: the season's dates come before the calendars, and the play-off dates are
    // derived from the last league date.
    PonerFechasTemporada();
    if (!GenerarCalendarios())
        return false;
    CalcularFechasPlayOff();
    return true;
}

bool CLiga2B::EscribirActualizacion()
{
    return EscribirActualizacionGrupos("LIG2B");
}

// One body serves saving and loading, so the order of the fields cannot drift apart. That order is
// the record's layout, and moving a line makes existing records unreadable.
template <class Paso>
void CLiga2B::Campos(Paso r)
{
    constexpr bool kLee = Paso::kLee;
    uint16_t n = m_nEquiposGrupo;
    r.Campo(n);
    if constexpr (kLee) {
        // The same limits as in PonerEquipos, applied before the count is used in any size.
        if (n == 0 || (n & 1) || n > kMaxEquiposRegistro)
            throw 1;
        // The arrays of that count must fit in what is left (each match record takes more than
        // a byte) before anything is resized.
        const int32_t jornadas = ::NumJornadas(n);
        // For 20 clubs and 38 rounds this is 4 * (120 + 380) + 152 = 2152 bytes. It is a lower
        // bound meant to reject absurd counts, not the record's exact length.
        const int32_t minimo = kNumGrupos * (6 * n + jornadas * (n / 2)) + 4 * jornadas;
        if (r.Flujo().GetSize() - r.Flujo().GetPosition() < minimo)
            throw 1;
        // From here the old groups are being replaced; the two checks above throw while the
        // division is still untouched.
        m_bEquiposPuestos = false;
        for (int g = 0; g < kNumGrupos; ++g)
            Grupo(g)->AjustarGrupo(n);
        m_nEquiposGrupo = n;
        m_aFechas.SetSize(jornadas);
        // The promotion and play-off lists are reset for the new size before their fields are read
        // over them.
        PrepararAscenso();
        PrepararListas();
    }
    CamposLiga(r);
    CamposAscenso(r, kJornadasAscenso, kPartidosJornadaAscenso);
    r.BanderaUno(m_bPlayOffFormado);
    // Each list is read and written with its largest permitted count, which holds a damaged record
    // to the sizes the play-off code works with.
    r.ListaHasta(m_aDecimosextos, kNumGrupos);
    r.ListaHasta(m_aPlayOff1, 4);
    r.ListaHasta(m_aPlayOff2, 2);
    r.ListaHasta(m_aFechasPlayOff, kFechasPlayOff);
    r.ListaHasta(m_aDescendidos, kLiga2BMaxDescendidos);
}

void CLiga2B::CamposTrasCabecera(CEscrituraCompeticion r) { Campos(r); }
void CLiga2B::CamposTrasCabecera(CLecturaCompeticion r) { Campos(r); }

bool CLiga2B::Guardar(CNXOutputStream& f)
{
    // Without the clubs flag, a first group that already holds data is still enough to save; with
    // neither there is nothing to write.
    if (!m_bEquiposPuestos && (!Grupo(0) || !Grupo(0)->HayDatos()))
        return false;
    if (NumFechasLiga() == 0)
        return false;
    return GuardarDivision(f, kEtiqueta);
}

bool CLiga2B::Cargar(CNXInputStream& f)
{
    return CargarDivision(f, kEtiqueta);
}

// ---- Season change ----

bool CLiga2B::CambioTemporada(int32_t, bool bPrimeraPasada, void** ppTraspaso)
{
    // First half of the hand-over: fills the record from the finished season's results and changes
    // nothing in this division. It has to read the neighbouring divisions while their promoted and
    // relegated clubs are still known.
    const auto dar = [&](CCambioLiga2B& r) {
        CCompeticion* segunda = Entorno::Competicion(IdComp::kLiga2);
        CCompeticion* tercera = Entorno::Competicion(IdComp::kLiga3A);
        // The record has room for exactly twenty clubs a group, so a division of another size
        // cannot be handed over.
        if (!segunda || !tercera || m_nEquiposGrupo != kEquiposGrupo || !m_bEquiposPuestos)
            return false;
        OrdenFinalGrupos(r.m_anGrupos);
        // The promoted clubs make room for the ones the division above sends down; the
        // relegated ones for the clubs promoted from the division below.
        CListaIdsEquipo suben, bajanArriba, bajan, subenAbajo;
        GetAscendidos(suben);
        segunda->GetDescendidos(bajanArriba);
        GetDescendidos(bajan);
        tercera->GetAscendidos(subenAbajo);
        IntercambiarEnGrupos(r.m_anGrupos, suben, bajanArriba, kLiga2BMaxDescendidos);
        IntercambiarEnGrupos(r.m_anGrupos, bajan, subenAbajo, kLiga2BMaxDescendidos);
        return true;
    };
    // Second half: clears the old season and builds the new one from the record. The results that
    // the first half reads are gone after this.
    const auto tomar = [&](CCambioLiga2B& r) {
        LiberarTemporada();
        // Cleared by hand because PonerEquipos leaves lists of the right size alone.
        m_aDescendidos.RemoveAll();
        m_bPlayOffFormado = false;
        m_nNumeroFichero = 0;
        const bool hecho =
            PonerEquipos(kEquiposGrupo, r.m_anGrupos[0], r.m_anGrupos[1], r.m_anGrupos[2], r.m_anGrupos[3]);
        if (hecho) {
            // Needed even after PonerEquipos succeeds: with four matches still in the first
            // play-off list it skips this step, and last season's ties would remain.
            PrepararListas();
            PonerFechasTemporada();
            GenerarCalendarios();
            CalcularFechasPlayOff();
        }
        return hecho;
    };
    return FinTemporada::DosPasadas<CCambioLiga2B>(bPrimeraPasada, ppTraspaso, dar, tomar);
}
