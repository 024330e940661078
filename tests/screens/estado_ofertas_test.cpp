// The state of offers (958) driven by clicks on its own controls: rows only for open negotiations,
// the latest notice and the scroll bar over a thread's notices, OFFER opening the card's offers page
// with the request's flags, CANCEL closing only its slot, and the terms popup's five lines.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>
#include <string>
#include <vector>

#include "app/enlacewidgets.h"
#include "comun/idioma_restaurado.h"
#include "club/cesiones.h"
#include "club/humanoequipoclub.h"
#include "core/listajugadores.h"
#include "core/negociacion.h"
#include "core/ofertajugador.h"
#include "core/peticioncesion.h"
#include "core/plantillasavisos.h"
#include "comun/graficos_pantallas.h"
#include "comun/pintado_comprobado.h"
#include "entorno_club.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/win/cadenas.h"
#include "screens/club/transfers/klbwinestadoofertas.h"
#include "screens/pasoscomunes.h"
#include "texts/tablas.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwincartera.h"
#include "texts/tx_klbwinestadoofertas.h"
#include "texts/tx_plantilla.h"

namespace {

class EstadoOfertas : public PruebaClubVentana {
protected:
    void SetUp() override
    {
        PruebaClubVentana::SetUp();
        delete Club().m_pOficina;
        Club().m_pOficina = new CHumanoEquipoClub();
        PeticionFichaJugador() = CPeticionFichaJugador();
        // One notice template, so that the notices have a text.
        AnadirPlantillaNota(kTipo);
    }
    void TearDown() override
    {
        KLBWinEstadoOfertas::s_pVerDetalles = nullptr;
        PeticionFichaJugador() = CPeticionFichaJugador();
        PruebaClubVentana::TearDown();
    }
    static constexpr uint32_t kTipo = 1098;
    // A negotiation thread with n notices dated 1, 2, ... March 2001.
    static CNegociacion* Hilo(CJugador& j, int notas, uint8_t marca = 0)
    {
        CNegociacion* h = Club().AbrirNegociacion(j.m_nId, marca);
        EXPECT_NE(h, nullptr);
        if (!h)
            return nullptr;
        h->m_aAvisos.RemoveAll();
        for (int i = 0; i < notas; ++i) {
            CAvisoFechado a;
            a.m_Aviso.m_nTipo = kTipo;
            a.m_Aviso.m_nVariante = 1;
            a.m_Fecha = CNXDate(1 + i, 3, 2001);
            h->m_aAvisos.Anadir(a);
        }
        return h;
    }
};

TEST_F(EstadoOfertas, WithoutNegotiationsNoRowsAndAnEmptySecretary)
{
    KLBWinEstadoOfertas p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    for (int s = 0; s < KLBWinEstadoOfertas::kHuecos; ++s) {
        EXPECT_FALSE(p.Fila(s).IsCreated()) << s;
        EXPECT_FALSE(p.BotonOferta(s).IsCreated()) << s;
        EXPECT_FALSE(p.BotonCancelar(s).IsCreated()) << s;
    }
    EXPECT_TRUE(p.Secretario().IsCreated());
    EXPECT_EQ(p.Secretario().GetSecretario(), nullptr);
}

TEST_F(EstadoOfertas, TheLatestNoticeAndTheScrollBarOverTheThread)
{
    const std::vector<CJugador*> r = Rivales(2);
    Hilo(*r[0], 0);
    Hilo(*r[1], 3);
    KLBWinEstadoOfertas p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    // Without notices: the text that he has not answered, no scroll bar.
    ASSERT_TRUE(p.Fila(0).IsCreated());
    EXPECT_FALSE(p.Fila(0).Scroll().IsCreated());
    EXPECT_EQ(SinSaltos(p.Fila(0).Texto().GetText()), tx_klbwinestadoofertas::TX_JUGADOR_NO_RESPONDE);
    // Three notices: the third shown, the bar at 2.
    ASSERT_TRUE(p.Fila(1).Scroll().IsCreated());
    EXPECT_EQ(p.Fila(1).Scroll().GetRange(), 3);
    EXPECT_EQ(p.Fila(1).Scroll().GetPos(), 2);
    EXPECT_STREQ(p.Fila(1).Texto().GetText(), "(3/3/2001) Nota");
    ASSERT_TRUE(Pulsar(p.Fila(1).Scroll().GetArrowUp()));
    EXPECT_STREQ(p.Fila(1).Texto().GetText(), "(2/3/2001) Nota");
    EXPECT_FALSE(p.Fila(2).IsCreated());
}

// A row reads on the screen's own picture: the player's summary (his name, his club, his figures)
// and the thread's latest notice under it, each drawn, left showing and legible.
TEST_F(EstadoOfertas, TheRowsSummaryAndLatestNoticeRead)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    // The latest notice as long as a real one: broken into lines in the row.
    const char* largo =
        "We have offered R1 these terms: 2 years with a yearly wage of 95 million and a release clause of 1.424 million";
    CPlantillaAviso t;
    t.m_nTipo = kTipo + 1;
    char* v = new char[std::strlen(largo) + 1];
    std::strcpy(v, largo);
    t.m_aVariantes.Anadir(v);
    CContextoJuego::m_pPlantillasAvisos->Anadir(t);
    const std::vector<CJugador*> r = Rivales(1);
    Hilo(*r[0], 2)->m_aAvisos[1].m_Aviso.m_nTipo = kTipo + 1;
    KLBWinEstadoOfertas p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    ASSERT_TRUE(p.Fila(0).IsCreated());
    GFXRepintarComprobandoTextos();
    const CEquipo* club = ClubPorId(r[0]->m_Contrato.m_nEquipo);
    ASSERT_NE(club, nullptr);
    for (const std::string& texto : {std::string(r[0]->GetNombre()), std::string(club->GetNombre()),
                                     std::string("(2/3/2001) ") + largo}) {
        bool visto = false;
        for (const GFXTextoDibujado& t : GFXTextosDibujados())
            visto = visto || (SinSaltos(t.texto.c_str()) == texto && t.superficie && GFXTextoVisible(t, *t.superficie));
        EXPECT_TRUE(visto) << texto << " is drawn and shows";
    }
    for (const GFXFaltaTexto& f : GFXFaltasTexto())
        if (f.control.find("CFilaOfertaEstado") != std::string::npos)
            ADD_FAILURE() << f.texto << (f.tipo == GFXFaltaTexto::kContraste ? " at contrast " : " cut ") << f.contraste;
    GFXBorrarFaltasTexto();
}

