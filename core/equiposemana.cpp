// CEquipo: the Monday step (the week's statement, the computer clubs' lists,
// dead negotiations) and the Sunday step (finances, the players' week, the
// week's notices, the computer clubs' transfers and substitute match, and the
// board's running evaluation).
#include "core/aviso.h"
#include "core/bufferpila.h"
#include "core/cesion.h"
#include "core/contexto.h"
#include "core/contextopasos.h"
#include "core/empleados.h"
#include "core/enlacecompeticiones.h"
#include "core/enlacecompeticionesequipo.h"
#include "core/enlaceequipo.h"
#include "core/entrenamiento.h"
#include "core/equipo.h"
#include "core/formato.h"
#include "core/humanoequipo.h"
#include "core/jugador.h"
#include "core/negociacion.h"
#include "core/opciones.h"
#include "core/sinsaltos.h"
#include "platform/win/crt.h"

namespace {

constexpr uint32_t kSinOficinaSemana = 10000;
constexpr uint32_t kAmistososSemana = 8000;
constexpr int kNumTiposEmpleado = 11;

void AvisarSemanaEquipo(CHumanoEquipo* oficina, uint32_t tipo, uint32_t jugador = 0)
{
    if (!oficina)
        return;
    CNXAviso aviso;
    aviso.IniciarValores(tipo, jugador, 0);
    oficina->RecibirAviso(aviso);
}

uint8_t ValorAleatorio()
{
    return static_cast<uint8_t>(klb_rand() * 255 / 32768);
}

bool TemporadaEnCurso()
{
    return CContextoJuego::m_pListaEquipos && CContextoJuego::m_pListaEquipos->m_bTemporadaEnCurso;
}

// The offer pass that ends a computer club's week reads, of every squad player, what he has under
// way (his agreed contract, the loan request, the offers to him: fields of his record that his
// week does not read), and where he has them the offers to him and his agreed contract (blocks of
// their own, long out of the caches; one player in five holds an agreed contract). Asked for in
// the squad's walk, so that the pass does not wait for memory at each of them in turn. A missing
// block is not asked for: asking for the null page is no fault, but it made the step slower. Nor is
// an emptied one, which a player keeps from one season to the next.
[[gnu::always_inline]] inline void AnticiparPaseOfertas(const CJugador* j)
{
    const char* campos = reinterpret_cast<const char*>(&j->m_aOfertasJugador);
    __builtin_prefetch(campos + sizeof(j->m_aOfertasJugador) - 1);
    if (!j->m_aOfertasJugador.IsEmpty())
        __builtin_prefetch(j->m_aOfertasJugador.GetDatos());
    if (const char* f = reinterpret_cast<const char*>(j->m_pCesion)) {
        __builtin_prefetch(f);
        __builtin_prefetch(f + sizeof(CCesion) - 1);
    }
}

}  // namespace

void CEquipo::PasoLunes()
{
    ComprobarSemana();
    if (!m_pOficina && (TemporadaEnCurso() || OpcionActiva(OPCION_ENTRE_TEMPORADAS))) {
        if (m_nId > kIdFinReales)
            return;
        if (!(OpcionActiva(OPCION_FILIAL) && m_bEsFilial))
            GestionarListas();
    }
    if (m_nId >= kIdFinReales || !m_pNegociaciones || m_bNegociacionesVacias)
        return;
    for (int i = 0; i < CNegociacion::kNumPorEquipo; ++i) {
        CNegociacion& hilo = m_pNegociaciones[i];
        if (hilo.m_aAvisos.IsEmpty() && hilo.m_nJugador == 0)
            continue;
        if (hilo.m_nJugador != 0 && JugadorPorId(hilo.m_nJugador))
            continue;
        if (m_pOficina)
            if (const CNXAviso* ultimo = hilo.GetUltimoAviso())
                m_pOficina->BorrarAviso(*ultimo);
        hilo.Vaciar();
    }
}

