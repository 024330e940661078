// A player's photo: his own mini photo file when there is one, else a face composed at run time from
// the face parts picture (one 8-bit coverage mask per layer of the face, in the photos' size), each
// layer painted in a colour from what the player's record holds: skin, hair colour and style, beard,
// age; the rest (face width, eyes, ground) from his id, and the shirt his club's. The same player
// gives the same face.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class CGFXSurface;
class CJugador;

// The mask sheet the world's generator writes: kNumCapasCara columns (the layers below, in order) by
// kNumAnchosCara rows (the face widths), each cell kAnchoFotoCara x kAltoFotoCara; grey 255 = covered.
constexpr const char* kRutaPartesCara = "Graficos\\fichaj\\partes_cara.bmp";
constexpr int kAnchoFotoCara = 40;
constexpr int kAltoFotoCara = 48;

// The layers of a face, in the order they are painted (back to front).
enum ECapaCara : int {
    kCapaBusto,            // shoulders in the shirt
    kCapaSombraCuello,     // the neck, in the skin's shade
    kCapaCuello,           // the shirt's collar
    kCapaPeloLargo,        // long hair behind the head
    kCapaRizos,            // curls around the head
    kCapaOrejas,           // ears, in the skin's shade
    kCapaCara,             // the face, in the skin
    kCapaSombraCara,       // the face's shading towards its edge, in the skin's shade
    kCapaBarbaCorta,       // stubble
    kCapaBarba,            // full beard
    kCapaPelo,             // hair on top
    kCapaPeloCorto,        // cropped hair on top
    kCapaPeloLados,        // the tufts left at the sides of a head bald on top
    kCapaBlancoOjos,
    kCapaIris,
    kCapaPupilas,
    kCapaCejas,
    kCapaNariz,
    kCapaBigote,
    kCapaBoca,
    kCapaArrugas,          // lines of age
    kNumCapasCara
};

// The face widths the sheet holds (against the standard face).
constexpr int kNumAnchosCara = 3;
constexpr double kAnchosCara[kNumAnchosCara] = {0.90, 1.00, 1.10};

struct SColorFoto {
    uint8_t r = 0, g = 0, b = 0;
};

