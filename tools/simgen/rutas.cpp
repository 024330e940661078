// The paths the simulator's loader opens, and the check that the engine loads each one as its kind.
#include <cstdio>
#include <set>
#include <string>

#include "platform/lienzo/3d/animacion.h"
#include "platform/lienzo/3d/contenedor.h"
#include "platform/lienzo/3d/esqueleto.h"
#include "platform/lienzo/3d/malla.h"
#include "platform/lienzo/3d/mapa.h"
#include "platform/lienzo/3d/modelo.h"
#include "platform/lienzo/3d/texturas.h"
#include "platform/lienzo/gfx/paleta.h"
#include "platform/win/rutas.h"
#include "tools/simgen/catalogo.h"
#include "tools/simgen/simgen.h"

namespace {

// Builds the list of simulator data paths, each tagged with its kind, and tests single entries by
// loading them with the engine class for that kind. RutasSimgen feeds fixed names, catalogue
// records and the kits from the options through CListaRutasSim, which drops repeats and keeps
// first-come order. The RutasKit functions are the one place where kit file names are spelled, and
// RutasSimgen calls two of them for its own list. CargaRutaSim is independent of the list and
// takes one entry at a time.
class CListaRutasSim {
public:
    explicit CListaRutasSim(std::vector<SRutaSim>& rutas) : m_rRutas(rutas) {}
    void Pon(const std::string& ruta, ETipoRutaSim tipo)
    {
        // The comparison key is lower-cased for ASCII letters only, so "Simuldat\\Menus" and
        // "simuldat\\menus" count as one path. Slashes are not unified.
        std::string clave;
        for (char c : ruta)
            clave += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        // The first spelling and the first kind win; a later Pon of the same path under another
        // kind is ignored.
        if (m_Vistas.insert(clave).second)
            m_rRutas.push_back({ruta, tipo});
    }

private:
    // Refers to the caller's vector without owning it, so that vector has to outlive this object.
    std::vector<SRutaSim>& m_rRutas;
    std::set<std::string> m_Vistas;
};

// The format must hold exactly one integer conversion. Results longer than 255 characters are cut
// by snprintf, not overrun.
std::string FormatoRutaSim(const char* formato, int n)
{
    char b[256];
    std::snprintf(b, sizeof b, formato, n);
    return b;
}

}  // namespace

