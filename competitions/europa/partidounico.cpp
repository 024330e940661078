// The one-match cups: their match record, the date's two passes, the season change, the answers,
// the saved record and the update file.
#include "competitions/europa/partidounico.h"

#include <new>

#include "competitions/actualizacion.h"
#include "competitions/diaslibres.h"
#include "competitions/eliminatoriaunica.h"
#include "competitions/enlacepantallascomp.h"
#include "competitions/enlacepartido.h"
#include "competitions/entorno.h"
#include "competitions/miembroscomunes.h"
#include "competitions/registrocampos.h"
#include "competitions/temporada.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "core/registroflujo.h"
#include "platform/lienzo/excepcion.h"
#include "texts/tx_comp.h"

namespace {
constexpr uint32_t kBitsPartidoUnico = 0x2000 | 0x20000;
constexpr int32_t kReglaPartidoUnico = 7;
// Length of the label handed to both EscribirEtiqueta and LeerEtiqueta, so it has to match the
// five letters of m_szEtiqueta.
constexpr int kLetrasPartidoUnico = 5;

// The two finalists kept between the passes of the season change.
struct CCambioPartidoUnico {
    uint16_t m_nCampeonLiga = 0;
    uint16_t m_nEquipoCopa = 0;
};
}  // namespace

// With league champion 10 and cup winner 10 the runner-up 20 is returned; with cup winner 30 it is
// 30.
uint16_t EquipoCopaSupercopa(uint16_t campeonLiga, uint16_t campeonCopa, uint16_t subcampeonCopa)
{
    return campeonCopa == campeonLiga ? subcampeonCopa : campeonCopa;
}

// m_Datos is kept as a reference, so the constants must outlive the cup. Reiniciar then leaves it
// with default teams, a date and an unplayed match.
CCopaPartidoUnico::CCopaPartidoUnico(const CDatosPartidoUnico& datos) : CCompeticionUnGrupo(datos.m_nId), m_Datos(datos)
{
    Reiniciar(0);
}

CCopaPartidoUnico::~CCopaPartidoUnico()
{
    LiberarPartido();
}

// Safe to repeat, since deleting null does nothing. The null left behind is what the other methods
// test to see that there is no match.
void CCopaPartidoUnico::LiberarPartido()
{
    delete m_pPartido;
    m_pPartido = nullptr;
}

// The finalists must be set beforehand, because both sides are read from the stored teams here and
// later changes to those do not reach the match.
void CCopaPartidoUnico::CrearPartido()
{
    LiberarPartido();
    m_pPartido = NuevoObjeto<CPartido>();
    m_pPartido->m_nLocal = GetCampeonLiga();
    m_pPartido->m_nVisitante = GetEquipoCopa();
    m_pPartido->m_bJugado = 0;
    m_pPartido->m_nEstadio = m_Datos.m_nEstadio ? m_Datos.m_nEstadio : Entorno::EstadioDeEquipo(GetCampeonLiga());
}

// With m_bCopaPrimero set, champion 10 and cup team 20 are stored as 20, 10; GetCampeonLiga and
// GetEquipoCopa undo the swap, so the champion still plays at home.
void CCopaPartidoUnico::PonerFinalistas(uint16_t campeonLiga, uint16_t equipoCopa)
{
    m_nPrimero = m_Datos.m_bCopaPrimero ? equipoCopa : campeonLiga;
    m_nSegundo = m_Datos.m_bCopaPrimero ? campeonLiga : equipoCopa;
}

void CCopaPartidoUnico::Reiniciar(uint16_t numeroFichero)
{
    m_nNumeroFichero = numeroFichero;
    m_nPrimero = m_Datos.m_nDefectoPrimero;
    m_nSegundo = m_Datos.m_nDefectoSegundo;
    CrearPartido();
    m_Fecha = CNXDate(m_Datos.m_nDia, m_Datos.m_nMes, m_Datos.m_nAno);
}

uint32_t CCopaPartidoUnico::IdActual() const
{
    return static_cast<uint32_t>(IdEnJuego());
}

// ---- The match ----

