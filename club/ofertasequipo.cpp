// The offer pass of one team: its squad's offers answered, agreed contracts
// carried out when their time comes, loan requests answered, and the same for
// its players out on loan and its second list; the staying count.
#include <vector>

#include "club/cesiones.h"
#include "club/movimientos.h"
#include "club/ofertas.h"
#include "club/ofertasavisos.h"
#include "core/bufferpila.h"
#include "core/cesion.h"
#include "core/contexto.h"
#include "core/contextopasos.h"
#include "core/enlaceequipo.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/ofertajugador.h"
#include "core/peticioncesion.h"

using namespace ofertas;
namespace eo = estado_oferta;

namespace {

constexpr int kNoticiaCesion = 12;
constexpr int kMaxCesionesPorPase = 3;
constexpr int kMaxCedidosHumano = 3;
constexpr int kPartidosMinimosCesion = 8;
constexpr uint8_t kCesionTemporada = 255;  // a loan for the whole season, not counted in weeks
constexpr int kSemanasRenovacion = 8;

// A player stays with the club `id` next season: his contract is with it and
// any agreed contract too.
bool SeQueda(const CJugador& j, uint32_t id)
{
    return j.m_Contrato.m_nEquipo == id && (!j.m_pCesion || j.m_pCesion->m_nEquipo == id);
}

// The team whose players' contracts the pass looks after: the parent of a club
// that runs as its affiliate, else the club itself.
CEquipo& Titular(CEquipo& t)
{
    if (t.m_bEsFilial && t.m_nMatriz != 0)
        if (CEquipo* matriz = EquipoPorId(t.m_nMatriz))
            return *matriz;
    return t;
}

// Whether an agreed contract with team D is carried out now. `primera` is the
// first flag of the contract when it counts, `anosRestantes` the present
// contract's years left.
bool TocaEjecutar(uint32_t idEquipo, const CJugador& j, bool finTemporada, bool conPrimera)
{
    const CContratoFirmado& f = *j.m_pCesion;
    const bool renovacion = f.m_nEquipo == j.m_Contrato.m_nEquipo;
    if (idEquipo >= kIdLibres)
        return true;
    if (renovacion)
        return j.m_Contrato.m_nAnosRestantes == 0 || (conPrimera && f.m_bFlag1);
    return finTemporada || f.m_bFlag1;
}

// The loan request re-tested: it stands while the holding club is stronger
// than the player, or the request comes from a club that suits him and he
// plays little where he is.
void ComprobarCesion(CJugador& j)
{
    CPeticionCesion& p = j.m_PeticionCesion;
    if (!p.Existe())
        return;
    const CEquipo* duenio = EquipoPorId(j.m_Contrato.m_nEquipo);
    const CEquipo* pide = EquipoPorId(p.m_nEquipo);
    bool sigue = false;
    if (duenio && pide) {
        const int nivelD = static_cast<int>(duenio->m_nNivel);
        const int nivelP = static_cast<int>(pide->m_nNivel);
        if (nivelD < j.GetNivel()) {
            sigue = true;
        } else if (duenio->m_nPartidos >= kPartidosMinimosCesion && !j.m_pCesion && j.GetAnosContrato() >= 2 &&
                   j.GetEdad() <= 25) {
            const int b = static_cast<int>(8 * (j.m_nPartidos + j.m_nSemanasLesionado) / duenio->m_nPartidos);
            sigue = nivelP < nivelD || ((nivelP == nivelD + 1 || nivelP == nivelD + 2) && b <= 1) ||
                    (nivelP == nivelD && b <= 3);
        }
    }
    p.m_nFlags = static_cast<uint8_t>(sigue ? p.m_nFlags | CPeticionCesion::kVigente
                                            : p.m_nFlags & ~CPeticionCesion::kVigente);
}

// The loan request of a squad player (weekly pass, step of his owner).
void AtenderCesion(CEquipo& t, CEquipo& e, CJugador& q, bool finTemporada, int& cesiones)
{
    CPeticionCesion& p = q.m_PeticionCesion;
    if (!p.Existe())
        return;
    CEquipo* r = EquipoPorId(p.m_nEquipo);
    if (finTemporada || !r) {
        p.Limpiar();
        return;
    }
    ComprobarCesion(q);
    // The answers go into the requesting club's thread about him (its office as well), where the
    // state of offers shows them beside the request.
    if (!(p.m_nFlags & CPeticionCesion::kVigente)) {
        AvisoHilo(r, q.m_nId, kAvisoCesionNoSigue, q.m_nId, t.m_nId);
        p.Limpiar();
        return;
    }
    if (!e.EsHumano() && !(p.m_nFlags & CPeticionCesion::kContestada))
        ResponderCesion(e, &q);
    if (!(p.m_nFlags & CPeticionCesion::kContestada))
        return;
    if (!(p.m_nFlags & CPeticionCesion::kAceptada) ||
        (r->EsHumano() && (static_cast<int>(GetNumCedidos(*r)) > kMaxCedidosHumano || cesiones > kMaxCesionesPorPase))) {
        AvisoHilo(r, q.m_nId, kAvisoCesionRechazada, q.m_nId, t.m_nId);
        p.Limpiar();
        return;
    }
    CEquipo* receptor = r;
    if ((p.m_nFlags & CPeticionCesion::kAFilial) && r->m_nFilial != 0)
        if (CEquipo* filial = EquipoPorId(r->m_nFilial))
            receptor = filial;
    // The team that takes him pays the fee now: one that no longer has the money, or whose board no
    // longer leaves it for transfers, does not take him, and hears so as of any refusal.
    if (ComprobarPagoCesion(*receptor, PrecioCesionAPagar(t, &q)) != PagoCesion::kPuede) {
        AvisoHilo(r, q.m_nId, kAvisoCesionRechazada, q.m_nId, t.m_nId);
        p.Limpiar();
        return;
    }
    ++cesiones;
    AvisoOficina(&e, 1490, q.m_nId, r->m_nId);
    AnadirNoticia(t.m_nCompeticion, kNoticiaCesion, t.m_nId, r->m_nId, q.m_nId, 0, 0, 0);
    Ceder(t, q.m_nId, receptor->m_nId);
    // Done, as a signing is: the thread gives way to the notice of his arrival.
    if (!EstaCedido(t, q.m_nId))
        return;
    r->CerrarNegociacion(q.m_nId);
}

// Whether this is team t's week of renewals (one week in kSemanasRenovacion).
bool SemanaDeRenovaciones(const CEquipo& t)
{
    return (t.m_nId + CContextoJuego::m_nSemana) % kSemanasRenovacion == 0;
}

// A computer club offers a renewal to a player in the last year of his
// contract who is good enough or plays enough (in its week of renewals).
void RenovacionOrdenador(CEquipo& e, CJugador& q, int media)
{
    if (q.m_Contrato.m_nAnosRestantes != 1 || e.EsHumano())
        return;
    if (q.MediaBasicas() < media && 2u * q.m_nPartidos < e.m_nPartidos)
        return;
    COfertaJugador t2;
    t2.CrearContrato(e.m_nId, static_cast<int>(e.m_nNivel), e.m_nPais, q.MediaBasicas(), q.GetEdad(),
                     q.m_aPosiciones[0] + 1);
    t2.m_nEstado = static_cast<uint8_t>(t2.m_nEstado & ~eo::kConsentimiento);
    q.AnadirOfertaJugador(t2);
}

// Carries out the agreed contract of a player of team t's squad.
void EjecutarDesdePlantilla(CEquipo& t, CJugador& q)
{
    const uint32_t d = q.m_pCesion->m_nEquipo;
    if (d == q.m_Contrato.m_nEquipo) {
        AplicarRenovacion(t, &q);
        return;
    }
    CEquipo* destino = EquipoPorId(d);
    if (!destino)
        return;
    CEquipo* actual = EquipoPorId(q.m_nEquipo);
    if (actual)
        QuitarJugador(*actual, q.m_nId);
    Fichar(*destino, &q);
}

// A squad player the walk has nothing to do for outside the team's week of renewals: no offer to
// answer, no agreed contract to carry out, no loan request.
bool SinNadaQueAtender(const CJugador& j)
{
    return j.m_aOfertasJugador.IsEmpty() && !j.m_pCesion && !j.m_PeticionCesion.Existe();
}

}  // namespace