// What the photos made here and the world generator's faces both work with: an id's bits mixed
// into a well spread number, a colour darkened to a share of itself, a colour taken towards another
// (any colour of three 8-bit channels r, g, b).
constexpr uint32_t MezclarFoto(uint32_t x)
{
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

template <class Color>
Color OscurecerFoto(Color c, double f)
{
    return {static_cast<uint8_t>(c.r * f), static_cast<uint8_t>(c.g * f), static_cast<uint8_t>(c.b * f)};
}

template <class Color>
Color HaciaFoto(Color a, Color b, double t)
{
    return {static_cast<uint8_t>(a.r + (b.r - a.r) * t), static_cast<uint8_t>(a.g + (b.g - a.g) * t),
            static_cast<uint8_t>(a.b + (b.b - a.b) * t)};
}

// The photos' colours: skin tone 1..4, hair colour 1..6 as the looks' list gives them (blond, none,
// dark, grey, red, brown; other values count as 1), the three grounds.
SColorFoto ColorPielFoto(uint8_t piel);
SColorFoto ColorPeloFoto(uint8_t colorPelo);
// The looks' hair colour of a man without hair.
constexpr uint8_t kSinPelo = 2;
// A photo's hair style (0 short, 1 cropped, 2 long, 3 curls, 4 bald on top) for the looks' style 1..7
// (bald, short, normal, long, mid-length, ponytail, parting; another value is normal) and colour: a
// man of no hair colour is bald whatever his style.
int EstiloPeloFoto(uint8_t tipoPelo, uint8_t colorPelo);
constexpr int kNumFondosFoto = 3;
extern const SColorFoto kFondosFoto[kNumFondosFoto];

// The shirt a photo shows: its colour and its collar's (the club's two colours).
struct SCamisaFoto {
    SColorFoto camiseta, cuello;
};
// The shirt of a player without a club, or of a club that shows no colours: plain grey, white collar.
constexpr SCamisaFoto kCamisaSinClub{{70, 70, 75}, {230, 230, 230}};

// Where a generated photo file's shirt is, so that the shirt can follow the player to another club.
// The map lies between the BMP's headers (with its palette) and its pixels, whose offset in the file
// header points past it, so that any reader of the file sees a plain picture: the mark
// kMarcaCamisaFoto, the width and the height (a byte each), the first row the shirt reaches (a
// byte), the shirt's and the collar's colours the photo was drawn in (r, g, b each), then a byte per
// pixel from that row down, rows from the top: its share of the shirt's colour in the high four
// bits, of the collar's in the low four (0 to 15); the rows above hold none. A photo file without it
// (a real picture) is shown as it is.
constexpr char kMarcaCamisaFoto[8] = {'K', 'L', 'B', 'C', 'A', 'M', 'I', '1'};
constexpr std::size_t kCabeceraMapaCamisa = sizeof(kMarcaCamisaFoto) + 3 + 6;
struct SMapaCamisaFoto {
    int ancho = 0, alto = 0;
    SCamisaFoto dibujada;
    std::vector<uint8_t> cuotas;  // ancho x alto
};
// The map of a photo file's bytes; false when the file carries none (or a map that does not fit
// the file or the picture's size).
bool LeerMapaCamisaFoto(const uint8_t* bmp, std::size_t n, SMapaCamisaFoto& mapa);
// Puts the map into the bytes of an uncompressed BMP of its size; false (the bytes as they were)
// when they are no such picture or the map is not whole.
bool AnadirMapaCamisaFoto(std::vector<uint8_t>& bmp, const SMapaCamisaFoto& mapa);
// A 32-bit pixel of a picture drawn linear in two colours, given shares a and b of them (out of
// `escala`) moved to two others: each channel plus a x d1 + b x d2 over the scale, clamped, its
// alpha kept. The photos' shirts and the shop's goods are repainted so.
inline uint32_t PixelConCuotas(uint32_t p, int a, int b, int escala, const int (&d1)[3], const int (&d2)[3])
{
    uint32_t nuevo = p & 0xFF000000u;
    for (int k = 0; k < 3; ++k) {
        const int desplazamiento = 16 - 8 * k;
        const int v = static_cast<int>((p >> desplazamiento) & 0xFF) + (a * d1[k] + b * d2[k]) / escala;
        nuevo |= static_cast<uint32_t>(v < 0 ? 0 : (v > 255 ? 255 : v)) << desplazamiento;
    }
    return nuevo;
}

// Paints a 32-bit photo's shirt by its map in `camisa`: each pixel's shares of the colours it was
// drawn in are given to the new ones, edges and blends included. False, the photo as it was, when
// the map is not of its size.
bool PintarCamisaFoto(CGFXSurface& foto, const SMapaCamisaFoto& mapa, const SCamisaFoto& camisa);

// What a composed face paints: the face width (row of the sheet), the ground (a vertical gradient from
// `fondo` to 80 % of it) and the layers with their colours, back to front.
struct SPlanFoto {
    int ancho = 1;
    SColorFoto fondo;
    int numCapas = 0;
    int capas[kNumCapasCara] = {};
    SColorFoto colores[kNumCapasCara] = {};
};
// The plan of a player's face from his id, appearance bytes (skin 1..4, hair colour 1..6, hair style
// 1..7, beard 1..4; a byte outside its range is taken from the id) and age, in `camisa` (without one,
// a shirt of a few plain colours picked by the id).
SPlanFoto PlanFotoJugador(uint32_t id, uint8_t piel, uint8_t colorPelo, uint8_t tipoPelo, uint8_t tipoBarba, int edad,
                          const SCamisaFoto* camisa = nullptr);

// The face of a plan as a new 32-bit picture of the photos' size, owned by the caller; null when the
// face parts picture is missing or not of the sheet's size. The sheet is read once and kept while its
// file stays the same.
CGFXSurface* ComponerFotoJugador(const SPlanFoto& plan);

// A player's photo as a new picture owned by the caller, in `camisa` (his present club's colours):
// his mini photo file when it exists (a generated one with its shirt painted again, a real picture as
// it is), else his composed face; null when neither can be had (ids 65534 and above have no photo).
CGFXSurface* CargarFotoJugador(const CJugador& jugador, const SCamisaFoto& camisa);
// The same for the player filed under `id` in the game's player table; the file alone when no player
// is filed there.
CGFXSurface* CargarFotoJugador(uint32_t id, const SCamisaFoto& camisa);
