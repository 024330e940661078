// The player card's offers page and loan request, driven through the card's own items and the
// page's controls: which offers the club may answer, the notices an answer files, the loan request's
// entry and answer, the scroll bar and REFUSE sharing 1550, and the loan request's checks in order.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/ventanamensaje.h"
#include "club/cajaequipo.h"
#include "club/cesiones.h"
#include "club/humanoequipoclub.h"
#include "club/ofertas.h"
#include "comun/idioma_restaurado.h"
#include "comun/pintado_comprobado.h"
#include "core/aviso.h"
#include "core/contrato.h"
#include "core/ofertaclub.h"
#include "core/ofertajugador.h"
#include "core/plantillasavisos.h"
#include "core/textodinero.h"
#include "entorno_ficha.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/club/playercard/dlgcesion.h"
#include "screens/club/playercard/klbwinfichaj.h"
#include "texts/sin_contexto.h"
#include "texts/tablas.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwinfichaj.h"
#include "texts/tx_klbwinfichaj_ofertas.h"
#include "texts/tx_klbwinfichaj_renovar.h"
#include "comun/graficos_pantallas.h"

namespace {

namespace eo = estado_oferta;

class FichaOfertas : public PruebaFicha {
protected:
    void SetUp() override
    {
        PruebaFicha::SetUp();
        Plantilla(kRival, 11);
        Plantilla(kOtro, 11);
        // The offering club's office, where the answers' notices go.
        delete Equipo(kRival).m_pOficina;
        Equipo(kRival).m_pOficina = new CHumanoEquipoClub();
        // The answers' notice templates, so that an office files them.
        for (uint32_t tipo : {1021u, 1098u})
            AnadirPlantillaNota(tipo);
    }
    void TearDown() override
    {
        for (uint32_t e : {kClub, kRival, kOtro})
            Equipo(e).LiberarNegociaciones();
        Club().m_nPaisLiga = 0;
        PruebaFicha::TearDown();
    }
    // An offer of `club` to the player: terms (immediate when asked) and the offer to his club.
    static void Ofrecer(CJugador& j, uint32_t club, float importe, bool inmediata = true)
    {
        COfertaJugador t;
        t.m_nEquipo = static_cast<uint16_t>(club);
        t.m_fSueldo = 2000000.0f;
        t.m_nAnos = 3;
        t.m_nEstado = static_cast<uint8_t>(eo::kPendiente | (inmediata ? eo::kConsentimiento : 0));
        j.AnadirOfertaJugador(t);
        COfertaClub q;
        q.Iniciar(club, importe, 0, 0);
        j.AnadirOfertaClub(q);
    }
    bool Pedir(KLBWinFichaj& f, CJugador* j, bool ofertas = true)
    {
        PeticionFichaJugador().m_pJugador = j;
        PeticionFichaJugador().m_bOtroClub = ofertas ? 1 : 0;
        return f.Init(&m_Pantalla, &Club(), 0) != 0;
    }
    // LOAN PLAYER on the card of another club's player, its message (where one comes) answered: what
    // the card ends with.
    int PedirCesionEnFicha(CJugador& j, const char* mensaje)
    {
        KLBWinFichaj f;
        if (!Pedir(f, &j, false) || !f.BarraMercado().TieneOpcion(KLBWinFichaj::kPedirCesion)) {
            ADD_FAILURE() << "the card offers no LOAN PLAYER";
            return -1;
        }
        CGFXGuion g;
        Elegir(g, f, KLBWinFichaj::kPedirCesion);
        if (mensaje)
            Mensaje(g, mensaje);
        g.Terminar(0);
        return g.EjecutarModal(f);
    }
    // Notices of a kind about the player in the rival's office.
    int Avisos(uint32_t tipo, uint32_t jugador)
    {
        auto* o = dynamic_cast<CHumanoEquipoClub*>(Equipo(kRival).m_pOficina);
        int n = 0;
        for (const CListaAvisos& cola : o->m_Colas.m_aColas)
            for (int i = 0; i < cola.GetNum(); ++i)
                n += cola[i].m_nTipo == tipo && cola[i].m_nJugador == jugador && cola[i].m_nEquipo == kClub ? 1 : 0;
        return n;
    }
};

// Which entries the club may answer, as the page shows them: the buttons exist exactly then. In
// their place an offer that pays the player's binding clause says it is paid (the page showed the
// fee and no buttons, without a word why).
TEST_F(FichaOfertas, TheClubAnswersOnlyImmediateOffersBelowTheClause)
{
    struct Caso {
        const char* nombre;
        uint32_t ofertante;
        float importe;
        bool inmediata, clausula, propio, responder;
        bool pagada = false;  // the page says the clause is paid
    };
    const Caso casos[] = {
        {"clause equal to the amount", kRival, 5000000.0f, true, true, true, false, true},
        {"one peseta less", kRival, 4999999.0f, true, true, true, true},
        {"no clause", kRival, 90000000.0f, true, false, true, true},
        {"at contract end", kRival, 1000000.0f, false, true, true, false},
        {"at contract end, the clause's fee", kRival, 5000000.0f, false, true, true, false},
        {"the own renewal", kClub, 1000000.0f, true, true, true, false},
        {"another club's player", kRival, 1000000.0f, true, true, false, false},
        {"another club's player, his clause paid", kRival, 5000000.0f, true, true, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CJugador& j = c.propio ? *EnHueco(5) : *EnHueco(5, kOtro);
        j.m_aOfertasJugador.RemoveAll();
        j.m_aOfertasClub.RemoveAll();
        j.m_Contrato.m_fClausula = 5000000.0f;
        j.m_Contrato.m_nFlags = c.clausula ? CContrato::kClausulaFijada : 0;
        Ofrecer(j, c.ofertante, c.importe, c.inmediata);
        KLBWinFichaj f;
        ASSERT_TRUE(Pedir(f, &j));
        ASSERT_TRUE(f.AbrirPagina(KLBWinFichaj::kPaginaOfertas));
        CPaginaOfertas& p = f.PaginaOfertas();
        EXPECT_EQ(f.PaginaAbierta(), KLBWinFichaj::kPaginaOfertas);
        EXPECT_STREQ(f.TituloPagina().GetText(), tx_klbwinfichaj_ofertas::TX_OFERTASALJUGADOR);
        EXPECT_EQ(p.NumEntradas(), 1);
        EXPECT_FALSE(p.Scroll().IsCreated());
        EXPECT_EQ(p.Detalle().GetTerminos(), &j.m_aOfertasJugador[0]);
        EXPECT_STREQ(p.Detalle().TextoClub(), c.ofertante == kClub ? "Norte" : "Sur");
        EXPECT_EQ(p.Detalle().BotonAceptar().IsCreated(), c.responder);
        EXPECT_EQ(p.Detalle().BotonRechazar().IsCreated(), c.responder);
        EXPECT_EQ(p.Detalle().EtiquetaPagada().IsCreated(), c.pagada);
        if (c.pagada) {
            EXPECT_STREQ(p.Detalle().EtiquetaPagada().GetText(), tx_klbwinfichaj_ofertas::TX_CLAUSULAPAGADA);
        }
        if (c.responder) {
            EXPECT_EQ(p.Detalle().BotonAceptar().GetId(), CDetalleOferta::kIdAceptarOferta);
            EXPECT_EQ(p.Detalle().BotonRechazar().GetId(), CDetalleOferta::kIdRechazarOferta);
        }
    }
}

// Accepting twice files the acceptance once; refusing afterwards takes it back and files the
// refusal; a refusal of an offer never accepted files nothing.
TEST_F(FichaOfertas, AnswersFileTheirNoticesInTheOfferingClubsOffice)
{
    CJugador& j = *EnHueco(5);
    Ofrecer(j, kRival, 3000000.0f);
    CJugador& k = *EnHueco(6);
    Ofrecer(k, kRival, 3000000.0f);
    {
        KLBWinFichaj f;
        ASSERT_TRUE(Pedir(f, &j));
        CGFXGuion g;
        Elegir(g, f, KLBWinFichaj::kOfertas);
        auto pulsar = [&](bool aceptar) {
            g.Accion([&f, aceptar] {
                CDetalleOferta& d = f.PaginaOfertas().Detalle();
                ASSERT_TRUE(GFXPostClickControl(aceptar ? static_cast<CRORIridow*>(&d.BotonAceptar())
                                                        : static_cast<CRORIridow*>(&d.BotonRechazar())));
            });
        };
        pulsar(true);
        pulsar(true);
        g.Accion([&] {
            EXPECT_EQ(Avisos(1098, j.m_nId), 1);
            EXPECT_EQ(Avisos(1021, j.m_nId), 0);
            const COfertaClub* q = j.BuscarOfertaClub(kRival);
            EXPECT_EQ(q->m_nFlags & (eo::kRespondida | eo::kAceptada), eo::kRespondida | eo::kAceptada);
            EXPECT_EQ(f.PaginaOfertas().Detalle().BotonAceptar().GetCheck(), 1);
            EXPECT_EQ(f.PaginaOfertas().Detalle().BotonRechazar().GetCheck(), 0);
        });
        pulsar(false);
        g.Accion([&] {
            EXPECT_EQ(Avisos(1098, j.m_nId), 0);
            EXPECT_EQ(Avisos(1021, j.m_nId), 1);
            const COfertaClub* q = j.BuscarOfertaClub(kRival);
            EXPECT_EQ(q->m_nFlags & (eo::kRespondida | eo::kAceptada), eo::kRespondida);
            EXPECT_EQ(f.PaginaOfertas().Detalle().BotonAceptar().GetCheck(), 0);
            EXPECT_EQ(f.PaginaOfertas().Detalle().BotonRechazar().GetCheck(), 1);
        });
        g.Terminar(0);
        EXPECT_EQ(g.EjecutarModal(f), 0);
    }
    KLBWinFichaj f;
    ASSERT_TRUE(Pedir(f, &k));
    CGFXGuion g;
    Elegir(g, f, KLBWinFichaj::kOfertas);
    g.Accion([&] { ASSERT_TRUE(GFXPostClickControl(&f.PaginaOfertas().Detalle().BotonRechazar())); });
    g.Terminar(0);
    EXPECT_EQ(g.EjecutarModal(f), 0);
    EXPECT_EQ(Avisos(1098, k.m_nId), 0);
    EXPECT_EQ(Avisos(1021, k.m_nId), 0);
    EXPECT_EQ(k.BuscarOfertaClub(kRival)->m_nFlags & (eo::kRespondida | eo::kAceptada), eo::kRespondida);
}

// One offer and a loan request: two entries, the request last. The scroll bar's notifications
// (id 1550) move between them and never answer; the REFUSE click (also 1550) answers the request's
// pair only through its own buttons (1600, 1650).
TEST_F(FichaOfertas, TheLoanRequestIsTheLastEntryAndTheScrollBarNeverAnswers)
{
    CJugador& j = *EnHueco(5);
    Ofrecer(j, kRival, 3000000.0f);
    j.m_PeticionCesion.m_nEquipo = static_cast<uint16_t>(kOtro);
    j.m_PeticionCesion.m_nDuracion = 255;
    KLBWinFichaj f;
    ASSERT_TRUE(Pedir(f, &j));
    CGFXGuion g;
    Elegir(g, f, KLBWinFichaj::kOfertas);
    g.Accion([&] {
        CPaginaOfertas& p = f.PaginaOfertas();
        EXPECT_EQ(p.NumEntradas(), 2);
        ASSERT_TRUE(p.Scroll().IsCreated());
        EXPECT_EQ(p.Scroll().GetId(), CPaginaOfertas::kIdScroll);
        EXPECT_EQ(p.EntradaMostrada(), 0);
        GFXPostClick(p.Scroll().GetArrowDown());
    });
    g.Accion([&] {
        CDetalleOferta& d = f.PaginaOfertas().Detalle();
        EXPECT_EQ(f.PaginaOfertas().EntradaMostrada(), 1);
        EXPECT_EQ(d.GetCesion(), &j.m_PeticionCesion);
        EXPECT_EQ(d.GetTerminos(), nullptr);
        EXPECT_STREQ(d.TextoClub(), "Este");
        ASSERT_TRUE(d.BotonAceptar().IsCreated());
        EXPECT_EQ(d.BotonAceptar().GetId(), CDetalleOferta::kIdAceptarCesion);
        EXPECT_EQ(d.BotonRechazar().GetId(), CDetalleOferta::kIdRechazarCesion);
        // The scroll never touched the offer's answer.
        EXPECT_EQ(j.BuscarOfertaClub(kRival)->m_nFlags & eo::kRespondida, 0);
        ASSERT_TRUE(GFXPostClickControl(&d.BotonAceptar()));
    });
    g.Accion([&] {
        EXPECT_EQ(j.m_PeticionCesion.m_nFlags & (CPeticionCesion::kContestada | CPeticionCesion::kAceptada),
                  CPeticionCesion::kContestada | CPeticionCesion::kAceptada);
        ASSERT_TRUE(GFXPostClickControl(&f.PaginaOfertas().Detalle().BotonRechazar()));
    });
    g.Accion([&] {
        EXPECT_EQ(j.m_PeticionCesion.m_nFlags & (CPeticionCesion::kContestada | CPeticionCesion::kAceptada),
                  CPeticionCesion::kContestada);
        EXPECT_EQ(f.PaginaOfertas().Detalle().BotonRechazar().GetCheck(), 1);
        EXPECT_EQ(j.BuscarOfertaClub(kRival)->m_nFlags & eo::kRespondida, 0);
        GFXPostClick(f.PaginaOfertas().Scroll().GetArrowUp());
    });
    g.Accion([&] {
        EXPECT_EQ(f.PaginaOfertas().EntradaMostrada(), 0);
        EXPECT_EQ(f.PaginaOfertas().Detalle().GetTerminos(), &j.m_aOfertasJugador[0]);
    });
    g.Terminar(0);
    EXPECT_EQ(g.EjecutarModal(f), 0);
}

TEST_F(FichaOfertas, APlayerWithoutOffersShowsAnEmptyPageAndAutomaticFinancesNone)
{
    CJugador& j = *EnHueco(5);
    {
        KLBWinFichaj f;
        ASSERT_TRUE(Pedir(f, &j));
        ASSERT_TRUE(f.AbrirPagina(KLBWinFichaj::kPaginaOfertas));
        EXPECT_EQ(f.PaginaOfertas().NumEntradas(), 0);
        EXPECT_EQ(f.PaginaOfertas().EntradaMostrada(), -1);
        EXPECT_FALSE(f.PaginaOfertas().Scroll().IsCreated());
        EXPECT_EQ(f.PaginaOfertas().Detalle().GetTerminos(), nullptr);
        EXPECT_EQ(f.PaginaOfertas().Detalle().GetCesion(), nullptr);
        EXPECT_FALSE(f.PaginaOfertas().Detalle().BotonAceptar().IsCreated());
    }
    // Automatic finances: the page closes the open one and opens nothing.
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_FINANZAS_AUTOMATICAS, 1);
    KLBWinFichaj f;
    ASSERT_TRUE(Pedir(f, &j));
    ASSERT_TRUE(f.AbrirPagina(KLBWinFichaj::kPaginaTacticas));
    EXPECT_FALSE(f.AbrirPagina(KLBWinFichaj::kPaginaOfertas));
    EXPECT_EQ(f.PaginaAbierta(), 0);
}

// The conditions the detail's icons show, one bit per icon.
TEST_F(FichaOfertas, TheIconsFollowTheConditionsOfTheTerms)
{
    COfertaJugador t;
    EXPECT_EQ(CDetalleOferta::IconosTerminos(t), 0u);
    t.m_nClausulas = CContrato::kCasaCoche | CContrato::kClausulaFijada | 0x40;  // the clause itself has no icon
    t.m_nPartidosRenovacion = 20;
    t.m_fPrimaCopa = 1.0f;
    t.m_fPrimaObjetivo = 5.0f;
    EXPECT_EQ(CDetalleOferta::IconosTerminos(t), (1u << 1) | (1u << 5) | (1u << 7) | (1u << 10));
    t = COfertaJugador();
    t.m_nClausulas = 0x1F;
    t.m_fPrimaGol = t.m_fPrimaEuropa = t.m_fPrimaTitulo = 1.0f;
    EXPECT_EQ(CDetalleOferta::IconosTerminos(t), 0x1Fu | (1u << 6) | (1u << 8) | (1u << 9));
}

// The loan request's checks, in their order, each refusal leaving the player untouched; then the
// weeks: 255 for a club outside England, the loan window's choice for an English one; a request
// made is reported before the card closes, as an offer is.
TEST_F(FichaOfertas, TheLoanRequestChecksInOrderAndRecordsTheWeeks)
{
    CJugador& j = *EnHueco(3, kRival);
    j.m_nNacionalidad = 2;  // foreign in the league
    // Money for the fee: what the club can pay is a check of its own (below).
    CCajaEquipo caja(Club());
    caja.SetSaldo(4000000000.0);
    caja.SetDineroDisponible(2000000000.0);
    ASSERT_LT(PrecioCesionAPagar(Equipo(kRival), &j), 2000000000.0f);
    char maxOfertas[256];
    std::snprintf(maxOfertas, sizeof maxOfertas, tx_MIXED::TX_MAXOFERTAS[1], 4u);
    auto pedir = [&](const char* mensaje, int resultado) { EXPECT_EQ(PedirCesionEnFicha(j, mensaje), resultado); };
    // Four negotiations and the foreigners' limit both reached: the negotiations are named first.
    for (uint32_t id = 500; id < 504; ++id)
        Club().AbrirNegociacion(id, 0);
    for (int h = 1; h <= 6; ++h)
        EnHueco(h)->m_nNacionalidad = 2;
    auto cedidos = [&](int n) {
        for (int h = 10; h < 10 + n; ++h)
            EnHueco(h)->m_Contrato.m_nEquipo = static_cast<uint16_t>(kOtro);
    };
    cedidos(2);  // two on loan: LOAN PLAYER is offered
    pedir(maxOfertas, 0);
    Club().CerrarNegociacion(500);
    pedir(tx_klbwinfichaj_ofertas::TX_NOMASEXTRANJEROSPLANTILLA, 0);
    EXPECT_EQ(j.m_nEquipoProximo, 0u);
    for (int h = 1; h <= 6; ++h)
        EnHueco(h)->m_nNacionalidad = 1;
    // Outside England: 255 weeks, and the manager told that his request went.
    pedir(tx_klbwinfichaj::TX_CESIONPEDIDA, 900);
    EXPECT_EQ(j.m_nEquipoProximo, kClub);
    EXPECT_EQ(j.m_nTemporadaProxima, 255);
    // The request the weekly pass answers, and its thread in the state of offers.
    EXPECT_EQ(j.m_PeticionCesion.GetEquipo(), kClub);
    EXPECT_EQ(j.m_PeticionCesion.m_nDuracion, 255);
    EXPECT_NE(Club().BuscarNegociacion(j.m_nId), nullptr);
    // England: the loan window's weeks (4 + 2), or nothing when cancelled; the request withdrawn first
    // (CANCEL in the state of offers), which frees its thread.
    Club().RetirarOferta(&j, false);
    EXPECT_EQ(j.m_nEquipoProximo, 0u);
    EXPECT_FALSE(j.m_PeticionCesion.Existe());
    Club().m_nPaisLiga = 30;
    {
        KLBWinFichaj f;
        ASSERT_TRUE(Pedir(f, &j, false));
        CGFXGuion g;
        Elegir(g, f, KLBWinFichaj::kPedirCesion);
        g.Accion([] { ASSERT_TRUE(GFXPostClickId(nullptr, CDlgCesion::kIdCancelar)); });
        g.Terminar(0);
        EXPECT_EQ(g.EjecutarModal(f), 0);
        EXPECT_EQ(j.m_nEquipoProximo, 0u);
    }
    KLBWinFichaj f;
    ASSERT_TRUE(Pedir(f, &j, false));
    CGFXGuion g;
    Elegir(g, f, KLBWinFichaj::kPedirCesion);
    g.Accion([] { ASSERT_TRUE(GFXPostClickId(nullptr, CDlgCesion::kIdMasSemanas)); });
    g.Accion([] { ASSERT_TRUE(GFXPostClickId(nullptr, CDlgCesion::kIdMasSemanas)); });
    g.Accion([] { ASSERT_TRUE(GFXPostClickId(nullptr, CDlgCesion::kIdAceptar)); });
    Mensaje(g, tx_klbwinfichaj::TX_CESIONPEDIDA);
    EXPECT_EQ(g.EjecutarModal(f), 900);
    EXPECT_EQ(j.m_nEquipoProximo, kClub);
    EXPECT_EQ(j.m_nTemporadaProxima, 6);
}

// Four players on loan at the receiving club: the loaned-players message, before the foreigners'.
TEST_F(FichaOfertas, FourPlayersOnLoanRefuseTheRequest)
{
    CJugador& j = *EnHueco(3, kRival);
    j.m_nNacionalidad = 2;
    for (int h = 1; h <= 6; ++h)
        EnHueco(h)->m_nNacionalidad = 2;
    // The card offers the item below three on loan; the check itself counts the squad again when the
    // command runs, so the players arrive while the card is open.
    KLBWinFichaj f;
    ASSERT_TRUE(Pedir(f, &j, false));
    ASSERT_TRUE(f.BarraMercado().TieneOpcion(KLBWinFichaj::kPedirCesion));
    for (int h = 10; h < 14; ++h)
        EnHueco(h)->m_Contrato.m_nEquipo = static_cast<uint16_t>(kOtro);
    CGFXGuion g;
    Elegir(g, f, KLBWinFichaj::kPedirCesion);
    Mensaje(g, tx_klbwinfichaj_ofertas::TX_MAXCEDIDOS);
    g.Terminar(0);
    EXPECT_EQ(g.EjecutarModal(f), 0);
    EXPECT_EQ(j.m_nEquipoProximo, 0u);
}

// A request the player's club does not keep is not reported as made: the manager reads why (the
// player plays for another team, or a team of the same or a higher division already has him for
// next season), the card stays open, and nothing waits for the weekly pass.
TEST_F(FichaOfertas, ARequestNotKeptSaysWhyAndTheCardStays)
{
    Club().m_nNivel = 2;
    CCajaEquipo caja(Club());
    caja.SetSaldo(4000000000.0);
    caja.SetDineroDisponible(2000000000.0);
    struct Caso {
        const char* nombre;
        bool fuera;   // he plays for another team
        int reclamo;  // the division of a team that has him for next season, relative to the club's
        const char* mensaje;
        int resultado;
    };
    const Caso casos[] = {
        {"on loan elsewhere", true, 0, tx_klbwinfichaj::TX_CESIONFUERADESUCLUB, 0},
        {"a team of the same division has him", false, 0, tx_klbwinfichaj::TX_CESIONPEDIDOPOROTRO, 0},
        {"a stronger team has him", false, -1, tx_klbwinfichaj::TX_CESIONPEDIDOPOROTRO, 0},
        {"a weaker team had him", false, 1, tx_klbwinfichaj::TX_CESIONPEDIDA, 900},
    };
    int hueco = 3;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CJugador& j = *EnHueco(hueco++, kRival);
        if (c.fuera) {
            j.m_nEquipo = static_cast<uint16_t>(kOtro);
        } else {
            Equipo(kOtro).m_nNivel = static_cast<uint32_t>(static_cast<int>(Club().m_nNivel) + c.reclamo);
            j.m_nEquipoProximo = static_cast<uint16_t>(kOtro);
        }
        EXPECT_EQ(PedirCesionEnFicha(j, c.mensaje), c.resultado);
        EXPECT_EQ(j.m_PeticionCesion.Existe(), c.resultado == 900);
        EXPECT_EQ(Club().BuscarNegociacion(j.m_nId) != nullptr, c.resultado == 900);
        EXPECT_EQ(j.m_nEquipoProximo, c.resultado == 900 ? kClub : (c.fuera ? 0u : kOtro));
    }
}

