// Tests of the transfer side of a team: the value of a player, offers filed
// and withdrawn with their threads and notices, and a computer club's weekly
// search (free agents, the transfer and loan lists, the foreign limit) and
// follow-up of its offers.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "core/contextopasos.h"
#include "core/contrato.h"
#include "core/listatransferibles.h"
#include "core/negociacion.h"
#include "core/ofertaclub.h"
#include "core/ofertajugador.h"
#include "core/opciones.h"
#include "platform/win/crt.h"
#include "temporada_comun.h"

namespace {

constexpr uint32_t kLibres = 9950;

class Fichajes : public PruebaTemporada {
protected:
    void SetUp() override
    {
        PruebaTemporada::SetUp();
        Competiciones({Comp(1000, true, 22, {10, 20}, 3, 0xFFFF, true), Comp(1001, true, 22, {}, 3, 0, true)});
        Equipos({10, 20, kLibres});
        for (uint32_t id : {10u, 20u}) {
            E(id).m_nCompeticion = 1000;
            E(id).m_bLiga = 1;
            E(id).m_nNivel = 2;
            E(id).SetPresupuesto(5e9);
        }
    }
    // A squad of n: one goalkeeper and centre forwards, stored in slots 1..11.
    void Plantilla(uint32_t equipo, int n)
    {
        for (int i = 0; i < n; ++i) {
            CJugador* j = Jugador(equipo, i == 0 ? 0 : 3, i == 0 ? 0 : 8, 60);
            j->m_nHuecoGuardado = static_cast<uint8_t>(i < 11 ? i + 1 : 255);
        }
    }
    // A right back (position code 2, the squad's first missing code) of a team.
    CJugador* Lateral(uint32_t equipo, int media)
    {
        CJugador* j = Jugador(equipo, 1, 1, media);
        j->m_Contrato.m_fClausula = 1e8f;
        return j;
    }
};

}  // namespace

TEST_F(Fichajes, ValorDelJugador)
{
    CJugador* j = Lateral(20, 70);
    const float q = CalcularClausulaRescision(2, 70, j->GetEdad());
    // Before four matches the multiplier is 100: the larger of clause and formula.
    j->m_Contrato.m_fClausula = q * 0.5f;
    EXPECT_FLOAT_EQ(E(10).ValorarJugador(j), q);
    j->m_Contrato.m_fClausula = q * 1.4f;
    EXPECT_FLOAT_EQ(E(10).ValorarJugador(j), q * 1.4f);
    // A clause beyond 1.5 times the formula is valued at clause x M / 150.
    j->m_Contrato.m_fClausula = q * 3.0f;
    EXPECT_NEAR(E(10).ValorarJugador(j), q * 3.0f * 100 / 150, q * 1e-5);
    // On the transfer list: 75 %.
    j->SetTransferible(true);
    EXPECT_NEAR(E(10).ValorarJugador(j), q * 3.0f * 100 / 150 * 0.75f, q * 1e-5);
    j->SetTransferible(false);
    // After ten matches, a centre forward with two goals in five:
    // M = (60 + 90 + 100) / 3 = 83.
    E(10).m_nPartidos = 10;
    E(10).m_bLiga = 0;
    j->m_nPosicion = 8;
    j->m_Estadisticas.m_anContador[0] = 5;
    j->m_Estadisticas.m_anContador[4] = 2;
    j->m_Contrato.m_fClausula = q;
    EXPECT_NEAR(E(10).ValorarJugador(j), q * 83 / 100, q * 1e-5);
    // A player without a match takes the largest multiplier, 150.
    j->m_Estadisticas.m_anContador[0] = 0;
    EXPECT_NEAR(E(10).ValorarJugador(j), q * 1.5f, q * 1e-5);
}

TEST_F(Fichajes, InteresSinDivisores)
{
    // An empty squad (no mean, no player of the position) and a fee of 0:
    // the interest stays a finite number, as for a squad of one.
    CJugador* j = Lateral(20, 70);
    const float vacio = E(10).InteresJugador(j, 0.0f, 2);
    EXPECT_TRUE(std::isfinite(vacio));
    EXPECT_GT(vacio, 0.0f);
    Lateral(10, 60);
    const float uno = E(10).InteresJugador(j, 1e8f, 2);
    EXPECT_TRUE(std::isfinite(uno));
    EXPECT_GT(uno, 0.0f);
}

// The interest worked by hand: h = (5 C(team level) / x + 1.9 e / d + C(a) / x) / 8 with the
// squad's mean d, then (h + 2 x the whole part of e / b) / 3 with the mean b of his position, then
// x (300 - 10 n) / 100 past 20 players. C is the release clause of the level for the player's
// rating e and age, x the amount.
TEST_F(Fichajes, InteresConValoresConocidos)
{
    // A squad of two: a right back of 60 and a centre forward of 80 (d = 70, b = 60).
    Jugador(10, 1, 1, 60);
    Jugador(10, 3, 8, 80);
    CJugador* j = Lateral(20, 70);
    const int edad = j->GetEdad();
    const float c2 = CalcularClausulaRescision(2, 70, edad);
    const float c4 = CalcularClausulaRescision(4, 70, edad);
    // x = C(2), a = 2: (5 + 1.9 + 1) / 8 = 0.9875; 70 / 60 has whole part 1: (0.9875 + 2) / 3.
    EXPECT_NEAR(E(10).InteresJugador(j, c2, 2), 2.9875 / 3, 1e-5);
    // x = 2 C(2), a = 4: (2.5 + 1.9 + C(4) / (2 C(2))) / 8, then (h + 2) / 3.
    EXPECT_NEAR(E(10).InteresJugador(j, 2 * c2, 4), ((2.5 + 1.9 + c4 / (2.0 * c2)) / 8 + 2) / 3, 1e-5);
    // A player whose four skills sum below 200 counts as 50: 1.9 x 50 / 70 = 1.3571429 and 50 / 60
    // has whole part 0.
    CJugador* flojo = Lateral(20, 45);
    const float c50 = CalcularClausulaRescision(2, 50, flojo->GetEdad());
    EXPECT_NEAR(E(10).InteresJugador(flojo, c50, 2), (6 + 1.9 * 50 / 70) / 8 / 3, 1e-5);
    // No one of his position: no second step. 20 more forwards of 70: n = 22, d = 1540 / 22 = 70,
    // b = 60, and the result x (300 - 220) / 100 = 0.8.
    CJugador* otro = Jugador(20, 2, 5, 70);  // a right centre back: nobody of his position at 10
    const float c5 = CalcularClausulaRescision(2, 70, otro->GetEdad());
    EXPECT_NEAR(E(10).InteresJugador(otro, c5, 2), 7.9 / 8, 1e-5);
    for (int i = 0; i < 20; ++i)
        Jugador(10, 3, 8, 70);
    EXPECT_NEAR(E(10).InteresJugador(j, c2, 2), (7.9 / 8 + 2) / 3 * 0.8, 1e-5);
}

