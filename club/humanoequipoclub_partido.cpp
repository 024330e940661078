// CHumanoEquipoClub: what the team's calendar and match steps ask of the
// office: finances, fines, gate and hoarding income, premiums, the TV and
// sponsor money of a match and the hoardings after it.
#include "club/humanoequipoclub.h"

#include <new>

#include "club/cajaequipo.h"
#include "club/contratosponsor.h"
#include "club/contratotv.h"
#include "club/estadioequipoclub.h"
#include "club/vallas.h"
#include "core/contexto.h"
#include "core/enlacecompeticiones.h"
#include "core/enlacecompeticionesequipo.h"
#include "core/equipo.h"
#include "core/formato.h"

namespace {

bool OpcionPartidoHumano(int n)
{
    return CContextoJuego::m_pOpciones && CContextoJuego::m_pOpciones->GetOpcion(n);
}

}  // namespace

CEquipo* CHumanoEquipoClub::EquipoDeOficina() const
{
    CListaManagers* managers = CContextoJuego::m_pListaManagers;
    if (!managers || !CContextoJuego::m_pListaEquipos || m_nIndiceManager >= static_cast<uint32_t>(managers->GetNum()))
        return nullptr;
    CEquipo* equipo = CContextoJuego::m_pListaEquipos->GetEquipo((*managers)[static_cast<int>(m_nIndiceManager)].m_nEquipo);
    return equipo && equipo->m_pOficina == this ? equipo : nullptr;
}

void CHumanoEquipoClub::QuitarDeCartera(uint32_t jugador)
{
    for (CEntradaCartera& entrada : m_aCartera)
        if (entrada.m_nJugador == jugador)
            entrada.Limpiar();
}

void CHumanoEquipoClub::FinanzasSemana(CEquipo& equipo)
{
    CCajaEquipo(equipo).FinanzasSemana();
}

void CHumanoEquipoClub::Pagar(CEquipo& equipo, float importe)
{
    CCajaEquipo(equipo).AnotarNacionalizacion(importe);
}

void CHumanoEquipoClub::IniciarBalances(CEquipo& equipo)
{
    CCajaEquipo(equipo).IniciarBalances();
}

void CHumanoEquipoClub::GenerarOfertasVallas(int lado, CEquipo& equipo)
{
    if (m_pVallas && lado >= 0 && lado < CListaVallas::kNumLados)
        m_pVallas->GenerarOfertas(lado, equipo);
}

void CHumanoEquipoClub::IngresosTelevisionSponsor(CEquipo& equipo, uint32_t v, uint32_t x, int jornada, bool enCasa)
{
    m_fTVPartido = 0.0f;
    m_fSponsorPartido = 0.0f;
    if (OpcionPartidoHumano(OPCION_FINANZAS_AUTOMATICAS))
        return;
    const int nivel = static_cast<int>(equipo.m_nNivel);
    // Offers come before the league matches of the first eighteen matchdays.
    const bool ofertas = v == x && nivel <= 6 && jornada >= 1 && jornada <= 18;
    const bool europa = ofertas && JuegaCopaEuropea(equipo.m_nId);
    const bool inferior = ofertas && EsDivisionInferior(BuscarCompeticionPorId(x));
    CCajaEquipo caja(equipo);
    if (m_pContratoTV) {
        if (enCasa) {
            m_fTVPartido = m_pContratoTV->IngresoPartido(equipo);
            if (m_fTVPartido > 0.0f) {
                m_fTVAcumulado += m_fTVPartido;
                caja.AnotarIngreso(v, m_fTVPartido);
            } else {
                m_fTVPartido = 0.0f;
            }
        }
    } else if (ofertas) {
        GenerarOfertasTV(m_aOfertasTV, nivel, equipo.m_nPaisLiga, europa, inferior, jornada);
        m_nOfertaTV = -1;
        // The channels make their offers again before every league match until one is chosen, and
        // the manager is told of them once: before his first league match of the season at the
        // club. Told before every one, he read the same notice for eighteen matchdays.
        if (equipo.m_nId < 10000 && GetPartidosCompeticion(x) == 0)
            EnviarAvisoEquipo(equipo, 1076);
    }
    if (m_pSponsor) {
        m_fSponsorPartido = m_pSponsor->IngresoPartido(equipo.m_nId);
        if (m_fSponsorPartido > 0.0f) {
            m_fSponsorAcumulado += m_fSponsorPartido;
            caja.AnotarSponsor(v, m_fSponsorPartido);
        } else {
            m_fSponsorPartido = 0.0f;
        }
        return;
    }
    if (!ofertas)
        return;
    uint32_t marca = Azar(8);
    const bool habia = !m_aSponsors.IsEmpty();
    VaciarSponsors();
    const int n = nivel > 3 ? 4 : 8;
    for (int i = 0; i < n; ++i) {
        auto* oferta = NuevoObjeto<CContratoSponsor>();
        oferta->GenerarOferta(nivel, equipo.m_nPaisLiga, europa, inferior);
        oferta->m_nMarca = static_cast<int32_t>(marca);
        marca = (marca + 1) & 7;
        // (102 - 2 x matchday) x 0.01 of the amount: the product in single precision, the hundredth in double.
        oferta->m_fLiga = static_cast<float>(oferta->m_fLiga * static_cast<float>(102 - 2 * jornada) * 0.01);
        AnadirPropio(m_aSponsors, oferta);
    }
    m_nSponsorElegido = -1;
    if (!habia && equipo.m_nId < 10000)
        EnviarAvisoEquipo(equipo, 1527);
}

