// The manager's hub: continuing to the match under the foreign-player and availability rules, the news
// bar's buttons and scrolling, the navigation commands, the background picture and the board's entry
// checks with the confidence notices of every third week.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/disenopantalla.h"
#include "app/fabricapantallas.h"
#include "app/flujos.h"
#include "club/humanoequipoclub.h"
#include "club/listaavisos.h"
#include "core/empleados.h"
#include "club/noticias.h"
#include "core/aviso.h"
#include "core/contextopasos.h"
#include "core/entrenador.h"
#include "core/fechasconvocatoria.h"
#include "core/incidencia.h"
#include "core/ficheroseditor.h"
#include "core/flujomemoria.h"
#include "core/listamanagers.h"
#include "core/opciones.h"
#include "entorno_club.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/lienzo/lectorbinario.h"
#include "screens/club/management/klbwinempleadomensajes.h"
#include "screens/club/management/klbwinmenuprincipal.h"
#include "texts/tx_klbwinmenuprincipal.h"
#include "texts/tx_klbwinmenuprincipal2.h"
#include "texts/tx_KLBWinMainOption.h"
#include "texts/tablas.h"
#include "texts/tx_jugador.h"
#include "platform/win/cadenas.h"
#include "tools/notices/avisosmuestra.h"

namespace {

// A club office that keeps the types of the notices it receives.
class COficinaPrueba : public CHumanoEquipoClub {
public:
    void RecibirAviso(const CNXAviso& aviso) override { m_aRecibidos.push_back(aviso.m_nTipo); }
    void QuitarAvisosTipo(uint32_t tipo) override { m_aQuitados.push_back(tipo); }
    std::vector<uint32_t> m_aRecibidos;
    std::vector<uint32_t> m_aQuitados;
};

class CLectorHub : public CNXReadBinaryFile {
public:
    explicit CLectorHub(const std::vector<uint8_t>& bytes) : m_aBytes(bytes)
    {
        OpenMemory(m_aBytes.data(), static_cast<int32_t>(m_aBytes.size()));
    }

private:
    std::vector<uint8_t> m_aBytes;
};

class Hub : public PruebaClub {
protected:
    void SetUp() override
    {
        PruebaClub::SetUp();
        CContextoJuego::m_bSinMensajes = 1;
        for (const char* f : {"mensa_on.bmp", "mensa_on_alpha.bmp", "barr_not_on.bmp", "barr_not_off.bmp",
                              "barr_not_alpha.bmp"})
            EscribirBmp(std::string("graficos\\MenuManager2\\") + f, 296, 18);
        delete Club().m_pOficina;
        m_pOficina = new COficinaPrueba();
        Club().m_pOficina = m_pOficina;
        CManager m;
        m.m_nEquipo = kClub;
        CContextoJuego::m_pListaManagers->Anadir(m);
        m_pOficina->m_nIndiceManager = 0;
        CContextoJuego::m_pOpciones->m_nManagerActual = 0;
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_MODO_ENTRENADOR, 0);
        CContextoJuego::m_pNoticias = new CNoticias();
        *CContextoJuego::m_pFechaActual = CNXDate(10, 10, 2001);
        Plantilla(kClub, 18);
        Plantilla(kRival, 18);
        ImagenesNavegacion();
    }
    void TearDown() override
    {
        m_pHub.reset();
        delete CContextoJuego::m_pNoticias;
        CContextoJuego::m_pNoticias = nullptr;
        CContextoJuego::m_bSinMensajes = 0;
        CContextoJuego::m_nSemana = 0;
        PruebaClub::TearDown();
    }
    KLBWinMenuPrincipal& Abrir()
    {
        m_pHub = std::make_unique<KLBWinMenuPrincipal>();
        EXPECT_NE(m_pHub->Init(&m_Pantalla, &Club(), 0), 0);
        return *m_pHub;
    }
    // A click on the hub's control of that command id; gives the hub's result (0: it stays), or -1
    // when no such control can be clicked.
    int Orden(int id) { return ResultadoDeClic(*m_pHub, id); }
    // News events of the club's league (group 0): type and days before today
    // (negative: in the future).
    void Noticias(const std::vector<std::pair<uint32_t, int>>& eventos)
    {
        CFlujoMemoria f;
        f.Write(static_cast<uint8_t>(1));
        f.Write(static_cast<uint16_t>(1000));
        f.Write(static_cast<uint16_t>(0));
        f.Write(static_cast<uint8_t>(eventos.size()));
        for (size_t i = 0; i < eventos.size(); ++i) {
            CEventoNoticia e;
            e.m_nTipo = eventos[i].first;
            e.m_nCompeticion = 1000;
            e.m_Fecha = CNXDate(10 - eventos[i].second, 10, 2001);
            e.m_nEquipoA = kClub;
            e.m_nEquipoB = kRival;
            e.m_nE = static_cast<uint16_t>(i);  // tells the events apart
            e.Escribir(f);
        }
        CLectorHub l(f.Bytes());
        ASSERT_TRUE(CContextoJuego::m_pNoticias->Leer(l));
    }

    COficinaPrueba* m_pOficina = nullptr;
    std::unique_ptr<KLBWinMenuPrincipal> m_pHub;
};

TEST_F(Hub, SeguirCompruebaExtranjerosYDisponibles)
{
    struct Caso {
        bool partido;
        int limite;
        int extranjeros;       // in the eleven
        bool titularSancionado;
        bool reservasSancionadas;
        int resultado;
    };
    const Caso casos[] = {
        {false, 1, 3, true, false, 915},       // no match: no check at all
        {true, 2, 2, false, false, 915},       // exactly L
        {true, 2, 3, false, false, 0},         // L + 1
        {true, 0xFFFF, 11, false, false, 915}, // no limit
        {true, 0xFFFF, 0, true, false, 923},   // a suspended starter with a fit reserve: the line-up opens
        {true, 0xFFFF, 0, true, true, 915},    // ... and every reserve unavailable too
    };
    for (const Caso& c : casos) {
        CContextoJuego::m_pPartidoActual = nullptr;
        if (c.partido)
            PartidoActual(true, 5);
        m_pLiga->m_nLimite = c.limite;
        for (int h = 1; h <= 18; ++h) {
            CJugador* j = EnHueco(h);
            j->m_nNacionalidad = h <= c.extranjeros ? 9 : 1;
            j->m_nEstado = 0;
            if (h == 8 && c.titularSancionado)
                j->m_nEstado = 2;
            if (h >= 12 && c.reservasSancionadas)
                j->m_nEstado = 3;
        }
        Abrir();
        EXPECT_EQ(Orden(915), c.resultado) << c.limite << "/" << c.extranjeros;
        if (c.resultado != 915 && !c.titularSancionado) {
            const std::string& m = m_pHub->UltimoMensaje();
            EXPECT_EQ(m.rfind("Demasiados extranjeros.", 0), 0u) << m;
        }
        if (c.resultado != 915 && c.titularSancionado) {
            // The message says who cannot play: the suspended starter, not the fit ones.
            const std::string& m = m_pHub->UltimoMensaje();
            EXPECT_EQ(m.rfind(tx_klbwinmenuprincipal::TX_TITULARNOVALIDO, 0), 0u) << m;
            EXPECT_NE(m.find(EnHueco(8)->GetNombre()), std::string::npos) << m;
            EXPECT_EQ(m.find(EnHueco(7)->GetNombre()), std::string::npos) << m;
        }
        m_pHub.reset();
    }
}

// The line-up check asks only for what the line-up screen's automatic line-up (REALIGN, where the
// check sends the manager) can mend, and reads a player as that line-up does: an injured starter is
// named even with a clean state; an injured reserve, or a foreign one while the fit starters reach
// the limit, is no reserve to count on. Where the check sends the manager to the line-up, its
// automatic line-up mends it and the continue then goes on: the message never comes back on a
// line-up the manager has let the game make.
TEST_F(Hub, SeguirSoloPideLoQueLaAlineacionAutomaticaArregla)
{
    struct Caso {
        const char* que;
        int limite;
        int extranjeros;          // starters 1 to N foreign
        bool titularLesionado;    // starter 8 injured, his state clean
        bool titularSancionado;   // starter 8 suspended
        bool reservasLesionadas;  // every reserve injured, their states clean
        bool reservasExtranjeras;
        int resultado;
    };
    const Caso casos[] = {
        {"an injured starter, fit reserves", 0xFFFF, 0, true, false, false, false, 923},
        {"a suspended starter, every reserve injured", 0xFFFF, 0, false, true, true, false, 915},
        {"a suspended starter, foreign reserves over the limit", 2, 2, false, true, false, true, 915},
        {"a suspended starter, a foreign reserve within the limit", 2, 1, false, true, false, true, 923},
        {"a suspended starter, fit reserves", 0xFFFF, 0, false, true, false, false, 923},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        PartidoActual(true, 5);
        m_pLiga->m_nLimite = c.limite;
        for (int h = 1; h <= 18; ++h) {
            CJugador* j = EnHueco(h);
            ASSERT_NE(j, nullptr) << h;
            j->m_nEstado = 0;
            j->PonerLesion(false);
            j->m_nNacionalidad = (h <= c.extranjeros || (h >= 12 && c.reservasExtranjeras)) ? 9 : 1;
            if (h >= 12 && c.reservasLesionadas)
                j->PonerLesion(true);
        }
        CJugador* ocho = EnHueco(8);
        if (c.titularLesionado)
            ocho->PonerLesion(true);
        if (c.titularSancionado)
            ocho->m_nEstado = 2;
        Abrir();
        EXPECT_EQ(Orden(915), c.resultado);
        if (c.resultado != 923) {
            m_pHub.reset();
            continue;
        }
        const std::string& m = m_pHub->UltimoMensaje();
        EXPECT_NE(m.find(ocho->GetNombre()), std::string::npos) << m;
        m_pHub.reset();
        // REALIGN, then the continue again: the day goes on.
        Equipo(kClub).AlineacionAutomatica();
        Abrir();
        EXPECT_EQ(Orden(915), 915) << "asked again after the automatic line-up: " << m_pHub->UltimoMensaje();
        m_pHub.reset();
    }
}