unsigned GetNumQueSeQuedan(const CEquipo& equipo)
{
    unsigned n = 0;
    for (const CJugador* j : equipo.m_aPlantilla)
        if (SeQueda(*j, equipo.m_nId) || (equipo.m_nMatriz != 0 && SeQueda(*j, equipo.m_nMatriz)))
            ++n;
    return n;
}

void ProcesarOfertas(CEquipo& t, bool finTemporada)
{
    CEquipo& e = Titular(t);
    const int tamano = t.GetNumJugadores();
    if (tamano == 0)
        return;
    // The squad's mean is read by the renewals only, in the team's week of them.
    const bool renovaciones = SemanaDeRenovaciones(t);
    int media = 0;
    if (renovaciones) {
        int suma = 0;
        for (const CJugador* j : t.m_aPlantilla)
            suma += j->SumaBasicas();
        media = suma / (4 * tamano);
    }
    // The walk passes over a player it has nothing to do for without touching anything, and most
    // squad players have nothing most weeks: it starts at the first one who has something, and
    // asks the rest that first.
    int primero = 0;
    if (!renovaciones)
        while (primero < tamano && SinNadaQueAtender(*t.m_aPlantilla[primero]))
            ++primero;
    CBufferPila<CJugador*, 64> copia(tamano);
    for (int k = primero; k < tamano; ++k)
        copia[k] = t.m_aPlantilla[k];
    // The players staying, as the pass finds them: counted when first read, and never later than
    // the walk's first step that can change a player's contract or move him (most weeks no player
    // of the squad has an offer or a loan request, and none is needed; the check of a player's
    // offers reads it only against another club's, and takes it before it changes anything).
    CQuedanEquipo quedan(t);
    auto contarQuedan = [&] { quedan.Valor(); };
    int cesiones = 0;

    for (int k = primero; k < tamano; ++k) {
        CJugador* q = copia[k];
        if (!renovaciones && SinNadaQueAtender(*q))
            continue;
        // A player the walk has already moved elsewhere is no longer this
        // club's to decide on. While the squad is as copied he is still at
        // his place; only after a move is the squad searched.
        const bool enSuSitio = k < t.m_aPlantilla.GetNum() && t.m_aPlantilla[k] == q;
        if (!enSuSitio && !t.EnPlantilla(q->m_nId))
            continue;
        const uint32_t duenio = q->m_Contrato.m_nEquipo;
        if (duenio != e.m_nId) {
            if (!q->m_aOfertasJugador.IsEmpty())
                if (CEquipo* otro = EquipoPorId(duenio)) {
                    contarQuedan();
                    CQuedanEquipo quedanOtro(*otro);
                    ComprobarOfertas(*q, *otro, quedanOtro);
                }
            continue;
        }
        if (!q->m_aOfertasJugador.IsEmpty() && ComprobarOfertas(*q, e, quedan))
            quedan.Restar();
        if (q->m_pCesion) {
            if (TocaEjecutar(t.m_nId, *q, finTemporada, true)) {
                contarQuedan();
                EjecutarDesdePlantilla(t, *q);
            }
            continue;
        }
        // A renewal offered changes no contract: the count can wait for a step that does.
        if (renovaciones)
            RenovacionOrdenador(e, *q, media);
        if (q->m_PeticionCesion.Existe()) {
            contarQuedan();
            AtenderCesion(t, e, *q, finTemporada, cesiones);
        }
    }

    // The club's players out on loan.
    const std::vector<uint32_t> cedidos(t.m_aCedidos.begin(), t.m_aCedidos.end());
    for (uint32_t id : cedidos) {
        CJugador* p = JugadorPorId(id);
        if (!p || p->m_nEquipo == t.m_nId)
            continue;
        if (p->m_pCesion) {
            if (!TocaEjecutar(t.m_nId, *p, finTemporada, false))
                continue;
            const uint32_t d = p->m_pCesion->m_nEquipo;
            if (d == p->m_Contrato.m_nEquipo) {
                AplicarRenovacion(t, p);
            } else if (CEquipo* destino = EquipoPorId(d)) {
                TerminarCesionPorTraspaso(t, id, *destino);
                QuitarJugador(t, id);
                Fichar(*destino, p);
            }
            continue;
        }
        // A loan counted in weeks runs down week by week; every loan ends
        // with the season.
        if (finTemporada)
            p->m_nDuracionCesion = 0;
        else if (p->m_nDuracionCesion != 0 && p->m_nDuracionCesion != kCesionTemporada)
            --p->m_nDuracionCesion;
        if (p->m_nDuracionCesion != 0)
            p->m_PeticionCesion.Limpiar();
        else
            TerminarCesion(t, id);
    }

    // The second list.
    const std::vector<CJugador*> segunda(t.m_aJuveniles.begin(), t.m_aJuveniles.end());
    for (CJugador* p : segunda) {
        if (!t.EstaEnSegundaLista(p->m_nId))
            continue;
        if (p->GetAnosContrato() == 0)
            FinContrato(*p, t, 255);
        else if (!p->m_aOfertasJugador.IsEmpty())
            ComprobarOfertas(*p, t, 255);
        if (!p->m_pCesion || !TocaEjecutar(t.m_nId, *p, finTemporada, false))
            continue;
        const uint32_t d = p->m_pCesion->m_nEquipo;
        if (d == p->m_Contrato.m_nEquipo) {
            AplicarRenovacion(t, p);
        } else if (CEquipo* destino = EquipoPorId(d)) {
            QuitarSegundaLista(t, p->m_nId);
            Fichar(*destino, p);
        }
    }
}
