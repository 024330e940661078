// The player actions and the transfer market of an online game on the sample world: the host's
// checks of an offer as a table, the answers and the withdrawal with their notices and log lines,
// the listing actions on either side, the offer check's even chance, actions for another user's
// team, the market lists, and the relation answers of every player and market class as one table.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "club/balancesemanal.h"
#include "club/humanoequipoclub.h"
#include "club/instalarclub.h"
#include "club/noticias.h"
#include "club/ofertas.h"
#include "club/plantilla.h"
#include "comun/temporadas_mundo.h"
#include "comun/plantilla_aviso.h"
#include "entorno_clases.h"
#include "core/cargabasedatos.h"
#include "core/contexto.h"
#include "core/enlacecompeticiones.h"
#include "core/enlacecompeticionesequipo.h"
#include "core/fechasconvocatoria.h"
#include "core/flujomemoria.h"
#include "core/jugador.h"
#include "core/jugadorsecciones.h"
#include "core/listaequipos.h"
#include "core/listajugadores.h"
#include "core/listamanagers.h"
#include "core/listatransferibles.h"
#include "core/manager.h"
#include "core/negociacion.h"
#include "core/plantillasavisos.h"
#include "online/bd/vtdadb.h"
#include "online/canal.h"
#include "online/data/clasesdatos.h"
#include "platform/lienzo/lectorbinario.h"
#include "platform/win/crt.h"
#include "red_memoria.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Spells v as four bytes, lowest first, the order in which a 32-bit key or value stands in a body:
// 0x00070005 becomes 05 00 07 00. The shifted values are narrowed to one byte each, which drops
// the higher bits.
Bytes DobleM(uint32_t v)
{
    return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
            static_cast<uint8_t>(v >> 24)};
}

constexpr uint32_t kSocioA = 2;  // runs the offering club
constexpr uint32_t kSocioB = 3;  // runs the player's club
// The one country the hook installed in SetUp reports as foreign. SetUp gives T's squad and P
// nationality 1, so a player counts as foreign only where a case hands him this value.
constexpr uint8_t kPaisExtranjeroM = 99;

// The limit returned by the squad limit hook. It is a global because the hook is a plain function
// pointer, so its lambda can't capture anything; SetUp puts it back to 0xFFFF so that a limit set
// by one test doesn't reach the next.
int g_nLimiteExtranjerosM = 0xFFFF;

// Fixture with two clubs run by different users: T makes the offers for user A, O owns the player
// P for user B. Client and host objects work on the same world in one process, so what a host
// object changes can be read directly from m_pP, m_pT and m_pO after each action.
class ClasesMercado : public PruebaClasesEnRed {
protected:
    void SetUp() override
    {
        // A fatal assertion in the base only leaves the base's own SetUp. The wrapper stops this
        // one as well, so the lines below don't run on a world that was not set up.
        ASSERT_NO_FATAL_FAILURE(PruebaClasesEnRed::SetUp());
        // Both hooks must be saved before they are replaced, as they live in links shared beyond
        // this fixture. TearDown puts these values back.
        m_GuardaExtranjero = EnlaceCompeticiones().m_pEsPaisExtranjero;
        m_GuardaLimite = EnlaceCompeticionesEquipo().m_pLimitePlantilla;
        EnlaceCompeticiones().m_pEsPaisExtranjero = [](CCompeticion*, uint32_t pais) { return pais == kPaisExtranjeroM; };
        EnlaceCompeticionesEquipo().m_pLimitePlantilla = [](CCompeticion*) { return g_nLimiteExtranjerosM; };
        g_nLimiteExtranjerosM = 0xFFFF;
        m_pT = &Manager(0, kSocioA);
        m_pO = &Manager(1, kSocioB);
        m_pP = m_pO->m_aPlantilla[0];
        // Ties P's contract to O and clears its flags, so that he starts as a player owned by the
        // club he plays for. Tests that need a clause or a loan state set it on top of this.
        m_pP->m_Contrato.m_nEquipo = static_cast<uint16_t>(m_pO->m_nId);
        m_pP->m_Contrato.m_nFlags = 0;
        m_pP->m_nNacionalidad = 1;
        m_pP->m_nNacionalidad2 = 0;
        m_pP->BorrarCesion();
        // No member of T's squad keeps a nationality from the sample data, so the number of
        // foreigners in T depends on the players a case changes and not on the world loaded.
        for (CJugador* j : m_pT->m_aPlantilla) {
            j->m_nNacionalidad = 1;
            j->m_nNacionalidad2 = 0;
        }
    }
    void TearDown() override
    {
        // The hooks go back before the base takes the world down. Left in place, they would answer
        // for every later test in the same program with this fixture's country and limit.
        EnlaceCompeticiones().m_pEsPaisExtranjero = m_GuardaExtranjero;
        EnlaceCompeticionesEquipo().m_pLimitePlantilla = m_GuardaLimite;
        PruebaClasesEnRed::TearDown();
    }
    // The host reads a client's body for `clase` sent by `peer`.
    bool EnviarAlHost(FabricaVTDA clase, uint32_t clave, uint32_t peer)
    {
        // The client side of the exchange: the key has to be set before writing since it leads the
        // body, and the object is linked as a client because on the host these actions write
        // nothing. The rest of the body comes from the shared online globals, which the caller
        // fills first.
        CVTDABase* cliente = clase(false);
        cliente->SetClave(clave);
        Enlazar(*cliente, false, 1);
        const Bytes cuerpo = Escribir(*cliente);
        cliente->Destruir();
        // A second object of the same class gets no key by hand; it can only learn it from the
        // body. The peer given to Enlazar is the user the host takes as the sender, and the result
        // of the read tells whether the action was carried out or refused.
        CVTDABase* host = clase(false);
        Enlazar(*host, true, peer);
        const bool r = Leer(*host, cuerpo);
        host->Destruir();
        return r;
    }
    // Only for clubs whose office is a CHumanoEquipoClub, as those of m_pT and m_pO are: the cast
    // result is used at once as a reference.
    CHumanoEquipoClub& Oficina(CEquipo& e) { return *dynamic_cast<CHumanoEquipoClub*>(e.m_pOficina); }
    void Dinero(CEquipo& e, double saldo, float disponible)
    {
        // Writes the same balance and available money into every weekly entry, so a money check
        // gives the same answer whichever week the world stands at.
        for (CBalanceSemanal& b : Oficina(e).m_aBalances) {
            b.m_dSaldo = saldo;
            b.m_fDisponible = disponible;
        }
    }
    int Avisos(CEquipo& e, uint32_t tipo)
    {
        // Goes through all the queues of the office, so the count doesn't depend on the queue a
        // notice's template files it in. Only notices about P are counted; those about other
        // players are ignored.
        int n = 0;
        for (int c = 0; c < CColasAvisos::kNumColas; ++c)
            for (const CNXAviso& a : Oficina(e).m_Colas[c])
                if (a.m_nTipo == tipo && a.m_nJugador == m_pP->m_nId)
                    ++n;
        return n;
    }
    // Players of other clubs, none of them P.
    std::vector<CJugador*> Ajenos(size_t n)
    {
        std::vector<CJugador*> r;
        CLista<CJugador*> todos;
        CContextoJuego::m_pListaJugadores->GetTodos(todos);
        // Takes players in list order until n are found. Fewer come back when the world has not
        // enough of them, which is why the callers assert the size before indexing. P and the
        // squads of both fixture clubs are left out, so a borrowed player is never one of the two
        // sides of a case.
        for (CJugador* j : todos)
            if (r.size() < n && j != m_pP && j->m_nEquipo != m_pT->m_nId && j->m_nEquipo != m_pO->m_nId &&
                j->m_nEquipo != 0 && j->m_nEquipo < 9900)
                r.push_back(j);
        return r;
    }

    // Hook values found by SetUp and put back by TearDown.
    bool (*m_GuardaExtranjero)(CCompeticion*, uint32_t) = nullptr;
    int (*m_GuardaLimite)(CCompeticion*) = nullptr;
    CEquipo* m_pT = nullptr;  // offering club, user A
    CEquipo* m_pO = nullptr;  // the player's club, user B
    // First player of O's squad, the target of nearly all offers. The world owns him; the fixture
    // only points at him.
    CJugador* m_pP = nullptr;
};

