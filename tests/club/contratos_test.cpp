// TV contracts, sponsor contracts and the staff market.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "comun/idioma_restaurado.h"
#include "comun/lista_cargada.h"
#include "club/contratosponsor.h"
#include "club/contratotv.h"
#include "club/estadioequipoclub.h"
#include "competicion_prueba.h"
#include "core/partido.h"
#include "comun.h"
#include "core/formateadores.h"
#include "core/formato.h"
#include "platform/win/crt.h"
#include "texts/tablas.h"
#include "texts/tx_contratostv.h"

namespace {

using C = CContextoJuego;

TEST_F(CPruebaClub, OfertasDeTelevision)
{
    struct Caso {
        int nivel;
        uint32_t k, anosMenos1;
        uint32_t todos;
    };
    // The first draw sets the number of cuts and the second the years less one. The third row's
    // figures match taking off a tenth with its fraction dropped: 405 - 40 = 365, 365 - 36 = 329,
    // 329 - 32 = 297. With a single year the factor stays at 100.
    const Caso casos[] = {
        {0, 5, 0, 1000},  // no cut, f = 100
        {0, 5, 4, 800},   // f = 80
        {2, 0, 0, 297},   // five cuts: 500, 450, 405, 365, 329, 297
    };
    for (const Caso& c : casos) {
        const uint32_t s = SemillaConTiradas({{6, static_cast<int>(c.k)}, {5, static_cast<int>(c.anosMenos1)}});
        ASSERT_NE(s, 0u);
        // Seeded again because the search has already used this seed's first draws, and
        // GenerarOferta must see them from the start.
        klb_srand(s);
        CContratoTV tv;
        tv.GenerarOferta(c.nivel, 22, true, true);
        EXPECT_EQ(tv.m_nTodos, c.todos) << c.nivel << " " << c.k;
        EXPECT_EQ(tv.m_nAnos, c.anosMenos1 + 1);
        EXPECT_EQ(tv.m_nAnosRestantes, tv.m_nAnos);
        EXPECT_LT(tv.m_nSorteo, 6);
    }
    // Level 7 and above: a zero contract whose text is only the duration.
    CContratoTV cero;
    cero.GenerarOferta(7, 22, true, true);
    EXPECT_EQ(cero.m_nTodos + cero.m_nLiga + cero.m_nEuropa + cero.m_nPrimerCopa, 0u);
    EXPECT_EQ(cero.m_nAnos, 0);
    char texto[512];
    cero.Texto(texto, sizeof texto, 22);
    char esperado[512];
    char plural[kTamTexto];
    // The expected text comes from the same template and plural ending the contract uses, so the
    // check does not depend on the wording of the active language.
    std::snprintf(esperado, sizeof esperado, tx_contratostv::TEXTO_DURACION, 0u, SufijoPlural(plural, 0));
    EXPECT_STREQ(texto, esperado);
}

TEST_F(CPruebaClub, TelevisionIdaYVuelta)
{
    CContratoTV tv;
    tv.GenerarOferta(1, 22, true, false);
    // Gives the years left a known value to follow through the stream.
    tv.m_nAnosRestantes = 1;
    CFlujoMemoria f;
    tv.Escribir(f);
    ASSERT_EQ(f.Bytes().size(), 32u);
    CLectorPrueba l(f.Bytes());
    CContratoTV leido;
    // Here a short stream is reported by returning false, unlike the player contracts, where the
    // stream's integer is thrown to the caller.
    ASSERT_TRUE(leido.Leer(l));
    EXPECT_FALSE(leido.Distinto(tv));
    EXPECT_EQ(leido.m_nAnosRestantes, 1);
    EXPECT_EQ(leido.m_nPromocion, 0u);  // no promotion match in the club's league
    std::vector<uint8_t> corto(f.Bytes().begin(), f.Bytes().end() - 1);
    CLectorPrueba lc(corto);
    CContratoTV otro;
    EXPECT_FALSE(otro.Leer(lc));
}

TEST_F(CPruebaClub, OfertasDeSponsor)
{
    // Level 0, r = 0, e = 3: 200,000,000 x 0.9^7 x 0.90 in single precision.
    const uint32_t s = SemillaConTiradas({{8, 0}, {5, 2}});
    ASSERT_NE(s, 0u);
    klb_srand(s);
    CContratoSponsor c;
    c.GenerarOferta(0, 0, true, true);
    // The exact product is 86,093,442, but floats of this size are 8 apart, so single precision
    // gives 86,093,440. Doing the sum in double would break this equality.
    EXPECT_EQ(c.m_fLiga, 86093440.0f);
    EXPECT_EQ(c.m_fPrimeraCopa, 8000000.0f);
    EXPECT_EQ(c.m_fPasoCopa, 2000000.0f);
    EXPECT_EQ(c.m_fRanking, 6000000.0f);
    EXPECT_EQ(c.m_nLimitePosicion, 5);
    EXPECT_EQ(c.m_fEuropa, 10000000.0f);
    EXPECT_EQ(c.m_nDuracion, 3);
    EXPECT_EQ(c.m_nTemporadasRestantes, 3);
    EXPECT_GE(c.m_nMarca, 0);
    EXPECT_LT(c.m_nMarca, 8);
    struct Caso {
        int nivel;
        uint32_t r;
        float ranking;
        int limite;
        float promocion;
        bool copa;
    };
    // The draw r selects which extras an offer has, and the level changes the result. At level 2,
    // r = 2 brings a ranking bonus with limit 255; at level 4 the same r brings none, while r = 0
    // there adds a promotion bonus. The level 3 rows have no cup payment.
    const Caso casos[] = {{2, 1, 0, 0, 0, true},       {2, 2, 2000000, 255, 0, true}, {4, 0, 0, 0, 8000000, true},
                          {4, 2, 0, 0, 0, true},       {3, 6, 0, 0, 8000000, false},  {3, 7, 0, 0, 0, false}};
    for (const Caso& k : casos) {
        // Just the first draw is fixed. The duration is left to whatever follows, so the checks
        // below keep to fields that r and the level decide.
        klb_srand(SemillaConTiradas({{8, static_cast<int>(k.r)}}));
        CContratoSponsor o;
        o.GenerarOferta(k.nivel, 0, false, true);
        EXPECT_EQ(o.m_fRanking, k.ranking) << k.nivel << " " << k.r;
        EXPECT_EQ(o.m_nLimitePosicion, k.limite);
        EXPECT_EQ(o.m_fPromocion, k.promocion);
        EXPECT_EQ(o.m_fCopa != 0.0f, k.copa);
        // The third argument is false here, and with it the European payment is 0; the first offer
        // passed true and got 10,000,000.
        EXPECT_EQ(o.m_fEuropa, 0.0f);
    }
    // r = 7: no cut of the league amount before the duration factor.
    klb_srand(SemillaConTiradas({{8, 7}, {5, 0}}));
    CContratoSponsor siete;
    siete.GenerarOferta(1, 0, false, false);
    // One season has the factor 100 / 100, where the three seasons of the first offer had 0.90. It
    // is kept in the expression so the expected value goes through single precision as well.
    EXPECT_EQ(siete.m_fLiga, 145000000.0f * 100 / 100);
    // Saved form: 32 bytes, amounts truncated.
    siete.m_fLiga = 145000000.0f * 0.9f;
    CContratoSponsor leido;
    // Releer makes its own fatal checks, which would return just from the helper. The wrapper
    // stops the test too, before it compares a record that was not read.
    ASSERT_NO_FATAL_FAILURE(Releer(siete, 32u, leido));
    // Passing the amount through uint32_t reproduces the saved form, which holds no fraction.
    EXPECT_EQ(leido.m_fLiga, static_cast<float>(static_cast<uint32_t>(siete.m_fLiga)));
    EXPECT_EQ(leido.m_nDuracion, siete.m_nDuracion);
}

TEST_F(CPruebaClub, MercadoDeEmpleados)
{
    CEmpleados& m = *C::m_pMercadoEmpleados;
    struct Caso {
        int managers, candidatos;
    };
    // The second round runs on the market the first one filled. Six candidates per type, and not 3
    // + 6 = 9, means that GenerarMercado replaces the old lists.
    for (const Caso& c : {Caso{1, 3}, Caso{4, 6}}) {
        // Set before the market is generated, since the number of managers decides how many
        // candidates each type gets.
        C::m_pListaManagers->SetSize(c.managers);
        m.GenerarMercado();
        ASSERT_EQ(m.GetNum(), CEmpleados::kNumTipos);
        for (int k = 0; k < CEmpleados::kNumTipos; ++k) {
            ASSERT_EQ(m[k].GetNum(), c.candidatos);
            for (const CEmpleado& e : m[k]) {
                EXPECT_EQ(e.m_nTipo, k);
                EXPECT_GE(e.m_nNivel, 2);
                EXPECT_LE(e.m_nNivel, 10);
                EXPECT_GT(e.m_nSueldo, 0);
            }
        }
    }
    CFlujoMemoria f;
    ASSERT_TRUE(m.Escribir(f));
    CLectorPrueba l(f.Bytes());
    CEmpleados leido;
    ASSERT_TRUE(leido.Leer(l));
    // The market still holds the second round here, so index 5 is the last candidate of type 10. A
    // stream that lost its place along the way would show it this late in the data.
    EXPECT_EQ(leido[10].GetNum(), 6);
    EXPECT_EQ(leido[10][5].m_nSueldo, m[10][5].m_nSueldo);
}

// A plain TEST, since an employee needs no game context. No seed is set, so wages are checked
// against ranges and not exact values.
TEST(Empleados, SueldosYEfectos)
{
    CEmpleado e;
    e.m_nTipo = EMPLEADO_SECRETARIO_TECNICO;
    for (int i = 0; i < 50; ++i) {
        // Level 12 is above the top and must be held at 10; the wage range that follows is the one
        // for level 10.
        e.SetNombreNivel("S", 12);
        EXPECT_EQ(e.m_nNivel, 10);
        EXPECT_GE(e.m_nSueldo, 51);
        EXPECT_LE(e.m_nSueldo, 60);
    }
    struct Caso {
        int tipo, nivel;
        uint32_t sueldoMin, sueldoMax, efecto;
    };
    // Where both wage limits agree, as in {10, 9, 4, 4, 255}, the wage is fixed and not drawn. For
    // type 8 the effect is 1 at level 2 and 2 at levels 5 and 6, although the wage range moves
    // from 11..15 to 16..20 between those last two.
    const Caso casos[] = {{10, 9, 4, 4, 255},          {10, 0, 1, 1, 70},           {5, 4, 6, 6, 6},
                          {0, 10, 43, 55, 5},          {8, 2, 3, 5, 1},             {6, 5, 8, 9, 0xFFFF},
                          {9, 7, 21, 25, 0xFFFF},      {7, 3, 5, 7, 0xFFFF},        {1, 5, 10, 14, 3},
                          {8, 5, 11, 15, 2},           {8, 6, 16, 20, 2}};
    for (const Caso& c : casos) {
        CEmpleado x;
        x.m_nTipo = static_cast<uint8_t>(c.tipo);
        x.SetNombreNivel("A", c.nivel);
        EXPECT_GE(x.m_nSueldo, c.sueldoMin) << c.tipo << " " << c.nivel;
        EXPECT_LE(x.m_nSueldo, c.sueldoMax) << c.tipo << " " << c.nivel;
        EXPECT_EQ(x.GetEfecto(), c.efecto) << c.tipo << " " << c.nivel;
    }
    // Over many draws a wage cell reaches both ends of its range and no further.
    const int celdas[][4] = {{1, 5, 10, 14}, {8, 5, 11, 15}, {8, 6, 16, 20}};
    for (const auto& c : celdas) {
        CEmpleado x;
        x.m_nTipo = static_cast<uint8_t>(c[0]);
        // Both start outside the possible wages, so the first draw replaces them.
        int menor = 1000, mayor = 0;
        for (int i = 0; i < 300; ++i) {
            x.SetNombreNivel("A", c[1]);
            menor = std::min(menor, static_cast<int>(x.m_nSueldo));
            mayor = std::max(mayor, static_cast<int>(x.m_nSueldo));
        }
        EXPECT_EQ(menor, c[2]) << c[0] << " " << c[1];
        EXPECT_EQ(mayor, c[3]) << c[0] << " " << c[1];
    }
    // An employee who was given no type, name or level costs nothing and has no effect, even after
    // the wage is worked out again. That differs from a named employee at level 0: the type 10 row
    // above earns 1.
    CEmpleado vacio;
    EXPECT_EQ(vacio.GetEfecto(), 0u);
    vacio.CalcularSueldo();
    EXPECT_EQ(vacio.m_nSueldo, 0);
}

}  // namespace


