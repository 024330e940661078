// The commentary's phrases: the samples spoken for each event, and the shared phrases of the score,
// a player's name, a player with a stock sentence and the nationality test.
#include <initializer_list>
#include <utility>

#include "simulator/sound/comentarista.h"

namespace {

// The value of the first row whose key is k (-1 none).
int ValorDe(std::initializer_list<std::pair<int, int>> filas, int k)
{
    // Linear scan over a short inline table. An unmatched key gives -1, which is also the default
    // of DecirIds's optional arguments, so most callers pass the result straight on as "no sample
    // here". Where a key is repeated, the first row wins.
    for (const auto& [clave, valor] : filas)
        if (clave == k)
            return valor;
    return -1;
}

// Builds a source with one parameter in the first of its four slots; -1 marks a slot as empty, so
// a stock sentence needs only its id. The parameter is narrowed to 16 bits, so player, team and
// goal numbers must fit in that range.
TSoundSource FuenteFrase(int id, int parametro = -1)
{
    return TSoundSource{id, 0, {static_cast<int16_t>(parametro), -1, -1, -1}};
}

}  // namespace

// The cases here are the same 18 numbers as the keys of the nationality table in ComentarPoseedor,
// which calls this before it looks up a sample. Add or remove a number in both places, or that
// lookup returns -1.
bool CComentarista::TieneNacionalidad(int pais)
{
    switch (pais) {
    case 2: case 3: case 10: case 11: case 14: case 16: case 17: case 24: case 26:
    case 27: case 30: case 36: case 47: case 50: case 53: case 57: case 58: case 64: return true;
    default: return false;
    }
}

// True when at least one of the three name samples exists for the player. It doesn't tell which
// one, so a caller still has to test the id it wants to speak.
bool CComentarista::ConoceJugador(int p) const
{
    return Tiene(425, p) || Tiene(428, p) || Tiene(422, p);
}

void CComentarista::DecirMarcador(int A, int B, int gA, int gB)
{
    // Both teams are named by their 217 samples, so both are what is asked for.
    const bool nombres = Tiene(217, A) && Tiene(217, B);
    // Each team's goals have their own set of samples: 219 for the first team, 218 for the second.
    // A 2-1 score is spoken as 217(A), 219(2), 217(B), 218(1), or as 219(2), 218(1) when either
    // name is absent. If either number is absent nothing is said, since names alone would give no
    // score.
    const bool numeros = Tiene(219, gA) && Tiene(218, gB);
    if (nombres && numeros) {
        const TSoundSource f[4] = {FuenteFrase(217, A), FuenteFrase(219, gA), FuenteFrase(217, B),
                                   FuenteFrase(218, gB)};
        DecirFrase(f, 4);
    } else if (numeros) {
        const TSoundSource f[2] = {FuenteFrase(219, gA), FuenteFrase(218, gB)};
        DecirFrase(f, 2);
    }
}

// Prefers sample 425 and falls back on 422. With neither, it stays silent.
void CComentarista::DecirJugador(int p)
{
    if (Tiene(425, p))
        DecirFuente(425, p);
    else if (Tiene(422, p))
        DecirFuente(422, p);
}

// Joins the player's name and stock sentence b in one phrase. With 425 present the name is always
// spoken, as 428 if that exists too. With only 428, the name is left out in some of the draws.
// With neither, b is spoken alone, so the sentence itself is never lost.
void CComentarista::DecirJugadorEquipo(int b, int p)
{
    if (Tiene(425, p)) {
        const TSoundSource f[2] = {FuenteFrase(Tiene(428, p) ? 428 : 425, p), FuenteFrase(b)};
        DecirFrase(f, 2);
    } else if (Tiene(428, p)) {
        if (R(0, 100) < 75) {
            const TSoundSource f[2] = {FuenteFrase(428, p), FuenteFrase(b)};
            DecirFrase(f, 2);
        } else {
            DecirIds(b);
        }
    } else {
        DecirIds(b);
    }
}

