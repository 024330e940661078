// The world simulator's league: set-up, calendar on the Wednesday table, the day's matches, the
// standings over the played matches, the record and the update file.
#include <cstring>
#include <cstdio>
#include <new>
#include <utility>

#include "competitions/actualizacion.h"
#include "competitions/calendario.h"
#include "competitions/clasificacion.h"
#include "competitions/enlacepantallascomp.h"
#include "competitions/entorno.h"
#include "competitions/espana/valoresliga.h"
#include "competitions/listaids.h"
#include "competitions/miembroscomunes.h"
#include "competitions/mundial/simumundi.h"
#include "competitions/registrocampos.h"
#include "core/contexto.h"
#include "core/flujomemoria.h"
#include "core/jugador.h"
#include "core/registroflujo.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/lectorbinario.h"
#include "platform/win/cadenas.h"
#include "texts/tx_comp.h"

namespace {

// The matchday dates, all Wednesdays, from 30 August 2000 to 20 June 2001.
constexpr int kSimuLigaFechas[CSimuMundiLiga::kNumFechasTabla][3] = {
    {30, 8, 2000}, {13, 9, 2000}, {20, 9, 2000}, {27, 9, 2000}, {4, 10, 2000},  {18, 10, 2000}, {25, 10, 2000},
    {1, 11, 2000}, {8, 11, 2000}, {15, 11, 2000}, {22, 11, 2000}, {29, 11, 2000}, {6, 12, 2000}, {13, 12, 2000},
    {20, 12, 2000}, {3, 1, 2001}, {10, 1, 2001}, {17, 1, 2001}, {24, 1, 2001}, {31, 1, 2001}, {7, 2, 2001},
    {14, 2, 2001}, {21, 2, 2001}, {28, 2, 2001}, {7, 3, 2001}, {14, 3, 2001}, {21, 3, 2001}, {4, 4, 2001},
    {11, 4, 2001}, {18, 4, 2001}, {25, 4, 2001}, {2, 5, 2001}, {9, 5, 2001}, {16, 5, 2001}, {23, 5, 2001},
    {30, 5, 2001}, {13, 6, 2001}, {20, 6, 2001}};

constexpr uint32_t kSimuLigaBits = 0x50;
// The count of possible tie-break numbers, 0 to 10000, and not the highest of them.
constexpr int kSimuLigaRangoDesempate = 10001;
// Bookings already counted when the suspending one arrives, so the ban falls on the fifth.
constexpr int kSimuLigaCicloAmonestaciones = 4;

// Throws 1 unless `f` still holds `antes` bytes and after them a calendar of that size: its two
// counts, every match at its smallest (no events, incidents or statistics), every date, the
// champion and the runner-up. The record is checked so before the league is sized for the count it
// read: a damaged count is no reason to make thousands of matches for bytes that are not there.
void ComprobarCalendarioCabe(const CNXInputStream& f, int jornadas, int porJornada, int64_t antes)
{
    // An empty match saved to memory gives the smallest size of a match record, so this check
    // follows the match format without a constant to keep in step.
    CFlujoMemoria minimo;
    CPartido().Guardar(minimo);
    const int64_t kBytesFecha = 4;
    const int64_t partidos = static_cast<int64_t>(jornadas) * porJornada;
    // For 19 matchdays of 10 matches and 160 bytes before them: 160 + 4 for the two counts + 190 *
    // (smallest match + 4) + 4 for champion and runner-up. The sum is made in 64 bits. It is a
    // lower bound: matches with events take more, so passing it does not replace the checks made
    // while reading.
    const int64_t bytes = antes + 4 + partidos * (static_cast<int64_t>(minimo.Bytes().size()) + kBytesFecha) + 4;
    if (static_cast<int64_t>(f.GetSize()) - f.GetPosition() < bytes)
        throw 1;
}

}  // namespace

CSimuMundiLiga::CSimuMundiLiga() : CSimuMundiBase(kId)
{
    Inicializar(0);
}

CSimuMundiLiga::~CSimuMundiLiga()
{
    ReservarDatos(true);
}

