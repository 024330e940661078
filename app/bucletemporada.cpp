// CGFXKlbMainWnd: a single-player game: the database load, the preparation, a new game, the
// season loop day by day, the variant for friendly matches and virtual competitions, and the
// tear-down.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "app/enlacejuego.h"
#include "app/fabricapantallas.h"
#include "app/flujos.h"
#include "app/klbgfxdialog.h"
#include "app/managers.h"
#include "app/ventanamensaje.h"
#include "app/ventanapartidas.h"
#include "app/ventanaprincipal.h"
#include "club/listamanagers.h"
#include "club/partidaguardada.h"
#include "competitions/competicion.h"
#include "core/archivofdi.h"
#include "core/comprobacionbasedatos.h"
#include "core/contexto.h"
#include "core/fechasconvocatoria.h"
#include "core/listamanagers.h"
#include "core/humanoequipo.h"
#include "core/listacompeticiones.h"
#include "core/opciones.h"
#include "core/paises.h"
#include "core/opcionespartido.h"
#include "core/puntodia.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/win/crt.h"
#include "platform/win/reloj.h"
#include "platform/win/rutas.h"
#include "texts/sin_contexto.h"
#include "texts/tx_gfxklbmainwnd.h"
#include "texts/tx_partidas.h"

namespace {

bool Opcion(int n)
{
    return CContextoJuego::m_pOpciones && CContextoJuego::m_pOpciones->GetOpcion(n);
}

int ManagersActivos()
{
    return CContextoJuego::m_pListaEquipos ? CContextoJuego::m_pListaEquipos->GetNumManagersActivos() : 0;
}

// Whether a human-managed club's hub may open on the day about to begin in a competition whose day
// a loaded game cannot enter at that hub: the club has a match in such a competition that day (its
// build-up opens the hub). The game is then kept as the day begins, so that a save asked for at that
// hub is still written at once (a game loaded from it plays the day again to the same hub); every
// other hub's save holds the point of its day, and costs nothing until it is asked for.
bool DiaConHubSinPunto(const CNXDate& fecha)
{
    const CListaManagers* managers = CContextoJuego::m_pListaManagers;
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    const CListaCompeticiones* competiciones = CContextoJuego::m_pListaCompeticiones;
    if (!managers || !equipos || !competiciones)
        return false;
    for (const CManager& manager : *managers) {
        if (manager.m_nEquipo == CManager::kSinEquipo)
            continue;
        const CEquipo* equipo = equipos->GetEquipo(manager.m_nEquipo);
        if (equipo && equipo->m_pOficina && competiciones->HayPartidoSinPuntoEnFecha(fecha, manager.m_nEquipo))
            return true;
    }
    return false;
}

void LiberarEmpleados(int conImagenes)
{
    if (EnlaceJuego().m_pLiberarEmpleados)
        EnlaceJuego().m_pLiberarEmpleados(conImagenes);
}


// A new game's calendar: the new game is made and the date moves to the first match date of the
// competitions, with no match being played.
CNXDate& EmpezarCalendario(CGFXKlbMainWnd& ventana)
{
    ventana.NuevaPartida();
    CNXDate& fecha = *CContextoJuego::m_pFechaActual;
    fecha = CListaCompeticiones::PrimeraFechaJuego();
    CContextoJuego::m_pPartidoActual = nullptr;
    return fecha;
}

// Runs a game. A flow exception that asks for the start menu tears the game down and ends it
// quietly (false); any other tears it down and goes on up. True when the game ran to its end.
template <class FnJuego>
bool JugarHastaMenu(CGFXKlbMainWnd& ventana, FnJuego juego)
{
    try {
        juego();
    } catch (const CGFXException& e) {
        ventana.TerminarPartida();
        if (e.GetCode() == kFlujoMenuInicio)
            return false;
        throw;
    }
    return true;
}

// The end of a day: the season goes on while a competition has not finished; true when it does.
bool PasarDia(CListaEquipos& equipos, CListaCompeticiones& competiciones, CNXDate& fecha)
{
    equipos.m_bTemporadaEnCurso = competiciones.TodasTerminadas(fecha) ? 0 : 1;
    fecha.SumarDias(1);
    return equipos.m_bTemporadaEnCurso != 0;
}

// The end of a day played out to save and leave: the presentation as it was.
void DejarDeAcabarDia(CGFXKlbMainWnd& ventana)
{
    if (!ventana.m_bSalirTrasGrabar)
        return;
    ventana.m_bSalirTrasGrabar = false;
    CContextoJuego::m_bMostrarPartidos = ventana.m_bMostrarAntesDeSalir;
    if (COpcionesPartido* opciones = ventana.GetOpcionesPartido())
        opciones->m_nModo = ventana.m_nModoAntesDeSalir;
}

// The kits of the clubs that managers hold.
void ComponerCamisetasHumanos()
{
    CListaManagers* managers = CContextoJuego::m_pListaManagers;
    if (!managers || !CContextoJuego::m_pListaEquipos || !EnlaceJuego().m_pComponerCamisetas)
        return;
    for (const CManager& manager : *managers) {
        if (manager.m_nEquipo == CManager::kSinEquipo)
            continue;
        CEquipo* equipo = CContextoJuego::m_pListaEquipos->GetEquipo(manager.m_nEquipo);
        if (equipo && equipo->m_pOficina)
            EnlaceJuego().m_pComponerCamisetas(equipo);
    }
}

// Says which database archive is missing or damaged and what to do: in a message window and in a
// line on standard error.
void AvisarBaseDatos(const SEstadoBaseDatos& estado)
{
    namespace t = tx_gfxklbmainwnd;
    char texto[512];
    const char* formato = t::TEXTO_BASEDATOS_DANADA;
    if (estado.eEstado == kBaseDatosFalta)
        formato = t::TEXTO_BASEDATOS_FALTA;
    else if (estado.eEstado == kBaseDatosIlegible)
        formato = t::TEXTO_BASEDATOS_ILEGIBLE;
    // The archive as the user finds it in the game folder (slashes), as every other message names a file.
    std::snprintf(texto, sizeof texto, formato, RutaParaUsuario(estado.pszArchivo).c_str());
    std::fprintf(stderr, "klb: %s\n", GFXAnsiAUtf8(texto).c_str());
    MensajePersonaje(TEXTO_NOMBREPRODUCTO, texto, GFXBitTipoMensaje(GFX_MB_ACEPTAR), 0, 0);
}

}  // namespace

