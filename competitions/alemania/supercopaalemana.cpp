// The German super cup: stages and their steps, the matches of a date, neutral grounds, the season
// change from the first division's places, the saved record, the update file and the queries.
#include "competitions/alemania/supercopaalemana.h"

#include <cstring>
#include <memory>
#include <new>

#include "competitions/actualizacion.h"
#include "competitions/alemania/bundes1.h"
#include "competitions/cuentasliga.h"
#include "competitions/eliminatoriaunica.h"
#include "competitions/enlacepantallascomp.h"
#include "competitions/entorno.h"
#include "competitions/esquemacolores.h"
#include "competitions/idscompeticion.h"
#include "competitions/listacompeticiones.h"
#include "competitions/listaids.h"
#include "competitions/miembroscomunes.h"
#include "competitions/registrocampos.h"
#include "competitions/temporada.h"
#include "core/contexto.h"
#include "core/jugador.h"
#include "core/registroflujo.h"
#include "platform/lienzo/excepcion.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_de.h"

// The order decides where a club enters: entries 2 to 5 play the first stage and entries 0 and 1
// wait for the second. Here 409 meets 421 and 411 meets 404, then the winners meet 415 and 406.
const uint16_t CSupercopaAlemana::kEntrantesDefecto[kNumEntrantes] = {415, 406, 409, 421, 411, 404};
const CNXDate CSupercopaAlemana::kFechasEtapas[kNumEtapas] = {{24, 7, 2000}, {29, 7, 2000}, {1, 8, 2000}};

namespace {
// The second stage has four places again: two for the first-stage winners and two for the entrants
// that waited.
constexpr int kSuperAleEquipos[CSupercopaAlemana::kNumEtapas] = {4, 4, 2};
constexpr int kSuperAlePartidos[CSupercopaAlemana::kNumEtapas] = {2, 2, 1};
constexpr uint32_t kSuperAleBits[CSupercopaAlemana::kNumEtapas] = {0x0080, 0x1000, 0x2000};

// The six places the first division hands over at the season change.
struct CTraspasoSuperAle {
    uint16_t m_anEntrantes[CSupercopaAlemana::kNumEntrantes] = {};
};
}  // namespace

CSupercopaAlemana::CSupercopaAlemana() : CCompeticion(kId)
{
    Reiniciar(0);
}

CSupercopaAlemana::~CSupercopaAlemana()
{
    // With true the stage lists are only released, not sized again.
    CrearEtapas(true);
}

const char* CSupercopaAlemana::NombreEtapa(int etapa)
{
    switch (etapa) {
    case 0: return tx_comp_de::TEXTO_R1;
    case 1: return tx_comp::TX_SEMI_MIN;
    case 2: return tx_comp::TX_FINAL;
    default: return nullptr;
    }
}

// Sizes the lists of all stages, or only frees them. The dates are cleared in both cases, so a
// caller must set them after this call and never before it.
bool CSupercopaAlemana::CrearEtapas(bool soloLiberar)
{
    for (CNXDate& f : m_aFechas)
        f.Clear();
    return DimensionarRondas(m_aEquipos, m_aPartidos, kSuperAleEquipos, kSuperAlePartidos, kNumEtapas, soloLiberar);
}

void CSupercopaAlemana::Reiniciar(uint16_t numeroFichero)
{
    // Puts the cup back to the default entrants and dates with no stage started. The constructor
    // runs it too, so a new object already has its stages sized.
    m_nNumeroFichero = numeroFichero;
    m_nCampeon = m_nSubcampeon = 0;
    CrearEtapas(false);
    for (int i = 0; i < kNumEntrantes; ++i)
        m_anEntrantes[i] = kEntrantesDefecto[i];
    for (int e = 0; e < kNumEtapas; ++e)
        m_aFechas[e] = kFechasEtapas[e];
    m_nFase = kFaseSinEmpezar;
}

// ---- Stage steps ----

