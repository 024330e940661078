// The exercises' scenes, in a square's own units (0..1 from the top left).
#include "tools/makeworld/ejerciciosmundo.h"

#include <cairo.h>

#include <cmath>

#include "tools/makeworld/pictogramasmundo.h"

namespace ejercicios_mundo {

constexpr SColorMundo kRojo{220, 60, 50}, kAzul{40, 90, 200}, kAmarillo{250, 210, 40}, kBlanco{250, 250, 250},
                      kNaranja{250, 130, 30};

// The drawing kit of the scenes. Positions and sizes are fractions of the square, and lengths are
// multiplied by its side, so a scene keeps its proportions at any size.
struct SEscena : SMarcoLienzo {
    // A player seen from above and the side: a head and a body in a shirt's colour.
    void Jugador(double u, double v, SColorMundo c, double t = 1.0) const
    {
        // The factor t scales the figure about (u, v), which lies in the upper body, not at the
        // feet. At t = 1 the body runs from v - 0.04 to v + 0.12 and the head's top is at v -
        // 0.14, so a player at v = 0.5 covers 0.36 to 0.62.
        l.Color(c);
        l.RectanguloRedondo(X(u - 0.06 * t), Y(v - 0.04 * t), 0.12 * t * lado, 0.16 * t * lado, 0.04 * t * lado);
        l.Color({235, 190, 150});
        l.Circulo(X(u), Y(v - 0.09 * t), 0.05 * t * lado);
    }
    void Balon(double u, double v, double r = 0.06) const
    {
        // The white disc goes first, as the ground for the dark ball pictogram of the same radius.
        l.Color(kBlanco);
        l.Circulo(X(u), Y(v), r * lado);
        DibujarPictograma(l, EPictograma::Balon, X(u), Y(v), r * lado, {30, 30, 30});
    }
    void Cono(double u, double v) const
    {
        double p[] = {X(u - 0.04), Y(v + 0.04), X(u), Y(v - 0.06), X(u + 0.04), Y(v + 0.04)};
        l.Color(kNaranja);
        l.Poligono(p, 3);
        cairo_fill(cr());
    }
    // The move: a dashed curve ending in an arrow head.
    void Flecha(double u0, double v0, double uc, double vc, double u1, double v1, SColorMundo c = kAmarillo) const
    {
        // The dash pattern is part of cairo's saved state, so the restore keeps it from later
        // strokes. The current path is not, which is why it is cleared separately.
        cairo_save(cr());
        const double raya[] = {0.05 * lado, 0.03 * lado};
        cairo_set_dash(cr(), raya, 2, 0);
        cairo_new_path(cr());
        cairo_move_to(cr(), X(u0), Y(v0));
        // Both control points are the same, so the curve arrives at its end along the line from
        // (uc, vc) to (u1, v1). The head's angle below is taken from that same line; changing the
        // second control point alone would turn the head away from the curve.
        cairo_curve_to(cr(), X(uc), Y(vc), X(uc), Y(vc), X(u1), Y(v1));
        l.Trazo(c, 0.025 * lado);
        cairo_new_path(cr());
        cairo_restore(cr());
        const double a = std::atan2(v1 - vc, u1 - uc);
        // The tip lies 0.07 beyond the curve's end and the two back corners 0.06 from it, turned
        // 2.2 radians to either side. For an arrow pointing right, the tip is at u1 + 0.07 and the
        // corners at about u1 - 0.035, v1 ± 0.049.
        double p[] = {X(u1 + 0.07 * std::cos(a)), Y(v1 + 0.07 * std::sin(a)), X(u1 + 0.06 * std::cos(a + 2.2)),
                      Y(v1 + 0.06 * std::sin(a + 2.2)), X(u1 + 0.06 * std::cos(a - 2.2)), Y(v1 + 0.06 * std::sin(a - 2.2))};
        l.Color(c);
        l.Poligono(p, 3);
        cairo_fill(cr());
    }
    void Porteria(double u, double v, double r) const { DibujarPictograma(l, EPictograma::Porteria, X(u), Y(v), r * lado, kBlanco); }
    void Pictograma(EPictograma p, double u, double v, double r, SColorMundo c = kBlanco) const
    {
        DibujarPictograma(l, p, X(u), Y(v), r * lado, c);
    }
};

// Draws over the ground its caller has already painted. Codes 1 to 15 are the outfield exercises
// and 16 upwards the goalkeepers'; 0 reaches the default scene.
void Escena(const SEscena& e, int codigo)
{
    const bool portero = codigo >= 16;
    const SColorMundo propio = portero ? kAmarillo : kRojo;
    // Goalkeeper codes are moved to 101 and up, so that they can share a scene with an outfield
    // case: 16 becomes 101, 18 becomes 103 (the running scene of 5) and 27 becomes 112.
    switch (portero ? codigo - 15 + 100 : codigo) {
    case 1:  // rondo: a ring of players passing round the one in the middle
        for (int i = 0; i < 5; ++i) {
            // Starts at the top and steps by 72 degrees: the first player stands at (0.5, 0.22).
            const double a = -M_PI / 2 + i * 2 * M_PI / 5;
            e.Jugador(0.5 + 0.33 * std::cos(a), 0.52 + 0.3 * std::sin(a), kRojo, 0.8);
        }
        e.Jugador(0.5, 0.52, kAzul, 0.8);
        e.Flecha(0.22, 0.35, 0.5, 0.2, 0.78, 0.35);
        e.Balon(0.3, 0.75, 0.05);
        break;
    case 2:  // dribbling round the cones
        for (int i = 0; i < 4; ++i)
            e.Cono(0.25 + i * 0.17, 0.55);
        e.Flecha(0.1, 0.55, 0.35, 0.25, 0.6, 0.75);
        e.Jugador(0.15, 0.35, propio);
        e.Balon(0.24, 0.43, 0.045);
        break;
    case 3:  // winning the ball back
        e.Jugador(0.35, 0.5, kRojo);
        e.Jugador(0.65, 0.5, kAzul);
        e.Balon(0.52, 0.62);
        e.Flecha(0.3, 0.8, 0.4, 0.9, 0.46, 0.68);
        break;
    case 4:  // crossing into the box
        e.Porteria(0.5, 0.18, 0.22);
        e.Jugador(0.12, 0.75, propio);
        e.Flecha(0.18, 0.7, 0.2, 0.2, 0.5, 0.4);
        e.Jugador(0.55, 0.5, propio, 0.8);
        break;
    case 5:  // steady running
    case 103:
        e.Pictograma(EPictograma::Carrera, 0.45, 0.45, 0.32, propio);
        e.Flecha(0.1, 0.85, 0.5, 0.95, 0.9, 0.85);
        break;
    case 6:  // sprints
    case 104:
        e.Pictograma(EPictograma::Carrera, 0.58, 0.48, 0.32, propio);
        // Speed lines behind the runner: they share the left end at 0.08, while the right ends
        // step back from 0.30 to 0.26 and 0.22.
        for (int i = 0; i < 3; ++i) {
            cairo_new_path(e.cr());
            cairo_move_to(e.cr(), e.X(0.08), e.Y(0.35 + i * 0.13));
            cairo_line_to(e.cr(), e.X(0.3 - i * 0.04), e.Y(0.35 + i * 0.13));
            e.l.Trazo(kBlanco, 0.04 * e.lado);
            cairo_new_path(e.cr());
        }
        break;
    case 7:  // zigzag running
        for (int i = 0; i < 3; ++i) {
            e.Cono(0.3 + i * 0.2, 0.35);
            e.Cono(0.2 + i * 0.2, 0.7);
        }
        e.Flecha(0.1, 0.7, 0.3, 0.3, 0.85, 0.55);
        e.Jugador(0.12, 0.48, propio, 0.8);
        break;
    case 8:  // shooting at goal
    case 105:
        e.Porteria(0.5, 0.22, 0.3);
        // In the goalkeeper's version the shooter wears red, because yellow marks the goalkeeper,
        // who is added last and so appears in front of the goal.
        e.Jugador(0.5, 0.82, portero ? kRojo : propio, 0.8);
        e.Balon(0.5, 0.68, 0.05);
        e.Flecha(0.5, 0.62, 0.45, 0.45, 0.42, 0.3);
        if (portero)
            e.Jugador(0.52, 0.3, kAmarillo, 0.8);
        break;
    case 9:  // finishing: a header at the far post
    case 106:
        e.Porteria(0.5, 0.2, 0.28);
        e.Flecha(0.1, 0.9, 0.1, 0.4, 0.62, 0.48);
        e.Jugador(0.65, 0.62, portero ? kRojo : propio, 0.8);
        e.Balon(0.62, 0.46, 0.045);
        break;
    case 10:  // free kicks over the wall
    case 107:
        e.Porteria(0.5, 0.15, 0.24);
        // The wall is blue in both versions, with its players at 0.38, 0.50 and 0.62.
        for (int i = 0; i < 3; ++i)
            e.Jugador(0.38 + i * 0.12, 0.48, kAzul, 0.7);
        e.Balon(0.55, 0.85, 0.05);
        e.Flecha(0.55, 0.8, 0.9, 0.45, 0.62, 0.2);
        break;
    case 11:  // penalties
    case 108:
        e.Porteria(0.5, 0.25, 0.32);
        e.Balon(0.5, 0.75, 0.06);
        // Only the goalkeeper's version shows someone in the goal.
        if (portero)
            e.Jugador(0.5, 0.34, kAmarillo, 0.8);
        break;
    case 12:  // a small-sided match
    case 109:
        e.l.Color(kBlanco);
        // The touchlines and the halfway line are gathered in one path and stroked together.
        cairo_rectangle(e.cr(), e.X(0.1), e.Y(0.15), 0.8 * e.lado, 0.7 * e.lado);
        cairo_move_to(e.cr(), e.X(0.5), e.Y(0.15));
        cairo_line_to(e.cr(), e.X(0.5), e.Y(0.85));
        e.l.Trazo(kBlanco, 0.02 * e.lado);
        cairo_new_path(e.cr());
        e.Jugador(0.27, 0.35, kRojo, 0.6);
        e.Jugador(0.3, 0.7, kRojo, 0.6);
        e.Jugador(0.7, 0.3, kAzul, 0.6);
        e.Jugador(0.72, 0.68, kAzul, 0.6);
        e.Balon(0.5, 0.52, 0.045);
        break;
    case 13:  // the gym
    case 110:
        e.Pictograma(EPictograma::Pesas, 0.5, 0.5, 0.38);
        break;
    case 14:  // stretching: arms up, on tiptoe
    case 111:
        e.l.Color(propio);
        e.l.RectanguloRedondo(e.X(0.43), e.Y(0.35), 0.14 * e.lado, 0.3 * e.lado, 0.04 * e.lado);
        e.l.Color({235, 190, 150});
        e.l.Circulo(e.X(0.5), e.Y(0.26), 0.07 * e.lado);
        cairo_new_path(e.cr());
        // Arms and legs are four separate pieces of one path, stroked once over the body. Each
        // starts inside the shirt, so no gap shows at the joints.
        cairo_move_to(e.cr(), e.X(0.45), e.Y(0.38));
        cairo_line_to(e.cr(), e.X(0.3), e.Y(0.1));
        cairo_move_to(e.cr(), e.X(0.55), e.Y(0.38));
        cairo_line_to(e.cr(), e.X(0.7), e.Y(0.1));
        cairo_move_to(e.cr(), e.X(0.46), e.Y(0.63));
        cairo_line_to(e.cr(), e.X(0.36), e.Y(0.9));
        cairo_move_to(e.cr(), e.X(0.54), e.Y(0.63));
        cairo_line_to(e.cr(), e.X(0.64), e.Y(0.9));
        e.l.Trazo({235, 190, 150}, 0.05 * e.lado);
        cairo_new_path(e.cr());
        break;
    case 15:  // massage on the physio's table
    case 112:
        e.l.Color({200, 200, 210});
        e.l.Rectangulo(e.X(0.1), e.Y(0.6), 0.8 * e.lado, 0.08 * e.lado);
        e.l.Rectangulo(e.X(0.15), e.Y(0.68), 0.05 * e.lado, 0.2 * e.lado);
        e.l.Rectangulo(e.X(0.8), e.Y(0.68), 0.05 * e.lado, 0.2 * e.lado);
        e.l.Color(propio);
        e.l.RectanguloRedondo(e.X(0.28), e.Y(0.5), 0.5 * e.lado, 0.1 * e.lado, 0.04 * e.lado);
        e.l.Color({235, 190, 150});
        e.l.Circulo(e.X(0.2), e.Y(0.53), 0.06 * e.lado);
        e.Pictograma(EPictograma::Cruz, 0.75, 0.22, 0.13, {60, 200, 120});
        break;
    case 101:  // one against one: the goalkeeper comes out at the striker's feet
        e.Porteria(0.5, 0.2, 0.26);
        e.Jugador(0.45, 0.45, kAmarillo, 0.8);
        e.Jugador(0.55, 0.8, kRojo, 0.8);
        e.Balon(0.5, 0.66, 0.045);
        e.Flecha(0.4, 0.35, 0.38, 0.5, 0.46, 0.6);
        break;
    case 102:  // claiming crosses: the goalkeeper jumps for a high ball
        e.Porteria(0.5, 0.25, 0.3);
        e.Jugador(0.5, 0.45, kAmarillo, 0.9);
        e.Balon(0.5, 0.18, 0.05);
        e.Flecha(0.08, 0.85, 0.1, 0.1, 0.42, 0.15);
        break;
    default:  // the rest: a crescent moon and stars over a quiet pitch
        e.l.Color({250, 240, 180});
        e.l.Circulo(e.X(0.45), e.Y(0.45), 0.25 * e.lado);
        // The crescent is the pale disc partly covered by a second one in the ground's colour.
        // This must equal the rest ground painted by DibujarEjercicioMundo, or the covering disc
        // would show.
        e.l.Color({30, 70, 40});
        e.l.Circulo(e.X(0.55), e.Y(0.38), 0.22 * e.lado);
        e.Pictograma(EPictograma::Estrella, 0.78, 0.25, 0.08, {250, 240, 180});
        e.Pictograma(EPictograma::Estrella, 0.7, 0.65, 0.06, {250, 240, 180});
        break;
    }
}

}  // namespace ejercicios_mundo

void DibujarEjercicioMundo(CLienzoMundo& l, int codigo, double x, double y, double lado)
{
    using namespace ejercicios_mundo;
    // The clip keeps arrows and figures that pass the square's edge out of neighbouring drawings;
    // the restore at the end lifts it.
    cairo_save(l.Cr());
    cairo_rectangle(l.Cr(), x, y, lado, lado);
    cairo_clip(l.Cr());
    // Grass in two stripes.
    const bool descanso = codigo <= 0 || codigo > 27;
    l.Color(descanso ? SColorMundo{30, 70, 40} : SColorMundo{60, 135, 60});
    l.Rectangulo(x, y, lado, lado);
    if (!descanso) {
        // Only the middle third is repainted in the darker green, leaving the lighter one above
        // and below.
        l.Color({52, 120, 52});
        l.Rectangulo(x, y + lado / 3, lado, lado / 3);
    }
    Escena(SEscena{{l, x, y, lado}}, descanso ? 0 : codigo);
    cairo_restore(l.Cr());
}
