// The weekly decision on offers: the staying count, the chance of an answer at
// each check, the selling club's thresholds, a release clause paid exactly, a
// short squad that only renews, a move carried out from the second check on,
// an exchange player who blocks the deal, the end of a contract, retirement
// and regeneration, a computer club's renewals, the loan limits of a human
// requesting club, and the status line of an offer. Random draws are fixed by
// choosing the seed whose next draw is the one a case needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "club/cesiones.h"
#include "club/instalarofertas.h"
#include "comun/jugador_prueba.h"
#include "club/movimientos.h"
#include "club/ofertas.h"
#include "club/plantilla.h"
#include "core/aviso.h"
#include "core/cesion.h"
#include "core/contexto.h"
#include "core/contextopasos.h"
#include "core/contrato.h"
#include "core/enlaceequipo.h"
#include "core/equipo.h"
#include "core/formato.h"
#include "core/humanoequipo.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "core/listajugadores.h"
#include "core/listaultimosfichajes.h"
#include "core/negociacion.h"
#include "core/opciones.h"
#include "platform/win/crt.h"
#include "texts/tx_plantilla.h"

namespace {

namespace eo = estado_oferta;

constexpr uint32_t kO = 100;   // the holding club
constexpr uint32_t kB = 200;   // a bidder
constexpr uint32_t kC = 300;   // another bidder
constexpr uint32_t kLibres = 9950;
constexpr float kSueldo = 50000000.0f;
constexpr float kClausula = 400000000.0f;

// An office that keeps every notice it receives.
class COficinaRegistro : public CHumanoEquipo {
public:
    std::vector<CNXAviso> m_aAvisos;
    void RecibirAviso(const CNXAviso& aviso) override { m_aAvisos.push_back(aviso); }
    int Cuenta(uint32_t tipo) const
    {
        int n = 0;
        for (const CNXAviso& a : m_aAvisos)
            n += a.m_nTipo == tipo ? 1 : 0;
        return n;
    }
};

class Ofertas : public ::testing::Test {
protected:
    void SetUp() override
    {
        CrearContextoJuego();
        InstalarOfertas();
        klb_srand(1);
        // Players age and retire; renewals are decided by the clubs.
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_ENVEJECER, 0);
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_RENOVACIONES, 0);
        *CContextoJuego::m_pFechaActual = CNXDate(3, 7, 2000);
        CContextoJuego::m_nSemana = 1;
        CLista<CEquipo>& tabla = CContextoJuego::m_pListaEquipos->m_aEquipos;
        const uint32_t ids[] = {kO, kB, kC, kLibres};
        tabla.SetSize(4);
        for (int i = 0; i < 4; ++i) {
            CEquipo& e = tabla[i];
            e.Iniciar(ids[i]);
            e.AsignarNombres("Equipo", "Eq");
            e.m_nNivel = 2;
            e.m_nPais = 22;
            e.m_nCompeticion = CEquipo::kSinCompeticion;
            e.SetPresupuesto(2000000000.0);
        }
    }
    void TearDown() override
    {
        EnlaceEquipo() = CEnlaceEquipo();
        DestruirContextoJuego();
    }

    static CEquipo& E(uint32_t id) { return *EquipoPorId(id); }

    // A player of `equipo` (the player table owns him): the four basic skills
    // at `media`, `edad` years old, a three-year contract with the club and a
    // state value of 70.
    CJugador* Jugador(uint32_t id, uint32_t equipo, int media = 70, int edad = 25, int demarcacion = 2)
    {
        CJugador* j = NuevoJugadorMedia(media, demarcacion, demarcacion == 0 ? 0 : 6);
        j->m_nId = id;
        j->m_nForma = 70;
        j->m_nAnimo3 = 50;
        j->m_nAnimo4 = 70;  // state value (3 x 50 + 5 x 70) / 10 + 20 = 70
        j->m_FechaNacimiento = CNXDate(1, 1, 2000 - edad);
        j->AsignarNombres("J. Prueba", "Juan Prueba");
        j->m_nEquipo = static_cast<uint16_t>(equipo);
        CContrato& c = j->m_Contrato;
        c.m_nEquipo = static_cast<uint16_t>(equipo);
        c.m_fSueldo = kSueldo;
        c.m_fClausula = kClausula;
        c.m_nAnos = c.m_nAnosRestantes = 3;
        CContextoJuego::m_pListaJugadores->Insertar(j);
        E(equipo).m_aPlantilla.Anadir(j);
        return j;
    }

    // The bidder's terms for the player: his present terms with the wage
    // times `factor`; `estado` the first status byte, `comprobaciones` the
    // weekly checks so far.
    static COfertaJugador& Terminos(CJugador* j, uint32_t postor, float factor = 2.0f,
                                    uint8_t estado = eo::kPendiente | eo::kConsentimiento, uint8_t comprobaciones = 0)
    {
        COfertaJugador t;
        t.CopiarContrato(j->m_Contrato);
        t.m_nEquipo = static_cast<uint16_t>(postor);
        t.m_fSueldo = j->m_Contrato.m_fSueldo * factor;
        t.m_nClausulas = 0;
        t.m_nEstado = estado;
        j->AnadirOfertaJugador(t);
        COfertaJugador* e = j->BuscarOfertaJugador(postor);
        e->m_nEstado2 = comprobaciones;
        return *e;
    }
    static COfertaClub& Club(CJugador* j, uint32_t postor, float importe, uint32_t cambio1 = 0,
                             uint8_t flags = eo::kPendiente, uint8_t comprobaciones = 0)
    {
        COfertaClub q;
        q.m_nEquipo = postor;
        q.m_fImporte = importe;
        q.m_nJugador1 = cambio1;
        j->AnadirOfertaClub(q);
        COfertaClub* r = j->BuscarOfertaClub(postor);
        r->m_nFlags = flags;
        r->m_nComprobaciones = comprobaciones;
        return *r;
    }

    // The notice types of the bidder's thread about the player (opened here
    // when missing, so that a computer club's notices can be read).
    static std::vector<uint32_t> Hilo(uint32_t equipo, uint32_t jugador)
    {
        std::vector<uint32_t> tipos;
        if (const CNegociacion* h = E(equipo).BuscarNegociacion(jugador))
            for (const CAvisoFechado& a : h->m_aAvisos)
                tipos.push_back(a.m_Aviso.m_nTipo);
        return tipos;
    }
    static void AbrirHilo(uint32_t equipo, uint32_t jugador) { E(equipo).AbrirNegociacion(jugador, 1); }
    static bool Contiene(const std::vector<uint32_t>& tipos, uint32_t tipo)
    {
        for (uint32_t t : tipos)
            if (t == tipo)
                return true;
        return false;
    }

    // Seeds the generator so that its next draw below n is `valor`.
    static void ProximoAzar(uint32_t valor, uint32_t n = 100)
    {
        for (uint32_t semilla = 1;; ++semilla) {
            klb_srand(semilla);
            if (Azar(n) == valor) {
                klb_srand(semilla);
                return;
            }
        }
    }

    COficinaRegistro& Oficina(uint32_t equipo)
    {
        auto* o = new COficinaRegistro();
        delete E(equipo).m_pOficina;
        E(equipo).m_pOficina = o;
        return *o;
    }
};

// ---- Staying count ----

TEST_F(Ofertas, CuentaDeLosQueSeQuedan)
{
    struct Caso {
        uint32_t contrato;  // contract team
        uint32_t firmado;   // agreed contract's team, 0 none
        bool cuenta;
    };
    const Caso casos[] = {
        {kO, 0, true},     // his contract, nothing agreed
        {kO, kO, true},    // a renewal
        {kO, kB, false},   // leaving for another club
        {kB, 0, false},    // here on loan from another club
        {kC, 0, true},     // the parent's player (the club runs as its affiliate)
        {kC, kC, true},    // renewed with the parent
        {kC, kO, false},   // the parent's player agreed with this club
    };
    E(kO).m_nMatriz = static_cast<uint16_t>(kC);
    unsigned esperados = 0;
    uint32_t id = 1;
    for (const Caso& c : casos) {
        CJugador* j = Jugador(id++, kO);
        j->m_Contrato.m_nEquipo = static_cast<uint16_t>(c.contrato);
        if (c.firmado) {
            auto* f = new CContratoFirmado();
            f->m_nEquipo = static_cast<uint16_t>(c.firmado);
            j->SetCesion(f);
        }
        esperados += c.cuenta ? 1 : 0;
        EXPECT_EQ(GetNumQueSeQuedan(E(kO)), esperados) << "case " << id - 1;
    }
}

// ---- Answers ----

TEST_F(Ofertas, ProbabilidadDeRespuestaPorComprobacion)
{
    struct Caso {
        uint8_t previas;  // checks before this week
        uint32_t tirada;  // the draw below 100
        bool responde;
    };
    const Caso casos[] = {
        {0, 59, true}, {0, 60, false},  // first check: 60 %
        {1, 89, true}, {1, 90, false},  // second: 90 %
        {2, 99, true}, {5, 99, true},   // from the third on, always
    };
    uint32_t id = 1;
    for (const Caso& c : casos) {
        CJugador* j = Jugador(id++, kO);
        // Terms short of his wish: an answer is a refusal, and the entry stays.
        Terminos(j, kB, 0.5f, eo::kPendiente | eo::kConsentimiento, c.previas);
        ProximoAzar(c.tirada);
        ComprobarOfertas(*j, E(kO), 20);
        const COfertaJugador* e = j->BuscarOfertaJugador(kB);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->m_nEstado2, c.previas + 1);
        EXPECT_EQ((e->m_nEstado & eo::kRespondida) != 0, c.responde) << int(c.previas) << " " << c.tirada;
        EXPECT_FALSE(e->m_nEstado & eo::kAceptada);
        EXPECT_TRUE(e->m_nEstado & eo::kPendiente);
    }
    EXPECT_EQ(ProbabilidadRespuesta(1), 60);
    EXPECT_EQ(ProbabilidadRespuesta(2), 90);
}