std::vector<SRutaSim> RutasSimgen(const COpcionesSimgen& opciones)
{
    std::vector<SRutaSim> rutas;
    CListaRutasSim l(rutas);
    // Palettes and the loading screen.
    for (const char* p : {"simuldat\\simulklb6.pal", "simuldat\\paletasoft.pal", "simuldat\\estadios\\g0\\paleta.pal",
                          "simuldat\\cespedesSW\\normal\\hierbanormal.pal",
                          "simuldat\\cespedesSW\\normalnoche\\hierbanormal.pal",
                          "simuldat\\cespedesSW\\nieve\\CESPEDnieve.pal",
                          "simuldat\\cespedesSW\\nievenoche\\CESPEDnieve.pal"})
        l.Pon(p, kRutaPaleta);
    for (const char* p : {"simuldat\\texturas\\otros\\fondo_soft.gif", "simuldat\\texturas\\otros\\barra_soft.gif",
                          "simuldat\\texturas\\otros\\fondo.gif", "simuldat\\texturas\\otros\\barra_progreso.gif"})
        l.Pon(p, kRutaTextura);
    // The picture between a match and the screens: at night, and by day.
    l.Pon("trivanto_demo.jpg", kRutaTextura);
    l.Pon("trivanto_demo_dia.jpg", kRutaTextura);
    // Animations: the skeleton, every catalogue record, the gestures.
    l.Pon(std::string("simuldat\\") + kEsqueletoSimgen, kRutaEsqueleto);
    // Records that share a file cost nothing extra, since Pon keeps a single entry per path.
    for (const CAnimacionCatalogo& r : g_aCatalogoAnimaciones)
        l.Pon(r.szFichero, kRutaAnimacion);
    for (const CGestoCatalogo& g : g_aCatalogoGestos)
        l.Pon(g.szFichero, kRutaGesto);
    // Goals, hardware and software.
    for (const char* c : {"simuldat\\cespedes\\", "simuldat\\cespedesSW\\"})
        for (const char* m : {"Postes", "red_atras", "red_arriba", "red_izquierda", "red_derecha"})
            l.Pon(std::string(c) + m + ".o3d", kRutaModelo);
    l.Pon("simuldat\\cespedes\\Red4.gif", kRutaTextura);
    // The generic stadium by day and night, with every modular count 0 to 7.
    const std::string gen = "simuldat\\Estadios\\generico\\";
    for (const char* p : {"Exterior1.GIF", "exterior2n.gif", "exterior2.gif", "explanada.gif", "grass.bmp", "sombra.gif"})
        l.Pon(gen + p, kRutaTextura);
    l.Pon(gen + "sombra.bsp", kRutaMapa);
    l.Pon("simuldat\\estadios\\texturas\\banquillo.GIF", kRutaTextura);
    l.Pon("simuldat\\estadios\\texturas\\vallas.gif", kRutaTextura);
    l.Pon("simuldat\\estadios\\texturas\\vallas01.gif", kRutaTextura);
    l.Pon("simuldat\\estadios\\texturas\\vallas02.gif", kRutaTextura);
    for (const char* cielo : {"cielodia", "cielonoche", "cielodianubes", "cielonochenubes"})
        l.Pon(gen + cielo + ".BMP", kRutaTextura);
    l.Pon("simuldat\\cespedes\\cielo.bsp", kRutaMapa);
    // The suffix serves both the file name and, through its first character, the choice of folder:
    // an empty one means day.
    for (const char* noche : {"", "noche"}) {
        l.Pon(gen + "exterior" + noche + ".bsp", kRutaMapa);
        // Half of n, rounded down, is the number of modules per piece: n = 7 gives 01 to 03, n = 0
        // or 1 gives none. Larger counts list the smaller ones again and Pon drops them, leaving
        // three maps per piece for day and three for night.
        for (int n = 0; n <= 7; ++n) {
            for (const char* pieza : {"esquinaSO", "esquinaSE", "esquinaNO", "esquinaNE", "fondoS", "fondoN", "largaE", "largaO"})
                for (int i = 1; i <= n / 2; ++i)
                    l.Pon(gen + pieza + FormatoRutaSim("0%u", i) + noche + ".bsp", kRutaMapa);
            // Odd counts below 7 bring in the cranes. Their names carry no number, so the three
            // passes add each crane once per day or night.
            if (n == 1 || n == 3 || n == 5)
                for (const char* grua : {"gruaS", "gruaN", "gruaE", "gruaO"})
                    l.Pon(gen + grua + noche + ".bsp", kRutaMapa);
        }
        // Here day or night picks a folder, while the file name stays the same. The leading
        // std::string is needed because two character pointers cannot be added.
        l.Pon(std::string("simuldat\\Estadios\\bspSoftWare\\") + (*noche ? "noche" : "dia") + "\\estadio.bsp", kRutaMapa);
        l.Pon(std::string("simuldat\\estadios\\BspSoftWare\\") + (*noche ? "noche" : "dia") + "\\lineas.bsp", kRutaMapa);
    }
    // Crowd frames: letters a to d, crowd sets 0 to 4, frames 1 to 5.
    for (char c = 'a'; c <= 'd'; ++c)
        for (int s = 0; s <= 4; ++s)
            for (int i = 1; i <= 5; ++i)
                l.Pon("simuldat\\estadios\\texturas\\" + std::string(1, c) + std::to_string(s) + "0" +
                          std::to_string(i) + ".gif",
                      kRutaTextura);
    // Grass by condition, day and night.
    for (const char* parte : {"dia", "noche"}) {
        // Condition comes first and time of day second, as in seco\\CESPEDsecodia.bsp.
        for (const char* palabra : {"seco", "lluvia", "nieve"})
            l.Pon(std::string("simuldat\\cespedes\\") + palabra + "\\CESPED" + palabra + parte + ".bsp", kRutaMapa);
        // Normal grass differs from the other conditions in having three numbered variants,
        // CESPEDnormaldia01.bsp to 03 by day and the same by night.
        for (int d = 1; d <= 3; ++d)
            l.Pon(std::string("simuldat\\cespedes\\normal\\CESPEDnormal") + parte + "0" + std::to_string(d) + ".bsp",
                  kRutaMapa);
    }
    // The software grass puts the night mark in the folder, not in the file name:
    // nievenoche\\CESPEDnieve.bsp. Those folders match the grass palettes listed at the start.
    for (const char* palabra : {"normal", "nieve"})
        for (const char* noche : {"", "noche"})
            l.Pon(std::string("simuldat\\cespedesSW\\") + palabra + noche + "\\CESPED" + palabra + ".bsp", kRutaMapa);
    for (char c = 'a'; c <= 'f'; ++c)
        l.Pon(std::string("simuldat\\cespedes\\grises\\gris1") + c + ".bmp", kRutaTextura);
    // One bitmap per condition, shared by day and night, unlike the maps above.
    for (const char* palabra : {"seco", "lluvia", "nieve"})
        l.Pon(std::string("simuldat\\cespedes\\") + palabra + "\\cesped" + palabra + ".bmp", kRutaTextura);
    // Mud, puddles, marks, lines.
    l.Pon("simuldat\\cespedes\\barro1.gif", kRutaTextura);
    l.Pon("simuldat\\cespedes\\barro1alfa.gif", kRutaTextura);
    // Five mud models are listed against a single mud texture and its alpha mask.
    for (int n = 1; n <= 5; ++n)
        l.Pon("simuldat\\cespedes\\barro" + std::to_string(n) + ".p3d", kRutaModelo);
    l.Pon("simuldat\\cespedes\\charco.gif", kRutaTextura);
    // Each ground mark needs three files with the same stem: model, colour texture and alpha mask.
    for (const char* m : {"marcas_suelo", "marcas_suelo_2", "marcas_suelo_3"}) {
        l.Pon(std::string("simuldat\\modelos\\mancha\\") + m + ".o3d", kRutaModelo);
        l.Pon(std::string("simuldat\\modelos\\mancha\\") + m + ".gif", kRutaTextura);
        l.Pon(std::string("simuldat\\modelos\\mancha\\") + m + "_alpha.gif", kRutaTextura);
    }
    l.Pon("simuldat\\cespedes\\linea.bmp", kRutaTextura);
    l.Pon("simuldat\\cespedes\\lineas.bsp", kRutaMapa);
    // Ball, small models, cursors.
    for (int n = 0; n <= 2; ++n)
        l.Pon("simuldat\\modelos\\balon" + std::to_string(n) + ".o3d", kRutaModelo);
    l.Pon("simuldat\\modelos\\balon.bmp", kRutaTextura);
    for (const char* marca : {"trivanto", "velmora", "ostrevia"})
        for (const char* red : {"redhw.bmp", "redhw3.bmp"})
            l.Pon(std::string("simuldat\\modelos\\") + marca + "\\" + red, kRutaTextura);
    l.Pon("simuldat\\Modelos\\ridisombra.p3d", kRutaModelo);
    l.Pon("simuldat\\modelos\\banderin.p3d", kRutaModelo);
    l.Pon("simuldat\\modelos\\banderin.o3d", kRutaModelo);
    l.Pon("simuldat\\modelos\\tarjetaamarilla.o3d", kRutaModelo);
    l.Pon("simuldat\\modelos\\tarjetaRoja.o3d", kRutaModelo);
    for (const char* t : {"amarilla.bmp", "roja.bmp", "banderin.bmp"})
        l.Pon(std::string("simuldat\\modelos\\") + t, kRutaTextura);
    for (const char* c : {"curjugamarillo", "curjugverde", "curjugazul", "curjugrojo", "curpasazul", "curpasrojo",
                          "flechaverde", "flechaamarilla", "flecharoja"}) {
        // Every cursor is listed twice, once among the ordinary models and once in the software
        // folder. The paths differ, so Pon keeps both.
        l.Pon(std::string("simuldat\\modelos\\cursores\\") + c + ".o3d", kRutaModelo);
        l.Pon(std::string("simuldat\\cespedesSW\\") + c + ".o3d", kRutaModelo);
    }
    // Attack sprites and the shot trail.
    l.Pon("Simuldat\\Texturas\\Otros\\AzulAtaque.gif", kRutaTextura);
    l.Pon("Simuldat\\Texturas\\Otros\\RojaAtaque.gif", kRutaTextura);
    l.Pon("Simuldat\\texturas\\Otros\\flechatiro.gif", kRutaTextura);
    l.Pon("simuldat\\texturas\\otros\\alrabo.gif", kRutaTextura);
    l.Pon("Simuldat\\Esqbiped_Rabo.fsq", kRutaEsqueleto);
    l.Pon("simuldat\\flechatiro.mpp", kRutaMalla);
    // Radar, titles, menus.
    for (const char* p : {"simuldat\\texturas\\radar.gif", "simuldat\\texturas\\radar_alpha.gif",
                          "simuldat\\menus\\textura_titulos.gif", "Simuldat\\menus\\menus.gif",
                          "Simuldat\\menus\\menusSW.gif", "Simuldat\\menus\\vcr.gif", "Simuldat\\menus\\marcador.gif",
                          "Simuldat\\menus\\marcador_alpha.gif"})
        l.Pon(p, kRutaTextura);
    // The figures: meshes, skins, boots, kits.
    l.Pon("simuldat\\jugador.mpp", kRutaMalla);
    l.Pon("simuldat\\portero.mpp", kRutaMalla);
    for (const char* p : {"piel blanca", "piel negra", "piel mulata", "piel china", "pielportblanco", "pielportnegro",
                          "pielportmulato", "pielportchino"})
        l.Pon(std::string("simuldat\\texturas\\pieles\\") + p + ".gif", kRutaTextura);
    l.Pon("simuldat\\texturas\\otros\\bota.bmp", kRutaTextura);
    // Generic faces: bases by skin, hair and beard by style and colour, with their masks.
    const std::string caras = "simuldat\\texturas\\caras\\genericas\\";
    // Skin letter and face number combine freely, 4 * 7 = 28 textures from TCB1.gif to TCO7.gif.
    for (char piel : {'B', 'N', 'M', 'O'})
        for (int n = 1; n <= 7; ++n)
            l.Pon(caras + "TC" + piel + std::to_string(n) + ".gif", kRutaTextura);
    // A style has one MP file for all its colours and six TP files, one per colour, so the mask is
    // added outside the colour loop.
    for (char estilo : {'C', 'N', 'L', 'R'}) {
        l.Pon(caras + "MP" + estilo + "1.gif", kRutaTextura);
        for (char color : {'R', 'A', 'M', 'B', 'P', 'C'})
            l.Pon(caras + "TP" + estilo + "1" + color + ".gif", kRutaTextura);
    }
    // Same scheme as the hair, with MB and TB names. The upper-case extension is kept as written
    // in the stored path, though Pon ignores case when comparing.
    for (char barba : {'V', 'P', 'B'}) {
        l.Pon(caras + "MB" + barba + "1.GIF", kRutaTextura);
        for (char color : {'R', 'A', 'M', 'B', 'P', 'C'})
            l.Pon(caras + "TB" + barba + "1" + color + ".GIF", kRutaTextura);
    }
    const std::string cam = "simuldat\\texturas\\camisetas\\";
    for (const char* p : {"sombras.gif", "brillos.gif", "sombras_dorsal.gif", "brillos_dorsal.gif", "sombrasSW.gif",
                          "sombrasSW_dorsal.gif", "Varios\\a\\ca4303.gif", "Varios\\a\\da4303.gif",
                          "Varios\\b\\cb4303.gif", "Varios\\b\\db4303.gif"})
        l.Pon(cam + p, kRutaTextura);
    for (int n = 1; n <= kKitsPorteroSimgen; ++n)
        for (const std::string& p : RutasKitPorteroSimgen(n, false))
            l.Pon(p, kRutaTextura);
    // The number is padded to two digits, giving arbitro01.gif to arbitro04.gif, each with its
    // matching Dorsal file.
    for (int n = 1; n <= 4; ++n) {
        l.Pon(cam + FormatoRutaSim("arbitro%02d.gif", n), kRutaTextura);
        l.Pon(cam + FormatoRutaSim("Dorsal arbitro%02d.gif", n), kRutaTextura);
    }
    // This is the only part that depends on the options. A team listed twice still yields four
    // entries, and with no kits the fixed list is returned alone.
    for (const COpcionesSimgen::SKit& k : opciones.m_Kits)
        for (const std::string& p : RutasKitSimgen(k.nEquipo, false))
            l.Pon(p, kRutaTextura);
    return rutas;
}