// The host's checks of a transfer offer: each case prepares the clubs, the client sends its terms
// and fee, and the host registers the offer (with one log line) or refuses it (with none).
TEST_F(ClasesMercado, OfertaDeTraspasoEnElAnfitrion)
{
    CEquipo& t = *m_pT;
    CJugador& p = *m_pP;
    CJugador& propio = *t.m_aPlantilla[0];
    // The contract with T is what turns an offer for this player into a renewal. He is in T's
    // squad and under contract already, so taking him on again adds neither an owned player nor a
    // foreigner.
    propio.m_Contrato.m_nEquipo = static_cast<uint16_t>(t.m_nId);
    // These two references name the globals from which the client object writes its body.
    // Assigning to them before EnviarAlHost is how a case chooses the terms and the fee that are
    // sent.
    COfertaJugador& terminos = *CContextoJuego::m_pOfertaContratoOnline;
    COfertaClub& oferta = *CContextoJuego::m_pOfertaJugadorOnline;
    const int semana = static_cast<int>(CContextoJuego::m_nSemana);
    struct Caso {
        const char* nombre;
        bool aPropio;       // renewal of T's own player
        uint8_t estado;     // terms' kind byte (bit 3: with a fee to his club)
        uint8_t clausulas;  // terms' flags (bit 1: +200,000,000)
        float importe;
        double saldo;
        float disponible;
        int propios;        // T's owned players made at least this many (0: as they are)
        int negociaciones;  // slots of T taken by other players
        bool negociandoP;   // one of them is P
        bool extranjero;    // the player counts as foreign; T at the limit
        bool registrada;
    };
    const float tope = 50000000.0f;  // P's clause 0 with the clause fixed: 0 + 50,000,000
    // The limits are tried from both sides. Floats near 50,000,000 lie 4 apart, so the row just
    // above the ceiling sends 50,000,004. With clause flag 2, a fee of 1,000,000 needs a balance
    // of 201,000,000, and 200,999,999 is refused; a float would round both balances to the same
    // number, so the balance is a double. The terms-only rows have no money at all and can still
    // be registered, because kind 1 lacks bit 3 (9 is 8 + 1).
    const Caso kCasos[] = {
        {"terms only", false, 1, 0, 0, 0, 0, 0, 0, false, false, true},
        {"30 owned, another club's player", false, 1, 0, 0, 0, 0, 30, 0, false, false, false},
        {"30 owned, own renewal", true, 1, 0, 0, 0, 0, 30, 0, false, false, true},
        {"foreign at the limit, signing", false, 1, 0, 0, 0, 0, 0, 0, false, true, false},
        {"foreign at the limit, own renewal", true, 1, 0, 0, 0, 0, 0, 0, false, true, true},
        {"four slots taken", false, 1, 0, 0, 0, 0, 0, 4, false, false, false},
        {"four slots, one for him", false, 1, 0, 0, 0, 0, 0, 4, true, false, true},
        {"fee at the ceiling", false, 9, 0, tope, 1e9, 1e9f, 0, 0, false, false, true},
        {"fee one unit above", false, 9, 0, std::nextafter(tope, 1e9f), 1e9, 1e9f, 0, 0, false, false, false},
        {"fee above the week's money", false, 9, 0, 1000001.0f, 1e9, 1000000.0f, 0, 0, false, false, false},
        {"fee at the week's money", false, 9, 0, 1000000.0f, 1e9, 1000000.0f, 0, 0, false, false, true},
        {"balance short", false, 9, 0, 1000000.0f, 999999.0, 1e9f, 0, 0, false, false, false},
        {"+200,000,000, balance short", false, 9, 2, 1000000.0f, 200999999.0, 1e9f, 0, 0, false, false, false},
        {"+200,000,000, balance enough", false, 9, 2, 1000000.0f, 201000000.0, 1e9f, 0, 0, false, false, true},
        {"fee not a number", false, 9, 0, std::nanf(""), 1e9, 1e9f, 0, 0, false, false, false},
        {"fee negative", false, 9, 0, -1.0f, 1e9, 1e9f, 0, 0, false, false, false},
        {"four slots taken, with a fee", false, 9, 0, 1000.0f, 1e9, 1e9f, 0, 4, false, false, false},
    };
    // Forty are taken so that two uses can be kept apart: the loop that grows the squad takes them
    // from the front, while the negotiation slots use index 30 onwards.
    const std::vector<CJugador*> ajenos = Ajenos(40);
    ASSERT_EQ(ajenos.size(), 40u);
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.nombre);
        CJugador& objetivo = c.aPropio ? propio : p;
        // The cases share one world, so offers, clause and negotiations are reset for each. An
        // offer left from the case before would make the lookups below find an entry even when
        // this one was refused.
        objetivo.m_aOfertasJugador.RemoveAll();
        objetivo.m_aOfertasClub.RemoveAll();
        objetivo.m_Contrato.m_fClausula = 0.0f;
        objetivo.m_Contrato.m_nFlags = CContrato::kClausulaFijada;
        t.LiberarNegociaciones();
        Dinero(t, c.saldo, c.disponible);
        // Owned players: T's squad as set up, grown with players of other clubs until the count.
        t.m_aPlantilla.SetSize(std::min(t.m_aPlantilla.GetNum(), 20));
        // An earlier case may have put some of these players under contract with T. Giving each
        // contract back to the club he plays for takes him out of T's owned count, even if the cut
        // above left him in the squad list.
        for (CJugador* a : ajenos)
            a->m_Contrato.m_nEquipo = a->m_nEquipo;
        // Each step adds one owned player, by contract and by squad entry, until the count is
        // reached or the borrowed players run out. With propios 0 the condition is false at once
        // and nothing is added.
        for (size_t k = 0; GetNumPropios(t) < static_cast<unsigned>(c.propios) && k < ajenos.size(); ++k) {
            ajenos[k]->m_Contrato.m_nEquipo = static_cast<uint16_t>(t.m_nId);
            t.m_aPlantilla.Anadir(ajenos[k]);
        }
        // Checks the setup before the offer is sent: a row that is meant to fail or pass for
        // another reason must lie below 30 owned players, the number at which signing another
        // club's player is refused.
        if (c.propios)
            ASSERT_GE(GetNumPropios(t), static_cast<unsigned>(c.propios));
        else
            ASSERT_LT(GetNumPropios(t), 30u);
        // With negociandoP the first slot goes to the target himself, and the other three to
        // players 31 to 33 of the borrowed list. Four slots are taken in both rows, so only his
        // own slot explains why one offer is registered and the other refused.
        for (int k = 0; k < c.negociaciones; ++k)
            t.AbrirNegociacion(k == 0 && c.negociandoP ? objetivo.m_nId : ajenos[30 + k]->m_nId, 0);
        ASSERT_EQ(t.GetNumNegociaciones(), c.negociaciones);
        objetivo.m_nNacionalidad = c.extranjero ? kPaisExtranjeroM : 1;
        propio.m_nNacionalidad = c.extranjero ? kPaisExtranjeroM : 1;
        // The nationalities have to be set first, because the limit is read from the count they
        // produce. T then stands exactly at its limit: if propio is the only foreigner, both
        // numbers are 1. Signing P would make it 2, while renewing propio leaves it at 1.
        g_nLimiteExtranjerosM = c.extranjero ? t.GetNumExtranjeros() : 0xFFFF;
        // Terms and fee are rebuilt from their defaults, so a kind, a clause or a fee sent by the
        // row before can't travel with this one.
        terminos = COfertaJugador();
        terminos.m_fSueldo = 1000.0f;
        terminos.m_nAnos = 2;
        terminos.m_nEstado = c.estado;
        terminos.m_nClausulas = c.clausulas;
        oferta = COfertaClub();
        oferta.m_fImporte = c.importe;
        // Cleared right before the action, so that the size check below counts this action's lines
        // alone.
        m_Bd.BorrarLog();
        const bool r = EnviarAlHost(FabricaDe<CVTDAOfertaJugadorEquipo>(),
                                    ClaveEquipoJugador(objetivo.m_nId, t.m_nId), kSocioA);
        EXPECT_EQ(r, c.registrada);
        EXPECT_EQ(objetivo.BuscarOfertaJugador(t.m_nId) != nullptr, c.registrada);
        // The entry for the owning club appears only with bit 3 of the kind and for another club's
        // player. A registered offer without that bit leaves just the player's own entry.
        EXPECT_EQ(objetivo.BuscarOfertaClub(t.m_nId) != nullptr, c.registrada && (c.estado & 8) && !c.aPropio);
        ASSERT_EQ(m_Bd.GetLog().size(), c.registrada ? 1u : 0u);
        if (!c.registrada)
            continue;
        // The line has two forms, one for an offer made to the owning club and one for terms
        // offered to the player. The second names the club of his contract, which for a renewal is
        // T itself.
        const std::string esperado =
            (c.estado & 8) && !c.aPropio
                ? "===> EL EQUIPO " + std::string(t.GetNombre()) + " HA HECHO UNA OFERTA DE CONTRATO AL ***EQUIPO*** " +
                      m_pO->GetNombre() + " POR EL JUGADOR " + objetivo.GetNombre() + "<==="
                : "===> EL EQUIPO " + std::string(t.GetNombre()) + " HA HECHO UNA OFERTA DE CONTRATO AL ***JUGADOR*** " +
                      objetivo.GetNombre() + " DEL " +
                      CContextoJuego::m_pListaEquipos->GetEquipo(objetivo.m_Contrato.m_nEquipo)->GetNombre() + "<===";
        EXPECT_EQ(m_Bd.GetLog()[0], esperado);
    }
    (void)semana;
}

