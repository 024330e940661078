// The champions' cup: its data, its entrants (default lists, qualifiers by country, the holder), its
// season change, its saved record and its update file.
#include "competitions/europa/copaeuropa.h"

#include <cstring>
#include <utility>

#include "competitions/actualizacion.h"
#include "competitions/entorno.h"
#include "competitions/europa/eliminatoriaseuropa.h"
#include "competitions/idscompeticion.h"
#include "competitions/listacompeticiones.h"
#include "competitions/listaids.h"
#include "competitions/miembroscomunes.h"
#include "competitions/registrocampos.h"
#include "core/ficherodanado.h"
#include "core/registroflujo.h"
#include "platform/lienzo/escritorbinario.h"
#include "platform/lienzo/lectorbinario.h"

const uint16_t CCopaEuropa::kPreviaDefecto[28] = {2004, 1552, 701,  2505, 956,  4078, 1404, 1062, 1853, 1351,
                                                  1001, 1502, 1153, 2104, 2554, 1603, 1453, 4128, 851,  1651,
                                                  1751, 4102, 1251, 2254, 1203, 1951, 901,  1710};
const uint16_t CCopaEuropa::kSegundaRondaDefecto[18] = {506, 1752, 213, 1301, 1109, 755, 802, 1452, 1003,
                                                        601, 902,  1210, 409, 201,  1155, 7,  306, 411};
const uint16_t CCopaEuropa::kLiguillaDefecto[16] = {204, 602, 804, 2, 751, 505, 406, 1303,
                                                    303, 202, 415, 1, 502, 807, 309, 4};
const uint16_t CCopaEuropa::kPaisesPrevia[28] = {49, 17, 29, 46, 20, 53, 55, 62, 15, 54, 56, 44, 18, 5,
                                                 50, 11, 39, 37, 58, 42, 90, 114, 32, 40, 18, 31, 5, 18};

namespace {
constexpr int kLetrasCopaEuropa = 7;
constexpr uint16_t kCampeonInicialCopaEuropa = 4;
constexpr int kOpcionVariosPaisesCopaEuropa = 8;
constexpr int kDirectosLiguillaEuropa = 16;  // clubs that enter straight into the first group stage

// One country's qualifiers: entry n (1-based) of its list, to the second round (1) or the groups (0).
struct CPasoClasificadoEuropa {
    uint8_t entrada;
    uint8_t lista;
};
struct CClasificadosPaisEuropa {
    uint16_t pais;
    uint8_t num;
    CPasoClasificadoEuropa pasos[4];
};
constexpr uint8_t kAGrupos = 0, kASegunda = 1;
constexpr CClasificadosPaisEuropa kTablaClasificadosEuropa[] = {
    {22, 4, {{3, kASegunda}, {4, kASegunda}, {1, kAGrupos}, {2, kAGrupos}}},
    {36, 4, {{3, kASegunda}, {4, kASegunda}, {1, kAGrupos}, {2, kAGrupos}}},
    {30, 3, {{3, kASegunda}, {1, kAGrupos}, {2, kAGrupos}, {0, 0}}},
    {2, 4, {{4, kASegunda}, {3, kASegunda}, {1, kAGrupos}, {2, kAGrupos}}},
    {24, 3, {{3, kASegunda}, {2, kAGrupos}, {1, kAGrupos}, {0, 0}}},
    {47, 2, {{2, kASegunda}, {1, kAGrupos}, {0, 0}, {0, 0}}},
    {27, 3, {{3, kASegunda}, {2, kAGrupos}, {1, kAGrupos}, {0, 0}}},
    {19, 1, {{1, kASegunda}, {0, 0}, {0, 0}, {0, 0}}},
    {12, 1, {{1, kASegunda}, {0, 0}, {0, 0}, {0, 0}}},
};
// The countries visited with the multi-country option (only those not played) and without it.
constexpr uint16_t kPaisesConOpcionEuropa[] = {22, 36, 30, 2, 24, 47, 27, 19, 12};
constexpr uint16_t kPaisesSinOpcionEuropa[] = {24, 19, 12, 47, 27, 2, 36, 30};
constexpr uint16_t kPaisesSegundaRondaEuropa[] = {44, 50, 17, 55, 26, 48};

// The base dates of the season 2000/01.
const CNXDate kIdaBaseEuropa[CCopaEuropa::kNumRondas] = {CNXDate(26, 7, 2000), CNXDate(8, 8, 2000), CNXDate(),
                                                         CNXDate(),            CNXDate(3, 4, 2001), CNXDate(1, 5, 2001),
                                                         CNXDate(23, 5, 2001)};
const CNXDate kVueltaBaseEuropa[CCopaEuropa::kNumRondas] = {CNXDate(2, 8, 2000), CNXDate(22, 8, 2000), CNXDate(),
                                                            CNXDate(),           CNXDate(17, 4, 2001), CNXDate(8, 5, 2001),
                                                            CNXDate()};
const CNXDate kLiguilla1BaseEuropa[CCopaEuropa::kNumJornadas] = {CNXDate(12, 9, 2000),  CNXDate(19, 9, 2000),
                                                                 CNXDate(26, 9, 2000),  CNXDate(17, 10, 2000),
                                                                 CNXDate(24, 10, 2000), CNXDate(7, 11, 2000)};
const CNXDate kLiguilla2BaseEuropa[CCopaEuropa::kNumJornadas] = {CNXDate(21, 11, 2000), CNXDate(5, 12, 2000),
                                                                 CNXDate(13, 2, 2001),  CNXDate(20, 2, 2001),
                                                                 CNXDate(6, 3, 2001),   CNXDate(13, 3, 2001)};

bool EsPaisLigaEuropa(int pais)
{
    for (uint16_t p : CClasificadosPorPais::kPaises)
        if (p == pais)
            return true;
    return false;
}

}  // namespace

