// The news texts: the headline and body of every event type of the news store.
#include "club/textonoticia.h"

#include <algorithm>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "club/noticias.h"
#include "core/dinero.h"
#include "core/formato.h"
#include "core/textodinero.h"
#include "texts/tx_lesion.h"
#include "texts/tx_noticias.h"

// ---- Headlines and bodies of the news store ---------------------------------------------

namespace {

// The helpers below pass this size to ComponerTexto whatever array they are given, so each buffer
// handed to them must hold at least this many characters.
constexpr int kTamPieza = 256;  // one building block (a phrase, weeks, money)

// A match result (type 2) whose level score a shoot-out settled, its kicks known.
bool ResultadoPenaltis(const CEventoNoticia& ev)
{
    return ev.m_nE == ev.m_nF && ev.FormaFinal() == CEventoNoticia::kEnLosPenaltis &&
           ev.PenaltisLocal() != ev.PenaltisVisitante();
}

// The sign is dropped before the remainder because in C++ -3 % 2 is -1, which would make odd
// negative numbers look even.
bool Impar(int64_t x) { return (x < 0 ? -x : x) % 2 == 1; }
// Goal difference without sign, 2-5 giving 3. In events that are not matches the two fields hold
// other things, such as two coaches' ids, and the parity of the result merely picks a wording.
int Diferencia(const CEventoNoticia& ev) { return std::abs(static_cast<int>(ev.m_nE) - static_cast<int>(ev.m_nF)); }

// The competitions that read "del" (masculine) in the phrase of a result.
bool CompeticionMasculina(uint32_t competicion)
{
    // An id outside this list takes the feminine phrase in Frase, so a new masculine competition
    // has to be added here.
    return competicion == 4003 || competicion == 6002 || (competicion >= 8001 && competicion <= 8012);
}

// Only exactly 1 takes the singular; 0 reads as plural.
const char* Semanas(char* buffer, int n)
{
    const CArgTexto args[] = {n};
    return ComponerTexto(buffer, kTamPieza, n == 1 ? tx_noticias::TF_SEMANA_d : tx_noticias::TF_SEMANAS_d, args);
}

const char* Partidos(char* buffer, int n)
{
    const CArgTexto args[] = {n};
    return ComponerTexto(buffer, kTamPieza, n == 1 ? tx_noticias::TF_PARTIDO_d : tx_noticias::TF_PARTIDOS_d, args);
}

// The injury's name after its article ("una rotura fibrilar", "un esguince").
const char* Lesion(char* buffer, int tipo)
{
    // Each language's article for each injury's own name (its gender, and Italian's un', uno).
    if (tipo < 0 || tipo >= 18) {
        // Both text tables are indexed by the kind, so a value outside 0 to 17 ends here with an
        // empty text.
        buffer[0] = '\0';
        return buffer;
    }
    const CArgTexto args[] = {tx_lesion::Texto_NombreLesion[tipo]};
    return ComponerTexto(buffer, kTamPieza, tx_noticias::TF_LESION_s[tipo], args);
}

// Injury families: the text arrays of the body and the headline of a kind.
struct CFamiliaLesion {
    const char* const* m_pCuerpo;
    const char* const* m_pTitular;
    int m_nForma;  // argument order of the body: 1 P,injury,weeks,A; 2 P,weeks,injury,weeks2; 3 P,weeks,A; 4 A,P,injury,weeks
};

// Covers the kinds 0 to 17, each in one family. For another value it returns false and leaves
// `familia` unset, so callers must check the result before reading it.
bool FamiliaLesion(int tipo, CFamiliaLesion& familia)
{
    using namespace tx_noticias;
    switch (tipo) {
    case 11: case 13: case 15: case 16:
        familia = {&TF_TXTLESIONES1_s[0], &TF_TITLESIONES1_s[0], 1};
        return true;
    case 0: case 4: case 5: case 6: case 7: case 8: case 9: case 10: case 14:
        familia = {&TF_TXTLESIONES2_s[0], &TF_TITLESIONES2_s[0], 2};
        return true;
    case 3:
        familia = {&TF_TXTLESIONES4_s[0], &TF_TITLESIONES4_s[0], 3};
        return true;
    case 2:
        familia = {&TF_TXTLESIONES5_s[0], &TF_TITLESIONES5_s[0], 3};
        return true;
    case 1:
        familia = {&TF_TXTLESIONES6_s[0], &TF_TITLESIONES6_s[0], 3};
        return true;
    case 12: case 17:
        familia = {&TF_TXTLESIONES7_s[0], &TF_TITLESIONES7_s[0], 4};
        return true;
    default:
        return false;
    }
}

// The press-conference text arrays of an attitude; false for another value.
bool RuedaPrensa(int actitud, const char* const*& titular, const char* const*& cuerpo)
{
    using namespace tx_noticias;
    // On false both pointers keep the caller's values (null in both callers), which is why the
    // callers leave before indexing them.
    switch (actitud) {
    case 0:
        titular = &TF_TitRuedaDP_Bocazas[0];
        cuerpo = &TF_TxtRuedaDP_Bocazas[0];
        return true;
    case 1:
        titular = &TF_TitRuedaDP_Moderado[0];
        cuerpo = &TF_TxtRuedaDP_Moderado[0];
        return true;
    case 2:
        titular = &TF_TitRuedaDP_NoComment[0];
        cuerpo = &TF_TxtRuedaDP_NoComment[0];
        return true;
    default:
        return false;
    }
}

}  // namespace

