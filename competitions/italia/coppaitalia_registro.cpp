// The Italian national cup's answers to the screens and the season loop (names, dates, captions,
// entrants, levels, statistics, pictures), its saved record, update file and season change.
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

#include "competitions/actualizacion.h"
#include "competitions/cuentasliga.h"
#include "competitions/entorno.h"
#include "competitions/esquemacolores.h"
#include "competitions/idscompeticion.h"
#include "competitions/italia/coppaitalia.h"
#include "competitions/italia/seriec1.h"
#include "competitions/italia/seriexbase.h"
#include "competitions/listacompeticiones.h"
#include "competitions/miembroscomunes.h"
#include "competitions/registrocampos.h"
#include "competitions/registrolistas.h"
#include "core/contexto.h"
#include "core/jugador.h"
#include "core/registroflujo.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/lectorbinario.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_it.h"

namespace {
// Answers the screens and the season loop from lists indexed by round: the entrants, the two legs
// and their dates. A date query finds the leg through PiernaDeLaFecha, then falls back on the
// entrant lists for ties without teams, and finally needs a caption from DescribirFecha to answer
// yes. Saving and loading walk the same field lists in two halves, because the round lists must be
// created at their sizes between the halves. The season change ranks the league divisions' last
// matchday and hands the new entrants to Empezar.
constexpr CDescriptorCompeticion kDescriptorCoppa(8, 16, 36, 0, 1, 0);
constexpr int kCoppaMaxLista = 4096;  // a stored catalogue or draw table longer than this is refused
}  // namespace

// ---- Names, pictures, colours ----

const CDescriptorCompeticion& CCoppaItalia::GetDescriptor() const
{
    return kDescriptorCoppa;
}

CEsquemaColores& CCoppaItalia::GetEsquemaColores(CEsquemaColores& esquema)
{
    esquema = EsquemasColores::Copa();
    return esquema;
}

// ---- Entrants and levels ----

int CCoppaItalia::GetNumEquipos()
{
    // The 32 group clubs plus the eight seeds of round 1 and the eight of round 2, 48 in all.
    return kTamEntrantes[0] + 16;
}

uint16_t CCoppaItalia::GetEquipo(int indice)
{
    const int n = GetNumEquipos();
    // An index out of range is clamped, not refused: -1 gives the first group club and 60 gives
    // index 47, the last seed.
    const int i = indice < 0 ? 0 : (indice >= n ? n - 1 : indice);
    if (i < kTamEntrantes[0])
        return i < m_aEntrantes[0].GetNum() ? m_aEntrantes[0][i] : 0;
    const int s = i - kTamEntrantes[0];
    const CListaIdsEquipo& l = m_aEntrantes[s < 8 ? 1 : 2];
    // Entries 2i and 2i+1 of a round's list form tie i, and the seeds sit at the even ones, so
    // each heads its own tie. Index 33 gives s = 1, entry 2 of round 1; index 41 gives s = 9,
    // entry 2 of round 2.
    const int k = 2 * (s % 8);
    return k < l.GetNum() ? l[k] : 0;
}

bool CCoppaItalia::EsParticipante(uint32_t equipo)
{
    // Zero marks an empty entry, so it must not be looked up. A number above 16 bits would wrap in
    // the cast below and match another club: 65737 would become 201.
    if (equipo == 0 || equipo > 0xFFFF)
        return false;
    // Three lists are enough, since the last seeds enter in round 2 and later rounds bring in no
    // new club.
    for (int r = 0; r < 3; ++r)
        if (m_aEntrantes[r].Buscar(static_cast<uint16_t>(equipo)) >= 0)
            return true;
    return false;
}

