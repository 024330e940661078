// The sample world's mini photos: faces drawn from the players' appearance bytes.
#include "tools/makeworld/fotosmundo.h"

#include <cstdio>
#include <cstring>

#include "core/ficheroseditor.h"
#include "tools/makeworld/azarmundo.h"

namespace {

constexpr SColorMundo kPieles[4] = {{238, 204, 174}, {214, 168, 128}, {164, 114, 78}, {98, 64, 44}};
constexpr SColorMundo kPelos[5] = {{32, 26, 22}, {96, 60, 30}, {222, 186, 112}, {168, 72, 32}, {165, 165, 165}};
constexpr SColorMundo kFondos[3] = {{186, 198, 214}, {204, 204, 196}, {176, 196, 186}};

SColorMundo Oscurecer(SColorMundo c, int por100)
{
    auto f = [&](uint8_t v) { return static_cast<uint8_t>(v * por100 / 100); };
    return {f(c.r), f(c.g), f(c.b)};
}

SColorMundo Mezcla(SColorMundo a, SColorMundo b)
{
    return {static_cast<uint8_t>((a.r + b.r) / 2), static_cast<uint8_t>((a.g + b.g) / 2),
            static_cast<uint8_t>((a.b + b.b) / 2)};
}

}  // namespace

SColorMundo ColorPielMundo(uint8_t piel)
{
    return kPieles[piel >= 1 && piel <= 4 ? piel - 1 : 0];
}

SColorMundo ColorPeloMundo(uint8_t colorPelo)
{
    return kPelos[colorPelo >= 1 && colorPelo <= 5 ? colorPelo - 1 : 0];
}