// A query that is not set and one that answers null both become an empty text, so the result can
// go straight into a text's arguments. The other name lookups below keep the same rule.
const char* CNoticias::NombreEquipo(uint32_t equipo, bool enlace) const
{
    const char* t = m_Consultas.m_pNombreEquipo ? m_Consultas.m_pNombreEquipo(equipo, enlace) : nullptr;
    return t ? t : "";
}

const char* CNoticias::NombreJugador(uint32_t jugador, bool enlace) const
{
    const char* t = m_Consultas.m_pNombreJugador ? m_Consultas.m_pNombreJugador(jugador, enlace) : nullptr;
    return t ? t : "";
}

const char* CNoticias::NombreEntrenador(uint32_t entrenador) const
{
    const char* t = m_Consultas.m_pNombreEntrenador ? m_Consultas.m_pNombreEntrenador(entrenador) : nullptr;
    return t ? t : "";
}

// The wording for running text is tried first; the query is asked only when there is none for this
// id.
const char* CNoticias::NombreCompeticion(uint32_t competicion) const
{
    // A sentence names a competition as running text writes it, not in the capitals of its title.
    if (const char* enFrase = CompeticionEnFrase(competicion))
        return enFrase;
    const char* t = m_Consultas.m_pNombreCompeticion ? m_Consultas.m_pNombreCompeticion(competicion) : nullptr;
    return t ? t : "";
}

const char* CNoticias::NombreManager() const
{
    const char* t = m_Consultas.m_pNombreManager ? m_Consultas.m_pNombreManager() : nullptr;
    return t ? t : "";
}

// Resolves the names once for headline and body, so both agree on who won. Callers unpack them in
// this order: club A, club B, player, winner, loser.
CNoticias::CNombresEvento CNoticias::NombresEvento(const CEventoNoticia& ev, bool enlace) const
{
    // A result (type 2) decided by known kicks goes by the kicks: 1-1 with kicks 3-4 makes club B
    // the winner. Without them a level result counts for A, while in the other types a level score
    // counts for B. Level results without kicks then use the texts that name A and B rather than
    // winner and loser.
    const bool ganaA = ev.m_nTipo == 2 ? (ResultadoPenaltis(ev) ? ev.PenaltisLocal() > ev.PenaltisVisitante()
                                                              : ev.m_nE >= ev.m_nF)
                                       : ev.m_nE > ev.m_nF;
    const uint32_t w = ganaA ? ev.m_nEquipoA : ev.m_nEquipoB;
    const uint32_t l = ganaA ? ev.m_nEquipoB : ev.m_nEquipoA;
    return {NombreEquipo(ev.m_nEquipoA, enlace), NombreEquipo(ev.m_nEquipoB, enlace), NombreJugador(ev.m_nJugador, enlace),
            NombreEquipo(w, enlace), NombreEquipo(l, enlace)};
}