// A row's clause and wage are written the one way: a clause that needs the short unit takes the
// wage beside it there too (the wage fitted whole and read as another scale).
TEST_F(EstadoOfertas, TheRowsClauseAndWageShareOneMoneyForm)
{
    const std::vector<CJugador*> r = Rivales(2);
    const struct {
        float clausula, sueldo;
    } casos[] = {{1.25e9f, 950000.0f}, {4.8e8f, 2.4e6f}, {3.0e6f, 1.0e5f}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.clausula << " / " << c.sueldo);
        r[0]->m_Contrato.m_fClausula = c.clausula;
        r[0]->m_Contrato.m_fSueldo = c.sueldo;
        r[1]->m_Contrato.m_fClausula = c.clausula / 2;
        r[1]->m_Contrato.m_fSueldo = c.sueldo / 2;
        CColumnaDinero clausulas(nullptr), sueldos(nullptr);
        ColumnasDineroFilas({{r[0], 1}, {r[1], 1}}, clausulas, sueldos);
        EXPECT_EQ(clausulas.Forma(), sueldos.Forma());
    }
}

// The club under the player's name stands whole in its box: the full name where it fits, the short
// name where the full one is too long ("Club Atlético Villorrada" ran under the clause).
TEST_F(EstadoOfertas, TheClubsNameStandsWholeUnderThePlayer)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    const std::vector<CJugador*> r = Rivales(1);
    CEquipo* club = const_cast<CEquipo*>(ClubPorId(r[0]->m_Contrato.m_nEquipo));
    ASSERT_NE(club, nullptr);
    const std::string nombre = club->GetNombre(), corto = club->GetNombreCorto();
    Hilo(*r[0], 1);
    struct Caso {
        const char *completo, *corto, *visto;
    };
    const Caso casos[] = {{"Club Atl\xe9tico Villorrada", "Villorrada", "Villorrada"},
                          {"Villorrada", "Villorr.", "Villorrada"},
                          {"Real Club Deportivo de Villanueva de la Serena", "Deportivo Villanueva",
                           "Deportivo Villanueva"}};
    for (const Caso& c : casos) {
        club->AsignarNombres(c.completo, c.corto);
        KLBWinEstadoOfertas p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
        ASSERT_TRUE(p.Fila(0).IsCreated());
        GFXRepintarComprobandoTextos();
        bool visto = false;
        for (const GFXTextoDibujado& t : GFXTextosDibujados())
            visto = visto || (t.texto == c.visto && t.superficie && GFXTextoVisible(t, *t.superficie));
        EXPECT_TRUE(visto) << c.completo << ": " << c.visto << " is drawn and shows";
        for (const GFXFaltaTexto& f : GFXFaltasTexto())
            if (f.control.find("CFilaOfertaEstado") != std::string::npos && f.tipo == GFXFaltaTexto::kCortado)
                ADD_FAILURE() << c.completo << ": " << f.texto << " cut by " << f.pixelesFuera;
        GFXBorrarFaltasTexto();
    }
    club->AsignarNombres(nombre.c_str(), corto.c_str());
}

