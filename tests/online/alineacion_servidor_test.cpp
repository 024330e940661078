// A human club's line-up as the game server plays its match: the one its owner left (she may be
// away for days) is kept while the hub would let it go on, and one the hub would refuse (a starter
// injured or suspended while a reserve can play) gets the automatic line-up, as the offline game's
// manager gets it, also through a whole day as the server plays it; a computer club's preparation
// is its own; the preparation hook is the season's only while it lasts. The owner of a club the
// server mended finds a notice in her office that says so, with the match's date in her language.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "club/humanoequipoclub.h"
#include "club/listaavisos.h"
#include "comun/aviso_muestra.h"
#include "comun/idioma_restaurado.h"
#include "competitions/competicion.h"
#include "competitions/enlacepartido.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "core/equiposecciones.h"
#include "core/flujomemoria.h"
#include "core/opciones.h"
#include "core/partido.h"
#include "core/plantillasavisos.h"
#include "entorno_clases.h"
#include "online/partida.h"
#include "online/servidor.h"
#include "online/temporadaservidor.h"
#include "platform/lienzo/lectorbinario.h"
#include "texts/tablas.h"
#include "tools/notices/avisosmuestra.h"

namespace {

namespace fs = std::filesystem;

constexpr uint32_t kUsuario = 2;
constexpr uint32_t kLiga = 1000;  // the sample world's league

class AlineacionServidor : public PruebaClasesEnRed {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PruebaClasesEnRed::SetUp());
        m_pHumano = &Manager(0, kUsuario);
        m_pMaquina = Club(1);
        ASSERT_NE(m_pMaquina, nullptr);
        ASSERT_GT(m_pHumano->GetNumJugadores(), 13) << "the club needs reserves to mend its eleven";
        // Not its first match of the game (the team record fields the automatic line-up for that).
        m_pHumano->m_nPartidos = 1;
        // The owner's own line-up as she left it: a valid eleven.
        m_pHumano->AlineacionAutomatica();
        ASSERT_FALSE(CTemporadaServidor::AlineacionRechazada(*m_pHumano));
        m_Partido.m_nLocal = static_cast<uint16_t>(m_pHumano->m_nId);
        m_Partido.m_nVisitante = static_cast<uint16_t>(m_pMaquina->m_nId);
        m_pTemporada = std::make_unique<CTemporadaServidor>(m_Partida);
        CContextoJuego::m_pCompeticionActual = Lista().Buscar(kLiga);
        CContextoJuego::m_pPartidoActual = &m_Partido;
    }
    void TearDown() override
    {
        CContextoJuego::m_pPartidoActual = nullptr;
        CContextoJuego::m_pCompeticionActual = nullptr;
        m_pTemporada.reset();
        PruebaClasesEnRed::TearDown();
    }
    // The starter in a slot (1..11).
    CJugador* Titular(CEquipo& e, int hueco)
    {
        for (int i = 0; i < e.GetNumJugadores(); ++i)
            if (CJugador* j = e.GetJugador(i); j && j->m_nHueco == hueco)
                return j;
        return nullptr;
    }
    std::map<const CJugador*, int> Huecos(const CEquipo& e)
    {
        std::map<const CJugador*, int> h;
        for (int i = 0; i < e.GetNumJugadores(); ++i)
            h[e.GetJugador(i)] = e.GetJugador(i)->m_nHueco;
        return h;
    }
    static bool EnElOnce(const CJugador* j) { return j->m_nHueco >= 1 && j->m_nHueco <= 11; }
    // The log's lines with `texto` (and `tambien`, when given).
    int LineasEnLog(const std::string& texto, const std::string& tambien = "")
    {
        int n = 0;
        for (const std::string& l : m_Partida.LineasLog())
            n += l.find(texto) != std::string::npos && l.find(tambien) != std::string::npos;
        return n;
    }

    CPartidaOnline m_Partida;
    std::unique_ptr<CTemporadaServidor> m_pTemporada;
    CPartido m_Partido;
    CEquipo* m_pHumano = nullptr;
    CEquipo* m_pMaquina = nullptr;
};

