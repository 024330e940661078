// The South American club cup through the season: the date operation with its draws, the group
// matchdays over two days, the end of the groups, the two-leg rounds, the final, the prize money and
// the draw screens.
#include <cstdio>
#include <memory>
#include <new>

#include "competitions/argentina/copalibertadores.h"
#include "competitions/clasificacion.h"
#include "competitions/enlacepantallascomp.h"
#include "competitions/enlacepartido.h"
#include "competitions/entorno.h"
#include "competitions/idavuelta.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "platform/lienzo/excepcion.h"
#include "platform/win/cadenas.h"
#include "texts/tx_comp.h"

// Indexed by matchday, match and side (home, away); the numbers are places within the group. Each
// pair meets twice with the sides changed: matchday index 3 reverses 2, index 4 reverses 0 and
// index 5 reverses 1. An edit to one row has to keep its mirror in step.
const uint8_t CCopaLibertadores::kCalendarioGrupo[kNumJornadas][2][2] = {
    {{1, 2}, {3, 0}}, {{0, 1}, {2, 3}}, {{1, 3}, {2, 0}}, {{3, 1}, {0, 2}}, {{0, 3}, {2, 1}}, {{1, 0}, {3, 2}},
};

namespace {
constexpr float kPremioInicioLibertadores = 106000000.0f;
constexpr float kPremioVictoriaLibertadores = 106000000.0f;
constexpr float kPremioEmpateLibertadores = 79000000.0f;
constexpr float kPremioDerrotaLibertadores = 53000000.0f;
constexpr float kPremioCampeonLibertadores = 1060000000.0f;
constexpr float kPremioFinalistaLibertadores = 848000000.0f;
// These masks are added to the day's changes when a match is prepared. Knock-out rounds and the
// final also add the first- or second-leg bit; group matches carry neither.
constexpr uint32_t kBitsLiguillaLibertadores = 0x10 | 0x80000;
constexpr uint32_t kBitsRondaLibertadores = 0x400 | 0x80000;
constexpr uint32_t kBitsIdaLibertadores = 0x1;
constexpr uint32_t kBitsVueltaLibertadores = 0x2;
constexpr uint32_t kBitsFinalLibertadores = 0x2000 | 0x80000;
constexpr int32_t kReglaPartidoLibertadores = 7;

// Gives null for id 0 or when there is no team list, so callers can pass an empty place and test
// the result.
CEquipo* EquipoLibertadores(uint16_t id)
{
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    return equipos && id ? equipos->GetEquipo(id) : nullptr;
}

// Belongs to the preparation pass: it works out the gate, marks the day's changes and sets the
// match rule before the caller calls Jugar in its preparing form.
void ProgramarLibertadores(CPartido& p, int32_t importancia, int32_t cuarto, uint32_t bits)
{
    p.CalcularTaquilla(importancia, -1, -1, cuarto);
    CContextoJuego::m_nCambiosDia |= bits;
    p.m_anReglas[0] = kReglaPartidoLibertadores;
}
}  // namespace

uint32_t CCopaLibertadores::IdActual() const
{
    return static_cast<uint32_t>(IdEnJuego());
}

// Prize money is booked just for clubs run by a human player; for the others, and for empty
// places, the call does nothing.
void CCopaLibertadores::AnotarPremio(uint16_t equipo, float importe)
{
    CEquipo* e = EquipoLibertadores(equipo);
    if (e && e->EsHumano())
        AnotarIngresoEquipo(e, IdActual(), importe);
}

bool CCopaLibertadores::ProcesarFecha(const CNXDate& fecha, bool preparar)
{
    if (m_nFase == kFaseTerminada)
        return false;
    // The draws run before the switch because a draw moves m_nFase on: the switch must see the new
    // phase to prepare the first legs on that same date. Each draw tests the phase and date
    // itself, so calling them on other days changes nothing.
    if (preparar) {
        SortearLiguilla(fecha);
        SortearOctavos(fecha);
        SortearCuartos(fecha);
        SortearSemifinales(fecha);
        PrepararFinal(fecha);
    }
    switch (m_nFase) {
    case kLiguilla: return ProcesarLiguilla(fecha, preparar);
    case kOctavos:
    case kCuartos:
    case kSemifinales: return ProcesarEliminatoria(m_nFase, fecha, preparar);
    case kFinal: return ProcesarFinal(fecha, preparar);
    default: return false;
    }
}

