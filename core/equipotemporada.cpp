// CEquipo: the first season of a game (division, line-up hints, players'
// season, fresh contracts, budget, affiliate link, manager records) and the
// change of every season (counters, contracts, players, the office's season,
// notices, hoarding offers).
#include "core/aviso.h"
#include "core/contexto.h"
#include "core/contextopasos.h"
#include "core/contrato.h"
#include "core/enlacecompeticiones.h"
#include "core/enlacecompeticionesequipo.h"
#include "core/enlaceequipo.h"
#include "core/equipo.h"
#include "core/estadio.h"
#include "core/estadioequipo.h"
#include "core/formato.h"
#include "core/humanoequipo.h"
#include "core/jugador.h"
#include "core/ofertajugador.h"
#include "core/opciones.h"
#include "platform/win/crt.h"

namespace {

// Sets a club up for the first season of a game and carries it from one season to the next.
// IniciarTemporada assigns the competition first, because contracts, shirt numbers and budget
// follow from it. NuevaTemporada then runs two stages in order: NuevaTemporadaPropia renews the
// club's own data, comparing its last registration with the new competition to detect promotion or
// relegation, and NuevaTemporadaMovimientos handles the offers and the office. Years up to 2000
// take a shorter path in both stages.
constexpr float kPresupuestoMinimo = 75000000.0f;  // a league club with less is given its division's money
constexpr double kRebajaDivision = 20000000.0;
constexpr uint32_t kSinOficinaTemporada = 10000;
constexpr uint32_t kCopasContinentales[] = {5000, 5002, 5003};

void AvisoOficina(CEquipo& equipo, uint32_t tipo, uint32_t jugador = 0)
{
    // Clubs without an office have nobody to notify, so callers need not check first.
    if (!equipo.m_pOficina)
        return;
    CNXAviso aviso;
    aviso.IniciarValores(tipo, jugador, 0);
    equipo.m_pOficina->RecibirAviso(aviso);
}

// 12 - x, taken as 12 for x above 12 (the manager's best category).
uint32_t Categoria(int x)
{
    // Without the cap a value of 13 would give -1, which becomes a huge number once cast to
    // unsigned.
    return static_cast<uint32_t>(x > CEquipo::kNivelMaximo ? CEquipo::kNivelMaximo : CEquipo::kNivelMaximo - x);
}

}  // namespace

int CEquipo::ContarJugadoresPropios() const
{
    int n = 0;
    for (const CJugador* j : m_aPlantilla) {
        const uint32_t duenio = j->m_Contrato.m_nEquipo;
        // A zero m_nMatriz means no parent club and must not match a contract whose team is 0.
        // With a parent, players under its contract count as own players too.
        if (duenio != m_nId && (m_nMatriz == 0 || duenio != m_nMatriz))
            continue;
        // Leaves out a player whose loan record names a club other than the one holding his
        // contract.
        if (j->m_pCesion && j->m_pCesion->m_nEquipo != duenio)
            continue;
        ++n;
    }
    return n;
}

void CEquipo::IniciarTemporada()
{
    AsignarCompeticion();
    CCompeticion* x = BuscarCompeticionPorId(m_nCompeticion);
    const bool principal = EsLigaPrincipal(x);
    for (CJugador* j : m_aPlantilla) {
        // Slots run from 1 and the array from 0. Slots outside the range are skipped, which keeps
        // the write inside m_aRolPuesto.
        if (j->m_nHuecoGuardado >= 1 && j->m_nHuecoGuardado <= kNumPuestos)
            m_aRolPuesto[j->m_nHuecoGuardado - 1] = static_cast<uint8_t>(j->m_nPosicion + 1);
        j->IniciarTemporada(this);
        j->m_Contrato.Crear(m_nId, static_cast<int>(m_nNivel), m_nPais, j->MediaBasicas(), j->GetEdad(),
                            j->m_nPosicion + 1);
        if (!principal)
            j->m_nDorsal = j->m_nHuecoGuardado;
    }

    const double referencia = GetPresupuestoDivision();
    const float presupuesto = m_fPresupuesto;
    if (m_bLiga) {
        // The budget is topped up only below the minimum. With a reference of 100 million and a
        // draw of 4, the club gets 96 million; one that already has 80 million keeps it.
        if (m_nNivel < 4 || presupuesto <= 2.0 * referencia) {
            if (presupuesto < kPresupuestoMinimo)
                SetPresupuesto((100 - static_cast<int>(Azar(11))) * referencia * 0.01);
        } else if (m_nNivel <= 6) {
            // Reached at levels 4 to 6 with more than twice the reference: the budget drops to the
            // reference less a drawn number of 20 million steps.
            SetPresupuesto(referencia - Azar(11) * kRebajaDivision);
        } else {
            SetPresupuesto((75 + static_cast<int>(Azar(10))) * 1000000.0);
        }
    } else {
        if (referencia > presupuesto)
            SetPresupuesto(referencia);
        if (m_pEstadio) {
            // The extra seats join the capacity and are then zeroed, so they cannot be added a
            // second time.
            m_pEstadio->m_nAforo += m_pEstadio->m_nAforoExtra;
            m_pEstadio->m_nAforoExtra = 0;
        }
    }

    m_aInscripciones.RemoveAll();
    // Forced, so that a club whose manager picks the line-up by hand also starts with filled
    // lists.
    CalcularMejores(true);
    if (OpcionActiva(OPCION_FILIAL) && m_nFilial != 0) {
        // The link is written into the affiliate, where ContarJugadoresPropios reads it. An id
        // that finds no club is dropped to 0.
        if (CEquipo* filial = EquipoPorId(m_nFilial))
            filial->m_nMatriz = static_cast<uint16_t>(m_nId);
        else
            m_nFilial = 0;
    }
    if (m_pOficina)
        m_pOficina->IniciarRecordsManager(*this, false);
    else
        m_bComputador = 1;
}