bool CCopaPartidoUnico::ProcesarFecha(const CNXDate& fecha, bool preparar)
{
    // Played and decided: nothing more on any date.
    if (!m_pPartido || !(fecha == m_Fecha) || (m_pPartido->m_bJugado && m_nCampeon))
        return false;
    CPartido& p = *m_pPartido;
    // A finalist who plays another competition that day (a league that opens on the date the
    // match moved to) sends the match to the next day both are free.
    const uint16_t finalistas[2] = {p.m_nLocal, p.m_nVisitante};
    // Only the preparing pass may move the match, and only while it is unplayed. Once m_Fecha has
    // changed, the resolving pass for the old date stops at the date test above.
    if (preparar && !p.m_bJugado && JuegaOtraCompeticion(fecha, finalistas, 2, this)) {
        CNXDate siguiente = fecha;
        siguiente.SumarDias(1);
        m_Fecha = PrimerDiaLibre(siguiente, finalistas, 2, this);
        return false;
    }
    // A side without a club (no finalist known, or a club without a record) loses to one with it.
    const bool local = p.m_nLocal && Entorno::ExisteEquipo(p.m_nLocal);
    const bool visitante = p.m_nVisitante && Entorno::ExisteEquipo(p.m_nVisitante);
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    // Besides existing, both clubs need a record in the team list before the match can be
    // simulated; local and visitante alone decide the walkover further down.
    const bool registros = equipos && equipos->GetEquipo(p.m_nLocal) && equipos->GetEquipo(p.m_nVisitante);
    if (preparar) {
        // The attendance calculation comes first so that a fixed price, when there is one,
        // replaces the computed one.
        p.CalcularTaquilla(m_Datos.m_nInteres, -1, -1, -1);
        if (m_Datos.m_nPrecio)
            p.SetPrecio(m_Datos.m_nPrecio);
        if (m_Datos.m_bSinIda) {
            p.m_nIdaLocal = CPartido::kSinIda;
            p.m_nIdaVisitante = CPartido::kSinIda;
        }
        // A single match has no second leg to settle a draw, so extra time and penalties are both
        // switched on.
        p.m_bProrroga = 1;
        p.m_bPenaltis = 1;
        // OR-ed in, so bits already set for the day by other code survive.
        CContextoJuego::m_nCambiosDia |= kBitsPartidoUnico;
        if (m_Datos.m_bRegla7)
            p.m_anReglas[0] = kReglaPartidoUnico;
        if (local && visitante && registros)
            p.Jugar(true, true, 3);
        return true;
    }
    // The match may already have been played since the preparing pass; its result is then kept and
    // only resolved.
    if (!p.m_bJugado && local && visitante && registros)
        p.Jugar(true, false, 3);
    // Set even when nothing was simulated, as in a walkover: GetPuestoActual and Estadistica
    // ignore the match until it counts as played.
    p.m_bJugado = 1;
    const auto [ganador, perdedor] = EliminatoriaUnica::ResolverConRegistros(p, local, visitante);
    m_nCampeon = ganador;
    m_nSubcampeon = perdedor;
    if (m_Datos.m_nAvisoSubcampeon && m_nSubcampeon && equipos)
        if (CEquipo* sub = equipos->GetEquipo(m_nSubcampeon))
            EnviarAvisoEquipo(sub, m_Datos.m_nAvisoSubcampeon);
    PantallasComp::MostrarPantallaCompeticion(static_cast<int32_t>(IdActual()), m_nCampeon);
    return true;
}

// ---- Season change ----

bool CCopaPartidoUnico::CambioTemporada(int32_t, bool bPrimeraPasada, void** ppTraspaso)
{
    // The two passes share one record through ppTraspaso: the first allocates it, the second
    // consumes and frees it. The cup's own teams, match and date stay unchanged until the second.
    if (!ppTraspaso)
        return false;
    if (bPrimeraPasada) {
        *ppTraspaso = nullptr;
        uint16_t liga = 0, copa = 0;
        // On failure the hand-over pointer stays null, so the second pass returns false and the
        // previous edition remains in place.
        if (!BuscarFinalistas(liga, copa))
            return false;
        auto* r = NuevoObjeto<CCambioPartidoUnico>();
        r->m_nCampeonLiga = liga;
        r->m_nEquipoCopa = copa;
        *ppTraspaso = r;
        return true;
    }
    auto* r = static_cast<CCambioPartidoUnico*>(*ppTraspaso);
    if (!r)
        return false;
    // Virtual, so a derived cup can add its own steps to the new edition; the date is set only
    // afterwards.
    EmpezarEdicion(r->m_nCampeonLiga, r->m_nEquipoCopa);
    // The match on the built-in date of the season under way, moved past the day of a late change.
    CNXDate fecha = FechaDeTemporada(CNXDate(m_Datos.m_nDia, m_Datos.m_nMes, m_Datos.m_nAno));
    AjustarSolapeTemporada(&fecha, 1);
    m_Fecha = fecha;
    delete r;
    *ppTraspaso = nullptr;
    return true;
}