void JugarDia(CListaEquipos& equipos, CListaCompeticiones& competiciones, const CNXDate& fecha,
              const CNXDate& primera)
{
    if (!(fecha < primera))
        equipos.m_bTemporadaEnCurso = 1;
    // A loaded game entering the day at a hub: what came before it was done before the save (at
    // a manager's Sunday turn, the whole day's play; at a pre-match hub, the Monday step, the
    // call-ups, the preparation and the play pass up to the hub's match, which the pass skips to).
    const EPuntoDia punto = PuntoReanudar().m_eTipo;
    if (punto == EPuntoDia::kTurno)
        return;
    if (punto != EPuntoDia::kPrevia) {
        if (fecha.EsLunes())
            equipos.PasoLunes();
        equipos.ProcesarConvocatorias();
        competiciones.PrepararFecha(fecha);
    }
    competiciones.JugarFecha(fecha);
    equipos.ActualizarEntrenamientos();
}

void CGFXKlbMainWnd::TextoProgreso(const char* texto)
{
    if (!Opcion(OPCION_PROGRESO))
        return;
    if (EnlaceJuego().m_pTextoProgreso)
        EnlaceJuego().m_pTextoProgreso(texto);
    else if (m_VentanaAnalisis.IsCreated())
        m_VentanaAnalisis.TextoProgreso(texto);
}