namespace {

// The club `local`'s home match against club 200 as the match being played, in no competition until
// the case names one; the context's match and competition are cleared when it goes.
struct SPartidoEnCasa {
    CPartido partido;
    explicit SPartidoEnCasa(uint32_t local)
    {
        partido.m_nLocal = static_cast<uint16_t>(local);
        partido.m_nVisitante = 200;
        // The context borrows the address of a member, so the match lasts exactly as long as this
        // object.
        C::m_pPartidoActual = &partido;
    }
    ~SPartidoEnCasa()
    {
        // The competitions in the tests are locals made after this object and destroyed before it.
        // Clearing the pointers here keeps the context from naming them when TearDown runs.
        C::m_pCompeticionActual = nullptr;
        C::m_pPartidoActual = nullptr;
    }
    // A copy's destructor would clear the context's pointers while the original was still in use.
    SPartidoEnCasa(const SPartidoEnCasa&) = delete;
    SPartidoEnCasa& operator=(const SPartidoEnCasa&) = delete;
};

TEST_F(CPruebaClub, IngresosDeTelevisionPorPartido)
{
    SPartidoEnCasa enCasa(kIdEquipo);
    // A national cup: the current payment, then the increment.
    CCompeticionClub copa(3000, false);
    copa.m_posiciones[kIdEquipo] = 3;
    C::m_pCompeticionActual = &copa;
    CContratoTV tv;
    tv.m_nCopaActual = 20;
    tv.m_nIncrementoCopa = 10;
    // Contract amounts are in millions: the 20 held in the contract is paid as 20,000,000. The
    // call also changes the contract, moving the next cup payment to 30, so the order of these
    // checks matters.
    EXPECT_EQ(tv.IngresoPartido(Equipo()), 20000000.0f);
    EXPECT_EQ(tv.m_nCopaActual, 30u);
    // Neither all rights nor cup payments: 10 million for a position 0..4.
    CContratoTV nada;
    EXPECT_EQ(nada.IngresoPartido(Equipo()), 10000000.0f);
    copa.m_posiciones[kIdEquipo] = 5;
    EXPECT_EQ(nada.IngresoPartido(Equipo()), 0.0f);
    // These three ids pay nothing even though the contract has cup payments and the club is placed
    // first.
    for (int32_t sinPago : {3002, 3006, 5002}) {
        CCompeticionClub otra(sinPago, false);
        otra.m_posiciones[kIdEquipo] = 0;
        C::m_pCompeticionActual = &otra;
        EXPECT_EQ(tv.IngresoPartido(Equipo()), 0.0f) << sinPago;
    }
    CCompeticionClub europa(5000, false);
    // Replaces the pointer to the last competition of the loop, which no longer exists.
    C::m_pCompeticionActual = &europa;
    tv.m_nEuropa = 30;
    EXPECT_EQ(tv.IngresoPartido(Equipo()), 30000000.0f);
    // A league match against a top-five rival, with the own position below the limit.
    CCompeticionClub liga(1, true);
    // Positions count from 0, so 7 is outside the limit of 5 set further down, and the rival's 2
    // is among the first five.
    liga.m_posiciones[kIdEquipo] = 7;
    liga.m_posiciones[200] = 2;
    C::m_pCompeticionActual = &liga;
    CContratoTV l;
    l.m_nLiga = 10;
    l.m_nLimitePosicion = CContratoTV::kCualquierPosicion;
    EXPECT_EQ(l.IngresoPartido(Equipo()), 10000000.0f);
    l.m_nLimitePosicion = 5;
    EXPECT_EQ(l.IngresoPartido(Equipo()), 0.0f);
    l.m_nPromocion = 40;
    // The position limit of 5 is still in force and the club is still at 7, yet the promotion
    // payment of 40 million is made.
    enCasa.partido.m_nCambiosDia = 4;  // a promotion match
    EXPECT_EQ(l.IngresoPartido(Equipo()), 40000000.0f);
}

TEST_F(CPruebaClub, PagosDelSponsorPorPartido)
{
    const SPartidoEnCasa enCasa(kIdEquipo);
    CCompeticionClub copa(3000, false);
    C::m_pCompeticionActual = &copa;
    CContratoSponsor s;
    // A league amount that must not leak into the match payments: the cup matches below pay
    // exactly 8, 10 and 12 million, without this 1.
    s.m_fLiga = 1.0f;
    s.m_fCopa = s.m_fPrimeraCopa = 8000000.0f;
    s.m_fPasoCopa = 2000000.0f;
    // Each call pays the current amount and then raises it by the step of 2 million, so the three
    // calls stand for three matches in a row.
    for (float esperado : {8000000.0f, 10000000.0f, 12000000.0f})
        EXPECT_EQ(s.IngresoPartido(kIdEquipo), esperado);
    for (int32_t sinPago : {3002, 3006, 5002}) {
        CCompeticionClub otra(sinPago, false);
        C::m_pCompeticionActual = &otra;
        EXPECT_EQ(s.IngresoPartido(kIdEquipo), 0.0f) << sinPago;
    }
}

TEST_F(CPruebaClub, ObrasSemanalesVendenAbonos)
{
    Opcion(OPCION_ESTADIO_MODULAR, true);
    DarOficina(2, 42000);
    CCompeticionClub liga(1001, true);
    Equipo().m_nCompeticion = 1001;
    // The team refers to its competition by id 1001, so the league has to be in the context's list
    // under that id before the works advance.
    AnadirCargada(liga);
    liga.m_nJugados = 2;
    auto* estadio = dynamic_cast<CEstadioEquipoClub*>(Equipo().m_pEstadioEquipo);
    // Taken before the works advance, because the season ticket money is seen as a rise in this
    // total.
    const double antes = Oficina().BalanceActual().TotalTaquilla();
    estadio->AvanzarObras(Equipo(), false, 0);
    EXPECT_GT(Oficina().BalanceActual().TotalTaquilla(), antes);
    EXPECT_GT(estadio->GetPrecio(0), 0u);
    // With no matches played the price goes back to 0, so the same call both sets and clears it
    // depending on the league's progress.
    liga.m_nJugados = 0;
    estadio->AvanzarObras(Equipo(), false, 0);
    EXPECT_EQ(estadio->GetPrecio(0), 0u);
    EXPECT_GT(Equipo().m_Evaluacion.m_aCuenta[14], 0);
    // The list was given a league that lives on this test's stack, so it is emptied before that
    // object goes out of scope.
    C::m_pListaCompeticiones->LiberarListas();
}

// The national cup a sponsor or TV contract names is joined to the article before it as the
// language writes it: Italian, French and Catalan elide "la" and "della" before a vowel ("dell'",
// "de l'"); Spanish and English keep the text as it stands.
TEST_F(CPruebaClub, ElNombreDeLaCopaEnLosContratosSeUneASuArticulo)
{
    class CCopaConNombre : public CCompeticionClub {
    public:
        // The name returned by GetNombre begins with a vowel, which is what makes the article
        // elide; a name with a consonant would leave the five languages' joins untested.
        CCopaConNombre() : CCompeticionClub(3003, false) {}
        char* GetNombre(char* buffer, int tam) override { return CopiarNombre("Eccellenza Cup", buffer, tam); }
    };
    CCopaConNombre copa;
    AnadirCargada(copa);
    constexpr int kItalia = 36;
    CContratoSponsor sponsor;
    sponsor.m_fLiga = 0.0f;
    sponsor.m_fCopa = sponsor.m_fPrimeraCopa = 8000000.0f;
    sponsor.m_nDuracion = sponsor.m_nTemporadasRestantes = 2;
    // A step above 0 switches the text from the plain payment to the one that grows with each
    // match, so every language is tried with both wordings.
    CContratoSponsor sponsorConPaso = sponsor;
    sponsorConPaso.m_fPasoCopa = 2000000.0f;
    CContratoTV tv;
    tv.m_nPrimerCopa = tv.m_nCopaActual = 20;
    tv.m_nAnos = tv.m_nAnosRestantes = 2;
    CContratoTV tvConPaso = tv;
    tvConPaso.m_nIncrementoCopa = 10;

    CIdiomaRestaurado restaurar(true);
    const struct {
        int32_t idioma;
        const char* sponsor;         // the plain cup payment
        const char* sponsorConPaso;  // the payment that grows each match
        const char* tv;
        const char* tvConPaso;
    } casos[] = {
        {textos::kIdiomaItaliano, "se giochi l'Eccellenza Cup.", "partita dell'Eccellenza Cup.",
         "partita dell'Eccellenza Cup.", "prima partita dell'Eccellenza Cup,"},
        {textos::kIdiomaFrances, "si vous jouez l'Eccellenza Cup.", "par match de l'Eccellenza Cup.",
         "chaque match de l'Eccellenza Cup.", "premier match de l'Eccellenza Cup,"},
        {textos::kIdiomaCatalan, "si jugues l'Eccellenza Cup.", "partit de l'Eccellenza Cup.",
         "partit de l'Eccellenza Cup.", "primer partit de l'Eccellenza Cup,"},
        {textos::kIdiomaEspanol, "si juegas la Eccellenza Cup.", "partido de la Eccellenza Cup.",
         "partido de la Eccellenza Cup.", "partido de la Eccellenza Cup aumentado"},
        {textos::kIdiomaIngles, "if you play the Eccellenza Cup.", "match of the Eccellenza Cup.",
         "match of the Eccellenza Cup.", "first match of the Eccellenza Cup,"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.idioma);
        textos::principal::g_nIdioma = c.idioma;
        textos::principal::AplicarIdiomaJuego(c.idioma);
        char texto[1024];
        // Texto returns the text it wrote to the buffer, so one call can be searched directly and
        // the buffer printed if the phrase is not found.
        EXPECT_NE(std::strstr(sponsor.Texto(texto, sizeof texto, kItalia), c.sponsor), nullptr) << texto;
        EXPECT_NE(std::strstr(sponsorConPaso.Texto(texto, sizeof texto, kItalia), c.sponsorConPaso), nullptr) << texto;
        EXPECT_NE(std::strstr(tv.Texto(texto, sizeof texto, kItalia), c.tv), nullptr) << texto;
        EXPECT_NE(std::strstr(tvConPaso.Texto(texto, sizeof texto, kItalia), c.tvConPaso), nullptr) << texto;
        // A short buffer stays terminated.
        char corto[24];
        // 24 bytes cannot hold the whole sentence. A length below the buffer's size shows that the
        // terminator was written inside it.
        sponsorConPaso.Texto(corto, sizeof corto, kItalia);
        EXPECT_LT(std::strlen(corto), sizeof corto);
    }
    C::m_pListaCompeticiones->LiberarListas();
}

// The contracts' years and seasons take the plural ending each language's formatters give ("i" in
// Italian, "e" in German, "s" in the others): every word the templates put before it must take that
// ending (Catalan "temporadas" and German "Saisone" read before). The seasons left stand on a
// line of their own, as the duration does (they ran on after the last full stop before).
TEST_F(CPruebaClub, LaDuracionDeLosContratosEnPluralEnCadaIdioma)
{
    CContratoSponsor sponsor;
    sponsor.m_fLiga = 10000000.0f;
    CContratoTV tv;
    tv.m_nTodos = 100;
    CIdiomaRestaurado restaurar(true);
    const struct {
        int32_t idioma;
        int anos;
        const char* sponsor;  // the duration, then the seasons left after one was played
        const char* quedan;
        const char* tv;
    } casos[] = {
        {textos::kIdiomaEspanol, 3, "Durante 3 temporadas.", "\nTe quedan 2 temporadas.", "Duración: 3 años."},
        {textos::kIdiomaIngles, 3, "For 3 seasons.", "\n2 seasons left.", "Duration: 3 years."},
        {textos::kIdiomaItaliano, 3, "Per 3 campionati.", "\nTi restano 2 campionati.", "Durata: 3 anni."},
        {textos::kIdiomaItaliano, 2, "Per 2 campionati.", "\nTi restano 1 campionato.", "Durata: 2 anni."},
        {textos::kIdiomaFrances, 3, "Pendant 3 saisons.", "\nIl vous reste 2 saisons.", "Durée : 3 ans."},
        {textos::kIdiomaCatalan, 3, "Durant 3 anys.", "\nEt queden 2 anys.", "Durada: 3 anys."},
        {textos::kIdiomaAleman, 3, "Für 3 Jahre.", "\nNoch 2 Jahre.", "Laufzeit: 3 Jahre."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.idioma);
        textos::principal::g_nIdioma = c.idioma;
        textos::principal::AplicarIdiomaJuego(c.idioma);
        const std::string tecla = std::to_string(c.idioma);
        ::setenv("KLB_KEYS", tecla.c_str(), 1);
        // KLB_KEYS holds the language number as text and ElegirIdioma takes its choice from there.
        // An ASSERT, since the phrases that follow would be compared in the wrong language.
        ASSERT_EQ(ElegirIdioma(), c.idioma);
        // Installed again for each case, after the language is chosen, because the plural ending
        // comes from the formatters.
        InstalarFormateadores();
        char texto[1024];
        sponsor.m_nDuracion = sponsor.m_nTemporadasRestantes = c.anos;
        EXPECT_NE(std::strstr(sponsor.Texto(texto, sizeof texto, 22), c.sponsor), nullptr) << texto;
        // With all seasons left the first text needs just the duration; one season fewer brings
        // out the line with the seasons that remain.
        sponsor.m_nTemporadasRestantes = c.anos - 1;
        EXPECT_NE(std::strstr(sponsor.Texto(texto, sizeof texto, 22), c.quedan), nullptr) << texto;
        tv.m_nAnos = tv.m_nAnosRestantes = static_cast<uint8_t>(c.anos);
        EXPECT_NE(std::strstr(tv.Texto(texto, sizeof texto, 22), c.tv), nullptr) << texto;
    }
    ::unsetenv("KLB_KEYS");
    // With the variable gone, language and formatters are set up once more, so the German ending
    // of the last case does not carry over into later tests.
    ElegirIdioma();
    InstalarFormateadores();
}

}  // namespace
