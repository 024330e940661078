// The engine's 3D value types: angles, points, quaternions, matrices, boxes, planes and lines.
#include "platform/lienzo/3d/geometria.h"

#include <cmath>

// Does the arithmetic behind the 3D value types: reducing angles, turning points, converting and
// inverting rotations, growing boxes and finding where planes and lines meet. The types build on
// each other: Quat::mat and Quat::DesdeMatriz carry a rotation between its two forms,
// C3DMatrix::Objeto joins scale, turns and position, and CPiramideVision::Create makes its planes
// through CPlano. Matrices multiply row vectors, so products read left to right and column-vector
// formulas must be transposed before use here.
float ANGLE::Reducir(float a)
{
    // fmod keeps the sign of its argument and leaves a size below 2 pi: 10 becomes 3.7168 and -10
    // becomes -3.7168. A single step of 2 pi is then enough, however many turns came in.
    if (std::fabs(a) > kDosPi3D)
        a = std::fmod(a, kDosPi3D);
    // 4 becomes 4 - 6.2832 = -2.2832, and the -3.7168 left over from -10 becomes 2.5664.
    if (a > kPi3D)
        a -= kDosPi3D;
    else if (a < -kPi3D)
        a += kDosPi3D;
    return a;
}

// ---- C3DPoint ---------------------------------------------------------------

float C3DPoint::AngleXY() const { return ANGLE::Normalizar(std::atan2(y, x)); }

namespace {

// The pair (u, v) turned by `a` radians in its own plane, from u towards v.
void GirarEnPlano(float& u, float& v, float a)
{
    const float c = std::cos(a), s = std::sin(a);
    // nu is held apart because the next line still needs the old u. (1, 0) turned by pi/2 gives nu
    // = 0 and v = 1.
    const float nu = u * c - v * s;
    v = u * s + v * c;
    u = nu;
}

}  // namespace

void C3DPoint::DoRotateXY(float a) { GirarEnPlano(x, y, a); }

// Turns the opposite way to C3DMatrix::RotacionY: for the same a, (1, 0, 0) goes to (cos a, 0, sin
// a) here and to (cos a, 0, -sin a) there.
void C3DPoint::DoRotateXZ(float a) { GirarEnPlano(x, z, a); }

void C3DPoint::DoRotateYZ(float a) { GirarEnPlano(y, z, a); }

// Turns the pair (distance from the z axis, z) and rescales x and y to the new distance, which
// keeps the heading. (3, 4, 0) raised by pi/2 has h = 5, nh = 0 and ends at (0, 0, 5). Past the
// vertical nh is negative and the point comes down on the other side of the axis.
void C3DPoint::DoRotateZ(float a)
{
    const float h = ModuloXY();
    if (h <= 0.0f)
        return;
    const float c = std::cos(a), s = std::sin(a);
    const float nh = h * c - z * s;
    z = h * s + z * c;
    x = x / h * nh;
    y = y / h * nh;
}

void C3DPoint::DoPutAwayFrom(const C3DPoint& ref, float distancia)
{
    C3DPoint d = *this - ref;
    const float l = d.Modulo();
    if (l >= distancia)
        return;
    // Coinciding points give no direction, and distancia / l would divide by zero.
    if (l <= 0.0f) {
        *this = ref + C3DPoint(distancia, 0.0f, 0.0f);
        return;
    }
    *this = ref + d * (distancia / l);
}

C3DPoint C3DPoint::Transforma(const C3DMatrix& m) const
{
    return {x * m.e[0][0] + y * m.e[1][0] + z * m.e[2][0] + m.e[3][0],
            x * m.e[0][1] + y * m.e[1][1] + z * m.e[2][1] + m.e[3][1],
            x * m.e[0][2] + y * m.e[1][2] + z * m.e[2][2] + m.e[3][2]};
}

C3DPoint C3DPoint::TransformaVector(const C3DMatrix& m) const
{
    return {x * m.e[0][0] + y * m.e[1][0] + z * m.e[2][0], x * m.e[0][1] + y * m.e[1][1] + z * m.e[2][1],
            x * m.e[0][2] + y * m.e[1][2] + z * m.e[2][2]};
}

// ---- Quat ---------------------------------------------------------------------