// Both line-up messages are a question: YES has the automatic line-up mend the line-up and goes on
// to the match at once; NO, or no answer (messages off), leaves it to the manager: starters who
// cannot play open the line-up, too many foreigners keep the hub in front, the manager's eleven as
// it was. A squad with fewer than eleven who can play within the foreign limit is one the automatic
// line-up cannot mend: the hub stays and says why.
TEST_F(Hub, LaAlineacionNoValidaPreguntaPorLaAlineacionAutomatica)
{
    struct Caso {
        const char* que;
        int extranjeros;    // foreign starters (slots 1 to N), with a limit of 2; 0: no limit
        bool todosExtranjeros;  // every player foreign
        bool noDisponibles;  // starter 8 suspended, starter 3 injured
        bool mensajes;
        std::vector<int> respuestas;  // the buttons pressed, one for each box: 2 yes, 3 no, 1 OK
        int resultado;
        bool arreglada;  // the automatic line-up made the eleven again and it may play
    };
    const Caso casos[] = {
        {"unavailable starters, yes", 0, false, true, true, {GFX_MB_SI}, 915, true},
        {"unavailable starters, no", 0, false, true, true, {GFX_MB_NO}, 923, false},
        {"unavailable starters, messages off", 0, false, true, false, {}, 923, false},
        {"too many foreigners, yes", 3, false, false, true, {GFX_MB_SI}, 915, true},
        {"too many foreigners, no", 3, false, false, true, {GFX_MB_NO}, 0, false},
        {"too many foreigners, messages off", 3, false, false, false, {}, 0, false},
        {"only foreigners, yes", 11, true, false, true, {GFX_MB_SI, GFX_MB_ACEPTAR}, 0, false},
    };
    // The message window opens over the main window.
    auto principal = std::make_unique<CGFXMainWindow>();
    principal->Initialize();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        PartidoActual(true, 5);
        m_pLiga->m_nLimite = c.extranjeros > 0 ? 2 : 0xFFFF;
        for (int h = 1; h <= 18; ++h) {
            CJugador* j = EnHueco(h);
            ASSERT_NE(j, nullptr) << h;
            j->m_nEstado = 0;
            j->PonerLesion(false);
            j->m_nNacionalidad = (h <= c.extranjeros || c.todosExtranjeros) ? 9 : 1;
        }
        CJugador* sancionado = EnHueco(8);
        CJugador* lesionado = EnHueco(3);
        CJugador* local = EnHueco(7);
        CJugador* extranjero = EnHueco(1);
        if (c.noDisponibles) {
            sancionado->m_nEstado = 2;
            lesionado->PonerLesion(true);
        }
        int antes[19] = {};
        for (int h = 1; h <= 18; ++h)
            antes[h] = EnHueco(h)->m_nId;
        Abrir();
        CContextoJuego::m_bSinMensajes = c.mensajes ? 0 : 1;
        CGFXGuion guion;
        guion.Click(GFXBuscarControl(m_pHub.get(), 915));
        for (int r : c.respuestas)
            guion.Terminar(r);
        if (c.resultado == 0)
            guion.Terminar(0);  // the hub stays: the script ends it
        const int resultado = guion.EjecutarModal(*m_pHub);
        CContextoJuego::m_bSinMensajes = 1;
        EXPECT_EQ(resultado, c.resultado);
        const std::string& m = m_pHub->UltimoMensaje();
        if (c.todosExtranjeros) {
            EXPECT_EQ(m, tx_klbwinmenuprincipal::TX_EXTRANJEROSSINONCE) << "the hub says why it stays";
        } else if (c.noDisponibles) {
            EXPECT_EQ(m.rfind(tx_klbwinmenuprincipal::TX_TITULARNOVALIDO, 0), 0u) << m;
            EXPECT_NE(m.find(sancionado->GetNombre()), std::string::npos) << m;
            EXPECT_NE(m.find(lesionado->GetNombre()), std::string::npos) << m;
        } else {
            // The competition's rule, then the foreign starters by name, not the others.
            EXPECT_EQ(m.rfind("Demasiados extranjeros.\n\n", 0), 0u) << m;
            EXPECT_NE(m.find(extranjero->GetNombre()), std::string::npos) << m;
            EXPECT_EQ(m.find(local->GetNombre()), std::string::npos) << m;
        }
        if (!c.todosExtranjeros)
            EXPECT_NE(m.find(KLBWinMenuPrincipal::PreguntaAlineacionAutomatica()), std::string::npos) << m;
        if (c.arreglada) {
            EXPECT_EQ(KLBWinMenuPrincipal::FaltaAlineacion(Equipo(kClub)), KLBWinMenuPrincipal::kAlineacionValida);
            EXPECT_FALSE(Equipo(kClub).HayAlineadoNoDisponible()) << "the eleven still holds a man who cannot play";
            EXPECT_LE(Equipo(kClub).GetNumExtranjerosAlineados(), 2);
            int once = 0;
            for (int h = 1; h <= 11; ++h)
                once += EnHueco(h) != nullptr;
            EXPECT_EQ(once, 11) << "eleven take the pitch";
            for (int h = 12; h <= 16; ++h)
                EXPECT_TRUE(CJugador::EstadoPermiteJugar(EnHueco(h)->GetEstado())) << "on the bench: " << h;
        } else if (!c.todosExtranjeros) {
            for (int h = 1; h <= 18; ++h)
                EXPECT_EQ(EnHueco(h)->m_nId, antes[h]) << "the manager's line-up stays as it was: " << h;
        }
        m_pHub.reset();
    }
}

