// The Charity Shield: its match, record, update file and season change.
#include "competitions/inglaterra/charity.h"

#include <new>

#include "competitions/actualizacion.h"
#include "competitions/enlacepantallascomp.h"
#include "competitions/esquemacolores.h"
#include "competitions/entorno.h"
#include "competitions/idscompeticion.h"
#include "competitions/inglaterra/copasing.h"
#include "competitions/inglaterra/premierbase.h"
#include "competitions/inglaterra/premierleague.h"
#include "competitions/miembroscomunes.h"
#include "competitions/registrocampos.h"
#include "competitions/temporada.h"
#include "competitions/textoscomp.h"
#include "core/contexto.h"
#include "core/listaequipos.h"
#include "core/registroflujo.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/flujo.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_uk.h"

namespace {
// Runs a competition of a single match whose sides, match record and date are set up together for
// each edition. ProcesarFecha drives the match day: the preparing call sets takings, price and
// rules, and the other call settles the result and names champion and runner-up. The per-team
// figures are not stored but worked out from the match through ResultadoDe. The season change
// takes two calls, one collecting the clubs from league and cup and one building the next edition
// from them. m_bPartido tells whether there is a match, and most answers depend on it.
const CNXDate kFechaCharity(13, 8, 2000);
constexpr char kPrefijoCharity[] = "CHARI";
constexpr uint32_t kBitsCharity = 0x22000;

// Both sides have a club record: a match with a missing side is not handed to the match day.
bool CharityConEquipos(const CPartido& p)
{
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    return equipos && p.m_nLocal && p.m_nVisitante && equipos->GetEquipo(p.m_nLocal) && equipos->GetEquipo(p.m_nVisitante);
}
}  // namespace

// A new object is complete at once: Reiniciar gives it the default clubs, an unplayed match and a
// date.
CSupercopaInglesa::CSupercopaInglesa() : CCompeticionUnGrupo(kId)
{
    Reiniciar(0);
}

CSupercopaInglesa::~CSupercopaInglesa()
{
    PrepararPartidos(true);
}

void CSupercopaInglesa::Reiniciar(uint16_t numeroFichero)
{
    m_nNumeroFichero = numeroFichero;
    m_nEquipoLocal = kLocalDefecto;
    m_nEquipoVisitante = kVisitanteDefecto;
    // The order matters: PrepararPartidos replaces the whole match record, so PonerPartido has to
    // come after it, and it copies the two club fields, so those must already be set.
    PrepararPartidos(false);
    PonerPartido();
    m_Fecha = FechaDeTemporada(kFechaCharity);
}

// The match is a member, not an allocation, so releasing it means resetting the record and
// clearing the flag. Either way the old result and clubs are gone.
bool CSupercopaInglesa::PrepararPartidos(bool liberar)
{
    m_Partido = CPartido();
    m_bPartido = !liberar;
    return true;
}

void CSupercopaInglesa::PonerPartido()
{
    m_Partido.m_nLocal = m_nEquipoLocal;
    m_Partido.m_nVisitante = m_nEquipoVisitante;
    m_Partido.m_bJugado = 0;
    m_Partido.m_nEstadio = kEstadio;
}

// With first 303, second 312 and cup winner 303 the answer is 312, so that a club never meets
// itself; with cup winner 312 or any third club it is 303.
uint16_t CSupercopaInglesa::EquipoLiga(uint16_t primero, uint16_t segundo, uint16_t campeonCopa)
{
    return primero == campeonCopa ? segundo : primero;
}

// ---- The match ----