TEST_F(Ofertas, ElJugadorRechazaTerminosPeoresQueSuDeseo)
{
    struct Caso {
        float factor;  // offered wage / present wage
        bool acepta;
    };
    uint32_t id = 1;
    for (const Caso& c : {Caso{0.5f, false}, Caso{0.9f, false}, Caso{1.0f, true}, Caso{1.5f, true}}) {
        CJugador* j = Jugador(id, kO);
        AbrirHilo(kB, id);
        // First check with an answer; an accepted offer waits for the second.
        Terminos(j, kB, c.factor, eo::kPendiente | eo::kConsentimiento, 0);
        ProximoAzar(0);
        ComprobarOfertas(*j, E(kO), 20);
        const COfertaJugador* e = j->BuscarOfertaJugador(kB);
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(e->m_nEstado & eo::kRespondida);
        EXPECT_EQ((e->m_nEstado & eo::kAceptada) != 0, c.acepta) << c.factor;
        // A computer bidder hears the acceptance only.
        EXPECT_EQ(Contiene(Hilo(kB, id), 1102), c.acepta) << c.factor;
        E(kB).CerrarNegociacion(id);  // a club keeps four threads at most
        ++id;
    }
}

TEST_F(Ofertas, UmbralesDelClubVendedor)
{
    // The owner has played no match yet, so it values the player at the
    // larger of his formula clause and his own clause.
    struct Caso {
        float parte;      // the fee as a share of the valuation N
        bool abajo;       // one step below that share
        bool transferible;
        bool acepta;
        uint32_t aviso;
    };
    const Caso casos[] = {
        {0.95f, false, false, true, 1098},  // exactly 0.95 N accepts
        {0.95f, true, false, false, 1120},  // just below: a near miss
        {0.85f, false, false, false, 1120},  // exactly 0.85 N: still near
        {0.85f, true, false, false, 1119},  // below, N above his clause, not listed
        {0.5f, false, true, false, 1121},   // transfer-listed: plain refusal
    };
    uint32_t id = 1;
    for (const Caso& c : casos) {
        CJugador* j = Jugador(id, kO);
        j->m_Contrato.m_fClausula = 1000000.0f;  // well below the valuation
        if (c.transferible)
            j->SetTransferible(true);
        const float n = E(kO).ValorarJugador(j);
        float importe = c.parte * n;
        if (c.abajo)
            importe = std::nextafter(importe, 0.0f);
        AbrirHilo(kB, id);
        Terminos(j, kB, 2.0f, eo::kPendiente | eo::kConsentimiento, 2);  // the answer is certain
        COfertaClub& q = Club(j, kB, importe);
        ComprobarOfertas(*j, E(kO), 20);
        EXPECT_TRUE(q.m_nFlags & eo::kRespondida);
        EXPECT_EQ((q.m_nFlags & eo::kAceptada) != 0, c.acepta) << id;
        EXPECT_TRUE(Contiene(Hilo(kB, id), c.aviso)) << id;
        E(kB).CerrarNegociacion(id);  // a club keeps four threads at most
        ++id;
    }
}

TEST_F(Ofertas, ClausulaPagadaExactamente)
{
    struct Caso {
        bool conClausula;  // the contract carries a binding release clause
        float importe;
        bool aceptada;
    };
    const Caso casos[] = {
        {true, kClausula, true},                // paid exactly
        {true, kClausula + 1000000.0f, true},   // more than enough
        {true, kClausula - 1000000.0f, false},  // short of it: the club decides
        {false, kClausula, false},              // no binding clause: the club decides
    };
    // A human-run owner answers only through the screens, so only the clause
    // can accept the fee here.
    Oficina(kO);
    uint32_t id = 1;
    for (const Caso& c : casos) {
        CJugador* j = Jugador(id, kO);
        if (c.conClausula)
            j->m_Contrato.m_nFlags |= CContrato::kClausulaFijada;
        Terminos(j, kB, 2.0f);
        COfertaClub& q = Club(j, kB, c.importe);
        ComprobarOfertas(*j, E(kO), 20);
        EXPECT_EQ((q.m_nFlags & eo::kAceptada) != 0, c.aceptada) << id;
        EXPECT_EQ(q.m_nComprobaciones, 1);
        ++id;
    }
}

TEST_F(Ofertas, PlantillaCortaSoloAtiendeLaRenovacion)
{
    struct Caso {
        int quedan;
        bool valida;
    };
    uint32_t id = 1;
    for (const Caso& c : {Caso{16, false}, Caso{17, true}, Caso{30, true}}) {
        CJugador* j = Jugador(id, kO);
        AbrirHilo(kB, id);
        Terminos(j, kB, 2.0f);
        Terminos(j, kO, 0.5f, eo::kPendiente);  // the owner's own renewal, short of his wish
        COfertaClub& q = Club(j, kB, kClausula);
        ComprobarOfertas(*j, E(kO), c.quedan);
        const COfertaJugador* e = j->BuscarOfertaJugador(kB);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ((e->m_nEstado & eo::kPendiente) != 0, c.valida) << c.quedan;
        EXPECT_EQ(Contiene(Hilo(kB, id), 1169), !c.valida) << c.quedan;
        EXPECT_EQ((q.m_nFlags & eo::kPendiente) != 0, c.valida) << c.quedan;
        // The renewal is answered in every case.
        ASSERT_NE(j->BuscarOfertaJugador(kO), nullptr);
        EXPECT_TRUE(j->BuscarOfertaJugador(kO)->m_nEstado & eo::kPendiente);
        E(kB).CerrarNegociacion(id);
        ++id;
    }
}

TEST_F(Ofertas, EdadDeRetiradaInvalidaLaOferta)
{
    struct Caso {
        int edad;
        int demarcacion;
        bool envejecer;  // option 11 turns the age test off
        bool valida;
    };
    const Caso casos[] = {
        {33, 2, false, true}, {34, 2, false, false}, {35, 0, false, true},
        {36, 0, false, false}, {40, 2, true, true},
    };
    uint32_t id = 1;
    for (const Caso& c : casos) {
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_ENVEJECER, c.envejecer ? 1 : 0);
        CJugador* j = Jugador(id, kO, 70, c.edad, c.demarcacion);
        AbrirHilo(kB, id);
        Terminos(j, kB, 2.0f);
        ComprobarOfertas(*j, E(kO), 20);
        EXPECT_EQ((j->BuscarOfertaJugador(kB)->m_nEstado & eo::kPendiente) != 0, c.valida) << id;
        EXPECT_EQ(Contiene(Hilo(kB, id), 1168), !c.valida) << id;
        E(kB).CerrarNegociacion(id);  // a club keeps four threads at most
        ++id;
    }
}

TEST_F(Ofertas, ContrapropuestaAUnPostorHumano)
{
    // The terms are his present ones with another wage and length. More years
    // weigh more (up to 4), a higher wage weighs by its square.
    struct Caso {
        float factor;     // offered wage / present wage
        uint8_t anos;     // offered years
        uint32_t aviso;   // the counter-proposal
        uint32_t valor;   // its amount: the years, or the wage in millions
    };
    const Caso casos[] = {
        {0.98f, 3, 1454, 4},   // one year more is enough
        {0.95f, 4, 1453, 52},  // never more than 4 years: the wage goes up 10 %
        {0.95f, 3, 1453, 52},
        {0.9f, 3, 1452, 61},   // 37.5 % more wage
        {0.5f, 3, 6015, 0},    // nothing is enough: a club of his level
    };
    COficinaRegistro& o = Oficina(kB);
    uint32_t id = 1;
    for (const Caso& c : casos) {
        o.m_aAvisos.clear();
        CJugador* j = Jugador(id, kO);
        COfertaJugador& e = Terminos(j, kB, c.factor);
        e.m_nAnos = c.anos;
        ProximoAzar(0);
        ComprobarOfertas(*j, E(kO), 20);
        EXPECT_FALSE(j->BuscarOfertaJugador(kB)->m_nEstado & eo::kAceptada);
        bool hallado = false;
        for (const CNXAviso& a : o.m_aAvisos)
            if (a.m_nTipo == c.aviso) {
                hallado = true;
                EXPECT_EQ(a.m_nValor, c.valor) << id;
            }
        EXPECT_TRUE(hallado) << id;
        ++id;
    }
}

TEST_F(Ofertas, PeticionDeCesionEnElPaseSemanal)
{
    static std::vector<int> noticias;
    noticias.clear();
    EnlaceEquipo().m_pNoticia = [](uint32_t, int tipo, uint32_t, uint32_t, uint32_t, float, int32_t, int32_t) {
        noticias.push_back(tipo);
    };
    struct Caso {
        int edad;
        bool cedido;  // a computer club lends a fit young player who hardly plays
    };
    E(kO).m_nPartidos = 10;
    E(kO).m_nPaisLiga = 30;  // no loan fee: budgets stay as they are
    uint32_t id = 1;
    for (const Caso& c : {Caso{20, true}, Caso{25, false}}) {
        CJugador* j = Jugador(id, kO, 50, c.edad);  // weaker than his club: the request stands
        j->m_PeticionCesion.m_nEquipo = static_cast<uint16_t>(kB);
        j->m_PeticionCesion.m_nDuracion = 255;
        noticias.clear();
        ProcesarOfertas(E(kO), false);
        EXPECT_EQ(E(kB).EnPlantilla(id), c.cedido) << id;
        EXPECT_EQ(E(kO).EnPlantilla(id), !c.cedido) << id;
        EXPECT_FALSE(j->m_PeticionCesion.Existe()) << "answered either way";
        EXPECT_EQ(noticias.size(), c.cedido ? 1u : 0u);
        ++id;
    }
    ASSERT_EQ(E(kO).m_aCedidos.GetNum(), 1);
    // The loan runs for the season and ends with it.
    ProcesarOfertas(E(kO), false);
    EXPECT_TRUE(E(kB).EnPlantilla(1));
    ProcesarOfertas(E(kO), true);
    EXPECT_TRUE(E(kO).EnPlantilla(1));
    EXPECT_FALSE(E(kB).EnPlantilla(1));
    EXPECT_EQ(E(kO).m_aCedidos.GetNum(), 0);
}