void CEquipo::AnotarPosicionFinal()
{
    if (!m_bLiga)
        return;
    CCompeticion* x = BuscarCompeticionPorId(m_nCompeticion);
    const int posicion = x ? PosicionEnCompeticion(x, m_nId) : -1;
    // Position 0 is a valid place; only a negative one means not found, and then the last noted
    // position stays.
    if (posicion >= 0) {
        m_nPosicionFinal = posicion;
        AnadirTemporadaHistorial(m_nCompeticion, posicion);
    }
}

void CEquipo::AnadirTemporadaHistorial(uint32_t competicion, int posicion)
{
    // The place is held to 0..255 so that it fits the eight bits above the competition id.
    // Competition 5000 with place 2 is stored as 2 * 65536 + 5000 = 136072.
    const uint32_t lugar = static_cast<uint32_t>(posicion < 0 ? 0 : (posicion > 255 ? 255 : posicion));
    // Drops the oldest seasons until one place is free, so the list ends at exactly kMaxHistorial
    // even if it was longer before.
    if (m_aHistorial.size() >= static_cast<size_t>(kMaxHistorial))
        m_aHistorial.erase(m_aHistorial.begin(), m_aHistorial.end() - (kMaxHistorial - 1));
    m_aHistorial.push_back((competicion & 0xFFFFu) | lugar << 16);
}

void CEquipo::NuevaTemporada()
{
    NuevaTemporadaPropia();
    NuevaTemporadaMovimientos();
}