int CCoppaItalia::GetPuestoActual(uint32_t equipo)
{
    if (!EsParticipante(equipo))
        return -1;
    // Tested before the lists, because the champion also stands in the final's list and would come
    // out as 1 there.
    if (m_nFase == kFaseTerminada && equipo == m_nCampeon)
        return 0;
    // The latest round to look in. The phase without groups is 7 and has to be singled out before
    // the clamp, which would turn it into the final; the finished phase, 6, does become round 5.
    const int n = m_nFase == kFaseSinGrupos ? 1 : (m_nFase >= 5 ? 5 : m_nFase);
    // Searching downwards finds the furthest round the club has reached. The level falls as the
    // club advances: 6 for the groups, 3 for round 3, 1 for the final, with 0 kept for the
    // champion.
    for (int r = n; r >= 0; --r)
        if (m_aEntrantes[r].Buscar(static_cast<uint16_t>(equipo)) >= 0)
            return 6 - r;
    // A seed that has not entered yet: the level of the round it enters in.
    for (int r = n + 1; r < kNumRondas; ++r)
        if (m_aEntrantes[r].Buscar(static_cast<uint16_t>(equipo)) >= 0)
            return 6 - r;
    return 0;
}

const char* CCoppaItalia::GetTextoNivel(int nivel)
{
    // Turns the level back into the round's index in the text table: level 6 gives entry 0, the
    // groups, and level 0 gives entry 6. Levels outside 0 to 6 take the nearest end.
    const int i = 6 - (nivel < 0 ? 0 : (nivel > 6 ? 6 : nivel));
    return tx_comp_it::ppcNomObjCITALIA[i];
}

int CCoppaItalia::GetRondasSuperadas(uint32_t equipo)
{
    if (!EsParticipante(equipo))
        return -1;
    int n = 0;
    // Counts the lists from round 2 on that hold the club. A club last listed in round 3 that came
    // through round 1 gets 2; one seeded straight into round 2 has 1 from the start.
    for (int r = 2; r < kNumRondas; ++r)
        if (m_aEntrantes[r].Buscar(static_cast<uint16_t>(equipo)) >= 0)
            ++n;
    return n;
}

// ---- Statistics ----

int CCoppaItalia::Estadistica(uint32_t equipo, int tipo)
{
    if (!EsParticipante(equipo))
        return 0;
    int n = 0;
    auto contar = [&](const CPartido& p) {
        // Unplayed matches are left out, so their initial score cannot count as a draw.
        if (!p.m_bJugado || !JuegaPartidoLiga(p, equipo))
            return;
        n += MiembrosComunes::FiguraPartido(p, p.m_nLocal == equipo, tipo);
    };
    for (const CPartido& p : m_aIda[0])
        contar(p);
    for (int r = 1; r < kNumRondas; ++r) {
        // Legs are expected in pairs. A round with unequal leg lists makes the whole answer 0,
        // dropping what was summed before it.
        if (m_aIda[r].GetNum() != m_aVuelta[r].GetNum())
            return 0;
        for (const CPartido& p : m_aIda[r])
            contar(p);
        for (const CPartido& p : m_aVuelta[r])
            contar(p);
    }
    return n;
}

// ---- Per-player hooks and status ----

void CCoppaItalia::AlAmonestar(CJugador* pJugador) { MiembrosComunes::AnotarAmonestacion(pJugador, IdEnJuego()); }
void CCoppaItalia::AlExpulsar(CJugador* pJugador) { MiembrosComunes::AnotarExpulsion(pJugador, IdEnJuego()); }
void CCoppaItalia::AlLesionar(CJugador* pJugador) { MiembrosComunes::AnotarLesion(pJugador, IdEnJuego()); }

void CCoppaItalia::AlAmonestacionesPartido(CJugador*, int, int32_t)
{
    // The cup keeps no booking count of its own.
}

void CCoppaItalia::AnadirEstado(char* texto, int32_t, int32_t)
{
    if (!texto)
        return;
    // Two cases share this branch: the group stage, reported whatever the round state is, and a
    // later phase with no round state, which adds nothing to the text.
    if (m_nFase == 0 || m_nEstadoFase == 0) {
        if (m_nFase != 0)
            return;
        AnadirValorTexto(texto, "LIGUILLA", 1);
        AnadirValorTexto(texto, "JORNADA", m_nEstadoJornada);
    } else if (m_nEstadoFase == 1 || m_nEstadoFase == 2) {
        AnadirValorTexto(texto, "RONDA", m_nEstadoFase);
    }
}

// ---- Dates and captions ----

int CCoppaItalia::GetNumFechas()
{
    // Three group matchdays plus the dates of both legs. With a date per tie the rounds have 8, 8,
    // 4, 2 and 1 ties, which makes 3 + 2 * 23 = 49.
    int n = 3;
    for (int r = 1; r < kNumRondas; ++r)
        n += m_aFechasIda[r].GetNum() + m_aFechasVuelta[r].GetNum();
    return n;
}