bool CSupercopaInglesa::ProcesarFecha(const CNXDate& fecha, bool preparar)
{
    // A match already played is turned away, so a repeated call on the same day cannot replay it
    // or change the champion.
    if (!m_bPartido || !(fecha == m_Fecha) || m_Partido.m_bJugado)
        return false;
    CPartido& p = m_Partido;
    if (preparar) {
        p.CalcularTaquilla(100, -1, -1, -1);
        p.SetPrecio(5000);
        p.m_nIdaLocal = p.m_nIdaVisitante = CPartido::kSinIda;
        // Extra time is switched off and penalties on, because the match must yield a winner on
        // the day.
        p.m_bProrroga = 0;
        p.m_bPenaltis = 1;
        // Added with OR, so bits already set for the day by others survive.
        CContextoJuego::m_nCambiosDia |= kBitsCharity;
    }
    p.m_nSuplentes = 5;
    if (CharityConEquipos(p)) {
        p.Jugar(true, preparar, 3);
    } else if (!preparar) {
        // A side without a club loses without playing.
        p.m_nGolesLocal = p.m_nLocal && !p.m_nVisitante ? 1 : 0;
        // An away id of 0 gives 1-0. A home id of 0 gives 0-1, also when both ids are 0.
        p.m_nGolesVisitante = p.m_nLocal ? 0 : 1;
        p.m_bJugado = 1;
    }
    if (!preparar && p.m_bJugado) {
        // Only the answer 1 makes the home side champion; with any other the away side takes the
        // title.
        const bool ganaLocal = p.Ganador() == 1;
        m_nCampeon = ganaLocal ? p.m_nLocal : p.m_nVisitante;
        m_nSubcampeon = ganaLocal ? p.m_nVisitante : p.m_nLocal;
        PantallasComp::MostrarPantallaCompeticion(JugadoresIng::CompeticionActual(GetId()), m_nCampeon);
    }
    // True says that the day belonged to this match, on the preparing call as well, not that it
    // has been played.
    return true;
}

int CSupercopaInglesa::ResultadoDe(uint32_t equipo) const
{
    const CPartido& p = m_Partido;
    // The separate value -2 keeps an unplayed match or an outside club apart from a draw, which is
    // 0; otherwise GetPartidosEmpatados would count them.
    if (!m_bPartido || !p.m_bJugado || !equipo || (p.m_nLocal != equipo && p.m_nVisitante != equipo))
        return -2;
    const int g = p.Ganador();
    if (g == 0)
        return 0;
    // Both comparisons agree when the team won. For a home win the home team gives true == true,
    // so 1, and the away team true == false, so -1.
    return (g == 1) == (p.m_nLocal == equipo) ? 1 : -1;
}

// Once the match is played, each of the two clubs has 1 here and in exactly one of the three
// counters that follow.
int CSupercopaInglesa::GetPartidosJugados(uint32_t equipo) { return ResultadoDe(equipo) != -2 ? 1 : 0; }
int CSupercopaInglesa::GetPartidosGanados(uint32_t equipo) { return ResultadoDe(equipo) == 1 ? 1 : 0; }
int CSupercopaInglesa::GetPartidosEmpatados(uint32_t equipo) { return ResultadoDe(equipo) == 0 ? 1 : 0; }
int CSupercopaInglesa::GetPartidosPerdidos(uint32_t equipo) { return ResultadoDe(equipo) == -1 ? 1 : 0; }

int CSupercopaInglesa::GetGolesFavor(uint32_t equipo)
{
    // Past this test the team is known to be one of the two sides, so a team that is not at home
    // must be the away one.
    if (ResultadoDe(equipo) == -2)
        return 0;
    return m_Partido.m_nLocal == equipo ? m_Partido.m_nGolesLocal : m_Partido.m_nGolesVisitante;
}

int CSupercopaInglesa::GetGolesContra(uint32_t equipo)
{
    if (ResultadoDe(equipo) == -2)
        return 0;
    return m_Partido.m_nLocal == equipo ? m_Partido.m_nGolesVisitante : m_Partido.m_nGolesLocal;
}

// ---- Season change ----