void CSupercopaAlemana::SedesNeutrales(int etapa)
{
    // The sides of both matches must be set before this runs, because the draw compares each
    // ground with the grounds of the clubs that play.
    CLista<CPartido>& partidos = m_aPartidos[etapa];
    if (partidos.GetNum() < 2)
        return;
    CPartido& m0 = partidos[0];
    CPartido& m1 = partidos[1];
    CListaCompeticiones* lista = Entorno::Competiciones();
    CCompeticion* segunda = lista ? lista->Buscar(IdComp::kBundes2) : nullptr;
    // Without a second division n stays 0, the draw loop is skipped and both matches go to their
    // home sides' grounds.
    const int n = segunda ? segunda->GetNumEquipos() : 0;
    // Uses `segunda` unchecked, so it may only run while n is above 0, which the loop condition
    // ensures. It gives 0 for an empty place in the division.
    auto sorteo = [&]() -> uint16_t {
        const uint16_t t = segunda->GetEquipo(Entorno::Azar(n));
        return t ? Entorno::EstadioDeEquipo(t) : 0;
    };
    auto propio = [](const CPartido& p, uint16_t v) {
        return v == Entorno::EstadioDeEquipo(p.m_nLocal) || v == Entorno::EstadioDeEquipo(p.m_nVisitante);
    };
    // A 0 means that no ground has been found yet. Each pass draws again only for the match still
    // at 0 and keeps the other's ground.
    uint16_t v0 = 0, v1 = 0;
    // Two different grounds, neither a side's own; bounded, since a small second division may not
    // have them.
    for (int intento = 0; n > 0 && intento < kIntentosSede && (v0 == 0 || v1 == 0); ++intento) {
        if (v0 == 0) {
            v0 = sorteo();
            if (v0 == v1)
                v0 = 0;
        }
        if (v1 == 0) {
            v1 = sorteo();
            // If both draws give ground 435, the first match keeps it and the second goes back to
            // 0 for the next pass.
            if (v1 == v0)
                v1 = 0;
        }
        // Each ground is compared only with the two sides of its own match; it may belong to a
        // club of the other one.
        if (v0 && propio(m0, v0))
            v0 = 0;
        if (v1 && propio(m1, v1))
            v1 = 0;
    }
    // When the attempts run out, the home side plays on its own ground.
    m0.m_nEstadio = v0 ? v0 : Entorno::EstadioDeEquipo(m0.m_nLocal);
    m1.m_nEstadio = v1 ? v1 : Entorno::EstadioDeEquipo(m1.m_nLocal);
}

void CSupercopaAlemana::PrepararPrimeraRonda(const CNXDate&)
{
    // The phase and the empty home side let the pairing happen once; later preparing calls leave
    // it and its drawn grounds alone.
    if (m_nFase != kFaseSinEmpezar || m_aPartidos[0].GetNum() < 2 || m_aEquipos[0].GetNum() < 4 ||
        m_aPartidos[0][0].m_nLocal != 0)
        return;
    for (int i = 0; i < 4; ++i)
        m_aEquipos[0][i] = m_anEntrantes[2 + i];
    for (int j = 0; j < 2; ++j) {
        // Match 0 takes entrants 2 and 3, match 1 takes entrants 4 and 5.
        m_aPartidos[0][j].m_nLocal = m_anEntrantes[2 + 2 * j];
        m_aPartidos[0][j].m_nVisitante = m_anEntrantes[3 + 2 * j];
    }
    SedesNeutrales(0);
    m_nFase = 0;
}

void CSupercopaAlemana::PrepararSemifinales(const CNXDate& fecha)
{
    // The first stage's day must have passed, not just arrived, because its winners enter this
    // stage's list only when that day is played.
    if (m_nFase != 0 || m_aPartidos[1].GetNum() < 2 || m_aEquipos[1].GetNum() < 4 || m_aPartidos[1][0].m_nLocal != 0 ||
        !(m_aFechas[0] < fecha))
        return;
    CLista<uint16_t>& l = m_aEquipos[1];
    // Places 0 and 1 belong to the first-stage winners, which ProcesarFecha puts in the first
    // empty places, so the waiting entrants go behind them.
    l[2] = m_anEntrantes[0];
    l[3] = m_anEntrantes[1];
    for (int j = 0; j < 2; ++j) {
        // The winner in place 0 meets entrant 0 and the one in place 1 meets entrant 1, with the
        // waiting club as the away side.
        m_aPartidos[1][j].m_nLocal = l[j];
        m_aPartidos[1][j].m_nVisitante = m_anEntrantes[j];
    }
    SedesNeutrales(1);
    m_nFase = 1;
}

void CSupercopaAlemana::PrepararFinal(const CNXDate& fecha)
{
    // As with the semi-finals, the final is paired only after the previous stage's day, when its
    // winners are listed.
    if (m_nFase != 1 || m_aPartidos[2].IsEmpty() || m_aEquipos[2].GetNum() < 2 || m_aPartidos[2][0].m_nLocal != 0 ||
        !(m_aFechas[1] < fecha))
        return;
    CPartido& p = m_aPartidos[2][0];
    p.m_nLocal = m_aEquipos[2][0];
    p.m_nVisitante = m_aEquipos[2][1];
    p.m_nEstadio = kEstadioFinal;
    m_nFase = 2;
}