void CGFXKlbMainWnd::TextoPreparacion(const char* texto)
{
    if (Opcion(OPCION_PROGRESO))
        TextoProgreso(texto);
    else if (m_VentanaAnalisis.IsCreated())
        m_VentanaAnalisis.Apartar();
}

void CGFXKlbMainWnd::ProgresoAnalisis(uint32_t local, uint32_t visitante, uint32_t golesLocal, uint32_t golesVisitante)
{
    if (Opcion(OPCION_PROGRESO) && m_VentanaAnalisis.IsCreated())
        m_VentanaAnalisis.ProgresoAnalisis(local, visitante, golesLocal, golesVisitante);
}

bool CGFXKlbMainWnd::CargarBaseDatos()
{
    namespace t = tx_gfxklbmainwnd;
    // A missing or short archive is said before anything is loaded.
    SEstadoBaseDatos estado = ComprobarArchivosBaseDatos();
    if (!estado.Bien()) {
        AvisarBaseDatos(estado);
        return false;
    }
    // The countries' names are read at start-up: a file that did not read then and is whole now.
    if (CContextoJuego::m_pListaPaises && CContextoJuego::m_pListaPaises->GetNumPaises() == 0)
        CContextoJuego::m_pListaPaises->Cargar();
    SetCursor("Wait");
    CrearCacheArchivos();
    bool estadios = true, entrenadores = true;
    try {
        TextoProgreso(t::TEXTO_CARGANDOESTADIOS);
        if (CContextoJuego::m_pListaEstadios)
            estadios = CContextoJuego::m_pListaEstadios->Cargar();
        TextoProgreso(t::TEXTO_CARGANDOENTRENADORES);
        if (CContextoJuego::m_pListaEntrenadores)
            entrenadores = CContextoJuego::m_pListaEntrenadores->Cargar();
        TextoProgreso(t::TEXTO_CARGANDOJUGADORES);
        if (CContextoJuego::m_pListaJugadores)
            CContextoJuego::m_pListaJugadores->Cargar();
        TextoProgreso(t::TEXTO_CARGANDOEQUIPOS);
        if (CContextoJuego::m_pListaEquipos)
            CContextoJuego::m_pListaEquipos->Cargar();
    } catch (...) {
        DestruirCacheArchivos();
        SetCursor("");
        throw;
    }
    DestruirCacheArchivos();
    SetCursor("");
    // A record that did not read: the archive is damaged.
    estado = ComprobarCargaBaseDatos(estadios, entrenadores);
    if (!estado.Bien()) {
        AvisarBaseDatos(estado);
        return false;
    }
    return true;
}

void CGFXKlbMainWnd::PrepararJuego()
{
    CContextoJuego::m_pCompeticionActual = nullptr;
    klb_srand(s_nSemillaFija ? s_nSemillaFija : GetTickCount());
    if (CContextoJuego::m_pFechaActual)
        *CContextoJuego::m_pFechaActual = CNXDate(1, 1, 2000);
    CContextoJuego::m_nSemana = 0;
    // No game starts on part of a database: back to the start menu, the message said.
    if (!CargarBaseDatos())
        throw CGFXException(kFlujoMenuInicio, "");
    if (CContextoJuego::m_pListaJugadores)
        CContextoJuego::m_pListaJugadores->EliminarSinEquipo();
    TextoProgreso(tx_gfxklbmainwnd::TEXTO_PREPARANDOCOMPETICIONES);
    if (CContextoJuego::m_pListaCompeticiones)
        CContextoJuego::m_pListaCompeticiones->CrearCompeticionesPartida();
    if (CContextoJuego::m_pListaEquipos)
        CContextoJuego::m_pListaEquipos->IniciarTemporada();
    if (EnlaceJuego().m_pCargarEmpleados)
        EnlaceJuego().m_pCargarEmpleados();
    s_bBucleNavegacion = false;
    ComponerCamisetasHumanos();
}

