// CGFX3DTexture and the texture list gfxTextureList: 3D textures by folded name with reference counts.
#include "platform/lienzo/3d/texturas.h"

#include <cctype>
#include <cmath>

#include "platform/lienzo/gfx/superficie.h"
#include "platform/win/cadenas.h"

namespace {
// The list is made before any other static and never destroyed: menus,
// meshes and sprites held by other statics give their textures back while the
// process ends (an exit() in the middle of a match), whatever order the static
// destructors run in. What it still holds then goes with the process.
union ListaTexturasPermanente {
    // A union runs no destructor for a member unless its own destructor does so, and the empty one
    // below leaves the list alive at exit.
    CGFX3DTextureList lista;
    constexpr ListaTexturasPermanente() : lista() {}
    ~ListaTexturasPermanente() {}
};
// constinit makes the build fail if the list could not be initialised at compile time, which is
// what lets constructors of other statics use it whatever their order.
constinit ListaTexturasPermanente s_ListaTexturasPermanente;
}  // namespace

CGFX3DTextureList& gfxTextureList = s_ListaTexturasPermanente.lista;

namespace {
constexpr int kMaxLadoTextura = 4096;

// The weights add up to 1000 and the 500 rounds to nearest, so the result stays within 0..255:
// white gives 255 and pure red (76245 + 500) / 1000 = 76. Alpha is ignored.
int GrisTextura(uint32_t argb)
{
    const int r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
    return (r * 299 + g * 587 + b * 114 + 500) / 1000;
}

// The position of the last character of a name's stem (before the extension), or npos.
std::size_t FinRaizTextura(const std::string& nombre)
{
    // Only "/" counts as a separator, so callers pass folded names. "CARAS/C10.BMP" has its slash
    // at 5 and its dot at 9, which gives 8, the "0". A dot inside a folder name is no extension,
    // and a name with an empty stem such as ".BMP" gives npos.
    const std::size_t barra = nombre.find_last_of('/');
    std::size_t punto = nombre.find_last_of('.');
    if (punto == std::string::npos || (barra != std::string::npos && punto < barra))
        punto = nombre.size();
    const std::size_t inicio = barra == std::string::npos ? 0 : barra + 1;
    return punto > inicio ? punto - 1 : std::string::npos;
}
}  // namespace

// ---- texture -----------------------------------------------------------------------------------

bool CGFX3DTexture::Create(int ancho, int alto)
{
    ++m_nVersion;
    Destroy();
    // The old pixels are already gone here, so a refused size leaves the texture empty.
    if (ancho < 1 || alto < 1 || ancho > kMaxLadoTextura || alto > kMaxLadoTextura)
        return false;
    m_nAncho = ancho;
    m_nAlto = alto;
    m_aPixeles.assign(static_cast<std::size_t>(ancho) * alto, 0xFF000000u);
    return true;
}

bool CGFX3DTexture::Create(const CGFXSurface& imagen)
{
    // An empty picture is refused before the old pixels are touched.
    if (imagen.IsEmpty() || !Create(imagen.Width(), imagen.Height()))
        return false;
    for (int y = 0; y < m_nAlto; ++y)
        for (int x = 0; x < m_nAncho; ++x)
            m_aPixeles[static_cast<std::size_t>(y) * m_nAncho + x] = imagen.ColorVisible(x, y);
    return true;
}

bool CGFX3DTexture::Create(const char* ruta)
{
    // Emptied first because the picture overload keeps the old pixels when it is given an empty
    // picture.
    Destroy();
    CGFXSurface imagen;
    return imagen.Create(ruta) && Create(imagen);
}

void CGFX3DTexture::Destroy()
{
    // The counter can rise more than once for one change, so compare versions for equality only
    // and don't count changes with them.
    ++m_nVersion;
    m_nAncho = m_nAlto = 0;
    m_aPixeles.clear();
}

