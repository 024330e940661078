// The staff messages dialog and the hub's staff tabs, driven by clicks on their own controls: the
// answers offered and what each does to the club (one table over small notices), the standing
// answers by sender and options, and the tabs sliding open on the virtual clock with their notice
// buttons, the other tabs closing and the last notice's deletion closing the tab.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/empleadosanimados.h"
#include "core/formato.h"
#include "app/ventanamensaje.h"
#include "app/ventanaprincipal.h"
#include "club/humanoequipoclub.h"
#include "core/empleados.h"
#include "core/listamanagers.h"
#include "core/manager.h"
#include "core/ofertaclub.h"
#include "core/ofertajugador.h"
#include "core/opciones.h"
#include "core/plantillasavisos.h"
#include "entorno_club.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/win/cadenas.h"
#include "screens/club/management/klbwinempleadomensajes.h"
#include "screens/club/management/respuestasempleado.h"
#include "screens/club/management/tiraempleado.h"
#include "comun/graficos_pantallas.h"
#include "comun/idioma_restaurado.h"
#include "comun/pintado_comprobado.h"
#include "texts/tablas.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwinempleadomensajes.h"

namespace {

// Fixture for the dialog and, through its derived class, the tabs. A test files notices with
// Aviso, which go to the office queue named in their template, and opens that queue's dialog with
// Abrir. Much of the state is global (options, template table, the tabs' statics), so SetUp sets
// it afresh; the first test also calls TearDown and SetUp by hand between its cases.
class MensajesEmpleado : public PruebaClubVentana {
protected:
    void SetUp() override
    {
        PruebaClub::SetUp();
        ClubDelManager();
        CContextoJuego::m_pOpciones->m_nManagerActual = 0;
        CContextoJuego::m_pOpciones->m_nNivelAvisos = 4;
        for (int o : {OPCION_MODO_ENTRENADOR, OPCION_FINANZAS_AUTOMATICAS})
            CContextoJuego::m_pOpciones->SetOpcion(o, 0);
        CContextoJuego::m_nSemana = 0;
        ASSERT_TRUE(GraficosClubPrueba());
        // Every notice of these tests and its answers; the replies are filed
        // with the secretary (4), the coaches (0) or the doctor (1).
        CPlantillasAvisos& t = *CContextoJuego::m_pPlantillasAvisos;
        // SetUp can run several times in one test, so the table is emptied before it is filled.
        // The arguments are type, category, queue, text and the codes of the answers.
        t.Vaciar();
        Plantilla(2000, 0, 4, "Sobre {NJ}.", {1046});
        Plantilla(2001, 0, 4, "Otra vez {NJ}.", {1051});
        Plantilla(2002, 0, 4, "Contrato de {NJ}.", {1455, 1458});
        Plantilla(2003, 1, 4, "Aviso siguiente.", {});
        Plantilla(1120, 1, 4, "Casi aceptan por {NJ}.", {1224});
        Plantilla(2004, 0, 1, "El médico habla.", {1240});
        Plantilla(2005, 0, 0, "Bajas en el once.", {1425, 1427});
        Plantilla(2006, 0, 0, "Cuatro respuestas.", {1198, 1047, 10009, 1244});
        Plantilla(2007, 5, 0, "Categoría 5: no se muestra.", {});
        Plantilla(2008, 0, 1, "{NJ} está lesionado.", {1245});
        Plantilla(1354, 1, 1, "Tratamos a {NJ}.", {});
        for (uint32_t r : {1128u, 6012u, 1398u, 1399u, 1441u})
            Plantilla(r, 1, 4, "Respuesta {NJ}.", {});
        for (uint32_t r : {1497u, 1498u})
            Plantilla(r, 1, 0, "Alineación.", {});
        // An answer's label comes from a template whose type is the answer's code. 1047 has a
        // label too, so its absence from a dialog comes from the rules and not from a lacking
        // text.
        for (uint32_t c : {1245u, 1046u, 1047u, 1051u, 1198u, 1224u, 1240u, 1244u, 1425u, 1427u, 1455u, 1458u, 10009u,
                           10008u, 10011u, 10013u, 10017u, 10018u, 10012u, 10020u})
            Plantilla(c, 9, 8, ("R" + std::to_string(c)).c_str(), {});
        Miembro(EMPLEADO_SECRETARIO_TECNICO);
        Miembro(EMPLEADO_MEDICO);
        Miembro(EMPLEADO_ENTRENADOR_TACTICO);
        // Seventeen players is one above the sixteen at which 1427 stops being offered; the last
        // one is in slot 17.
        Plantilla(kClub, 17);
        Plantilla(kRival, 16);
        // The notices find their players in the game's player table, which then owns them.
        for (auto& j : m_aJugadores)
            ASSERT_NE(CContextoJuego::m_pListaJugadores->Insertar(j.release()), nullptr);
        // Static members of the tabs outlive a test, so a press or a deletion request left by an
        // earlier one is cleared here.
        CTiraEmpleado::s_pUltimaPulsada = nullptr;
        CTiraEmpleado::s_bPeticionBorrar = false;
    }
    void TearDown() override
    {
        CContextoJuego::m_pPlantillasAvisos->Vaciar();
        for (int o : {OPCION_MODO_ENTRENADOR, OPCION_FINANZAS_AUTOMATICAS})
            CContextoJuego::m_pOpciones->SetOpcion(o, 0);
        PruebaClub::TearDown();
    }
    using PruebaClub::Plantilla;

