// CEquipo: the team's tactic blocks, the predefined formations, the choice of
// the most attacking or defensive block, the copies of a 3D match with the
// in-match changes of a computer-managed team, and the set-piece takers.
#include <algorithm>
#include <new>

#include "core/contextopasos.h"
#include "core/equipo.h"
#include "core/formato.h"
#include "core/jugador.h"
#include "core/opciones.h"
#include "core/partido.h"
#include "platform/lienzo/excepcion.h"

// Rates a team's tactic blocks by how many men they put in attack or defence, and lets a
// computer-managed team change shape and players during a match. GuardarTacticas copies the stored
// blocks first; CambioTacticoPartido then answers substitutions, sendings-off and the score by
// reworking those copies and swapping players' slots, so the stored blocks stay as they were. The
// sent-off flags declared here exist once per thread, and GuardarTacticas clears only those of the
// thread that calls it. CalcularMejores works apart from this and ranks the squad for set pieces.
thread_local uint32_t g_aExpulsados[CEquipo::kNumPuestos] = {};

namespace {

constexpr int kLineaDefensa = 128;   // a defending x below this is the defence
constexpr int kLineaAtaque = 290;    // an attacking x from this on is the attack
constexpr int kNumBloquesHumano = 4;
constexpr int kTacticaOfensiva = 0;  // "3-4-3"
constexpr int kTacticaDefensiva = 5; // "5-4-1"

// Skill of a set-piece list: penalties, left and right free kicks, left and right corners.
uint8_t HabilidadBalonParado(const CJugador* j, int lista)
{
    switch (lista) {
    case 0: return j->m_nPenaltis;
    case 1: return j->m_nFaltaIzq;
    case 2: return j->m_nFaltaDer;
    case 3: return j->m_nCornerIzq;
    default: return j->m_nCornerDer;
    }
}

// Whether a player of the squad has an entry in the current match with its
// first counter set (he took part).
bool HaParticipado(const CJugador* j)
{
    const CPartido* partido = PartidoActual();
    // Outside a match nobody counts as having taken part, so no bench player is ruled out on that
    // ground.
    if (!partido)
        return false;
    const CEstadisticasPartidoJugador* e = partido->BuscarJugador(static_cast<uint16_t>(j->m_nId));
    return e && e->m_Estadisticas.m_anContador[0] != 0;
}

// Only the slot numbers change hands. Both players keep their place in the squad list, so a loop
// over it or a pointer into it stays valid.
void Intercambiar(CJugador* a, CJugador* b)
{
    const uint8_t h = a->m_nHueco;
    a->m_nHueco = b->m_nHueco;
    b->m_nHueco = h;
}

}  // namespace

CTactica* CEquipo::GetTactica(int i)
{
    return i >= 0 && i < m_aTacticas.GetNum() ? &m_aTacticas[i] : nullptr;
}

bool CEquipo::CargarTacticaPredefinida(int n, int bloque)
{
    // A team with an office may load into blocks 0 to 3, one without an office only into block 0.
    const int limite = m_pOficina ? kNumBloquesHumano : 1;
    if (n < 0 || n >= kNumTacticasPredefinidas || bloque < 0 || bloque >= limite || bloque >= m_aTacticas.GetNum())
        return false;
    // The leading :: picks the free function of the same name; without it the name would resolve
    // to this method, which takes other arguments.
    return ::CargarTacticaPredefinida(n, m_aTacticas[bloque]);
}

int CEquipo::PuntuarTactica(int bloque, bool ofensiva) const
{
    if (bloque < 0 || bloque >= m_aTacticas.GetNum())
        return 0;
    const CTactica& t = m_aTacticas[bloque];
    int p1 = 0, p2 = 0, d = 0;
    // Entry 0 is not counted. It is the entry that GetZonaJugador uses for slot 1.
    for (int i = 1; i < CTactica::kNumEntradas; ++i) {
        const CEntradaTactica& e = t.m_aEntradas[i];
        if (e.m_nDefensaX >= kLineaDefensa) {
            if (e.m_nAtaqueX >= kLineaAtaque)
                ++p1;
            else
                ++p2;
        } else {
            ++d;
        }
    }
    // Midfielders count once and the men of the wanted line twice. A 3-4-3 shape scores 4 + 2*3 =
    // 10 either way, while 5-4-1 scores 4 + 2*1 = 6 as attacking and 4 + 2*5 = 14 as defensive.
    return ofensiva ? p2 + 2 * p1 : p2 + 2 * d;
}