void CGFXKlbMainWnd::NuevaPartida()
{
    if (CContextoJuego::m_pListaCompeticiones)
        CContextoJuego::m_pListaCompeticiones->CargarTodas();
    if (CContextoJuego::m_pMercadoEmpleados)
        CContextoJuego::m_pMercadoEmpleados->GenerarMercado();
    if (EnlaceJuego().m_pCrearNoticias)
        EnlaceJuego().m_pCrearNoticias();
    if (Opcion(OPCION_CONVOCATORIAS) && EnlaceJuego().m_pLeerFechasConvocatoria)
        EnlaceJuego().m_pLeerFechasConvocatoria();
}

void CGFXKlbMainWnd::CambioTemporada()
{
    CListaCompeticiones* lista = CContextoJuego::m_pListaCompeticiones;
    if (lista && CContextoJuego::m_pFechaActual)
        lista->CambioTemporada(*CContextoJuego::m_pFechaActual);
}

void CGFXKlbMainWnd::BucleTemporada()
{
    JugarTemporadas(false);
}

void CGFXKlbMainWnd::JugarTemporadas(bool cargada)
{
    JugarHastaMenu(*this, [&] {
        COpciones& opciones = *CContextoJuego::m_pOpciones;
        if (!cargada) {
            PrepararJuego();
            opciones.SetOpcion(OPCION_PARTIDO_SUELTO, 0);
            const bool carrera = opciones.GetOpcion(OPCION_CARRERA) != 0;
            if (EjecutarPantalla(carrera ? kPantallaOfertasCarrera : kPantallaSeleccion) != kResultadoContinuar) {
                TerminarPartida();
                return;
            }
            EmpezarCalendario(*this);
        }
        CNXDate& fecha = *CContextoJuego::m_pFechaActual;
        CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
        CListaCompeticiones& competiciones = *CContextoJuego::m_pListaCompeticiones;

        // A loaded game goes on inside the season it was saved in.
        bool temporadaEmpezada = cargada;
        for (;;) {
            if (!temporadaEmpezada) {
                // The start of a season. The managers' money counts afresh first: the transfers the
                // change settles are the new season's.
                EmpezarTemporadaManagers();
                equipos.NuevaTemporada();
                if (CContextoJuego::m_pListaEntrenadores)
                    CContextoJuego::m_pListaEntrenadores->FinTemporada();
                if (opciones.GetOpcion(OPCION_CARRERA)) {
                    if (fecha.GetYear() > 2000) {
                        EjecutarPantalla(kPantallaOfertasCarrera);
                        if (EnlaceJuego().m_pCambioTemporadaManagers)
                            EnlaceJuego().m_pCambioTemporadaManagers();
                    }
                } else {
                    CompactarManagers();
                }
                // The season just played goes into the history of each manager who stays at his club.
                AnotarTemporadasSeguidas();
                OlvidarTemporadasAcabadas();
            }
            temporadaEmpezada = false;
            const CNXDate primera = CListaCompeticiones::PrimeraFechaJuego();

            // The days of the season. A save is written between two days: a game loaded from it
            // starts here.
            do {
                // A game loaded from a save made at a hub enters its day there: the day had begun.
                const EPuntoDia punto = PuntoReanudar().m_eTipo;
                if (punto == EPuntoDia::kEntreDias) {
                    MostrarAvisosFicheros();
                    GrabarEntreDias();
                    CompactarManagers();
                }
                if (ManagersActivos() == 0)
                    throw CGFXException(kFlujoMenuInicio, "");
                JugarDia(equipos, competiciones, fecha, primera);
                if (punto != EPuntoDia::kTurno && opciones.GetOpcion(OPCION_MODO_ENTRENADOR) &&
                    CContextoJuego::m_pListaEntrenadores)
                    CContextoJuego::m_pListaEntrenadores->OfrecerEquiposManagersLibres();
                CContextoJuego::m_pPartidoActual = nullptr;
                CContextoJuego::m_pCompeticionActual = nullptr;
                if (!opciones.GetOpcion(OPCION_CARRERA) && ManagersActivos() == 0)
                    throw CGFXException(kFlujoMenuInicio, "");
                if (fecha.EsDomingo()) {
                    equipos.TurnoManagers();
                    equipos.PasoSemanal();
                    if (opciones.GetOpcion(OPCION_EMPLEADOS_ANIMADOS))
                        LiberarEmpleados(0);
                }
                if (Reanudando()) {
                    // The turn the file names was not taken today (the options changed since):
                    // the day has gone on without it.
                    std::fprintf(stderr, "klb: the saved day's hub was not reached\n");
                    OlvidarPuntoDia();
                }
            } while (PasarDia(equipos, competiciones, fecha));

            // The season has ended. The managers' seasons are kept as they stand for the change's
            // job offers, before the competitions empty their tables.
            if (fecha.EsLunes())
                equipos.PasoLunes();
            AnotarTemporadasAcabadas();
            CambioTemporada();
        }
    });
    // A save asked for in a game that ended before its day did is not carried into the next game,
    // nor the marks of its day, nor the seasons kept for a change it left inside.
    PedirGrabacion(-1);
    OlvidarPuntoDia();
    OlvidarInicioDia();
    OlvidarTemporadasAcabadas();
    DejarDeAcabarDia(*this);
}

