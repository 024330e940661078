// Every screen of a sample game under way, the pages its tabs open, the player card's pages, the
// online LOGIN and REGISTRO windows and a staff member's messages window, drawn in each of the seven
// languages: no text cut by its box, none too dark or too light for what lies beneath, none running
// into another, none hidden by a picture or window drawn over it, none missing in the language, no
// Spanish sentence shown as another language's text, no caret or key name on screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/enlacejuego.h"
#include "app/enlacewidgets.h"
#include "app/fabricapantallas.h"
#include "app/klbgfxdialog.h"
#include "app/lanzador.h"
#include "app/managerapp.h"
#include "app/ventanaprincipal.h"
#include "comun/botones_en_imagen.h"
#include "comun/carpeta_temporal.h"
#include "comun/graficos_pantallas.h"
#include "competitions/competicion.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/fecha.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "core/listamanagers.h"
#include "core/opciones.h"
#include "core/partido.h"
#include "core/aviso.h"
#include "core/plantillasavisos.h"
#include "club/ofertas.h"
#include "core/ofertaclub.h"
#include "core/ofertajugador.h"
#include "core/formato.h"
#include "core/textodinero.h"
#include "editor/instalareditor.h"
#include "online/client/entrada.h"
#include "online/screens/ventanaipmanager.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/win/crt.h"
#include "platform/win/rutas.h"
#include "screens/club/management/klbwinempleadomensajes.h"
#include "screens/competitions/info/pantallaseleccionsimuladormundial.h"
#include "screens/instalarprograma.h"
#include "texts/catalogo.h"
#include "texts/tablas.h"
#include "tools/makeworld/graficospantallas.h"
#include "tools/makeworld/mundo.h"
#include "tools/notices/avisosmuestra.h"