// The weekly pass judges every offer against the staying count as the pass found the squad: a
// player lent earlier in the same walk does not bring a squad of 17 staying down to the 16 that
// stops the offers for a later player (1169).
TEST_F(Ofertas, ElPaseSemanalCuentaLosQueSeQuedanAlEmpezar)
{
    E(kO).m_nPartidos = 10;
    E(kO).m_nPaisLiga = 30;  // no loan fee
    CJugador* cedido = Jugador(1, kO, 50, 20);  // weaker than his club: the request stands
    cedido->m_PeticionCesion.m_nEquipo = static_cast<uint16_t>(kC);
    cedido->m_PeticionCesion.m_nDuracion = 255;
    CJugador* pretendido = Jugador(2, kO);
    for (uint32_t id = 3; id <= 17; ++id)
        Jugador(id, kO);
    ASSERT_EQ(GetNumQueSeQuedan(E(kO)), 17u);
    AbrirHilo(kB, 2);
    Terminos(pretendido, kB, 2.0f);
    Club(pretendido, kB, kClausula);
    ProcesarOfertas(E(kO), false);
    ASSERT_TRUE(E(kC).EnPlantilla(1)) << "lent in the walk";
    EXPECT_EQ(GetNumQueSeQuedan(E(kO)), 16u);
    const COfertaJugador* e = pretendido->BuscarOfertaJugador(kB);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->m_nEstado & eo::kPendiente);
    EXPECT_FALSE(Contiene(Hilo(kB, 2), 1169));
}

TEST_F(Ofertas, ElPaseSemanalLlevaACaboElTraspaso)
{
    // Through the installed operation, as the team's weekly step calls it.
    CJugador* j = Jugador(1, kO);
    for (uint32_t id = 2; id <= 20; ++id)
        Jugador(id, kO);
    const uint8_t aceptada = eo::kPendiente | eo::kRespondida | eo::kAceptada | eo::kConsentimiento;
    Terminos(j, kB, 2.0f, aceptada, 1);
    Club(j, kB, 300000000.0f, 0, eo::kPendiente | eo::kRespondida | eo::kAceptada, 1);
    const double vendedor = E(kO).m_dPresupuesto;
    const double comprador = E(kB).m_dPresupuesto;
    ASSERT_NE(EnlaceEquipo().m_pProcesarOfertas, nullptr);
    EnlaceEquipo().m_pProcesarOfertas(&E(kO), false);
    EXPECT_TRUE(E(kB).EnPlantilla(1));
    EXPECT_FALSE(E(kO).EnPlantilla(1));
    EXPECT_EQ(j->m_nEquipo, kB);
    EXPECT_EQ(j->m_Contrato.m_nEquipo, kB);
    EXPECT_EQ(j->m_pCesion, nullptr);
    EXPECT_DOUBLE_EQ(E(kO).m_dPresupuesto - vendedor, 300000000.0);
    EXPECT_DOUBLE_EQ(comprador - E(kB).m_dPresupuesto, 300000000.0);
    ASSERT_EQ(CContextoJuego::m_pUltimosFichajes->GetNum(), 1);
    EXPECT_EQ((*CContextoJuego::m_pUltimosFichajes)[0].m_nEquipoNuevo, kB);
    EXPECT_EQ((*CContextoJuego::m_pUltimosFichajes)[0].m_nEquipoAnterior, kO);
}

// The weekly pass attends to a player whatever stands before him in the squad: idle players (no
// offer, no agreed contract, no loan request) before, after or on both sides of him, for each kind
// of business the pass has (in the team's week of renewals every player is looked at).
TEST_F(Ofertas, ElPaseSemanalAtiendeACadaJugadorEsteDondeEste)
{
    struct Caso {
        const char* nombre;
        std::function<void(CJugador*)> preparar;
        std::function<bool(CJugador*)> hecho;
    };
    const uint8_t aceptada = eo::kPendiente | eo::kRespondida | eo::kAceptada | eo::kConsentimiento;
    const std::vector<Caso> casos = {
        {"a loan request granted",
         [](CJugador* j) {
             j->m_PeticionCesion.m_nEquipo = static_cast<uint16_t>(kB);
             j->m_PeticionCesion.m_nDuracion = 255;
         },
         [](CJugador* j) { return E(kB).EnPlantilla(j->m_nId); }},
        {"an accepted offer carried out",
         [&](CJugador* j) {
             Terminos(j, kB, 2.0f, aceptada, 1);
             Club(j, kB, 300000000.0f, 0, eo::kPendiente | eo::kRespondida | eo::kAceptada, 1);
         },
         [](CJugador* j) { return E(kB).EnPlantilla(j->m_nId) && j->m_Contrato.m_nEquipo == kB; }},
        {"an agreed move carried out",
         [](CJugador* j) {
             auto* firmado = new CContratoFirmado;
             firmado->IniciarDesdeContrato(&j->m_Contrato, nullptr);
             firmado->m_nEquipo = static_cast<uint16_t>(kC);
             j->SetCesion(firmado);
         },
         [](CJugador* j) { return E(kC).EnPlantilla(j->m_nId) && j->m_pCesion == nullptr; }},
        {"an offer for a player on loan checked for his owner",
         [](CJugador* j) {
             j->m_Contrato.m_nEquipo = static_cast<uint16_t>(kC);
             Terminos(j, kB, 2.0f);
         },
         [](CJugador* j) {
             const COfertaJugador* e = j->BuscarOfertaJugador(kB);
             return e && e->m_nEstado2 == 1;
         }},
        {"a renewal offered in the week of renewals",
         [](CJugador* j) {
             CContextoJuego::m_nSemana = 4;  // (100 + 4) a multiple of 8
             j->m_Contrato.m_nAnosRestantes = 1;
             j->m_nPartidos = 5;  // weaker than the squad, but plays half the club's matches
         },
         [](CJugador* j) { return j->BuscarOfertaJugador(kO) != nullptr; }},
    };
    constexpr int kTamano = 19;
    E(kO).m_nPartidos = 10;
    E(kO).m_nPaisLiga = 30;  // no loan fee
    uint32_t id = 1000;
    for (const Caso& c : casos)
        for (int sitio : {0, 1, kTamano / 2, kTamano - 1}) {
            SCOPED_TRACE(testing::Message() << c.nombre << ", place " << sitio);
            CContextoJuego::m_nSemana = 1;
            for (uint32_t otro : {kO, kB, kC})
                E(otro).m_aPlantilla.RemoveAll();
            CJugador* j = nullptr;
            for (int k = 0; k < kTamano; ++k) {
                // The one with business is weaker and younger than the rest: a loan request stands.
                CJugador* x = k == sitio ? Jugador(id, kO, 50, 20) : Jugador(id, kO);
                if (k == sitio)
                    j = x;
                ++id;
            }
            c.preparar(j);
            ProcesarOfertas(E(kO), false);
            EXPECT_TRUE(c.hecho(j));
            // The idle players stay as they were.
            int quedan = 0;
            for (const CJugador* x : E(kO).m_aPlantilla)
                if (x != j && x->m_aOfertasJugador.IsEmpty() && !x->m_pCesion)
                    ++quedan;
            EXPECT_EQ(quedan, kTamano - 1);
        }
}

// The weekly pass tests each squad player as the steps for the players before him left him. A loan
// granted early in the walk gives here, through the news it files, a later idle player a loan
// request or an agreed move that is due: the pass attends to him in the same walk, whether he stands
// right after the one lent, further on in the same 64 places or beyond them. And in a long squad the
// players with business on either side of the 64th and 128th places are all attended to.
TEST_F(Ofertas, ElPaseSemanalVeACadaJugadorComoLoDejanLosAnteriores)
{
    static CJugador* tardio;
    static bool mudanza;
    EnlaceEquipo().m_pNoticia = [](uint32_t, int, uint32_t, uint32_t, uint32_t, float, int32_t, int32_t) {
        if (!tardio)
            return;
        if (mudanza) {
            auto* firmado = new CContratoFirmado;
            firmado->IniciarDesdeContrato(&tardio->m_Contrato, nullptr);
            firmado->m_nEquipo = static_cast<uint16_t>(kC);
            tardio->SetCesion(firmado);
        } else {
            tardio->m_PeticionCesion.m_nEquipo = static_cast<uint16_t>(kB);
            tardio->m_PeticionCesion.m_nDuracion = 255;
        }
        tardio = nullptr;
    };
    struct Caso {
        int tamano;
        std::vector<int> peticiones;  // places of the players asked for on loan from the start
        int tardio;                   // place of the one given business by the first loan; -1 none
        bool mudanza;                 // an agreed move rather than a loan request
    };
    const Caso casos[] = {
        {19, {0}, 1, false},
        {19, {3}, 18, false},
        {19, {5}, 12, true},
        {70, {10}, 63, false},
        {70, {62}, 64, false},
        {70, {63}, 69, true},
        {70, {0}, 65, true},
        {130, {60}, 128, false},
        {130, {127}, 129, true},
        {130, {0, 63, 64, 65, 127, 128, 129}, -1, false},
        {64, {0, 62, 63}, -1, false},
    };
    E(kO).m_nPartidos = 10;
    E(kO).m_nPaisLiga = 30;  // no loan fee
    uint32_t id = 1000;
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.tamano << " players, first request at " << c.peticiones[0]
                                        << ", the later one at " << c.tardio);
        for (uint32_t otro : {kO, kB, kC})
            E(otro).m_aPlantilla.RemoveAll();
        E(kO).m_aCedidos.RemoveAll();
        std::vector<CJugador*> pedidos;
        CJugador* despues = nullptr;
        for (int k = 0; k < c.tamano; ++k) {
            const bool pedido = std::find(c.peticiones.begin(), c.peticiones.end(), k) != c.peticiones.end();
            // Those asked for, now or later, are weaker and younger than the rest: a request stands.
            CJugador* x = pedido || k == c.tardio ? Jugador(id, kO, 50, 20) : Jugador(id, kO);
            ++id;
            if (pedido) {
                x->m_PeticionCesion.m_nEquipo = static_cast<uint16_t>(kB);
                x->m_PeticionCesion.m_nDuracion = 255;
                pedidos.push_back(x);
            }
            if (k == c.tardio)
                despues = x;
        }
        tardio = despues;
        mudanza = c.mudanza;
        ProcesarOfertas(E(kO), false);
        EXPECT_EQ(tardio, nullptr) << "a loan filed its news";
        for (const CJugador* x : pedidos)
            EXPECT_TRUE(E(kB).EnPlantilla(x->m_nId)) << "lent: " << x->m_nId;
        if (despues) {
            if (c.mudanza)
                EXPECT_TRUE(E(kC).EnPlantilla(despues->m_nId) && !despues->m_pCesion) << "moved in the same walk";
            else
                EXPECT_TRUE(E(kB).EnPlantilla(despues->m_nId)) << "lent in the same walk";
        }
        const int atendidos = static_cast<int>(pedidos.size()) + (despues ? 1 : 0);
        EXPECT_EQ(E(kO).GetNumJugadores(), c.tamano - atendidos) << "the idle players stay";
    }
    tardio = nullptr;
}

