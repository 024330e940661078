// CEquipo: the post-match step of a team: the result for the players'
// contentment, a won tie in the news, and for a human-managed club the match's
// money, the supporters' and the board's confidence, bonuses, the TV and
// sponsor offers and the contract extensions; the players' own post-match
// step and the coach's standing follow.
#include <new>
#include <utility>

#include "core/aviso.h"
#include "core/contexto.h"
#include "core/contextoenlinea.h"
#include "core/contextopasos.h"
#include "core/empleados.h"
#include "core/enlacecompeticiones.h"
#include "core/enlacecompeticionesequipo.h"
#include "core/enlaceequipo.h"
#include "core/entradaspartido.h"
#include "core/entrenador.h"
#include "core/entrenamiento.h"
#include "core/equipo.h"
#include "core/estadioequipo.h"
#include "core/formato.h"
#include "core/humanoequipo.h"
#include "core/jugador.h"
#include "core/manager.h"
#include "core/opciones.h"
#include "core/partido.h"
#include "platform/lienzo/excepcion.h"

namespace {

constexpr uint32_t kSinOficinaResultado = 10000;
constexpr int kNoticiaEliminatoria = 0;
constexpr uint32_t kEliminatoria = 1u << 13;   // the match decides a knock-out tie
constexpr uint32_t kSinConfianza = (1u << 5) | (1u << 14) | (1u << 15) | (1u << 16);
constexpr uint32_t kPrimasCopa = 1u << 18;     // cup bonuses are due
constexpr uint32_t kSegundaPrima = 1u << 19;   // which of the two
constexpr uint32_t kSinPrimasCopa = (1u << 5) | (1u << 14) | (1u << 15) | (1u << 16) | (1u << 17);
constexpr uint8_t kSinIda = 255;

int GolesIda(uint8_t ida)
{
    return ida == kSinIda ? 0 : ida;
}

// What a club's post-match step works out before the step of a club with an office.
struct CResultadoTrasPartido {
    CPartido* m_pPartido;
    CCompeticion* m_pCompeticion;
    uint32_t m_nIdCompeticion;
    const CJugador::CTrasPartido& m_Paso;
    bool m_bLocal;
    int m_nNivelLocal, m_nNivelVisitante;
    int m_nAnimo;     // the result's change of contentment for those who played
    int m_nPosicion;  // the league position for the players' match records
    int m_nGanador;   // CPartido::Ganador
    bool m_bGana;
    uint32_t m_nFlags;  // the match's flags of the day
};

// A won knock-out tie goes into the news, and into the club's evaluation.
[[gnu::cold, gnu::noinline]] void NoticiaEliminatoria(CEquipo& equipo, const CPartido& partido, uint32_t idCompeticion,
                                                      int ganador, int nivelLocal)
{
    const int golesLocal = partido.m_nGolesLocal + GolesIda(partido.m_nIdaLocal);
    const int golesVisitante = partido.m_nGolesVisitante + GolesIda(partido.m_nIdaVisitante);
    // The news names the first team as the winner when its score is the
    // higher one and the second team otherwise; a tie won level on
    // aggregate (away goals, penalties) is filed with the winner second so
    // that the text names the right side.
    uint32_t primero = partido.m_nLocal, segundo = partido.m_nVisitante;
    if (golesLocal == golesVisitante && ganador == 1)
        std::swap(primero, segundo);
    AnadirNoticia(idCompeticion, kNoticiaEliminatoria, primero, segundo, 0, 0, golesLocal, golesVisitante);
    equipo.m_Evaluacion.Acumular(1, static_cast<uint8_t>((2 * nivelLocal - 25) & 0xFF));
}

// The step of a club with an office (a club managed by a person: few of a season's matches): the
// match's money, the supporters' and the board's confidence, bonuses, the TV and sponsor offers,
// the contract extensions and the players' own steps with the coach's notices.
[[gnu::cold, gnu::noinline]] void PasoConOficina(CEquipo& equipo, CHumanoEquipo* oficina,
                                                 const CResultadoTrasPartido& p)
{
    CPartido* const partido = p.m_pPartido;
    oficina->ContarPartidoCompeticion(p.m_nIdCompeticion);
    const int parte = p.m_bLocal ? partido->m_nAficionLocal : partido->m_nAficionVisitante;
    const float taquilla = static_cast<float>(partido->m_nTaquilla) * static_cast<float>(parte) * 0.01f;
    if (taquilla != 0.0f)
        oficina->AnotarTaquilla(p.m_nIdCompeticion, taquilla, partido->m_nLocal, partido->m_nVisitante);
    oficina->AnotarIngresoVallas(p.m_nIdCompeticion);
    const bool enCasa = partido->JuegaEnCasa(equipo.m_nId);
    CManager* manager = equipo.GetManager();
    const int nivel = static_cast<int>(equipo.m_nNivel);
    if (enCasa) {
        oficina->PartidoEnCasa(equipo, partido->m_nAsistencia * partido->m_nAforo / 100);
        if (manager) {
            // The price the gate was sold at: a stadium built in parts sells it at its seat kinds'
            // prices, and the single price then stays at its start whatever the manager asks.
            const CEstadioEquipo* gradas = equipo.m_pEstadioEquipo;
            const uint32_t unico = equipo.m_nPrecioEntrada;
            const int precio = static_cast<int>(gradas ? gradas->PrecioEntradaAficion(unico) : unico);
            if (precio >= 5000 - 160 * nivel) {
                AjustarConfianza(manager->m_nConfianzaPublico, -1);
                AjustarConfianza(manager->m_nConfianzaDirectiva, 1);
            } else if (precio <= 1499 - 75 * nivel) {
                AjustarConfianza(manager->m_nConfianzaPublico, 1);
                AjustarConfianza(manager->m_nConfianzaDirectiva, -1);
            }
            const int k = oficina->ActualizarCatering(equipo);
            if (k >= 0) {
                if (k > 89 - 3 * nivel) {
                    AjustarConfianza(manager->m_nConfianzaPublico, -1);
                    AjustarConfianza(manager->m_nConfianzaDirectiva, 1);
                } else if (k < 59 - 3 * nivel) {
                    AjustarConfianza(manager->m_nConfianzaPublico, 1);
                    AjustarConfianza(manager->m_nConfianzaDirectiva, -1);
                }
            }
        }
    }
    if (manager && !(p.m_nFlags & kSinConfianza)) {
        const int h = partido->m_nGolesLocal > partido->m_nGolesVisitante
                          ? partido->m_nGolesLocal - partido->m_nGolesVisitante
                          : partido->m_nGolesVisitante - partido->m_nGolesLocal;
        int d = 0;
        if (p.m_nGanador != 0) {
            const int nivelGanador = p.m_nGanador == 1 ? p.m_nNivelLocal : p.m_nNivelVisitante;
            const int nivelPerdedor = p.m_nGanador == 1 ? p.m_nNivelVisitante : p.m_nNivelLocal;
            d = nivelGanador > nivelPerdedor ? nivelGanador - nivelPerdedor : 0;
        }
        int t;
        if (p.m_nGanador == 0)
            t = enCasa ? -2 : 1;
        else if (p.m_bGana)
            t = enCasa ? h + d + 3 : h / 2 + d + 2;
        else
            t = enCasa ? -5 - d - h : -3 - h / 2 - d;
        AjustarConfianza(manager->m_nConfianzaPublico, t);
    }
    if (equipo.m_nPrimaPartido != 0) {
        if (p.m_bGana)
            oficina->AnotarPrimaPartido(static_cast<float>(equipo.m_nPrimaPartido), partido->m_nLocal,
                                        partido->m_nVisitante);
        equipo.m_nPrimaPartido = 0;
    }
    oficina->DecidirOfertasTelevisionSponsor(equipo);
    const uint32_t flags = p.m_nFlags;
    const bool primasCopa = (flags & kEliminatoria) && (flags & kPrimasCopa) && !(flags & kSinPrimasCopa);
    const bool liga = EsLigaCompeticion(p.m_pCompeticion);
    CEntradasPartido entradas(*partido, equipo.m_aPlantilla);
    for (int i = 0; i < equipo.m_aPlantilla.GetNum(); ++i) {
        CJugador* j = equipo.m_aPlantilla[i];
        const CEstadisticasPartidoJugador* e = entradas[i];
        if (!e || e->m_Estadisticas.m_anContador[0] == 0)
            continue;
        const uint32_t goles = e->m_Estadisticas.m_anContador[4];
        if (j->m_Contrato.m_fPrimaGol > 0.0f && goles > 0) {
            j->m_Contrato.m_nGolesTemporada = static_cast<uint8_t>(j->m_Contrato.m_nGolesTemporada + goles);
            oficina->AnotarPrimaJugador(static_cast<float>(goles) * j->m_Contrato.m_fPrimaGol);
        }
        if (primasCopa && p.m_bGana) {
            const float prima = (flags & kSegundaPrima) ? j->m_Contrato.m_fPrimaCopa2 : j->m_Contrato.m_fPrimaCopa1;
            if (prima > 0.0f)
                oficina->AnotarPrimaJugador(prima);
        }
        if (p.m_nAnimo != 0)
            j->SumarAnimo(p.m_nAnimo);
        if (liga)
            equipo.ClausulaPartidos(j, true);
    }
    const bool amistoso = OpcionActiva(OPCION_AMISTOSO);
    for (int i = 0; i < equipo.m_aPlantilla.GetNum(); ++i) {
        CJugador* j = equipo.m_aPlantilla[i];
        j->ProcesarPartido(p.m_Paso, entradas[i], p.m_nPosicion);
        const uint32_t partidos = equipo.m_nPartidos;
        if (amistoso || partidos <= 7 || partidos % 4 != 0 || j->EstaLesionado() || j->m_nForma >= 50)
            continue;
        const bool asignado = oficina->m_pEntrenamiento &&
                              oficina->m_pEntrenamiento->ContarAsignaciones(j->m_nId, CEntrenamiento::kTodosLosPlanes);
        if (asignado || j->m_nSemanasLesionado >= partidos / 2)
            continue;
        if (static_cast<int>(Azar(100)) < 65 - 5 * j->GetNivel()) {
            CNXAviso aviso;
            aviso.IniciarValores(2001, j->m_nId, 0);
            oficina->RecibirAviso(aviso);
        }
    }
    if (!amistoso)
        oficina->RegistrarPartido(equipo, enCasa);
}

}  // namespace