bool CCopaLibertadores::ProcesarLiguilla(const CNXDate& fecha, bool preparar)
{
    bool segundoDia = false;
    // A negative matchday means the date belongs to no group matchday. segundoDia is filled by the
    // call and decides which half of the groups plays.
    const int jornada = JornadaDeLiguilla(m_FechasLiguilla, kNumJornadas, fecha, segundoDia);
    if (jornada < 0)
        return false;
    CLista<CPartido>& partidos = m_Partidos[kLiguilla];
    const int desde = segundoDia ? 4 : 0;
    // The two records of a matchday sit side by side within the group's 12. On the second day with
    // jornada 3, group 6 uses 12 * 6 + 2 * 3 = 78 and 79.
    for (int g = desde; g < desde + 4; ++g)
        for (int k = 12 * g + 2 * jornada; k <= 12 * g + 2 * jornada + 1 && k < partidos.GetNum(); ++k) {
            CPartido& p = partidos[k];
            // A match with an empty place is not played.
            if (IdaVuelta::PartidoSinClub(p))
                continue;
            if (preparar) {
                // Each place of a group appears once on the first matchday, so paying the starting
                // prize here cannot pay a club twice within the pass.
                if (jornada == 0) {
                    AnotarPremio(p.m_nLocal, kPremioInicioLibertadores);
                    AnotarPremio(p.m_nVisitante, kPremioInicioLibertadores);
                }
                ProgramarLibertadores(p, 75, -1, kBitsLiguillaLibertadores);
                p.Jugar(true, true, 3);
                continue;
            }
            m_nFaseTexto = 2;
            m_nJornadaTexto = jornada + 1;
            m_bIdaTexto = 1;
            // A match that already has its result keeps it; the prizes below are then paid from
            // that result.
            if (!p.m_bJugado)
                p.Jugar(true, false, 3);
            // Called once from each side's point of view. A 2-1 win pays the home club the winning
            // prize and the visitors the losing one, while 1-1 pays both the draw prize.
            auto premio = [](int propios, int ajenos) {
                return propios > ajenos ? kPremioVictoriaLibertadores
                                        : (propios == ajenos ? kPremioEmpateLibertadores : kPremioDerrotaLibertadores);
            };
            AnotarPremio(p.m_nLocal, premio(p.m_nGolesLocal, p.m_nGolesVisitante));
            AnotarPremio(p.m_nVisitante, premio(p.m_nGolesVisitante, p.m_nGolesLocal));
        }
    // The tables can be closed only after groups 4 to 7 have played the last matchday, which is
    // the second day of jornada 5. The call stands after the loop because it reads those results.
    if (!preparar && segundoDia && jornada == kNumJornadas - 1)
        CerrarLiguilla();
    return true;
}

bool CCopaLibertadores::ProcesarEliminatoria(int r, const CNXDate& fecha, bool preparar)
{
    // Runs for one leg of one tie. primera is null on a first leg and points to the first-leg
    // record on a second leg, which is how the two cases are told apart below.
    auto pierna = [&](CPartido& p, const CPartido* primera, int) {
        const bool vacio = IdaVuelta::PartidoSinClub(p);
        if (preparar) {
            // The second leg is made ready from the first leg's record before the test for an
            // empty side, so walkover ties go through this step too.
            if (primera)
                PrepararVuelta(p, *primera);
            if (vacio)
                return;
            ProgramarLibertadores(p, 75, -1,
                                  kBitsRondaLibertadores | (primera ? kBitsVueltaLibertadores : kBitsIdaLibertadores));
            p.Jugar(true, true, 3);
            return;
        }
        m_nFaseTexto = r + 2;
        m_nJornadaTexto = 0;
        m_bIdaTexto = primera ? 0 : 1;
        // A tie with an empty side is a walkover: nothing is played.
        if (vacio)
            p.m_bJugado = 1;
        else if (!p.m_bJugado)
            p.Jugar(true, false, 3);
        // A first leg settles nothing, so the notices and the place in the next round wait for the
        // second leg.
        if (!primera)
            return;
        const uint16_t ganador = IdaVuelta::Ganador(p);
        const uint16_t perdedor = ganador == p.m_nLocal ? p.m_nVisitante : p.m_nLocal;
        if (ganador)
            AvisosCopa::EnviarAvisoPaseRonda(this, ganador);
        if (perdedor)
            AvisosCopa::EnviarAvisoEliminacion(this, perdedor);
        // The winner takes the next round's first free place: tie i's winner stands at place i.
        CListaIds& siguiente = m_Equipos[r + 1];
        // The order of the places matters later: SortearCuartos keeps places 6 and 7 apart, and
        // PrepararFinal reads places 0 and 1. Legs therefore have to be handled in tie order.
        for (uint16_t& t : siguiente)
            if (t == 0) {
                t = ganador;
                break;
            }
    };
    return IdaVuelta::PiernasDeLaFecha(m_Partidos[r], fecha, m_FechasIda[r], m_FechasVuelta[r], pierna);
}