// Loan offers: the value only for a receiving club of league country 30 (0 refused), else 255; a
// club with four players on loan from others takes no more.
TEST_F(ClasesMercado, OfertaDeCesionEnElAnfitrion)
{
    CEquipo& t = *m_pT;
    CJugador& p = *m_pP;
    // Four borrowed players are enough to reach the number on loan at which T is refused another.
    const std::vector<CJugador*> ajenos = Ajenos(4);
    ASSERT_EQ(ajenos.size(), 4u);
    struct Caso {
        const char* nombre;
        uint8_t pais;
        uint32_t valor;
        int cedidos;
        bool registrada;
        uint8_t valorMovimiento;
    };
    // The value matters only with country 30, where it must fit a byte and not be 0: 7 is stored
    // as 7, while 256, whose low byte is 0, is refused. With any other country of the table the
    // value sent is ignored and 255 is stored, even for 0.
    const Caso kCasos[] = {
        {"country 30, value 0", 30, 0, 0, false, 0},
        {"country 30, value 7", 30, 7, 0, true, 7},
        {"country 30, value above a byte", 30, 256, 0, false, 0},
        {"another country, value 0", 22, 0, 0, true, 255},
        {"another country, value 7", 22, 7, 0, true, 255},
        {"four on loan", 22, 7, 4, false, 0},
        {"three on loan", 22, 7, 3, true, 255},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.nombre);
        // The agreed move is cleared for each row, so a target club found afterwards was written
        // by this offer, and a refusal can be seen as a 0 that stayed.
        p.m_nEquipoProximo = 0;
        p.m_nTemporadaProxima = 0;
        p.m_nFlagsProximo = 0;
        t.m_nPaisLiga = c.pais;
        t.LiberarNegociaciones();
        t.m_aPlantilla.SetSize(std::min(t.m_aPlantilla.GetNum(), 18));
        // Puts the whole squad under contract with T, which brings the number on loan to 0 before
        // the loop below adds its own.
        for (CJugador* j : t.m_aPlantilla)
            j->m_Contrato.m_nEquipo = static_cast<uint16_t>(t.m_nId);
        for (int k = 0; k < c.cedidos; ++k) {
            CJugador* a = ajenos[static_cast<size_t>(k)];
            // A squad member whose contract names another club is what counts as on loan here, so
            // the player joins T's list while his contract stays with the club he came from.
            a->m_Contrato.m_nEquipo = a->m_nEquipo;
            t.m_aPlantilla.Anadir(a);
        }
        ASSERT_EQ(GetNumCedidos(t), static_cast<unsigned>(c.cedidos));
        ValorCesionOnline = c.valor;
        CesionAFilialOnline = 0;
        m_Bd.BorrarLog();
        EXPECT_EQ(EnviarAlHost(FabricaDe<CVTDAOfertaCesionJugadorEquipo>(), ClaveEquipoJugador(p.m_nId, t.m_nId),
                               kSocioA),
                  c.registrada);
        ASSERT_EQ(m_Bd.GetLog().size(), c.registrada ? 1u : 0u);
        if (!c.registrada) {
            // A refused loan offer must not leave a half-made move behind: the next club is still
            // the 0 set above.
            EXPECT_EQ(p.m_nEquipoProximo, 0);
            continue;
        }
        EXPECT_EQ(p.m_nEquipoProximo, t.m_nId);
        EXPECT_EQ(p.m_nTemporadaProxima, c.valorMovimiento);
        EXPECT_EQ(m_Bd.GetLog()[0], "===> EL EQUIPO " + std::string(t.GetNombre()) +
                                        " HA HECHO UNA OFERTA DE CESION AL ***JUGADOR*** " + p.GetNombre() +
                                        " DEL EQUIPO " + m_pO->GetNombre() + "<===");
    }
}

// The owning club's answers are idempotent: an acceptance swaps notice 1021 for 1098 once, a
// rejection swaps back once, a repeated answer changes nothing and logs nothing; loan answers set
// the move flags; the withdrawal takes the offer back. Each change logs its exact line.
TEST_F(ClasesMercado, RespuestasYRetirada)
{
    CEquipo& t = *m_pT;
    CJugador& p = *m_pP;
    COfertaClub oc;
    oc.m_nEquipo = t.m_nId;
    oc.m_fImporte = 1000.0f;
    oc.m_nFlags = 1;
    p.AnadirOfertaClub(oc);
    ASSERT_NE(p.BuscarOfertaClub(t.m_nId), nullptr);
    // Set once more on the stored entry, because the steps below count on a start value of exactly
    // 1, whatever adding the offer did to the flags.
    p.BuscarOfertaClub(t.m_nId)->m_nFlags = 1;
    // Templates for the two notices, so that the office files them.
    for (uint32_t tipo : {kAvisoOfertaPendienteVTDA, kAvisoOfertaAceptadaVTDA})
        AsegurarPlantillaAviso(tipo);
    // The notice of a pending offer is posted by hand, since the offer was added straight to the
    // player without going through the host. The first acceptance needs it there to swap.
    CNXAviso pendiente;
    pendiente.IniciarValores(kAvisoOfertaPendienteVTDA, p.m_nId, m_pO->m_nId);
    t.EnviarAviso(pendiente);
    const uint32_t clave = ClaveEquipoJugador(p.m_nId, t.m_nId);
    const std::string acepta = "===> EL EQUIPO " + std::string(m_pO->GetNombre()) +
                               " ***ACEPTA*** LA OFERTA DE TRASPASO DEL " + t.GetNombre() + " POR EL JUGADOR " +
                               p.GetNombre() + "<===";
    const std::string rechaza = "===> EL EQUIPO " + std::string(m_pO->GetNombre()) +
                                " ***RECHAZA*** LA OFERTA DE TRASPASO DEL " + t.GetNombre() + " POR EL JUGADOR " +
                                p.GetNombre() + "<===";
    const int hay1021 = Avisos(t, kAvisoOfertaPendienteVTDA);
    ASSERT_EQ(hay1021, 1) << "the offering club's office files notice 1021";
    struct Paso {
        FabricaVTDA clase;
        uint32_t peer;
        bool resultado;
        uint8_t flags;
        // Only the first letter is read: A selects the full acceptance line built above, R the
        // rejection line.
        const char* log;  // nullptr: no line
    };
    // The flags run 1, 3, 3, 7, 7, 3, 3 through the steps. The first answer adds bit 1 (1 + 2 =
    // 3), an acceptance adds bit 2 (3 + 4 = 7), and a rejection takes bit 2 away but keeps bit 1.
    // Each row starts from the state the row before left, so their order matters.
    const Paso kPasos[] = {
        {FabricaDe<CVTDARechazarOfertaEquipo>(), kSocioB, true, 3, nullptr},   // never accepted: checked
        {FabricaDe<CVTDAAceptarOfertaEquipo>(), kSocioA, false, 3, nullptr},   // not the owner's user
        {FabricaDe<CVTDAAceptarOfertaEquipo>(), kSocioB, true, 7, "A"},
        {FabricaDe<CVTDAAceptarOfertaEquipo>(), kSocioB, true, 7, nullptr},    // again: nothing
        {FabricaDe<CVTDARechazarOfertaEquipo>(), kSocioB, true, 3, "R"},
        {FabricaDe<CVTDARechazarOfertaEquipo>(), kSocioB, true, 3, nullptr},
    };
    // Tracks the expected state and is 1 while the offer is accepted, 0 otherwise. It is also the
    // number of acceptance notices, and 1 minus it the number of pending ones, so at every step
    // exactly one of the two notices is on file.
    int aceptadas = 0;
    for (const Paso& s : kPasos) {
        m_Bd.BorrarLog();
        EXPECT_EQ(EnviarAlHost(s.clase, clave, s.peer), s.resultado);
        ASSERT_NE(p.BuscarOfertaClub(t.m_nId), nullptr);
        EXPECT_EQ(p.BuscarOfertaClub(t.m_nId)->m_nFlags, s.flags);
        if (s.log && s.log[0] == 'A')
            ++aceptadas;
        if (s.log && s.log[0] == 'R')
            --aceptadas;
        EXPECT_EQ(Avisos(t, kAvisoOfertaAceptadaVTDA), aceptadas);
        EXPECT_EQ(Avisos(t, kAvisoOfertaPendienteVTDA), 1 - aceptadas);
        if (!s.log) {
            // The step sent by user A is let through with a line in the log, because a refusal for
            // the wrong user is logged too. The steps of user B that change nothing must leave the
            // log empty.
            EXPECT_TRUE(m_Bd.GetLog().empty() || s.peer == kSocioA);
            continue;
        }
        ASSERT_EQ(m_Bd.GetLog().size(), 1u);
        EXPECT_EQ(m_Bd.GetLog()[0], s.log[0] == 'A' ? acepta : rechaza);
    }
    // An answer to an offer that does not exist succeeds without change.
    const uint32_t otraClave = ClaveEquipoJugador(p.m_nId, m_pO->m_nId);
    // The key names O both as owner and as the offering club, for which P holds no offer.
    m_Bd.BorrarLog();
    EXPECT_TRUE(EnviarAlHost(FabricaDe<CVTDAAceptarOfertaEquipo>(), otraClave, kSocioB));
    EXPECT_TRUE(m_Bd.GetLog().empty());

    // Loans: the move's accepted bit 2 with bit 0.
    p.m_nEquipoProximo = static_cast<uint16_t>(t.m_nId);
    p.m_nFlagsProximo = 0;
    struct PasoCesion {
        FabricaVTDA clase;
        uint8_t flags;
        const char* palabra;
    };
    // Acceptance gives 5 (4 + 1) and rejection 1, also when repeated. Starting from 0, the first
    // acceptance has to set both bits, and the rejection removes only the 4.
    const PasoCesion kCesion[] = {
        {FabricaDe<CVTDAAceptarOfertaCesionEquipo>(), 5, " ***ACEPTA***"},
        {FabricaDe<CVTDAAceptarOfertaCesionEquipo>(), 5, " ***ACEPTA***"},
        {FabricaDe<CVTDARechazarOfertaCesionEquipo>(), 1, " ***RECHAZA***"},
        {FabricaDe<CVTDARechazarOfertaCesionEquipo>(), 1, " ***RECHAZA***"},
    };
    for (const PasoCesion& s : kCesion) {
        m_Bd.BorrarLog();
        EXPECT_TRUE(EnviarAlHost(s.clase, clave, kSocioB));
        EXPECT_EQ(p.m_nFlagsProximo, s.flags);
        // Unlike the transfer answers, a loan answer writes its line each time, even when the
        // flags already had that value.
        ASSERT_EQ(m_Bd.GetLog().size(), 1u);
        EXPECT_EQ(m_Bd.GetLog()[0], "===> EL EQUIPO " + std::string(m_pO->GetNombre()) + s.palabra +
                                        " LA OFERTA DE CESION DEL " + t.GetNombre() + " POR EL JUGADOR " +
                                        p.GetNombre() + "<===");
    }
    // User A runs the club that wants the loan and so can't accept it in the name of the owner.
    EXPECT_FALSE(EnviarAlHost(FabricaDe<CVTDAAceptarOfertaCesionEquipo>(), clave, kSocioA));

    // Withdrawal by the offering club's user only.
    COfertaJugador terminos;
    terminos.m_fSueldo = 10.0f;
    // Passing no fee files only the terms with the player, which is all the withdrawal needs to
    // find.
    t.HacerOferta(&p, &terminos, nullptr, 0);
    ASSERT_NE(p.BuscarOfertaJugador(t.m_nId), nullptr);
    // The owner's user is refused first and the offer must still be there; only then does the
    // withdrawal by user A show that it is the right sender that removes it.
    EXPECT_FALSE(EnviarAlHost(FabricaDe<CVTDAEliminarOfertaAJugador>(), clave, kSocioB));
    EXPECT_NE(p.BuscarOfertaJugador(t.m_nId), nullptr);
    EXPECT_TRUE(EnviarAlHost(FabricaDe<CVTDAEliminarOfertaAJugador>(), clave, kSocioA));
    EXPECT_EQ(p.BuscarOfertaJugador(t.m_nId), nullptr);
    // An unknown player makes the withdrawal fail even for the right user, whereas an answer to an
    // offer that isn't there succeeds.
    EXPECT_FALSE(EnviarAlHost(FabricaDe<CVTDAEliminarOfertaAJugador>(), ClaveEquipoJugador(0xFFF0, t.m_nId),
                              kSocioA));
}

