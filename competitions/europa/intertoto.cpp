// The Intertoto cup: its entrants (default list, the leagues' clubs and picks by country), its rounds
// paired by place through the summer, its three finals feeding the UEFA cup, its answers, season
// change, saved record and update file.
#include "competitions/europa/intertoto.h"

#include <cstdio>
#include <cstring>

#include "competitions/actualizacion.h"
#include "competitions/enlacepantallascomp.h"
#include "competitions/enlacepartido.h"
#include "competitions/entorno.h"
#include "competitions/europa/eliminatoriaseuropa.h"
#include "competitions/europa/copauefa.h"
#include "competitions/idavuelta.h"
#include "competitions/idscompeticion.h"
#include "competitions/listacompeticiones.h"
#include "competitions/listaids.h"
#include "competitions/miembroscomunes.h"
#include "competitions/plazaseuropeas.h"
#include "competitions/registrocampos.h"
#include "competitions/textoscomp.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "core/registroflujo.h"
#include "platform/lienzo/lectorbinario.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_eu.h"

const uint16_t CCopaIntertoto::kDefectoRonda2[32] = {1151, 2556, 853,  225,  1955, 558,  1410, 25,   1154, 1656, 4076,
                                                     1461, 907,  1054, 1711, 908,  4055, 963,  1508, 1454, 503,  1360,
                                                     1201, 4003, 1604, 759,  332,  2256, 1462, 1157, 412,  1104};
const uint16_t CCopaIntertoto::kDefectoRonda3[8] = {420, 1314, 504, 220, 308, 811, 758, 15};
const uint16_t CCopaIntertoto::kPaisesRonda1[34] = {44, 55,  53, 18, 20, 17, 49, 48, 7,  21, 54, 11,
                                                    112, 46, 39, 114, 38, 29, 31, 35, 6, 62, 9,  34,
                                                    40, 33, 1,  23, 37, 42, 32, 45, 58, 90};
const CNXDate CCopaIntertoto::kIdaBase[kNumRondas] = {CNXDate(17, 6, 2000), CNXDate(1, 7, 2000), CNXDate(15, 7, 2000),
                                                      CNXDate(26, 7, 2000), CNXDate(8, 8, 2000)};
const CNXDate CCopaIntertoto::kVueltaBase[kNumRondas] = {CNXDate(24, 6, 2000), CNXDate(8, 7, 2000),
                                                         CNXDate(22, 7, 2000), CNXDate(2, 8, 2000),
                                                         CNXDate(22, 8, 2000)};

