// Player contracts and offer records: the price of a new contract, a fresh
// contract by age and rating, the valuation of offered terms, the agreed
// contract built from an offer, the description, and the streams.
#include <cstring>
#include <string>

#include "comun.h"
#include "core/cesion.h"
#include "core/contrato.h"
#include "core/formato.h"
#include "core/ofertaclub.h"
#include "core/ofertajugador.h"
#include "core/peticioncesion.h"
#include "platform/win/crt.h"
#include "texts/tx_contrato.h"

namespace {

// Whole and quarter millions of the size used in the records are exact in a float (3.25f * kM is
// exactly 3,250,000), so the tests can compare them with EXPECT_EQ.
constexpr float kM = 1000000.0f;

// Builds a contract at level 2 whose first Azar(100) draw is h, the draw that decides the length
// in years. The seed is looked up first and then set again, because the search itself uses up
// draws. The check on the seed is an EXPECT since a gtest ASSERT cannot stand in a function that
// returns a value.
CContrato ContratoCreado(int edad, int h, int media = 60, int codigo = 5, uint32_t equipo = 100, int pais = 22)
{
    const uint32_t s = SemillaConTiradas({{100, h}});
    EXPECT_NE(s, 0u);
    klb_srand(s);
    CContrato c;
    c.Crear(equipo, 2, pais, media, edad, codigo);
    return c;
}

// A contract with every field set to something other than its default.
CContrato ContratoCompleto()
{
    // The amounts all differ, so two swapped fields show up in a comparison. Team 321 and 300
    // goals need more than one byte, the length (3) differs from the years left (1), and 0x25 sets
    // bits 0, 2 and 5 while bits 6 and 7 stay clear for the tests that follow them.
    CContrato c;
    c.m_nEquipo = 321;
    c.m_nGolesTemporada = 300;
    c.m_fClausula = 12.5f * kM;
    c.m_fSueldo = 3.25f * kM;
    c.m_fPrimaGol = 0.5f * kM;
    c.m_fPrimaCopa1 = 1.0f * kM;
    c.m_fPrimaCopa2 = 2.0f * kM;
    c.m_fPrimaTitulo = 3.0f * kM;
    c.m_fPrimaObjetivo = 4.0f * kM;
    c.m_nAnos = 3;
    c.m_nAnosRestantes = 1;
    c.m_nPartidosRenovacion = 20;
    c.m_nContadorRenovacion = 7;
    c.m_nFlags = 0x25;
    return c;
}

// Compares field by field, so a failure names the field that differs. A CContratoFirmado can be
// passed too, but then just its CContrato part is compared; its transfer amount, players and two
// flags need checks of their own.
void EsperarIguales(const CContrato& a, const CContrato& b)
{
    EXPECT_EQ(a.m_nEquipo, b.m_nEquipo);
    EXPECT_EQ(a.m_nGolesTemporada, b.m_nGolesTemporada);
    EXPECT_EQ(a.m_fClausula, b.m_fClausula);
    EXPECT_EQ(a.m_fSueldo, b.m_fSueldo);
    EXPECT_EQ(a.m_fPrimaGol, b.m_fPrimaGol);
    EXPECT_EQ(a.m_fPrimaCopa1, b.m_fPrimaCopa1);
    EXPECT_EQ(a.m_fPrimaCopa2, b.m_fPrimaCopa2);
    EXPECT_EQ(a.m_fPrimaTitulo, b.m_fPrimaTitulo);
    EXPECT_EQ(a.m_fPrimaObjetivo, b.m_fPrimaObjetivo);
    EXPECT_EQ(a.m_nAnos, b.m_nAnos);
    EXPECT_EQ(a.m_nAnosRestantes, b.m_nAnosRestantes);
    EXPECT_EQ(a.m_nPartidosRenovacion, b.m_nPartidosRenovacion);
    EXPECT_EQ(a.m_nContadorRenovacion, b.m_nContadorRenovacion);
    EXPECT_EQ(a.m_nFlags, b.m_nFlags);
}

// Returns the stream form of any record that has Escribir. Besides the size and byte checks,
// EsperarCortosFallan uses it to compare two records, which means that state a record keeps off
// its stream, such as bits 6 and 7 of a contract's flags, is not covered by that comparison.
template <class T>
std::vector<uint8_t> Escrito(const T& registro)
{
    CFlujoMemoria f;
    registro.Escribir(f);
    EXPECT_FALSE(f.HasError());
    return f.Bytes();
}

// Every cut of a stream short of its end fails with the stream's integer and
// leaves the record it was read into as it was.
template <class T>
void EsperarCortosFallan(const std::vector<uint8_t>& bytes, const T& previo)
{
    // Lengths run from 0 to size - 1, since the full stream has to succeed. A 36-byte contract is
    // therefore read 36 times, and the cut falls once inside or before each field.
    for (size_t n = 0; n < bytes.size(); ++n) {
        CLectorPrueba f(std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(n)));
        // A fresh copy for each cut, so a field changed by one failed read cannot hide in the
        // next. A reader that stored fields as they arrived would fail here as soon as one of them
        // differed from previo.
        T leido = previo;
        EXPECT_THROW(leido.Leer(f), int) << n;
        EXPECT_EQ(Escrito(leido), Escrito(previo)) << n;
    }
}