void CEquipo::ElegirTacticaOfensiva()
{
    int mejor = static_cast<int>(m_nTactica);
    // The comparison is strict, so on a tie the current block stays chosen. A current index
    // outside the array scores 0 and loses to any block with a positive score.
    for (int i = 0; i < m_aTacticas.GetNum(); ++i)
        if (PuntuarTactica(i, true) > PuntuarTactica(mejor, true))
            mejor = i;
    // No block beats the current one, so its contents are replaced by the predefined attacking
    // formation. The load can be refused, for instance for block 1 of a team without an office,
    // and the block then stays as it is.
    if (mejor == static_cast<int>(m_nTactica))
        CargarTacticaPredefinida(kTacticaOfensiva, mejor);
    else
        m_nTactica = static_cast<uint32_t>(mejor);
}

void CEquipo::ElegirTacticaDefensiva()
{
    int mejor = static_cast<int>(m_nTactica);
    for (int i = 0; i < m_aTacticas.GetNum(); ++i)
        if (PuntuarTactica(i, false) > PuntuarTactica(mejor, false))
            mejor = i;
    // Same rule as for the attacking choice: switch to a better block if there is one, otherwise
    // overwrite the current block, within the limits of CargarTacticaPredefinida.
    if (mejor == static_cast<int>(m_nTactica))
        CargarTacticaPredefinida(kTacticaDefensiva, mejor);
    else
        m_nTactica = static_cast<uint32_t>(mejor);
}

// Answers 1 for defence, 2 for midfield, 3 for attack and 0 when the player holds no slot from 1
// to 11 or the team has no blocks. The defending x is tested first, so a man who defends at 100
// and attacks at 300 is still a defender.
int CEquipo::GetZonaJugador(const CJugador* jugador) const
{
    if (!jugador || jugador->m_nHueco < 1 || jugador->m_nHueco > 11 || m_aTacticas.IsEmpty())
        return 0;
    // An index outside the array falls back to block 0, which exists because the empty case has
    // already returned.
    const int bloque = m_nTactica < static_cast<uint32_t>(m_aTacticas.GetNum()) ? static_cast<int>(m_nTactica) : 0;
    const CEntradaTactica& e = m_aTacticas[bloque].m_aEntradas[jugador->m_nHueco - 1];
    if (e.m_nDefensaX < kLineaDefensa)
        return 1;
    return e.m_nAtaqueX > kLineaAtaque - 1 ? 3 : 2;
}

void CEquipo::GuardarTacticas()
{
    // Frees the previous set first, otherwise a second call would add new copies behind the old
    // ones and the indexes would no longer match those of the stored blocks.
    LiberarCopiasTacticas();
    for (const CTactica& t : m_aTacticas) {
        CTactica* copia = NuevoObjeto<CTactica>(t);
        m_aCopiasTacticas.Anadir(copia);
    }
    for (uint32_t& e : g_aExpulsados)
        e = 0;
}

void CEquipo::LiberarCopiasTacticas()
{
    // The team owns both sets of blocks, so they are deleted here before the arrays of pointers
    // are emptied.
    for (CTactica* copia : m_aCopiasTacticas)
        delete copia;
    m_aCopiasTacticas.RemoveAll();
    for (CTactica* bloque : m_aTacticasExpulsion)
        delete bloque;
    m_aTacticasExpulsion.RemoveAll();
}

void CEquipo::AplicarTipoTactica(int tipo)
{
    // Nothing happens before GuardarTacticas has made the copy that m_nCopiaTactica points at.
    if (m_nCopiaTactica >= static_cast<uint32_t>(m_aCopiasTacticas.GetNum()) || m_aTacticas.IsEmpty())
        return;
    const int actual = m_nTactica < static_cast<uint32_t>(m_aTacticas.GetNum()) ? static_cast<int>(m_nTactica) : 0;
    CTactica* copia = m_aCopiasTacticas[static_cast<int>(m_nCopiaTactica)];
    // With men sent off the type goes on the block as reworked for them: the current block as
    // stored would put the missing men's places back in the shape.
    if (actual < m_aTacticasExpulsion.GetNum())
        *copia = *m_aTacticasExpulsion[actual];
    else
        *copia = m_aTacticas[actual];
    // The copy has just been overwritten whole, so a type set by an earlier call does not build
    // up: each call starts again from the source block.
    copia->PonerTipo(tipo);
}