const CNXDate* CCoppaItalia::GetFecha(int indice)
{
    if (indice < 0)
        return nullptr;
    if (indice < 3)
        return &m_aFechasGrupo[indice];
    int k = indice - 3;
    for (int r = 1; r < kNumRondas; ++r) {
        const int n = m_aFechasIda[r].GetNum();
        // The two legs of a tie are neighbours in this numbering: index 3 is the first leg of
        // round 1's tie 0, 4 its second leg, 5 the first leg of tie 1. With eight ties, round 1
        // uses up 16 indices and index 19 opens round 2. The dates are therefore not in calendar
        // order.
        if (k < 2 * n && m_aFechasVuelta[r].GetNum() == n)
            return k % 2 == 0 ? &m_aFechasIda[r][k / 2] : &m_aFechasVuelta[r][k / 2];
        k -= 2 * n;
    }
    return nullptr;
}

CNXDate& CCoppaItalia::GetPrimeraFecha(CNXDate& fecha)
{
    fecha = m_aFechasGrupo[0];
    return fecha;
}

CNXDate& CCoppaItalia::GetUltimaFecha(CNXDate& fecha)
{
    // The caller's date is cleared first, so a cup with neither a final nor a play-off gives an
    // empty date instead of an old one.
    fecha.Clear();
    if (m_aFechasVuelta[5].GetNum() > 0)
        fecha = m_aFechasVuelta[5][0];
    // The stored play-off date counts only while the match itself exists.
    if (m_pDesempate && fecha < m_FechaDesempate)
        fecha = m_FechaDesempate;
    return fecha;
}

char* CCoppaItalia::DescribirFecha(int32_t, const CNXDate& fecha, char* buffer, int tam)
{
    // An empty date is refused, as it would equal list dates that are still unset. The null answer
    // matters to BuscarPartido and AlgunoTienePartido, which take it as no match.
    if (!buffer || tam <= 0 || fecha.GetYear() == 0)
        return nullptr;
    for (const CNXDate& d : m_aFechasGrupo)
        if (d == fecha)
            return MiembrosComunes::CopiarTexto(tx_comp_it::ppcNomFaseCITALIA[0], buffer, tam);
    for (int r = 1; r < kNumRondas; ++r)
        for (int pierna = 0; pierna < 2; ++pierna)
            for (const CNXDate& d : pierna == 0 ? m_aFechasIda[r] : m_aFechasVuelta[r])
                if (d == fecha) {
                    char texto[512];
                    const int n = std::snprintf(texto, sizeof texto, "%s - %s", tx_comp_it::ppcNomFaseCITALIA[r],
                                                pierna == 0 ? tx_MIXED::TX_IDA : tx_MIXED::TX_VUELTA);
                    // snprintf returns the length the full text would need, so a caption that does
                    // not fit is refused instead of being cut.
                    if (n < 0 || n >= static_cast<int>(sizeof texto))
                        return nullptr;
                    return MiembrosComunes::CopiarTexto(texto, buffer, tam);
                }
    if (m_pDesempate && m_FechaDesempate == fecha)
        return MiembrosComunes::CopiarTexto(tx_comp::TX_DESEMPATE, buffer, tam);
    return nullptr;
}

