// CEntradaCartera: the stages, costs, notices and stream of a portfolio entry.
#include "core/entradacartera.h"

#include "core/contextopasos.h"
#include "core/empleados.h"
#include "core/equipo.h"
#include "core/formato.h"
#include "core/jugador.h"
#include "core/paises.h"
#include "platform/lienzo/flujo.h"
#include "platform/win/cadenas.h"
#include "texts/tx_MIXED.h"

namespace {

// Carries a portfolio entry from its start on a player, through the weekly countdown of its
// stages, to the following of changes in his situation. Iniciar chooses the category, the first
// stage and its length; each PasoSemanal call then moves one week on, leaves any news in m_Aviso
// and returns the cost for the caller to book. The flags hold what was last reported, so a change
// is told once. Escribir and Leer must keep the same field order.
constexpr int kPaisEspana = 22;
// The cost of ending the observing and the reporting stage, by category 1..3.
constexpr float kCosteObservar[4] = {0.0f, 150000.0f, 750000.0f, 1500000.0f};
constexpr float kCosteInformar[4] = {0.0f, 50000.0f, 250000.0f, 500000.0f};

uint8_t Bool(uint8_t v)
{
    return v ? 1 : 0;
}

}  // namespace

int CategoriaJugador(const CJugador* jugador, const CEquipo* equipo)
{
    // A missing player gives 1 even when a team is passed, and a player without a club counts as a
    // Spanish one.
    if (!jugador || !equipo || equipo->m_nPais == kPaisEspana)
        return 1;
    return EsPaisEuropeo(equipo->m_nPais) ? 2 : 3;
}

void CEntradaCartera::Iniciar(const CJugador* jugador)
{
    // Fields not set below stay 0, so an observed player starts with m_bTransferible 0.
    Limpiar();
    if (!jugador)
        return;
    m_nJugador = jugador->m_nId;
    const CEquipo* equipo = EquipoDeJugador(jugador);
    m_nCategoria = static_cast<uint8_t>(CategoriaJugador(jugador, equipo));
    if (jugador->EsTransferible()) {
        m_nEtapa = kNegociando;
        m_nSemanas = static_cast<uint8_t>(1 + Azar(2));
        m_Aviso.Limpiar();
        m_bTransferible = 1;
    } else {
        m_nEtapa = kObservando;
        m_Aviso.IniciarValores(1103, m_nJugador, 0);
        switch (m_nCategoria) {
        case 1:
            // The conditional spans the whole sum: a club with a competition gives exactly 1 week,
            // and the random part applies only to a club without one or to no club.
            m_nSemanas = static_cast<uint8_t>(equipo && equipo->m_nCompeticion != 0 ? 1 : 2 + Azar(2));
            break;
        case 2:
            m_nSemanas = static_cast<uint8_t>(3 + Azar(3));
            break;
        default:
            m_nSemanas = static_cast<uint8_t>(5 + Azar(3));
            break;
        }
    }
    m_bLesionado = 0;
    m_bContento = 1;
}

float CEntradaCartera::ActualizarSemana(const CEmpleado* secretario)
{
    return PasoSemanal(secretario ? secretario->m_nSueldo : 0);
}

