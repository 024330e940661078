// The UEFA cup: its data, its entrants (default list, picks by country, the leagues' clubs and the
// clubs handed over by the other continental cups), its season change, saved record and update file.
#include "competitions/europa/copauefa.h"

#include <cstring>

#include "competitions/actualizacion.h"
#include "competitions/entorno.h"
#include "competitions/europa/eliminatoriaseuropa.h"
#include "competitions/idscompeticion.h"
#include "competitions/listacompeticiones.h"
#include "competitions/listaids.h"
#include "competitions/miembroscomunes.h"
#include "competitions/plazaseuropeas.h"
#include "competitions/registrocampos.h"
#include "core/registroflujo.h"
#include "platform/lienzo/lectorbinario.h"

const uint16_t CCopaUEFA::kDefecto[kNumDefecto] = {
    1403, 1107, 1605, 1152, 852,  1256, 1214, 958,  1554, 4103, 2007, 1758, 864,  952,  1708, 1252,
    1456, 1652, 1406, 2103, 1507, 5403, 1602, 1007, 1055, 1255, 961,  1356, 2102, 1551, 703,  1505,
    955,  2006, 1353, 854,  606,  21,   1110, 906,  1805, 205,  207,  215,  3,    48,   18,   421,
    404,  403,  508,  501,  526,  805,  801,  803,  305,  312,  320,  752,  756,  757,  754,  1306,
    1302, 1312, 1305, 603,  1352, 1460, 1156, 1208, 903,  1006, 1756, 1111, 873};

const uint16_t CCopaUEFA::kPaisesMenores[kNumPaisesMenores] = {26, 5,  50, 17, 18, 55, 44, 48, 54, 46, 49,
                                                              56, 15, 35, 29, 62, 20, 112, 21, 23, 7, 33,
                                                              11, 39, 53, 37, 42, 32, 45, 58, 90};

const CNXDate CCopaUEFA::kIdaBase[kNumRondas] = {CNXDate(14, 9, 2000), CNXDate(26, 10, 2000), CNXDate(23, 11, 2000),
                                                 CNXDate(15, 2, 2001), CNXDate(8, 3, 2001),   CNXDate(5, 4, 2001),
                                                 CNXDate(16, 5, 2001)};
const CNXDate CCopaUEFA::kVueltaBase[kNumRondas] = {CNXDate(28, 9, 2000), CNXDate(7, 11, 2000), CNXDate(7, 12, 2000),
                                                    CNXDate(22, 2, 2001), CNXDate(15, 3, 2001), CNXDate(19, 4, 2001),
                                                    CNXDate()};

namespace {
constexpr int kLetrasUEFA = 5;
constexpr int kOpcionVariosPaisesUEFA = 8;
constexpr int kPrimeraPaisUEFA = 53;    // the champions' cup's losers with the per-country choice
constexpr int kPrimeraLigaUEFA = 69;    // the leagues' clubs with the per-country choice
constexpr int kNumLigaUEFA = 27;
constexpr int kMinimoLigaUEFA = 15;     // fewer league clubs leave their places empty
constexpr int kNumEliminadosUEFA = 16;
constexpr int kNumIntertotoUEFA = 3;

// The clubs that the cup takes itself from a big country's qualifier list: the first position
// read (1-based) and how many. They follow the champions' cup's places at the head of each list,
// as the country's own league writes it.
struct CPosicionesPaisUEFA {
    uint16_t pais;
    uint8_t num;
    uint8_t primera;
};
constexpr CPosicionesPaisUEFA kPosicionesUEFA[] = {
    {22, 3, 5}, {36, 3, 5}, {30, 3, 4}, {2, 3, 5}, {24, 3, 4}, {47, 2, 3}, {19, 3, 2}, {27, 3, 4}, {12, 4, 2},
};
constexpr int kMaxPosicionesUEFA = 4;
}  // namespace

// ---- Construction and storage ----