// ---- A date ----

bool CSupercopaAlemana::ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar)
{
    // The steps run in stage order because each one requires the phase that the step before it
    // leaves behind.
    if (bSoloPreparar) {
        PrepararPrimeraRonda(fecha);
        PrepararSemifinales(fecha);
        PrepararFinal(fecha);
    }
    bool hecho = false;
    // Read after the preparation, so that a stage paired in this same call is also handled on its
    // day.
    const int s = m_nFase;
    if (s >= 0 && s <= 2 && m_aFechas[s] == fecha && !m_aPartidos[s].IsEmpty()) {
        hecho = true;
        for (CPartido& p : m_aPartidos[s]) {
            if (bSoloPreparar)
                EliminatoriaUnica::Preparar(p, s != 0, kSuperAleBits[s]);
            // A match with an empty side (no such entrant) is not played; its other side goes on.
            if (!EliminatoriaUnica::LadoVacio(p))
                p.Jugar(true, bSoloPreparar, 3);
            // A preparing call stops here: winners are taken only when the date is processed again
            // with `bSoloPreparar` false.
            if (bSoloPreparar)
                continue;
            const auto [ganador, perdedor] = EliminatoriaUnica::Resolver(p);
            if (s == 2) {
                m_nCampeon = ganador;
                m_nSubcampeon = perdedor;
                PantallasComp::MostrarPantallaCompeticion(static_cast<int32_t>(IdActual()), m_nCampeon);
                m_nFase = kFaseTerminada;
                // Leaving here also keeps the final away from the code below, which would index a
                // stage after the last.
                break;
            }
            // The winner takes the first empty place of the next stage, so match 0's winner lands
            // in place 0 and match 1's in place 1. Without the inner break it would fill every
            // empty place.
            for (uint16_t& t : m_aEquipos[s + 1])
                if (t == 0) {
                    t = ganador;
                    break;
                }
        }
    }
    if (m_nCampeon && m_nSubcampeon)
        m_nFase = kFaseTerminada;
    return hecho;
}

// ---- Season change ----

bool CSupercopaAlemana::CambioTemporada(int32_t, bool bPrimeraPasada, void** ppTraspaso)
{
    // The two passes share `ppTraspaso`: the first allocates a carrier with the six places and the
    // second consumes it. With no first division the carrier stays null and the second pass
    // changes nothing.
    if (!ppTraspaso)
        return false;
    if (bPrimeraPasada) {
        *ppTraspaso = nullptr;
        CListaCompeticiones* lista = Entorno::Competiciones();
        auto* primera = dynamic_cast<CBundes1*>(lista ? lista->Buscar(IdComp::kBundes1) : nullptr);
        if (!primera || !lista->Existe(IdComp::kBundes1))
            return false;
        // The places are copied into the carrier, so the second pass does not have to ask the
        // first division again.
        auto* t = NuevoObjeto<CTraspasoSuperAle>();
        for (int i = 0; i < kNumEntrantes; ++i)
            t->m_anEntrantes[i] = primera->GetPlazaSupercopa(i);
        *ppTraspaso = t;
        return true;
    }
    // Ownership passes to this pointer, which frees the carrier on every way out; the caller's
    // pointer is cleared so that it does not keep a freed address.
    std::unique_ptr<CTraspasoSuperAle> t(static_cast<CTraspasoSuperAle*>(*ppTraspaso));
    *ppTraspaso = nullptr;
    if (!t)
        return false;
    // Comes before the new dates because sizing the stages clears them.
    CrearEtapas(false);
    m_nCampeon = m_nSubcampeon = 0;
    for (int i = 0; i < kNumEntrantes; ++i)
        m_anEntrantes[i] = t->m_anEntrantes[i];
    // The stages of the new season: the dates of 2000/01 moved to it, and past the day of a late
    // change together, so that the first round is not left on a day already gone.
    for (int e = 0; e < kNumEtapas; ++e)
        m_aFechas[e] = FechaDeTemporada(kFechasEtapas[e]);
    AjustarSolapeTemporada(m_aFechas, kNumEtapas);
    // Lets PrepararPrimeraRonda pair the new entrants at the next preparing call.
    m_nFase = kFaseSinEmpezar;
    return true;
}

// ---- Saved record and update file ----

