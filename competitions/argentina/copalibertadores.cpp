// The South American club cup: its data, its dates, its entrants (the first season's fixed list,
// later ones by country with Argentina's four and the holder), its season change, its saved record
// and its update file.
#include "competitions/argentina/copalibertadores.h"

#include <cstring>
#include <memory>
#include <new>

#include "competitions/actualizacion.h"
#include "competitions/entorno.h"
#include "competitions/equipospais.h"
#include "competitions/listaids.h"
#include "competitions/miembroscomunes.h"
#include "competitions/registrocampos.h"
#include "competitions/temporada.h"
#include "core/ficherodanado.h"
#include "core/registroflujo.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/lectorbinario.h"

const uint16_t CCopaLibertadores::kEntrantesDefecto[kNumEntrantes] = {
    5005, 5008, 9009, 9013, 9001, 9002, 2752, 2751, 2753, 3200, 3201, 3203, 2806, 2812, 2802, 2810,
    2811, 3000, 3001, 3003, 3101, 3100, 3107, 2652, 2654, 2651, 2901, 2900, 2904, 2604, 2602, 2601};

const CCopaLibertadores::CCupoPais CCopaLibertadores::kCupos[9] = {
    {83, 0, 2}, {59, 6, 3}, {64, 9, 3}, {10, 12, 5}, {14, 17, 3}, {16, 20, 3}, {89, 23, 3}, {57, 26, 3}, {8, 29, 3},
};

namespace {
constexpr int kLetrasLibertadores = 13;
constexpr uint8_t kFinEtiquetaLibertadores = 0x1A;
// Random draws of one club of a country before the country's list is walked in order.
constexpr int kIntentosPaisLibertadores = 200;

// The season 2000/01's dates: first legs and second legs of rounds 1 to 4, the group matchdays.
const CNXDate kIdaBaseLibertadores[CCopaLibertadores::kNumRondas] = {
    CNXDate(), CNXDate(3, 5, 2001), CNXDate(17, 5, 2001), CNXDate(31, 5, 2001), CNXDate(14, 6, 2001)};
const CNXDate kVueltaBaseLibertadores[CCopaLibertadores::kNumRondas] = {
    CNXDate(), CNXDate(10, 5, 2001), CNXDate(24, 5, 2001), CNXDate(7, 6, 2001), CNXDate(21, 6, 2001)};
const CNXDate kLiguillaBaseLibertadores[CCopaLibertadores::kNumJornadas] = {
    CNXDate(23, 2, 2001), CNXDate(1, 3, 2001), CNXDate(8, 3, 2001),
    CNXDate(15, 3, 2001), CNXDate(6, 4, 2001), CNXDate(20, 4, 2001)};

// Phase and its code in the saved record.
uint8_t CodigoFaseLibertadores(int fase)
{
    switch (fase) {
    case CCopaLibertadores::kFaseEspera: return 0;
    case CCopaLibertadores::kFaseTerminada: return 8;
    default: return static_cast<uint8_t>(fase + 3);
    }
}

// The phase of a record code; -1 for an invalid code (1, 2 and above 8).
int FaseDeCodigoLibertadores(uint8_t codigo)
{
    if (codigo == 0)
        return CCopaLibertadores::kFaseEspera;
    if (codigo == 8)
        return CCopaLibertadores::kFaseTerminada;
    if (codigo >= 3 && codigo <= 7)
        return codigo - 3;
    return -1;
}
}  // namespace

// ---- Construction and storage ----

CCopaLibertadores::CCopaLibertadores() : CConReglasArgentina(kId)
{
    Reiniciar(0);
}

CCopaLibertadores::~CCopaLibertadores()
{
    CrearRondas(true);
    m_Participantes.RemoveAll();
    m_Liguilla.Vaciar();
    m_Liguilla2.Vaciar();
    m_indice.Vaciar();
}

void CCopaLibertadores::Reiniciar(uint16_t numeroFichero)
{
    m_bPreparada = 0;
    m_nNumeroFichero = numeroFichero;
    m_nFase = kFaseEspera;
}

