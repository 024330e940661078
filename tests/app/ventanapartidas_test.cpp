// The save and load windows: the slots' rows from the files' headers, a refused file saying why
// and changing nothing, writing over a slot only after a yes, the chosen slot handed on; a game
// whose body fails after its checks torn down with a message.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app_entorno.h"

#include <chrono>
#include "app_mundo.h"

#include "app/flujos.h"
#include "app/ventanamensaje.h"
#include "app/ventanapartidas.h"
#include "club/partidaguardada.h"
#include "competitions/competicion.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "core/listamanagers.h"
#include "core/opciones.h"
#include "core/opcionespartido.h"
#include "core/puntodia.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "texts/tx_klbgfx_dialog.h"
#include "texts/tx_partidas.h"
#include "comun/textos_pintados.h"
#include "comun/pintado_comprobado.h"
#include "platform/lienzo/gfx/superficie.h"
#include "comun/idioma_restaurado.h"
#include "comun/escritura_fallida.h"
#include "texts/tx_gfxklbmainwnd.h"

namespace {

// The options' bytes at the body's start, before the whole-game body's version word.
constexpr size_t kOpcionesCuerpoPrueba = COpciones::kNumGlobales + COpciones::kMaxManagers * COpciones::kNumPorManager +
                                         4 + 4 + 1 + CAjustesPaises::kNumBytes;

// A slot file as the game writes it, its body only long enough for the header's checks: the
// options' bytes, the body version and a few bytes that read as no game.
struct SPartidaPrueba {
    std::string manager = "ANA";
    std::string club = "ROJOS";
    uint16_t temporada = 2001;
    uint8_t dia = 12, mes = 3;
    uint16_t ano = 2002;
    uint32_t versionCuerpo = 79;
    uint32_t baseDatos = 0;

    std::vector<uint8_t> Bytes() const
    {
        std::vector<uint8_t> cuerpo(kOpcionesCuerpoPrueba, 0);
        Poner(cuerpo, versionCuerpo);
        cuerpo.insert(cuerpo.end(), 16, 0xEE);
        std::vector<uint8_t> b = {'K', 'L', 'B', 'P', 'A', 'R', 'T', 0x1A};
        Poner(b, kVersionFicheroPartida);
        Poner(b, static_cast<uint32_t>(cuerpo.size()));
        Poner(b, uint32_t{0});  // the CRC, made below over the rest of the file
        Poner(b, baseDatos);
        Texto(b, manager, kTamNombreManagerPartida);
        Texto(b, club, kTamNombreClubPartida);
        Poner(b, temporada);
        b.push_back(dia);
        b.push_back(mes);
        Poner(b, ano);
        b.insert(b.end(), cuerpo.begin(), cuerpo.end());
        const uint32_t crc = CrcPartidaGuardada(b.data(), b.size(), kVersionFicheroPartida);
        std::memcpy(b.data() + 14, &crc, sizeof crc);
        return b;
    }
    template <class T>
    static void Poner(std::vector<uint8_t>& b, T v)
    {
        for (size_t i = 0; i < sizeof v; ++i)
            b.push_back(static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i)));
    }
    static void Texto(std::vector<uint8_t>& b, const std::string& s, int tam)
    {
        std::vector<uint8_t> campo(static_cast<size_t>(tam), 0);
        std::copy_n(s.begin(), std::min(s.size(), campo.size() - 1), campo.begin());
        b.insert(b.end(), campo.begin(), campo.end());
    }
};

std::string Plano(std::string s)
{
    std::replace(s.begin(), s.end(), '\n', ' ');
    return s;
}

