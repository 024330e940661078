// Player moves between clubs: an agreed contract carried out into the buying
// club, a renewal taking effect, and a release with compensation.
#include "club/movimientos.h"

#include "club/cajaequipo.h"
#include "core/aviso.h"
#include "core/contexto.h"
#include "core/contrato.h"
#include "core/contextopasos.h"
#include "core/enlaceequipo.h"
#include "core/equipo.h"
#include "core/estadisticasmanager.h"
#include "core/humanoequipo.h"
#include "core/jugador.h"
#include "core/listaultimosfichajes.h"
#include "core/manager.h"

namespace {

constexpr float kTramoMedio = 100000000.0f;     // fees from here are the middle band
constexpr float kTramoAlto = 1000000000.0f;     // fees from here are the top band
constexpr float kBonusCasaCoche = 200000000.0f; // the house and car of a contract, pesetas
constexpr int kCriterioFichajes = 7;            // the board's criterion for signings
constexpr int kNoticiaFichaje = 3;
constexpr int kAvisoPlantillaLarga = 1053;
constexpr int kPlantillaLarga = 24;             // a human club with more squad players is warned
constexpr uint32_t kIdSinAviso = 10000;
constexpr int kNivelSegundaBolsa = 12;
constexpr int kSinPais = 0xFFFF;
constexpr uint8_t kContratoAbierto = 255;       // length and years left of a pool player's contract
constexpr uint32_t kSinCompeticion = CEquipo::kSinCompeticion;

void CambiarPresupuestoMovimientos(CEquipo& equipo, double delta)
{
    equipo.SetPresupuesto(equipo.m_dPresupuesto + delta);
}

int SemanaActualMovimientos()
{
    const int k = static_cast<int>(CContextoJuego::m_nSemana);
    return k < 0 ? 0 : (k > 51 ? 51 : k);
}

void QuitarDeCedidos(CEquipo* equipo, uint32_t id)
{
    if (!equipo)
        return;
    for (int i = equipo->m_aCedidos.GetNum() - 1; i >= 0; --i)
        if (equipo->m_aCedidos[i] == id)
            equipo->m_aCedidos.RemoveAt(i);
}

// Takes the player out of wherever he plays now (a squad or a second list),
// so that the arrival never leaves him in two squads; neither club counts him
// as lent out any more.
void SacarDeSuEquipo(CEquipo& comprador, CJugador* jugador, CEquipo* vendedor)
{
    const uint32_t id = jugador->m_nId;
    for (CEquipo* e : {EquipoPorId(jugador->m_nEquipo), vendedor}) {
        if (!e || e == &comprador)
            continue;
        if (!QuitarJugador(*e, id))
            QuitarSegundaLista(*e, id);
    }
    QuitarDeCedidos(vendedor, id);
    QuitarDeCedidos(&comprador, id);
}

}  // namespace

void ConfianzaPorTraspaso(float traspaso, int& directiva, int& publico, bool clausulaPagada)
{
    if (traspaso < kTramoMedio) {
        directiva = 5;
        publico = -3;
    } else if (traspaso < kTramoAlto) {
        directiva = 8;
        publico = -4;
    } else {
        directiva = 10;
        publico = -5;
    }
    // A release clause paid takes the player whatever his club says: the fans do not hold a sale
    // against a manager who had no say in it.
    if (clausulaPagada)
        publico = 0;
}

bool ClausulaPagada(const CContrato& contrato, float traspaso)
{
    return (contrato.m_nFlags & CContrato::kClausulaFijada) && traspaso > 0.0f && traspaso >= contrato.m_fClausula;
}

float IndemnizacionDespido(float sueldo, int anosRestantes, int semana)
{
    const int e = anosRestantes <= 0 ? 0 : (anosRestantes - 1 < 9 ? anosRestantes - 1 : 9);
    const int k = semana < 0 ? 0 : (semana > 51 ? 51 : semana);
    const double w = sueldo;
    return static_cast<float>(w * (90.9 - 10.0 * e) * 0.01 * e + w * (52 - k) * 0.01923077);
}