// Resets the numbers and flags alone; the lists keep their contents until ReservarDatos releases
// them.
void CSimuMundiLiga::Inicializar(uint16_t numeroFichero)
{
    m_nNumeroFichero = numeroFichero;
    m_nEquipos = 0;
    m_nJornadas = 0;
    m_nPorJornada = 0;
    m_bListo = 0;
    m_bUnaVuelta = 0;
    m_nCampeon = 0;
    m_nSubcampeon = 0;
    m_nJornadaActual = 0;
}

// Sizes everything from m_nEquipos and m_bUnaVuelta, which must therefore be set before the call;
// it changes neither of them. The old contents are dropped on every path, and the ready flag with
// them, because new places hold no teams yet. Configurar raises the flag again once they are
// filled.
bool CSimuMundiLiga::ReservarDatos(bool liberar)
{
    for (CLista<uint16_t>* l : {&m_aEquipos, &m_aAlfabetico, &m_aDesempate, &m_aReservado, &m_aOrden})
        l->RemoveAll();
    m_aPartidos.RemoveAll();
    m_aFechas.RemoveAll();
    m_bListo = 0;
    if (liberar) {
        m_nJornadas = m_nPorJornada = 0;
        return true;
    }
    if (m_nEquipos < 2 || m_nEquipos > kMaxEquipos) {
        m_nJornadas = m_nPorJornada = 0;
        return false;
    }
    m_nJornadas = NumJornadas(m_nEquipos);
    // NumJornadas counts home and away: 38 matchdays become 19 when each pair meets once.
    if (m_bUnaVuelta)
        m_nJornadas /= 2;
    m_nPorJornada = PartidosPorJornada(m_nEquipos);
    for (CLista<uint16_t>* l : {&m_aEquipos, &m_aAlfabetico, &m_aDesempate, &m_aReservado, &m_aOrden}) {
        PonerPlazasVacias(*l, m_nEquipos);
    }
    // Matches and dates share one index, matchday * matches per matchday + match, so both lists
    // must keep the same size.
    m_aPartidos.SetSize(m_nJornadas * m_nPorJornada);
    m_aFechas.SetSize(m_nJornadas * m_nPorJornada);
    for (CNXDate& d : m_aFechas)
        d.Clear();
    return true;
}

// Takes over the choice in dependent steps: the counts, the sizing, the teams, the tie-break
// numbers, the alphabetical list and the first standings. It makes no fixtures; those come from
// ConstruirCalendario or from a record.
bool CSimuMundiLiga::Configurar(int nEquipos, const uint16_t* ids, bool unaVuelta)
{
    // Tested before any field is written, so a refused choice leaves an earlier set-up in place.
    if (!ids || nEquipos < 2 || nEquipos > kMaxEquipos)
        return false;
    m_nEquipos = static_cast<uint16_t>(nEquipos);
    m_bUnaVuelta = unaVuelta ? 1 : 0;
    m_nCampeon = m_nSubcampeon = 0;
    m_nJornadaActual = 0;
    if (!ReservarDatos(false)) {
        ReservarDatos(true);
        m_nEquipos = 0;
        return false;
    }
    for (int i = 0; i < nEquipos; ++i)
        m_aEquipos[i] = ids[i];
    // A distinct random number per team settles the last tie of the standings.
    for (int i = 0; i < nEquipos; ++i) {
        bool repetido = true;
        while (repetido) {
            // The number is stored first and then compared with the entries before it only, never
            // with itself. At most 64 teams draw from 10001 numbers, so a free one is always left.
            m_aDesempate[i] = static_cast<uint16_t>(Entorno::Rand() * kSimuLigaRangoDesempate / 32768);
            repetido = false;
            for (int k = 0; k < i && !repetido; ++k)
                repetido = m_aDesempate[k] == m_aDesempate[i];
        }
    }
    // The alphabetical list: upper-case names, each inserted by binary search after its equals.
    struct CNombreSimuLiga {
        uint16_t id;
        char nombre[256];
    };
    CLista<CNombreSimuLiga> nombres;
    for (int i = 0; i < nEquipos; ++i) {
        // The name starts as all zeros and at most 255 bytes are copied into it, so a longer name
        // is cut and still ends in a terminator.
        CNombreSimuLiga e{m_aEquipos[i], {}};
        const char* n = Entorno::NombreDeEquipo(m_aEquipos[i]);
        std::strncpy(e.nombre, n ? n : "", sizeof e.nombre - 1);
        CharUpperA(e.nombre);
        int bajo = 0, alto = nombres.GetNum();
        while (bajo < alto) {
            const int medio = (bajo + alto) / 2;
            // Going right on equality keeps teams of the same name in set-up order. Inserting B
            // into A, B, B: the middle is 1, then 2, both answer "not after", and B lands at place
            // 3.
            if (lstrcmpA(nombres[medio].nombre, e.nombre) <= 0)
                bajo = medio + 1;
            else
                alto = medio;
        }
        nombres.Insert(bajo, e);
    }
    for (int i = 0; i < nEquipos; ++i)
        m_aAlfabetico[i] = nombres[i].id;
    // Until a matchday has been completed the standings are simply the set-up order.
    m_aOrden = m_aEquipos;
    // Raised last, when every list is filled, since ConstruirCalendario trusts this flag before it
    // reads the teams.
    m_bListo = 1;
    return true;
}