class VentanaPartidas : public PruebaApp {
protected:
    void SetUp() override
    {
        PruebaApp::SetUp();
        Ventana();
        std::filesystem::create_directories(Real("save"));
        PedirGrabacion(-1);
        OlvidarPuntoDia();
    }
    void TearDown() override
    {
        m_pVentanaPartidas.reset();
        PedirGrabacion(-1);
        OlvidarPuntoDia();
        CContextoJuego::m_bSinMensajes = 0;
        PruebaApp::TearDown();
    }
    void Escribir(int ranura, const std::vector<uint8_t>& bytes)
    {
        char nombre[32];
        std::snprintf(nombre, sizeof nombre, "save/partida%02d.sav", ranura);
        std::ofstream f(Real(nombre), std::ios::binary);
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    SPartidaPrueba Buena() const
    {
        SPartidaPrueba p;
        p.baseDatos = ChecksumBaseDatos();
        return p;
    }
    // A new game of the small world at its first match date, the first club of the first
    // competition handed to a manager ANA: that club.
    CEquipo* ClubDeAnaAlEmpezar()
    {
        CopiarMundoPequeno(m_sCarpeta);
        CGFXKlbMainWnd& ventana = Ventana();
        ventana.Arrancar();
        ventana.PrepararJuego();
        ventana.NuevaPartida();
        *CContextoJuego::m_pFechaActual = CListaCompeticiones::PrimeraFechaJuego();
        CListaCompeticiones& competiciones = *CContextoJuego::m_pListaCompeticiones;
        EXPECT_GT(competiciones.GetNum(), 0);
        if (competiciones.GetNum() == 0)
            return nullptr;
        const uint16_t id = competiciones.Buscar(0)->GetEquipo(0);
        CEquipo* club = CContextoJuego::m_pListaEquipos->GetEquipo(id);
        if (!club)
            return nullptr;
        CManager* manager = CContextoJuego::m_pListaManagers->Add();
        manager->m_nEquipo = id;
        std::snprintf(manager->m_szNombre, sizeof manager->m_szNombre, "ANA");
        club->AsignarManager(0);
        return club;
    }
    // Slots 1 good, 3 no saved game, 4 another database, 5 a flipped byte, 6 a body version
    // below 79; 0, 2, 7 and 8 empty.
    void EscribirRanuras()
    {
        Escribir(1, Buena().Bytes());
        Escribir(3, {'n', 'o', ' ', 'e', 's'});
        SPartidaPrueba otra = Buena();
        otra.baseDatos ^= 1;
        otra.manager = "OTRA";
        Escribir(4, otra.Bytes());
        std::vector<uint8_t> volteado = Buena().Bytes();
        volteado.back() ^= 0x10;
        Escribir(5, volteado);
        SPartidaPrueba vieja = Buena();
        vieja.versionCuerpo = 78;
        Escribir(6, vieja.Bytes());
    }
    KLBWinPartidas& Abrir(bool grabar)
    {
        m_pVentanaPartidas = std::make_unique<KLBWinPartidas>(grabar);
        EXPECT_NE(m_pVentanaPartidas->Init(&Ventana(), nullptr, 0), 0);
        return *m_pVentanaPartidas;
    }
    // Answers the next message window with `respuesta` and keeps its text; `mientras` runs while
    // the message is up, before the answer.
    void Responder(uint32_t respuesta, std::string* texto = nullptr, std::function<void()> mientras = {})
    {
        CGFXGuion g;
        g.Accion([respuesta, texto, mientras] {
            auto* m = dynamic_cast<CVentanaMensaje*>(CRORIridow::modalWindow);
            ASSERT_NE(m, nullptr);
            if (texto)
                *texto = Plano(m->Texto().GetText());
            if (mientras)
                mientras();
            for (int i = 0; i < m->GetNumBotones(); ++i)
                if (m->GetBoton(i)->GetId() == respuesta)
                    GFXPostClick(m->GetBoton(i));
        });
        g.Encolar();
    }

    std::unique_ptr<KLBWinPartidas> m_pVentanaPartidas;
};

TEST_F(VentanaPartidas, LasFilasMuestranLaCabeceraDeCadaRanura)
{
    EscribirRanuras();
    const struct {
        int ranura;
        EResultadoPartida estado;
        const char* manager;
        const char* temporada;
        const char* fecha;
    } kCasos[] = {
        {0, kPartidaNoExiste, "(vacía)", "", ""},
        {1, kPartidaBien, "ANA", "2001/02", "12/3/2002"},
        {2, kPartidaNoExiste, "(vacía)", "", ""},
        {3, kPartidaNoEsPartida, "?", "", ""},
        {4, kPartidaBaseDatos, "OTRA", "2001/02", "12/3/2002"},
        {5, kPartidaDanada, "ANA", "2001/02", "12/3/2002"},
        {6, kPartidaVersion, "ANA", "2001/02", "12/3/2002"},
    };
    for (bool grabar : {false, true}) {
        KLBWinPartidas& v = Abrir(grabar);
        for (const auto& c : kCasos) {
            SCOPED_TRACE(c.ranura + (grabar ? 100 : 0));
            EXPECT_EQ(v.Ranura(c.ranura).m_eEstado, c.estado);
            EXPECT_EQ(v.Fila(c.ranura).Texto(1), c.manager);
            EXPECT_EQ(v.Fila(c.ranura).Texto(3), c.temporada);
            EXPECT_EQ(v.Fila(c.ranura).Texto(4), c.fecha);
            // Saving: every user slot, never the automatic one; loading: any slot with a file.
            const bool activa = grabar ? c.ranura != 0 : c.estado != kPartidaNoExiste;
            EXPECT_EQ(v.Fila(c.ranura).IsEnabled(), activa);
        }
        EXPECT_EQ(v.Fila(1).Texto(2), "ROJOS");
        EXPECT_EQ(v.Fila(0).Texto(0), "AUTO");
        EXPECT_EQ(v.Fila(8).Texto(0), "8");
    }
    // The date in the language's short form, as the other screens write it ("12/03/2002" in German too).
    CIdiomaRestaurado idioma(true);
    textos::principal::AplicarIdiomaJuego(textos::kIdiomaAleman);
    EXPECT_EQ(Abrir(false).Fila(1).Texto(4), "12.3.2002");
}

// A header whose season or date no game holds (a CRC made for it, or a damaged file that shows its
// header) says so in that column, in the row's language and whole inside it, instead of the numbers
// it holds; the rest of the row as the header says. A file that loads still loads.
TEST_F(VentanaPartidas, UnaFechaDanadaSeDiceDanadaEnSuFila)
{
    const struct {
        int ranura;
        uint16_t temporada;
        uint8_t dia, mes;
        uint16_t ano;
        bool temporadaBien, fechaBien;
    } kCasos[] = {
        {1, 2001, 12, 3, 2002, true, true},
        {2, 2001, 200, 77, 2002, true, false},
        {3, 2001, 30, 2, 2002, true, false},
        {4, 2001, 12, 3, 0, true, false},
        {5, 2001, 12, 3, 2258, false, false},  // a flipped bit in the year: the two disagree
        {6, 1999, 12, 3, 2002, false, true},
        {7, 2001, 12, 3, 2001, true, true},    // the season's first year
    };
    for (const auto& c : kCasos) {
        SPartidaPrueba p = Buena();
        p.temporada = c.temporada;
        p.dia = c.dia;
        p.mes = c.mes;
        p.ano = c.ano;
        Escribir(c.ranura, p.Bytes());
    }
    // A damaged file whose date went bad with it.
    SPartidaPrueba danada = Buena();
    danada.mes = 0;
    std::vector<uint8_t> volteado = danada.Bytes();
    volteado.back() ^= 0x10;
    Escribir(8, volteado);
    CIdiomaRestaurado idioma(true);
    for (int32_t lengua : {textos::kIdiomaEspanol, textos::kIdiomaIngles, textos::kIdiomaItaliano,
                           textos::kIdiomaFrances, textos::kIdiomaCatalan, textos::kIdiomaAleman}) {
        textos::principal::AplicarIdiomaJuego(lengua);
        SCOPED_TRACE(testing::Message() << "language " << lengua);
        const std::string marca = tx_partidas::TX_CAMPODANADO;
        ASSERT_FALSE(marca.empty());
        KLBWinPartidas& v = Abrir(false);
        char fecha[32];
        for (const auto& c : kCasos) {
            SCOPED_TRACE(c.ranura);
            EXPECT_EQ(v.Ranura(c.ranura).m_eEstado, kPartidaBien);
            EXPECT_TRUE(v.Fila(c.ranura).IsEnabled());
            EXPECT_EQ(v.Fila(c.ranura).Texto(1), "ANA");
            EXPECT_EQ(v.Fila(c.ranura).Texto(2), "ROJOS");
            char temporada[16];
            std::snprintf(temporada, sizeof temporada, "%u/%02u", c.temporada, (c.temporada + 1) % 100);
            EXPECT_EQ(v.Fila(c.ranura).Texto(3), c.temporadaBien ? std::string(temporada) : marca);
            EXPECT_EQ(v.Fila(c.ranura).Texto(4),
                      c.fechaBien ? std::string(v.Ranura(c.ranura).m_Cabecera.m_Fecha.FormatearCorto(fecha, sizeof fecha))
                                  : marca);
            CGFXSurface lienzo;
            ASSERT_TRUE(lienzo.Create(v.Fila(c.ranura).Width(), v.Fila(c.ranura).Height(), 32));
            int marcas = 0;
            for (const GFXTextoDibujado& t : PintarComprobandoTextos(v.Fila(c.ranura), lienzo))
                marcas += t.texto == marca;
            EXPECT_EQ(marcas, !c.temporadaBien + !c.fechaBien);
        }
        EXPECT_EQ(v.Ranura(8).m_eEstado, kPartidaDanada);
        EXPECT_EQ(v.Fila(8).Texto(4), marca);
    }
}

// CONTINUE's slot: the one written last among those whose header reads well; refused files (another
// database, a flipped byte, an old version) are passed over however new; none at all gives -1.
TEST_F(VentanaPartidas, LaRanuraMasRecienteEsLaUltimaBuenaEscrita)
{
    EXPECT_EQ(RanuraPartidaMasReciente(), -1);
    EscribirRanuras();
    EXPECT_EQ(RanuraPartidaMasReciente(), 1);
    Escribir(7, Buena().Bytes());
    namespace fs = std::filesystem;
    const auto ahora = fs::file_time_type::clock::now();
    fs::last_write_time(Real("save/partida07.sav"), ahora - std::chrono::hours(2));
    fs::last_write_time(Real("save/partida01.sav"), ahora - std::chrono::hours(1));
    for (int r : {4, 5, 6})
        fs::last_write_time(Real("save/partida0" + std::to_string(r) + ".sav"), ahora);
    EXPECT_EQ(RanuraPartidaMasReciente(), 1);
    fs::last_write_time(Real("save/partida07.sav"), ahora + std::chrono::minutes(1));
    EXPECT_EQ(RanuraPartidaMasReciente(), 7);
}

// Loading: a refused file says why and the window stays, with nothing chosen; the good one ends
// the window with 915 and its slot.
TEST_F(VentanaPartidas, CargarDiceLoRechazadoYEntregaLaRanuraBuena)
{
    EscribirRanuras();
    KLBWinPartidas& v = Abrir(false);
    for (int ranura : {3, 4, 5, 6}) {
        SCOPED_TRACE(ranura);
        const std::vector<uint8_t> antes = [&] {
            char n[32];
            std::snprintf(n, sizeof n, "save/partida%02d.sav", ranura);
            const std::string s = Contenido(n);
            return std::vector<uint8_t>(s.begin(), s.end());
        }();
        std::string texto;
        Responder(GFX_MB_ACEPTAR, &texto);
        v.Elegir(ranura);
        EXPECT_EQ(texto, Plano(TextoResultadoPartida(v.Ranura(ranura).m_eEstado, ranura)));
        char fichero[32];
        std::snprintf(fichero, sizeof fichero, "save/partida%02d.sav", ranura);
        EXPECT_NE(texto.find(fichero), std::string::npos) << "the file is named: " << texto;
        EXPECT_EQ(v.GetData(), 0u) << "nothing chosen";
        char n[32];
        std::snprintf(n, sizeof n, "save/partida%02d.sav", ranura);
        const std::string despues = Contenido(n);
        EXPECT_TRUE(std::vector<uint8_t>(despues.begin(), despues.end()) == antes) << "the file is untouched";
    }
    // The texts differ by what is wrong.
    EXPECT_NE(TextoResultadoPartida(kPartidaBaseDatos, 4), TextoResultadoPartida(kPartidaDanada, 4));
    EXPECT_NE(TextoResultadoPartida(kPartidaVersion, 4), TextoResultadoPartida(kPartidaNoEsPartida, 4));
    // The weekly save's slot is named as its row names it, AUTO, not as a slot 0 the list does not
    // show; the others by their numbers.
    for (const EResultadoPartida r : {kPartidaDanada, kPartidaNoEscrita, kPartidaVersion, kPartidaIlegible}) {
        SCOPED_TRACE(r);
        const std::string automatica = TextoResultadoPartida(r, 0);
        EXPECT_NE(automatica.find(std::string(" ") + tx_partidas::TX_RANURAAUTOMATICA + " "), std::string::npos)
            << automatica;
        EXPECT_EQ(automatica.find(" 0 "), std::string::npos) << automatica;
        EXPECT_NE(TextoResultadoPartida(r, 4).find(" 4 "), std::string::npos);
    }

    CGFXGuion g;
    g.Accion([&v] { v.Elegir(1); });
    EXPECT_EQ(g.EjecutarModal(v), kResultadoContinuar);
    EXPECT_EQ(v.GetData(), 1u);
}

// A game saved on this database whose archive has since been cut short or removed sums as another
// database: the message names the archive at fault and the saved file, not another database.
TEST_F(VentanaPartidas, CargarConUnArchivoDeLaBaseDatosDanadoLoNombra)
{
    CopiarMundoPequeno(m_sCarpeta);
    const std::vector<uint8_t> guardada = Buena().Bytes();
    Escribir(2, guardada);
    const std::string archivo = Real("dbdat/eq00022.fdi");
    const auto largo = std::filesystem::file_size(archivo);
    const std::string entero = Contenido("dbdat/eq00022.fdi");
    const struct {
        const char* caso;
        std::function<void()> dano;
        const char* dice;
    } kCasos[] = {
        {"cut short", [&] { std::filesystem::resize_file(archivo, largo / 2); }, tx_partidas::TX_PARTIDABASEDATOSDANADA},
        {"missing", [&] { std::filesystem::remove(archivo); }, tx_partidas::TX_PARTIDABASEDATOSFALTA},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.caso);
        {
            std::ofstream f(archivo, std::ios::binary | std::ios::trunc);
            f.write(entero.data(), static_cast<std::streamsize>(entero.size()));
        }
        c.dano();
        KLBWinPartidas& v = Abrir(false);
        ASSERT_EQ(v.Ranura(2).m_eEstado, kPartidaBaseDatos);
        std::string texto;
        Responder(GFX_MB_ACEPTAR, &texto);
        v.Elegir(2);
        EXPECT_NE(texto.find("dbdat/eq00022.fdi"), std::string::npos) << texto;
        EXPECT_NE(texto.find("save/partida02.sav"), std::string::npos) << texto;
        char otra[512];
        std::snprintf(otra, sizeof otra, tx_partidas::TX_PARTIDABASEDATOS, "2", "save/partida02.sav");
        EXPECT_NE(texto, Plano(otra)) << "not said to be another database";
        char dicho[768];
        std::snprintf(dicho, sizeof dicho, c.dice, "2", "save/partida02.sav", "dbdat/eq00022.fdi");
        EXPECT_EQ(texto, Plano(dicho));
        EXPECT_EQ(v.GetData(), 0u) << "nothing chosen";
        const std::string despues = Contenido("save/partida02.sav");
        EXPECT_TRUE(std::vector<uint8_t>(despues.begin(), despues.end()) == guardada) << "the save is untouched";
    }
    // The archive whole again: the same file loads (the sum is this database's).
    {
        std::ofstream f(archivo, std::ios::binary | std::ios::trunc);
        f.write(entero.data(), static_cast<std::streamsize>(entero.size()));
    }
    KLBWinPartidas& v = Abrir(false);
    EXPECT_EQ(v.Ranura(2).m_eEstado, kPartidaBien);
}

