// The player card's offers and contract pages in an online game: each answer and each offer travels
// to the server through the current session as its action class held for writing (player and club
// key), the terms in the context's outgoing buffers, and nothing changes in the local records.
#include <string>
#include <vector>

#include "app/pantallasonline.h"
#include "comun/sesion_quieta.h"
#include "app/ventanamensaje.h"
#include "club/cajaequipo.h"
#include "club/ofertas.h"
#include "core/contrato.h"
#include "core/ofertaclub.h"
#include "core/ofertajugador.h"
#include "entorno_ficha.h"
#include "entorno_pantallas.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "screens/club/playercard/klbwinfichaj.h"
#include "screens/club/playercard/klbwinfichajcontrato.h"
#include "screens/club/playercard/klbwinfichajofertas.h"
#include "texts/tx_klbwinfichaj_renovar.h"

namespace {

namespace eo = estado_oferta;

// A session that records what the card sends.
class CSesionFicha : public CSesionQuieta {
public:
    // Only counted, so the test never blocks; the answers test expects one wait per request.
    void EsperarDatos() override { ++esperas; }
    bool LiberarGruposDatos() override
    {
        ++liberados;
        return true;
    }
    void PedirGrupoDatos(int tipo, const std::vector<CPeticionDatoOnline>& items) override
    {
        // Type and items are stored in the same call, so tipos[i] and pedidos[i] describe one
        // request.
        tipos.push_back(tipo);
        pedidos.push_back(items);
    }
    std::vector<int> tipos;
    // One inner vector per call keeps four requests of one item distinct from one request of four
    // items.
    std::vector<std::vector<CPeticionDatoOnline>> pedidos;
    int esperas = 0, liberados = 0;
};

// Puts the card's fixture behind a recording session. The session is a member, so the pointer
// handed out in SetUp is valid only while the fixture lives, and TearDown has to end the session
// first.
class FichaOnline : public PruebaFicha {
protected:
    void SetUp() override
    {
        PruebaFicha::SetUp();
        // The renewal test takes a player from slot 3 of this squad, so it has to exist before any
        // test body runs.
        Plantilla(kRival, 11);
        Club().m_nPais = 22;
        Club().m_nPaisLiga = 22;
        Club().m_nNivel = 3;
        RegistrarSesionOnline(&m_Sesion);
        PonerSesionOnlineActual(&m_Sesion);
    }
    void TearDown() override
    {
        // Ended before the base class tears the world down, while the session object still exists.
        TerminarSesionOnline(m_Sesion);
        // Any negotiation a test left with the three clubs is released while the clubs are still
        // there.
        for (uint32_t e : {kClub, kRival, kOtro})
            Equipo(e).LiberarNegociaciones();
        PruebaFicha::TearDown();
    }
    static CPeticionDatoOnline Item(const char* clase, uint32_t jugador, uint32_t club)
    {
        CPeticionDatoOnline p;
        p.m_sClase = clase;
        // The player goes in the upper 16 bits and the club in the lower 16: player 7 and club 10
        // give 7 * 65536 + 10 = 458762. A club above 65535 would spill into the player's half.
        p.m_nClave = jugador * 65536u + club;
        p.m_bEscritura = true;
        return p;
    }
    // The card built offline; the game goes online once it is shown.
    bool Abrir(KLBWinFichaj& f, CJugador& j, int pagina, uint8_t otroClub, uint8_t traspaso)
    {
        // Init takes no player or page, so the request has to be filled in before it is called.
        PeticionFichaJugador().m_pJugador = &j;
        PeticionFichaJugador().m_nPagina = pagina;
        PeticionFichaJugador().m_bOtroClub = otroClub;
        PeticionFichaJugador().m_bTraspaso = traspaso;
        // Init returns 0 on failure; the online flag is then left as it was.
        if (f.Init(&m_Pantalla, &Club(), 0) == 0)
            return false;
        CContextoJuego::m_bPartidaOnline = 1;
        return true;
    }
    // Opens a page from the card's bars (when the card did not open on it), then checks it is shown.
    static void Pagina(CGFXGuion& g, KLBWinFichaj& f, int pagina, int item)
    {
        // The actions run later, inside EjecutarModal, when this function has already returned:
        // the page and item are captured by value, and the card by reference because it outlives
        // the script. The check is a separate step, so it runs after the click's step has
        // finished.
        g.Accion([&f, pagina, item] {
            if (f.PaginaAbierta() != pagina)
                ElegirEnBarras(f, item);
        });
        g.Accion([&f, pagina] { ASSERT_EQ(f.PaginaAbierta(), pagina); });
    }