TEST_F(CPruebaClub, SalarioAnualPorNivelMediaYEdad)
{
    struct Caso {
        int nivel, media, edad;
        float millones;
    };
    // A higher level number means a lower wage: a 24-year-old rated 90 gets 240 million at level 0
    // and 11 million at level 5. At level 0 the same rating gives 138 million at both 15 and 34,
    // which marks the two ends of the age term.
    const Caso casos[] = {
        {0, 50, 25, 2},    // n = 0: the floor of 2,000,000
        {0, 40, 25, 2},    // below 50 counts as 50
        {0, 90, 24, 240},  // the age term at its middle
        {0, 90, 34, 138},  // above 33: no age term
        {0, 90, 15, 138},  // 15 or less: no age term
        {5, 90, 24, 11},
        {9, 90, 24, 2},    // n = 1 is below the floor
        {12, 90, 24, 2},   // levels above 9 count as 9
        {2, 75, 28, 37},
        {0, 99, 33, 185},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CalcularSalarioAnual(c.nivel, c.media, c.edad), c.millones * kM)
            << c.nivel << " " << c.media << " " << c.edad;
}

TEST_F(CPruebaClub, ClausulaDeRescisionPorNivelMediaYEdad)
{
    struct Caso {
        int nivel, media, edad;
        float millones;
    };
    // The paired rows show the limits on the inputs. Ratings 40 and 50 give the same 9 million,
    // levels 9 and 12 the same 3 million, ages 12 and 15 the same 723 million, and ages 33 and 40
    // the same 228 million.
    const Caso casos[] = {
        {0, 90, 25, 4468}, {0, 50, 25, 9},  {0, 40, 25, 9},   // below 50 counts as 50
        {9, 50, 25, 3},    {12, 50, 25, 3}, {0, 87, 25, 3824}, {3, 80, 30, 1240},
        {4, 70, 12, 723},  {4, 70, 15, 723},                   // ages held at 15
        {4, 70, 40, 228},  {4, 70, 33, 228},                   // and at 33
    };
    // EXPECT_FLOAT_EQ allows four steps of the float. At 4,468 million neighbouring floats lie 512
    // apart, so an exact comparison would depend on how the last operation rounded.
    for (const Caso& c : casos)
        EXPECT_FLOAT_EQ(CalcularClausulaRescision(c.nivel, c.media, c.edad), c.millones * kM)
            << c.nivel << " " << c.media << " " << c.edad;
}

TEST_F(CPruebaClub, ClausulaMaximaAceptada)
{
    struct Caso {
        int nivel, media, edad;
        double esperado;
    };
    // The last row is written out as its formula: 2 / 0.857375 x 3,000,000, about 6,998,105. Its
    // rating of 30 is first raised to 50. The row before it ends at the floor of 1,000,000.
    const Caso casos[] = {
        {0, 87, 25, 8920250765.0},  // the level's reference rating
        {3, 60, 28, 4428749337.0},  // a weak player at a stronger club accepts more
        {9, 99, 20, 1000000.0},     // 901,540 is below the floor
        {9, 30, 20, 2 * 1.0 / (0.95 * 0.95 * 0.95) * 3000000.0},  // below 50 counts as 50
    };
    // The tolerance is relative, one part in 100,000: about 89,200 on the 8,920 million row but
    // just 10 on the 1,000,000 row. One fixed margin would be too tight for the first or
    // meaningless for the second.
    for (const Caso& c : casos)
        EXPECT_NEAR(CalcularClausulaMaxima(c.nivel, c.media, c.edad), c.esperado, c.esperado * 1e-5)
            << c.nivel << " " << c.media;
}

TEST_F(CPruebaClub, DuracionDelContratoPorEdad)
{
    struct Caso {
        int edad, h, anos;
    };
    // Rows come in pairs on each side of a threshold of the draw. At 21 years a draw of 59 gives 4
    // years and 60 gives 3; at 23 a draw of 14 gives 4 and 15 gives 3; at 32 a draw of 59 gives 2
    // and 60 gives 1. Ages 22, 23, 25, 26, 30 and 31 sit at the edges of the age bands.
    const Caso casos[] = {
        {18, 0, 4},  {21, 59, 4}, {21, 60, 3}, {22, 99, 3},                             // 22 or less: 4 or 3
        {23, 14, 4}, {23, 15, 3}, {25, 29, 3}, {25, 30, 2}, {24, 59, 2}, {24, 60, 1},   // 23..25
        {26, 29, 3}, {30, 30, 2}, {28, 59, 2}, {30, 60, 1},                             // 26..30
        {31, 0, 2},  {32, 59, 2}, {32, 60, 1}, {36, 99, 1},                             // above 30
    };
    for (const Caso& c : casos) {
        const CContrato k = ContratoCreado(c.edad, c.h);
        EXPECT_EQ(k.m_nAnos, c.anos) << c.edad << " " << c.h;
        // A new contract has served no time, so the years left equal the full length.
        EXPECT_EQ(k.m_nAnosRestantes, c.anos);
    }
}