// Saving at a hub whose point of the day cannot be named (the save waits for the day's end): an
// empty slot is asked for at once; a used one only after a yes; the window then goes back to the
// hub. Nothing is written by the window itself.
TEST_F(VentanaPartidas, GrabarEncimaSoloTrasUnSi)
{
    EscribirRanuras();
    AbrirHub(1, EPuntoDia::kPrevia, 0);  // outside any competition's play pass
    ASSERT_FALSE(GrabacionInmediata());
    KLBWinPartidas& v = Abrir(true);
    const std::string antes = Contenido("save/partida01.sav");

    Responder(GFX_MB_NO);
    v.Elegir(1);
    EXPECT_EQ(GrabacionPendiente(), -1) << "a no keeps the slot as it was";
    v.Elegir(0);
    EXPECT_EQ(GrabacionPendiente(), -1) << "the automatic slot is not the user's";

    std::string pregunta, aviso;
    CGFXGuion g;
    g.Accion([&] {
        Responder(GFX_MB_ACEPTAR, &aviso);
        Responder(GFX_MB_SI, &pregunta);
        v.Elegir(1);
    });
    EXPECT_EQ(g.EjecutarModal(v), kResultadoAtras);
    EXPECT_EQ(GrabacionPendiente(), 1);
    EXPECT_NE(pregunta.find("ANA"), std::string::npos) << pregunta;
    EXPECT_NE(aviso.find('1'), std::string::npos) << aviso;
    EXPECT_EQ(Contenido("save/partida01.sav"), antes) << "the save waits for the day's end";

    PedirGrabacion(-1);
    KLBWinPartidas& w = Abrir(true);
    CGFXGuion h;
    h.Accion([&] {
        Responder(GFX_MB_ACEPTAR);
        w.Elegir(7);
    });
    EXPECT_EQ(h.EjecutarModal(w), kResultadoAtras);
    EXPECT_EQ(GrabacionPendiente(), 7) << "an empty slot asks nothing";
    EXPECT_FALSE(std::filesystem::exists(Real("save/partida07.sav")));
}

