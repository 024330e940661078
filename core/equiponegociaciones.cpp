// CEquipo: the four negotiation threads of a club, the offers it files and
// withdraws, and how it values a player.
#include <cmath>
#include <new>

#include "core/aviso.h"
#include "core/contexto.h"
#include "core/contextopasos.h"
#include "core/contrato.h"
#include "core/dinero.h"
#include "core/enlacecompeticiones.h"
#include "core/enlacecompeticionesequipo.h"
#include "core/enlaceequipo.h"
#include "core/equipo.h"
#include "core/formato.h"
#include "core/humanoequipo.h"
#include "core/jugador.h"
#include "core/negociacion.h"
#include "core/ofertaclub.h"
#include "core/ofertajugador.h"
#include "core/opciones.h"
#include "core/textodinero.h"
#include "platform/lienzo/excepcion.h"

namespace {

// Carries a club's transfer dealings from offer to withdrawal and puts figures on players.
// HacerOferta stores offers on the player himself and, when another club owns him, opens a thread
// keyed by his id and logs notices in it; RetirarOferta takes back both. The thread array is
// allocated on first use and belongs to the club until LiberarNegociaciones. Notices reach an
// office only where the club has one, while the offers work without it. ValorarJugador and
// InteresJugador only compute and change nothing.
constexpr uint32_t kAvisoQuitaUltimo = 1127;
// A club with this id or a higher one gets no fee notice in HacerOferta, though the news item is
// still filed.
constexpr uint32_t kIdSinEquipo = 10000;
constexpr int kNoticiaOferta = 10;
constexpr float kPrecioMinimo = 1000000.0f;  // a fee below this weighs as this in the interest

// The weight of a player's scoring rate by his current position.
float FactorPosicion(int posicion)
{
    switch (posicion) {
    case 0: case 1: case 2: case 3: case 14:
        return 2.0f;
    case 4: case 5: case 7: case 9: case 17:
        return 1.9f;
    case 6: case 10:
        return 1.8f;
    case 8:
        return 1.0f;
    case 11: case 12: case 13: case 15: case 16:
        return 1.7f;
    default:
        // An unlisted position weighs 0, which takes the scoring part out of ValorarJugador's
        // average.
        return 0.0f;
    }
}

}  // namespace

void CNegociacion::AnadirAviso(const CNXAviso& aviso)
{
    // At the cap the oldest notice, at index 0, makes room, so the list stays in order of arrival.
    if (m_aAvisos.GetNum() >= kMaxAvisos)
        m_aAvisos.RemoveAt(0);
    m_aAvisos.Anadir(CAvisoFechado(aviso));
}

CNegociacion* CEquipo::AbrirNegociacion(uint32_t jugador, uint8_t marca)
{
    // One thread per player: an existing one is returned as it stands, and the new marca is
    // ignored.
    if (CNegociacion* existente = BuscarNegociacion(jugador))
        return existente;
    m_bNegociacionesVacias = false;
    if (!m_pNegociaciones) {
        m_pNegociaciones = new (std::nothrow) CNegociacion[CNegociacion::kNumPorEquipo];
        if (!m_pNegociaciones)
            CGFXException::SinMemoria();
    }
    for (int i = 0; i < CNegociacion::kNumPorEquipo; ++i)
        if (m_pNegociaciones[i].Libre()) {
            m_pNegociaciones[i].m_nJugador = jugador;
            m_pNegociaciones[i].m_nMarca = marca;
            return &m_pNegociaciones[i];
        }
    // With every slot taken nothing is opened. HacerOferta carries on regardless, and its notices
    // then go to the office through the branch of AnadirAvisoNegociacion for a player without a
    // thread.
    return nullptr;
}

CNegociacion* CEquipo::BuscarNegociacion(uint32_t jugador) const
{
    // Id 0 stands for an unused slot, so searching for it must not return one.
    if (!m_pNegociaciones || jugador == 0)
        return nullptr;
    for (int i = 0; i < CNegociacion::kNumPorEquipo; ++i)
        if (m_pNegociaciones[i].m_nJugador == jugador)
            return &m_pNegociaciones[i];
    return nullptr;
}

uint32_t CEquipo::GetIdNegociacion(int i) const
{
    // A missing array and an index out of range both read as 0, which lets GetNumNegociaciones
    // loop without checking the array.
    if (!m_pNegociaciones || i < 0 || i >= CNegociacion::kNumPorEquipo)
        return 0;
    return m_pNegociaciones[i].m_nJugador;
}