// The invalid line-up's message names every starter who cannot play, in squad order, each with
// why (his injury's name, else his state in lower case), and no one else: neither a fit or
// booked starter nor an unavailable reserve; it ends by saying what to do in the line-up.
TEST_F(Hub, TitularNoValidoNombraALosQueNoPuedenJugar)
{
    for (int h = 1; h <= 18; ++h)
        EnHueco(h)->m_nEstado = 0;
    EnHueco(3)->m_nEstado = 2;   // suspended for a red card
    EnHueco(5)->m_nEstado = CJugador::kEstadoAmonestado;  // booked: he plays
    EnHueco(10)->m_nEstado = 3;  // suspended for a second yellow card, and injured
    EnHueco(10)->m_Lesion.m_nTipo = 2;
    EnHueco(10)->m_Lesion.m_nSemanas = EnHueco(10)->m_Lesion.m_nTotal = 2;
    EnHueco(14)->m_nEstado = 3;  // an unavailable reserve is no fault of the line-up
    const std::string mensaje = KLBWinMenuPrincipal::TextoTitularNoValido(Equipo(kClub));
    EXPECT_EQ(mensaje.rfind(std::string(tx_klbwinmenuprincipal::TX_TITULARNOVALIDO) + "\n\n", 0), 0u) << mensaje;
    // It ends by asking about the automatic line-up and naming the option that makes it before
    // every match, by the option's own caption, in the window that holds it (by its title) and
    // the hub's button beside the news that opens it.
    char opcion[600];
    std::snprintf(opcion, sizeof opcion, tx_klbwinmenuprincipal::TX_ALINEACIONESAUTOMATICAS,
                  tx_KLBWinMainOption::TX_CAJA_ALINEACIONES, tx_KLBWinMainOption::TX_OPCIONESPERSONALIZADAS,
                  tx_klbwinmenuprincipal::TX_NOTICIAS);
    const std::string cierre =
        std::string("\n\n") + tx_klbwinmenuprincipal::TX_TITULARESCAMBIAR + "\n\n" + opcion;
    ASSERT_GE(mensaje.size(), cierre.size());
    EXPECT_EQ(mensaje.substr(mensaje.size() - cierre.size()), cierre) << "the message says what to do";
    ASSERT_STRNE(tx_klbwinmenuprincipal::TX_TITULARESCAMBIAR, "");
    for (const char* nombrado : {tx_KLBWinMainOption::TX_CAJA_ALINEACIONES, tx_KLBWinMainOption::TX_OPCIONESPERSONALIZADAS,
                                 tx_klbwinmenuprincipal::TX_NOTICIAS}) {
        ASSERT_STRNE(nombrado, "");
        EXPECT_NE(std::string(opcion).find(nombrado), std::string::npos) << nombrado << ": " << opcion;
    }

    const std::string rojo = tx_klbwinmenuprincipal::texto_MotivosNoJuega[2];
    ASSERT_FALSE(rojo.empty());
    EXPECT_NE(rojo, tx_jugador::texto_Incidencias[2]) << "the state is written as a sentence, not as its heading";
    const std::string lesion = EnHueco(10)->m_Lesion.GetNombre();
    ASSERT_FALSE(lesion.empty());
    char esperado[600];
    const std::string nombres = std::string(EnHueco(3)->GetNombre()) + " (" + rojo + "), " +
                                EnHueco(10)->GetNombre() + " (" + lesion + ")";
    std::snprintf(esperado, sizeof esperado, tx_klbwinmenuprincipal::TX_TITULARESNODISPONIBLES, nombres.c_str());
    EXPECT_NE(mensaje.find(esperado), std::string::npos) << mensaje;
    for (int h : {5, 14})
        EXPECT_EQ(mensaje.find(EnHueco(h)->GetNombre()), std::string::npos) << h << ": " << mensaje;

    // Every language names the state as its sentences write it: German keeps its nouns' capitals
    // (lower-casing the state's heading gave "gesperrt nach roter karte").
    struct SCaso { int nIdioma; const char* pszMotivo; };
    for (const SCaso& caso : {SCaso{1, "sancionado por tarjeta roja"}, SCaso{3, "suspended for a red card"},
                              SCaso{7, "gesperrt nach Roter Karte"}}) {
        textos::principal::AplicarIdioma(caso.nIdioma);
        const std::string texto = KLBWinMenuPrincipal::TextoTitularNoValido(Equipo(kClub));
        const std::string nombrado = std::string(EnHueco(3)->GetNombre()) + " (" + caso.pszMotivo + ")";
        EXPECT_NE(texto.find(nombrado), std::string::npos) << caso.nIdioma << ": " << texto;
    }
    textos::principal::AplicarIdioma(textos::principal::g_nIdioma);

    // With every starter able to play there is no one to name and nothing to change (an injured
    // starter is named whatever his state says).
    EnHueco(3)->m_nEstado = 0;
    EnHueco(10)->m_nEstado = 0;
    EnHueco(10)->PonerLesion(false);
    EXPECT_EQ(KLBWinMenuPrincipal::TextoTitularNoValido(Equipo(kClub)), tx_klbwinmenuprincipal::TX_TITULARNOVALIDO);
}

// The lines that name the starters who cannot play and the foreigners counted against the limit
// agree with how many they name, in every language: one name takes the singular (French said
// "Ne peuvent pas jouer" for one), two the plural.
TEST_F(Hub, LasLineasDeNombresConciertanConCuantosNombran)
{
    struct SCaso {
        int nIdioma;
        const char* pszNoJuegaUno;  // how the line starts with one name, then with two
        const char* pszNoJueganVarios;
        const char* pszCuentaUno;
        const char* pszCuentanVarios;
    };
    const SCaso casos[] = {
        {1, "No puede jugar: ", "No pueden jugar: ", "Cuenta para ese l\xEDmite: ", "Cuentan para ese l\xEDmite: "},
        {2, "No puede jugar: ", "No pueden jugar: ", "Cuenta para ese l\xEDmite: ", "Cuentan para ese l\xEDmite: "},
        {3, "Unable to play: ", "Unable to play: ", "Counted against that limit: ", "Counted against that limit: "},
        {4, "Non pu\xF2 giocare: ", "Non possono giocare: ", "Conta per quel limite: ", "Contano per quel limite: "},
        {5, "Ne peut pas jouer : ", "Ne peuvent pas jouer : ", "Compte dans cette limite : ",
         "Comptent dans cette limite : "},
        {6, "No pot jugar: ", "No poden jugar: ", "Compta per a aquest l\xEDmit: ", "Compten per a aquest l\xEDmit: "},
        {7, "Nicht einsatzf\xE4hig: ", "Nicht einsatzf\xE4hig: ", "F\xFCr diese Grenze z\xE4hlt: ",
         "F\xFCr diese Grenze z\xE4hlen: "},
    };
    PartidoActual(true, 5);
    m_pLiga->m_nLimite = 1;
    for (int nombres : {1, 2}) {
        for (int h = 1; h <= 18; ++h) {
            EnHueco(h)->m_nEstado = 0;
            EnHueco(h)->PonerLesion(false);
            EnHueco(h)->m_nNacionalidad = 1;
        }
        EnHueco(3)->m_nEstado = 2;  // suspended for a red card
        EnHueco(6)->m_nNacionalidad = 9;
        std::string extranjeros = EnHueco(6)->GetNombre();
        if (nombres == 2) {
            EnHueco(9)->m_nEstado = 2;
            EnHueco(7)->m_nNacionalidad = 9;
            extranjeros = std::string(EnHueco(6)->GetNombre()) + ", " + EnHueco(7)->GetNombre();
        }
        for (const SCaso& c : casos) {
            SCOPED_TRACE(testing::Message() << "language " << c.nIdioma << ", " << nombres << " names");
            textos::principal::AplicarIdioma(c.nIdioma);
            const std::string motivo = std::string(" (") + tx_klbwinmenuprincipal::texto_MotivosNoJuega[2] + ")";
            std::string quienes = EnHueco(3)->GetNombre() + motivo;
            if (nombres == 2)
                quienes += std::string(", ") + EnHueco(9)->GetNombre() + motivo;
            const std::string noJuegan =
                std::string(nombres == 1 ? c.pszNoJuegaUno : c.pszNoJueganVarios) + quienes + ".";
            const std::string titular = KLBWinMenuPrincipal::TextoTitularNoValido(Equipo(kClub));
            EXPECT_NE(titular.find("\n\n" + noJuegan + "\n\n"), std::string::npos) << titular;
            const std::string cuentan =
                std::string(nombres == 1 ? c.pszCuentaUno : c.pszCuentanVarios) + extranjeros + ".";
            const std::string limite = KLBWinMenuPrincipal::TextoDemasiadosExtranjeros(Equipo(kClub), "R");
            EXPECT_EQ(limite.rfind("R\n\n" + cuentan + "\n\n", 0), 0u) << limite;
        }
    }
    textos::principal::AplicarIdioma(textos::principal::g_nIdioma);
}

// A starter away with his national team is named with the call-up as his language writes it and
// the national team's name as the call-up file gives it: lower-casing the state's heading wrote
// "berufung in die nationalmannschaft" and the team's name in lower case.
TEST_F(Hub, ElConvocadoLlevaElMotivoEnSuIdiomaYElNombreDeLaSeleccion)
{
    CFechasConvocatoria fechas;
    fechas.m_nNumNombres = 2;
    fechas.m_ppszNombres = new char*[2];
    for (int i = 0; i < 2; ++i) {
        const char* nombre = i == 0 ? "Selecci\xF3n A" : "Selecci\xF3n B";
        fechas.m_ppszNombres[i] = new char[std::strlen(nombre) + 1];
        std::strcpy(fechas.m_ppszNombres[i], nombre);
    }
    CFechasConvocatoria* antes = CContextoJuego::m_pFechasConvocatoria;
    CContextoJuego::m_pFechasConvocatoria = &fechas;
    for (int h = 1; h <= 18; ++h) {
        EnHueco(h)->m_nEstado = 0;
        EnHueco(h)->PonerLesion(false);
    }
    CJugador* convocado = EnHueco(4);
    convocado->m_pIncidencia = new CIncidencia();
    convocado->m_pIncidencia->m_Fecha = FechaHoy();
    convocado->m_pIncidencia->m_nIndice = 1;
    ASSERT_EQ(convocado->GetEstado(), 11);
    struct SCaso { int nIdioma; const char* pszMotivo; };
    for (const SCaso& c : {SCaso{1, "convocatoria selecci\xF3n nacional: Selecci\xF3n B"},
                           SCaso{5, "convocation en s\xE9lection nationale : Selecci\xF3n B"},
                           SCaso{7, "Berufung in die Nationalmannschaft: Selecci\xF3n B"}}) {
        textos::principal::AplicarIdioma(c.nIdioma);
        EXPECT_EQ(KLBWinMenuPrincipal::MotivoNoJuega(*convocado), c.pszMotivo) << c.nIdioma;
        const std::string texto = KLBWinMenuPrincipal::TextoTitularNoValido(Equipo(kClub));
        EXPECT_NE(texto.find(std::string(convocado->GetNombre()) + " (" + c.pszMotivo + ")"), std::string::npos)
            << c.nIdioma << ": " << texto;
    }
    textos::principal::AplicarIdioma(textos::principal::g_nIdioma);
    convocado->SetIncidencia(nullptr);
    CContextoJuego::m_pFechasConvocatoria = antes;
}

