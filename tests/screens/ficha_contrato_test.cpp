// The player card's contract page: the terms it starts from, its arrows and boxes, and what the
// OFFER button lets through to the club's negotiations.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/barramenuficha.h"
#include "app/graficosglobales.h"
#include "app/ventanamensaje.h"
#include "platform/lienzo/gfx/sistema.h"
#include "club/cajaequipo.h"
#include "club/humanoequipoclub.h"
#include "comun/idioma_restaurado.h"
#include "core/cesion.h"
#include "core/contexto.h"
#include "core/contrato.h"
#include "core/ofertaclub.h"
#include "core/ofertajugador.h"
#include "core/paises.h"
#include "core/textodinero.h"
#include "entorno_ficha.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "screens/club/playercard/dlgelegirjugadorcambio.h"
#include "screens/club/playercard/klbwinfichaj.h"
#include "screens/club/playercard/klbwinfichajcontrato.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwinfichaj_renovar.h"
#include "tools/makeworld/graficosfichajes.h"

namespace {

using P = CPanelRenovacion;

class FichaContrato : public PruebaFicha {
protected:
    void SetUp() override
    {
        PruebaFicha::SetUp();
        Plantilla(kRival, 11);
        Club().m_nPais = 22;  // a country with release clauses
        Club().m_nPaisLiga = 22;
        Club().m_nNivel = 3;
        CContextoJuego::m_nSemana = 5;  // the season's first week (0) is told apart
    }
    void TearDown() override
    {
        CContextoJuego::m_nSemana = 0;
        for (uint32_t e : {kClub, kRival, kOtro})
            Equipo(e).LiberarNegociaciones();
        for (CJugador* j : {EnHueco(3, kRival), EnHueco(5)}) {
            delete j->m_pCesion;
            j->m_pCesion = nullptr;
        }
        PruebaFicha::TearDown();
    }
    // A player of `equipo` aged `edad` with `restantes` contract years left out of `anos`.
    static CJugador& Jugador(uint32_t equipo, int hueco, int edad, int anos, int restantes)
    {
        CJugador& j = *EnHueco(hueco, equipo);
        j.m_FechaNacimiento.m_nAno = static_cast<uint16_t>(2000 - edad);
        j.m_Contrato.m_nAnos = static_cast<uint8_t>(anos);
        j.m_Contrato.m_nAnosRestantes = static_cast<uint8_t>(restantes);
        j.m_Contrato.m_fSueldo = 3000000.0f;
        j.m_Contrato.m_fClausula = 40000000.0f;
        j.m_Contrato.m_nFlags = CContrato::kClausulaFijada;
        j.m_nDemarcacion = 2;  // retires at 33
        return j;
    }
    bool Pedir(KLBWinFichaj& f, CJugador& j, bool verContrato = true)
    {
        PeticionFichaJugador().m_pJugador = &j;
        PeticionFichaJugador().m_nPagina = KLBWinFichaj::kPaginaContrato;
        PeticionFichaJugador().m_bTraspaso = verContrato ? 1 : 0;
        return f.Init(&m_Pantalla, &Club(), 0) != 0;
    }
    static P& Panel(KLBWinFichaj& f)
    {
        return f.PanelFichaje().IsCreated() ? static_cast<P&>(f.PanelFichaje()) : f.PanelRenovacion();
    }
    // Opens the contract page from the MARKET bar (RENEW or OFFER).
    static void AbrirContrato(CGFXGuion& g, KLBWinFichaj& f)
    {
        g.Accion([&f] {
            CBarraMenuFicha& b = f.BarraMercado();
            ASSERT_TRUE(b.IsCreated() && b.TieneOpcion(KLBWinFichaj::kContrato));
            b.AbrirLista();
            ASSERT_TRUE(GFXPostClickId(&f, KLBWinFichaj::kContrato));
        });
    }
    static void Pulsar(CGFXGuion& g, KLBWinFichaj& f, CRORIridow* (*control)(KLBWinFichaj&))
    {
        g.Accion([&f, control] { ASSERT_TRUE(GFXPostClickControl(control(f))); });
    }
    // A country list (names "P") long enough for the membership tables: Spain (22) is European, so
    // the page shows every bonus row. The caller frees the list.
    void PaisesEuropeos()
    {
        std::filesystem::create_directories(m_Carpeta / "dbdat" / "textos");
        std::FILE* fichero = std::fopen((m_Carpeta / "dbdat" / "textos" / "paises.22").string().c_str(), "wb");
        ASSERT_NE(fichero, nullptr);
        auto u32 = [fichero](uint32_t v) {
            for (int i = 0; i < 4; ++i)
                std::fputc(static_cast<int>((v >> (8 * i)) & 0xFF), fichero);
        };
        constexpr int kPaises = 60;
        std::fwrite("NXLT", 1, 4, fichero);
        u32(2 * kPaises);
        u32(kPaises);
        for (int i = 0; i < kPaises; ++i) {
            const uint8_t entrada[] = {2, 0, 'P', 0};
            std::fwrite(entrada, 1, sizeof entrada, fichero);
        }
        std::fclose(fichero);
        CContextoJuego::m_pListaPaises->Cargar();
        ASSERT_TRUE(EsPaisEuropeo(22));
    }
    // Sets the club's balance and transfer money of the current week.
    void Caja(double saldo, double disponible)
    {
        CCajaEquipo caja(Club());
        caja.SetSaldo(saldo);
        OficinaClub(Club())->m_aBalances[CHumanoEquipoClub::SemanaActual()].m_fDisponible =
            static_cast<float>(disponible);
    }
    // Runs the card with the contract page, presses OFFER and answers the expected message (none:
    // the card ends or, for a renewal, shows the confirmation).
    int Ofrecer(CJugador& j, const char* mensaje, void (*preparar)(KLBWinFichaj&) = nullptr)
    {
        KLBWinFichaj f;
        if (!Pedir(f, j))
            return -1;
        CGFXGuion g;
        AbrirContrato(g, f);
        g.Accion([&f, preparar] {
            ASSERT_EQ(f.PaginaAbierta(), KLBWinFichaj::kPaginaContrato);
            if (preparar)
                preparar(f);
        });
        Pulsar(g, f, [](KLBWinFichaj& c) -> CRORIridow* { return &Panel(c).BotonOfertar(); });
        // A refusal leaves the card open; an offer that goes is told as a renewal is, before the
        // card gives way to the list.
        Mensaje(g, mensaje ? mensaje : tx_klbwinfichaj_renovar::TX_OFERTAREALIZADA);
        if (mensaje)
            g.Terminar(0);
        const int resultado = g.EjecutarModal(f);
        EXPECT_EQ(CGFXSistema::PasosGuionPendientes(), 0) << "a message expected and not shown";
        if (CGFXSistema::PasosGuionPendientes() > 0)
            CGFXSistema::Reiniciar();
        return resultado;
    }
};

// Where the terms start: the stored offer, minimal terms, or the player's contract with its years
// capped at 7 or cut to 1 at retirement age; which incorporations are offered.
TEST_F(FichaContrato, TheInitialTermsAndTheIncorporationChoice)
{
    struct Caso {
        const char* nombre;
        uint32_t equipo;
        int edad, anos, restantes;
        bool verContrato, guardada;
        bool fichaje;
        unsigned anosMostrados;
        bool inmediata, flechas;
        int32_t sueldo;  // the wage field, millions
    };
    const Caso casos[] = {
        {"own player, 9 years", kClub, 25, 9, 4, true, false, false, 1, false, true, 3},
        {"own player, 4 years", kClub, 25, 4, 4, true, false, false, 4, false, true, 3},
        {"own player at retirement age", kClub, 33, 3, 3, true, false, false, 1, true, false, 3},
        {"other club, 3 years left", kRival, 25, 4, 3, true, false, true, 4, true, false, 3},
        {"other club, 1 year left", kRival, 25, 4, 1, true, false, true, 4, false, true, 3},
        {"other club, minimal terms", kRival, 25, 4, 1, false, false, true, 1, true, true, 1},
        {"other club, a stored offer", kRival, 25, 4, 1, true, true, true, 5, true, true, 7},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CJugador& j = Jugador(c.equipo, c.equipo == kClub ? 5 : 3, c.edad, c.anos, c.restantes);
        j.m_aOfertasJugador.RemoveAll();
        if (c.guardada) {
            COfertaJugador t;
            t.m_nEquipo = static_cast<uint16_t>(kClub);
            t.m_fSueldo = 7000000.0f;
            t.m_nAnos = 5;
            t.m_fClausula = 60000000.0f;
            t.m_nClausulas = CContrato::kClausulaFijada;
            t.m_nEstado = static_cast<uint8_t>(t.m_nEstado | P::kInmediata);
            j.AnadirOfertaJugador(t);
        }
        ASSERT_EQ(j.GetEdad(), c.edad);
        KLBWinFichaj f;
        ASSERT_TRUE(Pedir(f, j, c.verContrato));
        ASSERT_TRUE(f.AbrirPagina(KLBWinFichaj::kPaginaContrato));
        EXPECT_EQ(f.PanelFichaje().IsCreated(), c.fichaje);
        EXPECT_EQ(f.PanelRenovacion().IsCreated(), !c.fichaje);
        P& p = Panel(f);
        EXPECT_EQ(std::string(p.TextoAnos()), std::to_string(c.anosMostrados));
        EXPECT_EQ(p.Inmediata(), c.inmediata);
        EXPECT_STREQ(p.TextoIncorporacion(), c.inmediata ? tx_klbwinfichaj_renovar::TX_INMEDIATA
                                                          : tx_klbwinfichaj_renovar::TX_ALFINALIZARELACTUAL);
        EXPECT_EQ(p.FlechaAlFinal().IsCreated(), c.flechas);
        EXPECT_EQ(p.FlechaInmediata().IsCreated(), c.flechas);
        if (c.flechas) {
            EXPECT_EQ(p.FlechaAlFinal().IsEnabled(), c.inmediata);
            EXPECT_EQ(p.FlechaInmediata().IsEnabled(), !c.inmediata);
        }
        EXPECT_EQ(static_cast<int32_t>(p.Sueldo().Texto().GetValor()), c.sueldo);
        EXPECT_TRUE(p.ConClausula()) << "country 22 has release clauses";
        EXPECT_EQ(p.Terminos().m_nEquipo, kClub);
        if (c.fichaje) {
            // The club offer: the clause when he would join at once, 1 M for minimal terms, else nothing.
            const float importe = !c.verContrato ? 1000000.0f : (c.restantes > 1 || c.inmediata) ? 40000000.0f : 0.0f;
            EXPECT_EQ(f.PanelFichaje().OfertaClub().m_fImporte, importe);
            EXPECT_EQ(f.PanelFichaje().OfertaClub().m_nEquipo, kClub);
        }
    }
}

// Outside the clause countries there is no clause field; a non-European league has no
// international cup bonus and keeps the copied amount.
TEST_F(FichaContrato, ClauseAndInternationalBonusByCountry)
{
    Club().m_nPais = 1;
    Club().m_nPaisLiga = 200;  // no European country
    CJugador& j = Jugador(kClub, 5, 25, 3, 3);
    j.m_Contrato.m_fPrimaCopa2 = 4000000.0f;
    KLBWinFichaj f;
    ASSERT_TRUE(Pedir(f, j));
    CGFXGuion g;
    AbrirContrato(g, f);
    g.Accion([&] {
        P& p = Panel(f);
        EXPECT_FALSE(p.ConClausula());
        EXPECT_FALSE(p.CasillaPrima(P::kPrimaEuropa).IsCreated());
        EXPECT_TRUE(p.CasillaPrima(P::kPrimaCopa).IsCreated());
    });
    Pulsar(g, f, [](KLBWinFichaj& c) -> CRORIridow* { return &Panel(c).BotonOfertar(); });
    Mensaje(g, tx_klbwinfichaj_renovar::TX_OFERTAREALIZADA);
    g.Terminar(0);
    EXPECT_EQ(g.EjecutarModal(f), 0) << "a renewal leaves the card open";
    const COfertaJugador* t = j.BuscarOfertaJugador(kClub);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->m_fPrimaEuropa, 4000000.0f);
    EXPECT_EQ(t->m_nClausulas & CContrato::kClausulaFijada, 0);
}