uint8_t NotaFichaje(int media, int mediaPlantilla, bool conTraspaso)
{
    // A squad average below 10 means no squad worth comparing: the first row.
    if (mediaPlantilla < 10 || media <= mediaPlantilla - 10)
        return conTraspaso ? 110 : 168;
    if (media < mediaPlantilla + 10)
        return conTraspaso ? 198 : 0;
    return conTraspaso ? 160 : 218;
}

void Fichar(CEquipo& equipo, CJugador* jugador)
{
    if (!jugador || !jugador->m_pCesion)
        return;
    const CContratoFirmado acordado = *jugador->m_pCesion;
    const uint32_t idVendedor = jugador->m_Contrato.m_nEquipo;
    CEquipo* vendedor = idVendedor != equipo.m_nId ? EquipoPorId(idVendedor) : nullptr;
    // No fee to a pool: a free agent or a boy of the youth pool has no club to pay.
    const bool libre = equipo.m_nId == CEquipo::kIdLibres || idVendedor == CEquipo::kIdLibres ||
                       idVendedor == CEquipo::kIdSegundaBolsa || idVendedor == equipo.m_nId;
    const float traspaso = libre || acordado.m_fTraspaso < 0.0f ? 0.0f : acordado.m_fTraspaso;
    // A free signing books no fee, whatever the agreed terms still carry: the records read them.
    jugador->m_pCesion->m_fTraspaso = traspaso;
    const uint16_t id = static_cast<uint16_t>(jugador->m_nId);
    const int semana = SemanaActualMovimientos();

    equipo.CerrarNegociacion(jugador->m_nId);
    equipo.QuitarDeCartera(jugador->m_nId);
    SacarDeSuEquipo(equipo, jugador, vendedor);

    if (traspaso > 0.0f && vendedor) {
        if (vendedor->EsHumano()) {
            CCajaEquipo caja(*vendedor);
            caja.AnotarVentaCesion(traspaso);
            caja.SetUltimaVenta(id);
            caja.SetDineroDisponible(static_cast<double>(caja.GetValorSemana(semana)) + traspaso);
            int directiva = 0;
            int publico = 0;
            // The contract he leaves is still his own here: its clause tells whether it was paid.
            ConfianzaPorTraspaso(traspaso, directiva, publico, ClausulaPagada(jugador->m_Contrato, traspaso));
            AjustarConfianzas(*vendedor, directiva, publico);
            // The seller's manager counts the sale with the fee his club was paid.
            if (CManager* m = vendedor->GetManager()) {
                if (CEstadisticasManager* records = m->GetRecordsTemporada())
                    records->RegistrarVenta(*jugador);
                m->m_fVentas += traspaso;
            }
        } else {
            CambiarPresupuestoMovimientos(*vendedor, traspaso);
        }
    }
    if (equipo.EsHumano()) {
        CCajaEquipo caja(equipo);
        caja.AnotarFichaje(traspaso);
        caja.SetUltimoFichaje(id);
        caja.SetDineroDisponible(static_cast<double>(caja.GetValorSemana(semana)) - traspaso);
        if (CManager* m = equipo.GetManager()) {
            if (CEstadisticasManager* records = m->GetRecordsTemporada())
                records->RegistrarFichaje(*jugador);
            m->m_fCompras += traspaso;
        }
        if (acordado.m_nFlags & CContrato::kCasaCoche)
            caja.AnotarBonus(kBonusCasaCoche);
        int directiva = 3;
        if (traspaso > 0.0f)
            directiva = equipo.m_pOficina->GetSaldoApertura(semana) > 3.0 * traspaso ? -1 : -5;
        AjustarConfianzas(equipo, directiva, 5);
        if (equipo.m_nId < kIdSinAviso && equipo.GetNumJugadores() > kPlantillaLarga) {
            CNXAviso aviso;
            aviso.IniciarValores(kAvisoPlantillaLarga, jugador->m_nId, 0);
            equipo.EnviarAviso(aviso);
        }
    } else {
        CambiarPresupuestoMovimientos(equipo, -static_cast<double>(traspaso));
    }

    jugador->AplicarCesion();
    jugador->SetTransferible(false);
    jugador->SetCedible(false);
    AsignarDorsal(equipo, jugador);
    if (acordado.m_bFlag2) {
        AnadirSegundaLista(equipo, jugador);
    } else {
        AnadirJugador(equipo, jugador);
        EfectoLlegada(equipo, jugador, true);
    }

    if (equipo.m_nId < CEquipo::kIdFinReales) {
        uint32_t competicion = equipo.m_nCompeticion;
        if (!equipo.m_bLiga && vendedor)
            competicion = vendedor->m_nCompeticion;
        if (competicion != kSinCompeticion)
            AnadirNoticia(competicion, kNoticiaFichaje, equipo.m_nId, idVendedor, jugador->m_nId,
                          traspaso, acordado.m_nAnos, 0);
        if (CListaUltimosFichajes* ultimos = CContextoJuego::m_pUltimosFichajes)
            ultimos->Anadir(*jugador, &equipo, vendedor, traspaso, acordado.m_nAnos);
    }
    equipo.m_Evaluacion.Acumular(kCriterioFichajes,
                                 NotaFichaje(jugador->MediaBasicas(), equipo.GetMediaPlantilla(), traspaso > 0.0f));
}