    // Looked up on each call, since rebuilding the club in mid-test could leave a stored reference
    // stale.
    static CHumanoEquipoClub& Oficina() { return *OficinaClub(Club()); }
    static void Plantilla(uint32_t tipo, uint8_t categoria, uint8_t cola, const char* texto,
                          std::vector<uint32_t> respuestas)
    {
        CPlantillasAvisos& t = *CContextoJuego::m_pPlantillasAvisos;
        int i = 0;
        // Keeps the table in ascending order of type whatever the order of the calls: with 1120
        // and the 2000s already in, 1354 goes in at index 1.
        while (i < t.GetNum() && t[i].m_nTipo < tipo)
            ++i;
        t.Insert(i, CPlantillaAviso());
        CPlantillaAviso& p = t[i];
        p.m_nTipo = tipo;
        p.m_nCategoria = categoria;
        p.m_nCola = cola;
        // The table gets a copy of its own, so the caller's text can be a temporary, as the R
        // labels are.
        p.m_aVariantes.Anadir(DuplicarTexto(texto, -1));
        for (uint32_t r : respuestas)
            p.m_aRespuestas.Anadir(r);
    }
    static void Miembro(int tipo)
    {
        ContratarEmpleado(Club(), tipo, 10, 20, "Miembro");
    }
    static void Aviso(uint32_t tipo, uint32_t jugador = 0, uint32_t equipo = kRival)
    {
        CNXAviso a;
        a.IniciarValores(tipo, jugador, equipo);
        Club().EnviarAviso(a);
    }
    // The dialog of a sender with its buttons built.
    std::unique_ptr<CVentanaMensajesEmpleado> Abrir(int remitente)
    {
        auto d = std::make_unique<CVentanaMensajesEmpleado>();
        // EXPECT and not ASSERT, because a fatal check can only stand in a function that returns
        // void.
        EXPECT_TRUE(d->Crear(&m_Pantalla, &Club(), remitente));
        return d;
    }
    static std::vector<uint32_t> Codigos(CVentanaMensajesEmpleado& d)
    {
        std::vector<uint32_t> c;
        // Goes through the command ids in order and skips those without a button, so the list
        // gives the codes on offer but does not show a gap between ids.
        for (uint32_t id = 1; id <= 3; ++id)
            if (CBotonRespuesta* b = d.Respuesta(id))
                c.push_back(b->m_nCodigo);
        return c;
    }
    // The player of a rival's squad slot, wage 10 M a year.
    static CJugador& Rival(int hueco)
    {
        // Each call writes wage and years again, so a check that calls Rival also resets the
        // contract; the terms offered to the player are kept apart and are not touched here.
        CJugador& j = *EnHueco(hueco, kRival);
        j.m_Contrato.m_fSueldo = 10000000.0f;
        j.m_Contrato.m_nAnos = 3;
        return j;
    }
    static void Terminos(CJugador& j, float sueldo, uint8_t anos, uint8_t renovacion)
    {
        COfertaJugador t;
        t.m_nEquipo = static_cast<uint16_t>(kClub);
        t.m_fSueldo = sueldo;
        t.m_nAnos = anos;
        t.m_nPartidosRenovacion = renovacion;
        j.AnadirOfertaJugador(t);
    }
};

TEST_F(MensajesEmpleado, EachAnswerActsOnTheClubAndTheConversationGoesOn)
{
    struct Caso {
        const char* nombre;
        int remitente;
        std::function<void()> preparar;
        uint32_t id;             // the answer clicked (1..3)
        uint32_t codigo;         // the code that button must carry
        int pregunta;            // the answer to a question (0: none asked)
        uint32_t actual;         // the notice shown afterwards (0: the dialog finished)
        std::function<void()> comprobar;
    };
    // The players are looked up inside the lambdas, which run after the world has been rebuilt for
    // their case; pointers taken while this table is built would belong to the world before it.
    const Caso casos[] = {
        {"1046 without terms: new terms from his contract, wage x 1.1, the reply next", 4,
         [] { Aviso(2000, Rival(3).m_nId); }, 1, 1046, 0, 1128,
         [] {
             const COfertaJugador* t = Rival(3).BuscarOfertaJugador(kClub);
             ASSERT_NE(t, nullptr);
             // His contract gives 10,000,000 a year for 3 years: the wage becomes 10,000,000 x 1.1
             // and the years are copied.
             EXPECT_FLOAT_EQ(t->m_fSueldo, 11000000.0f);
             EXPECT_EQ(t->m_nAnos, 3);
         }},
        {"1046 with terms: their wage x 1.1", 4,
         [] {
             // The wage offered differs from the contract's 10,000,000, so 22,000,000 shows that
             // earlier terms are the base once there are some.
             Terminos(Rival(3), 20000000.0f, 2, 7);
             Aviso(2000, Rival(3).m_nId);
         },
         1, 1046, 0, 1128,
         [] { EXPECT_FLOAT_EQ(Rival(3).BuscarOfertaJugador(kClub)->m_fSueldo, 22000000.0f); }},
        {"1051 without terms: nothing submitted, the next notice shown", 4,
         [] {
             // Two notices wait. With nothing submitted there is no reply to show, so the dialog
             // moves on to the second one.
             Aviso(2001, Rival(4).m_nId);
             Aviso(2003);
         },
         1, 1051, 0, 2003, [] { EXPECT_EQ(Rival(4).BuscarOfertaJugador(kClub), nullptr); }},
        {"1455 on one-year terms: two years and the byte after them 0", 4,
         [] {
             // From 1 year and 9 in the byte, the answer must give 2 and 0; the next case goes the
             // other way, 2 to 1, and keeps the 9.
             Terminos(Rival(5), 5000000.0f, 1, 9);
             Aviso(2002, Rival(5).m_nId);
         },
         1, 1455, 0, 1128,
         [] {
             EXPECT_EQ(Rival(5).BuscarOfertaJugador(kClub)->m_nAnos, 2);
             EXPECT_EQ(Rival(5).BuscarOfertaJugador(kClub)->m_nPartidosRenovacion, 0);
         }},
        {"1458 on two-year terms: one year, the byte kept", 4,
         [] {
             Terminos(Rival(5), 5000000.0f, 2, 9);
             Aviso(2002, Rival(5).m_nId);
         },
         2, 1458, 0, 1128,
         [] {
             EXPECT_EQ(Rival(5).BuscarOfertaJugador(kClub)->m_nAnos, 1);
             EXPECT_EQ(Rival(5).BuscarOfertaJugador(kClub)->m_nPartidosRenovacion, 9);
         }},
        {"1224 at 89 % of the seller's valuation: always refused", 4,
         [] {
             CJugador& j = Rival(6);
             COfertaClub o;
             o.m_nEquipo = kClub;
             // Tied to the rival's own valuation of the player, so the offer stays at 89 %
             // whatever that is. It starts active and must not gain the accepted flag.
             o.m_fImporte = 0.89f * Equipo(kRival).ValorarJugador(&j);
             o.m_nFlags = COfertaClub::kActiva;
             j.AnadirOfertaClub(o);
             Aviso(1120, j.m_nId);
         },
         1, 1224, 0, 1398,
         [] { EXPECT_EQ(Rival(6).BuscarOfertaClub(kClub)->m_nFlags & COfertaClub::kAceptada, 0); }},
        {"1245: a level-10 doctor leaves 10 of 20 weeks", 1,
         [] {
             EnHueco(2)->m_Lesion.m_nSemanas = 20;
             EnHueco(2)->m_Lesion.m_nTotal = 20;
             Aviso(2008, EnHueco(2)->m_nId, kClub);
         },
         1, 1245, 0, 1354,
         [] {
             EXPECT_EQ(EnHueco(2)->m_Lesion.m_nSemanas, 10);
             EXPECT_EQ(EnHueco(2)->m_Lesion.m_nNivelMedico, 10);
         }},
        {"1245 late in an injury: the treatment never lengthens it (2 of 20 weeks left stay 2)", 1,
         [] {
             // The 10 weeks of the previous case would be more than the 2 left, so the smaller
             // number has to stand.
             EnHueco(2)->m_Lesion.m_nSemanas = 2;
             EnHueco(2)->m_Lesion.m_nTotal = 20;
             Aviso(2008, EnHueco(2)->m_nId, kClub);
         },
         1, 1245, 0, 1354, [] { EXPECT_EQ(EnHueco(2)->m_Lesion.m_nSemanas, 2); }},
        {"1240 answered no: nothing dismissed, the notice closed, the dialog ended", 1,
         [] { Aviso(2004); }, 1, 1240, GFX_MB_NO, 0,
         [] {
             // Refusing keeps the doctor but still uses up the notice: his queue is empty and the
             // dialog has nothing more to show.
             EXPECT_NE(Club().GetEmpleado(EMPLEADO_MEDICO), nullptr);
             EXPECT_EQ(Oficina().m_Colas[1].GetNum(), 0);
         }},
        {"1240 answered yes: the doctor dismissed", 1, [] { Aviso(2004); }, 1, 1240, GFX_MB_SI, 0,
         [] { EXPECT_EQ(Club().GetEmpleado(EMPLEADO_MEDICO), nullptr); }},
        {"1425: an injured starter changes places with the best fit reserve", 0,
         [] {
             EnHueco(4)->m_Lesion.m_nSemanas = 3;
             EnHueco(4)->m_Lesion.m_nTotal = 3;
             EnHueco(14)->SetCualidad(0, 90);  // the best reserve for any position
             Aviso(2005);
         },
         1, 1425, 0, 1497,
         [] {
             // The two have changed slots: a fit player is now in 4 and the injured starter in 14.
             ASSERT_NE(EnHueco(4), nullptr);
             EXPECT_EQ(EnHueco(4)->GetEstado(), 0);
             EXPECT_TRUE(EnHueco(14)->EstaLesionado()) << "the injured player took the reserve's slot";
         }},
        {"1427 with 17 players: the weakest released; reply 1441 waits with the secretary, the coaches end", 0,
         [] {
             EnHueco(17)->SetCualidad(1, 10);
             Aviso(2005);
         },
         2, 1427, 0, 0,
         [] {
             EXPECT_EQ(Club().m_aPlantilla.GetNum(), 16);
             EXPECT_EQ(EnHueco(17), nullptr) << "the weakest, in slot 17, left";
             // Template 1441 belongs to queue 4 while this dialog shows queue 0, so the reply
             // lands elsewhere and the dialog, with nothing left, finishes.
             ASSERT_EQ(Oficina().m_Colas[4].GetNum(), 1);
             EXPECT_EQ(Oficina().m_Colas[4][0].m_nTipo, 1441u);
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Rebuilds the world so that no case sees offers, injuries or notices of the one before.
        // The calls pair up with the framework's own SetUp before the loop and TearDown after it.
        // The previous dialog went at the end of its iteration, so it is gone before its club is
        // torn down.
        TearDown();
        SetUp();
        c.preparar();
        auto d = Abrir(c.remitente);
        CBotonRespuesta* b = d->Respuesta(c.id);
        ASSERT_NE(b, nullptr);
        ASSERT_EQ(b->m_nCodigo, c.codigo);
        // The script that answers the question has to be queued before the click: the question
        // opens inside the click and waits there for its answer.
        CGFXGuion g;
        if (c.pregunta)
            Responder(g, c.pregunta);
        g.Encolar();
        ASSERT_TRUE(PulsarId(d.get(), c.id));
        if (c.actual) {
            EXPECT_FALSE(d->Terminado());
            ASSERT_NE(d->GetActual(), nullptr);
            EXPECT_EQ(d->GetActual()->m_nTipo, c.actual);
        } else {
            EXPECT_TRUE(d->Terminado());
            EXPECT_EQ(d->GetResultado(), 0);
        }
        EXPECT_EQ(d->Despedido(), c.pregunta == GFX_MB_SI);
        c.comprobar();
    }
}

TEST_F(MensajesEmpleado, AnswersOfferedByTheirRules)
{
    // 16 players: 1427 is not offered and 1425 keeps id 1.
    Club().m_aPlantilla.RemoveAt(16);
    Aviso(2005);
    {
        // In a block of its own, so this dialog is gone before its queue is emptied and refilled.
        auto d = Abrir(0);
        EXPECT_EQ(Codigos(*d), (std::vector<uint32_t>{1425}));
    }
    // Of four codes only the first three count; 1047 is never offered and takes no id.
    Oficina().m_Colas[0].RemoveAll();
    Aviso(2006);
    auto d = Abrir(0);
    // Template 2006 lists 1198, 1047, 10009 and 1244. The fourth is cut off, and 1047 drops out of
    // the first three, so 10009 has id 2 and not 3, and 1244 does not move up into the free place.
    EXPECT_EQ(Codigos(*d), (std::vector<uint32_t>{1198, 10009}));
    EXPECT_EQ(d->Respuesta(2)->m_nCodigo, 10009u);
    EXPECT_STREQ(d->Respuesta(2)->GetText(), "R10009");
    // A jump ends the hub with its screen and the dialog with the same id.
    m_Pantalla.EndModal(0);
    // The screen's result has just been set to 0, so the 928 read below comes from this click.
    ASSERT_TRUE(PulsarId(d.get(), 2));
    EXPECT_EQ(m_Pantalla.GetModalResult(), 928);
    EXPECT_TRUE(d->Terminado());
    EXPECT_EQ(d->GetResultado(), 928);
    EXPECT_TRUE(d->Contestado());
    EXPECT_EQ(Oficina().m_Colas[0].GetNum(), 0) << "the answered notice left the office";
}

// A shop order's reply quotes the units ordered as the game's language groups thousands: the
// English one read "We have ordered 10000 units".
TEST_F(MensajesEmpleado, AShopOrdersReplyGroupsTheUnitsAsTheLanguageDoes)
{
    // These templates must be in the table before the notice is sent and the dialog opened, since
    // the buttons and the reply are made from them.
    Plantilla(2009, 0, 3, "La tienda no tiene g\xE9nero.", {1237, 1241});
    Plantilla(1501, 1, 3, "Hemos encargado {S2} unidades de {S3}.", {});
    for (uint32_t c : {1237u, 1241u})
        Plantilla(c, 9, 8, ("R" + std::to_string(c)).c_str(), {});
    struct Caso {
        int32_t idioma;
        uint32_t id;          // the answer clicked: 1 orders 10,000 units, 2 orders 5,000
        const char* unidades;
    };
    const Caso casos[] = {
        {textos::kIdiomaEspanol, 1, "10.000"}, {textos::kIdiomaIngles, 1, "10,000"},
        {textos::kIdiomaFrances, 2, "5 000"},  {textos::kIdiomaAleman, 2, "5.000"},
    };
    CIdiomaRestaurado idioma(true);
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "language " << c.idioma << ", answer " << c.id);
        textos::principal::AplicarIdiomaJuego(c.idioma);
        // The reply of the round before may still wait in the queue; once that is emptied, the new
        // notice is the one the dialog shows.
        Oficina().m_Colas[3].RemoveAll();
        Aviso(2009, 0, kClub);
        auto d = Abrir(3);
        ASSERT_NE(d->Respuesta(c.id), nullptr);
        ASSERT_TRUE(PulsarId(d.get(), c.id));
        // After the click the dialog's current notice is the reply itself. Its units are kept as
        // text in m_pszTexto1 and compared in the form in which they are shown.
        const CNXAviso* respuesta = d->GetActual();
        ASSERT_NE(respuesta, nullptr);
        ASSERT_EQ(respuesta->m_nTipo, 1501u);
        ASSERT_NE(respuesta->m_pszTexto1, nullptr);
        char mostrado[kTamTexto];
        EXPECT_STREQ(TextoAvisoMostrado(mostrado, respuesta->m_pszTexto1), c.unidades);
    }
}

TEST_F(MensajesEmpleado, StandingAnswersBySenderAndOptions)
{
    struct Caso {
        int remitente;
        bool finanzas, entrenador;
        std::vector<uint32_t> codigos;  // by command id 1, 2
    };
    // No notice is filed, so these are the answers each sender has by himself. Automatic finances
    // take the dismissal, 1240, from senders 1 and 7; sender 3 loses his one answer under either
    // option; sender 7 keeps just 1240 in coach mode; sender 0 keeps his with both on.
    const Caso casos[] = {
        {1, false, false, {1240, 10013}}, {1, true, false, {10013}},   {2, false, false, {1240, 10008}},
        {3, false, false, {10020}},       {3, false, true, {}},        {3, true, false, {}},
        {7, true, false, {}},             {7, false, true, {1240}},    {7, false, false, {1240, 10011}},
        {0, true, true, {10012}},         {8, false, false, {10008}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.remitente << " " << c.finanzas << c.entrenador);
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_FINANZAS_AUTOMATICAS, c.finanzas);
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_MODO_ENTRENADOR, c.entrenador);
        auto d = Abrir(c.remitente);
        EXPECT_EQ(d->GetActual(), nullptr);
        std::vector<uint32_t> codigos;
        if (CBotonRespuesta* b = d->Respuesta(1))
            codigos.push_back(b->m_nCodigo);
        if (CBotonRespuesta* b = d->Respuesta(2))
            codigos.push_back(b->m_nCodigo);
        EXPECT_EQ(codigos, c.codigos);
        if (CBotonRespuesta* b = d->Respuesta(2)) {
            // The second answer stands 5 pixels below the first, or at 157 when there is no button
            // with id 1.
            EXPECT_EQ(b->GetRect().top, d->Respuesta(1) ? d->Respuesta(1)->GetRect().bottom + 5 : 157);
        }
    }
}