// The years arrows stop at 1 and 7; longer terms drop the matches to renewal, and coming back to
// one year offers the box again, unticked. Bonus boxes switch their controls; the scoring bonus is
// for forwards.
TEST_F(FichaContrato, ArrowsAndBoxesDriveTheTerms)
{
    CJugador& j = Jugador(kClub, 5, 25, 1, 1);
    j.m_nDemarcacion = 2;
    j.m_Contrato.m_nPartidosRenovacion = 20;
    KLBWinFichaj f;
    ASSERT_TRUE(Pedir(f, j));
    CGFXGuion g;
    AbrirContrato(g, f);
    auto clic = [&](uint32_t id) { g.Accion([&f, id] { ASSERT_TRUE(GFXPostClickId(&f, id)); }); };
    auto mirar = [&](std::function<void(P&)> comprobar) { g.Accion([&f, comprobar] { comprobar(Panel(f)); }); };
    mirar([](P& p) {
        EXPECT_STREQ(p.TextoAnos(), "1");
        EXPECT_EQ(p.CasillaPrima(P::kPartidos).GetCheck(), 1);
        EXPECT_TRUE(p.NumeroPrima(P::kPartidos).IsEnabled());
        EXPECT_EQ(p.NumeroPrima(P::kPartidos).Texto().GetValor(), 20.0);
        EXPECT_FALSE(p.CasillaPrima(P::kPrimaGol).IsEnabled()) << "a midfielder without a scoring bonus";
        EXPECT_FALSE(p.NumeroPrima(P::kPrimaCopa).IsEnabled());
    });
    clic(P::kIdMenosAnos);
    mirar([](P& p) { EXPECT_STREQ(p.TextoAnos(), "1"); });
    clic(P::kIdMasAnos);
    mirar([](P& p) {
        EXPECT_STREQ(p.TextoAnos(), "2");
        EXPECT_EQ(p.CasillaPrima(P::kPartidos).GetCheck(), 0);
        EXPECT_FALSE(p.CasillaPrima(P::kPartidos).IsEnabled());
        EXPECT_FALSE(p.NumeroPrima(P::kPartidos).IsEnabled());
        EXPECT_EQ(p.NumeroPrima(P::kPartidos).Texto().GetValor(), 0.0);
    });
    for (int i = 0; i < 6; ++i)
        clic(P::kIdMasAnos);
    mirar([](P& p) { EXPECT_STREQ(p.TextoAnos(), "7"); });
    for (int i = 0; i < 6; ++i)
        clic(P::kIdMenosAnos);
    mirar([](P& p) {
        EXPECT_STREQ(p.TextoAnos(), "1");
        EXPECT_TRUE(p.CasillaPrima(P::kPartidos).IsEnabled());
        EXPECT_EQ(p.CasillaPrima(P::kPartidos).GetCheck(), 0);
        EXPECT_FALSE(p.NumeroPrima(P::kPartidos).IsEnabled());
    });
    // Ticking the domestic cup bonus offers 1 million; the incorporation of an own player can move.
    Pulsar(g, f, [](KLBWinFichaj& c) -> CRORIridow* { return &Panel(c).CasillaPrima(P::kPrimaCopa); });
    Pulsar(g, f, [](KLBWinFichaj& c) -> CRORIridow* { return &Panel(c).CasillaPrima(P::kPartidos); });
    Pulsar(g, f, [](KLBWinFichaj& c) -> CRORIridow* { return &Panel(c).CasillaLibre(1); });
    mirar([](P& p) {
        EXPECT_TRUE(p.NumeroPrima(P::kPrimaCopa).IsEnabled());
        EXPECT_EQ(p.NumeroPrima(P::kPrimaCopa).Texto().GetValor(), 1.0);
        EXPECT_EQ(p.NumeroPrima(P::kPartidos).Texto().GetValor(), 20.0);
        EXPECT_FALSE(p.Inmediata());
    });
    clic(P::kIdInmediata);
    mirar([](P& p) {
        EXPECT_TRUE(p.Inmediata());
        EXPECT_FALSE(p.FlechaInmediata().IsEnabled());
        EXPECT_TRUE(p.FlechaAlFinal().IsEnabled());
    });
    Pulsar(g, f, [](KLBWinFichaj& c) -> CRORIridow* { return &Panel(c).BotonOfertar(); });
    Mensaje(g, tx_klbwinfichaj_renovar::TX_OFERTAREALIZADA);
    g.Terminar(0);
    EXPECT_EQ(g.EjecutarModal(f), 0);
    // The renewal as registered: exactly the terms on the page.
    const COfertaJugador* t = j.BuscarOfertaJugador(kClub);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->m_nAnos, 1);
    EXPECT_EQ(t->m_nPartidosRenovacion, 20);
    EXPECT_EQ(t->m_fPrimaCopa, 1000000.0f);
    EXPECT_EQ(t->m_fPrimaGol, 0.0f);
    EXPECT_EQ(t->m_fSueldo, 3000000.0f);
    EXPECT_EQ(t->m_fClausula, 40000000.0f);
    EXPECT_EQ(t->m_nClausulas & 0x3F, CContrato::kCasaCoche | CContrato::kClausulaFijada);
    EXPECT_NE(t->m_nEstado & P::kInmediata, 0);
    EXPECT_EQ(Club().GetNumNegociaciones(), 0) << "a renewal opens no negotiation";
}

