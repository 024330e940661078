// The look of a human figure: scales, skin, kits, faces and the back's number boxes.
#include "simulator/presentation/aparienciahumana.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/lienzo/3d/texturas.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/win/ficheros.h"

namespace {
// Its length is also the place where OriginalSiFaltaAsp inserts "original\\", so each path handed
// to that function must begin with exactly this text.
const char* const kCarpetaKitAsp = "simuldat\\texturas\\camisetas\\";
const char* const kPielesAsp[4] = {"piel blanca.gif", "piel negra.gif", "piel mulata.gif", "piel china.gif"};
const char* const kPielesPorteroAsp[4] = {"pielportblanco.gif", "pielportnegro.gif", "pielportmulato.gif",
                                          "pielportchino.gif"};
const char* const kCarpetaCarasAsp = "simuldat\\texturas\\caras\\genericas\\";

std::string FormatoAsp(const char* formato, int n)
{
    // snprintf cuts a longer result at 159 characters instead of overrunning the buffer; `formato`
    // must take exactly one int.
    char b[160];
    std::snprintf(b, sizeof b, formato, n);
    return std::string(kCarpetaKitAsp) + b;
}

// A working picture that is missing (deleted by a restore, never copied back) is read from the
// kits as shipped, which nothing deletes.
SKitFigura OriginalSiFaltaAsp(SKitFigura k)
{
    // The shirt and the back are looked up separately, so one can come from the shipped kits while
    // the other stays a working picture.
    for (std::string* ruta : {&k.sCamiseta, &k.sDorsal})
        if (!ExisteRuta(ruta->c_str())) {
            std::string original = *ruta;
            // "...\\camisetas\\a\\ca0012.gif" becomes "...\\camisetas\\original\\a\\ca0012.gif".
            original.insert(std::strlen(kCarpetaKitAsp), "original\\");
            // With neither file there, the working path stays, and callers find out by their own
            // existence test or when the picture is read.
            if (ExisteRuta(original.c_str()))
                *ruta = std::move(original);
        }
    return k;
}

// The first ('a') or second ('b') kit of a number, with the shared fallback of that letter for a
// missing shirt or back.
SKitFigura KitDeLetraAsp(char letra, int numero, const FnExisteKit& existe)
{
    const bool a = letra == 'a';
    // KitDeEquipo has already tried the shipped kits, so the tests below see the path after that
    // replacement and only then turn to the shared fallback.
    SKitFigura k = KitDeEquipo(numero, a ? 0 : 1);
    // An empty `existe` counts as a missing file. KitVisitante relies on this to get the shared
    // kit of a letter, whatever the number. The fallback path itself is not tested.
    if (!existe || !existe(k.sCamiseta.c_str()))
        k.sCamiseta = std::string(kCarpetaKitAsp) + (a ? "Varios\\a\\ca4303.gif" : "Varios\\b\\cb4303.gif");
    if (!existe || !existe(k.sDorsal.c_str()))
        k.sDorsal = std::string(kCarpetaKitAsp) + (a ? "Varios\\a\\da4303.gif" : "Varios\\b\\db4303.gif");
    return k;
}

// Builds the picture paths from the letters already set in `c`, so it must run after them. A style
// or beard of 0 leaves its two paths empty, which ComponerCara takes as no such part.
void PartesCaraAsp(SCaraGenerica& c, int contador)
{
    char b[64];
    // The base pictures run from 1 to 7 with the counter, so that successive faces of one skin
    // differ: skin 'N' with counter 9 gives 9 % 7 + 1 = 3, "TCN3.gif".
    std::snprintf(b, sizeof b, "TC%c%d.gif", c.cPiel, contador % 7 + 1);
    c.sBase = std::string(kCarpetaCarasAsp) + b;
    if (c.cEstilo) {
        std::snprintf(b, sizeof b, "TP%c1%c.gif", c.cEstilo, c.cColorPelo);
        c.sPelo = std::string(kCarpetaCarasAsp) + b;
        std::snprintf(b, sizeof b, "MP%c1.gif", c.cEstilo);
        c.sMascaraPelo = std::string(kCarpetaCarasAsp) + b;
    }
    if (c.cBarba) {
        std::snprintf(b, sizeof b, "TB%c1%c.GIF", c.cBarba, c.cColorPelo);
        c.sBarba = std::string(kCarpetaCarasAsp) + b;
        std::snprintf(b, sizeof b, "MB%c1.GIF", c.cBarba);
        c.sMascaraBarba = std::string(kCarpetaCarasAsp) + b;
    }
}

// Takes a style counted from 0, where 0 or less means no hair. Styles 1 to 6 read letters 0 to 5,
// so 3, 4 and 5 share 'L' and 6 or more give 'R'.
char LetraEstiloAsp(int s)
{
    // Styles past the table's six letters take its last.
    static const char kLetras[] = "CNLLLR";
    if (s <= 0)
        return 0;
    return kLetras[s > 6 ? 5 : s - 1];
}
}  // namespace

