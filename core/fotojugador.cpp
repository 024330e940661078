// Players' photos: the mini photo file, or a face composed from the face parts picture.
#include "core/fotojugador.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <string>
#include <system_error>

#include "core/contexto.h"
#include "core/ficheroseditor.h"
#include "core/jugador.h"
#include "core/listajugadores.h"
#include "platform/lienzo/camposle.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/win/rutas.h"

const SColorFoto kFondosFoto[kNumFondosFoto] = {{186, 198, 214}, {204, 204, 196}, {176, 196, 186}};

namespace {

constexpr SColorFoto kPieles[4] = {{238, 204, 174}, {214, 168, 128}, {164, 114, 78}, {98, 64, 44}};
// The looks' hair colours 1..6: blond, none (a bald man's fringe, when a style leaves one), dark, grey,
// red, brown.
constexpr SColorFoto kPelos[6] = {{222, 186, 112}, {70, 62, 56},    {32, 26, 22},
                                  {165, 165, 165}, {168, 72, 32},   {96, 60, 30}};
constexpr SColorFoto kOjos[4] = {{60, 40, 25}, {40, 90, 140}, {70, 110, 60}, {30, 25, 20}};
constexpr SColorFoto kCamisas[6] = {{40, 50, 90}, {70, 70, 75}, {110, 40, 40}, {40, 80, 60}, {130, 110, 80}, {30, 30, 35}};
constexpr SColorFoto kCuelloCamisa{230, 230, 230};
constexpr SColorFoto kBlancoOjos{250, 250, 248};
constexpr SColorFoto kPupila{15, 10, 10};
constexpr SColorFoto kLabios{140, 60, 55};
constexpr SColorFoto kCanas{200, 200, 200};

constexpr auto Mezclar = MezclarFoto;
constexpr auto Oscurecer = OscurecerFoto<SColorFoto>;
constexpr auto Hacia = HaciaFoto<SColorFoto>;

// A byte in 1..n, or one from the hash when it is outside.
uint8_t EnRango(uint8_t v, int n, uint32_t h)
{
    return v >= 1 && v <= n ? v : static_cast<uint8_t>(1 + h % static_cast<uint32_t>(n));
}

CColor Color(SColorFoto c)
{
    return CColor(c.r, c.g, c.b);
}

// The face parts picture, read once per thread and read again when its file changes (another game
// folder, a world made again).
const CGFXSurface* HojaPartes()
{
    struct SHoja {
        std::string ruta;
        std::filesystem::file_time_type fecha{};
        std::uintmax_t tam = 0;
        CGFXSurface mascaras;
    };
    thread_local SHoja hoja;
    std::string real;
    if (!ResolverRuta(kRutaPartesCara, real)) {
        hoja.ruta.clear();
        hoja.mascaras.Destroy();
        return nullptr;
    }
    std::error_code ec;
    const auto fecha = std::filesystem::last_write_time(real, ec);
    const auto tam = ec ? 0 : std::filesystem::file_size(real, ec);
    if (ec)
        return nullptr;
    if (real != hoja.ruta || fecha != hoja.fecha || tam != hoja.tam) {
        hoja.ruta = real;
        hoja.fecha = fecha;
        hoja.tam = tam;
        hoja.mascaras.Destroy();
        // A sheet of any other size is some other picture: no face is composed from it.
        if (!hoja.mascaras.CreateAlpha(kRutaPartesCara) || hoja.mascaras.Width() != kAnchoFotoCara * kNumCapasCara ||
            hoja.mascaras.Height() != kAltoFotoCara * kNumAnchosCara)
            hoja.mascaras.Destroy();
    }
    return hoja.mascaras.IsEmpty() ? nullptr : &hoja.mascaras;
}

void PonerLE32(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// An uncompressed BMP's pixels' offset, information header's size and picture size, each checked
// against the bytes there are.
struct SCabeceraBmp {
    uint32_t pixeles = 0, info = 0;
    int ancho = 0, alto = 0;
};
bool LeerCabeceraBmp(const uint8_t* b, std::size_t n, SCabeceraBmp& c)
{
    SCabeceraBMP leida;
    if (!LeerCabeceraBMP(b, n, leida) || leida.info < 40 || leida.pixeles > n || leida.pixeles < 14 + leida.info ||
        leida.compresion != 0 || leida.ancho <= 0 || leida.ancho > 4096 || leida.alto == 0 || leida.alto < -4096 ||
        leida.alto > 4096)
        return false;
    c.pixeles = leida.pixeles;
    c.info = leida.info;
    c.ancho = leida.ancho;
    c.alto = leida.alto < 0 ? -leida.alto : leida.alto;
    return true;
}

// The bytes of a photo file, when it is no larger than a photo with its map can be.
bool LeerFicheroFoto(const char* ruta, std::vector<uint8_t>& bytes)
{
    constexpr std::uintmax_t kMaxFoto = 1u << 20;
    std::string real;
    std::error_code ec;
    if (!ResolverRuta(ruta, real))
        return false;
    const std::uintmax_t tam = std::filesystem::file_size(real, ec);
    if (ec || tam > kMaxFoto)
        return false;
    std::ifstream f(real, std::ios::binary);
    bytes.resize(static_cast<std::size_t>(tam));
    return f && f.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(tam)) &&
           f.gcount() == static_cast<std::streamsize>(tam);
}

}  // namespace