namespace {

// The seven languages by their codes, with the names the list of known faults uses.
struct SIdioma {
    int32_t nCodigo;
    const char* pszNombre;
};
constexpr SIdioma kIdiomas[] = {{textos::kIdiomaEspanol, "es"}, {textos::kIdiomaArgentino, "ar"},
                                {textos::kIdiomaIngles, "en"},  {textos::kIdiomaItaliano, "it"},
                                {textos::kIdiomaFrances, "fr"}, {textos::kIdiomaCatalan, "ca"},
                                {textos::kIdiomaAleman, "de"}};

// ---- the text keys ---------------------------------------------------------------------------

// One text of the catalogue: its name ("context::KEY" or "context::KEY#n") and its pointer.
struct SClave {
    std::string sNombre;
    const char* const* pp;
};

std::vector<SClave>& Claves()
{
    static std::vector<SClave> a = [] {
        std::vector<SClave> v;
        for (size_t i = 0; i < textos::g_nCatalogo; ++i) {
            const auto& e = textos::g_aCatalogo[i];
            for (size_t k = 0; k < e.nElementos; ++k)
                v.push_back({std::string(e.pszContexto) + "::" + e.pszClave + (e.bLista ? "#" + std::to_string(k) : ""),
                             &e.ppTextos[k]});
        }
        return v;
    }();
    return a;
}

// The keys of the language in force, by the texts' addresses and by their contents.
std::map<const char*, size_t> g_porDireccion;
std::map<std::string, std::vector<size_t>> g_porContenido;

void IndexarClaves()
{
    g_porDireccion.clear();
    g_porContenido.clear();
    const auto& a = Claves();
    for (size_t i = 0; i < a.size(); ++i) {
        const char* p = *a[i].pp;
        if (!p || !*p)
            continue;
        g_porDireccion.emplace(p, i);
        g_porContenido[p].push_back(i);
    }
}

const char* ClaveDeTexto(const char* texto)
{
    auto d = g_porDireccion.find(texto);
    if (d != g_porDireccion.end())
        return Claves()[d->second].sNombre.c_str();
    // A number or a sign is named by itself, not by whichever key happens to read the same.
    bool letras = false;
    for (const char* p = texto; *p && !letras; ++p)
        letras = std::isalpha(static_cast<unsigned char>(*p)) || static_cast<unsigned char>(*p) >= 0xC0;
    auto c = letras ? g_porContenido.find(texto) : g_porContenido.end();
    if (c != g_porContenido.end())
        return Claves()[c->second.front()].sNombre.c_str();
    return nullptr;
}

// The keys (places in Claves) that the sheets mark as reading the same as the Spanish text, by
// language code.
std::set<std::pair<size_t, int32_t>> Iguales()
{
    std::vector<size_t> aPrimera;  // the first place of each catalogue entry
    size_t n = 0;
    for (size_t i = 0; i < textos::g_nCatalogo; ++i) {
        aPrimera.push_back(n);
        n += textos::g_aCatalogo[i].nElementos;
    }
    std::set<std::pair<size_t, int32_t>> s;
    for (size_t i = 1; i <= textos::g_nIguales; ++i)
        s.insert({aPrimera[textos::g_aIguales[i].nEntrada] + textos::g_aIguales[i].nElemento, textos::g_aIguales[i].nIdioma});
    return s;
}

// A Spanish text that reads as a sentence: three words or more, some of them in small letters.
bool EsFrase(const std::string& s)
{
    int palabras = 0;
    bool minuscula = false;
    bool enPalabra = false;
    for (unsigned char c : s) {
        const bool letra = std::isalpha(c) || c >= 0xC0;
        if (letra && !enPalabra)
            ++palabras;
        enPalabra = letra;
        minuscula = minuscula || std::islower(c) || (c >= 0xDF && c != 0xF7);
    }
    return palabras >= 3 && minuscula;
}

// ---- the sample game -----------------------------------------------------------------------

// A game folder with the small sample world, the program installed as its entry point installs
// it, a main window, and a league game three matchdays into the season with one human-managed club.
class CPartidaMuestra {
public:
    CPartidaMuestra()
    {
        if (m_Carpeta.carpeta.empty())
            return;
        const std::string& carpeta = m_Carpeta.carpeta;
        std::filesystem::create_directories(carpeta + "/save");
        COpcionesMundo opciones;
        opciones.m_bPequeno = true;
        opciones.m_bFotosSoloPrimera = true;
        // The screens' pictures too (drawn once a run, tests/comun/graficos_pantallas.h): a text's
        // contrast is judged against what lies beneath it.
        if (!GenerarMundo(opciones) || !GraficosPantallasPrueba() || !GrabarPlantillasMuestra(carpeta.c_str()))
            return;
        GFXIniciarPruebas();
        CRORIridow::openModesOn = false;
        CRORIridow::startFull = true;
        InstalarPrograma();
        InstalarEditor();
        InstalarClienteOnline();
        InstalarEnlacesAplicacion();
        m_pVentana = std::make_unique<CGFXKlbMainWnd>();
        if (!m_pVentana->Initialize())
            return;
        m_pVentana->Arrancar();
        COpciones& o = *CContextoJuego::m_pOpciones;
        o.SetOpcion(OPCION_CARRERA, 0);
        o.SetOpcion(OPCION_MODO_ENTRENADOR, 0);
        // The same game every run: the preparation seeds the game's generator from the clock
        // unless given a seed.
        CGFXKlbMainWnd::s_nSemillaFija = 2000;
        m_pVentana->PrepararJuego();
        CGFXKlbMainWnd::s_nSemillaFija = 0;
        klb_srand(2000);
        m_pVentana->NuevaPartida();
        CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
        CListaCompeticiones& competiciones = *CContextoJuego::m_pListaCompeticiones;
        CNXDate& fecha = *CContextoJuego::m_pFechaActual;
        fecha = CListaCompeticiones::PrimeraFechaJuego();
        const CNXDate primera = fecha;
        equipos.NuevaTemporada();
        CCompeticion* liga = competiciones.Buscar(1000);
        if (!liga || liga->GetNumEquiposGrupo(0) == 0)
            return;
        m_pClub = equipos.GetEquipo(liga->GetEquipoGrupo(0, 0));
        if (!m_pClub)
            return;
        // The season played by the computer's managers until the first Spanish division has played
        // three matchdays, so that the screens listing the season's results, tables, scorers and
        // fixtures show them as a player sees them, not empty: the league's first matchday, then
        // its next two weeks.
        CNXDate fin = fecha;
        CPartido* p = nullptr;
        char ronda[256];
        for (int dia = 0; dia < 150 && !liga->BuscarPartido(p, fin, m_pClub->m_nId, ronda, sizeof ronda); ++dia)
            fin.SumarDias(1);
        if (!p)
            return;
        fin.SumarDias(17);
        while (fecha < fin) {
            JugarDia(equipos, competiciones, fecha, primera);
            CContextoJuego::m_pPartidoActual = nullptr;
            CContextoJuego::m_pCompeticionActual = nullptr;
            if (fecha.EsDomingo())
                equipos.PasoSemanal();
            fecha.SumarDias(1);
        }
        // The first club of the first Spanish division gets its human manager.
        CListaManagers& managers = *CContextoJuego::m_pListaManagers;
        managers.SetSize(1);
        std::snprintf(managers[0].m_szNombre, sizeof managers[0].m_szNombre, "%s", "Ramiro");
        managers[0].m_nEquipo = m_pClub->m_nId;
        o.m_nManagerActual = 0;
        m_pClub->AsignarManager(0);
        // The club's next match against the league's second club, a goal up, for the screens that
        // show a match.
        m_Partido.m_nLocal = m_pClub->m_nId;
        m_Partido.m_nVisitante = liga->GetNumEquiposGrupo(0) > 1 ? liga->GetEquipoGrupo(0, 1) : m_pClub->m_nId;
        m_Partido.m_nGolesLocal = 1;
        m_bLista = true;
    }
    ~CPartidaMuestra()
    {
        if (m_pVentana) {
            m_pVentana->TerminarPartida();
            m_pVentana->Finalizar();
        }
        m_pVentana.reset();
        DestruirContextoJuego();
        GFXIniciarPruebas();
    }

    // The game folder of the sample, made first and given back last: the former folder returns
    // (and the sample's goes) however the building above ends, a throw included.
    SCarpetaJuegoPropia m_Carpeta{"klb-legibilidad"};
    bool m_bLista = false;
    std::unique_ptr<CGFXKlbMainWnd> m_pVentana;
    CEquipo* m_pClub = nullptr;
    CPartido m_Partido;
};

// ---- what one screen showed ----------------------------------------------------------------

// A fault as the list of known faults names it: "language<TAB>screen id<TAB>kind<TAB>key or text".
using SFaltas = std::set<std::string>;

// A screen is named by its id; a page it opens, by the id and the page ("931/obras"); a window
// that no screen id opens, by its name ("login").
std::string Linea(const char* idioma, const std::string& pantalla, const char* tipo, const std::string& que)
{
    return std::string(idioma) + "\t" + pantalla + "\t" + tipo + "\t" + que;
}

// A drawn text as the list names it: its key when it has one, else the text (line breaks as \n).
std::string Nombre(const std::string& clave, const std::string& texto)
{
    if (!clave.empty())
        return clave;
    std::string s;
    for (char c : texto)
        s += c == '\n' ? std::string("\\n") : std::string(1, c);
    return s;
}

// With KLB_LEGIBILIDAD_CAPTURAS naming a folder, each screen as drawn goes there as a PPM picture
// ("<language>_<id>.ppm"), to look at what the faults are about.
void Capturar(const SIdioma& idioma, const std::string& id)
{
    const char* carpeta = std::getenv("KLB_LEGIBILIDAD_CAPTURAS");
    if (!carpeta)
        return;
    const CGFXSurface& s = GFXPantallaPruebas();
    std::string fichero = id;
    std::replace(fichero.begin(), fichero.end(), '/', '-');
    std::ofstream f(std::string(carpeta) + "/" + idioma.pszNombre + "_" + fichero + ".ppm", std::ios::binary);
    f << "P6\n" << s.Width() << " " << s.Height() << "\n255\n";
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) {
            const uint32_t p = s.GetPixel(x, y);
            const char rgb[3] = {static_cast<char>(p >> 16), static_cast<char>(p >> 8), static_cast<char>(p)};
            f.write(rgb, 3);
        }
}