bool CCoppaItalia::BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam)
{
    // Cleared before the checks, so that a false answer leaves the caller with a null match.
    pPartido = nullptr;
    if (equipo == 0 || fecha.GetYear() == 0)
        return false;
    CPartido* hallado = nullptr;
    // Kept apart from the match pointer, because a club listed in a tie whose teams are not placed
    // yet gives true with a null match. Callers have to test the pointer before using it.
    bool hay = false;
    // A group match of that matchday.
    for (int k = 0; k < 3 && !hay; ++k)
        if (m_aFechasGrupo[k] == fecha && m_nFase != kFaseSinGrupos)
            for (int g = 0; g < kNumGrupos && !hay; ++g)
                for (int j = 2 * k; j <= 2 * k + 1; ++j) {
                    // A group owns six consecutive matches, two per matchday. Group 3 on matchday
                    // 1 reads entries 18 + 2 and 18 + 3.
                    CPartido& p = m_aIda[0][6 * g + j];
                    if (JuegaPartidoLiga(p, equipo)) {
                        hallado = &p;
                        hay = true;
                        break;
                    }
                }
    // A leg on its date, or a tie whose clubs are listed but not yet placed in its matches.
    for (int r = 1; r < kNumRondas && !hay; ++r)
        for (int i = 0; i < m_aIda[r].GetNum() && i < m_aVuelta[r].GetNum() && !hay; ++i) {
            CPartido* p = PiernaDeLaFecha(r, i, fecha);
            if (p && JuegaPartidoLiga(*p, equipo)) {
                hallado = p;
                hay = true;
            } else if (p) {
                hay = ListaSinColocar(r, i, *p, [&](uint16_t t) { return t == equipo; });
            }
        }
    if (!hay && m_pDesempate && m_FechaDesempate == fecha && JuegaPartidoLiga(*m_pDesempate, equipo)) {
        hallado = m_pDesempate;
        hay = true;
    }
    if (!hay)
        return false;
    // The caption is part of the answer: with no buffer or a size of zero the result is false even
    // when the match was found.
    if (!DescribirFecha(0, fecha, texto, tam))
        return false;
    pPartido = hallado;
    return true;
}

CPartido* CCoppaItalia::PiernaDeLaFecha(int r, int i, const CNXDate& fecha)
{
    // Only the date lists are checked here. The match lists are indexed with the same i, so
    // callers must keep it below the length of both.
    if (i < m_aFechasIda[r].GetNum() && m_aFechasIda[r][i] == fecha)
        return &m_aIda[r][i];
    if (i < m_aFechasVuelta[r].GetNum() && m_aFechasVuelta[r][i] == fecha)
        return &m_aVuelta[r][i];
    return nullptr;
}

bool CCoppaItalia::TienePartido(const CNXDate& fecha, uint32_t equipo)
{
    // The text is thrown away, but BuscarPartido answers false without a buffer to write it in.
    char texto[512];
    CPartido* p = nullptr;
    return BuscarPartido(p, fecha, equipo, texto, sizeof texto);
}

bool CCoppaItalia::AlgunoTienePartido(const CNXDate& fecha, const CEquiposConsulta& equipos)
{
    if (fecha.GetYear() == 0)
        return false;
    // Empty team slots hold 0 and must not be asked about, or an unplaced match could count for a
    // set that contains 0.
    auto pregunta = [&](uint32_t t) { return t != 0 && equipos.Contiene(t); };
    auto juega = [&](const CPartido& p) { return pregunta(p.m_nLocal) || pregunta(p.m_nVisitante); };
    bool hay = false;
    for (int k = 0; k < 3 && !hay; ++k)
        if (m_aFechasGrupo[k] == fecha && m_nFase != kFaseSinGrupos)
            for (int g = 0; g < kNumGrupos && !hay; ++g)
                for (int j = 2 * k; j <= 2 * k + 1 && !hay; ++j)
                    hay = juega(m_aIda[0][6 * g + j]);
    for (int r = 1; r < kNumRondas && !hay; ++r)
        for (int i = 0; i < m_aIda[r].GetNum() && i < m_aVuelta[r].GetNum() && !hay; ++i) {
            const CPartido* p = PiernaDeLaFecha(r, i, fecha);
            // The same rule as in BuscarPartido, asked for the whole set of clubs at once; a
            // change to either has to be made in both.
            hay = p && (juega(*p) || ListaSinColocar(r, i, *p, pregunta));
        }
    if (!hay)
        hay = m_pDesempate && m_FechaDesempate == fecha && juega(*m_pDesempate);
    // The date's text does not depend on the club: a date without one answers no for everyone.
    char texto[512];
    return hay && DescribirFecha(0, fecha, texto, sizeof texto);
}

// ---- Saved record ----

