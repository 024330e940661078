// The Italian third division: the groups' generated calendars, the promotion play-offs, the
// objectives, the groups' records and season change, and the grouped competition around them.
#include "competitions/italia/seriec1.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "competitions/entorno.h"
#include "competitions/fintemporada.h"
#include "competitions/idscompeticion.h"
#include "competitions/italia/calendariositalia.h"
#include "competitions/ligas.h"
#include "competitions/listacompeticiones.h"
#include "competitions/miembroscomunes.h"
#include "competitions/registrocampos.h"
#include "competitions/temporada.h"
#include "core/contexto.h"
#include "core/registroflujo.h"
#include "platform/lienzo/excepcion.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_it.h"

// Plays the third division as two independent groups inside one grouped competition. Each group
// generates its own calendar; when its table is final, the first club goes up directly and the
// next four play two-legged ties and a final for the second place. The outer class creates and
// owns the groups, hands them the clubs relegated from Serie B and collects their promoted clubs.
// At the season change each group packs its final order in the first pass and rebuilds its teams
// and calendar in the second. The promoted and incoming clubs must stay in place until then, with
// 0 meaning not yet known.
const uint16_t CSerieC1::kEquiposGrupoA[CGrupoSerieC1::kNumEquipos] = {
    214, 226, 233, 239, 242, 252, 253, 254, 256, 257, 263, 264, 278, 279, 280, 284, 287, 288};
const uint16_t CSerieC1::kEquiposGrupoB[CGrupoSerieC1::kNumEquipos] = {
    230, 232, 235, 245, 249, 268, 269, 270, 273, 274, 275, 290, 291, 292, 293, 294, 295, 296};

namespace {
constexpr CDescriptorCompeticion kDescriptorGrupoC1(8, 16, 36, 1, 0, 1);
// Number of draws for which the final's venue must meet every condition; ElegirSedeFinal gives up
// after twice as many, 20,000.
constexpr int kSerieC1IntentosSede = 10000;

// A name: its length (at most 255) in a byte, then its letters; read into a cleared buffer, put
// in place once whole.
template <class Paso>
void CamposNombreSerieC1(Paso r, char (&nombre)[256])
{
    if constexpr (Paso::kLee) {
        uint8_t n = 0;
        r.Campo(n);
        // Cleared and one byte longer than the longest name of 255 letters, so the text read
        // always ends in a zero.
        char leido[256] = {};
        for (uint8_t i = 0; i < n; ++i)
            r.Campo(leido[i]);
        std::memcpy(nombre, leido, sizeof nombre);
    } else {
        const size_t largo = std::strlen(nombre);
        const uint8_t n = static_cast<uint8_t>(largo > 255 ? 255 : largo);
        r.Campo(n);
        for (uint8_t i = 0; i < n; ++i)
            r.Campo(nombre[i]);
    }
}
}  // namespace

// ---- A group ----

CGrupoSerieC1::CGrupoSerieC1() : CSerieXBase(CSerieC1::kId)
{
    // With no name Iniciar stops after clearing, so a new group has no clubs or fixtures until
    // CSerieC1::Iniciar or Cargar fills it.
    Iniciar(nullptr, nullptr, 0, nullptr);
}

CGrupoSerieC1::~CGrupoSerieC1()
{
    PrepararTemporada(true);
}

CSerieXBase* CGrupoSerieC1::CrearVacia() const
{
    return NuevaVacia<CGrupoSerieC1>();
}

void CGrupoSerieC1::LimpiarPromocion()
{
    // Overwriting every tie with an empty match also returns EstadoPlayOff to 0, since it looks
    // for a home club in the first tie.
    for (CPartido& p : m_aPromocion)
        p.Copiar(CPartido());
    m_FechaIda.Clear();
    m_FechaVuelta.Clear();
    m_FechaFinal.Clear();
}

void CGrupoSerieC1::Iniciar(const char* nombre, const char* nombreCorto, uint16_t numeroFichero, const uint16_t* equipos)
{
    Reiniciar(numeroFichero);
    m_anAscendidos[0] = m_anAscendidos[1] = 0;
    m_anEntrantes[0] = m_anEntrantes[1] = 0;
    for (uint16_t& t : m_anCincoPrimeros)
        t = 0;
    if (!nombre)
        return;
    // snprintf cuts a name that is too long and still terminates it, which the saved record relies
    // on when it measures the length.
    std::snprintf(m_szNombre, sizeof m_szNombre, "%s", nombre);
    std::snprintf(m_szNombreCorto, sizeof m_szNombreCorto, "%s", nombreCorto ? nombreCorto : "");
    // The calendar is generated from the team list, so it is left out when the clubs cannot be
    // placed or there is no calendar to fill.
    if (!equipos || !PonerEquipos(kNumEquipos, equipos) || !CalendarioCreado())
        return;
    GenerarCalendario();
}