// Once the entry is following, the first case that applies takes the week, so at most one notice
// is made and other changes wait for a later week.
float CEntradaCartera::PasoSemanal(uint16_t secretario)
{
    const CJugador* jugador = m_nJugador ? JugadorPorId(m_nJugador) : nullptr;
    if (!jugador) {
        Limpiar();
        return 0.0f;
    }
    // Leer does not restore the category, so the first step after loading works it out from the
    // player's present club.
    if (m_nCategoria == 0)
        m_nCategoria = static_cast<uint8_t>(CategoriaJugador(jugador, EquipoDeJugador(jugador)));
    if (m_nEtapa == kSiguiendo) {
        const CNXAviso anterior = m_Aviso;
        if (jugador->EstaLesionado()) {
            char palabra[kTamTexto];
            const int semanas = jugador->m_Lesion.m_nSemanas;
            // Kept by its key: the notice reads in the language in force.
            PalabraAviso(palabra, semanas == 1 ? tx_MIXED::TX_SEMANA : tx_MIXED::TX_SEMANAS, true);
            m_Aviso.IniciarCompleto(1107, m_nJugador, 0, static_cast<uint32_t>(semanas), palabra, nullptr);
            m_bLesionado = 1;
        } else if (m_bLesionado) {
            m_Aviso.IniciarValores(1113, m_nJugador, 0);
            m_bLesionado = 0;
        } else if (jugador->EsTransferible() && !m_bTransferible) {
            m_Aviso.IniciarValores(1111, m_nJugador, 0);
            m_bTransferible = 1;
        } else if (!jugador->EsTransferible() && m_bTransferible) {
            m_Aviso.IniciarValores(1112, m_nJugador, 0);
            m_bTransferible = 0;
        } else if (jugador->Descontento()) {
            // A discontent already reported still ends in this branch; otherwise the next one
            // would announce him content again.
            if (m_bContento) {
                m_Aviso.IniciarValores(1108, m_nJugador, 0);
                m_bContento = 0;
            }
        } else if (!m_bContento) {
            m_Aviso.IniciarValores(1106, m_nJugador, 0);
            m_bContento = 1;
        }
        if (m_Aviso == anterior)
            return 0.0f;
        // With a SumaBasicas of 320 and a `secretario` of 52 this is 8 * 1000000 * 0.5 = 4000000.
        // A `secretario` of 0 makes the news free.
        return static_cast<float>(jugador->SumaBasicas() / 4.0 * 0.1 * (secretario * 1000000.0 / 52.0) * 0.5);
    }
    // The first test keeps the unsigned count from wrapping at 0. A count of 1 drops to 0 and ends
    // the stage in this same call; 2 waits another week.
    if (m_nSemanas > 0)
        --m_nSemanas;
    if (m_nSemanas > 0)
        return 0.0f;
    const int categoria = m_nCategoria >= 1 && m_nCategoria <= 3 ? m_nCategoria : 1;
    switch (m_nEtapa) {
    case kObservando:
        m_nEtapa = kInformando;
        m_nSemanas = static_cast<uint8_t>(1 + Azar(2));
        m_Aviso.IniciarValores(1104, m_nJugador, 0);
        return kCosteObservar[categoria];
    case kInformando: {
        m_nEtapa = kNegociando;
        m_nSemanas = static_cast<uint8_t>(1 + Azar(2));
        char texto[kTamTexto];
        m_Aviso.IniciarCompleto(1105, m_nJugador, 0, 0, jugador->m_Contrato.TextoAviso(texto), nullptr);
        return kCosteInformar[categoria];
    }
    // This stage ends without cost or new notice; changes since Iniciar are compared from the next
    // week on.
    case kNegociando:
        m_nEtapa = kSiguiendo;
        m_nSemanas = 0;
        return 0.0f;
    default:
        return 0.0f;
    }
}

void CEntradaCartera::Escribir(CNXOutputStream& f) const
{
    f.WriteOrThrow(m_nJugador);
    f.WriteOrThrow(m_nSemanas);
    f.WriteOrThrow(m_nEtapa);
    m_Aviso.Escribir(f);
    f.WriteOrThrow(m_bTransferible);
    f.WriteOrThrow(m_bLesionado);
    f.WriteOrThrow(m_bContento);
    f.WriteOrThrow(m_aReservados[0]);
    f.WriteOrThrow(m_aReservados[1]);
}

void CEntradaCartera::Leer(CNXInputStream& f)
{
    // Read aside, so a throw halfway leaves this entry as it was.
    CEntradaCartera e;
    f.ReadOrThrow(e.m_nJugador);
    f.ReadOrThrow(e.m_nSemanas);
    f.ReadOrThrow(e.m_nEtapa);
    e.m_Aviso.LeerOrThrow(f);
    uint8_t bytes[5];
    for (uint8_t& b : bytes)
        f.ReadOrThrow(b);
    e.m_bTransferible = Bool(bytes[0]);
    e.m_bLesionado = Bool(bytes[1]);
    e.m_bContento = Bool(bytes[2]);
    e.m_aReservados[0] = Bool(bytes[3]);
    e.m_aReservados[1] = Bool(bytes[4]);
    *this = e;
}

bool CEntradaCartera::LeerRegistro(CNXInputStream& f)
{
    // Only the stream's integer is turned into false; any other exception passes through.
    try {
        Leer(f);
    } catch (int) {
        return false;
    }
    return !f.HasError();
}