template <class Paso>
void CSupercopaAlemana::CamposRegistro(Paso r)
{
    // One template serves both directions, so the order of the fields is the same in writing and
    // reading. A change here alters the format of the saved record.
    constexpr bool kLee = Paso::kLee;
    r.Etiqueta(kEtiqueta, 5);
    // The stage is kept one up, 0 for a cup not started; read, the stages are sized once it is in.
    uint8_t fase = static_cast<uint8_t>(m_nFase >= 0 && m_nFase <= 3 ? m_nFase + 1 : 0);
    r.Campo(fase);
    if constexpr (kLee) {
        // Stage 1 is written as 2 and read back as 1; a byte of 0 or above 4 is read as a cup not
        // started.
        m_nFase = fase >= 1 && fase <= 4 ? fase - 1 : kFaseSinEmpezar;
        if (!CrearEtapas(false))
            throw 1;
    }
    r.Campo(m_anEntrantes);
    for (int e = 0; e < kNumEtapas; ++e) {
        // A stage whose lists are not at its sizes is not written.
        if constexpr (!kLee)
            if (m_aPartidos[e].GetNum() != kSuperAlePartidos[e] || m_aEquipos[e].GetNum() != kSuperAleEquipos[e])
                throw 1;
        // No list lengths are saved. The reader relies on the fixed sizes, for example two matches
        // and four clubs in the first stage, which is why the writer insists on them.
        r.Fecha(m_aFechas[e]);
        for (CPartido& p : m_aPartidos[e])
            r.Partido(p);
        for (uint16_t& t : m_aEquipos[e])
            r.Campo(t);
    }
    r.Campo(m_nCampeon);
    r.Campo(m_nSubcampeon);
}

bool CSupercopaAlemana::Guardar(CNXOutputStream& f)
{
    return IntentarRegistro(f, [&] { CamposRegistro(CEscrituraCompeticion(f)); });
}

bool CSupercopaAlemana::Cargar(CNXInputStream& f)
{
    return IntentarRegistro(f, [&] { CamposRegistro(CLecturaCompeticion(f)); });
}

bool CSupercopaAlemana::EscribirActualizacion()
{
    // If the writing fails, the stages stay as they are.
    if (!::EscribirActualizacion(*this, "CLIGA", m_nNumeroFichero))
        return false;
    // After a successful write the fixtures are released and the dates cleared; reading the file
    // back sizes the lists again.
    return CrearEtapas(true);
}

bool CSupercopaAlemana::LeerActualizacion()
{
    // A second cup with its own sized stages, passed to the reader along with this one. It must
    // outlive the call, since only its address is given.
    CSupercopaAlemana prueba;
    return LeerActualizacionEtiquetada(
        *this, kEtiqueta, "CLIGA", m_nNumeroFichero,
        [](CCompeticion& c) { static_cast<CSupercopaAlemana&>(c).CrearEtapas(false); }, &prueba);
}

// ---- Queries ----

char* CSupercopaAlemana::DescribirFecha(int32_t, const CNXDate& fecha, char* buffer, int tam)
{
    if (!buffer || tam <= 0)
        return nullptr;
    for (int e = 0; e < kNumEtapas; ++e) {
        const char* nombre = NombreEtapa(e);
        // The name is copied whole or not at all: a name of 9 letters needs a buffer of at least
        // 10 for its terminator. If it does not fit, the buffer is left untouched.
        if (m_aFechas[e] == fecha && nombre && std::strlen(nombre) < static_cast<size_t>(tam)) {
            std::memcpy(buffer, nombre, std::strlen(nombre) + 1);
            return buffer;
        }
    }
    return nullptr;
}

uint16_t CSupercopaAlemana::SetNumeroFichero(uint16_t numero)
{
    return MiembrosComunes::CambiarNumeroFichero(m_nNumeroFichero, numero);
}

// Looks for a match of the club first and then for the club in the stage's list. When it returns
// false, `pPartido` is not changed.
bool CSupercopaAlemana::BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam)
{
    if (!equipo)
        return false;
    for (int e = 0; e < kNumEtapas; ++e) {
        if (!(m_aFechas[e] == fecha))
            continue;
        for (CPartido& p : m_aPartidos[e])
            if (JuegaPartidoLiga(p, equipo)) {
                pPartido = &p;
                DescribirFecha(0, fecha, texto, tam);
                return true;
            }
        // A club can be in the stage without a match yet, such as a winner before the next
        // pairing. The answer is then true with a null match, so callers must check the pointer.
        if (m_aEquipos[e].Buscar(static_cast<uint16_t>(equipo)) >= 0) {
            pPartido = nullptr;
            DescribirFecha(0, fecha, texto, tam);
            return true;
        }
    }
    return false;
}

