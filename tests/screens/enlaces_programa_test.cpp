// The program's installation as the game's entry point runs it (its installers, then the application
// object's): every hook that a lower layer calls is installed, hook by hook, or is on the short list of
// hooks whose screen or body does not exist yet. The hook tables are read from their headers, so a
// new hook that is neither installed nor listed fails here too.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/botones.h"
#include "app/dialogolistas.h"
#include "app/enlacejuego.h"
#include "app/enlacewidgets.h"
#include "app/fabricapantallas.h"
#include "app/galeriagoles.h"
#include "app/klbgfxdialog.h"
#include "app/managerapp.h"
#include "app/tipopartido.h"
#include "app/widgetsseleccion.h"
#include "competitions/enlacepantallascomp.h"
#include "competitions/enlacepartido.h"
#include "competitions/enlacepremios.h"
#include "competitions/pretemporada.h"
#include "core/enlaceclub.h"
#include "core/enlacecompeticiones.h"
#include "core/enlacecompeticionesequipo.h"
#include "core/enlaceequipo.h"
#include "screens/club/squad/partidovivo.h"
#include "screens/competitions/info/pantallasinfo.h"
#include "screens/competitions/premios/ventanaspremio.h"
#include "screens/instalarprograma.h"

namespace {

// The hooks whose screen or body is not part of the program yet, and why. The screens that land
// take their hooks off this list.
const std::map<std::string, const char*> kSinInstalar = {
    // The online game's session and its screens.
    {"EnlaceJuego().m_pSeleccionOnline", "online game selection window"},
    {"EnlaceJuego().m_pPartidaOnline", "online game session"},
    {"EnlaceJuego().m_pConexionViva", "online game session"},
    {"EnlaceJuego().m_pEsperarEstadoBD", "online game session"},
    {"EnlaceJuego().m_pEsperarDatos", "online game session"},
    {"EnlaceJuego().m_pLiberarGruposDatos", "online game session"},
    {"EnlaceJuego().m_pEventoVuelveAPantalla", "online game session"},
    {"EnlaceJuego().m_pTextoProgreso", "online game's progress (the main window's analysis window shows it)"},
    {"EnlaceWidgets().m_pAccionOnline", "online game session"},
    // A game server's sends: the server mode (klb --server) installs them, not the windowed program.
    {"EnlacePremios().m_pEnviarPaso", "game server mode"},
    {"EnlacePantallasComp().m_pEnviarSorteoOnline", "game server mode"},
    {"EnlacePantallasComp().m_pEnviarCampeonOnline", "game server mode"},
    // Club screens.
    {"EnlaceClub().m_pEstadisticasSemanal", "statistics files of the statistics screens"},
    // Competition screens.
    {"EnlacePantallasComp().m_pCrearPagina", "pages beyond the page makers' table"},
    {"CPantallasCompInfo::Enlace().m_pPintarClasificacionGlobal", "the screen paints itself; drawn over by nothing"},
    {"EnlaceVentanasPremio().m_pPintarPremio", "the windows paint themselves; drawn over by nothing"},
    {"EnlaceVentanasPremio().m_pPintarListaEquipos", "the windows paint themselves; drawn over by nothing"},
    // Bodies of the club model and the simulator.
    {"EnlacePartido().m_pSumarMinutos", "the team record keeps no minutes counter"},
    {"EnlacePartido().m_pModeloPorManager", "the manager entry keeps no stadium-model mark"},
    {"EnlaceJuego().m_pLiberarPaqueteSimulador", "the simulator's data pack"},
    {"EnlaceJuego().m_pLiberarManager", "called by nothing"},
    // Where not installed, the lower layer's own pass is the game's (an online game replaces it).
    {"EnlaceClub().m_pUltimosFichajesSemanal", "the team table's own weekly pass"},
    {"EnlaceClub().m_pFechaConvocatoria", "the team table's own call-up dates"},
    {"EnlaceClub().m_pConvocar", "the team table's own call-up pass"},
    // A seam for the tests' scripted simulators.
    {"CBuclePartidoVivo::s_pPrepararSimulador", "the match simulator keeps the platform's clock"},
};

// One hook to check: its name and a test of whether its pointer is set. The name is the key that
// joins this table, kSinInstalar and the names GanchosDeclarados reads from the headers, so the
// three must spell it the same way, character by character.
struct CGanchoPrograma {
    // Written as accessor, dot, field for a hook in a table, as in "EnlaceClub().m_pMensaje", or
    // as class, two colons, field for a static one, as in "CBotonKlb::s_pPosicionPuntero".
    std::string nombre;
    // Reads the pointer when it is called, not when the entry is built, so the answer is the state
    // at the moment of the check.
    std::function<bool()> instalado;
};

// Both the name and the test come from the same two arguments, so they can't drift apart:
// KLB_GANCHO(EnlaceClub(), m_pMensaje) gives the name "EnlaceClub().m_pMensaje" and a lambda that
// compares EnlaceClub().m_pMensaje with nullptr. A field that is renamed or removed in its header
// stops this file from compiling.
#define KLB_GANCHO(acceso, campo) CGanchoPrograma{#acceso "." #campo, [] { return (acceso).campo != nullptr; }}
// The same for a static pointer of a class: KLB_ESTATICO(CBotonKlb, s_pPosicionPuntero) is named
// "CBotonKlb::s_pPosicionPuntero". The class is pasted in front of the two colons, so it has to be
// a plain class name, not an expression.
#define KLB_ESTATICO(clase, campo) CGanchoPrograma{#clase "::" #campo, [] { return clase::campo != nullptr; }}

// The table of hooks written by hand. C++ can't list the members of a struct, so the names are
// kept here and the test compares them with the ones found in the header texts. A new hook needs a
// line here, and one in kSinInstalar too if the program leaves it null.
std::vector<CGanchoPrograma> Ganchos()
{
    // The order is free, since the names end up in a set. A hook written twice would be checked
    // twice and would otherwise change nothing.
    return {
        KLB_GANCHO(EnlaceJuego(), m_pSeleccionOnline), KLB_GANCHO(EnlaceJuego(), m_pPartidaOnline),
        KLB_GANCHO(EnlaceJuego(), m_pConexionViva), KLB_GANCHO(EnlaceJuego(), m_pEsperarEstadoBD),
        KLB_GANCHO(EnlaceJuego(), m_pEsperarDatos), KLB_GANCHO(EnlaceJuego(), m_pLiberarGruposDatos),
        KLB_GANCHO(EnlaceJuego(), m_pEventoVuelveAPantalla), KLB_GANCHO(EnlaceJuego(), m_pOpcionesPartido),
        KLB_GANCHO(EnlaceJuego(), m_pReiniciarMemoriasPantallas), KLB_GANCHO(EnlaceJuego(), m_pCargarEmpleados),
        KLB_GANCHO(EnlaceJuego(), m_pLiberarEmpleados), KLB_GANCHO(EnlaceJuego(), m_pCargarImagenes),
        KLB_GANCHO(EnlaceJuego(), m_pLiberarImagenes), KLB_GANCHO(EnlaceJuego(), m_pTextoProgreso),
        KLB_GANCHO(EnlaceJuego(), m_pCambioTemporadaManagers), KLB_GANCHO(EnlaceJuego(), m_pLiberarManager),
        KLB_GANCHO(EnlaceJuego(), m_pCrearNoticias), KLB_GANCHO(EnlaceJuego(), m_pDestruirNoticias),
        KLB_GANCHO(EnlaceJuego(), m_pLeerFechasConvocatoria), KLB_GANCHO(EnlaceJuego(), m_pComponerCamisetas),
        KLB_GANCHO(EnlaceJuego(), m_pLiberarPaqueteSimulador),
        KLB_GANCHO(EnlaceWidgets(), m_pFichaJugadorRival), KLB_GANCHO(EnlaceWidgets(), m_pDialogoCesion),
        KLB_GANCHO(EnlaceWidgets(), m_pMuestraEquipo), KLB_GANCHO(EnlaceWidgets(), m_pAccionOnline),
        KLB_GANCHO(EnlaceSeleccion(), m_pMuestraEquipo), KLB_GANCHO(EnlaceSeleccion(), m_pContratoEntrenador),
        KLB_GANCHO(EnlacePremios(), m_pMostrarPaso), KLB_GANCHO(EnlacePremios(), m_pEnviarPaso),
        KLB_GANCHO(EnlacePremios(), m_pMostrarRecibido),
        KLB_GANCHO(EnlacePretemporada(), m_pMostrarDialogo),
        KLB_GANCHO(EnlacePartido(), m_pPrepararPartido), KLB_GANCHO(EnlacePartido(), m_pProcesarResultado),
        KLB_GANCHO(EnlacePartido(), m_pSustitucionesAutomaticas), KLB_GANCHO(EnlacePartido(), m_pLesionar),
        KLB_GANCHO(EnlacePartido(), m_pCambioTactica), KLB_GANCHO(EnlacePartido(), m_pSumarMinutos),
        KLB_GANCHO(EnlacePartido(), m_pEnviarAviso), KLB_GANCHO(EnlacePartido(), m_pAnotarIngreso),
        KLB_GANCHO(EnlacePartido(), m_pModeloPorManager), KLB_GANCHO(EnlacePartido(), m_pDatosTaquilla),
        KLB_GANCHO(EnlacePartido(), m_pPlazasExtra), KLB_GANCHO(EnlacePartido(), m_pOcupacionSectores),
        KLB_GANCHO(EnlacePartido(), m_pBandaCesped), KLB_GANCHO(EnlacePartido(), m_pModeloEstadio),
        KLB_GANCHO(EnlacePartido(), m_pModeloDesdeAforo), KLB_GANCHO(EnlacePartido(), m_pVallas),
        KLB_GANCHO(EnlacePartido(), m_pProgresoAnalisis), KLB_GANCHO(EnlacePartido(), m_pPanelPrevio),
        KLB_GANCHO(EnlacePartido(), m_pEjecutarPantallas), KLB_GANCHO(EnlacePartido(), m_pJugar3D),
        KLB_GANCHO(EnlacePartido(), m_pEventoPantalla), KLB_GANCHO(EnlacePartido(), m_pMarcadorPantalla),
        KLB_GANCHO(EnlaceAvisosCopa(), m_pPaseRonda), KLB_GANCHO(EnlaceAvisosCopa(), m_pEliminacion),
        KLB_GANCHO(EnlaceAvisosCopa(), m_pFinal),
        KLB_GANCHO(EnlacePantallasComp(), m_pMostrarPantallaCompeticion),
        KLB_GANCHO(EnlacePantallasComp(), m_pMostrarSorteo), KLB_GANCHO(EnlacePantallasComp(), m_pEnviarSorteoOnline),
        KLB_GANCHO(EnlacePantallasComp(), m_pEnviarCampeonOnline),
        KLB_GANCHO(EnlacePantallasComp(), m_pMensajePersonaje), KLB_GANCHO(EnlacePantallasComp(), m_pCrearPagina),
        KLB_GANCHO(EnlacePantallasComp(), m_pDespedirManager),
        KLB_GANCHO(EnlaceCompeticiones(), m_pId), KLB_GANCHO(EnlaceCompeticiones(), m_pEsLiga),
        KLB_GANCHO(EnlaceCompeticiones(), m_pPais), KLB_GANCHO(EnlaceCompeticiones(), m_pEsParticipante),
        KLB_GANCHO(EnlaceCompeticiones(), m_pNivelPorPorcentaje), KLB_GANCHO(EnlaceCompeticiones(), m_pPuestoActual),
        KLB_GANCHO(EnlaceCompeticiones(), m_pPosicion), KLB_GANCHO(EnlaceCompeticiones(), m_pPosicionPromedio),
        KLB_GANCHO(EnlaceCompeticiones(), m_pObjetivoCumplido), KLB_GANCHO(EnlaceCompeticiones(), m_pObjetivoFallado),
        KLB_GANCHO(EnlaceCompeticiones(), m_pNombre), KLB_GANCHO(EnlaceCompeticiones(), m_pGolesContra),
        KLB_GANCHO(EnlaceCompeticiones(), m_pEsPaisExtranjero), KLB_GANCHO(EnlaceCompeticiones(), m_pJornadaDeFecha),
        KLB_GANCHO(EnlaceCompeticiones(), m_pFechas),
        KLB_GANCHO(EnlaceCompeticionesEquipo(), m_pLimiteAlineacion),
        KLB_GANCHO(EnlaceCompeticionesEquipo(), m_pLimitePlantilla),
        KLB_GANCHO(EnlaceCompeticionesEquipo(), m_pEsLigaPrincipal),
        KLB_GANCHO(EnlaceCompeticionesEquipo(), m_pEsDivisionInferior),
        KLB_GANCHO(EnlaceCompeticionesEquipo(), m_pNivelDescriptor),
        KLB_GANCHO(EnlaceCompeticionesEquipo(), m_pExpectativa), KLB_GANCHO(EnlaceCompeticionesEquipo(), m_pNumEquipos),
        KLB_GANCHO(EnlaceCompeticionesEquipo(), m_pNumEquiposGrupo),
        KLB_GANCHO(EnlaceCompeticionesEquipo(), m_pGrupoDeEquipo),
        KLB_GANCHO(EnlaceCompeticionesEquipo(), m_pNivelObjetivo),
        KLB_GANCHO(EnlaceCompeticionesEquipo(), m_pValorResultado),
        KLB_GANCHO(EnlaceCompeticionesEquipo(), m_pPosicionEnJornada),
        KLB_GANCHO(EnlaceCompeticionesEquipo(), m_pLiderEnJornada),
        KLB_GANCHO(EnlaceCompeticionesEquipo(), m_pPuntosEnJornada),
        KLB_GANCHO(EnlaceCompeticionesEquipo(), m_pTienePartido), KLB_GANCHO(EnlaceCompeticionesEquipo(), m_pCampeon),
        KLB_GANCHO(EnlaceCompeticionesEquipo(), m_pJuegaCopaEuropea),
        KLB_GANCHO(EnlaceClub(), m_pOfertasTrabajoCubiertas), KLB_GANCHO(EnlaceClub(), m_pBucleNavegacion),
        KLB_GANCHO(EnlaceClub(), m_pMercadoEmpleadosSemanal), KLB_GANCHO(EnlaceClub(), m_pEstadisticasSemanal),
        KLB_GANCHO(EnlaceClub(), m_pNoticiasSemanal), KLB_GANCHO(EnlaceClub(), m_pUltimosFichajesSemanal),
        KLB_GANCHO(EnlaceClub(), m_pFechaConvocatoria), KLB_GANCHO(EnlaceClub(), m_pConvocar),
        KLB_GANCHO(EnlaceClub(), m_pAnotarHistorial), KLB_GANCHO(EnlaceClub(), m_pNoticiaCambioEntrenador),
        KLB_GANCHO(EnlaceClub(), m_pPantallaMercadoEntrenadores), KLB_GANCHO(EnlaceClub(), m_pDificultadManager),
        KLB_GANCHO(EnlaceClub(), m_pMensaje), KLB_GANCHO(EnlaceClub(), m_pOficinaNueva),
        KLB_GANCHO(EnlaceClub(), m_pOfrecerPuesto), KLB_GANCHO(EnlaceClub(), m_pCrearOficina),
        KLB_GANCHO(EnlaceClub(), m_pCrearEstadioEquipo), KLB_GANCHO(EnlaceClub(), m_pOficinaClub),
        KLB_GANCHO(EnlaceEquipo(), m_pNoticia), KLB_GANCHO(EnlaceEquipo(), m_pBorrarNoticiasGrupo),
        KLB_GANCHO(EnlaceEquipo(), m_pCambioTemporadaContrato), KLB_GANCHO(EnlaceEquipo(), m_pProcesarOfertas),
        KLB_GANCHO(CPantallasCompInfo::Enlace(), m_pEquiposEnCompeticiones),
        KLB_GANCHO(CPantallasCompInfo::Enlace(), m_pComienzoLiga),
        KLB_GANCHO(CPantallasCompInfo::Enlace(), m_pCompeticiones),
        KLB_GANCHO(CPantallasCompInfo::Enlace(), m_pFinalesLiga),
        KLB_GANCHO(CPantallasCompInfo::Enlace(), m_pClasificacionGlobal),
        KLB_GANCHO(CPantallasCompInfo::Enlace(), m_pPintarClasificacionGlobal),
        KLB_GANCHO(EnlaceVentanasPremio(), m_pPintarPremio), KLB_GANCHO(EnlaceVentanasPremio(), m_pPintarListaEquipos),
        KLB_ESTATICO(CKlbGFXDialog, s_pCrearOpciones), KLB_ESTATICO(CKlbGFXDialog, s_pTienePagina),
        KLB_ESTATICO(CKlbGFXDialog, s_pMostrarAyuda), KLB_ESTATICO(KLBWinTipoPartido, s_pRedefinirTeclas),
        KLB_ESTATICO(CBotonKlb, s_pPosicionPuntero), KLB_ESTATICO(CKlbGFXDialogListas, s_pVerFichaJugador),
        KLB_ESTATICO(CBuclePartidoVivo, s_pPrepararSimulador),
        KLB_ESTATICO(KLBWinGaleriaGoles, s_pReproducirGol),
    };
}

#undef KLB_GANCHO
#undef KLB_ESTATICO

// The headers that hold hook tables (their accessor) and the hooks declared there.
struct CTablaGanchos {
    // Relative to the source root, with forward slashes; LeerFuente puts the root in front. The
    // same path may appear more than once, when a header holds several tables, as
    // competitions/enlacepantallascomp.h does.
    const char* cabecera;
    const char* acceso;  // "EnlaceJuego()", or "" for the static hooks of the classes a header holds
};
// The headers that GanchosDeclarados reads. A global table that is left out is noticed by the
// folder scan at the end of that function, but the scan looks for accessor functions only: a
// header whose classes hold static hooks has to be added here by hand.
const CTablaGanchos kTablas[] = {
    {"app/enlacejuego.h", "EnlaceJuego()"},
    {"app/enlacewidgets.h", "EnlaceWidgets()"},
    {"app/widgetsseleccion.h", "EnlaceSeleccion()"},
    {"competitions/enlacepremios.h", "EnlacePremios()"},
    {"competitions/pretemporada.h", "EnlacePretemporada()"},
    {"competitions/enlacepartido.h", "EnlacePartido()"},
    {"competitions/enlacepantallascomp.h", "EnlacePantallasComp()"},
    {"competitions/enlacepantallascomp.h", "EnlaceAvisosCopa()"},
    {"core/enlacecompeticiones.h", "EnlaceCompeticiones()"},
    {"core/enlacecompeticionesequipo.h", "EnlaceCompeticionesEquipo()"},
    {"core/enlaceclub.h", "EnlaceClub()"},
    {"core/enlaceequipo.h", "EnlaceEquipo()"},
    {"screens/competitions/info/pantallasinfo.h", "CPantallasCompInfo::Enlace()"},
    {"screens/competitions/premios/ventanaspremio.h", "EnlaceVentanasPremio()"},
    {"app/klbgfxdialog.h", ""},
    {"app/tipopartido.h", ""},
    {"app/botones.h", ""},
    {"app/dialogolistas.h", ""},
    {"app/galeriagoles.h", ""},
    {"screens/club/squad/partidovivo.h", ""},
};

// Reads a whole source file into a string. A file that can't be opened gives an empty string and
// no error, so a caller that needs the text has to check for that, as GanchosDeclarados does for
// the headers in kTablas.
std::string LeerFuente(const std::string& relativa)
{
    // getenv gives null when the variable is not set, and the root is then the current directory:
    // the test has to run either with KLB_SOURCE_DIR set or from the source root.
    const char* raiz = std::getenv("KLB_SOURCE_DIR");
    std::ifstream f(std::string(raiz ? raiz : ".") + "/" + relativa);
    // The second, default-made iterator marks the end of the stream. Stream buffer iterators skip
    // no white space, so line breaks are kept, and the searches for "\nstruct " and "\nclass "
    // depend on them.
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// The identifier that starts at `desde`, or "".
std::string IdentificadorEn(const std::string& texto, size_t desde)
{
    // With `desde` at the first letter of "m_pPais)(int", the loop stops at the parenthesis and
    // the result is "m_pPais". If `desde` is at the end of the text or on another kind of
    // character, fin doesn't move and the result is empty.
    size_t fin = desde;
    // The cast is needed because isalnum is undefined for negative values, which a plain char can
    // hold for the bytes of accented letters.
    while (fin < texto.size() && (std::isalnum(static_cast<unsigned char>(texto[fin])) || texto[fin] == '_'))
        ++fin;
    return texto.substr(desde, fin - desde);
}

// Every hook declared in the tables' headers, by the names the list uses: the function-pointer
// members "(*m_p...)(" of a table, the static "(*s_p...)(" of a class.
std::set<std::string> GanchosDeclarados()
{
    // A set, so that it compares directly with the names the test gathers, whatever the order of
    // the headers.
    std::set<std::string> nombres;
    for (const CTablaGanchos& t : kTablas) {
        const std::string texto = LeerFuente(t.cabecera);
        // An expectation and not an assertion: the fatal kind returns from the function without a
        // value, which a function returning a set doesn't allow. The loop goes on, so every
        // unreadable header is reported in one run.
        EXPECT_FALSE(texto.empty()) << t.cabecera;
        // A table is searched for member hooks only and a "" entry for static ones only. A pointer
        // whose name doesn't start with m_p or s_p is not seen at all, so new hooks have to keep
        // these prefixes.
        const std::string marca = *t.acceso ? "(*m_p" : "(*s_p";
        // This is a search in plain text, not a parse: a match inside a comment counts too, and "(
        // *m_p" with a space doesn't.
        for (size_t p = texto.find(marca); p != std::string::npos; p = texto.find(marca, p + 1)) {
            // p is at the parenthesis, so p + 2 steps over "(*" and lands on the m or the s of the
            // name.
            const std::string campo = IdentificadorEn(texto, p + 2);
            if (*t.acceso) {
                // A header may hold more than one table: a hook belongs to the struct opened before it.
                const std::string acceso = t.acceso;
                // A table nested in a class, such as CPantallasCompInfo::Enlace(), skips the owner
                // test, since its struct isn't looked for at the start of a line. All the m_p
                // hooks of that header are therefore given to it.
                if (acceso.find("::") == std::string::npos) {
                    // The line break in the pattern means that only a struct written at the start
                    // of a line counts. A forward declaration there counts as well, so none may
                    // stand between the opening of a table and its hooks.
                    const size_t tabla = texto.rfind("\nstruct ", p);
                    // The pattern is 8 characters long, counting the line break and the space, so
                    // tabla + 8 is the first letter of the struct's name. With no struct before
                    // the hook the owner is "", which matches no table, and the hook is skipped.
                    const std::string duena = tabla == std::string::npos ? "" : IdentificadorEn(texto, tabla + 8);
                    // The struct is named as the accessor with a C in front and without "()":
                    // "EnlaceAvisosCopa()" becomes "CEnlaceAvisosCopa". The header it shares with
                    // EnlacePantallasComp() is read once for each of them, and this test lets each
                    // pass keep its own hooks and drop the other's.
                    if (duena != "C" + acceso.substr(0, acceso.size() - 2))
                        continue;
                }
                nombres.insert(acceso + "." + campo);
                continue;
            }
            // A static hook belongs to the last class opened before it.
            const size_t clase = texto.rfind("\nclass ", p);
            // Here the pattern is 7 characters long. If no class comes before the hook, the name
            // becomes "::s_p...", which no entry of Ganchos has, so the final comparison fails
            // instead of losing the hook.
            const std::string duena = clase == std::string::npos ? "" : IdentificadorEn(texto, clase + 7);
            nombres.insert(duena + "::" + campo);
        }
    }
    // Every global hook table of the program's folders ("CEnlaceX& EnlaceX();") is one of the tables above.
    std::set<std::string> accesos;
    // The entries for static hooks add an empty string, which does no harm: the names looked up
    // below always end in "()".
    for (const CTablaGanchos& t : kTablas)
        accesos.insert(t.acceso);
    const char* raiz = std::getenv("KLB_SOURCE_DIR");
    // A folder that doesn't exist makes the directory iterator throw, and the test fails. A new
    // top folder with hook tables has to be added to this list to be scanned.
    for (const char* carpeta : {"core", "club", "competitions", "simulator", "app", "screens"}) {
        const std::filesystem::path base = std::filesystem::path(raiz ? raiz : ".") / carpeta;
        for (const auto& f : std::filesystem::recursive_directory_iterator(base)) {
            if (f.path().extension() != ".h")
                continue;
            // LeerFuente adds the root itself, so the path is first made relative to the folder
            // above `base`, which is that root: a header found under core is passed as "core/...".
            const std::string texto = LeerFuente(std::filesystem::relative(f.path(), base.parent_path()).string());
            // The match starts at the ampersand, so p + 2 is the E of "Enlace". Only accessors
            // written with the ampersand next to the type and one space after it are found.
            for (size_t p = texto.find("& Enlace"); p != std::string::npos; p = texto.find("& Enlace", p + 1)) {
                // The last line break before the match gives the start of its line; a match on the
                // first line of the file has none, and its line starts at 0. An indented
                // declaration, as inside a class, doesn't have its C there and is passed over.
                const size_t linea = texto.rfind('\n', p);
                const size_t inicio = linea == std::string::npos ? 0 : linea + 1;
                const std::string nombre = IdentificadorEn(texto, p + 2);
                // Only declarations at file scope of the form "CEnlace...& Enlace...();".
                if (texto.compare(inicio, 1, "C") != 0 || texto.compare(p + 2 + nombre.size(), 3, "();") != 0)
                    continue;
                // The accessor only has to be in kTablas, under whatever header; its hooks are
                // then compared by name in the test. The message gives the file and the accessor
                // to add.
                EXPECT_TRUE(accesos.count(nombre + "()")) << f.path() << ": " << nombre;
            }
        }
    }
    return nombres;
}

// The state the installers change, put back after the test.
class EnlacesPrograma : public ::testing::Test {
protected:
    // Runs before the test body, so what it reads is the state from before the installers. The
    // screen factory is reached through functions and not as one object to copy, so its entries
    // are saved here one by one.
    void SetUp() override
    {
        // Tabla gives the number of entries back in n, and the loop relies on it.
        int n = 0;
        const FabricaPantallas::CEntrada* tabla = FabricaPantallas::Tabla(n);
        for (int i = 0; i < n; ++i)
            m_aFabrica.emplace_back(tabla[i].m_nId, tabla[i].m_pfnCrear);
        m_bDesactivar = FabricaPantallas::g_bDesactivarSinPantalla;
    }
    // Runs after the body even when a check in it has failed. The tables are global to the
    // process, so another test in the same binary would otherwise find the program's hooks in
    // place of the state it expects.
    void TearDown() override
    {
        // Each screen id gets back the creator it had, including a null one, through the factory's
        // own setter.
        for (const auto& [id, fn] : m_aFabrica)
            FabricaPantallas::SetCreadorPantalla(id, fn);
        FabricaPantallas::g_bDesactivarSinPantalla = m_bDesactivar;
        EnlaceJuego() = m_Juego;
        EnlaceWidgets() = m_Widgets;
        EnlaceSeleccion() = m_Seleccion;
        EnlacePremios() = m_Premios;
        EnlacePretemporada() = m_Pretemporada;
        EnlacePartido() = m_Partido;
        EnlaceAvisosCopa() = m_Avisos;
        EnlacePantallasComp() = m_PantallasComp;
        EnlaceCompeticiones() = m_Competiciones;
        EnlaceCompeticionesEquipo() = m_CompeticionesEquipo;
        EnlaceClub() = m_Club;
        EnlaceEquipo() = m_Equipo;
        CPantallasCompInfo::Enlace() = m_Info;
        EnlaceVentanasPremio() = m_VentanasPremio;
        CKlbGFXDialog::s_pCrearOpciones = m_pCrearOpciones;
        CKlbGFXDialog::s_pTienePagina = m_pTienePagina;
        CKlbGFXDialog::s_pMostrarAyuda = m_pMostrarAyuda;
        KLBWinTipoPartido::s_pRedefinirTeclas = m_pRedefinirTeclas;
        CBotonKlb::s_pPosicionPuntero = m_pPosicionPuntero;
        CKlbGFXDialogListas::s_pVerFichaJugador = m_pVerFichaJugador;
        CBuclePartidoVivo::s_pPrepararSimulador = m_pPrepararSimulador;
    }

    // Screen id and creator, as they were in the factory's table.
    std::vector<std::pair<int, FnCrearPantalla>> m_aFabrica;
    // The false is only a start value; SetUp replaces it with the real flag before the test body
    // runs.
    bool m_bDesactivar = false;
    // These members take their values when the fixture is built, before SetUp and the body. They
    // are declared by value, so each one is a copy of the whole table and not a reference to the
    // global that the installers write to. Each works as a pair with its assignment in TearDown: a
    // copy without that line restores nothing.
    CEnlaceJuego m_Juego = EnlaceJuego();
    CEnlaceWidgets m_Widgets = EnlaceWidgets();
    CEnlaceSeleccion m_Seleccion = EnlaceSeleccion();
    CEnlacePremios m_Premios = EnlacePremios();
    CEnlacePretemporada m_Pretemporada = EnlacePretemporada();
    CEnlacePartido m_Partido = EnlacePartido();
    CEnlaceAvisosCopa m_Avisos = EnlaceAvisosCopa();
    CEnlacePantallasComp m_PantallasComp = EnlacePantallasComp();
    CEnlaceCompeticiones m_Competiciones = EnlaceCompeticiones();
    CEnlaceCompeticionesEquipo m_CompeticionesEquipo = EnlaceCompeticionesEquipo();
    CEnlaceClub m_Club = EnlaceClub();
    CEnlaceEquipo m_Equipo = EnlaceEquipo();
    CPantallasCompInfo::CEnlace m_Info = CPantallasCompInfo::Enlace();
    CEnlaceVentanasPremio m_VentanasPremio = EnlaceVentanasPremio();
    // decltype takes the exact pointer type from the class, so a change in a hook's signature
    // needs no change here.
    decltype(CKlbGFXDialog::s_pCrearOpciones) m_pCrearOpciones = CKlbGFXDialog::s_pCrearOpciones;
    decltype(CKlbGFXDialog::s_pTienePagina) m_pTienePagina = CKlbGFXDialog::s_pTienePagina;
    decltype(CKlbGFXDialog::s_pMostrarAyuda) m_pMostrarAyuda = CKlbGFXDialog::s_pMostrarAyuda;
    decltype(KLBWinTipoPartido::s_pRedefinirTeclas) m_pRedefinirTeclas = KLBWinTipoPartido::s_pRedefinirTeclas;
    decltype(CBotonKlb::s_pPosicionPuntero) m_pPosicionPuntero = CBotonKlb::s_pPosicionPuntero;
    decltype(CKlbGFXDialogListas::s_pVerFichaJugador) m_pVerFichaJugador = CKlbGFXDialogListas::s_pVerFichaJugador;
    decltype(CBuclePartidoVivo::s_pPrepararSimulador) m_pPrepararSimulador = CBuclePartidoVivo::s_pPrepararSimulador;
};

// Joins three sources: what the program sets, the table in Ganchos and the header texts. The hooks
// are only compared with null and none is called, so this proves that a hook is connected, not
// that its function works.
TEST_F(EnlacesPrograma, CadaGanchoEstaInstaladoOEnLaLista)
{
    // As the entry point does: the program's installers, then the application object's at its start.
    InstalarPrograma();
    InstalarEnlacesAplicacion();

    // The entries read the live tables, so the checks below must stay after both installers and
    // before TearDown.
    const std::vector<CGanchoPrograma> ganchos = Ganchos();
    std::set<std::string> conocidos;
    for (const CGanchoPrograma& g : ganchos) {
        // Adds the hook's name to any failure inside this turn of the loop; the expectations alone
        // would print only the value of g.instalado().
        SCOPED_TRACE(g.nombre);
        conocidos.insert(g.nombre);
        // The list is held to in both directions. "EnlaceClub().m_pConvocar" is on it and must be
        // null; "EnlaceClub().m_pMensaje" is not and must be set. A listed hook that gets
        // installed therefore fails until its entry is removed, which keeps the list from going
        // stale.
        const bool listado = kSinInstalar.count(g.nombre) != 0;
        if (listado)
            EXPECT_FALSE(g.instalado()) << "installed now: take it off the list";
        else
            EXPECT_TRUE(g.instalado()) << "not installed by the program";
    }
    // The table above follows the headers: no hook is left out, none is made up.
    const std::set<std::string> declarados = GanchosDeclarados();
    // Equality catches both cases: a hook declared in a header but absent from Ganchos, and an
    // entry of Ganchos whose header is not in kTablas or whose owner was read differently. On
    // failure both sets are printed, and the name found in only one of them is the one to look at.
    EXPECT_EQ(declarados, conocidos);
    // The loop above looks names up in the list but never walks the list itself, so an entry that
    // is misspelled, or whose hook no longer exists, would go unnoticed without this pass.
    for (const auto& [nombre, porque] : kSinInstalar)
        EXPECT_TRUE(conocidos.count(nombre)) << nombre << " (" << porque << ")";
}

}  // namespace