// The teams go in before CrearPartido, which copies them into the match. The old champion must be
// cleared too: otherwise a new match played before its resolving pass would look decided, and
// ProcesarFecha would skip it.
void CCopaPartidoUnico::EmpezarEdicion(uint16_t campeonLiga, uint16_t equipoCopa)
{
    PonerFinalistas(campeonLiga, equipoCopa);
    CrearPartido();
    m_nCampeon = 0;
    m_nSubcampeon = 0;
}

// ---- Answers ----

const CDescriptorCompeticion& CCopaPartidoUnico::GetDescriptor() const { return m_Datos.m_Descriptor; }
// The text pointer is read through at each call, so a name changed in the text table shows up at
// once.
const char* CCopaPartidoUnico::GetTextoNombre() { return *m_Datos.m_pNombre; }
const char* CCopaPartidoUnico::GetTextoNombreCorto() { return *m_Datos.m_pNombreCorto; }

char* CCopaPartidoUnico::DescribirFecha(int32_t grupo, const CNXDate& fecha, char* buffer, int tam)
{
    if (!m_pPartido)
        return nullptr;
    // With m_bTextoRondaSiempre set, group and date are ignored; otherwise only group 0 on the
    // match date gets a text.
    if (!m_Datos.m_bTextoRondaSiempre && (grupo != 0 || !(fecha == m_Fecha)))
        return nullptr;
    return CopiarNombre(tx_comp::TX_FINAL, buffer, tam);
}

// pPartido is written only on success and points at the cup's own match, which the caller must not
// delete and which CrearPartido replaces.
bool CCopaPartidoUnico::BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam)
{
    if (!TienePartido(fecha, equipo))
        return false;
    DescribirFecha(0, fecha, texto, tam);
    pPartido = m_pPartido;
    return true;
}

bool CCopaPartidoUnico::TienePartido(const CNXDate& fecha, uint32_t equipo)
{
    // Team 0 is refused explicitly, because an unknown finalist is also stored as 0 and would
    // match.
    return m_pPartido && equipo && (equipo == m_nPrimero || equipo == m_nSegundo) && fecha == m_Fecha;
}

int CCopaPartidoUnico::GetNumEquipos() { return 2; }

uint16_t CCopaPartidoUnico::GetEquipo(int indice)
{
    if (indice == 0)
        return GetCampeonLiga();
    // Index 5, for example, gives the cup team when m_bOtroIndiceEsCopa is set and 0 otherwise.
    if (indice == 1 || m_Datos.m_bOtroIndiceEsCopa)
        return GetEquipoCopa();
    return 0;
}

bool CCopaPartidoUnico::EsParticipante(uint32_t equipo)
{
    if (!m_pPartido && !m_Datos.m_bParticipanteSinPartido)
        return false;
    return equipo && (equipo == m_nPrimero || equipo == m_nSegundo);
}

bool CCopaPartidoUnico::EsCopaInternacional() { return m_Datos.m_bInternacional; }
int CCopaPartidoUnico::GetNumFechas() { return 1; }
const CNXDate* CCopaPartidoUnico::GetFecha(int indice) { return indice == 0 ? &m_Fecha : nullptr; }

const char* CCopaPartidoUnico::GetTextoLimitePlantilla()
{
    return m_Datos.m_bExtranjerosComunitarios ? tx_comp::TX_ERROR_EXTR_6 : CCompeticion::GetTextoLimitePlantilla();
}

const char* CCopaPartidoUnico::GetTextoLimiteAlineacion()
{
    return m_Datos.m_bExtranjerosComunitarios ? tx_comp::TX_ERROR_EXTR_ALI3 : CCompeticion::GetTextoLimiteAlineacion();
}

bool CCopaPartidoUnico::EsPaisExtranjero(uint32_t pais)
{
    return m_Datos.m_bExtranjerosComunitarios && MiembrosComunes::PaisNoComunitario(pais);
}

CNXDate& CCopaPartidoUnico::GetPrimeraFecha(CNXDate& fecha) { return fecha = m_Fecha; }
CNXDate& CCopaPartidoUnico::GetUltimaFecha(CNXDate& fecha) { return fecha = m_Fecha; }