// A colour as #RRGGBB.
std::string Hex(CColor c)
{
    char s[8];
    std::snprintf(s, sizeof s, "#%02X%02X%02X", c.R() & 0xFF, c.G() & 0xFF, c.B() & 0xFF);
    return s;
}

// The keys a screen drew in Spanish, for the later languages: for each text drawn, every key that
// reads so (a text drawn is one of them).
std::map<std::string, std::set<std::vector<size_t>>> g_clavesEspanol;

// What one drawing showed: its faults as "kind<TAB>key or text".
using SHallazgos = std::set<std::string>;

// Opens a window by `abrir` (null: it could not be made), draws the whole screen in the language in
// force and adds the faults found to the list under `nombre`, but for those `yaVistas` holds (the
// screen a page belongs to shows them already); `cerrar` then closes what `abrir` made. Gives what
// it found.
SHallazgos Comprobar(const SIdioma& idioma, const std::string& nombre, const std::function<CRORIridow*()>& abrir,
                     const std::function<void(CRORIridow*)>& cerrar, const SHallazgos& yaVistas, SFaltas& faltas,
                     std::string& diario, bool soloSuyas = false)
{
    GFXBorrarFaltasTexto();
    GFXBorrarLlamadasDibujo();
    GFXGrabarDibujo(true);
    GFXComprobarTextos(true);
    CRORIridow* ventana = nullptr;
    size_t repintado = 0;  // the first text of the last whole repaint: what the screen shows
    try {
        ventana = abrir();
        if (ventana) {
            GFXProcesarMensajes();
            repintado = GFXTextosDibujados().size();
            GFXRepintarTodo();
            Capturar(idioma, nombre);
        }
    } catch (const CGFXException& e) {
        diario += nombre + " threw " + std::to_string(e.GetCode()) + "\n";
    }
    GFXComprobarTextos(false);
    GFXGrabarDibujo(false);
    SHallazgos hallados;
    if (!ventana) {
        faltas.insert(Linea(idioma.pszNombre, nombre, "not-made", ""));
        return hallados;
    }
    auto anotar = [&](const char* tipo, const std::string& que) {
        const std::string h = std::string(tipo) + "\t" + que;
        hallados.insert(h);
        if (!yaVistas.count(h))
            faltas.insert(Linea(idioma.pszNombre, nombre, tipo, que));
    };

    // A window smaller than the screen is judged on its own texts, not on those it covers.
    const std::string suya = GFXNombreVentana(GFXPantallaDe(ventana));
    for (const GFXFaltaTexto& f : GFXFaltasTexto()) {
        if (soloSuyas && f.pantalla != suya)
            continue;
        const bool corte = f.tipo == GFXFaltaTexto::kCortado;
        anotar(corte ? "cut" : "contrast", Nombre(f.clave, f.texto));
        diario += std::string(idioma.pszNombre) + " " + nombre + " " + (corte ? "cut" : "contrast") + " " +
                  f.pantalla + " / " + f.control + " / " + Nombre(f.clave, f.texto) + " box " +
                  std::to_string(f.rc.left) + "," + std::to_string(f.rc.top) + "," + std::to_string(f.rc.right) + "," +
                  std::to_string(f.rc.bottom) + " ink " + std::to_string(f.rcTinta.left) + "," +
                  std::to_string(f.rcTinta.top) + "," + std::to_string(f.rcTinta.right) + "," +
                  std::to_string(f.rcTinta.bottom) + (corte ? "" : " ratio " + std::to_string(f.contraste) + " ink " + Hex(f.tinta) + " on " + Hex(f.fondo)) + "\n";
    }

    // Texts that run into each other on the screen as it stands, each pair named by its two texts.
    for (const auto& [a, b] : GFXTextosSolapados(GFXTextosDibujados(), GFXPantallaPruebas(), repintado)) {
        const GFXTextoDibujado& x = GFXTextosDibujados()[a];
        const GFXTextoDibujado& y = GFXTextosDibujados()[b];
        if (soloSuyas && (x.pantalla != suya || y.pantalla != suya))
            continue;
        std::string p = Nombre(x.clave, x.texto), q = Nombre(y.clave, y.texto);
        if (q < p)
            std::swap(p, q);
        anotar("overlap", p + " | " + q);
        diario += std::string(idioma.pszNombre) + " " + nombre + " overlap " + x.control + " / " + p + " with " +
                  y.control + " / " + q + " at " + std::to_string(x.lineas[0].left) + "," +
                  std::to_string(x.lineas[0].top) + " and " + std::to_string(y.lineas[0].left) + "," +
                  std::to_string(y.lineas[0].top) + "\n";
    }

    // Texts that a picture or a window painted after them covers (a shadow under its own text drawn
    // again close by is no fault).
    const std::vector<GFXTextoDibujado>& textos = GFXTextosDibujados();
    for (size_t i = repintado; i < textos.size(); ++i) {
        const GFXTextoDibujado& t = textos[i];
        if (t.superficie != &GFXPantallaPruebas() || t.tinta.empty() || t.lineas.empty() || t.pantalla != suya ||
            GFXTextoVisible(t, GFXPantallaPruebas()))
            continue;
        const bool repetido = std::any_of(textos.begin() + static_cast<std::ptrdiff_t>(i) + 1, textos.end(),
                                          [&](const GFXTextoDibujado& o) {
                                              return o.texto == t.texto && !o.lineas.empty() &&
                                                     std::abs(o.lineas[0].left - t.lineas[0].left) <= 2 &&
                                                     std::abs(o.lineas[0].top - t.lineas[0].top) <= 2;
                                          });
        // A marker under another of its kind (two players close on a tactics board), or on a tactic
        // pitch under any other marker (a side's positions under the other side's on the rival's
        // view), is the board's picture, not a fault.
        const CRectangulo& l = t.lineas.front();
        const CPunto centro((l.left + l.right) / 2, (l.top + l.bottom) / 2);
        auto clase = [](const std::string& nombre) { return nombre.substr(0, nombre.find('#')); };
        std::function<bool(const CRORIridow*)> otroIgual = [&](const CRORIridow* v) {
            const bool campo = clase(GFXNombreVentana(v)) == "CCampoTactico";
            bool propio = false, otro = false;
            for (int h = 0; h < v->GetChildCount(); ++h) {
                const CRORIridow* hijo = v->GetChild(h);
                if (!hijo->IsShown())
                    continue;
                const std::string n = GFXNombreVentana(hijo);
                const bool encima = hijo->GetAbsRect().Contiene(centro);
                if (campo && encima)
                    (n == t.control ? propio : otro) = true;
                if ((n != t.control && clase(n) == clase(t.control) && encima) || otroIgual(hijo))
                    return true;
            }
            return campo && propio && otro;
        };
        const CRORIridow* pantalla = GFXPantallaDe(ventana);
        if (repetido || (pantalla && otroIgual(pantalla)))
            continue;
        anotar("hidden", Nombre(t.clave, t.texto));
        diario += std::string(idioma.pszNombre) + " " + nombre + " hidden " + t.control + " / " +
                  Nombre(t.clave, t.texto) + " at " + std::to_string(l.left) + "," + std::to_string(l.top) + "\n";
    }

    // Carets and key names on screen.
    static const std::regex nombreClave("\\bTE?XT?_[A-Z0-9_]{2,}|<\\?>");
    std::set<std::vector<size_t>> dibujadas;
    for (const GFXLlamadaDibujo& l : GFXLlamadasDibujo()) {
        if (l.operacion != "Text" || l.texto.find_first_not_of(" \t\n") == std::string::npos)
            continue;
        if (l.texto.find('^') != std::string::npos || std::regex_search(l.texto, nombreClave))
            anotar("key-name", Nombre("", l.texto));
        auto c = g_porContenido.find(l.texto);
        if (c != g_porContenido.end())
            dibujadas.insert(c->second);
    }
    cerrar(ventana);
    GFXProcesarMensajes();

    // The texts it drew in Spanish: each has a text of its own in the language.
    if (idioma.nCodigo == textos::kIdiomaEspanol) {
        // A page keeps the texts its screen did not draw.
        auto base = g_clavesEspanol.find(nombre.substr(0, nombre.find('/')));
        if (base != g_clavesEspanol.end() && base->first != nombre)
            for (const auto& k : base->second)
                dibujadas.erase(k);
        g_clavesEspanol[nombre] = dibujadas;
    }
    return hallados;
}

