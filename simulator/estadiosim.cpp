// The stadium scenery: the own or modular stadium, its crowd textures and their animation, and the
// composition of the hoarding textures.
#include "simulator/estadiosim.h"

#include <cstdlib>

#include <cstdio>
#include <cstring>
#include <strings.h>

#include "competitions/controlpartido.h"
#include "platform/lienzo/3d/texturas.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gl/dispositivo3d.h"
#include "simulator/ajustepaleta.h"

namespace {
// The ten crowd letters of an own stadium's textures, in the order they are tried.
const char kLetrasPublicoEst[] = {'a', 'b', 'c', 'd', 'r', 'g', 'v', 'w', 'y', 'k'};
// The stand slot whose tiers feed each of the letters "a" to "d" of a modular stadium.
const int kGradaDeLetraEst[4] = {SBloqueModularSim::kSur, SBloqueModularSim::kEste, SBloqueModularSim::kNorte,
                                 SBloqueModularSim::kOeste};

// Two consecutive levels share a letter: 0 and 1 give "a", 5 gives 5 / 2 = 2 and so "c", 7 gives
// "d". From 8 up the sum passes "d" and falls back to "a", so the result always names one of the
// four letters.
char LetraDeNivelEst(int nivel)
{
    const int c = 'a' + nivel / 2;
    return c >= 'a' && c <= 'd' ? static_cast<char>(c) : 'a';
}

// Works in place and touches plain a to z alone; digits, the dot and accented bytes stay as they
// are.
void MayusculasEst(char* s)
{
    for (; *s; ++s)
        if (*s >= 'a' && *s <= 'z')
            *s = static_cast<char>(*s - 'a' + 'A');
}

// Piece groups: the names and the crane of each (corners have none).
struct SGrupoPiezasEst {
    const char* nombres[4];
    int num;
    // Null when the group has no crane; CargarGrupo tests it before building a path.
    const char* grua;
};
// Indexed by piece group, not by stand slot: the south end comes before the north here, and
// CargarModular translates the slot through its own small table. Reordering these rows means
// changing that table too.
const SGrupoPiezasEst kGruposPiezasEst[5] = {
    {{"esquinaSO", "esquinaSE", "esquinaNO", "esquinaNE"}, 4, nullptr},
    {{"fondoS"}, 1, "gruaS"},
    {{"fondoN"}, 1, "gruaN"},
    {{"largaE"}, 1, "gruaE"},
    {{"largaO"}, 1, "gruaO"},
};
}  // namespace

SBloqueModularSim SBloqueModularSim::De(const CDatosPartido& datos)
{
    SBloqueModularSim b;
    for (int i = 0; i < 5; ++i)
        b.anPiezas[i] = datos.m_anTipoGrada[i];
    // A raw copy of the size of aNiveles, so m_aEstilos must be at least as large and laid out the
    // same way: tier first, then stand slot, as RegistrarTexturas reads it.
    std::memcpy(b.aNiveles, datos.m_aEstilos, sizeof b.aNiveles);
    return b;
}

// ---- crowd ----------------------------------------------------------------------------------

void CPublicoSim::Configurar(const char* carpeta, const SBloqueModularSim* bloque, int conjunto, uint8_t animando,
                             int periodo, int limite)
{
    m_bHabilitado = 1;
    std::snprintf(m_szCarpeta, sizeof m_szCarpeta, "%s", carpeta ? carpeta : "");
    // The block is kept by pointer, not copied, so it must outlive the RegistrarTexturas calls
    // that read its levels. Null selects the texture naming of an own stadium.
    m_pBloque = bloque;
    m_bModular = bloque ? 1 : 0;
    m_nConjunto = conjunto;
    m_bAnimando = animando;
    // Paso divides by the period, so zero or a negative value is replaced by the default.
    m_nPeriodo = periodo > 0 ? periodo : kPeriodo;
    m_nLimite = limite;
    // No row is on the models yet; Paso puts row 0 up first when it finds -1.
    m_nFila = -1;
    if (animando)
        m_nTranscurrido = 0;
}

