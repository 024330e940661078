// The club office composes its shirt textures with the chosen sponsor's badge.
#include "club/camisetas.h"

#include <cstdio>

#include "club/contratosponsor.h"
#include "club/humanoequipoclub.h"
#include "core/equipo.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/paquetes.h"
#include "platform/win/ficheros.h"

namespace {

constexpr int kAnchoCamiseta = 256, kAltoCamiseta = 256;
constexpr int kAnchoPequena = 128, kAltoPequena = 64;
// The part of a shirt that the small variant shows: 97 x 64 pixels from (157, 8).
constexpr CRectangulo kRecorte(0, 0, 97, 64);
constexpr CPunto kOrigenRecorte(157, 8);
// Where the badge goes on the home and on the away shirt.
constexpr CRectangulo kEscudoLocal(44, 16, 113, 88);
constexpr CRectangulo kEscudoVisitante(44, 6, 113, 78);

constexpr const char* kCarpetas[] = {
    "simuldat",
    "simuldat\\texturas",
    "simuldat\\texturas\\camisetas",
    "simuldat\\texturas\\camisetas\\a",
    "simuldat\\texturas\\camisetas\\b",
    "simuldat\\texturas\\camisetas\\backup",
    "simuldat\\texturas\\camisetas\\backup\\a",
    "simuldat\\texturas\\camisetas\\backup\\b",
};

// The source shirt of a kit: the clean copy under backup when `copia`, else
// the written one (which the engine then takes from its own data).
void RutaOrigen(char* ruta, int capacidad, char cual, bool copia, uint32_t equipo)
{
    std::snprintf(ruta, static_cast<size_t>(capacidad), "simuldat\\texturas\\camisetas%s%c\\c%c%04u.gif",
                  copia ? "\\backup\\" : "\\", cual, cual, static_cast<unsigned>(equipo));
}

// Converts a picture to the shirt palette in a new 8-bit picture of the given
// size and writes it. A source that did not load writes nothing: an empty
// texture would only hide the engine's own.
void GuardarConvertida(const CGFXSurface& origen, int ancho, int alto, const CColor* paleta, const char* ruta)
{
    if (origen.IsEmpty())
        return;
    CGFXSurface destino;
    if (!destino.Create(ancho, alto, 8))
        return;
    destino.SetPalette(paleta, 256);
    if (destino.Convert(origen, CGFXSurface::kConvertirPaleta))
        destino.SaveGIF(ruta);
}

}  // namespace

void CrearPaletaCamisetas(uint8_t tabla[256][4])
{
    for (int i = 0; i < 256; ++i)
        tabla[i][0] = tabla[i][1] = tabla[i][2] = tabla[i][3] = 0;
    for (int b = 0; b < 6; ++b)
        for (int g = 0; g < 7; ++g)
            for (int r = 0; r < 6; ++r) {
                uint8_t* e = tabla[b * 42 + g * 6 + r];
                e[0] = static_cast<uint8_t>(b * 255 / 5);
                e[1] = static_cast<uint8_t>(g * 255 / 6);
                e[2] = static_cast<uint8_t>(r * 255 / 5);
            }
}

void ColoresPaletaCamisetas(CColor colores[256])
{
    uint8_t tabla[256][4];
    CrearPaletaCamisetas(tabla);
    for (int i = 0; i < 256; ++i)
        colores[i] = CColor(tabla[i][2], tabla[i][1], tabla[i][0]);
}

void RutaCamiseta(char* ruta, int capacidad, char cual, bool pequena, uint32_t equipo)
{
    std::snprintf(ruta, static_cast<size_t>(capacidad), "simuldat\\texturas\\camisetas\\%c\\%c%c%04u.gif", cual,
                  pequena ? 'd' : 'c', cual, static_cast<unsigned>(equipo));
}

void ComponerCamisetasEquipo(CEquipo* equipo)
{
    if (CHumanoEquipoClub* oficina = equipo ? OficinaClub(*equipo) : nullptr)
        oficina->ComponerCamisetas();
}

void CHumanoEquipoClub::ComponerCamisetas()
{
    if (m_nSponsorElegido == -1 || m_nIndiceManager == kSinManager || m_aSponsors.IsEmpty())
        return;
    // A chosen index beyond the offers (a damaged saved game) chooses nothing.
    if (m_nSponsorElegido < 0 || m_nSponsorElegido >= m_aSponsors.GetNum())
        return;
    const CContratoSponsor* oferta = m_aSponsors[m_nSponsorElegido];
    CEquipo* equipo = EquipoDeOficina();
    if (!oferta || !equipo)
        return;
    const uint32_t t = equipo->m_nId;

    CColor paleta[256];
    ColoresPaletaCamisetas(paleta);

    // The game folder is the program's current folder: the folders are made
    // there (those that exist stay as they are).
    for (const char* carpeta : kCarpetas)
        CreateDirectoryA(carpeta);
    // Whatever the engine keeps of "simuldat" is forgotten, so that the files
    // of this team are read from disk.
    KSV_FileManager::FreePakDir("simuldat");

    char ruta[260];
    RutaOrigen(ruta, sizeof ruta, 'a', true, t);
    bool copia = ExisteRuta(ruta);
    RutaOrigen(ruta, sizeof ruta, 'b', true, t);
    copia = copia || ExisteRuta(ruta);
    if (!copia) {
        // No clean copy: the badge must not be put on a shirt that already
        // carries one, so the written shirts go and the engine's own are read.
        for (const char cual : {'a', 'b'})
            for (const bool pequena : {false, true}) {
                RutaCamiseta(ruta, sizeof ruta, cual, pequena, t);
                DeleteFileA(ruta);
            }
    }

    CGFXSurface camiseta[2], recorte[2];
    for (int k = 0; k < 2; ++k) {
        RutaOrigen(ruta, sizeof ruta, k == 0 ? 'a' : 'b', copia, t);
        camiseta[k].Create(ruta, 0, -1, 32);
        if (!camiseta[k].IsEmpty() && recorte[k].Create(kAnchoPequena, kAltoPequena, 32))
            recorte[k].DrawBitmap(camiseta[k], kRecorte, kOrigenRecorte);
    }

    const unsigned icono = static_cast<unsigned>(oferta->m_nMarca) + 1;
    CGFXSurface escudo, mascara;
    std::snprintf(ruta, sizeof ruta, "Graficos\\Sponsors\\icono_%u.bmp", icono);
    escudo.Create(ruta, 0, -1, 32);
    std::snprintf(ruta, sizeof ruta, "Graficos\\Sponsors\\icono_%u_alpha.bmp", icono);
    mascara.CreateAlpha(ruta, 0, -1);
    camiseta[0].DrawMix(escudo, mascara, kEscudoLocal, CPunto(0, 0));
    camiseta[1].DrawMix(escudo, mascara, kEscudoVisitante, CPunto(0, 0));

    for (int k = 0; k < 2; ++k) {
        const char cual = k == 0 ? 'a' : 'b';
        RutaCamiseta(ruta, sizeof ruta, cual, false, t);
        GuardarConvertida(camiseta[k], kAnchoCamiseta, kAltoCamiseta, paleta, ruta);
        RutaCamiseta(ruta, sizeof ruta, cual, true, t);
        GuardarConvertida(recorte[k], kAnchoPequena, kAltoPequena, paleta, ruta);
    }
}
