// A club's colours read from its badge, and pictures painted in them by their colour maps.
#include "screens/club/coloresclub.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>
#include <vector>

#include "core/contextopasos.h"
#include "core/equipo.h"
#include "core/ficheroseditor.h"
#include "core/fotojugador.h"
#include "platform/lienzo/fichero.h"

bool ColoresDeEscudo(const CGFXSurface& escudo, SColoresClub& colores)
{
    const int w = escudo.Width(), h = escudo.Height();
    if (w <= 0 || h <= 0)
        return false;
    auto visible = [&](int x, int y, uint32_t& rgb) {
        const uint32_t c = escudo.ColorVisible(x, y);
        rgb = c & 0xFFFFFFu;
        return (c >> 24) >= 128;
    };
    // The outline: the first pixel the shield shows along its middle row.
    uint32_t contorno = 0;
    bool hayContorno = false;
    for (int x = 0; x < w && !hayContorno; ++x)
        hayContorno = visible(x, h / 2, contorno);
    struct SUso {
        int pixeles = 0;
        int indice = 256;  // the lowest palette entry showing it; 256 without a palette
    };
    std::unordered_map<uint32_t, SUso> usos;
    int campo = 0;
    const bool paleta = escudo.Depth() == 8 && escudo.HasPalette();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t rgb = 0;
            if (!visible(x, y, rgb) || (hayContorno && rgb == contorno))
                continue;
            SUso& u = usos[rgb];
            ++u.pixeles;
            if (paleta)
                u.indice = std::min(u.indice, static_cast<int>(escudo.GetPixel(x, y)));
            ++campo;
        }
    struct SColorUsado {
        uint32_t rgb;
        SUso uso;
    };
    std::vector<SColorUsado> orden;
    for (const auto& [rgb, u] : usos)
        orden.push_back({rgb, u});
    if (orden.size() < 2)
        return false;
    // The colours that cover a tenth of the field or more (a star, a line of a motto are less),
    // in their palette's order, which lists a badge's first colour before its second; the most
    // used first where fewer than two do, or the picture has no palette. Ties go to the lower
    // value, so that the answer never depends on the map's order.
    auto masUsado = [](const SColorUsado& a, const SColorUsado& b) {
        return a.uso.pixeles != b.uso.pixeles ? a.uso.pixeles > b.uso.pixeles : a.rgb < b.rgb;
    };
    std::sort(orden.begin(), orden.end(), masUsado);
    const auto grandes = static_cast<std::size_t>(
        std::count_if(orden.begin(), orden.end(), [&](const SColorUsado& c) { return c.uso.pixeles * 10 >= campo; }));
    if (grandes >= 2 && paleta)
        std::stable_sort(orden.begin(), orden.begin() + static_cast<std::ptrdiff_t>(grandes),
                         [](const SColorUsado& a, const SColorUsado& b) { return a.uso.indice < b.uso.indice; });
    colores.primero = CColor(orden[0].rgb);
    colores.segundo = CColor(orden[1].rgb);
    return true;
}

bool ColoresDelClub(CEquipo& equipo, SColoresClub& colores)
{
    char nombre[16];
    char ruta[64];
    std::snprintf(ruta, sizeof ruta, "dbdat\\miniesc\\%s.bmp", NombreEscudo(equipo.m_nId, nombre, sizeof nombre));
    if (equipo.m_nId == 0 || !CNXFile::ExisteFichero(ruta))
        return false;
    const CGFXSurface* escudo = equipo.GetEscudoMini();
    return escudo && ColoresDeEscudo(*escudo, colores);
}

SCamisaFoto CamisaFotoDe(const CJugador* jugador)
{
    SColoresClub c;
    CEquipo* club = EquipoDeJugador(jugador);
    if (!club || !ColoresDelClub(*club, c))
        return kCamisaSinClub;
    auto foto = [](CColor k) { return SColorFoto{static_cast<uint8_t>(k.R()), static_cast<uint8_t>(k.G()),
                                                 static_cast<uint8_t>(k.B())}; };
    return {foto(c.primero), foto(c.segundo)};
}

bool PintarConColoresClub(CGFXSurface& imagen, const char* mapa, const SColoresClub& colores)
{
    if (imagen.IsEmpty() || imagen.Depth() != 32)
        return false;
    CGFXSurface m;
    if (!CNXFile::ExisteFichero(mapa) || !m.Create(mapa, 0, -1, 32) || m.Width() != imagen.Width() ||
        m.Height() != imagen.Height())
        return false;
    // Each pixel is its colour with the shares of the shop's two colours given to the club's:
    // the drawing was linear in them, so the edges' blends come out as the club's.
    const int d1[3] = {colores.primero.R() - kColoresTienda.primero.R(), colores.primero.G() - kColoresTienda.primero.G(),
                       colores.primero.B() - kColoresTienda.primero.B()};
    const int d2[3] = {colores.segundo.R() - kColoresTienda.segundo.R(), colores.segundo.G() - kColoresTienda.segundo.G(),
                       colores.segundo.B() - kColoresTienda.segundo.B()};
    int paso = 0;
    uint8_t* bits = imagen.Lock(&paso);
    if (!bits)
        return false;
    for (int y = 0; y < imagen.Height(); ++y) {
        auto* fila = reinterpret_cast<uint32_t*>(bits + static_cast<std::ptrdiff_t>(y) * paso);
        for (int x = 0; x < imagen.Width(); ++x) {
            const uint32_t cuota = m.GetPixel(x, y);
            const int a = static_cast<int>((cuota >> 16) & 0xFF), b = static_cast<int>((cuota >> 8) & 0xFF);
            if (a == 0 && b == 0)
                continue;
            fila[x] = PixelConCuotas(fila[x], a, b, 255, d1, d2);
        }
    }
    imagen.Unlock();
    return true;
}