template <class Paso, class Copa>
void CCoppaItalia::CamposCatalogo(Paso r, Copa& c)
{
    // The order of these calls is the record's layout, with the loose pair between the first
    // catalogue and the other four. The writer passes a const cup and the reader a mutable one, so
    // both directions keep the same order.
    r.Pares(c.m_aCatalogo[0].m_aIds, c.m_aCatalogo[0].m_aValores, kCoppaMaxLista);
    r.Campo(c.m_anSueltos);
    for (int i = 1; i < 5; ++i)
        r.Pares(c.m_aCatalogo[i].m_aIds, c.m_aCatalogo[i].m_aValores, kCoppaMaxLista);
    r.Pares(c.m_aSorteoIds, c.m_aSorteoValores, kCoppaMaxLista);
}

template <class Paso, class Copa>
void CCoppaItalia::CamposRondas(Paso r, Copa& c)
{
    r.Listas(c.m_aEntrantes);
    r.Listas(c.m_aIda);
    // Starts at 1 because the group stage has no second legs.
    for (int ronda = 1; ronda < kNumRondas; ++ronda)
        r.Lista(c.m_aVuelta[ronda]);
    r.Parte(c.m_Grupos);
    for (auto& d : c.m_aFechasGrupo)
        r.Fecha(d);
    for (auto* fechas : {&c.m_aFechasIda, &c.m_aFechasVuelta})
        for (int ronda = 1; ronda < kNumRondas; ++ronda)
            r.Lista((*fechas)[ronda]);
    r.Campo(c.m_nCampeon);
    r.Campo(c.m_nSubcampeon);
    r.Campo(c.m_nClasificado);
    if constexpr (Paso::kLee) {
        // The old play-off stays until the new one is read whole: a record refused inside it
        // leaves the cup's own.
        uint8_t hay = 0;
        r.Campo(hay);
        if (hay > 1)
            throw 1;
        // Owns the new match while it is being read, so an exception inside Partido frees it.
        std::unique_ptr<CPartido> p;
        if (hay == 1) {
            p = std::make_unique<CPartido>();
            r.Partido(*p);
        }
        c.BorrarDesempate();
        c.m_pDesempate = p.release();
    } else {
        r.PartidoOpcional(c.m_pDesempate);
    }
    // Stored whether or not there is a play-off, so the record keeps its layout in both cases.
    r.Fecha(c.m_FechaDesempate);
}

bool CCoppaItalia::Guardar(CNXOutputStream& f)
{
    return IntentarRegistro(f, [&] {
        if (m_nFase < 0 || m_nFase > kFaseSinGrupos)
            throw 1;
        EscribirEtiqueta(f, kEtiqueta, 7);
        // The phase is stored one higher, with 0 for the cup without groups: phase 0 is written as
        // 1, the finished phase 6 as 7, and phase 7 as 0. Cargar undoes this.
        f.WriteOrThrow(static_cast<uint8_t>(m_nFase == kFaseSinGrupos ? 0 : m_nFase + 1));
        f.WriteOrThrow(static_cast<uint8_t>(m_bEntrantes ? 1 : 0));
        CamposCatalogo(CEscrituraCompeticion(f), std::as_const(*this));
        CamposRondas(CEscrituraCompeticion(f), std::as_const(*this));
    });
}

bool CCoppaItalia::Cargar(CNXInputStream& f)
{
    return IntentarRegistro(f, [&] {
        LeerEtiqueta(f, kEtiqueta, 7);
        uint8_t fase = 0, entrantes = 0;
        f.ReadOrThrow(fase);
        f.ReadOrThrow(entrantes);
        // Checked before the phase is stored in the cup; 7 is the highest value Guardar writes.
        if (fase > 7)
            throw 1;
        m_nFase = fase == 0 ? kFaseSinGrupos : fase - 1;
        m_bEntrantes = entrantes == 1;
        CamposCatalogo(CLecturaCompeticion(f), *this);
        // The lists at their sizes: a count that differs refuses the record.
        CrearListas();
        CamposRondas(CLecturaCompeticion(f), *this);
    });
}

bool CCoppaItalia::LeerActualizacion()
{
    char ruta[260];
    bool existe = false;
    if (RutaActualizacion("CITAL", m_nNumeroFichero, ruta, sizeof ruta)) {
        CNXReadBinaryFile prueba;
        existe = prueba.OpenEx(ruta);
    }
    // Having no update file is not a failure for a cup whose entrants flag is set: it goes back to
    // the phase without groups and reports success.
    if (!existe) {
        if (!m_bEntrantes)
            return false;
        m_nFase = kFaseSinGrupos;
        return true;
    }
    std::unique_ptr<CCoppaItalia> prueba(NuevoObjeto<CCoppaItalia>());
    return LeerActualizacionEtiquetada(*this, kEtiqueta, "CITAL", m_nNumeroFichero, nullptr, prueba.get());
}