// The kept eleven with one starter who cannot play: the injured and the suspended man are out of
// the eleven the match is played with, the log names him, and the eleven is one the hub lets go on.
TEST_F(AlineacionServidor, UnTitularQueNoPuedeJugarDejaSuSitioEnLaAlineacionQueGuardaElServidor)
{
    const struct {
        const char* caso;
        void (*poner)(CJugador&);
    } kCasos[] = {
        {"injured", [](CJugador& j) { j.m_Lesion.m_nSemanas = j.m_Lesion.m_nTotal = 4; }},
        {"sent off", [](CJugador& j) { j.PonerEstadoCompeticion(2, 1, kLiga); }},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.caso);
        m_pHumano->AlineacionAutomatica();
        CJugador* baja = Titular(*m_pHumano, 7);
        ASSERT_NE(baja, nullptr);
        c.poner(*baja);
        ASSERT_TRUE(CTemporadaServidor::AlineacionRechazada(*m_pHumano));
        const std::string linea = std::string("*** ALINEACION DE ") + m_pHumano->GetNombre() +
                                  " NO VALIDA: JUEGA LA AUTOMATICA (FUERA: ";
        const int antes = LineasEnLog(linea), nombrado = LineasEnLog(linea, baja->GetNombre());

        PrepararPartidoEquipo(m_pHumano);

        EXPECT_FALSE(EnElOnce(baja)) << baja->GetNombre() << " still in slot " << int(baja->m_nHueco);
        EXPECT_FALSE(m_pHumano->HayAlineadoNoDisponible());
        EXPECT_FALSE(CTemporadaServidor::AlineacionRechazada(*m_pHumano));
        EXPECT_EQ(LineasEnLog(linea), antes + 1);
        EXPECT_EQ(LineasEnLog(linea, baja->GetNombre()), nombrado + 1);
        for (int s = 1; s <= 11; ++s)
            EXPECT_NE(Titular(*m_pHumano, s), nullptr) << "slot " << s;
        baja->m_Lesion.Limpiar();
        baja->m_aEstados.RemoveAll();
        baja->m_nEstado = 0;
    }
}

// The server's day as it runs it (call-ups, the date prepared and played by the competitions):
// the club whose user is away plays its first match without the starter injured in the eleven she
// left, and the log says so once.
TEST_F(AlineacionServidor, ElDiaDelServidorJuegaElPartidoDelClubAusenteSinSuLesionado)
{
    CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    equipos.NuevaTemporada();
    equipos.m_bTemporadaEnCurso = 1;
    CContextoJuego::m_pPartidoActual = nullptr;
    CContextoJuego::m_pCompeticionActual = nullptr;
    CNXDate& hoy = *CContextoJuego::m_pFechaActual;
    CNXDate primera;
    Lista().Buscar(kLiga)->GetPrimeraFecha(primera);
    for (int d = 0; d < 150 && hoy < primera; ++d, hoy.SumarDias(1))
        JugarDiaComoElJuego(hoy);
    ASSERT_EQ(hoy, primera);
    // The eve of the league's first date: she left a valid eleven, and a starter is injured since.
    m_pHumano->m_nPartidos = 1;
    m_pHumano->AlineacionAutomatica();
    CJugador* baja = Titular(*m_pHumano, 7);
    ASSERT_NE(baja, nullptr);
    baja->m_Lesion.m_nSemanas = baja->m_Lesion.m_nTotal = 6;
    const uint32_t partidos = m_pHumano->m_nPartidos;

    JugarDiaComoElJuego(hoy);

    ASSERT_GT(m_pHumano->m_nPartidos, partidos) << "the club played no match on the league's first date";
    EXPECT_TRUE(baja->EstaLesionado());
    EXPECT_FALSE(EnElOnce(baja)) << baja->GetNombre() << " in slot " << int(baja->m_nHueco);
    EXPECT_EQ(LineasEnLog(std::string("*** ALINEACION DE ") + m_pHumano->GetNombre() + " NO VALIDA", baja->GetNombre()),
              1);
}