TEST_F(EstadoOfertas, OfferOpensTheCardsOffersPageWithTheFlags)
{
    const std::vector<CJugador*> r = Rivales(2);
    Hilo(*r[0], 1, 1);
    Hilo(*r[1], 1, 0);
    COfertaJugador o;
    o.m_nEquipo = static_cast<uint16_t>(kClub);
    o.m_nClausulas = 0x40;
    r[1]->AnadirOfertaJugador(o);
    struct Caso {
        int hueco;
        uint8_t ofertas, contrato, filial;
    };
    for (const Caso c : {Caso{0, 0, 1, 0}, Caso{1, 1, 0, 1}}) {
        SCOPED_TRACE(c.hueco);
        PeticionFichaJugador() = CPeticionFichaJugador();
        KLBWinEstadoOfertas p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
        CGFXGuion g;
        g.Click(&p.BotonOferta(c.hueco));
        EXPECT_EQ(g.EjecutarModal(p), 955);
        const CPeticionFichaJugador& q = PeticionFichaJugador();
        EXPECT_EQ(q.m_pJugador, r[static_cast<size_t>(c.hueco)]);
        EXPECT_EQ(q.m_nPagina, 6);
        EXPECT_EQ(q.m_bOtroClub, c.ofertas);
        EXPECT_EQ(q.m_bTraspaso, c.contrato);
        EXPECT_EQ(q.m_bTercero, c.filial);
    }
}

TEST_F(EstadoOfertas, CancelClosesOnlyItsSlot)
{
    const std::vector<CJugador*> r = Rivales(3);
    for (CJugador* j : r)
        Hilo(*j, 1);
    KLBWinEstadoOfertas p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    ASSERT_TRUE(Pulsar(&p.BotonCancelar(1)));
    EXPECT_EQ(Club().BuscarNegociacion(r[1]->m_nId), nullptr);
    EXPECT_NE(Club().BuscarNegociacion(r[0]->m_nId), nullptr);
    EXPECT_NE(Club().BuscarNegociacion(r[2]->m_nId), nullptr);
    EXPECT_EQ(p.Fila(1).GetJugador(), nullptr);
    EXPECT_FALSE(p.Fila(1).IsEnabled());
    EXPECT_FALSE(p.Fila(1).Scroll().IsCreated());
    for (int s : {0, 2}) {
        EXPECT_TRUE(p.BotonOferta(s).IsCreated()) << s;
        EXPECT_EQ(p.Fila(s).GetJugador(), r[static_cast<size_t>(s)]);
    }
    EXPECT_FALSE(p.BotonOferta(1).IsCreated());
    EXPECT_FALSE(p.BotonDetalles(1).IsCreated());
    EXPECT_FALSE(p.BotonCancelar(1).IsCreated());
}