    CSesionFicha m_Sesion;
};

// The script accepts and declines the transfer offer, scrolls down once to the loan request, and
// accepts and declines that. The offer stays on screen after an answer, which is why both buttons
// can be pressed in turn.
TEST_F(FichaOnline, AnswersToAnOfferAndToALoanRequestGoToTheServer)
{
    CJugador& j = *EnHueco(5);
    COfertaJugador t;
    t.m_nEquipo = static_cast<uint16_t>(kRival);
    t.m_fSueldo = 2000000.0f;
    t.m_nAnos = 3;
    // Both bits are set together: the offer is pending and has the player's consent.
    t.m_nEstado = static_cast<uint8_t>(eo::kPendiente | eo::kConsentimiento);
    j.AnadirOfertaJugador(t);
    COfertaClub q;
    // The same club as in the player's offer above; a single press of the down arrow later passes
    // from this club's entry to the loan request.
    q.Iniciar(kRival, 3000000.0f, 0, 0);
    j.AnadirOfertaClub(q);
    j.m_PeticionCesion.m_nEquipo = static_cast<uint16_t>(kOtro);
    j.m_PeticionCesion.m_nDuracion = 255;
    KLBWinFichaj f;
    ASSERT_TRUE(Abrir(f, j, KLBWinFichaj::kPaginaOfertas, 1, 0));
    CGFXGuion g;
    auto pulsar = [&](bool aceptar) {
        g.Accion([&f, aceptar] {
            // The detail is looked up when the step runs, so it belongs to the offer then shown.
            // The casts give the two buttons one common pointer type, which the conditional
            // operator needs.
            CDetalleOferta& d = f.PaginaOfertas().Detalle();
            ASSERT_TRUE(GFXPostClickControl(aceptar ? static_cast<CRORIridow*>(&d.BotonAceptar())
                                                    : static_cast<CRORIridow*>(&d.BotonRechazar())));
        });
    };
    Pagina(g, f, KLBWinFichaj::kPaginaOfertas, KLBWinFichaj::kOfertas);
    pulsar(true);
    pulsar(false);
    g.Accion([&] { GFXPostClick(f.PaginaOfertas().Scroll().GetArrowDown()); });
    pulsar(true);
    pulsar(false);
    g.Terminar(0);
    // 0 comes from Terminar: none of the four answers closes the card, unlike the offer in the
    // next test.
    EXPECT_EQ(g.EjecutarModal(f), 0);
    // A transfer answer is keyed by the club that made the offer, but a loan answer by the
    // manager's own club, not by kOtro, which asked for the loan.
    const std::vector<std::vector<CPeticionDatoOnline>> esperado = {
        {Item("CVTDAAceptarOfertaEquipo", j.m_nId, kRival)},
        {Item("CVTDARechazarOfertaEquipo", j.m_nId, kRival)},
        {Item("CVTDAAceptarOfertaCesionEquipo", j.m_nId, kClub)},
        {Item("CVTDARechazarOfertaCesionEquipo", j.m_nId, kClub)},
    };
    EXPECT_EQ(m_Sesion.pedidos, esperado);
    EXPECT_EQ(m_Sesion.tipos, std::vector<int>(4, CSesionPantallasOnline::kGrupoDatos));
    EXPECT_EQ(m_Sesion.esperas, 4);
    EXPECT_EQ(m_Sesion.liberados, 4);
    // The server answers: the local records are not touched.
    EXPECT_EQ(j.BuscarOfertaClub(kRival)->m_nFlags & (eo::kRespondida | eo::kAceptada), 0);
    EXPECT_EQ(j.m_PeticionCesion.m_nFlags & (CPeticionCesion::kContestada | CPeticionCesion::kAceptada), 0);
}

TEST_F(FichaOnline, AnOfferAndARenewalSendTheirTermsToTheServer)
{
    struct Caso {
        const char* nombre;
        uint32_t equipo;
        int hueco;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"another club's player, for next season", kRival, 3, tx_klbwinfichaj_renovar::TX_OFERTAREALIZADA},
        {"the club's own player", kClub, 5, tx_klbwinfichaj_renovar::TX_OFERTAREALIZADA},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The session is shared by both cases, so the first one's request has to go or the size
        // check below would see two.
        m_Sesion.pedidos.clear();
        // The previous pass left the game online through Abrir, and the card has to be built
        // offline.
        CContextoJuego::m_bPartidaOnline = 0;
        CJugador& j = *EnHueco(c.hueco, c.equipo);
        j.m_FechaNacimiento.m_nAno = 1975;
        j.m_Contrato.m_nAnos = 4;
        j.m_Contrato.m_nAnosRestantes = 1;  // at contract end: no money asked now
        j.m_Contrato.m_fSueldo = 3000000.0f;
        j.m_Contrato.m_fClausula = 40000000.0f;
        j.m_Contrato.m_nFlags = CContrato::kClausulaFijada;
        *CContextoJuego::m_pOfertaContratoOnline = COfertaJugador();
        KLBWinFichaj f;
        ASSERT_TRUE(Abrir(f, j, KLBWinFichaj::kPaginaContrato, c.equipo == kClub ? 0 : 1, 1));
        CGFXGuion g;
        Pagina(g, f, KLBWinFichaj::kPaginaContrato, KLBWinFichaj::kContrato);
        g.Accion([&f] {
            // Which of the two panels exists depends on the case, so it is decided when the step
            // runs. The cast brings both to the common base that holds the offer button.
            CPanelRenovacion& p = f.PanelFichaje().IsCreated() ? static_cast<CPanelRenovacion&>(f.PanelFichaje())
                                                               : f.PanelRenovacion();
            ASSERT_TRUE(p.IsCreated()) << "the contract page";
            ASSERT_TRUE(GFXPostClickControl(&p.BotonOfertar()));
        });
        if (c.mensaje)
            Mensaje(g, c.mensaje);
        g.Terminar(0);
        // The card closes itself with 900 after sending; a 0 would mean the script had to end it.
        EXPECT_EQ(g.EjecutarModal(f), 900) << "the card ends: the screens are built again from the server's data";
        // An assertion, because the next line indexes the first request.
        ASSERT_EQ(m_Sesion.pedidos.size(), 1u);
        // The key holds the club that makes the offer, kClub, even when the player belongs to the
        // rival.
        EXPECT_EQ(m_Sesion.pedidos[0], std::vector<CPeticionDatoOnline>{Item("CVTDAOfertaJugadorEquipo", j.m_nId, kClub)});
        // The buffer was reset at the start of this pass, so these values can't be left over from
        // the previous case.
        EXPECT_EQ(CContextoJuego::m_pOfertaContratoOnline->m_nEquipo, kClub) << "the terms in the outgoing buffer";
        EXPECT_GT(CContextoJuego::m_pOfertaContratoOnline->m_fSueldo, 0.0f);
        EXPECT_EQ(j.BuscarOfertaJugador(kClub), nullptr) << "no local offer";
        EXPECT_EQ(Club().BuscarNegociacion(j.m_nId), nullptr);
    }
}

}  // namespace