bool CSupercopaAlemana::EsParticipante(uint32_t equipo)
{
    // Places may hold 0 when the first division gave no club, so club 0 must not count as a
    // participant.
    for (uint16_t t : m_anEntrantes)
        if (equipo && t == equipo)
            return true;
    return false;
}

const CNXDate* CSupercopaAlemana::GetFecha(int indice)
{
    // Points into the cup's own array, so the date seen through it changes when the stages are
    // reset.
    return indice >= 0 && indice < kNumEtapas ? &m_aFechas[indice] : nullptr;
}

const char* CSupercopaAlemana::GetTextoLimitePlantilla()
{
    return tx_comp::TX_ERROR_EXTR_4;
}

const char* CSupercopaAlemana::GetTextoLimiteAlineacion()
{
    return tx_comp::TX_ERROR_EXTR_ALI6;
}

int CSupercopaAlemana::GetPuestoActual(uint32_t equipo)
{
    if (!equipo)
        return 3;
    if (equipo == m_nCampeon)
        return 0;
    // The lists are searched from the final backwards, so the first hit is the furthest stage
    // reached: 1 for a finalist, 2 for a semi-finalist, 3 for the rest. Entrants 0 and 1 give 3
    // until PrepararSemifinales lists them.
    if (m_aEquipos[2].Buscar(static_cast<uint16_t>(equipo)) >= 0)
        return 1;
    if (m_aEquipos[1].Buscar(static_cast<uint16_t>(equipo)) >= 0)
        return 2;
    return 3;
}

const char* CSupercopaAlemana::GetTextoNivel(int nivel)
{
    // Holds the addresses of the text variables, not the texts, so each call reads the current
    // value of the variable. The index matches the result of GetPuestoActual.
    static const char* const* const kNivelesSuperAle[] = {&tx_comp::TX_OBJ0, &tx_comp::TX_OBJ1, &tx_comp::TX_OBJ2,
                                                          &tx_comp::TX_RONDA1};
    // Levels outside the table are clamped: -1 gives the first text and 7 the fourth.
    return *kNivelesSuperAle[nivel < 0 ? 0 : (nivel > 3 ? 3 : nivel)];
}

int CSupercopaAlemana::Estadistica(uint32_t equipo, int tipo)
{
    if (!EsParticipante(equipo))
        return 0;
    int n = 0;
    for (const CLista<CPartido>& etapa : m_aPartidos)
        for (const CPartido& p : etapa) {
            // A match with an empty side is not played, so a club that went on that way gains
            // nothing in its figures.
            if (!p.m_bJugado || !JuegaPartidoLiga(p, equipo) || !p.m_nLocal || !p.m_nVisitante)
                continue;
            n += MiembrosComunes::FiguraPartido(p, p.m_nLocal == equipo, tipo);
        }
    return n;
}

uint32_t CSupercopaAlemana::IdActual() const
{
    return static_cast<uint32_t>(IdEnJuego());
}

void CSupercopaAlemana::AlAmonestar(CJugador* j) { MiembrosComunes::AnotarAmonestacion(j, IdActual()); }
void CSupercopaAlemana::AlExpulsar(CJugador* j) { MiembrosComunes::AnotarExpulsion(j, IdActual()); }
void CSupercopaAlemana::AlLesionar(CJugador* j) { MiembrosComunes::AnotarLesion(j, IdActual()); }

// ---- Identity ----

const CDescriptorCompeticion& CSupercopaAlemana::GetDescriptor() const
{
    // Static because the caller receives a reference, which must stay valid after the return.
    static const CDescriptorCompeticion kDescriptorSuperAle = {8, 16, 2, 0, 0, 0};
    return kDescriptorSuperAle;
}

char* CSupercopaAlemana::GetNombre(char* buffer, int tam)
{
    return CopiarNombre(GetTextoNombre(), buffer, tam);
}

const char* CSupercopaAlemana::GetTextoNombre()
{
    return tx_comp_de::SUPERCOPAALE_NAME;
}

char* CSupercopaAlemana::GetNombreCorto(char* buffer, int tam)
{
    return CopiarNombre(GetTextoNombreCorto(), buffer, tam);
}

const char* CSupercopaAlemana::GetTextoNombreCorto()
{
    return tx_comp_de::SUPERCOPAALE_SHORTNAME;
}

CEsquemaColores& CSupercopaAlemana::GetEsquemaColores(CEsquemaColores& esquema)
{
    esquema = EsquemasColores::Plata();
    return esquema;
}