CImagenMundo DibujarMiniFotoMundo(uint32_t semilla, const SFotoMundo& foto)
{
    CAzarMundo azar((static_cast<uint64_t>(semilla) << 32) ^ (static_cast<uint64_t>(foto.id) * 0x85EBCA77ull) ^ 0xF070ull);
    const SColorMundo piel = ColorPielMundo(foto.piel);
    const SColorMundo pelo = ColorPeloMundo(foto.colorPelo);
    CImagenMundo img(kAnchoMiniFoto, kAltoMiniFoto, 0);
    const uint8_t fondo = img.Color(kFondos[azar.Entero(3)]);
    img.Rectangulo(0, 0, img.Ancho(), img.Alto(), fondo);
    const uint8_t cPiel = img.Color(piel);
    const uint8_t cSombra = img.Color(Oscurecer(piel, 82));
    const uint8_t cPelo = img.Color(pelo);
    const uint8_t cCamiseta = img.Color(foto.camiseta);
    const uint8_t cCuello = img.Color(foto.cuello);
    const uint8_t cOjo = img.Color({250, 250, 250});
    const uint8_t cPupila = img.Color({40, 30, 30});
    const uint8_t cLabios = img.Color(Oscurecer({200, 110, 100}, foto.piel >= 3 ? 70 : 100));
    const uint8_t cBarba = img.Color(Mezcla(piel, pelo));

    const double cx = kAnchoMiniFoto / 2.0 + azar.Rango(-1, 1) * 0.5;
    const double cy = 20.0 + azar.Rango(0, 1);
    const double rx = 8.5 + azar.Rango(0, 2) * 0.5;
    const double ry = 11.5;
    const double linea = cy - ry * 0.45;  // hairline

    // Shoulders in the club's shirt with a collar in its second colour.
    img.Elipse(cx, kAltoMiniFoto + 3.0, 19.0, 13.0, cCamiseta);
    img.Elipse(cx, cy + ry + 6.0, 5.0, 3.0, cCuello);
    img.Rectangulo(static_cast<int>(cx) - 3, static_cast<int>(cy + ry) - 3, static_cast<int>(cx) + 3,
                   static_cast<int>(cy + ry) + 6, cSombra);

    // Long hair and curls lie behind the head.
    if (foto.tipoPelo == 3)
        img.Elipse(cx, cy + 1.0, rx + 3.0, ry + 2.0, cPelo);
    else if (foto.tipoPelo == 4)
        img.Elipse(cx, cy - 4.0, rx + 4.0, ry - 1.0, cPelo);

    img.Elipse(cx - rx, cy + 1.0, 2.0, 3.0, cSombra);
    img.Elipse(cx + rx, cy + 1.0, 2.0, 3.0, cSombra);
    img.Elipse(cx, cy, rx, ry, cPiel);

    // The hair on the head: everything of the head above the hairline
    // (crew cuts a little higher; a shaved head keeps only the sides).
    const double arriba = foto.tipoPelo == 5 ? linea - 2.0 : (foto.tipoPelo == 4 ? linea + 1.0 : linea);
    for (int y = static_cast<int>(cy - ry) - 1; y < static_cast<int>(arriba); ++y)
        for (int x = static_cast<int>(cx - rx) - 1; x <= static_cast<int>(cx + rx) + 1; ++x) {
            const double dx = (x + 0.5 - cx) / (rx + 0.8), dy = (y + 0.5 - cy) / (ry + 0.8);
            if (dx * dx + dy * dy > 1.0)
                continue;
            if (foto.tipoPelo == 2 && (x + 0.5 - cx) * (x + 0.5 - cx) < rx * rx * 0.5)
                continue;
            img.Poner(x, y, cPelo);
        }

    // Eyes, brows, nose and mouth.
    const int ojoY = static_cast<int>(cy) - 1;
    const int separa = 3 + static_cast<int>(azar.Entero(2));
    for (int lado : {-1, 1}) {
        const int ox = static_cast<int>(cx) + lado * separa - (lado < 0 ? 2 : 0);
        img.Rectangulo(ox, ojoY, ox + 2, ojoY + 2, cOjo);
        img.Poner(lado < 0 ? ox + 1 : ox, ojoY + 1, cPupila);
        img.Rectangulo(ox - (lado < 0 ? 1 : 0), ojoY - 2, ox + 2 + (lado > 0 ? 1 : 0), ojoY - 1, cPelo);
    }
    img.Rectangulo(static_cast<int>(cx), ojoY + 2, static_cast<int>(cx) + 1, ojoY + 5, cSombra);
    const int bocaY = static_cast<int>(cy) + 6;

    // Beards: 2 stubble, 3 moustache, 4 full beard.
    if (foto.tipoBarba == 2 || foto.tipoBarba == 4) {
        for (int y = bocaY - 2; y <= static_cast<int>(cy + ry) + 1; ++y)
            for (int x = static_cast<int>(cx - rx); x <= static_cast<int>(cx + rx); ++x) {
                const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
                if (dx * dx + dy * dy > 1.0)
                    continue;
                if (foto.tipoBarba == 4 || (x + y) % 2 == 0)
                    img.Poner(x, y, foto.tipoBarba == 4 ? cPelo : cBarba);
            }
    }
    if (foto.tipoBarba == 3 || foto.tipoBarba == 4)
        img.Rectangulo(static_cast<int>(cx) - 3, bocaY - 1, static_cast<int>(cx) + 4, bocaY, cPelo);
    img.Rectangulo(static_cast<int>(cx) - 2, bocaY, static_cast<int>(cx) + 3, bocaY + 1, cLabios);
    return img;
}

bool EscribirMiniFotosMundo(uint32_t semilla, const std::vector<SFotoMundo>& fotos)
{
    CCarpetaMundo carpeta;
    if (!carpeta.Abrir("dbdat\\minifoto"))
        return false;
    for (const SFotoMundo& f : fotos) {
        // The file name part of the engine's path "dbdat\minifoto\j98%05u.bmp".
        char ruta[64];
        RutaMiniFoto(ruta, sizeof(ruta), f.id);
        const char* nombre = std::strrchr(ruta, '\\');
        if (!carpeta.Grabar(nombre ? nombre + 1 : ruta, DibujarMiniFotoMundo(semilla, f).Bmp()))
            return false;
    }
    return true;
}
