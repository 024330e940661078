// The Spanish super cup: its two legs, its answers, its saved record and its season change.
#include "competitions/espana/supercopa.h"

#include <new>
#include <utility>

#include "competitions/actualizacion.h"
#include "competitions/eliminatoriaunica.h"
#include "competitions/esquemacolores.h"
#include "competitions/enlacepantallascomp.h"
#include "competitions/enlacepartido.h"
#include "competitions/entorno.h"
#include "competitions/espana/liga1.h"
#include "competitions/idscompeticion.h"
#include "competitions/listacompeticiones.h"
#include "competitions/miembroscomunes.h"
#include "competitions/registrocampos.h"
#include "competitions/temporada.h"
#include "competitions/textoscomp.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "core/registroflujo.h"
#include "platform/lienzo/excepcion.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_es.h"

namespace {
constexpr char kPrefijoSupercopa[] = "SCESP";
// Both dates are written for the season that starts in 2000. `Reiniciar` takes them as they stand,
// while the season change passes them through `FechaDeTemporada` to get the next edition's dates.
const CNXDate kFechaIdaSupercopa(20, 8, 2000);
const CNXDate kFechaVueltaSupercopa(27, 8, 2000);
// One value per leg, merged into the day's change bits when that leg is prepared, not when it is
// played.
constexpr uint32_t kBitsIdaSupercopa = 0x22001;
constexpr uint32_t kBitsVueltaSupercopa = 0x22002;

// True only when both sides have a club record. With no club list loaded the answer is false, so
// callers treat that like a missing club.
bool ConEquiposSupercopa(const CPartido& p)
{
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    return equipos && equipos->GetEquipo(p.m_nLocal) && equipos->GetEquipo(p.m_nVisitante);
}
}  // namespace

namespace {
const CCopaEspana::CDatosCopaEspana kDatosSupercopa = {
    &tx_comp_es::SCESP_NAME, &tx_comp_es::SCESP_SHORTNAME, CDescriptorCompeticion(8, 16, 22, 0, 0, 1),
    {IdComp::kLiga1, IdComp::kLiga2, IdComp::kLiga2B, IdComp::kCopaRey}, true, &EsquemasColores::Plata};
}  // namespace

// The dates are cleared first, but `Reiniciar` then sets the clubs, legs and dates, so a new
// object already holds a complete tie.
CSupercopaEspana::CSupercopaEspana() : CCopaEspana(kId, kDatosSupercopa)
{
    m_FechaIda.Clear();
    m_FechaVuelta.Clear();
    Reiniciar(0);
}

CSupercopaEspana::~CSupercopaEspana()
{
    PrepararPartidos(true);
}

// Both legs are replaced by blank ones whichever way it is called; the argument only decides
// `m_bPartidos`. While that flag is false the participant, match and save answers report nothing,
// so anything stored in the legs must be written after this call.
bool CSupercopaEspana::PrepararPartidos(bool liberar)
{
    m_aPartidos[0] = CPartido();
    m_aPartidos[1] = CPartido();
    m_bPartidos = !liberar;
    return true;
}

// Builds the tie from `m_nEquipoIda` and `m_nEquipoVuelta`, which must be set beforehand. The
// blank legs come first because creating them later would wipe the clubs and grounds filled in
// here. The second leg swaps the sides and takes the other club's ground.
void CSupercopaEspana::PonerPartidos()
{
    PrepararPartidos(false);
    CPartido& ida = m_aPartidos[0];
    ida.m_nLocal = m_nEquipoIda;
    ida.m_nVisitante = m_nEquipoVuelta;
    ida.m_nEstadio = Entorno::EstadioDeEquipo(m_nEquipoIda);
    ida.m_bJugado = 0;
    CPartido& vuelta = m_aPartidos[1];
    vuelta.m_nLocal = m_nEquipoVuelta;
    vuelta.m_nVisitante = m_nEquipoIda;
    vuelta.m_nEstadio = Entorno::EstadioDeEquipo(m_nEquipoVuelta);
    vuelta.m_bJugado = 0;
}