// The question before saving over a game names its manager after the language's "de" as his name
// asks: French and Catalan read "de ANA".
TEST_F(VentanaPartidas, LaPreguntaDeGrabarEncimaUneElDeAlNombre)
{
    EscribirRanuras();
    AbrirHub(1, EPuntoDia::kPrevia, 0);
    CIdiomaRestaurado idioma(true);
    const struct {
        int32_t idioma;
        const char* texto;
    } casos[] = {{textos::kIdiomaFrances, "la partie d'ANA ("},
                 {textos::kIdiomaCatalan, "la partida d'ANA ("},
                 {textos::kIdiomaItaliano, "la partita di ANA ("},
                 {textos::kIdiomaEspanol, "la partida de ANA ("}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.idioma);
        textos::principal::AplicarIdiomaJuego(c.idioma);
        textos::principal::g_nIdioma = c.idioma;
        KLBWinPartidas& v = Abrir(true);
        std::string pregunta;
        Responder(GFX_MB_NO, &pregunta);
        v.Elegir(1);
        EXPECT_NE(pregunta.find(c.texto), std::string::npos) << pregunta;
        EXPECT_EQ(GrabacionPendiente(), -1);
    }
}

// A slot's name taken by something that does not read (here a folder; a file the user may not read
// goes the same way) is no empty slot: its row shows it refused, loading names the file, and saving
// over it asks first, saying what is wrong; a no leaves it as it was.
TEST_F(VentanaPartidas, UnaRanuraQueNoSeLeeNoEstaVacia)
{
    EscribirRanuras();
    std::filesystem::create_directory(Real("save/partida02.sav"));
    std::ofstream(Real("save/partida02.sav/dentro"), std::ios::binary) << "x";
    CCabeceraPartida c;
    EXPECT_EQ(LeerCabeceraRanura(2, c), kPartidaIlegible);
    EXPECT_EQ(LeerCabeceraRanura(7, c), kPartidaNoExiste) << "a slot with nothing is empty";
    const std::string texto = TextoResultadoPartida(kPartidaIlegible, 2);
    EXPECT_NE(texto.find("save/partida02.sav"), std::string::npos) << texto;
    EXPECT_NE(texto.find('2'), std::string::npos) << texto;
    for (bool grabar : {false, true}) {
        SCOPED_TRACE(grabar ? "save" : "load");
        KLBWinPartidas& v = Abrir(grabar);
        EXPECT_EQ(v.Ranura(2).m_eEstado, kPartidaIlegible);
        EXPECT_EQ(v.Fila(2).Texto(1), "?");
        EXPECT_TRUE(v.Fila(2).IsEnabled());
        std::string dicho;
        Responder(grabar ? GFX_MB_NO : GFX_MB_ACEPTAR, &dicho);
        v.Elegir(2);
        EXPECT_NE(dicho.find(Plano(texto)), std::string::npos) << dicho;
        if (grabar)
            EXPECT_NE(dicho.find(Plano(tx_partidas::TX_GRABARENCIMA)), std::string::npos) << dicho;
        EXPECT_EQ(GrabacionPendiente(), -1) << "nothing asked to be written";
        EXPECT_EQ(v.GetData(), 0u) << "nothing chosen";
        EXPECT_EQ(Contenido("save/partida02.sav/dentro"), "x");
    }
    // A file that is no saved game asks the same way, instead of naming an empty manager.
    KLBWinPartidas& v = Abrir(true);
    std::string pregunta;
    Responder(GFX_MB_NO, &pregunta);
    v.Elegir(3);
    EXPECT_NE(pregunta.find(Plano(TextoResultadoPartida(kPartidaNoEsPartida, 3))), std::string::npos) << pregunta;
    EXPECT_EQ(GrabacionPendiente(), -1);
    EXPECT_EQ(Contenido("save/partida03.sav"), "no es");
}

