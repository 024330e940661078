// CCamaraPartido: the nine views of a goal replay, and the eye, target and zoom placed at once or glided.
#include "simulator/presentation/camarapartido.h"
#include "simulator/simulador.h"

void CCamaraPartido::CamaraRepeticion(int ms)
{
    if (!m_pSim)
        return;
    const CSimulador& s = *m_pSim;
    const int vista = s.m_nVistaRepeticion;
    if (vista < 0 || vista > 8)
        return;
    CGFX3DCamera& c = *m_pMotor;
    const float H = s.m_vMarcoCamaras[0], X = s.m_vMarcoCamaras[1], Y = s.m_vMarcoCamaras[2];
    const float L = s.m_fMitadLargo;
    const float lado = s.m_nPorteriaRepeticion == 0 ? -1.0f : 1.0f;  // the end of the replayed goal
    const C3DPoint& bola = s.m_Balon.m_vPos;
    // Views 4 and 5 look across the goal mouth from the post the ball went in beside.
    const float k = s.m_Balon.m_vPuntoGol.y < 0.0f ? 1.0f : -1.0f;
    C3DPoint ojo, objetivo = bola;
    float zoom = 0.0f;
    switch (vista) {
    case 0:
    case 1:
        ojo = C3DPoint(c.m_vObjetivoDestino.x, -Y, H + 5.0f);
        zoom = 15.0f;
        break;
    case 2:
        ojo = C3DPoint(bola.x + 5.0f * lado, bola.y, 30.0f);
        break;
    case 3:
        ojo = C3DPoint(-lado * X, 0.0f, 5.0f);
        zoom = 15.0f;
        break;
    case 4:
    case 5:
        ojo = C3DPoint(lado * (L + 1.5f), 3.5f * k, 0.0f);
        objetivo = C3DPoint(lado * (L - 3.0f), -3.5f * k, 1.0f);
        c.SetAngular(0.5f);
        break;
    case 6:
        ojo = C3DPoint(lado * (L + 1.0f), 2.5f, 2.0f);
        c.SetAngular(3.0f);
        break;
    case 7:
        ojo = C3DPoint(lado * (L + 1.0f), -2.5f, 2.0f);
        break;
    default:
        ojo = C3DPoint(lado * (L + 10.0f), 0.0f, 5.0f);
        break;
    }
    c.m_bLente = zoom == 0.0f ? 1 : 0;
    Encuadrar(ojo, objetivo, zoom, m_bCorteRepeticion);
    c.Tick(ms);
}

void CCamaraPartido::Encuadrar(const C3DPoint& ojo, const C3DPoint& objetivo, float zoom, int& corte)
{
    CGFX3DCamera& c = *m_pMotor;
    if (corte) {
        c.SetEye(ojo);
        c.SetTarget(objetivo);
        c.SetZoom(zoom);
        corte = 0;
    } else {
        c.SetEyeTo(ojo);
        c.SetTargetTo(objetivo);
        c.SetZoomTo(zoom);
    }
}