// Null means a type above 14. A type without texts, or an injury kind or attitude that is not
// known, returns `out` instead, emptied beforehand, so callers must tell null from an empty text.
char* CNoticias::TextoTitular(char* out, size_t tam, const CEventoNoticia& ev) const
{
    using namespace tx_noticias;
    if (ev.m_nTipo > 14)
        return nullptr;
    // Done before the switch because several branches return `out` without composing anything;
    // with size 0 nothing may be written.
    if (tam > 0)
        out[0] = '\0';
    const auto [a, b, p, nw, nl] = NombresEvento(ev, false);
    // The wording is picked from the event's own data rather than by chance, so an event reads the
    // same each time it is shown. A final won 3-1 differs by 2, which is even, and takes wording 1
    // in both headline and body.
    const bool impar = Impar(Diferencia(ev));
    char pieza[kTamPieza];

    switch (ev.m_nTipo) {
    case 0: {
        const CArgTexto args[] = {nw, Frase(pieza, ev.m_nCompeticion)};
        return ComponerTexto(out, tam, TF_TITTITULOS_s[impar ? 0 : 1], args);
    }
    case 2: {
        // Must come before the level-score test: a match settled by kicks has a level score too
        // and would be told as a plain draw.
        if (ResultadoPenaltis(ev)) {
            const CArgTexto args[] = {nw, nl};
            return ComponerTexto(out, tam, TF_TITPARTPENALTIS_s_s, args);
        }
        // A draw has difference 0, which is even; without this test it would fall through to the
        // last wording and be told as a win.
        if (ev.m_nE == ev.m_nF) {
            const CArgTexto args[] = {a, b};
            return ComponerTexto(out, tam, TF_TITPARTCELEBRADOS_s[0], args);
        }
        if (impar) {
            const CArgTexto args[] = {nw, nl};
            return ComponerTexto(out, tam, TF_TITPARTCELEBRADOS_s[1], args);
        }
        // This wording takes the loser first, unlike the one above. A 3-1 lands here, a 2-1 above.
        const CArgTexto args[] = {nl, nw};
        return ComponerTexto(out, tam, TF_TITPARTCELEBRADOS_s[2], args);
    }
    case 3: {
        // The sum of the three ids picks the wording: ids 10, 11 and 13 add up to 34, which leaves
        // 1. The argument order differs in each, so an array must stay with its index.
        const uint32_t s = (ev.m_nEquipoA + ev.m_nEquipoB + ev.m_nJugador) % 3;
        if (s == 0) {
            const CArgTexto args[] = {p, a};
            return ComponerTexto(out, tam, TF_TITFICHAJES_s[0], args);
        }
        if (s == 1) {
            const CArgTexto args[] = {b, p};
            return ComponerTexto(out, tam, TF_TITFICHAJES_s[1], args);
        }
        const CArgTexto args[] = {p};
        return ComponerTexto(out, tam, TF_TITFICHAJES_s[2], args);
    }
    case 5: {
        // In this type the two score fields hold coaches' ids. With 12 and 15 the difference is
        // odd and the headline names 15; with 12 and 14 it is even and names 12.
        const CArgTexto args[] = {NombreEntrenador(impar ? ev.m_nF : ev.m_nE), a};
        return ComponerTexto(out, tam, TF_TitNeoEntrenador_s[impar ? 0 : 1], args);
    }
    case 6: {
        CFamiliaLesion familia;
        // The score field holds the kind of injury here; one without a family leaves the headline
        // empty.
        if (!FamiliaLesion(ev.m_nE, familia))
            return out;
        const CArgTexto args[] = {p};
        return ComponerTexto(out, tam, familia.m_pTitular[0], args);
    }
    case 7: {
        // The second score field is the number of matches of the ban.
        const CArgTexto args[] = {p, Partidos(pieza, ev.m_nF)};
        return ComponerTexto(out, tam, TF_TITSANCION_s[0], args);
    }
    case 10: {
        // Club B does not count in this sum, unlike in type 3; the body uses the same sum, so the
        // two must change together.
        const uint32_t s = (ev.m_nEquipoA + ev.m_nJugador) % 3;
        if (s == 0) {
            const CArgTexto args[] = {a, p};
            return ComponerTexto(out, tam, TF_TITRUMORFICH_s[0], args);
        }
        if (s == 1) {
            const CArgTexto args[] = {p, a};
            return ComponerTexto(out, tam, TF_TITRUMORFICH_s[1], args);
        }
        const CArgTexto args[] = {p};
        return ComponerTexto(out, tam, TF_TITRUMORFICH_s[2], args);
    }
    case 12: {
        // The body tests the same sum, which keeps headline and body on the same wording. Only the
        // odd one names club B.
        if (Impar(static_cast<int64_t>(ev.m_nEquipoB) + ev.m_nJugador)) {
            const CArgTexto args[] = {p, b};
            return ComponerTexto(out, tam, TF_TITCESIONES_s[0], args);
        }
        const CArgTexto args[] = {p};
        return ComponerTexto(out, tam, TF_TITCESIONES_s[1], args);
    }
    case 13: {
        const CArgTexto args[] = {nl};
        return ComponerTexto(out, tam, TF_TITGOLEADAS_s[impar ? 1 : 0], args);
    }
    case 14: {
        const char* const* titular = nullptr;
        const char* const* cuerpo = nullptr;
        if (!RuedaPrensa(ev.m_nE, titular, cuerpo))
            return out;
        const CArgTexto args[] = {NombreManager(), a};
        // Attitude minus club id, so the subtraction is done signed: attitude 1 and club 4 give
        // -3, odd, and wording 0. The body picks by another difference, so its wording may not be
        // the one with the same index.
        const bool imparA = Impar(static_cast<int64_t>(ev.m_nE) - static_cast<int64_t>(ev.m_nEquipoA));
        return ComponerTexto(out, tam, titular[imparA ? 0 : 1], args);
    }
    default:
        // Types that no operation offers have no text.
        return out;
    }
}