// What the club holding a player's contract hears of the offers other clubs make him: a new
// player's offer (1044) unless its terms are freshly built, a new club offer (1101 with a fee,
// without one 1016, or 1418 for a transfer-listed player; a fee that pays his release clause has a
// notice of its own, listed or not), a renewed one of either kind (1155) only from a managed club,
// but one renewed up to his clause gets the clause's notice (it was told as renewed, with nothing
// left to answer); nothing of his own club's offers or at a club with no office.
TEST_F(Fichajes, LasOfertasSeAvisanAlClubDelJugador)
{
    struct Caso {
        const char* nombre;
        bool club;             // a club offer (else the player's terms)
        uint32_t vendedor;     // the player's club: 20 with an office, kLibres without
        uint32_t ofertante;
        bool gestionado;       // the offering club has an office
        int veces;             // made once, or made again (a renewed offer)
        bool nuevos;           // player's terms freshly built (no notice of a new offer)
        float importe;
        bool transferible;
        bool clausula;         // the player's contract has its release clause fixed (at 100 million)
        std::vector<uint32_t> avisos;  // what the player's club hears, in order
        float renovado = 0;    // the fee of the offer made again, when it differs
    };
    const Caso casos[] = {
        {"terms of another club", false, 20, 10, false, 1, false, 0, false, false, {1044}},
        {"freshly built terms", false, 20, 10, false, 1, true, 0, false, false, {}},
        {"terms renewed by an unmanaged club", false, 20, 10, false, 2, false, 0, false, false, {1044}},
        {"terms renewed by a managed club", false, 20, 10, true, 2, false, 0, false, false, {1044, 1155}},
        {"terms of his own club", false, 20, 20, false, 1, false, 0, false, false, {}},
        {"terms at a club with no office", false, kLibres, 10, true, 2, false, 0, false, false, {}},
        {"a fee", true, 20, 10, false, 1, false, 12e6f, false, false, {1101}},
        {"no fee", true, 20, 10, false, 1, false, 0, false, false, {1016}},
        {"no fee for a listed player", true, 20, 10, false, 1, false, 0, true, false, {1418}},
        {"a fee renewed by an unmanaged club", true, 20, 10, false, 2, false, 12e6f, false, false, {1101}},
        {"a fee renewed by a managed club", true, 20, 10, true, 2, false, 12e6f, false, false, {1101, 1155}},
        {"a fee reaching the fixed clause", true, 20, 10, false, 1, false, 1e8f, false, true,
         {CJugador::kAvisoClausulaPagada}},
        {"a fee passing the fixed clause of a listed player", true, 20, 10, false, 1, false, 2e8f, true, true,
         {CJugador::kAvisoClausulaPagada}},
        {"a fee under the fixed clause", true, 20, 10, false, 1, false, 9e7f, false, true, {1101}},
        {"a fee renewed up to the fixed clause", true, 20, 10, true, 2, false, 9e7f, false, true,
         {1101, CJugador::kAvisoClausulaPagada}, 1e8f},
        {"a fee that pays the clause renewed", true, 20, 10, true, 2, false, 1e8f, false, true,
         {CJugador::kAvisoClausulaPagada, 1155}, 2e8f},
        {"a fee of his own club", true, 20, 20, true, 1, false, 12e6f, false, false, {}},
        {"a fee at a club with no office", true, kLibres, 10, true, 1, false, 12e6f, false, false, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        for (uint32_t id : {10u, 20u}) {
            delete E(id).m_pOficina;
            E(id).m_pOficina = nullptr;
        }
        COficinaPrueba& vendedor = Oficina(20);
        if (c.gestionado)
            Oficina(10);
        CJugador* j = Lateral(c.vendedor, 70);
        j->SetTransferible(c.transferible);
        if (c.clausula)
            j->m_Contrato.m_nFlags |= CContrato::kClausulaFijada;
        vendedor.m_aAvisos.clear();
        for (int i = 0; i < c.veces; ++i) {
            if (c.club) {
                COfertaClub q;
                q.Iniciar(c.ofertante, i > 0 && c.renovado > 0 ? c.renovado : c.importe, 0, 0);
                j->AnadirOfertaClub(q);
            } else {
                COfertaJugador t;
                t.CrearContrato(c.ofertante, 2, 22, 70, 25, 2);
                if (!c.nuevos)
                    t.m_nEstado &= static_cast<uint8_t>(~COfertaJugador::kNueva);
                j->AnadirOfertaJugador(t);
            }
        }
        EXPECT_EQ(vendedor.m_aAvisos, c.avisos);
        ASSERT_NE(c.club ? static_cast<const void*>(j->BuscarOfertaClub(c.ofertante))
                         : static_cast<const void*>(j->BuscarOfertaJugador(c.ofertante)),
                  nullptr)
            << "the offer is kept whoever hears of it";
    }
}

TEST_F(Fichajes, OfertaYRetirada)
{
    COficinaPrueba& comprador = Oficina(10);
    COficinaPrueba& vendedor = Oficina(20);
    CJugador* j = Lateral(20, 70);
    std::vector<uint32_t> noticias;
    static std::vector<uint32_t>* s_pNoticias = nullptr;
    s_pNoticias = &noticias;
    EnlaceEquipo().m_pNoticia = [](uint32_t, int tipo, uint32_t, uint32_t, uint32_t, float, int32_t, int32_t) {
        s_pNoticias->push_back(static_cast<uint32_t>(tipo));
    };
    COfertaJugador t;
    t.CrearContrato(10, 2, 22, 70, 25, 2);
    t.m_nEstado &= static_cast<uint8_t>(~COfertaJugador::kNueva);  // terms the manager made: announced
    COfertaClub c;
    c.Iniciar(10, 12345678.0f, 0, 0);
    EXPECT_FLOAT_EQ(c.m_fImporte, 12000000.0f);
    E(10).HacerOferta(j, &t, &c, 1);
    // Both offers are registered active, the thread holds notices 1128 and
    // 1129 without filing them, and the news hears of the bid.
    ASSERT_NE(j->BuscarOfertaJugador(10), nullptr);
    ASSERT_NE(j->BuscarOfertaClub(10), nullptr);
    EXPECT_TRUE(j->BuscarOfertaJugador(10)->m_nEstado & COfertaJugador::kActiva);
    const CNegociacion* hilo = E(10).BuscarNegociacion(j->m_nId);
    ASSERT_NE(hilo, nullptr);
    ASSERT_EQ(hilo->m_aAvisos.GetNum(), 2);
    EXPECT_EQ(hilo->m_aAvisos[0].m_Aviso.m_nTipo, 1128u);
    EXPECT_EQ(hilo->m_aAvisos[1].m_Aviso.m_nTipo, 1129u);
    EXPECT_EQ(comprador.Cuenta(1128), 0);
    EXPECT_EQ(noticias, (std::vector<uint32_t>{10}));
    EXPECT_EQ(vendedor.Cuenta(1044), 1);
    EXPECT_EQ(vendedor.Cuenta(1101), 1);
    // The same terms again register nothing new.
    E(10).HacerOferta(j, &t, &c, 1);
    EXPECT_EQ(hilo->m_aAvisos.GetNum(), 2);
    EXPECT_EQ(noticias.size(), 1u);
    // Withdrawn with notice: the seller hears 9009, the thread and both entries go.
    E(10).RetirarOferta(j, true);
    EXPECT_EQ(vendedor.Cuenta(9009), 1);
    EXPECT_EQ(E(10).BuscarNegociacion(j->m_nId), nullptr);
    EXPECT_EQ(j->BuscarOfertaJugador(10), nullptr);
    EXPECT_EQ(j->BuscarOfertaClub(10), nullptr);
}

TEST_F(Fichajes, BuscaAgenteLibre)
{
    Plantilla(10, 16);
    CJugador* libre = Lateral(kLibres, 62);
    libre->m_Contrato.m_nEquipo = kLibres;
    // A squad of 16 always passes the weekly gate; the first code it lacks is
    // the right back's, and the pool has one.
    E(10).BuscarFichajes();
    const COfertaJugador* oferta = libre->BuscarOfertaJugador(10);
    ASSERT_NE(oferta, nullptr);
    EXPECT_TRUE(oferta->m_nEstado & COfertaJugador::kNueva);
    EXPECT_GE(oferta->m_fSueldo, CalcularSalarioAnual(2, 62, libre->GetEdad()));
    EXPECT_EQ(libre->BuscarOfertaClub(10), nullptr);
    EXPECT_NE(E(10).BuscarNegociacion(libre->m_nId), nullptr);
    // A pool player too weak for the squad is not approached.
    libre->QuitarOfertasJugador(10);
    libre->m_nVelocidad = libre->m_nResistencia = libre->m_nAgresividad = libre->m_nCalidad = 50;
    E(10).BuscarFichajes();
    EXPECT_EQ(libre->BuscarOfertaJugador(10), nullptr);
}

// The pool's best player for the wanted code, as the searches of a day ask it again and again, is
// the one the pool holds as each search finds it: after a better player joins the pool, after the
// best one leaves it, after the pool's order changes between two of equal skills (the later one
// wins), after a pool player's skills change, and on another day.
TEST_F(Fichajes, MejorAgenteLibreDeCadaBusqueda)
{
    Plantilla(10, 16);
    CJugador* a = Lateral(kLibres, 62);
    CJugador* b = Lateral(kLibres, 61);
    CJugador* c = Lateral(kLibres, 61);
    for (CJugador* j : {a, b, c})
        j->m_Contrato.m_nEquipo = kLibres;
    auto ofrecido = [&]() -> CJugador* {
        E(10).BuscarFichajes();
        CJugador* elegido = nullptr;
        for (CJugador* j : E(kLibres).m_aPlantilla)
            if (j->BuscarOfertaJugador(10)) {
                EXPECT_EQ(elegido, nullptr) << "one offer a search";
                elegido = j;
                E(10).RetirarOferta(j, false);
            }
        return elegido;
    };
    CJugador* d = nullptr;
    const struct {
        const char* paso;
        std::function<void()> cambiar;
        std::function<CJugador*()> esperado;
    } pasos[] = {
        {"the best of three", [] {}, [&] { return a; }},
        {"asked again", [] {}, [&] { return a; }},
        {"a better player joins",
         [&] {
             d = Lateral(kLibres, 64);
             d->m_Contrato.m_nEquipo = kLibres;
         },
         [&] { return d; }},
        {"the best leaves", [&] { E(kLibres).m_aPlantilla.RemoveAt(3); }, [&] { return a; }},
        {"the best's skills fall below the others'",
         [&] {
             for (int k = 0; k < 4; ++k)
                 a->SetCualidad(CUALIDAD_VELOCIDAD + k, 60);
         },
         [&] { return c; }},
        {"the two of equal skills exchanged",
         [&] {
             CLista<CJugador*>& pool = E(kLibres).m_aPlantilla;
             pool[1] = c;
             pool[2] = b;
         },
         [&] { return b; }},
        {"the next day, skills written without a count",
         [&] {
             CContextoJuego::m_pFechaActual->DiaSiguiente();
             c->m_nCalidad = 70;
         },
         [&] { return c; }},
    };
    for (const auto& p : pasos) {
        SCOPED_TRACE(p.paso);
        p.cambiar();
        EXPECT_EQ(ofrecido(), p.esperado());
    }
}

TEST_F(Fichajes, LimiteDeExtranjerosCero)
{
    Plantilla(10, 16);
    E(10).m_nCompeticion = 1001;  // admits no foreigner
    CJugador* libre = Lateral(kLibres, 62);
    libre->m_nNacionalidad = 30;
    for (int semana = 0; semana < 20; ++semana)
        E(10).BuscarFichajes();
    EXPECT_EQ(libre->BuscarOfertaJugador(10), nullptr);
    libre->m_nNacionalidad = 22;
    E(10).BuscarFichajes();
    EXPECT_NE(libre->BuscarOfertaJugador(10), nullptr);
}

TEST_F(Fichajes, ListasDeTransferiblesYCedibles)
{
    Plantilla(10, 15);  // below 16: every owner is approached
    Plantilla(20, 18);
    // The loan list only arranges next season's move; it never makes an offer.
    CJugador* cedible = Lateral(20, 60);
    cedible->SetCedible(true);
    E(10).BuscarFichajes();
    EXPECT_EQ(cedible->m_nEquipoProximo, 10);
    EXPECT_TRUE(cedible->m_aOfertasJugador.IsEmpty());
    EXPECT_TRUE(cedible->m_aOfertasClub.IsEmpty());
    cedible->SetCedible(false);
    // A transfer-listed player with years left: terms and a fee for his club,
    // never above 1.2 times his formula clause, in whole millions.
    CJugador* transferible = Lateral(20, 60);
    transferible->m_Contrato.m_nAnosRestantes = 3;
    transferible->SetTransferible(true);
    E(10).BuscarFichajes();
    ASSERT_NE(transferible->BuscarOfertaJugador(10), nullptr);
    const COfertaClub* club = transferible->BuscarOfertaClub(10);
    ASSERT_NE(club, nullptr);
    EXPECT_LE(club->m_fImporte, 1.2f * CalcularClausulaRescision(2, 60, transferible->GetEdad()));
    EXPECT_FLOAT_EQ(club->m_fImporte, static_cast<float>(static_cast<int>(club->m_fImporte / 1e6f)) * 1e6f);
    // One offer a week at most: the weekly search ends at the first.
    EXPECT_EQ(E(10).GetNumNegociaciones(), 1);
}

// The week's search reads the transfer list as it stands: a listed player whose position code
// neither is nor replaces the wanted one (a centre forward for the missing right back) is passed
// over, and a fitting player listed later the same day (a code 6, which lists 2 among its
// replacements) is found by the next search.
TEST_F(Fichajes, ListaDelDiaPorCodigoBuscado)
{
    Plantilla(10, 15);
    Plantilla(20, 18);
    CJugador* delantero = Jugador(20, 3, 8, 60);
    delantero->m_Contrato.m_fClausula = 1e8f;
    delantero->SetTransferible(true);
    E(10).BuscarFichajes();
    EXPECT_TRUE(delantero->m_aOfertasJugador.IsEmpty());
    EXPECT_EQ(E(10).GetNumNegociaciones(), 0);

    CJugador* central = Jugador(20, 1, 5, 60);
    central->m_Contrato.m_fClausula = 1e8f;
    central->SetTransferible(true);
    E(10).BuscarFichajes();
    EXPECT_NE(central->BuscarOfertaJugador(10), nullptr);
    EXPECT_TRUE(delantero->m_aOfertasJugador.IsEmpty());
    // Taken off the list the same day, he is no longer approached.
    E(10).RetirarOferta(central, false);
    central->SetTransferible(false);
    E(10).BuscarFichajes();
    EXPECT_EQ(central->BuscarOfertaJugador(10), nullptr);
}

// The week's search filters the listed players on their skill mean as it stands: a listed player
// whose skills change during the day (a physio's week, a renewal restoring them) is judged by the
// new mean at the next search, whether the change brings him into the buyer's range (-2..+4 of
// the squad's 60) or takes him out of it.
TEST_F(Fichajes, ListaDelDiaConLasCualidadesAlDia)
{
    Plantilla(10, 15);
    Plantilla(20, 18);
    CJugador* lateral = Lateral(20, 70);
    lateral->SetTransferible(true);
    E(10).BuscarFichajes();
    EXPECT_EQ(lateral->BuscarOfertaJugador(10), nullptr);
    const struct {
        uint8_t cualidades[4];  // speed, stamina, aggression, quality
        bool ofrecido;
    } casos[] = {
        {{62, 62, 62, 62}, true},  {{65, 65, 65, 65}, false}, {{58, 58, 58, 58}, true},
        {{57, 57, 57, 57}, false}, {{70, 70, 70, 46}, true},  {{70, 70, 70, 70}, false},
        {{64, 64, 64, 64}, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "skills " << int{c.cualidades[0]} << " " << int{c.cualidades[1]} << " "
                                        << int{c.cualidades[2]} << " " << int{c.cualidades[3]});
        for (int k = 0; k < 4; ++k)
            lateral->SetCualidad(CUALIDAD_VELOCIDAD + k, c.cualidades[k]);
        E(10).BuscarFichajes();
        EXPECT_EQ(lateral->BuscarOfertaJugador(10) != nullptr, c.ofrecido);
        if (lateral->BuscarOfertaJugador(10))
            E(10).RetirarOferta(lateral, false);
        ASSERT_EQ(E(10).GetNumNegociaciones(), 0);
    }
}

// Among many listed players of the wanted position the search approaches the first one whose mean
// is within the buyer's range (-2..+4 of the squad's 60), wherever he stands in the list (the
// places on either side of every 64th among them): the others just below and just above the
// range, or far above any skill mean.
TEST_F(Fichajes, PrimerListadoEnRangoEsteDondeEste)
{
    Plantilla(10, 15);  // below 16: every owner is approached
    Plantilla(20, 18);
    constexpr int kListados = 140;
    for (const int fuera : {57, 65, 200})
        for (const int sitio : {0, 1, 6, 7, 8, 9, 15, 16, 17, 20, 62, 63, 64, 65, 127, 128, 139}) {
            SCOPED_TRACE(testing::Message() << "others " << fuera << ", place " << sitio);
            std::vector<CJugador*> listados;
            for (int i = 0; i < kListados; ++i) {
                // Alternately the range's low end and the given mean, around the one within it.
                const int media = i == sitio ? 64 : (fuera == 65 && i % 2 == 0 ? 57 : fuera);
                CJugador* j = Lateral(20, 60);
                for (int k = 0; k < 4; ++k)
                    j->SetCualidad(CUALIDAD_VELOCIDAD + k, static_cast<uint8_t>(media));
                j->SetTransferible(true);
                listados.push_back(j);
            }
            E(10).BuscarFichajes();
            for (int i = 0; i < kListados; ++i) {
                CJugador* j = listados[static_cast<size_t>(i)];
                EXPECT_EQ(j->BuscarOfertaJugador(10) != nullptr, i == sitio) << i;
                if (j->BuscarOfertaJugador(10))
                    E(10).RetirarOferta(j, false);
                j->SetTransferible(false);
            }
            ASSERT_EQ(E(10).GetNumNegociaciones(), 0);
        }
}

// The buyer's range (-2..+4 of the squad's mean) at the ends of the means, where it reaches below
// 0 or above 255, with other listed players of the position just outside it, far from it or at
// the other end of the means: the listed player looked for is approached exactly when his mean
// is within the range, and no other is.
TEST_F(Fichajes, ListadoEnRangoEnLosExtremosDeLaMedia)
{
    Plantilla(20, 18);
    const struct {
        int plantilla;           // the buyer's squad mean
        int listado;             // the mean of the listed player looked for
        std::vector<int> otros;  // the means of the other listed players of his position, after him
        bool ofrecido;
    } casos[] = {
        {0, 0, {}, true},          {0, 4, {5}, true},         {0, 5, {}, false},     {1, 0, {6, 200}, true},
        {2, 0, {7}, true},         {3, 0, {}, false},         {255, 255, {}, true},  {255, 253, {252}, true},
        {255, 252, {}, false},     {252, 255, {249}, true},   {251, 255, {}, true},  {250, 255, {}, false},
        {60, 58, {57, 65}, true},  {60, 64, {0, 255}, true},  {60, 65, {57, 66}, false},
        {60, 57, {}, false},       {128, 130, {0}, true},     {128, 0, {255}, false}, {128, 255, {0}, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "squad " << c.plantilla << ", listed " << c.listado);
        E(10).m_aPlantilla.RemoveAll();
        Plantilla(10, 15);  // below 16: every owner is approached
        for (CJugador* j : E(10).m_aPlantilla)
            j->m_nVelocidad = j->m_nResistencia = j->m_nAgresividad = j->m_nCalidad = static_cast<uint8_t>(c.plantilla);
        std::vector<CJugador*> listados{Lateral(20, c.listado)};
        for (int media : c.otros)
            listados.push_back(Lateral(20, media));
        for (CJugador* j : listados)
            j->SetTransferible(true);
        E(10).BuscarFichajes();
        for (size_t i = 0; i < listados.size(); ++i) {
            CJugador* j = listados[i];
            EXPECT_EQ(j->BuscarOfertaJugador(10) != nullptr, i == 0 && c.ofrecido) << i;
            if (j->BuscarOfertaJugador(10))
                E(10).RetirarOferta(j, false);
            j->SetTransferible(false);
        }
        ASSERT_EQ(E(10).GetNumNegociaciones(), 0);
    }
}

TEST_F(Fichajes, SeguimientoDeOfertas)
{
    Plantilla(10, 16);
    Plantilla(20, 18);
    COficinaPrueba& vendedor = Oficina(20);
    CJugador* j = Lateral(20, 60);
    COfertaJugador t;
    t.CrearContrato(10, 2, 22, 60, 25, 2);
    E(10).HacerOferta(j, &t, nullptr, 1);
    // Waiting longer than quality / 15 weeks: withdrawn with notice.
    j->BuscarOfertaJugador(10)->m_nEstado2 = 5;
    E(10).SeguirNegociaciones();
    EXPECT_EQ(j->BuscarOfertaJugador(10), nullptr);
    EXPECT_EQ(vendedor.Cuenta(9009), 1);
    EXPECT_EQ(E(10).GetNumNegociaciones(), 0);
    // Not active: withdrawn without notice.
    E(10).HacerOferta(j, &t, nullptr, 1);
    j->BuscarOfertaJugador(10)->m_nEstado = 0;
    E(10).SeguirNegociaciones();
    EXPECT_EQ(j->BuscarOfertaJugador(10), nullptr);
    EXPECT_EQ(vendedor.Cuenta(9009), 1);
    // Refused, with the draws known: a draw below 600 that is not below his skill sum (240)
    // withdraws the offer with notice; otherwise a draw below 100 under 40 adds a year while the
    // years are below 5, and any other improves the wage: to his current wage when it is higher
    // and his contentment is 50 or more, to the mean of both when it is higher and he is less
    // content, else by a tenth. The refusal and the wait are cleared and notice 1171 goes out.
    const struct {
        uint32_t semilla;  // Azar(600), then Azar(100)
        const char* que;
        float sueldoActual;  // x the offered wage
        uint8_t animo;       // his fourth contentment input (50 of contentment from 60)
        bool retirada;
        bool anoMas;         // a year more on the offer
        float sueldo;        // x the offered wage afterwards
    } casos[] = {
        {4003, "240: withdrawn", 2.0f, 60, true, false, 0.0f},
        {3, "0, 21: a year more", 2.0f, 60, false, true, 1.0f},
        {1, "0, 56: his current wage", 2.0f, 60, false, false, 2.0f},
        {2, "0, 89: the mean, less content", 2.0f, 0, false, false, 1.5f},
        {4, "0, 54: a tenth more", 0.5f, 60, false, false, 1.1f},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        E(10).HacerOferta(j, &t, nullptr, 1);
        COfertaJugador* o = j->BuscarOfertaJugador(10);
        ASSERT_NE(o, nullptr);
        o->m_nEstado |= COfertaJugador::kRechazada;
        o->m_nEstado2 = 3;
        o->m_nPartidosRenovacion = 7;
        const int anos = o->m_nAnos;
        ASSERT_LT(anos, 5);
        const float ofrecido = o->m_fSueldo;
        j->m_Contrato.m_fSueldo = c.sueldoActual * ofrecido;
        j->m_nAnimo4 = c.animo;
        const int avisos9009 = vendedor.Cuenta(9009), avisos1171 = vendedor.Cuenta(1171);
        klb_srand(c.semilla);
        E(10).SeguirNegociaciones();
        COfertaJugador* despues = j->BuscarOfertaJugador(10);
        if (c.retirada) {
            EXPECT_EQ(despues, nullptr);
            EXPECT_EQ(vendedor.Cuenta(9009), avisos9009 + 1);
            EXPECT_EQ(vendedor.Cuenta(1171), avisos1171);
            continue;
        }
        ASSERT_NE(despues, nullptr);
        EXPECT_FALSE(despues->m_nEstado & COfertaJugador::kRechazada);
        EXPECT_EQ(despues->m_nEstado2, 0);
        EXPECT_EQ(despues->m_nAnos, anos + (c.anoMas ? 1 : 0));
        EXPECT_EQ(despues->m_nPartidosRenovacion, c.anoMas ? 0 : 7);  // cleared from two years on
        EXPECT_FLOAT_EQ(despues->m_fSueldo, c.sueldo * ofrecido);
        EXPECT_EQ(vendedor.Cuenta(1171), avisos1171 + 1);
        EXPECT_EQ(vendedor.Cuenta(9009), avisos9009);
        E(10).RetirarOferta(j, false);
    }
    // A thread whose player has no offer of the team is closed.
    j->QuitarOfertasJugador(10);
    E(10).SeguirNegociaciones();
    EXPECT_EQ(E(10).GetNumNegociaciones(), 0);
}

// A club whose fee the player's club refused raises it toward the smaller of its valuation and his
// release clause. A raise that reaches a binding clause can no longer be refused, and his club is
// told so (the clause paid, with the fee), not that the bid went up: it heard "raises its offer"
// with nothing left to answer but his offers. A clause that is not binding leaves the raise a bid.
TEST_F(Fichajes, UnaSubidaQueAlcanzaLaClausulaSeAvisaComoPagada)
{
    Plantilla(10, 16);
    Plantilla(20, 18);
    COficinaPrueba& vendedor = Oficina(20);
    const struct {
        const char* que;
        bool fijada;  // his clause binds
        uint32_t aviso;
    } casos[] = {
        {"a binding clause", true, CJugador::kAvisoClausulaPagada},
        {"a clause that does not bind", false, 1100},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        CJugador* j = Lateral(20, 60);
        // A clause of a million, below any valuation: the raise goes to it whatever the draw of
        // its step, from a refused fee of half a million.
        j->m_Contrato.m_fClausula = 1e6f;
        if (c.fijada)
            j->m_Contrato.m_nFlags |= CContrato::kClausulaFijada;
        COfertaJugador t;
        t.CrearContrato(10, 2, 22, 60, 25, 2);
        COfertaClub q;
        q.Iniciar(10, 5e5f, 0, 0);
        E(10).HacerOferta(j, &t, &q, 1);
        COfertaClub* oc = j->BuscarOfertaClub(10);
        ASSERT_NE(oc, nullptr);
        oc->m_nFlags |= COfertaClub::kRechazada;
        vendedor.m_aAvisos.clear();
        klb_srand(1);  // Azar(600) = 0, below his skill sum: the club raises its fee
        E(10).SeguirNegociaciones();
        oc = j->BuscarOfertaClub(10);
        ASSERT_NE(oc, nullptr) << "the offer was withdrawn";
        EXPECT_FLOAT_EQ(oc->m_fImporte, 1e6f);
        EXPECT_EQ(vendedor.m_aAvisos, std::vector<uint32_t>{c.aviso});
        E(10).RetirarOferta(j, false);
    }
}

// The search's own checks on the buyer's squad against a plain reading of the rules: a listed
// player of the buyer's own squad (on loan there from the seller) is never approached, whatever
// other player shares the low bits of his id, and a foreigner is approached only while the squad's foreigners are below the
// competition's limit (counted over the squad as it stands, for limits of 0, 1, 2 and none). A
// player is foreign by his first nationality unless his second one is the competition's own; the
// cases run one after another through competitions of two countries, so that what one search
// learnt of a country is not what the next one is told.
TEST_F(Fichajes, PlantillaPropiaYCupoDeExtranjerosEnLasListas)
{
    Competiciones({Comp(1000, true, 22, {10, 20}, 3, 0xFFFF, true), Comp(1001, true, 22, {}, 3, 0, true),
                   Comp(1002, true, 22, {10, 20}, 3, 1, true), Comp(1003, true, 22, {10, 20}, 3, 2, true),
                   Comp(1004, true, 30, {10, 20}, 3, 1, true)});
    Plantilla(10, 14);
    Plantilla(20, 18);
    // A midfielder in the buyer's squad on loan from the seller, put on the transfer list by his
    // club: his code (12) lists the right back among its replacements, so the squad still wants
    // one and he fits the search.
    CJugador* propio = Jugador(10, 2, 11, 60);
    propio->m_Contrato.m_nEquipo = 20;
    propio->m_Contrato.m_fClausula = 1e8f;
    propio->SetTransferible(true);
    // Players of no squad until the next id shares the low byte of his.
    while ((Jugador(0, 3, 8, 20)->m_nId & 255u) != ((propio->m_nId - 1u) & 255u)) {
    }
    CJugador* ajeno = Lateral(20, 60);
    ASSERT_EQ(ajeno->m_nId & 255u, propio->m_nId & 255u);
    ASSERT_NE(ajeno->m_nId, propio->m_nId);
    ajeno->SetTransferible(true);
    ASSERT_EQ(E(10).GetNumJugadores(), 15);

    std::vector<CJugador*> plantilla(E(10).m_aPlantilla.begin(), E(10).m_aPlantilla.end());
    // A second nationality: none, the competition's own country, or a third country.
    enum ESegunda { kNinguna, kPropia, kOtra };
    const struct {
        uint32_t competicion;
        int extranjeros;  // squad players of another country, the own listed player first
        bool ajenoExtranjero;
        ESegunda segundaAjeno = kNinguna;
        ESegunda segundaPlantilla = kNinguna;  // of the squad's foreigners
    } casos[] = {
        {1000, 0, false}, {1000, 15, true}, {1001, 0, false}, {1001, 0, true},  {1002, 0, true},
        {1002, 1, true},  {1002, 1, false}, {1003, 1, true},  {1003, 2, true},  {1003, 2, false},
        {1003, 3, true},  {1003, 15, true}, {1003, 15, false},
        {1002, 1, true, kPropia}, {1002, 1, true, kOtra}, {1002, 1, true, kNinguna, kPropia},
        {1003, 2, true, kNinguna, kOtra}, {1004, 1, true}, {1004, 0, true}, {1002, 0, true},
        {1004, 1, true, kPropia}, {1004, 1, true, kNinguna, kPropia}, {1001, 0, true, kPropia},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "competition " << c.competicion << ", " << c.extranjeros
                                        << " foreigners, candidate foreign " << c.ajenoExtranjero << ", second "
                                        << c.segundaAjeno << " / " << c.segundaPlantilla);
        E(10).m_nCompeticion = c.competicion;
        const uint8_t propia = static_cast<uint8_t>(Datos(c.competicion).pais);
        const uint8_t extranjera = propia == 22 ? 30 : 22;
        auto segunda = [propia](ESegunda s) -> uint8_t { return s == kPropia ? propia : (s == kOtra ? 31 : 0); };
        int extranjeros = 0;
        std::vector<CJugador*> orden = {propio};
        for (CJugador* j : plantilla)
            if (j != propio)
                orden.push_back(j);
        for (CJugador* j : orden) {
            const bool fuera = extranjeros++ < c.extranjeros;
            j->m_nNacionalidad = fuera ? extranjera : propia;
            j->m_nNacionalidad2 = fuera ? segunda(c.segundaPlantilla) : 0;
        }
        ajeno->m_nNacionalidad = c.ajenoExtranjero ? extranjera : propia;
        ajeno->m_nNacionalidad2 = segunda(c.segundaAjeno);
        const int limite = Datos(c.competicion).limite;
        const bool ajenoCuenta = c.ajenoExtranjero && c.segundaAjeno != kPropia;
        const int cuentan = c.segundaPlantilla == kPropia ? 0 : c.extranjeros;
        const bool admitido = !ajenoCuenta || cuentan < limite;

        E(10).BuscarFichajes();
        EXPECT_EQ(propio->BuscarOfertaJugador(10), nullptr);
        EXPECT_EQ(ajeno->BuscarOfertaJugador(10) != nullptr, admitido);
        EXPECT_EQ(E(10).GetNumNegociaciones(), admitido ? 1 : 0);
        if (ajeno->BuscarOfertaJugador(10))
            E(10).RetirarOferta(ajeno, false);
        ASSERT_EQ(E(10).GetNumNegociaciones(), 0);
    }
}