// Picks the samples for event n. The meaning of m_nTipo, m_nClase and the m_nDato fields changes
// with n, so read them only inside their own case. The order of the calls within a case is the
// order of speech, because the phrases of one comment are gathered into one list. A case may also
// break without saying anything.
void CComentarista::Comentar(int n, EventoComentario& e)
{
    const int p = e.m_nJugador;
    const int tipo = static_cast<int>(e.m_nTipo), clase = static_cast<int>(e.m_nClase);
    switch (n) {
    case 1: {
        m_bInicioDicho = 1;
        const bool nombres = Tiene(410, e.m_nEquipo) && Tiene(409, e.m_nOtroEquipo);
        const char* t = m_szClaves;
        // The two team names open the commentary only for a NACIONAL match that either isn't a
        // TORNEO or carries IDA or VUE. Both teams must be set and both name samples present. The
        // competition phrase and the closing sentence below follow in either case.
        if (TieneClave(t, "NACIONAL") && (!TieneClave(t, "TORNEO") || TieneClave(t, "IDA") || TieneClave(t, "VUE")) &&
            e.m_nEquipo != 0 && e.m_nOtroEquipo != 0 && nombres) {
            const TSoundSource f[2] = {FuenteFrase(410, e.m_nEquipo), FuenteFrase(409, e.m_nOtroEquipo)};
            DecirFrase(f, 2);
        }
        FraseCompeticion(t, nombres);
        DecirIds(tipo == 0 ? 366 : (tipo == 1 ? 365 : 364));
        break;
    }
    case 2:
        if (tipo == 1) {
            // Only these six values of clase are announced; others leave the event silent. For
            // clase 75 the phrase is 102 followed by the score.
            const int s = ValorDe({{15, 107}, {30, 105}, {40, 104}, {60, 103}, {75, 102}, {85, 101}}, clase);
            if (s < 0)
                break;
            DecirIds(s);
            // Value 30 is announced without the score, while 85 gets the score and then 113 as
            // well.
            if (clase != 30)
                DecirMarcador(e.m_nEquipo, e.m_nOtroEquipo, static_cast<int>(e.m_nDato1),
                              static_cast<int>(e.m_nDato2));
            if (clase == 85)
                DecirIds(113);
        } else if (tipo == 3 && clase >= 0 && clase <= 5) {
            // Indexed directly by clase, which the condition above limits to 0..5. Each row is a
            // pair spoken in order, and rows 4 and 5 share their second sample.
            static constexpr int kDominio[6][2] = {{326, 330}, {325, 329}, {328, 332},
                                                  {327, 331}, {222, 220}, {221, 220}};
            DecirIds(kDominio[clase][0], kDominio[clase][1]);
        }
        break;
    case 3: DecirMarcador(e.m_nEquipo, e.m_nOtroEquipo, tipo, clase); break;
    case 4: {
        // Closing sentence shared by several branches, chosen by m_nDato4 alone. It is called last
        // so that it follows the score where there is one.
        auto lluvia = [&] { DecirIds(e.m_nDato4 != 0 ? 114 : 115); };
        if (tipo == 1) {
            DecirIds(106);
            DecirMarcador(e.m_nEquipo, e.m_nOtroEquipo, static_cast<int>(e.m_nDato2), e.m_nDato3);
        } else if (tipo == 2) {
            if (clase == 1) {
                DecirIds(110);
            } else if (e.m_nDato1 == 1) {
                DecirIds(367);
            } else {
                DecirIds(112);
                DecirMarcador(e.m_nEquipo, e.m_nOtroEquipo, static_cast<int>(e.m_nDato2), e.m_nDato3);
                lluvia();
            }
        } else if (tipo == 4) {
            if (e.m_nDato1 == 1) {
                DecirIds(108);
            } else {
                DecirIds(109);
                lluvia();
            }
        } else if (tipo == 5) {
            DecirIds(111);
            lluvia();
        }
        break;
    }
    case 5: {
        const int X = ValorDe({{1, 291}, {2, 295}, {3, 294}, {4, 292}, {5, 290}, {6, 289}, {7, 293}}, tipo);
        // For tipo 1 the lower threshold makes the player's own sample more likely than for the
        // other types. Without a player or a 429 sample, the stock sentence X is used.
        const int umbral = tipo == 1 ? 10 : 25;
        if (p != 0 && Tiene(429, p) && R(0, 100) > umbral)
            DecirFuente(429, p);
        else
            DecirIds(X);
        break;
    }
    case 6: ComentarParada(e); break;
    case 7: ComentarGol(e); break;
    case 8: {
        static constexpr int kToque[4][2] = {{422, 213}, {422, 214}, {423, 211}, {424, 212}};
        // Guards the table index tipo - 1. Type 3, for example, reads row 2: 423 with the player's
        // number, or 211 when that sample is absent or the draw goes against it.
        if (tipo < 1 || tipo > 4)
            break;
        const int nombre = kToque[tipo - 1][0];
        if (Tiene(nombre, p) && R(0, 100) > 25)
            DecirFuente(nombre, p);
        else
            DecirIds(kToque[tipo - 1][1]);
        break;
    }
    case 9: DecirIds(ValorDe({{1, 296}, {2, 298}, {3, 297}}, tipo)); break;
    case 10:
        if (tipo == 1 || tipo == 3) {
            const int a = tipo == 1 ? 170 : 166, b = tipo == 1 ? 169 : 165;
            // Up to two draws vary the wording. The first may choose a outright; otherwise a
            // second chooses between 168, shared by both types, and b. Type 1 thus says 170, 168
            // or 169.
            if (R(0, 13) <= 6)
                DecirIds(a);
            else
                DecirIds(R(0, 7) > 4 ? 168 : b);
        } else if (tipo == 2) {
            DecirIds(167);
        }
        break;
    case 11: {
        if (!Tiene(425, p) && !Tiene(428, p))
            break;
        const int nombre = Tiene(428, p) ? 428 : 425;
        if (R(0, 100) > 49) {
            DecirFuente(nombre, p);
        } else {
            const TSoundSource f[2] = {FuenteFrase(nombre, p), FuenteFrase(310)};
            DecirFrase(f, 2);
        }
        break;
    }
    case 12: DecirJugadorEquipo(306, p); break;
    case 13:
        if (!ConoceJugador(p))
            break;
        if (Tiene(422, p))
            DecirFuente(422, p);
        else if (Tiene(428, p) && R(0, 1) != 0)
            DecirFuente(428, p);
        else
            DecirFuente(425, p);
        break;
    case 14: ComentarPoseedor(e); break;
    case 15:
        if (tipo == 1) {
            const int X = ValorDe({{1, 186}, {2, 187}, {3, 185}, {4, 184}}, clase);
            if (X < 0)
                break;
            if (Tiene(425, p) && R(0, 100) < 10) {
                const TSoundSource f[2] = {FuenteFrase(425, p), FuenteFrase(X)};
                DecirFrase(f, 2);
            } else {
                DecirIds(X);
            }
        } else if (tipo == 2) {
            const int d = static_cast<int>(e.m_nDato1);
            // Keeps d - 1 inside the four columns; other values say nothing. Row 0 is for clase 1
            // and row 1 for everything else, so clase 1 with d = 2 speaks 418.
            if (d >= 1 && d <= 4) {
                static constexpr int kReanuda[2][4] = {{421, 418, 420, 419}, {417, 414, 416, 415}};
                DecirIds(kReanuda[clase == 1 ? 0 : 1][d - 1]);
            }
        }
        break;
    case 16: DecirIds(ValorDe({{1, 135}, {2, 132}, {3, 134}, {4, 133}}, tipo)); break;
    case 17: ComentarFalta(e); break;
    case 20: ComentarMensaje43(e); break;
    case 22: DecirIds(323); break;
    case 24: DecirIds(271, 270); break;
    case 25: {
        int muestra;
        if (clase == 1)
            muestra = 300;
        else if (e.m_nDato1 == 1)
            muestra = 299;
        else {
            DecirIds(301);
            break;
        }
        if (R(0, 100) > 49) {
            DecirIds(301);
        } else {
            const TSoundSource f[2] = {FuenteFrase(301), FuenteFrase(muestra, tipo)};
            DecirFrase(f, 2);
        }
        break;
    }
    case 26: DecirIds(134); break;
    case 27: DecirIds(133); break;
    case 28: DecirIds(ValorDe({{1, 129}, {2, 129}, {3, 131}, {4, 130}, {5, 128}, {6, 127}}, tipo)); break;
    default: break;  // 21 says nothing
    }
}

