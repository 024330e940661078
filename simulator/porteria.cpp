// The goals: net ripple, posts, the box of planes and the ball-goal collision.
#include "simulator/porteria.h"

#include <cstring>
#include <cmath>
#include <cstdio>

#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gl/dispositivo3d.h"

namespace {

// One table serves all nets; TablaOnda fills it on first use and AplicarOnda hands it to the
// model.
float g_afTablaOnda[kPasosOnda];
bool g_bTablaOndaHecha = false;

// Engine factors of the two collisions.
constexpr float kFactorRed = 0.04f;
constexpr float kFactorPostes = 0.72f;

// A box as 12 triangles, appended to the lists.
void CajaPorteria(std::vector<C3DPoint>& p, std::vector<uint32_t>& t, const C3DPoint& a, const C3DPoint& b)
{
    // The offset lets several boxes share one pair of lists, as the two posts and the bar do in
    // CrearEstandar.
    const uint32_t base = static_cast<uint32_t>(p.size());
    // Bit 0 of i picks x, bit 1 picks y and bit 2 picks z, so corner 5 (binary 101) is (b.x, a.y,
    // b.z). The index table below relies on this numbering.
    for (int i = 0; i < 8; ++i)
        p.emplace_back(i & 1 ? b.x : a.x, i & 2 ? b.y : a.y, i & 4 ? b.z : a.z);
    // While a is the lower corner on each axis, the right-hand normals of these triangles point
    // out of the box. Swapping a and b on one axis would turn them inward.
    static const uint32_t kCaras[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                                           {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
    for (const auto& c : kCaras)
        for (uint32_t v : c)
            t.push_back(base + v);
}

// A grid of n by m cells from an origin along two edges.
void RejillaPorteria(std::vector<C3DPoint>& p, std::vector<uint32_t>& t, const C3DPoint& o, const C3DPoint& u,
                     const C3DPoint& v, int n, int m)
{
    // Gives (n + 1) * (m + 1) points, row by row along u, and 2 * n * m triangles; 16 by 6 cells
    // give 119 points and 192 triangles. Both n and m must be above zero because they are
    // divisors. Neighbouring cells share their points, so a displaced point moves the cells around
    // it together.
    const uint32_t base = static_cast<uint32_t>(p.size());
    for (int j = 0; j <= m; ++j)
        for (int i = 0; i <= n; ++i)
            p.push_back(o + u * (static_cast<float>(i) / static_cast<float>(n)) +
                        v * (static_cast<float>(j) / static_cast<float>(m)));
    const uint32_t fila = static_cast<uint32_t>(n + 1);
    for (int j = 0; j < m; ++j)
        for (int i = 0; i < n; ++i) {
            // The cell's first corner: with n = 4 a row holds 5 points, so cell i = 1, j = 2
            // starts at base + 11 and yields (11, 12, 16) and (12, 17, 16), each plus base.
            const uint32_t a = base + static_cast<uint32_t>(j) * fila + static_cast<uint32_t>(i);
            t.insert(t.end(), {a, a + 1, a + fila, a + 1, a + fila + 1, a + fila});
        }
}

// Height is ignored and a point exactly on an edge counts as outside.
bool DentroXY(const C3DBox& caja, const C3DPoint& p)
{
    return p.x > caja.vMin.x && p.x < caja.vMax.x && p.y > caja.vMin.y && p.y < caja.vMax.y;
}

}  // namespace

// ---- CModeloRed ----

const float* CModeloRed::TablaOnda()
{
    if (!g_bTablaOndaHecha) {
        constexpr double kA = 1.0, kF = 15.0, kD = 20.0;
        for (int i = 0; i < kPasosOnda; ++i) {
            // A damped sine sampled every 0.005: one full swing takes about 13 entries and each
            // step scales the envelope by exp(-0.1), about 0.905. Entry 0 is zero, so a ripple
            // starts from the rest shape.
            const double s = 0.005 * i;
            g_afTablaOnda[i] = static_cast<float>(kA * std::exp(-kD * s) * std::sin(2.0 * 3.14159265358979 * kF * s));
        }
        g_bTablaOndaHecha = true;
    }
    return g_afTablaOnda;
}

CModeloRed::CModeloRed()
{
    TablaOnda();
}

CModeloRed::~CModeloRed()
{
    Destruir();
}

bool CModeloPorteria::Cargar(const char* ruta)
{
    Destruir();
    // Set before the load is tried, so that the next Destruir also calls Destroy after a load that
    // failed.
    m_bCreado = 1;
    return m_Modelo.Create(ruta, 0);
}

bool CModeloPorteria::CrearDesdeDatos(const std::vector<C3DPoint>& puntos, const std::vector<uint32_t>& indices)
{
    Destruir();
    m_bCreado = 1;
    // The model takes a count of triangles, so the indices must come in threes.
    return m_Modelo.CreateDesdeDatos(1, static_cast<int>(puntos.size()), puntos.data(), indices.data(),
                                     static_cast<int>(indices.size() / 3));
}

void CModeloPorteria::Destruir()
{
    if (m_bCreado)
        m_Modelo.Destroy();
    m_bCreado = 0;
}

void CModeloRed::Dibujar(CGFX3DDevice& d) const
{
    SEstados3D& e = d.Estados();
    // Estados gives a reference to the device's own state, so a copy is kept and put back after
    // the draw; otherwise later models would inherit the blending and depth settings.
    const SEstados3D antes = e;
    e.bTranslucido = true;
    // The net is still drawn without marking depth, so what is drawn after it and lies behind the
    // mesh is not hidden by it.
    e.bEscribeProfundidad = false;
    e.bTransparente = true;  // the wholly clear texels leave nothing
    e.fReferenciaAlfa = 1.0f / 255.0f;
    e.bCaras = false;  // seen from inside the goal too
    m_Modelo.Draw(&d);
    e = antes;
}

bool CModeloRed::Choca(C3DPoint& punto, float radio, C3DPoint& vel, float* t, int* vertice)
{
    // Mode 0 holds from IniciarOnda until ReiniciarOnda: while the net ripples, the check is given
    // the contact value stored by the hit that began it. In mode 1 the check gets 2, and a result
    // r is stored as r - 1. A net that is hit but loses to an earlier one in ChocarBalon also
    // stores a value, which does no harm because mode 1 does not read it.
    if (m_nModoContacto == 0)
        return m_Modelo.CheckCrash(punto, radio, vel, kFactorRed, m_nContacto, t, vertice) != kChoqueNinguno;
    const int r = m_Modelo.CheckCrash(punto, radio, vel, kFactorRed, 2, t, vertice);
    if (r == kChoqueNinguno)
        return false;
    m_nContacto = r - 1;
    return true;
}

// A vertex other than -1 marks the ripple as running. ChocarBalon passes the ball's velocity
// before the hit as punto, so m_vImpacto holds a velocity there, not a position. A new hit on a
// rippling net starts again from step 0.
void CModeloRed::IniciarOnda(int vertice, const C3DPoint& punto)
{
    m_nVerticeOnda = vertice;
    m_vImpacto = punto;
    m_nPasoOnda = 0;
    m_nModoContacto = 0;
}

void CModeloRed::AplicarOnda()
{
    // The step is left as it is, so AplicarEstado can show a recorded step without moving the
    // ripple on.
    if (m_nVerticeOnda != -1)
        m_Modelo.AplicarFuncionOnda(m_nVerticeOnda, TablaOnda(), m_nPasoOnda, kPasosOnda, m_vImpacto);
}

// Returns 1 if a ripple was running, even when this call ends it, and 0 if the net was at rest.
int CModeloRed::AvanzarOnda(int n)
{
    if (m_nVerticeOnda == -1 || m_nPasoOnda > kPasosOnda)
        return 0;
    if (m_nPasoOnda != kPasosOnda)
        for (int i = 0; i < n; ++i) {
            AplicarOnda();
            const int antes = m_nPasoOnda++;
            // Stops after the last table entry has been used, so a large n cannot read past the
            // table. From step kPasosOnda - 2 with n = 5, two steps are applied and the ripple is
            // then reset below.
            if (antes >= kPasosOnda - 1)
                break;
        }
    if (m_nPasoOnda >= kPasosOnda)
        ReiniciarOnda();
    return 1;
}

void CModeloRed::ReiniciarOnda()
{
    m_nVerticeOnda = -1;
    // The wave state is cleared even without a model, but the frame and vertices can be restored
    // only on one that exists.
    if (m_Modelo.Creado()) {
        m_Modelo.SetFrame(0);
        m_Modelo.RestaurarVertices();
    }
    m_vImpacto = C3DPoint();
    m_nPasoOnda = 0;
    // Back to the mode in which Choca takes a fresh contact value from the next hit.
    m_nModoContacto = 1;
    m_nContacto = 2;
}

// ---- CModeloPostes ----

bool CModeloPostes::Choca(C3DPoint& punto, float radio, C3DPoint& vel, float* t)
{
    // Read before the check, since the check can replace vel with the velocity after the bounce.
    const float rapidez = vel.Modulo();
    // Here m_nContacto receives the hit vertex, whereas in the nets it holds the contact value.
    if (m_Modelo.CheckCrash(punto, radio, vel, kFactorPostes, 0, t, &m_nContacto) == kChoqueNinguno)
        return false;
    m_nBorrado = 0;
    // The fraction is dropped: a speed of 0.5 gives 300.
    m_nFuerza = static_cast<int>(rapidez * 600.0f);
    return true;
}

// ---- CCajaPlanos ----

void CCajaPlanos::DesdeCaja(const C3DPoint& p, const C3DPoint& q)
{
    // Corners 0 to 3 go round the face at p.z and 4 to 7 follow the same order at q.z. They keep p
    // and q as given, while the planes below sort each axis, so the two points may be any opposite
    // corners.
    m_aEsquinas[0] = {p.x, p.y, p.z};
    m_aEsquinas[1] = {q.x, p.y, p.z};
    m_aEsquinas[2] = {q.x, q.y, p.z};
    m_aEsquinas[3] = {p.x, q.y, p.z};
    m_aEsquinas[4] = {p.x, p.y, q.z};
    m_aEsquinas[5] = {q.x, p.y, q.z};
    m_aEsquinas[6] = {q.x, q.y, q.z};
    m_aEsquinas[7] = {p.x, q.y, q.z};
    // The normals point outward, so a point inside the box is behind all six planes. Interseca
    // depends on that sign.
    m_aPlanos[0].Create(C3DPoint(1, 0, 0), C3DPoint(std::fmax(p.x, q.x), 0, 0));
    m_aPlanos[1].Create(C3DPoint(-1, 0, 0), C3DPoint(std::fmin(p.x, q.x), 0, 0));
    m_aPlanos[2].Create(C3DPoint(0, 1, 0), C3DPoint(0, std::fmax(p.y, q.y), 0));
    m_aPlanos[3].Create(C3DPoint(0, -1, 0), C3DPoint(0, std::fmin(p.y, q.y), 0));
    m_aPlanos[4].Create(C3DPoint(0, 0, 1), C3DPoint(0, 0, std::fmax(p.z, q.z)));
    m_aPlanos[5].Create(C3DPoint(0, 0, -1), C3DPoint(0, 0, std::fmin(p.z, q.z)));
}

// Looks for the face through which the segment from a to b enters the box and leaves its index in
// m_nPlanoCruzado, or -1. A segment that starts inside gives false, even if it leaves the box.
bool CCajaPlanos::Interseca(const C3DPoint& a, const C3DPoint& b)
{
    m_nPlanoCruzado = -1;
    bool dentro = true;
    for (const CPlano& pl : m_aPlanos) {
        const int sa = pl.Sn(a), sb = pl.Sn(b);
        if (sa > 0 && sb > 0)
            return false;  // both ends beyond one face: the segment cannot enter
        if (sa >= 0)
            dentro = false;
    }
    if (dentro)
        return false;
    const C3DPoint d = b - a;
    // Above the largest accepted t, which is 1, so the first valid face is taken.
    float mejor = 2.0f;
    for (int i = 0; i < 6; ++i) {
        const CPlano& pl = m_aPlanos[i];
        const float den = pl.Normal().Dot(d);
        if (den == 0.0f)
            continue;
        // If a is 2 in front of the face and b is 3 behind it, den is -5 and t is 0.4.
        const float t = -pl.Distancia(a) / den;
        if (t < 0.0f || t > 1.0f || den > 0.0f)
            continue;  // only a face crossed from outside counts as the way in
        // The meeting point must lie on the face: inside the other planes.
        const C3DPoint c = a + d * t;
        bool enCara = true;
        // The small tolerance keeps a hit on an edge or corner from being lost to rounding on the
        // neighbouring faces.
        for (int k = 0; k < 6 && enCara; ++k)
            if (k != i && m_aPlanos[k].Distancia(c) > 1e-4f)
                enCara = false;
        if (enCara && t < mejor) {
            mejor = t;
            m_nPlanoCruzado = i;
        }
    }
    return m_nPlanoCruzado != -1;
}

// ---- CPorteriaSim ----

CPorteriaSim::~CPorteriaSim()
{
    Liberar();
}

// The folder is joined to the names as it stands, so it must end in a separator. Unlike
// CrearEstandar, this does not call PrepararVolumenes, which has to run before ChocarBalon or
// CruzaRedes can use the boxes.
bool CPorteriaSim::Cargar(const char* carpeta, int capacidadRepeticion)
{
    char ruta[300];
    bool ok = true;
    std::snprintf(ruta, sizeof ruta, "%sPostes.o3d", carpeta);
    // The load comes before "&& ok", so every file is tried even after one has failed.
    ok = m_Postes.Cargar(ruta) && ok;
    // The same order as the table in CrearEstandar: back, roof, then the two sides. Other methods
    // index m_aRedes by it.
    static const char* const kNombres[4] = {"red_atras", "red_arriba", "red_izquierda", "red_derecha"};
    for (int i = 0; i < 4; ++i) {
        std::snprintf(ruta, sizeof ruta, "%s%s.o3d", carpeta, kNombres[i]);
        ok = m_aRedes[i].Cargar(ruta) && ok;
    }
    m_bCargada = 1;
    DimensionarAnillo(capacidadRepeticion);
    return ok;
}

void CPorteriaSim::CrearEstandar(float mitadLargo, int sentido, int capacidadRepeticion)
{
    // Built at +x and mirrored for the goal at -x.
    const float x = mitadLargo, y = 3.66f, z = 2.44f, fondo = 2.0f, r = 0.06f;
    std::vector<C3DPoint> p;
    std::vector<uint32_t> t;
    CajaPorteria(p, t, C3DPoint(x - r, -y - r, 0), C3DPoint(x + r, -y + r, z + r));
    CajaPorteria(p, t, C3DPoint(x - r, y - r, 0), C3DPoint(x + r, y + r, z + r));
    CajaPorteria(p, t, C3DPoint(x - r, -y - r, z - r), C3DPoint(x + r, y + r, z + r));
    auto espejo = [sentido](std::vector<C3DPoint>& puntos, std::vector<uint32_t>& tri) {
        if (sentido >= 0)
            return;
        // Negating both x and y is a half turn about the vertical axis, which keeps the triangle
        // winding; that is why the indices need no change.
        for (C3DPoint& q : puntos) {
            q.x = -q.x;
            q.y = -q.y;
        }
        (void)tri;
    };
    espejo(p, t);
    m_Postes.CrearDesdeDatos(p, t);
    struct SRed {
        C3DPoint o, u, v;
        int n, m;
    };
    // The back net is 0.8 * 2.44 = 1.952 high, and the roof falls by the remaining 0.488 over its
    // depth of 2, so the two meet along the rear edge.
    const SRed redes[4] = {
        {C3DPoint(x + fondo, -y, 0), C3DPoint(0, 2 * y, 0), C3DPoint(0, 0, z * 0.8f), 16, 6},
        {C3DPoint(x, -y, z), C3DPoint(0, 2 * y, 0), C3DPoint(fondo, 0, -z * 0.2f), 16, 4},
        {C3DPoint(x, -y, 0), C3DPoint(fondo, 0, 0), C3DPoint(0, 0, z), 4, 6},
        {C3DPoint(x, y, 0), C3DPoint(fondo, 0, 0), C3DPoint(0, 0, z), 4, 6},
    };
    for (int i = 0; i < 4; ++i) {
        std::vector<C3DPoint> rp;
        std::vector<uint32_t> rt;
        RejillaPorteria(rp, rt, redes[i].o, redes[i].u, redes[i].v, redes[i].n, redes[i].m);
        espejo(rp, rt);
        m_aRedes[i].CrearDesdeDatos(rp, rt);
    }
    m_bCargada = 1;
    DimensionarAnillo(capacidadRepeticion);
    PrepararVolumenes();
}

void CPorteriaSim::Liberar()
{
    if (m_bCargada) {
        m_Postes.Destruir();
        for (CModeloRed& r : m_aRedes)
            r.Destruir();
    }
    m_bCargada = 0;
    DimensionarAnillo(0);
}

void CPorteriaSim::PonerEscala(float x, float y, float z)
{
    m_Postes.PonerEscala(x, y, z);
    for (CModeloRed& r : m_aRedes)
        r.PonerEscala(x, y, z);
}

void CPorteriaSim::PonerDireccion(float ax, float ay, float az)
{
    m_Postes.PonerDireccion(ax, ay, az);
    for (CModeloRed& r : m_aRedes)
        r.PonerDireccion(ax, ay, az);
}

// Takes the boxes from the models, so it must run after they are built. Slot 0 is the posts and
// slot 1 + i is net i. The roof gets no box of planes, so CruzaRedes does not test it.
void CPorteriaSim::PrepararVolumenes()
{
    m_aCajas[0] = m_Postes.Caja();
    for (int i = 0; i < 4; ++i)
        m_aCajas[1 + i] = m_aRedes[i].Caja();
    C3DBox atras = m_aCajas[1 + kAtras];
    // The standard back net is flat in x; the margin gives the segment test a volume 2 deep.
    atras.vMin.x -= 1.0f;
    atras.vMax.x += 1.0f;
    atras.vMin.y -= 1.0f;
    atras.vMax.y += 1.0f;
    m_aPlanos[0].DesdeCaja(atras.vMin, atras.vMax);
    for (int k = 0; k < 2; ++k) {
        C3DBox c = m_aCajas[1 + kIzquierda + k];
        // Trimmed by 0.1 at both ends in depth, so the side volumes stop short of the goal mouth,
        // and widened in y, where the standard net is flat.
        c.vMin.x += 0.1f;
        c.vMax.x -= 0.1f;
        c.vMin.y -= 1.0f;
        c.vMax.y += 1.0f;
        m_aPlanos[1 + k].DesdeCaja(c.vMin, c.vMax);
    }
}

// Tries the roof bounce, then the posts, then the nets, and returns true when it has changed pos
// and vel. It keeps m_bEnTecho and m_bSobreTecho between calls, so it expects the successive
// positions of one ball; ReiniciarRedes clears them.
bool CPorteriaSim::ChocarBalon(C3DPoint& pos, float radio, C3DPoint& vel)
{
    m_bGolpePostes = 0;
    m_bGolpeRed = 0;
    const C3DBox& techo = m_aCajas[1 + kArriba];
    // A ball lying on the roof net bounces on it until it rolls off.
    if (m_bEnTecho) {
        if (DentroXY(techo, pos)) {
            if (pos.z < m_fAlturaTecho) {
                // A fall of -2 becomes a rise of 1.5. The height saved at landing acts as a level
                // floor for the ball.
                vel.z *= -0.75f;
                pos.z = m_fAlturaTecho;
                m_bGolpeRed = 1;
                return true;
            }
            return false;
        }
        m_bEnTecho = 0;
        return false;
    }
    if (m_Postes.Choca(pos, radio, vel)) {
        m_bGolpePostes = 1;
        return true;
    }
    // Each net from the ball as it was; the earliest hit counts.
    int gana = -1, verticeGana = -1;
    float tGana = 2.0f;
    C3DPoint posGana, velGana, velImpacto;
    for (int i = 0; i < 4; ++i) {
        // A ball that the last call left above the roof is not tested against the back net. The
        // call that sees it leave clears the flag but still skips the net, which is tested again
        // from the next call.
        if (i == kAtras && (m_bSobreTecho || m_bEnTecho)) {
            if (!DentroXY(techo, pos) || pos.z <= techo.vMax.z)
                m_bSobreTecho = 0;
            continue;
        }
        // Choca writes to its arguments, so each net gets its own copy; otherwise a hit on one
        // would move the ball for the next.
        C3DPoint p = pos, v = vel;
        float t = 2.0f;
        int vertice = -1;
        if (m_aRedes[i].Choca(p, radio, v, &t, &vertice) && t < tGana) {
            tGana = t;
            gana = i;
            verticeGana = vertice;
            posGana = p;
            velGana = v;
        }
    }
    if (gana >= 0) {
        // Saved before vel is replaced, because the ripple is driven by the incoming velocity.
        velImpacto = vel;
        pos = posGana;
        vel = velGana;
        m_bGolpeRed = 1;
        // Moving up after touching the roof net means the ball landed on it from above; from the
        // next call the roof bounce takes over.
        if (gana == kArriba && vel.z > 0.0f) {
            vel *= 2.5f;
            m_bEnTecho = 1;
            m_fAlturaTecho = pos.z;
        }
        m_aRedes[gana].IniciarOnda(verticeGana, velImpacto);
        return true;
    }
    m_bSobreTecho = DentroXY(techo, pos) && pos.z > techo.vMax.z ? 1 : 0;
    return false;
}

bool CPorteriaSim::CruzaRedes(const C3DPoint& a, const C3DPoint& b)
{
    for (CCajaPlanos& c : m_aPlanos)
        if (c.Interseca(a, b))
            return true;
    return false;
}

void CPorteriaSim::AnimarRedes(int pasos)
{
    for (CModeloRed& r : m_aRedes)
        r.AvanzarOnda(pasos);
}

void CPorteriaSim::ReiniciarRedes()
{
    for (CModeloRed& r : m_aRedes)
        r.ReiniciarOnda();
    m_bEnTecho = 0;
    m_bSobreTecho = 0;
}

// ---- replay of the nets ----

void CPorteriaSim::DimensionarAnillo(int n)
{
    try {
        // Any earlier recording is dropped, and zero or a negative n leaves an empty ring, on
        // which recording and stepping do nothing.
        m_aAnillo.assign(n > 0 ? static_cast<std::size_t>(n) : 0u, SEntradaRedes());
    } catch (const std::bad_alloc&) {
        throw CGFXException(-65534, "");
    }
    m_nEscritura = m_nLectura = m_nActual = m_nCuenta = 0;
}

void CPorteriaSim::LeerEstado(SEntradaRedes& e) const
{
    for (int i = 0; i < 4; ++i) {
        const CModeloRed& r = m_aRedes[i];
        e.a[i].nVertice = r.VerticeOnda();
        e.a[i].nPaso = r.PasoOnda();
        // Stored as 16.16 fixed point: 1.5 becomes 98304. The size of each component must stay
        // below 32768 to fit.
        e.a[i].aImpulso[0] = static_cast<int32_t>(r.PuntoImpacto().x * 65536.0f);
        e.a[i].aImpulso[1] = static_cast<int32_t>(r.PuntoImpacto().y * 65536.0f);
        e.a[i].aImpulso[2] = static_cast<int32_t>(r.PuntoImpacto().z * 65536.0f);
    }
}

void CPorteriaSim::EscribirEstado(const SEntradaRedes& e)
{
    for (int i = 0; i < 4; ++i) {
        CModeloRed& r = m_aRedes[i];
        r.PonerVerticeOnda(e.a[i].nVertice);
        r.PonerPasoOnda(e.a[i].nPaso);
        r.PonerPuntoImpacto(C3DPoint(static_cast<float>(e.a[i].aImpulso[0]) / 65536.0f,
                                     static_cast<float>(e.a[i].aImpulso[1]) / 65536.0f,
                                     static_cast<float>(e.a[i].aImpulso[2]) / 65536.0f));
    }
}

void CPorteriaSim::GrabarEstado()
{
    const int n = static_cast<int>(m_aAnillo.size());
    if (n == 0)
        return;
    LeerEstado(m_aAnillo[static_cast<std::size_t>(m_nEscritura)]);
    // With 3 slots, the fourth recording overwrites slot 0, and writing and reading then both
    // stand at slot 1, the oldest entry.
    m_nEscritura = (m_nEscritura + 1) % n;
    if (m_nCuenta < n)
        ++m_nCuenta;
    else
        m_nLectura = m_nEscritura;  // full: the oldest entry was overwritten
}

void CPorteriaSim::IniciarReproduccion()
{
    ReiniciarRedes();
    m_nActual = m_nLectura;
}

void CPorteriaSim::IrAlFinal()
{
    const int n = static_cast<int>(m_aAnillo.size());
    // Moves the position only; the nets keep their shape until a state is applied.
    m_nActual = n ? (m_nLectura + m_nCuenta) % n : 0;
}

void CPorteriaSim::PasoAdelanteReproduccion()
{
    const int n = static_cast<int>(m_aAnillo.size());
    if (n == 0 || m_nCuenta == 0)
        return;
    // Past the newest entry the step goes back to the oldest one.
    const int pasos = ((m_nActual - m_nLectura + n) % n) % m_nCuenta + 1;
    m_nActual = (m_nLectura + pasos) % n;
    AplicarEstado();
}

void CPorteriaSim::PasoAtrasReproduccion()
{
    const int n = static_cast<int>(m_aAnillo.size());
    if (n == 0 || m_nCuenta == 0)
        return;
    const int pasos = ((m_nActual - m_nLectura + n) % n) % m_nCuenta;
    // Adding m_nCuenta - 1 steps back by one without a negative operand, for which % would give a
    // negative result.
    m_nActual = (m_nLectura + (pasos + m_nCuenta - 1) % m_nCuenta) % n;
    AplicarEstado();
}

// The pointer leads straight into the ring, so it is valid only until the ring is resized or
// destroyed.
SPistaRepeticion CPorteriaSim::Pista() const
{
    static_assert(sizeof(SEntradaRedes) == kBytesEntrada, "a net entry is written as it is held");
    SPistaRepeticion p;
    p.datos = m_aAnillo.empty() ? nullptr : reinterpret_cast<const uint8_t*>(m_aAnillo.data());
    p.tamRegistro = kBytesEntrada;
    p.capacidad = static_cast<int>(m_aAnillo.size());
    p.cuenta = m_nCuenta;
    p.primero = m_nLectura;
    p.escritura = m_nEscritura;
    return p;
}

// The ring must already have the capacity the data was saved with, as the size has to match
// exactly. The indices must also agree: with n = 5, primero 3 and cuenta 4 require escritura 2. On
// false nothing has been changed.
bool CPorteriaSim::CargarPista(const uint8_t* datos, std::size_t tam, int cuenta, int primero, int escritura)
{
    const int n = static_cast<int>(m_aAnillo.size());
    if (!datos || tam != static_cast<std::size_t>(n) * kBytesEntrada || cuenta < 0 || cuenta > n ||
        (n > 0 && (primero < 0 || primero >= n || escritura < 0 || escritura >= n || (primero + cuenta) % n != escritura)))
        return false;
    if (n > 0)
        std::memcpy(static_cast<void*>(m_aAnillo.data()), datos, tam);
    m_nCuenta = cuenta;
    m_nLectura = m_nActual = primero;
    m_nEscritura = escritura;
    return true;
}

void CPorteriaSim::AplicarEstado()
{
    const int n = static_cast<int>(m_aAnillo.size());
    if (n == 0 || m_nCuenta == 0)
        return;
    // The position stands one past the entry to show, so the slot before it is used, wrapping from
    // 0 to n - 1. At the start of the replay nothing has been passed yet and the first entry is
    // taken.
    int i = m_nActual == m_nLectura ? m_nLectura : (m_nActual + n - 1) % n;
    EscribirEstado(m_aAnillo[static_cast<std::size_t>(i)]);
    for (CModeloRed& r : m_aRedes)
        r.AplicarOnda();
}
