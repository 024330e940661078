// The engine's 3D value types: angles, points, quaternions, matrices, boxes, planes and lines.
//
// Conventions: a right-handed space with z up; angles in radians. Matrices are
// 4x4 and act on row vectors (p' = p * M), so a product A * B applies A first
// and the translation lies in the fourth row. Rows and columns are numbered
// from 1 in the accessors m(r, c), as the program's formulas number them.
#pragma once
#include <cmath>
#include <cstdint>

constexpr float kPi3D = 3.14159265358979f;
constexpr float kDosPi3D = 6.28318530717959f;

// An angle in radians with the engine's normalisation into -pi .. pi.
class ANGLE {
public:
    ANGLE(float a = 0.0f) : m_fAngulo(a) {}
    operator float() const { return m_fAngulo; }
    ANGLE& operator=(float a)
    {
        m_fAngulo = a;
        return *this;
    }
    ANGLE& operator+=(float a)
    {
        m_fAngulo = Normalizar(m_fAngulo + a);
        return *this;
    }
    ANGLE& operator-=(float a)
    {
        m_fAngulo = Normalizar(m_fAngulo - a);
        return *this;
    }
    ANGLE operator+(float a) const { return ANGLE(Normalizar(m_fAngulo + a)); }
    ANGLE operator-(float a) const { return ANGLE(Normalizar(m_fAngulo - a)); }
    // Normalises this angle in place and returns it.
    float Normalizar()
    {
        m_fAngulo = Normalizar(m_fAngulo);
        return m_fAngulo;
    }
    // An angle above pi or below -pi is first reduced with fmod(a, 2 pi) when
    // its size exceeds 2 pi; then 2 pi is taken from a positive value (or added
    // to a negative one) whose size still exceeds pi. pi and -pi stay as they are.
    // Most angles asked are already within: they return at once, inline.
    static float Normalizar(float a) { return a > kPi3D || a < -kPi3D ? Reducir(a) : a; }

private:
    // The reduction of an angle beyond pi or -pi.
    static float Reducir(float a);

    float m_fAngulo;
};

class C3DMatrix;

// A point or a vector.
class C3DPoint {
public:
    float x = 0.0f, y = 0.0f, z = 0.0f;

    C3DPoint() = default;
    C3DPoint(float px, float py, float pz) : x(px), y(py), z(pz) {}

