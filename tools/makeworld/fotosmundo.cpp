// The sample world's mini photos: faces drawn from the players' appearance bytes.
#include "tools/makeworld/fotosmundo.h"

#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <thread>

#include "core/ficheroseditor.h"
#include "core/fotojugador.h"
#include "tools/makeworld/azarmundo.h"
#include "tools/makeworld/caramundo.h"
#include "tools/makeworld/lienzomundo.h"

namespace {

SColorMundo Mundo(SColorFoto c)
{
    return {c.r, c.g, c.b};
}

const SColorMundo kFondos[kNumFondosFoto] = {Mundo(kFondosFoto[0]), Mundo(kFondosFoto[1]), Mundo(kFondosFoto[2])};

SColorMundo Oscurecer(SColorMundo c, int por100)
{
    auto f = [&](uint8_t v) { return static_cast<uint8_t>(v * por100 / 100); };
    return {f(c.r), f(c.g), f(c.b)};
}

}  // namespace

SColorMundo ColorPielMundo(uint8_t piel)
{
    return Mundo(ColorPielFoto(piel));
}

SColorMundo ColorPeloMundo(uint8_t colorPelo)
{
    return Mundo(ColorPeloFoto(colorPelo));
}

CImagenMundo DibujarMiniFotoMundo(uint32_t semilla, const SFotoMundo& foto)
{
    CAzarMundo azar((static_cast<uint64_t>(semilla) << 32) ^ (static_cast<uint64_t>(foto.id) * 0x85EBCA77ull) ^ 0xF070ull);
    SRasgosCara rasgos = RasgosCaraMundo(semilla ^ (foto.id * 2246822519u), foto.edad);
    rasgos.piel = ColorPielMundo(foto.piel);
    rasgos.pelo = ColorPeloMundo(foto.colorPelo);
    // The looks' hair style and colour as the photo draws them (core/fotojugador.h), and the beards
    // (1 none, 2 stubble, 3 moustache, 4 full).
    rasgos.tipoPelo = EstiloPeloFoto(foto.tipoPelo, foto.colorPelo);
    rasgos.barba = foto.tipoBarba >= 1 && foto.tipoBarba <= 4 ? foto.tipoBarba - 1 : 0;
    rasgos.ropa = foto.camiseta;
    rasgos.cuello = foto.cuello;
    rasgos.corbata = false;
    rasgos.gafas = false;
    CLienzoMundo l(kAnchoMiniFoto, kAltoMiniFoto);
    const SColorMundo fondo = kFondos[azar.Entero(3)];
    l.Degradado(0, fondo, kAltoMiniFoto, Oscurecer(fondo, 80));
    l.Pintar();
    DibujarCaraMundo(l, azar.Rango(-1, 1) * 0.5, 1, kAnchoMiniFoto, kAltoMiniFoto - 1, rasgos);
    return l.Imagen();
}

CImagenMundo DibujarSinFotoMundo()
{
    constexpr double w = kAnchoMiniFoto, h = kAltoMiniFoto;
    CLienzoMundo l(kAnchoMiniFoto, kAltoMiniFoto);
    l.Degradado(0, kFondos[0], h, Oscurecer(kFondos[0], 80));
    l.Pintar();
    cairo_t* cr = l.Cr();
    // The shoulders: a rounded bust reaching the bottom edge; the head above it, a little apart.
    const SColorMundo figura{120, 128, 142};
    l.Color(figura);
    cairo_new_path(cr);
    cairo_move_to(cr, 2, h);
    cairo_curve_to(cr, 2, h * 0.72, w * 0.3, h * 0.66, w * 0.5, h * 0.66);
    cairo_curve_to(cr, w * 0.7, h * 0.66, w - 2, h * 0.72, w - 2, h);
    cairo_close_path(cr);
    cairo_fill(cr);
    l.Color(kFondos[0]);
    l.Elipse(w * 0.5, h * 0.4, w * 0.24, h * 0.25);
    l.Color(figura);
    l.Elipse(w * 0.5, h * 0.38, w * 0.2, h * 0.22);
    return l.Imagen();
}

CImagenMundo DibujarPartesCaraMundo()
{
    // Each cell as a photo draws its face: one pixel down, the rest of the height.
    CLienzoMundo l(kAnchoFotoCara * kNumCapasCara, kAltoFotoCara * kNumAnchosCara);
    for (int fila = 0; fila < kNumAnchosCara; ++fila)
        for (int capa = 0; capa < kNumCapasCara; ++capa)
            DibujarCapaCaraMundo(l, capa * kAnchoFotoCara, fila * kAltoFotoCara + 1, kAnchoFotoCara, kAltoFotoCara - 1,
                                 kAnchosCara[fila], capa);
    return l.Mascara();
}

bool EscribirMiniFotosMundo(uint32_t semilla, const std::vector<SFotoMundo>& fotos, unsigned hilos)
{
    CCarpetaMundo carpeta;
    if (!carpeta.Abrir("dbdat\\minifoto"))
        return false;
    // A photo depends on the seed and its player alone, so a few threads draw them, each every n-th
    // one: the files come out the same whatever the number of threads.
    std::atomic<bool> ok{true};
    auto dibujar = [&](std::size_t primero, std::size_t paso) {
        for (std::size_t i = primero; i < fotos.size() && ok.load(std::memory_order_relaxed); i += paso) {
            // The file name part of the engine's path "dbdat\minifoto\j98%05u.bmp".
            char ruta[64];
            RutaMiniFoto(ruta, sizeof(ruta), fotos[i].id);
            const char* nombre = std::strrchr(ruta, '\\');
            if (!carpeta.Grabar(nombre ? nombre + 1 : ruta, DibujarMiniFotoMundo(semilla, fotos[i]).Bmp()))
                ok = false;
        }
    };
    const unsigned nucleos = std::thread::hardware_concurrency();
    const std::size_t n = std::clamp<std::size_t>(nucleos ? std::min(nucleos, hilos) : hilos, 1, kHilosMiniFotos);
    std::vector<std::thread> otros;
    for (std::size_t h = 1; h < n && fotos.size() > 64; ++h) {
        try {
            otros.emplace_back(dibujar, h, n);
        } catch (const std::system_error&) {
            break;
        }
    }
    // This thread takes the first share and those of the threads that could not be started.
    const std::size_t paso = otros.empty() ? 1 : n;
    for (std::size_t h = 0; h < paso; ++h)
        if (h == 0 || h > otros.size())
            dibujar(h, paso);
    for (std::thread& t : otros)
        t.join();
    return ok;
}