TEST_F(CPruebaClub, ClausulasDelContratoPorMedia)
{
    struct Caso {
        int media, codigo, h;  // h 60 and above gives a 32-year-old 1 year, below 60 2 years
        uint8_t libertades;    // clause bits 0 and 1
        float primaGol;
        uint8_t renovacion;
    };
    // The ratings step over each limit. From 85 up both clause bits are set, and 84 keeps bit 0
    // alone; code 9 earns 2 million per goal at 85 and 1 million at 84. With one year, ratings 72
    // and 79 get the renewal clause while 69 and 80 do not.
    const Caso casos[] = {
        {86, 9, 70, 0x03, 2 * kM, 0}, {86, 4, 70, 0x03, 0, 0},     // only the centre forward's goal bonus
        {85, 9, 10, 0x03, 2 * kM, 0}, {84, 9, 70, 0x01, kM, 0},
        {80, 3, 70, 0x01, 0, 0},      {79, 9, 70, 0x01, 0, 20},    // renewal after 20 matches on 1 year
        {75, 2, 10, 0x01, 0, 0},                                   // 2 years: no renewal
        {72, 2, 70, 0x00, 0, 20},     {72, 2, 10, 0x00, 0, 0},
        {69, 2, 70, 0x00, 0, 0},
    };
    for (const Caso& c : casos) {
        // Age 32 leaves the draw a choice between 1 and 2 years, so h controls whether the renewal
        // clause can appear.
        const CContrato k = ContratoCreado(32, c.h, c.media, c.codigo);
        // The mask is needed because ContratoCreado uses country 22 by default, which also sets
        // kClausulaFijada.
        EXPECT_EQ(k.m_nFlags & 0x03, c.libertades) << c.media << " " << c.codigo;
        EXPECT_EQ(k.m_fPrimaGol, c.primaGol) << c.media << " " << c.codigo;
        EXPECT_EQ(k.m_nPartidosRenovacion, c.renovacion) << c.media << " " << c.h;
    }
}

TEST_F(CPruebaClub, ContratoNuevoPaisPrecioYBitsConservados)
{
    // Countries 12 and 22 fix a release clause; the others do not.
    EXPECT_TRUE(ContratoCreado(25, 50, 70, 5, 100, 22).m_nFlags & CContrato::kClausulaFijada);
    EXPECT_TRUE(ContratoCreado(25, 50, 70, 5, 100, 12).m_nFlags & CContrato::kClausulaFijada);
    EXPECT_FALSE(ContratoCreado(25, 50, 70, 5, 100, 30).m_nFlags & CContrato::kClausulaFijada);
    // A club is priced by its level; a pool team by the player's rating.
    const CContrato club = ContratoCreado(25, 50, 70);
    // The expected prices use level 2 because ContratoCreado passes that level to Crear.
    EXPECT_EQ(club.m_fClausula, CalcularClausulaRescision(2, 70, 25));
    EXPECT_EQ(club.m_fSueldo, CalcularSalarioAnual(2, 70, 25));
    // Team 9950 takes the pool path: the level 2 that is still passed in has no say, and the
    // rating of 70 picks the level for both prices.
    const CContrato bolsa = ContratoCreado(25, 50, 70, 5, 9950);
    EXPECT_EQ(bolsa.m_nEquipo, 9950);
    EXPECT_EQ(bolsa.m_fClausula, CalcularClausulaRescision(NivelPorMedia(70), 70, 25));
    EXPECT_EQ(bolsa.m_fSueldo, CalcularSalarioAnual(NivelPorMedia(70), 70, 25));
    // Guards the two checks above. If rating 70 mapped to level 2, they would hold even when Crear
    // priced the pool team by the level passed in.
    EXPECT_NE(NivelPorMedia(70), 2);
    // Clearing and creating keep bits 6 and 7 only.
    CContrato c = ContratoCompleto();
    c.m_nFlags = 0xFF;
    c.Limpiar();
    EXPECT_EQ(c.m_nFlags, 0xC0);
    EXPECT_EQ(c.m_fSueldo, 0.0f);
    EXPECT_EQ(c.m_nEquipo, 0);
    // 0xDF has bit 5 clear and the others set. Country 30 fixes no release clause and rating 60
    // earns neither clause bit, so the low six bits must all end at zero and 0xC0 remains.
    c.m_nFlags = 0xDF;
    klb_srand(3);
    c.Crear(100, 2, 30, 60, 25, 5);
    EXPECT_EQ(c.m_nFlags, 0xC0);
}