void AplicarRenovacion(CEquipo& equipo, CJugador* jugador)
{
    if (!jugador || !jugador->m_pCesion)
        return;
    if (jugador->m_pCesion->m_nFlags & CContrato::kCasaCoche) {
        CEquipo* paga = nullptr;
        if (equipo.EsHumano())
            paga = &equipo;
        else if (equipo.m_bEsFilial && equipo.m_nMatriz != 0)
            paga = EquipoPorId(equipo.m_nMatriz);
        if (paga)
            CCajaEquipo(*paga).AnotarBonus(kBonusCasaCoche);
    }
    jugador->AplicarCesion();
}

void DespedirJugador(CEquipo& equipo, uint32_t idJugador)
{
    uint32_t destino = CEquipo::kIdLibres;
    CJugador* jugador = QuitarJugador(equipo, idJugador);
    if (!jugador) {
        jugador = QuitarSegundaLista(equipo, idJugador);
        destino = CEquipo::kIdSegundaBolsa;
    }
    if (!jugador && OpcionActiva(OPCION_FILIAL)) {
        if (CEquipo* filial = equipo.GetFilial(); filial && filial != &equipo)
            jugador = QuitarJugador(*filial, idJugador);
        destino = CEquipo::kIdLibres;
    }
    if (!jugador)
        return;
    CContrato& c = jugador->m_Contrato;
    // A player here on loan leaves his own club's list of players lent out.
    if (c.m_nEquipo != equipo.m_nId)
        QuitarDeCedidos(EquipoPorId(c.m_nEquipo), idJugador);
    const int semana = SemanaActualMovimientos();
    CCajaEquipo caja(equipo);
    caja.AnotarRescision(IndemnizacionDespido(c.m_fSueldo, c.m_nAnosRestantes, semana));
    caja.SetUltimoDespido(static_cast<uint16_t>(idJugador));
    jugador->m_nPosicion = jugador->m_aPosiciones[0];
    if (destino == CEquipo::kIdSegundaBolsa)
        c.Crear(destino, kNivelSegundaBolsa, kSinPais, jugador->MediaBasicas(), jugador->GetEdad(),
                jugador->m_nPosicion + 1);
    else
        c.m_nEquipo = static_cast<uint16_t>(destino);
    c.m_fClausula = 0.0f;
    c.m_nAnos = kContratoAbierto;
    c.m_nAnosRestantes = kContratoAbierto;
    c.m_nPartidosRenovacion = 0;
    if (equipo.EsHumano())
        AjustarConfianzas(equipo, -5, -5);
    jugador->SetTransferible(false);
    jugador->SetCedible(false);
    if (jugador->m_pCesion && jugador->m_pCesion->m_nEquipo == equipo.m_nId)
        jugador->BorrarCesion();
    jugador->QuitarOfertasJugador(equipo.m_nId);
    jugador->m_nEquipo = static_cast<uint16_t>(destino);
    if (CEquipo* bolsa = EquipoPorId(destino))
        AnadirJugador(*bolsa, jugador);
    EfectoLlegada(equipo, jugador, false);
}