SEscalasFigura EscalasFigura(int alturaCm, int pesoKg)
{
    // Clamping before scaling bounds the build: the height scale stays between about 0.917 and
    // 0.971 and the width scale between 0.96 and 1.08.
    const int h = alturaCm >= 180 ? 180 : alturaCm <= 170 ? 170 : alturaCm;
    const int w = pesoKg >= 90 ? 90 : pesoKg <= 80 ? 80 : pesoKg;
    SEscalasFigura e;
    e.fAlto = static_cast<float>(h) * 0.01f * 0.49019608f * 1.1f;
    e.fAncho = static_cast<float>(w) * 0.01f * 1.2f;
    return e;
}

SEscalasFigura EscalasOficial()
{
    SEscalasFigura e;
    // The same height as a player of 180 cm (1.8 x 0.49019608 = 0.88235), but a width of 0.9,
    // narrower than the 0.96 of the lightest player.
    e.fAlto = 0.88235295f * 1.1f;
    e.fAncho = 0.75f * 1.2f;
    return e;
}

bool FiguraDePortero(int bando, int puesto)
{
    // Places 0 and 11 count only for `bando` up to 1; a figure of a higher value is no goalkeeper
    // even at those places.
    return bando <= 1 && (puesto == 0 || puesto == 11);
}

std::string RutaPielFigura(int piel, bool portero)
{
    const int i = piel >= 1 && piel <= 4 ? piel - 1 : 0;
    return std::string("simuldat\\texturas\\pieles\\") + (portero ? kPielesPorteroAsp[i] : kPielesAsp[i]);
}

SKitFigura KitDeEquipo(int idEquipo, int clase)
{
    // A negative id becomes 0 and a long one keeps its last five digits. The pictures pad to four:
    // 100012 gives 12 and "ca0012.gif", while 12345 keeps its five digits.
    const int id = idEquipo < 0 ? 0 : idEquipo % 100000;
    if (clase == 2) {
        // The last digit 0 to 9 picks kits 01 to 10: id 37 gives 37 % 10 + 1 = 8,
        // "ropaport08.gif".
        const int n = id % 10 + 1;
        return OriginalSiFaltaAsp({FormatoAsp("ropaport%02d.gif", n), FormatoAsp("dorsalport%02d.gif", n)});
    }
    // Any class other than 1 and 2 means the first kit.
    const bool a = clase != 1;
    return OriginalSiFaltaAsp(
        {FormatoAsp(a ? "a\\ca%04d.gif" : "b\\cb%04d.gif", id), FormatoAsp(a ? "a\\da%04d.gif" : "b\\db%04d.gif", id)});
}

SKitFigura KitLocal(int numero, const FnExisteKit& existe)
{
    return KitDeLetraAsp('a', numero, existe);
}