TEST_F(CPruebaClub, ValoracionDeTerminosOfrecidos)
{
    struct Caso {
        const char* nombre;
        int p, q;            // level codes of his club and of the offering club
        float actual, pedido;  // his present wage and the wage he asks
        float sueldo, primaGol, primaCopa, primaEuropa, primaTitulo, primaObjetivo;
        uint8_t anos, clausulas;
        double esperado;
    };
    // The rows multiply factors around a neutral 1.0. Offered wage over present wage and offered
    // wage over asked wage both count: 10/10 x 10/20 = 0.5 when he asks for double. Lengths of 3,
    // 5 and 7 years give 1.3, 1.4 and 1.2, so the gain drops again for a very long deal. Bonuses
    // of 999,999 add nothing, and bit 4 doubles 1.44 to 2.88.
    const Caso casos[] = {
        {"igual", 2, 2, 10 * kM, 10 * kM, 10 * kM, 0, 0, 0, 0, 0, 0, 0x08, 1.0},
        {"sin europa", 2, 2, 10 * kM, 10 * kM, 10 * kM, 0, 0, 0, 0, 0, 0, 0x00, 0.8},
        {"sin europa, club modesto", 0, 2, 10 * kM, 10 * kM, 10 * kM, 0, 0, 0, 0, 0, 0, 0x00, 1.0 / 3.0},
        {"tres anos", 2, 2, 10 * kM, 10 * kM, 10 * kM, 0, 0, 0, 0, 0, 3, 0x08, 1.3},
        {"cinco anos", 2, 2, 10 * kM, 10 * kM, 10 * kM, 0, 0, 0, 0, 0, 5, 0x08, 1.4},
        {"siete anos", 2, 2, 10 * kM, 10 * kM, 10 * kM, 0, 0, 0, 0, 0, 7, 0x08, 1.2},
        {"primas", 0, 0, 10 * kM, 10 * kM, 10 * kM, 2 * kM, 5 * kM, 0, 0, 0, 0, 0, 17.64},
        {"primas pequenas", 0, 0, 10 * kM, 10 * kM, 10 * kM, 999999, 999999, 0, 0, 999999, 0, 0, 1.0},
        {"copa en el nivel 1", 1, 1, 10 * kM, 10 * kM, 10 * kM, 0, 5 * kM, 5 * kM, 5 * kM, 0, 0, 0, 1.44},
        {"objetivo", 0, 0, 10 * kM, 10 * kM, 10 * kM, 0, 0, 0, 0, 5 * kM, 0, 0, 1.44},
        {"casa y coche", 0, 0, 10 * kM, 10 * kM, 10 * kM, 0, 0, 0, 0, 0, 0, 0x02, 72.25},
        {"tercer nivel", 3, 3, 10 * kM, 10 * kM, 10 * kM, 0, 0, 0, 0, 0, 0, 0x00, 0.64},
        {"sin titulo", 5, 4, 10 * kM, 10 * kM, 10 * kM, 0, 0, 0, 0, 0, 0, 0x04, 1.44},
        {"club mayor", 5, 4, 10 * kM, 10 * kM, 10 * kM, 0, 0, 0, 0, 0, 0, 0x14, 2.88},
        {"pide el doble", 2, 2, 10 * kM, 20 * kM, 10 * kM, 0, 0, 0, 0, 0, 0, 0x08, 0.5},
        // A present wage or an asked wage of nothing leaves that ratio neutral.
        {"sin sueldo", 0, 0, 0, 10 * kM, 10 * kM, 0, 0, 0, 0, 0, 0, 0, 1.0},
        {"no pide nada", 0, 0, 10 * kM, 0, 20 * kM, 0, 0, 0, 0, 0, 0, 0, 2.0},
    };
    for (const Caso& c : casos) {
        // The wage is the one field of the present contract these cases set; the level codes and
        // the asked wage go in as arguments, and the offered terms come from the record.
        CContrato actual;
        actual.m_fSueldo = c.actual;
        COfertaJugador o;
        o.m_fSueldo = c.sueldo;
        o.m_fPrimaGol = c.primaGol;
        o.m_fPrimaCopa = c.primaCopa;
        o.m_fPrimaEuropa = c.primaEuropa;
        o.m_fPrimaTitulo = c.primaTitulo;
        o.m_fPrimaObjetivo = c.primaObjetivo;
        o.m_nAnos = c.anos;
        o.m_nClausulas = c.clausulas;
        EXPECT_NEAR(actual.Valorar(c.p, c.pedido, c.q, o), c.esperado, 1e-4) << c.nombre;
    }
}