void CGFXKlbMainWnd::AcabarDiaYSalir()
{
    if (m_bSalirTrasGrabar)
        return;
    m_bSalirTrasGrabar = true;
    m_bMostrarAntesDeSalir = CContextoJuego::m_bMostrarPartidos;
    CContextoJuego::m_bMostrarPartidos = 0;
    if (m_pOpcionesPartido) {
        m_nModoAntesDeSalir = m_pOpcionesPartido->m_nModo;
        m_pOpcionesPartido->m_nModo = COpcionesPartido::kModoSinSimulador;
    }
}

void CGFXKlbMainWnd::GrabarEntreDias()
{
    namespace t = tx_partidas;
    const CNXDate* fecha = CContextoJuego::m_pFechaActual;
    if (CContextoJuego::m_bPartidaOnline || !fecha)
        return;
    int ranuras[2] = {-1, -1};
    ranuras[0] = GrabacionPendiente();
    PedirGrabacion(-1);
    if (Opcion(OPCION_GRABAR_SEMANAL) && fecha->EsLunes())
        ranuras[1] = 0;
    // The game between the two days is composed once, and the saves due now are written from it
    // (each save composing its own cost a whole saved game's making); kept as the day's start when
    // the day about to begin may open a hub whose point cannot be named.
    const bool inicio = DiaConHubSinPunto(*fecha) && FijarInicioDia();
    if (!inicio)
        OlvidarInicioDia();
    std::vector<uint8_t> bytes;
    bool compuesta = false;
    for (int ranura : ranuras) {
        if (ranura < 0)
            continue;
        if (!compuesta && !inicio) {
            compuesta = true;
            if (!ComponerPartidaGuardada(bytes))
                bytes.clear();
        }
        char texto[768];
        const EResultadoPartida r = inicio ? GuardarInicioDia(ranura) : EscribirRanura(ranura, bytes);
        if (r == kPartidaBien && ranura == 0)
            continue;  // the weekly save goes without a word
        if (r == kPartidaBien)
            std::snprintf(texto, sizeof texto, t::TX_PARTIDAGRABADA, NombreRanura(ranura).c_str());
        else
            std::snprintf(texto, sizeof texto, "%s", TextoResultadoPartida(r, ranura).c_str());
        if (r != kPartidaBien)
            std::fprintf(stderr, "klb: %s\n", GFXAnsiAUtf8(texto).c_str());
        if (!m_bSalirTrasGrabar)
            AvisoPartida(texto);
    }
    if (m_bSalirTrasGrabar) {
        DejarDeAcabarDia(*this);
        throw CGFXException(kFlujoMenuInicio, "");
    }
}