TEST_F(Hub, BarraDeNoticias)
{
    // Nine shown events (and a future result, which is left out): eight buttons and a scroll bar.
    Noticias({{3, 1}, {2, -2}, {3, 2}, {5, 0}, {6, 3}, {10, 1}, {12, 1}, {14, 0}, {13, 4}, {7, 1}});
    KLBWinMenuPrincipal& p = Abrir();
    ASSERT_EQ(p.GetNumNoticias(), 9);
    for (int i = 0; i < 9; ++i)
        EXPECT_NE(p.GetNoticia(i)->m_nTipo == 2 && p.GetNoticia(i)->m_nE == 1, true) << i;
    for (int k = 0; k < 8; ++k)
        EXPECT_TRUE(p.Titular(k).IsEnabled()) << k;
    ASSERT_TRUE(p.Scroll().IsCreated());
    EXPECT_EQ(p.Scroll().GetRange(), 9);
    EXPECT_EQ(p.Scroll().GetPage(), 8);
    // Scrolled to 1, the buttons show events 1 to 8.
    ASSERT_TRUE(Pulsar(p.Scroll().GetArrowDown()));
    for (int k = 0; k < 8; ++k) {
        char texto[512] = "";
        CContextoJuego::m_pNoticias->TextoTitular(texto, sizeof texto, *p.GetNoticia(k + 1));
        EXPECT_STREQ(p.Titular(k).GetText(), texto) << k;
        EXPECT_FALSE(p.Titular(k).GetCheck());
    }
    // A headline pressed shows its title; pressed again it clears it.
    ASSERT_TRUE(Pulsar(&p.Titular(2)));
    EXPECT_TRUE(p.Titular(2).GetCheck());
    char titulo[512] = "";
    CContextoJuego::m_pNoticias->TextoTitular(titulo, sizeof titulo, *p.GetNoticia(3));
    EXPECT_STREQ(p.TituloNoticia().GetText(), titulo);
    ASSERT_TRUE(Pulsar(&p.Titular(5)));
    EXPECT_FALSE(p.Titular(2).GetCheck());
    EXPECT_TRUE(p.Titular(5).GetCheck());
    ASSERT_TRUE(Pulsar(&p.Titular(5)));
    EXPECT_FALSE(p.Titular(5).GetCheck());
    EXPECT_STREQ(p.TituloNoticia().GetText(), "");
}

// On arrival the pane is never blank: the first headline is pressed and read out (its title and
// body); a week without news is told so in the body.
TEST_F(Hub, ElPanelDeNoticiasMuestraLaPrimeraOQueNoHay)
{
    Noticias({{3, 1}, {5, 0}, {10, 1}});
    KLBWinMenuPrincipal& p = Abrir();
    ASSERT_EQ(p.GetNumNoticias(), 3);
    EXPECT_TRUE(p.Titular(0).GetCheck());
    EXPECT_FALSE(p.Titular(1).GetCheck());
    char titulo[512] = "", cuerpo[1024] = "";
    CContextoJuego::m_pNoticias->TextoTitular(titulo, sizeof titulo, *p.GetNoticia(0));
    CContextoJuego::m_pNoticias->TextoCuerpo(cuerpo, sizeof cuerpo, *p.GetNoticia(0));
    ASSERT_STRNE(titulo, "");
    EXPECT_STREQ(p.TituloNoticia().GetText(), titulo);
    EXPECT_FALSE(p.CuerpoNoticia().GetTextoPlano().empty());
    EXPECT_NE(p.CuerpoNoticia().GetTextoPlano(), tx_klbwinmenuprincipal::TX_SINNOTICIAS);
    m_pHub.reset();

    delete CContextoJuego::m_pNoticias;
    CContextoJuego::m_pNoticias = new CNoticias();
    KLBWinMenuPrincipal& vacio = Abrir();
    EXPECT_EQ(vacio.GetNumNoticias(), 0);
    EXPECT_FALSE(vacio.Titular(0).GetCheck());
    EXPECT_STREQ(vacio.TituloNoticia().GetText(), "");
    EXPECT_EQ(vacio.CuerpoNoticia().GetTextoPlano(), tx_klbwinmenuprincipal::TX_SINNOTICIAS);
}

// The article's lines keep a margin inside its plate on both sides (they ran into its frame).
TEST_F(Hub, ElCuerpoDeLaNoticiaNoTocaLosBordes)
{
    Noticias({{3, 1}, {5, 0}, {10, 1}, {14, 0}, {13, 1}});
    KLBWinMenuPrincipal& p = Abrir();
    CTextoEnlaces& cuerpo = p.CuerpoNoticia();
    int lineas = 0, conCuerpo = 0;
    for (int i = 0; i < p.GetNumNoticias(); ++i) {
        // The first news shows as the hub opens; each other one by its headline.
        if (i > 0)
            ASSERT_TRUE(Pulsar(&p.Titular(i))) << i;
        if (cuerpo.GetTextoPlano().empty())
            continue;  // a kind of news with no body in this fixture
        ++conCuerpo;
        CGFXSurface lienzo;
        ASSERT_TRUE(lienzo.Create(cuerpo.Width(), cuerpo.Height(), 32));
        CGFXDrawContext dc(lienzo);
        GFXBorrarFaltasTexto();
        GFXComprobarTextos(true);
        cuerpo.PaintWindow(dc);
        GFXComprobarTextos(false);
        for (const GFXTextoDibujado& t : GFXTextosDibujados())
            for (const CRectangulo& l : t.lineas) {
                ++lineas;
                EXPECT_GE(l.left, 3) << t.texto << ", news " << i;
                EXPECT_LE(l.right, cuerpo.Width() - 3) << t.texto << ", news " << i;
            }
        GFXBorrarFaltasTexto();
    }
    EXPECT_GE(conCuerpo, 2);
    EXPECT_GT(lineas, 2 * conCuerpo);
}

// The caption over the article heads the list of headlines: a headline too wide for the caption's
// own face is written in the list's face (on two lines where one does not hold it), whole inside
// its box and never in a smaller face than the list shows it in; it fell to the tiny face.
TEST_F(Hub, ElTituloDeLaNoticiaNoEsMasPequenoQueLaLista)
{
    const std::string nombreLargo = "Sociedad Deportiva Universitaria";
    const char* const corto = Club().m_pNombreCorto;
    Club().SetNombreCorto(nombreLargo.c_str());
    Noticias({{3, 1}, {5, 0}, {10, 1}, {14, 0}, {13, 1}, {12, 1}});
    KLBWinMenuPrincipal& p = Abrir();
    const CGFXFontInfo* propia = GFXGetFontInfo(KLBWinMenuPrincipal::kFuenteTituloNoticia);
    ASSERT_NE(propia, nullptr);
    CGFXStaticControl& titulo = p.TituloNoticia();
    int anchos = 0;
    for (int i = 0; i < p.GetNumNoticias() && i < KLBWinMenuPrincipal::kNumTitulares; ++i) {
        if (i > 0)
            ASSERT_TRUE(Pulsar(&p.Titular(i))) << i;
        const std::string lista = p.Titular(i).GetText();
        // The words read alike; the caption may break its lines at the spaces.
        auto palabras = [](std::string t) {
            t.erase(std::remove_if(t.begin(), t.end(), [](char c) { return c == ' ' || c == '\n'; }), t.end());
            return t;
        };
        EXPECT_EQ(palabras(titulo.GetText()), palabras(lista)) << "news " << i << ": the caption reads the pressed headline";
        if (propia->TextWidth(lista.c_str()) <= titulo.Width() - 10)
            continue;
        ++anchos;
        ASSERT_NE(titulo.GetFont(), nullptr);
        ASSERT_NE(p.Titular(i).GetFont(), nullptr);
        EXPECT_GE(titulo.GetFont()->GetHeight(), p.Titular(i).GetFont()->GetHeight())
            << "\"" << lista << "\": the caption's face is smaller than the list's";
        CGFXSurface lienzo;
        ASSERT_TRUE(lienzo.Create(titulo.Width(), titulo.Height(), 32));
        CGFXDrawContext dc(lienzo);
        GFXBorrarFaltasTexto();
        GFXComprobarTextos(true);
        titulo.PaintWindow(dc);
        GFXComprobarTextos(false);
        for (const GFXFaltaTexto& f : GFXFaltasTexto())
            if (f.tipo == GFXFaltaTexto::kCortado)
                ADD_FAILURE() << "\"" << f.texto << "\" cut by " << f.pixelesFuera << " pixels";
        GFXBorrarFaltasTexto();
    }
    EXPECT_GT(anchos, 0) << "no headline wider than the caption's own face";
    m_pHub.reset();
    Club().SetNombreCorto(corto);
}