// A row's three buttons take their picture's size, so that their captions stand centred on what the
// player sees: the layout's boxes (95x34) are taller than the sample world's picture, and set the
// captions on its lower edge.
TEST_F(EstadoOfertas, TheRowsButtonsStandWithinTheirPictures)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    for (CJugador* j : Rivales(1))
        Hilo(*j, 1);
    KLBWinEstadoOfertas p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    for (CBotonImagen* b : {&p.BotonOferta(0), &p.BotonDetalles(0), &p.BotonCancelar(0)}) {
        ASSERT_TRUE(b->IsCreated());
        const CGFXSurface* imagen = b->GetImage(0);
        ASSERT_TRUE(imagen && !imagen->IsEmpty()) << b->GetText();
        EXPECT_LE(b->Width(), imagen->Width()) << b->GetText();
        EXPECT_LE(b->Height(), imagen->Height()) << b->GetText();
    }
}

// A loan asked for stands in the state of offers: its row says what was asked (the weeks), its
// terms popup the state of the answer, and CANCEL withdraws the request with its row. A loan asked
// from the card showed nowhere here, and nothing ever answered it.
TEST_F(EstadoOfertas, ALoanRequestShowsWhatWasAskedAndItsAnswer)
{
    for (uint32_t tipo : {kAvisoCesionPedida, kAvisoCesionPedidaTemporada}) {
        CPlantillaAviso t;
        t.m_nTipo = tipo;
        const char* texto = tipo == kAvisoCesionPedida ? "Loan of {NJ} for {D1} weeks" : "Loan of {NJ} to the end";
        char* v = new char[std::strlen(texto) + 1];
        std::strcpy(v, texto);
        t.m_aVariantes.Anadir(v);
        CContextoJuego::m_pPlantillasAvisos->Anadir(t);
    }
    const std::vector<CJugador*> r = Rivales(2);
    ASSERT_EQ(PedirCesion(Club(), *r[0], 6, false), PeticionCesion::kPedida);
    ASSERT_EQ(PedirCesion(Club(), *r[1], 255, false), PeticionCesion::kPedida);
    KLBWinEstadoOfertas p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    ASSERT_TRUE(p.HayOfertas());
    for (int s = 0; s < 2; ++s) {
        ASSERT_TRUE(p.Fila(s).IsCreated()) << s;
        EXPECT_EQ(p.Fila(s).GetJugador(), r[static_cast<size_t>(s)]);
    }
    const std::string seis = SinSaltos(p.Fila(0).Texto().GetText());
    EXPECT_NE(seis.find(std::string("Loan of ") + r[0]->GetNombre() + " for 6 weeks"), std::string::npos) << seis;
    const std::string temporada = SinSaltos(p.Fila(1).Texto().GetText());
    EXPECT_NE(temporada.find("to the end"), std::string::npos) << temporada;
    // The popup's state: waiting for his club, then its answer.
    for (const auto& [flags, esperado] :
         {std::pair{uint8_t{0}, tx_plantilla::TX_NOCOMPROBADAEQUIPO},
          std::pair{uint8_t{CPeticionCesion::kContestada | CPeticionCesion::kAceptada}, tx_plantilla::TX_ACEPTADAEQUIPO},
          std::pair{uint8_t{CPeticionCesion::kContestada}, tx_plantilla::TX_NOACEPTADAEQUIPO}}) {
        r[0]->m_PeticionCesion.m_nFlags = flags;
        CDlgDetallesOferta d;
        ASSERT_NE(d.Crear(&m_Pantalla, r[0], Club().BuscarNegociacion(r[0]->m_nId), kClub), 0);
        EXPECT_EQ(SinSaltos(d.Estado().GetText()), esperado);
        d.Close();
    }
    ASSERT_TRUE(Pulsar(&p.BotonCancelar(0)));
    EXPECT_FALSE(r[0]->m_PeticionCesion.Existe());
    EXPECT_EQ(Club().BuscarNegociacion(r[0]->m_nId), nullptr);
    EXPECT_TRUE(r[1]->m_PeticionCesion.Existe()) << "the other request stands";
}