// A sender with no notices says so in the notice's place, above his standing answers: one answer
// alone (the coaches'), none at all (the board's with automatic finances) or two; a notice filed
// for him then takes the line's place. (The line's legibility in every language: test_legibilidad.)
TEST_F(MensajesEmpleado, ASenderWithoutNoticesSaysSoAboveHisStandingAnswers)
{
    struct Caso {
        int remitente;
        bool finanzas;
        size_t respuestas;
    };
    for (const Caso& c : {Caso{0, false, 1}, Caso{3, true, 0}, Caso{1, false, 2}}) {
        SCOPED_TRACE(testing::Message() << "sender " << c.remitente);
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_FINANZAS_AUTOMATICAS, c.finanzas);
        auto d = Abrir(c.remitente);
        ASSERT_EQ(d->GetActual(), nullptr);
        EXPECT_EQ(Codigos(*d).size(), c.respuestas);
        EXPECT_STREQ(d->GetTexto(), tx_klbwinempleadomensajes::TX_SIN_AVISOS);
        EXPECT_TRUE(d->EtiquetaTexto().IsVisible());
        for (uint32_t id = 1; id <= 2; ++id)
            if (CBotonRespuesta* b = d->Respuesta(id))
                EXPECT_GE(b->GetRect().top, d->EtiquetaTexto().GetRect().bottom) << "answer " << id;
    }
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_FINANZAS_AUTOMATICAS, 0);
    auto d = Abrir(1);
    ASSERT_STREQ(d->GetTexto(), tx_klbwinempleadomensajes::TX_SIN_AVISOS);
    // Filed while the dialog is already open with none. CerrarMensaje has no notice to close here
    // and serves to make the dialog look at its queue again.
    Aviso(2004);
    d->CerrarMensaje(false, 0, false, nullptr);
    ASSERT_NE(d->GetActual(), nullptr);
    EXPECT_STREQ(d->GetTexto(), "El médico habla.");
    // Sender 1's standing answers were 1240 and 10013; with a notice up, the list is the one in
    // its template, which has just 1240.
    EXPECT_EQ(Codigos(*d), std::vector<uint32_t>{1240});
}

