// The GIF animations (written with giflib) and the staff members' animated faces.
#include "tools/makeworld/animacionmundo.h"

#include <gif_lib.h>

#include <cmath>

#include "tools/makeworld/graficosbase.h"
#include "tools/makeworld/lienzomundo.h"

namespace animacion_mundo {

// giflib's write callback: UserData is the vector given to EGifOpen, and the bytes go at its end.
// Returning n reports them all as written; giflib takes any other count as a write failure.
int EscribirEnVector(GifFileType* gif, const GifByteType* datos, int n)
{
    auto* destino = static_cast<std::vector<uint8_t>*>(gif->UserData);
    destino->insert(destino->end(), datos, datos + n);
    return n;
}

}  // namespace animacion_mundo

// Encodes full-size frames in memory, each shown for its hundredths of a second. The result is
// empty when there are no frames, when their sizes differ or when a giflib call fails, so a caller
// never gets half a GIF.
std::vector<uint8_t> GifAnimadoMundo(const std::vector<CImagenMundo>& fotogramas, const std::vector<int>& centesimas)
{
    using namespace animacion_mundo;
    std::vector<uint8_t> bytes;
    if (fotogramas.empty())
        return bytes;
    const int ancho = fotogramas[0].Ancho(), alto = fotogramas[0].Alto();
    for (const CImagenMundo& f : fotogramas)
        if (f.Ancho() != ancho || f.Alto() != alto)
            return bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, EscribirEnVector, &error);
    if (!gif)
        return {};
    // Selects GIF89a, the version that has the loop and delay extensions used below.
    EGifSetGifVersion(gif, true);
    // No global colour map is given, since every frame brings its own. From here on a failure only
    // clears bien: the remaining steps are skipped, but the close at the end still runs and frees
    // the encoder.
    bool bien = EGifPutScreenDesc(gif, ancho, alto, 8, 0, nullptr) != GIF_ERROR;
    // Played once by the game's own timer; the loop block lets other viewers repeat it.
    const GifByteType bucle[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    // Sub-block 1 followed by a 16-bit repeat count, low byte first; zero means repeat without
    // end.
    const GifByteType veces[] = {1, 0, 0};
    bien = bien && EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) != GIF_ERROR &&
           EGifPutExtensionBlock(gif, sizeof bucle, bucle) != GIF_ERROR &&
           EGifPutExtensionBlock(gif, sizeof veces, veces) != GIF_ERROR && EGifPutExtensionTrailer(gif) != GIF_ERROR;
    std::vector<GifPixelType> fila(static_cast<std::size_t>(ancho));
    for (std::size_t i = 0; i < fotogramas.size() && bien; ++i) {
        const CImagenMundo& f = fotogramas[i];
        GraphicsControlBlock gcb{};
        gcb.DisposalMode = DISPOSE_DO_NOT;
        // A frame without a time of its own lasts 10 hundredths, a tenth of a second.
        gcb.DelayTime = i < centesimas.size() ? centesimas[i] : 10;
        gcb.TransparentColor = NO_TRANSPARENT_COLOR;
        GifByteType ext[4];
        EGifGCBToExtension(&gcb, ext);
        bien = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, ext) != GIF_ERROR;
        // GIF colour maps hold a power of two of entries, and GifMakeMapObject refuses other
        // counts. A palette of 5 colours goes 2, 4, 8, and the last 3 entries are filled with a
        // default SColorMundo.
        int colores = 2;
        while (colores < static_cast<int>(f.Paleta().size()))
            colores *= 2;
        ColorMapObject* mapa = GifMakeMapObject(colores, nullptr);
        if (!mapa)
            bien = false;
        for (int c = 0; bien && c < colores; ++c) {
            const SColorMundo k = c < static_cast<int>(f.Paleta().size()) ? f.Paleta()[static_cast<std::size_t>(c)] : SColorMundo{};
            mapa->Colors[c] = {k.r, k.g, k.b};
        }
        bien = bien && EGifPutImageDesc(gif, 0, 0, ancho, alto, false, mapa) != GIF_ERROR;
        for (int y = 0; y < alto && bien; ++y) {
            for (int x = 0; x < ancho; ++x)
                fila[static_cast<std::size_t>(x)] = f.Pixel(x, y);
            bien = EGifPutLine(gif, fila.data(), ancho) != GIF_ERROR;
        }
        // EGifPutImageDesc keeps its own copy of the map, so this one is freed on every pass, also
        // after a failure.
        if (mapa)
            GifFreeMapObject(mapa);
    }
    // Closing writes the GIF's trailer byte, so the bytes are complete only after it and its
    // failure counts like any other.
    if (EGifCloseFile(gif, &error) == GIF_ERROR)
        bien = false;
    if (!bien)
        bytes.clear();
    return bytes;
}

// Writes the pictures and their masks as two GIFs with the same times, which keeps them in step.
// contador rises once per file written; if the mask fails, the picture's file stays on disk and
// counted.
bool GrabarAnimacionMundo(const std::string& ruta, const std::string& rutaMascara,
                          const std::vector<SFotogramaMundo>& fotogramas, int& contador)
{
    std::vector<CImagenMundo> imagenes, mascaras;
    std::vector<int> tiempos;
    for (const SFotogramaMundo& f : fotogramas) {
        imagenes.push_back(f.imagen);
        mascaras.push_back(f.mascara);
        tiempos.push_back(f.centesimas);
    }
    for (const auto& [r, lista] : {std::pair{&ruta, &imagenes}, std::pair{&rutaMascara, &mascaras}}) {
        const std::vector<uint8_t> bytes = GifAnimadoMundo(*lista, tiempos);
        // Only a backslash separates folders here: "a\b\c.gif" has "a\b" created first, and a bare
        // file name skips that step.
        const size_t barra = r->rfind('\\');
        if (bytes.empty() || (barra != std::string::npos && !CrearCarpetasMundo(r->substr(0, barra).c_str())) ||
            !GrabarFicheroMundo(r->c_str(), bytes))
            return false;
        ++contador;
    }
    return true;
}

