// The world simulator's knock-out cup: set-up, the draw of each round, the ties in one or two
// legs, the winners into the next round, the record and the update file under the shared prefix.
#include <cstdio>
#include <utility>

#include "competitions/actualizacion.h"
#include "competitions/calendario.h"
#include "competitions/enlacepantallascomp.h"
#include "competitions/entorno.h"
#include "competitions/listaids.h"
#include "competitions/miembroscomunes.h"
#include "competitions/mundial/simumundi.h"
#include "competitions/registrocampos.h"
#include "core/contexto.h"
#include "core/jugador.h"
#include "core/registroflujo.h"
#include "platform/lienzo/excepcion.h"
#include "platform/win/cadenas.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_mundo.h"

namespace {

// First-leg and second-leg dates of each round (day, month; year 2000).
constexpr int kSimuRondasFechas[CSimuMundiRondas::kNumRondas][2][2] = {
    {{23, 1}, {25, 1}}, {{20, 2}, {22, 2}}, {{13, 3}, {15, 3}},
    {{10, 4}, {12, 4}}, {{27, 4}, {29, 4}}, {{29, 5}, {1, 6}}};

// Holds the addresses of the text pointers rather than the texts, so GetTextoNivel reads the
// pointer in force when it is called. The index is the place that GetPuestoActual gives: 0 for the
// champion, 3 for a team whose last round had 8 teams.
const char* const* const kSimuRondasObjetivos[] = {&tx_comp::TX_OBJ0,        &tx_comp::TX_OBJ1,
                                                   &tx_comp::TX_OBJ2,        &tx_comp::TX_OBJCUARTOS,
                                                   &tx_comp::TX_OBJOCTAVOS,  &tx_comp::TX_OBJDIECISEIS,
                                                   &tx_comp::TX_OBJTREINTAYDOS};

constexpr int kSimuRondasFlujoMenu = 20030;
constexpr int kSimuRondasFlujoSalir = 20027;

// Teams in round r, halved each round: 64 in round 0, 8 in round 3, 2 in round 5.
int EntrantesRonda(int r) { return 64 >> r; }

// The fase and first round as stored: (value + 1) mod 8, 0 = not started, 7 = finished.
uint8_t FaseGuardada(int fase) { return static_cast<uint8_t>((fase + 1) % 8); }
// Undoes FaseGuardada: round 2 is stored as 3 and (3 + 7) % 8 gives 2 again. A stored 0 comes back
// as 7 and a stored 7 as 6, both above the last round.
int FaseLeida(uint8_t b) { return (b + 7) % 8; }

}  // namespace

CSimuMundiRondas::CSimuMundiRondas() : CSimuMundiBase(kId)
{
    Inicializar(0);
}

CSimuMundiRondas::~CSimuMundiRondas()
{
    ReservarDatos(true);
}

// Clearing m_bListo keeps Sortear and ProcesarFecha from working on the rounds until Configurar or
// a load has filled them.
void CSimuMundiRondas::Inicializar(uint16_t numeroFichero)
{
    m_nNumeroFichero = numeroFichero;
    m_nFase = kFaseSinEmpezar;
    m_bListo = 0;
    m_nCampeon = m_nSubcampeon = 0;
}

// Empties the lists of every round. With liberar the entrants go too; without it they stay and the
// lists are rebuilt empty at full size. m_bSoloIda must already hold its final value, because it
// decides the number of matches.
bool CSimuMundiRondas::ReservarDatos(bool liberar)
{
    for (int r = 0; r < kNumRondas; ++r) {
        m_aEquipos[r].RemoveAll();
        m_aPartidos[r].RemoveAll();
        m_aIda[r].RemoveAll();
        m_aVuelta[r].RemoveAll();
    }
    if (liberar) {
        m_Entrantes.Vaciar();
        return true;
    }
    for (int r = 0; r < kNumRondas; ++r) {
        PonerPlazasVacias(m_aEquipos[r], EntrantesRonda(r));
        // With two legs the first half of the list holds the first legs and the second half the
        // returns in the same tie order. Round 3 has 4 ties and 8 matches, so match 5 is the
        // return of tie 1.
        m_aPartidos[r].SetSize(m_bSoloIda ? NumEliminatorias(r) : EntrantesRonda(r));
        m_aIda[r].SetSize(NumEliminatorias(r));
        m_aVuelta[r].SetSize(NumEliminatorias(r));
        for (CNXDate& d : m_aIda[r])
            d.Clear();
        for (CNXDate& d : m_aVuelta[r])
            d.Clear();
    }
    return true;
}

