// golesmuestra <game folder> [count]: writes sample goal files into the folder's "goles" until it
// holds `count` of them (5 by default). Each takes the first free number, as a saved goal does; no
// file already there is written over, so running it again adds nothing.
//
// A sample goal has the texts the goal-save dialog and the match give (name, description, the
// match's caption and texts, both teams) and a drawn thumbnail; its replay is the recording of a
// headless match between two made-up sides of those names, played until its first goal and a
// couple of seconds after it (the score the header keeps is that match's), so that the gallery
// plays it as it plays a goal saved from a match.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/win/busqueda.h"
#include "platform/win/rutas.h"
#include "app/golesmuestra.h"
#include "competitions/controlpartido.h"
#include "core/opcionespartido.h"
#include "simulator/repeticiongol.h"
#include "simulator/simulador.h"
#include "texts/tablas.h"
#include "texts/tx_klbwingaleriagoles.h"
#include "tools/comun/argumentos.h"

namespace {

// What each sample holds beyond the texts of the gallery's tables (tx_klbwingaleriagoles
// TX_MUESTRA_*, in their order) and its two sides (kLadosGolesMuestra): the stadium and the
// thumbnail's colours.
struct SGolMuestra {
    const char* estadio;
    CColor cielo, cesped;
};

const SGolMuestra kGolesMuestra[kNumGolesMuestra] = {
    {"Estadio Municipal", CColor(90, 140, 210), CColor(40, 130, 50)},
    {"", CColor(60, 90, 160), CColor(50, 150, 60)},
    {"Campo del Rio", CColor(30, 40, 80), CColor(30, 110, 40)},
    {"Estadio Nacional", CColor(120, 160, 220), CColor(45, 140, 55)},
    {"Ciudad Deportiva", CColor(200, 120, 80), CColor(55, 125, 45)},
};

// A sample's text in Spanish, as a goal saved in a Spanish game holds it (what a gallery that does
// not know the samples shows).
const char* EnEspanol(const char* const& texto)
{
    const char* t = textos::principal::TextoEnIdioma(texto, textos::kIdiomaEspanol);
    return t ? t : "";
}

// A player seen from the stands, (x, y) the top left of his head: head, shirt and legs.
void JugadorMiniatura(CGFXSurface& s, int x, int y, CColor camiseta)
{
    s.FillRect(CRectangulo(x + 1, y, x + 5, y + 4), CColor(235, 190, 150));
    s.FillRect(CRectangulo(x, y + 4, x + 6, y + 11), camiseta);
    s.FillRect(CRectangulo(x + 1, y + 11, x + 2, y + 16), CColor(30, 30, 40));
    s.FillRect(CRectangulo(x + 4, y + 11, x + 5, y + 16), CColor(30, 30, 40));
}

void BalonMiniatura(CGFXSurface& s, int x, int y)
{
    s.FillRect(CRectangulo(x - 2, y - 2, x + 2, y + 2), CColor(255, 255, 255));
    s.FillRect(CRectangulo(x - 1, y - 1, x + 1, y + 1), CColor(40, 40, 40));
}

// The ball's way: dots along the curve from (x0, y0) through the pull of (xc, yc) to (x1, y1).
void TrayectoMiniatura(CGFXSurface& s, int x0, int y0, int xc, int yc, int x1, int y1)
{
    for (int i = 0; i <= 10; ++i) {
        const double t = i / 10.0, a = (1 - t) * (1 - t), b = 2 * t * (1 - t), c = t * t;
        const int x = static_cast<int>(a * x0 + b * xc + c * x1), y = static_cast<int>(a * y0 + b * yc + c * y1);
        s.FillRect(CRectangulo(x, y, x + 2, y + 2), CColor(255, 245, 170));
    }
}

// A thumbnail of the goal's kind (the samples' order: a bicycle kick, a free kick over the wall, a
// counter-attack, a header, a chip over the keeper): sky, stands and the pitch with the goal at the
// far end, the scorer in red, the defenders in blue, the keeper in yellow and the ball's way. The
// scene keeps to the part the gallery's frame shows (x 12..100, y 4..68 of the 112 x 84).
void MiniaturaMuestra(int k, const SGolMuestra& g, CGFXSurface& s)
{
    const int w = CRepeticionGol::kAnchoMiniatura, h = CRepeticionGol::kAltoMiniatura;
    s.Create(w, h, 32);
    s.Gradient(CRectangulo(0, 0, w, 16), g.cielo, CColor(220, 230, 240));
    s.FillRect(CRectangulo(0, 16, w, 26), CColor(110, 100, 95));
    s.Gradient(CRectangulo(0, 26, w, h), g.cesped, CColor(20, 70, 25));
    // The goal: its net, posts and bar, and the area's line in front of it.
    const CColor blanco(240, 240, 240), rojo(220, 40, 40), azul(40, 80, 200), amarillo(240, 200, 40);
    const CColor piernas(30, 30, 40), piel(235, 190, 150), pase(255, 245, 170);
    s.FillRect(CRectangulo(36, 27, 76, 39), CColor(70, 110, 70));
    for (int x = 40; x < 76; x += 5)
        s.LineV(x, 28, 11, CColor(170, 190, 170));
    s.FillRect(CRectangulo(35, 26, 77, 28), blanco);
    s.FillRect(CRectangulo(35, 26, 37, 40), blanco);
    s.FillRect(CRectangulo(75, 26, 77, 40), blanco);
    s.Line(14, 46, 98, 46, CColor(200, 220, 200));
    switch (k % kNumGolesMuestra) {
    case 0:  // a bicycle kick: the scorer in the air on his back, his legs up to the ball
        JugadorMiniatura(s, 16, 50, azul);
        s.FillRect(CRectangulo(46, 48, 60, 53), rojo);
        s.FillRect(CRectangulo(41, 49, 46, 53), piel);
        s.Line(59, 49, 66, 41, piernas);
        s.Line(59, 52, 67, 43, piernas);
        TrayectoMiniatura(s, 68, 38, 64, 31, 58, 30);
        BalonMiniatura(s, 68, 38);
        JugadorMiniatura(s, 66, 24, amarillo);
        break;
    case 1:  // a free kick: the wall of four, the taker and the ball curling over them
        for (int i = 0; i < 4; ++i)
            JugadorMiniatura(s, 44 + 7 * i, 42, azul);
        JugadorMiniatura(s, 18, 50, rojo);
        BalonMiniatura(s, 27, 65);
        TrayectoMiniatura(s, 28, 62, 48, 10, 70, 32);
        JugadorMiniatura(s, 40, 24, amarillo);
        break;
    case 2:  // a counter-attack: passes up the pitch to the scorer's shot
        JugadorMiniatura(s, 14, 52, rojo);
        JugadorMiniatura(s, 88, 46, rojo);
        JugadorMiniatura(s, 46, 38, rojo);
        JugadorMiniatura(s, 64, 50, azul);
        s.Line(20, 57, 88, 52, pase);
        s.Line(89, 51, 53, 46, pase);
        TrayectoMiniatura(s, 50, 44, 50, 36, 44, 32);
        BalonMiniatura(s, 44, 32);
        JugadorMiniatura(s, 66, 24, amarillo);
        break;
    case 3:  // a header: a cross from the wing met by the scorer's head in front of goal
        JugadorMiniatura(s, 52, 32, rojo);
        JugadorMiniatura(s, 62, 36, azul);
        TrayectoMiniatura(s, 98, 62, 90, 16, 56, 30);
        BalonMiniatura(s, 55, 30);
        JugadorMiniatura(s, 40, 24, amarillo);
        break;
    default:  // a chip: the keeper come out, the ball lifted over him into the goal
        JugadorMiniatura(s, 52, 40, amarillo);
        s.FillRect(CRectangulo(49, 39, 52, 42), amarillo);
        s.FillRect(CRectangulo(58, 39, 61, 42), amarillo);
        JugadorMiniatura(s, 46, 50, rojo);
        BalonMiniatura(s, 56, 65);
        TrayectoMiniatura(s, 56, 62, 58, 0, 62, 32);
        break;
    }
}

// A made-up side: its id and name, eleven players with ids from `primerId`, names from the list.
void LadoMuestra(CEquipoControl& b, uint16_t id, const char* nombre, uint16_t primerId, int primerNombre)
{
    static const char* const kApellidos[] = {"Arana", "Bellido", "Cano", "Duran", "Esteve", "Ferrer", "Garrido",
                                             "Herrera", "Ibarra", "Jurado", "Lozano", "Moreno", "Navas", "Ortega",
                                             "Pedrosa", "Quiroga", "Rosales", "Salcedo", "Toledo", "Urrutia",
                                             "Vidal", "Zamora"};
    constexpr int n = sizeof kApellidos / sizeof kApellidos[0];
    b.m_nId = id;
    b.SetNombre(nombre);
    b.m_anValores[CEquipoControl::kNumValores - 1] = 1;
    for (int i = 0; i < CEquipoControl::kNumJugadores; ++i) {
        CJugadorControl& e = b.m_aJugadores[i];
        e.m_nId = static_cast<uint16_t>(primerId + i);
        e.SetNombre(kApellidos[(primerNombre + i) % n]);
        e.m_nDemarcacion = i == 0 ? 0 : (i < 5 ? 1 : (i < 9 ? 2 : 3));
        e.m_nMedia = 70;
        e.m_anCualidades[0] = 70;
        e.m_anExtra[2] = 70;
        e.m_anExtra[5] = 75;
    }
}

uint32_t g_nRelojMuestra = 0;
uint32_t RelojMuestra() { return g_nRelojMuestra += 33; }

// Plays a headless match between the sample's sides from `semilla` on until one scores, and keeps
// playing 60 ticks after the goal; false when no seed of a few dozen scores.
struct SPartidoMuestra {
    std::unique_ptr<CControlPartido> control;
    std::unique_ptr<CSimulador> sim;
    int trasGol = -1;
};
bool JugarHastaUnGol(int k, SPartidoMuestra& p)
{
    for (uint32_t semilla = 12 + 7 * static_cast<uint32_t>(k); semilla < 112 + 7 * static_cast<uint32_t>(k); ++semilla) {
        p.sim.reset();
        p.control = std::make_unique<CControlPartido>();
        CControlPartido& c = *p.control;
        c.m_Opciones.m_nModo = COpcionesPartido::kModoVer3D;
        c.m_Opciones.m_nDuracion = 0;
        c.m_Datos.m_nLargo = 105;
        c.m_Datos.m_nAncho = 68;
        c.m_Datos.m_nTerreno = 1;
        const SLadosGolMuestra& lados = kLadosGolesMuestra[k];
        LadoMuestra(c.m_aEquipos[0], static_cast<uint16_t>(900 + 2 * k), lados.equipo1, static_cast<uint16_t>(9000 + 40 * k), k);
        LadoMuestra(c.m_aEquipos[1], static_cast<uint16_t>(901 + 2 * k), lados.equipo2, static_cast<uint16_t>(9020 + 40 * k),
                    k + 11);
        g_nRelojMuestra = 0;
        p.sim = std::make_unique<CSimulador>(p.control.get());
        CSimulador& s = *p.sim;
        s.m_pReloj = &RelojMuestra;
        s.m_bSinVentana = 1;
        s.m_nSemillaPartido = semilla;
        if (!s.Cargar())
            return false;
        p.trasGol = -1;
        s.m_pDatosTrasTick = &p;
        s.m_pTrasTick = [](const CSimulador& v, void* datos) {
            auto& pm = *static_cast<SPartidoMuestra*>(datos);
            if (v.m_aEquipos[0].m_nGoles + v.m_aEquipos[1].m_nGoles == 0)
                return;
            if (++pm.trasGol >= 60)
                pm.sim->m_nCodigoFin = CSimulador::kCodigoSalir;
        };
        for (int runs = 0; runs < 50 && !s.m_bPartidoTerminado && s.m_nCodigoFin != CSimulador::kCodigoSalir; ++runs)
            s.Jugar();
        s.m_pTrasTick = nullptr;
        if (s.m_aEquipos[0].m_nGoles + s.m_aEquipos[1].m_nGoles > 0)
            return true;
    }
    return false;
}

int GolesEnCarpeta()
{
    return static_cast<int>(BuscarFicheros("goles\\*.rpl").size());
}

}  // namespace