// 0 is the champion of a played match; everyone else gets 1, as does every club before the match
// is played.
int CCopaPartidoUnico::GetPuestoActual(uint32_t equipo)
{
    return m_pPartido && m_pPartido->m_bJugado && equipo && equipo == m_nCampeon ? 0 : 1;
}

const char* CCopaPartidoUnico::GetTextoNivel(int nivel)
{
    return nivel == 0 ? tx_comp::TX_OBJ0 : (nivel == 1 ? *m_Datos.m_pNivel1 : nullptr);
}

int CCopaPartidoUnico::Estadistica(uint32_t equipo, int tipo)
{
    // No figures exist before the match is played, nor below for a club that is not one of its two
    // sides.
    if (!m_pPartido || !m_pPartido->m_bJugado || !equipo)
        return 0;
    const CPartido& p = *m_pPartido;
    if (p.m_nLocal != equipo && p.m_nVisitante != equipo)
        return 0;
    // The final goals: a match settled on penalties counts as drawn.
    return MiembrosComunes::FiguraPorGoles(p, p.m_nLocal == equipo, tipo);
}

void CCopaPartidoUnico::AlAmonestar(CJugador* j) { MiembrosComunes::AnotarAmonestacion(j, IdActual()); }
void CCopaPartidoUnico::AlExpulsar(CJugador* j) { MiembrosComunes::AnotarExpulsion(j, IdActual()); }
void CCopaPartidoUnico::AlLesionar(CJugador* j) { MiembrosComunes::AnotarLesion(j, IdActual()); }

CEsquemaColores& CCopaPartidoUnico::GetEsquemaColores(CEsquemaColores& esquema)
{
    for (int i = 0; i < CEsquemaColores::kNumColores; ++i)
        esquema.m_anColor[i] = m_Datos.m_anColores[i];
    return esquema;
}

// ---- Saved record and update file ----

bool CCopaPartidoUnico::Guardar(CNXOutputStream& f)
{
    if (!m_pPartido)
        return false;
    // Label first, then the fields; Cargar has to follow the same order.
    return IntentarRegistro(f, [&] {
        EscribirEtiqueta(f, m_Datos.m_szEtiqueta, kLetrasPartidoUnico);
        CEscrituraCompeticion(f).FinalUnica(m_nPrimero, m_nSegundo, *m_pPartido, m_Fecha, m_nCampeon, m_nSubcampeon);
    });
}

bool CCopaPartidoUnico::Cargar(CNXInputStream& f)
{
    if (!m_pPartido)
        return false;
    // Reads into the existing match object, which is why a cup without one refuses to load.
    return IntentarRegistro(f, [&] {
        LeerEtiqueta(f, m_Datos.m_szEtiqueta, kLetrasPartidoUnico);
        CLecturaCompeticion(f).FinalUnica(m_nPrimero, m_nSegundo, *m_pPartido, m_Fecha, m_nCampeon, m_nSubcampeon);
    });
}

bool CCopaPartidoUnico::EscribirActualizacion()
{
    // The leading :: is needed to reach the free function, since this method's own name hides it.
    if (!m_pPartido || !::EscribirActualizacion(*this, m_Datos.m_szPrefijo, m_nNumeroFichero))
        return false;
    // Released only after a successful write; from here the methods that need a match answer as if
    // there were none, until CrearPartido runs again.
    LiberarPartido();
    return true;
}

namespace {
// A scratch cup of the same kind, to test a file before the real one reads it.
class CPruebaPartidoUnico : public CCopaPartidoUnico {
public:
    explicit CPruebaPartidoUnico(const CDatosPartidoUnico& datos) : CCopaPartidoUnico(datos) {}

protected:
    // Overridden only because the base leaves it pure; false means the scratch cup never supplies
    // finalists.
    bool BuscarFinalistas(uint16_t&, uint16_t&) override { return false; }
};
}  // namespace

bool CCopaPartidoUnico::LeerActualizacion()
{
    // Built from the same constants, so it expects the same label and record layout as the real
    // cup.
    CPruebaPartidoUnico prueba(m_Datos);
    return LeerActualizacionEtiquetada(
        *this, m_Datos.m_szEtiqueta, m_Datos.m_szPrefijo, m_nNumeroFichero,
        [](CCompeticion& c) {
            // The cast holds for both cups passed in, this one and the scratch one. A match has to
            // exist before reading because Cargar fails without it, for instance after
            // EscribirActualizacion has released it.
            auto& copa = static_cast<CCopaPartidoUnico&>(c);
            if (!copa.GetPartido())
                copa.CrearPartido();
        },
        &prueba);
}