// What OFFER lets through, in order, for another club's player joining at once, and the offer as
// registered when it passes.
TEST_F(FichaContrato, TheBoardsChecksOnAnOffer)
{
    CJugador& j = Jugador(kRival, 3, 25, 4, 3);  // clause 40 M: the board allows up to 90 M
    char maxOfertas[256];
    std::snprintf(maxOfertas, sizeof maxOfertas, tx_MIXED::TX_MAXOFERTAS[1], 4u);
    struct Caso {
        const char* nombre;
        double saldo, disponible;
        int propios;       // owned players besides the 17
        int negociaciones; // other players under negotiation
        bool negociandoEste;
        int firmado;       // 0 none, 1 at once, 2 next season
        int extranjeros;   // foreigners in the squad (the player is foreign)
        const char* mensaje;
    };
    const Caso casos[] = {
        {"30 owned players", 50e6, 50e6, 13, 0, false, 0, 0, tx_klbwinfichaj_renovar::TX_DIRECTIVANOQUIEREMASJUGADORES},
        {"already signed", 50e6, 50e6, 0, 0, false, 1, 0, tx_klbwinfichaj_renovar::TX_YAHAFIRMADO},
        {"signed for next season", 50e6, 50e6, 0, 0, false, 2, 0, tx_klbwinfichaj_renovar::TX_YAHAFIRMADOSUIGUIENTETEMP},
        {"foreigners at the limit", 50e6, 50e6, 0, 0, false, 0, 6, "limit"},
        {"one peseta short", 40e6 - 1, 50e6, 0, 0, false, 0, 5, tx_klbwinfichaj_renovar::TX_NOCASHDISPONIBLE},
        {"money available below the amount", 50e6, 39e6, 0, 0, false, 0, 0,
         tx_klbwinfichaj_renovar::TX_DIRECTIVANODEJAPAGARTANTO},
        {"four negotiations", 50e6, 50e6, 0, 4, false, 0, 0, "max"},
        {"four, one of them his", 50e6, 50e6, 0, 3, true, 0, 0, nullptr},
        {"cash and money exactly the amount", 40e6, 40e6, 0, 0, false, 0, 0, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Caja(c.saldo, c.disponible);
        for (int k = 0; k < c.propios; ++k)
            Club().m_aCedidos.Anadir(static_cast<uint32_t>(900 + k));
        for (int k = 0; k < c.negociaciones; ++k)
            Club().AbrirNegociacion(static_cast<uint32_t>(500 + k), 0);
        if (c.negociandoEste)
            Club().AbrirNegociacion(j.m_nId, 0);
        if (c.firmado) {
            j.m_pCesion = new CCesion();
            j.m_pCesion->m_nEquipo = static_cast<uint16_t>(kClub);
            j.m_pCesion->m_bFlag1 = c.firmado == 1 ? 1 : 0;
        }
        j.m_nNacionalidad = c.extranjeros ? 2 : 1;
        for (int h = 1; h <= c.extranjeros; ++h)
            EnHueco(h)->m_nNacionalidad = 2;
        std::string esperado = c.mensaje ? c.mensaje : "";
        if (esperado == "limit")
            esperado = CContextoJuego::m_pCompeticionActual->GetTextoLimitePlantilla();
        if (esperado == "max")
            esperado = maxOfertas;
        EXPECT_EQ(Ofrecer(j, c.mensaje ? esperado.c_str() : nullptr), c.mensaje ? 0 : 900);
        const COfertaJugador* t = j.BuscarOfertaJugador(kClub);
        const COfertaClub* q = j.BuscarOfertaClub(kClub);
        EXPECT_EQ(t != nullptr, c.mensaje == nullptr);
        EXPECT_EQ(q != nullptr, c.mensaje == nullptr);
        if (!c.mensaje && t && q) {
            EXPECT_EQ(t->m_fSueldo, 3000000.0f);
            EXPECT_EQ(t->m_nAnos, 4);
            EXPECT_NE(t->m_nEstado & P::kInmediata, 0);
            EXPECT_EQ(q->m_fImporte, 40000000.0f);
            EXPECT_NE(Club().BuscarNegociacion(j.m_nId), nullptr);
        }
        // Back to a clean club for the next case.
        j.m_aOfertasJugador.RemoveAll();
        j.m_aOfertasClub.RemoveAll();
        delete j.m_pCesion;
        j.m_pCesion = nullptr;
        Club().m_aCedidos.RemoveAll();
        Club().LiberarNegociaciones();
        for (int h = 1; h <= 17; ++h)
            EnHueco(h)->m_nNacionalidad = 1;
    }
}

// The board's ceiling without a clause: 1.8 times the clause the player's level is worth, or a
// tenth of the season's first money if larger; and the squad size veto spares a renewal.
TEST_F(FichaContrato, TheBoardsCeilingAndTheRenewalsSquadSize)
{
    CJugador& j = Jugador(kRival, 3, 25, 4, 3);
    j.m_Contrato.m_nFlags = 0;
    const double base = 1.8 * static_cast<double>(CalcularClausulaRescision(3, j.SumaBasicas() >> 2, 25));
    const float millones = static_cast<float>(static_cast<int>(base / 1000000.0));
    Caja(1e12, 1e12);
    OficinaClub(Club())->m_aBalances[0].m_fDisponible = 0.0f;
    struct Caso {
        float importe;  // millions
        const char* mensaje;
    } casos[] = {{millones, nullptr}, {millones + 1.0f, tx_klbwinfichaj_renovar::TX_DIRECTIVANODEJAPAGARTANTO}};
    static float s_importe;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.importe);
        s_importe = c.importe;
        EXPECT_EQ(Ofrecer(j, c.mensaje, [](KLBWinFichaj& f) { f.PanelFichaje().Importe().Texto().PonerValor(s_importe); }),
                  c.mensaje ? 0 : 900);
        j.m_aOfertasJugador.RemoveAll();
        j.m_aOfertasClub.RemoveAll();
        Club().LiberarNegociaciones();
    }
    ASSERT_GT(base, 1000000.0);
    // 30 owned players: a renewal still goes through.
    for (int k = 0; k < 13; ++k)
        Club().m_aCedidos.Anadir(static_cast<uint32_t>(900 + k));
    CJugador& propio = Jugador(kClub, 5, 25, 3, 3);
    EXPECT_EQ(Ofrecer(propio, tx_klbwinfichaj_renovar::TX_OFERTAREALIZADA), 0);
    EXPECT_NE(propio.BuscarOfertaJugador(kClub), nullptr);
    Club().m_aCedidos.RemoveAll();
}