bool LeerMapaCamisaFoto(const uint8_t* bmp, std::size_t n, SMapaCamisaFoto& mapa)
{
    SCabeceraBmp c;
    if (!LeerCabeceraBmp(bmp, n, c) || c.ancho > 255 || c.alto > 255)
        return false;
    // The map ends where the pixels start: its header first, then its rows, whose number the header
    // gives, so the mark is looked for at each place a map of this picture could start.
    const std::size_t ancho = static_cast<std::size_t>(c.ancho);
    for (int desde = 0; desde <= c.alto; ++desde) {
        const std::size_t tam = kCabeceraMapaCamisa + ancho * static_cast<std::size_t>(c.alto - desde);
        if (c.pixeles < 14 + c.info + tam)
            continue;
        const uint8_t* m = bmp + c.pixeles - tam;
        if (std::memcmp(m, kMarcaCamisaFoto, sizeof kMarcaCamisaFoto) != 0)
            continue;
        m += sizeof kMarcaCamisaFoto;
        if (m[0] != c.ancho || m[1] != c.alto || m[2] != desde)
            return false;
        mapa.ancho = c.ancho;
        mapa.alto = c.alto;
        mapa.dibujada = {{m[3], m[4], m[5]}, {m[6], m[7], m[8]}};
        mapa.cuotas.assign(ancho * static_cast<std::size_t>(c.alto), 0);
        std::copy(m + 9, m + 9 + ancho * static_cast<std::size_t>(c.alto - desde),
                  mapa.cuotas.begin() + static_cast<std::ptrdiff_t>(ancho * static_cast<std::size_t>(desde)));
        return true;
    }
    return false;
}

bool AnadirMapaCamisaFoto(std::vector<uint8_t>& bmp, const SMapaCamisaFoto& mapa)
{
    SCabeceraBmp c;
    if (!LeerCabeceraBmp(bmp.data(), bmp.size(), c) || c.ancho != mapa.ancho || c.alto != mapa.alto ||
        mapa.ancho > 255 || mapa.alto > 255 ||
        mapa.cuotas.size() != static_cast<std::size_t>(mapa.ancho) * static_cast<std::size_t>(mapa.alto))
        return false;
    // Only the rows from the first the shirt reaches are written.
    const std::size_t ancho = static_cast<std::size_t>(mapa.ancho);
    const auto primera = std::find_if(mapa.cuotas.begin(), mapa.cuotas.end(), [](uint8_t v) { return v != 0; });
    const int desde = static_cast<int>(static_cast<std::size_t>(primera - mapa.cuotas.begin()) / ancho);
    std::vector<uint8_t> m(kMarcaCamisaFoto, kMarcaCamisaFoto + sizeof kMarcaCamisaFoto);
    const SCamisaFoto& d = mapa.dibujada;
    m.insert(m.end(), {static_cast<uint8_t>(mapa.ancho), static_cast<uint8_t>(mapa.alto), static_cast<uint8_t>(desde),
                       d.camiseta.r, d.camiseta.g, d.camiseta.b, d.cuello.r, d.cuello.g, d.cuello.b});
    m.insert(m.end(), mapa.cuotas.begin() + static_cast<std::ptrdiff_t>(ancho * static_cast<std::size_t>(desde)),
             mapa.cuotas.end());
    bmp.insert(bmp.begin() + c.pixeles, m.begin(), m.end());
    PonerLE32(&bmp[10], c.pixeles + static_cast<uint32_t>(m.size()));
    PonerLE32(&bmp[2], static_cast<uint32_t>(bmp.size()));
    return true;
}