// A page without offers says how to make one; a page with one does not, and says it again once its
// last offer is cancelled.
TEST_F(EstadoOfertas, AnEmptyPageSaysHowToMakeAnOffer)
{
    const auto aviso = [](const KLBWinEstadoOfertas& p) {
        int n = 0;
        for (const GFXLlamadaDibujo& d : Dibujar())
            if (d.ventana == &p && d.operacion == "Text" && d.texto == tx_klbwinestadoofertas::TX_SINOFERTAS)
                ++n;
        return n;
    };
    {
        KLBWinEstadoOfertas p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
        EXPECT_FALSE(p.HayOfertas());
        EXPECT_EQ(aviso(p), 1);
    }
    const std::vector<CJugador*> r = Rivales(1);
    Hilo(*r[0], 1);
    KLBWinEstadoOfertas p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    EXPECT_TRUE(p.HayOfertas());
    EXPECT_EQ(aviso(p), 0);
    ASSERT_TRUE(Pulsar(&p.BotonCancelar(0)));
    EXPECT_FALSE(p.HayOfertas());
    EXPECT_EQ(aviso(p), 1);
}

// The terms popup's notices read whole on its picture: each date in its column beside its text.
TEST_F(EstadoOfertas, TheTermsPopupsDatesAndNoticesStandWhole)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    const std::vector<CJugador*> r = Rivales(1);
    CNegociacion* h = Hilo(*r[0], 2);
    ASSERT_NE(h, nullptr);
    CDlgDetallesOferta d;
    ASSERT_NE(d.Crear(&m_Pantalla, r[0], h, kClub), 0);
    GFXRepintarComprobandoTextos();
    for (const char* texto : {"1/3/2001", "2/3/2001", "Nota"}) {
        bool visto = false;
        for (const GFXTextoDibujado& t : GFXTextosDibujados())
            visto = visto || t.texto == texto;
        EXPECT_TRUE(visto) << texto << " is drawn";
    }
    for (const GFXFaltaTexto& f : GFXFaltasTexto())
        ADD_FAILURE() << f.texto << (f.tipo == GFXFaltaTexto::kContraste ? " at contrast " : " cut by ")
                          << (f.tipo == GFXFaltaTexto::kContraste ? f.contraste : f.pixelesFuera);
    GFXBorrarFaltasTexto();
    d.Close();
}