// Fills the match places made by ReservarDatos and then dates them. An odd number of teams gets no
// calendar although the league itself is ready. A false answer from the generator leaves the dates
// untouched.
bool CSimuMundiLiga::ConstruirCalendario()
{
    if (!m_bListo || m_nEquipos % 2 != 0 || m_nPorJornada <= 0)
        return false;
    const int k = m_nPorJornada;
    CLista<uint16_t> parejas(m_nEquipos);
    for (int i = 0; i < m_nEquipos; ++i)
        parejas[i] = m_aEquipos[i];
    m_aOrden = m_aEquipos;
    // The calendar routine lays out both halves; with one round the second half goes to a scratch.
    const int total = NumJornadas(m_nEquipos);
    // With home and away the scratch is empty, because the total equals the league's own
    // matchdays. With 19 of 38 matchdays kept and 10 matches in each, it holds the other 190.
    CLista<CPartido> mitad(m_bUnaVuelta ? (total - m_nJornadas) * k : 0);
    CLista<CPartido*> jornadas(total);
    // Each entry points to the first match of its matchday. With 19 kept, matchday 18 starts at
    // m_aPartidos[180] and matchday 20 at mitad[10]. Neither list may be resized until the
    // generator has finished.
    for (int j = 0; j < total; ++j)
        jornadas[j] = j < m_nJornadas ? &m_aPartidos[j * k] : &mitad[(j - m_nJornadas) * k];
    if (!GenerarCalendario(m_nEquipos, parejas.GetDatos(), jornadas.GetDatos(), nullptr, m_bUnaVuelta != 0))
        return false;
    for (int j = 0; j < m_nJornadas; ++j)
        for (int i = 0; i < k; ++i) {
            CNXDate& d = m_aFechas[j * k + i];
            // The table ends after 38 matchdays; later ones get the zero date, which also keeps
            // the index inside the table.
            if (j < kNumFechasTabla)
                d = CNXDate(kSimuLigaFechas[j][0], kSimuLigaFechas[j][1], kSimuLigaFechas[j][2]);
            else
                d.Clear();
        }
    return true;
}

CPartido* CSimuMundiLiga::Partido(int jornada, int i)
{
    if (jornada < 0 || jornada >= m_nJornadas || i < 0 || i >= m_nPorJornada)
        return nullptr;
    return &m_aPartidos[jornada * m_nPorJornada + i];
}

// ---- The day ----

