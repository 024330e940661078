// The season-awards record: its flags, saved record, season change and the operations it answers.
#include "competitions/premios.h"

#include <cstring>
#include <new>
#include <utility>

#include "competitions/enlacepantallascomp.h"
#include "competitions/enlacepremios.h"
#include "competitions/entorno.h"
#include "competitions/idscompeticion.h"
#include "competitions/listacompeticiones.h"
#include "competitions/nombrescompeticion.h"
#include "competitions/premiosganadores.h"
#include "core/contexto.h"
#include "core/listamanagers.h"
#include "core/registroflujo.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/flujo.h"

namespace {
// Runs the season's award steps from ProcesarFecha and keeps a flag byte for the once-a-season
// ones, so that a finished step is not repeated until CambioTemporada clears it. A step either
// sends its list (serving thread) or shows its screen, and a result that means leaving the game
// travels up as a CGFXException. TerminadaEn reads the flags back, which ties the end of the
// season to these steps. Saving, loading and clearing all reach the flags through Indicador; the
// questions about teams and groups get empty answers.
constexpr int32_t kIdPremios = CPremios::kId;
constexpr CDescriptorCompeticion kDescriptorPremios{0xFFFF, 0xFFFF, 0xFFFF, 0, 0, 0};
constexpr int kBytesEtiqueta = 8;  // "PREMIOS" and 0x1A
// Must match the number of entries in Indicador's table, because Guardar, Cargar and
// BorrarIndicadores loop up to it.
constexpr int kNumIndicadores = 10;

// Null when the name table has no entry for the awards; otherwise the text comes from a function
// called anew at each request.
const char* TextoNombrePremios(bool corto)
{
    const CNombresCompeticion* n = NombresCompeticion(kIdPremios);
    if (!n)
        return nullptr;
    return corto ? n->m_pfnCorto() : n->m_pfnNombre();
}
}  // namespace

CPremios::CPremios() : CCompeticionSinPartidos(kIdPremios) {}

// The position in the table is also the byte position after the tag in the saved record, so
// reordering it would make existing saves load into the wrong flags; Indicador(5), for example, is
// m_bComienzoLiga. The index is not checked and must be 0 to 9.
uint8_t* CPremios::Indicador(int i)
{
    uint8_t* indicadores[kNumIndicadores] = {&m_bGoleadoresAnio, &m_bPorterosAnio,        &m_bJugadoresAnio,
                                             &m_bManagersAnio,   &m_bFinalesLiga,         &m_bComienzoLiga,
                                             &m_bClasificacionGlobal, &m_bCompeticiones, &m_bEquiposEnCompeticiones,
                                             &m_bReservado};
    return indicadores[i];
}

void CPremios::BorrarIndicadores()
{
    for (int i = 0; i < kNumIndicadores; ++i)
        *Indicador(i) = 0;
}

bool CPremios::CambioTemporada(int32_t, bool bPrimeraPasada, void** ppTraspaso)
{
    // The clearing is passed on as a lambda together with the pass flag and the transfer pointer.
    // It covers the ten flags only; m_nNumeroFichero keeps its value.
    return CambioConMarca(bPrimeraPasada, ppTraspaso, 1, [this] {
        BorrarIndicadores();
        return true;
    });
}

const CDescriptorCompeticion& CPremios::GetDescriptor() const
{
    return kDescriptorPremios;
}

char* CPremios::GetNombre(char* buffer, int tam)
{
    return CopiarNombre(GetTextoNombre(), buffer, tam);
}

const char* CPremios::GetTextoNombre()
{
    return TextoNombrePremios(false);
}

char* CPremios::GetNombreCorto(char* buffer, int tam)
{
    return CopiarNombre(GetTextoNombreCorto(), buffer, tam);
}

const char* CPremios::GetTextoNombreCorto()
{
    return TextoNombrePremios(true);
}

char* CPremios::GetNombreGrupo(int grupo, char* buffer, int tam)
{
    // Group 0 answers with the competition's own name although GetNumGrupos says 0; another group
    // or a zero buffer size gives null.
    if (grupo != 0 || tam == 0)
        return nullptr;
    return GetNombre(buffer, tam);
}