// A kept eleven the hub lets go on is the owner's: the match is played with it as she left it.
// (The preparation's own illness of a starter, drawn at random, would mend it: then the line says so.)
TEST_F(AlineacionServidor, UnaAlineacionValidaSeJuegaComoLaDejoSuDueno)
{
    // Her own choice, not the automatic one: two starters swapped with two reserves who can play.
    CJugador* a = Titular(*m_pHumano, 8);
    CJugador* b = Titular(*m_pHumano, 9);
    CJugador* ra = Titular(*m_pHumano, 13);
    CJugador* rb = Titular(*m_pHumano, 14);
    ASSERT_TRUE(a && b && ra && rb);
    std::swap(a->m_nHueco, ra->m_nHueco);
    std::swap(b->m_nHueco, rb->m_nHueco);
    ASSERT_FALSE(CTemporadaServidor::AlineacionRechazada(*m_pHumano));
    const auto antes = Huecos(*m_pHumano);

    PrepararPartidoEquipo(m_pHumano);

    if (LineasEnLog("NO VALIDA") == 0) {
        EXPECT_EQ(Huecos(*m_pHumano), antes);
    } else {
        EXPECT_FALSE(m_pHumano->HayAlineadoNoDisponible());
    }
    EXPECT_FALSE(CTemporadaServidor::AlineacionRechazada(*m_pHumano));
}

// The hook chains to the one installed before the season (the game's own preparation) once a club,
// a computer club gets no line of the server's, and once the season is over the hook before it is
// back: a line-up then is the team record's business alone.
TEST_F(AlineacionServidor, ElGanchoDePreparacionEncadenaYVuelveAlAcabarLaTemporada)
{
    m_pTemporada.reset();
    static int s_nLlamadas = 0;
    s_nLlamadas = 0;
    void (*propio)(CEquipo*) = [](CEquipo* e) {
        ++s_nLlamadas;
        e->PrepararPartido();
    };
    auto* const anterior = EnlacePartido().m_pPrepararPartido;
    EnlacePartido().m_pPrepararPartido = propio;
    m_pTemporada = std::make_unique<CTemporadaServidor>(m_Partida);
    CContextoJuego::m_pCompeticionActual = Lista().Buscar(kLiga);
    CContextoJuego::m_pPartidoActual = &m_Partido;
    EXPECT_EQ(EnlacePartido().m_pPrepararPartido, &CTemporadaServidor::PrepararPartido);

    PrepararPartidoEquipo(m_pMaquina);
    PrepararPartidoEquipo(m_pHumano);
    EXPECT_EQ(s_nLlamadas, 2);
    EXPECT_EQ(LineasEnLog(std::string("ALINEACION DE ") + m_pMaquina->GetNombre()), 0);

    m_pTemporada.reset();
    EXPECT_EQ(EnlacePartido().m_pPrepararPartido, propio);
    EnlacePartido().m_pPrepararPartido = anterior;
}