uint32_t CGFX3DTexture::GetPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_nAncho || y >= m_nAlto)
        return 0;
    return m_aPixeles[static_cast<std::size_t>(y) * m_nAncho + x];
}

void CGFX3DTexture::SetPixel(int x, int y, uint32_t argb)
{
    ++m_nVersion;
    if (x >= 0 && y >= 0 && x < m_nAncho && y < m_nAlto)
        m_aPixeles[static_cast<std::size_t>(y) * m_nAncho + x] = argb;
}

void CGFX3DTexture::ConvertToAlpha(int modo)
{
    ++m_nVersion;
    for (uint32_t& p : m_aPixeles) {
        // The previous alpha plays no part in either mode and the colour bits are kept, so a pixel
        // made clear still holds its colour.
        const uint32_t rgb = p & 0xFFFFFFu;
        const uint32_t alfa = modo == 0 ? (rgb == 0xFFFFFFu ? 0u : 255u) : static_cast<uint32_t>(GrisTextura(p));
        p = (alfa << 24) | rgb;
    }
}

bool CGFX3DTexture::PonAlfaDe(const CGFX3DTexture& m)
{
    ++m_nVersion;
    if (m.IsEmpty() || IsEmpty())
        return false;
    for (int y = 0; y < m_nAlto; ++y)
        for (int x = 0; x < m_nAncho; ++x) {
            // Nearest pixel, rounded down: with a mask 256 wide over a texture 64 wide, x = 63
            // reads column 252. As x stays below this width, the column stays inside the mask.
            const uint32_t q = m.GetPixel(x * m.m_nAncho / m_nAncho, y * m.m_nAlto / m_nAlto);
            const uint32_t alfaPropio = q >> 24;
            // The choice is made pixel by pixel: an alpha of 255 counts as none given, so an
            // opaque black mask pixel gives 0, while one with alpha 100 gives 100.
            const uint32_t alfa = alfaPropio < 255 ? alfaPropio : static_cast<uint32_t>(GrisTextura(q));
            uint32_t& p = m_aPixeles[static_cast<std::size_t>(y) * m_nAncho + x];
            p = (alfa << 24) | (p & 0xFFFFFFu);
        }
    return true;
}

int CGFX3DTexture::ComparaColorMedio(const CGFX3DTexture& otra, int alfaMinimo) const
{
    double medias[2][3] = {{0, 0, 0}, {0, 0, 0}};
    const CGFX3DTexture* t[2] = {this, &otra};
    for (int k = 0; k < 2; ++k) {
        double n = 0;
        for (uint32_t p : t[k]->m_aPixeles) {
            if (static_cast<int>(p >> 24) < alfaMinimo)
                continue;
            medias[k][0] += (p >> 16) & 0xFF;
            medias[k][1] += (p >> 8) & 0xFF;
            medias[k][2] += p & 0xFF;
            ++n;
        }
        // Leaving here also avoids dividing by zero when no pixel reached the minimum alpha.
        if (n == 0)
            return -1;
        for (double& m : medias[k])
            m /= n;
    }
    const double dr = medias[0][0] - medias[1][0], dg = medias[0][1] - medias[1][1], db = medias[0][2] - medias[1][2];
    return static_cast<int>(std::lround(std::sqrt(dr * dr + dg * dg + db * db)));
}

// ---- list ----------------------------------------------------------------------------------------

std::string CGFX3DTextureList::Pliega(const char* nombre)
{
    // Null folds to an empty name. Characters are replaced one for one, so a position in the
    // folded text is also valid in the original.
    std::string s = nombre ? nombre : "";
    for (char& c : s)
        c = c == '\\' ? '/' : static_cast<char>(MayusculaAnsi(static_cast<unsigned char>(c)));
    return s;
}

