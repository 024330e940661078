// Players' photos: the mini photo file, or a face composed from the face parts picture.
#include "core/fotojugador.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <system_error>

#include "core/contexto.h"
#include "core/jugador.h"
#include "core/listajugadores.h"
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

}  // namespace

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

SPlanFoto PlanFotoJugador(uint32_t id, uint8_t piel, uint8_t colorPelo, uint8_t tipoPelo, uint8_t tipoBarba, int edad)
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
    capa(kCapaBusto, kCamisas[(h >> 8) % 6]);
    capa(kCapaSombraCuello, sombra);
    capa(kCapaCuello, kCuelloCamisa);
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

CGFXSurface* CargarFotoJugador(const CJugador& jugador)
{
    if (jugador.m_nId >= 65534)
        return nullptr;
    if (CGFXSurface* foto = CargarMiniFoto(jugador.m_nId)) {
        if (!foto->IsEmpty())
            return foto;
        delete foto;
    }
    return ComponerFotoJugador(PlanFotoJugador(jugador.m_nId, jugador.m_nPiel, jugador.m_nColorPelo,
                                               jugador.m_nTipoPelo, jugador.m_nTipoBarba, jugador.GetEdad()));
}

CGFXSurface* CargarFotoJugador(uint32_t id)
{
    if (const CListaJugadores* tabla = CContextoJuego::m_pListaJugadores)
        if (const CJugador* j = tabla->GetJugador(id))
            return CargarFotoJugador(*j);
    return CargarMiniFoto(id);
}