bool CSimuMundiLiga::ProcesarFecha(const CNXDate& fecha, bool preparar)
{
    // Becomes true when at least one match of the date was prepared or played. A match already
    // played does not count, so going over a finished date again answers false.
    bool alguno = false;
    const int k = m_nPorJornada;
    for (int j = 0; j < m_nJornadas; ++j)
        for (int i = 0; i < k; ++i) {
            CPartido& p = m_aPartidos[j * k + i];
            // A match without teams belongs to no calendar (an odd count gets none).
            if (!(m_aFechas[j * k + i] == fecha) || p.m_bJugado || p.m_nLocal == 0)
                continue;
            if (preparar) {
                const int m = JornadaDeFecha(fecha), n = m_nJornadas;
                // Interest grows towards the end of the league. With 38 matchdays 2 * n / 3 is 25:
                // matchdays 0 to 24 give 75, 25 to 36 give 85, and the last, 37, gives 95.
                const int interes = m < 2 * n / 3 ? 75 : (m < n - 1 ? 85 : 95);
                p.CalcularTaquilla(interes, -1, -1, -1);
                CContextoJuego::m_nCambiosDia |= kSimuLigaBits;
            } else {
                // Stored before the match is played, and one above the index, so 0 is left to mean
                // that no matchday has started.
                m_nJornadaActual = j + 1;
            }
            JugarPartidoSimu(p, preparar);
            alguno = true;
            // The standings wait for the last match of the matchday, in the play pass only; before
            // that some teams would have played one match fewer than the others.
            if (preparar || i != k - 1)
                continue;
            ClasificacionEnJornada(m_aOrden, j);
            // Champion and runner-up are read from the standings just ordered, so this must follow
            // the call above. Both are stored before the screen is shown.
            if (j == m_nJornadas - 1 && m_aOrden.GetNum() >= 2) {
                m_nCampeon = m_aOrden[0];
                m_nSubcampeon = m_aOrden[1];
                PantallasComp::MostrarPantallaCompeticion(IdActual(), m_nCampeon);
            }
        }
    return alguno;
}

// ---- Standings ----

CNXDate CSimuMundiLiga::FechaDeJornada(int jornada) const
{
    return Jornadas().FinDeJornada(jornada);
}

int CSimuMundiLiga::JornadaDeFecha(const CNXDate& fecha) const
{
    return Jornadas().JornadaDeFecha(fecha);
}

int CSimuMundiLiga::UltimaJornadaJugada() const
{
    return Jornadas().UltimaJornadaJugada();
}

// Builds the table anew from the matches on each call and keeps no running totals. `lista` first
// takes the set-up order, which gives Ordenar a place for every team and is the answer itself when
// no match qualifies.
void CSimuMundiLiga::ClasificacionEnFecha(CLista<uint16_t>& lista, const CNXDate& fecha)
{
    lista = m_aEquipos;
    CLista<CPartido*> jugados;
    for (CPartido& p : m_aPartidos) {
        // The match's position in its list, found by pointer difference, is also the index of its
        // date.
        const CNXDate& d = m_aFechas[static_cast<int>(&p - m_aPartidos.GetDatos())];
        // The bound is strict: a match dated on `fecha` itself is left out, so callers must pass a
        // date later than the last match they want counted.
        if (p.m_bJugado && d < fecha)
            jugados.Anadir(&p);
    }
    if (jugados.IsEmpty() || m_nEquipos == 0)
        return;
    CClasificacion tabla(m_nEquipos, static_cast<uint16_t>(jugados.GetNum()));
    tabla.SetDatos(m_aEquipos.GetDatos(), m_aDesempate.GetDatos(), jugados.GetDatos());
    tabla.Ordenar(lista.GetDatos());
}

// Fills the standings after the matchday asked for or the last played one, whichever comes first,
// but answers the last played one. Asked for 10 when 6 is the last played, it orders the teams
// after 6 and returns 6.
int CSimuMundiLiga::ClasificacionEnJornada(CLista<uint16_t>& lista, int jornada)
{
    const int ultima = UltimaJornadaJugada();
    const int b = jornada < ultima ? jornada : ultima;
    lista = m_aEquipos;
    // With nothing played the last matchday is -1, which has no date; the list then keeps the
    // set-up order.
    if (b != -1)
        ClasificacionEnFecha(lista, FechaDeJornada(b));
    return ultima;
}