int main(int argc, char** argv)
{
    constexpr const char* kUso = "usage: golesmuestra <game folder> [count]\n";
    if (const int estado = argumentos::Revisar(argc, argv, "golesmuestra", kUso); estado != argumentos::kSeguir)
        return estado;
    if (argc < 2) {
        std::fputs(kUso, stderr);
        return 2;
    }
    SetCarpetaJuego(argv[1]);
    const int cuenta = argc > 2 ? std::atoi(argv[2]) : 5;
    int escritos = 0;
    for (int i = 0; GolesEnCarpeta() < cuenta; ++i) {
        const int cuantos = kNumGolesMuestra;
        const SGolMuestra& g = kGolesMuestra[i % cuantos];
        const SLadosGolMuestra& lados = kLadosGolesMuestra[i % cuantos];
        SPartidoMuestra partido;
        if (!JugarHastaUnGol(i % cuantos, partido)) {
            std::fprintf(stderr, "golesmuestra: no match between %s and %s scored\n", lados.equipo1, lados.equipo2);
            return 1;
        }
        CSimulador& s = *partido.sim;
        CRepeticionGol r;
        r.RellenarCabecera(*partido.control, s.m_aEquipos, s.m_Escena.nDigitoCesped);
        // The title carries the sample's mark, whose texts the gallery takes from its tables in the
        // player's language; the other texts are the Spanish ones.
        namespace t = tx_klbwingaleriagoles;
        const int k = i % cuantos;
        r.PonerTexto(CRepeticionGol::kTitulo, TituloGolMuestra(k).c_str());
        r.PonerTexto(CRepeticionGol::kSubtitulo, EnEspanol(t::TX_MUESTRA_DESCRIPCION[k]));
        r.PonerTexto(CRepeticionGol::kTextoPartido1, EnEspanol(t::TX_MUESTRA_COMPETICION[k]));
        r.PonerTexto(CRepeticionGol::kTextoPartido3, EnEspanol(t::TX_MUESTRA_RONDA[k]));
        r.PonerTexto(CRepeticionGol::kTextoPartido2, g.estadio);
        CGFXSurface mini;
        MiniaturaMuestra(k, g, mini);
        r.PonerMiniatura(mini);
        const std::string ruta = r.Grabar(s.PistasRepeticion());
        if (ruta.empty()) {
            std::fprintf(stderr, "golesmuestra: a goal file could not be written in %s\n", argv[1]);
            return 1;
        }
        std::printf("%s\n", ruta.c_str());
        if (++escritos > 1000)
            return 1;
    }
    return 0;
}