// The seed depends only on the kind, so a staff member has the same face in every clip: kind 3
// gives seed 7039 and age 62. A kind out of range is drawn as kind 0.
SRasgosCara RasgosEmpleadoMundo(int tipo)
{
    static const int kEdades[kNumEmpleadosMundo] = {48, 55, 41, 62, 50, 38, 57, 60, 33};
    const int k = tipo >= 0 && tipo < kNumEmpleadosMundo ? tipo : 0;
    SRasgosCara r = RasgosCaraMundo(7000u + static_cast<uint32_t>(k) * 13u, kEdades[k]);
    r.corbata = k == 3 || k == 4 || k == 8;
    // The doctor in white, the groundsman in green work clothes, the coaches in training tops.
    if (k == 1)
        r.ropa = {235, 235, 240};
    else if (k == 7)
        r.ropa = {60, 110, 60};
    else if (k == 0 || k == 5)
        r.ropa = {30, 60, 140};
    return r;
}

SColorMundo ColorEmpleadoMundo(int tipo)
{
    static const SColorMundo kColores[kNumEmpleadosMundo] = {{40, 80, 150},  {150, 50, 60}, {110, 60, 140},
                                                             {90, 70, 40},   {50, 110, 120}, {40, 120, 70},
                                                             {140, 100, 30}, {60, 120, 40}, {70, 80, 110}};
    // Falls back to kind 0 just as the face does, so the two still match.
    return kColores[tipo >= 0 && tipo < kNumEmpleadosMundo ? tipo : 0];
}

// Builds a clip as a list of steps and draws each on a new canvas. With recortada the background
// is left unpainted.
std::vector<SFotogramaMundo> AnimacionEmpleadoMundo(int tipo, int ancho, int alto, EClipEmpleado clip, bool recortada)
{
    const SRasgosCara rasgos = RasgosEmpleadoMundo(tipo);
    const SColorMundo fondo = ColorEmpleadoMundo(tipo);
    // The clip's gestures and head offsets, frame by frame.
    struct SPaso {
        EGestoCara gesto;
        // Offsets are fractions of the frame's size, so a gesture looks alike at any size: -0.06
        // on a width of 100 moves the head by -6.
        double dx, dy;
        int centesimas;
    };
    // Every clip starts and ends with the normal face at rest, so clips can follow one another
    // without a jump. The blink lasts 20 + 12 + 30 + 12 + 20 = 94 hundredths.
    std::vector<SPaso> pasos{{EGestoCara::Normal, 0, 0, 20}};
    switch (clip) {
    case EClipEmpleado::Parpadeo:
        pasos.insert(pasos.end(), {{EGestoCara::Ojos_cerrados, 0, 0, 12}, {EGestoCara::Normal, 0, 0, 30},
                                   {EGestoCara::Ojos_cerrados, 0, 0, 12}});
        break;
    case EClipEmpleado::Habla:
        for (int i = 0; i < 4; ++i)
            pasos.insert(pasos.end(), {{EGestoCara::Hablando, 0, 0, 12}, {EGestoCara::Normal, 0, 0, 10}});
        break;
    case EClipEmpleado::Sonrisa:
        pasos.insert(pasos.end(), {{EGestoCara::Sonrisa, 0, 0, 40}, {EGestoCara::Ojos_cerrados, 0, 0, 10},
                                   {EGestoCara::Sonrisa, 0, 0, 30}});
        break;
    case EClipEmpleado::Niega:
        for (int i = 0; i < 3; ++i)
            pasos.insert(pasos.end(), {{EGestoCara::Normal, -0.06, 0, 10}, {EGestoCara::Normal, 0.06, 0, 10}});
        break;
    case EClipEmpleado::Asiente:
        for (int i = 0; i < 3; ++i)
            pasos.insert(pasos.end(), {{EGestoCara::Sonrisa, 0, 0.05, 10}, {EGestoCara::Sonrisa, 0, -0.02, 10}});
        break;
    case EClipEmpleado::Mira:
        pasos.insert(pasos.end(), {{EGestoCara::Normal, -0.08, 0, 30}, {EGestoCara::Ojos_cerrados, 0, 0, 10},
                                   {EGestoCara::Normal, 0.08, 0, 30}});
        break;
    }
    pasos.push_back({EGestoCara::Normal, 0, 0, 20});
    std::vector<SFotogramaMundo> fotogramas;
    for (const SPaso& p : pasos) {
        CLienzoMundo l(ancho, alto);
        if (!recortada) {
            // The gradient goes from a lighter shade to the background colour. Each channel gains
            // 50 and stops at 255, as the cast to uint8_t would wrap a larger sum round to a dark
            // value; 150 becomes 200.
            l.Degradado(0, {static_cast<uint8_t>(std::min(255, fondo.r + 50)), static_cast<uint8_t>(std::min(255, fondo.g + 50)),
                            static_cast<uint8_t>(std::min(255, fondo.b + 50))},
                        alto, fondo);
            l.Pintar();
        }
        DibujarCaraMundo(l, p.dx * ancho, p.dy * alto, ancho, alto, rasgos, p.gesto);
        fotogramas.push_back({l.Imagen(), l.Mascara(), p.centesimas});
    }
    return fotogramas;
}