// Every sender's title fits the name plate whole in every language ("HEAD OF MEDICAL SERVICES" ran
// past both ends of it, "EFE SERVICIOS MÉDICO" in Spanish).
TEST_F(MensajesEmpleado, EverySendersTitleFitsItsPlateInEveryLanguage)
{
    // Without font faces the texts measure nothing, and the check would pass whatever the titles
    // say.
    if (GFXGetFontInfo("helncb14")->GetFace().empty())
        GTEST_SKIP() << "no font faces: texts have no width";
    CIdiomaRestaurado idioma(true);
    for (int32_t l = textos::kIdiomaEspanol; l <= textos::kIdiomaAleman; ++l) {
        textos::principal::AplicarIdiomaJuego(l);
        // The dialog is made anew for each sender after the language change, so its title is taken
        // in the language under test.
        for (int remitente = 0; remitente < CColasAvisos::kNumColas; ++remitente) {
            auto d = Abrir(remitente);
            const char* nombre = d->GetNombre();
            ASSERT_STRNE(nombre, "") << "language " << l << ", sender " << remitente;
            const CGFXStaticControl& etiqueta = d->EtiquetaNombre();
            // One pixel is added so that a title exactly as wide as its plate counts as too wide.
            EXPECT_LE(etiqueta.GetFont()->TextWidth(nombre) + 1, etiqueta.GetRect().Width())
                << "language " << l << ": " << nombre;
        }
    }
}