namespace {
constexpr int kLetrasIntertoto = 5;
constexpr int kOpcionVariosPaisesIntertoto = 8;
constexpr int kPrimeraDefectoRonda3 = 16;
constexpr uint16_t kPaisesRonda2Intertoto[3] = {44, 50, 5};
constexpr uint16_t kPaisRonda3Intertoto = 55;

// The clubs the cup takes itself from a big country's qualifier list: the first position read
// (1-based), then the round (2 or 3) of each club in the order they are taken, 0 none; without
// and with the multi-country option. They follow the champions' and UEFA cups' places, as the
// country's own league writes its list (France's holds its cup's UEFA place at the 7th, which the
// cup reaches only once the clubs after it hold places).
struct CPosicionesIntertoto {
    uint16_t pais;
    uint8_t primera;
    uint8_t sinOpcion[2];
    uint8_t conOpcion[2];
};
constexpr CPosicionesIntertoto kPosicionesIntertoto[] = {
    {22, 8, {0, 0}, {3, 2}}, {36, 8, {3, 2}, {3, 2}}, {30, 7, {2, 3}, {3, 2}},
    {2, 8, {3, 2}, {3, 2}},  {24, 8, {3, 2}, {3, 2}}, {47, 5, {2, 0}, {2, 0}},
    {19, 5, {2, 0}, {2, 0}}, {27, 7, {3, 2}, {3, 2}}, {12, 6, {3, 2}, {3, 2}},
};
constexpr uint16_t kOrdenSinOpcionIntertoto[] = {24, 47, 19, 27, 12, 2, 36, 30};

// The texts of the dates and of a club's match, by round (first leg, second leg), each round named
// as its page and its draw name it: the three rounds, the semi-finals and the finals.
const char* const* const kTextoFechaIntertoto[CCopaIntertoto::kNumRondas][2] = {
    {&tx_comp_eu::TEXTO_RONDA1_IDA, &tx_comp_eu::TEXTO_RONDA1_VUE},
    {&tx_comp_eu::TEXTO_RONDA2_IDA, &tx_comp_eu::TEXTO_RONDA2_VUE},
    {&tx_comp_eu::TEXTO_RONDA3_IDA, &tx_comp_eu::TEXTO_RONDA3_VUE},
    {&tx_comp::TX_SEMI_MIN_IDA, &tx_comp::TX_SEMI_MIN_VUE},
    {&tx_comp::TX_FINAL, &tx_comp::TX_FINAL},
};

// The draw screen's subtitle of each round: the three rounds, the semi-finals and the finals.
const char* const* const kSorteoIntertoto[CCopaIntertoto::kNumRondas] = {
    &tx_comp::TX_RONDA1, &tx_comp::TX_RONDA2, &tx_comp::TX_RONDA3, &tx_comp::TX_SEMI_MIN, &tx_comp::TX_FINAL};

void CopiarAcotadoIntertoto(const char* texto, char* buffer, int tam)
{
    if (buffer && tam > 0)
        std::snprintf(buffer, static_cast<size_t>(tam), "%s", texto ? texto : "");
}
}  // namespace

// ---- Construction and storage ----

CCopaIntertoto::CCopaIntertoto() : CCopaRondasEuropa(kId)
{
    Reiniciar(0);
}

CCopaIntertoto::~CCopaIntertoto()
{
    CrearRondas(true);
    m_EntradaRonda2.RemoveAll();
    m_EntradaRonda3.RemoveAll();
    m_indice.Vaciar();
}

void CCopaIntertoto::Reiniciar(uint16_t numeroFichero)
{
    m_nFase = kFaseEspera;
    m_nNumeroFichero = numeroFichero;
    m_bPreparada = 0;
    m_Ganadores[0] = m_Ganadores[1] = m_Ganadores[2] = 0;
}

bool CCopaIntertoto::CrearRondas(bool soloLiberar)
{
    m_bPreparada = 0;
    return DimensionarRondas(m_Equipos, m_Partidos, kTamRonda, kTamRonda, kNumRondas, soloLiberar);
}

void CCopaIntertoto::PonerFechas()
{
    EliminatoriasEuropa::FechasDeTemporada(kIdaBase, m_FechasIda, kNumRondas);
    EliminatoriasEuropa::FechasDeTemporada(kVueltaBase, m_FechasVuelta, kNumRondas);
    // The summer cup starts its next season before the season change: its whole calendar moves
    // past the day of the change.
    EliminatoriasEuropa::AjustarSolape({{m_FechasIda, kNumRondas}, {m_FechasVuelta, kNumRondas}});
}

bool CCopaIntertoto::EstaLista()
{
    ElegirParticipantes();
    PonerFechas();
    m_nFase = kFaseEspera;
    return m_bPreparada != 0;
}

// ---- Entrants ----

void CCopaIntertoto::RecibirTablasCopaEuropa(CPlazasEuropeas*, CClasificadosPorPais* pClasificados)
{
    m_pClasificados = pClasificados;
}

void CCopaIntertoto::AnadirEntrante(int lista, uint16_t equipo)
{
    (lista == 1 ? m_EntradaRonda3 : m_EntradaRonda2).Anadir(equipo);
    const int pais = Entorno::PaisDeEquipo(equipo);
    if (pais > 0 && pais < static_cast<int>(sizeof m_abPaisesEntrantes))
        m_abPaisesEntrantes[pais] = 1;
}

