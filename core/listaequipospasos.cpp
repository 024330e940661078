// CListaEquipos: the passes over all teams that the season loop runs, and the matchday cache.
#include "core/listaequipos.h"

#include "core/busquedaordenada.h"
#include "core/contexto.h"
#include "core/contextopasos.h"
#include "core/enlaceclub.h"
#include "core/enlacecompeticiones.h"
#include "core/entrenamiento.h"
#include "core/humanoequipo.h"
#include "core/jugador.h"
#include "core/listaultimosfichajes.h"
#include "core/puntodia.h"

namespace {

// The context's current-competition reference and the competition being
// processed, for a competition (or none).
void HacerActual(CCompeticion* competicion)
{
    CContextoJuego::m_pCompeticionActual = competicion;
    if (CContextoJuego::m_pIdCompeticionActual)
        CContextoJuego::m_pIdCompeticionActual->m_nValor =
            competicion ? static_cast<int32_t>(IdDeCompeticion(competicion)) : CIdCompeticion::kNinguna;
}

// The reference built from list position 0 (past the end when the list is
// empty), with no competition being processed.
void ReferenciaPosicionCero()
{
    CContextoJuego::m_pCompeticionActual = nullptr;
    if (CContextoJuego::m_pIdCompeticionActual) {
        CCompeticion* primera = CompeticionEnPosicion(0);
        CContextoJuego::m_pIdCompeticionActual->m_nValor =
            primera ? static_cast<int32_t>(IdDeCompeticion(primera)) : CIdCompeticion::kTrasElFinal;
    }
}

}  // namespace

int CListaEquipos::BuscarCache(int32_t competicion) const
{
    return BuscarOrdenado(m_aCache.GetNum(), competicion, [&](int i) { return m_aCache[i].m_nCompeticion; });
}

int CListaEquipos::JornadasCompeticion(uint32_t competicion)
{
    const int i = BuscarCache(static_cast<int32_t>(competicion));
    if (i < 0 || !CContextoJuego::m_pFechaActual)
        return 0;
    CCacheCompeticion& entrada = m_aCache[i];
    const CNXDate& hoy = *CContextoJuego::m_pFechaActual;
    if (entrada.m_Fecha == hoy)
        return entrada.m_nJornadas;
    int valor = 0;
    if (CCompeticion* c = BuscarCompeticionPorId(competicion)) {
        valor = JornadaDeFechaEnCompeticion(c, hoy) + 1;
        if (valor < 0)
            valor = 0;
    }
    entrada.m_nJornadas = valor;
    entrada.m_Fecha = hoy;
    return valor;
}

void CListaEquipos::IniciarTemporada()
{
    for (CEquipo& equipo : m_aEquipos)
        equipo.IniciarTemporada();
}

void CListaEquipos::NuevaTemporada()
{
    m_nTurnoManager = kSinTurno;
    ReconstruirCache();
    CContextoJuego::m_nSemana = 0;
    // The first change of a game moves nobody: each club takes its whole step in turn.
    if (FechaHoy().GetYear() <= 2000) {
        for (CEquipo& equipo : m_aEquipos)
            equipo.NuevaTemporada();
        return;
    }
    // Each pass walks every club's squad and second list, records far apart after a season of
    // signings: the next club's are asked for while this one's step is made, as in the week.
    const int n = m_aEquipos.GetNum();
    const auto anticipar = [&](int i) {
        if (i + 2 < n)
            __builtin_prefetch(m_aEquipos[i + 2].m_aPlantilla.GetDatos());
        if (i + 1 < n) {
            for (const CJugador* j : m_aEquipos[i + 1].m_aPlantilla)
                AnticiparJugador(j);
            for (const CJugador* j : m_aEquipos[i + 1].m_aJuveniles)
                AnticiparJugador(j);
        }
    };
    // Every squad's own step first: a move carried out by one club's step would otherwise bring a
    // player to a club whose step is still to come, which would age his new contract at once, or
    // take a player home from a club whose step is still to come, whose contract would then not
    // age at all.
    for (int i = 0; i < n; ++i) {
        anticipar(i);
        m_aEquipos[i].NuevaTemporadaPropia();
    }
    for (int i = 0; i < n; ++i) {
        anticipar(i);
        m_aEquipos[i].NuevaTemporadaMovimientos();
    }
}

void CListaEquipos::ReconstruirCache()
{
    // One entry per competition of the list, placed in id order as it comes.
    m_aCache.RemoveAll();
    const int num = NumCompeticiones();
    for (int p = 0; p < num; ++p) {
        CCacheCompeticion entrada;
        entrada.m_nCompeticion = static_cast<int32_t>(IdDeCompeticion(CompeticionEnPosicion(p)));
        int sitio = BuscarCache(entrada.m_nCompeticion);
        if (sitio < 0)
            sitio = -sitio - 1;
        m_aCache.Insert(sitio, entrada);
    }
}

void CListaEquipos::AnotarPosicionesFinales()
{
    for (CEquipo& equipo : m_aEquipos)
        equipo.AnotarPosicionFinal();
}

int CListaEquipos::PasoLunes()
{
    for (CEquipo& equipo : m_aEquipos)
        equipo.PasoLunes();
    return m_aEquipos.GetNum();
}