// Every action of a user for a team that another user runs is refused on the host, changes
// nothing and logs the refusal.
TEST_F(ClasesMercado, AccionParaElEquipoDeOtroUsuario)
{
    CJugador& p = *m_pP;
    CJugador& deT = *m_pT->m_aPlantilla[1];
    deT.m_Contrato.m_nEquipo = static_cast<uint16_t>(m_pT->m_nId);
    *CContextoJuego::m_pOfertaContratoOnline = COfertaJugador();
    *CContextoJuego::m_pOfertaJugadorOnline = COfertaClub();
    // The globals hold values the host would take from the right user, such as insurance level 3.
    // A refusal below is therefore due to the sender and not to the content.
    CContextoJuego::m_nNivelSeguroOnline = 3;
    CContextoJuego::m_nEquipoVendedorOnline = static_cast<uint16_t>(m_pO->m_nId);
    struct Caso {
        FabricaVTDA clase;
        uint32_t clave;
    };
    const uint32_t k = ClaveEquipoJugador(p.m_nId, m_pT->m_nId);
    // Most keys join a player and T. The insurance change is the exception, as its key is the bare
    // player id and the host has to find the team from him.
    const Caso kCasos[] = {
        {FabricaDe<CVTDAOfertaJugadorEquipo>(), k},
        {FabricaDe<CVTDAOfertaCesionJugadorEquipo>(), k},
        {FabricaDe<CVTDAModifOfertaJugadorEquipo>(), k},
        {FabricaDe<CVTDAModifOfertaJugadorEquipoContrato>(), k},
        {FabricaDe<CVTDAComprobarOfertaSegunCotizacion>(), k},
        {FabricaDe<CVTDAPromocionarJuvenilEquipo>(), ClaveEquipoJugador(deT.m_nId, m_pT->m_nId)},
        {FabricaDe<CVTDACambiarTipoSeguroJugador>(), deT.m_nId},
        {FabricaDe<CVTDAEliminarOfertaAJugador>(), k},
        {FabricaDe<CVTDAAceptarOfertaEquipo>(), k},
        {FabricaDe<CVTDARechazarOfertaCesionEquipo>(), k},
    };
    // User B runs P's club, not T: every one of these acts for T (or, for the answers, for P's club,
    // so they go from user A).
    for (const Caso& c : kCasos) {
        // Picks the wrong user for each class. The two answers belong to P's club, which user B
        // runs, so they are sent by A; all the others act for T and are sent by B. Factories can
        // be compared because one template instance has one address.
        const bool respuesta = c.clase == FabricaDe<CVTDAAceptarOfertaEquipo>() ||
                               c.clase == FabricaDe<CVTDARechazarOfertaCesionEquipo>();
        // Both players are written whole, as for a saved game, before and after the action.
        // Comparing the bytes catches a change in any saved field without naming the fields one by
        // one.
        const Bytes antesP = [&] {
            CFlujoMemoria f;
            EscribirJugadorPartida(p, f);
            EscribirJugadorPartida(deT, f);
            return f.Bytes();
        }();
        m_Bd.BorrarLog();
        // This object sends nothing; it gives the class name for the failure messages.
        CVTDABase* o = c.clase(false);
        EXPECT_FALSE(EnviarAlHost(c.clase, c.clave, respuesta ? kSocioA : kSocioB)) << o->GetNombre();
        CFlujoMemoria despues;
        EscribirJugadorPartida(p, despues);
        EscribirJugadorPartida(deT, despues);
        EXPECT_EQ(despues.Bytes(), antesP) << o->GetNombre();
        ASSERT_EQ(m_Bd.GetLog().size(), 1u) << o->GetNombre();
        EXPECT_NE(m_Bd.GetLog()[0].find("RECHAZADA: EL EQUIPO"), std::string::npos) << m_Bd.GetLog()[0];
        o->Destruir();
    }
}

// The listing actions act in their writer on either side: a client on its own copy, the host for
// the player's club's user only; listing twice answers false and changes nothing.
TEST_F(ClasesMercado, ListadoEnAmbosLados)
{
    CJugador& p = *m_pP;
    CListaTransferibles& ventas = *CContextoJuego::m_pListaTransferibles;
    CListaTransferibles& cedibles = *CContextoJuego::m_pListaCedibles;
    ventas.Vaciar();
    cedibles.Vaciar();
    // Clears his flags together with both lists, so that the sale flag and the sale list agree
    // before the first step.
    p.m_nFlags = 0;
    struct Paso {
        FabricaVTDA clase;
        bool host;
        uint32_t peer;
        bool resultado;
        bool enVentas, enCesiones;
    };
    // The steps form one sequence on the same two lists, whichever side acts: listed, listed again
    // (false), removal refused for user A, removed by B, removed again (false), then the same idea
    // on the loan list. The repeat sent by a client fails because the host's step before it
    // already listed him.
    const Paso kPasos[] = {
        {FabricaDe<CVTDAJugadorVenta>(), false, 1, true, true, false},
        {FabricaDe<CVTDAJugadorVenta>(), false, 1, false, true, false},
        {FabricaDe<CVTDAJugadorVentaNo>(), true, kSocioA, false, true, false},  // not his club's user
        {FabricaDe<CVTDAJugadorVentaNo>(), true, kSocioB, true, false, false},
        {FabricaDe<CVTDAJugadorVentaNo>(), true, kSocioB, false, false, false},
        {FabricaDe<CVTDAJugadorCedible>(), true, kSocioB, true, false, true},
        {FabricaDe<CVTDAJugadorCedible>(), false, 1, false, false, true},
        {FabricaDe<CVTDAJugadorCedibleNo>(), false, 1, true, false, false},
    };
    for (const Paso& s : kPasos) {
        CVTDABase* o = s.clase(false);
        o->SetClave(p.m_nId);
        Enlazar(*o, s.host, s.peer);
        // Starts as the opposite of the expected result, so a writer that doesn't report its
        // outcome fails the check instead of passing by luck.
        bool ok = !s.resultado;
        // The action is carried out while writing, yet it puts no bytes in the body. The result
        // comes back only through ok.
        EXPECT_TRUE(Escribir(*o, &ok).empty());
        EXPECT_EQ(ok, s.resultado) << o->GetNombre() << " host " << s.host;
        EXPECT_EQ(ventas.Contiene(p.m_nId), s.enVentas) << o->GetNombre();
        EXPECT_EQ(cedibles.Contiene(p.m_nId), s.enCesiones) << o->GetNombre();
        // The flag on the player must follow the sale list in every step, including those that
        // touch only the loan list.
        EXPECT_EQ(p.EsTransferible(), s.enVentas);
        // The reader reads nothing.
        int32_t pos = -1;
        // Four bytes are offered and the position has to end at 0: the read succeeds without
        // consuming one. Starting pos at -1 shows that it was really set.
        EXPECT_TRUE(Leer(*o, {1, 2, 3, 4}, &pos));
        EXPECT_EQ(pos, 0);
        o->Destruir();
    }
    // An id with no player behind it must report failure through ok, with ok starting as true.
    CVTDAJugadorVenta fantasma;
    fantasma.SetClave(0xFFF0);
    bool ok = true;
    Escribir(fantasma, &ok);
    EXPECT_FALSE(ok);
}

// The market lists: an empty list is two zero bytes; a list comes back with exactly its entries;
// a count beyond the bytes is refused and leaves the list.
TEST_F(ClasesMercado, ListasDelMercado)
{
    CListaTransferibles& ventas = *CContextoJuego::m_pListaTransferibles;
    ventas.Vaciar();
    CVTDAListaVentas l;
    EXPECT_EQ(Escribir(l), (Bytes{0, 0}));
    ventas.Anadir(m_pP);
    const Bytes una = Escribir(l);
    // The count takes two bytes, low one first, and each player id two more, so a list of one
    // player is four bytes long.
    EXPECT_EQ(una, (Bytes{1, 0, static_cast<uint8_t>(m_pP->m_nId), static_cast<uint8_t>(m_pP->m_nId >> 8)}));
    // Emptied so that the player found after the read can only come from the bytes.
    ventas.Vaciar();
    EXPECT_TRUE(Leer(l, una));
    EXPECT_TRUE(ventas.Contiene(m_pP->m_nId));
    // The count says 65,535 entries but only one id follows. The read must fail before it touches
    // the list, which still holds the single player read above.
    EXPECT_FALSE(Leer(l, {0xFF, 0xFF, 1, 0}));
    EXPECT_EQ(ventas.GetNum(), 1);
    CVTDAListaCedibles c;
    EXPECT_TRUE(Leer(c, {0, 0}));
    EXPECT_EQ(CContextoJuego::m_pListaCedibles->GetNum(), 0);
}