void CCopaIntertoto::AnadirPosicionesPais(int pais, bool variosPaises)
{
    if (!m_pClasificados)
        return;
    // Each place goes to the next club of the list that neither the champions' cup nor the UEFA
    // cup has taken; a place the list cannot fill stays empty.
    CCompeticion* europa = Entorno::Competicion(IdComp::kCopaEuropa);
    CCompeticion* uefa = Entorno::Competicion(IdComp::kCopaUEFA);
    auto colocado = [europa, uefa](uint16_t t) {
        return (europa && europa->EsParticipante(t)) || (uefa && uefa->EsParticipante(t));
    };
    for (const CPosicionesIntertoto& c : kPosicionesIntertoto) {
        if (c.pais != pais)
            continue;
        const uint8_t* rondas = variosPaises || pais == 22 ? c.conOpcion : c.sinOpcion;
        const int n = rondas[0] == 0 ? 0 : (rondas[1] == 0 ? 1 : 2);
        uint16_t equipos[2] = {};
        m_pClasificados->Siguientes(pais, c.primera - 1, n, colocado, equipos);
        for (int k = 0; k < n; ++k)
            (rondas[k] == 3 ? m_EntradaRonda3 : m_EntradaRonda2).Anadir(equipos[k]);
    }
}

bool CCopaIntertoto::ElegirParticipantes()
{
    m_indice.Vaciar();
    if (!CrearRondas(false))
        return false;
    // A played country whose league handed nothing over is taken from its qualifier list as well:
    // the cup never waits for a league that gives nothing.
    const bool variosPaises = Entorno::GetOpcion(kOpcionVariosPaisesIntertoto);
    if (!m_EntradaRonda2.IsEmpty() || !m_EntradaRonda3.IsEmpty() || m_pClasificados)
        for (const CPosicionesIntertoto& c : kPosicionesIntertoto)
            if (Entorno::PaisActivo(c.pais) && !m_abPaisesEntrantes[c.pais])
                AnadirPosicionesPais(c.pais, true);
    if (m_EntradaRonda2.IsEmpty() || m_EntradaRonda3.IsEmpty())
        m_bPorDefecto = 1;
    auto poner = [&](int r, int i, uint16_t t) {
        m_Equipos[r][i] = t;
        if (t)
            m_indice.SetValor(t, 1);
    };
    if (!m_bPorDefecto) {
        // The cup's own positions of the big countries that are not played.
        if (variosPaises) {
            for (const CPosicionesIntertoto& c : kPosicionesIntertoto)
                if (!Entorno::PaisActivo(c.pais))
                    AnadirPosicionesPais(c.pais, true);
        } else {
            for (uint16_t pais : kOrdenSinOpcionIntertoto)
                if (!Entorno::PaisActivo(pais))
                    AnadirPosicionesPais(pais, false);
        }
        CListaCompeticiones* lista = Entorno::Competiciones();
        if (auto* uefa = dynamic_cast<CCopaUEFA*>(lista ? lista->Buscar(IdComp::kCopaUEFA) : nullptr))
            if (!m_pPlazas)
                m_pPlazas = uefa->m_pPlazas;
        uint16_t ronda1[40] = {}, ronda2[3] = {}, ronda3[1] = {};
        if (m_pPlazas) {
            m_pPlazas->RellenarIntertoto(40, 34, kPaisesRonda1, ronda1);
            m_pPlazas->RellenarIntertoto(3, 3, kPaisesRonda2Intertoto, ronda2);
            m_pPlazas->RellenarIntertoto(1, 1, &kPaisRonda3Intertoto, ronda3);
        }
        for (int i = 0; i < 40; ++i)
            poner(0, i, ronda1[i]);
        for (int i = 0; i < 3; ++i)
            poner(1, i, ronda2[i]);
        for (int i = 0; i < 9 && i < m_EntradaRonda2.GetNum(); ++i)
            poner(1, 3 + i, m_EntradaRonda2[i]);
        poner(2, 0, ronda3[0]);
        for (int i = 0; i < 7 && i < m_EntradaRonda3.GetNum(); ++i)
            poner(2, 1 + i, m_EntradaRonda3[i]);
    } else {
        for (int i = 0; i < 32; ++i)
            poner(1, i, kDefectoRonda2[i]);
        for (int i = 0; i < 8; ++i)
            poner(2, kPrimeraDefectoRonda3 + i, kDefectoRonda3[i]);
    }
    std::memset(m_abPaisesEntrantes, 0, sizeof m_abPaisesEntrantes);
    m_bPreparada = 1;
    return true;
}