// Adds one crowd texture of a model to the entries that get animated. The letter picks the family
// of frames to load; 0 means the first letter of the texture's own name.
void CPublicoSim::Registrar(Bsp_Map* modelo, const char* nombre, char letra)
{
    if (!modelo || !modelo->ExisteTextura(nombre))
        return;
    // Names are unique across all the models registered so far, ignoring case, so a texture shared
    // by several pieces belongs to the first one loaded and later ones add nothing.
    for (const SEntrada& e : m_aEntradas)
        if (strcasecmp(e.szNombre, nombre) == 0)
            return;
    SEntrada e;
    e.pModelo = modelo;
    std::snprintf(e.szNombre, sizeof e.szNombre, "%s", nombre);
    e.cLetra = letra;
    if (!letra)
        MayusculasEst(e.szNombre);
    m_aEntradas.push_back(e);
}

void CPublicoSim::RegistrarTexturas(Bsp_Map* modelo)
{
    // Called once for each model that loads. Remembering the count beforehand lets
    // CargarFotogramas add frames for the new entries alone; starting from 0 again would append
    // second copies and break the match between entry and frame indexes.
    const int desde = NumEntradas();
    char nombre[32];
    if (!m_pBloque) {
        for (char c : kLetrasPublicoEst)
            for (int j = 0; j <= 3; ++j)
                for (int k = 1; k <= 5; ++k) {
                    // Letter, set digit, a fixed 0 and a number: c = 'a', j = 2, k = 3 gives
                    // "a203.gif". Registrar drops the names the model lacks.
                    std::snprintf(nombre, sizeof nombre, "%c%1d0%1d.gif", c, j, k);
                    Registrar(modelo, nombre, 0);
                }
    } else {
        for (int l = 0; l < 4; ++l)
            for (int n = 1; n <= 3; ++n) {
                // The sides' textures: the letter in the name tells the stand, the last digit its
                // tier. With level 5 in the first tier of the south stand, "a201.gif" is fed with
                // the frames of letter "c".
                std::snprintf(nombre, sizeof nombre, "%c20%1d.gif", 'a' + l, n);
                Registrar(modelo, nombre, LetraDeNivelEst(m_pBloque->aNiveles[n - 1][kGradaDeLetraEst[l]]));
            }
        for (int l = 0; l < 4; ++l)
            for (int n = 1; n <= 3; ++n) {
                // The corners' textures: the four letters all take their level from the one corner
                // slot, so they differ by tier alone.
                std::snprintf(nombre, sizeof nombre, "%c10%1d.gif", 'a' + l, n);
                Registrar(modelo, nombre,
                          LetraDeNivelEst(m_pBloque->aNiveles[n - 1][SBloqueModularSim::kEsquinas]));
            }
    }
    CargarFotogramas(desde);
}

// Loads a frame for each row of each entry from desde on. Row i - 1 holds picture i: set 2, letter
// "c" and i = 1 read "c201.gif" from the crowd folder.
void CPublicoSim::CargarFotogramas(int desde)
{
    for (int k = desde; k < NumEntradas(); ++k) {
        const SEntrada& e = m_aEntradas[static_cast<std::size_t>(k)];
        const char letra = e.cLetra ? e.cLetra : e.szNombre[0];
        for (int i = 1; i <= kFilas; ++i) {
            char ruta[300];
            std::snprintf(ruta, sizeof ruta, "%s\\%c%1d0%1d.gif", m_szCarpeta, letra, m_nConjunto, i);
            CGFX3DTexture* t = gfxTextureList.GetTexture(ruta);
            TomarMarcas(t);
            // Pushed even when null, so that position k in a row always belongs to entry k.
            m_aFilas[i - 1].push_back(t);
        }
    }
}

// Recognises the marker colours of the supporters' shirts: magenta is side 0, cyan side 1, and
// anything else gives -1. The level is the shade's brightness, 64 to 255: red 0, green 126, blue
// 153 is side 1 at level 153, while pure blue fails because green and blue lie too far apart.
int CPublicoSim::LadoDeMarca(uint32_t argb, int& nivel)
{
    const int r = static_cast<int>((argb >> 16) & 0xFF), g = static_cast<int>((argb >> 8) & 0xFF);
    const int b = static_cast<int>(argb & 0xFF);
    // Shades darker than a quarter are left alone: the seats' shadows are near black.
    if (g == 0 && r == b && r >= 64) {
        nivel = r;
        return 0;
    }
    // The pictures keep green in steps of 42 and blue in steps of 51: a shaded cyan's two differ.
    if (r == 0 && b >= 64 && std::abs(g - b) <= 42) {
        nivel = b;
        return 1;
    }
    nivel = 0;
    return -1;
}

