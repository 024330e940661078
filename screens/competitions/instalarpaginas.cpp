// The makers of the league standings pages and their installation.
#include "screens/competitions/instalarpaginas.h"

#include <new>

#include "competitions/competicion.h"
#include "competitions/idscompeticion.h"
#include "competitions/paginacompeticion.h"
#include "competitions/pretemporada.h"
#include "platform/lienzo/excepcion.h"
#include "screens/competitions/clasificacionarg.h"
#include "screens/competitions/copaitalia.h"
#include "screens/competitions/clasificacionesp.h"
#include "screens/competitions/clasificacioning.h"
#include "screens/competitions/clasificacionplantilla.h"
#include "screens/competitions/finargentina.h"
#include "screens/competitions/jornadaliga.h"
#include "screens/competitions/partidounico.h"
#include "screens/competitions/resultadosliga.h"
#include "screens/competitions/torneocuatro.h"
#include "screens/competitions/ventanafinalliga.h"
#include "screens/competitions/cups/copaseuropa.h"
#include "screens/competitions/cups/copasinglesas.h"
#include "screens/competitions/cups/copasmundi.h"
#include "screens/competitions/cups/copasnacionales.h"
#include "screens/competitions/cups/copasrey.h"
#include "screens/competitions/pages/ascensoargentina.h"
#include "screens/competitions/pages/copaeuropa.h"
#include "screens/competitions/pages/copaliga.h"
#include "screens/competitions/pages/libertadores.h"
#include "app/fabricapantallas.h"
#include "app/klbgfxdialog.h"
#include "screens/competitions/info/pantallacalendario.h"
#include "screens/competitions/info/pantallaclasificacion.h"
#include "screens/competitions/info/pantallaestadisticas.h"
#include "screens/competitions/info/pantallagoleadores.h"
#include "screens/competitions/info/pantallafinaljornada.h"
#include "screens/competitions/info/pantallapartido.h"
#include "screens/competitions/info/pantallaprogresoliga.h"
#include "screens/competitions/info/pantallaprogresotemporadas.h"
#include "screens/competitions/info/pantallapretemporada.h"
#include "screens/competitions/info/pantallaresultados.h"
#include "screens/competitions/info/pantallaequipopropio.h"
#include "screens/competitions/info/pantallaseleccionsimuladormundial.h"
#include "screens/competitions/info/pantallasorteo.h"
#include "screens/competitions/info/pantallavisionado.h"
#include "screens/competitions/info/ventanavisionado.h"
#include "screens/competitions/widgets/paginaspantalla.h"
#include "screens/pasoscomunes.h"

namespace {

// Base-page maker registered for the standings leagues. A request for another page type gets null,
// so the table can ask it for a type it does not serve; a standings request goes to
// PaginasClasificacion::Crear, which picks the class from the competition's id.
CPaginaBase* InstalarPaginasMaker(CCompeticion& competicion, ETipoPaginaComp tipo, int grupo)
{
    if (tipo != ETipoPaginaComp::kClasificacion)
        return nullptr;
    return PaginasClasificacion::Crear(competicion, grupo);
}

// Makes the results page from the league's own row of CPaginaJornadaLiga::kLigas, the same table
// InstalarPaginasCompeticion walks when it registers this maker. A competition without a row gets
// null.
CPaginaCompeticion* InstalarPaginasJornada(CCompeticion& competicion, int grupo)
{
    const CMiembrosJornada* m = CPaginaJornadaLiga::Miembros(competicion.GetId());
    if (!m)
        return nullptr;
    auto* p = NuevoObjeto<CPaginaJornadaLiga>(*m);
    // The group has to be set before the page is opened, because Abrir uses it to choose which
    // group's matches to read. A negative group becomes 0, so the cast to an unsigned number
    // cannot turn -1 into 65535.
    p->PonerGrupo(static_cast<uint16_t>(grupo > 0 ? grupo : 0));
    return p;
}

// Needs neither argument: the page keeps its default caption and receives its league later, in
// Abrir, which refuses a competition that is not a CPremierBase.
CPaginaCompeticion* InstalarPaginasFechas(CCompeticion&, int)
{
    return NuevoObjeto<CPaginaFechasLiga>();
}

// What the panel's competition menu offers: results and standings only where a page exists.
bool InstalarPaginasTienePagina(CCompeticion* competicion, int grupo, int idPantalla)
{
    // Only the results and standings screens depend on a page existing for this competition and
    // group; other screen ids fall through to true and stay on offer.
    if (idPantalla == CPantallaResultados::kIdPantalla)
        return PaginasPantalla::TienePaginaResultados(competicion, grupo);
    if (idPantalla == CPantallaClasificacion::kIdPantalla)
        return PaginasPantalla::TienePaginaClasificacion(competicion, grupo);
    return true;
}

}  // namespace