// ---- The winning offer ----

TEST_F(Ofertas, TraspasoDesdeLaSegundaComprobacion)
{
    struct Caso {
        uint8_t previasJugador;  // checks of the player side before this week
        uint8_t previasClub;     // checks of the club side (255: no club side)
        bool acuerdo;
    };
    const Caso casos[] = {
        {0, 255, false},  // accepted at the first check: not yet
        {1, 255, true},   // second check: agreed
        {1, 0, false},    // the club side has had one check only
        {1, 1, true},     // both sides at their second check
        {4, 3, true},
    };
    uint32_t id = 1;
    for (const Caso& c : casos) {
        CJugador* j = Jugador(id, kO);
        const uint8_t aceptada = eo::kPendiente | eo::kRespondida | eo::kAceptada | eo::kConsentimiento;
        Terminos(j, kB, 2.0f, aceptada, c.previasJugador);
        if (c.previasClub != 255)
            Club(j, kB, kClausula, 0, eo::kPendiente | eo::kRespondida | eo::kAceptada, c.previasClub);
        const bool sale = ComprobarOfertas(*j, E(kO), 20);
        EXPECT_EQ(sale, c.acuerdo) << id;
        ASSERT_EQ(j->m_pCesion != nullptr, c.acuerdo) << id;
        if (c.acuerdo) {
            EXPECT_EQ(j->m_pCesion->m_nEquipo, kB);
            EXPECT_EQ(j->m_pCesion->m_bFlag1, 1) << "the move needed the club's consent: it goes ahead at once";
            EXPECT_FLOAT_EQ(j->m_pCesion->m_fTraspaso, c.previasClub != 255 ? kClausula : 0.0f);
            EXPECT_EQ(j->m_pCesion->m_nAnosRestantes, j->m_pCesion->m_nAnos);
            // The bidder has withdrawn its entries.
            EXPECT_EQ(j->BuscarOfertaJugador(kB), nullptr);
            EXPECT_EQ(j->BuscarOfertaClub(kB), nullptr);
        }
        ++id;
    }
}

TEST_F(Ofertas, ConValoracionesIgualesGanaLaPrimera)
{
    CJugador* j = Jugador(1, kO);
    const uint8_t aceptada = eo::kPendiente | eo::kRespondida | eo::kAceptada | eo::kConsentimiento;
    Terminos(j, kB, 2.0f, aceptada, 3);
    Terminos(j, kC, 2.0f, aceptada, 3);
    AbrirHilo(kC, 1);
    ASSERT_TRUE(ComprobarOfertas(*j, E(kO), 20));
    ASSERT_NE(j->m_pCesion, nullptr);
    EXPECT_EQ(j->m_pCesion->m_nEquipo, kB);
    // The other bidder hears that the player has gone elsewhere.
    EXPECT_TRUE(Contiene(Hilo(kC, 1), 1127));
    EXPECT_FALSE(j->BuscarOfertaJugador(kC)->m_nEstado & eo::kPendiente);

    // A better offer later in the list wins.
    CJugador* k = Jugador(2, kO);
    Terminos(k, kB, 2.0f, aceptada, 3);
    Terminos(k, kC, 3.0f, aceptada, 3);
    ASSERT_TRUE(ComprobarOfertas(*k, E(kO), 20));
    EXPECT_EQ(k->m_pCesion->m_nEquipo, kC);
}

TEST_F(Ofertas, JugadorDeCambioComprometidoBloqueaElTrato)
{
    CJugador* j = Jugador(1, kO);
    CJugador* cambio = Jugador(2, kB);
    auto* otro = new CContratoFirmado();
    otro->m_nEquipo = static_cast<uint16_t>(kC);
    cambio->SetCesion(otro);
    AbrirHilo(kB, 1);
    const uint8_t aceptada = eo::kPendiente | eo::kRespondida | eo::kAceptada | eo::kConsentimiento;
    Terminos(j, kB, 2.0f, aceptada, 3);
    COfertaClub& q = Club(j, kB, 100000000.0f, 2, eo::kPendiente | eo::kRespondida | eo::kAceptada, 3);
    EXPECT_FALSE(ComprobarOfertas(*j, E(kO), 20));
    EXPECT_EQ(j->m_pCesion, nullptr);
    EXPECT_TRUE(Contiene(Hilo(kB, 1), 1178));
    EXPECT_FALSE(q.m_nFlags & eo::kPendiente);
    EXPECT_FALSE(q.m_nFlags & eo::kAceptada);
    EXPECT_TRUE(E(kB).EnPlantilla(2));
    EXPECT_FALSE(E(kO).EnPlantilla(2));
}

// An exchange player whom the bidder has out on loan goes to the holding club all the same: his
// loan ends, the club he played for hears that he leaves and for whom, and keeps nothing of him.
TEST_F(Ofertas, UnJugadorDeCambioCedidoTerminaSuCesion)
{
    COficinaRegistro& prestatario = Oficina(kC);
    CJugador* j = Jugador(1, kO);
    CJugador* cambio = Jugador(2, kC);
    cambio->m_Contrato.m_nEquipo = static_cast<uint16_t>(kB);
    cambio->m_nDuracionCesion = 255;
    E(kB).m_aCedidos.Anadir(2);
    AbrirHilo(kB, 1);
    const uint8_t aceptada = eo::kPendiente | eo::kRespondida | eo::kAceptada | eo::kConsentimiento;
    Terminos(j, kB, 2.0f, aceptada, 3);
    Club(j, kB, 100000000.0f, 2, eo::kPendiente | eo::kRespondida | eo::kAceptada, 3);
    ASSERT_TRUE(ComprobarOfertas(*j, E(kO), 20));
    EXPECT_TRUE(E(kO).EnPlantilla(2));
    EXPECT_EQ(cambio->m_Contrato.m_nEquipo, kO);
    EXPECT_FALSE(E(kC).EnPlantilla(2));
    EXPECT_FALSE(E(kB).EnPlantilla(2));
    EXPECT_FALSE(EstaCedido(E(kB), 2));
    EXPECT_EQ(cambio->m_nDuracionCesion, 0);
    ASSERT_EQ(prestatario.Cuenta(1503), 1);
    for (const CNXAviso& a : prestatario.m_aAvisos)
        if (a.m_nTipo == 1503) {
            EXPECT_EQ(a.m_nJugador, 2u);
            EXPECT_EQ(a.m_nEquipo, kO);
        }
}

TEST_F(Ofertas, ElClubValoraLosJugadoresDeCambio)
{
    // An exchange player who no longer belongs to the bidder, or who is
    // committed elsewhere, voids the club side with a notice to his club.
    struct Caso {
        uint32_t duenio;       // the exchange player's contract team
        bool comprometido;     // he has an agreed contract
        uint32_t aviso;
    };
    const Caso casos[] = {{kC, false, 1179}, {kB, true, 1132}};
    uint32_t id = 1;
    for (const Caso& c : casos) {
        CJugador* j = Jugador(id, kO);
        CJugador* x = Jugador(id + 50, c.duenio);
        if (c.comprometido) {
            auto* f = new CContratoFirmado();
            f->m_nEquipo = static_cast<uint16_t>(kO);
            x->SetCesion(f);
        }
        AbrirHilo(c.duenio, id);
        COfertaClub q;
        q.m_nEquipo = kB;
        q.m_fImporte = 5000000.0f;
        q.m_nJugador1 = x->m_nId;
        EXPECT_FLOAT_EQ(ValorarOferta(E(kO), *j, q), 5000000.0f);
        EXPECT_FALSE(q.m_nFlags & eo::kPendiente);
        EXPECT_TRUE(Contiene(Hilo(c.duenio, id), c.aviso)) << id;
        ++id;
    }
    // Without exchange players the value is the fee.
    COfertaClub q;
    q.m_nEquipo = kB;
    q.m_fImporte = 7000000.0f;
    EXPECT_FLOAT_EQ(ValorarOferta(E(kO), *Jugador(99, kO), q), 7000000.0f);
    EXPECT_TRUE(q.m_nFlags & eo::kPendiente);
}

// ---- End of a contract ----