int CSimuMundiLiga::PuntosEnJornada(uint32_t equipo, int jornada)
{
    const int ultima = UltimaJornadaJugada();
    if (!EsParticipante(equipo) || ultima < 0)
        return 0;
    // Two limits apply, the calendar and the matches played: with 38 matchdays and 12 as the last
    // played, a request for 50 becomes 37 and then 12.
    int j = JornadaAcotada(jornada);
    if (j > ultima)
        j = ultima;
    // The same bound and the same strict comparison as in the standings, so a team's points agree
    // with its place for that matchday.
    const CNXDate limite = FechaDeJornada(j);
    CLista<CPartido*> jugados;
    for (int i = 0; i < m_aPartidos.GetNum(); ++i)
        if (m_aPartidos[i].m_bJugado && m_aFechas[i] < limite)
            jugados.Anadir(&m_aPartidos[i]);
    if (jugados.IsEmpty())
        return 0;
    CClasificacion tabla(m_nEquipos, static_cast<uint16_t>(jugados.GetNum()));
    tabla.SetDatos(m_aEquipos.GetDatos(), m_aDesempate.GetDatos(), jugados.GetDatos());
    return tabla.Puntos(equipo);
}

int CSimuMundiLiga::JornadaAcotada(int jornada) const
{
    // The upper limit goes first: without matchdays it gives -1, which the last line lifts to 0.
    // The result is then no valid index, so code that reads matches with it has to check for an
    // empty calendar itself.
    if (jornada >= m_nJornadas)
        jornada = m_nJornadas - 1;
    return jornada < 0 ? 0 : jornada;
}

// ---- Record and update file ----

template <class Paso>
void CSimuMundiLiga::CamposRegistro(Paso r)
{
    constexpr bool kLee = Paso::kLee;
    r.Etiqueta(kEtiqueta, kLetrasEtiqueta);
    // Read, the ready flag is passed over: the set-up below makes the league ready.
    uint8_t listo = m_bListo;
    r.Bandera(listo);
    // Read into a local, because the league should take the flag only through Configurar, together
    // with the teams.
    bool unaVuelta = m_bUnaVuelta;
    r.BanderaUno(unaVuelta);
    uint16_t n = m_nEquipos;
    r.Campo(n);
    if constexpr (kLee)
        if (n < 2 || n > kMaxEquipos)
            throw 1;
    // Read, the entrants go to the set-up, which sizes the other lists and the calendar.
    CLista<uint16_t> leidos;
    // Saving walks the league's own teams; loading walks the temporary list, sized from the count
    // just checked.
    CLista<uint16_t>& ids = kLee ? leidos : m_aEquipos;
    if constexpr (kLee)
        leidos.SetSize(n);
    for (uint16_t& t : ids)
        r.Campo(t);
    if constexpr (kLee) {
        // The four lists and the calendar must be in the record before the league is sized for
        // them.
        const int jornadas = NumJornadas(n) / (unaVuelta ? 2 : 1);
        // The entrants have already been read, so only the four lists after them are added: 4
        // lists * 2 bytes * 20 teams make 160 bytes.
        ComprobarCalendarioCabe(r.Flujo(), jornadas, PartidosPorJornada(n), 4 * 2 * static_cast<int64_t>(n));
        if (!Configurar(n, leidos.GetDatos(), unaVuelta))
            throw 1;
    }
    // On loading, Configurar has just drawn new tie-break numbers and sorted the names; the stored
    // values now replace them, so the restored league settles ties as it did when saved.
    for (CLista<uint16_t>* l : {&m_aAlfabetico, &m_aDesempate, &m_aReservado, &m_aOrden})
        for (uint16_t& t : *l)
            r.Campo(t);
    // Read, the stored sizes must be those of the set-up just made.
    r.CalendarioLiga(m_nJornadas, m_nPorJornada, m_aPartidos, m_aFechas, m_nCampeon, m_nSubcampeon);
}

bool CSimuMundiLiga::Guardar(CNXOutputStream& f)
{
    return IntentarRegistro(f, [&] { CamposRegistro(CEscrituraCompeticion(f)); });
}