// The offer check sets the accepted flag only at 90 % of the player's worth or more, and then in
// about half of the checks with a seeded generator.
TEST_F(ClasesMercado, ComprobacionSegunCotizacion)
{
    CJugador& p = *m_pP;
    CEquipo& o = *m_pO;
    // The selling club is not part of the key; the client sends this global in its body, so it
    // must be set before the checks are sent.
    CContextoJuego::m_nEquipoVendedorOnline = static_cast<uint16_t>(o.m_nId);
    const double precio = o.ValorarJugador(&p);
    ASSERT_GT(precio, 0.0);
    // The smallest whole-million fee the seller values at 90 % or more.
    auto valor = [&](float importe) {
        // Values a fee with the same function for every trial, without adding the offer to the
        // player, so the search leaves no entries behind.
        COfertaClub e;
        e.m_nEquipo = m_pT->m_nId;
        e.m_fImporte = importe;
        return static_cast<double>(ValorarOferta(o, p, e));
    };
    float alto = 1e6f;
    // Doubles the fee until it is valued high enough, which gives the search an upper end known to
    // pass. The cap of 1e12 ends the loop if no fee gets there, and the assertion below then stops
    // the test.
    while (valor(alto) < 0.9 * precio && alto < 1e12f)
        alto *= 2;
    ASSERT_GE(valor(alto), 0.9 * precio);
    float bajo = 0.0f;
    // Halves the range while keeping alto at a fee that passes. Sixty steps are plenty: a range of
    // 1,000,000 is less than 1 wide after twenty. It ends with alto just at the threshold and bajo
    // just under it, which are the two fees tried below. This relies on the value growing with the
    // fee.
    for (int i = 0; i < 60; ++i) {
        const float medio = (bajo + alto) / 2;
        (valor(medio) >= 0.9 * precio ? alto : bajo) = medio;
    }
    struct Caso {
        float importe;
        int minimo, maximo;  // accepted out of 200
    };
    // An even chance gives 100 acceptances in 200 checks with a spread of about 7, so 70 to 130
    // leaves more than four times that on either side. Under the threshold there is no luck
    // involved, and not one may be accepted.
    const Caso kCasos[] = {{alto, 70, 130}, {bajo, 0, 0}};
    for (const Caso& c : kCasos) {
        // The fixed seed makes every run draw the same numbers, so the count is the same each
        // time.
        klb_srand(1234);
        int aceptadas = 0;
        for (int i = 0; i < 200; ++i) {
            // A new offer replaces the one of the round before, so an accepted flag already
            // counted can't be counted again.
            p.m_aOfertasClub.RemoveAll();
            COfertaClub e;
            e.m_nEquipo = m_pT->m_nId;
            e.m_fImporte = c.importe;
            p.m_aOfertasClub.Anadir(e);
            ASSERT_TRUE(EnviarAlHost(FabricaDe<CVTDAComprobarOfertaSegunCotizacion>(),
                                     ClaveEquipoJugador(p.m_nId, m_pT->m_nId), kSocioA));
            if (p.BuscarOfertaClub(m_pT->m_nId)->m_nFlags & COfertaClub::kAceptada)
                ++aceptadas;
        }
        EXPECT_GE(aceptadas, c.minimo) << c.importe;
        EXPECT_LE(aceptadas, c.maximo) << c.importe;
    }
}