// Records where a picture's marks are, then paints them. This has to happen before the first
// painting, which overwrites the marker colours; from then on the recorded list is the sole
// source.
void CPublicoSim::TomarMarcas(CGFX3DTexture* textura)
{
    if (!textura || textura->Nombre().empty())
        return;
    // A picture already recorded must not be scanned again: its pixels now hold club colours,
    // which could pass for marks or hide them.
    for (const SMarcas& m : m_aMarcas)
        if (m.sNombre == textura->Nombre())
            return;
    SMarcas m;
    m.sNombre = textura->Nombre();
    const std::vector<uint32_t>& px = textura->Pixeles();
    // One mark fits in 32 bits: the pixel index in bits 0 to 22, the side in bit 23 and the level
    // in bits 24 to 31. The limit of 0x800000 pixels keeps the index from running into the side
    // bit.
    for (std::size_t i = 0; i < px.size() && i < 0x800000u; ++i) {
        int nivel = 0;
        const int lado = LadoDeMarca(px[i], nivel);
        if (lado >= 0)
            m.aPixel.push_back(static_cast<uint32_t>(i) | (static_cast<uint32_t>(lado) << 23) |
                               (static_cast<uint32_t>(nivel) << 24));
    }
    if (m.aPixel.empty())
        return;
    m_aMarcas.push_back(std::move(m));
    PintarMarcas(m_aMarcas.size() - 1);
}

// Paints from the recorded levels, not from the current pixels, so repeated calls with new colours
// don't darken the shirts.
void CPublicoSim::PintarMarcas(std::size_t i)
{
    const SMarcas& m = m_aMarcas[i];
    // Looked up by name at each painting, as no pointer is kept; a picture no longer in the list
    // is skipped, and so is one without width, which would divide by zero below.
    CGFX3DTexture* t = gfxTextureList.Busca(m.sNombre.c_str());
    const int ancho = t ? t->Width() : 0;
    if (ancho <= 0)
        return;
    for (uint32_t p : m.aPixel) {
        const int indice = static_cast<int>(p & 0x7FFFFF);
        if (static_cast<std::size_t>(indice) >= t->Pixeles().size())
            continue;
        const uint32_t color = m_aColores[(p >> 23) & 1];
        const uint32_t nivel = p >> 24;
        // The club colour scaled by the shade: a red of 200 at level 128 gives 200 * 128 / 255 =
        // 100. The pixel's alpha is kept.
        const uint32_t r = ((color >> 16) & 0xFF) * nivel / 255, g = ((color >> 8) & 0xFF) * nivel / 255;
        const uint32_t b = (color & 0xFF) * nivel / 255;
        const uint32_t alfa = t->GetPixel(indice % ancho, indice / ancho) & 0xFF000000u;
        t->SetPixel(indice % ancho, indice / ancho, alfa | (r << 16) | (g << 8) | b);
    }
}

// Meant to follow the loading of the stadium, since pictures are found by name in the texture
// list. The colours are set first because TomarMarcas paints new pictures straight away.
void CPublicoSim::PonerColores(uint32_t local, uint32_t visitante)
{
    m_aColores[0] = local & 0xFFFFFF;
    m_aColores[1] = visitante & 0xFFFFFF;
    // The models' own pictures of the entries, loaded with the stadium after the frames.
    for (const SEntrada& e : m_aEntradas)
        TomarMarcas(gfxTextureList.Busca(e.szNombre));
    // And every other crowd picture the stands were loaded with: tiers whose rows never celebrate
    // are no entries, yet their supporters wear the marks too (left, they showed magenta).
    char nombre[32];
    for (char c : kLetrasPublicoEst)
        for (int j = 0; j <= 4; ++j)
            for (int k = 1; k <= 5; ++k) {
                std::snprintf(nombre, sizeof nombre, "%c%1d0%1d.gif", c, j, k);
                TomarMarcas(gfxTextureList.Busca(nombre));
            }
    // Pictures recorded earlier, such as the frames, still wear the previous colours and are
    // repainted here.
    for (std::size_t i = 0; i < m_aMarcas.size(); ++i)
        PintarMarcas(i);
}