// At contract end the offer needs no money, drops an earlier club offer and still counts the
// negotiations.
TEST_F(FichaContrato, AnOfferForNextSeasonDropsTheClubOffer)
{
    CJugador& j = Jugador(kRival, 3, 25, 4, 1);
    Caja(0.0, 0.0);
    COfertaClub previa;
    previa.Iniciar(kClub, 9000000.0f, 0, 0);
    j.AnadirOfertaClub(previa);
    EXPECT_EQ(Ofrecer(j, nullptr), 900);
    const COfertaJugador* t = j.BuscarOfertaJugador(kClub);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->m_nEstado & P::kInmediata, 0);
    EXPECT_EQ(j.BuscarOfertaClub(kClub), nullptr);
    EXPECT_NE(Club().BuscarNegociacion(j.m_nId), nullptr);
}

// A player without a club to pay (a boy of the youth pool, a free agent) gets no club offer: the
// signing panel shows no amount or exchange players for him (the amount's control, which holds at
// least a million, read as a fee for the boy), and OFFER sends his terms alone. A club's player
// keeps the whole section and its offer.
TEST_F(FichaContrato, NoClubToPayShowsAndSendsNoClubOffer)
{
    struct Caso {
        const char* nombre;
        uint16_t equipo;
        bool ofertaClub;
    };
    const Caso casos[] = {
        {"a rival's player", static_cast<uint16_t>(kRival), true},
        {"a boy of the youth pool", 9955, false},
        {"a free agent", 9950, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Caja(50e6, 50e6);
        CJugador& j = Jugador(kRival, 3, 25, 4, 3);
        j.m_nEquipo = c.equipo;
        j.m_Contrato.m_nEquipo = c.equipo;
        j.m_aOfertasJugador.RemoveAll();
        j.m_aOfertasClub.RemoveAll();
        {
            KLBWinFichaj f;
            ASSERT_TRUE(Pedir(f, j));
            CGFXGuion g;
            AbrirContrato(g, f);
            g.Accion([&f, &c] {
                ASSERT_TRUE(f.PanelFichaje().IsCreated());
                EXPECT_EQ(f.PanelFichaje().Importe().IsCreated(), c.ofertaClub);
                EXPECT_EQ(f.PanelFichaje().BotonCambio(0).IsCreated(), c.ofertaClub);
                EXPECT_EQ(f.PanelFichaje().BotonCambio(1).IsCreated(), c.ofertaClub);
            });
            g.Terminar(0);
            g.EjecutarModal(f);
        }
        EXPECT_EQ(Ofrecer(j, nullptr), 900);
        EXPECT_NE(j.BuscarOfertaJugador(kClub), nullptr);
        EXPECT_EQ(j.BuscarOfertaClub(kClub) != nullptr, c.ofertaClub);
        j.m_nEquipo = static_cast<uint16_t>(kRival);
        j.m_Contrato.m_nEquipo = static_cast<uint16_t>(kRival);
        j.m_aOfertasJugador.RemoveAll();
        j.m_aOfertasClub.RemoveAll();
        Club().LiberarNegociaciones();
    }
}

// The signing panel's captions fit their box in every language: the club offer's read "NGEBOT AN
// DEN VEREI" in German, both ends lost to the panel's edge. Its title stands as tall as the
// panel's face draws it: "ANGEBOT AN DEN VEREIN" fitted only in the smallest face.
TEST_F(FichaContrato, TheSigningPanelsCaptionsFitInEveryLanguage)
{
    CIdiomaRestaurado idioma(true);
    Caja(50e6, 50e6);
    CJugador& j = Jugador(kRival, 3, 25, 4, 3);
    for (int32_t lengua = 1; lengua <= 7; ++lengua) {
        SCOPED_TRACE(testing::Message() << "language " << lengua);
        textos::principal::AplicarIdiomaJuego(lengua);
        KLBWinFichaj f;
        ASSERT_TRUE(Pedir(f, j));
        CGFXGuion g;
        AbrirContrato(g, f);
        g.Accion([] {
            GFXBorrarFaltasTexto();
            GFXRepintarComprobandoTextos();
            const std::string oferta = tx_klbwinfichaj_renovar::TX_OFERTAALEQUIPO;
            for (const GFXFaltaTexto& falta : GFXFaltasTexto())
                EXPECT_FALSE(falta.tipo == GFXFaltaTexto::kCortado && falta.texto == oferta) << oferta << " is cut";
            int alto = -1;
            for (const GFXTextoDibujado& t : GFXTextosDibujados())
                if (t.texto == oferta && t.lineas.size() == 1)
                    alto = t.lineas[0].Height();
            const auto [arriba, abajo] = GFXGetFontInfo("helcb11")->FilasDeTinta(oferta.c_str());
            EXPECT_GE(alto, abajo - arriba) << oferta;
            GFXBorrarFaltasTexto();
        });
        g.Terminar(0);
        g.EjecutarModal(f);
        Club().LiberarNegociaciones();
    }
}

// Every bonus caption ends clear of its row's minus arrow, whole, in every language: "Prämie
// internationaler Pokal", "Spiele bis zur Verlängerung" and "Prima per Copa Internacional" ran
// right up to the arrow. Each keeps the page's face, on two lines where one is too long: those
// three fitted one line only in the smallest face.
TEST_F(FichaContrato, TheBonusCaptionsStopShortOfTheirMinusArrows)
{
    ASSERT_TRUE(EscribirGraficosFichajesMundo());
    ASSERT_NO_FATAL_FAILURE(PaisesEuropeos());
    CIdiomaRestaurado idioma(true);
    Caja(50e6, 50e6);
    static constexpr int kHuecoMinimo = 4;
    for (const char* caso : {"renewal", "signing"}) {
        const bool renovacion = std::string(caso) == "renewal";
        for (int32_t lengua = 1; lengua <= 7; ++lengua) {
            SCOPED_TRACE(testing::Message() << caso << ", language " << lengua);
            textos::principal::AplicarIdiomaJuego(lengua);
            CJugador& j = Jugador(renovacion ? kClub : kRival, 5, 25, 1, 1);
            KLBWinFichaj f;
            ASSERT_TRUE(Pedir(f, j));
            CGFXGuion g;
            AbrirContrato(g, f);
            g.Accion([&f] {
                P& p = Panel(f);
                GFXBorrarFaltasTexto();
                GFXRepintarComprobandoTextos();
                int filas = 0;
                for (int k = 0; k < P::kNumPrimas; ++k) {
                    CCasillaContrato& casilla = p.CasillaPrima(k);
                    ASSERT_TRUE(casilla.IsCreated()) << "bonus row " << k;
                    const CCasillaContrato::SRotulo rotulo = casilla.Rotulo();
                    const std::string texto = rotulo.sTexto;
                    EXPECT_STREQ(rotulo.szCara, casilla.GetFont()->GetName()) << casilla.GetText();
                    EXPECT_LE(std::count(texto.begin(), texto.end(), '\n'), 1) << texto;
                    for (const GFXFaltaTexto& falta : GFXFaltasTexto())
                        EXPECT_FALSE(falta.tipo == GFXFaltaTexto::kCortado && falta.texto == texto) << texto << " is cut";
                    const CRectangulo rc = casilla.GetAbsRect();
                    // The caption's ink on the screen, found by its text inside its box.
                    int fin = -1;
                    for (const GFXTextoDibujado& t : GFXTextosDibujados())
                        if (t.texto == texto)
                            for (const CRectangulo& l : t.lineas)
                                if (l.left >= rc.left && l.top >= rc.top && l.bottom <= rc.bottom + 1)
                                    fin = std::max(fin, l.right);
                    ASSERT_GE(fin, 0) << texto << " is drawn";
                    const int flecha = p.NumeroPrima(k).FlechaIzquierda().GetAbsRect().left;
                    EXPECT_GE(flecha - fin, kHuecoMinimo) << "'" << texto << "' ends at " << fin
                                                          << ", its minus arrow starts at " << flecha;
                    ++filas;
                }
                EXPECT_EQ(filas, P::kNumPrimas);
                GFXBorrarFaltasTexto();
            });
            g.Terminar(0);
            g.EjecutarModal(f);
            Club().LiberarNegociaciones();
        }
    }
    CContextoJuego::m_pListaPaises->Liberar();
}

// The signing panel's money boxes (clause, wage, the fee to his club) read alike: one face, one money
// form, each fitted inside its box. A wage of 104.000.000 stood bare and cut at its box's edge under
// a clause of "1.596 millones".
TEST_F(FichaContrato, TheSigningPanelsMoneyBoxesShareOneFormAndFit)
{
    // The boxes are their bar picture's width, as in the game.
    ASSERT_TRUE(EscribirGraficosFichajesMundo());
    CIdiomaRestaurado idioma(true);
    Caja(2000e6, 1500e6);
    struct Caso {
        int32_t lengua;
        float clausula, sueldo;
    };
    const Caso casos[] = {
        {3, 1596000000.0f, 104000000.0f}, {1, 1596000000.0f, 104000000.0f},
        {3, 40000000.0f, 3000000.0f},     {7, 250000000.0f, 9000000.0f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "language " << c.lengua << ", clause " << c.clausula);
        textos::principal::AplicarIdiomaJuego(c.lengua);
        CJugador& j = Jugador(kRival, 3, 25, 4, 3);
        j.m_Contrato.m_fClausula = c.clausula;
        j.m_Contrato.m_fSueldo = c.sueldo;
        KLBWinFichaj f;
        ASSERT_TRUE(Pedir(f, j));
        CGFXGuion g;
        AbrirContrato(g, f);
        g.Accion([&f] {
            ASSERT_TRUE(f.PanelFichaje().IsCreated());
            CPanelFichaje& p = f.PanelFichaje();
            ASSERT_TRUE(p.ConClausula());
            const CControlTexto* cajas[] = {&p.Clausula().Texto(), &p.Sueldo().Texto(), &p.Importe().Texto()};
            // The way each box writes its amount: the one of the ways that gives its text.
            std::vector<int> formas;
            for (const CControlTexto* caja : cajas) {
                char visto[kTamTexto], forma[kTamTexto];
                caja->TextoActual(visto, sizeof visto);
                ASSERT_NE(caja->GetFont(), nullptr);
                ASSERT_GT(caja->Width(), 40);
                EXPECT_STREQ(caja->GetFont()->GetName(), cajas[0]->GetFont()->GetName()) << visto;
                EXPECT_LE(caja->GetFont()->TextWidth(visto), caja->Width() - 2 * CControlTexto::kMargenDinero)
                    << "'" << visto << "' fits its box";
                int f = -1;
                for (int k = 0; k < kFormasDinero && f < 0; ++k)
                    if (std::string(TextoDineroEnForma(forma, caja->ValorReal(), k)) == visto)
                        f = k;
                ASSERT_GE(f, 0) << visto;
                // The shortest unit's two ways (with its decimal, or whole) are one form.
                formas.push_back(std::min(f, kFormasDinero - 2));
            }
            for (int f : formas)
                EXPECT_EQ(f, formas[0]);
        });
        g.Terminar(0);
        g.EjecutarModal(f);
        Club().LiberarNegociaciones();
    }
}

// The exchange list: every squad player but the other slot's, any row (the second and the fifth too,
// whose ids are CANCEL's and DELETE's) chooses its player, CANCEL keeps the slot, DELETE clears it,
// and a foreigner is refused while the selling club is at its limit. OFFER carries both players.
// Each exchange row draws its player's main position picture beside his average: two positions
// with pictures of different widths tell the rows apart.
TEST_F(FichaContrato, TheExchangeRowsDrawTheirPlayersPositionPicture)
{
    constexpr int kPosA = 3, kPosB = 7;
    ASSERT_TRUE(g_aRolCampo[kPosA].Create(16, 14, 32));
    ASSERT_TRUE(g_aRolCampo[kPosB].Create(11, 14, 32));
    int k = 0;
    for (CJugador* j : Club().m_aPlantilla)
        j->m_aPosiciones[0] = static_cast<uint8_t>(k++ % 2 ? kPosB : kPosA);
    {
        CDlgElegirJugadorCambio d;
        ASSERT_TRUE(d.Crear(&m_Pantalla, &Club(), 0, 0, true, 1000));
        d.Show();
        GFXRepintarGrabandoDibujo();
        int filas = 0;
        for (int i = 0; i < CDlgElegirJugadorCambio::kNumFilas; ++i) {
            const CJugador* j = d.Fila(i).GetJugador();
            if (!j)
                continue;
            ++filas;
            const int ancho = j->m_aPosiciones[0] == kPosA ? 16 : 11;
            int dibujos = 0;
            for (const GFXLlamadaDibujo& l : GFXLlamadasDibujo())
                if (l.ventana == &d.Fila(i) && l.operacion == "DrawBitmap" && l.rc.Width() == ancho &&
                    l.rc.Height() == 14)
                    ++dibujos;
            EXPECT_EQ(dibujos, 1) << "row " << i;
        }
        EXPECT_GE(filas, 2);
        GFXBorrarLlamadasDibujo();
    }
    g_aRolCampo[kPosA].Destroy();
    g_aRolCampo[kPosB].Destroy();
}

// The exchange list names its columns: a head above the first row for each of them, and every
// figure and picture a row draws lies under exactly one head (the years and those left share one).
TEST_F(FichaContrato, TheExchangeListNamesEveryColumnAboveItsRows)
{
    constexpr int kPos = 3;
    ASSERT_TRUE(g_aRolCampo[kPos].Create(16, 14, 32));
    for (CJugador* j : Club().m_aPlantilla)
        j->m_aPosiciones[0] = static_cast<uint8_t>(kPos);
    using D = CDlgElegirJugadorCambio;
    {
        D d;
        ASSERT_TRUE(d.Crear(&m_Pantalla, &Club(), 0, 0, true, 1000));
        d.Show();
        GFXRepintarGrabandoDibujo();
        ASSERT_NE(d.Fila(0).GetJugador(), nullptr);
        // The drawing calls are recorded on the screen; the heads' places are the list's own.
        const CRectangulo dlg = d.GetAbsRect();
        const auto cabecera = [&dlg](int i) { return D::Cabecera(i).Desplazado(dlg.left, dlg.top); };
        const int yFila = d.Fila(0).GetAbsRect().top;
        std::vector<int> celdasBajo(static_cast<size_t>(D::NumCabeceras()), 0);
        for (int i = 0; i < D::NumCabeceras(); ++i) {
            const CRectangulo c = cabecera(i);
            bool dibujada = false;
            for (const GFXLlamadaDibujo& l : GFXLlamadasDibujo())
                dibujada |= l.ventana == &d && l.operacion == "Text" && l.texto == D::TextoCabecera(i) &&
                            l.rc == c;
            EXPECT_TRUE(dibujada) << "head " << i << " (" << D::TextoCabecera(i) << ") not drawn";
            EXPECT_LE(c.bottom, yFila) << "head " << i << " over the first row";
            EXPECT_GE(c.top, dlg.top);
            EXPECT_LE(c.right, dlg.right);
            if (i > 0)
                EXPECT_LE(cabecera(i - 1).right, c.left) << "heads " << i - 1 << " and " << i << " overlap";
        }
        int celdas = 0;
        for (const GFXLlamadaDibujo& l : GFXLlamadasDibujo()) {
            if (l.ventana != &d.Fila(0) || (l.operacion != "Text" && l.operacion != "DrawBitmap") ||
                l.rc.Width() >= d.Fila(0).Width())
                continue;
            ++celdas;
            const int centro = (l.rc.left + l.rc.right) / 2;
            int bajo = 0;
            for (int i = 0; i < D::NumCabeceras(); ++i)
                if (cabecera(i).left <= centro && centro < cabecera(i).right) {
                    ++bajo;
                    ++celdasBajo[static_cast<size_t>(i)];
                }
            EXPECT_EQ(bajo, 1) << l.operacion << " '" << l.texto << "' at x " << centro;
        }
        EXPECT_GE(celdas, D::NumCabeceras());
        for (int i = 0; i < D::NumCabeceras(); ++i)
            EXPECT_GE(celdasBajo[static_cast<size_t>(i)], 1) << "nothing under head " << D::TextoCabecera(i);
        GFXBorrarLlamadasDibujo();
    }
    g_aRolCampo[kPos].Destroy();
}

TEST_F(FichaContrato, TheExchangeListFillsTheClubOffer)
{
    CJugador& j = Jugador(kRival, 3, 25, 4, 3);
    Caja(50e6, 50e6);
    KLBWinFichaj f;
    ASSERT_TRUE(Pedir(f, j));
    CGFXGuion g;
    AbrirContrato(g, f);
    using D = CDlgElegirJugadorCambio;
    auto lista = [] { return dynamic_cast<D*>(CRORIridow::modalWindow); };
    auto abrir = [&](uint32_t boton) {
        g.Accion([&f, boton] {
            ASSERT_TRUE(f.PanelFichaje().BotonCambio(boton == CPanelFichaje::kIdCambio1 ? 0 : 1).IsEnabled());
            ASSERT_TRUE(GFXPostClickControl(&f.PanelFichaje().BotonCambio(boton == CPanelFichaje::kIdCambio1 ? 0 : 1)));
        });
    };
    auto pulsar = [&](CRORIridow* (*control)(D&)) {
        g.Accion([lista, control] {
            D* d = lista();
            ASSERT_NE(d, nullptr) << "the exchange list is not open";
            ASSERT_TRUE(GFXPostClickControl(control(*d)));
        });
    };
    auto oferta = [&f]() -> COfertaClub& { return f.PanelFichaje().OfertaClub(); };
    const uint32_t segundo = EnHueco(2)->m_nId, quinto = EnHueco(6)->m_nId;
    // Slot 1: the second row.
    abrir(CPanelFichaje::kIdCambio1);
    g.Accion([lista] {
        ASSERT_NE(lista(), nullptr);
        EXPECT_EQ(lista()->NumJugadores(), 17);
        EXPECT_EQ(lista()->Fila(1).GetId(), D::kIdCancelar);
        EXPECT_TRUE(lista()->Scroll().IsCreated());
    });
    pulsar([](D& d) -> CRORIridow* { return &d.Fila(1); });
    g.Accion([&] {
        EXPECT_EQ(oferta().m_nJugador1, segundo);
        EXPECT_STREQ(f.PanelFichaje().TextoCambio(0), EnHueco(2)->GetNombre());
    });
    // Slot 2: the list leaves slot 1's player out, so the fifth row is the sixth squad player.
    abrir(CPanelFichaje::kIdCambio2);
    g.Accion([&] {
        ASSERT_NE(lista(), nullptr);
        EXPECT_EQ(lista()->NumJugadores(), 16);
        for (int i = 0; i < lista()->NumJugadores(); ++i)
            EXPECT_NE(lista()->Jugador(i)->m_nId, segundo);
    });
    pulsar([](D& d) -> CRORIridow* { return &d.Fila(4); });
    g.Accion([&] { EXPECT_EQ(oferta().m_nJugador2, quinto); });
    // CANCEL keeps slot 1, DELETE clears it.
    abrir(CPanelFichaje::kIdCambio1);
    pulsar([](D& d) -> CRORIridow* { return &d.BotonCancelar(); });
    g.Accion([&] { EXPECT_EQ(oferta().m_nJugador1, segundo); });
    abrir(CPanelFichaje::kIdCambio1);
    pulsar([](D& d) -> CRORIridow* { return &d.BotonBorrar(); });
    g.Accion([&] {
        EXPECT_EQ(oferta().m_nJugador1, 0u);
        EXPECT_STREQ(f.PanelFichaje().TextoCambio(0), "-");
        // The selling club reaches its foreigners' limit; the first squad player is foreign.
        for (int h = 1; h <= 6; ++h)
            EnHueco(h, kRival)->m_nNacionalidad = 2;
        EnHueco(1)->m_nNacionalidad = 2;
    });
    abrir(CPanelFichaje::kIdCambio1);
    pulsar([](D& d) -> CRORIridow* { return &d.Fila(0); });
    Mensaje(g, tx_klbwinfichaj_renovar::TX_NOOFRECEREXTRANJEROS);
    g.Accion([lista] { EXPECT_NE(lista(), nullptr) << "a refused row keeps the list open"; });
    pulsar([](D& d) -> CRORIridow* { return &d.Fila(1); });
    g.Accion([&] {
        EXPECT_EQ(oferta().m_nJugador1, segundo);
        for (int h = 1; h <= 6; ++h)
            EnHueco(h, kRival)->m_nNacionalidad = 1;
        EnHueco(1)->m_nNacionalidad = 1;
    });
    Pulsar(g, f, [](KLBWinFichaj& c) -> CRORIridow* { return &Panel(c).BotonOfertar(); });
    Mensaje(g, tx_klbwinfichaj_renovar::TX_OFERTAREALIZADA);
    EXPECT_EQ(g.EjecutarModal(f), 900);
    EXPECT_EQ(CGFXSistema::PasosGuionPendientes(), 0);
    const COfertaClub* q = j.BuscarOfertaClub(kClub);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->m_nJugador1, segundo);
    EXPECT_EQ(q->m_nJugador2, quinto);
    EXPECT_EQ(q->m_fImporte, 40000000.0f);
}