void CGrupoSerieC1::GenerarCalendario()
{
    // Each matchday is derived from the one before by moving clubs between slots. With six clubs a
    // to f, matchday 0 is a-b, c-d, e-f; matchday 1 is b-e, d-a, f-c; matchday 2 is b-d, a-f, e-c.
    // After five matchdays all 15 pairs have met once, and the second half repeats them with the
    // grounds exchanged.
    const int m = m_nPorJornada;
    const int mitad = m_nNumJornadas / 2;
    // The slot arithmetic needs exactly two clubs per match and a match array of full size; with
    // anything else the calendar is left untouched.
    if (m < 2 || m_aEquipos.GetNum() != 2 * m || m_aPartidos.GetNum() != m_nNumJornadas * m)
        return;
    auto L = [&](int j, int k) -> uint16_t& { return m_aPartidos[j * m + k].m_nLocal; };
    auto V = [&](int j, int k) -> uint16_t& { return m_aPartidos[j * m + k].m_nVisitante; };
    for (int k = 0; k < m; ++k) {
        m_aPartidos[k].Copiar(CPartido());
        L(0, k) = m_aEquipos[2 * k];
        V(0, k) = m_aEquipos[2 * k + 1];
    }
    for (int j = 1; j < mitad; ++j) {
        for (int k = 0; k < m; ++k)
            m_aPartidos[j * m + k].Copiar(CPartido());
        // Odd matchdays: every visitor of the previous day plays at home in the same slot, and the
        // previous home clubs move one slot on as visitors, the last one wrapping round to slot 0.
        if (j % 2 == 1) {
            for (int k = 0; k < m; ++k)
                L(j, k) = V(j - 1, k);
            V(j, 0) = L(j - 1, m - 1);
            for (int k = 1; k < m; ++k)
                V(j, k) = L(j - 1, k - 1);
        } else {
            // Even matchdays: the home club of slot 0 and the visitor of the last slot stay where
            // they are while the others move round them. These fixed ends keep pairs from
            // repeating.
            L(j, 0) = L(j - 1, 0);
            for (int k = 1; k <= m - 2; ++k)
                L(j, k) = V(j - 1, k);
            L(j, m - 1) = V(j - 1, 0);
            for (int k = 0; k <= m - 2; ++k)
                V(j, k) = L(j - 1, k + 1);
            V(j, m - 1) = V(j - 1, m - 1);
        }
    }
    // Two swaps even out the home matches of the first half.
    if (mitad > 16) {
        // The swaps come before the second half is copied, so the return matches are reversed as
        // well and each pair still meets once at each ground.
        std::swap(L(15, 0), V(15, 0));
        std::swap(L(16, m - 1), V(16, m - 1));
    }
    for (int j = 0; j < mitad; ++j)
        for (int k = 0; k < m; ++k) {
            // The ground follows the home club, so it is looked up only now that home and away are
            // final.
            m_aPartidos[j * m + k].m_nEstadio = Entorno::EstadioDeEquipo(L(j, k));
            CPartido& vuelta = m_aPartidos[(j + mitad) * m + k];
            vuelta.Copiar(CPartido());
            vuelta.m_nLocal = V(j, k);
            vuelta.m_nVisitante = L(j, k);
            vuelta.m_nEstadio = Entorno::EstadioDeEquipo(vuelta.m_nLocal);
        }
    for (int j = 0; j < m_nNumJornadas; ++j)
        for (int k = 0; k < m; ++k) {
            // Both halves use the same index into their own date table: with 17 matchdays a half,
            // matchday 20 reads entry 3 of the return table. Matchdays beyond the tables keep the
            // date they had.
            const int i = j < mitad ? j : j - mitad;
            if (i < kNumFechasSerieC1)
                m_aFechas[j * m + k] = j < mitad ? kIdaSerieC1[i] : kVueltaSerieC1[i];
        }
}