std::vector<std::string> RutasKitSimgen(int equipo, bool copia)
{
    const std::string cam = copia ? "simuldat\\texturas\\camisetas\\backup\\" : "simuldat\\texturas\\camisetas\\";
    // Four files make up a kit: the ca and da pair in folder a, and the cb and db pair in folder
    // b. Team 12 gives a\\ca0012.gif; numbers above 9999 simply widen the name.
    return {cam + FormatoRutaSim("a\\ca%04d.gif", equipo), cam + FormatoRutaSim("a\\da%04d.gif", equipo),
            cam + FormatoRutaSim("b\\cb%04d.gif", equipo), cam + FormatoRutaSim("b\\db%04d.gif", equipo)};
}

std::vector<std::string> RutasKitOriginalSimgen(int equipo)
{
    // File names must stay equal to those of RutasKitSimgen, so that a kit and its original differ
    // only by folder.
    const std::string cam = "simuldat\\texturas\\camisetas\\original\\";
    return {cam + FormatoRutaSim("a\\ca%04d.gif", equipo), cam + FormatoRutaSim("a\\da%04d.gif", equipo),
            cam + FormatoRutaSim("b\\cb%04d.gif", equipo), cam + FormatoRutaSim("b\\db%04d.gif", equipo)};
}

std::vector<std::string> RutasKitPorteroSimgen(int numero, bool original)
{
    const std::string cam = original ? "simuldat\\texturas\\camisetas\\original\\" : "simuldat\\texturas\\camisetas\\";
    // Goalkeeper kits have two files and two-digit numbers: kit 3 gives ropaport03.gif and
    // dorsalport03.gif.
    return {cam + FormatoRutaSim("ropaport%02d.gif", numero), cam + FormatoRutaSim("dorsalport%02d.gif", numero)};
}