TEST_F(CPruebaClub, TerminosDesdeOfertaYDeVuelta)
{
    const CContrato c = ContratoCompleto();
    COfertaJugador o;
    o.m_nClausulas = 0xC0;  // bit 6 is cleared by a copy, bit 7 kept
    // Zeroed so that the kEstadoInicial expected below can come only from the copy. The 5 in
    // m_nEstado2 has the opposite role: the copy must leave it alone.
    o.m_nEstado = 0;
    o.m_nEstado2 = 5;
    o.CopiarContrato(c);
    EXPECT_EQ(o.m_nEquipo, c.m_nEquipo);
    EXPECT_EQ(o.m_fPrimaTitulo, c.m_fPrimaTitulo);
    EXPECT_EQ(o.m_fPrimaObjetivo, c.m_fPrimaObjetivo);
    EXPECT_EQ(o.m_nAnos, 3);
    EXPECT_EQ(o.m_nClausulas, 0x80 | 0x25);
    EXPECT_EQ(o.m_nEstado, COfertaJugador::kEstadoInicial);
    EXPECT_EQ(o.m_nEstado2, 5);
    CContrato d;
    // Starts with both high bits set and stale counters. DesdeOferta has to keep the contract's
    // own bits 6 and 7, take the low six from the offer, and return the goals and matches to zero.
    d.m_nFlags = 0xC0;
    d.m_nGolesTemporada = 9;
    d.m_nContadorRenovacion = 9;
    d.DesdeOferta(o);
    // Built from the source contract, then changed where an offer loses information. The source
    // had 1 year left, but the offer carries just the length of 3, so the round trip gives 3 years
    // left.
    CContrato esperado = c;
    esperado.m_nAnosRestantes = 3;  // years left = the offered years
    esperado.m_nGolesTemporada = 0;
    esperado.m_nContadorRenovacion = 0;
    esperado.m_nFlags = 0xC0 | 0x25;
    EsperarIguales(d, esperado);
    // Clearing an offer keeps bit 7 alone (0xA5 becomes 0x80), whereas clearing a contract keeps
    // bits 6 and 7. The state goes to 9, not to 0.
    o.Limpiar();
    EXPECT_EQ(o.m_nClausulas, 0x80);
    EXPECT_EQ(o.m_nEstado, 9);
    EXPECT_EQ(o.m_fSueldo, 0.0f);
}

TEST_F(CPruebaClub, OfertasDistintas)
{
    COfertaJugador base;
    base.CopiarContrato(ContratoCompleto());
    struct Caso {
        const char* campo;
        void (*cambiar)(COfertaJugador&);
        bool distinta;
    };
    // Distinta looks at a selection of the terms, so two offers can count as equal while their cup
    // or objective bonus differs. Adding 1 is enough to change the release clause because floats
    // near 12,500,000 are 1 apart; above 16,777,216 such a step could be lost to rounding.
    const Caso casos[] = {
        {"clausula", [](COfertaJugador& o) { o.m_fClausula += 1; }, true},
        {"sueldo", [](COfertaJugador& o) { o.m_fSueldo += 1; }, true},
        {"prima gol", [](COfertaJugador& o) { o.m_fPrimaGol += 1; }, true},
        {"anos", [](COfertaJugador& o) { ++o.m_nAnos; }, true},
        {"renovacion", [](COfertaJugador& o) { ++o.m_nPartidosRenovacion; }, true},
        {"bit 0", [](COfertaJugador& o) { o.m_nClausulas ^= 0x01; }, true},
        {"bit 1", [](COfertaJugador& o) { o.m_nClausulas ^= 0x02; }, true},
        {"estado bit 3", [](COfertaJugador& o) { o.m_nEstado ^= 0x08; }, true},
        {"prima copa", [](COfertaJugador& o) { o.m_fPrimaCopa += 1; }, false},
        {"prima objetivo", [](COfertaJugador& o) { o.m_fPrimaObjetivo += 1; }, false},
        {"bit 2", [](COfertaJugador& o) { o.m_nClausulas ^= 0x04; }, false},
        {"estado bit 0", [](COfertaJugador& o) { o.m_nEstado ^= 0x01; }, false},
    };
    for (const Caso& c : casos) {
        COfertaJugador otra = base;
        c.cambiar(otra);
        EXPECT_EQ(base.Distinta(otra), c.distinta) << c.campo;
    }
    COfertaClub a;
    a.Iniciar(5, 3 * kM, 7, 8);
    // The copy differs in its count of checks and its flags, neither of which makes it a different
    // offer.
    COfertaClub b = a;
    b.m_nComprobaciones = 4;
    b.m_nFlags = 6;
    EXPECT_FALSE(a.Distinta(b));
    // Each entry is a lambda called on the spot that returns a copy of a with one field changed,
    // so each of the three compared fields is tested by itself.
    const COfertaClub cambios[] = {
        [&] { COfertaClub c = a; c.m_fImporte += kM; return c; }(),
        [&] { COfertaClub c = a; c.m_nJugador1 = 0; return c; }(),
        [&] { COfertaClub c = a; c.m_nJugador2 = 9; return c; }(),
    };
    for (const COfertaClub& c : cambios)
        EXPECT_TRUE(a.Distinta(c));
}

TEST_F(CPruebaClub, ImporteDeOfertaAlClubEnMillones)
{
    struct Caso {
        float importe, esperado;
    };
    // Amounts from one million up drop to the whole million below without rounding, so 2,999,999
    // becomes 2,000,000. Smaller amounts pass unchanged: 999,999 stays as it is and does not
    // become 0.
    const Caso casos[] = {
        {1000000.0f, 1000000.0f}, {1000000.5f, 1000000.0f}, {1234567.0f, 1000000.0f},
        {2999999.0f, 2000000.0f}, {999999.0f, 999999.0f},   {0.0f, 0.0f},
    };
    for (const Caso& c : casos) {
        COfertaClub o;
        // Leftover values from an earlier use; Iniciar must replace them with flags 1 and a count
        // of 0.
        o.m_nFlags = 9;
        o.m_nComprobaciones = 3;
        o.Iniciar(44, c.importe, 1, 2);
        EXPECT_EQ(o.m_fImporte, c.esperado) << c.importe;
        EXPECT_EQ(o.m_nFlags, 1);
        EXPECT_EQ(o.m_nComprobaciones, 0);
        EXPECT_EQ(o.m_nEquipo, 44u);
    }
}