void CGFXKlbMainWnd::CargarPartidaMenu()
{
    CKlbGFXDialog* pantalla = CrearPantalla(this, kPantallaCargarPartida, nullptr, 0);
    if (!pantalla)
        return;
    int resultado = 0;
    int ranura = -1;
    try {
        resultado = pantalla->RunModal();
        ranura = static_cast<int>(pantalla->GetData());
    } catch (...) {
        delete pantalla;
        throw;
    }
    delete pantalla;
    // Leaving the window for the start menu is only going back to it.
    if (resultado == kFlujoSalir)
        throw CGFXException(kFlujoSalir, "");
    if (resultado == kResultadoContinuar)
        JugarPartidaGuardada(ranura);
}

bool CGFXKlbMainWnd::JugarPartidaGuardada(int ranura)
{
    // The header, the CRC and the versions are checked before a game is prepared: a file refused
    // there leaves the start menu as it was.
    CCabeceraPartida cabecera;
    EResultadoPartida r = LeerCabeceraRanura(ranura, cabecera);
    if (r != kPartidaBien) {
        const std::string texto = TextoResultadoPartida(r, ranura);
        std::fprintf(stderr, "klb: %s\n", GFXAnsiAUtf8(texto.c_str()).c_str());
        AvisoPartida(texto);
        return false;
    }
    r = kPartidaDanada;
    const bool preparada = JugarHastaMenu(*this, [&] {
        PrepararJuego();
        if (EnlaceJuego().m_pCrearNoticias)
            EnlaceJuego().m_pCrearNoticias();
        if (CContextoJuego::m_pFechasConvocatoria)
            CContextoJuego::m_pFechasConvocatoria->Cargar();
        r = CargarPartida(ranura);
    });
    if (!preparada)
        return false;
    if (r != kPartidaBien) {
        // Nothing of a game that did not load goes on: back to the start menu.
        TerminarPartida();
        char danada[256];
        std::snprintf(danada, sizeof danada, tx_partidas::TX_PARTIDANOCARGADA, NombreRanura(ranura).c_str(),
                      RutaRanuraParaUsuario(ranura).c_str());
        const std::string texto = r == kPartidaDanada ? std::string(danada) : TextoResultadoPartida(r, ranura);
        std::fprintf(stderr, "klb: %s\n", GFXAnsiAUtf8(texto.c_str()).c_str());
        AvisoPartida(texto);
        return false;
    }
    ComponerCamisetasHumanos();
    CContextoJuego::m_pPartidoActual = nullptr;
    JugarTemporadas(true);
    return true;
}

void CGFXKlbMainWnd::BucleAmistoso()
{
    const bool terminado = JugarHastaMenu(*this, [&] {
        PrepararJuego();
        int resultado = EjecutarPantalla(kPantallaConfigVirtual, 1);
        while (resultado == kPantallaVirtualSiguiente) {
            EjecutarPantalla(kPantallaVirtualSiguiente);
            resultado = EjecutarPantalla(kPantallaConfigVirtual, 0);
        }
        if (resultado == kResultadoContinuar) {
            CNXDate& fecha = EmpezarCalendario(*this);
            CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
            CListaCompeticiones& competiciones = *CContextoJuego::m_pListaCompeticiones;
            equipos.NuevaTemporada();
            const CNXDate primera = CListaCompeticiones::PrimeraFechaJuego();
            do {
                if (ManagersActivos() == 0)
                    throw CGFXException(kFlujoMenuInicio, "");
                JugarDia(equipos, competiciones, fecha, primera);
                CContextoJuego::m_pPartidoActual = nullptr;
                CContextoJuego::m_pCompeticionActual = nullptr;
                if (fecha.EsDomingo())
                    equipos.PasoSemanal();
            } while (PasarDia(equipos, competiciones, fecha));
        }
    });
    if (terminado)
        TerminarPartida();
}

void CGFXKlbMainWnd::TerminarPartida()
{
    OlvidarPuntoDia();
    OlvidarInicioDia();
    LiberarEmpleados(1);
    LiberarDatosPartida();
    BorrarCamisetasEditadas();
    RestaurarCamisetas();
}