char* CPremios::DescribirFecha(int32_t, const CNXDate&, char* buffer, int tam)
{
    return GetNombre(buffer, tam);
}

bool CPremios::EscribirActualizacion()
{
    return true;
}

bool CPremios::Guardar(CNXOutputStream& fichero)
{
    return IntentarRegistro(fichero, [&] {
        // The length passed is 7, the letters alone, and Cargar has to pass the same one. With the
        // 0x1A and ten flag bytes the record comes to 18.
        EscribirEtiqueta(fichero, kEtiqueta, kBytesEtiqueta - 1);
        for (int i = 0; i < kNumIndicadores; ++i)
            fichero.WriteOrThrow(static_cast<uint8_t>(*Indicador(i) ? 1 : 0), 1);
    });
}

bool CPremios::Cargar(CNXInputStream& fichero)
{
    return IntentarRegistro(fichero, [&] {
        LeerEtiqueta(fichero, kEtiqueta, kBytesEtiqueta - 1);
        for (int i = 0; i < kNumIndicadores; ++i) {
            uint8_t valor = 0;
            // Only a stored 1 counts as done: a 2 would load as 0 and its step would run again.
            fichero.ReadOrThrow(valor, 1);
            *Indicador(i) = valor == 1 ? 1 : 0;
        }
    });
}

uint16_t CPremios::SetNumeroFichero(uint16_t numero)
{
    // The old number is handed back, so a caller can restore it.
    const uint16_t anterior = m_nNumeroFichero;
    m_nNumeroFichero = numero;
    return anterior;
}

int CPremios::GetNumEquipos()
{
    return 0;
}

uint16_t CPremios::GetEquipo(int)
{
    return 0;
}

bool CPremios::EsParticipante(uint32_t)
{
    return false;
}

int CPremios::GetNumGrupos()
{
    return 0;
}

int CPremios::GetNumEquiposGrupo(int)
{
    return 0;
}

uint16_t CPremios::GetEquipoGrupo(int, int)
{
    return 0;
}

bool CPremios::EsPaisExtranjero(uint32_t)
{
    return true;
}

bool CPremios::TerminadaEn(const CNXDate&)
{
    // Apart from a loaded record, five of these flags are set only by Monday steps, so the answer
    // cannot turn true before a Monday on which the leagues and the cups pass their checks.
    return m_bGoleadoresAnio && m_bCompeticiones && m_bJugadoresAnio && m_bManagersAnio && m_bFinalesLiga &&
           m_bComienzoLiga && m_bEquiposEnCompeticiones;
}

namespace {
// The awards follow the Spanish first division's calendar, asked at every call.
CNXDate& FechaLiga1(CNXDate& fecha, bool primera)
{
    // Cleared first, so that without a competition list or without the league the caller gets an
    // empty date and not the one it passed in.
    fecha.Clear();
    CListaCompeticiones* pLista = Entorno::Competiciones();
    CCompeticion* pLiga = pLista ? pLista->Buscar(IdComp::kLiga1) : nullptr;
    if (pLiga)
        primera ? pLiga->GetPrimeraFecha(fecha) : pLiga->GetUltimaFecha(fecha);
    return fecha;
}
}  // namespace

CNXDate& CPremios::GetPrimeraFecha(CNXDate& fecha)
{
    return FechaLiga1(fecha, true);
}

CNXDate& CPremios::GetUltimaFecha(CNXDate& fecha)
{
    return FechaLiga1(fecha, false);
}

