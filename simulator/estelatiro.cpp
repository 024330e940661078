// The shot trail: its loading, its bones laid on the ball's path, its drawing and its shadow.
#include "simulator/estelatiro.h"

#include <cmath>

#include "platform/lienzo/3d/texturas.h"
#include "platform/lienzo/gl/dispositivo3d.h"
#include "simulator/ajustepaleta.h"

namespace {
// The arrow's texture and the submodel of the ribbon that carries it.
constexpr const char* kTexturaEstela = "TEXFLECHA";
constexpr const char* kAlfaEstela = "simuldat\\texturas\\otros\\alrabo.gif";
// The path's metres in the bones' model units.
constexpr float kEscalaEstela = 100.0f;
}  // namespace

bool CEstelaTiro::Crear(const char* rutaMalla, const char* rutaEsqueleto, const char* rutaTextura,
                        const CGFXPalette* paleta8)
{
    Liberar();
    const bool creado = CEsqueleto::Create(rutaEsqueleto, 30, 0, 6);
    m_pTextura = gfxTextureList.GetTexture(kTexturaEstela, rutaTextura);
    if (paleta8) {
        m_pAlfa = gfxTextureList.GetTexture("ALFAFLECHA", kAlfaEstela);
        if (m_pTextura)
            AjustarTexturaPaleta(*m_pTextura, *paleta8, 0, 256);
    } else {
        CGFX3DTexture alfa;
        if (m_pTextura && alfa.Create(kAlfaEstela))
            m_pTextura->PonAlfaDe(alfa);
    }
    if (m_Malla.Create(rutaMalla)) {
        m_Malla.SetEsqueleto(this);
        const C3DPoint e = m_Malla.Escala();
        if (e.x != 0.01f || e.y != 0.01f || e.z != 0.01f)
            m_Malla.Escala(C3DPoint(0.01f, 0.01f, 0.01f), C3DPoint(100.0f, 100.0f, 100.0f));
        m_Malla.PonTexturaSubmodelo(kTexturaEstela, m_pTextura);
    }
    return creado;
}

void CEstelaTiro::Mostrar(const std::vector<C3DPoint>& puntos)
{
    const int n = GetNumHuesos();
    if (n == 0 || puntos.size() < 2)
        return;
    m_vPrimerTramo = puntos[1] - puntos[0];
    for (int i = 0; i < n; ++i) {
        const std::size_t k = static_cast<std::size_t>(i) < puntos.size() ? static_cast<std::size_t>(i) : puntos.size() - 1;
        SetHueso(i, puntos[k] * kEscalaEstela);
    }
    CalcVectores();
    for (int i = 0; i < n; ++i) {
        // The ribbon runs along -y at rest: -y goes along the path, x to its side, z up.
        C3DPoint d = i == 0 ? m_vPrimerTramo : GetVector(i);
        if (d.Modulo2() == 0.0f)
            d = m_vPrimerTramo;
        d.Normaliza();
        C3DPoint lado(-d.y, d.x, 0.0f);
        if (lado.Modulo2() == 0.0f)
            lado = C3DPoint(1.0f, 0.0f, 0.0f);  // a path straight up or down
        lado.Normaliza();
        const C3DPoint base = -d;
        C3DPoint arriba = lado.Cross(base);
        arriba.Normaliza();
        C3DMatrix m;
        const C3DPoint filas[3] = {lado, base, arriba};
        for (int f = 0; f < 3; ++f) {
            m.m(f + 1, 1) = filas[f].x;
            m.m(f + 1, 2) = filas[f].y;
            m.m(f + 1, 3) = filas[f].z;
        }
        SetQuatAbs(i, Quat::DesdeMatriz(m));
    }
    SetFrameCnt(GetFrameCnt() + 1);
    m_bCambiado = true;
    m_Malla.Deforma();
}

void CEstelaTiro::Dibujar(CGFX3DDevice& dispositivo)
{
    if (!m_bVisible || !m_Malla.Creada())
        return;
    const SMaterial3D previo = dispositivo.Estados().material;
    SMaterial3D blanco;  // white, full intensity
    blanco.emisivo = SColor3D{1, 1, 1};
    dispositivo.SetMaterial(blanco);
    const bool translucido = dispositivo.Estados().bTranslucido;
    dispositivo.Estados().bTranslucido = true;
    dispositivo.DrawMalla(m_Malla);
    dispositivo.Estados().bTranslucido = translucido;
    dispositivo.SetMaterial(previo);
}

void CEstelaTiro::DibujarSombra(const C3DPoint& luz, CGFX3DDevice& dispositivo)
{
    const int n = GetNumHuesos();
    if (!m_bVisible || !m_Malla.Creada() || n == 0)
        return;
    const C3DPoint primero = m_Malla.ModeloAMundo(GetHueso(0));
    const C3DPoint ultimo = m_Malla.ModeloAMundo(GetHueso(n - 1));
    m_Malla.ConfiguraSombra(0.001f, m_bNoche ? 0.6f : 0.5f);
    m_Malla.ModificaMallaSombra(luz, &dispositivo, std::fmax(primero.z, ultimo.z));
    dispositivo.DrawSombraMalla(m_Malla);
}

void CEstelaTiro::Liberar()
{
    Destroy();
    m_Malla.Destroy();
    for (CGFX3DTexture** t : {&m_pTextura, &m_pAlfa})
        if (*t) {
            gfxTextureList.Release(*t);
            *t = nullptr;
        }
    m_bVisible = 0;
}