int CEquipo::GetNumNegociaciones() const
{
    int n = 0;
    for (int i = 0; i < CNegociacion::kNumPorEquipo; ++i)
        if (GetIdNegociacion(i) != 0)
            ++n;
    return n;
}

// Files a notice in the player's thread and, if archivar is set, in the office as well. Without a
// thread the office receives it whatever archivar says.
void CEquipo::AnadirAvisoNegociacion(uint32_t jugador, const CNXAviso& aviso, bool archivar)
{
    if (aviso.m_nTipo == 0)
        return;
    CNegociacion* hilo = BuscarNegociacion(jugador);
    if (!hilo) {
        if (m_pOficina)
            m_pOficina->RecibirAviso(aviso);
        return;
    }
    const CNXAviso* ultimo = hilo->GetUltimoAviso();
    if (archivar && m_pOficina) {
        // This type replaces the thread's latest notice in the office, so that one is deleted
        // before the new one arrives. The thread itself keeps both.
        if (aviso.m_nTipo == kAvisoQuitaUltimo && ultimo)
            m_pOficina->BorrarAviso(*ultimo);
        m_pOficina->RecibirAviso(aviso);
    }
    // Only a repeat of the latest notice is dropped; one equal to an earlier entry is added again.
    if (!ultimo || *ultimo != aviso)
        hilo->AnadirAviso(aviso);
}

void CEquipo::CerrarNegociacion(uint32_t jugador)
{
    // Searches again after each pass, so several slots with the same id would all be emptied. The
    // loop ends only because Vaciar takes the id out of the slot. Of each thread, just the latest
    // notice is withdrawn from the office.
    while (CNegociacion* hilo = BuscarNegociacion(jugador)) {
        if (m_pOficina)
            if (const CNXAviso* ultimo = hilo->GetUltimoAviso())
                m_pOficina->BorrarAviso(*ultimo);
        hilo->Vaciar();
    }
}

void CEquipo::LiberarNegociaciones()
{
    // Pointers obtained from AbrirNegociacion or BuscarNegociacion are invalid after this. The
    // null pointer makes the next AbrirNegociacion allocate afresh.
    delete[] m_pNegociaciones;
    m_pNegociaciones = nullptr;
    m_bNegociacionesVacias = false;
}

bool CEquipo::NegociacionesVacias() const
{
    if (!m_pNegociaciones)
        return true;
    // A free slot that still holds notices counts as not empty.
    for (int i = 0; i < CNegociacion::kNumPorEquipo; ++i)
        if (!m_pNegociaciones[i].Libre() || !m_pNegociaciones[i].m_aAvisos.IsEmpty())
            return false;
    return true;
}

// Either offer may be null. Each is copied, stamped with this club's id whatever the caller put
// there, and filed only if it differs from the club's standing one, so repeating an offer raises
// no new notice.
void CEquipo::HacerOferta(CJugador* jugador, const COfertaJugador* terminos, const COfertaClub* ofertaClub,
                          uint8_t marca)
{
    if (!jugador)
        return;
    bool terminosNuevos = false;
    if (terminos) {
        COfertaJugador t = *terminos;
        t.m_nEquipo = static_cast<uint16_t>(m_nId);
        const COfertaJugador* anterior = jugador->BuscarOfertaJugador(m_nId);
        if (!anterior || t.Distinta(*anterior)) {
            // Changed terms start out active and unanswered, even if the caller copied them from
            // an offer already accepted or rejected.
            t.m_nEstado = static_cast<uint8_t>((t.m_nEstado | COfertaJugador::kActiva) &
                                               ~(COfertaJugador::kRechazada | COfertaJugador::kAceptada));
            jugador->AnadirOfertaJugador(t);
            terminosNuevos = true;
        }
    }
    bool clubNueva = false;
    COfertaClub oc;
    if (ofertaClub) {
        oc = *ofertaClub;
        oc.m_nEquipo = m_nId;
        const COfertaClub* anterior = jugador->BuscarOfertaClub(m_nId);
        if (!anterior || oc.Distinta(*anterior)) {
            oc.m_nFlags = static_cast<uint8_t>((oc.m_nFlags | COfertaClub::kActiva) &
                                               ~(COfertaClub::kRechazada | COfertaClub::kAceptada));
            jugador->AnadirOfertaClub(oc);
            clubNueva = true;
        }
    }
    // For the club's own player or one without a club, the offers stay on him but there is nobody
    // to negotiate with: no thread, notice or news.
    const uint32_t propietario = jugador->m_Contrato.m_nEquipo;
    if (propietario == m_nId || propietario == 0)
        return;
    AbrirNegociacion(jugador->m_nId, marca);
    if (m_pOficina && terminosNuevos) {
        char texto[kTamTexto];
        const COfertaJugador* t = jugador->BuscarOfertaJugador(m_nId);
        CNXAviso aviso;
        aviso.IniciarCompleto(1128, jugador->m_nId, 0, 0, t ? t->TextoContratoAviso(texto) : "", nullptr);
        AnadirAvisoNegociacion(jugador->m_nId, aviso, false);
    }
    if (!clubNueva)
        return;
    if (m_pOficina && m_nId < kIdSinEquipo) {
        char importe[kTamTexto];
        CifraAviso(importe, ECifraAviso::Pesetas, std::llround(oc.m_fImporte));
        // A lone second player moves into first place: m_nJugador1 = 0 and m_nJugador2 = 57 give
        // p1 = 57 and p2 = 0, hence notice 1130.
        const uint32_t p1 = oc.m_nJugador1 ? oc.m_nJugador1 : oc.m_nJugador2;
        const uint32_t p2 = oc.m_nJugador1 ? oc.m_nJugador2 : 0;
        CNXAviso aviso;
        if (p1 == 0) {
            aviso.IniciarCompleto(1129, jugador->m_nId, 0, 0, importe, nullptr);
        } else if (p2 == 0) {
            aviso.IniciarCompleto(1130, p1, 0, 0, importe, nullptr);
        } else {
            const CJugador* segundo = JugadorPorId(p2);
            aviso.IniciarCompleto(1131, p1, 0, 0, importe, segundo ? segundo->GetNombre() : "");
        }
        // The notice may name an exchanged player, but it is filed under the player being bought,
        // whose id keys the thread.
        AnadirAvisoNegociacion(jugador->m_nId, aviso, false);
    }
    // News depends only on a new club offer, so clubs without an office produce it too.
    AnadirNoticia(m_nCompeticion, kNoticiaOferta, m_nId, propietario, jugador->m_nId, oc.m_fImporte, 0, 0);
}

