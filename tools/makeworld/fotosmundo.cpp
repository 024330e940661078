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

namespace {

// A photo's face on a canvas, its shirt and collar in the colours given.
void DibujarMiniFoto(CLienzoMundo& l, uint32_t semilla, const SFotoMundo& foto, SColorMundo camiseta, SColorMundo cuello)
{
    CAzarMundo azar((static_cast<uint64_t>(semilla) << 32) ^ (static_cast<uint64_t>(foto.id) * 0x85EBCA77ull) ^ 0xF070ull);
    SRasgosCara rasgos = RasgosCaraMundo(semilla ^ (foto.id * 2246822519u), foto.edad);
    rasgos.piel = ColorPielMundo(foto.piel);
    rasgos.pelo = ColorPeloMundo(foto.colorPelo);
    // The looks' hair style and colour as the photo draws them (core/fotojugador.h), and the beards
    // (1 none, 2 stubble, 3 moustache, 4 full).
    rasgos.tipoPelo = EstiloPeloFoto(foto.tipoPelo, foto.colorPelo);
    rasgos.barba = foto.tipoBarba >= 1 && foto.tipoBarba <= 4 ? foto.tipoBarba - 1 : 0;
    rasgos.ropa = camiseta;
    rasgos.cuello = cuello;
    rasgos.corbata = false;
    rasgos.gafas = false;
    const SColorMundo fondo = kFondos[azar.Entero(3)];
    l.Degradado(0, fondo, kAltoMiniFoto, Oscurecer(fondo, 80));
    l.Pintar();
    DibujarCaraMundo(l, azar.Rango(-1, 1) * 0.5, 1, kAnchoMiniFoto, kAltoMiniFoto - 1, rasgos);
}

}  // namespace

CImagenMundo DibujarMiniFotoMundo(uint32_t semilla, const SFotoMundo& foto)
{
    CLienzoMundo l(kAnchoMiniFoto, kAltoMiniFoto);
    DibujarMiniFoto(l, semilla, foto, foto.camiseta, foto.cuello);
    return l.Imagen();
}

namespace {

// The face drawn three times, linear in the colours of its shirt and its collar: both black, then
// either white. Each pixel's change from the first to another is its share of that colour, and the
// photo in any two colours is the first plus those shares of them.
struct STresDibujosMundo {
    CLienzoMundo lienzo{kAnchoMiniFoto, kAltoMiniFoto};
    std::vector<uint32_t> base, camiseta, cuello;  // the drawings' pixels (CLienzoMundo::Pixeles)

    STresDibujosMundo(uint32_t semilla, const SFotoMundo& foto)
    {
        constexpr SColorMundo kNegro{0, 0, 0}, kBlanco{255, 255, 255};
        CLienzoMundo blanca(kAnchoMiniFoto, kAltoMiniFoto);
        DibujarMiniFoto(blanca, semilla, foto, kBlanco, kNegro);
        camiseta = blanca.Pixeles();
        CLienzoMundo cuelloBlanco(kAnchoMiniFoto, kAltoMiniFoto);
        DibujarMiniFoto(cuelloBlanco, semilla, foto, kNegro, kBlanco);
        cuello = cuelloBlanco.Pixeles();
        DibujarMiniFoto(lienzo, semilla, foto, kNegro, kNegro);
        base = lienzo.Pixeles();
    }

    static int Canal(uint32_t v, int k) { return static_cast<int>((v >> (16 - 8 * k)) & 0xFF); }

    SMapaCamisaFoto Mapa(const SFotoMundo& foto) const
    {
        SMapaCamisaFoto m;
        m.ancho = kAnchoMiniFoto;
        m.alto = kAltoMiniFoto;
        m.dibujada = {{foto.camiseta.r, foto.camiseta.g, foto.camiseta.b}, {foto.cuello.r, foto.cuello.g, foto.cuello.b}};
        m.cuotas.resize(base.size());
        auto cuota = [](uint32_t con, uint32_t sin) {
            const int d = (Canal(con, 0) - Canal(sin, 0)) + (Canal(con, 1) - Canal(sin, 1)) + (Canal(con, 2) - Canal(sin, 2));
            return std::clamp((d * 15 + 3 * 255 / 2) / (3 * 255), 0, 15);
        };
        for (std::size_t i = 0; i < base.size(); ++i)
            m.cuotas[i] = static_cast<uint8_t>((cuota(camiseta[i], base[i]) << 4) | cuota(cuello[i], base[i]));
        return m;
    }

    // The photo in the player's shirt, made of the three drawings. Each channel is the first
    // drawing's plus the shirt's and the collar's shares, as the white drawings give them to the
    // 255th, of the shirt's and the collar's colours: within a step or two of the canvas's rounding
    // of the face drawn in those colours.
    CImagenMundo Foto(const SFotoMundo& foto)
    {
        const int cs[3] = {foto.camiseta.r, foto.camiseta.g, foto.camiseta.b};
        const int cc[3] = {foto.cuello.r, foto.cuello.g, foto.cuello.b};
        std::vector<uint32_t> argb(base.size());
        for (std::size_t i = 0; i < base.size(); ++i) {
            uint32_t v = base[i] & 0xFF000000u;
            for (int k = 0; k < 3; ++k) {
                const int b = Canal(base[i], k);
                const int c = b + ((Canal(camiseta[i], k) - b) * cs[k] + (Canal(cuello[i], k) - b) * cc[k] + 127) / 255;
                v |= static_cast<uint32_t>(std::clamp(c, 0, 255)) << (16 - 8 * k);
            }
            argb[i] = v;
        }
        lienzo.PonerPixeles(argb);
        return lienzo.Imagen();
    }
};

}  // namespace

SMapaCamisaFoto MapaCamisaMundo(uint32_t semilla, const SFotoMundo& foto)
{
    return STresDibujosMundo(semilla, foto).Mapa(foto);
}

std::vector<uint8_t> BmpMiniFotoMundo(uint32_t semilla, const SFotoMundo& foto)
{
    STresDibujosMundo dibujos(semilla, foto);
    const SMapaCamisaFoto mapa = dibujos.Mapa(foto);
    std::vector<uint8_t> bmp = dibujos.Foto(foto).Bmp();
    AnadirMapaCamisaFoto(bmp, mapa);
    return bmp;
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
            if (!carpeta.Grabar(nombre ? nombre + 1 : ruta, BmpMiniFotoMundo(semilla, fotos[i])))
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