bool CSimuMundiLiga::CargarRegistro(CNXInputStream& f)
{
    return IntentarRegistro(f, [&] { CamposRegistro(CLecturaCompeticion(f)); });
}

bool CSimuMundiLiga::Cargar(CNXInputStream& f)
{
    // Read into a fresh league: a refused record leaves this one as it was.
    CSimuMundiLiga leida;
    if (!leida.CargarRegistro(f))
        return false;
    // The exchange below swaps the file number as well, and the fresh league holds 0; copied here
    // first, this league's own number survives the load.
    leida.m_nNumeroFichero = m_nNumeroFichero;
    Intercambiar(leida);
    return true;
}

// Loading relies on this list being complete: a field added to the class and its record but not
// here would be read and then lost with the temporary league.
void CSimuMundiLiga::Intercambiar(CSimuMundiLiga& otra)
{
    std::swap(m_nNumeroFichero, otra.m_nNumeroFichero);
    std::swap(m_bListo, otra.m_bListo);
    std::swap(m_bUnaVuelta, otra.m_bUnaVuelta);
    std::swap(m_nEquipos, otra.m_nEquipos);
    std::swap(m_aEquipos, otra.m_aEquipos);
    std::swap(m_aAlfabetico, otra.m_aAlfabetico);
    std::swap(m_aDesempate, otra.m_aDesempate);
    std::swap(m_aReservado, otra.m_aReservado);
    std::swap(m_aOrden, otra.m_aOrden);
    std::swap(m_nJornadas, otra.m_nJornadas);
    std::swap(m_nPorJornada, otra.m_nPorJornada);
    std::swap(m_aPartidos, otra.m_aPartidos);
    std::swap(m_aFechas, otra.m_aFechas);
    std::swap(m_nCampeon, otra.m_nCampeon);
    std::swap(m_nSubcampeon, otra.m_nSubcampeon);
    std::swap(m_nJornadaActual, otra.m_nJornadaActual);
}

bool CSimuMundiLiga::LeerActualizacion()
{
    char ruta[260];
    // Without a path for this file number there is nothing to read, and the calendar is built from
    // the set-up. Otherwise the reader receives both ways, loading the record and building the
    // calendar.
    if (!RutaActualizacion(kPrefijo, m_nNumeroFichero, ruta, sizeof ruta))
        return ConstruirCalendario();
    return LeerFicheroActualizacion(
        ruta, [this](CNXReadBinaryFile& f) { return Cargar(f); }, [this] { return ConstruirCalendario(); });
}

bool CSimuMundiLiga::EscribirActualizacion()
{
    // The leading :: picks the free function; the plain name would find this method, which takes
    // no arguments.
    if (!::EscribirActualizacion(*this, kPrefijo, m_nNumeroFichero))
        return false;
    // The league's data are released only after a successful write; a failed one leaves them in
    // memory.
    return ReservarDatos(true);
}

// ---- Answers ----

const CDescriptorCompeticion& CSimuMundiLiga::GetDescriptor() const
{
    static constexpr CDescriptorCompeticion kDescriptorSimuLiga(0xFFFF, 0xFFFF, 0xFFFF, 0, 1, 0);
    return kDescriptorSimuLiga;
}

// Gives a text only for a date that stands in the calendar, and only with a buffer to hold it.
char* CSimuMundiLiga::DescribirFecha(int32_t, const CNXDate& fecha, char* buffer, int tam)
{
    bool hay = false;
    for (const CNXDate& d : m_aFechas)
        hay = hay || d == fecha;
    if (!hay || !buffer || tam <= 0)
        return nullptr;
    char texto[256];
    // The caption is used as a format with one unsigned number; the + 1 makes the zero-based
    // matchday 0 read as 1.
    std::snprintf(texto, sizeof texto, tx_comp::TX_JORN ? tx_comp::TX_JORN : "%u",
                  static_cast<unsigned>(JornadaDeFecha(fecha) + 1));
    return CopiarNombre(texto, buffer, tam);
}