// What became of a loan request reads whole in the message window in every language: its text
// control holds every line of the answer, made or refused.
TEST_F(FichaOfertas, TheLoanRequestsAnswersStandWholeInEveryLanguage)
{
    CIdiomaRestaurado idioma(true);
    for (int32_t lengua = 1; lengua <= 7; ++lengua) {
        textos::principal::AplicarIdiomaJuego(lengua);
        for (PeticionCesion r : {PeticionCesion::kPedida, PeticionCesion::kFueraDeSuClub, PeticionCesion::kPedidoPorOtro,
                                 PeticionCesion::kNoValida}) {
            const std::string texto = TextoPeticionCesion(r);
            SCOPED_TRACE(testing::Message() << "language " << lengua << ": " << texto);
            CGFXGuion g;
            g.Accion([&texto] {
                auto* m = dynamic_cast<CVentanaMensaje*>(CRORIridow::modalWindow);
                ASSERT_NE(m, nullptr);
                EXPECT_EQ(SinSaltos(m->Texto().GetText()), SinSaltos(texto));
                CGFXSurface lienzo;
                ASSERT_TRUE(lienzo.Create(m->Texto().Width(), m->Texto().Height(), 32));
                EXPECT_FALSE(PintarComprobandoTextos(m->Texto(), lienzo).empty());
                m->EndModal(GFX_MB_ACEPTAR);
            });
            g.Encolar();
            MensajePersonaje(TEXTO_NOMBREPRODUCTO, texto.c_str(), 1, 0, 0);
            EXPECT_EQ(CGFXSistema::PasosGuionPendientes(), 0);
            if (CGFXSistema::PasosGuionPendientes() > 0)
                CGFXSistema::Reiniciar();
        }
    }
}