// A screen of the factory for the club; `antes` runs before it is made, `despues` once it is shown
// (a click on one of its tabs).
std::function<CRORIridow*()> AbrirPantalla(CPartidaMuestra& partida, int id, std::function<void()> antes = {},
                                           std::function<void(CRORIridow*)> despues = {})
{
    return [&partida, id, antes, despues]() -> CRORIridow* {
        if (antes)
            antes();
        CKlbGFXDialog* pantalla = CrearPantalla(partida.m_pVentana.get(), id, partida.m_pClub, 0);
        if (pantalla && despues) {
            GFXProcesarMensajes();
            despues(pantalla);
        }
        return pantalla;
    };
}

void CerrarPantalla(CRORIridow* v) { delete static_cast<CKlbGFXDialog*>(v); }

// What a screen needs that a game between two matchdays does not hold, set before it is made and
// taken back once it is closed: the club's match for the rival's view (925), the pairings (940), the
// match information (942) and the window that announces a watched match (991), the option that shows the big foreign leagues for the end of
// the matchday (988) and for the match information's button to the overall results (942), and the custom-club request of a virtual competition (972).
struct SPreparacion {
    std::function<void()> poner, quitar;
};
SPreparacion Preparacion(CPartidaMuestra& partida, int id)
{
    switch (id) {
    case 925:
    case 940:
    case 991:
        return {[&partida] { CContextoJuego::m_pPartidoActual = &partida.m_Partido; },
                [] { CContextoJuego::m_pPartidoActual = nullptr; }};
    case 942: {
        // With the foreign leagues on, as a player who follows them sees it: the button to the
        // overall results stands under the statistics.
        auto anterior = std::make_shared<uint8_t>(0);
        return {[&partida, anterior] {
                    CContextoJuego::m_pPartidoActual = &partida.m_Partido;
                    *anterior = CContextoJuego::m_pOpciones->GetOpcion(OPCION_LIGAS_EXTRANJERAS);
                    CContextoJuego::m_pOpciones->SetOpcion(OPCION_LIGAS_EXTRANJERAS, 1);
                },
                [anterior] {
                    CContextoJuego::m_pPartidoActual = nullptr;
                    CContextoJuego::m_pOpciones->SetOpcion(OPCION_LIGAS_EXTRANJERAS, *anterior);
                }};
    }
    case 988: {
        auto anterior = std::make_shared<uint8_t>(0);
        return {[anterior] {
                    *anterior = CContextoJuego::m_pOpciones->GetOpcion(OPCION_LIGAS_EXTRANJERAS);
                    CContextoJuego::m_pOpciones->SetOpcion(OPCION_LIGAS_EXTRANJERAS, 1);
                },
                [anterior] { CContextoJuego::m_pOpciones->SetOpcion(OPCION_LIGAS_EXTRANJERAS, *anterior); }};
    }
    case 972:
        return {[&partida] { EquipoPropio() = {0, static_cast<uint16_t>(partida.m_pClub->m_nId)}; },
                [] { EquipoPropio() = {}; }};
    default: return {};
    }
}