CGFX3DTexture* CPublicoSim::Fotograma(int fila, int i) const
{
    if (fila < 0 || fila >= kFilas || i < 0 || i >= static_cast<int>(m_aFilas[fila].size()))
        return nullptr;
    return m_aFilas[fila][static_cast<std::size_t>(i)];
}

// Restarts the celebration from its first moving row. The limit is in the same unit as Paso's
// steps; 0 lets it run with no end.
void CPublicoSim::Animar(int limite)
{
    m_bAnimando = 1;
    m_nLimite = limite;
    m_nTranscurrido = 0;
}

void CPublicoSim::Paso(int ms)
{
    m_nTranscurrido += ms;
    if (m_nLimite && m_nTranscurrido > m_nLimite)
        m_bAnimando = 0;
    int fila = 0;
    // Row 0 is the crowd at rest and rows 1 to 4 take turns. With a period of 100 and 250 elapsed,
    // 1 + (250 % 400) / 100 = 3. Set 0 stays at rest, and once the limit is passed this same step
    // returns to row 0.
    if (m_bAnimando && m_nConjunto != 0)
        fila = 1 + (m_nTranscurrido % (4 * m_nPeriodo)) / m_nPeriodo;
    if (m_nTranscurrido == 0)
        return;
    if (m_nFila == -1)
        PonerFotograma(0);
    // Textures are swapped on a change of row, not at each step.
    if (fila != m_nFila)
        PonerFotograma(fila);
}

void CPublicoSim::PonerFotograma(int fila)
{
    if (fila < 0 || fila >= kFilas)
        fila = 0;
    for (int i = 0; i < NumEntradas(); ++i) {
        const SEntrada& e = m_aEntradas[static_cast<std::size_t>(i)];
        CGFX3DTexture* f = Fotograma(fila, i);
        if (f && e.pModelo && gfxTextureList.Busca(e.szNombre))
            e.pModelo->CambiarTextura(e.szNombre, f);
    }
    m_nFila = fila;
}

void CPublicoSim::Liberar()
{
    for (std::vector<CGFX3DTexture*>& fila : m_aFilas) {
        // Gives back one reference for each GetTexture of CargarFotogramas; frames that failed to
        // load are null and skipped.
        for (CGFX3DTexture* t : fila)
            if (t)
                gfxTextureList.Release(t);
        fila.clear();
    }
    m_aEntradas.clear();
    m_aMarcas.clear();
    m_nFila = -1;
}

// ---- stadium ----------------------------------------------------------------------------------

CEstadioSim::~CEstadioSim()
{
    Liberar();
}

void CEstadioSim::Liberar()
{
    for (auto& p : m_aPiezas)
        p->Destroy();
    Destroy();
    m_Publico.Liberar();
    m_bCreado = 0;
}

bool CEstadioSim::CargarEstadio(const char* ruta, const char* carpetaPublico, int conjunto, uint8_t sinPublico)
{
    Liberar();
    m_bModular = 0;
    m_bSinPublico = sinPublico;
    // Must come before RegistrarTexturas, which needs the folder, the set and the null block to
    // build its names.
    m_Publico.Configurar(carpetaPublico, nullptr, conjunto);
    m_bCreado = Create(ruta, 1) ? 1 : 0;
    if (m_bCreado && !sinPublico)
        m_Publico.RegistrarTexturas(this);
    m_Publico.PonerFotograma(0);
    return false;
}

bool CEstadioSim::AniadirPieza(const std::string& ruta)
{
    m_aFicheros.push_back(ruta);
    // The crowd entries keep raw pointers to the pieces; holding each by unique_ptr keeps those
    // addresses valid while the vector grows.
    m_aPiezas.push_back(std::make_unique<CGFX_BspModelo>());
    CGFX_BspModelo& p = *m_aPiezas.back();
    if (!p.Create(ruta.c_str(), 1))
        return false;
    if (!m_bSinPublico)
        m_Publico.RegistrarTexturas(&p);
    return true;
}