// The loan's fee is paid when the loan is carried out, and the request is refused at once, as an
// offer for a signing is, when the week's balance cannot pay it or the board's money for transfers
// does not reach it; each refusal asks nothing of the player's club.
TEST_F(FichaOfertas, ALoanTheClubCannotPayIsRefusedWithItsReason)
{
    CJugador& j = *EnHueco(3, kRival);
    const double precio = PrecioCesionAPagar(Equipo(kRival), &j);
    ASSERT_GT(precio, 0.0);
    struct Caso {
        const char* nombre;
        double saldo, disponible;  // fractions of the fee
        const char* mensaje;
        int resultado;
    };
    const Caso casos[] = {
        {"sin caja", 0.5, 0.5, tx_klbwinfichaj_renovar::TX_NOCASHDISPONIBLE, 0},
        {"caja sin permiso", 2.0, 0.5, tx_klbwinfichaj_renovar::TX_DIRECTIVANODEJAPAGARTANTO, 0},
        {"con dinero", 2.0, 1.0, tx_klbwinfichaj::TX_CESIONPEDIDA, 900},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CCajaEquipo caja(Club());
        caja.SetSaldo(c.saldo * precio);
        caja.SetDineroDisponible(c.disponible * precio);
        EXPECT_EQ(PedirCesionEnFicha(j, c.mensaje), c.resultado);
        EXPECT_EQ(j.m_PeticionCesion.Existe(), c.resultado == 900);
        EXPECT_EQ(Club().BuscarNegociacion(j.m_nId) != nullptr, c.resultado == 900);
    }
}