// A saved game cut short inside its header (inside its magic, after it, inside the names) and an
// emptied one are saved games gone bad, not some other file: each is said as
// damaged or incomplete by its file's name, its row shows no header, and a save over it asks first.
// A file of a few other bytes is still no saved game.
TEST_F(VentanaPartidas, UnaPartidaCortadaEnSuCabeceraSeDiceDanadaNoAjena)
{
    const std::vector<uint8_t> buena = Buena().Bytes();
    const struct {
        const char* que;
        std::vector<uint8_t> bytes;
        EResultadoPartida estado;
    } kCasos[] = {
        {"emptied", {}, kPartidaSinCabecera},
        {"cut inside its magic", {buena.begin(), buena.begin() + 5}, kPartidaSinCabecera},
        {"cut after its magic", {buena.begin(), buena.begin() + 8}, kPartidaSinCabecera},
        {"cut inside the names", {buena.begin(), buena.begin() + 50}, kPartidaSinCabecera},
        {"cut a byte before the header's end", {buena.begin(), buena.begin() + kTamCabeceraPartida - 1}, kPartidaSinCabecera},
        {"a few other bytes", {'K', 'L', 'X'}, kPartidaNoEsPartida},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.que);
        Escribir(2, c.bytes);
        CCabeceraPartida cabecera;
        EXPECT_EQ(LeerCabeceraRanura(2, cabecera), c.estado);
        const std::string texto = TextoResultadoPartida(c.estado, 2);
        EXPECT_NE(texto.find("save/partida02.sav"), std::string::npos) << texto;
        if (c.estado == kPartidaSinCabecera)
            EXPECT_EQ(texto, TextoResultadoPartida(kPartidaDanada, 2)) << "said as a damaged saved game";
        for (bool grabar : {false, true}) {
            SCOPED_TRACE(grabar ? "save" : "load");
            KLBWinPartidas& v = Abrir(grabar);
            EXPECT_EQ(v.Ranura(2).m_eEstado, c.estado);
            EXPECT_EQ(v.Fila(2).Texto(1), "?") << "no header to show";
            EXPECT_EQ(v.Fila(2).Texto(3), "");
            std::string dicho;
            Responder(grabar ? GFX_MB_NO : GFX_MB_ACEPTAR, &dicho);
            v.Elegir(2);
            EXPECT_NE(dicho.find(Plano(texto)), std::string::npos) << dicho;
            if (grabar)
                EXPECT_NE(dicho.find(Plano(tx_partidas::TX_GRABARENCIMA)), std::string::npos) << dicho;
            EXPECT_EQ(GrabacionPendiente(), -1) << "nothing asked to be written";
            EXPECT_EQ(v.GetData(), 0u) << "nothing chosen";
            const std::string queda = Contenido("save/partida02.sav");
            EXPECT_TRUE(std::vector<uint8_t>(queda.begin(), queda.end()) == c.bytes) << "the file is untouched";
        }
    }
}

// A save that cannot be written leaves the slot as it was, with no temporary file beside it, and
// its message names the slot's file and says why: the save folder may not be written to, or the
// disk is full. Once the folder takes it, the same save is written and its message says nothing
// more.
TEST_F(VentanaPartidas, UnaGrabacionQueNoSeEscribeDejaLaRanuraYDicePorQue)
{
    EscribirRanuras();
    const std::string antes = Contenido("save/partida01.sav");
    SPartidaPrueba nueva = Buena();
    nueva.manager = "NUEVA";
    const std::vector<uint8_t> bytes = nueva.Bytes();
    char carpeta[256];
    std::snprintf(carpeta, sizeof carpeta, tx_gfxklbmainwnd::TEXTO_NO_GRABADO_CARPETA, "save");
    char sinMotivo[512];
    std::snprintf(sinMotivo, sizeof sinMotivo, tx_partidas::TX_PARTIDANOGRABADA, "1", "save/partida01.sav", "");
    const auto kCasos = escritura_fallida::CarpetaCerradaYDiscoLleno(Real("save"), m_sCarpeta, bytes.size() / 2, carpeta,
                                                                     tx_gfxklbmainwnd::TEXTO_NO_GRABADO_LLENO);
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.caso);
        EResultadoPartida r = kPartidaBien;
        std::string texto;
        ASSERT_TRUE(c.Fallar([&] {
            r = EscribirRanura(1, bytes);
            texto = TextoResultadoPartida(r, 1);
        }));
        EXPECT_EQ(r, kPartidaNoEscrita);
        EXPECT_EQ(Contenido("save/partida01.sav"), antes) << "the slot keeps the game it held";
        for (const auto& e : std::filesystem::directory_iterator(Real("save")))
            EXPECT_EQ(e.path().filename().string().find(".~"), std::string::npos) << e.path();
        char conMotivo[768];
        std::snprintf(conMotivo, sizeof conMotivo, tx_partidas::TX_PARTIDANOGRABADA, "1", "save/partida01.sav",
                      (" " + c.motivo).c_str());
        EXPECT_EQ(texto, conMotivo);
    }
    // A folder in a slot's place stays, and is named as the reason.
    std::filesystem::create_directory(Real("save/partida02.sav"));
    EXPECT_EQ(EscribirRanura(2, bytes), kPartidaNoEscrita);
    EXPECT_TRUE(std::filesystem::is_directory(Real("save/partida02.sav")));
    const std::string enSuLugar = TextoResultadoPartida(kPartidaNoEscrita, 2);
    EXPECT_NE(enSuLugar.find(tx_gfxklbmainwnd::TEXTO_NO_GRABADO_ES_CARPETA), std::string::npos) << enSuLugar;
    ASSERT_EQ(EscribirRanura(1, bytes), kPartidaBien);
    EXPECT_EQ(Contenido("save/partida01.sav"), std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(TextoResultadoPartida(kPartidaNoEscrita, 1), sinMotivo) << "no reason left from the failed ones";
}