// An answer stands in the notice's own column, not against the dialog's frame, and is drawn whole
// however its lines break: its lines are broken to the width it is drawn in (answers whose first
// line came within a few pixels of the button's width ran past its end).
TEST_F(MensajesEmpleado, AnswersStandInTheNoticesColumnAndAreDrawnWhole)
{
    if (GFXGetFontInfo("micro8b")->GetFace().empty())
        GTEST_SKIP() << "no font faces: texts have no width";
    Aviso(2000, EnHueco(3, kClub)->m_nId, kClub);
    // First lines of every width near the button's: narrow letters added one at a time.
    for (int n = 0; n <= 60; ++n) {
        SCOPED_TRACE(testing::Message() << n << " narrow letters");
        // The added letters move the point at which the first line breaks by one narrow letter
        // each time, so over the 61 texts the line lengths pass close to the button's width.
        const std::string texto = "Vamos a hablar con el " + std::string(static_cast<size_t>(n), 'i') +
                                  " club de su contrato y de lo que pide por quedarse";
        CPlantillasAvisos& t = *CContextoJuego::m_pPlantillasAvisos;
        for (int i = 0; i < t.GetNum(); ++i)
            if (t[i].m_nTipo == 1046u) {
                ASSERT_EQ(t[i].m_aVariantes.GetNum(), 1);
                // The table owns its variants, so the old copy is released before its pointer is
                // overwritten with the new one.
                delete[] t[i].m_aVariantes[0];
                t[i].m_aVariantes[0] = DuplicarTexto(texto.c_str(), -1);
            }
        auto d = Abrir(4);
        ASSERT_NE(d->GetActual(), nullptr);
        CBotonRespuesta* b = d->Respuesta(1);
        ASSERT_NE(b, nullptr);
        ASSERT_EQ(b->m_nCodigo, 1046u);
        const CRectangulo texto_ = d->EtiquetaTexto().GetRect();
        EXPECT_EQ(b->GetRect().left, texto_.left);
        EXPECT_EQ(b->GetRect().right, texto_.right);
        CGFXSurface lienzo;
        ASSERT_TRUE(lienzo.Create(b->Width(), b->Height(), 32));
        const std::vector<GFXTextoDibujado> dibujados = PintarComprobandoTextos(*b, lienzo);
        EXPECT_FALSE(dibujados.empty()) << "the answer was drawn";
    }
}

TEST_F(MensajesEmpleado, FadesInAndListsOnlyCategoriesUpToTwo)
{
    // The category-5 notice is filed first, so 2003 being the one shown means it was passed over
    // and not just placed later.
    Aviso(2007);
    Aviso(2003);
    auto d = Abrir(4);
    EXPECT_EQ(d->GetNumMensajes(), 1) << "a category-5 notice is not one of the messages";
    EXPECT_STREQ(d->GetTexto(), "Aviso siguiente.");
    EXPECT_EQ(d->GetActual()->m_bLeido, 1);
    EXPECT_STREQ(d->GetNombre(), NombreRemitenteAviso(4));
    EXPECT_EQ(d->GetFundido(), 0);
    // Each tick adds 20, so the value passes its limit before it stops: 13 x 20 = 260, and the
    // fourteenth tick sets it to 255 and removes the timer.
    for (int tick = 1; tick <= 13; ++tick)
        GFXAvanzarReloj(5);
    EXPECT_EQ(d->GetFundido(), 260) << "13 ticks of 20";
    GFXAvanzarReloj(5);
    EXPECT_EQ(d->GetFundido(), 255);
    EXPECT_FALSE(d->HasTimer(CVentanaMensajesEmpleado::kTimerFundido));
}