// The offering club's shield stands at the entry's top left corner, clear of every caption and
// figure of the entry, with a release clause in the terms (which takes the first column) or without.
TEST_F(FichaOfertas, TheShieldStandsClearOfTheEntrysTexts)
{
    EscribirBmp("dbdat\\nanoesc\\eq980020.bmp", 22, 28, 0x20, 0x80, 0x20);
    COfertaJugador t;
    t.m_nEquipo = static_cast<uint16_t>(kRival);
    t.m_fSueldo = 2000000.0f;
    t.m_fClausula = 4000000.0f;
    t.m_nAnos = 3;
    COfertaClub q;
    q.Iniciar(kRival, 3000000.0f, 0, 0);
    for (bool clausula : {true, false}) {
        SCOPED_TRACE(clausula ? "with a release clause" : "without one");
        t.m_nClausulas = clausula ? CContrato::kClausulaFijada : 0;
        CDetalleOferta d;
        ASSERT_TRUE(d.Crear(&m_Pantalla, CRectangulo(6, 352, 406, 532)));
        d.MostrarOferta(&t, &q, false);
        CRectangulo escudo;
        for (const GFXLlamadaDibujo& l : Dibujar())
            if (l.operacion == "DrawBitmap" && l.ventana == &d && l.rc.Size() == CTamano(22, 28))
                escudo = l.rc;
        ASSERT_FALSE(escudo.IsEmpty()) << "the shield is drawn";
        std::vector<std::string> textos;
        for (int h = 0; h < d.GetChildCount(); ++h) {
            const CRORIridow* c = d.GetChild(h);
            if (!c->IsShown() || !*c->GetText())
                continue;
            textos.emplace_back(c->GetText());
            EXPECT_TRUE(c->GetAbsRect().Interseccion(escudo).IsEmpty()) << c->GetText() << " runs under the shield";
        }
        // The club, the clause, the wage, the years and the offer (each caption and figure) and the
        // clauses' caption.
        EXPECT_EQ(textos.size(), clausula ? 11u : 9u);
        d.Close();
    }
}