// The pages a screen's tabs open: the screen, the page's name and the tab's control id.
struct SPestana {
    int nPantalla;
    const char* pszPagina;
    uint32_t nId;
};
constexpr SPestana kPestanas[] = {
    {931, "remodel", 101}, {931, "works", 102},  {931, "graph", 103},  {931, "hoardings", 104},
    {967, "tab1", 11021},  {967, "tab2", 11022}, {967, "tab3", 11023}, {967, "tab4", 11024},
    {967, "tab5", 11025},
};

// The player card's pages, asked for as the player menu asks (page, another-club byte).
constexpr std::pair<int, uint8_t> kPaginasFicha[] = {{1, 0}, {2, 0}, {3, 0}, {4, 1}, {5, 1}, {6, 1}};

// The online windows before a game: LOGIN, and REGISTRO in its two modes (a new account, a new
// password), each made over the main window alone. Nothing connects: the login's timer never falls
// due on the test clock.
struct CVentanasOnline {
    std::unique_ptr<CVentanaLogin> pLogin;
    std::unique_ptr<CVentanaRegistro> pRegistro;
    char aTextos[CVentanaLogin::kNumTextos][256] = {};
};
// The staff window of the club's notice queue `cola` (0 the coaches', 4 the director of football's)
// made, brought through its fade-in and checked as `nombre`, as Comprobar does with a window's own
// faults only; `visto`, where given, looks at the window as it is made.
void ComprobarMensajesEmpleado(const SIdioma& idioma, const std::string& nombre, CPartidaMuestra& partida, int cola,
                               SFaltas& faltas, std::string& diario,
                               const std::function<void(const CVentanaMensajesEmpleado&)>& visto = {})
{
    std::unique_ptr<CVentanaMensajesEmpleado> ventana;
    auto abrir = [&]() -> CRORIridow* {
        ventana = std::make_unique<CVentanaMensajesEmpleado>();
        if (!ventana->Crear(partida.m_pVentana.get(), partida.m_pClub, cola))
            return nullptr;
        if (visto)
            visto(*ventana);
        for (int i = 0; i < 20; ++i) {  // the window's fade-in
            GFXAvanzarReloj(5);
            GFXProcesarMensajes();
        }
        return ventana.get();
    };
    Comprobar(idioma, nombre, abrir, [&](CRORIridow*) { ventana.reset(); }, {}, faltas, diario, true);
}

std::function<CRORIridow*()> AbrirOnline(CPartidaMuestra& partida, CVentanasOnline& v, int modoRegistro)
{
    return [&partida, &v, modoRegistro]() -> CRORIridow* {
        if (modoRegistro >= 0) {
            v.pRegistro = std::make_unique<CVentanaRegistro>();
            return v.pRegistro->Crear(partida.m_pVentana.get(), v.aTextos, modoRegistro) ? v.pRegistro.get() : nullptr;
        }
        v.pLogin = std::make_unique<CVentanaLogin>();
        const std::string fichero = (std::filesystem::temp_directory_path() / "klb-legibilidad-sin-login.dat").string();
        return v.pLogin->Crear(partida.m_pVentana.get(), fichero.c_str()) ? v.pLogin.get() : nullptr;
    };
}
std::function<void(CRORIridow*)> CerrarOnline(CVentanasOnline& v)
{
    return [&v](CRORIridow*) {
        if (v.pRegistro)
            v.pRegistro->Close();
        if (v.pLogin)
            v.pLogin->Close();
        v.pRegistro.reset();
        v.pLogin.reset();
    };
}

// The keys a screen drew in Spanish that the language leaves empty, or gives in Spanish where the
// Spanish text is a sentence (Argentine Spanish may share it).
void ComprobarTraducciones(const SIdioma& idioma, const std::vector<std::string>& espanol, SFaltas& faltas)
{
    const auto& claves = Claves();
    static const auto iguales = Iguales();
    // A fault only when every key the text may come from has it: two keys that read the same in
    // Spanish may be different texts in another language.
    for (const auto& [id, dibujadas] : g_clavesEspanol)
        for (const std::vector<size_t>& candidatas : dibujadas) {
            bool vacia = true, enEspanol = true;
            for (size_t i : candidatas) {
                const char* p = *claves[i].pp;
                vacia = vacia && (!p || !*p) && !iguales.count({i, idioma.nCodigo});
                enEspanol = enEspanol && p && espanol[i] == p && EsFrase(espanol[i]) && !iguales.count({i, idioma.nCodigo});
            }
            const std::string& nombre = claves[candidatas.front()].sNombre;
            if (vacia)
                faltas.insert(Linea(idioma.pszNombre, id, "missing", nombre));
            else if (idioma.nCodigo != textos::kIdiomaArgentino && enEspanol)
                faltas.insert(Linea(idioma.pszNombre, id, "spanish", nombre));
        }
}