void CEquipo::ComprobarSemana()
{
    if (!m_pOficina)
        return;
    const int w = static_cast<int>(CContextoJuego::m_nSemana);
    if (m_pOficina->GetFechaSemana(w).Palabra() == FechaHoy().Palabra())
        return;
    m_pOficina->AbrirSemana(*this);
    if (w > 0) {
        double minimo = m_pOficina->GetSaldoMinimo(w - 1);
        const double apertura = m_pOficina->GetSaldoApertura(w);
        if (minimo > apertura)
            minimo = apertura;
        m_pOficina->SetSaldoMinimo(w, minimo);
    }
}

void CEquipo::PasoSemanal()
{
    CCompeticion* x = BuscarCompeticionPorId(m_nCompeticion);
    // The league's matchday: the office's notices and a league club's contentment and renewals read
    // it, a computer club without a league nothing.
    const int jornada = m_pOficina || m_bLiga ? GetJornada() : 0;
    const bool enCurso = TemporadaEnCurso();
    const int expectativa = m_bLiga && enCurso && jornada > 8
                                ? ExpectativaEquipo(x, m_nId, static_cast<int>(m_nNivel))
                                : 99;
    // The squad's mean before the week's step: the manager's office and the league's balance
    // below read it, a computer club without a league nothing. A computer league club's is summed
    // in its walk below, each player's skills read before his own week's step (which is all that
    // could change them), so that its squad is walked once for both.
    int media = m_pOficina ? GetMediaPlantilla() : 0;
    const int w = static_cast<int>(CContextoJuego::m_nSemana);
    // Read once: nothing in the week's step changes the options.
    const bool sinRenovaciones = !OpcionActiva(OPCION_RENOVACIONES);

    if (CHumanoEquipo* oficina = m_pOficina) {
        oficina->FinanzasSemana(*this);
        const double saldo = oficina->GetSaldoApertura(w);
        int criterio11 = saldo > 0.0 ? 128 : 0;
        if (w == 0 || oficina->GetSaldoApertura(w - 1) < saldo)
            criterio11 += 128;
        m_Evaluacion.Acumular(11, static_cast<uint8_t>(criterio11 > 255 ? 255 : criterio11));

        const bool automatica = OpcionManagerActiva(*this, OPCION_ALINEACION_AUTOMATICA);
        for (CJugador* j : m_aPlantilla) {
            const int m = j->MediaBasicas();
            if (m > media + 8)
                m_Evaluacion.Acumular(10, static_cast<uint8_t>(j->m_nNivelSeguro * 85));
            j->SetAnimo(expectativa);
            const bool estabaLesionado = j->EstaLesionado();
            const int formaAntes = j->m_nForma;
            j->PasoSemanal();
            if (!j->EstaLesionado()) {
                if (estabaLesionado) {
                    for (uint32_t tipo : {3002u, 3004u, 1036u, 1056u})
                        oficina->QuitarAvisosTipoJugador(tipo, j->m_nId);
                    AvisarSemanaEquipo(oficina, 3003, j->m_nId);
                    const CEntrenamiento* plan = oficina->m_pEntrenamiento;
                    const bool asignado =
                        plan && plan->ContarAsignaciones(j->m_nId, CEntrenamiento::kTodosLosPlanes);
                    if (!OpcionActiva(OPCION_AMISTOSO) && j->m_nForma < 50 && !asignado)
                        AvisarSemanaEquipo(oficina, 3001, j->m_nId);
                }
                if (!automatica && j->m_nHuecoGuardado > 11 && formaAntes < j->m_nForma && j->m_nForma >= 90 &&
                    w % 2 == 0 && j->m_nId % 2 == 0)
                    AvisarSemanaEquipo(oficina, 2002, j->m_nId);
            } else {
                m_Evaluacion.Acumular(6, j->m_Lesion.m_nNivelMedico == 0 ? 255 : 0);
            }
            if (sinRenovaciones && j->m_Contrato.m_nEquipo == m_nId && j->GetAnosContrato() == 1 &&
                !j->m_pCesion && !j->BuscarOfertaJugador(m_nId) && j->GetEdad() < j->GetEdadRetirada()) {
                if (jornada == 14 && static_cast<int>(Azar(static_cast<uint32_t>(2 * media))) < m)
                    AvisarSemanaEquipo(oficina, 1065, j->m_nId);
                else if (jornada == 24 && static_cast<int>(Azar(static_cast<uint32_t>(media))) < m)
                    AvisarSemanaEquipo(oficina, 1065, j->m_nId);
                else if (jornada > 28 && jornada % 2 == 1)
                    AvisarSemanaEquipo(oficina, 6007, j->m_nId);
            }
            if (m_nId < kSinOficinaSemana && !OpcionActiva(OPCION_FINANZAS_AUTOMATICAS) && j->m_nAnimo4 == 0 &&
                !j->EsTransferible() && Azar(100) < 25)
                AvisarSemanaEquipo(oficina, m >= 85 || NivelPorMedia(m) < static_cast<int>(m_nNivel) ? 1374 : 1375, j->m_nId);
        }

        if (enCurso) {
            const int n = oficina->GetPartidosCompeticion(m_nCompeticion);
            if (n > 8 && n % 4 == 0 && n < 37) {
                if (expectativa < 70 && oficina->m_nObjetivosFallados != 0) {
                    AvisarSemanaEquipo(oficina, 4001);
                } else if (expectativa == 99 && oficina->m_nObjetivosFallados == 0) {
                    const int q = m_bLiga ? NumEquiposGrupo(x, 0) / 4 : 1;
                    const int posicion = GetPosicionLiga();
                    if (posicion >= 0 && posicion < q)
                        AvisarSemanaEquipo(oficina, 4008);
                }
            }
        }

        for (CJugador* j : m_aJuveniles) {
            // Youth training (the byte the youth screen sets) is the work on the skills a youth
            // player has lost: it goes on while he trains and they have not come back.
            j->m_bRecuperacion = j->m_nReservado != 0 && !j->ConservaCualidades() ? 1 : 0;
            j->PasoSemanal();
            if (j->m_bRecuperacion && j->ConservaCualidades()) {
                m_Evaluacion.Acumular(9, 0);
                j->m_bRecuperacion = 0;
                AvisarSemanaEquipo(oficina, 1025, j->m_nId);
            } else {
                m_Evaluacion.Acumular(9, j->m_bRecuperacion ? 255 : 0);
            }
        }

        if (enCurso) {
            const int secretario = oficina->AvanzarBusqueda(0);
            if (secretario >= 0)
                AvisarSemanaEquipo(oficina, secretario ? 1039 : 1041);
            const int ojeador = oficina->AvanzarBusqueda(1);
            if (ojeador >= 0)
                AvisarSemanaEquipo(oficina, ojeador ? 1040 : 1042);
        }

        oficina->EconomiaSemanal(*this);
        m_Evaluacion.Acumular(5, oficina->m_pEntrenamiento ? oficina->m_pEntrenamiento->RevisionSemanal(*this) : 0);

        int suma = 0;
        for (int tipo = 0; tipo < kNumTiposEmpleado; ++tipo) {
            const CEmpleado* e = oficina->GetEmpleado(tipo);
            const int nivel = e ? e->m_nNivel : 0;
            if (10 * nivel > media)
                suma += 255;
            else if (media > 0)
                suma += nivel * 2550 / media;
            // With a squad mean of 0 the level can only be 0 here, which counts 0.
        }
        m_Evaluacion.Acumular(8, static_cast<uint8_t>(suma / kNumTiposEmpleado));
    } else {
        CEquipo* matriz = OpcionActiva(OPCION_FILIAL) && m_bEsFilial ? EquipoPorId(m_nMatriz) : nullptr;
        if (m_nId <= kIdFinReales && !m_bLiga && enCurso && !OpcionActiva(OPCION_AMISTOSO)) {
            // The weekly substitute match of a club without a league counts as
            // a match of the friendly competition.
            CCompeticion* antes = CContextoJuego::m_pCompeticionActual;
            const int32_t idAntes =
                CContextoJuego::m_pIdCompeticionActual ? CContextoJuego::m_pIdCompeticionActual->m_nValor : 0;
            CCompeticion* amistosos = BuscarCompeticionPorId(kAmistososSemana);
            if (!amistosos && NumCompeticiones() > 0)
                amistosos = CompeticionEnPosicion(NumCompeticiones() - 1);
            CContextoJuego::m_pCompeticionActual = amistosos;
            if (CContextoJuego::m_pIdCompeticionActual)
                CContextoJuego::m_pIdCompeticionActual->m_nValor =
                    amistosos ? static_cast<int32_t>(IdDeCompeticion(amistosos)) : static_cast<int32_t>(kAmistososSemana);
            PartidoSinLiga();
            ++m_nPartidos;
            CContextoJuego::m_pCompeticionActual = antes;
            if (CContextoJuego::m_pIdCompeticionActual)
                CContextoJuego::m_pIdCompeticionActual->m_nValor = idAntes;
        }
        if (m_bLiga) {
            // Every player takes the same contentment; the renewal notices go to the parent of an
            // affiliate only. Nothing in the walk changes the club's league or parent.
            const int animo = AcotarSinSalto(expectativa, 0, 99);
            CEquipo* avisada = sinRenovaciones ? matriz : nullptr;
            CBufferPila<int, 64> sumas(GetNumJugadores());
            int n = 0;
            for (CJugador* j : m_aPlantilla) {
                sumas[n++] = j->SumaBasicas();
                j->SetAnimo(animo);
                if (avisada && j->m_Contrato.m_nEquipo == avisada->m_nId && j->GetAnosContrato() == 1 &&
                    !j->m_pCesion && !j->BuscarOfertaJugador(avisada->m_nId)) {
                    const bool toca = (jornada == 14 && Azar(100) < 50) || (jornada == 24 && Azar(100) < 75) ||
                                      (jornada > 28 && jornada % 2 == 1);
                    if (toca)
                        EnviarAvisoA(avisada, 1417, j->m_nId, 0);
                }
                j->PasoSemanal();
                AnticiparPaseOfertas(j);
            }
            media = MediaPlantillaDeSumas(sumas.Datos(), n);
        } else {
            for (CJugador* j : m_aPlantilla) {
                j->PasoSemanal();
                AnticiparPaseOfertas(j);
            }
        }
        if (!matriz && (enCurso || OpcionActiva(OPCION_ENTRE_TEMPORADAS))) {
            SeguirNegociaciones();
            BuscarFichajes();
        }
        for (int criterio : {5, 8, 11, 12, 13, 14, 9, 6, 10})
            m_Evaluacion.Acumular(criterio, ValorAleatorio());
    }

    if (EnlaceEquipo().m_pProcesarOfertas)
        EnlaceEquipo().m_pProcesarOfertas(this, false);
    if (m_bLiga) {
        const int p = PosicionEnCompeticion(x, m_nId);
        const int n = NumEquiposCompeticion(x);
        // A league of one team has only a leader.
        int criterio1 = n > 1 ? 255 - 255 * p / (n - 1) + 2 * static_cast<int>(m_nNivel) : 255;
        criterio1 = criterio1 > 255 ? 255 : (criterio1 < 0 ? 0 : criterio1);
        m_Evaluacion.Acumular(1, static_cast<uint8_t>(criterio1));
        const int tamano = GetNumJugadores();
        if (tamano > 0) {
            int equilibrados = 0;
            // Within 9 of the mean either way: media - 9 <= m <= media + 9, counted without a branch.
            for (const CJugador* j : m_aPlantilla)
                equilibrados += static_cast<unsigned>(j->MediaBasicas() - media + 9) <= 18u;
            m_Evaluacion.Acumular(2, static_cast<uint8_t>(255 * equilibrados / tamano));
        }
    }
}