void CListaEquipos::ProcesarConvocatorias()
{
    if (!CContextoJuego::m_pOpciones || !CContextoJuego::m_pOpciones->GetOpcion(OPCION_CONVOCATORIAS) ||
        !CContextoJuego::m_pFechaActual)
        return;
    CNXDate fecha;  // a zero date when there is no entry
    CFechasConvocatoria* fechas = CContextoJuego::m_pFechasConvocatoria;
    if (EnlaceClub().m_pFechaConvocatoria)
        EnlaceClub().m_pFechaConvocatoria(fecha);
    else if (fechas && fechas->m_pActual)
        fecha = fechas->m_pActual->m_Fecha;
    const CNXDate& hoy = *CContextoJuego::m_pFechaActual;
    if (!(fecha < hoy || fecha == hoy))
        return;
    if (EnlaceClub().m_pConvocar)
        EnlaceClub().m_pConvocar();
    else if (fechas)
        fechas->Avanzar();
}

void CListaEquipos::ActualizarEntrenamientos()
{
    if (!CContextoJuego::m_pFechaActual)
        return;
    const int dia = CContextoJuego::m_pFechaActual->DiaSemana();
    const int num = GetNumManagersActivos();
    for (int n = 0; n < num; ++n) {
        CEquipo* equipo = GetEquipo(GetIdEquipoManager(n));
        if (equipo && equipo->m_pOficina && equipo->m_pOficina->m_pEntrenamiento)
            equipo->m_pOficina->m_pEntrenamiento->PasoDiario(dia, equipo);
    }
}

void CListaEquipos::TurnoManagers()
{
    COpciones* opciones = CContextoJuego::m_pOpciones;
    CListaManagers* managers = CContextoJuego::m_pListaManagers;
    if (!opciones || !managers || !CContextoJuego::m_pFechaActual)
        return;
    if (!opciones->GetOpcion(OPCION_ENTRE_TEMPORADAS) || CContextoJuego::m_pFechaActual->GetYear() <= 2000)
        return;
    CContextoJuego::m_pPartidoActual = nullptr;
    // A loaded game entering the day at a manager's turn: the turns before his were taken before
    // the save (what is done before his hub is done again alike).
    int desde = 0;
    SPuntoDia& reanudar = PuntoReanudar();
    if (reanudar.m_eTipo == EPuntoDia::kTurno) {
        desde = static_cast<int>(reanudar.m_nTurno);
        CContextoJuego::m_nCambiosDia = reanudar.m_nCambiosDia;
        reanudar = SPuntoDia{};
    }
    SMarcaDia& marca = MarcaDia();
    marca.m_bTurnos = true;
    for (int i = desde; i < managers->GetNum(); ++i) {
        m_nTurnoManager = static_cast<uint32_t>(i);
        opciones->m_nManagerActual = static_cast<uint32_t>(i);
        const uint32_t idEquipo = (*managers)[i].m_nEquipo;
        CEquipo* equipo = idEquipo < 0xFFFF ? GetEquipo(idEquipo) : nullptr;
        if (equipo && equipo->m_pOficina) {
            CCompeticion* competicion = BuscarCompeticionPorId(equipo->m_nCompeticion);
            HacerActual(competicion);
            CNXDate primera, ultima;
            const CNXDate& hoy = *CContextoJuego::m_pFechaActual;
            if (FechasDeCompeticion(competicion, primera, ultima) && (hoy < primera || ultima < hoy)) {
                if (EnlaceClub().m_pBucleNavegacion) {
                    AbrirHub(static_cast<uint16_t>(idEquipo), EPuntoDia::kTurno, static_cast<uint32_t>(i));
                    try {
                        EnlaceClub().m_pBucleNavegacion(equipo, 900);
                    } catch (...) {
                        CerrarHub();
                        marca.m_bTurnos = false;
                        throw;
                    }
                    CerrarHub();
                }
                if (equipo->m_pOficina)
                    equipo->m_pOficina->VaciarColasAvisos();
            }
        }
        ReferenciaPosicionCero();
    }
    marca.m_bTurnos = false;
    m_nTurnoManager = kSinTurno;
}

int CListaEquipos::PasoSemanal()
{
    // Each club's week walks its squad, players whose records lie far apart: the next club's are
    // asked for while this one's week is made, and the squad list of the club after.
    const int n = m_aEquipos.GetNum();
    for (int i = 0; i < n; ++i) {
        if (i + 2 < n)
            __builtin_prefetch(m_aEquipos[i + 2].m_aPlantilla.GetDatos());
        if (i + 1 < n)
            for (const CJugador* j : m_aEquipos[i + 1].m_aPlantilla)
                AnticiparJugadorSemana(j);
        m_aEquipos[i].PasoSemanal();
    }
    // Badge pictures of computer clubs are dropped only on machines of at
    // most 64 MB, which the program never runs on here.
    CEnlaceClub& enlace = EnlaceClub();
    if (enlace.m_pMercadoEmpleadosSemanal)
        enlace.m_pMercadoEmpleadosSemanal();
    if (CContextoJuego::m_pOpciones && CContextoJuego::m_pOpciones->GetOpcion(OPCION_ESTADISTICAS) &&
        enlace.m_pEstadisticasSemanal)
        enlace.m_pEstadisticasSemanal();
    if (enlace.m_pNoticiasSemanal)
        enlace.m_pNoticiasSemanal();
    if (enlace.m_pUltimosFichajesSemanal)
        enlace.m_pUltimosFichajesSemanal();
    else if (CContextoJuego::m_pUltimosFichajes)
        CContextoJuego::m_pUltimosFichajes->PasoSemanal();
    const uint32_t semana = CContextoJuego::m_nSemana;
    CContextoJuego::m_nSemana = (semana + 1) % 52;
    return static_cast<int>((semana + 1) / 52);
}