// ---- Construction and storage ----

CCopaEuropa::CCopaEuropa() : CCompeticionUnGrupo(kId)
{
    Reiniciar(0);
}

CCopaEuropa::~CCopaEuropa()
{
    PrepararRondas(true);
    m_Plazas.Vaciar();
    m_Liguilla1.Vaciar();
    m_Liguilla2.Vaciar();
    m_IdsPrevia.RemoveAll();
    m_IdsSegundaRonda.RemoveAll();
    m_IdsLiguilla.RemoveAll();
    m_indice.Vaciar();
}

void CCopaEuropa::Reiniciar(uint16_t numeroFichero)
{
    m_nFase = kFaseEspera;
    m_bPreparada = 0;
    m_nNumeroFichero = numeroFichero;
}

bool CCopaEuropa::PrepararRondas(bool soloLiberar)
{
    m_bPreparada = 0;
    m_ValoresLiguilla.RemoveAll();
    if (!DimensionarRondas(m_EntrantesRonda, m_PartidosRonda, kTamEntrantes, kTamPartidos, kNumRondas, soloLiberar))
        return false;
    if (soloLiberar)
        return true;
    // Nothing sets the group values: they start at 0 and only travel with the record.
    PonerPlazasVacias(m_ValoresLiguilla, kNumValores);
    if (m_ValoresLiguilla.GetNum() != kNumValores) {
        PrepararRondas(true);
        return false;
    }
    return true;
}

void CCopaEuropa::PonerFechas()
{
    EliminatoriasEuropa::FechasDeTemporada(kIdaBaseEuropa, m_FechasIda, kNumRondas);
    EliminatoriasEuropa::FechasDeTemporada(kVueltaBaseEuropa, m_FechasVuelta, kNumRondas);
    EliminatoriasEuropa::FechasDeTemporada(kLiguilla1BaseEuropa, m_FechasLiguilla1, kNumJornadas);
    EliminatoriasEuropa::FechasDeTemporada(kLiguilla2BaseEuropa, m_FechasLiguilla2, kNumJornadas);
    // The qualifying rounds start in late July: when the season changes after their first date,
    // the whole calendar moves past the day of the change, group matchdays and final with it.
    EliminatoriasEuropa::AjustarSolape({{m_FechasIda, kNumRondas},
                                        {m_FechasVuelta, kNumRondas},
                                        {m_FechasLiguilla1, kNumJornadas},
                                        {m_FechasLiguilla2, kNumJornadas}});
}

