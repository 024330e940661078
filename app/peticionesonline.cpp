// The replicated data each screen asks the server for in an online game, in two requests: the
// read-only lists first, then the records the screen reads and those it may change.
#include <algorithm>

#include "app/pantallasonline.h"
#include "competitions/competicion.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/partido.h"

namespace {

using PeticionesOnline = std::vector<CPeticionDatoOnline>;

// An id missing from this table gets an empty first request, and PrepararOnline then skips the
// second as well, so a new screen with server data must be added here besides its own rows below.
// The search is linear and does not depend on the order.
constexpr int kIdsConDatos[] = {911, 914, 920, 921, 922, 923, 924, 925, 926, 927, 928, 929, 931, 932, 933, 934, 935,
                                938, 939, 940, 941, 942, 943, 944, 949, 950, 955, 956, 957, 958, 959, 960, 961, 962,
                                965, 966, 967, 968, 969, 979, 985, 987, 992, 993, 996};

bool EnListaPeticiones(int id, std::initializer_list<int> ids)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Requests are read-only unless the caller says otherwise; a write request makes the server lock
// the record for this client. Rows that ask for a general list pass key 0.
void PedirDatoOnline(PeticionesOnline& p, const char* clase, uint32_t clave, bool escritura = false)
{
    p.push_back({clase, clave, escritura});
}

// Gives the opponent in the current match, or 0 without a match or a team. In a match of 12 at
// home to 30, team 12 gets 30 and team 30 gets 12. A team that is not the home side is taken for
// the visitor, without a check.
uint32_t RivalPeticion(const CEquipo* equipo)
{
    const CPartido* partido = CContextoJuego::m_pPartidoActual;
    if (!partido || !equipo)
        return 0;
    return partido->m_nLocal == equipo->m_nId ? partido->m_nVisitante : partido->m_nLocal;
}

// Adds one request per player and class, each class with its own write flag: 25 players and six
// classes make 150 entries. The team must not be null, so callers test it first. Empty squad slots
// are skipped.
void PorJugadorOnline(PeticionesOnline& p, const CEquipo* equipo, std::initializer_list<std::pair<const char*, bool>> clases)
{
    for (int i = 0; i < equipo->GetNumJugadores(); ++i) {
        const CJugador* j = equipo->GetJugador(i);
        if (!j)
            continue;
        for (const auto& c : clases)
            PedirDatoOnline(p, c.first, j->m_nId, c.second);
    }
}

}  // namespace

// Chooses the lists a screen needs before its detailed records can be named. Apart from ids
// outside the table, each branch asks for a general player list, and the team's own entries are
// added only when there is a team.
PeticionesOnline PrimeraPeticionOnline(int id, CEquipo* equipo)
{
    PeticionesOnline p;
    if (std::find(std::begin(kIdsConDatos), std::end(kIdsConDatos), id) == std::end(kIdsConDatos))
        return p;
    const uint32_t t = equipo ? equipo->m_nId : 0;
    if (EnListaPeticiones(id, {914, 920, 921, 922, 938, 949, 950, 961, 966, 996})) {
        PedirDatoOnline(p, "CVTDABasicListaPlayer", 0);
    } else if (EnListaPeticiones(id, {911, 923, 924, 932, 933, 940, 943, 962, 967, 979})) {
        PedirDatoOnline(p, "CVTDABasicListaPlayer", 0);
        if (equipo)
            PedirDatoOnline(p, "CVTDAJugadoresEquipo", t);
    } else if (id == 925) {
        const uint32_t r = RivalPeticion(equipo);
        // Without a current match there is no rival, and key 0 would name no team, so the whole
        // block is left out.
        if (r != 0) {
            PedirDatoOnline(p, "CVTDAHumanoEquipo", r);
            PedirDatoOnline(p, "CVTDAJugadoresEquipo", r);
            PedirDatoOnline(p, "CVTDATacticasEquipo", r);
            // The key packs team and position: for team 7 the eleven keys run from 7 * 256 + 1 =
            // 1793 to 1803. The position stays in the low byte, so the keys of two teams cannot
            // meet.
            for (uint32_t n = 1; n <= 11; ++n)
                PedirDatoOnline(p, "CVTDAJugadorTitular", r * 256 + n);
        }
        PedirDatoOnline(p, "CVTDABasicListaPlayer", 0);
    } else if (id == 926) {
        PedirDatoOnline(p, "CVTDAListaCedibles", 0);
        PedirDatoOnline(p, "CVTDAListaVentas", 0);
        PedirDatoOnline(p, "CVTDABasicListaPlayer", 0);
    } else if (id == 942) {
        // This screen shows both sides, so the two teams come from the match and the team argument
        // plays no part. Without a match only the general list is asked for.
        if (const CPartido* partido = CContextoJuego::m_pPartidoActual) {
            for (uint32_t e : {static_cast<uint32_t>(partido->m_nLocal), static_cast<uint32_t>(partido->m_nVisitante)}) {
                PedirDatoOnline(p, "CVTDAHumanoEquipo", e);
                PedirDatoOnline(p, "CVTDAJugadoresEquipo", e);
            }
        }
        PedirDatoOnline(p, "CVTDABasicListaPlayer", 0);
    } else if (id == 955) {
        if (equipo)
            PedirDatoOnline(p, "CVTDAFilialesEquipo", t);
        PedirDatoOnline(p, "CVTDABasicListaPlayer", 0);
    } else if (id == 958) {
        if (equipo)
            PedirDatoOnline(p, "CVTDAOfertasJugadoresEquipo", t);
        PedirDatoOnline(p, "CVTDABasicListaPlayer", 0);
    } else if (id == 968 || id == 969) {
        if (equipo)
            PedirDatoOnline(p, "CVTDACompeticionEquipo", t);
        PedirDatoOnline(p, "CVTDABasicListaPlayer", 0);
    } else {
        // The remaining ids of the table ask for CVTDAListaPlayer, a different class from the
        // CVTDABasicListaPlayer of the branches above.
        PedirDatoOnline(p, "CVTDAListaPlayer", 0);
        if (equipo)
            PedirDatoOnline(p, "CVTDAJugadoresEquipo", t);
    }
    return p;
}