CCopaUEFA::CCopaUEFA() : CCopaRondasEuropa(kId)
{
    Reiniciar(0);
}

CCopaUEFA::~CCopaUEFA()
{
    CrearRondas(true);
    m_EliminadosPrevia.RemoveAll();
    m_TercerosLiguilla.RemoveAll();
    m_ClasificadosLiga.RemoveAll();
    m_GanadoresIntertoto.RemoveAll();
    m_IndicePartidos.Vaciar();
    m_indice.Vaciar();
}

void CCopaUEFA::Reiniciar(uint16_t numeroFichero)
{
    m_nNumeroFichero = numeroFichero;
    m_bPreparada = 0;
    m_nFase = kFaseEspera;
}

bool CCopaUEFA::CrearRondas(bool soloLiberar)
{
    m_bPreparada = 0;
    return DimensionarRondas(m_Equipos, m_Partidos, kTamRonda, kTamRonda, kNumRondas, soloLiberar);
}

void CCopaUEFA::PonerFechas()
{
    EliminatoriasEuropa::FechasDeTemporada(kIdaBase, m_FechasIda, kNumRondas);
    EliminatoriasEuropa::FechasDeTemporada(kVueltaBase, m_FechasVuelta, kNumRondas);
    // A calendar that would start before the day of a season change under way moves past it.
    EliminatoriasEuropa::AjustarSolape({{m_FechasIda, kNumRondas}, {m_FechasVuelta, kNumRondas}});
}

bool CCopaUEFA::EstaLista()
{
    ElegirParticipantes(true);
    PonerFechas();
    m_nFase = kFaseEspera;
    return m_bPreparada != 0;
}

// ---- Entrants ----

void CCopaUEFA::RecibirTablasCopaEuropa(CPlazasEuropeas* pPlazas, CClasificadosPorPais* pClasificados)
{
    m_pPlazas = pPlazas;
    m_pClasificados = pClasificados;
}

void CCopaUEFA::AnadirEliminadosPrevia(const CListaIds& equipos)
{
    for (uint16_t t : equipos) {
        m_EliminadosPrevia.Anadir(t);
        if (t)
            m_indice.SetValor(t, 1);
    }
}

void CCopaUEFA::AnadirTercerosLiguilla(const CListaIds& equipos)
{
    for (uint16_t t : equipos) {
        m_TercerosLiguilla.Anadir(t);
        if (t)
            m_indice.SetValor(t, 1);
    }
}

void CCopaUEFA::AnadirGanadorIntertoto(uint16_t equipo)
{
    m_GanadoresIntertoto.Anadir(equipo);
}

void CCopaUEFA::AnadirEntrante(int, uint16_t equipo)
{
    m_ClasificadosLiga.Anadir(equipo);
    const int pais = Entorno::PaisDeEquipo(equipo);
    if (pais > 0 && pais < static_cast<int>(sizeof m_abPaisesEntrantes))
        m_abPaisesEntrantes[pais] = 1;
}

void CCopaUEFA::AnadirClasificadosPais(int pais)
{
    if (!m_pClasificados)
        return;
    // Each place goes to the next club of the list that the champions' cup has not taken (the
    // holder among them, wherever it stands); a place the list cannot fill stays empty.
    CCompeticion* europa = Entorno::Competicion(IdComp::kCopaEuropa);
    auto colocado = [europa](uint16_t t) { return europa && europa->EsParticipante(t); };
    for (const CPosicionesPaisUEFA& c : kPosicionesUEFA)
        if (c.pais == pais) {
            uint16_t equipos[kMaxPosicionesUEFA] = {};
            m_pClasificados->Siguientes(pais, c.primera - 1, c.num, colocado, equipos);
            for (int k = 0; k < c.num; ++k)
                m_ClasificadosLiga.Anadir(equipos[k]);
        }
}