// With KLB_LEGIBILIDAD_PANTALLAS holding screen ids or window names ("924,922,login"), only those
// screens (with their pages) and windows are drawn and only their lines of the list are compared,
// to look at a few screens quickly while mending them.
std::set<std::string> PantallasElegidas()
{
    std::set<std::string> s;
    if (const char* p = std::getenv("KLB_LEGIBILIDAD_PANTALLAS")) {
        std::istringstream in(p);
        std::string id;
        while (std::getline(in, id, ','))
            if (!id.empty())
                s.insert(id);
    }
    return s;
}

// Whether a screen, page ("931/works") or window is to be drawn: every one with no choice made.
bool Elegida(const std::set<std::string>& elegidas, const std::string& nombre)
{
    return elegidas.empty() || elegidas.count(nombre) || elegidas.count(nombre.substr(0, nombre.find('/')));
}

// The screen field of a line of the list.
std::string PantallaDeLinea(const std::string& linea)
{
    const size_t a = linea.find('\t');
    if (a == std::string::npos)
        return "";
    const size_t b = linea.find('\t', a + 1);
    return linea.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
}

// The list of known faults, which shrinks as they are mended: every entry is an open fault.
SFaltas FaltasConocidas(const std::set<std::string>& elegidas)
{
    SFaltas s;
    const char* fuente = std::getenv("KLB_SOURCE_DIR");
    std::ifstream f(std::string(fuente ? fuente : ".") + "/tests/legibilidad/faltas_conocidas.tsv");
    std::string linea;
    while (std::getline(f, linea))
        if (!linea.empty() && linea[0] != '#' && Elegida(elegidas, PantallaDeLinea(linea)))
            s.insert(linea);
    return s;
}