int CGrupoSerieC1::EstadoPlayOff() const
{
    // 0 before the ties are drawn, 1 while the two-legged ties are open, 2 once the finalists are
    // known, 3 after the final. The home club of a match, 0 when empty, shows whether it has been
    // set up.
    if (m_aPromocion[kIda1].m_nLocal == 0)
        return 0;
    if (m_aPromocion[kFinal].m_bJugado)
        return 3;
    return m_aPromocion[kFinal].m_nLocal ? 2 : 1;
}

bool CGrupoSerieC1::PromocionTerminada() const
{
    // Leaves out the incoming clubs because they depend on Serie B; TerminadaEn asks for them only
    // when that division is in the game.
    return m_anAscendidos[0] && m_anAscendidos[1] && m_anCincoPrimeros[0] && m_anCincoPrimeros[1] &&
           m_anCincoPrimeros[2] && m_anCincoPrimeros[3] && m_anCincoPrimeros[4];
}

bool CGrupoSerieC1::TemporadaTerminada()
{
    return PromocionTerminada() && m_anEntrantes[0] && m_anEntrantes[1];
}

uint16_t CGrupoSerieC1::GanadorDe(const CPartido& p)
{
    // Any result other than 1 gives the visitor, so ask only about a match that already has a
    // winner.
    return p.Ganador() == 1 ? p.m_nLocal : p.m_nVisitante;
}

void CGrupoSerieC1::FijarCincoPrimeros()
{
    // The five are stored together and only once, so later days cannot change them. Until the
    // table is final, each processed day tries again.
    if (m_anCincoPrimeros[0] && m_anCincoPrimeros[1] && m_anCincoPrimeros[2] && m_anCincoPrimeros[3] &&
        m_anCincoPrimeros[4])
        return;
    CListaIdsEquipo t;
    if (m_nNumEquipos < 5 || !TablaFinal(t))
        return;
    for (int i = 0; i < 5; ++i)
        m_anCincoPrimeros[i] = t[i];
}

void CGrupoSerieC1::ElegirSedeFinal()
{
    // Draws clubs of the group at random and takes the ground of the first that fits: not the
    // ground of either finalist, and with a usable capacity of at least kAforoFinal. Both
    // finalists must already be in the match.
    CPartido& f = m_aPromocion[kFinal];
    const uint16_t propioL = Entorno::EstadioDeEquipo(f.m_nLocal), propioV = Entorno::EstadioDeEquipo(f.m_nVisitante);
    const int n = GetNumEquiposTotal();
    // The tests hold for 10,000 draws; then the next draw with a ground is taken. A group none of
    // whose clubs has a ground would draw for ever: after as many draws again the home finalist's
    // ground is the venue.
    for (int intento = 0; n > 0 && intento < 2 * kSerieC1IntentosSede; ++intento) {
        const uint16_t t = GetEquipo(Entorno::Azar(n));
        const uint16_t estadio = t ? Entorno::EstadioDeEquipo(t) : 0;
        if (intento < kSerieC1IntentosSede &&
            (estadio == propioL || estadio == propioV || Entorno::AforoUtilEquipo(t) < kAforoFinal))
            continue;
        // A club without a ground gives 0, which must not become the venue, so the draw goes on.
        if (estadio) {
            f.m_nEstadio = estadio;
            return;
        }
    }
    f.m_nEstadio = propioL;
}