bool CCopaLibertadores::ProcesarFinal(const CNXDate& fecha, bool preparar)
{
    CLista<CPartido>& partidos = m_Partidos[kFinal];
    if (partidos.GetNum() < 2)
        return false;
    // Record 0 is the first leg and record 1 the second, so the date alone picks the record.
    const bool ida = fecha == m_FechasIda[kFinal];
    if (!ida && !(fecha == m_FechasVuelta[kFinal]))
        return false;
    CPartido& p = partidos[ida ? 0 : 1];
    const bool vacio = IdaVuelta::PartidoSinClub(p);
    if (preparar) {
        if (ida) {
            // The first leg may end level, so extra time and penalties are cleared. Whether the
            // second leg needs them depends on the first, which is why PrepararVuelta receives
            // that record.
            p.m_bProrroga = 0;
            p.m_bPenaltis = 0;
        } else {
            PrepararVuelta(p, partidos[0]);
        }
        if (!vacio) {
            // The final's legs carry the first- and second-leg bits as the rounds' do: a first leg
            // prepared without it was taken for a match that decides the cup.
            ProgramarLibertadores(p, 100, 100, kBitsFinalLibertadores | (ida ? kBitsIdaLibertadores : kBitsVueltaLibertadores));
            p.Jugar(true, true, 3);
        }
        return false;
    }
    m_nFaseTexto = 6;
    m_nJornadaTexto = 0;
    m_bIdaTexto = ida ? 1 : 0;
    if (vacio)
        p.m_bJugado = 1;
    else if (!p.m_bJugado)
        p.Jugar(true, false, 3);
    if (ida)
        return false;
    const uint16_t ganador = IdaVuelta::Ganador(p);
    m_nCampeon = ganador;
    // The runner-up is the other side of the second leg. Without a winner both posts are 0, so no
    // club is named by mistake.
    m_nSubcampeon = ganador ? (ganador == p.m_nLocal ? p.m_nVisitante : p.m_nLocal) : 0;
    for (uint16_t t : {p.m_nLocal, p.m_nVisitante})
        if (t)
            AnotarPremio(t, t == ganador ? kPremioCampeonLibertadores : kPremioFinalistaLibertadores);
    PantallasComp::MostrarPantallaCompeticion(static_cast<int32_t>(IdActual()), m_nCampeon);
    // From here ProcesarFecha returns at once. The entrants' list is emptied next, so
    // GetNumEquipos gives 0, while the round lists and match records stay for the progress and
    // statistics queries.
    m_nFase = kFaseTerminada;
    m_Participantes.RemoveAll();
    return false;
}

// ---- End of the groups ----

int CCopaLibertadores::GrupoDe(uint16_t equipo) const
{
    return equipo ? m_Liguilla.GrupoDeEquipo(equipo) : -1;
}