// Each case adds its own rows and sets tras, which decides what the two tests at the end append. A
// plain return inside a case skips that ending, and where the team is missing it leaves the
// request empty, so PrepararOnline sends nothing. The write flags must match what a screen lets
// the user change.
PeticionesOnline SegundaPeticionOnline(int id, CEquipo* equipo, int valor)
{
    PeticionesOnline p;
    const uint32_t t = equipo ? equipo->m_nId : 0;
    const uint32_t ct = equipo ? equipo->m_nCompeticion : 0;
    const CCompeticion* actual = CContextoJuego::m_pCompeticionActual;
    // What follows a row: the team record (when the row asks for it) and the
    // competition being processed.
    enum Tras { kNada, kSoloCompeticion, kEquipoYCompeticion, kEquipoEscrituraYCompeticion, kSoloEquipo,
                kSoloEquipoEscritura };
    // A case that does not set tras gets the read-only team record and the current competition.
    Tras tras = kEquipoYCompeticion;
    switch (id) {
    case 911:
        if (equipo) {
            // The office as the server keeps it: its staff, and the notices its tabs list and let
            // the manager delete (those filed while she was away among them), written back whole.
            PedirDatoOnline(p, "CVTDAHumanoEquipo", t, true);
            // The squad as the hub checks its line-up before the match: who stands in the eleven
            // (the line-up its YES mends goes back to the server) and who cannot play.
            PorJugadorOnline(p, equipo, {{"CVTDABasicosJugador", CContextoJuego::m_pPartidoActual != nullptr},
                                   {"CVTDALesionJugador", false}, {"CVTDAIncidenciasJugador", false},
                                   {"CVTDAConvocatoriasJugador", false}});
        }
        // The rival is 0 without a team or a match, so this needs no test of equipo of its own.
        if (const uint32_t r = RivalPeticion(equipo))
            PedirDatoOnline(p, "CVTDAHandleEquipo", r);
        PedirDatoOnline(p, "CVTDANoticias", 0);
        tras = kNada;
        break;
    case 914:
        PedirDatoOnline(p, "CVTDANoticias", 0);
        tras = kNada;
        break;
    case 920:
    case 921:
        if (equipo) {
            PedirDatoOnline(p, "CVTDAHumanoEquipo", t);
            PedirDatoOnline(p, "CVTDACompeticionEquipo", t);
        }
        // The two screens differ only in this class, results for 920 and classification for 921.
        // The key is the competition being processed, or 0 when there is none.
        PedirDatoOnline(p, id == 920 ? "CVTDACompeticionResultados" : "CVTDACompeticionClasificacion",
              actual ? static_cast<uint32_t>(actual->GetId()) : 0);
        PedirDatoOnline(p, "CVTDACompeticionDialogos", 0);
        tras = kNada;
        break;
    case 922:
        PedirDatoOnline(p, "CVTDACalendarioEquipo", t);
        tras = kNada;
        break;
    case 923:
    case 962:
        if (!equipo)
            return p;
        PedirDatoOnline(p, "CVTDAHumanoEquipo", t, true);
        if (id == 923)
            PedirDatoOnline(p, "CVTDATacticasAttackDefendEquipo", t);
        PedirDatoOnline(p, "CVTDAVerRival", t, true);
        // Both screens may change CVTDABasicosJugador and read two further records per player; 923
        // also reads the injury, incident and call-up records.
        if (id == 923)
            PorJugadorOnline(p, equipo, {{"CVTDABasicosJugador", true}, {"CVTDAParametrosJugador", false},
                                   {"CVTDAEquipoContratoJugador", false}, {"CVTDALesionJugador", false},
                                   {"CVTDAIncidenciasJugador", false}, {"CVTDAConvocatoriasJugador", false}});
        else
            PorJugadorOnline(p, equipo, {{"CVTDABasicosJugador", true}, {"CVTDAParametrosJugador", false},
                                   {"CVTDAEquipoContratoJugador", false}});
        tras = kNada;
        break;
    case 924:
    case 967:
    case 979:
        if (!equipo)
            return p;
        // The team's tactics are what these screens change. The player records are only read, so
        // they are not locked for other clients.
        PedirDatoOnline(p, "CVTDATacticasEquipo", t, true);
        if (id != 979)
            PedirDatoOnline(p, "CVTDAVerRival", t, true);
        PorJugadorOnline(p, equipo, {{"CVTDABasicosJugador", false}, {"CVTDAParametrosJugador", false},
                               {"CVTDAContratoJugador", false}});
        tras = kNada;
        break;
    case 940:
        if (!equipo)
            return p;
        PedirDatoOnline(p, "CVTDATacticasEquipo", t, true);
        PorJugadorOnline(p, equipo, {{"CVTDABasicosJugador", false}, {"CVTDAContratoJugador", false}});
        tras = kNada;
        break;
    case 925:
        if (equipo)
            PedirDatoOnline(p, "CVTDAHumanoEquipo", t, true);
        PedirDatoOnline(p, "CVTDAVerRival", RivalPeticion(equipo));
        tras = kNada;
        break;
    case 928:
        PedirDatoOnline(p, "CVTDAEmpleados", 0);
        if (equipo)
            PedirDatoOnline(p, "CVTDAHumanoEquipo", t, true);
        tras = kSoloCompeticion;
        break;
    case 929:
        PedirDatoOnline(p, "CVTDACompeticion", 5002);
        if (equipo)
            PedirDatoOnline(p, "CVTDAHumanoEquipo", t);
        tras = kSoloCompeticion;
        break;
    case 931:
    case 957:
    case 965:
        if (equipo)
            PedirDatoOnline(p, "CVTDACompeticion", ct);
        // Without a team there is no team record to lock, and only the current competition
        // follows.
        tras = equipo ? kEquipoEscrituraYCompeticion : kSoloCompeticion;
        break;
    case 932:
        if (!equipo)
            return p;
        PedirDatoOnline(p, "CVTDAHumanoEquipo", t, true);
        PorJugadorOnline(p, equipo, {{"CVTDABasicosJugador", false}, {"CVTDAContratoJugador", false}});
        tras = kNada;
        break;
    case 933:
        if (!equipo)
            return p;
        PorJugadorOnline(p, equipo, {{"CVTDABasicosJugador", false}, {"CVTDALesionJugador", false},
                               {"CVTDAContratoJugador", false}});
        tras = kNada;
        break;
    case 934:
        if (equipo) {
            PedirDatoOnline(p, "CVTDAJugadoresEquipo", t);
            // The insurance record is asked for writing for every player of the squad, together
            // with the list of players it hangs on.
            PorJugadorOnline(p, equipo, {{"CVTDASeguroJugador", true}});
        }
        tras = kSoloCompeticion;
        break;
    case 935:
        PedirDatoOnline(p, "CVTDACompeticionEquiposSolo", 0);
        if (equipo)
            PedirDatoOnline(p, "CVTDAHumanoEquipo", t);
        tras = kSoloCompeticion;
        break;
    case 938:
    case 996:
        if (!equipo)
            return p;
        PedirDatoOnline(p, "CVTDAHumanoEquipo", t, true);
        tras = kNada;
        break;
    case 939:
        if (equipo) {
            PedirDatoOnline(p, "CVTDACompeticion", ct);
            PedirDatoOnline(p, "CVTDAHumanoEquipo", t, true);
        }
        PedirDatoOnline(p, "CVTDAEmpleados", 0);
        tras = kSoloCompeticion;
        break;
    case 942:
    // The first request already covers these two screens. The empty result makes PrepararOnline
    // skip the second group.
    case 950:
        return p;
    case 943:
        if (!equipo)
            return p;
        // Only value 0 asks for the squad's statistics. EjecutarPantallasPartido opens this screen
        // with 1 or 2 for a side of the match, and then nothing more is requested.
        if (valor == 0)
            PorJugadorOnline(p, equipo, {{"CVTDABasicosJugador", false}, {"CVTDAEstadisticasJugador", false},
                                   {"CVTDAContratoJugador", false}});
        tras = kNada;
        break;
    case 944:
        if (equipo) {
            PedirDatoOnline(p, "CVTDAHumanoEquipo", t, true);
            PedirDatoOnline(p, "CVTDAEvaluacionManagerEquipo", t);
        }
        tras = kSoloCompeticion;
        break;
    case 956:
        tras = kEquipoEscrituraYCompeticion;
        break;
    case 959:
        if (equipo)
            PedirDatoOnline(p, "CVTDAHumanoEquipo", t, true);
        PedirDatoOnline(p, "CVTDAEmpleados", 0);
        tras = kSoloCompeticion;
        break;
    case 961:
        PedirDatoOnline(p, "CVTDAListaCompeticiones", 0);
        tras = kEquipoEscrituraYCompeticion;
        break;
    case 966:
        PedirDatoOnline(p, "CVTDACompeticionDialogos", 0);
        tras = kNada;
        break;
    case 968:
    case 969: {
        if (!equipo)
            return p;
        // Both screens read the team's record, but only 969 asks to change it.
        PedirDatoOnline(p, "CVTDAHumanoEquipo", t, id == 969);
        // A nonzero value carries the competition in its upper 16 bits: 0x00050003 gives 5. Value
        // 0 stands for the team's own competition. The cast to unsigned comes before the shift so
        // that a negative value is not sign-extended: -1 gives 0xFFFF, for which no competition is
        // requested.
        const uint32_t liga = valor != 0 ? (static_cast<uint32_t>(valor) >> 16) : ct;
        if (liga != 0xFFFF)
            PedirDatoOnline(p, "CVTDACompeticion", liga);
        tras = kNada;
        break;
    }
    case 985:
        if (equipo)
            PedirDatoOnline(p, "CVTDACompeticionEquipo", t);
        tras = equipo ? kEquipoEscrituraYCompeticion : kSoloCompeticion;
        break;
    case 987:
        PedirDatoOnline(p, "CVTDAListaCedibles", 0);
        PedirDatoOnline(p, "CVTDAListaVentas", 0);
        tras = kEquipoEscrituraYCompeticion;
        break;
    case 992:
        if (equipo) {
            PedirDatoOnline(p, "CVTDAHumanoEquipo", t);
            // The whole CVTDAJugador record of each player is asked for writing here, where the
            // other screens ask for separate parts of it.
            PorJugadorOnline(p, equipo, {{"CVTDAJugador", true}});
        }
        tras = kNada;
        break;
    case 949:
    case 960:
    case 993:
        tras = kEquipoYCompeticion;
        break;
    default:
        // Screens whose rows need the club model's lists (926, 927, 941,
        // 955, 958) and ids without rows: the team record and the competition.
        tras = kEquipoYCompeticion;
        break;
    }
    // The team record is locked only for the cases that chose the writing variant. A case may
    // choose either variant without testing equipo, as 956 does, because the test is made here.
    if (equipo && (tras == kEquipoYCompeticion || tras == kEquipoEscrituraYCompeticion))
        PedirDatoOnline(p, "CVTDAEquipo", t, tras == kEquipoEscrituraYCompeticion);
    // The competition being processed comes last and is read-only. It is left out when none is
    // current, even if the case asked for it.
    if (actual && tras != kNada && tras != kSoloEquipo && tras != kSoloEquipoEscritura)
        PedirDatoOnline(p, "CVTDACompeticion", static_cast<uint32_t>(actual->GetId()));
    return p;
}