void CEquipo::RetirarOferta(CJugador* jugador, bool avisar)
{
    if (!jugador)
        return;
    const uint32_t propietario = jugador->m_Contrato.m_nEquipo;
    if (propietario != m_nId && propietario != 0) {
        if (avisar)
            if (CEquipo* club = EquipoPorId(propietario); club && club->m_pOficina) {
                // Clears this club's earlier notices about the player before adding the
                // withdrawal, so the owner is not left with an offer that no longer stands.
                club->m_pOficina->QuitarAvisosJugadorEquipo(jugador->m_nId, m_nId);
                CNXAviso aviso;
                aviso.IniciarValores(9009, jugador->m_nId, m_nId);
                club->m_pOficina->RecibirAviso(aviso);
            }
        CerrarNegociacion(jugador->m_nId);
    }
    jugador->QuitarOfertasJugador(m_nId);
    jugador->QuitarOfertasClub(m_nId);
    // A loan asked for is withdrawn with the rest, and the next-season note it left with it: nothing
    // of it is left to answer or carry out.
    if (jugador->m_PeticionCesion.GetEquipo() == m_nId) {
        // Read before Limpiar, since the flag belongs to the request being cleared.
        const bool filial = (jugador->m_PeticionCesion.m_nFlags & CPeticionCesion::kAFilial) != 0;
        jugador->m_PeticionCesion.Limpiar();
        // The note goes only if it points to this club, or to its filial when the loan was meant
        // for it; an agreement with another club survives.
        if (jugador->m_nEquipoProximo == m_nId || (filial && m_nFilial != 0 && jugador->m_nEquipoProximo == m_nFilial)) {
            jugador->m_nEquipoProximo = 0;
            jugador->m_nTemporadaProxima = 0;
            jugador->m_nFlagsProximo = 0;
        }
    }
}

void CEquipo::QuitarDeCartera(uint32_t jugador)
{
    if (m_pOficina)
        m_pOficina->QuitarDeCartera(jugador);
}

