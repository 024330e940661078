// Squad membership: joining and leaving the squad and the second list, the
// affiliate, shirt numbers and the teammates' reaction to an arrival or a
// departure.
#include "club/plantilla.h"

#include "club/cajaequipo.h"
#include "club/entrenamientoclub.h"
#include "core/aviso.h"
#include "core/contexto.h"
#include "core/contextopasos.h"
#include "core/equipo.h"
#include "core/estadisticasmanager.h"
#include "core/humanoequipo.h"
#include "core/jugador.h"
#include "core/manager.h"

namespace {

// Marks a player without a place in the line-up, such as one of the second list. The other slots
// count from 1, and each step that adds or removes a squad player must keep this value out of the
// numbering.
constexpr uint8_t kSinHueco = CJugador::kSinHueco;
constexpr int kPrimerSuplente = 12;  // slots below this are the eleven
constexpr int kMaxDorsal = 255;
constexpr int kDorsalMaximoFijo = 50;  // a number above this is always replaced
constexpr int kAvisoDescontento = 4003;
constexpr int kEstadoDescontento = 50;  // a teammate whose value falls below this complains

// Linear search by id that answers -1 when the id is absent. The entries are read without a null
// check, so the list must hold none.
int IndiceEn(const CLista<CJugador*>& lista, uint32_t id)
{
    for (int i = 0; i < lista.GetNum(); ++i)
        if (lista[i]->m_nId == id)
            return i;
    return -1;
}

// Must be asked before the newcomer is appended, for it counts the squad without him: 22 players
// give slot 23. The cap at one below kSinHueco keeps a huge squad from handing out the "no slot"
// value.
uint8_t HuecoTrasUltimo(const CEquipo& equipo)
{
    const int n = equipo.GetNumJugadores() + 1;
    return static_cast<uint8_t>(n < kSinHueco ? n : kSinHueco - 1);
}

// The newcomer takes the place of `ocupante` when that player is no better
// than him; the displaced player goes after the last.
bool Desplazar(const CEquipo& equipo, CJugador* nuevo, CJugador* ocupante)
{
    // Only a strictly better occupant keeps his place; on equal ratings the newcomer takes it.
    if (!ocupante || ocupante == nuevo || ocupante->MediaBasicas() > nuevo->MediaBasicas())
        return false;
    // The newcomer copies both slots before the occupant's are overwritten, otherwise the place
    // being taken would be lost.
    nuevo->m_nHueco = ocupante->m_nHueco;
    nuevo->m_nHuecoGuardado = ocupante->m_nHuecoGuardado;
    ocupante->m_nHueco = HuecoTrasUltimo(equipo);
    ocupante->m_nHuecoGuardado = ocupante->m_nHueco;
    return true;
}

// Reads the slots the player still carries from where he was before. A former starter (slot below
// 12) first challenges the holder of his saved slot and then the best in his position; a
// substitute, or a player with no slot, tries them the other way round. When neither gives way, or
// a human club lines up by hand, he goes last.
void ColocarJugador(const CEquipo& equipo, CJugador* jugador)
{
    const bool automatico = !equipo.EsHumano() || OpcionActiva(OPCION_ALINEACION_AUTOMATICA);
    if (automatico) {
        CJugador* porHueco = equipo.BuscarJugadorPorDorsalGuardado(jugador->m_nHuecoGuardado);
        CJugador* porPuesto = equipo.MejorPorPuesto(jugador->m_nPosicion + 1);
        CJugador* primero = jugador->m_nHueco < kPrimerSuplente ? porHueco : porPuesto;
        CJugador* segundo = jugador->m_nHueco < kPrimerSuplente ? porPuesto : porHueco;
        if (Desplazar(equipo, jugador, primero) || Desplazar(equipo, jugador, segundo))
            return;
    }
    jugador->m_nHueco = HuecoTrasUltimo(equipo);
    jugador->m_nHuecoGuardado = jugador->m_nHueco;
}

// The season records of a human-managed club's manager, or none.
CEstadisticasManager* RecordsTemporada(const CEquipo& equipo)
{
    const CManager* m = equipo.EsHumano() ? equipo.GetManager() : nullptr;
    return m ? m->GetRecordsTemporada() : nullptr;
}

void QuitarDeEntrenamiento(CEquipo& equipo, uint32_t id)
{
    if (!equipo.m_pOficina)
        return;
    // The office holds its training through a more general type, so the cast may give null, and
    // then there is no plan to leave.
    if (auto* entrenamiento = dynamic_cast<CEntrenamientoClub*>(equipo.m_pOficina->m_pEntrenamiento))
        entrenamiento->QuitarJugador(id);
}

// A newcomer trains with his line from his first day, without waiting for the plan to be made again.
void UnirAEntrenamiento(CEquipo& equipo, const CJugador& jugador)
{
    if (!equipo.m_pOficina)
        return;
    if (auto* entrenamiento = dynamic_cast<CEntrenamientoClub*>(equipo.m_pOficina->m_pEntrenamiento))
        entrenamiento->UnirAlPlan(equipo, jugador);
}

// The first free number from `desde` up (then from 1), 0 when every number is taken.
int PrimerDorsalLibre(const bool usados[kMaxDorsal + 1], int desde)
{
    for (int n = desde; n <= kMaxDorsal; ++n)
        if (!usados[n])
            return n;
    for (int n = 1; n < desde; ++n)
        if (!usados[n])
            return n;
    return 0;
}

// The reaction of one teammate of rating q to a newcomer of rating r.
int DeltaLlegada(int q, int r, bool mismaPosicion, bool propio, bool ganaMenos)
{
    if (q >= r + 3)
        return mismaPosicion ? -50 : -35;
    if (q <= r - 3) {
        if (propio)
            return mismaPosicion ? (ganaMenos ? -60 : -30) : (ganaMenos ? -35 : -20);
        return mismaPosicion ? -35 : -20;
    }
    if (propio)
        return mismaPosicion ? (ganaMenos ? -60 : -40) : (ganaMenos ? -50 : -30);
    return mismaPosicion ? -50 : -40;
}

}  // namespace