void CSupercopaEspana::Reiniciar(uint16_t numeroFichero)
{
    m_nNumeroFichero = numeroFichero;
    // The two starting clubs are fixed ids, and they must be in place before `PonerPartidos`
    // copies them into the legs.
    m_nEquipoIda = 18;
    m_nEquipoVuelta = 2;
    PonerPartidos();
    m_FechaIda = kFechaIdaSupercopa;
    m_FechaVuelta = kFechaVueltaSupercopa;
}

void CSupercopaEspana::Emparejar(uint16_t campeonLiga, uint16_t campeonCopa, uint16_t subcampeonCopa, uint16_t& ida,
                                 uint16_t& vuelta)
{
    // With league champion 5 and cup winner 7 the tie is 7 against 5. If club 5 won both and 9 was
    // the cup runner-up, it is 9 against 5, so a club never meets itself as long as the runner-up
    // differs from the champion.
    ida = campeonCopa == campeonLiga ? subcampeonCopa : campeonCopa;
    vuelta = campeonLiga;
}

// Runs once to prepare a date and once to play it, as `preparar` tells. The played mark of each
// leg keeps a finished leg from being processed again, and the result is true only when an
// unplayed leg falls on the date.
bool CSupercopaEspana::ProcesarFecha(const CNXDate& fecha, bool preparar)
{
    if (!m_bPartidos)
        return false;
    CPartido& ida = m_aPartidos[0];
    CPartido& vuelta = m_aPartidos[1];
    if (fecha == m_FechaIda && !ida.m_bJugado) {
        if (preparar) {
            ida.CalcularTaquilla(95, -1, -1, -1);
            CContextoJuego::m_nCambiosDia |= kBitsIdaSupercopa;
            ida.m_nNocheForzada = 1;
        }
        // Preparation is skipped when either side lacks a club record, but the play pass goes
        // ahead regardless so that the leg still gets decided.
        if (!preparar || ConEquiposSupercopa(ida))
            ida.Jugar(true, preparar, 3);
        return true;
    }
    if (fecha == m_FechaVuelta && !vuelta.m_bJugado) {
        if (preparar) {
            vuelta.CalcularTaquilla(100, -1, -1, -1);
            // The second leg is given the first one before its own preparation, since the tie is
            // settled over both.
            PrepararVuelta(vuelta, ida);
            CContextoJuego::m_nCambiosDia |= kBitsVueltaSupercopa;
            vuelta.m_nNocheForzada = 1;
            // A leg with a side that has no club record is a walkover, decided in the play pass.
            if (ConEquiposSupercopa(vuelta))
                vuelta.Jugar(true, true, 3);
            return true;
        }
        vuelta.Jugar(true, false, 3);
        // A side without a club record loses the tie to one with it.
        const auto [ganador, perdedor] = EliminatoriaUnica::ResolverConRegistros(
            vuelta, Entorno::ExisteEquipo(vuelta.m_nLocal), Entorno::ExisteEquipo(vuelta.m_nVisitante));
        // Winner and runner-up are stored before the notice and the screen, so whatever those show
        // can already read the result.
        m_nCampeon = ganador;
        m_nSubcampeon = perdedor;
        CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
        // No notice goes out when the club list is absent, the runner-up is 0 or that club has no
        // record.
        if (CEquipo* sub = equipos && m_nSubcampeon ? equipos->GetEquipo(m_nSubcampeon) : nullptr)
            EnviarAvisoEquipo(sub, kAvisoSubcampeon);
        PantallasComp::MostrarPantallaCompeticion(static_cast<int32_t>(IdActual()), ganador);
        return true;
    }
    return false;
}