// The relation answers of every player, offer and market class, as one table.
TEST_F(ClasesMercado, RelacionesEnUnaTabla)
{
    CJugador& p = *m_pP;
    CEquipo& t = *m_pT;
    // The expected keys of the table are built from these ids: pid for the player, tid for the
    // offering club and oid for his own club.
    const uint32_t pid = p.m_nId, tid = t.m_nId, oid = m_pO->m_nId;
    p.m_nEquipo = static_cast<uint16_t>(oid);
    p.m_nHueco = 4;
    p.m_aOfertasClub.RemoveAll();
    // The offer from T gives the key k something to find, while the key of P with his own club,
    // sinOferta, has none. The table uses the pair to show that a relation can depend on the offer
    // being there.
    COfertaClub oc;
    oc.m_nEquipo = tid;
    p.m_aOfertasClub.Anadir(oc);
    const uint32_t k = ClaveEquipoJugador(pid, tid);
    const uint32_t sinOferta = ClaveEquipoJugador(pid, oid);
    const uint32_t titular = CVTDAJugadorTitular::ClaveTitular(oid, 4);
    const uint32_t huecoVacio = CVTDAJugadorTitular::ClaveTitular(oid, 40);
    // Moves anyone else out of slot 4, so that the slot key leads to P and to no other player of
    // the squad.
    for (CJugador* j : m_pO->m_aPlantilla)
        if (j != &p && j->m_nHueco == 4)
            j->m_nHueco = 30;
    // One question: an object of clase is asked, for a key of its own, which key of the class
    // pregunta belongs to it. inversa chooses the reverse method. The answer and the key returned
    // are checked separately, as a true answer may come with key 0.
    struct Caso {
        FabricaVTDA clase;
        bool inversa;
        FabricaVTDA pregunta;
        uint32_t clave;
        bool respuesta;
        uint32_t salida;
    };
    // A pattern worth knowing when rows are added: for the same k an action answers the acting
    // club (tid) when asked for the team, and its Contrato companion answers the player's own club
    // (oid). The action leads to its companion with k unchanged, and the companion leads back in
    // reverse. The loan offer is the exception, as it denies its companion in the direct question.
    // A false answer may still write the key, as the 0xFFF0 row of the goalkeeper view shows.
    const Caso kCasos[] = {
        // The whole player.
        {FabricaDe<CVTDAJugador>(), false, FabricaDe<CVTDAEquipo>(), pid, true, oid},
        {FabricaDe<CVTDAJugador>(), true, FabricaDe<CVTDAEquipo>(), pid, true, oid},
        {FabricaDe<CVTDAJugador>(), false, FabricaDe<CVTDAEquipo>(), 0xFFF0, false, 0},
        {FabricaDe<CVTDAJugador>(), false, FabricaDe<CVTDAJugadorTitular>(), pid, true, titular},
        {FabricaDe<CVTDAJugador>(), false, FabricaDe<CVTDAContratoJugador>(), pid, true, pid},
        {FabricaDe<CVTDAJugador>(), true, FabricaDe<CVTDAJugadorCedibleNo>(), pid, true, pid},
        {FabricaDe<CVTDAJugador>(), true, FabricaDe<CVTDADespedirJugadorEquipo>(), pid, true, pid},
        {FabricaDe<CVTDAJugador>(), false, FabricaDe<CVTDADespedirJugadorEquipo>(), pid, false, 0},
        {FabricaDe<CVTDAJugador>(), true, FabricaDe<CVTDAOfertaJugadorEquipo>(), pid, true, 0},
        {FabricaDe<CVTDAJugador>(), true, FabricaDe<CVTDAEliminarOfertaAJugador>(), pid, true, 0},
        {FabricaDe<CVTDAJugador>(), false, FabricaDe<CVTDAListaVentas>(), pid, false, 0},
        // The line-up slot.
        {FabricaDe<CVTDAJugadorTitular>(), false, FabricaDe<CVTDAEquipo>(), titular, false, 0},
        {FabricaDe<CVTDAJugadorTitular>(), false, FabricaDe<CVTDAVerRival>(), titular, true, oid},
        {FabricaDe<CVTDAJugadorTitular>(), false, FabricaDe<CVTDAVerRival>(), CVTDAJugadorTitular::ClaveTitular(0xFFF0, 4), true, 0},
        {FabricaDe<CVTDAJugadorTitular>(), false, FabricaDe<CVTDAJugador>(), titular, true, pid},
        {FabricaDe<CVTDAJugadorTitular>(), false, FabricaDe<CVTDAJugador>(), huecoVacio, true, 0},
        {FabricaDe<CVTDAJugadorTitular>(), true, FabricaDe<CVTDAJugador>(), titular, true, pid},
        {FabricaDe<CVTDAJugadorTitular>(), true, FabricaDe<CVTDAJugador>(), huecoVacio, false, 0},
        {FabricaDe<CVTDAJugadorTitular>(), true, FabricaDe<CVTDAJugador>(), 0, true, 0},
        // Sections and the ranking views.
        {FabricaDe<CVTDAOfertasJugador>(), false, FabricaDe<CVTDAEquipo>(), pid, true, oid},
        {FabricaDe<CVTDAOfertasJugador>(), true, FabricaDe<CVTDAJugador>(), pid, true, pid},
        {FabricaDe<CVTDAOfertasJugador>(), false, FabricaDe<CVTDAJugadorPorteros>(), pid, true, pid},
        {FabricaDe<CVTDAOfertasJugador>(), false, FabricaDe<CVTDAJugador>(), 0, false, 0},
        {FabricaDe<CVTDAJugadorGoleadores>(), false, FabricaDe<CVTDAJugador>(), pid, true, pid},
        {FabricaDe<CVTDAJugadorGoleadores>(), true, FabricaDe<CVTDAJugador>(), pid, false, 0},
        {FabricaDe<CVTDAJugadorGoleadores>(), true, FabricaDe<CVTDABasicosJugador>(), pid, true, pid},
        {FabricaDe<CVTDAJugadorPorteros>(), true, FabricaDe<CVTDABasicosJugador>(), 0xFFF0, false, 0xFFF0},
        // Actions on a player.
        {FabricaDe<CVTDAPromocionarJuvenilEquipo>(), false, FabricaDe<CVTDAEquipo>(), k, true, tid},
        {FabricaDe<CVTDAPromocionarJuvenilEquipo>(), false, FabricaDe<CVTDAJugador>(), k, true, pid},
        {FabricaDe<CVTDAModifOfertaJugadorEquipo>(), false, FabricaDe<CVTDAEquipoContratoModifOfertaJugadorEquipo>(), k, true, k},
        {FabricaDe<CVTDAModifOfertaJugadorEquipoContrato>(), false, FabricaDe<CVTDAEquipoContratoModifOfertaJugadorEquipoContrato>(), k, true, k},
        {FabricaDe<CVTDAModifOfertaJugadorEquipoContrato>(), false, FabricaDe<CVTDAJugador>(), k, true, pid},
        {FabricaDe<CVTDAEquipoContratoModifOfertaJugadorEquipo>(), false, FabricaDe<CVTDAEquipo>(), k, true, oid},
        {FabricaDe<CVTDAEquipoContratoModifOfertaJugadorEquipo>(), true, FabricaDe<CVTDAModifOfertaJugadorEquipo>(), k, true, k},
        {FabricaDe<CVTDAEquipoContratoModifOfertaJugadorEquipoContrato>(), true, FabricaDe<CVTDAModifOfertaJugadorEquipoContrato>(), k, true, k},
        {FabricaDe<CVTDAEquipoComprobarOfertaSegunCotizacion>(), false, FabricaDe<CVTDAEquipo>(), ClaveEquipoJugador(0xFFF0, tid), false, 0},
        {FabricaDe<CVTDAEquipoComprobarOfertaSegunCotizacion>(), true, FabricaDe<CVTDAComprobarOfertaSegunCotizacion>(), k, true, k},
        {FabricaDe<CVTDAComprobarOfertaSegunCotizacion>(), false, FabricaDe<CVTDAEquipoComprobarOfertaSegunCotizacion>(), k, true, k},
        {FabricaDe<CVTDAComprobarOfertaSegunCotizacion>(), false, FabricaDe<CVTDAEquipo>(), k, true, tid},
        {FabricaDe<CVTDACambiarTipoSeguroJugador>(), false, FabricaDe<CVTDAJugador>(), pid, true, pid},
        {FabricaDe<CVTDACambiarTipoSeguroJugador>(), false, FabricaDe<CVTDAEquipo>(), pid, false, 0},
        {FabricaDe<CVTDANoticias>(), false, FabricaDe<CVTDAEquipo>(), 5, true, 0},
        // The market.
        {FabricaDe<CVTDAJugadorVenta>(), false, FabricaDe<CVTDAJugador>(), pid, true, pid},
        {FabricaDe<CVTDAJugadorVentaNo>(), false, FabricaDe<CVTDAListaVentas>(), pid, true, 0},
        {FabricaDe<CVTDAJugadorCedible>(), false, FabricaDe<CVTDAListaCedibles>(), pid, true, 0},
        {FabricaDe<CVTDAJugadorCedibleNo>(), false, FabricaDe<CVTDAListaVentas>(), pid, false, 0},
        {FabricaDe<CVTDAOfertaJugadorEquipo>(), false, FabricaDe<CVTDAJugador>(), k, true, pid},
        {FabricaDe<CVTDAOfertaJugadorEquipo>(), false, FabricaDe<CVTDAEquipo>(), k, true, tid},
        {FabricaDe<CVTDAOfertaJugadorEquipo>(), false, FabricaDe<CVTDAOfertaJugadorEquipoContrato>(), k, true, k},
        {FabricaDe<CVTDAOfertaCesionJugadorEquipo>(), false, FabricaDe<CVTDAOfertaCesionJugadorEquipoContrato>(), k, false, 0},
        {FabricaDe<CVTDAAceptarOfertaCesionEquipo>(), false, FabricaDe<CVTDAEquipo>(), k, true, tid},
        {FabricaDe<CVTDARechazarOfertaCesionEquipo>(), false, FabricaDe<CVTDAJugador>(), k, true, pid},
        {FabricaDe<CVTDAOfertaJugadorEquipoContrato>(), false, FabricaDe<CVTDAJugador>(), k, true, pid},
        {FabricaDe<CVTDAOfertaJugadorEquipoContrato>(), false, FabricaDe<CVTDAEquipo>(), k, true, oid},
        {FabricaDe<CVTDAOfertaCesionJugadorEquipoContrato>(), false, FabricaDe<CVTDAEquipo>(), ClaveEquipoJugador(0xFFF0, tid), false, 0},
        {FabricaDe<CVTDAOfertaJugadorEquipoContrato>(), true, FabricaDe<CVTDAOfertaJugadorEquipo>(), k, true, k},
        {FabricaDe<CVTDAOfertaCesionJugadorEquipoContrato>(), true, FabricaDe<CVTDAOfertaCesionJugadorEquipo>(), k, true, k},
        {FabricaDe<CVTDAAceptarOfertaEquipo>(), false, FabricaDe<CVTDAJugador>(), k, true, pid},
        {FabricaDe<CVTDAAceptarOfertaEquipo>(), false, FabricaDe<CVTDAEquipo>(), k, true, tid},
        {FabricaDe<CVTDARechazarOfertaEquipo>(), false, FabricaDe<CVTDAEquipo>(), sinOferta, false, 0},
        {FabricaDe<CVTDAEliminarOfertaAJugador>(), false, FabricaDe<CVTDAJugador>(), k, true, pid},
        {FabricaDe<CVTDAEliminarOfertaAJugador>(), false, FabricaDe<CVTDAOfertasJugadoresEquipo>(), k, true, tid},
        {FabricaDe<CVTDAEliminarOfertaAJugador>(), false, FabricaDe<CVTDAHumanoEquipo>(), k, true, tid},
        {FabricaDe<CVTDAEliminarOfertaAJugador>(), false, FabricaDe<CVTDAEmpleadosHumanoEquipo>(), k, true, oid},
        {FabricaDe<CVTDAEliminarOfertaAJugador>(), false, FabricaDe<CVTDAListaVentas>(), k, false, 0},
        {FabricaDe<CVTDAVerRival>(), false, FabricaDe<CVTDAEquipo>(), tid, true, 0},
        {FabricaDe<CVTDAListaVentas>(), false, FabricaDe<CVTDAJugador>(), 0, true, 0},
        {FabricaDe<CVTDAListaCedibles>(), true, FabricaDe<CVTDAJugador>(), 0, true, 0},
    };
    // Copied into a vector because the rows of the section classes are generated and added to
    // those written by hand.
    std::vector<Caso> casos(std::begin(kCasos), std::end(kCasos));
    // Every one of the eleven section classes answers alike.
    for (FabricaVTDA seccion :
         {FabricaDe<CVTDABasicosJugador>(), FabricaDe<CVTDAEstadisticasJugador>(), FabricaDe<CVTDALesionJugador>(),
          FabricaDe<CVTDASeguroJugador>(), FabricaDe<CVTDAContratoJugador>(), FabricaDe<CVTDAEquipoContratoJugador>(),
          FabricaDe<CVTDAOfertasJugador>(), FabricaDe<CVTDACesionesJugador>(), FabricaDe<CVTDAIncidenciasJugador>(),
          FabricaDe<CVTDAConvocatoriasJugador>(), FabricaDe<CVTDAParametrosJugador>()}) {
        casos.push_back({seccion, false, FabricaDe<CVTDAEquipo>(), pid, true, oid});
        casos.push_back({seccion, true, FabricaDe<CVTDAEquipo>(), pid, true, oid});
        casos.push_back({seccion, false, FabricaDe<CVTDAJugadorGoleadores>(), pid, true, pid});
        casos.push_back({seccion, true, FabricaDe<CVTDAJugadorPorteros>(), pid, true, pid});
        casos.push_back({seccion, true, FabricaDe<CVTDAJugador>(), 0, false, 0});
        casos.push_back({seccion, false, FabricaDe<CVTDAListaVentas>(), pid, false, 0});
        // The other side of the relation: the whole player, asked in reverse, must know each of
        // the sections under his own id.
        casos.push_back({FabricaDe<CVTDAJugador>(), true, seccion, pid, true, pid});
    }
    for (const Caso& c : casos) {
        CVTDABase* o = c.clase(false);
        CVTDABase* q = c.pregunta(false);
        // Starts at a value other than 0, so a call that returns false without writing the key
        // fails in the rows that expect 0.
        uint32_t salida = 12345;
        const bool r = c.inversa ? o->ClaveRelacionadaInversa(c.pregunta, c.clave, salida)
                                 : o->ClaveRelacionada(c.pregunta, c.clave, salida);
        EXPECT_EQ(r, c.respuesta) << o->GetNombre() << (c.inversa ? " inverse " : " direct ") << q->GetNombre();
        EXPECT_EQ(salida, c.salida) << o->GetNombre() << (c.inversa ? " inverse " : " direct ") << q->GetNombre();
        o->Destruir();
        q->Destruir();
    }
}