// Searches of one day between which listed players are taken off the list, one or two at a time
// as the week's moves take them off, listed again, or newly listed: each search approaches the
// first player still listed within the buyer's range, in list order (across the 64th place too),
// and no other, as a search over the list as it stands does.
TEST_F(Fichajes, BusquedasEntreListadosQuitadosUnoAUno)
{
    Plantilla(10, 15);  // below 16: every owner is approached; the squad's mean 60 gives 58..64
    Plantilla(20, 18);
    constexpr int kListados = 140;
    const std::vector<int> enRango = {3, 10, 17, 63, 64, 65, 100, 139};
    std::vector<CJugador*> listados;
    for (int i = 0; i < kListados; ++i) {
        const bool dentro = std::find(enRango.begin(), enRango.end(), i) != enRango.end();
        CJugador* j = Lateral(20, dentro ? 60 : 70);
        j->SetTransferible(true);
        listados.push_back(j);
    }
    CJugador* nuevo = Lateral(20, 61);
    struct Paso {
        std::vector<int> quitar;  // places taken off the list before the search
        int poner;                // a place listed again; -1 none
        bool nuevo;               // a player of the range listed for the first time
    };
    const Paso pasos[] = {
        {{}, -1, false},      {{3}, -1, false},  {{5}, -1, false},    {{10, 17}, -1, false}, {{0, 138}, -1, false},
        {{63}, -1, false},    {{64, 65}, -1, false}, {{}, 3, false},  {{3}, -1, false},      {{100, 139}, -1, false},
        {{}, -1, true},
    };
    int paso = 0;
    for (const Paso& p : pasos) {
        SCOPED_TRACE(testing::Message() << "step " << paso++);
        for (int i : p.quitar)
            listados[static_cast<size_t>(i)]->SetTransferible(false);
        if (p.poner >= 0)
            listados[static_cast<size_t>(p.poner)]->SetTransferible(true);
        if (p.nuevo)
            nuevo->SetTransferible(true);
        std::vector<CJugador*> todos = listados;
        todos.push_back(nuevo);
        const CJugador* esperado = nullptr;
        for (const CJugador* j : todos)
            if (j->EsTransferible() && j->MediaBasicas() >= 58 && j->MediaBasicas() <= 64) {
                esperado = j;
                break;
            }
        E(10).BuscarFichajes();
        for (CJugador* j : todos) {
            EXPECT_EQ(j->BuscarOfertaJugador(10) != nullptr, j == esperado) << j->m_nId;
            if (j->BuscarOfertaJugador(10))
                E(10).RetirarOferta(j, false);
        }
        ASSERT_EQ(E(10).GetNumNegociaciones(), 0);
    }
}