bool CGrupoSerieC1::JugarPromocion(const CNXDate& fecha, bool preparar)
{
    // Works through the play-off by date. The ties are drawn in a preparation pass once the table
    // is final; on each play-off day one pass prepares the matches and the other plays them. The
    // second promoted club closes the process.
    if (m_anAscendidos[0] && m_anAscendidos[1])
        return false;
    CListaIdsEquipo t;
    if (m_nNumEquipos < 5 || !TablaFinal(t))
        return false;
    // The direct promotion doubles as the mark that the ties are drawn. While it is 0 the playing
    // pass only clears the dates, so no match can fall on a leftover one.
    if (!m_anAscendidos[0]) {
        if (!preparar) {
            m_FechaIda.Clear();
            m_FechaVuelta.Clear();
            m_FechaFinal.Clear();
            return false;
        }
        m_anAscendidos[0] = t[0];
        auto emparejar = [&](int i, uint16_t local, uint16_t visitante) {
            CPartido& p = m_aPromocion[i];
            p.Copiar(CPartido());
            p.m_nLocal = local;
            p.m_nVisitante = visitante;
            p.m_nEstadio = Entorno::EstadioDeEquipo(local);
        };
        // Index 0 is the first place, so the fifth club meets the second and the fourth meets the
        // third. The lower placed club hosts the first leg and the better placed one has the
        // return at home.
        emparejar(kIda1, t[4], t[1]);
        emparejar(kVuelta1, t[1], t[4]);
        emparejar(kIda2, t[3], t[2]);
        emparejar(kVuelta2, t[2], t[3]);
        m_aPromocion[kFinal].Copiar(CPartido());
        // First legs on the first Tuesday at least two days on; then two days between the rounds.
        CNXDate ida = fecha;
        // From a Sunday, two days on is already Tuesday: first legs that day, returns on Thursday,
        // final on Saturday. From a Monday, two days on is Wednesday, so the first legs wait until
        // the Tuesday of the following week.
        ida.SumarDias(2);
        while (ida.DiaSemana() != 1)
            ida.SumarDias(1);
        m_FechaIda = ida;
        m_FechaVuelta = ida;
        m_FechaVuelta.SumarDias(2);
        m_FechaFinal = m_FechaVuelta;
        m_FechaFinal.SumarDias(2);
        return false;
    }
    bool jugado = false;
    auto jugar = [&](CPartido& p, uint32_t bits) {
        if (preparar) {
            // The bits are added with OR, so what other matches of the day have already set is
            // kept.
            CContextoJuego::m_nCambiosDia |= bits;
            p.CalcularTaquilla(50, -1, -1, -1);
        }
        p.Jugar(true, preparar, 3);
        jugado = true;
    };
    if (m_FechaIda == fecha) {
        jugar(m_aPromocion[kIda1], 0x100D);
        jugar(m_aPromocion[kIda2], 0x100D);
    }
    if (m_FechaVuelta == fecha) {
        // The first leg is found at index i - 1, so each return leg must stay stored directly
        // after its first leg.
        for (int i : {kVuelta1, kVuelta2}) {
            CPartido& vuelta = m_aPromocion[i];
            if (preparar) {
                PrepararVuelta(vuelta, m_aPromocion[i - 1]);
            }
            jugar(vuelta, 0x100E);
        }
        // The finalists are known only after the returns have been played, so the final is set up
        // in the playing pass. The winner of the tie between fifth and second becomes the home
        // side.
        if (!preparar) {
            CPartido& f = m_aPromocion[kFinal];
            f.Copiar(CPartido());
            f.m_nLocal = GanadorDe(m_aPromocion[kVuelta1]);
            f.m_nVisitante = GanadorDe(m_aPromocion[kVuelta2]);
            ElegirSedeFinal();
        }
    }
    if (m_FechaFinal == fecha && m_aPromocion[kFinal].m_nLocal) {
        CPartido& f = m_aPromocion[kFinal];
        if (preparar) {
            // A single match has to give a winner, so extra time and penalties are switched on
            // before it is prepared.
            f.m_bProrroga = 1;
            f.m_bPenaltis = 1;
        }
        jugar(f, 0x200C);
        // Only the playing pass has a result; setting the second promoted club makes every later
        // call return at once.
        if (!preparar)
            m_anAscendidos[1] = GanadorDe(f);
    }
    return jugado;
}

bool CGrupoSerieC1::ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar)
{
    // The league matches go first, so on the last matchday the table that FijarCincoPrimeros reads
    // already holds their results. The play-off call stands on its own line because || would skip
    // it whenever the base returned true.
    const bool base = CSerieXBase::ProcesarFecha(fecha, bSoloPreparar);
    const bool promocion = JugarPromocion(fecha, bSoloPreparar);
    FijarCincoPrimeros();
    return base || promocion;
}