bool CSupercopaInglesa::CambioTemporada(int32_t, bool bPrimeraPasada, void** ppTraspaso)
{
    if (!ppTraspaso)
        return false;
    // The first pass only collects. The clubs go into a heap record that the caller carries to the
    // second pass, which therefore no longer needs to ask the league or the cup.
    if (bPrimeraPasada) {
        *ppTraspaso = nullptr;
        auto* premier = dynamic_cast<CPremierLeague*>(CopasIng::Buscar(IdComp::kPremierLeague));
        CCompeticion* copa = CopasIng::Buscar(IdComp::kCopaInglesa);
        // Leaving here keeps *ppTraspaso null, so a second pass with that pointer answers false
        // and the old edition stays in place.
        if (!premier || !copa)
            return false;
        auto* r = NuevoObjeto<CCambioCharity>();
        r->m_nPrimero = premier->GetPlazaCampeones(0);
        r->m_nSegundo = premier->GetPlazaCampeones(1);
        r->m_nCampeonCopa = copa->GetCampeon();
        *ppTraspaso = r;
        return true;
    }
    auto* r = static_cast<CCambioCharity*>(*ppTraspaso);
    if (!r)
        return false;
    m_nEquipoLocal = EquipoLiga(r->m_nPrimero, r->m_nSegundo, r->m_nCampeonCopa);
    // The cup winner is the away side whether or not it also won the league; only the home side
    // depends on that.
    m_nEquipoVisitante = r->m_nCampeonCopa;
    PrepararPartidos(false);
    PonerPartido();
    // The next edition on the same day of the new season, whole weeks later when a late change has
    // already passed that day.
    m_Fecha = FechaDeTemporada(kFechaCharity);
    AjustarSolapeTemporada(&m_Fecha, 1);
    // The second pass ends the record's life, and the pointer is cleared so that the same record
    // cannot be used or deleted again.
    delete r;
    *ppTraspaso = nullptr;
    return true;
}

// ---- Record and update file ----

bool CSupercopaInglesa::Guardar(CNXOutputStream& fichero)
{
    if (!m_bPartido)
        return false;
    return IntentarRegistro(fichero, [&] {
        // The tag and the six values after it must keep the order in which Cargar reads them.
        EscribirEtiqueta(fichero, "CHARITY", 7);
        CEscrituraCompeticion(fichero).FinalUnica(m_nEquipoLocal, m_nEquipoVisitante, m_Partido, m_Fecha, m_nCampeon,
                                                  m_nSubcampeon);
    });
}

bool CSupercopaInglesa::Cargar(CNXInputStream& fichero)
{
    if (!m_bPartido)
        return false;
    return IntentarRegistro(fichero, [&] {
        LeerEtiqueta(fichero, "CHARITY", 7);
        uint16_t local = 0, visitante = 0, campeon = 0, subcampeon = 0;
        CPartido partido;
        CNXDate fecha;
        CLecturaCompeticion(fichero).FinalUnica(local, visitante, partido, fecha, campeon, subcampeon);
        // Nothing changes until the whole record has been read.
        m_nEquipoLocal = local;
        m_nEquipoVisitante = visitante;
        m_Partido = std::move(partido);
        m_Fecha = fecha;
        m_nCampeon = campeon;
        m_nSubcampeon = subcampeon;
    });
}

bool CSupercopaInglesa::LeerActualizacion()
{
    return LeerActualizacionPartidos(*this, kPrefijoCharity, m_nNumeroFichero);
}

bool CSupercopaInglesa::EscribirActualizacion()
{
    return EscribirActualizacionPartidos(*this, kPrefijoCharity, m_nNumeroFichero);
}

// ---- Root answers ----

const CDescriptorCompeticion& CSupercopaInglesa::GetDescriptor() const
{
    // Static, so the returned reference stays valid after the call.
    static constexpr CDescriptorCompeticion kDescriptorCharity(8, 16, 30, 0, 0, 0);
    return kDescriptorCharity;
}