// Each case loads into a local object that is destroyed on return, so the call reports success and
// keeps nothing loaded.
bool CargaRutaSim(const SRutaSim& r)
{
    const char* ruta = r.sRuta.c_str();
    switch (r.eTipo) {
    case kRutaTextura: {
        CGFX3DTexture t;
        // A successful Create is not enough: a texture that reports itself empty also counts as a
        // failure.
        return t.Create(ruta) && !t.IsEmpty();
    }
    case kRutaPaleta: {
        CGFXPalette p;
        return p.Load(ruta);
    }
    case kRutaModelo: {
        CGFX3DModelo m;
        return m.Create(ruta);
    }
    case kRutaMapa: {
        Bsp_Map m;
        // A map that loads but has no polygons is rejected, since it would show nothing.
        return m.Create(ruta, 1) && m.GetNumPoligonos() > 0;
    }
    case kRutaEsqueleto: {
        CEsqueleto e;
        return e.Create(ruta, 30, 500, 6);
    }
    case kRutaAnimacion: {
        std::vector<uint8_t> datos;
        CAnimacion a;
        a.SetNumHuesos(CEsqHum::kNumHuesos);
        // The order matters: the read fills datos, and the short-circuit keeps LoadMemoria from
        // parsing a buffer whose read failed. The file goes through memory here, whereas the other
        // kinds hand the path to their class.
        return LeeFicheroL3D(ruta, datos) && a.LoadMemoria(datos.data(), datos.size());
    }
    case kRutaGesto: {
        CGFX3DAnimacionPieza g;
        return g.AnyadeAnimacion(ruta);
    }
    case kRutaMalla: {
        CGFX3DMallaElastica m;
        return m.Create(ruta);
    }
    }
    // Reached only when eTipo matches none of the cases, so an unknown kind counts as a failed
    // load. A new kind needs its own case above.
    return false;
}