namespace {
constexpr int kFlujoMenuPremios = 20030;  // leave the game for the start menu
constexpr int kFlujoSalirPremios = 20027; // quit the program
constexpr int kOpcionTodosPaisesPremios = 8;
constexpr int kOpcionPremiosMensuales = 23;

bool EsFlujoPremios(int resultado)
{
    // Any other result, such as 915 for no screen, lets the award calendar carry on.
    return resultado == kFlujoMenuPremios || resultado == kFlujoSalirPremios;
}

bool HayManagersPremios()
{
    return CContextoJuego::m_pListaManagers && CContextoJuego::m_pListaManagers->GetNum() > 0;
}

// The list that the serving thread sends for a step, built only when a send is installed.
void EnviarPasoPremios(EPasoPremios paso, const CNXDate& fecha)
{
    if (!PantallasPremios::HayEnvio())
        return;
    namespace p = PremiosTemporada;
    CEnvioPremios envio;
    envio.m_ePaso = paso;
    envio.m_Fecha = fecha;
    // The lists live at function level because envio only points to them: declared inside a case
    // they would be gone before Enviar runs. They end with this function.
    CListaPremios premios;
    CListaEquiposEnCompeticiones equipos;
    CListaComienzoLiga comienzo;
    CListaFinalesCopas finales;
    // The step's list of awards, sent with the step.
    auto conPremios = [&](CListaPremios lista) {
        premios = std::move(lista);
        envio.m_pPremios = &premios;
    };
    switch (paso) {
    case EPasoPremios::kEquiposEnCompeticiones:
        equipos = p::ListaEquiposEnCompeticiones();
        envio.m_pEquipos = &equipos;
        break;
    case EPasoPremios::kComienzoLiga:
        comienzo = p::ListaComienzoLiga();
        envio.m_pComienzo = &comienzo;
        break;
    case EPasoPremios::kManagersMes:
    case EPasoPremios::kManagersAnio:
        // The yearly step also builds its list from the real date; only the date that is sent gets
        // emptied further down.
        conPremios(p::ListaPremiosManagers(fecha));
        break;
    case EPasoPremios::kJugadoresMes:
        conPremios(p::ListaPremiosJugadores(fecha));
        break;
    case EPasoPremios::kJugadoresAnio:
        // The empty date is what makes ListaPremiosJugadores build the year's list instead of a
        // month's.
        conPremios(p::ListaPremiosJugadores(CNXDate()));
        break;
    case EPasoPremios::kGoleadoresAnio:
        conPremios(p::ListaPremiosGoleadores());
        break;
    case EPasoPremios::kPorterosAnio:
        conPremios(p::ListaPremiosPorteros());
        break;
    case EPasoPremios::kCompeticiones:
        finales = p::ListaFinalesCopas(fecha);
        envio.m_pFinales = &finales;
        break;
    // These two steps carry no list; the step and the date are all that is sent.
    case EPasoPremios::kFinalesLiga:
    case EPasoPremios::kClasificacionGlobal:
        break;
    }
    // The yearly players and managers travel with the empty date.
    if (paso == EPasoPremios::kJugadoresAnio || paso == EPasoPremios::kManagersAnio)
        envio.m_Fecha = CNXDate();
    PantallasPremios::Enviar(envio);
}

// One screen step. On the serving thread the step's list is sent instead; otherwise the screen is
// put on only while the competitions show their screens. Answers the screen's result (915 when
// nothing was shown).
int EjecutarPasoPremios(EPasoPremios paso, const CNXDate& fecha, int mes, int ano)
{
    // Asked before m_bMostrarPartidos, so the serving thread never opens a screen, even while the
    // competitions show theirs.
    if (CContextoJuego::m_bSinMensajes) {
        EnviarPasoPremios(paso, fecha);
        return PantallasComp::kResultadoSinPantalla;
    }
    if (!CContextoJuego::m_bMostrarPartidos)
        return PantallasComp::kResultadoSinPantalla;
    return PantallasPremios::MostrarPaso(paso, mes, ano);
}

void LanzarFlujoPremios(int resultado)
{
    // The throw leaves ProcesarFecha at once, so the steps after it on that date do not run.
    if (EsFlujoPremios(resultado))
        throw CGFXException(resultado, "");
}
}  // namespace

void CPremios::PasoInicioTemporada(uint8_t& indicador, EPasoPremios paso, const CNXDate& fecha)
{
    if (indicador)
        return;
    // Without a human manager nothing is shown, but the step counts as done: otherwise the
    // season could never end.
    int resultado = PantallasComp::kResultadoSinPantalla;
    if (HayManagersPremios())
        resultado = EjecutarPasoPremios(paso, fecha, 0, 0);
    // Set before the throw below, so a player who leaves from this screen does not get it again
    // when the date is processed once more. PasoLunes does it the other way round.
    indicador = 1;
    LanzarFlujoPremios(resultado);
}