CPartido* CGrupoSerieC1::PartidoPromocion(const CNXDate& fecha, uint32_t equipo)
{
    // Club 0 would match the empty places of a match that is not set up. A first tie without a
    // home club means that no ties are drawn.
    if (equipo == 0 || m_aPromocion[kIda1].m_nLocal == 0)
        return nullptr;
    auto juega = [&](const CPartido& p) { return p.m_nLocal == equipo || p.m_nVisitante == equipo; };
    if (m_FechaIda == fecha || m_FechaVuelta == fecha) {
        // Both legs have the same two clubs, so testing the first leg is enough; adding 1 then
        // gives the return leg stored after it.
        const int d = m_FechaIda == fecha ? 0 : 1;
        if (juega(m_aPromocion[kIda1]))
            return &m_aPromocion[kIda1 + d];
        if (juega(m_aPromocion[kIda2]))
            return &m_aPromocion[kIda2 + d];
    }
    if (m_FechaFinal == fecha && m_aPromocion[kFinal].m_nLocal && juega(m_aPromocion[kFinal]))
        return &m_aPromocion[kFinal];
    return nullptr;
}

char* CGrupoSerieC1::DescribirFecha(int32_t n, const CNXDate& fecha, char* buffer, int tam)
{
    // An empty date is ruled out first because, before the ties are drawn, the play-off dates are
    // empty too.
    const bool playOff = fecha.GetYear() != 0 && (m_FechaIda == fecha || m_FechaVuelta == fecha || m_FechaFinal == fecha);
    if (playOff)
        return MiembrosComunes::CopiarTexto(tx_comp::TX_PLAYOFFS, buffer, tam);
    return CSerieXBase::DescribirFecha(n, fecha, buffer, tam);
}

bool CGrupoSerieC1::BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam)
{
    // The play-off is tried before the league. If its text cannot be written, the match is
    // withheld as well, so the caller never gets a match without its description, and the league
    // is not searched.
    if (CPartido* p = PartidoPromocion(fecha, equipo)) {
        const bool escrito = DescribirFecha(0, fecha, texto, tam) != nullptr;
        pPartido = escrito ? p : nullptr;
        return escrito;
    }
    return CSerieXBase::BuscarPartido(pPartido, fecha, equipo, texto, tam);
}

bool CGrupoSerieC1::TienePartido(const CNXDate& fecha, uint32_t equipo)
{
    return PartidoPromocion(fecha, equipo) != nullptr || CSerieXBase::TienePartido(fecha, equipo);
}

bool CGrupoSerieC1::AlgunoTienePartido(const CNXDate& fecha, const CEquiposConsulta& equipos)
{
    return equipos.Alguno([&](uint16_t t) { return PartidoPromocion(fecha, t) != nullptr; }) ||
           CSerieXBase::AlgunoTienePartido(fecha, equipos);
}

int CGrupoSerieC1::GetLimiteExtranjerosPlantilla()
{
    return 0;
}

const char* CGrupoSerieC1::GetTextoLimitePlantilla()
{
    return tx_comp_it::TEXTO_ERROR_EXTRANJERO_S_C1;
}

// ---- Objectives ----

int CGrupoSerieC1::GetNivelObjetivo(uint32_t equipo)
{
    return NivelPorPuesto(GetPosicion(equipo), 7, {3, 13});
}

bool CGrupoSerieC1::ObjetivoCumplido(uint32_t equipo)
{
    // Levels 7 to 9 belong to this division and places count from 0. Level 7 asks for the first
    // four during the season but for actual promotion at its end: a second-placed club that loses
    // the play-off fails, while a fifth-placed one that wins it passes. Level 9 is met at any
    // place.
    const int nivel = NivelDeEquipo(equipo);
    if (!EsParticipante(equipo) || nivel < 7 || nivel > 9)
        return false;
    const int p = GetPosicion(equipo);
    const bool sube = EnLista(static_cast<uint16_t>(equipo), m_anAscendidos, 2);
    const bool fin = TemporadaTerminada();
    switch (nivel) {
    case 7: return fin ? sube : (p >= 0 && p < 4);
    case 8: return (p >= 0 && p < 14) || (fin && sube);
    default: return true;
    }
}

bool CGrupoSerieC1::ObjetivoAceptable(uint32_t equipo)
{
    // The looser test: level 7 is satisfied with the first eight, and level 8 with any of the 18
    // places of a group.
    const int nivel = NivelDeEquipo(equipo);
    if (!EsParticipante(equipo) || nivel < 7 || nivel > 9)
        return false;
    const int p = GetPosicion(equipo);
    const bool sube = EnLista(static_cast<uint16_t>(equipo), m_anAscendidos, 2);
    switch (nivel) {
    case 7: return (p >= 0 && p < 8) || (TemporadaTerminada() && sube);
    case 8: return p >= 0 && p < 18;
    default: return true;
    }
}