namespace PaginasClasificacion {

// Picks the page class by looking the id up in one league table after another, so the first table
// holding the id wins. A new league of an existing kind needs only a row in its table: the
// installer loops over the same tables and this lookup finds the row again.
CPaginaBase* Crear(CCompeticion& competicion, int grupo)
{
    CPaginaBase* pagina = nullptr;
    // The page is built from the table row itself, which is why the lookup result is kept in the
    // condition and passed on to the constructor.
    if (const CMiembrosPaginaIng* m = CPaginaClasificacionInglesa::Miembros(competicion.GetId()))
        pagina = new (std::nothrow) CPaginaClasificacionInglesa(*m);
    else if (const CMiembrosPlantilla* m = CPaginaClasificacionPlantilla::Miembros(competicion.GetId())) {
        // The non-throwing new gives null when memory runs out. The setup call is therefore
        // guarded, and the failure is reported once, after the chain, for all the branches
        // together.
        auto* plantilla = new (std::nothrow) CPaginaClasificacionPlantilla(*m);
        if (plantilla)
            plantilla->PonerLigaCreadora(&competicion);
        pagina = plantilla;
    } else if (competicion.GetId() == IdComp::kLigaArgentina) {
        pagina = new (std::nothrow) CPaginaClasificacionArg();
    } else if (competicion.GetId() == IdComp::kLigaArgentinaB) {
        auto* b = new (std::nothrow) CPaginaClasificacionArgB();
        // This page knows two groups, 0 and 1: zero or a negative index shows the first, and any
        // positive index the second, so 3 also gives 1.
        if (b)
            b->PonerGrupo(grupo <= 0 ? 0 : 1);
        pagina = b;
    } else if (const CMiembrosPaginaEsp* m = CPaginaClasificacionEsp::Miembros(competicion.GetId())) {
        auto* esp = new (std::nothrow) CPaginaClasificacionEsp(*m);
        // A group that does not fit in 16 bits is not passed on, and the page keeps the group it
        // was constructed with; casting 65536 would silently select group 0.
        if (esp && grupo >= 0 && grupo <= 0xFFFF)
            esp->PonerGrupo(static_cast<uint16_t>(grupo));
        pagina = esp;
    } else {
        // Leaves before the memory check, so that null means "no standings page for this
        // competition" and is never confused with a failed allocation, which throws.
        return nullptr;
    }
    // A null here can only come from a failed new, since the branch for unknown competitions has
    // already returned.
    if (!pagina)
        CGFXException::SinMemoria();
    return pagina;
}

}  // namespace PaginasClasificacion