void CEquipo::NuevaTemporadaPropia()
{
    const int ano = FechaHoy().GetYear();
    m_Evaluacion.Reiniciar();
    // Must come before AsignarCompeticion, which can replace the value being kept.
    m_nCompeticionAnterior = m_nCompeticion;
    if (ano > 2000 || OpcionActiva(OPCION_AMISTOSO))
        AsignarCompeticion();
    CCompeticion* x = BuscarCompeticionPorId(m_nCompeticion);
    m_nPosicionAnterior = m_bLiga ? static_cast<uint32_t>(PosicionEnCompeticion(x, m_nId)) : 0;
    m_nPartidos = 0;
    if (m_pOficina)
        m_pOficina->IniciarBalances(*this);

    if (ano <= 2000) {
        // The first season change of a game only starts the players' season.
        for (CJugador* j : m_aPlantilla)
            j->CambioTemporada();
    } else {
        // Taken once before the loop, so that every player is measured against the same squad
        // average although the players change on the way.
        const int media = GetMediaPlantilla();
        bool descenso = false;
        bool ascenso = false;
        CCompeticion* anterior = nullptr;
        // The last registration stands for the competition the club comes from.
        if (!m_aInscripciones.IsEmpty())
            anterior = BuscarCompeticionPorId(m_aInscripciones[m_aInscripciones.GetNum() - 1].m_nCompeticion);
        if (m_bLiga && anterior) {
            // A lower level number is a higher division: going from 1 to 2 is relegation, from 2
            // to 1 promotion.
            descenso = NivelDescriptor(anterior) < NivelDescriptor(x);
            ascenso = NivelDescriptor(x) < NivelDescriptor(anterior);
            for (uint32_t id : kCopasContinentales)
                if (CCompeticion* copa = BuscarCompeticionPorId(id); copa && TieneParticipante(copa, m_nId))
                    m_bContinental = 1;
        }
        // The count goes down with each player who does not stay, so later ones are judged against
        // the smaller squad and the order of the list matters.
        int propios = ContarJugadoresPropios();
        for (CJugador* j : m_aPlantilla) {
            // Worked out before the player's own season change, so from his values of the old
            // season. A clause marked as fixed and players with a loan record are left alone.
            if (!(j->m_Contrato.m_nFlags & CContrato::kClausulaFijada) && !j->m_pCesion)
                j->m_Contrato.m_fClausula =
                    CalcularClausulaRescision(static_cast<int>(m_nNivel), j->MediaBasicas(), j->GetEdad());
            bool sigue = true;
            if (EnlaceEquipo().m_pCambioTemporadaContrato)
                sigue = EnlaceEquipo().m_pCambioTemporadaContrato(j, m_pOficina != nullptr, propios, media, descenso,
                                                                  ascenso, m_bContinental != 0);
            else if (j->m_Contrato.m_nAnosRestantes > 0)
                --j->m_Contrato.m_nAnosRestantes;  // without the club model a contract simply ages
            if (!sigue)
                --propios;
            j->CambioTemporada();
        }
        for (CJugador* j : m_aJuveniles) {
            if (OpcionActiva(OPCION_RENOVACIONES) && j->GetAnosContrato() < 1) {
                COfertaJugador oferta;
                oferta.CopiarContrato(j->m_Contrato);
                HacerOferta(j, &oferta, nullptr, 1);
            }
            // A boy the manager put into youth training stays in it from one season to the next:
            // only the youth screen takes him out (the byte that marks it is the one the season
            // change clears for everyone else).
            const uint8_t enEntrenamiento = j->m_nReservado;
            j->CambioTemporada();
            j->m_nReservado = enEntrenamiento;
        }
        if (m_pOficina) {
            if (ano >= 2002 && EsLigaPrincipal(x))
                AvisoOficina(*this, 1161);
            const bool cambio = anterior && anterior != x;
            if (cambio) {
                CManager* manager = GetManager();
                if (OpcionActiva(OPCION_CARRERA) && manager) {
                    if (descenso) {
                        // Relegation only lowers prestige to the new division's ceiling, and any
                        // other change of competition only raises it to the floor. With a floor of
                        // 5, a manager at 3 goes to 5 and one at 8 stays.
                        const uint32_t maximo = Categoria(NivelPorPorcentaje(x, 99));
                        if (manager->m_nPrestigio > maximo)
                            manager->m_nPrestigio = maximo;
                    } else {
                        const uint32_t minimo = Categoria(NivelPorPorcentaje(x, 0));
                        if (manager->m_nPrestigio < minimo)
                            manager->m_nPrestigio = minimo;
                    }
                }
                if (!descenso && m_pEstadioEquipo && !m_pEstadioEquipo->ObrasEnCurso()) {
                    const int nivel = NivelDescriptor(x);
                    const uint32_t util = GetAforoUtil();
                    // At level 1 a ground with 24,000 usable seats brings the notice; at level 2
                    // it does not, as 9,000 are enough.
                    if ((nivel == 1 && util < 25000) || (nivel == 2 && util < 9000))
                        AvisoOficina(*this, 9003);
                }
            }
        }
    }
}

void CEquipo::NuevaTemporadaMovimientos()
{
    // The first season change of a game carries out no move.
    if (FechaHoy().GetYear() > 2000 && EnlaceEquipo().m_pProcesarOfertas)
        EnlaceEquipo().m_pProcesarOfertas(this, true);
    if (m_pOficina) {
        m_pOficina->CambioTemporada(*this);
        if (GetManager())
            m_pOficina->IniciarRecordsManager(*this, true);
        if (m_nId < kSinOficinaTemporada)
            for (int i = 0; i < klb_rand() % 6 + 4; ++i)
                m_pOficina->GenerarOfertasVallas(klb_rand() & 3, *this);
    } else if (m_nId <= kIdFinReales && !(OpcionActiva(OPCION_FILIAL) && m_bEsFilial)) {
        GestionarListas();
    }
    // Emptied last and for every club, after the offers and lists have been dealt with.
    m_aFichados.RemoveAll();
}