SKitFigura KitVisitante(int local, int visitante, const FnExisteKit& existe, const FnDistanciaKit& distancia)
{
    if (local == visitante || !distancia)
        return KitDeLetraAsp('a', visitante, existe);
    // Built just as KitLocal builds it, so the comparison is with the shirt the home side gets
    // when both calls have the same `existe`.
    const SKitFigura casa = KitDeLetraAsp('a', local, existe);
    const SKitFigura primera = KitDeLetraAsp('a', visitante, existe);
    const int d1 = distancia(casa.sCamiseta.c_str(), primera.sCamiseta.c_str());
    // An unmeasured distance (-1) fails this test too, so the second kit is then tried.
    if (d1 >= kDistanciaKitsApartados)
        return primera;
    const SKitFigura segunda = KitDeLetraAsp('b', visitante, existe);
    const int d2 = distancia(casa.sCamiseta.c_str(), segunda.sCamiseta.c_str());
    // A tie goes to the second kit. With d1 = 130 and d2 = 90 the first is kept and its 130 goes
    // on to the next test.
    SKitFigura elegido = d2 >= d1 ? segunda : primera;
    int mejor = d2 >= d1 ? d2 : d1;
    // `mejor` is negative only when neither shirt could be measured; the second kit is then
    // returned, as there is nothing to compare a shared one with.
    if (mejor >= kDistanciaKitsParecidos || mejor < 0)
        return elegido;
    // Both of the side's own kits look like the home shirt: a shared one that reads apart.
    for (const char letra : {'a', 'b'}) {
        SKitFigura comun = KitDeLetraAsp(letra, -1, nullptr);
        // A side whose own picture is missing may already have this shared shirt, so trying it
        // again would gain nothing, and taking the home side's would make both alike.
        if (comun.sCamiseta == primera.sCamiseta || comun.sCamiseta == segunda.sCamiseta ||
            comun.sCamiseta == casa.sCamiseta)
            continue;
        const int d = distancia(casa.sCamiseta.c_str(), comun.sCamiseta.c_str());
        // The strict comparison keeps the 'a' kit when both shared kits stand equally far.
        if (d >= kDistanciaKitsApartados && d > mejor) {
            elegido = std::move(comun);
            mejor = d;
        }
    }
    return elegido;
}

SKitFigura KitPortero(int kitLocal, int lado)
{
    // The second modulo brings a negative sum into 0 to 9: -3 gives -3, then 7, then kit 8.
    const int n = ((kitLocal + lado) % 10 + 10) % 10 + 1;
    return OriginalSiFaltaAsp({FormatoAsp("ropaport%02d.gif", n), FormatoAsp("dorsalport%02d.gif", n)});
}

SKitFigura KitOficial(int d)
{
    return {FormatoAsp("arbitro%02d.gif", d), FormatoAsp("Dorsal arbitro%02d.gif", d)};
}

int KitApartado(const std::vector<SKitFigura>& candidatos, const std::vector<std::string>& rivales,
                const FnDistanciaKit& distancia)
{
    // Starting at -1 makes the first candidate the best so far whenever it is not returned at
    // once. An empty list returns 0 as well, so a caller that indexes with the result must pass at
    // least one candidate.
    int mejor = 0, distanciaMejor = -1;
    for (int i = 0; i < static_cast<int>(candidatos.size()); ++i) {
        // The nearest rival; one that cannot be measured does not count.
        int cercano = 442;
        for (const std::string& r : rivales) {
            const int d = distancia ? distancia(r.c_str(), candidatos[i].sCamiseta.c_str()) : -1;
            if (d >= 0 && d < cercano)
                cercano = d;
        }
        // With no measurable rival `cercano` stays 442, above any real distance, and candidate 0
        // is taken. Nearest distances of 90, 140 and 160 return 2; with 90, 140 and 120 none
        // passes and the 140 of candidate 1 wins.
        if (cercano >= (i == 0 ? kDistanciaKitsParecidos : kDistanciaKitsApartados))
            return i;
        if (cercano > distanciaMejor) {
            mejor = i;
            distanciaMejor = cercano;
        }
    }
    return mejor;
}

SKitFigura KitPorteroApartado(int kitLocal, int lado, const std::vector<std::string>& rivales,
                              const FnDistanciaKit& distancia)
{
    // KitPortero's numbering from the home kit number: kit k + 1 for a start k, the ten in turn.
    const int inicio = ((kitLocal + lado) % 10 + 10) % 10;
    std::vector<SKitFigura> candidatos;
    // `lado` is already in `inicio`, hence the 0 here; KitPortero wraps past ten, so a start of 8
    // gives kits 9, 10, 1 and so on to 8.
    for (int i = 0; i < 10; ++i)
        candidatos.push_back(KitPortero(inicio + i, 0));
    return candidatos[static_cast<std::size_t>(KitApartado(candidatos, rivales, distancia))];
}

SKitFigura KitOficialApartado(int d, const std::vector<std::string>& rivales, const FnDistanciaKit& distancia)
{
    // A `d` outside 1 to 4 starts at kit 1; d = 3 gives the order 3, 4, 1, 2.
    const int inicio = d >= 1 && d <= 4 ? d - 1 : 0;
    std::vector<SKitFigura> candidatos;
    for (int i = 0; i < 4; ++i)
        candidatos.push_back(KitOficial((inicio + i) % 4 + 1));
    return candidatos[static_cast<std::size_t>(KitApartado(candidatos, rivales, distancia))];
}

