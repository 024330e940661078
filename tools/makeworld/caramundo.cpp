// The generated faces: ellipses and curves in the person's colours, from the chin up to the hair.
#include "tools/makeworld/caramundo.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "core/fotojugador.h"

namespace caras_mundo {

constexpr auto Mezclar = MezclarFoto;
constexpr auto Oscurecer = OscurecerFoto<SColorMundo>;
constexpr auto Hacia = HaciaFoto<SColorMundo>;

constexpr SColorMundo kPieles[] = {{242, 208, 180}, {228, 184, 148}, {198, 150, 110}, {150, 102, 70}, {104, 70, 48}};
constexpr SColorMundo kPelos[] = {{25, 20, 18}, {70, 45, 25}, {120, 80, 40}, {200, 160, 90}, {150, 60, 30}};
constexpr SColorMundo kOjos[] = {{60, 40, 25}, {40, 90, 140}, {70, 110, 60}, {30, 25, 20}};
constexpr SColorMundo kRopas[] = {{40, 50, 90}, {70, 70, 75}, {110, 40, 40}, {40, 80, 60}, {130, 110, 80}, {30, 30, 35}};

}  // namespace caras_mundo

SRasgosCara RasgosCaraMundo(uint32_t numero, int edad)
{
    using namespace caras_mundo;
    const uint32_t h = Mezclar(numero * 2654435761U + 12345);
    SRasgosCara r;
    r.piel = kPieles[h % 5];
    r.pelo = kPelos[(h >> 4) % 5];
    r.tipoPelo = static_cast<int>((h >> 8) % 5);
    r.barba = static_cast<int>((h >> 11) % 6 < 3 ? 0 : (h >> 11) % 6 - 2);
    r.edad = edad;
    r.anchoCara = 0.86 + ((h >> 14) % 30) / 100.0;
    r.ojos = kOjos[(h >> 19) % 4];
    r.ropa = kRopas[(h >> 22) % 6];
    r.corbata = ((h >> 25) & 1) != 0;
    r.gafas = edad >= 40 && ((h >> 27) % 3) == 0;
    return r;
}

namespace {

// Sets the colour of a layer, or, while one layer alone is drawn, white for that layer: false when
// the layer is not drawn (its path, if any, is dropped).
class CPincelCara {
public:
    CPincelCara(CLienzoMundo& l, int solo) : m_Lienzo(l), m_nSolo(solo) {}
    bool Sola() const { return m_nSolo >= 0; }
    bool Usar(int capa, SColorMundo c)
    {
        if (!Dibuja(capa))
            return false;
        m_Lienzo.Color(Sola() ? SColorMundo{255, 255, 255} : c);
        return true;
    }
    void Trazo(int capa, SColorMundo c, double ancho)
    {
        if (Dibuja(capa))
            m_Lienzo.Trazo(Sola() ? SColorMundo{255, 255, 255} : c, ancho);
        cairo_new_path(m_Lienzo.Cr());
    }
    bool Dibuja(int capa) const
    {
        if (m_nSolo < 0 || capa == m_nSolo)
            return true;
        cairo_new_path(m_Lienzo.Cr());
        return false;
    }

private:
    CLienzoMundo& m_Lienzo;
    int m_nSolo;
};

// The outline of a beard on the face of centre (cx, cy) and half-axes (rx, ry): along the jaw's edge
// round the chin, then back inside, up beside the mouth and under the nose. The cheeks stay skin
// down to the jaw, so the skin about the eyes reaches the face's sides as in a bearded face: a beard
// from edge to edge leaves the skin above it a band over the eyes, a mask, wherever beard and skin
// differ much in tone.
void TrazarBarba(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    constexpr double kMandibula = 0.17 * M_PI;  // where the beard leaves the jaw's edge, below the middle
    const double xa = std::cos(kMandibula) * rx, ya = std::sin(kMandibula) * ry;
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, kMandibula, M_PI - kMandibula);
    cairo_restore(cr);
    cairo_curve_to(cr, cx - xa * 0.8, cy + ya, cx - rx * 0.45, cy + ry * 0.36, cx - rx * 0.3, cy + ry * 0.38);
    cairo_curve_to(cr, cx - rx * 0.15, cy + ry * 0.34, cx + rx * 0.15, cy + ry * 0.34, cx + rx * 0.3, cy + ry * 0.38);
    cairo_curve_to(cr, cx + rx * 0.45, cy + ry * 0.36, cx + xa * 0.8, cy + ya, cx + xa, cy + ya);
    cairo_close_path(cr);
}