// A computer club's approach to a managed club's player (the searches of the human managers'
// squads, drawn for week after week until one approaches him): from two years left on his contract
// his club is offered a fee and must agree; with fewer the player alone is offered terms, which
// leave him free to sign only for when his contract ends (no move at once), and his club is told
// of the offer.
TEST_F(Fichajes, OfertaAlJugadorDeUnClubGestionado)
{
    const struct {
        int anos;           // years left on his contract
        bool conClub;       // a club offer goes with the terms
        bool deInmediato;   // the terms' at-once bit (the move as soon as it is agreed)
    } casos[] = {{0, false, false}, {1, false, false}, {2, true, true}, {3, true, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.anos << " years left");
        E(10).m_aPlantilla.RemoveAll();
        E(20).m_aPlantilla.RemoveAll();
        Plantilla(10, 17);  // no right back: the position the buyer looks for
        Plantilla(20, 17);
        COficinaPrueba& vendedor = Oficina(20);
        CJugador* j = Lateral(20, 62);
        j->m_Contrato.m_nAnosRestantes = static_cast<uint8_t>(c.anos);
        j->m_Contrato.m_fClausula = 1e8f;
        vendedor.m_aAvisos.clear();
        vendedor.m_nDiaAlMando = FechaHoy().NumeroDia() - 7 * CHumanoEquipo::kSemanasGraciaClausulas;
        CContextoJuego::m_nSemana = 8;
        for (int i = 0; i < 200000 && !j->BuscarOfertaJugador(10); ++i)
            E(10).BuscarFichajes();
        const COfertaJugador* t = j->BuscarOfertaJugador(10);
        ASSERT_NE(t, nullptr) << "no club approached him";
        EXPECT_EQ(j->BuscarOfertaClub(10) != nullptr, c.conClub);
        EXPECT_EQ((t->m_nEstado & COfertaJugador::kNueva) != 0, c.deInmediato);
        // Without a fee for his club, it hears of the offer made to him.
        EXPECT_EQ(vendedor.Cuenta(1044), c.conClub ? 0 : 1);
        E(10).RetirarOferta(j, false);
    }
}