bool CCopaEuropa::EstaLista()
{
    m_nCampeon = kCampeonInicialCopaEuropa;
    m_bPreparada = ElegirParticipantes(true) ? 1 : 0;
    PonerFechas();
    m_nFase = kFaseEspera;
    return m_bPreparada != 0;
}

// ---- Entrants ----

void CCopaEuropa::AnadirEntrante(int lista, uint16_t equipo)
{
    (lista == 1 ? m_IdsSegundaRonda : m_IdsLiguilla).Anadir(equipo);
    const int pais = Entorno::PaisDeEquipo(equipo);
    if (pais > 0 && pais < static_cast<int>(sizeof m_abPaisesEntrantes))
        m_abPaisesEntrantes[pais] = 1;
}

void CCopaEuropa::AnadirClasificadosPais(int pais)
{
    for (const CClasificadosPaisEuropa& c : kTablaClasificadosEuropa) {
        if (c.pais != pais)
            continue;
        for (int k = 0; k < c.num; ++k) {
            const uint16_t equipo = m_Clasificados.GetClasificado(pais, c.pasos[k].entrada - 1);
            (c.pasos[k].lista == kASegunda ? m_IdsSegundaRonda : m_IdsLiguilla).Anadir(equipo);
        }
    }
}

uint16_t CCopaEuropa::PlazaNoEntrada(int pais)
{
    // The places table knows only the clubs it drew itself: a club of a played league, entered by
    // its league, can come out of a fallback country's draw. Such a club is drawn again (each draw
    // takes its club out of the table's choice, so the draws end), so that no club enters twice.
    auto entrado = [&](uint16_t t) {
        return t && (m_IdsSegundaRonda.Contiene(t) || m_IdsLiguilla.Contiene(t) || m_IdsPrevia.Contiene(t));
    };
    uint16_t equipo = 0;
    do
        m_Plazas.BuscarPlazaCopaEuropa(pais, equipo, -1);
    while (entrado(equipo));
    return equipo;
}

bool CCopaEuropa::ElegirParticipantes(bool porDefecto)
{
    if (porDefecto) {
        if (!PrepararRondas(false))
            return false;
        // A start-up asked twice starts from empty lists.
        m_IdsSegundaRonda.RemoveAll();
        m_IdsLiguilla.RemoveAll();
        for (int i = 0; i < kTamEntrantes[kRondaPrevia]; ++i) {
            m_EntrantesRonda[kRondaPrevia][i] = kPreviaDefecto[i];
            m_indice.SetValor(kPreviaDefecto[i], 1);
        }
        for (uint16_t t : kSegundaRondaDefecto) {
            m_IdsSegundaRonda.Anadir(t);
            m_indice.SetValor(t, 1);
        }
        for (uint16_t t : kLiguillaDefecto) {
            m_IdsLiguilla.Anadir(t);
            m_indice.SetValor(t, 1);
        }
        return true;
    }

    // The played countries whose league did not hand its own entrants take them from their
    // qualifier list, before the countries that are not played.
    const bool variosPaises = Entorno::GetOpcion(kOpcionVariosPaisesCopaEuropa);
    for (uint16_t pais : kPaisesConOpcionEuropa)
        if (Entorno::PaisActivo(pais) && !m_abPaisesEntrantes[pais])
            AnadirClasificadosPais(pais);
    if (variosPaises) {
        for (uint16_t pais : kPaisesConOpcionEuropa)
            if (!Entorno::PaisActivo(pais))
                AnadirClasificadosPais(pais);
    } else {
        for (uint16_t pais : kPaisesSinOpcionEuropa)
            if (!Entorno::PaisActivo(pais))
                AnadirClasificadosPais(pais);
    }
    std::memset(m_abPaisesEntrantes, 0, sizeof m_abPaisesEntrantes);

    // The holder.
    const uint16_t titular = m_nCampeon;
    if (titular && EsPaisLigaEuropa(Entorno::PaisDeEquipo(titular))) {
        if (m_IdsSegundaRonda.Contiene(titular) || m_IdsLiguilla.Contiene(titular)) {
            m_nTitularExtra = 13;
        } else {
            m_IdsLiguilla.Anadir(titular);
            m_nTitularExtra = 14;
        }
    } else if (titular) {
        m_Plazas.AnadirClasificado(titular);
        m_IdsLiguilla.Anadir(titular);
        m_nTitularExtra = 14;
    }

    if (!PrepararRondas(false))
        return false;
    m_Liguilla1.Vaciar();
    m_Liguilla2.Vaciar();
    m_indice.Vaciar();
    return CompletarParticipantes();
}