// An offer's clause, wage and fee read in one money form, each as it was set: a clause of
// 1.313.000.000 read "1,312,999,936" bare beside a wage with its unit.
TEST_F(FichaOfertas, TheOffersFiguresShareOneFormAndReadAsTheyWereSet)
{
    CIdiomaRestaurado idioma(true);
    textos::principal::AplicarIdiomaJuego(3);
    const CGFXFontInfo* cifras = GFXGetFontInfo("helncb12");
    struct Caso {
        float clausula, sueldo, importe;
    };
    const Caso casos[] = {
        {1313000000.0f, 104000000.0f, 1421000000.0f},
        {4000000.0f, 2000000.0f, 3000000.0f},
        {250000000.0f, 9000000.0f, 26000000.0f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "clause " << c.clausula);
        COfertaJugador t;
        t.m_nEquipo = static_cast<uint16_t>(kRival);
        t.m_fSueldo = c.sueldo;
        t.m_fClausula = c.clausula;
        t.m_nAnos = 3;
        t.m_nClausulas = CContrato::kClausulaFijada;
        COfertaClub q;
        q.Iniciar(kRival, c.importe, 0, 0);
        CDetalleOferta d;
        ASSERT_TRUE(d.Crear(&m_Pantalla, CRectangulo(6, 352, 406, 532)));
        d.MostrarOferta(&t, &q, false);
        const struct {
            const char* visto;
            float importe;
        } cifrasVistas[] = {{d.TextoClausula(), c.clausula}, {d.TextoSueldo(), c.sueldo}, {d.TextoImporte(), q.m_fImporte}};
        std::vector<int> formas;
        for (const auto& v : cifrasVistas) {
            char forma[kTamTexto];
            int f = -1;
            for (int k = 0; k < kFormasDinero && f < 0; ++k)
                if (std::string(TextoDineroEnForma(forma, ImporteSinRuido(v.importe), k)) == v.visto)
                    f = k;
            ASSERT_GE(f, 0) << "'" << v.visto << "' is the amount as set, in one of its forms";
            formas.push_back(std::min(f, kFormasDinero - 2));
        }
        for (int f : formas)
            EXPECT_EQ(f, formas[0]) << d.TextoClausula() << " / " << d.TextoSueldo() << " / " << d.TextoImporte();
        EXPECT_EQ(std::string(d.TextoClausula()).find("999"), std::string::npos) << d.TextoClausula();
        ASSERT_NE(cifras, nullptr);
        d.Close();
    }
}