namespace {

// A managed club's players are left alone by the computer clubs' release-clause approaches for
// eight weeks from the day its manager first ran it (his first match since he took it), not from
// the season's start: a new game plays its first weeks before he sees his squad. A club he has not
// run yet is in its grace; one read from a saved game, whose day is not kept, has the season's
// first eight weeks, which no managed club's clauses are approached in.
TEST_F(Fichajes, LosClubesGestionadosTienenOchoSemanasDesdeQueSuManagerLosLleva)
{
    const int32_t hoy = FechaHoy().NumeroDia();
    ASSERT_GT(hoy, 7 * CHumanoEquipo::kSemanasGraciaClausulas);
    const struct {
        const char* que;
        int32_t dia;       // the office's day of first running the club
        uint32_t semana;   // the season's week
        bool seAcerca;     // a computer club approaches his player
    } casos[] = {
        {"not run yet, week 12", CHumanoEquipo::kAlMandoPendiente, 12, false},
        {"run for seven weeks, week 12", hoy - 7 * 7, 12, false},
        {"run for seven weeks and six days, week 16", hoy - 7 * 8 + 1, 16, false},
        {"run for eight weeks, week 8", hoy - 7 * 8, 8, true},
        {"run since last season, week 12", hoy - 300, 12, true},
        {"day not known, week 8", CHumanoEquipo::kAlMandoDesconocido, 8, true},
        {"day not known, week 4", CHumanoEquipo::kAlMandoDesconocido, 4, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        E(10).m_aPlantilla.RemoveAll();
        E(20).m_aPlantilla.RemoveAll();
        Plantilla(10, 17);  // no right back: the position the buyer looks for
        Plantilla(20, 17);
        COficinaPrueba& vendedor = Oficina(20);
        vendedor.m_nDiaAlMando = c.dia;
        // Four points above the buyer's squad and a clause within its reach: only the release
        // clause's approach takes him (the plain search of managed squads looks within two points).
        CJugador* j = Lateral(20, 64);
        j->m_Contrato.m_nAnosRestantes = 3;
        j->m_Contrato.m_fClausula = 1e4f;
        CContextoJuego::m_nSemana = c.semana;
        for (int i = 0; i < 200000 && !j->BuscarOfertaJugador(10); ++i)
            E(10).BuscarFichajes();
        EXPECT_EQ(j->BuscarOfertaJugador(10) != nullptr, c.seAcerca);
        if (j->BuscarOfertaJugador(10))
            E(10).RetirarOferta(j, false);
    }
}

}  // namespace