namespace {

thread_local CValoresMediosTrasPartido* s_pValoresAbiertos = nullptr;
thread_local bool s_bAnotarValores = true;

}  // namespace

CValoresMediosTrasPartido::CValoresMediosTrasPartido() : m_pAnterior(s_pValoresAbiertos)
{
    s_pValoresAbiertos = this;
}

CValoresMediosTrasPartido::~CValoresMediosTrasPartido()
{
    s_pValoresAbiertos = m_pAnterior;
}

void CValoresMediosTrasPartido::Anotar(const CEquipo* equipo, int valor)
{
    CValoresMediosTrasPartido* abiertos = s_pValoresAbiertos;
    if (!abiertos || !equipo || equipo->m_pOficina)
        return;
    for (int i = 0; i < abiertos->m_nNum; ++i)
        if (abiertos->m_apEquipos[i] == equipo) {
            abiertos->m_anValores[i] = valor;
            return;
        }
    if (abiertos->m_nNum < 2) {
        abiertos->m_apEquipos[abiertos->m_nNum] = equipo;
        abiertos->m_anValores[abiertos->m_nNum++] = valor;
    }
}

int CValoresMediosTrasPartido::Anotado(const CEquipo* equipo)
{
    const CValoresMediosTrasPartido* abiertos = s_pValoresAbiertos;
    if (!abiertos || !equipo || equipo->m_pOficina)
        return -1;
    for (int i = 0; i < abiertos->m_nNum; ++i)
        if (abiertos->m_apEquipos[i] == equipo)
            return abiertos->m_anValores[i];
    return -1;
}