// Sorts a table for each group and sends the first two to the round of 16: group g's winner to
// place g and its runner-up to place 8 + g. Group 2 fills places 2 and 10. SortearOctavos and
// EsSegundoDeGrupo depend on this layout.
void CCopaLibertadores::CerrarLiguilla()
{
    CListaIds& siguiente = m_Equipos[kOctavos];
    for (int g = 0; g < 8; ++g) {
        uint16_t equipos[4] = {}, valores[4] = {};
        const CListaEntradas* grupo = m_Liguilla.GetGrupo(g);
        for (int i = 0; i < 4 && grupo && i < grupo->GetNum(); ++i) {
            equipos[i] = (*grupo)[i].m_nEquipo;
            // Tie-break values are stored by the club's place in the round's list, not by its
            // place in the group, and the draw has reordered the groups. The club's place is
            // therefore looked up first; one not found gets 0.
            const int plaza = equipos[i] ? m_Equipos[kLiguilla].Buscar(equipos[i]) : -1;
            valores[i] = plaza >= 0 && plaza < m_ValoresDesempate.GetNum() ? m_ValoresDesempate[plaza] : 0;
        }
        CPartido* partidos[12] = {};
        // Slots past the end of the match list stay null, so the table always receives 12
        // pointers.
        for (int m = 0; m < 12 && 12 * g + m < m_Partidos[kLiguilla].GetNum(); ++m)
            partidos[m] = &m_Partidos[kLiguilla][12 * g + m];
        auto tabla = std::unique_ptr<CClasificacion>(new (std::nothrow) CClasificacion(4, 12));
        if (!tabla)
            CGFXException::SinMemoria();
        tabla->SetDatos(equipos, valores, partidos);
        uint16_t orden[4] = {};
        tabla->Ordenar(orden);
        // An empty place (or a club the world lacks) never goes through.
        uint16_t clubes[2] = {};
        int n = 0;
        // Takes the first two existing clubs in table order. If an empty place came second, the
        // club in third would go through; with fewer than two clubs the rest stays 0.
        for (uint16_t t : orden)
            if (!IdaVuelta::SinClub(t) && n < 2)
                clubes[n++] = t;
        if (g < siguiente.GetNum())
            siguiente[g] = clubes[0];
        if (8 + g < siguiente.GetNum())
            siguiente[8 + g] = clubes[1];
    }
    // Runs once the list is filled, because a club counts as through by being found in it.
    for (int g = 0; g < 8; ++g)
        if (const CListaEntradas* grupo = m_Liguilla.GetGrupo(g))
            for (const CEntradaLiguilla& e : *grupo) {
                if (!e.m_nEquipo)
                    continue;
                if (siguiente.Contiene(e.m_nEquipo))
                    AvisosCopa::EnviarAvisoPaseRonda(this, e.m_nEquipo);
                else
                    AvisosCopa::EnviarAvisoEliminacion(this, e.m_nEquipo);
            }
}

bool CCopaLibertadores::EsSegundoDeGrupo(uint16_t equipo) const
{
    // Reads the layout written by CerrarLiguilla, so it answers true for nobody until the groups
    // are closed.
    const CListaIds& l = m_Equipos[kOctavos];
    for (int i = 8; i < 16 && i < l.GetNum(); ++i)
        if (equipo && l[i] == equipo)
            return true;
    return false;
}

// ---- Draws ----

void CCopaLibertadores::ReflejarVueltas(int r)
{
    IdaVuelta::ReflejarVueltas(m_Partidos[r]);
}

void CCopaLibertadores::MostrarSorteo(const char* subtitulo, int ronda, bool grupos)
{
    CDatosSorteo datos;
    datos.m_nCompeticion = kId;
    if (grupos) {
        datos.m_nEquipos = m_Liguilla.GetTamMatriz();
        datos.m_pGrupos = m_Liguilla.GetMatriz();
    } else {
        // The second-leg pointer is the middle of the same array. Both pointers look into the
        // cup's own records, so the legs must be filled in before this is called.
        datos.m_nEquipos = kTamEquipos[ronda];
        datos.m_pIda = m_Partidos[ronda].GetDatos();
        datos.m_pVuelta = m_Partidos[ronda].GetDatos() + m_Partidos[ronda].GetNum() / 2;
    }
    PantallasComp::PresentarSorteo(datos, GetTextoNombre(), subtitulo);
}