uint32_t ColorDominanteKit(const CGFX3DTexture& t, int alfaMinimo, uint32_t sinColor)
{
    // The fullest of the colours taken 16 levels a channel, as the mean of its pixels: a striped
    // shirt gives one of its stripes, not their mixture.
    auto bin = [](uint32_t p) { return ((p >> 12) & 0xF00) | ((p >> 8) & 0xF0) | ((p >> 4) & 0xF); };
    // One counter for each of the 16 x 16 x 16 bins, the top four bits of each channel: colour
    // 0xE03A15 falls in bin 0xE31.
    std::vector<uint32_t> cuenta(4096, 0);
    for (uint32_t p : t.Pixeles())
        if (static_cast<int>(p >> 24) >= alfaMinimo)
            ++cuenta[bin(p)];
    // Among equally full bins the lowest index wins, so the result does not depend on the order of
    // the pixels.
    const std::size_t moda = static_cast<std::size_t>(std::max_element(cuenta.begin(), cuenta.end()) - cuenta.begin());
    // An empty fullest bin means that no pixel reached the alpha limit; leaving here also keeps
    // `n` below from being zero in the divisions.
    if (cuenta[moda] == 0)
        return sinColor;
    uint64_t r = 0, g = 0, b = 0, n = 0;
    for (uint32_t p : t.Pixeles())
        if (static_cast<int>(p >> 24) >= alfaMinimo && bin(p) == moda) {
            r += (p >> 16) & 0xFF;
            g += (p >> 8) & 0xFF;
            b += p & 0xFF;
            ++n;
        }
    return static_cast<uint32_t>((r / n) << 16 | (g / n) << 8 | (b / n));
}

int DistanciaColorKits(const CGFX3DTexture& a, const CGFX3DTexture& b)
{
    constexpr int kAlfa = 120;
    const int media = a.ComparaColorMedio(b, kAlfa);
    if (media < 0)
        return -1;
    const uint32_t ca = ColorDominanteKit(a, kAlfa, 0), cb = ColorDominanteKit(b, kAlfa, 0);
    const int dominante = static_cast<int>(std::lround(GFXDistanciaColor(ca, cb)));
    // The smaller distance decides, so either likeness is enough: means 160 apart with main
    // colours 90 apart give 90, which counts as alike.
    return std::min(media, dominante);
}

const char* const kRutaSombrasCamiseta = "simuldat\\texturas\\camisetas\\sombras.gif";
const char* const kRutaBrillosCamiseta = "simuldat\\texturas\\camisetas\\brillos.gif";
const char* const kRutaSombrasDorsal = "simuldat\\texturas\\camisetas\\sombras_dorsal.gif";
const char* const kRutaBrillosDorsal = "simuldat\\texturas\\camisetas\\brillos_dorsal.gif";
const char* const kRutaBota = "simuldat\\texturas\\otros\\bota.bmp";

namespace {
// Only the kit picture itself can make this fail. The shadows go on before the highlights, since
// multiplying afterwards would darken the highlights too.
bool SombrearAsp(const char* ruta, const char* sombras, const char* brillos, CGFXSurface& s)
{
    if (!ruta || !s.Create(ruta))
        return false;
    CGFXSurface capa;
    if (capa.Create(sombras))
        s.DoMultiplica(capa);
    if (capa.Create(brillos))
        s.DoScreen(capa);
    return true;
}
}  // namespace

bool ComponerCamiseta(const char* ruta, CGFXSurface& camiseta)
{
    if (!SombrearAsp(ruta, kRutaSombrasCamiseta, kRutaBrillosCamiseta, camiseta))
        return false;
    CGFXSurface bota;
    // Drawn after the shading, so the boot keeps its own colours.
    if (bota.Create(kRutaBota))
        camiseta.DrawBitmap(bota, 166, 174);
    return true;
}

bool ComponerDorsal(const char* ruta, CGFXSurface& dorsal)
{
    return SombrearAsp(ruta, kRutaSombrasDorsal, kRutaBrillosDorsal, dorsal);
}