std::string CGFX3DTextureList::AplicaDigito(const std::string& nombre) const
{
    if (!m_cDigito)
        return nombre;
    const std::size_t fin = FinRaizTextura(nombre);
    // Only the last character of the stem changes: with digit 3, "C100.BMP" becomes "C103.BMP".
    if (fin == std::string::npos || nombre[fin] != '0')
        return nombre;
    std::string s = nombre;
    s[fin] = m_cDigito;
    return s;
}

CGFX3DTexture* CGFX3DTextureList::Busca(const char* nombre) const
{
    // The key gets the same folding and digit as registered names, so a request ending in "0"
    // still finds its texture after the renaming.
    const std::string clave = AplicaDigito(Pliega(nombre));
    for (const auto& t : m_aTexturas)
        if (t->m_sNombre == clave)
            return t.get();
    return nullptr;
}

CGFX3DTexture* CGFX3DTextureList::GetTexture(const char* nombre, const char* fichero)
{
    if (!nombre || !*nombre)
        return nullptr;
    // A name already registered wins, and `fichero` is not looked at.
    if (CGFX3DTexture* t = Busca(nombre)) {
        ++t->m_nRefs;
        return t;
    }
    auto nueva = std::make_unique<CGFX3DTexture>();
    // The digit goes into the file name as the name shows it (before folding).
    std::string rutaReal = fichero && *fichero ? fichero : nombre;
    const std::size_t fin = FinRaizTextura(Pliega(rutaReal.c_str()));
    if (m_cDigito && fin != std::string::npos && rutaReal[fin] == '0')
        rutaReal[fin] = m_cDigito;
    if (!nueva->Create(rutaReal.c_str()))
        return nullptr;
    // Registered under the requested name, not the path it was loaded from.
    nueva->m_sNombre = AplicaDigito(Pliega(nombre));
    nueva->m_nRefs = 1;
    m_aTexturas.push_back(std::move(nueva));
    // The list owns the texture through a pointer, so this address stays valid when the vector
    // grows.
    return m_aTexturas.back().get();
}

CGFX3DTexture* CGFX3DTextureList::Anyade(const char* nombre, const CGFXSurface& imagen)
{
    if (!nombre || !*nombre)
        return nullptr;
    CGFX3DTexture* t = Busca(nombre);
    if (t) {
        // The object is refilled in place, so earlier holders of the pointer see the new picture
        // too. The reference is counted only once that has worked.
        if (!t->Create(imagen))
            return nullptr;
        ++t->m_nRefs;
        return t;
    }
    auto nueva = std::make_unique<CGFX3DTexture>();
    if (!nueva->Create(imagen))
        return nullptr;
    nueva->m_sNombre = AplicaDigito(Pliega(nombre));
    nueva->m_nRefs = 1;
    m_aTexturas.push_back(std::move(nueva));
    return m_aTexturas.back().get();
}

void CGFX3DTextureList::Release(CGFX3DTexture* textura)
{
    // Null and textures that are not in the list are ignored; the pointer is only compared until a
    // match is found.
    for (std::size_t i = 0; textura && i < m_aTexturas.size(); ++i)
        if (m_aTexturas[i].get() == textura) {
            if (--textura->m_nRefs <= 0)
                m_aTexturas.erase(m_aTexturas.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

int CGFX3DTextureList::GetRefs(const char* nombre) const
{
    const CGFX3DTexture* t = Busca(nombre);
    return t ? t->m_nRefs : 0;
}

bool CGFX3DTextureList::RenombraCero(char digito)
{
    if (digito < '1' || digito > '9')
        return false;
    // Set before the loop because AplicaDigito reads it. Names already changed no longer end in
    // "0", so a later call with another digit leaves them as they are.
    m_cDigito = digito;
    for (auto& t : m_aTexturas)
        t->m_sNombre = AplicaDigito(t->m_sNombre);
    return true;
}

void CGFX3DTextureList::Vacia()
{
    // Frees the textures whatever their reference counts, so pointers still held by callers become
    // invalid.
    m_aTexturas.clear();
    m_cDigito = 0;
}