void CCopaIntertoto::Entrantes(CListaIds& lista)
{
    lista.RemoveAll();
    for (const CListaIds& ronda : m_Equipos)
        for (uint16_t t : ronda)
            if (t && !lista.Contiene(t))
                lista.Anadir(t);
}

// ---- A date ----

void CCopaIntertoto::FormarEliminatorias()
{
    const int r = RondaDelSorteo(m_nFase, kFaseEspera, m_bPorDefecto ? 1 : 0);
    if (r < 0)
        return;
    // A club holds one place, and none while it has entered the champions' cup or the UEFA cup
    // (the summer cup's later rounds reach their autumn weeks once its calendar has moved past
    // the season change).
    CListaCompeticiones* lista = Entorno::Competiciones();
    CCompeticion* otras[2] = {lista ? lista->Buscar(IdComp::kCopaEuropa) : nullptr,
                              lista ? lista->Buscar(IdComp::kCopaUEFA) : nullptr};
    const CRondas rondas = Rondas();
    EliminatoriasEuropa::DejarPlazaUnica(rondas.equipos[r], [&](uint16_t t) {
        return (otras[0] && otras[0]->EsParticipante(t)) || (otras[1] && otras[1]->EsParticipante(t));
    });
    // Places left empty (a country's list that could not fill them, a club gone to another cup, a
    // tie of the round before that sent no one on) would leave their clubs without an opponent on
    // the draw: those clubs meet each other.
    EliminatoriasEuropa::JuntarSinRival(rondas.equipos[r]);
    EliminatoriasEuropa::EmparejarIdaVuelta(rondas.equipos[r], rondas.partidos[r]);
    // The pairing is shown as the other continental cups show theirs: a human-managed club sees the
    // round it enters or reaches.
    MostrarSorteo(r);
}

void CCopaIntertoto::MostrarSorteo(int r)
{
    if (r < 0 || r >= kNumRondas)
        return;
    CDatosSorteo datos;
    datos.m_nCompeticion = kId;
    datos.m_nEquipos = kTamRonda[r];
    datos.m_pIda = m_Partidos[r].GetDatos();
    datos.m_pVuelta = m_Partidos[r].GetDatos() + m_Partidos[r].GetNum() / 2;
    PantallasComp::PresentarSorteo(datos, GetTextoNombre(), *kSorteoIntertoto[r]);
}

bool CCopaIntertoto::SorteoPendiente(const CNXDate& fecha, const CNXDate& diaSorteo) const
{
    // A game that begins after the default second round's draw day (a new game starts on the day of
    // its first legs) draws it on its first day, before those legs are prepared: else its clubs
    // never played and the cup went on with the third round's entrants alone.
    if (!(diaSorteo < fecha) || m_FechasIda[1] < fecha)
        return false;
    for (const CPartido& p : m_Partidos[1])
        if (p.m_nLocal != 0 || p.m_nVisitante != 0)
            return false;
    return true;
}