// Saving at a hub: where the hub's point of the day can be named the slot is written at once, the
// game as it stands with that point at its end (the hub's competition, match and club), and the
// window says it is saved; where it cannot (a competition whose day cannot be entered part-way) the
// game kept as the day began is written at once, the same bytes as a save between the two days;
// with neither, nothing is written and the save waits for the day's end, as the window says.
TEST_F(VentanaPartidas, GrabarEnElHubEscribeYaOEsperaAlFinDelDia)
{
    CEquipo* club = ClubDeAnaAlEmpezar();
    ASSERT_NE(club, nullptr);
    CGFXKlbMainWnd& ventana = Ventana();
    CListaCompeticiones& competiciones = *CContextoJuego::m_pListaCompeticiones;
    CCompeticion* liga = competiciones.Buscar(0);
    ASSERT_NE(liga, nullptr);
    const uint16_t id = static_cast<uint16_t>(club->m_nId);
    const uint16_t rival = liga->GetEquipo(1);
    EXPECT_TRUE(GrabacionInmediata()) << "between two days";
    struct SCaso {
        const char* nombre;
        bool reanudable;  // the competition's day can be entered at the match
        bool inicio;      // the game was kept as the day began
    };
    const SCaso casos[] = {{"a hub whose point is named", true, false},
                           {"a hub whose point cannot be named", false, false},
                           {"a hub whose point cannot be named, the day's start kept", false, true}};
    for (const SCaso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        std::filesystem::remove(Real("save/partida02.sav"));
        // Between the two days: the day's start, and the save that would be written then.
        std::vector<uint8_t> alEmpezar;
        if (caso.inicio) {
            ASSERT_TRUE(FijarInicioDia());
            ASSERT_TRUE(ComponerPartidaGuardada(alEmpezar));
        }
        // The marks of the play pass at the club's home match, then its hub.
        SMarcaDia& marca = MarcaDia();
        marca = SMarcaDia{};
        marca.m_bJugando = true;
        marca.m_bReanudable = caso.reanudable;
        marca.m_nPosicion = 0;
        marca.m_nIdCompeticion = liga->GetId();
        marca.m_bPrevia = true;
        marca.m_nLocal = id;
        marca.m_nVisitante = rival;
        AbrirHub(id, EPuntoDia::kPrevia, 0);
        EXPECT_EQ(GrabacionInmediata(), caso.reanudable);

        std::string aviso;
        KLBWinPartidas& v = Abrir(true);
        ASSERT_EQ(v.Fila(2).Texto(1), "(vacía)");
        // The slot's row as the list behind the message shows it.
        EResultadoPartida estadoDetras = kPartidaDanada;
        std::string managerDetras;
        CGFXGuion g;
        g.Accion([&] {
            Responder(GFX_MB_ACEPTAR, &aviso, [&] {
                estadoDetras = v.Ranura(2).m_eEstado;
                managerDetras = v.Fila(2).Texto(1);
            });
            v.Elegir(2);
        });
        EXPECT_EQ(g.EjecutarModal(v), kResultadoAtras);
        char esperado[256];
        const bool ya = caso.reanudable || caso.inicio;
        std::snprintf(esperado, sizeof esperado, ya ? tx_partidas::TX_PARTIDAGRABADA : tx_partidas::TX_GRABACIONPENDIENTE,
                      "2");
        EXPECT_EQ(aviso, Plano(esperado));
        // A game said to be saved is in the list behind the word; one left for the day's end is not yet.
        EXPECT_EQ(estadoDetras, ya ? kPartidaBien : kPartidaNoExiste);
        EXPECT_EQ(managerDetras, ya ? "ANA" : "(vacía)");
        if (caso.inicio) {
            EXPECT_EQ(GrabacionPendiente(), -1) << "nothing waits for the day's end";
            EXPECT_TRUE(Contenido("save/partida02.sav") == std::string(alEmpezar.begin(), alEmpezar.end()))
                << "the game as the day began";
        } else if (caso.reanudable) {
            EXPECT_EQ(GrabacionPendiente(), -1) << "nothing waits for the day's end";
            const std::string escrito = Contenido("save/partida02.sav");
            CCabeceraPartida c;
            ASSERT_EQ(LeerCabeceraRanura(2, c), kPartidaBien);
            ASSERT_GT(escrito.size(), static_cast<size_t>(kTamPuntoDiaPartida));
            // The point: the kind, the competition's position and id, home, away and the club.
            const char* punto = escrito.data() + escrito.size() - kTamPuntoDiaPartida;
            int32_t posicion = 0, competicion = 0;
            uint16_t local = 0, visitante = 0, equipo = 0;
            std::memcpy(&posicion, punto + 1, 4);
            std::memcpy(&competicion, punto + 5, 4);
            std::memcpy(&local, punto + 9, 2);
            std::memcpy(&visitante, punto + 11, 2);
            std::memcpy(&equipo, punto + 13, 2);
            EXPECT_EQ(punto[0], static_cast<char>(EPuntoDia::kPrevia));
            EXPECT_EQ(posicion, 0);
            EXPECT_EQ(competicion, liga->GetId());
            EXPECT_EQ(local, id);
            EXPECT_EQ(visitante, rival);
            EXPECT_EQ(equipo, id);
        } else {
            EXPECT_EQ(GrabacionPendiente(), 2);
            EXPECT_FALSE(std::filesystem::exists(Real("save/partida02.sav"))) << "nothing written during the day";
            std::vector<uint8_t> b;
            EXPECT_FALSE(ComponerPartidaGuardada(b)) << "no file of a hub that cannot be named";
        }
        CerrarHub();
        OlvidarPuntoDia();
        OlvidarInicioDia();
        PedirGrabacion(-1);
    }
    ventana.TerminarPartida();
    ventana.Finalizar();
}