bool CSimuMundiLiga::BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam)
{
    for (int i = 0; equipo && i < m_aPartidos.GetNum(); ++i) {
        CPartido& p = m_aPartidos[i];
        if (!(m_aFechas[i] == fecha) || (p.m_nLocal != equipo && p.m_nVisitante != equipo))
            continue;
        // The match is handed over only together with its text: without a buffer the answer is
        // false and the pointer null, even though the club plays that day. TienePartido answers
        // without one. When no match is found at all, the pointer stays as the caller left it.
        if (DescribirFecha(0, fecha, texto, tam)) {
            pPartido = &p;
            return true;
        }
        pPartido = nullptr;
        return false;
    }
    return false;
}

bool CSimuMundiLiga::TienePartido(const CNXDate& fecha, uint32_t equipo)
{
    for (int i = 0; equipo && i < m_aPartidos.GetNum(); ++i) {
        const CPartido& p = m_aPartidos[i];
        if (m_aFechas[i] == fecha && (p.m_nLocal == equipo || p.m_nVisitante == equipo))
            return true;
    }
    return false;
}

uint16_t CSimuMundiLiga::GetEquipo(int indice)
{
    // The index runs over the alphabetical list, so it says nothing about set-up order or
    // standings.
    return indice >= 0 && indice < m_aAlfabetico.GetNum() ? m_aAlfabetico[indice] : 0;
}

bool CSimuMundiLiga::EsParticipante(uint32_t equipo)
{
    // The range is tested before the cast to 16 bits; otherwise 0x10005 would be taken for team 5.
    return equipo && equipo <= 0xFFFF && m_aEquipos.Buscar(static_cast<uint16_t>(equipo)) >= 0;
}

const CNXDate* CSimuMundiLiga::GetFecha(int indice)
{
    // Also guards the division below: with no matches per matchday the number of dates is 0 and
    // every index is refused here.
    if (indice < 0 || indice >= GetNumFechas())
        return nullptr;
    return &m_aFechas[(indice / m_nPorJornada) * m_nPorJornada + indice % m_nPorJornada];
}

int CSimuMundiLiga::GetPosicion(uint32_t equipo)
{
    if (!EsParticipante(equipo))
        return -1;
    // Zero-based place in the stored standings, which move only when a matchday is completed; the
    // leader is 0, and -1 marks a club outside the league.
    return m_aOrden.Buscar(static_cast<uint16_t>(equipo));
}

int CSimuMundiLiga::GetPosicionEnJornada(uint32_t equipo, int jornada)
{
    if (!EsParticipante(equipo) || jornada < 0 || jornada >= m_nJornadas)
        return -1;
    // Ordered into a list of its own, so asking about a past matchday does not disturb the current
    // standings. A matchday not yet played gives the place after the last played one.
    CLista<uint16_t> orden;
    ClasificacionEnJornada(orden, jornada);
    return orden.Buscar(static_cast<uint16_t>(equipo));
}

CNXDate& CSimuMundiLiga::GetPrimeraFecha(CNXDate& fecha)
{
    fecha.Clear();
    // The first date is taken without comparison, because the cleared date in `fecha` is no
    // candidate for the earliest. An empty calendar answers that cleared date.
    for (int i = 0; i < m_aFechas.GetNum(); ++i)
        if (i == 0 || m_aFechas[i] < fecha)
            fecha = m_aFechas[i];
    return fecha;
}

CNXDate& CSimuMundiLiga::GetUltimaFecha(CNXDate& fecha)
{
    fecha.Clear();
    for (int i = 0; i < m_aFechas.GetNum(); ++i)
        if (i == 0 || fecha < m_aFechas[i])
            fecha = m_aFechas[i];
    return fecha;
}

const char* CSimuMundiLiga::GetTextoNivel(int nivel)
{
    return TextoPuesto(nivel, 20);
}

int CSimuMundiLiga::ValorResultado(int nivelLocal, int nivelVisitante, uint32_t equipo)
{
    return ValoresLigaEsp::ValorResultado(nivelLocal, nivelVisitante, equipo, CContextoJuego::m_pPartidoActual);
}