bool CCopaUEFA::ElegirParticipantes(bool porDefecto)
{
    m_indice.Vaciar();
    if (!CrearRondas(false))
        return false;
    CListaIds& primera = m_Equipos[0];
    if (porDefecto) {
        for (int i = 0; i < kNumDefecto; ++i)
            primera[kPrimeraDefecto + i] = kDefecto[i];
        for (int i = 0; i < kPrimeraEliminados; ++i)
            m_indice.SetValor(primera[i], 1);
        m_bPreparada = 1;
        return true;
    }

    // The minor countries from the champions' cup's places table.
    if (!m_pPlazas) {
        CListaCompeticiones* lista = Entorno::Competiciones();
        if (auto* cl = dynamic_cast<CConClasificados*>(lista ? lista->Buscar(IdComp::kCopaEuropa) : nullptr))
            if (!m_pClasificados)
                m_pClasificados = cl->GetClasificadosPorPais();
    }
    uint16_t picks[kNumMenores] = {};
    if (m_pPlazas)
        m_pPlazas->RellenarCopaUEFA(kNumMenores, kNumPaisesMenores, kPaisesMenores, picks);

    // The big countries. A played country whose league did not hand its own clubs over takes
    // them from its qualifier list too: the cup never waits for a league that gives nothing.
    const bool variosPaises = Entorno::GetOpcion(kOpcionVariosPaisesUEFA);
    for (const CPosicionesPaisUEFA& c : kPosicionesUEFA) {
        const bool activo = Entorno::PaisActivo(c.pais);
        if (activo) {
            if (!m_abPaisesEntrantes[c.pais])
                AnadirClasificadosPais(c.pais);
        } else if (variosPaises || c.pais != 22) {
            AnadirClasificadosPais(c.pais);
        }
    }
    std::memset(m_abPaisesEntrantes, 0, sizeof m_abPaisesEntrantes);

    for (int i = 0; i < kNumMenores; ++i) {
        primera[i] = picks[i];
        if (picks[i])
            m_indice.SetValor(picks[i], 1);
    }
    for (uint16_t t : m_ClasificadosLiga)
        if (t)
            m_indice.SetValor(t, 1);
    m_bPreparada = 1;
    return true;
}

void CCopaUEFA::ColocarParticipantes()
{
    CListaIds& primera = m_Equipos[0];
    if (primera.GetNum() != kTamRonda[0])
        return;
    auto colocar = [&](const CListaIds& origen, int desde, int cuantos) {
        for (int i = 0; i < cuantos && i < origen.GetNum(); ++i) {
            primera[desde + i] = origen[i];
            if (origen[i])
                m_indice.SetValor(origen[i], 1);
        }
    };
    if (primera[kPrimeraEliminados - 1] != 0) {
        colocar(m_EliminadosPrevia, kPrimeraEliminados, kNumEliminadosUEFA);
    } else {
        colocar(m_EliminadosPrevia, kPrimeraPaisUEFA, kNumEliminadosUEFA);
        // A short list of league clubs leaves places empty beyond its end (fewer than 15: all).
        if (m_ClasificadosLiga.GetNum() >= kMinimoLigaUEFA)
            colocar(m_ClasificadosLiga, kPrimeraLigaUEFA, kNumLigaUEFA);
    }
    // The Intertoto winners take places 0 to 2; a winner not yet known leaves its place as it is.
    colocar(m_GanadoresIntertoto, 0, kNumIntertotoUEFA);
}