// The popup's current state stands whole left of BACK in every language, on two lines at most: the
// longest states ran past the box in German and lost both their ends.
TEST_F(EstadoOfertas, TheTermsPopupsStateStandsWholeLeftOfBackInEveryLanguage)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    const std::vector<CJugador*> r = Rivales(1);
    CNegociacion* h = Hilo(*r[0], 1);
    ASSERT_NE(h, nullptr);
    CIdiomaRestaurado idioma(true);
    for (int32_t lengua = textos::kIdiomaEspanol; lengua <= textos::kIdiomaAleman; ++lengua) {
        textos::principal::AplicarIdiomaJuego(lengua);
        namespace tx = tx_plantilla;
        const char* const estados[] = {
            tx::TX_ACEPTADAEQUIPO, tx::TX_ACEPTADAEQUIPORECHAZADAJUGADOR, tx::TX_ACEPTADAJUGADOR,
            tx::TX_ACEPTADAJUGADORRECHAZADAEQUIPO, tx::TX_ACEPTADAPORLOSDOS, tx::TX_NINGUNACOMPROBADA,
            tx::TX_NINGUNAVALIDA, tx::TX_NOACEPTADAEQUIPO, tx::TX_NOACEPTADAJUGADOR, tx::TX_NOCOMPROBADAEQUIPO,
            tx::TX_NOCOMPROBADAEQUIPOACEPTADAJUGADOR, tx::TX_NOCOMPROBADAEQUIPORECHAZADAJUGADOR,
            tx::TX_NOCOMPROBADAJUGADOR, tx::TX_NOCOMPROBADAJUGADORACEPTADAEQUIPO,
            tx::TX_NOCOMPROBADAJUGADORRECHAZADAEQUIPO, tx::TX_NOVALIDAEQUIPOACEPTADAJUGADOR,
            tx::TX_NOVALIDAEQUIPONOCOMPROBADAJUGADOR, tx::TX_NOVALIDAEQUIPORECHAZADAJUGADOR, tx::TX_NOVALIDAJUGADOR,
            tx::TX_NOVALIDAJUGADORACEPTADAEQUIPO, tx::TX_NOVALIDAJUGADORNOCOMPROBADAEQUIPO,
            tx::TX_NOVALIDAJUGADORRECHAZADAEQUIPO, tx::TX_RECHAZADAPORLOSDOS};
        CDlgDetallesOferta d;
        ASSERT_NE(d.Crear(&m_Pantalla, r[0], h, kClub), 0);
        EXPECT_LE(d.Estado().GetRect().right, d.BotonVolver().GetRect().left) << "language " << lengua;
        for (const char* estado : estados) {
            SCOPED_TRACE(testing::Message() << "language " << lengua << ": " << estado);
            d.MostrarEstado(estado);
            const std::string lineas = d.Estado().GetText();
            EXPECT_EQ(SinSaltos(lineas), estado);
            EXPECT_LE(std::count(lineas.begin(), lineas.end(), '\n'), 1);
            GFXBorrarFaltasTexto();
            GFXRepintarComprobandoTextos();
            for (const GFXFaltaTexto& f : GFXFaltasTexto())
                ADD_FAILURE() << f.texto << (f.tipo == GFXFaltaTexto::kContraste ? " at contrast " : " cut by ")
                              << (f.tipo == GFXFaltaTexto::kContraste ? f.contraste : f.pixelesFuera);
            GFXBorrarFaltasTexto();
        }
        d.Close();
    }
}

TEST_F(EstadoOfertas, TheTermsPopupShowsFiveNoticesFromTheScrollPosition)
{
    const std::vector<CJugador*> r = Rivales(2);
    struct Caso {
        int notas, posicion;
        std::vector<std::string> fechas;
    };
    const Caso casos[] = {
        {7, 0, {"1/3/2001", "2/3/2001", "3/3/2001", "4/3/2001", "5/3/2001"}},
        {7, 2, {"3/3/2001", "4/3/2001", "5/3/2001", "6/3/2001", "7/3/2001"}},
        {3, 0, {"1/3/2001", "2/3/2001", "3/3/2001", "", ""}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.notas) + " at " + std::to_string(c.posicion));
        CNegociacion* h = Hilo(*r[0], c.notas);
        ASSERT_NE(h, nullptr);
        CDlgDetallesOferta d;
        ASSERT_NE(d.Crear(&m_Pantalla, r[0], h, kClub), 0);
        EXPECT_EQ(d.Scroll().GetRange(), c.notas);
        for (int k = 0; k < c.posicion; ++k)
            ASSERT_TRUE(Pulsar(d.Scroll().GetArrowDown()));
        for (int k = 0; k < CDlgDetallesOferta::kLineas; ++k) {
            EXPECT_EQ(d.Fecha(k).GetText(), c.fechas[static_cast<size_t>(k)]) << k;
            EXPECT_STREQ(d.Linea(k).GetText(), c.fechas[static_cast<size_t>(k)].empty() ? "" : "Nota") << k;
        }
        char titulo[128];
        std::snprintf(titulo, sizeof titulo, tx_klbwinestadoofertas::TEXTO_DETALLESDELAOFERTA, "R1");
        EXPECT_STREQ(d.Titulo(), CharUpperA(titulo));
        CGFXGuion g;
        g.Click(&d.BotonVolver());
        EXPECT_EQ(g.EjecutarModal(d), 900);
        Club().CerrarNegociacion(r[0]->m_nId);
    }
}