    C3DPoint operator+(const C3DPoint& o) const { return {x + o.x, y + o.y, z + o.z}; }
    C3DPoint operator-(const C3DPoint& o) const { return {x - o.x, y - o.y, z - o.z}; }
    C3DPoint operator-() const { return {-x, -y, -z}; }
    C3DPoint operator*(float k) const { return {x * k, y * k, z * k}; }
    C3DPoint operator/(float k) const { return {x / k, y / k, z / k}; }
    C3DPoint& operator+=(const C3DPoint& o)
    {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    C3DPoint& operator-=(const C3DPoint& o)
    {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    C3DPoint& operator*=(float k)
    {
        x *= k;
        y *= k;
        z *= k;
        return *this;
    }
    bool operator==(const C3DPoint& o) const { return x == o.x && y == o.y && z == o.z; }
    bool operator!=(const C3DPoint& o) const { return !(*this == o); }

    float Dot(const C3DPoint& o) const { return x * o.x + y * o.y + z * o.z; }
    C3DPoint Cross(const C3DPoint& o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    // Kept inline: the simulator asks for lengths many times a tick.
    float Modulo() const { return std::sqrt(x * x + y * y + z * z); }
    float Modulo2() const { return x * x + y * y + z * z; }
    float ModuloXY() const { return std::sqrt(x * x + y * y); }
    float Distancia(const C3DPoint& o) const { return (*this - o).Modulo(); }
    float DistanciaXY(const C3DPoint& o) const { return (*this - o).ModuloXY(); }
    // Makes the vector one long; a zero vector stays zero. Returns the old length.
    float Normaliza()
    {
        const float l = Modulo();
        if (l > 0.0f) {
            x /= l;
            y /= l;
            z /= l;
        }
        return l;
    }
    C3DPoint Normalizado() const
    {
        C3DPoint p = *this;
        p.Normaliza();
        return p;
    }

    // Ground angle of the vector: atan2(y, x), normalised.
    float AngleXY() const;
    // Turns the point about the z axis (in the x-y plane) by a.
    void DoRotateXY(float a);
    // Turns the point about the y axis (in the x-z plane) by a: x towards z for a > 0.
    void DoRotateXZ(float a);
    // Turns the point about the x axis (in the y-z plane) by a: y towards z for a > 0.
    void DoRotateYZ(float a);
    // Raises the point's elevation by a: turns it in the vertical plane that
    // holds the z axis and the point (a point on the z axis does not move).
    void DoRotateZ(float a);
    // Moves the point away from `ref` along the line joining them until it lies
    // at least `distancia` from it; a point already that far stays. A point that
    // coincides with `ref` goes to ref + (distancia, 0, 0).
    void DoPutAwayFrom(const C3DPoint& ref, float distancia);

    // The point times a matrix (a point: the translation applies).
    C3DPoint Transforma(const C3DMatrix& m) const;
    // The vector times a matrix (a direction: no translation).
    C3DPoint TransformaVector(const C3DMatrix& m) const;
};

inline C3DPoint operator*(float k, const C3DPoint& p) { return p * k; }

// A rotation as a unit quaternion (w, x, y, z).
class Quat {
public:
    float w = 1.0f, x = 0.0f, y = 0.0f, z = 0.0f;

    Quat() = default;
    Quat(float qw, float qx, float qy, float qz) : w(qw), x(qx), y(qy), z(qz) {}
    // The rotation by `angulo` about `eje` (need not be unit).
    static Quat DesdeEje(const C3DPoint& eje, float angulo);
    // The rotation of a matrix's upper 3x3 part (row-vector form).
    static Quat DesdeMatriz(const C3DMatrix& m);

    // Composition: (a * b) applies b first, then a (rotating vectors as a(b(v))).
    Quat operator*(const Quat& o) const;
    Quat Conjugado() const { return {w, -x, -y, -z}; }
    float Dot(const Quat& o) const { return w * o.w + x * o.x + y * o.y + z * o.z; }
    void Normaliza();
    // The vector turned by this rotation.
    C3DPoint Rota(const C3DPoint& v) const;
    // The rotation matrix (row-vector form, translation zero).
    void mat(C3DMatrix& m) const;
    C3DMatrix mat() const;
    // Spherical interpolation from a (t = 0) to b (t = 1) along the shorter arc.
    static Quat Slerp(const Quat& a, const Quat& b, float t);
    // Heading of the rotation: the ground angle of the turned x axis.
    float Rumbo() const;
    bool operator==(const Quat& o) const { return w == o.w && x == o.x && y == o.y && z == o.z; }
};

// A 4x4 matrix acting on row vectors.
class C3DMatrix {
public:
    float e[4][4];  // e[row][column], 0-based

    C3DMatrix() { Identidad(); }
    void Identidad();
    float& m(int fila, int columna) { return e[fila - 1][columna - 1]; }
    float m(int fila, int columna) const { return e[fila - 1][columna - 1]; }
    C3DMatrix operator*(const C3DMatrix& o) const;
    void PonTraslacion(const C3DPoint& p)
    {
        e[3][0] = p.x;
        e[3][1] = p.y;
        e[3][2] = p.z;
    }
    C3DPoint Traslacion() const { return {e[3][0], e[3][1], e[3][2]}; }
    static C3DMatrix Escala(float sx, float sy, float sz);
    static C3DMatrix Traslada(const C3DPoint& p);
    // Rotation about x, y or z by a (row-vector form).
    static C3DMatrix RotacionX(float a);
    static C3DMatrix RotacionY(float a);
    static C3DMatrix RotacionZ(float a);
    // The transform of an object: scale, then the turns about x, y and z by the
    // three angles, then the translation.
    static C3DMatrix Objeto(const C3DPoint& posicion, const C3DPoint& angulos, const C3DPoint& escala);
    // The same without the translation: `Objeto` is this with the position put in.
    static C3DMatrix EscalaGiro(const C3DPoint& angulos, const C3DPoint& escala);
    // Inverse of an affine matrix (rotation, scale and translation). False for a
    // singular matrix (then this matrix is left unchanged in *inversa).
    bool Inversa(C3DMatrix& inversa) const;
};

// An axis-aligned box {min, max}. The empty box has every minimum at 28,672
// and every maximum at -28,672, so that the first union takes the other side.
class C3DBox {
public:
    static constexpr float kVacio = 28672.0f;
    C3DPoint vMin{kVacio, kVacio, kVacio};
    C3DPoint vMax{-kVacio, -kVacio, -kVacio};

    C3DBox() = default;
    C3DBox(const C3DPoint& a, const C3DPoint& b);  // ordered on every axis
    void Vacia() { *this = C3DBox(); }
    // True when min is not below max on some axis.
    bool IsEmpty() const;
    // Widened to hold a point or another box (an empty box adds nothing).
    void Union(const C3DPoint& p);
    void Union(const C3DBox& b);
    bool Contiene(const C3DPoint& p) const;
    bool Intersecta(const C3DBox& b) const;
    C3DPoint Centro() const { return (vMin + vMax) * 0.5f; }
};

// A plane a x + b y + c z + d = 0 with (a, b, c) its unit normal.
class CPlano {
public:
    float a = 0.0f, b = 0.0f, c = 1.0f, d = 0.0f;

    CPlano() = default;
    // From a normal (made unit) and a point of the plane.
    void Create(const C3DPoint& normal, const C3DPoint& punto);
    // From three points, normal by the right-hand rule (p1 - p0) x (p2 - p0).
    // False (plane unchanged) when the points lie on one line.
    bool Create(const C3DPoint& p0, const C3DPoint& p1, const C3DPoint& p2);
    C3DPoint Normal() const { return {a, b, c}; }
    // Signed distance of a point (positive on the normal's side).
    float Distancia(const C3DPoint& p) const { return a * p.x + b * p.y + c * p.z + d; }
    // Side of a point: 1 on the normal's side, -1 behind, 0 on the plane.
    int Sn(const C3DPoint& p) const;
};

// A 2D line through an origin with a direction.
class C2DRecta {
public:
    float x0 = 0.0f, y0 = 0.0f;  // origin
    float dx = 1.0f, dy = 0.0f;  // direction

    C2DRecta() = default;
    C2DRecta(float ox, float oy, float ddx, float ddy) : x0(ox), y0(oy), dx(ddx), dy(ddy) {}
    virtual ~C2DRecta() = default;
    // y of the line at x; the origin's y for a vertical line.
    virtual float y(float x) const;
    // The meeting point of two lines; false when they are parallel.
    bool Intersecta(const C2DRecta& otra, float& xOut, float& yOut) const;
};

// A 2D line bounded by a start and an end point: y(x) holds the end values
// beyond them.
class C2DRectaAcotada : public C2DRecta {
public:
    float xFin = 1.0f, yFin = 0.0f;  // end point
    float xIni = 0.0f, yIni = 0.0f;  // start point

    C2DRectaAcotada() = default;
    // A line from (x1, y1) to (x2, y2): origin at the start, direction to the end.
    C2DRectaAcotada(float x1, float y1, float x2, float y2);
    float y(float x) const override;
};

// A 3D line through a point with a direction.
class C3DRecta {
public:
    C3DPoint vOrigen;
    C3DPoint vDireccion{1.0f, 0.0f, 0.0f};

    C3DRecta() = default;
    C3DRecta(const C3DPoint& origen, const C3DPoint& direccion) : vOrigen(origen), vDireccion(direccion) {}
    // Where the line meets a plane; false (out untouched) when they are parallel.
    bool Intersecta(const CPlano& plano, C3DPoint& corte) const;
    // The point of the line at parameter t.
    C3DPoint Punto(float t) const { return vOrigen + vDireccion * t; }
};

// A view volume of six planes whose normals point inwards (left, right,
// bottom, top, near, far).
class CPiramideVision {
public:
    CPlano aPlanos[6];

    // The volume of a camera at `ojo` looking at `objetivo` with z up, a
    // vertical field of view (radians), a width / height ratio and the near
    // and far distances.
    void Create(const C3DPoint& ojo, const C3DPoint& objetivo, float campoVertical, float aspecto, float cerca,
                float lejos);
    // True when a sphere is at least partly inside.
    bool ContieneEsfera(const C3DPoint& centro, float radio) const;
};