// A contract that has run out leaves the player free: the club that signs him pays nobody, whatever
// fee or exchange player its offer to his old club once held; only a transfer under contract books
// the fee, from the buyer to the holding club.
TEST_F(Ofertas, UnContratoAcabadoNoArrastraElTraspasoDeUnaOfertaAnterior)
{
    struct Caso {
        const char* nombre;
        uint8_t anosRestantes;  // 0: the contract has run out
        bool terminos;          // the bidder's terms for the player
        uint32_t cambio;        // an exchange player in the offer to the club, 0 none
        uint32_t destino;
        float traspaso;         // what the move books
    };
    constexpr float kImporte = 300000000.0f;
    const Caso casos[] = {
        {"run out, a bidder's earlier fee", 0, true, 0, kB, 0.0f},
        {"run out, a bidder's earlier fee and exchange player", 0, true, 60, kB, 0.0f},
        {"run out, no terms: to the free agents", 0, false, 0, kLibres, 0.0f},
        {"under contract, the fee agreed", 2, true, 0, kB, kImporte},
    };
    uint32_t id = 1;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CJugador* j = Jugador(id, kO);
        if (c.cambio != 0)
            Jugador(c.cambio + id, kB);
        j->m_Contrato.m_nAnosRestantes = c.anosRestantes;
        if (c.terminos)
            Terminos(j, kB, 3.0f);
        Club(j, kB, kImporte, c.cambio != 0 ? c.cambio + id : 0);
        if (c.anosRestantes == 0) {
            EXPECT_TRUE(FinContrato(*j, E(kO), 20));
        } else {
            auto* f = new CContratoFirmado();
            f->IniciarDesdeOferta(j->BuscarOfertaJugador(kB), j->BuscarOfertaClub(kB));
            j->SetCesion(f);
        }
        ASSERT_NE(j->m_pCesion, nullptr);
        EXPECT_EQ(j->m_pCesion->m_nEquipo, c.destino);
        EXPECT_FLOAT_EQ(j->m_pCesion->m_fTraspaso, c.traspaso);
        EXPECT_EQ(j->m_pCesion->m_nJugador1, 0u);
        const double vendedor = E(kO).m_dPresupuesto;
        const double comprador = E(c.destino).m_dPresupuesto;
        Fichar(E(c.destino), j);
        EXPECT_TRUE(E(c.destino).EnPlantilla(j->m_nId));
        EXPECT_FALSE(E(kO).EnPlantilla(j->m_nId));
        EXPECT_DOUBLE_EQ(E(kO).m_dPresupuesto - vendedor, c.traspaso);
        EXPECT_DOUBLE_EQ(comprador - E(c.destino).m_dPresupuesto, c.traspaso);
        id += 100;
    }
}

TEST_F(Ofertas, FinDeContratoSinOfertasVaALaBolsaDeLibres)
{
    CJugador* j = Jugador(1, kO);
    j->m_Contrato.m_nAnosRestantes = 0;
    EXPECT_TRUE(FinContrato(*j, E(kO), 20));
    ASSERT_NE(j->m_pCesion, nullptr);
    EXPECT_EQ(j->m_pCesion->m_nEquipo, kLibres);
    EXPECT_EQ(j->m_pCesion->m_nAnos, 255);
    EXPECT_EQ(j->m_pCesion->m_nAnosRestantes, 255);
    EXPECT_FLOAT_EQ(j->m_pCesion->m_fClausula, 0.0f);
    EXPECT_EQ(j->m_pCesion->m_bFlag1, 1);

    // With a short squad only the owner's renewal can be chosen.
    CJugador* k = Jugador(2, kO);
    k->m_Contrato.m_nAnosRestantes = 0;
    Terminos(k, kB, 5.0f);
    Terminos(k, kO, 1.0f, eo::kPendiente);
    EXPECT_FALSE(FinContrato(*k, E(kO), 16));
    ASSERT_NE(k->m_pCesion, nullptr);
    EXPECT_EQ(k->m_pCesion->m_nEquipo, kO);
    EXPECT_TRUE(k->m_aOfertasJugador.IsEmpty());
    EXPECT_TRUE(k->m_aOfertasClub.IsEmpty());
}

TEST_F(Ofertas, EleccionAlFinalDelContrato)
{
    // The computer club's renewal is chosen first; a bidder beats it only with
    // terms worth at least as much and a release clause the player accepts.
    struct Caso {
        int quedan;
        float postor;     // the bidder's wage / present wage
        float clausula;   // the bidder's release clause (0: none)
        uint32_t elegido;
    };
    const Caso casos[] = {
        {20, 3.0f, 0.0f, kB},
        {20, 0.5f, 0.0f, kO},
        {20, 3.0f, 1.0e12f, kO},  // a clause above what he accepts
        {16, 3.0f, 0.0f, kO},     // a short squad keeps him
    };
    uint32_t id = 1;
    for (const Caso& c : casos) {
        CJugador* j = Jugador(id, kO);
        j->m_Contrato.m_nAnosRestantes = 0;
        Terminos(j, kO, 1.0f, eo::kPendiente);
        COfertaJugador& e = Terminos(j, kB, c.postor);
        if (c.clausula > 0.0f) {
            e.m_nClausulas |= CContrato::kClausulaFijada;
            e.m_fClausula = c.clausula;
        }
        const COfertaJugador* elegida = ElegirOferta(*j, E(kO), c.quedan);
        ASSERT_NE(elegida, nullptr) << id;
        EXPECT_EQ(elegida->m_nEquipo, c.elegido) << id;
        EXPECT_TRUE(elegida->m_nEstado & eo::kAceptada);
        // The loser is no longer pending.
        const COfertaJugador* otra = j->BuscarOfertaJugador(c.elegido == kO ? kB : kO);
        EXPECT_FALSE(otra->m_nEstado & eo::kPendiente) << id;
        ++id;
    }
}

TEST_F(Ofertas, RetiradaYRegeneracion)
{
    struct Caso {
        int edad;
        int demarcacion;
        bool envejecer;
        bool retira;
    };
    const Caso casos[] = {
        {32, 2, false, false}, {33, 2, false, true},  // outfield players retire at 33
        {34, 0, false, false}, {35, 0, false, true},  // goalkeepers at 35
        {38, 2, true, false},                         // option 11: nobody retires
    };
    // Ids far apart, so that the new ids the table hands out never meet them.
    uint32_t id = 100;
    for (const Caso& c : casos) {
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_ENVEJECER, c.envejecer ? 1 : 0);
        CJugador* j = Jugador(id, kO, 70, c.edad, c.demarcacion);
        j->m_Contrato.m_nAnosRestantes = 1;  // runs out at this season change
        j->m_nVelocidad = 40;                 // lost since he was loaded
        const CNXDate nacimiento = j->m_FechaNacimiento;
        const bool sigue = CambioTemporadaContrato(*j, false, 20, 60, false, false, false);
        if (c.retira) {
            EXPECT_FALSE(sigue) << id;
            EXPECT_NE(j->m_nId, id) << "a regenerated player gets a new id";
            EXPECT_EQ(JugadorPorId(j->m_nId), j);
            EXPECT_EQ(JugadorPorId(id), nullptr);
            // Born on 1 January 17 to 20 years before the current year (2000).
            EXPECT_GE(j->GetEdad(), 17);
            EXPECT_LE(j->GetEdad(), 20);
            EXPECT_EQ(j->GetEdad(), 2000 - j->m_FechaNacimiento.m_nAno);
            EXPECT_EQ(j->m_FechaNacimiento.m_nMes, 1);
            EXPECT_EQ(j->m_FechaNacimiento.m_nDia, 1);
            EXPECT_EQ(j->m_nNacionalidad, 22);
            EXPECT_EQ(j->m_nVelocidad, 70) << "skills back to their base";
            // A computer club keeps him on a new contract.
            ASSERT_NE(j->m_pCesion, nullptr);
            EXPECT_EQ(j->m_pCesion->m_nEquipo, kO);
        } else {
            EXPECT_EQ(j->m_nId, id) << id;
            EXPECT_EQ(j->m_FechaNacimiento, nacimiento);
        }
        id += 100;
    }
}

// A regenerated player is born 17 to 20 years before the current year, each
// of the four years drawn, on his own birthday: 16 on the day when his
// birthday is still to come that year. A 29 February birthday falls on the
// 28th in a year without one. Whatever his age before, the new one is young.
TEST_F(Ofertas, UnRegeneradoVuelveConDiecisieteAVeinteAnos)
{
    struct Caso {
        CNXDate hoy;
        CNXDate nacimiento;  // before the regeneration
        int faltaCumple;     // 1 when his birthday is still to come on `hoy`, -1 when that hangs on the year drawn
    };
    const Caso casos[] = {
        {CNXDate(3, 7, 2000), CNXDate(1, 1, 1967), 0},
        {CNXDate(3, 7, 2000), CNXDate(31, 12, 1961), 1},
        {CNXDate(3, 7, 2000), CNXDate(3, 7, 1965), 0},
        {CNXDate(3, 7, 2000), CNXDate(4, 7, 1940), 1},
        {CNXDate(1, 7, 2009), CNXDate(29, 2, 1976), 0},
        {CNXDate(28, 2, 2001), CNXDate(29, 2, 1968), -1},  // the 28th in 1981-1983, still the 29th in 1984
    };
    // Ids above the low ones the table hands out to the regenerated.
    uint32_t id = 30000;
    for (const Caso& c : casos) {
        *CContextoJuego::m_pFechaActual = c.hoy;
        const int ano = c.hoy.GetYear();
        std::set<int> anos;
        for (int vez = 0; vez < 100; ++vez, ++id) {
            SCOPED_TRACE(id);
            CJugador* j = Jugador(id, kO, 70, 40);
            j->m_FechaNacimiento = c.nacimiento;
            Regenerar(*j);
            const CNXDate& n = j->m_FechaNacimiento;
            ASSERT_GE(ano - n.m_nAno, 17);
            ASSERT_LE(ano - n.m_nAno, 20);
            anos.insert(ano - n.m_nAno);
            const int falta = c.faltaCumple >= 0 ? c.faltaCumple : n.m_nDia == 29;
            EXPECT_EQ(j->GetEdad(), ano - n.m_nAno - falta);
            EXPECT_EQ(n.m_nMes, c.nacimiento.m_nMes);
            const bool sin29 = c.nacimiento.m_nMes == 2 && c.nacimiento.m_nDia == 29 && !CNXDate::EsBisiesto(n.m_nAno);
            EXPECT_EQ(n.m_nDia, sin29 ? 28 : c.nacimiento.m_nDia);
        }
        EXPECT_EQ(anos, (std::set<int>{17, 18, 19, 20})) << "every year drawn";
    }
    // With ages held (option 11) an age is 2000 minus the birth year.
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_ENVEJECER, 1);
    *CContextoJuego::m_pFechaActual = CNXDate(3, 7, 2005);
    CJugador* j = Jugador(id, kO, 70, 40);
    Regenerar(*j);
    EXPECT_GE(j->GetEdad(), 17);
    EXPECT_LE(j->GetEdad(), 20);
}