void CCopaIntertoto::SortearRondas(const CNXDate& fecha)
{
    const CNXDate construir1 = EliminatoriasEuropa::DiasDespues(m_FechasVuelta[0], 2);
    switch (m_nFase) {
    case 0:
        if (!m_bPorDefecto && fecha == construir1)
            FormarEliminatorias();
        break;
    case 1:
    case 2:
        if (fecha == EliminatoriasEuropa::DiasDespues(m_FechasVuelta[m_nFase], 2))
            FormarEliminatorias();
        break;
    case 3:
        if (fecha == EliminatoriasEuropa::DiasDespues(m_FechasVuelta[3], 2)) {
            m_EntradaRonda2.RemoveAll();
            m_EntradaRonda3.RemoveAll();
            FormarEliminatorias();
        }
        break;
    case kFaseEspera:
        if (m_bPorDefecto ? fecha == construir1 || SorteoPendiente(fecha, construir1) : fecha == m_FechasIda[0])
            FormarEliminatorias();
        break;
    default: break;
    }
    if (!m_bPorDefecto && m_nFase == kFaseEspera && fecha == m_FechasIda[0]) {
        m_nFase = 0;
        return;
    }
    for (int r = 1; r < kNumRondas; ++r)
        if (fecha == m_FechasIda[r]) {
            if (m_nFase == kFaseEspera && m_bPorDefecto && r == 1)
                m_nFase = 1;
            else if (m_nFase == r - 1)
                m_nFase = r;
        }
}

bool CCopaIntertoto::ProcesarFecha(const CNXDate& fecha, bool preparar)
{
    if (m_nFase == kFaseTerminada || !m_bPreparada)
        return false;
    if (preparar)
        SortearRondas(fecha);
    if (m_nFase == kFaseEspera)
        return false;
    // A leg on a day when one of its clubs plays elsewhere (a league opening once the calendar has
    // moved past the season change) goes to the first day they are all free; the next round's
    // first leg keeps the two days its draw needs after the second leg.
    if (preparar && EliminatoriasEuropa::AplazarPierna(fecha, m_nFase, m_FechasIda, m_FechasVuelta, kNumRondas,
                                                       m_Partidos[m_nFase], *this, 2))
        return false;
    return ProcesarRonda(m_nFase, fecha, preparar);
}

bool CCopaIntertoto::ProcesarRonda(int r, const CNXDate& fecha, bool preparar)
{
    int final = 0;
    auto pierna = [&](CPartido& p, const CPartido* primera, int) {
        if (preparar) {
            namespace EE = EliminatoriasEuropa;
            EE::PrepararPartidoEliminatoria(
                p, primera,
                r <= 1 ? EE::kBitsRondaTemprana
                       : (r == 2 ? EE::kBitsCuartos : (r == 3 ? EE::kBitsSemifinales : EE::kBitsFinales)));
            return;
        }
        EliminatoriasEuropa::JugarPartidoEliminatoria(p);
        if (!primera)
            return;
        const uint16_t ganador = IdaVuelta::Ganador(p);
        const uint16_t perdedor = ganador == 0 ? 0 : (ganador == p.m_nLocal ? p.m_nVisitante : p.m_nLocal);
        if (r < kFinales) {
            if (ganador)
                AvisosCopa::EnviarAvisoPaseRonda(this, ganador);
            EliminatoriasEuropa::PasarRonda(m_Equipos[r + 1], ganador);
        } else {
            // Each final's winner goes on to the UEFA cup, in the order of the finals.
            if (ganador) {
                CListaCompeticiones* lista = Entorno::Competiciones();
                if (auto* uefa = dynamic_cast<CCopaUEFA*>(lista ? lista->Buscar(IdComp::kCopaUEFA) : nullptr))
                    uefa->AnadirGanadorIntertoto(ganador);
                if (CEquipo* e = EliminatoriasEuropa::Equipo(ganador))
                    if (e->EsHumano())
                        EnviarAvisoEquipo(e, kAvisoGanadorFinal);
            }
            if (final < 3)
                m_Ganadores[final] = ganador;
            ++final;
        }
        if (perdedor)
            AvisosCopa::EnviarAvisoEliminacion(this, perdedor);
    };
    if (!IdaVuelta::PiernasDeLaFecha(m_Partidos[r], fecha, m_FechasIda[r], m_FechasVuelta[r], pierna))
        return false;
    // The finals' second legs end the cup.
    if (!preparar && r == kFinales && !(fecha == m_FechasIda[r]))
        m_nFase = kFaseTerminada;
    return true;
}