bool PintarCamisaFoto(CGFXSurface& foto, const SMapaCamisaFoto& mapa, const SCamisaFoto& camisa)
{
    if (foto.IsEmpty() || foto.Depth() != 32 || foto.Width() != mapa.ancho || foto.Height() != mapa.alto ||
        mapa.cuotas.size() != static_cast<std::size_t>(mapa.ancho) * static_cast<std::size_t>(mapa.alto))
        return false;
    auto resta = [](SColorFoto a, SColorFoto b) {
        return std::array<int, 3>{a.r - b.r, a.g - b.g, a.b - b.b};
    };
    auto cerca = [&](SColorFoto a, SColorFoto b) {
        const auto d = resta(a, b);
        return std::abs(d[0]) <= 12 && std::abs(d[1]) <= 12 && std::abs(d[2]) <= 12;
    };
    // A club's two colours come in no fixed order from its badge: the drawn shirt's two colours the
    // other way round are the shirt as drawn, not a shirt of the collar's colour.
    SCamisaFoto nueva = camisa;
    if (cerca(camisa.camiseta, mapa.dibujada.cuello) && cerca(camisa.cuello, mapa.dibujada.camiseta) &&
        !cerca(camisa.camiseta, mapa.dibujada.camiseta))
        nueva = mapa.dibujada;
    const int d1[3] = {nueva.camiseta.r - mapa.dibujada.camiseta.r, nueva.camiseta.g - mapa.dibujada.camiseta.g,
                       nueva.camiseta.b - mapa.dibujada.camiseta.b};
    const int d2[3] = {nueva.cuello.r - mapa.dibujada.cuello.r, nueva.cuello.g - mapa.dibujada.cuello.g,
                       nueva.cuello.b - mapa.dibujada.cuello.b};
    int paso = 0;
    uint8_t* bits = foto.Lock(&paso);
    if (!bits)
        return false;
    // The photo was drawn linear in its shirt's two colours: each share of them goes to the new ones.
    for (int y = 0; y < mapa.alto; ++y) {
        auto* fila = reinterpret_cast<uint32_t*>(bits + static_cast<std::ptrdiff_t>(y) * paso);
        for (int x = 0; x < mapa.ancho; ++x) {
            const uint8_t cuota = mapa.cuotas[static_cast<std::size_t>(y) * static_cast<std::size_t>(mapa.ancho) +
                                              static_cast<std::size_t>(x)];
            const int a = cuota >> 4, b = cuota & 0x0F;
            if (a == 0 && b == 0)
                continue;
            fila[x] = PixelConCuotas(fila[x], a, b, 15, d1, d2);
        }
    }
    foto.Unlock();
    return true;
}

SColorFoto ColorPielFoto(uint8_t piel)
{
    return kPieles[piel >= 1 && piel <= 4 ? piel - 1 : 0];
}

SColorFoto ColorPeloFoto(uint8_t colorPelo)
{
    return kPelos[colorPelo >= 1 && colorPelo <= 6 ? colorPelo - 1 : 0];
}

int EstiloPeloFoto(uint8_t tipoPelo, uint8_t colorPelo)
{
    // Bald, short, normal, long, mid-length, ponytail, parting.
    static const int kEstilos[7] = {4, 1, 0, 2, 3, 2, 0};
    if (colorPelo == kSinPelo)
        return 4;
    return kEstilos[tipoPelo >= 1 && tipoPelo <= 7 ? tipoPelo - 1 : 2];
}