void CHumanoEquipoClub::PagarMulta(float importe)
{
    if (CEquipo* equipo = EquipoDeOficina())
        CCajaEquipo(*equipo).AnotarMulta(importe);
}

void CHumanoEquipoClub::MarcarRequisito(uint32_t bits)
{
    BalanceActual().m_nMotivosMulta = static_cast<uint16_t>(BalanceActual().m_nMotivosMulta | bits);
}

void CHumanoEquipoClub::AnotarTaquilla(uint32_t competicion, float importe, uint32_t local, uint32_t visitante)
{
    CEquipo* equipo = EquipoDeOficina();
    if (!equipo)
        return;
    CCajaEquipo caja(*equipo);
    caja.AnotarTaquilla(competicion, importe);
    caja.SetLocalEntrada(competicion, static_cast<uint16_t>(local));
    caja.SetVisitanteEntrada(competicion, static_cast<uint16_t>(visitante));
}

void CHumanoEquipoClub::AnotarIngresoVallas(uint32_t competicion)
{
    CEquipo* equipo = EquipoDeOficina();
    if (equipo && m_pVallas)
        CCajaEquipo(*equipo).AnotarVallas(competicion, static_cast<float>(m_pVallas->IngresoSemanal()));
}

void CHumanoEquipoClub::PartidoEnCasa(CEquipo& equipo, int espectadores)
{
    ++m_nPartidosCasa;
    if (espectadores > 0)
        BalanceActual().m_nAsistencia += static_cast<uint32_t>(espectadores);
    // The shop sells nothing on match days; the call keeps the shop's step in
    // place. The week's sales are booked once, by Sunday's finances: the
    // sales of the week index are the same money whenever they are read, and
    // before Sunday that index still holds last season's figures, so booking
    // them here as well would count the week twice or book a year-old week.
    if (const auto* estadio = dynamic_cast<const CEstadioEquipoClub*>(equipo.m_pEstadioEquipo))
        CCajaEquipo(equipo).AnotarComprasTienda(
            m_Merchandising.Vender(equipo, static_cast<int>(estadio->GetNumTiendas()), true));
}

int CHumanoEquipoClub::ActualizarCatering(CEquipo& equipo)
{
    const auto* estadio = dynamic_cast<const CEstadioEquipoClub*>(equipo.m_pEstadioEquipo);
    if (!estadio)
        return -1;
    return m_Catering.IndicePrecios(equipo, estadio->GetNumPuestos());
}

void CHumanoEquipoClub::AnotarPrimaPartido(float importe, uint32_t local, uint32_t visitante)
{
    CEquipo* equipo = EquipoDeOficina();
    if (!equipo)
        return;
    CCajaEquipo caja(*equipo);
    caja.AnotarPrima(importe);
    caja.SetLocalPrima(static_cast<uint16_t>(local));
    caja.SetVisitantePrima(static_cast<uint16_t>(visitante));
}

void CHumanoEquipoClub::AnotarPrimaJugador(float importe)
{
    if (CEquipo* equipo = EquipoDeOficina())
        CCajaEquipo(*equipo).AnotarBonus(importe);
}

void CHumanoEquipoClub::DecidirOfertasTelevisionSponsor(CEquipo& equipo)
{
    // Offers last until the match: the chosen one is signed, the others go.
    if (m_pContratoTV) {
        VaciarOfertasTV();
        m_nOfertaTV = -1;
    } else if (!m_aOfertasTV.IsEmpty()) {
        AceptarOfertaTV(equipo, equipo.m_nCompeticion);
    }
    if (m_pSponsor) {
        VaciarSponsors();
        m_nSponsorElegido = -1;
    } else if (m_nSponsorElegido >= 0) {
        AceptarSponsor(equipo, equipo.m_nCompeticion);
    }
}

void CHumanoEquipoClub::RegistrarPartido(CEquipo& equipo, bool enCasa)
{
    if (OpcionPartidoHumano(OPCION_AMISTOSO))
        return;
    if (CManager* manager = equipo.GetManager())
        if (CEstadisticasManager* records = manager->GetRecordsTemporada())
            records->ActualizarPartido(equipo);
    if (!enCasa || !m_pVallas)
        return;
    m_pVallas->PartidoJugado(equipo);
    if (m_bVallasAutomaticas)
        GestionarVallas(equipo);
}

void CHumanoEquipoClub::IniciarRecordsManager(CEquipo& equipo, bool temporada)
{
    CManager* manager = equipo.GetManager();
    if (!manager)
        return;
    if (!temporada) {
        if (CEstadisticasManager* records = manager->GetRecordsTotales())
            records->Iniciar();
        return;
    }
    if (CEstadisticasManager* records = manager->GetRecordsTemporada()) {
        // The season ending goes into the global block before its own starts again.
        if (CEstadisticasManager* totales = manager->GetRecordsTotales())
            totales->SumarTemporada(*records);
        records->Iniciar();
        records->IniciarRegistro(equipo);
    }
}