// ---- Season change ----

bool CCopaIntertoto::CambioTemporada(int32_t, bool bPrimeraPasada, void** ppTraspaso)
{
    if (bPrimeraPasada)
        return EliminatoriasEuropa::CambioPrimeraPasada(ppTraspaso);
    if (!EliminatoriasEuropa::CambioSegundaPasada(ppTraspaso))
        return false;
    m_bPorDefecto = 0;
    m_Ganadores[0] = m_Ganadores[1] = m_Ganadores[2] = 0;
    ElegirParticipantes();
    PonerFechas();
    m_nFase = kFaseEspera;
    return true;
}

// ---- Answers ----

const char* CCopaIntertoto::GetTextoNombre() { return tx_comp_eu::CINTERTOTO_NAME; }
const char* CCopaIntertoto::GetTextoNombreCorto() { return tx_comp_eu::CINTERTOTO_SHORTNAME; }

CCopaRondasEuropa::CRondas CCopaIntertoto::Rondas()
{
    return {kNumRondas, kTamRonda, m_Equipos, m_Partidos, m_FechasIda, m_FechasVuelta, kTextoFechaIntertoto};
}

int CCopaIntertoto::GetNumFechas() { return kNumFechas; }

const CNXDate* CCopaIntertoto::GetFecha(int indice)
{
    if (indice < 0 || indice >= kNumFechas)
        return nullptr;
    return indice % 2 == 0 ? &m_FechasIda[indice / 2] : &m_FechasVuelta[indice / 2];
}

// With the default list the first round has no matches: the cup's first match date is round 2's.
CNXDate& CCopaIntertoto::GetPrimeraFecha(CNXDate& fecha) { return fecha = m_FechasIda[m_bPorDefecto ? 1 : 0]; }
CNXDate& CCopaIntertoto::GetUltimaFecha(CNXDate& fecha) { return fecha = m_FechasVuelta[kFinales]; }

bool CCopaIntertoto::RondaCompleta(int r) const
{
    // A round counts once it is paired (its phase reached) or when every place is known.
    if (m_nFase != kFaseEspera && m_nFase >= r && m_Partidos[r].GetNum() > 0 &&
        (m_Partidos[r][0].m_nLocal || m_Partidos[r][0].m_nVisitante))
        return true;
    return m_Equipos[r].Completa();
}

bool CCopaIntertoto::BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam)
{
    pPartido = nullptr;
    const uint16_t t = static_cast<uint16_t>(equipo);
    bool esFecha = false;
    for (int r = 0; r < kNumRondas; ++r)
        esFecha = esFecha || fecha == m_FechasIda[r] || fecha == m_FechasVuelta[r];
    if (!EsParticipante(equipo) || !esFecha)
        return false;
    if (m_nFase == kFaseEspera) {
        if ((fecha == m_FechasIda[1] || fecha == m_FechasVuelta[1]) &&
            (m_Equipos[1].Contiene(t) || m_EntradaRonda2.Contiene(t))) {
            CopiarAcotadoIntertoto(tx_comp_eu::TEXTO_RONDA2_IDA, texto, tam);
            return true;
        }
        return false;
    }
    for (int r = 0; r < kNumRondas; ++r) {
        if (!RondaCompleta(r) || !m_Equipos[r].Contiene(t))
            continue;
        const int mitad = m_Partidos[r].GetNum() / 2;
        int desde;
        if (fecha == m_FechasIda[r])
            desde = 0;
        else if (fecha == m_FechasVuelta[r])
            desde = mitad;
        else
            continue;
        CopiarAcotadoIntertoto(*kTextoFechaIntertoto[r][desde ? 1 : 0], texto, tam);
        for (int k = desde; k < desde + mitad; ++k)
            if (m_Partidos[r][k].m_nLocal == t || m_Partidos[r][k].m_nVisitante == t)
                pPartido = &m_Partidos[r][k];
        return true;
    }
    return false;
}