Quat Quat::DesdeEje(const C3DPoint& eje, float angulo)
{
    const C3DPoint u = eje.Normalizado();
    // A quaternion acts on a vector from both sides, each giving half the turn, hence the half
    // angle: pi/2 about z gives (0.7071, 0, 0, 0.7071).
    const float s = std::sin(angulo * 0.5f);
    return {std::cos(angulo * 0.5f), u.x * s, u.y * s, u.z * s};
}

Quat Quat::operator*(const Quat& o) const
{
    return {w * o.w - x * o.x - y * o.y - z * o.z, w * o.x + x * o.w + y * o.z - z * o.y,
            w * o.y - x * o.z + y * o.w + z * o.x, w * o.z + x * o.y - y * o.x + z * o.w};
}

void Quat::Normaliza()
{
    const float l = std::sqrt(w * w + x * x + y * y + z * z);
    // A NaN length fails this test as well, so it ends as the identity just as a zero quaternion
    // does.
    if (l > 0.0f) {
        w /= l;
        x /= l;
        y /= l;
        z /= l;
    } else {
        *this = Quat();
    }
}

C3DPoint Quat::Rota(const C3DPoint& v) const
{
    // v + 2 w (q x v) + 2 q x (q x v), with q the vector part.
    const C3DPoint q(x, y, z);
    // The formula holds for unit quaternions only; any other length would distort the vector as
    // well as turn it.
    const C3DPoint t = q.Cross(v) * 2.0f;
    return v + t * w + q.Cross(t);
}

void Quat::mat(C3DMatrix& m) const
{
    // Clears the fourth row and column, which the lines below do not write, so a reused m loses
    // its old translation.
    m.Identidad();
    const float xx = x * x, yy = y * y, zz = z * z;
    const float xy = x * y, xz = x * z, yz = y * z, wx = w * x, wy = w * y, wz = w * z;
    // Row-vector form: row i is the image of axis i.
    m.e[0][0] = 1.0f - 2.0f * (yy + zz);
    m.e[0][1] = 2.0f * (xy + wz);
    m.e[0][2] = 2.0f * (xz - wy);
    m.e[1][0] = 2.0f * (xy - wz);
    m.e[1][1] = 1.0f - 2.0f * (xx + zz);
    m.e[1][2] = 2.0f * (yz + wx);
    m.e[2][0] = 2.0f * (xz + wy);
    m.e[2][1] = 2.0f * (yz - wx);
    m.e[2][2] = 1.0f - 2.0f * (xx + yy);
}

C3DMatrix Quat::mat() const
{
    C3DMatrix m;
    mat(m);
    return m;
}

Quat Quat::DesdeMatriz(const C3DMatrix& m)
{
    // The column-vector matrix R is the transpose of the row-vector one.
    const float r00 = m.e[0][0], r11 = m.e[1][1], r22 = m.e[2][2];
    const float r10 = m.e[0][1], r01 = m.e[1][0];
    const float r20 = m.e[0][2], r02 = m.e[2][0];
    const float r21 = m.e[1][2], r12 = m.e[2][1];
    Quat q;
    // For a rotation the trace is 4 w w - 1. Each branch solves first for a component that is well
    // away from zero, since s is four times that component and divides the others. The identity
    // has trace 3, s = 4 and gives (1, 0, 0, 0); a half turn about x has diagonal 1, -1, -1, takes
    // the second branch with s = 4 and gives x = 1.
    const float traza = r00 + r11 + r22;
    if (traza > 0.0f) {
        const float s = std::sqrt(traza + 1.0f) * 2.0f;
        q = {0.25f * s, (r21 - r12) / s, (r02 - r20) / s, (r10 - r01) / s};
    } else if (r00 > r11 && r00 > r22) {
        const float s = std::sqrt(1.0f + r00 - r11 - r22) * 2.0f;
        q = {(r21 - r12) / s, 0.25f * s, (r01 + r10) / s, (r02 + r20) / s};
    } else if (r11 > r22) {
        const float s = std::sqrt(1.0f + r11 - r00 - r22) * 2.0f;
        q = {(r02 - r20) / s, (r01 + r10) / s, 0.25f * s, (r12 + r21) / s};
    } else {
        const float s = std::sqrt(1.0f + r22 - r00 - r11) * 2.0f;
        q = {(r10 - r01) / s, (r02 + r20) / s, (r12 + r21) / s, 0.25f * s};
    }
    q.Normaliza();
    return q;
}

