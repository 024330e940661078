// The coach contract dialog (rows by competition, renegotiation, accept and cancel by the flags)
// and the show-team dialog as the new-game screens open it.
#include "entorno_club.h"

#include <string>
#include <vector>

#include "app/ventanamensaje.h"
#include "comun/graficos_pantallas.h"
#include "comun/idioma_restaurado.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "core/entrenador.h"
#include "core/listaentrenadores.h"
#include "screens/club/management/klbwindlgmuestraequipo.h"
#include "screens/club/transfers/dlgcontratoentrenador.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/win/crt.h"
#include "texts/tx_contrato.h"
#include "texts/tablas.h"
#include "texts/tx_entrenad.h"

namespace {

class ContratoEntrenador : public PruebaClubVentana {
protected:
    void SetUp() override
    {
        PruebaClubVentana::SetUp();
        m_Entrenador.m_nEquipo = CEntrenador::kSinEquipo;
        m_Entrenador.m_fValoracion = 50.0f;
        m_Entrenador.m_Contrato.m_fSalario = 100000000.0f;
        m_Entrenador.m_Contrato.m_nAnos = 3;
    }
    void TearDown() override
    {
        m_Entrenador.Limpiar();
        PruebaClubVentana::TearDown();
    }
    CEntrenador m_Entrenador;
};

TEST_F(ContratoEntrenador, FilasPorCompeticion)
{
    struct Caso {
        uint32_t competicion;
        bool nacional, internacional;
    } casos[] = {{1006, false, false}, {1026, false, false}, {1000, true, true},
                 {1014, true, true},   {1001, true, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.competicion);
        Equipo(kRival).m_nCompeticion = c.competicion;
        CDlgContratoEntrenador d;
        ASSERT_EQ(d.Crear(&m_Pantalla, &Equipo(kRival), &m_Entrenador, 4), 1);
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(d.TieneFila(i));
        EXPECT_EQ(d.TieneFila(3), c.nacional);
        EXPECT_EQ(d.TieneFila(4), c.internacional);
        EXPECT_FALSE(d.Boton(CDlgContratoEntrenador::kIdRenegociar).IsCreated()) << "flag 4: no renegotiation";
        EXPECT_TRUE(d.Boton(CDlgContratoEntrenador::kIdAceptar).IsCreated());
        EXPECT_TRUE(d.Boton(CDlgContratoEntrenador::kIdCancelar).IsCreated());
        EXPECT_STRNE(d.ValorFila(0), "");
    }
}

TEST_F(ContratoEntrenador, Renegociar)
{
    // His own club's terms are his own contract's.
    m_Entrenador.m_nEquipo = static_cast<int16_t>(kRival);
    const float base = m_Entrenador.m_Contrato.m_fSalario;
    // The test reads the generator first to know what each press will draw.
    for (uint32_t semilla = 1; semilla < 60; ++semilla) {
        klb_srand(semilla);
        const int r1 = klb_rand();
        const int r2 = klb_rand();
        klb_srand(semilla);
        CDlgContratoEntrenador d;
        ASSERT_EQ(d.Crear(&m_Pantalla, &Equipo(kRival), &m_Entrenador, 0), 1);
        ASSERT_EQ(d.Terminos().m_fSalario, base);
        d.Renegociar(nullptr);
        if ((r1 % 50) % 2 == 0) {
            EXPECT_EQ(d.Terminos().m_fSalario, base) << "a failed first request changes nothing";
            EXPECT_EQ(d.GetEtapa(), 2);
            EXPECT_FALSE(d.Boton(CDlgContratoEntrenador::kIdRenegociar).IsEnabled());
            continue;
        }
        EXPECT_FLOAT_EQ(d.Terminos().m_fSalario, base * 1.05f);
        d.Renegociar(nullptr);
        const float esperado[3] = {base * 1.05f * 1.05f, base * 1.05f, base * 1.05f * 0.93f};
        EXPECT_NEAR(d.Terminos().m_fSalario, esperado[r2 % 3], base * 1e-5f) << "seed " << semilla;
        EXPECT_EQ(d.GetEtapa(), 4 + r2 % 3);
        EXPECT_FALSE(d.Boton(CDlgContratoEntrenador::kIdRenegociar).IsEnabled());
        // Later presses change nothing.
        const float antes = d.Terminos().m_fSalario;
        d.Renegociar(nullptr);
        EXPECT_EQ(d.Terminos().m_fSalario, antes);
    }
}

// The contract's length reads as a player's does: one year in the singular, any other number in
// the plural ("1 año", "3 años"; never "1 AÑOS").
TEST_F(ContratoEntrenador, DuracionEnSingularYPlural)
{
    // His own club shows his own terms, so the years shown are his.
    m_Entrenador.m_nEquipo = static_cast<int16_t>(kRival);
    const struct {
        uint32_t anos;
        std::string esperado;
    } casos[] = {{1, std::string("1") + tx_contrato::TX_YEAR},
                 {2, std::string("2") + tx_contrato::TX_YEARS},
                 {5, std::string("5") + tx_contrato::TX_YEARS}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.anos);
        m_Entrenador.m_Contrato.m_nAnos = c.anos;
        CDlgContratoEntrenador d;
        ASSERT_EQ(d.Crear(&m_Pantalla, &Equipo(kRival), &m_Entrenador, 4), 1);
        EXPECT_EQ(std::string(d.ValorFila(1)), c.esperado);
    }
}