// Accepts just the sizes that EntrantesRonda yields, and the size picks the starting round: 16
// teams start in round 2. Another size or null ids frees the data and leaves the cup not ready.
bool CSimuMundiRondas::Configurar(int nEquipos, const uint16_t* ids, bool soloIda)
{
    int primera = -1;
    for (int r = 0; r < kNumRondas; ++r)
        if (nEquipos == EntrantesRonda(r))
            primera = r;
    if (!ids || primera < 0) {
        ReservarDatos(true);
        m_bListo = 0;
        return false;
    }
    // Set before ReservarDatos, which sizes the match lists from it.
    m_bSoloIda = soloIda ? 1 : 0;
    m_bListo = ReservarDatos(false) ? 1 : 0;
    if (!m_bListo)
        return false;
    m_Entrantes.Vaciar();
    for (int i = 0; i < nEquipos; ++i)
        m_Entrantes.Anadir(ids[i]);
    m_nPrimeraRonda = primera;
    m_nFase = kFaseSinEmpezar;
    m_nCampeon = m_nSubcampeon = 0;
    // Only the starting round gets teams here. Later rounds keep their 0 slots until ProcesarFecha
    // puts winners in them.
    for (int i = 0; i < nEquipos; ++i)
        m_aEquipos[primera][i] = ids[i];
    // Rounds before the starting one get dates as well, because Sortear compares with the previous
    // round's return date even for the first draw. Return dates are also filled in a one-leg cup,
    // so readers of m_aVuelta check m_bSoloIda.
    for (int r = 0; r < kNumRondas; ++r)
        for (int e = 0; e < NumEliminatorias(r); ++e) {
            m_aIda[r][e] = CNXDate(kSimuRondasFechas[r][0][0], kSimuRondasFechas[r][0][1], 2000);
            m_aVuelta[r][e] = CNXDate(kSimuRondasFechas[r][1][0], kSimuRondasFechas[r][1][1], 2000);
        }
    return true;
}

// ---- Draws ----

void CSimuMundiRondas::SortearRonda(int ronda, const CNXDate& fecha)
{
    if (ronda >= 0 && ronda < kFinal)
        Sortear(ronda, fecha, true);
}

void CSimuMundiRondas::SortearFinal(const CNXDate& fecha)
{
    Sortear(kFinal, fecha, false);
}

// Draws round r if its turn has come and otherwise does nothing, so ProcesarFecha can offer it
// every round on every day.
void CSimuMundiRondas::Sortear(int r, const CNXDate& fecha, bool mostrar)
{
    // The lists can be empty while m_bListo is still set, as after EscribirActualizacion.
    if (!m_bListo || m_aPartidos[r].IsEmpty())
        return;
    // Either the cup opens with this round or the round before it is the current one. With m_nFase
    // at 2, round 3 passes and round 4 does not.
    const bool empieza = m_nPrimeraRonda == r && m_nFase == kFaseSinEmpezar;
    const bool sigue = m_nPrimeraRonda < r && m_nFase == r - 1;
    if (!empieza && !sigue)
        return;
    // The day must be later than the previous round's return date, in one-leg cups too. A 16-team
    // cup opens with round 2, so its draw waits until 23 February, the day after round 1's return
    // date.
    if (r > 0 && !(m_aVuelta[r - 1][0] < fecha))
        return;
    // A home team in the first match means the round is already drawn, and its pairings are kept.
    if (m_aPartidos[r][0].m_nLocal != 0)
        return;
    // From here on ProcesarFecha works on the matches of round r.
    m_nFase = r;
    SortearEmparejamientos(EntrantesRonda(r), m_aEquipos[r].GetDatos(), m_aPartidos[r].GetDatos(), m_bSoloIda != 0);
    if (!mostrar)
        return;
    char titulo[256], subtitulo[256];
    // The texts are copied because CharUpperA changes its argument in place. A null text becomes
    // an empty title, and a long one is cut to 255 characters.
    std::snprintf(titulo, sizeof titulo, "%s", GetTextoNombre() ? GetTextoNombre() : "");
    std::snprintf(subtitulo, sizeof subtitulo, "%s", tx_comp_mundo::ppcNomFaseSM[r] ? tx_comp_mundo::ppcNomFaseSM[r] : "");
    CharUpperA(titulo);
    CharUpperA(subtitulo);
    CDatosSorteo datos;
    datos.m_nCompeticion = GetId();
    datos.m_szTitulo = titulo;
    datos.m_szSubtitulo = subtitulo;
    datos.m_nEquipos = EntrantesRonda(r);
    datos.m_pIda = m_aPartidos[r].GetDatos();
    datos.m_pVuelta = m_bSoloIda ? nullptr : m_aPartidos[r].GetDatos() + NumEliminatorias(r);
    datos.m_bSoloIda = m_bSoloIda != 0;
    // Online the draw is sent and no answer is read, so the flow codes below are not checked.
    if (CContextoJuego::m_bPartidaOnline) {
        PantallasComp::EnviarSorteoOnline(fecha, datos);
        return;
    }
    const int resultado = PantallasComp::MostrarSorteo(datos);
    // These two answers leave by exception, which also abandons the rest of ProcesarFecha for this
    // call. The pairings and the new phase are already stored by then.
    if (resultado == kSimuRondasFlujoMenu || resultado == kSimuRondasFlujoSalir)
        throw CGFXException(resultado, "");
}