// Tries to bring on an unused substitute of demarcation a for the weakest starter of demarcation
// b, with a chance of p in 100. It makes at most one change per call and spends one substitution
// for it.
void CEquipo::CambioPorDemarcacion(int a, int b, int p)
{
    const int n = m_nSustituciones;
    int banquillo = SuplentesPartidoActual();
    // The bench cannot be longer than the squad beyond its first eleven: with 14 players it has 3
    // places. Below 11 players the value turns negative and the loops do not run.
    if (banquillo > GetNumJugadores() - 11)
        banquillo = GetNumJugadores() - 11;
    int participaron = 0;
    for (int s = 12; s <= 11 + banquillo; ++s)
        if (CJugador* j = BuscarJugadorPorDorsal(s); j && HaParticipado(j))
            ++participaron;
    // Keeps changes back for likely calls. With 3 substitutions left and one bench player already
    // used, 1 + 1 < 3 lets any chance through; with two used, only a chance above 50 passes.
    if (n <= 0 || !(participaron + 1 < n || p > 50))
        return;
    for (int s = 12; s <= 11 + banquillo; ++s) {
        CJugador* suplente = BuscarJugadorPorDorsal(s);
        if (!suplente || suplente->m_nDemarcacion != a || HaParticipado(suplente))
            continue;
        CJugador* titular = nullptr;
        for (CJugador* j : m_aPlantilla)
            if (j->m_nHueco >= 1 && j->m_nHueco <= 11 && j->m_nDemarcacion == b &&
                (!titular || j->SumaBasicas() < titular->SumaBasicas()))
                titular = j;
        // The starter depends only on b, so if none is found now, no later substitute would find
        // one either.
        if (!titular)
            return;
        // Each suitable substitute gets his own draw, so a longer bench raises the overall chance:
        // two candidates at 40 give 1 - 0.6 * 0.6, or 64 in 100.
        if (static_cast<int>(Azar(100)) < p) {
            Intercambiar(suplente, titular);
            m_nSustituciones = static_cast<uint8_t>(n - 1);
            return;
        }
    }
}

// Replaces the man at a zero-based slot index by the best unused substitute. It answers false and
// changes nothing when the slot is empty, no substitution is left or no bench player is eligible.
bool CEquipo::SustituirPuesto(int indiceHueco)
{
    CJugador* sale = BuscarJugadorPorDorsal(indiceHueco + 1);
    if (!sale || m_nSustituciones == 0)
        return false;
    int banquillo = SuplentesPartidoActual();
    if (banquillo > GetNumJugadores() - 11)
        banquillo = GetNumJugadores() - 11;
    const int posicion = sale->m_nPosicion;
    CJugador* mismo = nullptr;    // plays the same position now
    CJugador* lista = nullptr;    // lists it among his positions
    CJugador* menor = nullptr;    // lowest position penalty
    for (int s = 12; s <= 11 + banquillo; ++s) {
        CJugador* j = BuscarJugadorPorDorsal(s);
        // A player who has already taken part cannot come back on.
        if (!j || HaParticipado(j))
            continue;
        if (j->m_nPosicion == posicion && (!mismo || j->SumaBasicas() > mismo->SumaBasicas()))
            mismo = j;
        bool listada = false;
        for (uint8_t pos : j->m_aPosiciones)
            if (pos == posicion)
                listada = true;
        if (listada && (!lista || j->SumaBasicas() > lista->SumaBasicas()))
            lista = j;
        if (!menor || j->PenalizacionPosicion(posicion + 1) < menor->PenalizacionPosicion(posicion + 1))
            menor = j;
    }
    // Preference runs from the same current position to a listed one and then to the smallest
    // penalty. The first eligible man already sets the last choice, so it is null only when nobody
    // is eligible.
    CJugador* entra = mismo ? mismo : (lista ? lista : menor);
    if (!entra)
        return false;
    Intercambiar(sale, entra);
    --m_nSustituciones;
    return true;
}