void CPremios::PasoLunes(uint8_t& indicador, EPasoPremios paso, const CNXDate& fecha)
{
    // The flag is not tested here; ProcesarFecha does that before calling. A step that shows
    // nothing returns 915 and still counts as done, so a game without screens can reach its season
    // end.
    const int resultado = EjecutarPasoPremios(paso, fecha, 0, 0);
    // A step left for the start menu or the desktop runs again on the next Monday.
    LanzarFlujoPremios(resultado);
    indicador = 1;
}

bool CPremios::ProcesarFecha(const CNXDate& fecha, bool bPreparar)
{
    if (!bPreparar)
        return false;
    PasoInicioTemporada(m_bEquiposEnCompeticiones, EPasoPremios::kEquiposEnCompeticiones, fecha);
    PasoInicioTemporada(m_bComienzoLiga, EPasoPremios::kComienzoLiga, fecha);

    // The month's awards on the 1st, for the month before; none for June and July.
    if (Entorno::GetOpcion(kOpcionPremiosMensuales) && fecha.GetDay() == 1 && fecha.GetMonth() != 7 &&
        fecha.GetMonth() != 8) {
        CNXDate anterior = fecha;
        // Stepping back a day also handles the turn of the year: 1 January gives mes 12 and the
        // year before. These monthly awards have no flag and depend on the day being the 1st.
        anterior.DiaAnterior();
        const int mes = anterior.GetMonth();
        const int ano = anterior.GetYear();
        const bool servidor = CContextoJuego::m_bSinMensajes != 0;
        if (CContextoJuego::m_bMostrarPartidos && !servidor) {
            LanzarFlujoPremios(PantallasPremios::MostrarPaso(EPasoPremios::kManagersMes, mes, ano));
            LanzarFlujoPremios(PantallasPremios::MostrarPaso(EPasoPremios::kJugadoresMes, mes, ano));
        } else if (servidor) {
            // The unshifted date goes in, because the list builder steps back a day itself.
            EnviarPasoPremios(EPasoPremios::kManagersMes, fecha);
            // The August players are not sent.
            if (fecha.GetMonth() != 9)
                EnviarPasoPremios(EPasoPremios::kJugadoresMes, fecha);
        }
    }

    // The Monday test uses the game's current date, not the fecha argument; without a current date
    // no closing step runs.
    const CNXDate* hoy = Entorno::FechaActual();
    if (!hoy || !hoy->EsLunes())
        return false;
    // Asked once for the four yearly steps, as it goes through the leagues. All four can run on
    // the same Monday; if one throws, its flag and the later ones stay 0 and they are tried again.
    const bool ligasTerminadas = PremiosTemporada::LigasTerminadas();
    if (!m_bGoleadoresAnio && ligasTerminadas)
        PasoLunes(m_bGoleadoresAnio, EPasoPremios::kGoleadoresAnio, fecha);
    if (!m_bPorterosAnio && ligasTerminadas)
        PasoLunes(m_bPorterosAnio, EPasoPremios::kPorterosAnio, fecha);
    if (!m_bJugadoresAnio && ligasTerminadas)
        PasoLunes(m_bJugadoresAnio, EPasoPremios::kJugadoresAnio, fecha);
    if (!m_bManagersAnio && ligasTerminadas)
        PasoLunes(m_bManagersAnio, EPasoPremios::kManagersAnio, fecha);
    if (!m_bCompeticiones && PremiosTemporada::CopasNacionalesListas())
        PasoLunes(m_bCompeticiones, EPasoPremios::kCompeticiones, fecha);
    if (!m_bFinalesLiga && PremiosTemporada::MostrarFinalesLiga())
        PasoLunes(m_bFinalesLiga, EPasoPremios::kFinalesLiga, fecha);
    // Without the option the step is marked done on the first Monday with nothing shown; with it,
    // the step waits for the main leagues.
    if (!m_bClasificacionGlobal) {
        if (!Entorno::GetOpcion(kOpcionTodosPaisesPremios))
            m_bClasificacionGlobal = 1;
        else if (PremiosTemporada::LigasPrincipalesListas())
            PasoLunes(m_bClasificacionGlobal, EPasoPremios::kClasificacionGlobal, fecha);
    }
    return false;
}
