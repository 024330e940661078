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

// A thumbnail: sky, stands, the pitch with its lines and a ball.
void MiniaturaMuestra(const SGolMuestra& g, CGFXSurface& s)
{
    const int w = CRepeticionGol::kAnchoMiniatura, h = CRepeticionGol::kAltoMiniatura;
    s.Create(w, h, 32);
    s.Gradient(CRectangulo(0, 0, w, 20), g.cielo, CColor(220, 230, 240));
    s.FillRect(CRectangulo(0, 20, w, 34), CColor(110, 100, 95));
    s.Gradient(CRectangulo(0, 34, w, h), g.cesped, CColor(20, 70, 25));
    s.Line(0, 60, w - 1, 48, CColor(235, 235, 235));
    s.Line(70, 34, 90, h - 1, CColor(235, 235, 235));
    s.FillRect(CRectangulo(52, 52, 56, 56), CColor(255, 255, 255));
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
        MiniaturaMuestra(g, mini);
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