TEST_F(ContratoEntrenador, AceptarYCancelar)
{
    // Flags 6: ACCEPT only closes with 1 and changes nothing.
    {
        CDlgContratoEntrenador d;
        ASSERT_EQ(d.Crear(&m_Pantalla, &Equipo(kRival), &m_Entrenador, 6), 1);
        EXPECT_FALSE(d.Boton(CDlgContratoEntrenador::kIdCancelar).IsCreated());
        d.Aceptar(nullptr);
        EXPECT_EQ(d.GetModalResult(), 1);
        EXPECT_EQ(m_Entrenador.m_nEquipo, CEntrenador::kSinEquipo);
        EXPECT_EQ(m_Entrenador.m_Contrato.m_nAnos, 3u);
    }
    // Flags 4: CANCEL closes with 0, nothing changes.
    {
        CDlgContratoEntrenador d;
        ASSERT_EQ(d.Crear(&m_Pantalla, &Equipo(kRival), &m_Entrenador, 4), 1);
        d.Cancelar(nullptr);
        EXPECT_EQ(d.GetModalResult(), 0);
        EXPECT_EQ(m_Entrenador.m_nEquipo, CEntrenador::kSinEquipo);
    }
    // Flags 4, ACCEPT: the coach takes the club as the current manager and keeps the terms shown.
    CContextoJuego::m_pListaManagers->SetSize(1);
    CContextoJuego::m_pOpciones->m_nManagerActual = 0;
    m_Entrenador.SetNombre("ROSA");
    CDlgContratoEntrenador d;
    ASSERT_EQ(d.Crear(&m_Pantalla, &Equipo(kRival), &m_Entrenador, 4), 1);
    const CContratoEntrenador terminos = d.Terminos();
    d.Aceptar(nullptr);
    EXPECT_EQ(d.GetModalResult(), 1);
    EXPECT_EQ(m_Entrenador.GetIdEquipo(), kRival);
    EXPECT_EQ(Equipo(kRival).m_pEntrenador, &m_Entrenador);
    ASSERT_NE(Equipo(kRival).m_pOficina, nullptr);
    EXPECT_EQ(Equipo(kRival).GetIndiceManager(), 0u);
    EXPECT_EQ(m_Entrenador.m_Contrato.m_fSalario, terminos.m_fSalario);
    EXPECT_EQ((*CContextoJuego::m_pListaManagers)[0].m_nEquipo, kRival);
    Equipo(kRival).AsignarManager(CEquipo::kSinManager);
    Equipo(kRival).m_pEntrenador = nullptr;
    CContextoJuego::m_pListaManagers->SetSize(0);
}