int CGrupoSerieC1::GetNivelPorPorcentaje(int p)
{
    // For example, 54 gives level 7, 53 and 52 give level 8, and 51 gives level 9.
    return p >= 54 ? 7 : (p >= 52 ? 8 : 9);
}

const char* CGrupoSerieC1::GetTextoNivelObjetivo(int nivel)
{
    return TextoObjetivoInferior(nivel, 7);
}

const char* CGrupoSerieC1::GetTextoNivel(int nivel)
{
    return TextoPosicion(nivel, 17);
}

void CGrupoSerieC1::AnadirEstado(char* texto, int32_t n1, int32_t n2)
{
    // From the draw of the ties until the season change clears them, the play-off mark takes the
    // place of the base state text.
    if (EstadoPlayOff() == 0) {
        CSerieXBase::AnadirEstado(texto, n1, n2);
        return;
    }
    if (!texto)
        return;
    const size_t largo = std::strlen(texto);
    static constexpr char kPromocionC1[] = " PROMOCION";
    // The suffix needs 11 bytes with its terminator, so it is added up to a length of 245 and
    // otherwise left out whole.
    if (largo + sizeof kPromocionC1 <= 256)
        std::memcpy(texto + largo, kPromocionC1, sizeof kPromocionC1);
}

bool CGrupoSerieC1::EsLiga(int)
{
    return true;
}

// ---- Names ----

const CDescriptorCompeticion& CGrupoSerieC1::GetDescriptor() const
{
    return kDescriptorGrupoC1;
}

char* CGrupoSerieC1::GetNombre(char* buffer, int tam)
{
    return MiembrosComunes::CopiarTexto(m_szNombre, buffer, tam);
}

const char* CGrupoSerieC1::GetTextoNombre()
{
    return m_szNombre;
}

char* CGrupoSerieC1::GetNombreCorto(char* buffer, int tam)
{
    return MiembrosComunes::CopiarTexto(m_szNombreCorto, buffer, tam);
}

const char* CGrupoSerieC1::GetTextoNombreCorto()
{
    return m_szNombreCorto;
}

// ---- Saved record ----

template <class Paso>
void CGrupoSerieC1::CamposRegistro(Paso r)
{
    // One list serves both saving and loading, so its order is the layout of the record: label,
    // base part, names, clubs, then matches and dates.
    r.Etiqueta(kEtiqueta, 8);
    // The base part. Read, it sizes the season data from its own team count (a group created empty
    // has none to prepare beforehand).
    bool bien = false;
    if constexpr (Paso::kLee)
        bien = CSerieXBase::Cargar(r.Flujo());
    else
        bien = CSerieXBase::Guardar(r.Flujo());
    if (!bien)
        throw 1;
    CamposNombreSerieC1(r, m_szNombre);
    CamposNombreSerieC1(r, m_szNombreCorto);
    r.Campo(m_anAscendidos);
    r.Campo(m_anEntrantes);
    r.Campo(m_anCincoPrimeros);
    for (CPartido& p : m_aPromocion)
        r.Partido(p);
    r.Fecha(m_FechaIda);
    r.Fecha(m_FechaVuelta);
    r.Fecha(m_FechaFinal);
}

bool CGrupoSerieC1::Guardar(CNXOutputStream& f)
{
    return IntentarRegistro(f, [&] { CamposRegistro(CEscrituraCompeticion(f)); });
}

bool CGrupoSerieC1::Cargar(CNXInputStream& f)
{
    return IntentarRegistro(f, [&] { CamposRegistro(CLecturaCompeticion(f)); });
}

// ---- Season change ----