int CCopaIntertoto::GetPuestoActual(uint32_t equipo)
{
    // Round 2 gives 5, round 3 gives 3, the semi-finals 2, the finals 1; anything else 0.
    static constexpr int kNivelRondaIntertoto[kNumRondas] = {0, 5, 3, 2, 1};
    return EliminatoriasEuropa::NivelRondaAlcanzada(m_Equipos, kNumRondas, kNivelRondaIntertoto, m_nFase,
                                                    m_nFase == kFaseTerminada, kFinales, m_nCampeon, equipo);
}

const char* CCopaIntertoto::GetTextoNivel(int nivel)
{
    // No preliminary round.
    return TextosComp::TextoNivelContinental(nivel, 6);
}


int CCopaIntertoto::Estadistica(uint32_t equipo, int tipo)
{
    if (m_nFase == kFaseEspera || !equipo)
        return 0;
    const int r = m_nFase == kFaseTerminada ? kFinales : m_nFase;
    int n = 0;
    for (int i = 0; i <= r && i < kNumRondas; ++i)
        for (const CPartido& p : m_Partidos[i])
            n += EliminatoriasEuropa::CifraPartido(p, equipo, tipo);
    return n;
}



const char* CCopaIntertoto::GetImagenCampeon(int) { return "graficos\\campeon\\CUEFA.bmp"; }

// ---- Saved record and update file ----

template <class Paso, class FnTrasIndice>
void CCopaIntertoto::CamposRegistro(Paso r, FnTrasIndice trasIndice)
{
    r.Parte(m_indice);
    trasIndice();
    CamposRondas(r);
}

bool CCopaIntertoto::Guardar(CNXOutputStream& f)
{
    if (!m_bPreparada || m_nFase < 0 || m_nFase > kFaseTerminada)
        return false;
    return IntentarRegistro(f, [&] {
        EscribirEtiqueta(f, kEtiqueta, kLetrasIntertoto);
        f.WriteOrThrow(static_cast<uint8_t>(m_bPorDefecto ? 1 : 0));
        f.WriteOrThrow(static_cast<uint8_t>(m_nFase));
        f.WriteOrThrow(static_cast<uint8_t>(1));
        CamposRegistro(CEscrituraCompeticion(f), [] {});
    });
}

bool CCopaIntertoto::Cargar(CNXInputStream& f)
{
    return IntentarRegistro(f, [&] {
        LeerEtiqueta(f, kEtiqueta, kLetrasIntertoto);
        uint8_t defecto = 0, fase = 0, preparada = 0;
        f.ReadOrThrow(defecto);
        f.ReadOrThrow(fase);
        if (fase > kFaseTerminada)
            throw 1;
        f.ReadOrThrow(preparada);
        // Only a prepared cup is saved, so a record that says otherwise is damaged: taken in, it
        // would leave a cup that no save could write again.
        if (preparada != 1)
            throw 1;
        // The rounds are sized, and the header taken in, only once the index has been read.
        CamposRegistro(CLecturaCompeticion(f), [&] {
            if (!CrearRondas(false))
                throw 1;
            m_bPorDefecto = defecto ? 1 : 0;
            m_nFase = fase;
            m_bPreparada = 1;
        });
    });
}


void CCopaIntertoto::ListaEntrantes(CListaIds& lista)
{
    Entrantes(lista);
}

std::unique_ptr<CCompeticion> CCopaIntertoto::CopaDePrueba() const
{
    return std::make_unique<CCopaIntertoto>();
}