bool CCoppaItalia::EscribirActualizacion()
{
    // The global qualifier is needed, as the method's own name hides the free function. The lists
    // below are emptied only once the write has succeeded; a failed write leaves the cup as it
    // was.
    if (!::EscribirActualizacion(*this, "CITAL", m_nNumeroFichero))
        return false;
    for (int r = 0; r < kNumRondas; ++r) {
        m_aEntrantes[r].RemoveAll();
        m_aIda[r].RemoveAll();
        m_aVuelta[r].RemoveAll();
        m_aFechasIda[r].RemoveAll();
        m_aFechasVuelta[r].RemoveAll();
    }
    m_Grupos.Vaciar();
    BorrarDesempate();
    return true;
}

// ---- Season change ----

bool CCoppaItalia::CambioTemporada(int32_t, bool bPrimeraPasada, void** ppTraspaso)
{
    if (!ppTraspaso)
        return false;
    CListaCompeticiones* lista = Entorno::Competiciones();
    if (bPrimeraPasada) {
        *ppTraspaso = nullptr;
        // A marker that the second pass may build the next edition.
        static uint8_t s_marcaCoppa = 1;
        *ppTraspaso = &s_marcaCoppa;
        return true;
    }
    // The marker is cleared when the edition has been built, so repeating this pass without a new
    // first pass stops here.
    if (!*ppTraspaso)
        return false;
    auto* serieA = dynamic_cast<CSerieXBase*>(lista ? lista->Buscar(IdComp::kSerieA) : nullptr);
    auto* serieB = dynamic_cast<CSerieXBase*>(lista ? lista->Buscar(IdComp::kSerieB) : nullptr);
    auto* serieC1 = dynamic_cast<CSerieC1*>(lista ? lista->Buscar(IdComp::kSerieC1) : nullptr);
    // A missing list, an absent division and one of another type all end as null pointers. Since a
    // null list also leaves serieA null, the call through lista is not reached in that case.
    if (!serieA || !serieB || !serieC1 || !lista->EstaCargada(IdComp::kSerieA) || !serieC1->Grupo(0) || !serieC1->Grupo(1))
        return false;
    CListaIdsEquipo a, b, c0, c1;
    // The order after the last matchday, whose index is the number of matchdays less one, is the
    // final table.
    serieA->GetOrdenJornada(a, serieA->GetNumJornadasLiga() - 1);
    serieB->GetOrdenJornada(b, serieB->GetNumJornadasLiga() - 1);
    serieC1->Grupo(0)->GetOrdenJornada(c0, serieC1->Grupo(0)->GetNumJornadasLiga() - 1);
    serieC1->Grupo(1)->GetOrdenJornada(c1, serieC1->Grupo(1)->GetNumJornadasLiga() - 1);
    // These minimums cover the highest places read below: a[17], b[19], c0[4] and c1[4].
    if (a.GetNum() < 18 || b.GetNum() < 20 || c0.GetNum() < 5 || c1.GetNum() < 5)
        return false;
    uint16_t grupos[32], semillas1[8], semillas2[8];
    int k = 0;
    for (int i = 0; i < 20; ++i)
        grupos[k++] = b[i];
    for (int i = 0; i < 5; ++i)
        grupos[k++] = c0[i];
    for (int i = 0; i < 5; ++i)
        grupos[k++] = c1[i];
    // The last two of the first division's 18 fill up the groups: 20 + 5 + 5 + 2 = 32.
    grupos[k++] = a[17];
    grupos[k++] = a[16];
    for (int i = 0; i < 8; ++i) {
        // Places 9 to 16 of the first division enter in round 1 and places 1 to 8 a round later.
        semillas1[i] = a[8 + i];
        semillas2[i] = a[i];
    }
    Empezar(grupos, semillas1, semillas2);
    *ppTraspaso = nullptr;
    return true;
}