bool CCopaEuropa::CompletarParticipantes()
{
    // The first qualifying round from the places table, country by country.
    uint16_t picks[28] = {};
    m_Plazas.RellenarCopaEuropa(kTamEntrantes[kRondaPrevia], 28, kPaisesPrevia, picks);
    m_IdsPrevia.RemoveAll();
    for (int i = 0; i < kTamEntrantes[kRondaPrevia]; ++i) {
        m_EntrantesRonda[kRondaPrevia][i] = picks[i];
        m_IdsPrevia.Anadir(picks[i]);
        if (picks[i])
            m_indice.SetValor(picks[i], 1);
    }
    for (uint16_t pais : kPaisesSegundaRondaEuropa)
        m_IdsSegundaRonda.Anadir(PlazaNoEntrada(pais));

    // A holder from a league country that qualified for the second round goes to the groups.
    const uint16_t titular = m_nCampeon;
    bool movido = false;
    if (titular && EsPaisLigaEuropa(Entorno::PaisDeEquipo(titular)))
        for (uint16_t& t : m_IdsSegundaRonda)
            if (t == titular) {
                t = PlazaNoEntrada(48);
                movido = true;
            }
    for (uint16_t t : m_IdsSegundaRonda)
        if (t)
            m_indice.SetValor(t, 1);

    m_IdsLiguilla.Anadir(PlazaNoEntrada(26));
    if (!movido)
        m_IdsLiguilla.Anadir(PlazaNoEntrada(48));
    else if (!m_IdsLiguilla.Contiene(titular))
        m_IdsLiguilla.Anadir(titular);
    if (titular && m_IdsLiguilla.Contiene(titular) && m_IdsLiguilla.GetNum() < kDirectosLiguillaEuropa)
        m_IdsLiguilla.Anadir(PlazaNoEntrada(5));
    for (uint16_t t : m_IdsLiguilla)
        if (t)
            m_indice.SetValor(t, 1);
    m_bPreparada = 1;
    return true;
}

// ---- Season change ----

bool CCopaEuropa::CambioTemporada(int32_t, bool bPrimeraPasada, void** ppTraspaso)
{
    if (bPrimeraPasada)
        return EliminatoriasEuropa::CambioPrimeraPasada(ppTraspaso);
    if (!EliminatoriasEuropa::CambioSegundaPasada(ppTraspaso))
        return false;
    m_indice.Vaciar();
    m_Plazas.Vaciar();
    m_Plazas.Rellenar();
    PrepararRondas(true);
    ElegirParticipantes(false);
    // The next edition's dates: the built-in ones of the season under way.
    PonerFechas();
    CListaCompeticiones* lista = Entorno::Competiciones();
    m_Clasificados.SetCampeon(m_nCampeon);
    // The other continental cups take the places table and the qualifier lists; a game without
    // them has nobody to hand them to.
    if (auto* uefa = dynamic_cast<CReceptorCopaEuropa*>(lista ? lista->Buscar(IdComp::kCopaUEFA) : nullptr))
        uefa->RecibirTablasCopaEuropa(&m_Plazas, &m_Clasificados);
    if (auto* intertoto = dynamic_cast<CReceptorCopaEuropa*>(lista ? lista->Buscar(IdComp::kCopaIntertoto) : nullptr))
        intertoto->RecibirTablasCopaEuropa(nullptr, &m_Clasificados);
    m_nFase = kFaseEspera;
    m_nEstadoEtapa = 0;
    m_nEstadoJornada = 0;
    return true;
}

bool CopaEuropaTerminada(CCompeticion* pCopa)
{
    auto* copa = dynamic_cast<CCopaEuropa*>(pCopa);
    return copa && copa->GetFase() == CCopaEuropa::kFaseTerminada;
}

namespace {
// The competition list asks this module whether a champions' cup is idle.
struct CRegistroConsultaCopaEuropa {
    CRegistroConsultaCopaEuropa() { CListaCompeticiones::SetConsultaCopaInactiva(&CopaEuropaTerminada); }
} g_RegistroConsultaCopaEuropa;
}  // namespace