// Season after season a club's players retire and come back regenerated
// through the club's season change. An id handed out in the game goes back to
// the free ids when its player is regenerated; an id from the player archive
// stays taken. Over a hundred seasons the taken ids stay as many as the living
// players and the archive ids, and no two living players ever share an id.
TEST_F(Ofertas, RegeneracionesDeMuchasTemporadasNoAgotanLosIds)
{
    CListaJugadores& tabla = *CContextoJuego::m_pListaJugadores;
    auto tomados = [&] {
        int n = 0;
        for (uint32_t id = 1; id < CListaJugadores::kNumIds; ++id)
            n += tabla.m_aPresencia[id];
        return n;
    };
    // Two players of the archive (ids 10 and 11), two made in the game, and
    // three who never retire.
    std::vector<CJugador*> retiran;
    for (uint32_t id : {10u, 11u, 40u, 41u}) {
        CJugador* j = Jugador(id, kO, 70, 34);
        j->m_nIdArchivo = static_cast<uint16_t>(id <= 11 ? id : 0);
        retiran.push_back(j);
    }
    std::vector<CJugador*> todos = retiran;
    for (uint32_t id : {1u, 2u, 3u})
        todos.push_back(Jugador(id, kO, 70, 20));
    ASSERT_EQ(tomados(), 7);
    for (int temporada = 1; temporada <= 100; ++temporada) {
        SCOPED_TRACE(temporada);
        const CNXDate inicio(1, 7, 2000 + temporada);
        *CContextoJuego::m_pFechaActual = inicio;
        for (CJugador* j : todos)
            j->m_Contrato.m_nAnosRestantes = 3;
        for (CJugador* j : retiran) {
            // Old enough to retire, his contract running out now.
            j->m_FechaNacimiento = CNXDate(1, 1, inicio.GetYear() - 34);
            j->m_Contrato.m_nAnosRestantes = 1;
            j->BorrarCesion();
        }
        E(kO).NuevaTemporada();
        for (CJugador* j : retiran) {
            ASSERT_LT(j->GetEdad(), 30) << "regenerated";
            EXPECT_EQ(tabla.GetJugador(j->m_nId), j);
            // The archive's id is never his again, nor anybody's.
            EXPECT_NE(j->m_nId, 10u);
            EXPECT_NE(j->m_nId, 11u);
        }
        // Every living player under his own id, none sharing one; the archive
        // ids stay taken, and nothing else is.
        std::vector<uint32_t> ids;
        for (CJugador* j : todos) {
            EXPECT_EQ(tabla.GetJugador(j->m_nId), j);
            ids.push_back(j->m_nId);
        }
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
        EXPECT_EQ(tabla.m_aPresencia[10], 1);
        EXPECT_EQ(tabla.m_aPresencia[11], 1);
        EXPECT_EQ(tabla.GetJugador(10), nullptr);
        EXPECT_EQ(tabla.GetJugador(11), nullptr);
        ASSERT_EQ(tomados(), static_cast<int>(todos.size()) + 2);
    }
}

TEST_F(Ofertas, UnClubHumanoDejaLibreAlQueSeRetira)
{
    COficinaRegistro& o = Oficina(kO);
    CJugador* j = Jugador(1, kO, 70, 34);
    j->m_Contrato.m_nAnosRestantes = 1;
    EXPECT_FALSE(CambioTemporadaContrato(*j, true, 20, 60, false, false, false));
    EXPECT_EQ(o.Cuenta(1005), 1);
    ASSERT_NE(j->m_pCesion, nullptr);
    EXPECT_EQ(j->m_pCesion->m_nEquipo, kLibres);
}

TEST_F(Ofertas, ClausulasQueLiberanAlJugadorDeUnClubHumano)
{
    struct Caso {
        uint8_t clausula;
        bool descenso, ascenso, continental;
        uint32_t aviso;  // 0: the contract goes on
    };
    const Caso casos[] = {
        {CContrato::kLibreDescenso, true, false, false, 1035},
        {CContrato::kLibreDescenso, false, false, false, 0},
        {CContrato::kLibreSinTitulo, false, false, false, 1504},
        {CContrato::kLibreSinTitulo, false, true, false, 0},
        {CContrato::kLibreSinEuropa, false, false, false, 1505},
        {CContrato::kLibreSinEuropa, false, false, true, 0},
    };
    COficinaRegistro& o = Oficina(kO);
    uint32_t id = 1;
    for (const Caso& c : casos) {
        o.m_aAvisos.clear();
        CJugador* j = Jugador(id, kO);
        j->m_Contrato.m_nFlags = c.clausula;
        CambioTemporadaContrato(*j, true, 20, 60, c.descenso, c.ascenso, c.continental);
        if (c.aviso) {
            EXPECT_EQ(o.Cuenta(c.aviso), 1) << id;
            EXPECT_EQ(j->m_Contrato.m_nAnos, 0) << id;
        } else {
            EXPECT_EQ(j->m_Contrato.m_nAnosRestantes, 2) << "the contract only ages";
        }
        ++id;
    }
}

// The season change of the whole list ages every contract once, wherever the player ends it: a
// move carried out at the change brings a whole new contract, a loan that ends brings the player
// home with his contract a season shorter, whichever of the two clubs comes first in the list.
TEST_F(Ofertas, ElCambioDeTemporadaCuentaUnaTemporadaACadaContrato)
{
    struct Caso {
        const char* que;
        uint32_t desde;   // the club whose squad he is in before the change
        uint32_t duenio;  // the club his contract is with
        uint32_t hacia;   // agreed contract's club (0: none)
        uint32_t acaba;   // the club whose squad he is in after it
        int anos;         // years left after it
    };
    const Caso casos[] = {
        {"stays at the first club", kO, kO, 0, kO, 2},
        {"stays at a later club", kB, kB, 0, kB, 2},
        {"moves on to a later club", kO, kO, kB, kB, 3},
        {"moves back to an earlier club", kB, kB, kO, kO, 3},
        {"comes home from a loan at a later club", kB, kO, 0, kO, 2},
        {"comes home from a loan at an earlier club", kO, kB, 0, kB, 2},
    };
    *CContextoJuego::m_pFechaActual = CNXDate(3, 7, 2001);
    // Squads well above the size that lets a contract run out unrenewed.
    uint32_t id = 1;
    for (uint32_t club : {kO, kB})
        for (int k = 0; k < 18; ++k)
            Jugador(id++, club);
    std::vector<CJugador*> jugadores;
    for (const Caso& c : casos) {
        CJugador* j = Jugador(id++, c.desde);
        j->m_Contrato.m_nEquipo = static_cast<uint16_t>(c.duenio);
        if (c.duenio != c.desde)
            E(c.duenio).m_aCedidos.Anadir(j->m_nId);
        if (c.hacia) {
            auto* firmado = new CContratoFirmado;
            firmado->IniciarDesdeContrato(&j->m_Contrato, nullptr);
            firmado->m_nEquipo = static_cast<uint16_t>(c.hacia);
            firmado->m_nAnos = firmado->m_nAnosRestantes = 3;
            j->SetCesion(firmado);
        }
        jugadores.push_back(j);
    }
    CContextoJuego::m_pListaEquipos->NuevaTemporada();
    for (size_t i = 0; i < jugadores.size(); ++i) {
        const Caso& c = casos[i];
        SCOPED_TRACE(c.que);
        const CJugador* j = jugadores[i];
        EXPECT_TRUE(E(c.acaba).EnPlantilla(j->m_nId));
        EXPECT_EQ(j->m_nEquipo, c.acaba);
        EXPECT_EQ(j->m_Contrato.m_nEquipo, c.acaba);
        EXPECT_EQ(j->m_Contrato.m_nAnosRestantes, c.anos);
    }
}

// ---- Renewals of a computer club and loan limits ----

TEST_F(Ofertas, RenovacionAlAcabarElContrato)
{
    struct Caso {
        bool humano;
        bool renovacionesLibres;  // option 18
        int quedan;
        int media;        // the squad's average is 70
        int demarcacion;
        int forma;        // value Y
        int extra;        // extra appearance count
        float sueldoM;    // yearly wage, millions
        bool sigue;       // renewed with his club, else off to the free agents
    };
    const Caso casos[] = {
        {false, false, 20, 60, 2, 40, 3, 80, false},  // every reason to let him go
        {false, false, 19, 60, 2, 40, 3, 80, true},   // the squad is not that full
        {false, false, 20, 70, 2, 40, 3, 80, true},   // not below the squad's average
        {false, false, 20, 60, 0, 40, 3, 80, true},   // goalkeepers are kept
        {false, false, 20, 60, 2, 50, 3, 80, true},   // value Y not below 50
        {false, false, 26, 60, 2, 50, 3, 80, false},  // a squad above 25 lets him go anyway
        {false, false, 20, 60, 2, 40, 6, 80, true},   // he has played enough
        {false, false, 20, 60, 2, 40, 5, 75, false},  // both limits reached exactly
        {false, false, 20, 60, 2, 40, 3, 74, true},   // a modest wage is renewed
        {true, false, 16, 60, 2, 40, 3, 80, false},   // a human club over 15 makes no offer
        {true, false, 15, 60, 2, 40, 3, 80, true},    // and renews with 15
        {true, true, 20, 60, 2, 40, 3, 80, true},     // option 18: renewals go ahead
    };
    uint32_t id = 1;
    for (const Caso& c : casos) {
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_RENOVACIONES, c.renovacionesLibres ? 1 : 0);
        if (c.humano) {
            Oficina(kO);
        } else {
            delete E(kO).m_pOficina;
            E(kO).m_pOficina = nullptr;
        }
        CJugador* j = Jugador(id, kO, c.media, 25, c.demarcacion);
        j->m_Contrato.m_nAnosRestantes = 1;  // runs out at this season change
        j->m_Contrato.m_fSueldo = c.sueldoM * 1000000.0f;
        j->m_nForma = static_cast<uint8_t>(c.forma);
        j->m_nSemanasLesionado = static_cast<uint8_t>(c.extra);
        const bool sigue = CambioTemporadaContrato(*j, c.humano, c.quedan, 70, false, false, false);
        EXPECT_EQ(sigue, c.sigue) << id;
        ASSERT_NE(j->m_pCesion, nullptr) << id;
        EXPECT_EQ(j->m_pCesion->m_nEquipo, c.sigue ? kO : kLibres) << id;
        EXPECT_TRUE(j->m_aOfertasJugador.IsEmpty()) << "the offers end with the contract";
        ++id;
    }
}