bool MallaBaseDeFoto(const char* nombre, int& mallaBase)
{
    // The length test must come first, as characters 6 and 7 are read below. "0123452B.jpg" has
    // '2' and 'B' there and gives mesh 2; on false `mallaBase` is left as it was.
    if (!nombre || std::strlen(nombre) < 8)
        return false;
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // accented letters can have in a signed char.
    const char s = static_cast<char>(std::toupper(static_cast<unsigned char>(nombre[6])));
    const char t = static_cast<char>(std::toupper(static_cast<unsigned char>(nombre[7])));
    if (s < '0' || s > '4' || t < 'A' || t > 'C')
        return false;
    mallaBase = s - '0';
    return true;
}

// Values outside their tables fall back to defaults. Skin 2, colour 3, style 2, beard 1 and
// counter 7 give 'N', 'M', 'C' and no beard, mesh 1, with "TCN1.gif", "TPC1M.gif" and "MPC1.gif".
SCaraGenerica CaraGenerica(int piel, int colorPelo, int estilo, int barba, int contador)
{
    SCaraGenerica c;
    static const char kPieles[4] = {'B', 'N', 'M', 'O'};
    c.cPiel = piel >= 1 && piel <= 4 ? kPieles[piel - 1] : 'B';
    static const char kColores[6] = {'R', 'A', 'M', 'B', 'P', 'C'};
    c.cColorPelo = colorPelo >= 1 && colorPelo <= 6 ? kColores[colorPelo - 1] : 'M';
    // Colour 'A' draws no hair.
    c.cEstilo = c.cColorPelo == 'A' ? 0 : LetraEstiloAsp(estilo - 1);
    static const char kBarbas[3] = {'V', 'P', 'B'};
    // Only 1 means no beard; 2 to 4 pick 'V', 'P' and 'B', and any other value, 0 included, also
    // gives 'B'.
    c.cBarba = barba == 1 ? 0 : barba >= 2 && barba <= 4 ? kBarbas[barba - 2] : 'B';
    c.nMallaBase = estilo - 1;
    PartesCaraAsp(c, contador);
    return c;
}

SCaraGenerica CaraGenericaOficial(int v, int contador)
{
    SCaraGenerica c;
    static const char kColores[6] = {'R', 'A', 'M', 'B', 'P', 'C'};
    c.cPiel = 'B';
    // One value gives both choices, by its remainders by 6 and by 5. As these share no factor,
    // each run of 30 values meets every pair once: 38 gives colour 'M' and style 3, letter 'L'.
    c.cColorPelo = kColores[((v % 6) + 6) % 6];
    const int s = ((v % 5) + 5) % 5;
    c.cEstilo = c.cColorPelo == 'A' ? 0 : LetraEstiloAsp(s);
    c.cBarba = 0;
    // Without hair the mesh is 0 too, unlike CaraGenerica, which keeps the style's mesh.
    c.nMallaBase = c.cColorPelo == 'A' ? 0 : s;
    PartesCaraAsp(c, contador);
    return c;
}

int CajasDorsal(int numero, SCajaGlifo cajas[2])
{
    // A single digit is centred in the whole width of 56; two digits get halves of 28 that meet at
    // x = 48. Below 10 the second box is left untouched.
    if (numero < 10) {
        cajas[0] = {20, 20, 76, 62};
        return 1;
    }
    cajas[0] = {20, 20, 48, 62};
    cajas[1] = {48, 20, 76, 62};
    return 2;
}

C3DPoint EscalaMallaFigura(const SEscalasFigura& e)
{
    // The middle build is worked out once, on the first call, and serves as the divisor that turns
    // a figure's scales into ratios around 1.
    static const SEscalasFigura kMedia = EscalasFigura(175, 85);
    constexpr float kDesplazada = 0.01f * 204.0f / 190.0f;
    const float ancho = kDesplazada * e.fAncho / kMedia.fAncho;
    // The width goes on x and y and the height on z. A player of 180 cm and 90 kg gets 180 / 175
    // in height and 90 / 85 in width.
    return C3DPoint(ancho, ancho, kDesplazada * e.fAlto / kMedia.fAlto);
}

const char* const kFuentesNombreDorsal[4] = {"Euroh32", "Euroh4", "Euroh5", "Futcon8"};
const char* const kFuenteNumeroDorsal = "Machin36";