// ---- The day ----

const CNXDate& CSimuMundiRondas::FechaPartido(int r, int i) const
{
    // Positions from n up are returns and take the date of tie i - n.
    const int n = NumEliminatorias(r);
    return i < n ? m_aIda[r][i] : m_aVuelta[r][i - n];
}

// A day takes two kinds of call: with preparar it draws and sets up the day's matches, without it
// it records winners. The result tells whether an unplayed, drawn match of the current round falls
// on the date.
bool CSimuMundiRondas::ProcesarFecha(const CNXDate& fecha, bool preparar)
{
    if (preparar && m_bListo) {
        // Each draw moves m_nFase on, so the next round passes the phase test in the same loop and
        // is held back by its date. On 23 February round 2 is drawn, but round 3 needs a day after
        // 15 March.
        for (int r = 0; r < kFinal; ++r)
            SortearRonda(r, fecha);
        SortearFinal(fecha);
    }
    // The not-started and finished phases both lie above kFinal and stop here.
    if (m_nFase < m_nPrimeraRonda || m_nFase > kFinal || !m_bListo)
        return false;
    const int r = m_nFase;
    const int n = NumEliminatorias(r);
    bool alguno = false;
    for (int i = 0; i < m_aPartidos[r].GetNum(); ++i) {
        CPartido& p = m_aPartidos[r][i];
        if (!(FechaPartido(r, i) == fecha) || p.m_bJugado || p.m_nLocal == 0)
            continue;
        const bool vuelta = i >= n;
        // The match that settles the tie: the only leg or the return.
        const bool decide = m_bSoloIda || vuelta;
        if (preparar) {
            if (r >= 4)
                p.CalcularTaquilla(100, -1, -1, 100);
            else
                p.CalcularTaquilla(0, -1, -1, -1);
            // The round's bit is joined with a leg bit when there are two legs: a return in round
            // 3 gives 0x800 | 0x2 = 0x802. The bits are added to those other competitions may have
            // set that day.
            uint32_t bits = r == 1 || r == 2 ? 0x80u : (r == 3 ? 0x800u : (r == 4 ? 0x1000u : 0x2000u));
            if (!m_bSoloIda)
                bits |= vuelta ? 0x2u : 0x1u;
            CContextoJuego::m_nCambiosDia |= bits;
            // A return is prepared with its first leg, n places earlier. A single match gets extra
            // time and penalties directly, since no other leg can settle it. A first leg gets
            // neither.
            if (vuelta) {
                CCompeticion::PrepararVuelta(p, m_aPartidos[r][i - n]);
            } else if (decide) {
                p.m_bProrroga = 1;
                p.m_bPenaltis = 1;
            }
        }
        JugarPartidoSimu(p, preparar);
        alguno = true;
        // First legs end here, since they send nobody through.
        if (preparar || !decide || !p.m_bJugado)
            continue;
        // Only a 2 sends the visitors through; any other value favours the home team.
        const int ganador = p.Ganador();
        const uint16_t vencedor = ganador == 2 ? p.m_nVisitante : p.m_nLocal;
        const uint16_t vencido = ganador == 2 ? p.m_nLocal : p.m_nVisitante;
        if (r != kFinal) {
            CLista<uint16_t>& siguiente = m_aEquipos[r + 1];
            // The winner takes the first free slot, so the next round's slots follow the order in
            // which ties are settled. Slot 0 must go on meaning empty for this to work.
            for (uint16_t& hueco : siguiente)
                if (hueco == 0) {
                    hueco = vencedor;
                    break;
                }
            continue;
        }
        m_nCampeon = vencedor;
        m_nSubcampeon = vencido;
        PantallasComp::MostrarPantallaCompeticion(IdActual(), m_nCampeon);
        // This phase is above kFinal, so later days return at the range test.
        m_nFase = kFaseTerminada;
        return true;
    }
    return alguno;
}