// The count holds two things: its half is the number of pieces, and an odd value asks CargarGrupo
// for the crane. A count of 5 loads "fondoS01.bsp" and "fondoS02.bsp", with "noche" before the
// extension at night; 0 and 1 load no piece and still succeed.
bool CEstadioSim::CargarPiezas(const std::string& carpeta, const char* nombre, int cuenta, bool noche)
{
    for (int i = 1; i <= cuenta / 2; ++i) {
        char fichero[64];
        std::snprintf(fichero, sizeof fichero, "%s0%u%s.bsp", nombre, static_cast<unsigned>(i), noche ? "noche" : "");
        if (!AniadirPieza(carpeta + fichero))
            return false;
    }
    return true;
}

bool CEstadioSim::CargarGrupo(const std::string& carpeta, int grupo, int cuenta, bool noche)
{
    const SGrupoPiezasEst& g = kGruposPiezasEst[grupo];
    for (int i = 0; i < g.num; ++i)
        if (!CargarPiezas(carpeta, g.nombres[i], cuenta, noche))
            return false;
    // The crane's outcome is not looked at, so a group without its crane file still counts as
    // loaded.
    if (g.grua && (cuenta == 1 || cuenta == 3 || cuenta == 5))
        AniadirPieza(carpeta + g.grua + (noche ? "noche.bsp" : ".bsp"));
    return true;
}

bool CEstadioSim::CargarModular(const char* carpetaBase, const char* carpetaPublico, const SBloqueModularSim* bloque,
                                int conjunto, uint8_t noche, uint8_t sinPublico)
{
    Liberar();
    m_bModular = 1;
    m_bSinPublico = sinPublico;
    const std::string carpeta = std::string(carpetaBase ? carpetaBase : "") + "\\";
    m_Publico.Configurar(carpetaPublico, bloque, conjunto);
    const std::string exterior = carpeta + "exterior" + (noche ? "noche" : "") + ".bsp";
    // The stadium object itself is the exterior, and the stands are separate pieces. If the
    // exterior fails, no stand is tried; with a null block it stands alone.
    bool ok = Create(exterior.c_str(), 1);
    if (ok && !sinPublico)
        m_Publico.RegistrarTexturas(this);
    if (ok && bloque) {
        // Corners, south end, north end, east side, west side; the first failing group stops.
        const int orden[5] = {SBloqueModularSim::kEsquinas, SBloqueModularSim::kSur, SBloqueModularSim::kNorte,
                              SBloqueModularSim::kEste, SBloqueModularSim::kOeste};
        // Slot 1 gives group 2, "fondoN", and slot 2 gives group 1, "fondoS", because the group
        // table lists the south end first.
        const int grupoDe[5] = {0, 2, 1, 3, 4};  // slot -> piece group
        for (int slot : orden)
            if (!CargarGrupo(carpeta, grupoDe[slot], bloque->anPiezas[slot], noche != 0)) {
                ok = false;
                break;
            }
    }
    // After a failed group the pieces already loaded stay in memory, but this flag makes Dibujar
    // and Choca ignore the whole stadium.
    m_bCreado = ok ? 1 : 0;
    m_Publico.PonerFotograma(0);
    return ok;
}

void CEstadioSim::Dibujar(const C3DPoint&, const Bsp_Map* fondo)
{
    if (!m_bCreado || !gDeviceActual || !gDeviceActual->Creado())
        return;
    CGFX3DDevice& d = *gDeviceActual;
    // The stands before the outer ring and its ground: the ground behind a stand then fails the
    // depth test instead of being drawn and covered (the opaque parts meet nowhere, so the picture
    // is the same either way); the batches of a texture the pieces share go together. The sky
    // behind the solid stadium shades only the pixels it shows in; the blended polygons go over both.
    std::vector<const Bsp_Map*>& mapas = m_aMapasDibujo;
    // Rebuilt at each drawing; the vector is a member so that its storage is reused between
    // frames.
    mapas.clear();
    if (m_bModular)
        for (auto& p : m_aPiezas)
            mapas.push_back(p.get());
    mapas.push_back(this);
    d.DrawMapasSolidos(mapas.data(), mapas.size());
    if (fondo)
        d.DrawFondo(*fondo);
    if (m_bModular)
        for (auto& p : m_aPiezas)
            if (p->Creado())
                d.DrawMapaMezclado(*p);
    d.DrawMapaMezclado(*this);
}

