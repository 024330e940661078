// The commentary on the sound library's silent output with a fake clock: the timers and the choice
// of the event spoken, the interruption by a presented player, the minute milestones, the keyword
// text and its competition phrase, and the phrase of every event the simulator raises.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "biblioteca_sonido_prueba.h"
#include "simulator/sound/comentarista.h"
#include "simulator/sound/sonidopartido.h"

namespace {

using Frase = std::vector<std::pair<int, int>>;  // (id, parameter) of each sample said

// Runs the commentary inside a sound object whose library plays into a silent output on a fake
// clock, and checks what is spoken as lists of sample id and parameter. Banco fills the bank,
// Iniciar starts the match sound, and Actualizacion feeds it match data for one update. What was
// said is then read in two ways: Dichas takes it from the starts the library recorded, Ultima from
// the commentary's own last phrase. Tables of cases skip the feed and call the commentary
// directly.
class Comentarista : public BibliotecaSonidoPrueba {
protected:
    // Read by Banco while it fills the tables, so it has to be set before Banco's body runs; a
    // test body would set it too late.
    bool m_bSin218 = false;

    void Banco() override
    {
        // Half the bank's frequency, which is half a second of sound per sample. Phrase lengths in
        // the tests rest on this.
        m_nMuestras = kTQ4FrecuenciaBanco / 2;
        // The parameter values that ordinary samples accept. The numbers expected in the phrases
        // must be among them, such as 12 for a matchday, 64 for a round or 0 to 2 for goals.
        std::vector<int> generales = {65535, 32, 64, 100, 128, 200};
        for (int k = 0; k <= 20; ++k)
            generales.push_back(k);
        // This fills the whole range first; the narrower tables below replace some of its entries,
        // so they must come after it.
        for (int id = 101; id <= 421; ++id)
            m_Tablas[id] = generales;
        // These samples take a team as parameter and know only 100 and 200, the two ids that
        // Iniciar gives the sides.
        for (int id : {216, 217, 225, 226, 409, 410})
            m_Tablas[id] = {100, 200};
        // Samples that take a player. Number 11 has all eight, 14 only 422, 12 only 428 and 13
        // none, which is how the cases get a player whose name can't be said.
        for (int id = 422; id <= 429; ++id)
            m_Tablas[id] = {11};
        m_Tablas[422] = {11, 14};
        m_Tablas[428] = {11, 12};
        // Erased last, because the loop over 101 to 421 would put it back.
        if (m_bSin218)
            m_Tablas.erase(218);
    }
    // With `inicioPendiente` false the comments are off while the sound starts and are turned on
    // afterwards, so no match-start comment is waiting and the first event fed can be spoken at
    // once. With true, event 1 is pending and comes before the rest.
    void Iniciar(bool inicioPendiente = false, const char* claves = "")
    {
        m_Datos.anEquipos[0] = 100;
        m_Datos.anEquipos[1] = 200;
        m_Datos.abHumano[0] = 1;
        std::snprintf(m_Datos.szClaves, sizeof m_Datos.szClaves, "%s", claves);
        m_Ajustes.bComentarios = inicioPendiente ? 1 : 0;
        m_S.PonerDatos(m_Datos, m_Ajustes);
        ASSERT_TRUE(m_S.Iniciar());
        m_Ajustes.bComentarios = 1;
        // Hands over the setting changed after the start; without it m_S would still have the
        // value given to PonerDatos.
        m_S.PonerAmbiente(m_Ajustes);
        Olvidar();
    }
    CComentarista& C() { return *m_S.Comentarista(); }
    // One update of m_S alone; a second sound object has to be driven by hand. Crowd and effects
    // are cleared before `feed` runs, so a feed could still set them again.
    void Actualizacion(const std::function<void(CSonidoPartido&)>& feed = {})
    {
        ActualizacionSonido(m_S, [&](CSonidoPartido& s) {
            s.m_bPublico = s.m_bEfectos = 0;
            if (feed)
                feed(s);
        });
    }
    // The phrases started on the commentary's channel since the last Olvidar.
    std::vector<Frase> Dichas() const
    {
        std::vector<Frase> v;
        for (const auto& i : m_Inicios)
            if (static_cast<uint32_t>(i.nCanal) == m_S.Comentarista()->Canal())
                v.push_back(i.fuentes);
        return v;
    }
    // Unlike Dichas, this is not emptied by Olvidar: it still gives the earlier phrase when a
    // later event says nothing.
    Frase Ultima() const
    {
        Frase f;
        for (const TSoundSource& s : m_S.Comentarista()->UltimaFrase())
            f.emplace_back(s.nId, s.nParam[0]);
        return f;
    }