TEST_F(Hub, SieteNoticiasDejanElOctavoBotonDesactivado)
{
    Noticias({{3, 1}, {3, 2}, {5, 0}, {10, 1}, {12, 1}, {14, 0}, {2, 1}});
    KLBWinMenuPrincipal& p = Abrir();
    EXPECT_EQ(p.GetNumNoticias(), 7);
    for (int k = 0; k < 7; ++k)
        EXPECT_TRUE(p.Titular(k).IsEnabled()) << k;
    EXPECT_FALSE(p.Titular(7).IsEnabled());
    EXPECT_FALSE(p.Scroll().IsCreated());
}

TEST_F(Hub, OrdenesDeNavegacionYFondo)
{
    Abrir();
    EXPECT_EQ(m_pHub->GetImagenFondo(), "pmenu_manager_general.jpg");
    EXPECT_FALSE(m_pHub->TieneCabeceraPartido());
    EXPECT_EQ(m_pHub->GetLocal(), &Club());
    EXPECT_EQ(m_pHub->GetVisitante(), nullptr);
    // The save button leads to the save window: enabled, unless the factory cannot make it while
    // such buttons are disabled.
    EXPECT_EQ(m_pHub->BotonGrabar().IsEnabled(),
              !FabricaPantallas::g_bDesactivarSinPantalla || FabricaPantallas::PuedeCrear(912));
    EXPECT_TRUE(m_pHub->BotonOpcionesHub().IsCreated());
    // Another screen (the section panel's tactics): the 1090 notices go and the hub ends with its id.
    EXPECT_EQ(Orden(924), 924);
    EXPECT_EQ(m_pOficina->m_aQuitados, std::vector<uint32_t>{1090});
    // The hub's own id leads nowhere: nothing on the hub carries it.
    EXPECT_EQ(Orden(911), -1);
    EXPECT_EQ(Orden(914), 914);
    if (m_pHub->BotonGrabar().IsEnabled()) {
        EXPECT_EQ(Orden(912), 912);
    }
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_AMISTOSO, 1);
    EXPECT_EQ(Orden(914), 0);
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_AMISTOSO, 0);
    m_pHub.reset();

    // Away at the rival's, in the league: its picture and the match header.
    PartidoActual(false, 5);
    Abrir();
    EXPECT_EQ(m_pHub->GetImagenFondo(), "pmenu_manager_liga.jpg");
    EXPECT_TRUE(m_pHub->TieneCabeceraPartido());
    EXPECT_EQ(m_pHub->GetLocal(), &Equipo(kRival));
    EXPECT_EQ(m_pHub->GetVisitante(), &Club());
    struct Caso {
        uint32_t id;
        const char* fichero;
    };
    const Caso casos[] = {{1003, "pmenu_manager_liga_inglesa.jpg"}, {3000, "pmenu_manager_coparey.jpg"},
                          {6005, "pmenu_manager_competicion_virtual.jpg"}, {8012, "pmenu_manager_villa_gijon.jpg"},
                          {1001, "pmenu_manager_general.jpg"}, {0, "pmenu_manager_general.jpg"}};
    for (const Caso& c : casos)
        EXPECT_STREQ(KLBWinMenuPrincipal::ImagenCompeticion(c.id), c.fichero) << c.id;
}

// The news button has only its highlighted picture: at rest it shows it faded, lit under the pointer
// and dimmer while disabled; before, nothing at all stood above its caption until it was pressed.
TEST_F(Hub, ElBotonDeNoticiasSeVeEnReposo)
{
    EscribirBmp("graficos\\MenuManager\\noticias_on.bmp", 44, 29, 250, 40, 40);
    Abrir();
    CGFXButtonControl& b = m_pHub->BotonNoticias();
    ASSERT_TRUE(b.IsEnabled());
    const CRectangulo rc = b.GetAbsRect();
    auto centro = [&] {
        b.Invalidate(true);
        GFXRepintarTodo();
        return CColor(GFXPixel((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2));
    };
    const CColor reposo = centro();
    b.SetState(GFX_BOTON_ENCIMA);
    const CColor encima = centro();
    b.SetState(0);
    b.Enable(false);
    const CColor desactivado = centro();
    EXPECT_EQ(encima, CColor(250, 40, 40)) << "lit under the pointer";
    // At rest the picture shows, fainter than lit: its red stands out over the ground.
    EXPECT_GT(reposo.R(), reposo.G() + 60) << "the picture at rest";
    EXPECT_LT(reposo.R(), encima.R());
    EXPECT_LT(desactivado.R() - desactivado.G(), reposo.R() - reposo.G()) << "disabled is dimmer";
}

// The hub's middle shows the managed club's badge on the centre spot of the competition's stadium
// picture, enlarged by a whole factor so that its pixels stay square.
TEST_F(Hub, ElEscudoDelClubEnElCentroDelEstadio)
{
    struct Caso {
        CTamano escudo;
        CRectangulo esperado;
    };
    // Round (400, 200): 48 x 60 twice (100 / 48 = 2, 120 / 60 = 2), 22 x 28 four times (100 / 22 = 4,
    // 120 / 28 = 4), one larger than the room as it is.
    const Caso casos[] = {{{48, 60}, CRectangulo(352, 140, 448, 260)},
                          {{22, 28}, CRectangulo(356, 144, 444, 256)},
                          {{130, 90}, CRectangulo(335, 155, 465, 245)}};
    for (const Caso& c : casos)
        EXPECT_EQ(KLBWinMenuPrincipal::RectanguloEscudo(c.escudo, CPunto(400, 200)), c.esperado) << c.escudo.cx;

    char ruta[64];
    const char* fondo = RutaFondo(DisenoDePantalla(911).m_nFondo, ruta, sizeof ruta);
    ASSERT_NE(fondo, nullptr);
    EscribirBmp(fondo, 800, 548, 10, 10, 10);
    EscribirBmp("Graficos\\MenuManager2\\Copas\\pmenu_manager_general.jpg", 540, 400, 20, 90, 20);
    char nombre[16];
    EscribirBmp(std::string("dbdat\\miniesc\\") + NombreEscudo(kClub, nombre, sizeof nombre) + ".bmp", 48, 60, 200, 30,
                30);
    Club().LiberarEscudos();
    Abrir();
    const CGFXSurface& f = m_pHub->Fondo();
    ASSERT_FALSE(f.IsEmpty());
    // The picture stands at (131, 2) of the screen, the background 52 rows lower: the stadium's centre
    // (270, 225) of the picture is (401, 175) of the background, the badge over (353, 115)-(449, 235).
    // (The badge is kept in the badges' own colour depth: its colour is taken as it was loaded.)
    const CGFXSurface* escudo = Club().GetEscudoMini();
    ASSERT_TRUE(escudo && !escudo->IsEmpty());
    const uint32_t rojo = escudo->ColorVisible(0, 0) & 0xFFFFFF, verde = 0x145A14;
    ASSERT_NE(rojo, verde);
    EXPECT_EQ(f.GetPixel(353, 115), rojo);
    EXPECT_EQ(f.GetPixel(448, 234), rojo);
    EXPECT_EQ(f.GetPixel(352, 175), verde);
    EXPECT_EQ(f.GetPixel(401, 236), verde);
    EXPECT_EQ(f.GetPixel(120, 175), 0x0A0A0Au);
}

// The hub's date line (as every screen's) is drawn: the day of the game's date, in its light green,
// under the competition's title.
TEST_F(Hub, LaFechaDelDiaSeDibujaBajoElTitulo)
{
    Abrir();
    const std::vector<GFXLlamadaDibujo> l = Dibujar();
    const GFXLlamadaDibujo* fecha = nullptr;
    for (const GFXLlamadaDibujo& d : l)
        if (d.operacion == "Text" && d.texto.find("10") != std::string::npos &&
            d.texto.find("2001") != std::string::npos)
            fecha = &d;
    ASSERT_NE(fecha, nullptr) << "no text holds the day 10 10 2001";
    EXPECT_EQ(fecha->color, CColor(176, 241, 216));
    EXPECT_GE(fecha->rc.top, 33);
    EXPECT_LE(fecha->rc.bottom, 48 + 1);
}

// The match header names both clubs by their short names in capitals, so that a long full name is not
// cut at the header's edge, and marks the club with a light arrow.
TEST_F(Hub, LaCabeceraDelPartidoUsaLosNombresCortos)
{
    Equipo(kRival).SetNombre("Real Arollano Club de Futbol");
    Equipo(kRival).SetNombreCorto("R. Arollano");
    EscribirBmp("Graficos\\Navegacion\\jugactivo_der_alpha.bmp", 12, 10, 255, 255, 255);
    EscribirBmp("Graficos\\Navegacion\\jugactivo_izq_alpha.bmp", 12, 10, 255, 255, 255);
    PartidoActual(false, 5);
    Abrir();
    ASSERT_TRUE(m_pHub->TieneCabeceraPartido());
    std::vector<std::string> todos;
    int flechas = 0;
    for (const GFXLlamadaDibujo& d : Dibujar()) {
        if (d.operacion == "Text")
            todos.push_back(d.texto);
        // The marked club's arrow is drawn in its light text colour, not as a dark patch.
        if (d.operacion == "DrawMask" && d.rc.Width() == 12 && d.rc.Height() == 10) {
            ++flechas;
            EXPECT_EQ(d.color, CColor(255, 255, 255));
        }
    }
    EXPECT_EQ(flechas, 1);
    EXPECT_TRUE(Contiene(todos, "R. AROLLANO"));
    EXPECT_TRUE(Contiene(todos, "NORTE"));
    for (const std::string& t : todos)
        EXPECT_EQ(t.find("CLUB DE"), std::string::npos) << t;
}

TEST_F(Hub, LaDirectivaDespideSoloPorElPrimerMotivo)
{
    CManager& m = (*CContextoJuego::m_pListaManagers)[0];
    struct Caso {
        uint32_t negativo;
        int quitar;  // players removed from the squad of 18
        bool carrera;
        uint8_t fallados;
        int publico, directiva;
        int motivo;
    };
    const Caso casos[] = {
        {4, 3, false, 0, 1, 1, 1012},   // every reason: the first
        {3, 3, false, 0, 1, 1, 1015},
        {0, 2, true, 6, 1, 1, 1014},    // 16 players are enough; career and six failures
        {0, 0, false, 6, 50, 50, 0},    // failures count only in career mode
        {0, 0, false, 0, 1, 50, 1014},
        {0, 0, false, 0, 50, 1, 1012},
        {0, 0, false, 0, 2, 2, 0},
    };
    // The board warned about both confidences on an earlier visit: a low one may dismiss.
    const uint8_t avisadas = CHumanoEquipoClub::kConfianzaAficion | CHumanoEquipoClub::kConfianzaDirectiva;
    for (const Caso& c : casos) {
        m_pOficina->m_nConfianzasAvisadas = avisadas;
        m_pOficina->m_nSemanasNegativo = c.negativo;
        m_pOficina->m_nObjetivosFallados = c.fallados;
        Club().m_aPlantilla.SetSize(18 - c.quitar);
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_CARRERA, c.carrera ? 1 : 0);
        m.m_nConfianzaPublico = c.publico;
        m.m_nConfianzaDirectiva = c.directiva;
        Abrir();
        EXPECT_EQ(m_pHub->MotivoDespido(), c.motivo) << c.negativo << "/" << c.quitar;
        // Friendly matches never dismiss.
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_AMISTOSO, 1);
        EXPECT_EQ(m_pHub->MotivoDespido(), 0);
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_AMISTOSO, 0);
        m_pHub.reset();
        Club().m_aPlantilla.RemoveAll();
        for (auto& j : m_aJugadores)
            if (j->m_nEquipo == kClub)
                Club().m_aPlantilla.Anadir(j.get());
    }
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_CARRERA, 0);

    // In coach mode only the coach's dismissal mark counts, and shows no notice.
    m.m_nConfianzaPublico = 1;
    CEntrenador entrenador;
    Club().m_pEntrenador = &entrenador;
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_MODO_ENTRENADOR, 1);
    Abrir();
    EXPECT_EQ(m_pHub->MotivoDespido(), 0);
    entrenador.m_bDespedido = 1;
    EXPECT_EQ(m_pHub->MotivoDespido(), 1);
    m_pHub.reset();
    Club().m_pEntrenador = nullptr;
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_MODO_ENTRENADOR, 0);

    // A dismissal outside the career mode removes the manager and the club becomes a computer club;
    // the fans' reason is told from the game's texts, not the (Spanish) notice templates.
    m.m_nConfianzaPublico = 1;
    m_pOficina->m_nConfianzasAvisadas = avisadas;
    Abrir();
    m_pHub->ComprobacionesEntrada();
    EXPECT_EQ(m_pHub->UltimoMensaje(), std::string(tx_klbwinmenuprincipal::TX_DESPIDO_AFICION));
    EXPECT_FALSE(m_pHub->UltimoMensaje().empty());
    EXPECT_EQ(CContextoJuego::m_pListaManagers->GetNum(), 0);
    EXPECT_EQ(Club().m_pOficina, nullptr);
}

