// The swept-sphere contact test shared by the rigid models and the scene maps.
#include "platform/lienzo/3d/colision.h"

#include <cmath>
#include <utility>

namespace {

// Smallest root in [0, 1] of a t^2 + b t + c = 0, or -1.
float RaizColision3D(float a, float b, float c)
{
    if (std::fabs(a) < 1e-12f) {
        if (std::fabs(b) < 1e-12f)
            return -1.0f;
        const float t = -c / b;
        return t >= 0.0f && t <= 1.0f ? t : -1.0f;
    }
    const float disc = b * b - 4.0f * a * c;
    if (disc < 0.0f)
        return -1.0f;
    const float s = std::sqrt(disc);
    float t1 = (-b - s) / (2.0f * a), t2 = (-b + s) / (2.0f * a);
    if (t1 > t2)
        std::swap(t1, t2);
    // The callers start outside the shape (c > 0), so both roots share a sign
    // and the first one is the contact.
    return t1 >= 0.0f && t1 <= 1.0f ? t1 : -1.0f;
}

// Whether a point of a triangle's plane lies inside the triangle.
bool DentroTrianguloColision3D(const C3DPoint& p, const C3DPoint& a, const C3DPoint& b, const C3DPoint& c,
                           const C3DPoint& n)
{
    return (b - a).Cross(p - a).Dot(n) >= 0.0f && (c - b).Cross(p - b).Dot(n) >= 0.0f &&
           (a - c).Cross(p - c).Dot(n) >= 0.0f;
}

}  // namespace

// The moving sphere against one triangle: the earliest face contact goes to
// `cara`, the earliest edge or corner contact to `borde`.
void ChocaEsferaTriangulo(const C3DPoint& centro, const C3DPoint& v, float r, const C3DPoint& a,
                           const C3DPoint& b, const C3DPoint& c3, SContacto3D& cara, SContacto3D& borde)
{
    const C3DPoint geometrica = (b - a).Cross(c3 - a).Normalizado();
    if (geometrica.Modulo2() <= 0.0f)
        return;
    C3DPoint n = geometrica;
    float d0 = n.Dot(centro - a);
    if (d0 < 0.0f) {
        n = -n;
        d0 = -d0;
    }
    const float vn = n.Dot(v);
    // Face: the sphere's near side reaches the plane inside the triangle.
    if (vn < 0.0f) {
        const float t = d0 <= r ? 0.0f : (d0 - r) / -vn;
        if (t <= 1.0f && t < cara.t) {
            const C3DPoint centroT = centro + v * t;
            const C3DPoint enPlano = centroT - n * n.Dot(centroT - a);  // the centre's foot on the plane
            if (DentroTrianguloColision3D(enPlano, a, b, c3, geometrica))
                cara = {t, kChoqueCara, n, enPlano};
        }
    }
    // Edges: the distance from the moving centre to the edge's line reaches r.
    const C3DPoint vert[3] = {a, b, c3};
    for (int i = 0; i < 3; ++i) {
        const C3DPoint& p = vert[i];
        const C3DPoint e = vert[(i + 1) % 3] - p;
        const float ee = e.Modulo2();
        const C3DPoint w = centro - p;
        const float ev = e.Dot(v), ew = e.Dot(w);
        const float qa = ee * v.Modulo2() - ev * ev;
        const float qb = 2.0f * (ee * v.Dot(w) - ev * ew);
        const float qc = ee * w.Modulo2() - ew * ew - r * r * ee;
        if (qc <= 0.0f)
            continue;  // already within r of the line: not a new contact
        const float t = RaizColision3D(qa, qb, qc);
        if (t < 0.0f || t >= borde.t)
            continue;
        const float s = (ew + ev * t) / ee;
        if (s < 0.0f || s > 1.0f)
            continue;
        const C3DPoint toque = p + e * s;
        borde = {t, kChoqueArista, (centro + v * t - toque).Normalizado(), toque};
    }
    // Corners.
    for (const C3DPoint& p : vert) {
        const C3DPoint w = centro - p;
        const float qc = w.Modulo2() - r * r;
        if (qc <= 0.0f)
            continue;
        const float t = RaizColision3D(v.Modulo2(), 2.0f * v.Dot(w), qc);
        if (t < 0.0f || t >= borde.t)
            continue;
        borde = {t, kChoqueArista, (centro + v * t - p).Normalizado(), p};
    }
}

void RespondeContacto3D(const SContacto3D& c, C3DPoint& pos, C3DPoint& vel, float factor, int modo)
{
    pos = pos + vel * c.t;
    if (modo == 0) {
        const C3DPoint normal = c.normal * vel.Dot(c.normal);
        vel = vel - normal - normal * factor;
    } else {
        vel = vel * factor;
    }
}

const SContacto3D& ContactoAnterior3D(const SContacto3D& cara, const SContacto3D& borde)
{
    return cara.tipo != kChoqueNinguno && cara.t <= borde.t + 1e-5f ? cara : borde;
}
