// golesmuestra <game folder> [count]: writes sample goal files into the folder's "goles" until it
// holds `count` of them (5 by default). Each takes the first free number, as a saved goal does; no
// file already there is written over, so running it again adds nothing.
//
// A sample goal has the texts the goal-save dialog and the match give (name, description, the
// match's caption and texts, both teams and the score) and a drawn thumbnail; its replay tracks are
// empty.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/win/busqueda.h"
#include "platform/win/rutas.h"
#include "simulator/repeticiongol.h"

namespace {

struct SGolMuestra {
    const char* nombre;
    const char* descripcion;
    const char* captura;
    const char* texto1;
    const char* texto2;
    const char* equipo1;
    const char* equipo2;
    int goles1, goles2;
    CColor cielo, cesped;
};

const SGolMuestra kGolesMuestra[] = {
    {"Chilena", "de espaldas a puerta", "LIGA", "Jornada 12", "Estadio Municipal", "Sporting Norte", "Real Sur",
     2, 1, CColor(90, 140, 210), CColor(40, 130, 50)},
    {"Falta directa", "por encima de la barrera", "COPA", "Cuartos de final", "", "Atletico Este", "Union Oeste", 1,
     0, CColor(60, 90, 160), CColor(50, 150, 60)},
    {"Contragolpe", "tres toques", "LIGA", "Jornada 30", "Campo del Rio", "Deportivo Lago", "Racing Monte", 3, 3,
     CColor(30, 40, 80), CColor(30, 110, 40)},
    {"Cabezazo", "en el ultimo minuto", "SUPERCOPA", "Final", "Estadio Nacional", "Sporting Norte",
     "Atletico Este", 1, 2, CColor(120, 160, 220), CColor(45, 140, 55)},
    {"Vaselina", "sobre el portero", "AMISTOSO", "", "Ciudad Deportiva", "Real Sur", "Union Oeste", 4, 0,
     CColor(200, 120, 80), CColor(55, 125, 45)},
};

void PonerTextoCabecera(CRepeticionGol& r, int offset, int tam, const char* texto)
{
    std::strncpy(reinterpret_cast<char*>(r.Cabecera() + offset), texto, static_cast<size_t>(tam - 1));
}

void PonerEnteroCabecera(CRepeticionGol& r, int offset, int32_t n)
{
    for (int i = 0; i < 4; ++i)
        r.Cabecera()[offset + i] = static_cast<uint8_t>(static_cast<uint32_t>(n) >> (8 * i));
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

int GolesEnCarpeta()
{
    return static_cast<int>(BuscarFicheros("goles\\*.rpl").size());
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "use: golesmuestra <game folder> [count]\n");
        return 2;
    }
    SetCarpetaJuego(argv[1]);
    const int cuenta = argc > 2 ? std::atoi(argv[2]) : 5;
    int escritos = 0;
    for (int i = 0; GolesEnCarpeta() < cuenta; ++i) {
        const SGolMuestra& g = kGolesMuestra[i % (sizeof kGolesMuestra / sizeof kGolesMuestra[0])];
        CRepeticionGol r;
        std::memset(r.Cabecera(), 0, CRepeticionGol::kTamCabecera);
        PonerEnteroCabecera(r, CRepeticionGol::kOffVersion, CRepeticionGol::kFormato);
        r.PonerTexto(CRepeticionGol::kTitulo, g.nombre);
        r.PonerTexto(CRepeticionGol::kSubtitulo, g.descripcion);
        r.PonerTexto(CRepeticionGol::kTextoPartido1, g.captura);
        r.PonerTexto(CRepeticionGol::kTextoPartido3, g.texto1);
        r.PonerTexto(CRepeticionGol::kTextoPartido2, g.texto2);
        const int equipos[2] = {CRepeticionGol::kOffEquipos, CRepeticionGol::kOffEquipos + CRepeticionGol::kTamEquipo};
        PonerTextoCabecera(r, equipos[0] + CRepeticionGol::kEqNombre, 20, g.equipo1);
        PonerTextoCabecera(r, equipos[1] + CRepeticionGol::kEqNombre, 20, g.equipo2);
        PonerEnteroCabecera(r, equipos[0] + CRepeticionGol::kEqGoles, g.goles1);
        PonerEnteroCabecera(r, equipos[1] + CRepeticionGol::kEqGoles, g.goles2);
        CGFXSurface mini;
        MiniaturaMuestra(g, mini);
        r.PonerMiniatura(mini);
        const std::string ruta = r.Grabar({});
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