void CValoresMediosTrasPartido::SetAnotar(bool anotar)
{
    s_bAnotarValores = anotar;
}

bool CValoresMediosTrasPartido::Anotando()
{
    return s_bAnotarValores;
}

void CEquipo::ProcesarResultado()
{
    CPartido* partido = CContextoJuego::m_pPartidoActual;
    uint32_t idCompeticion = 0;
    CCompeticion* competicion = CompeticionActual(idCompeticion);
    if (!partido) {
        ++m_nPartidos;
        return;
    }
    const bool local = partido->m_nLocal == m_nId;
    const CEquipo* equipoLocal = EquipoEnLinea(partido->m_nLocal);
    const CEquipo* equipoVisitante = EquipoEnLinea(partido->m_nVisitante);
    const int nivelLocal = equipoLocal ? static_cast<int>(equipoLocal->m_nNivel) : 0;
    const int nivelVisitante = equipoVisitante ? static_cast<int>(equipoVisitante->m_nNivel) : 0;
    const int r = ValorResultado(competicion, nivelLocal, nivelVisitante, m_nId);
    const CJugador::CTrasPartido paso(this, competicion, idCompeticion);
    // The league position goes only into the players' match records, which are kept only for a
    // league club with the statistics option on: it is looked up only then.
    const int posicion = paso.m_bRegistros ? GetPosicionLiga() : 0;
    const int ganador = partido->Ganador();
    const bool gana = (ganador == 1 && local) || (ganador == 2 && !local);
    const uint32_t flags = partido->m_nCambiosDia;

    // A final's first leg carries the mark of a deciding match as its second leg does: its winner
    // has won nothing yet, for the news or for the board.
    if ((flags & kEliminatoria) && gana && !partido->EsPrimeraPierna())
        NoticiaEliminatoria(*this, *partido, idCompeticion, ganador, nivelLocal);

    int valorMedio = -1;  // the squad's mean value after the players' step, when worked out then
    if (CHumanoEquipo* oficina = m_pOficina) {
        const CResultadoTrasPartido resultado{partido,        competicion, idCompeticion, paso,    local, nivelLocal,
                                              nivelVisitante, r,           posicion,      ganador, gana,  flags};
        PasoConOficina(*this, oficina, resultado);
    } else {
        const bool liga = EsLigaCompeticion(competicion);
        CEntradasPartido entradas(*partido, m_aPlantilla);
        for (int i = 0; i < m_aPlantilla.GetNum(); ++i) {
            CJugador* j = m_aPlantilla[i];
            const CEstadisticasPartidoJugador* e = entradas[i];
            if (!e || e->m_Estadisticas.m_anContador[0] == 0)
                continue;
            if (r != 0)
                j->SumarAnimo(r);
            if (liga)
                ClausulaPartidos(j, false);
        }
        CJugador::ProcesarPartidoPlantilla(paso, m_aPlantilla, entradas, posicion);
        // The coach's judgement reads the squad's mean value as the players' step leaves it, and so
        // does the other club's coach after his own club's step: worked out once for both.
        if (m_pEntrenador && CValoresMediosTrasPartido::Anotando() && OpcionEnLinea(OPCION_MODO_ENTRENADOR)) {
            valorMedio = GetValorMedio();
            CValoresMediosTrasPartido::Anotar(this, valorMedio);
        }
    }

    if (m_pEntrenador)
        m_pEntrenador->EvaluarPartido(this, valorMedio);
    ++m_nPartidos;
}

void CEquipo::ClausulaPartidos(CJugador* j, bool avisar)
{
    CContrato& c = j->m_Contrato;
    if (c.m_nPartidosRenovacion == 0)
        return;
    if (c.m_nContadorRenovacion < 255)
        ++c.m_nContadorRenovacion;
    // A player of retirement age is not kept on by the clause: his contract runs out as it stands.
    if (c.m_nContadorRenovacion != c.m_nPartidosRenovacion || j->m_pCesion || j->GetEdad() >= j->GetEdadRetirada())
        return;
    if (avisar && m_nId < kSinOficinaResultado && m_pOficina) {
        char ordinal[kTamTexto];
        CNXAviso aviso;
        aviso.IniciarCompleto(1034, j->m_nId, 0, 0, CifraAviso(ordinal, ECifraAviso::Ordinal, c.m_nContadorRenovacion),
                              nullptr);
        m_pOficina->RecibirAviso(aviso);
    }
    CCesion* prorroga = NuevoObjeto<CCesion>();
    // The extension keeps the contract's terms: wage, clause and bonuses.
    prorroga->IniciarDesdeContrato(&c, nullptr);
    delete j->m_pCesion;
    j->m_pCesion = prorroga;
}