// The month's awards follow the server's settings (`premios`, the options' flag 3, which its clients
// take for the same option): the season turns the option on or off for its days, again after a
// kept game brought options of its own, and gives the option back once it is over. Without it the
// season's steps sent the year's award pages and never a month's.
TEST_F(AlineacionServidor, ElMesDeLosPremiosSigueLosAjustesDelServidor)
{
    constexpr int kOpcion = CTemporadaServidor::kOpcionPremiosMes;
    COpciones& o = *CContextoJuego::m_pOpciones;
    const fs::path ruta = fs::temp_directory_path() / ("klb_premios_" + std::to_string(::getpid()) + ".ini");
    const struct {
        const char* linea;
        bool leido;
        uint8_t bandera;
    } kLineas[] = {{"premios=1", true, 1}, {"premios=0", true, 0}, {"premios=2", false, 0}, {"", true, 0}};
    for (const auto& c : kLineas) {
        SCOPED_TRACE(c.linea);
        std::ofstream(ruta) << "puerto=7000\nnombre=Liga\n" << c.linea << "\n";
        SAjustesServidor a;
        std::string error;
        ASSERT_EQ(LeerAjustesServidor(ruta.c_str(), a, error), c.leido) << error;
        if (!c.leido)
            continue;
        EXPECT_EQ(a.m_Opciones.m_aBanderas[3], c.bandera);
        const uint32_t otro = c.bandera ? 0u : 1u;
        m_pTemporada.reset();
        o.SetOpcion(kOpcion, otro);
        m_Partida.m_Opciones = a.m_Opciones;
        m_pTemporada = std::make_unique<CTemporadaServidor>(m_Partida);
        EXPECT_EQ(o.GetOpcion(kOpcion), c.bandera);
        o.SetOpcion(kOpcion, otro);  // as a kept game's options
        m_pTemporada->Restaurar(m_pTemporada->Estado());
        EXPECT_EQ(o.GetOpcion(kOpcion), c.bandera);
        m_pTemporada.reset();
        EXPECT_EQ(o.GetOpcion(kOpcion), otro) << "not given back";
        m_pTemporada = std::make_unique<CTemporadaServidor>(m_Partida);
    }
    fs::remove(ruta);
}

// The server's notices of a line-up it mended in the club's office (the coaches' queue, 0): the
// one that names no man, or (`nombrados`) those that each name a starter who was out.
int AvisosAlineacion(const CEquipo& e, bool nombrados = false)
{
    const auto* o = dynamic_cast<const CHumanoEquipoClub*>(e.m_pOficina);
    if (!o)
        return -1;
    const uint32_t tipo =
        nombrados ? CTemporadaServidor::kAvisoTitularFuera : CTemporadaServidor::kAvisoAlineacionAutomatica;
    int n = 0;
    for (const CNXAviso& a : o->m_Colas[0])
        n += a.m_nTipo == tipo;
    return n;
}

// The sample templates (the game folder's notice table) for the tests that read a notice's text.
class AvisoAlineacionServidor : public AlineacionServidor {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(AlineacionServidor::SetUp());
        CrearPlantillasMuestra(*CContextoJuego::m_pPlantillasAvisos);
    }
    void TearDown() override
    {
        CContextoJuego::m_pPlantillasAvisos->Vaciar();
        AlineacionServidor::TearDown();
    }
    // The table of the notice templates without the server's type, as a game folder made before it.
    static void QuitarTipo(uint32_t tipo)
    {
        CPlantillasAvisos& t = *CContextoJuego::m_pPlantillasAvisos;
        for (int i = 0; i < t.GetNum(); ++i)
            if (t[i].m_nTipo == tipo) {
                t[i].Liberar();
                t.RemoveAt(i);
                return;
            }
    }
    // The office as the server sends it and a client takes it: written to bytes, read back into
    // the same club after its queues were emptied.
    void OficinaAlCliente()
    {
        CFlujoMemoria f;
        EscribirOficinaOnline(*m_pHumano, f, true);
        const std::vector<uint8_t> bytes = f.Bytes();
        dynamic_cast<CHumanoEquipoClub*>(m_pHumano->m_pOficina)->m_Colas.VaciarColasAvisos();
        CNXReadBinaryFile l;
        ASSERT_TRUE(l.OpenMemory(bytes.data(), static_cast<int32_t>(bytes.size())));
        LeerOficinaOnline(*m_pHumano, l);
        EXPECT_EQ(l.GetPosition(), static_cast<int32_t>(bytes.size()));
    }
    void Lesionar(int hueco, CJugador** baja = nullptr)
    {
        CJugador* j = Titular(*m_pHumano, hueco);
        ASSERT_NE(j, nullptr);
        j->m_Lesion.m_nSemanas = j->m_Lesion.m_nTotal = 4;
        ASSERT_TRUE(CTemporadaServidor::AlineacionRechazada(*m_pHumano));
        if (baja)
            *baja = j;
    }
    // The notices of a type in the coaches' queue, the men they name.
    std::vector<uint32_t> Nombrados() const
    {
        std::vector<uint32_t> ids;
        for (const CNXAviso& a : dynamic_cast<const CHumanoEquipoClub*>(m_pHumano->m_pOficina)->m_Colas[0])
            if (a.m_nTipo == CTemporadaServidor::kAvisoTitularFuera)
                ids.push_back(a.m_nJugador);
        return ids;
    }
};

