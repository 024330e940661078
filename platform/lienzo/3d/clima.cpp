// CGFX3DEfectoAtmosferico: the falling rain or snow of a match, as particles stepped by time.
#include "platform/lienzo/3d/clima.h"

#include <algorithm>
#include <cmath>

bool CGFX3DEfectoAtmosferico::Create(int tipo, const C3DBox& volumen, uint32_t semilla, int particulas)
{
    // Clearing comes before the checks, so a refused call leaves no particles of an earlier
    // effect.
    Destroy();
    if ((tipo != kLluvia && tipo != kNieve) || particulas < 1 || particulas > kParticulas || volumen.IsEmpty())
        return false;
    m_nTipo = tipo;
    m_Caja = volumen;
    // Seeding must come before the first draw, since every place and phase below is taken from
    // this generator.
    m_Azar.Siembra(semilla);
    m_aParticulas.resize(static_cast<std::size_t>(particulas));
    for (SParticula& p : m_aParticulas) {
        p.vPos = C3DPoint(Uniforme(m_Caja.vMin.x, m_Caja.vMax.x), Uniforme(m_Caja.vMin.y, m_Caja.vMax.y),
                          Uniforme(m_Caja.vMin.z, m_Caja.vMax.z));
        p.fFase = Uniforme(0.0f, kDosPi3D);
    }
    return true;
}

void CGFX3DEfectoAtmosferico::Destroy()
{
    // The box, the centre and the generator's state stay as they were; a centre set before Create
    // therefore still holds after it.
    m_nTipo = 0;
    m_aParticulas.clear();
}

void CGFX3DEfectoAtmosferico::PonCentro(const C3DPoint& c) { m_vCentro = c; }

// Particles are stored relative to the centre, while this box has the centre added; add it to a
// particle too before comparing the two.
C3DBox CGFX3DEfectoAtmosferico::Volumen() const { return C3DBox(m_Caja.vMin + m_vCentro, m_Caja.vMax + m_vCentro); }

void CGFX3DEfectoAtmosferico::Paso(int ms)
{
    if (m_aParticulas.empty() || ms <= 0)
        return;
    const float s = static_cast<float>(ms) / 1000.0f;
    // Rain over 16 ms falls 8 x 0.016 = 0.128 metres.
    const float caida = (m_nTipo == kLluvia ? kCaidaLluvia : kCaidaNieve) * s;
    const float ancho = m_Caja.vMax.x - m_Caja.vMin.x, fondo = m_Caja.vMax.y - m_Caja.vMin.y;
    for (SParticula& p : m_aParticulas) {
        p.vPos.z -= caida;
        if (m_nTipo == kNieve) {
            // The phase turns 2 radians per second, so at 0.5 metres per second a flake circles
            // with a radius of about 0.25 metres while it falls.
            p.fFase = ANGLE::Normalizar(p.fFase + 2.0f * s);
            p.vPos.x += kVaivenNieve * s * std::cos(p.fFase);
            p.vPos.y += kVaivenNieve * s * std::sin(p.fFase);
        }
        // The overshoot is carried over to the top, so particles do not bunch there. In a box from
        // 0 to 20, a particle at -0.5 returns at 19.5; fmod covers a step longer than the box, so
        // -45 returns at 15.
        if (p.vPos.z < m_Caja.vMin.z) {
            // Below the box: back at the top, at a new place.
            p.vPos = C3DPoint(Uniforme(m_Caja.vMin.x, m_Caja.vMax.x), Uniforme(m_Caja.vMin.y, m_Caja.vMax.y),
                              m_Caja.vMax.z - std::fmod(m_Caja.vMin.z - p.vPos.z, m_Caja.vMax.z - m_Caja.vMin.z));
        }
        // Adding a whole width keeps the distance drifted past the side. Only snow moves sideways,
        // so rain does not reach these cases.
        if (p.vPos.x < m_Caja.vMin.x)
            p.vPos.x += ancho;
        else if (p.vPos.x > m_Caja.vMax.x)
            p.vPos.x -= ancho;
        if (p.vPos.y < m_Caja.vMin.y)
            p.vPos.y += fondo;
        else if (p.vPos.y > m_Caja.vMax.y)
            p.vPos.y -= fondo;
    }
}

// ---- puddles ----

bool CGFX3DCharco::Create(int tiempoMs, int diametroCm, float x0, float y0, float x1, float y1, uint32_t semilla,
                          int charcos)
{
    Destroy();
    // The negated comparisons also refuse NaN corners.
    if (tiempoMs <= 0 || diametroCm <= 0 || !(x1 > x0) || !(y1 > y0) || charcos < 1 || charcos > kMaxCharcos)
        return false;
    m_nTiempo = tiempoMs;
    m_Azar.Siembra(semilla);
    // From centimetres to metres: 200 gives full sizes from 0.5 to 2 metres.
    const float maximo = static_cast<float>(diametroCm) / 100.0f;
    m_aCharcos.resize(static_cast<std::size_t>(charcos));
    for (SCharco& c : m_aCharcos) {
        c.x = m_Azar.Uniforme(x0, x1);
        c.y = m_Azar.Uniforme(y0, y1);
        c.fDiametro = m_Azar.Uniforme(maximo / 4.0f, maximo);
        c.fRumbo = m_Azar.Uniforme(0.0f, kDosPi3D);
        // The delay is at most tiempoMs - 1, so every puddle is full before twice tiempoMs. The
        // cap in Paso relies on this.
        c.nRetraso = static_cast<int>(m_Azar.Siguiente() % static_cast<uint32_t>(tiempoMs));
    }
    return true;
}

void CGFX3DCharco::Destroy()
{
    m_aCharcos.clear();
    m_nTiempo = 0;
    m_nTranscurrido = 0;
}

void CGFX3DCharco::Paso(int ms)
{
    if (m_aCharcos.empty() || ms <= 0)
        return;
    // Once every puddle is full nothing changes: the count stops there.
    m_nTranscurrido = std::min<int64_t>(m_nTranscurrido + ms, 2 * static_cast<int64_t>(m_nTiempo));
}

float CGFX3DCharco::Diametro(int i) const
{
    if (i < 0 || i >= static_cast<int>(m_aCharcos.size()))
        return 0.0f;
    const SCharco& c = m_aCharcos[static_cast<std::size_t>(i)];
    // Each puddle runs on its own clock, negative until its delay has passed.
    const int64_t t = m_nTranscurrido - c.nRetraso;
    if (t <= 0)
        return 0.0f;
    if (t >= m_nTiempo)
        return c.fDiametro;
    // Growth is linear: with 60000 ms to spread, a delay of 10000 and 40000 elapsed, a 2 metre
    // puddle measures 2 x 30000 / 60000 = 1 metre.
    return c.fDiametro * static_cast<float>(t) / static_cast<float>(m_nTiempo);
}