// ---- Record and update file ----

template <class Paso>
void CSimuMundiRondas::CamposRegistro(Paso r)
{
    // One field sequence serves both writing and reading, so changing the order or type of a field
    // changes the record for both.
    constexpr bool kLee = Paso::kLee;
    r.Etiqueta(kEtiqueta, kLetrasEtiqueta);
    uint8_t fase = FaseGuardada(m_nFase), primera = FaseGuardada(m_nPrimeraRonda);
    r.Campo(fase);
    r.Campo(primera);
    // Tested before decoding because FaseLeida wraps: a stored 8 would turn into 7 and pass for a
    // cup not started.
    if constexpr (kLee)
        if (fase > 7 || primera > 7)
            throw 1;
    r.BanderaUno(m_bListo);
    r.BanderaUno(m_bSoloIda);
    if constexpr (kLee) {
        m_nFase = FaseLeida(fase);
        m_nPrimeraRonda = FaseLeida(primera);
    }
    r.Parte(m_Entrantes);
    // The lists are sized from the leg flag just read and must exist before they are filled. This
    // call leaves m_Entrantes, read one step earlier, untouched.
    if constexpr (kLee)
        if (!ReservarDatos(false))
            throw 1;
    r.Listas(m_aEquipos);
    r.Listas(m_aPartidos);
    // Each round's ties, their count (read, the round's size) and each one's two dates.
    for (int i = 0; i < kNumRondas; ++i) {
        uint16_t n = static_cast<uint16_t>(m_aIda[i].GetNum());
        r.Campo(n);
        if constexpr (kLee)
            if (n != m_aIda[i].GetNum())
                throw 1;
        for (int e = 0; e < m_aIda[i].GetNum(); ++e) {
            r.Fecha(m_aIda[i][e]);
            r.Fecha(m_aVuelta[i][e]);
        }
    }
    r.Campo(m_nCampeon);
    r.Campo(m_nSubcampeon);
}

bool CSimuMundiRondas::Guardar(CNXOutputStream& f)
{
    // Checked before anything is written, since FaseGuardada would wrap a phase of 8 to 1.
    if (m_nFase < 0 || m_nFase > 7 || m_nPrimeraRonda < 0 || m_nPrimeraRonda > 7)
        return false;
    return IntentarRegistro(f, [&] { CamposRegistro(CEscrituraCompeticion(f)); });
}

// Reads straight into this object, so a refused record can leave it half filled. Cargar avoids
// that with a temporary.
bool CSimuMundiRondas::CargarRegistro(CNXInputStream& f)
{
    return IntentarRegistro(f, [&] { CamposRegistro(CLecturaCompeticion(f)); });
}

bool CSimuMundiRondas::Cargar(CNXInputStream& f)
{
    // Read into a fresh cup: a refused record leaves this one as it was.
    CSimuMundiRondas leida;
    if (!leida.CargarRegistro(f))
        return false;
    // The file number is not in the record; without this copy the exchange would set it to the
    // temporary's 0.
    leida.m_nNumeroFichero = m_nNumeroFichero;
    Intercambiar(leida);
    return true;
}

// Has to cover every field that CamposRegistro reads, or a loaded value would be lost with the
// temporary.
void CSimuMundiRondas::Intercambiar(CSimuMundiRondas& otra)
{
    std::swap(m_nNumeroFichero, otra.m_nNumeroFichero);
    std::swap(m_nFase, otra.m_nFase);
    std::swap(m_nPrimeraRonda, otra.m_nPrimeraRonda);
    std::swap(m_bListo, otra.m_bListo);
    std::swap(m_bSoloIda, otra.m_bSoloIda);
    std::swap(m_Entrantes, otra.m_Entrantes);
    for (int r = 0; r < kNumRondas; ++r) {
        std::swap(m_aEquipos[r], otra.m_aEquipos[r]);
        std::swap(m_aPartidos[r], otra.m_aPartidos[r]);
        std::swap(m_aIda[r], otra.m_aIda[r]);
        std::swap(m_aVuelta[r], otra.m_aVuelta[r]);
    }
    std::swap(m_nCampeon, otra.m_nCampeon);
    std::swap(m_nSubcampeon, otra.m_nSubcampeon);
}