// The client bodies of the actions; the host writes nothing, a client reads nothing.
TEST_F(ClasesMercado, CuerposDelCliente)
{
    COfertaJugador& terminos = *CContextoJuego::m_pOfertaContratoOnline;
    // Values other than the defaults make the bytes of terms and fee recognisable in the bodies
    // compared below.
    terminos.m_nEquipo = 5;
    COfertaClub& oferta = *CContextoJuego::m_pOfertaJugadorOnline;
    oferta.m_nEquipo = 5;
    CContextoJuego::m_nNivelSeguroOnline = 2;
    CContextoJuego::m_nEquipoVendedorOnline = 0x0102;
    ValorCesionOnline = 0x01020304;
    CesionAFilialOnline = 9;
    CFlujoMemoria ft, fo;
    terminos.Escribir(ft);
    oferta.Escribir(fo);
    const uint32_t k = 0x00070005;
    struct Caso {
        FabricaVTDA clase;
        Bytes tras;
    };
    // Bytes expected after the key. Numbers go low byte first: the selling club 0x0102 becomes 2,
    // 1, and the loan value 0x01020304 becomes 4, 3, 2, 1. The last byte of the loan offer is 1
    // although the global holds 9, so it travels as yes or no. Empty rows are actions for which
    // the key says everything.
    const Caso kCasos[] = {
        {FabricaDe<CVTDAPromocionarJuvenilEquipo>(), {}},
        {FabricaDe<CVTDAModifOfertaJugadorEquipo>(), ft.Bytes()},
        {FabricaDe<CVTDAModifOfertaJugadorEquipoContrato>(), fo.Bytes()},
        {FabricaDe<CVTDACambiarTipoSeguroJugador>(), DobleM(2)},
        {FabricaDe<CVTDAComprobarOfertaSegunCotizacion>(), {2, 1}},
        {FabricaDe<CVTDAOfertaCesionJugadorEquipo>(), {4, 3, 2, 1, 1}},
        {FabricaDe<CVTDAAceptarOfertaEquipo>(), {}},
        {FabricaDe<CVTDARechazarOfertaCesionEquipo>(), {}},
        {FabricaDe<CVTDAEliminarOfertaAJugador>(), {}},
    };
    for (const Caso& c : kCasos) {
        CVTDABase* o = c.clase(false);
        o->SetClave(k);
        Enlazar(*o, false, 1);
        Bytes esperado = DobleM(k);
        esperado.insert(esperado.end(), c.tras.begin(), c.tras.end());
        EXPECT_EQ(Escribir(*o), esperado) << o->GetNombre();
        int32_t pos = -1;
        // The client is offered its own full body and has to succeed without consuming any of it.
        EXPECT_TRUE(Leer(*o, esperado, &pos)) << o->GetNombre();
        EXPECT_EQ(pos, 0) << o->GetNombre();
        // The same object is linked again as the host, which must then write nothing, not even the
        // key.
        Enlazar(*o, true, kSocioA);
        EXPECT_TRUE(Escribir(*o).empty()) << o->GetNombre();
        o->Destruir();
    }
    // The transfer offer carries both parts in one body: key, then terms, then fee. The host reads
    // them in that order, so neither part can move without the other side.
    Bytes oferta2 = DobleM(k);
    oferta2.insert(oferta2.end(), ft.Bytes().begin(), ft.Bytes().end());
    oferta2.insert(oferta2.end(), fo.Bytes().begin(), fo.Bytes().end());
    CVTDAOfertaJugadorEquipo o;
    o.SetClave(k);
    Enlazar(o, false, 1);
    EXPECT_EQ(Escribir(o), oferta2);
    // The companions carry their key both ways.
    CVTDAEquipoComprobarOfertaSegunCotizacion comp;
    comp.SetClave(k);
    EXPECT_EQ(Escribir(comp), DobleM(k));
    // A second object with no key set proves that the companion takes it from the body.
    CVTDAEquipoComprobarOfertaSegunCotizacion comp2;
    EXPECT_TRUE(Leer(comp2, DobleM(k)));
    EXPECT_EQ(comp2.GetClave(), k);
}

// A transfer between two human clubs through real data groups: the offering club's client holds
// the offer and its companion for writing and releases them, the server (which has them locked for
// that user) carries the offer out; the owning club's client sends its acceptance the same way. The
// same acceptance from the offering club's user makes the whole group fail and changes nothing.
TEST_F(ClasesMercado, TraspasoEntreDosClubesHumanosPorGruposDeDatos)
{
    // One side of a connection with its own network, channel and data classes. The members are
    // built in the order written, and the channel takes the address of red, so red has to stay
    // first. The flag given to the constructor decides the role for both the network and the
    // database.
    struct SLadoGrupos {
        pruebared::CRedMemoria red;
        CCanalMensajes canal{&red};
        CVTDADB bd;
        explicit SLadoGrupos(bool cliente)
        {
            red.m_bHost = !cliente;
            bd.m_bCliente = cliente ? 1 : 0;
            bd.m_bServidor = cliente ? 0 : 1;
            bd.Inicializar(&canal, 0);
            bd.RegistrarClasesDatos();
        }
    };
    SLadoGrupos servidor(false);
    // The server side lives through the whole test, so the offer sent first is still known when
    // the acceptance arrives. Each client side exists only within one call of liberar.
    servidor.bd.PonerAnfitrion(&m_Anfitrion);
    CJugador& p = *m_pP;
    CEquipo& t = *m_pT;
    p.m_aOfertasJugador.RemoveAll();
    p.m_aOfertasClub.RemoveAll();
    // A fixed clause of 0 puts the ceiling at 50,000,000, and the money given to T covers the fee
    // of 2,000,000, so the offer can't be refused for its amount.
    p.m_Contrato.m_fClausula = 0.0f;
    p.m_Contrato.m_nFlags = CContrato::kClausulaFijada;
    t.LiberarNegociaciones();
    Dinero(t, 1e9, 1e9f);
    const uint32_t clave = ClaveEquipoJugador(p.m_nId, t.m_nId);
    // One user's release of `items`, read by the server: whether every body of the group was taken.
    auto liberar = [&](uint32_t usuario, std::vector<FabricaVTDA> items) {
        SLadoGrupos cliente(true);
        CVTDADataGroup g;
        g.m_pCanal = &cliente.canal;
        g.m_pBD = &cliente.bd;
        g.m_nIdPeer = 1;
        g.m_nPeticion = 5;
        for (FabricaVTDA c : items)
            g.AnadirItem(c, clave, true);
        // The bodies of the group are written here and take their content from the online globals,
        // so these must be filled before liberar is called.
        const Bytes cuerpo = Escribir(g);
        // Plays the part of the earlier lock request: the server has to know the user and hold
        // each item as locked for writing by him before it reads the release.
        servidor.bd.AnadirUsuario(usuario);
        for (FabricaVTDA c : items)
            servidor.bd.MarcarEscritura(c, clave, usuario);
        CVTDADataGroup r;
        r.m_pCanal = &servidor.canal;
        r.m_pBD = &servidor.bd;
        r.m_nIdPeer = usuario;
        int32_t pos = -1;
        // Read whole either way: a refused action still ends the write (its sender is answered).
        EXPECT_TRUE(Leer(r, cuerpo, &pos));
        EXPECT_EQ(pos, static_cast<int32_t>(cuerpo.size()));
        // Drops the user together with what he holds, so the next call can mark the same classes
        // and key for another user.
        servidor.bd.LiberarUsuario(usuario);
        // The group is read to its end in both cases, so the result of the read says nothing about
        // a refusal. This member does, and it is returned as the outcome.
        return r.m_bCuerposRechazados == 0;
    };
    COfertaJugador& terminos = *CContextoJuego::m_pOfertaContratoOnline;
    terminos = COfertaJugador();
    terminos.m_fSueldo = 5000.0f;
    terminos.m_nAnos = 3;
    COfertaClub& fee = *CContextoJuego::m_pOfertaJugadorOnline;
    fee = COfertaClub();
    fee.m_fImporte = 2000000.0f;
    // The offer and its companion are released in one group under the same key.
    EXPECT_TRUE(liberar(kSocioA, {FabricaDe<CVTDAOfertaJugadorEquipo>(), FabricaDe<CVTDAOfertaJugadorEquipoContrato>()}));
    ASSERT_NE(p.BuscarOfertaJugador(t.m_nId), nullptr);
    ASSERT_NE(p.BuscarOfertaClub(t.m_nId), nullptr);
    EXPECT_EQ(p.BuscarOfertaClub(t.m_nId)->m_fImporte, 2000000.0f);
    // Making the offer must not accept it. The two releases below show that the bit stays clear
    // for user A and is set by user B.
    EXPECT_EQ(p.BuscarOfertaClub(t.m_nId)->m_nFlags & COfertaClub::kAceptada, 0);

    EXPECT_FALSE(liberar(kSocioA, {FabricaDe<CVTDAAceptarOfertaEquipo>()})) << "the offering club's user";
    EXPECT_EQ(p.BuscarOfertaClub(t.m_nId)->m_nFlags & COfertaClub::kAceptada, 0);
    EXPECT_TRUE(liberar(kSocioB, {FabricaDe<CVTDAAceptarOfertaEquipo>()}));
    EXPECT_NE(p.BuscarOfertaClub(t.m_nId)->m_nFlags & COfertaClub::kAceptada, 0);
    // The log of the server's own database is read here, not that of m_Bd. Only its last line is
    // checked, as earlier actions have written to it too.
    const std::vector<std::string>& log = servidor.bd.GetLog();
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.back().find(" ***ACEPTA*** LA OFERTA DE TRASPASO DEL "), std::string::npos) << log.back();
}