// Another club's offer shows its own terms, drawn for the coach's rating and its level, whether he
// holds a club or not, and ACCEPT makes them his contract: a coach who moved carried his old club's
// wage and years to the new one. His own club shows his own contract.
TEST_F(ContratoEntrenador, OtroClubOfreceSusPropiosTerminos)
{
    // Old terms no draw gives: a wage of 12,345 and seven years.
    const auto ponerViejos = [this] {
        m_Entrenador.m_Contrato.m_fSalario = 12345.0f;
        m_Entrenador.m_Contrato.m_nAnos = 7;
        m_Entrenador.m_Contrato.m_nAnosRestantes = 2;
    };
    const struct {
        int club;
        int flags;
        bool propios;
        const char* que;
    } casos[] = {
        {kOtro, 0, false, "at another club, from the job search"},
        {kOtro, 4, false, "at another club, from the job offers"},
        {CEntrenador::kSinEquipo, 4, false, "without a club"},
        {kRival, 4, true, "at this club"},
        {kRival, 6, true, "at this club, only shown"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        ponerViejos();
        m_Entrenador.m_nEquipo = static_cast<int16_t>(c.club);
        CDlgContratoEntrenador d;
        ASSERT_EQ(d.Crear(&m_Pantalla, &Equipo(kRival), &m_Entrenador, c.flags), 1);
        EXPECT_EQ(d.Terminos().m_fSalario == 12345.0f, c.propios);
        EXPECT_EQ(d.Terminos().m_nAnos == 7u, c.propios);
        EXPECT_GE(d.Terminos().m_nAnos, 1u);
        EXPECT_EQ(d.Terminos().m_nAnosRestantes, d.Terminos().m_nAnos);
    }

    // The move itself: the old club takes the market's coach, and the contract he holds at the
    // new one, as the hub's coach screen shows it, is the one the dialog showed.
    CContextoJuego::m_pListaManagers->SetSize(1);
    CContextoJuego::m_pOpciones->m_nManagerActual = 0;
    CListaEntrenadores& lista = *CContextoJuego::m_pListaEntrenadores;
    lista.m_aEntrenadores.SetSize(1);
    lista.m_aEntrenadores[0].m_nId = 77;
    lista.m_aEntrenadores[0].m_nEquipo = CEntrenador::kSinEquipo;
    m_Entrenador.SetNombre("ROSA");
    ponerViejos();
    m_Entrenador.m_nEquipo = static_cast<int16_t>(kOtro);
    Equipo(kOtro).m_pEntrenador = &m_Entrenador;
    CDlgContratoEntrenador d;
    ASSERT_EQ(d.Crear(&m_Pantalla, &Equipo(kRival), &m_Entrenador, 4), 1);
    const std::string salarioMostrado = d.ValorFila(0);
    const std::string anosMostrados = d.ValorFila(1);
    const CContratoEntrenador terminos = d.Terminos();
    d.Aceptar(nullptr);
    EXPECT_EQ(d.GetModalResult(), 1);
    EXPECT_EQ(m_Entrenador.GetIdEquipo(), kRival);
    EXPECT_EQ(m_Entrenador.m_Contrato.m_fSalario, terminos.m_fSalario);
    EXPECT_EQ(m_Entrenador.m_Contrato.m_nAnos, terminos.m_nAnos);
    EXPECT_EQ(m_Entrenador.m_Contrato.m_nAnosRestantes, terminos.m_nAnos);
    // Shown again at his new club, the same wage and years.
    CDlgContratoEntrenador otra;
    ASSERT_EQ(otra.Crear(&m_Pantalla, &Equipo(kRival), &m_Entrenador, 6), 1);
    EXPECT_EQ(std::string(otra.ValorFila(0)), salarioMostrado);
    EXPECT_EQ(std::string(otra.ValorFila(1)), anosMostrados);
    Equipo(kRival).AsignarManager(CEquipo::kSinManager);
    Equipo(kRival).m_pEntrenador = nullptr;
    Equipo(kOtro).m_pEntrenador = nullptr;
    lista.m_aEntrenadores[0].Limpiar();
    lista.m_aEntrenadores.SetSize(0);
    CContextoJuego::m_pListaManagers->SetSize(0);
}

// His own club's new contract, his old one having run out (the season change's renewal): the title
// says it is a renewal, and CANCEL, which costs him the club, asks first. NO leaves the terms before
// him, his club still his; YES gives the club the market's coach and closes with 0. Another club's
// terms, or his own club's shown without renegotiation, keep the negotiation's title and close on
// CANCEL at once, changing nothing.
TEST_F(ContratoEntrenador, RechazarLaRenovacionPreguntaAntesDeDejarElClub)
{
    CListaEntrenadores& lista = *CContextoJuego::m_pListaEntrenadores;
    lista.m_aEntrenadores.SetSize(1);
    lista.m_aEntrenadores[0].m_nId = 77;
    lista.m_aEntrenadores[0].m_nEquipo = CEntrenador::kSinEquipo;
    m_Entrenador.m_nEquipo = static_cast<int16_t>(kRival);
    Equipo(kRival).m_pEntrenador = &m_Entrenador;
    const struct {
        CEquipo* club;
        int flags;
        bool renovacion;
        const char* que;
    } casos[] = {
        {&Equipo(kOtro), 0, false, "another club's terms"},
        {&Equipo(kRival), 4, false, "his own club's, without renegotiation"},
        {&Equipo(kRival), 2, false, "his own club's, only shown"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        CDlgContratoEntrenador d;
        ASSERT_EQ(d.Crear(&m_Pantalla, c.club, &m_Entrenador, c.flags), 1);
        EXPECT_FALSE(d.CancelarDejaElClub());
        EXPECT_STREQ(d.Titulo(), tx_entrenad::TX_CONTRATOMANAGER);
        if (c.flags & CDlgContratoEntrenador::kSoloMostrar)
            continue;
        d.Cancelar(nullptr);
        EXPECT_EQ(d.GetModalResult(), 0);
        EXPECT_EQ(m_Entrenador.GetIdEquipo(), kRival);
        EXPECT_EQ(Equipo(kRival).m_pEntrenador, &m_Entrenador);
    }

    CDlgContratoEntrenador d;
    ASSERT_EQ(d.Crear(&m_Pantalla, &Equipo(kRival), &m_Entrenador, CDlgContratoEntrenador::kTerminosNuevos), 1);
    EXPECT_TRUE(d.CancelarDejaElClub());
    EXPECT_STREQ(d.Titulo(), tx_entrenad::TX_RENOVACIONMANAGER);
    std::vector<std::string> preguntas;
    bool abierto = false;
    CGFXGuion g;
    auto responder = [&](int boton) {
        auto* m = dynamic_cast<CVentanaMensaje*>(CRORIridow::modalWindow);
        ASSERT_NE(m, nullptr) << "CANCEL asked nothing";
        preguntas.push_back(SinSaltos(m->Texto().GetText()));
        m->EndModal(boton);
    };
    g.Accion([&] { ASSERT_TRUE(GFXPostClickId(&d, CDlgContratoEntrenador::kIdCancelar)); });
    g.Accion([&] { responder(GFX_MB_NO); });
    g.Accion([&] {
        abierto = CRORIridow::modalWindow == &d;
        EXPECT_EQ(m_Entrenador.GetIdEquipo(), kRival) << "NO cost him the club";
        EXPECT_EQ(Equipo(kRival).m_pEntrenador, &m_Entrenador);
        ASSERT_TRUE(GFXPostClickId(&d, CDlgContratoEntrenador::kIdCancelar));
    });
    g.Accion([&] { responder(GFX_MB_SI); });
    EXPECT_EQ(g.EjecutarModal(d), 0);
    EXPECT_TRUE(abierto) << "NO closed the dialog";
    ASSERT_EQ(preguntas.size(), 2u);
    EXPECT_EQ(preguntas[0], SinSaltos(tx_entrenad::TX_RECHAZAR_RENOVACION));
    EXPECT_EQ(Equipo(kRival).m_pEntrenador, &lista.m_aEntrenadores[0]) << "the club took the market's coach";
    EXPECT_FALSE(m_Entrenador.TieneEquipo());
    Equipo(kRival).m_pEntrenador = nullptr;
    lista.m_aEntrenadores[0].Limpiar();
    lista.m_aEntrenadores.SetSize(0);
}

// The renewal's title fits its box in every language, and the question CANCEL asks is each
// language's own.
TEST_F(ContratoEntrenador, LaRenovacionSeLeeEnCadaIdioma)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    CIdiomaRestaurado idioma(true);
    m_Entrenador.m_nEquipo = static_cast<int16_t>(kRival);
    Equipo(kRival).m_pEntrenador = &m_Entrenador;
    textos::principal::AplicarIdiomaJuego(1);
    const std::string espanol = tx_entrenad::TX_RECHAZAR_RENOVACION;
    for (int32_t n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        textos::principal::AplicarIdiomaJuego(n);
        if (n != 1 && n != 2) {
            EXPECT_NE(tx_entrenad::TX_RECHAZAR_RENOVACION, espanol) << "the question is left in Spanish";
        }
        CDlgContratoEntrenador d;
        ASSERT_EQ(d.Crear(&m_Pantalla, &Equipo(kRival), &m_Entrenador, CDlgContratoEntrenador::kTerminosNuevos), 1);
        d.Show();
        GFXRepintarComprobandoTextos();
        bool visto = false;
        for (const GFXTextoDibujado& t : GFXTextosDibujados())
            visto = visto || t.texto == d.Titulo();
        EXPECT_TRUE(visto) << "the title was not drawn";
        for (const GFXFaltaTexto& f : GFXFaltasTexto())
            if (f.control.rfind("CDlgContratoEntrenador", 0) == 0)
                ADD_FAILURE() << "\"" << f.texto << "\" " << (f.tipo == GFXFaltaTexto::kCortado ? "cut" : "contrast");
        GFXBorrarFaltasTexto();
    }
    Equipo(kRival).m_pEntrenador = nullptr;
}

// A coach who leaves a club for another needs a successor for the club he
// leaves: with the market empty ACCEPT is refused with a message, the dialog
// stays open and nothing changes; with a free coach on the market the old club
// takes him and the move goes through.
TEST_F(ContratoEntrenador, AceptarSinSustitutoEnElMercadoSeRechaza)
{
    CContextoJuego::m_pListaManagers->SetSize(1);
    CContextoJuego::m_pOpciones->m_nManagerActual = 0;
    m_Entrenador.SetNombre("ROSA");
    m_Entrenador.m_nEquipo = static_cast<int16_t>(kOtro);
    Equipo(kOtro).m_pEntrenador = &m_Entrenador;
    CListaEntrenadores& lista = *CContextoJuego::m_pListaEntrenadores;
    ASSERT_EQ(lista.m_aEntrenadores.GetNum(), 0);
    const float salario = m_Entrenador.m_Contrato.m_fSalario;

    CDlgContratoEntrenador d;
    ASSERT_EQ(d.Crear(&m_Pantalla, &Equipo(kRival), &m_Entrenador, 4), 1);
    const CContratoEntrenador terminos = d.Terminos();
    CGFXGuion g;
    std::string visto;
    bool abierto = false;
    g.Accion([&] { ASSERT_TRUE(GFXPostClickId(&d, CDlgContratoEntrenador::kIdAceptar)); });
    g.Accion([&] {
        auto* m = dynamic_cast<CVentanaMensaje*>(CRORIridow::modalWindow);
        ASSERT_NE(m, nullptr) << "ACCEPT without a successor shows no message";
        visto = m->Texto().GetText();
        m->EndModal(GFX_MB_ACEPTAR);
    });
    g.Accion([&] {
        abierto = CRORIridow::modalWindow == &d;
        EXPECT_EQ(m_Entrenador.GetIdEquipo(), kOtro) << "the refusal moved the coach";
        EXPECT_EQ(Equipo(kOtro).m_pEntrenador, &m_Entrenador);
        EXPECT_EQ(Equipo(kRival).m_pEntrenador, nullptr);
        EXPECT_EQ(Equipo(kRival).m_pOficina, nullptr);
        // A free coach arrives on the market: the second ACCEPT goes through.
        lista.m_aEntrenadores.SetSize(1);
        lista.m_aEntrenadores[0].m_nId = 77;
        lista.m_aEntrenadores[0].m_nEquipo = CEntrenador::kSinEquipo;
        ASSERT_TRUE(GFXPostClickId(&d, CDlgContratoEntrenador::kIdAceptar));
    });
    EXPECT_EQ(g.EjecutarModal(d), 1);
    EXPECT_EQ(SinSaltos(visto), tx_entrenad::TX_SIN_SUSTITUTO);
    EXPECT_TRUE(abierto) << "the refusal keeps the dialog open";

    CEntrenador& sustituto = lista.m_aEntrenadores[0];
    EXPECT_EQ(sustituto.GetIdEquipo(), kOtro) << "the old club takes the market's coach";
    EXPECT_EQ(Equipo(kOtro).m_pEntrenador, &sustituto);
    EXPECT_EQ(m_Entrenador.GetIdEquipo(), kRival);
    EXPECT_EQ(Equipo(kRival).m_pEntrenador, &m_Entrenador);
    EXPECT_NE(terminos.m_fSalario, salario) << "the new club showed his old club's wage";
    EXPECT_EQ(m_Entrenador.m_Contrato.m_fSalario, terminos.m_fSalario) << "he signed other terms than shown";
    EXPECT_EQ(m_Entrenador.m_Contrato.m_nAnos, terminos.m_nAnos);
    Equipo(kRival).AsignarManager(CEquipo::kSinManager);
    Equipo(kRival).m_pEntrenador = nullptr;
    Equipo(kOtro).m_pEntrenador = nullptr;
    sustituto.Limpiar();
    lista.m_aEntrenadores.SetSize(0);
    CContextoJuego::m_pListaManagers->SetSize(0);
}

TEST_F(ContratoEntrenador, MuestraEquipoSeCierraConVolver)
{
    Plantilla(kRival, 9);
    KLBWinDlgMuestraEquipo sin;
    EXPECT_EQ(sin.Crear(&m_Pantalla, &Equipo(kRival), 0), 0) << "no background picture";
    EscribirBmp("graficos\\MenuManager2\\ventana_mostrar_equipo.jpg", 439, 318, 30, 60, 90);
    for (const char* parte : {"up", "center", "down"})
        for (const char* estado : {"on", "off", "alpha"})
            if (parte[0] != 'c' || estado[0] != 'a')
                EscribirBmp(std::string("graficos\\tiradores\\linea_") + parte + "_a_" + estado + ".bmp", 378, 17);
    KLBWinDlgMuestraEquipo d;
    ASSERT_EQ(d.Crear(&m_Pantalla, &Equipo(kRival), 0), 1);
    EXPECT_EQ(d.GetRect(), CRectangulo(181, 142, 620, 460));
    EXPECT_EQ(d.GetEquipo(), &Equipo(kRival));
    CGFXGuion guion;
    guion.Accion([&] { d.Volver(nullptr); });
    EXPECT_EQ(guion.EjecutarModal(d), 0);
}

}  // namespace