Quat Quat::Slerp(const Quat& a, const Quat& b0, float t)
{
    Quat b = b0;
    float c = a.Dot(b);
    // q and -q are the same rotation. A negative dot product means b is the farther of the two, so
    // flipping it takes the shorter arc.
    if (c < 0.0f) {
        c = -c;
        b = {-b.w, -b.x, -b.y, -b.z};
    }
    float ka, kb;
    // Close together, sin(ang) nears zero and the division loses its precision, so linear weights
    // serve. This also keeps a dot product rounded above 1 away from acos, which would return NaN.
    if (c > 0.9995f) {
        ka = 1.0f - t;
        kb = t;
    } else {
        const float ang = std::acos(c);
        const float s = std::sin(ang);
        ka = std::sin((1.0f - t) * ang) / s;
        kb = std::sin(t * ang) / s;
    }
    Quat r{a.w * ka + b.w * kb, a.x * ka + b.x * kb, a.y * ka + b.y * kb, a.z * ka + b.z * kb};
    r.Normaliza();
    return r;
}

float Quat::Rumbo() const { return Rota(C3DPoint(1.0f, 0.0f, 0.0f)).AngleXY(); }

// ---- C3DMatrix ------------------------------------------------------------------

void C3DMatrix::Identidad()
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            e[i][j] = i == j ? 1.0f : 0.0f;
}

C3DMatrix C3DMatrix::operator*(const C3DMatrix& o) const
{
    C3DMatrix r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float s = 0.0f;
            for (int k = 0; k < 4; ++k)
                s += e[i][k] * o.e[k][j];
            r.e[i][j] = s;
        }
    return r;
}

C3DMatrix C3DMatrix::Escala(float sx, float sy, float sz)
{
    C3DMatrix r;
    r.e[0][0] = sx;
    r.e[1][1] = sy;
    r.e[2][2] = sz;
    return r;
}

C3DMatrix C3DMatrix::Traslada(const C3DPoint& p)
{
    C3DMatrix r;
    r.PonTraslacion(p);
    return r;
}

namespace {

// A turn by `a` in the plane of the axes i and j, from i towards j as the row-vector form turns.
C3DMatrix GiroEnPlano(int i, int j, float a)
{
    C3DMatrix r;
    const float c = std::cos(a), s = std::sin(a);
    r.e[i][i] = c;
    r.e[i][j] = s;
    r.e[j][i] = -s;
    r.e[j][j] = c;
    return r;
}

}  // namespace

C3DMatrix C3DMatrix::RotacionX(float a) { return GiroEnPlano(1, 2, a); }

// The order (2, 0), not (0, 2), keeps the right-hand sense about y: z turns towards x.
C3DMatrix C3DMatrix::RotacionY(float a) { return GiroEnPlano(2, 0, a); }

C3DMatrix C3DMatrix::RotacionZ(float a) { return GiroEnPlano(0, 1, a); }

C3DMatrix C3DMatrix::EscalaGiro(const C3DPoint& angulos, const C3DPoint& escala)
{
    // Turned about z alone (a figure's heading): the turns about x and y by zero are the identity
    // but for signed zeros, so each entry of the product has one term that is not a zero, the scale
    // times the z turn's entry, added to the sum's starting 0 (a -0 comes out +0, as in the full
    // product). Finite values only, where a zero times anything is a zero.
    if (angulos.x == 0.0f && angulos.y == 0.0f && std::isfinite(angulos.z) && std::isfinite(escala.x) &&
        std::isfinite(escala.y) && std::isfinite(escala.z)) {
        // Written out entry by entry: a figure's heading changes every tick, and each change makes
        // this matrix anew.
        const float c = std::cos(angulos.z), s = std::sin(angulos.z);
        const float dx = 0.0f + escala.x, dy = 0.0f + escala.y, dz = 0.0f + escala.z;
        C3DMatrix r;
        // With an angle of pi/2 and scale (2, 1, 1) the first row is about (0, 2, 0, 0): the x
        // axis comes out along y, two long.
        r.e[0][0] = 0.0f + dx * c;
        r.e[0][1] = 0.0f + dx * s;
        r.e[1][0] = 0.0f + dy * -s;
        r.e[1][1] = 0.0f + dy * c;
        r.e[0][2] = r.e[0][3] = r.e[1][2] = r.e[1][3] = 0.0f;
        r.e[2][0] = r.e[2][1] = r.e[2][3] = 0.0f;
        r.e[2][2] = 0.0f + dz;
        r.e[3][0] = r.e[3][1] = r.e[3][2] = 0.0f;
        r.e[3][3] = 1.0f;
        return r;
    }
    // Row vectors meet the leftmost factor first, so the scale acts along the object's own axes.
    // Placed last, it would stretch the turned object along the outer axes.
    return Escala(escala.x, escala.y, escala.z) * RotacionX(angulos.x) * RotacionY(angulos.y) * RotacionZ(angulos.z);
}