void CCopaLibertadores::SortearLiguilla(const CNXDate& fecha)
{
    CLista<CPartido>& partidos = m_Partidos[kLiguilla];
    // Draws once, on the first matchday's date: the home side of the first record still being 0
    // shows that no fixtures have been written.
    if (m_nFase != kFaseEspera || partidos.IsEmpty() || partidos[0].m_nLocal != 0 || !(fecha == m_FechasLiguilla[0]))
        return;
    // Eight groups in entry order, then dealt out again by country: group l takes the ordered
    // entries l, l + 8, l + 16 and l + 24.
    m_Liguilla.Vaciar();
    const CListaIds& l = m_Equipos[kLiguilla];
    for (int g = 0; g < 8; ++g) {
        CListaEntradas* grupo = m_Liguilla.AnadirGrupo();
        // Places past the end of the entry list become 0, so each group has four entries whatever
        // the number of clubs.
        for (int i = 0; i < 4; ++i)
            *grupo->Anadir() = CEntradaLiguilla(4 * g + i < l.GetNum() ? l[4 * g + i] : 0);
    }
    m_Liguilla.Ordenar();
    for (int g = 0; g < 8; ++g) {
        // The groups are read again here because Ordenar has changed who is in them.
        const CListaEntradas* grupo = m_Liguilla.GetGrupo(g);
        uint16_t t[4] = {};
        for (int i = 0; i < 4 && grupo && i < grupo->GetNum(); ++i)
            t[i] = (*grupo)[i].m_nEquipo;
        for (int j = 0; j < kNumJornadas; ++j)
            for (int m = 0; m < 2; ++m) {
                // For group 1, j = 2 and m = 1 the record is 12 + 4 + 1 = 17, and the calendar's
                // pair {2, 0} puts the group's third entry at home to its first.
                CPartido& p = partidos[12 * g + 2 * j + m];
                p.m_nLocal = t[kCalendarioGrupo[j][m][0]];
                p.m_nVisitante = t[kCalendarioGrupo[j][m][1]];
                p.m_nEstadio = Entorno::EstadioDeEquipo(p.m_nLocal);
            }
    }
    m_nFase = kLiguilla;
    MostrarSorteo(tx_comp::TX_LIGUILLA1, kLiguilla, true);
}

// Pairs a knock-out round by places of its list: the places from `primeraSeparada` on each go to a
// tie of their own (on a random side), then the others fill the free sides; a separated place plays
// the first leg at home.
void CCopaLibertadores::PonerSeparados(int ronda, int eliminatorias, int primeraSeparada)
{
    // These hold places of the round's list, with -1 for a free side. The arrays limit a round to
    // eight ties.
    int local[8], visitante[8];
    for (int i = 0; i < eliminatorias; ++i)
        local[i] = visitante[i] = -1;
    for (int plaza = primeraSeparada; plaza < 2 * eliminatorias; ++plaza) {
        int tie;
        // Draws again until a tie with both sides free turns up. This ends only while there are no
        // more separated places than ties: 8 for 8 in the round of 16, 2 for 4 in the
        // quarter-finals.
        do
            tie = Entorno::Azar(eliminatorias);
        while (local[tie] >= 0 || visitante[tie] >= 0);
        if (Entorno::Rand() % 2 == 1)
            local[tie] = plaza;
        else
            visitante[tie] = plaza;
    }
    for (int plaza = 0; plaza < primeraSeparada; ++plaza) {
        int tie;
        // Any tie with a free side will do here, so two places that are not separated can meet.
        // The sides left match the places left, so there is always one to find.
        do
            tie = Entorno::Azar(eliminatorias);
        while (local[tie] >= 0 && visitante[tie] >= 0);
        if (local[tie] < 0)
            local[tie] = plaza;
        else
            visitante[tie] = plaza;
    }
    CLista<CPartido>& partidos = m_Partidos[ronda];
    const CListaIds& l = m_Equipos[ronda];
    for (int i = 0; i < eliminatorias; ++i) {
        // Puts the separated place at home. With primeraSeparada 8, a tie of 3 at home to 12
        // becomes 12 at home to 3. At most one side can pass the test, since separated places
        // never share a tie.
        if (visitante[i] >= primeraSeparada) {
            const int t = local[i];
            local[i] = visitante[i];
            visitante[i] = t;
        }
        partidos[i].m_nLocal = l[local[i]];
        partidos[i].m_nVisitante = l[visitante[i]];
    }
}