void CComentarista::ComentarParada(EventoComentario& e)
{
    const int q = static_cast<int>(e.m_nClase);
    // For q 7 and 8 the type is dropped, so A finds no row and becomes -1. With q = 7 the phrase
    // is just 136 and 146.
    const int y = q == 7 || q == 8 ? 0 : static_cast<int>(e.m_nTipo);
    const int A = ValorDe({{1, 155}, {2, 159}, {3, 158}, {4, 156}, {5, 154}, {6, 157}, {7, 160}, {8, 149}, {9, 144}}, y);
    const int B = ValorDe({{1, 143}, {2, 142}, {3, 140}, {4, 141}, {5, 139}, {6, 138}, {7, 136}, {8, 137}}, q);
    // k chooses the closing sample F. It is fixed for q from 3 to 8, and drawn between two values
    // for the rest, depending on y. With q = 3 and y = 2: A = 159, B = 140, k = 3 and F = 162.
    int k;
    switch (q) {
    case 1:
    case 2:
        if (y == 7)
            k = R(0, 100) < 50 ? 1 : 2;
        else
            k = R(0, 100) < 50 ? 5 : 9;
        break;
    case 3:
    case 4: k = q; break;
    case 5: k = 7; break;
    case 6: k = 8; break;
    case 7: k = 11; break;
    case 8: k = 12; break;
    default:
        if (y == 2)
            k = R(0, 100) < 50 ? 5 : 9;
        else if (y >= 3 && y <= 5)
            k = R(0, 100) < 50 ? 5 : 10;
        else
            k = R(0, 100) < 25 ? 5 : 9;
        break;
    }
    const int F = ValorDe({{1, 164}, {2, 163}, {3, 162}, {4, 161}, {5, 153}, {7, 151}, {8, 150}, {9, 148},
                           {10, 147}, {11, 146}, {12, 145}},
                          k);
    DecirIds(A, B, F);
}