// A notice's date reads in the language's short form on the row and in the terms popup, as the
// latest transfers write theirs: it was "03-03-2001" in every language, German's "3.3.2001" too.
TEST_F(EstadoOfertas, TheNoticesDatesTakeTheLanguagesShortForm)
{
    CIdiomaRestaurado idioma(true);
    const std::vector<CJugador*> r = Rivales(1);
    CNegociacion* h = Hilo(*r[0], 3);
    ASSERT_NE(h, nullptr);
    const struct {
        int32_t idioma;
        const char* fecha;
    } casos[] = {{1, "3/3/2001"}, {3, "3/3/2001"}, {5, "3/3/2001"}, {7, "3.3.2001"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.idioma);
        textos::principal::AplicarIdiomaJuego(c.idioma);
        KLBWinEstadoOfertas p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
        ASSERT_TRUE(p.Fila(0).IsCreated());
        EXPECT_EQ(std::string(p.Fila(0).Texto().GetText()), "(" + std::string(c.fecha) + ") Nota");
        CDlgDetallesOferta d;
        ASSERT_NE(d.Crear(&m_Pantalla, r[0], h, kClub), 0);
        EXPECT_EQ(std::string(d.Fecha(2).GetText()), c.fecha);
        d.Close();
    }
    Club().CerrarNegociacion(r[0]->m_nId);
}

}  // namespace

namespace {

// The contract's years and years left stand after a caption that names them, in every language, whole
// and clear of the clause and the wage before them and of each other text of the row (the two bare
// figures stood under the role's and the position's heads, which are not theirs); a figure above 7
// reads "-".
TEST_F(EstadoOfertas, TheContractsYearsStandAfterTheirCaption)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    CIdiomaRestaurado idioma(true);
    const std::vector<CJugador*> r = Rivales(1);
    r[0]->m_Contrato.m_fClausula = 1.25e9f;
    r[0]->m_Contrato.m_fSueldo = 2.4e6f;
    Hilo(*r[0], 1, 1);
    const struct {
        uint8_t anos, restantes;
        const char *total, *quedan;
    } casos[] = {{5, 2, "5", "2"}, {9, 7, "-", "7"}};
    for (int32_t lengua = 1; lengua <= 7; ++lengua) {
        textos::principal::AplicarIdiomaJuego(lengua);
        for (const auto& c : casos) {
            SCOPED_TRACE(testing::Message() << "language " << lengua << ", " << int(c.anos) << "/" << int(c.restantes));
            r[0]->m_Contrato.m_nAnos = c.anos;
            r[0]->m_Contrato.m_nAnosRestantes = c.restantes;
            KLBWinEstadoOfertas p;
            ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
            ASSERT_TRUE(p.Fila(0).IsCreated());
            char esperado[128];
            std::snprintf(esperado, sizeof esperado, tx_klbwincartera::TF_ANOS_CONTRATO_s_s, c.total, c.quedan);
            CGFXSurface lienzo;
            ASSERT_TRUE(lienzo.Create(p.Fila(0).Width(), p.Fila(0).Height(), 32));
            GFXBorrarFaltasTexto();
            const std::vector<GFXTextoDibujado> dibujados = PintarSinSolapes(p.Fila(0), lienzo);
            int vistos = 0, finSueldo = 0;
            CRectangulo tinta;
            for (const GFXTextoDibujado& t : dibujados) {
                if (t.lineas.empty())
                    continue;
                if (t.texto == esperado) {
                    ++vistos;
                    tinta = t.lineas.front();
                } else if (t.texto.rfind(tx_MIXED::TX_FICHA, 0) == 0 && t.lineas.front().top >= 19) {
                    finSueldo = t.lineas.front().right;
                }
            }
            ASSERT_EQ(vistos, 1) << esperado;
            EXPECT_GT(finSueldo, 0) << "the wage is drawn";
            EXPECT_GE(tinta.left, finSueldo + 3) << "clear of the wage";
            EXPECT_LE(tinta.right, p.Fila(0).Width());
        }
    }
}

}  // namespace

