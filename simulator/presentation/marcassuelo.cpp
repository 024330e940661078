// The ground marks: loading the three models, adding a mark over the oldest, drawing them.
#include "simulator/presentation/marcassuelo.h"

#include <cmath>
#include <string>
#include <vector>

#include "simulator/cargador.h"

namespace {

constexpr const char* kCarpeta = "simuldat\\modelos\\mancha\\";
constexpr const char* kNombres[CMarcasSuelo::kModelos] = {"marcas_suelo", "marcas_suelo_2", "marcas_suelo_3"};
constexpr float kDosPi = 6.28318530718f;

}  // namespace

// A full turn is 65536 units: pi / 2 gives 16384 and -pi / 2 gives -16384. The angle is not
// wrapped, so 3 pi gives 98304.
int CMarcasSuelo::AnguloMotor(float radianes)
{
    return static_cast<int>(std::lround(static_cast<double>(radianes) / kDosPi * 65536.0));
}

// All or nothing: the marks count as loaded only when the three textures and the three models are
// there.
bool CMarcasSuelo::Cargar(CArchivosSim& f, std::vector<std::string>& tomadas)
{
    Liberar();
    m_bCargadas = 0;
    bool texturas = true;
    for (const char* n : kNombres) {
        const std::string alfa = std::string(n) + "_alpha.gif";
        // The call stands before `texturas` so that each texture is asked for even after one has
        // failed.
        texturas = f.TexturaAlfa(alfa.c_str(), (std::string(kCarpeta) + n + ".gif").c_str(), nullptr) && texturas;
    }
    if (texturas) {
        int hechos = 0;
        while (hechos < kModelos &&
               f.Modelo(m_aModelos[hechos], (std::string(kCarpeta) + kNombres[hechos] + ".o3d").c_str()))
            ++hechos;
        if (hechos == kModelos) {
            for (int i = 0; i < kModelos; ++i) {
                const std::string alfa = std::string(kNombres[i]) + "_alpha.gif";
                m_aModelos[i].PonNombreTextura(alfa.c_str());
                tomadas.push_back(alfa);  // released by the unloader with the other textures
            }
            m_bCargadas = 1;
        } else {
            for (CGFX3DModelo& m : m_aModelos)
                m.Destroy();
        }
    }
    if (!m_bCargadas)
        for (const char* n : kNombres)
            f.LiberarTextura((std::string(n) + "_alpha.gif").c_str());
    return m_bCargadas != 0;
}

// The marks form a ring: once it is full the next one takes the oldest slot. The model follows
// from the slot, so slot 4 uses model 1, and a replaced slot keeps its model.
int CMarcasSuelo::Aniadir(const C3DPoint& punto, float rumbo)
{
    if (!m_bCargadas)
        return 0;
    SMarca& m = m_aMarcas[m_nSiguiente];
    m.vPos = punto;
    m.nRumbo = AnguloMotor(rumbo);
    m.nModelo = m_nSiguiente % kModelos;
    m_nSiguiente = (m_nSiguiente + 1) % kMaxMarcas;
    if (m_nMarcas < kMaxMarcas)
        ++m_nMarcas;
    return m_nMarcas;
}

void CMarcasSuelo::Dibujar(CGFX3DDevice* d)
{
    if (!m_bCargadas)
        return;
    for (int i = 0; i < m_nMarcas; ++i) {
        const SMarca& m = m_aMarcas[i];
        CGFX3DModelo& modelo = m_aModelos[m.nModelo];
        // The marks share three models, so position, direction and scale are set again before each
        // drawing.
        modelo.SetPosition(m.vPos);
        modelo.SetDirection(0.0f, 0.0f, static_cast<float>(m.nRumbo) * kDosPi / 65536.0f);
        modelo.SetScale(m.fEscalaX, m.fEscalaY, 1.0f);
        modelo.DrawExt(d);
    }
}

// Destroys the models only: the marks and their count stay, and the textures are left to whoever
// holds the names in `tomadas`.
void CMarcasSuelo::Liberar()
{
    if (!m_bCargadas)
        return;
    for (CGFX3DModelo& m : m_aModelos)
        m.Destroy();
    m_bCargadas = 0;
}