// ---- Saved record ----

template <class Paso, class Copa>
void CCopaEuropa::CamposRegistro(Paso r, Copa& c)
{
    r.Parte(c.m_indice);
    r.BanderaUno(c.m_bPreparada);
    for (auto* l : {&c.m_IdsPrevia, &c.m_IdsSegundaRonda, &c.m_IdsLiguilla})
        r.Parte(*l);
    for (int i = 0; i < kNumValores; ++i)
        r.Campo(c.m_ValoresLiguilla[i]);
    for (int ronda = 0; ronda < kNumRondas; ++ronda)
        for (int i = 0; i < kTamEntrantes[ronda]; ++i)
            r.Campo(c.m_EntrantesRonda[ronda][i]);
    r.Parte(c.m_Liguilla1);
    r.Parte(c.m_Liguilla2);
    for (int ronda = 0; ronda < kNumRondas; ++ronda)
        for (int i = 0; i < kTamPartidos[ronda]; ++i)
            r.Partido(c.m_PartidosRonda[ronda][i]);
    for (int ronda = 0; ronda < kNumRondas; ++ronda) {
        r.Fecha(c.m_FechasIda[ronda]);
        r.Fecha(c.m_FechasVuelta[ronda]);
    }
    for (auto* fechas : {&c.m_FechasLiguilla1, &c.m_FechasLiguilla2})
        for (auto& d : *fechas)
            r.Fecha(d);
    r.Campo(c.m_nCampeon);
    r.Campo(c.m_nSubcampeon);
}

bool CCopaEuropa::Guardar(CNXOutputStream& f)
{
    if (!m_bPreparada)
        return false;
    return IntentarRegistro(f, [&] {
        char etiqueta[kLetrasCopaEuropa + 1] = {};
        std::memcpy(etiqueta, kEtiqueta, kLetrasCopaEuropa);
        f.WriteOrThrow(etiqueta, kLetrasCopaEuropa + 1, 1);
        const uint8_t codigo = m_nFase == kFaseEspera ? 0 : (m_nFase == kFaseTerminada ? 8 : static_cast<uint8_t>(m_nFase + 1));
        f.WriteOrThrow(codigo);
        f.WriteOrThrow(m_nTitularExtra);
        CamposRegistro(CEscrituraCompeticion(f), std::as_const(*this));
    });
}

bool CCopaEuropa::Cargar(CNXInputStream& f)
{
    return IntentarRegistro(f, [&] {
        char etiqueta[kLetrasCopaEuropa + 1];
        f.ReadOrThrow(etiqueta, kLetrasCopaEuropa + 1, 1);
        if (std::memcmp(etiqueta, kEtiqueta, kLetrasCopaEuropa) != 0 || etiqueta[kLetrasCopaEuropa] != 0)
            throw 1;
        uint8_t codigo = 0;
        f.ReadOrThrow(codigo);
        if (codigo > 8)
            throw 1;
        m_nFase = codigo == 0 ? kFaseEspera : (codigo == 8 ? kFaseTerminada : codigo - 1);
        f.ReadOrThrow(m_nTitularExtra);
        // The rounds sized first: the fields are read into them.
        if (!PrepararRondas(false))
            throw 1;
        CamposRegistro(CLecturaCompeticion(f), *this);
    });
}

// ---- Update file ----

bool CCopaEuropa::EscribirActualizacion()
{
    if (!::EscribirActualizacion(*this, kPrefijoCopasContinentales, m_nNumeroFichero))
        return false;
    return PrepararRondas(true);
}

bool CCopaEuropa::LeerActualizacion()
{
    // The prefix is shared with the other continental cups: only a record with this cup's tag is
    // ours to read and delete. It is read first into a scratch cup, so that a damaged file leaves
    // this one as it was.
    CLecturaEtiquetada lectura;
    lectura.fin = 0;
    lectura.sinRegistro = m_bPreparada != 0;
    lectura.nuevaPrueba = []() -> CCompeticion* { return NuevaVacia<CCopaEuropa>(); };
    return LeerActualizacionEtiquetada(*this, kEtiqueta, kPrefijoCopasContinentales, m_nNumeroFichero,
                                       lectura);
}