void AnadirJugador(CEquipo& equipo, CJugador* jugador)
{
    if (!jugador || equipo.EnPlantilla(jugador->m_nId))
        return;
    jugador->m_nEquipo = static_cast<uint16_t>(equipo.m_nId);
    // Clears the figures of his former club. QuitarJugador stores them first when statistics are
    // on, so a transfer must take him out of the old squad before adding him here.
    jugador->m_Estadisticas.Limpiar();
    if (equipo.m_nId < CEquipo::kIdFinReales) {
        jugador->m_nPosicion = jugador->m_aPosiciones[0];
        // Placed before he is appended, because the slot after the last is worked out from the
        // squad's size without him.
        ColocarJugador(equipo, jugador);
    }
    equipo.m_aPlantilla.Anadir(jugador);
    equipo.CalcularMejores(false);
    UnirAEntrenamiento(equipo, *jugador);
    if (CEstadisticasManager* records = RecordsTemporada(equipo))
        records->Registrar(equipo);
    // Progress towards nationality belongs to the league's country, so it starts again from zero
    // only when that country changes.
    if (jugador->m_nPaisLiga != equipo.m_nPaisLiga) {
        jugador->m_nPaisLiga = equipo.m_nPaisLiga;
        jugador->m_nNacionalizacion = 0;
    }
}

// Takes the player out without destroying him: the caller receives the pointer and must place him
// elsewhere, or gets null if he was not in the squad. His own slot stays as it was, and
// ColocarJugador reads it at his next club.
CJugador* QuitarJugador(CEquipo& equipo, uint32_t idJugador)
{
    const int i = IndiceEn(equipo.m_aPlantilla, idJugador);
    if (i < 0)
        return nullptr;
    CJugador* jugador = equipo.m_aPlantilla[i];
    if (OpcionActiva(OPCION_ESTADISTICAS))
        jugador->GuardarEstadisticas();
    equipo.m_aPlantilla.RemoveAt(i);
    // Slot 255 means "no slot" and stays so; the others close the gap.
    for (CJugador* j : equipo.m_aPlantilla)
        if (j->m_nHueco > jugador->m_nHueco && j->m_nHueco != kSinHueco)
            --j->m_nHueco;
    equipo.CalcularMejores(false);
    // Leaving is not selling: a player released, retired, at the end of his contract or back from
    // a loan may still carry an agreed contract with a fee. The sale is counted where the fee is
    // paid (Fichar).
    QuitarDeEntrenamiento(equipo, idJugador);
    return jugador;
}

