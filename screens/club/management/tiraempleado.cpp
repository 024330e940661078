// The hub's staff tabs: their table of places and pictures, the set-up from the club office and the
// closed drawing with the counters and the notice badge.
#include "screens/club/management/tiraempleado.h"

#include <cstdio>
#include <string>

#include "club/humanoequipoclub.h"
#include "club/listaavisos.h"
#include "core/contexto.h"
#include "core/empleados.h"
#include "core/equipo.h"
#include "core/humanoequipo.h"
#include "core/opciones.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/sistema.h"

namespace {

struct CDatosTira {
    const char* raiz;
    bool izquierda;
    int x, y;
};

const CDatosTira kTirasEmpleado[CTiraEmpleado::kNumTiras] = {
    {"entrena", true, 30, 87},   {"medico", true, 30, 222},  {"psico", true, 30, 267},
    {"direc", false, 453, 132},  {"secre", false, 453, 177}, {"entre_juv", true, 30, 132},
    {"ojeador", true, 30, 177},  {"jardinero", false, 453, 222}, {"vuv", false, 453, 87},
};

bool OpcionTira(int n)
{
    return CContextoJuego::m_pOpciones && CContextoJuego::m_pOpciones->GetOpcion(n) != 0;
}

}  // namespace

CGFXSurface CTiraEmpleado::s_Insignia;
CGFXSurface CTiraEmpleado::s_InsigniaAlfa;

CTiraEmpleado::~CTiraEmpleado()
{
    m_Tira.Destroy();
    m_TiraAlfa.Destroy();
    Close();
}

CRectangulo CTiraEmpleado::Rectangulo(int tipo)
{
    const CDatosTira& d = kTirasEmpleado[tipo >= 0 && tipo < kNumTiras ? tipo : 0];
    return CRectangulo(d.x, d.y, d.x + 155, d.y + 45);
}

bool CTiraEmpleado::ColumnaIzquierda(int tipo)
{
    return kTirasEmpleado[tipo >= 0 && tipo < kNumTiras ? tipo : 0].izquierda;
}

const char* CTiraEmpleado::Raiz(int tipo)
{
    return kTirasEmpleado[tipo >= 0 && tipo < kNumTiras ? tipo : 0].raiz;
}

bool CTiraEmpleado::HayMiembro(const CEquipo& equipo, int tipo)
{
    const CHumanoEquipo* o = equipo.m_pOficina;
    auto hay = [o](int clase) { return o && o->GetEmpleado(clase) != nullptr; };
    switch (tipo) {
    case 0:
        return hay(EMPLEADO_ENTRENADOR_TACTICO) || hay(EMPLEADO_ENTRENADOR_TECNICO) || hay(EMPLEADO_PREPARADOR_FISICO) ||
               hay(EMPLEADO_ENTRENADOR_PORTEROS);
    case 1: return hay(EMPLEADO_MEDICO);
    case 2: return hay(EMPLEADO_PSICOLOGO);
    case 4: return hay(EMPLEADO_SECRETARIO_TECNICO);
    case 5: return hay(EMPLEADO_ENTRENADOR_JUVENILES);
    case 6: return hay(EMPLEADO_OJEADOR);
    case 7: return hay(EMPLEADO_JARDINERO);
    default: return tipo == 3 || tipo == 8;
    }
}

void CTiraEmpleado::Preparar(CRORIridow* hub, CEquipo& equipo, int tipo, const char* tooltip, bool presente)
{
    if (!presente) {
        Close();
        Crear(hub, Rectangulo(tipo), tooltip, tipo, false, false);
        return;
    }
    int a = 0, b = 0;
    if (auto* oficina = dynamic_cast<CHumanoEquipoClub*>(equipo.m_pOficina)) {
        a = oficina->m_Colas[tipo].Contar(0, 0);
        b = oficina->m_Colas[tipo].Contar(1, 2);
    }
    const bool avisos = a > 0 || b > 0;
    if (IsCreated()) {
        m_bPresente = 1;
        m_bAvisos = avisos ? 1 : 0;
    } else {
        Crear(hub, Rectangulo(tipo), tooltip, tipo, true, avisos);
    }
    if (!avisos) {
        if (tipo == 3 && (OpcionTira(OPCION_MODO_ENTRENADOR) || OpcionTira(OPCION_FINANZAS_AUTOMATICAS)))
            Enable(false, false);
        if (tipo == 7 && OpcionTira(OPCION_FINANZAS_AUTOMATICAS))
            Enable(false, false);
    }
    m_nA = a;
    m_nB = b;
}

