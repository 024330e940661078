/*
 * Gives the editor screens one 3D preview that is built once, redrawn on idle and turned by a
 * timer the derived screen starts.
 */
#include "editor/dialogovistaorbita.h"

#include <new>

#include "platform/lienzo/excepcion.h"

void CDialogoVistaOrbita::IniciarOrbita()
{
    m_dAnguloCamara = kPasoOrbita;
    m_aAnimaciones = {"simuldat\\esquelanim\\0417.asq", "simuldat\\esquelanim\\0418.asq",
                      "simuldat\\esquelanim\\0420.asq"};
}

CVistaJugador3D* CDialogoVistaOrbita::CrearVistaOrbita(int x, int y, int ancho, int alto, float zoom, float altura,
                                                       float peso)
{
    if (m_pVista3D)
        return m_pVista3D;
    auto* v = new (std::nothrow) CVistaJugador3D();
    if (!v)
        CGFXException::SinMemoria();
    m_pVista3D = v;
    // The list is empty until IniciarOrbita has run, so that call comes first.
    v->PonerAnimaciones(m_aAnimaciones);
    v->Crear(this, x, y, ancho, alto, 1);
    v->PonerZoom(zoom);
    v->PonerEscala(altura, peso);
    v->PonerAspecto(1, 1, 3, 4, 1, false);
    v->PonerOjo(OjoOrbita());
    if (v->IsEnabled())
        v->Enable(false, true);
    return v;
}

void CDialogoVistaOrbita::DestruirVistaOrbita()
{
    KillTimer(kTimerOrbita);
    delete m_pVista3D;
    // The null lets CrearVistaOrbita build a new preview later, as OnPersonalizar does, and makes
    // a second call here harmless.
    m_pVista3D = nullptr;
}

void CDialogoVistaOrbita::GFXEvTimer(uint32_t id, uint32_t)
{
    if (id == kTimerOrbita && m_pVista3D)
        m_pVista3D->AvanzarOrbita(m_dAnguloCamara);
}

bool CDialogoVistaOrbita::ModalIdle()
{
    if (m_pJugador && m_pVista3D)
        m_pVista3D->Invalidate();
    return false;
}