int CSimuMundiLiga::GetExpectativa(uint32_t equipo, int nivel)
{
    CNXDate primera;
    GetPrimeraFecha(primera);
    return ValoresLigaEsp::ConfianzaEnFecha(GetPosicion(equipo), nivel, primera, true);
}

int CSimuMundiLiga::GetPosicionGrupo(int grupo, uint32_t equipo)
{
    return grupo != 0 ? 0 : GetPosicion(equipo);
}

int CSimuMundiLiga::GetPosicionGrupoEnJornada(int grupo, uint32_t equipo, int jornada)
{
    // Checked here as well, so a matchday out of range answers 0 and not the -1 of
    // GetPosicionEnJornada.
    if (grupo != 0 || jornada < 0 || jornada >= m_nJornadas)
        return 0;
    return GetPosicionEnJornada(equipo, jornada);
}

void CSimuMundiLiga::GetEquiposGrupoLista(int grupo, CListaIdsEquipo& lista)
{
    // For another group the caller's list stays as it came; it is not emptied.
    if (grupo == 0)
        lista = m_aOrden;
}

void CSimuMundiLiga::GetOrdenEnJornada(int grupo, CListaIdsEquipo& lista, int jornada)
{
    if (grupo == 0)
        ClasificacionEnJornada(lista, jornada);
}

int CSimuMundiLiga::GetPuntosEnJornada(int, uint32_t equipo, int jornada)
{
    return PuntosEnJornada(equipo, jornada);
}

void CSimuMundiLiga::GetPartidosJornada(int, CListaPunterosPartido& lista, int jornada)
{
    lista.RemoveAll();
    // Needed before the clamp, which would turn any matchday into 0 and lead to a match that does
    // not exist.
    if (m_nJornadas <= 0)
        return;
    const int j = JornadaAcotada(jornada);
    // The pointers lead into the league's own list and hold until ReservarDatos, a new set-up or a
    // load replaces it.
    for (int i = 0; i < m_nPorJornada; ++i)
        lista.Anadir(&m_aPartidos[j * m_nPorJornada + i]);
}

CNXDate& CSimuMundiLiga::GetFechaJornada(int, CNXDate& fecha, int jornada)
{
    return fecha = FechaDeJornada(JornadaAcotada(jornada));
}

int CSimuMundiLiga::Estadistica(uint32_t equipo, int tipo)
{
    // Takes in all the matches played so far, with no date limit, unlike the standings of a
    // matchday.
    return MiembrosComunes::EstadisticaPartidos(m_aPartidos.GetDatos(), m_aPartidos.GetNum(), equipo, tipo);
}


void CSimuMundiLiga::AlAmonestar(CJugador* j)
{
    MiembrosComunes::AnotarAmonestacion(j, static_cast<uint32_t>(IdActual()));
}

void CSimuMundiLiga::AlExpulsar(CJugador* j) { MiembrosComunes::AnotarExpulsion(j, static_cast<uint32_t>(IdActual())); }
void CSimuMundiLiga::AlLesionar(CJugador* j) { MiembrosComunes::AnotarLesion(j, static_cast<uint32_t>(IdActual())); }

void CSimuMundiLiga::AlAmonestacionesPartido(CJugador* j, int amonestaciones, int32_t)
{
    // One booking in the match: the fifth of a cycle suspends the player and starts a new cycle.
    const uint32_t id = static_cast<uint32_t>(IdActual());
    // The sanction is left at its default, value 2. A match with two bookings does not touch the
    // count, so such a match neither brings the ban closer nor starts a new cycle.
    MiembrosComunes::AmonestacionEnCiclo(j, amonestaciones, id, kSimuLigaCicloAmonestaciones);
}

void CSimuMundiLiga::AnadirEstado(char* texto, int32_t, int32_t)
{
    // The matchday is 1-based here: of 38, matchday 37 is written as JORNADA and 38, no longer
    // below the total, as JORFIN.
    if (texto)
        MiembrosComunes::EstadoJornada(texto, m_nJornadaActual, m_nJornadas);
}