void CCopaUEFA::GetEntrantes(CListaIds& lista)
{
    lista.RemoveAll();
    auto anadir = [&](uint16_t t) {
        if (t && !lista.Contiene(t))
            lista.Anadir(t);
    };
    if (m_Equipos[0].GetNum() == kTamRonda[0])
        for (uint16_t t : m_Equipos[0])
            anadir(t);
    // Before the first round is placed, the clubs that will be.
    if (m_nFase == kFaseEspera) {
        const bool defecto = m_Equipos[0].GetNum() == kTamRonda[0] && m_Equipos[0][kPrimeraEliminados - 1] != 0;
        for (int i = 0; i < kNumEliminadosUEFA && i < m_EliminadosPrevia.GetNum(); ++i)
            anadir(m_EliminadosPrevia[i]);
        if (!defecto && m_ClasificadosLiga.GetNum() >= kMinimoLigaUEFA)
            for (int i = 0; i < kNumLigaUEFA && i < m_ClasificadosLiga.GetNum(); ++i)
                anadir(m_ClasificadosLiga[i]);
        for (int i = 0; i < kNumIntertotoUEFA && i < m_GanadoresIntertoto.GetNum(); ++i)
            anadir(m_GanadoresIntertoto[i]);
    }
    if (m_Equipos[2].GetNum() == kTamRonda[2] && m_nFase != kFaseEspera && m_nFase >= 2)
        for (int i = 24; i < 32; ++i)
            anadir(m_Equipos[2][i]);
    else
        for (uint16_t t : m_TercerosLiguilla)
            anadir(t);
}

void CCopaUEFA::ReconstruirIndice()
{
    m_indice.Vaciar();
    for (int r = 0; r < kNumRondas; ++r)
        for (uint16_t t : m_Equipos[r])
            if (t)
                m_indice.SetValor(t, 1);
    for (const CListaIds* l : {&m_EliminadosPrevia, &m_TercerosLiguilla, &m_ClasificadosLiga, &m_GanadoresIntertoto})
        for (uint16_t t : *l)
            if (t)
                m_indice.SetValor(t, 1);
}

// ---- Season change ----

bool CCopaUEFA::CambioTemporada(int32_t, bool bPrimeraPasada, void** ppTraspaso)
{
    if (bPrimeraPasada)
        return EliminatoriasEuropa::CambioPrimeraPasada(ppTraspaso);
    if (!EliminatoriasEuropa::CambioSegundaPasada(ppTraspaso))
        return false;
    m_indice.Vaciar();
    m_GanadoresIntertoto.RemoveAll();
    CrearRondas(true);
    m_IndicePartidos.Vaciar();
    ElegirParticipantes(false);
    // The next edition on the built-in dates of the season under way.
    PonerFechas();
    m_nFase = kFaseEspera;
    m_nFaseTexto = 0;
    return true;
}

// ---- Saved record ----

template <class Paso>
void CCopaUEFA::CamposRegistro(Paso r)
{
    r.Parte(m_IndicePartidos);
    for (auto* l : {&m_EliminadosPrevia, &m_TercerosLiguilla, &m_ClasificadosLiga, &m_GanadoresIntertoto})
        r.Parte(*l);
    CamposRondas(r);
}

bool CCopaUEFA::Guardar(CNXOutputStream& f)
{
    if (!m_bPreparada || m_nFase < 0 || m_nFase > kFaseTerminada)
        return false;
    return IntentarRegistro(f, [&] {
        EscribirEtiqueta(f, kEtiqueta, kLetrasUEFA);
        f.WriteOrThrow(static_cast<uint8_t>(m_nFase));
        f.WriteOrThrow(static_cast<uint8_t>(1));
        CamposRegistro(CEscrituraCompeticion(f));
    });
}

bool CCopaUEFA::Cargar(CNXInputStream& f)
{
    const bool leido = IntentarRegistro(f, [&] {
        LeerEtiqueta(f, kEtiqueta, kLetrasUEFA);
        uint8_t fase = 0, preparada = 0;
        f.ReadOrThrow(fase);
        if (fase > kFaseTerminada)
            throw 1;
        f.ReadOrThrow(preparada);
        // Only a prepared cup is ever written (with a 1 here): another value is a damaged record,
        // which read in would leave a cup that can no longer be saved.
        if (preparada != 1 || !CrearRondas(false))
            throw 1;
        m_nFase = fase;
        m_bPreparada = 1;
        CamposRegistro(CLecturaCompeticion(f));
    });
    // The participants index is not saved: it is rebuilt from what the record holds.
    if (leido)
        ReconstruirIndice();
    return leido;
}

// ---- Update file ----