// The player actions on the host for the acting club's own user: the insurance level (above 3
// refused), contract terms and a fee for another club's player (the entries are the acting club's
// whatever team they name; amounts that are not numbers refused), and a youth promotion from the
// second list into the squad.
TEST_F(ClasesMercado, AccionesDelJugadorEnElAnfitrion)
{
    CEquipo& t = *m_pT;
    CJugador& p = *m_pP;
    CJugador& deT = *t.m_aPlantilla[1];
    struct Seguro {
        int32_t nivel;
        bool hecho;
        uint8_t despues;
    };
    deT.m_nNivelSeguro = 1;
    // Each row starts from the level the row before left, so a refused row expects that value:
    // after level 0 is set, 4 and 255 both leave it at 0. The first row differs from the starting
    // level 1, so it shows a real change.
    const Seguro kSeguros[] = {{3, true, 3}, {0, true, 0}, {4, false, 0}, {255, false, 0}, {2, true, 2}};
    for (const Seguro& c : kSeguros) {
        CContextoJuego::m_nNivelSeguroOnline = c.nivel;
        EXPECT_EQ(EnviarAlHost(FabricaDe<CVTDACambiarTipoSeguroJugador>(), deT.m_nId, kSocioA), c.hecho) << c.nivel;
        EXPECT_EQ(deT.m_nNivelSeguro, c.despues) << c.nivel;
    }

    const uint32_t clave = ClaveEquipoJugador(p.m_nId, t.m_nId);
    struct Terminos {
        float sueldo;
        uint16_t equipoNombrado;
        bool hecho;
    };
    // The last two rows differ in the team named inside the terms, none and the owner's club. Both
    // must be filed under T, the club of the key.
    const Terminos kTerminos[] = {{std::nanf(""), 0, false}, {-5.0f, 0, false}, {7000.0f, 0, true},
                                  {8000.0f, static_cast<uint16_t>(m_pO->m_nId), true}};
    for (const Terminos& c : kTerminos) {
        p.m_aOfertasJugador.RemoveAll();
        *CContextoJuego::m_pOfertaContratoOnline = COfertaJugador();
        CContextoJuego::m_pOfertaContratoOnline->m_fSueldo = c.sueldo;
        CContextoJuego::m_pOfertaContratoOnline->m_nEquipo = c.equipoNombrado;
        EXPECT_EQ(EnviarAlHost(FabricaDe<CVTDAModifOfertaJugadorEquipo>(), clave, kSocioA), c.hecho) << c.sueldo;
        const COfertaJugador* o = p.BuscarOfertaJugador(t.m_nId);
        EXPECT_EQ(o != nullptr, c.hecho) << c.sueldo;
        // Looking up T's entry alone would miss one filed under the team named in the terms, so
        // the number of entries is checked as well.
        EXPECT_EQ(p.m_aOfertasJugador.GetNum(), c.hecho ? 1 : 0) << "only the acting club's entry";
        if (o) {
            EXPECT_EQ(o->m_fSueldo, c.sueldo);
        }
    }
    p.m_aOfertasClub.RemoveAll();
    *CContextoJuego::m_pOfertaJugadorOnline = COfertaClub();
    CContextoJuego::m_pOfertaJugadorOnline->m_fImporte = 3000000.0f;
    // The fee names the owner's club on purpose. The lookups below must find it under T and
    // nothing under O.
    CContextoJuego::m_pOfertaJugadorOnline->m_nEquipo = m_pO->m_nId;
    EXPECT_TRUE(EnviarAlHost(FabricaDe<CVTDAModifOfertaJugadorEquipoContrato>(), clave, kSocioA));
    ASSERT_NE(p.BuscarOfertaClub(t.m_nId), nullptr);
    EXPECT_EQ(p.BuscarOfertaClub(t.m_nId)->m_fImporte, 3000000.0f);
    EXPECT_EQ(p.BuscarOfertaClub(m_pO->m_nId), nullptr);
    // A refused change must keep the fee filed before: 3,000,000 is still there afterwards.
    CContextoJuego::m_pOfertaJugadorOnline->m_fImporte = std::nanf("");
    EXPECT_FALSE(EnviarAlHost(FabricaDe<CVTDAModifOfertaJugadorEquipoContrato>(), clave, kSocioA));
    EXPECT_EQ(p.BuscarOfertaClub(t.m_nId)->m_fImporte, 3000000.0f);

    // Youth promotion: a player of T's second list comes into the squad.
    CJugador* joven = t.m_aPlantilla[2];
    // He leaves the squad before he joins the second list, so he is in one list only and his
    // return can be put down to the promotion.
    ASSERT_NE(QuitarJugador(t, joven->m_nId), nullptr);
    AnadirSegundaLista(t, joven);
    // Compares addresses, so it finds this very player and not one with equal data.
    auto enPlantilla = [&](const CJugador* j) {
        for (const CJugador* x : t.m_aPlantilla)
            if (x == j)
                return true;
        return false;
    };
    ASSERT_TRUE(t.EstaEnSegundaLista(joven->m_nId));
    ASSERT_FALSE(enPlantilla(joven));
    EXPECT_TRUE(EnviarAlHost(FabricaDe<CVTDAPromocionarJuvenilEquipo>(), ClaveEquipoJugador(joven->m_nId, t.m_nId),
                             kSocioA));
    EXPECT_TRUE(enPlantilla(joven));
    EXPECT_FALSE(t.EstaEnSegundaLista(joven->m_nId));
    EXPECT_FALSE(EnviarAlHost(FabricaDe<CVTDAPromocionarJuvenilEquipo>(), ClaveEquipoJugador(0xFFF0, t.m_nId),
                              kSocioA));
}

// The news store travels whole on either side: an empty store is its group count 0; a body that
// does not read whole leaves the store as it was.
TEST_F(ClasesMercado, NoticiasEnteras)
{
    // Both stores of this test are local objects placed in the global pointer, since the class
    // reads and writes whatever store that points at. The pointer found at the start is put back
    // at the end, before the locals go.
    CNoticias propias;
    CNoticias* antes = CContextoJuego::m_pNoticias;
    CContextoJuego::m_pNoticias = &propias;
    CVTDANoticias n;
    n.SetClave(77);
    // The count of groups is a single byte, unlike the two bytes of the market lists.
    EXPECT_EQ(Escribir(n), Bytes{0});
    propias.AnadirGrupo(1000, 0);
    propias.AnadirGrupo(1001, 1);
    const Bytes dos = Escribir(n);
    ASSERT_GT(dos.size(), 1u);
    EXPECT_EQ(dos[0], 2);
    CNoticias otras;
    CContextoJuego::m_pNoticias = &otras;
    otras.AnadirGrupo(1200, 0);
    // Cuts the body at every length from 1 byte to one less than the whole. Each must be refused
    // with the one group of otras still there, so a read that fails near its end may not have
    // replaced anything by then.
    for (size_t corte = 1; corte < dos.size(); ++corte) {
        EXPECT_FALSE(Leer(n, Bytes(dos.begin(), dos.begin() + static_cast<long>(corte)))) << corte;
        ASSERT_EQ(otras.GetNumGrupos(), 1) << corte;
    }
    int32_t pos = -1;
    EXPECT_TRUE(Leer(n, dos, &pos));
    EXPECT_EQ(pos, static_cast<int32_t>(dos.size()));
    // Writing the store again gives the bytes of the two groups sent, so the read replaced the
    // group 1200 instead of adding to it.
    EXPECT_EQ(Escribir(n), dos);
    EXPECT_EQ(n.GetClave(), 77u) << "no key travels: the key stays as set";
    CContextoJuego::m_pNoticias = antes;
}

// On the host, a client's line-up slot body may only write the player in a slot of the sender's own
// team: a body naming another club's player, or a slot of another user's team, is refused and
// changes nothing.
TEST_F(ClasesMercado, TitularEnElAnfitrionSoloDelEquipoPropio)
{
    CEquipo& t = *m_pT;
    CJugador& propio = *t.m_aPlantilla[0];
    propio.m_nHueco = 5;
    // Frees slot 5 of T for propio alone, and the loop below does the same in O for P, so each
    // slot key leads to a single player.
    for (CJugador* j : t.m_aPlantilla)
        if (j != &propio && j->m_nHueco == 5)
            j->m_nHueco = 30;
    CJugador& ajeno = *m_pP;
    ajeno.m_nHueco = 5;
    for (CJugador* j : m_pO->m_aPlantilla)
        if (j != &ajeno && j->m_nHueco == 5)
            j->m_nHueco = 30;
    // Writes the player as for a saved game, so two states can be compared whole.
    auto estado = [](const CJugador& j) {
        CFlujoMemoria f;
        EscribirJugadorPartida(j, f);
        return f.Bytes();
    };
    // A client's body for slot 5 of `equipo` naming `jugador`, with his form changed to 77.
    auto cuerpo = [&](CEquipo& equipo, CJugador& jugador) {
        // The form is 77 only while the body is written and is put back at once. The world keeps
        // its value, and a 77 found later must have come through the host.
        const uint8_t forma = jugador.m_nForma;
        jugador.m_nForma = 77;
        CVTDAJugador entero;
        entero.SetClave(jugador.m_nId);
        Bytes b = Escribir(entero);
        jugador.m_nForma = forma;
        // The body is the slot key followed by the player written whole. The two name a slot and a
        // player independently, which lets a row combine T's slot with a player of O.
        Bytes r = DobleM(CVTDAJugadorTitular::ClaveTitular(equipo.m_nId, 5));
        r.insert(r.end(), b.begin(), b.end());
        return r;
    };
    struct Caso {
        const char* nombre;
        CEquipo* equipo;
        CJugador* jugador;
        uint32_t peer;
        bool leido;
    };
    // The first row has the sender's own slot but a player who isn't in that team; the second has
    // a slot and player that match but belong to another user. The last two send matching slot and
    // player from the user who runs the team.
    const Caso kCasos[] = {
        {"another club's player in our slot", &t, &ajeno, kSocioA, false},
        {"another user's slot", m_pO, &ajeno, kSocioA, false},
        {"our own slot", &t, &propio, kSocioA, true},
        {"their own slot", m_pO, &ajeno, kSocioB, true},
    };
    for (const Caso& c : kCasos) {
        const Bytes b = cuerpo(*c.equipo, *c.jugador);
        // Set after the body is built and different from 77, so an unchanged player (60) and a
        // written one (77) can be told apart. The snapshot is taken after this, so it includes the
        // 60.
        c.jugador->m_nForma = 60;
        const Bytes antesForma = estado(*c.jugador);
        CVTDAJugadorTitular host;
        Enlazar(host, true, c.peer);
        EXPECT_EQ(Leer(host, b), c.leido) << c.nombre;
        EXPECT_EQ(c.jugador->m_nForma, c.leido ? 77 : 60) << c.nombre;
        if (!c.leido) {
            // The form alone could hide a partly written player, so a refused body is checked
            // against his whole saved state.
            EXPECT_EQ(estado(*c.jugador), antesForma) << c.nombre;
        }
    }
}

}  // namespace