TEST_F(CPruebaClub, ContratoAcordadoDesdeOfertaYDesdeContrato)
{
    COfertaJugador o;
    o.CopiarContrato(ContratoCompleto());
    COfertaClub club;
    club.Iniciar(321, 40 * kM, 11, 12);
    struct Caso {
        uint8_t estado, clausulas;
        uint8_t flag1, flag2;
    };
    // The first flag follows bit 3 of the offer's state and the second follows bit 6 of its
    // clauses. For state 0x09 and clauses 0x45 both are 1, and the contract keeps 0x45 & 0x3F =
    // 0x05, since the two high bits are not terms. Bit 7 alone (0x80) sets neither flag.
    const Caso casos[] = {{0x08, 0x00, 1, 0}, {0x01, 0x40, 0, 1}, {0x09, 0x45, 1, 1}, {0x00, 0x80, 0, 0}};
    for (const Caso& c : casos) {
        o.m_nEstado = c.estado;
        o.m_nClausulas = c.clausulas;
        CContratoFirmado f;
        f.IniciarDesdeOferta(&o, &club);
        EXPECT_EQ(f.m_bFlag1, c.flag1) << int(c.estado);
        EXPECT_EQ(f.m_bFlag2, c.flag2) << int(c.clausulas);
        EXPECT_EQ(f.m_nFlags, c.clausulas & 0x3F);
        EXPECT_EQ(f.m_fTraspaso, 40 * kM);
        EXPECT_EQ(f.m_nJugador1, 11u);
        EXPECT_EQ(f.m_nJugador2, 12u);
        EXPECT_EQ(f.m_fSueldo, o.m_fSueldo);
        EXPECT_EQ(f.m_nAnosRestantes, o.m_nAnos);
    }
    CContratoFirmado sin;
    // Filled in first, so the zeros below show that null arguments reset the record and do not
    // just leave it untouched.
    sin.m_fSueldo = 5;
    sin.m_bFlag1 = 1;
    sin.m_fTraspaso = 9;
    sin.IniciarDesdeOferta(nullptr, nullptr);
    EXPECT_EQ(sin.m_fSueldo, 0.0f);
    EXPECT_EQ(sin.m_bFlag1, 0);
    EXPECT_EQ(sin.m_fTraspaso, 0.0f);
    EXPECT_EQ(sin.m_nJugador1, 0u);

    const CContrato c = ContratoCompleto();
    CContratoFirmado copia;
    // Unlike an offer, a contract hands over its years left and both counters too, so all its
    // fields must match. The first flag is set and the second is not, with no offer to read them
    // from.
    copia.IniciarDesdeContrato(&c, nullptr);
    EsperarIguales(copia, c);
    EXPECT_EQ(copia.m_bFlag1, 1);
    EXPECT_EQ(copia.m_bFlag2, 0);
    EXPECT_EQ(copia.m_fTraspaso, 0.0f);
    // The two sources are independent. Without a contract the terms are cleared, yet the transfer
    // amount is still taken from the club's offer, even though the record held a full contract a
    // moment ago.
    copia.IniciarDesdeContrato(nullptr, &club);
    EXPECT_EQ(copia.m_fSueldo, 0.0f);
    EXPECT_EQ(copia.m_fTraspaso, 40 * kM);
}

TEST_F(CPruebaClub, DescripcionDelContrato)
{
    struct Caso {
        uint8_t anos, flags;
        const char* inicio;
        const char* unidad;
        bool conClausula;
    };
    // 0x20 alone brings in the release clause text, and 0x1F, the five bits below it, does not, so
    // the text hangs on bit 5. One year takes the singular unit, and 12 shows a number of two
    // digits.
    const Caso casos[] = {
        {1, 0x00, "1", tx_contrato::TX_YEAR, false},
        {3, 0x20, "3", tx_contrato::TX_YEARS, true},
        {12, 0x1F, "12", tx_contrato::TX_YEARS, false},
    };
    for (const Caso& c : casos) {
        CContrato k = ContratoCompleto();
        k.m_nAnos = c.anos;
        k.m_nFlags = c.flags;
        char texto[kTamTexto];
        const std::string s = k.Texto(texto);
        // rfind with position 0 can match at the start alone, which makes it a prefix test. Number
        // and unit are joined with nothing between them.
        EXPECT_EQ(s.rfind(std::string(c.inicio) + c.unidad, 0), 0u) << s;
        EXPECT_NE(s.find(tx_contrato::TX_CLAUSURA_ANUAL), std::string::npos) << s;
        EXPECT_EQ(s.find(tx_contrato::TX_CLAUSURA_RESCISION) != std::string::npos, c.conClausula) << s;
        // The offered terms read the same.
        COfertaJugador o;
        o.CopiarContrato(k);
        char textoOferta[kTamTexto];
        EXPECT_STREQ(o.TextoContrato(textoOferta), texto);
    }
}