// The mended line-up of a club whose owner is away leaves in its office a notice for each starter
// who could not play, naming him, listed by the notice screens, which the office's online form
// carries to her client; a valid one leaves none. (Her line-up was valid when she answered: the man
// was taken ill by the match's preparation, so a notice that named nobody left her guessing why.)
// Her game writes it in its own language: the man, the day (the first of a month as the language
// writes it), the month and the year of the match; a mended line-up with no starter out (too many
// foreigners) gets the notice that names nobody.
TEST_F(AvisoAlineacionServidor, LaAlineacionQueJuegaElServidorSeAvisaConSuFechaEnElIdiomaDelCliente)
{
    *CContextoJuego::m_pFechaActual = CNXDate(1, 9, 2001);
    ASSERT_EQ(AvisosAlineacion(*m_pHumano) + AvisosAlineacion(*m_pHumano, true), 0);
    PrepararPartidoEquipo(m_pHumano);
    // An illness the preparation draws may mend even a valid eleven: then the notice is due.
    const size_t antes = Nombrados().size();
    EXPECT_EQ(antes > 0, LineasEnLog("NO VALIDA") > 0) << "a valid line-up";
    m_pHumano->AlineacionAutomatica();
    CJugador* baja7 = nullptr;
    CJugador* baja9 = nullptr;
    ASSERT_NO_FATAL_FAILURE(Lesionar(7, &baja7));
    ASSERT_NO_FATAL_FAILURE(Lesionar(9, &baja9));

    PrepararPartidoEquipo(m_pHumano);

    std::vector<uint32_t> nombrados = Nombrados();
    ASSERT_GE(nombrados.size(), antes + 2);
    nombrados.erase(nombrados.begin(), nombrados.begin() + static_cast<std::ptrdiff_t>(antes));
    EXPECT_NE(std::find(nombrados.begin(), nombrados.end(), baja7->m_nId), nombrados.end());
    EXPECT_NE(std::find(nombrados.begin(), nombrados.end(), baja9->m_nId), nombrados.end());
    EXPECT_EQ(AvisosAlineacion(*m_pHumano), 0) << "a notice that names nobody beside the named ones";
    auto* oficina = dynamic_cast<CHumanoEquipoClub*>(m_pHumano->m_pOficina);
    CListaRefAvisos listados;
    oficina->m_Colas[0].Filtrar(kCategoriaListadaMinima, kCategoriaListadaMaxima, listados);
    bool listado = false;
    for (const CRefAviso& r : listados)
        listado |= r.m_pAviso->m_nTipo == CTemporadaServidor::kAvisoTitularFuera;
    EXPECT_TRUE(listado) << "the notice screens do not list it";
    ASSERT_NO_FATAL_FAILURE(OficinaAlCliente());
    ASSERT_EQ(Nombrados().size(), antes + nombrados.size()) << "the client's copy of the office lost them";
    int i = -1;
    for (int k = 0; k < oficina->m_Colas[0].GetNum(); ++k)
        if (oficina->m_Colas[0][k].m_nTipo == CTemporadaServidor::kAvisoTitularFuera &&
            oficina->m_Colas[0][k].m_nJugador == baja7->m_nId)
            i = k;
    ASSERT_GE(i, 0);
    const CNXAviso servido = oficina->m_Colas[0][i];
    const std::string nombre = baja7->GetNombre();
    const CNXAviso sinNombre = CTemporadaServidor::AvisoAlineacionAutomatica(CNXDate(1, 9, 2001));
    const CNXAviso abril = CTemporadaServidor::AvisoAlineacionAutomatica(CNXDate(14, 4, 2002));

    const struct {
        int32_t idioma;
        const CNXAviso* aviso;
        std::string texto;
    } kCasos[] = {
        {textos::kIdiomaEspanol, &servido,
         nombre + ", de tu once, no podía jugar el partido del 1 de septiembre de 2001: el servidor jugó con su "
                  "alineación automática."},
        {textos::kIdiomaIngles, &servido,
         nombre + ", in your eleven, could not play in the match on 1 September 2001: the server fielded its "
                  "automatic line-up."},
        {textos::kIdiomaAleman, &servido,
         nombre + " aus Ihrer Aufstellung konnte im Spiel am 1. September 2001 nicht spielen: Der Server hat "
                  "seine automatische Aufstellung aufgeboten."},
        {textos::kIdiomaEspanol, &sinNombre,
         "Tu alineación para el partido del 1 de septiembre de 2001 no era válida: el servidor jugó con su "
         "alineación automática."},
        {textos::kIdiomaIngles, &sinNombre,
         "Your line-up for the match on 1 September 2001 was not valid: the server fielded its automatic line-up."},
        {textos::kIdiomaFrances, &sinNombre,
         "Votre composition pour le match du 1er septembre 2001 n'était pas valable : le serveur a aligné sa "
         "composition automatique."},
        {textos::kIdiomaAleman, &abril,
         "Ihre Aufstellung für das Spiel am 14. April 2002 war nicht gültig: Der Server hat seine automatische "
         "Aufstellung aufgeboten."},
        {textos::kIdiomaCatalan, &abril,
         "La teva alineació per al partit del dia 14 d'abril de 2002 no era vàlida: el servidor ha jugat amb la "
         "seva alineació automàtica."},
        {textos::kIdiomaItaliano, &abril,
         "La tua formazione per la partita del giorno 14 aprile 2002 non era valida: il server ha schierato la sua "
         "formazione automatica."},
    };
    CIdiomaRestaurado idioma(true);
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.idioma);
        EXPECT_EQ(TextoAvisoMuestra(c.idioma, *c.aviso), c.texto);
    }
}

