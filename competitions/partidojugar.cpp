// CPartido::Jugar: the road of one fixture on its date: the weather, an online
// client's result from the server, the clubs' pre-match steps, the live match,
// and afterwards the best players, the players' season counters, the managers'
// evaluation, the news and the clubs' post-match steps.
#include <cstddef>
#include <cstdlib>

#include "competitions/competicion.h"
#include "competitions/controlpartido.h"
#include "competitions/enlacepartido.h"
#include "core/contexto.h"
#include "core/enlaceequipo.h"
#include "core/entradaspartido.h"
#include "core/equipo.h"
#include "core/formato.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "core/listaestadios.h"
#include "core/listajugadores.h"
#include "core/opciones.h"
#include "core/partido.h"
#include "core/puntodia.h"
#include "platform/win/crt.h"

namespace {

// The weather table by temperature / 2: chances in percent of a snow-covered,
// waterlogged, muddy and normal pitch (the rest is dry).
constexpr int kTiempo[20][4] = {
    {80, 15, 5, 0}, {70, 20, 10, 0}, {60, 30, 10, 0}, {40, 40, 15, 5}, {30, 40, 20, 10},
    {20, 50, 20, 10}, {10, 40, 20, 30}, {5, 30, 20, 40}, {0, 22, 20, 50}, {0, 17, 17, 56},
    {0, 12, 15, 62}, {0, 8, 10, 70}, {0, 3, 5, 78}, {0, 0, 2, 83}, {0, 0, 1, 83},
    {0, 0, 0, 80}, {0, 0, 0, 75}, {0, 0, 0, 70}, {0, 0, 0, 65}, {0, 0, 0, 60},
};
// How far the latitude lowers the temperature, January to December.
constexpr float kFactorMes[12] = {0.9f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.3f, 0.3f, 0.5f, 0.6f, 0.7f, 0.8f};
// Night matches by month: played at night when factor x |latitude| / 90 > 30.
constexpr int kFactorNoche[12] = {90, 80, 70, 60, 50, 40, 40, 50, 60, 70, 80, 90};
constexpr int kLatitudDesconocida = 50;

// Marks of the managers' evaluation for a result.
constexpr uint8_t kNotaVictoria = 255;
constexpr int kCriterioResultado = 0;
constexpr int kNoticiaResultado = 2;  // news of a match result: home, away, their totals

int R()
{
    return klb_rand();
}

int Div(int n)
{
    return R() * n / 32768;
}

// The rain or snow of a wet pitch: 100 with 60 percent, else 0.
int32_t Precipitacion()
{
    return Div(100) < 60 ? 100 : 0;
}

uint8_t NotaPerdedor(uint32_t nivelPerdedor, uint32_t nivelGanador)
{
    return nivelPerdedor > nivelGanador ? 0 : (nivelPerdedor < nivelGanador ? 64 : 40);
}

void Evaluar(CEquipo* equipo, uint8_t nota)
{
    equipo->m_Evaluacion.Acumular(kCriterioResultado, nota);
}

}  // namespace