// The sender's figure of the sample world's menu set stands in the dialog's corner once it has faded
// in; with the animated staff on he talks as his notice shows, stands still again at the clip's end
// and smiles a few seconds later. With the option off he stays still.
TEST_F(MensajesEmpleado, TheSendersFigureStandsInTheCornerAndTalksWithTheAnimatedStaff)
{
    // Loads the figures that EmpleadosMenu() gives out; quieto refers into them, so they are
    // released at the end, after its last use.
    CargarEmpleadosMenu();
    CGFXSurface fondo;
    ASSERT_TRUE(fondo.Create("Graficos\\MenuManager2\\Copas\\pmenu_manager_general2.jpg", 0, -1, GFXGetDepth()));
    const CGFXSurface& quieto = EmpleadosMenu().m_aParado[4];
    ASSERT_FALSE(quieto.IsEmpty());
    Aviso(2003);
    for (int animados : {1, 0}) {
        SCOPED_TRACE(animados);
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_EMPLEADOS_ANIMADOS, animados);
        auto d = Abrir(4);
        EXPECT_EQ(d->ClipFigura() != nullptr, animados == 1) << "he talks as the notice shows";
        // The figure's box as drawn.
        auto caja = [&] {
            // Repaints first, then reads the pixels row by row from the dialog's place on the
            // screen; soloFondo is gathered in the same order so that the two can be compared
            // index by index.
            GFXRepintarTodo();
            const CRectangulo rc = d->GetAbsRect();
            std::vector<uint32_t> v;
            for (int y = 0; y < quieto.Height(); ++y)
                for (int x = 0; x < quieto.Width(); ++x)
                    v.push_back(GFXPixel(rc.left + CVentanaMensajesEmpleado::kXFigura + x,
                                         rc.top + CVentanaMensajesEmpleado::kYFigura + y));
            return v;
        };
        auto distintos = [](const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
            int n = 0;
            for (size_t i = 0; i < a.size(); ++i)
                n += a[i] != b[i];
            return n;
        };
        for (int tick = 0; tick < 14; ++tick)
            GFXAvanzarReloj(5);
        ASSERT_EQ(d->GetFundido(), 255);
        std::vector<std::vector<uint32_t>> vistas;
        // The limit of 100 views ends the loop even if the clip does not, and the check after it
        // then fails.
        for (int i = 0; i < 100 && d->ClipFigura(); ++i) {
            vistas.push_back(caja());
            GFXAvanzarReloj(CVentanaMensajesEmpleado::kPeriodoFigura_ms);
        }
        ASSERT_EQ(d->ClipFigura(), nullptr) << "the clip ends";
        const std::vector<uint32_t> parado = caja();
        // Over the background picture (drawn 5 pixels down) stands a figure.
        std::vector<uint32_t> soloFondo;
        for (int y = 0; y < quieto.Height(); ++y)
            for (int x = 0; x < quieto.Width(); ++x)
                soloFondo.push_back(fondo.GetPixel(CVentanaMensajesEmpleado::kXFigura + x,
                                                   CVentanaMensajesEmpleado::kYFigura + y - 5));
        EXPECT_GT(distintos(parado, soloFondo), static_cast<int>(parado.size()) / 4);
        // The clip may hold views close to the still one, so the most different view decides.
        int masMovido = 0;
        for (const auto& v : vistas)
            masMovido = std::max(masMovido, distintos(v, parado));
        if (animados)
            EXPECT_GT(masMovido, 20) << "his mouth moves";
        else
            EXPECT_TRUE(vistas.empty());
        // Still he smiles within eight seconds; with the option off nothing moves.
        bool sonrie = false;
        for (int t = 0; t < 8000 && !sonrie; t += CVentanaMensajesEmpleado::kPeriodoFigura_ms) {
            GFXAvanzarReloj(CVentanaMensajesEmpleado::kPeriodoFigura_ms);
            sonrie = d->ClipFigura() != nullptr;
        }
        EXPECT_EQ(sonrie, animados == 1);
        if (!animados) {
            EXPECT_EQ(caja(), parado);
        }
    }
    // This class's SetUp and TearDown reset two other options but not this one, so it is put back
    // to 0 here.
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_EMPLEADOS_ANIMADOS, 0);
    LiberarEmpleadosMenu(true);
}

// ---- the hub's tabs ---------------------------------------------------------------------------------

class TirasEmpleado : public MensajesEmpleado {
protected:
    // Prepares a sender's tab from the club as it is now, including whether he has a staff member,
    // so the tests file their notices before calling it. The tab stays in the array, and the
    // reference returned is good for the whole test.
    CTiraEmpleado& Tira(int tipo)
    {
        CTiraEmpleado& t = m_aTiras[tipo];
        t.Preparar(&m_Pantalla, Club(), tipo, NombreRemitenteAviso(tipo), CTiraEmpleado::HayMiembro(Club(), tipo));
        return t;
    }
    // Hides the fixture's Abrir for dialogs. Presses and releases the tab, then lets up to 20 x 25
    // = 500 ms of virtual time pass and stops once it is open. It does not fail if the tab stays
    // shut, so callers check the state.
    static void Abrir(CTiraEmpleado& t)
    {
        GFXPostMouseDown(&t);
        GFXPostMouseUp(&t);
        GFXProcesarMensajes();
        for (int i = 0; i < 20 && t.GetEstado() != CTiraEmpleado::kAbierta; ++i)
            GFXAvanzarReloj(25);
    }
    CTiraEmpleado m_aTiras[CTiraEmpleado::kNumTiras];
};