float CEquipo::ValorarJugador(const CJugador* p) const
{
    if (!p)
        return 0.0f;
    const float q = CalcularClausulaRescision(static_cast<int>(m_nNivel), p->MediaBasicas(), p->GetEdad());
    const float s = p->m_Contrato.m_fClausula;
    // Percentage applied to the base value; it stays at 100 until the club has played four
    // matches.
    int m = 100;
    if (m_nPartidos >= 4) {
        const uint32_t g = m_nPartidos;
        const uint32_t o = p->m_Estadisticas.m_anContador[0];
        const uint32_t t = p->m_Estadisticas.m_anContador[4];
        if (o == 0) {
            // A player who has not played once: the scoring rate is unknown, and
            // the value takes the largest multiplier.
            m = 150;
        } else {
            const int parte1 = static_cast<int>(60 * (o / g + 1));
            // Counter 4 per counter 0, as a percentage plus 50, times the position weight: 5 in 20
            // at weight 1.7 gives (25 + 50) * 1.7 = 127.5, floored to 127 below.
            const double parte2 =
                (static_cast<double>(t) / static_cast<double>(o) * 100.0 + 50.0) * FactorPosicion(p->m_nPosicion);
            // Stays neutral at 100 outside a league. In one, level 2 with target level 3 gives 5 *
            // 23 - 5 * 3 = 100.
            int parte3 = 100;
            if (m_bLiga)
                parte3 = 5 * (static_cast<int>(m_nNivel) + 21) -
                         5 * NivelObjetivo(BuscarCompeticionPorId(m_nCompeticion), m_nId);
            m = (parte1 + static_cast<int>(std::floor(parte2)) + parte3) / 3;
            // Keeps the average between 50 and 150, so form can at most halve the value or add
            // half to it.
            m = m < 50 ? 50 : (m > 150 ? 150 : m);
        }
    }
    float valor;
    // Up to 1.5 times the computed clause, the larger of the two is scaled by m percent; above
    // that the contract's clause is scaled by m / 150. With q at 10 million and m at 120, a clause
    // of 12 million gives 14.4 million and one of 30 million gives 24 million.
    if (s <= 1.5f * q)
        valor = (s > q ? s : q) * static_cast<float>(m) / 100.0f;
    else
        valor = s * static_cast<float>(m) * 0.006666667f;
    if (p->EsTransferible())
        valor *= 0.75f;
    return valor;
}

// Scores how attractive a player is at a given fee, from clause values at both levels, the squad's
// mean and the mean of those in his position. A higher fee lowers the score.
float CEquipo::InteresJugador(const CJugador* p, float importe, int nivel) const
{
    if (!p)
        return 0.0f;
    const int n = GetNumJugadores();
    int suma = 0;
    int sumaPuesto = 0;
    int delPuesto = 0;
    for (const CJugador* q : m_aPlantilla) {
        suma += q->MediaBasicas();
        if (q->m_nPosicion == p->m_nPosicion) {
            sumaPuesto += q->MediaBasicas();
            ++delPuesto;
        }
    }
    const double d = n > 0 ? static_cast<double>(suma) / n : 0.0;
    const double b = delPuesto > 0 ? static_cast<double>(sumaPuesto) / delPuesto : 0.0;
    // A player whose basic skills sum to less than 200 is weighed as a 50.
    const int e = p->SumaBasicas() >= 200 ? p->MediaBasicas() : 50;
    // The floor also keeps a zero fee out of the divisions below.
    const double precio = importe > kPrecioMinimo ? importe : kPrecioMinimo;
    const double propia = CalcularClausulaRescision(static_cast<int>(m_nNivel), e, p->GetEdad());
    const double otra = CalcularClausulaRescision(nivel, e, p->GetEdad());
    // A squad without a mean (empty, or all at 0) leaves out the comparison with it.
    const double frente = d > 0.0 ? e * 0.95 / d * 2.0 : 0.0;
    // With propia at twice the fee, otra equal to it and e equal to the squad mean, this is (10 +
    // 1.9 + 1) * 0.125 = 1.6125.
    double h = (propia / precio * 5.0 + frente + otra / precio) * 0.125;
    // The ratio is floored, so 69 against a mean of 70 adds nothing and 70 adds 2. With nobody in
    // that position h stays as it is, without the division by three.
    if (b != 0.0)
        h = (h + 2.0 * std::floor(e / b)) * 0.33333334;
    // Damps interest as the squad grows: the factor is 1 at 20 players, 0.5 at 25 and 0 at 30, and
    // negative beyond that.
    if (n > 20)
        h = h * (300 - 10 * n) / 100.0;
    return static_cast<float>(h);
}

bool CEquipo::PuedeNegociarCon(const CEquipo* otro) const
{
    // The other club needs at least 17 players, and a copy of this club with the same id is
    // refused as well.
    if (!otro || otro == this || otro->m_nId == m_nId || otro->GetNumJugadores() <= 16)
        return false;
    // Linked clubs are barred in both directions, but only while the option is on.
    if (OpcionActiva(OPCION_FILIAL) && (otro->m_nId == m_nFilial || otro->m_nId == m_nMatriz))
        return false;
    return true;
}