// The weather of a match: temperature, pitch, rain or snow, night. Out of line: only a match that
// a human club plays or that is watched draws it.
[[gnu::noinline]] void SortearTiempoPartido(CPartido& p)
{
    int lat = CContextoJuego::m_pListaEstadios ? CContextoJuego::m_pListaEstadios->GetLatitud(p.m_nEstadio) : 0;
    if (lat == 0)
        lat = kLatitudDesconocida;
    const int m = std::abs(lat);
    const int mes = CContextoJuego::m_pFechaActual ? CContextoJuego::m_pFechaActual->m_nMes : 1;
    const unsigned indiceMes = static_cast<unsigned>(mes - 1) % 12u;
    int t = 44 - static_cast<int>(static_cast<float>(m) * kFactorMes[indiceMes]);
    if (t < 0)
        t = R() % 3;
    else if (t > 39)
        t = 39 - R() % 3;
    p.m_nTemperatura = t;

    const int* fila = kTiempo[t / 2];
    const int r = Div(100);
    if (r < fila[0] && t < 5) {
        p.m_nTerreno = 4;
        p.m_nLluvia = 0;
        p.m_nNieve = Precipitacion();
    } else if (r < fila[0] + fila[1]) {
        p.m_nTerreno = 2;
        p.m_nNieve = 0;
        p.m_nLluvia = Precipitacion();
    } else if (r < fila[0] + fila[1] + fila[2]) {
        p.m_nTerreno = 3;
        p.m_nNieve = 0;
        p.m_nLluvia = Precipitacion();
    } else {
        p.m_nTerreno = r < fila[0] + fila[1] + fila[2] + fila[3] ? 1 : 0;
        p.m_nNieve = 0;
        p.m_nLluvia = 0;
    }

    if (p.m_nNocheForzada == CPartido::kNocheLibre) {
        const COpciones* opciones = CContextoJuego::m_pOpciones;
        if (opciones && opciones->GetOpcion(OPCION_AMISTOSO))
            p.m_bNoche = Azar(100) < 50 ? 1 : 0;
        else
            p.m_bNoche = kFactorNoche[indiceMes] * m / 90 > 30 ? 1 : 0;
    } else {
        p.m_bNoche = p.m_nNocheForzada != 0 ? 1 : 0;
    }
}

// An online client's match of a human club: the server's result from the list of the day, which
// gives it up.
[[gnu::noinline]] static void ResultadoDelServidor(CPartido& p)
{
    if (CListaPartidos* dia = CContextoJuego::m_pPartidosDia)
        for (int i = 0; i < dia->GetNum(); ++i)
            if ((*dia)[i].m_nLocal == p.m_nLocal && (*dia)[i].m_nVisitante == p.m_nVisitante) {
                p.Copiar((*dia)[i]);
                dia->RemoveAt(i);
                break;
            }
    p.m_bJugado = 1;
}

// The players of one side's entries after the match: each found (where the quick match's
// settlement left him, else by id), the best player's entry marked, his counters added, and his
// cards and injury passed to the current competition. Out of line: the walk keeps its pointers in
// registers across the calls, where within the match's long step they went to the stack.
[[gnu::noinline]] static void SumarEntradasLado(CListaEstadisticasJugador& lista, CJugador* const* liquidados,
                                                const CListaJugadores* tabla, uint16_t mejor, CCompeticion* competicion)
{
    CEstadisticasPartidoJugador* const entradas = lista.begin();
    const int num = lista.GetNum();
    for (int i = 0; i < num; ++i) {
        CEstadisticasPartidoJugador* const e = entradas + i;
        CJugador* j = liquidados && liquidados[i]->m_nId == e->m_nIdJugador
                          ? liquidados[i]
                          : (tabla ? tabla->GetJugador(e->m_nIdJugador) : nullptr);
        if (!j)
            continue;
        if (mejor && e->m_nIdJugador == mejor)
            e->m_Estadisticas.m_anContador[3] = 1;
        j->SumarEstadisticas(e->m_Estadisticas);
        // Without a current competition nobody's cards are asked about: the test of the
        // competition, the same for every entry, comes before that of the cards, which follows no
        // pattern a jump could foresee.
        if (!competicion)
            continue;
        const uint32_t tarjetas = e->m_Estadisticas.m_anContador[12];
        const uint32_t lesion = e->m_Estadisticas.m_anContador[13];
        if (tarjetas || lesion)
            competicion->AlAmonestacionesPartido(j, static_cast<int>(tarjetas), static_cast<int32_t>(lesion));
    }
}

void CControlPartido::ElegirTacticaContraRival(CEquipo& club, const CEquipo& rival)
{
    const int bloques = club.m_aTacticas.GetNum();
    if (club.EsHumano() || bloques < 2)
        return;
    // Levels count down: 0 is the strongest.
    const int propio = static_cast<int>(club.m_nNivel), ajeno = static_cast<int>(rival.m_nNivel);
    int elegido = 0;
    if (propio >= ajeno + 3 || ajeno >= propio + 3) {
        const bool ofensiva = ajeno >= propio + 3;
        for (int i = 1; i < bloques; ++i)
            if (club.PuntuarTactica(i, ofensiva) > club.PuntuarTactica(elegido, ofensiva))
                elegido = i;
    }
    club.m_nTactica = static_cast<uint32_t>(elegido);
}