C3DMatrix C3DMatrix::Objeto(const C3DPoint& posicion, const C3DPoint& angulos, const C3DPoint& escala)
{
    C3DMatrix r = EscalaGiro(angulos, escala);
    r.PonTraslacion(posicion);
    return r;
}

// Divides the cofactors of the upper 3x3 part by its determinant, then derives the translation.
// The fourth column is taken as (0, 0, 0, 1) and not read. inv is written last, so it may be this
// same matrix.
bool C3DMatrix::Inversa(C3DMatrix& inv) const
{
    const float a = e[0][0], b = e[0][1], c = e[0][2];
    const float d = e[1][0], f = e[1][1], g = e[1][2];
    const float h = e[2][0], i = e[2][1], j = e[2][2];
    const float det = a * (f * j - g * i) - b * (d * j - g * h) + c * (d * i - f * h);
    if (std::fabs(det) < 1e-20f)
        return false;
    C3DMatrix r;
    const float k = 1.0f / det;
    r.e[0][0] = (f * j - g * i) * k;
    r.e[0][1] = (c * i - b * j) * k;
    r.e[0][2] = (b * g - c * f) * k;
    r.e[1][0] = (g * h - d * j) * k;
    r.e[1][1] = (a * j - c * h) * k;
    r.e[1][2] = (c * d - a * g) * k;
    r.e[2][0] = (d * i - f * h) * k;
    r.e[2][1] = (b * h - a * i) * k;
    r.e[2][2] = (a * f - b * d) * k;
    // From p' = p R + t follows p = p' R^-1 - t R^-1, so the negated translation must pass through
    // the inverse already held in r.
    const C3DPoint t = -Traslacion();
    r.PonTraslacion(t.TransformaVector(r));
    inv = r;
    return true;
}

// ---- C3DBox ---------------------------------------------------------------------

C3DBox::C3DBox(const C3DPoint& a, const C3DPoint& b)
    : vMin(std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)),
      vMax(std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z))
{
}

// The negated comparisons make a NaN bound count as empty. A flat box counts as empty too,
// although Union still adds it.
bool C3DBox::IsEmpty() const { return !(vMin.x < vMax.x) || !(vMin.y < vMax.y) || !(vMin.z < vMax.z); }

void C3DBox::Union(const C3DPoint& p)
{
    vMin = {std::fmin(vMin.x, p.x), std::fmin(vMin.y, p.y), std::fmin(vMin.z, p.z)};
    vMax = {std::fmax(vMax.x, p.x), std::fmax(vMax.y, p.y), std::fmax(vMax.z, p.z)};
}

void C3DBox::Union(const C3DBox& b)
{
    // Only an inverted box is skipped. Without this, a default box would add its corners at 28672
    // and -28672 and swell this one to that size.
    if (b.vMin.x > b.vMax.x || b.vMin.y > b.vMax.y || b.vMin.z > b.vMax.z)
        return;
    Union(b.vMin);
    Union(b.vMax);
}

bool C3DBox::Contiene(const C3DPoint& p) const
{
    return p.x >= vMin.x && p.x <= vMax.x && p.y >= vMin.y && p.y <= vMax.y && p.z >= vMin.z && p.z <= vMax.z;
}

bool C3DBox::Intersecta(const C3DBox& b) const
{
    return vMin.x <= b.vMax.x && b.vMin.x <= vMax.x && vMin.y <= b.vMax.y && b.vMin.y <= vMax.y &&
           vMin.z <= b.vMax.z && b.vMin.z <= vMax.z;
}

// ---- CPlano ---------------------------------------------------------------------

void CPlano::Create(const C3DPoint& normal, const C3DPoint& punto)
{
    const C3DPoint n = normal.Normalizado();
    a = n.x;
    b = n.y;
    c = n.z;
    // Solves Distancia(punto) = 0. It needs the unit normal, or Distancia would not give true
    // lengths: normal (0, 0, 2) through (0, 0, 5) gives d = -5.
    d = -n.Dot(punto);
}