    SDatosSonidoPartido m_Datos;
    AjustesSonidoPartido m_Ajustes;
    CSonidoPartido m_S;
};

// Goal, save, shot and foul arrive in the same update, so only the priority among events decides
// which is spoken.
TEST_F(Comentarista, ElGolGanaATodoMenosAlInicio)
{
    auto todo = [](CSonidoPartido& s) {
        s.m_nGolEquipo = 1;
        s.m_nGolValorA = 1;
        s.m_nGolValorB = 2;
        s.m_nParadaEquipo = 2;
        s.m_nDisparoEquipo = 1;
        s.m_nDisparoTipo = 1;
        s.m_bFaltaEquipo = 1;
        s.m_nFaltaEquipo = 2;
    };
    Iniciar(false);
    Actualizacion(todo);
    EXPECT_EQ(C().UltimoEvento(), 7);
    // No scorer's name for player 0; the team, how, where and the cry.
    EXPECT_EQ(Dichas(), (std::vector<Frase>{{{225, 100}, {257, -1}, {254, -1}, {246, -1}}}));

    // Comments are on before this one starts, so its match-start comment is pending when the goal
    // arrives.
    CSonidoPartido s2;
    m_Ajustes.bComentarios = 1;
    s2.PonerDatos(m_Datos, m_Ajustes);
    ASSERT_TRUE(s2.Iniciar());
    // Does by hand for s2 what Actualizacion does for m_S: the clock moves 200 ms, then six calls
    // run at that same time.
    m_nAhora += 200;
    todo(s2);
    for (int i = 0; i < 6; ++i)
        s2.Actualizar();
    EXPECT_EQ(s2.Comentarista()->UltimoEvento(), 1) << "the match start comes first";
    EXPECT_GT(s2.Comentarista()->Evento(7).m_nTiempo, 0) << "the goal waits its turn";
}

TEST_F(Comentarista, UnEventoQueNoSeDiceCaducaYElRepetidoConservaSuReloj)
{
    Iniciar(false);
    // The channel is busy with a long phrase of event 5.
    Actualizacion([](CSonidoPartido& s) {
        s.m_nDisparoEquipo = 1;
        s.m_nDisparoTipo = 1;
    });
    ASSERT_EQ(C().UltimoEvento(), 5);
    // Twenty samples of half a second make ten seconds, well over the 17 updates of 200 ms (3.4 s)
    // that follow, so the channel stays busy until it is stopped.
    CLista<TSoundSource> larga;
    for (int i = 0; i < 20; ++i)
        larga.Anadir(TSoundSource{101});
    ASSERT_GE(m_Lib.Play(larga, static_cast<int>(C().Canal()), false, false), 0);
    Actualizacion([](CSonidoPartido& s) {
        s.m_nToqueEquipo = 1;
        s.m_nToqueJugador = 11;
        s.m_nToqueTipo = 2;
    });
    EXPECT_EQ(C().Evento(8).m_nTiempo, 200);
    Actualizacion([](CSonidoPartido& s) {
        s.m_nToqueEquipo = 2;
        s.m_nToqueJugador = 12;
        s.m_nToqueTipo = 2;
    });
    EXPECT_EQ(C().Evento(8).m_nTiempo, 400) << "a second detection keeps the timer";
    EXPECT_EQ(C().Evento(8).m_nJugador, 12) << "and takes the new data";
    // The feed numbers the sides from 1: side 2 becomes anEquipos[1], which is 200.
    EXPECT_EQ(C().Evento(8).m_nEquipo, 200);
    // From 400 ms, fifteen more updates would bring the timer to 3400, past the three seconds.
    for (int i = 0; i < 15; ++i)
        Actualizacion();
    EXPECT_EQ(C().Evento(8).m_nTiempo, 0) << "three seconds unsaid: it lapses";
    // Frees the channel, so that the silence checked next comes from the lapsed event and not from
    // a busy channel.
    m_Lib.Stop(C().Canal());
    Olvidar();
    Actualizacion();
    EXPECT_TRUE(Dichas().empty());
    EXPECT_EQ(C().UltimoEvento(), 5);
}

TEST_F(Comentarista, UnJugadorPresentadoInterrumpeMenosElComentarioInicial)
{
    Iniciar(false);
    Actualizacion([](CSonidoPartido& s) {
        s.m_nDisparoEquipo = 1;
        s.m_nDisparoTipo = 2;
    });
    // The shot's phrase must still be sounding, or the next one would be no interruption.
    ASSERT_TRUE(m_Lib.ChannelPlaying(C().Canal()));
    Olvidar();
    Actualizacion([](CSonidoPartido& s) { s.m_nJugadorPresentado = 11; });
    EXPECT_EQ(C().UltimoEvento(), 13);
    EXPECT_EQ(Dichas(), (std::vector<Frase>{{{422, 11}}}));

    // After the match-start comment the presented player waits.
    CSonidoPartido s2;
    m_Ajustes.bComentarios = 1;
    m_Datos.anEquipos[0] = 100;
    s2.PonerDatos(m_Datos, m_Ajustes);
    ASSERT_TRUE(s2.Iniciar());
    // The first round lets the match-start comment be spoken; the second presents the player while
    // it is the last event.
    for (int k = 0; k < 2; ++k) {
        m_nAhora += 200;
        if (k == 1)
            s2.m_nJugadorPresentado = 11;
        for (int i = 0; i < 6; ++i)
            s2.Actualizar();
    }
    EXPECT_EQ(s2.Comentarista()->UltimoEvento(), 1);
}

TEST_F(Comentarista, HitosDeMinuto)
{
    Iniciar(false);
    auto minuto = [](int m) { return [m](CSonidoPartido& s) { s.m_nMinuto = m; }; };
    // Sets the minute the next jump is measured from; whatever it says is stopped and forgotten.
    Actualizacion(minuto(10));
    m_Lib.Stop(C().Canal());
    Olvidar();
    Actualizacion(minuto(35));
    EXPECT_EQ(C().Evento(2).m_nClase, 30u) << "from 10 to 35 only the 30 milestone";
    EXPECT_EQ(Dichas(), (std::vector<Frase>{{{105, -1}}}));
    // Stops just short of 45, so the step to 47 crosses that milestone alone.
    Actualizacion(minuto(44));
    m_Lib.Stop(C().Canal());
    Olvidar();
    Actualizacion(minuto(47));
    // A milestone with no phrase still counts as the last event.
    EXPECT_EQ(C().UltimoEvento(), 2);
    EXPECT_EQ(C().Evento(2).m_nClase, 45u);
    EXPECT_TRUE(Dichas().empty()) << "45 says nothing";
}

TEST_F(Comentarista, FraseDeCompeticionPorPalabrasClave)
{
    struct Caso {
        const char* claves;
        bool nombres;
        Frase frase;
    };
    // Keys match in either case, and an empty phrase means nothing is said. IDA picks another
    // sample for the same round: 335 becomes 336, both with 64. A round can also have no phrase,
    // as RONDA = 5 in COPA_UEFA, and a league without its matchday is silent. `nombres` turns 412
    // into 413 for a friendly.
    const Caso casos[] = {
        {"LIGA ESPANA NACIONAL JORNADA = 12", false, {{358, 12}}},
        {"LIGA ESPANA NACIONAL JORFIN = 12", false, {{360, 12}}},
        {"liga espana nacional jornada = 7", false, {{358, 7}}},
        {"COPA COPA_UEFA EUROPEA RONDA = 5", false, {}},
        {"COPA COPA_UEFA EUROPEA RONDA = 2", false, {{335, 64}}},
        {"COPA COPA_UEFA EUROPEA RONDA = 2 IDA", false, {{336, 64}}},
        {"COPA COPA_UEFA EUROPEA FINAL", false, {{337, -1}}},
        {"LIGA AMISTOSO", false, {{412, -1}}},
        {"LIGA AMISTOSO", true, {{413, -1}}},
        {"COPA COPA_REY NACIONAL CUARTOS", false, {{346, 4}}},
        {"COPA COPA_REY NACIONAL RONDA = 1 IDA", false, {{347, 64}}},
        {"COPA FA_CUP NACIONAL RONDA = 3", false, {{384, 32}}},
        {"TORNEO MORVELA SEMIFINAL", false, {{339, 2}}},
        {"TORNEO SUPERCOPA_ESPANA NACIONAL IDA", false, {{345, -1}}},
        {"LIGA ESPANA NACIONAL", false, {}},
        {"", false, {}},
    };
    Iniciar(false);
    for (const Caso& c : casos) {
        // A new commentary for each case: UltimaFrase keeps the last thing said, so a shared one
        // would show the previous case's phrase where silence is expected.
        CComentarista k;
        ASSERT_TRUE(k.Iniciar(m_S));
        k.FraseCompeticion(c.claves, c.nombres);
        Frase f;
        for (const TSoundSource& s : k.UltimaFrase())
            f.emplace_back(s.nId, s.nParam[0]);
        EXPECT_EQ(f, c.frase) << c.claves;
        k.Terminar(m_S);
    }
}

TEST(ClavesComentario, PalabrasYNumeros)
{
    // The double space after ESPANA and the missing '=' after the last RONDA are deliberate;
    // checks below depend on both.
    const char* t = "LIGA ESPANA  NACIONAL JORNADA = 12 RONDA 3";
    int pos = -1;
    ASSERT_TRUE(BuscarPalabra(t, 0, "espana", &pos));
    EXPECT_EQ(std::string(t + pos), "NACIONAL JORNADA = 12 RONDA 3") << "after the word and its spaces";
    EXPECT_FALSE(BuscarPalabra(t, pos, "LIGA", &pos)) << "the scan starts where it is told";
    EXPECT_TRUE(TieneClave(t, "nacional"));
    // Only whole words match, and an empty key matches nothing.
    EXPECT_FALSE(TieneClave(t, "NACION"));
    EXPECT_FALSE(TieneClave(t, ""));
    int n = 0;
    EXPECT_TRUE(LeerClave(t, "JORNADA", &n));
    EXPECT_EQ(n, 12);
    EXPECT_FALSE(LeerClave(t, "RONDA", &n)) << "no '=' after the key";
    EXPECT_TRUE(ClaveIgual(t, "JORNADA", 12));
    EXPECT_FALSE(ClaveIgual(t, "JORNADA", 13));

    char texto[256] = {};
    const std::string larga(200, 'X');
    AnadirClave(texto, "LIGA");
    AnadirClave(texto, larga.c_str());
    // Each word is stored with a space after it: 4 + 1 for LIGA, 200 + 1 for the long one.
    EXPECT_EQ(std::strlen(texto), 5u + 201u);
    AnadirClave(texto, larga.c_str());
    EXPECT_EQ(std::strlen(texto), 206u) << "a word that does not fit is dropped";
    // 206 + 48 + 1 = 255, which with the closing null fills the 256 bytes exactly. Even one more
    // letter, needing two places, is then refused.
    AnadirClave(texto, std::string(48, 'Y').c_str());
    EXPECT_EQ(std::strlen(texto), 255u) << "one that just fits is kept";
    AnadirClave(texto, "Z");
    EXPECT_EQ(std::strlen(texto), 255u);
}

TEST_F(Comentarista, LaFraseDeCadaEvento)
{
    struct Caso {
        int evento;
        std::function<void(EventoComentario&)> datos;
        Frase frase;
    };
    const int A = 100, B = 200;
    // Gives both teams, which the score phrases need; cases that leave it out have no team to
    // name.
    auto eq = [&](EventoComentario& e) {
        e.m_nEquipo = A;
        e.m_nOtroEquipo = B;
    };
    // Each case sets just the fields its phrase depends on, and -1 marks a sample said without a
    // parameter. In a score, 219 carries the first team's goals and 218 the second's. A player
    // with no sample loses only his name: event 12 still says 306 for player 13, while event 13,
    // being nothing but the name, is silent. For event 7, m_nDato3 = 1 silences the whole phrase.
    const std::vector<Caso> casos = {
        {1, [&](EventoComentario& e) { e.m_nTipo = 2; }, {{364, -1}}},
        {2, [&](EventoComentario& e) { e.m_nTipo = 1, e.m_nClase = 30; }, {{105, -1}}},
        {2, [&](EventoComentario& e) { eq(e), e.m_nTipo = 1, e.m_nClase = 85, e.m_nDato1 = 1, e.m_nDato2 = 0; },
         {{101, -1}, {217, A}, {219, 1}, {217, B}, {218, 0}, {113, -1}}},
        {2, [&](EventoComentario& e) { e.m_nTipo = 1, e.m_nClase = 45; }, {}},
        {2, [&](EventoComentario& e) { e.m_nTipo = 3, e.m_nClase = 4; }, {{222, -1}, {220, -1}}},
        {3, [&](EventoComentario& e) { eq(e), e.m_nTipo = 2, e.m_nClase = 1; }, {{217, A}, {219, 2}, {217, B}, {218, 1}}},
        {4, [&](EventoComentario& e) { eq(e), e.m_nTipo = 1, e.m_nDato2 = 0, e.m_nDato3 = 2; },
         {{106, -1}, {217, A}, {219, 0}, {217, B}, {218, 2}}},
        {4, [&](EventoComentario& e) { e.m_nTipo = 2, e.m_nClase = 1; }, {{110, -1}}},
        {4, [&](EventoComentario& e) { e.m_nTipo = 2, e.m_nDato1 = 1; }, {{367, -1}}},
        {4, [&](EventoComentario& e) { e.m_nTipo = 4, e.m_nDato4 = 0; }, {{109, -1}, {115, -1}}},
        {4, [&](EventoComentario& e) { e.m_nTipo = 5, e.m_nDato4 = 2; }, {{111, -1}, {114, -1}}},
        {5, [&](EventoComentario& e) { e.m_nTipo = 1; }, {{291, -1}}},
        {6, [&](EventoComentario& e) { e.m_nTipo = 1, e.m_nClase = 7; }, {{136, -1}, {146, -1}}},
        {6, [&](EventoComentario& e) { e.m_nTipo = 2, e.m_nClase = 3; }, {{159, -1}, {140, -1}, {162, -1}}},
        {7, [&](EventoComentario& e) { eq(e), e.m_nJugador = 11, e.m_nDato1 = 1, e.m_nDato2 = 2, e.m_nDato3 = 1; }, {}},
        {7, [&](EventoComentario& e) { eq(e), e.m_nJugador = 11, e.m_nDato1 = 1, e.m_nDato2 = 2; },
         {{427, 11}, {225, A}, {257, -1}, {254, -1}, {246, -1}}},
        {7, [&](EventoComentario& e) { eq(e), e.m_nJugador = 11, e.m_nTipo = 1, e.m_nDato1 = 1, e.m_nDato2 = 11; },
         {{426, 11}, {226, A}, {257, -1}, {253, -1}, {237, -1}}},
        {9, [&](EventoComentario& e) { e.m_nTipo = 2; }, {{298, -1}}},
        {10, [&](EventoComentario& e) { e.m_nTipo = 2; }, {{167, -1}}},
        {12, [&](EventoComentario& e) { e.m_nJugador = 13; }, {{306, -1}}},
        {12, [&](EventoComentario& e) { e.m_nJugador = 11; }, {{428, 11}, {306, -1}}},
        {13, [&](EventoComentario& e) { e.m_nJugador = 11; }, {{422, 11}}},
        {13, [&](EventoComentario& e) { e.m_nJugador = 13; }, {}},
        {14, [&](EventoComentario& e) { e.m_nJugador = 14, e.m_nDato1 = 10, e.m_nDato2 = 99; }, {{422, 14}}},
        {15, [&](EventoComentario& e) { e.m_nTipo = 2, e.m_nClase = 1, e.m_nDato1 = 3; }, {{420, -1}}},
        {15, [&](EventoComentario& e) { e.m_nTipo = 2, e.m_nClase = 0, e.m_nDato1 = 2; }, {{414, -1}}},
        {16, [&](EventoComentario& e) { e.m_nTipo = 1; }, {{135, -1}}},
        {17, [&](EventoComentario& e) { e.m_nTipo = 3, e.m_nClase = 2; }, {{281, -1}, {272, -1}}},
        {17, [&](EventoComentario& e) { e.m_nTipo = 1, e.m_nDato1 = 1, e.m_nClase = 3, e.m_nDato4 = 1; },
         {{282, -1}, {273, -1}}},
        {20, [&](EventoComentario& e) { e.m_nTipo = 4, e.m_nDato1 = 10; }, {{120, -1}, {116, -1}, {275, -1}, {279, -1}}},
        {20, [&](EventoComentario& e) { e.m_nTipo = 1, e.m_nDato2 = 1, e.m_nClase = 2; },
         {{125, -1}, {122, -1}, {121, 2}}},
        {21, [&](EventoComentario&) {}, {}},
        {22, [&](EventoComentario&) {}, {{323, -1}}},
        {24, [&](EventoComentario&) {}, {{271, -1}, {270, -1}}},
        {25, [&](EventoComentario&) {}, {{301, -1}}},
        {26, [&](EventoComentario&) {}, {{134, -1}}},
        {27, [&](EventoComentario&) {}, {{133, -1}}},
        {28, [&](EventoComentario& e) { e.m_nTipo = 5; }, {{128, -1}}},
        {28, [&](EventoComentario& e) { e.m_nTipo = 9; }, {}},
    };
    Iniciar(false);
    for (const Caso& c : casos) {
        CComentarista k;
        ASSERT_TRUE(k.Iniciar(m_S));
        EventoComentario e;
        c.datos(e);
        // Called directly, so timers, priorities and a busy channel play no part; only the
        // building of the phrase is tested.
        k.Decir(c.evento, e);
        Frase f;
        for (const TSoundSource& s : k.UltimaFrase())
            f.emplace_back(s.nId, s.nParam[0]);
        EXPECT_EQ(f, c.frase) << "event " << c.evento;
        k.Terminar(m_S);
    }
}

TEST_F(Comentarista, ElInicioNombraEquiposCompeticionYTiempo)
{
    // No update has run when Iniciar returns, so the match-start comment is still unsaid and takes
    // in the rain fed next.
    Iniciar(true, "LIGA ESPANA NACIONAL JORNADA = 3");
    Actualizacion([](CSonidoPartido& s) { s.m_nLluvia = 30; });
    EXPECT_EQ(C().UltimoEvento(), 1);
    // Home team, away team, then the matchday as in the competition cases (358 with 3); 366 closes
    // the phrase.
    EXPECT_EQ(Dichas(), (std::vector<Frase>{{{410, 100}, {409, 200}, {358, 3}, {366, -1}}}));
}

// The same bank without sample 218, the second team's goals in a score.
class ComentaristaSin218 : public Comentarista {
protected:
    void Banco() override
    {
        // Must come before the base call, which reads the flag.
        m_bSin218 = true;
        Comentarista::Banco();
    }
};

TEST_F(ComentaristaSin218, SinNumerosElMarcadorCalla)
{
    Iniciar(false);
    EventoComentario e;
    e.m_nEquipo = 100;
    e.m_nOtroEquipo = 200;
    e.m_nTipo = 1;
    e.m_nClase = 60;
    C().Decir(2, e);
    // One missing sample drops the score as a whole: neither the team names nor the first team's
    // goals are said on their own.
    EXPECT_EQ(Ultima(), (Frase{{103, -1}})) << "the milestone is said, the score is not";
    // Event 3 is the score alone, so with 218 gone nothing is left to say and the last phrase
    // stays that of event 2.
    C().Decir(3, e);
    EXPECT_EQ(Ultima(), (Frase{{103, -1}})) << "nothing new was said";
}

}  // namespace