// The face, whole (`solo` below 0) or one layer of it alone in white. Parts that are no layer of the
// players' composed photos (the tie, the glasses) are drawn only with the whole face.
void DibujarCara(CLienzoMundo& l, double x, double y, double ancho, double alto, const SRasgosCara& rasgos,
                 EGestoCara gesto, int solo)
{
    using namespace caras_mundo;
    constexpr int kOtra = -1;
    CPincelCara p(l, solo);
    cairo_t* cr = l.Cr();
    const double u = std::min(ancho, alto * 0.9) / 2.0;  // the head's unit
    const double cx = x + ancho / 2.0;
    const double cy = y + alto * 0.42;
    const double rx = u * 0.62 * rasgos.anchoCara, ry = u * 0.78;
    const double t = std::clamp((rasgos.edad - 40) / 30.0, 0.0, 1.0);
    const SColorMundo pelo = Hacia(rasgos.pelo, {200, 200, 200}, t * 0.8);
    const SColorMundo sombra = Oscurecer(rasgos.piel, 0.78);
    cairo_save(cr);
    cairo_rectangle(cr, x, y, ancho, alto);
    cairo_clip(cr);

    // Shoulders and neck.
    if (p.Usar(kCapaBusto, rasgos.ropa)) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - u * 1.6, y + alto + 1);
        cairo_curve_to(cr, cx - u * 1.5, cy + ry * 0.95, cx - u * 0.9, cy + ry * 0.95, cx, cy + ry * 0.95);
        cairo_curve_to(cr, cx + u * 0.9, cy + ry * 0.95, cx + u * 1.5, cy + ry * 0.95, cx + u * 1.6, y + alto + 1);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    if (p.Usar(kCapaSombraCuello, sombra))
        l.Rectangulo(cx - rx * 0.42, cy + ry * 0.5, rx * 0.84, ry * 0.55);
    if (p.Usar(kCapaCuello, rasgos.cuello)) {
        double v[] = {cx - rx * 0.6, cy + ry * 0.95, cx, cy + ry * 1.35, cx + rx * 0.6, cy + ry * 0.95,
                      cx + rx * 0.42, cy + ry * 0.88, cx, cy + ry * 1.12, cx - rx * 0.42, cy + ry * 0.88};
        l.Poligono(v, 6);
        cairo_fill(cr);
    }
    if (rasgos.corbata && p.Usar(kOtra, Oscurecer(rasgos.ropa, 0.55))) {
        double c[] = {cx - u * 0.08, cy + ry * 1.12, cx + u * 0.08, cy + ry * 1.12, cx + u * 0.13, y + alto + 1,
                      cx - u * 0.13, y + alto + 1};
        l.Poligono(c, 4);
        cairo_fill(cr);
    }

    // Hair behind the head (long hair falls to the shoulders).
    if (rasgos.tipoPelo == 2 && p.Usar(kCapaPeloLargo, pelo))
        l.Elipse(cx, cy + ry * 0.1, rx * 1.15, ry * 1.05);
    if (rasgos.tipoPelo == 3 && p.Usar(kCapaRizos, pelo))
        for (int i = 0; i < 9; ++i) {
            const double a = M_PI + i * M_PI / 8;
            l.Circulo(cx + std::cos(a) * rx * 0.98, cy - ry * 0.15 + std::sin(a) * ry * 0.9, rx * 0.3);
        }
    // Ears and face.
    if (p.Usar(kCapaOrejas, sombra)) {
        l.Elipse(cx - rx * 0.98, cy + ry * 0.05, rx * 0.16, ry * 0.2);
        l.Elipse(cx + rx * 0.98, cy + ry * 0.05, rx * 0.16, ry * 0.2);
    }
    // The face in the person's own skin, shaded towards its edge only.
    if (p.Usar(kCapaCara, rasgos.piel))
        l.Elipse(cx, cy, rx, ry);
    if (p.Dibuja(kCapaSombraCara)) {
        const SColorMundo s = p.Sola() ? SColorMundo{255, 255, 255} : sombra;
        cairo_pattern_t* pat = cairo_pattern_create_radial(cx - rx * 0.15, cy - ry * 0.15, ry * 0.72, cx, cy, ry * 1.05);
        cairo_pattern_add_color_stop_rgba(pat, 0, s.r / 255.0, s.g / 255.0, s.b / 255.0, 0.0);
        cairo_pattern_add_color_stop_rgba(pat, 1, s.r / 255.0, s.g / 255.0, s.b / 255.0, 0.9);
        cairo_set_source(cr, pat);
        cairo_pattern_destroy(pat);
        l.Elipse(cx, cy, rx, ry);
    }

    // Stubble or a full beard round the mouth and the chin.
    if ((rasgos.barba == 1 && p.Usar(kCapaBarbaCorta, Hacia(rasgos.piel, pelo, 0.35))) ||
        (rasgos.barba == 3 && p.Usar(kCapaBarba, pelo))) {
        TrazarBarba(cr, cx, cy, rx, ry);
        cairo_fill(cr);
    }
    // Hair on top.
    if (rasgos.tipoPelo != 4) {
        if (p.Usar(rasgos.tipoPelo == 1 ? kCapaPeloCorto : kCapaPelo, pelo)) {
            cairo_new_path(cr);
            const double largo = rasgos.tipoPelo == 1 ? 0.12 : 0.25;
            cairo_move_to(cr, cx - rx * 1.02, cy - ry * 0.05);
            cairo_curve_to(cr, cx - rx * 1.15, cy - ry * (1.1 + largo), cx + rx * 1.15, cy - ry * (1.1 + largo),
                           cx + rx * 1.02, cy - ry * 0.05);
            cairo_curve_to(cr, cx + rx * 0.9, cy - ry * 0.45, cx + rx * 0.3, cy - ry * 0.55, cx - rx * 0.1, cy - ry * 0.5);
            cairo_curve_to(cr, cx - rx * 0.5, cy - ry * 0.45, cx - rx * 0.9, cy - ry * 0.4, cx - rx * 1.02, cy - ry * 0.05);
            cairo_close_path(cr);
            cairo_fill(cr);
        }
    } else if (p.Usar(kCapaPeloLados, pelo)) {
        l.Elipse(cx - rx * 0.95, cy - ry * 0.2, rx * 0.14, ry * 0.25);
        l.Elipse(cx + rx * 0.95, cy - ry * 0.2, rx * 0.14, ry * 0.25);
    }

    // Eyes and brows.
    const double ye = cy - ry * 0.05, dx = rx * 0.38;
    for (double s : {-1.0, 1.0}) {
        const double xe = cx + s * dx;
        if (gesto == EGestoCara::Ojos_cerrados) {
            cairo_new_path(cr);
            cairo_move_to(cr, xe - rx * 0.16, ye);
            cairo_line_to(cr, xe + rx * 0.16, ye);
            p.Trazo(kOtra, {50, 30, 20}, std::max(0.8, u * 0.05));
        } else {
            if (p.Usar(kCapaBlancoOjos, {250, 250, 248}))
                l.Elipse(xe, ye, rx * 0.15, ry * 0.075);
            if (p.Usar(kCapaIris, rasgos.ojos))
                l.Circulo(xe, ye, ry * 0.065);
            if (p.Usar(kCapaPupilas, {15, 10, 10}))
                l.Circulo(xe, ye, ry * 0.035);
        }
        cairo_new_path(cr);
        cairo_move_to(cr, xe - rx * 0.2, ye - ry * 0.17);
        cairo_curve_to(cr, xe - rx * 0.1, ye - ry * 0.24, xe + rx * 0.1, ye - ry * 0.24, xe + rx * 0.2, ye - ry * 0.18);
        p.Trazo(kCapaCejas, Oscurecer(pelo, 0.8), std::max(0.8, u * 0.07));
        if (rasgos.gafas) {
            cairo_new_path(cr);
            cairo_arc(cr, xe, ye, rx * 0.24, 0, 2 * M_PI);
            p.Trazo(kOtra, {40, 40, 45}, std::max(0.7, u * 0.04));
        }
    }
    // Nose.
    cairo_new_path(cr);
    cairo_move_to(cr, cx, ye + ry * 0.05);
    cairo_curve_to(cr, cx - rx * 0.05, ye + ry * 0.25, cx - rx * 0.16, ye + ry * 0.33, cx - rx * 0.02, ye + ry * 0.36);
    p.Trazo(kCapaNariz, Oscurecer(rasgos.piel, 0.6), std::max(0.8, u * 0.05));
    // Moustache and mouth.
    const double yb = cy + ry * 0.55;
    if (rasgos.barba >= 2 && p.Usar(kCapaBigote, pelo))
        l.Elipse(cx, yb - ry * 0.1, rx * 0.34, ry * 0.08);
    if (gesto == EGestoCara::Hablando) {
        if (p.Usar(kOtra, {90, 30, 30}))
            l.Elipse(cx, yb, rx * 0.2, ry * 0.1);
    } else {
        cairo_new_path(cr);
        const double curva = gesto == EGestoCara::Sonrisa ? 0.12 : 0.04;
        cairo_move_to(cr, cx - rx * 0.26, yb);
        cairo_curve_to(cr, cx - rx * 0.1, yb + ry * curva, cx + rx * 0.1, yb + ry * curva, cx + rx * 0.26, yb);
        p.Trazo(kCapaBoca, {140, 60, 55}, std::max(0.8, u * 0.06));
    }
    // Lines of age.
    if (t > 0.3) {
        for (double s : {-1.0, 1.0}) {
            cairo_new_path(cr);
            cairo_move_to(cr, cx + s * rx * 0.3, yb - ry * 0.28);
            cairo_line_to(cr, cx + s * rx * 0.4, yb - ry * 0.02);
            p.Trazo(kCapaArrugas, Oscurecer(rasgos.piel, 0.72), std::max(0.5, u * 0.03));
        }
    }
    cairo_restore(cr);
}

}  // namespace

void DibujarCaraMundo(CLienzoMundo& l, double x, double y, double ancho, double alto, const SRasgosCara& rasgos,
                      EGestoCara gesto)
{
    DibujarCara(l, x, y, ancho, alto, rasgos, gesto, -1);
}

void DibujarCapaCaraMundo(CLienzoMundo& l, double x, double y, double ancho, double alto, double anchoCara, int capa)
{
    // Features that make the layer appear; its shape does not depend on the colours.
    SRasgosCara r;
    r.anchoCara = anchoCara;
    r.edad = 70;
    r.tipoPelo = capa == kCapaPeloLargo ? 2 : capa == kCapaRizos ? 3 : capa == kCapaPeloCorto ? 1 : capa == kCapaPeloLados ? 4 : 0;
    r.barba = capa == kCapaBarbaCorta ? 1 : capa == kCapaBarba ? 3 : capa == kCapaBigote ? 2 : 0;
    DibujarCara(l, x, y, ancho, alto, r, EGestoCara::Normal, capa);
}