namespace {
struct PreguntaDespido {
    static inline int veces = 0;
    static inline int motivo = 0;
    static inline const CEquipo* club = nullptr;
    static inline bool seguir = false;
    static bool Preguntar(const CEquipo& equipo, int m)
    {
        ++veces;
        motivo = m;
        club = &equipo;
        return seguir;
    }
};
}  // namespace

TEST_F(Hub, ElGanchoAntesDelDespidoLoRetieneOLoDejaSeguir)
{
    CManager& m = (*CContextoJuego::m_pListaManagers)[0];
    struct Caso {
        int publico, directiva;
        bool seguir;
        int preguntas;  // times the hook is asked
        bool despedido;
    };
    const Caso casos[] = {
        {50, 50, false, 0, false},  // no reason: the hook is not asked
        {1, 50, false, 1, false},   // the fans' reason, held
        {50, 1, false, 1, false},   // the board's reason, held
        {1, 50, true, 1, true},     // let go ahead: dismissed as without a hook
    };
    // Outside the career mode a dismissed manager leaves the list of managers.
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_CARRERA, 0);
    KLBWinMenuPrincipal::s_pAntesDeDespido = &PreguntaDespido::Preguntar;
    for (const Caso& c : casos) {
        m.m_nConfianzaPublico = c.publico;
        m.m_nConfianzaDirectiva = c.directiva;
        PreguntaDespido::veces = 0;
        PreguntaDespido::seguir = c.seguir;
        // Both confidences were warned about on an earlier visit.
        m_pOficina->m_nConfianzasAvisadas = CHumanoEquipoClub::kConfianzaAficion | CHumanoEquipoClub::kConfianzaDirectiva;
        Abrir();
        const int motivo = m_pHub->MotivoDespido();
        m_pHub->ComprobacionesEntrada();
        EXPECT_EQ(PreguntaDespido::veces, c.preguntas) << c.publico << "/" << c.directiva;
        if (c.preguntas > 0) {
            EXPECT_EQ(PreguntaDespido::motivo, motivo);
            EXPECT_EQ(PreguntaDespido::club, &Club());
        }
        EXPECT_EQ(CContextoJuego::m_pListaManagers->GetNum(), c.despedido ? 0 : 1) << c.publico;
        EXPECT_EQ(Club().m_pOficina == nullptr, c.despedido);
        EXPECT_EQ(m_pHub->UltimoMensaje().empty(), !c.despedido);
        m_pHub.reset();
    }
    KLBWinMenuPrincipal::s_pAntesDeDespido = nullptr;
}

// Once the board's notice is answered the hub of the club he has lost ends by itself, as the
// continue ends it, in the modes that remove the manager and in those that keep him without a
// club; a hub without a dismissal stays until the user acts.
TEST_F(Hub, ElHubDelClubPerdidoSeCierraTrasElDespido)
{
    struct Caso {
        bool carrera;
        int publico;
        int resultado;  // the hub's modal result
    };
    const Caso casos[] = {
        {false, 1, kResultadoContinuar},   // he ran the club: removed from the managers
        {true, 1, kResultadoContinuar},    // career: he stays in the game without a club
        {false, 50, 0},                    // no dismissal: the script's own end
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.carrera ? "career" : "club") + ", fans " + std::to_string(c.publico));
        if (CContextoJuego::m_pListaManagers->GetNum() == 0) {
            CManager m;
            m.m_nEquipo = kClub;
            CContextoJuego::m_pListaManagers->Anadir(m);
        }
        if (!Club().m_pOficina) {
            m_pOficina = new COficinaPrueba();
            Club().m_pOficina = m_pOficina;
        }
        Club().m_pOficina->m_nIndiceManager = 0;
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_CARRERA, c.carrera ? 1 : 0);
        CManager& m = (*CContextoJuego::m_pListaManagers)[0];
        m.m_nEquipo = kClub;
        m.m_nConfianzaPublico = c.publico;
        m.m_nConfianzaDirectiva = 50;
        m_pOficina->m_nConfianzasAvisadas = CHumanoEquipoClub::kConfianzaAficion;
        Abrir();
        m_pHub->ComprobacionesEntrada();
        EXPECT_EQ(Club().m_pOficina == nullptr, c.resultado != 0);
        const int resultado = CGFXGuion().Avanzar(20).Avanzar(20).Terminar(0).EjecutarModal(*m_pHub);
        EXPECT_EQ(resultado, c.resultado);
        m_pHub.reset();
    }
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_CARRERA, 0);
}