const char* FuenteNombreDorsal(const char* nombre)
{
    // 72 is the width of the name band in EscribirDorsal, from x = 12 to 84. A null name is
    // measured as empty text.
    for (const char* f : kFuentesNombreDorsal)
        if (GFXGetFontInfo(f)->TextWidth(nombre ? nombre : "") <= 72)
            return f;
    return kFuentesNombreDorsal[3];
}

bool DorsalEnBlanco(const CGFXSurface& dorsal)
{
    double r = 0.0, g = 0.0, b = 0.0;
    const int n = dorsal.Width() * dorsal.Height();
    if (n <= 0)
        return true;
    for (int y = 0; y < dorsal.Height(); ++y)
        for (int x = 0; x < dorsal.Width(); ++x) {
            const uint32_t c = dorsal.ColorVisible(x, y);
            r += (c >> 16) & 255;
            g += (c >> 8) & 255;
            b += c & 255;
        }
    // A mean grey of 160 lies 95 x 1.732 = 164 from white and takes white writing; one of 200 lies
    // 95 away and takes dark writing.
    const double dr = 255.0 - r / n, dg = 255.0 - g / n, db = 255.0 - b / n;
    return std::sqrt(dr * dr + dg * dg + db * db) >= 150.0;
}

namespace {
// A text centred in a box with a one-pixel edge around it.
void TextoConBordeAsp(CGFXSurface& s, const char* fuente, const CRectangulo& rc, const char* texto, CColor color,
                      CColor borde)
{
    // The text is drawn four times in the edge colour, one pixel to each side, and must come last
    // in its own colour to cover their middle.
    static const int kDesvios[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& d : kDesvios)
        s.Text(fuente, rc.Desplazado(d[0], d[1]), texto, borde, GFX_TXT_LLENO);
    s.Text(fuente, rc, texto, color, GFX_TXT_LLENO);
}
}  // namespace

void EscribirDorsal(CGFXSurface& dorsal, const char* nombre, int numero)
{
    if (dorsal.IsEmpty())
        return;
    // Measured before anything is written, so that the name's pixels cannot sway the mean and the
    // number gets the same colours.
    const bool blanco = DorsalEnBlanco(dorsal);
    const CColor texto = blanco ? CColor(255, 255, 255) : CColor(1, 1, 1);
    const CColor borde = blanco ? CColor(1, 1, 1) : CColor(255, 255, 255);
    if (nombre && *nombre)
        TextoConBordeAsp(dorsal, FuenteNombreDorsal(nombre), CRectangulo(12, 0, 84, 26), nombre, texto, borde);
    if (numero <= 0)
        return;
    // The test for no number comes before this reduction, so 100 writes a "0" while 0 writes
    // nothing; 107 writes a single "7".
    numero %= 100;
    SCajaGlifo cajas[2];
    const int n = CajasDorsal(numero, cajas);
    // CajasDorsal's count decides the split: 7 fills only the first entry that is drawn, 23 gives
    // 2 and 3.
    const int digitos[2] = {n == 1 ? numero : numero / 10, numero % 10};
    for (int i = 0; i < n; ++i) {
        const char glifo[2] = {static_cast<char>('0' + digitos[i]), 0};
        TextoConBordeAsp(dorsal, kFuenteNumeroDorsal, CRectangulo(cajas[i].x0, cajas[i].y0, cajas[i].x1, cajas[i].y1),
                         glifo, texto, borde);
    }
}

bool ComponerCara(const SCaraGenerica& c, CGFXSurface& cara)
{
    if (c.sBase.empty() || !cara.Create(c.sBase.c_str()))
        return false;
    // The hair goes first, so the beard lies over it where both masks cover a pixel.
    const std::pair<const std::string*, const std::string*> partes[2] = {{&c.sPelo, &c.sMascaraPelo},
                                                                         {&c.sBarba, &c.sMascaraBarba}};
    for (const auto& [imagen, mascara] : partes) {
        if (imagen->empty() || mascara->empty())
            continue;
        CGFXSurface i, m;
        // A part needs both its picture and its mask; if either cannot be read, the face goes on
        // without that part.
        if (!i.Create(imagen->c_str()) || !m.CreateAlpha(mascara->c_str()))
            continue;
        cara.DrawMix(i, m, cara.Rect());
    }
    return true;
}