SPlanFoto PlanFotoJugador(uint32_t id, uint8_t piel, uint8_t colorPelo, uint8_t tipoPelo, uint8_t tipoBarba, int edad,
                          const SCamisaFoto* camisa)
{
    const uint32_t h = Mezclar(id * 2654435761U + 0x5EED);
    const uint32_t h2 = Mezclar(h ^ 0xFACEu);
    piel = EnRango(piel, 4, h2);
    colorPelo = EnRango(colorPelo, 6, h2 >> 4);
    // The photo's hair (0 short, 1 cropped, 2 long, 3 curls, 4 bald on top) from the looks' style and
    // colour, and the beards (1 none, 2 stubble, 3 moustache, 4 full) counted from 0.
    const int pelo = EstiloPeloFoto(EnRango(tipoPelo, 7, h2 >> 8), colorPelo);
    const int barba = EnRango(tipoBarba, 4, h2 >> 12) - 1;

    SPlanFoto p;
    p.ancho = static_cast<int>(h % kNumAnchosCara);
    p.fondo = kFondosFoto[(h >> 4) % kNumFondosFoto];
    const SColorFoto cPiel = ColorPielFoto(piel);
    const double t = std::clamp((edad - 40) / 30.0, 0.0, 1.0);
    const SColorFoto cPelo = Hacia(ColorPeloFoto(colorPelo), kCanas, t * 0.8);
    const SColorFoto sombra = Oscurecer(cPiel, 0.78);
    auto capa = [&](int c, SColorFoto color) {
        p.capas[p.numCapas] = c;
        p.colores[p.numCapas] = color;
        ++p.numCapas;
    };
    capa(kCapaBusto, camisa ? camisa->camiseta : kCamisas[(h >> 8) % 6]);
    capa(kCapaSombraCuello, sombra);
    capa(kCapaCuello, camisa ? camisa->cuello : kCuelloCamisa);
    if (pelo == 2)
        capa(kCapaPeloLargo, cPelo);
    if (pelo == 3)
        capa(kCapaRizos, cPelo);
    capa(kCapaOrejas, sombra);
    capa(kCapaCara, cPiel);
    capa(kCapaSombraCara, sombra);
    if (barba == 1)
        capa(kCapaBarbaCorta, Hacia(cPiel, cPelo, 0.35));
    if (barba == 3)
        capa(kCapaBarba, cPelo);
    capa(pelo == 4 ? kCapaPeloLados : pelo == 1 ? kCapaPeloCorto : kCapaPelo, cPelo);
    capa(kCapaBlancoOjos, kBlancoOjos);
    capa(kCapaIris, kOjos[(h >> 12) % 4]);
    capa(kCapaPupilas, kPupila);
    capa(kCapaCejas, Oscurecer(cPelo, 0.8));
    capa(kCapaNariz, Oscurecer(cPiel, 0.6));
    if (barba >= 2)
        capa(kCapaBigote, cPelo);
    capa(kCapaBoca, kLabios);
    if (t > 0.3)
        capa(kCapaArrugas, Oscurecer(cPiel, 0.72));
    return p;
}

CGFXSurface* ComponerFotoJugador(const SPlanFoto& plan)
{
    const CGFXSurface* hoja = HojaPartes();
    if (!hoja)
        return nullptr;
    std::unique_ptr<CGFXSurface> foto(NuevoObjeto<CGFXSurface>());
    if (!foto->Create(kAnchoFotoCara, kAltoFotoCara, 32))
        return nullptr;
    foto->Gradient(foto->Rect(), Color(plan.fondo), Color(Oscurecer(plan.fondo, 0.8)));
    const int fila = std::clamp(plan.ancho, 0, kNumAnchosCara - 1) * kAltoFotoCara;
    for (int i = 0; i < plan.numCapas && i < kNumCapasCara; ++i) {
        const int c = plan.capas[i];
        if (c < 0 || c >= kNumCapasCara)
            continue;
        foto->DoSuperponer(*hoja, foto->Rect(), Color(plan.colores[i]), CPunto(c * kAnchoFotoCara, fila));
    }
    return foto.release();
}

CGFXSurface* CargarFotoJugador(const CJugador& jugador, const SCamisaFoto& camisa)
{
    if (jugador.m_nId >= 65534)
        return nullptr;
    if (CGFXSurface* foto = CargarMiniFoto(jugador.m_nId)) {
        if (!foto->IsEmpty()) {
            // A photo the world's generator drew says where its shirt is; a real picture says nothing.
            char ruta[64];
            RutaMiniFoto(ruta, sizeof(ruta), jugador.m_nId);
            std::vector<uint8_t> bytes;
            SMapaCamisaFoto mapa;
            if (LeerFicheroFoto(ruta, bytes) && LeerMapaCamisaFoto(bytes.data(), bytes.size(), mapa))
                PintarCamisaFoto(*foto, mapa, camisa);
            return foto;
        }
        delete foto;
    }
    return ComponerFotoJugador(PlanFotoJugador(jugador.m_nId, jugador.m_nPiel, jugador.m_nColorPelo,
                                               jugador.m_nTipoPelo, jugador.m_nTipoBarba, jugador.GetEdad(), &camisa));
}

CGFXSurface* CargarFotoJugador(uint32_t id, const SCamisaFoto& camisa)
{
    if (const CListaJugadores* tabla = CContextoJuego::m_pListaJugadores)
        if (const CJugador* j = tabla->GetJugador(id))
            return CargarFotoJugador(*j, camisa);
    return CargarMiniFoto(id);
}