// The OFFER button at the panel's bottom right corner stands clear of every term and bonus control,
// in a European league (every bonus row shown), on the renewal of one's own player and on an offer
// for another club's.
TEST_F(FichaContrato, TheOfferButtonStandsClearOfTheTerms)
{
    ASSERT_NO_FATAL_FAILURE(PaisesEuropeos());
    struct Caso {
        uint32_t equipo;
        const char* nombre;
    };
    for (const Caso& c : {Caso{kClub, "renewal"}, Caso{kRival, "signing"}}) {
        SCOPED_TRACE(c.nombre);
        CJugador& j = Jugador(c.equipo, 5, 25, 1, 1);
        KLBWinFichaj f;
        ASSERT_TRUE(Pedir(f, j));
        CGFXGuion g;
        AbrirContrato(g, f);
        g.Accion([&f] {
            P& p = Panel(f);
            ASSERT_TRUE(p.CasillaPrima(P::kPrimaEuropa).IsCreated()) << "every bonus row";
            const CRORIridow& boton = p.BotonOfertar();
            const CRectangulo rc = boton.GetAbsRect();
            int controles = 0;
            std::function<void(const CRORIridow&)> mirar = [&](const CRORIridow& v) {
                for (int h = 0; h < v.GetChildCount(); ++h) {
                    const CRORIridow* c = v.GetChild(h);
                    if (c == &boton || !c->IsShown())
                        continue;
                    ++controles;
                    EXPECT_TRUE(c->GetAbsRect().Interseccion(rc).IsEmpty())
                        << GFXNombreVentana(c) << " " << c->GetText() << " runs under OFFER";
                    mirar(*c);
                }
            };
            mirar(p);
            EXPECT_GT(controles, 20);
        });
        g.Terminar(0);
        EXPECT_EQ(g.EjecutarModal(f), 0);
    }
    CContextoJuego::m_pListaPaises->Liberar();
}

TEST_F(FichaContrato, TheSampleWorldHasThePagesPictures)
{
    ASSERT_TRUE(EscribirGraficosFichajesMundo());
    for (const char* ruta : {"Graficos\\fichaj\\barra2m.bmp", "Graficos\\FICHAJ\\EligeJugador\\fondo.jpg",
                             "Graficos\\FICHAJ\\EligeJugador\\barra_up_On.bmp",
                             "Graficos\\FICHAJ\\EligeJugador\\barra_med_Off.bmp",
                             "Graficos\\FICHAJ\\EligeJugador\\barra_down_on_alpha.bmp"}) {
        CGFXSurface s;
        EXPECT_TRUE(s.Create(ruta, 0, -1, GFXGetDepth())) << ruta;
    }
}

}  // namespace