bool CTiraEmpleado::Crear(CRORIridow* hub, const CRectangulo& rc, const char* tooltip, int tipo, bool presente,
                          bool avisos)
{
    m_nTipo = tipo;
    m_bPresente = presente ? 1 : 0;
    m_bAvisos = presente && avisos ? 1 : 0;
    m_nEstado = 0;
    m_nA = m_nB = 0;
    if (!Create(hub, rc, "", 0, 0))
        return false;
    SetToolTipText(tooltip ? tooltip : "", false);
    const std::string carpeta = "Graficos\\MenuManager2\\";
    const std::string raiz = Raiz(tipo);
    m_Tira.Destroy();
    m_TiraAlfa.Destroy();
    if (presente) {
        m_Tira.Create((carpeta + "tira_" + raiz + ".bmp").c_str(), 0, -1, GFXGetDepth());
        m_TiraAlfa.CreateAlpha((carpeta + "tira_" + raiz + "_alpha.bmp").c_str());
    } else {
        m_Tira.Create((carpeta + "tira_" + raiz + "_off.bmp").c_str(), 0, -1, GFXGetDepth());
        m_TiraAlfa.CreateAlpha(
            (carpeta + (ColumnaIzquierda(tipo) ? "tira_general_alpha2.bmp" : "tira_general_alpha.bmp")).c_str());
        Enable(false, false);
    }
    if (m_Tira.IsEmpty())
        return false;
    Move(CRectangulo(rc.left, rc.top, rc.left + m_Tira.Width(), rc.top + m_Tira.Height()), false);
    return !m_TiraAlfa.IsEmpty();
}

void CTiraEmpleado::PaintWindow(CGFXDrawContext& dc)
{
    if (m_Tira.IsEmpty())
        return;
    const bool izquierda = ColumnaIzquierda(m_nTipo);
    const int ancho = m_Tira.Width();
    // Closed, only the part next to the screen's edge shows.
    const int x0 = izquierda ? ancho - kAnchoCerrada : 0;
    const CRectangulo parte(x0, 0, x0 + kAnchoCerrada, m_Tira.Height());
    if (!m_TiraAlfa.IsEmpty())
        dc.DrawMix(m_Tira, m_TiraAlfa, parte, CPunto(x0, 0));
    else
        dc.DrawBitmap(m_Tira, parte, CPunto(x0, 0));
    if (!m_bPresente)
        return;
    char texto[16];
    const int xc = izquierda ? x0 + 2 : x0 + kAnchoCerrada - 20;
    std::snprintf(texto, sizeof texto, "%d", m_nA);
    dc.SetFont(FuenteCuenta(m_nA));
    dc.SetColorFG(CColor(148, 243, 238));
    dc.Text(CRectangulo(xc, 24, xc + 18, 34), texto, GFX_TXT_LLENO);
    std::snprintf(texto, sizeof texto, "%d", m_nB);
    dc.SetFont(FuenteCuenta(m_nB));
    dc.SetColorFG(CColor(233, 85, 58));
    dc.Text(CRectangulo(xc, 34, xc + 18, 44), texto, GFX_TXT_LLENO);
    if (m_bAvisos && !s_Insignia.IsEmpty()) {
        const int xi = izquierda ? x0 + 2 : x0 + kAnchoCerrada - 2 - s_Insignia.Width();
        if (!s_InsigniaAlfa.IsEmpty())
            dc.DrawMix(s_Insignia, s_InsigniaAlfa, xi, 2);
        else
            dc.DrawBitmap(s_Insignia, xi, 2);
    }
}