// With two entries the page's scroll bar stands at the entry's left edge: every caption and figure of
// either entry stands clear of it (the offer to the club, the clauses' caption).
TEST_F(FichaOfertas, TheEntrysTextsStandClearOfThePagesScrollBar)
{
    CJugador& j = *EnHueco(5);
    Ofrecer(j, kRival, 3000000.0f);
    Ofrecer(j, kOtro, 4000000.0f);
    KLBWinFichaj f;
    ASSERT_TRUE(Pedir(f, &j));
    CGFXGuion g;
    Elegir(g, f, KLBWinFichaj::kOfertas);
    auto comprobar = [&f] {
        CPaginaOfertas& p = f.PaginaOfertas();
        ASSERT_TRUE(p.Scroll().IsCreated());
        const CRectangulo barra = p.Scroll().GetAbsRect();
        CDetalleOferta& d = p.Detalle();
        int textos = 0;
        for (int h = 0; h < d.GetChildCount(); ++h) {
            const CRORIridow* c = d.GetChild(h);
            if (!c->IsShown() || !*c->GetText())
                continue;
            ++textos;
            EXPECT_TRUE(c->GetAbsRect().Interseccion(barra).IsEmpty()) << c->GetText() << " runs under the scroll bar";
        }
        EXPECT_GE(textos, 9) << "the entry's captions and figures";
    };
    g.Accion([&] {
        SCOPED_TRACE("the first entry");
        comprobar();
        GFXPostClick(f.PaginaOfertas().Scroll().GetArrowDown());
    });
    g.Accion([&] {
        SCOPED_TRACE("the second entry");
        EXPECT_EQ(f.PaginaOfertas().EntradaMostrada(), 1);
        comprobar();
    });
    g.Terminar(0);
    EXPECT_EQ(g.EjecutarModal(f), 0);
}