TEST(Legibilidad, CadaPantallaEnCadaIdioma)
{
    CPartidaMuestra partida;
    ASSERT_TRUE(partida.m_bLista) << "the sample game could not be made";
    GFXPonerClaveTexto(&ClaveDeTexto);

    int n = 0;
    const FabricaPantallas::CEntrada* tabla = FabricaPantallas::Tabla(n);
    SFaltas faltas;
    std::string diario;
    std::vector<std::string> espanol;
    const std::set<std::string> elegidas = PantallasElegidas();
    const int32_t idiomaAntes = textos::principal::g_nIdioma;
    for (const SIdioma& idioma : kIdiomas) {
        // As the game runs in the language chosen at its start: the texts, and what asks for the
        // language chosen (the countries' names, the help pages).
        textos::principal::g_nIdioma = idioma.nCodigo;
        textos::principal::AplicarIdiomaJuego(idioma.nCodigo);
        textos::edicion::AplicarIdioma(idioma.nCodigo);
        IndexarClaves();
        if (idioma.nCodigo == textos::kIdiomaEspanol)
            for (const SClave& c : Claves())
                espanol.emplace_back(*c.pp ? *c.pp : "");
        for (int i = 0; i < n; ++i) {
            // The start menu and the screens that only run a game of their own are left to their tests;
            // the player card, which shows a player, is drawn below for one.
            const int id = tabla[i].m_nId;
            if (id == 20030 || id == 955 || !tabla[i].m_pfnCrear || !Elegida(elegidas, std::to_string(id)))
                continue;
            const SPreparacion preparacion = Preparacion(partida, id);
            const SHallazgos base = Comprobar(idioma, std::to_string(id), AbrirPantalla(partida, id, preparacion.poner),
                                              CerrarPantalla, {}, faltas, diario);
            if (preparacion.quitar)
                preparacion.quitar();  // the screen is closed (or was never made)
            // The pages its tabs open, each judged on what the screen did not show already.
            for (const SPestana& p : kPestanas)
                if (p.nPantalla == id) {
                    const uint32_t pestana = p.nId;
                    auto pulsar = [pestana](CRORIridow* pantalla) {
                        GFXPostClickId(pantalla, pestana);
                        GFXProcesarMensajes();
                    };
                    Comprobar(idioma, std::to_string(id) + "/" + p.pszPagina, AbrirPantalla(partida, id, {}, pulsar),
                              CerrarPantalla, base, faltas, diario);
                }
        }
        // The player card of the club's first player, at each page the player menu asks for; the pages
        // after the first are judged on what the first did not show (the card around them).
        CJugador* jugador = partida.m_pClub->GetJugador(0);
        SHallazgos ficha;
        for (const auto& [pagina, otroClub] : kPaginasFicha) {
            const std::string nombre = "955/" + std::to_string(pagina);
            if (!jugador || !Elegida(elegidas, nombre))
                continue;
            auto pedir = [jugador, pagina = pagina, otroClub = otroClub] {
                CPeticionFichaJugador& p = PeticionFichaJugador();
                p = CPeticionFichaJugador{};
                p.m_pJugador = jugador;
                p.m_nPagina = pagina;
                p.m_bOtroClub = otroClub;
                p.m_bTraspaso = 1;
            };
            const SHallazgos h = Comprobar(idioma, nombre, AbrirPantalla(partida, 955, pedir), CerrarPantalla, ficha, faltas, diario);
            if (pagina == kPaginasFicha[0].first)
                ficha = h;
        }
        PeticionFichaJugador() = CPeticionFichaJugador{};
        // LOGIN, and REGISTRO for a new account and for a new password.
        const std::pair<const char*, int> online[] = {{"login", -1},
                                                      {"registro", CVentanaRegistro::kModoRegistro},
                                                      {"contrasena", CVentanaRegistro::kModoContrasena}};
        for (const auto& [nombre, modo] : online) {
            if (!Elegida(elegidas, nombre))
                continue;
            CVentanasOnline ventanas;
            Comprobar(idioma, nombre, AbrirOnline(partida, ventanas, modo), CerrarOnline(ventanas), {}, faltas, diario,
                      true);
        }
        // The coach's messages window with a notice and its two answers, their texts from the
        // language's own notice file (Spanish for a language without one).
        if (Elegida(elegidas, "avisos")) {
            CPlantillasAvisos& plantillas = *CContextoJuego::m_pPlantillasAvisos;
            if (plantillas.Cargar())
                plantillas.CargarIdioma(idioma.nCodigo);
            CNXAviso aviso;
            aviso.IniciarValores(1180, 0, partida.m_pClub->m_nId);
            partida.m_pClub->EnviarAviso(aviso);
            ComprobarMensajesEmpleado(idioma, "avisos", partida, 0, faltas, diario);
            partida.m_pClub->QuitarAvisosTipoJugador(1180, 0);
            // Every language but the two Spanish ones has its own text for the notice.
            if (idioma.nCodigo != textos::kIdiomaEspanol && idioma.nCodigo != textos::kIdiomaArgentino)
                for (const GFXTextoDibujado& t : GFXTextosDibujados())
                    if (t.texto == "Revisa la alineación antes del partido.")
                        faltas.insert(Linea(idioma.pszNombre, "avisos", "spanish", t.texto));
        }
        // The director of football's window with a bid that pays a player's release clause, the
        // longest notice of a transfer's road: another club, the player and the fee, and its one
        // answer, the player's offers.
        if (Elegida(elegidas, "clausula")) {
            CPlantillasAvisos& plantillas = *CContextoJuego::m_pPlantillasAvisos;
            if (plantillas.Cargar())
                plantillas.CargarIdioma(idioma.nCodigo);
            CJugador* jugador = partida.m_pClub->GetJugador(0);
            const uint32_t rival = partida.m_Partido.m_nVisitante;
            constexpr int kColaSecretario = 4;  // the director of football's notices
            char importe[kTamTexto];
            TextoDineroFrase(importe, 1850000000.0f);
            CNXAviso aviso;
            aviso.IniciarCompleto(CJugador::kAvisoClausulaPagada, jugador ? jugador->m_nId : 0, rival, 0, importe,
                                  nullptr);
            partida.m_pClub->EnviarAviso(aviso);
            ComprobarMensajesEmpleado(idioma, "clausula", partida, kColaSecretario, faltas, diario);
            partida.m_pClub->QuitarAvisosTipoJugador(CJugador::kAvisoClausulaPagada, aviso.m_nJugador);
            // Its answer, the player's offers page, with that offer: it says the clause is paid where
            // an offer to answer has its buttons.
            if (jugador) {
                const CContrato contrato = jugador->m_Contrato;
                jugador->m_Contrato.m_nFlags |= CContrato::kClausulaFijada;
                jugador->m_Contrato.m_fClausula = 1850000000.0f;
                COfertaJugador t;
                t.m_nEquipo = static_cast<uint16_t>(rival);
                t.m_fSueldo = 90000000.0f;
                t.m_nAnos = 4;
                t.m_nEstado = static_cast<uint8_t>(estado_oferta::kPendiente | estado_oferta::kConsentimiento);
                jugador->AnadirOfertaJugador(t);
                COfertaClub q;
                q.Iniciar(rival, 1850000000.0f, 0, 0);
                jugador->AnadirOfertaClub(q);
                auto pedir = [jugador] {
                    CPeticionFichaJugador& p = PeticionFichaJugador();
                    p = CPeticionFichaJugador{};
                    p.m_pJugador = jugador;
                    p.m_nPagina = 6;
                    p.m_bOtroClub = 1;
                    p.m_bTraspaso = 1;
                };
                Comprobar(idioma, "clausula/955", AbrirPantalla(partida, 955, pedir), CerrarPantalla, {}, faltas,
                          diario);
                PeticionFichaJugador() = CPeticionFichaJugador{};
                jugador->QuitarOfertasJugador(rival);
                jugador->QuitarOfertasClub(rival);
                jugador->m_Contrato = contrato;
                for (uint32_t tipo : {1044u, CJugador::kAvisoClausulaPagada})  // the offer's notices
                    partida.m_pClub->QuitarAvisosTipoJugador(tipo, jugador->m_nId);
            }
            if (idioma.nCodigo != textos::kIdiomaEspanol && idioma.nCodigo != textos::kIdiomaArgentino)
                for (const GFXTextoDibujado& t : GFXTextosDibujados())
                    if (t.texto.find("cláusula de rescisión") != std::string::npos)
                        faltas.insert(Linea(idioma.pszNombre, "clausula", "spanish", t.texto));
        }
        // The coaches' window with no notices of theirs: the line that says so over their one
        // standing answer.
        if (Elegida(elegidas, "sin_avisos")) {
            ComprobarMensajesEmpleado(idioma, "sin_avisos", partida, 0, faltas, diario,
                                      [](const CVentanaMensajesEmpleado& v) {
                                          EXPECT_EQ(v.GetActual(), nullptr) << "the coaches have a notice";
                                      });
        }
        // The director of football's window with the notice that a club that lent us a player has
        // sold him (it names the buyer and the player), from the language's own notice file.
        if (Elegida(elegidas, "cesion_vendida")) {
            CPlantillasAvisos& plantillas = *CContextoJuego::m_pPlantillasAvisos;
            if (plantillas.Cargar())
                plantillas.CargarIdioma(idioma.nCodigo);
            constexpr uint32_t kAvisoCedidoTraspasado = 1503;
            constexpr int kColaSecretario = 4;
            CJugador* jugador = partida.m_pClub->GetJugador(1);
            CNXAviso aviso;
            aviso.IniciarValores(kAvisoCedidoTraspasado, jugador ? jugador->m_nId : 0, partida.m_Partido.m_nVisitante);
            partida.m_pClub->EnviarAviso(aviso);
            ComprobarMensajesEmpleado(idioma, "cesion_vendida", partida, kColaSecretario, faltas, diario,
                                      [](const CVentanaMensajesEmpleado& v) {
                                          EXPECT_TRUE(v.GetActual() && v.GetActual()->m_nTipo == kAvisoCedidoTraspasado);
                                      });
            partida.m_pClub->QuitarAvisosTipoJugador(kAvisoCedidoTraspasado, aviso.m_nJugador);
            if (idioma.nCodigo != textos::kIdiomaEspanol && idioma.nCodigo != textos::kIdiomaArgentino)
                for (const GFXTextoDibujado& t : GFXTextosDibujados())
                    if (t.texto.find("su cesión termina con el traspaso") != std::string::npos)
                        faltas.insert(Linea(idioma.pszNombre, "cesion_vendida", "spanish", t.texto));
        }
        if (idioma.nCodigo != textos::kIdiomaEspanol)
            ComprobarTraducciones(idioma, espanol, faltas);
    }
    GFXPonerClaveTexto(nullptr);
    textos::principal::g_nIdioma = idiomaAntes;
    textos::principal::AplicarIdiomaJuego(textos::principal::g_nIdioma);
    textos::edicion::AplicarIdioma(textos::edicion::g_nIdioma);

    if (const char* volcado = std::getenv("KLB_LEGIBILIDAD_VOLCADO")) {
        std::ofstream f(volcado);
        for (const std::string& s : faltas)
            f << s << "\n";
        std::ofstream(std::string(volcado) + ".diario") << diario;
    }
    const SFaltas conocidas = FaltasConocidas(elegidas);
    std::vector<std::string> nuevas, mendadas;
    std::set_difference(faltas.begin(), faltas.end(), conocidas.begin(), conocidas.end(), std::back_inserter(nuevas));
    std::set_difference(conocidas.begin(), conocidas.end(), faltas.begin(), faltas.end(), std::back_inserter(mendadas));
    for (const std::string& s : nuevas)
        ADD_FAILURE() << "fault: " << s;
    for (const std::string& s : mendadas)
        ADD_FAILURE() << "no longer found (take it off the list of known faults): " << s;
}

}  // namespace