bool CSimuMundiRondas::LeerActualizacion()
{
    // The prefix is the French cup's: a file with another tag is not ours and stays.
    m_bLeyendoFichero = false;
    // The lambda captures nothing and reaches the flag through its argument. If the flag is raised
    // the result is returned with the phase untouched; otherwise a successful read puts the cup
    // back to not started.
    const bool leido = LeerActualizacionEtiquetada(*this, kEtiqueta, kPrefijo, m_nNumeroFichero, [](CCompeticion& c) {
        static_cast<CSimuMundiRondas&>(c).m_bLeyendoFichero = true;
    });
    if (m_bLeyendoFichero || !leido) {
        m_bLeyendoFichero = false;
        return leido;
    }
    if (!m_bListo)
        return false;
    m_nFase = kFaseSinEmpezar;
    return true;
}

bool CSimuMundiRondas::EscribirActualizacion()
{
    // The :: selects the free function; without it the name would find this member. On failure the
    // data stay in memory, on success they are freed.
    if (!::EscribirActualizacion(*this, kPrefijo, m_nNumeroFichero))
        return false;
    return ReservarDatos(true);
}

// ---- Answers ----

const CDescriptorCompeticion& CSimuMundiRondas::GetDescriptor() const
{
    static constexpr CDescriptorCompeticion kDescriptorSimuRondas(0xFFFF, 0xFFFF, 0xFFFF, 0, 1, 0);
    return kDescriptorSimuRondas;
}

// Gives the name of the first round with a tie on that date, or null with the buffer unwritten. 25
// January is a round 0 return, so it counts only in a 64-team, two-leg cup.
char* CSimuMundiRondas::DescribirFecha(int32_t, const CNXDate& fecha, char* buffer, int tam)
{
    for (int r = m_nPrimeraRonda; r < kNumRondas; ++r)
        for (int e = 0; e < m_aIda[r].GetNum(); ++e)
            if (m_aIda[r][e] == fecha || (!m_bSoloIda && m_aVuelta[r][e] == fecha))
                return CopiarNombre(tx_comp_mundo::ppcNomFaseSM[r], buffer, tam);
    return nullptr;
}

bool CSimuMundiRondas::BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam)
{
    // Undrawn matches and free slots hold 0, so team 0 would match them.
    if (!equipo)
        return false;
    for (int r = m_nPrimeraRonda; r < kNumRondas; ++r)
        for (int i = 0; i < m_aPartidos[r].GetNum(); ++i) {
            CPartido& p = m_aPartidos[r][i];
            if (FechaPartido(r, i) == fecha && (p.m_nLocal == equipo || p.m_nVisitante == equipo)) {
                DescribirFecha(0, fecha, texto, tam);
                pPartido = &p;
                return true;
            }
        }
    // Not drawn yet: the team's slot tells its tie and so its date.
    for (int r = m_nPrimeraRonda; r < kNumRondas; ++r)
        for (int s = 0; s < m_aEquipos[r].GetNum(); ++s) {
            if (m_aEquipos[r][s] != equipo)
                continue;
            // Slots pair up in twos: 4 and 5 are tie 2. A true result with a null match means that
            // the team plays that day but its opponent is not drawn.
            const int e = s / 2;
            if (m_aIda[r][e] == fecha || (!m_bSoloIda && m_aVuelta[r][e] == fecha)) {
                DescribirFecha(0, fecha, texto, tam);
                pPartido = nullptr;
                return true;
            }
        }
    return false;
}

uint16_t CSimuMundiRondas::GetEquipo(int indice)
{
    const int n = m_Entrantes.GetNum();
    if (n == 0 || indice < 0)
        return 0;
    // An index past the end gives the last entrant.
    return m_Entrantes.GetId(indice < n ? indice : n - 1);
}

bool CSimuMundiRondas::EsParticipante(uint32_t equipo)
{
    // The range test comes before the cast, which would turn 65537 into 1.
    return equipo && equipo <= 0xFFFF && m_Entrantes.Contiene(static_cast<uint16_t>(equipo));
}

// Counts one date per tie and leg, not distinct days: a 16-team, two-leg cup has (8 + 4 + 2 + 1) *
// 2 = 30.
int CSimuMundiRondas::GetNumFechas()
{
    int n = 0;
    for (int r = m_nPrimeraRonda; r < kNumRondas; ++r)
        n += m_aIda[r].GetNum() * (m_bSoloIda ? 1 : 2);
    return n;
}