const char* CSupercopaInglesa::GetTextoNombre() { return tx_comp::TX_CHARITY_NAME; }
const char* CSupercopaInglesa::GetTextoNombreCorto() { return tx_comp::TX_CHARITY_SHORTNAME; }

char* CSupercopaInglesa::DescribirFecha(int32_t indice, const CNXDate& fecha, char* buffer, int tam)
{
    return MiembrosComunes::TextoFinalDelDia(m_bPartido, m_Fecha, indice, fecha, buffer, tam);
}

bool CSupercopaInglesa::BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam)
{
    return MiembrosComunes::BuscarPartidoDelDia(*this, m_Partido, pPartido, fecha, equipo, texto, tam);
}

bool CSupercopaInglesa::TienePartido(const CNXDate& fecha, uint32_t equipo)
{
    // The result is not looked at, so the answer remains true for both clubs after the match has
    // been played.
    return m_bPartido && fecha == m_Fecha && EsParticipante(equipo);
}

int CSupercopaInglesa::GetNumEquipos() { return 2; }

uint16_t CSupercopaInglesa::GetEquipo(int indice)
{
    if (!m_bPartido)
        return 0;
    // Any index other than 0 and 1 gives 0, the same answer as when there is no match.
    return indice == 0 ? m_nEquipoLocal : (indice == 1 ? m_nEquipoVisitante : 0);
}

bool CSupercopaInglesa::EsParticipante(uint32_t equipo)
{
    return m_bPartido && equipo && (equipo == m_nEquipoLocal || equipo == m_nEquipoVisitante);
}

int CSupercopaInglesa::GetNumFechas() { return 1; }
const CNXDate* CSupercopaInglesa::GetFecha(int indice) { return indice == 0 ? &m_Fecha : nullptr; }
int CSupercopaInglesa::GetLimiteExtranjerosPlantilla() { return 0xFFFF; }
// With a single match day the first and last dates are equal; both methods fill the caller's
// variable and return that same variable.
CNXDate& CSupercopaInglesa::GetPrimeraFecha(CNXDate& fecha) { return fecha = m_Fecha; }
CNXDate& CSupercopaInglesa::GetUltimaFecha(CNXDate& fecha) { return fecha = m_Fecha; }

int CSupercopaInglesa::GetPuestoActual(uint32_t equipo)
{
    // The played flag is needed because a season change leaves m_nCampeon alone: until the new
    // match is played it still names the previous winner, who must not rank first yet.
    return m_bPartido && m_Partido.m_bJugado && equipo && equipo == m_nCampeon ? 0 : 1;
}

int CSupercopaInglesa::GetNivelObjetivo(uint32_t equipo)
{
    return GetPuestoActual(equipo);
}

const char* CSupercopaInglesa::GetTextoNivel(int nivel)
{
    // Follows GetNivelObjetivo, where 0 is the winner; every level above 0 shares the runner-up
    // text.
    return nivel <= 0 ? tx_comp::TX_OBJ0 : tx_comp_uk::TEXTO_SUBCAMPEON_MIN;
}

// The hooks pass on the competition's id, so that the shared player code knows where the booking,
// dismissal or injury happened.
void CSupercopaInglesa::AlAmonestar(CJugador* pJugador) { JugadoresIng::Amonestado(pJugador, GetId()); }
void CSupercopaInglesa::AlExpulsar(CJugador* pJugador) { JugadoresIng::Expulsado(pJugador, GetId()); }
void CSupercopaInglesa::AlLesionar(CJugador* pJugador) { JugadoresIng::Lesionado(pJugador, GetId()); }

void CSupercopaInglesa::AlAmonestacionesPartido(CJugador* pJugador, int amonestaciones, int32_t rojas)
{
    JugadoresIng::Tarjetas(pJugador, amonestaciones, rojas, GetId());
}

CEsquemaColores& CSupercopaInglesa::GetEsquemaColores(CEsquemaColores& esquema)
{
    esquema = EsquemasColores::Plata();
    return esquema;
}