TEST_F(CPruebaClub, FlujoDelContrato)
{
    struct Caso {
        const char* nombre;
        float primaGol;
        uint8_t renovacion;
        size_t tamano;
    };
    // u16 team, 7 f32, [u16 goals], u8 renewal, [u8 played], u8 years, u8 flags
    const Caso casos[] = {
        {"completo", 0.5f * kM, 20, 36},
        {"sin prima de gol", 0, 20, 34},
        {"sin renovacion", 0.5f * kM, 0, 35},
        {"minimo", 0, 0, 33},
    };
    for (const Caso& c : casos) {
        CContrato k = ContratoCompleto();
        k.m_fPrimaGol = c.primaGol;
        k.m_nPartidosRenovacion = c.renovacion;
        k.m_nFlags = 0xE5;  // bits 6 and 7 stay in memory
        const std::vector<uint8_t> bytes = Escrito(k);
        ASSERT_EQ(bytes.size(), c.tamano) << c.nombre;
        // The years are read from the end of the stream because the optional fields shift what
        // comes before them. Years left sit in the high four bits and the length in the low four.
        EXPECT_EQ(bytes[c.tamano - 2], 0x13) << c.nombre;  // length 3, years left 1
        EXPECT_EQ(bytes[c.tamano - 1], 0x25) << c.nombre;
        CContrato leido;
        // Bit 6 is set in the target to show that reading keeps its own high bits. The two 77s
        // must be overwritten with 0 when the stream leaves their fields out.
        leido.m_nFlags = 0x40;
        leido.m_nGolesTemporada = 77;
        leido.m_nContadorRenovacion = 77;
        CLectorPrueba f(bytes);
        leido.Leer(f);
        EXPECT_EQ(f.GetPosition(), static_cast<int32_t>(c.tamano));
        CContrato esperado = k;
        esperado.m_nFlags = 0x40 | 0x25;
        if (c.primaGol == 0)
            esperado.m_nGolesTemporada = 0;
        if (c.renovacion == 0)
            esperado.m_nContadorRenovacion = 0;
        EsperarIguales(leido, esperado);
        EsperarCortosFallan(bytes, ContratoCompleto());
    }
    // Years beyond four bits are held at 15, never cut to their low bits.
    struct Anos {
        uint8_t anos, restantes, byte;
    };
    // For a length of 16 and 2 years left, 16 is held at 15 and the byte is 0x2F. Keeping the low
    // four bits would have turned the length into 0.
    const Anos anos[] = {{15, 15, 0xFF}, {16, 2, 0x2F}, {255, 255, 0xFF}, {0, 0, 0x00}};
    for (const Anos& a : anos) {
        CContrato k = ContratoCompleto();
        k.m_nAnos = a.anos;
        k.m_nAnosRestantes = a.restantes;
        const std::vector<uint8_t> bytes = Escrito(k);
        EXPECT_EQ(bytes[bytes.size() - 2], a.byte) << int(a.anos);
    }
    // The team and the terms apart make the same stream.
    const CContrato k = ContratoCompleto();
    CFlujoMemoria partes;
    // Order matters: the team id comes first on the stream, so the parts must be written, and read
    // back below, as team and then terms.
    k.EscribirEquipo(partes);
    k.EscribirTerminos(partes);
    EXPECT_EQ(partes.Bytes(), Escrito(k));
    CLectorPrueba f(partes.Bytes());
    CContrato leido;
    leido.LeerEquipo(f);
    EXPECT_EQ(leido.m_nEquipo, 321);
    leido.LeerTerminos(f);
    EsperarIguales(leido, k);
}

TEST_F(CPruebaClub, FlujoDeLasOfertas)
{
    COfertaJugador o;
    o.CopiarContrato(ContratoCompleto());
    // 0xE5 sets both high bits. The stream carries 0x65, and the reader adds its own bit 7 (0x80)
    // back, which gives 0xE5 again.
    o.m_nClausulas = 0xE5;
    o.m_nEstado = 0x0B;
    o.m_nEstado2 = 0x21;
    const std::vector<uint8_t> bytes = Escrito(o);
    ASSERT_EQ(bytes.size(), 35u);
    EXPECT_EQ(bytes[32], 0x65);  // bit 6 goes on the stream, bit 7 does not
    COfertaJugador leida;
    leida.m_nClausulas = 0x80;
    CLectorPrueba f(bytes);
    leida.Leer(f);
    EXPECT_EQ(leida.m_nClausulas, 0xE5);
    EXPECT_FALSE(o.Distinta(leida));
    // Distinta ignores the objective bonus and the second state, so both need checks of their own.
    EXPECT_EQ(leida.m_fPrimaObjetivo, o.m_fPrimaObjetivo);
    EXPECT_EQ(leida.m_nEstado2, 0x21);
    EsperarCortosFallan(bytes, COfertaJugador());

    COfertaClub club;
    club.Iniciar(0x1234, 7 * kM, 0x2345, 0x3456);
    club.m_nFlags = 5;
    club.m_nComprobaciones = 9;
    const std::vector<uint8_t> b2 = Escrito(club);
    // Integers and floats are little-endian: 7,000,000 as a float is 0x4AD59F80 and goes out as 80
    // 9F D5 4A. The flags stand between the amount and the two players, and the count of checks
    // comes last.
    const std::vector<uint8_t> esperado = {0x34, 0x12, 0x80, 0x9F, 0xD5, 0x4A, 0x05, 0x45, 0x23, 0x56, 0x34, 0x09};
    EXPECT_EQ(b2, esperado);
    COfertaClub leidaClub;
    CLectorPrueba f2(b2);
    leidaClub.Leer(f2);
    EXPECT_EQ(leidaClub.m_nEquipo, 0x1234u);
    EXPECT_FALSE(club.Distinta(leidaClub));
    // Flags and checks are outside what Distinta compares, so they are checked one by one.
    EXPECT_EQ(leidaClub.m_nFlags, 5);
    EXPECT_EQ(leidaClub.m_nComprobaciones, 9);
    EsperarCortosFallan(b2, COfertaClub());
}