void CEquipo::CambioTacticoPartido(int tipo, int indiceHueco, int minuto)
{
    // A team with an office is left to its manager.
    if (m_pOficina)
        return;
    if (tipo == 2) {
        SustituirPuesto(indiceHueco);
        return;
    }
    if (tipo == 3) {
        if (indiceHueco >= 0 && indiceHueco < kNumPuestos)
            g_aExpulsados[indiceHueco] = 1;
        // Every copy is adjusted, whichever block is in use. The kept blocks below go through the
        // same adjustment, so a second sending-off adds to the first in both sets.
        for (CTactica* copia : m_aCopiasTacticas)
            copia->AjustarCPU(indiceHueco, m_nId);
        // The blocks reworked the same way, kept for the type changes that follow (made from the
        // stored blocks at the match's first sending-off).
        if (!m_aCopiasTacticas.IsEmpty() && m_aTacticasExpulsion.IsEmpty())
            for (const CTactica& t : m_aTacticas) {
                CTactica* bloque = NuevoObjeto<CTactica>(t);
                m_aTacticasExpulsion.Anadir(bloque);
            }
        for (CTactica* bloque : m_aTacticasExpulsion)
            bloque->AjustarCPU(indiceHueco, m_nId);
        return;
    }
    if ((tipo != 0 && tipo != 1) || minuto <= 30)
        return;
    const CPartido* partido = PartidoActual();
    if (!partido)
        return;
    const bool local = partido->m_nLocal == m_nId;
    // The goal difference is seen from this team: an away side in a 1-3 match gets 2. Differences
    // beyond 4 either way fall to the default and change nothing.
    const int d = local ? partido->m_nGolesLocal - partido->m_nGolesVisitante
                        : partido->m_nGolesVisitante - partido->m_nGolesLocal;
    switch (d) {
    case 4:
    case 3:
        if (minuto >= 46) {
            CambioPorDemarcacion(1, 1, 40);
            CambioPorDemarcacion(2, 2, 40);
        }
        // From minute 81 this runs on top of the block above, so up to four player changes can be
        // tried in one call.
        if (minuto >= 81) {
            AplicarTipoTactica(1);
            CambioPorDemarcacion(3, 2, 45);
            CambioPorDemarcacion(2, 1, 25);
        }
        break;
    case 2:
    case 1:
        if (minuto >= 46) {
            AplicarTipoTactica(1);
            CambioPorDemarcacion(1, 1, 60);
            CambioPorDemarcacion(2, 2, 30);
        }
        if (minuto >= 81) {
            // Replaces the type set just above, since the copy is filled again from its source
            // block.
            AplicarTipoTactica(0);
            CambioPorDemarcacion(3, 2, 75);
            CambioPorDemarcacion(2, 1, 15);
        }
        break;
    case 0:
        if (minuto >= 46 && minuto <= 74) {
            AplicarTipoTactica(1);
            CambioPorDemarcacion(1, 1, 60);
            CambioPorDemarcacion(2, 2, 30);
        } else if (minuto >= 75) {
            AplicarTipoTactica(3);
            CambioPorDemarcacion(2, 3, 75);
            CambioPorDemarcacion(1, 2, 15);
        }
        break;
    case -1:
        if (minuto >= 46 && minuto <= 74) {
            AplicarTipoTactica(3);
            CambioPorDemarcacion(3, 3, 60);
            CambioPorDemarcacion(2, 3, 30);
        } else if (minuto >= 76) {
            AplicarTipoTactica(4);
            CambioPorDemarcacion(2, 3, 75);
            CambioPorDemarcacion(1, 2, 15);
        }
        break;
    case -2:
        if (minuto <= 74) {
            AplicarTipoTactica(3);
            CambioPorDemarcacion(1, 2, 20);
        } else {
            AplicarTipoTactica(4);
            CambioPorDemarcacion(2, 3, 75);
            CambioPorDemarcacion(1, 2, 15);
        }
        break;
    case -3:
    case -4: {
        AplicarTipoTactica(1);
        // The two draws are separate statements so that they are made in a fixed order; as
        // arguments of one call their order would be unspecified.
        const int a = 1 + static_cast<int>(Azar(3));
        const int b = 1 + static_cast<int>(Azar(3));
        CambioPorDemarcacion(a, b, 50);
        break;
    }
    default:
        break;
    }
}

void CEquipo::CalcularMejores(bool forzado)
{
    const bool manual = m_pOficina && !OpcionManagerActiva(*this, OPCION_ALINEACION_AUTOMATICA);
    if (manual && !forzado) {
        // A player who is no longer in the squad leaves the lists too (he may be gone for good).
        for (auto& lista : m_aMejores) {
            // Closes the gaps in place and keeps the order. The write index never passes the read
            // index, so no unread entry is lost.
            int destino = 0;
            for (CJugador* j : lista)
                if (j && std::find(m_aPlantilla.begin(), m_aPlantilla.end(), j) != m_aPlantilla.end())
                    lista[destino++] = j;
            while (destino < 5)
                lista[destino++] = nullptr;
        }
        return;
    }
    for (auto& lista : m_aMejores)
        for (CJugador*& j : lista)
            j = nullptr;
    for (CJugador* jugador : m_aPlantilla) {
        for (int l = 0; l < kNumListasMejores; ++l) {
            CJugador** lista = m_aMejores[l];
            const uint8_t suya = HabilidadBalonParado(jugador, l);
            for (int k = 0; k < 5; ++k) {
                if (!lista[k]) {
                    lista[k] = jugador;
                    break;
                }
                // The test accepts equality, so a later player goes ahead of an earlier one with
                // the same skill. With 90, 80, 70 in the list, a new 80 takes second place and the
                // old 80 and 70 move down.
                if (HabilidadBalonParado(lista[k], l) <= suya) {
                    // Shifts from the end towards k, because the other direction would copy one
                    // player over all the rest. A fifth man drops off the list.
                    for (int m = 4; m > k; --m)
                        lista[m] = lista[m - 1];
                    lista[k] = jugador;
                    break;
                }
            }
        }
    }
}