bool CCopaLibertadores::CrearRondas(bool soloLiberar)
{
    m_bPreparada = 0;
    m_ValoresDesempate.RemoveAll();
    if (!DimensionarRondas(m_Equipos, m_Partidos, kTamEquipos, kTamPartidos, kNumRondas, soloLiberar))
        return false;
    if (soloLiberar)
        return true;
    PonerPlazasVacias(m_ValoresDesempate, kNumEntrantes);
    if (m_ValoresDesempate.GetNum() != kNumEntrantes) {
        CrearRondas(true);
        return false;
    }
    return true;
}

void CCopaLibertadores::PonerFechas()
{
    for (int r = 0; r < kNumRondas; ++r) {
        m_FechasIda[r] = kIdaBaseLibertadores[r].EsValida() ? FechaDeTemporada(kIdaBaseLibertadores[r]) : CNXDate();
        m_FechasVuelta[r] =
            kVueltaBaseLibertadores[r].EsValida() ? FechaDeTemporada(kVueltaBaseLibertadores[r]) : CNXDate();
    }
    for (int j = 0; j < kNumJornadas; ++j)
        m_FechasLiguilla[j] = FechaDeTemporada(kLiguillaBaseLibertadores[j]);
}

bool CCopaLibertadores::EstaLista()
{
    m_nCampeon = kCampeonInicial;
    m_bPreparada = ElegirParticipantes(true) ? 1 : 0;
    PonerFechas();
    m_nFase = kFaseEspera;
    return m_bPreparada != 0;
}

// ---- Entrants ----

void CCopaLibertadores::PonerEntrantesArgentinos(const uint16_t ids[4])
{
    for (int i = 0; i < 4; ++i)
        m_EntrantesArgentinos[i] = ids ? ids[i] : 0;
}

void CCopaLibertadores::PonerArgentinos(const CListaIds& lista)
{
    uint16_t ids[4] = {};
    for (int i = 0; i < 4 && i < lista.GetNum(); ++i)
        ids[i] = lista[i];
    PonerEntrantesArgentinos(ids);
}

uint16_t CCopaLibertadores::ElegirDePais(int pais)
{
    const int n = EquiposPais::NumEquipos(pais);
    if (n <= 0)
        return 0;
    // Random clubs first; a country whose clubs are all taken (a small world) is walked in order
    // and, with none left, leaves its place empty rather than drawing for ever.
    for (int intento = 0; intento < kIntentosPaisLibertadores; ++intento) {
        const uint16_t id = EquiposPais::Equipo(pais, Entorno::Azar(n));
        if (id && !m_Participantes.Contiene(id))
            return id;
    }
    for (int j = 0; j < n; ++j) {
        const uint16_t id = EquiposPais::Equipo(pais, j);
        if (id && !m_Participantes.Contiene(id))
            return id;
    }
    return 0;
}

bool CCopaLibertadores::ElegirParticipantes(bool porDefecto)
{
    m_Participantes.RemoveAll();
    if (porDefecto) {
        for (uint16_t t : kEntrantesDefecto)
            m_Participantes.Anadir(t);
    } else {
        m_Liguilla.Vaciar();
        for (int pos = 0; pos < kNumEntrantes; ++pos) {
            if (pos >= 2 && pos <= 5) {
                // Argentina's four as handed over; a place nobody handed over takes a random
                // Argentine club like the other countries' places.
                const uint16_t t = m_EntrantesArgentinos[pos - 2];
                m_Participantes.Anadir(t && !m_Participantes.Contiene(t) ? t : ElegirDePais(kPaisArgentina));
                continue;
            }
            int pais = 0;
            for (const CCupoPais& c : kCupos)
                if (pos >= c.desde && pos < c.desde + c.num)
                    pais = c.pais;
            m_Participantes.Anadir(ElegirDePais(pais));
        }
        if (m_nCampeon && !m_Participantes.Contiene(m_nCampeon))
            m_Participantes[kNumEntrantes - 1] = m_nCampeon;
    }
    const bool rondas = CrearRondas(false);
    for (int i = 0; i < kNumEntrantes && i < m_Participantes.GetNum(); ++i) {
        if (rondas)
            m_Equipos[kLiguilla][i] = m_Participantes[i];
        if (m_Participantes[i])
            m_indice.SetValor(m_Participantes[i], 1);
    }
    return true;
}

// ---- Season change ----