namespace {

// Opens every screen the factory makes for the sample game, the pages its tabs open and the player
// card's pages, hands each to `juzgar` with its name and closes it again; a screen that does not open
// fails.
void RecorrerPantallas(const std::function<void(const std::string&, const CRORIridow&)>& juzgar)
{
    CPartidaMuestra partida;
    ASSERT_TRUE(partida.m_bLista) << "the sample game could not be made";
    int n = 0;
    const FabricaPantallas::CEntrada* tabla = FabricaPantallas::Tabla(n);
    int intentadas = 0, vistas = 0;
    // Opens a screen, judges it, and closes it again.
    auto mirar = [&](const std::string& nombre, const std::function<CRORIridow*()>& abrir) {
        ++intentadas;
        CRORIridow* ventana = nullptr;
        try {
            ventana = abrir();
        } catch (const CGFXException& e) {
            ADD_FAILURE() << nombre << " threw " << e.GetCode();
        }
        if (!ventana)
            return;
        GFXProcesarMensajes();
        ++vistas;
        juzgar(nombre, *ventana);
        CerrarPantalla(ventana);
        GFXProcesarMensajes();
    };
    for (int i = 0; i < n; ++i) {
        const int id = tabla[i].m_nId;
        if (id == 20030 || id == 955 || !tabla[i].m_pfnCrear)
            continue;
        const SPreparacion preparacion = Preparacion(partida, id);
        mirar(std::to_string(id), AbrirPantalla(partida, id, preparacion.poner));
        for (const SPestana& p : kPestanas)
            if (p.nPantalla == id) {
                const uint32_t pestana = p.nId;
                mirar(std::to_string(id) + "/" + p.pszPagina, AbrirPantalla(partida, id, {}, [pestana](CRORIridow* v) {
                          GFXPostClickId(v, pestana);
                          GFXProcesarMensajes();
                      }));
            }
        if (preparacion.quitar)
            preparacion.quitar();
    }
    if (CJugador* jugador = partida.m_pClub->GetJugador(0))
        for (const auto& [pagina, otroClub] : kPaginasFicha)
            mirar("955/" + std::to_string(pagina),
                  AbrirPantalla(partida, 955, [jugador, pagina = pagina, otroClub = otroClub] {
                      CPeticionFichaJugador& p = PeticionFichaJugador();
                      p = CPeticionFichaJugador{};
                      p.m_pJugador = jugador;
                      p.m_nPagina = pagina;
                      p.m_bOtroClub = otroClub;
                      p.m_bTraspaso = 1;
                  }));
    PeticionFichaJugador() = CPeticionFichaJugador{};
    // Every screen opened: one that did not would pass here unseen.
    EXPECT_EQ(vistas, intentadas);
    EXPECT_GT(vistas, 0);
}

// Every button of those screens takes its clicks on its picture alone: a button whose live area reached
// past its picture was pressed by a click beside what the player sees.
TEST(Legibilidad, CadaBotonSoloSobreSuImagen)
{
    RecorrerPantallas([](const std::string& nombre, const CRORIridow& ventana) {
        for (const SBotonFueraDeImagen& f : BotonesFueraDeImagen(ventana))
            ADD_FAILURE() << nombre << ": " << DescribirBotonFueraDeImagen(f);
    });
}

// Every button of those screens shows its whole plate: a picture wider or taller than its button has
// its right or bottom border cut at the button's edge.
TEST(Legibilidad, CadaBotonMuestraSuPlacaEntera)
{
    RecorrerPantallas([](const std::string& nombre, const CRORIridow& ventana) {
        for (const SBotonFueraDeImagen& f : BotonesConPlacaCortada(ventana))
            ADD_FAILURE() << nombre << ": " << DescribirBotonFueraDeImagen(f, "button");
    });
}

}  // namespace