TEST_F(CPruebaClub, FlujoDelContratoAcordado)
{
    struct Caso {
        uint8_t flag1, flag2, byte;
    };
    const Caso casos[] = {{0, 0, 0x00}, {1, 0, 0x01}, {0, 1, 0x10}, {1, 1, 0x11}};
    for (const Caso& c : casos) {
        CContratoFirmado f;
        static_cast<CContrato&>(f) = ContratoCompleto();
        f.m_fTraspaso = 25 * kM;
        f.m_nJugador1 = 501;
        f.m_nJugador2 = 0;
        f.m_bFlag1 = c.flag1;
        f.m_bFlag2 = c.flag2;
        const std::vector<uint8_t> bytes = Escrito(f);
        // The 9 extra bytes are a four-byte transfer amount, two two-byte player ids and one byte
        // that holds both flags, the first in its low half and the second in its high half.
        ASSERT_EQ(bytes.size(), 36u + 9u);
        EXPECT_EQ(bytes.back(), c.byte);
        CContratoFirmado leido;
        CLectorPrueba lector(bytes);
        leido.Leer(lector);
        EsperarIguales(leido, f);
        EXPECT_EQ(leido.m_fTraspaso, f.m_fTraspaso);
        EXPECT_EQ(leido.m_nJugador1, 501u);
        EXPECT_EQ(leido.m_bFlag1, c.flag1);
        EXPECT_EQ(leido.m_bFlag2, c.flag2);
    }
    // Any nonzero nibble reads as a set flag.
    CContratoFirmado f;
    std::vector<uint8_t> bytes = Escrito(f);
    // 0x70 has a low half of 0 and a high half of 7, so the first flag reads as 0 and the second
    // as 1, not 7.
    bytes.back() = 0x70;
    CLectorPrueba lector(bytes);
    f.Leer(lector);
    EXPECT_EQ(f.m_bFlag1, 0);
    EXPECT_EQ(f.m_bFlag2, 1);
    CContratoFirmado previo;
    // A non-default amount, so that a failed read that had already stored the stream's 0 would be
    // noticed.
    previo.m_fTraspaso = 3;
    EsperarCortosFallan(Escrito(CContratoFirmado()), previo);
}

TEST_F(CPruebaClub, FlujoDeLaPeticionDeCesion)
{
    CPeticionCesion p;
    p.m_nEquipo = 0x0203;
    p.m_nDuracion = 12;
    p.m_nFlags = CPeticionCesion::kContestada | CPeticionCesion::kAFilial;
    EXPECT_EQ(p.GetProbabilidad(), 100);
    const std::vector<uint8_t> bytes = Escrito(p);
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0x03, 0x02, 12, 0x09}));
    CPeticionCesion leida;
    CLectorPrueba f(bytes);
    leida.Leer(f);
    EXPECT_EQ(leida.m_nEquipo, 0x0203);
    EXPECT_EQ(leida.m_nDuracion, 12);
    EXPECT_EQ(leida.m_nFlags, 0x09);
    // The cut after two bytes must fail as well: id 0x0203 is not zero, so a duration and flags
    // have to follow.
    EsperarCortosFallan(bytes, CPeticionCesion());
    // No requesting team: only the id goes, and reading it clears the rest.
    CPeticionCesion vacia;
    vacia.m_nDuracion = 4;
    vacia.m_nFlags = 7;
    EXPECT_EQ(Escrito(vacia), (std::vector<uint8_t>{0, 0}));
    CLectorPrueba f2(Escrito(vacia));
    // Read into the record that still holds the earlier request, so the zeros below come from the
    // read and not from a fresh object.
    leida.Leer(f2);
    EXPECT_FALSE(leida.Existe());
    EXPECT_EQ(leida.m_nDuracion, 0);
    EXPECT_EQ(leida.m_nFlags, 0);
}

}  // namespace