TEST_F(TirasEmpleado, TwentyNoticesGiveFifteenButtonsAndDeletingKeepsAtMostFifteen)
{
    for (uint32_t i = 0; i < 20; ++i)
        Aviso(2003, 0, 1000 + i);  // told apart by their team
    CTiraEmpleado& t = Tira(4);
    EXPECT_EQ(t.GetCuentaB(), 20);
    Abrir(t);
    ASSERT_EQ(t.GetEstado(), CTiraEmpleado::kAbierta);
    EXPECT_EQ(t.GetNumBotones(), 15);
    ASSERT_NE(t.Dialogo(), nullptr);
    EXPECT_EQ(t.Dialogo()->GetIndice(), 0);
    // Ids run from 600 by index and the texts from 1, so the last of the fifteen is 614 and reads
    // 15.
    EXPECT_EQ(t.Boton(14)->GetId(), 614u);
    EXPECT_STREQ(t.Boton(14)->GetText(), "15");
    EXPECT_EQ(t.Boton(5)->GetRect().top, 17) << "the second row of five";
    // Button 3 shows the third notice; the close button deletes it.
    ASSERT_TRUE(Pulsar(t.Boton(2)));
    EXPECT_EQ(t.Dialogo()->GetIndice(), 2);
    // Twenty notices less one to five still fill the fifteen buttons; the sixth deletion leaves
    // 14, and only then does a button go.
    for (int borrados = 1; borrados <= 6; ++borrados) {
        ASSERT_TRUE(Pulsar(&t.BotonBorrar()));
        GFXAvanzarReloj(25);
        EXPECT_EQ(t.GetCuentaB(), 20 - borrados);
        EXPECT_EQ(t.GetNumBotones(), std::min(15, 20 - borrados));
    }
    EXPECT_EQ(Oficina().m_Colas[4].GetNum(), 14);
}

// The delete disc of an open tab's notice stands on the dialog's corner, drawn over it with its cross
// (it was a plain disc over the hub's stadium picture), also once another notice's dialog is made.
TEST_F(TirasEmpleado, TheDeleteDiscStandsOnTheDialogWithItsCross)
{
    for (uint32_t i = 0; i < 2; ++i)
        Aviso(2003, 0, 1000 + i);
    CTiraEmpleado& t = Tira(4);
    Abrir(t);
    ASSERT_EQ(t.GetEstado(), CTiraEmpleado::kAbierta);
    // The second round changes the notice, which gives another dialog; disc and dialog are fetched
    // again after that and not kept from the first round.
    for (int vista = 0; vista < 2; ++vista) {
        SCOPED_TRACE(vista == 0 ? "the first notice" : "the second notice's dialog");
        if (vista == 1)
            ASSERT_TRUE(Pulsar(t.Boton(1)));
        ASSERT_TRUE(t.BotonBorrar().IsCreated());
        ASSERT_NE(t.Dialogo(), nullptr);
        const CRectangulo disco = t.BotonBorrar().GetAbsRect();
        const CRectangulo dialogo = t.Dialogo()->GetAbsRect();
        // An intersection equal to the disc itself means that it lies wholly inside the dialog.
        EXPECT_EQ(disco.Interseccion(dialogo), disco) << "off the dialog, over the hub's picture";
        GFXRepintarTodo();
        // The middle of the disc falls on the cross, and a point 3 pixels below its top on the
        // plain disc. With no cross, or with the dialog over both points, the two colours would be
        // too close.
        const int cx = disco.left + disco.Width() / 2, cy = disco.top + disco.Height() / 2;
        const CColor cruz(GFXPixel(cx, cy) & 0xFFFFFFu), disco3(GFXPixel(cx, disco.top + 3) & 0xFFFFFFu);
        EXPECT_GE(GFXContraste(cruz, disco3), kContrasteMinimo) << "no cross on the disc, or the disc under the dialog";
    }
}

// An open tab's notice numbers read on the tab's picture, the trade's pictogram at its far end
// included (an "8" stood pale on the secretary's shirt), in either column.
TEST_F(TirasEmpleado, TheNoticeNumbersReadOnTheTabsPicture)
{
    for (const auto& [tipo, aviso] : {std::pair{4, 2003u}, std::pair{1, 2004u}}) {
        SCOPED_TRACE(tipo);
        for (uint32_t i = 0; i < 15; ++i)
            Aviso(aviso, 0, 1000 + i);
        CTiraEmpleado& t = Tira(tipo);
        Abrir(t);
        ASSERT_EQ(t.GetNumBotones(), 15);
        // Old faults are dropped and the checking is on just for this one repaint, so the faults
        // read below come from the screen with this tab open.
        GFXBorrarFaltasTexto();
        GFXComprobarTextos(true);
        GFXRepintarTodo();
        GFXComprobarTextos(false);
        int numeros = 0;
        for (const GFXTextoDibujado& d : GFXTextosDibujados())
            numeros += d.texto == "8";
        EXPECT_GE(numeros, 1) << "the numbers are drawn";
        // The faults of the notice buttons (ids 600 to 614).
        auto esNumero = [](const std::string& control) {
            // A fault names its control with the id at the end, as in #607 for the eighth number;
            // the suffix has four characters for all of 600 to 614.
            for (uint32_t id = CTiraEmpleado::kIdPrimerBoton; id < CTiraEmpleado::kIdPrimerBoton + 15; ++id)
                if (control.size() > 4 && control.compare(control.size() - 4, 4, "#" + std::to_string(id)) == 0)
                    return true;
            return false;
        };
        // Other kinds of fault, and other controls on the same screen, are passed over.
        for (const GFXFaltaTexto& f : GFXFaltasTexto())
            if (f.tipo == GFXFaltaTexto::kContraste && esNumero(f.control)) {
                ADD_FAILURE() << f.texto << " at contrast " << f.contraste << " (" << f.control << ")";
            }
        GFXBorrarFaltasTexto();
    }
}