// With the affiliate option on and a separate affiliate, the player becomes a full member of that
// squad, contract included. Otherwise he joins the club's own second list, where his contract's
// club is left unchanged.
void AnadirSegundaLista(CEquipo& equipo, CJugador* jugador)
{
    if (!jugador)
        return;
    CEquipo* filial = OpcionActiva(OPCION_FILIAL) ? equipo.GetFilial() : nullptr;
    if (filial && filial != &equipo) {
        jugador->m_Contrato.m_nEquipo = static_cast<uint16_t>(filial->m_nId);
        jugador->m_nEquipo = static_cast<uint16_t>(filial->m_nId);
        AsignarDorsal(*filial, jugador);
        AnadirJugador(*filial, jugador);
        return;
    }
    if (equipo.EstaEnSegundaLista(jugador->m_nId))
        return;
    jugador->m_nEquipo = static_cast<uint16_t>(equipo.m_nId);
    equipo.m_aJuveniles.Anadir(jugador);
    // Second-list players stand outside the line-up numbering, which is why QuitarSegundaLista has
    // no gap to close.
    jugador->m_nHueco = kSinHueco;
}

CJugador* QuitarSegundaLista(CEquipo& equipo, uint32_t idJugador)
{
    const int i = IndiceEn(equipo.m_aJuveniles, idJugador);
    if (i < 0)
        return nullptr;
    CJugador* jugador = equipo.m_aJuveniles[i];
    equipo.m_aJuveniles.RemoveAt(i);
    return jugador;
}

void SetModoFilial(CEquipo& equipo, bool filial)
{
    // Leaving early when nothing changes prevents the contracts from being moved for a mode
    // already in force.
    if ((equipo.m_bEsFilial != 0) == filial)
        return;
    equipo.m_bEsFilial = filial ? 1 : 0;
    if (equipo.m_nMatriz == 0)
        return;
    // Turning the mode on moves contracts held by this team to its parent, and turning it off
    // moves the parent's back to this team. Players under contract to a third club are not
    // touched.
    const uint16_t desde = static_cast<uint16_t>(filial ? equipo.m_nId : equipo.m_nMatriz);
    const uint16_t hacia = static_cast<uint16_t>(filial ? equipo.m_nMatriz : equipo.m_nId);
    for (CJugador* j : equipo.m_aPlantilla)
        if (j->m_Contrato.m_nEquipo == desde)
            j->m_Contrato.m_nEquipo = hacia;
}

// Looks in the second list first and in the affiliate's squad only if he is not there. He has left
// his old list before he joins the first squad, so he is never in both.
void RecuperarJugador(CEquipo& equipo, uint32_t idJugador)
{
    CJugador* jugador = QuitarSegundaLista(equipo, idJugador);
    if (!jugador && OpcionActiva(OPCION_FILIAL))
        if (CEquipo* filial = equipo.GetFilial(); filial && filial != &equipo)
            jugador = QuitarJugador(*filial, idJugador);
    if (!jugador)
        return;
    jugador->m_nAnimo1 = jugador->m_nAnimo2 = jugador->m_nAnimo3 = jugador->m_nAnimo4 = 99;
    jugador->m_Contrato.m_nEquipo = static_cast<uint16_t>(equipo.m_nId);
    jugador->m_nEquipo = static_cast<uint16_t>(equipo.m_nId);
    AsignarDorsal(equipo, jugador);
    AnadirJugador(equipo, jugador);
    AjustarConfianzas(equipo, 4, 6);
}

void BajarAFilial(CEquipo& equipo, uint32_t idJugador)
{
    if (!OpcionActiva(OPCION_FILIAL))
        return;
    // The affiliate is checked before the player is removed; afterwards he would be out of the
    // squad with nowhere to go.
    CEquipo* filial = equipo.GetFilial();
    if (!filial || filial == &equipo)
        return;
    CJugador* jugador = QuitarJugador(equipo, idJugador);
    if (!jugador)
        return;
    jugador->m_Contrato.m_nEquipo = static_cast<uint16_t>(filial->m_nId);
    jugador->m_nEquipo = static_cast<uint16_t>(filial->m_nId);
    AsignarDorsal(*filial, jugador);
    AnadirJugador(*filial, jugador);
}

// Counts squad players whose contract is with this club, plus the ids it has out on loan. Players
// borrowed from others are left out.
unsigned GetNumPropios(const CEquipo& equipo)
{
    unsigned n = 0;
    for (const CJugador* j : equipo.m_aPlantilla)
        if (j->m_Contrato.m_nEquipo == equipo.m_nId)
            ++n;
    return n + static_cast<unsigned>(equipo.m_aCedidos.GetNum());
}