// Same contract as TextoTitular for null and empty results. It asks for the names with `enlace`
// true where the headline passes false.
char* CNoticias::TextoCuerpo(char* out, size_t tam, const CEventoNoticia& ev) const
{
    using namespace tx_noticias;
    if (ev.m_nTipo > 14)
        return nullptr;
    if (tam > 0)
        out[0] = '\0';
    const auto [a, b, p, nw, nl] = NombresEvento(ev, true);
    const int32_t e = ev.m_nE;
    const int32_t f = ev.m_nF;
    const bool impar = Impar(Diferencia(ev));
    char pieza[kTamPieza];
    char pieza2[kTamPieza];
    // Inside a member function a plain name is looked up in the class first; the leading :: makes
    // sure the global constant is taken.
    char dinero[::kTamTexto];

    switch (ev.m_nTipo) {
    case 0: {
        // Only the filled buffer matters here; the branches below pass `pieza` as an argument, so
        // this has to run before them.
        Frase(pieza, ev.m_nCompeticion);
        // A level score was settled by the shoot-out or the away goals (an event filed before it
        // told which, by a shoot-out of unknown score); a winner of extra time is told so.
        CEventoNoticia::EFormaFinal forma = ev.FormaFinal();
        // Makes the stored form agree with the score: a 1-1 marked as ended in normal time is told
        // as a shoot-out, and a 2-1 marked as a shoot-out as a win in normal time. Afterwards away
        // goals go only with level scores and extra time only with a decided one.
        if (e == f && forma != CEventoNoticia::kPorGolesFuera)
            forma = CEventoNoticia::kEnLosPenaltis;
        else if (e != f && forma != CEventoNoticia::kEnLaProrroga)
            forma = CEventoNoticia::kEnElTiempo;
        if (forma == CEventoNoticia::kEnLosPenaltis) {
            const int ganador = ev.PenaltisGanador();
            const int perdedor = ev.PenaltisPerdedor();
            // Kicks that do not show a winner ahead are taken as unknown, and the text that leaves
            // them out is used.
            if (ganador > perdedor) {
                const CArgTexto args[] = {nw, pieza, e, f, nl, ganador, perdedor};
                return ComponerTexto(out, tam, TF_TXTTITULOSPENALTIS_s_s_d_d_s_d_d, args);
            }
            const CArgTexto args[] = {nw, pieza, e, f, nl};
            return ComponerTexto(out, tam, TF_TXTTITULOSPENALTISSINTANDA_s_s_d_d_s, args);
        }
        if (forma == CEventoNoticia::kPorGolesFuera) {
            const CArgTexto args[] = {nw, pieza, e, f, nl};
            return ComponerTexto(out, tam, TF_TXTTITULOSGOLESFUERA_s_s_d_d_s, args);
        }
        // A final's texts name the winner first, and a final has no home side to order the score
        // by: the winner's goals come first too (a 1-2 read "Beta beat Alfa 1-2").
        const int32_t golesGanador = std::max(e, f), golesPerdedor = std::min(e, f);
        if (forma == CEventoNoticia::kEnLaProrroga) {
            const CArgTexto args[] = {nw, nl, golesGanador, golesPerdedor, pieza};
            return ComponerTexto(out, tam, TF_TXTTITULOSPRORROGA_s_s_d_d_s, args);
        }
        // The two wordings take the same facts in different orders, and the odd one names the
        // winner again at the end.
        if (impar) {
            const CArgTexto args[] = {nw, nl, golesGanador, golesPerdedor, pieza, nw};
            return ComponerTexto(out, tam, TF_TXTTITULOS_s_s_d_d_s_s[0], args);
        }
        const CArgTexto args[] = {nw, golesGanador, golesPerdedor, nl, pieza};
        return ComponerTexto(out, tam, TF_TXTTITULOS_s_s_d_d_s_s[1], args);
    }
    case 2: {
        Frase(pieza, ev.m_nCompeticion);
        // The score goes home side first (the Spanish texts tell it so); after each text's own
        // arguments come the winner's goals and the loser's, for the languages that tell a win
        // by the winner's goals first (they take them by their places).
        const int32_t golesGanador = std::max(e, f), golesPerdedor = std::min(e, f);
        // A level match the shoot-out settled tells the draw and then the kicks, the winner's first;
        // one won in extra time says so, the winner's goals first.
        if (ResultadoPenaltis(ev)) {
            // Kicks are stored home side first, so they are turned round to match the winner named
            // first: 3-4 gives club B as winner with 4 and 3. The goals are level, so their order
            // does not matter.
            const int pl = ev.PenaltisLocal(), pv = ev.PenaltisVisitante();
            const CArgTexto args[] = {nw, nl, pieza, e, f, std::max(pl, pv), std::min(pl, pv)};
            return ComponerTexto(out, tam, TF_TXTPARTPENALTIS_s_s_s_d_d_d_d, args);
        }
        // Extra time is told only when it produced a winner; a match still level after it, with no
        // known kicks, goes on to the draw text.
        if (e != f && ev.FormaFinal() == CEventoNoticia::kEnLaProrroga) {
            const CArgTexto args[] = {nw, nl, golesGanador, golesPerdedor, pieza};
            return ComponerTexto(out, tam, TF_TXTPARTPRORROGA_s_s_d_d_s, args);
        }
        if (ev.m_nE == ev.m_nF) {
            const CArgTexto args[] = {a, b, e, f, pieza, golesGanador, golesPerdedor};
            return ComponerTexto(out, tam, TF_TXTPARTCELEBRADOS_s_s_d_d_s[0], args);
        }
        if (impar) {
            // An away win by 1-2 passes 1, 2 in the text's own places and 2, 1 at the end. The
            // winner's name is repeated in this wording, so the added goals are arguments 7 and 8;
            // in the draw and the even wording they are 6 and 7. A text that takes them by place
            // depends on that.
            const CArgTexto args[] = {nw, e, f, nl, pieza, nw, golesGanador, golesPerdedor};
            return ComponerTexto(out, tam, TF_TXTPARTCELEBRADOS_s_s_d_d_s[1], args);
        }
        const CArgTexto args[] = {nw, e, f, nl, pieza, golesGanador, golesPerdedor};
        return ComponerTexto(out, tam, TF_TXTPARTCELEBRADOS_s_s_d_d_s[2], args);
    }
    case 3: {
        // Without a fee wording 2 is forced, the one that mentions no money. The headline does not
        // look at the fee, so for a free transfer the two may use different wordings. With a fee,
        // the sum of ids chooses as in the headline.
        const uint32_t s = ev.m_fValor == 0.0f ? 2 : (ev.m_nEquipoA + ev.m_nEquipoB + ev.m_nJugador) % 3;
        TextoDineroFrase(dinero, ev.m_fValor);
        if (s == 0) {
            const CArgTexto args[] = {a, p, dinero, b};
            return ComponerTexto(out, tam, TF_TXTFICHAJES_s[0], args);
        }
        if (s == 1) {
            // Club B and the player appear twice because the text names them again; leaving one
            // out would shift the arguments after it.
            const CArgTexto args[] = {b, p, a, b, dinero, p};
            return ComponerTexto(out, tam, TF_TXTFICHAJES_s[1], args);
        }
        const CArgTexto args[] = {a, p, b};
        return ComponerTexto(out, tam, TF_TXTFICHAJES_s[2], args);
    }
    case 5: {
        // Same parity as the headline, but both coaches are named: the odd wording puts the club
        // first and then the second field's coach, the even one starts with the first field's
        // coach.
        if (impar) {
            const CArgTexto args[] = {a, NombreEntrenador(ev.m_nF), NombreEntrenador(ev.m_nE)};
            return ComponerTexto(out, tam, TF_TxtNeoEntrenador_s[0], args);
        }
        const CArgTexto args[] = {NombreEntrenador(ev.m_nE), a, NombreEntrenador(ev.m_nF)};
        return ComponerTexto(out, tam, TF_TxtNeoEntrenador_s[1], args);
    }
    case 6: {
        CFamiliaLesion familia;
        if (!FamiliaLesion(ev.m_nE, familia))
            return out;
        char lesion[kTamPieza];
        // A kind that has a family is between 0 and 17, so the name never comes back empty here.
        Lesion(lesion, ev.m_nE);
        Semanas(pieza, f);
        switch (familia.m_nForma) {
        case 1: {
            const CArgTexto args[] = {p, lesion, pieza, a};
            return ComponerTexto(out, tam, familia.m_pCuerpo[0], args);
        }
        case 2: {
            // The second length is two weeks shorter, but never falls to zero: 6 gives 6 and 4, 3
            // gives 3 and 1, while 2 and 1 are repeated as they are. It needs a buffer of its own
            // because `pieza` is still waiting to be used as an argument.
            Semanas(pieza2, f > 2 ? f - 2 : f);
            const CArgTexto args[] = {p, pieza, lesion, pieza2};
            return ComponerTexto(out, tam, familia.m_pCuerpo[0], args);
        }
        case 3: {
            const CArgTexto args[] = {p, pieza, a};
            return ComponerTexto(out, tam, familia.m_pCuerpo[0], args);
        }
        // Form 4, with the club first. Another form number would land here too, so a new argument
        // order needs a case of its own.
        default: {
            const CArgTexto args[] = {a, p, lesion, pieza};
            return ComponerTexto(out, tam, familia.m_pCuerpo[0], args);
        }
        }
    }
    case 7: {
        const CArgTexto args[] = {p, Partidos(pieza, f), a, b};
        return ComponerTexto(out, tam, TF_TXTSANCION_s[0], args);
    }
    case 10: {
        // As with transfers, no amount forces the wording without money; otherwise the choice
        // matches the headline's.
        const uint32_t s = ev.m_fValor == 0.0f ? 2 : (ev.m_nEquipoA + ev.m_nJugador) % 3;
        TextoDineroFrase(dinero, ev.m_fValor);
        if (s == 0) {
            const CArgTexto args[] = {a, b, p, dinero};
            return ComponerTexto(out, tam, TF_TXTRUMORFICH_s[0], args);
        }
        if (s == 1) {
            const CArgTexto args[] = {p, a, b, a, dinero};
            return ComponerTexto(out, tam, TF_TXTRUMORFICH_s[1], args);
        }
        const CArgTexto args[] = {p, a};
        return ComponerTexto(out, tam, TF_TXTRUMORFICH_s[2], args);
    }
    case 12: {
        // Parity as in the headline; here both wordings name the two clubs and the player, in a
        // different order.
        if (Impar(static_cast<int64_t>(ev.m_nEquipoB) + ev.m_nJugador)) {
            const CArgTexto args[] = {a, p, b};
            return ComponerTexto(out, tam, TF_TXTCESIONES_s[0], args);
        }
        const CArgTexto args[] = {p, a, b};
        return ComponerTexto(out, tam, TF_TXTCESIONES_s[1], args);
    }
    case 13: {
        // As a result's report: the winner's goals and the loser's after the text's own arguments.
        const int32_t golesGanador = std::max(e, f), golesPerdedor = std::min(e, f);
        if (impar) {
            // The score goes as stored, then again with the winner's goals first: a 0-5 passes 0,
            // 5 and, as arguments 6 and 7, 5, 0.
            const CArgTexto args[] = {nl, nw, e, f, nl, golesGanador, golesPerdedor};
            return ComponerTexto(out, tam, TF_TXTGOLEADAS_s_s_d_d_s[0], args);
        }
        // This wording is told from the loser's side and never names the winner, so only the score
        // with the winner's goals first is passed.
        const CArgTexto args[] = {nl, nl, golesGanador, golesPerdedor};
        return ComponerTexto(out, tam, TF_TXTGOLEADAS_s_s_d_d_s[1], args);
    }
    case 14: {
        const char* const* titular = nullptr;
        const char* const* cuerpo = nullptr;
        if (!RuedaPrensa(ev.m_nE, titular, cuerpo))
            return out;
        // Here the parity comes from the attitude and the second score field: attitude 2 with a 5
        // there differs by 3 and takes wording 0, which names the club before the manager.
        if (impar) {
            const CArgTexto args[] = {a, NombreManager()};
            return ComponerTexto(out, tam, cuerpo[0], args);
        }
        const CArgTexto args[] = {NombreManager(), a};
        return ComponerTexto(out, tam, cuerpo[1], args);
    }
    default:
        return out;
    }
}

// Joins the competition's name to the article its id calls for, as a piece for a longer sentence.
// `buffer` must hold kTamPieza characters and stay untouched until that sentence is composed.
char* CNoticias::Frase(char* buffer, uint32_t competicion) const
{
    const CArgTexto args[] = {NombreCompeticion(competicion)};
    return ComponerTexto(buffer, kTamPieza,
                         CompeticionMasculina(competicion) ? tx_noticias::TF_DEL_s : tx_noticias::TF_DE_LA_s, args);
}