// A server or a client whose game folder has no template of the type yet: the server mends the
// line-up all the same and files nothing, and a client of that kind reads an office that holds one,
// which its notice screens leave out.
TEST_F(AvisoAlineacionServidor, UnJuegoSinElTipoJuegaIgualYNoListaElAviso)
{
    QuitarTipo(CTemporadaServidor::kAvisoAlineacionAutomatica);
    QuitarTipo(CTemporadaServidor::kAvisoTitularFuera);
    ASSERT_NO_FATAL_FAILURE(Lesionar(7));
    PrepararPartidoEquipo(m_pHumano);
    EXPECT_FALSE(CTemporadaServidor::AlineacionRechazada(*m_pHumano));
    EXPECT_EQ(AvisosAlineacion(*m_pHumano) + AvisosAlineacion(*m_pHumano, true), 0);

    auto* oficina = dynamic_cast<CHumanoEquipoClub*>(m_pHumano->m_pOficina);
    const int listados = oficina->m_Colas[0].Contar(kCategoriaListadaMinima, kCategoriaListadaMaxima);
    oficina->m_Colas[0].Anadir(CTemporadaServidor::AvisoAlineacionAutomatica(CNXDate(3, 2, 2001)));
    ASSERT_EQ(AvisosAlineacion(*m_pHumano), 1);
    ASSERT_NO_FATAL_FAILURE(OficinaAlCliente());
    EXPECT_EQ(AvisosAlineacion(*m_pHumano), 1);
    EXPECT_EQ(oficina->m_Colas[0].Contar(kCategoriaListadaMinima, kCategoriaListadaMaxima), listados);
}

}  // namespace