void GetJugadoresPropios(const CEquipo& equipo, CLista<CJugador*>& salida)
{
    // Sized to the highest possible count and trimmed at the end. With 20 own players and 3 loaned
    // ids, one of them unknown to the player table, the list goes from 23 to 22.
    salida.SetSize(static_cast<int>(GetNumPropios(equipo)));
    int n = 0;
    auto cedido = [&equipo](uint32_t id) {
        for (uint32_t c : equipo.m_aCedidos)
            if (c == id)
                return true;
        return false;
    };
    // A player who is both in the squad and among the loaned ids is skipped here, so that the
    // second loop lists him once.
    for (CJugador* j : equipo.m_aPlantilla)
        if (j->m_Contrato.m_nEquipo == equipo.m_nId && !cedido(j->m_nId) && n < salida.GetNum())
            salida[n++] = j;
    for (uint32_t id : equipo.m_aCedidos)
        if (CJugador* j = JugadorPorId(id); j && n < salida.GetNum())
            salida[n++] = j;
    salida.SetSize(n);
}

// Counts players here on loan, not those lent out: their contract is with another club. Those of
// the parent club do not count.
unsigned GetNumCedidos(const CEquipo& equipo)
{
    unsigned n = 0;
    for (const CJugador* j : equipo.m_aPlantilla)
        if (j->m_Contrato.m_nEquipo != equipo.m_nId &&
            (equipo.m_nMatriz == 0 || j->m_Contrato.m_nEquipo != equipo.m_nMatriz))
            ++n;
    return n;
}

unsigned GetNumConvocados(const CEquipo& equipo)
{
    unsigned n = 0;
    for (const CJugador* j : equipo.m_aPlantilla)
        if (j->m_pIncidencia)
            ++n;
    return n;
}

void AsignarDorsal(CEquipo& equipo, CJugador* jugador)
{
    if (!jugador)
        return;
    // With fewer than 255 players at least one number from 1 to 255 is free, so the search below
    // finds one.
    if (equipo.m_nId < CEquipo::kIdFinReales && equipo.GetNumJugadores() < kMaxDorsal) {
        bool usados[kMaxDorsal + 1] = {};
        for (const CJugador* j : equipo.m_aPlantilla)
            if (j != jugador)
                usados[j->m_nDorsal] = true;
        // Number 0 is no number at all: it is replaced like a taken one.
        const int actual = jugador->m_nDorsal;
        // A free number from 1 to 50 is kept. A forward line player (value 3) arriving with 63
        // when 9 and 10 are taken gets 11.
        if (actual == 0 || usados[actual] || actual > kDorsalMaximoFijo) {
            const int desde = jugador->m_nDemarcacion == 0 ? 1 : (jugador->m_nDemarcacion == 3 ? 9 : 2);
            if (const int libre = PrimerDorsalLibre(usados, desde))
                jugador->m_nDorsal = static_cast<uint8_t>(libre);
        }
    }
    // Runs even when the number stays or the team gets none: the treatment level of the former
    // club's doctor does not follow the player.
    jugador->m_Lesion.AplicarNivelMedico(0);
}

void DorsalesPorPosicion(CEquipo& equipo)
{
    for (CJugador* j : equipo.m_aPlantilla)
        j->m_nDorsal = j->m_nHueco;
}

void EfectoLlegada(CEquipo& equipo, CJugador* jugador, bool llegada)
{
    if (!jugador)
        return;
    const int r = jugador->MediaBasicas();
    const float sueldo = jugador->m_Contrato.m_fSueldo;
    for (CJugador* p : equipo.m_aPlantilla) {
        if (p == jugador)
            continue;
        // Only teammates of the same position or the same line react; the rest of the squad is
        // left alone.
        const bool mismaPosicion = p->m_nPosicion == jugador->m_nPosicion;
        if (!mismaPosicion && p->m_nDemarcacion != jugador->m_nDemarcacion)
            continue;
        const bool propio = p->m_Contrato.m_nEquipo == equipo.m_nId;
        const int d = DeltaLlegada(p->MediaBasicas(), r, mismaPosicion, propio, p->m_Contrato.m_fSueldo < sueldo);
        if (llegada) {
            // The delta is negative, so -60 sets a ceiling of 39. A teammate already below the
            // ceiling keeps his value, and an arrival never lifts anyone.
            const int tope = 99 + d;
            p->SetEstado(tope < p->m_nAnimo2 ? tope : p->m_nAnimo2);
            // Checked after SetEstado, and only a human club is sent the complaint.
            if (p->m_nAnimo3 < kEstadoDescontento && equipo.EsHumano()) {
                CNXAviso aviso;
                aviso.IniciarCompleto(kAvisoDescontento, p->m_nId, 0, 0, jugador->GetNombre(), nullptr);
                equipo.EnviarAviso(aviso);
            }
        } else {
            // Subtracting the negative delta lifts the teammate when a rival leaves: 40 with a
            // delta of -35 asks for 75.
            p->SetEstado(p->m_nAnimo2 - d);
        }
    }
}