TEST_F(Ofertas, OfertaDeRenovacionSemanalDeUnClubDelOrdenador)
{
    struct Caso {
        int semana;      // (club id + week) a multiple of 8: the renewal week
        int anos;        // years left
        int media;       // a teammate rated 80 sets the squad's average
        int partidos;    // of the club's 10
        bool humano;
        bool ofrece;
    };
    const Caso casos[] = {
        {4, 1, 80, 0, false, true},   // as good as the squad's average
        {4, 1, 60, 5, false, true},   // weaker, but plays half the matches
        {4, 1, 60, 4, false, false},  // weaker and plays less
        {5, 1, 80, 0, false, false},  // not the renewal week
        {4, 2, 80, 0, false, false},  // not the last year
        {4, 1, 80, 0, true, false},   // a human club renews through the screens
    };
    E(kO).m_nPartidos = 10;
    uint32_t id = 1;
    for (const Caso& c : casos) {
        CContextoJuego::m_nSemana = static_cast<uint32_t>(c.semana);
        if (c.humano) {
            Oficina(kO);
        } else {
            delete E(kO).m_pOficina;
            E(kO).m_pOficina = nullptr;
        }
        E(kO).m_aPlantilla.RemoveAll();
        Jugador(id + 500, kO, 80);
        CJugador* j = Jugador(id, kO, c.media);
        j->m_Contrato.m_nAnosRestantes = static_cast<uint8_t>(c.anos);
        j->m_nPartidos = static_cast<uint16_t>(c.partidos);
        ProcesarOfertas(E(kO), false);
        const COfertaJugador* e = j->BuscarOfertaJugador(kO);
        ASSERT_EQ(e != nullptr, c.ofrece) << id;
        if (e) {
            EXPECT_EQ(e->m_nEstado & eo::kConsentimiento, 0) << "his own club needs nobody's consent";
            EXPECT_NE(e->m_nEstado & eo::kPendiente, 0);
            EXPECT_GT(e->m_fSueldo, 0.0f);
        }
        ++id;
    }
}

TEST_F(Ofertas, LimitesDeLasCesionesAUnClubHumano)
{
    struct Caso {
        int cedidosEnB;  // players the human requester already holds on loan
        int media;       // a strong player of a club that has played little: the request falls
        uint32_t aviso;  // notice to the requester
        bool cedido;
    };
    const Caso casos[] = {
        {3, 50, 1037, true},
        {4, 50, 1024, false},
        {0, 90, 1023, false},
    };
    E(kO).m_nPaisLiga = 30;  // no loan fee
    uint32_t id = 1;
    for (const Caso& c : casos) {
        COficinaRegistro& ob = Oficina(kB);
        E(kB).m_aPlantilla.RemoveAll();
        for (int i = 0; i < c.cedidosEnB; ++i) {
            CJugador* prestado = Jugador(id + 100 + static_cast<uint32_t>(i), kB);
            prestado->m_Contrato.m_nEquipo = static_cast<uint16_t>(kC);
        }
        E(kO).m_nPartidos = c.media >= 90 ? 5 : 10;
        CJugador* j = Jugador(id, kO, c.media, 20);
        j->m_PeticionCesion.m_nEquipo = static_cast<uint16_t>(kB);
        j->m_PeticionCesion.m_nDuracion = 255;
        ProcesarOfertas(E(kO), false);
        EXPECT_EQ(ob.Cuenta(c.aviso), 1) << id;
        EXPECT_EQ(E(kB).EnPlantilla(id), c.cedido) << id;
        EXPECT_EQ(E(kO).EnPlantilla(id), !c.cedido) << id;
        EXPECT_FALSE(j->m_PeticionCesion.Existe()) << id;
        id += 10;
    }
}

// A loan that runs out, by its weeks or with the season, is told to both managers, each notice
// naming the player and the other club; a loan with weeks still to run is told nothing.
TEST_F(Ofertas, ElFinDeUnaCesionSeAvisaALosDosClubes)
{
    struct Caso {
        const char* que;
        uint8_t semanas;  // weeks of the loan left before the pass
        bool finTemporada;
        bool termina;
    };
    const Caso casos[] = {
        {"its last week", 1, false, true},
        {"weeks still to run", 3, false, false},
        {"to the season's end, midseason", 255, false, false},
        {"to the season's end, at the change", 255, true, true},
        {"weeks cut short by the change", 6, true, true},
    };
    uint32_t id = 1;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        COficinaRegistro& dueno = Oficina(kO);
        COficinaRegistro& receptor = Oficina(kB);
        Jugador(id + 100, kO);  // a squad with nobody in it has no pass
        CJugador* j = Jugador(id, kB);
        j->m_Contrato.m_nEquipo = static_cast<uint16_t>(kO);
        j->m_nDuracionCesion = c.semanas;
        j->m_nEquipoProximo = static_cast<uint16_t>(kB);  // the note his loan request left
        j->m_nTemporadaProxima = c.semanas;
        E(kO).m_aCedidos.Anadir(id);
        ProcesarOfertas(E(kO), c.finTemporada);
        EXPECT_EQ(E(kO).EnPlantilla(id), c.termina);
        EXPECT_EQ(E(kB).EnPlantilla(id), !c.termina);
        // An ended loan leaves no note that he joins the club he played for.
        EXPECT_EQ(j->m_nEquipoProximo, c.termina ? 0u : kB);
        for (auto [oficina, tipo, otro] : {std::tuple{&receptor, 1488u, kO}, std::tuple{&dueno, 1494u, kB}}) {
            ASSERT_EQ(oficina->Cuenta(tipo), c.termina ? 1 : 0) << tipo;
            for (const CNXAviso& a : oficina->m_aAvisos) {
                if (a.m_nTipo != tipo)
                    continue;
                EXPECT_EQ(a.m_nJugador, id) << tipo;
                EXPECT_EQ(a.m_nEquipo, otro) << tipo;
            }
        }
        E(kO).m_aPlantilla.RemoveAll();
        E(kB).m_aPlantilla.RemoveAll();
        E(kO).m_aCedidos.RemoveAll();
        ++id;
    }
}

// With the affiliate option, an affiliate without an office of its own files its notices with its
// parent's. A loan to the club's own affiliate that runs out is then one manager's affair: his
// office hears once that the player comes home, naming the affiliate, and not also the affiliate's
// side of it. A loan to another club's affiliate still tells both managers.
TEST_F(Ofertas, ElFinDeUnaCesionAlFilialPropioSeAvisaUnaVez)
{
    struct Caso {
        const char* que;
        uint32_t matriz;    // the parent of the borrowing affiliate
        bool opcion;        // the affiliate option
        int avisosDueno;    // notices of the loan's end in the owner's office
        int avisosOtro;     // and in the other club's (kC)
    };
    const Caso casos[] = {
        {"the club's own affiliate", kO, true, 1, 0},
        {"the club's own affiliate, the option off (the affiliate's notice is dropped)", kO, false, 1, 0},
        {"another club's affiliate", kC, true, 1, 1},
    };
    uint32_t id = 1;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_FILIAL, c.opcion ? 1 : 0);
        COficinaRegistro& dueno = Oficina(kO);
        COficinaRegistro& otro = Oficina(kC);
        delete E(kB).m_pOficina;
        E(kB).m_pOficina = nullptr;
        E(kB).m_bEsFilial = 1;
        E(kB).m_nMatriz = static_cast<uint16_t>(c.matriz);
        E(c.matriz).m_nFilial = static_cast<uint16_t>(kB);
        Jugador(id + 100, kO);  // a squad with nobody in it has no pass
        CJugador* j = Jugador(id, kB);
        j->m_Contrato.m_nEquipo = static_cast<uint16_t>(kO);
        j->m_nDuracionCesion = 1;
        E(kO).m_aCedidos.Anadir(id);
        ProcesarOfertas(E(kO), false);
        EXPECT_TRUE(E(kO).EnPlantilla(id));
        EXPECT_FALSE(E(kB).EnPlantilla(id));
        EXPECT_EQ(dueno.Cuenta(1488) + dueno.Cuenta(1494), c.avisosDueno);
        EXPECT_EQ(dueno.Cuenta(1494), 1);
        for (const CNXAviso& a : dueno.m_aAvisos)
            if (a.m_nTipo == 1494) {
                EXPECT_EQ(a.m_nJugador, id);
                EXPECT_EQ(a.m_nEquipo, kB);
            }
        EXPECT_EQ(otro.Cuenta(1488), c.avisosOtro);
        EXPECT_EQ(otro.Cuenta(1494), 0);
        E(kO).m_aPlantilla.RemoveAll();
        E(kB).m_aPlantilla.RemoveAll();
        E(kO).m_aCedidos.RemoveAll();
        E(kO).m_nFilial = E(kC).m_nFilial = 0;
        ++id;
    }
}