void CComentarista::ComentarGol(EventoComentario& e)
{
    // A nonzero m_nDato3 silences the whole comment.
    if (e.m_nDato3)
        return;
    const int a = static_cast<int>(e.m_nDato1), b = static_cast<int>(e.m_nDato2), p = e.m_nJugador,
              t = e.m_nEquipo;
    const int Z = ValorDe({{1, 257}, {2, 266}, {3, 264}, {4, 256}, {5, 248}, {6, 263}, {7, 269}, {8, 268}, {9, 267},
                           {10, 260}},
                          a);
    const int W = ValorDe({{1, 261}, {2, 254}, {3, 249}, {4, 255}, {5, 259}, {6, 265}, {7, 252}, {8, 250}, {9, 251},
                           {10, 258}, {11, 253}},
                          b);
    // E is a closing remark about either a or b, computed from the id because the samples run
    // downwards: a from 2 to 10 gives 235 to 227, b from 1 to 11 gives 247 to 237. With a = 3 and
    // b = 5 it is 234 or 243, depending on the draw. There is none for a = 1, so that value always
    // uses b.
    int E = -1;
    if (a != 1 && R(0, 100) <= 25)
        E = a >= 2 && a <= 10 ? 237 - a : -1;
    else
        E = b >= 1 && b <= 11 ? 248 - b : -1;
    // Comes after the choice above because it replaces E, whatever was picked.
    if (e.m_nClase == 1 && R(0, 100) < 30)
        E = 236;
    int S = -1;
    if (!e.m_nTipo) {
        if (Tiene(427, p))
            S = 427;
    } else if (Tiene(426, p)) {
        S = 426;
    } else if (Tiene(427, p) && Tiene(425, -1)) {
        S = 427;
    }
    // With m_nTipo set, the team's 226 sample is preferred and 225 is the fallback; otherwise only
    // 225 will do.
    int T = -1;
    if (!e.m_nTipo) {
        if (Tiene(225, t))
            T = 225;
    } else if (Tiene(226, t)) {
        T = 226;
    } else if (Tiene(225, t)) {
        T = 225;
    }
    // S, T, Z, W and E may each be -1. The list still has five fixed places and relies on
    // DecirFrase to speak only the sources the library has, keeping their order.
    const TSoundSource f[5] = {FuenteFrase(S, p), FuenteFrase(T, t), FuenteFrase(Z), FuenteFrase(W), FuenteFrase(E)};
    DecirFrase(f, 5);
}