TEST_F(Hub, AvisosDeConfianzaCadaTresSemanas)
{
    CManager& m = (*CContextoJuego::m_pListaManagers)[0];
    struct Caso {
        uint32_t semana;
        int publico, directiva;
        std::vector<uint32_t> avisos;
    };
    const Caso casos[] = {
        {0, 9, 9, {1521, 1522}}, {3, 9, 50, {1521}}, {6, 10, 5, {1522}},
        {1, 5, 5, {}},           {4, 5, 5, {}},      {9, 10, 10, {}},
    };
    for (const Caso& c : casos) {
        m.m_nConfianzaPublico = c.publico;
        m.m_nConfianzaDirectiva = c.directiva;
        CContextoJuego::m_nSemana = c.semana;
        // Both low confidences were already told in an earlier week.
        m_pOficina->m_nConfianzasAvisadas = CHumanoEquipoClub::kConfianzaAficion | CHumanoEquipoClub::kConfianzaDirectiva;
        m_pOficina->m_aRecibidos.clear();
        Abrir();
        m_pHub->ComprobacionesEntrada();
        EXPECT_EQ(m_pOficina->m_aRecibidos, c.avisos) << c.semana;
        m_pHub.reset();
    }
}

// A manager whose confidence falls under 10 is warned that week, whatever the week: two bad
// results took the fans from 12 to a dismissal between two third weeks, and the player was told
// nothing before the dismissal. Then he is warned every third week until it is back at 10, and
// warned at once again when it falls under the line once more.
TEST_F(Hub, UnaConfianzaQueCaeBajoDiezSeAvisaEsaSemana)
{
    CManager& m = (*CContextoJuego::m_pListaManagers)[0];
    struct Paso {
        uint32_t semana;
        int publico, directiva;
        std::vector<uint32_t> avisos;
    };
    const Paso pasos[] = {
        {19, 12, 50, {}},      // still above the line
        {20, 8, 50, {1521}},   // the fans fall under it: told at once
        {20, 8, 50, {}},       // the hub opens again the same week
        {22, 6, 9, {1522}},    // the board falls under it too; the fans were told already
        {24, 5, 8, {1521, 1522}},  // a third week: both again
        {25, 11, 7, {}},       // the fans come back over the line
        {26, 9, 7, {1521}},    // and fall under it again
    };
    for (const Paso& p : pasos) {
        m.m_nConfianzaPublico = p.publico;
        m.m_nConfianzaDirectiva = p.directiva;
        CContextoJuego::m_nSemana = p.semana;
        m_pOficina->m_aRecibidos.clear();
        Abrir();
        m_pHub->ComprobacionesEntrada();
        EXPECT_EQ(m_pOficina->m_aRecibidos, p.avisos) << "week " << p.semana << ", fans " << p.publico;
        m_pHub.reset();
    }
}

// In coach mode the board dismisses by the coach's judgement alone: a low confidence is never warned
// about as if it would act on it, in a week it falls under the line or in a third week.
TEST_F(Hub, EnModoEntrenadorLasConfianzasNoSeAvisan)
{
    CManager& m = (*CContextoJuego::m_pListaManagers)[0];
    CEntrenador entrenador;
    Club().m_pEntrenador = &entrenador;
    struct Caso {
        bool entrenador;
        uint32_t semana;
        std::vector<uint32_t> avisos;
    };
    const Caso casos[] = {{true, 20, {}}, {true, 21, {}}, {false, 20, {1521, 1522}}};
    for (const Caso& c : casos) {
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_MODO_ENTRENADOR, c.entrenador ? 1 : 0);
        m.m_nConfianzaPublico = 5;
        m.m_nConfianzaDirectiva = 5;
        CContextoJuego::m_nSemana = c.semana;
        m_pOficina->m_nConfianzasAvisadas = 0;
        m_pOficina->m_aRecibidos.clear();
        Abrir();
        m_pHub->ComprobacionesEntrada();
        EXPECT_EQ(m_pOficina->m_aRecibidos, c.avisos) << "week " << c.semana << (c.entrenador ? ", coach mode" : "");
        EXPECT_EQ(CContextoJuego::m_pListaManagers->GetNum(), 1);
        m_pHub.reset();
    }
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_MODO_ENTRENADOR, 0);
    Club().m_pEntrenador = nullptr;
}

// The board's warning on the game's own road: the club's post-match step brings the fans'
// confidence down match by match, the club office files the hub's warning with the sample
// templates, and the board's tab counts and lists it on the visit that filed it, whatever notice
// level the options ask for. The tabs counted their notices as the hub was built, before its checks
// filed the warning, so the warning showed only on the next visit, which was the dismissal's; a
// confidence that one match took from over the line to under 2 was dismissed unwarned; and the
// fewest notices of the options dropped the warning.
class HubAvisoDeLaDirectiva : public Hub {
protected:
    void SetUp() override
    {
        Hub::SetUp();
        CrearPlantillasMuestra(*CContextoJuego::m_pPlantillasAvisos);
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_CARRERA, 0);
        Club().m_nNivel = 2;
    }
    // A new manager of the club with the fans' confidence given and a club office of the game's own.
    void NuevoManager(int publico)
    {
        CListaManagers& managers = *CContextoJuego::m_pListaManagers;
        managers.RemoveAll();
        CManager m;
        m.m_nEquipo = kClub;
        m.m_nConfianzaPublico = publico;
        managers.Anadir(m);
        delete Club().m_pOficina;
        auto* oficina = new CHumanoEquipoClub();
        oficina->m_nIndiceManager = 0;
        Club().m_pOficina = oficina;
        m_pOficina = nullptr;
    }
    // An away defeat by `goles` to a rival of that division level, through the club's post-match step.
    void Derrota(int goles, int nivelRival)
    {
        PartidoActual(false);
        m_Partido.m_nEstadio = static_cast<uint16_t>(Club().GetIdEstadio() + 1);  // not the club's ground
        m_Partido.m_nGolesLocal = static_cast<uint8_t>(goles);
        m_Partido.m_nGolesVisitante = 0;
        Equipo(kRival).m_nNivel = static_cast<uint32_t>(nivelRival);
        Club().ProcesarResultado();
    }
};

TEST_F(HubAvisoDeLaDirectiva, ElTabDeLaDirectivaAvisaAntesDelDespido)
{
    struct Partido {
        uint32_t semana;
        int goles, nivelRival;  // the defeat before the visit
        int publico;            // the fans' confidence it leaves
        bool avisado;           // the board's tab shows the warning
        bool despedido;
    };
    struct Camino {
        const char* nombre;
        int publico;
        std::vector<Partido> partidos;
    };
    const Camino caminos[] = {
        {"week by week",
         20,
         {{22, 2, 2, 16, false, false},  // -3 - 1
          {23, 4, 2, 11, false, false},  // -3 - 2
          {25, 4, 2, 6, true, false},    // under the line: told on this visit
          {26, 4, 2, 1, true, true}}},   // under 2, told before: dismissed
        {"in one match",
         12,
         {{22, 10, 5, 1, true, false},   // -3 - 5 - 3: under 2 at once, told and not dismissed
          {23, 2, 2, 0, true, true}}},   // the next visit dismisses him
    };
    for (uint32_t nivel : {1u, 4u}) {
        CContextoJuego::m_pOpciones->m_nNivelAvisos = nivel;
        for (const Camino& c : caminos) {
            SCOPED_TRACE(std::string(c.nombre) + ", notice level " + std::to_string(nivel));
            NuevoManager(c.publico);
            for (const Partido& p : c.partidos) {
                SCOPED_TRACE("week " + std::to_string(p.semana));
                CContextoJuego::m_nSemana = p.semana;
                Derrota(p.goles, p.nivelRival);
                ASSERT_EQ(CContextoJuego::m_pListaManagers->GetNum(), 1);
                EXPECT_EQ((*CContextoJuego::m_pListaManagers)[0].m_nConfianzaPublico, p.publico);
                auto* oficina = dynamic_cast<CHumanoEquipoClub*>(Club().m_pOficina);
                ASSERT_NE(oficina, nullptr);
                KLBWinMenuPrincipal& hub = Abrir();
                hub.Show();
                const bool despedido = CContextoJuego::m_pListaManagers->GetNum() == 0;
                EXPECT_EQ(despedido, p.despedido);
                EXPECT_EQ(Club().m_pOficina == nullptr, despedido);
                if (despedido) {
                    EXPECT_EQ(hub.UltimoMensaje(), std::string(tx_klbwinmenuprincipal::TX_DESPIDO_AFICION));
                    m_pHub.reset();
                    break;
                }
                EXPECT_TRUE(hub.UltimoMensaje().empty()) << hub.UltimoMensaje();
                // What the board's tab reads: the fans' warning among its queue's listed notices.
                CListaRefAvisos listados;
                oficina->m_Colas[3].Filtrar(0, 2, listados);
                int avisos = 0;
                for (const CRefAviso& r : listados)
                    avisos += r.m_pAviso->m_nTipo == 1521;
                EXPECT_EQ(avisos, p.avisado ? 1 : 0);
                // The tab as it stands on this visit: its counts, badge and list are the queue's.
                CTiraEmpleado& tira = hub.Tira(3);
                EXPECT_EQ(tira.GetCuentaA(), oficina->m_Colas[3].Contar(0, 0));
                EXPECT_EQ(tira.GetCuentaB(), oficina->m_Colas[3].Contar(1, 2));
                EXPECT_EQ(tira.GetNumAvisos(), listados.GetNum());
                EXPECT_EQ(tira.ConAvisos(), listados.GetNum() > 0);
                m_pHub.reset();
            }
        }
    }
}