bool CCopaLibertadores::CambioTemporada(int32_t, bool bPrimeraPasada, void** ppTraspaso)
{
    if (!ppTraspaso)
        return false;
    if (bPrimeraPasada) {
        auto* r = NuevoObjeto<CCambioLibertadores>();
        *ppTraspaso = r;
        return true;
    }
    auto* r = static_cast<CCambioLibertadores*>(*ppTraspaso);
    if (!r)
        return false;
    m_indice.Vaciar();
    CrearRondas(true);
    m_bPreparada = ElegirParticipantes(false) ? 1 : 0;
    // The next edition on the built-in dates of the new season.
    PonerFechas();
    m_nFase = kFaseEspera;
    m_nFaseTexto = m_nJornadaTexto = 0;
    m_bIdaTexto = 0;
    delete r;
    *ppTraspaso = nullptr;
    return true;
}

// ---- Saved record ----

template <class Paso>
void CCopaLibertadores::CamposRegistro(Paso r)
{
    constexpr bool kLee = Paso::kLee;
    r.Etiqueta(kEtiqueta, kLetrasLibertadores);
    uint8_t codigo = CodigoFaseLibertadores(m_nFase);
    r.Campo(codigo);
    if constexpr (kLee) {
        const int fase = FaseDeCodigoLibertadores(codigo);
        if (fase < 0)
            throw 1;
        m_nFase = fase;
    }
    r.Campo(m_nReservado);
    if constexpr (kLee)
        CrearRondas(false);
    r.Parte(m_indice);
    // Only a prepared cup is ever written: any other byte is a damaged record, which read on
    // would leave a cup that can no longer be saved.
    uint8_t preparada = m_bPreparada ? 1 : 0;
    r.Campo(preparada);
    if constexpr (kLee) {
        if (preparada != 1)
            throw 1;
        m_bPreparada = 1;
    }
    // The entrant list, at most the 32 places of the cup.
    r.ListaHasta(m_Participantes, kNumEntrantes);
    if constexpr (kLee)
        if (m_ValoresDesempate.GetNum() != kNumEntrantes)
            throw 1;  // no round storage to read into
    r.Primeros(m_ValoresDesempate, kNumEntrantes);
    for (int i = 0; i < kNumRondas; ++i)
        r.Primeros(m_Equipos[i], kTamEquipos[i]);
    r.Parte(m_Liguilla);
    r.Parte(m_Liguilla2);
    for (int i = 0; i < kNumRondas; ++i)
        r.Primeros(m_Partidos[i], kTamPartidos[i]);
    for (int i = 0; i < kNumRondas; ++i) {
        r.Fecha(m_FechasIda[i]);
        r.Fecha(m_FechasVuelta[i]);
    }
    for (CNXDate& d : m_FechasLiguilla)
        r.Fecha(d);
    r.Campo(m_nCampeon);
    r.Campo(m_nSubcampeon);
}

bool CCopaLibertadores::Guardar(CNXOutputStream& f)
{
    if (!m_bPreparada)
        return false;
    return IntentarRegistro(f, [&] { CamposRegistro(CEscrituraCompeticion(f)); });
}

bool CCopaLibertadores::Cargar(CNXInputStream& f)
{
    return IntentarRegistro(f, [&] { CamposRegistro(CLecturaCompeticion(f)); });
}

// ---- Update file ----

bool CCopaLibertadores::EscribirActualizacion()
{
    if (!::EscribirActualizacion(*this, kPrefijoCopasContinentales, m_nNumeroFichero))
        return false;
    return CrearRondas(true);
}

bool CCopaLibertadores::LeerActualizacion()
{
    // The prefix is shared with the European cups: a record with another tag is theirs, left on
    // disk, and this cup stays as its start-up made it. A damaged record stays on disk and leaves
    // the cup as it was (it is read first into a scratch cup).
    CLecturaEtiquetada lectura;
    lectura.fin = kFinEtiquetaLibertadores;
    lectura.sinRegistro = m_bPreparada != 0;
    lectura.preparar = [](CCompeticion& c) { static_cast<CCopaLibertadores&>(c).CrearRondas(false); };
    lectura.nuevaPrueba = []() -> CCompeticion* { return NuevaVacia<CCopaLibertadores>(); };
    return LeerActualizacionEtiquetada(*this, kEtiqueta, kPrefijoCopasContinentales, m_nNumeroFichero, lectura);
}