// The legend beside the clause icons keeps the page's face in English, French and German: "Ablösefrei
// ohne Aufstieg oder Meistertitel", "Ablösefrei bei Angeboten größerer Vereine", "Prämie für
// Aufstieg oder Meistertitel" and "Libre pour les offres de grands clubs" fitted only in smaller ones.
TEST_F(FichaOfertas, TheLegendKeepsThePagesFaceInEnglishFrenchAndGerman)
{
    CJugador& j = *EnHueco(5);
    CIdiomaRestaurado idioma(true);
    const CGFXFontInfo* cara = GFXGetFontInfo("helncb12");
    ASSERT_NE(cara, nullptr);
    for (int32_t lengua : {3, 5, 7}) {
        SCOPED_TRACE(testing::Message() << "language " << lengua);
        textos::principal::AplicarIdiomaJuego(lengua);
        KLBWinFichaj f;
        ASSERT_TRUE(Pedir(f, &j));
        CGFXGuion g;
        Elegir(g, f, KLBWinFichaj::kOfertas);
        g.Accion([cara] {
            GFXBorrarFaltasTexto();
            GFXRepintarComprobandoTextos();
            for (int k = 0; k < CDetalleOferta::kNumIconos; ++k) {
                const std::string texto = tx_klbwinfichaj_ofertas::TX_ICONO_DESCRIPCION[k];
                int alto = -1;
                for (const GFXTextoDibujado& t : GFXTextosDibujados())
                    if (t.texto == texto && t.lineas.size() == 1)
                        alto = t.lineas[0].Height();
                const auto [arriba, abajo] = cara->FilasDeTinta(texto.c_str());
                EXPECT_GE(alto, abajo - arriba) << texto;
            }
            GFXBorrarFaltasTexto();
        });
        g.Terminar(0);
        EXPECT_EQ(g.EjecutarModal(f), 0);
    }
}

TEST_F(FichaOfertas, TheSampleWorldHasThePagesPictures)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    ASSERT_TRUE(GraficosClubPrueba());
    std::vector<std::string> rutas = {"Graficos\\FICHAJ\\rejilla.bmp"};
    char ruta[80];
    for (int k = 1; k <= CDetalleOferta::kNumIconos; ++k) {
        std::snprintf(ruta, sizeof ruta, "Graficos\\FICHAJ\\iconos\\icono_%d.bmp", k);
        rutas.push_back(ruta);
        std::snprintf(ruta, sizeof ruta, "Graficos\\FICHAJ\\iconos\\icono_%d_alpha.bmp", k);
        rutas.push_back(ruta);
    }
    for (int k = 1; k <= CPaginaOfertas::kNumMarcos; ++k) {
        std::snprintf(ruta, sizeof ruta, "Graficos\\FICHAJ\\marco_%d.bmp", k);
        rutas.push_back(ruta);
    }
    for (const std::string& r : rutas) {
        CGFXSurface s;
        EXPECT_TRUE(s.Create(r.c_str())) << r;
    }
}

}  // namespace