TEST_F(Hub, LasTirasDelPersonalSegunLaOficinaYLasOpciones)
{
    // Owned by the office: a doctor and a youth scout.
    m_pOficina->m_apEmpleados[EMPLEADO_MEDICO] = new CEmpleado();
    m_pOficina->m_apEmpleados[EMPLEADO_OJEADOR] = new CEmpleado();
    struct Caso {
        bool entrenador, finanzas;
        bool directivaActiva, jardineroActivo;
    };
    const Caso casos[] = {{false, false, true, false}, {true, false, false, false}, {false, true, false, false}};
    for (const Caso& c : casos) {
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_MODO_ENTRENADOR, c.entrenador ? 1 : 0);
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_FINANZAS_AUTOMATICAS, c.finanzas ? 1 : 0);
        KLBWinMenuPrincipal& p = Abrir();
        // Members present: the doctor (1), the scout (6), and always the board (3) and the assistant (8).
        const bool presentes[9] = {false, true, false, true, false, false, true, false, true};
        for (int k = 0; k < 9; ++k) {
            EXPECT_EQ(p.Tira(k).Presente(), presentes[k]) << k;
            EXPECT_EQ(p.Tira(k).GetRect().TopLeft(), CTiraEmpleado::Rectangulo(k).TopLeft()) << k;
            EXPECT_STREQ(p.Tira(k).GetToolTipText(), NombreRemitenteAviso(k)) << k;
            EXPECT_EQ(p.Tira(k).GetEstado(), 0) << k;
        }
        EXPECT_FALSE(p.Tira(6).ConAvisos());
        EXPECT_TRUE(p.Tira(1).IsEnabled());
        EXPECT_FALSE(p.Tira(2).IsEnabled());  // no psychologist
        EXPECT_EQ(p.Tira(3).IsEnabled(), c.directivaActiva) << c.entrenador << c.finanzas;
        EXPECT_EQ(p.Tira(7).IsEnabled(), c.jardineroActivo);
        EXPECT_TRUE(p.Tira(8).IsEnabled());
        m_pHub.reset();
    }
    EXPECT_STREQ(CTiraEmpleado::FuenteCuenta(9), "helneb10");
    EXPECT_STREQ(CTiraEmpleado::FuenteCuenta(10), "helner8");
    EXPECT_STREQ(CTiraEmpleado::Raiz(6), "ojeador");
    EXPECT_FALSE(CTiraEmpleado::ColumnaIzquierda(3));
    EXPECT_TRUE(CTiraEmpleado::ColumnaIzquierda(5));
}

}  // namespace

// ---- the press conference ----------------------------------------------------------------------

class HubPrensa : public Hub {
protected:
    void SetUp() override
    {
        Hub::SetUp();
        for (int n = 1; n <= 3; ++n)
            for (const char* f : {"_on.bmp", "_off.bmp", "_alpha.bmp"})
                EscribirBmp("graficos\\MenuManager2\\declaracion" + std::to_string(n) + f, 56, 56);
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_MODO_ENTRENADOR, 1);
        CContextoJuego::m_pNoticias->AnadirGrupo(1000, 0);
        Club().m_bLiga = 1;  // the news files the club's events under its league
    }
    void TearDown() override
    {
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_MODO_ENTRENADOR, 0);
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_AMISTOSO, 0);
        Hub::TearDown();
    }
    static CManager& Manager() { return (*CContextoJuego::m_pListaManagers)[0]; }
    static bool TitularDeclaracion(KLBWinMenuPrincipal& p, int estilo)
    {
        for (int i = 0; i < p.GetNumNoticias(); ++i)
            if (p.GetNoticia(i)->m_nTipo == 14 && p.GetNoticia(i)->m_nE == estilo)
                return true;
        return false;
    }
};

TEST_F(HubPrensa, OneStatementAMatchNeverTheStyleSaidLast)
{
    ASSERT_EQ(Manager().m_nPostura, 1) << "a new manager's last style is the moderate one";
    KLBWinMenuPrincipal* p = &Abrir();
    ASSERT_TRUE(p->BotonRuedaPrensa().IsCreated());
    EXPECT_EQ(p->BotonRuedaPrensa().GetRect(), CRectangulo(570, 453, 626, 509));
    EXPECT_EQ(Orden(KLBWinMenuPrincipal::kIdRuedaPrensa), 0);
    EXPECT_STREQ(p->TituloNoticia().GetText(), tx_klbwinmenuprincipal2::TX_RUEDADP_ELIGE);
    const char* const etiquetas[] = {"Escandalosas", "Moderadas", "Sin comentarios"};
    for (int e = 0; e < 3; ++e) {
        SCOPED_TRACE(e);
        ASSERT_TRUE(p->BotonDeclaracion(e).IsCreated());
        EXPECT_EQ(p->BotonDeclaracion(e).IsEnabled(), e != 1);
        EXPECT_STREQ(p->EtiquetaDeclaracion(e).GetText(), etiquetas[e]);
    }
    EXPECT_EQ(Orden(1008), -1) << "the moderate statement cannot be made twice in a row";
    EXPECT_FALSE(TitularDeclaracion(*p, 0));

    EXPECT_EQ(Orden(1007), 0);
    EXPECT_EQ(Manager().m_nPostura, 0x80) << "bit 7: said before this match; style 0";
    for (int e = 0; e < 3; ++e)
        EXPECT_FALSE(p->BotonDeclaracion(e).IsCreated()) << e;
    EXPECT_FALSE(p->BotonRuedaPrensa().IsEnabled());
    EXPECT_TRUE(TitularDeclaracion(*p, 0)) << "the statement is among the headlines at once";

    // Back in the hub before the match: no conference.
    p = &Abrir();
    EXPECT_FALSE(p->BotonRuedaPrensa().IsCreated());

    // The next match's step clears bit 7 and the type-14 news; the scandalous style is now barred.
    Manager().m_nPostura = static_cast<uint8_t>(Manager().m_nPostura & 0x03);
    p = &Abrir();
    ASSERT_TRUE(p->BotonRuedaPrensa().IsCreated());
    EXPECT_EQ(Orden(KLBWinMenuPrincipal::kIdRuedaPrensa), 0);
    EXPECT_FALSE(p->BotonDeclaracion(0).IsEnabled());
    EXPECT_TRUE(p->BotonDeclaracion(1).IsEnabled());
    // A headline closes the open conference.
    ASSERT_GT(p->GetNumNoticias(), 0);
    EXPECT_EQ(Orden(500), 0);
    EXPECT_FALSE(p->BotonDeclaracion(1).IsCreated());
    EXPECT_EQ(Orden(1009), -1);
    EXPECT_EQ(Manager().m_nPostura, 0);
}

TEST_F(HubPrensa, OfferedOnlyInCoachModeOutsideFriendlies)
{
    struct Caso {
        bool modoEntrenador, amistoso;
        uint8_t postura;
        bool boton;
    };
    const Caso casos[] = {
        {true, false, 1, true}, {false, false, 1, false}, {true, true, 1, false}, {true, false, 0x82, false},
        {true, false, 3, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << c.modoEntrenador << c.amistoso << int(c.postura));
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_MODO_ENTRENADOR, c.modoEntrenador ? 1 : 0);
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_AMISTOSO, c.amistoso ? 1 : 0);
        Manager().m_nPostura = c.postura;
        KLBWinMenuPrincipal& p = Abrir();
        EXPECT_EQ(p.BotonRuedaPrensa().IsCreated(), c.boton);
    }
}