// An open tab's numbers stand in the part that slid out, inside the tab: the part always in view
// (the face, the counters and the badge) stays uncovered, in either column, with all fifteen.
TEST_F(TirasEmpleado, NoticeNumbersLeaveTheFaceAndCountersUncovered)
{
    struct Caso {
        int tipo;
        uint32_t aviso;
        bool izquierda;
    };
    for (const Caso c : {Caso{4, 2003, false}, Caso{1, 2004, true}}) {
        for (uint32_t i = 0; i < 15; ++i)
            Aviso(c.aviso, 0, 1000 + i);
        CTiraEmpleado& t = Tira(c.tipo);
        ASSERT_EQ(CTiraEmpleado::ColumnaIzquierda(c.tipo), c.izquierda);
        Abrir(t);
        ASSERT_EQ(t.GetEstado(), CTiraEmpleado::kAbierta) << c.tipo;
        ASSERT_EQ(t.GetNumBotones(), 15) << c.tipo;
        const int ancho = t.GetRect().Width();
        // The numbers may use what lies outside the closed tab's width. A tab of the left column
        // keeps that part at its right end, the other at its left end, so the bounds swap.
        const int desde = c.izquierda ? 0 : CTiraEmpleado::kAnchoCerrada;
        const int hasta = c.izquierda ? ancho - CTiraEmpleado::kAnchoCerrada : ancho;
        for (int j = 0; j < 15; ++j) {
            const CRectangulo r = t.Boton(j)->GetRect();
            EXPECT_GE(r.left, desde) << "tab " << c.tipo << ", number " << j + 1;
            EXPECT_LE(r.right, hasta) << "tab " << c.tipo << ", number " << j + 1;
            EXPECT_GE(r.top, 0);
            EXPECT_LE(r.bottom, t.GetRect().Height());
        }
        // Still five to a row, each beside the last.
        EXPECT_EQ(t.Boton(1)->GetRect().left - t.Boton(0)->GetRect().left, CTiraEmpleado::kAnchoBoton);
        EXPECT_EQ(t.Boton(5)->GetRect().left, t.Boton(0)->GetRect().left);
        EXPECT_EQ(t.Boton(5)->GetRect().top, 17);
    }
}

TEST_F(TirasEmpleado, ASecondTabClosesTheFirstWithinOneTick)
{
    Aviso(2003);
    Aviso(2004);
    CTiraEmpleado& secretario = Tira(4);
    CTiraEmpleado& medico = Tira(1);
    Abrir(secretario);
    ASSERT_EQ(secretario.GetEstado(), CTiraEmpleado::kAbierta);
    // Just the press is posted, without a release: on it the second tab starts to open and the
    // first to close.
    GFXPostMouseDown(&medico);
    GFXProcesarMensajes();
    GFXAvanzarReloj(10);
    EXPECT_EQ(secretario.GetEstado(), CTiraEmpleado::kCerrando);
    // The dialog is gone while the tab still slides back; 20 steps of 25 ms then bring it to rest
    // with no buttons left.
    EXPECT_EQ(secretario.Dialogo(), nullptr);
    EXPECT_EQ(medico.GetEstado(), CTiraEmpleado::kAbriendo);
    for (int i = 0; i < 20; ++i)
        GFXAvanzarReloj(25);
    EXPECT_EQ(secretario.GetEstado(), CTiraEmpleado::kCerrada);
    EXPECT_EQ(secretario.GetNumBotones(), 0);
}

TEST_F(TirasEmpleado, DeletingTheLastNoticeClosesTheTabAndClearsItsBadge)
{
    Aviso(2003);
    CTiraEmpleado& t = Tira(4);
    ASSERT_TRUE(t.ConAvisos());
    Abrir(t);
    ASSERT_TRUE(t.BotonBorrar().IsCreated());
    // The close button is a plain disc beside the dialog: its tooltip names what it does.
    EXPECT_STRNE(t.BotonBorrar().GetToolTipText(), "");
    EXPECT_STREQ(t.BotonBorrar().GetToolTipText(), tx_MIXED::TX_BORRAR);
    ASSERT_TRUE(Pulsar(&t.BotonBorrar()));
    GFXAvanzarReloj(25);
    EXPECT_FALSE(t.ConAvisos());
    // Nobody pressed the tab to close it: the empty queue does it, and after one tick it is still
    // on its way, with its dialog already gone.
    EXPECT_EQ(t.GetEstado(), CTiraEmpleado::kCerrando);
    EXPECT_EQ(t.Dialogo(), nullptr);
    EXPECT_EQ(Oficina().m_Colas[4].GetNum(), 0);
}

TEST_F(TirasEmpleado, DismissingFromTheDialogLeavesTheTabAbsent)
{
    Aviso(2004);
    CTiraEmpleado& t = Tira(1);
    Abrir(t);
    ASSERT_NE(t.Dialogo(), nullptr);
    CGFXGuion g;
    Responder(g, GFX_MB_SI);
    g.Encolar();
    ASSERT_TRUE(PulsarId(t.Dialogo(), 1));
    GFXAvanzarReloj(25);
    EXPECT_FALSE(t.Presente());
    EXPECT_FALSE(t.IsEnabled());
    // Unlike the tab that ran out of notices, this one is already shut after the same 25 ms, since
    // its sender has been dismissed.
    EXPECT_EQ(t.GetEstado(), CTiraEmpleado::kCerrada);
    EXPECT_EQ(t.Dialogo(), nullptr);
    EXPECT_EQ(Club().GetEmpleado(EMPLEADO_MEDICO), nullptr);
}

TEST_F(TirasEmpleado, TheSampleWorldHasTheTabsAndDialogPictures)
{
    std::vector<std::string> rutas = {"Graficos\\MenuManager2\\x_on.bmp", "Graficos\\MenuManager2\\x_alpha.bmp",
                                      "Graficos\\MenuManager2\\Copas\\pmenu_manager_general2.jpg",
                                      "Graficos\\MenuManager2\\Copas\\pmenu_manager_liga2.jpg"};
    for (int k = 0; k < CTiraEmpleado::kNumTiras; ++k)
        for (const char* fin : {".gif", "_alpha.gif"})
            rutas.push_back(std::string("Graficos\\MenuManager2\\Animaciones\\ani_") + CTiraEmpleado::Raiz(k) + fin);
    for (const std::string& r : rutas) {
        CGFXSurfaceList l;
        EXPECT_TRUE(l.Add(r.c_str())) << r;
    }
    // The background depends on whether there is a current match: the general picture before
    // PartidoActual, the league one after.
    EXPECT_EQ(CVentanaMensajesEmpleado::ImagenFondo(), "pmenu_manager_general2.jpg");
    PartidoActual();
    EXPECT_EQ(CVentanaMensajesEmpleado::ImagenFondo(), "pmenu_manager_liga2.jpg");
    // Created from the sample pictures, every tab has its animation.
    EXPECT_TRUE(m_aTiras[8].Crear(&m_Pantalla, CTiraEmpleado::Rectangulo(8), "", 8, true, false));
}

}  // namespace