bool CCopaLibertadores::SorteoPendiente(int r, int faseAnterior, const CNXDate& fecha)
{
    const CLista<CPartido>& partidos = m_Partidos[r];
    // A round is drawn on its first-leg date, while the cup is still in the previous phase and the
    // first record has no home club.
    return m_nFase == faseAnterior && !partidos.IsEmpty() && partidos[0].m_nLocal == 0 && fecha == m_FechasIda[r];
}

void CCopaLibertadores::CerrarSorteo(int r, const char* subtitulo)
{
    // The second legs are mirrored first because the draw screen shows both halves of the list.
    // The phase moves last, and ProcesarFecha then prepares the first legs in the same call.
    ReflejarVueltas(r);
    MostrarSorteo(subtitulo, r, false);
    m_nFase = r;
}

void CCopaLibertadores::SortearOctavos(const CNXDate& fecha)
{
    if (!SorteoPendiente(kOctavos, kLiguilla, fecha))
        return;
    // Places 8 to 15 of the round's list are the group runners-up, each in a tie of its own, at home
    // in the first leg; the winners fill the free sides.
    PonerSeparados(kOctavos, 8, 8);
    CerrarSorteo(kOctavos, tx_comp::TX_1_8);
}

void CCopaLibertadores::SortearCuartos(const CNXDate& fecha)
{
    if (!SorteoPendiente(kCuartos, kOctavos, fecha))
        return;
    // The winners of ties 6 and 7 (places 6 and 7) in different ties, at home in the first leg.
    PonerSeparados(kCuartos, 4, 6);
    CerrarSorteo(kCuartos, tx_comp::TX_1_4);
}

void CCopaLibertadores::SortearSemifinales(const CNXDate& fecha)
{
    if (!SorteoPendiente(kSemifinales, kCuartos, fecha))
        return;
    CLista<CPartido>& partidos = m_Partidos[kSemifinales];
    // Places are drawn, not ids, so that an empty place cannot make the draw go on for ever.
    const CListaIds& l = m_Equipos[kSemifinales];
    bool usada[4] = {};
    // Takes a random place not used yet. Four calls use up the four places, so each call still has
    // one left to find.
    auto sacar = [&] {
        int plaza;
        do
            plaza = Entorno::Azar(4);
        while (usada[plaza]);
        usada[plaza] = true;
        return l[plaza];
    };
    for (int i = 0; i < 2; ++i) {
        partidos[i].m_nLocal = sacar();
        partidos[i].m_nVisitante = sacar();
    }
    CerrarSorteo(kSemifinales, tx_comp::TX_SEMI_MIN);
}

void CCopaLibertadores::PrepararFinal(const CNXDate& fecha)
{
    CLista<CPartido>& partidos = m_Partidos[kFinal];
    // The final has no draw of its own: it is set up on the first prepared date after the
    // semi-finals' second leg, so its two legs are known before the first one is played.
    if (m_nFase != kSemifinales || partidos.GetNum() < 2 || partidos[0].m_nLocal != 0 ||
        !(m_FechasVuelta[kSemifinales] < fecha))
        return;
    const CListaIds& l = m_Equipos[kFinal];
    uint16_t a = l[0], b = l[1];
    // An even chance decides which finalist is at home in the first leg; the second leg takes the
    // sides the other way round.
    if (Entorno::Rand() % 2 == 1) {
        const uint16_t t = a;
        a = b;
        b = t;
    }
    partidos[0].m_nLocal = a;
    partidos[0].m_nVisitante = b;
    partidos[1].m_nLocal = b;
    partidos[1].m_nVisitante = a;
    // The stadiums of both legs are set here because this round does not go through CerrarSorteo.
    partidos[0].m_nEstadio = Entorno::EstadioDeEquipo(a);
    partidos[1].m_nEstadio = Entorno::EstadioDeEquipo(b);
    m_nFase = kFinal;
}