// Fills the page-maker table first, then lets the windows and screens register themselves, and
// last sets the hooks for the menu, the friendlies dialog and the draw. Only makers and function
// pointers are stored for the leagues here; their pages are made when one is asked for.
void InstalarPaginasCompeticion()
{
    // The three tables and the two Argentine ids below share one maker. It receives the
    // competition again when called, so nothing about the row needs to be stored with the
    // registration.
    for (const CMiembrosPaginaIng& m : CPaginaClasificacionInglesa::kLigas)
        FabricaPaginas::SetCreadorBase(m.idCompeticion, ETipoPaginaComp::kClasificacion, &InstalarPaginasMaker);
    for (const CMiembrosPlantilla& m : CPaginaClasificacionPlantilla::kLigas)
        FabricaPaginas::SetCreadorBase(m.idCompeticion, ETipoPaginaComp::kClasificacion, &InstalarPaginasMaker);
    for (const CMiembrosPaginaEsp& m : CPaginaClasificacionEsp::kLigas)
        FabricaPaginas::SetCreadorBase(m.idCompeticion, ETipoPaginaComp::kClasificacion, &InstalarPaginasMaker);
    // The Argentine divisions have no member table, so their ids are listed by hand; they must
    // match the two ids that Crear tests explicitly.
    for (int32_t id : {IdComp::kLigaArgentina, IdComp::kLigaArgentinaB})
        FabricaPaginas::SetCreadorBase(id, ETipoPaginaComp::kClasificacion, &InstalarPaginasMaker);
    // Every row of the matchday table gets the results maker, so a league added there is installed
    // without a change here.
    for (const CMiembrosJornada& m : CPaginaJornadaLiga::kLigas)
        FabricaPaginas::SetCreadorResultados(m.idCompeticion, &InstalarPaginasJornada);
    // The Premier League has no row in the matchday table because its results are stepped through
    // by date, not by numbered matchday; it therefore gets a maker of its own.
    FabricaPaginas::SetCreadorResultados(IdComp::kPremierLeague, &InstalarPaginasFechas);
    CVentanaFinLigaFilas::Instalar();
    CVentanaFinLigaGrupo::Instalar();
    CVentanaFinArgentina::Instalar();
    // The South American cup's page with the group stage's matchdays (it replaces the earlier page of
    // round buttons, kept with its own tests until it is removed).
    CVentanaLibertadores::Instalar();
    CPantallaResultadosLiga::Instalar();
    CVentanaPartidoUnico::Instalar();
    CVentanaTorneoCuatro::Instalar();
    CVentanaCopaLiga::Instalar();
    CVentanaCopaEuropa::Instalar();
    CVentanaAscensoArgentina::Instalar();
    CVentanaCopaItalia::Instalar();
    CResultadosCopaNacional::Instalar();
    CResultadosCopaInglesa::Instalar();
    CResultadosCopaRey::Instalar();
    CResultadosSimuMundi::Instalar();
    CResultadosIntertoto::Instalar();
    CResultadosUEFA::Instalar();
    // The screens that show the pages.
    InstalarPantallas<CPantallaResultados, CPantallaClasificacion, CPantallaCalendario, CPantallaProgresoLiga,
                      CPantallaProgresoTemporadas, CPantallaSeleccionSimuladorMundial, CPantallaEquipoPropio>();
    // The menu rule is handed over as a function pointer held in a static member, so a single rule
    // serves all the dialogs. The function can stay in the unnamed namespace because it is reached
    // only through this pointer.
    CKlbGFXDialog::s_pTienePagina = &InstalarPaginasTienePagina;
    InstalarPantallas<CPantallaFinalJornada, CPantallaVisionadoPartidos>();
    // The match information at the breaks of a human-managed club's match.
    InstalarPantallas<CPantallaPartido>();
    // A club's players with their season or match statistics.
    InstalarPantallas<CPantallaEstadisticas>();
    // The top scorers and goalkeepers of a competition, matchday by matchday.
    InstalarPantallas<CPantallaGoleadores, CPantallaPorteros>();
    // The window that announces a watched match between computer-managed clubs.
    InstalarPantallas<CVentanaVisionadoPartido>();
    // The pre-season competition's friendlies dialog.
    EnlacePretemporada().m_pMostrarDialogo = &MostrarDialogoPretemporada;
    // The draw screen of every drawing competition.
    PantallaSorteo::Instalar();
}