// The saves due between two days (the weekly save on a Monday, a save asked for during the day
// before) hold the game as it stands between them, on a day of the club's match as on another.
TEST_F(VentanaPartidas, LasGrabacionesEntreDiasEscribenElJuegoEntreLosDias)
{
    CEquipo* club = ClubDeAnaAlEmpezar();
    ASSERT_NE(club, nullptr);
    CGFXKlbMainWnd& ventana = Ventana();
    CListaCompeticiones& competiciones = *CContextoJuego::m_pListaCompeticiones;
    const uint16_t id = static_cast<uint16_t>(club->m_nId);
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_GRABAR_SEMANAL, 1);
    CContextoJuego::m_bSinMensajes = 1;  // the word of a save written
    CNXDate& hoy = *CContextoJuego::m_pFechaActual;
    const auto leida = [&](int ranura) {
        char nombre[32];
        std::snprintf(nombre, sizeof nombre, "save/partida%02d.sav", ranura);
        const std::string escrito = Contenido(nombre);
        std::filesystem::remove(Real(nombre));
        return std::vector<uint8_t>(escrito.begin(), escrito.end());
    };
    const auto buscar = [&](bool lunes, bool partido) {
        for (int dias = 0; dias < 400; ++dias, hoy.SumarDias(1))
            if (hoy.EsLunes() == lunes && competiciones.HayPartidoEnFecha(hoy, id) == partido)
                return true;
        return false;
    };
    struct SCaso {
        const char* nombre;
        bool lunes, partido;  // the day about to begin
        int pedida;           // a save asked for during the day before, or -1
    };
    const SCaso casos[] = {
        {"a Monday without the club's match", true, false, -1},
        {"a Monday without the club's match, a save asked for", true, false, 3},
        {"the club's match day, a save asked for", false, true, 3},
    };
    for (const SCaso& caso : casos) {
        ASSERT_TRUE(buscar(caso.lunes, caso.partido)) << caso.nombre;
        std::vector<uint8_t> esperado;
        ASSERT_TRUE(ComponerPartidaGuardada(esperado));
        PedirGrabacion(caso.pedida);
        ventana.GrabarEntreDias();
        EXPECT_EQ(GrabacionPendiente(), -1) << caso.nombre;
        if (caso.lunes)
            EXPECT_TRUE(leida(0) == esperado) << caso.nombre << ": the weekly save";
        else
            EXPECT_FALSE(std::filesystem::exists(Real("save/partida00.sav"))) << caso.nombre;
        if (caso.pedida >= 0)
            EXPECT_TRUE(leida(caso.pedida) == esperado) << caso.nombre << ": the save asked for";
        hoy.SumarDias(1);
    }
    ventana.TerminarPartida();
    ventana.Finalizar();
}

// A file whose header and CRC hold but whose body does not read: the prepared game is torn down,
// a message says so and the file stays.
TEST_F(VentanaPartidas, UnCuerpoQueNoSeLeeVuelveAlMenuConUnMensaje)
{
    CopiarMundoPequeno(m_sCarpeta);
    CGFXKlbMainWnd& ventana = Ventana();
    ventana.Arrancar();
    Escribir(2, Buena().Bytes());
    CCabeceraPartida cabecera;
    ASSERT_EQ(LeerCabeceraRanura(2, cabecera), kPartidaBien);
    const std::string antes = Contenido("save/partida02.sav");
    std::string texto;
    Responder(GFX_MB_ACEPTAR, &texto);
    EXPECT_FALSE(ventana.JugarPartidaGuardada(2));
    char esperado[256];
    std::snprintf(esperado, sizeof esperado, tx_partidas::TX_PARTIDANOCARGADA, "2", "save/partida02.sav");
    EXPECT_EQ(texto, Plano(esperado));
    EXPECT_EQ(CContextoJuego::m_pListaEquipos->GetNum(), 0) << "nothing half-loaded stays";
    EXPECT_EQ(CContextoJuego::m_pListaCompeticiones->GetNum(), 0);
    EXPECT_EQ(CContextoJuego::m_pListaManagers->GetNum(), 0);
    EXPECT_EQ(Contenido("save/partida02.sav"), antes);
    ventana.Finalizar();
}

// The exit to the start menu by its button: the load window, opened from the start menu where no
// game runs, goes back at once with no question about leaving a game; the save window, inside a
// game, asks, and a "no" keeps it open.
TEST_F(VentanaPartidas, LaSalidaDeCargarNoPreguntaPorUnaPartida)
{
    EscribirRanuras();
    KLBWinPartidas& cargar = Abrir(false);
    ASSERT_NE(cargar.ControlById(kFlujoMenuInicio), nullptr) << "the load window has its exit";
    // No answer is scripted: a question would end the test with no input to take.
    cargar.SalirAlMenu(cargar.ControlById(kFlujoMenuInicio));
    EXPECT_EQ(cargar.GetModalResult(), kFlujoMenuInicio);

    KLBWinPartidas& grabar = Abrir(true);
    std::string pregunta;
    Responder(GFX_MB_NO, &pregunta);
    grabar.EndModal(0);
    grabar.SalirAlMenu(grabar.ControlById(kFlujoMenuInicio));
    EXPECT_EQ(grabar.GetModalResult(), 0) << "a no keeps the save window";
    EXPECT_FALSE(pregunta.empty());
}