// Walks each round's first legs and then its returns, covering the same dates as GetNumFechas. In
// a 16-team, two-leg cup index 10 leaves 2 after the 8 first legs, the return of tie 2 in round 2.
const CNXDate* CSimuMundiRondas::GetFecha(int indice)
{
    if (indice < 0)
        return nullptr;
    for (int r = m_nPrimeraRonda; r < kNumRondas; ++r) {
        const int n = m_aIda[r].GetNum();
        if (indice < n)
            return &m_aIda[r][indice];
        indice -= n;
        if (m_bSoloIda)
            continue;
        if (indice < n)
            return &m_aVuelta[r][indice];
        indice -= n;
    }
    return nullptr;
}

CNXDate& CSimuMundiRondas::GetPrimeraFecha(CNXDate& fecha)
{
    fecha.Clear();
    if (m_nPrimeraRonda < 0 || m_nPrimeraRonda >= kNumRondas)
        return fecha;
    const CLista<CNXDate>& ida = m_aIda[m_nPrimeraRonda];
    // The first tie is taken without comparing, because the cleared date is no real day to compare
    // with.
    for (int e = 0; e < ida.GetNum(); ++e)
        if (e == 0 || ida[e] < fecha)
            fecha = ida[e];
    return fecha;
}

CNXDate& CSimuMundiRondas::GetUltimaFecha(CNXDate& fecha)
{
    fecha.Clear();
    // Return dates exist in one-leg cups too, so the flag chooses: 29 May for one leg, 1 June for
    // two.
    const CLista<CNXDate>& final = m_bSoloIda ? m_aIda[kFinal] : m_aVuelta[kFinal];
    for (int e = 0; e < final.GetNum(); ++e)
        if (e == 0 || fecha < final[e])
            fecha = final[e];
    return fecha;
}

int CSimuMundiRondas::GetPuestoActual(uint32_t equipo)
{
    if (!EsParticipante(equipo))
        return -1;
    // Tested first because the champion also sits in the final's slots and would get 1 like the
    // runner-up.
    if (m_nFase == kFaseTerminada && equipo == m_nCampeon)
        return 0;
    const int desde = m_nFase == kFaseSinEmpezar ? m_nPrimeraRonda : (m_nFase == kFaseTerminada ? kFinal : m_nFase);
    // Searches back from the current round to the latest one with the team: last seen in round 3
    // gives 6 - 3 = 3. Non-entrants got -1 above.
    for (int r = desde; r >= m_nPrimeraRonda && r >= 0; --r)
        if (m_aEquipos[r].Buscar(static_cast<uint16_t>(equipo)) >= 0)
            return 6 - r;
    return 0;
}

const char* CSimuMundiRondas::GetTextoNivel(int nivel)
{
    if (nivel < 0)
        nivel = 0;
    if (nivel > 6)
        nivel = 6;
    return *kSimuRondasObjetivos[nivel];
}

int CSimuMundiRondas::Estadistica(uint32_t equipo, int tipo)
{
    if (!equipo || equipo > 0xFFFF || !m_Entrantes.Contiene(static_cast<uint16_t>(equipo)))
        return 0;
    int n = 0;
    for (int r = m_nPrimeraRonda; r >= 0 && r < kNumRondas; ++r)
        n += MiembrosComunes::EstadisticaPartidos(m_aPartidos[r].GetDatos(), m_aPartidos[r].GetNum(), equipo, tipo);
    return n;
}


// Counts the rounds after the first that the team reached. In a 16-team cup both finalists get 3,
// as winning the final leads to no further round.
int CSimuMundiRondas::GetRondasSuperadas(uint32_t equipo)
{
    if (!EsParticipante(equipo))
        return -1;
    int n = 0;
    for (int r = m_nPrimeraRonda + 1; r < kNumRondas; ++r)
        n += m_aEquipos[r].Buscar(static_cast<uint16_t>(equipo)) >= 0 ? 1 : 0;
    return n;
}

// Cards and injuries are noted under this cup's current id.
void CSimuMundiRondas::AlAmonestar(CJugador* j)
{
    MiembrosComunes::AnotarAmonestacion(j, static_cast<uint32_t>(IdActual()));
}

void CSimuMundiRondas::AlExpulsar(CJugador* j)
{
    MiembrosComunes::AnotarExpulsion(j, static_cast<uint32_t>(IdActual()));
}

void CSimuMundiRondas::AlLesionar(CJugador* j) { MiembrosComunes::AnotarLesion(j, static_cast<uint32_t>(IdActual())); }