// Works in two passes linked by a record passed through `ppTraspaso`. The first collects the
// finished season's winners, and the second builds the new tie from that record alone, without
// asking the other competitions again. The second pass owns the record and deletes it.
bool CSupercopaEspana::CambioTemporada(int32_t, bool bPrimeraPasada, void** ppTraspaso)
{
    if (!ppTraspaso)
        return false;
    if (bPrimeraPasada) {
        *ppTraspaso = nullptr;
        CListaCompeticiones* lista = Entorno::Competiciones();
        CCompeticion* liga = lista ? lista->Buscar(IdComp::kLiga1) : nullptr;
        CCompeticion* copa = lista ? lista->Buscar(IdComp::kCopaRey) : nullptr;
        if (!liga || !copa)
            return false;
        auto* r = NuevoObjeto<CCambioSupercopa>();
        // The league champion from the league; a light stub of an inactive league names none.
        r->m_nCampeonLiga = liga->GetCampeon();
        r->m_nCampeonCopa = copa->GetCampeon();
        r->m_nSubcampeonCopa = copa->GetSubcampeon();
        *ppTraspaso = r;
        // All three clubs are required, even though the cup runner-up is used only when one club
        // won both titles.
        if (r->m_nCampeonLiga && r->m_nCampeonCopa && r->m_nSubcampeonCopa)
            return true;
        // The record is of no use when the pass does not complete (the driver keeps the season).
        delete r;
        *ppTraspaso = nullptr;
        return false;
    }
    auto* r = static_cast<CCambioSupercopa*>(*ppTraspaso);
    if (!r)
        return false;
    // Writes straight into the two club members, which `PonerPartidos` then reads, so this order
    // matters.
    Emparejar(r->m_nCampeonLiga, r->m_nCampeonCopa, r->m_nSubcampeonCopa, m_nEquipoIda, m_nEquipoVuelta);
    PonerPartidos();
    // The next edition's dates: the built-in ones of the season under way.
    m_FechaIda = FechaDeTemporada(kFechaIdaSupercopa);
    m_FechaVuelta = FechaDeTemporada(kFechaVueltaSupercopa);
    delete r;
    *ppTraspaso = nullptr;
    return true;
}

// ---- Answers ----

char* CSupercopaEspana::DescribirFecha(int32_t indice, const CNXDate& fecha, char* buffer, int tam)
{
    // The tie counts as a single group, so only index 0 has a text.
    if (!m_bPartidos || indice != 0)
        return nullptr;
    if (fecha == m_FechaIda)
        return CopiarNombre(tx_MIXED::TX_IDA, buffer, tam);
    if (fecha == m_FechaVuelta)
        return CopiarNombre(tx_MIXED::TX_VUELTA, buffer, tam);
    return nullptr;
}

bool CSupercopaEspana::BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam)
{
    if (!TienePartido(fecha, equipo))
        return false;
    DescribirFecha(0, fecha, texto, tam);
    // `TienePartido` has already limited the date to the two legs, so anything but the first date
    // means the second leg. The pointer refers to this object's own storage; when the search fails
    // the caller's pointer is left unchanged.
    pPartido = fecha == m_FechaIda ? &m_aPartidos[0] : &m_aPartidos[1];
    return true;
}

bool CSupercopaEspana::TienePartido(const CNXDate& fecha, uint32_t equipo)
{
    return m_bPartidos && EsParticipante(equipo) && (fecha == m_FechaIda || fecha == m_FechaVuelta);
}

int CSupercopaEspana::GetNumEquipos() { return 2; }

uint16_t CSupercopaEspana::GetEquipo(int indice)
{
    if (!m_bPartidos)
        return 0;
    return indice == 0 ? m_nEquipoIda : (indice == 1 ? m_nEquipoVuelta : 0);
}

bool CSupercopaEspana::EsParticipante(uint32_t equipo)
{
    // The test for a non-zero id keeps 0 from matching a place that holds no club.
    return m_bPartidos && equipo && (equipo == m_nEquipoIda || equipo == m_nEquipoVuelta);
}

int CSupercopaEspana::GetNumFechas() { return 2; }

const CNXDate* CSupercopaEspana::GetFecha(int indice)
{
    // Unlike the club answers, the dates are given even while the legs are released.
    return indice == 0 ? &m_FechaIda : (indice == 1 ? &m_FechaVuelta : nullptr);
}

bool CSupercopaEspana::LeerActualizacion()
{
    return LeerActualizacionPartidos(*this, kPrefijoSupercopa, m_nNumeroFichero);
}