// Leaving an online game by the menu button asks whether to leave it, saying that the server keeps
// the club (the game goes on there); only a game of this computer asks whether to end it.
TEST_F(VentanaPartidas, DejarUnaPartidaOnlineDiceQueElServidorGuardaElClub)
{
    KLBWinPartidas& v = Abrir(true);
    std::string pregunta;
    Responder(GFX_MB_NO, &pregunta);
    v.ConfirmarSalirMenu(nullptr);
    EXPECT_EQ(pregunta, Plano(tx_klbgfx_dialog::txt_salir_liga));
    EXPECT_NE(v.GetModalResult(), kFlujoMenuInicio) << "a no stays";

    CContextoJuego::m_bPartidaOnline = 1;
    Responder(GFX_MB_SI, &pregunta);
    v.ConfirmarSalirMenu(nullptr);
    CContextoJuego::m_bPartidaOnline = 0;
    EXPECT_EQ(pregunta, Plano(tx_klbgfx_dialog::txt_salir_liga_online));
    EXPECT_NE(pregunta, Plano(tx_klbgfx_dialog::txt_salir_liga));
    EXPECT_EQ(v.GetModalResult(), kFlujoMenuInicio);

    // Whole in the message window in every language, its lines the longer for what they say.
    CIdiomaRestaurado idioma(true);
    CContextoJuego::m_bPartidaOnline = 1;
    for (int32_t lengua : {textos::kIdiomaEspanol, textos::kIdiomaIngles, textos::kIdiomaItaliano,
                           textos::kIdiomaFrances, textos::kIdiomaCatalan, textos::kIdiomaAleman}) {
        textos::principal::AplicarIdiomaJuego(lengua);
        SCOPED_TRACE(testing::Message() << "language " << lengua);
        bool visto = false;
        Responder(GFX_MB_NO, &pregunta, [&visto] {
            auto* m = dynamic_cast<CVentanaMensaje*>(CRORIridow::modalWindow);
            ASSERT_NE(m, nullptr);
            CGFXSurface lienzo;
            ASSERT_TRUE(lienzo.Create(m->Texto().Width(), m->Texto().Height(), 32));
            PintarComprobandoTextos(m->Texto(), lienzo);
            visto = true;
        });
        v.ConfirmarSalirMenu(nullptr);
        EXPECT_TRUE(visto);
        EXPECT_EQ(pregunta, Plano(tx_klbgfx_dialog::txt_salir_liga_online));
    }
    CContextoJuego::m_bPartidaOnline = 0;
}

// Leaving the game with a save pending asks once more: "no" leaves without the save; "yes" plays
// the rest of the day with no screen and every match by the quick simulation, then writes the save
// and leaves, the presentation back as it was.
TEST_F(VentanaPartidas, SalirConUnaGrabacionPendiente)
{
    CopiarMundoPequeno(m_sCarpeta);
    CGFXKlbMainWnd& ventana = Ventana();
    ventana.Arrancar();
    COpcionesPartido& opciones = *ventana.GetOpcionesPartido();
    opciones.m_nModo = COpcionesPartido::kModoRapido;
    CContextoJuego::m_bMostrarPartidos = 1;
    KLBWinPartidas& v = Abrir(true);

    // Nothing pending: the one question.
    Responder(GFX_MB_SI);
    v.ConfirmarSalirMenu(nullptr);
    EXPECT_EQ(v.GetModalResult(), kFlujoMenuInicio);

    PedirGrabacion(3);
    std::string pregunta;
    Responder(GFX_MB_NO, &pregunta);
    Responder(GFX_MB_SI);
    v.ConfirmarSalirMenu(nullptr);
    EXPECT_EQ(v.GetModalResult(), kFlujoMenuInicio);
    EXPECT_EQ(GrabacionPendiente(), -1) << "left without the save";
    EXPECT_NE(pregunta.find('3'), std::string::npos) << pregunta;
    EXPECT_FALSE(ventana.m_bSalirTrasGrabar);

    PedirGrabacion(3);
    Responder(GFX_MB_SI);
    Responder(GFX_MB_SI);
    v.ConfirmarSalirMenu(nullptr);
    EXPECT_EQ(v.GetModalResult(), kResultadoContinuar) << "the day goes on";
    EXPECT_TRUE(ventana.m_bSalirTrasGrabar);
    EXPECT_EQ(opciones.m_nModo, COpcionesPartido::kModoSinSimulador);
    EXPECT_EQ(CContextoJuego::m_bMostrarPartidos, 0);
    EXPECT_EQ(ventana.NavegarPantallas(nullptr, 900, 0), kResultadoContinuar) << "no screen is shown";
    EXPECT_TRUE(GuionPantallas().visitas.empty());

    // Between the days: the save is written, then the game leaves.
    int codigo = 0;
    try {
        ventana.GrabarEntreDias();
    } catch (const CGFXException& e) {
        codigo = e.GetCode();
    }
    EXPECT_EQ(codigo, kFlujoMenuInicio);
    EXPECT_TRUE(std::filesystem::exists(Real("save/partida03.sav")));
    EXPECT_EQ(GrabacionPendiente(), -1);
    EXPECT_FALSE(ventana.m_bSalirTrasGrabar);
    EXPECT_EQ(opciones.m_nModo, COpcionesPartido::kModoRapido);
    EXPECT_EQ(CContextoJuego::m_bMostrarPartidos, 1);
    CContextoJuego::m_bMostrarPartidos = 0;
    ventana.Finalizar();
}

}  // namespace

namespace {

// The save and load windows stand left of the side bar (x 670 on, where the screens' round buttons
// are): no slot row and no column heading reaches into it, so that the bar's edge line does not run
// through them.
TEST_F(VentanaPartidas, LasFilasYLasCabecerasQuedanALaIzquierdaDeLaBarraLateral)
{
    constexpr int kBarraLateral = 670;
    EscribirRanuras();
    for (bool grabar : {false, true}) {
        SCOPED_TRACE(grabar ? "save" : "load");
        KLBWinPartidas& v = Abrir(grabar);
        for (int i = 0; i < kNumRanurasPartida; ++i)
            EXPECT_LE(v.Fila(i).GetAbsRect().right, kBarraLateral) << "row " << i;
        const CRectangulo ventana = v.GetAbsRect();
        int cabeceras = 0;
        for (const GFXLlamadaDibujo& l : PintarLlamadasTexto(v))
            for (const char* c : {tx_partidas::TX_COLMANAGER, tx_partidas::TX_COLCLUB, tx_partidas::TX_COLTEMPORADA,
                                  tx_partidas::TX_COLFECHA})
                if (l.texto == c) {
                    ++cabeceras;
                    EXPECT_LE(ventana.left + l.rc.right, kBarraLateral) << c;
                }
        EXPECT_EQ(cabeceras, 4);
    }
}

}  // namespace