void CEstadioSim::AjustarEnPaleta(const CGFXPalette& paleta, int primero, int cuenta)
{
    AjustarMapaPaleta(*this, paleta, primero, cuenta);
    if (m_bModular)
        for (const auto& p : m_aPiezas)
            AjustarMapaPaleta(*p, paleta, primero, cuenta);
}

// Stops at the first model that reports a hit, exterior first, so one call resolves at most one
// collision. pos and vel go by reference to each test.
bool CEstadioSim::Choca(C3DPoint& pos, float radio, C3DPoint& vel, float rebote) const
{
    if (!m_bCreado)
        return false;
    // The qualified name is needed: a plain Choca would call this same method without end.
    if (Bsp_Map::Choca(pos, radio, vel, rebote))
        return true;
    if (m_bModular)
        for (const auto& p : m_aPiezas)
            if (p->Creado() && p->Choca(pos, radio, vel, rebote))
                return true;
    return false;
}

// A point the model lacks comes back as a default-constructed one, so no earlier content of punto
// survives.
void PuntoReferenciaBsp(const Bsp_Map& modelo, C3DPoint& punto, int tipo, int numero)
{
    if (!modelo.PtRef(tipo, numero, punto))
        punto = C3DPoint();
}

// ---- hoardings ----------------------------------------------------------------------------------

bool ComponerVallas(const char* carpeta, const uint8_t* bytes)
{
    // Each 256 by 256 texture holds 16 boards in two columns and eight rows; 8 * 31 = 248, so the
    // last 8 lines stay unwritten.
    constexpr int kAnchoCeldaValla = 128, kAltoCeldaValla = 31;
    char ruta[300];
    std::snprintf(ruta, sizeof ruta, "%s\\vallas.gif", carpeta ? carpeta : "");
    CGFXSurface imagen;
    const bool hayImagen = imagen.Create(ruta);
    bool resultado = false;
    for (int t = 1; t <= 2; ++t) {
        char nombre[32];
        std::snprintf(nombre, sizeof nombre, "vallas%02u.gif", static_cast<unsigned>(t));
        // The stadium's models must be loaded already: a hoarding texture not in the list is
        // passed over, and with neither there the result is false.
        CGFX3DTexture* tex = gfxTextureList.Busca(nombre);
        if (!tex)
            continue;
        // Without the boards picture the texture stays black and the copy counts as failed.
        resultado = tex->Create(256, 256) && hayImagen;
        if (!resultado)
            continue;
        for (int j = 0; j < 16; ++j) {
            // bytes needs 32 entries, 16 for each texture: cell 3 of the second reads bytes[19].
            // Null puts board 0 in all the cells.
            const int a = bytes ? bytes[16 * (t - 1) + j] : 0;
            const int dx = (j % 2) * kAnchoCeldaValla, dy = (j / 2) * kAltoCeldaValla;
            // Boards lie in the picture in the same two columns: board 5 starts at x = 128, y =
            // 62.
            const int sx = (a % 2) * kAnchoCeldaValla, sy = (a / 2) * kAltoCeldaValla;
            // A board beyond the picture leaves its cell black rather than reading outside it.
            if (sy + kAltoCeldaValla > imagen.Height() || sx + kAnchoCeldaValla > imagen.Width())
                continue;
            for (int y = 0; y < kAltoCeldaValla; ++y)
                for (int x = 0; x < kAnchoCeldaValla; ++x)
                    tex->SetPixel(dx + x, dy + y,
                                  (static_cast<uint32_t>(imagen.GetAlpha(sx + x, sy + y)) << 24) |
                                      (imagen.GetPixel(sx + x, sy + y) & 0xFFFFFFu));
        }
    }
    return resultado;
}