void CPartido::Jugar(bool estadisticas, bool prep, int)
{
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    CEquipo* H = equipos ? equipos->GetEquipo(m_nLocal) : nullptr;
    CEquipo* A = equipos ? equipos->GetEquipo(m_nVisitante) : nullptr;
    CEnlacePartido& enlace = EnlacePartido();

    // An online client takes a human club's result from the server's list of the day; the server
    // plays it.
    if (CContextoJuego::m_bPartidaOnline && !CContextoJuego::m_bServidorOnline && !prep && H && A &&
        (H->EsHumano() || A->EsHumano())) {
        ResultadoDelServidor(*this);
        return;
    }
    if (prep && m_nCambiosDia == 0)
        m_nCambiosDia = CContextoJuego::m_nCambiosDia;
    if (!H || !A) {
        m_bJugado = 1;
        return;
    }

    // A loaded game entering its day at this match's hub: the weather and the clubs' steps before
    // the hub were done before the save.
    const SPuntoDia& reanudar = PuntoReanudar();
    const bool enHub = !prep && reanudar.m_eTipo == EPuntoDia::kPrevia && reanudar.m_nLocal == m_nLocal &&
                       reanudar.m_nVisitante == m_nVisitante;

    // Weather: drawn once, when the match is prepared for its day (the pre-match screens tell it
    // and a friendly's options may change it), and kept when it is played; a match prepared
    // without it (nobody's to watch then) or never prepared draws it as it is played.
    SMarcaDia& marcaDia = MarcaDia();
    if (!prep) {
        // A loaded game's match prepared before the save keeps the weather drawn then; the day's
        // list of prepared weathers lets it go as it is played.
        const STiempoGuardado este{marcaDia.m_nPosicion, m_nLocal, m_nVisitante};
        std::vector<STiempoGuardado>& cargados = TiemposReanudar();
        for (size_t i = 0; i < cargados.size(); ++i)
            if (cargados[i] == este) {
                m_bTiempoSorteado = 1;
                cargados.erase(cargados.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        std::vector<STiempoGuardado>& dia = marcaDia.m_aTiempos;
        for (size_t i = 0; i < dia.size(); ++i)
            if (dia[i] == este) {
                dia.erase(dia.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
    }
    if (enHub) {
        // Drawn (or kept) as the match was entered, before the save.
    } else if (!H->EsHumano() && !A->EsHumano() && !m_bVer) {
        m_nLluvia = 0;
        m_nNieve = 0;
        m_bTiempoSorteado = 0;
    } else if (prep || !m_bTiempoSorteado) {
        SortearTiempoPartido(*this);
        m_bTiempoSorteado = prep ? 1 : 0;
        if (prep)
            marcaDia.m_aTiempos.push_back({marcaDia.m_nPosicion, m_nLocal, m_nVisitante});
    } else {
        m_bTiempoSorteado = 0;  // played with the weather told: the next preparation draws anew
    }

    try {
        CContextoJuego::m_pPartidoActual = this;
        if (!prep) {
            // A computer-managed away club first, so that a human manager's hub comes last.
            CEquipo* const orden[2] = {A->EsHumano() ? H : A, A->EsHumano() ? A : H};
            // The marks a hub names its point by; entering at a hub, the club prepared before it
            // is passed over (its step was done before the save).
            SMarcaDia& marca = MarcaDia();
            marca.m_bPrevia = true;
            marca.m_nLocal = static_cast<uint16_t>(m_nLocal);
            marca.m_nVisitante = static_cast<uint16_t>(m_nVisitante);
            const int primero = enHub && orden[1]->m_nId == reanudar.m_nEquipo ? 1 : 0;
            try {
                for (int i = primero; i < 2; ++i)
                    PrepararPartidoEquipo(orden[i]);
            } catch (...) {
                marca.m_bPrevia = false;
                throw;
            }
            marca.m_bPrevia = false;
            CControlPartido::ElegirTacticaContraRival(*H, *A);
            CControlPartido::ElegirTacticaContraRival(*A, *H);
        }
        if (prep) {
            m_nGolesLocal = m_nGolesVisitante = 0;
            m_nGolesProrrogaLocal = m_nGolesProrrogaVisitante = 0;
            m_nPenaltisLocal = m_nPenaltisVisitante = 0;
            m_bJugado = m_bProrrogaJugada = m_bPenaltisJugados = 0;
            // Emptied, each list keeps its block for what the match writes.
            m_aIncidencias.Vaciar();
            m_aEventos.Vaciar();
            m_aEstadisticasLocal.Vaciar();
            m_aEstadisticasVisitante.Vaciar();
            m_nPosesionLocal = -1;
            CContextoJuego::m_nCambiosDia = 0;
            return;
        }

        CalcularAsistencia();
        m_nPosesionLocal = -1;  // the match's own figure, once it reports one
        CControlPartido::JugarPartidoActual(H, A);
        m_bJugado = 1;
        ElegirMejorJugador();

        CCompeticion* competicion = CContextoJuego::m_pCompeticionActual;
        if (estadisticas) {
            CListaJugadores* tabla = CContextoJuego::m_pListaJugadores;
            for (CListaEstadisticasJugador* lista : {&m_aEstadisticasLocal, &m_aEstadisticasVisitante}) {
                // The players the quick match's settlement took from its slots, where it left them;
                // else each looked up by id.
                CJugador* const* liquidados = tabla ? CControlPartido::JugadoresDeEntradas(
                                                          *this, lista == &m_aEstadisticasLocal, lista->GetNum())
                                                    : nullptr;
                SumarEntradasLado(*lista, liquidados, tabla, m_nMejorJugador, competicion);
            }
            const uint32_t minutos = m_bProrroga && m_bProrrogaJugada ? 120 : 90;
            if (enlace.m_pSumarMinutos) {
                enlace.m_pSumarMinutos(H, minutos);
                enlace.m_pSumarMinutos(A, minutos);
            }
        }

        // The managers' evaluation of the result: goals with the shoot-out.
        const int totalLocal = m_nGolesLocal + m_nPenaltisLocal;
        const int totalVisitante = m_nGolesVisitante + m_nPenaltisVisitante;
        if (totalLocal > totalVisitante) {
            Evaluar(H, kNotaVictoria);
            Evaluar(A, NotaPerdedor(A->m_nNivel, H->m_nNivel));
        } else if (totalLocal < totalVisitante) {
            Evaluar(A, kNotaVictoria);
            Evaluar(H, NotaPerdedor(H->m_nNivel, A->m_nNivel));
        } else if (H->m_nNivel == A->m_nNivel) {
            Evaluar(H, 128);
            Evaluar(A, 128);
        } else {
            Evaluar(H, H->m_nNivel < A->m_nNivel ? 150 : 80);
            Evaluar(A, A->m_nNivel < H->m_nNivel ? 150 : 80);
        }

        AnadirNoticia(competicion ? static_cast<uint32_t>(competicion->GetId()) : 0xFFFF, kNoticiaResultado, m_nLocal,
                      m_nVisitante, 0, 0, totalLocal, totalVisitante);
        if (!CContextoJuego::m_bPartidaOnline && enlace.m_pProgresoAnalisis)
            enlace.m_pProgresoAnalisis(m_nLocal, m_nVisitante, m_nGolesLocal, m_nGolesVisitante);
        const bool pasosPropios =
            !enlace.m_pProcesarResultado || enlace.m_pProcesarResultado == &ProcesarResultadoPropio;
        if (pasosPropios && H != A) {
            // Between the two clubs' own steps nothing else reaches the first one's players: the
            // squad value worked out in his step serves the other's coach. (Another installed step
            // may do more.) Neither step writes the match's entries, so one table of them serves
            // both squads.
            CValoresMediosTrasPartido valores;
            CEntradasCompartidas entradas(*this);
            ProcesarResultadoEquipo(H);
            ProcesarResultadoEquipo(A);
        } else {
            ProcesarResultadoEquipo(H);
            ProcesarResultadoEquipo(A);
        }
        CControlPartido::DevolverListas(*this);
        CContextoJuego::m_nCambiosDia = 0;
    } catch (...) {
        CContextoJuego::m_nCambiosDia = 0;
        throw;
    }
}