bool CGrupoSerieC1::CambioTemporada(int32_t, bool bPrimeraPasada, void** ppTraspaso)
{
    // The caller keeps the slot between the passes. The first pass stores a copy of the final
    // order and the promoted clubs there; the second builds next season from that copy and from
    // the incoming clubs still held in the group.
    if (!ppTraspaso)
        return false;
    if (bPrimeraPasada) {
        // A record left by an earlier first pass is freed here, since the slot is about to be
        // overwritten.
        delete static_cast<CIntercambioGrupo*>(*ppTraspaso);
        *ppTraspaso = nullptr;
        auto r = std::make_unique<CIntercambioGrupo>();
        GetOrdenJornada(r->m_aEquipos, m_nNumJornadas - 1);
        r->m_anAscendidos[0] = m_anAscendidos[0];
        r->m_anAscendidos[1] = m_anAscendidos[1];
        *ppTraspaso = r.release();
        return true;
    }
    auto* r = static_cast<CIntercambioGrupo*>(*ppTraspaso);
    if (!r)
        return false;
    CListaIdsEquipo lista = r->m_aEquipos;
    const int n = lista.GetNum();
    if (n < 2)
        return false;
    // The promoted clubs leave: their places move to the front, the others keep the final order.
    for (uint16_t& t : lista)
        if (t && (t == r->m_anAscendidos[0] || t == r->m_anAscendidos[1]))
            t = 0;
    // Take a final order A B C D E with A and D promoted: the list becomes 0 0 B C E, then A D B C
    // E. With incoming clubs X and Y it ends as Y X B C E. If no incoming clubs are set, A and D
    // stay in the two front places.
    FinTemporada::VaciosAlPrincipio(lista, 2);
    lista[0] = r->m_anAscendidos[0];
    lista[1] = r->m_anAscendidos[1];
    // The incoming clubs take their places: incoming 2 first, then incoming 1.
    for (int i = 0; i < 2; ++i) {
        const uint16_t sube = r->m_anAscendidos[i], entra = m_anEntrantes[1 - i];
        if (!sube || !m_anEntrantes[i])
            continue;
        for (uint16_t& t : lista)
            if (t == sube)
                t = entra;
    }
    // The present names are taken before PonerEquipos replaces them, because the calendar is
    // redistributed from the old clubs to the new ones.
    CListaIdsEquipo anteriores;
    NombresActuales(anteriores);
    // Checked before anything is cleared, so a refused list leaves the season as it was and the
    // record still in its slot.
    if (!CalendarioRepartible(lista, anteriores))
        return false;
    // The incoming clubs are already in the list by now, so clearing them loses nothing; left in
    // place, they would pass for next season's.
    m_anAscendidos[0] = m_anAscendidos[1] = 0;
    m_anEntrantes[0] = m_anEntrantes[1] = 0;
    for (uint16_t& t : m_anCincoPrimeros)
        t = 0;
    LimpiarPromocion();
    m_bCalendario = false;
    if (!PonerEquipos(lista.GetNum(), lista.GetDatos()) || !RepartirCalendario(lista, anteriores))
        return false;
    const int m = m_nPorJornada, mitad = m_nNumJornadas / 2;
    for (int j = 0; j < m_nNumJornadas; ++j) {
        const int i = j < mitad ? j : j - mitad;
        if (i >= kNumFechasSerieC1)
            continue;
        // The tables hold the dates of one season, so each is converted to the new season before
        // it is given to all matches of the matchday.
        const CNXDate fecha = FechaDeTemporada(j < mitad ? kIdaSerieC1[i] : kVueltaSerieC1[i]);
        for (int k = 0; k < m; ++k)
            m_aFechas[j * m + k] = fecha;
    }
    // Freed and emptied only on success; a record left in the competition's own result list is
    // freed by CrearGrupos or the destructor.
    delete r;
    *ppTraspaso = nullptr;
    return true;
}

// ---- The grouped competition ----

CSerieC1::CSerieC1() : CCompeticionGrupos(kId)
{
    Iniciar(0);
}

CSerieC1::~CSerieC1()
{
    for (int i = 0; i < m_aResultados.GetNum(); ++i) {
        delete static_cast<CGrupoSerieC1::CIntercambioGrupo*>(m_aResultados[i]);
        m_aResultados[i] = nullptr;
    }
    CrearGrupos(true);
}

bool CSerieC1::CrearGrupos(bool liberar)
{
    for (int i = 0; i < m_aResultados.GetNum(); ++i) {
        // The list holds untyped pointers, so the cast is needed for the record's destructor to
        // run.
        delete static_cast<CGrupoSerieC1::CIntercambioGrupo*>(m_aResultados[i]);
        m_aResultados[i] = nullptr;
    }
    // The old groups go in either case; with liberar set no new ones follow. Pointers to a group
    // taken earlier are not valid after this call.
    BorrarMiembros();
    if (liberar)
        return true;
    for (int g = 0; g < 2; ++g) {
        auto* grupo = NuevoObjeto<CGrupoSerieC1>();
        AnadirMiembro(grupo);
    }
    return true;
}