namespace {

// The screen's average and role heads stand in the heads' own face in every language ("MOY", "ROLE"
// took narrower ones), and the row's average, role picture and position stand centred under their
// heads.
TEST_F(EstadoOfertas, TheAverageAndRoleHeadsStandInTheHeadsFaceOverTheirCells)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    CIdiomaRestaurado idioma(true);
    const std::vector<CJugador*> r = Rivales(1);
    r[0]->m_nDemarcacion = 3;
    // An average that no other figure of the row shows.
    r[0]->m_nVelocidad = 61, r[0]->m_nResistencia = 72, r[0]->m_nAgresividad = 83, r[0]->m_nCalidad = 94;
    r[0]->m_nForma = 15;
    Hilo(*r[0], 1, 1);
    const CGFXFontInfo* cabeceras = GFXGetFontInfo("helneb9");
    ASSERT_NE(cabeceras, nullptr);
    for (int32_t lengua = 1; lengua <= 7; ++lengua) {
        SCOPED_TRACE(testing::Message() << "language " << lengua);
        textos::principal::AplicarIdiomaJuego(lengua);
        KLBWinEstadoOfertas p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
        ASSERT_TRUE(p.Fila(0).IsCreated());
        CGFXSurface lienzo;
        ASSERT_TRUE(lienzo.Create(p.Width(), p.Height(), 32));
        const std::vector<GFXTextoDibujado> pantalla = PintarSinSolapes(p, lienzo);
        ComprobarEnCaraAlMenos(pantalla, tx_MIXED::TX_ME, *cabeceras);
        ComprobarEnCaraAlMenos(pantalla, tx_MIXED::TX_ROL, *cabeceras);
        auto centroCabecera = [&](const char* texto) {
            for (const GFXTextoDibujado& t : pantalla)
                if (t.texto == texto && !t.lineas.empty() && t.lineas.front().top >= 70 && t.lineas.front().bottom <= 92)
                    return (t.lineas.front().left + t.lineas.front().right) / 2;
            return -100;
        };
        CGFXSurface fila;
        ASSERT_TRUE(fila.Create(p.Fila(0).Width(), p.Fila(0).Height(), 32));
        const std::vector<GFXTextoDibujado> textos = PintarComprobandoTextos(p.Fila(0), fila);
        const int dx = p.Fila(0).GetRect().left;
        const struct {
            std::string celda;
            const char* cabecera;
        } casos[] = {{std::to_string(r[0]->SumaBasicas() / 4), tx_MIXED::TX_ME}, {tx_MIXED::TX_DEMARC1[3], tx_MIXED::TX_DEM}};
        for (const auto& c : casos) {
            SCOPED_TRACE(c.celda);
            const int centro = centroCabecera(c.cabecera);
            int vistos = 0;
            for (const GFXTextoDibujado& t : textos)
                if (t.texto == c.celda && !t.lineas.empty() && t.lineas.front().bottom <= 18) {
                    ++vistos;
                    EXPECT_NEAR(dx + (t.lineas.front().left + t.lineas.front().right) / 2, centro, 3) << c.cabecera;
                }
            EXPECT_EQ(vistos, 1);
        }
    }
}

}  // namespace