bool CPlano::Create(const C3DPoint& p0, const C3DPoint& p1, const C3DPoint& p2)
{
    const C3DPoint n = (p1 - p0).Cross(p2 - p0);
    if (n.Modulo2() <= 0.0f)
        return false;
    Create(n, p0);
    return true;
}

int CPlano::Sn(const C3DPoint& p) const
{
    const float s = Distancia(p);
    return s > 0.0f ? 1 : (s < 0.0f ? -1 : 0);
}

// ---- lines ------------------------------------------------------------------------

float C2DRecta::y(float x) const
{
    if (dx == 0.0f)
        return y0;
    return y0 + (x - x0) * dy / dx;
}

bool C2DRecta::Intersecta(const C2DRecta& o, float& xOut, float& yOut) const
{
    const float den = dx * o.dy - dy * o.dx;
    if (den == 0.0f)
        return false;
    // t counts along this line's direction. From (0, 0) along (1, 0), against (2, -1) along (0,
    // 1): den = 1, t = 2, meeting at (2, 0). The ends of a C2DRectaAcotada are not considered.
    const float t = ((o.x0 - x0) * o.dy - (o.y0 - y0) * o.dx) / den;
    xOut = x0 + dx * t;
    yOut = y0 + dy * t;
    return true;
}

C2DRectaAcotada::C2DRectaAcotada(float x1, float y1, float x2, float y2)
    : C2DRecta(x1, y1, x2 - x1, y2 - y1), xFin(x2), yFin(y2), xIni(x1), yIni(y1)
{
}

float C2DRectaAcotada::y(float x) const
{
    // The end may lie left of the start, which swaps the comparisons. With xFin == xIni one of the
    // two tests takes every ordinary x, so the division by dx is not reached.
    const bool creciente = xFin >= xIni;
    if (creciente ? x <= xIni : x >= xIni)
        return yIni;
    if (creciente ? x >= xFin : x <= xFin)
        return yFin;
    return C2DRecta::y(x);
}

bool C3DRecta::Intersecta(const CPlano& plano, C3DPoint& corte) const
{
    const float den = plano.Normal().Dot(vDireccion);
    if (den == 0.0f)
        return false;
    // A negative t is accepted: the meeting point may lie behind vOrigen.
    const float t = -plano.Distancia(vOrigen) / den;
    corte = Punto(t);
    return true;
}

void CPiramideVision::Create(const C3DPoint& ojo, const C3DPoint& objetivo, float campoVertical, float aspecto,
                             float cerca, float lejos)
{
    C3DPoint f = (objetivo - ojo).Normalizado();
    if (f.Modulo2() == 0.0f)
        f = C3DPoint(1, 0, 0);
    C3DPoint arriba(0, 0, 1);
    // Looking almost straight up or down, the cross product with z is nearly zero and gives no
    // steady sideways direction, so y stands in.
    if (std::fabs(f.Dot(arriba)) > 0.999f)
        arriba = C3DPoint(0, 1, 0);
    const C3DPoint derecha = f.Cross(arriba).Normalizado();
    const C3DPoint up = derecha.Cross(f);
    // Half the view's height and width at distance one: a 90 degree field with aspecto 2 gives tv
    // = 1 and th = 2, so 10 units ahead it reaches 10 up and 20 sideways.
    const float tv = std::tan(campoVertical * 0.5f), th = tv * aspecto;
    // Each side plane holds the eye; its inward normal leans towards the axis.
    aPlanos[0].Create(derecha + f * th, ojo);   // left
    aPlanos[1].Create(-derecha + f * th, ojo);  // right
    aPlanos[2].Create(up + f * tv, ojo);        // bottom
    aPlanos[3].Create(-up + f * tv, ojo);       // top
    aPlanos[4].Create(f, ojo + f * cerca);
    aPlanos[5].Create(-f, ojo + f * lejos);
}

bool CPiramideVision::ContieneEsfera(const C3DPoint& centro, float radio) const
{
    // Relies on unit normals that point inwards. A sphere is rejected once it lies wholly behind
    // one plane; near a corner one can pass without touching the volume, so true means not ruled
    // out.
    for (const CPlano& p : aPlanos)
        if (p.Distancia(centro) < -radio)
            return false;
    return true;
}