bool CSupercopaEspana::EscribirActualizacion()
{
    return EscribirActualizacionPartidos(*this, kPrefijoSupercopa, m_nNumeroFichero);
}

CNXDate& CSupercopaEspana::GetPrimeraFecha(CNXDate& fecha) { return fecha = m_FechaIda; }
CNXDate& CSupercopaEspana::GetUltimaFecha(CNXDate& fecha) { return fecha = m_FechaVuelta; }

int CSupercopaEspana::GetPuestoActual(uint32_t equipo)
{
    // Both legs must be played because `m_nCampeon` keeps the previous edition's winner after the
    // season change. Without this check that club would hold place 0 before the new tie began.
    const bool jugada = m_bPartidos && m_aPartidos[0].m_bJugado && m_aPartidos[1].m_bJugado;
    return jugada && equipo && equipo == m_nCampeon ? 0 : 1;
}

const char* CSupercopaEspana::GetTextoNivel(int nivel)
{
    return nivel == 0 ? tx_comp::TX_OBJ0 : (nivel == 1 ? tx_comp::TX_OBJSUBCAMP : nullptr);
}

int CSupercopaEspana::Estadistica(uint32_t equipo, int tipo)
{
    if (!m_bPartidos || !EsParticipante(equipo))
        return 0;
    int n = 0;
    for (const CPartido& p : m_aPartidos) {
        if (!p.m_bJugado)
            continue;
        // The club is at home in one leg and away in the other, so its side is worked out for each
        // leg. Unplayed legs add nothing.
        n += MiembrosComunes::FiguraPorGoles(p, p.m_nLocal == equipo, tipo);
    }
    return n;
}

// ---- Saved record ----

template <class Paso>
void CSupercopaEspana::Campos(Paso r, uint16_t& ida, uint16_t& vuelta, CPartido (&partidos)[2], CNXDate& fechaIda,
                              CNXDate& fechaVuelta, uint16_t& campeon, uint16_t& subcampeon)
{
    // This order is the layout of the saved record, shared by saving and loading. Changing it
    // makes existing records unreadable.
    r.Campo(ida);
    r.Campo(vuelta);
    for (CPartido& p : partidos)
        r.Partido(p);
    r.Fecha(fechaIda);
    r.Fecha(fechaVuelta);
    r.Campo(campeon);
    r.Campo(subcampeon);
}

bool CSupercopaEspana::Guardar(CNXOutputStream& f)
{
    if (!m_bPartidos)
        return false;
    return IntentarRegistro(f, [&] {
        // The length 5 covers the tag's letters without its terminator, and loading must use the
        // same length.
        EscribirEtiqueta(f, kEtiqueta, 5);
        Campos(CEscrituraCompeticion(f), m_nEquipoIda, m_nEquipoVuelta, m_aPartidos, m_FechaIda, m_FechaVuelta,
               m_nCampeon, m_nSubcampeon);
    });
}

bool CSupercopaEspana::Cargar(CNXInputStream& f)
{
    // A load needs the legs to exist already, which is why `m_bPartidos` is not set again
    // afterwards.
    if (!m_bPartidos)
        return false;
    return IntentarRegistro(f, [&] {
        LeerEtiqueta(f, kEtiqueta, 5);
        // Fields are read into locals so that a record that breaks off midway leaves the current
        // tie as it was.
        uint16_t ida = 0, vuelta = 0, campeon = 0, subcampeon = 0;
        CPartido partidos[2];
        CNXDate fechaIda, fechaVuelta;
        Campos(CLecturaCompeticion(f), ida, vuelta, partidos, fechaIda, fechaVuelta, campeon, subcampeon);
        // Nothing changes until the whole record has been read.
        m_nEquipoIda = ida;
        m_nEquipoVuelta = vuelta;
        m_aPartidos[0] = std::move(partidos[0]);
        m_aPartidos[1] = std::move(partidos[1]);
        m_FechaIda = fechaIda;
        m_FechaVuelta = fechaVuelta;
        m_nCampeon = campeon;
        m_nSubcampeon = subcampeon;
    });
}
