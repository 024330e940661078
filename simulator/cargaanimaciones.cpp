// The simulator's animation set for a match: built from the catalogue when the match loads,
// with the face gestures of the head piece, and released when it unloads.
#include <string>

#include "competitions/controlpartido.h"
#include "core/opcionespartido.h"
#include "simulator/simulador.h"

bool CSimulador::ModoHardware() const
{
    const int r = m_pControl ? m_pControl->m_Opciones.m_nRenderizador : 0;
    return r == 2 || r == 3;
}

bool CSimulador::ModoHardwareYOpcion() const
{
    return m_pControl && m_pControl->m_Opciones.m_bInterpolaciones && ModoHardware();
}

void CSimulador::CargarAnimaciones()
{
    LiberarAnimaciones();
    m_pAnimaciones = std::make_unique<CAnimacionesSim>();
    CAnimacionesSim& set = *m_pAnimaciones;
    const bool interpolada = ModoHardwareYOpcion();
    set.m_bModo2 = m_pControl && m_pControl->m_Opciones.m_nModo == COpcionesPartido::kModoRapido ? 1 : 0;
    set.m_abOpciones[0] = 1;
    set.m_abOpciones[1] = interpolada ? 0 : 1;
    set.m_pCargaDiferida = &CAnimacionesSim::CargarDiferida;
    set.m_Catalogo = CatalogoAnimaciones();
    CAnimacionesSim::s_pActual = &set;

    const SCatalogoAnimaciones c = set.m_Catalogo;
    for (int i = 0; i < c.nNum; ++i) {
        const CAnimacionCatalogo& r = c.pRegistros[i];
        set.CargarAnimacion(r.szFichero, r.nIndice, r.nSiguiente, r.nPies, static_cast<uint8_t>(r.bGiro & 0xFF),
                            r.fGiroGrados * 0.017453292f, interpolada && r.bFundido ? 1 : 0, r.bInterrumpible,
                            r.bMezcla, r.bPrecargar);
    }
    set.m_nRegistrados = set.NumAnimaciones();
    set.m_bRegistroCerrado = true;
    IndexarCatalogoAnimaciones();
    MostrarPasoCarga(1);
    IndexarCatalogoGestos();

    m_PiezaGestos.Vacia();
    for (const CGestoCatalogo& g : g_aCatalogoGestos)
        m_PiezaGestos.AnyadeAnimacion(g.szFichero);
}

void CSimulador::LiberarAnimaciones()
{
    if (m_pAnimaciones) {
        m_pAnimaciones->Liberar();
        if (CAnimacionesSim::s_pActual == m_pAnimaciones.get())
            CAnimacionesSim::s_pActual = nullptr;
        m_pAnimaciones.reset();
    }
    m_PiezaGestos.Vacia();
}