void CComentarista::ComentarPoseedor(EventoComentario& e)
{
    const int p = e.m_nJugador;
    const int N = static_cast<int>(e.m_nDato2), K = static_cast<int>(e.m_nDato1), H = e.m_nDato3;
    if (ConoceJugador(p) && R(0, 100) < 75) {
        DecirJugador(p);
        return;
    }
    bool accion;
    // K = 10 has no row in the last table, so it is settled here and in the nationality branch:
    // the name if N has no nationality sample, otherwise the nationality.
    if (K == 10) {
        if (!TieneNacionalidad(N)) {
            DecirJugador(p);
            return;
        }
        accion = false;
    } else {
        accion = R(0, 100) < 75;
    }
    // When N has no nationality sample, a draw against accion still falls through to the K table
    // below.
    if (!accion && TieneNacionalidad(N)) {
        // Silent when N equals H, and in part of the remaining draws, so the remark isn't made
        // each time.
        if (R(0, 100) > 49 || N == H)
            return;
        DecirIds(ValorDe({{2, 209}, {3, 208}, {10, 207}, {11, 206}, {14, 205}, {16, 204}, {17, 203}, {24, 198},
                          {26, 197}, {27, 196}, {30, 195}, {36, 192}, {47, 183}, {50, 182}, {53, 181}, {57, 180},
                          {58, 179}, {64, 188}},
                         N));
        return;
    }
    if (R(0, 100) > 49)
        return;
    DecirIds(ValorDe({{1, 191}, {2, 190}, {3, 202}, {4, 194}, {5, 193}, {6, 189}, {7, 200}, {8, 199}, {9, 201}}, K));
}

void CComentarista::ComentarFalta(EventoComentario& e)
{
    const int tipo = static_cast<int>(e.m_nTipo), clase = static_cast<int>(e.m_nClase), p = e.m_nJugador;
    const bool d1 = e.m_nDato1 == 1, d2 = e.m_nDato2 == 1, d4 = e.m_nDato4 == 1;
    int Z = -1;
    // The order of the tests matters: type 4 with d2 must be caught before the shared branch for
    // types 2 and 4, or it would get 284 or 285 in place of 286.
    if (tipo == 1)
        Z = d1 ? 282 : 283;
    else if (tipo == 3)
        Z = 281;
    else if (tipo == 4 && d2)
        Z = 286;
    else if (tipo == 2 || tipo == 4)
        Z = d1 ? 284 : 285;
    int V = tipo == 4 && d2 && clase == 1 ? 288 : -1;
    // May replace the 288 set above with 287, but only for type 4 with d1 and clase 1. The type 2
    // branch speaks the player's name here, before Z, so the name opens the phrase.
    if (R(0, 100) < 50 && tipo == 4) {
        if (d1 && clase == 1)
            V = 287;
    } else if (tipo == 2 && R(0, 100) < 50 && Tiene(425, p)) {
        DecirFuente(425, p);
    }
    DecirIds(Z, V);
    if (clase == 2)
        DecirIds(272);
    else if (clase == 3)
        d4 ? DecirIds(273) : DecirIds(273, 274);
    else if (clase == 4)
        d4 ? DecirIds(176) : DecirIds(176, 178, 177);
    // Added after everything else, whatever the type: 224 and 223 lead into the player's name, and
    // without a name sample only 224 is said.
    if (d2) {
        if (Tiene(425, p)) {
            const TSoundSource f[3] = {FuenteFrase(224), FuenteFrase(223), FuenteFrase(425, p)};
            DecirFrase(f, 3);
        } else {
            DecirIds(224);
        }
    }
}

void CComentarista::ComentarMensaje43(EventoComentario& e)
{
    const int tipo = static_cast<int>(e.m_nTipo);
    const bool d2 = e.m_nDato2 == 1;
    if (tipo == 1 || tipo == 2) {
        const TSoundSource f[3] = {FuenteFrase(tipo == 1 ? 125 : 123), FuenteFrase(d2 ? 122 : 126),
                                   FuenteFrase(121, static_cast<int>(e.m_nClase))};
        DecirFrase(f, 3);
    } else if (tipo == 3) {
        if (d2)
            DecirIds(120, 117, 118);
        else
            DecirIds(120, 119);
    } else if (tipo == 4) {
        DecirIds(120, 116);
    }
    // An extra pair for every type but 1, once m_nDato1 passes 8. The value 10 ends in 279 and the
    // others in 280; m_nDato3 picks the first sample. So 9 with m_nDato3 at zero gives 277, 280.
    if (tipo != 1 && e.m_nDato1 > 8) {
        if (e.m_nDato1 == 10)
            DecirIds(e.m_nDato3 ? 276 : 275, 279);
        else
            DecirIds(e.m_nDato3 ? 278 : 277, 280);
    }
}