// A club sells one of its players out on loan: the loan ends as the move is carried out. The club
// he played for is told that he leaves and for whom, unless it buys him itself or its notices go to
// the seller's or the buyer's manager (its own affiliate's, with the affiliate option), who hears of
// the transfer. Whoever buys him, nothing of him stays with the club he played for: its squad, its
// line-up's slots and its set-piece takers no longer hold him, he is nobody's player out on loan, on
// no loan list, and no note says he joins the club he played for next season.
TEST_F(Ofertas, UnCedidoVendidoSeAvisaAlClubDondeJugaba)
{
    struct Caso {
        const char* que;
        uint32_t comprador;
        uint32_t matriz;  // the parent of the borrowing club when it is an affiliate (no office), else 0
        bool avisado;     // the borrower's manager is told, naming the buyer
    };
    const Caso casos[] = {
        {"sold to a third club", kC, 0, true},
        {"sold to the club he plays for", kB, 0, false},
        {"on loan at the seller's own affiliate", kC, kO, false},
        {"on loan at the buyer's own affiliate", kC, kC, false},
    };
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_FILIAL, 1);
    uint32_t id = 1;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        COficinaRegistro& vendedor = Oficina(kO);
        COficinaRegistro& tercero = Oficina(kC);
        COficinaRegistro* prestatario = nullptr;
        if (c.matriz) {
            delete E(kB).m_pOficina;
            E(kB).m_pOficina = nullptr;
            E(kB).m_bEsFilial = 1;
            E(kB).m_nMatriz = static_cast<uint16_t>(c.matriz);
            E(c.matriz).m_nFilial = static_cast<uint16_t>(kB);
        } else {
            prestatario = &Oficina(kB);
            E(kB).m_bEsFilial = 0;
            E(kB).m_nMatriz = 0;
        }
        Jugador(id + 100, kO);  // a squad with nobody in it has no pass
        // The borrower's line-up: the loaned player in slot 2, between two of its own.
        CJugador* antes = Jugador(id + 200, kB);
        CJugador* j = Jugador(id, kB, 90);
        CJugador* despues = Jugador(id + 300, kB);
        antes->m_nHueco = 1;
        j->m_nHueco = 2;
        despues->m_nHueco = 3;
        E(kB).CalcularMejores(false);
        j->m_Contrato.m_nEquipo = static_cast<uint16_t>(kO);
        j->m_nDuracionCesion = 255;
        j->m_nEquipoProximo = static_cast<uint16_t>(kB);  // the note his loan request left
        j->m_nTemporadaProxima = 255;
        j->SetCedible(true);
        E(kO).m_aCedidos.Anadir(id);
        auto* firmado = new CContratoFirmado;
        firmado->IniciarDesdeContrato(&j->m_Contrato, nullptr);
        firmado->m_nEquipo = static_cast<uint16_t>(c.comprador);
        firmado->m_bFlag1 = 1;  // carried out now, not at the season's end
        j->SetCesion(firmado);

        ProcesarOfertas(E(kO), false);

        EXPECT_EQ(j->m_nEquipo, c.comprador);
        EXPECT_EQ(j->m_Contrato.m_nEquipo, c.comprador);
        EXPECT_TRUE(E(c.comprador).EnPlantilla(id));
        EXPECT_FALSE(E(kO).EnPlantilla(id));
        for (uint32_t club : {kO, kB, kC})
            EXPECT_FALSE(EstaCedido(E(club), id)) << club;
        EXPECT_EQ(j->m_nDuracionCesion, 0);
        EXPECT_EQ(j->m_nEquipoProximo, 0u);
        EXPECT_EQ(j->m_nTemporadaProxima, 0u);
        EXPECT_FALSE(j->EsCedible());
        if (c.comprador != kB) {
            EXPECT_FALSE(E(kB).EnPlantilla(id));
            EXPECT_EQ(antes->m_nHueco, 1);
            EXPECT_EQ(despues->m_nHueco, 2);
            for (const auto& lista : E(kB).m_aMejores)
                for (const CJugador* m : lista)
                    EXPECT_NE(m, j);
            EXPECT_EQ(GetNumCedidos(E(kB)), 0u);
        }
        const int dichos = (prestatario ? prestatario->Cuenta(1503) : 0) + vendedor.Cuenta(1503) + tercero.Cuenta(1503);
        EXPECT_EQ(dichos, c.avisado ? 1 : 0);
        if (c.avisado) {
            ASSERT_NE(prestatario, nullptr);
            ASSERT_EQ(prestatario->Cuenta(1503), 1);
            for (const CNXAviso& a : prestatario->m_aAvisos)
                if (a.m_nTipo == 1503) {
                    EXPECT_EQ(a.m_nJugador, id);
                    EXPECT_EQ(a.m_nEquipo, c.comprador);
                }
        }
        for (uint32_t club : {kO, kB, kC}) {
            E(club).m_aPlantilla.RemoveAll();
            E(club).m_aCedidos.RemoveAll();
            E(club).m_nFilial = 0;
            E(club).CalcularMejores(false);
        }
        id += 1000;
    }
}

TEST_F(Ofertas, UnPaseConcedeComoMuchoCuatroCesionesAntesDeLaDeUnClubHumano)
{
    struct Caso {
        int antes;    // loans to a computer club granted earlier in the same pass
        bool cedido;  // the human club's request, last in the squad, is granted
    };
    E(kO).m_nPaisLiga = 30;  // no loan fee
    E(kO).m_nPartidos = 10;
    uint32_t id = 1;
    for (const Caso& c : {Caso{3, true}, Caso{4, false}}) {
        COficinaRegistro& ob = Oficina(kB);
        E(kO).m_aPlantilla.RemoveAll();
        for (int i = 0; i < c.antes; ++i) {
            CJugador* j = Jugador(id++, kO, 50, 20);
            j->m_PeticionCesion.m_nEquipo = static_cast<uint16_t>(kC);
            j->m_PeticionCesion.m_nDuracion = 255;
        }
        CJugador* j = Jugador(id, kO, 50, 20);
        j->m_PeticionCesion.m_nEquipo = static_cast<uint16_t>(kB);
        j->m_PeticionCesion.m_nDuracion = 255;
        ProcesarOfertas(E(kO), false);
        EXPECT_EQ(E(kB).EnPlantilla(id), c.cedido) << c.antes;
        EXPECT_EQ(ob.Cuenta(1024), c.cedido ? 0 : 1) << c.antes;
        EXPECT_EQ(ob.Cuenta(1037), c.cedido ? 1 : 0) << c.antes;
        ++id;
    }
}

// ---- Status line ----

TEST_F(Ofertas, TextoDeEstado)
{
    namespace tx = tx_plantilla;
    constexpr int kSin = -1;  // no entry on that side
    constexpr uint8_t P = eo::kPendiente, R = eo::kRespondida, A = eo::kAceptada;
    struct Caso {
        int jugador;  // first status byte or kSin
        int club;     // flags or kSin
        const char* const* texto;
    };
    const Caso casos[] = {
        {kSin, 0, &tx::TX_NOVALIDAJUGADOR},
        {kSin, P, &tx::TX_NOCOMPROBADAEQUIPO},
        {kSin, P | R | A, &tx::TX_ACEPTADAEQUIPO},
        {kSin, P | R, &tx::TX_NOACEPTADAEQUIPO},
        {0, kSin, &tx::TX_NOVALIDAJUGADOR},
        {P, kSin, &tx::TX_NOCOMPROBADAJUGADOR},
        {P | R | A, kSin, &tx::TX_ACEPTADAJUGADOR},
        {P | R, kSin, &tx::TX_NOACEPTADAJUGADOR},
        {0, 0, &tx::TX_NINGUNAVALIDA},
        {0, P, &tx::TX_NOVALIDAJUGADORNOCOMPROBADAEQUIPO},
        {0, P | R | A, &tx::TX_NOVALIDAJUGADORACEPTADAEQUIPO},
        {0, P | R, &tx::TX_NOVALIDAJUGADORRECHAZADAEQUIPO},
        {P, 0, &tx::TX_NOVALIDAEQUIPONOCOMPROBADAJUGADOR},
        {P | R | A, 0, &tx::TX_NOVALIDAEQUIPOACEPTADAJUGADOR},
        {P | R, 0, &tx::TX_NOVALIDAEQUIPORECHAZADAJUGADOR},
        {P, P, &tx::TX_NINGUNACOMPROBADA},
        {P, P | R | A, &tx::TX_NOCOMPROBADAJUGADORACEPTADAEQUIPO},
        {P, P | R, &tx::TX_NOCOMPROBADAJUGADORRECHAZADAEQUIPO},
        {P | R | A, P, &tx::TX_NOCOMPROBADAEQUIPOACEPTADAJUGADOR},
        {P | R, P, &tx::TX_NOCOMPROBADAEQUIPORECHAZADAJUGADOR},
        {P | R | A, P | R | A, &tx::TX_ACEPTADAPORLOSDOS},
        {P | R | A, P | R, &tx::TX_ACEPTADAJUGADORRECHAZADAEQUIPO},
        {P | R, P | R | A, &tx::TX_ACEPTADAEQUIPORECHAZADAJUGADOR},
        {P | R, P | R, &tx::TX_RECHAZADAPORLOSDOS},
    };
    CJugador* j = Jugador(1, kO);
    char texto[256];
    EXPECT_STREQ(TextoEstadoOferta(*j, texto, sizeof texto, kB), "");
    int n = 0;
    for (const Caso& c : casos) {
        j->m_aOfertasJugador.RemoveAll();
        j->m_aOfertasClub.RemoveAll();
        if (c.jugador != kSin)
            Terminos(j, kB, 1.0f, static_cast<uint8_t>(c.jugador));
        if (c.club != kSin)
            Club(j, kB, 1.0f, 0, static_cast<uint8_t>(c.club));
        ASSERT_NE(*c.texto, nullptr);
        EXPECT_STREQ(TextoEstadoOferta(*j, texto, sizeof texto, kB), *c.texto) << "row " << n;
        ++n;
    }
    // A short buffer is cut, never overrun.
    Terminos(j, kB, 1.0f, P | R | A);
    char corto[8];
    TextoEstadoOferta(*j, corto, sizeof corto, kB);
    EXPECT_EQ(std::string(corto).size(), sizeof corto - 1);
}

}  // namespace
