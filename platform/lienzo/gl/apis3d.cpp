// The OpenGL list of 3D interfaces: one interface, one device, the device's modes and filters.
#include "platform/lienzo/gl/apis3d.h"

#include "platform/lienzo/gl/contextogl.h"
#include "platform/lienzo/gl/dispositivo3d.h"

namespace {
class CDispositivoApiGL : public CGFXDevice3D {
public:
    uint32_t GetTextureMemory() const override { return 64u << 20; }
    bool SupportsFilter(int nivel) const override { return nivel >= 1 && nivel <= 3; }
    bool SupportsAntialias() const override { return false; }
    int GetNumModes() const override { return CGFX3DDevice::NumModos(); }
    CGFXModoPantalla GetMode(int i) const override
    {
        const CGFX3DDevice::SModo m = CGFX3DDevice::GetModo(i);
        return {m.nAncho, m.nAlto, m.nBits};
    }
};

class CApiGL : public CGFX_API {
public:
    int GetNumDevices() const override { return CGFX3DDevice::NumDispositivos(); }
    const char* GetDescDevice(int i) const override { return i == 0 ? CGFX3DDevice::NombreDispositivo() : ""; }
    CGFXDevice3D* GetDevice(int i) override { return i == 0 ? &m_Dispositivo : nullptr; }

private:
    CDispositivoApiGL m_Dispositivo;
};

CApiGL g_ApiGL;
CListaAPIsGL g_ListaAPIsGL;
}  // namespace

// The device is offered only where a context can be made.
CGFX_API* CListaAPIsGL::GetAPI(int i) { return i == 2 && Is3DOK() ? &g_ApiGL : nullptr; }

bool CListaAPIsGL::Is3DOK() const { return CContextoGL::Instancia().Disponible(); }

void GFXInstalaAPIsGL() { GFXPonerListaAPIs(&g_ListaAPIsGL); }
