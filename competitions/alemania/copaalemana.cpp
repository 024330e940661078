// The German cup: entrants, the matches of a date, the European place, the season change and the
// cup's own data (dates, lists, names, pictures).
#include "competitions/alemania/copaalemana.h"

#include <new>

#include "competitions/clasificadosporpais.h"
#include "competitions/entorno.h"
#include "competitions/esquemacolores.h"
#include "competitions/idscompeticion.h"
#include "competitions/ligabase.h"
#include "competitions/listacompeticiones.h"
#include "competitions/miembroscomunes.h"
#include "core/contexto.h"
#include "core/jugador.h"
#include "platform/lienzo/excepcion.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_de.h"

const uint16_t CCopaAlemana::kPrimeraDefecto[19] = {401, 403, 404, 405, 406, 408, 409, 410, 411, 412,
                                                    413, 415, 417, 420, 421, 422, 426, 429, 0};
const uint16_t CCopaAlemana::kSegundaDefecto[19] = {402, 416, 418, 419, 423, 427, 428, 430, 434, 435,
                                                    436, 437, 438, 442, 451, 452, 465, 466, 0};
const CNXDate CCopaAlemana::kFechasRondas[kNumRondas] = {{25, 8, 2000},  {31, 10, 2000}, {28, 11, 2000},
                                                          {19, 12, 2000}, {7, 2, 2001},   {26, 5, 2001}};

CCopaAlemana::CCopaAlemana() : CCopaNacional(kId) {}

CNXDate CCopaAlemana::FechaRondaBase(int ronda) const
{
    return ronda >= 0 && ronda < kNumRondas ? kFechasRondas[ronda] : CNXDate();
}

const char* CCopaAlemana::NombreRonda(int ronda) const
{
    return ronda >= 0 && ronda < kNumRondas ? tx_comp_de::ppcNomFaseBUNDES[ronda] : nullptr;
}

CCopaNacional* CCopaAlemana::CrearVacia() const
{
    return NuevaVacia<CCopaAlemana>();
}

// ---- Entrants ----

bool CCopaAlemana::ElegirParticipantes(const CBombo& primera, const CBombo& segunda, const CBombo& excluidos)
{
    FormarBomboOtros(primera, segunda, excluidos);
    const int pA = m_BomboPrimera.GetNum(), pB = m_BomboSegunda.GetNum(), pC = m_BomboOtros.GetNum();
    const bool valido = pB > 0 && pA + pB + pC >= kMinimoClubes;
    m_bValidos = valido;
    if (!valido)
        return false;
    // The fill-up stops once every share is at its list's size (fewer than 32 clubs in all).
    int nA = 0, nB = 0, nC = 0;
    RepartirPlazas(pA, pB, pC, kNumEntrantes, nA, nB, nC);
    // A list without a club left to take ends its part.
    m_BomboEntrantes.Vaciar();
    TomarDelBombo(m_BomboPrimera, nA);
    TomarDelBombo(m_BomboSegunda, nB);
    TomarDelBombo(m_BomboOtros, nC);
    m_bValidos = m_BomboEntrantes.GetNum() == kNumEntrantes;
    return m_bValidos;
}

// ---- A date ----

const uint32_t* CCopaAlemana::BitsRondas() const
{
    static constexpr uint32_t kBitsRondaAle[kNumRondas] = {0, 0x280, 0x400, 0x800, 0x1000, 0x2000};
    return kBitsRondaAle;
}

bool CCopaAlemana::DecidirPlazaEuropea(const CNXDate& fecha, bool preparar)
{
    // Without the first division no club holds a place: the winner takes it.
    auto* primera = dynamic_cast<CLigaBase*>(Entorno::Competicion(IdPrimera()));
    if (!primera) {
        m_nPlazaEuropa = m_nCampeon;
        return false;
    }
    // The Champions League, when it is played, must have this season's champion first (its
    // edition done or its final played).
    uint16_t campeonEuropa = 0;
    CListaCompeticiones* lista = Entorno::Competiciones();
    if (CCompeticion* europa = Entorno::Competicion(IdComp::kCopaEuropa)) {
        const bool terminada = lista && lista->CopaEuropaInactiva(europa);
        auto* conFinal = dynamic_cast<CConFinalEuropa*>(europa);
        if (!terminada && conFinal && !conFinal->FinalJugada())
            return false;
        campeonEuropa = europa->GetCampeon();
        if (!campeonEuropa && !terminada)
            return false;
    }
    if (!primera->GetPlazaCampeones(0) || !primera->GetPlazaCampeones(1))
        return false;
    auto clasificado = [&](uint16_t t) {
        if (!t)
            return false;
        if (t == campeonEuropa)
            return true;
        for (int i = 0; i < 4; ++i)
            if (t == primera->GetPlazaCampeones(i))
                return true;
        return false;
    };
    // Both finalists placed: the beaten semi-finalists play for it the day after.
    if (PlazaDeFinalista(clasificado))
        return false;
    return JugarDesempatePlaza(primera, fecha, preparar);
}

// ---- Season change ----

bool CCopaAlemana::CambioTemporada(int32_t, bool bPrimeraPasada, void** ppTraspaso)
{
    if (!ppTraspaso)
        return false;
    if (bPrimeraPasada) {
        // The cup starts anew whenever the first division is in the game.
        *ppTraspaso = Entorno::Competicion(IdPrimera()) ? this : nullptr;
        return *ppTraspaso != nullptr;
    }
    return EmpezarConDivisiones(ppTraspaso);
}

// ---- Player states ----

void CCopaAlemana::AlExpulsar(CJugador* pJugador)
{
    MiembrosComunes::AnotarExpulsion(pJugador, static_cast<uint32_t>(IdCompeticionActual()));
}

void CCopaAlemana::AlLesionar(CJugador* pJugador)
{
    MiembrosComunes::AnotarLesion(pJugador, static_cast<uint32_t>(IdCompeticionActual()));
}

// ---- Identity ----

const CDescriptorCompeticion& CCopaAlemana::GetDescriptor() const
{
    static const CDescriptorCompeticion kDescriptorCopaAlemana = {8, 16, 2, 0, 1, 0};
    return kDescriptorCopaAlemana;
}

const char* CCopaAlemana::GetTextoLimitePlantilla()
{
    return tx_comp::TX_ERROR_EXTR_4;
}

const char* CCopaAlemana::GetTextoLimiteAlineacion()
{
    return tx_comp::TX_ERROR_EXTR_ALI6;
}

CEsquemaColores& CCopaAlemana::GetEsquemaColores(CEsquemaColores& esquema)
{
    esquema = EsquemasColores::Copa();
    return esquema;
}