void CSerieC1::Iniciar(uint16_t numeroFichero)
{
    // The groups are built afresh, so nothing from an earlier season remains in them. Index 0 is
    // group A and index 1 group B, an order that Serie B's season change also relies on.
    CrearGrupos(false);
    if (CGrupoSerieC1* a = Grupo(0))
        a->Iniciar(tx_comp::TX_SERIEC1A_NAME, tx_comp_it::SERIEC1A_SHORTNAME, numeroFichero, kEquiposGrupoA);
    if (CGrupoSerieC1* b = Grupo(1))
        b->Iniciar(tx_comp::TX_SERIEC1B_NAME, tx_comp_it::SERIEC1B_SHORTNAME, numeroFichero, kEquiposGrupoB);
}

uint16_t CSerieC1::GetAscendidoGrupo(int g, int i) const
{
    const CGrupoSerieC1* grupo = Grupo(g);
    // Gives 0 for a missing group, the same value as for a promotion not yet decided.
    return grupo ? grupo->GetAscendido(i) : 0;
}

const CDescriptorCompeticion& CSerieC1::GetDescriptor() const
{
    return DescriptorDeLiga(kId, CCompeticion::GetDescriptor());
}

bool CSerieC1::Guardar(CNXOutputStream& f)
{
    return IntentarRegistro(f, [&] {
        if (!CCompeticionGrupos::Guardar(f))
            throw 1;
    });
}

bool CSerieC1::Cargar(CNXInputStream& f)
{
    // A group that fails sets the stream back to where the first group's record began.
    return IntentarRegistro(f, [&] {
        if (!CCompeticionGrupos::Cargar(f))
            throw 1;
    });
}

uint16_t CSerieC1::SetNumeroFichero(uint16_t)
{
    // The groups keep the number they were started with.
    return 0;
}

void CSerieC1::GetAscendidos(CListaIdsEquipo& lista)
{
    // Undecided places are skipped, so the list holds from none to four clubs, group A's before
    // group B's.
    lista.RemoveAll();
    for (int g = 0; g < 2; ++g)
        for (int i = 0; i < 2; ++i)
            if (const uint16_t t = GetAscendidoGrupo(g, i))
                lista.Anadir(t);
}

uint16_t CSerieC1::GetCampeon()
{
    // The two groups have separate tables, so there is no single champion to name; 0 stands for
    // none.
    return 0;
}

uint16_t CSerieC1::GetSubcampeon()
{
    return 0;
}

bool CSerieC1::PrepararFecha(const CNXDate& fecha)
{
    // On a Monday or a Thursday once Serie B's season is over, its relegated clubs are known here:
    // the first two join group A, the other two group B.
    const int dia = fecha.DiaSemana();
    CListaCompeticiones* lista = Entorno::Competiciones();
    auto* serieB = dynamic_cast<CSerieXBase*>(lista ? lista->Buscar(IdComp::kSerieB) : nullptr);
    // Serie B's relegated places are complete only when its season is over; earlier they could
    // still be 0. Later Mondays and Thursdays simply pass them on again.
    if ((dia == 0 || dia == 3) && serieB && serieB->TemporadaTerminada()) {
        uint16_t bajan[4];
        serieB->GetDescendidosSerie(bajan);
        if (CGrupoSerieC1* a = Grupo(0))
            a->SetEntrantes(bajan[0], bajan[1]);
        if (CGrupoSerieC1* b = Grupo(1))
            b->SetEntrantes(bajan[2], bajan[3]);
    }
    // The day's preparation comes after the incoming clubs are set, so the groups already have
    // them when they are processed.
    return ProcesarFecha(fecha, true);
}

bool CSerieC1::TerminadaEn(const CNXDate& fecha)
{
    CListaCompeticiones* lista = Entorno::Competiciones();
    // Incoming clubs can come only from Serie B, so without it the groups are not kept waiting for
    // them.
    const bool conSerieB = lista && lista->Buscar(IdComp::kSerieB) != nullptr;
    for (int g = 0; g < GetNumMiembros(); ++g) {
        CGrupoSerieC1* grupo = Grupo(g);
        // One unfinished group is enough to keep the whole competition open; the base class is
        // asked only when both are done.
        if (!grupo || !grupo->PromocionTerminada())
            return false;
        if (conSerieB && !(grupo->GetEntrante(0) && grupo->GetEntrante(1)))
            return false;
    }
    return CCompeticion::TerminadaEn(fecha);
}
